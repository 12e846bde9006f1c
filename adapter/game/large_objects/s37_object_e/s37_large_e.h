// Large object E's main: the block offsets and task fields that its frame steps share,
// and the steps that the frame continues in.
//
// Part k of E is the part record at block offset 32 k from the head (A4 in the frame);
// block +N names the byte N of the block.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

namespace vxm_e {

constexpr uint32_t kPart = 32;

// TaskRecord.
constexpr uint32_t kPartCount = 4, kTarget = 5, kVitality = 22, kLimit = 26, kEntry = 30, kAnim = 34,
                   kRefY = 36, kFollow = 38, kFollowCount = 40, kCatchUp = 41, kAlternate = 42, kMoving = 44,
                   kCountdown46 = 46, kState = 50, kCoreCountdown = 52, kCoreReload = 53, kSpawnList = 54;

// Part fields.
constexpr uint32_t kRecoil = 26, kWreckIndex = 28;

// Block offsets.
constexpr uint32_t kPodsLost = 4;                  // head +4: pods 16/17 lost at the last cycle end
constexpr uint32_t kPod10 = 10 * kPart, kPod11 = 11 * kPart, kCore = 12 * kPart, kPart15 = 15 * kPart;
constexpr uint32_t kPod16 = 16 * kPart, kPod17 = 17 * kPart, kPod18 = 18 * kPart, kPod19 = 19 * kPart;
constexpr uint32_t kLife18 = 178, kLife19 = 180, kLife16 = 182, kLife17 = 184;
constexpr uint32_t kPattern = 412;                 // part 12 +28: 12, 8, 4, 0
constexpr uint32_t kDelay16 = 432, kStep16 = 434, kDelay17 = 436, kStep17 = 438;
constexpr uint32_t kRelease16 = 440, kFirstDelay16 = 441, kRelease17 = 442, kFirstDelay17 = 443;
constexpr uint32_t kParked16 = 444, kParked17 = 445, kOneLost = 446;
constexpr uint32_t kLeft16 = 464, kLeft17 = 466, kIndex16 = 468, kIndex17 = 470;
constexpr uint32_t kChoices = 496;                 // part 15 +16: the pattern choice count

}  // namespace vxm_e

// The frame's steps after its start, each continuing in the next: the body (its history,
// placement, undulation and frames; parts 1-5 drawn), the arm (part 6; parts 6-9 drawn),
// the side pods (parts 10 and 11) and the core's attack (part 12), which ends in the
// pattern run or the frame tail. A5 = the task; A6 = the head on entry to the body, then
// A4 = the head and A6 the part worked.
void vxm_e_body(RC_TAIL_SCOPE);
void vxm_e_arm(RC_TAIL_SCOPE);
void vxm_e_side_pods(RC_TAIL_SCOPE);
void vxm_e_core(RC_TAIL_SCOPE);

// The frame tail at 0x03523C: A4 = the head, A5 = the task, A6 = part 12. It ends by
// jumping into rc_sprite_add_obj with part 21, whose return ends E's main.
void vxm_e_frame_tail(RC_TAIL_SCOPE);
// The same as a native call, for the tests.
void vxm_e_frame_tail_run();
