// The fragment pass, once a frame from slot 55's object pass: every live fragment moves
// with the view, slows down (by 1 every second frame above speed 8, every fourth at 6-8,
// never below 5), moves, drifts left when plain, is freed off screen, animates through
// its type's handler, counts its life down once slow (drawn on odd life values only, so
// it flickers) and is drawn into the list its attribute's priority bits choose.
//
// The draw bodies are entered by the pass's computed jump and go on with the next cell
// themselves; the walk stays one native loop (vxm_walk.h): each body ends with the
// next-cell step at its own check point and returns to the loop natively.
#include "s08_sprite_guard.h"
#include "vxm_free_runs.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_walk.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCellBytes = 32;
constexpr uint32_t kAttr = 2, kX = 6, kY = 8, kHandler = 16, kLife = 18, kLifeLow = 19;
constexpr uint32_t kSpeed = 26, kOctant = 30;
constexpr uint32_t kHandlerTable = 0x04E0EE;     // 16 branches by the handler offset
constexpr uint32_t kLastHandler = 60;
constexpr uint32_t kDrawTable = 0x04E13A;        // 4 branches by priority x 4
constexpr uint32_t kStaged = 0x8000;
constexpr uint32_t kScreenBottom = 0x3C00, kScreenRight = 0x5000;
constexpr uint32_t kDrift = 40;                  // x += 2 x (speed - 40): -70 at speed 5

// The appends of a cell's head to a staging list: the flag word and bytes +2..+15 read
// through A1 (A6 + 2), then the end mark. 136 cycles.
inline void stage_cell(uint32_t ptr_var, uint32_t list) {
    uint32_t a0, v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(ptr_var);                          // MOVEA.L (ptr).L,A0
    const bool room = vxm_staging_list_room(a0, list);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) { move_w_m_nf(a0, kStaged); a0 += 2; }                          // MOVE.W #$8000,(A0)+
    for (int i = 0; i < 2; ++i) {                                                     // MOVE.L (A1)+,(A0)+ x 2
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                    // MOVE.W (A1)+,(A0)+
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) { move_w_m_nf(a0, v); a0 += 2; }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                    // MOVE.L (A1)+,(A0)+
    v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m_nf(a0);                                                      // CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(ptr_var, a0); else tst_l(a0);       // MOVE.L A0,(ptr).L
    CPU.a[0] = a0;
}

// The spin of types 0 and 7: the code steps by 4, 2 or 1 by speed (the middle step from
// `middle` up), up in octants 0-3 and down in 4-7, and at the octant's limit wraps to
// its restart code with the overshoot kept.
void spin(RC_TAIL_SCOPE, uint32_t middle, uint32_t table) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b_nf(0, RB(CPU.a[4]));                                                   // MOVE.B (A4),D0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 4);                                                                                // MOVEQ #4,D2
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[0], CPU.d[6]);                           // CMP.B D6,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                            // BCC.S step
        RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 2);                                                                            // MOVEQ #2,D2
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], middle);                       // CMPI.B #middle,D0
        if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                        // BCC.S step
            RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 1);                                                                        // MOVEQ #1,D2
        }
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kOctant));                                          // MOVE.W 30(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(1, CPU.d[0]);                                                         // MOVE.W D0,D1
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);                                                   // LSR.W #1,D1
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l_nf(1, RL(table + rc_sx_w(CPU.d[1])));                                 // MOVE.L spins(PC,D1.W),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 32);                                // CMPI.W #32,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                           // BCC.S down
        RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2)); CPU.a[2] -= 2;                         // ADD.W D2,-(A2)
        add_w_m(CPU.a[2], CPU.d[2]);
        RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[1], RW(CPU.a[2]));                   // CMP.W (A2),D1
        if (RC_BCC_FOLDED(vxm_cond(CC_HI))) {                                          // BHI.S done: below the limit
            RC_RTS();
        }
    } else {
        RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2)); CPU.a[2] -= 2;                         // SUB.W D2,-(A2)
        sub_w_m(CPU.a[2], CPU.d[2]);
        RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[1], RW(CPU.a[2]));                   // CMP.W (A2),D1
        if (RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                          // BCS.S done: above the limit
            RC_RTS();
        }
    }
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                                               // SUB.W D1,(A2)
    sub_w_m(CPU.a[2], CPU.d[1]);
    RC_CYC(VXM_T_SWAP); swap_nf(1);                                                                                      // SWAP D1
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                                               // ADD.W D1,(A2)
    add_w_m(CPU.a[2], CPU.d[1]);
    RC_RTS();
}

// code += D2; from `end` on, code := `first`.
void cycle_step(RC_TAIL_SCOPE, uint32_t first, uint32_t end) {
    RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2)); CPU.a[2] -= 2;                             // ADD.W D2,-(A2)
    add_w_m(CPU.a[2], CPU.d[2]);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[2]), end);                         // CMPI.W #end,(A2)
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                                            // BCS.S done
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2], first);                 // MOVE.W #first,(A2)
    RC_RTS();
}

// Types 1-3: the code steps by `top`, `mid` or `low` by speed (16 and up, 10-15, 9 and
// below) and restarts at `first` from `end` on, the overshoot dropped.
void cycle(RC_TAIL_SCOPE, uint32_t top, uint32_t mid, uint32_t low, uint32_t first, uint32_t end) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b_nf(0, RB(CPU.a[4]));                                                   // MOVE.B (A4),D0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, top);                                                                              // MOVEQ #top,D2
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 16);                               // CMPI.B #16,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                            // BCC.S step
        RC_CYC(VXM_T_MOVEQ); moveq_nf(2, mid);                                                                          // MOVEQ #mid,D2
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 10);                           // CMPI.B #10,D0
        if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                        // BCC.S step
            RC_CYC(VXM_T_MOVEQ); moveq_nf(2, low);                                                                      // MOVEQ #low,D2
        }
    }
    RC_TAIL_CALL(cycle_step, first, end);
}

}  // namespace

namespace {

// The free cells' turns, TST.B (A6) ; BEQ.S next (taken, back: a check point) ;
// next: LEA 32(A6),A6 ; DBRA D7,cell (taken, a check point), passed together where no
// check point of theirs can reach the cycle limit: nothing but the walk runs until the
// last of them, so no cell can change in between. Each turn's cycles, two check points
// and four instructions are counted, A6 and D7 moved on, and the flags are the last
// TST.B's of a zero byte. The turn whose check point can reach the limit, the cell
// whose DBRA would expire and every live cell run as written.
constexpr uint64_t kFreeTurn = vxm_t_tst(EA_IND, 1) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
inline void free_cells_in_one_step() {
    vxm_free_records_in_one_step(VxmFreeRun{6, kCellBytes, 0, 1, 0xFF, -1, kFreeTurn, 0x04E070, 2});
}

}  // namespace

// One frame of every live fragment.
RC_ROUTINE(0x04E058, rc_fragment_update_all) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_fragment_pool);                             // LEA (w_fragment_pool).L,A6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                            // MOVE.W (w_view_y_delta).L,D4
    v = RW(w_view_y_delta); move_w_nf(4, v);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(5, 8);                                                                                // MOVEQ #8,D5
    RC_CYC(VXM_T_MOVEQ); moveq_nf(6, 14);                                                                               // MOVEQ #14,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 19);                                                // MOVEQ #19,D7
    RC_BRA_FWD(0x04E06A, 0x04E076);                                                   // BRA.S cell
    RC_LABEL(0x04E06C);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    // DBRA D7,cell: the loop's head lies just past it, where the entry branched in; the
    // step closes the loop all the same, so it is a check point.
    if (RC_DBRA_LOOPS_FWD(7, 0x04E070, 0x04E076)) goto L_0x04E076;
    RC_RTS();

    RC_LABEL(0x04E076);
    free_cells_in_one_step();
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[6]));                                // TST.B (A6)
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x04E078, 0x04E06C);                                 // BEQ.S next: free
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + kY);                                 // LEA 8(A6),A2
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                                              // SUB.W D4,(A2): the view
    sub_w_m(CPU.a[2], CPU.d[4]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(4, CPU.a[6] + kSpeed);                             // LEA 26(A6),A4
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 1);                                                                                // MOVEQ #1,D1
    RC_CYC(vxm_t_cmp(EA_IND, 1)); cmp_b(CPU.d[5], RB(CPU.a[4]));                      // CMP.B (A4),D5
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E088, 0x04E092);                                  // BCS.S above 8: every 2nd
    RC_CYC(vxm_t_cmpi(EA_IND, 1)); cmpi_b(RB(CPU.a[4]), 6);                           // CMPI.B #6,(A4)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E08E, 0x04E09C);                                  // BCS.S below 6: none
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 3);                                                                                // MOVEQ #3,D1: every 4th
    RC_LABEL(0x04E092);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                              // AND.W (w_frame_count).L,D1
    and_w(1, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E098, 0x04E09C);                                  // BNE.S move
    RC_CYC(vxm_t_addq(EA_IND, 1)); subq_b_m(CPU.a[4], 1);                               // SUBQ.B #1,(A4)
    RC_LABEL(0x04E09C);
    RC_JSR_L(0x04E0A2, rc_obj_move);                                                  // JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                             // MOVE.W 16(A6),D0
    v = RW(CPU.a[6] + kHandler); move_w(0, v);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04E0A6, 0x04E0AE);                                  // BPL.S plain
    RC_CYC(vxm_t_clr(EA_DN, 2)); not_w(0);       // NOT.W D0: aimed
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[2] -= 2;                                      // SUBQ.L #2,A2
    RC_BRA_FWD(0x04E0AC, 0x04E0BA);                                                   // BRA.S screen
    RC_LABEL(0x04E0AE);
    // Plain fragments drift left, by 70 a frame once at their final speed 5.
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                // MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b_nf(1, RB(CPU.a[4]));                                                   // MOVE.B (A4),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kDrift);                                          // SUBI.W #40,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                            // ADD.W D1,D1
    RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2)); CPU.a[2] -= 2;                            // ADD.W D1,-(A2): x
    add_w_m(CPU.a[2], CPU.d[1]);
    RC_LABEL(0x04E0BA);
    // Off screen (y first, then x, both unsigned): freed before its handler.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(1, RL(CPU.a[2]));                    // MOVE.L (A2),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kScreenBottom);                    // CMPI.W #$3C00,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04E0C0, 0x04E12E);                                  // BCC.S free
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // SWAP D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kScreenRight);                     // CMPI.W #$5000,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04E0C8, 0x04E12E);                                  // BCC.S free
    // The handler offset reaches only 0-60 from the types of the data model; any other
    // would run a draw body, which walks on nested, and the outer walk then past the pool.
    v = CPU.d[0] & 0xFFFF;
    if (v > kLastHandler || (v & 1) != 0) vxm_throw_untraced(kHandlerTable + v);
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x04E0CA, 0x04E0CE, kHandlerTable + rc_sx_w(CPU.d[0]));  // JSR handlers(PC,D0.W)
    RC_CYC(vxm_t_cmp(EA_IND, 1)); cmp_b(CPU.d[6], RB(CPU.a[4]));                      // CMP.B (A4),D6
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E0D0, 0x04E0E0);                                  // BCS.S draw: fast
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                    // SUBQ.W #1,18(A6): slow
    sub_w_m(CPU.a[6] + kLife, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E0D6, 0x04E12E);                                  // BEQ.S free: life over
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kLifeLow), 0);  // BTST #0,19(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E0DE, 0x04E130);                                  // BEQ.S next: even, not drawn
    RC_LABEL(0x04E0E0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);                              // LEA 2(A6),A1
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0x30);                                                                             // MOVEQ #$30,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                                               // AND.W (A1),D1: priority
    and_w(1, RW(CPU.a[1]));
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(1, 2);                                                   // LSR.W #2,D1
    RC_WALK_JMP(vxm_t_jmp(EA_PCD8X), 0x04E0EA, kDrawTable + rc_sx_w(CPU.d[1]), 0x04E076);  // JMP draws(PC,D1.W)

    RC_LABEL(0x04E12E);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);                                  // CLR.W (A6): freed; its flags stand at the DBRA's check point
    RC_LABEL(0x04E130);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    RC_DBRA(7, 0x04E134, 0x04E076);                                                   // DBRA D7,cell
    RC_RTS();
}

// The handler table: each entry branches to its type's body (types 8-15 to that of t - 8).
RC_ROUTINE(0x04E0EE, rc_fragment_handler_t0) { RC_BRA_TAIL(rc_fragment_spin_t0); }
RC_ROUTINE(0x04E0F2, rc_fragment_handler_t1) { RC_BRA_TAIL(rc_fragment_cycle_t1); }
RC_ROUTINE(0x04E0F6, rc_fragment_handler_t2) { RC_BRA_TAIL(rc_fragment_cycle_t2); }
RC_ROUTINE(0x04E0FA, rc_fragment_handler_t3) { RC_BRA_TAIL(rc_fragment_cycle_t3); }
RC_ROUTINE(0x04E0FE, rc_fragment_handler_t4) { RC_BRA_TAIL(rc_fragment_step4_t4); }
RC_ROUTINE(0x04E102, rc_fragment_handler_t5) { RC_BRA_TAIL(rc_fragment_keep_t5); }
RC_ROUTINE(0x04E106, rc_fragment_handler_t6) { RC_BRA_TAIL(rc_fragment_keep_t6); }
RC_ROUTINE(0x04E10A, rc_fragment_handler_t7) { RC_BRA_TAIL(rc_fragment_spin_t7); }
RC_ROUTINE(0x04E10E, rc_fragment_handler_t8) { RC_BRA_TAIL(rc_fragment_spin_t0); }
RC_ROUTINE(0x04E112, rc_fragment_handler_t9) { RC_BRA_TAIL(rc_fragment_cycle_t1); }
RC_ROUTINE(0x04E116, rc_fragment_handler_t10) { RC_BRA_TAIL(rc_fragment_cycle_t2); }
RC_ROUTINE(0x04E11A, rc_fragment_handler_t11) { RC_BRA_TAIL(rc_fragment_cycle_t3); }
RC_ROUTINE(0x04E11E, rc_fragment_handler_t12) { RC_BRA_TAIL(rc_fragment_step4_t4); }
RC_ROUTINE(0x04E122, rc_fragment_handler_t13) { RC_BRA_TAIL(rc_fragment_keep_t5); }
RC_ROUTINE(0x04E126, rc_fragment_handler_t14) { RC_BRA_TAIL(rc_fragment_keep_t6); }
RC_ROUTINE(0x04E12A, rc_fragment_handler_t15) { RC_BRA_TAIL(rc_fragment_spin_t7); }

// The draw table by priority: 0 to the sprite list, 1 and 2 to staging list A; the
// entry of 3 is staging list B's body itself.
RC_ROUTINE(0x04E13A, rc_fragment_draw_entry_p0) { RC_BRA_TAIL(rc_fragment_draw_sprite); }
RC_ROUTINE(0x04E13E, rc_fragment_draw_entry_p1) { RC_BRA_TAIL(rc_fragment_draw_stage_a); }
RC_ROUTINE(0x04E142, rc_fragment_draw_entry_p2) { RC_BRA_TAIL(rc_fragment_draw_stage_a); }

RC_ROUTINE(0x04E146, rc_fragment_draw_stage_b) {
    stage_cell(w_stage_ptr_b, VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    RC_WALK_DBRA(7, 0x04E164);                                                        // DBRA D7,cell
}

// Straight into the sprite list, always as priority 1: attribute low byte 0x10 whatever
// the cell's byte +3 holds.
RC_ROUTINE(0x04E16A, rc_fragment_draw_sprite) {
    uint32_t entry, v;
    bool room;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); entry = RL(w_sprite_ptr);                  // MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(entry);
    // For speed the moves, swaps and adds here leave the flags alone: the LSR.L below sets them all.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                    // MOVE.L (A1)+,(A0)+
    v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) move_l_m_nf(entry, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); if (room) move_b_m_nf(entry + 1, 0x10);                                  // MOVE.B #$10,-3(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, RL(CPU.a[1])); CPU.a[1] += 4;                                // MOVE.L (A1)+,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                        // MOVE.W (A1)+,4(A0): size
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) move_w_m_nf(entry + 8, v);
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(CPU.a[1])); CPU.a[1] += 2;                    // ADD.W (A1)+,D0
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(CPU.a[1])); CPU.a[1] += 2;                    // ADD.W (A1)+,D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                           // LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                      // ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m_nf(entry + 4, CPU.d[0]);                               // MOVE.L D0,(A0)+
    // ADDQ to An is counted 4 as in the game's totals (the draw's 172).
    RC_CYC(vxm_t_addq(EA_DN, 2));                                                                     // ADDQ.W #8,A0
    CPU.a[0] = room ? entry + 16 : entry;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);  // MOVE.L A0,(w_sprite_ptr).L
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    RC_WALK_DBRA(7, 0x04E19A);                                                        // DBRA D7,cell
}

RC_ROUTINE(0x04E1D0, rc_fragment_draw_stage_a) {
    stage_cell(w_stage_ptr_a, VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    RC_WALK_DBRA(7, 0x04E1EE);                                                        // DBRA D7,cell
}

// Type 0's spin (steps from speed 10 and 14) and type 7's (from 8 and 14).
RC_ROUTINE(0x04E1F4, rc_fragment_spin_t0) { RC_TAIL_CALL(spin, 10, FRAGMENT_SPIN_T0); }
RC_ROUTINE(0x04E2CE, rc_fragment_spin_t7) { RC_TAIL_CALL(spin, 8, FRAGMENT_SPIN_T7); }

// Types 1-3 cycle through their codes; type 4 always steps by 4.
RC_ROUTINE(0x04E254, rc_fragment_cycle_t1) { RC_TAIL_CALL(cycle, 12, 8, 4, 0x42FE, 0x437E); }
RC_ROUTINE(0x04E276, rc_fragment_cycle_t2) { RC_TAIL_CALL(cycle, 3, 2, 1, 0x59D6, 0x59F6); }
RC_ROUTINE(0x04E298, rc_fragment_cycle_t3) { RC_TAIL_CALL(cycle, 12, 8, 4, 0x59F6, 0x5A76); }
RC_ROUTINE(0x04E2BA, rc_fragment_step4_t4) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 4);                                                                                // MOVEQ #4,D2
    RC_TAIL_CALL(cycle_step, 0x5956, 0x59D6);
}

// Types 5 and 6 keep their code.
RC_ROUTINE(0x04E2CA, rc_fragment_keep_t5) { RC_RTS(); }
RC_ROUTINE(0x04E2CC, rc_fragment_keep_t6) { RC_RTS(); }
