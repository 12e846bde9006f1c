// The static ground target with five colour variants through the generic object task:
// the variant tables, the scroll and the x window with the entered flag, the XOR flash,
// the kill (chain award, remains object, explosion), its own sprite entry with a full
// list, the cycles and the layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 12;
constexpr uint32_t KIND = 0x7D;
constexpr uint32_t INIT = 0x014894, UPDATE = 0x014904;
constexpr uint32_t COLOURS = 0x0148CA, LOOKS = 0x0148D4, TEMPLATE = 0x0148E8;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t SCREEN_X = 0x05966E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t POOL_SPAWN = 0x04DCDA, CLEAR_ALL = 0x053BD2, EXPLODE_BEGIN = 0x053BCC;
constexpr uint32_t EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C;

constexpr uint16_t X = 0x3000, Y = 0x1800;

// Five distinct colour words and looks; variant v's look colour differs from its normal
// colour so that a first hit shows which colour the flash starts from.
constexpr uint16_t kColours[5] = {0x3112, 0x3224, 0x3336, 0x3448, 0x355A};
constexpr uint32_t kLooks[5] = {0x51209401, 0x52219402, 0x53229403, 0x54239404, 0x55249405};

// Starts a target of variant `variant` at (x, y) with `hp` hit points in SLOT and runs
// its first pass (the init).
EnemyPass start(uint8_t variant = 4, uint16_t x = X, uint16_t y = Y, uint16_t hp = 0x0100) {
    enemy_begin();
    for (uint32_t i = 0; i < 5; ++i) {
        vxm_test_rom_poke16(COLOURS + 2 * i, kColours[i]);
        vxm_test_rom_poke32(LOOKS + 4 * i, kLooks[i]);
    }
    enemy_template(TEMPLATE, {{0xA0003920, 0x1234, 0x0202, 0xFE00FD00, 0xFC000400, 0xFC000400, (uint32_t)hp << 16,
                               0x00000000u | variant}});
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | y, {0x00, 0x00});
    enemy_task({SLOT, KIND, 0x00, 1});
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }
uint8_t colour() { return (uint8_t)vxm_rig_r8(part() + 2); }

// The routine at `entry` called once with the target's A5 and A6 and the sprite pointer
// at `sprites`; its cycles less those spent inside `callees`.
uint64_t own_cycles(uint32_t entry, std::initializer_list<uint32_t> callees, uint32_t sprites = ENEMY_SPRITE_BANK) {
    return enemy_call_own_cycles(entry, task(), part(), callees, sprites);
}

}  // namespace

// Variant bytes 0, 2, 4, 6 and 8 pick the colour word at 0x0148CA + v (normal colour
// into +30, flash mask into +31) and the look long at 0x0148D4 + 2v into +2; the init
// writes the long 0x1050 at +22 and runs the path's start and one step of its script.
TEST(StaticTarget, VariantsPickTheirColoursAndLooks) {
    for (uint8_t v = 0; v <= 8; v += 2) {
        SCOPED_TRACE(v);
        EnemyPass p = start(v);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 30), kColours[v / 2]);
        EXPECT_EQ(vxm_rig_r32(part() + 2), kLooks[v / 2]);
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0x1050u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x0148A0});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x0148AE});
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x0148B4});
        EXPECT_TRUE(p.sprites.empty());
    }
}

// The update moves x by layer 1's pending x scroll in whole pixels; the path's script
// never runs again.
TEST(StaticTarget, FollowsLayerOneInWholePixels) {
    start();
    vxm_rig_w16(w_scroll_frac + 4, 0x00C7);
    vxm_rig_w16(w_scroll_frac + 0, 0x0400);   // layer 0's x: not followed
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 6), X - 0xC0);
    EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
    EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x014916});
}

// The window on x: 0xFC00..0xFFFF and 0..0x4FFF inside. Before the first frame inside a
// target outside lives on and draws; once inside, its first frame outside ends the task
// at once.
TEST(StaticTarget, WindowAndEnteredFlag) {
    struct Case {
        uint16_t x;
        bool inside;
    } const cases[] = {{0xFC00, true}, {0x4FFF, true}, {0x0000, true}, {0xFBFF, false}, {0x5000, false}, {0x8000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        start();
        vxm_rig_w16(part() + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.inside ? 1u : 0u);
        EXPECT_EQ(p.sprites.size(), 1u);
        // Entered: the next frame at the same place ends the task when outside.
        vxm_rig_w16(task() + 22, 1);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(q.status, c.inside ? 0x8000u | SLOT : 0u);
        EXPECT_EQ(q.sprites.size(), c.inside ? 1u : 0u);
        if (!c.inside) {
            EXPECT_EQ(vxm_rig_r8(part()), 1u);
            EXPECT_EQ(enemy_calls(q, TASK_END).size(), 1u);
        }
    }
}

// Hit frames XOR the colour of the frame before with the mask; other frames show the
// normal colour. The flags are cleared on every hit frame, rc_kill_award is never
// called, and 0 hit points live.
TEST(StaticTarget, HitsFlashByXor) {
    start(4, X, Y, 3);   // variant 4: look colour 0x53, normal 0x33, mask 0x36
    struct Frame {
        uint32_t bits, damage;
        uint8_t colour;
    } const frames[] = {
        {0x10, 1, 0x65},   // 0x53 ^ 0x36
        {0x08, 1, 0x53},   // back
        {0, 0, 0x33},      // quiet: the normal colour
        {0x14, 1, 0x05},   // 0x33 ^ 0x36, hit points now 0
        {0, 0, 0x33},
    };
    for (size_t f = 0; f < sizeof frames / sizeof frames[0]; ++f) {
        SCOPED_TRACE(f);
        if (frames[f].bits) enemy_hit(part(), frames[f].bits, frames[f].damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(colour(), frames[f].colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, frames[f].colour);
    }
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
}

// The killing hit: the chain award with D0 = 4 and the hit flags in D1, one remains
// object of type 3 at the part's position, +18 := 4, the parts cleared and the first
// explosion step; later frames run the explosion step alone.
TEST(StaticTarget, KillScoresThroughTheChainAndExplodes) {
    start(2, X, Y, 0);
    const uint32_t position = vxm_rig_r32(part() + 6);
    enemy_hit(part(), 0x14, 1);
    EnemyPass p = enemy_pass(SLOT);
    const auto chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 4u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x14u);
    EXPECT_EQ(chain[0].ret, 0x014956u);
    const auto pool = enemy_calls(p, POOL_SPAWN);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].d[0] & 0xFFFF, 3u);
    EXPECT_EQ(pool[0].ret, 0x01495Eu);
    const auto cells = enemy_cells(w_remains_pool, 36);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].status, 0x8003u);
    EXPECT_EQ((uint32_t)cells[0].x << 16 | cells[0].y, position);
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(enemy_calls(p, CLEAR_ALL).size(), 1u);
    EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);   // the explosion start keeps byte +19
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);

    const uint8_t state = (uint8_t)vxm_rig_r8(part() + 1);
    EnemyPass q = enemy_pass(SLOT);
    const auto step = enemy_calls(q, EXPLODE_STEP);
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(step[0].d[4] & 0xFF, state);
    EXPECT_TRUE(enemy_calls(q, SCREEN_X).empty());
    EXPECT_TRUE(enemy_calls(q, KILL_CHAIN).empty());
    EXPECT_TRUE(enemy_calls(q, POOL_SPAWN).empty());
}

// A frame writes one entry at w_sprite_ptr: attribute, code, (x + off_x) >> 6,
// (y + off_y) >> 6, size; its bytes +10..+15 stay; the pointer moves by 16. With the bank
// full nothing is written and the pointer stays, at the same cycles.
TEST(StaticTarget, OneSpriteEntryAndAFullList) {
    start(6);
    enemy_pass(SLOT);   // entered
    vxm_rig_w16(part() + 6, 0x2000);
    vxm_rig_w16(part() + 8, 0x1000);
    const uint32_t full = ENEMY_SPRITE_BANK + 0x4000;
    uint64_t cycles[2];
    for (int f = 0; f < 2; ++f) {
        const uint32_t at = f ? full : ENEMY_SPRITE_BANK;
        for (uint32_t i = 0; i < 32; i += 2) vxm_rig_w16(at + i, 0x5A5A);
        cycles[f] = own_cycles(UPDATE, {SCREEN_X}, at);
        if (f) {
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), full);
            for (uint32_t i = 0; i < 32; i += 2) EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
        } else {
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), at + 16);
            // x 0x2000 - 0x200 = 0x1E00 -> 0x78; y 0x1000 - 0x300 = 0x0D00 -> 0x34.
            const uint16_t want[8] = {0x3423, 0x9404, 0x0078, 0x0034, 0x0202, 0x5A5A, 0x5A5A, 0x5A5A};
            for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(vxm_rig_r16(at + 2 * i), want[i]) << i;
            EXPECT_EQ(vxm_rig_r16(at + 16), 0x5A5Au);
        }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
}

// Positions plus offsets at the top of the word's range shift unsigned: x 0xFE00 - 0x200
// = 0xFC00 and y 0xFF00 - 0x300 = 0xFC00 both give 0x3F0 (a signed shift, 0xFFF0).
TEST(StaticTarget, TheSpriteEntryShiftsTopOfRangePositionsUnsigned) {
    start(6);
    enemy_pass(SLOT);   // entered
    vxm_rig_w16(part() + 6, 0xFE00);
    vxm_rig_w16(part() + 8, 0xFF00);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[2], 0x03F0u);
    EXPECT_EQ(p.sprites[0].w[3], 0x03F0u);
}

// Own cycles. Init: MOVEA.L 4, LEA (PC) 8, JSR 20, MOVE.L #,d16 24, JSR 20, JSR 20,
// MOVEQ 4, MOVE.B d16 12, MOVE.W d8(PC,Xn),d16 22, ADD.W 4, MOVE.L d8(PC,Xn),d16 30,
// RTS 16: 184. A quiet frame inside the window: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12,
// ADDI 8, CMPI 8, BCS 10, MOVE.W #,d16 16, MOVEQ 4, AND.B 8, BEQ 10, MOVE.B d16,d16 20,
// MOVEA.L abs 20, MOVE.L 24, MOVEM.W of five 36, twice ADD.W 4 LSR 18 MOVE.W 8, MOVE.W 8,
// ADDQ.L 8, MOVE.L A0,abs 20, RTS 16: 330.
TEST(StaticTarget, Cycles) {
    start();
    EXPECT_EQ(own_cycles(INIT, {PART_SETUP, PATH_START, SCRIPT_RUN}), 184u);
    start();
    enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(UPDATE, {SCREEN_X}), 330u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x014916});
}

// Both entries are translated routines the dispatcher finds; a frame makes no check
// point in the type's code.
TEST(StaticTarget, EntriesDispatch) {
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
    start();
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_check_points_in(p, INIT, 0x01499A).empty());
}
