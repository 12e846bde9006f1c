// The score digits: the attribute and code long of each of a score's eight places, leading
// zeros blank, the position words untouched, and the registers the commit relies on.
#include <gtest/gtest.h>

#include <string>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DIGITS_P1 = 0x044C3A, DIGITS_P2 = 0x044C50, DIGITS_HI = 0x044C66;
// The value is arbitrary but easy to recognise, so a write that spills from the attribute and code
// long into the next one shows up.
constexpr uint32_t kPosition = 0x12345678;   // every place's position words before a call

}  // namespace

// Each of the three routines runs over the same five scores, with the rig reset in between. A
// score holds one decimal digit per hex digit, highest first: 0x00001000 leaves four places blank,
// then shows 1, 0, 0, 0.
TEST(ScoreDigits, EachPlaceShowsItsDigitAfterTheLeadingZeros) {
    struct Case {
        uint32_t score;
        uint32_t longs[8];
    };
    // Blank means the whole long is zero, attribute as well as code. A score of 0 is blank even in
    // its last place.
    const uint32_t B = 0;   // a blank place
    const Case cases[] = {
        {0x00001000, {B, B, B, B, 0x0F300101, 0x0F300100, 0x0F300100, 0x0F300100}},
        {0x00000000, {B, B, B, B, B, B, B, B}},
        {0x12345678, {0x0F300101, 0x0F300102, 0x0F300103, 0x0F300104, 0x0F300105, 0x0F300106, 0x0F300107,
                      0x0F300108}},
        {0x90000009, {0x0F300109, 0x0F300100, 0x0F300100, 0x0F300100, 0x0F300100, 0x0F300100, 0x0F300100,
                      0x0F300109}},
        {0x00000007, {B, B, B, B, B, B, B, 0x0F300107}},
    };
    struct Routine {
        uint32_t entry, score, group;
    };
    // The groups lie in memory as player 1, high score, player 2, 64 bytes each, which is not the
    // order of the entry addresses.
    const Routine routines[] = {{DIGITS_P1, w_score1, w_score_digits},
                                {DIGITS_HI, w_hi_score, w_score_digits + 64},
                                {DIGITS_P2, w_score2, w_score_digits + 128}};
    for (const Routine& r : routines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(r.entry) + " " + std::to_string(c.score));
            vxm_rig_reset();
            // The 192 bytes are three groups of eight places, 8 bytes a place. The nonzero filler
            // proves that blanks are really written.
            for (uint32_t a = w_score_digits; a < w_score_digits + 192; a += 8) {
                vxm_rig_w32(a, 0x77777777);
                vxm_rig_w32(a + 4, kPosition);
            }
            vxm_rig_w32(r.score, c.score);
            // The two codes differ, so the D6 check below also tells which player's word was
            // loaded.
            vxm_rig_w16(w_p1_continue_code, 0x0102);
            vxm_rig_w16(w_p2_continue_code, 0x0108);
            // A different marker in each data register shows which were kept and which were
            // overwritten.
            for (int i = 0; i < 8; ++i) CPU.d[i] = 0xC0C0C0C0u + (uint32_t)i;
            ASSERT_EQ(vxm_rig_call(r.entry), 0);
            for (uint32_t k = 0; k < 8; ++k) {
                EXPECT_EQ(vxm_rig_r32(r.group + 8 * k), c.longs[k]) << "place " << k;
                EXPECT_EQ(vxm_rig_r32(r.group + 8 * k + 4), kPosition) << "place " << k;
            }
            // The other two groups are not touched.
            for (uint32_t a = w_score_digits; a < w_score_digits + 192; a += 8)
                if (a < r.group || a >= r.group + 64) {
                    ASSERT_EQ(vxm_rig_r32(a), 0x77777777u) << std::hex << a;
                }
            // The high score routine must keep D4 and D6. The player routines leave the score in
            // D4 and the continue code in the low word of D6, whose high word stays 0xC0C0.
            if (r.entry == DIGITS_HI) {
                EXPECT_EQ(CPU.d[4], 0xC0C0C0C4u);
                EXPECT_EQ(CPU.d[6], 0xC0C0C0C6u);
            } else {
                EXPECT_EQ(CPU.d[4], c.score);
                EXPECT_EQ(CPU.d[6], 0xC0C00000u | (r.entry == DIGITS_P1 ? 0x0102u : 0x0108u));
            }
            EXPECT_EQ(CPU.d[7], 0xC0C0C0C7u);
        }
    }
}
