// Large object type A's hatches (parts 14, 15), each frame step called as the part pass
// calls it (A5 = the task, A6 = the part): the early return, the hit colours, the
// counted hits and their budget, the blink, one whole cycle of waits, opening, volley
// and closing, the pauses, the draw, the destruction with its burst copy and the cost.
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
constexpr uint32_t HATCH = 0x02D98E, FIRE = 0x050DDC, SCORE = 0x044094, KILL_AWARD = 0x044010;
constexpr uint32_t TASK_START = 0x0581A8, WINDOW = 0x05A2AC;
constexpr uint32_t P0 = w_part_pool_a, H = P0 + 14 * 32;
constexpr uint32_t VOLLEY = 0x02DB82;

uint32_t task() { return enemy_record(SLOT); }

struct Hatch {
    uint8_t status = 0x81, flags = 0x00;     // active, cycle enabled, closed
    uint8_t colour = 0x2D;
    uint16_t code = 0x6968, hp = 0x1000;
    uint8_t budget = 10, counted = 3, timer = 3, closed_wait = 5;
    uint16_t frame = 1;
};

// The hatch at (0x3000, 0x2000) with display offsets (0xFE00, 0xFC00): its aim point
// (+ 0x01FF0400) is its position; size 0x0202. The volley list: entry i at speed offset
// i - 4, direction 8 i + 1, offsets (0x100 i, -0x80 i).
void begin(const Hatch& h) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_task({SLOT, 0x4A, 0, 0});
    vxm_rig_w32(task() + 6, P0);
    for (uint32_t a = P0; a < P0 + 29 * 32; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w8(H, h.status);
    vxm_rig_w8(H + 1, h.flags);
    vxm_rig_w8(H + 2, h.colour);
    vxm_rig_w8(H + 3, 0x05);
    vxm_rig_w16(H + 4, h.code);
    vxm_rig_w32(H + 6, 0x30002000);
    vxm_rig_w16(H + 10, 0x0202);
    vxm_rig_w32(H + 12, 0xFE00FC00);
    vxm_rig_w16(H + 24, h.hp);
    vxm_rig_w8(H + 26, h.budget);
    vxm_rig_w8(H + 27, h.counted);
    vxm_rig_w8(H + 28, h.timer);
    vxm_rig_w8(H + 29, h.closed_wait);
    vxm_rig_w16(w_frame_count, h.frame);
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_rom_poke16(VOLLEY + 8 * i, (uint16_t)(i - 4));
        vxm_test_rom_poke16(VOLLEY + 8 * i + 2, (uint16_t)(8 * i + 1));
        vxm_test_rom_poke16(VOLLEY + 8 * i + 4, (uint16_t)(0x100 * i));
        vxm_test_rom_poke16(VOLLEY + 8 * i + 6, (uint16_t)(-0x80 * (int)i));
    }
    enemy_player(0, 0x2000, 0x2000);
}

int call() {
    CPU.a[5] = task();
    CPU.a[6] = H;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_trace_entries(true);
    return vxm_rig_call(HATCH);
}

uint32_t sprites() { return (vxm_rig_r32(w_sprite_ptr) - ENEMY_SPRITE_BANK) / 16; }

}  // namespace

// The colour byte over hits and the budget, the blink, and the destroyed early return;
// the position comes back on every path.
TEST(TypeAHatches, ColoursBlinkAndDestroyed) {
    struct Case {
        const char* what;
        uint8_t status, flags, colour, budget;
        uint16_t frame;
        uint8_t colour_after;
        uint32_t sprites;
    } const cases[] = {
        {"no hit", 0x81, 0x00, 0x12, 10, 2, 0x2D, 1},
        {"first hit frame", 0x91, 0x00, 0x2D, 10, 2, 0x12, 1},
        {"second hit frame", 0x89, 0x00, 0x12, 10, 2, 0x2D, 1},
        {"hit after a blink", 0x91, 0x00, 0x00, 10, 2, 0x12, 1},
        {"budget 3, frame 16: blinks", 0x81, 0x00, 0x2D, 3, 16, 0x00, 1},
        {"budget 3, frame 17: blinks", 0x81, 0x00, 0x2D, 3, 17, 0x00, 1},
        {"budget 3, frame 18: shown", 0x81, 0x00, 0x2D, 3, 18, 0x2D, 1},
        {"budget 4, frame 16: shown", 0x81, 0x00, 0x2D, 4, 16, 0x2D, 1},
        {"destroyed", 0x18, 0x80, 0x2D, 10, 2, 0x2D, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hatch h;
        h.status = c.status;
        h.flags = c.flags;
        h.colour = c.colour;
        h.budget = c.budget;
        h.frame = c.frame;
        h.counted = 0;
        begin(h);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r8(H + 2), c.colour_after);
        EXPECT_EQ(vxm_rig_r8(H), c.flags & 0x80 ? c.status : c.status & 0xE3);
        EXPECT_EQ(vxm_rig_r32(H + 6), 0x30002000u);
        EXPECT_EQ(sprites(), c.sprites);
        EXPECT_EQ(enemy_logged_calls(KILL_AWARD).size(), (c.status & 0x1C) && !(c.flags & 0x80) ? 1u : 0u);
    }
}

// Counted hits: only while +27 allows them, each spending one of the budget +26; the one
// that empties the budget destroys the hatch, hit points left or not; negative hit
// points destroy it without touching either count.
TEST(TypeAHatches, CountedHitsAndTheBudget) {
    struct Case {
        const char* what;
        uint8_t status;
        uint16_t hp;
        uint8_t budget, counted;
        uint8_t budget_after, counted_after;
        bool destroyed;
    } const cases[] = {
        {"no hit", 0x81, 0x1000, 5, 2, 5, 2, false},
        {"counted", 0x91, 0x1000, 5, 2, 4, 1, false},
        {"allowance spent", 0x91, 0x1000, 5, 0, 5, 0, false},
        {"budget emptied", 0x89, 0x1000, 1, 1, 0, 0, true},
        {"hit points negative", 0x91, 0xFF00, 5, 2, 5, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hatch h;
        h.status = c.status;
        h.hp = c.hp;
        h.budget = c.budget;
        h.counted = c.counted;
        begin(h);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r8(H + 26), c.budget_after);
        EXPECT_EQ(vxm_rig_r8(H + 27), c.counted_after);
        EXPECT_EQ((vxm_rig_r8(H + 1) & 0x80) != 0, c.destroyed);
        EXPECT_EQ(enemy_logged_calls(SCORE).size(), c.destroyed ? 1u : 0u);
        EXPECT_EQ(sprites(), c.destroyed ? 0u : 1u);
    }
}

// One whole cycle, frame by frame, from closed with +28 = 3 and +29 = 5: closed 4
// frames, the 4th also the first of 8 opening steps; open 17 frames, the volley on the
// 17th; fired 17 frames, the 17th also the first of 8 closing steps; then closed again
// for +29 + 1 = 6 frames, with +27 = 3 and the cycle's bits cleared.
TEST(TypeAHatches, OneCycleFrameByFrame) {
    Hatch h;
    h.flags = 0x30;          // bits 4 and 5 of the flags stay through the closing
    h.counted = 1;
    begin(h);
    std::vector<int> steps_up, steps_down, volleys;
    uint16_t code = 0x6968;
    for (int f = 1; f <= 60; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(call(), 0);
        const uint16_t now = (uint16_t)vxm_rig_r16(H + 4);
        if (now == code + 2) steps_up.push_back(f);
        if (now == code - 2) steps_down.push_back(f);
        code = now;
        const auto shots = enemy_logged_calls(FIRE);
        if (!shots.empty()) volleys.push_back(f);
        EXPECT_EQ(vxm_rig_r32(H + 6), 0x30002000u);
        EXPECT_EQ(sprites(), 1u);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 2), now);
        const bool opening_or_open = f >= 4 && f <= 51;
        EXPECT_EQ((vxm_rig_r8(H) & 0x20) != 0, opening_or_open || f >= 58);
        EXPECT_EQ((vxm_rig_r8(H + 1) & 0x01) != 0, f >= 11 && f <= 51);
        EXPECT_EQ((vxm_rig_r8(H + 1) & 0x02) != 0, f >= 28 && f <= 51);
        EXPECT_EQ(vxm_rig_r8(H + 1) & 0x30, 0x30u);
        if (f == 52) {
            EXPECT_EQ(vxm_rig_r8(H + 28), 5u);
            EXPECT_EQ(vxm_rig_r8(H + 27), 3u);
            EXPECT_EQ(vxm_rig_r8(H), 0x81u);
       
        }
        if (f >= 45 && f <= 51) { EXPECT_EQ(vxm_rig_r8(H + 28), 0u) << "held at 0 while closing"; }
    }
    EXPECT_EQ(steps_up, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 58, 59, 60}));
    EXPECT_EQ(steps_down, (std::vector<int>{45, 46, 47, 48, 49, 50, 51, 52}));
    EXPECT_EQ(volleys, (std::vector<int>{28}));
}

// The volley: eight shots in list order, type 0 with the entry's speed offset, its
// direction, its offsets added to the aim point, no parent; one toggle of the target.
// Outside the window no shot and no toggle, but the fired bit is set all the same and
// the hatch goes on to close.
TEST(TypeAHatches, VolleyInsideAndOutside) {
    for (uint32_t pos : {0x30002000u, 0x60002000u}) {
        SCOPED_TRACE(pos);
        Hatch h;
        h.status = 0xA1;
        h.flags = 0x01;
        h.code = 0x6978;
        h.timer = 0;
        begin(h);
        vxm_rig_w32(H + 6, pos);
        ASSERT_EQ(call(), 0);
        const auto shots = enemy_logged_calls(FIRE);
        EXPECT_EQ(vxm_rig_r8(H + 1), 0x03u);
        EXPECT_EQ(vxm_rig_r8(H + 28), 16u);
        EXPECT_EQ(enemy_logged_calls(WINDOW).size(), 1u);
        if (pos != 0x30002000u) {
            EXPECT_TRUE(shots.empty());
            EXPECT_EQ(vxm_rig_r8(task() + 5), 0u);
            // It closes all the same: the 17th frame after is the first closing step.
            for (int f = 0; f < 17; ++f) ASSERT_EQ(call(), 0);
            EXPECT_EQ(vxm_rig_r16(H + 4), 0x6976u);
            continue;
       
        }
        ASSERT_EQ(shots.size(), 8u);
        EXPECT_EQ(shots[1].d[2], 0x31011F80u);
        for (uint32_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shots[i].d[0], (uint32_t)(uint16_t)(i - 4) << 16);
            EXPECT_EQ(shots[i].d[1] & 0xFFFF, 8 * i + 1);
            // One 32-bit sum: y's carry goes into x (entry 1: 0x31011F80).
            EXPECT_EQ(shots[i].d[2], 0x30002000u + (0x100 * i << 16 | (uint16_t)(-0x80 * (int)i)));
            EXPECT_EQ(shots[i].d[3], 0u);
            EXPECT_EQ(shots[i].a[6], H);
            EXPECT_EQ(shots[i].ret, 0x02DA86u);
        }
        EXPECT_EQ(vxm_rig_r8(task() + 5), 1u);
        EXPECT_EQ(vxm_rig_r32(H + 6), pos);
    }
}

// The cycle pauses while status bit 0 is clear, during bullet-cancel events and while
// frozen: the timer and code stay; the hatch is still hit-tested and drawn.
TEST(TypeAHatches, Pauses) {
    struct Case {
        const char* what;
        uint8_t status, event;
        uint16_t freeze;
        bool runs;
    } const cases[] = {
        {"running", 0x91, 0, 0, true},
        {"bit 0 clear", 0x90, 0, 0, false},
        {"event bit 7", 0x91, 0x80, 0, false},
        {"frozen", 0x91, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hatch h;
        h.status = c.status;
        h.counted = 0;
        begin(h);
        vxm_rig_w8(w_event_flags, c.event);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r8(H + 28), c.runs ? 2u : 3u);
        EXPECT_EQ(vxm_rig_r8(H + 2), 0x12u);
        EXPECT_EQ(enemy_logged_calls(KILL_AWARD).size(), 1u);
        EXPECT_EQ(sprites(), 1u);
        EXPECT_EQ(vxm_rig_r32(H + 6), 0x30002000u);
    }
}

// The destruction: 800 points to both players (and the hit award's point), part 0 +4 + 1 and +24 - 1, byte +0 cut
// to 0 and byte +1 to bit 7 with bits 0 and 5 cleared; the burst copy at the aim point
// with +15 = 0x27: one task of path 0, nine of path 0x0900, its calls and check points
// 0x3BC bytes above the twin guns'. No sprite.
TEST(TypeAHatches, DestructionAndItsBurst) {
    Hatch h;
    h.status = 0xB9;
    h.flags = 0x2F;
    h.hp = 0xFFF0;
    begin(h);
    vxm_rig_w32(H + 12, 0x0100FE00);          // aim point (0x3000 + 0x0100 + 0x01FF + 1, 0x2000 - 0x0200 + 0x0400)
    vxm_rig_w16(P0 + 4, 0x0103);
    vxm_rig_w16(P0 + 24, 0x0002);
    for (int s = 7; s <= 54; ++s)
        if (s != SLOT) vxm_rig_w16(enemy_record(s), 0);
    vxm_rig_trace_check_points(0x02D000, 0x02E000);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(enemy_pending(0), 0x801u);      // the hit award's point and 800
    EXPECT_EQ(enemy_pending(1), 0x801u);
    const auto scores = enemy_logged_calls(SCORE);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].d[1], 0x18u);
    EXPECT_EQ(scores[0].ret, 0x02DAF8u);
    EXPECT_EQ(vxm_rig_r16(P0 + 4), 0x0104u);
    EXPECT_EQ(vxm_rig_r16(P0 + 24), 0x0001u);
    EXPECT_EQ(vxm_rig_r8(H), 0u);
    EXPECT_EQ(vxm_rig_r8(H + 1), 0x8Eu);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x33002200u);
    EXPECT_EQ(vxm_rig_r16(w_spawn_params + 4), 0u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 6), 0u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 12), 0x20000127u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x00010000u);
    const auto starts = enemy_logged_calls(TASK_START);
    ASSERT_EQ(starts.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(starts[i].d[0], 7u) << i;
        EXPECT_EQ(starts[i].d[3], i == 0 ? 0x05000000u : 0x05000900u) << i;
        EXPECT_EQ(starts[i].ret, i == 0 ? 0x02DB42u : 0x02DB78u) << i;
    }
    EXPECT_EQ(starts[0].d[1], 0x18u);
    for (int s = 7; s <= 54; ++s) {
        if (s == SLOT) continue;
        const uint32_t r = enemy_record(s);
        if (!(vxm_rig_r16(r) & 0x8000)) continue;
        EXPECT_EQ(vxm_rig_r32(r + 16), 0x33002200u) << s;
        EXPECT_EQ(vxm_rig_r8(r + 31), 0x27u) << s;
    }
    // The burst's loops: 3 x 3 inner turns and 3 outer, less the last of each.
    std::vector<uint32_t> points = vxm_rig_check_points();
    EXPECT_EQ(points, (std::vector<uint32_t>{0x02DB78, 0x02DB78, 0x02DB7C, 0x02DB78, 0x02DB78, 0x02DB7C, 0x02DB78,
                                             0x02DB78}));
    EXPECT_EQ(sprites(), 0u);
}

// A counted hit on a closed frame that goes on waiting, the kill award left out:
// MOVE.B 12, BPL.S 10, MOVEQ 4, MOVEQ 4, AND.B 8, BEQ.S 8, ANDI.B 16, JSR 20, MOVE.B 12,
// BNE.S 10, EORI.B 8, TST.W 12, BMI.W 12, TST.B 12, BEQ.S 8, SUBQ.B 16, SUBQ.B 16,
// BEQ.W 12, CMPI.B 16, BHI.S 10, MOVE.B 12, MOVE.L to -(A7) 24, BTST 12, BEQ.W 12,
// TST.B 16, BMI.W 12, TST.W 16, BNE.W 12, MOVE.L 16, ADDI.L 16, ADD.L 24, BTST 12,
// BNE.S 8, SUBQ.B 16, BCC.W 10, MOVE.L (A7)+ 24 = 468; the draw 176; RTS 16: 660.
TEST(TypeAHatches, CountedHitFrameCost) {
    Hatch h;
    h.status = 0x91;
    h.counted = 2;
    begin(h);
    EXPECT_EQ(enemy_call_own_cycles(HATCH, task(), H, {KILL_AWARD}), 660u);
    EXPECT_EQ(vxm_rig_r8(H + 26), 9u);
    EXPECT_EQ(vxm_rig_r8(H + 28), 2u);
}
