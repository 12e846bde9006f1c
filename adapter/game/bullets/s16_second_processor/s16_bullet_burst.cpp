// Set B's bursting bullet (type 13): it rides its parent for 28 updates, pulses through
// ten loops of four pictures (the first on the parent, the others flying off and braking
// to speed 4), then fires two volleys of type-11 and type-12 bullets in random
// directions and frees itself through the processor's free step. It keeps every
// register: all fifteen are saved on the 68000 stack for the update, so the volley loop's
// check point may run frames while they are there.
#include "s15_bullets.h"
#include "s16_bullet_long_burst.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr uint32_t kSaved = 0x7FFF;                 // D0-D7/A0-A6
constexpr uint32_t kStageBits = 17, kSeqPos = 18, kPulseCount = 20;
constexpr uint32_t kRiding = 0, kPulse = 1, kVolleysDone = 2, kBurst = 3, kVolley1 = 4, kVolley2 = 5;
constexpr uint32_t kPulseStart = 112, kPulseLoopEnd = 144, kFreed = 208, kPulseLoops = 9;
constexpr uint32_t kPulseSpeed = 8, kCruiseSpeed = 4, kVolleyStage = 5;
constexpr uint32_t kVolleyStart = 0xFFEB000B;       // speed offset -21, type 11
constexpr uint32_t kFragmentX = 0xFF000000;         // x - 0x100
constexpr uint32_t kType11 = 11, kType12 = 12;

// BTST #bit,17(A6) ; Bcc: true when the bit is set.
bool stage_bit(uint32_t rec, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(rec + kStageBits), bit);
    return !vxm_cond(CC_EQ);
}
// BSET #bit,17(A6): true when it was set.
bool stage_bset(uint32_t rec, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    const uint32_t b = RB(rec + kStageBits);
    btst_l(b, bit);
    WB(rec + kStageBits, b | (1u << bit));
    return !vxm_cond(CC_EQ);
}

// MOVEA.L 32(A6),A1 ; MOVE.L 36(A6),D0 ; MOVE.L 6(A1),6(A6) ; ADD.L D0,6(A6): 84 cycles
// in all (16, 16, 28, 24). The parent is not tested: 0 reads the long at 0x000006.
void ride(uint32_t rec) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(rec + R::parent));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(rec + R::parent_offset));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); const uint32_t at = RL(CPU.a[1] + R::x); move_l_m_nf(rec + R::x, at);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(rec + R::x, CPU.d[0]);
}

// ADDQ.W #4,18(A6) ; BTST #2,19(A6) ; BNE: the picture step on the updates with bit 2
// clear afterwards. True when the picture was taken.
bool seq_step(uint32_t rec) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec + kSeqPos, 4);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(rec + kSeqPos + 1), 2);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return false;
    }
    vxm_bullet_picture_step(CPU.a[0], rec);
    return true;
}

// CMPI.W #value,d(A6) ; BNE (taken when unequal): true when equal.
bool word_is(uint32_t address, uint32_t value) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(address), value);
    const bool eq = vxm_cond(CC_EQ);
    RC_BCC_FOLDED(!eq);
    return eq;
}
// CMPI.W #5,(w_stage).L ; BNE: true at stage 5.
bool stage_five() {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kVolleyStage);
    const bool eq = vxm_cond(CC_EQ);
    RC_BCC_FOLDED(!eq);
    return eq;
}
// TST.W (w_bullet_set).L ; BEQ: true when non-zero.
bool bullet_set_b() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); const uint32_t v = RW(w_bullet_set); tst_w(v);
    RC_BCC_FOLDED(v == 0);
    return v != 0;
}
// SWAP D5 ; ADDQ.W #n,D5 ; SWAP D5
void d5_offset_add(uint32_t n) {
    RC_CYC(VXM_T_SWAP + vxm_t_addq(EA_DN, 2) + VXM_T_SWAP);
    swap_nf(5); addq_w_nf(5, n); swap_nf(5);
}

}  // namespace

RC_ROUTINE(0x055872, rc_bullet_update_t13_b) {
    const uint32_t rec = CPU.a[6];
    uint32_t v;
    RC_MOVEM_PUSH_L(kSaved);
    // LEA frames(PC),A0 ; MOVE.W #$FFF8,D0 ; AND.W 18(A6),D0 ; ADDA.W D0,A0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BULLET_T13_FRAMES_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(0, 0xFFF8);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); and_w(0, RW(rec + kSeqPos));
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);

    // Riding.
    {
        const bool set = stage_bit(rec, kRiding);
        RC_BCC_FOLDED(!set);
        if (set) {
            ride(rec);
            if (seq_step(rec) && word_is(rec + kSeqPos, kPulseStart)) {
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + kStageBits, 1u << kPulse);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(rec + kPulseCount, kPulseLoops);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + R::speed, kPulseSpeed);
                if (stage_five()) {
                    // ASR.W 42(A6): the cached x velocity halved as the bullet starts to pulse.
                    RC_CYC(vxm_t_shift_mem(EA_D16));
                    asr_m(rec + R::vel_x);
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + R::speed, kPulseSpeed);
                }
            }
        }
    }
    // Pulse.
    {
        const bool set = stage_bit(rec, kPulse);
        RC_BCCW_FOLDED(!set);
        if (set) {
            RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec + kPulseCount), kPulseLoops);
            if (RC_BCC_FOLDED(vxm_cond(CC_GE))) {
                ride(rec);
            } else {
                RC_CYC(vxm_t_cmpi(EA_D16, 1)); v = RB(rec + R::speed); cmpi_b(v, kCruiseSpeed);
                if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec + R::speed, 1);
                }
                RC_JSR_L(0x055908, rc_obj_move);
                RC_BRA_FOLDED();
            }
            if (seq_step(rec) && word_is(rec + kSeqPos, kPulseLoopEnd)) {
                RC_CYC(vxm_t_tst(EA_D16, 2)); v = RW(rec + kPulseCount); tst_w(v);
                if (!RC_BCC_FOLDED(v == 0)) {
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(rec + kSeqPos, kPulseStart);
                    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(rec + kPulseCount, 1);
                    RC_BRA_FOLDED();
                } else {
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(rec + kStageBits, 1u << kBurst);
                }
            }
        }
    }
    // Burst.
    {
        const bool set = stage_bit(rec, kBurst);
        RC_BCCW_FOLDED(!set);
        if (set) {
            RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec + kSeqPos), kFreed);
            if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {
                RC_MOVEM_POP_L(kSaved);
                // BRA.W back to the processor's free step.
                RC_BRA_BODY(0x055A1A, 0x05531A, vxm_bullet_free_next, VXM_BULLET_WALK_B);
            }
            bool volley = false;
            const bool done = stage_bit(rec, kVolleysDone);
            RC_BCCW_FOLDED(done);
            if (!done) {
                if (RC_BCC_FOLDED(!stage_bset(rec, kVolley1))) {
                    volley = true;
                } else {
                    if (!RC_BCC_FOLDED(!stage_bset(rec, kVolley2))) {
                        stage_bset(rec, kVolleysDone);
                        volley = true;
                    }
                }
            }
            if (volley) {
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l_nf(5, kVolleyStart);
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(2, RL(rec + R::x));
                RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kFragmentX);
                RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0);
                if (stage_five()) {
                    RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 9);
                    d5_offset_add(6);
                    if (bullet_set_b()) {
                        RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 7);
                        d5_offset_add(2);
                        RC_BRA_FOLDED();
                    }
                } else {
                    RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 16);
                    if (bullet_set_b()) {
                        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l_nf(5, kVolleyStart);
                        RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 13);
                    }
                }
                // One call of rc_bullet_fire a pass, each with a random direction.
                RC_LABEL(0x0559CE)
                RC_JSR_L(0x0559D6, rc_random_tab128);
                RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b_nf(1, CPU.d[0]);
                RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l_nf(0, CPU.d[5]);
                RC_JSR_L(0x0559E0, rc_bullet_fire);
                d5_offset_add(2);
                // N, V and C of the first MOVE and Z of the BTST, or the second MOVE's,
                // stand at the DBRA's check point.
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kType11);
                RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], 0);
                if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kType12);
                }
                RC_DBRA(7, 0x0559F4, 0x0559CE);
            }
            vxm_bullet_picture_step(CPU.a[0], rec);
            RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec + kSeqPos, 8);
        }
    }
    RC_MOVEM_POP_L(kSaved);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_B, 0x055A10);
}
