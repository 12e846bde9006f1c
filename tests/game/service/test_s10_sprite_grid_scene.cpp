// The sprite-grid picture scene: the initialiser's words and its jump into the palette
// load, the 352-sprite grid, the layer-0 fill and the picture block, the frame and hold
// steps, and the whole timeline from the first call, for either parity of the first.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x04BF7E, kDraw = 0x04BFAC, kPaletteLoad = 0x049034;
constexpr uint32_t kPaletteRecord = 0x04BF56, kFrames = 0x04C10E;
constexpr uint32_t kRecord = 0x100F02;
// The start of the sprite list for the tests; draw() measures from here.
constexpr uint32_t kList = 0x400000;

// Base and write pointer both start at kList, so sprite 0 of the list is the first one the scene
// writes. The scene finds its record through A5, which is why a direct call needs it set.
void arrange() {
    vxm_rig_reset();
    vxm_rig.frame_limit = 100000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    CPU.a[5] = kRecord;
}

// The six scene words at +4..+14.
struct Words {
    uint32_t offset, code, state, start_delay, end_hold, frame_delay;
};
// Array order is record order: offset at +4, code +6, state +8, start delay +10, end hold +12,
// frame delay +14. words() reads with the same order, and the two must change together.
void put(const Words& w) {
    const uint32_t v[6] = {w.offset, w.code, w.state, w.start_delay, w.end_hold, w.frame_delay};
    for (uint32_t i = 0; i < 6; ++i) vxm_rig_w16(kRecord + 4 + 2 * i, v[i]);
}
Words words() {
    Words w{};
    uint32_t* v[6] = {&w.offset, &w.code, &w.state, &w.start_delay, &w.end_hold, &w.frame_delay};
    for (uint32_t i = 0; i < 6; ++i) *v[i] = vxm_rig_r16(kRecord + 4 + 2 * i);
    return w;
}

// Runs one call of the scene and returns how many sprites it added. The pointer goes back to kList
// first, so a count never includes earlier calls; at 16 bytes a sprite, a full grid moves it by
// 352 * 16 = 5632.
int draw() {
    vxm_rig_w32(w_sprite_ptr, kList);
    EXPECT_EQ(vxm_rig_call(kDraw), 0);
    return (int)((vxm_rig_r32(w_sprite_ptr) - kList) / 16);
}

// Column k (0-12) and row j (0-10) of the picture: text row 10 + j, column 28 - k.
uint32_t picture_cell(int k, int j) { return vxm_rig_text_cell(10 + j, 28 - k); }

}  // namespace

TEST(SpriteGridScene, InitWritesTheSixWordsAndEndsInThePaletteLoad) {
    // A fade in progress decides whether the palette load writes: with 0 the block reaches the
    // buffer, with 24 the buffer keeps its zeros. The six words are the same either way.
    for (uint32_t fade : {0u, 24u}) {
        SCOPED_TRACE(fade);
        arrange();
        // Entry tracing supplies the return addresses compared at the end.
        vxm_rig_trace_entries(true);
        vxm_test_rom_poke32(kPaletteRecord, 0x00010040);          // one block at byte 0x40
        vxm_test_rom_poke32(kPaletteRecord + 4, 0x070000);
        for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke32(0x070000 + 4 * i, 0x11110000 + i);
        vxm_rig_w16(w_fade, fade);
        // Filled with a value that none of the expected words has, so a word the initialiser
        // leaves alone shows up.
        put({0x55, 0x55, 0x55, 0x55, 0x55, 0x55});
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        const Words w = words();
        EXPECT_EQ(w.offset, 0u);
        EXPECT_EQ(w.code, 1243u);
        EXPECT_EQ(w.state, 2u);
        EXPECT_EQ(w.start_delay, 34u);
        EXPECT_EQ(w.end_hold, 64u);
        EXPECT_EQ(w.frame_delay, 40u);
        for (uint32_t i = 0; i < 8; ++i)
            EXPECT_EQ(vxm_rig_r32(w_palette_buf + 0x40 + 4 * i), fade ? 0u : 0x11110000 + i) << i;
        if (fade) {
            EXPECT_EQ(CPU.d[0] & 0xFFFF, 24u);
            EXPECT_EQ(CPU.a[0], kPaletteRecord);
        }
        // Entered by a jump: the palette load returns for the initialiser's caller.
        EXPECT_EQ(vxm_rig_returns_of(kPaletteLoad), vxm_rig_returns_of(kInit));
        // The stack is back at its starting level, which it would not be if the jump had left an
        // extra return address on it.
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(SpriteGridScene, TheGridIs352SpritesColumnByColumnInStatesTwoAndZeroAndNoneInStateOne) {
    struct Case {
        uint32_t state;
        int sprites;
    };
    // 22 columns of 16 rows make the 352. State 1 draws no grid at all.
    for (const Case& c : {Case{2, 352}, Case{1, 0}, Case{0, 352}}) {
        SCOPED_TRACE(c.state);
        arrange();
        put({0, 1245, c.state, 5, 64, 40});
        vxm_rig_w16(w_frame_count, 1);                            // odd: no code step
        // Distinct marks show which register a call failed to keep. The A loop stops at 6 because
        // A7 is the stack pointer, and A5 is set again since the marks overwrite the record
        // address; the comparison afterwards covers A7 too.
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0xD0D00000u + (uint32_t)i;
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A0A000u + (uint32_t)i;
        CPU.a[5] = kRecord;
        const CpuState before = CPU;
        ASSERT_EQ(draw(), c.sprites);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], before.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], before.a[i]) << "A" << i;
        if (c.sprites == 0) continue;
        struct Entry {
            int index;
            uint16_t x, y;
        };
        // Column c at 0x4E00 - 0x400c (>> 6: 312 - 16c, -24 showing as 0x03E8), row r at 16r.
        for (const Entry& e : {Entry{0, 312, 0}, Entry{1, 312, 16}, Entry{15, 312, 240}, Entry{16, 296, 0},
                               Entry{19 * 16 + 15, 8, 240}, Entry{20 * 16, 0x03F8, 0}, Entry{21 * 16, 0x03E8, 0},
                               Entry{351, 0x03E8, 240}}) {
            const VxmRigSprite s = vxm_rig_sprite(0, e.index);
            EXPECT_EQ(s.word[0], 0x3F30u) << e.index;
            EXPECT_EQ(s.word[1], 1245u) << e.index;
            EXPECT_EQ(s.word[2], e.x) << e.index;
            EXPECT_EQ(s.word[3], e.y) << e.index;
            EXPECT_EQ(s.word[4], 0x0101u) << e.index;
        }
    }
}

TEST(SpriteGridScene, DuringTheStartDelayNeitherLayerIsWrittenAndTheCodeDoesNotStep) {
    // The code steps on even frames, so frame 0 is the one that shows the delay holding it back;
    // frame 1 covers the other parity.
    for (uint32_t frame : {0u, 1u}) {
        SCOPED_TRACE(frame);
        arrange();
        put({0, 1243, 2, 5, 64, 40});
        // A non-blank frame word, so that a picture drawn too early would leave a cell to see.
        vxm_test_rom_poke16(kFrames, 0x1000);
        vxm_rig_w16(w_frame_count, frame);
        draw();
        const Words w = words();
        EXPECT_EQ(w.code, 1243u);
        EXPECT_EQ(w.start_delay, 4u);
        EXPECT_EQ(w.frame_delay, 40u);
        EXPECT_EQ(vxm_rig_cell(0x500000), 0u);
        EXPECT_EQ(picture_cell(0, 0), 0u);
    }
}

TEST(SpriteGridScene, TheLayersGetTheBackgroundTileAndThePictureFrameOfTheTableWord) {
    struct Case {
        const char* what;
        uint32_t word;
        uint32_t cell_0_0, cell_0_10, cell_1_0, cell_12_10;
    };
    // The cell in column k and row j gets the word plus 11 * k + j, so the last one is 0x1000 +
    // 142 = 0x108E. The sum stays in 16 bits and does not carry into the attribute: 0xFFF0 + 0x8E
    // gives 0x007E. The word 0x3F71 is a special case that gives one same cell throughout.
    const Case cases[] = {
        {"the blank frame", 0x3F71, 0x89000000, 0x89000000, 0x89000000, 0x89000000},
        {"consecutive codes down the columns", 0x1000, 0x9D001000, 0x9D00100A, 0x9D00100B, 0x9D00108E},
        {"the code wraps within its word", 0xFFF0, 0x9D00FFF0, 0x9D00FFFA, 0x9D00FFFB, 0x9D00007E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        put({6, 1247, 1, 0, 64, 9});                              // frame word at +6
        // The offset word counts bytes, so 6 is the fourth table word. The first entry is set to
        // the blank frame, so that the two picture cases fail if the offset is ignored.
        vxm_test_rom_poke16(kFrames + 6, c.word);
        vxm_test_rom_poke16(kFrames, 0x3F71);
        draw();
        EXPECT_EQ(vxm_rig_cell(0x500000), 0x89000242u);
        EXPECT_EQ(vxm_rig_cell(0x500FFC), 0x89000242u);
        // Row 31, column 17 at 128 bytes a row: a cell inside the fill besides its first and last.
        EXPECT_EQ(vxm_rig_cell(0x500000 + 31 * 128 + 4 * 17), 0x89000242u);
        EXPECT_EQ(picture_cell(0, 0), c.cell_0_0);
        EXPECT_EQ(picture_cell(0, 10), c.cell_0_10);
        EXPECT_EQ(picture_cell(1, 0), c.cell_1_0);
        EXPECT_EQ(picture_cell(12, 10), c.cell_12_10);
        int filled = 0;
        for (int row = 0; row < 64; ++row)
            for (int column = 0; column < 64; ++column) filled += vxm_rig_text_cell(row, column) != 0;
        // 13 columns of 11 rows. The blank frame counts as well, because its cells are 0x89000000
        // and not 0, and nothing outside the block may be written.
        EXPECT_EQ(filled, 143);
        EXPECT_EQ(words().frame_delay, 8u);
    }
}

TEST(SpriteGridScene, ThePictureAdvancesInStateOneAfterTheFrameDelayOnEvenPassesAndHoldsTheLast) {
    struct Case {
        const char* what;
        Words in;
        uint32_t frame;
        Words out;
    };
    // The offset moves by one table word, 2 bytes, up to 154, where the hold takes over. The hold
    // counts on both parities, while picture and code steps wait for an even frame. State 2 at
    // code 1247 changes to state 1 instead of stepping, and with the frame delay used up the
    // picture advances in that same call. A hold already at 0 changes nothing, not even the frame
    // delay.
    const Case cases[] = {
        {"advances", {152, 1247, 1, 0, 64, 0}, 0, {154, 1247, 1, 0, 64, 0}},
        {"not on odd passes", {152, 1247, 1, 0, 64, 0}, 1, {152, 1247, 1, 0, 64, 0}},
        {"frame delay first", {152, 1247, 1, 0, 64, 3}, 0, {152, 1247, 1, 0, 64, 2}},
        {"not in state 0", {10, 1243, 0, 0, 64, 0}, 1, {10, 1243, 0, 0, 64, 0}},
        {"the hold counts", {154, 1247, 1, 0, 64, 0}, 0, {154, 1247, 1, 0, 63, 0}},
        {"the hold's end: state 0", {154, 1247, 1, 0, 1, 0}, 1, {154, 1247, 0, 0, 0, 0}},
        {"hold 0 at 154: nothing", {154, 1247, 1, 0, 0, 5}, 0, {154, 1247, 1, 0, 0, 5}},
        {"state 2 steps its code", {10, 1246, 2, 0, 64, 0}, 0, {10, 1247, 2, 0, 64, 0}},
        {"1248 is never reached; state 1 advances at once", {10, 1247, 2, 0, 64, 0}, 0, {12, 1247, 1, 0, 64, 0}},
        {"state 0 steps down", {154, 1245, 0, 0, 0, 0}, 0, {154, 1244, 0, 0, 0, 0}},
        {"and stops at 1243", {154, 1243, 0, 0, 0, 0}, 0, {154, 1243, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        put(c.in);
        vxm_rig_w16(w_frame_count, c.frame);
        draw();
        const Words w = words();
        EXPECT_EQ(w.offset, c.out.offset);
        EXPECT_EQ(w.code, c.out.code);
        EXPECT_EQ(w.state, c.out.state);
        EXPECT_EQ(w.start_delay, c.out.start_delay);
        EXPECT_EQ(w.end_hold, c.out.end_hold);
        EXPECT_EQ(w.frame_delay, c.out.frame_delay);
    }
}

TEST(SpriteGridScene, TheTimelineFromTheFirstCallForEitherParity) {
    struct Case {
        uint32_t first_frame;
        int grid_gone, last_shown, state_zero, code_low;   // call numbers
    };
    // From first frame 0, the start delay takes calls 1 to 34. The code steps at 35, 37, 39 and
    // 41, and 43 switches to state 1, so 44 is the first call without a grid. The offset reaches
    // 154 in call 227, and 64 hold calls from 228 end in 291. The code then steps down from 293 to
    // 299. Starting on an odd frame moves all four numbers by one.
    for (const Case& c : {Case{0, 44, 228, 291, 299}, Case{1, 45, 229, 292, 300}}) {
        SCOPED_TRACE(c.first_frame);
        arrange();
        vxm_test_rom_poke32(kPaletteRecord, 0x00010000);
        vxm_test_rom_poke32(kPaletteRecord + 4, 0x070000);
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        vxm_rig_w16(w_frame_count, c.first_frame);
        // One element more than the calls, so that an index is a call number; element 0 stays
        // unused.
        std::vector<int> sprites(301), state(301), offset(301), code(301);
        int layers_from = 0, last_shown = 0;
        for (int n = 1; n <= 300; ++n) {
            // Read before the call, because the call itself may advance it: the call recorded is
            // the first one that begins at the last frame, not the one that moves there.
            const uint32_t offset_before = vxm_rig_r16(kRecord + 4);
            CPU.a[5] = kRecord;
            sprites[n] = draw();
            if (!layers_from && vxm_rig_cell(0x500000) != 0) layers_from = n;
            if (!last_shown && offset_before == 154) last_shown = n;
            state[n] = (int)vxm_rig_r16(kRecord + 8);
            offset[n] = (int)vxm_rig_r16(kRecord + 4);
            code[n] = (int)vxm_rig_r16(kRecord + 6);
            // The tests call the scene directly, so they step the frame counter themselves;
            // without this the parity would never change and half the steps would not come.
            vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
        }
        EXPECT_EQ(layers_from, 35);
        EXPECT_EQ(code[34], 1243);
        EXPECT_EQ(sprites[c.grid_gone - 1], 352);
        // The grid is drawn from the state on entry: the call that switches to state 1 still adds
        // 352 sprites and the next adds none. The return to state 0 is late by one call in the
        // same way.
        EXPECT_EQ(sprites[c.grid_gone], 0);
        EXPECT_EQ(state[c.grid_gone - 1], 1);                    // code 1247 at the switch
        EXPECT_EQ(code[c.grid_gone - 1], 1247);
        // The frame delay of 40 runs out in calls 35 to 74. The first advance falls on call 75 or
        // 76, whichever has the even frame, so both parities agree at 74 and 76.
        EXPECT_EQ(offset[74], 0);
        EXPECT_EQ(offset[76], 2);
        EXPECT_EQ(last_shown, c.last_shown);
        EXPECT_EQ(state[c.state_zero - 1], 1);
        EXPECT_EQ(state[c.state_zero], 0);
        EXPECT_EQ(sprites[c.state_zero], 0);
        EXPECT_EQ(sprites[c.state_zero + 1], 352);
        EXPECT_EQ(code[c.state_zero + 1], 1247);
        EXPECT_EQ(code[c.code_low - 1], 1244);
        EXPECT_EQ(code[c.code_low], 1243);
        // With an odd first frame the code reaches 1243 in call 300 itself, so only the even start
        // has later calls in which it must stay there.
        if (c.code_low < 300) {
            EXPECT_EQ(code[300], 1243);
            EXPECT_EQ(state[300], 0);
        }
    }
}
