// Large object type A's gun pods (parts 6 and 7, with their second and third records)
// and their barrels, each called as the part pass calls them (A5 = the task, A6 = the
// pod): the four states, the hit step with its damage collection, colours, blink and
// protection, the kill, the forward gun with its recoil and cadence, the release list,
// the drift, the explosion and the bonus; the barrel's cycle of sliding out, bursts and
// sliding in; the costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t POD = 0x02DDF0, BARREL = 0x02E04E, KILL_AWARD = 0x044010, SCORE = 0x044094;
constexpr uint32_t FIRE_FAST = 0x050DA0, TASK_START = 0x0581A8, DIR64 = 0x059A58, VELOCITY = 0x059980;
constexpr uint32_t STAGING_A = 0x05A8FA, STAGING_REGS = 0x05A91A, BONUS = 0x04E566;
constexpr uint32_t P0 = w_part_pool_a;
constexpr uint32_t RELEASE = 0x02DDA8, BLAST_PATHS = 0x02DC88;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int k) { return P0 + 32 * (uint32_t)k; }

struct Pod {
    uint8_t state = 0x00, status = 0xA1;     // attached, armed
    uint16_t hp = 0x2000, hp2 = 0x7FFF, hp3 = 0x7FFF;
    uint8_t gun_timer = 5, gun_reload = 10, shots = 3, shots_reload = 2;
    uint16_t speed = 4;
    uint8_t short_reload = 30;
    uint16_t protect = 0;
    uint8_t barrel_timer = 20;
};

// Both pods at (0x3000, 0x2000), display offsets (0xFC00, 0xFE00), the one at part 7
// mirrored (attribute bit 2); their second records at the same place, colour bytes 0x2D
// and 0x29; part 0 with a release count of 1 and two pods attached; player 1 present.
void put_pod(int k, const Pod& p) {
    const uint32_t a = part(k);
    vxm_rig_w8(a, p.status);
    vxm_rig_w8(a + 1, p.state);
    vxm_rig_w8(a + 2, 0x2D);
    vxm_rig_w8(a + 3, k == 7 ? 0x04 : 0x00);
    vxm_rig_w16(a + 4, 0x6C00 + k);
    vxm_rig_w32(a + 6, 0x30002000);
    vxm_rig_w16(a + 10, 0x0202);
    vxm_rig_w32(a + 12, 0xFC00FE00);
    vxm_rig_w32(a + 16, 0x04000400);
    vxm_rig_w32(a + 20, 0x02000200);
    vxm_rig_w16(a + 24, p.hp);
    vxm_rig_w16(a + 26, 0x0100);
    vxm_rig_w8(a + 28, p.gun_timer);
    vxm_rig_w8(a + 29, p.gun_reload);
    vxm_rig_w8(a + 64, p.status);
    vxm_rig_w8(a + 66, 0x29);
    vxm_rig_w16(a + 68, 0x6D00 + k);
    vxm_rig_w32(a + 70, 0x30002000);
    vxm_rig_w32(a + 76, 0xFA00FE00);
    vxm_rig_w32(a + 80, 0x01000100);
    vxm_rig_w32(a + 84, 0x01000100);
    vxm_rig_w16(a + 88, p.hp2);
    vxm_rig_w8(a + 90, p.shots);
    vxm_rig_w8(a + 91, p.shots_reload);
    vxm_rig_w16(a + 92, p.speed);
    vxm_rig_w8(a + 95, p.short_reload);
    vxm_rig_w8(a + 128, p.status);
    vxm_rig_w16(a + 130, p.protect);
    vxm_rig_w8(a + 132, p.barrel_timer);
    vxm_rig_w8(a + 133, 6);
    vxm_rig_w8(a + 139, 3);
    vxm_rig_w32(a + 144, 0x00800080);
    vxm_rig_w32(a + 148, 0x00800080);
    vxm_rig_w16(a + 152, p.hp3);
}

void begin(const Pod& p6 = Pod{}, const Pod& p7 = Pod{}) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_task({SLOT, 0x4A, 0, 0});
    vxm_rig_w32(task() + 6, P0);
    for (uint32_t a = P0; a < P0 + 29 * 32; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w16(P0 + 24, 1);
    vxm_rig_w8(P0 + 14, 2);
    put_pod(6, p6);
    put_pod(7, p7);
    vxm_rig_w16(w_frame_count, 1);
    enemy_player(0, 0x2000, 0x2000);
}

EnemyPass call(int k) { return enemy_part_call(POD, task(), part(k)); }

std::vector<VxmRigCall> calls_of(const EnemyPass& p, uint32_t address) { return enemy_calls(p, address); }

// A hit on the pod's third record by player 1 that takes `damage` from its 0x7FFF.
void hit_third(int k, uint16_t damage) {
    vxm_rig_w8(part(k) + 128, vxm_rig_r8(part(k) + 128) | 0x10);
    vxm_rig_w16(part(k) + 152, 0x7FFF - damage);
}

// The velocity that rc_velocity_256 gives for a speed and direction (words dx, dy).
std::pair<uint16_t, uint16_t> velocity(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    vxm_rig_call(VELOCITY);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}

}  // namespace

// What each state does in a frame (an even frame, the barrel and gun far from their
// next steps): attached: hit step, gun counting, drawn (the pod, its second record and
// the barrel in staging list A); released: one list object, the hit step, drawn, no gun;
// drifting: the count, the hit step, drawn; destroyed with counts left: the count and
// the draw; destroyed at count 0: nothing at all.
TEST(TypeAPods, OneFrameOfEachState) {
    struct Case {
        const char* what;
        uint8_t state;
        uint16_t counter;          // word +28 (the attached state's gun timer and reload)
        uint16_t wreck;            // word +30
        uint8_t gun_after;         // byte +28 afterwards
        uint16_t counter_after;    // word +28 afterwards (the other states)
        uint16_t protect_after;
        size_t staged, starts;
    } const cases[] = {
        {"attached", 0x00, 0x050A, 0, 4, 0, 4, 3, 0},
        {"released", 0x40, 0x0001, 0, 0, 1, 4, 3, 1},
        {"drifting", 0x60, 0x0010, 0, 0, 0x11, 4, 3, 0},
        {"destroyed", 0x80, 0x0006, 10, 0, 5, 5, 3, 0},
        {"destroyed, over", 0x80, 0x0000, 0, 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pod p;
        p.state = c.state;
        p.protect = 5;
        begin(p);
        vxm_rig_w16(part(6) + 28, c.counter);
        vxm_rig_w16(part(6) + 30, c.wreck);
        vxm_rig_w16(w_frame_count, 2);
        vxm_test_rom_poke32(RELEASE + 4, 0x01000200);
        const EnemyPass r = call(6);
        ASSERT_EQ(r.stop, 0);
        if (c.state == 0)
            EXPECT_EQ(vxm_rig_r8(part(6) + 28), c.gun_after);
        else
            EXPECT_EQ(vxm_rig_r16(part(6) + 28), c.counter_after);
        EXPECT_EQ(vxm_rig_r16(part(6) + 130), c.protect_after);
        EXPECT_EQ(r.staging_a.size(), c.staged);
        EXPECT_EQ(calls_of(r, TASK_START).size(), c.starts);
        EXPECT_EQ(calls_of(r, FIRE_FAST).size(), 0u);
        EXPECT_EQ(vxm_rig_r32(part(6) + 6), 0x30002000u);
        EXPECT_TRUE(r.sprites.empty());
    }
}

// The hit step: on a frame with a hit bit in any of the three records the pod collects
// 0xFFFE less the two other records' hit points (0x7FF0 and 0x7FFF: 0x000F) and sets
// them back to 0x7FFF; the colours 0x2D/0x29 go to 0x12/0x12 and back on the next hit
// frame, and from a blink (0) to 0x12/0x12; without a hit nothing is collected; below
// 0x1000 both colours blink out on two frames of sixteen.
TEST(TypeAPods, HitStepDamageAndColours) {
    struct Case {
        const char* what;
        int hit_at;                // the record with the hit bit (-1: none)
        uint8_t colour, colour2;
        uint16_t hp, frame;
        uint16_t hp_after, hp2_after;
        uint8_t colour_after, colour2_after;
    } const cases[] = {
        {"no hit", -1, 0x12, 0x12, 0x2000, 2, 0x2000, 0x7FF0, 0x2D, 0x29},
        {"hit on the pod", 0, 0x2D, 0x29, 0x2000, 2, 0x1FF1, 0x7FFF, 0x12, 0x12},
        {"hit on the second record", 64, 0x2D, 0x29, 0x2000, 2, 0x1FF1, 0x7FFF, 0x12, 0x12},
        {"hit on the third record", 128, 0x12, 0x12, 0x2000, 2, 0x1FF1, 0x7FFF, 0x2D, 0x29},
        {"hit after a blink", 128, 0x00, 0x00, 0x2000, 2, 0x1FF1, 0x7FFF, 0x12, 0x12},
        {"low, frame 16: blinks", -1, 0x2D, 0x29, 0x0FFF, 16, 0x0FFF, 0x7FF0, 0x00, 0x00},
        {"low, frame 18: shown", -1, 0x2D, 0x29, 0x0FFF, 18, 0x0FFF, 0x7FF0, 0x2D, 0x29},
        {"at 0x1000, frame 16: shown", -1, 0x2D, 0x29, 0x1000, 16, 0x1000, 0x7FF0, 0x2D, 0x29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pod p;
        p.hp = c.hp;
        p.hp2 = 0x7FF0;
        begin(p);
        const bool hit = c.hit_at >= 0;
        if (hit) vxm_rig_w8(part(6) + (uint32_t)c.hit_at, vxm_rig_r8(part(6) + (uint32_t)c.hit_at) | 0x10);
        vxm_rig_w8(part(6) + 2, c.colour);
        vxm_rig_w8(part(6) + 66, c.colour2);
        vxm_rig_w16(w_frame_count, c.frame);
        const EnemyPass r = call(6);
        ASSERT_EQ(r.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(6) + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r16(part(6) + 88), c.hp2_after);
        EXPECT_EQ(vxm_rig_r8(part(6) + 2), c.colour_after);
        EXPECT_EQ(vxm_rig_r8(part(6) + 66), c.colour2_after);
        EXPECT_EQ(calls_of(r, KILL_AWARD).size(), hit ? 1u : 0u);
        for (uint32_t rec : {0u, 64u, 128u}) EXPECT_EQ(vxm_rig_r8(part(6) + rec), 0xA1u) << rec;
    }
}

// The kill, attached and released: 1000 points, the other pod protected for 78 hit steps,
// byte +1 bit 7, the three status bytes cut by 0xDE, part 0's count + 1, the wreck time
// 20 and the explosion count 60 (25 once released); an attached pod also arms the
// rotating gun 17 records on (part 23 for part 6) and lowers part 0's pod count, never
// below 0.
TEST(TypeAPods, Kill) {
    struct Case {
        const char* what;
        uint8_t state, pods;
        uint16_t counter_after;
        uint8_t pods_after, armed, armed_flags;
    } const cases[] = {
        {"attached", 0x00, 2, 60, 1, 0xA1, 0x05},
        {"attached, no pod counted", 0x00, 0, 60, 0, 0xA1, 0x05},
        {"released", 0x40, 2, 25, 2, 0x00, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pod p;
        p.state = c.state;
        p.hp = 0x0008;
        begin(p);
        vxm_rig_w8(P0 + 14, c.pods);
        vxm_rig_w16(P0 + 4, 0x0203);
        vxm_rig_w8(part(23) + 1, 0x04);
        vxm_rig_w16(w_frame_count, 3);            // released: an odd frame sends nothing
        hit_third(6, 0x0010);
        const EnemyPass r = call(6);
        ASSERT_EQ(r.stop, 0);
        EXPECT_EQ(enemy_pending(0), 0x1001u);     // the hit award's point and 1000
        ASSERT_EQ(calls_of(r, SCORE).size(), 1u);
        EXPECT_EQ(calls_of(r, SCORE)[0].ret, 0x02DFC4u);
        EXPECT_EQ(vxm_rig_r16(part(7) + 130), 78u);
        EXPECT_EQ(vxm_rig_r8(part(6) + 1), c.state | 0x80u);
        for (uint32_t rec : {0u, 64u, 128u}) EXPECT_EQ(vxm_rig_r8(part(6) + rec), 0x80u) << rec;
        EXPECT_EQ(vxm_rig_r16(P0 + 4), 0x0204u);
        EXPECT_EQ(vxm_rig_r16(part(6) + 30), 20u);
        EXPECT_EQ(vxm_rig_r16(part(6) + 28), c.counter_after);
        EXPECT_EQ(vxm_rig_r8(P0 + 14), c.pods_after);
        EXPECT_EQ(vxm_rig_r8(part(23)), c.armed);
        EXPECT_EQ(vxm_rig_r8(part(23) + 1), c.armed_flags);
        EXPECT_EQ(vxm_rig_r8(part(6) + 2), 0x2Du);
        EXPECT_EQ(vxm_rig_r8(part(6) + 66), 0x29u);
        EXPECT_EQ(r.staging_a.size(), 3u);        // drawn on the kill's frame
    }
}

// The protection: pod 6's kill gives pod 7 (called after it in the same frame) a +130 of
// 78; pod 7's hit step counts it down first, so its next 77 hit steps, the first in the
// same frame, turn a kill into 256 hit points, and the 78th kills. Pod 7, mirrored,
// protects pod 6 (32 bytes below it).
TEST(TypeAPods, ProtectionAfterTheOtherPodsKill) {
    Pod p;
    p.hp = 0x0008;
    begin(p, p);
    hit_third(6, 0x0010);
    ASSERT_EQ(call(6).stop, 0);
    ASSERT_EQ(vxm_rig_r16(part(7) + 130), 78u);
    for (int step = 1; step <= 78; ++step) {
        SCOPED_TRACE(step);
        hit_third(7, 0x4000);
        ASSERT_EQ(call(7).stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(7) + 130), (uint32_t)(78 - step));
        if (step < 78) {
            EXPECT_EQ(vxm_rig_r16(part(7) + 24), 256u);
            EXPECT_EQ(vxm_rig_r8(part(7) + 1), 0x00u);
        } else {
            EXPECT_EQ(vxm_rig_r8(part(7) + 1), 0x80u);
        }
    }
    EXPECT_EQ(vxm_rig_r16(part(6) + 130), 78u);
}

// The forward gun's gate: attached, armed, not frozen and outside attack phases; an
// attack phase resets the cadence (+154 = 0, +95 = 30, +92 = 4) instead.
TEST(TypeAPods, ForwardGunGate) {
    struct Case {
        const char* what;
        uint8_t state, status, phase;
        uint16_t freeze;
        bool fires, reset;
    } const cases[] = {
        {"attached", 0x00, 0xA1, 0, 0, true, false},
        {"unarmed", 0x00, 0x81, 0, 0, false, false},
        {"frozen", 0x00, 0xA1, 0, 1, false, false},
        {"attack phase", 0x00, 0xA1, 1, 0, false, true},
        {"drifting", 0x60, 0xA1, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pod p;
        p.state = c.state;
        p.status = c.status;
        p.gun_timer = 0;
        p.speed = 12;
        p.short_reload = 6;
        begin(p);
        vxm_rig_w16(part(6) + 154, 0x0100);
        vxm_rig_w8(P0 + 705, c.phase);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w16(w_frame_count, 3);
        const EnemyPass r = call(6);
        ASSERT_EQ(r.stop, 0);
        EXPECT_EQ(calls_of(r, FIRE_FAST).size(), c.fires ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(part(6) + 154), c.reset ? 0u : c.fires ? 0xFF80u : 0x0100u);
        EXPECT_EQ(vxm_rig_r8(part(6) + 95), c.reset ? 30u : 6u);
        EXPECT_EQ(vxm_rig_r16(part(6) + 92), c.reset ? 4u : 12u);
        EXPECT_EQ(vxm_rig_r32(part(6) + 6), 0x30002000u);
    }
}

// Three shots: from (x + 192, y + +26), type 3 at the speed offset +92, direction 32, no
// parent; the target toggled each time; the recoil into the second record's x -128,
// then 256, then -128.
TEST(TypeAPods, ForwardShotsAndRecoil) {
    Pod p;
    p.gun_timer = 0;
    p.gun_reload = 0;
    p.shots = 10;
    p.speed = 6;
    begin(p);
    const int16_t recoils[3] = {-128, 256, -128};
    uint16_t x2 = 0x3000;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EnemyPass r = call(6);
        const auto shots = calls_of(r, FIRE_FAST);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].d[0], 0x00060003u);
        EXPECT_EQ(shots[0].d[1], 32u);
        EXPECT_EQ(shots[0].d[2], 0x30C02100u);
        EXPECT_EQ(shots[0].d[3], 0u);
        EXPECT_EQ(shots[0].ret, 0x02DF5Au);
        x2 = (uint16_t)(x2 + recoils[i]);
        EXPECT_EQ(vxm_rig_r16(part(6) + 70), x2);
        EXPECT_EQ(vxm_rig_r8(task() + 5), (uint32_t)(i + 1) % 2);
        EXPECT_EQ(vxm_rig_r32(part(6) + 6), 0x30002000u);
    }
}

// The cadence after an attack phase with a shot counter reloading 1: every second reload
// takes the shortened interval, 30, 24, 18, 12, 6, 0 and then +29 (10), raising the
// speed offset by 2 and starting the recoil afresh; the others take +29.
TEST(TypeAPods, CadenceAfterAnAttackPhase) {
    Pod p;
    p.gun_timer = 0;
    p.shots = 0;
    p.shots_reload = 1;
    p.barrel_timer = 255;                         // no barrel shot in these frames
    begin(p);
    vxm_rig_w8(P0 + 705, 1);
    ASSERT_EQ(call(6).stop, 0);                   // the phase: +95 30, +92 4
    vxm_rig_w8(P0 + 705, 0);
    std::vector<std::pair<int, int>> reloads;     // (+28, +92) after each shot
    std::vector<uint16_t> recoil;
    for (int f = 0; f < 200 && reloads.size() < 13; ++f) {
        const EnemyPass r = call(6);
        if (calls_of(r, FIRE_FAST).empty()) continue;
        reloads.push_back({vxm_rig_r8(part(6) + 28), vxm_rig_r16(part(6) + 92)});
        recoil.push_back((uint16_t)vxm_rig_r16(part(6) + 154));
    }
    const std::vector<std::pair<int, int>> want = {{30, 6}, {10, 6}, {24, 8}, {10, 8}, {18, 10}, {10, 10}, {12, 12},
                                                   {10, 12}, {6, 14}, {10, 14}, {0, 16}, {10, 16}, {10, 18}};
    EXPECT_EQ(reloads, want);
    // A shortened reload clears the recoil first: -128 on it, 256 on the one after.
    for (size_t i = 0; i < recoil.size(); ++i) EXPECT_EQ(recoil[i], i % 2 ? 0x0100u : 0xFF80u) << i;
}

// The release: part 0's count at 0 turns an attached pod to released on that frame (the
// attachment's end, drawn); from then on one list object every even frame at the pod's
// position, block +6 the list's long by the counter (its y negated for the mirrored
// pod), +15 = 47, +16 = 0x00010000, D3 = 0x05000700; the odd frames count. Starting on
// an even frame sends entry 0 first, on an odd one entry 1. The zero long turns the pod
// to drifting on that frame.
TEST(TypeAPods, ReleaseList) {
    struct Case {
        int k;
        uint16_t first_frame;
        std::vector<uint32_t> sent;
    } const cases[] = {
        {6, 2, {0x01000200, 0x03000400, 0x05000600}},
        {6, 3, {0x03000400, 0x05000600}},
        {7, 2, {0x0100FE00, 0x0300FC00, 0x0500FA00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k * 10 + c.first_frame);
        begin();
        vxm_rig_w16(P0 + 24, 0);
        for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke32(RELEASE + 4 * i, 0x01000200u + 0x02000200u * i);
        vxm_test_rom_poke32(RELEASE + 12, 0);
        vxm_rig_w16(w_frame_count, (uint16_t)(c.first_frame - 1));
        for (int s = 7; s <= 54; ++s)
            if (s != SLOT) vxm_rig_w16(enemy_record(s), 0);
        EnemyPass r = call(c.k);
        EXPECT_EQ(vxm_rig_r8(part(c.k) + 1), 0x40u);
        EXPECT_EQ(r.staging_a.size(), 3u);
        EXPECT_TRUE(calls_of(r, TASK_START).empty());
        std::vector<uint32_t> sent;
        int drifting_from = 0;
        for (int f = 0; f < 10 && !drifting_from; ++f) {
            vxm_rig_w16(w_frame_count, (uint16_t)(c.first_frame + f));
            r = call(c.k);
            for (const VxmRigCall& t : calls_of(r, TASK_START)) {
                sent.push_back(vxm_rig_r32(w_spawn_params + 6));
                EXPECT_EQ(t.d[0], 7u);
                EXPECT_EQ(t.d[3], 0x05000700u);
                EXPECT_EQ(t.ret, 0x02E1C6u);
                EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x30002000u);
                EXPECT_EQ(vxm_rig_r16(w_spawn_params + 4), 0u);
                EXPECT_EQ(vxm_rig_r16(w_spawn_params + 10), 0u);
                EXPECT_EQ(vxm_rig_r32(w_spawn_params + 12), 0x0000002Fu);
                EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x00010000u);
            }
            if (vxm_rig_r8(part(c.k) + 1) & 0x20) drifting_from = f + 1;
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(vxm_rig_r8(part(c.k) + 1), 0x60u);
        EXPECT_EQ(vxm_rig_r16(part(c.k) + 28), 1u);   // the drift's first count on that frame
    }
}

// The drift: every eighth frame the velocity eases, x by -2 down to -16, y by +5 up to
// 40 (the mirrored pod's y turned over when used); the velocity moves both records'
// display offsets and the three hit boxes each frame.
TEST(TypeAPods, DriftVelocityOffsetsAndBoxes) {
    for (int k : {6, 7}) {
        SCOPED_TRACE(k);
        Pod p;
        p.state = 0x60;
        begin(p, p);
        vxm_rig_w32(part(k) + 140, 0xFFF4001E);   // (-12, 30)
        vxm_rig_w16(w_frame_count, 7);
        ASSERT_EQ(call(k).stop, 0);               // frame 7: no change, (-12, 30) applied
        // Each a 32-bit addition: the mirrored pod's negative dy carries into x.
        EXPECT_EQ(vxm_rig_r32(part(k) + 12), k == 7 ? 0xFBF5FDE2u : 0xFBF4FE1Eu);
        vxm_rig_w16(w_frame_count, 8);
        ASSERT_EQ(call(k).stop, 0);               // frame 8: (-14, 35)
        EXPECT_EQ(vxm_rig_r32(part(k) + 140), 0xFFF20023u);
        EXPECT_EQ(vxm_rig_r32(part(k) + 12), k == 7 ? 0xFBE8FDBFu : 0xFBE6FE41u);
        EXPECT_EQ(vxm_rig_r32(part(k) + 76), k == 7 ? 0xF9E8FDBFu : 0xF9E6FE41u);
        // The boxes by words: dx -26, dy 65 (-65 mirrored).
        const uint16_t dx = (uint16_t)-26, dy = (uint16_t)(k == 7 ? -65 : 65);
        for (uint32_t box : {16u, 80u, 144u}) {
            SCOPED_TRACE(box);
            const uint16_t base = box == 16 ? 0x0400 : box == 80 ? 0x0100 : 0x0080;
            const uint16_t base_y = box == 16 ? 0x0200 : base;
            EXPECT_EQ(vxm_rig_r16(part(k) + box), (uint16_t)(base + dx));
            EXPECT_EQ(vxm_rig_r16(part(k) + box + 2), (uint16_t)(base - dx));
            EXPECT_EQ(vxm_rig_r16(part(k) + box + 4), (uint16_t)(base_y + dy));
            EXPECT_EQ(vxm_rig_r16(part(k) + box + 6), (uint16_t)(base_y - dy));
        }
        // Eight frames on: (-16, 40), and there it stays.
        for (uint16_t f : {16, 24, 32}) {
            vxm_rig_w16(w_frame_count, f);
            ASSERT_EQ(call(k).stop, 0);
        }
        EXPECT_EQ(vxm_rig_r32(part(k) + 140), 0xFFF00028u);
    }
}

// The 360th drift count: the pod is gone, with no score, no explosion and no draw: bit 7,
// the status bytes cut by 0xDE, the counter 0; part 0's drift count + 1, its level clock
// 360 and its level source + 1 (not above 16). The next frame does nothing.
TEST(TypeAPods, DriftEnds) {
    for (uint8_t level : {5, 16}) {
        SCOPED_TRACE(level);
        Pod p;
        p.state = 0x60;
        begin(p);
        vxm_rig_w16(part(6) + 28, 358);
        vxm_rig_w8(P0 + 22, level);
        vxm_rig_w16(P0 + 28, 0x0102);
        EnemyPass r = call(6);
        EXPECT_EQ(r.staging_a.size(), 3u);
        r = call(6);
        EXPECT_EQ(vxm_rig_r8(part(6) + 1), 0xE0u);
        for (uint32_t rec : {0u, 64u, 128u}) EXPECT_EQ(vxm_rig_r8(part(6) + rec), 0x80u) << rec;
        EXPECT_EQ(vxm_rig_r16(part(6) + 28), 0u);
        EXPECT_EQ(vxm_rig_r16(P0 + 28), 0x0103u);
        EXPECT_EQ(vxm_rig_r16(P0 + 20), 360u);
        EXPECT_EQ(vxm_rig_r8(P0 + 22), level == 16 ? 16u : 6u);
        EXPECT_TRUE(r.staging_a.empty());
        EXPECT_TRUE(calls_of(r, SCORE).empty());
        EXPECT_EQ(enemy_pending(0), 0u);
        r = call(6);
        EXPECT_TRUE(r.staging_a.empty());
        EXPECT_TRUE(calls_of(r, TASK_START).empty());
    }
}

// After a kill while attached: an explosion task at the counts 56, 52, ..., 0 (15 of
// them), each from the wreck's point (+6 + +12 + 0x01FF0A00) moved by a random velocity
// and by 0x400 in y, on the side bit 2 of the counter's low byte chooses, with the path
// word of 0x02DC88 that a third draw picks; drawn for 20 frames; on the 21st one bonus
// of type 6 at +6 + +12 + 0x09FF0A00; the position unchanged after every call. Once
// released the count starts at 25: 7 explosions.
TEST(TypeAPods, ExplosionsAndTheBonus) {
    for (uint8_t state : {0x00, 0x40}) {
        SCOPED_TRACE(state);
        Pod p;
        p.state = state;
        p.hp = 0x0008;
        begin(p);
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(BLAST_PATHS + 2 * i, 0x0310 + i);
        vxm_rig_w16(w_frame_count, 3);
        hit_third(6, 0x0010);
        ASSERT_EQ(call(6).stop, 0);
        std::vector<int> blasts, drawn;
        int bonus_frame = 0;
        for (int f = 1; f <= 70; ++f) {
            SCOPED_TRACE(f);
            for (int s = 7; s <= 54; ++s)
                if (s != SLOT) vxm_rig_w16(enemy_record(s), 0);
            const uint16_t index = (uint16_t)(vxm_rig_r16(w_random_index) & 0xFF);
            const EnemyPass r = call(6);
            ASSERT_EQ(r.stop, 0);
            EXPECT_EQ(vxm_rig_r32(part(6) + 6), 0x30002000u);
            if (!r.staging_a.empty()) drawn.push_back(f);
            if (!calls_of(r, BONUS).empty()) {
                bonus_frame = f;
                EXPECT_EQ(calls_of(r, BONUS)[0].d[0], 6u);
            }
            const auto starts = calls_of(r, TASK_START);
            if (starts.empty()) continue;
            ASSERT_EQ(starts.size(), 1u);
            const int count = (int)vxm_rig_r16(part(6) + 28);
            blasts.push_back(count);
            const uint8_t dir = enemy_random_b((index + 1) & 0xFF), speed = enemy_random_b((index + 2) & 0xFF);
            const uint8_t pick = enemy_random_b((index + 3) & 0xFF) & 6;
            const auto v = velocity(speed, dir);
            const uint16_t side = (count & 4) ? 0xFC00 : 0x0400;
            const uint32_t origin = 0x30002000u + 0xFC00FE00u + 0x01FF0A00u;
            const uint32_t want = (uint32_t)(uint16_t)((origin >> 16) + v.first) << 16 |
                                  (uint16_t)((origin & 0xFFFF) + side + v.second);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params), want);
            EXPECT_EQ(starts[0].d[3], 0x05000310u + pick / 2);
            EXPECT_EQ(starts[0].d[0], 7u);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 4), 0u);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 6), 0u);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 10), 0x10002000u);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 14), 0x0127u);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0u);
        }
        std::vector<int> want_blasts;
        for (int c = state ? 24 : 56; c >= 0; c -= 4) want_blasts.push_back(c);
        EXPECT_EQ(blasts, want_blasts);
        std::vector<int> want_drawn;
        for (int f = 1; f <= 20; ++f) want_drawn.push_back(f);
        EXPECT_EQ(drawn, want_drawn);
        EXPECT_EQ(bonus_frame, 21);
        const auto items = enemy_cells(w_pool_a9f6, 10);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].status, 0x8006u);
        // 0xFC00FE00 + 0x09FF0A00 = 0x06000800 (y's carry into x), + 0x30002000.
        EXPECT_EQ(items[0].x, 0x3600u);
        EXPECT_EQ(items[0].y, 0x2800u);
    }
}

// A full item pool loses the bonus.
TEST(TypeAPods, BonusLostWhenThePoolIsFull) {
    Pod p;
    p.state = 0x80;
    begin(p);
    vxm_rig_w16(part(6) + 28, 7);
    vxm_rig_w16(part(6) + 30, 0);
    for (uint32_t c = 0; c < 10; ++c) vxm_rig_w16(w_pool_a9f6 + 32 * c, 0x8001);
    const EnemyPass r = call(6);
    EXPECT_EQ(calls_of(r, BONUS).size(), 1u);
    for (uint32_t c = 0; c < 10; ++c) EXPECT_EQ(vxm_rig_r16(w_pool_a9f6 + 32 * c), 0x8001u) << c;
    EXPECT_TRUE(r.staging_a.empty());
    EXPECT_EQ(vxm_rig_r32(part(6) + 6), 0x30002000u);
}

// The attached frame without a hit, frozen, its three calls to the staging list left
// out: MOVE.B 12, BMI.W 12, BNE.W 12, MOVEA.L 16, TST.W 12, BNE.S 10, TST.W 12, BEQ.S 10,
// MOVE.B 8, OR.B 12, OR.B 12, ANDI.W 8, BNE.S 8, MOVEQ 4, MOVEQ 4, BRA.S 10, CMPI.W 16,
// BCC.S 10, MOVE.B 12, MOVE.B 12, MOVE.L to -(A7) 24, TST.B 12, BNE.W 12, BTST 12,
// BEQ.W 12, TST.W 16, BNE.W 10, MOVE.L (A7)+ 24; the draw: JSR 20, LEA 8, JSR 20,
// LEA 8, MOVE.W 12, MOVE.W 8, MOVE.W 12, ADD.W 12, ADDI.W 8, MOVE.W 12, ANDI.W 8,
// ADD.W 4, MOVE.W 12, ADD.W 12, ADDI.W 8, BTST 10, BEQ.S 10, MOVE.W 8, JSR 20, RTS 16:
// 562.
TEST(TypeAPods, FrozenFrameCost) {
    begin();
    enemy_motion_freeze(1);
    EXPECT_EQ(enemy_call_own_cycles(POD, task(), part(6), {STAGING_A, STAGING_REGS}), 562u);
}

// ---- The barrel ----------------------------------------------------------------------

namespace {

struct Barrel {
    uint8_t state = 0, timer = 0, pause = 6, left = 0, shots = 3;
    uint16_t extension = 0;
};

void put_barrel(int k, const Barrel& b) {
    vxm_rig_w8(part(k) + 129, b.state);
    vxm_rig_w8(part(k) + 132, b.timer);
    vxm_rig_w8(part(k) + 133, b.pause);
    vxm_rig_w8(part(k) + 138, b.left);
    vxm_rig_w8(part(k) + 139, b.shots);
    vxm_rig_w16(part(k) + 156, b.extension);
}

EnemyPass step(int k) { return enemy_part_call(BARREL, task(), part(k)); }

}  // namespace

// Through the pod, frame by frame: 22 calls from 0 to 1024 (the timer left at 0 each),
// the first shot step 9 frames later, then a step every 3 frames: a burst of 3 shots
// aimed at its first step, the fourth step stops it; 9 frames on 22 calls back in, then
// the pause of +133 + 1 = 7 frames before the next cycle's first call.
TEST(TypeAPodBarrel, OneCycleFrameByFrame) {
    begin();
    put_barrel(6, Barrel{});
    vxm_rig_w8(part(6) + 132, 0);
    vxm_rig_w8(part(6) + 28, 200);               // no forward shot
    std::vector<int> frames;
    std::vector<uint16_t> extension;
    std::vector<int> shots;
    for (int f = 1; f <= 77; ++f) {
        const EnemyPass r = call(6);
        if (!calls_of(r, BARREL).empty()) {
            frames.push_back(f);
            extension.push_back((uint16_t)vxm_rig_r16(part(6) + 156));
        }
        if (!calls_of(r, FIRE_FAST).empty()) shots.push_back(f);
    }
    std::vector<int> want;
    for (int f = 1; f <= 22; ++f) want.push_back(f);
    for (int f : {31, 34, 37, 40}) want.push_back(f);
    for (int f = 49; f <= 70; ++f) want.push_back(f);
    want.push_back(77);
    EXPECT_EQ(frames, want);
    EXPECT_EQ(shots, (std::vector<int>{31, 34, 37}));
    EXPECT_EQ(extension[0], 48u);
    EXPECT_EQ(extension[20], 1008u);
    EXPECT_EQ(extension[21], 1024u);
    EXPECT_EQ(extension[26], 1024u - 48u);
    EXPECT_EQ(extension[46], 16u);
    EXPECT_EQ(extension[47], 0u);
    EXPECT_EQ(extension[48], 48u);
}

// A shot step: the muzzle at x + 0x200 and y + 0xEC0 (the mirrored pod's y - 0xEC0), the
// aim taken there at a burst's first step, type 0x26 at speed offset 6 in the stored
// direction, the target toggled, the position restored. Without a player the first step
// fires nothing and stops: retracting after 9 frames.
TEST(TypeAPodBarrel, ShotStepAimAndMuzzle) {
    struct Case {
        int k;
        bool player;
    } const cases[] = {{6, true}, {7, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k * 10 + c.player);
        begin();
        if (!c.player) enemy_player_absent(0);
        Barrel b;
        b.state = 1;
        b.timer = 0xFF;
        b.extension = 1024;
        put_barrel(c.k, b);
        const uint32_t muzzle = c.k == 7 ? 0x32001140u : 0x32002EC0u;
        // The direction from the muzzle, as the real routine gives it.
        vxm_rig_w32(part(c.k) + 6, muzzle);
        CPU.a[5] = task();
        CPU.a[6] = part(c.k);
        ASSERT_EQ(vxm_rig_call(DIR64), 0);
        const uint8_t aim = (uint8_t)CPU.d[1];
        vxm_rig_w32(part(c.k) + 6, 0x30002000);
        const EnemyPass r = step(c.k);
        ASSERT_EQ(r.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part(c.k) + 6), 0x30002000u);
        const auto aims = calls_of(r, DIR64);
        ASSERT_EQ(aims.size(), 1u);
        EXPECT_EQ(aims[0].ret, 0x02E0D0u);
        const auto shots = calls_of(r, FIRE_FAST);
        if (!c.player) {
            EXPECT_TRUE(shots.empty());
            EXPECT_EQ(vxm_rig_r8(part(c.k) + 129), 3u);
            EXPECT_EQ(vxm_rig_r8(part(c.k) + 132), 8u);
            EXPECT_EQ(vxm_rig_r8(part(c.k) + 138), 0u);
            continue;
        }
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].d[0], 0x00060026u);
        EXPECT_EQ(shots[0].d[1] & 0xFF, aim);
        EXPECT_EQ(shots[0].d[2], muzzle);
        EXPECT_EQ(shots[0].d[3], 0u);
        EXPECT_EQ(shots[0].ret, 0x02E0F0u);
        EXPECT_EQ(vxm_rig_r8(part(c.k) + 159), aim);
        EXPECT_EQ(vxm_rig_r8(part(c.k) + 138), 3u);
        EXPECT_EQ(vxm_rig_r8(part(c.k) + 132), 2u);
        EXPECT_EQ(vxm_rig_r8(task() + 5), 1u);
    }
}

// Shots per burst: 1 gives one shot and then the stop; 0 re-aims and fires on every
// step (each one starts a burst).
TEST(TypeAPodBarrel, ShotsPerBurst) {
    struct Case {
        uint8_t shots;
        std::vector<int> aims, fires;
    } const cases[] = {{1, {1, 0, 0}, {1, 0, 0}}, {0, {1, 1, 1}, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shots);
        begin();
        Barrel b;
        b.state = 1;
        b.extension = 1024;
        b.shots = c.shots;
        put_barrel(6, b);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            if (vxm_rig_r8(part(6) + 129) != 1) break;
            const EnemyPass r = step(6);
            EXPECT_EQ((int)calls_of(r, DIR64).size(), c.aims[i]);
            EXPECT_EQ((int)calls_of(r, FIRE_FAST).size(), c.fires[i]);
        }
        EXPECT_EQ(vxm_rig_r8(part(6) + 129), c.shots ? 3u : 1u);
    }
}

// The barrel stands still while the pod is released, unarmed or frozen, and runs on
// during attack phases (while the forward gun does not).
TEST(TypeAPodBarrel, StandsWithThePodsGuns) {
    struct Case {
        const char* what;
        uint8_t state, status, phase;
        uint16_t freeze;
        bool runs;
    } const cases[] = {
        {"attached", 0x00, 0xA1, 0, 0, true},     {"released", 0x40, 0xA1, 0, 0, false},
        {"unarmed", 0x00, 0x81, 0, 0, false},     {"frozen", 0x00, 0xA1, 0, 1, false},
        {"attack phase", 0x00, 0xA1, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pod p;
        p.state = c.state;
        p.status = c.status;
        p.barrel_timer = 0;
        begin(p);
        vxm_rig_w8(P0 + 705, c.phase);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w16(w_frame_count, 3);
        const EnemyPass r = call(6);
        EXPECT_EQ(calls_of(r, BARREL).size(), c.runs ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(part(6) + 156), c.runs ? 48u : 0u);
    }
}

// A step out: BTST 16, BNE.S 8, ADDQ.B 16, ADDI.W 20, CMPI.W 16, BCS.S 10, RTS 16 = 102.
TEST(TypeAPodBarrel, StepOutCost) {
    begin();
    put_barrel(6, Barrel{});
    const auto steps = calls_of(step(6), BARREL);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].cycles_out - steps[0].cycles_in, 102u);
}
