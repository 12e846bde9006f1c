// Stand-ins for the object library's sprite-list routines, until they are translated.
// Each keeps the register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Parks every entry from w_sprite_ptr up to 0x3FF0 past w_sprite_base (x = y = 0x2A0,
// size 0x0101), at least one. Leaves A0 = D5 = the address after the last entry,
// D0 = 0x02A002A0, D1.w = 0x0101, D4 = the end; w_sprite_ptr unchanged.
RC_ROUTINE(0x05A802, rc_sprite_list_finish) {
    vxm_standin_record(0x05A802);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_sprite_ptr);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[4] = RL(w_sprite_base);
    RC_CYC(vxm_t_addi(EA_DN, 2)); rc_set_w(CPU.d[4], vxm_flags_add(0x3FF0, CPU.d[4], 2, 1));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); CPU.d[0] = 0x02A002A0; nz_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[1], 0x0101); nz_w(0x0101);
    RC_LABEL(0x05A81A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); WL(CPU.a[0] + 4, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); WW(CPU.a[0] + 8, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 16;
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); CPU.d[5] = CPU.a[0]; nz_l(CPU.d[5]);
    RC_CYC(vxm_t_cmpa(EA_DN, 4)); vxm_flags_sub(CPU.d[4], CPU.a[0], 4, 0);
    RC_BCC_BACK(vxm_cond(CC_CS), 0x05A82E, 0x05A81A);
    RC_STANDIN_RTS();
}

// Appends one SpriteEntry from registers at w_sprite_ptr: D1.w attribute, D2.w code,
// D3.w >> 6 and D4.w >> 6 (1/64 pixel to pixels, logical), D5.w size; the last six
// bytes are not written; w_sprite_ptr += 16. Every register kept (D3, D4 and A0 saved).
//   MOVEM.L D3-D4/A0,-(A7) ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.W D1,(A0)+ ;
//   MOVE.W D2,(A0)+ ; LSR.W #6,D3 ; MOVE.W D3,(A0)+ ; LSR.W #6,D4 ; MOVE.W D4,(A0)+ ;
//   MOVE.W D5,(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L ;
//   MOVEM.L (A7)+,D3-D4/A0 ; RTS
RC_ROUTINE(0x05A7DC, rc_sprite_add_regs) {
    vxm_standin_record(0x05A7DC);
    RC_MOVEM_PUSH_L(0x0118);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_sprite_ptr);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(CPU.a[0], CPU.d[1]); CPU.a[0] += 2; nz_w(CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(CPU.a[0], CPU.d[2]); CPU.a[0] += 2; nz_w(CPU.d[2]);
    RC_CYC(vxm_t_shift(2, 6)); rc_set_w(CPU.d[3], vxm_flags_shift(VXM_LSR, CPU.d[3], 6, 2));
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(CPU.a[0], CPU.d[3]); CPU.a[0] += 2; nz_w(CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 6)); rc_set_w(CPU.d[4], vxm_flags_shift(VXM_LSR, CPU.d[4], 6, 2));
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(CPU.a[0], CPU.d[4]); CPU.a[0] += 2; nz_w(CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(CPU.a[0], CPU.d[5]); CPU.a[0] += 2; nz_w(CPU.d[5]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 6;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); WL(w_sprite_ptr, CPU.a[0]); nz_l(CPU.a[0]);
    RC_MOVEM_POP_L(0x0118);
    RC_STANDIN_RTS();
}

// Both staging lists emptied (their pointers to the bank-3 halves, a zero word at the
// head of each) and the effect budget of the pass set to 50. Every register kept.
RC_ROUTINE(0x05A8D0, rc_staging_reset) {
    vxm_standin_record(0x05A8D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); WL(w_stage_ptr_a, 0x40C000);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(0x40C000, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); WL(w_stage_ptr_b, 0x40E000);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(0x40E000, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(w_fx_budget, 50);
    RC_STANDIN_RTS();
}

// Draws nothing. The routine keeps D0-D2 and A0-A2 and may change D7.
RC_ROUTINE(0x05A830, rc_status_sprites_draw) {
    vxm_standin_record(0x05A830);
    RC_STANDIN_RTS();
}
