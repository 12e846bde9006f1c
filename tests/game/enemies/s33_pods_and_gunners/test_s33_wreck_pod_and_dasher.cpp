// The exploding wreck (its ten pieces, the guard for too few cells, the frames until the
// last piece is done), the four-way burst pod (bursts, drift, leaving, life, hits,
// frozen frames) and the dashing gunner (its init and its state table over frames).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t WRECK_INIT = 0x02918C, WRECK_UPDATE = 0x029254, WRECK_ROM_TPL = 0x02917A, WRECK_ROM_LIST = 0x0291C8;
constexpr uint32_t POD_INIT = 0x0294D4, POD_UPDATE = 0x029564, SHARED_TPL = 0x029662, SMALL_FRAMES = 0x0299E4;
constexpr uint32_t GUN_INIT = 0x029680, GUN_UPDATE = 0x0296BC, CRUISE_SETS = 0x0299D0, LAUNCH_SETS = 0x0299D8;
constexpr uint32_t INIT_INDEXED = 0x02C77E, REBUILD = 0x02C5B8, FRAGMENT = 0x04E016, BEGIN_KEEP = 0x053C64;
constexpr uint32_t STEP = 0x053D28, CLEAR_ALL = 0x053BD2, TASK_END = 0x048B0C;
constexpr uint32_t SCORE = 0x044094, KILL_AWARD = 0x044010, FAST = 0x050DA0, PART_SETUP = 0x059F28;
constexpr uint32_t VELOCITY = 0x0596C4, DIR_TO_PLAYER = 0x059A58, HOME = 0x059BE8, TURN = 0x059BFA;
constexpr uint32_t RANDOM = 0x057C84, TAB64C = 0x05810C, OBJ_MOVE = 0x05968A, WINDOW = 0x05A322;
constexpr uint32_t STAGING_B = 0x05A9EE;
constexpr uint32_t WRECK_KIND = 0xFA, POD_KIND = 0x4F, GUN_KIND = 0xFB;
constexpr uint32_t FRAME_SETS = 0x0E5000;   // the test's five frame sets, 0x100 bytes apart
constexpr int SLOT = 12;

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// The block's first bytes: the position long, the direction, the byte copied to +38.
std::vector<uint8_t> block(uint32_t position, uint8_t dir, uint8_t copy = 0x5C) {
    return {(uint8_t)(position >> 24), (uint8_t)(position >> 16), (uint8_t)(position >> 8), (uint8_t)position, dir,
            copy};
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

// ---- the wreck ------------------------------------------------------------------------

constexpr uint32_t kSpawn = 0x3000F000;
// Entry i's displacement and the position it gives, worked out by hand: one 32-bit
// addition, so a carry out of y reaches x (entries 6 and 8).
struct Piece {
    uint32_t move, position;
};
constexpr Piece kPieces[10] = {
    {0x00000000, 0x3000F000}, {0x01000010, 0x3100F010}, {0xFF000020, 0x2F00F020}, {0x00400100, 0x3040F100},
    {0xFC000000, 0x2C00F000}, {0x04000000, 0x3400F000}, {0x0000FF00, 0x3001EF00}, {0xFFFFFF00, 0x3000EF00},
    {0x00001800, 0x30010800}, {0x02000200, 0x3200F200},
};

// The wreck's template (short form: code 0x2222, 16 x 16 centred), its list (flags 0,
// no delay, fragment type i mod 3, the displacements above, attribute 0x2000 + 0x101 i,
// every piece from its own place) and a long explosion script of kind 0.
EnemyPass start_wreck(uint32_t count_word = 9, uint16_t path_index = 0x1234, bool fragments_full = false) {
    enemy_begin();
    enemy_kind(WRECK_KIND, count_word, WRECK_INIT, WRECK_UPDATE);
    enemy_template(WRECK_ROM_TPL, {{0x00003300, 0x2222, 0x0101, 0xFE00FE00}}, {});
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t at = WRECK_ROM_LIST + 14 * i;
        vxm_test_rom_poke16(at, 0);
        vxm_test_rom_poke16(at + 2, 0);
        vxm_test_rom_poke16(at + 4, i % 3);
        vxm_test_rom_poke32(at + 6, kPieces[i].move);
        vxm_test_rom_poke16(at + 10, 0x2000 + 0x101 * i);
        vxm_test_rom_poke16(at + 12, 0);
    }
    enemy_explosion_script({100, 0x0A0A, 0x8000, 1, 0x0A0B});
    if (fragments_full)
        for (uint32_t c = 0; c < 20; ++c) vxm_rig_w16(w_fragment_pool + 32 * c, 0x8000);
    enemy_task({SLOT, WRECK_KIND, 0x00, path_index, 0, 0, block(kSpawn, 0)});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

}  // namespace

// Own cycles: MOVEQ 4 twice; ten turns of LEA d(PC) 8, BSR 18, ADDQ.W 4; DBRA 9 x 10 +
// 14; LEA d(PC) 8, MOVEQ 4, MOVE.L 16(A5),6(A6) 28, MOVE.B 15(A5),30(A6) 20, BSR 18,
// ANDI.B #,1(A6) 20, RTS 16: 8 + 300 + 104 + 114 = 526.
TEST(ExplodingWreck, InitLaysOutTenExplodingPieces) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "fragment pool full" : "fragment pool free");
        EnemyPass p = start_wreck(9, 0x1234, full);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status & 0x8000, 0x8000u);
        for (int n = 0; n < 10; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(vxm_rig_r32(part(n) + 6), kPieces[n].position);
            EXPECT_EQ(vxm_rig_r8(part(n)), 0x80u);
            EXPECT_EQ(vxm_rig_r8(part(n) + 1), n == 0 ? 0xD0u : 0xF0u);   // part 0 without bit 5
            EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x20u + (uint32_t)n);
            EXPECT_EQ(vxm_rig_r8(part(n) + 3), (uint32_t)n);
            EXPECT_EQ(vxm_rig_r16(part(n) + 4), 0x0A0Au);                   // the script's first frame
            EXPECT_EQ(vxm_rig_r16(part(n) + 10), 0x0101u);
            EXPECT_EQ(vxm_rig_r32(part(n) + 12), 0xFE00FE00u);
            EXPECT_EQ(vxm_rig_r16(part(n) + 26), 0u);
            EXPECT_EQ(vxm_rig_r8(part(n) + 30), 0x34u);                      // the path word's low byte
        }
        const std::vector<VxmRigCall> fragments = enemy_calls(p, FRAGMENT);
        ASSERT_EQ(fragments.size(), 10u);
        for (int n = 0; n < 10; ++n) {
            EXPECT_EQ(fragments[n].a[6], part(n));
            EXPECT_EQ(fragments[n].d[0] & 0xFFFF, (uint32_t)n % 3);
        }
        EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 10u);
        EXPECT_EQ(enemy_returns(p, INIT_INDEXED), std::vector<uint32_t>(10, 0x029198));
        EXPECT_EQ(enemy_returns(p, REBUILD), std::vector<uint32_t>{0x0291B4});
        EXPECT_EQ(enemy_check_points_in(p, WRECK_INIT, WRECK_ROM_LIST), std::vector<uint32_t>(9, 0x02919A));
        EXPECT_EQ(enemy_own_cycles(p, WRECK_INIT, WRECK_INIT, WRECK_ROM_LIST), 526u);
        if (!full) {
            const std::vector<EnemyCell> cells = enemy_cells(w_fragment_pool, 20);
            EXPECT_EQ(cells.size(), 10u);
        }
    }
}

// Every piece is stepped while one still shows, the finished ones too; the first frame
// with nothing shown ends the task. Part 0's y follows the view once, through the object
// task; part 1's through its explosion step (bit 5 of its mode byte).
TEST(ExplodingWreck, UpdateStepsAllPiecesUntilTheLastIsDone) {
    start_wreck();
    for (int n = 0; n < 10; ++n)
        if (n != 6) vxm_rig_w8(part(n) + 2, 0);
    vxm_rig_w8(part(1) + 2, 0x21);
    enemy_view(0, 0x0020);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status & 0x8000, 0x8000u);
    const std::vector<VxmRigCall> steps = enemy_calls(p, STEP);
    ASSERT_EQ(steps.size(), 10u);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(steps[n].a[6], part(n)) << n;
    EXPECT_EQ(vxm_rig_r16(part(0) + 8), 0xF000u - 0x20);
    EXPECT_EQ(vxm_rig_r16(part(1) + 8), 0xF010u - 0x20);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 0u);

    vxm_rig_w8(part(1) + 2, 0);
    vxm_rig_w8(part(6) + 2, 0);
    enemy_view(0, 0);
    EnemyPass q = update(2);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(enemy_calls(q, STEP).size(), 0u);
    EXPECT_EQ(enemy_calls(q, TASK_END).size(), 1u);
    EXPECT_EQ(q.status, 0u);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
}

// The update's own part: MOVEQ 4 and BRA.W 10 into the tail.
TEST(ExplodingWreck, UpdateEntersTheSharedTail) {
    start_wreck();
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    CPU.d[6] = 0x55550000;
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(WRECK_UPDATE), 0);
    // The tail with ten parts, one still showing: 16 + 10 x 20 + 104 + 4 + 10, then ten
    // steps of 12 + 20 + 8, 104 and 16.
    EXPECT_EQ(CPU.cycles - before, 14 + 16 + 200 + 104 + 4 + 10 + 400 + 104 + 16 + vxm_rig_entry_cycles(STEP));
    EXPECT_EQ(vxm_rig_entry_calls(STEP), 10);
    EXPECT_EQ(CPU.d[6], 0x0000FFFFu);   // MOVEQ set the whole register
}

// ---- the burst pod ---------------------------------------------------------------------

namespace {

constexpr uint32_t kPodStart = 0x30001000;
constexpr uint16_t kPodDx = 0x0110, kPodDy = 0x0210;   // speed 16 in direction 0

// The shared template: status 0xC0, colour 0x36, code 0x1111, 0x0150 hit points, speed
// 24, direction 5; the small frames 0x6100 + i.
void shared_tables() {
    enemy_template(SHARED_TPL, {{0xC0003630, 0x1111, 0x0202, 0xF800F800, 0xFC000400, 0xFC000400, 0x01501805, 0}}, {});
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke16(SMALL_FRAMES + 2 * i, 0x6100 + i);
}

EnemyPass start_pod(bool player = false, uint32_t position = kPodStart) {
    enemy_begin();
    enemy_kind(POD_KIND, 0, POD_INIT, POD_UPDATE);
    shared_tables();
    if (player) enemy_player(0, 0x3000, 0x3000);
    enemy_task({SLOT, POD_KIND, 0x00, 0, 0, 0, block(position, 0x00)});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

}  // namespace

// Own cycles with a player: LEA d(PC) 8, JSR 20, MOVE.L d,d 28, two MOVE.B d,d 20, MOVE.B
// # 16, two CLR.W 16, two MOVE.W # 16, two MOVEQ 4, two MOVE.B d,Dn 12, JSR 20, two
// MOVE.W Dn,d 12, MOVE.W # 16, SUBI.W 20, MOVE.W # 16, MOVE.B # 16, JSR 20, BCS.S not
// taken 8, MOVE.B D1,d 12, RTS 16 = 376.
TEST(BurstPod, InitTakesTheBlockAndAimsTheBursts) {
    EnemyPass p = start_pod(true);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), kPodStart);
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 16u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0050u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0x0810u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0x1003u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 600u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), enemy_dir_to_player_64(SLOT));
    EXPECT_EQ(vxm_rig_r16(task() + 32), kPodDx);
    EXPECT_EQ(vxm_rig_r16(task() + 34), kPodDy);
    EXPECT_EQ(vxm_rig_r8(task() + 38), 0x5Cu);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 1u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x0294DE});
    EXPECT_EQ(enemy_returns(p, VELOCITY), std::vector<uint32_t>{0x02951C});
    EXPECT_EQ(enemy_returns(p, DIR_TO_PLAYER), std::vector<uint32_t>{0x029542});
    EXPECT_EQ(enemy_own_cycles(p, POD_INIT, POD_INIT, POD_UPDATE), 376u);

    start_pod(false);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 32u);
}

// Bursts on updates 17, 21, ..., 45 (16 counted down, the borrow, then every fourth), none
// after; each four calls 16 steps apart, turning by 2 from burst to burst.
TEST(BurstPod, EightBurstsOfFourAtRightAngles) {
    start_pod(false);
    std::vector<uint32_t> burst_updates;
    for (uint32_t n = 1; n <= 70; ++n) {
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> shots = enemy_calls(p, FAST);
        if (shots.empty()) continue;
        burst_updates.push_back(n);
        SCOPED_TRACE(n);
        ASSERT_EQ(shots.size(), 4u);
        const uint32_t d = 34 + 2 * (uint32_t)(burst_updates.size() - 1);
        for (uint32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(shots[k].d[1] & 0xFF, (d + 16 * k) & 63) << k;
            EXPECT_EQ(shots[k].d[0], 5u) << k;
            EXPECT_EQ(shots[k].d[3], 0u) << k;
        }
        EXPECT_EQ(shots[0].d[2], vxm_rig_r32(part(0) + 6));
        EXPECT_EQ(enemy_returns(p, FAST), (std::vector<uint32_t>{0x0295FE, 0x02960E, 0x02960E, 0x02960E}));
        EXPECT_EQ(enemy_check_points_in(p, POD_UPDATE, SHARED_TPL), std::vector<uint32_t>(2, 0x02960E));
    }
    EXPECT_EQ(burst_updates, (std::vector<uint32_t>{17, 21, 25, 29, 33, 37, 41, 45}));
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
    EXPECT_EQ(enemy_bullets().size(), 32u);
}

// One long addition of the velocity: the y carry reaches x. dx falls by 2 each update,
// after the bursts too; dy stays.
TEST(BurstPod, MovesByOneLongAdditionWhileDxFalls) {
    start_pod(false, 0x3000FF00);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    // 0x3000FF00 + 0x01100210: y 0xFF00 + 0x0210 = 0x10110.
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x31110110u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), kPodDx - 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 34), kPodDy);
    for (uint32_t n = 2; n <= 60; ++n) update(n);
    EXPECT_EQ(vxm_rig_r16(task() + 32), kPodDx - 120u);
    EXPECT_EQ(vxm_rig_r16(task() + 34), kPodDy);
}

// Past x = -0x400 it is released without explosion or score, also on a killing hit.
TEST(BurstPod, LeavingPastTheLeftEdgeReleasesIt) {
    struct Case {
        uint16_t x;
        bool leaves;
    } const cases[] = {{0xFC00, false}, {0xFBFF, true}, {0x8000, true}, {0x7FFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        start_pod(false);
        vxm_rig_w32(task() + 32, 0);   // standing still
        vxm_rig_w16(part(0) + 6, c.x);
        enemy_hit(part(0), 0x10, 0x100);
        EnemyPass p = update(1);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), c.leaves ? 1u : 0u);
        EXPECT_EQ(p.status, c.leaves ? 0u : (uint16_t)(0x8000 | SLOT));
        EXPECT_EQ(enemy_calls(p, SCORE).size(), c.leaves ? 0u : 1u);
        EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), c.leaves ? 0u : 1u);
    }
}

// The 600th update, or the event flags' bit 7, explode it without a score; a kill scores
// BCD 0x30 for the player whose mark is set and explodes it in the same frame.
TEST(BurstPod, LifeEndEventAndKillExplodeIt) {
    struct Case {
        const char* what;
        uint16_t life;
        uint8_t event;
        uint32_t hit_bits, damage;
        bool explodes;
        uint32_t pending1, pending2;
    } const cases[] = {
        {"599 frames left", 2, 0x00, 0, 0, false, 0, 0},
        {"the last frame", 1, 0x00, 0, 0, true, 0, 0},
        {"event bit 7", 100, 0x80, 0, 0, true, 0, 0},
        {"event bit 6", 100, 0x40, 0, 0, false, 0, 0},
        {"kill by player 1", 100, 0x00, 0x10, 0x51, true, 0x30, 0},
        {"kill by player 2", 100, 0x00, 0x08, 0x51, true, 0, 0x30},
        {"hit to zero", 100, 0x00, 0x10, 0x50, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_pod(false);
        vxm_rig_w16(task() + 28, c.life);
        enemy_event_flags(c.event);
        if (c.hit_bits) enemy_hit(part(0), c.hit_bits, c.damage);
        EnemyPass p = update(1);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), c.explodes ? 1u : 0u);
        EXPECT_EQ(enemy_calls(p, CLEAR_ALL).size(), c.explodes ? 1u : 0u);
        EXPECT_EQ(enemy_pending(0), c.pending1);
        EXPECT_EQ(enemy_pending(1), c.pending2);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 0u);
        if (c.pending1 | c.pending2) {
            ASSERT_EQ(enemy_returns(p, SCORE), std::vector<uint32_t>{0x0295CA});
            EXPECT_EQ(enemy_calls(p, SCORE)[0].d[0], 0x30u);
        }
        if (c.explodes) {
            EXPECT_EQ(vxm_rig_r8(part(0) + 1) & 0x80, 0x80u);
            EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 0u);
        }
    }
    // Once exploding, only the explosion step runs.
    start_pod(false);
    vxm_rig_w16(task() + 28, 1);
    update(1);
    EnemyPass p = update(2);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 1u);
    EXPECT_EQ(enemy_calls(p, FAST).size(), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
}

// A survived hit flashes for one frame (0x36 ^ 0x24 = 0x12) and clears the marks.
TEST(BurstPod, ASurvivedHitFlashesOneFrame) {
    start_pod(false);
    enemy_hit(part(0), 0x10, 0x10);
    update(1);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0040u);
    EnemyPass p = update(2);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x36u);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[1], 0x3630u);
}

// Frozen, it only draws: the code from the small frames at +22, a step every fourth
// frame; nothing moves or counts, also while it explodes.
TEST(BurstPod, FrozenItOnlyAnimatesAndDraws) {
    for (bool exploding : {false, true}) {
        SCOPED_TRACE(exploding ? "exploding" : "flying");
        start_pod(false);
        if (exploding) {
            vxm_rig_w16(task() + 28, 1);
            update(1);
        }
        enemy_motion_freeze(1);
        const uint32_t position = vxm_rig_r32(part(0) + 6);
        const uint16_t life = (uint16_t)vxm_rig_r16(task() + 28);
        std::vector<uint16_t> codes;
        for (uint32_t frame = 4; frame < 14; ++frame) {
            EnemyPass p = update(frame);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(enemy_calls(p, STEP).size(), 0u);
            ASSERT_EQ(p.staging_b.size(), 1u);
            codes.push_back(p.staging_b[0].w[2]);
        }
        // Frame 4 shows index 0 and steps; frames 8 and 12 step again.
        EXPECT_EQ(codes, (std::vector<uint16_t>{0x6100, 0x6101, 0x6101, 0x6101, 0x6101, 0x6102, 0x6102, 0x6102,
                                                0x6102, 0x6103}));
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), position);
        EXPECT_EQ(vxm_rig_r16(task() + 28), life);
        EXPECT_EQ(vxm_rig_r16(task() + 32), kPodDx);
    }
}

// A quiet frame (update 1: no hit, no burst, frame & 3 = 1): TST.W (xxx).L 16, BNE.W not
// taken 12, MOVE.B 1(A6),D4 12, OR.B (xxx).L 16, BPL.S 10, MOVE.L 32(A5),D0 16, ADD.L
// D0,6(A6) 24, CMPI.W 16, BGE.S 10, SUBQ.W 16, BEQ.S not taken 8, MOVEQ 4, AND.B (A6) 8,
// BNE.S not taken 8, MOVE.B # 16, BRA.S 10, SUBQ.W 16, SUBQ.B 16, BCC.S 10, MOVE.W 12,
// LEA 8, MOVE.W 0(A0,D0.W),4(A6) 22, MOVEQ 4, AND.W (xxx).L 16, BNE.S 10, JSR 20, RTS 16.
TEST(BurstPod, QuietFrameCycles) {
    start_pod(false);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, POD_UPDATE, POD_UPDATE, SHARED_TPL), 352u);
    EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{0x02964A});
    EXPECT_EQ(vxm_rig_r8(task() + 26), 15u);
}

// ---- the dashing gunner ----------------------------------------------------------------

namespace {

constexpr uint32_t kGunStart = 0x30001800;

// Frame set s (0, 1 cruise; 2-4 launch): entry k holds the code 0x7000 + 0x100 s + k,
// the size 0x0300 + s and the offsets 0x00110022 * (k + 1).
void frame_sets() {
    for (uint32_t s = 0; s < 5; ++s) {
        const uint32_t set = FRAME_SETS + 0x100 * s;
        vxm_test_rom_poke32(CRUISE_SETS + 4 * s, set);
        for (uint32_t k = 0; k < 32; ++k) {
            vxm_test_rom_poke16(set + 8 * k, 0x7000 + 0x100 * s + k);
            vxm_test_rom_poke16(set + 8 * k + 2, 0x0300 + s);
            vxm_test_rom_poke32(set + 8 * k + 4, 0x00110022 * (k + 1));
        }
    }
}

EnemyPass start_gun(uint8_t dir = 0x00, uint32_t position = kGunStart, uint16_t bullet_set = 0) {
    enemy_begin();
    enemy_kind(GUN_KIND, 0, GUN_INIT, GUN_UPDATE);
    shared_tables();
    frame_sets();
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64C + i, (uint8_t)(i + 1));
    enemy_bullet_set(bullet_set);
    if (bullet_set) enemy_bullet_descriptors();
    enemy_task({SLOT, GUN_KIND, 0x00, 0, 0, 0, block(position, dir)});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

uint8_t state() { return (uint8_t)vxm_rig_r8(task() + 57); }

}  // namespace

// Own cycles in set A: LEA 8, JSR 20, MOVE.L d,d 28, MOVE.B d,d 20, MOVE.W # 16, CLR.W
// 16, MOVE.W # 16, CLR.B 16, TST.W (xxx).L 16, BEQ.S taken 10, RTS 16 = 182.
TEST(DashingGunner, InitStartsTheFirstDash) {
    struct Case {
        uint16_t bullet_set;
        uint16_t hit_points;
    } const cases[] = {{0, 0x0150}, {1, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullet_set);
        EnemyPass p = start_gun(0x25, kGunStart, c.bullet_set);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), kGunStart);
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0x25u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 26), 24u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.hit_points);
        EXPECT_EQ(vxm_rig_r16(task() + 56), 0x0009u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 36), 480u);
        EXPECT_EQ(vxm_rig_r8(task() + 38), 0u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x02968A});
        if (c.bullet_set == 0) {
            EXPECT_EQ(enemy_own_cycles(p, GUN_INIT, GUN_INIT, GUN_UPDATE), 182u);
        }
    }
}

// The dash from speed 24: one less a frame, the small frame every frame and the launch
// frames on even frames (offsets 0, 4, 8), then eight cruise steps alternating the two
// cruise sets; at speed 8 (the 16th update) it aims, and with no player it goes on to
// firing in the same frame.
TEST(DashingGunner, DashBrakesWithTheLaunchAndCruiseFrames) {
    start_gun(0x00, 0x3000F800);
    struct Row {
        uint32_t frame;
        uint8_t speed;
        uint16_t code;
        uint8_t state;
    };
    // Direction 0: small frame 0x6100, set entry 0 (codes 0x7000 + 0x100 s).
    const Row rows[] = {
        {1, 23, 0x6100, 0x09}, {2, 22, 0x7200, 0x09}, {3, 21, 0x6100, 0x09}, {4, 20, 0x7300, 0x09},
        {5, 19, 0x6100, 0x09}, {6, 18, 0x7400, 0x09}, {7, 17, 0x6100, 0x09},
        {8, 16, 0x7000, 0x0A},   // the launch ends, the cruise takes its first step
        {9, 15, 0x6100, 0x0A},  {10, 14, 0x7100, 0x0A}, {11, 13, 0x6100, 0x0A}, {12, 12, 0x7000, 0x0A},
        {13, 11, 0x6100, 0x0A}, {14, 10, 0x7100, 0x0A}, {15, 9, 0x6100, 0x0A},
        {16, 8, 0x6100, 0x10},   // speed 8: aiming, no player, firing at once (no frame set)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        EnemyPass p = update(r.frame);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part(0) + 26), r.speed);
        EXPECT_EQ(vxm_rig_r16(part(0) + 4), r.code);
        EXPECT_EQ(state(), r.state);
        ASSERT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(p.staging_b[0].w[2], r.code);
    }
    EXPECT_EQ(vxm_rig_r16(task() + 28), 4u);   // four cruise steps taken when the dash ended
    EXPECT_EQ(vxm_rig_r8(task() + 38), 1u);
    EXPECT_EQ(vxm_rig_r16(task() + 34), 4u);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 15u);   // the firing delay's first frame
}

// The set frame: directions past 33 take the colour block's second half (+3 + 4); the
// size and the offsets come from the entry of the direction's pair.
TEST(DashingGunner, SetFrameByDirectionPair) {
    struct Case {
        uint8_t dir;
        uint32_t entry;
        uint8_t attr;
    } const cases[] = {{0x21, 16, 0x30}, {0x22, 17, 0x34}, {0x3F, 31, 0x34}, {0x0F, 7, 0x30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        start_gun(c.dir);
        update(1);
        EnemyPass p = update(2);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x7200u + c.entry);
        EXPECT_EQ(vxm_rig_r16(part(0) + 10), 0x0302u);
        EXPECT_EQ(vxm_rig_r32(part(0) + 12), 0x00110022u * (c.entry + 1));
        EXPECT_EQ(vxm_rig_r8(part(0) + 3), c.attr);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 4u);
    }
}

// While braking with x below 0x1E00 it turns back once per dash.
TEST(DashingGunner, BrakingTurnsBackOnceBelowX0x1E00) {
    struct Case {
        uint16_t x;
        uint8_t dir_after;
    } const cases[] = {{0x1DFF, 0x25}, {0x1E00, 0x05}, {0xF900, 0x25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        start_gun(0x05, (uint32_t)c.x << 16 | 0x1800);
        vxm_rig_w8(part(0) + 26, 0);   // standing for the first frame, so that x stays
        update(1);
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), c.dir_after);
        EXPECT_EQ(vxm_rig_r8(part(0) + 26), 0xFFu);
        EXPECT_EQ(state() & 0x80, c.dir_after == 0x25 ? 0x80u : 0u);
        if (c.dir_after == 0x25) {
            update(2);
            EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0x25u);   // once per dash
        }
    }
}

// Aiming: a step a frame toward the player until the direction stops changing; then
// firing with four shots and 16 frames of delay, in the same frame.
TEST(DashingGunner, AimsUntilTheDirectionHolds) {
    start_gun(0x00);
    enemy_player(0, 0x3000, 0x3000);
    const uint8_t target = enemy_dir_to_player_64(SLOT);
    const uint8_t from = (uint8_t)((target - 8) & 63);   // eight steps up to it
    vxm_rig_w8(part(0) + 27, from);
    vxm_rig_w8(task() + 57, 0x04);
    vxm_rig_w8(part(0) + 26, 0);
    for (uint32_t n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, HOME), std::vector<uint32_t>{0x02985E});
        const uint32_t dir = (from + (n < 9 ? n : 8)) & 63;
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), dir);
        if (n < 9) {
            EXPECT_EQ(state(), 0x04u);
            EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x6100u + ((dir & 0x0E) >> 1));   // the small frame
        }
    }
    EXPECT_EQ(state(), 0x10u);
    EXPECT_EQ(vxm_rig_r16(task() + 34), 4u);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 15u);
    EXPECT_EQ(vxm_rig_r8(task() + 38), 0u);
}

// Firing: 16 frames of delay counting the entry frame, then a shot on each frame whose
// count is a multiple of 8 (type 5, speed offset 8, at the position, in the direction),
// each followed by one speed-48 step backwards; then the turn-away in the same frame.
TEST(DashingGunner, FiresFourShotsWithRecoil) {
    start_gun(0x20, 0x30002000);
    enemy_player(0, 0x1000, 0x2000);   // straight along direction 32
    vxm_rig_w8(part(0) + 26, 0);
    vxm_rig_w8(task() + 57, 0x10);
    vxm_rig_w16(task() + 34, 4);
    vxm_rig_w8(task() + 32, 16);
    vxm_rig_w16(w_random_index, 0x0010);
    std::vector<uint32_t> shot_frames;
    uint32_t position = vxm_rig_r32(part(0) + 6);
    for (uint32_t n = 1; n <= 56; ++n) {
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> shots = enemy_calls(p, FAST);
        if (!shots.empty()) {
            SCOPED_TRACE(n);
            shot_frames.push_back(n);
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_EQ(shots[0].d[0], 0x00080005u);
            EXPECT_EQ(shots[0].d[1] & 0xFF, 0x20u);
            EXPECT_EQ(shots[0].d[2], position);
            EXPECT_EQ(shots[0].d[3], 0u);
            EXPECT_EQ(enemy_returns(p, FAST), std::vector<uint32_t>{0x0298E6});
            EXPECT_EQ(enemy_returns(p, VELOCITY), std::vector<uint32_t>{0x0298F6});
            EXPECT_EQ(enemy_calls(p, VELOCITY)[0].d[0] & 0xFFFF, 48u);
            EXPECT_EQ(enemy_calls(p, VELOCITY)[0].d[1] & 0xFF, 0u);
            // Direction 0 at speed 48: x + 0x130, y + 0x230.
            position += 0x01300230;
            EXPECT_EQ(vxm_rig_r32(part(0) + 6), position);
        }
        if (state() != 0x10) {
            EXPECT_EQ(n, 49u);
            break;
        }
    }
    EXPECT_EQ(shot_frames, (std::vector<uint32_t>{24, 32, 40, 48}));
    // The turn-away: the facing plus the random byte (index 0x11), 16 frames of delay with
    // the first counted at once.
    EXPECT_EQ(state(), 0x20u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), (0x20u + enemy_random_a(0x11)) & 0x3F);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 15u);
    EXPECT_EQ(enemy_bullets().size(), 4u);
}

// With no player it aims at once, marks +38 and lets four frames pass without shots.
TEST(DashingGunner, WithoutAPlayerNoShotsFollow) {
    start_gun(0x00);
    vxm_rig_w8(part(0) + 26, 0);
    vxm_rig_w8(task() + 57, 0x04);
    EnemyPass p = update(1);
    EXPECT_EQ(state(), 0x10u);
    EXPECT_EQ(vxm_rig_r8(task() + 38), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 15u);
    for (uint32_t n = 2; n <= 16; ++n) update(n);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 0u);
    for (uint32_t n = 17; n <= 20; ++n) {
        p = update(n);
        EXPECT_EQ(enemy_calls(p, FAST).size(), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), 20u - n);
    }
    EXPECT_EQ(state(), 0x10u);
    update(21);
    EXPECT_EQ(state(), 0x20u);
    EXPECT_EQ(vxm_rig_r8(task() + 38), 0u);
    EXPECT_EQ(enemy_bullets().size(), 0u);
}

// Turning away: 16 frames of delay, then the small frame and one step a frame toward the
// target; reaching it starts the pause (16 frames), and the pause ends in a new dash at
// speed 32 plus a byte of rc_random_tab64c.
TEST(DashingGunner, TurnsAwayPausesAndDashesAgain) {
    start_gun(0x08);
    vxm_rig_w8(part(0) + 26, 0);
    vxm_rig_w8(task() + 57, 0x20);
    vxm_rig_w8(task() + 30, 0x0B);
    vxm_rig_w8(task() + 32, 16);
    for (uint32_t n = 1; n <= 16; ++n) update(n);
    EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0x08u);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 0u);
    for (uint32_t n = 17; n <= 19; ++n) {
        EnemyPass p = update(n);
        EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x02996C});
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0x08u + (n - 16));
        EXPECT_EQ(vxm_rig_r8(part(0) + 3), 0x30u);
    }
    EXPECT_EQ(state(), 0x40u);   // reached on the third step: the pause's first frame counted too
    EXPECT_EQ(vxm_rig_r8(task() + 32), 15u);
    for (uint32_t n = 20; n <= 33; ++n) update(n);
    EXPECT_EQ(state(), 0x40u);
    vxm_rig_w16(w_random_index, 0x0007);
    EnemyPass p = update(34);
    EXPECT_EQ(state(), 0x09u);
    EXPECT_EQ(enemy_returns(p, TAB64C), std::vector<uint32_t>{0x0299A2});
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 32u + 9u);   // table byte 8 holds 9
}

// The life counts 480 frames, frozen ones too; frozen, it neither moves nor advances its
// state, but hits and drawing go on; the window test releases it.
TEST(DashingGunner, LifeWindowHitsAndFreeze) {
    start_gun(0x00);
    enemy_motion_freeze(1);
    vxm_rig_w16(task() + 36, 3);
    const uint32_t position = vxm_rig_r32(part(0) + 6);
    EnemyPass p = update(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), position);
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 24u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 2u);
    EXPECT_EQ(p.staging_b.size(), 1u);
    enemy_hit(part(0), 0x08, 0x10);
    update(3);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
    p = update(4);
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);   // the 480th frame
    EXPECT_EQ(enemy_calls(p, SCORE).size(), 0u);

    // Kill: BCD 0x30 for the marked player, the explosion in the same frame.
    start_gun(0x00);
    enemy_hit(part(0), 0x10, 0x151);
    p = update(1);
    EXPECT_EQ(enemy_pending(0), 0x30u);
    EXPECT_EQ(enemy_returns(p, SCORE), std::vector<uint32_t>{0x029714});
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
    p = update(2);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 1u);
    for (uint32_t ret : enemy_returns(p, OBJ_MOVE)) EXPECT_NE(ret, 0x0296CEu);   // only the step's own move

    // Outside the ground window: released without explosion or score.
    start_gun(0x00, 0x6100F000);
    enemy_hit(part(0), 0x10, 0x151);
    p = update(1);
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x0296DC});
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(enemy_calls(p, SCORE).size(), 0u);
    EXPECT_EQ(p.status, 0u);

    // Event flags bit 7: the explosion, no score.
    start_gun(0x00);
    enemy_event_flags(0x80);
    p = update(1);
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
}

// One braking frame on an odd frame, speed 24 to 23, x 0x3000 (no turn-back): MOVE.B
// 1(A6),D4 12, BPL.S 10, JSR 20, SUBQ.W 16, BEQ.W not taken 12, JSR 20, BCC.S 10, TST.B
// (xxx).L 16, BMI.W not taken 12, MOVEQ 4, AND.B (A6) 8, BNE.S not taken 8, MOVE.B # 16,
// BRA.S 10, TST.W (xxx).L 16, BNE.W not taken 12; braking: BTST 16, BEQ.S not taken 8,
// BTST 16, BNE.S not taken 8, CMPI.W 16, BGE.S 10, SUBQ.B 16, CMPI.B 16, BNE.S 10, small
// frame 16 + 4 + 12 + 8 + 22 + 16 + 24; launch: BTST 16, BEQ.S not taken 8, BTST (xxx).L
// 20, BNE.S 10; cruise, aim, fire, turn, pause: BTST 16 and BEQ.S taken 10 each; JMP 12.
TEST(DashingGunner, BrakingFrameCycles) {
    start_gun(0x00);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    const uint64_t head = 12 + 10 + 20 + 16 + 12 + 20 + 10 + 16 + 12 + 4 + 8 + 8 + 16 + 10 + 16 + 12;
    const uint64_t brake = 16 + 8 + 16 + 8 + 16 + 10 + 16 + 16 + 10 + (16 + 4 + 12 + 8 + 22 + 16 + 24);
    const uint64_t rest = 16 + 8 + 20 + 10 + 5 * (16 + 10) + 12;
    EXPECT_EQ(enemy_own_cycles(p, GUN_UPDATE, GUN_UPDATE, CRUISE_SETS, {STAGING_B}), head + brake + rest);
    EXPECT_EQ(enemy_returns(p, OBJ_MOVE), std::vector<uint32_t>{0x0296CE});
}
