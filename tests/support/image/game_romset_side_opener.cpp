// The program image's tables of the seven-part ground enemy with opening side parts (the
// fourth ground group): its kind and the copy's kind 0x9E, templates and spawn list, the
// wreck's explosion entry and the fourteen firing points. See game_romset.h. The first
// kind is the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x01978A, kUpdate = 0x01985C;

// A part entry at `at`: the status and attribute long, `code` 32 x 32 centred, the long
// form's hit box (left, right, top, bottom) and its +24 long. Returns the next entry.
uint32_t entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint32_t box_lr, uint32_t hp_long,
               uint32_t at16, uint32_t at20, uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    at += 12;
    if (status_attr & 0x80000000u) {
        vxm_test_poke32(rom, at, at16 ? at16 : box_lr);
        vxm_test_poke32(rom, at + 4, at20 ? at20 : 0x04000400);
        vxm_test_poke32(rom, at + 8, hp_long);
        at += 12;
    }
    vxm_test_poke32(rom, at, last);
    return at + 4;
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries of the image's kind and of kind 0x9E, the
// copy that a kill starts, both this type (seven parts: the count word 6).
void vxm_test_side_opener_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SIDE_OPENER_KIND, kInit, kUpdate, 6);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_SIDE_OPENER_COPY_KIND, kInit - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_SIDE_OPENER_COPY_KIND + 4, kUpdate);
}

// rc_side_opener_init (through rc_part_setup): the hull, hittable, with 0x0500 hit points and a
// 64 x 32 box, whose explosion ends the task; two side parts on the tread frames; the
// upper group's four parts, whose explosions hold their last frame: part 3 (not
// hittable) with the firing state (first shot at once, then every 6 frames, two bursts a
// run, idle 0x60 frames and then 0x80 between cycles, no closing), parts 4 and 6
// hittable with their damage words at 0x7FFF. Behind them the spawn list: one attached
// effect (type 2, cycling while its parent lives) on part 3 when the hull falls to 0x0200.
void vxm_test_template_for_side_opener_init(uint8_t* rom) {
    uint32_t at = SIDE_OPENER_TEMPLATE;
    at = entry(rom, at, 0xA0602D00, 0x9640, 0x08000800, 0x05000000, 0, 0, 0);
    at = entry(rom, at, 0x00402600, 0x6000, 0, 0, 0, 0, 0);
    at = entry(rom, at, 0x00402600, 0x6000, 0, 0, 0, 0, 0);
    at = entry(rom, at, 0x80502F00, 0x9644, 0, 0, 0x00060000, 0x02020000, 0x60801000);
    at = entry(rom, at, 0xA0502D00, 0x9648, 0x04000400, 0x7FFF0000, 0, 0, 0);
    at = entry(rom, at, 0x00502F00, 0x9644, 0, 0, 0, 0, 0);
    at = entry(rom, at, 0xA0502D00, 0x9648, 0x04000400, 0x7FFF0000, 0, 0, 0);
    vxm_test_poke16(rom, at, 0x0200);                    // the hit points it waits for
    vxm_test_poke16(rom, at + 2, 0x0002);                // the cycling attached effect
    vxm_test_poke16(rom, at + 4, 96);                    // on part 3
    vxm_test_poke32(rom, at + 6, 0);
    vxm_test_poke16(rom, at + 10, 0x8000);
}

// rc_side_opener_update's wreck: the hull's explosion after a delay of 2 frames, standing (no speed),
// 4 pixels lower.
void vxm_test_blast_for_side_opener_wreck(uint8_t* rom) {
    vxm_test_poke16(rom, SIDE_OPENER_WRECK_BLAST, 2);
    vxm_test_poke16(rom, SIDE_OPENER_WRECK_BLAST + 2, 0);
    vxm_test_poke32(rom, SIDE_OPENER_WRECK_BLAST + 4, 0x00000100);
}

// rc_side_opener_update's bursts: fourteen firing points around the hull, seven on the side of
// lower y, then seven on the side of higher y, the x offsets from -12 to +12 pixels.
void vxm_test_points_for_side_opener_bursts(uint8_t* rom) {
    static const int16_t ys[4] = {-0x0400, -0x0200, 0x0200, 0x0400};
    static const int16_t xs[7] = {-0x0300, -0x0200, -0x0100, 0, 0x0100, 0x0200, 0x0300};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, SIDE_OPENER_POINT_Y + 2 * i, (uint16_t)ys[i]);
    for (uint32_t i = 0; i < 7; ++i) vxm_test_poke16(rom, SIDE_OPENER_POINT_X + 2 * i, (uint16_t)xs[i]);
    for (uint32_t p = 0; p < 14; ++p) {
        const uint32_t x = 2 * (p % 7), y = 2 * (p < 7 ? (p & 1) : 2 + (p & 1));
        vxm_test_poke32(rom, SIDE_OPENER_POINTS + 4 * p, x << 16 | y);
    }
}
