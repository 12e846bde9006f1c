// The code-cycle and phase-table update routines of set B's straight-flying bullets
// (types 0-2, 7, 11, 12, 17, 18, 21, 22, 28-30, 34 and 36), and the bodies and gates
// that both sets' routines of these kinds share (s16_bullet_anim.h).
#include "s16_bullet_anim.h"

#include "s15_bullets.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

// ADDQ.L #n,A6 and LEA d(A6),A6.
void a6_addq(uint32_t n) { RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[6] += n; }
void a6_lea(uint32_t d) { RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + d); }

// CMPI.W #value,(An) ; BNE.S: true when equal (the branch not taken).
bool equal_at(uint32_t address, uint32_t value) {
    RC_CYC(vxm_t_cmpi(EA_IND, 2));
    cmp_w(RW(address), value);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return false;
    }
    return true;
}

// The record at A6 in work RAM, reached directly where the walk's loop top has put A6
// inside the pool and work RAM is written as plain memory (no write watch installed);
// null where the bus must serve it as written.
static_assert((w_bullets >> 16) == ((BULLET_POOL_END - 1) >> 16), "the pool lies in one bus page");
vxm_bus_detail::RamByte* record_in_pool(uint32_t rec) {
    using namespace vxm_bus_detail;
    uint8_t* const wram = vxm_one_step_page(page(w_bullets));
    if (wram == nullptr || rec < w_bullets || rec >= BULLET_POOL_END || (rec & 1)) return nullptr;
    return ram(wram) + (rec & 0xFFFF);
}

}  // namespace

bool vxm_bullet_odd_frame_b() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    btst_b(RB(w_frame_count + 1), 0);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return true;
    }
    return false;
}

bool vxm_bullet_odd_frame_a() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return true;
    }
    return false;
}

//   ADDQ.L #4,A6 ; [MOVE.W (w_frame_count).L,D0 ; ANDI.W #1,D0 ; BNE.S cmp] ;
//   ADDQ.W #1,(A6) ; cmp: CMPI.W #compare,(A6) ; BNE.S next ; MOVE.W #reset,(A6) ;
//   next: LEA 60(A6),A6 ; DBRA D7,loop top
void vxm_bullet_code_cycle(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletCodeCycle& p) {
    if (vxm_bus_detail::RamByte* r = record_in_pool(CPU.a[6])) {
        vxm_bullet_code_cycle_in_pool(r, p);
        RC_TAIL_CALL(vxm_bullet_next, set, p.dbra);
    }
    a6_addq(R::code);
    bool step = true;
    if (p.even_frames) {
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(w_frame_count));
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 1);
        step = vxm_cond(CC_EQ);
        RC_BCC_FOLDED(!step);
    }
    if (step) { RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[6], 1); }
    if (equal_at(CPU.a[6], p.compare)) {
        RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], p.reset);
    }
    a6_lea(R::size - R::code);
    RC_TAIL_CALL(vxm_bullet_next, set, p.dbra);
}

// Set B:
//   BTST #0,(w_frame_count + 1).L ; BNE.S next ; LEA 16(A6),A0 ; ADDQ.W #2,(A0) ;
//   CMPI.W #12,(A0) ; BNE.S phase ; CLR.W (A0) ; phase: MOVE.W (A0),D1 ;
// set A:
//   MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S next ; ADDQ.W #2,16(A6) ;
//   CMPI.W #12,16(A6) ; BNE.S phase ; CLR.W 16(A6) ; phase: MOVE.W 16(A6),D1 ;
// then: MOVE.W 18(A6),D0 ; ADD.W table(PC,D1.W),D0 (or LEA table,A0 ;
//   ADD.W 0(A0,D1.W),D0) ; MOVE.W D0,4(A6) ; next: LEA 64(A6),A6 ; DBRA D7,loop top
void vxm_bullet_phase_step(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletPhaseStep& p) {
    if (!(p.set_a_forms ? vxm_bullet_odd_frame_a() : vxm_bullet_odd_frame_b())) {
        uint32_t v;
        const uint32_t phase = CPU.a[6] + R::anim_phase;
        const VxmEa at = p.set_a_forms ? EA_D16 : EA_IND;
        if (!p.set_a_forms) {
            RC_CYC(vxm_t_lea(EA_D16)); lea(0, phase);
        }
        RC_CYC(vxm_t_addq(at, 2)); addq_w_m(phase, 2);
        RC_CYC(vxm_t_cmpi(at, 2)); cmpi_w(RW(phase), 12);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_clr(at, 2)); clr_w_m(phase);
        }
        RC_CYC(vxm_t_move(at, EA_DN, 2)); v = RW(phase); move_w(1, v);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + R::base_code); move_w(0, v);
        switch (p.form) {
            case BulletPhaseTable::kPcIndex:
                RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2));
                break;
            case BulletPhaseTable::kLeaPc:
                RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, p.table);
                RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));
                break;
            case BulletPhaseTable::kLeaAbs:
                RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p.table);
                RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));
                break;
        }
        add_w(0, RW(p.table + rc_sx_w(CPU.d[1])));
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    }
    a6_lea(R::size);
    RC_TAIL_CALL(vxm_bullet_next, set, p.dbra);
}

namespace {

constexpr const BulletCodeCycle& kT00 = BULLET_CODE_CYCLES[0].cycle;
constexpr const BulletCodeCycle& kT01 = BULLET_CODE_CYCLES[1].cycle;
constexpr const BulletCodeCycle& kT02 = BULLET_CODE_CYCLES[2].cycle;
constexpr const BulletCodeCycle& kT07 = BULLET_CODE_CYCLES[3].cycle;
constexpr const BulletCodeCycle& kT11 = BULLET_CODE_CYCLES[4].cycle;
constexpr const BulletCodeCycle& kT12 = BULLET_CODE_CYCLES[5].cycle;
constexpr const BulletCodeCycle& kT17 = BULLET_CODE_CYCLES[6].cycle;
constexpr const BulletCodeCycle& kT21 = BULLET_CODE_CYCLES[7].cycle;
constexpr const BulletCodeCycle& kT22 = BULLET_CODE_CYCLES[8].cycle;
constexpr bool code_cycle_entries_hold() {
    constexpr uint32_t entries[] = {0x0555F4, 0x05563E, 0x055688, 0x0556D2, 0x0557D6, 0x05582C, 0x055D88, 0x05607A, 0x0560C4};
    for (int i = 0; i < 9; ++i)
        if (BULLET_CODE_CYCLES[i].entry != entries[i] || BULLET_CODE_CYCLES[i].walk != &VXM_BULLET_WALK_B) return false;
    return true;
}
static_assert(code_cycle_entries_hold(), "the table names the routines below");
constexpr BulletPhaseStep kT29 = {0x0563FA, BULLET_PHASE_TABLE_B, BulletPhaseTable::kPcIndex, false};
constexpr BulletPhaseStep kT30 = {0x056456, BULLET_PHASE_TABLE_B, BulletPhaseTable::kLeaPc, false};

constexpr uint32_t kT18Span = 9, kT18Phases = 27;
constexpr uint32_t kT28Step = 2, kT28End = 0x71CD, kT28Start = 0x71AD;

}  // namespace

RC_ROUTINE(0x0555F4, rc_bullet_update_t00_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT00); }
RC_ROUTINE(0x05563E, rc_bullet_update_t01_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT01); }
RC_ROUTINE(0x055688, rc_bullet_update_t02_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT02); }
RC_ROUTINE(0x0556D2, rc_bullet_update_t07_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT07); }
RC_ROUTINE(0x0557D6, rc_bullet_update_t11_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT11); }
RC_ROUTINE(0x05582C, rc_bullet_update_t12_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT12); }
RC_ROUTINE(0x055D88, rc_bullet_update_t17_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT17); }
RC_ROUTINE(0x05607A, rc_bullet_update_t21_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT21); }
RC_ROUTINE(0x0560C4, rc_bullet_update_t22_b) { RC_TAIL_CALL(vxm_bullet_code_cycle, VXM_BULLET_WALK_B, kT22); }
RC_ROUTINE(0x0563D0, rc_bullet_update_t29_b) { RC_TAIL_CALL(vxm_bullet_phase_step, VXM_BULLET_WALK_B, kT29); }
RC_ROUTINE(0x056428, rc_bullet_update_t30_b) { RC_TAIL_CALL(vxm_bullet_phase_step, VXM_BULLET_WALK_B, kT30); }

// Type 18: `code` := `base_code` + `anim_phase` (the phase from before this frame's
// step), then the phase 0, 9, 18 in turn, through A0.
//   MOVE.W 18(A6),D0 ; ADD.W 16(A6),D0 ; MOVE.W D0,4(A6) ; LEA 16(A6),A0 ;
//   ADDI.W #9,(A0) ; CMPI.W #27,(A0) ; BNE.S next ; CLR.W (A0) ;
//   next: LEA 64(A6),A6 ; DBRA D7,loop top
RC_ROUTINE(0x055DF2, rc_bullet_update_t18_b) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + BulletRecord::base_code); move_w(0, v);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));
    add_w(0, RW(CPU.a[6] + BulletRecord::anim_phase));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + BulletRecord::code, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + BulletRecord::anim_phase);
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[0], kT18Span);
    if (equal_at(CPU.a[0], kT18Phases)) {
        RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
    }
    a6_lea(BulletRecord::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x055E12);
}

// Type 28: on frames with w_frame_count even the code steps by 2 through the sixteen
// odd codes from 0x71AD; the two paths have a DBRA each.
//   BTST #0,(w_frame_count + 1).L ; BNE.S held ; ADDQ.L #4,A6 ; ADDQ.W #2,(A6) ;
//   CMPI.W #$71CD,(A6) ; BNE.S next ; MOVE.W #$71AD,(A6) ; next: LEA 60(A6),A6 ;
//   DBRA D7,loop top ; RTS ; held: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
RC_ROUTINE(0x056324, rc_bullet_update_t28_b) {
    if (vxm_bullet_odd_frame_b()) {
        a6_lea(BulletRecord::size);
        RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x05634A);
    }
    a6_addq(BulletRecord::code);
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[6], kT28Step);
    if (equal_at(CPU.a[6], kT28End)) {
        RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], kT28Start);
    }
    a6_lea(BulletRecord::size - BulletRecord::code);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x056340);
}
