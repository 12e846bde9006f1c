// Steps that the one-part ground guns share, word for word: the level's cut of their
// countdowns, the frame offset of their direction and their explosion's fields.
#pragma once

#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace vxm_ground_gun {

// PartRecord
constexpr uint32_t kDir = 27, kFireCount = 28, kFireReload = 29, kTurnInterval = 31;
constexpr uint32_t kDelay = 16, kScrollOff = 18;

// The level makes the part fire and turn sooner: its low byte comes off the countdown
// and its reload, an eighth of it off the turn interval (byte subtractions that wrap).
//   MOVE.W (w_level).L,D0 ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ; LSR.B #3,D0 ;
//   SUB.B D0,31(A6)
inline void level_take() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireCount, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]);
    RC_CYC(vxm_t_shift(1, 3)); lsr_b(0, 3);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTurnInterval, CPU.d[0]);
}

// The frame offset of the direction as it stands, before this frame's turn.
//   MOVE.B 27(A6),D1 ; MOVE.B D1,D7 ; ADDQ.W #2,D7 ; ANDI.W #$3C,D7
inline void frame_offset() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);
}

// The explosion keeps its delay 0 and follows scroll word 4.
//   CLR.W 16(A6) ; MOVE.W #4,18(A6)
inline void blast_fields() {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollOff, 4);
}

// A gun's colours: the part's attribute, the flash mask (TaskRecord +22) and the normal
// attribute (+23).
//   MOVE.B #attr,2(A6) ; MOVE.B #mask,22(A5) ; MOVE.B #attr,23(A5)
inline void colours(uint8_t attr, uint8_t mask) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 2, attr);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 22, mask);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 23, attr);
}

}  // namespace vxm_ground_gun
