// The enemy library's releases: ten fragments of four types, the spawn block and
// registers of a group-7 effect task and of an object-table object of type 0x93, and a
// generic object task of kind 0xB3 at the part's position. Bytes of w_spawn_params that
// a routine does not write keep what an earlier user left there.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPosition = 6;   // SpriteHead: the position long
constexpr uint32_t kColour = 30;    // SpriteHead: the byte handed on to the spawned object

}  // namespace

// Six fragments of type 0, two of type 1, one each of types 2 and 3 at A6; a full pool
// cuts only the spawn it happens in short. The result is the last spawn's.
//   MOVE.L #$00050000,D0 ; JSR (rc_fragment_spawn).L ; MOVE.L #$00010001,D0 ;
//   JSR (rc_fragment_spawn).L ; MOVEQ #2,D0 ; JSR (rc_fragment_spawn).L ; MOVEQ #3,D0 ;
//   JMP (rc_fragment_spawn).L
RC_ROUTINE(0x01664E, rc_spawn_c1f6_set) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00050000);
    RC_JSR_L(0x01665A, rc_fragment_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010001);
    RC_JSR_L(0x016666, rc_fragment_spawn);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_JSR_L(0x01666E, rc_fragment_spawn);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_JMP_TAIL(rc_fragment_spawn);
}

// The block of a kind-5 effect task in group 7 at A6: +0 the position, +4 = 4, +6 = 0
// (A2 on it, for callers that change it between starts), +10 = 0, +12..+15 = 32, 0, 1,
// A6's byte +30, +16 = 0x00010000; A0 behind it. D0 = 7, D3 = 0x05010500 (kind 5,
// obj_flags 1, path 0x0500); D1 and D2 are the caller's.
//   LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; MOVE.W #4,(A0)+ ; MOVEA.L A0,A2 ;
//   CLR.L (A0)+ ; CLR.W (A0)+ ; MOVE.B #32,(A0)+ ; CLR.B (A0)+ ; MOVE.B #1,(A0)+ ;
//   MOVE.B 30(A6),(A0)+ ; MOVE.L #$00010000,(A0)+ ; MOVEQ #7,D0 ;
//   MOVE.L #$05010500,D3 ; RTS
RC_ROUTINE(0x016676, rc_spawn_block_task7) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + kPosition); move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 32);
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1)); v = RB(CPU.a[6] + kColour); move_b_m(rc_postinc(0, 1), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00010000);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05010500);
    RC_RTS();
}

// The block of an object-table object of type 0x93 at A6: +0 = 0, +2 = 4, +4..+11 = 0,
// +12..+15 = 32, 0, A6's byte +30, 1 (the other order than the task block's),
// +16 = 0x00010000, +20 = 0xFFFF, +22, +24 = 0, +26 = 0x8010, +28 = 0; A0 behind it.
// D1 = 0, D2 = the position long, D3 = 0x00930001 (type 0x93 for rc_objtab_spawn).
//   MOVEQ #0,D1 ; LEA (w_spawn_params).L,A0 ; MOVE.W D1,(A0)+ ; MOVE.W #4,(A0)+ ;
//   MOVE.L D1,(A0)+ ; MOVE.W D1,(A0)+ ; MOVE.W D1,(A0)+ ; MOVE.B #32,(A0)+ ;
//   MOVE.B D1,(A0)+ ; MOVE.B 30(A6),(A0)+ ; MOVE.B #1,(A0)+ ; MOVE.L #$00010000,(A0)+ ;
//   MOVE.W #$FFFF,(A0)+ ; MOVE.W D1,(A0)+ ; MOVE.W D1,(A0)+ ; MOVE.W #$8010,(A0)+ ;
//   MOVE.W D1,(A0)+ ; MOVE.L 6(A6),D2 ; MOVE.L #$00930001,D3 ; RTS
RC_ROUTINE(0x0166B0, rc_spawn_block_type93) {
    uint32_t v;
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 32);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1)); v = RB(CPU.a[6] + kColour); move_b_m(rc_postinc(0, 1), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00010000);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0xFFFF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x8010);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x00930001);
    RC_RTS();
}

// A generic object task of kind 0xB3 in group 5 with the block's first long the position
// of A6 (the rest of the block as it stands), D1/D2 the caller's; carry set when the
// group is full.
//   MOVEQ #5,D0 ; MOVE.L #$B3000000,D3 ; MOVE.L 6(A6),(w_spawn_params).L ;
//   JMP (rc_task_start_with_block).L
RC_ROUTINE(0x0146AC, rc_start_task_kind_b3) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xB3000000);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + kPosition));
    RC_JMP_TAIL(rc_task_start_with_block);
}

// An entry no routine calls: it marks D1 and D0 and runs into code outside the
// translation.
//   ORI.W #$007E,D1 ; ORI.W #$0001,D0 ; BRA.S $014818
RC_ROUTINE(0x0147F0, rc_0147f0) {
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(1, 0x007E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(0, 0x0001);
    RC_BRA_UNTRACED(0x0147F8, 0x014818);
}
