// The sounds of the synthetic game ROM set: a few samples in the sample chips and the
// program's sound tables that lead to them. See game_romset.h.
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Where the samples lie in the sample ROM (u6 from 0, byte addresses) and how long
// they are.
struct Sample {
    uint8_t mode;        // descriptor byte 0: key on, and the format in bits 6-5
    uint32_t start, bytes;
};
constexpr uint8_t KEY_ON = 0x80, ADPCM = 0x20, PCM8 = 0x40;
constexpr Sample kSamples[] = {
    {KEY_ON | PCM8, 0x000100, 6000},    // 0: a falling "ding", 8-bit PCM
    {KEY_ON | ADPCM, 0x004000, 8000},   // 1: a two-note tone, ADPCM (16000 nibbles)
    {KEY_ON | PCM8, 0x00C000, 3000},    // 2: a noise burst, 8-bit PCM
};

// The chip's ADPCM decoder, one step; the encoder picks for every sample the code whose
// step comes closest.
struct Adpcm {
    int signal = 0, step = 0x7F;
    void decode(int code) {
        static const int diff[16] = {1, 3, 5, 7, 9, 11, 13, 15, -1, -3, -5, -7, -9, -11, -13, -15};
        static const int scale[8] = {230, 230, 230, 230, 307, 409, 512, 614};
        signal += step * diff[code] / 8;
        signal = signal < -32768 ? -32768 : signal > 32767 ? 32767 : signal;
        step = (step * scale[code & 7]) >> 8;
        step = step < 0x7F ? 0x7F : step > 0x6000 ? 0x6000 : step;
    }
};

int encode_adpcm(Adpcm& s, int target) {
    int best = 0, best_error = 1 << 30;
    for (int code = 0; code < 16; ++code) {
        Adpcm t = s;
        t.decode(code);
        const int e = std::abs(t.signal - target);
        if (e < best_error) best_error = e, best = code;
    }
    s.decode(best);
    return best;
}

void put_samples(std::vector<uint8_t>& chip) {
    const double pi = 3.14159265358979;
    const Sample& ding = kSamples[0];
    for (uint32_t i = 0; i < ding.bytes; ++i) {
        const double fall = 1.0 - (double)i / ding.bytes;
        chip[ding.start + i] = (uint8_t)(int8_t)std::lround(100.0 * fall * std::sin(2 * pi * i / 20.0));
    }
    const Sample& tone = kSamples[1];
    Adpcm enc;
    for (uint32_t n = 0; n < 2 * tone.bytes; ++n) {
        const double period = n < tone.bytes ? 40.0 : 30.0;
        const int target = (int)std::lround(12000.0 * std::sin(2 * pi * n / period));
        const int code = encode_adpcm(enc, target);
        uint8_t& b = chip[tone.start + n / 2];
        b = (uint8_t)(n % 2 == 0 ? code << 4 : (b | code));
    }
    const Sample& noise = kSamples[2];
    uint32_t x = 0x1234567;
    for (uint32_t i = 0; i < noise.bytes; ++i) {
        x = x * 1103515245u + 12345u;
        chip[noise.start + i] = (uint8_t)(int8_t)((int)((x >> 16) & 0xFF) / 2 - 64);
    }
}

// A VoiceDescriptor without loop: mode, pitch, level, pan, start and end addresses.
void put_descriptor(uint8_t* rom, uint32_t at, const Sample& s) {
    const uint32_t end = s.start + s.bytes - 1;
    const std::vector<uint8_t> d = {s.mode, 0xFF, 0xFF, 0x08,
                                    (uint8_t)(s.start >> 16), (uint8_t)(s.start >> 8), (uint8_t)s.start,
                                    (uint8_t)(end >> 16), (uint8_t)(end >> 8), (uint8_t)end};
    vxm_test_poke_bytes(rom, at, d);
}

// Room for the descriptors and scripts, clear of every table the game reads.
constexpr uint32_t DESCRIPTORS = 0x0E0000, SCRIPTS = 0x0E0100;

}  // namespace

// rc_script_voice_start, rc_music_start and rc_voice_play_direct (descriptors by
// number from 0x06D056), rc_voice1_sample_start (samples from 0x06D4DA): descriptor n
// of both tables is sample n for the three samples and the tone for every other
// number, so that any effect or tune asked for sounds.
void vxm_test_voice_descriptors_for_sound_driver(uint8_t* rom) {
    for (int i = 0; i < 3; ++i) put_descriptor(rom, DESCRIPTORS + 16 * i, kSamples[i]);
    for (int n = 0; n < 256; ++n) {
        const uint32_t d = DESCRIPTORS + 16 * (n < 3 ? n : 1);
        vxm_test_poke32(rom, VoiceDescriptorTable + 4 * n, d);
        vxm_test_poke32(rom, SampleDescriptorTable + 4 * n, d);
    }
}

// rc_sound_script_start and rc_sound_play (scripts by 4 x sound number from 0x06D90C):
// sound 0, the coin sound, plays effect 0 (the ding) at once; every other sound plays
// its own number's effect (the tone, or the noise for sound 2). Each script is: no
// wait, one effect command of priority 1, the end. The stage controller's music of the
// second loop's last stage (offset 0x100, the entry after sound 63) plays the last
// stage's own script (stage music 0x16, STAGE_MUSIC_TABLE).
void vxm_test_sound_scripts_for_sound_requests(uint8_t* rom) {
    for (int n = 0; n < 64; ++n) {
        const uint32_t at = SCRIPTS + 8 * n;
        vxm_test_poke16(rom, at, 0);
        vxm_test_poke16(rom, at + 2, 0x0100 | (uint32_t)n);
        vxm_test_poke16(rom, at + 4, 0xFFFF);
        vxm_test_poke32(rom, SoundScriptTable + 4 * n, at);
    }
    vxm_test_poke32(rom, SoundScriptTable + 0x100, SCRIPTS + 8 * 0x16);
    // Sound 65, the sound test's last script (0x37 + 0x0A), which nothing else asks for:
    // no wait, a music command (tune 1 on voice 0), the end.
    const uint32_t music = SCRIPTS + 8 * 66;   // past the hit sound's script (game_romset_enemies_23.cpp)
    vxm_test_poke16(rom, music, 0);
    vxm_test_poke16(rom, music + 2, 0x8001);
    vxm_test_poke16(rom, music + 4, 0xFFFF);
    vxm_test_poke32(rom, SoundScriptTable + 0x104, music);
}

// rc_music_sequence_step (the sound test's music): tune 1 after 30 frames for 120
// frames, faded out, then the end of the list.
void vxm_test_music_sequence_for_sound_test(uint8_t* rom) {
    const std::vector<uint8_t> list = {0x00, 30, 0x00, 0x01, 0x00, 120, 0x00, 0x00, 0x80, 0x00};
    vxm_test_poke_bytes(rom, MusicSequenceList, list);
}

void vxm_test_game_samples(VxmTestRomset* set) { put_samples(vxm_test_romset_data(set, "u6.bin")); }
