// The launched shell: its first frame (muzzle flash and the shell itself in staging list
// B), the flash codes in turn, the hit rules, the low x edge, the freeze it ignores and
// the cancel that explodes it.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_c.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x0336CC, kUpdate = 0x03374C;
constexpr uint32_t kTask = 0x100002 + 64 * 12;
constexpr uint32_t kCell = w_part_pool_a + 32 * 3;
constexpr uint32_t kLauncher = w_part_pool_a + 32 * 30;
constexpr uint32_t kListB = 0x40E000;

// A shell task whose launcher stands at (0x2000, 0x1800) and asks for the offset
// (0xF200, 0x0010) and speed 0x20, direction 0x80.
void arrange() {
    vxm_rig_reset();
    vxm_test_template_for_shell_init(vxm_program_rom);
    vxm_test_flash_codes_for_shell_init(vxm_program_rom);
    vxm_test_velocity_tables_for_velocity(vxm_program_rom);
    vxm_rig_w16(kTask, 0x800C);
    vxm_rig_w8(kTask + 4, 0);
    vxm_rig_w32(kTask + 6, kCell);
    vxm_rig_w32(kTask + 16, kLauncher);
    vxm_rig_w32(kTask + 20, 0xF2000010);
    vxm_rig_w16(kTask + 24, 0x2080);
    vxm_rig_w32(kLauncher + 6, 0x20001800);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

uint32_t staged(int entry, int word) { return vxm_rig_r16(kListB + 16 * (uint32_t)entry + 2 * (uint32_t)word); }

// A flying shell with velocity (vx, vy) at x, y, status byte `status`.
void flying(uint32_t x, uint32_t vx, uint32_t status) {
    arrange();
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    vxm_rig_w16(kTask + 26, vx);
    vxm_rig_w16(kTask + 28, 0x0020);
    vxm_rig_w16(kCell + 6, x);
    vxm_rig_w16(kCell + 8, 0x1000);
    vxm_rig_w8(kCell, status);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

}  // namespace

TEST(Shell, FirstFrameDrawsTheFlashThenTheShell) {
    arrange();
    // The velocity of speed 0x20, direction 0x80, as the velocity routine gives it.
    CPU.d[0] = 0x20;
    CPU.d[1] = 0x80;
    ASSERT_EQ(vxm_rig_call(0x059980), 0);
    const uint32_t vx = CPU.d[2] & 0xFFFF, vy = CPU.d[3] & 0xFFFF;
    ASSERT_NE(vx | vy, 0u);
    arrange();
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    // MOVEA 4, LEA 12, JSR 20, the start 84, MOVEQ/MOVE.B 32, JSR 20, the velocity 24, the
    // flash registers and counter 132, JSR 20, SUBI 20; on into the update at no cost.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x059F28) - vxm_rig_entry_cycles(0x059980) -
                  vxm_rig_entry_cycles(0x05AA24) - vxm_rig_entry_cycles(kUpdate),
              352u);
    EXPECT_EQ(vxm_rig_returns_of(0x059F28), std::vector<uint32_t>{0x0336DA});
    EXPECT_EQ(vxm_rig_returns_of(0x059980), std::vector<uint32_t>{0x033704});
    EXPECT_EQ(vxm_rig_returns_of(0x05AA24), std::vector<uint32_t>{0x033746});
    EXPECT_EQ(vxm_rig_r16(kTask + 26), vx);
    EXPECT_EQ(vxm_rig_r16(kTask + 28), vy);
    // The flash at the start (0x1200, 0x1810) less 16 pixels each way.
    const uint32_t flash[8] = {0x8000, 0x3238, VXM_TEST_SHELL_FLASH_CODES[0], 0x0E00, 0x1410, 0x0202, 0, 0};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(staged(0, w), flash[w]) << w;
    const uint32_t shell[8] = {0x8000, 0x3630, VXM_TEST_SHELL_CODE, (0x1200 - 0x380 + vx) & 0xFFFF, (0x1810 + vy) & 0xFFFF,
                               0x0101, 0xFE00, 0xFE00};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(staged(1, w), shell[w]) << w;
    EXPECT_EQ(staged(2, 0), 0u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 32);
    EXPECT_EQ(vxm_rig_r16(w_variant_cycle), 2u);
    // Three more launches: the codes in turn, the counter 4, 0, 2.
    const uint32_t cycle[3] = {4, 0, 2}, code[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        vxm_rig_w32(w_stage_ptr_b, kListB);
        CPU.a[5] = kTask;
        CPU.a[6] = kCell;
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        EXPECT_EQ(staged(0, 2), VXM_TEST_SHELL_FLASH_CODES[code[i]]) << i;
        EXPECT_EQ(vxm_rig_r16(w_variant_cycle), cycle[i]) << i;
    }
}

TEST(Shell, HitsFlashAndTheFirstStageLetsABit2HitFlyOn) {
    struct Case {
        const char* what;
        uint32_t status;     // byte +0 with the hit marks
        uint32_t hp, lives, stage;
        bool explodes;
        uint32_t attr, status_after, hp_after, lives_after;
    };
    const Case cases[] = {
        {"no hit", 0xC0, 3, 1, 0, false, 0x36, 0xC0, 3, 1},
        {"a hit, points left", 0xD0, 3, 1, 0, false, 0x12, 0xC0, 3, 1},
        {"stage 0, bit 2, a life left", 0xC4, 0xFFFF, 1, 0, false, 0x12, 0x80, 8, 0},
        {"stage 0, bit 2, no life left", 0xC4, 0xFFFF, 0, 0, true, 0, 0, 0, 0},
        {"stage 1", 0xC4, 0xFFFF, 1, 1, true, 0, 0, 0, 0},
        {"stage 0 without bit 2", 0xD8, 0xFFFF, 1, 0, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flying(0x2000, 0x0010, c.status);
        vxm_rig_w8(kCell + 2, 0x36);
        vxm_rig_w16(kCell + 24, c.hp);
        vxm_rig_w8(kCell + 31, c.lives);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x2010u);
        EXPECT_EQ(vxm_rig_r16(kCell + 8), 0x1020u);
        EXPECT_EQ(vxm_rig_entry_calls(0x053BD2), c.explodes ? 1 : 0);   // the part list cleared
        EXPECT_EQ(vxm_rig_r8(kCell + 1) >> 7, c.explodes ? 1u : 0u);
        if (c.explodes) continue;
        if (c.status == 0xC0) {
            // MOVE.B 12, BPL 10, TST 16, BMI 8, MOVE.L 16, ADD 16, SWAP 4, ADD 16, CMPI 16,
            // BCC 8, MOVEQ 4, AND 8, BNE 8, MOVEQ 4, BRA 10, MOVE.B 12, the append 148, RTS 16.
            EXPECT_EQ(CPU.cycles - t0, 328u);
        }
        EXPECT_EQ(vxm_rig_r8(kCell + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(kCell), c.status_after);
        EXPECT_EQ(vxm_rig_r16(kCell + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r8(kCell + 31), c.lives_after);
        EXPECT_EQ(staged(0, 1), c.attr << 8 | vxm_rig_r8(kCell + 3));
        EXPECT_EQ(staged(0, 3), 0x2010u);
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 16);
    }
}

TEST(Shell, EndsPastTheLowEdgeMovesWhileFrozenAndExplodesOnTheCancel) {
    struct Case {
        const char* what;
        uint32_t x;            // before the move of 0x10
        uint32_t freeze, cancel;
        bool ended, explodes;
    };
    const Case cases[] = {
        {"x 0xF7FF flies on", 0xF7EF, 0, 0, false, false},
        {"x 0xF800 ends it", 0xF7F0, 0, 0, true, false},
        {"frozen, it moves on", 0x2000, 1, 0, false, false},
        {"the cancel explodes it", 0x2000, 0, 0x80, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flying(c.x, 0x0010, 0xC0);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w8(w_event_flags, c.cancel);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        EXPECT_EQ(vxm_rig_r16(kTask), c.ended ? 0u : 0x800Cu);
        EXPECT_EQ(vxm_rig_r8(kCell), c.ended ? 0x01u : c.explodes ? 0x80u : 0xC0u);
        EXPECT_EQ(vxm_rig_r8(kCell + 1) >> 7, c.explodes ? 1u : 0u);
        EXPECT_EQ(vxm_rig_entry_calls(0x053BD2), c.explodes ? 1 : 0);
        if (!c.ended && !c.explodes) {
            EXPECT_EQ(vxm_rig_r16(kCell + 6), (c.x + 0x10) & 0xFFFF);
        }
        if (c.ended) {
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB);
        }
    }
}

TEST(Shell, AFullStagingListTakesNothingAndKeepsItsPointer) {
    flying(0x2000, 0x0010, 0xC0);
    const uint32_t full = kListB + 511 * 16;
    vxm_rig_w32(w_stage_ptr_b, full);
    vxm_rig_w16(full, 0x1234);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
    EXPECT_EQ(CPU.cycles - t0, 328u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full);
    EXPECT_EQ(vxm_rig_r16(full), 0x1234u);
}
