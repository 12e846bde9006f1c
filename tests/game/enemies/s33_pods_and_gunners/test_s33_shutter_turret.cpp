// The shutter turret: its init by kind and the guard for too few cells, the trigger by
// the players' y, the plates' opening, hold, volley and closing, the frozen frames, the
// hits before and after the first opening, the kill and the release from the ground
// window.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02874A, UPDATE = 0x028898, CORE_TPL = 0x028B7E, PLATE_TPL = 0x028B9A;
constexpr uint32_t CODE_END = 0x028B7E;
constexpr uint32_t PART_SETUP_N = 0x059F2E, PATH_START = 0x059D3E, GROUND_WINDOW = 0x05A322;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, POOL_6836 = 0x04DCDA;
constexpr uint32_t BEGIN_KEEP = 0x053C64, STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t SPRITE_ADD = 0x05A7B0, BULLET_FIRE = 0x050DDC, DIR_64 = 0x059A58;
constexpr uint32_t TAB64B = 0x057FB6;
constexpr int SLOT = 14;

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// Core: status 0xC0, mode 0xF0, colour 0x21, code 0x1111, 32 x 32, 0x40 hit points,
// timer bytes 0x10 and 0x20. Plate (both plates): colour 0x27, code 0x2222, 0x7FFF hit
// points. The path stands at (x, 0x2A00) for ever, y 0x2000 after the path start.
EnemyPass start(uint32_t kind = 0x2F, uint16_t x = 0x3000, uint16_t level = 0) {
    static_assert(PLATE_TPL == CORE_TPL + 28, "the plate's entry follows the core's long one");
    enemy_begin();
    enemy_kind(kind, 2, INIT, UPDATE);
    enemy_template(CORE_TPL, {{0xC0F02100, 0x1111, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800, 0x00400000, 0x10200000},
                              {0xC0002700, 0x2222, 0x0202, 0xF800F800, 0xF8000800, 0xF8000800, 0x7FFF0000, 0}},
                   {});
    enemy_difficulty(level, 0, 0);
    enemy_stage_path(0, 3, (uint32_t)x << 16 | 0x2A00, {0x40, 0x00});
    enemy_task({SLOT, kind, 0x00, 3});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update() { return enemy_pass(SLOT); }

uint16_t shutter() { return (uint16_t)vxm_rig_r16(task() + 24); }
uint8_t phase() { return (uint8_t)vxm_rig_r8(task() + 57); }

}  // namespace

// The kind chooses the plates' codes; kinds 0x2F-0x32 keep the template's core code and
// hit points and score 0x20 with 0x1A0 kept for restoring; the others take code 0x644A,
// 0x160 hit points and score 0x10.
TEST(ShutterTurret, InitByKind) {
    struct Case {
        uint32_t kind;
        uint16_t plate1, plate2;
        bool plain;
    } const cases[] = {
        {0x2F, 0x643E, 0x643A, true},  {0x30, 0x6446, 0x643A, true},  {0x31, 0x643E, 0x6442, true},
        {0x32, 0x6446, 0x6442, true},  {0x34, 0x6452, 0x644E, false}, {0x35, 0x645A, 0x644E, false},
        {0x36, 0x6452, 0x6456, false}, {0x33, 0x645A, 0x6456, false}, {0x37, 0x645A, 0x6456, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyPass p = start(c.kind, 0x3000, 3);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), c.plate1);
        EXPECT_EQ(vxm_rig_r16(part(2) + 4), c.plate2);
        EXPECT_EQ(vxm_rig_r16(part(0) + 4), c.plain ? 0x1111u : 0x644Au);
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.plain ? 0x0040u : 0x0160u);
        EXPECT_EQ(vxm_rig_r32(task() + 32), c.plain ? 0x20u : 0x10u);
        EXPECT_EQ(vxm_rig_r16(task() + 36), c.plain ? 0x1A0u : 0x160u);
        // Common to all: the core's mode 0xF0 & 0x4F + 3, the plates' directions, the
        // hold, the timers less the level, the words cleared, 0xFC at +26.
        EXPECT_EQ(vxm_rig_r8(part(0) + 1), 0x43u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 16u);
        EXPECT_EQ(vxm_rig_r8(part(2) + 27), 48u);
        EXPECT_EQ(vxm_rig_r8(task() + 30), 16u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0x0Du);
        EXPECT_EQ(vxm_rig_r8(part(0) + 29), 0x1Du);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 26), 0xFCu);
        EXPECT_EQ(vxm_rig_r16(task() + 56), 0u);
        // Both plates from the same entry, shut around the core.
        EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r16(part(2) + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x27u);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x30002000u);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x30002200u);
        EXPECT_EQ(vxm_rig_r32(part(2) + 6), 0x30001E00u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP_N), (std::vector<uint32_t>{0x028756, 0x028766}));
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x028870});
    }
}

// Kind 0x2F: LEA d(PC) 8, MOVEQ 4, JSR 20, LEA 8, LEA d(PC) 8, MOVEQ 4, JSR 20, LEA 8,
// MOVEQ 4, MOVE.L D0,d 16, MOVE.W #,d 16, MOVE.B d,D0 12, CMPI.B 8, BNE.S not taken 8,
// two MOVE.W #,d 32, BRA.W 10, ANDI.B #,d 20, ADDQ.B 16, three MOVE.B #,d 48, MOVE.W
// (xxx).L 16, two SUB.B Dn,d 32, two CLR.W 32, MOVE.B #,d 16, CLR.W 16, JSR 20, three
// MOVE.W d,Dn/Dn,d 36, MOVE.W Dn,Dn 4, ADDI.W 8, two MOVE.W Dn,d 24, MOVE.W Dn,Dn 4,
// SUBI.W 8, MOVE.W Dn,d 12, RTS 16.
TEST(ShutterTurret, InitCycles) {
    EnemyPass p = start(0x2F);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, UPDATE), 514u);
}

// A present player within 0x400 of the core's y (0x2000) opens it, player 1 tested
// first; an absent record (y 0x1E00) counts for nothing.
TEST(ShutterTurret, TriggerByThePlayersY) {
    struct Case {
        int present;   // bit 0 player 1, bit 1 player 2
        uint16_t y1, y2;
        bool opens;
    } const cases[] = {
        {1, 0x2400, 0, true},      {1, 0x2401, 0, false},    {1, 0x1C00, 0, true},   {1, 0x1BFF, 0, false},
        {2, 0, 0x2400, true},      {2, 0, 0x1BFF, false},    {3, 0x3000, 0x2100, true},
        {3, 0x1000, 0x3000, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.present << " " << c.y1 << " " << c.y2);
        start();
        if (c.present & 1) enemy_player(0, 0x2000, c.y1);
        if (c.present & 2) enemy_player(1, 0x2000, c.y2);
        EnemyPass p = update();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 56), c.opens ? 0xC0u : 0x00u);
        EXPECT_EQ(phase(), c.opens ? 0x01u : 0x00u);
        EXPECT_EQ(shutter(), c.opens ? 0x20u : 0u);   // the first step in the same frame
    }
}

// Opening 0x20 a frame to 0x200 (the plates following a frame later), then 16 frames
// held, then a shot every 8th frame, three of them (counted, not fired, while the
// nearest player is nearer than the stage's range), then closing 0x20 a frame; shut, it
// is ready to open again.
TEST(ShutterTurret, OpenHoldFireClose) {
    struct Case {
        uint16_t player_x;
        bool fires;
    } const cases[] = {{0x5000, true}, {0x3800, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_x);
        start();
        enemy_player(0, c.player_x, 0x2000);
        vxm_test_rom_poke16(STAGE_RANGE_TABLE, 0x1000);   // stage 0's range
        for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(TAB64B + i, 3);
        std::vector<int> shots;
        std::vector<uint16_t> opening;
        for (int n = 1; n <= 75; ++n) {
            EnemyPass p = update();
            ASSERT_EQ(p.stop, 0);
            if (n <= 17) opening.push_back(shutter());
            if (n == 5) {
                EXPECT_EQ(vxm_rig_r16(part(1) + 8), 0x2000u + 0x200 + 0x80);
                EXPECT_EQ(vxm_rig_r16(part(2) + 8), 0x2000u - 0x200 - 0x80);
            }
            if (n == 41) {
                EXPECT_EQ(enemy_calls(p, DIR_64).size(), 1u);   // the aim, once a volley
            }
            if (n == 49) {
                EXPECT_EQ(enemy_calls(p, DIR_64).size(), 0u);
            }
            if (!enemy_calls(p, BULLET_FIRE).empty()) {
                shots.push_back(n);
                const VxmRigCall f = enemy_calls(p, BULLET_FIRE)[0];
                EXPECT_EQ(f.d[0], 3u);
                EXPECT_EQ(f.d[1], (uint32_t)((enemy_dir_to_player_64(SLOT) + 2) & 0x3F));
                EXPECT_EQ(f.d[2], 0x31802000u);
                EXPECT_EQ(f.d[3], 0u);
                EXPECT_EQ(enemy_returns(p, BULLET_FIRE), std::vector<uint32_t>{0x028B2C});
            }
            if (n == 57) {
                EXPECT_EQ(phase(), 0x08u);
            }
            if (n == 73) {
                EXPECT_EQ(shutter(), 0u);
            }
            if (n == 74) {
                EXPECT_EQ(phase(), 0u);
                EXPECT_EQ(vxm_rig_r8(task() + 56), 0x41u);   // still vulnerable, the aim taken
            }
        }
        std::vector<uint16_t> want;
        for (uint16_t s = 0x20; s <= 0x200; s += 0x20) want.push_back(s);
        want.push_back(0x200);   // frame 17 switches to the hold
        EXPECT_EQ(opening, want);
        EXPECT_EQ(shots, c.fires ? (std::vector<int>{41, 49, 57}) : (std::vector<int>{}));
        EXPECT_EQ(phase(), 0x01u);   // frame 75: open again for the player still level
    }
}

// With nobody to aim at when the volley's first shot comes, the aim is what D1 holds:
// that frame's hit mask (a hit of weight 0 on a plate by player 2's shot, 0x08); the
// shot itself still goes out (no player is near), at the mask + 3 - 1.
TEST(ShutterTurret, WithNoPlayerTheAimIsTheHitMask) {
    start();
    enemy_player(0, 0x5000, 0x2000);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(TAB64B + i, 3);
    for (int n = 1; n <= 40; ++n) ASSERT_EQ(update().stop, 0);
    enemy_player_absent(0);
    enemy_hit(part(1), 0x08, 0);
    EnemyPass p = update();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, DIR_64).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 27), 0x08u);
    const std::vector<VxmRigCall> fired = enemy_calls(p, BULLET_FIRE);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].d[1], 0x0Au);
}

// While the bullets are held the opening stalls; frozen objects run the trigger but
// neither open nor fire, and are still drawn.
TEST(ShutterTurret, StallsAndFrozenFrames) {
    start();
    enemy_player(0, 0x3800, 0x2000);
    update();
    update();
    ASSERT_EQ(shutter(), 0x40u);
    vxm_rig_w16(w_bullet_hold, 1);
    for (int n = 0; n < 5; ++n) update();
    EXPECT_EQ(shutter(), 0x40u);
    vxm_rig_w16(w_bullet_hold, 0);
    update();
    EXPECT_EQ(shutter(), 0x60u);

    start();
    enemy_player(0, 0x3800, 0x2000);
    enemy_motion_freeze(1);
    EnemyPass p = update();
    EXPECT_EQ(vxm_rig_r8(task() + 56), 0xC0u);
    EXPECT_EQ(shutter(), 0u);
    const std::vector<uint32_t> drawn = enemy_returns(p, SPRITE_ADD);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], 0x028B6Au);
    EXPECT_EQ(drawn[1], 0x028B74u);
    enemy_motion_freeze(0);
    update();
    EXPECT_EQ(shutter(), 0x20u);
}

// Before the first opening a hit anywhere only clears the hit bits and the plates'
// damage and restores the core's hit points from +36.
TEST(ShutterTurret, HitsBeforeTheFirstOpeningRestore) {
    start(0x2F);
    enemy_hit(part(0), 0x10, 0x50);
    enemy_hit(part(1), 0x08, 0x30);
    EnemyPass p = update();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 0u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x1A0u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0x1A0u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7FFFu);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u) << n;
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x21u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x27u);
}

// Once opened, the plates' damage (0xFFFE less both plates' hit points) comes off the
// kept and the core's hit points; the core's own damage only off the core's. A hit
// frame flashes 0x21 ^ 0x33 and 0x27 ^ 0x35, the next is back to normal.
TEST(ShutterTurret, HitsAfterTheFirstOpeningWearTheCoreDown) {
    start(0x34);
    enemy_player(0, 0x3800, 0x2000);
    update();
    enemy_player_absent(0);
    enemy_hit(part(0), 0x10, 0x50);
    enemy_hit(part(1), 0x10, 0x30);
    enemy_hit(part(2), 0x10, 0x08);
    EnemyPass p = update();
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x028938});
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0x160u - 0x38);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x160u - 0x50 - 0x38);
    EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r16(part(2) + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x12u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
    update();
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x21u);
    EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x27u);
}

// The kill: the chain award with the kind's score, an effect at each part from the
// last plate to the core, then all three explode from their place (+16 0, +18 4); the
// next frame steps the three explosions and nothing else.
TEST(ShutterTurret, TheKill) {
    struct Case {
        uint32_t kind, score;
    } const cases[] = {{0x2F, 0x20}, {0x36, 0x10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        start(c.kind);
        enemy_player(0, 0x3800, 0x2000);
        update();
        enemy_hit(part(2), 0x10, vxm_rig_r16(part(0) + 24) + 1);
        EnemyPass p = update();
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], c.score);
        const std::vector<VxmRigCall> effects = enemy_calls(p, POOL_6836);
        ASSERT_EQ(effects.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(effects[i].a[6], part(2 - i)) << i;
            EXPECT_EQ(effects[i].d[0], 0u) << i;
        }
        const std::vector<VxmRigCall> explode = enemy_calls(p, BEGIN_KEEP);
        ASSERT_EQ(explode.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(explode[i].a[6], part(i)) << i;
            EXPECT_EQ(vxm_rig_r8(part(i) + 19), 4u) << i;
        }
        const std::vector<uint32_t> rets = enemy_returns(p, BEGIN_KEEP);
        EXPECT_EQ(rets[0], 0x028992u);
        EXPECT_EQ(rets[1], 0x0289A6u);
        EXPECT_EQ(enemy_calls(p, SPRITE_ADD).size(), 0u);
        p = update();
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> steps = enemy_calls(p, STEP);
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].a[6], part(2));
        EXPECT_EQ(steps[2].a[6], part(0));
        EXPECT_EQ(enemy_calls(p, GROUND_WINDOW).size(), 0u);
    }
}

// It leaves through the ground window only after having been inside it.
TEST(ShutterTurret, ReleasedOnlyAfterHavingBeenInside) {
    start(0x2F, 0x6000);
    EnemyPass p = update();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(enemy_returns(p, GROUND_WINDOW), std::vector<uint32_t>{0x0288D4});

    start(0x2F, 0x3000);
    update();
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part(0) + 6, 0x6000);
    p = update();
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(enemy_calls(p, SPRITE_ADD).size(), 0u);
}

// A quiet frame before any opening (inside the window, no hit, both players absent):
// LEA 8, three MOVE.B d,D4 36 with BPL.S 30 and two LEA 16, JSR 20 twice, BCS.S not
// taken 8, MOVE.W #,d 16, BRA.S 10, MOVE.B (A6) 8, two OR.B d 24, ANDI.B 8, BEQ.W 10,
// three MOVE.B #,d 48, the layout 116 (seven MOVE.W with d 84, four Dn,Dn
// 16, ADDI.W and SUBI.W 16), BTST 16, BNE.S not taken 8, LEA (xxx).L 12,
// TST.W (A0) 8, BPL.S 10, LEA 12, TST.W 8, BPL.S 10, TST.W (xxx).L 16, BNE.W not taken
// 12, four BTST 64 with BEQ.S 40, JSR 20, LEA 8, JSR 20, LEA 8, JMP 12 (less the last
// part's drawing that it continues in).
TEST(ShutterTurret, QuietFrameCycles) {
    start();
    EnemyPass p = update();
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> drawn = enemy_calls(p, SPRITE_ADD);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, UPDATE, CODE_END) - (drawn[2].cycles_out - drawn[2].cycles_in), 662u);
}
