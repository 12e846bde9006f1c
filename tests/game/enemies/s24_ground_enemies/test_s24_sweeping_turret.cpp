// The three-part ground turret: its set-up and mirroring, the opening and the volley
// rhythm, the two sweeps and their bounds, the shared life, the kill, the scrolled-off
// end and the part-count guard.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 14;
constexpr uint32_t KIND = 0x49;
constexpr uint32_t INIT = 0x013DF6, UPDATE = 0x013EEA, TPL = 0x013E84, MIRROR = 0x013E78;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, RANDOM = 0x057C84, SCREEN_X = 0x05966E,
                   SPAWN_STEP = 0x014E2C, SPRITE = 0x05A7B0, FIRE_FINE = 0x050F94, CHAIN = 0x0440D2,
                   AWARD = 0x044010, TASK_END = 0x048B0C;

constexpr uint16_t X = 0x3000;
constexpr uint16_t OPEN = 0x95BD;
constexpr uint8_t PAIR_STEP = 0x10, SINGLE_STEP = 0x08, PAIR_DIR = 0x80, SINGLE_DIR = 0x90;

// Three long entries; part 0 two steps from open with its step timer 0, part 1 with the
// life 0x10, part 2 with the sweep steps and directions.
void begin(uint16_t y, uint32_t count_m1 = 2) {
    enemy_begin();
    enemy_template(TPL, {{0x80003000, OPEN - 16, 0x0202, 0xFC00FC00, 0xF000F000, 0xF000F000, 0x7FFF0000, 0},
                         {0x80003000, 0x9600, 0x0202, 0xFC000400, 0xF100F100, 0xF100F100, 0x7FFF0000, 0x00100000},
                         {0x80003000, 0x9700, 0x0202, 0xFC000800, 0xF200F200, 0xF200F200,
                          0x7FFF0000u | (uint32_t)PAIR_STEP << 8 | SINGLE_STEP,
                          (uint32_t)PAIR_DIR << 24 | (uint32_t)SINGLE_DIR << 16}});
    for (uint32_t i = 0; i < 12; ++i) vxm_test_rom_poke8(MIRROR + i, 0xD0 + i);
    enemy_kind(KIND, count_m1, INIT, UPDATE);
    enemy_fake_objtab_type(0x93);
    enemy_stage_path(0, 2, (uint32_t)X << 16 | (uint16_t)(y + 0xA00), {0x40, 0});   // placed 0xA00 up
    enemy_player(0, X, 0x2000);
    enemy_task({SLOT, KIND, 0x01, 2});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

uint64_t own_cycles(const EnemyPass& p, uint32_t routine, std::initializer_list<uint32_t> callees) {
    uint64_t own = 0;
    for (const VxmRigCall& e : p.calls)
        if (e.address == routine) own = e.cycles_out - e.cycles_in;
    for (uint32_t callee : callees)
        for (const VxmRigCall& e : enemy_calls(p, callee)) own -= e.cycles_out - e.cycles_in;
    return own;
}

// Open at once, a volley on every seventh frame from the next.
void open_now() {
    vxm_rig_w8(task() + 24, 0);
    vxm_rig_w16(part() + 4, OPEN);
    vxm_rig_w16(task() + 26, 0);
}

std::vector<std::string> warnings;
void record_log(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) warnings.emplace_back(text);
}
const HostCallbacks kHost = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};

}  // namespace

// The two random draws: a non-negative one turns its sweep round; each adds twice
// itself to its direction. The wait is 16 with the reload 0x50 less the level. Not
// mirrored, with these draws: MOVEA.L 4, LEA d16(PC) 8, JSR.L 20, MOVE.L A0,d16 16, LEA
// d16 8, MOVE.L #,(A1)+ 20, MOVE.W abs.L 16, SUB.B Dn,d16 16, MOVE.L #,(A1)+ 20, CLR.W
// (A1) 12, JSR.L 20, BMI.S not taken 8, NEG.B d16 16, ADD.B 4, ADD.B Dn,d16 16, JSR.L 20,
// BMI.S 10, ADD.B 4, ADD.B Dn,d16 16, JSR.L 20, CMPI.W #,d16 16, BLS.S 10, RTS 16 = 316.
TEST(SweepingTurretInit, RandomSweepsAndTheWait) {
    // Index i + 1 draws a non-negative byte and i + 2 a negative one.
    uint32_t i = 0;
    while (!(enemy_random_a(i + 1) < 0x80 && enemy_random_a(i + 2) >= 0x80)) ++i;
    const uint8_t r1 = enemy_random_a(i + 1), r2 = enemy_random_a(i + 2);
    begin(0x1000);
    vxm_rig_w16(w_random_index, (uint16_t)i);
    vxm_rig_w16(w_level, 0x0111);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part(2) + 26), (uint8_t)-PAIR_STEP);
    EXPECT_EQ(vxm_rig_r8(part(2) + 27), SINGLE_STEP);
    EXPECT_EQ(vxm_rig_r8(part(2) + 28), (uint8_t)(PAIR_DIR + 2 * r1));
    EXPECT_EQ(vxm_rig_r8(part(2) + 29), (uint8_t)(SINGLE_DIR + 2 * r2));
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x0000103Fu);
    EXPECT_EQ(vxm_rig_r32(task() + 26), 0x00100008u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 3 * 28);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x013E00});
    EXPECT_EQ(enemy_returns(p, RANDOM), (std::vector<uint32_t>{0x013E26, 0x013E38}));
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x013E4A});
    EXPECT_EQ(own_cycles(p, INIT, {PART_SETUP, RANDOM, PATH_START}), 316u);
}

// From y 0x1E00 (unsigned) the turret is mirrored: the block's two off_y words and two
// box longs, +4 on the attribute low bytes of parts 0 and 1, and the flag.
TEST(SweepingTurretInit, MirroredFromTheLowerHalf) {
    for (uint16_t y : {0x1DFF, 0x1E00, 0x8000}) {
        SCOPED_TRACE(y);
        const bool mirrored = y >= 0x1E00;
        begin(y);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 8), y);
        EXPECT_EQ(vxm_rig_r8(part() + 3), mirrored ? 4u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 3), mirrored ? 4u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(2) + 3), 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 31), mirrored ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(part() + 14), mirrored ? 0xD0D1u : 0xFC00u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 14), mirrored ? 0xD2D3u : 0x0400u);
        EXPECT_EQ(vxm_rig_r32(part(1) + 20), mirrored ? 0xD4D5D6D7u : 0xF100F100u);
        EXPECT_EQ(vxm_rig_r32(part(2) + 20), mirrored ? 0xD8D9DADBu : 0xF200F200u);
    }
}

// Wait 16, two opening steps on frames 17 and 20; the first volley 17 frames after the
// open picture, then every 7. Each volley: the pair at its direction -4 and +4 from
// x + 0xBC0 and y +/- 0xA40 (one 32-bit sum), type 0 at speed offset -8; then type 0x11
// at -2 from 0x380 further out.
TEST(SweepingTurretUpdate, OpensAndFiresVolleys) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        const uint16_t y = mirrored ? 0x2000 : 0x1000;
        begin(y);
        enemy_pass(SLOT);
        vxm_rig_w8(part(2) + 26, 0);   // no sweep, so every volley looks alike
        vxm_rig_w8(part(2) + 27, 0);
        vxm_rig_w8(part(2) + 28, 0x82);
        vxm_rig_w8(part(2) + 29, 0x02);
        std::vector<int> steps, volleys;
        uint16_t code = OPEN - 16;
        for (int f = 1; f <= 51; ++f) {
            const EnemyPass p = enemy_pass(SLOT);
            if ((uint16_t)vxm_rig_r16(part() + 4) != code) {
                code = (uint16_t)vxm_rig_r16(part() + 4);
                steps.push_back(f);
            }
            const std::vector<VxmRigCall> fired = enemy_calls(p, FIRE_FINE);
            if (fired.empty()) continue;
            volleys.push_back(f);
            ASSERT_EQ(fired.size(), 3u);
            const uint32_t pos = (uint32_t)X << 16 | y;
            const uint32_t pair = pos + (mirrored ? 0x0BBFF5C0u : 0x0BC00A40u);
            EXPECT_EQ(fired[0].d[0], 0xFFF80000u);
            EXPECT_EQ(fired[1].d[0], 0xFFF80000u);
            EXPECT_EQ(fired[0].d[2], pair);
            EXPECT_EQ(fired[1].d[2], pair);
            EXPECT_EQ(fired[0].d[1] & 0xFF, 0x7Eu);
            EXPECT_EQ(fired[1].d[1] & 0xFF, 0x86u);
            EXPECT_EQ(fired[2].d[0], 0xFFFE0011u);
            EXPECT_EQ(fired[2].d[2], pos + (mirrored ? 0x0BBFF240u : 0x0BC00DC0u));
            EXPECT_EQ(fired[2].d[1] & 0xFF, 0x02u);
            for (const VxmRigCall& c : fired) EXPECT_EQ(c.d[3], 0u);
        }
        EXPECT_EQ(steps, (std::vector<int>{17, 20}));
        EXPECT_EQ(volleys, (std::vector<int>{37, 44, 51}));
    }
}

// A sweep moves after its shot and turns round only once past its bound, whose values
// the mirror swaps between the pair and the single bullet.
TEST(SweepingTurretUpdate, SweepsTurnBackPastTheirBounds) {
    struct Case {
        bool mirrored, pair;
        uint8_t dir, step;
        uint8_t fired[4];
    };
    const Case cases[] = {
        {false, true, 0xA8, 0x10, {0xA8, 0xB8, 0xA8, 0x98}},
        {false, true, 0x48, 0xF0, {0x48, 0x38, 0x48, 0x58}},
        {true, true, 0xB8, 0x10, {0xB8, 0xC8, 0xB8, 0xA8}},
        {true, true, 0x58, 0xF0, {0x58, 0x48, 0x58, 0x68}},
        {false, false, 0xB8, 0x10, {0xB8, 0xC8, 0xB8, 0xA8}},
        {false, false, 0x58, 0xF0, {0x58, 0x48, 0x58, 0x68}},
        {true, false, 0xA8, 0x10, {0xA8, 0xB8, 0xA8, 0x98}},
        {true, false, 0x48, 0xF0, {0x48, 0x38, 0x48, 0x58}},
        {false, true, 0xA0, 0x10, {0xA0, 0xB0, 0xA0, 0x90}},   // landing on the bound turns too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mirrored << " " << c.pair << " " << (int)c.dir);
        begin(c.mirrored ? 0x2000 : 0x1000);
        enemy_pass(SLOT);
        open_now();
        vxm_rig_w8(part(2) + (c.pair ? 26 : 27), c.step);
        vxm_rig_w8(part(2) + (c.pair ? 28 : 29), c.dir);
        std::vector<uint8_t> fired;
        for (int f = 0; f < 28 && fired.size() < 4; ++f) {
            const std::vector<VxmRigCall> calls = enemy_calls(enemy_pass(SLOT), FIRE_FINE);
            if (calls.size() == 3) fired.push_back((uint8_t)(c.pair ? calls[0].d[1] + 4 : calls[2].d[1]));
        }
        EXPECT_EQ(fired, std::vector<uint8_t>(c.fired, c.fired + 4));
    }
}

// The parts share part 1's life: a frame's losses on all three parts add up and the hit
// points are full again; a flag without loss still flashes; a life of exactly 0 lives.
TEST(SweepingTurretUpdate, PartsShareOneLife) {
    begin(0x1000);
    enemy_pass(SLOT);
    enemy_hit(part(0), 0x10, 3);
    enemy_hit(part(2), 0x08, 5);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(1) + 28), 8u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x30u ^ 0x2Bu);
    }
    const std::vector<VxmRigCall> award = enemy_calls(p, AWARD);
    ASSERT_EQ(award.size(), 1u);
    EXPECT_EQ(award[0].d[1] & 0xFF, 0x18u);

    enemy_hit(part(1), 0x10, 0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(1) + 28), 8u);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x30u);

    enemy_hit(part(1), 0x10, 8);
    p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(1) + 28), 0u);
    EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    enemy_hit(part(1), 0x10, 1);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, CHAIN).size(), 1u);
}

// The kill: the chain award 0x230, nine debris records with their blocks, no more hits,
// colour 0x39; drawn 26 times with the kill frame, then ended undrawn.
TEST(SweepingTurretUpdate, KillThrowsNineAndLingers) {
    begin(0x1000);
    enemy_pass(SLOT);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xA0 + i);
    enemy_hit(part(0), 0x10, 0x11);
    EnemyPass p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x230u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    struct Spawn {
        uint16_t w4, w6, w26, w28;
    };
    const Spawn spawns[9] = {{0xFA00, 0x0000, 0x8054, 0}, {0xFE00, 0xF400, 0x8052, 1}, {0x0800, 0xF400, 0x8053, 2},
                             {0x0800, 0x0600, 0x8052, 3}, {0x0A00, 0x0000, 0x8055, 4}, {0x0E00, 0x0800, 0x8053, 5},
                             {0x0E00, 0xFC00, 0x8050, 6}, {0x1400, 0x0C00, 0x8059, 5}, {0x1400, 0xF800, 0x8052, 6}};
    const std::vector<EnemyStarted>& started = enemy_started();
    ASSERT_EQ(started.size(), 9u);
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        const Spawn& s = spawns[n];
        EXPECT_EQ(started[n].d[2], (uint32_t)X << 16 | 0x1000);
        std::vector<uint8_t> want = {0, 0, 0, 4, (uint8_t)(s.w4 >> 8), (uint8_t)s.w4, (uint8_t)(s.w6 >> 8),
                                     (uint8_t)s.w6, 0, 0, 0, 0, 0x20, 0x00, 0x39, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     (uint8_t)(s.w26 >> 8), (uint8_t)s.w26, (uint8_t)(s.w28 >> 8), (uint8_t)s.w28};
        for (uint32_t i = 30; i < 44; ++i) want.push_back((uint8_t)(0xA0 + i));
        ASSERT_GE(started[n].block.size(), 44u);
        EXPECT_EQ(std::vector<uint8_t>(started[n].block.begin(), started[n].block.begin() + 44), want);
    }
    EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
    EXPECT_EQ(vxm_rig_r8(part(1)), 0x80u);
    EXPECT_EQ(vxm_rig_r8(part(2)), 0x80u);
    int drawn = p.sprites.size() == 3 ? 1 : 0;
    for (int f = 0; f < 30 && p.status != 0; ++f) {
        if (f == 5) enemy_hit(part(0), 0x10, 1);   // no longer hit-tested
        p = enemy_pass(SLOT);
        if (p.sprites.size() == 3) ++drawn;
        for (int n = 0; n < 3 && p.status != 0; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x39u);
        EXPECT_TRUE(enemy_calls(p, AWARD).empty());
    }
    EXPECT_EQ(drawn, 26);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.sprites.empty());
}

// Scrolled off: x 0xC800..0xD7FF ends the task at once, undrawn.
TEST(SweepingTurretUpdate, ScrolledOffEnds) {
    struct Case {
        uint16_t x;
        bool ends;
    };
    for (const Case& c : {Case{0xC800, true}, Case{0xD7FF, true}, Case{0xC7FF, false}, Case{0xD800, false}}) {
        SCOPED_TRACE(c.x);
        begin(0x1000);
        enemy_pass(SLOT);
        vxm_rig_w16(part() + 6, c.x);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status == 0, c.ends);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), c.ends ? 1u : 0u);
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 3u);
    }
}

// A waiting frame without a hit: JSR.L 20, TST.B d16 12, BPL.S 10, MOVE.W d16 12,
// SUBI.W 8, CMPI.W 8, BCS.W not taken 12, MOVE.B (A6) 8, OR.B d16 12 x 2, ANDI.B 8,
// BEQ.S 10, MOVEQ 4, CMPI.W #,d16 16, BCC.S 10, MOVE.B Dn,d16 12 x 3, JSR.L 20, TST.B
// d16 12, BEQ.S not taken 8, SUBQ.B d16 16, BRA.W 10; the drawing: JSR.L 20, MOVE.L
// d16,d16 28 x 2, LEA 8, JSR.L 20, LEA 8, JMP.L 12 = 388.
TEST(SweepingTurretUpdate, QuietFrameCyclesAndReturns) {
    begin(0x1000);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, UPDATE, {SCREEN_X, SPAWN_STEP, SPRITE}), 388u);
    EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x013EF0});
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x013FA8});
    // The third drawing is entered by the jump and returns for the update.
    const std::vector<uint32_t> drawn = enemy_returns(p, SPRITE);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], 0x014216u);
    EXPECT_EQ(drawn[1], 0x01422Cu);
}
