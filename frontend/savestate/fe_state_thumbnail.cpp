// The small picture a state file carries for the menus.
#include "fe_state_file.h"

int fe_state_thumbnail(const FrameDesc* frame, uint32_t thumb[FE_THUMB_PIXELS]) {
    // A frame that does not describe its own rows is not read at all: its pixels could
    // not be found without reading past them.
    if (!frame || !frame->pixels || frame->width <= 0 || frame->height <= 0 ||
        static_cast<int64_t>(frame->pitch) < 4 * static_cast<int64_t>(frame->width))
        return 0;
    const uint8_t* base = reinterpret_cast<const uint8_t*>(frame->pixels);
    for (int32_t y = 0; y < FE_THUMB_H; ++y) {
        int64_t row = static_cast<int64_t>(y) * frame->height / FE_THUMB_H;
        const uint32_t* src = reinterpret_cast<const uint32_t*>(base + row * frame->pitch);
        for (int32_t x = 0; x < FE_THUMB_W; ++x)
            thumb[y * FE_THUMB_W + x] = src[static_cast<int64_t>(x) * frame->width / FE_THUMB_W];
    }
    return 1;
}
