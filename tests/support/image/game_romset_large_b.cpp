// The program image's data of large object B's small kinds. See game_romset_large_b.h.
#include "support/image/game_romset_large_b.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// One long-form part template entry (28 bytes): status and attribute, code, size, display
// offsets, a hit box, hit points with speed and direction, and the long +28.
void part_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t speed, uint32_t dir) {
    vxm_test_poke32(rom, at + 0, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);                  // +12 display offsets
    vxm_test_poke32(rom, at + 12, 0xFE00FE00);                 // +16 hit box
    vxm_test_poke32(rom, at + 16, 0x04000400);                 // +20
    vxm_test_poke32(rom, at + 20, 0x00100000 | speed << 8 | dir);   // +24 hit points, +26 speed, +27 direction
    vxm_test_poke32(rom, at + 24, 0);                          // +28 0: carried, +30, +31
}

void frame_table(uint8_t* rom, uint32_t at, uint32_t entries, uint32_t code) {
    for (uint32_t i = 0; i < entries; ++i) {
        vxm_test_poke16(rom, at + 8 * i, code + i);
        vxm_test_poke16(rom, at + 8 * i + 2, 0x0202 + i);
        vxm_test_poke32(rom, at + 8 * i + 4, (0xFC00 + 0x10 * i) << 16 | (0xFD00 + 0x10 * i));
    }
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries of the two carried objects and the two
// decelerating objects, one part each.
void vxm_test_satellite_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_CARRIED_KIND, 0x030938, 0x030970, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_CARRIED_OFFSET_KIND, 0x030A0A, 0x030B3E, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_DECEL_KIND, 0x030BFA, 0x030C26, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_DECEL_LOOP_KIND, 0x030D90, 0x030DB6, 0);
}

// rc_030938: the plain carried object's part. Status 0x8003: active, not hittable,
// explosion type 3; attribute 0x3130.
void vxm_test_template_for_carried_init(uint8_t* rom) {
    part_entry(rom, CARRIED_TEMPLATE, 0x80033130, VXM_TEST_CARRIED_CODE, VXM_TEST_CARRIED_SPEED, VXM_TEST_CARRIED_DIR);
}

// rc_030a0a: the offset carried object's part, explosion type 4.
void vxm_test_template_for_carried_offset_init(uint8_t* rom) {
    part_entry(rom, CARRIED_OFFSET_TEMPLATE, 0x80043132, VXM_TEST_CARRIED_OFFSET_CODE, VXM_TEST_CARRIED_OFFSET_SPEED,
               VXM_TEST_CARRIED_OFFSET_DIR);
}

// rc_030bfa: the first decelerating object's part; active, not yet a target.
void vxm_test_template_for_decel_init(uint8_t* rom) {
    part_entry(rom, DECEL_TEMPLATE, 0x80053134, VXM_TEST_DECEL_CODE, VXM_TEST_DECEL_SPEED, VXM_TEST_DECEL_DIR);
}

// rc_030c26: the first decelerating object's 15 frames.
void vxm_test_frames_for_decel_update(uint8_t* rom) {
    frame_table(rom, DECEL_FRAMES, VXM_TEST_DECEL_FRAMES, VXM_TEST_DECEL_CODE);
}

// rc_030d90: the looping decelerating object's part.
void vxm_test_template_for_decel_loop_init(uint8_t* rom) {
    part_entry(rom, DECEL_LOOP_TEMPLATE, 0x80053136, VXM_TEST_DECEL_LOOP_CODE, VXM_TEST_DECEL_LOOP_SPEED,
               VXM_TEST_DECEL_LOOP_DIR);
}

// rc_030db6: the looping decelerating object's 14 frames.
void vxm_test_frames_for_decel_loop_update(uint8_t* rom) {
    frame_table(rom, DECEL_LOOP_FRAMES, VXM_TEST_DECEL_LOOP_FRAMES, VXM_TEST_DECEL_LOOP_CODE);
}

// rc_02ffdc, rc_03019a and rc_030340: the arm emitters' eight child offsets, each entry's
// words distinct from every other's.
void vxm_test_emitter_offsets_for_arm_emitters(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_poke16(rom, EMITTER_OFFSETS + 4 * i, (uint32_t)(VXM_TEST_EMITTER_DX + 0x40 * (int32_t)i) & 0xFFFF);
        vxm_test_poke16(rom, EMITTER_OFFSETS + 4 * i + 2, (uint32_t)(VXM_TEST_EMITTER_DY - 0x20 * (int32_t)i) & 0xFFFF);
    }
}
