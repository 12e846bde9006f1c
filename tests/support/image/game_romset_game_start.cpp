// The program image's data of a game start: the object that the start screen launches
// beside the player and play tasks, and the starting lives of the game-start state. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

void vxm_test_put_object_kind(uint8_t* rom, uint32_t kind, uint32_t init, uint32_t update, uint32_t count_word) {
    vxm_test_poke16(rom, init - 2, count_word);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kind, init - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kind + 4, update);
}

void vxm_test_put_long_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size,
                             const uint32_t (&rest)[5]) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    for (uint32_t i = 0; i < 5; ++i) vxm_test_poke32(rom, at + 8 + 4 * i, rest[i]);
}

// rc_obj_task: the ObjectTypeTable entry of the kind that rc_flow4_start_screen starts in
// slot group 7. Which type a game start launches is the ROM set's choice; this image
// gives it the generic end as its init, so the object takes its cell, ends on its first
// run and leaves the start's other tasks alone. In this image nothing else lies in the
// two bytes in front of the end.
void vxm_test_start_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_START_KIND, VXM_TEST_OBJ_TASK_END, VXM_TEST_OBJ_TASK_END, 0);
}

// rc_start_lives_get: the starting lives by option word bits 4-5, in the order the
// settings screen names them (3, 2, 4, 5).
void vxm_test_lives_for_start_lives_get(uint8_t* rom) {
    const uint32_t lives[4] = {3, 2, 4, 5};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, START_LIVES_TABLE + 2 * i, lives[i]);
}

// rc_extend_init_p1 / rc_extend_init_p2 and rc_extend_next: the first extend by option
// bits 2-3 (200000, 300000, 500000 points, none), then one more at 500000 more and from
// then on one every 700000.
void vxm_test_extend_tables_for_extend_init(uint8_t* rom) {
    const uint32_t first[4] = {0x00200000, 0x00300000, 0x00500000, 0x0000FFFF};
    const uint32_t steps[4] = {0x00500000, 0x0000FFFF, 0x0000FFFF, 0x80700000};
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_poke32(rom, EXTEND_FIRST_TABLE + 4 * i, first[i]);
        vxm_test_poke32(rom, EXTEND_STEP_TABLE + 4 * i, steps[i]);
    }
}

// rc_sprite_script_sequence, the game over's closing figure: at speed 16 it moves up the
// screen for 60 frames, stands running the frame table from its last entry to its
// first, three frames each (loading the first ends the stand 50 frames in, within its
// 64), then at speed 24 (which starts the fade, from this source: at once, 16 blocks
// from byte 0 of the default sprite colours) moves on for 40 frames, and the script
// ends. The 17 entries show the upper half's codes 0x0600-0x0610.
void vxm_test_script_for_sprite_script_sequence(uint8_t* rom) {
    vxm_test_poke_bytes(rom, SEQUENCE_SCRIPT, {0x80, 16, 0x00, 60, 0x40, 64, 0x80, 24, 0x00, 40, 0x00, 0x00});
    for (uint32_t k = 0; k < 17; ++k) vxm_test_poke32(rom, SEQUENCE_FRAMES + 4 * k, 2u << 16 | (0x0600 + k));
    vxm_test_poke16(rom, SEQUENCE_FADE_SOURCE, 0);
    vxm_test_poke32(rom, SEQUENCE_FADE_SOURCE + 2, 0x00100000);
    vxm_test_poke32(rom, SEQUENCE_FADE_SOURCE + 6, DEFAULT_PALETTE_BLOCKS);
}
