// The program image's tables of the seven-part ground enemy with two volley turrets
// (the fourth ground group): its kind, templates and spawn list, explosion table, bonus
// ring and the turrets' two muzzle tables. See game_romset.h. The kind is the image's
// choice.
#include <cmath>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x019FA8, kUpdate = 0x01A054;
constexpr uint32_t kTurretSpan = 0x0400;   // a muzzle 16 pixels out along the sector's direction

// A part entry at `at`: status 0x80 (long with `hp_bytes`) or short, colour 0x2C,
// `code` 32 x 32 centred; the long form's hit box 64 x 32, open to the shots on the kill
// rows' variant. Returns the next entry's address.
uint32_t entry(uint8_t* rom, uint32_t at, bool long_form, uint16_t code, uint32_t hp_bytes, uint32_t last) {
    vxm_test_poke32(rom, at, (long_form ? vxm_test_kill_rows_status(0x80002C00u) : 0x00002C00u));
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    at += 12;
    if (long_form) {
        vxm_test_poke32(rom, at, 0x08000800);
        vxm_test_poke32(rom, at + 4, 0x04000400);
        vxm_test_poke32(rom, at + 8, hp_bytes);
        at += 12;
    }
    vxm_test_poke32(rom, at, last);
    return at + 4;
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entry (seven parts: the count word 6).
void vxm_test_twin_volley_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_VOLLEY_KIND, kInit, kUpdate, 6);
}

// rc_twin_volley_crawler_init (through rc_part_setup): the body with 0x0600 hit points, the tread's first
// frame, three body parts, and the two turrets with their first waits 0x20 and 0x30, a
// pause of 0x28 and six shots a volley; an empty spawn list behind them, which ends
// where the next type's count word begins.
void vxm_test_template_for_twin_volley_init(uint8_t* rom) {
    uint32_t at = TWIN_VOLLEY_TEMPLATE;
    // On the kill rows' variant the body has 4 hit points: one shot kills it.
    at = entry(rom, at, true, 0x9600, vxm_test_kill_rows() ? 0x00040000 : 0x06000000, 0);
    at = entry(rom, at, false, 0x6719, 0, 0);
    for (uint16_t code : {0x9604, 0x9608, 0x960C}) at = entry(rom, at, false, code, 0, 0);
    at = entry(rom, at, true, 0x828D, 0x7FFF0020, 0x20280606);
    at = entry(rom, at, true, 0x828D, 0x7FFF0020, 0x30280606);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_parts_explosion_start_loop from rc_twin_volley_crawler_update: each part's explosion delay (+16) 2 + part, its flying
// speed and direction (+26, +27) 4 and 8 x part, and its offset from the body, fanning
// out by 8 pixels a part.
void vxm_test_explosions_for_twin_volley_death(uint8_t* rom) {
    for (uint32_t n = 0; n < 7; ++n) {
        const uint32_t at = TWIN_VOLLEY_EXPLOSIONS + 8 * n;
        vxm_test_poke16(rom, at, 2 + n);
        vxm_test_poke16(rom, at + 2, 0x0400 | (8 * n));
        vxm_test_poke32(rom, at + 4, ((0x0200u * n) & 0xFFFF) << 16 | ((0xFA00u + 0x0200u * n) & 0xFFFF));
    }
}

// rc_twin_volley_crawler_bonus_ring: the eight bonus items on a ring of 24 pixels around the body.
void vxm_test_offsets_for_twin_volley_ring(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        const double a = 2 * 3.14159265358979323846 * i / 8.0;
        const uint16_t dx = (uint16_t)(int16_t)std::lround(0x600 * std::cos(a));
        const uint16_t dy = (uint16_t)(int16_t)std::lround(0x600 * std::sin(a));
        vxm_test_poke32(rom, TWIN_VOLLEY_BONUS_RING + 4 * i, (uint32_t)dx << 16 | dy);
    }
}

// rc_twin_volley_crawler_turret_step: the muzzles of the 16 sectors, 16 pixels out along the sector's direction,
// the odd-shot table 2 pixels further out.
void vxm_test_muzzles_for_twin_volley_turrets(uint8_t* rom) {
    for (uint32_t table = 0; table < 2; ++table) {
        for (uint32_t s = 0; s < 16; ++s) {
            const double a = 2 * 3.14159265358979323846 * s / 16.0;
            const double r = kTurretSpan + 0x80 * table;
            const uint16_t dx = (uint16_t)(int16_t)std::lround(r * std::cos(a));
            const uint16_t dy = (uint16_t)(int16_t)std::lround(r * std::sin(a));
            vxm_test_poke32(rom, (table ? TWIN_VOLLEY_MUZZLES_ODD : TWIN_VOLLEY_MUZZLES_EVEN) + 4 * s, (uint32_t)dx << 16 | dy);
        }
    }
}
