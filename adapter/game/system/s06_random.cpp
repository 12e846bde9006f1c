// Random numbers: entries of fixed ROM tables read at a running index. The index
// advances on every draw, every vertical blank and every turn of the frame end's wait,
// so a frame's amount of work decides the next frame's numbers, reproducibly.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// ADDQ.B #1,(w_random_index+1).L: only the low byte advances, X from its carry.
inline void random_advance() {
    RC_CYC(vxm_t_addq(EA_ABSL, 1));
    addq_b_m(w_random_index + 1, 1);
}

// MOVE.W (w_random_index).L,Dn ; MOVE.B (table,PC,Dn.W),Dn
inline void random_byte_into(int dn, uint32_t table) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(dn, RW(w_random_index));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1));
    const uint32_t v = RB(table + rc_sx_w(CPU.d[dn]));
    move_b(dn, v);
}

// MOVEQ #mask,D0 ; AND.W (w_random_index).L,D0 ; MOVE.B (table,PC,D0.W),D0
inline void random_masked_byte(uint32_t mask, uint32_t table) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, mask);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    and_w(0, RW(w_random_index));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1));
    const uint32_t v = RB(table + rc_sx_w(CPU.d[0]));
    move_b(0, v);
}

}  // namespace

RC_ROUTINE(0x057C84, rc_random_byte) {
    random_advance();
    random_byte_into(0, RANDOM_BYTES_A);
    RC_RTS();
}

RC_ROUTINE(0x057C96, rc_random_byte_d5) {
    random_advance();
    random_byte_into(5, RANDOM_BYTES_A);
    RC_RTS();
}

RC_ROUTINE(0x057DA8, rc_random_byte2) {
    random_advance();
    random_byte_into(0, RANDOM_BYTES_B);
    RC_RTS();
}

RC_ROUTINE(0x057EBA, rc_random_tab128) {
    random_advance();
    random_masked_byte(127, RANDOM_TAB128);
    RC_RTS();
}

RC_ROUTINE(0x057F4E, rc_random_tab64a) {
    random_advance();
    random_masked_byte(63, RANDOM_TAB64A);
    RC_RTS();
}

RC_ROUTINE(0x057FA2, rc_random_tab64b) {
    random_advance();
    random_masked_byte(63, RANDOM_TAB64B);
    RC_RTS();
}

// The doubling ADD.W D0,D0 sets X to its own carry, which is always 0.
RC_ROUTINE(0x057FF6, rc_random_word) {
    random_advance();
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 127);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); { const uint32_t v = RW(w_random_index); and_w_nf(0, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));
    const uint32_t v = RW(RANDOM_WORDS + rc_sx_w(CPU.d[0]));
    move_w(0, v);
    RC_RTS();
}

RC_ROUTINE(0x05810C, rc_random_tab64c) {
    random_advance();
    random_masked_byte(63, RANDOM_TAB64C);
    RC_RTS();
}
