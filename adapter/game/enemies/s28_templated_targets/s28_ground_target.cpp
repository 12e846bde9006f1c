// The exploding ground target: its init takes one of three templates by the task's kind;
// the part stands on the background, flashes when hit, and when killed moves by its
// explosion offset and explodes there through the explosion step.
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kPosition = 6;
constexpr uint32_t kScrollIndex = 18;  // word +18: byte +19 picks the wreck's scroll word
constexpr uint32_t kBlast = 26;        // long +26: added to the position at the kill
constexpr uint32_t kNormal = 0x20, kFlash = 0x32;

}  // namespace

//   LEA $01C4C6(PC),A0 ; CMPI.B #21,12(A5) ; BNE.S not21 ; LEA $01C4E2(PC),A0 ;
//   BRA.S setup ; not21: CMPI.B #22,12(A5) ; BNE.S setup ; LEA $01C4FE(PC),A0 ;
//   setup: JSR (rc_part_setup).L ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x01C41A, rc_exploding_ground_target_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, 0x01C4C6);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 21);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C424, 0x01C42C);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, 0x01C4E2);
    RC_BRA_FWD(0x01C42A, 0x01C438);
    RC_LABEL(0x01C42C);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 22);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C432, 0x01C438);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, 0x01C4FE);
    RC_LABEL(0x01C438);
    RC_JSR_L(0x01C43E, rc_part_setup);
    RC_JMP_TAIL(rc_motion_path_start);
}

//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$800,D0 ;
//   CMPI.W #$F7FF,D0 ; BLS.S in ; JMP ($048B1E).L ; in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$20,2(A6) ; BRA.S draw ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$32,2(A6) ; TST.W 24(A6) ; BPL.S draw ;
//   MOVEQ #$15,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W #4,18(A6) ;
//   MOVE.L 26(A6),D0 ; ADD.L D0,6(A6) ; JMP (rc_obj_explode_begin).L ;
//   draw: (the sprite output) ; RTS
RC_ROUTINE(0x01C446, rc_exploding_ground_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C44A, 0x01C452);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01C452);
    RC_JSR_L(0x01C458, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x800);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01C464, 0x01C46C);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C46C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C470, 0x01C47A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01C478, 0x01C4AC);
    RC_LABEL(0x01C47A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01C484, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C48E, 0x01C4AC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x15);
    RC_JSR_L(0x01C498, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kBlast));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01C4AC);
    s28_first_part_sprite();
    RC_RTS();
}
