// The bonus spawn's init variants: the table of 16 branches at 0x04D7F8 that the spawn
// jumps into by 4 x kind, and the bodies they lead to. They are entered with A0 = the
// new cell, A2 = the end of the kind's descriptor, D0.w = the status word and A6 = the
// spawner; their return is the spawn's.
//
// Variant A gives a small item a random speed (4 + 0-63, or 196 for the byte 0x80),
// a direction near 32, their velocity and a random offset of its picture code; variant
// B does the same without the code offset. Kind 16 lies past the table's end, on the
// first instruction of variant A.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatusLow = 1, kCode = 4, kSpeed = 26, kDir = 27, kWord28 = 28, kWord30 = 30;
constexpr uint32_t kSpeedDir = 0x0420;    // speed 4, direction 32
constexpr uint32_t kTaskWord26 = 26;      // kind 5: the spawning task's group-flag number

// SWAP D0 ; MOVE.W #$0420,26(A0) ; JSR rc_random_byte ; BPL.S ; NEG.B D0 ; EXT.W D0: the
// random byte made a signed magnitude, 0x80 staying -128. `ret` is the JSR's return.
#define S19_RANDOM_MAGNITUDE(ret, bpl_at, ext_at)                                               \
    RC_CYC(VXM_T_SWAP); swap(0);                      \
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kSpeed, kSpeedDir);  \
    RC_JSR_L(ret, rc_random_byte);                                                             \
    RC_BCC_FWD(vxm_cond(CC_PL), bpl_at, ext_at);                                               \
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);               \
    RC_LABEL(ext_at);                                                                          \
    RC_CYC(VXM_T_EXT); ext_w(0)

// Variant A from its start, or (`from_b`) from the speed step, where variant B joins it.
void variant_a(RC_TAIL_SCOPE, bool from_b) {
    uint32_t v;
    if (from_b) goto L_0x04D850;
    S19_RANDOM_MAGNITUDE(0x04D846, 0x04D846, 0x04D84A);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // ADD.W D0,4(A0)
    add_w_m(CPU.a[0] + kCode, CPU.d[0]);
    RC_LABEL(0x04D850);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                                   // LSR.W #1,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                                               // ADD.B D0,26(A0)
    add_b_m(CPU.a[0] + kSpeed, CPU.d[0]);
    RC_JSR_L(0x04D85C, rc_random_tab64a);                                              // JSR rc_random_tab64a
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                          // SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                                               // ADD.B D0,27(A0)
    add_b_m(CPU.a[0] + kDir, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w_nf(0);                                          // CLR.W D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[0] + kSpeed); move_b_nf(0, v);        // MOVE.B 26(A0),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[0] + kDir); move_b_nf(1, v);          // MOVE.B 27(A0),D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 63);                                       // ANDI.W #63,D1
    RC_CYC(VXM_T_EXG); v = CPU.a[0]; CPU.a[0] = CPU.a[6]; CPU.a[6] = v;                // EXG A0,A6
    RC_JSR_L(0x04D878, rc_velocity_64);                                                // JSR rc_velocity_64
    RC_CYC(VXM_T_EXG); v = CPU.a[0]; CPU.a[0] = CPU.a[6]; CPU.a[6] = v;                // EXG A0,A6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kWord28, CPU.d[2]);                                     // MOVE.W D2,28(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kWord30, CPU.d[3]);                                     // MOVE.W D3,30(A0)
    RC_CYC(VXM_T_SWAP); swap(0);              // SWAP D0
    RC_RTS();
}

}  // namespace

// Variant A (kinds 0, 11-16).
RC_ROUTINE(0x04D838, rc_bonus_init_variant_a) { RC_TAIL_CALL(variant_a, false); }

// Variant B (called by kinds 3 and 4): A without the code offset, by a branch into it.
RC_ROUTINE(0x04D886, rc_bonus_init_variant_b) {
    S19_RANDOM_MAGNITUDE(0x04D894, 0x04D894, 0x04D898);
    RC_BRA_BODY(0x04D89A, 0x04D850, variant_a, true);                                  // BRA.S back into A
}

// Kinds 1 and 7: +30 := 0x9601.
RC_ROUTINE(0x04D89C, rc_bonus_init_series) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kWord30, 0x9601);          // MOVE.W #$9601,30(A0)
    RC_BRA_TAIL_BACK(0x04D8A2, 0x04D14C, rc_bonus_spawn_return);                           // BRA.W
}

// Kinds 2 and 8: +28 := 0.
RC_ROUTINE(0x04D8A6, rc_bonus_init_group_clear) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + kWord28);                         // CLR.W 28(A0)
    RC_BRA_TAIL_BACK(0x04D8AA, 0x04D14C, rc_bonus_spawn_return);                           // BRA.W
}

// Kind 5: +28 := the spawning task's word +26.
RC_ROUTINE(0x04D8AE, rc_bonus_init_group_from_task) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[5] + kTaskWord26);             // MOVE.W 26(A5),28(A0)
    move_w_m(CPU.a[0] + kWord28, v);
    RC_BRA_TAIL_BACK(0x04D8B4, 0x04D14C, rc_bonus_spawn_return);                           // BRA.W
}

// Kind 3: variant B, then the cell goes on as kind 0 with 5 more speed.
RC_ROUTINE(0x04D8B8, rc_bonus_init_k3_fast_small) {
    RC_BSR(0x04D8BA, rc_bonus_init_variant_b);                                                       // BSR.S rc_bonus_init_variant_b
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + kStatusLow);                      // CLR.B 1(A0)
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // ADDQ.B #5,26(A0)
    add_b_m(CPU.a[0] + kSpeed, 5);
    RC_RTS();
}

// Kind 4: variant B with 5 more speed.
RC_ROUTINE(0x04D8C4, rc_bonus_init_large_item) {
    RC_BSR(0x04D8C6, rc_bonus_init_variant_b);                                                       // BSR.S rc_bonus_init_variant_b
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // ADDQ.B #5,26(A0)
    add_b_m(CPU.a[0] + kSpeed, 5);
    RC_RTS();
}

// Kind 10: +28 := 0x0200, its picture timer starting at 2.
RC_ROUTINE(0x04D8CC, rc_bonus_init_extra_stock) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kWord28, 0x0200);          // MOVE.W #$0200,28(A0)
    RC_BRA_TAIL_BACK(0x04D8D2, 0x04D14C, rc_bonus_spawn_return);                           // BRA.W
}

// The table's entries: one branch each into the kind's body.
RC_ROUTINE(0x04D7F8, rc_bonus_init_entry_k0) { RC_BRA_TAIL(rc_bonus_init_variant_a); }
RC_ROUTINE(0x04D7FC, rc_bonus_init_entry_k1) { RC_BRA_TAIL(rc_bonus_init_series); }
RC_ROUTINE(0x04D800, rc_bonus_init_entry_k2) { RC_BRA_TAIL(rc_bonus_init_group_clear); }
RC_ROUTINE(0x04D804, rc_bonus_init_entry_k3) { RC_BRA_TAIL(rc_bonus_init_k3_fast_small); }
RC_ROUTINE(0x04D808, rc_bonus_init_entry_k4) { RC_BRA_TAIL(rc_bonus_init_large_item); }
RC_ROUTINE(0x04D80C, rc_bonus_init_entry_k5) { RC_BRA_TAIL(rc_bonus_init_group_from_task); }
RC_ROUTINE(0x04D810, rc_bonus_init_entry_k6) { RC_BRA_TAIL_BACK(0x04D810, 0x04D14C, rc_bonus_spawn_return); }
RC_ROUTINE(0x04D814, rc_bonus_init_entry_k7) { RC_BRA_TAIL(rc_bonus_init_series); }
RC_ROUTINE(0x04D818, rc_bonus_init_entry_k8) { RC_BRA_TAIL(rc_bonus_init_group_clear); }
RC_ROUTINE(0x04D81C, rc_bonus_init_entry_k9) { RC_BRA_TAIL_BACK(0x04D81C, 0x04D14C, rc_bonus_spawn_return); }
RC_ROUTINE(0x04D820, rc_bonus_init_entry_k10) { RC_BRA_TAIL(rc_bonus_init_extra_stock); }
RC_ROUTINE(0x04D824, rc_bonus_init_entry_k11) { RC_BRA_TAIL(rc_bonus_init_variant_a); }
RC_ROUTINE(0x04D828, rc_bonus_init_entry_k12) { RC_BRA_TAIL(rc_bonus_init_variant_a); }
RC_ROUTINE(0x04D82C, rc_bonus_init_entry_k13) { RC_BRA_TAIL(rc_bonus_init_variant_a); }
RC_ROUTINE(0x04D830, rc_bonus_init_entry_k14) { RC_BRA_TAIL(rc_bonus_init_variant_a); }
RC_ROUTINE(0x04D834, rc_bonus_init_entry_k15) { RC_BRA_TAIL(rc_bonus_init_variant_a); }
