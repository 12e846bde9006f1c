// The extending five-part type: a body that alone takes hits and four parts drawn at an
// extension along x from it. Three cycles push the parts out one after another, fire
// two fans of bullets three times and pull the parts back; every eighth frame the body
// fires a pair at a player level with it. Killed, it starts six burst tasks and stays
// as a wreck, in the layout it had, for the 20-frame wreck countdown.
//
// Library calls are JSR (xxx).L; the tables are read at their ROM addresses; the burst
// table is jumped over by a BRA.S, and the code's labels behind it are the
// translation's.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 4;        // part_count_m1 the type addresses
constexpr uint32_t kFlags = 1;        // PartRecord byte +1: part 0 bit 7 destroyed; parts 1-4 the marks
constexpr uint32_t kColour = 2;
constexpr uint32_t kExtension = 16;   // parts 1-4: word +16
constexpr uint32_t kTimer = 28, kPause = 29, kPhase = 31;   // part 0
constexpr uint32_t kCycles = 22, kWreck = 30, kFan = 32;     // TaskRecord words
constexpr uint32_t kBursts = 0x01D268, kFanDirs = 0x01D47C, kFanOrigins = 0x01D482;
constexpr uint32_t kStep = 96, kExtended = 704;

}  // namespace

// Init: five parts from 0x01D49A, three cycles, the wreck countdown 20, fan index 0, then
// on into the path start, which gives parts 1-4 the body's position.
//   LEA ($01D49A).L,A0 ; JSR (rc_part_setup).L ; MOVE.W #3,22(A5) ; MOVE.W #20,30(A5) ;
//   CLR.W 32(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x01D1C8, rc_extending_type_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01D49A);
    RC_JSR_L(0x01D1D4, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCycles, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFan);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BEQ.W end ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$0C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BHI.W end ; MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ;
//   MOVEQ #$29,D0 ; BRA.S colour ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; EORI.B #$3B,D0 ;
//   TST.W 24(A6) ; BPL.S colour ; MOVE.L #$140,D0 ; JSR (rc_kill_award_chain).L ;
//   JSR (rc_spawn_block_task7).L ; MOVEQ #5,D7 ;
//   burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01D268(PC,D6.W),A1 ; MOVE.W (A1)+,D3 ;
//   MOVE.L (A1)+,(A2) ; MOVE.W (A1),4(A2) ; JSR (rc_task_start_with_block).L ;
//   DBRA D7,burst ; MOVE.W #$8080,(A6) ; MOVEQ #$29,D0 ; BRA.S colour ;
//   (the burst table, 0x01D268-0x01D297) ;
//   colour: MOVE.B D0,2(A6) ; MOVE.B D0,34(A6) ; MOVE.B D0,66(A6) ; MOVE.B D0,98(A6) ;
//   MOVE.B D0,130(A6) ; MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ; MOVE.L D0,70(A6) ;
//   MOVE.L D0,102(A6) ; MOVE.L D0,134(A6) ; TST.B 1(A6) ; BMI.W draw ;
//   MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S cycle ; JSR (rc_window_test_x).L ;
//   BCS.S cycle ; LEA (w_player1).L,A0 ; TST.W (A0) ; BPL.S p2 ; MOVE.W 8(A6),D0 ;
//   SUBI.W #$800,D0 ; CMP.W 8(A0),D0 ; BCC.S p2 ; ADDI.W #$1000,D0 ; CMP.W 8(A0),D0 ;
//   BCC.S shoot ; p2: LEA (w_player2).L,A0 ; TST.W (A0) ; BPL.S cycle ;
//   MOVE.W 8(A6),D0 ; SUBI.W #$800,D0 ; CMP.W 8(A0),D0 ; BCC.S cycle ;
//   ADDI.W #$1000,D0 ; CMP.W 8(A0),D0 ; BCS.S cycle ;
//   shoot: JSR (rc_random_tab128).L ; MOVEQ #$1F,D1 ; AND.W D0,D1 ; ADDI.W #$70,D1 ;
//   MOVE.L #$FFF90005,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ; ADDI.L #$FA800180,D2 ;
//   JSR (rc_bullet_fire_fine).L ; ADDI.W #$FD00,D2 ; JSR (rc_bullet_fire_fine).L ;
//   cycle: SUBQ.B #1,28(A6) ; BCC.W draw ; TST.W 22(A5) ; BEQ.W draw ; ADDQ.B #1,28(A6) ;
//   MOVE.B 31(A6),D0 ; BPL.S extend ; BTST #0,D0 ; BNE.W retract ;
//   MOVE.B #1,28(A6) ; MOVEQ #1,D7 ;
//   fan: MOVE.W 32(A5),D6 ; ADD.W D7,D6 ; LEA $01D47C(PC),A0 ; MOVE.B 0(A0,D6.W),D1 ;
//   LSL.W #2,D6 ; LEA $01D482(PC),A0 ; MOVE.L 0(A0,D6.W),D2 ; ADD.L 6(A6),D2 ;
//   MOVEQ #0,D3 ; SUBQ.W #6,D1 ; MOVEQ #6,D5 ;
//   shot: ADDQ.W #2,D1 ; JSR (rc_random_byte).L ; EXT.W D0 ; SUBQ.W #8,D0 ; SWAP D0 ;
//   MOVE.W #$0015,D0 ; JSR (rc_bullet_fire).L ; DBRA D5,shot ; DBRA D7,fan ;
//   ADDQ.W #2,32(A5) ; CMPI.W #6,32(A5) ; BNE.W draw ; CLR.W 32(A5) ;
//   MOVE.B #10,28(A6) ; ORI.B #1,31(A6) ; BRA.W draw ;
//   extend: LEA 32(A6),A0 ; MOVEQ #2,D7 ;
//   ext: ADDI.W #96,16(A0) ; TST.B 1(A0) ; BNE.S next ; CMPI.W #704,16(A0) ; BCS.W draw ;
//   MOVE.W #704,16(A0) ; BSET #0,1(A0) ; next: LEA 32(A0),A0 ; DBRA D7,ext ;
//   ADDI.W #96,16(A0) ; TST.B 16(A0) ; BEQ.S draw ; ORI.B #$80,31(A6) ;
//   MOVE.B #10,28(A6) ; BRA.S draw ;
//   retract: LEA 32(A6),A0 ; MOVEQ #3,D7 ;
//   ret: BTST #7,1(A0) ; BNE.S done ; SUBI.W #96,16(A0) ; BCC.S nextr ; CLR.W 16(A0) ;
//   BSET #7,1(A0) ; nextr: LEA 32(A0),A0 ; DBRA D7,ret ;
//   done: TST.B 33(A6) ; BPL.S draw ; CLR.B 31(A6) ; CLR.B 33(A6) ; CLR.B 65(A6) ;
//   CLR.B 97(A6) ; CLR.B 129(A6) ; SUBQ.W #1,22(A5) ; MOVE.B 29(A6),28(A6) ;
//   draw: JSR (rc_sprite_add_obj).L ; MOVEQ #3,D7 ;
//   drawp: LEA 32(A6),A6 ; MOVE.W 16(A6),D0 ; ADD.W D0,6(A6) ; JSR (rc_sprite_add_obj).L ;
//   DBRA D7,drawp ; RTS ; end: JMP ($048B1E).L
RC_ROUTINE(0x01D1EC, rc_extending_type_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D1F0, 0x01D1FA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01D1F6, 0x01D492);
    RC_LABEL(0x01D1FA);
    RC_JSR_L(0x01D200, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x01D20C, 0x01D492);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D214, 0x01D21A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x29);
    RC_BRA_FWD(0x01D218, 0x01D298);
    RC_LABEL(0x01D21A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01D224, rc_kill_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x3B);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D230, 0x01D298);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x140);
    RC_JSR_L(0x01D23E, rc_kill_award_chain);
    RC_JSR_L(0x01D244, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);
    RC_LABEL(0x01D246);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[2], RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + 4, RW(CPU.a[1]));
    RC_JSR_L(0x01D25C, rc_task_start_with_block);
    RC_DBRA(7, 0x01D25C, 0x01D246);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x29);
    RC_BRA_FWD(0x01D266, 0x01D298);
    RC_LABEL(0x01D298);
    // All five parts take the colour, then the body's position.
    for (uint32_t p = 0; p < 5; ++p) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 32 * p + kColour, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));
    for (uint32_t p = 1; p < 5; ++p) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 32 * p + PartRecord::x, CPU.d[0]);
    }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01D2C4, 0x01D472);
    // The in-line shot: every eighth frame, inside the x window, at the first player
    // level with the body.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D2D0, 0x01D34E);
    RC_JSR_L(0x01D2D8, rc_window_test_x);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D2D8, 0x01D34E);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D2E2, 0x01D2FC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x800);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[0] + 8));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D2F0, 0x01D2FC);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x1000);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[0] + 8));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D2FA, 0x01D31E);
    RC_LABEL(0x01D2FC);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D304, 0x01D34E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x800);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[0] + 8));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D312, 0x01D34E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x1000);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[0] + 8));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D31C, 0x01D34E);
    RC_LABEL(0x01D31E);
    RC_JSR_L(0x01D324, rc_random_tab128);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x70);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90005);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0xFA800180);
    RC_JSR_L(0x01D344, rc_bullet_fire_fine);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xFD00);
    RC_JSR_L(0x01D34E, rc_bullet_fire_fine);
    RC_LABEL(0x01D34E);
    // The cycle step: acts when the timer borrows, while cycles are left.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01D352, 0x01D472);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCycles));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01D35A, 0x01D472);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPhase));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D366, 0x01D3DC);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01D36C, 0x01D426);
    // Fire: two fans of seven, fans i and i - 1 of the index word, two frames apart.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);
    RC_LABEL(0x01D378);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[5] + kFan));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[7]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kFanDirs);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(1, RB(CPU.a[0] + (int16_t)CPU.d[6]));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(6, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kFanOrigins);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[0] + (int16_t)CPU.d[6]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 6);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 6);
    RC_LABEL(0x01D39A);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);
    RC_JSR_L(0x01D3A2, rc_random_byte);
    RC_CYC(VXM_T_EXT); ext_w(0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 8);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0015);
    RC_JSR_L(0x01D3B2, rc_bullet_fire);
    RC_DBRA(5, 0x01D3B2, 0x01D39A);
    RC_DBRA(7, 0x01D3B6, 0x01D378);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFan, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFan), 6);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01D3C4, 0x01D472);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFan);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 10);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kPhase, 1);
    RC_BRA_FWD(0x01D3D8, 0x01D472);
    // Extend: parts 1-3 out one after another, then part 4.
    RC_LABEL(0x01D3DC);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 32);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x01D3E2);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] + kExtension, kStep);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D3EC, 0x01D404);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[0] + kExtension), kExtended);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01D3F4, 0x01D472);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kExtension, kExtended);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + kFlags, 0);
    RC_LABEL(0x01D404);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);
    RC_DBRA(7, 0x01D408, 0x01D3E2);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] + kExtension, kStep);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kExtension));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01D416, 0x01D472);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kPhase, 0x80);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 10);
    RC_BRA_FWD(0x01D424, 0x01D472);
    // Retract: every part up to the first one marked in, the marks from part 4 on.
    RC_LABEL(0x01D426);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 32);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x01D42C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kFlags), 7);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D432, 0x01D44E);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + kExtension, kStep);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D43A, 0x01D446);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + kExtension);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + kFlags, 7);
    RC_LABEL(0x01D446);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);
    RC_DBRA(7, 0x01D44A, 0x01D42C);
    RC_LABEL(0x01D44E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 32 + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D452, 0x01D472);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase);
    for (uint32_t p = 1; p < 5; ++p) {
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 32 * p + kFlags);
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCycles, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kPause));
    RC_LABEL(0x01D472);
    RC_JSR_L(0x01D478, rc_sprite_add_obj);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x01D47A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kExtension));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);
    RC_JSR_L(0x01D48C, rc_sprite_add_obj);
    RC_DBRA(7, 0x01D48C, 0x01D47A);
    RC_RTS();
    RC_LABEL(0x01D492);
    RC_JMP_TAIL(rc_obj_task_end_loop);
}
