// The eight bullet fire entries that all enemy code fires through. Each first looks at
// w_bullet_set: while it is 0 (set A) the entry runs the set-A body of its direction
// kind (s15_bullet_fire_body.cpp), which makes exactly one bullet with the caller's
// speed offset and direction; otherwise it runs its set-B step, which calls set B's
// allocators once, twice or three times, changing only D0's speed offset or D1's
// direction between the calls. Every register comes back as it was; the carry is the
// last allocator call's (set when it found no free record).
//
// The shooter choice of rc_bullet_fire, rc_bullet_fire_fine and, while w_fx_level is not
// 0, rc_bullet_fire_fine_mode: a shooter whose first part has status bit 1 clear fires a
// pair of speeds; with it set, one whose obj_flags & 0x81 is not 0 fires three speeds,
// any other a spread pair. Addresses and costs are chosen (s15_bullet_chosen.h):
//
//   0x050DA0 rc_bullet_fire_fast: TST.W (w_bullet_set).L ; BEQ.W body64 ;
//            MOVEM.L D0/D1/A0,-(SP) ; ADDI.L #$40000,D0 ; BSR.W rc_bullet_alloc ;
//            MOVEM.L (SP)+,D0/D1/A0 ; RTS
//   0x050DBE rc_bullet_fire_pair_speeds: TST.W ; BEQ.W body64 ; MOVEM ; BRA.S 0x050E24
//   0x050DCE rc_bullet_fire_pair_spread: TST.W ; BEQ.W body64 ; BRA.W 0x050E38
//   0x050DDC rc_bullet_fire: TST.W ; BEQ.W body64 ; MOVEM ;
//   0x050DEA   MOVEA.L 6(A5),A0 ; BTST #1,(A0) ; BEQ.S 0x050E24 ; SWAP D1 ;
//              MOVE.B 13(A5),D1 ; ANDI.B #$81,D1 ; BNE.S 0x050E04 ; SWAP D1 ; BRA.S 0x050E3C
//   0x050E04   SWAP D1 ; three speeds: BSR.W alloc ; ADDI.L #$50000,D0 ; BSR.W alloc ;
//              ADDI.L #$50000,D0 ; BSR.W alloc ; MOVEM.L (SP)+,D0/D1/A0 ; RTS
//   0x050E24   pair of speeds: BSR.W alloc ; ADDI.L #$60000,D0 ; BSR.W alloc ; MOVEM ; RTS
//   0x050E38   MOVEM ; spread pair: LSL.B #2,D1 ; SUBQ.B #8,D1 ; BSR.W alloc_fine ;
//              ADDI.B #16,D1 ; BSR.W alloc_fine ; MOVEM ; RTS
//   0x050EB4 rc_bullet_fire_fine_mode: TST.W ; BEQ.W body256 ; TST.W (w_fx_level).L ;
//            BNE.S 0x050EDA ; MOVEM ; ADDI.L #$40000,D0 ; BSR.W alloc_fine ; MOVEM ; RTS
//   0x050EDA   the shooter choice, 256-step form: as at 0x050DE6 with alloc_fine in
//              every call; its three speeds at 0x050EF8, pair at 0x050F18, spread pair
//              (SUBQ.B #8,D1 ; BSR.W ; ADDI.B #16,D1 ; BSR.W) at 0x050F2C
//   0x050F58 rc_bullet_fire_fast_fine: as rc_bullet_fire_fast with body256 and alloc_fine
//   0x050F86 rc_bullet_fire_pair_spread_fine: TST.W ; BEQ.W body256 ; BRA.W 0x050F2C
//   0x050F94 rc_bullet_fire_fine: TST.W ; BEQ.W body256 ; BRA.W 0x050EDA
#include "s15_bullet_chosen.h"
#include "s15_bullet_fire.h"
#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"

namespace {

constexpr uint32_t kSaved = 0x0103;   // D0/D1/A0
constexpr uint32_t kFast = 0x00040000, kPairStep = 0x00060000, kThreeStep = 0x00050000;
constexpr uint32_t kSpreadBack = 8, kSpreadWidth = 16;
constexpr uint32_t kShooterFlags = 0x81;

// TST.W (w_bullet_set).L ; BEQ.W body: true when the entry goes on with its set-B step.
bool set_b() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2));
    tst_w(RW(w_bullet_set));
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {
        return false;
    }
    return true;
}

// ADDI.L #step,D0: the speed offset in D0's high word.
void raise_speed(uint32_t step) {
    RC_CYC(vxm_t_addi(EA_DN, 4));
    add_l(0, step);
}

void (*allocator(bool fine))() { return fine ? rc_bullet_alloc_fine : rc_bullet_alloc; }

// MOVEM.L (SP)+,D0/D1/A0 ; RTS: the carry of the last call stays.
void step_end(RC_TAIL_SCOPE) {
    RC_MOVEM_POP_L(kSaved);
    RC_RTS();
}

// One fast bullet: the speed offset raised by 4 (the registers already saved).
void fast_step(RC_TAIL_SCOPE, const BulletFireStepRets& at, bool fine) {
    raise_speed(kFast);
    RC_BSR(at.fast, allocator(fine));
    RC_TAIL_CALL(step_end);
}

// Speed offsets +0 and +6, the direction as passed.
void pair_step(RC_TAIL_SCOPE, const BulletFireStepRets& at, bool fine) {
    RC_BSR(at.pair[0], allocator(fine));
    raise_speed(kPairStep);
    RC_BSR(at.pair[1], allocator(fine));
    RC_TAIL_CALL(step_end);
}

// Speed offsets +0, +5 and +10.
void three_step(RC_TAIL_SCOPE, const BulletFireStepRets& at, bool fine) {
    RC_BSR(at.three[0], allocator(fine));
    raise_speed(kThreeStep);
    RC_BSR(at.three[1], allocator(fine));
    raise_speed(kThreeStep);
    RC_BSR(at.three[2], allocator(fine));
    RC_TAIL_CALL(step_end);
}

// Two 256-step bullets 8 steps either side of the direction; a 64-step direction is
// first turned into 256 steps (LSL.B #2,D1).
void spread_step(RC_TAIL_SCOPE, const BulletFireStepRets& at, bool from64) {
    if (from64) {
        RC_CYC(vxm_t_shift(1, 2));
        lsl_b(1, 2);
    }
    RC_CYC(vxm_t_addq(EA_DN, 1));                                    // SUBQ.B #8,D1
    subq_b(1, kSpreadBack);
    RC_BSR(at.spread[0], rc_bullet_alloc_fine);
    RC_CYC(vxm_t_addi(EA_DN, 1));                                    // ADDI.B #16,D1
    addi_b(1, kSpreadWidth);
    RC_BSR(at.spread[1], rc_bullet_alloc_fine);
    RC_TAIL_CALL(step_end);
}

// The shooter choice; D1's high word holds the shooter's flags while it chooses.
//   MOVEM.L D0/D1/A0,-(SP) ; MOVEA.L 6(A5),A0 ; BTST #1,(A0) ; BEQ.S pair ; SWAP D1 ;
//   MOVE.B 13(A5),D1 ; ANDI.B #$81,D1 ; BNE.S three ; SWAP D1 ; BRA.S spread ;
//   three: SWAP D1 ; ...
void shooter_step(RC_TAIL_SCOPE, bool fine) {
    const BulletFireStepRets& at = fine ? BULLET_FIRE_RETS_256 : BULLET_FIRE_RETS_64;
    uint32_t v;
    RC_MOVEM_PUSH_L(kSaved);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_TAIL_CALL(pair_step, at, fine);
    }
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[5] + TaskRecord.obj_flags); move_b(1, v);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kShooterFlags);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(VXM_T_SWAP); swap(1);
        RC_TAIL_CALL(three_step, at, fine);
    }
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(spread_step, at, !fine);
}

}  // namespace

RC_ROUTINE(0x050DA0, rc_bullet_fire_fast) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, false);
    RC_MOVEM_PUSH_L(kSaved);
    RC_TAIL_CALL(fast_step, BULLET_FIRE_RETS_64, false);
}

RC_ROUTINE(0x050DBE, rc_bullet_fire_pair_speeds) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, false);
    RC_MOVEM_PUSH_L(kSaved);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(pair_step, BULLET_FIRE_RETS_64, false);
}

RC_ROUTINE(0x050DCE, rc_bullet_fire_pair_spread) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, false);
    RC_BRA_FOLDED();
    RC_MOVEM_PUSH_L(kSaved);
    RC_TAIL_CALL(spread_step, BULLET_FIRE_RETS_64, true);
}

RC_ROUTINE(0x050DDC, rc_bullet_fire) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, false);
    RC_TAIL_CALL(shooter_step, false);
}

RC_ROUTINE(0x050EB4, rc_bullet_fire_fine_mode) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, true);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_TAIL_CALL(shooter_step, true);
    }
    RC_MOVEM_PUSH_L(kSaved);
    raise_speed(kFast);
    RC_BSR(BULLET_FIRE_RET_FINE_MODE_FAST, rc_bullet_alloc_fine);
    RC_TAIL_CALL(step_end);
}

RC_ROUTINE(0x050F58, rc_bullet_fire_fast_fine) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, true);
    RC_MOVEM_PUSH_L(kSaved);
    RC_TAIL_CALL(fast_step, BULLET_FIRE_RETS_256, true);
}

RC_ROUTINE(0x050F86, rc_bullet_fire_pair_spread_fine) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, true);
    RC_BRA_FOLDED();
    RC_MOVEM_PUSH_L(kSaved);
    RC_TAIL_CALL(spread_step, BULLET_FIRE_RETS_256, false);
}

RC_ROUTINE(0x050F94, rc_bullet_fire_fine) {
    if (!set_b()) RC_TAIL_CALL(vxm_bullet_fire_a_body, true);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(shooter_step, true);
}
