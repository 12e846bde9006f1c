// The steered bullets' update routines of set A (types 10, 14, 15, 16, 19, 20, 23).
// All but type 16 are their set-B twins' bodies with set A's tables and call returns
// (s16_bullet_steered.h); set A's type 16 is a bullet of its own.
#include "s15_bullet_chosen.h"
#include "s15_bullets.h"
#include "vxm_ops.h"
#include "s16_bullet_steered.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr uint32_t kT19Spin = 32, kT20Spin = 64;
constexpr BulletSteerRets kRets = BULLET_STEER_RETS_A;

// ---- type 16's steps on the record at A6 ----------------------------------------------
bool branch(bool taken) {
    return RC_BCC_FOLDED(taken);
}
// BTST #bit,29(A6) ; BEQ.S: true when the stage bit is set (the branch not taken).
bool in_stage(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[6] + R::phase + 1), bit);
    return !branch(CPU.flag_z != 0);
}
// MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S: true on an even frame.
bool even_frame() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    return !branch(CPU.flag_z == 0);
}
// CMPI.B #value,26(A6) ; BEQ.S: true when the speed is `value` (the branch taken).
bool speed_is(uint32_t value) {
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + R::speed), value);
    return branch(CPU.flag_z != 0);
}
// ADDQ/SUBQ.B #1,26(A6)
void speed_step(bool up) {
    const uint32_t a = CPU.a[6] + R::speed;
    RC_CYC(vxm_t_addq(EA_D16, 1));
    if (up) addq_b_m(a, 1);
    else subq_b_m(a, 1);
}
// ADDQ.W #2,24(A6) ; CMPI.W #end,24(A6) ; BNE.S: true when the step has reached `end`.
bool step_reaches(uint32_t end) {
    const uint32_t a = CPU.a[6] + R::work;
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(a, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(a), end);
    return !branch(CPU.flag_z == 0);
}

}  // namespace

RC_ROUTINE(0x052AD4, rc_bullet_update_t10_a) {
    RC_TAIL_CALL(vxm_bullet_steer_t10, BULLET_STEER_TABLES_A, kRets.t10_home);
}
RC_ROUTINE(0x051BB4, rc_bullet_update_t14_a) {
    RC_TAIL_CALL(vxm_bullet_steer_t14, BULLET_STEER_TABLES_A, kRets.t14_dist, kRets.t14_home);
}
RC_ROUTINE(0x051C80, rc_bullet_update_t15_a) { RC_TAIL_CALL(vxm_bullet_steer_t15); }
RC_ROUTINE(0x051F4E, rc_bullet_update_t19_a) { RC_TAIL_CALL(vxm_bullet_steer_t19, BULLET_STEER_TABLES_A, kT19Spin); }
RC_ROUTINE(0x05205C, rc_bullet_update_t20_a) { RC_TAIL_CALL(vxm_bullet_steer_t19, BULLET_STEER_TABLES_A, kT20Spin); }
RC_ROUTINE(0x052B7A, rc_bullet_update_t23_a) { RC_TAIL_CALL(vxm_bullet_steer_t23, kRets.t23_home); }

// Type 16: four stages by the bits of byte +29, read afresh by every block, so a block
// that sets the next bit lets the next block run in the same call. Set A steps `work`
// on even frames only: stage 1 brakes to speed 4 and loops 2 .. 14, 0 until the step
// reaches 16 at speed 4; stages 2 and 3 step on to 24 and 58, stage 3's end turning the
// bullet to direction 32; stage 4 speeds up by 1 on even frames up to 32 and steps on
// every frame through 58 .. 64, 56 for good. The code is the table word at `work`.
//   BTST #0,29(A6) ; BEQ.S s2 ; CMPI.B #4,26(A6) ; BEQ.S g1 ; SUBQ.B #1,26(A6) ;
//   g1: MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S s2 ; ADDQ.W #2,24(A6) ;
//   CMPI.W #16,24(A6) ; BNE.S s2 ; CMPI.B #4,26(A6) ; BEQ.S on2 ; CLR.W 24(A6) ;
//   BRA.S s2 ; on2: MOVE.B #2,29(A6) ; MOVE.W #14,24(A6) ;
//   s2: BTST #1,29(A6) ; BEQ.S s3 ; MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S s3 ;
//   ADDQ.W #2,24(A6) ; CMPI.W #24,24(A6) ; BNE.S s3 ; MOVE.B #4,29(A6) ; MOVE.W #22,24(A6) ;
//   s3: BTST #2,29(A6) ; BEQ.S s4 ; MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S s4 ;
//   ADDQ.W #2,24(A6) ; CMPI.W #58,24(A6) ; BNE.S s4 ; MOVE.B #8,29(A6) ;
//   MOVE.W #56,24(A6) ; MOVE.B #32,27(A6) ;
//   s4: BTST #3,29(A6) ; BEQ.S code ; MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.S st4 ; CMPI.B #32,26(A6) ; BEQ.S st4 ; ADDQ.B #1,26(A6) ;
//   st4: ADDQ.W #2,24(A6) ; CMPI.W #66,24(A6) ; BNE.S code ; MOVE.W #56,24(A6) ;
//   code: MOVE.W 24(A6),D0 ; MOVE.W table(PC,D0.W),4(A6) ; RTS
RC_ROUTINE(0x051CFC, rc_bullet_update_t16_a) {
    uint32_t v;
    if (in_stage(0)) {
        if (!speed_is(4)) speed_step(false);
        if (even_frame() && step_reaches(16)) {
            if (speed_is(4)) {
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::phase + 1, 2);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::work, 14);
            } else {
                RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::work);
                RC_BRA_FOLDED();
            }
        }
    }
    if (in_stage(1) && even_frame() && step_reaches(24)) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::phase + 1, 4);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::work, 22);
    }
    if (in_stage(2) && even_frame() && step_reaches(58)) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::phase + 1, 8);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::work, 56);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::dir, 32);
    }
    if (in_stage(3)) {
        if (even_frame() && !speed_is(32)) speed_step(true);
        if (step_reaches(66)) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::work, 56); }
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + R::work); move_w(0, v);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2)); v = RW(BULLET_T16_CODES_A + rc_sx_w(CPU.d[0]));
    move_w_m(CPU.a[6] + R::code, v);
    RC_RTS();
}
