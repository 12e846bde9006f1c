// Large object type A's phase-two turrets (parts 16-19), each frame step called as the
// part pass calls it (A5 = the task, A6 = the part): the early return, the hit colours
// and the refill, the blink, the switch to phase two with its trail entry, the fire
// timer with its reload rules and aimed shot, the freeze, the draw and the destruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t TURRET = 0x02D424, HOME = 0x059BE8, FIRE = 0x050DDC, SCORE = 0x044094, TASK_START = 0x0581A8;
constexpr uint32_t P0 = w_part_pool_a, T = P0 + 16 * 32;
constexpr uint32_t MUZZLES = 0x0275FC;

uint32_t task() { return enemy_record(SLOT); }

struct Turret {
    uint8_t status = 0xA0, flags = 0x01;     // active; phase two
    uint8_t colour = 0x2F;
    uint16_t hp = 0x1000;
    uint8_t dir = 0x10, timer = 5, interval = 20;
    uint32_t vitality = 0x00020000;
    uint8_t level = 0, count = 0, pod_byte = 0;
    uint16_t frame = 1;
};

// The turret at (0x3000, 0x2000) with display offsets (-0x400, -0x400): its aim point is
// its position; size 0x0202, attribute 0x2F, code 0x81CD.
void begin(const Turret& t) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_task({SLOT, 0x4A, 0, 0});
    vxm_rig_w32(task() + 6, P0);
    vxm_rig_w32(task() + 22, t.vitality);
    for (uint32_t a = P0; a < P0 + 29 * 32; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w8(P0 + 23, t.level);
    vxm_rig_w8(P0 + 5, t.count);
    vxm_rig_w8(P0 + 29, t.pod_byte);
    vxm_rig_w8(T, t.status);
    vxm_rig_w8(T + 1, t.flags);
    vxm_rig_w8(T + 2, t.colour);
    vxm_rig_w16(T + 4, 0x81CD);
    vxm_rig_w32(T + 6, 0x30002000);
    vxm_rig_w16(T + 10, 0x0202);
    vxm_rig_w32(T + 12, 0xFC00FC00);
    vxm_rig_w16(T + 24, t.hp);
    vxm_rig_w8(T + 27, t.dir);
    vxm_rig_w8(T + 28, t.timer);
    vxm_rig_w8(T + 29, t.interval);
    vxm_rig_w16(w_frame_count, t.frame);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(MUZZLES + 4 * i, 0x01000000u * i + 0x40u);
    enemy_player(0, 0x2000, 0x2000);
}

int call() {
    CPU.a[5] = task();
    CPU.a[6] = T;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_trace_entries(true);
    return vxm_rig_call(TURRET);
}

uint32_t sprites() { return (vxm_rig_r32(w_sprite_ptr) - ENEMY_SPRITE_BANK) / 16; }

}  // namespace

// A destroyed turret returns at once: nothing drawn, nothing changed.
TEST(TypeATurrets, DestroyedReturnsAtOnce) {
    Turret t;
    t.flags = 0x81;
    t.status = 0x18;
    t.timer = 0;
    begin(t);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(sprites(), 0u);
    EXPECT_EQ(vxm_rig_r8(T), 0x18u);
    EXPECT_EQ(vxm_rig_r8(T + 28), 0u);
    EXPECT_EQ(enemy_logged_calls(FIRE).size(), 0u);
}

// The colour byte over hits and hit points, and the refill of phase one.
TEST(TypeATurrets, ColoursRefillAndBlink) {
    struct Case {
        const char* what;
        uint8_t status, flags, colour;
        uint16_t hp, frame;
        uint8_t colour_after;
        uint16_t hp_after;
    } const cases[] = {
        {"no hit", 0xA0, 0x01, 0x12, 0x1000, 1, 0x2F, 0x1000},
        {"first hit frame", 0xB0, 0x01, 0x2F, 0x1000, 1, 0x12, 0x1000},
        {"second hit frame", 0xA8, 0x01, 0x12, 0x1000, 1, 0x2F, 0x1000},
        {"hit after a blink", 0xB0, 0x01, 0x00, 0x1000, 1, 0x12, 0x1000},
        {"phase one refills", 0xB0, 0x00, 0x2F, 0x0100, 1, 0x12, 0x1800},
        {"low, frame 16: blinks", 0xA0, 0x01, 0x2F, 0x05FF, 16, 0x00, 0x05FF},
        {"low, frame 2: shown", 0xA0, 0x01, 0x2F, 0x05FF, 2, 0x2F, 0x05FF},
        {"at 0x600: shown", 0xA0, 0x01, 0x2F, 0x0600, 16, 0x2F, 0x0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.status = c.status;
        t.flags = c.flags | 0x02;   // trail already requested
        t.colour = c.colour;
        t.hp = c.hp;
        t.frame = c.frame;
        begin(t);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r8(T + 2), c.colour_after);
        EXPECT_EQ(vxm_rig_r16(T + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r8(T), c.status & 0xE3);
        EXPECT_EQ(sprites(), 1u);
    }
}

// Phase two: the frame on which the vitality is first below 0x11800 sets bit 0 (and a
// hit still refills); the next frame sets bit 1 and claims the first free trail entry
// with the display offsets + 0x400; then no further claim.
TEST(TypeATurrets, PhaseTwoAndItsTrail) {
    Turret t;
    t.flags = 0x00;
    t.status = 0xB0;
    t.hp = 0x0010;
    t.vitality = 0x000117FF;
    begin(t);
    for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, i == 0 ? 0x00100000u : 0u);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(vxm_rig_r8(T + 1), 0x01u);
    EXPECT_EQ(vxm_rig_r16(T + 24), 0x1800u);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8), 0u);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(vxm_rig_r8(T + 1), 0x03u);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8), T);
    EXPECT_EQ(vxm_rig_r16(w_trail_requests + 12), 0x0000u);
    EXPECT_EQ(vxm_rig_r16(w_trail_requests + 14), 0x0000u);
    vxm_rig_w32(w_trail_requests + 8, 0);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8), 0u);
}

// The reload on the timer's underflow, with the aimed shot: its speed offset by part 0's
// count, type 0, the direction, the aim point plus the muzzle of the sector; the target
// player toggled. A timer above 0 only counts.
TEST(TypeATurrets, FireTimerReloadAndShot) {
    struct Case {
        const char* what;
        uint8_t timer, interval, level, count, pod_byte;
        uint8_t timer_after;
        uint32_t d0;
    } const cases[] = {
        {"counting", 3, 20, 0, 0, 0, 2, 0},
        {"L 0, N 0", 0, 20, 0, 0, 0, 20, 0xFFF40000},
        {"L 5", 0, 20, 5, 8, 0, 20, 0xFFFA0000},
        {"L 7: - 4", 0, 20, 7, 16, 0, 16, 0x00000000},
        {"L 12 wraps", 0, 10, 12, 0, 0, 250, 0xFFF40000},
        {"sum 14 sets 10", 0, 40, 0, 4, 10, 10, 0xFFF70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.flags = 0x03;
        t.timer = c.timer;
        t.interval = c.interval;
        t.level = c.level;
        t.count = c.count;
        t.pod_byte = c.pod_byte;
        begin(t);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r8(T + 28), c.timer_after);
        const auto shots = enemy_logged_calls(FIRE);
        ASSERT_EQ(shots.size(), c.timer ? 0u : 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 5), c.timer ? 0u : 1u);
        if (c.timer) continue;
        EXPECT_EQ(shots[0].d[0], c.d0);
        EXPECT_EQ(shots[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(shots[0].d[2], 0x30002000u + 0x04000040u);   // sector 4's muzzle
        EXPECT_EQ(shots[0].d[3], 0u);
        EXPECT_EQ(shots[0].a[6], T);
        EXPECT_EQ(vxm_rig_r32(T + 6), 0x30002000u);
    }
}

// Turning every eighth frame, the code by the sector; events and freezes stop the turn
// and the timer but not the draw; outside the window the timer reloads without a shot.
TEST(TypeATurrets, MotionGateWindowAndDraw) {
    struct Case {
        const char* what;
        uint16_t frame;
        uint8_t event;
        uint16_t freeze;
        uint32_t pos;
        bool homes, counts, shoots;
    } const cases[] = {
        {"frame 8", 8, 0, 0, 0x30002000, true, true, true},
        {"frame 9", 9, 0, 0, 0x30002000, false, true, true},
        {"event bit 7", 8, 0x80, 0, 0x30002000, false, false, false},
        {"frozen", 8, 0, 1, 0x30002000, false, false, false},
        {"outside", 9, 0, 0, 0x60002000, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.flags = 0x03;
        t.timer = 0;
        t.frame = c.frame;
        begin(t);
        vxm_rig_w8(w_event_flags, c.event);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w32(T + 6, c.pos);
        vxm_rig_w16(T + 4, 0);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(enemy_logged_calls(HOME).size(), c.homes ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(T + 28), c.counts ? 20u : 0u);
        EXPECT_EQ(enemy_logged_calls(FIRE).size(), c.shoots ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 5), c.shoots ? 1u : 0u);
        const uint8_t dir = (uint8_t)vxm_rig_r8(T + 27);
        EXPECT_EQ(vxm_rig_r16(T + 4), c.counts ? 0x81CDu + ((dir + 2u) & 0x3Cu) : 0u);
        EXPECT_EQ(vxm_rig_r32(T + 6), c.pos);
        ASSERT_EQ(sprites(), 1u);
        EXPECT_EQ(vxm_rig_r32(ENEMY_SPRITE_BANK), vxm_rig_r32(T + 2));
        const uint32_t x = ((c.pos >> 16) - 0x400) >> 6, y = ((c.pos & 0xFFFF) - 0x400) >> 6;
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 4), x);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 6), y);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 8), 0x0202u);
    }
}

// The destruction: 500 points by the hit bits, part 0 +4 + 2, the status word cut to
// 0x00DE and bit 7 set, the spawn block at the aim point, one effect task of kind 5 in
// group 7 with the hit bits in D1; no sprite.
TEST(TypeATurrets, Destruction) {
    Turret t;
    t.status = 0xB8;
    t.flags = 0x23;
    t.hp = 0x0000;
    begin(t);
    vxm_rig_w16(T + 24, 0xFFF0);
    vxm_rig_w16(P0 + 4, 0x0103);
    ASSERT_EQ(call(), 0);
    const auto scores = enemy_logged_calls(SCORE);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].d[0], 0x500u);
    EXPECT_EQ(scores[0].d[1], 0x18u);
    EXPECT_EQ(vxm_rig_r16(P0 + 4), 0x0105u);
    EXPECT_EQ(vxm_rig_r8(T), 0u);
    EXPECT_EQ(vxm_rig_r8(T + 1), 0x82u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x30002000u);
    EXPECT_EQ(vxm_rig_r16(w_spawn_params + 4), 0u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 6), 0u);
    EXPECT_EQ(vxm_rig_r16(w_spawn_params + 10), 0x0500u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 12), 0x2000012Fu);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x00010000u);
    const auto starts = enemy_logged_calls(TASK_START);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].d[0], 7u);
    EXPECT_EQ(starts[0].d[1], 0x18u);
    EXPECT_EQ(starts[0].d[3], 0x05000900u);
    EXPECT_EQ(sprites(), 0u);
}

// Bomb resistance on a hit frame: +70 while the cancel record is active (bit 15), its bit
// 0 is clear and its word at 0x10C994 is non-zero.
TEST(TypeATurrets, BombResistance) {
    struct Case {
        uint16_t cancel, count;
        uint16_t hp_after;
    } const cases[] = {{0x8000, 1, 0x1046}, {0x8001, 1, 0x1000}, {0x8000, 0, 0x1000}, {0x0000, 1, 0x1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancel);
        Turret t;
        t.status = 0xB0;
        t.flags = 0x03;
        begin(t);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        vxm_rig_w16(0x10C994, c.count);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r16(T + 24), c.hp_after);
    }
}

// All 15 trail entries in use: bit 1 is set all the same, nothing is written, and no
// later frame tries again.
TEST(TypeATurrets, NoTrailWhenTheTableIsFull) {
    Turret t;
    t.flags = 0x01;
    begin(t);
    for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, 0x00100000u + i);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(vxm_rig_r8(T + 1), 0x03u);
    for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * i), 0x00100000u + i) << i;
    vxm_rig_w32(w_trail_requests, 0);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(0x0507E2), 0);
}

// The destroyed path's cost: MOVE.B 1(A6),D5 12, BPL.S not taken 8, RTS 16.
TEST(TypeATurrets, DestroyedPathCost) {
    Turret t;
    t.flags = 0x80;
    begin(t);
    ASSERT_EQ(call(), 0);
    const auto entries = enemy_logged_calls(TURRET);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].cycles_out - entries[0].cycles_in, 36u);
}

// ---- The twin-gun turrets (parts 20, 21) -----------------------------------------------

namespace {

constexpr uint32_t TWIN = 0x02D628, TAB128 = 0x057EBA, TAB64A = 0x057F4E;
constexpr uint32_t G = P0 + 20 * 32;
constexpr uint32_t TWIN_FIRST = 0x027B1E, TWIN_SECOND = 0x027B5E;

struct Gun {
    uint8_t status = 0xA1, flags = 0x00;     // active, enabled
    uint8_t colour = 0x2F;
    uint16_t hp = 0x1000;
    uint8_t dir = 0x10, timer = 3, interval = 4;
    uint16_t frame = 1;
};

// The gun at (0x3000, 0x2000) with display offsets (-0x400, -0x400) as the turret above;
// the two muzzle tables distinct by sector.
void begin_gun(const Gun& g) {
    begin(Turret{});
    vxm_rig_w8(G, g.status);
    vxm_rig_w8(G + 1, g.flags);
    vxm_rig_w8(G + 2, g.colour);
    vxm_rig_w16(G + 4, 0x820D);
    vxm_rig_w32(G + 6, 0x30002000);
    vxm_rig_w16(G + 10, 0x0303);
    vxm_rig_w32(G + 12, 0xFC00FC00);
    vxm_rig_w16(G + 24, g.hp);
    vxm_rig_w8(G + 27, g.dir);
    vxm_rig_w8(G + 28, g.timer);
    vxm_rig_w8(G + 29, g.interval);
    vxm_rig_w16(w_frame_count, g.frame);
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_rom_poke32(TWIN_FIRST + 4 * i, 0x00100000u * i + 0x10u);
        vxm_test_rom_poke32(TWIN_SECOND + 4 * i, 0x00200000u * i + 0x20u);
    }
}

int call_gun() {
    CPU.a[5] = task();
    CPU.a[6] = G;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_trace_entries(true);
    return vxm_rig_call(TWIN);
}

}  // namespace

// The colour byte over hits and hit points: no refill and no bomb resistance; a
// destroyed gun returns at once.
TEST(TypeATwinGuns, ColoursBlinkAndNoRefill) {
    struct Case {
        const char* what;
        uint8_t status, flags, colour;
        uint16_t hp, frame;
        uint8_t colour_after;
        uint16_t hp_after;
        uint32_t sprites;
    } const cases[] = {
        {"no hit", 0xA1, 0x00, 0x12, 0x1000, 1, 0x2F, 0x1000, 1},
        {"first hit frame", 0xB1, 0x00, 0x2F, 0x0100, 2, 0x12, 0x0100, 1},
        {"second hit frame", 0xA9, 0x00, 0x12, 0x0100, 2, 0x2F, 0x0100, 1},
        {"low, frame 16: blinks", 0xA1, 0x00, 0x2F, 0x067F, 16, 0x00, 0x067F, 1},
        {"low, frame 18: shown", 0xA1, 0x00, 0x2F, 0x067F, 18, 0x2F, 0x067F, 1},
        {"at 0x680: shown", 0xA1, 0x00, 0x2F, 0x0680, 16, 0x2F, 0x0680, 1},
        {"destroyed", 0x18, 0x80, 0x2F, 0xFF00, 1, 0x2F, 0xFF00, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gun g;
        g.status = c.status;
        g.flags = c.flags;
        g.colour = c.colour;
        g.hp = c.hp;
        g.frame = c.frame;
        begin_gun(g);
        vxm_rig_w16(w_bullet_cancel_obj, 0x8000);
        vxm_rig_w16(0x10C994, 1);
        ASSERT_EQ(call_gun(), 0);
        EXPECT_EQ(vxm_rig_r8(G + 2), c.colour_after);
        EXPECT_EQ(vxm_rig_r16(G + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r8(G), c.flags & 0x80 ? c.status : c.status & 0xE3);
        EXPECT_EQ(sprites(), c.sprites);
        EXPECT_EQ(enemy_logged_calls(0x044010).size(), (c.status & 0x1C) && !(c.flags & 0x80) ? 1u : 0u);
    }
}

// A timer of 3 fires its first pair on the fourth open frame, then every interval + 1
// = 5 frames: from the two muzzles of the sector, type 5 at speed -6, one toggle a pair.
TEST(TypeATwinGuns, PairsOnTheTimer) {
    begin_gun(Gun{});
    std::vector<int> pair_frames;
    for (int f = 1; f <= 14; ++f) {
        ASSERT_EQ(call_gun(), 0);
        const auto shots = enemy_logged_calls(FIRE);
        if (shots.empty()) continue;
        pair_frames.push_back(f);
        ASSERT_EQ(shots.size(), 2u);
        for (const auto& s : shots) {
            EXPECT_EQ(s.d[0], 0xFFFA0005u);
            EXPECT_EQ(s.d[1] & 0xFF, 0x10u);
            EXPECT_EQ(s.d[3], 0u);
        }
        EXPECT_EQ(shots[0].d[2], 0x30002000u + 0x00400010u);   // sector 4
        EXPECT_EQ(shots[1].d[2], 0x30002000u + 0x00800020u);
        EXPECT_EQ(shots[0].ret, 0x02D6E8u);
        EXPECT_EQ(shots[1].ret, 0x02D6F6u);
        EXPECT_EQ(vxm_rig_r8(task() + 5), pair_frames.size() % 2);
    }
    EXPECT_EQ(pair_frames, (std::vector<int>{4, 9, 14}));
    EXPECT_EQ(vxm_rig_r16(G + 4), 0x821Du);
    EXPECT_EQ(vxm_rig_r32(G + 6), 0x30002000u);
}

// The gate: bit 5 of the status byte and the freeze stop the count, the turn and the
// code; a bullet-cancel event does not. Outside the window the timer reloads alone.
TEST(TypeATwinGuns, MotionGate) {
    struct Case {
        const char* what;
        uint8_t status, event;
        uint16_t freeze, frame;
        uint32_t pos;
        bool counts, homes, shoots;
    } const cases[] = {
        {"open, frame 8", 0xA1, 0, 0, 8, 0x30002000, true, true, true},
        {"event bit 7", 0xA1, 0x80, 0, 9, 0x30002000, true, false, true},
        {"bit 5 clear", 0x81, 0, 0, 8, 0x30002000, false, false, false},
        {"frozen", 0xA1, 0, 1, 8, 0x30002000, false, false, false},
        {"outside", 0xA1, 0, 0, 9, 0x60002000, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gun g;
        g.status = c.status;
        g.timer = 0;
        g.frame = c.frame;
        begin_gun(g);
        vxm_rig_w8(w_event_flags, c.event);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w32(G + 6, c.pos);
        vxm_rig_w16(G + 4, 0);
        ASSERT_EQ(call_gun(), 0);
        EXPECT_EQ(vxm_rig_r8(G + 28), c.counts ? 4u : 0u);
        EXPECT_EQ(enemy_logged_calls(HOME).size(), c.homes ? 1u : 0u);
        EXPECT_EQ(enemy_logged_calls(FIRE).size(), c.shoots ? 2u : 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 5), c.shoots ? 1u : 0u);
        const uint8_t dir = (uint8_t)vxm_rig_r8(G + 27);
        EXPECT_EQ(vxm_rig_r16(G + 4), c.counts ? 0x820Du + ((dir + 2u) & 0x3Cu) : 0u);
        EXPECT_EQ(vxm_rig_r32(G + 6), c.pos);
        EXPECT_EQ(sprites(), 1u);
    }
}

// The destruction and its burst: 500 points by the hit bits, part 0 +4 + 1 and +24 - 1,
// the status cut; one task of path 0 with +10 = 5, +11 = 0 and the hit bits, then nine
// of path 0x0900 with +10 = 14, 23, 32 a pass and +11 = the pass's byte of the 128-byte
// table plus one of the 64-byte table, wrapping. With 4 free slots, 4 tasks.
TEST(TypeATwinGuns, DestructionBurst) {
    // Draws 1, 5, 9 from the 128-byte table, the others from the 64-byte one.
    const uint8_t t128[3] = {0xE5, 0x10, 0x7F};
    const uint8_t t64[9] = {0x30, 0x01, 0x3F, 0x02, 0x03, 0x04, 0x00, 0x3E, 0x20};
    const uint8_t want10[10] = {5, 14, 23, 32, 14, 23, 32, 14, 23, 32};
    const uint8_t want11[10] = {0, 0x15, 0xE6, 0x24, 0x12, 0x13, 0x14, 0x7F, 0xBD, 0x9F};
    for (int free_slots : {47, 4}) {
        SCOPED_TRACE(free_slots);
        Gun g;
        g.status = 0xB9;
        g.flags = 0x27;
        begin_gun(g);
        vxm_rig_w16(G + 24, 0xFFF0);
        vxm_rig_w16(P0 + 4, 0x0103);
        vxm_rig_w16(P0 + 24, 0x0002);
        vxm_rig_w16(w_random_index, 0);
        for (int p = 0; p < 3; ++p) {
            vxm_test_rom_poke8(RANDOM_TAB128 + 1 + 4 * p, t128[p]);
            for (int k = 0; k < 3; ++k) vxm_test_rom_poke8(RANDOM_TAB64A + 2 + 4 * p + k, t64[3 * p + k]);
        }
        if (free_slots == 4) {
            enemy_fill_task_group7(SLOT, 0x77);
            for (int s : {7, 20, 31, 54}) vxm_rig_w16(enemy_record(s), 0);
        }
        ASSERT_EQ(call_gun(), 0);
        const auto scores = enemy_logged_calls(SCORE);
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(scores[0].d[0], 0x500u);
        EXPECT_EQ(scores[0].d[1], 0x18u);
        EXPECT_EQ(vxm_rig_r16(P0 + 4), 0x0104u);
        EXPECT_EQ(vxm_rig_r16(P0 + 24), 0x0001u);
        EXPECT_EQ(vxm_rig_r8(G), 0u);
        EXPECT_EQ(vxm_rig_r8(G + 1), 0x86u);
        EXPECT_EQ(sprites(), 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x30002000u);
        EXPECT_EQ(vxm_rig_r16(w_spawn_params + 4), 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 6), 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 12), 0x2000012Fu);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x00010000u);
        const auto starts = enemy_logged_calls(TASK_START);
        ASSERT_EQ(starts.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(starts[i].d[0], 7u) << i;
            EXPECT_EQ(starts[i].d[3], i == 0 ? 0x05000000u : 0x05000900u) << i;
            EXPECT_EQ(starts[i].d[1] & 0xFF, i == 0 ? 0x18u : t128[(i - 1) / 3]) << i;
        }
        // The started tasks in slot order: 7, 8, 10, ... (the object is in 9), or the
        // four free ones.
        std::vector<int> slots;
        for (int s = 7; s <= 54; ++s)
            if ((vxm_rig_r16(enemy_record(s)) & 0x8000) && vxm_rig_r8(enemy_record(s) + 12) == 5) slots.push_back(s);
        ASSERT_EQ(slots.size(), free_slots == 4 ? 4u : 10u);
        for (size_t i = 0; i < slots.size(); ++i) {
            const uint32_t r = enemy_record(slots[i]);
            EXPECT_EQ(vxm_rig_r8(r + 26), want10[i]) << i;
            EXPECT_EQ(vxm_rig_r8(r + 27), want11[i]) << i;
            EXPECT_EQ(vxm_rig_r32(r + 16), 0x30002000u) << i;
            EXPECT_EQ(vxm_rig_r8(r + 31), 0x2Fu) << i;
        }
        // The block's last changes are made for the lost starts too.
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 10), 32u);
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 11), want11[9]);
    }
}

// The no-hit frame with the gate closed: MOVE.B 12, BPL.S 10, MOVEQ 4, MOVEQ 4, AND.B 8,
// BEQ.S 10, CMPI.W 16, BCC.S 10, MOVE.B 12, MOVE.L to -(A7) 24, BTST 12, BEQ.W 10,
// MOVE.L (A7)+ 24 = 156; the draw 20+24+16+4+12+4+12+20+8+12+16+8+20 = 176; RTS 16.
TEST(TypeATwinGuns, ClosedGateCost) {
    Gun g;
    g.status = 0x81;
    begin_gun(g);
    ASSERT_EQ(call_gun(), 0);
    const auto entries = enemy_logged_calls(TWIN);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].cycles_out - entries[0].cycles_in, 348u);
}

// ---- The rotating guns (parts 23, 24) --------------------------------------------------

namespace {

constexpr uint32_t ROT = 0x02D7C6, FIRE_FINE = 0x050F94, TRAIL_FIND = 0x0507E2;
constexpr uint32_t R = P0 + 23 * 32;
constexpr uint32_t BARREL1 = 0x028058, BARREL2 = 0x028098;

struct Rot {
    uint8_t status = 0xA1, flags = 0x06;     // turning up, trail asked for, dormant
    uint8_t colour = 0x2F;
    uint16_t hp = 0x2000;
    uint8_t dir = 0x10, first = 5, second = 5;
    uint16_t frame = 2;
};

void begin_rot(const Rot& r) {
    begin(Turret{});
    vxm_rig_w8(R, r.status);
    vxm_rig_w8(R + 1, r.flags);
    vxm_rig_w8(R + 2, r.colour);
    vxm_rig_w16(R + 4, 0x828D);
    vxm_rig_w32(R + 6, 0x30002000);
    vxm_rig_w16(R + 10, 0x0101);
    vxm_rig_w32(R + 12, 0xFC00FC00);
    vxm_rig_w16(R + 24, r.hp);
    vxm_rig_w8(R + 27, r.dir);
    vxm_rig_w8(R + 28, r.first);
    vxm_rig_w8(R + 29, r.second);
    vxm_rig_w16(w_frame_count, r.frame);
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_rom_poke32(BARREL1 + 4 * i, 0x00300000u * i + 0x30u);
        vxm_test_rom_poke32(BARREL2 + 4 * i, 0x00500000u * i + 0x50u);
    }
}

int call_rot() {
    CPU.a[5] = task();
    CPU.a[6] = R;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_trace_entries(true);
    return vxm_rig_call(ROT);
}

}  // namespace

// The turn by bit 2, dormant too, wrapping at 256, and the code of the 16-step sector of
// (direction + 8); events and freezes stop both.
TEST(TypeARotatingGuns, TurnAndCode) {
    struct Case {
        const char* what;
        uint8_t flags, dir, event;
        uint16_t freeze;
        uint8_t dir_after;
        uint16_t code_after;
    } const cases[] = {
        {"up", 0x06, 0x10, 0, 0, 0x14, 0x8291},          // 0x1C >> 2 = 7: sector 1
        {"down, wrapping", 0x02, 0x02, 0, 0, 0xFE, 0x828D},   // 0x106: 6 >> 2 = 1: sector 0
        {"up to 0x78", 0x06, 0x74, 0, 0, 0x78, 0x82AD},  // 0x80 >> 2 = 0x20
        {"event bit 7", 0x06, 0x10, 0x80, 0, 0x10, 0x1234},
        {"frozen", 0x06, 0x10, 0, 1, 0x10, 0x1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rot r;
        r.flags = c.flags;
        r.dir = c.dir;
        begin_rot(r);
        vxm_rig_w16(R + 4, 0x1234);
        vxm_rig_w8(w_event_flags, c.event);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        ASSERT_EQ(call_rot(), 0);
        EXPECT_EQ(vxm_rig_r8(R + 27), c.dir_after);
        EXPECT_EQ(vxm_rig_r16(R + 4), c.code_after);
        EXPECT_EQ(vxm_rig_r8(R + 28), 5u);                 // dormant: no count
        EXPECT_EQ(enemy_logged_calls(FIRE_FINE).size(), 0u);
        EXPECT_EQ(sprites(), 1u);
    }
}

// Armed between two frames: the next frame claims the trail (once, never again) and runs
// both barrels; the first barrel's underflow sets bit 3 and fires at speed -2 from the
// first table, the second's at -8 from the second, each reloading 2 and toggling the
// target player.
TEST(TypeARotatingGuns, ArmingAndTheBarrels) {
    Rot r;
    r.flags = 0x04;
    r.first = 0;
    r.second = 1;
    begin_rot(r);
    ASSERT_EQ(call_rot(), 0);                              // dormant
    EXPECT_EQ(vxm_rig_r8(R + 28), 0u);
    EXPECT_EQ(vxm_rig_r8(R + 29), 1u);
    EXPECT_EQ(vxm_rig_entry_calls(TRAIL_FIND), 0);
    vxm_rig_w8(R + 1, 0x05);                               // the pod arms it
    ASSERT_EQ(call_rot(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(TRAIL_FIND), 1);
    EXPECT_EQ(vxm_rig_r32(w_trail_requests), R);
    EXPECT_EQ(vxm_rig_r8(R + 1), 0x0Fu);
    EXPECT_EQ(vxm_rig_r8(R + 28), 2u);
    EXPECT_EQ(vxm_rig_r8(R + 29), 0u);
    auto shots = enemy_logged_calls(FIRE_FINE);
    ASSERT_EQ(shots.size(), 1u);
    // Direction 0x10 + 2 turns = 0x18: (0x20 >> 2) & 0x3C = 8, sector 2.
    EXPECT_EQ(shots[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(shots[0].d[0], 0xFFFE0005u);
    EXPECT_EQ(shots[0].d[2], 0x30002000u + 0x00600030u);
    EXPECT_EQ(shots[0].d[3], 0u);
    EXPECT_EQ(shots[0].ret, 0x02D8EEu);
    EXPECT_EQ(vxm_rig_r8(task() + 5), 1u);
    ASSERT_EQ(call_rot(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(TRAIL_FIND), 0);
    shots = enemy_logged_calls(FIRE_FINE);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].d[1] & 0xFF, 0x1Cu);                // (0x24 >> 2) & 0x3C = 8
    EXPECT_EQ(shots[0].d[0], 0xFFF80005u);
    EXPECT_EQ(shots[0].d[2], 0x30002000u + 0x00A00050u);
    EXPECT_EQ(shots[0].ret, 0x02D928u);
    EXPECT_EQ(vxm_rig_r8(task() + 5), 0u);
    EXPECT_EQ(vxm_rig_r8(R + 28), 1u);
    EXPECT_EQ(vxm_rig_r8(R + 29), 2u);
    EXPECT_EQ(vxm_rig_r32(R + 6), 0x30002000u);
}

// Both barrels on one frame leave the target unchanged; outside the window neither
// fires, but the first barrel still makes the gun vulnerable.
TEST(TypeARotatingGuns, TwoShotsAndOutside) {
    struct Case {
        const char* what;
        uint32_t pos;
        uint32_t shots;
    } const cases[] = {{"inside", 0x30002000, 2}, {"outside", 0x60002000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rot r;
        r.flags = 0x07;
        r.first = 0;
        r.second = 0;
        begin_rot(r);
        vxm_rig_w32(R + 6, c.pos);
        ASSERT_EQ(call_rot(), 0);
        EXPECT_EQ(enemy_logged_calls(FIRE_FINE).size(), c.shots);
        EXPECT_EQ(vxm_rig_r8(task() + 5), 0u);
        EXPECT_EQ(vxm_rig_r8(R + 1), 0x0Fu);
        EXPECT_EQ(vxm_rig_r8(R + 28), 2u);
        EXPECT_EQ(vxm_rig_r8(R + 29), 2u);
    }
}

// Hits: refilled to 0x2C00 until bit 3, bomb resistance on top, blinking below 0x8CC.
TEST(TypeARotatingGuns, HitsRefillAndBlink) {
    struct Case {
        const char* what;
        uint8_t status, flags;
        uint16_t hp, cancel, frame;
        uint8_t colour_after;
        uint16_t hp_after;
    } const cases[] = {
        {"refilled", 0xB1, 0x06, 0x0100, 0, 2, 0x12, 0x2C00},
        {"refilled, bombs", 0xB1, 0x06, 0x0100, 0x8000, 2, 0x12, 0x2C46},
        {"vulnerable", 0xB1, 0x0F, 0x0100, 0, 2, 0x12, 0x0100},
        {"vulnerable, bombs", 0xA9, 0x0F, 0x0900, 0x8000, 2, 0x12, 0x0946},
        {"low, frame 16", 0xA1, 0x0F, 0x08CB, 0, 16, 0x00, 0x08CB},
        {"at 0x8CC", 0xA1, 0x0F, 0x08CC, 0, 16, 0x2F, 0x08CC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rot r;
        r.status = c.status;
        r.flags = c.flags;
        r.hp = c.hp;
        r.frame = c.frame;
        begin_rot(r);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        vxm_rig_w16(0x10C994, 1);
        ASSERT_EQ(call_rot(), 0);
        EXPECT_EQ(vxm_rig_r16(R + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r8(R + 2), c.colour_after);
        EXPECT_EQ(vxm_rig_r8(R), c.status & 0xE3);
    }
}

// The destruction: 500 points, part 0 +4 + 1 (+24 kept), bit 0 set five and seven records
// before (parts 18 and 16 for part 23), the status cut, then the burst entered by a
// branch back, with its check point, ten tasks and no sprite.
TEST(TypeARotatingGuns, Destruction) {
    Rot r;
    r.status = 0xB9;
    r.flags = 0x2F;
    begin_rot(r);
    vxm_rig_w16(R + 24, 0xFFF0);
    vxm_rig_w16(P0 + 4, 0x0103);
    vxm_rig_w16(P0 + 24, 0x0002);
    vxm_rig_w8(P0 + 18 * 32 + 1, 0x02);
    vxm_rig_w8(P0 + 16 * 32 + 1, 0x00);
    vxm_rig_w8(P0 + 17 * 32 + 1, 0x00);
    vxm_rig_trace_check_points(0x02D000, 0x02E000);
    ASSERT_EQ(call_rot(), 0);
    const auto scores = enemy_logged_calls(SCORE);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].d[0], 0x500u);
    EXPECT_EQ(scores[0].d[1], 0x18u);
    EXPECT_EQ(vxm_rig_r16(P0 + 4), 0x0104u);
    EXPECT_EQ(vxm_rig_r16(P0 + 24), 0x0002u);
    EXPECT_EQ(vxm_rig_r8(P0 + 18 * 32 + 1), 0x03u);
    EXPECT_EQ(vxm_rig_r8(P0 + 16 * 32 + 1), 0x01u);
    EXPECT_EQ(vxm_rig_r8(P0 + 17 * 32 + 1), 0x00u);
    EXPECT_EQ(vxm_rig_r8(R), 0u);
    EXPECT_EQ(vxm_rig_r8(R + 1), 0x8Eu);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x30002000u);
    EXPECT_EQ(vxm_rig_r8(w_spawn_params + 15), 0x2Fu);
    const auto starts = enemy_logged_calls(TASK_START);
    ASSERT_EQ(starts.size(), 10u);
    EXPECT_EQ(starts[0].d[3], 0x05000000u);
    EXPECT_EQ(starts[0].d[1], 0x18u);
    EXPECT_EQ(starts[9].d[3], 0x05000900u);
    // The branch back, then the burst's loops: 3 x 3 inner turns, 3 outer, less the last
    // of each.
    const auto& points = vxm_rig_check_points();
    ASSERT_EQ(points.size(), 1u + 6u + 2u);
    EXPECT_EQ(points.front(), 0x02D98Au);
    EXPECT_EQ(sprites(), 0u);
}

// A dormant frame without hits during an event: MOVE.B 12, BPL.S 10, BTST 10, BNE.S 8,
// BTST 10, BEQ.S 10, MOVEQ 4, MOVEQ 4, AND.B 8, BEQ.S 10, CMPI.W 16, BCC.S 10, MOVE.B 12,
// MOVE.L to -(A7) 24, TST.B 16, BMI.W 10, MOVE.L (A7)+ 24 = 198; the draw 176; RTS 16.
TEST(TypeARotatingGuns, EventFrameCost) {
    Rot r;
    r.flags = 0x04;
    begin_rot(r);
    vxm_rig_w8(w_event_flags, 0x80);
    ASSERT_EQ(call_rot(), 0);
    const auto entries = enemy_logged_calls(ROT);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].cycles_out - entries[0].cycles_in, 390u);
}
