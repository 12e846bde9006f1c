// Frame render: backdrop, the tile layers, then the sprites by rising priority.
#include "vxm_video.h"

#include <cstdlib>
#include <cstring>

#include "fe_platform.h"
#include "vxm_video_planes.h"

namespace {

// Bits 0-2 enable layers 0-2, bit 4 the sprites. Read once: a developer's switch for
// looking at single layers, not something that changes while the program runs.
uint32_t layer_mask() {
    static const uint32_t mask = [] {
        const char* v = fe_plat_getenv("VXM_LAYERS");
        return v ? (uint32_t)std::strtoul(v, nullptr, 16) : 0x1Fu;
    }();
    return mask;
}

// The mark of the last frame that used the order plane (see vxm_video_planes.h).
uint16_t order_mark;
constexpr uint16_t kOrderMarks = 15;

}  // namespace

void vxm_video_reset() {
    vxm_sprite_count = 0;
    std::memset(vxm_sprite_order, 0, sizeof vxm_sprite_order);
    order_mark = 0;
    std::memset(vxm_palette_argb, 0, sizeof vxm_palette_argb);
    std::memset(vxm_frame_buffer, 0, sizeof vxm_frame_buffer);
}

void vxm_video_render() {
    const uint32_t mask = layer_mask();
    // By rising layer priority, ties by layer number.
    int layers[3], count = 0;
    for (int l = 0; l < 4; ++l)
        for (int layer = 0; layer < 3; ++layer) {
            const uint16_t ctrl2 = vxm_layer_ctrl[3 * layer + 2];
            if ((mask >> layer & 1) && !(ctrl2 & 0x10) && (ctrl2 & 3) == l) layers[count++] = layer;
        }
    vxm_layers_draw(layers, count, vxm_palette_argb[VXM_BACKDROP_COLOUR]);

    if (!(mask & 0x10) || vxm_sprite_count == 0) return;
    // A sprite later in the list stays on top of an earlier one even when its priority
    // is lower; only frames with such a pair pay for the order plane.
    int use_order = 0;
    for (int i = 1; i < vxm_sprite_count && !use_order; ++i)
        use_order = vxm_sprite_list[i].priority < vxm_sprite_list[i - 1].priority;
    // Each such frame takes the next mark, so what the frames before left in the plane
    // counts as drawn by nothing; the plane is cleared only when the marks run out.
    if (use_order && ++order_mark > kOrderMarks) {
        std::memset(vxm_sprite_order, 0, sizeof vxm_sprite_order);
        order_mark = 1;
    }
    for (int k = 0; k < 4; ++k) vxm_sprites_draw(k, use_order, (uint16_t)(order_mark << 11));
}
