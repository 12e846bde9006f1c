// The program image's data of large object E's small kinds: the seeker that the outer pods
// release.
#pragma once

#include <cstdint>

constexpr uint32_t VXM_TEST_SEEKER_KIND = 0x8B;

// The image's choices for the seeker's part and its four launch sprites.
constexpr uint32_t VXM_TEST_SEEKER_CODE = 0x6016;
constexpr uint32_t VXM_TEST_SEEKER_LAUNCH_CODES[4] = {0x6100, 0x6104, 0x6108, 0x610C};

void vxm_test_seeker_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_seeker_init(uint8_t* rom);
void vxm_test_launch_codes_for_seeker_init(uint8_t* rom);

constexpr uint32_t VXM_TEST_E_DRIFTER_KIND = 0x8D;
constexpr uint32_t VXM_TEST_E_DRIFTER_CODE = 0x8A00;
constexpr uint32_t VXM_TEST_DRIFTER_HIT_POINTS = 2, VXM_TEST_DRIFTER_RESERVE = 1;

void vxm_test_e_drifter_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_e_drifter_init(uint8_t* rom);

// Large object E. Its kind number is the image's, not the ROM set's.
constexpr uint32_t VXM_TEST_LARGE_E_KIND = 0xF1;
constexpr uint32_t VXM_TEST_LARGE_E_CODE = 0x7000;   // part n: + 4 n, but for the body frame's parts
// The body's first frame: part 3's code, also parts 13 and 14's; part 2 takes it + 12.
constexpr uint32_t VXM_TEST_LARGE_E_FRAME_CODE = 0x69E3;
constexpr uint32_t VXM_TEST_LARGE_E_HIT_POINTS = 0x0100, VXM_TEST_LARGE_E_THRESHOLD = 0x0040;
constexpr uint32_t VXM_TEST_LARGE_E_LIFE_16_17 = 0x2000, VXM_TEST_LARGE_E_LIFE_18_19 = 0x1800;
constexpr uint32_t VXM_TEST_LARGE_E_ESCORT_DELAY = 30;
constexpr uint32_t VXM_TEST_LARGE_E_POD16_DELAY = 160, VXM_TEST_LARGE_E_POD17_DELAY = 64;
// Fourteen long entries of 28 bytes (parts 0, 5-7, 10-19), eight of 16.
constexpr uint32_t VXM_TEST_LARGE_E_SPAWN_LIST = 0x033FE4 + 28 * 14 + 16 * 8;

void vxm_test_large_e_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_large_e_init(uint8_t* rom);

// Large object E's converging particle.
constexpr uint32_t VXM_TEST_PARTICLE_KIND = 0x8F;
constexpr uint32_t VXM_TEST_PARTICLE_RADIUS = 0x30, VXM_TEST_PARTICLE_SHRINK = 2, VXM_TEST_PARTICLE_REST = 20;

void vxm_test_particle_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_particle_init(uint8_t* rom);

// Large object E's frame tail tables, the image's choices: the recoil displacement by
// counter (2..62), the seekers' release offsets and speeds by release index (0..10), the
// outer pods' displacement by step (0..64; out until the firing step 30, back after it)
// and the wreck objects' offsets of pods 16 and 17 by their index (0, 4, 8).
inline int16_t vxm_test_e_recoil(uint32_t counter) { return (int16_t)(-8 * (int32_t)counter); }
inline uint32_t vxm_test_e_release_offset(uint32_t index) { return 0x04000800u + 0x00400100u * (index / 2); }
inline uint16_t vxm_test_e_release_speed(uint32_t index) { return (uint16_t)((6 + index / 2) << 8 | (0x30 + 4 * index)); }
inline int16_t vxm_test_e_pod_step(uint32_t step) { return (int16_t)(step >= 30 ? 0x40 * (64 - step) : 0x40 * step + 0x10); }
inline uint32_t vxm_test_e_wreck_offset(int pod, uint32_t index) {
    return (pod == 16 ? 0x0A001400u : 0x0A00EC00u) + 0x01000000u * (index / 4);
}

void vxm_test_recoil_for_e_frame_tail(uint8_t* rom);
void vxm_test_release_offsets_for_e_frame_tail(uint8_t* rom);
void vxm_test_release_speeds_for_e_frame_tail(uint8_t* rom);
void vxm_test_pod_steps_for_e_frame_tail(uint8_t* rom);
void vxm_test_wreck_offsets_16_for_e_frame_tail(uint8_t* rom);
void vxm_test_wreck_offsets_17_for_e_frame_tail(uint8_t* rom);

// Large object E's fades: the script's two sources lie behind it.
constexpr uint32_t VXM_TEST_E_SCRIPT_FADE_A = 0x035EFA, VXM_TEST_E_SCRIPT_FADE_B = 0x035F04;

void vxm_test_fade_source_for_e_defeat(uint8_t* rom);
void vxm_test_fade_script_for_e_destruction(uint8_t* rom);
void vxm_test_transition_fade_source_for_e_end(uint8_t* rom);

// Large object E's body and arm tables, the image's choices: the follow indices of parts
// 1-21 (even, 0..12) for a head moving to smaller and larger y, the history step each
// index follows (an offset from the head), the arm's x offset by arm index (out to 34,
// back from 32) and the burst spread by the burst salvo counter.
inline uint8_t vxm_test_e_follow_up(uint32_t part) { return (uint8_t)(2 * ((part - 1) % 7)); }
inline uint8_t vxm_test_e_follow_down(uint32_t part) { return (uint8_t)(12 - 2 * ((part - 1) % 7)); }
constexpr int16_t VXM_TEST_E_FOLLOW_OFFSETS[7] = {48, 56, 84, 112, 120, 148, 152};
inline int16_t vxm_test_e_arm_offset(uint32_t index) {
    return (int16_t)(index >= 34 ? 0x20 * (70 - index) : 0x20 * index + 0x10);
}
inline uint8_t vxm_test_e_burst_spread(uint32_t counter) { return (uint8_t)(4 + 2 * counter); }

void vxm_test_follow_up_for_e_body(uint8_t* rom);
void vxm_test_follow_down_for_e_body(uint8_t* rom);
void vxm_test_follow_offsets_for_e_body(uint8_t* rom);
void vxm_test_arm_offsets_for_e_arm(uint8_t* rom);
void vxm_test_burst_spreads_for_e_arm(uint8_t* rom);
