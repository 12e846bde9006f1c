// Entries that lie in ROM data (the odd bullet-cancel states' column tables, the data
// behind the beam upkeep): nothing in the game jumps there, but the dispatcher lists
// them, and entered they run the data as 68000 code would.
#pragma once
#include <cstdint>

// Reads the program ROM's words at `entry` as instructions: each leading MOVE, MOVEA or
// MOVEQ (two at the most) is performed with its flags and its cost, then the run stops
// as untraced code at the address after them (at `entry` itself when its first word is
// no move). A move that would read or write a word or long at an odd address is not
// performed: the run stops at it.
[[noreturn]] void vxm_rom_data_moves(uint32_t entry);
