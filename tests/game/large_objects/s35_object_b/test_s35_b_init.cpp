// Large object B's init: the cells from the template, the start delay less the level, the
// task fields, the position history, the palette, the four satellites' blocks, a full
// group, and the guard against too few cells.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_b.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kKind = 0x7E;                     // any kind: the test's ObjectTypeTable entry
constexpr uint32_t kInit = 0x02E7D8, kUpdate = 0x02EBF4;
constexpr uint32_t kTemplate = 0x02E8F2, kPalette = 0x031226;
constexpr uint32_t kPartSetup = 0x059F28, kPaletteLoad = 0x049034, kTaskStart = 0x0581A8;
constexpr uint32_t kB = w_part_pool_a;

// 26 short entries (16 bytes): part i's attribute 0x3100 + i, code 0x0600 + i, word +28
// 0x1000 + 0x0101 i, byte +30 0x05, byte +31 i.
void b_template() {
    for (uint32_t i = 0; i < 26; ++i) {
        const uint32_t at = kTemplate + 16 * i;
        vxm_test_rom_poke32(at, 0x00003100 + i);
        vxm_test_rom_poke16(at + 4, 0x0600 + i);
        vxm_test_rom_poke16(at + 6, 0x0101);
        vxm_test_rom_poke32(at + 8, 0xFC00FC00);
        vxm_test_rom_poke32(at + 12, (0x1000 + 0x0101 * i) << 16 | 0x0500 | i);
    }
}

// B's task in slot 9 with `cells` cells from w_part_pool_a, w_spawn_params, the command
// words and the rest seeded.
uint32_t b_task(uint32_t cells_m1) {
    enemy_begin();
    b_template();
    vxm_test_rom_poke32(kPalette, 0x00010200);       // one block at buffer offset 0x200
    vxm_test_rom_poke32(kPalette + 4, 0x0D0000);     // its colours
    enemy_kind(kKind, cells_m1, kInit, kUpdate);
    const uint32_t r = enemy_task({kSlot, kKind, 0, 0});
    vxm_rig_w8(r + 4, cells_m1);
    vxm_rig_w32(r + 6, kB);
    for (uint32_t i = 0; i < 26 * 32; i += 4) vxm_rig_w32(kB + i, 0x5A5A5A5A);
    for (uint32_t i = 0; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    for (uint32_t w = w_large_word0; w <= w_large_word3; w += 2) vxm_rig_w16(w, 2);
    vxm_rig_w8(w_event_flags, 0x40);
    vxm_rig_w16(w_level, 0x0007);
    return r;
}

uint32_t call(uint32_t r) {
    CPU.a[5] = r;
    CPU.a[6] = kB;
    const int stop = vxm_rig_call(kInit);
    if (stop) ADD_FAILURE() << std::hex << "stopped at " << vxm_untraced_target;
    return (uint32_t)stop;
}

}  // namespace

TEST(LargeObjectBInit, FillsTheTaskFieldsThePartZeroStartAndThePositionHistory) {
    const uint32_t r = b_task(25);
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(call(r), 0u);
    const uint64_t own = CPU.cycles - t0 - vxm_rig_entry_cycles(kPartSetup) - vxm_rig_entry_cycles(kPaletteLoad) -
                         vxm_rig_entry_cycles(kTaskStart);
    // Up to the starts 596 (LEA 12, JSR 20, MOVE.L A0 16, MOVE.W abs 16, SUB.B 16, CLR.L 24,
    // BSET abs 24, 2 x MOVE.L #imm 24, MOVE.W #imm 16, 4 x CLR.W 16, MOVE.W #imm 16,
    // 3 x CLR.W 16, MOVE.L #imm 24, MOVE.B #imm 16, LEA 12, JSR 20, MOVE.L 16, 8 x MOVE.L 16,
    // 2 x CLR.L abs 28, MOVEQ 4); the starts 88, 64, 96 and 76.
    EXPECT_EQ(own, 920u);
    EXPECT_EQ(vxm_rig_entry_calls(kPartSetup), 1);
    ASSERT_EQ(vxm_rig_entry_calls(kPaletteLoad), 1);
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kPaletteLoad) { EXPECT_EQ(c.a[0], kPalette); }

    EXPECT_EQ(vxm_rig_r32(r + 54), kTemplate + 26 * 16);
    EXPECT_EQ(vxm_rig_r32(r + 22), 0x38000u);
    EXPECT_EQ(vxm_rig_r32(r + 26), 18000u);
    EXPECT_EQ(vxm_rig_r16(r + 30), 180u);
    for (uint32_t off : {34u, 36u, 38u, 40u, 48u, 50u}) EXPECT_EQ(vxm_rig_r16(r + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r8(r + 52), 0u);
    EXPECT_EQ(vxm_rig_r8(r + 53), 0x08u);
    EXPECT_EQ(vxm_rig_r8(kB + 30), 0xFEu);           // 0x05 - 0x07
    EXPECT_EQ(vxm_rig_r8(kB + 32 + 31), 1u);         // part 1 +31 from the template
    EXPECT_EQ(vxm_rig_r8(kB + 32 + 30), 0x05u);      // part 1 keeps the template's
    EXPECT_EQ(vxm_rig_r32(kB + 6), 0x6C001E00u);
    EXPECT_EQ(vxm_rig_r8(kB + 27), 32u);
    EXPECT_EQ(vxm_rig_r16(kB + 4), 0x0600u);
    EXPECT_EQ(vxm_rig_r16(kB + 25 * 32 + 4), 0x0619u);
    EXPECT_EQ(vxm_rig_r32(kB + 646), 0u);
    EXPECT_EQ(vxm_rig_r16(kB + 662), 0u);
    for (uint32_t off : {560u, 564u, 568u, 572u, 592u, 596u, 600u, 604u})
        EXPECT_EQ(vxm_rig_r32(kB + off), 0x6C001E00u) << off;
    EXPECT_EQ(vxm_rig_r8(w_event_flags), 0x41u);
    for (uint32_t w = w_large_word0; w <= w_large_word3; w += 2) EXPECT_EQ(vxm_rig_r16(w), 0u);
}

TEST(LargeObjectBInit, StartsTwoPlainAndTwoOffsetSatellitesWithTheirPartsAndCommandWords) {
    const uint32_t r = b_task(25);
    ASSERT_EQ(call(r), 0u);
    struct Want {
        int slot;
        uint32_t kind, part_pos, word;
        int part28;                                   // the part whose word +28 is at +8, or -1
    };
    const Want want[4] = {{7, 0x3D, kB + 70, w_large_word0, -1},
                          {8, 0x3D, kB + 102, w_large_word1, -1},
                          {10, 0x3E, kB + 198, w_large_word2, 6},
                          {11, 0x3E, kB + 230, w_large_word3, 7}};
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(started.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const EnemyTaskRecord& t = started[i];
        EXPECT_EQ(t.slot, want[i].slot);
        EXPECT_EQ(t.kind, want[i].kind);
        EXPECT_EQ(t.obj_flags, 0);
        EXPECT_EQ(t.path, 0);
        std::vector<uint8_t> block(40, 0xAA);
        for (int k = 0; k < 4; ++k) {
            block[k] = (uint8_t)(want[i].part_pos >> (24 - 8 * k));
            block[4 + k] = (uint8_t)(want[i].word >> (24 - 8 * k));
        }
        if (want[i].part28 >= 0) {
            // Part 6 / 7 +28: 0x1000 + 0x0101 i from the template.
            const uint32_t w = 0x1000 + 0x0101 * (uint32_t)want[i].part28;
            block[8] = (uint8_t)(w >> 8);
            block[9] = (uint8_t)w;
        }
        EXPECT_EQ(t.block, block);
    }
}

TEST(LargeObjectBInit, AFullGroupStartsNoSatelliteButTheInitCompletes) {
    const uint32_t r = b_task(25);
    for (int slot = 7; slot <= 54; ++slot)
        if (slot != kSlot) vxm_rig_w16(enemy_record(slot), 0x8000 | (uint32_t)slot);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call(r), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(kTaskStart), 4);
    EXPECT_TRUE(CPU.flag_c);
    for (int slot = 7; slot <= 54; ++slot)
        if (slot != kSlot) { EXPECT_EQ(vxm_rig_r16(enemy_record(slot)), 0x8000u | (uint32_t)slot) << slot; }
    EXPECT_EQ(vxm_rig_r32(kB + 604), 0x6C001E00u);
    EXPECT_EQ(vxm_rig_r16(r + 30), 180u);
}

TEST(LargeObjectBInit, OnTheImagesTemplateEveryPatternIsArmedAndTheSatellitesGetTheirOffsets) {
    enemy_begin();
    vxm_test_large_b_kind_for_obj_task(vxm_program_rom);
    vxm_test_template_for_large_b_init(vxm_program_rom);
    vxm_test_spawn_list_for_large_b_main(vxm_program_rom);
    vxm_test_palettes_for_large_b(vxm_program_rom);
    EXPECT_EQ(vxm_rig_r32(ObjectTypeTable + 8 * VXM_TEST_LARGE_B_KIND), kInit - 2);
    EXPECT_EQ(vxm_rig_r32(ObjectTypeTable + 8 * VXM_TEST_LARGE_B_KIND + 4), kUpdate);
    EXPECT_EQ(vxm_rig_r16(kInit - 2), 25u);
    const uint32_t r = enemy_task({kSlot, VXM_TEST_LARGE_B_KIND, 0xC0, 0});
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t b = enemy_part(kSlot, 0);
    // Every request but the two launches that the init clears; the delays and counts.
    for (uint32_t off : {642u, 643u, 644u, 645u, 651u, 652u, 653u, 654u, 655u}) EXPECT_EQ(vxm_rig_r8(b + off), 0x80u) << off;
    EXPECT_EQ(vxm_rig_r32(b + 646), 0u);
    EXPECT_EQ(vxm_rig_r8(b + 674), 30u);
    EXPECT_EQ(vxm_rig_r8(b + 677), 90u);
    EXPECT_EQ(vxm_rig_r8(b + 612), 4u);
    EXPECT_EQ(vxm_rig_r8(b + 620), 3u);
    EXPECT_EQ(vxm_rig_r8(b + 628), 4u);
    EXPECT_EQ(vxm_rig_r8(b + 694), 2u);
    EXPECT_NE(vxm_rig_r8(b + 691), 0u);
    EXPECT_NE(vxm_rig_r8(b + 692), 0u);
    // The seven hittable parts with full hit points; the list behind the template.
    for (int n : {6, 7, 9, 10, 14, 15, 16}) EXPECT_EQ(vxm_rig_r16(b + 32 * n + 24), 0x7FFFu) << n;
    EXPECT_EQ(vxm_rig_r32(vxm_rig_r32(r + 54)), 0x00028000u);
    // The offset satellites of parts 6 and 7 ride 0x0C00 to either side.
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[2].block[8] << 8 | started[2].block[9], 0x0C00);
    EXPECT_EQ(started[3].block[8] << 8 | started[3].block[9], 0xF400);
}
