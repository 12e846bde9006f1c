// The decelerating animated objects: the inits, the slow-down and the turn, the two
// animations with the step that makes the part a target, the freeze, the window end and
// the sprite entry.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_b.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 11;
constexpr uint32_t kFirstInit = 0x030BFA, kFirstUpdate = 0x030C26;
constexpr uint32_t kLoopInit = 0x030D90, kLoopUpdate = 0x030DB6;
constexpr uint32_t kMove = 0x05968A, kWindow = 0x05A322;

struct Type {
    const char* name;
    uint32_t kind, update, code;
};
const Type kFirst = {"first", VXM_TEST_DECEL_KIND, kFirstUpdate, VXM_TEST_DECEL_CODE};
const Type kLoop = {"looping", VXM_TEST_DECEL_LOOP_KIND, kLoopUpdate, VXM_TEST_DECEL_LOOP_CODE};

// The object started at `start` and through its init pass (frame 0), with w_level_quarter
// = `level`. With `still` every speed moves by 0, so the object stays where it started.
void started(const Type& t, uint32_t start, uint32_t level = 0, bool still = false) {
    enemy_begin();
    vxm_test_template_for_decel_init(vxm_program_rom);
    vxm_test_frames_for_decel_update(vxm_program_rom);
    vxm_test_template_for_decel_loop_init(vxm_program_rom);
    vxm_test_frames_for_decel_loop_update(vxm_program_rom);
    enemy_kind(kFirst.kind, 0, kFirstInit, kFirstUpdate);
    enemy_kind(kLoop.kind, 0, kLoopInit, kLoopUpdate);
    if (still)
        for (uint32_t s = 0; s < 256; ++s) {
            vxm_test_rom_poke32(ENEMY_VELOCITY_AREA + 8 * s, 0);
            vxm_test_rom_poke32(ENEMY_VELOCITY_AREA + 8 * s + 4, 0);
        }
    vxm_rig_w16(w_level_quarter, level);
    enemy_task({kSlot, t.kind, 0, 0, 0, 0, {(uint8_t)(start >> 24), (uint8_t)(start >> 16), (uint8_t)(start >> 8), (uint8_t)start}});
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
}

uint32_t part() { return enemy_part(kSlot, 0); }
uint32_t task() { return enemy_record(kSlot); }

// The frame offset that a pass's sprite shows (its code less the type's first code, x 8);
// -1 when nothing was drawn.
int shown(const Type& t, const EnemyPass& p) {
    if (p.sprites.size() != 1) return -1;
    return 8 * (int)(p.sprites[0].w[1] - t.code);
}

}  // namespace

TEST(DeceleratingObjects, InitsPlaceThePartSetThePhasesAndTakeTheLevelFromTheSpeed) {
    struct Case {
        uint32_t init, code, level, speed, ret, own_cycles;
        bool passes;
    };
    // LEA 12, JSR 20, MOVE.L 16(A5),6(A6) 28, CLR.W 16, MOVE.W #$101 16, MOVE.W #10 16
    // (first type only), MOVE.W (xxx).L,D0 16, SUB.B D0,26(A6) 16, RTS 16.
    const Case cases[] = {
        {kFirstInit, VXM_TEST_DECEL_CODE, 0x0003, VXM_TEST_DECEL_SPEED - 3, 0x030C06, 156, true},
        // Only the low byte counts, and the subtraction wraps.
        {kLoopInit, VXM_TEST_DECEL_LOOP_CODE, 0x0105, 0xFE, 0x030D9C, 140, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        enemy_begin();
        vxm_test_template_for_decel_init(vxm_program_rom);
        vxm_test_template_for_decel_loop_init(vxm_program_rom);
        const uint32_t r = enemy_task({kSlot, 0x2B, 0, 0, 0, 0, {0x21, 0x00, 0x13, 0x00}});
        const uint32_t cell = w_part_pool_a + 32 * 4;
        vxm_rig_w8(r + 4, 0);
        vxm_rig_w32(r + 6, cell);
        vxm_rig_w16(w_level_quarter, c.level);
        CPU.a[5] = r;
        CPU.a[6] = cell;
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.init), 0);
        EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x059F28), c.own_cycles);
        EXPECT_EQ(vxm_rig_returns_of(0x059F28), std::vector<uint32_t>{c.ret});
        EXPECT_EQ(vxm_rig_r16(cell + 4), c.code);
        EXPECT_EQ(vxm_rig_r32(cell + 6), 0x21001300u);
        EXPECT_EQ(vxm_rig_r8(cell + 26), c.speed);
        EXPECT_EQ(vxm_rig_r16(r + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(r + 24), 0x0101u);
        EXPECT_EQ(vxm_rig_r16(r + 26), c.passes ? 10u : (uint32_t)enemy_block_byte(10) << 8 | enemy_block_byte(11));
    }
}

TEST(DeceleratingObjects, TheFirstTypePlaysItsSequenceOnceAndEndsAtItsSixtiethStep) {
    started(kFirst, 0x20001000, 0, true);
    // Update n runs with w_frame_count = n: odd updates only draw, even ones step.
    std::vector<int> want = {0};
    for (int off : {8, 16, 24}) want.insert(want.end(), {off, off});
    for (int pass = 0; pass < 10; ++pass)
        for (int off = 32; off <= 64; off += 8) want.insert(want.end(), {off, off});
    for (int off = 72; off <= 112; off += 8) want.insert(want.end(), {off, off});
    ASSERT_EQ(want.size(), 119u);
    for (size_t n = 0; n < want.size(); ++n) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.status, 0x8000u | kSlot) << n + 1;
        EXPECT_EQ(shown(kFirst, p), want[n]) << "update " << n + 1;
        // The part becomes a target in the frame the lead-in ends (update 8, offset 32).
        EXPECT_EQ(vxm_rig_r8(part()), n + 1 < 8 ? 0x80u : 0xC0u) << n + 1;
    }
    const EnemyPass end = enemy_pass(kSlot);
    EXPECT_EQ(end.status, 0u);
    EXPECT_EQ(shown(kFirst, end), -1);
    EXPECT_EQ(vxm_rig_r8(part()), 1u);
}

TEST(DeceleratingObjects, TheLoopingTypeRepeatsItsLastSection) {
    started(kLoop, 0x20001000, 0, true);
    std::vector<int> want = {0};
    for (int off = 8; off <= 72; off += 8) want.insert(want.end(), {off, off});
    for (int turn = 0; turn < 3; ++turn)
        for (int off = 80; off <= 104; off += 8) want.insert(want.end(), {off, off});
    for (size_t n = 0; n < want.size(); ++n) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.status, 0x8000u | kSlot) << n + 1;
        EXPECT_EQ(shown(kLoop, p), want[n]) << "update " << n + 1;
        // A target from the frame the middle section ends (update 20, offset 80).
        EXPECT_EQ(vxm_rig_r8(part()), n + 1 < 20 ? 0x80u : 0xC0u) << n + 1;
    }
}

TEST(DeceleratingObjects, TheDrawTakesTheFrameEntryIntoThePartAndTheSprite) {
    started(kLoop, 0x20001000, 0, true);
    enemy_pass(kSlot);
    const EnemyPass p = enemy_pass(kSlot);   // update 2: offset 8, entry 1
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), VXM_TEST_DECEL_LOOP_CODE + 1);
    EXPECT_EQ(vxm_rig_r16(part() + 10), 0x0203u);
    EXPECT_EQ(vxm_rig_r32(part() + 12), 0xFC10FD10u);
    // x (0x2000 + 0xFC10) >> 6 and y (0x1000 + 0xFD10) >> 6, both words wrapping.
    const uint16_t want[5] = {0x3136, (uint16_t)(VXM_TEST_DECEL_LOOP_CODE + 1), 0x1C10 >> 6, 0x0D10 >> 6, 0x0203};
    for (int w = 0; w < 5; ++w) EXPECT_EQ(p.sprites[0].w[w], want[w]) << w;
}

// Positions plus offsets at the top of the word's range are shifted unsigned: x 0x8000
// gives 0x0200 and y 0xFF00 gives 0x03FC (a signed shift would give 0xFE00 and 0xFFFC).
TEST(DeceleratingObjects, TheSpriteEntryShiftsTopOfRangePositionsUnsigned) {
    started(kLoop, 0x20001000, 0, true);
    vxm_test_rom_poke32(0x030E8A + 8 + 4, 0x6000EF00);   // entry 1's offsets
    enemy_pass(kSlot);
    const EnemyPass p = enemy_pass(kSlot);   // update 2: offset 8, entry 1
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[2], 0x0200u);
    EXPECT_EQ(p.sprites[0].w[3], 0x03FCu);
}

TEST(DeceleratingObjects, SpeedDropsBelowZeroThenTurnsAndSpeedsUpInTheSameFrame) {
    struct Case {
        const Type* type;
        uint32_t level, bullet_set;
        std::vector<uint32_t> speeds;   // the speed byte after updates 1, 2, ...
        size_t turn;                    // the update that turns to direction 32
    };
    const Case cases[] = {
        // 5 - 3 = 2: 1, 0, then below 0 and +1 back to 0.
        {&kFirst, 0x0003, 0, {1, 0, 0, 1, 2}, 3},
        // The bullet set does not change the first type.
        {&kFirst, 0x0003, 1, {1, 0, 0, 1, 2}, 3},
        // Already below 0 after the level's byte (5 - 7): it moves at 0xFE, turns at once,
        // and speeds up through the wrap from 255 to 0.
        {&kFirst, 0x0007, 0, {0xFE, 0xFF, 0x00, 0x01}, 1},
        {&kLoop, 0x0102, 0, {0, 0, 1, 2}, 2},
        // The looping type adds 4 while the second bullet set runs.
        {&kLoop, 0x0102, 1, {0, 3, 7, 11}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type->name << " level " << c.level << " set " << c.bullet_set);
        started(*c.type, 0x20001000, c.level, true);
        enemy_bullet_set((uint16_t)c.bullet_set);
        const uint32_t dir0 = vxm_rig_r8(part() + 27);
        for (size_t n = 0; n < c.speeds.size(); ++n) {
            enemy_pass(kSlot);
            EXPECT_EQ(vxm_rig_r8(part() + 26), c.speeds[n]) << "update " << n + 1;
            EXPECT_EQ(vxm_rig_r8(part() + 27), n + 1 < c.turn ? dir0 : 32u) << "update " << n + 1;
            EXPECT_EQ(vxm_rig_r8(task() + 24), n + 1 < c.turn ? 1u : 2u) << "update " << n + 1;
        }
    }
}

TEST(DeceleratingObjects, TheFirstUpdateMovesAtTheStartSpeed) {
    // Fixture velocities: speed s moves by (0x100 + s, 0x200 + s) in direction 0.
    started(kFirst, 0x20001000, 0x0003);
    vxm_rig_w8(part() + 27, 0);
    enemy_pass(kSlot);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x21021202u);
}

TEST(DeceleratingObjects, FrozenTheyAreOnlyDrawn) {
    for (const Type* t : {&kFirst, &kLoop}) {
        SCOPED_TRACE(t->name);
        started(*t, 0x20001000, 0);
        for (int n = 0; n < 4; ++n) enemy_pass(kSlot);
        const uint32_t at = vxm_rig_r32(part() + 6), speed = vxm_rig_r8(part() + 26);
        const uint32_t frame = vxm_rig_r16(task() + 22);
        enemy_motion_freeze(1);
        for (int n = 0; n < 3; ++n) {
            const EnemyPass p = enemy_pass(kSlot);
            EXPECT_EQ(vxm_rig_r32(part() + 6), at);
            EXPECT_EQ(vxm_rig_r8(part() + 26), speed);
            EXPECT_EQ(vxm_rig_r16(task() + 22), frame);
            EXPECT_EQ(shown(*t, p), (int)frame);
        }
    }
}

TEST(DeceleratingObjects, OutsideTheGroundWindowTheyEndInTheirFirstUpdate) {
    for (const Type* t : {&kFirst, &kLoop}) {
        started(*t, 0x68001000, 0, true);
        const EnemyPass p = enemy_pass(kSlot);
        EXPECT_EQ(p.status, 0u) << t->name;
        EXPECT_TRUE(p.sprites.empty()) << t->name;
        EXPECT_EQ(vxm_rig_r8(part()), 1u) << t->name;
    }
}

TEST(DeceleratingObjects, AnOddFrameCostsTheHandWorkedTotalAndAFullListTakesNoSprite) {
    // The head 80 (tests, the two JSRs, BCS.W), the slow-down 50, the speed-up test 26, the
    // frame test 26, the frame entry 104, the sprite 168, RTS 16: both types alike.
    for (const Type* t : {&kFirst, &kLoop}) {
        SCOPED_TRACE(t->name);
        for (bool full : {false, true}) {
            started(*t, 0x20001000, 0);
            vxm_rig_w16(w_frame_count, 1);
            const uint32_t ptr = full ? ENEMY_SPRITE_BANK + 0x4000 : ENEMY_SPRITE_BANK;
            vxm_rig_w32(w_sprite_ptr, ptr);
            vxm_rig_w16(ENEMY_SPRITE_BANK, 0x1234);
            CPU.a[5] = task();
            CPU.a[6] = part();
            vxm_rig_trace_entries(true);
            const uint64_t t0 = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(t->update), 0);
            EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kMove) - vxm_rig_entry_cycles(kWindow), 474u) << full;
            EXPECT_EQ(vxm_rig_returns_of(kMove), std::vector<uint32_t>{t->update + 16});
            EXPECT_EQ(vxm_rig_returns_of(kWindow), std::vector<uint32_t>{t->update + 22});
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), full ? ptr : ptr + 16) << full;
            EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK), full ? 0x1234u : 0x3134u + 2 * (t == &kLoop)) << full;
        }
    }
}
