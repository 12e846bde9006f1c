// The fan gunner: a body (part 0) on its stage path that fires a fan of seven fast
// bullets two steps apart (nine in bullet set B) every 32 frames while it is in the
// visible window, drawn twice into staging list B (its three-frame body animation and a
// four-frame 16 x 16 overlay 16 pixels below), and a part 1 that only casts its shadow.
// It leaves through the ground window; shot down it scores BCD 0x31, throws three
// fragments and explodes in part 0 alone.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 1;                  // part count less one: two parts whatever A5+4 says
constexpr uint32_t kBodyTemplate = FAN_GUNNER_BODY_TEMPLATE, kShadowTemplate = FAN_GUNNER_SHADOW_TEMPLATE;

// PartRecord.
constexpr uint32_t kMode = 1, kColour = 2, kCode = 4, kPos = 6, kDelay = 16, kScrollWord = 18, kHitPoints = 24;
constexpr uint32_t kPart1Pos = 32 + kPos;
// TaskRecord.
constexpr uint32_t kBodyFrame = 22, kOverlayFrame = 24, kBodyShown = 26, kFireDelay = 28;

constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kColourNormal = 0x1B, kColourFlash = 0x09;   // 0x1B ^ 0x09 = 0x12
constexpr uint32_t kBcd = 0x31;
constexpr uint32_t kFirstDelay = 32;
constexpr uint32_t kFanBullet = 21;
constexpr uint32_t kMuzzleBack = 0x03400000;    // 0x340 off x
constexpr uint32_t kBodyCodes = 0x67E8, kBodyStep = 9, kBodyEnd = 27, kBodyHold = 3;
constexpr uint32_t kOverlayCodes = 0x6803, kOverlayColour = 0x30, kOverlaySize = 0x0101, kOverlayBelow = 0x0400;

}  // namespace

// Init: the body's template, the path start (which copies the position to part 1), then
// part 1's short entry; the animations at their first frames and 32 frames before the
// first fan. Returns with A6 = part 1. A task given fewer than two cells ends at once,
// before it writes one.
//   02B0DE LEA $02B0B0(PC),A0 ; MOVEQ #0,D7 ; JSR (rc_part_setup_n).L ;
//   02B0EA JSR (rc_motion_path_start).L ; LEA 32(A6),A6 ; LEA $02B0CC(PC),A0 ; MOVEQ #0,D7 ;
//   02B0FA JSR (rc_part_setup_n).L ; CLR.W 22(A5) ; CLR.W 24(A5) ; CLR.W 26(A5) ;
//   MOVE.B #32,28(A5) ; RTS
RC_ROUTINE(0x02B0DE, rc_fan_gunner_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kBodyTemplate);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x02B0EA, rc_part_setup_n);
    RC_JSR_L(0x02B0F0, rc_motion_path_start);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kShadowTemplate);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x02B100, rc_part_setup_n);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBodyFrame);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOverlayFrame);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBodyShown);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireDelay, kFirstDelay);
    RC_RTS();
}

// Update: see the file's head. The window test comes before the hit test, so a body that
// leaves is released without award even on a killing frame. Frozen, the fire delay, the
// fan and both animations stand still; hits and drawing go on. The overlay is the second
// copy of the body's staging entry, edited in place; when the list had no room for it
// the edit writes nothing, since it would land on the entry before.
//   02B126 MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   02B132 live: JSR (rc_motion_script_run).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
//   JMP (rc_obj_task_end).L ;
//   02B146 in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S nohit ; ANDI.B #$E3,(A6) ;
//   02B150 JSR (rc_kill_award).L ; EORI.B #9,2(A6) ; TST.W 24(A6) ; BPL.S follow ;
//   MOVEQ #$31,D0 ; 02B164 JSR (rc_kill_award_chain).L ; MOVE.L #$10000,D0 ;
//   02B170 JSR (rc_fragment_spawn).L ; MOVEQ #1,D0 ; 02B178 JSR (rc_fragment_spawn).L ;
//   CLR.W 16(A6) ; MOVE.W #4,18(A6) ; JMP ($053C60).L ;
//   02B18E nohit: MOVE.B #$1B,2(A6) ;
//   02B194 follow: MOVE.L 6(A6),38(A6) ; TST.W (w_motion_freeze).L ; BNE.W code ;
//   TST.B 28(A5) ; BEQ.S due ; SUBQ.B #1,28(A5) ; BRA.S code ;
//   02B1B0 due: MOVEQ #31,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S code ;
//   02B1BA JSR (rc_window_test).L ; BCS.S code ; 02B1C2 JSR (rc_dir_to_player_256).L ;
//   BCS.S code ; MOVEQ #21,D0 ; MOVE.L 6(A6),D2 ; SUBI.L #$03400000,D2 ; MOVEQ #0,D3 ;
//   MOVE.B D1,D7 ; 02B1DA JSR (rc_bullet_fire_fast_fine).L ; ADDQ.B #2,D1 ; JSR ... ;
//   ADDQ.B #2,D1 ; JSR ... ; ADDQ.B #2,D1 ; 02B1F2 JSR ... ; MOVE.B D7,D1 ; SUBQ.B #2,D1 ;
//   02B1FC JSR ... ; SUBQ.B #2,D1 ; JSR ... ; SUBQ.B #2,D1 ; 02B20C JSR ... ;
//   TST.W (w_bullet_set).L ; BEQ.S code ; MOVE.B D7,D1 ; SUBQ.B #8,D1 ; 02B21E JSR ... ;
//   MOVE.B D7,D1 ; ADDQ.B #8,D1 ; 02B228 JSR ... ;
//   02B22E code: MOVE.W 22(A5),D0 ; ADDI.W #$67E8,D0 ; MOVE.W D0,4(A6) ;
//   TST.W (w_motion_freeze).L ; BNE.S draw ; ADDQ.W #1,26(A5) ; CMPI.W #3,26(A5) ;
//   BNE.S draw ; CLR.W 26(A5) ; ADDI.W #9,22(A5) ; CMPI.W #27,22(A5) ; BNE.S draw ;
//   CLR.W 22(A5) ;
//   02B264 draw: JSR (rc_staging_b_add_obj).L ; 02B26A JSR (rc_staging_b_add_obj).L ;
//   MOVE.B #$30,-14(A0) ; MOVE.W #$0101,-6(A0) ; MOVE.W 24(A5),D0 ; ADDI.W #$6803,D0 ;
//   MOVE.W D0,-12(A0) ; ADDI.W #$400,-8(A0) ; TST.W (w_motion_freeze).L ; BNE.S shadow ;
//   BTST #0,(w_frame_count+1).L ; BNE.S shadow ; ADDQ.W #1,24(A5) ; ANDI.W #3,24(A5) ;
//   02B2AA shadow: LEA 32(A6),A6 ; JMP (rc_shadow_a_obj).L
RC_ROUTINE(0x02B126, rc_fan_gunner_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02B12A, 0x02B132);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x02B132);
    RC_JSR_L(0x02B138, rc_motion_script_run);
    RC_JSR_L(0x02B13E, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02B13E, 0x02B146);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x02B146);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02B14A, 0x02B18E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    RC_JSR_L(0x02B156, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kColourFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02B160, 0x02B194);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);
    RC_JSR_L(0x02B16A, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);
    RC_JSR_L(0x02B176, rc_fragment_spawn);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_JSR_L(0x02B17E, rc_fragment_spawn);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, 4);
    RC_JMP_BODY(0x02B188, 0x053C60, vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x02B18E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kColourNormal);
    RC_LABEL(0x02B194);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPart1Pos, RL(CPU.a[6] + kPos));

    // The fan.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02B1A0, 0x02B22E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFireDelay));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02B1A8, 0x02B1B0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireDelay, 1);
    RC_BRA_FWD(0x02B1AE, 0x02B22E);
    RC_LABEL(0x02B1B0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 31);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B1B8, 0x02B22E);
    RC_JSR_L(0x02B1C0, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02B1C0, 0x02B22E);
    RC_JSR_L(0x02B1C8, rc_dir_to_player_256);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02B1C8, 0x02B22E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFanBullet);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kMuzzleBack);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);
    RC_JSR_L(0x02B1E0, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_JSR_L(0x02B1E8, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_JSR_L(0x02B1F0, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_JSR_L(0x02B1F8, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);
    RC_JSR_L(0x02B202, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);
    RC_JSR_L(0x02B20A, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);
    RC_JSR_L(0x02B212, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02B218, 0x02B22E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 8);
    RC_JSR_L(0x02B224, rc_bullet_fire_fast_fine);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 8);
    RC_JSR_L(0x02B22E, rc_bullet_fire_fast_fine);

    // The body's code and its animation.
    RC_LABEL(0x02B22E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBodyFrame));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kBodyCodes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B240, 0x02B264);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kBodyShown, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kBodyShown), kBodyHold);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B24C, 0x02B264);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBodyShown);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kBodyFrame, kBodyStep);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kBodyFrame), kBodyEnd);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B25E, 0x02B264);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBodyFrame);

    // The body, then its overlay.
    RC_LABEL(0x02B264);
    RC_JSR_L(0x02B26A, rc_staging_b_add_obj);
    const bool room = vxm_staging_list_room(RL(w_stage_ptr_b), VXM_STAGING_LIST_B);
    RC_JSR_L(0x02B270, rc_staging_b_add_obj);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1));
    if (room) move_b_m(CPU.a[0] - 14, kOverlayColour); else tst_b(kOverlayColour);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));
    if (room) move_w_m(CPU.a[0] - 6, kOverlaySize); else tst_w(kOverlaySize);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kOverlayFrame));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kOverlayCodes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));
    if (room) move_w_m(CPU.a[0] - 12, CPU.d[0]); else tst_w(CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (room) addi_w_m(CPU.a[0] - 8, kOverlayBelow); else tst_w(kOverlayBelow);   // flags dropped (set again before they are read)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02B294, 0x02B2AA);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x02B29E, 0x02B2AA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kOverlayFrame, 1);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[5] + kOverlayFrame, 3);
    RC_LABEL(0x02B2AA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_JMP_TAIL(rc_shadow_a_obj);
}
