// The status counters' frame and chain section: one pass through the rig, the sprites it
// appends and the tally values it leaves, against lists worked out by hand from the
// layouts (positions in 1/64 pixel).
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The same entry point handles both players. Which side is drawn depends on the lives words that a
// case sets.
constexpr uint32_t COUNTERS = 0x044D48;
constexpr uint32_t BANK = 0x404000;
constexpr uint32_t kPopinTable = 0x045AC2, kTimerTable = 0x045CE6, kTimerBytes = 0x070100;
// State bytes and words addressed by number: the key mark, the alternate count of each player and
// the newly pressed buttons of each player.
constexpr uint32_t kMark = 0x1017C6, kAlt1 = 0x10192C, kAlt2 = 0x101936;
constexpr uint32_t kNew1 = 0x104AF1, kNew2 = 0x104AF3;
// Both tallies have the same layout and start 42 bytes apart, so a field offset works with either
// base.
constexpr uint32_t T1 = 0x1017C8, T2 = 0x1017F2;   // the players' tallies
// Tally fields.
constexpr uint32_t BASE = 0, LAST = 4, CHAIN_T = 8, POINTS_T = 10, SMALL_T = 12, SMALL_SNAP = 14, BIG_T = 16,
                   BIG_SNAP = 18, BIG_AGE = 20, STEP = 22, CHAIN_P = 26, SHOWN = 30, COUNT = 34, BIG_COUNT = 36;

struct Spr {
    uint32_t attr, code, x, y, size;   // x and y in 1/64 pixel
    bool operator==(const Spr&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Spr& s) {
    return os << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}

// Serves two purposes: a value to write before the pass, or an address and the value expected
// there afterwards.
struct Poke {
    uint32_t address;
    int width;   // 1, 2 or 4 bytes
    uint32_t value;
};
// Widths other than 1, 2 and 4 would write nothing here, whereas the read below would take them as
// a long, so a case must stick to these three.
void poke(const Poke& p) {
    if (p.width == 1) vxm_rig_w8(p.address, p.value);
    if (p.width == 2) vxm_rig_w16(p.address, p.value);
    if (p.width == 4) vxm_rig_w32(p.address, p.value);
}
uint32_t peek(const Poke& p) {
    return p.width == 1 ? vxm_rig_r8(p.address) : p.width == 2 ? vxm_rig_r16(p.address) : vxm_rig_r32(p.address);
}

// Display on, player 1 in the game, an odd pass; the timer sprite's byte table of bullet
// set 0 holds 0x20 + index; pop-in frame k: shift 1, base 0x1000 (k + 1), size 0x0300 + k,
// x offset 0x40 (k + 1).
void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, BANK);
    vxm_rig_w32(w_sprite_ptr, BANK);
    vxm_rig_w16(w_status_display, 1);
    // Only player 1 gets a life. A case for player 2 has to clear this word and set the other, or
    // both sides would be processed.
    vxm_rig_w16(w_p1_lives, 1);
    vxm_rig_w16(w_frame_count, 0x0001);
    vxm_test_rom_poke32(kTimerTable, kTimerBytes);
    // Every index has its own byte, so the sprite code tells which index was used: index 2 holds
    // 0x22 and gives code 0x030D + 0x22.
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(kTimerBytes + i, 0x20 + i);
    // The four frames differ in every field but the shift, so the sprites identify the frame that
    // was chosen.
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t frame = 0x070200 + 8 * k;
        vxm_test_rom_poke32(kPopinTable + 4 * k, frame);
        vxm_test_rom_poke16(frame, 0x0001);
        vxm_test_rom_poke16(frame + 2, 0x1000 * (k + 1));
        vxm_test_rom_poke16(frame + 4, 0x0300 + k);
        vxm_test_rom_poke16(frame + 6, 0x0040 * (k + 1));
    }
}

std::vector<Spr> pass() {
    // The start is read from the list pointer, not assumed, so a pass returns only what it
    // appended itself.
    const uint32_t from = vxm_rig_r32(w_sprite_ptr);
    EXPECT_EQ(vxm_rig_call(COUNTERS), 0);
    std::vector<Spr> out;
    for (uint32_t at = from; at < vxm_rig_r32(w_sprite_ptr); at += 16)
        out.push_back({vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4) << 6, vxm_rig_r16(at + 6) << 6,
                       vxm_rig_r16(at + 8)});
    return out;
}

// The best-count line of a best count 0 (no digits) at first y: its glyph and its label.
std::vector<Spr> best0(uint32_t y) {
    // With first y 0x0940 the glyph is at 0x0F40 and the label at 0x03C0. Many cases include this
    // pair because the best count is what the count line falls back to.
    return {{0x0F30, 0x010E, 0x4740, y + 0x0600, 0x0101}, {0x0F30, 0x010C, 0x4740, y - 0x0580, 0x0102}};
}
// Joins two expected lists in drawing order. The order matters, since the comparison is element by
// element.
std::vector<Spr> operator+(std::vector<Spr> a, const std::vector<Spr>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Every sprite of the points line shares one x and one size, so only attribute, code and y need to
// be given.
Spr pts(uint32_t attr, uint32_t code, uint32_t y) { return {attr, code, 0x4480, y, 0x0101}; }

// The pokes in `set` are applied over the common start state. Those in `after` name only the
// fields a case cares about; changes elsewhere go unnoticed.
struct Case {
    const char* what;
    std::vector<Poke> set;
    std::vector<Spr> sprites;
    std::vector<Poke> after;
};
// Starts afresh for every case, so no timer or sprite carries over from the one before. Pokes run
// in list order, and a later one to the same address wins.
void run(const Case& c) {
    SCOPED_TRACE(c.what);
    begin();
    for (const Poke& p : c.set) poke(p);
    EXPECT_EQ(pass(), c.sprites);
    for (const Poke& p : c.after) EXPECT_EQ(peek(p), p.value) << std::hex << p.address;
}

}  // namespace

// Running timers are loaded on purpose: the same list serves as the setup and as the expected
// state, so a single step of one of them fails the test.
TEST(StatusCounters, SwitchedOffOrWithoutLivesNothingMoves) {
    const std::vector<Poke> busy = {{T1 + SMALL_T, 2, 5}, {T1 + BIG_T, 2, 50}, {T1 + CHAIN_T, 2, 7},
                                    {T1 + POINTS_T, 2, 9}, {T1 + SHOWN, 4, 0x12}, {T1 + BIG_COUNT, 2, 0x12}};
    const Case cases[] = {
        {"display switched off", {{w_status_display, 2, 0}}, {}, busy},
        {"player 1 without lives, player 2 idle", {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 3}}, best0(0x2E40), busy},
    };
    for (const Case& c : cases) {
        Case with = c;
        // The busy values go in front so that the case's own pokes, applied later, take effect
        // over them.
        with.set.insert(with.set.begin(), busy.begin(), busy.end());
        run(with);
    }
}

// One line shows one of three counts: the small count while its timer runs, else the alternate
// count if it is set and allowed, else the best count.
TEST(StatusCounters, CountLine) {
    // Bit 6 of the frame count gates the alternate count: 0x0041 and 0x0040 have it set, 0x0081
    // does not. Bit 14 of the player record (0xC000) blocks it as well. The small count is still
    // drawn on the pass that takes its timer from 1 to 0, and its running snapshot changes the
    // colour from 0x0230 to 0x0030.
    const Case cases[] = {
        {"small count 0: its glyph alone; the timer steps",
         {{T1 + SMALL_T, 2, 5}},
         {{0x0230, 0x010E, 0x4740, 0x0F40, 0x0101}},
         {{T1 + SMALL_T, 2, 4}}},
        {"small count highlighted while its snapshot runs, which steps",
         {{T1 + SMALL_T, 2, 1}, {T1 + SMALL_SNAP, 2, 3}, {T1 + COUNT, 2, 0x0007}},
         {{0x0030, 0x0107, 0x4740, 0x0D40, 0x0101}, {0x0030, 0x010E, 0x4740, 0x0F40, 0x0101}},
         {{T1 + SMALL_T, 2, 0}, {T1 + SMALL_SNAP, 2, 2}}},
        {"alternate count 0x0005 on the second 64 passes",
         {{w_frame_count, 2, 0x0041}, {kAlt1, 2, 0x0005}},
         {{0x0330, 0x0078, 0x4740, 0x0A40, 0x0101}, {0x0330, 0x0105, 0x4740, 0x0C40, 0x0101},
          {0x0030, 0x010C, 0x4740, 0x0E40, 0x0102}},
         {}},
        {"alternate count kept back on the first 64 passes", {{w_frame_count, 2, 0x0081}, {kAlt1, 2, 0x0005}}, best0(0x0940), {}},
        {"alternate count kept back by the record's bit 14",
         {{w_frame_count, 2, 0x0041}, {kAlt1, 2, 0x0005}, {w_player1, 2, 0xC000}},
         best0(0x0940),
         {}},
        {"player 2's alternate count",
         {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 1}, {w_frame_count, 2, 0x0040}, {kAlt2, 2, 0x0012}},
         {{0x0330, 0x0078, 0x4740, 0x2CC0, 0x0101}, {0x0330, 0x0101, 0x4740, 0x2EC0, 0x0101},
          {0x0330, 0x0102, 0x4740, 0x30C0, 0x0101}, {0x0030, 0x010C, 0x4740, 0x32C0, 0x0102}},
         {}},
        {"best count 0x0049", {{w_best_chain1, 2, 0x0049}},
         std::vector<Spr>{{0x0230, 0x0104, 0x4740, 0x0B40, 0x0101}, {0x0230, 0x0109, 0x4740, 0x0D40, 0x0101}} + best0(0x0940), {}},
        {"best count 0x0050", {{w_best_chain1, 2, 0x0050}},
         std::vector<Spr>{{0x0130, 0x0105, 0x4740, 0x0B40, 0x0101}, {0x0130, 0x0100, 0x4740, 0x0D40, 0x0101}} + best0(0x0940), {}},
        {"best count 0x0100 of player 2",
         {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 1}, {w_best_chain2, 2, 0x0100}},
         std::vector<Spr>{{0x0330, 0x0101, 0x4740, 0x2E40, 0x0101}, {0x0330, 0x0100, 0x4740, 0x3040, 0x0101},
                          {0x0330, 0x0100, 0x4740, 0x3240, 0x0101}} + best0(0x2E40),
         {}},
    };
    for (const Case& c : cases) run(c);
}

// The highlight needs the best and the big count to be equal while the big count's timer runs. It
// colours the whole best line, glyph and label included, but leaves the big count itself in
// 0x0230.
TEST(StatusCounters, BestCountHighlightedWhileItIsTheBigCountOnShow) {
    begin();
    vxm_rig_w16(w_best_chain1, 0x0012);
    vxm_rig_w16(T1 + BIG_COUNT, 0x0012);
    vxm_rig_w16(T1 + BIG_T, 100);
    // Age 30 is past both the pop-in and the label's growth, so the expected sprites depend only
    // on the pass parity.
    vxm_rig_w16(T1 + BIG_AGE, 30);
    const std::vector<Spr> got = pass();
    // Four sprites of the best line, then two digits and the label of the big count. Checking the
    // size first protects the indexing below.
    ASSERT_EQ(got.size(), 7u);
    const std::vector<Spr> best = {{0x0030, 0x0101, 0x4740, 0x0B40, 0x0101},
                                   {0x0030, 0x0102, 0x4740, 0x0D40, 0x0101},
                                   {0x0030, 0x010E, 0x4740, 0x0F40, 0x0101},
                                   {0x0030, 0x010C, 0x4740, 0x03C0, 0x0102}};
    EXPECT_EQ(std::vector<Spr>(got.begin(), got.begin() + 4), best);
    // The big count in the colour of its value, plain digits and the odd pass's label.
    EXPECT_EQ(got[4], (Spr{0x0230, 0x026D + 2, 0x3A00, 0x04C0, 0x0201}));
    EXPECT_EQ(got[5], (Spr{0x0230, 0x026D + 4, 0x3A00, 0x0940, 0x0201}));
    EXPECT_EQ(got[6], (Spr{0x0230, 0x0409, 0x3700, 0x0BC0, 0x0202}));
    EXPECT_EQ(vxm_rig_r16(T1 + BIG_T), 99u);
    EXPECT_EQ(vxm_rig_r16(T1 + BIG_AGE), 31u);
}

// Walks over both changes of drawing: digits turn from pop-in frames to plain sets at age 12, and
// the label starts to alternate at age 23. Both parities are run at each age.
TEST(StatusCounters, BigCountPopsInByAgeAndItsLabelGrows) {
    // Age 0-11: pop-in frames 0,0,0,1,1,1,2,2,2,3,3,3 (digit 1 and 2 at places 1 and 2);
    // the label 0x03DD at age 0 up to 0x0409 at 22, then 0x0409 / 0x034D by parity.
    const uint32_t frame_of[12] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (uint32_t age = 0; age < 26; ++age) {
        for (bool odd : {true, false}) {
            SCOPED_TRACE(age * 10 + odd);
            begin();
            vxm_rig_w16(w_frame_count, odd ? 1 : 0);
            vxm_rig_w16(T1 + BIG_COUNT, 0x0012);
            // A timer of 100 is far above the last passes in which the count slides out, so the
            // positions stay put here.
            vxm_rig_w16(T1 + BIG_T, 100);
            vxm_rig_w16(T1 + BIG_AGE, age);
            std::vector<Spr> want = best0(0x0940);
            // Frame k shifts x by k + 1 pixels: age 4 uses frame 1, so x is 0x3A80 and the 1 has
            // code 0x2002. Pop-in sprites do not depend on the parity.
            if (age < 12) {
                const uint32_t k = frame_of[age], x = 0x3A00 + 0x40 * (k + 1);
                want.push_back({0x0230, 0x1000 * (k + 1) + 2, x, 0x04C0, 0x0300 + k});
                want.push_back({0x0230, 0x1000 * (k + 1) + 4, x, 0x0940, 0x0300 + k});
            } else {
                const uint32_t base = odd ? 0x026D : 0x0259;
                want.push_back({0x0230, base + 2, 0x3A00, 0x04C0, 0x0201});
                want.push_back({0x0230, base + 4, 0x3A00, 0x0940, 0x0201});
            }
            const uint32_t labels[23] = {0x03DD, 0x03DD, 0x03E1, 0x03E1, 0x03E5, 0x03E5, 0x03E9, 0x03E9,
                                         0x03ED, 0x03ED, 0x03F1, 0x03F1, 0x03F5, 0x03F5, 0x03F9, 0x03F9,
                                         0x03FD, 0x03FD, 0x0401, 0x0401, 0x0405, 0x0405, 0x0409};
            // Below age 23 the code equals 0x03DD + 4 * (age / 2): age 21 gives 0x0405 and age 22
            // gives 0x0409.
            const uint32_t label = age < 23 ? labels[age] : odd ? 0x0409 : 0x034D;
            want.push_back({0x0230, label, 0x3700, 0x0BC0, 0x0202});
            EXPECT_EQ(pass(), want);
            // The sprites above use the age as it was before the pass; the stored one has already
            // moved on by one.
            EXPECT_EQ(vxm_rig_r16(T1 + BIG_AGE), age + 1);
        }
    }
}

// The offset follows the timer after its step: (42 - timer) * 0x80, to lower y for player 1 and to
// higher y for player 2. A timer of 42 steps to 41 and moves the count by 0x80; a timer of 1 steps
// to 0 and moves it by 0x1500.
TEST(StatusCounters, BigCountSlidesOutOverItsLastPasses) {
    struct Case {
        int player;
        uint32_t timer;   // before this pass's step
        uint32_t first_y;
    };
    // Player 1's y goes below zero and wraps: 0x0040 - 0x0080 is 0xFFC0. Player 2's stays within
    // the word, ending at 0x2840 + 0x1500 = 0x3D40.
    const Case cases[] = {
        {1, 43, 0x0040}, {1, 42, 0xFFC0}, {1, 41, 0xFF40}, {1, 1, 0xEB40},
        {2, 43, 0x2840}, {2, 42, 0x28C0}, {2, 41, 0x2940}, {2, 1, 0x3D40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player * 1000 + c.timer);
        begin();
        const uint32_t t = c.player == 1 ? T1 : T2;
        vxm_rig_w16(w_p1_lives, c.player == 1);
        vxm_rig_w16(w_p2_lives, c.player == 2);
        vxm_rig_w16(t + BIG_COUNT, 0x0100);
        vxm_rig_w16(t + BIG_T, c.timer);
        // Age 40 keeps the pop-in out of the way, so only the slide can move the sprites.
        vxm_rig_w16(t + BIG_AGE, 40);
        const std::vector<Spr> got = pass();
        // Two sprites of the empty best line come first, then three digits and the label, which is
        // why the checks begin at index 2.
        ASSERT_EQ(got.size(), 6u);
        const uint32_t y = c.first_y;
        EXPECT_EQ(got[2], (Spr{0x0330, 0x026D + 2, 0x3A00, y, 0x0201}));
        // The sum is cut to 16 bits because a wrapped first y can pass zero again: 0xFFC0 + 0x0480
        // is 0x0440.
        EXPECT_EQ(got[3], (Spr{0x0330, 0x026D, 0x3A00, (y + 0x0480) & 0xFFFF, 0x0201}));
        EXPECT_EQ(got[5], (Spr{0x0330, 0x0409, 0x3700, (y + 0x0B80) & 0xFFFF, 0x0202}));
        EXPECT_EQ(vxm_rig_r16(t + BIG_T), c.timer - 1);
    }
}

// The chain timer picks its sprite by the value before the step: a timer of 2 shows byte 2 and is
// left at 1. A timer of 1 ends the chain instead, clearing BASE and STEP and drawing nothing.
TEST(StatusCounters, ChainTimerAndPointsLine) {
    // The points line prefers SHOWN, then CHAIN_P, then LAST. The first two slide out by 0x80 per
    // step once the timer drops below 41: 37 steps to 36, so player 1's first y is 0x0380 - 5 *
    // 0x80 = 0x0100, and that digit is clipped. LAST stays in place and blinks, needs a running
    // timer, and is still there after the pass, while SHOWN and CHAIN_P are cleared when the timer
    // runs out.
    const Case cases[] = {
        {"chain timer 2: its sprite from byte 2 of the table",
         {{T1 + CHAIN_T, 2, 2}, {T1 + BASE, 4, 0x55}, {T1 + STEP, 4, 0x66}},
         best0(0x0940) + std::vector<Spr>{{0x0B30, 0x030D + 0x22, 0x4300, 0x0000, 0x0201}},
         {{T1 + CHAIN_T, 2, 1}, {T1 + BASE, 4, 0x55}, {T1 + STEP, 4, 0x66}}},
        {"chain timer 1 runs out: the chain's points dropped, no sprite",
         {{T1 + CHAIN_T, 2, 1}, {T1 + BASE, 4, 0x55}, {T1 + STEP, 4, 0x66}},
         best0(0x0940),
         {{T1 + CHAIN_T, 2, 0}, {T1 + BASE, 4, 0}, {T1 + STEP, 4, 0}}},
        {"player 2's chain timer",
         {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 1}, {T2 + CHAIN_T, 2, 9}},
         best0(0x2E40) + std::vector<Spr>{{0x0B34, 0x030D + 0x29, 0x4300, 0x3800, 0x0201}},
         {{T2 + CHAIN_T, 2, 8}}},
        {"steady points: the prefix glyph, the trailing 0; the timer steps",
         {{T1 + POINTS_T, 2, 100}, {T1 + SHOWN, 4, 0x00000012}, {T1 + CHAIN_P, 4, 0x99}},
         best0(0x0940) + std::vector<Spr>{pts(0x0F30, 0x010A, 0x0B80), pts(0x0F30, 0x0101, 0x0D80),
                                          pts(0x0F30, 0x0102, 0x0F80), pts(0x0F30, 0x0100, 0x1180)},
         {{T1 + POINTS_T, 2, 99}}},
        {"chain points with the timer stopped: slid out of the clip range",
         {{T1 + CHAIN_P, 4, 0x00000003}},
         best0(0x0940),
         {{T1 + POINTS_T, 2, 0}, {T1 + CHAIN_P, 4, 3}}},
        {"the timer running out clears both point values",
         {{T1 + POINTS_T, 2, 1}, {T1 + SHOWN, 4, 0x00000003}, {T1 + CHAIN_P, 4, 0x00000007}},
         best0(0x0940),
         {{T1 + POINTS_T, 2, 0}, {T1 + SHOWN, 4, 0}, {T1 + CHAIN_P, 4, 0}}},
        {"the eighth digit dropped: only the trailing 0",
         {{T1 + POINTS_T, 2, 100}, {T1 + SHOWN, 4, 0x90000000}},
         best0(0x0940) + std::vector<Spr>{pts(0x0F30, 0x0100, 0x1180)},
         {}},
        {"player 1's line 5 pixels out: its first digit below the clip range",
         {{T1 + POINTS_T, 2, 37}, {T1 + SHOWN, 4, 0x01000001}},
         best0(0x0940) + std::vector<Spr>{pts(0x0F30, 0x0100, 0x0300), pts(0x0F30, 0x0100, 0x0500),
                                          pts(0x0F30, 0x0100, 0x0700), pts(0x0F30, 0x0100, 0x0900),
                                          pts(0x0F30, 0x0100, 0x0B00), pts(0x0F30, 0x0101, 0x0D00),
                                          pts(0x0F30, 0x0100, 0x0F00)},
         {{T1 + POINTS_T, 2, 36}}},
        {"player 2's line 1 pixel out: its trailing 0 at the clip limit",
         {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 1}, {T2 + POINTS_T, 2, 41}, {T2 + CHAIN_P, 4, 0x00000005}},
         best0(0x2E40) + std::vector<Spr>{pts(0x0F30, 0x010A, 0x3300), pts(0x0F30, 0x0105, 0x3500),
                                          pts(0x0F30, 0x0100, 0x3700)},
         {{T2 + POINTS_T, 2, 40}}},
        {"player 2's line 2 pixels out: its trailing 0 clipped",
         {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 1}, {T2 + POINTS_T, 2, 40}, {T2 + CHAIN_P, 4, 0x00000005}},
         best0(0x2E40) + std::vector<Spr>{pts(0x0F30, 0x010A, 0x3380), pts(0x0F30, 0x0105, 0x3580)},
         {{T2 + POINTS_T, 2, 39}}},
        {"the last award blinks: dim on an even pass, no prefix, no slide",
         {{w_frame_count, 2, 0}, {T1 + POINTS_T, 2, 5}, {T1 + LAST, 4, 0x00000003}},
         best0(0x0940) + std::vector<Spr>{pts(0x0D30, 0x0103, 0x0F80), pts(0x0D30, 0x0100, 0x1180)},
         {{T1 + POINTS_T, 2, 4}, {T1 + LAST, 4, 3}}},
        {"the last award on an odd pass",
         {{T1 + POINTS_T, 2, 5}, {T1 + LAST, 4, 0x00000003}},
         best0(0x0940) + std::vector<Spr>{pts(0x0F30, 0x0103, 0x0F80), pts(0x0F30, 0x0100, 0x1180)},
         {{T1 + POINTS_T, 2, 4}}},
        {"player 2's last award", {{w_p1_lives, 2, 0}, {w_p2_lives, 2, 1}, {T2 + POINTS_T, 2, 5}, {T2 + LAST, 4, 3}},
         best0(0x2E40) + std::vector<Spr>{pts(0x0F30, 0x0103, 0x3480), pts(0x0F30, 0x0100, 0x3680)},
         {{T2 + POINTS_T, 2, 4}}},
        {"the last award with the timer stopped", {{T1 + LAST, 4, 0x00000003}}, best0(0x0940), {}},
    };
    // Each case starts from the state set in `begin`, an odd pass with player 1 alone, unless its
    // own pokes say otherwise.
    for (const Case& c : cases) run(c);
}

// All three bits of 0x70 must be newly pressed by the same player. An extra bit, as in 0xF0, does
// no harm, but 0x30 and 0x60 do not add up across players.
TEST(StatusCounters, KeyMark) {
    struct Case {
        const char* what;
        uint32_t state, new1, new2, mark;
    };
    const Case cases[] = {
        {"player 1's buttons 1-3 in state 5", 5, 0x70, 0x00, 0x01},
        {"player 2's", 5, 0x00, 0xF0, 0x02},
        {"two buttons are not the combination", 5, 0x30, 0x60, 0x00},
        {"not in another flow state", 4, 0x70, 0x70, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        // Both players have lives here, so either one's buttons are tested with both in the game.
        vxm_rig_w16(w_p2_lives, 1);
        vxm_rig_w16(w_flow_state, c.state);
        vxm_rig_w8(kNew1, c.new1);
        vxm_rig_w8(kNew2, c.new2);
        // The mark starts with an unrelated bit set, which proves that the player bits 0x01 and
        // 0x02 are added to the byte and do not replace it.
        vxm_rig_w8(kMark, 0x80);
        pass();
        EXPECT_EQ(vxm_rig_r8(kMark), 0x80 | c.mark);
    }
}
