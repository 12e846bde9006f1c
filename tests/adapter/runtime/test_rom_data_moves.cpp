// The entries inside ROM data: the leading moves their words read as are performed with
// their flags and costs, two at the most, and the run then stops as untraced code at the
// address after them.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"

namespace {

const uint32_t kEntries[] = {0x00BC98, 0x00C898, 0x00D484, 0x00F0A2, 0x00F0EC, 0x00F136, 0x00F180,
                             0x00F25E, 0x00F2A8, 0x00F2F2, 0x00F652, 0x00F69C, 0x00F6E6};

void plant(uint32_t at, const std::vector<uint16_t>& words) {
    for (size_t i = 0; i < words.size(); ++i) vxm_test_rom_poke16(at + 2 * (uint32_t)i, words[i]);
}

void seed() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    CPU.a[0] = 0x100000;
    CPU.a[1] = 0x100010;
    CPU.a[2] = 0x00ABCDEF;
    CPU.flag_x = 1;
    CPU.flag_n = 0;
    CPU.flag_z = 1;
    CPU.flag_v = 1;
    CPU.flag_c = 1;
}

// Cycles of a call that stops at once: the rig's own part of every call here.
uint64_t stop_at_once_cycles() {
    vxm_rig_reset();
    plant(kEntries[0], {0x4E75});
    const uint64_t before = CPU.cycles;
    vxm_rig_call(kEntries[0]);
    return CPU.cycles - before;
}

}  // namespace

TEST(RomDataEntries, AWordThatIsNoMoveStopsAtTheEntryWithNothingChanged) {
    const uint64_t base = stop_at_once_cycles();
    // RTS, ORI.B #0,D0 (the zero image), and MOVE.W (A0),D0 with A0 odd (address error).
    for (uint16_t word : {0x4E75, 0x0000, 0x3010}) {
        for (uint32_t entry : kEntries) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << word);
            vxm_rig_reset();
            plant(entry, {word, 0x303C, 0x1234});
            seed();
            CPU.a[0] = 0x100001;
            const uint64_t before = CPU.cycles;
            EXPECT_EQ(vxm_rig_call(entry), VXM_STOP_UNTRACED);
            EXPECT_EQ(vxm_untraced_target, entry);
            EXPECT_EQ(CPU.cycles - before, base);
            EXPECT_EQ(CPU.d[0], 0x11111111u);
            EXPECT_EQ(CPU.a[0], 0x100001u);
            EXPECT_EQ(CPU.flag_z, 1);
            EXPECT_EQ(CPU.flag_c, 1);
        }
    }
}

TEST(RomDataEntries, TheLeadingMovesRunAndTheStopIsAfterThem) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<uint16_t> words;
        uint32_t stop;       // the address after the moves performed
        uint64_t cycles;     // their costs
        int n, z;            // the flags the last move left (V and C 0, X kept)
    };
    const Case cases[] = {
        // MOVE.W #$1234,D0 (8); MOVEQ #-1,D1 (4); the third, MOVE.L D0,D2, is not reached
        {"immediate word, then quick", 0x00BC98, {0x303C, 0x1234, 0x72FF, 0x2400}, 0x00BC9E, 8 + 4, 1, 0},
        // MOVE.L (A0)+,-(A1) (20), then ORI.B: one move
        {"post-increment to pre-decrement", 0x00F0A2, {0x2318, 0x0000}, 0x00F0A4, 20, 1, 0},
        // MOVE.W $10(PC),D4 (12); MOVE.W D4,D5 (4)
        {"PC-relative, then register", 0x00F136, {0x383A, 0x0010, 0x3A04, 0x4E75}, 0x00F13C, 12 + 4, 1, 0},
        // MOVE.B 2(A0,D1.W),D6 (14); MOVE.B D3,($00100020).L (16)
        {"indexed byte, then absolute long", 0x00F6E6, {0x1C30, 0x1002, 0x13C3, 0x0010, 0x0020}, 0x00F6F0,
         14 + 16, 0, 0},
    };
    const uint64_t base = stop_at_once_cycles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant(c.entry, c.words);
        vxm_test_rom_poke16(0x00F148, 0xBEEF);          // $10 on from the PC word at 0x00F138
        vxm_rig_w32(0x100000, 0x80000000);
        vxm_rig_w8(0x100100 + 0x10 + 2, 0x5A);
        seed();
        CPU.a[0] = c.entry == 0x00F6E6 ? 0x100100 : 0x100000;
        CPU.d[1] = c.entry == 0x00F6E6 ? 0xFFFF0010 : CPU.d[1];
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, c.stop);
        EXPECT_EQ(CPU.cycles - before, base + c.cycles);
        EXPECT_EQ(CPU.flag_n, c.n);
        EXPECT_EQ(CPU.flag_z, c.z);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_x, 1);
        switch (c.entry) {
            case 0x00BC98:
                EXPECT_EQ(CPU.d[0], 0x11111234u);
                EXPECT_EQ(CPU.d[1], 0xFFFFFFFFu);
                EXPECT_EQ(CPU.d[2], 0x33333333u);
                break;
            case 0x00F0A2:
                EXPECT_EQ(CPU.a[0], 0x100004u);
                EXPECT_EQ(CPU.a[1], 0x10000Cu);
                EXPECT_EQ(vxm_rig_r32(0x10000C), 0x80000000u);
                break;
            case 0x00F136:
                EXPECT_EQ(CPU.d[4], 0x5555BEEFu);
                EXPECT_EQ(CPU.d[5], 0x6666BEEFu);
                break;
            default:
                EXPECT_EQ(CPU.d[6], 0x7777775Au);
                EXPECT_EQ(vxm_rig_r8(0x100020), 0x44u);
                break;
        }
    }
}

// MOVEA: the word sign-extended into the whole register, the flags left alone.
TEST(RomDataEntries, AnAddressMoveKeepsTheFlags) {
    const uint64_t base = stop_at_once_cycles();
    vxm_rig_reset();
    plant(0x00C898, {0x347C, 0x8000, 0x4E75});        // MOVEA.W #$8000,A2 (8)
    seed();
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(0x00C898), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x00C89Cu);
    EXPECT_EQ(CPU.cycles - before, base + 8);
    EXPECT_EQ(CPU.a[2], 0xFFFF8000u);
    EXPECT_EQ(CPU.flag_z, 1);
    EXPECT_EQ(CPU.flag_v, 1);
    EXPECT_EQ(CPU.flag_c, 1);
}
