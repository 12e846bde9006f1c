// The program image's tables of the small object types of the auxiliary group: the
// invulnerable straight mover and the two drifting fragment types. See game_romset.h.
// No stage row starts them: they take their start from a spawn block that other types
// fill with a position when they start them. Their kinds are the image's choice: 0x98,
// which a mount starts, is fragment type B; the straight mover and type A take the
// free kinds 0xAC and 0xAD, since this image gives the child kinds 0x1D and 0x1E to the
// gun vehicles' mirrored copies.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kMoverInit = 0x01E4AE, kMoverUpdate = 0x01E4F0;
constexpr uint32_t kFragmentAInit = 0x01E5D4, kFragmentAUpdate = 0x01E610;
constexpr uint32_t kFragmentBInit = 0x01E69A, kFragmentBUpdate = 0x01E6A8;

// A part entry of the long form: its eight fields in template order.
struct LongEntry {
    uint32_t status_attr;
    uint16_t code, size;
    uint32_t offsets, box_lr, box_tb, l24, l28;
};
void put_entry(uint8_t* rom, uint32_t at, const LongEntry& e) {
    vxm_test_poke32(rom, at, e.status_attr);
    vxm_test_poke16(rom, at + 4, e.code);
    vxm_test_poke16(rom, at + 6, e.size);
    uint32_t field = at + 4;
    for (uint32_t v : {e.offsets, e.box_lr, e.box_tb, e.l24, e.l28}) vxm_test_poke32(rom, field += 4, v);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_aux_kinds_for_obj_task(uint8_t* rom) {
    struct Kind {
        uint32_t kind, init, update;
    } const kinds[] = {{VXM_TEST_STRAIGHT_MOVER_KIND, kMoverInit, kMoverUpdate},
                       {VXM_TEST_FRAGMENT_A_KIND, kFragmentAInit, kFragmentAUpdate},
                       {VXM_TEST_FRAGMENT_B_KIND, kFragmentBInit, kFragmentBUpdate}};
    for (const Kind& k : kinds) vxm_test_put_object_kind(rom, k.kind, k.init, k.update, 0);
}

// rc_01e4ae: the straight mover's template: active and hit-testable, 80 x 16 pixels
// with its display offsets, a 32 x 32 hit box, hit points 0x7FFF.
void vxm_test_template_for_straight_mover_init(uint8_t* rom) {
    put_entry(rom, 0x01E5B6, {0xC0002000, 0x850E, 0x0501, 0xF600FE00, 0xFC000400, 0xFC000400, 0x7FFF0000, 0});
}

// rc_01e4f0: the eight look entries (code, size, offsets), all the cycle's first look.
void vxm_test_looks_for_straight_mover_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_poke16(rom, 0x01E576 + 8 * i, 0x850E);
        vxm_test_poke16(rom, 0x01E576 + 8 * i + 2, 0x0501);
        vxm_test_poke32(rom, 0x01E576 + 8 * i + 4, 0xF600FE00);
    }
}

// rc_01e5d4 and rc_01e69a: the two fragment templates: active, not hit-testable, colour
// 0x2F, 16 x 16 centred; no drift, mark timer 8, table offset 0, mark code 0x6020,
// mark size 16 x 16.
void vxm_test_templates_for_fragment_inits(uint8_t* rom) {
    for (uint32_t at : {0x01E67Cu, 0x01E71Eu})
        put_entry(rom, at, {0x80002F00, (uint16_t)(at == 0x01E67C ? 0x6009 : 0x600D), 0x0101, 0xFE00FE00,
                            0x00000008, 0x00006020, 0x01010000, 0});
}

// The fragments' mark: nine timer words of 6 frames, which take the code from 0x6020 by
// 0x6021 and eight steps of 4 past 0x603E.
void vxm_test_timers_for_fragment_marks(uint8_t* rom) {
    for (uint32_t i = 0; i < 9; ++i) vxm_test_poke16(rom, 0x01E7A8 + 2 * i, 6);
}
