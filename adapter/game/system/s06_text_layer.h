// Longs stored on the text layer, a cell each: where the address lies in the text page
// and no write watch is installed, straight into the layer's 16 KB of VRAM as the page's
// word writer stores them (the 64 KB page mirrors the layer, each word wrapping on its
// own); anywhere else, and while a watch is installed, through the bus. Text printing
// and the picture blocks store their cells by the thousand each frame.
#pragma once
#include <cstdint>

#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_one_step.h"

constexpr uint32_t VXM_TEXT_PAGE = 0x70;
constexpr uint32_t VXM_TEXT_LAYER_VRAM = 0x10000;   // layer 2 follows layers 0 and 1
constexpr uint32_t VXM_TEXT_LAYER_MASK = 0x3FFE;

// Both words of a cell at `address`, which lies in the text page: one store, but for
// the cell whose second word wraps to the layer's start.
inline void vxm_text_layer_put32(uint32_t address, uint32_t value) {
    using namespace vxm_bus_detail;
    RamByte* const text = ram(vxm_vram + VXM_TEXT_LAYER_VRAM);
    const uint32_t at = address & VXM_TEXT_LAYER_MASK;
    if (at != VXM_TEXT_LAYER_MASK) [[likely]] {
        ram_put32(text + at, value);
        return;
    }
    ram_put16(text + at, value >> 16);
    ram_put16(text, value & 0xFFFF);
}

inline void vxm_text_cell_store(uint32_t address, uint32_t value) {
    if (((address >> 16) & 0xFF) == VXM_TEXT_PAGE && vxm_shortcuts_on() && !vxm_bus_write_watch())
        vxm_text_layer_put32(address, value);
    else vxm_bus_write32(address, value);
}
