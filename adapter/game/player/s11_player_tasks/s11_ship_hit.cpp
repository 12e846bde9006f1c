// The player task's hit check. The collision pass marks a hit in the status byte after
// the slots have run, so the check reads the mark of the previous frame. While the safe
// time runs (after a fresh start, a bomb, or held at 0xFF) a hit is dropped and the time
// counts down; outside it a hit starts the down sequence.
//
// The hold step runs the same safe time alone while the hold word is set, and ends the
// frame. With no safe time it leaves the hit bit alone, so a hit during a hold counts in
// the first normal frame after it.
#include "s11_ship_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t HIT_BIT = 4;                // of status byte +0
constexpr uint32_t SAFE_HELD = 0xFF;

// BCLR #4,(A6): Z from the old bit.
inline void clear_hit_bit() {
    RC_CYC(vxm_t_bset_mem(EA_IND, true));
    const uint32_t v = RB(CPU.a[6]);
    btst_l(v, HIT_BIT);
    WB(CPU.a[6], v & ~(1u << HIT_BIT));
}

}  // namespace

void vxm_player_hit_check(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::safe_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0065FE, 0x006614);
    clear_hit_bit();
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + PlayerRecord::safe_timer), SAFE_HELD);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00660A, 0x006610);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,62(A6)
    sub_b_m(CPU.a[6] + PlayerRecord::safe_timer, 1);
    RC_LABEL(0x006610);
    RC_BRA_FOLDED();                                              // BRA.W to the movement step
    RC_TAIL_CALL(vxm_player_move);

    RC_LABEL(0x006614);
    clear_hit_bit();
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {
        // BEQ.W to the movement step
        RC_TAIL_CALL(vxm_player_move);
    }
    RC_TAIL_CALL(vxm_player_death_start);
}

void vxm_player_hold(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::safe_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006FC4, 0x006FD6);
    clear_hit_bit();
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + PlayerRecord::safe_timer), SAFE_HELD);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006FD0, 0x006FD6);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,62(A6)
    sub_b_m(CPU.a[6] + PlayerRecord::safe_timer, 1);
    RC_LABEL(0x006FD6);
    RC_RTS();
}
