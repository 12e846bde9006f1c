// The picture chips of the synthetic game ROM set: text glyphs rasterised from the
// embedded pixel font, numbered cells for the sprites and the two scrolling layers, and
// a ship. See game_romset.h.
#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fe_platform.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_cd.h"
#include "support/image/game_romset_large_b.h"

namespace {

// An upright picture, one pixel value (0-15) a byte, row by row.
struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    uint8_t at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? px[(size_t)y * w + x] : 0; }
};

std::vector<uint8_t> read_file(const char* path) {
    std::vector<uint8_t> out;
    FILE* f = fe_plat_fopen(path, "rb");
    if (!f) return out;
    const int64_t size = fe_plat_file_size(f);
    out.resize(size > 0 ? (size_t)size : 0);
    if (std::fread(out.data(), 1, out.size(), f) != out.size()) out.clear();
    std::fclose(f);
    return out;
}

// The glyph of c, h pixels tall and 8 wide (Press Start 2P is drawn on an 8-pixel
// grid, so at 8 and 16 pixels its edges fall on whole pixels), ink value `ink`.
Bitmap glyph(const stbtt_fontinfo& font, char c, int h, uint8_t ink) {
    Bitmap b;
    b.w = 8;
    b.h = h;
    b.px.assign((size_t)8 * h, 0);
    // A tall glyph is the square one stretched to twice its height.
    const float sx = stbtt_ScaleForMappingEmToPixels(&font, 8.0f);
    const float sy = stbtt_ScaleForMappingEmToPixels(&font, (float)h);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&font, (unsigned char)c, sx, sy, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw <= 0 || gh <= 0) return b;
    std::vector<uint8_t> grey((size_t)gw * gh);
    stbtt_MakeCodepointBitmap(&font, grey.data(), gw, gh, gw, sx, sy, (unsigned char)c);
    // The font's ascent is its whole em and its descent 0: the baseline is the foot.
    const int base = h;
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            const int tx = x0 + x, ty = base + y0 + y;
            if (grey[(size_t)y * gw + x] >= 128 && tx >= 0 && tx < 8 && ty >= 0 && ty < h) b.px[(size_t)ty * 8 + tx] = ink;
        }
    return b;
}

// The picture is shown turned: raster x runs up the screen and raster y to the right.
// Tile pixel (row r, column k) therefore shows upright pixel (x = r, y = 7 - k) of the
// 8 x 8 square whose top-left corner is (ox, oy).
uint8_t turned(const Bitmap& b, int ox, int oy, int r, int k) { return b.at(ox + r, oy + 7 - k); }

// Layer 2 (u62): 64 bytes a tile; a pixel pair p, q of values below 16 is the byte
// pair (p << 4 | q, 0).
void put_text_tile(std::vector<uint8_t>& chip, uint32_t tile, const Bitmap& b, int ox, int oy) {
    uint8_t* t = chip.data() + (size_t)tile * 64;
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; k += 2) {
            const int i = r * 8 + k;
            t[i] = (uint8_t)(turned(b, ox, oy, r, k) << 4 | turned(b, ox, oy, r, k + 1));
            t[i + 1] = 0;
        }
}

Bitmap solid(uint8_t value) {
    Bitmap b;
    b.w = b.h = 8;
    b.px.assign(64, value);
    return b;
}

// The service menu's cursor: an arrow pointing right, ink 1.
Bitmap cursor_arrow() {
    Bitmap b = solid(0);
    for (int y = 0; y < 8; ++y) {
        const int reach = y < 4 ? y : 7 - y;
        for (int x = 1; x <= 1 + reach * 2 && x < 8; ++x) b.px[(size_t)y * 8 + x] = 1;
    }
    return b;
}

// rc_print_message (code c as tile c) and the tall printers (tiles 64 + 2c and 65 + 2c,
// the lower half one line below the upper) for the ASCII codes of vxm_test_text_code;
// the solid squares and the cursor of the service screens.
void text_glyphs_for_printers(std::vector<uint8_t>& chip) {
    const std::vector<uint8_t> ttf = read_file(VXM_TEST_FONT_FILE);
    stbtt_fontinfo font;
    if (ttf.empty() || !stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        ADD_FAILURE() << "cannot read the font " << VXM_TEST_FONT_FILE;
        return;
    }
    for (int code = 0x21; code < 0x7F; ++code) put_text_tile(chip, (uint32_t)code, glyph(font, (char)code, 8, 1), 0, 0);
    for (int code = 0x21; code < 0x60; ++code) {
        const Bitmap tall = glyph(font, (char)code, 16, 1);
        put_text_tile(chip, 64 + 2 * (uint32_t)code, tall, 0, 0);
        put_text_tile(chip, 65 + 2 * (uint32_t)code, tall, 0, 8);
    }
    for (int v = 1; v < 16; ++v) put_text_tile(chip, (uint32_t)v, solid((uint8_t)v), 0, 0);
    put_text_tile(chip, 0x1C, cursor_arrow(), 0, 0);
    put_text_tile(chip, 0x7B, solid(1), 0, 0);
}

// The 16 x 16 glyph of c, ink `ink`.
Bitmap square_glyph(const stbtt_fontinfo& font, char c, uint8_t ink) {
    Bitmap b;
    b.w = b.h = 16;
    b.px.assign(256, 0);
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, 16.0f);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&font, (unsigned char)c, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw <= 0 || gh <= 0) return b;
    std::vector<uint8_t> grey((size_t)gw * gh);
    stbtt_MakeCodepointBitmap(&font, grey.data(), gw, gh, gw, scale, scale, (unsigned char)c);
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            const int tx = x0 + x, ty = 16 + y0 + y;
            if (grey[(size_t)y * gw + x] >= 128 && tx >= 0 && tx < 16 && ty >= 0 && ty < 16) b.px[(size_t)ty * 16 + tx] = ink;
        }
    return b;
}

// Character c of the sprite font, upright 16 x 16: the 8 x 16 glyph in ink 15 in
// columns 0-7.
Bitmap sprite_glyph(const stbtt_fontinfo& font, char c) {
    const Bitmap g = glyph(font, c, 16, 15);
    Bitmap b;
    b.w = b.h = 16;
    b.px.assign(256, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) b.px[(size_t)y * 16 + x] = g.at(x, y);
    return b;
}

bool load_font(std::vector<uint8_t>& ttf, stbtt_fontinfo* font) {
    ttf = read_file(VXM_TEST_FONT_FILE);
    if (!ttf.empty() && stbtt_InitFont(font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return true;
    ADD_FAILURE() << "cannot read the font " << VXM_TEST_FONT_FILE;
    return false;
}

// rc_057bf4 and the ranking's field printers (tall glyphs from 0x303E), the ranking's
// names (16 x 16 letters of four tiles).
void ranking_glyphs_for_ranking_screen(std::vector<uint8_t>& chip) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (!load_font(ttf, &font)) return;
    for (int g = 0x21; g < 0x60; ++g) {
        const Bitmap tall = glyph(font, (char)g, 16, 1);
        put_text_tile(chip, 0x303E + 2 * (uint32_t)g, tall, 0, 0);
        put_text_tile(chip, 0x303F + 2 * (uint32_t)g, tall, 0, 8);
        const Bitmap big = square_glyph(font, (char)g, 1);
        const uint32_t n = vxm_test_name_letter_tile((char)g);
        put_text_tile(chip, n, big, 0, 0);
        put_text_tile(chip, n + 1, big, 8, 0);
        put_text_tile(chip, n + 2, big, 0, 8);
        put_text_tile(chip, n + 3, big, 8, 8);
    }
}

// A w x h picture as text-layer tiles from `first`, row by row of 8 x 8 squares from the
// upper left (the order in which rc_tile_block_seq_256w counts a block's codes).
void put_text_block(std::vector<uint8_t>& chip, uint32_t first, const Bitmap& b) {
    uint32_t t = first;
    for (int oy = 0; oy < b.h; oy += 8)
        for (int ox = 0; ox < b.w; ox += 8) put_text_tile(chip, t++, b, ox, oy);
}

// The ranking's icons (rc_ranking_screen_draw): the type icons, a frame around the type's
// number (1-3 for either player), and the selection icons, the words "OPT1" and "OPT2".
void ranking_icons_for_ranking_screen(std::vector<uint8_t>& chip) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (!load_font(ttf, &font)) return;
    for (uint32_t type = 0; type < 6; ++type) {
        Bitmap icon;
        icon.w = icon.h = 16;
        icon.px.assign(256, 0);
        for (int i = 0; i < 16; ++i) icon.px[(size_t)i] = icon.px[(size_t)(240 + i)] = icon.px[(size_t)(16 * i)] = icon.px[(size_t)(16 * i + 15)] = 1;
        const Bitmap digit = glyph(font, (char)('1' + type % 3), 8, 1);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (digit.at(x, y)) icon.px[(size_t)(y + 4) * 16 + x + 4] = 1;
        put_text_block(chip, VXM_TEST_RANK_TYPE_ICON + 4 * type, icon);
    }
    for (uint32_t sel = 0; sel < 2; ++sel) {
        Bitmap word;
        word.w = 32;
        word.h = 16;
        word.px.assign(32 * 16, 0);
        const char text[5] = {'O', 'P', 'T', (char)('1' + sel), 0};
        for (int i = 0; i < 4; ++i) {
            const Bitmap g = glyph(font, text[i], 16, 1);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x) word.px[(size_t)y * 32 + 8 * i + x] = g.at(x, y);
        }
        put_text_block(chip, VXM_TEST_RANK_SELECTION_ICON + 8 * sel, word);
    }
}

// rc_title_init and the title animation lay two whole-screen pictures on the text layer,
// 30 cells across and 40 lines down, each tile the next of its line: first a frame that
// stands while the bursts run, then the logo, the frame around the name in glyphs of
// 32 pixels, in the colour ramp above the ink.
void title_pictures_for_title_animation(std::vector<uint8_t>& chip) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (!load_font(ttf, &font)) return;
    Bitmap frame;
    frame.w = 240;
    frame.h = 320;
    frame.px.assign((size_t)240 * 320, 0);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 240; ++x) {
            const int edge = std::min(std::min(x, 239 - x), std::min(y, 319 - y));
            if (edge >= 4 && edge < 8) frame.px[(size_t)y * 240 + x] = (uint8_t)(2 + (x + y) / 40 % 12);
        }
    put_text_block(chip, VXM_TEST_TITLE_FRAME_TILE, frame);
    Bitmap logo = frame;
    const char* name = "HOLVANE";
    const int n = (int)std::strlen(name), x0 = (240 - 32 * n) / 2;
    for (int i = 0; i < n; ++i) {
        const Bitmap g = square_glyph(font, name[i], 1);   // 16 x 16, drawn twice as large
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (g.at(x / 2, y / 2)) logo.px[(size_t)(72 + y) * 240 + x0 + 32 * i + x] = (uint8_t)(1 + y / 3);
    }
    put_text_block(chip, VXM_TEST_TITLE_LOGO_TILE, logo);
}

// rc_flow13_picture_screen's still picture: 28 cells across and 8 lines down, each
// line's tiles in order, a frame around two lines of text in 8 x 16 glyphs.
void still_picture_for_picture_screen(std::vector<uint8_t>& chip) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (!load_font(ttf, &font)) return;
    Bitmap b;
    b.w = 224;
    b.h = 64;
    b.px.assign((size_t)224 * 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 224; ++x)
            if (std::min(std::min(x, 223 - x), std::min(y, 63 - y)) < 2) b.px[(size_t)y * 224 + x] = 4;
    const char* lines[2] = {"THE HOLVANE PROJECT", "STILL PICTURE"};
    for (int l = 0; l < 2; ++l) {
        const int n = (int)std::strlen(lines[l]), x0 = (224 - 8 * n) / 2, y0 = 8 + 28 * l;
        for (int i = 0; i < n; ++i) {
            const Bitmap g = glyph(font, lines[l][i], 16, 1);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x)
                    if (g.at(x, y)) b.px[(size_t)(y0 + y) * 224 + x0 + 8 * i + x] = 1;
        }
    }
    put_text_block(chip, VXM_TEST_STILL_PICTURE_TILE, b);
}

// rc_sprite_grid_scene_step's picture frames: 13 lines of 11 cells each, each line's
// tiles in order, frame f from VXM_TEST_SCENE_FRAME_TILE + 143 f: the builder's ship,
// twice its size, turned by f eighths of a turn.
void scene_frames_for_sprite_grid_scene(std::vector<uint8_t>& chip, const Bitmap& ship) {
    for (int f = 0; f < VXM_TEST_SCENE_FRAMES; ++f) {
        Bitmap b;
        b.w = 88;
        b.h = 104;
        b.px.assign((size_t)88 * 104, 0);
        const double a = f * 3.14159265358979 / 4, c = std::cos(a), sn = std::sin(a);
        for (int y = 0; y < 104; ++y)
            for (int x = 0; x < 88; ++x) {
                // The point of the ship (32 x 32, centre 16, 16) that lands here, at twice
                // the size.
                const double dx = (x - 44) / 2.0, dy = (y - 52) / 2.0;
                const int sx = (int)std::floor(c * dx + sn * dy + 16), sy = (int)std::floor(-sn * dx + c * dy + 16);
                b.px[(size_t)y * 88 + x] = ship.at(sx, sy);
            }
        put_text_block(chip, VXM_TEST_SCENE_FRAME_TILE + 143 * (uint32_t)f, b);
    }
}

// Sprite chips: 4-bit pixels, two a byte, high nibble first, the bytes of each 16-bit
// word swapped; pixel p of the sprite array is in chip p / 0x400000.
void put_sprite_pixel(VxmTestRomset* set, uint32_t p, uint8_t v) {
    static const char* const chips[4] = {"u50.bin", "u51.bin", "u52.bin", "u53.bin"};
    std::vector<uint8_t>& chip = vxm_test_romset_data(set, chips[(p >> 22) & 3]);
    const uint32_t i = ((p & 0x3FFFFF) >> 1) ^ 1;
    chip[i] = (uint8_t)(p & 1 ? (chip[i] & 0xF0) | v : (chip[i] & 0x0F) | v << 4);
}

// A sprite of width w (a multiple of 16) from code, showing the upright picture b turned
// like the tiles: sprite pixel (row r, column k) shows upright (x = r, y = w - 1 - k).
void put_sprite(VxmTestRomset* set, uint32_t code, int w, const Bitmap& b) {
    for (int r = 0; r < b.w; ++r)
        for (int k = 0; k < w; ++k) put_sprite_pixel(set, code * 256 + (uint32_t)(r * w + k), b.at(r, w - 1 - k));
}

// rc_sprite_text_print, rc_start_wave_draw and the credit line of the title and start
// screens: the sprite font, the credit digits and the credits label.
void sprite_font_for_sprite_texts(VxmTestRomset* set) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (!load_font(ttf, &font)) return;
    // The printers set characters 8 pixels apart: each glyph is 8 x 16, in the left half
    // of its sprite (vxm_test_sprite_glyph).
    for (int c = 0x21; c < 0x7F; ++c) put_sprite(set, VXM_TEST_SPRITE_FONT + (uint32_t)c, 16, sprite_glyph(font, (char)c));
    for (int n = 0; n < 10; ++n) put_sprite(set, 0xC9FE + (uint32_t)n, 16, square_glyph(font, (char)('0' + n), 15));
    // The label, upright 64 x 16: "CREDITS" in glyphs of 8 x 16.
    Bitmap label;
    label.w = 64;
    label.h = 16;
    label.px.assign(64 * 16, 0);
    const char* text = "CREDITS";
    for (int i = 0; text[i]; ++i) {
        const Bitmap g = glyph(font, text[i], 16, 15);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) label.px[(size_t)y * 64 + 8 * i + x] = g.at(x, y);
    }
    // Turned, the label is 16 raster pixels wide and 64 tall: its rows are upright x.
    for (int r = 0; r < 64; ++r)
        for (int k = 0; k < 16; ++k) put_sprite_pixel(set, 0xC9FA * 256 + (uint32_t)(r * 16 + k), label.at(r, 15 - k));
}

// Layers 0 and 1 (u60, u61): 32 bytes a tile, a pixel a nibble, the left one high.
// Every 16 x 16 tile n (8 x 8 tiles 4n to 4n + 3) shows a frame and a diagonal in
// value 1 + n mod 15, so any tile map the game fills shows its cells; tile 0 (tiles
// 0-3), the tile of a cleared map, stays empty.
void framed_tiles_for_layers(std::vector<uint8_t>& chip) {
    for (uint32_t t = 4; t < (uint32_t)chip.size() / 32; ++t) {
        const uint8_t v = (uint8_t)(1 + (t >> 2) % 15);
        const int qx = (int)(t & 1) * 8, qy = (int)(t >> 1 & 1) * 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int X = qx + x, Y = qy + y;
                if (!(X == 0 || Y == 0 || X == 15 || Y == 15 || X == Y)) continue;
                uint8_t& b = chip[t * 32 + (uint32_t)(y * 8 + x) / 2];
                b = (uint8_t)(x & 1 ? (b | v) : (b | v << 4));
            }
    }
}

// Frame f (0-5) of the ranking's markers, 32 x 32: a diamond ring that widens frame by
// frame.
Bitmap marker(int f) {
    Bitmap b;
    b.w = b.h = 32;
    b.px.assign(32 * 32, 0);
    const int outer = 5 + 2 * f, inner = outer - 3;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = std::abs(x - 16) + std::abs(y - 16);
            if (d <= outer && d > inner) b.px[(size_t)y * 32 + x] = (uint8_t)(15 - (d - inner));
        }
    return b;
}

// A ship, 32 x 32, nose up: a hull of value 15 with a cockpit of value 8 and wings.
Bitmap ship() {
    Bitmap b;
    b.w = b.h = 32;
    b.px.assign(32 * 32, 0);
    for (int y = 2; y < 30; ++y) {
        const int half = y < 20 ? (y - 2) / 4 + 1 : 5;
        for (int x = 16 - half; x < 16 + half; ++x) b.px[(size_t)y * 32 + x] = 15;
    }
    for (int y = 18; y < 28; ++y)
        for (int x = 3; x < 29; ++x)
            if (std::abs(x - 16) <= (y - 18) * 13 / 9) b.px[(size_t)y * 32 + x] = 15;
    for (int y = 8; y < 14; ++y)
        for (int x = 15; x < 17; ++x) b.px[(size_t)y * 32 + x] = 8;
    return b;
}

// The grid of the sprite-grid scene and of the title's cover, sprite codes 1243-1247: a
// 16 x 16 square that opens up from solid (1243) to a few dots (1247).
void grid_sprites_for_sprite_grid_scene(VxmTestRomset* set) {
    for (int k = 0; k < 5; ++k) {
        Bitmap b;
        b.w = b.h = 16;
        b.px.assign(256, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int d = std::max(std::abs(2 * x - 15), std::abs(2 * y - 15));   // 1, 3, ..., 15
                if (k == 0 || d <= 15 - 4 * k) b.px[(size_t)y * 16 + x] = (uint8_t)(8 + d / 2);
            }
        put_sprite(set, 1243 + (uint32_t)k, 16, b);
    }
}

}  // namespace

// The type-selection screen's own sprites (its markers, timer blank, open-close figure,
// direction boxes, frames and panel pieces, codes 0x7500-0x77FF): each 16 x 16 code a
// framed square with a diagonal in value 1 + code mod 15, like the layer tiles.
void vxm_test_panel_sprites_for_type_select_screen(VxmTestRomset* set) { vxm_test_framed_sprites(set, 0x7500, 0x7800); }

void vxm_test_framed_sprites(VxmTestRomset* set, uint32_t first, uint32_t end) {
    for (uint32_t code = first; code < end; ++code) {
        const uint8_t v = (uint8_t)(1 + code % 15);
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 16; ++k)
                if (r == 0 || k == 0 || r == 15 || k == 15 || r == k)
                    put_sprite_pixel(set, code * 256 + (uint32_t)(r * 16 + k), v);
    }
}

// The end-of-loop pages' sprites: the label glyphs of the plain set (code c) and of the
// pages 5 and 0 set (code 0xA0 + c) for ' ' to '_' (the heading set is the sprite font),
// and the four item marks from VXM_TEST_LOOP_END_MARK, diamonds in values 9-12.
void vxm_test_sprites_for_loop_end_pages(VxmTestRomset* set) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (load_font(ttf, &font))
        for (int c = 0x21; c < 0x60; ++c) {
            const Bitmap g = sprite_glyph(font, (char)c);
            put_sprite(set, (uint32_t)c, 16, g);
            put_sprite(set, 0xA0 + (uint32_t)c, 16, g);
        }
    for (uint32_t k = 0; k < 4; ++k)
        for (int r = 0; r < 16; ++r)
            for (int x = 0; x < 16; ++x)
                if (std::abs(r - 8) + std::abs(x - 8) <= 6) put_sprite_pixel(set, (VXM_TEST_LOOP_END_MARK + k) * 256 + (uint32_t)(r * 16 + x), (uint8_t)(9 + k));
}

// The stage-end display's sprites: the digits of the tally rows (codes 0x7F21 + d) and of
// the bonus display (0x7F30 + d) as 16 x 16 glyphs in value 15, the rows' icon and sign as
// "*" and "x", and framed squares for its panels: the player panels' frames (0x7E6C-0x7F00)
// and animated codes (VXM_TEST_STAGE_END_PANEL_CODES on, six of 16 codes per player), the
// blinking codes (0xC050-0xC0CF), the tally panel (0xC729-0xC768), the bonus labels and
// the bonus display's picture (0xCA40-0xCA72) and its count's frame (0x7F59-0x7F61).
void vxm_test_sprites_for_stage_end_display(VxmTestRomset* set) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (load_font(ttf, &font))
        for (int d = 0; d < 10; ++d) {
            const Bitmap g = square_glyph(font, (char)('0' + d), 15);
            put_sprite(set, 0x7F21 + (uint32_t)d, 16, g);
            put_sprite(set, 0x7F30 + (uint32_t)d, 16, g);
        }
    if (!ttf.empty()) {
        put_sprite(set, 0x7F2B, 16, square_glyph(font, '*', 15));
        put_sprite(set, 0x7F2C, 16, square_glyph(font, 'x', 15));
    }
    vxm_test_framed_sprites(set, 0x7E6C, 0x7F01);
    vxm_test_framed_sprites(set, VXM_TEST_STAGE_END_PANEL_CODES, VXM_TEST_STAGE_END_PANEL_CODES + 12 * 16);
    vxm_test_framed_sprites(set, 0xC050, 0xC0D0);
    vxm_test_framed_sprites(set, 0xC729, 0xC769);
    vxm_test_framed_sprites(set, 0xCA40, 0xCA73);
    vxm_test_framed_sprites(set, 0x7F59, 0x7F62);
}

// The end-of-loop sequence's text-layer pictures: tiles 0x2008-0x238B and 0x2CEC-0x2F7F
// framed squares in value 1 + tile mod 15, and the band's group 0x316C-0x316F the four
// quarters of a ring in value 6.
void vxm_test_pictures_for_loop_end_sequence(std::vector<uint8_t>& chip) {
    Bitmap square = solid(0);
    for (uint32_t first : {0x2008u, 0x2CECu})
        for (uint32_t tile = first; tile < first + (first == 0x2008u ? 900u : 660u); ++tile) {
            const uint8_t v = (uint8_t)(1 + tile % 15);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) square.px[(size_t)y * 8 + x] = (x == 0 || y == 0 || x == 7 || y == 7) ? v : 0;
            put_text_tile(chip, tile, square, 0, 0);
        }
    Bitmap ring;
    ring.w = ring.h = 16;
    ring.px.assign(256, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            if (d >= 100 && d <= 196) ring.px[(size_t)y * 16 + x] = 6;
        }
    const int quarters[4][2] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
    for (uint32_t q = 0; q < 4; ++q) put_text_tile(chip, 0x316C + q, ring, quarters[q][0], quarters[q][1]);
}

std::vector<uint8_t> vxm_test_sprite_glyph(char c) {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo font;
    if (!load_font(ttf, &font)) return std::vector<uint8_t>(256, 0);
    return sprite_glyph(font, c).px;
}

uint32_t vxm_test_name_letter_tile(char c) { return 0x3200 + 4 * (uint32_t)((unsigned char)c - 0x20); }

void vxm_test_game_graphics(VxmTestRomset* set) {
    std::vector<uint8_t>& text = vxm_test_romset_data(set, "u62.bin");
    text_glyphs_for_printers(text);
    ranking_glyphs_for_ranking_screen(text);
    ranking_icons_for_ranking_screen(text);
    title_pictures_for_title_animation(text);
    still_picture_for_picture_screen(text);
    scene_frames_for_sprite_grid_scene(text, ship());
    grid_sprites_for_sprite_grid_scene(set);
    sprite_font_for_sprite_texts(set);
    framed_tiles_for_layers(vxm_test_romset_data(set, "u60.bin"));
    framed_tiles_for_layers(vxm_test_romset_data(set, "u61.bin"));
    vxm_test_picture_for_type_select_screen(vxm_test_romset_data(set, "u60.bin"));
    vxm_test_panel_sprites_for_type_select_screen(set);
    vxm_test_sprites_for_loop_end_pages(set);
    vxm_test_pictures_for_loop_end_sequence(text);
    vxm_test_sprites_for_turret_block(set);
    vxm_test_sprites_for_gun_types(set);
    vxm_test_sprites_for_group2_guns(set);
    vxm_test_sprites_for_turning_gun(set);
    vxm_test_sprites_for_twin_guns(set);
    vxm_test_sprites_for_twin_gun_craft(set);
    vxm_test_sprites_for_spiral_formation(set);
    vxm_test_sprites_for_large_c(set);
    vxm_test_sprites_for_large_b(set);
    vxm_test_sprites_for_stage_end_display(set);
    // The player ships' variants take their codes 20 apart (rc_player1_task).
    for (uint32_t v = 0; v < 3; ++v) put_sprite(set, VXM_TEST_SHIP_CODE + 20 * v, 32, ship());
    // rc_flow2_ranking_screen's markers.
    for (int f = 0; f < 6; ++f) put_sprite(set, VXM_TEST_MARKER_CODE + 4 * (uint32_t)f, 32, marker(f));
}
