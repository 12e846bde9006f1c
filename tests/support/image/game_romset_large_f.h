// Large object F's rear tables on the program image (game_romset_large_f.cpp): record 8's
// and record 11's codes, record 11's three direction sweeps and the wings' frames.
#pragma once
#include <cstdint>

constexpr uint32_t VXM_TEST_LARGE_F_REAR_CODE = 0x73B0, VXM_TEST_LARGE_F_GUN_CODE = 0x73C0;
// Byte i of sweep table k (0-2): distinct in each table and between them.
inline uint8_t vxm_test_large_f_sweep(uint32_t k, uint32_t i) { return (uint8_t)(0x40 * k + 3 * i + 1); }
// Word j (0-16) of frame f of wing w (0, 1): every word its own.
inline uint16_t vxm_test_large_f_wing_word(uint32_t w, uint32_t f, uint32_t j) {
    return (uint16_t)(0x7400 + 0x100 * w + 0x20 * f + j);
}
void vxm_test_rear_tables_for_large_f_main(uint8_t* rom);
