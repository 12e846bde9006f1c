// Large object G's movement: the dispatch by the pattern index A5+46 through a table of
// nine branch entries, the default pattern (waypoint to waypoint, slowing on the way in,
// then standing for the waypoint's hold), pattern 7 (a chase in stages kept in part 0's
// byte +31) and the four orbits (a target point turning about a centre once every 128
// frames, chased under a speed rule). Every pattern moves part 0 (A6) only.
//
// Layout (no listing): pattern 7 0x03C71C-0x03C963, the orbits 0x03C984-0x03CA3D,
// 0x03CA44-0x03CAE1, 0x03CAE8-0x03CB61 and 0x03CB64-0x03CBEF, the dispatch 0x03CBF2 with
// its table 0x03CBFE-0x03CC21, the default pattern 0x03CC1E-0x03CCC1 up to the waypoints.
// The speed rule's last part (cap, then one step every other frame) is written once and
// runs at 0x03C7BC in pattern 7 and behind each orbit's distance loop; pattern 7's stage 4
// ends in the default pattern's waypoint load at 0x03CC74.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTargetX = 32, kTargetY = 34, kHold = 36, kWaypoint = 40, kCap = 42, kPattern = 46;
// Part 0, and part 7's flag byte from part 0.
constexpr uint32_t kCodeHigh = 4, kX = 6, kY = 8, kPhaseTimer = 24, kSpeed = 26, kDir = 27, kStages = 31;
constexpr uint32_t kHatchFlags = 7 * 32 + 1;
constexpr uint32_t kWideOrbit = 2;                    // bit of part 7's flags

constexpr uint32_t kShift = 0x0A00;                   // the shifted frame: y + w_view_y + this
constexpr uint32_t kWaypointsEnd = 72;                // nine entries of 8 bytes
constexpr uint32_t kTableBase = 0x03CBFE;
constexpr uint32_t kOrbitTailFirst = 0x03C9EA;        // pattern 1's orbit tail

// TST.W 36(A5) ; BEQ.S on ; SUBQ.W #1,36(A5): true when the hold took the call (the
// caller's RTS follows).
bool hold_counts_down() {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kHold));                          // TST.W 36(A5)
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return false;                                    // BEQ.S on
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHold, 1);                        // SUBQ.W #1,36(A5)
    return true;
}

// MOVE.W (w_view_y).L,D7 ; ADDI.W #$A00,D7 ; ADD.W D7,8(A6): into the shifted frame.
void shift_in() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_view_y));                      // MOVE.W (w_view_y).L,D7
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kShift);                                     // ADDI.W #$A00,D7
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[7]);               // ADD.W D7,8(A6)
}

// SUB.W D7,8(A6): back out of it.
void shift_out() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kY, CPU.d[7]);               // SUB.W D7,8(A6)
}

// MOVEQ #0,D1 ; MOVE.B (w_frame_count+1).L,D1 ; ADD.B D1,D1: the orbit's angle.
void orbit_angle() {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(1, RB(w_frame_count + 1));             // MOVE.B (frame byte).L,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[1]);                               // ADD.B D1,D1
}

// ADDQ.W #8,40(A5) ; CMPI.W #72,40(A5) ; BNE.S ; CLR.W 40(A5): the next waypoint's offset.
void waypoint_step() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kWaypoint, 8);                    // ADDQ.W #8,40(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kWaypoint), kWaypointsEnd);      // CMPI.W #72,40(A5)
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;                                          // BNE.S to the RTS
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWaypoint);                         // CLR.W 40(A5)
}

// The default pattern's arrival at 0x03CC74 (pattern 7's stage 4 ends here too): the
// waypoint's target, hold and cap, and the offset on to the next one.
void waypoint_arrival(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_WAYPOINTS);                                     // 03CC74 LEA (G_WAYPOINTS).L,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kWaypoint));                  // 03CC7A ADDA.W 40(A5),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(0, 4)); move_l_m(CPU.a[5] + kTargetX, v);   // 3CC7E
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[5] + kHold, v);      // 3CC82
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[5] + kCap, v);       // 3CC86
    waypoint_step();                                                                     // 3CC8A-3CC99
    RC_RTS();                                                                            // 03CC9A RTS
}

// The speed rule's last part as it stands at 0x03C7BC (D2 = the distance step, 0 is no
// arrival here): a step within the cap is the speed; beyond it the speed climbs by one on
// frames with bit 0 of the frame byte clear until it meets the cap's low byte.
void cap_rule(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kCap));                  // 03C7BC CMP.W 42(A5),D2
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03C7C0, 0x03C7C8);                                     // 03C7C0 BHI.S
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[2]);         // 03C7C2 MOVE.B D2,26(A6)
    RC_RTS();                                                                            // 03C7C6 RTS
    RC_LABEL(0x03C7C8);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);             // 03C7C8 BTST #0,(frame byte).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C7D0, 0x03C7E0);                                     // 03C7D0 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCap));                // 03C7D2 MOVE.W 42(A5),D2
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[2], RB(CPU.a[6] + kSpeed));                // 03C7D6 CMP.B 26(A6),D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C7DA, 0x03C7E0);                                     // 03C7DA BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                       // 03C7DC ADDQ.B #1,26(A6)
    RC_LABEL(0x03C7E0);
    RC_RTS();                                                                            // 03C7E0 RTS
}

// An orbit's tail from `at` (pattern 1's at 0x03C9EA): steer at the point (tx, ty) in D2/D3,
// move, measure, out of the shifted frame for pattern 4 (`unshift`), then the speed from
// the distance in whole pixels rounded to even, two a pixel.
void orbit_tail(RC_TAIL_SCOPE, uint32_t at, bool unshift) {
    const uint32_t u = unshift ? 4 : 0;
    RC_MOVEM_PUSH_W(0x000C);                                                             // 03C9EA MOVEM.W D2/D3,-(A7)
    RC_JSR_L(at + 10, rc_dir_to_point_64);                                               // 03C9EE JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);           // 03C9F4 MOVE.B D1,27(A6)
    RC_JSR_L(at + 20, rc_obj_move);                                                      // 03C9F8 JSR rc_obj_move
    RC_MOVEM_POP_W(0x000C);                                                              // 03C9FE MOVEM.W (A7)+,D2/D3
    RC_JSR_L(at + 30, rc_dist_to_point);                                                 // 03CA02 JSR rc_dist_to_point
    if (unshift) shift_out();                                                            // (pattern 4) SUB.W D7,8(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xFFC0);                             // 03CA08 MOVE.W #$FFC0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, -2);                                                   // 03CA0C MOVEQ #-2,D2
    RC_LABEL(0x03CA0E);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 2);                                          // 03CA0E ADDQ.W #2,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x80);                                       // 03CA10 ADDI.W #$80,D1
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                              // 03CA14 CMP.W D1,D0
    RC_BCC_BACK_TWIN(vxm_cond(CC_CC), 0x03CA16, 0x03CA0E, at + u - kOrbitTailFirst);     // 03CA16 BCC.S
    RC_TAIL_CALL(cap_rule);                                                              // 3CA18
}

}  // namespace

// The dispatch: the index times four, 16-bit, as the offset into the table of branches.
RC_ROUTINE(0x03CBF2, rc_large_g_pattern_dispatch) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPattern));            // 03CBF2 MOVE.W 46(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // 03CBF6 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // 03CBF8 ADD.W D0,D0
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x03CBFA, kTableBase + rc_sx_w(CPU.d[0]));           // 03CBFA JMP 2(PC,D0.W)
}

// The table: 0, 5 and 6 the default pattern, 1-4 the orbits, 7 the staged chase; index 8
// is the default pattern's own first instruction.
RC_ROUTINE(0x03CBFE, rc_large_g_pattern_entry_0) { RC_BRA_TAIL(rc_large_g_default_pattern); }                                         // 03CBFE BRA.S
RC_ROUTINE(0x03CC02, rc_large_g_pattern_entry_1) { RC_BRA_TAIL_BACK(0x03CC02, 0x03C984, rc_large_g_orbit_1); }                // 03CC02 BRA.W
RC_ROUTINE(0x03CC06, rc_large_g_pattern_entry_2) { RC_BRA_TAIL_BACK(0x03CC06, 0x03CA44, rc_large_g_orbit_2); }                // 03CC06 BRA.W
RC_ROUTINE(0x03CC0A, rc_large_g_pattern_entry_3) { RC_BRA_TAIL_BACK(0x03CC0A, 0x03CAE8, rc_large_g_orbit_3); }                // 03CC0A BRA.W
RC_ROUTINE(0x03CC0E, rc_large_g_pattern_entry_4) { RC_BRA_TAIL_BACK(0x03CC0E, 0x03CB64, rc_large_g_orbit_4); }                // 03CC0E BRA.W
RC_ROUTINE(0x03CC12, rc_large_g_pattern_entry_5) { RC_BRA_TAIL(rc_large_g_default_pattern); }                                         // 03CC12 BRA.S
RC_ROUTINE(0x03CC16, rc_large_g_pattern_entry_6) { RC_BRA_TAIL(rc_large_g_default_pattern); }                                         // 03CC16 BRA.S
RC_ROUTINE(0x03CC1A, rc_large_g_pattern_entry_7) { RC_BRA_TAIL_BACK(0x03CC1A, 0x03C71C, rc_large_g_staged_chase); }                // 03CC1A BRA.W

// The default pattern: at the target point in the shifted frame, at a speed of one for
// every 0xC0 of distance (rounded) up to the cap; within 0x40 the next waypoint.
RC_ROUTINE(0x03CC1E, rc_large_g_default_pattern) {
    if (hold_counts_down()) RC_RTS();                                                    // 3CC1E-3CC28
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x000C, CPU.a[5] + kTargetX, 2);   // 03CC2A MOVEM.W 32(A5),D2/D3
    shift_in();                                                                          // 3CC30-3CC3D
    RC_MOVEM_PUSH_W(0x000C);                                                             // 03CC3E MOVEM.W D2/D3,-(A7)
    RC_JSR_L(0x03CC48, rc_dir_to_point_64);                                              // 03CC42 JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);           // 03CC48 MOVE.B D1,27(A6)
    RC_JSR_L(0x03CC52, rc_obj_move);                                                     // 03CC4C JSR rc_obj_move
    RC_MOVEM_POP_W(0x000C);                                                              // 03CC52 MOVEM.W (A7)+,D2/D3
    RC_JSR_L(0x03CC5C, rc_dist_to_point);                                                // 03CC56 JSR rc_dist_to_point
    shift_out();                                                                         // 03CC5C SUB.W D7,8(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xFF80);                             // 03CC60 MOVE.W #$FF80,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, -1);                                                   // 03CC64 MOVEQ #-1,D2
    RC_LABEL(0x03CC66);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);                                          // 03CC66 ADDQ.W #1,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0xC0);                                       // 03CC68 ADDI.W #$C0,D1
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                              // 03CC6C CMP.W D1,D0
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03CC6E, 0x03CC66);                                    // 03CC6E BCC.S
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);                                        // 03CC70 TST.W D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03CC72, 0x03CC9C);                                     // 03CC72 BNE.S
    RC_TAIL_CALL(waypoint_arrival);                                                      // 3CC74
    RC_LABEL(0x03CC9C);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kCap));                  // 03CC9C CMP.W 42(A5),D2
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03CCA0, 0x03CCA8);                                     // 03CCA0 BHI.S
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[2]);         // 03CCA2 MOVE.B D2,26(A6)
    RC_RTS();                                                                            // 03CCA6 RTS
    RC_LABEL(0x03CCA8);
    // Beyond the cap: one step every fourth frame toward it, upward only.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                    // 03CCA8 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                    // 03CCAA AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03CCB0, 0x03CCC0);                                     // 03CCB0 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCap));                // 03CCB2 MOVE.W 42(A5),D2
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[2], RB(CPU.a[6] + kSpeed));                // 03CCB6 CMP.B 26(A6),D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03CCBA, 0x03CCC0);                                     // 03CCBA BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                       // 03CCBC ADDQ.B #1,26(A6)
    RC_LABEL(0x03CCC0);
    RC_RTS();                                                                            // 03CCC0 RTS
}

// Pattern 7: a chase in stages. Player mode chases a point beside the target player;
// then (each arrival sets the next stage bit) a point on part 0's own x line, a turning
// flight toward (0x3800, 0 or 0x5000), a turning last leg to the next waypoint, and the
// hand-over to the default pattern with the arrival played again.
RC_ROUTINE(0x03C71C, rc_large_g_staged_chase) {
    bool old;
    if (hold_counts_down()) RC_RTS();                                                    // 3C71C-3C726
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStages), 4);             // 03C728 BTST #4,31(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C72E, 0x03C740);                                     // 03C72E BNE.S
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kCodeHigh));                       // 03C730 TST.B 4(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03C734, 0x03C740);                                     // 03C734 BPL.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kStages, 4);               // 03C736 BSET #4,31(A6)
    RC_BRA_FWD(0x03C73C, 0x03C93E);                                                      // 03C73C BRA.W set-up
    RC_LABEL(0x03C740);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStages), 0);             // 03C740 BTST #0,31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C746, 0x03C75E);                                     // 03C746 BEQ.S: player mode
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x000C, CPU.a[5] + kTargetX, 2);   // 03C748 MOVEM.W 32(A5),D2/D3
    shift_in();                                                                          // 3C74E-3C75B
    RC_BRA_FWD(0x03C75C, 0x03C77E);                                                      // 03C75C BRA.S
    RC_LABEL(0x03C75E);
    RC_JSR_L(0x03C764, rc_target_player);                                                // 03C75E JSR rc_target_player
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x03C764, 0x03C93E);                                    // 03C764 BCS.W set-up: nobody
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + kX));                  // 03C768 MOVE.W 6(A0),D2
    RC_CYC(VXM_T_EXT); ext_l(2);                                                         // 03C76C EXT.L D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x1800);                                     // 03C76E ADDI.W #$1800,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(CPU.a[6] + kPhaseTimer));            // 03C772 SUB.W 24(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + kY));                  // 03C776 MOVE.W 8(A0),D3
    RC_CYC(VXM_T_EXT); ext_l(3);                                                         // 03C77A EXT.L D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                    // 03C77C MOVEQ #0,D7
    RC_LABEL(0x03C77E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStages), 1);             // 03C77E BTST #1,31(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C784, 0x03C7E2);                                     // 03C784 BNE.S: turning mode
    // Direct: straight at the point; two speed steps a 0x100 beyond 0x40.
    RC_MOVEM_PUSH_W(0x000C);                                                             // 03C786 MOVEM.W D2/D3,-(A7)
    RC_JSR_L(0x03C790, rc_dir_to_point_64);                                              // 03C78A JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);           // 03C790 MOVE.B D1,27(A6)
    RC_JSR_L(0x03C79A, rc_obj_move);                                                     // 03C794 JSR rc_obj_move
    RC_MOVEM_POP_W(0x000C);                                                              // 03C79A MOVEM.W (A7)+,D2/D3
    RC_JSR_L(0x03C7A4, rc_dist_to_point);                                                // 03C79E JSR rc_dist_to_point
    shift_out();                                                                         // 03C7A4 SUB.W D7,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x40);                                                 // 03C7A8 MOVEQ #$40,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, -2);                                                   // 03C7AA MOVEQ #-2,D2
    RC_LABEL(0x03C7AC);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 2);                                          // 03C7AC ADDQ.W #2,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x100);                                      // 03C7AE ADDI.W #$100,D1
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                              // 03C7B2 CMP.W D1,D0
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03C7B4, 0x03C7AC);                                    // 03C7B4 BCC.S
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);                                        // 03C7B6 TST.W D2
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03C7B8, 0x03C87C);                                    // 03C7B8 BEQ.W arrival
    RC_TAIL_CALL(cap_rule);                                                              // 3C7BC-3C7E1
    // Turning: one direction step toward the point on even frames; one speed step a
    // 0x100, counted from -2 (inside 0x140 the step is 0xFFFF).
    RC_LABEL(0x03C7E2);
    RC_MOVEM_PUSH_W(0x000C);                                                             // 03C7E2 MOVEM.W D2/D3,-(A7)
    RC_JSR_L(0x03C7EC, rc_dir_to_point_64);                                              // 03C7E6 JSR rc_dir_to_point_64
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);             // 03C7EC BTST #0,(frame byte).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C7F4, 0x03C7FC);                                     // 03C7F4 BNE.S
    RC_JSR_L(0x03C7FC, rc_turn_obj_toward_64);                                           // 03C7F6 JSR rc_turn_obj_toward_64
    RC_LABEL(0x03C7FC);
    RC_JSR_L(0x03C802, rc_obj_move);                                                     // 03C7FC JSR rc_obj_move
    RC_MOVEM_POP_W(0x000C);                                                              // 03C802 MOVEM.W (A7)+,D2/D3
    RC_JSR_L(0x03C80C, rc_dist_to_point);                                                // 03C806 JSR rc_dist_to_point
    shift_out();                                                                         // 03C80C SUB.W D7,8(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x40);                                                 // 03C810 MOVEQ #$40,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, -2);                                                   // 03C812 MOVEQ #-2,D2
    RC_LABEL(0x03C814);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);                                          // 03C814 ADDQ.W #1,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x100);                                      // 03C816 ADDI.W #$100,D1
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                              // 03C81A CMP.W D1,D0
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03C81C, 0x03C814);                                    // 03C81C BCC.S
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStages), 2);             // 03C81E BTST #2,31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C824, 0x03C838);                                     // 03C824 BEQ.S
    // The last leg arrives only in the ring 0x140-0x23F; within 0x1000 it is close.
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);                                        // 03C826 TST.W D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C828, 0x03C87C);                                     // 03C828 BEQ.S arrival
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x1000);                              // 03C82A CMPI.W #$1000,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03C82E, 0x03C83E);                                     // 03C82E BCC.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kStages, 3);               // 03C830 BSET #3,31(A6)
    RC_BRA_FWD(0x03C836, 0x03C83E);                                                      // 03C836 BRA.S
    RC_LABEL(0x03C838);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 6);                                   // 03C838 CMPI.W #6,D2
    RC_BCC_FWD(vxm_cond(CC_LS), 0x03C83C, 0x03C87C);                                     // 03C83C BLS.S arrival
    RC_LABEL(0x03C83E);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kCap));                  // 03C83E CMP.W 42(A5),D2
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03C842, 0x03C850);                                     // 03C842 BHI.S
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[2], RB(CPU.a[6] + kSpeed));                // 03C844 CMP.B 26(A6),D2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03C848, 0x03C84E);                                     // 03C848 BCC.S: it only falls
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[2]);         // 03C84A MOVE.B D2,26(A6)
    RC_LABEL(0x03C84E);
    RC_RTS();                                                                            // 03C84E RTS
    // Beyond the cap: a step toward it every 4th frame (16th on the last leg).
    RC_LABEL(0x03C850);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                    // 03C850 MOVEQ #3,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStages), 2);             // 03C852 BTST #2,31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C858, 0x03C85C);                                     // 03C858 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);                                                   // 03C85A MOVEQ #15,D0
    RC_LABEL(0x03C85C);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                    // 03C85C AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C862, 0x03C874);                                     // 03C862 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCap));                // 03C864 MOVE.W 42(A5),D2
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[2], RB(CPU.a[6] + kSpeed));                // 03C868 CMP.B 26(A6),D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C86C, 0x03C874);                                     // 03C86C BEQ.S
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03C86E, 0x03C876);                                     // 03C86E BCS.S: the cap is below
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                       // 03C870 ADDQ.B #1,26(A6)
    RC_LABEL(0x03C874);
    RC_RTS();                                                                            // 03C874 RTS
    RC_LABEL(0x03C876);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);                       // 03C876 SUBQ.B #1,26(A6)
    RC_RTS();                                                                            // 03C87A RTS

    // Arrival: the lowest stage bit still clear is set and names the stage.
    RC_LABEL(0x03C87C);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); old = bset_b_m(CPU.a[6] + kStages, 0);         // 03C87C BSET #0,31(A6)
    RC_BCC_FWD(!old, 0x03C882, 0x03C8C6);                                                // 03C882 BEQ.S stage 1
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); old = bset_b_m(CPU.a[6] + kStages, 1);         // 03C884 BSET #1,31(A6)
    RC_BCC_FWD(!old, 0x03C88A, 0x03C8F2);                                                // 03C88A BEQ.S stage 2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); old = bset_b_m(CPU.a[6] + kStages, 2);         // 03C88C BSET #2,31(A6)
    RC_BCC_FWD(!old, 0x03C892, 0x03C8A0);                                                // 03C892 BEQ.S stage 3
    // Stage 4: every flag cleared (the arrival plays again), the default pattern next.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStages);                           // 03C894 CLR.B 31(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPattern);                          // 03C898 CLR.W 46(A5)
    RC_BRA_BODY(0x03C89C, 0x03CC74, waypoint_arrival);                                   // 03C89C BRA.W the waypoint load
    // Stage 3: the next waypoint's target only.
    RC_LABEL(0x03C8A0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_WAYPOINTS);                                     // 03C8A0 LEA (G_WAYPOINTS).L,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kWaypoint));                  // 03C8A6 ADDA.W 40(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[5] + kTargetX, RL(CPU.a[0]));  // 03C8AA MOVE.L (A0),32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCap, 16);                // 03C8AE MOVE.W #16,42(A5)
    waypoint_step();                                                                     // 3C8B4-3C8C3
    RC_RTS();                                                                            // 03C8C4 RTS
    // Stage 1: up or down its own x line, after a hold of 30.
    RC_LABEL(0x03C8C6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, 0xF800);        // 03C8C6 MOVE.W #$F800,34(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kY), 0x1E00);                    // 03C8CC CMPI.W #$1E00,8(A6)
    RC_BCC_FWD(vxm_cond(CC_GT), 0x03C8D2, 0x03C8DA);                                     // 03C8D2 BGT.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, 0x5800);        // 03C8D4 MOVE.W #$5800,34(A5)
    RC_LABEL(0x03C8DA);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetX, RW(CPU.a[6] + kX));   // 03C8DA MOVE.W 6(A6),32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHold, 30);               // 03C8E0 MOVE.W #30,36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCap, 16);                // 03C8E6 MOVE.W #16,42(A5)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpeed);                            // 03C8EC CLR.B 26(A6)
    RC_RTS();                                                                            // 03C8F0 RTS
    // Stage 2: the turning flight's point, faced at once without a move.
    RC_LABEL(0x03C8F2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetX, 0x3800);        // 03C8F2 MOVE.W #$3800,32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHold, 20);               // 03C8F8 MOVE.W #20,36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCap, 20);                // 03C8FE MOVE.W #20,42(A5)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpeed);                            // 03C904 CLR.B 26(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTargetY);                          // 03C908 CLR.W 34(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kY), 0x1E00);                    // 03C90C CMPI.W #$1E00,8(A6)
    RC_BCC_FWD(vxm_cond(CC_GT), 0x03C912, 0x03C91A);                                     // 03C912 BGT.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, 0x5000);        // 03C914 MOVE.W #$5000,34(A5)
    RC_LABEL(0x03C91A);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x000C, CPU.a[5] + kTargetX, 2);   // 03C91A MOVEM.W 32(A5),D2/D3
    shift_in();                                                                          // 3C920-3C92D
    RC_JSR_L(0x03C934, rc_dir_to_point_64);                                              // 03C92E JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);           // 03C934 MOVE.B D1,27(A6)
    shift_out();                                                                         // 03C938 SUB.W D7,8(A6)
    RC_RTS();                                                                            // 03C93C RTS
    // Set-up: point and turning mode toward (0x3800, 0 or 0x5000), cap 20.
    RC_LABEL(0x03C93E);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kStages, 0x03);                    // 03C93E ORI.B #3,31(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetX, 0x3800);        // 03C944 MOVE.W #$3800,32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCap, 20);                // 03C94A MOVE.W #20,42(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTargetY);                          // 03C950 CLR.W 34(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x20);                    // 03C954 CMPI.B #$20,27(A6)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03C95A, 0x03C962);                                     // 03C95A BHI.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, 0x5000);        // 03C95C MOVE.W #$5000,34(A5)
    RC_LABEL(0x03C962);
    RC_RTS();                                                                            // 03C962 RTS
}

// Pattern 1: about (0x4C00, the target player's y), twice as far along y; with part 7's
// wide flag faster, three times along y, the centre kept to 0x0A00-0x31FF.
RC_ROUTINE(0x03C984, rc_large_g_orbit_1) {
    bool wide;
    if (hold_counts_down()) RC_RTS();                                                    // 3C984-3C98E
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03C990 TST.W (w_motion_freeze).L
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03C996, 0x03C98E);                                     // 03C996 BNE.S to the RTS
    RC_JSR_L(0x03C99E, rc_target_player);                                                // 03C998 JSR rc_target_player
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x60);                                                 // 03C99E MOVEQ #$60,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); wide = btst_b(RB(CPU.a[6] + kHatchFlags), kWideOrbit);   // 03C9A0 BTST #2,225(A6)
    if (!RC_BCC_FOLDED(!wide)) {                                                         // 03C9A6 BEQ.S
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xFF);                           // 03C9A8 MOVE.W #$FF,D0
    }
    orbit_angle();                                                                       // 3C9AC-3C9B5
    RC_JSR_L(0x03C9BC, rc_velocity_256);                                                 // 03C9B6 JSR rc_velocity_256
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x4C00);                                     // 03C9BC ADDI.W #$4C00,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kY));                  // 03C9C0 MOVE.W 8(A0),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); wide = btst_b(RB(CPU.a[6] + kHatchFlags), kWideOrbit);   // 03C9C4 BTST #2,225(A6)
    RC_BCC_FWD(!wide, 0x03C9CA, 0x03C9E2);                                               // 03C9CA BEQ.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0A00);                              // 03C9CC CMPI.W #$A00,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                               // 03C9D0 BCC.S
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0A00);                         // 03C9D2 MOVE.W #$A00,D0
    }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x3200);                              // 03C9D6 CMPI.W #$3200,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                               // 03C9DA BCS.S
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x3200);                         // 03C9DC MOVE.W #$3200,D0
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                               // 03C9E0 ADD.W D3,D0: the third dy
    RC_LABEL(0x03C9E2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                               // 03C9E2 ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                               // 03C9E4 ADD.W D3,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[0]);                            // 03C9E6 MOVE.W D0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                    // 03C9E8 MOVEQ #0,D7
    RC_TAIL_CALL(orbit_tail, 0x03C9EA, false);                                           // 3C9EA-3CA3D
}

// Pattern 2: about x 0x3A00 and 0x2000 to one side of the target player's y, the side
// changing every 128 frames, so the point loops once each side in turn.
RC_ROUTINE(0x03CA44, rc_large_g_orbit_2) {
    if (hold_counts_down()) RC_RTS();                                                    // 3CA44-3CA4E
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03CA50 TST.W (w_motion_freeze).L
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03CA56, 0x03CA4E);                                     // 03CA56 BNE.S to the RTS
    RC_JSR_L(0x03CA5E, rc_target_player);                                                // 03CA58 JSR rc_target_player
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF0);                               // 03CA5E MOVE.W #$F0,D0
    orbit_angle();                                                                       // 3CA62-3CA6B
    RC_JSR_L(0x03CA72, rc_velocity_256);                                                 // 03CA6C JSR rc_velocity_256
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x3A00);                                     // 03CA72 ADDI.W #$3A00,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kY));                  // 03CA76 MOVE.W 8(A0),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x2000);                                     // 03CA7A ADDI.W #$2000,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_frame_count + 1));                         // 03CA7E TST.B (frame byte).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                               // 03CA84 BPL.S
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x4000);                                 // 03CA86 SUBI.W #$4000,D0
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[0]);                               // 03CA8A ADD.W D0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                    // 03CA8C MOVEQ #0,D7
    RC_TAIL_CALL(orbit_tail, 0x03CA8E, false);                                           // 3CA8E-3CAE1
}

// Pattern 3: about the fixed screen point (0x3A00, 0x1E00).
RC_ROUTINE(0x03CAE8, rc_large_g_orbit_3) {
    if (hold_counts_down()) RC_RTS();                                                    // 3CAE8-3CAF2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x60);                                                 // 03CAF4 MOVEQ #$60,D0
    orbit_angle();                                                                       // 3CAF6-3CAFF
    RC_JSR_L(0x03CB06, rc_velocity_256);                                                 // 03CB00 JSR rc_velocity_256
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x3A00);                                     // 03CB06 ADDI.W #$3A00,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x1E00);                                     // 03CB0A ADDI.W #$1E00,D3
    RC_TAIL_CALL(orbit_tail, 0x03CB0E, false);                                           // 3CB0E-3CB61
}

// Pattern 4: about (0x3A00, 0x2800) in the shifted frame, a point fixed in the world.
RC_ROUTINE(0x03CB64, rc_large_g_orbit_4) {
    if (hold_counts_down()) RC_RTS();                                                    // 3CB64-3CB6E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x60);                                                 // 03CB70 MOVEQ #$60,D0
    orbit_angle();                                                                       // 3CB72-3CB7B
    RC_JSR_L(0x03CB82, rc_velocity_256);                                                 // 03CB7C JSR rc_velocity_256
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x3A00);                                     // 03CB82 ADDI.W #$3A00,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x2800);                                     // 03CB86 ADDI.W #$2800,D3
    shift_in();                                                                          // 3CB8A-3CB97
    RC_TAIL_CALL(orbit_tail, 0x03CB98, true);                                            // 3CB98-3CBEF
}
