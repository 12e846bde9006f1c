// Service mode: the colour ramp writer, the leave test, the set-up's screen, the menu's
// cursor and branch table, and the way out through the service exit.
#include <gtest/gtest.h>

#include <csetjmp>
#include <vector>

#include "s10_service_rig.h"
#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// The tests run service mode's routines by address on the rig and compare registers, work RAM, the
// text screen and the log of entered routines with what is expected. Service mode itself does not
// return here, so a run ends at a pass or frame limit, at a longjmp out of a replaced entry, or at
// the jump to the reset routine. svc_script gives the input word of each pass, and its last word
// stays in force. Hooks called in mid-run collect into file globals, so those are cleared before
// each call. Scripts, hooks and limits are set after svc_rig_reset.
constexpr uint32_t SERVICE_MODE = 0x04B02C;
constexpr uint32_t SERVICE_EXIT = 0x04B5F6;
constexpr uint32_t SCREEN_CLEAR = 0x0575B8;
constexpr uint32_t FRAME_SYNC = 0x05718E;

// Rows lie 0x100 bytes apart and a cell takes four, so a row holds 64 cells. Row 7, column 4 gives
// 0x704710, the cell of the menu cursor at offset 0.
uint32_t text_cell(int row, int column) { return 0x704000 + (uint32_t)row * 0x100 + (uint32_t)column * 4; }

}  // namespace

// A0 points at the first colour and the low word of D3 is the step. Levels 0-15 fill the first
// block. Colour 0 of each later block is zero, so levels 16-30 sit at colours 1-15 of the second
// and level 31 at colour 1 of the third.
TEST(ServicePaletteRamp, WritesThirtyTwoLevelsOverThreeBlocks) {
    struct Case {
        uint32_t step;
        uint32_t level15, level16, level30, level31, d2;
    };
    // With step 0x1000, level 16 is 0x10000 and keeps 0x0000, level 30 is 0x1E000 and keeps
    // 0xE000.
    const Case cases[] = {
        {0x0020, 0x01E0, 0x0200, 0x03C0, 0x03E0, 0x03E0},
        {0x0421, 0x3DEF, 0x4210, 0x7BDE, 0x7FFF, 0x7FFF},
        {0x1000, 0xF000, 0x0000, 0xE000, 0xF000, 0xF000},   // the sums wrap at 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        vxm_rig_reset();
        // The fill takes in one word before the ramp and one after its three blocks, so a stray
        // write at either end shows.
        for (uint32_t a = 0xC0DFFE; a < 0xC0E602; a += 2) vxm_rig_w16(a, 0x5555);
        CPU.a[0] = 0xC0E000;
        CPU.d[0] = 0x12345678;
        CPU.d[1] = 0x11111111;
        CPU.d[2] = 0x22222222;
        // The high half is filler: it must neither enter the sums nor be lost.
        CPU.d[3] = 0xABCD0000 | c.step;
        CPU.a[1] = 0x00C01234;
        ASSERT_EQ(vxm_rig_call(0x04B6B2), 0);
        EXPECT_EQ(vxm_rig_r16(0xC0E000), 0u);
        EXPECT_EQ(vxm_rig_r16(0xC0E002), c.step);
        EXPECT_EQ(vxm_rig_r16(0xC0E01E), c.level15);
        EXPECT_EQ(vxm_rig_r16(0xC0E200), 0u);
        EXPECT_EQ(vxm_rig_r16(0xC0E202), c.level16);
        EXPECT_EQ(vxm_rig_r16(0xC0E21E), c.level30);
        EXPECT_EQ(vxm_rig_r16(0xC0E400), 0u);
        EXPECT_EQ(vxm_rig_r16(0xC0E402), c.level31);
        // Between the used colours and around the ramp nothing is written.
        EXPECT_EQ(vxm_rig_r16(0xC0E020), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(0xC0E1FE), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(0xC0E220), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(0xC0E404), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(0xC0E5FE), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(0xC0E600), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(0xC0DFFE), 0x5555u);
        // A0 ends 0x600 bytes on, three blocks of 0x200, which is where the next ramp starts when
        // the set-up draws its four in a row.
        EXPECT_EQ(CPU.a[0], 0xC0E600u);
        // The high half held 0x1234 before, so the whole register is rewritten. The low word is
        // that of a loop counter run past zero.
        EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
        EXPECT_EQ(CPU.d[2], c.d2);
        EXPECT_EQ(CPU.d[1], 0x11111111u);
        EXPECT_EQ(CPU.d[3], 0xABCD0000u | c.step);
        EXPECT_EQ(CPU.a[1], 0x00C01234u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

// The result is in the flags. While the switch is held they describe the armed word and D0 is
// untouched; once it is released, bit 11 of the port word goes to D0's low word and, when set,
// arms the exit.
TEST(ServiceExitCheck, ArmsOnceTheSwitchIsSeenReleased) {
    struct Case {
        const char* what;
        uint16_t port0;
        uint32_t armed_before;
        uint32_t d0, armed_after;
        bool z, n;
    };
    // The three held rows tell the flags apart: 0x0000 gives Z, 0xFF00 is negative as a word and
    // gives N, and 0x0001 gives neither and is not changed into 0xFF00.
    const Case cases[] = {
        {"held, not armed", svc_port0(SVC_TEST), 0x0000, 0x12345678, 0x0000, true, false},
        {"held, armed", svc_port0(SVC_TEST), 0xFF00, 0x12345678, 0xFF00, false, true},
        {"held, another value", svc_port0(SVC_TEST), 0x0001, 0x12345678, 0x0001, false, false},
        {"released", svc_port0(0), 0x0000, 0x12340800, 0xFF00, false, true},
        {"released, bit 11 low", (uint16_t)(svc_port0(0) & ~0x0800), 0x0000, 0x12340000, 0x0000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        // The second word has bit 11 low, so the 0x0800 expected in D0 for the released row has to
        // come from port0.
        vxm_input_latch_set(c.port0, 0xF7FF);
        vxm_rig_w16(w_service_exit_armed, c.armed_before);
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x12345678;
        // Both start set, so that finding them zero afterwards proves the routine cleared them.
        CPU.flag_v = CPU.flag_c = 1;
        ASSERT_EQ(vxm_rig_call(0x04B008), 0);
        EXPECT_EQ(CPU.d[0], c.d0);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x12345678u) << i;
        EXPECT_EQ(vxm_rig_r16(w_service_exit_armed), c.armed_after);
        EXPECT_EQ(CPU.flag_z, c.z ? 1 : 0);
        EXPECT_EQ(CPU.flag_n, c.n ? 1 : 0);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

// ---- the set-up ---------------------------------------------------------------------

namespace {
std::vector<uint32_t> set_up_calls;
// Copies the log once, at the second pass, so the calls of later passes stay out. It appends, so
// the list must be empty before the run.
void record_first_pass(int pass) {
    if (pass != 2) return;   // the set-up's input update is the first
    for (const VxmRigCall& c : vxm_rig_entry_log()) set_up_calls.push_back(c.address);
}
}  // namespace

// The three words start with values the set-up has to replace: the flow flags and the armed word
// must both come out zero. The planted letters show where messages 0x3A-0x3C are printed.
TEST(ServiceMode, SetUpDrawsTheRampsTheChartAndTheMenu) {
    svc_rig_reset();
    svc_plant_message(0x3A, text_cell(26, 10), 'S');
    svc_plant_message(0x3B, text_cell(26, 12), 'E');
    svc_plant_message(0x3C, text_cell(26, 14), 'T');
    vxm_rig_w16(w_test_hold, 120);
    vxm_rig_w16(w_flow_flags, 0x0001);
    vxm_rig_w16(w_service_exit_armed, 0xFF00);
    vxm_rig_w32(text_cell(40, 0), 0x12345678);   // outside the screen: cleared first
    set_up_calls.clear();
    svc_script = {svc_port0(SVC_TEST)};   // held: the first pass does not arm the exit
    svc_after_pass = record_first_pass;
    svc_stop_after = 2;
    ASSERT_EQ(vxm_rig_call(SERVICE_MODE), VXM_STOP_HOST);

    EXPECT_EQ(vxm_rig_r8(w_service_mode), 0xFFu);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0u);
    EXPECT_EQ(vxm_rig_r16(w_service_exit_armed), 0u);
    EXPECT_EQ(vxm_rig_r32(text_cell(40, 0)), 0u);

    // The set-up's own calls in order, before the first menu pass.
    std::vector<uint32_t> top;
    // Only the calls whose order matters are kept. The cell writers run more than a thousand times
    // and are counted separately below.
    for (uint32_t a : set_up_calls)
        if (a == SCREEN_CLEAR || a == 0x0496E0 || a == FRAME_SYNC || a == 0x06D822 || a == 0x04B6B2 ||
            a == 0x057846 || a == 0x0573C2)
            top.push_back(a);
    const std::vector<uint32_t> want = {SCREEN_CLEAR, 0x0496E0, FRAME_SYNC, 0x06D822, 0x04B6B2, 0x04B6B2,
                                        0x04B6B2,     0x04B6B2, 0x057846,   0x057846, 0x057846, FRAME_SYNC,
                                        0x0573C2,     FRAME_SYNC, 0x0573C2, FRAME_SYNC};
    EXPECT_EQ(top, want);
    // The background is 30 rows of 40 columns, which makes the 1200.
    EXPECT_EQ(svc_entries(0x05748C), 1200 + 1);   // the background, one call a cell, and the cursor
    EXPECT_EQ(svc_entries(0x057546), 4 * 32 + 1);  // the chart's columns and the cursor clear

    // The four ramps, each level n x step.
    const uint32_t steps[4] = {0x0020, 0x0400, 0x0001, 0x0421};
    for (uint32_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        // Each ramp takes three blocks of 0x200 bytes, so ramp 3 begins at 0xC0F200.
        const uint32_t base = 0xC0E000 + 0x600 * r;
        EXPECT_EQ(vxm_rig_r16(base + 2 * 5), (5 * steps[r]) & 0xFFFF);
        EXPECT_EQ(vxm_rig_r16(base + 0x200), 0u);
        // Colour 7 of the second block is level 15 + 7 = 22, since colour 0 there holds no level.
        // For step 0x0400 that is 0x5800.
        EXPECT_EQ(vxm_rig_r16(base + 0x200 + 2 * 7), (22 * steps[r]) & 0xFFFF);
        EXPECT_EQ(vxm_rig_r16(base + 0x402), (31 * steps[r]) & 0xFFFF);
    }

    // The screen, cell by cell.
    for (int row = 0; row < 64; ++row)
        for (int col = 0; col < 64; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
            uint32_t want_cell = 0;
            // Later conditions replace earlier ones for the same cell, as the chart and the cursor
            // cells lie over the background. Their order therefore matters.
            if (row <= 29 && col >= 1 && col <= 40) want_cell = 0xEC00007B;
            // Rows 6 and 7 head the chart with the level in hexadecimal, high digit above low.
            // Column 23 reads 1 over 1, which is level 17.
            if (row == 6 && col >= 6 && col <= 37) want_cell = col <= 21 ? 0xC2000030 : 0xC2000031;
            if (row == 7 && col >= 6 && col <= 37) {
                const uint32_t units[16] = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
                                            0x38, 0x39, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46};
                want_cell = 0xC2000000 | units[(col - 6) % 16];
            }
            if (row >= 8 && row <= 23 && col >= 6 && col <= 37) {
                // The 16 chart rows form four bands of four, one for each ramp.
                const uint32_t band = (uint32_t)(row - 8) / 4;
                // The top byte goes up by one for each block and by three for each ramp. Column 23
                // in the first band is 0xF1 with colour 2, which is level 15 + 2 = 17 and agrees
                // with its heading.
                if (col <= 21) want_cell = (0xF0 + 3 * band) << 24 | (uint32_t)(col - 6);
                else if (col <= 36) want_cell = (0xF1 + 3 * band) << 24 | (uint32_t)(col - 21);
                else want_cell = (0xF2 + 3 * band) << 24 | 1;
            }
            // The three menu cells hold the cursor at column 4 and blanks at columns 3 and 2, over
            // the background drawn before.
            if (row == 7 && col >= 2 && col <= 4) want_cell = col == 4 ? 0xC000001C : 0xC0000000;
            if (row == 26 && col == 10) want_cell = 0x12000000 | 'S';
            if (row == 26 && col == 12) want_cell = 0x12000000 | 'E';
            if (row == 26 && col == 14) want_cell = 0x12000000 | 'T';
            ASSERT_EQ(vxm_rig_text_cell(row, col), want_cell);
        }
}

// ---- the menu -----------------------------------------------------------------------

namespace {

// The machine's state at the moment the menu jumps, taken before the chosen screen can change it.
struct Choice {
    uint32_t entry, d0, d1, a7;
    int pass;
    uint32_t cells[3];   // 0x704710, 0x70470C, 0x704708
};
std::vector<Choice> choices;

// Stands in for one entry of the branch table. The address is a template argument because an
// override is a plain function, which could not otherwise tell which entry it replaces.
template <uint32_t Entry>
void record_choice() {
    choices.push_back({Entry, CPU.d[0], CPU.d[1], CPU.a[7], svc_passes(),
                       {vxm_rig_r32(0x704710), vxm_rig_r32(0x70470C), vxm_rig_r32(0x704708)}});
    // Leaves the run from inside the entry, so the screen behind it is not run and vxm_rig_call
    // reports a host stop.
    longjmp(vxm_run_env, VXM_STOP_HOST);
}

}  // namespace

// The cursor is an offset of 0, 4 or 8, which is also the distance from 0x04B216 to the entry
// jumped to. Moves and buttons count as new presses, hence the released pass between them in the
// scripts.
TEST(ServiceMenu, MovesTheCursorAndJumpsThroughItsTable) {
    const uint16_t none = svc_port0(0);
    struct Case {
        const char* what;
        std::vector<uint16_t> script;   // by pass, the set-up's input update first
        uint32_t offset;
        int pass;
    };
    // Up and down together end where down alone would: 0 goes to 4 and 8 stays at 8. A button in
    // the same pass as a move takes the new offset, as in down with button 1, which jumps through
    // entry 4.
    const Case cases[] = {
        {"up at 0 stays 0", {none, svc_port0(SVC_UP), none, svc_port0(SVC_BTN1)}, 0, 3},
        {"down three times stays at 8",
         {none, svc_port0(SVC_DOWN), none, svc_port0(SVC_DOWN), none, svc_port0(SVC_DOWN), none, svc_port0(SVC_BTN1)},
         8, 7},
        {"up and down from 0", {none, svc_port0(SVC_UP | SVC_DOWN), none, svc_port0(SVC_BTN2)}, 4, 3},
        {"up and down from 8",
         {none, svc_port0(SVC_DOWN), none, svc_port0(SVC_DOWN), none, svc_port0(SVC_UP | SVC_DOWN), none,
          svc_port0(SVC_BTN3)},
         8, 7},
        {"a button with a move", {none, svc_port0(SVC_DOWN | SVC_BTN1)}, 4, 1},
        {"a button with a move up", {none, svc_port0(SVC_DOWN), none, svc_port0(SVC_UP | SVC_BTN3)}, 0, 3},
        {"held at the set-up is no press", {svc_port0(SVC_BTN1), svc_port0(SVC_BTN1), none, svc_port0(SVC_BTN1)}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        svc_rig_reset();
        vxm_test_override(0x04B216, record_choice<0x04B216>);
        vxm_test_override(0x04B21A, record_choice<0x04B21A>);
        vxm_test_override(0x04B21E, record_choice<0x04B21E>);
        choices.clear();
        svc_script = c.script;
        // The limit ends a run in which nothing is chosen. It gives the same stop code as a
        // choice, so the size of choices tells the two apart.
        svc_stop_after = 40;
        ASSERT_EQ(vxm_rig_call(SERVICE_MODE), VXM_STOP_HOST);
        ASSERT_EQ(choices.size(), 1u);
        const Choice& got = choices[0];
        EXPECT_EQ(got.entry, 0x04B216 + c.offset);
        EXPECT_EQ(got.d0, c.offset);
        EXPECT_EQ(got.d1, 0u);
        EXPECT_EQ(got.a7, 0x10FFFCu);   // the cursor long is gone
        // svc_passes also counts the set-up's input update, while the table numbers passes by
        // their index in the script.
        EXPECT_EQ(got.pass, c.pass + 1);
        // The cells run towards lower addresses as the offset grows: offset 4 puts the mark at
        // 0x70470C and leaves the other two blank.
        for (uint32_t k = 0; k < 3; ++k)
            EXPECT_EQ(got.cells[k], k * 4 == c.offset ? 0xC000001Cu : 0xC0000000u) << k;
    }
}

// The entries lie four bytes apart, the size of a branch with a word displacement. D0 and A7 must
// arrive unchanged, as the entry branches and does not call.
TEST(ServiceMenu, EntriesBranchToTheirScreens) {
    struct Case {
        uint32_t entry, screen;
    };
    const Case cases[] = {{0x04B216, 0x04B4DC}, {0x04B21A, 0x04B222}, {0x04B21E, 0x04B6EE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        svc_rig_reset();
        CPU.d[0] = 0x1234;
        // The screens loop, so the frame limit is what ends the run. Only the first two log
        // entries matter.
        vxm_rig.frame_limit = 3;
        ASSERT_EQ(vxm_rig_call(c.entry), VXM_STOP_HOST);
        const auto& log = vxm_rig_entry_log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].address, c.entry);
        EXPECT_EQ(log[1].address, c.screen);
        // A taken branch costs ten cycles on the 68000.
        EXPECT_EQ(log[1].cycles_in - log[0].cycles_in, 10u);
        EXPECT_EQ(log[1].d[0], 0x1234u);
        EXPECT_EQ(log[1].a[7], 0x10FFFCu);
    }
}

// ---- leaving ------------------------------------------------------------------------

namespace {

// Stays at -1 until exit_frame_watch finds the exit in the log.
int exit_frame;                // the rig frame at which the exit was first seen
uint32_t hold_at_exit;
int frames_unchanged, frames_changed;
std::vector<uint32_t> screen_at_exit;

std::vector<uint32_t> text_screen() {
    std::vector<uint32_t> cells;
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 48; ++col) cells.push_back(vxm_rig_text_cell(row, col));
    return cells;
}

// At each frame mark (before its interrupt): the hold the leaving pass read, then whether
// the screen stays as it was until the exit's screen clear.
void (*previous_on_frame)();
// The handler it replaced runs first, so the rig's own frame work goes on. The log is read from
// its start at every frame, and a screen clear counts only behind the exit, because the set-up has
// made one of its own.
void exit_frame_watch() {
    previous_on_frame();
    const auto& log = vxm_rig_entry_log();
    int exits = 0, clears_after = 0;
    for (const VxmRigCall& c : log) {
        if (c.address == SERVICE_EXIT) ++exits;
        if (exits && c.address == SCREEN_CLEAR) ++clears_after;
    }
    if (!exits) return;
    if (exit_frame < 0) {
        exit_frame = vxm_rig.frames;
        hold_at_exit = vxm_rig_r16(w_test_hold);
        screen_at_exit = text_screen();
        // The frame that takes the reference picture counts as the first unchanged one.
        frames_unchanged = 1;
        return;
    }
    if (clears_after) return;
    if (text_screen() == screen_at_exit) ++frames_unchanged;
    else ++frames_changed;
}

}  // namespace

// The exit must be armed by a release before holding the switch counts. The hold word then runs
// from 120 down to 60, which is the sixty blanks.
TEST(ServiceMenu, LeavesOnlyAfterAReleaseWithTheSwitchHeldSixtyBlanks) {
    struct Case {
        const char* what;
        std::vector<uint16_t> script;
        bool leaves;
    };
    const uint16_t held = svc_port0(SVC_TEST), none = svc_port0(0);
    const Case cases[] = {
        {"held since entry", {held}, false},
        {"released, then held", {held, held, held, none, none, held}, true},
        {"released, then held with a coin", {held, none, svc_port0(SVC_COIN), svc_port0(SVC_COIN), held}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        svc_rig_reset();
        svc_script = c.script;
        exit_frame = -1;
        hold_at_exit = 0;
        frames_unchanged = frames_changed = 0;
        // Taken after the reset and before the hook is set. Were exit_frame_watch still installed
        // here, it would save itself and call itself without end.
        previous_on_frame = vxm_rig.on_frame;
        vxm_rig.on_frame = exit_frame_watch;
        vxm_rig.frame_limit = 400;
        const int code = vxm_rig_call(SERVICE_MODE);
        // Holds in all three cases: the coin passes of the last script must not add a credit.
        EXPECT_EQ(vxm_rig_r16(w_credits), 0u);
        if (!c.leaves) {
            EXPECT_EQ(code, VXM_STOP_HOST);
            EXPECT_EQ(svc_entries(SERVICE_EXIT), 0);
            // Without the release the hold word still reads 120 after 400 frames, so the held
            // switch has not been counted.
            EXPECT_EQ(vxm_rig_r16(w_test_hold), 120u);
            EXPECT_EQ(vxm_rig_r16(w_service_exit_armed), 0u);
            continue;
        }
        // The service exit's jump to the reset routine, outside a run.
        EXPECT_EQ(code, VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, 0x0052EAu);
        EXPECT_EQ(svc_entries(SERVICE_EXIT), 1);
        EXPECT_EQ(hold_at_exit, 60u);
        EXPECT_EQ(frames_changed, 0);
        // The reference frame and 60 more, all before the exit clears the screen.
        EXPECT_EQ(frames_unchanged, 61);
        // The exit's 61 frame ends, then its screen clear.
        const auto& log = vxm_rig_entry_log();
        size_t at = 0;
        while (log[at].address != SERVICE_EXIT) ++at;
        int syncs = 0;
        // Counts the waits themselves from the log, starting behind the exit's entry, as a second
        // measure beside the frame marks.
        for (++at; log[at].address != SCREEN_CLEAR; ++at) syncs += log[at].address == FRAME_SYNC;
        EXPECT_EQ(syncs, 61);
        // This is the cursor's cell at offset 0, so it being empty shows that the clear took
        // effect.
        EXPECT_EQ(vxm_rig_text_cell(7, 4), 0u);
    }
}
