// The stationary target with a remnant: one part fixed to the background whose kind
// chooses its look (kind 64 keeps the template, every other kind a fixed code, hit box
// and remnant offset). Killed, it leaves one remnant cell beside it, whose picture kind
// 63 chooses, and explodes at its place moved by the remnant offset.
//
// Layout (no listing): the library calls are JSR/JMP (xxx).L; the template and the
// remnant descriptors are read at their ROM addresses, the code's own labels are the
// translation's.
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPosition = 6;
constexpr uint32_t kBoxTop = 20, kBoxBottom = 22;
constexpr uint32_t kScrollIndex = 18;   // PartRecord word +18
constexpr uint32_t kRemnantOffset = 26; // PartRecord long +26: added to the position at the kill
constexpr uint32_t kTemplate = 0x01CAD6;
constexpr uint32_t kRemnant63 = 0x01CAC2, kRemnantOther = 0x01CACC;
constexpr uint32_t kOwnLookKind = 64, kRemnant63Kind = 63;
constexpr uint32_t kNormal = 0x27, kFlash = 0x35, kKillValue = 0x45, kRemnantType = 7;

}  // namespace

//   LEA $01CAD6(PC),A0 ; JSR (rc_part_setup).L ; CMPI.B #64,12(A5) ; BEQ.S go ;
//   MOVE.W #$63C8,4(A6) ; MOVE.W #$500,20(A6) ; MOVE.W #$900,22(A6) ;
//   MOVE.L #$01FFFE00,26(A6) ; go: JMP (rc_motion_path_start).L
RC_ROUTINE(0x01CA00, rc_remnant_target_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01CA0A, rc_part_setup);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), kOwnLookKind);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01CA10, 0x01CA2C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x63C8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxTop, 0x500);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxBottom, 0x900);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kRemnantOffset, 0x01FFFE00);
    RC_LABEL(0x01CA2C);
    RC_JMP_TAIL(rc_motion_path_start);
}

//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BLS.S in ; JMP ($048B1E).L ; in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$27,2(A6) ; BRA.S draw ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$35,2(A6) ; TST.W 24(A6) ; BPL.S draw ;
//   MOVEQ #$45,D0 ; JSR (rc_kill_award_chain).L ; LEA $01CACC(PC),A2 ;
//   CMPI.B #63,12(A5) ; BNE.S cell ; LEA $01CAC2(PC),A2 ; cell: MOVEQ #7,D0 ;
//   SUBI.W #$200,6(A6) ; JSR (rc_pool_6836_spawn).L ; ADDI.W #$200,6(A6) ;
//   MOVE.W #4,18(A6) ; MOVE.L 26(A6),D0 ; ADD.L D0,6(A6) ; JMP (rc_obj_explode_begin).L ;
//   draw: (the sprite output) ; RTS
RC_ROUTINE(0x01CA34, rc_remnant_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CA38, 0x01CA40);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01CA40);
    RC_JSR_L(0x01CA46, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01CA52, 0x01CA5A);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01CA5A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CA5E, 0x01CA68);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01CA66, 0x01CABE);
    RC_LABEL(0x01CA68);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01CA72, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CA7C, 0x01CABE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);
    RC_JSR_L(0x01CA86, rc_kill_award_chain);
    // The remnant 0x200 to the low x side, in the cell pool; a full pool leaves it out.
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, kRemnantOther);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), kRemnant63Kind);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CA90, 0x01CA96);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, kRemnant63);
    RC_LABEL(0x01CA96);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRemnantType);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x200);
    RC_JSR_L(0x01CAA4, rc_pool_6836_spawn);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x200);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kRemnantOffset));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01CABE);
    s28_first_part_sprite();
    RC_RTS();
}
