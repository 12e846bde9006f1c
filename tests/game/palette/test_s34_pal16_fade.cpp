// The two sixteen-colour fade steps over a planted step table: the clamps of each
// component, bit 15 dropped, the unsigned green clamp of the fade up, and what the
// routines leave in the registers.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Both routines take a source pointer in A1 and a step index in D0, look the amount up in a table
// and write sixteen changed colours to w_pal16_buf. The helpers plant the table and the source,
// run one routine and hand back the results, so the tests need only list colours. The table must
// be planted after each rig reset and before the run.
constexpr uint32_t DOWN = 0x02C66C, UP = 0x02C6EE;
constexpr uint32_t SOURCE = 0x105000;   // work RAM

// Step index i has the amount amounts[i].
void plant_steps() {
    // From index 11 on the amount differs from the index (13 gives 20), so using the index itself
    // as the amount would show.
    const uint16_t amounts[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 20, 24, 31};
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke16(PAL16_STEP_TABLE + 2 * i, amounts[i]);
}

// Runs one routine over 16 source colours (the first `colours`, the rest 0x4210).
std::vector<uint32_t> run(uint32_t entry, uint32_t index, const std::vector<uint16_t>& colours) {
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(SOURCE + 2 * i, i < colours.size() ? colours[i] : 0x4210);
    CPU.a[1] = SOURCE;
    // The marker in the upper word shows later that just the low word of D0 is changed.
    CPU.d[0] = 0x77770000 | index;
    // EXPECT is needed here, since the ASSERT macros return without a value and this function
    // returns a vector.
    EXPECT_EQ(vxm_rig_call(entry), 0);
    std::vector<uint32_t> out;
    for (uint32_t i = 0; i < colours.size(); ++i) out.push_back(vxm_rig_r16(w_pal16_buf + 2 * i));
    return out;
}

}  // namespace

TEST(Pal16Fade, MovesEveryComponentByTheStepWithItsClamps) {
    struct Case {
        const char* what;
        uint32_t entry, index;
        std::vector<uint16_t> colours;
        std::vector<uint32_t> expected;
    };
    // Index 12 subtracts 16: 0x7C0A has components 31, 0 and 10, which become 15, 1 and 1, or
    // 0x3C21. Going up, 0x7C00 plus 31 in the top component is 0xF800, negative as a signed word,
    // so the clamp has to compare unsigned.
    const Case cases[] = {
        {"down 31: white to the floor of 1 per component", DOWN, 15, {0x7FFF, 0x0000}, {0x0421, 0x0421}},
        {"up 31: black to white, green past 0x7FFF clamped", UP, 15, {0x0000, 0x7C00, 0x7FFF}, {0x7FFF, 0x7FFF, 0x7FFF}},
        {"down 5 and up 5 from 16 in each component", DOWN, 5, {0x4210}, {0x2D6B}},
        {"up 5 from 16 in each component", UP, 5, {0x4210}, {0x56B5}},
        {"down 0: a copy, a zero component raised to 1", DOWN, 0, {0x4210, 0x0000, 0x7C1F}, {0x4210, 0x0421, 0x7C3F}},
        {"up 0: a copy", UP, 0, {0x4210, 0x0000, 0x7C1F}, {0x4210, 0x0000, 0x7C1F}},
        {"bit 15 is dropped going down", DOWN, 0, {0xFFFF, 0x8000}, {0x7FFF, 0x0421}},
        {"bit 15 is dropped going up", UP, 0, {0xFFFF, 0x8421}, {0x7FFF, 0x0421}},
        {"components clamp each on its own", DOWN, 12, {0x7C0A, 0x03E0}, {0x3C21, 0x05E1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant_steps();
        EXPECT_EQ(run(c.entry, c.index, c.colours), c.expected);
    }
}

TEST(Pal16Fade, LeavesItsPointersAndCountsAndStartsFromTheSourceEachTime) {
    for (const uint32_t entry : {DOWN, UP}) {
        SCOPED_TRACE(entry == DOWN ? "down" : "up");
        vxm_rig_reset();
        plant_steps();
        const std::vector<uint32_t> first = run(entry, 13, {0x1234, 0x4321, 0x7FFF, 0x0001});
        EXPECT_EQ(CPU.a[1], SOURCE + 32);
        EXPECT_EQ(CPU.a[2], PAL16_STEP_TABLE);
        EXPECT_EQ(CPU.a[3], w_pal16_buf + 32);
        // The index has been doubled into a byte offset for the word table: 13 * 2 = 0x1A.
        EXPECT_EQ(CPU.d[0], 0x7777001Au);
        EXPECT_EQ(CPU.d[5] & 0xFFFF, 20u);
        // The loop counter has run down past zero to -1 in its low word.
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // The same result again shows that nothing left in w_pal16_buf by the first run feeds into
        // the second.
        EXPECT_EQ(run(entry, 13, {0x1234, 0x4321, 0x7FFF, 0x0001}), first);
    }
}
