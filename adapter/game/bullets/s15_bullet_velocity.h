// The bullet velocity routine, one body for both bullet sets: a speed and a direction
// of 64 or 256 steps become a displacement a frame (x in D2.w, y in D3.w, 1/64 pixel).
//
// A speed's block holds the pairs of one octant only; the set's direction-offset table
// folds every direction onto its pair, and one of eight fix-ups, reached through the
// octant jump table of the path taken, restores the order and signs. The fix-ups are
// one run of code entered at eight points, so each entry runs on to the next RTS:
//   NEG.W D2 ; EXG D2,D3 ; RTS ; EXG D2,D3 ; NEG.W D2 ; RTS ; EXG D2,D3 ; NEG.W D2 ;
//   NEG.W D3 ; RTS
// A jump-table entry is a BRA back into that run: a check point at the entry itself.
// Negations are of the low word only; after one the high word keeps its old bits.
#pragma once
#include <cstdint>
#include <utility>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Where one set's velocity routine lies. Its two paths end in a JMP each into the
// path's jump table (eight entries 8 bytes apart).
struct BulletVelocityLayout {
    uint32_t offsets;    // the set's direction-offset table
    uint32_t jump_64;    // the 64-step path's JMP
    uint32_t table_64;
    uint32_t jump_256;   // the 256-step path's JMP
    uint32_t table_256;
};

// In: D0.w speed, D1.w direction, D2 bit 9 set for 256 steps. Out: D2.w, D3.w the pair
// (from the fix-up), D0.w = 4 x speed, D1.w = 8 x octant, A3 past the pair read, A2 =
// the offset table on the 256-step path only. Reads ROM only.
//   ADD.W D0,D0 ; ADD.W D0,D0 ; BTST #9,D2 ; BNE.W fine ;
//   LEA (SPEED_PAIR_TABLE).L,A3 ; MOVEA.L 0(A3,D0.W),A3 ; ANDI.W #$3F,D1 ;
//   ADD.W D1,D1 ; ADD.W D1,D1 ; MOVE.W D1,D3 ; ADD.W D3,D3 ; ADDA.W offsets(PC,D3.W),A3
//   fine: LEA (SPEED_PAIR_TABLE).L,A3 ; MOVEA.L 0(A3,D0.W),A3 ; MOVE.W D1,D3 ;
//   ADD.W D3,D3 ; LEA offsets(PC),A2 ; ADDA.W 0(A2,D3.W),A3
//   both: MOVE.L (A3)+,D2 ; MOVE.L (A3)+,D3 ; ASR.L #4,D2 ; ASR.L #4,D3 ;
//   ANDI.W #$E0,D1 ; LSR.W #2,D1 ; JMP table(PC,D1.W)
inline void bullet_velocity_body(RC_TAIL_SCOPE, const BulletVelocityLayout& layout) {
    uint32_t jump, table;
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_btst_dn(true)); (void)btst_l(CPU.d[2], 9);
    if (!RC_BCCW_FOLDED(!CPU.flag_z)) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, SPEED_PAIR_TABLE);
        RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(3, RL(CPU.a[3] + rc_sx_w(CPU.d[0])));
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3F);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[1]);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
        RC_CYC(vxm_t_adda(EA_PCD8X, 2));
        adda_w(3, RW(layout.offsets + rc_sx_w(CPU.d[3])));
        jump = layout.jump_64;
        table = layout.table_64;
    } else {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, SPEED_PAIR_TABLE);
        RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(3, RL(CPU.a[3] + rc_sx_w(CPU.d[0])));
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[1]);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, layout.offsets);
        RC_CYC(vxm_t_adda(EA_D8X, 2));
        adda_w(3, RW(CPU.a[2] + rc_sx_w(CPU.d[3])));
        jump = layout.jump_256;
        table = layout.table_256;
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(2, RL(rc_postinc(3, 4)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(3, RL(rc_postinc(3, 4)));
    RC_CYC(vxm_t_shift(4, 4)); asr_l(2, 4);
    RC_CYC(vxm_t_shift(4, 4)); asr_l(3, 4);
    // The mask comes first, so the shift moves out only zeros: X and C end clear.
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0xE0);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(1, 2);
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), jump, table + rc_sx_w(CPU.d[1]));
}

// The steps of the fix-up run.
inline void bullet_velocity_exg() {
    RC_CYC(VXM_T_EXG);
    std::swap(CPU.d[2], CPU.d[3]);
}
inline void bullet_velocity_neg(int reg) {
    RC_CYC(vxm_t_clr(EA_DN, 2));  // NEG.W Dn
    neg_w(reg);
}
