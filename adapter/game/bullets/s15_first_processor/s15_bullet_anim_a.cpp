// Set A's code-cycle and phase-table update routines (types 0-2, 7, 11, 12, 17, 18, 21,
// 22, 28-30, 34 and 36): set B's, continuing set A's walk. The seven code cycles of
// types 0-2, 7, 11, 12 and 17 take their set-B twins' instructions, cycles and DBRA
// offsets (the places are chosen as s15_bullet_chosen.h says); types 18 and 28-30 use
// set A's own forms: the fields addressed from A6, and the gate MOVEQ #1,D0 ;
// AND.W (w_frame_count).L,D0.
#include "s15_bullet_chosen.h"
#include "s15_bullets.h"
#include "s16_bullet_anim.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr const BulletCodeCycle& kT00 = BULLET_CODE_CYCLES[9].cycle;
constexpr const BulletCodeCycle& kT01 = BULLET_CODE_CYCLES[10].cycle;
constexpr const BulletCodeCycle& kT02 = BULLET_CODE_CYCLES[11].cycle;
constexpr const BulletCodeCycle& kT07 = BULLET_CODE_CYCLES[12].cycle;
constexpr const BulletCodeCycle& kT11 = BULLET_CODE_CYCLES[13].cycle;
constexpr const BulletCodeCycle& kT12 = BULLET_CODE_CYCLES[14].cycle;
constexpr const BulletCodeCycle& kT17 = BULLET_CODE_CYCLES[15].cycle;

constexpr const BulletCodeCycle& kT21 = BULLET_CODE_CYCLES[16].cycle;
constexpr const BulletCodeCycle& kT22 = BULLET_CODE_CYCLES[17].cycle;
constexpr bool code_cycle_entries_hold() {
    constexpr uint32_t entries[] = {0x05169C, 0x0516E8, 0x051734, 0x051780, 0x051886, 0x0518DE, 0x051E56, 0x052170, 0x0521BC};
    for (int i = 0; i < 9; ++i)
        if (BULLET_CODE_CYCLES[9 + i].entry != entries[i] || BULLET_CODE_CYCLES[9 + i].walk != &VXM_BULLET_WALK_A) return false;
    return true;
}
static_assert(code_cycle_entries_hold(), "the table names the routines below");
constexpr BulletPhaseStep kT29 = {0x052546, BULLET_PHASE_TABLE_A, BulletPhaseTable::kPcIndex, true};
constexpr BulletPhaseStep kT30 = {0x0525AA, BULLET_PHASE_TABLE_A, BulletPhaseTable::kLeaAbs, true};

constexpr uint32_t kT18Span = 9, kT18Phases = 27;
constexpr uint32_t kT28Step = 2, kT28End = 0x71CD, kT28Start = 0x71AD;

}  // namespace

RC_ROUTINE(0x05169C, rc_bullet_update_t00_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT00); }
RC_ROUTINE(0x0516E8, rc_bullet_update_t01_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT01); }
RC_ROUTINE(0x051734, rc_bullet_update_t02_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT02); }
RC_ROUTINE(0x051780, rc_bullet_update_t07_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT07); }
RC_ROUTINE(0x051886, rc_bullet_update_t11_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT11); }
RC_ROUTINE(0x0518DE, rc_bullet_update_t12_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT12); }
RC_ROUTINE(0x051E56, rc_bullet_update_t17_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT17); }
RC_ROUTINE(0x052170, rc_bullet_update_t21_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT21); }
RC_ROUTINE(0x0521BC, rc_bullet_update_t22_a) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_A, kT22); }
RC_ROUTINE(0x052518, rc_bullet_update_t29_a) { RC_TAIL_CALL(vxm_bullet_phase_step, VXM_BULLET_WALK_A, kT29); }
RC_ROUTINE(0x052576, rc_bullet_update_t30_a) { RC_TAIL_CALL(vxm_bullet_phase_step, VXM_BULLET_WALK_A, kT30); }

// Type 18: as set B's, the phase addressed from A6 (A0 stays).
//   MOVE.W 18(A6),D0 ; ADD.W 16(A6),D0 ; MOVE.W D0,4(A6) ; ADDI.W #9,16(A6) ;
//   CMPI.W #27,16(A6) ; BNE.S next ; CLR.W 16(A6) ; next: LEA 64(A6),A6 ; DBRA D7,loop top
RC_ROUTINE(0x051EC6, rc_bullet_update_t18_a) {
    const uint32_t phase = CPU.a[6] + R::anim_phase;
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + R::base_code); move_w(0, v);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(phase));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(phase, kT18Span);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(phase), kT18Phases);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(phase);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, 0x051EE8);
}

// Type 28: the code from A6, one DBRA for both paths.
//   MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S next ; ADDQ.W #2,4(A6) ;
//   CMPI.W #$71CD,4(A6) ; BNE.S next ; MOVE.W #$71AD,4(A6) ; next: LEA 64(A6),A6 ;
//   DBRA D7,loop top
RC_ROUTINE(0x05246C, rc_bullet_update_t28_a) {
    if (!vxm_bullet_odd_frame_a()) {
        const uint32_t code = CPU.a[6] + R::code;
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(code, kT28Step);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(code), kT28End);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(code, kT28Start);
        }
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, 0x05248C);
}
