// The end-of-loop sequence's tables in the synthetic program image: the pages' label
// lines and item mark code lists, the messages and their glyphs, the loop test's
// thresholds, the fade sources and the pages' layer-0 picture. See game_romset.h.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// In the order the lines lie: page 1's six lines, then pages 2, 3, 4, 5 and 0. Each has
// the number of characters that its page's layout gives the line.
const char* const kLabelLines[] = {
    "THE CREW", "FLIGHT LEADER", "WEAPON SPECIALIST", "RADAR OPERATORS", "CHIEF COOKS", "SIGNAL OFFICERS",
    "THE CRAFTS", "STORM RAIDER", "HEAVY BOMBARDER", "ORBITAL CARRIER", "SUPPLY FREIGHTER",
    "THE FOES ABOVE", "IRON SPIDER TANKS", "FLOATING FORTRESS", "TWIN CANNONEER",
    "THE CORE", "MOTHER ENGINES",
    "THE END",
    "HONOR",
};

}  // namespace

// rc_label_line's label lines, back to back from LOOP_END_LABELS, each ended by its 0 byte.
void vxm_test_label_lines_for_line_printer(uint8_t* rom) {
    uint32_t at = LOOP_END_LABELS;
    for (const char* line : kLabelLines) {
        for (size_t i = 0, n = std::strlen(line); i < n; ++i) vxm_test_poke8(rom, at++, (uint8_t)line[i]);
        vxm_test_poke8(rom, at++, 0);
    }
}

// rc_page_mark_row's code lists, filling each list's room: the marks cycle through the four mark
// sprites from VXM_TEST_LOOP_END_MARK, and each row's last mark has a gap word before it
// (the image's choice), so the rows show their gaps.
void vxm_test_mark_codes_for_mark_rows(uint8_t* rom) {
    struct List {
        uint32_t at;
        int rows[5];
    };
    const List lists[] = {{LOOP_END_MARKS_P1, {4, 3, 4, 4, 5}},
                          {LOOP_END_MARKS_P2, {4, 3, 3, 4, 0}},
                          {LOOP_END_MARKS_P3, {4, 4, 4, 0, 0}},
                          {LOOP_END_MARKS_P4, {4, 0, 0, 0, 0}}};
    for (const List& list : lists) {
        uint32_t at = list.at;
        uint32_t k = 0;
        for (int count : list.rows)
            for (int m = 0; m < count; ++m) {
                if (m == count - 1) {
                    vxm_test_poke16(rom, at, 0xFFFF);
                    at += 2;
                }
                vxm_test_poke16(rom, at, VXM_TEST_LOOP_END_MARK + k++ % 4);
                at += 2;
            }
    }
}

namespace {

// The messages of each kind, with the pause after each (frames). Kind 0 follows the first
// loop when nobody passes the loop test, kind 1 when somebody does, kind 3 the second loop.
struct Message {
    const char* text;
    uint8_t pause;
};
const Message kMessages0[] = {
    {"THE STORM FRONT HOLDS", 40}, {"NO PILOT BROKE", 30}, {"THROUGH THIS TIME", 40},
    {"TRAIN HARD AND", 30}, {"COME BACK AGAIN", 60},
};
const Message kMessages1[] = {
    {"WELL FLOWN PILOTS", 40}, {"THE FIRST FRONT", 20}, {"IS CLEAR", 40},
    {"BUT A SECOND FLEET", 30}, {"WAITS BEYOND THE", 20}, {"STORM CLOUDS", 40},
    {"REFUEL AND REARM", 30}, {"THE REAL FIGHT", 20}, {"BEGINS NOW", 60},
};
const Message kMessages3[] = {
    {"THE LAST FLEET FALLS", 40}, {"AND THE SKIES ARE QUIET AT LAST", 40}, {"YOUR COURAGE SAVED", 20},
    {"EVERY CITY BELOW", 40},     {"THE WORLD WILL", 20},                  {"REMEMBER YOUR NAMES", 40},
    {"THANK YOU", 30},            {"FOR FLYING", 20},                      {"WITH US", 60},
};

// A table of N message longs with the messages right behind it, each its text, a 0 and
// its pause; they must end before `end`, where the next table begins.
template <size_t N>
void put_messages(uint8_t* rom, uint32_t table, uint32_t end, const Message (&messages)[N]) {
    uint32_t at = table + 4 * (uint32_t)N;
    for (size_t i = 0; i < N; ++i) {
        vxm_test_poke32(rom, table + 4 * (uint32_t)i, at);
        for (const char* c = messages[i].text; *c; ++c) vxm_test_poke8(rom, at++, (uint8_t)*c);
        vxm_test_poke8(rom, at++, 0);
        vxm_test_poke8(rom, at++, messages[i].pause);
    }
    if (at > end) std::abort();
}

}  // namespace

// rc_loop_end_task's three message tables. (The fourth table between kinds 1 and 3, which no
// kind reads, is left out.)
void vxm_test_messages_for_loop_end_task(uint8_t* rom) {
    put_messages(rom, LOOP_END_MESSAGES_0, LOOP_END_MESSAGES_1, kMessages0);
    put_messages(rom, LOOP_END_MESSAGES_1, 0x04162C, kMessages1);
    put_messages(rom, LOOP_END_MESSAGES_3, LOOP_END_GLYPHS, kMessages3);
}

// rc_loop_end_task's glyphs for the characters 0x20-0x7F: the sprite font's codes.
void vxm_test_glyphs_for_loop_end_task(uint8_t* rom) {
    for (uint32_t c = 0x20; c < 0x80; ++c) vxm_test_poke16(rom, LOOP_END_GLYPHS + 2 * (c - 0x20), VXM_TEST_SPRITE_FONT + c);
}

// rc_loop_end_task's loop-test thresholds by ship variant: 0 (the image's choice), so that the
// threshold test passes for every present player and a one-player game without joins
// can go on into the second loop.
void vxm_test_thresholds_for_loop_end_task(uint8_t* rom) {
    for (uint32_t v = 0; v < 3; ++v) vxm_test_poke16(rom, LOOP_END_THRESHOLDS + 2 * v, 0);
}

// rc_loop_end_task's two fade sources, the four quarters of the palette as the default list.
void vxm_test_fade_sources_for_loop_end_task(uint8_t* rom) {
    for (uint32_t source : {LOOP_END_HOLD_FADE, LOOP_END_PLAY_FADE})
        for (uint32_t g = 0; g < 4; ++g) vxm_test_poke32(rom, source + 4 * g, 0x00200000 | 0x400 * g);
}

// rc_loop_end_task's layer-0 picture for the pages: VXM_TEST_LOOP_END_COLUMNS columns of ten
// 2 x 2 groups of the framed layer tiles, the tile number four times over in the low word
// as the task reads it; a diagonal band of other tiles runs across the columns.
void vxm_test_picture_for_loop_end_task(uint8_t* rom) {
    for (uint32_t c = 0; c < VXM_TEST_LOOP_END_COLUMNS; ++c)
        for (uint32_t g = 0; g < 10; ++g) {
            const uint32_t tile = 0x3000 + 4 * ((c + g) % 10 == 0 ? 12 : (c + 3 * g) % 8);
            vxm_test_poke32(rom, LOOP_END_PICTURE + 40 * c + 4 * g, 0x18000000u | (tile << 2 & 0xFFFF));
        }
}
