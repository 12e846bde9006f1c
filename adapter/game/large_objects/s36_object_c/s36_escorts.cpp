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
RC_ROUTINE(0x032D14, rc_large_d_escort_init) {
    // Four cells are written whatever the count byte says: with fewer, the writes would
    // land in other objects' cells.
    if (vxm_part_cells_short(kCells - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ESCORT_TEMPLATE);                                // 032D14 LEA (ESCORT_TEMPLATE).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 032D1A MOVEA.L A6,A1
    RC_JSR_L(0x032D22, rc_part_setup);                                                  // 032D1C JSR rc_part_setup
    // Riding along: the leader's position with the side's y offset.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 16));                // 032D22 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));                      // 032D26 MOVE.L (A0),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + 26));                    // 032D28 ADD.W 26(A5),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 032D2C MOVE.L D0,6(A6)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + 30);                               // 032D30 CLR.L 30(A5)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + 34);                               // 032D34 CLR.L 34(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 38, 0xBB5440C2);         // 032D38 MOVE.L #$BB5440C2,38(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 42, 0x2010);             // 032D40 MOVE.L #$00002010,42(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 46, 0x80);               // 032D48 MOVE.L #$00000080,46(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 50, 0x102);              // 032D50 MOVE.W #$0102,50(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 82, CPU.d[0]);            // 032D56 MOVE.L D0,82(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 86, CPU.d[0]);            // 032D5A MOVE.L D0,86(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + 52, CPU.d[0]);            // 032D5E MOVE.L D0,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 56, 0x1006);             // 032D62 MOVE.W #$1006,56(A5)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 98);                                   // 032D68 LEA 98(A6),A1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 032D6C MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 032D6E MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 032D70 MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 032D72 MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(1, 4), v); } // 032D74 MOVE.L D0,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 5, 1);                   // 032D76 MOVE.B #1,5(A5)
    // Each escort writes the shared vitality from its own template value.
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_destroyed_marks, RL(CPU.a[6] + 118)); // 032D7C MOVE.L 118(A6),(w_destroyed_marks).L
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 24));                             // 032D84 TST.W 24(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032D88, 0x032D9A);                                    // 032D88 BEQ.S done
    // The second escort: the mirrored orbit angle and wobble phase, and the other player.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + 5);                                // 032D8A CLR.B 5(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 39, 0xAC);               // 032D8E MOVE.B #$AC,39(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 45, 0x34);               // 032D94 MOVE.B #$34,45(A5)
    RC_LABEL(0x032D9A);
    RC_RTS();                                                                           // 032D9A RTS
}

// A frame of a living or exploding escort: the leader's samples, the shared vitality and
// hits, the movement by phase, then the drawing with the launcher and the turret.
RC_ROUTINE(0x032E10, rc_large_d_escort_update) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 65), 7);                 // 032E10 BTST #7,65(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032E16, 0x032E42);                                    // 032E16 BEQ.S alive
    // Exploding: the turret, the launcher, then the body, whose step ends the frame. The
    // step takes its first-frame sound from the low bits of D4.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 64);                                   // 032E18 LEA 64(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 032E1C MOVE.B 1(A6),D4
    RC_JSR_L(0x032E26, rc_obj_explode_step);                                            // 032E20 JSR rc_obj_explode_step
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 32);                                   // 032E26 LEA -32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 032E2A MOVE.B 1(A6),D4
    RC_JSR_L(0x032E34, rc_obj_explode_step);                                            // 032E2E JSR rc_obj_explode_step
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 32);                                   // 032E34 LEA -32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 032E38 MOVE.B 1(A6),D4
    RC_JMP_TAIL(rc_obj_explode_step);                                                   // 032E3C JMP rc_obj_explode_step
    RC_LABEL(0x032E42);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));                            // 032E42 TST.W (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x032E48, 0x03359E);                                   // 032E48 BMI.W explode: the cancel-all event
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032E4C TST.W (w_large_word3).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032E52, 0x0334AC);                                   // 032E52 BNE.W defeat: the other escort is gone
    // The leader's samples; the two older ones follow the view scroll.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + 52, RL(CPU.a[6] + 86));  // 032E56 MOVE.L 86(A6),52(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 86, RL(CPU.a[6] + 82));  // 032E5C MOVE.L 82(A6),86(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 16));                // 032E62 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + 82, RL(CPU.a[0]));       // 032E66 MOVE.L (A0),82(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));               // 032E6A MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 88, CPU.d[0]);              // 032E70 SUB.W D0,88(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + 54, CPU.d[0]);              // 032E74 SUB.W D0,54(A5)
    // Both escorts keep the smaller vitality (unsigned).
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_destroyed_marks));            // 032E78 MOVE.L (w_destroyed_marks).L,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 118));                // 032E7E MOVE.L 118(A6),D1
    RC_CYC(vxm_t_cmp(EA_DN, 4)); cmp_l(CPU.d[0], CPU.d[1]);                             // 032E82 CMP.L D1,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032E84, 0x032E8C);                                    // 032E84 BCC.S shared_to_own
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 118, CPU.d[0]);           // 032E86 MOVE.L D0,118(A6)
    RC_BRA_FWD(0x032E8A, 0x032E92);                                                     // 032E8A BRA.S hits
    RC_LABEL(0x032E8C);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_destroyed_marks, CPU.d[1]);       // 032E8C MOVE.L D1,(w_destroyed_marks).L
    RC_LABEL(0x032E92);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                // 032E92 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                         // 032E94 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032E96, 0x032ED4);                                    // 032E96 BEQ.S no_hit
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                            // 032E98 ANDI.B #$E3,(A6)
    RC_JSR_L(0x032EA2, rc_kill_award);                                                  // 032E9C JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + 2));                  // 032EA2 MOVE.B 2(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + 34));                 // 032EA6 MOVE.B 34(A6),D2
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                       // 032EAA TST.B D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032EAC, 0x032EB2);                                    // 032EAC BNE.S flash
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 032EAE MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x2F);                                                // 032EB0 MOVEQ #$2F,D2
    RC_LABEL(0x032EB2);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x30);                                      // 032EB2 EORI.B #$30,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x3D);                                      // 032EB6 EORI.B #$3D,D2
    // The damage is the hit counter's drop below 0x7FFF.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, 0x7FFF);                            // 032EBA MOVE.L #$00007FFF,D7
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + 24));                    // 032EC0 SUB.W 24(A6),D7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 24, 0x7FFF);             // 032EC4 MOVE.W #$7FFF,24(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[6] + 118, CPU.d[7]);             // 032ECA SUB.L D7,118(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x032ECE, 0x033488);                                   // 032ECE BMI.W defeated
    RC_BRA_FWD(0x032ED2, 0x032EF2);                                                     // 032ED2 BRA.S attributes
    RC_LABEL(0x032ED4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 032ED4 MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x2F);                                                // 032ED6 MOVEQ #$2F,D2
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[6] + 118), 0x1C00);                  // 032ED8 CMPI.L #$1C00,118(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032EE0, 0x032EF2);                                    // 032EE0 BCC.S attributes
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_frame_count));                // 032EE2 MOVE.W (w_frame_count).L,D3
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0xE);                                       // 032EE8 ANDI.W #$E,D3
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032EEC, 0x032EF2);                                    // 032EEC BNE.S attributes
    // Low vitality: dark on two frames in every 16.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 032EEE MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                   // 032EF0 MOVEQ #0,D2
    RC_LABEL(0x032EF2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 2, CPU.d[0]);             // 032EF2 MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 66, CPU.d[0]);            // 032EF6 MOVE.B D0,66(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 34, CPU.d[2]);            // 032EFA MOVE.B D2,34(A6)

    // ---- movement: riding along, fly-out, return, orbit ----
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 28));                             // 032EFE TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032F02, 0x032F52);                                    // 032F02 BNE.S released
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + 52));                 // 032F04 MOVE.L 52(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0xC000000);                                 // 032F08 ADDI.L #$0C000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 032F0E MOVE.L D0,6(A6)
    ride_y();                                                                     // 032F12 MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 032F1E MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 032F22 TST.W (A0)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032F24, 0x0331BA);                                   // 032F24 BEQ.W moved
    // The release: from now on the escort follows the leader long 298 bytes further on.
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 032F28 CLR.W (A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 28, 1);                  // 032F2A MOVE.W #1,28(A6)
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[5] + 16, 0x12A);                      // 032F30 ADDI.L #298,16(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0xA1);                    // 032F38 MOVE.B #$A1,(A6)
    RC_JSR_L(0x032F42, rc_trail_slot_find);                                             // 032F3C JSR rc_trail_slot_find
    // With every trail entry taken nothing is registered: the search then leaves A0 past
    // the table.
    RC_BCC_FWD(vxm_cond(CC_CS), 0x032F42, 0x032F46);                                    // 032F42 BCS.S trail_done
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                 // 032F44 MOVE.L A6,(A0)
    RC_LABEL(0x032F46);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                  // 032F46 BSET #2,(w_event_flags).L
    RC_BRA_FWD(0x032F4E, 0x0331BA);                                                     // 032F4E BRA.W moved
    RC_LABEL(0x032F52);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 30));                             // 032F52 TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032F56, 0x032F86);                                    // 032F56 BNE.S flown_out
    ride_y();                                                                     // 032F58 MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
    RC_JSR_L(0x032F6A, rc_obj_move_256);                                                // 032F64 JSR rc_obj_move_256
    // The speed counts down by 8, wrapping, and the fly-out ends only at 8 exactly.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 26, 8);                          // 032F6A SUBQ.B #8,26(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 26), 8);                        // 032F6E CMPI.B #8,26(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032F74, 0x0331BA);                                   // 032F74 BNE.W moved
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 27);                               // 032F78 CLR.B 27(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 30, 1);                  // 032F7C MOVE.W #1,30(A5)
    RC_BRA_FWD(0x032F82, 0x0331BA);                                                     // 032F82 BRA.W moved
    RC_LABEL(0x032F86);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 36));                             // 032F86 TST.W 36(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032F8A, 0x032FBC);                                    // 032F8A BNE.S orbit
    ride_y();                                                                     // 032F8C MOVE.W 54(A5),D0 ; ADD.W 26(A5),D0 ; MOVE.W D0,8(A6)
    RC_JSR_L(0x032F9E, rc_obj_move_256);                                                // 032F98 JSR rc_obj_move_256
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 52));                 // 032F9E MOVE.W 52(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x840);                                     // 032FA2 SUBI.W #$840,D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + 6));                    // 032FA6 CMP.W 6(A6),D0
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x032FAA, 0x0331BA);                                   // 032FAA BCC.W moved
    // Arrived: the hit pass tests the body from now on.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 36, 1);                  // 032FAE MOVE.W #1,36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0xE1);                    // 032FB4 MOVE.B #$E1,(A6)
    RC_BRA_FWD(0x032FB8, 0x0331BA);                                                     // 032FB8 BRA.W moved
    RC_LABEL(0x032FBC);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 032FBC MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 032FC0 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032FC2, 0x033010);                                    // 032FC2 BNE.S signalled
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 36));                             // 032FC4 TST.W 36(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032FC8, 0x03318E);                                   // 032FC8 BEQ.W placement
    // Idle with the launcher out: the closing step, every other frame.
    launcher_code_step(kClosing); goto L_0x03318E;                             // 032FCC SUBQ.B #1,48(A6) ... BRA.W placement: the closing step
    RC_LABEL(0x033010);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 42));                             // 033010 TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033014, 0x03303E);                                    // 033014 BNE.S at_set_angle
    // Turning to the set angle, one step a frame.
    RC_CYC(VXM_T_MOVEQ); moveq(0, -1);                                                  // 033016 MOVEQ #-1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x40);                                                // 033018 MOVEQ #64,D1
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 24));                             // 03301A TST.W 24(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03301E, 0x033026);                                    // 03301E BEQ.S turn
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                   // 033020 MOVEQ #1,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xC0);                              // 033022 MOVE.W #$C0,D1
    RC_LABEL(0x033026);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + 39, CPU.d[0]);              // 033026 ADD.B D0,39(A5)
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + 39));                   // 03302A CMP.B 39(A5),D1
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03302E, 0x03318E);                                   // 03302E BNE.W placement
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 42, 1);                  // 033032 MOVE.W #1,42(A5)
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 033038 CLR.W (A0)
    RC_BRA_FWD(0x03303A, 0x03318E);                                                     // 03303A BRA.W placement
    RC_LABEL(0x03303E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 03303E TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033042, 0x033056);                                    // 033042 BEQ.S delay_over
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 48, 1);                          // 033044 SUBQ.W #1,48(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x033048, 0x03318E);                                   // 033048 BNE.W placement
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + 94, RW(CPU.a[5] + 50));  // 03304C MOVE.W 50(A5),94(A6)
    RC_BRA_FWD(0x033052, 0x03318E);                                                     // 033052 BRA.W placement
    RC_LABEL(0x033056);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 36), 0x67DC);                   // 033056 CMPI.W #$67DC,36(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03305C, 0x0330A2);                                    // 03305C BEQ.S swing
    // Opening: the index falls without a bound; the code table reads below it go through
    // the bus as they come.
    launcher_code_step(kOpening); goto L_0x03318E;                             // 03305E SUBQ.B #1,48(A6) ... BRA.W placement: the opening step
    RC_LABEL(0x0330A2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 40));                             // 0330A2 TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0330A6, 0x0330DE);                                    // 0330A6 BEQ.S second_stage
    // First stage: 64 frames, the step raised to 2 after the first 17.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 50));                 // 0330A8 MOVE.B 50(A5),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 97), 0);                 // 0330AC BTST #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0330B2, 0x0330B6);                                    // 0330B2 BEQ.S first_sense
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 0330B4 NEG.B D0
    RC_LABEL(0x0330B6);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + 39, CPU.d[0]);              // 0330B6 ADD.B D0,39(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 40, 1);                          // 0330BA SUBQ.B #1,40(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 56, 1);                          // 0330BE SUBQ.B #1,56(A5)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0330C2, 0x03318E);                                   // 0330C2 BCC.W placement
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 56, 0x10);               // 0330C6 MOVE.B #16,56(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + 50), 2);                        // 0330CC CMPI.B #2,50(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0330D2, 0x03318E);                                   // 0330D2 BEQ.W placement
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + 50, 1);                          // 0330D6 ADDQ.B #1,50(A5)
    RC_BRA_FWD(0x0330DA, 0x03318E);                                                     // 0330DA BRA.W placement
    RC_LABEL(0x0330DE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 51));                 // 0330DE MOVE.B 51(A5),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 97), 0);                 // 0330E2 BTST #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0330E8, 0x0330EC);                                    // 0330E8 BEQ.S second_sense
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 0330EA NEG.B D0
    RC_LABEL(0x0330EC);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + 39, CPU.d[0]);              // 0330EC ADD.B D0,39(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 57, 1);                          // 0330F0 SUBQ.B #1,57(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0330F4, 0x033130);                                    // 0330F4 BCC.S second_count
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 57, 3);                  // 0330F6 MOVE.B #3,57(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + 51, 1);                          // 0330FC ADDQ.B #1,51(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + 41), 0x90);                     // 033100 CMPI.B #144,41(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033106, 0x033130);                                    // 033106 BCC.S second_count
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 51, 2);                          // 033108 SUBQ.B #2,51(A5)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03310C, 0x033130);                                    // 03310C BHI.S second_count
    // The step would reach 0: the swing ends now at 66 or 194, else in the next frame.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 51, 1);                  // 03310E MOVE.B #1,51(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 41, 2);                  // 033114 MOVE.B #2,41(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + 39));                 // 03311A MOVE.B 39(A5),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x42);                               // 03311E CMPI.B #66,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033122, 0x03312A);                                    // 033122 BEQ.S ends_now
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0xC2);                               // 033124 CMPI.B #$C2,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033128, 0x033130);                                    // 033128 BNE.S second_count
    RC_LABEL(0x03312A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 41, 1);                  // 03312A MOVE.B #1,41(A5)
    RC_LABEL(0x033130);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 41, 1);                          // 033130 SUBQ.B #1,41(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x033134, 0x03318E);                                   // 033134 BNE.W placement
    // The swing's end: the angle steps back, the delays and steps are reset, and the next
    // swing turns the other way.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 51));                 // 033138 MOVE.B 51(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                              // 03313C ADD.B D0,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 97), 0);                 // 03313E BTST #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033144, 0x033148);                                    // 033144 BEQ.S back_sense
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 033146 NEG.B D0
    RC_LABEL(0x033148);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + 39, CPU.d[0]);              // 033148 SUB.B D0,39(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 03314C MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                    // 033150 CLR.W (A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 40, 0x40C2);             // 033152 MOVE.W #$40C2,40(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 48, 0x80);               // 033158 MOVE.W #$0080,48(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 50, 0x84);               // 03315E MOVE.B #$84,50(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 56, 0x1006);             // 033164 MOVE.W #$1006,56(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 50, 0x102);              // 03316A MOVE.W #$0102,50(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 80, RB(CPU.a[6] + 81));  // 033170 MOVE.B 81(A6),80(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 92, RB(CPU.a[6] + 93));  // 033176 MOVE.B 93(A6),92(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 97, 0);                   // 03317C BCHG #0,97(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033182, 0x033188);                                    // 033182 BEQ.S side_kept
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + 53, 1);                          // 033184 ADDQ.B #1,53(A6)
    RC_LABEL(0x033188);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 52, RB(CPU.a[6] + 53));  // 033188 MOVE.B 53(A6),52(A6)
    RC_LABEL(0x03318E);
    // On the ellipse around the centre, then the wobble in x.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[5] + 52));   // 03318E MOVE.L 52(A5),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 033194 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 38));                 // 033196 MOVE.B 38(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 03319A MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + 39));                 // 03319C MOVE.B 39(A5),D1
    RC_JSR_L(0x0331A6, rc_velocity_256);                                                // 0331A0 JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);                           // 0331A6 MOVE.W D2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                              // 0331A8 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                              // 0331AA ADD.W D2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 6, CPU.d[0]);               // 0331AC ADD.W D0,6(A6)
    RC_CYC(vxm_t_shift(2, 2)); asl_w(3, 2);                                             // 0331B0 ASL.W #2,D3
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 8, CPU.d[3]);               // 0331B2 ADD.W D3,8(A6)
    RC_BSR(0x0331BA, rc_large_d_escort_wobble);                                                        // 0331B6 BSR.W rc_large_d_escort_wobble
    RC_LABEL(0x0331BA);

    // ---- drawing, launcher and turret ----
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 28));                             // 0331BA TST.W 28(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0331BE, 0x0332CE);                                   // 0331BE BEQ.W body
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));               // 0331C2 MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 100, CPU.d[0]);             // 0331C8 SUB.W D0,100(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 104, CPU.d[0]);             // 0331CC SUB.W D0,104(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 108, CPU.d[0]);             // 0331D0 SUB.W D0,108(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 112, CPU.d[0]);             // 0331D4 SUB.W D0,112(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 116, CPU.d[0]);             // 0331D8 SUB.W D0,116(A6)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count+1), 0);              // 0331DC BTST #0,(w_frame_count+1).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0331E4, 0x0332CE);                                   // 0331E4 BEQ.W body
    // The ring: sixteen sprites, the first code one further each odd frame.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 58));                 // 0331E8 MOVE.W 58(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 60));                 // 0331EC MOVE.W 60(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 62));                 // 0331F0 MOVE.W 62(A6),D5
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 60);                               // 0331F4 CLR.W 60(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                   // 0331F8 MOVEQ #0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0xF);                                                 // 0331FA MOVEQ #15,D7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, ESCORT_RING_OFFSETS);                            // 0331FC LEA (ESCORT_RING_OFFSETS).L,A2
    RC_LABEL(0x033202);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + 6));                  // 033202 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(3, RW(CPU.a[2] + rc_sx_w(CPU.d[6])));     // 033206 ADD.W 0(A2,D6.W),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 8));                  // 03320A MOVE.W 8(A6),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(4, RW(CPU.a[2] + rc_sx_w(CPU.d[6]) + 2)); // 03320E ADD.W 2(A2,D6.W),D4
    RC_JSR_L(0x033218, rc_staging_a_add_regs);                                          // 033212 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);                                         // 033218 ADDQ.W #1,D2
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 0x64A9);                             // 03321A CMPI.W #$64A9,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03321E, 0x033224);                                    // 03321E BNE.S ring_code
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x64A3);                            // 033220 MOVE.W #$64A3,D2
    RC_LABEL(0x033224);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 4);                                         // 033224 SUBQ.W #4,D6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033226, 0x03322A);                                    // 033226 BCC.S ring_offset
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0x3C);                                                // 033228 MOVEQ #60,D6
    RC_LABEL(0x03322A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 60));                             // 03322A TST.W 60(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03322E, 0x033234);                                    // 03322E BNE.S ring_next
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 60, CPU.d[2]);            // 033230 MOVE.W D2,60(A6)
    RC_LABEL(0x033234);
    RC_DBRA(7, 0x033234, 0x033202);                                                     // 033234 DBRA D7,ring
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 114, RL(CPU.a[6] + 110)); // 033238 MOVE.L 110(A6),114(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 110, RL(CPU.a[6] + 106)); // 03323E MOVE.L 106(A6),110(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 106, RL(CPU.a[6] + 102)); // 033244 MOVE.L 102(A6),106(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 102, RL(CPU.a[6] + 98)); // 03324A MOVE.L 98(A6),102(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 98, RL(CPU.a[6] + 6));   // 033250 MOVE.L 6(A6),98(A6)
    // The afterimages, oldest first, each a shade brighter than the one before.
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + 114);                                  // 033256 LEA 114(A6),A2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x2630);                            // 03325A MOVE.W #$2630,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                   // 03325E MOVEQ #3,D7
    RC_LABEL(0x033260);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                           // 033260 MOVE.W D6,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 4));                  // 033262 MOVE.W 4(A6),D2
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2]));                      // 033266 MOVE.W (A2),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + 12));                    // 033268 ADD.W 12(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + 2));                  // 03326C MOVE.W 2(A2),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + 14));                    // 033270 ADD.W 14(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 10));                 // 033274 MOVE.W 10(A6),D5
    RC_JSR_L(0x03327E, rc_staging_a_add_regs);                                          // 033278 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 68));                 // 03327E MOVE.W 68(A6),D2
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2]));                      // 033282 MOVE.W (A2),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);                                     // 033284 SUBI.W #$200,D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + 76));                    // 033288 ADD.W 76(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + 2));                  // 03328C MOVE.W 2(A2),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + 78));                    // 033290 ADD.W 78(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 74));                 // 033294 MOVE.W 74(A6),D5
    RC_JSR_L(0x03329E, rc_staging_a_add_regs);                                          // 033298 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 36));                             // 03329E TST.W 36(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0332A2, 0x0332C4);                                    // 0332A2 BEQ.S afterimage_next
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x700);                                     // 0332A4 ADDI.W #$0700,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 36));                 // 0332A8 MOVE.W 36(A6),D2
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2]));                      // 0332AC MOVE.W (A2),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + 44));                    // 0332AE ADD.W 44(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + 2));                  // 0332B2 MOVE.W 2(A2),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + 46));                    // 0332B6 ADD.W 46(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 42));                 // 0332BA MOVE.W 42(A6),D5
    RC_JSR_L(0x0332C4, rc_staging_a_add_regs);                                          // 0332BE JSR rc_staging_a_add_regs
    RC_LABEL(0x0332C4);
    RC_CYC(vxm_t_addq(EA_AN, 4)); subq_a(2, 4);                                         // 0332C4 SUBQ.W #4,A2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 0x100);                                     // 0332C6 SUBI.W #$100,D6
    RC_DBRA(7, 0x0332CA, 0x033260);                                                     // 0332CA DBRA D7,afterimage
    RC_LABEL(0x0332CE);
    RC_JSR_L(0x0332D4, rc_staging_a_add_obj);                                           // 0332CE JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 38, RL(CPU.a[6] + 6));   // 0332D4 MOVE.L 6(A6),38(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                  // 0332DA MOVE.L 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x2000000);                                 // 0332DE SUBI.L #$02000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 70, CPU.d[0]);            // 0332E4 MOVE.L D0,70(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0332E8 LEA 32(A6),A6
    // The launcher, hidden until the set angle has first been reached.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 42));                             // 0332EC TST.W 42(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0332F0, 0x0333B8);                                   // 0332F0 BEQ.W turret
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 0332F4 MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 0332F8 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0332FA, 0x0333AC);                                    // 0332FA BEQ.S launcher_drawn
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), 0x67DC);                    // 0332FC CMPI.W #$67DC,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033302, 0x03336A);                                    // 033302 BNE.S launcher_opening
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 033304 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03330A, 0x0333AC);                                    // 03330A BNE.S launcher_drawn
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 18, 1);                          // 03330C SUBQ.B #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033310, 0x0333AC);                                    // 033310 BCC.S launcher_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 18, 0x10);               // 033312 MOVE.B #16,18(A6)
    RC_JSR_L(0x03331E, rc_random_byte);                                                 // 033318 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                        // 03331E EXT.W D0
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                             // 033320 ASR.W #1,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xFFF4);                                    // 033322 ADDI.W #$FFF4,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 033326 SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x26);                              // 033328 MOVE.W #$0026,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x20);                                                // 03332C MOVEQ #32,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 03332E MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0xDC00000);                                 // 033332 SUBI.L #$0DC00000,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x180);                                     // 033338 ADDI.W #$0180,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x67E4);                            // 03333C MOVE.W #$67E4,D7
    // The two muzzles take turns.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 1, 0);                    // 033340 BCHG #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033346, 0x033350);                                    // 033346 BEQ.S launcher_muzzle
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x340);                                     // 033348 SUBI.W #$0340,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x67E0);                            // 03334C MOVE.W #$67E0,D7
    RC_LABEL(0x033350);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 033350 MOVEQ #0,D3
    RC_JSR_L(0x033358, rc_bullet_fire);                                                 // 033352 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 4, CPU.d[7]);             // 033358 MOVE.W D7,4(A6)
    RC_JSR_L(0x033362, rc_staging_a_add_obj);                                           // 03335C JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x67DC);              // 033362 MOVE.W #$67DC,4(A6)
    RC_BRA_FWD(0x033368, 0x0333B8);                                                     // 033368 BRA.S turret
    RC_LABEL(0x03336A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 16, 1);                          // 03336A SUBQ.B #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03336E, 0x0333AC);                                    // 03336E BCC.S launcher_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 1);                  // 033370 MOVE.B #1,16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 22));                 // 033376 MOVE.W 22(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ESCORT_LAUNCHER_CODES);                          // 03337A LEA (ESCORT_LAUNCHER_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + 4, RW(CPU.a[0] + rc_sx_w(CPU.d[0]))); // 033380 MOVE.W 0(A0,D0.W),4(A6)
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 2);                                         // 033386 SUBQ.W #2,D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x033388, 0x03338C);                                    // 033388 BPL.S launcher_index
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 03338A MOVEQ #0,D0
    RC_LABEL(0x03338C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 22, CPU.d[0]);            // 03338C MOVE.W D0,22(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), 0x67D8);                    // 033390 CMPI.W #$67D8,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033396, 0x0333AC);                                    // 033396 BNE.S launcher_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 10, 0x202);              // 033398 MOVE.W #$0202,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 12, 0xF000FC00);         // 03339E MOVE.L #$F000FC00,12(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + 48, RB(CPU.a[6] + 49));  // 0333A6 MOVE.B 49(A6),48(A6)
    RC_LABEL(0x0333AC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 4));                              // 0333AC TST.W 4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0333B0, 0x0333B8);                                    // 0333B0 BEQ.S turret
    RC_JSR_L(0x0333B8, rc_staging_a_add_obj);                                           // 0333B2 JSR rc_staging_a_add_obj
    RC_LABEL(0x0333B8);
    // The turret: its frame is chosen by the direction before this frame's turn.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0333B8 LEA 32(A6),A6
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 0333BC MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 27));                 // 0333BE MOVE.B 27(A6),D1
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                         // 0333C2 ADDQ.B #2,D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);                                      // 0333C4 ANDI.B #$3C,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                           // 0333C8 MOVE.W D1,D7
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 0333CA TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0333D0, 0x03345E);                                   // 0333D0 BNE.W turret_drawn
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 33), 0);                 // 0333D4 BTST #0,33(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0333DA, 0x0333F8);                                    // 0333DA BEQ.S toward_player
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + 52));                 // 0333DC MOVE.W 52(A5),D2
    RC_CYC(VXM_T_EXT); ext_l(2);                                                        // 0333E0 EXT.L D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[5] + 54));                 // 0333E2 MOVE.W 54(A5),D3
    RC_CYC(VXM_T_EXT); ext_l(3);                                                        // 0333E6 EXT.L D3
    RC_JSR_L(0x0333EE, rc_dir_to_point_64);                                             // 0333E8 JSR rc_dir_to_point_64
    RC_JSR_L(0x0333F4, rc_turn_obj_toward_64);                                          // 0333EE JSR rc_turn_obj_toward_64
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);                                                   // 0333F4 MOVEQ #1,D4
    RC_BRA_FWD(0x0333F6, 0x033400);                                                     // 0333F6 BRA.S turned
    RC_LABEL(0x0333F8);
    RC_JSR_L(0x0333FE, rc_home_to_player_64);                                           // 0333F8 JSR rc_home_to_player_64
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                   // 0333FE MOVEQ #0,D4
    RC_LABEL(0x033400);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] - 33, CPU.d[1]);            // 033400 MOVE.B D1,-33(A6)
    // The stream: only in the second stage of a swing.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 42));                             // 033404 TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033408, 0x03345E);                                    // 033408 BEQ.S turret_drawn
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 20));                // 03340A MOVEA.L 20(A5),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 03340E TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033410, 0x03345E);                                    // 033410 BEQ.S turret_drawn
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 40));                             // 033412 TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033416, 0x03345E);                                    // 033416 BNE.S turret_drawn
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 033418 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03341E, 0x03345E);                                    // 03341E BNE.S turret_drawn
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 28, 1);                          // 033420 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033424, 0x03345E);                                    // 033424 BNE.S turret_drawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 28, 1);                  // 033426 MOVE.B #1,28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] - 33));                 // 03342C MOVE.B -33(A6),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_SHOT_MUZZLES);                            // 033430 LEA (GROUND_SHOT_MUZZLES).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 033436 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));     // 03343A ADD.L 0(A0,D7.W),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70011);                        // 03343E MOVE.L #$FFF70011,D0
    // Aimed at the centre the speed alternates between two offsets.
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);                                       // 033444 TST.B D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033446, 0x033456);                                    // 033446 BEQ.S turret_fire
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 33, 1);                   // 033448 BCHG #1,33(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03344E, 0x033456);                                    // 03344E BEQ.S turret_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0011);                        // 033450 MOVE.L #$FFFB0011,D0
    RC_LABEL(0x033456);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 033456 MOVEQ #0,D3
    RC_JSR_L(0x03345E, rc_bullet_fire);                                                 // 033458 JSR rc_bullet_fire
    RC_LABEL(0x03345E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                           // 03345E MOVE.W D7,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x824D);                                    // 033460 ADDI.W #$824D,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 4, CPU.d[0]);             // 033464 MOVE.W D0,4(A6)
    // Part 2 into staging list A in line, as rc_staging_a_add_obj writes it; a full list
    // takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));                  // 033468 MOVEA.L (w_stage_ptr_a).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);                                  // 03346E LEA 2(A6),A1
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                         // 033472 MOVE.W #$8000,(A0)+
        if (room) move_w_m(entry, 0x8000); else tst_w(0x8000);
        for (uint32_t i = 0; i < 3; ++i) {                                                 // 033476 MOVE.L (A1)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(1, 4));
            if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // 03347C MOVE.W (A1)+,(A0)+
        {
            const uint32_t v = RW(rc_postinc(1, 2));
            if (room) move_w_m(entry + 14, v); else tst_w(v);
        }
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                                      // 03347E CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                             // 033480 MOVE.L A0,(w_stage_ptr_a).L
        if (room) move_l_m(w_stage_ptr_a, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_RTS();                                                                           // 033486 RTS

    RC_LABEL(0x033488);
    // Score by the phase: before the opening delay has run out, until the second stage,
    // during it.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x1000);                            // 033488 MOVE.L #$1000,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 03348E TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033492, 0x0334A6);                                    // 033492 BNE.S award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x2000);                            // 033494 MOVE.L #$2000,D0
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 40));                             // 03349A TST.B 40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03349E, 0x0334A6);                                    // 03349E BNE.S award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x4000);                            // 0334A0 MOVE.L #$4000,D0
    RC_LABEL(0x0334A6);
    RC_JSR_L(0x0334AC, rc_score_award);                                                 // 0334A6 JSR rc_score_award
    RC_LABEL(0x0334AC);
    RC_JSR_L(0x0334B2, rc_bullets_cancel_award);                                        // 0334AC JSR rc_bullets_cancel_award
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 0334B2 MOVEQ #4,D0
    RC_JSR_L(0x0334BA, rc_bonus_spawn);                                                 // 0334B4 JSR rc_bonus_spawn
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 0334BA TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0334BE, 0x033500);                                    // 0334BE BNE.S marks
    // After the opening delay four more items, at the history positions, oldest first.
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); { const uint32_t v = RL(CPU.a[6] + 6); move_l_m(rc_predec(7, 4), v); } // 0334C0 MOVE.L 6(A6),-(A7)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 114));  // 0334C4 MOVE.L 114(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 0334CA MOVEQ #4,D0
    RC_JSR_L(0x0334D2, rc_bonus_spawn);                                                 // 0334CC JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 110));  // 0334D2 MOVE.L 110(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 0334D8 MOVEQ #4,D0
    RC_JSR_L(0x0334E0, rc_bonus_spawn);                                                 // 0334DA JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 106));  // 0334E0 MOVE.L 106(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 0334E6 MOVEQ #4,D0
    RC_JSR_L(0x0334EE, rc_bonus_spawn);                                                 // 0334E8 JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + 6, RL(CPU.a[6] + 102));  // 0334EE MOVE.L 102(A6),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 0334F4 MOVEQ #4,D0
    RC_JSR_L(0x0334FC, rc_bonus_spawn);                                                 // 0334F6 JSR rc_bonus_spawn
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); { const uint32_t v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + 6, v); } // 0334FC MOVE.L (A7)+,6(A6)
    RC_LABEL(0x033500);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word3, 1);                 // 033500 MOVE.W #1,(w_large_word3).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word0);                              // 033508 CLR.L (w_large_word0).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x30000);                           // 03350E MOVE.L #$00030000,D0
    RC_JSR_L(0x03351A, rc_fragment_spawn);                                              // 033514 JSR rc_fragment_spawn
    // Four bursts along the history; the block's bytes +20 on stay as earlier users left them.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                 // 03351A LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[0], RL(CPU.a[6] + 102));      // 033520 MOVE.L 102(A6),(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 4);                                // 033524 CLR.W 4(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 6);                                // 033528 CLR.L 6(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 10);                               // 03352C CLR.W 10(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 12, RB(CPU.a[6] + 3));   // 033530 MOVE.B 3(A6),12(A0)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + 13);                               // 033536 CLR.B 13(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 14, 1);                  // 03353A MOVE.B #1,14(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 15, RB(CPU.a[6] + 30));  // 033540 MOVE.B 30(A6),15(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 16, 0x20000);            // 033546 MOVE.L #$00020000,16(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 03354E MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000500);                         // 033550 MOVE.L #$05000500,D3
    RC_JSR_L(0x03355C, rc_task_start_with_block);                                       // 033556 JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + 106)); // 03355C MOVE.L 106(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 033564 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000508);                         // 033566 MOVE.L #$05000508,D3
    RC_JSR_L(0x033572, rc_task_start_with_block);                                       // 03356C JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + 110)); // 033572 MOVE.L 110(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 03357A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000510);                         // 03357C MOVE.L #$05000510,D3
    RC_JSR_L(0x033588, rc_task_start_with_block);                                       // 033582 JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + 114)); // 033588 MOVE.L 114(A6),(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 033590 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x5000518);                         // 033592 MOVE.L #$05000518,D3
    RC_JSR_L(0x03359E, rc_task_start_with_block);                                       // 033598 JSR rc_task_start_with_block
    RC_LABEL(0x03359E);
    // Body and launcher fly apart on their own speeds; the turret explodes where it is.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, 0x103E);             // 03359E MOVE.W #$103E,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 16, 0x20);               // 0335A4 MOVE.W #$0020,16(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x400);                       // 0335AA SUBI.W #$400,6(A6)
    RC_JSR_L(0x0335B6, rc_obj_explode_begin_keep);                                      // 0335B0 JSR rc_obj_explode_begin_keep
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0335B6 LEA 32(A6),A6
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x800);                       // 0335BA SUBI.W #$800,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, 0x1802);             // 0335C0 MOVE.W #$1802,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 16, 0x10);               // 0335C6 MOVE.W #$0010,16(A6)
    RC_JSR_L(0x0335D2, rc_obj_explode_begin_keep);                                      // 0335CC JSR rc_obj_explode_begin_keep
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0335D2 LEA 32(A6),A6
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x400);                       // 0335D6 SUBI.W #$400,6(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                  // 0335DC JMP rc_obj_explode_begin
}

// The sideways wobble: x moves by the velocity of the wobble speed in the wobble phase,
// which advances by one of 64 steps a frame.
RC_ROUTINE(0x0338A4, rc_large_d_escort_wobble) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 0338A4 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 44));                 // 0338A6 MOVE.B 44(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x3F);                                                // 0338AA MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + 45));                    // 0338AC AND.B 45(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[1]);                           // 0338B0 MOVE.W D1,D4
    RC_JSR_L(0x0338B8, rc_velocity_64);                                                 // 0338B2 JSR rc_velocity_64
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 6, CPU.d[2]);               // 0338B8 ADD.W D2,6(A6)
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(4, 1);                                         // 0338BC ADDQ.B #1,D4
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(4, 0x3F);                                      // 0338BE ANDI.B #63,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 45, CPU.d[4]);            // 0338C2 MOVE.B D4,45(A5)
    RC_RTS();                                                                           // 0338C6 RTS
}
