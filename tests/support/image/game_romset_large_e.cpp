// The program image's data of large object E's small kinds. See game_romset_large_e.h.
#include "support/image/game_romset_large_e.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_obj_task: the seeker's ObjectTypeTable entry; one part.
void vxm_test_seeker_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SEEKER_KIND, 0x035A36, 0x035AAE, 0);
}

// rc_large_e_seeker_init: the seeker's one long template entry. Status 0x8003: active, explosion type 3;
// attribute 0x3130 (drawn in staging list B); a 16 x 16 sprite centred by the offsets 0xFE00;
// not hittable, so no hit box or hit points.
void vxm_test_template_for_seeker_init(uint8_t* rom) {
    const uint32_t at = SEEKER_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0x80033130);
    vxm_test_poke16(rom, at + 4, VXM_TEST_SEEKER_CODE);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);      // +12
    for (uint32_t i = 12; i < 28; i += 4) vxm_test_poke32(rom, at + i, 0);   // +16..+31
}

// rc_large_e_seeker_init: the launch sprite's codes by the pod's launch count.
void vxm_test_launch_codes_for_seeker_init(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, SEEKER_LAUNCH_CODES + 2 * i, VXM_TEST_SEEKER_LAUNCH_CODES[i]);
}

// rc_obj_task: the drifting object's ObjectTypeTable entry; one part.
void vxm_test_e_drifter_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_E_DRIFTER_KIND, 0x035B8E, 0x035C24, 0);
}

// rc_large_e_drifter_init: the drifting object's one long template entry. Status 0xC005: active, taken by
// the hit pass, explosion type 5; the launch look 0x3830, 32 x 32; a hit box; the image's
// hit points and reserve.
void vxm_test_template_for_e_drifter_init(uint8_t* rom) {
    const uint32_t at = E_DRIFTER_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0xC0053830);
    vxm_test_poke16(rom, at + 4, VXM_TEST_E_DRIFTER_CODE);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);      // +12
    vxm_test_poke32(rom, at + 12, 0xFE00FE00);     // +16 hit box
    vxm_test_poke32(rom, at + 16, 0x04000400);     // +20
    vxm_test_poke32(rom, at + 20, VXM_TEST_DRIFTER_HIT_POINTS << 16);   // +24 hit points, +26 0
    vxm_test_poke32(rom, at + 24, VXM_TEST_DRIFTER_RESERVE);            // +28..+30 0, +31 reserve
}

// rc_obj_task: large object E's ObjectTypeTable entry; 22 parts (count word 21).
void vxm_test_large_e_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_LARGE_E_KIND, 0x033F46, 0x0342A8, 21);
}

// rc_large_e_init: E's 22 part entries and the scheduled-spawn list behind them (only its end
// marker: the image schedules nothing). Several parts' fields past the sprite head hold
// E's counters (see the main), so their entries are long ones with those start values:
// the head (never drawn: no code, no size, its hit points 0x7FFF), part 5 (the pods' life
// timers), part 6 (the arm, in), part 7 (the side pods' escort delays), parts 13 and 14
// (the outer pods 16 and 17, armed with their releases), part 15 (the pattern choices).
// The breakable parts (the side pods 10/11, the core 12, the outer pods 16-19) start
// active but not hittable (status byte 0x80, explosion type 5 parking at its end) with a
// hit box, their hit points and the blink threshold; the core has 0x7FFF and the pattern
// offset 12. Parts 2, 3, 13 and 14 show the body's first frame, which the main steps on.
void vxm_test_template_for_large_e_init(uint8_t* rom) {
    uint32_t at = E_TEMPLATE;
    auto entry_long = [&](uint32_t status_attr, uint32_t code, uint32_t size, uint32_t l16, uint32_t l20, uint32_t l24,
                          uint32_t l28) {
        vxm_test_poke32(rom, at + 0, status_attr);
        vxm_test_poke16(rom, at + 4, code);
        vxm_test_poke16(rom, at + 6, size);
        vxm_test_poke32(rom, at + 8, size ? 0xFA00FA00 : 0);
        vxm_test_poke32(rom, at + 12, l16);
        vxm_test_poke32(rom, at + 16, l20);
        vxm_test_poke32(rom, at + 20, l24);
        vxm_test_poke32(rom, at + 24, l28);
        at += 28;
    };
    auto entry_short = [&](uint32_t status_attr, uint32_t code) {
        vxm_test_poke32(rom, at + 0, status_attr);
        vxm_test_poke16(rom, at + 4, code);
        vxm_test_poke16(rom, at + 6, 0x0303);
        vxm_test_poke32(rom, at + 8, 0xFA00FA00);
        vxm_test_poke32(rom, at + 12, 0);
        at += 16;
    };
    constexpr uint32_t kBox = 0x08000800;   // +16/+20: 32 pixels each way in x and in y
    // Breakable parts explode with type 5 and park at the end of it (byte +1 bit 4): an
    // explosion that ended would end E's task.
    constexpr uint32_t kPart = 0x80152800, kDrawn = 0x00052800;
    const uint32_t hp = VXM_TEST_LARGE_E_HIT_POINTS << 16, threshold = VXM_TEST_LARGE_E_THRESHOLD << 16;
    for (uint32_t n = 0; n < 22; ++n) {
        const uint32_t frame = VXM_TEST_LARGE_E_FRAME_CODE;
        const uint32_t code = n == 2 ? frame + 12 : n == 3 || n == 13 || n == 14 ? frame : VXM_TEST_LARGE_E_CODE + 4 * n;
        switch (n) {
        case 0: entry_long(0x80000000, 0, 0, kBox, kBox, 0x7FFF0000, 0); break;
        case 5:   // +18/+20/+22/+24: life timers of pods 18, 19, 16, 17; +26/+28: the side pods' doom latches
            entry_long(kPart, code, 0x0303, VXM_TEST_LARGE_E_LIFE_18_19, VXM_TEST_LARGE_E_LIFE_18_19 << 16 | VXM_TEST_LARGE_E_LIFE_16_17,
                       VXM_TEST_LARGE_E_LIFE_16_17 << 16, 0);
            break;
        case 6:   // the arm: step reload 3, index -2 (in), salvo reload 40, 2 lead-ins and 2 bursts, counter 18,
                  // their reloads, the burst's salvo reload 6
            entry_long(0x80042800, code, 0x0303, 0x0003FFFE, 0x00280202, 0x00120000, 0x02020600);
            break;
        case 7: entry_long(kPart, code, 0x0303, VXM_TEST_LARGE_E_ESCORT_DELAY * 0x0101u << 16, 0, 0, 0); break;
        case 10: case 11: case 16: case 17: case 18: case 19: entry_long(kPart, code, 0x0303, kBox, kBox, hp, threshold); break;
        case 12: entry_long(kPart, code, 0x0303, kBox, kBox, 0x7FFF0000, 12u << 16); break;
        case 13:  // pods 16/17: delays and steps, release countdowns and first-release delays
            entry_long(kPart, code, 0x0303, VXM_TEST_LARGE_E_POD16_DELAY << 16 | 64, VXM_TEST_LARGE_E_POD17_DELAY << 16 | 64,
                       0x02060206, 0);
            break;
        case 14: entry_long(kPart, code, 0x0303, 0x000C000C, 0x000A000A, 0, 0); break;   // releases left, indices
        case 15: entry_long(kPart, code, 0x0303, 0x00020000, 0, 0, 0); break;           // two pattern choices
        default: entry_short(kDrawn, code);
        }
    }
    vxm_test_poke32(rom, at, 0xFFFFFFFF);
}

// rc_obj_task: the converging particle's ObjectTypeTable entry; one part.
void vxm_test_particle_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_PARTICLE_KIND, 0x035CDC, 0x035D3A, 0);
}

// rc_large_e_converging_particle_init: the particle's one long template entry: explosion type 4, attribute 0x2130, 16 x 16 centred by
// the offsets; the image's start radius, shrink rate, rest frames and first code, the
// animation countdown 32.
void vxm_test_template_for_particle_init(uint8_t* rom) {
    const uint32_t at = PARTICLE_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0x80042130);   // status low byte bit 0 clear: the trail starts unfilled
    vxm_test_poke16(rom, at + 4, 0x1E93);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);                                   // +12
    vxm_test_poke32(rom, at + 12, VXM_TEST_PARTICLE_REST);                      // +16 phase 0, +18 rest
    vxm_test_poke32(rom, at + 16, 0);                                           // +20
    vxm_test_poke32(rom, at + 20, VXM_TEST_PARTICLE_RADIUS << 8);               // +24, +26 radius, +27
    vxm_test_poke32(rom, at + 24, 0x00200000 | VXM_TEST_PARTICLE_SHRINK << 8);  // +28 32, +30 shrink, +31
}

// The frame tail: the recoil displacement of parts 12 and 15 by their counter, words at
// the even offsets 2..62 (offset 0 is never read).
void vxm_test_recoil_for_e_frame_tail(uint8_t* rom) {
    for (uint32_t c = 2; c <= 62; c += 2) vxm_test_poke16(rom, E_RECOIL + c, (uint16_t)vxm_test_e_recoil(c));
}

// The frame tail: the seekers' release offsets, 6 longs by 2 x release index.
void vxm_test_release_offsets_for_e_frame_tail(uint8_t* rom) {
    for (uint32_t i = 0; i <= 10; i += 2) vxm_test_poke32(rom, E_RELEASE_OFFSETS + 2 * i, vxm_test_e_release_offset(i));
}

// The frame tail: the seekers' release speed and direction, 6 words by release index;
// the speeds 6 to 11, so that half of them home.
void vxm_test_release_speeds_for_e_frame_tail(uint8_t* rom) {
    for (uint32_t i = 0; i <= 10; i += 2) vxm_test_poke16(rom, E_RELEASE_SPEEDS + i, vxm_test_e_release_speed(i));
}

// The frame tail: the outer pods' x displacement by step, 33 words.
void vxm_test_pod_steps_for_e_frame_tail(uint8_t* rom) {
    for (uint32_t s = 0; s <= 64; s += 2) vxm_test_poke16(rom, E_POD_STEPS + s, (uint16_t)vxm_test_e_pod_step(s));
}

// The frame tail: the wreck objects' offsets from part 1 of pod 16, 3 longs.
void vxm_test_wreck_offsets_16_for_e_frame_tail(uint8_t* rom) {
    for (uint32_t i = 0; i <= 8; i += 4) vxm_test_poke32(rom, E_WRECK_OFFSETS_16 + i, vxm_test_e_wreck_offset(16, i));
}

// The frame tail: the same for pod 17, mirrored in y.
void vxm_test_wreck_offsets_17_for_e_frame_tail(uint8_t* rom) {
    for (uint32_t i = 0; i <= 8; i += 4) vxm_test_poke32(rom, E_WRECK_OFFSETS_17 + i, vxm_test_e_wreck_offset(17, i));
}

// The destruction sequence's fades of type 4: the defeat's source and the script of two
// more. Each is a fade source: a pace word 0, a range long and one target block address
// for each block of the range; here one block (block 0 from byte 0) toward the first
// default block, so that the three sources lie side by side in their 10 bytes each.
namespace {
void put_e_fade_source(uint8_t* rom, uint32_t at) {
    vxm_test_poke16(rom, at, 0);
    vxm_test_poke32(rom, at + 2, 0x00010000);
    vxm_test_poke32(rom, at + 6, DEFAULT_PALETTE_BLOCKS);
}
}  // namespace

void vxm_test_fade_source_for_e_defeat(uint8_t* rom) { put_e_fade_source(rom, E_FADE_SOURCE); }

// rc_large_e_main's destruction sequence: the script's two sources (beside it) and the end mark.
void vxm_test_fade_script_for_e_destruction(uint8_t* rom) {
    vxm_test_poke32(rom, E_FADE_SCRIPT, VXM_TEST_E_SCRIPT_FADE_A);
    vxm_test_poke32(rom, E_FADE_SCRIPT + 4, VXM_TEST_E_SCRIPT_FADE_B);
    vxm_test_poke32(rom, E_FADE_SCRIPT + 8, 0);
    put_e_fade_source(rom, VXM_TEST_E_SCRIPT_FADE_A);
    put_e_fade_source(rom, VXM_TEST_E_SCRIPT_FADE_B);
}

// rc_large_e_main's end and the scene transition: the final fade's source, a type-0x20 fade from
// white: four PaletteRanges of 32 blocks, the starters' own quarters.
void vxm_test_transition_fade_source_for_e_end(uint8_t* rom) {
    for (uint32_t g = 0; g < 4; ++g) vxm_test_poke32(rom, TRANSITION_FADE_SOURCE + 4 * g, 0x00200000 | 0x400 * g);
}

// The body: the follow indices of parts 1-21 for a head moving to smaller y.
void vxm_test_follow_up_for_e_body(uint8_t* rom) {
    for (uint32_t k = 1; k <= 21; ++k) vxm_test_poke8(rom, E_FOLLOW_INDEX_UP + k - 1, vxm_test_e_follow_up(k));
}

// The body: the same for a head moving to larger y.
void vxm_test_follow_down_for_e_body(uint8_t* rom) {
    for (uint32_t k = 1; k <= 21; ++k) vxm_test_poke8(rom, E_FOLLOW_INDEX_DOWN + k - 1, vxm_test_e_follow_down(k));
}

// The body: the history step that each follow index names, an offset from the head to one
// of the twelve history longs; index 0 the newest, the catch-up's rest.
void vxm_test_follow_offsets_for_e_body(uint8_t* rom) {
    for (uint32_t i = 0; i < 7; ++i) vxm_test_poke16(rom, E_FOLLOW_OFFSETS + 2 * i, (uint16_t)VXM_TEST_E_FOLLOW_OFFSETS[i]);
}

// The arm: its x offset by arm index 0, 2, ... 70.
void vxm_test_arm_offsets_for_e_arm(uint8_t* rom) {
    for (uint32_t i = 0; i <= 70; i += 2) vxm_test_poke16(rom, E_ARM_OFFSETS + i, (uint16_t)vxm_test_e_arm_offset(i));
}

// The arm: the burst spread by the burst salvo counter 0..18.
void vxm_test_burst_spreads_for_e_arm(uint8_t* rom) {
    for (uint32_t c = 0; c <= 18; ++c) vxm_test_poke8(rom, E_BURST_SPREADS + c, vxm_test_e_burst_spread(c));
}
