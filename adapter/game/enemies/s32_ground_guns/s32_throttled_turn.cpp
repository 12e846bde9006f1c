// The ground guns' slow turn: a call counter in the task that, each time it reaches the
// part's turn interval, starts again and turns the part one 64th toward the target
// player. The carry tells the caller whether that turn was made.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCounter = 24;    // TaskRecord: calls since the last turn
constexpr uint32_t kInterval = 31;   // PartRecord: calls from one turn to the next

}  // namespace

// Carry clear: a turn fell due and a player was there. A counter of 0x80-0xFF against
// an interval of 0x00-0x7F compares below (signed) with no borrow, so that call returns
// clear unturned: the callers see a turn that never came, as the game does.
//   ADDQ.B #1,24(A5) ; MOVE.B 24(A5),D0 ; MOVE.B 31(A6),D1 ; CMP.B D1,D0 ; BLT.S done ;
//   CLR.B 24(A5) ; JSR (rc_home_to_player_64).L ; done: RTS
RC_ROUTINE(0x0271E4, rc_throttled_turn) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kCounter, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kCounter));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kInterval));
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[0], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_LT), 0x0271F2, 0x0271FE);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kCounter);
    RC_JSR_L(0x0271FE, rc_home_to_player_64);
    RC_LABEL(0x0271FE);
    RC_RTS();
}
