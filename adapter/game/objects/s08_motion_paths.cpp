// Motion paths: a new object is put at the start of one of its stage's paths, with an
// optional one-entry prefix, and handed the path's movement script; the further parts
// of the object take the head's position. The start argument of the task moves the
// start along y in steps of 8 pixels, less 40 pixels.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord fields.
constexpr uint32_t kPartCountM1 = 4, kStartY = 10, kPathIndex = 14, kStepCount = 16;
constexpr uint32_t kCmdPtr = 18, kStepDone = 63;
// PartRecord fields.
constexpr uint32_t kX = 6, kY = 8;

// Snaps the further parts onto the head and restarts the count of the current entry.
//   MOVEQ #0,D1 ; MOVE.W D1,16(A5) ; MOVE.L 6(A6),D0 ; MOVE.B 4(A5),D1 ; BEQ.S ;
//   SUBQ.W #1,D1 ; LEA 32(A6),A0 ; loop: MOVE.L D0,6(A0) ; LEA 32(A0),A0 ; DBRA D1,loop ;
//   MOVE.B #1,63(A5) ; RTS
void parts_sync(RC_TAIL_SCOPE) {
    uint32_t& d1 = CPU.d[1];
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kStepCount, d1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kPartCountM1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059DC8, 0x059DDE);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(1, 1);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 32);
    RC_LABEL(0x059DD0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + kX, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 32;
    RC_DBRA(1, 0x059DD8, 0x059DD0);
    RC_LABEL(0x059DDE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStepDone, 1);
    RC_RTS();
}

}  // namespace

// Positions the head at the start of path (path_index AND 0x3FF) of the stage, takes a
// prefix 0x83 (the view offset taken off y) or 0x82 n (the flip bit), points cmd_ptr at
// the script, moves y by the start argument and runs into the parts sync. w_stage must
// be 0-5: the two stage tables end where this routine begins.
RC_ROUTINE(0x059D3E, rc_motion_path_start) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_stage));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);                                                       // LSL.W #2,D1
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); movea_l(0, RL(PATH_OFFSET_TABLES + rc_sx_w(d1)));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); movea_l(1, RL(PATH_BASES + rc_sx_w(d1)));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPathIndex));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3FF);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_lea(EA_D8X)); lea(0, CPU.a[1] + rc_sx_w(d0));           // LEA 0(A1,D0.W),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                           // MOVE.L (A0)+,6(A6)
    { const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(CPU.a[6] + kX, v); }

    RC_CYC(vxm_t_cmpi(EA_IND, 1)); cmpi_b(RB(CPU.a[0]), 0x83);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059D64, 0x059D74);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 2;                         // ADDQ.L #2,A0
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                 // SUB.W D0,8(A6)
    sub_w_m(CPU.a[6] + kY, d0);
    RC_BRA_FWD(0x059D72, 0x059D94);
    RC_LABEL(0x059D74);
    RC_CYC(vxm_t_cmpi(EA_IND, 1)); cmpi_b(RB(CPU.a[0]), 0x82);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059D78, 0x059D94);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[0] + 1), 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059D7E, 0x059D88);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                // BCLR #5,(A6): as BSET on memory
    bclr_b_m(CPU.a[6], 5);
    RC_BRA_FWD(0x059D84, 0x059D8E);
    RC_LABEL(0x059D88);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                // BSET #5,(A6)
    bset_b_m(CPU.a[6], 5);
    RC_LABEL(0x059D8E);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 2;                         // ADDQ.L #2,A0

    RC_LABEL(0x059D94);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kCmdPtr, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStartY));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7F);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(0, 8);                                                       // LSL.W #8,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                              // ADD.W D0,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0A00);                                              // SUBI.W #$A00,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                 // ADD.W D0,8(A6)
    add_w_m(CPU.a[6] + kY, d0);
    RC_TAIL_CALL(parts_sync);                                                        // runs into rc_motion_parts_sync
}

RC_ROUTINE(0x059DBA, rc_motion_parts_sync) { RC_TAIL_CALL(parts_sync); }
