// The delayed-drop target: its extra sprite, the kill frame that starts three kind-0x1D
// objects and draws nothing, the wreck's twenty frames and the three items it drops.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x01C87E, UPDATE = 0x01C89A, DROP = 0x01C9CC;
constexpr uint32_t KIND = 0x52;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t FRAGMENTS = 0x04E016, TASK_START = 0x0581A8, SCREEN_X = 0x05966E, BONUS = 0x04D12C;
constexpr uint32_t SPRITE_OBJ = 0x05A7B0, SPRITE_REGS = 0x05A7DC;
constexpr int SLOT = 9;
// The offset table's longs 0, 1 and 2; long 1 carries out of y 0x2000.
constexpr uint32_t kOffsets[3] = {0x00000100, 0x0000F000, 0x00030000};

// Colour 0x20, code 0x0EEE, display offsets (0x100, 0x200), hit points `hp`; byte +30 =
// 0x42 (the started objects' path).
EnemyPass start(uint16_t x = 0x3000, uint16_t y = 0xF800, uint16_t hp = 0x0800) {
    enemy_begin();
    enemy_template(0x01C9B0, {{0xC0002000, 0x0EEE, 0x0101, 0x01000200, 0xFC000400, 0xFC000400, (uint32_t)hp << 16,
                               0x00004200}},
                   {});
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke32(0x01C9F2 + 4 * i, kOffsets[i]);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_kind(0x1D);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The init: the template, the window offset 0x1000, the countdown 20; nothing drawn.
TEST(DelayedDropTarget, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x0EEEu);
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), 0x1000u);
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 20u);
    EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01C888});
}

// A live frame draws the part, then the extra at (x + off_x + 0x200, y + off_y + 0x1C00)
// with the part's attribute; a hit without a kill flips the colour with 0x32, and the
// next frame without a hit sets 0x20 again.
TEST(DelayedDropTarget, DrawingAndFlash) {
    struct Case {
        uint8_t bits;
        uint16_t attr;
    } const cases[] = {{0, 0x2000}, {0x10, 0x1200}};
    for (const Case& c : cases) {
        start(0x3000, 0x2000);
        enemy_hit(part(), c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.sprites.size(), 2u);
        const uint16_t part_want[5] = {c.attr, 0x0EEE, 0x3100 >> 6, 0x2200 >> 6, 0x0101};
        const uint16_t extra_want[5] = {c.attr, 0x6BC5, 0x3300 >> 6, 0x3E00 >> 6, 0x0707};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p.sprites[0].w[i], part_want[i]) << i;
            EXPECT_EQ(p.sprites[1].w[i], extra_want[i]) << i;
        }
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x20u);
    }
}

// The window: x + 0x1000 (16-bit) at 0x7E00 or more ends the task.
TEST(DelayedDropTarget, Window) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xF000, false}, {0x6DFF, false}, {0x6E00, true}, {0xEFFF, true}};
    for (const Case& c : cases) {
        start();
        vxm_rig_w16(part() + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << c.x;
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 2u) << c.x;
    }
}

// The kill frame: the chain award 0x120, +18 = 4, four type-6 fragments, the wreck
// mark, three kind-0x1D tasks (obj_flags 0, path 0x42) from the block: first at the
// place + offsets + 0x09FF0A00 as one long (the y sum's carry reaching x or not), y
// less 0x400 alone, +4 = 5; then x + 0x100 and y + 0x1200, 16-bit each. Nothing drawn,
// the countdown untouched.
TEST(DelayedDropTarget, KillStartsThreeObjects) {
    struct Case {
        uint16_t y;
        uint16_t xs[3], ys[3];
    } const cases[] = {
        {0xF800, {0x3B00, 0x3C00, 0x3D00}, {0x0000, 0x1200, 0x2400}},
        {0xE800, {0x3AFF, 0x3BFF, 0x3CFF}, {0xF000, 0x0200, 0x1400}},
    };
    for (const Case& c : cases) {
        start(0x3000, c.y, 0);
        enemy_hit(part(), 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x120u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        const std::vector<VxmRigCall> fragments = enemy_calls(p, FRAGMENTS);
        ASSERT_EQ(fragments.size(), 1u);
        EXPECT_EQ(fragments[0].d[0], 0x00030006u);
        EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
        EXPECT_EQ(vxm_rig_r16(part() + 18), 4u);
        EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 20u);
        EXPECT_TRUE(p.sprites.empty());
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(tasks.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const std::vector<uint8_t>& b = tasks[i].block;
            EXPECT_EQ(tasks[i].kind, 0x1Du);
            EXPECT_EQ(tasks[i].obj_flags, 0u);
            EXPECT_EQ(tasks[i].path, 0x0042u);
            EXPECT_EQ(b[0] << 8 | b[1], c.xs[i]) << i;
            EXPECT_EQ(b[2] << 8 | b[3], c.ys[i]) << i;
            EXPECT_EQ(b[4] << 8 | b[5], 5) << i;
        }
        const std::vector<VxmRigCall> starts = enemy_calls(p, TASK_START);
        ASSERT_EQ(starts.size(), 3u);
        for (const VxmRigCall& call : starts) {
            EXPECT_EQ(call.d[0] & 0xFFFF, 7u);
            EXPECT_EQ(call.d[3], 0x1D000042u);
        }
        // The first two starts are calls; the third is the update's last jump.
        EXPECT_EQ(starts[0].ret, 0x01C946u);
        EXPECT_EQ(starts[1].ret, 0x01C95Cu);
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01C8FE});
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x01C910});
    }
}

// With task group 7 full nothing starts, and the block still advances between the
// starts.
TEST(DelayedDropTarget, FullTaskGroupAtTheKill) {
    start(0x3000, 0xF800, 0);
    enemy_fill_task_group7(SLOT, 0x77);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, TASK_START).size(), 3u);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) EXPECT_EQ(t.kind, 0x77u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x3D002400u);
    EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
}

// After the kill frame: frames 1-19 draw the part and the extra; frame 20 drops three
// type-6 items at the place + long 2, + long 1, + long 0 (32-bit sums), puts the place
// back, draws nothing and ends. A destroyed bit set without the kill runs the same
// countdown and drop without awards or starts.
TEST(DelayedDropTarget, WreckAndDrop) {
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed);
        start(0x3000, 0x2000, 0);
        if (killed) {
            enemy_hit(part(), 0x10, 1);
            ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
        } else {
            vxm_rig_w8(part() + 1, 0x80);
        }
        const size_t started = enemy_tasks(7, 54, SLOT).size();
        EXPECT_EQ(started, killed ? 3u : 0u);
        for (int f = 1; f < 20; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
            ASSERT_EQ(p.sprites.size(), 2u) << f;
            EXPECT_EQ(vxm_rig_r8(part() + 2), 0x20u);
            EXPECT_TRUE(enemy_bonus_items().empty()) << f;
        }
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
        EXPECT_EQ(enemy_tasks(7, 54, SLOT).size(), started);
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), 3u);
        const uint16_t xs[3] = {0x3003, 0x3001, 0x3000}, ys[3] = {0x2000, 0x1000, 0x2100};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i].status, 0x8006u) << i;
            EXPECT_EQ(items[i].x, xs[i]) << i;
            EXPECT_EQ(items[i].y, ys[i]) << i;
        }
        EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>(3, 0x01C9E6));
        EXPECT_EQ(vxm_rig_r32(part() + 6), 0x30002000u);   // the place put back
        EXPECT_EQ(enemy_check_points_in(p, 0x01C9CC, 0x01C9F2), std::vector<uint32_t>(2, 0x01C9EA));
    }
}

// Leaving the window as a wreck ends the task without the drop.
TEST(DelayedDropTarget, WreckLeavingTheWindow) {
    start(0x3000, 0x2000, 0);
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 6, 0x7000);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(enemy_bonus_items().empty());
}

// Cycles. The init's own: LEA 8, JSR 20, MOVE.W #,d16 16 twice, JMP 12: 72. A live unhit
// frame: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADD.W 12, CMPI.W 8, BCS 10, MOVEQ 4,
// AND.B 8, BNE 8, MOVE.B #,d16 16, BRA.W 10 (130); JSR 20, MOVE.W d16 12, MOVE.W # 8,
// MOVE.W 12, ADD.W 12, ADDI.W 8, MOVE.W 12, ADD.W 12, ADDI.W 8, MOVE.W # 8, JMP 12 (124):
// 254. The drop: MOVEQ 4 twice; three passes of MOVE.L d16,-(A7) 24, MOVE.W 4,
// LSL.W #2 10, MOVE.L (PC,Xn) 18, ADD.L D1,d16 24, JSR 20, MOVE.L (A7)+,d16 24 (124);
// DBRA 10, 10, 14; RTS 16: 430.
TEST(DelayedDropTarget, Cycles) {
    start();
    EXPECT_EQ(enemy_call_own_cycles(INIT, enemy_record(SLOT), part(), {PART_SETUP, PATH_START}), 72u);
    start();
    EXPECT_EQ(enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(), {SCREEN_X, SPRITE_OBJ, SPRITE_REGS}), 254u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01C8B6});
    EXPECT_EQ(vxm_rig_returns_of(SPRITE_OBJ), std::vector<uint32_t>{0x01C978});
    start();
    EXPECT_EQ(enemy_call_own_cycles(DROP, enemy_record(SLOT), part(), {BONUS}), 430u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x3000F800u);
}

TEST(DelayedDropTarget, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE, DROP}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
