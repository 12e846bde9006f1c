// The task of slot 59 at the end of a loop, call by call as the main loop makes them: the
// kind its first call picks, the typed messages under the grid and panel, the close and
// the end step, the six pages of kind 3, and the two endings (the next loop or the
// ranking). The routines it calls are the real ones.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "s41_fixture.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTask = 0x100002 + 64 * 59;   // slot 59's TaskRecord (A5)
constexpr uint32_t kA6 = kTask + 2;              // its LoopEndRecord
constexpr uint32_t kEntry = 0x04003E, kTableEntry = 0x000612;
constexpr uint32_t kSprites = 0x400000;          // the sprite list, in SPRITE_RAM

constexpr uint32_t kFrameSync = 0x05718E, kScreenClear = 0x0575B8, kSound = 0x06D8BE;
constexpr uint32_t kMusicFade = 0x06D73C, kFade1C = 0x048E48, kFade20Src = 0x048E00;
constexpr uint32_t kFade18 = 0x048DD2, kFade18Src = 0x048DD8, kPaletteDefault = 0x0496E0;
constexpr uint32_t kFillBlack = 0x049AE6, kTaskStart = 0x058166, kTaskStartNoArgs = 0x058160;
constexpr uint32_t kTaskKill = 0x05821C, kStopAndClear = 0x00263C, kCurtain = 0x04CE98;
constexpr uint32_t kRankInsert1 = 0x0051D8, kRankInsert2 = 0x005204, kClear16 = 0x040A98;
constexpr uint32_t kIcons1 = 0x059294, kIcons2 = 0x0592AC, kGauge1 = 0x059448, kGauge2 = 0x05946C;
constexpr uint32_t kPicture01 = 0x0410C4, kPicture3 = 0x041104, kTileQuad = 0x0579EC;

constexpr uint32_t kModeLow = w_mode_bits + 1;
constexpr uint32_t kFlowHigh = w_flow_flags;     // its bit 2 marks the first call as done

// The vertical blank arrives at the next frame mark.
void irq_handler() {
    RC_CYC(44);
    WB(w_vblank_flag, 0xFF);
    vxm_rte_op();
}

// The rig with the image's tables of the sequence and a running slot 59.
void arrange(uint32_t bullet_set) {
    s41::reset();
    vxm_test_override(0x000622, irq_handler);
    s41::copy_from_image(LOOP_END_THRESHOLDS, LOOP_END_THRESHOLDS + 6);
    s41::copy_from_image(LOOP_END_MESSAGES_0, LOOP_END_GLYPHS + 192);
    s41::copy_from_image(LOOP_END_PICTURE, LOOP_END_PICTURE + 40 * VXM_TEST_LOOP_END_COLUMNS);
    vxm_rig.frame_limit = 1000000;
    vxm_rig_w16(kTask, 0x8000 | 59);
    vxm_rig_w16(w_bullet_set, bullet_set);
}

// One main-loop pass's call: the pass's frame count and a fresh sprite list.
int call(uint32_t frame, uint32_t entry = kEntry) {
    vxm_rig_w16(w_frame_count, frame);
    vxm_rig_w32(w_sprite_base, kSprites);
    vxm_rig_w32(w_sprite_ptr, kSprites);
    CPU.a[5] = kTask;
    vxm_rig_trace_entries(true);
    return vxm_rig_call(entry);
}

int calls_of(uint32_t address) { return vxm_rig_entry_calls(address); }
std::vector<uint32_t> d0_words_of(uint32_t address) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == address) out.push_back(c.d[0] & 0xFFFF);
    return out;
}

// A player that the loop test turns down, in every condition only just.
void failing_player(int p) {
    const uint32_t rec = p == 1 ? w_player1 : w_player2;
    vxm_rig_w16(rec, 0x8000);
    vxm_rig_w16(rec + 28, 1);                                                     // variant 1: threshold 0x0600
    vxm_rig_w16(p == 1 ? w_p1_continue_code : w_p2_continue_code, 0x0100);
    vxm_rig_w16(p == 1 ? w_p1_drop_count : w_p2_drop_count, 3);
    vxm_rig_w16(p == 1 ? w_best_chain1 : w_best_chain2, 0x05FF);
    vxm_rig_w32(p == 1 ? w_score1 : w_score2, 0x04999999);
}

// The sprites of the call, by attribute: the grid (0x3F30), the panel (0x0030) and the
// message (0x0020).
struct Drawn {
    int grid = 0, panel = 0;
    uint32_t grid_code = 0;
    std::string text;
    std::vector<s41::Sprite> glyphs;
    std::vector<s41::Sprite> all;
};
Drawn drawn() {
    Drawn d;
    const int n = (int)(vxm_rig_r32(w_sprite_ptr) - kSprites) / 16;
    for (int i = 0; i < n; ++i) {
        const uint32_t at = kSprites + 16 * (uint32_t)i;
        const s41::Sprite s{vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4), vxm_rig_r16(at + 6),
                            vxm_rig_r16(at + 8)};
        d.all.push_back(s);
        if (s.attr == 0x3F30) {
            if (d.grid++ == 0) d.grid_code = s.code;
        } else if (s.attr == 0x0030) {
            ++d.panel;
        } else if (s.attr == 0x0020) {
            d.glyphs.push_back(s);
            d.text += (char)(s.code - VXM_TEST_SPRITE_FONT);
        }
    }
    return d;
}

// A message table of the test's own at `table`, the messages right behind it.
void poke_messages(uint32_t table, const std::vector<std::pair<std::string, int>>& messages) {
    uint32_t at = table + 4 * (uint32_t)messages.size();
    for (size_t i = 0; i < messages.size(); ++i) {
        vxm_test_rom_poke32(table + 4 * (uint32_t)i, at);
        std::vector<uint8_t> bytes(messages[i].first.begin(), messages[i].first.end());
        bytes.push_back(0);
        bytes.push_back((uint8_t)messages[i].second);
        vxm_test_rom_poke_bytes(at, bytes);
        at += (uint32_t)bytes.size();
    }
}

// The record at the end of the text of kind 3: every message done, no fade running.
void text_of_kind3_done() {
    arrange(2);
    ASSERT_EQ(call(1), 0);
    vxm_rig_w16(kA6 + 16, 1);
    vxm_rig_w16(kA6 + 2, 0xFFFF);
    vxm_rig_w16(kA6 + 20, 1);
    vxm_rig_w16(kA6 + 22, 0xFFFF);
    vxm_rig_w16(kA6 + 24, 0);
    vxm_rig_w16(w_fade, 0);
}

}  // namespace

TEST(LoopEndTask, TheFirstCallPicksTheKindByTheLoopTest) {
    struct Case {
        const char* what;
        uint32_t bullet_set;
        void (*players)();
        uint32_t kind;
    };
    const Case cases[] = {
        {"after the second loop, nobody present", 2, [] {}, 3},
        {"after the second loop, a passing player", 2, [] { failing_player(1); vxm_rig_w16(w_p1_drop_count, 0); }, 3},
        {"after the first loop, nobody present", 1, [] {}, 0},
        {"player 1 misses every condition by one", 1, [] { failing_player(1); }, 0},
        {"(a) two drops pass", 1, [] { failing_player(1); vxm_rig_w16(w_p1_drop_count, 2); }, 1},
        {"(b) the variant's threshold equalled", 1, [] { failing_player(1); vxm_rig_w16(w_best_chain1, 0x0600); }, 1},
        {"(b) read by the variant", 1, [] { failing_player(1); vxm_rig_w16(w_player1 + 28, 2); vxm_rig_w16(w_best_chain1, 0x06FF); }, 0},
        {"(c) a score of 5000000", 1, [] { failing_player(1); vxm_rig_w32(w_score1, 0x05000000); }, 1},
        {"(d) a series bonus of 4", 1, [] { failing_player(1); vxm_rig_w16(w_series_bonus, 4); }, 1},
        {"mode bit 6 clear", 1, [] { failing_player(1); vxm_rig_w16(w_p1_drop_count, 2); vxm_rig_w8(kModeLow, 0x80); }, 0},
        {"another continue code", 1, [] { failing_player(1); vxm_rig_w16(w_p1_drop_count, 2); vxm_rig_w16(w_p1_continue_code, 0x0101); }, 0},
        {"an absent player never passes", 1, [] { failing_player(1); vxm_rig_w16(w_player1, 0x7FFF); vxm_rig_w16(w_p1_drop_count, 0); }, 0},
        {"player 2 alone", 1, [] { failing_player(2); vxm_rig_w16(w_best_chain2, 0x0600); }, 1},
        {"player 2 passes beside a failing player 1", 1, [] { failing_player(1); failing_player(2); vxm_rig_w32(w_score2, 0x99999999); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.bullet_set);
        vxm_test_rom_poke16(LOOP_END_THRESHOLDS, 0x0500);
        vxm_test_rom_poke16(LOOP_END_THRESHOLDS + 2, 0x0600);
        vxm_test_rom_poke16(LOOP_END_THRESHOLDS + 4, 0x0700);
        vxm_rig_w8(kModeLow, 0x40);
        vxm_rig_w16(w_series_bonus, 3);
        c.players();
        for (uint32_t a = kA6; a < kA6 + 54; a += 2) vxm_rig_w16(a, 0xAAAA);
        ASSERT_EQ(call(1), 0);
        EXPECT_EQ(vxm_rig_r16(kA6 + 32), c.kind);
        const bool k3 = c.kind == 3;
        EXPECT_EQ(vxm_rig_r16(kA6 + 6), k3 ? 0x1A00u : 0x1200u);
        EXPECT_EQ(vxm_rig_r32(kA6 + 10), k3 ? 0x04175Au : c.kind ? 0x041422u : 0x0412DCu);
        EXPECT_EQ(vxm_rig_r32(kA6 + 26), k3 ? 0x041736u : c.kind ? 0x0413FEu : 0x0412C8u);
        EXPECT_EQ(vxm_rig_r16(kA6 + 30), c.kind ? 36u : 20u);
        EXPECT_EQ(d0_words_of(kSound), std::vector<uint32_t>{k3 ? 0xF4u : 0xF8u});
    }
}

TEST(LoopEndTask, TheFirstCallSetsTheRecordUpAndEndsWithASecondFrameEnd) {
    arrange(1);
    for (uint32_t a = kA6; a < kA6 + 54; a += 2) vxm_rig_w16(a, 0xAAAA);
    vxm_rig_w16(w_status_sprites_hold, 0);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_w8(kFlowHigh, 0);
    vxm_rig_w8(w_vblank_flag, 0);
    ASSERT_EQ(call(1), 0);
    EXPECT_EQ(vxm_rig_r8(w_vblank_flag), 0xFFu);   // the frame end waited for the interrupt
    EXPECT_EQ(vxm_rig_r8(kFlowHigh), 0x04u);
    EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
    EXPECT_EQ(calls_of(kScreenClear), 1);
    // The frame end is a jump: it returns straight to the caller, which pushed the only
    // return address.
    ASSERT_EQ(calls_of(kFrameSync), 1);
    EXPECT_EQ(vxm_rig_returns_of(kFrameSync), std::vector<uint32_t>{vxm_rig_returns_of(kEntry)});
    EXPECT_EQ(vxm_rig_returns_of(kSound), std::vector<uint32_t>{0x0401DA});
    const std::vector<std::pair<uint32_t, uint32_t>> words = {
        {0, 60}, {2, 0xFFFF}, {4, 0}, {14, 0}, {16, 0}, {18, 1243}, {20, 2}, {22, 2}, {24, 16},
        {34, 0}, {40, 4}, {42, 0},
        {8, 0xAAAA}, {44, 0xAAAA}, {48, 0xAAAA}, {50, 0xAAAA}, {52, 0xAAAA}};   // not written
    for (const auto& [off, value] : words) EXPECT_EQ(vxm_rig_r16(kA6 + off), value) << "+" << off;
    EXPECT_EQ(vxm_rig_r32(kA6 + 36), 0x085F50u);
    EXPECT_EQ(CPU.a[6], 0x100EC4u);
}

// Kind 0 with messages of the test's own: a two-letter one with a pause of 3, an empty
// one with a pause of 0, one of 21 characters and a last one.
TEST(LoopEndTask, TextPhaseCallByCall) {
    arrange(1);
    poke_messages(LOOP_END_MESSAGES_0, {{"AB", 3}, {"", 0}, {"CD", 1}, {"ABCDEFGHIJKLMNOPQRSTU", 2}, {"Z", 4}});
    ASSERT_EQ(call(1), 0);
    ASSERT_EQ(vxm_rig_r16(kA6 + 32), 0u);
    for (uint32_t a = 0x100F88; a < 0x10120C; a += 2) vxm_rig_w16(a, 0xAAAA);

    std::vector<Drawn> at(300);
    std::vector<int> picture(300), palette(300), fade1c(300), music(300), sync(300);
    for (uint32_t n = 2; n <= 260; ++n) {
        ASSERT_EQ(call(n), 0) << n;
        at[n] = drawn();
        picture[n] = calls_of(kPicture01) + calls_of(kPicture3);
        palette[n] = calls_of(kPaletteDefault);
        fade1c[n] = calls_of(kFade1C);
        music[n] = calls_of(kMusicFade);
        sync[n] = calls_of(kFrameSync);
    }
    // The start countdown: nothing at all.
    for (int n = 2; n <= 17; ++n) EXPECT_TRUE(at[n].all.empty()) << n;
    // The picture and the default palette once, in call 20.
    for (int n = 2; n <= 260; ++n) {
        EXPECT_EQ(picture[n], n == 20 ? 1 : 0) << n;
        EXPECT_EQ(palette[n], n == 20 ? 1 : 0) << n;
    }
    // The grid opens, four frames a code (the code steps when the frame count is a
    // multiple of 4), is off, and closes from the last message on.
    auto grid_at = [&](int n) { return at[n].grid ? (int)at[n].grid_code : 0; };
    for (int n = 18; n <= 20; ++n) EXPECT_EQ(grid_at(n), 1243) << n;
    for (int n = 21; n <= 36; ++n) EXPECT_EQ(grid_at(n), 1244 + (n - 21) / 4) << n;
    for (int n = 37; n <= 235; ++n) EXPECT_EQ(grid_at(n), 0) << n;
    EXPECT_EQ(grid_at(236), 1247);
    for (int n = 237; n <= 252; ++n) EXPECT_EQ(grid_at(n), 1246 - (n - 237) / 4) << n;
    for (int n = 253; n <= 260; ++n) EXPECT_EQ(grid_at(n), 1243) << n;
    EXPECT_EQ(at[18].grid, 256);
    EXPECT_EQ(at[18].all[0].x, 0x4E00u >> 6);
    EXPECT_EQ(at[18].all[255].x, 0x1200u >> 6);
    EXPECT_EQ(at[18].all[255].y, 0x3C00u >> 6);
    // The panel: 5 rows of 16 from x 0x1200 down, in every call after the countdown.
    for (int n = 18; n <= 260; ++n) EXPECT_EQ(at[n].panel, 80) << n;
    const s41::Sprite first_panel = at[40].all[0], last_panel = at[40].all[79];
    EXPECT_EQ(first_panel.code, 8u);
    EXPECT_EQ(first_panel.x, 0x1200u >> 6);
    EXPECT_EQ(last_panel.x, 0x0200u >> 6);
    EXPECT_EQ(last_panel.y, 0x3C00u >> 6);
    EXPECT_EQ(first_panel.size, 0x0101u);

    // The messages: the first character in call 78, the next six calls later; a pause p
    // brings the next message p + 1 calls after the call that met the terminator.
    const std::vector<std::pair<int, std::string>> text = {
        {77, ""},   {78, "A"},  {83, "A"},  {84, "AB"}, {90, "AB"}, {93, "AB"},
        {94, ""},                                   // the empty message, complete at once
        {95, "C"},  {96, "CD"}, {102, "CD"}, {103, "CD"},
        {104, "A"}, {105, "AB"}, {111, "ABC"}, {213, "ABCDEFGHIJKLMNOPQRST"},
        {219, "ABCDEFGHIJKLMNOPQRSTU"}, {227, "ABCDEFGHIJKLMNOPQRSTU"},
        {228, "Z"}, {229, "Z"}, {235, "Z"}, {260, "Z"}};
    for (const auto& [n, s] : text) EXPECT_EQ(at[n].text, s) << n;
    // Characters 3 pixels x 4 apart along the row; the 21st opens a row 0x400 lower.
    const std::vector<s41::Sprite>& g = at[219].glyphs;
    ASSERT_EQ(g.size(), 21u);
    EXPECT_EQ(g[0].x, 0x1200u >> 6);
    EXPECT_EQ(g[0].y, 0u);
    EXPECT_EQ(g[19].x, 0x1200u >> 6);
    EXPECT_EQ(g[19].y, 19u * 0x300 >> 6);
    EXPECT_EQ(g[20].x, 0x0E00u >> 6);
    EXPECT_EQ(g[20].y, 0u);
    EXPECT_EQ(g[0].code, vxm_test_peek16(s41::image().data(), LOOP_END_GLYPHS + 2 * ('A' - 0x20)));
    EXPECT_EQ(g[0].size, 0x0101u);

    // Every message done in call 235: the grid closes, the screen fades with the music,
    // and the end step waits on the fade, which nothing steps here.
    for (int n = 2; n <= 260; ++n) {
        EXPECT_EQ(fade1c[n], n == 235 ? 1 : 0) << n;
        EXPECT_EQ(music[n], n == 235 ? 1 : 0) << n;
        EXPECT_EQ(sync[n], 0) << n;
    }
    EXPECT_EQ(vxm_rig_r16(w_fade), 0x001Cu);
    EXPECT_EQ(vxm_rig_r8(kA6 + 4) & 1, 0u);

    // The fade over: the end step marks the sequence over, clears the line slides and the
    // words behind them, clears the screen and ends the frame a second time.
    vxm_rig_w16(w_fade, 0);
    vxm_rig_w8(w_vblank_flag, 0);
    ASSERT_EQ(call(261), 0);
    EXPECT_EQ(vxm_rig_r8(kA6 + 4) & 1, 1u);
    EXPECT_EQ(vxm_rig_r16(kA6 + 34), 0u);
    EXPECT_EQ(vxm_rig_r16(0x100F88), 0xAAAAu);
    for (uint32_t a = 0x100F8A; a < 0x10120A; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
    EXPECT_EQ(vxm_rig_r16(0x10120A), 0xAAAAu);
    EXPECT_EQ(calls_of(kScreenClear), 1);
    EXPECT_EQ(calls_of(kFrameSync), 1);
    EXPECT_EQ(vxm_rig_r8(w_vblank_flag), 0xFFu);
    // The next call ends the game (kind 0: the ranking).
    ASSERT_EQ(call(262), 0);
    EXPECT_EQ(calls_of(kStopAndClear), 1);
    EXPECT_TRUE(drawn().all.empty());
}

TEST(LoopEndTask, KindThreeHasEightPanelRowsItsOwnPictureAndNoMusicFade) {
    arrange(2);
    poke_messages(LOOP_END_MESSAGES_3, {{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}});
    ASSERT_EQ(call(1), 0);
    int picture3 = 0, picture01 = 0, music = 0, fade1c = 0, setup = 0;
    for (uint32_t n = 2; n <= 120 && !setup; ++n) {
        ASSERT_EQ(call(n), 0);
        const Drawn d = drawn();
        if (n >= 18) { EXPECT_EQ(d.panel, 128) << n; }
        if (n == 18) {
            EXPECT_EQ(d.all[256].x, 0x1A00u >> 6);
            // The eighth row's x wraps below 0: the sprite's 16 bits shifted down.
            EXPECT_EQ(d.all[256 + 127].x, ((0x1A00u - 7 * 0x400) & 0xFFFF) >> 6);
        }
        picture3 += calls_of(kPicture3);
        picture01 += calls_of(kPicture01);
        music += calls_of(kMusicFade);
        fade1c += calls_of(kFade1C);
        if (fade1c) vxm_rig_w16(w_fade, 0);   // the fade ends at once
        setup = calls_of(kFade18);
    }
    EXPECT_EQ(picture3, 1);
    EXPECT_EQ(picture01, 0);
    EXPECT_EQ(fade1c, 1);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(setup, 1);
    EXPECT_EQ(vxm_rig_r16(kA6 + 34), 1u);
}

TEST(LoopEndTask, ThePageSetUpDrawsElevenColumnsAndWaitsForTheFirstPage) {
    text_of_kind3_done();
    for (uint32_t a = 0x500000; a < 0x500000 + 128 * 20; a += 4) vxm_rig_w32(a, 0x11111111);
    ASSERT_EQ(call(100), 0);
    EXPECT_EQ(vxm_rig_r16(kA6 + 34), 1u);
    EXPECT_EQ(calls_of(kScreenClear), 1);
    EXPECT_EQ(calls_of(kTileQuad), 110);
    EXPECT_EQ(calls_of(kFade18), 1);
    EXPECT_EQ(vxm_rig_r16(w_fade), 0x0018u);
    EXPECT_EQ(vxm_rig_r16(kA6 + 40), 92u);
    EXPECT_EQ(vxm_rig_r32(kA6 + 36), 0x085F50u + 440);
    EXPECT_EQ(vxm_rig_r16(kA6 + 48), 1u);
    EXPECT_EQ(vxm_rig_r8(kA6 + 50), 0u);
    EXPECT_EQ(vxm_rig_r8(kA6 + 51), 128u);
    EXPECT_EQ(vxm_rig_r16(kA6 + 52), 0u);
    // Column k starts at byte 4 + 8k of row 0, its groups two rows apart, each group the
    // data long with its low word divided by 4.
    const uint8_t* rom = s41::image().data();
    for (uint32_t k : {0u, 10u})
        for (uint32_t g : {0u, 9u}) {
            const uint32_t data = vxm_test_peek32(rom, 0x085F50 + 40 * k + 4 * g);
            const uint32_t tile = (data & 0xFFFF0000u) | (data & 0xFFFF) >> 2;
            const uint32_t cell = 0x500000 + 4 + 8 * k + 256 * g;
            EXPECT_EQ(vxm_rig_cell(cell), tile) << k << " " << g;
            EXPECT_EQ(vxm_rig_cell(cell + 128), tile + 1);
            EXPECT_EQ(vxm_rig_cell(cell - 4), tile + 2);
            EXPECT_EQ(vxm_rig_cell(cell + 124), tile + 3);
        }
    EXPECT_EQ(vxm_rig_cell(0x500000 + 92), 0u);   // the next column's place, cleared with the screen
}

// From the set-up on, call by call: the waits, the pages' builds, fly-ins, holds and
// slide-outs, the scroll and its columns, and the end of the pages.
TEST(LoopEndTask, PagePhaseCallByCall) {
    text_of_kind3_done();
    ASSERT_EQ(call(100), 0);
    const uint32_t builders[6] = {0x040FB6, 0x040AA4, 0x040C82, 0x040DE8, 0x040F04, 0x040F8C};
    const uint32_t slides[5] = {0x040FE0, 0x040C50, 0x040DBE, 0x040EE2, 0x040F7A};
    int built[6] = {}, slid[5] = {}, fly_end[6] = {}, end_of_pages = 0, end_step = 0;
    std::vector<uint32_t> columns;   // +40 after each call that drew a column
    for (int n = 1; n <= 2600 && !end_step; ++n) {
        ASSERT_EQ(call(100 + (uint32_t)n), 0) << n;
        for (int p = 0; p < 6; ++p)
            if (calls_of(builders[p])) {
                EXPECT_EQ(built[p], 0) << p;
                built[p] = n;
                EXPECT_EQ(vxm_rig_r16(kA6 + 44), 238u);   // 240, stepped in the same call
            }
        for (int p = 0; p < 5; ++p)
            if (calls_of(slides[p])) slid[p] = n;
        for (const VxmRigCall& c : vxm_rig_entry_log())
            if (c.address == kFade20Src && c.a[0] == 0x048D8E) {
                for (int p = 5; p >= 0; --p)
                    if (built[p]) { fly_end[p] = n; break; }
            }
        if (calls_of(kTileQuad)) {
            EXPECT_EQ(calls_of(kTileQuad), 10);
            columns.push_back(vxm_rig_r16(kA6 + 40));
        }
        if (calls_of(kMusicFade)) {
            end_of_pages = n;
            EXPECT_EQ(vxm_rig_r16(kA6 + 34), 2u);
            EXPECT_EQ(calls_of(kFade1C), 1);
        }
        if (end_of_pages && n == end_of_pages + 3) vxm_rig_w16(w_fade, 0);
        end_step = calls_of(kFrameSync);
    }
    // The first page 129 calls after the set-up, the second 312 after it (its one line
    // from x 0x2800 needs 247 calls of fly-in and hold, 8 of delay and 56 of slide).
    EXPECT_EQ(built[0], 129);
    EXPECT_EQ(built[1], 129 + 312);
    for (int p = 2; p < 6; ++p) EXPECT_GT(built[p], built[p - 1]) << p;
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(fly_end[p], built[p] + 120) << p;                 // 121 calls of fly-in
        if (p < 5) { EXPECT_EQ(slid[p], built[p] + 120 + 127) << p; }  // then 128 of hold
    }
    // Page 5 has no slide-out: the end of its hold ends the pages; the end step follows
    // as soon as the fade is over.
    EXPECT_EQ(end_of_pages, built[5] + 247);
    EXPECT_EQ(end_step, 1);
    EXPECT_EQ(vxm_rig_r8(kA6 + 4) & 1, 1u);
    EXPECT_EQ(vxm_rig_r16(kA6 + 34), 0u);
    // A column every 64 calls, cycling through the row: 100 ... 124, then 4.
    ASSERT_GE(columns.size(), 6u);
    const std::vector<uint32_t> first{100, 108, 116, 124, 4, 12};
    EXPECT_EQ(std::vector<uint32_t>(columns.begin(), columns.begin() + 6), first);
    EXPECT_EQ(columns.size(), (size_t)((end_of_pages + 3 + 1) / 64));
    EXPECT_EQ(vxm_rig_r32(kA6 + 36), 0x085F50u + 440 + 40 * (uint32_t)columns.size());
}

TEST(LoopEndTask, TheScrollAddsThirtyTwoToLayerZeroEveryPageCall) {
    text_of_kind3_done();
    ASSERT_EQ(call(100), 0);
    vxm_rig_w16(w_scroll_frac, 0x0010);
    ASSERT_EQ(call(101), 0);
    EXPECT_EQ(vxm_rig_r16(w_scroll_frac), 0x0030u);
    EXPECT_EQ(vxm_rig_r16(kA6 + 42), 32u);
    EXPECT_EQ(vxm_rig_r8(kA6 + 51), 127u);
    EXPECT_TRUE(drawn().all.empty());
}

TEST(LoopEndTask, TheNextLoopEnding) {
    for (bool both : {true, false}) {
        SCOPED_TRACE(both ? "both players" : "player 1 alone");
        arrange(1);
        vxm_rig_w8(kFlowHigh, 0x04);
        vxm_rig_w8(kA6 + 4, 1);       // the sequence is over
        vxm_rig_w16(kA6 + 32, 1);
        vxm_rig_w16(kA6 + 34, 0);
        vxm_rig_w16(w_curtain_hide, 1);
        vxm_rig_w16(w_stage, 6);
        vxm_rig_w16(w_p1_subrecs, 0x8123);
        vxm_rig_w16(w_p2_subrecs, 0x4456);
        vxm_rig_w16(w_large_enemy_present, 5);
        vxm_rig_w16(w_view_request, 5);
        vxm_rig_w16(w_player1, 0x8000);
        vxm_rig_w16(w_p1_points_rate, 3);
        vxm_rig_w16(w_player2, both ? 0xC000 : 0);
        vxm_rig_w16(w_p2_points_rate, 3);
        ASSERT_EQ(call(1), 0);
        EXPECT_EQ(vxm_rig_r16(w_curtain_hide), 0u);
        EXPECT_EQ(vxm_rig_r16(w_stage), 0u);
        EXPECT_EQ(vxm_rig_r16(w_players_held), 1u);
        EXPECT_EQ(vxm_rig_r16(w_p1_subrecs), 0x8000u);
        EXPECT_EQ(vxm_rig_r16(w_p2_subrecs), 0u);
        EXPECT_EQ(vxm_rig_r8(kFlowHigh), 0u);
        EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), 256u);
        EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
        EXPECT_EQ(vxm_rig_r16(w_view_request), 0u);
        EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), 1u);
        EXPECT_EQ(vxm_rig_r16(kTask), 0u);
        EXPECT_EQ(calls_of(kCurtain), 2);
        EXPECT_EQ(calls_of(kScreenClear), 1);
        EXPECT_EQ(calls_of(kPaletteDefault), 1);
        // Slots 55, 55 again and 57; slot 60 only unless both players are in play.
        const std::vector<uint32_t> groups = both ? std::vector<uint32_t>{55, 55, 57} : std::vector<uint32_t>{55, 55, 57, 60};
        EXPECT_EQ(d0_words_of(kTaskStartNoArgs), groups);
        // Two palette blocks blacked, D0 naming each by its offset in the buffer.
        std::vector<std::pair<uint32_t, uint32_t>> black;
        for (const VxmRigCall& c : vxm_rig_entry_log())
            if (c.address == kFillBlack) {
                black.push_back({c.d[0], c.a[0] - w_palette_buf});
                EXPECT_EQ(c.d[1], 0u);
            }
        EXPECT_EQ(black, (std::vector<std::pair<uint32_t, uint32_t>>{{0x000108E0, 0x08E0}, {0x000101A0, 0x01A0}}));
        bool fade = false;
        for (const VxmRigCall& c : vxm_rig_entry_log()) fade |= c.address == kFade18Src && c.a[0] == 0x042B86;
        EXPECT_TRUE(fade);
        // The status of each present player: icons with A6 on his record; the gauge unless
        // bit 6 of his first byte is set.
        EXPECT_EQ(calls_of(kIcons1), 1);
        EXPECT_EQ(calls_of(kGauge1), 1);
        EXPECT_EQ(calls_of(kIcons2), both ? 1 : 0);
        EXPECT_EQ(calls_of(kGauge2), 0);
        for (const VxmRigCall& c : vxm_rig_entry_log())
            if (c.address == kIcons1) { EXPECT_EQ(c.a[6], w_player1); }
        struct Cell {
            uint32_t address, tile;
        };
        std::vector<Cell> cells = {{0x704094, 0x30FE}, {0x704094 + 0xA00, 0x3108}, {0x704090, 0x3109},
                                   {0x70408C + 0xA00, 0x311E}, {0x704088, 0x311F}, {0x704188, 0x3120},
                                   {0x704084, 0x3121}, {0x704184, 0x3122}};
        const std::vector<Cell> p2 = {{0x705394, 0x3123}, {0x70538C + 0xA00, 0x3143}, {0x705C88, 0x3144},
                                      {0x705C84 + 0x100, 0x3147}};
        for (const Cell& c : p2) cells.push_back({c.address, both ? c.tile : 0});
        for (const Cell& c : cells)
            EXPECT_EQ(vxm_rig_cell(c.address), c.tile ? 0xC7000000u | c.tile : 0u) << std::hex << c.address;
        // The stage controller of slot 1 last, from stage 0.
        const VxmRigCall* last = nullptr;
        for (const VxmRigCall& c : vxm_rig_entry_log())
            if (c.address == kTaskStart) last = &c;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->d[0], 1u);
        EXPECT_EQ(last->d[1] | last->d[2] | last->d[3], 0u);
        EXPECT_EQ(last->ret, vxm_rig_returns_of(kEntry)[0]);
        EXPECT_EQ(vxm_rig_r16(w_task_records + 64), 0x8001u);
    }
}

namespace {
uint32_t seen_set[2], seen_stage[2], seen_name_screen[2];
void watch_inserts(uint32_t entry) {
    const int p = entry == kRankInsert1 ? 0 : entry == kRankInsert2 ? 1 : -1;
    if (p < 0) return;
    seen_set[p] = RW(w_bullet_set);
    seen_stage[p] = RW(w_stage);
    seen_name_screen[p] = RW(w_name_screen_drawn);
}
}  // namespace

TEST(LoopEndTask, TheRankingEnding) {
    struct Case {
        const char* what;
        uint32_t kind, bullet_set, p1, p2, lost1, lost2;
        bool filed1, filed2;
        uint32_t seen;
    };
    const Case cases[] = {
        {"kind 0, player 1", 0, 1, 0x8000, 0, 0, 0, true, false, 0},
        {"kind 0, player 2 alone", 0, 1, 0, 0x8000, 0, 0, false, true, 0},
        {"kind 3, both", 3, 2, 0x8000, 0x8000, 0, 0, true, true, 253},
        {"kind 3, player 1 absent but with a ship lost", 3, 2, 0, 0x8000, 1, 0, true, true, 253},
        {"nobody", 0, 1, 0, 0, 0, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.bullet_set);
        vxm_rig_entry_listener = watch_inserts;
        for (int p = 0; p < 2; ++p) seen_set[p] = seen_stage[p] = seen_name_screen[p] = 0xDEAD;
        vxm_rig_w8(kFlowHigh, 0x04);
        vxm_rig_w8(kA6 + 4, 1);
        vxm_rig_w16(kA6 + 32, c.kind);
        vxm_rig_w16(kA6 + 34, 0);
        vxm_rig_w16(w_stage, 7);
        vxm_rig_w16(w_name_screen_drawn, 1);
        vxm_rig_w8(kModeLow, 0x40);
        for (uint32_t a = 0; a < 64; a += 2) {
            vxm_rig_w16(w_player1 + a, a ? 0x1111 : c.p1);
            vxm_rig_w16(w_player2 + a, a ? 0x2222 : c.p2);
        }
        vxm_rig_w16(w_p1_ship_lost, c.lost1);
        vxm_rig_w16(w_p2_ship_lost, c.lost2);
        vxm_rig_w16(w_status_sprites_hold, 0);
        vxm_rig_w16(w_status_display, 1);
        ASSERT_EQ(call(1), 0);
        EXPECT_EQ(vxm_rig_r16(w_bullet_set), c.bullet_set);
        EXPECT_EQ(calls_of(kRankInsert1), c.filed1 ? 1 : 0);
        EXPECT_EQ(calls_of(kRankInsert2), c.filed2 ? 1 : 0);
        if (c.filed1) {
            EXPECT_EQ(seen_set[0], c.seen);
            EXPECT_EQ(seen_stage[0], 5u);
            EXPECT_EQ(seen_name_screen[0], 0u);
        }
        if (c.filed2) {
            EXPECT_EQ(seen_set[1], c.seen);
            EXPECT_EQ(seen_stage[1], 5u);
        }
        EXPECT_EQ(vxm_rig_r8(kModeLow), 0x40u | (c.filed1 ? 2u : 0u) | (c.filed2 ? 4u : 0u));
        std::vector<uint32_t> killed;
        if (c.filed1) killed.push_back(2);
        if (c.filed2) killed.push_back(3);
        const std::vector<uint32_t> kills = d0_words_of(kTaskKill);   // the stop-and-clear's kills follow
        ASSERT_GE(kills.size(), killed.size());
        EXPECT_EQ(std::vector<uint32_t>(kills.begin(), kills.begin() + (long)killed.size()), killed);
        // A present player's record is cleared whole; an absent one's first word only.
        EXPECT_EQ(calls_of(kClear16), (c.p1 ? 1 : 0) + (c.p2 ? 1 : 0));
        EXPECT_EQ(vxm_rig_r16(w_player1), c.filed1 ? 0u : c.p1);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 2), c.p1 ? 0u : 0x1111u);
        EXPECT_EQ(vxm_rig_r16(w_player2 + 62), c.p2 ? 0u : 0x2222u);
        EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
        EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
        EXPECT_EQ(vxm_rig_r16(kTask), 0u);
        ASSERT_EQ(calls_of(kStopAndClear), 1);
        EXPECT_EQ(vxm_rig_returns_of(kStopAndClear), vxm_rig_returns_of(kEntry));
        EXPECT_GE(calls_of(kScreenClear), 1);
    }
}

// Through the task table the entry runs the same body, 12 cycles dearer; a countdown
// call is: BSET #2,(xxx).L 24, BNE.W taken 10, LEA 8, TST.W d16 12, BNE.W not taken 12,
// BTST #0,d16 16, BEQ.S taken 10, TST.W d16 12, BEQ.S not taken 8, SUBQ.W #1,d16 16,
// RTS 16.
TEST(LoopEndTask, TheSlotEntryRunsTheBodyTwelveCyclesDearer) {
    for (uint32_t entry : {kEntry, kTableEntry}) {
        SCOPED_TRACE(entry);
        arrange(1);
        ASSERT_EQ(call(1), 0);
        const uint64_t start = CPU.cycles;
        if (entry == kEntry) {
            ASSERT_EQ(call(2), 0);
        } else {
            vxm_rig_w16(w_frame_count, 2);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_rig_pass({59}), 0);
            EXPECT_EQ(CPU.pc, kTableEntry);
        }
        EXPECT_EQ(CPU.cycles - start, entry == kEntry ? 144u : 156u);
        EXPECT_EQ(vxm_rig_r16(kA6 + 24), 15u);
        EXPECT_EQ(CPU.a[6], kA6);
    }
    // The call in which the screens end returns from the frame end's RTS, to the main
    // loop's return address, after one more wait for the vertical blank.
    arrange(1);
    ASSERT_EQ(call(1), 0);
    vxm_rig_w16(kA6 + 16, 1);
    vxm_rig_w16(kA6 + 24, 0);
    vxm_rig_w16(kA6 + 22, 0xFFFF);
    vxm_rig_w16(w_fade, 0);
    vxm_rig_w8(w_vblank_flag, 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_pass({59}), 0);
    EXPECT_EQ(vxm_rig_r8(w_vblank_flag), 0xFFu);   // the frame end waited for the interrupt
    EXPECT_EQ(vxm_rig_returns_of(kFrameSync), std::vector<uint32_t>{0x000ACC});
}

// The loops that draw keep their check points: the grid's two, the panel's two and the
// message's, each once for every pass that goes back.
TEST(LoopEndTask, TheDrawingLoopsAreCheckPoints) {
    arrange(1);
    ASSERT_EQ(call(1), 0);
    vxm_rig_w16(kA6 + 24, 0);
    vxm_rig_w16(kA6 + 22, 0xFFFF);
    vxm_rig_w16(kA6 + 2, 4);          // five characters of the first message
    vxm_rig_w16(kA6, 3);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w32(w_sprite_base, kSprites);
    vxm_rig_w32(w_sprite_ptr, kSprites);
    CPU.a[5] = kTask;
    vxm_rig_trace_check_points(0x04003E, 0x040A98);
    ASSERT_EQ(vxm_rig_call(kEntry), 0);
    std::vector<int> count(5);
    const uint32_t at[5] = {0x040262, 0x04026A, 0x0402D0, 0x0402D8, 0x040390};
    for (uint32_t pc : vxm_rig_check_points())
        for (int i = 0; i < 5; ++i) count[i] += pc == at[i];
    EXPECT_EQ(count, (std::vector<int>{16 * 15, 15, 5 * 15, 4, 4}));
    EXPECT_EQ(vxm_rig_check_points().size(), 240u + 15 + 75 + 4 + 4);
}
