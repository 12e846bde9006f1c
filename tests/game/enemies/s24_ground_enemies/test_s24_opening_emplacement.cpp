// The ground emplacement that opens and fires bursts: its set-up, the wait, opening,
// bursts and closing, the aim and spread of the bursts, the four quadrants it draws,
// its colours, window end and kill.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 12;
constexpr uint32_t KIND = 0x48;
constexpr uint32_t INIT = 0x0136C2, UPDATE = 0x01373A, SETUP_BLOCK = 0x0136F6, TPL = 0x01370C,
                   OFFSETS = 0x013A2E;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCREEN_X = 0x05966E,
                   WINDOW = 0x05A342, SPAWN_STEP = 0x014E2C, STAGING_A = 0x05A8FA,
                   FIRE_FINE = 0x050F94, CHAIN = 0x0440D2, AIM = 0x059C58, TASK_END = 0x048B0C,
                   EXPLODE_STEP = 0x053D28, PARTS_CLEAR = 0x053BD2;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint16_t CLOSED = 0x9435, OPEN = 0x9507;
constexpr uint32_t Q2 = 0x00100020, Q3 = 0x00300040, Q4 = 0x00500060;
constexpr uint32_t OWN_OFFSETS = 0xFC00FC00;

// Burst offset k: x + 0x100 (k + 1), y + 0x40 k, the last one's y carrying into x.
uint32_t burst_offset(uint32_t k) { return k == 6 ? 0x0100F000u : 0x01000000u * (k + 1) + 0x40 * k; }

struct Block {
    uint8_t wait = 2, reload = 5;
    uint16_t burst_timer = 1;
};

// The emplacement at (X, Y) with colour 0x39, hp `hp` and a step timer of 0.
void begin(const Block& s = {}, uint16_t hp = 0x0800, uint16_t level = 0) {
    enemy_begin();
    vxm_rig_w16(w_level, level);
    enemy_template(TPL, {{0x80003900, CLOSED, 0x0202, OWN_OFFSETS, 0xF000F000, 0xF000F000, (uint32_t)hp << 16, 0}});
    const uint8_t block[22] = {0, 0, s.wait, s.reload,
                               (uint8_t)(Q2 >> 24), (uint8_t)(Q2 >> 16), (uint8_t)(Q2 >> 8), (uint8_t)Q2,
                               (uint8_t)(Q3 >> 24), (uint8_t)(Q3 >> 16), (uint8_t)(Q3 >> 8), (uint8_t)Q3,
                               (uint8_t)(Q4 >> 24), (uint8_t)(Q4 >> 16), (uint8_t)(Q4 >> 8), (uint8_t)Q4,
                               (uint8_t)(s.burst_timer >> 8), (uint8_t)s.burst_timer, 0, 12, 0, 0};
    for (uint32_t i = 0; i < 22; ++i) vxm_test_rom_poke8(SETUP_BLOCK + i, block[i]);
    for (uint32_t k = 0; k < 7; ++k) vxm_test_rom_poke32(OFFSETS + 4 * k, burst_offset(k));
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_objtab_type(0x93);
    enemy_stage_path(0, 2, (uint32_t)X << 16 | (Y + 0xA00), {0x40, 0});   // placed 0xA00 up
    // Level with the emplacement, between its two aiming points: a = 0xF0 from the
    // low-x side, b = 0xB0 from the high-x side (the seeded octant bases 7 and 5).
    enemy_player(0, X, Y);
    enemy_task({SLOT, KIND, 0x01, 2});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

uint64_t own_cycles(const EnemyPass& p, uint32_t routine, std::initializer_list<uint32_t> callees) {
    uint64_t own = 0;
    for (const VxmRigCall& e : p.calls)
        if (e.address == routine) own = e.cycles_out - e.cycles_in;
    for (uint32_t callee : callees)
        for (const VxmRigCall& e : enemy_calls(p, callee)) own -= e.cycles_out - e.cycles_in;
    return own;
}

}  // namespace

// The block goes to +22..+43 as it stands, the level's low byte off the reload; the
// spawn list is what follows the template. MOVEA.L 4, LEA d16(PC) 8, JSR.L 20, MOVE.L
// A0,d16 16, LEA d16(PC) 8, LEA d16 8, MOVE.L (A0)+,(A1)+ 20 x 5, MOVE.W (A0)+,(A1)+
// 12, MOVE.W abs.L 16, SUB.B Dn,d16 16, JMP.L 12 = 220.
TEST(OpeningEmplacementInit, CopiesTheBlockAndCutsTheReload) {
    begin(Block{3, 0x10, 0x0102}, 0x0800, 0x0111);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 3u);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 0xFFu);
    EXPECT_EQ(vxm_rig_r32(task() + 26), Q2);
    EXPECT_EQ(vxm_rig_r32(task() + 30), Q3);
    EXPECT_EQ(vxm_rig_r32(task() + 34), Q4);
    EXPECT_EQ(vxm_rig_r16(task() + 38), 0x0102u);
    EXPECT_EQ(vxm_rig_r16(task() + 40), 12u);
    EXPECT_EQ(vxm_rig_r16(task() + 42), 0u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 28);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x0136CE});
    EXPECT_EQ(own_cycles(p, INIT, {PART_SETUP, PATH_START}), 220u);
}

// Wait 2, burst timer 1, step timer 0: the seven opening steps on frames 3, 6, ..., 21;
// twelve bursts on frames 23, 26, ..., 56; the closing steps on frames 65, ..., 83; then
// the reload's wait of 5 frames, and the next opening step on frame 91, its timer
// running on from the closing's. Frozen or
// with bullets held, nothing of it moves.
TEST(OpeningEmplacementUpdate, WaitsOpensFiresAndCloses) {
    begin();
    enemy_pass(SLOT);
    std::vector<int> steps, bursts;
    uint16_t code = CLOSED;
    for (int f = 1; f <= 91; ++f) {
        const EnemyPass p = enemy_pass(SLOT);
        const size_t shots = enemy_calls(p, FIRE_FINE).size();
        if (shots) {
            EXPECT_EQ(shots, 7u) << f;
            bursts.push_back(f);
        }
        const uint16_t now = (uint16_t)vxm_rig_r16(part() + 4);
        if (now != code) {
            EXPECT_EQ(now > code ? now - code : code - now, 30) << f;
            steps.push_back(f);
            if (steps.size() == 7) {
                EXPECT_EQ(now, OPEN);
            }
            if (steps.size() == 14) {
                EXPECT_EQ(now, CLOSED);
            }
            code = now;
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 65, 68, 71, 74, 77, 80, 83, 91}));
    std::vector<int> expected;
    for (int b = 0; b < 12; ++b) expected.push_back(23 + 3 * b);
    EXPECT_EQ(bursts, expected);

    for (uint32_t hold : {w_motion_freeze, w_bullet_hold}) {
        SCOPED_TRACE(hold);
        begin();
        enemy_pass(SLOT);
        vxm_rig_w16(hold, 1);
        for (int f = 1; f <= 30; ++f) EXPECT_TRUE(enemy_calls(enemy_pass(SLOT), FIRE_FINE).empty());
        EXPECT_EQ(vxm_rig_r8(task() + 24), 2u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), CLOSED);
    }
}

// The first burst of a phase aims and spreads; the index 0x00FD wraps in its low byte.
// Each of the seven bullets: type 0x1B at speed offset +3, from the position plus its
// offset (32-bit), in its direction byte plus twice the next random byte.
TEST(OpeningEmplacementUpdate, BurstAimsOnceAndSpreadsEveryTime) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        begin(Block{0, 5, 0});
        if (!player) enemy_player_absent(0);
        enemy_pass(SLOT);
        vxm_rig_w16(part() + 4, OPEN);
        vxm_rig_w16(w_random_index, 0x00FD);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, AIM).size(), player ? 2u : 1u);
        const uint8_t a = player ? 0xF0 : 0x80, b = player ? 0xB0 : 0x80;
        const uint32_t spread[8] = {0xFE, 0xFF, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05};
        for (uint32_t n = 0; n < 8; ++n)
            EXPECT_EQ(vxm_rig_r8(task() + 44 + n), (uint8_t)((n < 4 ? b : a) + enemy_random_a(spread[n]))) << n;
        const std::vector<VxmRigCall> fired = enemy_calls(p, FIRE_FINE);
        ASSERT_EQ(fired.size(), 7u);
        for (uint32_t k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fired[k].d[0], 0x0003001Bu);
            EXPECT_EQ(fired[k].d[3], 0u);
            EXPECT_EQ(fired[k].d[2], (((uint32_t)X << 16) | Y) + burst_offset(k));
            const uint8_t dir = (uint8_t)(vxm_rig_r8(task() + 44 + k) + 2 * enemy_random_a((0xFF + k) & 0xFF));
            EXPECT_EQ(fired[k].d[1] & 0xFF, dir);
        }
        EXPECT_EQ(vxm_rig_r16(w_random_index), 0x00FFu);
    }
    // The later bursts of the phase keep the directions and draw fresh spreads.
    begin(Block{0, 5, 0});
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 4, OPEN);
    enemy_pass(SLOT);
    const std::vector<uint8_t> aims = {(uint8_t)vxm_rig_r8(task() + 44), (uint8_t)vxm_rig_r8(task() + 51)};
    const uint16_t index = (uint16_t)vxm_rig_r16(w_random_index);
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, AIM).empty());
    EXPECT_EQ(enemy_calls(p, FIRE_FINE).size(), 7u);
    EXPECT_EQ(vxm_rig_r8(task() + 44), aims[0]);
    EXPECT_EQ(vxm_rig_r8(task() + 51), aims[1]);
    EXPECT_EQ(vxm_rig_r16(w_random_index), index + 1u);
    EXPECT_EQ(vxm_rig_r16(task() + 40), 10u);
}

// Four staging-A entries: as it stands; mirrored with quadrant 2's offsets; mirrored
// with the second half of the picture and quadrant 3's; unmirrored second half with
// quadrant 4's. The part is left as it was.
TEST(OpeningEmplacementUpdate, DrawsFourQuadrantsAndRestoresThePart) {
    begin(Block{9, 5, 1});
    enemy_pass(SLOT);
    const uint32_t attr = vxm_rig_r32(part() + 2);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.staging_a.size(), 4u);
    const uint32_t offsets[4] = {OWN_OFFSETS, Q2, Q3, Q4};
    const uint16_t low[4] = {0, 4, 4, 0}, code[4] = {0, 0, 15, 15};
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        const EnemySprite& e = p.staging_a[q];
        EXPECT_EQ(e.w[0], 0x8000u);
        EXPECT_EQ(e.w[1], (uint16_t)((attr >> 16) + low[q]));
        EXPECT_EQ(e.w[2], (uint16_t)(CLOSED + code[q]));
        EXPECT_EQ(e.w[3], X);
        EXPECT_EQ(e.w[4], Y);
        EXPECT_EQ((uint32_t)e.w[6] << 16 | e.w[7], offsets[q]);
    }
    EXPECT_EQ(vxm_rig_r32(part() + 2), attr);
    EXPECT_EQ(vxm_rig_r32(part() + 12), OWN_OFFSETS);
}

// Hits flash 0x39 ^ 0x2B = 0x12 and back; a hit on a blinked-off frame flashes as from
// 0x39. Below 0x480 hit points the colour is 0 on the frames with w_frame_count & 14 = 0.
TEST(OpeningEmplacementUpdate, ColoursFlashAndBlink) {
    begin(Block{30, 5, 1});
    enemy_pass(SLOT);
    std::vector<uint8_t> colours;
    for (int f = 0; f < 3; ++f) {
        enemy_hit(part(), 0x10, 1);
        enemy_pass(SLOT);
        colours.push_back((uint8_t)vxm_rig_r8(part() + 2));
    }
    enemy_pass(SLOT);
    colours.push_back((uint8_t)vxm_rig_r8(part() + 2));
    EXPECT_EQ(colours, (std::vector<uint8_t>{0x12, 0x39, 0x12, 0x39}));

    begin(Block{30, 5, 1}, 0x047F);
    enemy_pass(SLOT);
    int blinks = 0;
    for (int f = 0; f < 16; ++f) {
        const uint16_t count = (uint16_t)vxm_rig_r16(w_frame_count);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), (count & 14) == 0 ? 0u : 0x39u) << count;
        blinks += vxm_rig_r8(part() + 2) == 0;
    }
    EXPECT_EQ(blinks, 2);
    while ((vxm_rig_r16(w_frame_count) & 14) != 0) enemy_pass(SLOT);
    enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r8(part() + 2), 0u);
    enemy_hit(part(), 0x10, 0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    begin(Block{30, 5, 1}, 0x0480);
    enemy_pass(SLOT);
    for (int f = 0; f < 16; ++f) {
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x39u);
    }
}

// Outside the wide ground window it lives on until it has been inside, then ends on its
// first frame outside; a destroyed part runs only the explosion step.
TEST(OpeningEmplacementUpdate, WindowEndAndTheExplosionFirst) {
    begin();
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 8, 0x7000);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_NE(p.status, 0u);
    EXPECT_EQ(p.staging_a.size(), 4u);
    vxm_rig_w16(part() + 8, Y);
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 8, 0x7000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_TRUE(p.staging_a.empty());

    begin();
    enemy_pass(SLOT);
    vxm_rig_w8(part() + 1, 0x85);
    p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> step = enemy_calls(p, EXPLODE_STEP);
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(step[0].d[4] & 0xFF, 0x85u);
    EXPECT_TRUE(enemy_calls(p, SCREEN_X).empty());
    EXPECT_TRUE(enemy_calls(p, WINDOW).empty());
}

// The kill: the chain award 0x210, two fragments at the old x, then six type-0x93
// records at x + 0x800 with their blocks, and the explosion begun in the same frame on
// scroll word 4.
TEST(OpeningEmplacementUpdate, KillThrowsFragmentsAndDebris) {
    begin(Block{30, 5, 1}, 1);
    enemy_pass(SLOT);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xA0 + i);
    enemy_hit(part(), 0x08, 2);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x210u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
    const std::vector<EnemyCell> fragments = enemy_cells(w_fragment_pool, 20);
    ASSERT_EQ(fragments.size(), 2u);
    for (const EnemyCell& c : fragments) EXPECT_EQ(c.x, X);

    struct Spawn {
        uint16_t w4, w6, w26;
    };
    const Spawn spawns[6] = {{0xF400, 0x0000, 0x8053}, {0xE800, 0xFE00, 0x8055}, {0xEC00, 0x0200, 0x8053},
                             {0xF400, 0xF800, 0x8054}, {0xEE00, 0x0800, 0x8053}, {0xF800, 0x0800, 0x8055}};
    const std::vector<EnemyStarted>& started = enemy_started();
    ASSERT_EQ(started.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const EnemyStarted& s = started[n];
        EXPECT_EQ(s.kind, 0x93u);
        EXPECT_EQ(s.d[2], ((uint32_t)(X + 0x800) << 16) | Y);
        // D3 = 0x00930001 as the spawn hands it on: halves exchanged, the type x 8.
        EXPECT_EQ(s.d[3], 0x00010498u);
        std::vector<uint8_t> want = {0, 0, 0, 4, (uint8_t)(spawns[n].w4 >> 8), (uint8_t)spawns[n].w4,
                                     (uint8_t)(spawns[n].w6 >> 8), (uint8_t)spawns[n].w6, 0, 0, 0, 0,
                                     0x20, 0x00, 0x38, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     (uint8_t)(spawns[n].w26 >> 8), (uint8_t)spawns[n].w26, 0, 0};
        for (uint32_t i = 30; i < 44; ++i) want.push_back((uint8_t)(0xA0 + i));
        ASSERT_GE(s.block.size(), 44u);
        EXPECT_EQ(std::vector<uint8_t>(s.block.begin(), s.block.begin() + 44), want);
    }
    EXPECT_EQ(enemy_calls(p, PARTS_CLEAR).size(), 1u);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    EXPECT_EQ(vxm_rig_r16(part() + 6), X + 0x800);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_TRUE(p.staging_a.empty());
}

// A waiting frame without a hit: MOVE.B d16,D4 12, BPL.S 10, JSR.L 20 x 2, BCC.S 10,
// MOVE.W #,d16 16, MOVE.B (A6),D1 8, ANDI.B 8, BEQ.W 10, MOVEQ 4, CMPI.W #,d16 16,
// BGE.S 10, MOVE.B D0,d16 12, JSR.L 20, TST.W abs.L 16, BNE.W not taken 12, TST.W abs.L
// 16, BNE.W not taken 12, TST.B d16 12, BEQ.S not taken 8, SUBQ.B d16 16, BRA.W 10;
// the quadrants: MOVE.L d16,-(A7) 24 x 2, JSR.L 20 x 4, ADDQ.B d16 16, MOVE.L d16,d16
// 28 x 3, ADDI.W d16 20, SUBQ.B d16 16, MOVE.L (A7)+,d16 24 x 2, RTS 16 = 606.
TEST(OpeningEmplacementUpdate, QuietFrameCyclesAndReturns) {
    begin(Block{30, 5, 1});
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, UPDATE, {SCREEN_X, WINDOW, SPAWN_STEP, STAGING_A}), 606u);
    EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x01374C});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x013752});
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x01388E});
    EXPECT_EQ(enemy_returns(p, STAGING_A), (std::vector<uint32_t>{0x0139F0, 0x013A00, 0x013A12, 0x013A22}));
}
