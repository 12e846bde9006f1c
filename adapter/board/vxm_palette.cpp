#include "vxm_palette.h"

#include "vxm_board.h"

namespace {

// Copying the top bits into the bottom spreads 0-31 over the whole 0-255 range, so
// full intensity is 0xFF rather than 0xF8.
inline uint32_t expand5(uint32_t c) { return c << 3 | c >> 2; }

}  // namespace

void vxm_palette_write(uint32_t index) {
    index &= VXM_PALETTE_COLOURS - 1;
    const uint32_t word = (uint32_t)vxm_palette_ram[2 * index] << 8 | vxm_palette_ram[2 * index + 1];
    // The board's colour word is GRB: green 14-10, red 9-5, blue 4-0; bit 15 is unused.
    const uint32_t green = expand5((word >> 10) & 0x1F);
    const uint32_t red = expand5((word >> 5) & 0x1F);
    const uint32_t blue = expand5(word & 0x1F);
    vxm_palette_argb[index] = red << 16 | green << 8 | blue;
}
