// Explosion objects: the three inits and the two per-frame routines of the fixed and the
// drifting object, on a task of one part (TASK with part 0 at REC) whose block fields the
// tests set; the finish sequence (bonus, fragments, the explosion's first frame), the
// positions, the screen test, the drift with its acceleration, and a run through the
// generic object task. Explosion kind 4's script is synthetic (s17_explosion_rig.h); the
// bonus and fragment spawns are the translated pools'.
#include <gtest/gtest.h>

#include <vector>

#include "s17_explosion_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FIXED_INIT = 0x053F74, FIXED_UPDATE = 0x053FF6, DRIFT_INIT = 0x05422A,
                   DRIFT_UPDATE = 0x0542B6, TILE_INIT = 0x0545D2;
constexpr uint32_t BONUS = 0x04D12C, FRAGMENTS = 0x04E016, VELOCITY = 0x059980;
constexpr uint8_t KIND = 4;               // the explosion kind in the part's first flags
constexpr uint16_t CODE1 = 0x0401;        // the first frame of kind 4's script
constexpr uint16_t VIEW_Y = 0x0300, VIEW_DY = 0x0040;

// The block fields of one explosion object (task +13..+44).
struct Obj {
    uint8_t obj_flags = 0, part_flags = KIND, delay = 0;
    uint32_t at = 0x20003000;             // x, y
    uint32_t offset = 0x01000200;         // dx, dy
    uint16_t scroll_sel = 0x0A04;
    uint8_t speed = 0x12, dir = 0x14, attr_low = 0x0C;
    uint8_t bonus = 0, frags = 0, colour = 0x2B;
    uint32_t frag_args = 0x00024005;
    uint8_t accel_count = 0, accel_period = 0;
    uint32_t accel = 0;
};

// begin_rig's task with one part; part 0 as the allocator leaves it (status 0x8000, the
// cell's old words: colour 7, size 0x0202, display offsets 0xFE00 each, +18 0xD1D2,
// +30 0x88). Speed 0x12 of the drifting object gives the velocity (0x0123, 0xFF00) in
// every direction of octant 0.
void arrange(const Obj& o) {
    begin_rig();
    put_script(KIND, {20, CODE1, 20, 0x0402});
    vxm_rig_w8(TASK + 4, 0);
    vxm_rig_w8(TASK + 13, o.obj_flags);
    vxm_rig_w8(TASK + 14, o.part_flags);
    vxm_rig_w8(TASK + 15, o.delay);
    vxm_rig_w32(TASK + 16, o.at);
    vxm_rig_w16(TASK + 20, o.scroll_sel);
    vxm_rig_w32(TASK + 22, o.offset);
    vxm_rig_w8(TASK + 26, o.speed);
    vxm_rig_w8(TASK + 27, o.dir);
    vxm_rig_w8(TASK + 28, o.attr_low);
    vxm_rig_w8(TASK + 29, o.bonus);
    vxm_rig_w8(TASK + 30, o.frags);
    vxm_rig_w8(TASK + 31, o.colour);
    vxm_rig_w32(TASK + 32, o.frag_args);
    vxm_rig_w8(TASK + 36, o.accel_count);
    vxm_rig_w8(TASK + 37, o.accel_period);
    vxm_rig_w32(TASK + 38, o.accel);
    const uint16_t cell[16] = {0x8000, 0x0700, 0, 0x1111, 0x2222, 0x0202, 0xFE00, 0xFE00,
                               0xC1C2, 0xD1D2, 0xE1E2, 0xE3E4, 0xF1F2, 0x3456, 0x7777, 0x8888};
    for (int i = 0; i < 16; ++i) vxm_rig_w16(REC + 2 * i, cell[i]);
    vxm_rig_w16(w_view_y, VIEW_Y);
    vxm_rig_w16(w_view_y_delta, VIEW_DY);
    for (int s = 0; s < 256; ++s) vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, 0x0C8000);
    for (int d = 0; d < 32; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, 0x0010);
    vxm_test_rom_poke32(0x0C8010, 0x00001230);
    vxm_test_rom_poke32(0x0C8014, 0xFFFFF000);
    CPU.a[5] = TASK;
    CPU.a[6] = REC;
}

// One call of an explosion object's routine as rc_obj_task makes it; D4 as given.
int call(uint32_t entry, uint32_t d4 = 0) {
    CPU.a[5] = TASK;
    CPU.a[6] = REC;
    CPU.d[4] = d4;
    return vxm_rig_call(entry);
}

const VxmRigCall* entry_of(uint32_t address) {
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == address) return &e;
    return nullptr;
}

uint64_t callees() {
    uint64_t n = 0;
    for (uint32_t a : {BONUS, FRAGMENTS, BEGIN_KEEP_ATTR, VELOCITY, STEP, TASK_END, LAYER_SCROLL_X})
        n += vxm_rig_entry_cycles(a);
    return n;
}

int live_fragments() {
    int n = 0;
    for (uint32_t c = 0; c < 20; ++c) n += (vxm_rig_r16(w_fragment_pool + 32 * c) & 0x8000) != 0;
    return n;
}

struct Variant {
    const char* name;
    uint32_t init, update;   // update 0: its per-frame routine is not one of these
    uint32_t frag_d0;        // byte +34 := the direction (0x40), in 64 steps for the drift
    uint32_t bonus_ret, frag_ret, begin_ret;   // from the init
};
const Variant kVariants[] = {
    {"fixed", FIXED_INIT, FIXED_UPDATE, 0x00024005, 0x053FC6, 0x053FDE, 0x053FE4},
    {"drifting", DRIFT_INIT, DRIFT_UPDATE, 0x00021005, 0x054286, 0x05429E, 0x0542A4},
    {"tile-clearing", TILE_INIT, 0, 0x00024005, 0x05463A, 0x054652, 0x054658},
};

}  // namespace

// ---- the finish sequence -------------------------------------------------------------

// Delay 0: bonus, fragments and the explosion's first frame in the init's call. Delay 1:
// the init leaves them, the first per-frame call makes them (its bonus the whole byte).
TEST(ExplosionObject, FinishSequenceComesWhenTheDelayIsOver) {
    for (const Variant& v : kVariants) {
        for (uint8_t delay : {0, 1}) {
            if (delay && !v.update) continue;
            SCOPED_TRACE(v.name);
            SCOPED_TRACE(delay);
            Obj o;
            o.delay = delay;
            o.bonus = 0x09;
            o.frags = 1;
            o.dir = 0x40;
            o.frag_args = 0x00020005;
            arrange(o);
            vxm_rig_w16(REC + 2, 0x0000);   // the cell's colour 0: nothing drawn
            ASSERT_EQ(call(v.init), 0);
            const int in_init = delay ? 0 : 1;
            EXPECT_EQ(vxm_rig_entry_calls(BONUS), in_init);
            EXPECT_EQ(vxm_rig_entry_calls(FRAGMENTS), in_init);
            EXPECT_EQ(vxm_rig_entry_calls(BEGIN_KEEP_ATTR), in_init);
            EXPECT_EQ(vxm_rig_r16(REC + 4), delay ? 0u : CODE1);
            EXPECT_EQ(vxm_rig_r8(TASK + 34), v.init == DRIFT_INIT ? 0x10u : 0x40u);
            if (delay) {
                EXPECT_EQ(vxm_rig_r8(REC + 30), 0x88u);
                ASSERT_EQ(call(v.update), 0);
                EXPECT_EQ(vxm_rig_entry_calls(BONUS), 1);
                EXPECT_EQ(vxm_rig_entry_calls(FRAGMENTS), 1);
                EXPECT_EQ(vxm_rig_entry_calls(BEGIN_KEEP_ATTR), 1);
                EXPECT_EQ(vxm_rig_r16(REC + 4), CODE1);
            }
            EXPECT_EQ(vxm_rig_r8(TASK + 15), 0u);
            const VxmRigCall* b = entry_of(BONUS);
            const VxmRigCall* f = entry_of(FRAGMENTS);
            ASSERT_TRUE(b && f);
            EXPECT_EQ(b->d[0] & 0xFFFF, delay ? 9u : 1u);
            EXPECT_EQ(b->a[6], REC);
            EXPECT_EQ(f->d[0], v.frag_d0);
            EXPECT_EQ(f->a[6], REC);
            EXPECT_EQ(vxm_rig_r8(REC + 30), 0x2Bu);
            EXPECT_EQ(live_fragments(), 3);
            EXPECT_EQ(sounds(), 1);
            EXPECT_EQ(vxm_rig_r8(REC + 1), 0x80u | KIND);
            EXPECT_EQ(vxm_rig_r8(REC + 3), 0x0Cu);
            EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
            if (!delay) {
                EXPECT_EQ(vxm_rig_returns_of(BONUS), std::vector<uint32_t>{v.bonus_ret});
                EXPECT_EQ(vxm_rig_returns_of(FRAGMENTS), std::vector<uint32_t>{v.frag_ret});
                EXPECT_EQ(vxm_rig_returns_of(BEGIN_KEEP_ATTR), std::vector<uint32_t>{v.begin_ret});
            }
        }
    }
}

// The inits spawn the byte's low three bits, the per-frame routines the whole byte;
// byte 0 spawns nothing (nor does a switch byte 0 throw fragments).
TEST(ExplosionObject, BonusKindFromInitOrPerFrameRoutine) {
    struct Case {
        uint32_t init, update;
        uint8_t bonus;
        int kind;   // -1: no bonus
    };
    const Case cases[] = {
        {FIXED_INIT, 0, 0x09, 1},     {FIXED_INIT, 0, 0x08, 0},   {FIXED_INIT, 0, 0x00, -1},
        {DRIFT_INIT, 0, 0x09, 1},     {TILE_INIT, 0, 0x08, 0},    {FIXED_INIT, FIXED_UPDATE, 0x09, 9},
        {FIXED_INIT, FIXED_UPDATE, 0x08, 8}, {DRIFT_INIT, DRIFT_UPDATE, 0x09, 9},
        {DRIFT_INIT, DRIFT_UPDATE, 0x00, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        SCOPED_TRACE(c.update);
        SCOPED_TRACE(c.bonus);
        Obj o;
        o.bonus = c.bonus;
        o.delay = c.update ? 1 : 0;
        arrange(o);
        ASSERT_EQ(call(c.init), 0);
        if (c.update) {
            ASSERT_EQ(call(c.update), 0);
        }
        EXPECT_EQ(vxm_rig_entry_calls(FRAGMENTS), 0);
        ASSERT_EQ(vxm_rig_entry_calls(BONUS), c.kind < 0 ? 0 : 1);
        if (c.kind >= 0) {
            EXPECT_EQ(entry_of(BONUS)->d[0] & 0xFFFF, (uint32_t)c.kind);
            EXPECT_EQ(vxm_rig_r16(w_bonus_pool) & 0x7FFF, (uint32_t)c.kind);
        }
    }
}

// ---- positions ---------------------------------------------------------------------

TEST(ExplosionObject, PositionIsTheSpawnPointPlusTheOffset) {
    struct Case {
        uint32_t init;
        uint32_t at, offset;
        uint32_t want;
    };
    const Case cases[] = {
        // One 32-bit sum: the carry out of y reaches x.
        {FIXED_INIT, 0x2000FFF0, 0x00000020, 0x20010010},
        {DRIFT_INIT, 0x2000FFF0, 0x00000020, 0x20010010},
        // Each word by itself.
        {TILE_INIT, 0x2000FFF0, 0x00000020, 0x20000010},
        {FIXED_INIT, 0x12343000, 0x0100F000, 0x13352000},
        {TILE_INIT, 0x12343000, 0x0100F000, 0x13342000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        SCOPED_TRACE(c.at);
        Obj o;
        o.delay = 1;
        o.at = c.at;
        o.offset = c.offset;
        arrange(o);
        ASSERT_EQ(call(c.init), 0);
        EXPECT_EQ(vxm_rig_r32(REC + 6), c.want);
        EXPECT_EQ(vxm_rig_r16(REC), 0x8000u | KIND);
        EXPECT_EQ(vxm_rig_r8(REC + 3), 0x0Cu);
        EXPECT_EQ(vxm_rig_r16(REC + 16), 0u);
        EXPECT_EQ(vxm_rig_r16(REC + 26), c.init == DRIFT_INIT ? 0u : 0x1214u);
        EXPECT_EQ(vxm_rig_r16(REC + 18), 0xD1D2u);
        EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
    }
}

// The tile-clearing object at x 0x5C00 or more (unsigned) ends in its init: parts
// released, task status 0, no bonus, no fragments, no explosion and no sprite.
TEST(ExplosionObject, TileInitRefusesTheFarRight) {
    struct Case {
        uint16_t x;
        bool refused;
    };
    for (const Case c : {Case{0x5BFF, false}, Case{0x5C00, true}, Case{0x8000, true}, Case{0xFFFF, true}}) {
        SCOPED_TRACE(c.x);
        Obj o;
        o.at = (uint32_t)c.x << 16 | 0x3000;
        o.offset = 0x00000100;
        o.bonus = 0x09;
        o.frags = 1;
        arrange(o);
        const uint32_t sprite = vxm_rig_r32(w_sprite_ptr), a = vxm_rig_r32(w_stage_ptr_a), b = vxm_rig_r32(w_stage_ptr_b);
        vxm_rig_trace_check_points();
        ASSERT_EQ(call(TILE_INIT), 0);
        EXPECT_EQ(vxm_rig_r16(REC + 6), c.x);
        EXPECT_EQ(vxm_rig_entry_calls(TASK_END), c.refused ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(BONUS), c.refused ? 0 : 1);
        EXPECT_EQ(vxm_rig_entry_calls(FRAGMENTS), c.refused ? 0 : 1);
        EXPECT_EQ(vxm_rig_entry_calls(BEGIN_KEEP_ATTR), c.refused ? 0 : 1);
        EXPECT_EQ(drawn_since(sprite, a, b), !c.refused);
        EXPECT_EQ(vxm_rig_r16(TASK), c.refused ? 0u : 0x800Au);
        EXPECT_EQ(vxm_rig_r8(REC), c.refused ? 0x01u : 0x80u);
        if (c.refused) {
            ASSERT_FALSE(vxm_rig_check_points().empty());
            EXPECT_EQ(vxm_rig_check_points().front(), 0x0545FEu);
        }
    }
}

// ---- the fixed object ----------------------------------------------------------------

// Any obj_flags give the part scroll following (status bit 6, word +18) and the init's
// w_view_y; while it waits, only bit 0 makes it follow the layer scroll (return 0x54050).
TEST(ExplosionObject, FixedObjectFlagsAndScrollFollowingWhileWaiting) {
    struct Case {
        uint8_t flags;
        bool follows_while_waiting;
    };
    for (const Case c : {Case{0x00, false}, Case{0x04, false}, Case{0x01, true}}) {
        SCOPED_TRACE(c.flags);
        Obj o;
        o.obj_flags = c.flags;
        o.delay = 2;
        o.at = 0x20003000;
        o.offset = 0x00000100;
        arrange(o);
        vxm_rig_w16(w_scroll_frac + 4, 0x00C5);   // byte +19 = 4 picks this word: 3 pixels
        ASSERT_EQ(call(FIXED_INIT), 0);
        EXPECT_EQ(vxm_rig_r16(REC), c.flags ? 0x8040u | KIND : 0x8000u | KIND);
        EXPECT_EQ(vxm_rig_r16(REC + 18), c.flags ? 0x0A04u : 0xD1D2u);
        EXPECT_EQ(vxm_rig_r16(REC + 8), c.flags ? 0x3100u + VIEW_Y : 0x3100u);
        EXPECT_EQ(vxm_rig_r16(REC + 6), 0x2000u);
        ASSERT_EQ(call(FIXED_UPDATE), 0);
        EXPECT_EQ(vxm_rig_entry_calls(LAYER_SCROLL_X), c.follows_while_waiting ? 1 : 0);
        EXPECT_EQ(vxm_rig_r16(REC + 6), c.follows_while_waiting ? 0x2000u - 0xC0 : 0x2000u);
        if (c.follows_while_waiting) {
            EXPECT_EQ(vxm_rig_returns_of(LAYER_SCROLL_X), std::vector<uint32_t>{0x054050});
        }
        EXPECT_EQ(vxm_rig_r8(TASK + 15), 1u);
        EXPECT_EQ(vxm_rig_entry_calls(BEGIN_KEEP_ATTR), 0);
    }
}

// Waiting, the update moves y with the view only when bit 5 of the D4 that it finds
// (left by earlier code) is set.
TEST(ExplosionObject, FixedObjectWaitingFollowsTheViewByTheLeftoverD4) {
    for (uint32_t d4 : {0x00000020u, 0xFFFFFFDFu, 0x00000000u}) {
        SCOPED_TRACE(d4);
        Obj o;
        o.delay = 3;
        arrange(o);
        ASSERT_EQ(call(FIXED_INIT), 0);
        const uint16_t y = (uint16_t)vxm_rig_r16(REC + 8);
        ASSERT_EQ(call(FIXED_UPDATE, d4), 0);
        EXPECT_EQ(vxm_rig_r16(REC + 8), (d4 & 0x20) ? (uint16_t)(y - VIEW_DY) : y);
        EXPECT_EQ(vxm_rig_r8(TASK + 15), 2u);
        EXPECT_EQ(CPU.d[4], d4);
    }
}

// The screen test with display offsets -8 pixels: the sprite's rectangle must overlap
// the picture. Out: the parts are released and the task ends in the middle of the script.
TEST(ExplosionObject, FixedObjectEndsWhenItsSpriteLeavesTheScreen) {
    struct Case {
        uint16_t x, y;
        bool runs;
        uint32_t jump;   // the tail jump's check point
    };
    const Case cases[] = {
        {0x2000, 0xFE00, true, 0x054026},  {0x2000, 0x3DFF, true, 0x054026},
        {0x2000, 0xFDFF, false, 0x05402C}, {0x2000, 0x3E00, false, 0x05402C},
        {0xFE00, 0x2000, true, 0x054026},  {0x51FF, 0x2000, true, 0x054026},
        {0xFDFF, 0x2000, false, 0x05402C}, {0x5200, 0x2000, false, 0x05402C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.y);
        Obj o;
        arrange(o);
        ASSERT_EQ(call(FIXED_INIT), 0);
        vxm_rig_w16(REC + 6, c.x);
        vxm_rig_w16(REC + 8, c.y);
        vxm_rig_w32(REC + 12, 0xFE00FE00);
        vxm_rig_trace_check_points();
        ASSERT_EQ(call(FIXED_UPDATE), 0);
        ASSERT_FALSE(vxm_rig_check_points().empty());
        EXPECT_EQ(vxm_rig_check_points().front(), c.jump);
        EXPECT_EQ(vxm_rig_entry_calls(STEP), c.runs ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(TASK_END), c.runs ? 0 : 1);
        EXPECT_EQ(vxm_rig_r16(TASK), c.runs ? 0x800Au : 0u);
        EXPECT_EQ(vxm_rig_r8(REC), c.runs ? 0x80u : 0x01u);
        if (c.runs) {
            const VxmRigCall* s = entry_of(STEP);
            EXPECT_EQ(s->d[4] & 0xFFFF, 0x8000u | 0x80 | KIND);
            EXPECT_EQ(vxm_rig_r16(REC + 16), 19u);   // one step of the first frame's 20
        }
    }
}

// ---- the drifting object ---------------------------------------------------------------

// Its velocity from rc_velocity_256 with the speed and the 256-step direction; byte +34
// the direction in 64 steps; no drift of the step's own.
TEST(ExplosionObject, DriftInitTakesItsVelocity) {
    Obj o;
    o.speed = 0x12;
    o.dir = 0x17;
    o.delay = 1;
    arrange(o);
    CPU.d[0] = CPU.d[1] = 0xFFFFFFFF;
    ASSERT_EQ(call(DRIFT_INIT), 0);
    const VxmRigCall* v = entry_of(VELOCITY);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->d[0], 0x12u);
    EXPECT_EQ(v->d[1], 0x17u);
    EXPECT_EQ(vxm_rig_returns_of(VELOCITY), std::vector<uint32_t>{0x054266});
    EXPECT_EQ(vxm_rig_r16(TASK + 42), 0x0123u);
    EXPECT_EQ(vxm_rig_r16(TASK + 44), 0xFF00u);
    EXPECT_EQ(vxm_rig_r8(TASK + 34), 0x05u);
    EXPECT_EQ(vxm_rig_r16(REC + 26), 0u);
    EXPECT_EQ(vxm_rig_r16(REC + 18), 0xD1D2u);   // no scroll following
}

// The acceleration acts every (+37) + 1 exploding calls, from the first; the velocity
// then moves the part before the step.
TEST(ExplosionObject, DriftUpdateAcceleratesAtItsPeriod) {
    struct Case {
        uint8_t period;
        std::vector<int> accelerates;   // in calls 1..7
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1, 1, 1}},
        {2, {1, 0, 0, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        Obj o;
        o.accel_period = c.period;
        o.accel = 0x00100020;   // ax 0x10, ay 0x20
        o.at = 0x20003000;
        o.offset = 0;
        arrange(o);
        ASSERT_EQ(call(DRIFT_INIT), 0);
        uint16_t vx = 0x0123, vy = 0xFF00, x = 0x2000, y = 0x3000;
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(n + 1);
            if (c.accelerates[n]) {
                vx = (uint16_t)(vx - 0x10);
                vy = (uint16_t)(vy - 0x20);
            }
            x = (uint16_t)(x + vx);
            y = (uint16_t)(y + vy);
            ASSERT_EQ(call(DRIFT_UPDATE), 0);
            EXPECT_EQ(vxm_rig_r16(TASK + 42), vx);
            EXPECT_EQ(vxm_rig_r16(TASK + 44), vy);
            EXPECT_EQ(vxm_rig_r16(REC + 6), x);
            EXPECT_EQ(vxm_rig_r16(REC + 8), y);
            EXPECT_EQ(vxm_rig_entry_calls(STEP), n + 1);
        }
    }
}

// Waiting it does not move; going off, the part goes back to the spawn point plus the
// offset, without w_view_y.
TEST(ExplosionObject, DriftUpdateGoesOffAtTheSpawnPoint) {
    Obj o;
    o.obj_flags = 0x04;
    o.delay = 2;
    o.at = 0x2000FFF0;
    o.offset = 0x00000020;
    arrange(o);
    ASSERT_EQ(call(DRIFT_INIT), 0);
    EXPECT_EQ(vxm_rig_r16(REC + 8), (uint16_t)(0x0010 + VIEW_Y));
    vxm_rig_w16(REC + 8, 0x1234);
    ASSERT_EQ(call(DRIFT_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r16(REC + 8), 0x1234u);
    EXPECT_EQ(vxm_rig_entry_calls(BEGIN_KEEP_ATTR), 0);
    vxm_rig_trace_check_points();
    ASSERT_EQ(call(DRIFT_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r32(REC + 6), 0x20010010u);
    EXPECT_EQ(vxm_rig_entry_calls(BEGIN_KEEP_ATTR), 1);
    ASSERT_FALSE(vxm_rig_check_points().empty());
    EXPECT_EQ(vxm_rig_check_points().front(), 0x054326u);
}

// ---- cycles --------------------------------------------------------------------------

// Each path's own cycles (the callees' taken out), with the instruction forms of the
// routines: see the sums in the comments.
TEST(ExplosionObject, CyclesOfEachPath) {
    struct Case {
        const char* name;
        uint32_t entry;
        Obj o;
        uint32_t d4;
        bool init_first;     // run the init before (a per-frame path)
        uint64_t cycles;
    };
    Obj plain;
    Obj full;
    full.bonus = 0x09;
    full.frags = 1;
    Obj flagged = full;
    flagged.obj_flags = 0x04;
    Obj waiting;
    waiting.delay = 2;
    Obj going_off = full;
    going_off.delay = 1;
    Obj follow = waiting;
    follow.obj_flags = 0x01;
    Obj far = full;
    far.at = 0x5C003000;
    const Case cases[] = {
        // status/attr 48, position 50, flags 22, drift 56, delay 20, bonus 48, fragments 80,
        // JSR 20, view 22, RTS 16
        {"fixed init, all", FIXED_INIT, full, 0, false, 382},
        // flags 56 and view 52 in place of 22 each
        {"fixed init, obj_flags", FIXED_INIT, flagged, 0, false, 446},
        // delay: BNE taken 22 in place of 20 and the finish sequence
        {"fixed init, waiting", FIXED_INIT, waiting, 0, false, 48 + 50 + 22 + 56 + 22 + 22 + 16},
        // bonus and fragments skipped: 22 each
        {"fixed init, plain", FIXED_INIT, plain, 0, false, 382 - 48 - 80 + 44},
        // TST/BNE 20, two MOVE.L 32, y 24, BCC 8, SWAPs 8, x 24, BCC 8, MOVE.W 8, JMP 12
        {"fixed update, on screen", FIXED_UPDATE, plain, 0, true, 144},
        // TST/BNE 22, BTST/BEQ 20, BTST/BEQ 26, SUBQ/BNE 26, RTS 16
        {"fixed update, waiting", FIXED_UPDATE, waiting, 0, true, 110},
        {"fixed update, waiting, view", FIXED_UPDATE, waiting, 0x20, true, 140},
        {"fixed update, waiting, scroll", FIXED_UPDATE, follow, 0, true, 128},
        // 22 + 20 + 26, SUBQ/BNE 24, bonus 44, fragments 80, JMP 12
        {"fixed update, going off", FIXED_UPDATE, going_off, 0, true, 228},
        // status/attr 48, position 68, MOVEQs 8, CLR 16, MOVE.Bs 24, MOVE.B 4, LSR 10,
        // MOVE.B 12, JSR 20, MOVEM 20, CLR 16, delay 20, bonus 48, fragments 80, JSR 20,
        // view 22, RTS 16
        {"drift init, all", DRIFT_INIT, full, 0, false, 452},
        // TST/BNE 20, SUBQ/BCC 24, acceleration 72, velocity 52, MOVE.W 8, JMP 12
        {"drift update, accelerating", DRIFT_UPDATE, plain, 0, true, 188},
        // TST/BNE 22, SUBQ/BNE 26, RTS 16
        {"drift update, waiting", DRIFT_UPDATE, waiting, 0, true, 64},
        // 22, SUBQ/BNE 24, position 68, bonus 44, fragments 80, JMP 12
        {"drift update, going off", DRIFT_UPDATE, going_off, 0, true, 250},
        // status/attr 48, position 64, CMPI/BCS 26, flags 22, drift 56, delay 20, bonus 48,
        // fragments 80, JSR 20, view 22, RTS 16
        {"tile init, all", TILE_INIT, full, 0, false, 422},
        // status/attr 48, position 64, CMPI/BCS 24, JMP 12
        {"tile init, refused", TILE_INIT, far, 0, false, 148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(c.o);
        if (c.init_first) {
            ASSERT_EQ(call(c.entry == FIXED_UPDATE ? FIXED_INIT : DRIFT_INIT), 0);
            vxm_rig_trace_entries(true);   // a new log for the per-frame call
        }
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(call(c.entry, c.d4), 0);
        EXPECT_EQ(CPU.cycles - before - callees(), c.cycles);
    }
}

// ---- through the generic object task -------------------------------------------------

// Kind 5 = {0x53F72, 0x53FF6} with the count word 0: the init runs in pass 1, the update
// in every later one; the first frame comes in pass 1 + delay.
TEST(ExplosionObject, RunsAsAGenericObjectTask) {
    for (uint8_t delay : {0, 1, 3}) {
        SCOPED_TRACE(delay);
        Obj o;
        o.delay = delay;
        arrange(o);
        vxm_test_rom_poke32(ObjectTypeTable + 8 * 5, 0x053F72);
        vxm_test_rom_poke32(ObjectTypeTable + 8 * 5 + 4, 0x053FF6);
        vxm_test_rom_poke16(0x053F72, 0x0000);
        vxm_rig_w16(TASK + 2, 0);
        vxm_rig_w8(TASK + 12, 5);
        for (uint32_t a = 0x104AF6; a < 0x105936; a += 2) vxm_rig_w16(a, 0);
        int first = 0;
        for (int pass = 1; pass <= 6 && !first; ++pass) {
            ASSERT_EQ(vxm_rig_pass({10}), 0);
            if (vxm_rig_entry_calls(BEGIN_KEEP_ATTR)) first = pass;
        }
        EXPECT_EQ(first, 1 + delay);
        EXPECT_EQ(vxm_rig_entry_calls(0x053F74), 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x053FF6), delay);
        EXPECT_EQ(vxm_rig_r8(TASK + 4), 0u);
        const uint32_t p0 = vxm_rig_r32(TASK + 6);
        EXPECT_EQ(vxm_rig_r16(p0 + 4), CODE1);
        EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
    }
}

TEST(ExplosionObject, EntriesHaveDispatchCasesAndTheCountWordsNone) {
    for (uint32_t address : {FIXED_INIT, FIXED_UPDATE, DRIFT_INIT, DRIFT_UPDATE, TILE_INIT})
        EXPECT_NE(vxm_routine_lookup(address), nullptr) << address;
    for (uint32_t address : {0x053F72u, 0x054228u, 0x0545D0u}) {
        SCOPED_TRACE(address);
        begin_rig();
        EXPECT_EQ(vxm_routine_lookup(address), nullptr);
        EXPECT_EQ(vxm_rig_call(address), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, address);
    }
}
