// Set B's table-walk update routines: types 31, 33, 35 and 39 walk the code-offset
// table backwards on every second call of their own, type 32 forwards on the frames
// with an even frame count, so that every type-32 bullet changes its code together.
#include "s15_bullet_anim_steps.h"
#include "vxm_ops.h"
#include "vxm_wram.h"

namespace {

// The three copies of the half-rate walk, each with a PC-relative LEA of the table.
constexpr BulletHalfRateWalk kT31 = {BULLET_PHASE_TABLE_B, EA_PCD16, 0x0564AA, false};
constexpr BulletHalfRateWalk kT33 = {BULLET_PHASE_TABLE_B, EA_PCD16, 0x056570, false};
constexpr BulletHalfRateWalk kT35 = {BULLET_PHASE_TABLE_B, EA_PCD16, 0x0565DA, false};

}  // namespace

// Type 31.
RC_ROUTINE(0x056484, rc_bullet_update_t31_b) { RC_TAIL_CALL(vxm_bullet_half_rate_walk<kT31>); }
// Type 33.
RC_ROUTINE(0x05654A, rc_bullet_update_t33_b) { RC_TAIL_CALL(vxm_bullet_half_rate_walk<kT33>); }
// Types 35 and 39.
RC_ROUTINE(0x0565B4, rc_bullet_update_t35_b) { RC_TAIL_CALL(vxm_bullet_half_rate_walk<kT35>); }

// Type 32: on an even frame the step offset +16 goes up by 2, from 12 back to 0, and
// code := base_code + table[offset].
RC_ROUTINE(0x0564D8, rc_bullet_update_t32_b) {
    namespace R = BulletRecord;
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                              // BTST #0,(w_frame_count+1).L
    v = RB(w_frame_count + 1); btst_l(v, 0);
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                                  // BNE: an odd frame
        goto next;
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + R::anim_phase);  // LEA 16(A6),A0
    RC_CYC(vxm_t_addq(EA_IND, 2));                                      // ADDQ.W #2,(A0)
    addq_w_m(CPU.a[0], 2);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 12);               // CMPI.W #12,(A0)
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                                  // BNE
    } else {
        RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);  // CLR.W (A0)
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                               // MOVE.W (A0),D1
    v = RW(CPU.a[0]); move_w(1, v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                               // MOVE.W 18(A6),D0
    v = RW(CPU.a[6] + R::base_code); move_w(0, v);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BULLET_PHASE_TABLE_B);  // LEA table(PC),A0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));                                 // ADD.W 0(A0,D1.W),D0
    v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); add_w(0, v);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                               // MOVE.W D0,4(A6)
    move_w_m(CPU.a[6] + R::code, CPU.d[0]);
next:
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                     // LEA 64(A6),A6
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x056506);
}
