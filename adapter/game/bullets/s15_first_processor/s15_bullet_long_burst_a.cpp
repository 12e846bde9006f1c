// Set A's long bullet (type 9): set B's body with set A's picture table and places.
#include "s16_bullet_long_burst.h"
#include "s15_bullets.h"
#include "s16_bullet_anim.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

RC_ROUTINE(0x0517BE, rc_bullet_update_t09_a) { RC_TAIL_CALL(vxm_bullet_long, VXM_BULLET_WALK_A, BULLET_LONG_AT_A); }

// Set A's bursting bullet (type 13): three states in the stage byte +17, pictures from
// BULLET_T13_FRAMES on even frames, two bursts and the free. Every register is kept
// (saved on the 68000 stack for the update); the places and costs are chosen, as
// s16_bullet_long_burst.h lists them.
namespace {

namespace R = BulletRecord;
constexpr uint32_t kSaved = 0x7FFF;   // D0-D7/A0-A6
constexpr uint32_t kStage = 17, kSeq = 18, kRepeat = 20;
constexpr const BulletBurstPlacesA& kAt = BULLET_BURST_AT_A;

// BTST #bit,17(A6) ; BEQ.S (BEQ.W when `wide`): true when set.
bool state_bit(uint32_t rec, uint32_t bit, bool wide) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(rec + kStage), bit);
    const bool set = !vxm_cond(CC_EQ);
    if (wide) RC_BCCW_FOLDED(!set);
    else RC_BCC_FOLDED(!set);
    return set;
}
// BSET #bit,17(A6) ; BEQ.S: true when it was set (the branch not taken).
bool state_bset(uint32_t rec, uint32_t bit, bool branch_follows) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    const uint32_t b = RB(rec + kStage);
    btst_l(b, bit);
    WB(rec + kStage, b | (1u << bit));
    const bool was = !vxm_cond(CC_EQ);
    if (branch_follows) RC_BCC_FOLDED(!was);
    return was;
}
void ride(uint32_t rec) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(rec + R::parent));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(0, RL(CPU.a[1] + R::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(rec + R::parent_offset));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(rec + R::x, CPU.d[0]);
}
void load(uint32_t rec) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BULLET_T13_FRAMES);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(rec + kSeq));
    vxm_bullet_picture_step(CPU.a[0], rec);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec + kSeq, 8);
}
// CMPI.W #value,d(A6) ; BNE.S: true when equal.
bool seq_is(uint32_t address, uint32_t value) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(address), value);
    const bool eq = vxm_cond(CC_EQ);
    RC_BCC_FOLDED(!eq);
    return eq;
}

}  // namespace

RC_ROUTINE(0x051926, rc_bullet_update_t13_a) {
    constexpr uint32_t kPulseStart = 112, kLoopEnd = 144, kFreed = 208, kRounds = 9;
    const uint32_t rec = CPU.a[6];
    uint32_t v;
    RC_MOVEM_PUSH_L(kSaved);
    // State 0: on the parent, a picture every even frame up to 112.
    if (state_bit(rec, 0, false)) {
        ride(rec);
        if (!vxm_bullet_odd_frame_a()) {
            load(rec);
            if (seq_is(rec + kSeq, kPulseStart)) {
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + kStage, 2);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(rec + kRepeat, kRounds);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + R::speed, 8);
            }
        }
    }
    // State 1: ten rounds of 112 .. 136, the first on the parent.
    if (state_bit(rec, 1, false)) {
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec + kRepeat), kRounds);
        if (!RC_BCC_FOLDED(vxm_cond(CC_LT))) {
            ride(rec);
            RC_BRA_FOLDED();
        } else {
            RC_CYC(vxm_t_cmpi(EA_D16, 1)); v = RB(rec + R::speed); cmpi_b(v, 4);
            if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec + R::speed, 1);
            }
            RC_JSR_L(kAt.move_ret, rc_obj_move);
        }
        if (!vxm_bullet_odd_frame_a()) {
            load(rec);
            if (seq_is(rec + kSeq, kLoopEnd)) {
                RC_CYC(vxm_t_tst(EA_D16, 2)); v = RW(rec + kRepeat); tst_w(v);
                if (!RC_BCC_FOLDED(v == 0)) {
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(rec + kSeq, kPulseStart);
                    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(rec + kRepeat, 1);
                    RC_BRA_FOLDED();
                } else {
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + kStage, 8);
                }
            }
        }
    }
    // State 3: the pictures to 200, bursts in its first and third frame, then the free.
    if (state_bit(rec, 3, true)) {
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec + kSeq), kFreed);
        if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {
            RC_MOVEM_POP_L(kSaved);
            RC_BRA_BODY(kAt.free_branch, BULLET_WALK_AT_A.free_ret, vxm_bullet_free_next, VXM_BULLET_WALK_A);
        }
        bool burst = false;
        // BTST #2,17(A6) ; BNE.S last load: both bursts made.
        RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(rec + kStage), 2);
        const bool both = !vxm_cond(CC_EQ);
        if (!RC_BCC_FOLDED(both)) {
            if (!state_bset(rec, 4, true)) {
                burst = true;
            } else if (state_bset(rec, 5, true)) {
                state_bset(rec, 2, false);
                burst = true;
            }
        }
        if (burst) {
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l_nf(5, 0xFFEB000B);
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(2, RL(rec + R::x));
            RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x01000000);
            RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0);
            RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 31);
            RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
                RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 10);
                RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(5, 0x00060000);
            }
            RC_LABEL(0x051A4C)
            RC_JSR_L(kAt.random_ret, rc_random_tab128);
            RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b_nf(1, CPU.d[0]);
            RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l_nf(0, CPU.d[5]);
            RC_JSR_L(kAt.fire_ret, rc_bullet_fire);
            RC_CYC(VXM_T_SWAP + vxm_t_addq(EA_DN, 2) + VXM_T_SWAP);
            swap_nf(5); addq_w_nf(5, 1); swap_nf(5);
            RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(5, CPU.d[7]);
            RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(5, 1);
            RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(5, 11);
            RC_DBRA(7, 0x051A6C, 0x051A4C);
        }
        load(rec);
    }
    RC_MOVEM_POP_L(kSaved);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, kAt.final_dbra);
}
