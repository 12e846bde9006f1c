// The program image's tables of the group-6 indexed targets, the marking and linked types
// and the destruction markers. See game_romset.h. Their kinds are the image's choice; the
// linked type's shells are kind 0x71, the launched shell the image already has.
#include <cstdint>
#include <initializer_list>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFiringInit = 0x01CAF4, kFiringUpdate = 0x01CB3C;
constexpr uint32_t kPlainInit = 0x01CC5A, kPlainUpdate = 0x01CC94;
constexpr uint32_t kMarkingInit = 0x01CD42, kMarkingUpdate = 0x01CD8E;
constexpr uint32_t kLinkedInit = 0x01CE38, kLinkedUpdate = 0x01CE48;
constexpr uint32_t kLowMarkerInit = 0x01DAF8, kLowMarkerUpdate = 0x01DB32;
constexpr uint32_t kHighMarkerInit = 0x01DBB0, kHighMarkerUpdate = 0x01DBC0;

// A template's words from `at` on, in order.
void template_words(uint8_t* rom, uint32_t at, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        vxm_test_poke16(rom, at, w);
        at += 2;
    }
}

// The types' hit points, a few on the effects' variant of the image.
uint16_t hit_points() { return vxm_test_effects() ? 0x0008 : 0x0300; }

}  // namespace

// rc_obj_task: the six types' ObjectTypeTable entries (one part each).
void vxm_test_indexed_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_INDEXED_FIRING_KIND, kFiringInit, kFiringUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_INDEXED_PLAIN_KIND, kPlainInit, kPlainUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_MARKING_KIND, kMarkingInit, kMarkingUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_LINKED_KIND, kLinkedInit, kLinkedUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_LOW_MARKER_KIND, kLowMarkerInit, kLowMarkerUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HIGH_MARKER_KIND, kHighMarkerInit, kHighMarkerUpdate, 0);
}

// rc_firing_indexed_target_init and rc_plain_indexed_target_init: the indexed targets' templates; the firing type's fire
// countdown 32 and period 64.
// Each a long entry: active and hit-testable, its colour, a 16 x 16 sprite centred, a
// 32 x 32 hit box, hit points 0x300 (the effects' variant: a few, so that the ship's
// shots kill it), then the bytes +28 to +31.
void vxm_test_templates_for_indexed_inits(uint8_t* rom) {
    const uint16_t hp = hit_points();
    template_words(rom, 0x01CC3C, {0xC000, 0x2B00, 0x0154, 0x0101, 0xFC00, 0xFC00, 0x0400, 0x0400, 0x0400, 0x0400,
                                   hp, 0x0000, 0x2040, 0x0000});
    template_words(rom, 0x01CD24, {0xC000, 0x2400, 0x0158, 0x0101, 0xFC00, 0xFC00, 0x0400, 0x0400, 0x0400, 0x0400,
                                   hp, 0x0000, 0x0000, 0x0000});
}

// rc_marking_type_init and rc_linked_type_init: the marking and linked types' templates; the linked type's
// fire timer 48 and reload 80 (16 and 16 on the looping effect's variant, where its
// launches are the effects: a launch is tried every 17 frames, and half the tries fall on
// frames on which it may launch).
// Long entries as the indexed targets'.
// The marking type's hit points as the indexed targets'.
void vxm_test_templates_for_marking_inits(uint8_t* rom) {
    template_words(rom, 0x01CE1A, {0xC000, 0x2800, 0x015C, 0x0101, 0xFC00, 0xFC00, 0x0400, 0x0400, 0x0400, 0x0400,
                                   hit_points(), 0x0000, 0x0000, 0x0000});
    template_words(rom, 0x01CF34, {0xC000, 0x2800, 0x0160, 0x0101, 0xFC00, 0xFC00, 0x0400, 0x0400, 0x0400, 0x0400,
                                   0x0300, 0x0000, (uint16_t)(vxm_test_loop_effect_launches() ? 0x1010 : 0x3050), 0x0000});
}

// rc_destruction_marker_a_init and rc_destruction_marker_b_init: the markers' templates, their first codes and a lifetime of
// 64 frames.
// Each a short entry: not hit-testable, colour 0x26, a 16 x 16 sprite centred, the
// lifetime in the last word.
void vxm_test_templates_for_marker_inits(uint8_t* rom) {
    template_words(rom, 0x01DB9E, {0x0000, 0x2600, 0x6B68, 0x0101, 0xFC00, 0xFC00, 0x0000, 0x0040});
    template_words(rom, 0x01DC2A, {0x0000, 0x2600, 0x6B86, 0x0101, 0xFC00, 0xFC00, 0x0000, 0x0040});
}
