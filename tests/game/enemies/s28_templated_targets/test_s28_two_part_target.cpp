// The two-part target: the shared hit points and hit bits of its two parts, the second
// part that follows the first and is never drawn, the kill with its fragments and
// bursts, the wreck, the window margin and the part-count guard.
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

constexpr uint32_t INIT = 0x01C74A, UPDATE = 0x01C762;
constexpr uint32_t KIND = 0x51;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t FRAGMENTS = 0x04E016, TASK_START = 0x0581A8, SCREEN_X = 0x05966E, SPAWN_BLOCK7 = 0x016676;
constexpr int SLOT = 9;

// Part 0: colour 0x20, code 0x0CCC, kill offset 0x00010900; part 1: code 0x0DDD, a wider
// box. Hit points as given.
void template_(uint16_t hp0, uint16_t hp1) {
    enemy_template(0x01C844,
                   {{0xC0002000, 0x0CCC, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp0 << 16 | 0x0001, 0x09000000},
                    {0xC0002100, 0x0DDD, 0x0202, 0, 0xF8000800, 0xF8000800, (uint32_t)hp1 << 16, 0}},
                   {});
}

EnemyPass start(uint16_t x = 0x3000, uint16_t y = 0xF800, uint16_t hp0 = 0x0500, uint16_t hp1 = 0x0500,
                uint32_t count = 1) {
    enemy_begin();
    template_(hp0, hp1);
    enemy_burst_table(0x01C812, 4, 4);
    enemy_kind(KIND, count, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part(int n) { return enemy_part(SLOT, n); }

}  // namespace

// The init: both parts from the template at the path's place, the wreck countdown 20;
// nothing drawn, +54 left alone.
TEST(TwoPartTarget, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x0CCCu);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x0DDDu);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x3000F800u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x3000F800u);
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 20u);
    EXPECT_EQ(vxm_rig_r32(enemy_record(SLOT) + 54), 0xD6D7EEEEu);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01C754});
}

// Hit bits of either part count, together, and are taken from both; the kill comes when
// the two hit points' 16-bit sum less 0x800 has bit 15 set (so two large halves whose
// sum passes 0x8800 kill too).
TEST(TwoPartTarget, SharedHitsAndHitPoints) {
    struct Case {
        uint8_t bits0, bits1;
        uint16_t hp0, hp1;   // after the hit
        bool killed;
    } const cases[] = {
        {0x10, 0x00, 0x0500, 0x0300, false}, {0x10, 0x00, 0x0500, 0x02FF, true},
        {0x00, 0x08, 0x0500, 0x0300, false}, {0x00, 0x08, 0x02FF, 0x0500, true},
        {0x10, 0x08, 0x0000, 0x0000, true},  {0x00, 0x04, 0xFF00, 0x0A00, false},
        {0x10, 0x00, 0x4000, 0x4000, false}, {0x10, 0x00, 0x4800, 0x4000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.hp0 << " " << c.hp1 << " " << (int)c.bits1);
        start();
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits0);
        vxm_rig_w8(part(1), vxm_rig_r8(part(1)) | c.bits1);
        vxm_rig_w16(part(0) + 24, c.hp0);
        vxm_rig_w16(part(1) + 24, c.hp1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> award = enemy_calls(p, KILL_AWARD);
        ASSERT_EQ(award.size(), 1u);
        EXPECT_EQ(award[0].d[1] & 0xFFFF, (uint32_t)(c.bits0 | c.bits1));
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part(1)) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), c.killed ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), c.killed ? 0x20u : 0x12u);
        EXPECT_EQ(vxm_rig_r16(part(0)), c.killed ? 0x8080u : 0xC000u);
    }
}

// A frame without hits: colour 0x20, no award.
TEST(TwoPartTarget, NoHitColour) {
    start();
    vxm_rig_w8(part(0) + 2, 0x12);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x20u);
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
}

// The kill: both hit points 0xFFFF, both statuses 0x8080, the chain award 0x67 with the
// combined bits, the position moved by the kill offset as one long (y 0xF800 + 0x900
// carries into x) and left there, four type-6 fragments, four bursts from entries 3 down
// to 0 at the moved place; drawn there with colour 0x20.
TEST(TwoPartTarget, Kill) {
    start(0x3000, 0xF800, 0x0100, 0x0100);
    vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | 0x10);
    vxm_rig_w8(part(1), vxm_rig_r8(part(1)) | 0x08);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    EXPECT_EQ(vxm_rig_r16(part(1)), 0x8080u);
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x67u);
    EXPECT_EQ(chain[0].d[1] & 0xFFFF, 0x18u);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x30020100u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x30020100u);
    const std::vector<VxmRigCall> fragments = enemy_calls(p, FRAGMENTS);
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_EQ(fragments[0].d[0], 0x00030006u);
    EXPECT_EQ(fragments[0].ret, 0x01C7F0u);
    const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(tasks.size(), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        const std::vector<uint8_t>& b = tasks[i].block;
        const uint32_t entry = 3 - i;
        EXPECT_EQ(tasks[i].kind, 5u);
        EXPECT_EQ(tasks[i].path, enemy_burst_path(4, entry));
        EXPECT_EQ((uint32_t)(b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]), 0x30020100u);
        EXPECT_EQ((uint32_t)(b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9]), enemy_burst_long(4, entry));
        EXPECT_EQ(b[10] << 8 | b[11], enemy_burst_word(4, entry));
    }
    EXPECT_EQ(enemy_returns(p, SPAWN_BLOCK7), std::vector<uint32_t>{0x01C7F4});
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>(4, 0x01C80C));
    EXPECT_EQ(enemy_check_points_in(p, 0x01C74A, 0x01C87E), std::vector<uint32_t>(3, 0x01C80C));
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[0], 0x2000u);
    EXPECT_EQ(p.sprites[0].w[1], 0x0CCCu);
    EXPECT_EQ(p.sprites[0].w[2], 0x3002u >> 6);
    EXPECT_EQ(p.sprites[0].w[3], 0x0100u >> 6);
}

// The second part takes the first's position every frame and is never drawn; the wreck
// draws 19 more frames and ends on the 20th without drawing.
TEST(TwoPartTarget, SecondPartFollowsAndTheWreck) {
    start(0x3000, 0x2000, 0, 0x0100);
    for (int f = 0; f < 3; ++f) {
        vxm_rig_w32(part(1) + 6, 0x11112222);
        vxm_rig_w16(part(0) + 6, (uint16_t)(0x3000 + 0x40 * f));
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), vxm_rig_r32(part(0) + 6));
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x0CCCu);
    }
    vxm_rig_w8(part(1), vxm_rig_r8(part(1)) | 0x10);
    ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    ASSERT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    for (int f = 1; f < 20; ++f) {
        vxm_rig_w32(part(1) + 6, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
        ASSERT_EQ(p.sprites.size(), 1u) << f;
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), vxm_rig_r32(part(0) + 6)) << f;
    }
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_TRUE(enemy_bonus_items().empty());
}

// The margin: x + 0xA00 (16-bit) above 0xF7FF ends the task.
TEST(TwoPartTarget, WindowMargin) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEE00, true}, {0xF5FF, true}, {0xF600, false}, {0xEDFF, false}, {0x3000, false}};
    for (const Case& c : cases) {
        start();
        vxm_rig_w16(part(0) + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << c.x;
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u) << c.x;
    }
}

// With task group 7 full the kill still completes.
TEST(TwoPartTarget, FullTaskGroupAtTheKill) {
    start(0x3000, 0xF800, 0x0100, 0x0100);
    enemy_fill_task_group7(SLOT, 0x77);
    vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | 0x10);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, TASK_START).size(), 4u);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) EXPECT_EQ(t.kind, 0x77u);
    EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    EXPECT_EQ(vxm_rig_r16(part(1)), 0x8080u);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x30020100u);
    EXPECT_EQ(p.sprites.size(), 1u);
}

// Cycles. The init's own: LEA 8, JSR 20, MOVE.W #,d16 16, JMP 12: 56. A live unhit
// frame: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI.W 8, CMPI.W 8, BLS 10, MOVE.B (A6)
// 8, OR.B d16 12, ANDI.W 8, BNE 8, MOVE.B #,d16 16, BRA.W 10 (142); MOVE.L d16,d16 28;
// the sprite MOVEA 16, MOVEA 20, MOVE.L 24, twice (12 + 12 + 18 + 8), MOVE.W 16, ADDQ 8,
// MOVE.L 20 (204); RTS 16: 390.
TEST(TwoPartTarget, Cycles) {
    start();
    EXPECT_EQ(enemy_call_own_cycles(INIT, enemy_record(SLOT), part(0), {PART_SETUP, PATH_START}), 56u);
    EXPECT_EQ(vxm_rig_returns_of(PART_SETUP), std::vector<uint32_t>{0x01C754});
    start();
    EXPECT_EQ(enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(0), {SCREEN_X}), 390u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01C77A});
}

TEST(TwoPartTarget, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}

// The sprite entry's position words are shifted unsigned: x 0x3000 plus 0x5000 is 0x8000,
// 0x0200 in pixels, and y 0xF800 plus 0x0740 is 0xFF40, 0x03FD (a signed shift would
// give 0xFE00 and 0xFFFD).
TEST(TwoPartTarget, TheSpriteEntryShiftsTopOfRangePositionsUnsigned) {
    start(0x3000, 0xF800);
    vxm_rig_w32(part(0) + 12, 0x50000740);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x3000F800u);
    EXPECT_EQ(p.sprites[0].w[2], 0x0200u);
    EXPECT_EQ(p.sprites[0].w[3], 0x03FDu);
}
