// Rendered scenes: sprites, tile layers and their compositing, checked pixel by pixel
// against colours worked out by hand. Every palette entry i holds C(i).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fe_platform.h"
#include "support/test_video_scene.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_video.h"

namespace {

// Shorthand for the colour a check expects. A sprite pixel's index is its colour bank times 0x100
// plus the pixel value, so bank 1 with value 2 is 0x102. A layer pixel's index is 0x4000 plus the
// tile's colour times 0x100 plus the value, so colour 5 with value 0x31 is 0x4531.
constexpr uint32_t C(uint32_t index) { return vxm_test_colour(index); }
// Entry 0x7F00 shows wherever neither a sprite nor a layer puts a pixel, so a check against BACK
// proves that nothing was drawn there.
constexpr uint32_t BACK = C(0x7F00);

// Screen coordinates, from (0, 0) at the top left to (319, 239) at the bottom right.
struct PixelCheck {
    int x, y;
    uint32_t colour;
};

// One scene: build fills the board's global memory, then the runner renders it and compares. build
// is a plain function pointer, so the lambdas in the table cannot capture anything.
struct SceneCase {
    const char* name;
    void (*build)();
    std::vector<PixelCheck> pixels;
    // How many list entries the vertical blank took. The budget scenes list no pixels and rest on
    // this number alone.
    int sprite_count;  // -1: not checked
};

// A 16x16 sprite image whose left half is value 1 and right half value 2.
void halves(uint32_t code) {
    // Unequal halves make a horizontal flip visible: unflipped, columns 0-7 give 1, mirrored they
    // give 2.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) vxm_test_sprite_pixel(code, 16, r, c, c < 8 ? 1 : 2);
}

// A 16x16 sprite image with quarters 1 (top left), 2 (top right), 3, 4.
void quarters(uint32_t code) {
    // Each quarter has its own value, so one pixel per quarter tells both flips apart. Row 12,
    // column 3 gives 1 + 0 + 2 = 3, the bottom left.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            vxm_test_sprite_pixel(code, 16, r, c, (uint8_t)(1 + (c >= 8) + 2 * (r >= 8)));
}

// Tile 1 of a layer: pixel (0, 0) value 1, every other pixel 2.
void marker_tile(int layer) {
    // The fill must come first, as it would overwrite the marked pixel. The single 1 in the corner
    // shows an origin that is off by even one pixel.
    vxm_test_tile_fill(layer, 1, 2);
    vxm_test_tile_pixel(layer, 1, 0, 0, 1);
}

// The table is built on the first call and then shared, so the reference stays valid and each pass
// of the runner sees the same cases.
const std::vector<SceneCase>& scene_cases() {
    static const std::vector<SceneCase> cases = {
        {"empty board shows the backdrop", [] {},
         {{0, 0, BACK}, {319, 239, BACK}, {160, 120, BACK}}, 0},

        // --- sprite positions and clipping --------------------------------------
        {"sprite at x = -8 shows its right half at the left edge",
         [] {
             // 0x3F8 is 1016, which is -8 in a ten-bit position. Columns 0-7 of the image fall off
             // the left edge and columns 8-15, value 2, land on screen columns 0-7.
             halves(1);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 0x3F8, 100, vxm_test_size(1, 1));
         },
         {{0, 100, C(0x102)}, {7, 115, C(0x102)}, {8, 100, BACK}, {0, 99, BACK}, {0, 116, BACK}},
         1},
        {"sprite at y = 239 shows its top line only",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 4);
             for (int c = 0; c < 16; ++c) vxm_test_sprite_pixel(1, 16, 0, c, 3);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 20, 239, vxm_test_size(1, 1));
         },
         {{20, 239, C(0x103)}, {35, 239, C(0x103)}, {36, 239, BACK}, {20, 238, BACK}}, 1},
        {"sprite at y = 240 is not taken",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 4);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 20, 240, vxm_test_size(1, 1));
         },
         {{20, 239, BACK}}, 0},
        {"x = 320 is not taken, x = 319 shows one column",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 4);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 320, 10, vxm_test_size(1, 1));
             // Colour bank 2 sets this sprite apart from the one at x = 320: 0x204 at column 319
             // can only come from here, and the count of 1 shows the other was skipped.
             vxm_test_sprite(0, 1, vxm_test_attr(2, 0), 1, 319, 30, vxm_test_size(1, 1));
         },
         {{319, 10, BACK}, {319, 30, C(0x204)}, {318, 30, BACK}}, 1},
        {"zero width or height is not taken",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 4);
             // One entry with no width and one with no height: each alone is enough to be skipped.
             // The sizes count units of 16 pixels.
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 10, 10, vxm_test_size(0, 1));
             vxm_test_sprite(0, 1, vxm_test_attr(1, 0), 1, 10, 10, vxm_test_size(1, 0));
         },
         {{10, 10, BACK}}, 0},
        {"sprite list comes from the bank of VIDEO_REGS word 4",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 4);
             // 6 is binary 110, so the bank is 2 although bit 2 is set as well; that bit must not
             // change the choice. The sprite in bank 0 would show at (60, 60) if the wrong list
             // were read.
             vxm_video_regs[4] = 6;  // bits 1-0: bank 2
             vxm_test_sprite(2, 0, vxm_test_attr(1, 0), 1, 30, 30, vxm_test_size(1, 1));
             vxm_test_sprite(0, 0, vxm_test_attr(2, 0), 1, 60, 60, vxm_test_size(1, 1));
         },
         {{30, 30, C(0x104)}, {60, 60, BACK}}, 1},
        {"colour bank 63 and pixel 15 give colour 0x3F0F",
         [] {
             vxm_test_sprite_fill(1, 32, 16, 15);
             vxm_test_sprite(0, 0, vxm_test_attr(63, 3), 1, 200, 200, vxm_test_size(2, 1));
         },
         {{200, 200, C(0x3F0F)}, {231, 215, C(0x3F0F)}, {232, 215, BACK}}, 1},
        {"an image running past the pixel array's end continues at its start",
         [] {
             vxm_test_sprite_fill(0xFFFF, 16, 16, 5);  // the last 256 pixels
             vxm_test_sprite_fill(0, 16, 16, 6);       // the first 256
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 0xFFFF, 40, 40, vxm_test_size(1, 2));
             // 496 x 480 pixels from the last code (the largest image the budget lets
             // through): its second row starts at pixel 240 of the array.
             vxm_test_sprite(0, 1, vxm_test_attr(2, 0), 0xFFFF, 100, 0, vxm_test_size(31, 30));
         },
         {{40, 40, C(0x105)}, {55, 55, C(0x105)}, {40, 56, C(0x106)}, {55, 71, C(0x106)},
          {100, 0, C(0x205)}, {100, 1, C(0x206)}, {115, 1, C(0x206)}, {116, 1, BACK}},
         2},

        // --- the pixel budget ---------------------------------------------------
        // 0x3B800 = 243712 = 8 x 32 + 951 x 256: eight entries examined, 951 16x16 units.
        {"budget met exactly: skipped entries cost only 32",
         [] {
             // These sprites lie on top of each other at (0, 0); being covered makes no difference
             // to the cost or the count.
             for (int i = 0; i < 4; ++i)  // 4 x 225 units
                 vxm_test_sprite(0, i, 0, 1, 0, 0, vxm_test_size(15, 15));
             for (int i = 4; i < 7; ++i)
                 vxm_test_sprite(0, i, 0, 1, 0, 240, vxm_test_size(1, 1));
             vxm_test_sprite(0, 7, 0, 1, 0, 0, vxm_test_size(3, 17));  // 51 units: exactly full
             // The budget is spent to the last pixel by now, so this entry is left out though it
             // is on screen: the count is 4 + 1.
             vxm_test_sprite(0, 8, 0, 1, 100, 100, vxm_test_size(1, 1));
         },
         {}, 5},
        {"budget one entry over: the sprite that overflows is left out",
         [] {
             for (int i = 0; i < 4; ++i)
                 vxm_test_sprite(0, i, 0, 1, 0, 0, vxm_test_size(15, 15));
             // Nine entries are now examined: 9 x 32 + 951 x 256 = 243744, 32 more than the
             // budget. The 51-unit sprite no longer fits and the count stays at 4.
             for (int i = 4; i < 8; ++i)  // a fourth skipped entry: 32 more
                 vxm_test_sprite(0, i, 0, 1, 0, 240, vxm_test_size(1, 1));
             vxm_test_sprite(0, 8, 0, 1, 0, 0, vxm_test_size(3, 17));
         },
         {}, 4},
        {"after an overflow even small later sprites are left out",
         [] {
             for (int i = 0; i < 4; ++i)
                 vxm_test_sprite(0, i, 0, 1, 0, 0, vxm_test_size(15, 15));
             // 900 units are used and this one asks for 56, which makes 956 where at most 951 fit.
             // The next entry would bring the total to only 901, but the first overflow ends the
             // list.
             vxm_test_sprite(0, 4, 0, 1, 0, 0, vxm_test_size(7, 8));   // overflows
             vxm_test_sprite(0, 5, 0, 1, 10, 10, vxm_test_size(1, 1));  // would fit alone
         },
         {}, 4},
        {"1024 on-screen 16x16 sprites: 846 fit the budget",
         [] {
             // Columns run to 18 x 16 = 288 and lines to 13 x 16 = 208, so no sprite is skipped
             // for its position. Each costs 32 + 256 = 288; 846 of them take 243648, and the 64
             // left over are too few for another.
             for (int i = 0; i < 1024; ++i)
                 vxm_test_sprite(0, i, 0, 1, (uint16_t)(i % 19 * 16), (uint16_t)(i % 14 * 16),
                                 vxm_test_size(1, 1));
         },
         {}, 846},

        // --- sprite order and flips ---------------------------------------------
        {"equal priority: the later entry is on top",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 1);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 1), 1, 50, 50, vxm_test_size(1, 1));
             // The sprites overlap in columns 58-65. Column 60 lies in both and shows bank 2, the
             // later entry.
             vxm_test_sprite(0, 1, vxm_test_attr(2, 1), 1, 58, 50, vxm_test_size(1, 1));
         },
         {{52, 55, C(0x101)}, {60, 55, C(0x201)}, {70, 55, C(0x201)}}, 2},
        {"priorities 2 then 1: the order plane keeps the later entry on top",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 1);
             vxm_test_sprite_fill(2, 16, 16, 1);
             // Column 4 of the later image lands on screen column 62. Value 0 is transparent
             // there, so the earlier sprite shows through instead of the backdrop.
             for (int r = 0; r < 16; ++r) vxm_test_sprite_pixel(2, 16, r, 4, 0);  // a clear column
             vxm_test_sprite(0, 0, vxm_test_attr(1, 2), 1, 50, 50, vxm_test_size(1, 1));
             vxm_test_sprite(0, 1, vxm_test_attr(2, 1), 2, 58, 50, vxm_test_size(1, 1));
         },
         {{52, 55, C(0x101)}, {60, 55, C(0x201)}, {62, 55, C(0x101)}, {70, 55, C(0x201)}}, 2},
        {"out of order: a layer pixel over the later sprite also hides the earlier one",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 1);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 2), 1, 48, 48, vxm_test_size(1, 1));
             vxm_test_sprite(0, 1, vxm_test_attr(2, 1), 1, 56, 48, vxm_test_size(1, 1));
             vxm_test_layer_origin(0, 0);
             vxm_test_tile_fill(0, 1, 7);
             vxm_test_map8(0, 6, 7, vxm_test_tile_word(1, 0), 1);  // screen 56-63, 48-55
         },
         {{50, 50, C(0x101)}, {58, 50, C(0x4007)}, {58, 60, C(0x201)}, {66, 50, C(0x201)}}, 2},
        {"attribute flip x mirrors the image",
         [] {
             halves(1);
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0, 1, 0), 1, 100, 100, vxm_test_size(1, 1));
         },
         {{100, 100, C(0x102)}, {107, 100, C(0x102)}, {108, 100, C(0x101)}}, 1},
        {"attribute flip y mirrors the image vertically",
         [] {
             quarters(1);
             // With the image upside down, the bottom quarters 3 and 4 come out on top and 1 lands
             // at the lower left. Left and right stay as they were.
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0, 0, 1), 1, 100, 100, vxm_test_size(1, 1));
         },
         {{100, 100, C(0x103)}, {108, 100, C(0x104)}, {100, 108, C(0x101)}}, 1},
        {"screen flip x mirrors the sprites, not the layers",
         [] {
             halves(1);
             // Bit 15 of word 0 is the flip. It does not shift the layers: the marker of layer 0
             // stays at (0, 0).
             vxm_video_regs[0] = 0x8000;
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 10, 100, vxm_test_size(1, 1));
             vxm_test_layer_origin(0, 0);
             marker_tile(0);
             vxm_test_map8(0, 0, 0, 0, 1);
         },
         // 320 - 10 - 16 = 294, and the image flipped.
         {{294, 100, C(0x102)}, {301, 100, C(0x102)}, {302, 100, C(0x101)}, {10, 100, BACK},
          {0, 0, C(0x4001)}, {1, 0, C(0x4002)}},
         1},
        {"both screen flips mirror position and image both ways",
         [] {
             quarters(1);
             // Word 0 flips x and word 1 flips y. The image is turned in both directions, so
             // quarter 4 ends up at the top left.
             vxm_video_regs[0] = 0x8000;
             vxm_video_regs[1] = 0x8000;
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 10, 20, vxm_test_size(1, 1));
         },
         // x 320 - 10 - 16 = 294, y 240 - 20 - 16 = 204.
         {{294, 204, C(0x104)}, {302, 204, C(0x103)}, {294, 212, C(0x102)}, {302, 212, C(0x101)},
          {10, 20, BACK}},
         1},
        {"screen flip x cancels the attribute flip x",
         [] {
             halves(1);
             vxm_video_regs[0] = 0x8000;
             // The two flips undo each other for the image, which shows 1 on the left again, but
             // the position is still mirrored to 294.
             vxm_test_sprite(0, 0, vxm_test_attr(1, 0, 1, 0), 1, 10, 100, vxm_test_size(1, 1));
         },
         {{294, 100, C(0x101)}, {302, 100, C(0x102)}}, 1},

        // --- layers against sprites and each other ------------------------------
        {"tile priority 1 covers a priority-1 sprite; a priority-2 sprite covers it",
         [] {
             vxm_test_sprite_fill(1, 16, 16, 1);
             // This sprite covers 8-23 both ways and the tile 16-23, so (10, 10) is sprite alone
             // and (20, 20) is where the two compete.
             vxm_test_sprite(0, 0, vxm_test_attr(1, 1), 1, 8, 8, vxm_test_size(1, 1));
             vxm_test_sprite(0, 1, vxm_test_attr(2, 2), 1, 48, 16, vxm_test_size(1, 1));
             vxm_test_layer_origin(0, 0);
             vxm_test_tile_fill(0, 1, 5);
             vxm_test_map8(0, 2, 2, vxm_test_tile_word(1, 0), 1);  // screen 16-23
             vxm_test_map8(0, 2, 6, vxm_test_tile_word(1, 0), 1);  // screen 48-55
         },
         {{20, 20, C(0x4005)}, {10, 10, C(0x101)}, {50, 20, C(0x201)}, {60, 20, C(0x201)}}, 2},
        {"layers 0 and 1 at equal layer priority: layer 1 on top",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_test_layer_origin(1, 0);
             vxm_test_tile_fill(0, 1, 1);
             vxm_test_tile_fill(1, 1, 2);
             vxm_test_map8(0, 1, 1, vxm_test_tile_word(0, 0), 1);
             vxm_test_map8(1, 1, 1, vxm_test_tile_word(0, 1), 1);
             // A cell that only layer 0 fills, to show that layer 0 is drawn at all and is merely
             // covered at (10, 10). Column 18 lies between the two cells and stays clear.
             vxm_test_map8(0, 1, 3, vxm_test_tile_word(0, 0), 1);
         },
         {{10, 10, C(0x4102)}, {26, 10, C(0x4001)}, {18, 10, BACK}}, 0},
        {"a higher layer priority puts layer 0 over layer 1",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_test_layer_origin(1, 0);
             // Word 2 of the control block holds layer 0's priority. At 1 against 0 it reverses
             // the result of the previous scene.
             vxm_layer_ctrl[2] = 1;
             vxm_test_tile_fill(0, 1, 1);
             vxm_test_tile_fill(1, 1, 2);
             vxm_test_map8(0, 1, 1, vxm_test_tile_word(0, 0), 1);
             vxm_test_map8(1, 1, 1, vxm_test_tile_word(0, 1), 1);
         },
         {{10, 10, C(0x4001)}}, 0},
        {"tile priority outranks layer priority",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_test_layer_origin(1, 0);
             // Layer 0 has the higher layer priority, 3, but its tile has priority 0. Layer 1's
             // tile has priority 1 and wins, so tile priority is compared first.
             vxm_layer_ctrl[2] = 3;
             vxm_test_tile_fill(0, 1, 1);
             vxm_test_tile_fill(1, 1, 2);
             vxm_test_map8(0, 1, 1, vxm_test_tile_word(0, 0), 1);
             vxm_test_map8(1, 1, 1, vxm_test_tile_word(1, 1), 1);
         },
         {{10, 10, C(0x4102)}}, 0},
        {"a layer switched off is not drawn",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_test_layer_origin(1, 0);
             // 0x10 in word 2 switches off layer 0. Layer 1's tile sits one cell to the right and
             // must still show, as the switch is for one layer only.
             vxm_layer_ctrl[2] = 0x10;
             vxm_test_tile_fill(0, 1, 1);
             vxm_test_tile_fill(1, 1, 2);
             vxm_test_map8(0, 0, 0, 0, 1);
             vxm_test_map8(1, 0, 1, 0, 1);
         },
         {{0, 0, BACK}, {8, 0, C(0x4002)}}, 0},

        // --- layer geometry -----------------------------------------------------
        {"layer 0 8x8 origin", [] { vxm_test_layer_origin(0, 0); marker_tile(0);
                                   vxm_test_map8(0, 0, 0, 0, 1); },
         {{0, 0, C(0x4001)}, {1, 0, C(0x4002)}, {0, 1, C(0x4002)}, {8, 0, BACK}, {0, 8, BACK}}, 0},
        {"layer 1 8x8 origin", [] { vxm_test_layer_origin(1, 0); marker_tile(1);
                                   vxm_test_map8(1, 0, 0, 0, 1); },
         {{0, 0, C(0x4001)}, {1, 0, C(0x4002)}, {0, 1, C(0x4002)}, {8, 0, BACK}, {0, 8, BACK}}, 0},
        {"layer 2 origin", [] { vxm_test_layer_origin(2, 0); marker_tile(2);
                               vxm_test_map8(2, 0, 0, 0, 1); },
         {{0, 0, C(0x4001)}, {1, 0, C(0x4002)}, {0, 1, C(0x4002)}, {8, 0, BACK}, {0, 8, BACK}}, 0},
        {"layer 0 16x16 origin and quarters",
         [] {
             vxm_test_layer_origin(0, 1);
             // Tile 1 of a 16x16 map is made of the 8x8 tiles 4 to 7, in the order top left, top
             // right, bottom left, bottom right.
             for (int q = 0; q < 4; ++q) vxm_test_tile_fill(0, 4 + q, (uint8_t)(1 + q));
             vxm_test_tile_pixel(0, 4, 0, 0, 9);
             vxm_test_map16(0, 0, 0, 0, 1);
         },
         {{0, 0, C(0x4009)}, {1, 0, C(0x4001)}, {8, 0, C(0x4002)}, {0, 8, C(0x4003)},
          {15, 15, C(0x4004)}, {16, 0, BACK}, {0, 16, BACK}},
         0},
        {"layer 1 16x16 origin; tile numbers wrap at 65536 8x8 tiles",
         [] {
             vxm_test_layer_origin(1, 1);
             for (int q = 0; q < 4; ++q) vxm_test_tile_fill(1, 4 + q, (uint8_t)(1 + q));
             vxm_test_tile_pixel(1, 4, 0, 0, 9);
             vxm_test_map16(1, 0, 0, 0, 0x4001);  // 4 x 0x4001 = 0x10004: tile 4
         },
         {{0, 0, C(0x4009)}, {1, 0, C(0x4001)}, {8, 0, C(0x4002)}, {15, 15, C(0x4004)},
          {16, 0, BACK}},
         0},
        {"layer 2 pixel 0x31 with colour 5; tile numbers wrap at 32768",
         [] {
             vxm_test_layer_origin(2, 0);
             vxm_test_tile_fill(2, 3, 0x31);
             vxm_test_map8(2, 0, 0, vxm_test_tile_word(0, 5), 3);
             // 0x8003 is 32768 + 3, so the second cell shows tile 3 again and the colour runs on
             // from column 0 to column 15.
             vxm_test_map8(2, 0, 1, vxm_test_tile_word(0, 5), 0x8003);
         },
         {{0, 0, C(0x4531)}, {15, 7, C(0x4531)}, {16, 0, BACK}}, 0},
        {"scroll: screen (0, 0) shows map pixel (3, 5)",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_layer_ctrl[0] += 3;
             vxm_layer_ctrl[1] += 5;
             vxm_test_tile_fill(0, 1, 2);
             vxm_test_tile_pixel(0, 1, 5, 3, 1);
             vxm_test_map8(0, 0, 0, 0, 1);
         },
         {{0, 0, C(0x4001)}, {1, 0, C(0x4002)}, {4, 2, C(0x4002)}, {5, 0, BACK}, {0, 3, BACK}}, 0},
        {"scroll wraps at 512 both ways",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_layer_ctrl[0] -= 4;  // screen column 0 shows map column 508
             vxm_layer_ctrl[1] -= 2;  // line 0 shows map row 510
             vxm_test_tile_fill(0, 1, 2);
             // Cell 63 starts at map pixel 504, so column 508 is the tile's column 4 and row 510
             // its row 6. Four columns and two lines remain before the map wraps to its empty
             // first cell.
             vxm_test_tile_pixel(0, 1, 6, 4, 1);
             vxm_test_map8(0, 63, 63, 0, 1);
         },
         {{0, 0, C(0x4001)}, {3, 1, C(0x4002)}, {4, 0, BACK}, {0, 2, BACK}}, 0},
        {"VIDEO_REGS words 0 and 1 move every layer the other way",
         [] {
             vxm_video_regs[0] = 3;
             vxm_video_regs[1] = 5;
             vxm_test_layer_origin(0, 0);
             vxm_test_layer_origin(2, 0);
             marker_tile(0);
             vxm_test_tile_fill(2, 1, 4);
             vxm_test_map8(0, 0, 0, 0, 1);
             // Cell (1, 1) starts at map pixel (8, 8) and is moved by the same 3 and 5, to (11,
             // 13). Checking layer 2 as well shows that the registers are not tied to layer 0.
             vxm_test_map8(2, 1, 1, 0, 1);
         },
         {{3, 5, C(0x4001)}, {4, 5, C(0x4002)}, {2, 5, BACK}, {3, 4, BACK}, {11, 13, C(0x4004)},
          {10, 13, BACK}},
         0},
        {"per-line x offsets shift single lines",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_layer_ctrl[0] |= 0x4000;
             vxm_test_line(0, 9, 8, 0);  // line 10 reads entry (494 + 17 + 10) mod 512 = 9
             vxm_test_tile_fill(0, 1, 1);
             vxm_test_map8(0, 1, 1, 0, 1);
         },
         {{0, 10, C(0x4001)}, {7, 10, C(0x4001)}, {8, 10, BACK}, {0, 11, BACK}, {8, 11, C(0x4001)}},
         0},
        {"per-line source rows replace the line's row",
         [] {
             vxm_test_layer_origin(0, 0);
             vxm_layer_ctrl[1] |= 0x4000;
             vxm_test_line(0, 9, 0, 100);  // line 10 shows source row 100: map row 12, row 4
             vxm_test_tile_fill(0, 1, 2);
             // Only row 4 of tile 1 has value 1, so reading a neighbouring source row would show
             // 2.
             for (int c = 0; c < 8; ++c) vxm_test_tile_pixel(0, 1, 4, c, 1);
             vxm_test_map8(0, 12, 0, 0, 1);
             vxm_test_tile_fill(0, 3, 3);
             vxm_test_map8(0, 0, 0, 0, 3);  // every other line shows source row 0
         },
         {{0, 10, C(0x4001)}, {0, 11, C(0x4003)}, {0, 200, C(0x4003)}, {8, 10, BACK}}, 0},
    };
    return cases;
}

class VideoScene : public ::testing::Test {
protected:
    // Runs once before each test, not before each scene; RendersEveryScene therefore clears the
    // board again itself.
    void SetUp() override {
        fe_plat_unsetenv("VXM_LAYERS");  // the mask is read at the first render: all on
        vxm_test_scene_clear();
    }
};

TEST_F(VideoScene, RendersEveryScene) {
    // In each form of the renderer's loops the machine has.
    const int saved = vxm_video_avx2;
    // Runs the whole table with the plain loops, then once more with the AVX2 ones if they are
    // available. Both passes are held to the same hand-made colours.
    for (int avx2 = 0; avx2 <= vxm_video_avx2_available(); ++avx2)
    for (const SceneCase& sc : scene_cases()) {
        SCOPED_TRACE(sc.name + std::string(avx2 ? " (AVX2)" : ""));
        vxm_video_avx2 = avx2;
        vxm_test_scene_clear();
        // The vertical blank works out its status mark from this value, so it is set before the
        // call.
        vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
        sc.build();
        // Order matters: the vertical blank takes the sprite list that build wrote, and the render
        // then draws what was taken.
        vxm_video_vblank();
        vxm_video_render();
        if (sc.sprite_count >= 0) {
            EXPECT_EQ(vxm_sprite_count, sc.sprite_count);
        }
        for (const PixelCheck& p : sc.pixels)
            EXPECT_EQ(vxm_test_pixel(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
    // The switch is global and other tests render too. The checks above are EXPECTs, so a failed
    // pixel does not leave the function before this line.
    vxm_video_avx2 = saved;
}

// With the next frame mark at two frames, the mark just passed is at cycle 278016. The status mark
// follows 32000 cycles later, at 310016.
TEST_F(VideoScene, VblankRaisesTheInterruptAndSetsTheStatusMark) {
    vxm_vblank_irq = 0;
    vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;  // the first mark has just passed
    vxm_video_vblank();
    EXPECT_EQ(vxm_vblank_irq, 1);
    EXPECT_EQ(vxm_vblank_status_cycle, 278016u + 32000u);
}

TEST_F(VideoScene, RenderDrawsTheListAsLatchedAtVblank) {
    vxm_test_sprite_fill(1, 16, 16, 1);
    vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 10, 10, vxm_test_size(1, 1));
    vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
    vxm_video_vblank();
    // Overwrites the same list entry between the vertical blank and the render. The frame must
    // still show the old position, as the render works from the list already taken.
    vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 100, 100, vxm_test_size(1, 1));
    vxm_video_render();
    EXPECT_EQ(vxm_test_pixel(10, 10), C(0x101));
    EXPECT_EQ(vxm_test_pixel(100, 100), BACK);

    // The next vertical blank starts the list afresh.
    vxm_test_sprite(0, 0, 0, 0, 0, 0, 0);
    // The entry now has size 0 and is skipped, so a count of 0 also shows that the sprite taken
    // before is not carried over.
    vxm_video_vblank();
    EXPECT_EQ(vxm_sprite_count, 0);
}

TEST_F(VideoScene, ResetClearsListPaletteAndFrame) {
    vxm_test_sprite_fill(1, 16, 16, 1);
    vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 10, 10, vxm_test_size(1, 1));
    vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
    vxm_video_vblank();
    vxm_video_render();
    // Nothing is rendered after the reset, so the zero pixels below come from the reset itself.
    // (10, 10) held the sprite and (0, 0) the backdrop.
    vxm_video_reset();
    EXPECT_EQ(vxm_sprite_count, 0);
    EXPECT_EQ(vxm_palette_argb[0x101], 0u);
    EXPECT_EQ(vxm_test_pixel(10, 10), 0u);
    EXPECT_EQ(vxm_test_pixel(0, 0), 0u);
}

}  // namespace
