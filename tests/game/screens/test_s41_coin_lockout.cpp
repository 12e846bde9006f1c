// The coin lockout at full credits through its two entries, and the sixteen-long clear
// used on a player's record before the ranking: what reaches the EEPROM port, what the
// shadow keeps, the registers left alone and the cost of each path.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

std::vector<uint32_t> port_words;
int foreign_writes = 0;
void watch(uint32_t address, int size, uint32_t value) {
    if (address == 0xE00000 && size == 2)
        port_words.push_back(value);
    else if (address != w_eeprom_ctrl && (address < 0x10FFF8 || address >= 0x110000))
        ++foreign_writes;   // the rig's own call pushes its return address below 0x110000
}

void fill_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00200000u + 0x100u * (uint32_t)i;
}

}  // namespace

TEST(CoinLockoutEntries, NineCreditsClearTheLockoutBitsAndWriteTheWordOtherCountsDoNot) {
    struct Case {
        const char* what;
        uint32_t entry, credits;
        std::vector<uint32_t> port;
        uint32_t shadow_after;
        uint64_t cycles;
    };
    // 0x040010: MOVE.W abs,abs 28 + CMPI.W abs 20 + BNE.S 8/10 + ANDI.W abs 24 + MOVE.W 28 + RTS 16.
    // 0x040000: the same with a BRA.W of 10 in place of the first write.
    const Case cases[] = {
        {"both writes at nine", 0x040010, 9, {0xC5A3, 0x05A3}, 0x05A3, 124},
        {"eight: the unchanged word once", 0x040010, 8, {0xC5A3}, 0xC5A3, 74},
        {"ten: the unchanged word once", 0x040010, 10, {0xC5A3}, 0xC5A3, 74},
        {"the lockout alone at nine", 0x040000, 9, {0x05A3}, 0x05A3, 106},
        {"eight: nothing", 0x040000, 8, {}, 0xC5A3, 56},
        {"ten: nothing", 0x040000, 10, {}, 0xC5A3, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_w16(w_eeprom_ctrl, 0xC5A3);
        fill_registers();
        const CpuState before = CPU;
        port_words.clear();
        foreign_writes = 0;
        vxm_bus_set_write_watch(watch);
        const uint64_t start = CPU.cycles;
        const int code = vxm_rig_call(c.entry);
        const uint64_t cost = CPU.cycles - start;
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(port_words, c.port);
        EXPECT_EQ(foreign_writes, 0);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl), c.shadow_after);
        EXPECT_EQ(vxm_rig_r16(w_credits), c.credits);
        EXPECT_EQ(cost, c.cycles);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], before.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], before.a[i]) << "A" << i;
    }
}

TEST(ClearSixteenLongs, ZeroesSixtyFourBytesFromA0AndNothingAround) {
    vxm_rig_reset();
    const uint32_t at = 0x102C8C;
    for (uint32_t a = at - 4; a < at + 68; a += 4) vxm_rig_w32(a, 0xDEADBEEF);
    CPU.a[0] = at;
    CPU.d[0] = 0x12345678;
    CPU.d[1] = 0x9ABCDEF0;
    const uint64_t start = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(0x040A98), 0);
    // MOVEQ 4 + MOVEQ 4 + 16 x MOVE.L D1,(A0)+ 12 + 15 DBRA 10 + the last 14 + RTS 16.
    EXPECT_EQ(CPU.cycles - start, 380u);
    for (uint32_t a = at; a < at + 64; a += 4) EXPECT_EQ(vxm_rig_r32(a), 0u) << std::hex << a;
    EXPECT_EQ(vxm_rig_r32(at - 4), 0xDEADBEEFu);
    EXPECT_EQ(vxm_rig_r32(at + 64), 0xDEADBEEFu);
    EXPECT_EQ(CPU.a[0], at + 64);
    EXPECT_EQ(CPU.d[0], 0x0000FFFFu);   // MOVEQ #15 sets the whole register; DBRA ends its word at -1
    EXPECT_EQ(CPU.d[1], 0u);

    // The loop's one check point, at the DBRA, once for every pass that goes back.
    vxm_rig_reset();
    CPU.a[0] = at;
    vxm_rig_trace_check_points(0x040A98, 0x040AA4);
    ASSERT_EQ(vxm_rig_call(0x040A98), 0);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(15, 0x040A9E));
}
