// Steps that the group-2 ground types share word for word: the entered flag after the
// ground window test, the colour of a hit frame and of a quiet frame with the
// low-hit-point blink, and the block of the type-0x93 debris objects they throw.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_wram.h"

namespace vxm_s24_ground {

constexpr uint32_t kEntered = 22;              // TaskRecord word: inside the window once
constexpr uint32_t kDebrisType = 0x00930001;   // object-table type 0x93, argument 1

// After rc_ground_window_test: inside, the entered flag := 1 and false; outside, true
// once the flag is set (the caller then ends the task), false before (the frame goes on).
//   BCC.S in ; TST.W 22(A5) ; BEQ.S on ; (the caller's JMP) ; in: MOVE.W #1,22(A5) ; on:
inline bool left_after_entering() {
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);
        return false;
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));
    return !RC_BCC_FOLDED(vxm_cond(CC_EQ));
}

// A hit frame's colour into D0: the colour byte, 0 counting as `normal`, XOR `flash`, so
// consecutive hits alternate and a hit on a blink frame shows the flash.
//   MOVE.B 2(A6),D0 ; BNE.S x ; MOVEQ #normal,D0 ; x: EORI.B #flash,D0
inline void hit_colour(uint32_t normal, uint32_t flash) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + PartRecord::attr));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)normal);
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, flash);
}

// A quiet frame's colour into D0: `normal`, or 0 on 2 frames in 16 ((w_frame_count AND
// 14) = 0) while the hit points, taken unsigned, are below `below`.
//   MOVEQ #normal,D0 ; CMPI.W #below,24(A6) ; BCC.S x ; MOVEQ #14,D1 ;
//   AND.W (w_frame_count).L,D1 ; BNE.S x ; MOVEQ #0,D0 ; x:
inline void low_hp_blink(uint32_t below);
inline void quiet_colour(uint32_t normal, uint32_t below) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)normal);
    low_hp_blink(below);
}

// The blink alone, on the colour already in D0 (a hit frame's too).
//   CMPI.W #below,24(A6) ; BCC.S x ; MOVEQ #14,D1 ; AND.W (w_frame_count).L,D1 ;
//   BNE.S x ; MOVEQ #0,D0 ; x:
inline void low_hp_blink(uint32_t below) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), below);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) return;
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
}

// The debris objects' start: D2 := the part's position long, D3 := the type long, and
// w_spawn_params +0..+29 filled in order through A0: +0 4, +4 `at4`, +8 0, +12 `at12`,
// +16 `at16`, +20 0, +24 0, +26 `at26`. Bytes +30 on keep what the last writer left.
// A zero long is a CLR.
//   MOVE.L 6(A6),D2 ; MOVE.L #$930001,D3 ; LEA (w_spawn_params).L,A0 ; MOVE.L #4,(A0)+ ;
//   MOVE.L #at4,(A0)+ ; CLR.L (A0)+ ; MOVE.L #at12,(A0)+ ; MOVE.L #at16,(A0)+ (CLR.L) ;
//   CLR.L (A0)+ ; CLR.W (A0)+ ; MOVE.L #at26,(A0)                            (44 or 40 bytes)
inline void debris_block(uint32_t at4, uint32_t at12, uint32_t at16, uint32_t at26) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kDebrisType);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), at4);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), at12);
    if (at16 == 0) {
        RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), at16);
    }
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], at26);
}

// One debris spawn after the first: the field that changes (+4 or +6, a word or a long)
// and the long or word at +26, written before the caller's JSR to rc_objtab_spawn with
// the return address `ret`.
//   MOVE.W/L #value,(w_spawn_params+field).L ; MOVE.W/L #at26,(w_spawn_params+26).L
struct DebrisChange {
    uint32_t field;
    int field_size;
    uint32_t value;
    int at26_size;
    uint32_t at26;
    uint32_t ret;
};
inline void debris_change(const DebrisChange& c) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, c.field_size));
    if (c.field_size == 4) move_l_m(w_spawn_params + c.field, c.value); else move_w_m(w_spawn_params + c.field, c.value);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, c.at26_size));
    if (c.at26_size == 4) move_l_m(w_spawn_params + 26, c.at26); else move_w_m(w_spawn_params + 26, c.at26);
}

}  // namespace vxm_s24_ground
