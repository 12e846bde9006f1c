// Three per-part steps of the auxiliary multi-part object that its update runs on single
// parts: the y clamp of the parts that hang beside the body, the break-off of the side
// parts 10 and 11 once the vitality has fallen far enough (with their flash just above
// it), and the out-and-back push of a side unit (part 10 with 12, 11 with 13) that the
// jab cycle's child starts.
//
// Layout (no listing): the library lies more than 32 KB away (JSR/JMP (xxx).L).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPart0 = 6;                    // TaskRecord long +6
constexpr uint32_t kVitality = 22;                // TaskRecord long +22
constexpr uint32_t kFlags = 1, kColour = 2, kPosition = 6, kY = 8;
constexpr uint32_t kPartner = 64;                 // the part two places on (12 or 13)
constexpr uint32_t kBoxRight = (uint32_t)(18 - 64); // word +18 of the part two places before (8 or 9)
// Part 0 (A0).
constexpr uint32_t kPhaseStep = 2, kSideCount = 4, kPhaseTimer = 28;
// Side parts.
constexpr uint32_t kOffset = 26, kShake = 31, kPathByte = 30;
constexpr uint32_t kHitBits = 31;                 // of the partner
constexpr uint32_t kBreakBelow = 0x1DC00, kFlashBelow = 0x22200;
constexpr uint32_t kBreakPoints = 0x00010000;     // 10000 points, BCD
constexpr uint32_t kBoxGrowth = 0x0C00;
constexpr uint32_t kRemnantKind = 0x1E000000;
constexpr uint32_t kOut = 640, kOutStep = 256, kBackStep = 16;

}  // namespace

// Keeps the part's y within D1.w of part 0's y. D1 comes back negated unless the part
// lay at or beyond the lower-right bound.
//   MOVEA.L 6(A5),A0 ; MOVE.W 8(A6),D0 ; SUB.W 8(A0),D0 ; CMP.W D1,D0 ; BLT.S low ;
//   MOVE.W 8(A0),D0 ; ADD.W D1,D0 ; MOVE.W D0,8(A6) ; RTS ;
//   low: NEG.W D1 ; CMP.W D1,D0 ; BGT.S in ; MOVE.W 8(A0),D0 ; ADD.W D1,D0 ;
//   MOVE.W D0,8(A6) ; in: RTS                                               (up to 1F372)
RC_ROUTINE(0x01F344, rc_aux_side_part_clamp_y) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPart0));              // 1F344
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                   // 1F348
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[0] + kY));                      // 1F34C
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                               // 1F350
    RC_BCC_FWD(vxm_cond(CC_LT), 0x01F352, 0x01F360);                                      // 1F352
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kY));                   // 1F354
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                // 1F358
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kY, CPU.d[0]);              // 1F35A
    RC_RTS();                                                                             // 1F35E
    RC_LABEL(0x01F360);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);                                                // 1F360
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                               // 1F362
    RC_BCC_RTS(vxm_cond(CC_GT), 0x01F364, 0x01F370);                                      // 1F364
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kY));                   // 1F366
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                // 1F36A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kY, CPU.d[0]);              // 1F36C
    RC_RTS();                                                                             // 1F370
}

// Side part 10 or 11: nothing once broken off. While part 0's side counter is not zero
// and the vitality is 0x1DC00 or more, the part and its partner only flash to colour 0
// (two frames in sixteen) below 0x22200. Otherwise the part breaks off: the points for
// the players who last hit the body, the body's hit box grows to the right, part 0 is
// sent back to phase 0 with one side part fewer (a running pause shortened to 128),
// the part is marked broken, fragments fly and a remnant of kind 0x1E starts in group 7
// at its place. The remnant's +4 and +8 are what D1 and D2 hold then.
//   TST.B 1(A6) ; BMI.S rts ; MOVEA.L 6(A5),A0 ; TST.B 4(A0) ; BEQ.S break ;
//   MOVE.L 22(A5),D0 ; CMPI.L #$1DC00,D0 ; BCS.S break ; CMPI.L #$22200,D0 ; BCC.S rts ;
//   MOVE.W (w_frame_count).L,D0 ; ANDI.W #14,D0 ; BNE.S rts ; CLR.B 2(A6) ; CLR.B 66(A6) ;
//   rts: RTS ;
//   break: MOVE.L #$10000,D0 ; MOVE.B 95(A6),D1 ; JSR (rc_score_award).L ;
//   ADDI.W #$C00,-46(A6) ; MOVEA.L 6(A5),A0 ; MOVE.B #$FC,2(A0) ; SUBQ.B #1,4(A0) ;
//   TST.W 28(A0) ; BEQ.S idle ; MOVE.W #128,28(A0) ; idle: MOVE.W #$8080,(A6) ;
//   MOVEQ #1,D0 ; JSR (rc_fragment_spawn).L ; MOVEQ #2,D0 ; JSR (rc_fragment_spawn).L ;
//   MOVEQ #3,D0 ; JSR (rc_fragment_spawn).L ; MOVE.L #$10004,D0 ;
//   JSR (rc_fragment_spawn).L ; LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0) ;
//   MOVE.W #5,4(A0) ; MOVEQ #7,D0 ; MOVE.L #$1E000000,D3 ; MOVE.B 30(A6),D3 ;
//   JMP (rc_task_start_with_block).L                                        (up to 1F424)
RC_ROUTINE(0x01F372, rc_aux_side_part) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 1F372
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F376, 0x01F3AA);                                      // 1F376
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPart0));              // 1F378
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kSideCount));                       // 1F37C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F380, 0x01F3AC);                                      // 1F380
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));            // 1F382
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[0], kBreakBelow);                          // 1F386
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01F38C, 0x01F3AC);                                      // 1F38C
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[0], kFlashBelow);                          // 1F38E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01F394, 0x01F3AA);                                      // 1F394
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                  // 1F396
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 14);                                          // 1F39C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F3A0, 0x01F3AA);                                      // 1F3A0
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kColour);                            // 1F3A2
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPartner + kColour);                 // 1F3A6
    RC_LABEL(0x01F3AA);
    RC_RTS();                                                                             // 1F3AA
    RC_LABEL(0x01F3AC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBreakPoints);                        // 1F3AC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPartner + kHitBits));  // 1F3B2
    RC_JSR_L(0x01F3BC, rc_score_award);                                                   // 1F3B6
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kBoxRight, kBoxGrowth);           // 1F3BC
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPart0));              // 1F3C2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kPhaseStep, 0xFC);         // 1F3C6
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kSideCount, 1);                    // 1F3CC
    // A pause that runs is cut to 128 frames; a phase in progress (timer 0) runs on.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[0] + kPhaseTimer));                      // 1F3D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F3D4, 0x01F3DC);                                      // 1F3D4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kPhaseTimer, 128);        // 1F3D6
    RC_LABEL(0x01F3DC);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                    // 1F3DC
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                     // 1F3E0
    RC_JSR_L(0x01F3E8, rc_fragment_spawn);                                                // 1F3E2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                     // 1F3E8
    RC_JSR_L(0x01F3F0, rc_fragment_spawn);                                                // 1F3EA
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                     // 1F3F0
    RC_JSR_L(0x01F3F8, rc_fragment_spawn);                                                // 1F3F2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010004);                          // 1F3F8
    RC_JSR_L(0x01F404, rc_fragment_spawn);                                                // 1F3FE
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 1F404
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[0], RL(CPU.a[6] + kPosition));  // 1F40A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 4, 5);                     // 1F40C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 1F412
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kRemnantKind);                        // 1F414
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kPathByte));            // 1F41A
    RC_JMP_TAIL(rc_task_start_with_block);                                                // 1F41E
}

// The offset cycle of a side unit (A6 = part 10 or 11), one step of it per call chosen by
// the flags at entry: out by 256 to 640, then eight odd frames of shaking (640 and 704
// alternate), then back by 16 to 0, which ends the cycle. Every call moves the part and
// its partner right by the offset.
//   BTST #0,1(A6) ; BEQ.S move ; BTST #1,1(A6) ; BNE.S shake ; ADDI.W #256,26(A6) ;
//   CMPI.W #640,26(A6) ; BCS.S move ; BSET #1,1(A6) ; MOVE.W #640,26(A6) ;
//   MOVE.B #14,31(A6) ; BRA.S move ;
//   shake: BTST #2,1(A6) ; BNE.S back ; BTST #0,(w_frame_count+1).L ; BEQ.S move ;
//   EORI.W #$40,26(A6) ; SUBQ.B #2,31(A6) ; BCC.S move ; BSET #2,1(A6) ; BRA.S move ;
//   back: SUBI.W #16,26(A6) ; BGT.S move ; CLR.W 26(A6) ; CLR.B 1(A6) ;
//   move: MOVE.W 26(A6),D0 ; ADD.W D0,6(A6) ; ADD.W D0,70(A6) ; RTS          (up to 1F4A4)
RC_ROUTINE(0x01F42E, rc_aux_side_offset_cycle) {
    const uint32_t flags = CPU.a[6] + kFlags, offset = CPU.a[6] + kOffset;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(flags), 0);                           // 1F42E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F434, 0x01F496);                                      // 1F434
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(flags), 1);                           // 1F436
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F43C, 0x01F460);                                      // 1F43C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(offset, kOutStep);                            // 1F43E
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(offset), kOut);                              // 1F444
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01F44A, 0x01F496);                                      // 1F44A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(flags, 1);                             // 1F44C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(offset, kOut);                        // 1F452
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kShake, 14);               // 1F458
    RC_BRA_FWD(0x01F45E, 0x01F496);                                                       // 1F45E
    RC_LABEL(0x01F460);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(flags), 2);                           // 1F460
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F466, 0x01F486);                                      // 1F466
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 1F468
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F470, 0x01F496);                                      // 1F470
    RC_CYC(vxm_t_addi(EA_D16, 2)); eori_w_m(offset, 0x40);                                // 1F472
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShake, 2);                        // 1F478
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01F47C, 0x01F496);                                      // 1F47C
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(flags, 2);                             // 1F47E
    RC_BRA_FWD(0x01F484, 0x01F496);                                                       // 1F484
    RC_LABEL(0x01F486);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(offset, kBackStep);                           // 1F486
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01F48C, 0x01F496);                                      // 1F48C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(offset);                                        // 1F48E
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(flags);                                         // 1F492
    RC_LABEL(0x01F496);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(offset));                          // 1F496
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPosition, CPU.d[0]);        // 1F49A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPartner + kPosition, CPU.d[0]);   // 1F49E
    RC_RTS();                                                                             // 1F4A2
}
