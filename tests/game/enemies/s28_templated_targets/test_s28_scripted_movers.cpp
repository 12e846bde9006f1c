// The scripted movers: the flicker mover's looks by kind and its two-frame flicker, its
// flash and kill; the mover with attachment's two headings, its attachment sprite, the
// break-off at the first kill and the explosion at the second.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FLICKER_INIT = 0x01E1E4, FLICKER_UPDATE = 0x01E244;
constexpr uint32_t ATTACHED_INIT = 0x01E2F0, ATTACHED_UPDATE = 0x01E358;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t WINDOW = 0x05A322, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t POOL_SPAWN = 0x04DCDA, EXPLODE_KEEP = 0x053C64, TASK_START = 0x0581A8;
constexpr uint32_t STAGING_A_OBJ = 0x05A8FA, STAGING_A_REGS = 0x05A91A;
constexpr int SLOT = 20;

// Flicker mover: colour 0x2A, code 0x1000, speed 5, hit points 0x100, flicker step 2,
// normal colour 0x2A and flash XOR 0x3B (+28..+31 = 0x00022A3B).
// Mover with attachment: colour 0x24, code 0x2000, hit points 0x100, flicker step 2.
void templates() {
    enemy_template(0x01E2D2, {{0xC0002A00, 0x1000, 0x0202, 0, 0xFC000400, 0xFC000400, 0x01000500, 0x00022A3B}}, {});
    enemy_template(0x01E490, {{0xC0002400, 0x2000, 0x0202, 0, 0xFC000400, 0xFC000400, 0x01000500, 0x00020000}}, {});
}

// A task of `kind` on path 1: its start (x, y0) and a script that stands for ever on the
// direction byte `stand` (0x40 or more), unless `script` is given.
EnemyPass start(uint32_t kind, bool attached, uint8_t stand, uint16_t x = 0x3000, uint16_t y0 = 0x3A00,
                std::vector<uint8_t> script = {}) {
    enemy_begin();
    templates();
    if (attached)
        enemy_kind(kind, 0, ATTACHED_INIT, ATTACHED_UPDATE);
    else
        enemy_kind(kind, 0, FLICKER_INIT, FLICKER_UPDATE);
    if (script.empty()) script = {stand, 0x00};
    enemy_stage_path(0, 1, (uint32_t)x << 16 | y0, script);
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

// Explosion kind 0: no sound, its script (behind the six stages' paths) showing the
// code 0x0A0A first.
void explosion_script() {
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0x8000);
    const uint16_t script[] = {0, 0x0A0A, 2, 0x0A0B};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
}
uint32_t task() { return enemy_record(SLOT); }

// What a final kill leaves, for either mover: the chain award with kill value 7 and the
// hit bits, the remains object of type 0x80 before the explosion that keeps the motion,
// +16 = 0 and +18 = 4 as it begins (watched), the part destroyed, and the newest remains
// cell at (x, y). `chain_ret` and `spawn_ret` are the return addresses of the two calls.
void expect_final_kill(const EnemyPass& p, uint32_t a, uint32_t bits, uint32_t chain_ret, uint32_t spawn_ret,
                       uint16_t x, uint16_t y) {
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN), spawn = enemy_calls(p, POOL_SPAWN);
    const std::vector<VxmRigCall> keep = enemy_calls(p, EXPLODE_KEEP);
    ASSERT_EQ(chain.size(), 1u);
    ASSERT_EQ(spawn.size(), 1u);
    ASSERT_EQ(keep.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 7u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, bits);
    EXPECT_EQ(spawn[0].d[0] & 0xFFFF, 0x80u);
    EXPECT_LT(chain[0].cycles_in, spawn[0].cycles_in);
    EXPECT_LT(spawn[0].cycles_in, keep[0].cycles_in);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{chain_ret});
    EXPECT_EQ(enemy_returns(p, POOL_SPAWN), std::vector<uint32_t>{spawn_ret});
    EXPECT_EQ(p.watched, (std::vector<uint16_t>{0, 4}));
    EXPECT_NE(vxm_rig_r8(a + 1) & 0x80, 0u);
    const std::vector<EnemyCell> cells = enemy_cells(w_remains_pool, 36);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back().x, x);
    EXPECT_EQ(cells.back().y, y);
}

}  // namespace

// Kinds 168 and 169 get their code, speed and colours before the script's first step
// (which here sets no speed); a direction with bit 5 clear takes the code 8 further on.
// The init draws nothing.
TEST(FlickerMover, InitLooksByKindAndHeading) {
    struct Case {
        uint32_t kind;
        uint8_t dir;
        uint16_t code;
        uint8_t speed;
        uint16_t colours;
    } const cases[] = {
        {168, 0x60, 0xA517, 28, 0x2537}, {168, 0x50, 0xA51F, 28, 0x2537}, {169, 0x60, 0xA527, 20, 0x0311},
        {169, 0x40, 0xA52F, 20, 0x0311}, {0x44, 0x60, 0x1000, 5, 0x2A3B},  {0x44, 0x5F, 0x1008, 5, 0x2A3B},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(c.kind, false, c.dir);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code) << c.kind << " " << (int)c.dir;
        EXPECT_EQ(vxm_rig_r8(part() + 26), c.speed) << c.kind;
        EXPECT_EQ(vxm_rig_r16(part() + 30), c.colours) << c.kind;
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01E1EE});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01E1F8});
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01E234});
    }
}

// The script's speed entry runs after the kind's speed and replaces it.
TEST(FlickerMover, ScriptSpeedAfterKindSpeed) {
    start(168, false, 0, 0x3000, 0x3A00, {0xC0, 9, 0x60, 0x00});
    EXPECT_EQ(vxm_rig_r8(part() + 26), 9u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0xA517u);
}

// Code k with flicker step 2: k + 2 from the first odd frame, k again from the next odd
// frame; even frames change nothing. Each frame's entry in staging list A shows it.
TEST(FlickerMover, FlickerOnOddFrames) {
    start(0x44, false, 0x60);
    const uint16_t expected[] = {0x1002, 0x1002, 0x1000, 0x1000, 0x1002, 0x1002};
    for (int n = 0; n < 6; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_a.size(), 1u) << n;
        EXPECT_EQ(p.staging_a[0].w[2], expected[n]) << "update " << n + 1;
        EXPECT_EQ(p.staging_a[0].w[1], 0x2A00u);   // the normal colour, attribute low byte kept
    }
}

// Colour +30 without hits; on a hit frame the old colour XOR +31, the hit bits taken and
// the hit award called with them.
TEST(FlickerMover, FlashOnHits) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x2A, 0x10, 0x11}, {0x11, 0x08, 0x2A}, {0x11, 0x00, 0x2A}, {0x00, 0x04, 0x3B}};
    for (const Case& c : cases) {
        start(0x44, false, 0x60);
        const uint32_t a = part();
        vxm_rig_w8(a + 2, c.old_colour);
        enemy_hit(a, c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        ASSERT_EQ(p.staging_a.size(), 1u);
        EXPECT_EQ(p.staging_a[0].w[1] >> 8, c.colour);
    }
}

// The window with the seen flag: outside before it was ever inside lives on (and is
// drawn); inside sets the flag; outside after that ends the task without drawing.
TEST(FlickerMover, WindowWithSeenFlag) {
    start(0x44, false, 0x60, 0x9000);   // x 576 pixels: outside
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(p.staging_a.size(), 1u);
    vxm_rig_w16(part() + 6, 0x3000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    EXPECT_EQ(p.staging_a.size(), 1u);
    vxm_rig_w16(part() + 6, 0x9000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.staging_a.empty());
}

// The kill: the hit award, the chain award with kill value 7 and the same bits, one
// remains object of type 0x80 at the part's place, +16 = 0 and +18 = 4, then the
// explosion that keeps speed and direction; the flicker and the staging entry do not run.
TEST(FlickerMover, KillExplodesKeepingMotion) {
    start(0x44, false, 0x60, 0x3000, 0x3A00);
    explosion_script();
    const uint32_t a = part();
    vxm_rig_w32(a + 16, 0x12345678);
    vxm_rig_w16(a + 24, 0);
    enemy_hit(a, 0x10, 1);
    enemy_watch(EXPLODE_KEEP, a + 16, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> award = enemy_calls(p, KILL_AWARD), chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(award.size(), 1u);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(award[0].d[1] & 0xFF, 0x10u);
    EXPECT_LT(award[0].cycles_in, chain[0].cycles_in);
    expect_final_kill(p, a, 0x10, 0x01E29E, 0x01E2A8, 0x3000, 0x3000);
    EXPECT_TRUE(enemy_calls(p, STAGING_A_OBJ).empty());
    EXPECT_EQ(enemy_cells(w_remains_pool, 36).size(), 1u);
}

// The mover with attachment's init for both heading halves: codes, offset, flicker step
// and, for bit 5 clear, the other hit box.
TEST(AttachedMover, InitByHeading) {
    struct Case {
        uint8_t dir;
        uint16_t code, att_code;
        uint32_t offset;
        uint16_t box[4];
    } const cases[] = {
        {0x60, 0x2000, 0xA53F, 0xFE4101C0, {0xFC00, 0x0400, 0xFC00, 0x0400}},
        {0x5F, 0x2010, 0xA54F, 0xFAC0F6C0, {0x0380, 0x0200, 0x0280, 0x0800}},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(0x45, true, c.dir);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code);
        EXPECT_EQ(vxm_rig_r16(task() + 24), c.att_code);
        EXPECT_EQ(vxm_rig_r32(task() + 26), c.offset);
        EXPECT_EQ(vxm_rig_r16(task() + 30), 4u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r16(part() + 16 + 2 * i), c.box[i]) << i;
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01E2FA});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01E318});
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01E31E});
    }
}

// The attachment: a second staging-A entry with the part's attribute, the attachment's
// code, x and y plus the offset words as 16-bit sums (0x0300 + 0xFE41 wraps to 0x0141
// and carries nothing into y), size 0x0202, offsets 0. Its code flickers on even frames
// (+4, then back), the part's on odd ones.
TEST(AttachedMover, AttachmentSprite) {
    start(0x45, true, 0x60, 0x0300, 0x3A00);   // y 0x3000
    struct Frame {
        uint16_t part_code, att_code;
    } const frames[] = {{0x2002, 0xA53F}, {0x2002, 0xA543}, {0x2000, 0xA543}, {0x2000, 0xA53F}};
    for (const Frame& f : frames) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_a.size(), 2u);
        EXPECT_EQ(p.staging_a[0].w[2], f.part_code);
        const EnemySprite& s = p.staging_a[1];
        EXPECT_EQ(s.w[0], 0x8000u);
        EXPECT_EQ(s.w[1], 0x2400u);
        EXPECT_EQ(s.w[2], f.att_code);
        EXPECT_EQ(s.w[3], 0x0141u);
        EXPECT_EQ(s.w[4], 0x31C0u);
        EXPECT_EQ(s.w[5], 0x0202u);
        EXPECT_EQ(s.w[6], 0u);
        EXPECT_EQ(s.w[7], 0u);
        EXPECT_EQ(enemy_returns(p, STAGING_A_OBJ), std::vector<uint32_t>{0x01E45C});
    }
}

// The first lethal hit breaks the attachment off. The point is the position + the
// offset long + 0x03FF0400 in two 32-bit additions: (0x5000, 0x1000) + (0xFAC0, 0xF6C0)
// carries from y into x (0x4AC1, 0x06C0), then (0x4EC0, 0x0AC0); (0x5000, 0xFB00) +
// (0xFE41, 0x01C0) gives (0x4E41, 0xFCC0), whose second sum carries: (0x5241, 0x00C0).
TEST(AttachedMover, BreakOff) {
    struct Case {
        uint8_t dir;
        uint16_t y;
        uint32_t point;
    } const cases[] = {{0x5F, 0x1000, 0x4EC00AC0}, {0x60, 0xFB00, 0x524100C0}};
    for (const Case& c : cases) {
        start(0x45, true, c.dir, 0x5000, (uint16_t)(c.y + 0x0A00));
        const uint32_t a = part();
        ASSERT_EQ(vxm_rig_r16(a + 8), c.y);
        vxm_rig_w16(a + 26, 0x1C2D);
        vxm_rig_w16(a + 24, 0);
        enemy_hit(a, 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);   // update 1: odd
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 31), 1u);
        EXPECT_EQ(vxm_rig_r16(a + 24), 0x100u);
        EXPECT_NE(vxm_rig_r8(a) & 0x20, 0u);
        EXPECT_EQ(vxm_rig_r8(a + 1) & 0x80, 0u);   // not destroyed
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 7u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        const std::vector<VxmRigCall> spawn = enemy_calls(p, POOL_SPAWN);
        ASSERT_EQ(spawn.size(), 1u);
        EXPECT_EQ(spawn[0].d[0] & 0xFFFF, 0x80u);
        const std::vector<EnemyCell> cells = enemy_cells(w_remains_pool, 36);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ((uint32_t)cells[0].x << 16 | cells[0].y, c.point);
        const std::vector<VxmRigCall> starts = enemy_calls(p, TASK_START);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].d[0], 7u);
        EXPECT_EQ(starts[0].d[3], 0x05010000u);
        // D1 is not set for the start: it holds what the pool search left in it (35 when
        // the first cell was free), and the new task's +4 gets that.
        EXPECT_EQ(starts[0].d[1], 35u);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0].kind, 5u);
        EXPECT_EQ(tasks[0].obj_flags, 1u);
        EXPECT_EQ(tasks[0].path, 0u);
        EXPECT_EQ(tasks[0].d1, 35u);
        const std::vector<uint8_t>& b = tasks[0].block;
        EXPECT_EQ((uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], c.point);
        EXPECT_EQ(b[4] << 8 | b[5], 4);
        for (int i = 6; i < 10; ++i) EXPECT_EQ(b[i], 0u) << i;
        EXPECT_EQ(b[10] << 8 | b[11], 0x1C00 | c.dir);   // speed 0x1C, the script's direction
        EXPECT_EQ(b[12], 32u);
        EXPECT_EQ(b[13], 0u);
        EXPECT_EQ(b[14], 0u);
        EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x01E42E});
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01E3DC});
        EXPECT_EQ(enemy_returns(p, POOL_SPAWN), std::vector<uint32_t>{0x01E404});
        // The kept position; the frame flickers the part and draws it without attachment.
        EXPECT_EQ(vxm_rig_r16(a + 6), 0x5000u);
        EXPECT_EQ(vxm_rig_r16(a + 8), c.y);
        ASSERT_EQ(p.staging_a.size(), 1u);
        EXPECT_EQ(p.staging_a[0].w[2], c.dir & 0x20 ? 0x2002u : 0x2012u);   // the part's code, flickered
        EXPECT_EQ(p.staging_a[0].w[4], c.y);
        EXPECT_TRUE(enemy_calls(p, STAGING_A_REGS).empty());
        EXPECT_TRUE(enemy_calls(p, EXPLODE_KEEP).empty());
    }
}

// With task group 7 full, the break-off still completes: phase, hit points, remains
// object and position.
TEST(AttachedMover, BreakOffWithGroupFull) {
    start(0x45, true, 0x60, 0x5000, 0x3A00);
    for (int s = 7; s <= 54; ++s)
        if (s != SLOT) vxm_rig_w16(enemy_record(s), 0x8000 | s);
    const uint32_t a = part();
    vxm_rig_w16(a + 24, 0);
    enemy_hit(a, 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(a + 31), 1u);
    EXPECT_EQ(vxm_rig_r16(a + 24), 0x100u);
    EXPECT_EQ(vxm_rig_r32(a + 6), 0x50003000u);
    EXPECT_EQ(enemy_cells(w_remains_pool, 36).size(), 1u);
    EXPECT_EQ(p.staging_a.size(), 1u);
}

// The second lethal hit: the chain award with kill value 7, the remains object at the
// part's place, +16 = 0, +18 = 4 and the explosion that keeps its motion.
TEST(AttachedMover, SecondKillExplodes) {
    start(0x45, true, 0x60, 0x5000, 0x3A00);
    explosion_script();
    const uint32_t a = part();
    vxm_rig_w16(a + 24, 0);
    enemy_hit(a, 0x10, 1);
    enemy_pass(SLOT);
    vxm_rig_w16(a + 24, 0xFFFF);
    enemy_hit(a, 0x10, 0);
    enemy_watch(EXPLODE_KEEP, a + 16, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    expect_final_kill(p, a, 0x10, 0x01E3B6, 0x01E3C0, 0x5000, 0x3000);
    EXPECT_TRUE(enemy_calls(p, TASK_START).empty());
    EXPECT_EQ(enemy_cells(w_remains_pool, 36).size(), 2u);
}

// Colour 0x24 without hits, XOR 0x36 on a hit frame.
TEST(AttachedMover, FlashOnHits) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x24, 0x10, 0x12}, {0x12, 0x08, 0x24}, {0x12, 0x00, 0x24}};
    for (const Case& c : cases) {
        start(0x45, true, 0x60);
        vxm_rig_w8(part() + 2, c.old_colour);
        enemy_hit(part(), c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        ASSERT_EQ(p.staging_a.size(), 2u);
        EXPECT_EQ(p.staging_a[1].w[1] >> 8, c.colour);
    }
}

// One cycle total per routine, the routines they call apart.
// Flicker init, another kind, bit 5 clear: LEA 8, JSR 20, CLR.W 16, JSR 20, CMPI.B 16,
// BNE 10, CMPI.B 16, BNE 10, JSR 20, BTST 16, BNE 8, ADDQ.W 16, RTS 16: 192. Kind 168,
// bit 5 set: LEA 8, JSR 20, CLR 16, JSR 20, CMPI 16, BNE 8, MOVE.W 16, MOVE.B 16,
// MOVE.W 16, BRA 10, JSR 20, BTST 16, BNE 10, RTS 16: 208.
// Attached init, bit 5 clear: LEA 8, JSR 20, MOVE.W 16, CLR.W 16, MOVE.W 16, MOVE.L 24,
// JSR 20, JSR 20, BTST 16, BNE 8, ADDI.W 20, ADDI.W 20, MOVE.L 24, 4 x MOVE.W 16, RTS 16:
// 308.
TEST(ScriptedMovers, InitCycles) {
    struct Case {
        bool attached;
        uint32_t kind;
        uint8_t dir;
        uint64_t cycles;
    } const cases[] = {{false, 0x44, 0x50, 192}, {false, 168, 0x60, 208}, {true, 0x45, 0x50, 308}};
    for (const Case& c : cases) {
        start(c.kind, c.attached, c.dir);
        CPU.a[5] = task();
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.attached ? ATTACHED_INIT : FLICKER_INIT), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PATH_START) -
                      vxm_rig_entry_cycles(SCRIPT_RUN),
                  c.cycles)
            << c.kind;
    }
}

// A live, unhit frame inside the window whose seen flag is still 0.
// Flicker, odd frame: MOVE.B 12, BPL 10, JSR 20, JSR 20, BCC 10, MOVE.W 16, MOVEQ 4,
// AND.B 8, BNE 8, MOVE.B 20, BRA 10, BTST 20, BEQ 8, MOVE.W 12, ADD.W 16, NEG.W 16,
// JMP 12: 222. Attached, even frame: the same opening to the colour (MOVE.B # 16) 124,
// BRA 10, BTST 20, BEQ 10, MOVE.W 12, ADD.W 16, NEG.W 16, JSR 20, TST.B 12, BNE 8,
// 2 x MOVE.W 12, 2 x (MOVE.W 12, ADD.W 12), MOVE.W # 8, JMP 12: 340.
TEST(ScriptedMovers, LiveFrameCycles) {
    struct Case {
        bool attached;
        uint16_t frame;
        uint64_t cycles;
    } const cases[] = {{false, 1, 222}, {true, 2, 340}};
    for (const Case& c : cases) {
        start(0x44, c.attached, 0x60);
        vxm_rig_w16(w_frame_count, c.frame);
        CPU.a[5] = task();
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.attached ? ATTACHED_UPDATE : FLICKER_UPDATE), 0);
        uint64_t callees = vxm_rig_entry_cycles(SCRIPT_RUN) + vxm_rig_entry_cycles(WINDOW) +
                           vxm_rig_entry_cycles(STAGING_A_OBJ) + vxm_rig_entry_cycles(STAGING_A_REGS);
        EXPECT_EQ(CPU.cycles - before - callees, c.cycles) << c.attached;
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        EXPECT_EQ(vxm_rig_returns_of(SCRIPT_RUN), std::vector<uint32_t>{c.attached ? 0x01E36Au : 0x01E256u});
        EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{c.attached ? 0x01E370u : 0x01E25Cu});
    }
}

TEST(ScriptedMovers, EntriesDispatch) {
    for (uint32_t e : {FLICKER_INIT, FLICKER_UPDATE, ATTACHED_INIT, ATTACHED_UPDATE})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
