// The re-aiming dart: a body (part 0) that flies straight, gaining one speed unit every
// even frame up to 32, and its exhaust flame (part 1). When the direction to the target
// player passes a window test against the direction the player lay in when the dart
// appeared, it brakes to a standstill while its nose turns one step a frame toward the
// player, then sets off along the nose with an ignition sequence of the flame. The body's
// frame follows the nose. It fires nothing and has no screen-window test; shot down it
// scores BCD 0x30 and explodes.
#include "s08_part_cells.h"
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 1;                  // part count less one: two parts whatever A5+4 says
constexpr uint32_t kStartPos = 0x28001E00;

// PartRecord.
constexpr uint32_t kMode = 1, kColour = 2, kPos = 6, kOffsets = 12, kDelay = 16, kHitPoints = 24, kSpeed = 26,
                   kDir = 27, kAttr = 2, kCode = 4, kSize = 10;
constexpr uint32_t kFlamePos = 32 + kPos;
// TaskRecord.
constexpr uint32_t kUnread22 = 22, kUnread24 = 24, kPhase = 26, kIgnition = 28, kUnread30 = 30, kUnread32 = 32,
                   kNose = 33, kFirstDir = 34, kShown = 56, kState = 57;
constexpr uint32_t kCruiseBit = 0, kIgniteBit = 2, kBrakeBit = 3;   // of +57; +56 bit 0 shows the flame
constexpr uint32_t kUnread30Value = 32;
constexpr uint32_t kTopSpeed = 32, kWindow = 24, kIgnitionEnd = 18;

constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kColourNormal = 0x34, kColourFlash = 0x26;   // 0x34 ^ 0x26 = 0x12
constexpr uint32_t kBcd = 0x30;

}  // namespace

// Init: both parts from their templates, the body at the start point, the nose along the
// template's direction, and the direction to the target player kept for the window test
// (with nobody present the byte D1 held). Cruising with the flame shown. A task given
// fewer than two cells ends at once, before it writes one.
//   02A3C6 LEA $02A398(PC),A0 ; MOVEQ #0,D7 ; 02A3CC JSR (rc_part_setup_n).L ;
//   02A3D2 LEA 32(A6),A6 ; LEA $02A3B4(PC),A0 ; MOVEQ #0,D7 ; 02A3DC JSR (rc_part_setup_n).L ;
//   02A3E2 LEA -32(A6),A6 ; MOVE.L #$28001E00,6(A6) ; CLR.W 22(A5) ; CLR.W 24(A5) ;
//   CLR.W 26(A5) ; CLR.W 28(A5) ; MOVE.W #32,30(A5) ; CLR.B 32(A5) ; MOVE.B 27(A6),33(A5) ;
//   02A40E JSR (rc_dir_to_player_64).L ; MOVE.B D1,34(A5) ; MOVE.W #$0101,56(A5) ; RTS
RC_ROUTINE(0x02A3C6, rc_reaiming_dart_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_BODY_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x02A3D2, rc_part_setup_n);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_FLAME_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x02A3E2, rc_part_setup_n);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 32);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, kStartPos);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnread22);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnread24);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhase);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kIgnition);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kUnread30, kUnread30Value);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kUnread32);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kNose, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x02A414, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kFirstDir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShown, 0x0101);
    RC_RTS();
}

// Update: see the file's head. The dart moves before its hit test, so it moves once more
// in the frame it is shot down. With no player present the direction finder leaves D1 as
// the hit test left it, and the window test and the turn use that.
//   02A424 MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   02A430 live: JSR (rc_obj_move).L ; MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S nohit ;
//   ANDI.B #$E3,(A6) ; 02A440 JSR (rc_kill_award).L ; EORI.B #$26,2(A6) ; TST.W 24(A6) ;
//   BPL.S cruise ; MOVEQ #$30,D0 ; 02A454 JSR (rc_kill_award_chain).L ; CLR.W 16(A6) ;
//   02A45E JMP ($053C60).L ;
//   02A464 nohit: MOVE.B #$34,2(A6) ;
//   02A46A cruise: BTST #0,57(A5) ; BEQ.S brake ; BTST #0,(w_frame_count+1).L ; BNE.S aim ;
//   CMPI.B #32,26(A6) ; BEQ.S aim ; ADDQ.B #1,26(A6) ;
//   02A488 aim: JSR (rc_dir_to_player_64).L ; MOVE.B 34(A5),D7 ; ADDI.B #24,D7 ;
//   ANDI.B #$3F,D7 ; CMP.B D7,D1 ; BLE.S pass ; MOVE.B 34(A5),D7 ; SUBI.B #24,D7 ;
//   ANDI.B #$3F,D7 ; CMP.B D7,D1 ; BLT.S brake ;
//   02A4AE pass: ANDI.B #$FE,57(A5) ; ANDI.B #$FE,56(A5) ; ORI.B #8,57(A5) ;
//   02A4C0 brake: BTST #3,57(A5) ; BEQ.S frame ; 02A4C8 JSR (rc_dir_to_player_64).L ;
//   MOVE.B 33(A5),D0 ; 02A4D2 JSR (rc_turn_step_64).L ; MOVE.B D1,33(A5) ; TST.B 26(A6) ;
//   BEQ.S relaunch ; SUBQ.B #1,26(A6) ; BRA.S frame ;
//   02A4E8 relaunch: MOVE.B 33(A5),27(A6) ; ANDI.B #$F7,57(A5) ; ORI.B #1,57(A5) ;
//   ORI.B #4,57(A5) ; ORI.B #1,56(A5) ; MOVE.W #32,30(A5) ;
//   02A50C frame: MOVEQ #$3E,D1 ; AND.B 33(A5),D1 ; MOVE.W D1,D7 ; LSL.W #2,D1 ;
//   MOVE.B 2(A6),D0 ; LEA $02A5F2(PC),A0 ; MOVE.L 0(A0,D1.W),2(A6) ; MOVE.L 4(A0,D1.W),12(A6) ;
//   MOVE.B D0,2(A6) ; 02A52E JSR (rc_staging_b_add_obj).L ;
//   02A534 BTST #0,(w_frame_count+1).L ; BNE.S flame ; BTST #2,57(A5) ; BEQ.S alt ;
//   MOVE.W 28(A5),D0 ; LEA $02A5E0(PC),A0 ; MOVE.W 0(A0,D0.W),26(A5) ; ADDQ.W #2,28(A5) ;
//   CMPI.W #18,28(A5) ; BNE.S flame ; ANDI.B #$FB,57(A5) ; CLR.W 28(A5) ; CLR.W 26(A5) ;
//   BRA.S flame ; 02A570 alt: ADDQ.W #2,26(A5) ; ANDI.W #3,26(A5) ;
//   02A57A flame: BTST #0,56(A5) ; BNE.S show ; RTS ;
//   02A584 show: MOVE.L 6(A6),38(A6) ; LEA 32(A6),A6 ; LEA $02A6F2(PC),A0 ;
//   MOVE.W 0(A0,D7.W),2(A6) ; LSL.W #2,D7 ; MOVE.W 26(A5),D6 ; LEA $02A732(PC),A0 ;
//   ADDA.W D7,A0 ; MOVE.W 0(A0,D6.W),4(A6) ; LEA $02A832(PC),A0 ; ADDA.W D7,A0 ;
//   MOVE.W 0(A0,D6.W),10(A6) ; ADD.W D7,D7 ; ADD.W D6,D6 ; LEA $02A932(PC),A0 ; ADDA.W D7,A0 ;
//   MOVE.L 0(A0,D6.W),12(A6) ; 02A5C6 JMP (rc_staging_b_add_obj).L
RC_ROUTINE(0x02A424, rc_reaiming_dart_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02A428, 0x02A430);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x02A430);
    RC_JSR_L(0x02A436, rc_obj_move);

    // Hits.
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A43A, 0x02A464);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    RC_JSR_L(0x02A446, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kColourFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02A450, 0x02A46A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);
    RC_JSR_L(0x02A45A, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_JMP_BODY(0x02A45E, 0x053C60, vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x02A464);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kColourNormal);

    // Cruising: speed up on even frames, then the window test.
    RC_LABEL(0x02A46A);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kCruiseBit), 0x02A470, 0x02A4C0);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x02A47A, 0x02A488);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kTopSpeed);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A482, 0x02A488);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);
    RC_LABEL(0x02A488);
    RC_JSR_L(0x02A48E, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[5] + kFirstDir));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(7, kWindow);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(7, 0x3F);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02A49C, 0x02A4AE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[5] + kFirstDir));
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(7, kWindow);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(7, 0x3F);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_LT), 0x02A4AC, 0x02A4C0);
    RC_LABEL(0x02A4AE);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kState, 0xFE);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kShown, 0xFE);
    RC_CYC(vxm_t_andi(EA_D16, 1)); ori_b_m(CPU.a[5] + kState, 1u << kBrakeBit);

    // Braking and aiming; the relaunch once the speed is found at 0.
    RC_LABEL(0x02A4C0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kBrakeBit), 0x02A4C6, 0x02A50C);
    RC_JSR_L(0x02A4CE, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kNose));
    RC_JSR_L(0x02A4D8, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kNose, CPU.d[1]);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSpeed));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02A4E0, 0x02A4E8);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);
    RC_BRA_FWD(0x02A4E6, 0x02A50C);
    RC_LABEL(0x02A4E8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[5] + kNose));
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kState, 0xF7);
    RC_CYC(vxm_t_andi(EA_D16, 1)); ori_b_m(CPU.a[5] + kState, 1u << kCruiseBit);
    RC_CYC(vxm_t_andi(EA_D16, 1)); ori_b_m(CPU.a[5] + kState, 1u << kIgniteBit);
    RC_CYC(vxm_t_andi(EA_D16, 1)); ori_b_m(CPU.a[5] + kShown, 0x01);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kUnread30, kUnread30Value);

    // The body's frame by the nose; it keeps its own colour byte.
    RC_LABEL(0x02A50C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x3E);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + kNose));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_BODY_FRAMES);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(CPU.a[6] + kAttr, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[0] + 4 + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_JSR_L(0x02A534, rc_staging_b_add_obj);

    // The flame's phase on even frames: the ignition sequence, or the 0/2 alternation.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x02A53C, 0x02A57A);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kIgniteBit), 0x02A544, 0x02A570);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIgnition));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_IGNITION);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kIgnition, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kIgnition), kIgnitionEnd);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02A55E, 0x02A57A);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kState, 0xFB);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kIgnition);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhase);
    RC_BRA_FWD(0x02A56E, 0x02A57A);
    RC_LABEL(0x02A570);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kPhase, 2);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[5] + kPhase, 3);

    // The flame, at the body, by the nose and the phase.
    RC_LABEL(0x02A57A);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[5] + kShown), 0), 0x02A580, 0x02A584);
    RC_RTS();
    RC_LABEL(0x02A584);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kFlamePos, RL(CPU.a[6] + kPos));
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_FLAME_ATTRS);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kAttr, RW(CPU.a[0] + rc_sx_w(CPU.d[7])));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(7, 2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[5] + kPhase));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_FLAME_CODES);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[0] + rc_sx_w(CPU.d[6])));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_FLAME_SIZES);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, RW(CPU.a[0] + rc_sx_w(CPU.d[6])));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[7]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DART_FLAME_OFFSETS);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[0] + rc_sx_w(CPU.d[6])));
    RC_JMP_TAIL(rc_staging_b_add_obj);
}
