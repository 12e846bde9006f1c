// The update routines of the straight-flying bullets that only animate their sprite
// code, the bodies that both sets' routines share. Each is entered by the processor's
// jump step (s15_bullet_walk.h), changes `code` (and `anim_phase`), then performs the
// walk's next-record step with a DBRA of its own: a code written here shows from the
// next frame, the processor having drawn this one's already.
#pragma once
#include <cstdint>

#include "s15_bullet_walk.h"
#include "vxm_rc.h"

// A run of codes: `code` + 1 on every frame, or only on frames with w_frame_count even;
// the code that equals `compare` after the step is set back to `reset` (only equality
// ends the run, so a code off it climbs through 0xFFFF until it meets `compare`).
struct BulletCodeCycle {
    uint32_t dbra;        // the DBRA's address, the routine's check point
    uint32_t compare, reset;
    bool even_frames;     // MOVE.W (w_frame_count).L,D0 ; ANDI.W #1,D0 ; BNE (no step)
};
void vxm_bullet_code_cycle(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletCodeCycle& p);

// The phase table (types 29, 36 and 30): on frames with w_frame_count even,
// `anim_phase` += 2 (12 becomes 0) and `code` := `base_code` + the table word at the
// phase. The sets differ in their forms: set B gates with BTST #0 of the count's low
// byte and reaches `anim_phase` through A0 := A6 + 16; set A gates with MOVEQ #1,D0 ;
// AND.W (w_frame_count).L,D0 and addresses the fields from A6.
enum class BulletPhaseTable : uint8_t {
    kPcIndex,   // ADD.W table(PC,D1.W),D0
    kLeaPc,     // LEA table(PC),A0 ; ADD.W 0(A0,D1.W),D0
    kLeaAbs,    // LEA (table).L,A0 ; ADD.W 0(A0,D1.W),D0
};
struct BulletPhaseStep {
    uint32_t dbra;
    uint32_t table;
    BulletPhaseTable form;
    bool set_a_forms;
};
void vxm_bullet_phase_step(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletPhaseStep& p);

// The frame gates, true on a frame with w_frame_count odd (no step): set B's
// BTST #0,(w_frame_count + 1).L ; BNE, set A's MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ;
// BNE (D0 := the count's bit 0).
bool vxm_bullet_odd_frame_b();
bool vxm_bullet_odd_frame_a();
