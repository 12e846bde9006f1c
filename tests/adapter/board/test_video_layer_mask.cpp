// VXM_LAYERS selects what the renderer draws. The mask is read once per process, so
// every case renders in a fresh process of its own (a re-executed death-test child).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "fe_platform.h"
#include "support/test_video_scene.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_video.h"

namespace {

struct MaskCase {
    const char* value;  // nullptr: the variable is unset
    bool layer0, layer1, layer2, sprites;
};

const MaskCase kCases[] = {
    {nullptr, true, true, true, true},
    {"1b", true, true, false, true},
    {"0", false, false, false, false},
    {"4", false, false, true, false},
    {"10", false, false, false, true},
    {"zz", false, false, false, false},  // not a hexadecimal number
};

// One tile of each layer side by side on line 0, and a sprite below them.
int render_and_check(const MaskCase& mc) {
    if (mc.value)
        fe_plat_setenv("VXM_LAYERS", mc.value);
    else
        fe_plat_unsetenv("VXM_LAYERS");
    vxm_test_scene_clear();
    for (int layer = 0; layer < 3; ++layer) {
        vxm_test_layer_origin(layer, 0);
        vxm_test_tile_fill(layer, 1, (uint8_t)(1 + layer));
        vxm_test_map8(layer, 0, layer, 0, 1);
    }
    vxm_test_sprite_fill(1, 16, 16, 1);
    vxm_test_sprite(0, 0, vxm_test_attr(1, 0), 1, 0, 20, vxm_test_size(1, 1));
    vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
    vxm_video_vblank();
    vxm_video_render();

    const uint32_t back = vxm_test_colour(0x7F00);
    struct {
        int x, y;
        bool on;
        uint32_t colour;
    } want[] = {{0, 0, mc.layer0, vxm_test_colour(0x4001)},
                {8, 0, mc.layer1, vxm_test_colour(0x4002)},
                {16, 0, mc.layer2, vxm_test_colour(0x4003)},
                {0, 20, mc.sprites, vxm_test_colour(0x101)}};
    int bad = 0;
    for (const auto& w : want) {
        const uint32_t expect = w.on ? w.colour : back, got = vxm_test_pixel(w.x, w.y);
        if (got != expect) {
            std::fprintf(stderr, "(%d, %d): %06x, expected %06x\n", w.x, w.y, got, expect);
            bad = 1;
        }
    }
    return bad;
}

TEST(VideoLayerMask, SelectsLayersAndSprites) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const MaskCase& mc : kCases) {
        SCOPED_TRACE(mc.value ? mc.value : "(unset)");
        EXPECT_EXIT(std::_Exit(render_and_check(mc)), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
