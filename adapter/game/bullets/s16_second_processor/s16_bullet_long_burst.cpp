// The long bullet (type 9) of both sets, and set B's bursting bullet (type 13), which
// rides its parent, pulses, flies off and bursts into type-11 and type-12 bullets.
#include "s16_bullet_long_burst.h"

#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

// MOVE.W 18(A6),D0 ; ANDI.W #1,D0 ; BNE: true on an odd tick (the branch taken).
bool odd_tick(uint32_t rec) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(rec + 18));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return true;
    }
    return false;
}

}  // namespace

void vxm_bullet_picture_step(uint32_t& areg, uint32_t rec) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(areg); areg += 2; move_w_m(rec + R::code, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(areg); areg += 2; move_w_m(rec + R::size, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(areg); move_l_m(rec + R::off_x, v);
}

//   ADDQ.W #1,18(A6) ; MOVE.W 16(A6),D0 ; CMPI.W #$38,D0 ; BEQ.S body ;
//   LEA table(PC),A1 ; ADDA.W D0,A1 ; MOVE.W (A1)+,4(A6) ; MOVE.W (A1)+,10(A6) ;
//   MOVE.L (A1)+,12(A6) ; JSR rc_sprite_add_obj ; MOVE.W 18(A6),D0 ; ANDI.W #1,D0 ;
//   BNE.S body ; ADDQ.W #8,16(A6) ;
//   body: MOVE.W #$0501,10(A6) ; MOVE.L #$F600FE00,12(A6) ; MOVE.W #$850E,D0 ;
//   ADD.W 20(A6),D0 ; MOVE.W D0,4(A6) ; MOVE.W 18(A6),D0 ; ANDI.W #1,D0 ; BNE.S next ;
//   ADDQ.W #5,20(A6) ; CMPI.W #20,20(A6) ; BNE.S next ; CLR.W 20(A6) ;
//   next: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
void vxm_bullet_long(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletLongPlaces& p) {
    constexpr uint32_t kLeadInEnd = 56, kLeadInStep = 8;
    constexpr uint32_t kBodySize = 0x0501, kBodyOffsets = 0xF600FE00, kBodyCode = 0x850E;
    constexpr uint32_t kPhaseStep = 5, kPhaseEnd = 20;
    const uint32_t rec = CPU.a[6];
    uint32_t v;
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec + 18, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(rec + 16); move_w(0, v);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(v, kLeadInEnd);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, p.table);
        RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[0]);
        vxm_bullet_picture_step(CPU.a[1], rec);
        CPU.a[1] += 4;
        RC_JSR_L(p.sprite_ret, rc_sprite_add_obj);
        if (!odd_tick(rec)) { RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec + 16, kLeadInStep); }
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(rec + R::size, kBodySize);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(rec + R::off_x, kBodyOffsets);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(0, kBodyCode);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(rec + 20));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(rec + R::code, CPU.d[0]);
    if (!odd_tick(rec)) {
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec + 20, kPhaseStep);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec + 20), kPhaseEnd);
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                  // BNE.S next
        } else {
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec + 20);
        }
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);
    RC_TAIL_CALL(vxm_bullet_next, set, p.dbra);
}

RC_ROUTINE(0x055710, rc_bullet_update_t09_b) { RC_TAIL_CALL(vxm_bullet_long, VXM_BULLET_WALK_B, BULLET_LONG_AT_B); }
