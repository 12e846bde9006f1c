// Group 7's moving ground object with an aiming turret: the init, the body's animation,
// the turret's aim and runs, colours and blinking, the spawn list, stage 4's lists, the
// kill and the end, and the data entry inside the spawn list.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s30_pass_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

using s30_checks::own_cycles;

constexpr int SLOT = 18;
constexpr uint32_t KIND = 0x63;
constexpr uint32_t INIT = 0x02387E, UPDATE = 0x023920, DATA_ENTRY = 0x02390E;
constexpr uint32_t BODY_ENTRY = 0x0238F2, TURRET_ENTRY = 0x0280D8, SPAWNS = 0x02390E, FRAMES = 0x023BBA;
constexpr uint32_t MUZZLES_1 = 0x0284FE, MUZZLES_2 = 0x02853E;
constexpr uint32_t PART_INIT = 0x02C77E, PATH = 0x059D3E, AWARD = 0x044010, CHAIN = 0x0440D2,
                   POOL = 0x04DCDA, FRAGMENTS = 0x04E016, FIRE = 0x050DDC, SPRITE = 0x05A7B0,
                   STAGING_A = 0x05A8FA, DIR_POINT = 0x059A36, TURN = 0x059BFA, EXPLODE_STEP = 0x053D28,
                   EXPLODE_BEGIN = 0x053BCC, TASK_END = 0x048B0C, LIST_STEP = 0x014E2C;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t TURRET_POS = (uint32_t)(X + 0x200) << 16 | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }
uint16_t frame_code(uint32_t k) { return (uint16_t)(0x7700 + k); }
uint32_t muzzle2(uint32_t i) { return 0x00300040u * (i + 1); }

// A long part entry: status 0xA1, attribute `attr`, code, 32 x 32, hp, byte +27 `dir`.
void entry(uint32_t at, uint16_t attr, uint16_t code, uint16_t hp, uint8_t dir) {
    vxm_test_rom_poke32(at, 0xA1000000u | attr);
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFE00FE00);
    vxm_test_rom_poke32(at + 12, 0xFC000400);
    vxm_test_rom_poke32(at + 16, 0xFC000400);
    vxm_test_rom_poke32(at + 20, (uint32_t)hp << 16 | dir);
    vxm_test_rom_poke32(at + 24, 0);
}

struct Start {
    uint16_t hp = 400;
    uint16_t stage = 0;
    uint16_t x = X, y = Y;
    std::vector<uint8_t> script = {0x40, 0x00};   // standing
    uint32_t count_word = 1;
    bool player = true;
};

void setup(const Start& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_stage(s.stage);
    entry(BODY_ENTRY, 0x4020, 0x1111, s.hp, 0);
    entry(TURRET_ENTRY, 0x4130, 0x2222, 1, 0x10);
    const uint16_t list[] = {380, 2, 0, 0, 360, 2, 0, 0, 0x8000};
    for (uint32_t i = 0; i < 9; ++i) vxm_test_rom_poke16(SPAWNS + 2 * i, list[i]);
    for (uint32_t k = 0; k < 11; ++k) vxm_test_rom_poke16(FRAMES + 2 * k, frame_code(k));
    enemy_muzzles(MUZZLES_1);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(MUZZLES_2 + 4 * i, muzzle2(i));
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    for (uint32_t st = 0; st < 8; ++st)
        enemy_stage_path(st, 3, (uint32_t)s.x << 16 | (uint16_t)(s.y + 0xA00), s.script);
    if (s.player) enemy_player(0, 0x1000, 0x3800);
    enemy_task({SLOT, KIND, 0x00, 3});
}

EnemyPass start(const Start& s) {
    setup(s);
    return enemy_pass(SLOT);
}

// The 64-step direction from the turret's place to the target player.
uint8_t turret_target() {
    const uint32_t body = vxm_rig_r32(part() + 6);
    vxm_rig_w32(part() + 6, vxm_rig_r32(part(1) + 6));
    const uint8_t d = enemy_dir_to_player_64(SLOT);
    vxm_rig_w32(part() + 6, body);
    return d;
}

}  // namespace

// The init: the body and the turret from their entries (the turret's attribute 0x2F20;
// stage 3: 0x2510 and 0x2F10), the spawn list at 0x02390E, +26 = 16, +22 = +24 = +50 = 0,
// +52 = 1, both parts on the path; the entry calls return to 0x02388C and 0x0238A2; on
// stage 0, 234 own cycles (LEA 12, MOVEQ 4, JSR 20, MOVE.L # 24, LEA 12, MOVEQ 4, JSR 20,
// MOVE.W # 16, MOVE.B # 16, 3 x CLR.W 16, MOVE.W # 16, CMPI.W abs 20, BNE.S 10, JMP 12).
TEST(AimingGroundTurret, Init) {
    struct Case {
        uint16_t stage, body_attr, turret_attr;
    } const cases[] = {{0, 0x4020, 0x2F20}, {3, 0x2510, 0x2F10}, {4, 0x4020, 0x2F20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EnemyPass p = start({.stage = c.stage});
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 2), c.body_attr);
        EXPECT_EQ(vxm_rig_r16(part(1) + 2), c.turret_attr);
        EXPECT_EQ(vxm_rig_r32(task() + 54), SPAWNS);
        EXPECT_EQ(vxm_rig_r8(task() + 26), 16u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24) & 0xFF00, 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 50), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 52), 1u);
        EXPECT_EQ(vxm_rig_r32(part() + 6), (uint32_t)X << 16 | Y);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), (uint32_t)X << 16 | Y);
        EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x02388C, 0x0238A2}));
        if (c.stage == 0) {
            EXPECT_EQ(own_cycles(p, INIT), 234u);
        }
    }
}

// A standing frame without a player: the turret at x + 0x200 with its sector's code, the
// body's code from the table, both in the sprite list; 584 own cycles.
TEST(AimingGroundTurret, StandingFrame) {
    start({.player = false});
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, UPDATE), 584u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), TURRET_POS);
    EXPECT_EQ(vxm_rig_r16(part() + 4), frame_code(0));
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x82CD + 0x10u);   // (0x10 + 2) & 0x3C
    ASSERT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(p.sprites[0].w[1], frame_code(0));
    EXPECT_EQ(p.sprites[1].w[1], 0x82DDu);
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_EQ(vxm_rig_r16(task() + 50), 1u);
    // The turret's entry is a tail jump: it returns to the update's caller.
    const std::vector<uint32_t> back = enemy_returns(p, SPRITE);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], 0x023AAAu);
}

// The body's codes step 0, 2, ... 20, 0 while it moves; they hold while its direction
// has bit 6 (standing) and while frozen (the body then neither moves nor animates, the
// turret neither turns nor counts, and both are drawn).
TEST(AimingGroundTurret, BodyAnimation) {
    start({.script = {0xC0, 0x01, 0x20, 0x00}});   // speed 1, direction 0x20 for ever
    std::vector<uint16_t> codes;
    for (int n = 0; n < 13; ++n) {
        enemy_pass(SLOT);
        codes.push_back((uint16_t)vxm_rig_r16(part() + 4));
    }
    std::vector<uint16_t> want;
    for (uint32_t k : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 0u, 1u}) want.push_back(frame_code(k));
    EXPECT_EQ(codes, want);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 4u);
    enemy_motion_freeze(1);
    const uint32_t at = vxm_rig_r32(part() + 6);
    const uint8_t dir = (uint8_t)vxm_rig_r8(part(1) + 27);
    const uint8_t wait = (uint8_t)vxm_rig_r8(task() + 26);
    for (int n = 0; n < 3; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.sprites.size(), 2u);
        EXPECT_TRUE(enemy_calls(p, DIR_POINT).empty());
    }
    EXPECT_EQ(vxm_rig_r16(task() + 22), 4u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), at);
    EXPECT_EQ(vxm_rig_r8(part(1) + 27), dir);
    EXPECT_EQ(vxm_rig_r8(task() + 26), wait);
    // Standing (the fixture's default script): the code holds at entry 0.
    start({});
    for (int n = 0; n < 5; ++n) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 4), frame_code(0));
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
}

// The turret turns one step a frame toward the player; an unchanged step (on target)
// starts a run: +24 = 8, +26 = 16 counted down from that frame on, then a volley on each
// frame with w_frame_count & 3 = 0: two type-0 shots, no parent, along the sector k =
// (dir + 2) & 0x3C from the turret + muzzle 1 [k] and + muzzle 2 [k]; after the eighth
// it aims again, and being still on target starts the next run on the following frame.
TEST(AimingGroundTurret, TurretRun) {
    start({});
    const uint8_t target = turret_target();
    vxm_rig_w8(part(1) + 27, target);
    std::vector<uint32_t> volleys;
    for (uint32_t n = 1; n <= 52; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        if (n == 48) {
            EXPECT_EQ(vxm_rig_r8(task() + 53), 1u);
        }
        if (n == 1 || n == 49) {
            SCOPED_TRACE(n);
            EXPECT_EQ(vxm_rig_r8(task() + 53), 2u);
            EXPECT_EQ(vxm_rig_r8(task() + 24), 8u);
            EXPECT_EQ(vxm_rig_r8(task() + 26), 15u);
            EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x023AD6});
        }
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        if (fire.empty()) continue;
        volleys.push_back(n);
        ASSERT_EQ(fire.size(), 2u);
        const uint32_t k = (target + 2) & 0x3C;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(fire[i].d[0], 0u);
            EXPECT_EQ(fire[i].d[1] & 0xFF, k);
            EXPECT_EQ(fire[i].d[3], 0u);
        }
        EXPECT_EQ(fire[0].d[2], TURRET_POS + enemy_muzzle(k / 4));
        EXPECT_EQ(fire[1].d[2], TURRET_POS + muzzle2(k / 4));
        EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x023B4C, 0x023B60}));
    }
    EXPECT_EQ(volleys, (std::vector<uint32_t>{20, 24, 28, 32, 36, 40, 44, 48}));
}

// Off target the turret turns one step a frame (rc_turn_step_64's rule) and stays aiming.
TEST(AimingGroundTurret, TurretTurnsTowardThePlayer) {
    start({});
    const uint8_t target = turret_target();
    const uint8_t from = (uint8_t)((target + 5) & 63);
    vxm_rig_w8(part(1) + 27, from);
    for (uint32_t n = 1; n <= 5; ++n) {
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), (uint8_t)((from - n) & 63)) << n;
        EXPECT_EQ(vxm_rig_r8(task() + 53), 1u);
    }
    enemy_pass(SLOT);   // on target: the run begins
    EXPECT_EQ(vxm_rig_r8(task() + 53), 2u);
}

// Turret directions 62, 63, 0 and 1 all take sector 0: the code 0x82CD, the shots'
// direction 0 and both muzzle tables' first longs.
TEST(AimingGroundTurret, SectorZeroAroundDirectionZero) {
    for (uint8_t dir : {62, 63, 0, 1}) {
        SCOPED_TRACE(dir);
        start({});
        vxm_rig_w8(part(1) + 27, dir);
        vxm_rig_w8(task() + 53, 2);   // a run already under way: no aiming
        vxm_rig_w8(task() + 26, 0);
        vxm_rig_w8(task() + 24, 8);
        std::vector<VxmRigCall> fire;
        while (fire.empty()) {
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x82CDu);
            fire = enemy_calls(p, FIRE);
        }
        ASSERT_EQ(fire.size(), 2u);
        for (const VxmRigCall& f : fire) EXPECT_EQ(f.d[1] & 0xFF, 0u);
        EXPECT_EQ(fire[0].d[2], TURRET_POS + enemy_muzzle(0));
        EXPECT_EQ(fire[1].d[2], TURRET_POS + muzzle2(0));
    }
}

// Volley frames with part 0 outside the x window, or without a live player, fire nothing
// and count all the same: the run started on update 1 ends on update 48 as with shots.
TEST(AimingGroundTurret, EmptyVolleysCount) {
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        start({.x = (uint16_t)(c == 0 ? 0x5400 : X)});
        vxm_rig_w8(part(1) + 27, turret_target());
        size_t fired = 0;
        uint32_t ended = 0;
        for (uint32_t n = 1; n <= 48 && ended == 0; ++n) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            if (n == 1 && c == 1) enemy_player_absent(0);   // the run began with the player there
            fired += enemy_calls(p, FIRE).size();
            if (n > 1 && (vxm_rig_r8(task() + 53) & 3) == 1) ended = n;
        }
        EXPECT_EQ(fired, 0u);
        EXPECT_EQ(ended, 48u);
    }
}

// Colours: 0x25; two hit frames in a row 0x12 then 0x25; hp 340 blinks (both colours 0)
// on frames with w_frame_count & 14 = 0 (updates 1, 16, 17, 32, 33), 341 does not; a hit on a blink frame shows 0x12.
TEST(AimingGroundTurret, ColoursAndBlinking) {
    start({.hp = 500});
    enemy_pass(SLOT);   // update 1
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x25u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x25u);
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x12u);
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x25u);
    for (uint16_t hp : {341, 340}) {
        start({.hp = hp});
        std::vector<uint32_t> blinks;
        for (uint32_t n = 1; n <= 34; ++n) {
            enemy_pass(SLOT);
            if (vxm_rig_r8(part() + 2) == 0) {
                blinks.push_back(n);
                EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0u);
            }
        }
        const std::vector<uint32_t> expected =
            hp == 341 ? std::vector<uint32_t>{} : std::vector<uint32_t>({1, 16, 17, 32, 33});
        EXPECT_EQ(blinks, expected);
    }
    // Update 33 blinked; a hit on update 34 (its colour 0) flashes from the normal colour.
    enemy_hit(part(), 0x08, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x12u);
}

// The spawn list: one entry a frame once the hit points are at or below its threshold.
TEST(AimingGroundTurret, SpawnListByHitPoints) {
    start({.hp = 400});
    enemy_pass(SLOT);
    EXPECT_TRUE(enemy_cells(w_attached_fx, 40).empty());
    vxm_rig_w16(part() + 24, 380);
    enemy_pass(SLOT);
    EXPECT_EQ(enemy_cells(w_attached_fx, 40).size(), 1u);
    enemy_pass(SLOT);
    EXPECT_EQ(enemy_cells(w_attached_fx, 40).size(), 1u);
    vxm_rig_w16(part() + 24, 100);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_cells(w_attached_fx, 40).size(), 2u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), SPAWNS + 16);
    EXPECT_EQ(enemy_returns(p, LIST_STEP), std::vector<uint32_t>{0x023A62});
    enemy_pass(SLOT);
    EXPECT_EQ(enemy_cells(w_attached_fx, 40).size(), 2u);
}

// Stage 4 draws both parts through staging list A.
TEST(AimingGroundTurret, Stage4DrawsThroughStagingA) {
    start({.stage = 4});
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(p.sprites.empty());
    ASSERT_EQ(p.staging_a.size(), 2u);
    EXPECT_EQ(p.staging_a[0].w[2], frame_code(0));
    EXPECT_EQ(p.staging_a[1].w[2], 0x82DDu);
}

// The destroying frame (only on a frame with marks): the chain award 0x37, three remains
// (type 0, 0x80 on stage 4) with part 0 at x - 0x100 and y - 0x400, y + 0x400, y; five +
// five fragments; bytes +1 0xD5 and 0xF3; the object ends on the first frame both colour
// bytes are 0.
TEST(AimingGroundTurret, KillAndEnd) {
    for (uint16_t stage : {0, 4}) {
        SCOPED_TRACE(stage);
        start({.hp = 0, .stage = stage});
        enemy_pass(SLOT);
        vxm_rig_w16(part() + 24, 0xFFFF);   // negative without marks: alive
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
        enemy_watch(POOL, part() + 6, 2);
        enemy_hit(part(), 0x10, 1);
        EnemyPass k = enemy_pass(SLOT);
        ASSERT_EQ(k.stop, 0);
        EXPECT_LT(enemy_call_index(k, AWARD), enemy_call_index(k, CHAIN));
        EXPECT_EQ(enemy_calls(k, CHAIN)[0].d[0], 0x37u);
        const std::vector<VxmRigCall> pool = enemy_calls(k, POOL);
        ASSERT_EQ(pool.size(), 3u);
        for (const VxmRigCall& c : pool) EXPECT_EQ(c.d[0] & 0xFFFF, stage == 4 ? 0x80u : 0u);
        EXPECT_EQ(k.watched, (std::vector<uint16_t>{X - 0x100, Y - 0x400, X - 0x100, Y + 0x400, X - 0x100, Y}));
        EXPECT_EQ(vxm_rig_r16(part() + 6), X);
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 10u);
        EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD5u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 1), 0xF3u);
        EXPECT_EQ(enemy_calls(k, EXPLODE_BEGIN).size(), 2u);
        EXPECT_TRUE(enemy_calls(k, FIRE).empty());
        // Exploding: both parts step while a colour shows; then the object ends.
        vxm_rig_w8(part() + 2, 0);
        EnemyPass e = enemy_pass(SLOT);
        EXPECT_EQ(e.status, 0x8000u | SLOT);
        EXPECT_EQ(enemy_calls(e, EXPLODE_STEP).size(), 2u);
        vxm_rig_w8(part() + 2, 0);
        vxm_rig_w8(part(1) + 2, 0);
        EnemyPass f = enemy_pass(SLOT);
        EXPECT_EQ(f.status, 0u);
        EXPECT_TRUE(enemy_calls(f, EXPLODE_STEP).empty());
    }
}

// A body that starts outside the ground window runs until it has been inside once; then
// leaving the window ends it, unpaid.
TEST(AimingGroundTurret, WindowEndsOnlyAfterComingIn) {
    start({.x = 0x6400});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 50), 0u);
    vxm_rig_w16(part() + 6, X);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 50), 1u);
    vxm_rig_w16(part() + 6, 0x6400);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, AWARD).empty());
}

// The entry inside the spawn list, through the dispatcher: it stops as untraced code at
// 0x02391C.
TEST(AimingGroundTurret, DataEntryStopsAsUntraced) {
    enemy_begin();
    EXPECT_TRUE(enemy_translated(DATA_ENTRY));
    EXPECT_NE(vxm_rig_call(DATA_ENTRY), 0);
    EXPECT_EQ(vxm_untraced_target, 0x02391Cu);
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
}
