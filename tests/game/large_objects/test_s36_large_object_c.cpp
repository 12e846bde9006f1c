// Large object C's init, run through the generic object task: the template and the spawn
// list pointer, the start values, the path start in every history slot, the black palette
// bank, the tile block and the two escorts with their blocks, a full task group and the
// guard of the cell count.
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
    EXPECT_EQ(r16(enemy_part(kSlot, 5) + 4), 0x6850u);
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

TEST(LargeObjectC, InitWithTooFewCellsWritesNothing) {
    arrange(11);
    enemy_record_warnings(true);
    const EnemyPass p = enemy_pass(kSlot);
    enemy_record_warnings(false);
    EXPECT_EQ(enemy_warnings().size(), 1u);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(r32(w_large_word0), 0x11112222u);
    EXPECT_EQ(r8(w_event_flags), 0u);
    EXPECT_EQ(enemy_tasks(7, 54, kSlot).size(), 0u);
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
