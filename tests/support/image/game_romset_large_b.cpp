// The program image's data of large object B's small kinds. See game_romset_large_b.h.
#include "support/image/game_romset_large_b.h"

#include <initializer_list>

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

// rc_large_b_carried_init: the plain carried object's part. Status 0x8003: active, not hittable,
// explosion type 3; attribute 0x3130.
void vxm_test_template_for_carried_init(uint8_t* rom) {
    part_entry(rom, CARRIED_TEMPLATE, 0x80033130, VXM_TEST_CARRIED_CODE, VXM_TEST_CARRIED_SPEED, VXM_TEST_CARRIED_DIR);
}

// rc_large_b_carried_offset_init: the offset carried object's part, explosion type 4.
void vxm_test_template_for_carried_offset_init(uint8_t* rom) {
    part_entry(rom, CARRIED_OFFSET_TEMPLATE, 0x80043132, VXM_TEST_CARRIED_OFFSET_CODE, VXM_TEST_CARRIED_OFFSET_SPEED,
               VXM_TEST_CARRIED_OFFSET_DIR);
}

// rc_large_b_decel_init: the first decelerating object's part; active, not yet a target.
void vxm_test_template_for_decel_init(uint8_t* rom) {
    part_entry(rom, DECEL_TEMPLATE, 0x80053134, VXM_TEST_DECEL_CODE, VXM_TEST_DECEL_SPEED, VXM_TEST_DECEL_DIR);
}

// rc_large_b_decel_update: the first decelerating object's 15 frames.
void vxm_test_frames_for_decel_update(uint8_t* rom) {
    frame_table(rom, DECEL_FRAMES, VXM_TEST_DECEL_FRAMES, VXM_TEST_DECEL_CODE);
}

// rc_large_b_decel_loop_init: the looping decelerating object's part.
void vxm_test_template_for_decel_loop_init(uint8_t* rom) {
    part_entry(rom, DECEL_LOOP_TEMPLATE, 0x80053136, VXM_TEST_DECEL_LOOP_CODE, VXM_TEST_DECEL_LOOP_SPEED,
               VXM_TEST_DECEL_LOOP_DIR);
}

// rc_large_b_decel_loop_update: the looping decelerating object's 14 frames.
void vxm_test_frames_for_decel_loop_update(uint8_t* rom) {
    frame_table(rom, DECEL_LOOP_FRAMES, VXM_TEST_DECEL_LOOP_FRAMES, VXM_TEST_DECEL_LOOP_CODE);
}

// rc_b_arm9_emit, rc_b_arm10_emit and rc_b_both_arms_pairs: the arm emitters' eight child offsets, each entry's
// words distinct from every other's.
void vxm_test_emitter_offsets_for_arm_emitters(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_poke16(rom, EMITTER_OFFSETS + 4 * i, (uint32_t)(VXM_TEST_EMITTER_DX + 0x40 * (int32_t)i) & 0xFFFF);
        vxm_test_poke16(rom, EMITTER_OFFSETS + 4 * i + 2, (uint32_t)(VXM_TEST_EMITTER_DY - 0x20 * (int32_t)i) & 0xFFFF);
    }
}

// ---- large object B -------------------------------------------------------------------

namespace {

constexpr uint32_t kBInit = 0x02E7D8, kBMain = 0x02EBF4;
constexpr uint32_t kObjMove = 0x05968A;                  // every phase handler
constexpr uint32_t kHandlers = 2;
// B's colours in scratch ROM: its start block and the two wreck blocks, 16 colours each,
// and the target block of the type-4 fade.
constexpr uint32_t kBColours = 0x0E7B00;
// Palette group 1, blocks 20-21: the start block and the blocks the wreck loads replace.
constexpr uint32_t kBBlock = 0x400 + 32 * 20;
// The template: parts 6, 7, 9, 10, 14, 15, 16 (hittable) and 19, 21 (work area) in the
// long form, the others short.
constexpr bool long_form(uint32_t n) {
    return n == 6 || n == 7 || n == 9 || n == 10 || n == 14 || n == 15 || n == 16 || n == 19 || n == 21;
}
constexpr uint32_t template_bytes() {
    uint32_t n = 0;
    for (uint32_t k = 0; k < 26; ++k) n += long_form(k) ? 28 : 16;
    return n;
}

void put_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size,
               std::initializer_list<uint32_t> longs) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    uint32_t off = 8;
    for (uint32_t l : longs) {
        vxm_test_poke32(rom, at + off, l);
        off += 4;
    }
}

}  // namespace

// rc_obj_task: B's ObjectTypeTable entry, 26 cells (count word 25).
void vxm_test_large_b_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_LARGE_B_KIND, kBInit, kBMain, 25);
}

// rc_large_b_init (through rc_part_setup): part n's code VXM_TEST_LARGE_B_CODE + n, 32 x 32
// pictures centred; the hittable parts with full hit points and a 48 x 48 box, parts 6
// and 7 with the y offsets of their kind-0x3E satellites (+0x0C00, -0x0C00) in +28. The
// work area (parts 19-21, bytes 608-703) arms every pattern request once: the twin fans
// after 30 frames (4 volleys), the spread after 90 (3 volleys), the aimed fan, the three
// arm emitters (part 9's arm: 4 burst pods; part 10's: burst pods by the count its cell
// holds; both arms: 2 pairs of kind 0x65), the retraction (it meets the emitters and
// ends in its first frame) and both launches of the kind-0x3D satellites.
void vxm_test_template_for_large_b_init(uint8_t* rom) {
    uint32_t at = LARGE_B_TEMPLATE;
    for (uint32_t n = 0; n < 26; ++n) {
        const uint32_t code = VXM_TEST_LARGE_B_CODE + n, attr = n == 4 || n == 5 ? 0x2130 : n == 17 || n == 18 ? 0x2F30 : 0x2430;
        if (n == 19) {
            // 612: 4 emissions of part 9's arm; 620: 3 spread volleys; 628: 4 twin-fan volleys.
            put_entry(rom, at, 0x80000000, 0x0400, 0x0000, {0x03000000, 0, 0x04000000, 0, 0});
        } else if (n == 20) {
            // Requests 642, 643 (+2, +3), 644, 645 (+4), 651 (+11), 652-655 (+12..+15).
            put_entry(rom, at, 0x00008080, 0x8080, 0x0080, {0x80808080, 0});
        } else if (n == 21) {
            // Delays 674 (30), 675 (0), 676 (0), 677 (90); selectors 691, 692 (burst pods);
            // 694: 2 pairs from both arms; 695: their byte.
            put_entry(rom, at, 0x80001E00, 0x005A, 0x0000, {0, 0x00000001, 0x01000200, 0, 0});
        } else if (long_form(n)) {
            const uint32_t y_offset = n == 6 ? 0x0C000000u : n == 7 ? 0xF4000000u : 0;
            put_entry(rom, at, 0x80000000 | attr, code, 0x0202, {0xFC00FC00, 0x06000600, 0x06000600, 0x7FFF0000, y_offset});
        } else {
            put_entry(rom, at, attr, code, 0x0202, {0xFC00FC00, 0});
        }
        at += long_form(n) ? 28 : 16;
    }
}

// rc_spawn_list_step_l: behind the template, two attached effects (type 3) as the
// vitality falls past 0x28000 and 0x10000.
void vxm_test_spawn_list_for_large_b_main(uint8_t* rom) {
    uint32_t at = LARGE_B_TEMPLATE + template_bytes();
    const uint32_t list[][3] = {{0x00028000, 3, 0x00000000}, {0x00010000, 3, 0x00000100}};
    for (const auto& e : list) {
        vxm_test_poke32(rom, at, e[0]);
        vxm_test_poke16(rom, at + 4, e[1]);
        vxm_test_poke32(rom, at + 6, e[2]);
        at += 10;
    }
    vxm_test_poke32(rom, at, 0xFFFFFFFF);
}

// rc_large_b_init and the destruction: the start palette (group 1 block 20, greens) and the two
// wreck palettes (blocks 20 and 21, reds and oranges); their colours in scratch ROM.
void vxm_test_palettes_for_large_b(uint8_t* rom) {
    const uint32_t loads[3] = {LARGE_B_PALETTE, LARGE_B_WRECK_PALETTE_A, LARGE_B_WRECK_PALETTE_B};
    for (uint32_t b = 0; b < 3; ++b) {
        vxm_test_poke32(rom, loads[b], 1u << 16 | (kBBlock + (b == 2 ? 32 : 0)));
        vxm_test_poke32(rom, loads[b] + 4, kBColours + 32 * b);
        for (uint32_t i = 0; i < 16; ++i) {
            const uint32_t c = i * 2;
            vxm_test_poke16(rom, kBColours + 32 * b + 2 * i, b == 0 ? c << 5 : b == 1 ? c : c | (c / 2) << 5);
        }
    }
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, kBColours + 96 + 2 * i, 0x7FFF);
}

// The destruction's fades: type 4 toward a white block over block 20 (every second pass)
// and type 0x14, in from white, over blocks 20 and 21 from the wreck colours.
void vxm_test_fades_for_large_b_destruction(uint8_t* rom) {
    vxm_test_poke16(rom, LARGE_B_FADE, 2);
    vxm_test_poke32(rom, LARGE_B_FADE + 2, 1u << 16 | kBBlock);
    vxm_test_poke32(rom, LARGE_B_FADE + 6, kBColours + 96);
    vxm_test_poke16(rom, LARGE_B_FADE_BURST, 1);
    vxm_test_poke32(rom, LARGE_B_FADE_BURST + 2, 2u << 16 | kBBlock);
    vxm_test_poke32(rom, LARGE_B_FADE_BURST + 6, kBColours + 32);
}

// rc_large_b_main: the first phase at VXM_TEST_LARGE_B_SPEED with handler 0, a second one at
// speed 1 with handler 1 (never reached: no handler ends a phase), then the end mark.
void vxm_test_phases_for_large_b_main(uint8_t* rom) {
    vxm_test_poke32(rom, LARGE_B_PHASES, VXM_TEST_LARGE_B_SPEED << 24 | 0x00 << 16);
    vxm_test_poke32(rom, LARGE_B_PHASES + 4, 0);
    vxm_test_poke32(rom, LARGE_B_PHASES + 8, 0x01010000);
    vxm_test_poke32(rom, LARGE_B_PHASES + 12, 0);
    vxm_test_poke32(rom, LARGE_B_PHASES + 16, 0x80000000);
}

// rc_large_b_main: the phase handlers, all rc_obj_move: part 0 drifts by its speed and
// direction (an image choice; the game's handlers are its own).
void vxm_test_handlers_for_large_b_main(uint8_t* rom) {
    for (uint32_t i = 0; i < kHandlers; ++i) vxm_test_poke32(rom, LARGE_B_HANDLERS + 4 * i, kObjMove);
}

// rc_large_b_debris_start: the 41 debris entries. The debris start names kind 0x4B, which the image
// gives the drifting explosion object (its entry is the spiral-volley enemy's writer's),
// whose fields the blocks fill: each a drifting explosion of type 5 at speed 8-24 with a
// direction add of 13 i, attribute 0x30, no bonus or fragments, a slight pull toward
// high y every fourth frame and a start delay of i AND 3. (B's bursts start kind 5, the
// image's fixed explosion object.)
void vxm_test_debris_for_large_b_destruction(uint8_t* rom) {
    for (uint32_t i = 0; i < 41; ++i) {
        const uint32_t at = LARGE_B_DEBRIS_FIVE + 18 * i;
        vxm_test_poke8(rom, at, 8 + 4 * (i % 5));
        vxm_test_poke8(rom, at + 1, (13 * i) & 0xFF);
        vxm_test_poke32(rom, at + 2, 0x30000000);
        vxm_test_poke16(rom, at + 6, 0);
        vxm_test_poke16(rom, at + 8, 0);
        vxm_test_poke16(rom, at + 10, 0x0003);
        vxm_test_poke16(rom, at + 12, 0);
        vxm_test_poke16(rom, at + 14, 0xFFF8);
        vxm_test_poke16(rom, at + 16, 0x0500 | (i & 3));
    }
}

// rc_large_b_main's destruction: drawn whole with one fade and debris from parts 13 and 12;
// 60 frames on, the halves spread with debris from all three anchors and part 13's burst
// (which takes that half and its debris off); 60 on, part 12's burst (the halves and the
// spread go with it, part 13's debris stays); 60 on, the body alone with the wipe, whose
// end brings the big burst (the body goes) and the final countdown; the end mark.
void vxm_test_script_for_large_b_destruction(uint8_t* rom) {
    const uint16_t script[] = {0, 0x9C05, 60, 0x7C3F, 60, 0x7C43, 60, 0x0500, 0xFFFF};
    for (uint32_t i = 0; i < sizeof script / 2; ++i) vxm_test_poke16(rom, LARGE_B_SCRIPT + 2 * i, script[i]);
}

void vxm_test_sprites_for_large_b(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, VXM_TEST_LARGE_B_CODE, VXM_TEST_LARGE_B_CODE + 26 + 3);
    vxm_test_framed_sprites(set, 0x6539, 0x6539 + 18 + 4);
    vxm_test_framed_sprites(set, VXM_TEST_CARRIED_CODE, VXM_TEST_CARRIED_OFFSET_CODE + 4);
    vxm_test_framed_sprites(set, VXM_TEST_DECEL_CODE, VXM_TEST_DECEL_CODE + VXM_TEST_DECEL_FRAMES + 3);
    vxm_test_framed_sprites(set, VXM_TEST_DECEL_LOOP_CODE, VXM_TEST_DECEL_LOOP_CODE + VXM_TEST_DECEL_LOOP_FRAMES + 3);
}
