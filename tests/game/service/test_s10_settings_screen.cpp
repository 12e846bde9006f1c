// The settings screen: the cursor with its repeat count, editing one-bit items and
// two-bit fields with both buttons and their latches, the values shown every frame, and
// leaving with the block written to the EEPROM.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "s10_service_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// The screen is run by address with one input word a pass, and its work record is sampled after
// each pass, so a case can name the cursor or the edited word at a given pass. The screen edits a
// copy of the settings word and stores it back only on leaving. arrange must come before run or a
// direct call, because it resets the rig and plants the tables and texts the screen reads. Each
// planted text is a single character that identifies its message, which lets the tests read back
// what was printed.
constexpr uint32_t SETTINGS_SCREEN = 0x04B222;
constexpr uint32_t RECORD = 0x102CCC;
// The lowest bit of each item. Items at 4, 6, 8, 10 and 12 are two bits wide, the others one. Bit
// 14 belongs to no item.
constexpr uint32_t BITS[10] = {0, 1, 2, 3, 4, 6, 8, 10, 12, 15};

uint32_t text_cell(int row, int column) { return 0x704000 + (uint32_t)row * 0x100 + (uint32_t)column * 4; }
uint32_t mark_cell(int item) { return text_cell(2 + item, 2); }

// Item i (1-10): its first text in row 10 + i, column 10, its second in column 20; the
// texts of bit 14 in row 30. A text is the character 0x80 + its message number.
void arrange(uint32_t word) {
    // The reset comes first, since it would undo what is planted after it.
    svc_rig_reset();
    for (int k = 0; k < 10; ++k) {
        vxm_test_rom_poke16(SETTINGS_BIT_TABLE + 2 * k, BITS[k]);
        // The table holds offsets from 0x704200, the start of row 2. Item 0 gets 8 and item 3 gets
        // 0x308.
        vxm_test_rom_poke16(SETTINGS_MARK_TABLE + 2 * k, mark_cell(k) - 0x704200);
    }
    for (uint32_t n = 0x7F; n <= 0x83; ++n) svc_plant_message(n, text_cell(40, (int)(n - 0x7F)), (uint8_t)n);
    svc_plant_message(0x4C, text_cell(41, 0), 0x4C);
    const struct {
        uint32_t first, count;
        int row, col;
    } texts[] = {{0x4D, 2, 11, 10}, {0x4F, 2, 12, 10}, {0x51, 2, 13, 10}, {0x53, 2, 14, 10}, {0x55, 2, 15, 10},
                 {0x57, 8, 15, 20}, {0x5F, 2, 16, 10}, {0x61, 8, 16, 20}, {0x69, 2, 17, 10}, {0x6B, 4, 17, 20},
                 {0x6F, 2, 18, 10}, {0x71, 4, 18, 20}, {0x75, 2, 19, 10}, {0x77, 4, 19, 20}, {0x7B, 2, 30, 10},
                 {0x7D, 2, 20, 10}};
    // The alternatives of one item share a cell, so the cell tells which of them was printed last.
    for (const auto& t : texts)
        for (uint32_t n = t.first; n < t.first + t.count; ++n) svc_plant_message(n, text_cell(t.row, t.col), (uint8_t)(0x80 + n));
    vxm_rig_w16(w_settings, word);
}

// Turns a cell back into its message number: a low byte of 0xCD is message 0x4D. An empty cell
// gives 0, which is none of the planted numbers.
uint32_t shown(int row, int col) {
    const uint32_t cell = vxm_rig_text_cell(row, col);
    return cell ? (cell & 0xFF) - 0x80 : 0;
}

std::map<int, uint32_t> cursor_at, word_at;
// The first word of the record is the cursor, 0-9, and the word at offset 8 is the edited copy of
// the settings.
void record_pass(int pass) {
    cursor_at[pass] = vxm_rig_r16(RECORD);
    word_at[pass] = vxm_rig_r16(RECORD + 8);
}

// Stops after the given number of passes. Callers pass the last pass listed in their case, so the
// lists must be in rising order for every listed pass to be recorded.
void run(const std::vector<uint16_t>& script, int passes) {
    cursor_at.clear();
    word_at.clear();
    svc_script = script;
    svc_after_pass = record_pass;
    svc_stop_after = passes;
    ASSERT_EQ(vxm_rig_call(SETTINGS_SCREEN), VXM_STOP_HOST);
}

const uint16_t NONE = svc_port0(0), UP = svc_port0(SVC_UP), DOWN = svc_port0(SVC_DOWN);
const uint16_t B1 = svc_port0(SVC_BTN1), B2 = svc_port0(SVC_BTN2);

}  // namespace

// A held direction moves the cursor at passes 1, 17 and 33, and the cursor wraps at both ends: up
// from 0 gives 9, down from 9 gives 0.
TEST(SettingsScreen, CursorMovesOnTheFirstFrameAndEverySixteenth) {
    struct Case {
        const char* what;
        std::vector<uint16_t> script;
        std::vector<std::pair<int, uint32_t>> cursor;   // pass, cursor after it
    };
    // Up wins when both are held. Left and right move nothing but keep the count going: with left
    // from pass 1 and up from pass 11, the first move comes at pass 17, sixteen after the count
    // began. One released pass makes the next press move at once.
    const Case cases[] = {
        {"holding up from 0", {UP}, {{1, 9}, {16, 9}, {17, 8}, {32, 8}, {33, 7}}},
        {"down from 9", {UP, NONE, DOWN}, {{1, 9}, {2, 9}, {3, 0}}},
        {"up with down", {svc_port0(SVC_UP | SVC_DOWN)}, {{1, 9}, {17, 8}}},
        {"left keeps the count running",
         {svc_port0(SVC_LEFT), svc_port0(SVC_LEFT), svc_port0(SVC_LEFT), svc_port0(SVC_LEFT), svc_port0(SVC_LEFT),
          svc_port0(SVC_RIGHT), svc_port0(SVC_RIGHT), svc_port0(SVC_RIGHT), svc_port0(SVC_RIGHT), svc_port0(SVC_RIGHT),
          UP},
         {{10, 0}, {11, 0}, {16, 0}, {17, 9}}},
        {"a release starts the count again", {UP, NONE, UP}, {{1, 9}, {2, 9}, {3, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0);
        run(c.script, c.cursor.back().first);
        for (const auto& [pass, cursor] : c.cursor) EXPECT_EQ(cursor_at[pass], cursor) << "pass " << pass;
        // The mark follows the cursor; where it was is erased.
        const int last = (int)c.cursor.back().second;
        // All ten cells are checked, so a mark left behind on the way would show.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(vxm_rig_r32(mark_cell(k)), k == last ? 0xC000001Cu : 0u) << "item " << k;
    }
}

// Each button has to be seen released before it counts as a press, even on the first pass. The
// clearing by button 2 is outside that rule and happens on each frame it is down.
TEST(SettingsScreen, ButtonsEditOncePerPress) {
    // Down four times with releases puts the cursor on item 4, the field of bits 4-5.
    const std::vector<uint16_t> to_field = {DOWN, NONE, DOWN, NONE, DOWN, NONE, DOWN, NONE};
    // The lead-in takes eight passes, so the first word of a tail is pass 9 and the cases check
    // pass 8 for the state before it.
    auto with = [&](std::vector<uint16_t> tail) {
        std::vector<uint16_t> s = to_field;
        s.insert(s.end(), tail.begin(), tail.end());
        return s;
    };
    struct Case {
        const char* what;
        uint32_t word;
        std::vector<uint16_t> script;
        std::vector<std::pair<int, uint32_t>> words;   // pass, edited word after it
    };
    // Button 2 on the field clears the whole word and then steps the field from 0 down to 3, so
    // 0xFFFF becomes 0x0030. With both buttons, 0x1234 is cleared at pass 1, bit 0 is inverted by
    // the new press of button 1 at pass 2, and pass 3 clears it again with no new press to invert
    // it.
    const Case cases[] = {
        {"button 1 inverts a bit once per press", 0x0000, {NONE, B1, B1, B1, NONE, B1},
         {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}}},
        {"a button held from the menu waits for a release", 0x0000, {B1, B1, NONE, B1},
         {{1, 0}, {2, 0}, {3, 0}, {4, 1}}},
        {"button 1 steps a field 0, 1, 2, 3, 0", 0x0000,
         with({B1, NONE, B1, NONE, B1, NONE, B1, B1, B1, NONE, B1}),
         {{8, 0}, {9, 0x10}, {11, 0x20}, {13, 0x30}, {15, 0x00}, {17, 0x00}, {19, 0x10}}},
        {"button 2 on a field clears, then steps down from 0", 0x0020, with({B2, NONE, B2}), {{8, 0x0020}, {9, 0x0030}, {11, 0x0030}}},
        {"button 2 clears the word on every frame", 0x1234, {B2, svc_port0(SVC_BTN2 | SVC_BTN1),
                                                            svc_port0(SVC_BTN2 | SVC_BTN1), NONE},
         {{1, 0}, {2, 1}, {3, 0}, {4, 0}}},
        {"a one-frame press of button 2 leaves the field at 3", 0xFFFF, with({B2, NONE, NONE}),
         {{8, 0xFFFF}, {9, 0x0030}, {10, 0x0030}, {11, 0x0030}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.word);
        run(c.script, c.words.back().first);
        for (const auto& [pass, word] : c.words) EXPECT_EQ(word_at[pass], word) << "pass " << pass;
        EXPECT_EQ(vxm_rig_r16(w_settings), c.word);   // only the edited copy changes
    }
}

// The first text of an item follows its lowest bit, the second the value of the two-bit field. In
// 0x8E36 bits 8-9 hold 2: bit 8 is clear, so the first is 0x69, and the second is 0x6B + 2 = 0x6D.
TEST(SettingsScreen, ShowsEveryItemOfTheWord) {
    struct Case {
        uint32_t word, selector;
        uint32_t first[10];
        uint32_t second[5];   // items 5-9
    };
    // The first two rows differ only in the selector. The value 0x0010 moves the second texts of
    // items 5 and 6 on by four messages, 0x5A to 0x5E and 0x61 to 0x65, and leaves the other items
    // as they are.
    const Case cases[] = {
        {0x8E36, 0x0000, {0x4D, 0x50, 0x52, 0x53, 0x56, 0x5F, 0x69, 0x70, 0x75, 0x7E}, {0x5A, 0x61, 0x6D, 0x74, 0x77}},
        {0x8E36, 0x0010, {0x4D, 0x50, 0x52, 0x53, 0x56, 0x5F, 0x69, 0x70, 0x75, 0x7E}, {0x5E, 0x65, 0x6D, 0x74, 0x77}},
        {0x40C0, 0x0010, {0x4D, 0x4F, 0x51, 0x53, 0x55, 0x60, 0x69, 0x6F, 0x75, 0x7D}, {0x5B, 0x68, 0x6B, 0x71, 0x77}},
        {0x7F90, 0x0010, {0x4D, 0x4F, 0x51, 0x53, 0x56, 0x5F, 0x6A, 0x70, 0x76, 0x7D}, {0x5C, 0x67, 0x6E, 0x74, 0x7A}},
        {0x1160, 0x0010, {0x4D, 0x4F, 0x51, 0x53, 0x55, 0x60, 0x6A, 0x6F, 0x76, 0x7D}, {0x5D, 0x66, 0x6C, 0x71, 0x78}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word << " " << c.selector);
        arrange(c.word);
        vxm_test_rom_poke16(COIN_TABLE_SELECT, c.selector);
        run({NONE}, 1);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(11 + i, 10), c.first[i]) << "item " << i + 1;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(15 + i, 20), c.second[i]) << "item " << i + 5;
        EXPECT_EQ(vxm_rig_text_cell(30, 10), 0u);   // bit 14 has no text
        for (int k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_text_cell(40, k) & 0xFF, 0x7Fu + k);
        EXPECT_EQ(vxm_rig_text_cell(41, 0) & 0xFF, 0x4Cu);
        EXPECT_EQ(vxm_rig_r32(mark_cell(0)), 0xC000001Cu);
    }
}

// Leaving stores the edited word, writes the block and goes out through the service exit. If the
// exit is not armed, none of this happens and the edit stays in the record.
TEST(SettingsScreen, LeavesWithTheBlockWrittenToTheEeprom) {
    struct Case {
        const char* what;
        uint32_t armed;
        bool leaves;
    };
    const Case cases[] = {{"armed in the menu", 0xFF00, true}, {"held since service mode began", 0, false}};
    static const std::string dir = vxm_test_tmpdir("settings-screen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0x0000);
        vxm_eeprom_set_override(nullptr, 0);
        vxm_set_nvram_dir(dir.c_str());
        // Bytes 0x12-0x1B fill the five words behind the settings word, so each word of the saved
        // block can be recognised.
        for (uint32_t k = 2; k < 12; ++k) vxm_rig_w8(w_settings + k, 0x10 + k);
        vxm_rig_w16(w_service_exit_armed, c.armed);
        // Item 0 inverted, then the test switch held; held throughout, the exit is never armed.
        svc_script = {NONE, B1, svc_port0(SVC_TEST)};
        if (!c.leaves) svc_script = {svc_port0(SVC_TEST), svc_port0(SVC_TEST | SVC_BTN1), svc_port0(SVC_TEST)};
        // The limit leaves room for the hold and the exit's wait, and ends the run that does not
        // leave.
        vxm_rig.frame_limit = 300;
        const int code = vxm_rig_call(SETTINGS_SCREEN);
        if (!c.leaves) {
            EXPECT_EQ(code, VXM_STOP_HOST);
            EXPECT_EQ(svc_entries(0x04A474), 0);
            EXPECT_EQ(vxm_rig_r16(w_settings), 0u);
            continue;
        }
        EXPECT_EQ(code, VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, 0x0052EAu);
        EXPECT_EQ(svc_entries(0x04B5F6), 1);
        ASSERT_EQ(svc_entries(0x04A474), 1);
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == 0x04A474) {
                EXPECT_EQ(e.d[0] & 0xFF, 0u);
                // The length of the block in bytes, six words, which the EEPROM also keeps as its
                // word 0.
                EXPECT_EQ(e.d[1], 12u);
                EXPECT_EQ(e.a[0], 0x10129Eu);
            }
        EXPECT_EQ(vxm_rig_r16(w_settings), 0x0001u);
        // The low byte of the word goes to the option flags and the high byte to the second
        // options byte, so the new setting is in force at once.
        EXPECT_EQ(vxm_rig_r8(w_option_flags), 0x01u);
        EXPECT_EQ(vxm_rig_r8(w_options_b + 1), 0x00u);
        uint8_t image[128];
        ASSERT_EQ(vxm_eeprom_export(image), 128);
        // The image holds each word high byte first: bytes 8 and 9 make word 4.
        auto word = [&](int k) { return (uint32_t)(image[2 * k] << 8 | image[2 * k + 1]); };
        EXPECT_EQ(word(0), 12u);
        EXPECT_EQ(word(4), 0x0001u);
        EXPECT_EQ(word(5), 0x1213u);
        EXPECT_EQ(word(9), 0x1A1Bu);
        // The checksum is the 16-bit sum of the six block words, here 0x6E74.
        EXPECT_EQ(word(1), (0x0001u + 0x1213 + 0x1415 + 0x1617 + 0x1819 + 0x1A1B) & 0xFFFF);
    }
    // The directory and the path are global and outlast the test, so they are emptied for the
    // tests that follow.
    vxm_nvram_dir[0] = 0;
    vxm_eeprom_set_path("");
}
