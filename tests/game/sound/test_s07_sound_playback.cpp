// A sound the whole way: a script started by game code, the driver step in the real
// interrupt handler keying the voice on, the chip's samples mixed frame by frame, and
// the end of the sample reported through the handler's sound-chip branch.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t WAIT_FRAMES = 0x05717A, SCRIPT_START = 0x06D8BE;
constexpr uint32_t SAMPLE_AT = 0x1000, SAMPLE_BYTES = 2000;   // 8-bit PCM in the sample ROM

struct FrameSeen {
    bool loud;            // some mixed sample of the frame is not 0
    uint32_t slot1;       // voice 1's slot after the frame
};
std::vector<FrameSeen> seen;
int16_t mixed[4096];

void mix_frame() {
    const int n = vxm_snd_mix_frame(mixed, 4096);
    bool loud = false;
    for (int i = 0; i < n; ++i) loud |= mixed[i] != 0;
    seen.push_back({loud, vxm_rig_r16(w_voice_slots)});
}

}  // namespace

TEST(SoundPlayback, AScriptsSampleSoundsUntilItsEndFreesTheVoiceThroughTheInterrupt) {
    vxm_rig_reset();
    vxm_snd_reset();
    const uint32_t rom_size = vxm_sample_rom_size;
    vxm_sample_rom_size = 0x10000;
    for (uint32_t i = 0; i < SAMPLE_BYTES; ++i) vxm_sample_rom[SAMPLE_AT + i] = (i & 1) ? 0x50 : 0xB0;
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    // Descriptor 1: key on, 8-bit PCM, pitch 0xFF (one source byte per two chip samples,
    // 44100 a second), full level, centre, from 0x001000 to 0x0017D0.
    vxm_test_rom_poke32(VoiceDescriptorTable + 4, 0x0E0000);
    vxm_test_rom_poke_bytes(0x0E0000, {0xC0, 0xFF, 0xFF, 0x08, 0x00, 0x10, 0x00, 0x00, 0x17, 0xD0});
    vxm_test_rom_poke32(SoundScriptTable + 4, 0x0E0100);
    const uint32_t script[] = {0, 0x0101, 0xFFFF};
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(0x0E0100 + 2 * i, script[i]);

    seen.clear();
    vxm_rig.on_frame = mix_frame;
    vxm_rig.frame_limit = 12;
    CPU.d[0] = 4;
    ASSERT_EQ(vxm_rig_call(SCRIPT_START), 0);
    CPU.d[0] = 100;   // more frames than the rig lets pass
    EXPECT_EQ(vxm_rig_call(WAIT_FRAMES), VXM_STOP_HOST);
    vxm_sample_rom_size = rom_size;

    // Mixed at the end of frames 1 to 12: the driver step of frame 1's interrupt keys the
    // voice on, so frames 2, 3 and 4 sound (766 source bytes a frame, 2000 in all) and
    // the voice ends within frame 4.
    ASSERT_EQ(seen.size(), 12u);
    for (size_t f = 0; f < seen.size(); ++f) EXPECT_EQ(seen[f].loud, f >= 1 && f <= 3) << "frame " << f + 1;
    EXPECT_EQ(seen[0].slot1, 0u);   // mixed before frame 1's interrupt
    for (size_t f = 1; f <= 3; ++f) EXPECT_EQ(seen[f].slot1, 0x8101u) << "frame " << f + 1;
    // The end's interrupt waits for the status mark of frame 5, whose sound-chip branch
    // frees the slot and reads the status away.
    for (size_t f = 4; f < seen.size(); ++f) EXPECT_EQ(seen[f].slot1, 0u) << "frame " << f + 1;
    EXPECT_EQ(vxm_snd_chip().status, 0);
    EXPECT_EQ(vxm_sound_irq, 0);
    EXPECT_EQ(vxm_snd_chip().voice[1].playing, 0);
    EXPECT_EQ(vxm_rig_r16(w_sound_channels), 0u);   // the script's end mark freed its channel
}
