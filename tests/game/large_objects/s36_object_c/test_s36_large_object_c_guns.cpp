// Large object C's two guns through its frame: idle until both escorts took their words,
// pattern 0's aimed shots, pattern 1's fans and sweeping pairs, pattern 2's volleys by
// the parity, the pattern change with its order and set-up, and the redraw's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_cd.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xC7;   // any kind: the image's choice
constexpr int kSlot = 13;
constexpr uint32_t kFire = 0x050DDC, kFireFine = 0x050F94, kPair = 0x050F86;
// Inside the middle box of the band: the steering draws one random byte a frame and sets
// no target.
constexpr uint32_t kPos = 0x3C002000;
constexpr uint32_t kGun9 = 9 * 32, kGun10 = 10 * 32;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }

void fight() {
    enemy_large_c(kSlot, kKind, kPos);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(part(0) + 6, kPos);
    enemy_player(0, 0x2000, 0x2000);
}
// Both guns fire this frame with `shots` left.
void both_due(uint8_t shots) {
    for (int n : {9, 10}) {
        vxm_rig_w8(part(n) + 16, 0);
        vxm_rig_w8(part(n) + 18, shots);
    }
}
// The library's aim from a point, 256 or 64 steps.
uint8_t aim(uint32_t entry, uint32_t point) {
    CPU.a[5] = task();
    CPU.d[0] = point >> 16;
    CPU.d[1] = point & 0xFFFF;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    return (uint8_t)CPU.d[1];
}
uint8_t aim256(uint32_t point) { return aim(0x059C58, point); }
uint8_t aim64(uint32_t point) { return aim(0x059A36, point); }
std::vector<VxmRigCall> calls_from(const EnemyPass& p, uint32_t entry, uint32_t first, uint32_t end) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : enemy_calls(p, entry))
        if (c.ret >= first && c.ret < end) out.push_back(c);
    return out;
}

}  // namespace

TEST(LargeObjectCGuns, IdleUntilBothEscortsTookTheirWords) {
    fight();
    both_due(6);
    vxm_rig_w32(w_large_word0, 0x00000001);   // the second escort has not reacted
    EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kFireFine).size(), 0u);
    EXPECT_EQ(r8(part(9) + 16), 0u);
    EXPECT_EQ(r16(part(9) + 4), 0x67C8u);
    vxm_rig_w32(w_large_word0, 0);
    vxm_rig_w16(task() + 34, 2);              // the release still counting
    p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kFireFine).size(), 0u);
    EXPECT_EQ(r8(part(10) + 18), 6u);
    p = enemy_pass(kSlot);                    // it reaches 0: the release words are set
    EXPECT_EQ(enemy_calls(p, kFireFine).size(), 0u);
    EXPECT_EQ(r32(w_large_word0), 0x00010001u);
    vxm_rig_w32(w_large_word0, 0);            // both escorts react
    p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kFireFine).size(), 2u);
}

TEST(LargeObjectCGuns, PatternZeroAimsOneShotEachEightFramesOrSixOnceAnEscortIsLost) {
    struct Case {
        bool lost;
        uint32_t rate, word;
    };
    for (const Case& c : {Case{false, 7, 0xFFF60000}, Case{true, 5, 0xFFFA0000}}) {
        fight();
        vxm_rig_w16(w_large_word3, c.lost ? 1 : 0);
        both_due(6);
        vxm_rig_w16(w_random_index, 0x50);   // the steering draws 0x51, the guns 0x52 and 0x53
        const uint8_t d = aim256(kPos);
        EnemyPass p = enemy_pass(kSlot);
        const auto shots = calls_from(p, kFireFine, 0x0326C8, 0x0326C9);
        ASSERT_EQ(shots.size(), 2u);
        // Muzzle entry 2 (index 8) by a long addition, whose y 0xFD00 carries into x, then
        // 0x0A00 below for part 9 and above for part 10.
        EXPECT_EQ(shots[0].d[2], 0x3A012700u);
        EXPECT_EQ(shots[1].d[2], 0x3A011300u);
        for (int g = 0; g < 2; ++g) {
            EXPECT_EQ(shots[(size_t)g].d[0], c.word);
            EXPECT_EQ(shots[(size_t)g].d[1] & 0xFF, (d + (enemy_random_a(0x52 + g) << 3)) & 0xFF) << g;
            EXPECT_EQ(shots[(size_t)g].d[3], 0u);
        }
        for (uint32_t g : {kGun9, kGun10}) {
            EXPECT_EQ(r8(part(0) + g + 16), c.rate);
            EXPECT_EQ(r8(part(0) + g + 18), 5u);
            EXPECT_EQ(r16(part(0) + g + 20), 4u);
            EXPECT_EQ(r16(part(0) + g + 4), 0x67CCu);   // the firing code shows this frame
        }
        // The next shots rate + 1 frames on, from muzzle entry 1.
        for (uint32_t f = 1; f <= c.rate + 1; ++f) {
            p = enemy_pass(kSlot);
            if (f == 1) { EXPECT_EQ(r16(part(9) + 4), 0x67C8u); }
            EXPECT_EQ(enemy_calls(p, kFireFine).size(), f == c.rate + 1 ? 2u : 0u) << f;
        }
        EXPECT_EQ(enemy_calls(p, kFireFine).at(0).d[2], 0x3A002D00u);
    }
}

TEST(LargeObjectCGuns, PatternChangesZeroTwoOneThenRandomWithoutRepeats) {
    fight();
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, 0);
    // The first change: after part 9's last shot of pattern 0, in the same frame.
    both_due(1);
    vxm_rig_w8(part(9) + 26, 5);
    vxm_rig_w8(part(10) + 28, 7);
    vxm_rig_w16(part(9) + 22, 3);
    vxm_rig_w16(task() + 36, 0);
    enemy_pass(kSlot);
    EXPECT_EQ(r8(task() + 38), 2u);
    EXPECT_EQ(r16(task() + 52), 1u);
    EXPECT_EQ(r8(part(0) + 31) & 1, 1u);
    EXPECT_EQ(r16(task() + 36), 1u);
    EXPECT_EQ(r8(part(11) + 16), 0x80u);
    EXPECT_EQ(r16(part(11) + 4), 0x6766u);
    EXPECT_EQ(r8(part(11) + 22), VXM_TEST_LARGE_C_LAUNCH_DELAY);
    EXPECT_EQ(r16(part(11) + 24), 0u);
    EXPECT_EQ(r16(part(11) + 28), 0x1080u);
    EXPECT_EQ(r8(part(5) + 17), 2u);
    EXPECT_EQ(r8(part(5) + 23), 0u);
    EXPECT_EQ(r8(part(5) + 22), 1u);
    EXPECT_EQ(r16(part(9) + 24), 52u);
    EXPECT_EQ(r16(part(10) + 24), 0u);
    EXPECT_EQ(r8(part(9) + 26), VXM_TEST_LARGE_C_SWEEP);
    EXPECT_EQ(r8(part(10) + 28), VXM_TEST_LARGE_C_SWEEP2);
    for (int n : {9, 10}) {
        EXPECT_EQ(r16(part(n) + 22), 12u);
        EXPECT_EQ(r8(part(n) + 18), VXM_TEST_LARGE_C_SHOTS[2]);
        EXPECT_EQ(r8(part(n) + 19), VXM_TEST_LARGE_C_SHOTS[2]);
        EXPECT_EQ(r8(part(n) + 16), VXM_TEST_LARGE_C_GUN_REST);   // the rest before it
    }
    // The second: an escort lost by now; the random draw for a release gives 0.
    vxm_rig_w16(w_large_word3, 1);
    vxm_rig_w16(task() + 36, 0);
    vxm_rig_w8(part(11) + 16, 3);
    both_due(1);
    enemy_pass(kSlot);
    EXPECT_EQ(r8(task() + 38), 1u);
    EXPECT_EQ(r16(task() + 52), 0u);
    EXPECT_EQ(r16(task() + 36), 0u);
    EXPECT_EQ(r8(part(11) + 16), 3u);
    EXPECT_EQ(r8(part(5) + 23), 2u);
    for (int n : {9, 10}) EXPECT_EQ(r8(part(n) + 18), VXM_TEST_LARGE_C_SHOTS[1] + VXM_TEST_LARGE_C_EXTRA_SHOTS[1]);
    // The third: random, drawn again while it repeats; the release draw (index 0x12) comes
    // first, after the steering's byte.
    vxm_rig_w16(w_random_index, 0x10);
    for (uint32_t i : {0x12u, 0x13u, 0x14u}) vxm_test_rom_poke8(RANDOM_TAB64B + i, i == 0x12 ? 9 : 1);
    vxm_test_rom_poke8(RANDOM_TAB64B + 0x15, 3);
    both_due(1);
    enemy_pass(kSlot);
    EXPECT_EQ(r8(task() + 38), 3u);
    EXPECT_EQ(r16(task() + 36), 1u);
    EXPECT_EQ(r8(w_random_index + 1), 0x15u);
    EXPECT_EQ(r8(part(5) + 23), 1u);
    for (int n : {9, 10}) EXPECT_EQ(r8(part(n) + 18), VXM_TEST_LARGE_C_SHOTS[3] + VXM_TEST_LARGE_C_EXTRA_SHOTS[3]);
}

TEST(LargeObjectCGuns, RedrawOfATableOfOneByteStopsAfter256Draws) {
    fight();
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, 1);
    vxm_rig_w8(task() + 38, 1);
    vxm_rig_w16(task() + 52, 0);
    vxm_rig_w16(w_random_index, 0x0120);
    both_due(1);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r8(task() + 38), 1u);
    EXPECT_EQ(std::count(p.check_points.begin(), p.check_points.end(), 0x032A50u), 256);
    // The steering's draw, then 256 that bring the index round.
    EXPECT_EQ(r16(w_random_index), 0x0121u);
}

TEST(LargeObjectCGuns, PatternTwoFiresOnlyTheParitysGunButBothOnTheLastShot) {
    fight();
    vxm_rig_w8(task() + 38, 2);
    vxm_rig_w16(task() + 4, 0x0C07);
    vxm_rig_w16(task() + 50, 0);
    both_due(3);
    const uint8_t d1 = aim64(0x3C001600);
    const uint8_t d2 = aim64(0x3A001900), d3 = aim64(0x3A011300);
    EnemyPass p = enemy_pass(kSlot);
    auto shots = enemy_calls(p, kFire);
    ASSERT_EQ(shots.size(), 27u);   // part 10's (D7 = 0)
    // d, d-1, d-4, d+1, d+4 from the gun with its offset; from muzzle entry 1 ten at
    // d-2..d-6 and d+2..d+6; from entry 2 (its y carrying into x) twelve in four
    // directions at three speeds.
    const int off1[5] = {0, -1, -4, 1, 4};
    const int off2[10] = {-2, -3, -4, -5, -6, 2, 3, 4, 5, 6};
    const int off3[12] = {-4, -4, -4, -10, -10, -10, 4, 4, 4, 10, 10, 10};
    const uint32_t speed3[12] = {0xFFF60000, 0xFFFA0000, 0xFFFE0000, 0xFFF70000, 0xFFFA0000, 0xFFFE0000,
                                 0xFFF70000, 0xFFFA0000, 0xFFFE0000, 0xFFF70000, 0xFFFA0000, 0xFFFE0000};
    for (int i = 0; i < 27; ++i) {
        const VxmRigCall& s = shots[(size_t)i];
        const int set = i < 5 ? 0 : i < 15 ? 1 : 2;
        const int off = set == 0 ? off1[i] : set == 1 ? off2[i - 5] : off3[i - 15];
        const uint8_t d = set == 0 ? d1 : set == 1 ? d2 : d3;
        EXPECT_EQ(s.d[1] & 0xFF, (uint32_t)((d + off) & 0xFF)) << i;
        EXPECT_EQ(s.d[0], set == 0 ? 0xFFF60000u : set == 1 ? 0xFFF90000u : speed3[i - 15]) << i;
        EXPECT_EQ(s.d[2], set == 0 ? 0x3C001600u : set == 1 ? 0x3A001900u : 0x3A011300u) << i;
    }
    EXPECT_EQ(r16(task() + 4), 0x0C07u);
    EXPECT_EQ(r8(part(9) + 16), 68u);
    EXPECT_EQ(r8(part(10) + 16), 68u);
    EXPECT_EQ(r16(part(9) + 30), 0u);
    for (int n : {9, 10}) EXPECT_EQ(r8(part(n) + 18), 2u);
    EXPECT_EQ(r8(task() + 51), 1u);
    // Now part 9's turn, the next-to-last shot waiting 88 frames.
    for (int n : {9, 10}) vxm_rig_w8(part(n) + 16, 0);
    p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kFire).size(), 27u);
    EXPECT_EQ(enemy_calls(p, kFire)[0].d[2], 0x3C002A00u);
    EXPECT_EQ(r8(part(9) + 16), 88u);
    // The last shot: both guns, and the pattern changes.
    both_due(1);
    p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kFire).size(), 54u);
    EXPECT_EQ(r8(task() + 38), 1u);
}

TEST(LargeObjectCGuns, PatternOneFansNowAndThenAndTurnsItsPairsEveryShot) {
    for (bool lost : {false, true}) {
        fight();
        vxm_rig_w16(w_large_word3, lost ? 1 : 0);
        vxm_rig_w8(task() + 38, 1);
        vxm_rig_w16(task() + 4, 0x0C07);
        both_due(10);
        vxm_rig_w16(part(9) + 22, 1);    // part 9's fan is due, part 10's not
        vxm_rig_w16(part(10) + 22, 5);
        vxm_rig_w16(part(9) + 24, 4);
        vxm_rig_w16(part(10) + 24, 0);
        enemy_watch(kPair, task() + 4, 1);
        const uint8_t fan = aim256(0x3C002A00);
        const uint8_t a9 = aim256(0x3A002D00), b9 = aim256(0x3A012700);
        const uint8_t a10 = aim256(0x3A001900), b10 = aim256(0x3A011300);
        const EnemyPass p = enemy_pass(kSlot);
        const auto fans = enemy_calls(p, kFireFine);
        ASSERT_EQ(fans.size(), 5u);
        const int off[5] = {0, 1, 2, -1, -2};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(fans[(size_t)i].d[1] & 0xFF, (uint32_t)((fan + off[i]) & 0xFF)) << i;
            EXPECT_EQ(fans[(size_t)i].d[0], 0x00020000u);
            EXPECT_EQ(fans[(size_t)i].d[2], 0x3C002A00u);
        }
        // Each pair turned by the sweep offsets, and once an escort is lost by the turn at
        // the gun's index word as well (part 9: index 4, part 10: index 0).
        const int t9 = lost ? vxm_test_large_c_sweep_turn(2) : 0, t10 = lost ? vxm_test_large_c_sweep_turn(0) : 0;
        const auto pairs = enemy_calls(p, kPair);
        ASSERT_EQ(pairs.size(), 4u);
        const uint32_t want[4][2] = {{(uint32_t)(a9 - 0x20 + t9), 0x3A002D00}, {(uint32_t)(b9 + 0xE0 + t9), 0x3A012700},
                                     {(uint32_t)(a10 - 0x20 + t10), 0x3A001900}, {(uint32_t)(b10 + 0xE0 + t10), 0x3A011300}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pairs[(size_t)i].d[1] & 0xFF, want[i][0] & 0xFF) << i << lost;
            EXPECT_EQ(pairs[(size_t)i].d[2], want[i][1]) << i;
            EXPECT_EQ(pairs[(size_t)i].d[0], 3u);
        }
        // Each gun fires with its own player: 1 for part 9, 0 for part 10.
        EXPECT_EQ(p.watched, (std::vector<uint16_t>{0x0C01, 0x0C01, 0x0C00, 0x0C00}));
        EXPECT_EQ(r16(task() + 4), 0x0C07u);
        EXPECT_EQ(r16(part(9) + 22), lost ? 9u : 12u);
        EXPECT_EQ(r16(part(10) + 22), 4u);
        EXPECT_EQ(r16(part(9) + 24), lost ? 2u : 4u);
        EXPECT_EQ(r16(part(10) + 24), lost ? 52u : 0u);
        for (int n : {9, 10}) {
            EXPECT_EQ(r8(part(n) + 26), VXM_TEST_LARGE_C_SWEEP - 1u);
            EXPECT_EQ(r8(part(n) + 28), VXM_TEST_LARGE_C_SWEEP2 - 1u);
            EXPECT_EQ(r8(part(n) + 16), 4u);
        }
    }
}
