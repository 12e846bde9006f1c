// Large object E's frame tail, called as a native function with E's block in scratch RAM:
// the recoils of parts 12 and 15, the drawing of parts 12-21, the outer pods 16 and 17
// (their slide out and back, the aimed shots and the seeker releases), the life timers of
// pods 16-19, the wreck objects of a destroyed pod and the joint retract test.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "s37_large_e.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kBlock = ENEMY_SCRATCH;
constexpr uint32_t kAddObj = 0x05A7B0, kExplodeStep = 0x053D28, kDestroy = 0x035796, kHits = 0x03575E,
                   kLoneBurst = 0x03585C, kPosMax = 0x0358D0, kWreck = 0x03571E, kDirPoint = 0x059C58,
                   kTab64b = 0x057FA2, kFire = 0x050F94, kTaskStart = 0x0581A8, kScoreAward = 0x044094;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
void w8(uint32_t a, uint32_t v) { vxm_rig_w8(a, v); }
void w16(uint32_t a, uint32_t v) { vxm_rig_w16(a, v); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return kBlock + 32 * (uint32_t)n; }
uint32_t head(uint32_t offset) { return kBlock + offset; }

// The task starts of the pod releases, with the spawn block as each call found it.
struct Release {
    int frame;
    uint32_t d0, d3;
    std::vector<uint16_t> block;   // w_spawn_params words +0..+13
};
std::vector<Release>& releases() {
    static std::vector<Release> r;
    return r;
}
int frame_number = 0;
void note_release(uint32_t entry) {
    if (entry != 0x0581A8) return;
    Release r{frame_number, CPU.d[0], CPU.d[3], {}};
    for (uint32_t i = 0; i < 7; ++i) r.block.push_back((uint16_t)vxm_rig_r16(w_spawn_params + 2 * i));
    releases().push_back(r);
}

// E's task and 22 parts, all alive and placed apart, codes 0x7000 + n; pods 16-19 with hit
// points 0x100 over their threshold and long life timers; the pods parked, attack state 1.
void arrange() {
    enemy_begin();
    enemy_explosion_script({30, 0x1234, 0});
    enemy_fake_kind(0x8B);
    enemy_fake_objtab_type(0x93);
    for (auto put : {vxm_test_recoil_for_e_frame_tail, vxm_test_release_offsets_for_e_frame_tail,
                     vxm_test_release_speeds_for_e_frame_tail, vxm_test_pod_steps_for_e_frame_tail,
                     vxm_test_wreck_offsets_16_for_e_frame_tail, vxm_test_wreck_offsets_17_for_e_frame_tail})
        put(vxm_program_rom);
    for (uint32_t a = kBlock; a < kBlock + 32 * 22; a += 2) w16(a, 0);
    w16(task(), 0x8000 | kSlot);
    w16(task() + 4, 21 << 8);
    vxm_rig_w32(task() + 6, kBlock);
    w16(task() + 50, 1);
    w16(task() + 52, 0x3040);
    for (int n = 0; n < 22; ++n) {
        w16(part(n), 0x8000);
        w16(part(n) + 2, 0x2830);
        w16(part(n) + 4, 0x7000 + (uint32_t)n);
        vxm_rig_w32(part(n) + 6, 0x30004000u + 0x01000000u * (uint32_t)n);
        w16(part(n) + 10, 0x0202);
    }
    for (int n = 16; n <= 19; ++n) {
        w16(part(n) + 24, 0x100);
        w16(part(n) + 28, 0x40);
    }
    w16(head(4), 0);    // the head's code and size words hold E's counters
    w16(head(10), 0);
    for (uint32_t t : {178u, 180u, 182u, 184u}) w16(head(t), 1000);
    releases().clear();
    vxm_rig_entry_listener = note_release;
    w16(head(434), 0xFFFE);
    w16(head(438), 0xFFFE);
    w16(w_frame_count, 0x0101);
}

struct Frame {
    int stop;
    std::vector<VxmRigCall> calls;
    std::vector<uint16_t> codes;   // the sprite list's codes, in order
};

std::vector<VxmRigCall> calls_of(const Frame& f, uint32_t address) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : f.calls)
        if (c.address == address) out.push_back(c);
    return out;
}

// One frame tail, then the frame count counted on.
Frame tail() {
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    CPU.a[4] = kBlock;
    CPU.a[5] = task();
    CPU.a[6] = part(12);
    vxm_rig_trace_entries(true);
    ++frame_number;
    Frame f;
    f.stop = vxm_rig_call_fn(vxm_e_frame_tail_run);
    f.calls = vxm_rig_entry_log();
    vxm_rig_trace_entries(false);
    for (uint32_t a = ENEMY_SPRITE_BANK; a < r32(w_sprite_ptr); a += 16) f.codes.push_back((uint16_t)r16(a + 2));
    w16(w_frame_count, (r16(w_frame_count) + 1) & 0xFFFF);
    return f;
}

}  // namespace

TEST(LargeObjectETail, DrawsPartsTwelveToTwentyOneAndReturnsThroughPartTwentyOne) {
    arrange();
    const Frame f = tail();
    ASSERT_EQ(f.stop, 0);
    const std::vector<uint16_t> codes = {0x700C, 0x700D, 0x700E, 0x700F, 0x7010, 0x7011, 0x7012, 0x7013, 0x7014, 0x7015};
    EXPECT_EQ(f.codes, codes);
    const std::vector<VxmRigCall> draws = calls_of(f, kAddObj);
    ASSERT_EQ(draws.size(), 10u);
    const uint32_t rets[9] = {0x03525A, 0x035264, 0x03526E, 0x0352B2, 0x0354A4, 0x03568C, 0x035714, 0x03575C, 0x03576C};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(draws[(size_t)i].ret, rets[i]) << i;
    // The jump: part 21's sprite returns to the tail's caller.
    EXPECT_FALSE(draws[9].ret >= 0x03523C && draws[9].ret < 0x035770) << std::hex << draws[9].ret;
    EXPECT_EQ(draws[9].a[6], part(21));
}

TEST(LargeObjectETail, RecoilsMoveTheCoreAndPushTheIntactPods) {
    struct Case {
        uint32_t core, fifteen;
        int16_t d15;               // the table word part 15 reads
        bool dead18;
        int16_t dx18, dy18, dx19, dy19;
    };
    const Case cases[] = {
        {62, 0, 0, false, 0, 0, 0, 0},
        {0, 10, -3, false, -2, -2, -2, 2},
        {0, 10, 3, false, 1, 1, 1, -1},
        {0, 10, -3, true, 0, 0, -2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.core << " " << c.d15 << (c.dead18 ? " pod 18 destroyed" : ""));
        arrange();
        w16(part(12) + 26, c.core);
        w16(part(15) + 26, c.fifteen);
        if (c.d15) vxm_test_rom_poke16(E_RECOIL + c.fifteen, (uint16_t)c.d15);
        if (c.dead18) { w8(part(18) + 1, 0x80); w16(head(178), 0); }
        const uint32_t x12 = r16(part(12) + 6), x15 = r16(part(15) + 6);
        const uint32_t p18 = r32(part(18) + 6), p19 = r32(part(19) + 6);
        ASSERT_EQ(tail().stop, 0);
        EXPECT_EQ(r16(part(12) + 6), (x12 + (c.core ? vxm_test_e_recoil(62) : 0)) & 0xFFFF);
        EXPECT_EQ(r16(part(12) + 26), c.core ? 60u : 0u);
        EXPECT_EQ(r16(part(15) + 6), (x15 + c.d15) & 0xFFFF);
        EXPECT_EQ(r16(part(15) + 26), c.fifteen ? c.fifteen - 2 : 0u);
        EXPECT_EQ(r16(part(18) + 6), ((p18 >> 16) + c.dx18) & 0xFFFF);
        EXPECT_EQ(r16(part(18) + 8), ((p18 & 0xFFFF) + c.dy18) & 0xFFFF);
        EXPECT_EQ(r16(part(19) + 6), ((p19 >> 16) + c.dx19) & 0xFFFF);
        EXPECT_EQ(r16(part(19) + 8), ((p19 & 0xFFFF) + c.dy19) & 0xFFFF);
    }
}

// From the cycle end's arming (pod 16: delay 288, step 64; pod 17: delay 192) with the
// release countdown 2 on arrival: the frames of the step changes, the thirteen releases,
// the way back and the attack state that follows.
TEST(LargeObjectETail, OuterPodCycle) {
    arrange();
    enemy_player(0, 0x2000, 0x3000);   // not far enough for the aimed shots
    w16(task() + 50, 0);
    w16(head(432), 288);
    w16(head(434), 64);
    w16(head(436), 192);
    w16(head(438), 64);
    w8(head(440), 2);
    w8(head(442), 2);
    w16(head(464), 12);
    w16(head(466), 12);
    w16(head(468), 10);
    w16(head(470), 10);
    frame_number = 0;
    const uint32_t x16 = r16(part(16) + 6);
    const uint32_t at16 = r32(part(16) + 6) & 0xFFFF;
    int change16 = 0, change17 = 0, firing16 = 0, retracted16 = 0, state1 = 0;
    uint32_t last_step16 = 64, last_step17 = 64;
    for (int frame = 1; frame <= 460 && !state1; ++frame) {
        vxm_rig_w32(part(16) + 6, x16 << 16 | at16);   // the placement, as the main's body makes it
        const Frame f = tail();
        ASSERT_EQ(f.stop, 0) << frame;
        const uint32_t s16 = r16(head(434)), s17 = r16(head(438));
        if (s16 != last_step16 && !change16) change16 = frame;
        if (s17 != last_step17 && !change17) change17 = frame;
        if (s16 == 30 && !firing16) firing16 = frame;
        if ((s16 & 0x8000) && !retracted16) retracted16 = frame;
        if (r16(task() + 50) == 1) state1 = frame;
        last_step16 = s16;
        last_step17 = s17;
        if (s16 == 30) { EXPECT_EQ(r16(part(16) + 6), (x16 + vxm_test_e_pod_step(30)) & 0xFFFF) << frame; }
    }
    EXPECT_EQ(change16, 289);
    EXPECT_EQ(change17, 193);
    EXPECT_EQ(firing16, 321);
    // Thirteen releases of each pod, four frames apart, with the counts 12 down to 0; pod
    // 17's 96 frames earlier, mirrored.
    std::vector<Release> r16s, r17s;
    for (const Release& r : releases()) (((uint32_t)r.block[0] << 16 | r.block[1]) == (x16 << 16 | at16) ? r16s : r17s).push_back(r);
    ASSERT_EQ(r16s.size(), 13u);
    ASSERT_EQ(r17s.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const uint32_t index = (uint32_t)(10 - 2 * (i % 6));
        const uint32_t off = vxm_test_e_release_offset(index);
        const uint16_t speed = vxm_test_e_release_speed(index);
        const Release& a = r16s[(size_t)i];
        EXPECT_EQ(a.frame, 324 + 4 * i);
        EXPECT_EQ(a.d0 & 0xFFFF, 7u);
        EXPECT_EQ(a.d3, 0x8B000000u);
        EXPECT_EQ((uint32_t)a.block[2] << 16 | a.block[3], off);
        EXPECT_EQ(a.block[4], speed);
        EXPECT_EQ(a.block[5], (uint32_t)(12 - i));
        EXPECT_EQ(a.block[6], 0u);
        const Release& b = r17s[(size_t)i];
        EXPECT_EQ(b.frame, 324 - 96 + 4 * i);
        EXPECT_EQ(b.block[2], off >> 16);
        EXPECT_EQ(b.block[3], (0x10000 - (off & 0xFFFF)) & 0xFFFF);
        EXPECT_EQ(b.block[4], (speed & 0xFF00) | ((0x100 - (speed & 0xFF)) & 0xFF));
        EXPECT_EQ(b.block[5], (uint32_t)(12 - i));
        EXPECT_EQ(b.block[6], 1u);
    }
    // Retracted 61 frames after its last release; both parked: the arm's attack.
    EXPECT_EQ(retracted16, 324 + 48 + 61);
    EXPECT_EQ(state1, retracted16);
    EXPECT_EQ(r16(head(444)), 0u);
    EXPECT_EQ(r8(task() + 52), 0x40u);
}

TEST(LargeObjectETail, AfterTheLastReleaseStepTwentyEightAndThirtyThreeFrames) {
    arrange();
    w16(task() + 50, 0);
    w16(head(434), 30);
    w16(head(432), 1);
    w8(head(440), 0);
    w8(head(441), 6);
    w16(head(464), 0);
    w16(head(468), 0);
    ASSERT_EQ(tail().stop, 0);
    EXPECT_EQ(releases().size(), 1u);
    EXPECT_EQ(r16(head(434)), 28u);
    EXPECT_EQ(r16(head(432)), 32u);
    EXPECT_EQ(r16(head(464)), 12u);
    EXPECT_EQ(r16(head(468)), 10u);
    EXPECT_EQ(r8(head(441)), 4u);
    EXPECT_EQ(r8(head(440)), 4u);
    int change = 0;
    for (int frame = 1; frame <= 40 && !change; ++frame) {
        ASSERT_EQ(tail().stop, 0);
        if (r16(head(434)) != 28) change = frame;
    }
    EXPECT_EQ(change, 33);
}

TEST(LargeObjectETail, FiringPhaseWaitsWhileFrozenOrHeldAndAimsOnEveryFourthFrame) {
    struct Case {
        const char* what;
        uint16_t freeze, hold, frame;
        uint16_t x;                  // player 1's x
        bool shot, release;
    };
    const Case cases[] = {
        {"frozen", 1, 0, 0x0100, 0x2A00, false, false},
        {"held", 0, 1, 0x0100, 0x2A00, false, false},
        {"fc & 3 = 0, far enough", 0, 0, 0x0100, 0x29C0, true, true},
        {"just short", 0, 0, 0x0100, 0x29BF, false, true},
        {"fc & 3 = 1", 0, 0, 0x0101, 0x2A00, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        enemy_player(0, c.x, 0x3000);
        w16(task() + 50, 0);
        w16(head(434), 30);
        w16(head(438), 0xFFFE);
        w8(head(445), 1);
        w8(head(440), 0);
        w16(head(464), 5);
        w16(w_motion_freeze, c.freeze);
        w16(w_bullet_hold, c.hold);
        w16(w_frame_count, c.frame);
        w16(task() + 4, 0x1501);
        enemy_watch(kFire, task() + 4, 1);
        const uint32_t x = r16(part(16) + 6), y = r16(part(16) + 8);
        const Frame f = tail();
        ASSERT_EQ(f.stop, 0);
        const std::vector<VxmRigCall> shots = calls_of(f, kFire);
        ASSERT_EQ(shots.size(), c.shot ? 1u : 0u);
        EXPECT_EQ(releases().size(), c.release ? 1u : 0u);
        EXPECT_EQ(r16(part(16) + 6), (x + vxm_test_e_pod_step(30)) & 0xFFFF);   // moves all the same
        EXPECT_EQ(r16(task() + 4), 0x1501u);
        if (!c.shot) continue;
        const VxmRigCall& s = shots[0];
        EXPECT_EQ(s.d[0], 4u);
        EXPECT_EQ(s.d[2], ((x + 0x80) & 0xFFFF) << 16 | ((y + 0x1680) & 0xFFFF));
        EXPECT_EQ(s.d[3], 0u);
        EXPECT_EQ(s.ret, 0x035410u);
        const std::vector<VxmRigCall> aim = calls_of(f, kDirPoint);
        ASSERT_EQ(aim.size(), 1u);
        EXPECT_EQ(aim[0].d[0] & 0xFFFF, (x + 0x80) & 0xFFFF);
        EXPECT_EQ(aim[0].d[1] & 0xFFFF, (y + 0x1680) & 0xFFFF);
        EXPECT_EQ(aim[0].a[5], task());
        ASSERT_EQ(calls_of(f, kTab64b).size(), 1u);
        EXPECT_EQ(enemy_bullets().size(), 1u);
    }
}

// Pod 17's shot from y - 0x1680 aims at player 1 (task word +4 = 0 during the call); pod
// 16's at player 2 (+4 = 1). The word comes back after the shot.
TEST(LargeObjectETail, AimedShotsSetTheTargetWordForTheirCall) {
    for (int pod : {16, 17}) {
        SCOPED_TRACE(pod);
        arrange();
        enemy_player(0, 0x2A00, 0x3000);
        enemy_player(1, 0x2A00, 0x5000);
        w16(task() + 50, 0);
        w16(head(pod == 16 ? 434 : 438), 30);
        w8(head(pod == 16 ? 445 : 444), 1);
        w16(w_frame_count, 0x0104);
        w16(task() + 4, 0x1500);
        uint32_t seen = 0xFFFF;
        static uint32_t watched_task;
        watched_task = task();
        static uint32_t* out;
        out = &seen;
        vxm_rig_entry_listener = [](uint32_t entry) {
            if (entry == 0x059C58) *out = vxm_rig_r16(watched_task + 4);
        };
        const uint32_t x = r16(part(pod) + 6), y = r16(part(pod) + 8);
        const Frame f = tail();
        vxm_rig_entry_listener = nullptr;
        ASSERT_EQ(f.stop, 0);
        EXPECT_EQ(seen, pod == 16 ? 1u : 0u);
        const std::vector<VxmRigCall> shots = calls_of(f, kFire);
        ASSERT_EQ(shots.size(), 1u);
        const uint32_t ay = pod == 16 ? y + 0x1680 : y - 0x1680;
        EXPECT_EQ(shots[0].d[2], ((x + 0x80) & 0xFFFF) << 16 | (ay & 0xFFFF));
        EXPECT_EQ(r16(task() + 4), 0x1500u);
    }
}

TEST(LargeObjectETail, LifeTimersDestroyWithoutPointsAndWrecksFollow) {
    for (int pod : {16, 17, 18, 19}) {
        SCOPED_TRACE(pod);
        arrange();
        const uint32_t timer = pod == 16 ? 182 : pod == 17 ? 184 : pod == 18 ? 178 : 180;
        w16(head(timer), 1);
        w16(w_frame_count, 0x0101);   // & 5 = 1: no wreck in this frame
        const Frame f = tail();
        ASSERT_EQ(f.stop, 0);
        const std::vector<VxmRigCall> d = calls_of(f, kDestroy);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].d[0] & 0xFFFF, 0u);
        EXPECT_EQ(d[0].a[6], part(pod));
        EXPECT_EQ(calls_of(f, kScoreAward).size(), 0u);
        EXPECT_NE(r8(part(pod) + 1) & 0x80, 0u);
        EXPECT_EQ(r16(head(timer)), 0u);
        // From then on its explosion steps every frame.
        const Frame g = tail();
        EXPECT_EQ(calls_of(g, kDestroy).size(), 0u);
        bool stepped = false;
        for (const VxmRigCall& c : calls_of(g, kExplodeStep)) stepped |= c.a[6] == part(pod);
        EXPECT_TRUE(stepped);
    }
}

TEST(LargeObjectETail, DestroyedPodsThrowOffWrecksOnTwoFramesOfEight) {
    for (int pod : {16, 17}) {
        SCOPED_TRACE(pod);
        arrange();
        const uint32_t timer = pod == 16 ? 182 : 184;
        w16(head(timer), 0);
        w8(part(pod) + 1, 0x80);
        w16(part(pod) + 16, 100);
        w16(part(pod) + 28, 8);
        w8(head(pod == 16 ? 444 : 445), 1);
        std::vector<uint32_t> wreck_frames, offsets, indices;
        for (uint32_t fc = 0x0100; fc < 0x0110; ++fc) {
            w16(w_frame_count, fc);
            const Frame f = tail();
            ASSERT_EQ(f.stop, 0);
            const std::vector<VxmRigCall> w = calls_of(f, kWreck);
            if (w.empty()) continue;
            ASSERT_EQ(w.size(), 1u);
            wreck_frames.push_back(fc & 0xF);
            EXPECT_EQ(w[0].d[1], 0xFFFA0000u);
            EXPECT_EQ(w[0].d[4], 0u);
            EXPECT_EQ(w[0].a[0], w_spawn_params + 8);
            EXPECT_EQ(w[0].ret, pod == 16 ? 0x035362u : 0x035526u);
            EXPECT_EQ(r32(w_spawn_params), 0u);
            offsets.push_back(r32(w_spawn_params + 4));
            indices.push_back(r16(part(pod) + 28));
        }
        EXPECT_EQ(wreck_frames, (std::vector<uint32_t>{0, 2, 8, 10}));
        EXPECT_EQ(offsets, (std::vector<uint32_t>{vxm_test_e_wreck_offset(pod, 8), vxm_test_e_wreck_offset(pod, 4),
                                                  vxm_test_e_wreck_offset(pod, 0), vxm_test_e_wreck_offset(pod, 8)}));
        EXPECT_EQ(indices, (std::vector<uint32_t>{4, 0, 8, 4}));
        EXPECT_EQ(r8(head(pod == 16 ? 444 : 445)), 0u);   // the wreck step clears its parked flag
    }
}

// A pod lost in the pod phase leaves +4 at 0: the lone pod's burst waits for the next
// cycle end; with +4 set it runs.
TEST(LargeObjectETail, TheLonePodsBurstFollowsTheCycleEndsCount) {
    for (uint32_t lost : {0u, 1u}) {
        SCOPED_TRACE(lost);
        arrange();
        w16(task() + 50, 0);
        w16(head(184), 0);
        w8(part(17) + 1, 0x80);
        w16(head(4), lost);
        w16(head(434), 40);
        w16(head(432), 50);
        const Frame f = tail();
        ASSERT_EQ(f.stop, 0);
        const std::vector<VxmRigCall> b = calls_of(f, kLoneBurst);
        ASSERT_EQ(b.size(), lost);
        if (lost) { EXPECT_EQ(b[0].ret, 0x035390u); }
    }
}

TEST(LargeObjectETail, JointTest) {
    struct Case {
        const char* what;
        bool dead16, dead17;
        uint32_t parked, state, parked_after, one_lost_after;
    };
    const Case cases[] = {
        {"both parked", false, false, 0x0101, 1, 0, 0},
        {"one of two parked", false, false, 0x0100, 0, 0x0100, 0},
        {"16 destroyed, 17 parked", true, false, 0x0001, 1, 0, 1},
        {"17 destroyed, 16 parked", false, true, 0x0100, 1, 0, 1},
        {"17 destroyed, 16 out", false, true, 0x0000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        w16(task() + 50, 0);
        w16(head(434), c.parked & 0x100 ? 0xFFFE : 40);
        w16(head(438), c.parked & 1 ? 0xFFFE : 40);
        w16(head(444), c.parked);
        w8(task() + 52, 0x11);
        if (c.dead16) { w8(part(16) + 1, 0x80); w16(head(182), 0); }
        if (c.dead17) { w8(part(17) + 1, 0x80); w16(head(184), 0); }
        w16(w_frame_count, 0x0101);
        ASSERT_EQ(tail().stop, 0);
        EXPECT_EQ(r16(task() + 50), c.state);
        EXPECT_EQ(r16(head(444)), c.parked_after);
        EXPECT_EQ(r8(head(446)), c.one_lost_after);
        EXPECT_EQ(r8(task() + 52), c.state && c.parked ? 0x40u : 0x11u);
    }
}

TEST(LargeObjectETail, AFullTaskGroupLosesTheReleaseButTheCountsStep) {
    arrange();
    enemy_fill_task_group7(kSlot, 0x42);
    w16(task() + 50, 0);
    w16(head(434), 30);
    w8(head(440), 0);
    w16(head(464), 7);
    w16(head(468), 4);
    const Frame f = tail();
    ASSERT_EQ(f.stop, 0);
    EXPECT_EQ(calls_of(f, kTaskStart).size(), 1u);
    EXPECT_TRUE(enemy_tasks(7, 54, kSlot).size() == 47u);   // the group stays as it was
    EXPECT_EQ(r16(head(464)), 6u);
    EXPECT_EQ(r16(head(468)), 2u);
    EXPECT_EQ(r8(head(440)), 3u);
}

// Pods 18 and 19 hit to death score their 2000 points, count in none of E's tallies and
// get their timer cleared.
TEST(LargeObjectETail, PodsEighteenAndNineteenDieOnHitsAndCountNothing) {
    arrange();
    enemy_hit(part(18), 0x10, 0x200);
    const Frame f = tail();
    ASSERT_EQ(f.stop, 0);
    EXPECT_NE(r8(part(18) + 1) & 0x80, 0u);
    EXPECT_EQ(r16(head(178)), 0u);
    const std::vector<VxmRigCall> s = calls_of(f, kScoreAward);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].d[0], 0x2000u);   // D7's class: no count in E's tallies
    EXPECT_EQ(r8(head(11)), 0u);
    EXPECT_EQ(r8(head(10)), 0u);
}

// A quiet frame: no recoil, the four pods alive without hits, pods 16 and 17 parked in
// attack state 1. By hand: MOVE.W 12, BEQ 10, three JSR 20 + LEA 8, MOVE.W 12, BEQ 10,
// JSR 20; pods 16 and 17 each LEA 8, two MOVE.L 24, TST.W 12, BNE 10, SUBQ.W 16, BNE 10,
// BSR 18, BTST 16, BEQ 10, TST.W 12, BEQ 8, TST.W 12, BMI 10, JSR 20; the joint test TST.W
// 12, BEQ 10; pods 18 and 19 each LEA 8, two MOVE.L 24, TST.W 12, BNE 10, SUBQ.W 16, BNE
// 10, BSR 18, BTST 16, BNE 8, JSR 20, BRA 10; LEA 8, JSR 20, LEA 8, JMP 12.
TEST(LargeObjectETail, QuietFrameCycles) {
    arrange();
    w16(w_frame_count, 0x0102);
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    CPU.a[4] = kBlock;
    CPU.a[5] = task();
    CPU.a[6] = part(12);
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call_fn(vxm_e_frame_tail_run), 0);
    const uint64_t own = CPU.cycles - t0 - vxm_rig_entry_cycles(kAddObj) - vxm_rig_entry_cycles(kHits);
    const uint64_t pod1617 = 8 + 24 + 12 + 10 + 16 + 10 + 18 + 16 + 10 + 12 + 8 + 12 + 10 + 20;
    const uint64_t pod1819 = 8 + 24 + 12 + 10 + 16 + 10 + 18 + 16 + 8 + 20 + 10;
    EXPECT_EQ(own, 22 + 3 * 28 + 22 + 20 + 2 * pod1617 + 22 + 2 * pod1819 + 8 + 20 + 8 + 12);
    EXPECT_EQ(vxm_rig_entry_calls(kHits), 4);
}
