// The voice programming sequence that the sound driver's four voice starters share, for
// voice v and the VoiceDescriptor at A1, read byte by byte: key off (4v+1 := 0), keep
// the mode byte, pitch (4v+0), level (4v+2), pan (4v+3), the start address triple, the
// loop start and loop end triples when mode bit 4 is set, the end triple, the interrupt
// mask and the chip's enables, and last the mode byte, which keys the voice on when its
// bit 7 is set. A chip register write is a select word to port 0, then a data word to
// port 1; the chip takes the low byte of each.
//
// The sequence has no check point, so the interrupt never finds a voice half programmed
// nor a register selected without its data.
#pragma once
#include "vxm_rc.h"

namespace s07 {

constexpr uint32_t SOUND_SELECT = 0x300000;   // port 0: register number
constexpr uint32_t SOUND_DATA = 0x300002;     // port 1: register data
constexpr uint32_t MODE_LOOP_BIT = 4;         // descriptor mode: loop triples present
constexpr uint32_t IRQ_MASK_REG = 0xFE, IRQ_MASK_ALL = 0xFF;
constexpr uint32_t ENABLE_REG = 0xFF, ENABLE_KEYON_MEMORY_IRQ = 0xD0;

// MOVE.W Dr,(port 0).L
inline void select_dn(int r) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(SOUND_SELECT, CPU.d[r]);
}
// MOVE.W #reg,(port 0).L
inline void select_imm(uint32_t reg) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(SOUND_SELECT, reg);
}
// MOVE.W Dd,(port 1).L
inline void data_dn(int d) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(SOUND_DATA, CPU.d[d]);
}
// MOVE.W #value,(port 1).L
inline void data_imm(uint32_t value) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(SOUND_DATA, value);
}
// MOVE.B (A1)+,Dd: the next descriptor byte.
inline void descriptor_byte(int d) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    move_b(d, RB(rc_postinc(1, 1)));
}
// MOVE.B (A1)+,D0 ; MOVE.W D0,(port 1).L: the next descriptor byte into the register selected.
inline void data_from_descriptor() {
    descriptor_byte(0);
    data_dn(0);
}
// MOVE.W Db,Dr then ADDQ.W or ADDI.W #k,Dr: register number k + 4v from the base 4v in Db.
inline void reg_add(int r, uint32_t k) {
    RC_CYC(k <= 8 ? vxm_t_addq(EA_DN, 2) : vxm_t_addi(EA_DN, 2));
    addq_w(r, k);
}
inline void reg_from_base(int r, int b, uint32_t k) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(r, CPU.d[b]);
    reg_add(r, k);
}

// One address triple, high byte first, into registers k + 4v, k + 0x20 + 4v, k + 0x40 + 4v.
inline void triple_computed(int r, int b, uint32_t k) {
    reg_from_base(r, b, k);
    select_dn(r); data_from_descriptor();
    reg_add(r, 0x20);
    select_dn(r); data_from_descriptor();
    reg_add(r, 0x20);
    select_dn(r); data_from_descriptor();
}
inline void triple_fixed(uint32_t v4, uint32_t k) {
    for (uint32_t i = 0; i < 3; ++i) {
        select_imm(k + 0x20 * i + v4);
        data_from_descriptor();
    }
}

// BTST #4,Dm ; BEQ.S: whether the loop triples follow (taken branch skips them).
inline bool loop_fields(int m) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[m], MODE_LOOP_BIT);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return false;
    }
    return true;
}

inline void enables() {
    select_imm(IRQ_MASK_REG); data_imm(IRQ_MASK_ALL);
    select_imm(ENABLE_REG); data_imm(ENABLE_KEYON_MEMORY_IRQ);
}

// The sequence for the voice whose 4v is in Db, with register numbers built in Dr, the
// mode kept in Dm and the data passed through D0.
inline void voice_program_computed(int b, int r, int m) {
    reg_from_base(r, b, 1);
    select_dn(r); data_imm(0);
    descriptor_byte(m);
    select_dn(b); data_from_descriptor();
    reg_add(r, 1);
    select_dn(r); data_from_descriptor();
    reg_add(r, 1);
    select_dn(r); data_from_descriptor();
    triple_computed(r, b, 0x20);
    if (loop_fields(m)) {
        triple_computed(r, b, 0x21);
        triple_computed(r, b, 0x22);
    }
    triple_computed(r, b, 0x23);
    enables();
    reg_from_base(r, b, 1);
    select_dn(r); data_dn(m);
}

// The sequence for a fixed voice (v4 = 4v), register numbers as immediates, the mode kept
// in Dm and the data passed through D0.
inline void voice_program_fixed(uint32_t v4, int m) {
    select_imm(v4 + 1); data_imm(0);
    descriptor_byte(m);
    select_imm(v4); data_from_descriptor();
    select_imm(v4 + 2); data_from_descriptor();
    select_imm(v4 + 3); data_from_descriptor();
    triple_fixed(v4, 0x20);
    if (loop_fields(m)) {
        triple_fixed(v4, 0x21);
        triple_fixed(v4, 0x22);
    }
    triple_fixed(v4, 0x23);
    enables();
    select_imm(v4 + 1); data_dn(m);
}

// ANDI.W #$FF,Dn ; LSL.W #2,Dn ; LEA (table).L,A1 ; MOVEA.L 0(A1,Dn.W),A1: the descriptor
// of number Dn.b.
inline void descriptor_lookup(int n, uint32_t table) {
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(n, 0xFF);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(n, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = table;
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[1] = RL(CPU.a[1] + rc_sx_w(CPU.d[n]));
}

}  // namespace s07
