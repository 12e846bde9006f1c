/*
 * Turns frames into opaque pixels, either copied as they are or graded. Grading has two steps:
 * fe_grade_lut fills a 256-entry table, then fe_grade_pixels looks up three channels per pixel in
 * it.
 */
#include <cmath>
#include <cstring>

#include "fe_display_math.h"

void fe_grade_lut(uint8_t lut[256], float bright, float gamma) {
    for (int i = 0; i < 256; ++i) {
        double v = std::pow(i / 255.0, 1.0 / gamma) * bright;
        // Testing v first keeps bright values from wrapping in a byte: at gamma 1 and bright 1.5,
        // 200 gives 255 and 100 gives 150.
        lut[i] = v > 1 ? 255 : static_cast<uint8_t>(static_cast<int>(v * 255 + 0.5));
    }
}

void fe_grade_pixels(const uint32_t* src, uint32_t* dst, size_t count, const uint8_t lut[256]) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = src[i];
        dst[i] = 0xFF000000u | static_cast<uint32_t>(lut[p >> 16 & 0xFF]) << 16 |
                 static_cast<uint32_t>(lut[p >> 8 & 0xFF]) << 8 | lut[p & 0xFF];
    }
}

void fe_copy_frame(const FrameDesc* frame, uint32_t* dst) {
    const uint8_t* row = reinterpret_cast<const uint8_t*>(frame->pixels);
    const size_t w = static_cast<size_t>(frame->width);
    for (int32_t y = 0; y < frame->height; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(row);
        for (size_t x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
        dst += w;
        // Pitch counts bytes and may exceed the row's pixels, so row is a byte pointer while dst
        // advances by width.
        row += frame->pitch;
    }
}
