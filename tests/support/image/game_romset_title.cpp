// The program image's tables of the title animation: the bursts, the short animations,
// the letters, the spark origins and the step table of its flashes and fades. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The four animations' frames, 5 of 12 bytes each.
constexpr uint32_t kAnimationFrames = VXM_TEST_TEXT_POOL + 0x2000;

// Where the bursts and animations stand (sprite-list coordinates, 1/64 pixel) and how
// far each origin's sparks advance before they are first drawn.
struct Origin { uint32_t x, y, advance; };
constexpr Origin kOrigins[4] = {{0x3800, 0x1000, 20}, {0x2C00, 0x2C00, 20}, {0x2000, 0x1400, 20}, {0x1400, 0x2800, 20}};

constexpr uint32_t kCentre32 = 0xFC00;   // -16 pixels: a 32 x 32 sprite around its point
constexpr uint32_t kSize32 = 0x0202;

// A sprite record of the title's tables: words code, x, y, dx, dy, size.
void put_sprite_record(uint8_t* rom, uint32_t at, uint32_t code, const Origin& o) {
    const uint32_t words[6] = {code, o.x, o.y, kCentre32, kCentre32, kSize32};
    for (uint32_t w = 0; w < 6; ++w) vxm_test_poke16(rom, at + 2 * w, words[w]);
}

}  // namespace

// rc_title_step, bursts: four records of 16 bytes, each a marker ring at its origin.
void vxm_test_bursts_for_title_step(uint8_t* rom) {
    for (uint32_t b = 0; b < 4; ++b) put_sprite_record(rom, TITLE_BURSTS + 16 * b, VXM_TEST_MARKER_CODE + 4 * b, kOrigins[b]);
}

// rc_title_step, animations: four pointers, each to five frames in which the marker ring
// widens at the animation's origin.
void vxm_test_animations_for_title_step(uint8_t* rom) {
    for (uint32_t a = 0; a < 4; ++a) {
        const uint32_t frames = kAnimationFrames + 60 * a;
        vxm_test_poke32(rom, TITLE_ANIMATIONS + 4 * a, frames);
        for (uint32_t f = 0; f < 5; ++f) put_sprite_record(rom, frames + 12 * f, VXM_TEST_MARKER_CODE + 4 * f, kOrigins[a]);
    }
}

// rc_title_step, letters: the ten sprites of the row below the logo, the builder's ship
// in its three variants in turn.
void vxm_test_letters_for_title_step(uint8_t* rom) {
    for (uint32_t i = 0; i < 10; ++i) vxm_test_poke16(rom, TITLE_LETTER_CODES + 2 * i, VXM_TEST_SHIP_CODE + 20 * (i % 3));
}

// rc_title_step, bursts: the spark origins, 8 bytes each (x, y, advance steps - 1).
void vxm_test_spark_origins_for_title_step(uint8_t* rom) {
    for (uint32_t b = 0; b < 4; ++b) {
        vxm_test_poke16(rom, TITLE_SPARK_ORIGINS + 8 * b, kOrigins[b].x);
        vxm_test_poke16(rom, TITLE_SPARK_ORIGINS + 8 * b + 2, kOrigins[b].y);
        vxm_test_poke16(rom, TITLE_SPARK_ORIGINS + 8 * b + 4, kOrigins[b].advance - 1);
        vxm_test_poke16(rom, TITLE_SPARK_ORIGINS + 8 * b + 6, 0);
    }
}

// rc_pal16_fade_up and rc_pal16_fade_down: what step k adds to or takes from each colour
// component (of 31): 30 at step 0, the flash, down to nothing at step 15.
void vxm_test_fade_steps_for_pal16_fade(uint8_t* rom) {
    for (uint32_t k = 0; k < 16; ++k) vxm_test_poke16(rom, PAL16_STEP_TABLE + 2 * k, 2 * (15 - k));
}
