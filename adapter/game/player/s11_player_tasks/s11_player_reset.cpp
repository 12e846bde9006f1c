// The player resets: each ends what one player has running around its ship. It stops the
// one sound the ship's type and mode select, unmarks the first sub-record (bit 7 of its
// byte +1), switches off the player's beam record and beam-tip record and the 25 records
// of the player's pool. The ship's own record, the sub-records' status, the shot list and
// the sparks stay as they are.
//
// Callers among the player-side objects and the pools use A0, A3, A6 and D7 right after
// the call, so D0, D6, D7, A0-A2 and A6 are saved and restored (A3 is not touched); D1.w
// is left at variant x 4 when the variant's sound was the one stopped. The routines come
// back with Z set and C clear, from the last status word cleared.
//
// The player 2 routine loads its own addresses and sound, then jumps back into the player
// 1 routine's code at the sound stop.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SAVED = 0x47C1;                 // D0/D6-D7/A0-A2/A6
constexpr uint32_t MODE_SOUND_P1 = 0x23 * 4, MODE_SOUND_P2 = 0x28 * 4;
constexpr uint32_t TYPE_SOUNDS_P1 = 6 * 4, TYPE_SOUNDS_P2 = 9 * 4;
constexpr uint32_t TIP_FROM_BEAM = w_beam_tip1 - w_beam1;   // both players: 64
constexpr uint32_t TIP_WORD22 = TIP_FROM_BEAM + 22;
constexpr uint32_t POOL_RECORDS = 25, POOL_STRIDE = 32;
constexpr uint32_t SUB_MARK_BIT = 7;
constexpr uint32_t GATE_UP_DOWN_BIT = 1;           // of shake_index on the ship-type screen

static_assert(w_beam_tip2 - w_beam2 == TIP_FROM_BEAM);

// The common code from the sound stop on: A0 = the first sub-record, A1 = the beam
// record, A2 = the pool, D0 = the sound number x 4.
void reset_tail(RC_TAIL_SCOPE) {
    RC_JSR_L(0x007646, rc_sound_stop);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BCLR #7,1(A0)
    {
        const uint32_t v = RB(CPU.a[0] + 1);
        btst_l(v, SUB_MARK_BIT);
        WB(CPU.a[0] + 1, v & ~(1u << SUB_MARK_BIT));
    }
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);  // CLR.W (A1)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] + TIP_FROM_BEAM);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] + TIP_WORD22);
    RC_CYC(VXM_T_MOVEQ); moveq(7, POOL_RECORDS - 1);
    RC_LABEL(0x007658);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[2]);  // CLR.W (A2)
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + POOL_STRIDE);
    RC_DBRA(7, 0x00765E, 0x007658);
    RC_MOVEM_POP_L(SAVED);
    RC_RTS();
}

// BTST #1,61(A6) ; BNE.S by_type ; TST.W 30(A6) ; BEQ.S by_type ; MOVE.W #sound,D0:
// false when the mode's sound was chosen (the routine then branches to the stop).
inline bool by_type(uint32_t mode_sound) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[6] + PlayerRecord::shake_index), GATE_UP_DOWN_BIT);
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) { return true; }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) { return true; }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, mode_sound);
    return false;
}

// MOVE.W 28(A6),D1 ; LSL.W #2,D1 ; MOVEQ #first,D0 ; ADD.W D1,D0
inline void type_sound(uint32_t type_sounds) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(1, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, type_sounds);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);
}

}  // namespace

RC_ROUTINE(0x007606, rc_player_pool_reset_p1) {
    RC_MOVEM_PUSH_L(SAVED);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_subrecs);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_beam1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_player_pool1);
    if (by_type(MODE_SOUND_P1)) type_sound(TYPE_SOUNDS_P1);
    else RC_BRA_FOLDED();                                         // BRA.S to the stop
    RC_TAIL_CALL(reset_tail);
}

RC_ROUTINE(0x00764A, rc_player_pool_reset_p2) {
    RC_MOVEM_PUSH_L(SAVED);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_subrecs);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_beam2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_player_pool2);
    // Either way one branch back into the player 1 routine at its sound stop: BRA.S from
    // the mode's sound, BRA.W after the type's.
    if (by_type(MODE_SOUND_P2)) {
        type_sound(TYPE_SOUNDS_P2);
        RC_BRA_BODY(0x007684, 0x007640, reset_tail);
    }
    RC_BRA_BODY(0x007678, 0x007640, reset_tail);
}
