// The sound test through the menu's entry with a scripted latch per pass: its screen, the
// cursor and the two values with their wraps, the starts and stops, the screen's own
// music fade, the extra driver step of every pass and the way out; and the string printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s10_service_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t MENU_ENTRY = 0x04B21E, PRINT_STRING = 0x04BCEA;
// The tests do not call these routines but look for their entries in the rig's log. An
// INPUT_UPDATE entry is what counts as the start of a pass.
constexpr uint32_t INPUT_UPDATE = 0x0573C2, FRAME_SYNC = 0x05718E, SCREEN_CLEAR = 0x0575B8;
constexpr uint32_t SCRIPT_START = 0x06D8BE, SAMPLE_START = 0x06D5B6, STOP_ALL = 0x06D822;
constexpr uint32_t VOLUME_SET = 0x06D72C, SOUND_FRAME = 0x06CDF8, SERVICE_EXIT = 0x04B5F6;
// The low bytes of these two cells, 0x70 and 0x60, are also the values w_sound_test_cursor takes
// for the script line and the sample line.
constexpr uint32_t CURSOR_SCRIPT = 0x704970, CURSOR_SAMPLE = 0x704960;
constexpr uint32_t GLYPH = 0xC040001C, BLANK = 0xC0400020;
constexpr uint32_t SCRIPTS = 0x0E0000, DESCRIPTORS = 0x0E1000;
constexpr uint16_t NONE = 0xFFFF;

// The added zero ends the string for the printer. A space in the text is a printable byte here but
// is skipped on screen, which the title "AB C" relies on.
void plant_string(uint32_t at, const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    vxm_test_rom_poke_bytes(at, bytes);
}

// Labels, every sound script an empty one, descriptor n with fade length `length[n]`.
void setup(const std::vector<uint16_t>& script, int passes) {
    svc_rig_reset();
    plant_string(SOUND_TEST_TITLE, "AB C");
    plant_string(SOUND_TEST_SCRIPT_LABEL, "S");
    plant_string(SOUND_TEST_SAMPLE_LABEL, "P");
    plant_string(SOUND_TEST_LABEL_A, "1");
    plant_string(SOUND_TEST_LABEL_B, "2");
    plant_string(SOUND_TEST_LABEL_C, "3");
    plant_string(SOUND_TEST_LABEL_D, "4");
    vxm_test_rom_poke16(SCRIPTS, 0xFFFF);
    // The screen starts script value v at table byte offset 0xDC + 4 * v, so 0x00 to 0x0A reach
    // entries 0x37 to 0x41, inside the 0x50 filled here. With all of them on a lone 0xFFFF word, a
    // started script issues no music command unless a test plants one afterwards.
    for (uint32_t n = 0; n < 0x50; ++n) vxm_test_rom_poke32(SoundScriptTable + 4 * n, SCRIPTS);
    svc_script = script;
    svc_stop_after = passes;
}
// Call this after setup, which resets the rig. Descriptors are 16 bytes apart, so music 5 gets the
// one at 0x0E1050 with its length in the byte at 0x0E1052. A length of 0 is meaningful: the fade
// wraps it to 256 passes.
void set_fade_length(uint32_t music, uint32_t length) {
    vxm_test_rom_poke32(VoiceDescriptorTable + 4 * music, DESCRIPTORS + 16 * music);
    vxm_test_rom_poke8(DESCRIPTORS + 16 * music + 2, length);
}

// What the screen did, by pass: "script D0" and "sample D0.b" for starts, "stop" for a stop
// of all sound, "level L" for the screen's fade writes.
struct Event {
    int pass;
    std::string what;
    // Comparison and printing are what EXPECT_EQ needs to compare whole event lists and to show a
    // mismatch as pass and action.
    bool operator==(const Event& o) const { return pass == o.pass && what == o.what; }
};
std::ostream& operator<<(std::ostream& os, const Event& e) { return os << e.pass << ": " << e.what; }
// Rebuilds the screen's actions from the entry log. An INPUT_UPDATE entry opens a pass and what
// follows belongs to it until the next one, so the order inside a pass is kept: a "stop" before
// its "script E0" stays before it. Entries ahead of the first pass are dropped, which leaves out
// the screen's own set-up.
std::vector<Event> events() {
    std::vector<Event> out;
    int pass = 0;
    char text[32];
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        // An empty text means no event for this entry. Without the reset, an entry of no interest
        // would add the previous event again.
        text[0] = 0;
        if (e.address == INPUT_UPDATE) ++pass;
        if (pass == 0) continue;
        if (e.address == SCRIPT_START) snprintf(text, sizeof text, "script %X", e.d[0]);
        // The low byte alone is compared for a sample, whereas a script's D0 is taken whole
        // because its offsets pass 0xFF, as with 0x104.
        if (e.address == SAMPLE_START) snprintf(text, sizeof text, "sample %X", e.d[0] & 0xFF);
        if (e.address == STOP_ALL) snprintf(text, sizeof text, "stop");
        // The return address picks out the volume writes made by the screen's fade; calls of the
        // same routine from elsewhere are not events.
        if (e.address == VOLUME_SET && e.ret == 0x04B94E) snprintf(text, sizeof text, "level %u", e.d[0]);
        if (text[0]) out.push_back({pass, text});
    }
    return out;
}

uint16_t press(uint16_t held) { return svc_port0(held); }
std::vector<uint16_t> presses(const std::vector<uint16_t>& held) {
    std::vector<uint16_t> out;
    for (const uint16_t h : held) out.push_back(press(h));
    return out;
}

// The pass hooks are lambdas without captures, so what they read and what they collect has to live
// outside the tests. Tests that use the list clear it first.
uint32_t music_of_case;            // written to w_music_word after pass 1
std::vector<uint32_t> after;       // a value seen after each pass

}  // namespace

TEST(SoundTest, DrawsItsScreenAndShowsBothValuesFromTheFirstPass) {
    setup({NONE}, 3);
    svc_after_pass = [](int pass) {
        // Checked after the first pass, with no control pressed: both digits of both values must
        // already show "0" (0x30) without waiting for a change.
        if (pass == 1) {
            EXPECT_EQ(vxm_rig_cell(0x704E6C), 0x40000030u);
            EXPECT_EQ(vxm_rig_cell(0x704F6C), 0x40000030u);
            EXPECT_EQ(vxm_rig_cell(0x704E5C), 0x40000030u);
            EXPECT_EQ(vxm_rig_cell(0x704F5C), 0x40000030u);
        }
    };
    ASSERT_EQ(vxm_rig_call(MENU_ENTRY), VXM_STOP_HOST);
    EXPECT_EQ(vxm_rig_cell(CURSOR_SCRIPT), GLYPH);
    // Still 0 rather than BLANK: drawing the screen writes the glyph on the script line and leaves
    // the other cursor cell alone. BLANK appears there once the cursor has moved.
    EXPECT_EQ(vxm_rig_cell(CURSOR_SAMPLE), 0u);
    // Labels with attribute 0; the space leaves its cell alone.
    EXPECT_EQ(vxm_rig_cell(0x704090), 0x41u);
    EXPECT_EQ(vxm_rig_cell(0x704190), 0x42u);
    EXPECT_EQ(vxm_rig_cell(0x704290), 0u);
    EXPECT_EQ(vxm_rig_cell(0x704390), 0x43u);
    const std::pair<uint32_t, uint32_t> labels[] = {{0x704A70, 'S'}, {0x704A60, 'P'}, {0x704528, '1'},
                                                    {0x704520, '2'}, {0x704518, '3'}, {0x704510, '4'}};
    for (const auto& l : labels) EXPECT_EQ(vxm_rig_cell(l.first), l.second) << std::hex << l.first;
    // These two cells stay unwritten until a sample start, a stop or a fade blanks them; the next
    // tests tell the 0 from the BLANK.
    EXPECT_EQ(vxm_rig_cell(0x704E4C), 0u);
    EXPECT_EQ(vxm_rig_cell(0x704F4C), 0u);
    EXPECT_EQ(vxm_rig_r8(w_sound_test_fade), 0u);
    EXPECT_EQ(vxm_rig_r8(w_sound_test_fade_count), 0xFFu);
}

TEST(SoundTest, MovesTheCursorStepsTheValuesAndStartsWhatIsChosen) {
    // After pass 1 both cursor cells get a mark, so a cell the screen rewrites shows it.
    constexpr uint32_t M = 0x11111111;
    struct Case {
        const char* what;
        std::vector<uint16_t> script;   // held controls of passes 1, 2, ...
        uint32_t script_value, sample_value, cursor;
        uint32_t script_cell, sample_cell;
        bool playing_blanked;
        std::vector<Event> events;
    };
    // A pass with nothing held, placed between two presses so that the second counts as a new
    // press. Without it a control that stays down acts once.
    const uint16_t n = 0;
    // The script value runs 0x00 to 0x0A and the sample value 0x00 to 0x32, both wrapping at
    // either end. Right wins over left and down wins over up when both are held. The value steps
    // before button 1 is looked at, so right with button 1 from 0x00 starts 0x01, as D0 = 0xDC + 4
    // = 0xE0; value 0x0A gives 0xDC + 0x28 = 0x104. A start is preceded by a stop of all sound in
    // the same pass.
    const Case cases[] = {
        {"script 0x00 left gives 0x0A", {n, SVC_LEFT}, 0x0A, 0x00, 0x70, M, M, false, {}},
        {"script 0x0A right gives 0x00", {n, SVC_LEFT, n, SVC_RIGHT}, 0x00, 0x00, 0x70, M, M, false, {}},
        {"sample 0x00 left gives 0x32", {n, SVC_DOWN, n, SVC_LEFT}, 0x00, 0x32, 0x60, BLANK, GLYPH, false, {}},
        {"sample 0x32 right gives 0x00", {n, SVC_DOWN, n, SVC_LEFT, n, SVC_RIGHT}, 0x00, 0x00, 0x60, BLANK, GLYPH,
         false, {}},
        {"left and right together step +1", {n, SVC_LEFT | SVC_RIGHT}, 0x01, 0x00, 0x70, M, M, false, {}},
        {"a held control steps once", {n, SVC_RIGHT, SVC_RIGHT, SVC_RIGHT}, 0x01, 0x00, 0x70, M, M, false, {}},
        {"up on the script line rewrites its glyph only", {n, SVC_UP}, 0x00, 0x00, 0x70, GLYPH, M, false, {}},
        {"down on the sample line rewrites its glyph only", {n, SVC_DOWN, n, SVC_DOWN}, 0x00, 0x00, 0x60, BLANK,
         GLYPH, false, {}},
        {"up and down together from the script line", {n, SVC_UP | SVC_DOWN}, 0x00, 0x00, 0x60, BLANK, GLYPH,
         false, {}},
        {"up and down together from the sample line", {n, SVC_DOWN, n, SVC_UP | SVC_DOWN}, 0x00, 0x00, 0x60,
         BLANK, GLYPH, false, {}},
        {"a change and button 1 play the new script", {n, SVC_RIGHT | SVC_BTN1}, 0x01, 0x00, 0x70, M, M, false,
         {{2, "stop"}, {2, "script E0"}}},
        {"button 1 on script 0x0A", {n, SVC_LEFT, n, SVC_BTN1}, 0x0A, 0x00, 0x70, M, M, false,
         {{4, "stop"}, {4, "script 104"}}},
        {"a change and button 1 play the new sample", {n, SVC_DOWN, n, SVC_LEFT | SVC_BTN1}, 0x00, 0x32, 0x60,
         BLANK, GLYPH, true, {{4, "stop"}, {4, "sample 32"}}},
        {"button 2 stops", {n, SVC_BTN2}, 0x00, 0x00, 0x70, M, M, true, {{2, "stop"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint16_t> latches;
        for (const uint16_t held : c.script) latches.push_back(press(held));
        // One pass runs beyond the last scripted press, and the expected values allow no second
        // step in it.
        setup(latches, (int)c.script.size() + 1);
        svc_after_pass = [](int pass) {
            // The marks go in after the screen has drawn itself and before the first press in pass
            // 2. A cell that still holds M at the end was not rewritten by any later pass.
            if (pass != 1) return;
            vxm_rig_w32(CURSOR_SCRIPT, M);
            vxm_rig_w32(CURSOR_SAMPLE, M);
        };
        ASSERT_EQ(vxm_rig_call(MENU_ENTRY), VXM_STOP_HOST);
        EXPECT_EQ(vxm_rig_r8(w_sound_test_script), c.script_value);
        EXPECT_EQ(vxm_rig_r8(w_sound_test_sample), c.sample_value);
        EXPECT_EQ(vxm_rig_r16(w_sound_test_cursor), c.cursor);
        EXPECT_EQ(vxm_rig_cell(CURSOR_SCRIPT), c.script_cell);
        EXPECT_EQ(vxm_rig_cell(CURSOR_SAMPLE), c.sample_cell);
        EXPECT_EQ(events(), c.events);
        // A sample start and button 2 blank these cells, while a script start leaves them as they
        // were.
        EXPECT_EQ(vxm_rig_cell(0x704E4C), c.playing_blanked ? BLANK : 0u);
        EXPECT_EQ(vxm_rig_cell(0x704F4C), c.playing_blanked ? BLANK : 0u);
        // The values as shown: 0x0A's low digit is 0x40000041, 0x32's digits 3 and 2.
        const uint32_t script_low = c.script_value == 0x0A ? 0x40000041u : 0x40000030u + c.script_value;
        EXPECT_EQ(vxm_rig_cell(0x704E6C), 0x40000030u);
        EXPECT_EQ(vxm_rig_cell(0x704F6C), script_low);
        EXPECT_EQ(vxm_rig_cell(0x704E5C), c.sample_value == 0x32 ? 0x40000033u : 0x40000030u);
        EXPECT_EQ(vxm_rig_cell(0x704F5C), c.sample_value == 0x32 ? 0x40000032u : 0x40000030u);
    }
}

TEST(SoundTest, FadesTheMusicOnePassALevelFromTheDescriptorsLength) {
    struct Case {
        const char* what;
        std::vector<uint16_t> script;
        uint32_t music, length;
        size_t end;                 // the pass after which no fade runs again
        std::vector<Event> events;
    };
    const uint16_t n = 0;
    std::vector<Event> from_zero;
    // Length 0 counts down as 256: button 3 comes in pass 2, pass 3 writes 255 and pass 257 writes
    // 1, hence 258 - level.
    for (int level = 255; level >= 1; --level) from_zero.push_back({258 - level, "level " + std::to_string(level)});
    // With button 3 in pass 2 and length L, pass 3 writes L - 1 and pass 2 + L reaches zero, which
    // ends the fade without a level write: length 3 ends in pass 5. A second button 3 does not
    // restart the count. Button 2 stops the sound but level 2 still follows in the same pass,
    // whereas button 1 on the script line ends the fade before that pass writes a level.
    const Case cases[] = {
        {"length 3: levels 2 and 1, then the end", {n, SVC_BTN3}, 0x8005, 3, 5, {{3, "level 2"}, {4, "level 1"}}},
        {"length 0 wraps: 255 levels", {n, SVC_BTN3}, 0x0005, 0, 258, from_zero},
        {"no music command yet: descriptor 0", {n, SVC_BTN3}, 0, 2, 4, {{3, "level 1"}}},
        {"button 3 during the fade is ignored", {n, SVC_BTN3, n, SVC_BTN3}, 0x8005, 4, 6,
         {{3, "level 3"}, {4, "level 2"}, {5, "level 1"}}},
        {"button 2 stops the voices and the fade goes on", {n, SVC_BTN3, n, SVC_BTN2}, 0x8005, 4, 6,
         {{3, "level 3"}, {4, "stop"}, {4, "level 2"}, {5, "level 1"}}},
        {"button 1 on the script line cancels the fade", {n, SVC_BTN3, n, SVC_BTN1}, 0x8005, 4, 4,
         {{3, "level 3"}, {4, "stop"}, {4, "script DC"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 262 passes outlast the longest case, which ends in pass 258, and leave room for a stray
        // later event to show in the list.
        setup(presses(c.script), 262);
        // The low byte of the music word selects the descriptor: 0x8005 and 0x0005 both use number
        // 5.
        set_fade_length(c.music & 0xFF, c.length);
        music_of_case = c.music;
        after.clear();
        svc_after_pass = [](int pass) {
            // The word must be in place before pass 2, when button 3 starts the fade from it.
            if (pass == 1) vxm_rig_w16(w_music_word, music_of_case);
            after.push_back(vxm_rig_r8(w_sound_test_fade));
        };
        ASSERT_EQ(vxm_rig_call(MENU_ENTRY), VXM_STOP_HOST);
        EXPECT_EQ(events(), c.events);
        // Running from the pass of button 3 until the pass that ends it.
        const size_t end = c.end;
        // The list holds pass n at index n - 1, so end - 2 is the pass before the fade ends and
        // end - 1 the pass that ends it. The length is asserted first because the indexes below
        // depend on it.
        ASSERT_GE(after.size(), end);
        EXPECT_EQ(after[0], 0u);
        EXPECT_EQ(after[1], 1u) << "the pass of button 3";
        EXPECT_EQ(after[end - 2], 1u) << "the pass before the end";
        EXPECT_EQ(after[end - 1], 0u) << "the pass that ends it";
        // Button 3 has blanked these cells in all cases, including the one where button 1 starts a
        // script afterwards.
        EXPECT_EQ(vxm_rig_cell(0x704E4C), BLANK);
        EXPECT_EQ(vxm_rig_cell(0x704F4C), BLANK);
    }
}

TEST(SoundTest, RunsOneMoreDriverStepAndCountsTheFrameEveryPass) {
    // Script 0x37 waits 9 steps, then its music command: started in pass 2, it plays in
    // pass 7, two steps a frame.
    setup(presses({0, SVC_BTN1}), 10);
    // Offset 0xDC is entry 0x37, the script of value 0x00, so button 1 starts it without moving a
    // value. It replaces the empty script from setup and has to come after it.
    vxm_test_rom_poke32(SoundScriptTable + 0xDC, SCRIPTS + 0x10);
    vxm_test_rom_poke_bytes(SCRIPTS + 0x10, {0x00, 0x09, 0x80, 0x07, 0xFF, 0xFF});
    after.clear();
    svc_after_pass = [](int) { after.push_back(vxm_rig_r16(w_music_word)); };
    ASSERT_EQ(vxm_rig_call(MENU_ENTRY), VXM_STOP_HOST);
    ASSERT_GE(after.size(), 8u);
    EXPECT_EQ(after[5], 0u) << "after pass 6";
    EXPECT_EQ(after[6], 0x8007u) << "after pass 7";
    int from_screen = 0;
    // The return address separates the screen's own call of the driver from the ordinary one of
    // the frame. One such call a pass gives the script its second step.
    for (const uint32_t ret : vxm_rig_returns_of(SOUND_FRAME)) from_screen += ret == 0x04B79E;
    EXPECT_EQ(from_screen, svc_passes());
    // The extra driver step must not count as a frame: the counter moves once a pass, not twice.
    EXPECT_EQ(vxm_rig_r16(w_frame_count), (uint32_t)svc_passes());
}

TEST(SoundTest, LeavesOnlyArmedWithTheSwitchHeldPast0x77ThroughTheServiceExit) {
    // The switch arms the exit only after it has been seen released, so a switch already down on
    // entry cannot leave the screen.
    const uint16_t held = press(SVC_TEST), none = press(0);
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "released, then held" : "held from the start");
        setup(armed ? std::vector<uint16_t>{held, none, none, held} : std::vector<uint16_t>{held}, 0);
        // No pass count suits this test, since leaving takes 120 held passes after the release.
        // The frame limit ends the unarmed run, far beyond the point where an armed one would have
        // left.
        vxm_rig.frame_limit = 400;
        after.clear();
        svc_after_pass = [](int) { after.push_back(vxm_rig_r16(w_test_hold)); };
        const int code = vxm_rig_call(MENU_ENTRY);
        if (!armed) {
            EXPECT_EQ(code, VXM_STOP_HOST);
            EXPECT_EQ(vxm_rig_entry_calls(SERVICE_EXIT), 0);
            // The hold counter stops at 120 however long the switch stays down.
            EXPECT_EQ(vxm_rig_r16(w_test_hold), 120u);
            continue;
        }
        // Leaving ends in a jump to 0x0052EA, which the rig reports as an untraced target instead
        // of a stop by the host.
        ASSERT_EQ(code, VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, 0x0052EAu);
        ASSERT_EQ(vxm_rig_entry_calls(SERVICE_EXIT), 1);
        ASSERT_GE(after.size(), 2u);
        EXPECT_EQ(after.back(), 120u) << "the hold the leaving pass read";
        // 119 is 0x77, still too short: the pass that found 119 went on and the next one, with
        // 120, left.
        EXPECT_EQ(after[after.size() - 2], 119u);
        const auto& log = vxm_rig_entry_log();
        size_t at = 0;
        while (log[at].address != SERVICE_EXIT) ++at;
        int waits = 0;
        // Counts the frame waits from just after the service exit is entered up to the first
        // screen clear.
        for (++at; log[at].address != SCREEN_CLEAR; ++at) waits += log[at].address == FRAME_SYNC;
        EXPECT_EQ(waits, 61);
    }
}

TEST(PrintString, WritesEachByteButSpacesDownTheRowsAndKeepsItsRegisters) {
    vxm_rig_reset();
    const uint32_t text = 0x0E2000;
    plant_string(text, "X Y");
    // A mark in the cell under the space: it survives only if the printer skips the cell instead
    // of writing a blank.
    vxm_rig_w32(0x704900, 0x99);
    CPU.a[0] = 0x704800;
    CPU.a[1] = text;
    CPU.d[0] = 0x01010101;
    // The upper word 0x1234 is the attribute put into each cell written; the lower word must give
    // way to the character, so "X" becomes 0x12340058.
    CPU.d[1] = 0x12345678;
    CPU.d[2] = 0x03030303;
    CPU.d[3] = 0x04040404;
    ASSERT_EQ(vxm_rig_call(PRINT_STRING), 0);
    EXPECT_EQ(vxm_rig_cell(0x704800), 0x12340058u);
    EXPECT_EQ(vxm_rig_cell(0x704900), 0x99u);
    EXPECT_EQ(vxm_rig_cell(0x704A00), 0x12340059u);
    EXPECT_EQ(vxm_rig_cell(0x704B00), 0u);
    // The text pointer is the one register here that moves: three characters and the ending zero
    // put it at text + 4, while A0 comes back to the first cell.
    EXPECT_EQ(CPU.a[1], text + 4);
    EXPECT_EQ(CPU.a[0], 0x704800u);
    EXPECT_EQ(CPU.d[0], 0x01010101u);
    EXPECT_EQ(CPU.d[1], 0x12345678u);
    EXPECT_EQ(CPU.d[2], 0x03030303u);
    EXPECT_EQ(CPU.d[3], 0x04040404u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
