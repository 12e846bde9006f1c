// The palette buffer: the dirty marks, the loaders and their fade test, the block copy and
// fills, the default palette and the blocking black with the real interrupt handler.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

// Each test resets the rig, plants registers, work RAM and sometimes ROM, runs one routine by its
// address through vxm_rig_call, and compares the buffer, the marks and the registers afterwards.
// The buffer is 4 groups of 32 blocks of 16 colour words, and each group has one dirty long with a
// bit per block. A range long ties these together: a count in its upper word and a byte offset
// into the buffer in its lower word. The last test goes further and follows the cleared buffer
// through the interrupt handler into palette RAM.
constexpr uint32_t MARK_DIRTY = 0x049674, LOAD = 0x049034, FILL = 0x04906A, LOAD_WORDS = 0x0490A4;
constexpr uint32_t COPY_BLOCKS = 0x04997A, FILL_BLACK = 0x049AE6, FILL_WHITE = 0x049B00;
constexpr uint32_t LOAD_DEFAULT = 0x0496E0, BLACK_ALL = 0x04999E, FRAME_SYNC = 0x05718E;
constexpr uint32_t DESC = 0x100400;     // scratch work RAM for descriptors
constexpr uint32_t COLOURS = 0x100500;  // and for source colours

// A block is 0x20 bytes and a group 0x400, so group 1, block 3 lies at offset 0x460, the same
// number a range long carries in its low word.
uint32_t block_at(uint32_t g, uint32_t b) { return w_palette_buf + 0x400 * g + 0x20 * b; }
uint32_t mark(uint32_t g) { return vxm_rig_r32(w_palette_dirty + 4 * g); }

// Every buffer word a distinct non-zero value.
void fill_buffer_pattern() {
    // The index fills the low 11 bits, so a word moved to the wrong place is as visible as one
    // overwritten; 0x4000 keeps word 0 from passing for a cleared colour.
    for (uint32_t i = 0; i < 2048; ++i) vxm_rig_w16(w_palette_buf + 2 * i, 0x4000 | i);
}

}  // namespace

TEST(PaletteMarks, RunsSetTheirBitsAcrossTheMaskLongs) {
    struct Case {
        const char* what;
        // Bits 11-10 of the offset pick the group and bits 9-5 the block. In 0x000303C0 the offset
        // 0x3C0 is block 30 of group 0 and the count is 3, so bits 30 and 31 of the first mask and
        // bit 0 of the second are set.
        uint32_t range;
        uint32_t before[5];  // the four masks and the long after them
        uint32_t after[5];
    };
    // A run ORs its bits into the marks already there, while a count of 0 or 0x8001 zeroes the
    // whole mask of the group that the offset names.
    const Case cases[] = {
        {"3 blocks from (0, 30) carry into group 1", 0x000303C0, {0x00000001, 0x80000000, 0, 0, 0},
         {0xC0000001, 0x80000001, 0, 0, 0}},
        {"all of group 3, the long after it kept", 0x00200C00, {0, 0, 0, 0x00010000, 0x12345678},
         {0, 0, 0, 0xFFFFFFFF, 0x12345678}},
        {"one block (1, 5)", 0x000104A0, {0, 0x00000100, 0, 0, 0}, {0, 0x00000120, 0, 0, 0}},
        {"count 0 drops group 0's marks", 0x000001C0, {0xF0F0F0F0, 0x11, 0, 0, 0}, {0, 0x11, 0, 0, 0}},
        {"count 0x8001 counts as none", 0x800108A0, {0, 0, 0xAAAA5555, 0, 0}, {0, 0, 0, 0, 0}},
        {"offset bits outside 11-5 ignored", 0x0002FC1F, {0, 0, 0, 0, 0}, {0, 0, 0, 0x00000003, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        // The fifth long is a guard: a run that ends with block 31 of group 3 has no next mask to
        // carry into and must leave it as it was.
        for (uint32_t k = 0; k < 5; ++k) vxm_rig_w32(w_palette_dirty + 4 * k, c.before[k]);
        CPU.d[0] = c.range;
        ASSERT_EQ(vxm_rig_call(MARK_DIRTY), 0);
        for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4 * k), c.after[k]) << k;
        EXPECT_EQ(CPU.d[0], c.range);
    }
}

TEST(PaletteLoaders, SkipWhileAWholePaletteFadeRunsAndLoadOtherwise) {
    struct Case {
        uint32_t routine;
        uint32_t fade;
        bool works;
    };
    const Case cases[] = {
        {LOAD, 0x18, false}, {LOAD, 0x28, false}, {LOAD, 0x14, true}, {LOAD, 0, true},
        {FILL, 0x18, false}, {FILL, 0x28, false}, {FILL, 0x14, true}, {FILL, 0, true},
        {LOAD_WORDS, 0x18, false}, {LOAD_WORDS, 0x28, false}, {LOAD_WORDS, 0x14, true}, {LOAD_WORDS, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " with fade " << c.fade);
        vxm_rig_reset();
        fill_buffer_pattern();
        vxm_rig_w16(w_fade, c.fade);
        vxm_rig_w16(w_fade + 2, 0x1234);
        // Two blocks from (1, 3); the fill colour; 20 words from colour 2 of (1, 3).
        const bool words = c.routine == LOAD_WORDS;
        // 0x00020460 is 2 blocks at offset 0x460. The word loader counts words instead: 0x14 is 20
        // of them, and 0x464 starts two colours later, so they reach into block (1, 4).
        vxm_rig_w32(DESC, words ? 0x00140464 : 0x00020460);
        // The fill finds its colour as a word inside the descriptor, where the two loaders find a
        // pointer to their source.
        if (c.routine == FILL) vxm_rig_w16(DESC + 4, 0x7C1F);
        else vxm_rig_w32(DESC + 4, COLOURS);
        for (uint32_t i = 0; i < 32; ++i) vxm_rig_w16(COLOURS + 2 * i, 0x0100 + i);
        CPU.a[0] = DESC;
        CPU.d[0] = 0xAAAAAAAA;
        CPU.d[1] = 0x11111111;
        ASSERT_EQ(vxm_rig_call(c.routine), 0);
        EXPECT_EQ(vxm_rig_r16(w_fade), c.fade);
        EXPECT_EQ(vxm_rig_r16(w_fade + 2), 0x1234u);
        if (!c.works) {
            // A skipped call leaves the fade type in the low word of D0 with the upper word
            // intact, and A0 still points at the start of the descriptor.
            EXPECT_EQ(CPU.d[0], 0xAAAA0000u | c.fade);
            EXPECT_EQ(CPU.d[1], 0x11111111u);
            EXPECT_EQ(CPU.a[0], DESC);
            for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(mark(g), 0u);
            for (uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(vxm_rig_r16(w_palette_buf + 2 * i), 0x4000u | i);
            continue;
        }
        // Bits 3 and 4 stand for blocks (1, 3) and (1, 4). The 20 words from colour 2 end at
        // colour 5 of the second block, so all three routines give the same mask.
        EXPECT_EQ(mark(1), 0x00000018u);
        EXPECT_EQ(mark(0) | mark(2) | mark(3), 0u);
        for (uint32_t i = 0; i < 32; ++i) {
            const uint32_t a = block_at(1, 3) + 2 * i;
            // The pattern stays the expected value wherever nothing is written, which for the word
            // loader means colours 0, 1 and 22 to 31 of the 32 checked.
            uint32_t want = 0x4000 | ((a - w_palette_buf) / 2);
            if (c.routine == LOAD) want = 0x0100 + i;
            if (c.routine == FILL) want = 0x7C1F;
            if (words && i >= 2 && i < 22) want = 0x0100 + (i - 2);
            ASSERT_EQ(vxm_rig_r16(a), want) << i;
        }
        // The last colour before the run and the first one after it must still hold the pattern,
        // which catches a start or a count that is off by one.
        EXPECT_EQ(vxm_rig_r16(block_at(1, 2) + 30), 0x4000u | ((block_at(1, 2) + 30 - w_palette_buf) / 2));
        EXPECT_EQ(vxm_rig_r16(block_at(1, 5)), 0x4000u | ((block_at(1, 5) - w_palette_buf) / 2));
        if (c.routine == LOAD) {
            EXPECT_EQ(CPU.a[0], COLOURS + 64);
            EXPECT_EQ(CPU.a[1], block_at(1, 5));
        }
        if (c.routine == FILL) { EXPECT_EQ(CPU.a[0], DESC + 4); }
        // The word count has become a range for the marks: 2 blocks touched, with the offset left
        // unrounded because marking ignores its low five bits.
        if (words) { EXPECT_EQ(CPU.d[0], 0x00020464u); }
    }
}

TEST(PaletteLoaders, LoadWordsMarksEveryBlockTheWordsTouch) {
    struct Case {
        uint32_t desc;
        uint32_t group0;
    };
    // The number of blocks depends on where the words start as well as on how many there are: 3
    // words can touch two blocks, 16 aligned words touch one, and a 17th adds the next.
    const Case cases[] = {
        {0x0003001C, 0x00000003},   // colours 14, 15 of (0, 0) and colour 0 of (0, 1)
        {0x00100020, 0x00000002},   // all of (0, 1)
        {0x00110020, 0x00000006},   // one word into (0, 2)
        {0x0001003E, 0x00000002},   // the last colour of (0, 1) only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.desc);
        vxm_rig_reset();
        vxm_rig_w32(DESC, c.desc);
        vxm_rig_w32(DESC + 4, COLOURS);
        CPU.a[0] = DESC;
        ASSERT_EQ(vxm_rig_call(LOAD_WORDS), 0);
        EXPECT_EQ(mark(0), c.group0);
        EXPECT_EQ(mark(1), 0u);
    }
}

TEST(PaletteBlocks, CopyAndFillsWriteTheirBlocksAndMarkTheGivenRange) {
    struct Case {
        uint32_t routine;
        // True where the routine also zeroes the longs at w_fade and w_palette_rotate.
        bool ends_fade;
    };
    for (const Case c : {Case{COPY_BLOCKS, true}, Case{FILL_BLACK, false}, Case{FILL_WHITE, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        vxm_rig_reset();
        fill_buffer_pattern();
        vxm_rig_w32(w_fade, 0x00041234);
        vxm_rig_w32(w_palette_rotate, 0x00030040);
        for (uint32_t i = 0; i < 48; ++i) vxm_rig_w16(COLOURS + 2 * i, 0x0200 + i);
        // Three blocks at (2, 4); the marked range is a different one on purpose.
        const uint32_t dest = block_at(2, 4);
        if (c.routine == COPY_BLOCKS) {
            CPU.a[0] = COLOURS;
            CPU.a[1] = dest;
        } else {
            CPU.a[0] = dest;
        }
        // The low word holds the blocks minus one, so 2 means three blocks or 48 words. The upper
        // word is filled to show that it does not count.
        CPU.d[1] = 0xFFFF0002;
        // One block at offset 0x20 gives bit 1 of group 0, although the writes go to group 2: the
        // marks follow D0 and are not worked out from the destination.
        CPU.d[0] = 0x00010020;
        CPU.d[6] = 0x66666666;
        ASSERT_EQ(vxm_rig_call(c.routine), 0);
        for (uint32_t i = 0; i < 48; ++i) {
            uint32_t want = 0x0200 + i;
            if (c.routine == FILL_BLACK) want = 0;
            // The first colour of each block stays 0 in a white fill, here at i = 0, 16 and 32.
            if (c.routine == FILL_WHITE) want = i % 16 == 0 ? 0 : 0x7FFF;
            ASSERT_EQ(vxm_rig_r16(dest + 2 * i), want) << i;
        }
        EXPECT_EQ(vxm_rig_r16(dest - 2), 0x4000u | ((dest - 2 - w_palette_buf) / 2));
        EXPECT_EQ(vxm_rig_r16(dest + 96), 0x4000u | ((dest + 96 - w_palette_buf) / 2));
        EXPECT_EQ(mark(0), 0x00000002u);
        EXPECT_EQ(mark(2), 0u);
        EXPECT_EQ(CPU.d[0], 0x00010020u);
        EXPECT_EQ(vxm_rig_r32(w_fade), c.ends_fade ? 0u : 0x00041234u);
        EXPECT_EQ(vxm_rig_r32(w_palette_rotate), c.ends_fade ? 0u : 0x00030040u);
        if (c.routine == FILL_BLACK) { EXPECT_EQ(CPU.d[7], 0u); }
        if (c.routine == FILL_WHITE) {
            // The white fill does not restore D6 and D7, so a caller cannot keep values there
            // across it.
            EXPECT_EQ(CPU.d[6], 0x00007FFFu);
            EXPECT_EQ(CPU.d[7], 0x7FFF7FFFu);
        } else {
            EXPECT_EQ(CPU.d[6], 0x66666666u);
        }
    }
}

TEST(PaletteDefault, TakesGroupsZeroAndOnePackedAndTwoAndThreeFromTheBankStarts) {
    vxm_rig_reset();
    // The words run from 0x3C00 to 0x7FFF without a repeat, so a block read from a wrong address
    // in this area cannot match.
    for (uint32_t a = 0x0F7800; a < 0x100000; a += 2) vxm_test_rom_poke16(a, (a >> 1) & 0x7FFF);
    vxm_rig_w32(w_fade, 0x00180006);
    vxm_rig_w32(w_fade + 4, 0x11223344);
    vxm_rig_w32(w_palette_rotate, 0x00030040);
    vxm_rig_w32(w_palette_dirty + 16, 0x5A5A5A5A);
    CPU.d[4] = 0x44444444;
    ASSERT_EQ(vxm_rig_call(LOAD_DEFAULT), 0);
    struct Case {
        uint32_t g, b, source;
    };
    // Packed blocks are 0x20 apart, so (1, 31), the 64th, is at 0x0F7800 + 63 * 0x20 = 0x0F7FE0.
    // From 0x0F8000 on they are 0x200 apart, which puts (3, 31) at 0x0F8000 + 63 * 0x200 =
    // 0x0FFE00.
    for (const Case c : {Case{0, 0, 0x0F7800}, Case{1, 31, 0x0F7FE0}, Case{2, 0, 0x0F8000},
                         Case{2, 1, 0x0F8200}, Case{3, 31, 0x0FFE00}}) {
        SCOPED_TRACE(testing::Message() << c.g << ", " << c.b);
        for (uint32_t i = 0; i < 16; ++i)
            ASSERT_EQ(vxm_rig_r16(block_at(c.g, c.b) + 2 * i), ((c.source + 2 * i) >> 1) & 0x7FFF) << i;
    }
    EXPECT_EQ(vxm_rig_r32(w_fade), 0u);
    EXPECT_EQ(vxm_rig_r32(w_fade + 4), 0x11223344u);
    EXPECT_EQ(vxm_rig_r32(w_palette_rotate), 0u);
    for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(mark(g), 0xFFFFFFFFu);
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 16), 0x5A5A5A5Au);
    EXPECT_EQ(CPU.a[0], 0x0F8000u);  // the end of the packed blocks, which callers pass on
    EXPECT_EQ(CPU.d[4], 0x44444444u);
}

// The real interrupt handler uploads one group at each of the four frame ends.
TEST(PaletteBlackAll, FourFrameEndsUploadOneGroupEach) {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);  // no colour cycling
    CPU.sr = 0x20;
    fill_buffer_pattern();
    // Palette RAM starts non-zero so that a group reads as black only once it has been uploaded.
    // Blocks are 0x200 bytes apart here, not 0x20 as in the buffer.
    for (uint32_t g = 0; g < 4; ++g)
        for (uint32_t b = 0; b < 32; ++b)
            for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(0xC00000 + 0x4000 * g + 0x200 * b + 2 * i, 0x0421);
    vxm_rig_w32(w_fade, 0x00240000);
    vxm_rig_w32(w_palette_rotate, 0x00030040);
    // Which groups palette RAM shows black, at each frame mark.
    static std::vector<unsigned> black_groups;
    // A static vector can be used in the lambda without a capture, but it outlives the test body,
    // so a repeated run has to empty it first.
    black_groups.clear();
    vxm_rig.on_frame = [] {
        unsigned bits = 0;
        for (uint32_t g = 0; g < 4; ++g) {
            bool black = true;
            for (uint32_t b = 0; b < 32 && black; ++b)
                for (uint32_t i = 0; i < 16; ++i)
                    if (vxm_rig_r16(0xC00000 + 0x4000 * g + 0x200 * b + 2 * i) != 0) black = false;
            bits |= black << g;
        }
        black_groups.push_back(bits);
    };
    vxm_rig_trace_entries(true);
    CPU.d[7] = 0x77777777;
    const uint32_t a7 = CPU.a[7];
    ASSERT_EQ(vxm_rig_call(BLACK_ALL), 0);
    EXPECT_EQ(vxm_rig.frames, 4);
    // Each mark is taken before that frame end's upload: 0x3 at the third means groups 0 and 1
    // have arrived. Group 3 never shows in this list, so the loop below checks all 128 blocks
    // after the return.
    EXPECT_EQ(black_groups, (std::vector<unsigned>{0x0, 0x1, 0x3, 0x7}));
    for (uint32_t n = 0; n < 128; ++n)
        for (uint32_t i = 0; i < 16; ++i)
            ASSERT_EQ(vxm_rig_r16(0xC00000 + 0x200 * n + 2 * i), 0u) << n;
    for (uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(vxm_rig_r16(w_palette_buf + 2 * i), 0u) << i;
    EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    EXPECT_EQ(vxm_rig_r32(w_palette_rotate), 0u);
    EXPECT_EQ(CPU.d[7], 0u);
    EXPECT_EQ(CPU.a[7], a7);
    // Three frame ends are calls (one return address pushed below the routine's own); the
    // fourth is a jump, entered with the routine's own return address on top.
    std::vector<uint32_t> sync_sp;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == FRAME_SYNC) sync_sp.push_back(e.a[7]);
    // The rig's call pushes a return address, so the routine itself starts with A7 four bytes
    // below the value saved here.
    const uint32_t own = a7 - 4;
    EXPECT_EQ(sync_sp, (std::vector<uint32_t>{own - 4, own - 4, own - 4, own}));
}
