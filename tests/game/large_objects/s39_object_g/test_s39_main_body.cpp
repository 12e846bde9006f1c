// Large object G's body, whole frames through the generic object task: the counted frame
// and the parts made hittable, the sprite code, the part pass in its order with its
// extras, the phase control, the linkage of the parts along part 0's history, the hits,
// the colours and the vitality, the time limit, the defeat frame, the end sequence by its
// countdown, the completion and the destroyed frames to the end of the task.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kMain = 0x03AF0E, kBodyEnd = 0x03B790;
constexpr uint32_t kAddObjA = 0x05A8FA, kAddRegsA = 0x05A91A, kKillAward = 0x044010, kMarkPoolA = 0x05A78C,
                   kSpawnStep = 0x016718, kEndTasks = 0x02E798, kTileClear = 0x05750A, kFade20 = 0x048DFA,
                   kPartsClear = 0x053BD2, kExplodeStep = 0x053D28, kDefeatFlags = 0x01FDB8,
                   kGaugeHide = 0x01FD82, kScrollAdd = 0x057A2E;
constexpr uint32_t kJitter = 0x03C4DA, kThrower = 0x03C540, kBlowUps = 0x03CD0A, kFinalBurst = 0x03C610;
constexpr uint32_t kHatch = 0x03BD9C, kScissor = 0x03C23C, kSlider = 0x03BF0A, kVolley = 0x03BB5A,
                   kArm = 0x03BBE8, kSideGun = 0x03BC52, kTurret = 0x03C310, kTurretGun = 0x03D552;
constexpr uint32_t kHittable[11] = {7, 10, 11, 12, 13, 16, 17, 18, 19, 24, 25};

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(uint32_t k) { return enemy_part(kSlot, (int)k); }
uint32_t slot_at(uint32_t s) {
    static const uint32_t parts[6] = {1, 2, 3, 4, 14, 15};
    return part(parts[s / 3]) + 20 + 4 * (s % 3);
}
uint32_t plus(uint32_t pos, int dx, int dy) {
    return (uint32_t)(uint16_t)((pos >> 16) + dx) << 16 | (uint16_t)(pos + dy);
}

// G in its fight in slot 9 (pool a), player 1 at (0x3000, 0x3000), its first body frame
// run unfrozen (the parts hittable); the end sequence's thrown objects are recording fakes.
void arrange() {
    enemy_begin();
    enemy_fake_objtab_type_claiming(VXM_TEST_TYPE93);
    enemy_explosion_scripts({0x7FFF, 0x7777, 0x8000});
    enemy_player(0, 0x3000, 0x3000);
    enemy_large_g(kSlot);
    vxm_rig_w16(w_frame_count, 1);
    (void)enemy_pass(kSlot);
}
EnemyPass frame(uint16_t frame_count) {
    vxm_rig_w16(w_frame_count, frame_count);
    return enemy_pass(kSlot);
}

// The calls the body made itself: those that pushed a return into its code (a routine
// that a callee entered by its closing jump shows the same return again: left out).
std::vector<VxmRigCall> own_calls(const EnemyPass& p) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : p.calls)
        if (c.ret >= 0x03AF16 && c.ret < kBodyEnd && (out.empty() || out.back().ret != c.ret)) out.push_back(c);
    return out;
}
std::vector<VxmRigCall> own_calls(const EnemyPass& p, uint32_t address) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : own_calls(p))
        if (c.address == address) out.push_back(c);
    return out;
}

}  // namespace

TEST(LargeObjectGBody, FirstCountedFrameMakesTheElevenPartsHittable) {
    arrange();
    // arrange's frame was the first counted one.
    EXPECT_EQ(r16(task() + 26), 1u);
    for (uint32_t k : kHittable) EXPECT_EQ(r8(part(k)), 0xE1u) << k;
    EXPECT_EQ(r8(part(1)), 0x80u);
    // Later frames OR nothing in; frozen frames are not counted.
    vxm_rig_w8(part(7), 0x80);
    ASSERT_EQ(frame(2).stop, 0);
    EXPECT_EQ(r16(task() + 26), 2u);
    EXPECT_EQ(r8(part(7)), 0x80u);
    enemy_motion_freeze(1);
    ASSERT_EQ(frame(3).stop, 0);
    EXPECT_EQ(r16(task() + 26), 2u);
}

TEST(LargeObjectGBody, FrozenStartMakesThePartsHittableInTheFirstUnfrozenFrame) {
    enemy_begin();
    enemy_player(0, 0x3000, 0x3000);
    enemy_large_g(kSlot);
    enemy_motion_freeze(1);
    ASSERT_EQ(frame(1).stop, 0);
    EXPECT_EQ(r16(task() + 26), 0u);
    EXPECT_EQ(r8(part(17)), 0x80u);
    enemy_motion_freeze(0);
    ASSERT_EQ(frame(2).stop, 0);
    EXPECT_EQ(r16(task() + 26), 1u);
    EXPECT_EQ(r8(part(17)), 0xE1u);
}

TEST(LargeObjectGBody, SpriteCodeStepsOnOddFramesAndNeverShowsTheEighth) {
    struct Case {
        uint16_t code, frame, want;
    };
    const Case cases[] = {{0x6ECF, 3, 0x6ED1}, {0x6ECF, 4, 0x6ECF}, {0x6EDB, 5, 0x6ECF}, {0x6ED9, 7, 0x6EDB}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        arrange();
        vxm_rig_w16(task() + 44, c.code);
        ASSERT_EQ(frame(c.frame).stop, 0);
        EXPECT_EQ(r16(task() + 44), c.want);
    }
}

TEST(LargeObjectGBody, PartPassDrawsAndRunsTheEmittersInItsOrder) {
    arrange();
    const EnemyPass p = frame(3);
    ASSERT_EQ(p.stop, 0);
    struct Want {
        uint32_t address, part, ret;
        int d6;
    };
    const std::vector<Want> want = {
        {kAddObjA, 1, 0x03B630, -1},  {kAddObjA, 2, 0x03B63A, -1},   {kAddObjA, 3, 0x03B644, -1},
        {kAddObjA, 4, 0x03B64E, -1},  {kAddObjA, 5, 0x03B658, -1},   {kAddObjA, 6, 0x03B662, -1},
        {kHatch, 7, 0x03B66A, -1},    {kAddObjA, 8, 0x03B674, -1},   {kAddObjA, 9, 0x03B67E, -1},
        {kAddObjA, 10, 0x03B688, -1}, {kAddRegsA, 10, 0x03B6A8, -1}, {kAddObjA, 11, 0x03B6B2, -1},
        {kAddRegsA, 11, 0x03B6D2, -1}, {kScissor, 12, 0x03B6DA, -1}, {kScissor, 13, 0x03B6E2, -1},
        {kAddObjA, 14, 0x03B6EC, -1}, {kAddObjA, 15, 0x03B6F6, -1},  {kSlider, 16, 0x03B6FE, -1},
        {kVolley, 17, 0x03B706, -1},  {kArm, 18, 0x03B710, 2},       {kArm, 19, 0x03B71A, 1},
        {kSideGun, 22, 0x03B722, -1}, {kSideGun, 23, 0x03B72A, -1},  {kTurret, 24, 0x03B732, -1},
        {kAddRegsA, 24, 0x03B752, -1}, {kTurret, 25, 0x03B75A, -1},  {kAddRegsA, 25, 0x03B77A, -1},
        {kTurretGun, 26, 0x03B784, 2}, {kTurretGun, 27, 0x03B78E, 1},
    };
    std::vector<VxmRigCall> pass;
    for (const VxmRigCall& c : own_calls(p))
        if (c.ret >= 0x03B606) pass.push_back(c);
    ASSERT_EQ(pass.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pass[i].address, want[i].address);
        EXPECT_EQ(pass[i].a[6], part(want[i].part));
        EXPECT_EQ(pass[i].ret, want[i].ret);
        if (want[i].d6 >= 0) { EXPECT_EQ(pass[i].d[6], (uint32_t)want[i].d6); }
    }
    // The extras: two of the sprite code by parts 10 and 11, code 0x6E7D by the turrets.
    struct Extra {
        size_t call;
        uint16_t attr, code, dx, dy, size;
        uint32_t part;
    };
    const uint16_t code = (uint16_t)r16(task() + 44);
    const Extra extras[] = {{10, 0x2420, code, 0xF600, 0x1400, 0x0102, 10},
                            {12, 0x2424, code, 0xF600, 0xE400, 0x0102, 11},
                            {24, (uint16_t)r16(part(24) + 2), 0x6E7D, 0x0C00, 0x1C00, 0x0201, 24},
                            {26, (uint16_t)r16(part(25) + 2), 0x6E7D, 0x0C00, 0xE000, 0x0201, 25}};
    for (const Extra& e : extras) {
        SCOPED_TRACE(e.part);
        const VxmRigCall& c = pass[e.call];
        EXPECT_EQ(c.d[1] & 0xFFFF, e.attr);
        EXPECT_EQ(c.d[2] & 0xFFFF, e.code);
        EXPECT_EQ(c.d[3] & 0xFFFF, (uint16_t)(r16(part(e.part) + 6) + e.dx));
        EXPECT_EQ(c.d[4] & 0xFFFF, (uint16_t)(r16(part(e.part) + 8) + e.dy));
        EXPECT_EQ(c.d[5] & 0xFFFF, e.size);
    }
    // Part 0 is not drawn.
    for (const VxmRigCall& c : pass) EXPECT_NE(c.a[6], part(0));
}

// ---- phases ---------------------------------------------------------------------------

TEST(LargeObjectGBody, PauseRunningOutPicksTheNextPhaseAndCallsIt) {
    struct Case {
        uint8_t offset;
        uint16_t last_third;
        uint8_t next;
    };
    const Case cases[] = {{0, 0, 4}, {4, 0, 8}, {8, 0, 12}, {12, 0, 0}, {4, 1, 16}, {16, 1, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset * 10 + c.last_third);
        arrange();
        const uint32_t p0 = part(0);
        vxm_rig_w16(p0 + 28, 1);
        vxm_rig_w8(p0 + 2, c.offset);
        vxm_rig_w8(p0 + 3, 0x44);
        vxm_rig_w16(p0 + 14, c.last_third);
        const EnemyPass p = frame(2);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r8(p0 + 2), c.next);
        EXPECT_EQ(r8(p0 + 3), c.next);
        EXPECT_EQ(r16(p0 + 28), 0u);
        const uint32_t entry = 0x03B5F2 + c.next;
        EXPECT_EQ(enemy_returns(p, entry), std::vector<uint32_t>{0x03B5F0});
    }
}

TEST(LargeObjectGBody, PhaseChosenUnderFreezeStartsAFrameLaterAndARunningOneIsCalledEachFrame) {
    arrange();
    const uint32_t p0 = part(0);
    vxm_rig_w16(p0 + 28, 1);
    vxm_rig_w8(p0 + 2, 0);
    enemy_motion_freeze(1);
    EnemyPass p = frame(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r8(p0 + 3), 4u);
    EXPECT_EQ(r16(p0 + 28), 0u);
    EXPECT_EQ(enemy_calls(p, 0x03B5F6).size(), 0u);
    enemy_motion_freeze(0);
    p = frame(3);
    EXPECT_EQ(enemy_returns(p, 0x03B5F6), std::vector<uint32_t>{0x03B5F0});
    EXPECT_EQ(r16(p0 + 28), 0u);
    p = frame(4);
    EXPECT_EQ(enemy_calls(p, 0x03B5F6).size(), 1u);
    // A pause still running: no phase.
    vxm_rig_w16(p0 + 28, 7);
    p = frame(5);
    EXPECT_EQ(r16(p0 + 28), 6u);
    for (uint32_t e = 0x03B5F2; e <= 0x03B602; e += 4) EXPECT_EQ(enemy_calls(p, e).size(), 0u) << e;
}

TEST(LargeObjectGBody, LastThirdCutsThePhaseShortFromExactlyAThirdOfTheVitality) {
    for (uint32_t vitality : {0x1AD55u, 0x1AD56u}) {
        SCOPED_TRACE(vitality);
        arrange();
        const uint32_t p0 = part(0);
        vxm_rig_w32(task() + 22, vitality);
        vxm_rig_w16(p0 + 28, 5);
        vxm_rig_w16(p0 + 24, 300);
        ASSERT_EQ(frame(2).stop, 0);
        const bool cut = vitality == 0x1AD55;
        EXPECT_EQ(r16(p0 + 24), cut ? 2u : 300u);
        EXPECT_EQ(r16(p0 + 14), cut ? 1u : 0u);
        EXPECT_EQ(r16(p0 + 28), 4u);
    }
}

TEST(LargeObjectGBody, OffsetPastTheTableStopsAsUntracedCode) {
    arrange();
    vxm_rig_w16(part(0) + 28, 1);
    vxm_rig_w8(part(0) + 2, 16);
    vxm_untraced_target = 0;
    const EnemyPass p = frame(2);
    EXPECT_EQ(p.stop, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x03B606u);
    EXPECT_EQ(r8(part(0) + 3), 20u);
}

// ---- linkage ---------------------------------------------------------------------------

namespace {

// The parts' positions at the scheduled spawns' call, right after the linkage.
std::vector<uint32_t> linked(const EnemyPass& p) {
    std::vector<uint32_t> pos;
    for (uint32_t k = 0; k < 28; ++k)
        pos.push_back((uint32_t)p.watched[16 * k + 3] << 16 | p.watched[16 * k + 4]);
    return pos;
}
void all_slots(uint32_t pos) {
    for (uint32_t s = 0; s < 18; ++s) vxm_rig_w32(slot_at(s), pos);
}

}  // namespace

TEST(LargeObjectGBody, LinkagePullsEveryPartIntoItsBoxOnBothSides) {
    // Every slot far to one side of part 0: each part ends on its box's corner, worked row
    // by row from the anchors the earlier rows placed.
    struct Place {
        uint32_t part;
        int dx, dy;
    };
    const std::vector<Place> far_plus = {
        {24, 0x100, 0x100}, {25, 0x100, 0x100}, {7, 0x400, 0},     {22, 0x100, 0x180}, {23, 0x100, 0x180},
        {18, 0x180, 0x100}, {19, 0x180, 0x100}, {20, 0x180, 0x100}, {21, 0x180, 0x100}, {10, 0x400, 0x280},
        {11, 0x400, 0x280}, {8, 0x400, 0x280},  {9, 0x400, 0x280},  {12, 0x400, 0x100}, {13, 0x400, 0x100},
        {5, 0x800, 0x2C0},  {6, 0x800, 0},      {1, 0x800, 0x2C0},  {2, 0x800, 0},      {3, 0xB00, 0x300},
        {4, 0xB00, 0x40},   {14, 0, 0},         {15, 0, 0},         {16, 0, 0},         {17, 0, 0}};
    const std::vector<Place> far_minus = {
        {24, -0x100, -0x100}, {25, -0x100, -0x100}, {7, -0x40, 0},       {22, -0x100, -0x180},
        {23, -0x100, -0x180}, {18, -0x180, -0x100}, {19, -0x180, -0x100}, {20, -0x180, -0x100},
        {21, -0x180, -0x100}, {10, -0x280, -0x280}, {11, -0x280, -0x280}, {8, -0x280, -0x280},
        {9, -0x280, -0x280},  {12, -0x180, -0x100}, {13, -0x180, -0x100}, {5, -0x180, 0},
        {6, -0x180, -0x2C0},  {1, -0x180, 0},       {2, -0x180, -0x2C0},  {3, -0x200, -0x40},
        {4, -0x200, -0x300},  {14, 0, 0},           {15, 0, 0},           {16, 0, 0},
        {17, 0, 0}};
    for (int side : {1, -1}) {
        SCOPED_TRACE(side);
        arrange();
        enemy_motion_freeze(1);
        const uint32_t p0 = r32(part(0) + 6);
        all_slots(plus(p0, side * 0x1000, side * 0x1000));
        enemy_watch(kSpawnStep, part(0), 28 * 16);
        const EnemyPass p = frame(2);
        ASSERT_EQ(p.stop, 0);
        const std::vector<uint32_t> pos = linked(p);
        EXPECT_EQ(pos[0], p0);
        for (const Place& w : side > 0 ? far_plus : far_minus)
            EXPECT_EQ(pos[w.part], plus(p0, w.dx, w.dy)) << w.part;
        // The history moved one slot on, part 0's position in front.
        EXPECT_EQ(r32(slot_at(0)), p0);
        for (uint32_t s = 1; s < 18; ++s) EXPECT_EQ(r32(slot_at(s)), plus(p0, side * 0x1000, side * 0x1000)) << s;
    }
}

TEST(LargeObjectGBody, LinkageTakesTheOtherSideFrom0x8000AwayAndClosesUpAfterEightFramesAtRest) {
    arrange();
    enemy_motion_freeze(1);
    const uint32_t p0 = r32(part(0) + 6);
    // 0x8000 to the right counts as the far left: part 24 on its box's left and top edges.
    all_slots(plus(p0, 0x8000, 0x8000));
    enemy_watch(kSpawnStep, part(0), 28 * 16);
    EnemyPass p = frame(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(linked(p)[24], plus(p0, -0x100, -0x100));
    // A part inside its box keeps its delayed place: seven more frames leave slot 7 old.
    all_slots(plus(p0, 0x20, -0x10));
    for (uint16_t f = 3; f < 10; ++f) ASSERT_EQ(frame(f).stop, 0);
    EXPECT_EQ(r32(slot_at(6)), p0);
    EXPECT_EQ(r32(slot_at(7)), plus(p0, 0x20, -0x10));
    p = frame(10);
    EXPECT_EQ(linked(p)[3], plus(p0, 0x20, -0x10));
    // After eight frames at rest every slot read is part 0: the chain has closed up.
    p = frame(11);
    const std::vector<uint32_t> pos = linked(p);
    for (uint32_t k = 1; k <= 25; ++k) EXPECT_EQ(pos[k], p0) << k;
}

TEST(LargeObjectGBody, HistoryFollowsTheViewBeforeItIsRead) {
    arrange();
    enemy_motion_freeze(1);
    const uint32_t before = r32(part(0) + 6);
    all_slots(plus(before, 0, 0x20));
    enemy_view(0, 0x10);
    enemy_watch(kSpawnStep, part(0), 28 * 16);
    const EnemyPass p = frame(2);
    ASSERT_EQ(p.stop, 0);
    const uint32_t p0 = plus(before, 0, -0x10);   // the task's own correction of part 0
    const std::vector<uint32_t> pos = linked(p);
    EXPECT_EQ(pos[0], p0);
    EXPECT_EQ(pos[24], plus(before, 0, 0x10));
    EXPECT_EQ(pos[7], p0);                        // row 3 keeps part 7 on part 0's y
    EXPECT_EQ(r32(slot_at(0)), p0);
    EXPECT_EQ(r32(slot_at(1)), plus(before, 0, 0x10));
    EXPECT_EQ(r32(slot_at(17)), plus(before, 0, 0x10));
}

// ---- hits, colours and vitality --------------------------------------------------------

namespace {

struct Colours {
    uint32_t body, guns, turret_guns;
};
Colours colours() { return {r8(part(1) + 2), r8(part(20) + 2), r8(part(26) + 2)}; }

}  // namespace

TEST(LargeObjectGBody, DamageIsTheWorstSingleLossAndBooksTheMarks) {
    struct Case {
        uint32_t part_a, points_a, part_b, points_b, bits;
        uint32_t loss;
    };
    const Case cases[] = {
        {12, 0x7FFC, 13, 0x7FFA, 0x10, 5},   // two parts hit: the worse counts, once
        {12, 0x7FFC, 10, 0x9000, 0x08, 3},   // 0x9000 is no loss: the least word is unsigned
        {17, 0x7FFF, 25, 0x7FFF, 0x10, 0},   // a mark without a loss
        {24, 0x7FF0, 24, 0x7FF0, 0x04, 15},  // bit 2 alone is a hit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        arrange();
        vxm_rig_w8(part(c.part_a), r8(part(c.part_a)) | c.bits);
        vxm_rig_w16(part(c.part_a) + 24, c.points_a);
        vxm_rig_w16(part(c.part_b) + 24, c.points_b);
        const uint32_t p2 = r8(part(0) + 2);
        const EnemyPass p = frame(2);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r32(task() + 22), 0x00050800u - c.loss);
        EXPECT_EQ(r32(w_gauge_value), 0x00050800u - c.loss);
        const auto award = own_calls(p, kKillAward);
        ASSERT_EQ(award.size(), 1u);
        EXPECT_EQ(award[0].d[1] & 0xFFFF, c.bits);
        EXPECT_EQ(award[0].a[6], part(0));
        for (uint32_t k : kHittable) {
            EXPECT_EQ(r16(part(k) + 24), 0x7FFFu) << k;
            EXPECT_EQ(r8(part(k)) & 0x1C, 0u) << k;
        }
        const Colours col = colours();
        EXPECT_EQ(col.body, 0x12u);
        EXPECT_EQ(col.guns, 0x12u);
        EXPECT_EQ(col.turret_guns, 0x12u);
        EXPECT_EQ(r8(part(0) + 2), p2);
    }
}

TEST(LargeObjectGBody, HitFramesAlternateTheColoursAndLowVitalityBlinks) {
    arrange();
    // A hit after a normal frame shows 0x12, the next hit frame the base colours again.
    enemy_hit(part(16), 0x10, 1);
    ASSERT_EQ(frame(2).stop, 0);
    EXPECT_EQ(colours().body, 0x12u);
    enemy_hit(part(16), 0x10, 1);
    ASSERT_EQ(frame(3).stop, 0);
    EXPECT_EQ(colours().body, 0x23u);
    EXPECT_EQ(colours().guns, 0x29u);
    EXPECT_EQ(colours().turret_guns, 0x26u);
    // Below 0xA100 frames with bits 1-3 of the count clear blink to 0; a hit after a blink
    // shows 0x12; 0xA100 itself does not blink.
    vxm_rig_w32(task() + 22, 0xA0FF);
    ASSERT_EQ(frame(16).stop, 0);
    EXPECT_EQ(colours().body, 0u);
    EXPECT_EQ(colours().turret_guns, 0u);
    enemy_hit(part(16), 0x10, 1);
    ASSERT_EQ(frame(17).stop, 0);
    EXPECT_EQ(colours().body, 0x12u);
    EXPECT_EQ(colours().guns, 0x12u);
    ASSERT_EQ(frame(33).stop, 0);
    EXPECT_EQ(colours().body, 0u);     // 33 & 14 = 0
    ASSERT_EQ(frame(34).stop, 0);
    EXPECT_EQ(colours().body, 0x23u);
    vxm_rig_w32(task() + 22, 0xA100);
    ASSERT_EQ(frame(48).stop, 0);
    EXPECT_EQ(colours().body, 0x23u);
}

TEST(LargeObjectGBody, VitalityAtZeroFightsOnAndBelowZeroNeedsSomeoneToBeatIt) {
    // Exactly 0: no defeat.
    arrange();
    vxm_rig_w32(task() + 22, 5);
    enemy_hit(part(18), 0x10, 5);
    ASSERT_EQ(frame(2).stop, 0);
    EXPECT_EQ(r32(task() + 22), 0u);
    EXPECT_EQ(r8(w_event_flags) & 0xC0, 0u);
    // Negative with nobody present: back to 30, the gauge keeps the negative value, and
    // the body's colour byte is the award bits' D0 (0) in that frame.
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_w32(task() + 22, 2);
    enemy_hit(part(18), 0x10, 5);
    const EnemyPass p = frame(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r32(task() + 22), 30u);
    EXPECT_EQ(r32(w_gauge_value), 0xFFFFFFFDu);
    EXPECT_EQ(r8(w_event_flags) & 0xC0, 0u);
    EXPECT_EQ(colours().body, 0u);
    EXPECT_EQ(colours().guns, 0x12u);
    EXPECT_FALSE(p.staging_a.empty());
}

TEST(LargeObjectGBody, DefeatByDamageAwardsTheBonusAndDrawsNothing) {
    arrange();
    vxm_rig_w32(task() + 22, 2);
    vxm_rig_w32(w_bonus_amount, 0);
    enemy_hit(part(24), 0x10, 5);
    const EnemyPass p = frame(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r32(w_bonus_amount), 0x80000u);
    EXPECT_EQ(r32(w_gauge_value), 0xFFFFFFFDu);
    EXPECT_EQ(r8(w_event_flags) & 0xC0, 0xC0u);
    for (uint32_t k : kHittable) EXPECT_EQ(r8(part(k)), 0x80u) << k;
    EXPECT_EQ(own_calls(p, kMarkPoolA).size(), 1u);
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_TRUE(p.staging_b.empty());
    for (uint32_t e : {kHatch, kScissor, kSlider, kVolley, kArm, kSideGun, kTurret, kTurretGun, kSpawnStep})
        EXPECT_EQ(enemy_calls(p, e).size(), 0u) << e;
}

TEST(LargeObjectGBody, TimeLimitWaitsForAPlayerAndThenEndsTheFightWithoutAward) {
    // 17820 with nobody present: 180 frames back.
    arrange();
    enemy_player_absent(0);
    enemy_motion_freeze(1);
    vxm_rig_w16(task() + 26, 17820);
    ASSERT_EQ(frame(2).stop, 0);
    EXPECT_EQ(r16(task() + 26), 17640u);
    // With a player present it stays, and at 18000 G is defeated with the gauge hidden.
    arrange();
    enemy_motion_freeze(1);
    vxm_rig_w16(task() + 26, 17820);
    ASSERT_EQ(frame(2).stop, 0);
    EXPECT_EQ(r16(task() + 26), 17820u);
    vxm_rig_w16(task() + 26, 18000);
    vxm_rig_w32(w_bonus_amount, 0x1234);
    const EnemyPass p = frame(3);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_calls(p, kGaugeHide).size(), 1u);
    EXPECT_EQ(r32(task() + 22), 0xFFFFFFFFu);
    EXPECT_EQ(r32(w_gauge_value), 0xFFFFFFFFu);
    EXPECT_EQ(r32(w_bonus_amount), 0u);
    EXPECT_EQ(r8(w_event_flags) & 0xC0, 0xC0u);
    EXPECT_EQ(r8(part(17)), 0x80u);
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_EQ(own_calls(p, kKillAward).size(), 0u);
}

// ---- end sequence ----------------------------------------------------------------------

TEST(LargeObjectGBody, EndSequenceByItsCountdownThenTheCompletionAndTheDestroyedFrames) {
    arrange();
    const uint32_t t = task();
    // A pool-A cell of someone else, and a running phase.
    const uint32_t other = w_part_pool_a + 60 * 32;
    vxm_rig_w16(other, 0x8000);
    vxm_rig_w16(part(0) + 28, 0);
    vxm_rig_w32(t + 22, 2);
    enemy_hit(part(24), 0x10, 5);
    ASSERT_EQ(frame(2).stop, 0);
    ASSERT_EQ(r8(w_event_flags) & 0xC0, 0xC0u);
    const uint32_t layer2 = w_scroll_frac + 10;
    const uint16_t y0 = (uint16_t)r16(layer2);
    int frames = 1;
    uint16_t f = 3;
    while (r16(t + 28) > 1) {
        SCOPED_TRACE(r16(t + 28));
        const uint32_t count = r16(t + 28) - 1;   // this frame's count
        const EnemyPass p = frame(f++);
        ++frames;
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(r16(t + 28), count);
        EXPECT_EQ(enemy_returns(p, kJitter), std::vector<uint32_t>{0x03AF62});
        const auto throws = enemy_calls(p, kThrower);
        if (count >= 40) {
            ASSERT_EQ(throws.size(), 3u);
            const uint32_t d1[3] = {0, 6, 11}, d4[3] = {0xFFFFFF00, 0x04001000, 0x03FFF000},
                           ret[3] = {0x03AF80, 0x03AF8C, 0x03AF98};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(throws[i].d[1], d1[i]);
                EXPECT_EQ(throws[i].d[4], d4[i]);
                EXPECT_EQ(throws[i].ret, ret[i]);
            }
        } else {
            EXPECT_EQ(throws.size(), 0u);
        }
        const auto blowups = enemy_calls(p, kBlowUps);
        ASSERT_EQ(blowups.size(), 1u);
        EXPECT_EQ(blowups[0].d[2] & 0xFFFF, count);
        EXPECT_EQ(blowups[0].ret, 0x03AFCCu);
        // The flashes: 2 frames from 32, 2 from 25 (part 6's blow-up: the image's word +26),
        // 18 from 18, layer 2 moved down while they last.
        const bool lit = (count <= 32 && count > 30) || (count <= 25 && count > 23) || (count <= 18 && count > 0);
        EXPECT_EQ(r16(w_flash_count) != 0, lit);
        EXPECT_EQ((uint16_t)r16(layer2), (uint16_t)(lit ? y0 + 0x3C00 : y0));
        EXPECT_EQ(colours().body, lit ? 0x3Fu : 0x23u);
        EXPECT_EQ(colours().turret_guns, lit ? 0x3Fu : 0x26u);
        // The tail runs on: drawing and emitters, no phase (the pause from 0xFFFF down).
        EXPECT_EQ(enemy_calls(p, kTurretGun).size(), 2u);
        EXPECT_EQ(enemy_calls(p, 0x03B5F2).size(), 0u);
        if (count == 199) { EXPECT_EQ(r16(part(0) + 28), 0xFFFFu); }
    }
    EXPECT_EQ(frames, 200);
    // The completion.
    const EnemyPass c = frame(f++);
    ++frames;
    ASSERT_EQ(c.stop, 0);
    EXPECT_EQ(r16(layer2), y0);
    EXPECT_EQ(r16(w_flash_count), 0u);
    EXPECT_EQ(enemy_calls(c, kScrollAdd).size(), 1u);   // the flash's own end, once
    EXPECT_EQ(enemy_calls(c, kThrower).size(), 0u);
    EXPECT_EQ(enemy_calls(c, kBlowUps).size(), 0u);
    EXPECT_EQ(own_calls(c, kEndTasks).size(), 1u);
    EXPECT_EQ(r16(other), 0u);
    EXPECT_NE(r16(enemy_record(kSlot)), 0u);
    for (uint32_t r = 0; r < 30; ++r) {
        for (uint32_t col = 0; col < 40; ++col) ASSERT_EQ(r32(0x705EA0 + 256 * r - 4 * col), 0u) << r << " " << col;
        EXPECT_EQ(r32(0x705E00 + 256 * r), 0x40000009u) << r;
    }
    EXPECT_EQ(enemy_returns(c, kFinalBurst), std::vector<uint32_t>{0x03B012});
    EXPECT_EQ(own_calls(c, kFade20).size(), 1u);
    EXPECT_EQ(r16(t + 28), 120u);
    EXPECT_EQ(enemy_calls(c, kPartsClear).size(), 1u);
    EXPECT_EQ(r8(t + 4), 0u);
    for (uint32_t k = 1; k < 28; ++k) EXPECT_EQ(r8(part(k)), 1u) << k;
    EXPECT_EQ(r8(part(0) + 1) & 0x80, 0x80u);
    EXPECT_EQ(enemy_calls(c, kTurretGun).size(), 0u);
    // 121 destroyed frames, the defeat flags in the last, and the task is gone.
    int destroyed = 0;
    while (r16(enemy_record(kSlot)) != 0 && destroyed < 200) {
        const EnemyPass p = frame(f++);
        ++frames;
        ++destroyed;
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(own_calls(p, kExplodeStep).size(), 1u);
        EXPECT_EQ(own_calls(p, kDefeatFlags).size(), r16(enemy_record(kSlot)) == 0 ? 1u : 0u);
    }
    EXPECT_EQ(destroyed, 121);
    EXPECT_EQ(frames, 322);
    EXPECT_EQ(r8(part(0)), 1u);
}

TEST(LargeObjectGBody, DestroyedFrameCosts) {
    arrange();
    vxm_rig_w8(part(0) + 1, 0x80);
    vxm_rig_w16(task() + 28, 5);
    const EnemyPass p = frame(2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r16(task() + 28), 4u);
    EXPECT_EQ(enemy_returns(p, kExplodeStep), std::vector<uint32_t>{0x03AF22});
    // TST.B 12, BPL.W 12, MOVE.B 12, BPL.S 8, JSR 20, SUBQ.W 16, BCC.S 10, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kMain, kMain, kBodyEnd), 106u);
}
