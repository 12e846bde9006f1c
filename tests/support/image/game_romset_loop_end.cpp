// The end-of-loop pages' label lines and item mark code lists in the synthetic program
// image. See game_romset.h.
#include <cstdint>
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

// rc_040fea's label lines, back to back from LOOP_END_LABELS, each ended by its 0 byte.
void vxm_test_label_lines_for_line_printer(uint8_t* rom) {
    uint32_t at = LOOP_END_LABELS;
    for (const char* line : kLabelLines) {
        for (size_t i = 0, n = std::strlen(line); i < n; ++i) vxm_test_poke8(rom, at++, (uint8_t)line[i]);
        vxm_test_poke8(rom, at++, 0);
    }
}

// rc_040b6c's code lists, filling each list's room: the marks cycle through the four mark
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
