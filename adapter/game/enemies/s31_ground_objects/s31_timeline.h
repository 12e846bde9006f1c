// What the group-8 types driven by a looping timeline share: the behaviour word of
// their TaskRecord (+52, its low byte +53) and the timeline's read offset (+48) and
// frame counter (+50), and the instruction steps of the timeline walk and of the
// behaviour bits.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

constexpr uint32_t VXM_BEHAVIOUR = 52, VXM_BEHAVIOUR_LOW = 53;      // TaskRecord word and its low byte
constexpr uint32_t VXM_TIMELINE_AT = 48, VXM_TIMELINE_FRAME = 50;   // TaskRecord words

// BTST #bit,53(A5): the behaviour byte read afresh.
inline bool vxm_behaviour(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + VXM_BEHAVIOUR_LOW), bit);
}

// BCLR #from,53(A5) ; BSET #to,53(A5)
inline void vxm_behaviour_move(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + VXM_BEHAVIOUR_LOW, from);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + VXM_BEHAVIOUR_LOW, to);
}

// MOVEQ #mask,D0 ; AND.W (w_frame_count).L,D0: Z set on the frames the mask leaves.
inline void vxm_frame_mask(uint32_t mask) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)mask);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
}

// The walk, one entry a turn (the caller branches between the steps):
//   tl: LEA (table).L,A0 ; ADDA.W 48(A5),A0 ; MOVE.W (A0)+,D0 ; CMP.W 50(A5),D0 ;
//   BNE.S count ; MOVE.W (A0),D0 ; BMI.S restart ; OR.W D0,52(A5) ; ADDQ.W #4,48(A5) ;
//   BRA.S tl ; restart: CLR.W 48(A5) ; MOVE.W #$FFFF,50(A5) ; count: ADDQ.W #1,50(A5)
// The entry at the read offset, compared with the frame counter (Z set: due now).
inline void vxm_timeline_entry(uint32_t table) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, table);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + VXM_TIMELINE_AT));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(0, 2)));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[5] + VXM_TIMELINE_FRAME));
}
// Its flag word (N set: the restart).
inline void vxm_timeline_flags() { RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[0])); }
// Its bits into the behaviour word, the read offset to the next entry.
inline void vxm_timeline_take() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); or_w_m(CPU.a[5] + VXM_BEHAVIOUR, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + VXM_TIMELINE_AT, 4);
}
// The restart: the first entry again, the counter to 0 with the count that follows.
inline void vxm_timeline_restart() {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + VXM_TIMELINE_AT);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + VXM_TIMELINE_FRAME, 0xFFFF);
}
inline void vxm_timeline_count() { RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + VXM_TIMELINE_FRAME, 1); }
