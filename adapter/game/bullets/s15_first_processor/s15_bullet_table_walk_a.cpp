// Set A's table-walk update routines: types 31, 33, 35 and 39 walk the code-offset
// table backwards on every second call of their own, type 32 forwards on the frames
// with an even frame count. Set A's type 32 gates with MOVEQ/AND.W, so it leaves D0 = 1
// after an odd frame, and loads its addresses from A6 as it stands.
#include "s15_bullet_anim_steps.h"
#include "vxm_ops.h"
#include "vxm_wram.h"

namespace {

// Types 31 and 33 load the table with an absolute LEA, types 35 and 39 PC-relative.
constexpr BulletHalfRateWalk kT31 = {BULLET_PHASE_TABLE_A, EA_ABSL, 0x052602, true};
constexpr BulletHalfRateWalk kT33 = {BULLET_PHASE_TABLE_A, EA_ABSL, 0x0526D6, true};
constexpr BulletHalfRateWalk kT35 = {BULLET_PHASE_TABLE_A, EA_PCD16, 0x052744, true};

}  // namespace

// Type 31.
RC_ROUTINE(0x0525DA, rc_bullet_update_t31_a) { RC_TAIL_CALL(vxm_bullet_half_rate_walk<kT31>); }
// Type 33.
RC_ROUTINE(0x0526AE, rc_bullet_update_t33_a) { RC_TAIL_CALL(vxm_bullet_half_rate_walk<kT33>); }
// Types 35 and 39.
RC_ROUTINE(0x05271E, rc_bullet_update_t35_a) { RC_TAIL_CALL(vxm_bullet_half_rate_walk<kT35>); }

// Type 32: on an even frame the step offset +16 goes up by 2, from 12 back to 0, and
// code := base_code + table[offset].
RC_ROUTINE(0x052632, rc_bullet_update_t32_a) {
    namespace R = BulletRecord;
    uint32_t v;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);  // MOVEQ #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                // AND.W (w_frame_count).L,D0
    and_w(0, RW(w_frame_count));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                       // BNE: an odd frame
        goto next;
    }
    RC_CYC(vxm_t_addq(EA_D16, 2));                                      // ADDQ.W #2,16(A6)
    addq_w_m(CPU.a[6] + R::anim_phase, 2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + R::anim_phase), 12);               // CMPI.W #12,16(A6)
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                                  // BNE
    } else {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);  // CLR.W 16(A6)
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                               // MOVE.W 16(A6),D1
    v = RW(CPU.a[6] + R::anim_phase); move_w(1, v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                               // MOVE.W 18(A6),D0
    v = RW(CPU.a[6] + R::base_code); move_w(0, v);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, BULLET_PHASE_TABLE_A);  // LEA table,A0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));                                 // ADD.W 0(A0,D1.W),D0
    v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); add_w(0, v);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                               // MOVE.W D0,4(A6)
    move_w_m(CPU.a[6] + R::code, CPU.d[0]);
next:
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                     // LEA 64(A6),A6
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, 0x052666);
}
