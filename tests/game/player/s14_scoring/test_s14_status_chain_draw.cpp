// The chain display's drawing routines: the sprites each appends for a value, worked out
// by hand from the layouts (positions given in 1/64 pixel as the routines take them).
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Entry points of the drawing routines, called directly here without the status pass that normally
// sets their registers.
constexpr uint32_t POINTS = 0x045910, COUNT = 0x0459A8, BIG = 0x0459EE, BEST = 0x045AFA;
constexpr uint32_t ALT = 0x045B78, TIMER = 0x045CB8;
// These tables lie in the program ROM. Tests that depend on them write their own pointers and data
// first, so their expected sprites rest on known values.
constexpr uint32_t kPopinTable = 0x045AC2, kTimerTable = 0x045CE6;
constexpr uint32_t BANK = 0x404000;

struct Spr {
    uint32_t attr, code, x, y, size;   // x and y in 1/64 pixel
    bool operator==(const Spr&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Spr& s) {
    return os << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}

// Only the low bit of the frame count differs between the two settings. It selects the blink
// phase, the plain digit set of the big count and its late label.
void begin(bool odd_pass = true) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, BANK);
    vxm_rig_w32(w_sprite_ptr, BANK);
    vxm_rig_w16(w_frame_count, odd_pass ? 0x0101 : 0x0100);
}

// Calls `entry` and returns the sprites it appended, positions back in 1/64 pixel (the
// list keeps whole pixels).
std::vector<Spr> draw(uint32_t entry, uint32_t d0, uint32_t d2, uint32_t d4, uint32_t d6 = 0, uint32_t d1 = 0) {
    // D0 carries the value, D2 the highlight (nonzero is on), D4 the position with extra data in
    // its high or low word, D6 an age or table index. Note that the parameters are not in register
    // order: D1 comes last.
    CPU.d[0] = d0;
    CPU.d[1] = d1;
    CPU.d[2] = d2;
    CPU.d[4] = d4;
    CPU.d[6] = d6;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    std::vector<Spr> out;
    // The routines move the list pointer on as they append, so it marks the end of the new
    // entries. An unchanged pointer gives an empty list.
    for (uint32_t at = BANK; at < vxm_rig_r32(w_sprite_ptr); at += 16)
        out.push_back({vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4) << 6, vxm_rig_r16(at + 6) << 6,
                       vxm_rig_r16(at + 8)});
    return out;
}

}  // namespace

// The line has seven digit places 0x0200 apart and then a fixed 0. With first y 0x0380, the 1 of
// 0x00001234 is in place 3 at 0x0980, the prefix one place before it at 0x0780, and the trailing 0
// at 0x1180.
TEST(StatusChainDraw, PointsLine) {
    struct Case {
        const char* what;
        bool odd;
        uint32_t value, d4;
        std::vector<Spr> sprites;
    };
    // Bit 31 of D4 chooses the steady style with the prefix; without it the attribute is 0x0F30 on
    // odd passes and 0x0D30 on even ones. The low word is the first y. Both clip limits are
    // inclusive: sprites at 0x0300 and 0x3600 stay, while those at 0x0100 and 0x3800 are dropped.
    const Case cases[] = {
        {"steady: the prefix glyph before the first digit, a trailing 0", true, 0x00001234, 0x80000380,
         {{0x0F30, 0x010A, 0x4480, 0x0780, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x0980, 0x0101},
          {0x0F30, 0x0102, 0x4480, 0x0B80, 0x0101}, {0x0F30, 0x0103, 0x4480, 0x0D80, 0x0101},
          {0x0F30, 0x0104, 0x4480, 0x0F80, 0x0101}, {0x0F30, 0x0100, 0x4480, 0x1180, 0x0101}}},
        {"blinking on an even pass, no prefix; zeros inside the number drawn", false, 0x00000050, 0x00000380,
         {{0x0D30, 0x0105, 0x4480, 0x0D80, 0x0101}, {0x0D30, 0x0100, 0x4480, 0x0F80, 0x0101},
          {0x0D30, 0x0100, 0x4480, 0x1180, 0x0101}}},
        {"blinking style on an odd pass", true, 0x00000050, 0x00000380,
         {{0x0F30, 0x0105, 0x4480, 0x0D80, 0x0101}, {0x0F30, 0x0100, 0x4480, 0x0F80, 0x0101},
          {0x0F30, 0x0100, 0x4480, 0x1180, 0x0101}}},
        {"the eighth digit is never shown", true, 0x50000000, 0x80000380,
         {{0x0F30, 0x0100, 0x4480, 0x1180, 0x0101}}},
        {"the eighth digit is no prefix trigger, the seventh is", true, 0x90000001, 0x80000380,
         {{0x0F30, 0x010A, 0x4480, 0x0D80, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x0F80, 0x0101},
          {0x0F30, 0x0100, 0x4480, 0x1180, 0x0101}}},
        {"clipped below 0x0300", true, 0x01111111, 0x00000100,
         {{0x0F30, 0x0101, 0x4480, 0x0300, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x0500, 0x0101},
          {0x0F30, 0x0101, 0x4480, 0x0700, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x0900, 0x0101},
          {0x0F30, 0x0101, 0x4480, 0x0B00, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x0D00, 0x0101},
          {0x0F30, 0x0100, 0x4480, 0x0F00, 0x0101}}},
        {"clipped above 0x3700", true, 0x01111111, 0x00003000,
         {{0x0F30, 0x0101, 0x4480, 0x3000, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x3200, 0x0101},
          {0x0F30, 0x0101, 0x4480, 0x3400, 0x0101}, {0x0F30, 0x0101, 0x4480, 0x3600, 0x0101}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.odd);
        EXPECT_EQ(draw(POINTS, c.value, 0, c.d4), c.sprites);
    }
}

// All three routines set out three digits 0x0200 apart and a closing glyph at first y + 0x0600.
// They differ in colours, in the glyph placed before the first digit, and in which half of D4
// holds the position.
TEST(StatusChainDraw, SmallCountAltCountAndBestCount) {
    struct Case {
        const char* what;
        uint32_t entry, d0, d2, d4;
        std::vector<Spr> sprites;
    };
    // For the best count, D4 has the first y in its high word and the big count in its low word.
    // The highlight 0x0030 needs both a match with D0 and a nonzero D2. Otherwise the digits are
    // 0x0230 below 50, 0x0130 from 50 and 0x0330 from 100. Its label goes at first y - 0x0580, so
    // 0x0940 gives 0x03C0.
    const Case cases[] = {
        {"small count 0: the glyph alone", COUNT, 0x0000, 0, 0x0940, {{0x0230, 0x010E, 0x4740, 0x0F40, 0x0101}}},
        {"small count, highlighted, top digit skipped", COUNT, 0x1205, 7, 0x0940,
         {{0x0030, 0x0102, 0x4740, 0x0940, 0x0101}, {0x0030, 0x0100, 0x4740, 0x0B40, 0x0101},
          {0x0030, 0x0105, 0x4740, 0x0D40, 0x0101}, {0x0030, 0x010E, 0x4740, 0x0F40, 0x0101}}},
        {"small count 45", COUNT, 0x0045, 0, 0x2E40,
         {{0x0230, 0x0104, 0x4740, 0x3040, 0x0101}, {0x0230, 0x0105, 0x4740, 0x3240, 0x0101},
          {0x0230, 0x010E, 0x4740, 0x3440, 0x0101}}},
        {"alternate count 5", ALT, 0x0005, 0, 0x0840,
         {{0x0330, 0x0078, 0x4740, 0x0A40, 0x0101}, {0x0330, 0x0105, 0x4740, 0x0C40, 0x0101},
          {0x0030, 0x010C, 0x4740, 0x0E40, 0x0102}}},
        {"alternate count 120", ALT, 0x0120, 0, 0x0840,
         {{0x0330, 0x0101, 0x4740, 0x0840, 0x0101}, {0x0330, 0x0102, 0x4740, 0x0A40, 0x0101},
          {0x0330, 0x0100, 0x4740, 0x0C40, 0x0101}, {0x0030, 0x010C, 0x4740, 0x0E40, 0x0102}}},
        {"alternate count 1000: its low digits are blank", ALT, 0x1000, 0, 0x0840,
         {{0x0030, 0x010C, 0x4740, 0x0E40, 0x0102}}},
        {"best 49", BEST, 0x0049, 0, 0x09400049,
         {{0x0230, 0x0104, 0x4740, 0x0B40, 0x0101}, {0x0230, 0x0109, 0x4740, 0x0D40, 0x0101},
          {0x0F30, 0x010E, 0x4740, 0x0F40, 0x0101}, {0x0F30, 0x010C, 0x4740, 0x03C0, 0x0102}}},
        {"best 50", BEST, 0x0050, 0, 0x09400000,
         {{0x0130, 0x0105, 0x4740, 0x0B40, 0x0101}, {0x0130, 0x0100, 0x4740, 0x0D40, 0x0101},
          {0x0F30, 0x010E, 0x4740, 0x0F40, 0x0101}, {0x0F30, 0x010C, 0x4740, 0x03C0, 0x0102}}},
        {"best 100", BEST, 0x0100, 0, 0x2E400000,
         {{0x0330, 0x0101, 0x4740, 0x2E40, 0x0101}, {0x0330, 0x0100, 0x4740, 0x3040, 0x0101},
          {0x0330, 0x0100, 0x4740, 0x3240, 0x0101}, {0x0F30, 0x010E, 0x4740, 0x3440, 0x0101},
          {0x0F30, 0x010C, 0x4740, 0x28C0, 0x0102}}},
        {"best equal to the big count on show", BEST, 0x0099, 3, 0x09400099,
         {{0x0030, 0x0109, 0x4740, 0x0B40, 0x0101}, {0x0030, 0x0109, 0x4740, 0x0D40, 0x0101},
          {0x0030, 0x010E, 0x4740, 0x0F40, 0x0101}, {0x0030, 0x010C, 0x4740, 0x03C0, 0x0102}}},
        {"best equal but the big count not on show", BEST, 0x0099, 0, 0x09400099,
         {{0x0130, 0x0109, 0x4740, 0x0B40, 0x0101}, {0x0130, 0x0109, 0x4740, 0x0D40, 0x0101},
          {0x0F30, 0x010E, 0x4740, 0x0F40, 0x0101}, {0x0F30, 0x010C, 0x4740, 0x03C0, 0x0102}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        EXPECT_EQ(draw(c.entry, c.d0, c.d2, c.d4), c.sprites);
    }
}

// Digits are 0x0480 apart and the label follows at first y + 0x0B80. Age 12 is the first age past
// the pop-in, so the digits already come from the plain sets.
TEST(StatusChainDraw, BigCountPlainDigitsAndLabel) {
    for (bool odd : {true, false}) {
        SCOPED_TRACE(odd);
        begin(odd);
        // The two digit sets are 0x14 codes apart, which is ten digits of two codes each. The 3 of
        // 0x0123 on an odd pass is 0x026D + 6.
        const uint32_t base = odd ? 0x026D : 0x0259;
        const std::vector<Spr> want = {
            {0x0330, base + 2, 0x3A00, 0x0040, 0x0201}, {0x0330, base + 4, 0x3A00, 0x04C0, 0x0201},
            {0x0330, base + 6, 0x3A00, 0x0940, 0x0201}, {0x0330, 0x03F5, 0x3700, 0x0BC0, 0x0202}};
        EXPECT_EQ(draw(BIG, 0x0123, 0, 0x0040, 12), want);
    }
    // Highlighted, later ages: the label alternates from age 23 on.
    struct Case {
        uint32_t age;
        bool odd;
        uint32_t label;
    };
    // Up to age 22 the pass parity has no effect on the label. From 23 on, odd passes keep 0x0409
    // and even ones switch to 0x034D.
    const Case labels[] = {{13, true, 0x03F5}, {21, true, 0x0405}, {22, true, 0x0409}, {23, true, 0x0409},
                           {23, false, 0x034D}, {200, false, 0x034D}};
    for (const Case& c : labels) {
        SCOPED_TRACE(c.age);
        begin(c.odd);
        const std::vector<Spr> got = draw(BIG, 0x0007, 1, 0x2840, c.age);
        // The size is asserted first, because the next lines index the list directly.
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], (Spr{0x0030, (c.odd ? 0x026Du : 0x0259u) + 14, 0x3A00, 0x3140, 0x0201}));
        EXPECT_EQ(got[1], (Spr{0x0030, c.label, 0x3700, 0x33C0, 0x0202}));
    }
}

// The frame tables are made up so that each frame differs in base, size and x. A wrong frame
// choice, or a field read from the wrong word, then changes the expected sprites.
TEST(StatusChainDraw, BigCountPopsInThroughItsFrames) {
    // Frame k: shift 1 (high bits set, only the low 6 count), base 0x1000 x (k + 1),
    // size 0x0300 + k, x offset 0x40 x (k + 1).
    for (uint32_t age = 0; age < 12; ++age) {
        SCOPED_TRACE(age);
        begin();
        for (uint32_t k = 0; k < 4; ++k) {
            // A frame record takes 8 bytes: shift, base code, size and x offset, one word each.
            // The table holds a pointer to each record.
            const uint32_t frame = 0x070000 + 8 * k;
            vxm_test_rom_poke32(kPopinTable + 4 * k, frame);
            vxm_test_rom_poke16(frame, 0xFFC1);
            vxm_test_rom_poke16(frame + 2, 0x1000 * (k + 1));
            vxm_test_rom_poke16(frame + 4, 0x0300 + k);
            vxm_test_rom_poke16(frame + 6, 0x0040 * (k + 1));
        }
        // Each frame lasts three ages, so age 7 uses frame 2 and x is 0x3A00 + 0xC0. The offsets
        // are multiples of 0x40, a whole pixel, because the sprite list keeps no fractions.
        const uint32_t k = age / 3, x = 0x3A00 + 0x40 * (k + 1);
        // A shift of 1 doubles the digit, so 1 and 2 add 2 and 4 to the base. The label grows by 4
        // codes every two ages, from 0x03DD at age 0 to 0x03F1 at age 11.
        const std::vector<Spr> want = {
            {0x0230, 0x1000 * (k + 1) + 2, x, 0x04C0, 0x0300 + k},
            {0x0230, 0x1000 * (k + 1) + 4, x, 0x0940, 0x0300 + k},
            {0x0230, 0x0409 - 4 * ((23 - age) / 2), 0x3700, 0x0BC0, 0x0202}};
        EXPECT_EQ(draw(BIG, 0x0012, 0, 0x0040, age), want);
    }
}

// The code is 0x030D plus the byte that D6 selects in the table of the current bullet set.
// Different bytes in the two tables reveal a wrong choice of set.
TEST(StatusChainDraw, ChainTimerSpriteFromTheSetsByteTable) {
    for (uint32_t set : {0u, 1u}) {
        SCOPED_TRACE(set);
        begin();
        vxm_rig_w16(w_bullet_set, set);
        vxm_test_rom_poke32(kTimerTable, 0x070100);
        vxm_test_rom_poke32(kTimerTable + 4, 0x070200);
        vxm_test_rom_poke8(0x070100 + 0x85, 0x11);
        vxm_test_rom_poke8(0x070200 + 0x85, 0xF2);   // an unsigned byte
        // With sign extension, 0xF2 would pull the code down to 0x02FF; read as unsigned it gives
        // 0x03FF. D1 is 4 in this call, and the attribute expected is 0x0B34.
        const std::vector<Spr> want = {{0x0B34, set ? 0x030Du + 0xF2 : 0x030Du + 0x11, 0x4300, 0x3800, 0x0201}};
        EXPECT_EQ(draw(TIMER, 0, 0, 0x3800, 0x85, 4), want);
    }
}
