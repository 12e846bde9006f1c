// The gun and turret vehicles' inits (types 9-14) through the generic object task: the
// first shot by stage (and type 10's random start), the reload by level, the retreat
// heading, the turret toward the player, the mirror for kind bit 4, the return
// addresses and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_gun_vehicle_run.h"
#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23v;

namespace {

// What rc_dir_to_player_64 gives a part at `position` (the seeded angle table's word).
uint8_t dir_from(uint32_t position) {
    const uint32_t saved_a5 = CPU.a[5], saved_a6 = CPU.a[6];
    vxm_rig_w32(ENEMY_SCRATCH + P_POS, position);
    CPU.a[5] = task();
    CPU.a[6] = ENEMY_SCRATCH;
    CPU.d[1] = 0x20;
    EXPECT_EQ(vxm_rig_call(DIR), 0);
    const uint8_t d = (uint8_t)CPU.d[1];
    CPU.a[5] = saved_a5;
    CPU.a[6] = saved_a6;
    return d;
}

// The cell the task's part takes (the same on every start of these tests).
uint32_t part_cell(const Start& s) {
    start(s);
    return part();
}

}  // namespace

// The first shot's countdown: types 9 and 11 255 / 32 / 9 by stage, type 10 in stage 0
// 255 only for a random byte with bit 7, types 12 and 13 32 / 32 / 9, type 14 64 / 64 / 9
// (type 13's aimed shot counts in +40, its burst in +24).
TEST(GunVehicleInit, FirstShotByStage) {
    struct Case {
        Type type;
        uint16_t stage;
        uint8_t random;
        uint8_t count;
    };
    const Case cases[] = {
        {T9, 0, 0x80, 255},  {T9, 1, 0x80, 32},   {T9, 2, 0x80, 9},    {T9, 5, 0x80, 9},
        {T10, 0, 0x80, 255}, {T10, 0, 0x7F, 32},  {T10, 1, 0x80, 32},  {T10, 2, 0x80, 9},
        {T11, 0, 0x80, 255}, {T11, 1, 0x80, 32},  {T11, 2, 0x80, 9},
        {T12, 0, 0x80, 32},  {T12, 1, 0x80, 32},  {T12, 2, 0x80, 9},
        {T13, 0, 0x80, 32},  {T13, 1, 0x80, 32},  {T13, 2, 0x80, 9},
        {T14, 0, 0x80, 64},  {T14, 1, 0x80, 64},  {T14, 2, 0x80, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number << " stage " << c.stage << " random "
                                        << (int)c.random);
        Start s;
        s.type = c.type;
        s.stage = c.stage;
        s.random = c.random;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, RANDOM_BYTE), c.type.number == 10 && c.stage == 0 ? 1 : 0);
        EXPECT_EQ(t8(c.type.number == 13 ? SHOT_COUNT : FIRE_COUNT), c.count);
        if (c.type.number == 13) {
            EXPECT_EQ(t8(FIRE_COUNT), 0x20);   // the burst's spacing bytes 0x2004
            EXPECT_EQ(t8(FIRE_RELOAD), 0x04);
        }
    }
}

// The reload: 0x50 less the level's byte (0x50 gives 0: a shot every 256 tries), type
// 14's 80 whatever the level.
TEST(GunVehicleInit, ReloadByLevel) {
    struct Case {
        Type type;
        uint16_t level;
        uint8_t reload;
    };
    const Case cases[] = {
        {T9, 0, 80},  {T9, 0x50, 0},  {T9, 63, 17},  {T10, 0x50, 0}, {T10, 20, 60},
        {T11, 0, 80}, {T11, 63, 17},  {T12, 0, 80},  {T12, 63, 17},  {T13, 0, 80},
        {T13, 63, 17}, {T14, 0, 80},  {T14, 63, 80}, {T14, 0x50, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number << " level " << c.level);
        Start s;
        s.type = c.type;
        s.level = c.level;
        ASSERT_EQ(start(s).stop, 0);
        EXPECT_EQ(t8(c.type.number == 13 ? SHOT_RELOAD : FIRE_RELOAD), c.reload);
    }
}

// The fields every init leaves: the overlay's first picture, the turn bytes, the
// retreat heading opposite the entry heading (types 9, 11, 13), the turret toward the
// player (0x20 without one) from the path's first frame (types 9, 11, 13) or from where
// the cell's last user left the part (types 10, 12, 14), fifty homing turns (types 10,
// 14), the speed bytes.
TEST(GunVehicleInit, Fields) {
    struct Case {
        Type type;
        uint8_t dir;
        bool player;
        uint8_t retreat;
    };
    const Case cases[] = {
        {T9, 0x20, true, 0x00},  {T9, 0x05, false, 0x24}, {T9, 0x3A, true, 0x18},
        {T11, 0x20, true, 0x00}, {T11, 0x0C, false, 0x2C},
        {T13, 0x08, true, 0x28}, {T13, 0x33, false, 0x10},
        {T10, 0x20, true, 0},    {T10, 0x20, false, 0},
        {T12, 0x20, true, 0},    {T12, 0x20, false, 0},
        {T14, 0x20, true, 0},    {T14, 0x20, false, 0},
    };
    constexpr uint32_t LEFT_OVER = 0x12345678;   // x 0x1234, y 0x5678
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number << " dir " << (int)c.dir << " player "
                                        << c.player);
        Start s;
        s.type = c.type;
        s.dir = c.dir;
        s.player = c.player;
        const int n = c.type.number;
        const bool from_path = n == 9 || n == 11 || n == 13;
        const uint32_t cell = part_cell(s);
        // As start() does, with the leftover position put into the cell before the task.
        EnemyPass p = [&] {
            enemy_begin();
            const uint32_t kind = s.type.kind;
            enemy_kind(kind, 0, s.type.init, s.type.update);
            for (const Type& t : ALL) put_template(t.tpl);
            enemy_muzzles(TURRET_MUZZLES, 9);
            enemy_stage_path(0, 1, POSITION, {0xC0, s.speed, s.dir, 0x00});
            if (s.player)
                enemy_player(0, s.player_x, s.player_y);
            else
                enemy_player_absent(0);
            vxm_rig_w32(cell + P_POS, LEFT_OVER);
            enemy_task({SLOT, kind, 0, 1});
            vxm_rig_trace_entries(true);
            return enemy_pass(SLOT);
        }();
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(part(), cell);
        EXPECT_EQ(t16(OVERLAY), 0x935D);
        const uint8_t turret = !c.player ? 0x20 : dir_from(from_path ? vxm_rig_r32(cell + P_POS) : LEFT_OVER);
        EXPECT_EQ(t8(TURRET_DIR), turret);
        if (c.player) { EXPECT_NE(turret, 0x20); }
        EXPECT_EQ(t16(IN_VIEW), 0);
        if (from_path) {
            EXPECT_EQ(t8(RETREAT_DIR), c.retreat);
            EXPECT_EQ(p8(P_DIR), c.dir);
            EXPECT_EQ(t8(TURN_COUNT), 4);
            EXPECT_EQ(t8(TURN_RELOAD), 4);
        }
        if (n == 9 || n == 10 || n == 11) {
            EXPECT_EQ(t8(SPEED_COUNT), 1);
            EXPECT_EQ(t8(SPEED_RELOAD), 2);
        }
        if (n == 13) {
            EXPECT_EQ(t8(SPEED_COUNT), 0);
            EXPECT_EQ(t8(SPEED_RELOAD), 1);
            EXPECT_EQ(t8(MOVE_PHASE), 0);
            EXPECT_EQ(t8(BURST_LEFT), 4);
        }
        if (n == 10 || n == 14) { EXPECT_EQ(t16(HOMING_LEFT), 50); }
        if (n == 9 || n == 13) { EXPECT_EQ(t8(TURN_STEP), 0); }
    }
}

// Kind bit 4 mirrors the path's start; types 12 and 14 end their inits there (no motion
// frame), the others run the script's first frame after it.
TEST(GunVehicleInit, MirrorForKindBit4) {
    for (const Type& t : ALL) {
        for (bool mirror : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << t.number << " mirror " << mirror);
            Start s;
            s.type = t;
            s.mirror = mirror;
            EnemyPass p = start(s);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(calls_of(p, MIRROR), mirror ? 1 : 0);
            const bool runs = t.number != 12 && t.number != 14;
            EXPECT_EQ(calls_of(p, SCRIPT_RUN), runs ? 1 : 0);
            if (runs) {
                // The first frame's speed and heading from the script.
                EXPECT_EQ(p8(P_SPEED), 8);
            } else {
                EXPECT_EQ(p8(P_SPEED), 0x10);   // the template's
            }
        }
    }
}

// The return addresses of the inits' calls, as the Layout comments pin them.
TEST(GunVehicleInit, ReturnAddresses) {
    struct Case {
        Type type;
        std::vector<uint32_t> setup, path, mirror, script, dir, random;
    };
    const Case cases[] = {
        {T9, {0x011AA6}, {0x011AC6}, {0x011AD2}, {0x011AD8}, {0x011AEE}, {}},
        {T10, {0x011D22}, {0x011D8A}, {0x011D96}, {}, {0x011D40}, {0x011D6A}},
        {T11, {0x011F40}, {0x011F5C}, {0x011F68}, {0x011F6E}, {0x011F84}, {}},
        {T12, {0x01213C}, {0x01217E}, {}, {}, {0x012156}, {}},
        {T13, {0x0122A8}, {0x0122E8}, {0x0122F4}, {0x0122FA}, {0x012310}, {}},
        {T14, {0x0124FE}, {0x01253E}, {}, {}, {0x01251A}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type.number);
        Start s;
        s.type = c.type;
        s.mirror = true;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), c.setup);
        EXPECT_EQ(enemy_returns(p, PATH_START), c.path);
        if (!c.mirror.empty()) { EXPECT_EQ(enemy_returns(p, MIRROR), c.mirror); }
        EXPECT_EQ(enemy_returns(p, DIR), c.dir);
        EXPECT_EQ(enemy_returns(p, RANDOM_BYTE), c.random);
        if (c.type.number == 10) {
            // Type 10 ends in the script's run (JMP): entered, no return of its own.
            EXPECT_EQ(calls_of(p, SCRIPT_RUN), 1);
        } else {
            EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), c.script);
        }
    }
}

// The fifteen entries are real routines of the dispatcher's table.
TEST(GunVehicleInit, FifteenEntriesDispatch) {
    for (uint32_t a : {0x011A9Au, 0x011B46u, 0x011C9Au, 0x011CE0u, 0x011CE4u, 0x011D16u, 0x011DB8u, 0x011F34u,
                       0x011FDCu, 0x012130u, 0x0121A8u, 0x01229Cu, 0x01233Eu, 0x0124F2u, 0x012568u}) {
        SCOPED_TRACE(a);
        EXPECT_NE(vxm_routine_lookup(a), nullptr);
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == a) real = vxm_routine_info[i].real == 1;
        EXPECT_TRUE(real);
    }
}
