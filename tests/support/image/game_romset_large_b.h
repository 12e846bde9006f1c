// The program image's data of large object B: its kind, its template with the pattern
// requests in its work area and the scheduled-spawn list behind it, its palettes and fade
// sources, its movement phases, the debris of its destruction and the script that runs
// it; and of its small kinds: the carried objects that ride on its parts and the
// decelerating objects they leave behind.
#pragma once

#include <cstdint>

// The carried objects' kinds, which large object B starts with their blocks, and the
// decelerating objects' kinds, which the carried objects start. Which of the two
// decelerating types each of these kinds runs is the image's choice: 0x2B, the plain
// carried object's follow-up, runs the first type, 0x2A, the offset one's, the looping
// type.
constexpr uint32_t VXM_TEST_CARRIED_KIND = 0x3D, VXM_TEST_CARRIED_OFFSET_KIND = 0x3E;
constexpr uint32_t VXM_TEST_DECEL_KIND = 0x2B;
constexpr uint32_t VXM_TEST_DECEL_LOOP_KIND = 0x2A;

// The image's choices for the parts: the carried objects' sprite codes, speeds and
// directions, and the decelerating objects' start speeds and directions. Frame table entry
// i of the first type holds code VXM_TEST_DECEL_CODE + i, size 0x0202 + i and offsets
// (0xFC00 + 0x10 i, 0xFD00 + 0x10 i); the looping type's entries the same from its own code.
constexpr uint32_t VXM_TEST_CARRIED_CODE = 0x7300, VXM_TEST_CARRIED_OFFSET_CODE = 0x7304;
constexpr uint32_t VXM_TEST_CARRIED_SPEED = 6, VXM_TEST_CARRIED_DIR = 40;
constexpr uint32_t VXM_TEST_CARRIED_OFFSET_SPEED = 5, VXM_TEST_CARRIED_OFFSET_DIR = 24;
constexpr uint32_t VXM_TEST_DECEL_CODE = 0x7320, VXM_TEST_DECEL_LOOP_CODE = 0x7340;
constexpr uint32_t VXM_TEST_DECEL_SPEED = 5, VXM_TEST_DECEL_DIR = 8;
constexpr uint32_t VXM_TEST_DECEL_LOOP_SPEED = 3, VXM_TEST_DECEL_LOOP_DIR = 56;
constexpr uint32_t VXM_TEST_DECEL_FRAMES = 15, VXM_TEST_DECEL_LOOP_FRAMES = 14;

void vxm_test_satellite_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_carried_init(uint8_t* rom);
void vxm_test_template_for_carried_offset_init(uint8_t* rom);
void vxm_test_template_for_decel_init(uint8_t* rom);
void vxm_test_frames_for_decel_update(uint8_t* rom);
void vxm_test_template_for_decel_loop_init(uint8_t* rom);
void vxm_test_frames_for_decel_loop_update(uint8_t* rom);

// Large object B's arm emitters: entry i of the offset table is (VXM_TEST_EMITTER_DX + 0x40 i,
// VXM_TEST_EMITTER_DY - 0x20 i). The children's kinds 0x4F, 0x64 and 0x65 belong to other
// routines of the image.
constexpr int32_t VXM_TEST_EMITTER_DX = -0x0180, VXM_TEST_EMITTER_DY = 0x0100;
void vxm_test_emitter_offsets_for_arm_emitters(uint8_t* rom);

// Large object B's kind (the image's choice) and its parts' sprite codes: part n shows
// VXM_TEST_LARGE_B_CODE + n (parts 2 and 3 the opening codes from 0x6539).
constexpr uint32_t VXM_TEST_LARGE_B_KIND = 0x85;
constexpr uint32_t VXM_TEST_LARGE_B_CODE = 0x7400;
// The speed of B's first movement phase, which no handler ends: it drifts along direction
// 32 (toward low x) at this speed for the whole fight.
constexpr uint32_t VXM_TEST_LARGE_B_SPEED = 8;
void vxm_test_large_b_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_large_b_init(uint8_t* rom);
void vxm_test_spawn_list_for_large_b_main(uint8_t* rom);
void vxm_test_palettes_for_large_b(uint8_t* rom);
void vxm_test_fades_for_large_b_destruction(uint8_t* rom);
void vxm_test_phases_for_large_b_main(uint8_t* rom);
void vxm_test_handlers_for_large_b_main(uint8_t* rom);
void vxm_test_debris_for_large_b_destruction(uint8_t* rom);
void vxm_test_script_for_large_b_destruction(uint8_t* rom);
// The pictures of B's parts, of its opening parts' codes, of the carried objects and of
// the decelerating objects' frames: framed squares (vxm_test_framed_sprites).
struct VxmTestRomset;
void vxm_test_sprites_for_large_b(VxmTestRomset* set);
