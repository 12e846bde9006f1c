#include <cstdlib>
#include <cstring>

#include "fe_font.h"
#include "fe_font_data.h"

namespace {

// Never evicted: the menus and gadgets use a bounded set of sizes.
FontAtlas cache[FE_FONT_CACHE_SIZE];
int cache_count;
SDL_Renderer* atlas_renderer;

int normalise_font(int32_t font) { return font == 1 ? 1 : 0; }

// White pixels whose alpha is the coverage, so colour and alpha modulation tint them.
SDL_Texture* make_texture(const unsigned char* coverage, int side) {
    if (!atlas_renderer) return nullptr;
    uint32_t* argb = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(side) * side * 4));
    if (!argb) return nullptr;
    for (int i = 0; i < side * side; ++i) argb[i] = static_cast<uint32_t>(coverage[i]) << 24 | 0xFFFFFF;
    SDL_Texture* t = SDL_CreateTexture(atlas_renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, side, side);
    if (t) {
        SDL_UpdateTexture(t, nullptr, argb, side * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    std::free(argb);
    return t;
}

// Bakes all 96 glyphs into the smallest square side that holds them; 0 when even 1024
// is too small.
int bake(FontAtlas* a) {
    size_t data_size = 0;
    const unsigned char* data = fe_font_data(a->font, &data_size);
    for (int side = 256; side <= 1024; side *= 2) {
        unsigned char* coverage = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(side) * side, 1));
        if (!coverage) return 0;
        int r = stbtt_BakeFontBitmap(data, 0, static_cast<float>(a->size), coverage, side, side,
                                     FE_FONT_FIRST_CHAR, FE_FONT_GLYPHS, a->glyphs);
        if (r > 0) {
            a->texture = make_texture(coverage, side);
            a->atlas_w = a->atlas_h = side;
            a->px = static_cast<float>(a->size);
            std::free(coverage);
            return 1;
        }
        std::free(coverage);
    }
    return 0;
}

}  // namespace

const unsigned char* fe_font_data(int32_t font, size_t* size) {
    if (normalise_font(font) == 1) {
        if (size) *size = fe_font_press_start_size;
        return fe_font_press_start;
    }
    if (size) *size = fe_font_rajdhani_size;
    return fe_font_rajdhani;
}

void fe_font_set_renderer(SDL_Renderer* renderer) {
    if (renderer != atlas_renderer) fe_font_free_all();
    atlas_renderer = renderer;
}

SDL_Renderer* fe_font_renderer() { return atlas_renderer; }

void fe_font_free_all() {
    for (int i = 0; i < cache_count; ++i)
        if (cache[i].texture) SDL_DestroyTexture(cache[i].texture);
    std::memset(cache, 0, sizeof cache);
    cache_count = 0;
}

int fe_font_cache_count() { return cache_count; }

const FontAtlas* fe_font_atlas(int32_t font, int32_t size) {
    font = normalise_font(font);
    for (int i = 0; i < cache_count; ++i)
        if (cache[i].font == font && cache[i].size == size) return &cache[i];
    if (cache_count >= FE_FONT_CACHE_SIZE) return &cache[0];
    FontAtlas* a = &cache[cache_count];
    std::memset(a, 0, sizeof *a);
    a->font = font;
    a->size = size;
    if (size > 0 && bake(a)) {
        ++cache_count;
        return a;
    }
    // A failed bake may have filled some glyphs; clear them so that, while the cache
    // is empty, entry 0 measures every text as 0 rather than as a half-baked font.
    std::memset(a, 0, sizeof *a);
    return &cache[0];
}
