// The cancel object's animation frames in the synthetic program image: a 16-byte frame
// (code, size, offsets, two zero longs) or an 8-byte one (code, size, offsets).
#pragma once
#include <cstdint>

#include "support/program_rom.h"

inline void vxm_test_put_frame8(uint8_t* rom, uint32_t at, uint32_t code, uint32_t size, uint32_t offsets) {
    vxm_test_poke16(rom, at, code);
    vxm_test_poke16(rom, at + 2, size);
    vxm_test_poke32(rom, at + 4, offsets);
}

inline void vxm_test_put_frame16(uint8_t* rom, uint32_t at, uint32_t code, uint32_t size, uint32_t offsets) {
    vxm_test_put_frame8(rom, at, code, size, offsets);
    vxm_test_poke32(rom, at + 8, 0);
    vxm_test_poke32(rom, at + 12, 0);
}
