// Large object C's init, run through the generic object task: the template and the spawn
// list pointer, the start values, the path start in every history slot, the black palette
// bank, the tile block and the two escorts with their blocks, a full task group and the
// guard of the cell count. Then the head of its frame: the palette sequence, the
// activation, hits and vitality with the gauge and the colours, the end decision, the
// movement and the final wait's cycles.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_cd.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xC7;   // any kind: the image's choice
constexpr uint32_t kInit = 0x031982, kFrame = 0x031C30;
constexpr uint32_t kPartSetup = 0x059F28, kPathStart = 0x059D3E, kFillBlack = 0x049AE6, kTaskStart = 0x058166,
                   kTaskStartBlock = 0x0581A8;
constexpr int kSlot = 9;
constexpr uint32_t kStart = 0x30001000;
constexpr uint32_t kBank = w_palette_buf + 0x440;   // palette group 1, block 2

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t long_at(const std::vector<uint8_t>& b, size_t i) {
    return (uint32_t)b[i] << 24 | (uint32_t)b[i + 1] << 16 | (uint32_t)b[i + 2] << 8 | b[i + 3];
}

// History slot n's address from part 0.
uint32_t history(uint32_t part0, int n) {
    if (n < 4) return part0 + 112 + 4 * (uint32_t)n;
    if (n < 8) return part0 + 144 + 4 * (uint32_t)(n - 4);
    if (n < 12) return part0 + 208 + 4 * (uint32_t)(n - 8);
    return part0 + 386 + 4 * (uint32_t)(n - 12);
}

void arrange(uint32_t count_word = 12) {
    enemy_begin();
    enemy_kind(kKind, count_word, kInit, kFrame);
    vxm_test_template_for_large_c_init(vxm_program_rom);
    enemy_stage_path(0, 3, kStart, enemy_script_then_stand(2, 0x20, 10, 0x40));
    for (uint32_t i = 0; i < 32; i += 2) vxm_rig_w16(kBank + i, 0x5555);
    for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, 0);
    vxm_rig_w32(w_large_word0, 0x11112222);
    vxm_rig_w32(w_large_word2, 0x33334444);
    vxm_rig_w8(w_event_flags, 0);
    enemy_task({kSlot, kKind, 0, 3});
}

}  // namespace

TEST(LargeObjectC, InitWritesItsStartAndStartsItsCompanions) {
    arrange();
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t task = enemy_record(kSlot), part0 = enemy_part(kSlot, 0);
    EXPECT_EQ(r32(task + 54), LARGE_C_TEMPLATE + 28 * VXM_TEST_LARGE_C_CELLS);
    EXPECT_EQ(r8(w_event_flags) & 1, 1u);
    const uint32_t longs[] = {0x00015000, 0x2A3000DC, 0x003C0000, 0x002800A8,
                              0x00081020, 0x0003391A, 0x01020000, 0x00000002};
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(r32(task + 22 + 4 * i), longs[i]) << i;
    // The path start (its y moved by the script's start argument), in part 0 and in all
    // 19 history slots.
    const uint32_t start = r32(part0 + 6);
    EXPECT_EQ(start >> 16, kStart >> 16);
    for (int n = 0; n < 19; ++n) EXPECT_EQ(r32(history(part0, n)), start) << n;
    // The template's cells: part 12 last, the launcher in bank 0x21.
    EXPECT_EQ(r8(enemy_part(kSlot, 11) + 2), 0x21u);
    EXPECT_EQ(r16(enemy_part(kSlot, 5) + 4), 0x6786u);
    // The body's palette bank black and marked.
    for (uint32_t i = 0; i < 32; i += 2) EXPECT_EQ(r16(kBank + i), 0u) << i;
    EXPECT_NE(r32(w_palette_dirty + 4), 0u);
    const auto fills = enemy_calls(p, kFillBlack);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].d[0], 0x00010440u);
    EXPECT_EQ(fills[0].d[1] & 0xFFFF, 0u);
    EXPECT_EQ(fills[0].a[0], kBank);
    // The four command words cleared.
    EXPECT_EQ(r32(w_large_word0), 0u);
    EXPECT_EQ(r32(w_large_word2), 0u);
    // The tile block by the plain start, then the two escorts with their blocks.
    std::vector<VxmRigCall> starts;   // the init's own (the block starts run through it too)
    for (const VxmRigCall& c : enemy_calls(p, kTaskStart))
        if (c.ret >= kInit && c.ret < LARGE_C_TEMPLATE) starts.push_back(c);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].d[0], 7u);
    EXPECT_EQ(starts[0].d[3], 0x73000000u);
    const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].kind, 0x73u);
    struct Escort {
        uint32_t signal, offset;
    };
    const Escort escorts[] = {{w_large_word0, 0x00001440}, {w_large_word1, 0x0001EB80}};
    for (int k = 0; k < 2; ++k) {
        const EnemyTaskRecord& t = tasks[(size_t)(k + 1)];
        EXPECT_EQ(t.kind, 0x69u) << k;
        EXPECT_EQ(t.obj_flags, 0u);
        EXPECT_EQ(long_at(t.block, 0), part0 + 112) << k;
        EXPECT_EQ(long_at(t.block, 4), escorts[k].signal) << k;
        EXPECT_EQ(long_at(t.block, 8), escorts[k].offset) << k;
        EXPECT_EQ((uint32_t)t.block[12] << 8 | t.block[13], 60u) << k;
    }
    const auto blocks = enemy_calls(p, kTaskStartBlock);
    ASSERT_EQ(blocks.size(), 2u);
    for (const VxmRigCall& c : blocks) {
        EXPECT_EQ(c.d[0], 7u);
        EXPECT_EQ(c.d[3], 0x69000000u);
    }
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x031990});
    EXPECT_EQ(enemy_returns(p, kPathStart), std::vector<uint32_t>{0x0319D4});
    EXPECT_EQ(enemy_returns(p, kFillBlack), std::vector<uint32_t>{0x0319E8});
    EXPECT_EQ(starts[0].ret, 0x0319F6u);
    // The second start is a tail: it returns for the init.
    EXPECT_EQ(blocks[0].ret, 0x031A6Cu);
    EXPECT_EQ(blocks[1].ret, enemy_calls(p, kInit)[0].ret);
}

TEST(LargeObjectC, InitWithTheTaskGroupFullStillCompletes) {
    arrange();
    enemy_fill_task_group7(kSlot, 0x11);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status & 0x8000, 0x8000u);
    const uint32_t part0 = enemy_part(kSlot, 0);
    for (int n = 0; n < 19; ++n) EXPECT_EQ(r32(history(part0, n)), r32(part0 + 6)) << n;
    EXPECT_EQ(r32(enemy_record(kSlot) + 54), LARGE_C_TEMPLATE + 28 * VXM_TEST_LARGE_C_CELLS);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) EXPECT_EQ(t.kind, 0x11u);
}

TEST(LargeObjectC, InitCycles) {
    arrange();
    const uint32_t task = enemy_record(kSlot), cells = ENEMY_SCRATCH;
    vxm_rig_w8(task + 4, 12);
    vxm_rig_w32(task + 6, cells);
    // MOVEA 4, LEA 12, JSR 20, MOVE.L A0,d16 16, BSET (abs) 24, LEA 8, MOVE.L #,(A0)+ 20 x 7,
    // MOVEQ 4, MOVE.L (A0)+ 12, JSR 20; MOVE.L # 12, MOVEQ 4, LEA 12, JSR 20; MOVEQ 4,
    // MOVE.L # 12, JSR 20; CLR.L (abs) 28 x 2; MOVE.L d16 16, LEA 8 x 4, MOVE.L (A0)+ 12 x 19;
    // LEA 12, LEA 8, MOVE.L A1,(A0) 12, MOVE.L #,d16 24 x 2, MOVE.W #,d16 16, MOVEQ 4,
    // MOVE.L # 12, JSR 20, MOVE.L #,(abs) 28 x 2, JMP 12.
    // The block starts run through the plain start: its own call is taken off by hand.
    const uint64_t own = enemy_call_own_cycles(kInit, task, cells, {kPartSetup, kPathStart, kFillBlack, kTaskStartBlock});
    uint64_t plain = 0;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kTaskStart && c.ret == 0x0319F6) plain += c.cycles_out - c.cycles_in;
    EXPECT_EQ(own - plain, 876u);
}

// ---- the frame ------------------------------------------------------------------------

namespace {

constexpr uint32_t kFade0c = 0x048F16, kFade14At = 0x04901C, kFade04 = 0x048F28, kPaletteLoad = 0x049034;
constexpr uint32_t kKillAward = 0x044010, kGaugeHide = 0x01FD82, kObjMove = 0x05968A, kScriptRun = 0x059DEA;
constexpr uint32_t kTurn = 0x059BEE, kRandomByte = 0x057C84, kTab128 = 0x057EBA, kSpawnStep = 0x014E3C;
constexpr uint32_t kFixtureStart = 0x40002000;

uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }
EnemyPass frame() { return enemy_pass(kSlot); }
// The attribute bytes of parts 0-11.
std::vector<uint32_t> banks() {
    std::vector<uint32_t> b;
    for (int n = 0; n < 12; ++n) b.push_back(r8(part(n) + 2));
    return b;
}
std::vector<uint32_t> banks_of(uint32_t body, uint32_t middle, uint32_t launcher) {
    std::vector<uint32_t> b(12, middle);
    for (int n = 0; n < 5; ++n) b[(size_t)n] = body;
    b[11] = launcher;
    return b;
}

}  // namespace

TEST(LargeObjectC, PaletteStepsEveryThirtyThreeFramesThenTheFinalFade) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    std::vector<int> steps, finals;
    for (int f = 1; f <= 250; ++f) {
        // A fade runs from the third step on: those steps are refused, their sources still
        // advance, and the final fade starts over it.
        if (f == 83) vxm_rig_w16(w_fade, 0x0008);
        const EnemyPass p = frame();
        ASSERT_EQ(p.stop, 0) << f;
        for (const VxmRigCall& c : enemy_calls(p, kFade0c)) {
            steps.push_back(f);
            EXPECT_EQ(c.a[0], LARGE_C_PALETTE_STEPS + 8 * (uint32_t)(steps.size() - 1)) << f;
            EXPECT_EQ(c.ret, 0x031D1Eu);
        }
        for (const VxmRigCall& c : enemy_calls(p, kFade14At)) {
            finals.push_back(f);
            EXPECT_EQ(c.a[0], LARGE_C_FINAL_FADE);
            EXPECT_EQ(c.a[1], w_fade);
            EXPECT_EQ(c.ret, 0x031D02u);
        }
        if (f == 247) { EXPECT_EQ(r16(w_large_word4), 0u); }
    }
    EXPECT_EQ(steps, (std::vector<int>{17, 50, 83, 116, 149, 182, 215}));
    EXPECT_EQ(finals, std::vector<int>{248});
    EXPECT_EQ(r32(task() + 42), LARGE_C_PALETTE_STEPS + 56);
    EXPECT_EQ(r32(w_fade + 66), LARGE_C_FINAL_FADE);
    EXPECT_EQ(r16(w_fade), 0x14u);
    EXPECT_EQ(r16(w_large_word4), 1u);
    EXPECT_EQ(r8(task() + 39), 0u);
    EXPECT_EQ(r8(task() + 46), 0u);
    // The first sixty frames after the sequence the parts are not hittable yet.
    EXPECT_EQ(r16(task() + 30), 58u);
    EXPECT_EQ(r8(part(1)), 0x80u);
}

TEST(LargeObjectC, ActivationMakesFivePartsHittableWithATrailAndTheFightColours) {
    for (bool full : {false, true}) {
        enemy_large_c(kSlot, kKind, kFixtureStart);
        vxm_rig_w8(task() + 39, 0);
        vxm_rig_w16(task() + 30, 2);
        for (uint32_t e = 0; full && e < 15; ++e) vxm_rig_w32(w_trail_requests + 8 * e, 0x00100000 + e);
        EXPECT_EQ(enemy_calls(frame(), kPaletteLoad).size(), 0u);
        EXPECT_EQ(r8(part(1)), 0x80u);
        const EnemyPass p = frame();
        for (int n = 0; n < 13; ++n) {
            const bool hittable = n == 0 || n == 1 || n == 2 || n == 7 || n == 8;
            EXPECT_EQ(r8(part(n)), hittable ? 0xE1u : 0x80u) << n << full;
        }
        EXPECT_EQ(r8(w_event_flags) & 4, 4u);
        const auto loads = enemy_calls(p, kPaletteLoad);
        if (full) {
            EXPECT_EQ(loads.size(), 0u);
            EXPECT_EQ(r32(w_trail_requests), 0x00100000u);
            EXPECT_EQ(r32(w_trail_requests + 4), 0u);
        } else {
            ASSERT_EQ(loads.size(), 2u);
            EXPECT_EQ(loads[0].a[0], LARGE_C_FIGHT_COLOURS_A);
            EXPECT_EQ(loads[1].a[0], LARGE_C_FIGHT_COLOURS_B);
            EXPECT_EQ(r32(w_trail_requests), part(0));
            EXPECT_EQ(r32(w_trail_requests + 4), 0x03000000u);
       
        }
    }
}

TEST(LargeObjectC, HitsInTwoPartsCostTheLargerLossFlashAndTurnTheFlashBack) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(w_gauge_value, 0x12345678);
    EnemyPass p = frame();
    EXPECT_EQ(r32(w_gauge_value), 0x12345678u);   // no hit, no gauge
    EXPECT_EQ(banks(), banks_of(0x22, 0x2F, 0x21));
    enemy_hit(part(1), 0x10, 5);
    enemy_hit(part(7), 0x08, 9);
    p = frame();
    EXPECT_EQ(r32(task() + 22), 0x15000u - 9);
    EXPECT_EQ(r32(w_gauge_value), 0x15000u - 9);
    for (int n : {0, 1, 2, 7, 8}) {
        EXPECT_EQ(r16(part(n) + 24), 0x7FFFu) << n;
        EXPECT_EQ(r8(part(n)), 0xE1u) << n;
    }
    auto awards = enemy_calls(p, kKillAward);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(awards[0].a[6], part(0));
    EXPECT_EQ(awards[0].ret, 0x031DC4u);
    EXPECT_EQ(banks(), std::vector<uint32_t>(12, 0x12));
    // A hit in the frame after the flash gives the normal banks back; once an escort is
    // lost every hit frame awards twice.
    vxm_rig_w16(w_large_word3, 1);
    enemy_hit(part(0), 0x04, 3);
    p = frame();
    EXPECT_EQ(banks(), banks_of(0x22, 0x2F, 0x21));
    EXPECT_EQ(enemy_returns(p, kKillAward), (std::vector<uint32_t>{0x031DC4, 0x031DD2}));
    EXPECT_EQ(r32(task() + 22), 0x15000u - 12);
}

TEST(LargeObjectC, HitsCountWhileFrozenOrHeldButTheTimeLimitStands) {
    for (uint32_t word : {w_motion_freeze, w_bullet_hold}) {
        enemy_large_c(kSlot, kKind, kFixtureStart);
        enemy_large_c_fight(kSlot);
        vxm_rig_w16(word, 1);
        enemy_hit(part(8), 0x10, 0x100);
        frame();
        EXPECT_EQ(r16(task() + 26), 10800u);
        EXPECT_EQ(r32(task() + 22), 0x15000u - 0x100);
        vxm_rig_w16(word, 0);
        frame();
        EXPECT_EQ(r16(task() + 26), 10799u);
    }
}

TEST(LargeObjectC, LowVitalityBlinksTwoFramesInSixteenAndAHitThereStillFlashes) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(task() + 22, 0x5400);
    vxm_rig_w16(w_frame_count, 0x20);
    frame();
    EXPECT_EQ(banks(), banks_of(0x22, 0x2F, 0x21));   // not below 0x5400 yet
    vxm_rig_w32(task() + 22, 0x53FF);
    vxm_rig_w16(w_frame_count, 0x20);
    frame();
    EXPECT_EQ(banks(), std::vector<uint32_t>(12, 0));
    frame();                                           // 0x21: still a blink frame
    EXPECT_EQ(banks(), std::vector<uint32_t>(12, 0));
    frame();                                           // 0x22
    EXPECT_EQ(banks(), banks_of(0x22, 0x2F, 0x21));
    vxm_rig_w16(w_frame_count, 0x30);
    frame();
    enemy_hit(part(2), 0x10, 1);
    frame();
    EXPECT_EQ(banks(), std::vector<uint32_t>(12, 0x12));
}

TEST(LargeObjectC, VitalityExactlyZeroFightsOn) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w32(task() + 22, 9);
    enemy_hit(part(0), 0x10, 9);
    frame();
    EXPECT_EQ(r32(task() + 22), 0u);
    EXPECT_EQ(r8(part(0) + 1) & 0x80, 0u);
    enemy_hit(part(0), 0x10, 1);
    frame();
    EXPECT_EQ(r8(part(0) + 1) & 0x80, 0x80u);
}

TEST(LargeObjectC, DestroyedInTimePaysAndSetsUpTheDestructionInThatFrame) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w32(task() + 22, 5);
    vxm_rig_w32(w_bonus_amount, 0);
    vxm_rig_w16(w_frame_count, 1);   // an odd frame: the thrown parts stand
    vxm_rig_w32(part(0) + 6, 0x4000F000);
    frame();                         // the parts take part 0's position
    const uint32_t pos = r32(part(0) + 6);
    ASSERT_EQ(pos, 0x4000F000u);
    vxm_rig_w16(w_frame_count, 3);
    enemy_hit(part(2), 0x08, 9);
    const EnemyPass p = frame();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r32(w_bonus_amount), 0x00030000u);
    EXPECT_EQ(r32(w_gauge_value), 0xFFFFFFFCu);
    EXPECT_EQ(r8(w_event_flags) & 0xC0, 0xC0u);
    EXPECT_EQ(r16(part(0)), 0x8080u);
    for (int n : {1, 2, 7, 8}) EXPECT_EQ(r8(part(n)), 0x80u) << n;
    EXPECT_EQ(r16(part(1) + 26), 0x041Cu);
    EXPECT_EQ(r16(part(2) + 26), 0x0324u);
    EXPECT_EQ(r16(part(7) + 26), 0x021Cu);
    EXPECT_EQ(r16(part(8) + 26), 0x0124u);
    // Word operations on parts 1 and 8, longs on parts 2 and 7: part 7's y 0xF000 + 0x1000
    // carries into its x, part 1's 0xF000 + 0x1200 does not.
    EXPECT_EQ(r32(part(1) + 6), 0x34000200u);
    EXPECT_EQ(r32(part(2) + 6), 0x3400DE00u);
    EXPECT_EQ(r32(part(7) + 6), 0x42010000u);
    EXPECT_EQ(r32(part(8) + 6), 0x4200E000u);
    // The first destruction frame: part 0 drifts, parts 5, 6 and 11 stay with it, the
    // followers are where the last alive frame put them.
    EXPECT_EQ(r32(part(0) + 6), 0x3FF8F000u);
    for (int n : {5, 6, 11}) EXPECT_EQ(r32(part(n) + 6), 0x3FF8F000u) << n;
    for (int n : {3, 4, 9, 10}) EXPECT_EQ(r32(part(n) + 6), pos) << n;
    const uint32_t offsets[][2] = {{1, 0xFA00FA00}, {2, 0xFA00FA00}, {7, 0xF400F400}, {8, 0xF400F400},
                                   {3, 0xFA00F000}, {4, 0xFA010400}, {9, 0xF600F600}, {10, 0xF6010200}};
    for (const auto& o : offsets) EXPECT_EQ(r32(part((int)o[0]) + 12), o[1]) << o[0];
    EXPECT_EQ(banks(), std::vector<uint32_t>(12, 0x22));
    const auto fades = enemy_calls(p, kFade04);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].a[0], LARGE_C_END_FADE);
    EXPECT_EQ(fades[0].ret, 0x031FB4u);
    EXPECT_EQ(enemy_returns(p, 0x05A726), std::vector<uint32_t>{0x031EFE});
    EXPECT_EQ(enemy_returns(p, 0x05A78C), std::vector<uint32_t>{0x031F04});
    EXPECT_EQ(r16(task() + 28), 219u);
    EXPECT_EQ(p.staging_a.size(), 11u);
    EXPECT_EQ(p.sprites.size(), 0u);
}

TEST(LargeObjectC, TimeOutWithAPlayerShowsMinus128ThenHidesTheGauge) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    enemy_player(1, 0x3000, 0x3000);
    vxm_rig_w16(task() + 26, 1);
    vxm_rig_w32(w_bonus_amount, 0x77);
    enemy_watch(kGaugeHide, w_gauge_value, 2);
    const EnemyPass p = frame();
    EXPECT_EQ(p.watched, (std::vector<uint16_t>{0xFFFF, 0xFF80}));
    EXPECT_EQ(r32(w_gauge_value), 0xFFFFFFFFu);
    EXPECT_EQ(r32(w_bonus_amount), 0u);
    EXPECT_EQ(r32(task() + 22), 0xFFFFFFFFu);
    EXPECT_EQ(r16(part(0)), 0x8080u);
    EXPECT_EQ(r16(task() + 28), 219u);
}

TEST(LargeObjectC, WithNobodyAliveTheObjectFightsOn) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(task() + 22, 5);
    vxm_rig_w16(w_frame_count, 2);   // 200 is low: a frame that does not blink
    enemy_hit(part(1), 0x10, 9);
    frame();
    EXPECT_EQ(r32(task() + 22), 200u);
    EXPECT_EQ(r8(part(0) + 1) & 0x80, 0u);
    EXPECT_EQ(banks(), banks_of(0x22, 0x2F, 0x21));
    vxm_rig_w16(task() + 26, 1);
    frame();
    EXPECT_EQ(r16(task() + 26), 300u);
    EXPECT_EQ(r32(task() + 22), 200u);
    EXPECT_EQ(r8(part(0) + 1) & 0x80, 0u);
}

TEST(LargeObjectC, EntryScriptUntilItStandsThenFreeFlightInTheSameFrame) {
    enemy_large_c(kSlot, kKind, kFixtureStart, enemy_script_then_stand(2, 0x20, 3, 0x40));
    for (int f = 1; f <= 3; ++f) {
        const EnemyPass p = frame();
        EXPECT_EQ(enemy_calls(p, kScriptRun).size(), 1u) << f;
        for (uint32_t ret : enemy_returns(p, kObjMove)) EXPECT_NE(ret, 0x031C76u) << f;   // only the script's own
        EXPECT_EQ(r16(task() + 48), 0u) << f;
    }
    vxm_rig_w16(w_random_index, 0x0010);
    const EnemyPass p = frame();
    EXPECT_EQ(r16(task() + 48), 1u);
    EXPECT_EQ(r8(part(0) + 26), 3u);
    EXPECT_EQ(r8(part(0) + 27), enemy_random_tab128(0x11));
    EXPECT_EQ(enemy_returns(p, kTab128), std::vector<uint32_t>{0x031C6C});
    EXPECT_EQ(enemy_returns(p, kObjMove).back(), 0x031C76u);
    // Free flight from then on: no script.
    EXPECT_EQ(enemy_calls(frame(), kScriptRun).size(), 0u);
}

TEST(LargeObjectC, SteeringTargetsByZoneAndTurnsOneStepAFrame) {
    // r = the random byte drawn (index 0x21).
    const uint32_t r = enemy_random_a(0x21);
    struct Case {
        uint16_t x, y;
        int target;   // -1: none
    };
    const Case cases[] = {
        {0x3C00, 0x13FF, (int)((r + 16) & 63)}, {0x3C00, 0x2800, (int)((r + 48) & 63)},
        {0x39FF, 0x1400, (int)(r & 63)},        {0x4000, 0x27FF, (int)((r + 32) & 63)},
        {0x3A00, 0x1400, -1},                   {0x3FFF, 0x27FF, -1},
    };
    for (const Case& c : cases) {
        enemy_large_c(kSlot, kKind, kFixtureStart);
        enemy_large_c_fight(kSlot);
        vxm_rig_w16(part(0) + 6, c.x);
        vxm_rig_w16(part(0) + 8, c.y);
        vxm_rig_w16(part(1) + 26, 0x2A00);
        vxm_rig_w16(w_random_index, 0x20);
        const EnemyPass p = frame();
        EXPECT_EQ(enemy_returns(p, kRandomByte).at(0), 0x031C98u);
        if (c.target < 0) {
            EXPECT_EQ(r16(part(1) + 26), 0x2A00u) << c.x << " " << c.y;
        } else {
            EXPECT_EQ(r8(part(1) + 26), (uint32_t)c.target) << c.x << " " << c.y;
            EXPECT_EQ(r8(part(1) + 27), 1u);
       
        }
    }
    // Turning: one step a frame toward the target, the flag cleared on arrival.
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    vxm_rig_w8(part(0) + 27, 8);
    vxm_rig_w16(part(1) + 26, 0x0A01);
    EnemyPass p = frame();
    ASSERT_EQ(enemy_calls(p, kTurn).size(), 1u);
    EXPECT_EQ(enemy_calls(p, kTurn)[0].d[1] & 0xFF, 10u);
    EXPECT_EQ(r8(part(0) + 27), 9u);
    EXPECT_EQ(r8(part(1) + 27), 1u);
    frame();
    EXPECT_EQ(r8(part(0) + 27), 10u);
    EXPECT_EQ(r8(part(1) + 27), 0u);
}

TEST(LargeObjectC, HistoryShiftsFollowingTheScrollButForSlotOneAlsoWhileFrozen) {
    for (bool frozen : {false, true}) {
        const uint32_t p0 = enemy_large_c(kSlot, kKind, kFixtureStart);
        enemy_large_c_fight(kSlot);
        for (int n = 0; n < 19; ++n) vxm_rig_w32(history(p0, n), 0x01000100u * (uint32_t)(n + 1));
        enemy_view(0, 0x10);
        enemy_motion_freeze(frozen ? 1 : 0);
        const uint32_t before = r32(p0 + 6);
        const EnemyPass p = frame();
        // The object task lowers part 0 by the scroll before the frame.
        EXPECT_EQ(r32(history(p0, 0)), before - 0x10);
        EXPECT_EQ(r32(history(p0, 1)), 0x01000100u);
        for (int n = 2; n < 19; ++n) EXPECT_EQ(r32(history(p0, n)), 0x01000100u * (uint32_t)n - 0x10) << n;
        for (uint32_t at : {kObjMove, kRandomByte}) EXPECT_EQ(enemy_calls(p, at).empty(), frozen) << std::hex << at;
        EXPECT_EQ(enemy_calls(p, kTurn).size() + enemy_calls(p, kScriptRun).size(), 0u);
    }
}

TEST(LargeObjectC, FinalWaitCycles) {
    enemy_large_c(kSlot, kKind, kFixtureStart);
    vxm_rig_w8(part(0) + 1, 0x80);
    vxm_rig_w16(task() + 28, 0);
    vxm_rig_w16(task() + 30, 5);
    vxm_rig_w16(w_transition_running, 0);
    const EnemyPass p = frame();
    EXPECT_EQ(r16(task() + 30), 4u);
    // MOVEA 4, BTST #,d16 16, BNE.W 10, TST.W d16 12, BEQ.W 10, TST.W (abs) 16, BNE.W 12,
    // SUBQ.W d16 16, BCC.S 10, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kFrame, 0x031C30, 0x032CB8), 122u);
}

TEST(LargeObjectC, CheckPointsOfTheFramesLoops) {
    using Points = std::vector<uint32_t>;
    const auto in_c = [](const EnemyPass& p) { return enemy_check_points_in(p, 0x031C30, 0x032CB8); };
    enemy_large_c(kSlot, kKind, kFixtureStart);
    enemy_large_c_fight(kSlot);
    // The parts' positions (ten turns back), the gun loop (once back); nothing else loops.
    Points fight(10, 0x0323C0);
    fight.push_back(0x03298E);
    EXPECT_EQ(in_c(frame()), fight);
    // Nobody alive at the end decision: the branch back to the normal colours.
    vxm_rig_w32(task() + 22, 5);
    enemy_hit(part(1), 0x10, 9);
    Points nobody = {0x031EC2};
    nobody.insert(nobody.end(), fight.begin(), fight.end());
    EXPECT_EQ(in_c(frame()), nobody);
    // The set-up's attribute loop (eleven turns back), then the destruction frame.
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w32(task() + 22, 5);
    enemy_hit(part(1), 0x10, 9);
    EXPECT_EQ(in_c(frame()), Points(11, 0x031FA4));
}
