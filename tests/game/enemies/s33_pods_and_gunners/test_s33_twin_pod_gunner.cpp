// The twin-pod gunner: the pod step's bands, its init and the guard for too few cells,
// the hits and the blinking, the destruction and the release, the start logic by stage
// and distance, a whole pod cycle with both spreads, the fans, and part 5's second entry
// with a full staging list.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x028BB8, UPDATE = 0x028C8A, POD_STEP = 0x0290AA, TEMPLATES = 0x0290DC;
constexpr uint32_t RECOIL = 0x02909A;
constexpr uint32_t PART_SETUP_N = 0x059F2E, PATH_START = 0x059D3E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t TASK_START = 0x0581A8, TASK_END = 0x048B0C, FIRE_FINE = 0x050F94;
constexpr uint32_t DIR_256 = 0x059C66, STAGING_B = 0x05A9EE, TAB64B = 0x057FB6;
constexpr uint32_t KIND = 0xDD;
constexpr int SLOT = 14;
constexpr uint32_t STAGING_B_LIST = 0x40E000;
// The recoil table's words +0..+14 (the update reads +14 down to +2).
constexpr uint16_t kRecoil[8] = {0x0BAD, 0x0002, 0x0004, 0x0008, 0xFFF0, 0xFFC0, 0xFF80, 0xFF40};

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// Body: status 0xC0, colour 0x24, code 0x1111, 48 x 48, 0x800 hit points, a start delay
// of 16 frames, path byte 0x15 for the follow-up task. Pods: code 0x2222, part 5 0x5555
// (both 0x7FFF hit points), the animated parts 0x3333, part 6 0x6666. The path stands at
// (x, 0x2A00) for ever, y 0x2000 after the path start.
EnemyPass start(uint16_t x = 0x3000, uint32_t count_word = 6) {
    enemy_begin();
    enemy_kind(KIND, count_word, INIT, UPDATE);
    enemy_template(TEMPLATES,
                   {{0xC0002400, 0x1111, 0x0303, 0xE800E800, 0xE8001800, 0xE8001800, 0x08000000, 0x10001500},
                    {0xC0002400, 0x2222, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800, 0x7FFF0000, 0},
                    {0xC0002400, 0x5555, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800, 0x7FFF0000, 0},
                    {0x00002400, 0x3333, 0x0202, 0xF800F800},
                    {0x00002400, 0x6666, 0x0202, 0xF800F800}});
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke16(RECOIL + 2 * i, kRecoil[i]);
    enemy_stage_path(0, 3, (uint32_t)x << 16 | 0x2A00, {0x40, 0x00});
    enemy_task({SLOT, KIND, 0x00, 3});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

uint16_t pod_a() { return (uint16_t)vxm_rig_r16(task() + 24); }
uint16_t pod_b() { return (uint16_t)vxm_rig_r16(task() + 26); }

}  // namespace

// The bands of the pod step at their edges (signed compares, the upper word kept), and
// the 53 steps from 0 to exactly 0x300. Cycles: a first-band step CMPI.W 8, BGT.S not
// taken 8, ADDI.W 8, RTS 16 = 40; the last band four CMPI.W with BGT.S taken 72, ADDQ.W 4,
// RTS 16 = 92.
TEST(TwinPodGunner, PodStepBands) {
    start();
    struct Case {
        uint32_t in, out;
    } const cases[] = {
        {0x00000000, 0x00000040}, {0xABCD0140, 0xABCD0180}, {0x00000141, 0x00000161}, {0x000001C0, 0x000001E0},
        {0x000001C1, 0x000001D1}, {0x00000240, 0x00000250}, {0x00000241, 0x00000249}, {0x00000280, 0x00000288},
        {0x00000281, 0x00000285}, {0x0000FF00, 0x0000FF40}, {0x00007FFE, 0x00008002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        CPU.d[0] = c.in;
        ASSERT_EQ(vxm_rig_call(POD_STEP), 0);
        EXPECT_EQ(CPU.d[0], c.out);
    }
    uint32_t offset = 0;
    int steps = 0;
    while (offset < 0x300 && steps < 100) {
        CPU.d[0] = offset;
        ASSERT_EQ(vxm_rig_call(POD_STEP), 0);
        offset = CPU.d[0] & 0xFFFF;
        ++steps;
    }
    EXPECT_EQ(offset, 0x300u);
    EXPECT_EQ(steps, 53);
    CPU.d[0] = 0x100;
    EXPECT_EQ(enemy_call_own_cycles(POD_STEP, task(), part(0), {}), 40u);
    CPU.d[0] = 0x2FC;
    EXPECT_EQ(enemy_call_own_cycles(POD_STEP, task(), part(0), {}), 92u);
}

TEST(TwinPodGunner, InitPlacesTheSevenParts) {
    EnemyPass p = start(0x3000);
    ASSERT_EQ(p.stop, 0);
    const uint16_t codes[7] = {0x1111, 0x2222, 0x2222, 0x3333, 0x3333, 0x5555, 0x6666};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(vxm_rig_r16(part(n) + 4), codes[n]) << n;
        EXPECT_EQ(vxm_rig_r32(part(n) + 6), 0x30002000u) << n;
    }
    EXPECT_EQ(vxm_rig_r8(part(1) + 3), 0x00u);
    EXPECT_EQ(vxm_rig_r8(part(2) + 3), 0x04u);   // flipped in y
    EXPECT_EQ(vxm_rig_r16(part(4) + 12), 0xF9FFu);
    EXPECT_EQ(vxm_rig_r16(part(4) + 14), 0xF400u);
    EXPECT_EQ(vxm_rig_r16(part(3) + 12), 0xF800u);   // the entry's own offsets
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x0800u);
    EXPECT_EQ(vxm_rig_r16(part(5) + 24), 0x7FFFu);
    for (uint32_t off : {22u, 24u, 26u, 28u, 34u, 40u, 52u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r16(task() + 50), 0x1400u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), 0x029150u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP_N),
              (std::vector<uint32_t>{0x028BC4, 0x028BD4, 0x028BE4, 0x028BF8, 0x028C08, 0x028C24, 0x028C34}));
    EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
    EXPECT_EQ(enemy_calls(p, PATH_START)[0].a[6], part(0));
}

// Seven times LEA d(PC) 8, MOVEQ 4 and JSR 20 (224), six LEA 32(A6) 48, ADDQ.B 16, two
// MOVE.W #,d 32, LEA -192(A6) 8, five CLR.W 80, MOVE.W #,d 16, MOVE.L #,d 24, two CLR.W
// 32, MOVE.W #,(xxx).L 20, JMP (xxx).L 12 = 512, less the path start it continues in.
TEST(TwinPodGunner, InitCycles) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, UPDATE, {PATH_START}), 512u);
}

// The damage of a hit frame: the body's own hits plus 0x17FFD - parts 1, 2 and 5 (word
// result), those three back at 0x7FFF; the hittable parts flash 0x24 ^ 0x36 = 0x12.
TEST(TwinPodGunner, HitsWearTheBodyDown) {
    start();
    enemy_hit(part(0), 0x10, 0x20);
    enemy_hit(part(1), 0x10, 0x30);
    enemy_hit(part(2), 0x08, 0x01);
    enemy_hit(part(5), 0x10, 0x10);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x028D1C});
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x800u - 0x20 - 0x41);
    for (int n : {1, 2, 5}) {
        EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu) << n;
        EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x12u) << n;
        EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u) << n;
    }
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(3) + 2), 0x24u);   // not a hittable part
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
}

// Below 0x500 hit points the hittable parts go dark on the frames with (frame & 0x0E) =
// 0; a hit on such a frame flashes 0x12 all the same.
TEST(TwinPodGunner, BlinksWhenWornDown) {
    struct Case {
        uint16_t hp;
        uint32_t frame;
        bool hit;
        uint8_t colour;
    } const cases[] = {{0x4FF, 0x10, false, 0x00}, {0x4FF, 0x11, false, 0x00}, {0x4FF, 0x12, false, 0x24},
                       {0x500, 0x10, false, 0x24}, {0x4FF, 0x10, true, 0x12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " " << c.frame << " " << c.hit);
        start();
        vxm_rig_w16(part(0) + 24, c.hp);
        update(0x10);   // a dark frame first
        if (c.hit) enemy_hit(part(1), 0x10, 1);
        vxm_rig_w16(part(0) + 24, c.hp);
        update(c.frame);
        for (int n : {0, 1, 2, 5}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.colour) << n;
    }
}

// Destroyed: BCD 0x100, the alive word 0, the position in the spawn block, a task of kind
// 0x3B with the body's path byte from slot 7 on, and the end, also with group 7 full.
TEST(TwinPodGunner, DestructionHandsOverToKind3B) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        start(0x3000);
        if (full) enemy_fill_task_group7(SLOT, 0x01);
        vxm_rig_w16(part(0) + 24, 0x10);
        enemy_hit(part(2), 0x10, 0x11);
        EnemyPass p = update(1);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x100u);
        EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x30002000u);
        ASSERT_EQ(enemy_calls(p, TASK_START).size(), 1u);
        const VxmRigCall s = enemy_calls(p, TASK_START)[0];
        EXPECT_EQ(s.d[0], 7u);
        EXPECT_EQ(s.d[3], 0x3B000015u);
        EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x028D58});
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 0u);
        if (!full) {
            const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
            ASSERT_EQ(tasks.size(), 1u);
            EXPECT_EQ(tasks[0].kind, 0x3Bu);
            EXPECT_EQ(tasks[0].path, 0x15u);
        }
    }
}

// It leaves through the ground window only after having been inside, clearing the
// alive word.
TEST(TwinPodGunner, ReleasedOnlyAfterHavingBeenInside) {
    start(0x6000);
    EnemyPass p = update(1);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 0u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);

    start(0x3000);
    update(1);
    vxm_rig_w16(part(0) + 6, 0x6000);
    p = update(2);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
}

// After the 16-frame delay: on stages 0-3 a player within 0xC00 in y starts the pods and
// stops the fans; farther away the fans run and no pod starts; from stage 4 on both.
TEST(TwinPodGunner, StartLogicByStageAndDistance) {
    struct Case {
        uint16_t stage, player_y;
        bool pods, fans;
    } const cases[] = {{0, 0x2000 + 0xBFF, true, false}, {3, 0x2000 - 0xBFF, true, false},
                       {0, 0x2000 + 0xC00, false, true}, {4, 0x2000 + 0x1800, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.player_y);
        start();
        enemy_stage(c.stage);
        enemy_player(0, 0x1000, c.player_y);
        for (uint32_t n = 1; n <= 16; ++n) update(n);
        EXPECT_EQ(pod_b(), 0u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0u);
        update(17);
        EXPECT_EQ(pod_b(), c.pods ? 0x40u : 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 53) & 0x40, c.fans ? 0x40u : 0u);
    }
}

// A whole cycle from the first start frame (17): pod B out in 53 frames, in the frame it
// arrives (70) its spread and the first of four 0x100 steps back, seven table offsets,
// the end; pod A started 15 frames later the same way, its end allowing the next cycle.
TEST(TwinPodGunner, PodCycleWithBothSpreads) {
    start(0x3000);
    enemy_player(0, 0x1000, 0x2400);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(TAB64B + i, 3);
    std::vector<uint16_t> b_after, a_after;
    std::vector<uint32_t> spread_frames;
    for (uint32_t n = 1; n <= 98; ++n) {
        const uint16_t old_b = pod_b();
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        if (n >= 17 && n <= 20) {
            EXPECT_EQ(vxm_rig_r16(part(2) + 6), 0x3000u + old_b) << n;   // the last frame's offset
        }
        b_after.push_back(pod_b());
        a_after.push_back(pod_a());
        const std::vector<VxmRigCall> fired = enemy_calls(p, FIRE_FINE);
        if (fired.empty()) continue;
        spread_frames.push_back(n);
        ASSERT_EQ(fired.size(), 11u) << n;
        const bool b = n == 70;
        for (uint32_t k = 0; k < 11; ++k) {
            EXPECT_EQ(fired[k].d[0], (uint32_t)((0x000C - 2 * k) & 0xFFFF) << 16 | 0x000C) << k;
            EXPECT_EQ(fired[k].d[1] & 0xFF, 0x82u) << k;
            EXPECT_EQ(fired[k].d[2], b ? 0x2C4018C0u : 0x2C402740u) << k;
            EXPECT_EQ(fired[k].d[3], 0u) << k;
        }
        const std::vector<uint32_t> rets = enemy_returns(p, FIRE_FINE);
        EXPECT_EQ(rets.front(), b ? 0x028F68u : 0x028FE2u);
    }
    EXPECT_EQ(spread_frames, (std::vector<uint32_t>{70, 85}));
    auto at = [](const std::vector<uint16_t>& v, uint32_t frame) { return v[frame - 1]; };
    EXPECT_EQ(at(b_after, 17), 0x40u);
    EXPECT_EQ(at(b_after, 69), 0x300u);
    EXPECT_EQ(at(b_after, 70), 0x200u);
    EXPECT_EQ(at(b_after, 73), 0xFF00u);
    for (uint32_t k = 0; k < 7; ++k) EXPECT_EQ(at(b_after, 74 + k), kRecoil[7 - k]) << k;
    EXPECT_EQ(vxm_rig_r8(task() + 53) & 0x0C, 0u);
    EXPECT_EQ(at(a_after, 31), 0u);
    EXPECT_EQ(at(a_after, 32), 0x40u);
    EXPECT_EQ(at(a_after, 84), 0x300u);
    EXPECT_EQ(at(a_after, 88), 0xFF00u);
    for (uint32_t k = 0; k < 7; ++k) EXPECT_EQ(at(a_after, 89 + k), kRecoil[7 - k]) << k;
    // Frame 96 ends pod A's recoil and the cycle; 97 starts the next one with pod B.
    EXPECT_EQ(at(b_after, 96), kRecoil[1]);
    EXPECT_EQ(at(b_after, 97), (uint16_t)(kRecoil[1] + 0x40));
}

// Fans from stage 4 on every 32nd counted frame after the delay: seven calls of type 0x11
// with speed offset -4 at the aim, +-12, +-24, +-36, from x - 0x400; none without a
// player (the counter still runs).
TEST(TwinPodGunner, FansEvery32Frames) {
    start(0x3000);
    enemy_stage(4);
    enemy_bullet_descriptors();
    enemy_player(0, 0x1000, 0x3800);
    std::vector<uint32_t> fans;
    for (uint32_t n = 1; n <= 112; ++n) {
        if (n == 60) enemy_player_absent(0);
        if (n == 90) enemy_player(0, 0x1000, 0x3800);
        EnemyPass p = update(n);
        ASSERT_EQ(p.stop, 0);
        std::vector<VxmRigCall> calls;
        for (const VxmRigCall& c : enemy_calls(p, FIRE_FINE))
            if (c.d[0] == 0xFFFC0011u) calls.push_back(c);
        if (calls.empty()) continue;
        fans.push_back(n);
        ASSERT_EQ(calls.size(), 7u);
        const uint32_t aim = calls[0].d[1] & 0xFF;
        std::vector<uint32_t> dirs, want;
        for (const VxmRigCall& c : calls) {
            dirs.push_back(c.d[1] & 0xFF);
            EXPECT_EQ(c.d[2], 0x2C002000u);
            EXPECT_EQ(c.d[3], 0u);
        }
        for (int k : {0, 12, 24, 36, -12, -24, -36}) want.push_back((aim + k) & 0xFF);
        EXPECT_EQ(dirs, want);
        EXPECT_EQ(enemy_returns(p, DIR_256), std::vector<uint32_t>{0x028E0C});
    }
    // Counted from frame 17: 0x20 at frames 48, 80 (no player) and 112.
    EXPECT_EQ(fans, (std::vector<uint32_t>{48, 112}));
}

// Part 5 is drawn twice, the second entry with attribute + 4 and y - 0x1000; the order:
// part 5 twice, the body, pod A, pod B (the animated parts only on odd frames).
TEST(TwinPodGunner, PartFiveDrawnTwice) {
    start(0x3000);
    EnemyPass p = update(2);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.staging_b.size(), 5u);
    EXPECT_EQ(p.staging_b[0].w[2], 0x5555u);
    EXPECT_EQ(p.staging_b[1].w[2], 0x5555u);
    EXPECT_EQ(p.staging_b[1].w[1], (uint16_t)(p.staging_b[0].w[1] + 4));
    EXPECT_EQ(p.staging_b[0].w[4], 0x2000u);
    EXPECT_EQ(p.staging_b[1].w[4], 0x1000u);
    EXPECT_EQ(p.staging_b[2].w[2], 0x1111u);
    EXPECT_EQ(p.staging_b[3].w[2], 0x2222u);
    EXPECT_EQ(p.staging_b[4].w[2], 0x2222u);
    EXPECT_EQ(p.staging_b[3].w[4], 0x2A00u);
    EXPECT_EQ(p.staging_b[4].w[4], 0x1600u);
    EXPECT_EQ(enemy_returns(p, STAGING_B)[0], 0x029048u);
    EXPECT_EQ(enemy_returns(p, STAGING_B)[1], 0x02904Eu);
}

// With staging list B full but for one entry, the first of part 5's entries goes in, the
// second does not, and the first is left as written.
TEST(TwinPodGunner, AFullStagingListTakesNoSecondEntry) {
    start(0x3000);
    const uint32_t first_at = STAGING_B_LIST + 0x1FF0 - 16;
    for (uint32_t at = STAGING_B_LIST; at < first_at; at += 16) vxm_rig_w16(at, 0x8000);
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    vxm_rig_w32(w_stage_ptr_b, first_at);
    vxm_rig_w16(w_frame_count, 2);
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), first_at + 16);
    EXPECT_EQ(vxm_rig_r16(first_at + 4), 0x5555u);
    EXPECT_EQ(vxm_rig_r16(first_at + 2), 0x2400u);
    EXPECT_EQ(vxm_rig_r16(first_at + 8), 0x2000u);
}
