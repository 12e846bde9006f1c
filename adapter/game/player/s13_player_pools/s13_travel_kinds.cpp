// The travelling segments of the per-player pools that put out effect cells: kind 5 (the
// beam's end effect) and kind 9 (the style-1 end effect, which shows a starting picture
// while its countdown runs), with the entries inside the kind-5 code.
//
// A segment runs forward with the player's speed plus 16 pixels a pass on the player's
// line and spawns two effect cells a pass (kind 5 only on the passes its mask lets
// through). The first segment of a player to reach x 0x5800 marks the beam named by its
// marker byte; a blocked beam holds its segments, which stop spawning and testing the
// edge, and frees them as soon as the player's beam tip is active. The handler's player
// chooses the speed, y, beam and tip; the marker byte chooses the far-edge beam and the
// draw block.
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// PlayerPoolRecord fields of the travelling kinds.
constexpr uint32_t kNextCode = 24;   // word: takes +26 when the countdown runs out
constexpr uint32_t kToggle = 26;     // word: kind 5 XORs it into the code; the value for +24
constexpr uint32_t kCountdown = 28;  // byte
constexpr uint32_t kMarker = 29;     // byte: non-zero = player 1
constexpr uint32_t kMask = 31;       // byte: kind 5 spawn mask, kind 9 code toggle

// BeamRecord fields.
constexpr uint32_t kBeamLeft = 12;   // word: 1 once a segment has reached the far edge

constexpr uint32_t kAdvance = 0x0400;
constexpr uint32_t kFarEdgeAdd = 0xA800;   // carries when x is 0x5800 or more

// Kind 9's starting picture, drawn from the registers.
constexpr uint32_t kStartCode = 0xC6F1, kStartSize = 0x0805;
constexpr uint32_t kStartBackX = 0x1000, kStartBackY = 0x0A00;

struct TravelPlayer {
    bool player1;   // player 1's prologue branches to the shared code, player 2's falls in
    uint32_t dx, y, beam, tip;
};
constexpr TravelPlayer kP1 = {true, w_player1_dx, w_player1 + kY, w_beam1, w_beam_tip1};
constexpr TravelPlayer kP2 = {false, w_player2_dx, w_player2 + kY, w_beam2, w_beam_tip2};

// MOVE.W (dx).L,D2 ; MOVE.W (y).L,D1 ; LEA (beam).L,A0 ; LEA (tip).L,A1 ; player 1: BRA.S
inline void prologue(const TravelPlayer& p) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(p.dx));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(p.y));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p.beam);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, p.tip);
    if (p.player1) RC_BRA_FOLDED();
}

// The move: ADDI.W #$400,D2 ; ADD.W D2,6(A6) ; MOVE.W D1,8(A6)
inline void advance() {
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAdvance);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kY, CPU.d[1]);
}

// EOR.W D1,4(A6)
inline void eor_code() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); eor_w_m(CPU.a[6] + kCode, CPU.d[1]);
}

// BTST #8,D0: true when the segment is held.
inline bool held() {
    RC_CYC(vxm_t_btst_dn(true));
    btst_l(CPU.d[0], 8);
    return !CPU.flag_z;
}

// TST.B D0: true when the segment spawns nothing (status bit 7).
inline bool spawns_nothing() {
    RC_CYC(vxm_t_tst(EA_DN, 1));
    tst_b(CPU.d[0]);
    return CPU.flag_n;
}

// SUBQ.B #1,28(A6)
inline void countdown_step() {
    RC_CYC(vxm_t_addq(EA_D16, 1));
    sub_b_m(CPU.a[6] + kCountdown, 1);
}

// MOVE.W 6(A6),D0
inline void load_x() { RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX)); }

// ADDI.W #$A800,D0
inline void far_edge_add() {
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kFarEdgeAdd);
}

// The far edge: the first segment to reach it marks the beam its marker names.
//   LEA (w_beam1).L,A2 ; TST.B 29(A6) ; BNE.S + ; LEA (w_beam2).L,A2 ; + TST.W 12(A2) ;
//   BNE.S (free) ; BSET #0,1(A2) ; MOVE.W #1,12(A2)
inline void far_edge_mark() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_beam1);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMarker));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_beam2);
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[2] + kBeamLeft));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return;
    }
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[2] + 1, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + kBeamLeft, 1);
}

enum Kind5Entry { K5_HANDLER, K5_AFTER_SPAWN, K5_EDGE_ADD, K5_EDGE_BRANCH };

// The kind-5 code from the shared steps on (0x00FFCE); the entries inside it start at the
// instruction after the spawn call (0x010000), the edge add (0x010004) and the branch on
// its carry (0x010008).
void kind5_body(RC_TAIL_SCOPE, Kind5Entry entry) {
    if (entry == K5_AFTER_SPAWN) goto after_spawn;
    if (entry == K5_EDGE_ADD) goto edge_add;
    if (entry == K5_EDGE_BRANCH) goto edge_branch;

    advance();
    // MOVE.W 26(A6),D1 ; EOR.W D1,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kToggle));
    eor_code();
    // BTST #8,D0 ; BNE.S (hold test)
    RC_BCC_FWD(held(), 0x00FFE6, 0x010010);
    // TST.B D0 ; BMI.S (edge) ; MOVE.B 31(A6),D0 ; AND.B (w_frame_count+1).L,D0 ; BNE.S (edge)
    RC_BCC_FWD(spawns_nothing(), 0x00FFEA, 0x010000);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kMask));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1)); and_b(0, RB(w_frame_count + 1));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00FFF8, 0x010000);
    // MOVEQ #1,D1 ; JSR rc_pool_cf16_spawn_by_a6: two cells
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_JSR_L(0x010000, rc_pool_cf16_spawn_by_a6);

    // The call returns here and both branches land here: the 68000 runs the three
    // instructions from 0x010000 on whichever way it came.
    RC_LABEL(0x010000);
    RC_ENTERS(0x010000);
after_spawn:
    load_x();
    RC_ENTERS(0x010004);
edge_add:
    far_edge_add();
    RC_ENTERS(0x010008);
edge_branch:
    // BCS.S (far edge) ; BTST #4,(A0) ; BEQ.S (countdown)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x010008, 0x010048);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[0]), 4), 0x01000E, 0x010018);
    RC_LABEL(0x010010);
    // The hold: TST.W (A1) ; BMI.S (free) ; BSET #0,(A6)
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x010012, 0x01006C);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 0);
    RC_LABEL(0x010018);
    // TST.B 28(A6) ; BEQ.S (draw block) ; SUBQ.B #1,28(A6) ; BNE.S (draw block) ;
    // MOVE.W 26(A6),24(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kCountdown));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01001C, 0x01002A);
    countdown_step();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010022, 0x01002A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kNextCode, RW(CPU.a[6] + kToggle));
    RC_LABEL(0x01002A);
    // The draw block: TST.B 29(A6) ; BEQ.S (player 2) ; TST.W (w_pool_hide1).L ;
    // BEQ.S (draw) ; RTS ; TST.W (w_pool_hide2).L ; BNE.S (the RTS) ; JMP (rc_sprite_add_obj).L
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMarker));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01002E, 0x01003A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010036, 0x010042);
    RC_LABEL(0x010038);
    RC_RTS();
    RC_LABEL(0x01003A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide2));
    RC_BCC_BACK(vxm_cond(CC_NE), 0x010040, 0x010038);
    RC_LABEL(0x010042);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);

    RC_LABEL(0x010048);
    far_edge_mark();
    RC_LABEL(0x01006C);
    // CLR.W (A6) ; RTS
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
    RC_RTS();
}

// Kind 9 from its shared steps on (0x0102CE): kind 5 with the code toggled by byte +31,
// a spawn on every pass the segment may spawn, and the starting picture while the
// countdown runs.
void kind9_body(RC_TAIL_SCOPE) {
    advance();
    // MOVEQ #0,D1 ; MOVE.B 31(A6),D1 ; EOR.W D1,4(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kMask));
    eor_code();
    RC_BCC_FWD(held(), 0x0102E8, 0x010306);
    RC_BCC_FWD(spawns_nothing(), 0x0102EC, 0x0102F6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_JSR_L(0x0102F6, rc_pool_cf16_spawn_by_a6);
    RC_LABEL(0x0102F6);
    load_x();
    far_edge_add();
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0102FE, 0x010364);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[0]), 4), 0x010304, 0x01030E);
    RC_LABEL(0x010306);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x010308, 0x010370);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 0);
    RC_LABEL(0x01030E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kCountdown));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010312, 0x010320);
    countdown_step();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010318, 0x010320);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kNextCode, RW(CPU.a[6] + kToggle));
    RC_LABEL(0x010320);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMarker));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010324, 0x010330);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01032C, 0x010338);
    RC_LABEL(0x01032E);
    RC_RTS();
    RC_LABEL(0x010330);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide2));
    RC_BCC_BACK(vxm_cond(CC_NE), 0x010336, 0x01032E);
    RC_LABEL(0x010338);
    // While the countdown runs, the starting picture behind the segment:
    //   TST.B 28(A6) ; BEQ.S (own sprite) ; MOVE.W 2(A6),D1 ; MOVE.W #$C6F1,D2 ;
    //   MOVEM.W 6(A6),D3-D4 ; SUBI.W #$1000,D3 ; SUBI.W #$0A00,D4 ; MOVE.W #$0805,D5 ;
    //   JMP (rc_sprite_add_regs).L
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kCountdown));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01033C, 0x01035E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kStartCode);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));
    CPU.d[3] = rc_sx_w(RW(CPU.a[6] + kX));
    CPU.d[4] = rc_sx_w(RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kStartBackX);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kStartBackY);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kStartSize);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);
    RC_LABEL(0x01035E);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);

    RC_LABEL(0x010364);
    far_edge_mark();
    RC_LABEL(0x010370);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x00FF9A, rc_plpool_k5_p1) {
    prologue(kP1);
    RC_TAIL_CALL(kind5_body, K5_HANDLER);
}
RC_ROUTINE(0x00FFB4, rc_plpool_k5_p2) {
    prologue(kP2);
    RC_TAIL_CALL(kind5_body, K5_HANDLER);
}

// The rest of the kind-5 body after its spawn call, with A0 = the beam and A1 = the tip
// as the handler left them.
RC_ROUTINE(0x010000, rc_plpool_k5_after_spawn) { RC_TAIL_CALL(kind5_body, K5_AFTER_SPAWN); }

// The second word of the x load decodes as ORI.B #$40,D6 (its operand the opcode word of
// the edge add); the word after it, 0xA800, is no instruction the program has.
RC_ROUTINE(0x010002, rc_plpool_k5_x_load_mid) {
    RC_CYC(vxm_t_addi(EA_DN, 1)); ori_b(6, 0x40);
    RC_UNTRACED(0x010006);
}

// The edge add on the D0 it is given, and the branch on the carry it is given.
RC_ROUTINE(0x010004, rc_plpool_k5_edge_add) { RC_TAIL_CALL(kind5_body, K5_EDGE_ADD); }
RC_ROUTINE(0x010008, rc_plpool_k5_edge_branch) { RC_TAIL_CALL(kind5_body, K5_EDGE_BRANCH); }

RC_ROUTINE(0x01029A, rc_plpool_k9_p1) {
    prologue(kP1);
    RC_TAIL_CALL(kind9_body);
}
RC_ROUTINE(0x0102B4, rc_plpool_k9_p2) {
    prologue(kP2);
    RC_TAIL_CALL(kind9_body);
}

// Kind-table entries (4-byte branches) of the travelling kinds.
RC_ROUTINE(0x00FAA0, rc_plpool_k5_p1_entry) { RC_BRA_TAIL(rc_plpool_k5_p1); }
RC_ROUTINE(0x00FAB0, rc_plpool_k9_p1_entry) { RC_BRA_TAIL(rc_plpool_k9_p1); }
RC_ROUTINE(0x00FAC8, rc_plpool_k5_p2_entry) { RC_BRA_TAIL(rc_plpool_k5_p2); }
RC_ROUTINE(0x00FAD8, rc_plpool_k9_p2_entry) { RC_BRA_TAIL(rc_plpool_k9_p2); }
