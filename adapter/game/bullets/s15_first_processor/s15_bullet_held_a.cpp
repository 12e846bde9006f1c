// The held shots of set A (types 24-27), continuing set A's walk. Type 24 is set B's in
// every step and cost; type 26 is set B's with set A's frame gate and `code` addressed as
// 4(A6). Type 25 differs on its held path, and type 27 is a held shot of its own whose
// flight starts at one of eight staggered codes.
#include "s15_bullets.h"
#include "s16_bullet_held.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr BulletHeldShot kT24 = {0x052216, 0x05224A};
constexpr BulletGrowingShot kT26 = {0x05239A, true};
constexpr uint32_t kT25Release = 0x7165, kT25Flight = 0x7169, kT25End = 0x716D;
constexpr uint32_t kT27Flight = 0x719D, kT27End = 0x71AD;
constexpr uint32_t kT27Released = 2;       // hold_flags after the release: bit 1 alone
constexpr uint32_t kReleasePhases = 7;     // w_bullet_release_phase keeps its low three bits

}  // namespace

RC_ROUTINE(0x0521F8, rc_bullet_update_t24_a) { RC_TAIL_CALL(vxm_bullet_held_shot, VXM_BULLET_WALK_A, kT24); }
RC_ROUTINE(0x0522F6, rc_bullet_update_t26_a) { RC_TAIL_CALL(vxm_bullet_growing_shot, VXM_BULLET_WALK_A, kT26); }

// Type 25: the held path addresses `code` as 4(A6) and shares the skip's DBRA.
//   MOVEQ #3,D0 ; BCHG D0,(A6) ; BNE.S next ; BTST D0,59(A6) ; BNE.S held ;
//   ADDQ.L #4,A6 ; ADDQ.W #1,(A6) ; CMPI.W #$716D,(A6) ; BNE.S flown ;
//   MOVE.W #$7169,(A6) ; flown: LEA 60(A6),A6 ; DBRA D7,loop top ; RTS ;
//   held: (follow) ; ADDQ.W #1,4(A6) ; CMPI.W #$7165,4(A6) ; BNE.S next ;
//   CLR.B 59(A6) ; MOVE.L 46(A6),42(A6) ; MOVE.W #$7169,4(A6) ;
//   next: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
RC_ROUTINE(0x052274, rc_bullet_update_t25_a) {
    if (!vxm_bullet_parity_skips()) {
        if (!vxm_bullet_hold_bit3()) {
            vxm_bullet_a6_addq(R::code);
            vxm_bullet_word_addq(CPU.a[6], 1, EA_IND);
            if (vxm_bullet_word_equal(CPU.a[6], kT25End, EA_IND)) vxm_bullet_word_put(CPU.a[6], kT25Flight, EA_IND);
            vxm_bullet_a6_lea(R::size - R::code);
            RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, 0x052292);
        }
        vxm_bullet_follow();
        const uint32_t code = CPU.a[6] + R::code;
        vxm_bullet_word_addq(code, 1, EA_D16);
        if (vxm_bullet_word_equal(code, kT25Release, EA_D16)) {
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + R::hold_flags);
            vxm_bullet_restore_velocity(CPU.a[6]);
            vxm_bullet_word_put(code, kT25Flight, EA_D16);
        }
    }
    vxm_bullet_a6_lea(R::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, 0x0522CC);
}

// Type 27: held through 0x7199 + 1 .. 0x719C, released when the code reaches 0x719D with
// `hold_flags` := 2 and the code put forward by w_bullet_release_phase, which then steps
// on (0-7), so that shots released one after another do not animate in step.
//   MOVEQ #3,D0 ; BCHG D0,(A6) ; BNE.S next ; BTST D0,59(A6) ; BNE.S held ;
//   BTST #1,59(A6) ; BEQ.S idle ; ADDQ.L #4,A6 ; ADDQ.W #1,(A6) ; CMPI.W #$71AD,(A6) ;
//   BNE.S flown ; MOVE.W #$719D,(A6) ; flown: LEA 60(A6),A6 ; DBRA D7,loop top ; RTS,
//   where `idle` is A6 := A6 + 64 (8 cycles) into that same DBRA ;
//   held: (follow) ; ADDQ.W #1,4(A6) ; CMPI.W #$719D,4(A6) ; BNE.S next ;
//   MOVE.B #2,59(A6) ; MOVE.L 46(A6),42(A6) ; MOVE.W (w_bullet_release_phase).L,D0 ;
//   ADD.W D0,4(A6) ; ADDQ.W #1,(w_bullet_release_phase).L ;
//   ANDI.W #7,(w_bullet_release_phase).L ; next: LEA 64(A6),A6 ; DBRA D7,loop top ; RTS
RC_ROUTINE(0x0523C4, rc_bullet_update_t27_a) {
    constexpr uint32_t kFlownDbra = 0x0523EA, kNextDbra = 0x052438;
    if (!vxm_bullet_parity_skips()) {
        if (!vxm_bullet_hold_bit3()) {
            RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + R::hold_flags), 1);
            if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                vxm_bullet_a6_lea(R::size);
                RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, kFlownDbra);
            }
            vxm_bullet_a6_addq(R::code);
            vxm_bullet_word_addq(CPU.a[6], 1, EA_IND);
            if (vxm_bullet_word_equal(CPU.a[6], kT27End, EA_IND)) vxm_bullet_word_put(CPU.a[6], kT27Flight, EA_IND);
            vxm_bullet_a6_lea(R::size - R::code);
            RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, kFlownDbra);
        }
        vxm_bullet_follow();
        const uint32_t code = CPU.a[6] + R::code;
        vxm_bullet_word_addq(code, 1, EA_D16);
        if (vxm_bullet_word_equal(code, kT27Flight, EA_D16)) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::hold_flags, kT27Released);
            vxm_bullet_restore_velocity(CPU.a[6]);
            uint32_t v = RW(w_bullet_release_phase);
            RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, v);
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(code, CPU.d[0]);
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bullet_release_phase, 1);
            RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_bullet_release_phase, kReleasePhases);
        }
    }
    vxm_bullet_a6_lea(R::size);
    RC_TAIL_CALL(vxm_bullet_next, VXM_BULLET_WALK_A, kNextDbra);
}
