/*
 * Measures, places and draws single lines of text from baked glyph atlases. A string is first
 * measured to find its aligned left edge, then a pen moves along the baseline and fe_glyph_quad
 * turns each byte into a source and a screen rectangle. fe_text_draw copies those rectangles at
 * once, while fe_text_layout stores them for the caller.
 */
#include <cstdarg>
#include <cstdio>

#include "fe_font.h"

int fe_glyph_index(unsigned char byte) {
    // Text is handled byte by byte, so a two-byte UTF-8 character shows as two question marks.
    if (byte >= FE_FONT_FIRST_CHAR && byte < FE_FONT_FIRST_CHAR + FE_FONT_GLYPHS)
        return byte - FE_FONT_FIRST_CHAR;
    return FE_FONT_QUESTION_GLYPH;
}

float fe_text_align_x(float x, float width, int32_t align) {
    if (align == FE_ALIGN_CENTER) return x - width / 2;
    if (align == FE_ALIGN_RIGHT) return x - width;
    return x;
}

// The baseline lies 0.8 of the size below the top: size 30 at y 10 puts it at 34.
float fe_text_baseline(float y, int32_t size) { return y + 0.8f * static_cast<float>(size); }

float fe_text_width(int32_t font, int32_t size, const char* text) {
    const FontAtlas* a = fe_font_atlas(font, size);
    float w = 0;
    // The unsigned cast keeps bytes above 127 from turning negative before the glyph lookup.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        w += a->glyphs[fe_glyph_index(*p)].xadvance;
    return w;
}

int fe_glyph_quad(const FontAtlas* a, unsigned char byte, float* pen_x, float baseline,
                  GlyphQuad* out) {
    stbtt_aligned_quad q;
    float y = baseline;
    // Fill rule 1: pixel centres on integers, no half-pixel shift.
    stbtt_GetBakedQuad(a->glyphs, a->atlas_w, a->atlas_h, fe_glyph_index(byte), pen_x, &y, &q, 1);
    // The pen has already advanced here, so a space still takes up room although nothing is
    // copied.
    if (q.x1 <= q.x0 || q.y1 <= q.y0) return 0;
    float W = static_cast<float>(a->atlas_w), H = static_cast<float>(a->atlas_h);
    // Texture coordinates are scaled back to atlas pixels; adding 0.5 stops a value just under a
    // whole number from losing a pixel.
    out->src = {static_cast<int>(q.s0 * W + 0.5f), static_cast<int>(q.t0 * H + 0.5f),
                static_cast<int>((q.s1 - q.s0) * W + 0.5f), static_cast<int>((q.t1 - q.t0) * H + 0.5f)};
    out->dst = {q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
    return 1;
}

int fe_text_layout(const FontAtlas* a, float x, float y, int32_t align, const char* text,
                   GlyphQuad* out, int max) {
    // A cleared atlas entry has width 0, by which stbtt_GetBakedQuad would divide.
    if (a->atlas_w <= 0) return 0;
    float width = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        width += a->glyphs[fe_glyph_index(*p)].xadvance;
    float pen = fe_text_align_x(x, width, align);
    float baseline = fe_text_baseline(y, a->size);
    int n = 0;
    // n grows just for quads with something to copy, so a skipped glyph's slot is reused by the
    // next.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p && n < max; ++p)
        n += fe_glyph_quad(a, *p, &pen, baseline, &out[n]);
    return n;
}

void fe_text_draw(int32_t font, int32_t size, Color color, float x, float y, int32_t align,
                  const char* text) {
    const FontAtlas* a = fe_font_atlas(font, size);
    if (!a->texture || !text[0]) return;
    // The atlas is white, so modulation gives the text its colour. It stays set on the shared
    // texture, hence it is set again for every draw.
    SDL_SetTextureColorMod(a->texture, color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    SDL_SetTextureAlphaMod(a->texture, color >> 24 & 0xFF);
    float pen = fe_text_align_x(x, fe_text_width(font, size, text), align);
    float baseline = fe_text_baseline(y, size);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        GlyphQuad g;
        if (fe_glyph_quad(a, *p, &pen, baseline, &g))
            SDL_RenderCopyF(fe_font_renderer(), a->texture, &g.src, &g.dst);
    }
}

void fe_text_drawf(int32_t font, int32_t size, Color color, float x, float y, int32_t align,
                   const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    // vsnprintf keeps at most 255 bytes and ends the buffer with a zero.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    fe_text_draw(font, size, color, x, y, align, buf);
}
