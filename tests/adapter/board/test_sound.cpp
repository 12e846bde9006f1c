// The sound chip: register writes, key on and off, voice end and its interrupt, ADPCM
// decoding, pitch and interpolation, pan, the read-back port and the register log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "support/test_tmpdir.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_sound.h"
#include "vxm_sound_runs.h"

namespace {

constexpr uint32_t ROM_SIZE = 0x10000;

void reg(int r, uint32_t d) {
    vxm_snd_write(0, (uint32_t)r);
    vxm_snd_write(1, d);
}

// which: 0 start, 1 loop start, 2 loop end, 3 end; a byte address of the sample ROM.
void voice_address(int v, int which, uint32_t byte_address) {
    reg(0x20 | v << 2 | which, (byte_address >> 16) & 0xFF);
    reg(0x40 | v << 2 | which, (byte_address >> 8) & 0xFF);
    reg(0x60 | v << 2 | which, byte_address & 0xFF);
}

const SoundVoice& voice(int v) { return vxm_snd_chip().voice[v]; }

class Sound : public testing::Test {
protected:
    void SetUp() override {
        vxm_board_reset();
        vxm_snd_reset();
        std::memset(vxm_sample_rom, 0, ROM_SIZE);
        vxm_sample_rom_size = ROM_SIZE;
        vxm_cpu.cycles = 0;
        vxm_cpu.sr = 0x20;  // interrupt mask 0, so a rising chip interrupt is noticed
        vxm_cpu.cycle_limit = std::numeric_limits<uint64_t>::max();
    }
};

// Key on with the given mode bits (0x20 ADPCM, 0x40 PCM8, 0x60 PCM16) and flags.
void key_on(int v, uint32_t mode_bits, uint32_t extra = 0) { reg(0x01 | v << 2, 0x80 | mode_bits | extra); }

// A PCM16 voice at full level, centred, playing 16-bit samples from byte address 0.
void pcm16_voice(int v, uint32_t fnum, uint32_t end_byte) {
    reg(0x00 | v << 2, fnum & 0xFF);
    reg(0x02 | v << 2, 0xFF);
    reg(0x03 | v << 2, 0x08);
    voice_address(v, 0, 0);
    voice_address(v, 3, end_byte);
    key_on(v, 0x60, fnum >> 8 & 1);
}

void put_pcm16(uint32_t index, int16_t value) {
    vxm_sample_rom[2 * index] = (uint8_t)(value & 0xFF);  // low byte first in the sample ROM
    vxm_sample_rom[2 * index + 1] = (uint8_t)((uint16_t)value >> 8);
}

}  // namespace

TEST_F(Sound, KeyOffKeepsTheMode) {
    const struct {
        uint32_t mode_bits;
        int mode;
        int rate_after;  // fnum 0x1FF: ADPCM uses only the low 8 bits
    } cases[] = {{0x20, 1, 0x100}, {0x40, 2, 0x200}, {0x60, 3, 0x200}};
    reg(0xFF, 0x80);
    for (const auto& c : cases) {
        reg(0x00, 0xFF);
        key_on(0, c.mode_bits, 0x01);
        ASSERT_EQ(voice(0).playing, 1);
        ASSERT_EQ(voice(0).mode, c.mode);
        reg(0x01, 0x81);  // key bit set, mode bits 0: a key off
        EXPECT_EQ(voice(0).playing, 0);
        EXPECT_EQ(voice(0).keyon, 0);
        EXPECT_EQ(voice(0).mode, c.mode);
        EXPECT_EQ(voice(0).fnum, 0x1FF);
        EXPECT_EQ(voice(0).rate, c.rate_after);
    }
}

TEST_F(Sound, KeyOnWaitsForKeyOnEnable) {
    key_on(0, 0x20);          // not looping
    key_on(1, 0x20, 0x10);    // looping
    EXPECT_EQ(voice(0).keyon, 1);
    EXPECT_EQ(voice(0).playing, 0);
    EXPECT_EQ(voice(1).playing, 0);
    int32_t left[64], right[64];
    vxm_snd_render(left, right, 64);
    EXPECT_EQ(voice(0).position, 0) << "a silent voice does not advance";

    reg(0xFF, 0x80);
    EXPECT_EQ(voice(0).playing, 0) << "enabling restarts only looping voices";
    EXPECT_EQ(voice(1).playing, 1);

    reg(0xFF, 0x00);  // switching enable off stops every voice
    EXPECT_EQ(voice(1).playing, 0);
    EXPECT_EQ(voice(1).keyon, 1);

    reg(0xFF, 0x80);
    key_on(2, 0x20);  // with enable on a key on plays at once
    EXPECT_EQ(voice(2).playing, 1);
    EXPECT_EQ(voice(2).step, 0x7F);
}

TEST_F(Sound, VoiceEndSetsStatusAndRaisesTheInterrupt) {
    const struct {
        const char* what;
        uint32_t mask, enable_bits;
        int irq;
    } cases[] = {
        {"masked and enabled", 1u << 2, 0x90, 1},
        {"enabled, other voice masked", 1u << 3, 0x90, 0},
        {"masked, interrupt disabled", 1u << 2, 0x80, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        reg(0xFE, c.mask);
        reg(0xFF, c.enable_bits);
        reg(0x08, 0xFF);           // voice 2 fnum 0xFF
        voice_address(2, 0, 0x10);
        voice_address(2, 3, 0x18); // 16 nibbles
        key_on(2, 0x20);
        vxm_cpu.cycles = 100000;   // 551 chip samples: long past the voice's 32
        vxm_snd_catch_up();
        EXPECT_EQ(voice(2).playing, 0);
        EXPECT_EQ(vxm_snd_chip().status, 1 << 2);
        EXPECT_EQ(vxm_sound_irq, c.irq);
        // vxm_irq_check brings the next check point forward when the interrupt rises.
        EXPECT_EQ(vxm_cpu.cycle_limit == vxm_cpu.cycles, c.irq == 1);

        EXPECT_EQ(vxm_snd_read(1), 0x04u);
        EXPECT_EQ(vxm_sound_irq, 0);
        EXPECT_EQ(vxm_snd_read(1), 0x00u);
    }
}

TEST_F(Sound, EnablingTheInterruptWithAStatusBitPendingRaisesItAtOnce) {
    reg(0xFF, 0x80);
    reg(0x00, 0xFF);
    voice_address(0, 3, 0x01);
    key_on(0, 0x20);
    vxm_cpu.cycles = 10000;
    vxm_snd_catch_up();
    ASSERT_EQ(vxm_snd_chip().status, 1);
    EXPECT_EQ(vxm_sound_irq, 0);
    reg(0xFE, 0x01);
    EXPECT_EQ(vxm_sound_irq, 0) << "interrupt still disabled";
    reg(0xFF, 0x90);
    EXPECT_EQ(vxm_sound_irq, 1);
    EXPECT_EQ(vxm_cpu.cycle_limit, vxm_cpu.cycles);
    reg(0xFE, 0x00);  // unmasking the bit drops the request
    EXPECT_EQ(vxm_sound_irq, 0);
}

TEST_F(Sound, AdpcmDecodesLikeTheReferenceDecoder) {
    // Mixed codes, a run of +7 that drives the step to its ceiling and the signal to the
    // top, a run of -7 (0xF) down to the bottom, then 0s that drive the step to its floor.
    std::vector<int> nibbles = {0x3, 0x8, 0xC, 0x1, 0x7, 0x2, 0xA, 0x5, 0xE, 0x6, 0x0, 0x9, 0x4, 0xB, 0xD, 0xF};
    for (int i = 0; i < 24; ++i) nibbles.push_back(0x7);
    for (int i = 0; i < 24; ++i) nibbles.push_back(0xF);
    for (int i = 0; i < 64; ++i) nibbles.push_back(0x0);
    nibbles.push_back(0x5);
    if (nibbles.size() % 2) nibbles.push_back(0x1);
    for (size_t i = 0; i < nibbles.size(); i += 2)
        vxm_sample_rom[0x100 + i / 2] = (uint8_t)(nibbles[i] << 4 | nibbles[i + 1]);

    // Reference: difference 2 * (n & 7) + 1, negative for n & 8; step scales
    // 230 230 230 230 307 409 512 614; signal clamped to 16 bits, step to 0x7F..0x6000.
    const int scale[8] = {230, 230, 230, 230, 307, 409, 512, 614};
    std::vector<int> ref_signal, ref_step;
    int signal = 0, step = 0x7F, ceiling_hits = 0, floor_hits = 0;
    for (int n : nibbles) {
        const int diff = (2 * (n & 7) + 1) * ((n & 8) ? -1 : 1);
        signal += step * diff / 8;
        signal = std::max(-32768, std::min(32767, signal));
        step = (step * scale[n & 7]) >> 8;
        step = std::max(0x7F, std::min(0x6000, step));
        ceiling_hits += step == 0x6000;
        floor_hits += step == 0x7F;
        ref_signal.push_back(signal);
        ref_step.push_back(step);
    }
    ASSERT_GT(ceiling_hits, 4) << "test data must reach the step ceiling";
    ASSERT_GT(floor_hits, 4);

    reg(0xFF, 0x80);
    reg(0x00, 0xFF);  // rate 256: one source sample per two outputs
    reg(0x02, 0xFF);
    reg(0x03, 0x08);
    voice_address(0, 0, 0x100);
    voice_address(0, 3, 0x100 + (uint32_t)nibbles.size() / 2);
    key_on(0, 0x20);
    // Two outputs at a time bring in one new source sample each; after call k the
    // interpolation's newer sample is source sample k.
    int32_t left[2], right[2];
    for (size_t k = 1; k < nibbles.size(); ++k) {
        vxm_snd_render(left, right, 2);
        ASSERT_EQ(voice(0).curr_sample, ref_signal[k]) << "sample " << k;
        ASSERT_EQ(voice(0).step, ref_step[k]) << "sample " << k;
        ASSERT_EQ(voice(0).last_sample, ref_signal[k - 1]) << "sample " << k;
    }
    EXPECT_EQ(voice(0).playing, 0) << "the voice reached its end with the last nibble";
}

TEST_F(Sound, PitchAndInterpolation) {
    // Source samples that are multiples of 512 make the level-255 gain exact: 255 * s / 512.
    const int16_t src[4] = {1024, 2048, -4096, 512};
    for (uint32_t i = 0; i < 4; ++i) put_pcm16(i, src[i]);
    const struct {
        uint32_t fnum;
        int32_t expected[8];
    } cases[] = {
        // Rate 512: every output is the previous source sample; after the end at the
        // fourth, the decay from 512: 480, 450, 421.
        {0x1FF, {0, 510, 1020, -2040, 255, 239, 224, 209}},
        // Rate 256: the midpoints between source samples lie between them.
        {0x0FF, {0, 255, 510, 765, 1020, -510, -2040, -892}},
    };
    for (const auto& c : cases) {
        SetUp();
        for (uint32_t i = 0; i < 4; ++i) put_pcm16(i, src[i]);
        reg(0xFF, 0x80);
        pcm16_voice(0, c.fnum, 8);
        int32_t left[8], right[8];
        vxm_snd_render(left, right, 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(left[i], c.expected[i]) << "fnum " << c.fnum << " output " << i;
            EXPECT_EQ(right[i], left[i]);
        }
    }
}

TEST_F(Sound, PanSplitsTheLevel) {
    const struct {
        int pan, left, right;
    } cases[] = {
        {0, 224, 0}, {1, 224, 0}, {4, 224, 96}, {7, 224, 192}, {8, 224, 224},
        {9, 192, 224}, {12, 96, 224}, {15, 0, 224},
    };
    reg(0x06, 224);  // voice 1 level (224 / 7 = 32)
    for (const auto& c : cases) {
        reg(0x07, 0xF0 | (uint32_t)c.pan);  // only the low four bits are the pan
        EXPECT_EQ(voice(1).gain_left, c.left) << "pan " << c.pan;
        EXPECT_EQ(voice(1).gain_right, c.right) << "pan " << c.pan;
    }
}

TEST_F(Sound, EndedVoiceDecaysThenCostsNothing) {
    put_pcm16(0, 16384);
    reg(0xFF, 0x80);
    pcm16_voice(0, 0x1FF, 2);  // one 16-bit sample
    int32_t left[6], right[6];
    vxm_snd_render(left, right, 6);
    // Source 16384, then 15/16 steps: 15360, 14400, 13500, 12656 (toward zero).
    const int32_t expected[6] = {0, 8160, 7650, 7171, 6723, 6303};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(left[i], expected[i]) << i;
    EXPECT_EQ(voice(0).playing, 0);
    EXPECT_EQ(vxm_snd_chip().status, 1);

    // The call's last two decay samples, 11865 and 11123, are still to be played; the
    // next source samples are zeros.
    vxm_snd_render(left, right, 6);
    EXPECT_EQ(left[0], 5909);
    EXPECT_EQ(left[1], 5539);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(voice(0).curr_sample, 0);
    vxm_snd_render(left, right, 6);
    EXPECT_EQ(voice(0).frac, 512) << "both interpolation samples 0: the voice is idle";
}

TEST_F(Sound, DataWritesRenderUpToTheCurrentCycle) {
    for (uint32_t i = 0; i < 4000; ++i) put_pcm16(i, 8192);
    vxm_cpu.cycles = 139008;            // half a frame: 766 of the first frame's 1532 samples
    vxm_snd_write(0, 0xFF);
    EXPECT_EQ(vxm_snd_chip().rendered, 0) << "selecting a register renders nothing";
    vxm_snd_write(1, 0x80);
    EXPECT_EQ(vxm_snd_chip().rendered, 766);
    pcm16_voice(0, 0x1FF, 0x4000);
    int16_t out[1024];
    ASSERT_EQ(vxm_snd_mix_frame(out, 1024), 766);
    // Chip samples 0-765 were rendered before the key on; chip sample 766 is the voice's
    // first output, still the silent sample before its first source sample.
    for (int i = 0; i < 383; ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_EQ(out[383], 4080);  // (0 + 0 + 4080 + 4080) / 2
    EXPECT_EQ(out[384], 8160);
    EXPECT_EQ(out[765], 8160);
}

TEST_F(Sound, FrameMixFollowsTheFractionalCarry) {
    // 1532.5632 chip samples a frame: the fraction decides 1532 or 1533, and an unpaired
    // sample waits for the next frame.
    const int chip_samples[12] = {1532, 1533, 1532, 1533, 1532, 1533, 1532, 1533, 1533, 1532, 1533, 1532};
    const int mono[12] = {766, 766, 766, 767, 766, 766, 766, 767, 766, 766, 767, 766};
    int16_t out[1024];
    for (int f = 0; f < 12; ++f) {
        EXPECT_EQ(vxm_snd_chip().samples_per_frame, chip_samples[f]) << "frame " << f + 1;
        EXPECT_EQ(vxm_snd_mix_frame(out, 1024), mono[f]) << "frame " << f + 1;
        EXPECT_EQ(vxm_snd_chip().frame_start_cycle, (uint64_t)(f + 1) * 278016);
    }
}

TEST_F(Sound, CarriedSamplePairsWithTheNextFramesFirst) {
    // Rate 512 and level 255: chip sample j is 255 * s[j - 1] / 512 on both channels.
    for (uint32_t i = 0; i < 5000; ++i) put_pcm16(i, 512);
    put_pcm16(3063, 512 * 10);  // chip sample 3064: frame 2's unpaired last sample
    put_pcm16(3064, 512 * 20);  // chip sample 3065: frame 3's first
    reg(0xFF, 0x80);
    pcm16_voice(0, 0x1FF, 0x4000);
    int16_t out[1024];
    EXPECT_EQ(vxm_snd_mix_frame(out, 1024), 766);  // 1532 samples, no carry
    EXPECT_EQ(vxm_snd_mix_frame(out, 1024), 766);  // 1533 samples: one carried
    EXPECT_EQ(out[765], 510);
    EXPECT_EQ(vxm_snd_mix_frame(out, 1024), 766);  // carry + 1532
    EXPECT_EQ(out[0], 7650);  // (2 * 2550 + 2 * 5100) / 2
    EXPECT_EQ(out[1], 510);
}

TEST_F(Sound, MixClipsAtSixteenBits) {
    const struct {
        int16_t value;
        int voices;
        int16_t expected;
    } cases[] = {
        {32767, 1, 32638},   // 4 * (255 * 32767 / 512) / 2
        {32767, 2, 32767},
        {-32768, 1, -32640},
        {-32768, 2, -32768},
    };
    for (const auto& c : cases) {
        SetUp();
        for (uint32_t i = 0; i < 2000; ++i) put_pcm16(i, c.value);
        reg(0xFF, 0x80);
        for (int v = 0; v < c.voices; ++v) pcm16_voice(v, 0x1FF, 0x8000);
        int16_t out[1024];
        ASSERT_EQ(vxm_snd_mix_frame(out, 1024), 766);
        for (int i = 1; i < 766; ++i) ASSERT_EQ(out[i], c.expected) << c.value << " x" << c.voices << " at " << i;
    }
}

TEST_F(Sound, MixDropsOutputsBeyondTheCapacity) {
    int16_t out[101];
    out[100] = 0x5A5A;
    EXPECT_EQ(vxm_snd_mix_frame(out, 100), 100);
    EXPECT_EQ(out[100], 0x5A5A);
    EXPECT_EQ(vxm_snd_chip().samples_per_frame, 1533) << "the frame still ends";
}

TEST_F(Sound, ReadBackPort) {
    vxm_sample_rom[0x0102] = 0xAB;
    vxm_sample_rom[0x0103] = 0xCD;
    EXPECT_EQ(vxm_snd_read(0), 0xFFFFFFFFu) << "memory disabled";
    reg(0xFF, 0x40);
    reg(0x84, 0x01);  // 0x010102 wraps to 0x0102 in the 64 KiB test ROM
    reg(0x85, 0x01);
    reg(0x86, 0x02);
    EXPECT_EQ(vxm_snd_read(0), 0xABu);
    EXPECT_EQ(vxm_snd_read(0), 0xABu);
    EXPECT_EQ(vxm_snd_read(0), 0xCDu);
    EXPECT_EQ(vxm_snd_chip().read_address, 0x010105u) << "each read advances the address";
}

TEST_F(Sound, LoopingAdpcmVoiceRestartsFromTheSavedState) {
    // Nibbles 0-3 lead in, 4-7 loop; end lies past the loop end, so the voice never ends.
    vxm_sample_rom[0] = 0x77;
    vxm_sample_rom[1] = 0x77;
    vxm_sample_rom[2] = 0x19;
    vxm_sample_rom[3] = 0x2A;
    reg(0xFF, 0x80);
    reg(0x00, 0xFF);
    voice_address(0, 1, 2);  // loop start nibble 4
    voice_address(0, 2, 4);  // loop end nibble 8
    voice_address(0, 3, 6);
    key_on(0, 0x20, 0x10);
    // After call k of two outputs the newer interpolation sample is source sample k.
    int32_t left[2], right[2];
    std::vector<int> seq(12);
    for (int k = 1; k < 12; ++k) {
        vxm_snd_render(left, right, 2);
        seq[k] = voice(0).curr_sample;
    }
    EXPECT_EQ(voice(0).playing, 1);
    EXPECT_EQ(voice(0).loop_count, 2);
    // Samples 4-7 are the loop body; the second pass repeats it exactly.
    EXPECT_EQ(std::vector<int>(seq.begin() + 4, seq.begin() + 8), std::vector<int>(seq.begin() + 8, seq.end()));
    EXPECT_NE(seq[4], seq[5]);
}

TEST_F(Sound, AdpcmBytesWrapAtTheLoadedRomSize) {
    // Two bytes from the ROM's last byte on: 0x70 there, then 0x78 from byte 0. Bytes past
    // the loaded size hold 0x0F, which a read that does not wrap would decode instead.
    // From signal 0, step 0x7F: code 7 +127*15/8 = 238, step 127*614/256 = 304; code 0
    // +38 = 276, step 304*230/256 = 273; code 7 +511 = 787, step 654; code 8 -654/8
    // (toward zero) -81 = 706, step 654*230/256 = 587.
    const uint32_t sizes[] = {0x10000, 0x9001};  // a power of two (wrapped by mask) and not
    for (uint32_t size : sizes) {
        SetUp();
        vxm_sample_rom_size = size;
        for (uint32_t i = 0; i < 4; ++i) vxm_sample_rom[size + i] = 0x0F;
        vxm_sample_rom[size - 1] = 0x70;
        vxm_sample_rom[0] = 0x78;
        reg(0xFF, 0x80);
        reg(0x00, 0xFF);
        voice_address(0, 0, size - 1);
        voice_address(0, 3, size + 1);
        key_on(0, 0x20);
        int32_t left[16], right[16];
        vxm_snd_render(left, right, 16);  // asks for more samples than the voice holds
        EXPECT_EQ(voice(0).playing, 0) << std::hex << size;
        EXPECT_EQ(voice(0).position, (int32_t)(size + 1) * 2) << std::hex << size;
        EXPECT_EQ(voice(0).signal, 706) << std::hex << size;
        EXPECT_EQ(voice(0).step, 587) << std::hex << size;
        std::memset(vxm_sample_rom + size, 0, 4);  // later tests see a clean ROM past their size
    }
}

TEST_F(Sound, StateHashCoversRegistersAndTiming) {
    const uint64_t fresh = vxm_snd_state_hash();
    vxm_snd_reset();
    EXPECT_EQ(vxm_snd_state_hash(), fresh);
    vxm_snd_write(0, 0x1E);  // voice 7 level
    const uint64_t selected = vxm_snd_state_hash();
    EXPECT_NE(selected, fresh);
    vxm_snd_write(1, 0x40);
    const uint64_t levelled = vxm_snd_state_hash();
    EXPECT_NE(levelled, selected);
    vxm_cpu.cycles = 50000;
    vxm_snd_catch_up();
    EXPECT_NE(vxm_snd_state_hash(), levelled) << "rendered samples are part of the state";
}

TEST_F(Sound, RegisterLogRecordsEveryPortWrite) {
    const std::string path = vxm_test_tmpdir("sound_log") + "/regs.bin";
    vxm_snd_log_open(path.c_str());
    vxm_cpu.cycles = 0x0102030405060708ULL;
    vxm_snd_write(0, 0x1FE);
    vxm_snd_write(1, 0x33);
    vxm_snd_log_close();
    vxm_snd_write(0, 0x00);  // not logged once closed

    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    uint8_t data[40] = {};
    const size_t n = std::fread(data, 1, sizeof data, f);
    std::fclose(f);
    ASSERT_EQ(n, 32u);
    const uint8_t first[16] = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0, 0xFE, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(data, first, 16), 0);
    EXPECT_EQ(data[24], 1);
    EXPECT_EQ(data[25], 0x33);
}

namespace {

// Every field of a voice that the advance moves, compared whole.
bool same_voice(const SoundVoice& a, const SoundVoice& b) {
    return a.playing == b.playing && a.position == b.position && a.signal == b.signal &&
           a.step == b.step && a.loop_signal == b.loop_signal && a.loop_step == b.loop_step &&
           a.loop_count == b.loop_count && a.frac == b.frac && a.last_sample == b.last_sample &&
           a.curr_sample == b.curr_sample;
}

// One scene of eight voices: ADPCM looping and ending, PCM8 and PCM16 at several pitches
// (the lowest, a middle one, the highest), one left to fade after a key off; the chip's
// interrupt enabled for the voice ends. Then frames with accesses part-way through
// (a status read, which renders the samples up to its cycle), mixed or not.
struct ChipScene {
    SoundChip chip;
    std::vector<uint32_t> status;   // the status each read returned (voices that ended)
    std::vector<int> counts;        // samples handed out per frame
};
ChipScene play_scene(bool mixing) {
    ChipScene out;
    vxm_board_reset();
    vxm_snd_reset();
    vxm_cpu.cycles = 0;
    for (uint32_t i = 0; i < ROM_SIZE; ++i) vxm_sample_rom[i] = (uint8_t)(i * 37 + (i >> 5));
    reg(0xFF, 0x90);  // key-on enable, interrupt enable
    reg(0xFE, 0xFF);
    const struct {
        uint32_t mode_bits, fnum, start, loop_start, loop_end, end;
        bool loop;
    } voices[8] = {
        {0x20, 0x000, 0x0000, 0x0000, 0x0000, 0x0400, false}, {0x20, 0x0FF, 0x1000, 0x1100, 0x1180, 0x1800, true},
        {0x20, 0x07F, 0x2000, 0x0000, 0x0000, 0x2600, false}, {0x40, 0x1FF, 0x3000, 0x3100, 0x3300, 0x3800, true},
        {0x40, 0x03A, 0x4000, 0x0000, 0x0000, 0x4200, false}, {0x60, 0x1FF, 0x5000, 0x0000, 0x0000, 0x6800, false},
        {0x60, 0x0C1, 0x7000, 0x7010, 0x7100, 0x7800, true},  {0x20, 0x05D, 0x8000, 0x0000, 0x0000, 0x9000, false},
    };
    for (int v = 0; v < 8; ++v) {
        const auto& c = voices[v];
        reg(0x00 | v << 2, c.fnum & 0xFF);
        reg(0x02 | v << 2, 0xC0);
        reg(0x03 | v << 2, (uint32_t)(v * 2));
        voice_address(v, 0, c.start);
        voice_address(v, 1, c.loop_start);
        voice_address(v, 2, c.loop_end);
        voice_address(v, 3, c.end);
        key_on(v, c.mode_bits, (c.fnum >> 8 & 1) | (c.loop ? 0x10 : 0));
    }
    vxm_snd_set_mixing(mixing);
    int16_t samples[1024];
    for (int f = 0; f < 40; ++f) {
        for (uint64_t at : {1000u, 70001u, 150000u, 277000u}) {
            vxm_cpu.cycles = (uint64_t)f * VXM_FRAME_CYCLES + at;
            out.status.push_back(vxm_snd_read(1));
            if (f == 9 && at == 70001u) reg(0x01 | 7 << 2, 0x20);  // key off voice 7: it fades
        }
        vxm_cpu.cycles = (uint64_t)(f + 1) * VXM_FRAME_CYCLES;
        out.counts.push_back(vxm_snd_mix_frame(samples, 1024));
        if (!mixing) {
            for (int i = 0; i < out.counts.back(); ++i) EXPECT_EQ(samples[i], 0) << "frame " << f;
        }
    }
    out.chip = vxm_snd_chip();
    return out;
}

}  // namespace

TEST_F(Sound, WithoutMixingTheVoicesAdvanceAsWhenMixed) {
    const ChipScene mixed = play_scene(true);
    const ChipScene silent = play_scene(false);
    vxm_snd_set_mixing(true);
    for (int v = 0; v < 8; ++v) EXPECT_TRUE(same_voice(mixed.chip.voice[v], silent.chip.voice[v])) << "voice " << v;
    EXPECT_EQ(silent.chip.status, mixed.chip.status);
    EXPECT_EQ(silent.status, mixed.status);
    EXPECT_EQ(silent.counts, mixed.counts);
    EXPECT_EQ(silent.chip.carry_pending, mixed.chip.carry_pending);
    // The scene is not idle: voices ended, others still play.
    EXPECT_GE(std::count_if(mixed.status.begin(), mixed.status.end(), [](uint32_t s) { return s != 0; }), 3);
    int playing = 0;
    for (const SoundVoice& v : mixed.chip.voice) playing += v.playing;
    EXPECT_GT(playing, 0);
    EXPECT_LT(playing, 8);
}

TEST_F(Sound, MixingAgainStartsFromClearedAccumulators) {
    // A 1533-sample frame leaves half a sample to carry; without mixing nothing is
    // carried, so the first sample after fast-forward holds only its own half.
    for (uint32_t i = 0; i < 0x4000; ++i) put_pcm16(i, 8000);
    reg(0xFF, 0x80);
    pcm16_voice(0, 0x1FF, 0x8000);
    int16_t out[1024];
    vxm_snd_set_mixing(false);
    vxm_snd_mix_frame(out, 1024);  // 1532 samples
    vxm_snd_mix_frame(out, 1024);  // 1533: one carried
    ASSERT_EQ(vxm_snd_chip().carry_pending, 1);
    EXPECT_EQ(vxm_snd_chip().carry_value, 0);
    vxm_snd_set_mixing(true);
    ASSERT_EQ(vxm_snd_mix_frame(out, 1024), 766);
    // Level 255 centred: each channel 8000 * 255 / 512 = 3984; a pair of chip samples
    // over two channels, halved: 7968. The first holds only the new half: 3984.
    EXPECT_EQ(out[0], 3984);
    EXPECT_EQ(out[1], 7968);
}

// ADPCM voices rendered in one long call and in calls of one source sample each end in
// the same state with the same output: a voice that passes its loop start and loop end
// many times, one that ends inside the long call, and one whose loop starts below its
// start (its loop start is never passed, so every pass restarts from the key-on state).
// The ending voice is silent (level 0) and its last samples are left out: a voice that
// ends inside a call fades out over the rest of it, one that ended in an earlier call is
// silent at once, so those differ by how the samples are asked for.
TEST_F(Sound, AdpcmVoicesAdvanceAlikeInOneLongCallAndInShortOnes) {
    const struct {
        uint32_t start, loop_start, loop_end, end;
        bool loop;
    } voices[3] = {{0x100, 0x110, 0x118, 0x200, true}, {0x300, 0, 0, 0x340, false}, {0x420, 0x410, 0x428, 0x500, true}};
    auto setup = [&] {
        vxm_snd_reset();
        for (uint32_t i = 0; i < ROM_SIZE; ++i) vxm_sample_rom[i] = (uint8_t)(i * 37 + (i >> 5));
        reg(0xFF, 0x80);
        for (int v = 0; v < 3; ++v) {
            reg(0x00 | v << 2, 0xFF);  // one source sample per two outputs
            reg(0x02 | v << 2, v == 1 ? 0x00 : 0xFF);
            reg(0x03 | v << 2, 0x08);
            voice_address(v, 0, voices[v].start);
            voice_address(v, 1, voices[v].loop_start);
            voice_address(v, 2, voices[v].loop_end);
            voice_address(v, 3, voices[v].end);
            key_on(v, 0x20, voices[v].loop ? 0x10 : 0);
        }
    };
    constexpr int kOutputs = 1000;
    std::vector<int32_t> long_left(kOutputs), long_right(kOutputs), short_left, short_right;
    setup();
    vxm_snd_render(long_left.data(), long_right.data(), kOutputs);
    const SoundChip long_chip = vxm_snd_chip();
    setup();
    for (int i = 0; i < kOutputs; i += 2) {
        int32_t left[2], right[2];
        vxm_snd_render(left, right, 2);
        short_left.insert(short_left.end(), left, left + 2);
        short_right.insert(short_right.end(), right, right + 2);
    }
    for (int v : {0, 2}) EXPECT_TRUE(same_voice(long_chip.voice[v], voice(v))) << "voice " << v;
    const SoundVoice &ended = long_chip.voice[1], &ended_short = voice(1);
    EXPECT_EQ(ended.position, ended_short.position);
    EXPECT_EQ(ended.signal, ended_short.signal);
    EXPECT_EQ(ended.step, ended_short.step);
    EXPECT_EQ(long_chip.status, vxm_snd_chip().status);
    EXPECT_EQ(long_left, short_left);
    EXPECT_EQ(long_right, short_right);
    // 1000 outputs take 501 source samples. Voice 0: 32 lead-in nibbles, then a loop of
    // 16: the loop end is reached after 48, 64, ... 496 samples, 29 times. Voice 2 reaches
    // its loop end 16 nibbles after its start, then every 48 (from its loop start):
    // after 16, 64, ... 496 samples, 11 times.
    EXPECT_EQ(long_chip.voice[0].loop_count, 29);
    EXPECT_EQ(ended.playing, 0) << "128 nibbles end inside the call";
    EXPECT_EQ(ended.position, 0x680);
    EXPECT_EQ(long_chip.status, 0x02);
    EXPECT_EQ(long_chip.voice[2].loop_count, 11);
    EXPECT_EQ(long_chip.voice[2].loop_signal, 0) << "the loop start lies below the start: never taken";
}

namespace {

// Three ADPCM voices over 40 short renders: voice 0 plays a 96-nibble sample and is keyed
// on again every 8 renders, voice 1 plays the same sample from 24 nibbles on from render
// 5 (a start inside a run already decoded), voice 2 loops; `changed_byte`, when given, is
// written into voice 0's sample before its third play. Every output and every voice's
// final state, with the shortcuts as given.
struct RunScene {
    std::vector<int32_t> left, right;
    SoundChip chip;
};
RunScene play_runs(bool shortcuts, uint8_t changed_byte = 0) {
    RunScene out;
    vxm_snd_reset();
    vxm_snd_runs_allow(shortcuts);
    for (uint32_t i = 0; i < ROM_SIZE; ++i) vxm_sample_rom[i] = (uint8_t)(i * 37 + (i >> 5));
    reg(0xFF, 0x80);
    for (int v = 0; v < 3; ++v) {
        reg(0x00 | v << 2, 0xFF);  // one source sample per two outputs
        reg(0x02 | v << 2, 0xFF);
        reg(0x03 | v << 2, 0x08);
    }
    voice_address(0, 0, 0x100);
    voice_address(0, 3, 0x130);
    voice_address(1, 0, 0x10C);
    voice_address(1, 3, 0x130);
    voice_address(2, 0, 0x200);
    voice_address(2, 1, 0x208);
    voice_address(2, 2, 0x210);
    voice_address(2, 3, 0x240);
    key_on(2, 0x20, 0x10);
    for (int k = 0; k < 40; ++k) {
        if (k % 8 == 0) {
            reg(0x01, 0x20);  // key off, then on again from the start
            key_on(0, 0x20);
        }
        if (k == 5) key_on(1, 0x20);
        if (k == 20 && changed_byte) vxm_sample_rom[0x110] = changed_byte;
        int32_t left[40], right[40];
        vxm_snd_render(left, right, 40);
        out.left.insert(out.left.end(), left, left + 40);
        out.right.insert(out.right.end(), right, right + 40);
    }
    out.chip = vxm_snd_chip();
    return out;
}

void expect_same_scene(const RunScene& runs, const RunScene& decoded) {
    EXPECT_EQ(runs.left, decoded.left);
    EXPECT_EQ(runs.right, decoded.right);
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(same_voice(runs.chip.voice[v], decoded.chip.voice[v])) << "voice " << v;
    EXPECT_EQ(runs.chip.status, decoded.chip.status);
}

}  // namespace

// A sound played again takes its samples from the run its first play decoded, and gives
// what decoding gives: the same outputs and voices as with every shortcut off, sample by
// sample. The runs hold the decoder's states with the shortcuts on and nothing with them
// off, and the plays after the first decode nothing new for voice 0's sample.
TEST_F(Sound, DecodedRunsGiveWhatDecodingGives) {
    const RunScene runs = play_runs(true);
    EXPECT_GT(vxm_snd_runs_take_passes(), 0u);
    const uint64_t held = vxm_snd_runs_states();
    const RunScene decoded = play_runs(false);
    EXPECT_EQ(vxm_snd_runs_states(), 0u);
    EXPECT_EQ(vxm_snd_runs_take_passes(), 0u);
    expect_same_scene(runs, decoded);
    // A state a nibble and the one each run starts from: voice 0's 96 nibbles once for its
    // five plays; voice 1's 72 in a run of its own (it starts from the key-on state, not
    // the one voice 0's run holds at its start); voice 2's 32 up to its loop end, its
    // later passes restarting from a state that run holds.
    EXPECT_EQ(held, 97u + 73u + 33u);
}

// A ROM byte changed while a run holds its old value: the next key on decodes afresh, as
// the chip would from the new byte.
TEST_F(Sound, DecodedRunsFollowAChangedRom) {
    const RunScene runs = play_runs(true, 0x5A);
    const RunScene decoded = play_runs(false, 0x5A);
    expect_same_scene(runs, decoded);
    const RunScene unchanged = play_runs(false);
    EXPECT_NE(unchanged.left, decoded.left) << "the changed byte is heard";
}
