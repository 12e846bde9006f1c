// Capacity of the sprite list and of the two staging lists, for every routine that writes
// SpriteEntry or StagingSpriteEntry records at their pointers.
//
// The game adds sprites without counting them. Past the 1024 entries of the bank being
// built it would write on into the bank on show, the staging lists or past the end of
// SPRITE_RAM, and past the 511 entries of a staging list into the other list. So a writer
// asks here before each entry: with no room it writes nothing and leaves its pointer where
// it is, but still charges the 68000 cycles of its instructions and keeps every register
// result other than the pointer, so a full list changes neither timing nor check points.
// w_sprite_limit plays no part: no routine reads it and the board draws all 1024 entries.
#pragma once
#include <cstdint>

#include "vxm_bus.h"
#include "vxm_wram.h"

constexpr uint32_t VXM_SPRITE_RAM_FIRST = 0x400000;   // SPRITE_RAM's first address on the bus
constexpr uint32_t VXM_SPRITE_BANK_BYTES = 0x4000;    // 1024 SpriteEntry records
constexpr uint32_t VXM_STAGING_LIST_A = 0x40C000;     // 512 slots in the fourth bank
constexpr uint32_t VXM_STAGING_LIST_B = 0x40E000;
constexpr uint32_t VXM_STAGING_ENTRY_BYTES = 0x1FF0;  // 511 entries; the end word takes the last slot

// True while a SpriteEntry may be written at `ptr` (the writer's copy of w_sprite_ptr):
// it has not reached the end of the bank that starts at w_sprite_base. The paths that
// pass several entries at once read that end, the limit, once.
inline uint32_t vxm_sprite_list_limit() { return vxm_bus_read32(w_sprite_base) + VXM_SPRITE_BANK_BYTES; }
inline bool vxm_sprite_list_room(uint32_t ptr) { return ptr < vxm_sprite_list_limit(); }

// True while a StagingSpriteEntry and the end word after it may be written at `ptr` in
// the staging list that starts at `list` (VXM_STAGING_LIST_A or VXM_STAGING_LIST_B).
inline bool vxm_staging_list_room(uint32_t ptr, uint32_t list) {
    return ptr < list + VXM_STAGING_ENTRY_BYTES;
}
