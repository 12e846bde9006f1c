/*
 * Plants two moves and an RTS at an entry in the loaded program ROM, calls it through the rig and
 * checks registers, flags, cycles and stop address.
 */
#include "support/rom_data_entry.h"

#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"

void vxm_test_expect_data_entry_runs_its_words(uint32_t entry) {
    SCOPED_TRACE(testing::Message() << std::hex << entry);
    vxm_rig_reset();
    vxm_test_rom_poke16(entry, 0x765A);       // MOVEQ #$5A,D3 (4)
    vxm_test_rom_poke16(entry + 2, 0x3A03);   // MOVE.W D3,D5 (4)
    vxm_test_rom_poke16(entry + 4, 0x4E75);   // RTS: no move
    // Seeded so that each write shows: MOVEQ must replace all 32 bits of D3, MOVE.W only the low
    // half of D5.
    CPU.d[3] = 0xFFFFFFFF;
    CPU.d[5] = 0x12345678;
    CPU.flag_z = CPU.flag_c = CPU.flag_v = 1;
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(entry), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, entry + 4);
    EXPECT_EQ(CPU.cycles - before, 8u);
    EXPECT_EQ(CPU.d[3], 0x0000005Au);
    EXPECT_EQ(CPU.d[5], 0x1234005Au);
    EXPECT_EQ(CPU.flag_z, 0);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(CPU.flag_v, 0);
}
