// Large object D: the two escorts of large object C, three parts each (a body, a launcher
// and a turret) and a work cell. An escort rides along with C until C's signal releases
// it, flies off decelerating, comes back until it has passed C, and then orbits C on an
// ellipse with a sideways wobble; on the next signal it turns to its set angle, and on
// every further one it opens its launcher and swings around C, the launcher firing and,
// in the second half of the swing, the turret streaming bullets. Both escorts share one
// vitality; when it runs out, or the other escort has been destroyed, the escort pays out
// its bonus items and explodes.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCells = 4;   // body, launcher, turret, work cell

// A step of the launcher's code animation that the movement runs, acting when the
// launcher's countdown (its byte +16) borrows: the code of the table at the index (its
// word +22), the index then moved up (closing) or down (opening, without a bound) by 2; at
// the code `resize` the launcher takes `size` and `offsets`, and part 2's byte +16 its
// byte +17. Both forms end in a branch to the placement.
//   SUBQ.B #1,48(A6) ; BCC.W placement ; MOVE.B #1,48(A6) ; LEA (ESCORT_LAUNCHER_CODES).L,A0 ;
//   MOVE.W 54(A6),D0 ; MOVE.W 0(A0,D0.W),36(A6) ; ADDQ.W or SUBQ.W #2,54(A6) ;
//   CMPI.W #resize,36(A6) ; BNE.W placement ; MOVE.W #size,42(A6) ; MOVE.L #offsets,44(A6) ;
//   MOVE.B 81(A6),80(A6) ; BRA.W placement
// The body's y from the centre's y and the side's offset, in the riding, fly-out and
// return phases: MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
void ride_y() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 54));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + 26));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 8, CPU.d[0]);
}

struct LauncherStep {
    bool closing;
    uint32_t resize, size, offsets;
};
constexpr LauncherStep kClosing{true, 0x67D6, 0x0102, 0xF400FC00};
constexpr LauncherStep kOpening{false, 0x67D8, 0x0202, 0xF000FC00};

void launcher_code_step(const LauncherStep& s) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 48, 1);
    if (RC_BCCW_FOLDED(vxm_cond(CC_CC))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 48, 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ESCORT_LAUNCHER_CODES);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 54));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + 36, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_D16, 2));
    if (s.closing) addq_w_m(CPU.a[6] + 54, 2); else subq_w_m(CPU.a[6] + 54, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 36), s.resize);
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 42, s.size);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 44, s.offsets);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 80, RB(CPU.a[6] + 81));
    RC_BRA_FOLDED();
}

}  // namespace

// Init: the template, the start values and the shared vitality. The generic object task
// calls it once with the cells allocated.
RC_ROUTINE(0x032D14, rc_032d14) {
    // Four cells are written whatever the count byte says: with fewer, the writes would
    // land in other objects' cells.
    if (vxm_part_cells_short(kCells - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ESCORT_TEMPLATE);                                // 32D14 LEA (ESCORT_TEMPLATE).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 32D1A MOVEA.L A6,A1
    RC_JSR_L(0x032D22, rc_part_setup);                                                  // 32D1C JSR rc_part_setup
    // Riding along: the leader's position with the side's y offset.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 16));                // 32D22 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));                      // 32D26 MOVE.L (A0),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + 26));                    // 32D28 ADD.W 26(A5),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 32D2C MOVE.L D0,6(A6)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + 30);                               // 32D30 CLR.L 30(A5)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + 34);                               // 32D34 CLR.L 34(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 38, 0xBB5440C2);         // 32D38 MOVE.L #$BB5440C2,38(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 42, 0x2010);             // 32D40 MOVE.L #$00002010,42(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 46, 0x80);               // 32D48 MOVE.L #$00000080,46(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 50, 0x102);              // 32D50 MOVE.W #$0102,50(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 82, CPU.d[0]);            // 32D56 MOVE.L D0,82(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 86, CPU.d[0]);            // 32D5A MOVE.L D0,86(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + 52, CPU.d[0]);            // 32D5E MOVE.L D0,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 56, 0x1006);             // 32D62 MOVE.W #$1006,56(A5)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 98);                                   // 32D68 LEA 98(A6),A1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 32D6C MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 32D6E MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 32D70 MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 32D72 MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 32D74 MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 5, 1);                   // 32D76 MOVE.B #1,5(A5)
    // Each escort writes the shared vitality from its own template value.
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_destroyed_marks, RL(CPU.a[6] + 118)); // 32D7C MOVE.L 118(A6),(w_destroyed_marks).L
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 24));                             // 32D84 TST.W 24(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032D88, 0x032D9A);                                    // 32D88 BEQ.S done
    // The second escort: the mirrored orbit angle and wobble phase, and the other player.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + 5);                                // 32D8A CLR.B 5(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 39, 0xAC);               // 32D8E MOVE.B #$AC,39(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 45, 0x34);               // 32D94 MOVE.B #$34,45(A5)
    RC_LABEL(0x032D9A);
    RC_RTS();                                                                           // 32D9A RTS
}

// A frame of a living or exploding escort: the leader's samples, the shared vitality and
// hits, the movement by phase, then the drawing with the launcher and the turret.
RC_ROUTINE(0x032E10, rc_032e10) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 65), 7);                 // 32E10 BTST #7,65(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032E16, 0x032E42);                                    // 32E16 BEQ.S alive
    // Exploding: the turret, the launcher, then the body, whose step ends the frame. The
    // step takes its first-frame sound from the low bits of D4.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 64);                                   // 32E18 LEA 64(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 32E1C MOVE.B 1(A6),D4
    RC_JSR_L(0x032E26, rc_obj_explode_step);                                            // 32E20 JSR rc_obj_explode_step
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 32);                                   // 32E26 LEA -32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 32E2A MOVE.B 1(A6),D4
    RC_JSR_L(0x032E34, rc_obj_explode_step);                                            // 32E2E JSR rc_obj_explode_step
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 32);                                   // 32E34 LEA -32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 32E38 MOVE.B 1(A6),D4
    RC_JMP_TAIL(rc_obj_explode_step);                                                   // 32E3C JMP rc_obj_explode_step
    RC_LABEL(0x032E42);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));                            // 32E42 TST.W (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x032E48, 0x03359E);                                   // 32E48 BMI.W explode: the cancel-all event
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 32E4C TST.W (w_large_word3).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032E52, 0x0334AC);                                   // 32E52 BNE.W defeat: the other escort is gone
    // The leader's samples; the two older ones follow the view scroll.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + 52, RL(CPU.a[6] + 86));  // 32E56 MOVE.L 86(A6),52(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 86, RL(CPU.a[6] + 82));  // 32E5C MOVE.L 82(A6),86(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 16));                // 32E62 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + 82, RL(CPU.a[0]));       // 32E66 MOVE.L (A0),82(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));               // 32E6A MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 88, CPU.d[0]);              // 32E70 SUB.W D0,88(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + 54, CPU.d[0]);              // 32E74 SUB.W D0,54(A5)
    // Both escorts keep the smaller vitality (unsigned).
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_destroyed_marks));            // 32E78 MOVE.L (w_destroyed_marks).L,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 118));                // 32E7E MOVE.L 118(A6),D1
    RC_CYC(vxm_t_cmp(EA_DN, 4)); cmp_l(CPU.d[0], CPU.d[1]);                             // 32E82 CMP.L D1,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032E84, 0x032E8C);                                    // 32E84 BCC.S shared_to_own
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 118, CPU.d[0]);           // 32E86 MOVE.L D0,118(A6)
    RC_BRA_FWD(0x032E8A, 0x032E92);                                                     // 32E8A BRA.S hits
    RC_LABEL(0x032E8C);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_destroyed_marks, CPU.d[1]);       // 32E8C MOVE.L D1,(w_destroyed_marks).L
    RC_LABEL(0x032E92);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                // 32E92 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                         // 32E94 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032E96, 0x032ED4);                                    // 32E96 BEQ.S no_hit
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                            // 32E98 ANDI.B #$E3,(A6)
    RC_JSR_L(0x032EA2, rc_kill_award);                                                  // 32E9C JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + 2));                  // 32EA2 MOVE.B 2(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + 34));                 // 32EA6 MOVE.B 34(A6),D2
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                       // 32EAA TST.B D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032EAC, 0x032EB2);                                    // 32EAC BNE.S flash
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 32EAE MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x2F);                                                // 32EB0 MOVEQ #$2F,D2
    RC_LABEL(0x032EB2);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x30);                                      // 32EB2 EORI.B #$30,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x3D);                                      // 32EB6 EORI.B #$3D,D2
    // The damage is the hit counter's drop below 0x7FFF.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, 0x7FFF);                            // 32EBA MOVE.L #$00007FFF,D7
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + 24));                    // 32EC0 SUB.W 24(A6),D7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 24, 0x7FFF);             // 32EC4 MOVE.W #$7FFF,24(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[6] + 118, CPU.d[7]);             // 32ECA SUB.L D7,118(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x032ECE, 0x033488);                                   // 32ECE BMI.W defeated
    RC_BRA_FWD(0x032ED2, 0x032EF2);                                                     // 32ED2 BRA.S attributes
    RC_LABEL(0x032ED4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 32ED4 MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x2F);                                                // 32ED6 MOVEQ #$2F,D2
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[6] + 118), 0x1C00);                  // 32ED8 CMPI.L #$1C00,118(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032EE0, 0x032EF2);                                    // 32EE0 BCC.S attributes
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_frame_count));                // 32EE2 MOVE.W (w_frame_count).L,D3
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0xE);                                       // 32EE8 ANDI.W #$E,D3
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032EEC, 0x032EF2);                                    // 32EEC BNE.S attributes
    // Low vitality: dark on two frames in every 16.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 32EEE MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                   // 32EF0 MOVEQ #0,D2
    RC_LABEL(0x032EF2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 2, CPU.d[0]);             // 32EF2 MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 66, CPU.d[0]);            // 32EF6 MOVE.B D0,66(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 34, CPU.d[2]);            // 32EFA MOVE.B D2,34(A6)

    // ---- movement: riding along, fly-out, return, orbit ----
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 28));                             // 32EFE TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032F02, 0x032F52);                                    // 32F02 BNE.S released
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + 52));                 // 32F04 MOVE.L 52(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0xC000000);                                 // 32F08 ADDI.L #$0C000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 32F0E MOVE.L D0,6(A6)
    ride_y();                                                                     // 32F12 MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 32F1E MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 32F22 TST.W (A0)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032F24, 0x0331BA);                                   // 32F24 BEQ.W moved
    // The release: from now on the escort follows the leader long 298 bytes further on.
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 32F28 CLR.W (A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 28, 1);                  // 32F2A MOVE.W #1,28(A6)
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[5] + 16, 0x12A);                      // 32F30 ADDI.L #298,16(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0xA1);                    // 32F38 MOVE.B #$A1,(A6)
    RC_JSR_L(0x032F42, rc_trail_slot_find);                                             // 32F3C JSR rc_trail_slot_find
    // With every trail entry taken nothing is registered: the search then leaves A0 past
    // the table.
    RC_BCC_FWD(vxm_cond(CC_CS), 0x032F42, 0x032F46);                                    // 32F42 BCS.S trail_done
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                 // 32F44 MOVE.L A6,(A0)
    RC_LABEL(0x032F46);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                  // 32F46 BSET #2,(w_event_flags).L
    RC_BRA_FWD(0x032F4E, 0x0331BA);                                                     // 32F4E BRA.W moved
    RC_LABEL(0x032F52);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 30));                             // 32F52 TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032F56, 0x032F86);                                    // 32F56 BNE.S flown_out
    ride_y();                                                                     // 32F58 MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
    RC_JSR_L(0x032F6A, rc_obj_move_256);                                                // 32F64 JSR rc_obj_move_256
    // The speed counts down by 8, wrapping, and the fly-out ends only at 8 exactly.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 26, 8);                          // 32F6A SUBQ.B #8,26(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 26), 8);                        // 32F6E CMPI.B #8,26(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032F74, 0x0331BA);                                   // 32F74 BNE.W moved
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 27);                               // 32F78 CLR.B 27(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 30, 1);                  // 32F7C MOVE.W #1,30(A5)
    RC_BRA_FWD(0x032F82, 0x0331BA);                                                     // 32F82 BRA.W moved
    RC_LABEL(0x032F86);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 36));                             // 32F86 TST.W 36(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032F8A, 0x032FBC);                                    // 32F8A BNE.S orbit
    ride_y();                                                                     // 32F8C MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
    RC_JSR_L(0x032F9E, rc_obj_move_256);                                                // 32F98 JSR rc_obj_move_256
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 52));                 // 32F9E MOVE.W 52(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x840);                                     // 32FA2 SUBI.W #$840,D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + 6));                    // 32FA6 CMP.W 6(A6),D0
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x032FAA, 0x0331BA);                                   // 32FAA BCC.W moved
    // Arrived: the hit pass tests the body from now on.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 36, 1);                  // 32FAE MOVE.W #1,36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0xE1);                    // 32FB4 MOVE.B #$E1,(A6)
    RC_BRA_FWD(0x032FB8, 0x0331BA);                                                     // 32FB8 BRA.W moved
    RC_LABEL(0x032FBC);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 32FBC MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 32FC0 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032FC2, 0x033010);                                    // 32FC2 BNE.S signalled
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 36));                             // 32FC4 TST.W 36(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032FC8, 0x03318E);                                   // 32FC8 BEQ.W placement
    // Idle with the launcher out: the closing step, every other frame.
    launcher_code_step(kClosing); goto L_0x03318E;                             // 32FCC SUBQ.B #1,48(A6) ... BRA.W placement: the closing step
    RC_LABEL(0x033010);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 42));                             // 33010 TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033014, 0x03303E);                                    // 33014 BNE.S at_set_angle
    // Turning to the set angle, one step a frame.
    RC_CYC(VXM_T_MOVEQ); moveq(0, -1);                                                  // 33016 MOVEQ #-1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x40);                                                // 33018 MOVEQ #64,D1
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 24));                             // 3301A TST.W 24(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03301E, 0x033026);                                    // 3301E BEQ.S turn
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                   // 33020 MOVEQ #1,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xC0);                              // 33022 MOVE.W #$C0,D1
    RC_LABEL(0x033026);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + 39, CPU.d[0]);              // 33026 ADD.B D0,39(A5)
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + 39));                   // 3302A CMP.B 39(A5),D1
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03302E, 0x03318E);                                   // 3302E BNE.W placement
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 42, 1);                  // 33032 MOVE.W #1,42(A5)
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 33038 CLR.W (A0)
    RC_BRA_FWD(0x03303A, 0x03318E);                                                     // 3303A BRA.W placement
    RC_LABEL(0x03303E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 3303E TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033042, 0x033056);                                    // 33042 BEQ.S delay_over
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 48, 1);                          // 33044 SUBQ.W #1,48(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x033048, 0x03318E);                                   // 33048 BNE.W placement
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + 94, RW(CPU.a[5] + 50));  // 3304C MOVE.W 50(A5),94(A6)
    RC_BRA_FWD(0x033052, 0x03318E);                                                     // 33052 BRA.W placement
    RC_LABEL(0x033056);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 36), 0x67DC);                   // 33056 CMPI.W #$67DC,36(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03305C, 0x0330A2);                                    // 3305C BEQ.S swing
    // Opening: the index falls without a bound; the code table reads below it go through
    // the bus as they come.
    launcher_code_step(kOpening); goto L_0x03318E;                             // 3305E SUBQ.B #1,48(A6) ... BRA.W placement: the opening step
    RC_LABEL(0x0330A2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 40));                             // 330A2 TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0330A6, 0x0330DE);                                    // 330A6 BEQ.S second_stage
    // First stage: 64 frames, the step raised to 2 after the first 17.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 50));                 // 330A8 MOVE.B 50(A5),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 97), 0);                 // 330AC BTST #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0330B2, 0x0330B6);                                    // 330B2 BEQ.S first_sense
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 330B4 NEG.B D0
    RC_LABEL(0x0330B6);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + 39, CPU.d[0]);              // 330B6 ADD.B D0,39(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 40, 1);                          // 330BA SUBQ.B #1,40(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 56, 1);                          // 330BE SUBQ.B #1,56(A5)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0330C2, 0x03318E);                                   // 330C2 BCC.W placement
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 56, 0x10);               // 330C6 MOVE.B #16,56(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + 50), 2);                        // 330CC CMPI.B #2,50(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0330D2, 0x03318E);                                   // 330D2 BEQ.W placement
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + 50, 1);                          // 330D6 ADDQ.B #1,50(A5)
    RC_BRA_FWD(0x0330DA, 0x03318E);                                                     // 330DA BRA.W placement
    RC_LABEL(0x0330DE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 51));                 // 330DE MOVE.B 51(A5),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 97), 0);                 // 330E2 BTST #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0330E8, 0x0330EC);                                    // 330E8 BEQ.S second_sense
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 330EA NEG.B D0
    RC_LABEL(0x0330EC);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + 39, CPU.d[0]);              // 330EC ADD.B D0,39(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 57, 1);                          // 330F0 SUBQ.B #1,57(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0330F4, 0x033130);                                    // 330F4 BCC.S second_count
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 57, 3);                  // 330F6 MOVE.B #3,57(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + 51, 1);                          // 330FC ADDQ.B #1,51(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + 41), 0x90);                     // 33100 CMPI.B #144,41(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033106, 0x033130);                                    // 33106 BCC.S second_count
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 51, 2);                          // 33108 SUBQ.B #2,51(A5)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03310C, 0x033130);                                    // 3310C BHI.S second_count
    // The step would reach 0: the swing ends now at 66 or 194, else in the next frame.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 51, 1);                  // 3310E MOVE.B #1,51(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 41, 2);                  // 33114 MOVE.B #2,41(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + 39));                 // 3311A MOVE.B 39(A5),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x42);                               // 3311E CMPI.B #66,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033122, 0x03312A);                                    // 33122 BEQ.S ends_now
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0xC2);                               // 33124 CMPI.B #$C2,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033128, 0x033130);                                    // 33128 BNE.S second_count
    RC_LABEL(0x03312A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 41, 1);                  // 3312A MOVE.B #1,41(A5)
    RC_LABEL(0x033130);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 41, 1);                          // 33130 SUBQ.B #1,41(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x033134, 0x03318E);                                   // 33134 BNE.W placement
    // The swing's end: the angle steps back, the delays and steps are reset, and the next
    // swing turns the other way.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 51));                 // 33138 MOVE.B 51(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                              // 3313C ADD.B D0,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 97), 0);                 // 3313E BTST #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033144, 0x033148);                                    // 33144 BEQ.S back_sense
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 33146 NEG.B D0
    RC_LABEL(0x033148);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + 39, CPU.d[0]);              // 33148 SUB.B D0,39(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 3314C MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 33150 CLR.W (A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 40, 0x40C2);             // 33152 MOVE.W #$40C2,40(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 48, 0x80);               // 33158 MOVE.W #$0080,48(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 50, 0x84);               // 3315E MOVE.B #$84,50(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 56, 0x1006);             // 33164 MOVE.W #$1006,56(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 50, 0x102);              // 3316A MOVE.W #$0102,50(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 80, RB(CPU.a[6] + 81));  // 33170 MOVE.B 81(A6),80(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 92, RB(CPU.a[6] + 93));  // 33176 MOVE.B 93(A6),92(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 97, 0);                   // 3317C BCHG #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033182, 0x033188);                                    // 33182 BEQ.S side_kept
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + 53, 1);                          // 33184 ADDQ.B #1,53(A6)
    RC_LABEL(0x033188);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 52, RB(CPU.a[6] + 53));  // 33188 MOVE.B 53(A6),52(A6)
    RC_LABEL(0x03318E);
    // On the ellipse around the centre, then the wobble in x.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[5] + 52));   // 3318E MOVE.L 52(A5),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 33194 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 38));                 // 33196 MOVE.B 38(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 3319A MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + 39));                 // 3319C MOVE.B 39(A5),D1
    RC_JSR_L(0x0331A6, rc_velocity_256);                                                // 331A0 JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);                           // 331A6 MOVE.W D2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                              // 331A8 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                              // 331AA ADD.W D2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 6, CPU.d[0]);               // 331AC ADD.W D0,6(A6)
    RC_CYC(vxm_t_shift(2, 2)); asl_w(3, 2);                                             // 331B0 ASL.W #2,D3
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 8, CPU.d[3]);               // 331B2 ADD.W D3,8(A6)
    RC_BSR(0x0331BA, rc_0338a4);                                                        // 331B6 BSR.W rc_0338a4
    RC_LABEL(0x0331BA);

    // ---- drawing, launcher and turret ----
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 28));                             // 331BA TST.W 28(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0331BE, 0x0332CE);                                   // 331BE BEQ.W body
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));               // 331C2 MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 100, CPU.d[0]);             // 331C8 SUB.W D0,100(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 104, CPU.d[0]);             // 331CC SUB.W D0,104(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 108, CPU.d[0]);             // 331D0 SUB.W D0,108(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 112, CPU.d[0]);             // 331D4 SUB.W D0,112(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 116, CPU.d[0]);             // 331D8 SUB.W D0,116(A6)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count+1), 0);              // 331DC BTST #0,(w_frame_count+1).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0331E4, 0x0332CE);                                   // 331E4 BEQ.W body
    // The ring: sixteen sprites, the first code one further each odd frame.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 58));                 // 331E8 MOVE.W 58(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 60));                 // 331EC MOVE.W 60(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 62));                 // 331F0 MOVE.W 62(A6),D5
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 60);                               // 331F4 CLR.W 60(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                   // 331F8 MOVEQ #0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0xF);                                                 // 331FA MOVEQ #15,D7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, ESCORT_RING_OFFSETS);                            // 331FC LEA (ESCORT_RING_OFFSETS).L,A2
    RC_LABEL(0x033202);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + 6));                  // 33202 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(3, RW(CPU.a[2] + rc_sx_w(CPU.d[6])));     // 33206 ADD.W 0(A2,D6.W),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 8));                  // 3320A MOVE.W 8(A6),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(4, RW(CPU.a[2] + rc_sx_w(CPU.d[6]) + 2)); // 3320E ADD.W 2(A2,D6.W),D4
    RC_JSR_L(0x033218, rc_staging_a_add_regs);                                          // 33212 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);                                         // 33218 ADDQ.W #1,D2
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 0x64A9);                             // 3321A CMPI.W #$64A9,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03321E, 0x033224);                                    // 3321E BNE.S ring_code
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x64A3);                            // 33220 MOVE.W #$64A3,D2
    RC_LABEL(0x033224);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 4);                                         // 33224 SUBQ.W #4,D6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033226, 0x03322A);                                    // 33226 BCC.S ring_offset
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0x3C);                                                // 33228 MOVEQ #60,D6
    RC_LABEL(0x03322A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 60));                             // 3322A TST.W 60(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03322E, 0x033234);                                    // 3322E BNE.S ring_next
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 60, CPU.d[2]);            // 33230 MOVE.W D2,60(A6)
    RC_LABEL(0x033234);
    RC_DBRA(7, 0x033234, 0x033202);                                                     // 33234 DBRA D7,ring
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 114, RL(CPU.a[6] + 110)); // 33238 MOVE.L 110(A6),114(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 110, RL(CPU.a[6] + 106)); // 3323E MOVE.L 106(A6),110(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 106, RL(CPU.a[6] + 102)); // 33244 MOVE.L 102(A6),106(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 102, RL(CPU.a[6] + 98)); // 3324A MOVE.L 98(A6),102(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 98, RL(CPU.a[6] + 6));   // 33250 MOVE.L 6(A6),98(A6)
    // The afterimages, oldest first, each a shade brighter than the one before.
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + 114);                                  // 33256 LEA 114(A6),A2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x2630);                            // 3325A MOVE.W #$2630,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                   // 3325E MOVEQ #3,D7
    RC_LABEL(0x033260);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                           // 33260 MOVE.W D6,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 4));                  // 33262 MOVE.W 4(A6),D2
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2]));                      // 33266 MOVE.W (A2),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + 12));                    // 33268 ADD.W 12(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + 2));                  // 3326C MOVE.W 2(A2),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + 14));                    // 33270 ADD.W 14(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 10));                 // 33274 MOVE.W 10(A6),D5
    RC_JSR_L(0x03327E, rc_staging_a_add_regs);                                          // 33278 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 68));                 // 3327E MOVE.W 68(A6),D2
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2]));                      // 33282 MOVE.W (A2),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);                                     // 33284 SUBI.W #$200,D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + 76));                    // 33288 ADD.W 76(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + 2));                  // 3328C MOVE.W 2(A2),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + 78));                    // 33290 ADD.W 78(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 74));                 // 33294 MOVE.W 74(A6),D5
    RC_JSR_L(0x03329E, rc_staging_a_add_regs);                                          // 33298 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 36));                             // 3329E TST.W 36(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0332A2, 0x0332C4);                                    // 332A2 BEQ.S afterimage_next
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x700);                                     // 332A4 ADDI.W #$0700,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 36));                 // 332A8 MOVE.W 36(A6),D2
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2]));                      // 332AC MOVE.W (A2),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + 44));                    // 332AE ADD.W 44(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + 2));                  // 332B2 MOVE.W 2(A2),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + 46));                    // 332B6 ADD.W 46(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 42));                 // 332BA MOVE.W 42(A6),D5
    RC_JSR_L(0x0332C4, rc_staging_a_add_regs);                                          // 332BE JSR rc_staging_a_add_regs
    RC_LABEL(0x0332C4);
    RC_CYC(vxm_t_addq(EA_AN, 4)); subq_a(2, 4);                                         // 332C4 SUBQ.W #4,A2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 0x100);                                     // 332C6 SUBI.W #$100,D6
    RC_DBRA(7, 0x0332CA, 0x033260);                                                     // 332CA DBRA D7,afterimage
    RC_LABEL(0x0332CE);
    RC_JSR_L(0x0332D4, rc_staging_a_add_obj);                                           // 332CE JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 38, RL(CPU.a[6] + 6));   // 332D4 MOVE.L 6(A6),38(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                  // 332DA MOVE.L 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x2000000);                                 // 332DE SUBI.L #$02000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 70, CPU.d[0]);            // 332E4 MOVE.L D0,70(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 332E8 LEA 32(A6),A6
    // The launcher, hidden until the set angle has first been reached.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 42));                             // 332EC TST.W 42(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0332F0, 0x0333B8);                                   // 332F0 BEQ.W turret
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 332F4 MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 332F8 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0332FA, 0x0333AC);                                    // 332FA BEQ.S launcher_drawn
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), 0x67DC);                    // 332FC CMPI.W #$67DC,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033302, 0x03336A);                                    // 33302 BNE.S launcher_opening
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 33304 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03330A, 0x0333AC);                                    // 3330A BNE.S launcher_drawn
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 18, 1);                          // 3330C SUBQ.B #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033310, 0x0333AC);                                    // 33310 BCC.S launcher_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 18, 0x10);               // 33312 MOVE.B #16,18(A6)
    RC_JSR_L(0x03331E, rc_random_byte);                                                 // 33318 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                        // 3331E EXT.W D0
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                             // 33320 ASR.W #1,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xFFF4);                                    // 33322 ADDI.W #$FFF4,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 33326 SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x26);                              // 33328 MOVE.W #$0026,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x20);                                                // 3332C MOVEQ #32,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 3332E MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0xDC00000);                                 // 33332 SUBI.L #$0DC00000,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x180);                                     // 33338 ADDI.W #$0180,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x67E4);                            // 3333C MOVE.W #$67E4,D7
    // The two muzzles take turns.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 1, 0);                    // 33340 BCHG #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033346, 0x033350);                                    // 33346 BEQ.S launcher_muzzle
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x340);                                     // 33348 SUBI.W #$0340,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x67E0);                            // 3334C MOVE.W #$67E0,D7
    RC_LABEL(0x033350);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 33350 MOVEQ #0,D3
    RC_JSR_L(0x033358, rc_bullet_fire);                                                 // 33352 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 4, CPU.d[7]);             // 33358 MOVE.W D7,4(A6)
    RC_JSR_L(0x033362, rc_staging_a_add_obj);                                           // 3335C JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x67DC);              // 33362 MOVE.W #$67DC,4(A6)
    RC_BRA_FWD(0x033368, 0x0333B8);                                                     // 33368 BRA.S turret
    RC_LABEL(0x03336A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 16, 1);                          // 3336A SUBQ.B #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03336E, 0x0333AC);                                    // 3336E BCC.S launcher_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 1);                  // 33370 MOVE.B #1,16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 22));                 // 33376 MOVE.W 22(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ESCORT_LAUNCHER_CODES);                          // 3337A LEA (ESCORT_LAUNCHER_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + 4, RW(CPU.a[0] + rc_sx_w(CPU.d[0]))); // 33380 MOVE.W 0(A0,D0.W),4(A6)
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 2);                                         // 33386 SUBQ.W #2,D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x033388, 0x03338C);                                    // 33388 BPL.S launcher_index
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 3338A MOVEQ #0,D0
    RC_LABEL(0x03338C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 22, CPU.d[0]);            // 3338C MOVE.W D0,22(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), 0x67D8);                    // 33390 CMPI.W #$67D8,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033396, 0x0333AC);                                    // 33396 BNE.S launcher_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 10, 0x202);              // 33398 MOVE.W #$0202,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 12, 0xF000FC00);         // 3339E MOVE.L #$F000FC00,12(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 48, RB(CPU.a[6] + 49));  // 333A6 MOVE.B 49(A6),48(A6)
    RC_LABEL(0x0333AC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 4));                              // 333AC TST.W 4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0333B0, 0x0333B8);                                    // 333B0 BEQ.S turret
    RC_JSR_L(0x0333B8, rc_staging_a_add_obj);                                           // 333B2 JSR rc_staging_a_add_obj
    RC_LABEL(0x0333B8);
    // The turret: its frame is chosen by the direction before this frame's turn.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 333B8 LEA 32(A6),A6
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 333BC MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 27));                 // 333BE MOVE.B 27(A6),D1
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                         // 333C2 ADDQ.B #2,D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);                                      // 333C4 ANDI.B #$3C,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                           // 333C8 MOVE.W D1,D7
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 333CA TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0333D0, 0x03345E);                                   // 333D0 BNE.W turret_drawn
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 33), 0);                 // 333D4 BTST #0,33(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0333DA, 0x0333F8);                                    // 333DA BEQ.S toward_player
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + 52));                 // 333DC MOVE.W 52(A5),D2
    RC_CYC(VXM_T_EXT); ext_l(2);                                                        // 333E0 EXT.L D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[5] + 54));                 // 333E2 MOVE.W 54(A5),D3
    RC_CYC(VXM_T_EXT); ext_l(3);                                                        // 333E6 EXT.L D3
    RC_JSR_L(0x0333EE, rc_dir_to_point_64);                                             // 333E8 JSR rc_dir_to_point_64
    RC_JSR_L(0x0333F4, rc_turn_obj_toward_64);                                          // 333EE JSR rc_turn_obj_toward_64
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);                                                   // 333F4 MOVEQ #1,D4
    RC_BRA_FWD(0x0333F6, 0x033400);                                                     // 333F6 BRA.S turned
    RC_LABEL(0x0333F8);
    RC_JSR_L(0x0333FE, rc_home_to_player_64);                                           // 333F8 JSR rc_home_to_player_64
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                   // 333FE MOVEQ #0,D4
    RC_LABEL(0x033400);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] - 33, CPU.d[1]);            // 33400 MOVE.B D1,-33(A6)
    // The stream: only in the second stage of a swing.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 42));                             // 33404 TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033408, 0x03345E);                                    // 33408 BEQ.S turret_drawn
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 3340A MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 3340E TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033410, 0x03345E);                                    // 33410 BEQ.S turret_drawn
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 40));                             // 33412 TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033416, 0x03345E);                                    // 33416 BNE.S turret_drawn
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 33418 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03341E, 0x03345E);                                    // 3341E BNE.S turret_drawn
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 28, 1);                          // 33420 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033424, 0x03345E);                                    // 33424 BNE.S turret_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 28, 1);                  // 33426 MOVE.B #1,28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] - 33));                 // 3342C MOVE.B -33(A6),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_SHOT_MUZZLES);                            // 33430 LEA (GROUND_SHOT_MUZZLES).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 33436 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));     // 3343A ADD.L 0(A0,D7.W),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70011);                        // 3343E MOVE.L #$FFF70011,D0
    // Aimed at the centre the speed alternates between two offsets.
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);                                       // 33444 TST.B D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033446, 0x033456);                                    // 33446 BEQ.S turret_fire
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 33, 1);                   // 33448 BCHG #1,33(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03344E, 0x033456);                                    // 3344E BEQ.S turret_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0011);                        // 33450 MOVE.L #$FFFB0011,D0
    RC_LABEL(0x033456);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 33456 MOVEQ #0,D3
    RC_JSR_L(0x03345E, rc_bullet_fire);                                                 // 33458 JSR rc_bullet_fire
    RC_LABEL(0x03345E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                           // 3345E MOVE.W D7,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x824D);                                    // 33460 ADDI.W #$824D,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 4, CPU.d[0]);             // 33464 MOVE.W D0,4(A6)
    // Part 2 into staging list A in line, as rc_staging_a_add_obj writes it; a full list
    // takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));                  // 33468 MOVEA.L (w_stage_ptr_a).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);                                  // 3346E LEA 2(A6),A1
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                         // 33472 MOVE.W #$8000,(A0)+
        if (room) move_w_m(entry, 0x8000); else tst_w(0x8000);
        for (uint32_t i = 0; i < 3; ++i) {                                                 // 33476 MOVE.L (A1)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(1, 4));
            if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // 3347C MOVE.W (A1)+,(A0)+
        {
            const uint32_t v = RW(rc_postinc(1, 2));
            if (room) move_w_m(entry + 14, v); else tst_w(v);
        }
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                                      // 3347E CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                             // 33480 MOVE.L A0,(w_stage_ptr_a).L
        if (room) move_l_m(w_stage_ptr_a, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_RTS();                                                                           // 33486 RTS

    RC_LABEL(0x033488);
    // Score by the phase: before the opening delay has run out, until the second stage,
    // during it.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x1000);                            // 33488 MOVE.L #$1000,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 3348E TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033492, 0x0334A6);                                    // 33492 BNE.S award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x2000);                            // 33494 MOVE.L #$2000,D0
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 40));                             // 3349A TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03349E, 0x0334A6);                                    // 3349E BNE.S award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x4000);                            // 334A0 MOVE.L #$4000,D0
    RC_LABEL(0x0334A6);
    RC_JSR_L(0x0334AC, rc_score_award);                                                 // 334A6 JSR rc_score_award
    RC_LABEL(0x0334AC);
    RC_JSR_L(0x0334B2, rc_bullets_cancel_award);                                        // 334AC JSR rc_bullets_cancel_award
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 334B2 MOVEQ #4,D0
    RC_JSR_L(0x0334BA, rc_bonus_spawn);                                                 // 334B4 JSR rc_bonus_spawn
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 334BA TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0334BE, 0x033500);                                    // 334BE BNE.S marks
    // After the opening delay four more items, at the history positions, oldest first.
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); { const uint32_t v = RL(CPU.a[6] + 6); move_l_m(rc_predec(7, 4), v); } // 334C0 MOVE.L 6(A6),-(A7)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 114));  // 334C4 MOVE.L 114(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 334CA MOVEQ #4,D0
    RC_JSR_L(0x0334D2, rc_bonus_spawn);                                                 // 334CC JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 110));  // 334D2 MOVE.L 110(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 334D8 MOVEQ #4,D0
    RC_JSR_L(0x0334E0, rc_bonus_spawn);                                                 // 334DA JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 106));  // 334E0 MOVE.L 106(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 334E6 MOVEQ #4,D0
    RC_JSR_L(0x0334EE, rc_bonus_spawn);                                                 // 334E8 JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 102));  // 334EE MOVE.L 102(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 334F4 MOVEQ #4,D0
    RC_JSR_L(0x0334FC, rc_bonus_spawn);                                                 // 334F6 JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); { const uint32_t v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + 6, v); } // 334FC MOVE.L (A7)+,6(A6)
    RC_LABEL(0x033500);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word3, 1);                 // 33500 MOVE.W #1,(w_large_word3).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word0);                              // 33508 CLR.L (w_large_word0).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x30000);                           // 3350E MOVE.L #$00030000,D0
    RC_JSR_L(0x03351A, rc_fragment_spawn);                                              // 33514 JSR rc_fragment_spawn
    // Four bursts along the history; the block's bytes +20 on stay as earlier users left them.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                 // 3351A LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[0], RL(CPU.a[6] + 102));      // 33520 MOVE.L 102(A6),(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 4);                                // 33524 CLR.W 4(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 6);                                // 33528 CLR.L 6(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 10);                               // 3352C CLR.W 10(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 12, RB(CPU.a[6] + 3));   // 33530 MOVE.B 3(A6),12(A0)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + 13);                               // 33536 CLR.B 13(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 14, 1);                  // 3353A MOVE.B #1,14(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 15, RB(CPU.a[6] + 30));  // 33540 MOVE.B 30(A6),15(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 16, 0x20000);            // 33546 MOVE.L #$00020000,16(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 3354E MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000500);                         // 33550 MOVE.L #$05000500,D3
    RC_JSR_L(0x03355C, rc_task_start_with_block);                                       // 33556 JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + 106)); // 3355C MOVE.L 106(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 33564 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000508);                         // 33566 MOVE.L #$05000508,D3
    RC_JSR_L(0x033572, rc_task_start_with_block);                                       // 3356C JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + 110)); // 33572 MOVE.L 110(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 3357A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000510);                         // 3357C MOVE.L #$05000510,D3
    RC_JSR_L(0x033588, rc_task_start_with_block);                                       // 33582 JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + 114)); // 33588 MOVE.L 114(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 33590 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000518);                         // 33592 MOVE.L #$05000518,D3
    RC_JSR_L(0x03359E, rc_task_start_with_block);                                       // 33598 JSR rc_task_start_with_block
    RC_LABEL(0x03359E);
    // Body and launcher fly apart on their own speeds; the turret explodes where it is.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, 0x103E);             // 3359E MOVE.W #$103E,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 16, 0x20);               // 335A4 MOVE.W #$0020,16(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x400);                       // 335AA SUBI.W #$400,6(A6)
    RC_JSR_L(0x0335B6, rc_obj_explode_begin_keep);                                      // 335B0 JSR rc_obj_explode_begin_keep
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 335B6 LEA 32(A6),A6
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x800);                       // 335BA SUBI.W #$800,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, 0x1802);             // 335C0 MOVE.W #$1802,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 16, 0x10);               // 335C6 MOVE.W #$0010,16(A6)
    RC_JSR_L(0x0335D2, rc_obj_explode_begin_keep);                                      // 335CC JSR rc_obj_explode_begin_keep
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 335D2 LEA 32(A6),A6
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x400);                       // 335D6 SUBI.W #$400,6(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                  // 335DC JMP rc_obj_explode_begin
}

// The sideways wobble: x moves by the velocity of the wobble speed in the wobble phase,
// which advances by one of 64 steps a frame.
RC_ROUTINE(0x0338A4, rc_0338a4) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 338A4 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 44));                 // 338A6 MOVE.B 44(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x3F);                                                // 338AA MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + 45));                    // 338AC AND.B 45(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[1]);                           // 338B0 MOVE.W D1,D4
    RC_JSR_L(0x0338B8, rc_velocity_64);                                                 // 338B2 JSR rc_velocity_64
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 6, CPU.d[2]);               // 338B8 ADD.W D2,6(A6)
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(4, 1);                                         // 338BC ADDQ.B #1,D4
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(4, 0x3F);                                      // 338BE ANDI.B #63,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 45, CPU.d[4]);            // 338C2 MOVE.B D4,45(A5)
    RC_RTS();                                                                           // 338C6 RTS
}
