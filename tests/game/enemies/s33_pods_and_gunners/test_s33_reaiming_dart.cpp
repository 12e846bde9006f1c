// The re-aiming dart: its init and the guard for too few cells, the window test over the
// first direction, the speed-up and its wrap, the braking frame that follows a passing
// cruise frame and the relaunch, the ignition sequence, the body frame by the nose, the
// flame's table reads, hits and the kill, the frame with no player.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02A3C6, UPDATE = 0x02A424, BODY_TPL = 0x02A398, FLAME_TPL = 0x02A3B4;
constexpr uint32_t CODE_END = 0x02A5E0;
constexpr uint32_t PART_SETUP_N = 0x059F2E, DIR_64 = 0x059A58, TURN_STEP = 0x059BFA, OBJ_MOVE = 0x05968A;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BEGIN_KEEP = 0x053C64, CLEAR_ALL = 0x053BD2;
constexpr uint32_t STEP = 0x053D28, STAGING_B = 0x05A9EE;
constexpr uint32_t IGNITION = 0x02A5E0, BODY_FRAMES = 0x02A5F2;
constexpr uint32_t KIND = 0xE1;   // the image's kind (VXM_TEST_DART_KIND)
constexpr int SLOT = 12;

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// Body: long entry, status 0xC0, colour 0x34, code 0x1111, 32 x 32, hit points 0x20,
// speed `speed`, direction `dir`; flame short, code 0x2222.
EnemyPass start(uint8_t speed = 4, uint8_t dir = 0x13, uint32_t count_word = 1) {
    enemy_begin();
    enemy_kind(KIND, count_word, INIT, UPDATE);
    enemy_template(BODY_TPL, {{0xC0003400, 0x1111, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800,
                               0x00200000u | (uint32_t)speed << 8 | dir, 0}}, {});
    enemy_template(FLAME_TPL, {{0x00003400, 0x2222, 0x0202, 0xF800F800}}, {});
    enemy_task({SLOT, KIND, 0x00, 3});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

// A player position for every direction from the dart's start point (0x2800, 0x1E00),
// found by asking the direction finder about points on a circle: an input of the tests,
// whose expected results come from the window bounds alone.
std::map<uint32_t, std::pair<uint16_t, uint16_t>> player_spots() {
    std::map<uint32_t, std::pair<uint16_t, uint16_t>> spots;
    for (int r : {0x0C00, 0x1000})
        for (int dx = -r; dx <= r; dx += 0x20)
            for (int sign : {-1, 1}) {
                int dy = 0;
                while ((dy + 1) * (dy + 1) + dx * dx <= r * r) dy += 1;
                const uint16_t x = (uint16_t)(0x2800 + dx), y = (uint16_t)(0x1E00 + sign * dy);
                enemy_player(0, x, y);
                CPU.a[6] = part(0);
                CPU.d[1] = 0;
                if (vxm_rig_call(DIR_64) != 0) continue;
                spots.emplace(CPU.d[1] & 0x3F, std::make_pair(x, y));
            }
    return spots;
}

}  // namespace

// Own cycles: LEA d(PC) 8, MOVEQ 4, JSR 20, LEA 32(A6) 8, LEA d(PC) 8, MOVEQ 4, JSR 20,
// LEA -32(A6) 8, MOVE.L #,d(A6) 24, four CLR.W d(A5) 64, MOVE.W #,d(A5) 16, CLR.B d(A5) 16,
// MOVE.B d(A6),d(A5) 20, JSR 20, MOVE.B D1,d(A5) 12, MOVE.W #,d(A5) 16, RTS 16 = 284.
TEST(ReaimingDart, InitPlacesBothPartsAndKeepsTheFirstDirection) {
    EnemyPass p = start(4, 0x13);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x28001E00u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x1111u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x2222u);
    for (uint32_t off : {22u, 24u, 26u, 28u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r16(task() + 30), 32u);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0x13u);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 0x0101u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP_N), (std::vector<uint32_t>{0x02A3D2, 0x02A3E2}));
    EXPECT_EQ(enemy_returns(p, DIR_64), std::vector<uint32_t>{0x02A414});
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END), 284u);
    // No player at all: the byte the allocator left in D1 (0xFFFF).
    EXPECT_EQ(vxm_rig_r8(task() + 34), 0xFFu);

    // Player 1 straight below the start point (x larger): the same direction the finder
    // gives for that point.
    enemy_begin();
    enemy_kind(KIND, 1, INIT, UPDATE);
    enemy_template(BODY_TPL, {{0xC0003400, 0x1111, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800, 0x00200413, 0}}, {});
    enemy_template(FLAME_TPL, {{0x00003400, 0x2222, 0x0202, 0xF800F800}}, {});
    enemy_player(0, 0x3800, 0x1E00);
    enemy_task({SLOT, KIND, 0x00, 3});
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    const uint32_t got = vxm_rig_r8(task() + 34);
    CPU.a[6] = part(0);
    ASSERT_EQ(vxm_rig_call(DIR_64), 0);
    EXPECT_EQ(got, CPU.d[1] & 0xFF);
    EXPECT_NE(got, 0xFFu);
}

// hi = (first + 24) & 63, lo = (first - 24) & 63, signed byte compares: passes when the
// direction is at most hi or at least lo.
TEST(ReaimingDart, WindowTestOverTheFirstDirection) {
    start();
    enemy_motion_freeze(1);   // the dart stays on the start point
    const auto spots = player_spots();
    ASSERT_GE(spots.size(), 40u);   // the directions the image's angle table gives
    struct Case {
        uint8_t first;
        uint32_t fail_from, fail_to;   // the failing directions (none when from > to)
    };
    const Case cases[] = {{24, 1, 0}, {39, 1, 0}, {40, 1, 15}, {23, 48, 62}, {0xFF, 24, 38}};
    for (const Case& c : cases) {
        for (const auto& [d, spot] : spots) {
            SCOPED_TRACE(testing::Message() << "first " << (int)c.first << " dir " << d);
            enemy_player(0, spot.first, spot.second);
            vxm_rig_w8(task() + 34, c.first);
            vxm_rig_w8(task() + 57, 0x01);
            vxm_rig_w8(task() + 56, 0x01);
            vxm_rig_w8(part(0) + 26, 4);
            ASSERT_EQ(update(1).stop, 0);
            const bool fails = d >= c.fail_from && d <= c.fail_to;
            EXPECT_EQ(vxm_rig_r8(task() + 57), fails ? 0x01u : 0x08u);
            EXPECT_EQ(vxm_rig_r8(task() + 56) & 1u, fails ? 1u : 0u);
        }
    }
}

// +1 on even frames while the speed is not 32: from 40 through 255 and 0 to 32, then no
// more (216 + 32 = 248 even frames).
TEST(ReaimingDart, SpeedGrowsOnEvenFramesUntilItEquals32) {
    start(40);
    enemy_motion_freeze(1);
    const auto spots = player_spots();
    enemy_player(0, spots.at(8).first, spots.at(8).second);
    vxm_rig_w8(task() + 34, 40);   // direction 8 fails: cruising throughout
    bool saw_255 = false, saw_0 = false;
    for (uint32_t n = 0; n < 520; ++n) {
        ASSERT_EQ(update(n).stop, 0);
        const uint32_t speed = vxm_rig_r8(part(0) + 26);
        saw_255 |= speed == 255;
        saw_0 |= speed == 0;
        if (n == 0) { EXPECT_EQ(speed, 41u); }
        if (n == 1) { EXPECT_EQ(speed, 41u); }
        if (n == 2 * 215) { EXPECT_EQ(speed, 0u); }
        if (n == 2 * 247 - 1) { EXPECT_EQ(speed, 31u); }
        if (n >= 2 * 247) { EXPECT_EQ(speed, 32u) << n; }
    }
    EXPECT_TRUE(saw_255);
    EXPECT_TRUE(saw_0);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x01u);
}

// A passing cruise frame runs the first braking step at once; from speed 1 the dart stops
// in that frame (flame hidden: one staging entry) and relaunches in the next along the
// nose, flame back and the ignition started.
TEST(ReaimingDart, PassingFrameBrakesAtOnceAndSpeedOneRelaunchesNextFrame) {
    start(1, 0x00);
    enemy_motion_freeze(1);
    const auto spots = player_spots();
    enemy_player(0, spots.at(5).first, spots.at(5).second);
    vxm_rig_w8(task() + 34, 24);   // passes for every direction
    vxm_rig_w16(task() + 30, 0x1234);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x08u);
    EXPECT_EQ(vxm_rig_r8(task() + 56), 0x00u);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 1u);      // one step toward 5
    EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0u);     // still along the old direction
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 1u);
    EXPECT_EQ(enemy_returns(p, DIR_64), (std::vector<uint32_t>{0x02A48E, 0x02A4CE}));
    EXPECT_EQ(enemy_returns(p, TURN_STEP), std::vector<uint32_t>{0x02A4D8});

    p = update(3);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 2u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 27), 2u);     // +27 := +33
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x05u);
    EXPECT_EQ(vxm_rig_r8(task() + 56), 0x01u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 32u);
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 2u);
}

// After a relaunch: eight even frames take the sequence's first eight words, the ninth's
// word is read and at once replaced by 0, then the 0/2 alternation. Odd frames keep the
// phase.
TEST(ReaimingDart, IgnitionSequenceThenAlternation) {
    start();
    enemy_motion_freeze(1);
    const auto spots = player_spots();
    enemy_player(0, spots.at(8).first, spots.at(8).second);
    vxm_rig_w8(task() + 34, 40);
    const uint16_t seq[9] = {2, 2, 0, 0, 2, 2, 2, 0, 2};
    for (int i = 0; i < 9; ++i) vxm_test_rom_poke16(IGNITION + 2 * i, seq[i]);
    vxm_rig_w8(task() + 57, 0x05);
    std::vector<uint32_t> phases, steps;
    for (uint32_t n = 2; n < 26; ++n) {
        ASSERT_EQ(update(n).stop, 0);
        if (n % 2 == 0) {
            phases.push_back(vxm_rig_r16(task() + 26));
            steps.push_back(vxm_rig_r16(task() + 28));
        } else {
            EXPECT_EQ(vxm_rig_r16(task() + 26), phases.back()) << n;
       
        }
    }
    EXPECT_EQ(phases, (std::vector<uint32_t>{2, 2, 0, 0, 2, 2, 2, 0, 0, 2, 0, 2}));
    EXPECT_EQ(steps, (std::vector<uint32_t>{2, 4, 6, 8, 10, 12, 14, 16, 0, 0, 0, 0}));
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x01u);
}

// Braking: the nose turns one step a frame toward the player while the speed falls; the
// body's frame comes from the nose's entry (its colour byte kept), the flight direction
// stays, and the flame is not drawn.
TEST(ReaimingDart, BrakingTurnsTheNoseAndTheBodyFrameFollowsIt) {
    start(6, 0x00);
    enemy_motion_freeze(1);
    const auto spots = player_spots();
    enemy_player(0, spots.at(16).first, spots.at(16).second);
    for (uint32_t k = 0; k < 32; ++k) {
        vxm_test_rom_poke32(BODY_FRAMES + 8 * k, 0x7700A000 + 0x100 * k);
        vxm_test_rom_poke32(BODY_FRAMES + 8 * k + 4, 0xE000E000 + k);
    }
    vxm_rig_w8(task() + 57, 0x08);
    vxm_rig_w8(task() + 56, 0x00);
    // nose 0 -> 1 -> 2 -> 3 -> 4 -> 5: entries 0, 0, 1, 1, 2, 2 ((nose & 0x3E) x 4 bytes in).
    const uint32_t entries[] = {0, 0, 1, 1, 2, 2};
    for (uint32_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 33), n + 1);
        EXPECT_EQ(vxm_rig_r8(part(0) + 26), 5 - n);
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0u);
        const uint32_t e = entries[n + 1];   // by the nose after the turn
        EXPECT_EQ(vxm_rig_r32(part(0) + 2), 0x3400A000u + 0x100 * e);   // colour byte 0x34 kept
        EXPECT_EQ(vxm_rig_r32(part(0) + 12), 0xE000E000u + e);
        EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 1u);
    }
}

// The flame by the nose 0x13 (D7 = 0x12) and phase 2: attribute at 0x02A6F2 + 0x12,
// code at 0x02A732 + 0x48 + 2, size at 0x02A832 + 0x48 + 2, offsets at 0x02A932 + 0x90 + 4;
// at the body's position.
TEST(ReaimingDart, FlameReadsItsTablesByNoseAndPhase) {
    start(4, 0x13);
    enemy_motion_freeze(1);
    const auto spots = player_spots();
    enemy_player(0, spots.at(8).first, spots.at(8).second);
    vxm_rig_w8(task() + 34, 40);
    vxm_test_rom_poke16(0x02A704, 0x3A5B);
    vxm_test_rom_poke16(0x02A77C, 0x6C01);
    vxm_test_rom_poke16(0x02A87C, 0x0103);
    vxm_test_rom_poke32(0x02A9C6, 0xF400F900);
    vxm_rig_w16(task() + 26, 2);
    EnemyPass p = update(1);   // odd: the phase stays 2
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part(1) + 2), 0x3A5Bu);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x6C01u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 10), 0x0103u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 12), 0xF400F900u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x28001E00u);
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 2u);
    EXPECT_EQ(enemy_returns(p, STAGING_B)[0], 0x02A534u);
}

// Own cycles of an odd cruising frame without a hit whose window test fails, the flame
// hidden: MOVE.B d(A6),D4 12, BPL.S 10, JSR 20, MOVEQ 4, AND.B (A6),D1 8, BEQ.S 10,
// MOVE.B #,d(A6) 16, BTST #,d(A5) 16, BEQ.S 8, BTST #,abs.L 20, BNE.S 10, JSR 20,
// MOVE.B d(A5),D7 12, ADDI.B 8, ANDI.B 8, CMP.B 4, BLE.S 8, MOVE.B d(A5),D7 12, SUBI.B 8,
// ANDI.B 8, CMP.B 4, BLT.S 10, BTST #,d(A5) 16, BEQ.S 10 (262); MOVEQ 4, AND.B d(A5),D1 12,
// MOVE.W 4, LSL.W #2 10, MOVE.B d(A6),D0 12, LEA d(PC) 8, two MOVE.L d(A0,Xn),d(A6) 60
// (16 + 14 each), MOVE.B D0,d(A6) 12, JSR 20, BTST #,abs.L 20, BNE.S 10, BTST #,d(A5) 16,
// BNE.S 8, RTS 16 = 474.
TEST(ReaimingDart, CruiseFrameCycles) {
    start(4, 0x13);
    const auto spots = player_spots();
    enemy_player(0, spots.at(8).first, spots.at(8).second);
    vxm_rig_w8(task() + 34, 40);
    vxm_rig_w8(task() + 56, 0x00);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x01u);
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 1u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END), 474u);
    EXPECT_EQ(enemy_returns(p, OBJ_MOVE), std::vector<uint32_t>{0x02A436});
    EXPECT_EQ(enemy_returns(p, DIR_64), std::vector<uint32_t>{0x02A48E});
}

// A hit flashes 0x34 ^ 0x26 = 0x12 and awards with the marks; a kill awards BCD 0x30 with
// them, clears +16 and explodes part 0 (the flame released), having moved once more.
TEST(ReaimingDart, HitsAndTheKill) {
    start(4, 0x00);
    enemy_hit(part(0), 0x08, 0x10);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1], 0x08u);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x02A446});
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
    EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1Cu, 0u);
    update(2);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x34u);

    start(4, 0x00);
    vxm_rig_w16(part(0) + 16, 0x5555);
    const uint32_t before = vxm_rig_r32(part(0) + 6);
    enemy_hit(part(0), 0x14, 0x21);
    p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x30u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1], 0x14u);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x02A45A});
    // Its own move first; the explosion's first step moves and counts on from there.
    ASSERT_GE(enemy_calls(p, OBJ_MOVE).size(), 1u);
    EXPECT_EQ(enemy_returns(p, OBJ_MOVE)[0], 0x02A436u);
    EXPECT_LT(enemy_call_index(p, OBJ_MOVE), enemy_call_index(p, KILL_CHAIN));
    EXPECT_NE(vxm_rig_r32(part(0) + 6), before);
    EXPECT_EQ(enemy_calls(p, CLEAR_ALL).size(), 1u);
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part(1)), 1u);
    EXPECT_NE(vxm_rig_r8(part(0) + 1) & 0x80u, 0u);
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 0u);
    p = update(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 0u);
}

// With no player, the finder leaves D1 as the hit test left it: 0 without a hit, the
// marks with one. First direction 40: hi = 0, lo = 16. D1 = 0 passes (0 <= 0); D1 = 0x08
// fails (8 > 0 and 8 < 16); and the nose turns toward that D1.
TEST(ReaimingDart, NoPlayerUsesTheHitTestsD1) {
    start(4, 0x04);
    enemy_motion_freeze(1);
    vxm_rig_w8(task() + 34, 40);
    enemy_hit(part(0), 0x08, 0x01);
    ASSERT_EQ(update(1).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x01u);

    ASSERT_EQ(update(3).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x08u);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0x03u);   // one step from 4 toward 0
    enemy_hit(part(0), 0x08, 0x01);
    ASSERT_EQ(update(5).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0x04u);   // one step from 3 toward 8
}
