// The turret tanks' inits through the generic object task: the part from the template,
// placed or on the path, the work fields (ROM for tank A, fixed for tank B) with the rank,
// bullet set and stage progress, the turret's first heading, tank B's priority variant;
// return addresses and cycles; the four entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_tank_run.h"
#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace tank;

namespace {

struct InitCase {
    const char* what;
    Start start;
    uint32_t position;                 // part +6 long
    uint8_t fire_count, fire_reload, aim_count, aim_reload;
    uint16_t hp, break_hp;
    uint64_t cycles;
};

void expect_init(const InitCase& c, const EnemyPass& p) {
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(part() + 6), c.position);
    EXPECT_EQ(vxm_rig_r8(task() + 24), c.fire_count);
    EXPECT_EQ(vxm_rig_r8(task() + 25), c.fire_reload);
    EXPECT_EQ(vxm_rig_r8(task() + 44), c.aim_count);
    EXPECT_EQ(vxm_rig_r8(task() + 45), c.aim_reload);
    EXPECT_EQ(vxm_rig_r16(part() + 24), c.hp);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x7000u);   // the template's code: no update yet
    // The first motion step stands on 0x40: the turret faces that way too.
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x40u);
    EXPECT_EQ(vxm_rig_r8(task() + 43), 0x40u);
    if (c.start.b) {
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 26), 0x90C00003u);
        EXPECT_EQ(vxm_rig_r16(task() + 30), (uint32_t)enemy_block_byte(14) << 8 | enemy_block_byte(15));   // kept
        const uint32_t prio = c.start.priority ? 0x20 : 0x10;
        EXPECT_EQ(vxm_rig_r32(task() + 32), 0x39009140u | prio << 16);
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.start.priority ? 0x20u : 0x0Cu);
    } else {
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 26), WORK_A[1]);
        EXPECT_EQ(vxm_rig_r16(task() + 30), c.break_hp);
        EXPECT_EQ(vxm_rig_r16(task() + 32), 0x3810u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), WORK_A_CODE);
    }
    EXPECT_EQ(own(p, c.start.b ? INIT_B : INIT_A), c.cycles);
    // The calls and the return addresses they pushed: the template with A1 = A6, the
    // path's start or (the placed kinds) the parts' sync, the first motion step.
    const VxmRigCall* setup = first_call(p, PART_SETUP);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->a[0], c.start.b ? TANK_B_TEMPLATE : TANK_A_TEMPLATE);
    EXPECT_EQ(setup->a[1], part());
    EXPECT_EQ(setup->ret, c.start.b ? 0x010D7Cu : 0x010A38u);
    const bool placed = c.start.kind == (c.start.b ? 0xA3u : 0x9Du);
    const std::vector<uint32_t> none;
    EXPECT_EQ(enemy_returns(p, PATH_START), placed ? none : std::vector<uint32_t>{c.start.b ? 0x010DA2u : 0x010A5Eu});
    EXPECT_EQ(enemy_returns(p, PARTS_SYNC), placed ? std::vector<uint32_t>{c.start.b ? 0x010D9Au : 0x010A56u} : none);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{c.start.b ? 0x010DD0u : 0x010A9Au});
}

}  // namespace

// Tank A: the path's start (0x3000, 0x1A00 - 0xA00) or, kind 0x9D, the long +22 with y
// moved by the view; the ROM's work fields; the rank off the reload (8 bits, wrapping);
// bullet set B's first shot after 16 and aim every other try; 56 hit points and 37 after
// a break from stage counter 0x110.
TEST(TankInit, TankA) {
    // Cycles: MOVEA 4, LEA 8, JSR 20, CMPI.B 16, BNE.S 10, JSR 20, MOVE.L 28, rank 32,
    // TST.W 16, BEQ.S 10, MOVE.L 28 x 2, MOVE.W 20, JSR 20, MOVE.B 20, CMPI.W 20,
    // BLS.S 10, RTS 16 = 326. Placed: BNE.S 8, MOVE.L 28, MOVE.W 16, ADD.W 16, JSR 20,
    // BRA.S 10 instead of 30: 394. Bullet set B or the late stage: 30 more each.
    Start placed;
    placed.kind = 0x9D;
    placed.view_y = 0x0300;
    Start rank;
    rank.level = 0x0010;
    Start wraps;
    wraps.level = 0x0150;   // only the low byte: 0x40 - 0x50
    Start set_b;
    set_b.bullet_set = 1;
    Start late;
    late.counter = 0x0110;
    Start not_late;
    not_late.counter = 0x010F;
    const InitCase cases[] = {
        {"path", {}, 0x30001000, 0x30, 0x40, 0x40, 0x07, 0x20, 0x30, 326},
        {"placed 0x9D", placed, 0x20001300, 0x30, 0x40, 0x40, 0x07, 0x20, 0x30, 394},
        {"rank 0x10", rank, 0x30001000, 0x30, 0x30, 0x40, 0x07, 0x20, 0x30, 326},
        {"rank wraps", wraps, 0x30001000, 0x30, 0xF0, 0x40, 0x07, 0x20, 0x30, 326},
        {"bullet set B", set_b, 0x30001000, 16, 0x40, 0x40, 1, 0x20, 0x30, 356},
        {"counter 0x110", late, 0x30001000, 0x30, 0x40, 0x40, 0x07, 56, 37, 356},
        {"counter 0x10F", not_late, 0x30001000, 0x30, 0x40, 0x40, 0x07, 0x20, 0x30, 326},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.what);
        expect_init(c, start(c.start));
    }
}

// Tank B: fixed work fields, the rank off its reload; bullet set and stage counter make
// no difference; the placed kind 0xA3; the priority variant (template byte +31) puts the
// priority bits 0x20 into the part's byte +3 and the overlay's attr.
TEST(TankInit, TankB) {
    // Cycles: MOVEA 4, LEA 8, JSR 20, CMPI.B 16, BNE.S 10, JSR 20, MOVE.L 24, rank 32,
    // MOVE.L 24 x 2, MOVE.B 16, JSR 20, TST.B 12, BEQ.S 10, MOVE.B 20, RTS 16 = 276.
    // Placed: 68 more (as tank A); priority: BEQ.S 8 and MOVE.B 16 x 2, 30 more.
    Start b = tank_b();
    Start placed = tank_b();
    placed.kind = 0xA3;
    placed.view_y = 0x0300;
    Start rank = tank_b();
    rank.level = 0x0060;   // 0x4C - 0x60
    Start ignores = tank_b();
    ignores.bullet_set = 1;
    ignores.counter = 0x0200;
    Start prio = tank_b();
    prio.priority = 1;
    const InitCase cases[] = {
        {"path", b, 0x30001000, 0x30, 0x4C, 3, 0x07, 0x20, 0, 276},
        {"placed 0xA3", placed, 0x20001300, 0x30, 0x4C, 3, 0x07, 0x20, 0, 344},
        {"rank wraps", rank, 0x30001000, 0x30, 0xEC, 3, 0x07, 0x20, 0, 276},
        {"bullet set and counter ignored", ignores, 0x30001000, 0x30, 0x4C, 3, 0x07, 0x20, 0, 276},
        {"priority", prio, 0x30001000, 0x30, 0x4C, 3, 0x07, 0x20, 0, 306},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.what);
        expect_init(c, start(c.start));
    }
}

// The priority byte may also come from the first motion step (the script's 0x81 command).
TEST(TankInit, TankBPriorityFromTheScript) {
    Start s = tank_b();
    s.script = {0x81, 0x07, 0x40, 0x00};
    EnemyPass p = start(s);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 31), 0x07u);
    EXPECT_EQ(vxm_rig_r8(part() + 3), 0x20u);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0x20u);
    Start plain = tank_b();
    plain.script = {0x81, 0x00, 0x40, 0x00};
    start(plain);
    EXPECT_EQ(vxm_rig_r8(part() + 3), 0x0Cu);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0x10u);
}

TEST(TankEntries, FourEntriesDispatchAndNoneInsideTankB) {
    for (uint32_t a : {INIT_A, UPDATE_A, INIT_B, UPDATE_B}) {
        EXPECT_TRUE(s23::translated_entry(a)) << a;
    }
    for (uint32_t a : {0x011000u, 0x010AECu, 0x010E1Au}) {
        EXPECT_EQ(vxm_routine_lookup(a), nullptr) << a;
    }
}
