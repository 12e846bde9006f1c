// Bullet cancel: every enemy bullet at once gets the cancel bit (bit 6 of its status high
// byte); the bullet processor that owns the record then turns it into its cancelled form.
// Both routines walk all 245 records, whichever bullet set is in use. The paying form
// marks every used record, live or not, and pays it again when it was marked before:
// 50 BCD points per record to each live player, player 1's addition first. The pending
// longs wrap at 99999999; the cap comes when the points reach the score.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRecords = 245, kRecordSize = 64;
constexpr uint32_t kCancelBit = 0x40;   // in the status high byte
constexpr uint32_t kRecordPoints = 0x50;

// TST.W (xxx).L ; BPL.S ; BTST #0,(xxx).L ; BNE.S: true when the player is live, with
// the cost of the tests and their branches; the branches go to `skip` otherwise.
inline bool player_live(uint32_t record) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(record));
    if (RC_BCC_FOLDED(!vxm_cond(CC_MI))) {
        return false;
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(record), 0);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return false;
    }
    return true;
}

// 50 points into one pending long, least significant byte first:
//   MOVE.L #$50,(w_points_add).L ; LEA (w_points_add+4).L,A1 ; LEA (pending+4).L,A0 ;
//   MOVE.W D2,CCR (D2 = 0: X clear) ; ABCD -(A1),-(A0) x 4
inline void pay_record(uint32_t pending) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_points_add, kRecordPoints);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_points_add + 4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, pending + 4);
    vxm_sr_write(vxm_t_move_to_sr(EA_DN), (vxm_sr_word() & 0xFF00) | (CPU.d[2] & 0x1F));
    for (int i = 0; i < 4; ++i) { RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1)); }  // ABCD -(A1),-(A0)
}

}  // namespace

// Marks every live bullet (status bit 15). Leaves A0 = 0x10A9F6, D0.w = 0xFFFF.
//   LEA (w_bullets).L,A0 ; MOVE.W #244,D0 ; loop: TST.B (A0) ; BPL.S next ;
//   ORI.B #$40,(A0) ; next: LEA 64(A0),A0 ; DBRA D0,loop ; RTS
RC_ROUTINE(0x0595B8, rc_bullets_cancel_all) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullets);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kRecords - 1);
    RC_LABEL(0x0595C2);
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0595C4, 0x0595CA);
    RC_CYC(vxm_t_addi(EA_IND, 1));
    ori_b_m(CPU.a[0], kCancelBit);
    RC_LABEL(0x0595CA);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kRecordSize;
    RC_DBRA(0, 0x0595CE, 0x0595C2);
    RC_RTS();
}

// Marks every used record (status word non-zero) and pays 50 points per record to each
// live player. Leaves D1 = the award bits (0x10 player 1, 0x08 player 2), D2 = 0,
// D7.w = 0xFFFF, A2 = 0x10A9F6; after a payment A1 = w_points_add and A0 = the pending
// long paid last.
//   MOVEQ #0,D1 ; (player 1 live) MOVEQ #$10,D1 ; (player 2 live) ADDQ.W #8,D1 ;
//   LEA (w_bullets).L,A2 ; MOVEQ #0,D2 ; MOVE.W #244,D7 ;
//   loop: TST.W (A2) ; BEQ.S next ; BTST #4,D1 ; BEQ.S ; pay player 1 ; BTST #3,D1 ;
//   BEQ.S ; pay player 2 ; ORI.B #$40,(A2) ; next: LEA 64(A2),A2 ; DBRA D7,loop ; RTS
RC_ROUTINE(0x0595D4, rc_bullets_cancel_award) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    if (player_live(w_player1)) {
        RC_CYC(VXM_T_MOVEQ); moveq(1, 0x10);
    }
    if (player_live(w_player2)) {
        RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(1, 8);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_bullets);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kRecords - 1);
    RC_LABEL(0x05960A);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[2]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05960C, 0x05965E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059612, 0x059634);
    pay_record(w_pending1);
    RC_LABEL(0x059634);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059638, 0x05965A);
    pay_record(w_pending2);
    RC_LABEL(0x05965A);
    RC_CYC(vxm_t_addi(EA_IND, 1));
    ori_b_m(CPU.a[2], kCancelBit);
    RC_LABEL(0x05965E);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[2] += kRecordSize;
    RC_DBRA(7, 0x059662, 0x05960A);
    RC_RTS();
}
