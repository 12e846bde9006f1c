// The strip step of a scrolling layer: a step only, or on every fourth step a strip of
// ten 2x2 groups into the next two cell columns, with the repeat rule that moves the list
// back ten strips when its countdown has run out.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kList = 0x0E6000;
constexpr uint32_t kLayer = 0x600000;
constexpr uint32_t kCountdown = 0x100050;   // any word: the stage controller passes +14

// The list from kList - 400: strip n's group i is the long 0x0C00'0000 + 0x100 x n + 4 x i,
// whose low word shifted right by 2 is the cell value's low word 0x40 x n + i.
void put_lists() {
    for (uint32_t n = 0; n < 20; ++n)
        for (uint32_t i = 0; i < 10; ++i)
            vxm_test_rom_poke32(kList - 400 + 40 * n + 4 * i, 0x0C000000 + 0x100 * n + 4 * i);
}

int step(uint16_t step_word, uint16_t repeat, uint16_t countdown) {
    vxm_rig_w16(w_bg_strip1, step_word);
    vxm_rig_w32(w_bg_strip1 + 2, kList);
    vxm_rig_w16(kCountdown, countdown);
    CPU.a[2] = w_bg_strip1;
    CPU.a[0] = kLayer;
    CPU.a[4] = kCountdown;
    CPU.d[1] = repeat;
    return vxm_rig_call(0x002F62);
}

bool layer_untouched() {
    for (uint32_t a = kLayer; a < kLayer + 0x1000; a += 4)
        if (vxm_rig_cell(a) != 0) return false;
    return true;
}

}  // namespace

TEST(StripStep, OffTheFourthStepsOnlyTheStepAdvances) {
    struct Case {
        uint16_t before, after;
        uint16_t repeat;
    };
    const Case cases[] = {{1, 2, 0}, {3, 4, 0}, {6, 7, 1}, {63, 0, 1}, {0x1F3F, 0x1F00, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        vxm_rig_reset();
        put_lists();
        ASSERT_EQ(step(k.before, k.repeat, 0), 0);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip1), k.after);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip1 + 2), kList);
        EXPECT_EQ(vxm_rig_r16(kCountdown), 0u);   // the repeat rule is not looked at
        EXPECT_TRUE(layer_untouched());
    }
}

TEST(StripStep, EveryFourthStepDrawsTenGroupsIntoTheNextTwoColumns) {
    struct Case {
        uint16_t step_word, repeat, countdown;
        uint16_t countdown_after;
        int strip;   // the strip drawn, from kList
    };
    const Case cases[] = {
        {8, 0, 0, 0, 0},     // no repeat: the countdown is not read
        {8, 1, 3, 2, 0},     // repeat: counted down
        {8, 1, 0, 9, -10},   // run out: ten strips back first, 9 again
        {0, 0, 5, 5, 0},
        {60, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step_word * 100 + k.repeat * 10 + k.countdown);
        vxm_rig_reset();
        put_lists();
        ASSERT_EQ(step(k.step_word, k.repeat, k.countdown), 0);
        EXPECT_EQ(vxm_rig_r16(w_bg_strip1), (k.step_word + 1u) & 63);
        EXPECT_EQ(vxm_rig_r16(kCountdown), k.countdown_after);
        EXPECT_EQ(vxm_rig_r32(w_bg_strip1 + 2), kList + 40 * k.strip + 40);
        // Step n = 4k covers columns 2k and 2k + 1 of rows 0-19: v at the right cell,
        // v + 2 at the left, v + 3 below left, v + 1 below right.
        const uint32_t right = kLayer + 2 * k.step_word + 4;
        const uint32_t n = (uint32_t)(k.strip + 10);
        for (uint32_t i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const uint32_t at = right + 256 * i;
            const uint32_t v = 0x0C000000 + 0x40 * n + i;
            EXPECT_EQ(vxm_rig_cell(at), v);
            EXPECT_EQ(vxm_rig_cell(at - 4), v + 2);
            EXPECT_EQ(vxm_rig_cell(at + 124), v + 3);
            EXPECT_EQ(vxm_rig_cell(at + 128), v + 1);
        }
        EXPECT_EQ(vxm_rig_cell(right + 4), 0u);
        EXPECT_EQ(vxm_rig_cell(right - 8), 0u);
        EXPECT_EQ(vxm_rig_cell(right + 256 * 10), 0u);
        EXPECT_EQ(CPU.a[2], (uint32_t)w_bg_strip1);
    }
}
