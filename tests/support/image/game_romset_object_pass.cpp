// The tables that slot 55's object pass reads from the program image. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_object_pass's scripted sprite sequence: with its end offset 8 only entry 0 is played,
// from the script and the sprite list the set-up points at; the entry table's first
// entry names the same two. Four ships appear half a second apart in a row across the
// middle of the screen, stay two seconds, and the sequence ends.
void vxm_test_sequence_for_object_pass(uint8_t* rom) {
    vxm_test_poke32(rom, OBJPASS_SEQ_ENTRIES, OBJPASS_SEQ_SCRIPT);
    vxm_test_poke32(rom, OBJPASS_SEQ_ENTRIES + 4, OBJPASS_SEQ_SPRITES);
    const uint16_t script[] = {30, 30, 30, 30, 0x8000, 120};
    for (uint32_t i = 0; i < sizeof script / sizeof script[0]; ++i)
        vxm_test_poke16(rom, OBJPASS_SEQ_SCRIPT + 2 * i, script[i]);
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t entry = OBJPASS_SEQ_SPRITES + 6 * i;
        vxm_test_poke16(rom, entry, (64 + 48 * i) * 64);      // x, 1/64 pixel
        vxm_test_poke16(rom, entry + 2, 112 * 64);            // y
        vxm_test_poke16(rom, entry + 4, VXM_TEST_SHIP_CODE);
    }
}
