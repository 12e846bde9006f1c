// The attached-effect handlers of types 0-4. Each steps its cell's code through a short
// cycle and keeps the cell on its parent, drawn into staging list B, on odd frames only
// (so these effects show every other frame). Types 0 and 1 turn into the next type when
// their timer runs out, type 2 runs until the pass ends it; the watching types 3 and 4
// let their reference follow the parent while settling, then turn into a variant as soon
// as the parent's y leaves the scrolled reference, or into the next type on their timer.
//
// Handlers enter with A6 = the cell, A0 = its parent, D1.w = the parent's status; they
// end in the fill step (a type change, undrawn this frame) or the follow-and-draw step,
// both lying below them, so each branch there is a check point.
#include "s21_attached_fx.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCode = 4, kY = 8, kParent = 16, kOffset = 20, kRefY = 24, kTimer = 26, kSettle = 28;
constexpr uint32_t kRefBelow = 0x800;
constexpr uint32_t kFrameLow = w_frame_count + 1;   // bit 0 set on odd frames

// The cycle of one type: code += step on odd frames, back to `first` on meeting `wrap`.
struct Cycle {
    uint32_t step, first, wrap;
    uint32_t follow_branch;   // the BRA.W to the follow-and-draw step
};

// The refill as type D0 with the cell's own parent and offset:
//   MOVE.L 16(A6),D1 ; MOVE.L 20(A6),D2 ; MOVEA.L A6,A0 ; BRA.W fill
inline void refill_args() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(1, RL(CPU.a[6] + kParent));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(2, RL(CPU.a[6] + kOffset));
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);
}

// Odd frames only: the code step with its equality wrap, then follow and draw.
template <const Cycle& c>
void animate(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);           // BTST #0,(w_frame_count+1).L
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S return: even frame
        RC_RTS();
    }
    RC_CYC(c.step <= 8 ? vxm_t_addq(EA_D16, 2) : vxm_t_addi(EA_D16, 2));             // ADDQ/ADDI.W #step,4(A6)
    add_w_m(CPU.a[6] + kCode, c.step);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), c.wrap);                                 // CMPI.W #wrap,4(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S draw
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, c.first);           // MOVE.W #first,4(A6)
    }
    RC_BRA_BODY(c.follow_branch, VXM_ATTACHED_FX_FOLLOW_DRAW, rc_attached_fx_follow_draw);  // BRA.W follow and draw
}

// Types 0 and 1: the timer counts every frame; at 0 the cell becomes `next` with the new
// type's own timer (the fill's first entry).
template <uint32_t FillBranch, const Cycle& c>
void timed(RC_TAIL_SCOPE, uint32_t next) {
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                    // SUBQ.W #1,26(A6)
    sub_w_m(CPU.a[6] + kTimer, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S animate
        RC_TAIL_CALL(animate<c>);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, next);                                              // MOVEQ #next,D0
    refill_args();
    RC_BRA_BODY(FillBranch, VXM_ATTACHED_FX_FILL, rc_attached_fx_fill, true);         // BRA.W fill
}

// Types 3 and 4 (base b): the variants b + 3 (parent y smaller than the reference) and
// b + 6 (larger), and b + 1 on the timer. FillBranch: the BRA.W to the fill's second
// entry, after the refill's 10 bytes; RefillBranch: the BNE.S back to the refill.
template <uint32_t FillBranch, uint32_t RefillBranch, const Cycle& c>
void watching(RC_TAIL_SCOPE, uint32_t base) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(1, RW(CPU.a[0] + kY));                                              // MOVE.W 8(A0),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRefBelow);                                          // ADDI.W #$800,D1
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0);                                                                                // MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, base);                                          // MOVEQ #b,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kSettle));                      // TST.W 28(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                            // BEQ.S compare
        // Settling: the reference follows the parent.
        RC_CYC(vxm_t_addq(EA_D16, 2));                                                // SUBQ.W #1,28(A6)
        sub_w_m(CPU.a[6] + kSettle, 1);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kRefY, CPU.d[1]);            // MOVE.W D1,24(A6)
        RC_BRA_FOLDED();                                                            // BRA.S timer
    } else {
        RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kRefY));                // CMP.W 24(A6),D1
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                        // BEQ.S timer
            if (RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                                    // BCS.S smaller
                RC_CYC(VXM_T_MOVEQ); moveq(0, base + 3);                            // MOVEQ #b+3,D0
            } else {
                RC_CYC(VXM_T_MOVEQ); moveq(0, base + 6);                            // MOVEQ #b+6,D0
                RC_BRA_FOLDED();                                                    // BRA.S keep timer
            }
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kTimer);          // MOVE.W 26(A6),D3
            move_w(3, v);
        }
    }
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                    // SUBQ.W #1,26(A6)
    sub_w_m(CPU.a[6] + kTimer, 1);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                           // BNE.S own type?
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // ADDQ.W #1,D0
    } else {
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], base);                       // CMPI.W #b,D0
        if (!RC_BCC_IN_PLACE(vxm_cond(CC_NE), RefillBranch, FillBranch - 10)) {     // BNE.S refill
            RC_TAIL_CALL(animate<c>);
        }
    }
    refill_args();
    RC_BRA_BODY(FillBranch, VXM_ATTACHED_FX_FILL_KEEP_D3, rc_attached_fx_fill, false);  // BRA.W fill, D3 kept
}

constexpr Cycle kCycle0 = {4, 0x40C0, 0x40D0, 0x04FED2};
constexpr Cycle kCycle1 = {6, 0x40E0, 0x40F8, 0x04FF08};
constexpr Cycle kCycle2 = {12, 0x4110, 0x4170, 0x04FF2A};
constexpr Cycle kCycle3 = {4, 0x40D0, 0x40E0, 0x04FF96};
constexpr Cycle kCycle4 = {6, 0x40F8, 0x4110, 0x050004};

}  // namespace

RC_ROUTINE(0x04FEA0, rc_attached_fx_t0_timed) { RC_TAIL_CALL((timed<0x04FEB2, kCycle0>), 1); }
RC_ROUTINE(0x04FED6, rc_attached_fx_t1_timed) { RC_TAIL_CALL((timed<0x04FEE8, kCycle1>), 2); }
RC_ROUTINE(0x04FF0C, rc_attached_fx_t2_cycle) { RC_TAIL_CALL(animate<kCycle2>); }
RC_ROUTINE(0x04FF30, rc_attached_fx_t3_watching) { RC_TAIL_CALL((watching<0x04FF70, 0x04FF78, kCycle3>), 3); }
RC_ROUTINE(0x04FF9E, rc_attached_fx_t4_watching) { RC_TAIL_CALL((watching<0x04FFDE, 0x04FFE6, kCycle4>), 4); }
