// The program image's data of large objects C and D (game_romset_large_cd.cpp):
// vxm_test_game_program() calls these. The escorts (large object D) come into the game
// with large object C, whose init starts them as kind 0x69; the image already gives that
// kind to the group-2 gun of VXM_TEST_TURRET3_KIND, so the escorts' kind entry is not
// written here and the tests put it into their own ROM.
#pragma once
#include <cstdint>

// The image's choices for the escort's cells.
constexpr uint32_t VXM_TEST_ESCORT_VITALITY = 0x3000;       // cell 3 +22, a long
constexpr uint32_t VXM_TEST_ESCORT_BODY_CODE = 0x6700;
constexpr uint32_t VXM_TEST_ESCORT_FLY_SPEED = 0x40;        // counts down by 8 to 8
constexpr uint32_t VXM_TEST_ESCORT_FLY_DIR = 0x40;
constexpr uint32_t VXM_TEST_ESCORT_LAUNCHER_INDEX = 10;     // the launcher's start index
constexpr uint32_t VXM_TEST_ESCORT_FIRE_COUNT = 0x10;       // the launcher's first countdown
constexpr uint32_t VXM_TEST_ESCORT_RING_ATTR = 0x2E10;
constexpr uint32_t VXM_TEST_ESCORT_RING_SIZE = 0x0101;
constexpr uint32_t VXM_TEST_ESCORT_TURRET_DIR = 0x20;
constexpr uint32_t VXM_TEST_ESCORT_TURRET_COUNT = 0x20;     // the turret's first countdown
constexpr uint32_t VXM_TEST_ESCORT_TURRET_RELOAD = 0x18;
// The launcher's codes by byte offset: from the start index down to the open code, and
// up through 0x67D6 to the hidden code 0.
constexpr uint16_t VXM_TEST_ESCORT_LAUNCHER_CODES[8] = {0x67DC, 0x67DA, 0x67D8, 0x67D6, 0x67D4, 0x67D2, 0, 0};
// The ring's offset pair i (dx, dy) from the body.
constexpr int16_t vxm_test_escort_ring_dx(uint32_t i) { return (int16_t)(0x0110 * (int)i - 0x0800); }
constexpr int16_t vxm_test_escort_ring_dy(uint32_t i) { return (int16_t)(0x0600 - 0x0090 * (int)i); }

// Large object C's cells.
constexpr uint32_t VXM_TEST_LARGE_C_CELLS = 13;

void vxm_test_template_for_escort_init(uint8_t* rom);
void vxm_test_ring_offsets_for_escort_frame(uint8_t* rom);
void vxm_test_launcher_codes_for_escort_frame(uint8_t* rom);
void vxm_test_template_for_large_c_init(uint8_t* rom);
