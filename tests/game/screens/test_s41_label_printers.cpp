// The end-of-loop pages' label lines: fly-in positions, glyph codes, blanks, the
// slide-out's delay, acceleration and end, the page printers' registers and addresses,
// and the cycles of both.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "s41_fixture.h"

using namespace s41;

namespace {

constexpr uint32_t kText = LOOP_END_LABELS;
// A line's pair of words: the delay, which becomes 0xFFFF once the line has finished, and then the
// speed.
constexpr uint32_t kSlide = w_line_slides;

// Overwrites the start of the label area in test ROM. The caller supplies the ending zero byte,
// and reset() puts the image's labels back.
void put_text(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) vxm_test_rom_poke8(kText + (uint32_t)i, bytes[i]);
}

// The line printer with A0 = kText, A2 = kList, A4 = kSlide.
void line_registers(uint32_t attr, uint32_t base) {
    CPU.a[0] = kText;
    CPU.a[2] = kList;
    CPU.a[4] = kSlide;
    CPU.d[1] = 0x1111'0000 | attr;
    CPU.d[7] = 0x7777'0000 | base;
}

// What rc_velocity_64 gives for a speed and direction, as words.
std::pair<uint32_t, uint32_t> velocity(uint32_t speed, uint32_t dir) {
    const uint32_t a6 = CPU.a[6], a7 = CPU.a[7];
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(0x0596C4), 0);
    CPU.a[6] = a6;
    CPU.a[7] = a7;
    return {CPU.d[2] & 0xFFFF, CPU.d[3] & 0xFFFF};
}

}  // namespace

// Checks the fly-in against positions worked out separately for each character. The list entries
// hold the resting places and must not change, since the displacement goes only into the sprites.
TEST(LoopEndPrinters, FlyInDrawsEachCharacterDisplacedAlongItsDirection) {
    struct Case {
        const char* what;
        std::vector<uint8_t> text;
        uint32_t base;
        std::vector<uint32_t> codes;   // of the sprites, in order
        uint32_t distance;
    };
    // The expected codes follow base + ((byte - 0x20) & 0xFF). 'H' with 0xC920 gives 0xC920 + 0x28
    // = 0xC948, and byte 0x01 with 0x00C0 gives 0xE1 + 0xC0 = 0x01A1.
    const Case cases[] = {
        {"letters and a blank", {'A', ' ', 'B', 0}, 0x0020, {0x0041, 0x0042}, 240},
        {"the code base of the heading", {'H', 'I', 0}, 0xC920, {0xC948, 0xC949}, 100},
        {"bytes below 0x20 wrap within the byte", {0x01, 0x1F, 0xFF, 0}, 0x00C0, {0x01A1, 0x01BF, 0x019F}, 0},
        {"blanks only", {' ', ' ', 0}, 0x0020, {}, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        put_text(c.text);
        // The end byte has no list entry, so it is left out of the count.
        const uint32_t n = (uint32_t)c.text.size() - 1;
        // The third word is the character's direction; a different one for each makes a mixed-up
        // entry visible.
        for (uint32_t i = 0; i < n; ++i) put_entry(kList + 6 * i, 0x2000 + 0x40 * i, 0x1000 + 0x300 * i, 5 + 9 * i);
        put_entry(kList + 6 * n, 0x7777, 0x7777, 0x7777);
        vxm_rig_w16(kSlide, 0x1234);
        vxm_rig_w16(kSlide + 2, 0x5678);
        vxm_rig_w16(kFly, c.distance);
        vxm_rig_w8(kPageBits, 0xEF);   // every bit but the slide-out flag
        line_registers(0x0C30, c.base);
        ASSERT_EQ(vxm_rig_call(0x040FEA), 0);
        EXPECT_EQ(CPU.a[0], kText + n + 1);
        EXPECT_EQ(CPU.a[2], kList + 6 * n);
        EXPECT_EQ(CPU.d[1], 0x1111'0C30u);
        EXPECT_EQ(CPU.d[7], 0x7777'0000u | c.base);
        ASSERT_EQ(sprites_written(), (int)c.codes.size());
        // Sprites are counted apart from characters because a blank uses up an entry but draws
        // nothing: in "A B" the second sprite belongs to entry 2.
        int s = 0;
        for (uint32_t i = 0; i < n; ++i) {
            EXPECT_EQ(vxm_rig_r16(kList + 6 * i), 0x2000 + 0x40 * i) << "entries stay";
            if (c.text[i] == ' ') continue;
            const auto [dx, dy] = velocity(c.distance, 5 + 9 * i);
            const Sprite sp = sprite(s);
            EXPECT_EQ(sp.attr, 0x0C30u);
            EXPECT_EQ(sp.code, c.codes[(size_t)s]);
            // The offset is eight times the velocity, cut to 16 bits so that negative values work:
            // dx = 0xFFFF on 0x2000 gives 0x1FF8, eight less.
            EXPECT_EQ(sp.x, ((0x2000 + 0x40 * i + 8 * dx) & 0xFFFF) >> 6) << i;
            EXPECT_EQ(sp.y, ((0x1000 + 0x300 * i + 8 * dy) & 0xFFFF) >> 6) << i;
            EXPECT_EQ(sp.size, 0x0101u);
            ++s;
        }
        EXPECT_EQ(vxm_rig_r16(kSlide), 0x1234u) << "slides untouched with the flag clear";
        EXPECT_EQ(vxm_rig_r16(kSlide + 2), 0x5678u);
    }
}

TEST(LoopEndPrinters, FlyInKeepsTheAttributeAroundEachDirectionCallAndPinsItsCycles) {
    reset();
    put_text({'A', ' ', 'B', 0});
    for (uint32_t i = 0; i < 3; ++i) put_entry(kList + 6 * i, 0x2000, 0x1000 + 0x300 * i, 17 * i);
    vxm_rig_w16(kFly, 238);
    vxm_rig_w8(kPageBits, 0x06);
    line_registers(0x1030, 0xC920);
    vxm_rig_trace_entries(true);
    const uint64_t start = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(0x040FEA), 0);
    // Both called routines are taken out, leaving the printer's own cost: 26 + 2 * 300 + 270 + 38
    // = 934.
    const uint64_t own = CPU.cycles - start - vxm_rig_entry_cycles(0x0596C4) - vxm_rig_entry_cycles(0x05A7DC);
    // 26 at the top; a character 66 to the test, 164 for the fly-in, 52 drawn (22 a blank),
    // 18 to the next; 38 at the end byte.
    EXPECT_EQ(own, 26u + (66 + 164 + 52 + 18) * 2 + (66 + 164 + 22 + 18) + 38);
    // Three direction calls against two sprites: a blank still has its displacement worked out,
    // and is dropped only at drawing.
    EXPECT_EQ(vxm_rig_returns_of(0x0596C4), (std::vector<uint32_t>{0x04103E, 0x04103E, 0x04103E}));
    EXPECT_EQ(vxm_rig_returns_of(0x05A7DC), (std::vector<uint32_t>{0x041060, 0x041060}));
    int k = 0;
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address == 0x0596C4) {
            EXPECT_EQ(e.d[0] & 0xFFFF, 238u);
            // The calls must come in list order, with directions 0, 17 and 34.
            EXPECT_EQ(e.d[1] & 0xFFFF, 17u * (uint32_t)k++);
        }
        if (e.address == 0x05A7DC) {
            EXPECT_EQ(e.d[1], 0x1111'1030u) << "D1 back after the direction call";
        }
    }
    // A fresh run for the check points: one for each character, the blank included, and none for
    // the end byte.
    reset();
    put_text({'A', ' ', 'B', 0});
    line_registers(0x1030, 0xC920);
    vxm_rig_trace_check_points(0x040000, 0x041144);
    ASSERT_EQ(vxm_rig_call(0x040FEA), 0);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x041062, 0x041062, 0x041062}));
}

// The slide step belongs to the line and not to its characters, so an empty line still counts its
// delay down. The entry under A2 keeps its x because the delay, 3 before and 2 after, has not run
// out.
TEST(LoopEndPrinters, ALineStartingWithZeroLeavesA2AndStepsOnTheNextEntry) {
    reset();
    // The 'X' after the zero would show up as a sprite if the printer read on.
    put_text({0, 'X', 0});
    put_entry(kList, 0x2000, 0x1000, 0);
    vxm_rig_w16(kSlide, 3);
    vxm_rig_w16(kSlide + 2, 0);
    // Bit 0x10 is the slide-out flag; with it set the line slides and the fly-in is skipped.
    vxm_rig_w8(kPageBits, 0x10);
    line_registers(0x0C30, 0x20);
    ASSERT_EQ(vxm_rig_call(0x040FEA), 0);
    EXPECT_EQ(CPU.a[2], kList);
    EXPECT_EQ(CPU.a[0], kText + 1);
    EXPECT_EQ(sprites_written(), 0);
    EXPECT_EQ(vxm_rig_r16(kSlide), 2u);
    EXPECT_EQ(vxm_rig_r16(kList), 0x2000u);
}

// Follows a line call by call from its delay to its end. In the first case call 63 makes move 55
// and leaves x at 0x2800 - 4 * 55 * 56 = -2080, stored as 0xF7E0. Call 64 finds it past the edge,
// sets the delay to 0xFFFF and the speed to 0, and moves nothing.
TEST(LoopEndPrinters, SlideOutWaitsAcceleratesAndEndsTheCallAfterPassingTheEdge) {
    struct Case {
        const char* what;
        uint32_t x, delay;
        int finished_call;
    };
    const Case cases[] = {{"page 0's line", 0x2800, 8, 64}, {"page 1's line 0", 0x4400, 48, 119}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        put_text({'A', ' ', 'B', 0});
        for (uint32_t i = 0; i < 3; ++i) put_entry(kList + 6 * i, c.x, 0x1000 + 0x200 * i, 0x33);
        vxm_rig_w16(kSlide, c.delay);
        vxm_rig_w16(kSlide + 2, 0);
        vxm_rig_w8(kPageBits, 0x1A);
        int finished = 0;
        // Two calls beyond the end prove that a finished line stays put and is not started again.
        for (int call = 1; call <= c.finished_call + 2; ++call) {
            // The sprite pointer is wound back each time, so the count and sprite(0) below
            // describe this call alone.
            vxm_rig_w32(w_sprite_ptr, kSprites);
            const uint32_t before = vxm_rig_r16(kList);
            line_registers(0x0C30, 0x20);
            ASSERT_EQ(vxm_rig_call(0x040FEA), 0);
            const uint32_t delay = vxm_rig_r16(kSlide), speed = vxm_rig_r16(kSlide + 2);
            // Keeps the first call that reports the end; the later ones report it as well.
            if (!finished && delay == 0xFFFF) finished = call;
            // The call that brings the delay to zero does not move yet: with delay 8, call 8 gives
            // n = 0 and call 9 makes the first move.
            const uint32_t n = (uint32_t)(call > (int)c.delay ? call - (int)c.delay : 0);   // moves so far
            if (!finished) {
                EXPECT_EQ(delay, c.delay > (uint32_t)call ? c.delay - call : 0u) << call;
                EXPECT_EQ(speed, 8 * n) << call;
                // The speed grows by 8 before each move, so n moves add up to 8 + 16 + ... + 8n =
                // 4n(n + 1); three moves make 48.
                EXPECT_EQ(vxm_rig_r16(kList), (c.x - 4 * n * (n + 1)) & 0xFFFF) << call;
                EXPECT_EQ(vxm_rig_r16(kList + 12), vxm_rig_r16(kList)) << "the line moves as one";
            } else {
                EXPECT_EQ(speed, 0u) << call;
                EXPECT_EQ(vxm_rig_r16(kList), before) << "a finished line stays";
            }
            ASSERT_EQ(sprites_written(), 2) << "still drawn, blank left out";
            EXPECT_EQ(sprite(0).x, before >> 6) << "drawn where it stood before the move";
        }
        EXPECT_EQ(finished, c.finished_call);
    }
}

TEST(LoopEndPrinters, SlideOutWithNoDelayMovesAtOnceAndPinsItsCycles) {
    reset();
    put_text({'A', 0});
    put_entry(kList, 0x1000, 0x1000, 0);
    vxm_rig_w16(kSlide, 0);
    vxm_rig_w16(kSlide + 2, 0);
    vxm_rig_w8(kPageBits, 0x10);
    line_registers(0x0C30, 0x20);
    vxm_rig_trace_entries(true);
    const uint64_t start = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(0x040FEA), 0);
    // The speed is raised from 0 to 8 first and then applied, so the very first call already moves
    // 0x1000 to 0x0FF8.
    EXPECT_EQ(vxm_rig_r16(kList), 0x0FF8u);
    EXPECT_EQ(vxm_rig_r16(kSlide + 2), 8u);
    // 80 for the step, 64 + 34 + 52 + 18 for the character, 38 at the end byte.
    EXPECT_EQ(CPU.cycles - start - vxm_rig_entry_cycles(0x05A7DC), 80u + 168 + 38);
}

// Runs the page printers on the image's own label texts and checks what each line was handed. A0
// and A4 must match the table, while A2 is followed by counting the characters of the lines
// before.
TEST(LoopEndPrinters, PagePrintersSetEachLinesRegistersAndReturnThroughTheLastLine) {
    struct Line {
        uint32_t text, slide, base, attr;
    };
    struct Case {
        const char* page;
        uint32_t entry;
        std::vector<Line> lines;
        std::vector<uint32_t> returns;
        uint64_t own;   // 58 a heading line, 54 a plain one, the last 46 (50 with MOVE.W for its base)
    };
    // The three code bases passed in D7: one for the first line of pages 1 to 4, one for their
    // other lines, and one for the single line of pages 5 and 0.
    const uint32_t H = 0xC920, P = 0x0020, T = 0x00C0;
    const Case cases[] = {
        {"page 1", 0x040B8A,
         {{0x41144, 0x100F8A, H, 0x1030}, {0x4114D, 0x100F8E, P, 0x0C30}, {0x4115B, 0x100F92, P, 0x0C30},
          {0x4116D, 0x100F96, P, 0x0C30}, {0x4117D, 0x100F9A, P, 0x0C30}, {0x41189, 0x100F9E, P, 0x0C30}},
         {0x040BA2, 0x040BB8, 0x040BCE, 0x040BE4, 0x040BFA}, 58 + 4 * 54 + 46},
        {"page 2", 0x040D1A,
         {{0x41199, 0x100F8A, H, 0x1030}, {0x411A4, 0x100F8E, P, 0x0C30}, {0x411B1, 0x100F92, P, 0x0C30},
          {0x411C1, 0x100F96, P, 0x0C30}, {0x411D1, 0x100F9A, P, 0x0C30}},
         {0x040D32, 0x040D48, 0x040D5E, 0x040D74}, 58 + 3 * 54 + 46},
        {"page 3", 0x040E60,
         {{0x411E2, 0x100F8A, H, 0x1030}, {0x411F1, 0x100F8E, P, 0x0C30}, {0x41203, 0x100F92, P, 0x0C30},
          {0x41215, 0x100F96, P, 0x0C30}},
         {0x040E78, 0x040E8E, 0x040EA4}, 58 + 2 * 54 + 46},
        {"page 4", 0x040F3C, {{0x41224, 0x100F8A, H, 0x1030}, {0x4122D, 0x100F8E, P, 0x0C30}}, {0x040F54}, 58 + 46},
        {"page 5", 0x040F9E, {{0x4123C, 0x100F8A, T, 0x1F30}}, {}, 50},
        {"page 0", 0x040FC8, {{0x41244, 0x100F8A, T, 0x1F30}}, {}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        reset();
        vxm_rig_w16(kFly, 0);
        // The slide-out flag is clear here, so the lines take the fly-in path with a distance of
        // 0.
        vxm_rig_w8(kPageBits, 0x0A);
        CPU.a[2] = kList;
        vxm_rig_trace_entries(true);
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles - start - vxm_rig_entry_cycles(0x040FEA), c.own);
        size_t k = 0;
        uint32_t chars = 0, blanks = 0;
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address != 0x040FEA) continue;
            ASSERT_LT(k, c.lines.size());
            const Line& l = c.lines[k];
            EXPECT_EQ(e.a[0], l.text) << k;
            EXPECT_EQ(e.a[4], l.slide) << k;
            EXPECT_EQ(e.d[7] & 0xFFFF, l.base) << k;
            EXPECT_EQ(e.d[1] & 0xFFFF, l.attr) << k;
            EXPECT_EQ(e.a[2], kList + 6 * chars) << k;
            // Counts every byte up to the zero, because blanks also take up a list entry. The
            // total then gives the A2 expected for the next line, six bytes a character.
            for (uint32_t a = l.text; vxm_rig_r8(a) != 0; ++a, ++chars) blanks += vxm_rig_r8(a) == ' ';
            // The last line has no listed return address, so it is skipped here.
            if (k < c.returns.size()) {
                EXPECT_EQ(e.ret, c.returns[k]) << k;
            }
            ++k;
        }
        EXPECT_EQ(k, c.lines.size());
        EXPECT_EQ(CPU.a[2], kList + 6 * chars);
        // Only the characters that are not blank leave a sprite.
        EXPECT_EQ(sprites_written(), (int)(chars - blanks));
    }
}
