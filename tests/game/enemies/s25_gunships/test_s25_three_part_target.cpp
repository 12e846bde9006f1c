// The stationary three-part target: its init and part guard, hits on either hittable
// part, colours, the decoration's patterns, the drawing by stage, and the kill with its
// effects, debris, burst tasks and explosions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s25_ground_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x0186A8, UPDATE = 0x0186F2, CODE_END = TARGET3_TEMPLATE;
constexpr uint32_t KIND = 0x46, SECOND_KIND = 0x6D;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, WIDE = 0x05A342, SCREEN_X = 0x05966E;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, POOL_A9F6 = 0x04E566, DEBRIS = 0x04DCDA;
constexpr uint32_t FRAGMENTS = 0x01664E, TASK_START = 0x0581A8, SPRITE_OBJ = 0x05A7B0, STAGING_A = 0x05A8FA;
constexpr uint32_t EXPLODE = 0x01A16A, EXPLODING = 0x01A05C, TASK_END = 0x048B0C;
constexpr int SLOT = 11;
constexpr uint16_t X = 0x3000, Y = 0x2000, HP = 0x0600;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }

void prepare(uint32_t kind = KIND, uint32_t count_word = 2, uint16_t stage = 0, uint16_t y = Y) {
    enemy_begin();
    vxm_rig_w16(w_stage, stage);
    enemy_template(TARGET3_TEMPLATE,
                   {{0x80002800, 0x8E40, 0x0303, 0xFA00FA00, 0xFA000600, 0xFA000600, (uint32_t)HP << 16, 0},
                    {0x80002800, 0x8E60, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400, 0x7FFF0000, 0},
                    {0x00002800, 0x1111, 0x0101, 0xFE00FE00}});
    enemy_kind(kind, count_word, INIT, UPDATE);
    enemy_stage_path(stage, 1, (uint32_t)X << 16 | (uint16_t)(y + 0xA00), {0x40, 0x00});
    enemy_fake_kind(5);
    enemy_task({SLOT, kind, 0x01, 1});
    vxm_rig_trace_entries(true);
}

EnemyPass start(uint32_t kind = KIND, uint16_t stage = 0, uint16_t y = Y) {
    prepare(kind, 2, stage, y);
    return enemy_pass(SLOT);
}

}  // namespace

// The init: the spawn list behind the three entries, the colour pair 40/58 and the
// decoration's first pattern 0x6859 (41/59 and 0x6861 for kind 0x6D), the body's tag;
// its own cycles LEA 8, JSR 20, MOVE.L 16, CLR.W 16, two MOVE.B # 32, MOVE.W # 16,
// CMPI.B 16, BNE.S 10, MOVE.B 20, JMP 12: 166 (kind 0x6D: the branch not taken 8
// and three more moves 48, 212).
TEST(ThreePartTarget, Init) {
    for (uint32_t kind : {KIND, SECOND_KIND}) {
        SCOPED_TRACE(kind);
        EnemyPass p = start(kind);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const uint8_t normal = kind == KIND ? 40 : 41;
        EXPECT_EQ(vxm_rig_r8(task() + 24), normal);
        EXPECT_EQ(vxm_rig_r8(task() + 25), normal + 18u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 30), normal);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(part(2) + 4), kind == KIND ? 0x6859u : 0x6861u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), TARGET3_TEMPLATE + 2 * 28 + 16);
        for (int n = 1; n < 3; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), (uint32_t)X << 16 | Y) << n;
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x0186B2});
        EXPECT_TRUE(enemy_calls(p, WIDE).empty());
        EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END, {PATH_START}), kind == KIND ? 166u : 212u);
    }
}

// A hit on either part flashes both (XOR 58 from the old colour, 0 counting as the
// normal one); the second part's loss goes to the body. Without a hit both show 40, 0
// on 2 frames in 16 below hit points 0x1C0.
TEST(ThreePartTarget, HitsAndColours) {
    const S25HitCase cases[] = {
        {-1, 0x01C0, 0, 0x10, 40, 40, 0x01C0},
        {-1, 0x01BF, 0, 0x10, 40, 0, 0x01BF},
        {-1, 0x01BF, 0, 0x12, 40, 40, 0x01BF},
        {0, 0x0600, 0x10, 0x10, 40, 40 ^ 58, 0x05F0},
        {1, 0x0600, 0x20, 0x10, 40 ^ 58, 40, 0x05E0},
        {1, 0x0600, 0x20, 0x10, 0, 40 ^ 58, 0x05E0},
        {0, 0x0020, 0x20, 0x10, 40, 40 ^ 58, 0},
    };
    for (const S25HitCase& c : cases) {
        SCOPED_TRACE(c.hp * 0x10000 + c.damage * 0x10 + c.hit_part + 1);
        start();
        s25_expect_hit_case(c, SLOT, KILL_AWARD, KILL_CHAIN);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    }
}

// The decoration steps two codes on even frames, four patterns, back to the first;
// the drawing is parts 0, 2, 1, to staging list A on stage 3, else to the sprite list;
// x follows layer 1's scroll.
TEST(ThreePartTarget, PatternsAndDrawing) {
    for (uint16_t stage : {0, 3}) {
        SCOPED_TRACE(stage);
        start(KIND, stage);
        const uint16_t codes[9] = {0x685B, 0x685B, 0x685D, 0x685D, 0x685F, 0x685F, 0x6859, 0x6859, 0x685B};
        for (int f = 1; f <= 9; ++f) {
            SCOPED_TRACE(f);
            vxm_rig_w16(w_frame_count, f - 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r16(part(2) + 4), codes[f - 1]);
            EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x018704});
            std::vector<VxmRigCall> d = enemy_calls(p, stage == 3 ? STAGING_A : SPRITE_OBJ);
            EXPECT_TRUE(enemy_calls(p, stage == 3 ? SPRITE_OBJ : STAGING_A).empty());
            ASSERT_EQ(d.size(), 3u);
            EXPECT_EQ(d[0].a[6], part(0));
            EXPECT_EQ(d[1].a[6], part(2));
            EXPECT_EQ(d[2].a[6], part(1));
            EXPECT_EQ(d[0].ret, stage == 3 ? 0x0187E0u : 0x0187C6u);
        }
    }
}

// Out of the window before entering it stays; after, it ends.
TEST(ThreePartTarget, LeaveRule) {
    start();
    s25_expect_leave_rule(SLOT, task(), part(0), X, WIDE, 0x01870A);
}

// The kill: chain 0x39, the place += 0x01FFFE00, the effects as the mover's, the debris
// by stage at x moved for each and put back, the fragments, three burst tasks from one
// block, the second part's attribute + 4, the explosions of the three parts.
TEST(ThreePartTarget, Kill) {
    struct Case {
        uint32_t kind;
        uint16_t stage, fx, y;
        std::vector<uint32_t> effects, debris;
        std::vector<int16_t> shifts;
    } const cases[] = {
        {KIND, 0, 0, 0x2000, {0, 0}, {2, 1, 1}, {0, -0x800, -0xC00}},
        {KIND, 1, 0x10, 0x0100, {0}, {2, 1, 1}, {0, -0x800, -0xC00}},
        {SECOND_KIND, 3, 0, 0x0300, {2}, {0x82, 0x81, 0x81}, {-0x200, -0x800, -0xC00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 0x10000 + c.stage * 0x100 + c.fx);
        start(c.kind, c.stage);
        vxm_rig_w16(w_fx_level, c.fx);
        vxm_rig_w16(part(0) + 8, c.y);
        const uint16_t x = vxm_rig_r16(part(0) + 6);
        enemy_watch(DEBRIS, part(0) + 6, 1);
        enemy_hit(part(1), 0x10, HP + 1);
        EnemyPass p = enemy_pass(SLOT);
        s25_expect_kill_effects(p, KILL_CHAIN, 0x0187FC, POOL_A9F6, c.effects);
        const uint32_t moved = ((uint32_t)x << 16 | c.y) + 0x01FFFE00u;
        std::vector<VxmRigCall> debris = enemy_calls(p, DEBRIS);
        ASSERT_EQ(debris.size(), 3u);
        ASSERT_EQ(p.watched.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(debris[i].d[0] & 0xFFFF, c.debris[i]) << i;
            EXPECT_EQ(p.watched[i], (uint16_t)((moved >> 16) + c.shifts[i])) << i;
        }
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x0188AE});
        EXPECT_EQ(enemy_returns(p, TASK_START), (std::vector<uint32_t>{0x0188C8, 0x0188DA, 0x0188EC}));
        std::vector<EnemyTaskRecord> t = enemy_tasks(5, 54, SLOT);
        ASSERT_EQ(t.size(), 3u);
        const uint32_t drift[3] = {0xFE000040, 0xF7FFFFC0, 0xF2000040};
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(t[k].kind, 5u);
            EXPECT_EQ(t[k].obj_flags, 1u);
            EXPECT_EQ(t[k].path, 0x0900u + 4 * k);
            const std::vector<uint8_t>& b = t[k].block;
            EXPECT_EQ((uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], moved);
            EXPECT_EQ((uint16_t)(b[4] << 8 | b[5]), 4u);
            EXPECT_EQ((uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], drift[k]);
            EXPECT_EQ((uint16_t)(b[10] << 8 | b[11]), 0x0020u);
            EXPECT_EQ(b[12], 0x20u);
            EXPECT_EQ(b[13], 0u);
            EXPECT_EQ(b[14], 1u);
            EXPECT_EQ(b[15], c.kind == KIND ? 40u : 41u);
            EXPECT_EQ((uint16_t)(b[16] << 8 | b[17]), 1u);
            EXPECT_EQ((uint16_t)(b[18] << 8 | b[19]), 0u);
        }
        ASSERT_EQ(enemy_calls(p, EXPLODE).size(), 1u);
        const VxmRigCall& e = enemy_calls(p, EXPLODE)[0];
        EXPECT_EQ(e.a[4], TARGET3_EXPLOSIONS);
        EXPECT_EQ(e.d[7] & 0xFFFF, 2u);
        EXPECT_EQ(e.d[6] & 0xFFFF, 4u);
        EXPECT_TRUE(enemy_calls(p, SPRITE_OBJ).empty());
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        ASSERT_EQ(enemy_calls(q, EXPLODING).size(), 1u);
        EXPECT_EQ(enemy_calls(q, EXPLODING)[0].d[7] & 0xFFFF, 2u);
        EXPECT_TRUE(enemy_calls(q, SCREEN_X).empty());
    }
}

// The third group's ground types' eight entries are translated routines of the
// dispatcher.
TEST(ThreePartTarget, GroundTypeEntriesAreTranslated) {
    for (uint32_t entry : {0x017B9Eu, 0x017C4Au, 0x017F04u, 0x017F2Au, 0x0183B8u, 0x01840Au, INIT, UPDATE})
        EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}

// The kill raises the second part's attribute by 4 before the explosions start.
TEST(ThreePartTarget, KillRaisesTheSecondPartsAttribute) {
    start();
    const uint8_t attr = vxm_rig_r8(part(1) + 3);
    enemy_watch(EXPLODE, part(1) + 2, 1);
    enemy_hit(part(0), 0x10, HP + 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.watched.size(), 1u);
    EXPECT_EQ(p.watched[0] & 0xFF, (uint8_t)(attr + 4));
}
