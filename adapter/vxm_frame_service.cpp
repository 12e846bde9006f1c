// Per-frame service, run by vxm_boundary at every frame mark: sound, vertical blank,
// picture, the host's callbacks, inputs with the coin pulse, pacing.
#include <cstdio>

#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_eeprom.h"
#include "vxm_one_step.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_sound_runs.h"
#include "vxm_video.h"

uint32_t vxm_input_words[2];
bool vxm_frame_traced;
int32_t vxm_coin_prev[2];
int32_t vxm_coin_pulse[2];

namespace {

constexpr int kMixCapacity = 1024;
constexpr int kTracedFrames = 40;
constexpr int32_t kCoinPulseFrames = 6;  // however long the coin key is held
int boundary_trace_count;                // over the program's whole life

// Input word bit, the latch bit it clears (active low).
struct LatchBit {
    uint32_t input;
    int bit;
};
constexpr LatchBit kLatchBits[] = {
    {INPUT_UP, 0},   {INPUT_DOWN, 1}, {INPUT_LEFT, 2}, {INPUT_RIGHT, 3},
    {INPUT_BTN1, 4}, {INPUT_BTN2, 5}, {INPUT_BTN3, 6}, {INPUT_START, 7},
};
constexpr int kCoinBit = 8, kServiceBit = 9;

// Advances player p's coin pulse; 1 while the coin line is active this frame.
int coin_line(int p) {
    const int held = (vxm_input_words[p] & INPUT_COIN) != 0;
    if (held && vxm_coin_prev[p] == 0) {
        vxm_coin_prev[p] = 1;
        vxm_coin_pulse[p] = kCoinPulseFrames - 1;
        return 1;
    }
    vxm_coin_prev[p] = held;
    if (vxm_coin_pulse[p] > 0) {
        --vxm_coin_pulse[p];
        return 1;
    }
    return 0;
}

uint16_t latch_word(int p, int coin) {
    // Player 2's bit 11 stays 0: the bus puts the EEPROM's data-out line there.
    uint16_t latch = p == 0 ? 0xFFFF : 0xF7FF;
    const uint32_t w = vxm_input_words[p];
    for (const LatchBit& b : kLatchBits)
        if (w & b.input) latch &= (uint16_t)~(1u << b.bit);
    if (coin) latch &= (uint16_t)~(1u << kCoinBit);
    if (p == 0 && (w & INPUT_SERVICE)) latch &= (uint16_t)~(1u << kServiceBit);
    return latch;
}

}  // namespace

void vxm_frame_service() {
    const HostCallbacks* h = vxm_host;
    if (vxm_frame_traced) {
        const int count = boundary_trace_count++;
        if (count < kTracedFrames)
            std::fprintf(stderr, "[vxm] boundary %d cyc=%llu\n", count + 1,
                         (unsigned long long)vxm_cpu.cycles);
    }

    int16_t samples[kMixCapacity];
    const int32_t n = vxm_snd_mix_frame(samples, kMixCapacity);
    const int32_t ff = h->fast_forward(h->user_data);
    // Only a frame that is drawn needs the sprites latched.
    if (ff == 0) {
        vxm_video_vblank();
        vxm_video_render();
        h->audio_push(h->user_data, samples, n, 1, (int32_t)VXM_AUDIO_RATE);
    } else {
        vxm_video_vblank_mark();
    }

    const FrameDesc frame = {vxm_frame_buffer, VXM_SCREEN_W, VXM_SCREEN_H, VXM_SCREEN_W * 4, 270,
                             0.75, 16000000.0 / (double)VXM_FRAME_CYCLES};
    if (h->frame_end(h->user_data, &frame) == 1) longjmp(vxm_run_env, VXM_STOP_HOST);

    h->input_poll(h->user_data, vxm_input_words);
    const int coin0 = coin_line(0), coin1 = coin_line(1);
    vxm_input_latch_set(latch_word(0, coin0), latch_word(1, coin1));

    // The answer holds for the next frame too: its sound is mixed only when it is heard,
    // and while a replayed run (one started from a state's start data) fast-forwards,
    // the game's EEPROM writes stay in memory, so a cancelled restore leaves the file as
    // it was.
    const int32_t ff_next = h->fast_forward(h->user_data);
    vxm_snd_set_mixing(ff_next == 0);
    // The sound chip's decoded runs follow the shortcuts' switch, and count among its passes.
    vxm_snd_runs_allow(vxm_shortcuts_on());
    vxm_one_step_passes += vxm_snd_runs_take_passes();
    vxm_eeprom_hold_file(ff_next != 0 && vxm_eeprom_override_active());
    if (ff_next == 0) h->pace(h->user_data);
}
