// The enemy library's player tests: may a shooter fire (inside its window and no
// present player nearer than the stage's distance), a part steered by player 2's stick,
// and the mirroring of a part about y = 0x1E00 to the half of the playfield away from
// its target player.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kX = 6, kY = 8, kDir = 27;   // SpriteHead
constexpr uint32_t kTarget = 5;                 // TaskRecord: bit 0 = player 2
constexpr uint32_t kStanding = 0x40;            // a direction byte for no direction

// The distance from A0's position to a present player into Dn (dn), D1 the other
// value; an absent player leaves Dn as it is. The routine holds this code twice, for
// player 1 into D4 from 0x014DB0 and for player 2 into D0 from 0x014DDC; the labels are
// the first copy's.
//   TST.W (player).L ; BPL.S out ; MOVE.W (A0),Dn ; SUB.W (player+6).L,Dn ; BPL.S ;
//   NEG.W Dn ; MOVE.W 2(A0),D1 ; SUB.W (player+8).L,D1 ; BPL.S ; NEG.W D1 ;
//   CMP.W Dn,D1 ; BCS.S ; EXG D1,Dn ; LSR.W #1,D1 ; ADD.W D1,Dn ; out:
void player_distance(uint32_t player, int dn) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(player));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x014DB6, 0x014DDC);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(dn, RW(CPU.a[0]));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(dn, RW(player + kX));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x014DC0, 0x014DC4);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(dn);
    RC_LABEL(0x014DC4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[0] + 2));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(1, RW(player + kY));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x014DCE, 0x014DD2);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);
    RC_LABEL(0x014DD2);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[dn]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x014DD4, 0x014DD8);
    RC_CYC(VXM_T_EXG); exg(CPU.d[1], CPU.d[dn]);
    RC_LABEL(0x014DD8);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(dn, CPU.d[1]);
    RC_LABEL(0x014DDC);
    return;
}

}  // namespace

// Carry clear when A6 is inside the window (x 0x2000-0x53FF, y 0x0200-0x3C00) and no
// present player is nearer than the stage's distance; D0.w = the nearer distance
// (max(dx, dy) + min(dx, dy) / 2, 0x7FFF for an absent player), D4.w = the stage's
// distance, A0 = A6 + 6. D1 is written only while a present player is measured, and a
// failed window test touches none of D1-D4 (callers keep values there across it).
//   LEA 6(A6),A0 ; MOVE.L (A0),D0 ; SUBI.W #$0200,D0 ; ADDI.W #$C5FF,D0 ; BCS.S rts ;
//   SWAP D0 ; SUBI.W #$2000,D0 ; ADDI.W #$CC00,D0 ; BCS.S rts ;
//   MOVE.W #$7FFF,D0 ; MOVE.W D0,D4 ;
//   (player 1's distance into D4) ; (player 2's into D0) ;
//   CMP.W D0,D4 ; BCC.S ; MOVE.W D4,D0 ; MOVE.W (w_stage).L,D4 ; ADD.W D4,D4 ;
//   MOVE.W distances(PC,D4.W),D4 ; CMP.W D4,D0 ; rts: RTS
RC_ROUTINE(0x014D8E, rc_near_player_check) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kX);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC5FF);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x014D9C, 0x014E1C);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x2000);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xCC00);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x014DA8, 0x014E1C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x7FFF);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[0]);
    player_distance(w_player1, 4);
    player_distance(w_player2, 0);
    // The nearer one against the stage's distance.
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[4], CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x014E0A, 0x014E0E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[4]);
    RC_LABEL(0x014E0E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_stage));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2)); move_w(4, RW(STAGE_NEAR_DISTANCES + rc_sx_w(CPU.d[4])));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[4]);
    RC_LABEL(0x014E1C);
    RC_RTS();
}

// +27 := the stick direction of player 2's four direction bits; a table byte with bit 7
// set (no direction) gives 64 and no move, otherwise the part moves as rc_obj_move does.
//   MOVE.W (w_input1).L,D0 ; ANDI.W #$000F,D0 ; LEA (STICK_DIRS).W,A0 ;
//   MOVE.B 0(A0,D0.W),27(A6) ; BMI.S none ; JMP (rc_obj_move).L ;
//   none: MOVE.B #$40,27(A6) ; RTS
RC_ROUTINE(0x014D46, rc_steer_by_p2_input) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_input1));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x000F);
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STICK_DIRS);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x014D5A, 0x014D62);
    RC_JMP_TAIL(rc_obj_move);
    RC_LABEL(0x014D62);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, kStanding);
    RC_RTS();
}

// A0 := the target player (bit 0 of TaskRecord +5: player 2, present or not). A part on
// the player's half of the playfield is mirrored about y = 0x1E00 (y := 0x3C00 - y);
// carry set when the player is at y 0x1E00 or more, and then, after a mirroring,
// D0 = 0x0000FFFF. D6.w ends as the new y after a mirroring, else as y - 0x1E00.
// The mirroring itself is rc_mirror_x_d6, run into from the low side and called from
// the high side, whose code lies behind it.
//   LEA (w_player1).L,A0 ; BTST #0,5(A5) ; BEQ.S ; LEA (w_player2).L,A0 ;
//   MOVE.W 8(A6),D6 ; ADDI.W #$0800,D6 ; MOVE.W 8(A0),D0 ; SUBI.W #$1E00,D0 ;
//   BCC.S high ; SUBI.W #$2600,D6 ; BCC.S (rc_mirror_x_d6's RTS) ; (rc_mirror_x_d6) ;
//   high: SUBI.W #$2600,D6 ; BCS.S (rc_mirror_x_d6's RTS) ; BSR.S rc_mirror_x_d6 ;
//   MOVEQ #0,D0 ; SUBQ.W #1,D0 ; RTS
RC_ROUTINE(0x0161A2, rc_mirror_to_player_side) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kTarget), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0161AE, 0x0161B6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);
    RC_LABEL(0x0161B6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x0800);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x1E00);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0161C6, 0x0161DA);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 0x2600);
    RC_BCC_RTS(vxm_cond(CC_CC), 0x0161CC, 0x0161D8);
    RC_TAIL(0, rc_mirror_x_d6);
    RC_LABEL(0x0161DA);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 0x2600);
    RC_BCC_RTS(vxm_cond(CC_CS), 0x0161DE, 0x0161D8);
    RC_BSR(0x0161E2, rc_mirror_x_d6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_RTS();
}

// y := 0x1E00 - D6.w, kept in D6.w; carry clear.
//   NEG.W D6 ; ADDI.W #$1E00,D6 ; MOVE.W D6,8(A6) ; RTS
RC_ROUTINE(0x0161CE, rc_mirror_x_d6) {
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(6);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x1E00);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kY, CPU.d[6]);
    RC_RTS();
}
