// Large object type A's attack patterns: three pairs of a set-up routine, run once when
// an attack phase starts, and a firing routine, run every frame of the phase once the
// gun is out, over the gun record (part 22). Aimed shots at the target player, twin
// streams that turn and fire at a direction and its mirror image, and spinning double
// fans. The eight pattern slots reach them through two tables of BRA entries: slots 0-1
// aim, 2-4 stream, 5-7 fan. Each firing routine ends in the main's part pass.
//
// Layout (no listing): the firing routines go back to the part pass by Bcc.W and BRA.W;
// the aimed shots' firing routine and the streams' set-up then fill their space to the
// next routine exactly, as does the fans' firing routine to the turrets at 0x02D424.
#include "s34_type_a.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kGun = 22 * 32;          // part 22 from part 0
// Part 0.
constexpr uint32_t kPhaseTimer = 10, kLevel = 23;
// Part 22, from part 0 and from itself.
constexpr uint32_t kDir = 27, kCount = 28, kReload = 29, kStep = 31;
constexpr uint32_t kTarget = 5;             // TaskRecord byte, bit 0
constexpr uint32_t kPartPass = 0x02CDA8;

constexpr uint32_t kShotType = 24, kStreamTypeB = 0x23;
constexpr uint32_t kAimedPhase = 360, kFanPhase = 840, kTopLevel = 16;

}  // namespace

// The set-up table: each BRA.W entry runs its slot's routine.
RC_ROUTINE(0x02CD68, rc_type_a_setup_slot_0) { RC_BRA_TAIL(rc_type_a_aimed_shots_setup); }
RC_ROUTINE(0x02CD6C, rc_type_a_setup_slot_1) { RC_BRA_TAIL(rc_type_a_aimed_shots_setup); }
RC_ROUTINE(0x02CD70, rc_type_a_setup_slot_2) { RC_BRA_TAIL(rc_type_a_twin_streams_setup); }
RC_ROUTINE(0x02CD74, rc_type_a_setup_slot_3) { RC_BRA_TAIL(rc_type_a_twin_streams_setup); }
RC_ROUTINE(0x02CD78, rc_type_a_setup_slot_4) { RC_BRA_TAIL(rc_type_a_twin_streams_setup); }
RC_ROUTINE(0x02CD7C, rc_type_a_setup_slot_5) { RC_BRA_TAIL(rc_type_a_spinning_fans_setup); }
RC_ROUTINE(0x02CD80, rc_type_a_setup_slot_6) { RC_BRA_TAIL(rc_type_a_spinning_fans_setup); }
RC_ROUTINE(0x02CD84, rc_type_a_setup_slot_7) { RC_BRA_TAIL(rc_type_a_spinning_fans_setup); }
// The firing table.
RC_ROUTINE(0x02CD88, rc_type_a_fire_slot_0) { RC_BRA_TAIL(rc_type_a_aimed_shots_fire); }
RC_ROUTINE(0x02CD8C, rc_type_a_fire_slot_1) { RC_BRA_TAIL(rc_type_a_aimed_shots_fire); }
RC_ROUTINE(0x02CD90, rc_type_a_fire_slot_2) { RC_BRA_TAIL(rc_type_a_twin_streams_fire); }
RC_ROUTINE(0x02CD94, rc_type_a_fire_slot_3) { RC_BRA_TAIL(rc_type_a_twin_streams_fire); }
RC_ROUTINE(0x02CD98, rc_type_a_fire_slot_4) { RC_BRA_TAIL(rc_type_a_twin_streams_fire); }
RC_ROUTINE(0x02CD9C, rc_type_a_fire_slot_5) { RC_BRA_TAIL(rc_type_a_spinning_fans_fire); }
RC_ROUTINE(0x02CDA0, rc_type_a_fire_slot_6) { RC_BRA_TAIL(rc_type_a_spinning_fans_fire); }
RC_ROUTINE(0x02CDA4, rc_type_a_fire_slot_7) { RC_BRA_TAIL(rc_type_a_spinning_fans_fire); }

// Aimed shots, set-up: a phase of 360 frames, the other player aimed at, a reload of
// 40 - 2L frames and a speed offset of L / 2.
RC_ROUTINE(0x02D1FE, rc_type_a_aimed_shots_setup) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kAimedPhase);   // 02D1FE MOVE.W #360,10(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02D204 BCHG #0,5(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D20A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kLevel));            // 02D20C MOVE.B 23(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02D210 ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 40);                               // 02D212 MOVE.W #40,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);                             // 02D216 SUB.W D0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + kCount, CPU.d[1]);    // 02D218 MOVE.B D1,732(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + kReload, CPU.d[1]);   // 02D21C MOVE.B D1,733(A6)
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);                                            // 02D220 LSR.W #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + kStep, CPU.d[0]);     // 02D222 MOVE.B D0,735(A6)
    RC_RTS();                                                                          // 02D226 RTS
}

// Aimed shots, firing: one shot at the target player, a little spread, whenever the
// countdown runs out inside the window; set B shoots at speed offset 16 whatever L is.
RC_ROUTINE(0x02D228, rc_type_a_aimed_shots_fire) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kGun);                                // 02D228 LEA 704(A6),A6
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                     // 02D22C SUBQ.B #1,28(A6)
    if (RC_BCCW_IN_PLACE(vxm_cond(CC_NE), 0x02D230, kPartPass)) RC_TAIL(0, vxm_type_a_part_pass);   // 02D230 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02D234 MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);
    RC_JSR_L(0x02D240, rc_window_test);                                                // 2D23A
    if (RC_BCCW_IN_PLACE(vxm_cond(CC_CS), 0x02D240, kPartPass)) RC_TAIL(0, vxm_type_a_part_pass);   // 02D240 BCS.W: outside
    RC_JSR_L(0x02D24A, rc_dir_to_player_256);                                          // 2D244
    if (RC_BCCW_IN_PLACE(vxm_cond(CC_CS), 0x02D24A, kPartPass)) RC_TAIL(0, vxm_type_a_part_pass);   // 02D24A BCS.W: nobody
    RC_JSR_L(0x02D254, rc_random_tab64b);                                              // 2D24E
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                        // 02D254 SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                             // 02D256 ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kStep));             // 02D258 MOVE.B 31(A6),D0
    RC_CYC(VXM_T_EXT); ext_w(0);                                                       // 02D25C EXT.W D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02D25E SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kShotType);                        // 02D260 MOVE.W #24,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                            // 02D264 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D26A, 0x02D272);                                   // 02D26A BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00100018);                       // 02D26C MOVE.L #$00100018,D0
    RC_LABEL(0x02D272);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                 // 02D272 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D276 MOVEQ #0,D3
    RC_JSR_L(0x02D27E, rc_bullet_fire_fine);                                           // 2D278
    RC_TAIL_BACK(VXM_T_BRA, 0x02D27E, 0x02CDA8, vxm_type_a_part_pass);                 // 02D27E BRA.W part pass
}

// Twin streams, set-up: countdown and reload 2, plus 3 from level 8 and 5 at level 16
// (the countdown only when bit 1 of the frame count is clear), a random base direction;
// set B halves both.
RC_ROUTINE(0x02D282, rc_type_a_twin_streams_setup) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kGun + kCount, 0x0202);     // 02D282 MOVE.W #$0202,732(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D288 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kLevel));            // 02D28A MOVE.B 23(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 10);                                // 02D28E CMPI.W #10,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D292, 0x02D296);                                   // 02D292 BCS.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 10);                                                 // 02D294 MOVEQ #10,D0
    RC_LABEL(0x02D296);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                            // 02D296 LSR.W #1,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kLevel), kTopLevel);           // 02D298 CMPI.B #16,23(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D29E, 0x02D2A8);                                   // 02D29E BEQ.S
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);                                            // 02D2A0 LSR.W #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02D2A2 MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02D2A4 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                             // 02D2A6 ADD.W D1,D0
    RC_LABEL(0x02D2A8);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 1);           // 02D2A8 BTST #1,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D2B0, 0x02D2B6);                                   // 02D2B0 BNE.S
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kGun + kCount, CPU.d[0]);  // 02D2B2 ADD.B D0,732(A6)
    RC_LABEL(0x02D2B6);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kGun + kReload, CPU.d[0]); // 02D2B6 ADD.B D0,733(A6)
    RC_JSR_L(0x02D2C0, rc_random_byte2);                                               // 2D2BA
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(0, 32);                                       // 02D2C0 SUBI.B #32,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + kDir, CPU.d[0]);  // 02D2C4 MOVE.B D0,731(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                            // 02D2C8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D2CE, 0x02D2E4);                                   // 02D2CE BEQ.S
    // MOVE.B 732(A6),D0 ; LSR.B #1,D0 ; MOVE.B D0,732(A6), and the same for 733.
    for (uint32_t f : {kCount, kReload}) {                                             // 2D2D0-2D2E3
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + kGun + f); move_b(0, v);
        RC_CYC(vxm_t_shift(1, 1)); lsr_b(0, 1);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + f, CPU.d[0]);
    }
    RC_LABEL(0x02D2E4);
    RC_RTS();                                                                          // 02D2E4 RTS
}

// Twin streams, firing: the base direction turns every frame; R frames of volleys at the
// direction and its mirror, then three without, the countdown reloaded on the third.
RC_ROUTINE(0x02D2E6, rc_type_a_twin_streams_fire) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kGun);                                // 02D2E6 LEA 704(A6),A6
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                            // 02D2EA TST.W (w_bullet_set).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                             // 02D2F0 BNE.S
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 2);                   // 02D2F2 ADDQ.B #2,27(A6)
        RC_BRA_FOLDED();                                                               // 02D2F6 BRA.S
    } else {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 1);                   // 02D2F8 ADDQ.B #1,27(A6)
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                     // 02D2FC SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D300, 0x02D316);                                   // 02D300 BPL.S fire
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kCount), 0xFE);                // 02D302 CMPI.B #-2,28(A6)
    if (RC_BCCW_IN_PLACE(vxm_cond(CC_GE), 0x02D308, kPartPass)) RC_TAIL(0, vxm_type_a_part_pass);   // 02D308 BGE.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02D30C MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);
    RC_TAIL_BACK(VXM_T_BRA, 0x02D312, 0x02CDA8, vxm_type_a_part_pass);                 // 02D312 BRA.W part pass
    RC_LABEL(0x02D316);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                            // 02D316 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D31C, 0x02D340);                                   // 02D31C BNE.S set B
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D31E MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0000 | kShotType);           // 02D322 MOVE.L #$FFFD0018,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                 // 02D328 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D32C MOVEQ #0,D3
    RC_JSR_L(0x02D334, rc_bullet_fire_fine);                                           // 2D32E
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);                                             // 02D334 NEG.B D1
    RC_JSR_L(0x02D33C, rc_bullet_fire_fine);                                           // 2D336
    RC_TAIL_BACK(VXM_T_BRA, 0x02D33C, 0x02CDA8, vxm_type_a_part_pass);                 // 02D33C BRA.W part pass
    RC_LABEL(0x02D340);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D340 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0000 | kStreamTypeB);        // 02D344 MOVE.L #$FFFD0023,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                 // 02D34A MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D34E MOVEQ #0,D3
    RC_JSR_L(0x02D356, rc_bullet_fire_fine);                                           // 2D350
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);                                             // 02D356 NEG.B D1
    RC_JSR_L(0x02D35E, rc_bullet_fire_fine);                                           // 2D358
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 1);                       // 02D35E ADDQ.B #1,27(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D362 MOVE.B 27(A6),D1
    RC_JSR_L(0x02D36C, rc_bullet_fire_fine);                                           // 2D366
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);                                             // 02D36C NEG.B D1
    RC_JSR_L(0x02D374, rc_bullet_fire_fine);                                           // 2D36E
    RC_TAIL_BACK(VXM_T_BRA, 0x02D374, 0x02CDA8, vxm_type_a_part_pass);                 // 02D374 BRA.W part pass
}

// Spinning fans, set-up: a reload of 20 - L, a random base direction 33-64, the spin
// step 0; at level 16 a phase of 840 frames.
RC_ROUTINE(0x02D388, rc_type_a_spinning_fans_setup) {
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kLevel), kTopLevel);           // 02D388 CMPI.B #16,23(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D38E, 0x02D396);                                   // 02D38E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kFanPhase);    // 02D390 MOVE.W #840,10(A6)
    RC_LABEL(0x02D396);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kGun + kCount, 0x0116);     // 02D396 MOVE.W #$0116,732(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D39C MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kLevel));            // 02D39E MOVE.B 23(A6),D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);                                        // 02D3A2 ADDQ.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kGun + kReload, CPU.d[0]); // 02D3A4 SUB.B D0,733(A6)
    RC_JSR_L(0x02D3AE, rc_random_byte2);                                               // 2D3A8
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x1F);                                     // 02D3AE ANDI.W #$1F,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + kDir, 64);       // 02D3B2 MOVE.B #64,731(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kGun + kDir, CPU.d[0]);    // 02D3B8 SUB.B D0,731(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kGun + kStep);                    // 02D3BC CLR.B 735(A6)
    RC_RTS();                                                                          // 02D3C0 RTS
}

// Spinning fans, firing: on every reload a volley of four pair-spread shots and their
// opposites, the base advancing by a step that grows by one a volley.
RC_ROUTINE(0x02D3C6, rc_type_a_spinning_fans_fire) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kGun);                                // 02D3C6 LEA 704(A6),A6
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                     // 02D3CA SUBQ.B #1,28(A6)
    if (RC_BCCW_IN_PLACE(vxm_cond(CC_CC), 0x02D3CE, kPartPass)) RC_TAIL(0, vxm_type_a_part_pass);   // 02D3CE BCC.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02D3D2 MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kStep, 1);                      // 02D3D8 ADDQ.B #1,31(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kStep));             // 02D3DC MOVE.B 31(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);           // 02D3E0 ADD.B D0,27(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D3E4 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0000 | kShotType);           // 02D3E8 MOVE.L #$FFFD0018,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                            // 02D3EE TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D3F4, 0x02D3FC);                                   // 02D3F4 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0000 | kStreamTypeB);        // 02D3F6 MOVE.L #$FFFD0023,D0
    RC_LABEL(0x02D3FC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                 // 02D3FC MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D400 MOVEQ #0,D3
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 24);                                       // 02D402 SUBI.B #24,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                  // 02D406 MOVEQ #3,D7
    RC_LABEL(0x02D408);
    RC_JSR_L(0x02D40E, rc_bullet_fire_pair_spread_fine);                               // 2D408
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 128);                                      // 02D40E ADDI.B #$80,D1
    RC_JSR_L(0x02D418, rc_bullet_fire_pair_spread_fine);                               // 2D412
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 140);                                      // 02D418 ADDI.B #140,D1
    RC_DBRA(7, 0x02D41C, 0x02D408);                                                    // 02D41C DBRA D7
    RC_TAIL_BACK(VXM_T_BRA, 0x02D420, 0x02CDA8, vxm_type_a_part_pass);                 // 02D420 BRA.W part pass
}
