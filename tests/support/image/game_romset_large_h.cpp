// The program image's data of large object H (its kind, block, part template with the
// spawn list behind it, strip tiles and fades) and of the small object types that follow
// its routines.
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kHInit = 0x03E2E0, kHUpdate = 0x03E6B4;
// The target colours of H's three fades, one block of 16 each, in scratch ROM.
constexpr uint32_t kHColours = 0x0EFC00;

// A long template entry: status and attribute long, code, size, then the longs +12..+31.
void h_part(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size, uint32_t l12,
            uint32_t l16, uint32_t l20, uint32_t l24, uint32_t l28) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, l12);
    vxm_test_poke32(rom, at + 12, l16);
    vxm_test_poke32(rom, at + 16, l20);
    vxm_test_poke32(rom, at + 20, l24);
    vxm_test_poke32(rom, at + 24, l28);
}

// A one-block fade descriptor: a step every frame, palette block 25 of group 0, the
// colours of block `colours` of kHColours.
void h_fade(uint8_t* rom, uint32_t at, uint32_t colours, uint32_t base) {
    vxm_test_poke16(rom, at, 0);
    vxm_test_poke32(rom, at + 2, 1u << 16 | 32 * 25);
    vxm_test_poke32(rom, at + 6, kHColours + 32 * colours);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, kHColours + 32 * colours + 2 * i, base + 0x0111 * i);
}

}  // namespace

// rc_obj_task: H's ObjectTypeTable entry at the image's kind, four parts (count word 3).
void vxm_test_large_h_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_LARGE_H_KIND, kHInit, kHUpdate, 3);
    // The whole game's variant: the kind that large object F's end starts is H, whose
    // defeat ends F's stage (F's own end sets no defeat flags).
    if (vxm_test_whole_game()) vxm_test_put_object_kind(rom, VXM_TEST_LARGE_F_END_KIND, kHInit, kHUpdate, 3);
}

// rc_large_h_init: vitality 0x46000 (the gauge full), a time limit of 0x2C0 frames, a wreck of
// 120 frames, active after 48; the four attack states' first durations short, so that a
// short game sees them all; state 0's fan and spread volleys due on their first calls.
// The time limit is the image's choice of H's strength: it runs out a little after the
// four states have each had their turn, and a time-out while a player is alive defeats H
// as a kill does, so the scripted bot, whose shots seldom meet an H that wanders mostly
// beyond the screen's edges, beats it by staying alive until then. The whole game's
// variant gives H a shorter one (the whole game's sweeping ship, which takes H's first
// attacks head on, would lose a ship to its later volleys) and a vitality below the weak
// mark, 0x1B000, so that H fights there in its last attack state, which no short fight of
// the plain variant wears it down to.
void vxm_test_block_for_large_h_init(uint8_t* rom) {
    const uint32_t at = H_BLOCK;
    vxm_test_poke32(rom, at + 0, vxm_test_whole_game() ? 0x0001B000 : 0x00046000);   // +22 vitality
    vxm_test_poke16(rom, at + 4, vxm_test_whole_game() ? VXM_TEST_WHOLE_GAME_H_TIME_LIMIT : VXM_TEST_LARGE_H_TIME_LIMIT);
    vxm_test_poke16(rom, at + 6, 120);                           // +28 wreck timer
    vxm_test_poke16(rom, at + 8, VXM_TEST_LARGE_H_ACTIVATION);   // +30 activation delay
    vxm_test_poke16(rom, at + 10, 0);                            // +32
    vxm_test_poke16(rom, at + 12, 0);                            // +34 attack state 0
    vxm_test_poke16(rom, at + 14, 160);                          // +36..+42 the four durations
    vxm_test_poke16(rom, at + 16, 96);
    vxm_test_poke16(rom, at + 18, 160);
    vxm_test_poke16(rom, at + 20, 192);
    vxm_test_poke16(rom, at + 22, 0x0000);                       // +44, +45 fan and spread countdowns
    vxm_test_poke16(rom, at + 24, 0);                            // +46 shield timer
}

// rc_large_h_init: the four parts in the long form. Parts 0 and 1 are H's two sprites (not yet
// hittable, 64 x 64, the code frames from 0xC40D and 0xC42D, hit points 0x7FFF, speed
// 8); part 2 the work part (the shield codes, a movement delay of 16 frames, the strip
// at offset 124 with tile index 16 and its first column on the first frame, a start
// delay of 16 frames); part 3 the attack states' countdowns, rotations and table offsets.
// Behind them the spawn list: two attached effects of type 3, at vitality 0x30000 and
// 0x1C000.
void vxm_test_template_for_large_h_init(uint8_t* rom) {
    uint32_t at = H_TEMPLATE;
    h_part(rom, at, 0x80003E00, 0xC40D, 0x0404, 0xF000F000, 0x10001000, 0x10001000, 0x7FFF0800, 0x00020000);
    at += 28;
    h_part(rom, at, 0x80003E00, 0xC42D, 0x0404, 0xF000F000, 0x10001000, 0x10001000, 0x7FFF0800, 0x00010000);
    at += 28;
    h_part(rom, at, 0x8000C4B1, 0xC5D1, 0x0010, 0, 0x007C0010, 0x00010010, 0, 0);
    at += 28;
    h_part(rom, at, 0x80000000, 0x0204, 0x0000, 0x03000046, 0x10020000, 0x00560000, 0, 0);
    at += 28;
    const uint32_t list[][3] = {{0x00030000, 3, 0x00000000}, {0x0001C000, 3, 0x00000100}};
    for (const auto& e : list) {
        vxm_test_poke32(rom, at, e[0]);
        vxm_test_poke16(rom, at + 4, e[1]);
        vxm_test_poke32(rom, at + 6, e[2]);
        at += 10;
    }
    vxm_test_poke32(rom, at, 0xFFFFFFFF);
}

// rc_large_h_frame: the first tile codes of the strip's nine frames, 40 codes apart.
void vxm_test_strip_tiles_for_large_h_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 9; ++k) vxm_test_poke16(rom, H_STRIP_TILES + 2 * k, VXM_TEST_LARGE_H_STRIP_TILE + 40 * k);
}

// rc_large_h_frame: the two pulse fades and the defeat fade, each towards colours of its own.
void vxm_test_fades_for_large_h_update(uint8_t* rom) {
    h_fade(rom, H_PULSE_A, 0, 0x0400);
    h_fade(rom, H_PULSE_B, 1, 0x0040);
    h_fade(rom, H_DEFEAT_FADE, 2, 0x0800);
}

// rc_obj_task: the drifter's ObjectTypeTable entry at the image's kind; one cell.
void vxm_test_drifter_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_DRIFTER_KIND, 0x03F8F8, 0x03F94E, 0);
}

// rc_large_h_drifter_init: active and hittable, attribute 0x3630, one 16 x 16 unit centred, the image's
// hit box and hit points.
void vxm_test_template_for_drifter_init(uint8_t* rom) {
    const uint32_t at = DRIFTER_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0xA0003630);
    vxm_test_poke16(rom, at + 4, VXM_TEST_DRIFTER_CODE);
    vxm_test_poke32(rom, at + 6, 0x0101FE00);      // +10 size, +12 offset x
    vxm_test_poke32(rom, at + 10, 0xFE00FC00);     // +14 offset y, +16 hit box
    vxm_test_poke32(rom, at + 14, 0x04000400);     // +18..+21
    vxm_test_poke32(rom, at + 18, 0x04000010);     // +22, +24 hit points
}

// rc_large_h_drifter_update: twelve frames; frame k shows code + k, its size and offsets told apart by k.
void vxm_test_frames_for_drifter_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 12; ++k) {
        const uint32_t at = DRIFTER_FRAMES + 8 * k;
        vxm_test_poke16(rom, at + 0, VXM_TEST_DRIFTER_CODE + k);
        vxm_test_poke16(rom, at + 2, 0x0100 + k + 1);
        vxm_test_poke32(rom, at + 4, 0xFE00FE00 + k);
    }
}

// rc_large_h_attack_state_3: the first directions of attack state 3's 36 fans, low byte 0x30 + 5 k of word
// k, the high bytes told apart.
void vxm_test_fan_table_for_large_h_state3(uint8_t* rom) {
    for (uint32_t k = 0; k < 36; ++k) vxm_test_poke16(rom, H_FAN_TABLE + 2 * k, 0xA000 + 0x100 * k + ((0x30 + 5 * k) & 0xFF));
}

// rc_large_h_attack_state_4: the arm steps of attack state 4's 44 volleys, low byte 4 + 2 k of word k.
void vxm_test_step_table_for_large_h_state4(uint8_t* rom) {
    for (uint32_t k = 0; k < 44; ++k) vxm_test_poke16(rom, H_STEP_TABLE + 2 * k, 0x5000 + 0x100 * k + 4 + 2 * k);
}

// rc_obj_task: the two objects H's attack states start. The kinds are the ROM set's (the
// states start 0xCF and 0xD2); which type each selects is the image's choice: 0xCF the
// edge-burst projectile (its block carries a 256-step direction), 0xD2 the window-exit
// fan object (a 64-step one). One cell each.
void vxm_test_h_children_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_EDGE_BURST_KIND, 0x03F308, 0x03F348, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_FAN_OBJECT_KIND, 0x03F718, 0x03F772, 0);
}

// rc_large_h_edge_burst_init: active with explosion 0, the body's attribute, its first code, one 16 x 16
// unit centred, the body shown on every second frame.
void vxm_test_template_for_edge_burst_init(uint8_t* rom) {
    const uint32_t at = EDGE_BURST_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0x80002C31);
    vxm_test_poke16(rom, at + 4, 0x6016);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);
    vxm_test_poke16(rom, at + 12, 1);
}

// rc_large_h_fan_object_init: active and hittable with explosion 0, colour 0x24, its code four steps above
// the last, 32 x 32 centred, a 32 x 32 hit box, 8 hit points, the code countdown at 3, the
// exit flag clear.
void vxm_test_template_for_fan_object_init(uint8_t* rom) {
    const uint32_t at = FAN_OBJECT_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0xC0002430);
    vxm_test_poke16(rom, at + 4, VXM_TEST_FAN_OBJECT_CODE);
    vxm_test_poke16(rom, at + 6, 0x0202);           // +10 size
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);       // +12 offsets
    vxm_test_poke32(rom, at + 12, 0x04000400);      // +16 box
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, 0x00080000);      // +24 hit points, +26 drift speed and direction
    vxm_test_poke32(rom, at + 24, 0x03000000);      // +28 code countdown, +29, +30, +31 exit flag
}

// rc_obj_task: the turning gun's ObjectTypeTable entry at the image's kind; one cell. No
// routine that starts it is known.
void vxm_test_gun_object_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_GUN_OBJECT_KIND, 0x03F4BA, 0x03F54A, 0);
}

// rc_large_h_turning_gun_init: active and hittable with explosion 0, colour 0x34, 32 x 32 centred, a 32 x 32
// hit box, 4 hit points, the heading 21 for a start without players.
void vxm_test_template_for_gun_object_init(uint8_t* rom) {
    const uint32_t at = TURNING_GUN_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0xC0003430);
    vxm_test_poke16(rom, at + 4, VXM_TEST_GUN_OBJECT_CODE);
    vxm_test_poke16(rom, at + 6, 0x0202);           // +10 size
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);       // +12 offsets
    vxm_test_poke32(rom, at + 12, 0x04000400);      // +16 box
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, 0x00040015);      // +24 hit points, +26, +27 the heading
    vxm_test_poke32(rom, at + 24, 0);               // +28..+31
}
