// The program image's data of large objects C and D (game_romset_large_cd.cpp):
// vxm_test_game_program() calls these. The escorts (large object D) come into the game
// with large object C, whose init starts them as kind 0x69.
#pragma once
#include <cstdint>

struct VxmTestRomset;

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

// Large object C's kind (the image's choice), its cells and the escorts' kind, which C's
// init names.
constexpr uint32_t VXM_TEST_LARGE_C_KIND = 0x8E;
constexpr uint32_t VXM_TEST_LARGE_C_CELLS = 13;
constexpr uint32_t VXM_TEST_ESCORT_KIND = 0x69;
// The kind C's launcher starts beside its shells; the image gives it the fixed explosion
// object of kind 5.
constexpr uint32_t VXM_TEST_LAUNCH_BLAST_KIND = 0x1B;
// The image's choices for C's cells: the part codes (each 16 x 16) and what the template
// puts into the counters of the mouth, the guns and the launcher.
constexpr uint32_t VXM_TEST_LARGE_C_CODE = 0x6720;            // part n's code + n, but 5, 9-11
constexpr uint32_t VXM_TEST_LARGE_C_MOUTH_COUNT = 200;        // part 0 +28: the first volley
constexpr uint32_t VXM_TEST_LARGE_C_ANIM_RELOAD = 5;          // part 5 +17
constexpr uint32_t VXM_TEST_LARGE_C_MOUTH_RELOAD = 3;         // part 5 +19
constexpr uint32_t VXM_TEST_LARGE_C_RING_COUNT = 2;           // part 5 +24
constexpr uint32_t VXM_TEST_LARGE_C_GUN_COUNT = 40;           // parts 9, 10 +16 (part 10 4 more)
constexpr uint32_t VXM_TEST_LARGE_C_GUN_REST = 60;            // parts 9, 10 +17
constexpr uint32_t VXM_TEST_LARGE_C_SWEEP = 0x20;             // parts 9, 10 +26, +27
constexpr uint32_t VXM_TEST_LARGE_C_SWEEP2 = 0xE0;            // parts 9, 10 +28, +29
constexpr uint32_t VXM_TEST_LARGE_C_LAUNCH_DELAY = 30;        // part 11 +23
constexpr uint32_t VXM_TEST_LARGE_C_LAUNCH_STEP = 2;          // part 11 +30
// The gun tables: the three muzzle offsets (x, y), the sweep turns (word i at byte 2i,
// i = 0-25; byte 52 is the first ring word's high half), the ring's bullet words and
// the shots of each pattern, plain and extra.
constexpr uint32_t VXM_TEST_LARGE_C_MUZZLES[3] = {0x00000000, 0xFE000300, 0xFE00FD00};
constexpr int16_t vxm_test_large_c_sweep_turn(uint32_t i) { return (int16_t)(2 * (int)i - 24); }
constexpr uint32_t VXM_TEST_LARGE_C_RING_BULLETS[3] = {0x00000001, 0x00020002, 0xFFFE0003};
constexpr uint8_t VXM_TEST_LARGE_C_SHOTS[4] = {6, 20, 4, 4};
constexpr uint8_t VXM_TEST_LARGE_C_EXTRA_SHOTS[4] = {2, 4, 1, 1};
// The palette: steps k = 0-6 fade bank 0x22 toward grey k + 1 (as a colour word); the
// final fade brings in the fight colours from white; the fight colours fill banks 0x21,
// 0x22 and 0x2F; the destruction fades bank 0x22 toward its burnt colours.
constexpr uint16_t vxm_test_large_c_step_grey(uint32_t k) { return (uint16_t)(0x0842 * (3 * k + 3)); }
constexpr uint32_t VXM_TEST_LARGE_C_BANK_RANGE = 0x00010440;  // one block: group 1, block 2
constexpr uint32_t VXM_TEST_LARGE_C_COLOURS_A = 0x00020420;   // two blocks from group 1, block 1
constexpr uint32_t VXM_TEST_LARGE_C_COLOURS_B = 0x000105E0;   // group 1, block 15
constexpr uint32_t VXM_TEST_LARGE_C_BURNT = 0x033E5C;         // the destruction's target block

void vxm_test_template_for_escort_init(uint8_t* rom);
void vxm_test_ring_offsets_for_escort_frame(uint8_t* rom);
void vxm_test_launcher_codes_for_escort_frame(uint8_t* rom);
void vxm_test_template_for_large_c_init(uint8_t* rom);
void vxm_test_large_c_kind_for_obj_task(uint8_t* rom);
void vxm_test_escort_kind_for_obj_task(uint8_t* rom);
void vxm_test_launch_blast_kind_for_obj_task(uint8_t* rom);
void vxm_test_muzzles_for_large_c_guns(uint8_t* rom);
void vxm_test_sweep_turns_for_large_c_guns(uint8_t* rom);
void vxm_test_ring_bullets_for_large_c_ring(uint8_t* rom);
void vxm_test_shots_for_large_c_pattern_change(uint8_t* rom);
void vxm_test_extra_shots_for_large_c_pattern_change(uint8_t* rom);
void vxm_test_palette_steps_for_large_c_frame(uint8_t* rom);
void vxm_test_final_fade_for_large_c_frame(uint8_t* rom);
void vxm_test_fight_colours_a_for_large_c_frame(uint8_t* rom);
void vxm_test_fight_colours_b_for_large_c_frame(uint8_t* rom);
void vxm_test_end_fade_for_large_c_destruction(uint8_t* rom);
void vxm_test_burnt_colours_for_large_c_destruction(uint8_t* rom);
void vxm_test_sprites_for_large_c(VxmTestRomset* set);
