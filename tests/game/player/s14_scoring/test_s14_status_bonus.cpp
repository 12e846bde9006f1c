// The status counters' last two sections, pass by pass through the rig: the large
// object's hit count with its decay, and the stage bonus counted up from the hits left
// and paid out (values worked out by hand from the steps; positions in 1/64 pixel).
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// COUNTERS is the routine under test. SOUND is only watched, through the rig's entry trace, to
// count its calls and read D0.
constexpr uint32_t COUNTERS = 0x044D48, SOUND = 0x06D8BE;
constexpr uint32_t BANK = 0x404000;
constexpr uint32_t kControls1 = 0x104AF0;

// One sprite list entry, with x and y scaled to 1/64 pixel. The defaulted comparison lets whole
// lists be checked in one expectation, order included.
struct Spr {
    uint32_t attr, code, x, y, size;
    bool operator==(const Spr&) const = default;
};
// Googletest uses this to print a mismatch in hex, the base in which the expected lists are
// written.
std::ostream& operator<<(std::ostream& os, const Spr& s) {
    return os << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}

// Sets up what both sections share. Entry tracing has to be on before the first pass, because the
// bonus tests count the sound calls from the trace.
void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, BANK);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_trace_entries(true);
}

// Runs one pass and returns its sprites alone, since the list pointer is first put back to the
// start. An entry takes 16 bytes, and its whole-pixel x and y are shifted left by 6: pixel 0xFB
// comes back as 0x3EC0.
std::vector<Spr> pass() {
    vxm_rig_w32(w_sprite_ptr, BANK);
    EXPECT_EQ(vxm_rig_call(COUNTERS), 0);
    std::vector<Spr> out;
    for (uint32_t at = BANK; at < vxm_rig_r32(w_sprite_ptr); at += 16)
        out.push_back({vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4) << 6, vxm_rig_r16(at + 6) << 6,
                       vxm_rig_r16(at + 8)});
    return out;
}
// Signed because the count has a state below zero: 0xFFFF reads as -1 while the label closes after
// the last hit.
int16_t count() { return (int16_t)vxm_rig_r16(w_hit_count); }
Spr label(uint32_t attr, uint32_t code) { return {attr, code, 0x3EC0, 0x2000, 0x0202}; }
// Digit glyphs are two codes apart and places 0x0400 (16 pixels) apart. A 5 in place 4 has code
// 0x7F6C and y 0x2000.
Spr total_digit(uint32_t d, uint32_t place) { return {0x1530, 0x7F62 + 2 * d, 0x1000, 0x1000 + 0x0400 * place, 0x0201}; }

// A stage bonus counting: the large object defeated, the total shown and counting, the
// object's amount 500 (so 5000 at the start and 50 per hit), player 1 in play.
void begin_bonus(uint32_t hits) {
    // Starts from the common setup; the values below then replace or add to it, so this call must
    // come first.
    begin();
    vxm_rig_w8(w_event_flags, 0x08);
    vxm_rig_w8(w_event_flags2, 0x0C);
    // The amount holds one decimal digit per hex digit, so ten times 0x500 is 0x5000 and a tenth
    // of it is 0x50.
    vxm_rig_w32(w_bonus_amount, 0x00000500);
    vxm_rig_w16(w_player1, 0x8000);
    vxm_rig_w16(w_hit_count, hits);
}

}  // namespace

// With the timer at 1, the first pass already takes the last hit. The count goes to -1, not 0, and
// age and timer restart at 23. The label then closes for 22 passes before the count becomes 0.
TEST(StatusHitCount, TheLastHitDecaysAndTheLabelCloses) {
    begin();
    vxm_rig_w8(w_event_flags, 0x04);
    vxm_rig_w16(w_player1, 0x8000);
    vxm_rig_w16(w_hit_count, 1);
    vxm_rig_w16(w_hit_timer, 1);
    vxm_rig_w16(w_hit_age, 50);
    vxm_rig_w16(w_hit_attr, 0x0030);
    // The label at ages 22 down to 1, in the decay colour, the count's digits all blank.
    const uint32_t codes[22] = {0x03D9, 0x03D5, 0x03D5, 0x03D1, 0x03D1, 0x03CD, 0x03CD, 0x03C9,
                                0x03C9, 0x03C5, 0x03C5, 0x03C1, 0x03C1, 0x03BD, 0x03BD, 0x03B9,
                                0x03B9, 0x03B5, 0x03B5, 0x03B1, 0x03B1, 0x03AD};
    // Pass n draws age 24 - n, with code 0x03AD + 4 * (age / 2): pass 2 is age 22 and gives
    // 0x03D9, pass 23 is age 1 and gives 0x03AD. Passes 24 and 25 show that the end state holds.
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        const std::vector<Spr> got = pass();
        if (n == 1) {
            EXPECT_TRUE(got.empty());
            EXPECT_EQ(count(), -1);
            EXPECT_EQ(vxm_rig_r16(w_hit_age), 23u);
            EXPECT_EQ(vxm_rig_r16(w_hit_timer), 23u);
            EXPECT_EQ(vxm_rig_r16(w_hit_attr), 0x0230u);
        } else if (n <= 23) {
            EXPECT_EQ(got, std::vector<Spr>{label(0x0230, codes[n - 2])});
        } else {
            EXPECT_TRUE(got.empty());
            EXPECT_EQ(count(), 0);
            EXPECT_EQ(vxm_rig_r16(w_hit_timer), 0u);
        }
    }
}

// The timer starts at 1, so the first decay falls on pass 1 and the others follow at the full
// interval: 1, 11, 21, 31 for one player and 1, 19, 37 for two. The next ones, 41 and 55, lie
// beyond the 40 passes.
TEST(StatusHitCount, DecaysEvery10PassesOr18WithBothPlayers) {
    struct Case {
        bool both;
        std::vector<int> decays;
    };
    const Case cases[] = {{false, {1, 11, 21, 31}}, {true, {1, 19, 37}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.both);
        begin();
        vxm_rig_w8(w_event_flags, 0x04);
        vxm_rig_w16(w_player1, 0x8000);
        vxm_rig_w16(w_player2, c.both ? 0x8000 : 0);
        // Nine hits outlast the four decays of the longer list, so the count stays a single digit
        // and the sprite number stays at two.
        vxm_rig_w16(w_hit_count, 9);
        vxm_rig_w16(w_hit_timer, 1);
        vxm_rig_w16(w_hit_age, 40);
        std::vector<int> decays;
        for (int n = 1; n <= 40; ++n) {
            const int16_t before = count();
            const std::vector<Spr> got = pass();
            if (count() != before) decays.push_back(n);
            // Drawn every pass: the digit and the label.
            EXPECT_EQ(got.size(), 2u) << n;
        }
        EXPECT_EQ(decays, c.decays);
    }
}

// Each case is a single pass. At the scene end (flag 0x80) a timer of 1 runs down to 0 without
// taking a hit, while with no hits or a closing label the timer does not move at all.
TEST(StatusHitCount, CancelledByTheModeBitsAndFrozenAtTheSceneEnd) {
    struct Case {
        const char* what;
        uint32_t flags, mode, hits, age, timer;
        std::vector<Spr> sprites;
        int16_t hits_after;
        uint32_t age_after, timer_after, attr_after;
    };
    // Count digits are two codes apart from 0x02F9, so a 7 is 0x02F9 + 14. In the closing state
    // the age steps down, which is why 0 turns into 0xFFFF in the last case, where the others step
    // up from 40 to 41.
    const Case cases[] = {
        {"mode bits 4 and 5 clear the count", 0x04, 0x0030, 7, 40, 5, {}, 0, 41, 0, 0x0230},
        {"mode bit 4 alone does not", 0x04, 0x0010, 7, 40, 5,
         {{0x0230, 0x02F9 + 14, 0x40C0, 0x1DC0, 0x0201}, label(0x0230, 0x03D9)}, 7, 41, 4, 0x0230},
        {"scene end: drawn in the hit colour, no decay", 0x84, 0, 5, 40, 1,
         {{0x0030, 0x02F9 + 10, 0x40C0, 0x1DC0, 0x0201}, label(0x0030, 0x03D9)}, 5, 41, 0, 0x0030},
        {"scene end with no hits: nothing", 0x84, 0, 0, 40, 1, {}, 0, 41, 1, 0x0230},
        {"scene end while the label closes: nothing", 0x84, 0, 0xFFFF, 0, 1, {}, -1, 0xFFFF, 1, 0x0230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        vxm_rig_w8(w_event_flags, c.flags);
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w16(w_hit_count, c.hits);
        vxm_rig_w16(w_hit_age, c.age);
        vxm_rig_w16(w_hit_timer, c.timer);
        // Starting from the decay colour makes the change to the hit colour 0x0030 visible in the
        // case that expects it.
        vxm_rig_w16(w_hit_attr, 0x0230);
        EXPECT_EQ(pass(), c.sprites);
        EXPECT_EQ(count(), c.hits_after);
        EXPECT_EQ(vxm_rig_r16(w_hit_age), c.age_after);
        EXPECT_EQ(vxm_rig_r16(w_hit_timer), c.timer_after);
        EXPECT_EQ(vxm_rig_r16(w_hit_attr), c.attr_after);
    }
}

// Twelve hits at 50 each raise the total from 5000 to 5600, which is paid as 0x560 tens. The run
// covers the opening wait, the steps, the payout and the finish.
TEST(StageBonus, TwelveHitsCountedOffThenPaidThenFinished) {
    begin_bonus(12);
    // The first step comes after 30 waiting passes. Each later one comes at the last step plus its
    // wait plus one: 31 + 2 + 1 = 34, and 43 + 3 + 1 = 47.
    const std::vector<int> steps = {31, 34, 37, 40, 43, 47, 51, 55, 59, 64, 69, 74};
    // Waits grow as fewer hits are left. The final 75 holds the finished total on show: the payout
    // comes 44 passes later, on 118, when 31 of it remain.
    const std::vector<uint32_t> waits = {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 75};
    std::vector<int> sound_passes, step_passes;
    std::vector<uint32_t> step_waits;
    for (int n = 1; n <= 160; ++n) {
        SCOPED_TRACE(n);
        const int16_t before = count();
        const int sounds = vxm_rig_entry_calls(SOUND);
        const std::vector<Spr> got = pass();
        if (vxm_rig_entry_calls(SOUND) != sounds) sound_passes.push_back(n);
        // The bound keeps out a later change of the count, such as -1 becoming 0 once the label
        // has closed, which is no counting step.
        if (count() != before && n <= 74) {
            step_passes.push_back(n);
            step_waits.push_back(vxm_rig_r16(w_bonus_wait));
        }
        if (n == 1) {
            EXPECT_EQ(got, (std::vector<Spr>{total_digit(5, 4), total_digit(0, 5), total_digit(0, 6), total_digit(0, 7)}));
        }
        if (n == 31) {
            EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0x00005050u);
        }
        if (n == 117) {
            EXPECT_EQ(got, (std::vector<Spr>{total_digit(5, 4), total_digit(6, 5), total_digit(0, 6), total_digit(0, 7)}));
            EXPECT_EQ(vxm_rig_r32(w_pending1), 0u);
        }
        if (n == 118) {
            // The payout: the total in tens of points to player 1; a total of 0 shows one 0.
            EXPECT_EQ(vxm_rig_r32(w_pending1), 0x00000560u);
            EXPECT_EQ(vxm_rig_r32(w_pending2), 0u);
            EXPECT_EQ(got, std::vector<Spr>{total_digit(0, 7)});
        }
        // Bit 1 marks the bonus as finished. The payout on pass 118 leaves a wait of 31, and 118 +
        // 31 + 1 = 150.
        EXPECT_EQ(vxm_rig_r8(w_event_flags2) & 0x02, n >= 150 ? 0x02u : 0u);
    }
    EXPECT_EQ(step_passes, steps);
    EXPECT_EQ(step_waits, waits);
    // One sound per step, one for the payout and one at the finish: 14 calls in all.
    std::vector<int> want_sounds = steps;
    want_sounds.push_back(118);
    want_sounds.push_back(150);
    EXPECT_EQ(sound_passes, want_sounds);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0u);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x00000560u);
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address == SOUND) {
            EXPECT_EQ(e.d[0] & 0xFFFF, 0x0058u);
        }
    }
}

// A large count goes faster: two hits leave per step, adding 100 (0x5000 to 0x5100), and a wait of
// 0 lets the very next pass step again.
TEST(StageBonus, SixtyHitsTakeTwoAStepWithNoWait) {
    begin_bonus(60);
    for (int n = 1; n <= 30; ++n) pass();
    EXPECT_EQ(count(), 60);
    pass();
    EXPECT_EQ(count(), 58);
    EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0x00005100u);
    EXPECT_EQ(vxm_rig_r16(w_bonus_wait), 0u);
    pass();
    EXPECT_EQ(count(), 56);
    EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0x00005200u);
}

// The button skips the opening wait as well. All 40 hits are taken on pass 1, so the total is 5000
// + 40 * 50 = 7000, and the count goes straight to the closing state.
TEST(StageBonus, AHeldButtonTakesTheRestAtOnce) {
    begin_bonus(40);
    vxm_rig_w16(kControls1, 0x2000);
    pass();
    EXPECT_EQ(count(), -1);
    EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0x00007000u);
    EXPECT_EQ(vxm_rig_r16(w_bonus_wait), 75u);
    EXPECT_EQ(vxm_rig_r16(w_hit_age), 23u);
    // The wait of 75 still applies after the shortcut. Pass 44 must not have paid yet; pass 45, 44
    // passes after the step, does.
    for (int n = 2; n <= 44; ++n) pass();
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0u);
    pass();
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x00000700u);
    EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0u);
}

// With nothing to count, the step and the payout fall on the same pass, 31. Two players in play
// each get the full 0x500 rather than a share, and with nobody in play the total is still cleared.
TEST(StageBonus, NoHitsLeftPaysTheTenfoldAmountToThePlayersInPlay) {
    struct Case {
        uint32_t p1, p2, pending1, pending2;
    };
    const Case cases[] = {{0x8000, 0, 0x500, 0}, {0, 0x8000, 0, 0x500}, {0x8000, 0x8000, 0x500, 0x500}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1 + c.p2 / 2);
        begin_bonus(0);
        vxm_rig_w16(w_player1, c.p1);
        vxm_rig_w16(w_player2, c.p2);
        for (int n = 1; n <= 30; ++n) pass();
        EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0x00005000u);
        const int sounds = vxm_rig_entry_calls(SOUND);
        pass();
        EXPECT_EQ(vxm_rig_entry_calls(SOUND) - sounds, 2);   // the step and the payout
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.pending1);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.pending2);
        EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0u);
        EXPECT_EQ(vxm_rig_r16(w_bonus_wait), 31u);
    }
}

// Flag 0x04 is left out of the second flag byte here. The wait then stays at 30 however many
// passes run, so no hit is taken and no sound is made.
TEST(StageBonus, ShownButNotCountedUntilTheStageEndSaysSo) {
    begin_bonus(12);
    vxm_rig_w8(w_event_flags2, 0x08);
    for (int n = 1; n <= 40; ++n) pass();
    EXPECT_EQ(count(), 12);
    EXPECT_EQ(vxm_rig_r32(w_bonus_total), 0x00005000u);   // the amount added once
    EXPECT_EQ(vxm_rig_r16(w_bonus_wait), 30u);
    EXPECT_EQ(vxm_rig_entry_calls(SOUND), 0);
}
