// The one-part gun and turret vehicles (types 9-14): the fields their tasks and parts
// keep, and the muzzle point that five of them work out from the turret's direction
// before an aimed shot.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace s23_gun {

// PartRecord bytes and words beside the shared ones of vxm_records.h.
inline constexpr uint32_t exploding = 1;      // byte, bit 7
inline constexpr uint32_t colour = 2;         // byte: the attribute's colour
inline constexpr uint32_t flips = 3;          // byte: priority, flip x (bit 3), flip y (bit 2)
inline constexpr uint32_t position = 6;       // long: x high, y low
inline constexpr uint32_t explode_delay = 16; // word, kept by the explosion start
inline constexpr uint32_t speed = 26, dir = 27;
inline constexpr uint32_t aim_step = 28;      // word: the picture's folded direction & 0x3C

// TaskRecord fields (the types name their own uses of the type-free bytes).
inline constexpr uint32_t kind = 12;
inline constexpr uint32_t in_view = 22;       // word; the long from here holds the fire bytes
inline constexpr uint32_t fire_count = 24, fire_reload = 25;
inline constexpr uint32_t turn_count = 26, turn_reload = 27;   // 26 is type 11's accel_delay
inline constexpr uint32_t turn_done = 28;     // word (type 14: path_left)
inline constexpr uint32_t turn_step = 31;
inline constexpr uint32_t overlay_code = 32;  // word
inline constexpr uint32_t retreat_dir = 34, turret_dir = 35;
inline constexpr uint32_t speed_step_count = 36, speed_step_reload = 37;
inline constexpr uint32_t move_phase = 38;    // word (type 13: the bytes halted, burst_left)
inline constexpr uint32_t burst_left = 39;
inline constexpr uint32_t homing_left = 40;   // word (type 13: the bytes shot_count, shot_reload)
inline constexpr uint32_t shot_count = 40, shot_reload = 41;

inline constexpr uint32_t hit_bits = 0x1C;
inline constexpr uint32_t normal_colour = 0x24, hit_colour_xor = 0x36;
inline constexpr uint32_t points = 8;
inline constexpr uint32_t picture_codes = 0x91C8, overlay_first = 0x935D;
inline constexpr uint32_t half_turn = 0x20;   // directions above it are drawn flipped in y
inline constexpr uint32_t stand_dir = 0x40;   // a script direction from here on: standing

// The muzzle point of the turret direction (+35, or D1 where the caller has just loaded
// it there) into D2: the position long with the muzzle table's offsets of the folded
// direction added, y's offset negated for a direction past the half turn. D0 holds the
// table index, D3 the fold mark, D4 the y offset and A0 the table afterwards.
//   MOVEQ #0,D3 ; MOVE.B 35(A5),D0 (or MOVE.B D1,D0) ; CMPI.B #$20,D0 ; BLS.S fold ;
//   NEG.B D0 ; MOVEQ #1,D3 ; fold: ANDI.W #$3C,D0 ; LEA (TURRET_MUZZLES)(PC),A0 ;
//   MOVE.W 2(A0,D0.W),D4 ; TST.B D3 ; BEQ.S add ; NEG.W D4 ; add: MOVE.L 6(A6),D2 ;
//   ADD.W D4,D2 ; SWAP D2 ; ADD.W 0(A0,D0.W),D2 ; SWAP D2
// 46 bytes from D1 (48 from +35).
inline void muzzle_point(bool from_d1) {
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    if (from_d1) {
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);
    } else {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    }
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], half_turn);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);
        RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TURRET_MUZZLES);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(4, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[3]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + position));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[4]);
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_SWAP); swap(2);
}

}  // namespace s23_gun
