// The name entry's tables in the synthetic program image: the grid of characters, the
// rank labels, the heading and the screen's colours (see game_romset.h).
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The 28 cells in cell order (row 0 columns 0-6, then row 1 ...): 26 letters, a full
// stop, and the end cell last.
constexpr char kGrid[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.<";

// Upper tile of a tall glyph: the two cells of a 2 x 1 block show its two halves.
uint32_t tall_tile(char c) { return 0x303E + 2 * (uint32_t)(unsigned char)c; }

}  // namespace

// rc_name_entry_p1 / _p2 draw each grid cell, and the cell under the cursor at the place
// being typed, as a block of two cells from this code.
void vxm_test_grid_tiles_for_name_entry(uint8_t* rom) {
    for (int k = 0; k < 28; ++k) vxm_test_poke16(rom, NAME_GRID_TILES + 2 * k, tall_tile(kGrid[k]));
}

// rc_name_entry_p1 / _p2 store these character words in the ranking's names: the first
// tile of the 16 x 16 name letter that the ranking screen draws.
void vxm_test_characters_for_name_entry(uint8_t* rom) {
    for (int k = 0; k < 27; ++k) vxm_test_poke16(rom, NAME_CHARACTERS + 2 * k, vxm_test_name_letter_tile(kGrid[k]));
}

// rc_name_entry_p1 / _p2 label the player's column with his place: entry 4 - i for the
// name of place i, three tall glyphs and an unused word.
void vxm_test_rank_labels_for_name_entry(uint8_t* rom) {
    const char* labels[5] = {"5TH", "4TH", "3RD", "2ND", "1ST"};
    for (int k = 0; k < 5; ++k) {
        for (int i = 0; i < 3; ++i) vxm_test_poke16(rom, NAME_RANK_LABELS + 8 * k + 2 * i, tall_tile(labels[k][i]));
        vxm_test_poke16(rom, NAME_RANK_LABELS + 8 * k + 6, 0);
    }
}

// rc_name_entry_p1 / _p2 draw the heading from these words until 13 letters stand: a
// name letter's first tile, or a gap (bit 15 set) for a space.
void vxm_test_heading_for_name_entry(uint8_t* rom) {
    const char heading[] = "ENTER YOUR NAME";
    uint32_t at = NAME_HEADING;
    for (const char* p = heading; *p; ++p, at += 2)
        vxm_test_poke16(rom, at, *p == ' ' ? 0x8000 : vxm_test_name_letter_tile(*p));
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_name_entry_p1 / _p2 load the screen's colours through rc_palette_load (a block count
// high, the byte offset into the buffer low, then the colours' address) and fade them in
// with rc_fade_start_10 and out with rc_fade_start_24 from the fade source (a pace word, a
// range long, the colours' address): the first 16 default sprite blocks.
void vxm_test_palette_for_name_entry(uint8_t* rom) {
    vxm_test_poke32(rom, NAME_PALETTE, 0x00100000);
    vxm_test_poke32(rom, NAME_PALETTE + 4, DEFAULT_PALETTE_BLOCKS);
}
void vxm_test_fade_source_for_name_entry(uint8_t* rom) {
    vxm_test_poke16(rom, NAME_FADE_SOURCE, 0);
    vxm_test_poke32(rom, NAME_FADE_SOURCE + 2, 0x00100000);
    vxm_test_poke32(rom, NAME_FADE_SOURCE + 6, DEFAULT_PALETTE_BLOCKS);
}
