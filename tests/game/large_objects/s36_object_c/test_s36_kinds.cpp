// The four kinds of the synthetic image run by the generic object task: its first pass
// takes the cells the count word asks for and runs the init, the next runs the update.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_c.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

TEST(LargeObjectCKinds, TheObjectTaskRunsEachKindsInitThenItsUpdate) {
    struct Case {
        uint32_t kind, init, update;
        int cells;
    };
    const Case cases[] = {
        {VXM_TEST_SHELL_KIND, 0x0336CC, 0x03374C, 1},
        {VXM_TEST_TILE_BLOCK_KIND, 0x0337EE, 0x033836, 10},
        {VXM_TEST_BLAST_KIND, 0x033C16, 0x033DD2, 5},
        {VXM_TEST_BLAST_E_KIND, 0x035F8E, 0x0361CC, 7},
    };
    const uint32_t r = 0x100002 + 64 * 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        vxm_rig_reset();
        uint8_t* rom = vxm_program_rom;
        vxm_test_shell_kind_for_obj_task(rom);
        vxm_test_tile_block_kind_for_obj_task(rom);
        vxm_test_blast_kind_for_obj_task(rom);
        vxm_test_blast_e_kind_for_obj_task(rom);
        vxm_test_template_for_shell_init(rom);
        vxm_test_flash_codes_for_shell_init(rom);
        vxm_test_start_codes_for_tile_block_init(rom);
        vxm_test_velocity_tables_for_velocity(rom);
        vxm_rig_w32(w_stage_ptr_b, 0x40E000);
        vxm_rig_w16(r, 0x8007);
        vxm_rig_w16(r + 2, 0);
        vxm_rig_w8(r + 12, c.kind);
        vxm_rig_w8(r + 13, 0);
        vxm_rig_w32(r + 16, c.kind == VXM_TEST_SHELL_KIND ? w_part_pool_b : 0x20001800);
        vxm_rig_w32(w_part_pool_b + 6, 0x20001800);   // the shell's launcher record
        vxm_rig_w16(w_task_index, 7);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_pass({7}), 0);
        EXPECT_EQ(vxm_rig_r8(r + 4), (uint32_t)c.cells - 1);
        EXPECT_EQ(vxm_rig_returns_of(c.init), std::vector<uint32_t>{0x048AAE});
        // The shell's init runs on into its update in the same frame.
        EXPECT_EQ(vxm_rig_entry_calls(c.update), c.kind == VXM_TEST_SHELL_KIND ? 1 : 0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_pass({7}), 0);
        EXPECT_EQ(vxm_rig_entry_calls(c.init), 0);
        EXPECT_EQ(vxm_rig_entry_calls(c.update), 1);
        EXPECT_EQ(vxm_rig_r16(r), 0x8007u);
    }
}
