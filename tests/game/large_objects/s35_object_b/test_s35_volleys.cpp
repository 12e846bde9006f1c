// Large object B's bullet volleys: when each fires, the shots of one volley in order (entry,
// bullet word, direction, origin), the end of the pattern, and a volley without a player.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kB = w_part_pool_a;
constexpr uint32_t kFans = 0x02FD48, kSpread = 0x02FECA, kAimed = 0x030578;
constexpr uint32_t kFine = 0x050F94, kFast = 0x050F58, kAim = 0x059C66;

// B's task and cells, the work area clear, parts 14, 15 and 16 placed, player 1 present.
void b_task(uint32_t bullet_set = 0) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_bullet_set((uint16_t)bullet_set);
    const uint32_t r = enemy_task({kSlot, 0x40, 0, 0});
    vxm_rig_w8(r + 4, 25);
    vxm_rig_w32(r + 6, kB);
    vxm_rig_w8(r + 5, 0);
    for (uint32_t i = 0; i < 26 * 32; i += 4) vxm_rig_w32(kB + i, 0);
    vxm_rig_w32(kB + 6, 0x30001800);
    vxm_rig_w32(kB + 454, 0x34002000);   // part 14
    vxm_rig_w32(kB + 486, 0x20001000);   // part 15
    vxm_rig_w32(kB + 518, 0x20003000);   // part 16
    enemy_player(0, 0x1000, 0x2800);
}

// The direction in 256 steps that the aim gives from part 0 to the target player.
uint32_t aim() {
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    EXPECT_EQ(vxm_rig_call(kAim), 0);
    return CPU.d[1] & 0xFF;
}

struct Shot {
    uint32_t entry, word, dir, origin;
};
bool operator==(const Shot& a, const Shot& b) {
    return a.entry == b.entry && a.word == b.word && a.dir == b.dir && a.origin == b.origin;
}
std::ostream& operator<<(std::ostream& o, const Shot& s) {
    return o << std::hex << "{" << s.entry << " " << s.word << " dir " << s.dir << " at " << s.origin << "}";
}

// One call of `entry` as the runner makes it; the shots it fired (the fire entries' calls
// that returned into [entry, end)).
std::vector<Shot> frame(uint32_t entry, uint32_t end) {
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(entry), 0);
    std::vector<Shot> shots;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if ((c.address == kFine || c.address == kFast) && c.ret >= entry && c.ret < end) {
            EXPECT_EQ(c.d[3], 0u);
            shots.push_back({c.address, c.d[0], c.d[1] & 0xFF, c.d[2]});
        }
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
    return shots;
}

uint32_t dir(uint32_t d, int k) { return (uint32_t)((int)d + k) & 0xFF; }

}  // namespace

TEST(LargeObjectBVolleys, TwinFansWaitTheirDelayThenFireEveryFourteenFramesAndEnd) {
    b_task();
    vxm_rig_w8(kB + 642, 0x80);
    vxm_rig_w8(kB + 674, 3);
    vxm_rig_w8(kB + 628, 3);
    std::vector<int> fired;
    for (int n = 1; n <= 50; ++n) {
        const size_t shots = frame(kFans, 0x02FEC0).size();
        if (shots != 0) {
            fired.push_back(n);
            EXPECT_EQ(shots, 12u) << n;
        }
        // The target player flips on the first active frame only.
        EXPECT_EQ(vxm_rig_r8(enemy_record(kSlot) + 5), n < 4 ? 0u : 1u) << n;
    }
    EXPECT_EQ(fired, (std::vector<int>{4, 18, 32}));
    EXPECT_EQ(vxm_rig_r8(kB + 642), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 684), 14u);
}

TEST(LargeObjectBVolleys, TwinFansFireTheirTwoGroupsInOrder) {
    // Part 15 at (0x2000, 0x1000): group one from (0x2180, 0x0FC0); part 16 at (0x2000,
    // 0x3000): group two from (0x2180, 0x3040). F the fast entry with 0xFFFB0000, N the
    // fine one with 0xFFF70011.
    for (uint32_t set : {0u, 1u}) {
        SCOPED_TRACE(set);
        b_task(set);
        vxm_rig_w8(kB + 642, 0x80);
        vxm_rig_w8(kB + 628, 2);
        const uint32_t d = aim();
        const uint32_t F = 0xFFFB0000, N = 0xFFF70011;
        std::vector<Shot> want = {
            {kFast, F, d, 0x21800FC0},           {kFine, N, dir(d, 8), 0x21800EC0},  {kFast, F, dir(d, 16), 0x21800DC0},
            {kFine, N, dir(d, -8), 0x218010C0},  {kFast, F, dir(d, -16), 0x218011C0}, {kFine, N, dir(d, -24), 0x218012C0},
        };
        if (set) want.push_back({kFine, N, dir(d, 24), 0x21800CC0});
        const std::vector<Shot> two = {
            {kFast, F, d, 0x21803040},           {kFine, N, dir(d, 8), 0x21802F40},  {kFast, F, dir(d, 16), 0x21802E40},
            {kFine, N, dir(d, -8), 0x21803140},  {kFast, F, dir(d, -16), 0x21803240}, {kFine, N, dir(d, 24), 0x21802D40},
        };
        want.insert(want.end(), two.begin(), two.end());
        if (set) want.push_back({kFine, N, dir(d, -24), 0x21803340});
        EXPECT_EQ(frame(kFans, 0x02FEC0), want);
    }
}

TEST(LargeObjectBVolleys, TwinFansFirstOriginBorrowsThroughTheLongAddition) {
    b_task();
    vxm_rig_w8(kB + 642, 0x80);
    vxm_rig_w8(kB + 628, 2);
    vxm_rig_w32(kB + 486, 0x20000100);
    const std::vector<Shot> shots = frame(kFans, 0x02FEC0);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0].origin, 0x217F00C0u);
}

TEST(LargeObjectBVolleys, WithoutAPlayerTheVolleysAreSkippedButCounted) {
    b_task();
    enemy_player_absent(0);
    vxm_rig_w8(kB + 642, 0x80);
    vxm_rig_w8(kB + 628, 2);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_TRUE(frame(kFans, 0x02FEC0).empty()) << n;
        EXPECT_EQ(vxm_rig_r8(kB + 628), n < 15 ? 1u : 0u) << n;
    }
    EXPECT_EQ(vxm_rig_r8(kB + 642), 0u);
}

TEST(LargeObjectBVolleys, ACountOfZeroGivesTwoHundredFiftySixVolleys) {
    b_task();
    enemy_player_absent(0);
    vxm_rig_w8(kB + 642, 0x80);
    vxm_rig_w8(kB + 628, 0);
    // Volleys on calls 1, 15, 29, ...: the 256th on call 1 + 255 x 14.
    for (int n = 1; n < 1 + 255 * 14; ++n) frame(kFans, 0x02FEC0);
    EXPECT_EQ(vxm_rig_r8(kB + 642), 0x81u);
    EXPECT_EQ(vxm_rig_r8(kB + 628), 1u);
    frame(kFans, 0x02FEC0);
    EXPECT_EQ(vxm_rig_r8(kB + 642), 0u);
}

TEST(LargeObjectBVolleys, AVolleyOfTheTwinFansCostsTheHandWorkedTotal) {
    // With the first bullet set, less the aims and the shots: the first-frame set-up 138,
    // the countdown, reload and aim 80, group one's origin 44 and shots 256, the set test
    // 26, the second aim 20, group two's origin 44 and shots 260, the set test 26, the
    // count 26, RTS 16.
    b_task();
    vxm_rig_w8(kB + 642, 0x80);
    vxm_rig_w8(kB + 628, 2);
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kFans), 0);
    // The calls' own spans; a routine that a call runs on into lies inside its span.
    uint64_t inside = 0, last_out = 0;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.ret >= kFans && c.ret < 0x02FEC0 && c.cycles_in >= last_out) {
            inside += c.cycles_out - c.cycles_in;
            last_out = c.cycles_out;
        }
    EXPECT_EQ(CPU.cycles - t0 - inside, 936u);
    EXPECT_EQ(vxm_rig_returns_of(kAim), (std::vector<uint32_t>{0x02FD8C, 0x02FE24}));
}

TEST(LargeObjectBVolleys, TheSpreadFiresInItsEighthActiveFrameAroundTheRandomShot) {
    for (uint32_t set : {0u, 1u}) {
        SCOPED_TRACE(set);
        b_task(set);
        for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, 10);
        vxm_rig_w8(kB + 645, 0x80);
        vxm_rig_w8(kB + 620, 1);
        const uint32_t d = aim();
        for (int n = 1; n < 8; ++n) EXPECT_TRUE(frame(kSpread, 0x02FF96).empty()) << n;
        EXPECT_EQ(vxm_rig_r8(enemy_record(kSlot) + 5), 1u);
        // Part 14 at (0x3400, 0x2000): every shot from (0x2F00, 0x2000). r = 10: 10 x 4 - 4.
        const uint32_t at = 0x2F002000, fast = 0x00020018, fine = 0x00020026;
        std::vector<Shot> want = {{kFast, fast, dir(d, 36), at}};
        if (set) {
            want.push_back({kFast, fast, dir(d, 40), at});
            want.push_back({kFast, fast, dir(d, 32), at});
        }
        for (int k = 16; k <= 52; k += 6) want.push_back({kFine, fine, dir(d, k), at});
        for (int k = 16; k <= 52; k += 6) want.push_back({kFine, fine, dir(d, -k), at});
        EXPECT_EQ(want.size(), set ? 17u : 15u);
        EXPECT_EQ(frame(kSpread, 0x02FF96), want);
        EXPECT_EQ(vxm_rig_r8(kB + 645), 0u);
    }
}

TEST(LargeObjectBVolleys, ASpreadCountdownFrameCostsTheHandWorkedTotal) {
    // TST.B 12, BPL.S 8, TST.B 12, BEQ.S 10, BSET 20, BNE.S 10, SUBQ.B 16, BNE.W 10, RTS 16.
    b_task();
    vxm_rig_w8(kB + 645, 0x81);
    vxm_rig_w8(kB + 618, 3);
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kSpread), 0);
    EXPECT_EQ(CPU.cycles - t0, 114u);
    EXPECT_EQ(vxm_rig_r8(kB + 618), 2u);
}

TEST(LargeObjectBVolleys, TheAimedFanFiresOnEveryEighthFrameEightTimes) {
    b_task();
    vxm_rig_w8(kB + 655, 0x80);
    vxm_rig_w16(w_frame_count, 0x0105);   // AND 7 = 5
    const uint32_t d = aim();
    // Part 14 at (0x3400, 0x2000): from (0x2F00, 0x2000).
    const uint32_t at = 0x2F002000;
    std::vector<Shot> want = {{kFine, 7, d, at}};
    const int side[6][2] = {{-4, 8}, {-2, 8}, {0, 12}, {2, 16}, {4, 20}, {6, 24}};
    for (const auto& s : side) want.push_back({kFine, ((uint32_t)s[0] << 16), dir(d, s[1]), at});
    const int other[5][2] = {{-4, -8}, {-2, -12}, {0, -16}, {2, -20}, {4, -24}};
    for (const auto& s : other) want.push_back({kFine, ((uint32_t)s[0] << 16), dir(d, s[1]), at});
    ASSERT_EQ(want.size(), 12u);
    std::vector<int> fired;
    for (int n = 1; n <= 70; ++n) {
        const std::vector<Shot> shots = frame(kAimed, 0x03060E);
        if (!shots.empty()) {
            fired.push_back(n);
            EXPECT_EQ(shots, want) << n;
        }
        if (n == 1) { EXPECT_EQ(vxm_rig_r8(kB + 626), 8u); }
    }
    EXPECT_EQ(fired, (std::vector<int>{4, 12, 20, 28, 36, 44, 52, 60}));
    EXPECT_EQ(vxm_rig_r8(kB + 655), 0u);
}

TEST(LargeObjectBVolleys, TheAimedFansDirectionsWrapInTheirByte) {
    // Every octant's base moved so that the aim at this player gives 250. The shot at
    // d + 8 goes at 2.
    b_task();
    const uint32_t d0 = aim();
    for (uint32_t b = 0; b < 8; ++b)
        vxm_test_rom_poke16(OCTANT_BASE_TABLE + 2 * b, vxm_rig_r16(OCTANT_BASE_TABLE + 2 * b) + 250 - d0);
    ASSERT_EQ(aim(), 250u);
    vxm_rig_w8(kB + 655, 0x80);
    vxm_rig_w16(w_frame_count, 8);
    const std::vector<Shot> shots = frame(kAimed, 0x03060E);
    ASSERT_EQ(shots.size(), 12u);
    EXPECT_EQ(shots[1].dir, 2u);
    EXPECT_EQ(shots[6].dir, 18u);       // d + 24
    EXPECT_EQ(shots[11].dir, 226u);     // d - 24
}

TEST(LargeObjectBVolleys, AnAimedFanFrameOffTheEighthCostsTheHandWorkedTotal) {
    // TST.B 12, BPL.W 12, BSET 20, BNE.S 10, MOVE.W (xxx).L 16, ANDI.W 8, BNE.S 10, RTS 16.
    b_task();
    vxm_rig_w8(kB + 655, 0x81);
    vxm_rig_w16(w_frame_count, 3);
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kAimed), 0);
    EXPECT_EQ(CPU.cycles - t0, 104u);
}
