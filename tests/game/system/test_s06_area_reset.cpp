// The game-area resets: what of work RAM each clears and keeps, the bullet marks, the
// registers, flags and costs.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t AREA_START = 0x1017A8;   // first word of the play area
constexpr uint32_t AREA_END = 0x10E8F2;     // first word above it
constexpr uint32_t KEPT_START = 0x1019C6;   // the block the split reset keeps
constexpr uint32_t KEPT_END = 0x102C8C;
constexpr uint32_t CHECK_LOW = 0x101000;    // the stretch of work RAM compared
constexpr uint32_t CHECK_HIGH = 0x10F800;   // (the stack at the top is the routine's own)

uint8_t pattern(uint32_t address) { return (uint8_t)(address * 37 + (address >> 8) + 1) | 0x01; }

void fill_work_ram() {
    for (uint32_t a = CHECK_LOW; a < CHECK_HIGH; ++a) vxm_rig_w8(a, pattern(a));
}

bool is_bullet_x(uint32_t address) {
    if (address < 0x106CB6 || address >= 0x106CB6 + 245 * 64) return false;
    const uint32_t offset = (address - 0x106CB6) % 64;
    return offset == 6 || offset == 7;
}

struct Case {
    const char* what;
    uint32_t entry;
    bool split;
    uint32_t d0;
    uint64_t cycles, checkpoints;
};

}  // namespace

TEST(GameAreaReset, ClearsThePlayAreaAndKeepsEverythingAroundIt) {
    const Case cases[] = {
        {"whole area, D0 zero", 0x058238, false, 0, 597800, 0x68A4 + 244},
        {"whole area, D0 negative", 0x058238, false, 0x80000001, 597800, 0x68A4 + 244},
        {"split, D0 positive", 0x05826A, true, 0x00001234, 536604, 270 + 24114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_work_ram();
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00200000u + (uint32_t)i;
        CPU.d[0] = c.d0;
        CPU.flag_v = CPU.flag_c = 1;
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) d[i] = CPU.d[i], a[i] = CPU.a[i];

        ASSERT_EQ(vxm_rig_call(c.entry), 0);

        int wrong = 0;
        for (uint32_t addr = CHECK_LOW; addr < CHECK_HIGH; ++addr) {
            uint32_t want;
            if (addr < AREA_START || addr >= AREA_END) want = pattern(addr);
            else if (c.split && addr >= KEPT_START && addr < KEPT_END) want = pattern(addr);
            else if (!c.split && is_bullet_x(addr)) want = 0xFF;
            else want = 0;
            if (vxm_rig_r8(addr) != want && wrong++ < 5) ADD_FAILURE() << std::hex << "byte " << addr;
        }
        EXPECT_EQ(wrong, 0);
        // The words on either side of the area, by name.
        EXPECT_EQ(vxm_rig_r8(w_flow_state + 1), pattern(w_flow_state + 1));
        EXPECT_EQ(vxm_rig_r8(w_palette_buf), pattern(w_palette_buf));

        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
            EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
        }
        EXPECT_EQ(CPU.flag_n, c.d0 >> 31);
        EXPECT_EQ(CPU.flag_z, c.d0 == 0 ? 1 : 0);
        EXPECT_EQ(CPU.flag_v + CPU.flag_c, 0);
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.boundary_count, c.checkpoints);
    }
}
