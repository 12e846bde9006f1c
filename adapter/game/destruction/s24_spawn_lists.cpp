// Scheduled spawn lists: an enemy releases attached effects as a falling counter (a
// part's hit points, or a long counter of its task) passes the times of a ROM list.
// Each call looks at the one entry that TaskRecord +54 points at: an end marker (time
// with its sign bit set) or a time below the counter leaves the list alone; a due entry
// is consumed first, then its effect is spawned, so a full pool loses that entry for
// good. At most one entry fires per call.
//
// Two pairs share their entry reading: the word form branches forward into the long
// form's, and the long form with part offsets back into the word form's (a check point).
// The returns of the word form and of the long form with offsets are the other form's RTS.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 6;        // TaskRecord: the first part
constexpr uint32_t kCounterL = 22;    // TaskRecord: the long counter of the long form with offsets
constexpr uint32_t kSpawnList = 54;   // TaskRecord: the next entry to look at

// The entry after its time: type, the first part as the parent, param; the list moves
// past the entry, then the spawn. Entered at 0x014E48 (from rc_spawn_list_step_w's
// branch, or running on in rc_spawn_list_step_l).
//   MOVE.W (A0)+,D0 ; MOVE.L 6(A5),D1 ; MOVE.L (A0)+,D2 ; MOVE.L A0,54(A5) ;
//   JMP (rc_attached_fx_spawn).L
void entry_read(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(0, 2)));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[5] + kParts));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(2, RL(rc_postinc(0, 4)));
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);
    RC_JMP_TAIL(rc_attached_fx_spawn);
}

// The same with a part offset after the type: the parent is the first part plus the
// signed offset. Entered at 0x016700.
//   MOVE.W (A0)+,D0 ; MOVEA.L 6(A5),A1 ; ADDA.W (A0)+,A1 ; MOVE.L A1,D1 ;
//   MOVE.L (A0)+,D2 ; MOVE.L A0,54(A5) ; JMP (rc_attached_fx_spawn).L
void entry_read_part(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(0, 2)));
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[5] + kParts));
    RC_CYC(vxm_t_adda(EA_POSTINC, 2)); adda_w(1, RW(rc_postinc(0, 2)));
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(2, RL(rc_postinc(0, 4)));
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);
    RC_JMP_TAIL(rc_attached_fx_spawn);
}

}  // namespace

// Word times against the hit points of A6 (unsigned).
//   MOVEA.L 54(A5),A0 ; MOVE.W (A0)+,D0 ; BMI.S rts ; CMP.W 24(A6),D0 ; BCS.S rts ;
//   BRA.S (rc_spawn_list_step_l's entry reading)
RC_ROUTINE(0x014E2C, rc_spawn_list_step_w) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kSpawnList));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(0, 2)));
    RC_BCC_RTS(vxm_cond(CC_MI), 0x014E32, 0x014E5A);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_RTS(vxm_cond(CC_CS), 0x014E38, 0x014E5A);
    RC_BRA_BODY(0x014E3A, 0x014E48, entry_read);
}

// Long times against D0 (unsigned); the time stays in D1.
//   MOVEA.L 54(A5),A0 ; MOVE.L (A0)+,D1 ; BMI.S rts ; CMP.L D0,D1 ; BCS.S rts ;
//   (entry reading) ; rts: RTS
RC_ROUTINE(0x014E3C, rc_spawn_list_step_l) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kSpawnList));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(1, RL(rc_postinc(0, 4)));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x014E42, 0x014E5A);
    RC_CYC(vxm_t_cmp(EA_DN, 4)); cmp_l(CPU.d[1], CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x014E46, 0x014E5A);
    RC_TAIL_CALL(entry_read);
    RC_LABEL(0x014E5A);
    RC_RTS();
}

// Word times with part offsets against the hit points of A6.
//   MOVEA.L 54(A5),A0 ; MOVE.W (A0)+,D0 ; BMI.S rts ; CMP.W 24(A6),D0 ; BCS.S rts ;
//   (entry reading with the part offset) ; rts: RTS
RC_ROUTINE(0x0166F2, rc_spawn_list_step_wp) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kSpawnList));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(0, 2)));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0166F8, 0x016716);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0166FE, 0x016716);
    RC_TAIL_CALL(entry_read_part);
    RC_LABEL(0x016716);
    RC_RTS();
}

// Long times with part offsets against TaskRecord +22; the time stays in D0.
//   MOVEA.L 54(A5),A0 ; MOVE.L (A0)+,D0 ; BMI.S rts ; CMP.L 22(A5),D0 ; BCS.S rts ;
//   BRA.S (rc_spawn_list_step_wp's entry reading)
RC_ROUTINE(0x016718, rc_spawn_list_step_lp) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kSpawnList));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(0, 4)));
    RC_BCC_RTS(vxm_cond(CC_MI), 0x01671E, 0x016716);
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[0], RL(CPU.a[5] + kCounterL));
    RC_BCC_RTS(vxm_cond(CC_CS), 0x016724, 0x016716);
    RC_BRA_BODY(0x016726, 0x016700, entry_read_part);
}
