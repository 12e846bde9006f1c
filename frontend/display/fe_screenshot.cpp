/*
 * Turns the display's kept copy of the last frame into a rotated RGBA picture and stores it as a
 * PNG. Saving allocates the buffer, lets the conversion fill it and report the size after
 * rotation, then hands both to the PNG writer with tightly packed rows. It returns 0 when there is
 * no frame, no memory or no file written.
 */
#include <cstdlib>

#include "fe_display_math.h"
#include "fe_shots.h"

void fe_screenshot_pixels(const uint32_t* src, int32_t w, int32_t h, int32_t rotation,
                          uint8_t* rgba, int32_t* out_w, int32_t* out_h) {
    rotation = fe_normal_rotation(rotation);
    const bool quarter = rotation == 90 || rotation == 270;
    const int32_t ow = quarter ? h : w;
    *out_w = ow;
    *out_h = quarter ? w : h;
    for (int32_t i = 0; i < h; ++i)
        for (int32_t j = 0; j < w; ++j) {
            // Rotation is clockwise: with w = 4, h = 3 and 90 degrees, the source's top-left pixel
            // lands at x = 2, y = 0 of a picture 3 wide and 4 high.
            int32_t x = j, y = i;
            if (rotation == 90) x = h - 1 - i, y = j;
            if (rotation == 180) x = w - 1 - j, y = h - 1 - i;
            if (rotation == 270) x = i, y = w - 1 - j;
            const uint32_t p = src[static_cast<size_t>(i) * w + j];
            uint8_t* o = rgba + (static_cast<size_t>(y) * ow + x) * 4;
            o[0] = p >> 16 & 0xFF;
            o[1] = p >> 8 & 0xFF;
            o[2] = p & 0xFF;
            o[3] = 255;
        }
}

int fe_screenshot_save(const DisplayState* state, const char* path) {
    if (!state || !state->frame_copy || state->copy_w <= 0 || state->copy_h <= 0) return 0;
    const size_t bytes = static_cast<size_t>(state->copy_w) * state->copy_h * 4;
    uint8_t* rgba = static_cast<uint8_t*>(std::malloc(bytes));
    if (!rgba) return 0;
    int32_t w = 0, h = 0;
    fe_screenshot_pixels(state->frame_copy, state->copy_w, state->copy_h, state->copy_rotation,
                         rgba, &w, &h);
    int ok = fe_png_write_file(path, w, h, rgba, w * 4);
    std::free(rgba);
    return ok;
}
