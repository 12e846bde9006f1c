// The random-spread ground gun: one part fixed to the background that, in every other
// stretch of 64 frames, fires a type-17 bullet spread at random around direction 32
// while it is inside the window, and when killed explodes and throws nine object-table
// pieces of type 0x93 in three fans of three.
//
// Calls into the library below 32 KB away are BSR.W, the rest JSR (xxx).L. The update
// runs past the template's address (0x01D614); the template is read there all the same.
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2;
constexpr uint32_t kScrollIndex = 18;      // word +18: byte +19 picks the wreck's scroll word
constexpr uint32_t kCountdown = 28, kInterval = 29;
constexpr uint32_t kTemplate = 0x01D614;
constexpr uint32_t kNormal = 0x29, kFlash = 0x3B;
constexpr uint32_t kFrameLow = w_frame_count + 1;   // bit 6: the held half of 128 frames
// The pieces' block fields that the fans change.
constexpr uint32_t kPieceSpeed = w_spawn_params + 10, kPieceDir = w_spawn_params + 11;
constexpr uint32_t kPieceStatus = w_spawn_params + 26, kPieceIndex = w_spawn_params + 28;

}  // namespace

// Init: the template, the fire interval max(+29 - level, 0) + 3 (8-bit), then the path
// start, whose return ends the init.
//   LEA $01D614(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level_half).L,D0 ;
//   SUB.B D0,29(A6) ; BCC.S add ; CLR.B 29(A6) ; add: ADDQ.B #3,29(A6) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x01D4F8, rc_random_spread_gun_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01D502, rc_part_setup);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kInterval, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D50C, 0x01D512);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kInterval);
    RC_LABEL(0x01D512);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kInterval, 3);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F800,D0 ; BCS.S in ; JMP ($048B1E).L ;
//   in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$29,2(A6) ; BRA.S fire ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$3B,2(A6) ; TST.W 24(A6) ;
//   BPL.S fire ; MOVEQ #$41,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W #4,18(A6) ;
//   JSR (rc_obj_explode_begin).L ; BSR.W rc_spawn_block_type93 ;
//   MOVE.W #$8019,(w_spawn_params+26).L ; MOVEQ #2,D6 ;
//   fan: MOVE.B #5,(w_spawn_params+10).L ; JSR (rc_random_byte2).L ; MOVE.W D0,D1 ;
//   MOVEQ #2,D7 ; piece: ADDI.B #9,(w_spawn_params+10).L ;
//   MOVE.B D1,(w_spawn_params+11).L ; JSR (rc_random_tab64a).L ;
//   ADD.B D0,(w_spawn_params+11).L ; MOVE.W D7,(w_spawn_params+28).L ;
//   MOVE.L D1,-(A7) ; JSR (rc_objtab_spawn).L ; MOVE.L (A7)+,D1 ; DBRA D7,piece ;
//   DBRA D6,fan ; RTS ;
//   fire: BTST #6,(w_frame_count+1).L ; BNE.S draw ; SUBQ.B #1,28(A6) ; BCC.S draw ;
//   MOVE.B 29(A6),28(A6) ; JSR (rc_window_test).L ; BCS.S draw ; MOVEQ #$20,D1 ;
//   JSR (rc_random_byte).L ; ASR.B #1,D0 ; ADD.B D0,D1 ; MOVEQ #$11,D0 ;
//   MOVE.L 6(A6),D2 ; SUBI.L #$02800000,D2 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
//   draw: (the sprite output) ; RTS
RC_ROUTINE(0x01D51E, rc_random_spread_gun_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D522, 0x01D52A);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01D52A);
    RC_JSR_L(0x01D530, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF800);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D53C, 0x01D544);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01D544);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D548, 0x01D552);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01D550, 0x01D5D0);
    RC_LABEL(0x01D552);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01D55C, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D566, 0x01D5D0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x41);
    RC_JSR_L(0x01D570, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_JSR_L(0x01D57C, rc_obj_explode_begin);
    RC_BSR(0x01D580, rc_spawn_block_type93);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(kPieceStatus, 0x8019);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);
    RC_LABEL(0x01D58A);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(kPieceSpeed, 5);
    RC_JSR_L(0x01D598, rc_random_byte2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x01D59C);
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); addi_b_m(kPieceSpeed, 9);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(kPieceDir, CPU.d[1]);
    RC_JSR_L(0x01D5B0, rc_random_tab64a);
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 1)); add_b_m(kPieceDir, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(kPieceIndex, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); v = CPU.d[1]; move_l_m(rc_predec(7, 4), v);
    RC_JSR_L(0x01D5C4, rc_objtab_spawn);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(1, RL(rc_postinc(7, 4)));
    RC_DBRA(7, 0x01D5C6, 0x01D59C);
    RC_DBRA(6, 0x01D5CA, 0x01D58A);
    RC_RTS();
    RC_LABEL(0x01D5D0);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D5D8, 0x01D60E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCountdown, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D5DE, 0x01D60E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kCountdown, RB(CPU.a[6] + kInterval));
    RC_JSR_L(0x01D5EC, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D5EC, 0x01D60E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x20);
    RC_JSR_L(0x01D5F6, rc_random_byte);
    RC_CYC(vxm_t_shift(1, 1)); asr_b(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x11);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x02800000);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x01D60E, rc_bullet_fire);
    RC_LABEL(0x01D60E);
    s28_first_part_sprite();
    RC_RTS();
}
