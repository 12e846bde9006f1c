// The beam's cells on the player: the ship cell (kind 3, or 7 for the kind-6 beam),
// which sits on the ship, animates on odd passes and carries the hit box the collision
// pass reads, and the glow cell (kind 4, or 8), which follows the first sub-record and
// animates every pass from a frame table chosen by the player's level and ship variant.
// Both are placed every pass, drawn or not; the cell's player marker chooses the draw
// block. The player-1 entries load their words and branch into player 2's code.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The kind-7/8 code is the kind-3/4 code 0x300 bytes further on.
constexpr uint32_t kK6Shift = 0x300;

struct ShipForm {
    uint32_t step, end, first;   // the six-frame cycle of the ship cell's code
    uint32_t shift;              // where this form's code lies after the kind-3/4 code
};
constexpr ShipForm kShip = {9, 0x1B51, 0x1B1B, 0};
constexpr ShipForm kShipK6 = {16, 0x1BB1, 0x1B51, kK6Shift};

struct GlowForm {
    uint32_t frames;             // frame table by level, 20 bytes an entry
    uint32_t shift;
};
constexpr GlowForm kGlow = {PLPOOL_K4_FRAMES, 0};
constexpr GlowForm kGlowK6 = {PLPOOL_K8_FRAMES, kK6Shift};

// The draw block chosen by the marker byte, then the sprite. Player 2's exit is a
// backward branch to the return that player 1's test falls into.
//   TST.B marker(A6) ; BEQ.S (player 2) ; TST.W (w_pool_hide1).L ; BEQ.S (draw) ; RTS ;
//   TST.W (w_pool_hide2).L ; BNE.S (the RTS) ; JMP (rc_sprite_add_obj).L
// P2Exit is the first copy's BNE.S, 8 bytes below its RTS; `shift` that of the running copy.
template <uint32_t P2Exit>
void draw_unless_hidden(RC_TAIL_SCOPE, uint32_t marker, uint32_t shift) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + marker));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide2));
        if (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_NE), P2Exit, P2Exit - 8, shift)) {
            RC_RTS();
        }
        RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide1));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);
    }
    RC_RTS();
}

// A0 = the player's position long.
void ship_cell(RC_TAIL_SCOPE, const ShipForm& form) {
    uint32_t v;
    // MOVE.L (A0),6(A6) ; BTST #0,(w_frame_count+1).L ; BEQ.S (the RTS)
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[0]); move_l_m(CPU.a[6] + 6, v);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_RTS();
    }
    // ADDI.W #step,4(A6) ; CMPI.W #end,4(A6) ; BNE.S + ; MOVE.W #first,4(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 4, form.step);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), form.end);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, form.first);
    }
    RC_TAIL_CALL(draw_unless_hidden<0x00FEB4>, 26, form.shift);
}

// A0 = the first sub-record's position long, A1 = the player's level word.
void glow_cell(RC_TAIL_SCOPE, const GlowForm& form) {
    uint32_t v;
    // MOVE.L (A0),6(A6) ; MOVE.W (A1),D1 ; CMP.W 30(A6),D1 ; BEQ.S (advance)
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[0]); move_l_m(CPU.a[6] + 6, v);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[1]));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + 30));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        // Load the level's entry: MOVE.W D1,30(A6) ; MULU #20,D1 ; LEA (frames).L,A2 ;
        // ADDA.W D1,A2 ; MOVE.L (A2)+,10(A6) ; MOVE.L (A2)+,14(A6) ; ADDA.W 26(A6),A2 ;
        // MOVE.L (A2),18(A6) ; MOVE.W 2(A2),4(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 30, CPU.d[1]);
        RC_CYC(vxm_t_mulu(20, EA_IMM)); mulu(1, 20);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, form.frames);
        RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(2, CPU.d[1]);
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m(CPU.a[6] + 10, v);
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m(CPU.a[6] + 14, v);
        RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(2, RW(CPU.a[6] + 26));
        RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[2]); move_l_m(CPU.a[6] + 18, v);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[2] + 2); move_w_m(CPU.a[6] + 4, v);
    }
    // Advance: MOVE.W 4(A6),D2 ; ADD.W 16(A6),D2 ; CMP.W 18(A6),D2 ; BNE.S + ;
    // MOVE.W 20(A6),D2 ; + MOVE.W D2,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 4));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + 16));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[6] + 18));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 20));
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 4, CPU.d[2]);
    RC_TAIL_CALL(draw_unless_hidden<0x00FF32>, 28, form.shift);
}

}  // namespace

// Player-1 entries: the loads, then BRA.S into player 2's code.
RC_ROUTINE(0x00FE6E, rc_plpool_k3_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1 + 6); RC_BRA_FOLDED(); RC_TAIL_CALL(ship_cell, kShip);
}
RC_ROUTINE(0x00FE76, rc_plpool_k3_p2) { RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2 + 6); RC_TAIL_CALL(ship_cell, kShip); }
RC_ROUTINE(0x01016E, rc_plpool_k7_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1 + 6); RC_BRA_FOLDED(); RC_TAIL_CALL(ship_cell, kShipK6);
}
RC_ROUTINE(0x010176, rc_plpool_k7_p2) { RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2 + 6); RC_TAIL_CALL(ship_cell, kShipK6); }

RC_ROUTINE(0x00FEBA, rc_plpool_k4_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_subrecs + 6); RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player1 + 34); RC_BRA_FOLDED();
    RC_TAIL_CALL(glow_cell, kGlow);
}
RC_ROUTINE(0x00FEC8, rc_plpool_k4_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_subrecs + 6); RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2 + 34); RC_TAIL_CALL(glow_cell, kGlow);
}
RC_ROUTINE(0x0101BA, rc_plpool_k8_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_subrecs + 6); RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player1 + 34); RC_BRA_FOLDED();
    RC_TAIL_CALL(glow_cell, kGlowK6);
}
RC_ROUTINE(0x0101C8, rc_plpool_k8_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_subrecs + 6); RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2 + 34); RC_TAIL_CALL(glow_cell, kGlowK6);
}

// Kind-table entries (4-byte branches) of the cells on the player.
RC_ROUTINE(0x00FA98, rc_plpool_k3_p1_entry) { RC_BRA_TAIL(rc_plpool_k3_p1); }
RC_ROUTINE(0x00FA9C, rc_plpool_k4_p1_entry) { RC_BRA_TAIL(rc_plpool_k4_p1); }
RC_ROUTINE(0x00FAA8, rc_plpool_k7_p1_entry) { RC_BRA_TAIL(rc_plpool_k7_p1); }
RC_ROUTINE(0x00FAAC, rc_plpool_k8_p1_entry) { RC_BRA_TAIL(rc_plpool_k8_p1); }
RC_ROUTINE(0x00FAC0, rc_plpool_k3_p2_entry) { RC_BRA_TAIL(rc_plpool_k3_p2); }
RC_ROUTINE(0x00FAC4, rc_plpool_k4_p2_entry) { RC_BRA_TAIL(rc_plpool_k4_p2); }
RC_ROUTINE(0x00FAD0, rc_plpool_k7_p2_entry) { RC_BRA_TAIL(rc_plpool_k7_p2); }
RC_ROUTINE(0x00FAD4, rc_plpool_k8_p2_entry) { RC_BRA_TAIL(rc_plpool_k8_p2); }
