// The sound chip's ADPCM decoder and its view of the sample ROM, shared by the chip
// (vxm_sound.cpp) and the decoded runs it reuses (vxm_sound_runs.cpp).
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "vxm_board.h"

namespace vxm_snd_detail {

constexpr int32_t STEP_MIN = 0x7F, STEP_MAX = 0x6000;

constexpr int32_t ADPCM_DIFF[16] = {1, 3, 5, 7, 9, 11, 13, 15, -1, -3, -5, -7, -9, -11, -13, -15};
constexpr int32_t ADPCM_SCALE[8] = {230, 230, 230, 230, 307, 409, 512, 614};

// One nibble's decoding: the signal moves by step * diff / 8 rounded toward zero, which
// for a negative product is (product + 7) >> 3, so the rounding is a bias added before
// the shift; the step is then scaled by scale / 256.
struct AdpcmCode {
    int32_t diff, bias, scale;
};
// A sample byte's two codes, the high nibble first.
struct AdpcmByte {
    AdpcmCode high, low;
};
constexpr AdpcmCode adpcm_code(uint32_t c) { return {ADPCM_DIFF[c], ADPCM_DIFF[c] < 0 ? 7 : 0, ADPCM_SCALE[c & 7]}; }
inline constexpr auto ADPCM_BYTES = [] {
    std::array<AdpcmByte, 256> t{};
    for (uint32_t b = 0; b < 256; ++b) t[b] = {adpcm_code(b >> 4), adpcm_code(b & 0x0F)};
    return t;
}();

// The bounds of the signal and of the step.
struct AdpcmBounds {
    int32_t signal_min, signal_max, step_min, step_max;
};
constexpr AdpcmBounds ADPCM_BOUNDS = {-32768, 32767, STEP_MIN, STEP_MAX};

// The step stays within STEP_MIN..STEP_MAX, so the product is never negative before its
// bias and the shift rounds as the division did.
inline void adpcm_decode(int32_t& signal, int32_t& step, int16_t*& out, const AdpcmCode& c, const AdpcmBounds& k) {
    signal = std::clamp(signal + ((step * c.diff + c.bias) >> 3), k.signal_min, k.signal_max);
    step = std::clamp((step * c.scale) >> 8, k.step_min, k.step_max);
    *out++ = (int16_t)signal;
}

// Sample-ROM bytes wrap at the loaded size; a power-of-two size (the real set's 4 MiB)
// wraps by mask. An unloaded ROM reads as silence.
struct RomView {
    uint32_t size;
    uint32_t mask;  // size - 1 when size is a power of two, else 0
    uint8_t byte(uint32_t address) const {
        if (mask) return vxm_sample_rom[address & mask];
        if (size == 0) return 0;
        return vxm_sample_rom[address % size];
    }
    // Where a byte address lands in a loaded ROM (size not 0).
    uint32_t wrap(uint32_t address) const { return mask ? address & mask : address % size; }
};

inline RomView rom_view() {
    uint32_t size = vxm_sample_rom_size;
    if (size > VXM_SAMPLE_ROM_SIZE) size = VXM_SAMPLE_ROM_SIZE;
    const uint32_t mask = size && (size & (size - 1)) == 0 ? size - 1 : 0;
    return {size, mask};
}

}  // namespace vxm_snd_detail
