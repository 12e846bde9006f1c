// The per-player pools' tables in the program image: the kind-6 start-up scripts, the
// attributes of the cells the kind-6 beam start places, and the beam tip's picture
// lists (see game_romset.h).
#include <cstdint>

#include "support/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Where the scripts and lists behind the pointer tables go.
constexpr uint32_t K6_SCRIPTS_AT = 0x0DD000;   // 5 scripts of 5 entries, 60 bytes each
constexpr uint32_t TIP_LISTS_AT = 0x0DD200;    // 20 lists of 4 entries, 32 bytes each
constexpr uint32_t kLevels = 5, kVariants = 3;

// The start-up picture: the ship's first code, growing by a code a step.
constexpr uint32_t kStartCode = VXM_TEST_SHIP_CODE;

void step(uint8_t* rom, uint32_t at, uint32_t control, uint32_t code, uint32_t dx) {
    vxm_test_poke8(rom, at, control);
    vxm_test_poke16(rom, at + 2, code);
    vxm_test_poke16(rom, at + 4, dx);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
}

}  // namespace

// rc_plpool_k6_p1 / rc_plpool_k6_p2: one script by level. Three steps that move the
// picture 4, 8 and 12 pixels ahead of the first satellite, a step that starts the beam
// (control 0x81), and the end (0x80).
void vxm_test_k6_scripts_for_plpool_k6(uint8_t* rom) {
    for (uint32_t level = 0; level < kLevels; ++level) {
        const uint32_t at = K6_SCRIPTS_AT + 60 * level;
        vxm_test_poke32(rom, PLPOOL_K6_SCRIPTS + 4 * level, at);
        for (uint32_t s = 0; s < 3; ++s) step(rom, at + 12 * s, 0x02, kStartCode + s, 0x0100 * (s + 1));
        step(rom, at + 36, 0x81, kStartCode + 3, 0x0300);
        step(rom, at + 48, 0x80, kStartCode, 0);
    }
}

// rc_plpool_beam_start_k6: the attribute word of the ship and glow cells by ship
// variant, each variant in its own colour bank.
void vxm_test_cell_attrs_for_plpool_beam_start_k6(uint8_t* rom) {
    for (uint32_t v = 0; v < kVariants; ++v) vxm_test_poke16(rom, BEAM_CELL_ATTRS_K6 + 2 * v, 0x0030 + 0x0100 * v);
}

// rc_beam_tip_start, read by rc_player_aux_run: a list of four pictures by variant and
// level, and by level for style 1; each list steps through four ship codes at 2 x 2
// cells, centred.
void vxm_test_tip_lists_for_beam_tip_start(uint8_t* rom) {
    uint32_t list = TIP_LISTS_AT;
    auto put_list = [&](uint32_t pointer_at, uint32_t first_code) {
        vxm_test_poke32(rom, pointer_at, list);
        for (uint32_t e = 0; e < 4; ++e) {
            vxm_test_poke16(rom, list + 8 * e, first_code + e);
            vxm_test_poke16(rom, list + 8 * e + 2, 0x0101);
            vxm_test_poke32(rom, list + 8 * e + 4, 0xFC00FC00);
        }
        list += 32;
    };
    for (uint32_t v = 0; v < kVariants; ++v)
        for (uint32_t level = 0; level < kLevels; ++level)
            put_list(BEAM_TIP_LISTS + 20 * v + 4 * level, VXM_TEST_SHIP_CODE + 20 * v);
    for (uint32_t level = 0; level < kLevels; ++level) put_list(BEAM_TIP_LISTS_STYLE1 + 4 * level, VXM_TEST_SHIP_CODE);
}
