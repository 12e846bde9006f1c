// The update routines of the steered bullets (types 10, 14, 15, 16, 19, 20 and 23), the
// bodies that both sets' routines share.
//
// These bullets take the processor's call step: the processor has moved the bullet by
// `speed` and `dir` through its set's mover and queued this frame's sprite before it
// calls the routine, so whatever the routine changes shows, or takes effect, from the
// next frame on. Each routine returns with RTS and leaves A6, D6 and D7 alone; it has
// no check point of its own (the homing and distance routines it calls have theirs).
// Set A's routines (but type 16) take their twins' instructions with set A's tables.
#pragma once
#include <cstdint>

#include "vxm_rc.h"
#include "vxm_wram.h"

// The ROM tables of one set's steered types.
struct BulletSteerTables {
    uint32_t dir_index;   // 32 words by direction index: byte offset into a code table
    uint32_t dir_flips;   // 32 words: the flip bits ORed into `attr`
    uint32_t codes_10;    // the code table of types 10 and 14
    uint32_t codes_19;    // the code table of types 19 and 20
    uint32_t grow;        // types 19 and 20: four records of code, size and offsets
};
inline constexpr BulletSteerTables BULLET_STEER_TABLES_B = {
    BULLET_DIR_FRAME_INDEX_B, BULLET_DIR_FLIPS_B, BULLET_T14_CODES_B, BULLET_T19_CODES_B, BULLET_GROW_B};
inline constexpr BulletSteerTables BULLET_STEER_TABLES_A = {
    BULLET_DIR_FRAME_INDEX_A, BULLET_DIR_FLIPS_A, BULLET_T14_CODES_A, BULLET_T19_CODES_A, BULLET_GROW_A};

// Type 10: on frames with w_frame_count & 3 = 0 one homing step (the call returning to
// `home_ret`), then the direction frame with the phase 0, 9, 18.
void vxm_bullet_steer_t10(RC_TAIL_SCOPE, const BulletSteerTables& t, uint32_t home_ret);
// Type 14: brakes by 1 a frame until the speed after the step is 2, then speeds up by
// 1 a frame and, on even frames while the nearer player is farther than 0x1000, homes.
void vxm_bullet_steer_t14(RC_TAIL_SCOPE, const BulletSteerTables& t, uint32_t dist_ret, uint32_t home_ret);
// Type 15: turns +1 on 4th frames until `dir` = `target_dir`; codes 0x8A89 .. 0x8A8E.
void vxm_bullet_steer_t15(RC_TAIL_SCOPE);
// Types 19 and 20: spin up to `spin_limit` rising a pixel a frame, speed +1 on 4th
// frames, four phases for 64 frames, then the grow records on even frames.
void vxm_bullet_steer_t19(RC_TAIL_SCOPE, const BulletSteerTables& t, uint32_t spin_limit);
// Type 23: homes on 4th frames, speed +2 on 8th frames; codes 0x803A .. 0x803D.
void vxm_bullet_steer_t23(RC_TAIL_SCOPE, uint32_t home_ret);
