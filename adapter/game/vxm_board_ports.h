// The board's addresses that routines write besides work RAM: the cell maps of the three
// tile layers and the port of the EEPROM lines. Named once, here, as work RAM and the ROM
// tables are in vxm_wram.h; a routine never writes one of them as a bare address.
#pragma once
#include <cstdint>

constexpr uint32_t LAYER0_MAP = 0x500000;   // layer 0: 32 rows of 128 bytes, a long a cell
constexpr uint32_t LAYER1_MAP = 0x600000;   // layer 1: the same
constexpr uint32_t TEXT_MAP = 0x704000;     // layer 2, the text layer: 64 rows of 256 bytes;
                                            // 0x700000 is the same storage
constexpr uint32_t EEPROM_PORT = 0xE00000;  // the EEPROM's lines and the coin lockout bits,
                                            // written from their copy w_eeprom_ctrl
