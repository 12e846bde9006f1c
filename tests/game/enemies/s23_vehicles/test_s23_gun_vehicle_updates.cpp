// The gun and turret vehicles' updates (types 9-14) pass by pass through the generic
// object task: braking to the halt, the halt's shots and burst, the retreat's speed
// and turns, the chase, the reverse, the path turret, the breakaway from the path, the
// frozen passes, hits and destruction, the return addresses, check points and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "enemy_fixture.h"
#include "s23_gun_vehicle_run.h"
#include "support/game_rig.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23v;

namespace {

// What each of passes 1..n left: speed, heading, turret, shots fired.
struct Trace {
    std::vector<uint8_t> speed, dir, turret;
    std::vector<int> shots;
    std::vector<uint16_t> phase;
    std::vector<EnemyPass> passes;
};

// Passes 1..n (index 0 holds what the init left); `before(i)` runs before pass i.
Trace run(int n, const std::function<void(int)>& before = nullptr, const std::function<bool(int)>& frozen = nullptr) {
    Trace t;
    t.speed.push_back(p8(P_SPEED));
    t.dir.push_back(p8(P_DIR));
    t.turret.push_back(t8(TURRET_DIR));
    t.shots.push_back(0);
    t.phase.push_back(t16(MOVE_PHASE));
    t.passes.emplace_back();
    for (int i = 1; i <= n; ++i) {
        if (before) before(i);
        EnemyPass p = pass(frozen && frozen(i));
        EXPECT_EQ(p.stop, 0) << "pass " << i;
        t.speed.push_back(p8(P_SPEED));
        t.dir.push_back(p8(P_DIR));
        t.turret.push_back(t8(TURRET_DIR));
        t.shots.push_back(calls_of(p, BULLET_FIRE));
        t.phase.push_back(t16(MOVE_PHASE));
        t.passes.push_back(p);
    }
    return t;
}

// The passes (from `from`) on which a value changed from the pass before.
template <typename T>
std::vector<int> changes(const std::vector<T>& v, int from = 1) {
    std::vector<int> out;
    for (size_t i = (size_t)from; i < v.size(); ++i)
        if (v[i] != v[i - 1]) out.push_back((int)i);
    return out;
}
std::vector<int> fired(const Trace& t, int from = 1) {
    std::vector<int> out;
    for (size_t i = (size_t)from; i < t.shots.size(); ++i)
        if (t.shots[i]) out.push_back((int)i);
    return out;
}
std::vector<int> every(int first, int step, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; i += step) out.push_back(i);
    return out;
}

Start at_speed(const Type& type, uint8_t speed, uint8_t dir = 0x20) {
    Start s;
    s.type = type;
    s.speed = speed;
    s.dir = dir;
    return s;
}

}  // namespace

// Type 9 at speed 3: braking on passes 2, 5 and 8, the halt on 8; the last shot 15 passes
// later, the retreat from the 16th: speed up by one every fourth pass to 28, the turn
// from its 49th pass every fifth by the halt's sense until the retreat heading.
TEST(TurnbackUpdate, BrakeHaltLastShotAndRetreat) {
    start(at_speed(T9, 3));
    Trace t = run(300);
    EXPECT_EQ(changes(t.speed, 1).size() >= 3, true);
    std::vector<int> braking;
    for (int i = 1; i <= 8; ++i)
        if (t.speed[i] < t.speed[i - 1]) braking.push_back(i);
    EXPECT_EQ(braking, (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(t.speed[8], 0);
    EXPECT_EQ(fired(t), std::vector<int>{23});
    EXPECT_EQ(t.phase[22], 0);
    EXPECT_EQ(t.phase[23], 1);
    // The retreat, pass r of it being pass 23 + r.
    for (int r = 1; r <= 120; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.speed[23 + r], std::min(28, 1 + (r - 1) / 4));
    }
    EXPECT_EQ(t.speed[23 + 108], 27);
    EXPECT_EQ(t.speed[23 + 109], 28);
    const std::vector<int> turns = changes(t.dir, 24);
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.front(), 23 + 49);
    for (size_t k = 0; k < turns.size(); ++k) {
        EXPECT_EQ(turns[k], 23 + 49 + 5 * (int)k);
        const int step = (int8_t)(t.dir[turns[k]] - t.dir[turns[k] - 1]);
        EXPECT_TRUE(step == 4 || step == -4 || step == 4 - 64 || step == 60) << step;
    }
    EXPECT_EQ(t.dir.back(), t8(RETREAT_DIR));
    EXPECT_EQ(t16(TURN_DONE), 1);
}

// The halt's turn: its sense from the halt heading against the retreat heading, ended
// at once when they are equal; started at speed 0 the vehicle never halts, retreats
// after its first shot with no turn step and never ends its turn.
TEST(TurnbackUpdate, HaltTurnSense) {
    struct Case {
        const char* what;
        uint8_t halt, retreat;
        int8_t step;
        int steps;     // turns until the retreat heading; -1: none ends it
    };
    const Case cases[] = {
        {"0x24 to 0x28: down", 0x24, 0x28, -4, 15},
        {"0x28 to 0x24: up", 0x28, 0x24, 4, 15},
        {"0x08 to 0x00: up", 0x08, 0x00, 4, 14},
        {"equal", 0x14, 0x14, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(at_speed(T9, 3));
        Trace t = run(200, [&](int i) {
            if (i == 8) {
                vxm_rig_w8(task() + TURRET_DIR, c.halt);
                vxm_rig_w8(task() + RETREAT_DIR, c.retreat);
            }
        });
        EXPECT_EQ(t.dir[8], c.halt);
        EXPECT_EQ((int8_t)t8(TURN_STEP), c.step);
        const std::vector<int> turns = changes(t.dir, 9);
        EXPECT_EQ((int)turns.size(), c.steps);
        // Equal headings: the retreat's first turn (by 0) finds the heading reached.
        EXPECT_EQ(t16(TURN_DONE), 1);
        EXPECT_EQ(t.dir.back(), c.retreat);
    }

    SCOPED_TRACE("speed 0");
    Start s = at_speed(T9, 0);
    s.stage = 1;
    start(s);
    Trace t = run(200);
    EXPECT_EQ(fired(t).front(), 32);
    EXPECT_EQ(t.phase[31], 0);
    EXPECT_EQ(t.phase[32], 1);
    EXPECT_EQ(t8(TURN_STEP), 0);
    EXPECT_EQ(t16(TURN_DONE), 0);
    EXPECT_TRUE(changes(t.dir).empty());
    // The speed step keeps the init's count 1 and reload 2: up every third pass.
    EXPECT_EQ(t.speed[33], 0);
    EXPECT_EQ(t.speed[34], 1);
    EXPECT_EQ(t.speed[37], 2);
}

// Type 9 frozen: no motion, no reaction to a hit, no braking, but the aim, the
// countdown and the shot step run; the picture shows the turret's direction (0x20:
// 0x91C8 + 72 unflipped, 0x21: 0x91C8 + 63 flipped in y), or on a shot pass
// the direction to the player (frozen or not).
TEST(TurnbackUpdate, FrozenAndPicture) {
    struct Case {
        const char* what;
        bool frozen;
        uint8_t turret;
        uint8_t count;          // the shot countdown before the pass
        uint16_t code;
        uint8_t flips;          // byte +3 after, 0x2C before
    };
    const Case cases[] = {
        {"frozen 0x20", true, 0x20, 9, 0x91C8 + 72, 0x20},
        {"frozen 0x21", true, 0x21, 9, 0x91C8 + 63, 0x24},
        {"frozen, shot due", true, 0x21, 1, 0, 0},
        {"unfrozen, shot due", false, 0x21, 1, 0, 0},
        {"unfrozen 0x21", false, 0x21, 9, 0x91C8 + 63, 0x24},
        {"unfrozen 0x00", false, 0x00, 9, 0x91C8, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(at_speed(T9, 3));
        vxm_rig_w16(w_frame_count, 1);      // no aim on this pass
        vxm_rig_w8(task() + TURRET_DIR, c.turret);
        vxm_rig_w8(task() + FIRE_COUNT, c.count);
        vxm_rig_w8(task() + SPEED_COUNT, 0);  // a braking step due
        vxm_rig_w8(part() + P_FLIPS, 0x2C);
        enemy_hit(part(), 0x10, 1);
        const uint32_t at = vxm_rig_r32(part() + P_POS);
        vxm_rig_w16(w_motion_freeze, c.frozen ? 1 : 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, OBJ_MOVE), c.frozen ? 0 : 1);
        EXPECT_EQ(calls_of(p, KILL_AWARD), c.frozen ? 0 : 1);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, c.frozen ? 0x10u : 0u);
        EXPECT_EQ(p8(P_COLOUR), c.frozen ? 0x24 : 0x37);
        EXPECT_EQ(p8(P_SPEED), c.frozen ? 3 : 2);
        if (c.frozen) { EXPECT_EQ(vxm_rig_r32(part() + P_POS), at); }
        EXPECT_EQ(t8(FIRE_COUNT), c.count == 1 ? 0x50 : c.count - 1);
        EXPECT_EQ(calls_of(p, WINDOW_TEST), c.count == 1 ? 1 : 0);
        EXPECT_EQ(calls_of(p, BULLET_FIRE), c.count == 1 ? 1 : 0);
        uint8_t shown = c.turret;
        if (c.count == 1) {
            // The shot pass (frozen or not): the picture of the direction to the player
            // that the shot took; the turret keeps its own.
            const VxmRigCall* fire = first_call(p, BULLET_FIRE);
            ASSERT_NE(fire, nullptr);
            shown = (uint8_t)fire->d[1];
            EXPECT_NE(shown, c.turret);
            EXPECT_EQ(t8(TURRET_DIR), c.turret);
        }
        const uint8_t fold = (shown <= 0x20 ? shown : (uint8_t)-shown) & 0x3C;
        EXPECT_EQ(p16(P_STEP), fold);
        EXPECT_EQ(p16(P_CODE), c.count == 1 ? 0x91C8 + 2 * fold + fold / 4 : c.code);
        EXPECT_EQ(p8(P_FLIPS), c.count == 1 ? (shown <= 0x20 ? 0x20 : 0x24) : c.flips);
        EXPECT_EQ(calls_of(p, DRAW), 1);
    }
}

// Type 10 after its halt (speed 3: pass 8) and last shot (pass 23): the chase from pass
// 24, speed up by two every third pass to 32 on chase pass 46, fifty turns toward the
// player on chase passes 49, 54, ..., 294, then none; a turn with no player counts too.
TEST(ChaserUpdate, ChaseSpeedAndTurns) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "no player");
        start(at_speed(T10, 3));
        Trace t = run(400, [&](int i) {
            if (i == 24 && !player) enemy_player_absent(0);
        });
        EXPECT_EQ(t.speed[8], 0);
        EXPECT_EQ(fired(t), std::vector<int>{23});   // the halt's shot; none in the chase
        EXPECT_EQ(t.phase[23], 1);
        EXPECT_EQ(t.phase[22], 0);
        std::vector<int> homes;
        for (int c = 1; 23 + c <= 400; ++c) {
            const int i = 23 + c;
            SCOPED_TRACE(c);
            EXPECT_EQ(t.speed[i], std::min(32, 2 * (1 + (c - 1) / 3)));
            if (calls_of(t.passes[i], HOME)) homes.push_back(c);
        }
        EXPECT_EQ(t.speed[23 + 45], 30);
        EXPECT_EQ(t.speed[23 + 46], 32);
        EXPECT_EQ(homes, every(49, 5, 294));
        EXPECT_EQ(t16(HOMING_LEFT), 0);
        // After the last turn the heading holds.
        EXPECT_TRUE(changes(t.dir, 23 + 295).empty());
    }
}

// Type 11 at speed s halts on pass T = 3 s - 1 and takes the reverse heading there; it
// speeds away at 2 on T + 49, by two every third pass to 32 from T + 94; its shots come
// on T + 48, T + 56, ...; speed 0 wraps to 255 at the first braking step.
TEST(ReverserUpdate, HaltReverseSpeedAndShots) {
    for (uint8_t s : {3, 5, 0}) {
        SCOPED_TRACE((int)s);
        const int T = 3 * (s ? s : 256) - 1;
        start(at_speed(T11, s, 0x08));
        const uint8_t retreat = t8(RETREAT_DIR);
        EXPECT_EQ(retreat, 0x28);
        Trace t = run(T + 200);
        if (s == 0) { EXPECT_EQ(t.speed[2], 255); }
        EXPECT_EQ(t.speed[T - 1] > 0, true);
        EXPECT_EQ(t.speed[T], 0);
        EXPECT_EQ(t.phase[T - 1], 0);
        EXPECT_EQ(t.phase[T], 1);
        EXPECT_EQ(t.dir[T - 1], 0x08);
        EXPECT_EQ(t.dir[T], retreat);
        for (int r = 1; r <= 200; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(t.speed[T + r], r < 49 ? 0 : std::min(32, 2 * (1 + (r - 49) / 3)));
        }
        EXPECT_EQ(t.speed[T + 93], 30);
        EXPECT_EQ(t.speed[T + 94], 32);
        EXPECT_EQ(fired(t, T), every(T + 48, 8, T + 200));
    }
}

// Type 11 frozen: no motion, no hit taken, no shot, but the braking counters, the
// turret and the drawing run.
TEST(ReverserUpdate, Frozen) {
    start(at_speed(T11, 3));
    vxm_rig_w16(w_frame_count, 4);                 // an aiming frame
    vxm_rig_w8(task() + FIRE_COUNT, 1);             // a shot due
    vxm_rig_w8(task() + SPEED_COUNT, 0);            // a braking step due
    vxm_rig_w8(task() + TURRET_DIR, 0x30);
    enemy_hit(part(), 0x08, 1);
    const uint32_t at = vxm_rig_r32(part() + P_POS);
    vxm_rig_w16(w_motion_freeze, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(calls_of(p, OBJ_MOVE), 0);
    EXPECT_EQ(calls_of(p, KILL_AWARD), 0);
    EXPECT_EQ(calls_of(p, WINDOW_TEST), 0);
    EXPECT_EQ(calls_of(p, BULLET_FIRE), 0);
    EXPECT_EQ(t8(FIRE_COUNT), 1);
    EXPECT_EQ(vxm_rig_r32(part() + P_POS), at);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0x08u);
    EXPECT_EQ(p8(P_SPEED), 2);                      // the braking step ran
    EXPECT_EQ(calls_of(p, TURN), 1);                // the turret turned
    EXPECT_NE(t8(TURRET_DIR), 0x30);
    EXPECT_EQ(calls_of(p, DRAW), 1);
}

// Type 13 at speed s halts on pass T = 2 s - 1 (s = 0: 511); its burst goes out on T + 1,
// 5, 9 and 13 along the turret, a shot outside the visible window counted but not fired;
// it retreats at speed 1 on T + 14, up by one every third pass to 28 from T + 95, and
// turns on T + 62, 67, ... until the retreat heading.
TEST(BurstUpdate, HaltBurstAndRetreat) {
    for (uint8_t s : {3, 6, 0}) {
        SCOPED_TRACE((int)s);
        const int T = 2 * (s ? s : 256) - 1;
        start(at_speed(T13, s, 0x20));
        Trace t = run(T + 200, [&](int i) {
            if (i == T + 5) vxm_rig_w16(part() + P_POS, 0x1000);       // x outside the view
            if (i == T + 6) vxm_rig_w16(part() + P_POS, POSITION >> 16);   // and back
        });
        EXPECT_GT(t.speed[T - 1], 0);
        EXPECT_EQ(t.speed[T], 0);
        EXPECT_EQ(t8(MOVE_PHASE), 1);
        std::vector<int> burst;
        for (int i = T + 1; i <= T + 13; ++i)
            if (t.shots[i]) burst.push_back(i);
        EXPECT_EQ(burst, (std::vector<int>{T + 1, T + 9, T + 13}));
        for (int i : {T + 1, T + 9, T + 13}) {
            const VxmRigCall* f = first_call(t.passes[i], BULLET_FIRE);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ((uint8_t)f->d[1], t.turret[i]);
        }
        EXPECT_EQ(calls_of(t.passes[T + 5], WINDOW_TEST), 1);
        EXPECT_EQ(t8(BURST_LEFT), 0);
        EXPECT_EQ(t.speed[T + 13], 0);
        EXPECT_EQ(t.speed[T + 14], 1);
        EXPECT_EQ(t.speed[T + 94], 27);
        EXPECT_EQ(t.speed[T + 95], 28);
        EXPECT_EQ(t.speed[T + 200], 28);
        const std::vector<int> turns = changes(t.dir, T + 1);
        if (!turns.empty()) { EXPECT_EQ(turns, every(T + 62, 5, turns.back())); }
    }
}

// Type 13's halt turn: halted at 0x08 with the retreat heading 0x0C it turns by -4 in
// 15 steps.
TEST(BurstUpdate, HaltTurnDown) {
    start(at_speed(T13, 3));
    const int T = 5;
    Trace t = run(T + 200, [&](int i) {
        if (i == T) {
            vxm_rig_w8(task() + TURRET_DIR, 0x08);
            vxm_rig_w8(task() + RETREAT_DIR, 0x0C);
        }
    });
    EXPECT_EQ(t.dir[T], 0x08);
    EXPECT_EQ((int8_t)t8(TURN_STEP), -4);
    const std::vector<int> turns = changes(t.dir, T + 1);
    EXPECT_EQ(turns, every(T + 62, 5, T + 62 + 5 * 14));
    EXPECT_EQ(t.dir.back(), 0x0C);
}

// Type 13 drawn on a frozen pass after the halt shows the turret (the body picture of
// turret_dir); the next unfrozen pass shows the body's heading again.
TEST(BurstUpdate, FrozenAfterTheHaltShowsTheTurret) {
    start(at_speed(T13, 3, 0x04));
    const int T = 5;
    run(T + 20);
    vxm_rig_w8(task() + TURRET_DIR, 0x30);
    vxm_rig_w16(w_frame_count, 1);
    EnemyPass f = pass(true);
    ASSERT_EQ(f.stop, 0);
    EXPECT_EQ(p16(P_STEP), 0x10);      // 0x30 folded
    EXPECT_EQ(p8(P_FLIPS) & 0x04, 0x04);
    EnemyPass u = pass();
    ASSERT_EQ(u.stop, 0);
    const uint8_t heading = p8(P_DIR);
    EXPECT_EQ(p16(P_STEP), (heading <= 0x20 ? heading : (uint8_t)-heading) & 0x3C);
}

// Type 14 follows its script until a pass inside the ground window finds it standing
// (a direction of 0x40 or more): from that pass L on it drives straight on at the
// script's last speed with the stand's direction less 0x40, turning toward the player on
// L + 4, L + 9, ..., L + 249; a stand met outside the window keeps it on the path, with
// its fifty turns left.
TEST(BreakawayUpdate, LeavesThePathOnAStandInside) {
    struct Case {
        const char* what;
        uint8_t stand;
        uint32_t position;
        bool leaves;
    };
    const Case cases[] = {
        {"stand 0x47 inside", 0x47, POSITION, true},
        {"stand 0x40 inside", 0x40, POSITION, true},
        {"stand 0x47 outside", 0x47, 0x30007000, false},   // y 0x6600, beyond y 0x5A00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s;
        s.type = T14;
        s.script = enemy_script_then_stand(8, 0x20, 10, c.stand);
        s.position = c.position;
        start(s);
        int L = 0;
        std::vector<int> homes;
        Trace t = run(400, [&](int i) {
            if (!L && t16(TURN_DONE)) L = i - 1;
        });
        for (int i = 1; i <= 400; ++i)
            if (calls_of(t.passes[i], HOME)) homes.push_back(i);
        if (!c.leaves) {
            EXPECT_EQ(t16(TURN_DONE), 0);
            EXPECT_EQ(t16(HOMING_LEFT), 50);
            EXPECT_TRUE(homes.empty());
            EXPECT_EQ(calls_of(t.passes[400], SCRIPT_RUN), 1);
            EXPECT_EQ(calls_of(t.passes[400], OBJ_MOVE), 0);
            continue;
        }
        ASSERT_GT(L, 0);
        // Pass L's script run meets the stand, and the same pass takes it.
        EXPECT_EQ(t.dir[L - 1], 0x20);
        EXPECT_EQ(t.dir[L], c.stand - 0x40);
        EXPECT_EQ(t.speed[L], 8);
        EXPECT_EQ(t16(HOMING_LEFT), 0);
        EXPECT_EQ(homes, every(L + 4, 5, L + 249));
        EXPECT_EQ(calls_of(t.passes[L + 1], OBJ_MOVE), 1);
        EXPECT_EQ(calls_of(t.passes[L + 1], SCRIPT_RUN), 0);
        for (int i = 1; i <= 400; ++i) EXPECT_EQ(calls_of(t.passes[i], TURN), 1) << i;   // the turret
    }
}

// Type 14's shots from the turret block (D0 = 0x00040000): the first on pass 64 (9 from
// stage 2), then every 80 passes whatever the level; a frozen pass only draws.
TEST(BreakawayUpdate, TurretShotsAndFrozenPasses) {
    struct Case {
        uint16_t stage, level;
        int first;
    };
    const Case cases[] = {{0, 0, 64}, {1, 63, 64}, {2, 0x50, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
        Start s;
        s.type = T14;
        s.stage = c.stage;
        s.level = c.level;
        s.script = enemy_script_then_stand(8, 0x20, 10, 0x47);
        start(s);
        Trace t = run(c.first + 170);
        EXPECT_EQ(fired(t), every(c.first, 80, c.first + 170));
        for (int i : fired(t)) EXPECT_EQ(first_call(t.passes[i], BULLET_FIRE)->d[0], 0x00040000u);
    }
    start({T14});
    vxm_rig_w8(task() + FIRE_COUNT, 1);
    EnemyPass f = pass(true);
    ASSERT_EQ(f.stop, 0);
    for (uint32_t a : {SCRIPT_RUN, OBJ_MOVE, GROUND_TEST, DIR, TURN, TURRET_PICTURE, BULLET_FIRE})
        EXPECT_EQ(calls_of(f, a), 0) << std::hex << a;
    EXPECT_EQ(calls_of(f, DRAW), 1);
    EXPECT_EQ(own_check_points(f), std::vector<uint32_t>{0x01257A});
}

// Types 11 and 12: the first shot on pass 32 (stage 1), then every 0x50 less the level's
// byte: 80 at level 0, 17 at level 63, 256 at 0x50 (a reload of 0). Type 11 starts at speed 0 (wrapped to 255, far
// from its halt); type 12's script runs on every unfrozen pass, frozen passes mixed in
// do not count the shot down.
TEST(TurretUpdate, ShotSpacingByLevel) {
    struct Case {
        Type type;
        uint16_t level;
        int spacing;
    };
    const Case cases[] = {{T11, 0, 80}, {T11, 63, 17}, {T11, 0x50, 256}, {T12, 0, 80}, {T12, 63, 17}, {T12, 0x50, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number << " level " << c.level);
        Start s = at_speed(c.type, 0);
        s.stage = 1;
        s.level = c.level;
        start(s);
        auto frozen = [](int i) { return i % 7 == 3; };
        Trace t = run(700, nullptr, frozen);
        // Unfrozen pass u is the u-th pass that is not frozen.
        std::vector<int> shots;
        int u = 0;
        for (int i = 1; i <= 700; ++i) {
            if (!frozen(i)) ++u;
            if (t.shots[i]) shots.push_back(u);
            if (c.type.number == 12) { EXPECT_EQ(calls_of(t.passes[i], SCRIPT_RUN), frozen(i) ? 0 : 1) << i; }
            if (frozen(i)) { EXPECT_EQ(t.shots[i], 0) << i; }
        }
        EXPECT_EQ(shots, every(32, c.spacing, u));
    }
}

// Type 12 with no player: a due shot on a pass without a hit flies in direction 0 (the
// hit test's D1); with player 1 toward him.
TEST(TurretUpdate, PathTurretShotWithoutAPlayer) {
    for (bool player : {false, true}) {
        SCOPED_TRACE(player ? "player" : "no player");
        Start s;
        s.type = T12;
        s.player = player;
        start(s);
        vxm_rig_w8(task() + FIRE_COUNT, 1);
        vxm_rig_w16(w_frame_count, 1);
        EnemyPass p = pass();
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* f = first_call(p, BULLET_FIRE);
        ASSERT_NE(f, nullptr);
        const VxmRigCall* d = first_call(p, DIR);
        ASSERT_NE(d, nullptr);
        if (!player) {
            EXPECT_EQ(f->d[1] & 0xFF, 0u);
        } else {
            EXPECT_NE(f->d[1] & 0xFF, 0u);
        }
    }
}

// All six types: colour 0x24, 0x37 after a plain hit (the award's D0 1 XOR 0x36), hit
// points 0 still alive; destroyed: the chain award of 8, rc_parts_clear_all entered with
// +16 cleared and the speed raised by 8 (type 11: by 4), as the explosion's start
// finds them.
TEST(GunVehicleUpdate, HitsAndDestruction) {
    struct Returns {
        Type type;
        uint32_t award, chain;
    };
    const Returns types[] = {{T9, 0x011B8C, 0x011B9E},  {T10, 0x011DFE, 0x011E10}, {T11, 0x012022, 0x012034},
                             {T12, 0x0121EE, 0x012200}, {T13, 0x012384, 0x012396}, {T14, 0x0125D0, 0x0125E2}};
    struct Case {
        const char* what;
        uint32_t bits, damage;
        uint8_t colour;
        bool destroyed;
    };
    const Case cases[] = {
        {"no hit", 0, 0, 0x24, false},
        {"player 1, hp 0 lives", 0x10, 3, 0x37, false},
        {"player 2", 0x08, 1, 0x37, false},
        {"destroyed by player 1", 0x10, 4, 0, true},
    };
    for (const Returns& r : types) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << r.type.number << ": " << c.what);
            start({r.type});
            ASSERT_EQ(pass().stop, 0);
            vxm_rig_w8(part() + P_SPEED, 5);
            if (c.bits) enemy_hit(part(), c.bits, c.damage);
            enemy_watch(CLEAR_ALL, part() + P_DELAY, 6);   // +16 to the speed word +26
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
            EXPECT_EQ(enemy_returns(p, KILL_AWARD), c.bits ? std::vector<uint32_t>{r.award} : std::vector<uint32_t>{});
            if (!c.destroyed) {
                EXPECT_EQ(p8(P_COLOUR), c.colour);
                EXPECT_EQ(calls_of(p, KILL_CHAIN), 0);
                EXPECT_EQ(calls_of(p, CLEAR_ALL), 0);
                EXPECT_EQ(calls_of(p, r.type.number == 14 ? TURRET_PICTURE : DRAW), 1);   // drawn
                continue;
            }
            const VxmRigCall* chain = first_call(p, KILL_CHAIN);
            ASSERT_NE(chain, nullptr);
            EXPECT_EQ(chain->d[0], 8u);
            EXPECT_EQ(chain->d[1] & 0xFF, 0x10u);
            EXPECT_EQ(chain->ret, r.chain);
            ASSERT_EQ(p.watched.size(), 6u);
            EXPECT_EQ(p.watched[0], 0u);
            EXPECT_EQ(p.watched[5] >> 8, r.type.number == 11 ? 9u : 13u);
            EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0x80u);
            EXPECT_EQ(calls_of(p, DRAW) + calls_of(p, TURRET_PICTURE), 0);
        }
    }
}

namespace {

// A quiet pass: inside, no hit, no aim (an odd frame), the shot and braking countdowns
// far off, the turret at `turret`.
EnemyPass quiet_pass(const Type& type, bool frozen, uint8_t turret = 0x20) {
    start({type});
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w8(task() + TURRET_DIR, turret);
    vxm_rig_w8(task() + (type.number == 13 ? SHOT_COUNT : FIRE_COUNT), 9);
    vxm_rig_w8(task() + SPEED_COUNT, 5);
    return pass(frozen);
}

}  // namespace

// A quiet pass of each type, frozen and not: the update's own cycles up to the drawing
// (the picture step included), its check points and its calls' return addresses.
TEST(GunVehicleUpdate, QuietPassCyclesChecksAndReturns) {
    // Type 9 frozen: MOVE.B 12, BPL.S 10, TST.W 16, BNE.W 10; the aim's MOVE.B 12, MOVEQ
    // 4, AND.W 16, BNE.S 10; the countdown's SUBQ.B 16, BNE.W 10; the picture's ANDI.B
    // 20, CMPI.B 8, BLS.S 10, ANDI.W 8, MOVE.W 12, MOVE.W 4, LSR.W 10, ADD.W 4, ADD.W 4,
    // ADDI.W 8, MOVE.W 12, BRA.W 10 (110): 226. Unfrozen: MOVE.B 12, BPL.S 10, TST.W 16,
    // BNE.W 12, two JSR 40, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10, MOVEQ 4,
    // MOVE.B 12, TST.W 16, BNE.W 12, TST.W 12, BNE.W 12, TST.B 12, BEQ.S 8, SUBQ.B 16,
    // BCC.S 10, the aim 42, the countdown 26, the picture 110: 430. Type 10 the same.
    // Type 11 frozen: 48, the speed step's TST.W 12, BNE.S 8, SUBQ.B 16, BCC.S 10, the
    // turret 42, the picture 110: 246; unfrozen: the frame to the colour 154, TST.W 16,
    // BNE.W 12, SUBQ.B 16, BNE.W 10, the speed step 46, the turret 42, the picture: 406.
    // Type 12 frozen: 48, the turret 42, the picture: 200; unfrozen: to the colour 154,
    // TST.W 16, BNE.W 12, SUBQ.B 16, BNE.S 10, the turret, the picture: 360. Type 13
    // frozen as type 12's: 200; unfrozen: to the colour 154, TST.W 16, BNE.W 12, TST.B
    // 12, BNE.W 12, SUBQ.B 16, BNE.W 10, the brake's SUBQ.B 16, BCC.S 10, the turret, the
    // picture: 410. Type 14 frozen: 48; unfrozen: 50, TST.W 12, BEQ.S 10, two JSR 40,
    // BCC.S 10, MOVE.W 16, CMPI.B 16, BCS.S 10, the hits 38, TST.W 16, BNE.W 12, TST.W
    // 12, BEQ.S 8, TST.W 12, BEQ.S 10, JSR 20, MOVE.B 12, JSR 20, MOVE.B 12, ANDI.B 20,
    // CMPI.B 8, BLS.W 10: 374.
    struct Case {
        Type type;
        bool frozen;
        uint64_t cycles;
        std::vector<uint32_t> checks;
        uint32_t move, ground;          // the obj_move's (or the script's) and the window test's returns
    };
    const Case cases[] = {
        {T9, true, 226, {0x011D10}, 0, 0},
        {T9, false, 430, {0x011D10}, 0x011B62, 0x011B68},
        {T10, true, 226, {0x011E92, 0x011D10}, 0, 0},
        {T10, false, 430, {0x011E92, 0x011D10}, 0x011DD4, 0x011DDA},
        {T11, true, 246, {0x012112, 0x011D10}, 0, 0},
        {T11, false, 406, {0x012112, 0x011D10}, 0x011FF8, 0x011FFE},
        {T12, true, 200, {0x01227E, 0x011D10}, 0, 0},
        {T12, false, 360, {0x01227E, 0x011D10}, 0x0121C4, 0x0121CA},
        {T13, true, 200, {0x01246C, 0x011D10}, 0, 0},
        {T13, false, 410, {0x01246C, 0x011D10}, 0x01235A, 0x012360},
        {T14, true, 48, {0x01257A}, 0, 0},
        {T14, false, 374, {0x012646}, 0x012592, 0x012598},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number << (c.frozen ? " frozen" : ""));
        EnemyPass p = quiet_pass(c.type, c.frozen);
        ASSERT_EQ(p.stop, 0);
        const bool turret_block = c.type.number == 14 && !c.frozen;
        EXPECT_EQ(own_cycles(p, c.type.update, turret_block ? TURRET_PICTURE : DRAW), c.cycles);
        EXPECT_EQ(own_check_points(p), c.checks);
        const bool scripted = c.type.number == 12 || c.type.number == 14;
        const std::vector<uint32_t> none;
        EXPECT_EQ(enemy_returns(p, scripted ? SCRIPT_RUN : OBJ_MOVE), c.move ? std::vector<uint32_t>{c.move} : none);
        EXPECT_EQ(enemy_returns(p, GROUND_TEST), c.ground ? std::vector<uint32_t>{c.ground} : none);
        if (turret_block) {
            EXPECT_EQ(enemy_returns(p, DIR), std::vector<uint32_t>{0x01262E});
            EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x012638});
        }
    }
}

// An aiming frame with a shot due: the return addresses of the aim, the window test,
// the shot's direction and the fire, in the order the update calls them.
TEST(GunVehicleUpdate, AimAndShotReturns) {
    struct Case {
        Type type;
        std::vector<uint32_t> dir, turn, window, fire;
    };
    const Case cases[] = {
        {T9, {0x011C24, 0x011C4E}, {0x011C2E}, {0x011C46}, {0x011C88}},
        {T10, {0x011E80, 0x011EAA}, {0x011E8A}, {0x011EA2}, {0x011EE4}},
        {T11, {0x01206E, 0x01211C}, {0x012126}, {0x012066}, {0x0120AA}},
        {T12, {0x012238, 0x012288}, {0x012292}, {0x012230}, {0x012272}},
        {T13, {0x0123D8, 0x012476}, {0x012484}, {0x0123D0}, {0x012414}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number);
        start({c.type});
        vxm_rig_w16(w_frame_count, 4);
        vxm_rig_w8(task() + (c.type.number == 13 ? SHOT_COUNT : FIRE_COUNT), 1);
        vxm_rig_w8(task() + SPEED_COUNT, 5);
        EnemyPass p = pass();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, DIR), c.dir);
        EXPECT_EQ(enemy_returns(p, TURN), c.turn);
        EXPECT_EQ(enemy_returns(p, WINDOW_TEST), c.window);
        EXPECT_EQ(enemy_returns(p, BULLET_FIRE), c.fire);
    }

    // Type 13's burst shot after the halt: its window test and fire, then the heading's
    // picture (check point 0x0124EC).
    start(at_speed(T13, 3));
    run(5);
    vxm_rig_w8(task() + FIRE_COUNT, 1);
    EnemyPass b = pass();
    ASSERT_EQ(b.stop, 0);
    EXPECT_EQ(enemy_returns(b, WINDOW_TEST), std::vector<uint32_t>{0x0124AC});
    EXPECT_EQ(enemy_returns(b, BULLET_FIRE), std::vector<uint32_t>{0x0124EC});
    EXPECT_EQ(own_check_points(b), (std::vector<uint32_t>{0x0124EC, 0x011D10}));

    // The homing turns: type 10's in the chase, type 14's off its path.
    for (const Type& t : {T10, T14}) {
        SCOPED_TRACE(t.number);
        start({t});
        vxm_rig_w16(task() + (t.number == 10 ? MOVE_PHASE : TURN_DONE), 1);
        vxm_rig_w8(task() + TURN_COUNT, 0);
        EnemyPass h = pass();
        ASSERT_EQ(h.stop, 0);
        EXPECT_EQ(enemy_returns(h, HOME), std::vector<uint32_t>{t.number == 10 ? 0x011F2Eu : 0x012622u});
    }
}
