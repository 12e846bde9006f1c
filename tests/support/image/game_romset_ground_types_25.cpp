// The program image's tables of the third enemy group's ground types: their kinds,
// templates with the spawn lists behind them, and the tables their updates read. See
// game_romset.h. The kinds are the image's choice.
#include <cmath>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kGunnerInit = 0x017B9E, kGunnerUpdate = 0x017C4A;

// A long part entry at `at`: `status_attr`, `code` 32 x 32 centred, a hit box of 32 x
// 32, `hp_speed_dir` and the long +28 `last`. Returns the next entry's address.
uint32_t long_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint32_t hp_speed_dir,
                    uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, hp_speed_dir);
    vxm_test_poke32(rom, at + 24, last);
    return at + 28;
}

}  // namespace

// rc_obj_task: the twin-hatch gunner's ObjectTypeTable entry (one part).
void vxm_test_hatch_gunner_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_HATCH_GUNNER_KIND, kGunnerInit, kGunnerUpdate, 0);
}

// rc_twin_hatch_gunner_init (through rc_part_setup): the hittable body in colour 0x2C (also its normal
// colour byte +30) with 0x0300 hit points; an empty spawn list behind it.
void vxm_test_template_for_hatch_gunner_init(uint8_t* rom) {
    const uint32_t at = long_entry(rom, GUNNER_TEMPLATE, 0xA0002C00, 0x9640, 0x03000000, 0x00002C00);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_twin_hatch_gunner_update: the hatch frames' countdowns; the third frame lasts long enough for a
// whole burst.
void vxm_test_hatch_frames_for_hatch_gunner_update(uint8_t* rom) {
    const uint8_t frames[8] = {3, 3, 20, 3, 3, 3, 3, 3};
    for (uint32_t k = 0; k < 8; ++k) vxm_test_poke8(rom, GUNNER_HATCH_FRAMES + k, frames[k]);
}

// rc_obj_task: the battery's ObjectTypeTable entry (three parts: the count word 2).
void vxm_test_pod_battery_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_POD_BATTERY_KIND, 0x017F04, 0x017F2A, 2);
}

// rc_pod_battery_init (through rc_part_setup): the hittable body with 0x0800 hit points, its
// first ring after 0x40 frames and then every 0x60; the two pods (short entries, 16 x 16
// centred) with the first pod sequence after 0x30 frames, then every 0x50, and spread
// phases of nine volleys; an empty spawn list behind them. The body's byte +31 is 0: the
// battery stands unarmed (its fire in the long bot game makes a player-side object read
// program bytes that no table writes).
void vxm_test_template_for_pod_battery_init(uint8_t* rom) {
    uint32_t at = long_entry(rom, BATTERY_TEMPLATE, 0xA0002E00, 0x8C76, 0x08000000, 0x40600000);
    for (uint32_t last : {0x30500000u, 0x00080000u}) {
        vxm_test_poke32(rom, at, 0x00002E00);
        vxm_test_poke16(rom, at + 4, 0x8CE0);
        vxm_test_poke16(rom, at + 6, 0x0101);
        vxm_test_poke32(rom, at + 8, 0xFE00FE00);
        vxm_test_poke32(rom, at + 12, last);
        at += 16;
    }
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_pod_battery_update's kill: the seven burst tasks (kind 5) at the body, path words 0x0900 +
// entry, drifting apart by their block +6 long, their block +10 word 0x20.
void vxm_test_bursts_for_pod_battery_kill(uint8_t* rom) {
    for (uint32_t n = 0; n < 7; ++n) {
        const uint32_t at = BATTERY_BURSTS + 8 * n;
        vxm_test_poke16(rom, at, 0x0900 + n);
        vxm_test_poke32(rom, at + 2, ((0xFD00u + 0x0100u * n) & 0xFFFF) << 16 | ((0x0040u * n) & 0xFFFF));
        vxm_test_poke16(rom, at + 6, 0x0020);
    }
}

// rc_pod_battery_update: the pods open through three codes, fire a spread phase and close again.
void vxm_test_pod_codes_for_pod_battery_update(uint8_t* rom) {
    const uint16_t codes[] = {0x8CE1, 0x8CE2, 0x8CE3, 0xFFFF, 0x8CE2, 0x8CE1, 0x8CE0, 0};
    for (uint32_t i = 0; i < sizeof codes / sizeof codes[0]; ++i) vxm_test_poke16(rom, BATTERY_POD_CODES + 2 * i, codes[i]);
}

// rc_pod_battery_update: the pods' gun points, 8 pixels out toward lower x, one pixel apart by step.
void vxm_test_spread_for_pod_battery_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i) {
        const uint16_t dx = (uint16_t)(0xFE00 - 0x40 * (i % 3));
        const uint16_t dy = (uint16_t)(i < 3 ? 0xFFC0 : 0x0040);
        vxm_test_poke32(rom, BATTERY_SPREAD_OFFSETS + 4 * i, (uint32_t)dx << 16 | dy);
    }
}

// rc_pod_battery_update: the ring's fourteen bullets, evenly round, speed offsets alternating 0 and
// 2, each from a point 8 pixels out.
void vxm_test_ring_for_pod_battery_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 14; ++i) {
        const uint32_t at = BATTERY_RING + 8 * i;
        const double a = 2 * 3.14159265358979323846 * i / 14.0;
        vxm_test_poke16(rom, at, 2 * (i & 1));
        vxm_test_poke16(rom, at + 2, (64 * i + 7) / 14);
        vxm_test_poke16(rom, at + 4, (uint16_t)(int16_t)std::lround(0x200 * std::cos(a)));
        vxm_test_poke16(rom, at + 6, (uint16_t)(int16_t)std::lround(0x200 * std::sin(a)));
    }
}

// rc_obj_task: the five-part mover's ObjectTypeTable entry (the count word 4).
void vxm_test_five_part_mover_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_FIVE_PART_MOVER_KIND, 0x0183B8, 0x01840A, 4);
}

// rc_five_part_mover_init (through rc_part_setup): the hittable body with 0x0800 hit points; the
// hittable turret (its hit points 0x7FFF, heading 0x20's code) with its first shot due
// only after 0x100 frames, when the mover has left (its shots in the long bot game make
// a player-side object read program bytes that no table writes, as the battery's do),
// then bursts of three and four shots and pauses of 0x50 frames;
// the three decorations (short entries, 16 x 16 centred, on the odd-frame steps' first
// codes); an empty spawn list behind them.
void vxm_test_template_for_five_part_mover_init(uint8_t* rom) {
    uint32_t at = long_entry(rom, MOVER_TEMPLATE, 0xA0002800, 0x8E00, 0x08000000, 0);
    at = long_entry(rom, at, 0xA0002800, 0x81ED, 0x7FFF0000, 0xFF500203);
    for (uint16_t code : {0x6383, 0x64A3, 0x64A3}) {
        vxm_test_poke32(rom, at, 0x00002800);
        vxm_test_poke16(rom, at + 4, code);
        vxm_test_poke16(rom, at + 6, 0x0101);
        vxm_test_poke32(rom, at + 8, 0xFE00FE00);
        vxm_test_poke32(rom, at + 12, 0);
        at += 16;
    }
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_parts_explosion_start_loop from the mover's kill: each part's explosion delay 2 + 3 x part, its
// flying speed and direction 4 and 12 x part, and its offset from the body, 8 pixels
// a part to the right.
void vxm_test_explosions_for_five_part_mover_kill(uint8_t* rom) {
    for (uint32_t n = 0; n < 5; ++n) {
        const uint32_t at = MOVER_EXPLOSIONS + 8 * n;
        vxm_test_poke16(rom, at, 2 + 3 * n);
        vxm_test_poke16(rom, at + 2, 0x0400 | (12 * n));
        vxm_test_poke32(rom, at + 4, (0x0200u * n) << 16);
    }
}

// rc_obj_task: the three-part target's ObjectTypeTable entries, its own kind and the
// second kind (the count word 2).
void vxm_test_three_part_target_kind_for_obj_task(uint8_t* rom) {
    for (uint32_t kind : {VXM_TEST_THREE_PART_TARGET_KIND, VXM_TEST_THREE_PART_TARGET_STOCK_KIND})
        vxm_test_put_object_kind(rom, kind, 0x0186A8, 0x0186F2, 2);
}

// rc_three_part_target_init (through rc_part_setup): the hittable body with 0x0600 hit points, the
// second hittable part (hit points 0x7FFF), the decoration (a short entry, 16 x 16
// centred); an empty spawn list behind them. On the image with the scoring rows both
// hittable parts are open to the players' shots and bomb (status bit 8 with bits 15 and
// 13), so that the bomb destroys the target there; on the plain image they stay shut to
// them, as the long play's course was set with them.
void vxm_test_template_for_three_part_target_init(uint8_t* rom) {
    const uint32_t status = vxm_test_scoring_rows() ? 0xA1002800 : 0xA0002800;
    uint32_t at = long_entry(rom, TARGET3_TEMPLATE, status, 0x8E40, 0x06000000, 0);
    at = long_entry(rom, at, status, 0x8E60, 0x7FFF0000, 0);
    vxm_test_poke32(rom, at, 0x00002800);
    vxm_test_poke16(rom, at + 4, 0x6859);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);
    vxm_test_poke32(rom, at + 12, 0);
    vxm_test_poke16(rom, at + 16, 0x8000);
}

// rc_parts_explosion_start_loop from the target's kill: each part's explosion delay 2 + 4 x part, its
// flying speed and direction 4 and 16 x part, and its offset from the body, 8 pixels
// a part upward.
void vxm_test_explosions_for_three_part_target_kill(uint8_t* rom) {
    for (uint32_t n = 0; n < 3; ++n) {
        const uint32_t at = TARGET3_EXPLOSIONS + 8 * n;
        vxm_test_poke16(rom, at, 2 + 4 * n);
        vxm_test_poke16(rom, at + 2, 0x0400 | (16 * n));
        vxm_test_poke32(rom, at + 4, (0x10000u - 0x0200u * n) & 0xFFFF);
    }
}
