// Text of the interface: glyph atlases baked from the two embedded fonts, measured and
// drawn with alignment and colour. Font 1 is the pixel font ("Press Start 2P"); any
// other number is the UI font ("Rajdhani" SemiBold). Main thread only.
#pragma once
#include <SDL.h>
#include <stb_truetype.h>

#include <cstddef>
#include <cstdint>

#include "fe_json.h"

constexpr int FE_FONT_CACHE_SIZE = 32;
constexpr int FE_FONT_FIRST_CHAR = 32;
constexpr int FE_FONT_GLYPHS = 96;  // characters 32 to 127
constexpr int FE_FONT_QUESTION_GLYPH = '?' - FE_FONT_FIRST_CHAR;

// Text alignment of fe_text_draw: the edge or centre that lies at x.
constexpr int32_t FE_ALIGN_LEFT = 0, FE_ALIGN_CENTER = 1, FE_ALIGN_RIGHT = 2;

// One cache entry: the glyphs of one font at one pixel height.
struct FontAtlas {
    int32_t font;
    int32_t size;
    SDL_Texture* texture;  // none when baking failed or no renderer was set
    stbtt_bakedchar glyphs[FE_FONT_GLYPHS];
    int32_t atlas_w, atlas_h;
    float px;
};

// The renderer atlases are made for; set once after it exists. A different renderer
// empties the cache, since the old atlases belong to the old one.
void fe_font_set_renderer(SDL_Renderer* renderer);
SDL_Renderer* fe_font_renderer();
// Destroys every atlas and empties the cache (shutdown, and before the renderer goes).
void fe_font_free_all();
// The cached atlas of font and size, baked on first use. A full cache, or a size whose
// glyphs do not fit 1024 x 1024, gives entry 0 (which has no glyphs while the cache
// is still empty).
const FontAtlas* fe_font_atlas(int32_t font, int32_t size);
int fe_font_cache_count();

// The embedded TrueType data of a font number.
const unsigned char* fe_font_data(int32_t font, size_t* size);

// Glyph of a byte: 32..127 their own, everything else the question mark.
int fe_glyph_index(unsigned char byte);
// Left edge of a text of the given width aligned at x.
float fe_text_align_x(float x, float width, int32_t align);
// Baseline of a line of text whose top is at y.
float fe_text_baseline(float y, int32_t size);

float fe_text_width(int32_t font, int32_t size, const char* text);
// One line with its top at y; align FE_ALIGN_LEFT, _CENTER or _RIGHT.
void fe_text_draw(int32_t font, int32_t size, Color color, float x, float y, int32_t align,
                  const char* text);
// Formats into 256 characters (longer output is cut) and draws that.
void fe_text_drawf(int32_t font, int32_t size, Color color, float x, float y, int32_t align,
                   const char* format, ...) __attribute__((format(printf, 7, 8)));

// Where one glyph lands: its screen rectangle and its source rectangle in the atlas.
struct GlyphQuad {
    SDL_FRect dst;
    SDL_Rect src;
};
// The quad of byte with the pen at (*pen_x, baseline); advances *pen_x. 0 for a glyph
// with nothing to copy (the space).
int fe_glyph_quad(const FontAtlas* atlas, unsigned char byte, float* pen_x, float baseline,
                  GlyphQuad* out);
// The quads fe_text_draw copies for text, at most max of them; returns how many.
int fe_text_layout(const FontAtlas* atlas, float x, float y, int32_t align, const char* text,
                   GlyphQuad* out, int max);
