// The ground core with four gun pods (its init, the pods' break-off, the phases of the
// core, the pod step and the kill) and the turret with the sliding arm (hits on both
// sides of the hard line, the fans, the slide and the lingering end), through the
// generic object task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t CORE_KIND = 0x71, TURRET_KIND = 0x72;
constexpr uint32_t CORE_INIT = 0x023BD2, CORE_UPDATE = 0x023C3C, POD_STEP = 0x023E9A, BREAK_OFF = 0x023EFE;
constexpr uint32_t TURRET_INIT = 0x023F6A, TURRET_UPDATE = 0x023FCC;
constexpr uint32_t CORE_ENTRY = 0x023C20, POD_ENTRY = 0x027200, OVERLAYS = 0x023F54;
constexpr uint32_t TURRET_TPL = 0x023F94, FANS = 0x0241A6;
constexpr uint32_t PART_INIT = 0x02C77E, SETUP = 0x059F28, PATH = 0x059D3E, FIRE = 0x050DDC, CHAIN = 0x0440D2,
                   AWARD = 0x044010, SCORE = 0x044094, BONUS = 0x04D12C, FRAGMENTS = 0x04E016,
                   TASK_END = 0x048B0C, START_BLOCK = 0x0581A8, CLEAR_ALL_RET = 0x053BCC, CANCEL = 0x0595D4,
                   START_B3 = 0x0146AC, EXPLODE_STEP = 0x053D28;

// Placed at x 0x3000, y 0x2000; player 1 straight below, 0x1800 away: direction 1.
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;
constexpr uint8_t AIM = 1;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

// A long-form part entry at `at`: status 0xC0, colour `attr`, code, 16 x 16, hit points,
// byte +27 `dir`, bytes +28..+31.
void entry(uint32_t at, uint8_t attr, uint16_t code, uint16_t hp, uint8_t dir, uint32_t last) {
    vxm_test_rom_poke32(at + 0, 0xC0000000u | ((uint32_t)attr << 8));
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFF00FF00);
    vxm_test_rom_poke32(at + 12, 0xFC000400);
    vxm_test_rom_poke32(at + 16, 0xFC000400);
    vxm_test_rom_poke32(at + 20, ((uint32_t)hp << 16) | dir);
    vxm_test_rom_poke32(at + 24, last);
}

struct Core {
    uint16_t hp = 0x800;
    uint8_t wait = 0x40, reload = 5;          // core +28, +29
    uint8_t pod_timer = 0x40, pod_reload = 0x40, pod_dir = 0x10;
    uint16_t level = 0;
    uint32_t count_word = 4;
};

void core_begin(const Core& c) {
    enemy_begin();
    vxm_rig_w16(w_level, c.level);
    entry(CORE_ENTRY, 0x2A, 0x1111, c.hp, 0, ((uint32_t)c.wait << 24) | ((uint32_t)c.reload << 16));
    entry(POD_ENTRY, 0x2B, 0x2222, 1, c.pod_dir, ((uint32_t)c.pod_timer << 24) | ((uint32_t)c.pod_reload << 16));
    for (uint32_t k = 0; k < 5; ++k) {
        vxm_test_rom_poke16(OVERLAYS + 4 * k, (uint16_t)(1 + k));
        vxm_test_rom_poke16(OVERLAYS + 4 * k + 2, (uint16_t)(0xFFF0 - k));
    }
    enemy_kind(CORE_KIND, c.count_word, CORE_INIT, CORE_UPDATE);
    enemy_stage_path(0, 3, ((uint32_t)X << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, CORE_KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

uint64_t call_cycles(const VxmRigCall& c) { return c.cycles_out - c.cycles_in; }

// Own cycles of the first call of `routine`, less every routine that call entered.
uint64_t own_cycles(const EnemyPass& p, uint32_t routine) {
    size_t i = 0;
    while (i < p.calls.size() && p.calls[i].address != routine) ++i;
    if (i == p.calls.size()) return 0;
    const VxmRigCall& top = p.calls[i];
    uint64_t own = call_cycles(top);
    uint64_t until = top.cycles_in;
    for (size_t j = i + 1; j < p.calls.size() && p.calls[j].cycles_in < top.cycles_out; ++j) {
        if (p.calls[j].cycles_in < until) continue;   // nested in a callee already counted
        own -= call_cycles(p.calls[j]);
        until = p.calls[j].cycles_out;
    }
    return own;
}

std::vector<uint32_t> returns_with_a6(const EnemyPass& p, uint32_t routine, uint32_t a6) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : enemy_calls(p, routine))
        if (c.a[6] == a6) out.push_back(c.ret);
    return out;
}

}  // namespace

// ---- the core ---------------------------------------------------------------------------

// Level 5: each pod's timer 0x0A becomes 5, its interval 5 becomes 0 (wrapping to 256
// frames later); the core's own timers keep their template values. Pods get colour
// 0x2F and +30 = 0x2F80; the overlay frame 0 and the wait phase. Five entries, the
// core's first; 582 own cycles and the loop's check point three times.
TEST(GroundCore, InitFillsCoreAndPods) {
    Core c;
    c.level = 5;
    c.wait = 9;
    c.reload = 7;
    c.pod_timer = 0x0A;
    c.pod_reload = 5;
    core_begin(c);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Au);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1111u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 9u);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 7u);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r16(part(k) + 4), 0x2222u);
        EXPECT_EQ(vxm_rig_r8(part(k) + 2), 0x2Fu);
        EXPECT_EQ(vxm_rig_r8(part(k) + 27), 0x10u);
        EXPECT_EQ(vxm_rig_r8(part(k) + 28), 5u);
        EXPECT_EQ(vxm_rig_r8(part(k) + 29), 0u);
        EXPECT_EQ(vxm_rig_r16(part(k) + 30), 0x2F80u);
        EXPECT_EQ(vxm_rig_r32(part(k) + 6), vxm_rig_r32(part() + 6));
    }
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 1u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
    EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x023BE0, 0x023BEE, 0x023BEE, 0x023BEE, 0x023BEE}));
    std::vector<uint32_t> parts;
    for (const VxmRigCall& e : enemy_calls(p, PART_INIT)) parts.push_back(e.d[0] & 0xFFFF);
    EXPECT_EQ(parts, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(enemy_calls(p, PART_INIT)[0].a[0], CORE_ENTRY);
    EXPECT_EQ(enemy_calls(p, PART_INIT)[1].a[0], POD_ENTRY);
    EXPECT_EQ(enemy_check_points_in(p, 0x023BD2, 0x023C20), (std::vector<uint32_t>{0x023C0E, 0x023C0E, 0x023C0E}));
    EXPECT_EQ(own_cycles(p, CORE_INIT), 582u);
}

// Break-offs by the core's hit points after the frame's hit: every attached pod below
// its limit (0x733, 0x566, 0x399, pod 4 with pod 3's) breaks off in order, with the
// chain award 0x12 to the bits kept in +30 (the task start's block byte where no hit
// came yet), a kind-5 task from slot 7 at its position and status 0x80; it is still
// stepped and drawn in that frame, never after.
TEST(GroundCore, PodsBreakOffBelowTheirLimits) {
    struct Case {
        uint16_t hp, damage;
        uint8_t bits, award_bits;
        int broken;
    } const cases[] = {
        {0x800, 0x500, 0x10, 0x10, 4},   // 0x300: all four in one frame
        {0x398, 0, 0, 0xBE, 4},          // below every limit from the template: +30 as started
        {0x800, 0x0CE, 0x08, 0x08, 1},   // 0x732
        {0x800, 0x0CD, 0x08, 0x08, 0},   // 0x733: not below
        {0x600, 0x09B, 0x18, 0x18, 2},   // 0x565
        {0x39A, 0x001, 0x04, 0x04, 2},   // 0x399: pods 1 and 2 only
        {0x39A, 0x002, 0x04, 0x04, 4},   // 0x398: pods 3 and 4 together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp - c.damage);
        Core core;
        core.hp = c.hp;
        core_begin(core);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        if (c.bits) enemy_hit(part(), c.bits, c.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint32_t rets[4] = {0x023E2C, 0x023E46, 0x023E60, 0x023E7C};
        std::vector<uint32_t> want(rets, rets + c.broken);
        EXPECT_EQ(enemy_returns(p, BREAK_OFF), want);
        const std::vector<VxmRigCall> chains = enemy_calls(p, CHAIN);
        ASSERT_EQ(chains.size(), (size_t)c.broken);
        for (const VxmRigCall& e : chains) {
            EXPECT_EQ(e.d[0], 0x12u);
            EXPECT_EQ(e.d[1] & 0xFF, c.award_bits);
            EXPECT_EQ(e.ret, 0x023F0Au);
        }
        const std::vector<VxmRigCall> starts = enemy_calls(p, START_BLOCK);
        ASSERT_EQ(starts.size(), (size_t)c.broken);
        for (const VxmRigCall& e : starts) {
            EXPECT_EQ(e.d[0] & 0xFFFF, 7u);
            EXPECT_EQ(e.d[3], 0x05010300u);
            EXPECT_EQ(e.ret, 0x023F36u);
        }
        const uint32_t at[4] = {0x36002000, 0x30002600, 0x2A002000, 0x30001A00};
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(5, 54, SLOT);
        ASSERT_EQ(tasks.size(), (size_t)c.broken);
        for (int k = 0; k < c.broken; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(tasks[k].slot, 7 + k);
            EXPECT_EQ(tasks[k].kind, 5u);
            EXPECT_EQ(tasks[k].obj_flags, 1u);
            EXPECT_EQ(tasks[k].path, 0x0300u);
            const std::vector<uint8_t> head = {(uint8_t)(at[k] >> 24), (uint8_t)(at[k] >> 16), (uint8_t)(at[k] >> 8),
                                               (uint8_t)at[k], 0, 0, 0, 0, 0, 0, 0, 0, 0x30, 0, 1, 0x2F, 0, 0, 0, 0};
            EXPECT_EQ(std::vector<uint8_t>(tasks[k].block.begin(), tasks[k].block.begin() + 20), head);
            EXPECT_EQ(vxm_rig_r8(part(k + 1)), 0x80u);
            EXPECT_EQ(vxm_rig_r8(part(k + 1) + 31) & 0x80, 0u);
        }
        // core, overlay and the four pods this frame; then only the attached ones.
        EXPECT_EQ(p.sprites.size(), 6u);
        EXPECT_EQ(enemy_calls(p, POD_STEP).size(), 4u);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(q.sprites.size(), 6u - c.broken);
        EXPECT_EQ(enemy_calls(q, POD_STEP).size(), 4u - c.broken);
        EXPECT_TRUE(enemy_calls(q, BREAK_OFF).empty());
        // Broken-off pods still follow the core.
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x36002000u);
        EXPECT_EQ(vxm_rig_r32(part(4) + 6), 0x30001A00u);
    }
}

// The break-off's own 240 cycles; the core's update on a frozen frame without a hit,
// its pods attached: 832 own cycles, the pod step's 106 of each pod not counted.
TEST(GroundCore, CycleTotals) {
    Core c;
    core_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, POD_STEP), 106u);
    // The pod-4 step, entered by the tail, is counted as the pod step's.
    EXPECT_EQ(own_cycles(p, CORE_UPDATE), 832u);
    enemy_motion_freeze(0);
    enemy_hit(part(), 0x10, 0x600);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(q, BREAK_OFF), 240u);
}

// The phases through 45 updates (w_frame_count = n on update n): a first wait of 3, then
// opening on even frames 4-10, firing ticks on 16, 24 and 32 (an aimed type-7 shot from x
// + 0x200 each), closing on 32-38, and a wait of the reload 5 counted from 39. The
// overlay follows +26: code 0x6127 + frame, size 0x0101, moved by the frame's offsets.
TEST(GroundCore, PhasesAndOverlay) {
    Core c;
    c.wait = 3;
    c.reload = 5;
    core_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    const uint8_t frames[46] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
    const uint8_t phase_after[46] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                     4, 4, 4, 4, 4, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8, 1, 1, 1, 1, 1, 2, 2, 2};
    for (int n = 1; n <= 45; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 26), frames[n]);
        EXPECT_EQ(vxm_rig_r8(task() + 53), phase_after[n]);
        ASSERT_GE(p.sprites.size(), 2u);
        const EnemySprite& core = p.sprites[0];
        const EnemySprite& ov = p.sprites[1];
        EXPECT_EQ(ov.w[1], 0x6127u + frames[n]);
        EXPECT_EQ(ov.w[4], 0x0101u);
        EXPECT_EQ(ov.w[2], (uint16_t)(core.w[2] + 1 + frames[n]));
        EXPECT_EQ(ov.w[3], (uint16_t)(core.w[3] + 0xFFF0 - frames[n]));
        const std::vector<VxmRigCall> shots = enemy_calls(p, FIRE);
        const bool tick = n == 16 || n == 24 || n == 32;
        ASSERT_EQ(shots.size(), tick ? 1u : 0u);
        if (tick) {
            EXPECT_EQ(shots[0].ret, 0x023DA6u);
            EXPECT_EQ(shots[0].d[0], 7u);
            EXPECT_EQ(shots[0].d[1] & 0xFF, AIM);
            EXPECT_EQ(shots[0].d[2], POS + 0x02000000u);
            EXPECT_EQ(shots[0].d[3], 0u);
        }
    }
}

// A firing tick without a player fires nothing and still counts; freezing holds the
// phases but the core and its overlay are still drawn.
TEST(GroundCore, TicksWithoutPlayerAndFrozenFrames) {
    Core c;
    c.wait = 1;
    core_begin(c);
    enemy_player_absent(0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    int fired = 0;
    for (int n = 1; n <= 24; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        fired += (int)enemy_calls(p, FIRE).size();
    }
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 8u);   // opened by 8, ticks on 8, 16 and 24
    enemy_motion_freeze(1);
    const uint16_t overlay = vxm_rig_r16(task() + 26);
    for (int n = 0; n < 4; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.sprites.size(), 6u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), overlay);
        EXPECT_EQ(vxm_rig_r8(task() + 53), 8u);
    }
}

// Pod step: a pod timer equal to the level (3) wraps to 0, so the first pod shot comes on
// update 256: type 0, the pod's direction before that frame's turn, from the pod's own
// position; then every 0x10 frames. The pod's code follows its direction.
TEST(GroundCore, PodShotsAndCodes) {
    Core c;
    c.level = 3;
    c.pod_timer = 3;
    c.pod_reload = 0x13;   // 0x10 after the level
    c.wait = 0xFF;
    core_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    std::vector<int> shot_frames;
    for (int n = 1; n <= 272; ++n) {
        const uint8_t dir = (uint8_t)vxm_rig_r8(part(1) + 27);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<uint32_t> rets = returns_with_a6(p, FIRE, part(1));
        if (!rets.empty()) {
            shot_frames.push_back(n);
            EXPECT_EQ(rets, std::vector<uint32_t>{0x023EC8});
            for (const VxmRigCall& e : enemy_calls(p, FIRE)) {
                if (e.a[6] != part(1)) continue;
                EXPECT_EQ(e.d[0], 0u);
                EXPECT_EQ(e.d[1] & 0xFF, dir);
                EXPECT_EQ(e.d[2], 0x36002000u);
                EXPECT_EQ(e.d[3], 0u);
            }
        }
        const uint8_t now = (uint8_t)vxm_rig_r8(part(1) + 27);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x81CDu + ((now + 2) & 0x3C));
    }
    EXPECT_EQ(shot_frames, (std::vector<int>{256, 272}));
}

// Kill: a hit that leaves 0 does not kill; the next, naming both players, does: chain
// 0x18, a bonus item at x + 0x100 (x restored), four fragments of type 3, +16 = 0 and
// +18 = 4, then the parts cleared (TaskRecord +4 = 0, the call returning to 0x053BCC)
// and part 0 exploding; all five colours 0x12 on the hit frame. Later frames only step
// the explosion.
TEST(GroundCore, KillAfterZeroHitPoints) {
    Core c;
    c.hp = 0x10;
    core_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);   // no hit: all five 0x2F (the pods break off)
    enemy_hit(part(), 0x10, 0x10);
    EnemyPass a = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(a, BONUS).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 2), 0x12u) << k;
    EnemyPass b = enemy_pass(SLOT);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 2), 0x2Fu) << k;
    enemy_hit(part(), 0x10, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 2), 0x12u) << k;
    enemy_hit(part(), 0x18, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chains = enemy_calls(p, CHAIN);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].d[0], 0x18u);
    EXPECT_EQ(chains[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(chains[0].ret, 0x023CC8u);
    const std::vector<VxmRigCall> award = enemy_calls(p, AWARD);
    ASSERT_EQ(award.size(), 1u);
    EXPECT_EQ(award[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(award[0].ret, 0x023C9Cu);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 0x18u);
    const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].d[0] & 0xFF, 2u);
    EXPECT_EQ(bonus[0].ret, 0x023CD6u);
    const std::vector<EnemyItem> items = enemy_bonus_items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].x, X + 0x100);
    EXPECT_EQ(vxm_rig_r16(part() + 6), X);
    const std::vector<VxmRigCall> frags = enemy_calls(p, FRAGMENTS);
    ASSERT_EQ(frags.size(), 1u);
    EXPECT_EQ(frags[0].d[0], 0x00030003u);
    EXPECT_EQ(frags[0].ret, 0x023CE8u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_EQ(vxm_rig_r8(task() + 4), 0u);
    bool clear_ret = false;
    for (const VxmRigCall& e : p.calls) clear_ret = clear_ret || e.ret == CLEAR_ALL_RET;
    EXPECT_TRUE(clear_ret);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 2), 0x2Fu) << k;   // 0x12 flashed once more
    EXPECT_TRUE(enemy_calls(p, POD_STEP).empty());
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 1u);
    EXPECT_TRUE(enemy_calls(q, POD_STEP).empty());
    (void)b;
}

// The four entry points are translated routines of the dispatcher.
TEST(GroundCore, EntriesAreTranslated) {
    enemy_begin();
    for (uint32_t e : {CORE_INIT, CORE_UPDATE, POD_STEP, BREAK_OFF, TURRET_INIT, TURRET_UPDATE})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}

// ---- the turret -------------------------------------------------------------------------

namespace {

struct Turret {
    uint16_t x = 0x2000;
    uint16_t hp = 0x100;
    uint8_t wait = 0, reload = 0x20, flags31 = 0;
    uint16_t level = 0;
    uint32_t count_word = 1;
};

constexpr uint32_t kFanLongs[4] = {0x00400080, 0x0000F000, 0xFFC00100, 0x00010002};

void turret_begin(const Turret& t) {
    enemy_begin();
    vxm_rig_w16(w_level, t.level);
    enemy_template(TURRET_TPL,
                   {{0xC0002A00, 0x3333, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400, (uint32_t)t.hp << 16,
                     ((uint32_t)t.wait << 24) | ((uint32_t)t.reload << 16) | t.flags31},
                    {0xC0002B00, 0x4444, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400, 0x00010000, 0}},
                   {});
    for (uint32_t k = 0; k < 4; ++k) vxm_test_rom_poke32(FANS + 4 * k, kFanLongs[k]);
    enemy_kind(TURRET_KIND, t.count_word, TURRET_INIT, TURRET_UPDATE);
    enemy_stage_path(0, 3, ((uint32_t)t.x << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_player(0, t.x, Y + 0x1800);
    enemy_task({SLOT, TURRET_KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

// 0x10 hit points with the 0x600 reset already done, so one hit of 0x11 kills; no fan.
Turret killable_turret() {
    Turret t;
    t.hp = 0x10;
    t.flags31 = 1;
    t.wait = 0xFF;
    return t;
}

}  // namespace

// Level 4: the body's wait 9 and reload 0x20 become 5 and 0x1C; the arm in, the wait
// phase; 124 own cycles; the template's call returns to 0x023F76.
TEST(FanTurret, InitTimersLessTheLevel) {
    Turret t;
    t.level = 4;
    t.wait = 9;
    turret_begin(t);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 5u);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0x1Cu);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x4444u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), ((uint32_t)t.x << 16) | Y);
    EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x023F76});
    EXPECT_EQ(enemy_calls(p, SETUP)[0].a[0], TURRET_TPL);
    EXPECT_EQ(own_cycles(p, TURRET_INIT), 124u);
}

// Hits, each on its own frame at the x given: 0x3000 or more (unsigned, so negative x
// too) sets 0x7FFF; the first hit below sets 0x600 once and cannot kill; a template
// with +31 bit 0 set skips that reset.
TEST(FanTurret, HitPointsByTheHardLine) {
    struct Hit {
        uint16_t x, damage;
        int16_t hp_after;   // -1: killed
    };
    struct Case {
        const char* name;
        uint8_t flags31;
        std::vector<Hit> hits;
    } const cases[] = {
        {"at the line", 0, {{0x3000, 0x200, 0x7FFF}, {0x3000, 0x7FFF, 0x7FFF}}},
        {"negative x", 0, {{0xF800, 0x200, 0x7FFF}}},
        {"below once", 0, {{0x2FFF, 0x200, 0x600}, {0x2FFF, 0x100, 0x500}, {0x2FFF, 0x600, -1}}},
        {"above after", 0, {{0x2FFF, 0x10, 0x600}, {0x3000, 0x10, 0x7FFF}, {0x2FFF, 0x7FFF, 0}, {0x2FFF, 1, -1}}},
        {"reset skipped", 1, {{0x2FFF, 0x101, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Turret t;
        t.flags31 = c.flags31;
        t.wait = 0xFF;
        turret_begin(t);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        for (const Hit& h : c.hits) {
            vxm_rig_w16(part() + 6, h.x);
            enemy_hit(part(), 0x10, h.damage);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (h.hp_after < 0) {
                EXPECT_EQ(enemy_calls(p, SCORE).size(), 1u);
                EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
            } else {
                EXPECT_TRUE(enemy_calls(p, SCORE).empty());
                EXPECT_EQ(vxm_rig_r16(part() + 24), (uint16_t)h.hp_after);
            }
            EXPECT_EQ(enemy_returns(p, AWARD), std::vector<uint32_t>{0x024046});
        }
    }
}

// Kill: 0x55 points for the hit bits, bullets cancelled with the award, one kind-0xB3
// task at part 0's position, status 0x8080, +16 = 0x1750, both colours 0x2F, drawn;
// then 23 drawn frames, 79 undrawn and the end on the next, each cancelling the bullets.
TEST(FanTurret, KillLingersThenEnds) {
    const Turret t = killable_turret();
    turret_begin(t);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_hit(part(), 0x18, 0x11);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> score = enemy_calls(p, SCORE);
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].d[0], 0x55u);
    EXPECT_EQ(score[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(score[0].ret, 0x02407Eu);
    EXPECT_EQ(enemy_returns(p, CANCEL), std::vector<uint32_t>{0x024084});
    EXPECT_EQ(enemy_returns(p, START_B3), std::vector<uint32_t>{0x02408A});
    const std::vector<EnemyTaskRecord> tasks = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, 0xB3u);
    const uint32_t at = ((uint32_t)t.x << 16) | Y;
    EXPECT_EQ(std::vector<uint8_t>(tasks[0].block.begin(), tasks[0].block.begin() + 4),
              (std::vector<uint8_t>{(uint8_t)(at >> 24), (uint8_t)(at >> 16), (uint8_t)(at >> 8), (uint8_t)at}));
    EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
    EXPECT_EQ(vxm_rig_r16(part() + 16), 0x1750u);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Fu);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x2Fu);
    EXPECT_EQ(p.sprites.size(), 2u);
    for (int n = 1; n <= 103; ++n) {
        SCOPED_TRACE(n);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_EQ(enemy_calls(q, CANCEL).size(), 1u);
        EXPECT_EQ(q.sprites.size(), n <= 23 ? 2u : 0u);
        EXPECT_EQ(q.status, n <= 102 ? (0x8000u | SLOT) : 0u);
        EXPECT_EQ(enemy_calls(q, TASK_END).size(), n == 103 ? 1u : 0u);
    }
}

// The cycle with a wait of 0: the arm slides out 0x40 a frame and reaches 0xA00 on update
// 40, a tick: fans on 40, 48, 56 and 64, each seven type-7 shots at speed offset -6 in
// the directions d + r + 0, 5, 10, 15, -5, -10, -15 (word sums: here past 0xFF) from the
// position plus that fan's long; then the arm slides in from update 64 to 103 and the
// wait starts again. The arm is one frame behind the extension.
TEST(FanTurret, FansAndSlide) {
    Turret t;
    t.reload = 3;
    turret_begin(t);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    int fans = 0;
    uint16_t before = 0;
    for (int n = 1; n <= 104; ++n) {
        SCOPED_TRACE(n);
        const bool tick = n == 40 || n == 48 || n == 56 || n == 64;
        if (tick) {
            vxm_rig_w16(w_random_index, 0x0010);
            vxm_test_rom_poke8(RANDOM_BYTES_A + 0x11, 0xF0);
        }
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint16_t arm = n <= 40 ? (uint16_t)(0x40 * n) : n < 64 ? 0xA00 : (uint16_t)(0xA00 - 0x40 * (n - 63));
        EXPECT_EQ(vxm_rig_r16(task() + 22), n <= 103 ? arm : 0u);
        // The arm is placed before the slide step: it shows the extension of the frame before.
        EXPECT_EQ(vxm_rig_r16(part(1) + 6), (uint16_t)(t.x + 0x200 + before));
        before = vxm_rig_r16(task() + 22);
        const uint8_t phase = n < 40 ? 1 : n < 64 ? 2 : n < 103 ? 4 : 1;
        EXPECT_EQ(vxm_rig_r8(task() + 25), phase);
        const std::vector<VxmRigCall> shots = enemy_calls(p, FIRE);
        ASSERT_EQ(shots.size(), tick ? 7u : 0u);
        if (!tick) continue;
        const uint16_t dirs[7] = {0xF1, 0xF6, 0xFB, 0x100, 0xEC, 0xE7, 0xE2};
        const uint32_t rets[7] = {0x024138, 0x024140, 0x024148, 0x024150, 0x02415A, 0x024162, 0x02416A};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(shots[i].d[0], 0xFFFA0007u);
            EXPECT_EQ(shots[i].d[1] & 0xFFFF, dirs[i]) << i;
            EXPECT_EQ(shots[i].d[2], (((uint32_t)t.x << 16) | Y) + kFanLongs[fans]);
            EXPECT_EQ(shots[i].d[3], 0u);
            EXPECT_EQ(shots[i].ret, rets[i]);
        }
        ++fans;
    }
    EXPECT_EQ(fans, 4);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 2u);   // the reload, one frame of the wait gone
}

// Ticks without a player still count: four ticks, no shot, then the slide-in.
TEST(FanTurret, TicksWithoutPlayerCount) {
    Turret t;
    turret_begin(t);
    enemy_player_absent(0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    int shots = 0;
    for (int n = 1; n <= 64; ++n) shots += (int)enemy_calls(enemy_pass(SLOT), FIRE).size();
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 4u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 16u);
}

// A frozen frame without a hit: the update's own 268 cycles (the arm placed with a
// 28-cycle MOVE.L between two displacements, 76 for its four steps).
TEST(FanTurret, FrozenFrameCycles) {
    Turret t;
    turret_begin(t);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(own_cycles(p, TURRET_UPDATE), 268u);
}

// Full task groups: the break-off's kind-5 start (group of slot 7) and the kill's
// kind-0xB3 start (group of slot 5) start nothing, and the rest goes on unchanged.
TEST(GroundCoreAndFanTurret, FullTaskGroupStartsNothing) {
    for (int type = 0; type < 2; ++type) {
        SCOPED_TRACE(type);
        if (type == 0) {
            Core c;
            core_begin(c);
        } else {
            turret_begin(killable_turret());
        }
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        for (int s = 5; s <= 54; ++s)
            if (s != SLOT) enemy_task({s, 0x01, 0, 0});
        enemy_hit(part(), 0x10, type == 0 ? 0x600 : 0x11);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(5, 54, SLOT);
        ASSERT_EQ(tasks.size(), 49u);
        for (const EnemyTaskRecord& r : tasks) EXPECT_EQ(r.kind, 0x01u);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        if (type == 0) {
            EXPECT_EQ(enemy_calls(p, START_BLOCK).size(), 4u);
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(vxm_rig_r8(part(k)), 0x80u) << k;
            EXPECT_EQ(p.sprites.size(), 6u);
        } else {
            EXPECT_EQ(enemy_calls(p, START_B3).size(), 1u);
            EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
            EXPECT_EQ(vxm_rig_r16(part() + 16), 0x1750u);
            EXPECT_EQ(p.sprites.size(), 2u);
        }
    }
}

// The core outside the wide x window (x 0x0B00) fires no aimed shot on its ticks, nor do
// pods 2-4 (x 0x0B00 and 0x0500), whose timers reload without a shot; pod 1, at x 0x1100,
// inside the window, fires every third frame from update 2.
TEST(GroundCore, OutsideTheWideWindowNothingFires) {
    Core c;
    c.wait = 1;
    c.pod_timer = 2;
    c.pod_reload = 3;
    enemy_begin();
    core_begin(c);
    enemy_stage_path(0, 3, ((uint32_t)0x0B00 << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_task({SLOT, CORE_KIND, 0, 3});
    enemy_player(0, 0x0B00, Y + 0x1800);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(vxm_rig_r16(part() + 6), 0x0B00u);
    std::vector<int> shots;
    for (int n = 1; n <= 24; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        for (const VxmRigCall& e : enemy_calls(p, FIRE)) {
            EXPECT_EQ(e.a[6], part(1));
            EXPECT_EQ(e.ret, 0x023EC8u);
            shots.push_back(n);
        }
        if (n == 2) {
            EXPECT_EQ(vxm_rig_r8(part(1) + 28), 3u);   // run out on update 2, reloaded
        }
    }
    EXPECT_EQ(shots, (std::vector<int>{2, 5, 8, 11, 14, 17, 20, 23}));
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 28), 2u) << k;   // reloaded on 23
    EXPECT_EQ(vxm_rig_r8(task() + 53), 8u);   // the three ticks counted all the same
}
