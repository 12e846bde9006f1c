// The cross-fades through rc_fade_step: the pace gate's spacing and end, the distance map
// of the first step, and each component's way to its target, compared with the arrival
// steps and values worked out for the ramp.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FADE_STEP = 0x0490D4, START_04 = 0x048F28, START_0C = 0x048F16;
constexpr uint32_t SOURCE = 0x100400;    // scratch work RAM: the fade source
constexpr uint32_t TARGETS = 0x100500;   // target colours

uint32_t colour(uint32_t i) { return vxm_rig_r16(w_palette_buf + 2 * i); }
uint32_t rgb(uint32_t g, uint32_t r, uint32_t b) { return g << 10 | r << 5 | b; }

// Type 0x04 over block (0, 0) toward the targets, started through its starter.
void start_04(uint32_t pace) {
    // The source record holds a pace word, a long with the block count above the buffer offset,
    // and a pointer to the target colours. 0x00010000 is thus one block of 16 colours at offset 0.
    vxm_rig_w16(SOURCE, pace);
    vxm_rig_w32(SOURCE + 2, 0x00010000);
    vxm_rig_w32(SOURCE + 6, TARGETS);
    CPU.a[0] = SOURCE;
    ASSERT_EQ(vxm_rig_call(START_04), 0);
}

int step() { return vxm_rig_call(FADE_STEP); }

}  // namespace

TEST(PaceGate, SpacesTheStepsAndEndsOnThe32ndDuePass) {
    struct Case {
        uint32_t pace;
        int every;
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.pace);
        vxm_rig_reset();
        for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(TARGETS + 2 * i, 0x7FFF);
        start_04(c.pace);
        // Paces 1 and 3 get the counter back at 0, so that pace 3 counts 1, 2, 0 from the first
        // pass; with pace 0 the marker stays for the check after the loop.
        vxm_rig_w16(w_fade + 70, 0x1234);   // the starter cleared it; pace 0 must not touch it
        if (c.pace) vxm_rig_w16(w_fade + 70, 0);
        // A rotation elsewhere in the buffer, on every pass that is a multiple of 4.
        for (uint32_t i = 0; i < 3; ++i) vxm_rig_w16(w_palette_buf + 0x100 + 2 * i, 0x100 + i);
        // Three colours from byte offset 0x100, which is colour 0x80 and outside the faded block,
        // so the rotation shows on passes where the gate holds the fade back too.
        vxm_rig_w32(w_palette_rotate, 0x00030100);
        const int passes = 32 * c.every;
        std::vector<uint32_t> before(16);
        for (int n = 1; n <= passes; ++n) {
            vxm_rig_w16(w_frame_count, (uint32_t)n);
            const uint32_t progress = vxm_rig_r8(w_fade + 3);
            for (uint32_t i = 0; i < 16; ++i) before[i] = colour(i);
            const uint32_t rotated = colour(0x80);
            const uint32_t a7 = CPU.a[7];
            const int32_t top = CPU.shadow_top;
            ASSERT_EQ(step(), 0) << n;
            EXPECT_EQ(CPU.a[7], a7);
            EXPECT_EQ(CPU.shadow_top, top);
            const bool due = n % c.every == 0;
            if (n < passes) {
                ASSERT_EQ(vxm_rig_r16(w_fade), 0x04u) << n;
                // Each due pass adds 8 to the progress byte. After 31 of them it reads 248, and
                // the fade ends on the 32nd, where another 8 would make 256 and no longer fit.
                ASSERT_EQ(vxm_rig_r8(w_fade + 3), due ? progress + 8 : progress) << n;
                if (c.pace >= 2) { ASSERT_EQ(vxm_rig_r16(w_fade + 70), due ? 0u : (uint32_t)(n % c.every)) << n; }
            } else {
                // The colours reached their targets on the 31st due pass, so the comparison with
                // before shows that the ending pass clears the type without moving them.
                EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
                for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(colour(i), before[i]);
                for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(colour(i), 0x7FFFu);
            }
            EXPECT_EQ(colour(0x80) != rotated, n % 4 == 0) << n;
        }
        if (c.pace == 0) { EXPECT_EQ(vxm_rig_r16(w_fade + 70), 0x1234u); }
    }
}

TEST(CrossFades, FirstStepBuildsTheDistanceMapFromTheRamp) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    // The starter leaves entries 1 to 31 alone, so the first step has to rebuild them. The old
    // high byte 0x55 is 85, above every distance, and a leftover entry would fail the bound below.
    for (uint32_t c = 0; c < 32; ++c) vxm_rig_w16(w_fade + 2 + 2 * c, 0x5555);  // an old map
    start_04(0);
    ASSERT_EQ(step(), 0);
    // The high byte is the distance still to go after this step, indexed by the distance at the
    // start: a component 31 away has 30 left, while one that is 1 away still has 1 and has not
    // moved.
    EXPECT_EQ(vxm_rig_r8(w_fade + 2 + 2 * 31), 30u);
    EXPECT_EQ(vxm_rig_r8(w_fade + 2 + 2 * 15), 15u);
    EXPECT_EQ(vxm_rig_r8(w_fade + 2 + 2 * 1), 1u);
    EXPECT_EQ(vxm_rig_r16(w_fade + 2 + 2 * 1), 0x0100u);
    for (uint32_t d = 1; d < 32; ++d) EXPECT_LE(vxm_rig_r8(w_fade + 2 + 2 * d), d) << d;
}

// Blue rises by the distance, green falls by it, red stays: each arrives on its step and
// stays there; no result has bit 15 set.
TEST(CrossFades, EachComponentArrivesOnItsStepAndStays) {
    struct Case {
        uint32_t distance;
        int arrival;
    };
    const Case cases[] = {{31, 31}, {20, 23}, {10, 17}, {5, 16}, {2, 16}, {1, 16}, {0, 0}};
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    int n = 0;
    for (const Case& c : cases) {
        // Bit 15 is set in both start and target so that the loop can see it dropped. For distance
        // 20, green goes from 31 to 11 while blue goes from 0 to 20.
        vxm_rig_w16(w_palette_buf + 2 * n, 0x8000 | rgb(31, 7, 0));
        vxm_rig_w16(TARGETS + 2 * n, 0x8000 | rgb(31 - c.distance, 7, c.distance));
        ++n;
    }
    vxm_rig_w16(w_palette_buf + 2 * n, rgb(0, 7, 16));   // 16 toward 0
    vxm_rig_w16(TARGETS + 2 * n, rgb(0, 7, 0));
    start_04(0);
    const uint32_t down16[] = {15, 14, 14, 13, 13};
    for (int k = 1; k <= 32; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(step(), 0);
        for (int i = 0; i < n; ++i) {
            const Case& c = cases[i];
            const uint32_t v = colour(i);
            EXPECT_EQ(v & 0x8000, 0u);
            EXPECT_EQ((v >> 5) & 31, 7u);
            const uint32_t b = v & 31, g = (v >> 10) & 31;
            EXPECT_EQ(31 - g, b) << c.distance;   // the same distance down as up
            if (k >= c.arrival) { EXPECT_EQ(b, c.distance) << c.distance; }
            // Still short one step earlier, which pins the arrival to an exact step. Distance 0
            // never gets here, since k starts at 1.
            if (k == c.arrival - 1) { EXPECT_LT(b, c.distance) << c.distance; }
            if (c.distance == 31 && k <= 31) { EXPECT_EQ(b, (uint32_t)k); }
            if (c.distance == 1 && k < 16) { EXPECT_EQ(b, 0u); }
        }
        const uint32_t blue16 = colour(n) & 31;
        if (k <= 5) { EXPECT_EQ(blue16, down16[k - 1]); }
        // Both directions are checked at once: blue stays above 0 through step 22 and is 0 from
        // step 23 on, the ending pass included.
        EXPECT_EQ(blue16 == 0, k >= 23);
    }
    EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
}

TEST(CrossFades, OneColourFadeTurnsItsWholeRangeToTheTarget) {
    struct Case {
        uint32_t target, result;
    };
    for (const Case c : {Case{0x7FFF, 0x7FFF}, Case{0x0000, 0x0000}, Case{0xFFFF, 0x7FFF}}) {
        SCOPED_TRACE(c.target);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        for (uint32_t i = 0; i < 64; ++i) vxm_rig_w16(w_palette_buf + 0x400 + 2 * i, (i * 0x0421 + 0x1234) & 0x7FFF);
        // Guard words on both sides: four blocks of 16 colours fill offsets 0x400 to 0x47F, so
        // 0x3FE and 0x480 must keep their values.
        vxm_rig_w16(w_palette_buf + 0x400 - 2, 0x1111);
        vxm_rig_w16(w_palette_buf + 0x480, 0x2222);
        vxm_rig_w16(SOURCE, 0);
        vxm_rig_w32(SOURCE + 2, 0x00040400);   // four blocks from (1, 0)
        // This type takes the target colour itself as a word, where type 0x04 has a pointer. A
        // target of 0xFFFF arrives as 0x7FFF because bit 15 is not kept.
        vxm_rig_w16(SOURCE + 6, c.target);
        CPU.a[0] = SOURCE;
        ASSERT_EQ(vxm_rig_call(START_0C), 0);
        for (int k = 1; k <= 31; ++k) ASSERT_EQ(step(), 0);
        for (uint32_t i = 0; i < 64; ++i) EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x400 + 2 * i), c.result) << i;
        EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x400 - 2), 0x1111u);
        EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x480), 0x2222u);
        // One bit marks a block of 0x20 bytes, 32 blocks to a long. Offset 0x400 is block 32, bit
        // 0 of the second long, so four blocks give 0x0F.
        EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4), 0x0000000Fu);
        EXPECT_EQ(vxm_rig_r16(w_fade), 0x0Cu);
        ASSERT_EQ(step(), 0);
        EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    }
}
