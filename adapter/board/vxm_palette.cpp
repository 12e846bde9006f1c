#include "vxm_palette.h"

#include <array>

#include "vxm_board.h"

namespace {

// Copying the top bits into the bottom spreads 0-31 over the whole 0-255 range, so
// full intensity is 0xFF rather than 0xF8.
constexpr uint32_t expand5(uint32_t c) { return c << 3 | c >> 2; }

// The board's colour word is GRB: green 14-10, red 9-5, blue 4-0; bit 15 is unused. Each
// byte of the word gives its part of the pixel through a table: the high byte green and
// red's top two bits, the low byte red's low three bits and blue. Red's two parts never
// share a bit of the expanded value (the top two bits land in bits 7-6 and 2-1, the low
// three in bits 5-3 and 0), so the pixel is the two parts ORed.
constexpr std::array<uint32_t, 256> high_parts() {
    std::array<uint32_t, 256> t{};
    for (uint32_t h = 0; h < 256; ++h) {
        const uint32_t red_top = h & 3;
        t[h] = (red_top << 6 | red_top << 1) << 16 | expand5((h >> 2) & 0x1F) << 8;
    }
    return t;
}
constexpr std::array<uint32_t, 256> low_parts() {
    std::array<uint32_t, 256> t{};
    for (uint32_t l = 0; l < 256; ++l) {
        const uint32_t red_low = l >> 5;
        t[l] = (red_low << 3 | red_low >> 2) << 16 | expand5(l & 0x1F);
    }
    return t;
}

}  // namespace

constexpr std::array<uint32_t, 256> vxm_palette_high_parts = high_parts();
constexpr std::array<uint32_t, 256> vxm_palette_low_parts = low_parts();

void vxm_palette_write(uint32_t index) {
    index &= VXM_PALETTE_COLOURS - 1;
    vxm_palette_argb[index] = vxm_palette_high_parts[vxm_palette_ram[2 * index]] | vxm_palette_low_parts[vxm_palette_ram[2 * index + 1]];
}
