// The players' auxiliary records: the picture that stands where the player's travelling
// segments stop, never nearer than 16 pixels ahead of the first sub-record, stepping
// backwards through a list of four pictures and putting out one effect cell every other
// pass (player 1 on odd passes, player 2 on even ones, so they never spawn together).
// A hidden player's record still moves and steps but neither spawns nor is drawn.
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// PlayerAuxRecord.
constexpr uint32_t kAuxList = 18, kAuxStep = 28;
constexpr uint32_t kLastEntry = 24;
constexpr uint32_t kAhead = 0x0400;
constexpr uint32_t kFlowScripted = 11;

struct AuxPlayer {
    uint32_t aux, hide, stop_x, sub_x, player_y;
    bool odd_pass;   // the passes it spawns on
};
constexpr AuxPlayer kAux1 = {w_beam_tip1, w_pool_hide1, w_beam_end1, w_p1_subrecs + kX, w_player1 + kY, true};
constexpr AuxPlayer kAux2 = {w_beam_tip2, w_pool_hide2, w_beam_end2, w_p2_subrecs + kX, w_player2 + kY, false};

// BTST #0,(w_frame_count+1).L ; Bcc.S ; TST.W (hide).L ; BNE.S: true when the record
// spawns this pass.
inline bool spawn_due(const AuxPlayer& p) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); const bool odd = btst_b(RB(w_frame_count + 1), 0);
    if (RC_BCC_FOLDED(odd != p.odd_pass)) {
        return false;
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p.hide));
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {
        return false;
    }
    return true;
}

// The place and the picture of this pass, then the list steps back one entry.
inline void place(const AuxPlayer& p) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(p.stop_x));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(p.sub_x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kAhead);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                          // BCC.S not taken
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kAuxList));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAuxStep));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                          // MOVE.W 0(A0,D1.W),4(A6)
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); move_w_m(CPU.a[6] + kCode, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2)); move_w_m(CPU.a[6] + kY, RW(p.player_y));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                          // MOVE.W 2(A0,D1.W),10(A6)
    { const uint32_t v = RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[1])); move_w_m(CPU.a[6] + kSize, v); }
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                          // MOVE.L 4(A0,D1.W),12(A6)
    { const uint32_t v = RL(CPU.a[0] + 4 + rc_sx_w(CPU.d[1])); move_l_m(CPU.a[6] + kOffsets, v); }
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #8,28(A6)
    sub_w_m(CPU.a[6] + kAuxStep, 8);
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAuxStep, kLastEntry);
    }
}

// TST.W (hide).L ; BNE.S: true when the record is drawn.
inline bool shown(const AuxPlayer& p) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p.hide));
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {
        return false;
    }
    return true;
}

}  // namespace

// Both players' records, once a pass after the pool walk; the scripted scene of flow
// state 11 leaves them where they are. The spawns run with A6 = the record.
RC_ROUTINE(0x010614, rc_player_aux_run) {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kFlowScripted);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x01061C, 0x010620);
    RC_RTS();

    RC_LABEL(0x010620);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, kAux1.aux);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCCW_FWD(!vxm_cond(CC_MI), 0x010628, 0x0106A4);
    if (spawn_due(kAux1)) RC_JSR_L(0x010646, rc_pool_cf16_spawn_first);
    place(kAux1);
    if (shown(kAux1)) RC_JSR_L(0x0106A4, rc_sprite_add_obj);

    RC_LABEL(0x0106A4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, kAux2.aux);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCCW_FWD(!vxm_cond(CC_MI), 0x0106AC, 0x010728);
    if (spawn_due(kAux2)) RC_JSR_L(0x0106CA, rc_pool_cf16_spawn_second);
    place(kAux2);
    if (shown(kAux2)) RC_JSR_L(0x010728, rc_sprite_add_obj);
    RC_LABEL(0x010728);
    RC_RTS();
}
