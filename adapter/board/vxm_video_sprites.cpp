// The sprite list: latched from SPRITE_RAM at vertical blank, drawn at render.
#include <algorithm>

#include "vxm_cpu.h"
#include "vxm_video.h"
#include "vxm_video_planes.h"

VxmSprite vxm_sprite_list[VXM_SPRITE_LIMIT];
int32_t vxm_sprite_count;
uint16_t vxm_sprite_order[VXM_SCREEN_PIXELS];

namespace {
constexpr uint32_t kBankSize = 0x4000;
constexpr uint64_t kStatusBeforeMark = 0x3C100;  // the status bit rises 32000 cycles after a mark

int32_t sign10(uint32_t v) { return (int32_t)((v & 0x3FF) ^ 0x200) - 0x200; }
}  // namespace

void vxm_video_vblank_mark() {
    vxm_vblank_irq = 1;
    vxm_vblank_status_cycle = vxm_cpu.next_frame_cycle - kStatusBeforeMark;
}

void vxm_video_vblank() {
    vxm_video_vblank_mark();
    vxm_sprite_count = 0;

    const uint8_t* bank = vxm_sprite_ram + (vxm_video_regs[4] & 3) * kBankSize;
    const bool screen_flip_x = vxm_video_regs[0] & 0x8000;
    const bool screen_flip_y = vxm_video_regs[1] & 0x8000;
    // Every entry examined costs 32 pixels of the budget, a taken one its area as well.
    uint32_t budget = 0;
    for (int i = 0; i < VXM_SPRITE_LIMIT; ++i) {
        const uint8_t* e = bank + i * 16;
        budget += 32;
        const uint32_t attr = vxm_be16(e), size = vxm_be16(e + 8);
        const int32_t w = (int32_t)((size >> 8) & 0x1F) * 16, h = (int32_t)(size & 0x1F) * 16;
        int32_t x = sign10(vxm_be16(e + 4)), y = sign10(vxm_be16(e + 6));
        if (w == 0 || h == 0) continue;
        if (x + w <= 0 || x > VXM_SCREEN_W - 1) continue;
        if (y + h <= 0 || y > VXM_SCREEN_H - 1) continue;
        budget += (uint32_t)(w * h);
        if (budget > VXM_SPRITE_BUDGET) break;

        VxmSprite& s = vxm_sprite_list[vxm_sprite_count++];
        int32_t flip_x = (attr >> 3) & 1, flip_y = (attr >> 2) & 1;
        if (screen_flip_x) {
            x = VXM_SCREEN_W - x - w;
            flip_x ^= 1;
        }
        if (screen_flip_y) {
            y = VXM_SCREEN_H - y - h;
            flip_y ^= 1;
        }
        s.x = x;
        s.y = y;
        s.w = w;
        s.h = h;
        s.pixel_offset = vxm_be16(e + 2) * 256;
        s.colour_base = ((attr >> 8) & 0x3F) * 256;
        s.priority = (int32_t)((attr >> 4) & 3);
        s.flip_x = flip_x;
        s.flip_y = flip_y;
    }
}

namespace {

// One sprite's rows, specialised for its horizontal flip and for the order plane, so
// that the pixel loop chooses neither per pixel.
template <bool kFlipX, bool kOrder>
VXM_VIDEO_HOT void sprite_rows(const VxmSprite& s, int priority, uint16_t position) {
    // An image running past the end of the pixel array continues at its start.
    constexpr uint32_t kPixelMask = VXM_SPRITE_PIXELS_SIZE - 1;
    static_assert((VXM_SPRITE_PIXELS_SIZE & kPixelMask) == 0, "sprite pixels: a power of two");
    const int r0 = std::max(0, -s.y), r1 = std::min(s.h, VXM_SCREEN_H - s.y);
    const int c0 = std::max(0, -s.x), c1 = std::min(s.w, VXM_SCREEN_W - s.x);
    // The bank's 256 colours (the bank is at most 63, so no index leaves the palette).
    const uint32_t* colours = vxm_palette_argb + s.colour_base;
    for (int r = r0; r < r1; ++r) {
        const uint32_t src_row = (uint32_t)(s.flip_y ? s.h - 1 - r : r);
        const uint32_t src = s.pixel_offset + src_row * (uint32_t)s.w;
        const int line = (s.y + r) * VXM_SCREEN_W;
        uint32_t* out = vxm_frame_buffer + line;
        const uint8_t* top = vxm_layer_top + line;
        uint16_t* order = vxm_sprite_order + line;
        // A row that does not run past the end of the pixel array is read straight.
        const bool whole = (src & kPixelMask) + (uint32_t)s.w <= VXM_SPRITE_PIXELS_SIZE;
        const uint8_t* row = vxm_sprite_pixels + (src & kPixelMask);
        int c = c0;
#if defined(__SSE2__)
        // Eight pixels at a time (a flipped block is its eight bytes reversed), the
        // rest one by one.
        if (whole)
            for (; c + 8 <= c1; c += 8) {
                const int x = s.x + c;
                const uint64_t px =
                    kFlipX ? __builtin_bswap64(vxm_load8(row + (s.w - 8 - c))) : vxm_load8(row + c);
                const __m128i clear = _mm_cmpeq_epi8(_mm_set_epi64x(0, (long long)px), _mm_setzero_si128());
                const __m128i layer = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + x));
                const __m128i covered = _mm_cmpgt_epi8(layer, _mm_set1_epi8((char)priority));
                __m128i hide16;
                if (kOrder) {
                    __m128i* ord = reinterpret_cast<__m128i*>(order + x);
                    const __m128i o = _mm_loadu_si128(ord), pos = _mm_set1_epi16((short)position);
                    // Not drawn: clear, or a later sprite drew there (the order plane
                    // counts it even where a layer covers it).
                    const __m128i skip =
                        _mm_or_si128(_mm_unpacklo_epi8(clear, clear), _mm_cmpgt_epi16(o, pos));
                    _mm_storeu_si128(ord, _mm_or_si128(_mm_and_si128(skip, o), _mm_andnot_si128(skip, pos)));
                    hide16 = _mm_or_si128(skip, _mm_unpacklo_epi8(covered, covered));
                } else {
                    const __m128i hide = _mm_or_si128(clear, covered);
                    hide16 = _mm_unpacklo_epi8(hide, hide);
                }
                vxm_put8(out + x, hide16, colours, px);
            }
#endif
        for (; c < c1; ++c) {
            const uint32_t src_col = kFlipX ? (uint32_t)(s.w - 1 - c) : (uint32_t)c;
            const int x = s.x + c;
            const uint32_t p = whole ? row[src_col] : vxm_sprite_pixels[(src + src_col) & kPixelMask];
            // Stored as it was or new, without a branch on the picture (see the layers).
            // The order plane counts the pixel even where a layer pixel covers it.
            bool drawn = p != 0;
            if (kOrder) {
                drawn = drawn & (order[x] <= position);
                order[x] = drawn ? position : order[x];
            }
            const bool shows = drawn & (top[x] <= priority);
            out[x] = shows ? colours[p] : out[x];
        }
    }
}

using SpriteRows = void (*)(const VxmSprite&, int, uint16_t);
// By flip_x, then the order plane.
constexpr SpriteRows kSpriteRows[2][2] = {{sprite_rows<false, false>, sprite_rows<false, true>},
                                          {sprite_rows<true, false>, sprite_rows<true, true>}};

}  // namespace

void vxm_sprites_draw(int priority, int use_order) {
    for (int i = 0; i < vxm_sprite_count; ++i) {
        const VxmSprite& s = vxm_sprite_list[i];
        if (s.priority != priority) continue;
        kSpriteRows[s.flip_x != 0][use_order != 0](s, priority, (uint16_t)(i + 1));
    }
}
