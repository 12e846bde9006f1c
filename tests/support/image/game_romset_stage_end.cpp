// The stage-end sequence's tables in the synthetic program image: the record template,
// the two slides, the panels' animated codes, the bonus labels and the per-stage bonus
// tables, the palette loads and fills with the colours they lead to, and the fade
// sources. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Stages over both loops: the loop index 0-12.
constexpr uint32_t kLoopStages = 13;

// The colours the loads, the fades and the fill lead to, clear of every table the game
// reads: one block of 16 colour words each, 32 bytes apart.
constexpr uint32_t kColours = 0x0EF000;
enum Block : uint32_t {
    kFrameColours,       // bank 0x21: the panels' frames (the slide-in's flash restores it)
    kBlinkColours,       // bank 0x22: the blinking codes
    kTallyColours,       // bank 0x23: the tally panel's frame
    kP2Colours,          // bank 0x20: player 2's animated code
    kP1Colours,          // bank 0x15: player 1's animated code
    kRowColours,         // banks 0x10-0x13: the bonus display and the number rows
    kPictureColours = kRowColours + 4,   // group 2 block 12: the picture in layer 0
    kOutColours,         // banks 0x22-0x23 again before the fade-out
    kBlocks = kOutColours + 2,
};
uint32_t colours(uint32_t block) { return kColours + 32 * block; }

// A PaletteRange: `count` blocks from palette bank `bank` (group bank / 32, block bank % 32),
// as the count word and the byte offset of the first block in the buffer.
constexpr uint32_t range(uint32_t count, uint32_t bank) { return count << 16 | 32 * bank; }

// The banks the sprites and the picture use (attribute byte 0 bits 0-5; the tile long's
// colour byte is bank 64 + n).
constexpr uint32_t kFrameBank = 0x21, kBlinkBank = 0x22, kP2Bank = 0x20, kP1Bank = 0x15, kRowBank = 0x10;
constexpr uint32_t kPictureBank = 64 + 0x0C;

// Panel origins when the slide-in is over (1/64 pixel) and the slide's steps: the x step
// of entry k is 0x10 x (39 - k), slowing to a stop, so the panels travel 0x30C0 each, in
// mirrored directions: player 1's from low x, player 2's from high x.
constexpr uint32_t kSlideSteps = 39;
constexpr uint32_t kSlideTravel = 0x10 * kSlideSteps * (kSlideSteps + 1) / 2;
constexpr uint32_t kP1X = 0x4000, kP1Y = 0x3400, kP2X = 0x2400, kP2Y = 0x1E00;

}  // namespace

// rc_stage_end_task's panel start copies these 40 bytes to its record from +6: the slide
// step 0, the panels' start origins (where the slide-in leaves them at the origins above),
// a blink every fourth pass (countdown 0, period 3), the blinking codes' first values, and
// zeros for the counts that the tally then fills. The copy's last word, for +44, is the
// first of player 1's panel codes, which lie right after: the tally sets +44 before it
// reads it.
void vxm_test_template_for_stage_end_task(uint8_t* rom) {
    const uint32_t words[19] = {0,      (kP1X - kSlideTravel) & 0xFFFF, kP1Y, (kP2X + kSlideTravel) & 0xFFFF,
                                kP2Y,   0x0003,                         0xC050, 0xC090};
    for (uint32_t w = 0; w < 19; ++w) vxm_test_poke16(rom, STAGE_END_TEMPLATE + 2 * w, words[w]);
}

// rc_stage_end_task's two slides, longs of (x step, y step): the 39 steps of the slide-in
// (above) and the bonus slide's seven steps of 0x80 back along x, which draw the panels
// apart again while the bonus display comes.
void vxm_test_slides_for_stage_end_task(uint8_t* rom) {
    for (uint32_t k = 0; k < kSlideSteps; ++k)
        vxm_test_poke32(rom, STAGE_END_SLIDE_IN + 4 * k, 0x10 * (kSlideSteps - k) << 16);
    for (uint32_t k = 0; k < 7; ++k) vxm_test_poke32(rom, STAGE_END_BONUS_SLIDE + 4 * k, 0xFF80u << 16);
}

// rc_stage_end_player_sprites: the six animated codes of each player's panel (4 x 4
// units, 16 codes apart), by the animation index's byte offset.
void vxm_test_panel_codes_for_stage_end_player_sprites(uint8_t* rom) {
    for (uint32_t k = 0; k < 6; ++k) {
        vxm_test_poke16(rom, STAGE_END_P1_CODES + 2 * k, VXM_TEST_STAGE_END_PANEL_CODES + 0x10 * k);
        vxm_test_poke16(rom, STAGE_END_P2_CODES + 2 * k, VXM_TEST_STAGE_END_PANEL_CODES + 0x60 + 0x10 * k);
    }
}

// The bonus display's label by the bonus players (nobody, player 2, player 1, both): the
// attribute of the display's bank and a 3 x 2 picture 8 codes apart.
void vxm_test_bonus_labels_for_stage_end_bonus_display(uint8_t* rom) {
    for (uint32_t k = 0; k < 4; ++k) {
        vxm_test_poke16(rom, STAGE_END_BONUS_LABELS + 4 * k, kRowBank << 8 | 0x30);
        vxm_test_poke16(rom, STAGE_END_BONUS_LABELS + 4 * k + 2, 0xCA40 + 8 * k);
    }
}

// rc_stage_end_task's long by the loop index: the loop index in the high word (nothing
// reads it), the panel animation's start index in the low word (0, 2, ... 10, 0, ...).
void vxm_test_anim_longs_for_stage_end_task(uint8_t* rom) {
    for (uint32_t i = 0; i < kLoopStages; ++i) vxm_test_poke32(rom, STAGE_END_ANIM_LONGS + 4 * i, i << 16 | 2 * (i % 6));
}

// rc_stage_end_task's stage-clear awards of BCD 10000 by the loop index: 2 on the first
// stage, one more on each later one, so the bonus grows with the game.
void vxm_test_bonus_counts_for_stage_end_task(uint8_t* rom) {
    for (uint32_t i = 0; i < kLoopStages; ++i) vxm_test_poke16(rom, STAGE_END_BONUS_COUNTS + 2 * i, 2 + i);
}

// rc_stage_end_task's palettes: the set-up's six loads (the panels' frames, the blinking
// codes with the tally frame, each player's animated code, the rows and the bonus display,
// the picture in layer 0), the slide-in's white flash of the frames on its 34th step and
// their colours again on its 36th, and the tally's other colours before the fade-out. Each
// block of colours is a ramp of one hue from dark to light over colours 1-15; colour 0 is
// black.
void vxm_test_palettes_for_stage_end_task(uint8_t* rom) {
    // Green, red, blue weights (of 0-31) of each block's hue, by Block.
    const uint32_t hues[kBlocks][3] = {{20, 20, 31}, {31, 31, 0}, {0, 31, 31}, {31, 8, 8},  {8, 8, 31},  {31, 31, 31},
                                       {0, 31, 0},   {31, 0, 31}, {0, 0, 31},  {16, 24, 8}, {31, 16, 0}, {16, 0, 31}};
    for (uint32_t b = 0; b < kBlocks; ++b) {
        vxm_test_poke16(rom, colours(b), 0);
        for (uint32_t c = 1; c < 16; ++c) {
            const uint32_t g = hues[b][0] * c / 15, r = hues[b][1] * c / 15, bl = hues[b][2] * c / 15;
            vxm_test_poke16(rom, colours(b) + 2 * c, g << 10 | r << 5 | bl);
        }
    }
    const uint32_t loads[6][2] = {{range(1, kFrameBank), colours(kFrameColours)},
                                  {range(2, kBlinkBank), colours(kBlinkColours)},
                                  {range(1, kP2Bank), colours(kP2Colours)},
                                  {range(1, kP1Bank), colours(kP1Colours)},
                                  {range(4, kRowBank), colours(kRowColours)},
                                  {range(1, kPictureBank), colours(kPictureColours)}};
    for (uint32_t k = 0; k < 6; ++k) {
        vxm_test_poke32(rom, STAGE_END_PALETTES + 8 * k, loads[k][0]);
        vxm_test_poke32(rom, STAGE_END_PALETTES + 8 * k + 4, loads[k][1]);
    }
    vxm_test_poke32(rom, STAGE_END_FILL, range(1, kFrameBank));
    vxm_test_poke16(rom, STAGE_END_FILL + 4, 0x7FFF);
    vxm_test_poke32(rom, STAGE_END_LOAD, range(1, kFrameBank));
    vxm_test_poke32(rom, STAGE_END_LOAD + 4, colours(kFrameColours));
    vxm_test_poke32(rom, STAGE_END_OUT, range(2, kBlinkBank));
    vxm_test_poke32(rom, STAGE_END_OUT + 4, colours(kOutColours));
}

// rc_stage_end_task's fade sources (a pace word, a range and, for the fades in, the
// colours' address): the set-up darkens the play layers' banks of group 2 in place, the
// panel start brings the picture in from black, the end of the bonus slide brings the
// bonus display in from white, and the fade-out before a next stage brightens the whole
// palette quarter by quarter.
void vxm_test_fade_sources_for_stage_end_task(uint8_t* rom) {
    vxm_test_poke16(rom, STAGE_END_FADE_IN, 0);
    vxm_test_poke32(rom, STAGE_END_FADE_IN + 2, range(12, 64));
    vxm_test_poke16(rom, STAGE_END_FADE_PANELS, 0);
    vxm_test_poke32(rom, STAGE_END_FADE_PANELS + 2, range(1, kPictureBank));
    vxm_test_poke32(rom, STAGE_END_FADE_PANELS + 6, colours(kPictureColours));
    vxm_test_poke16(rom, STAGE_END_FADE_BONUS, 0);
    vxm_test_poke32(rom, STAGE_END_FADE_BONUS + 2, range(1, kRowBank));
    vxm_test_poke32(rom, STAGE_END_FADE_BONUS + 6, colours(kRowColours));
    for (uint32_t g = 0; g < 4; ++g) vxm_test_poke32(rom, STAGE_END_FADE_OUT + 4 * g, range(32, 32 * g));
}
