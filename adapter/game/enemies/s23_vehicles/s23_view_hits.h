// The view rule and the hit test that the twin-gun craft and the hidden bonus targets
// share, from the verdict of their window test: the instructions between that test and
// what each type does with a hit. No calls: the caller makes the JMP to the end routine
// when the pass ends here, and its own award of a hit.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"

// Outside the window, a part that has been in view (TaskRecord +22 non-zero) ends the
// pass (`ended`); inside, the view word is set. A part with hit bits (0x1C of its status
// byte) loses them (`hit`), else `calm`.
//   BCC/BCS inside ; TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ;
//   ANDI.B #$E3,(A6)
enum class ViewHit { ended, calm, hit };
inline ViewHit vxm_view_and_hit_bits(bool inside) {
    constexpr uint32_t kInView = 22, kHitBits = 0x1C;
    if (inside) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, 1);
    } else {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) return ViewHit::ended;
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return ViewHit::calm;
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);
    return ViewHit::hit;
}
