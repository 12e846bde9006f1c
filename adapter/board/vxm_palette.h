// Palette expansion: the board keeps every colour both as the 15-bit word the game wrote
// and as the 0x00RRGGBB pixel the renderer copies, so drawing never converts colours.
#pragma once
#include <cstdint>

// Re-expands colour word `index` (0-32767) of PALETTE_RAM into vxm_palette_argb.
void vxm_palette_write(uint32_t index);
