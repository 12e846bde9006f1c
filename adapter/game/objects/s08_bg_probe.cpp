// The background probe: which tile of layer 0 or 1 lies under a world point. Shadows ask
// it before they are drawn on some stages, and the player's ship step and several enemy
// types ask it on their own (all of them with D0 = 4, layer 1).
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// The tile-map long under the point D3.w, D4.w (1/64 pixel) of the layer at byte offset
// D0.w (0 layer 0, 4 layer 1), with bits 0-1 cleared, into D0; Z and N describe D0.w. The
// layer's scroll long (x high word, y low word, whole pixels) moves the point; a map is
// 32 x 32 cells of 16 x 16 pixels and repeats every 512 pixels. D3 and D4 kept; D1 (the
// x scroll in 1/64 pixel in its low word) and A1 (the map base) changed.
//   MOVE.W D3,-(A7) ; MOVE.W D4,-(A7) ; LEA (w_scroll).L,A1 ; MOVE.L 0(A1,D0.W),D1 ;
//   LSL.L #6,D1 ; ADD.W D1,D4 ; ADD.W D4,D4 ; LSR.W #4,D4 ; ANDI.W #$0F80,D4 ; SWAP D1 ;
//   ANDI.W #$FFC0,D1 ; ADD.W D1,D3 ; LSR.W #8,D3 ; ANDI.W #$007C,D3 ; ADD.W D4,D3 ;
//   MOVEA.L bases(PC,D0.W),A1 ; MOVE.L 0(A1,D3.W),D0 ; MOVE.W (A7)+,D4 ;
//   MOVE.W (A7)+,D3 ; ANDI.W #$FFFC,D0 ; RTS
RC_ROUTINE(0x05A266, rc_bg_tile_at) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d3 = CPU.d[3];
    uint32_t& d4 = CPU.d[4];
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m(CPU.a[7], d3);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m(CPU.a[7], d4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_scroll);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(1, RL(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_shift(4, 6)); lsl_l(1, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(4, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x0F80);
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0xFFC0);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(3, 8);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x007C);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); movea_l(1, RL(BG_MAP_BASES + rc_sx_w(d0)));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(CPU.a[1] + rc_sx_w(CPU.d[3])));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(4, RW(CPU.a[7])); CPU.a[7] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(CPU.a[7])); CPU.a[7] += 2;
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFFC);
    RC_RTS();
}
