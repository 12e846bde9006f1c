// The four-muzzle volley battery: one part fixed to the background that fires bursts of
// seven volleys, four frames apart, from four muzzles lined up along y; each muzzle aims
// at the target player on its first shot of a burst and keeps that aim to the burst's
// end, when the aims are cleared and the other player becomes the target. Killed, it
// starts six burst tasks and stays as a wreck for a 20-frame countdown.
//
// Library calls are JSR (xxx).L; the burst table is read at its ROM address and jumped
// over by a BRA.W; the code's labels behind it are the translation's.
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1;        // PartRecord byte +1: bit 7 destroyed
constexpr uint32_t kColour = 2;
constexpr uint32_t kTimer = 28;       // byte +28: fire countdown
constexpr uint32_t kPause = 29;       // byte +29: burst pause
constexpr uint32_t kTarget = 5;       // TaskRecord byte +5: target player
constexpr uint32_t kAims = 22;        // TaskRecord words +22..+28: the muzzles' aims
constexpr uint32_t kInterval = 48;    // word +48, the interval in its low byte +49
constexpr uint32_t kVolleys = 50;     // byte +50 counter, +51 its reload
constexpr uint32_t kWreck = 52;       // word +52: wreck countdown
constexpr uint32_t kBursts = 0x01D6EE;
constexpr uint32_t kNormal = 0x29, kFlash = 0x3B;

}  // namespace

// Init: template 0x01D7AE, the burst pause shortened by half the level excess (8-bit,
// wrapping), the aims cleared, interval 3, seven volleys, wreck countdown 20; then on
// into the path start.
//   LEA ($01D7AE).L,A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level_excess).L,D0 ;
//   LSR.W #1,D0 ; SUB.B D0,29(A6) ; MOVEQ #-1,D1 ; MOVE.W D1,22(A5) ; MOVE.W D1,24(A5) ;
//   MOVE.W D1,26(A5) ; MOVE.W D1,28(A5) ; MOVE.W #3,48(A5) ; MOVE.W #$0707,50(A5) ;
//   MOVE.W #20,52(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x01D632, rc_muzzle_battery_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01D7AE);
    RC_JSR_L(0x01D63E, rc_part_setup);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_excess));
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kPause, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, -1);
    for (uint32_t m = 0; m < 4; ++m) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kAims + 2 * m, CPU.d[1]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInterval, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleys, 0x0707);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,52(A5) ; BEQ.W end ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$0C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BHI.W end ; MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ;
//   MOVE.B #$29,2(A6) ; BRA.S fire ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$3B,2(A6) ; TST.W 24(A6) ;
//   BPL.S fire ; MOVE.L #$110,D0 ; JSR (rc_kill_award_chain).L ;
//   JSR (rc_spawn_block_task7).L ; MOVEQ #5,D7 ;
//   burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01D6EE(PC,D6.W),A1 ; MOVE.W (A1)+,D3 ;
//   MOVE.L (A1)+,(A2) ; MOVE.W (A1),4(A2) ; JSR (rc_task_start_with_block).L ;
//   DBRA D7,burst ; BRA.W wreck ; (the burst table, 0x01D6EE-0x01D71D) ;
//   wreck: MOVE.W #$8080,(A6) ; MOVE.B #$29,2(A6) ;
//   fire: SUBQ.B #1,28(A6) ; BCC.S draw ; MOVE.B 49(A5),28(A6) ; SUBQ.B #1,50(A5) ;
//   BCC.S volley ; MOVE.B 51(A5),50(A5) ; MOVE.B 29(A6),28(A6) ; MOVEQ #-1,D0 ;
//   MOVE.L D0,22(A5) ; MOVE.L D0,26(A5) ; EORI.B #1,5(A5) ; BRA.S draw ;
//   volley: TST.B 1(A6) ; BMI.S draw ; JSR (rc_window_test).L ; BCS.S draw ;
//   MOVE.L 6(A6),-(A7) ; SUBI.L #$01000480,6(A6) ; LEA 22(A5),A2 ; MOVEQ #3,D7 ;
//   muzzle: MOVE.W (A2),D1 ; BPL.S aimed ; JSR (rc_dir_to_player_256).L ; BCS.S restore ;
//   CLR.W (A2) ; MOVE.B D1,1(A2) ; aimed: MOVE.L #$000A0026,D0 ; MOVE.L 6(A6),D2 ;
//   MOVEQ #0,D3 ; JSR (rc_bullet_fire_fine).L ; ADDI.W #$300,8(A6) ; ADDQ.L #2,A2 ;
//   DBRA D7,muzzle ; restore: MOVE.L (A7)+,6(A6) ;
//   draw: (the sprite output) ; RTS ; end: JMP ($048B1E).L
RC_ROUTINE(0x01D674, rc_muzzle_battery_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D678, 0x01D682);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01D67E, 0x01D7E0);
    RC_LABEL(0x01D682);
    RC_JSR_L(0x01D688, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x01D694, 0x01D7E0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D69C, 0x01D6A6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01D6A4, 0x01D728);
    RC_LABEL(0x01D6A6);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01D6B0, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D6BA, 0x01D728);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x110);
    RC_JSR_L(0x01D6C8, rc_kill_award_chain);
    RC_JSR_L(0x01D6CE, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);
    RC_LABEL(0x01D6D0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[2], RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + 4, RW(CPU.a[1]));
    RC_JSR_L(0x01D6E6, rc_task_start_with_block);
    RC_DBRA(7, 0x01D6E6, 0x01D6D0);
    RC_BRA_FWD(0x01D6EA, 0x01D71E);
    RC_LABEL(0x01D71E);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01D728);
    // The fire step: the countdown borrows, the volley counter counts the burst.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D72C, 0x01D7AC);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[5] + kInterval + 1));
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleys, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D738, 0x01D758);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, RB(CPU.a[5] + kVolleys + 1));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kPause));
    RC_CYC(VXM_T_MOVEQ); moveq(0, -1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kAims, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kAims + 4, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kTarget, 1);
    RC_BRA_FWD(0x01D756, 0x01D7AC);
    RC_LABEL(0x01D758);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01D75C, 0x01D7AC);
    RC_JSR_L(0x01D764, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D764, 0x01D7AC);
    // The volley: the position moved to the first muzzle, then 0x300 along y per muzzle.
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + PartRecord::x, 0x01000480);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[5] + kAims);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x01D778);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[2]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D77A, 0x01D78A);
    RC_JSR_L(0x01D782, rc_dir_to_player_256);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D782, 0x01D7A8);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 1, CPU.d[1]);
    RC_LABEL(0x01D78A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000A0026);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x01D79C, rc_bullet_fire_fine);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x300);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(2, 2);
    RC_DBRA(7, 0x01D7A4, 0x01D778);
    RC_LABEL(0x01D7A8);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, RL(rc_postinc(7, 4)));
    RC_LABEL(0x01D7AC);
    s28_first_part_sprite();
    RC_RTS();
    RC_LABEL(0x01D7E0);
    RC_JMP_TAIL(rc_obj_task_end_loop);
}
