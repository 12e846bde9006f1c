// Large object B's attack pattern runner, its arm retraction and its four satellite
// launches. Every pattern owns a request byte in B's work area (parts 19-21) and does
// nothing while its bit 7 is clear; the runner calls all eleven once a frame. A launch
// writes 2 into a carried object's release word and opens the carrier on B's side; a
// launch that meets a freeze, a bullet hold or an earlier launch of the same satellite is
// dropped, not kept for later.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Bytes of B's work area (from part 0, A6).
constexpr uint32_t kRetract = 652;
constexpr uint32_t kMarkPart2 = 638, kMarkPart3 = 639;
constexpr uint32_t kLaunchPart3 = 653, kLaunchPart2 = 654, kLaunchPart7 = 646, kLaunchPart6 = 649;
// TaskRecord: the arms' x offsets and B's open / slide-out bits.
constexpr uint32_t kArm9 = 38, kArm10 = 40, kOpenBits = 52, kSlideBits = 53;
constexpr uint32_t kArmStep = 64;
constexpr uint32_t kReleased = 2;

// A launch that a satellite's own mark can refuse: TST.B req(A6) ; BPL.S done ;
// TST.B mark(A6) ; BNE.S drop ; TST.W (w_motion_freeze).L ; BNE.S drop ;
// TST.W (w_bullet_hold).L ; BNE.S drop ; MOVE.B #1,mark(A6) ; MOVE.W #2,(word).L ;
// BSET #bit,52(A5) ; drop: CLR.B req(A6) ; done: (the caller's RTS).
void marked_launch(uint32_t request, uint32_t mark, uint32_t word, uint32_t bit) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + request));
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) return;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + mark));
    bool drop = RC_BCC_FOLDED(vxm_cond(CC_NE));
    if (!drop) { RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze)); drop = RC_BCC_FOLDED(vxm_cond(CC_NE)); }
    if (!drop) { RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold)); drop = RC_BCC_FOLDED(vxm_cond(CC_NE)); }
    if (!drop) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + mark, 1);
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(word, kReleased);
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kOpenBits, bit);
    }
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + request);
}

// A launch without a mark: BTST #7,req(A6) ; BEQ.S done ; TST.W (w_motion_freeze).L ;
// BNE.S drop ; TST.W (w_bullet_hold).L ; BNE.S drop ; MOVE.W #2,(word).L ;
// BSET #bit,53(A5) ; drop: CLR.B req(A6) ; done: (the caller's RTS).
void plain_launch(uint32_t request, uint32_t word, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    if (RC_BCC_FOLDED(!btst_b(RB(CPU.a[6] + request), 7))) return;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    bool drop = RC_BCC_FOLDED(vxm_cond(CC_NE));
    if (!drop) { RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold)); drop = RC_BCC_FOLDED(vxm_cond(CC_NE)); }
    if (!drop) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(word, kReleased);
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kSlideBits, bit);
    }
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + request);
}

}  // namespace

// Both arms in by 64 a frame; the retraction ends on part 10's arm alone. Then, in the same
// call, the launch of part 3's satellite, the routine that follows.
RC_ROUTINE(0x030468, rc_b_arms_retract) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                        // 030468 BTST #7,652(A6)
    RC_BCC_TAIL(!btst_b(RB(CPU.a[6] + kRetract), 7), 0x03046E, 0x03048A, rc_b_launch_part3_satellite);   // 03046E BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                   // 030470 TST.W (w_motion_freeze).L
    RC_BCC_TAIL(vxm_cond(CC_NE), 0x030476, 0x03048A, rc_b_launch_part3_satellite);                 // 030476 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kArm9, kArmStep);        // 030478 SUBI.W #64,38(A5)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kArm10, kArmStep);       // 03047E SUBI.W #64,40(A5)
    RC_BCC_TAIL(vxm_cond(CC_NE), 0x030484, 0x03048A, rc_b_launch_part3_satellite);                 // 030484 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kRetract);                  // 030486 CLR.B 652(A6)
    RC_TAIL(0, rc_b_launch_part3_satellite);                                                       // 3048A: on into the launch
}

// Launch of part 3's satellite (w_large_word1); B opens part 3.
RC_ROUTINE(0x03048A, rc_b_launch_part3_satellite) {
    marked_launch(kLaunchPart3, kMarkPart3, w_large_word1, 6);                   // 3048A
    RC_RTS();                                                                    // 0304BE RTS
}

// Launch of part 2's satellite (w_large_word0); B opens part 2.
RC_ROUTINE(0x0304C0, rc_b_launch_part2_satellite) {
    marked_launch(kLaunchPart2, kMarkPart2, w_large_word0, 4);                   // 304C0
    RC_RTS();                                                                    // 0304F4 RTS
}

// Launch of part 7's satellite (w_large_word3); B slides part 22 out.
RC_ROUTINE(0x0304F6, rc_b_launch_part7_satellite) {
    plain_launch(kLaunchPart7, w_large_word3, 6);                                // 304F6
    RC_RTS();                                                                    // 030520 RTS
}

// Launch of part 6's satellite (w_large_word2); B slides part 23 out.
RC_ROUTINE(0x030522, rc_b_launch_part6_satellite) {
    plain_launch(kLaunchPart6, w_large_word2, 7);                                // 30522
    RC_RTS();                                                                    // 03054C RTS
}

// The runner: every pattern once, in a fixed order.
RC_ROUTINE(0x03054E, rc_b_attack_runner) {
    RC_BSR(0x030552, rc_b_twin_fans);                                                 // 03054E BSR.W rc_b_twin_fans
    RC_BSR(0x030556, rc_b_arm9_emit);                                                 // 030552 BSR.W rc_b_arm9_emit
    RC_BSR(0x03055A, rc_b_arm10_emit);                                                 // 030556 BSR.W rc_b_arm10_emit
    RC_BSR(0x03055E, rc_b_both_arms_pairs);                                                 // 03055A BSR.W rc_b_both_arms_pairs
    RC_BSR(0x030562, rc_b_arms_retract);                                                 // 03055E BSR.W rc_b_arms_retract
    RC_BSR(0x030566, rc_b_spread);                                                 // 030562 BSR.W rc_b_spread
    RC_BSR(0x030568, rc_b_launch_part7_satellite);                                                 // 030566 BSR.S rc_b_launch_part7_satellite
    RC_BSR(0x03056A, rc_b_launch_part6_satellite);                                                 // 030568 BSR.S rc_b_launch_part6_satellite
    RC_BSR(0x03056E, rc_b_launch_part3_satellite);                                                 // 03056A BSR.W rc_b_launch_part3_satellite
    RC_BSR(0x030572, rc_b_launch_part2_satellite);                                                 // 03056E BSR.W rc_b_launch_part2_satellite
    RC_BSR(0x030574, rc_b_aimed_fan);                                                 // 030572 BSR.S rc_b_aimed_fan
    RC_RTS();                                                                    // 030574 RTS
}
