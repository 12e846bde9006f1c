// The program image's data of large objects C and D. See game_romset_large_cd.h.
#include "support/image/game_romset_large_cd.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_032d14: the escort's four cells, all drawn through staging list A (attribute bits
// 4-5 = 1) when they explode. Body: not yet hit-tested, explosion type 1, its hit counter
// full, the fly-out speed and direction. Launcher: hidden (code 0), its countdowns, start
// index and the ring's attribute, first code and size. Turret: its direction, fire
// countdown and reload. Work cell: the vitality long at +22 (the low word of +20, the
// high word of +24).
void vxm_test_template_for_escort_init(uint8_t* rom) {
    const uint32_t at = ESCORT_TEMPLATE;
    vxm_test_put_long_entry(rom, at + 0, 0x80012210, VXM_TEST_ESCORT_BODY_CODE, 0x0303,
                            {0xF400F400, 0, 0, 0x7FFF0000 | VXM_TEST_ESCORT_FLY_SPEED << 8 | VXM_TEST_ESCORT_FLY_DIR,
                             0x00002200});
    vxm_test_put_long_entry(rom, at + 28, 0x80022F10, 0, 0x0102,
                            {0xF400FC00, 0x01000000 | VXM_TEST_ESCORT_FIRE_COUNT << 8, VXM_TEST_ESCORT_LAUNCHER_INDEX,
                             VXM_TEST_ESCORT_RING_ATTR, 0x64A30000 | VXM_TEST_ESCORT_RING_SIZE});
    vxm_test_put_long_entry(rom, at + 56, 0x80032210, 0x824D, 0x0101,
                            {0xF800F800, 0x00080000, 0, VXM_TEST_ESCORT_TURRET_DIR,
                             VXM_TEST_ESCORT_TURRET_COUNT << 24 | VXM_TEST_ESCORT_TURRET_RELOAD << 16});
    vxm_test_put_long_entry(rom, at + 84, 0x80000000, 0, 0,
                            {0, 0, VXM_TEST_ESCORT_VITALITY >> 16, VXM_TEST_ESCORT_VITALITY << 16, 0});
}

// rc_032e10: the ring's sixteen offset pairs.
void vxm_test_ring_offsets_for_escort_frame(uint8_t* rom) {
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_poke16(rom, ESCORT_RING_OFFSETS + 4 * i, (uint16_t)vxm_test_escort_ring_dx(i));
        vxm_test_poke16(rom, ESCORT_RING_OFFSETS + 4 * i + 2, (uint16_t)vxm_test_escort_ring_dy(i));
    }
}

// rc_032e10: the launcher's code table.
void vxm_test_launcher_codes_for_escort_frame(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, ESCORT_LAUNCHER_CODES + 2 * i, VXM_TEST_ESCORT_LAUNCHER_CODES[i]);
}

// rc_031982: large object C's thirteen cells, long entries each (the image's choice of
// codes, 0x6800 + 0x10 x part, and sizes): parts 0-4 in bank 0x22, 5-10 in 0x2F, the
// launcher in 0x21, all drawn through staging list A; part 0, the anchor, has no code;
// part 12 holds history only. Behind them the scheduled-spawn list, empty: its end mark.
void vxm_test_template_for_large_c_init(uint8_t* rom) {
    for (uint32_t i = 0; i < VXM_TEST_LARGE_C_CELLS; ++i) {
        const uint32_t bank = i <= 4 ? 0x22 : i <= 10 ? 0x2F : 0x21;
        const uint32_t code = i == 0 || i == 12 ? 0 : 0x6800 + 0x10 * i;
        vxm_test_put_long_entry(rom, LARGE_C_TEMPLATE + 28 * i, 0x80010010 | bank << 8, code, i == 12 ? 0 : 0x0404,
                                {0xF000F000, 0, 0, 0, 0});
    }
    vxm_test_poke32(rom, LARGE_C_TEMPLATE + 28 * VXM_TEST_LARGE_C_CELLS, 0xFFFFFFFF);
}
