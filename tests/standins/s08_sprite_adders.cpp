// Stand-ins for the object library's SpriteHead adder and staging-list register adder,
// until they are translated. Each keeps the register contract its callers rely on and
// ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Appends the SpriteHead at A6 as one SpriteEntry at w_sprite_ptr: +0 := the long at
// A6+2 (attribute, code), +4 := (x + off_x, y + off_y) >> 6 as a long, the y half masked
// to 10 bits, +8 := the size word; w_sprite_ptr += 16. Leaves A0 = the new pointer,
// A1 = A6 + 16, D0 = the position long written; nothing else changes.
//   MOVEA.L (w_sprite_ptr).L,A0 ; LEA 2(A6),A1 ; MOVE.L (A1)+,(A0)+ ; MOVE.L (A1)+,D0 ;
//   MOVE.W (A1)+,4(A0) ; SWAP D0 ; ADD.W (A1)+,D0 ; SWAP D0 ; ADD.W (A1)+,D0 ;
//   LSR.L #6,D0 ; ANDI.W #$03FF,D0 ; MOVE.L D0,(A0)+ ; ADDQ.L #8,A0 ;
//   MOVE.L A0,(w_sprite_ptr).L ; RTS
RC_ROUTINE(0x05A7B0, rc_sprite_add_obj) {
    uint32_t& d0 = CPU.d[0];
    vxm_standin_record(0x05A7B0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_sprite_ptr);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[6] + 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    { const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; WL(CPU.a[0], v); CPU.a[0] += 4; nz_l(v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); d0 = RL(CPU.a[1]); CPU.a[1] += 4; nz_l(d0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; WW(CPU.a[0] + 4, v); nz_w(v); }
    RC_CYC(VXM_T_SWAP); d0 = (d0 << 16) | (d0 >> 16); nz_l(d0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; rc_set_w(d0, vxm_flags_add(v, d0, 2, 1)); }
    RC_CYC(VXM_T_SWAP); d0 = (d0 << 16) | (d0 >> 16); nz_l(d0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; rc_set_w(d0, vxm_flags_add(v, d0, 2, 1)); }
    RC_CYC(vxm_t_shift(4, 6)); d0 = vxm_flags_shift(VXM_LSR, d0, 6, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); rc_set_w(d0, d0 & 0x03FF); nz_w(d0);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(CPU.a[0], d0); CPU.a[0] += 4; nz_l(d0);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 8;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); WL(w_sprite_ptr, CPU.a[0]); nz_l(CPU.a[0]);
    RC_STANDIN_RTS();
}

// Appends a StagingSpriteEntry from registers at w_stage_ptr_a: the flag word 0x8000,
// D1.w-D5.w (attribute, code, x and y in 1/64 pixel, size), a zero offset long; the
// pointer += 16 and the end word 0 written after the entry. D0 := 0; A0 and D1-D5 kept.
//   MOVE.L A0,-(A7) ; MOVEA.L (w_stage_ptr_a).L,A0 ; MOVE.W #$8000,(A0)+ ;
//   MOVE.W D1,(A0)+ ... MOVE.W D5,(A0)+ ; MOVEQ #0,D0 ; MOVE.L D0,(A0)+ ;
//   MOVE.W D0,(A0) ; MOVE.L A0,(w_stage_ptr_a).L ; MOVEA.L (A7)+,A0 ; RTS
RC_ROUTINE(0x05A91A, rc_staging_a_add_regs) {
    vxm_standin_record(0x05A91A);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; WL(CPU.a[7], CPU.a[0]); nz_l(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_stage_ptr_a);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); WW(CPU.a[0], 0x8000); CPU.a[0] += 2; nz_w(0x8000);
    for (int r = 1; r <= 5; ++r) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        WW(CPU.a[0], CPU.d[r]); CPU.a[0] += 2; nz_w(CPU.d[r]);
    }
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 0; nz_l(0);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(CPU.a[0], 0); CPU.a[0] += 4; nz_l(0);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); WW(CPU.a[0], 0); nz_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); WL(w_stage_ptr_a, CPU.a[0]); nz_l(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_STANDIN_RTS();
}
