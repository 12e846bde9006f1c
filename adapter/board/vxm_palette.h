// Palette expansion: the board keeps every colour both as the 15-bit word the game wrote
// and as the 0x00RRGGBB pixel the renderer copies, so drawing never converts colours.
#pragma once
#include <array>
#include <cstdint>

#include "vxm_board.h"

// Re-expands colour word `index` (0-32767) of PALETTE_RAM into vxm_palette_argb.
void vxm_palette_write(uint32_t index);

// Each byte of a colour word gives its part of the pixel (see vxm_palette.cpp).
extern const std::array<uint32_t, 256> vxm_palette_high_parts, vxm_palette_low_parts;

// Stores colour word `index` (0-32767) as `word` and expands it, from the word rather than
// from PALETTE_RAM: the same pixel as storing the bytes and calling vxm_palette_write.
inline void vxm_palette_store(uint32_t index, uint32_t word) {
    index &= VXM_PALETTE_COLOURS - 1;
    const uint32_t high = (word >> 8) & 0xFF, low = word & 0xFF;
    uint8_t* const bytes = vxm_palette_ram + 2 * (uintptr_t)index;
    bytes[0] = (uint8_t)high;
    bytes[1] = (uint8_t)low;
    vxm_palette_argb[index] = vxm_palette_high_parts[high] | vxm_palette_low_parts[low];
}
