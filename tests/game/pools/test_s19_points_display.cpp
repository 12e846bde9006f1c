// The points display: its set-up by rc_bonus_convert and its 68 passes in the bonus
// pool's pass (grow, fly, shrink, free), the second and third pictures, the blink and
// the direct drawing into the sprite list.
#include <gtest/gtest.h>

#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs the emulated conversion routine and the bonus pool's pass on prepared cells and checks the
// cell words, drawn entries and cycle counts they leave. A cell is built either through display,
// which runs the conversion on cell 0, or by writing converted words straight into the pool when
// exact timer values are wanted. pool_pass then sets the frame count, the view's y delta and the
// direct-drawing flag and returns what was drawn. Position words hold 64 units to a pixel.
constexpr uint32_t PASS = 0x04D190, CONVERT = 0x04D994, RANDOM_BYTE = 0x057C84, OBJ_MOVE = 0x05968A;

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }

// Cell 0 of the pool picked up with picture 1 and variant v, set up by the conversion.
uint32_t display(uint16_t v, uint16_t status = 0x8081, uint16_t x = 0x2000, uint16_t y = 0x2000) {
    // The words are status, attribute, code, x and y. The conversion rewrites the attribute and
    // code and moves x, so tests read those back instead of reusing these values.
    const uint32_t at = pool_cell(w_bonus_pool, 0, {status, 0x0300, 0xC003, x, y});
    vxm_rig_w16(at + 16, 1);
    vxm_rig_w16(at + 18, v);
    CPU.a[6] = at;
    EXPECT_EQ(vxm_rig_call(CONVERT), 0);
    return at;
}

}  // namespace

TEST(PointsDisplay, ConvertSetsTheCellUp) {
    struct Case {
        const char* what;
        uint16_t v, y, view_delta;
        uint8_t r;
        uint16_t want_v;     // +18 after
        uint8_t attr_hi;     // 0 = 0x07 kept
        uint16_t second;     // +22; 0xFFFF = untouched
        uint8_t dir, speed;
        uint64_t own;
    };
    // The direction depends on y plus the view delta, added in 16 bits: 0x1E7F + 0xFF80 wraps to
    // 0x1DFF and gives 16, one more gives 0x1E00 and 48. The speed is 6 plus low bits of the
    // random byte, made positive first: 0x16 gives 12, while 0xFE becomes 2 and gives 8.
    const Case cases[] = {
        {"variant 0, upper band, random 0x10", 0, 0x1E00, 0, 0x10, 0, 0, 0xFFFF, 48, 6, 352},
        {"variant 2", 2, 0x1E00, 0, 0x12, 2, pool_points_attr(2), pool_points_second(2), 48, 8, 352 + 72},
        {"variant 4", 4, 0x1E00, 0, 0x14, 4, pool_points_attr(4), pool_points_second(4), 48, 10, 352 + 72},
        {"variant 5: cleared, still coloured from its byte", 5, 0x1E00, 0, 0x16, 0, pool_points_attr(5),
         0x7500, 48, 12, 352 + 86},
        {"y + delta 0x1DFF: direction 16", 0, 0x1E7F, 0xFF80, 0x10, 0, 0, 0xFFFF, 16, 6, 352 + 14},
        {"y + delta 0x1E00: direction 48", 0, 0x1E80, 0xFF80, 0x10, 0, 0, 0xFFFF, 48, 6, 352},
        {"random 0x80: speed 6", 0, 0x1E00, 0, 0x80, 0, 0, 0xFFFF, 48, 6, 352 + 2},
        {"random 0xFE: negated 2, speed 8", 0, 0x1E00, 0, 0xFE, 0, 0, 0xFFFF, 48, 8, 352 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        // Variant 5 reads one word beyond that table, so the word gets a known value that its row
        // can expect at +22.
        vxm_test_rom_poke16(0x04DA30, 0x7500);   // the word past the second-picture table
        vxm_rig_w16(w_view_y_delta, c.view_delta);
        pool_next_random(RANDOM_BYTES_A, 255, c.r);
        // Cell 4 instead of cell 0 shows that the routine works on the cell in A6. Bits 8-10 of
        // the status start set, so that their clearing is visible.
        const uint32_t at = pool_cell(w_bonus_pool, 4, {0xFF81, 0x0300, 0xC003, 0x2000, c.y});
        vxm_rig_w16(at + 16, 3);
        vxm_rig_w16(at + 18, c.v);
        CPU.a[6] = at;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(CONVERT), 0);
        EXPECT_EQ(CPU.cycles - c0 - vxm_rig_entry_cycles(RANDOM_BYTE), c.own);
        EXPECT_EQ(r16(at), 0xF891);                  // bit 4 set; 5, 6 and 8-10 cleared
        EXPECT_EQ(r8(at + 2), c.attr_hi ? c.attr_hi : 0x07);
        EXPECT_EQ(r8(at + 3), 0x30);
        EXPECT_EQ(r16(at + 4), pool_points_picture(3));
        EXPECT_EQ(r16(at + 6), 0x2600);
        EXPECT_EQ(r16(at + 8), c.y);
        EXPECT_EQ(r16(at + 10), 0x0102);
        EXPECT_EQ(r16(at + 12), 0xFE00);
        EXPECT_EQ(r16(at + 14), 0xFC00);
        EXPECT_EQ(r16(at + 18), c.want_v);
        EXPECT_EQ(r16(at + 20), 2);
        EXPECT_EQ(r16(at + 22), c.second == 0xFFFF ? pool_pattern(22) : c.second);
        // Seven of the fifteen steps grow the picture; seven more shrink it and the fifteenth
        // frees the cell.
        EXPECT_EQ(r8(at + 24), 7);
        EXPECT_EQ(r8(at + 25), 15);
        EXPECT_EQ(r8(at + 26), c.speed);
        EXPECT_EQ(r8(at + 27), c.dir);
        EXPECT_EQ(r16(at + 28), pool_pattern(28));
        EXPECT_EQ(CPU.a[1], at + 16);
        EXPECT_EQ(CPU.a[0], c.v ? POINTS_SECOND_CODES : POINTS_PICTURES);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, (uint32_t)(uint16_t)(c.y + c.view_delta));
        EXPECT_FALSE(CPU.flag_c);
    }
}

// Passes 1-14 drift and grow on the even ones, 15-51 fly, 52-53 drift, 54-66 shrink on
// the even ones, 67 drifts, 68 frees without drawing.
TEST(PointsDisplay, LivesSixtyEightPasses) {
    for (uint16_t v = 0; v <= 4; ++v) {
        SCOPED_TRACE(v);
        pool_begin();
        const uint32_t at = display(v);
        const size_t per_pass = v == 0 ? 1 : v == 4 ? 3 : 2;
        uint16_t code = r16(at + 4), second = r16(at + 22);
        // The second code moves in step with the first, by 2 for variants 2 to 4 but by 1 for
        // variant 1, whose second picture has size 0x0101.
        const uint16_t step2 = v >= 2 ? 2 : 1;
        for (int pass = 1; pass <= 68; ++pass) {
            SCOPED_TRACE(pass);
            const uint16_t y = r16(at + 8);
            vxm_rig_trace_entries(true);
            const PoolPass p = pool_pass(PASS, {(uint16_t)(2 * pass), 0, 0});
            ASSERT_EQ(p.stop, 0);
            const bool flies = pass >= 15 && pass <= 51;
            EXPECT_EQ(vxm_rig_entry_calls(OBJ_MOVE), flies ? 1 : 0);
            // Outside the flight the step itself adds 64 to y, one pixel, even on the pass that
            // frees the cell. In flight OBJ_MOVE does the moving, so y is not predicted here.
            if (!flies) {
                EXPECT_EQ(r16(at + 8), (uint16_t)(y + 64));
            }
            if (pass == 68) {
                EXPECT_EQ(r16(at), 0u);
                EXPECT_EQ(r16(at + 6), 0u);
                EXPECT_TRUE(p.staging_b.empty());
                break;
            }
            if ((pass % 2 == 0 && pass <= 14)) {
                code += 2;
                second += step2;
            }
            if (pass % 2 == 0 && pass >= 54 && pass <= 66) {
                code -= 2;
                second -= step2;
            }
            EXPECT_EQ(r16(at + 4), code);
            if (v) {
                EXPECT_EQ(r16(at + 22), second);
            }
            // The timer at +20 alternates between 1 and 2 while growing, since it reloads with 2.
            // The last growing step loads 40 instead, which runs down to 39 on pass 15, 2 on pass
            // 52 and 1 on pass 53; pass 54 reloads 2 and the alternation returns.
            EXPECT_EQ(r16(at + 20), pass == 14 ? 40 : pass >= 15 && pass <= 52 ? 40 - (pass - 14) : 2 - pass % 2);
            ASSERT_EQ(p.staging_b.size(), per_pass);
            EXPECT_NE(r16(at), 0u);
        }
    }
}

TEST(PointsDisplay, PicturesInStagingListB) {
    struct Case {
        uint16_t v;
        uint16_t dy, size;    // second picture: y offset and size
    };
    const Case cases[] = {{1, 0x200, 0x0101}, {2, 0, 0x0102}, {3, 0x200, 0x0102}, {4, 0, 0x0102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        pool_begin();
        const uint32_t at = display(c.v, 0x8081, 0x3000, 0x2800);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_b.size(), c.v == 4 ? 3u : 2u);
        // Read after the pass, because the step moves y by 64 before it draws.
        const uint16_t x = r16(at + 6), y = r16(at + 8);
        const uint16_t first[8] = {0x8000, r16(at + 2), r16(at + 4), x, y, 0x0102, 0xFE00, 0xFC00};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], first[i]) << i;
        // The second picture carries its shift in x itself and has zero offsets, while the first
        // keeps the cell's x and an offset of 0xFE00; both therefore start at x - 0x200.
        const uint16_t second[8] = {0x8000, r16(at + 2), r16(at + 22), (uint16_t)(x - 0x200),
                                    (uint16_t)(y + c.dy), c.size, 0, 0};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[1].w[i], second[i]) << i;
        if (c.v == 4) {
            EXPECT_EQ(p.staging_b[2].w[4], (uint16_t)(y + 0x400));
            EXPECT_EQ(p.staging_b[2].w[3], (uint16_t)(x - 0x200));
        }
        EXPECT_TRUE(p.sprites.empty());
    }
}

TEST(PointsDisplay, DirectIntoTheSpriteListInPixels) {
    for (uint16_t v : {0, 1, 4}) {
        SCOPED_TRACE(v);
        pool_begin();
        const uint32_t at = display(v, 0x8081, 0x3000, 0x2800);
        const PoolPass p = pool_pass(PASS, {1, 0, 1});
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(p.staging_b.empty());
        ASSERT_EQ(p.sprites.size(), v == 0 ? 1u : v == 4 ? 3u : 2u);
        const uint16_t x = r16(at + 6), y = r16(at + 8);
        EXPECT_EQ(p.sprites[0].w[0], r16(at + 2));
        EXPECT_EQ(p.sprites[0].w[1], r16(at + 4));
        // The cast wraps to 16 bits before the shift. Here x is 0x3600 after the conversion, so
        // (0x3600 - 0x200) >> 6 is 208; y is 0x2840 after the first drift and gives 145.
        EXPECT_EQ(p.sprites[0].w[2], (uint16_t)(x - 0x200) >> 6);
        EXPECT_EQ(p.sprites[0].w[3], (uint16_t)(y - 0x400) >> 6);
        EXPECT_EQ(p.sprites[0].w[4], 0x0102);
        if (v) {
            EXPECT_EQ(p.sprites[1].w[2], (uint16_t)(x - 0x200) >> 6);
            EXPECT_EQ(p.sprites[1].w[3], (uint16_t)(y + (v == 1 ? 0x200 : 0)) >> 6);
            EXPECT_EQ(p.sprites[1].w[4], v == 1 ? 0x0101 : 0x0102);
        }
        if (v == 4) {
            EXPECT_EQ(p.sprites[2].w[3], p.sprites[1].w[3] + 16);
        }
    }
}

// Status bit 13, set in 0xA081 and kept by the conversion, turns the blinking on. The flip is
// stored in the cell, not derived from the frame: frame 3 flips the bit, frame 4 leaves it
// flipped, 5 flips it back and 7 flips it again.
TEST(PointsDisplay, BlinkFlipsAttributeBit12OnOddFrames) {
    pool_begin();
    const uint32_t at = display(0, 0xA081);
    const uint16_t attr = r16(at + 2);
    const uint16_t frames[] = {2, 3, 4, 5, 7};
    const uint16_t want[] = {attr, (uint16_t)(attr ^ 0x1000), (uint16_t)(attr ^ 0x1000), attr,
                             (uint16_t)(attr ^ 0x1000)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(frames[i]);
        const PoolPass p = pool_pass(PASS, {frames[i], 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(at + 2), want[i]);
        ASSERT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(p.staging_b[0].w[1], want[i]);
    }
}

// One display at cell 0 among free cells: the pass's 36 + 32, the step, the next-cell 18,
// 148 free cells and the last one (56).
TEST(PointsDisplay, StepCosts) {
    // The timer picks the path: 9 flies, 3 drifts and 1 runs out. When it runs out, a steps value
    // of 1 frees the cell; otherwise a hold of 0xFF shrinks the picture and 5 or 1 grows it.
    struct Case {
        const char* what;
        uint16_t status, frame, timer;
        uint8_t hold, steps;
        uint16_t v;
        uint64_t step;
    };
    // The sums follow the path: 50 to begin, or 78 and 96 when blinking; 46 to fly or 54 to drift;
    // 26 while the timer runs or 56 when it runs out; 170 for the first picture; 22 when there is
    // no second. The freed cell skips the drawing.
    const Case cases[] = {
        {"flying, plain", 0x8081, 2, 9, 0xFF, 9, 0, 50 + 46 + 26 + 170 + 22},
        {"blinking, even frame", 0xA081, 2, 9, 0xFF, 9, 0, 78 + 46 + 26 + 170 + 22},
        {"blinking, odd frame", 0xA081, 3, 9, 0xFF, 9, 0, 96 + 46 + 26 + 170 + 22},
        {"drifting", 0x8081, 2, 3, 0xFF, 9, 0, 50 + 54 + 26 + 170 + 22},
        {"shrinking", 0x8081, 2, 1, 0xFF, 9, 0, 50 + 54 + 56 + 24 + 68 + 170 + 22},
        // The second picture's set-up (156 for variant 2), then its entry into staging
        // list B (148: no direct sprites in these passes).
        {"shrinking, variant 2", 0x8081, 2, 1, 0xFF, 9, 2, 50 + 54 + 56 + 24 + 82 + 170 + 156 + 148},
        {"growing", 0x8081, 2, 1, 5, 9, 0, 50 + 54 + 56 + 24 + 76 + 170 + 22},
        {"growing into the hold", 0x8081, 2, 1, 1, 9, 0, 50 + 54 + 56 + 24 + 76 + 14 + 170 + 22},
        {"freed", 0x8081, 2, 1, 5, 1, 0, 50 + 54 + 56 + 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        const uint32_t at = pool_cell(w_bonus_pool, 0, {c.status, 0x0300, 0x5000, 0x2000, 0x2000, 0x0102, 0, 0,
                                                         1, c.v, c.timer, 0x7000});
        vxm_rig_w8(at + 24, c.hold);
        vxm_rig_w8(at + 25, c.steps);
        // The high byte goes to +26, so this is speed 4 and direction 3.
        vxm_rig_w16(at + 26, 0x0403);
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {c.frame, 0, 0});
        ASSERT_EQ(p.stop, 0);
        // This cell, the 148 free ones and the last make a pool of 150.
        const uint64_t step = p.cycles - vxm_rig_entry_cycles(OBJ_MOVE) - 36 - 32 - 18 - 148 * 36 - 56;
        EXPECT_EQ(step, c.step);
    }
}

// The second picture's paths after a flying, not blinking, timer-running step: its set-up
// (126 for variant 1, 156 for 2 and 4) and its entries, direct or into staging list B,
// one or (variant 4) two of them; the next-cell step (18) follows each.
TEST(PointsDisplay, SecondPictureCosts) {
    struct Case {
        uint16_t v, direct;
        uint64_t setup, entries;
    };
    const Case cases[] = {{1, 1, 126, 138}, {2, 1, 156, 138}, {4, 1, 156, 220},
                          {1, 0, 126, 148}, {2, 0, 156, 148}, {4, 0, 156, 266}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.v << (c.direct ? " direct" : " staged"));
        pool_begin();
        pool_cell(w_bonus_pool, 0, {0x8081, 0x0300, 0x5000, 0x2000, 0x2000, 0x0102, 0, 0, 1, c.v, 9, 0x7000});
        vxm_rig_w8(w_bonus_pool + 24, 0xFF);
        vxm_rig_w8(w_bonus_pool + 25, 9);
        vxm_rig_w16(w_bonus_pool + 26, 0x0403);
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {2, 0, c.direct});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(c.direct ? p.sprites.size() : p.staging_b.size(), c.v == 4 ? 3u : 2u);
        const uint64_t draw = c.direct ? 198 : 170;
        // Variant 4 drawn directly adds up to 50 + 46 + 26 + 198 + 156 + 220 = 696 for its cell.
        // The 22 charged without a second picture does not occur here.
        EXPECT_EQ(p.cycles - vxm_rig_entry_cycles(OBJ_MOVE),
                  36 + 32 + 50 + 46 + 26 + draw + c.setup + c.entries + 18 + 148 * 36 + 56);
    }
}
