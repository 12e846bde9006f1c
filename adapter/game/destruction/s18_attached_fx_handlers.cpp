// The attached-effect handlers of types 5-25.
//
// Types 5-20 (with types 3 and 4 of the pool's own handlers) form two grids of nine: the
// row follows the parent's motion against the scrolled world (0 steady, 1 y falling, 2 y
// rising), the column is a growth stage that a countdown advances. A handler whose
// decision names another type refills its own cell as that type through the fill step,
// which returns to the pass; such a cell is not drawn in that pass. Types 21, 22, 24 and
// 25 only animate; type 23 animates as type 21 until its stage runs out, then becomes 22.
// Every handler steps its code and draws on odd passes only.
//
// The grid handlers come from one shape per row kind and column kind:
//   MOVEA.L 16(A6),A0 ; MOVE.W 8(A0),D1 ; ADDI.W #$800,D1 ; [MOVEQ #0,D3] ; MOVEQ #own,D0
//   TST.W 28(A6) ; BEQ.S decide ; SUBQ.W #1,28(A6) ; [row 0: MOVE.W D1,24(A6)] ; BRA.S timer
//   decide: CMP.W 24(A6),D1 ; B<own row> timer ; B<second> second ; MOVEQ #third,D0 ; BRA.S carry
//   second: MOVEQ #second,D0 ; carry: [MOVE.W 26(A6),D3]
//   timer: [SUBQ.W #1,26(A6) ; BNE.S own ; ADDQ.W #1,D0]
//   refill: MOVE.L A0,D1 ; MOVE.L 20(A6),D2 ; MOVEA.L A6,A0 ; BRA.W fill (D3 kept)
//   own: CMPI.W #own,D0 ; BNE.S refill ; [rows 1, 2: MOVE.W D1,24(A6)]
//   BTST #0,(w_frame_count+1).L ; BEQ.S return ; ADDQ/ADDI.W #step,4(A6)
//   CMPI.W #wrap,4(A6) ; BNE.S draw ; MOVE.W #restart,4(A6) ; draw: BRA.W follow+stage
//   return: RTS
// The bracketed stage parts are left out in column 2, whose row decisions go straight to
// the refill and whose keep path passes the own-type test untaken. Row 0 tests "equal"
// first and then "lower"; rows 1 and 2 test their own relation and then "equal".
#include "s08_sprite_guard.h"
#include "s21_attached_fx.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kParent = 16, kOffset = 20, kRefY = 24, kStage = 26, kHold = 28;
constexpr uint32_t kRefBelow = 0x800;
constexpr uint32_t kFrameLow = w_frame_count + 1;   // bit 0 set on odd passes
constexpr uint32_t kStaged = 0x8000;

struct Frames {
    uint32_t step, wrap, restart;
};
constexpr Frames kCol0Row0 = {4, 0x40E0, 0x40D0};
constexpr Frames kCol0 = {4, 0x40D0, 0x40C0};
constexpr Frames kCol1Row0 = {6, 0x4110, 0x40F8};
constexpr Frames kCol1 = {6, 0x40F8, 0x40E0};
constexpr Frames kCol2Row0 = {12, 0x41D0, 0x4170};
constexpr Frames kCol2 = {12, 0x4170, 0x4110};

// Step F: the cell onto its parent, plus the offset when there is one.
void follow() {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kParent));  // MOVEA.L 16(A6),A0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kX, RL(CPU.a[0] + kX));  // MOVE.L 6(A0),6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffset));  // MOVE.L 20(A6),D0
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S done
        return;
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                              // ADD.W D0,8(A6)
    add_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap_nf(0);               // SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                              // ADD.W D0,6(A6)
    add_w_m(CPU.a[6] + kX, CPU.d[0]);
}

// Steps F and S: follow, then the cell's 14 bytes from +2 as one entry of staging list B
// behind the flag word, and the list's end word after it.
void follow_stage(RC_TAIL_SCOPE) {
    uint32_t a0, v;
    follow();
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_stage_ptr_b);                    // MOVEA.L (w_stage_ptr_b).L,A0
    const bool room = vxm_staging_list_room(a0, VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                        // MOVE.W #$8000,(A0)+
    if (room) { move_w_m_nf(a0, kStaged); a0 += 2; } else tst_w_nf(kStaged);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);  // LEA 2(A6),A1
    for (int i = 0; i < 3; ++i) {                                                     // MOVE.L (A1)+,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(rc_postinc(1, 4)); if (room) { move_l_m_nf(a0, v); a0 += 4; } else tst_l_nf(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                    // MOVE.W (A1)+,(A0)+
    v = RW(rc_postinc(1, 2)); if (room) { move_w_m_nf(a0, v); a0 += 2; } else tst_w_nf(v);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m_nf(a0); else tst_w_nf(0);                                // CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_stage_ptr_b, a0); else tst_l(a0);  // MOVE.L A0,(w_stage_ptr_b).L
    CPU.a[0] = a0;
    RC_RTS();
}

// One display coordinate of a SpriteEntry: (position + display offset) >> 6 into D0.
void sprite_axis(uint32_t pos, uint32_t off) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + pos));     // MOVE.W pos(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                                               // ADD.W off(A6),D0
    add_w(0, RW(CPU.a[6] + off));
    RC_CYC(vxm_t_shift(2, 6)); lsr_w_nf(0, 6);                                        // LSR.W #6,D0
}

// Steps F and L: follow, then one SpriteEntry straight into the sprite list (its words
// +10 to +15 left as they are, no end word).
void follow_sprite(RC_TAIL_SCOPE) {
    uint32_t a0;
    follow();
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_sprite_ptr);                     // MOVEA.L (w_sprite_ptr).L,A0
    const uint32_t entry = a0;
    const bool room = vxm_sprite_list_room(entry);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                        // MOVE.L 2(A6),(A0)+
    if (room) { move_l_m_nf(a0, RL(CPU.a[6] + kAttr)); a0 += 4; } else tst_l_nf(VXM_FULL_FLAGS ? RL(CPU.a[6] + kAttr) : 0);
    sprite_axis(kX, kOffX);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                         // MOVE.W D0,(A0)+
    if (room) { move_w_m_nf(a0, CPU.d[0]); a0 += 2; } else tst_w_nf(CPU.d[0]);
    sprite_axis(kY, kOffY);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                         // MOVE.W D0,(A0)+
    if (room) { move_w_m_nf(a0, CPU.d[0]); a0 += 2; } else tst_w_nf(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2));                                            // MOVE.W 10(A6),(A0)
    if (room) move_w_m_nf(a0, RW(CPU.a[6] + kSize)); else tst_w_nf(VXM_FULL_FLAGS ? RW(CPU.a[6] + kSize) : 0);
    RC_CYC(vxm_t_addi(EA_ABSL, 4));                                                   // ADDI.L #16,(w_sprite_ptr).L
    if (room) addi_l_m(w_sprite_ptr, 16); else add_flags_l(entry, 16);
    CPU.a[0] = a0;
    RC_RTS();
}

// BTST #0,(w_frame_count+1).L ; BEQ.S return, then on odd passes the code step with its
// wrap. `even_back` is the address of a BEQ that goes back to the RTS before the handler
// (a check point), 0 for a forward one. False on an even pass. Type 22's BEQ at
// 0x0506CE, the first of them, goes to the RTS at 0x0506C4.
bool odd_code_step(const Frames& f, uint32_t even_back) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);
    const bool even = even_back ? RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_EQ), 0x0506CE, 0x0506C4, even_back - 0x0506CE)
                                : RC_BCC_FOLDED(vxm_cond(CC_EQ));
    if (even) {
        return false;
    }
    RC_CYC(f.step <= 8 ? vxm_t_addq(EA_D16, 2) : vxm_t_addi(EA_D16, 2));             // ADDQ/ADDI.W #step,4(A6)
    if (f.step <= 8) addq_w_m(CPU.a[6] + kCode, f.step); else addi_w_m(CPU.a[6] + kCode, f.step);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), f.wrap);                                 // CMPI.W #wrap,4(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S draw
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, f.restart);  // MOVE.W #restart,4(A6)
    }
    return true;
}

// A grid member: `own` = base + 3 x row + column, base 3 or 12.
struct Grid {
    uint32_t pc;
    uint32_t own, row, col;
    Frames frames;
};

void grid(RC_TAIL_SCOPE, const Grid& g) {
    const bool col2 = g.col == 2, row0 = g.row == 0;
    const uint32_t row_type[3] = {g.own - 3 * g.row, g.own - 3 * g.row + 3, g.own - 3 * g.row + 6};
    const uint32_t fill_branch = g.pc + (col2 ? 0x30 : 0x3E) + (row0 ? 4 : 0);
    const uint32_t refill_branch = fill_branch + 8;
    bool changed = false;

    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kParent));  // MOVEA.L 16(A6),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(1, RW(CPU.a[0] + kY));      // MOVE.W 8(A0),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRefBelow);                                          // ADDI.W #$800,D1
    if (!col2) { RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0); } else tst_l_nf(CPU.d[3]);      // MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, g.own);  // MOVEQ #own,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHold));  // TST.W 28(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                           // BEQ.S decide
        RC_CYC(vxm_t_addq(EA_D16, 2));                                                // SUBQ.W #1,28(A6)
        sub_w_m(CPU.a[6] + kHold, 1);
        if (row0) { RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kRefY, CPU.d[1]); }  // MOVE.W D1,24(A6)
        RC_BRA_FOLDED();                                                            // BRA.S timer / own
    } else {
        RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kRefY));                // CMP.W 24(A6),D1
        const uint32_t row = vxm_cond(CC_EQ) ? 0 : vxm_cond(CC_CS) ? 1 : 2;
        const uint32_t second = row0 ? 1 : 0, third = 3 - g.row - second;
        if (!RC_BCC_FOLDED(row == g.row)) {                                                           // BEQ/BCS/BHI.S own row
            changed = true;
            if (RC_BCC_FOLDED(row == second)) {                                                      // BCS/BEQ.S second
                RC_CYC(VXM_T_MOVEQ); moveq(0, row_type[second]);  // MOVEQ #second,D0
            } else {
                RC_CYC(VXM_T_MOVEQ); moveq(0, row_type[third]);  // MOVEQ #third,D0
                RC_BRA_FOLDED();                                                    // BRA.S carry / refill
            }
            if (!col2) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kStage));  // MOVE.W 26(A6),D3
            }
        }
    }
    bool refill = col2 && changed;
    if (!col2) {
        RC_CYC(vxm_t_addq(EA_D16, 2));                                                // SUBQ.W #1,26(A6)
        sub_w_m(CPU.a[6] + kStage, 1);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                       // BNE.S own
            RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // ADDQ.W #1,D0
            refill = true;
        }
    }
    if (!refill) {
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], g.own);                        // CMPI.W #own,D0
        // BNE.S back to the refill, 8 bytes above the fill's BRA.W; the first member's at 0x050048.
        if (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_NE), 0x050048, 0x050038, refill_branch - 0x050048)) {
            refill = true;
        }
    }
    if (refill) {
        RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[0]);  // MOVE.L A0,D1
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kOffset));  // MOVE.L 20(A6),D2
        RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);  // MOVEA.L A6,A0
        // BRA.W fill, D3 kept; the first member's at 0x050040.
        RC_BRA_BODY_TWIN(0x050040, VXM_ATTACHED_FX_FILL_KEEP_D3, fill_branch - 0x050040, rc_attached_fx_fill, false);
    }
    if (!row0) { RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kRefY, CPU.d[1]); }  // MOVE.W D1,24(A6)
    if (!odd_code_step(g.frames, 0)) RC_RTS();
    RC_BRA_FOLDED();                                                                // BRA.W follow+stage
    RC_TAIL_CALL(follow_stage);
}

// Types 21, 22, 24, 25: animate and draw on odd passes. `even_back` as odd_code_step;
// `branch` false where the handler falls through into the shared step (type 25).
void simple(RC_TAIL_SCOPE, const Frames& f, uint32_t even_back, bool sprite, bool branch) {
    if (!odd_code_step(f, even_back)) RC_RTS();
    if (branch) RC_BRA_FOLDED();                                                    // BRA.W follow+stage/sprite
    if (sprite) RC_TAIL_CALL(follow_sprite);
    RC_TAIL_CALL(follow_stage);
}

}  // namespace

RC_ROUTINE(0x05000C, rc_attached_fx_type5) { RC_TAIL_CALL(grid, Grid{0x05000C, 5, 0, 2, kCol2Row0}); }
RC_ROUTINE(0x05006E, rc_attached_fx_type6) { RC_TAIL_CALL(grid, Grid{0x05006E, 6, 1, 0, kCol0}); }
RC_ROUTINE(0x0500DC, rc_attached_fx_type7) { RC_TAIL_CALL(grid, Grid{0x0500DC, 7, 1, 1, kCol1}); }
RC_ROUTINE(0x05014A, rc_attached_fx_type8) { RC_TAIL_CALL(grid, Grid{0x05014A, 8, 1, 2, kCol2}); }
RC_ROUTINE(0x0501AC, rc_attached_fx_type9) { RC_TAIL_CALL(grid, Grid{0x0501AC, 9, 2, 0, kCol0}); }
RC_ROUTINE(0x05021A, rc_attached_fx_type10) { RC_TAIL_CALL(grid, Grid{0x05021A, 10, 2, 1, kCol1}); }
RC_ROUTINE(0x050288, rc_attached_fx_type11) { RC_TAIL_CALL(grid, Grid{0x050288, 11, 2, 2, kCol2}); }
RC_ROUTINE(0x0502EA, rc_attached_fx_type12) { RC_TAIL_CALL(grid, Grid{0x0502EA, 12, 0, 0, kCol0Row0}); }
RC_ROUTINE(0x050358, rc_attached_fx_type13) { RC_TAIL_CALL(grid, Grid{0x050358, 13, 0, 1, kCol1Row0}); }
RC_ROUTINE(0x0503C6, rc_attached_fx_type14) { RC_TAIL_CALL(grid, Grid{0x0503C6, 14, 0, 2, kCol2Row0}); }
RC_ROUTINE(0x050428, rc_attached_fx_type15) { RC_TAIL_CALL(grid, Grid{0x050428, 15, 1, 0, kCol0}); }
RC_ROUTINE(0x050496, rc_attached_fx_type16) { RC_TAIL_CALL(grid, Grid{0x050496, 16, 1, 1, kCol1}); }
RC_ROUTINE(0x050504, rc_attached_fx_type17) { RC_TAIL_CALL(grid, Grid{0x050504, 17, 1, 2, kCol2}); }
RC_ROUTINE(0x050566, rc_attached_fx_type18) { RC_TAIL_CALL(grid, Grid{0x050566, 18, 2, 0, kCol0}); }
RC_ROUTINE(0x0505D4, rc_attached_fx_type19) { RC_TAIL_CALL(grid, Grid{0x0505D4, 19, 2, 1, kCol1}); }
RC_ROUTINE(0x050642, rc_attached_fx_type20) { RC_TAIL_CALL(grid, Grid{0x050642, 20, 2, 2, kCol2}); }

RC_ROUTINE(0x0506A4, rc_attached_fx_type21) { RC_TAIL_CALL(simple, kCol0, 0, true, true); }
RC_ROUTINE(0x0506C6, rc_attached_fx_type22) { RC_TAIL_CALL(simple, kCol1, 0x0506CE, true, true); }

// Type 23: SUBQ.W #1,26(A6) ; BNE.S run ; MOVEQ #22,D0 ; MOVEM.L 16(A6),D1-D2 ;
// MOVEA.L A6,A0 ; BRA.W fill (the entry that clears D3) ; run: as type 21 ; RTS.
RC_ROUTINE(0x0506E6, rc_attached_fx_type23) {
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                    // SUBQ.W #1,26(A6)
    sub_w_m(CPU.a[6] + kStage, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S run
        RC_TAIL_CALL(simple, kCol0, 0, true, true);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 22);  // MOVEQ #22,D0
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 4, 2));                                         // MOVEM.L 16(A6),D1-D2
    CPU.d[1] = RL(CPU.a[6] + kParent); CPU.d[2] = RL(CPU.a[6] + kOffset);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);  // MOVEA.L A6,A0
    RC_BRA_BODY(0x0506F6, VXM_ATTACHED_FX_FILL, rc_attached_fx_fill, true);          // BRA.W fill
}

RC_ROUTINE(0x05071C, rc_attached_fx_type24) { RC_TAIL_CALL(simple, kCol0, 0, false, true); }
RC_ROUTINE(0x05073E, rc_attached_fx_type25) { RC_TAIL_CALL(simple, kCol1, 0x050746, false, false); }
