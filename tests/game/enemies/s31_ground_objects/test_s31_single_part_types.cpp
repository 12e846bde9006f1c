// The three one-part types of the eighth group: the fixed object (its one spot, the view
// compensation of the object task, an update that touches nothing), the drifting
// animation (its start from the block, its even-frame code steps and the end on the last
// code) and the accelerating object (speed steps, flash, window end, kill with its one
// drop and the explosion that ends it).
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

constexpr uint32_t FIXED_INIT = 0x025468, FIXED_UPDATE = 0x02549A;
constexpr uint32_t DRIFT_INIT = 0x025CEE, DRIFT_UPDATE = 0x025D18;
constexpr uint32_t RACER_INIT = 0x026334, RACER_UPDATE = 0x026366;
constexpr uint32_t PART_SETUP = 0x059F28, PART_SETUP_N = 0x059F2E, OBJ_MOVE = 0x05968A;
constexpr uint32_t WINDOW = 0x05A322, WINDOW_WIDE = 0x05A342, TASK_END = 0x048B0C;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, RANDOM = 0x057C84;
constexpr uint32_t POOL_A9F6 = 0x04E566, BONUS = 0x04D12C;
constexpr uint32_t EXPLODE_BEGIN = 0x053BCC, EXPLODE_STEP = 0x053D28;
constexpr uint32_t STAGING_A = 0x05A8FA, STAGING_B = 0x05A9EE;
constexpr int SLOT = 11;

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

std::vector<uint8_t> block_of(uint32_t position, uint16_t motion) {
    std::vector<uint8_t> block(40, 0x5A);
    for (int i = 0; i < 4; ++i) block[i] = (uint8_t)(position >> (24 - 8 * i));
    block[4] = (uint8_t)(motion >> 8);
    block[5] = (uint8_t)motion;
    return block;
}

// ---- the fixed object ------------------------------------------------------------------

// A long entry: status 0xC1, attribute 0x3456, code 0x2345, size 0x0202, offsets, the
// three further longs and the last long, all distinct.
void fixed_template() {
    enemy_template(0x02547E, {{0xC1003456, 0x2345, 0x0202, 0xF800F800, 0x11112222, 0x33334444, 0x55556666, 0x77778888}},
                   {});
}

EnemyPass fixed_start(uint32_t obj_flags = 0, uint32_t path = 0, uint32_t d1 = 0, uint32_t d2 = 0) {
    enemy_begin();
    fixed_template();
    enemy_kind(0x3C, 0, FIXED_INIT, FIXED_UPDATE);
    enemy_task({SLOT, 0x3C, obj_flags, path, d1, d2});
    return enemy_pass(SLOT);
}

}  // namespace

// The spot is 0x38001E00 for every path index and starter argument; the template fills
// the rest of the part, its position untouched.
TEST(FixedObject, SpotWhateverThePathAndArguments) {
    struct Case {
        uint32_t path, d1, d2;
    } const cases[] = {{0, 0, 0}, {0x3FF, 0x12345678, 0x9ABCDEF0}, {7, 0xFFFFFFFF, 1}};
    for (const Case& c : cases) {
        EnemyPass p = fixed_start(0, c.path, c.d1, c.d2);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part() + 6), 0x38001E00u) << c.path;
        EXPECT_EQ(vxm_rig_r32(part() + 0), 0xC1003456u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x2345u);
        EXPECT_EQ(vxm_rig_r16(part() + 10), 0x0202u);
        EXPECT_EQ(vxm_rig_r32(part() + 12), 0xF800F800u);
        EXPECT_EQ(vxm_rig_r32(part() + 16), 0x11112222u);
        EXPECT_EQ(vxm_rig_r32(part() + 20), 0x33334444u);
        EXPECT_EQ(vxm_rig_r32(part() + 24), 0x55556666u);
        EXPECT_EQ(vxm_rig_r32(part() + 28), 0x77778888u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x025474});
        EXPECT_EQ(p.status, 0x8000u | SLOT);
    }
}

// Through the object task: a ground object starts at y 0x1E00 - w_view_y and then loses
// w_view_y_delta every frame; obj_flags bit 2 or 6 keeps it where it is; an object that
// is not on the ground keeps its y 0x1E00 at the start. x never changes. The task lives
// on (20 frames here).
TEST(FixedObject, ViewCompensationByTheObjectTask) {
    struct Case {
        uint32_t obj_flags;
        uint16_t start_y, per_frame;
    } const cases[] = {
        {0x01, 0x1E00 - 0x0300, 0x0040},
        {0x05, 0x1E00, 0},
        {0x41, 0x1E00, 0},
        {0x00, 0x1E00, 0x0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj_flags);
        enemy_begin();
        fixed_template();
        enemy_kind(0x3C, 0, FIXED_INIT, FIXED_UPDATE);
        enemy_view(0x0300, 0x0040);
        enemy_task({SLOT, 0x3C, c.obj_flags, 0});
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 8), c.start_y);
        for (int n = 1; n <= 20; ++n) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r16(part() + 6), 0x3800u);
            EXPECT_EQ(vxm_rig_r16(part() + 8), (uint16_t)(c.start_y - n * c.per_frame)) << n;
            EXPECT_TRUE(p.sprites.empty());
            EXPECT_TRUE(p.staging_a.empty());
            EXPECT_TRUE(p.staging_b.empty());
        }
    }
}

// The update is one RTS: every register comes back as it went in (A7 back where it was)
// and no byte of work RAM changes, frozen or not, hit or not; its 16 cycles.
TEST(FixedObject, UpdateTouchesNothing) {
    for (uint16_t freeze : {0, 1}) {
        SCOPED_TRACE(freeze);
        fixed_start(0x01);
        enemy_motion_freeze(freeze);
        enemy_hit(part(), 0x10, 0x7000);
        CPU.a[5] = task();
        CPU.a[6] = part();
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (i + 1);
        for (int i = 0; i < 5; ++i) CPU.a[i] = 0x00100000u + 0x100u * i;
        ASSERT_EQ(vxm_rig_call(FIXED_UPDATE), 0);   // the same push as the call below
        std::vector<uint8_t> ram(0x10000);
        for (uint32_t i = 0; i < 0x10000; ++i) ram[i] = (uint8_t)vxm_rig_r8(0x100000 + i);
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) {
            d[i] = CPU.d[i];
            a[i] = CPU.a[i];
        }
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(FIXED_UPDATE), 0);
        EXPECT_EQ(CPU.cycles - before, 16u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
            EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
        }
        uint32_t changed = 0;
        for (uint32_t i = 0; i < 0x10000; ++i) changed += ram[i] != (uint8_t)vxm_rig_r8(0x100000 + i);
        EXPECT_EQ(changed, 0u);
    }
}

// Init: LEA (xxx).L 12, JSR 20, MOVE.L #,d16 24, RTS 16: 72.
TEST(FixedObject, Cycles) {
    fixed_start();
    CPU.a[5] = task();
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(FIXED_INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP), 72u);
    EXPECT_EQ(vxm_rig_returns_of(PART_SETUP), std::vector<uint32_t>{0x025474});
    EXPECT_EQ(CPU.a[0], 0x02549Au);   // past the one long entry
    vxm_rig_trace_entries(false);
    EXPECT_TRUE(enemy_translated(FIXED_INIT));
    EXPECT_TRUE(enemy_translated(FIXED_UPDATE));
}

// ---- the drifting animation ------------------------------------------------------------

namespace {

// A short entry: status 0x00 (the setup sets bit 7), attribute 0x2D10, the first code,
// size 0x0303, offsets 0xFA00FA00, last long 0x0000ABCD.
EnemyPass drift_start(uint16_t code, uint32_t position = 0x30002000, uint16_t motion = 0x0210) {
    enemy_begin();
    enemy_template(0x025D08, {{0x00002D10, code, 0x0303, 0xFA00FA00, 0, 0, 0, 0x0000ABCD}}, {});
    enemy_kind(0xA0, 0, DRIFT_INIT, DRIFT_UPDATE);
    enemy_task({SLOT, 0xA0, 0x00, 0, 0, 0, block_of(position, motion)});
    return enemy_pass(SLOT);
}

}  // namespace

// The block's +0 long is the position, its +4 word the speed (high byte) and direction.
TEST(DriftingAnimation, StartFromTheBlock) {
    EnemyPass p = drift_start(0x8E00, 0x2A001400, 0x0721);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x2A001400u);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 0x07u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x21u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x8E00u);
    EXPECT_EQ(vxm_rig_r8(part() + 0), 0x80u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x025CFA});
    EXPECT_TRUE(p.staging_b.empty());
}

// Template code 0x8EB9: with the first update on an even frame the task ends on the
// third update, on an odd one on the fourth; the ending update draws nothing, the others
// each draw one entry of list B with the code they reached.
TEST(DriftingAnimation, EndsOnTheLastCodeByParity) {
    struct Case {
        uint16_t first_frame;
        std::vector<uint16_t> codes;   // drawn per update; the update after the last ends
    } const cases[] = {
        {2, {0x8EBA, 0x8EBA}},
        {1, {0x8EB9, 0x8EBA, 0x8EBA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_frame);
        drift_start(0x8EB9);
        vxm_rig_w16(w_frame_count, c.first_frame);
        for (uint16_t code : c.codes) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            ASSERT_EQ(p.staging_b.size(), 1u);
            EXPECT_EQ(p.staging_b[0].w[2], code);
        }
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(p.staging_b.empty());
        EXPECT_EQ(vxm_rig_r8(part()), 1u);   // released
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        EXPECT_TRUE(enemy_calls(p, STAGING_B).empty());
    }
}

// A code at or above the last wraps through 0xFFFF and 0 and ends only at 0x8EBB: from
// 0xFFFF the second even update reaches 0x0001 and the task still runs.
TEST(DriftingAnimation, CodeAboveTheLastWraps) {
    drift_start(0xFFFF);
    vxm_rig_w16(w_frame_count, 2);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x0000u);
    enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x0001u);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    drift_start(0x8EBB);
    vxm_rig_w16(w_frame_count, 2);
    p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x8EBCu);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
}

// The entry of list B: 0x8000, then the part's +2..+15 as they stand after the move
// (speed 2 direction 0: x + enemy_vx(2), y + enemy_vy(2)). Speed 0 animates in place;
// frozen, the part stays but the code still steps. The part never ends by its place:
// far outside any window it lives on.
TEST(DriftingAnimation, MoveDrawAndFreeze) {
    struct Case {
        uint16_t motion, freeze;
        uint32_t position;
        bool moves;
    } const cases[] = {
        {0x0200, 0, 0x30002000, true},
        {0x0010, 0, 0x30002000, false},
        {0x0200, 1, 0x30002000, false},
        {0x0200, 0, 0xF000F000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion * 0x100000u + c.position + c.freeze);
        drift_start(0x8E00, c.position, c.motion);
        enemy_motion_freeze(c.freeze);
        vxm_rig_w16(w_frame_count, 4);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint16_t x = (uint16_t)((c.position >> 16) + (c.moves ? enemy_vx(2) : 0));
        const uint16_t y = (uint16_t)(c.position + (c.moves ? enemy_vy(2) : 0));
        EXPECT_EQ(vxm_rig_r16(part() + 6), x);
        EXPECT_EQ(vxm_rig_r16(part() + 8), y);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x8E01u);
        ASSERT_EQ(p.staging_b.size(), 1u);
        const uint16_t want[8] = {0x8000, 0x2D10, 0x8E01, x, y, 0x0303, 0xFA00, 0xFA00};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], want[i]) << i;
        EXPECT_EQ(vxm_rig_r16(vxm_rig_r32(w_stage_ptr_b)), 0u);   // the end word
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(enemy_returns(p, OBJ_MOVE), std::vector<uint32_t>{0x025D1E});
    }
}

// Init: LEA (xxx).L 12, JSR 20, MOVE.L d16,d16 28, MOVE.W d16,d16 20, RTS 16: 96.
// Update, JSR 20 and BTST #,(xxx).L 20 first, then: even frame, code below the last:
// BNE 8, ADDQ 16, CMPI 16, BNE 10, JMP 12 (102); odd frame: BNE 10, JMP 12 (62); the
// ending frame: BNE 8, ADDQ 16, CMPI 16, BNE 8, JMP 12 (100).
TEST(DriftingAnimation, Cycles) {
    drift_start(0x8E00);
    CPU.a[5] = task();
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(DRIFT_INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP), 96u);
    vxm_rig_trace_entries(false);
    struct Case {
        uint16_t frame, code;
        uint64_t cycles;
        uint32_t tail;
    } const cases[] = {{4, 0x8E00, 102, STAGING_B}, {5, 0x8E00, 62, STAGING_B}, {6, 0x8EBA, 100, TASK_END}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        drift_start(c.code);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_own_cycles(p, DRIFT_UPDATE, DRIFT_UPDATE, DRIFT_UPDATE + 0x28, {c.tail}), c.cycles);
        EXPECT_EQ(enemy_calls(p, c.tail).size(), 1u);
    }
    EXPECT_TRUE(enemy_translated(DRIFT_INIT));
    EXPECT_TRUE(enemy_translated(DRIFT_UPDATE));
}

// ---- the accelerating object -----------------------------------------------------------

namespace {

constexpr uint32_t RACER_AT = 0x30002000;

// A long entry: status 0xC0, attribute 0x2C00, code 0x4444, hit points 1, the speed and
// direction given.
EnemyPass racer_start(uint8_t speed = 5, uint8_t dir = 0, uint32_t position = RACER_AT) {
    enemy_begin();
    enemy_template(0x02634A, {{0xC0002C00, 0x4444, 0x0101, 0xFC00FC00, 0xFC000400, 0xFC000400,
                               0x00010000u | (uint32_t)speed << 8 | dir, 0x12345678}},
                   {});
    enemy_kind(0xD0, 0, RACER_INIT, RACER_UPDATE);
    enemy_task({SLOT, 0xD0, 0x00, 0, 0, 0, block_of(position, 0xEEEE)});
    return enemy_pass(SLOT);
}

// The next random byte: the index word 0x0010 steps to 0x0011, whose table byte is set.
void next_random(uint8_t byte) {
    vxm_rig_w16(w_random_index, 0x0010);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x11, byte);
}

}  // namespace

// The start is the block's position with the template's speed and direction; no layer
// scroll is taken off x on the first frame.
TEST(AcceleratingObject, Start) {
    EnemyPass p = racer_start(9, 0x13);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part() + 6), RACER_AT);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 9u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x13u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 1u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x4444u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP_N), std::vector<uint32_t>{0x026342});
    // Standing (speed 0, first update on an odd frame): a layer scroll leaves x alone.
    racer_start(0, 0x13);
    vxm_rig_w16(w_scroll_frac + 4, 0x0400);
    p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part() + 6), RACER_AT);
}

// The speed after updates 1-6 (update n on frame n): one more after the move of every
// even frame; 0xFF wraps to 0 and the object stands until the next step. Each update
// moves by the speed it found.
TEST(AcceleratingObject, SpeedSteps) {
    struct Case {
        uint8_t start;
        uint8_t after[6];
    } const cases[] = {{5, {5, 6, 6, 7, 7, 8}}, {0xFE, {0xFE, 0xFF, 0xFF, 0x00, 0x00, 0x01}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        racer_start(c.start, 0);
        uint8_t speed = c.start;
        for (int n = 0; n < 6; ++n) {
            const uint16_t x = (uint16_t)vxm_rig_r16(part() + 6);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(part() + 26), c.after[n]) << "update " << n + 1;
            EXPECT_EQ(vxm_rig_r16(part() + 6), (uint16_t)(x + (speed ? enemy_vx(speed) : 0))) << "update " << n + 1;
            ASSERT_EQ(p.staging_a.size(), 1u);
            speed = c.after[n];
        }
    }
}

// Frozen: no move and no speed step, but hits flash and drawing goes on.
TEST(AcceleratingObject, FrozenStillFlashesAndDraws) {
    racer_start(5, 0);
    enemy_motion_freeze(1);
    for (int n = 0; n < 4; ++n) {
        enemy_hit(part(), 0x08, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part() + 6), RACER_AT);
        EXPECT_EQ(vxm_rig_r8(part() + 26), 5u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), n % 2 ? 0x2Cu : 0x12u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
        EXPECT_EQ(p.staging_a.size(), 1u);
    }
}

// The attribute byte per frame for a run of hit and quiet frames: XOR 0x3E on a hit
// frame (from whatever it was), 0x2C on a quiet one; the hit bits are taken; a hit that
// leaves 0 hit points does not kill.
TEST(AcceleratingObject, Flash) {
    struct Case {
        uint8_t before;
        std::vector<uint8_t> bits, colours;
    } const cases[] = {
        {0x2C, {0x10, 0x08, 0x00}, {0x12, 0x2C, 0x2C}},
        {0x2C, {0x04, 0x00, 0x04}, {0x12, 0x2C, 0x12}},
        {0x00, {0x00}, {0x2C}},
        {0x01, {0x1C}, {0x3F}},
    };
    for (const Case& c : cases) {
        racer_start(5, 0);
        vxm_rig_w8(part() + 2, c.before);
        for (size_t n = 0; n < c.bits.size(); ++n) {
            SCOPED_TRACE(n);
            if (c.bits[n]) enemy_hit(part(), c.bits[n], n == 0 ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(part() + 2), c.colours[n]);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
            EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
            EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits[n] ? 1u : 0u);
            EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
            ASSERT_EQ(p.staging_a.size(), 1u);
            EXPECT_EQ(p.staging_a[0].w[1] >> 8, c.colours[n]);
            if (c.bits[n]) {
                EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, c.bits[n]);
                EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x026390});
            }
        }
    }
}

// The window (the ground one, not the wide one): outside ends the task with no award
// and no explosion, also on a killing hit frame; x -0x0C00 is inside the wide window
// only. Inside it draws into list A with the part's fields.
TEST(AcceleratingObject, WindowEndsWithoutAward) {
    struct Case {
        uint32_t position;
        bool ends;
    } const cases[] = {{0xF4002000, true}, {0x60002000, true}, {0xF8002000, false}, {0x30005A00, true}, {0x300059C0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        racer_start(0, 0, c.position);
        enemy_hit(part(), 0x10, 5);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT);
        EXPECT_EQ(enemy_calls(p, WINDOW).size(), 1u);
        EXPECT_TRUE(enemy_calls(p, WINDOW_WIDE).empty());
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).empty(), c.ends);
        EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).empty(), c.ends);
        EXPECT_EQ(p.staging_a.size(), 0u);   // the killing hit explodes it when inside
        if (c.ends) {
            EXPECT_EQ(enemy_pending(0), 0u);
        }
        EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x026378});
    }
    racer_start(0, 0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.staging_a.size(), 1u);
    const uint16_t want[8] = {0x8000, 0x2C00, 0x4444, 0x3000, 0x2000, 0x0101, 0xFC00, 0xFC00};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_a[0].w[i], want[i]) << i;
    EXPECT_EQ(vxm_rig_r16(vxm_rig_r32(w_stage_ptr_a)), 0u);
}

// The kill: the hit award, the chain award 1 with the same bits, one random byte; bit 7
// set gives one cell of pool 0x10A9F6 of type 4 and no bonus, clear one bonus of kind 3
// and no cell. Byte +1 0x41, word +18 4, the explosion begun at the spot with no speed.
TEST(AcceleratingObject, KillDropsOneOfTwo) {
    struct Case {
        uint8_t random;
        bool pool;
    } const cases[] = {{0x80, true}, {0xFF, true}, {0x7F, false}, {0x01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        racer_start(7, 0);
        next_random(c.random);
        enemy_hit(part(), 0x10, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 1u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(chain[0].ret, 0x0263A4u);
        const std::vector<uint32_t> draws = enemy_returns(p, RANDOM);   // a bonus's own init may draw too
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0], 0x0263AAu);
        const std::vector<VxmRigCall> pool = enemy_calls(p, POOL_A9F6), bonus = enemy_calls(p, BONUS);
        ASSERT_EQ(pool.size(), c.pool ? 1u : 0u);
        ASSERT_EQ(bonus.size(), c.pool ? 0u : 1u);
        if (c.pool) {
            EXPECT_EQ(pool[0].d[0], 4u);
            EXPECT_EQ(pool[0].ret, 0x0263B4u);
            EXPECT_EQ(enemy_cells(w_pool_a9f6, 10).size(), 1u);
            EXPECT_TRUE(enemy_bonus_items().empty());
        } else {
            EXPECT_EQ(bonus[0].d[0], 3u);
            EXPECT_EQ(bonus[0].ret, 0x0263BEu);
            EXPECT_EQ(enemy_cells(w_pool_a9f6, 10).size(), 0u);
            const std::vector<EnemyItem> items = enemy_bonus_items();
            EXPECT_EQ(items.size(), 1u);
        }
        EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0xFF, 0xC1u);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
        EXPECT_TRUE(enemy_calls(p, OBJ_MOVE).empty());
        EXPECT_TRUE(p.staging_a.empty());
    }
}

// A full pool 0x10A9F6 drops nothing else: no bonus.
TEST(AcceleratingObject, FullPoolDropsNothingElse) {
    racer_start(7, 0);
    for (uint32_t i = 0; i < 10; ++i) vxm_rig_w16(w_pool_a9f6 + 32 * i, 0x8001);
    next_random(0x90);
    enemy_hit(part(), 0x08, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, POOL_A9F6).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, BONUS).empty());
    EXPECT_TRUE(enemy_bonus_items().empty());
    EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 1u);
}

// After the kill every frame is the explosion step with D4 = byte +1; the part does not
// travel, the speed stays 0, and the script's end ends the task. Explosion kind 1's
// script here: 2 frames of one code, 2 of another, the end: the sixth frame after the
// kill ends it.
TEST(AcceleratingObject, ExplosionStaysAndEndsTheTask) {
    racer_start(7, 0);
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2, 0x8000);
    const uint16_t script[] = {2, 0x0A0A, 2, 0x0A0B, 0x8000};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
    next_random(0x01);
    enemy_hit(part(), 0x10, 2);
    enemy_pass(SLOT);
    const uint32_t at = vxm_rig_r32(part() + 6);
    int frames = 1;
    for (; frames <= 20; ++frames) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> steps = enemy_calls(p, EXPLODE_STEP);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].d[4] & 0x80, 0x80u);
        EXPECT_TRUE(enemy_calls(p, WINDOW).empty());
        EXPECT_TRUE(enemy_calls(p, OBJ_MOVE).empty());
        if (p.status == 0) break;
        EXPECT_EQ(vxm_rig_r32(part() + 6), at);
        EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
    }
    EXPECT_EQ(frames, 6);
}

// Init: LEA (xxx).L 12, MOVEQ 4, JSR 20, MOVE.L d16,d16 28, RTS 16: 80.
// A quiet unfrozen even frame: MOVE.B 12, BPL 10, JSR 20, BCC 10, MOVEQ 4, AND.B 8,
// BEQ 10, MOVE.B # 16, JSR 20, TST.W 16, BNE 8, BTST 20, BNE 8, ADDQ.B 16, JMP 12: 190.
// A kill dropping into the pool: MOVE.B 12, BPL 10, JSR 20, BCC 10, MOVEQ 4, AND.B 8,
// BEQ 8, ANDI.B 16, JSR 20, EORI.B 20, TST.W 12, BPL 8, MOVEQ 4, JSR 20, JSR 20, BPL 8,
// MOVEQ 4, JSR 20, BRA 10, MOVE.B # 16, MOVE.W # 16, JMP 12: 278; with the bonus: BPL 10,
// MOVEQ 4, JSR 20 in place of BPL 8, MOVEQ 4, JSR 20, BRA 10: 270. An exploding frame:
// MOVE.B 12, BPL 8, JMP 12: 32.
TEST(AcceleratingObject, Cycles) {
    racer_start();
    CPU.a[5] = task();
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(RACER_INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP_N), 80u);
    EXPECT_EQ(vxm_rig_returns_of(PART_SETUP_N), std::vector<uint32_t>{0x026342});
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);   // the setup's loop counter run out from 0
    vxm_rig_trace_entries(false);

    const uint32_t lo = RACER_UPDATE, hi = 0x0263F8;
    racer_start();
    vxm_rig_w16(w_frame_count, 2);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, RACER_UPDATE, lo, hi, {STAGING_A}), 190u);
    EXPECT_EQ(enemy_returns(p, OBJ_MOVE), std::vector<uint32_t>{0x0263DC});

    for (uint8_t r : {0x80, 0x00}) {
        racer_start();
        next_random(r);
        enemy_hit(part(), 0x10, 2);
        p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_own_cycles(p, RACER_UPDATE, lo, hi, {EXPLODE_BEGIN}), r ? 278u : 270u);
    }
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, RACER_UPDATE, lo, hi, {EXPLODE_STEP}), 32u);
    EXPECT_TRUE(enemy_translated(RACER_INIT));
    EXPECT_TRUE(enemy_translated(RACER_UPDATE));
}
