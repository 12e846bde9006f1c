// The program image's tables of the ground vehicle that waits for a signal and of the
// three-part emplacement whose destruction raises it: their kinds, templates with the
// spawn lists behind them and the emplacement's follower table. See game_romset.h. The
// two kinds are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kVehicleInit = 0x018994, kVehicleUpdate = 0x018A02;
constexpr uint32_t kEmplacementInit = 0x01BC88, kEmplacementUpdate = 0x01BCD0;

// A part entry at `at`: the long form (status byte 0x80 or `status`, a hit box 64 x 32
// and `hp` hit points) or the short one; `code` 32 x 32 centred on the part; the last
// long `last`. Returns the next entry's address.
uint32_t entry(uint8_t* rom, uint32_t at, bool long_form, uint32_t status_attr, uint16_t code, uint16_t hp,
               uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    at += 12;
    if (long_form) {
        vxm_test_poke32(rom, at, 0x08000800);
        vxm_test_poke32(rom, at + 4, 0x04000400);
        vxm_test_poke32(rom, at + 8, (uint32_t)hp << 16);
        at += 12;
    }
    vxm_test_poke32(rom, at, last);
    return at + 4;
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries of the vehicle (eleven parts: the count word
// 10) and of the emplacement (three parts: 2). Kind 0x1D, which the vehicle's kill
// starts, is the image's burst vehicle with bit 4 (game_romset_enemies_23.cpp).
void vxm_test_signal_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SIGNAL_VEHICLE_KIND, kVehicleInit, kVehicleUpdate, 10);
    vxm_test_put_object_kind(rom, VXM_TEST_SIGNAL_EMPLACEMENT_KIND, kEmplacementInit, kEmplacementUpdate, 2);
}

// rc_signal_vehicle_init (through rc_part_setup): the hull with 0x0800 hit points, its gun's first
// wait 0x30 and pause 0x40, the follow-up's path 1 and the wait selector 0x80 (signal
// word 0); six treads on the first of their three codes with the timer 2; three body
// parts; the turret with its first step after 0x20 frames, a pause of 0x30 and three
// fans a burst. An empty spawn list behind them.
void vxm_test_template_for_signal_vehicle_init(uint8_t* rom) {
    uint32_t at = SIGNAL_VEHICLE_TEMPLATE;
    at = entry(rom, at, true, 0x80002D00, 0x9620, 0x0800, 0x30400180);
    for (int n = 0; n < 6; ++n) at = entry(rom, at, false, 0x00002600, 0x6000, 0, 0x00020000);
    for (uint16_t code : {0x9624, 0x9628, 0x962C}) at = entry(rom, at, false, 0x00002D00, code, 0, 0);
    at = entry(rom, at, false, 0x00002D00, 0x824D, 0, 0x20300303);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_signal_emplacement_init (through rc_part_setup): the hittable body with 0x0600 hit points, its first
// cycle after 0xFF frames and a pause of 0xFF, so that the first stage's emplacement
// leaves the ground window before it fires; the top and the sliding part. An empty spawn
// list behind them.
void vxm_test_template_for_signal_emplacement_init(uint8_t* rom) {
    uint32_t at = SIGNAL_EMPLACEMENT_TEMPLATE;
    at = entry(rom, at, true, 0xA0002400, 0x9630, 0x0600, 0xFFFF0000);
    at = entry(rom, at, false, 0x00002100, 0x9634, 0, 0);
    at = entry(rom, at, false, 0x00002400, 0x9638, 0, 0);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_signal_emplacement_update's kill: the eight pieces' status words 0x8010, start delays 0, 2, ... 14
// frames and offsets on a ring of 8 pixels, two steps of 2 pixels apart on each axis.
void vxm_test_followers_for_signal_emplacement_death(uint8_t* rom) {
    static const int16_t kDx[8] = {0x0200, 0x0100, 0, -0x0100, -0x0200, -0x0100, 0, 0x0100};
    static const int16_t kDy[8] = {0, 0x0100, 0x0200, 0x0100, 0, -0x0100, -0x0200, -0x0100};
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t at = SIGNAL_EMPLACEMENT_FOLLOWERS + 8 * i;
        vxm_test_poke16(rom, at, 0);
        vxm_test_poke16(rom, at + 2, 2 * i);
        vxm_test_poke32(rom, at + 4, (uint32_t)(uint16_t)kDx[i] << 16 | (uint16_t)kDy[i]);
    }
}
