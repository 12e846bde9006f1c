// The program image's tables of the fifth enemy group's types that the large-enemy flag
// ties together: the shadowed two-part enemy (kind 0x9C, which the flag suppresses, and
// a second kind that ignores it), the eight-part fan-volley unit and the nine-part enemy
// with opening halves, both of which hold the flag. See game_romset.h. The kinds other
// than 0x9C are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPairInit = 0x01A9EE, kPairUpdate = 0x01AA34;
constexpr uint32_t kFanInit = 0x01ABE4, kFanUpdate = 0x01AC28;
constexpr uint32_t kHalvesInit = 0x01B372, kHalvesUpdate = 0x01B3FC;
constexpr uint32_t kExplosionUpdate = 0x053FF6;   // the fixed explosion object (kind 5)

// A part entry at `at`: `status_attr` (bit 31: the long form with the longs +16 and +20,
// by default a hit box of 32 x 32, and the long `hp_bytes` at +24), `code` 2 x 2 cells
// centred, then the long at +28. Returns the next entry's address.
uint32_t entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint32_t hp_bytes, uint32_t last,
               uint32_t at16 = 0x04000400, uint32_t at20 = 0x04000400) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    at += 12;
    if (status_attr & 0x80000000u) {
        vxm_test_poke32(rom, at, at16);
        vxm_test_poke32(rom, at + 4, at20);
        vxm_test_poke32(rom, at + 8, hp_bytes);
        at += 12;
    }
    vxm_test_poke32(rom, at, last);
    return at + 4;
}

}  // namespace

// rc_obj_task: the shadowed two-part enemy under kind 0x9C and the image's second kind
// (two parts: the count word 1; 0x9C's entry shares it).
void vxm_test_shadowed_pair_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SHADOWED_PAIR_KIND, kPairInit, kPairUpdate, 1);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_SHADOWED_PAIR_BLOCKED_KIND, kPairInit - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_SHADOWED_PAIR_BLOCKED_KIND + 4, kPairUpdate);
}

// rc_shadowed_pair_init: the body (hittable, colour 0x29, 0x0180 hit points, its first volley after
// 0x30 frames, then every 0x28 less the level) and the animated part on it, its volley
// counter at the pair.
void vxm_test_template_for_shadowed_pair_init(uint8_t* rom) {
    uint32_t at = SHADOWED_PAIR_TEMPLATE;
    at = entry(rom, at, 0xA0002930, 0x9700, 0x01800000, 0x30280000);
    entry(rom, at, 0x00002930, 0x691D, 0, 0);
}

// rc_obj_task: the fan-volley unit (eight parts: the count word 7), and kind 0x49, the
// follow-up object it starts when destroyed. No routine of 0x49 is built yet: it takes
// kind 5's entry, the fixed explosion object (the init long at its count word).
void vxm_test_fan_unit_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_FAN_UNIT_KIND, kFanInit, kFanUpdate, 7);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_FAN_FOLLOW_KIND, EXPLOSION_OBJ_COUNT);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_FAN_FOLLOW_KIND + 4, kExplosionUpdate);
}

// rc_fan_volley_unit_init: the body (colour 0x2B, 0x0C00 hit points, its first fan volley 0x30 frames
// into a fan phase and 0x38 before a later one's), three decorations, two turrets (three
// pairs a burst, the first burst two; two bursts a group; 0x30 and 0x48 frames to their
// first pairs, 0x10 between bursts) and the two relays; an empty spawn list behind them.
void vxm_test_template_for_fan_unit_init(uint8_t* rom) {
    uint32_t at = FAN_UNIT_TEMPLATE;
    at = entry(rom, at, 0xA0002B30, 0x9740, 0x0C000000, 0x30380000);
    at = entry(rom, at, 0x80002B30, 0x6383, 0, 0);
    at = entry(rom, at, 0x00002B30, 0x6387, 0, 0);
    at = entry(rom, at, 0x00002B30, 0x638B, 0, 0);
    // +16: shots left 2, reload 3, no aim; +20: bursts left 1, reload 1.
    for (uint32_t first : {0x30u, 0x48u})
        at = entry(rom, at, 0x80002B30, 0x820D, 0x7FFF0010, first << 24 | 0x100000, 0x0203FF00, 0x01010000);
    for (int n = 0; n < 2; ++n) at = entry(rom, at, 0xA0002B30, 0x9744, 0x7FFF0000, 0);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_obj_task: the enemy with opening halves (nine parts: the count word 8).
void vxm_test_halves_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_HALVES_KIND, kHalvesInit, kHalvesUpdate, 8);
}

// rc_opening_halves_init: the body, the four animated parts, the second hit part, the plain part and
// the two halves (their first cycle 0x30 frames after the start, then every 0x60), all
// hit parts whole (the vitality is the task's); an empty spawn list behind them.
void vxm_test_template_for_halves_init(uint8_t* rom) {
    uint32_t at = HALVES_TEMPLATE;
    at = entry(rom, at, 0xA0002D30, 0x9760, 0x7FFF0000, 0);
    for (uint16_t code : {0x6383, 0x6387, 0x64A3, 0x64A4}) at = entry(rom, at, 0x00002D30, code, 0, 0);
    at = entry(rom, at, 0xA0002D30, 0x9764, 0x7FFF0000, 0);
    at = entry(rom, at, 0x00002D30, 0x9768, 0, 0);
    at = entry(rom, at, 0xA0002D30, 0x976C, 0x7FFF0000, 0x30600000);
    at = entry(rom, at, 0xA0002D30, 0x9770, 0x7FFF0000, 0);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_opening_halves_init on stage 5: its spawn list, empty.
void vxm_test_stage5_list_for_halves_init(uint8_t* rom) { vxm_test_poke16(rom, HALVES_STAGE5_SPAWN_LIST, 0x8000); }

// rc_opening_halves_update: the large burst's 18 explosion tasks: path word 0x0300, their block's
// +6..+9 and +10 spread by entry.
void vxm_test_bursts_for_halves_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 18; ++i) {
        const uint32_t at = HALVES_BURSTS + 8 * i;
        vxm_test_poke16(rom, at, 0x0300);
        vxm_test_poke32(rom, at + 2, ((i * 14) & 0xFF) << 24 | ((i * 9) & 0xFF) << 8);
        vxm_test_poke16(rom, at + 6, 0x1000 + i);
    }
}
