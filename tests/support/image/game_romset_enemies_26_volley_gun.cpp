// The program image's tables of the thirteen-part ground enemy with a volley gun (the
// fourth ground group): its kind, templates and both hit-point spawn lists, and the
// explosion table of its second kill. The turrets' muzzle tables are the ground guns'
// (game_romset_ground_guns.cpp). See game_romset.h. The kind is the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x018EB8, kUpdate = 0x018F3A;

// A part entry at `at`, short or (with `tail`, the longs +16, +20, +24) long: status 0x80
// with colour `colour`, `code` 32 x 32 centred, the long +28 `last`. Returns the next
// entry's address.
struct Tail {
    uint32_t l16, l20, l24;
};
uint32_t entry(uint8_t* rom, uint32_t at, uint8_t colour, uint16_t code, uint32_t last, const Tail* tail = nullptr) {
    vxm_test_poke32(rom, at, (tail ? 0x80000000u : 0u) | (uint32_t)colour << 8);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    at += 12;
    if (tail) {
        vxm_test_poke32(rom, at, tail->l16);
        vxm_test_poke32(rom, at + 4, tail->l20);
        vxm_test_poke32(rom, at + 8, tail->l24);
        at += 12;
    }
    vxm_test_poke32(rom, at, last);
    return at + 4;
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entry (thirteen parts: the count word 12).
void vxm_test_volley_gun_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_VOLLEY_GUN_KIND, kInit, kUpdate, 12);
}

// rc_volley_gun_crawler_init (through rc_part_setup): the body (hit box 64 x 32, 0x0800 hit points, which
// stage 1 keeps), the part on it, the four rolling parts on their first pattern, the
// four leaning ones, the gun (countdown 0x20, reload 0x30, stage 1's start delay 0x10)
// and the two turrets in pair mode on frame value 0x20, heading 0x20, two pairs left of
// three. Stage 1's spawn list behind them is empty (its end word twice, so that the
// first kill's step of one word still finds an end).
void vxm_test_template_for_volley_gun_init(uint8_t* rom) {
    static const Tail kBody = {0x08000800, 0x04000400, 0x08000000};
    static const Tail kGunTail = {0, 0x20300000, 0};
    static const Tail kTurretTail = {0, 0, 0x00002020};
    uint32_t at = VOLLEY_GUN_TEMPLATE;
    at = entry(rom, at, 0x22, 0x9610, 0, &kBody);
    at = entry(rom, at, 0x22, 0x9614, 0);
    for (int i = 0; i < 4; ++i) at = entry(rom, at, 0x26, 0x6000, 0);
    for (uint16_t code : {0x9618, 0x961C}) at = entry(rom, at, 0x22, code, 0);
    at = entry(rom, at, 0x22, 0x9620, 0x10000000, &kGunTail);
    for (uint16_t code : {0x9624, 0x9628}) at = entry(rom, at, 0x22, code, 0);
    for (int i = 0; i < 2; ++i) at = entry(rom, at, 0x22, 0x822D, 0x08000203, &kTurretTail);
    vxm_test_poke16(rom, at, 0x8000);
    vxm_test_poke16(rom, at + 2, 0x8000);
}

// rc_spawn_list_step_w from rc_volley_gun_crawler_update: the other stages' list, empty as stage 1's.
void vxm_test_spawn_list_for_volley_gun_update(uint8_t* rom) {
    vxm_test_poke16(rom, VOLLEY_GUN_SPAWN_LIST, 0x8000);
    vxm_test_poke16(rom, VOLLEY_GUN_SPAWN_LIST + 2, 0x8000);
}

// rc_parts_explosion_start_loop from rc_volley_gun_crawler_update: each part's explosion delay (+16) 2 + part, its flying
// speed and direction (+26, +27) 4 and 7 x part, and its offset from the body, fanning
// out by 4 pixels a part.
void vxm_test_explosions_for_volley_gun_death(uint8_t* rom) {
    for (uint32_t n = 0; n < 9; ++n) {
        const uint32_t at = VOLLEY_GUN_EXPLOSIONS + 8 * n;
        vxm_test_poke16(rom, at, 2 + n);
        vxm_test_poke16(rom, at + 2, 0x0400 | (7 * n));
        vxm_test_poke32(rom, at + 4, ((0x0100u * n) & 0xFFFF) << 16 | ((0xFC00u + 0x0100u * n) & 0xFFFF));
    }
}
