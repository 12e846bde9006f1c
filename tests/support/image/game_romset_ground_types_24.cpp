// The program image's group-2 ground types: the ground vehicle with the
// six-bullet volleys, the ground target with the destruction counter and the mirrored
// ground target. Their kinds (count words with them), templates and spawn lists; their
// rows in the first stage's spawn list are in game_romset_enemies.cpp. The kind numbers
// are the image's choice. See game_romset.h.
#include <array>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kVehicleInit = 0x013350, kVehicleUpdate = 0x0133E2, kVehicleTemplate = 0x013398;
constexpr uint32_t kCounterInit = 0x013A50, kCounterUpdate = 0x013AAE, kCounterTemplate = 0x013A80;
constexpr uint32_t kMirrorInit = 0x013BB4, kMirrorUpdate = 0x013BFC, kMirrorTemplate = 0x013BCE;

// The spawn lists' effect: the attached effect of type 2, whose code cycles until its
// parent is gone.
constexpr uint16_t kEffectType = 2;

// A long part entry (28 bytes); the address behind it.
uint32_t long_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint16_t size,
                    uint32_t offsets, uint32_t l16, uint32_t l20, uint32_t l24) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, l16);
    vxm_test_poke32(rom, at + 16, l20);
    vxm_test_poke32(rom, at + 20, l24);
    vxm_test_poke32(rom, at + 24, 0);
    return at + 28;
}

// A spawn list of two word-time entries, `first` and `second` (hit points at which each
// falls due), each with the effect on the part itself, then the end word. The effects'
// variant's entries fall due at once (no part has more hit points than 0x7FFF) with the
// types `effects` in place of kEffectType.
void spawn_list(uint8_t* rom, uint32_t at, uint16_t first, uint16_t second, std::array<uint16_t, 2> effects) {
    const bool now = vxm_test_effects();
    for (int k = 0; k < 2; ++k) {
        vxm_test_poke16(rom, at, now ? 0x7FFF : k == 0 ? first : second);
        vxm_test_poke16(rom, at + 2, now ? effects[k] : kEffectType);
        vxm_test_poke32(rom, at + 4, 0);
        at += 8;
    }
    vxm_test_poke16(rom, at, 0x8000);
}

}  // namespace

// rc_obj_task: the three kinds; the vehicle has two parts.
void vxm_test_ground_types_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_VOLLEY_VEHICLE_KIND, kVehicleInit, kVehicleUpdate, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_COUNTER_TARGET_KIND, kCounterInit, kCounterUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_MIRROR_TARGET_KIND, kMirrorInit, kMirrorUpdate, 0);
}

// rc_volley_vehicle_init: the body (active; its path's 0x82 entry makes it hittable and lets the
// launcher fire), 0x200 hit points, and the closed launcher: step timer 1, opening,
// first fire countdown 0x30, reload 0x7F. The spawn list falls due at 0x180 and 0x80.
void vxm_test_template_for_volley_vehicle_init(uint8_t* rom) {
    uint32_t at = long_entry(rom, kVehicleTemplate, 0x80002C20, 0xA540, 0x0303, 0xFA00FA00, 0x04000400,
                             0x04000400, 0x02000000);
    at = long_entry(rom, at, 0x80002C20, 0xA566, 0x0202, 0xFC00FC00, 0x00010000, 0x307F0000, 0);
    spawn_list(rom, at, 0x0180, 0x0080, {21, 24});   // the sprite list's and the staging list's first loops
}

// rc_counter_target_init: active and hittable, 0x400 hit points; the spawn list falls due at 0x380
// and 0x100.
void vxm_test_template_for_counter_target_init(uint8_t* rom) {
    spawn_list(rom, long_entry(rom, kCounterTemplate, 0xA0003920, 0xA600, 0x0202, 0xFC00FC00, 0x04000400,
                               0x04000400, 0x04000000),
               0x0380, 0x0100, {0, 15});   // 0 timed into 1 into 2; the second grid's row 1
}

// rc_mirrored_target_init: active and hittable, 0x500 hit points; the spawn list falls due at 0x480
// and 0x200.
void vxm_test_template_for_mirror_target_init(uint8_t* rom) {
    spawn_list(rom, long_entry(rom, kMirrorTemplate, 0xA0003920, 0xA610, 0x0202, 0xFC00FC00, 0x04000400,
                               0x04000400, 0x05000000),
               0x0480, 0x0200, {23, 25});   // 23 timed into 22; the staging list's second loop
}
