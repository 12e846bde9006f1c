// The program image's tables of the two ground emplacements with an overlay (the first
// two types of the fifth enemy group): their kinds, templates and the sweeping one's
// overlay sequence. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kSweepInit = 0x01A500, kSweepUpdate = 0x01A55C;
constexpr uint32_t kSlideInit = 0x01A7B6, kSlideUpdate = 0x01A822;

// A long part entry: active and hittable, `colour`, one 16 x 16 cell centred, a hit box
// of 16 x 16, `hp` hit points, and the delay timer and its reload (the bytes +28/+29).
void put_emplacement(uint8_t* rom, uint32_t at, uint32_t colour, uint32_t code, uint32_t hp, uint32_t delay,
                     uint32_t reload) {
    vxm_test_poke32(rom, at, 0xA0000000u | colour << 8);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);
    vxm_test_poke32(rom, at + 12, 0x02000200);
    vxm_test_poke32(rom, at + 16, 0x02000200);
    vxm_test_poke32(rom, at + 20, hp << 16);
    vxm_test_poke32(rom, at + 24, delay << 24 | reload << 16);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_emplacement_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SWEEP_EMPLACEMENT_KIND, kSweepInit, kSweepUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SLIDE_EMPLACEMENT_KIND, kSlideInit, kSlideUpdate, 0);
}

// rc_sweeping_emplacement_init: colour 0x2B, 6 hit points, a first delay of 0x10 frames and a reload of
// 0x40.
void vxm_test_template_for_sweep_emplacement_init(uint8_t* rom) {
    put_emplacement(rom, SWEEP_EMPLACEMENT_TEMPLATE, 0x2B, 0x6120, 6, 0x10, 0x40);
}

// rc_sliding_emplacement_init: colour 0x2D, 6 hit points, a first delay of 0x18 frames (before the level's
// cut and the random part) and a reload of 0x50.
void vxm_test_template_for_slide_emplacement_init(uint8_t* rom) {
    put_emplacement(rom, SLIDE_EMPLACEMENT_TEMPLATE, 0x2D, 0x6860, 6, 0x18, 0x50);
}

// rc_sweeping_emplacement_update: a step of 8 frames, a burst, a step of 4 frames, the ending entry; each
// with its own overlay code and offset.
void vxm_test_sequence_for_sweep_emplacement_update(uint8_t* rom) {
    const uint16_t durations[] = {7, 0xFFFF, 3, 0};
    const uint32_t offsets[] = {0x0000FE00, 0x0040FDC0, 0xFFC0FE00};
    for (uint32_t k = 0; k < 4; ++k) {
        vxm_test_poke16(rom, SWEEP_STEP_DURATIONS + 2 * k, durations[k]);
        vxm_test_poke16(rom, SWEEP_STEP_CODES + 2 * k, 0x6128 + k);
    }
    for (uint32_t k = 0; k < 3; ++k) vxm_test_poke32(rom, SWEEP_STEP_OFFSETS + 4 * k, offsets[k]);
}
