// Large object G's five phases, one a time through the branch table at 0x03B5F2: each
// switches on a group of parts on its first run (part 17's byte +1 bit 7 is every phase's
// first-run flag), chooses part 0's movement pattern and speed cap, counts part 0's +24
// down and at its end switches its parts off and sets the pause before the next phase,
// 256 - 2 x w_level frames (16-bit). Phase 0 only waits for the side guns' ten burst ends.
//
// Layout (no listing): the table 0x03B5F2-0x03B605; phase 0 from 0x03CD68, phase 2 from
// 0x03CF2A, phase 3 from 0x03D0B4, phase 4 from 0x03D12A, phase 1 from 0x03D278, each
// ending well before the next routine. The phases call nothing; their branches are all
// forward (the set-up skipped, the RTS on a running count).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kParts = 6, kCap = 42, kPattern = 46;
// Part k's byte +1 and fields, from part 0.
constexpr uint32_t flags(uint32_t k) { return 32 * k + 1; }
constexpr uint32_t field(uint32_t k, uint32_t f) { return 32 * k + f; }
constexpr uint32_t kCounter = 24, kPause = 28;

void store_word(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + at, v);                  // MOVE.W #v,at(A6)
}
void store_byte(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + at, v);                  // MOVE.B #v,at(A6)
}
void set_bit(uint32_t at, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + at, bit);                  // BSET #bit,at(A6)
}
void clear_byte(uint32_t at) {
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + at);                                // CLR.B at(A6)
}
void pattern_and_cap(uint32_t pattern, uint32_t cap) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPattern, pattern);       // MOVE.W #pattern,46(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCap, cap);               // MOVE.W #cap,42(A5)
}
void pattern_off() {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPattern);                          // CLR.W 46(A5)
}

// MOVEA.L 6(A5),A6 ; BSET #7,545(A6) ; BNE.S: true when this is the phase's first run.
bool first_run() {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kParts));             // MOVEA.L 6(A5),A6
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    const bool was = bset_b_m(CPU.a[6] + flags(17), 7);                                  // BSET #7,545(A6)
    return !RC_BCC_FOLDED(was);                                                          // BNE.S count
}

// SUBQ.W #1,24(A6) ; BCC.S: true when the count ran out (it borrowed).
bool counted_out() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCounter, 1);                    // SUBQ.W #1,24(A6)
    return !RC_BCC_FOLDED(vxm_cond(CC_CC));                                              // BCC.S to the RTS
}

// The pause: 256 - 2 x w_level.
void pause() {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPause, 256);             // MOVE.W #256,28(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                       // MOVE.W (w_level).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kPause, CPU.d[0]);           // SUB.W D0,28(A6)
}

}  // namespace

// The phase table: a forward branch to each phase.
RC_ROUTINE(0x03B5F2, rc_large_g_phase_entry_0) { RC_BRA_TAIL(rc_large_g_phase_0); }                              // 03B5F2 BRA.W phase 0
RC_ROUTINE(0x03B5F6, rc_large_g_phase_entry_1) { RC_BRA_TAIL(rc_large_g_phase_1); }                              // 03B5F6 BRA.W phase 1
RC_ROUTINE(0x03B5FA, rc_large_g_phase_entry_2) { RC_BRA_TAIL(rc_large_g_phase_2); }                              // 03B5FA BRA.W phase 2
RC_ROUTINE(0x03B5FE, rc_large_g_phase_entry_3) { RC_BRA_TAIL(rc_large_g_phase_3); }                              // 03B5FE BRA.W phase 3
RC_ROUTINE(0x03B602, rc_large_g_phase_entry_4) { RC_BRA_TAIL(rc_large_g_phase_4); }                              // 03B602 BRA.W phase 4

// Phase 0: the side guns out with bursts of ten; it lasts until they have ended ten bursts
// between them (each takes one off part 0's +24).
RC_ROUTINE(0x03CD68, rc_large_g_phase_0) {
    if (first_run()) {
        store_word(kCounter, 10);                                                      // MOVE.W #10,24(A6)
        for (uint32_t k : {22u, 23u}) {
            set_bit(flags(k), 0);                                                        // BSET #0,1(gun)
            store_word(field(k, 16), 0xFFFF);                                          // aim at the next step
            store_word(field(k, 18), 8);                                               // steps 8 frames apart
            store_word(field(k, 20), 4);                                               // spread unit
            store_word(field(k, 22), 0x0606);                                          // speed offset and reload
            store_word(field(k, 24), 0x0A0A);                                          // shots and reload
            store_word(field(k, 28), 0x1020);                                          // countdown and pause
        }
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCounter));                        // TST.W 24(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) RC_RTS();                                        // BNE.S to the RTS
    pause();
    for (uint32_t k : {17u, 22u, 23u}) clear_byte(flags(k));
    RC_RTS();
}

// Phase 1: the volley gun and the arms with their guns spinning, orbit 2 at cap 18,
// 721 runs.
RC_ROUTINE(0x03D278, rc_large_g_phase_1) {
    if (first_run()) {
        store_word(kCounter, 720);
        pattern_and_cap(2, 18);
        for (uint32_t k : {0u, 1u}) {
            set_bit(flags(18 + k), 0);                                                   // the arm out
            set_bit(flags(20 + k), 0);                                                   // its gun spinning
            store_word(field(20 + k, 28), 0x2000);
        }
        set_bit(flags(17), 0);                                                           // volleys
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + field(17, 26));                 // CLR.W 570(A6)
        store_word(field(17, 28), 0x1010);
    }
    if (!counted_out()) RC_RTS();
    pause();
    pattern_off();
    for (uint32_t k : {17u, 18u, 19u}) clear_byte(flags(k));
    for (uint32_t k : {20u, 21u}) {
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + flags(k), 0);          // BCLR #0,1(gun)
    }
    RC_RTS();
}

// Phase 2: the hatch open, orbit 1 wide at cap 16, 481 runs.
RC_ROUTINE(0x03CF2A, rc_large_g_phase_2) {
    if (first_run()) {
        set_bit(flags(7), 0);
        pattern_and_cap(1, 16);
        store_word(field(7, 28), 0x1010);
        store_word(kCounter, 480);
        set_bit(flags(7), 2);                                                            // the wide orbit
    }
    if (!counted_out()) RC_RTS();
    pause();
    store_byte(field(7, 28), 0x10);                                                    // closing from the 17th frame
    pattern_off();
    for (uint32_t k : {17u, 7u}) clear_byte(flags(k));
    RC_RTS();
}

// Phase 3: both turrets sweeping from direction 0x80, orbit 3 at cap 18, 481 runs.
RC_ROUTINE(0x03D0B4, rc_large_g_phase_3) {
    if (first_run()) {
        store_word(kCounter, 480);
        pattern_and_cap(3, 18);
        for (uint32_t k : {24u, 25u}) {
            RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + flags(k), 0x03);           // ORI.B #3: on, sweeping
            store_word(field(k, 26), 0x8080);                                          // +26, direction 0x80
            store_word(field(k, 28), 0x1001);
        }
    }
    if (!counted_out()) RC_RTS();
    pause();
    pattern_off();
    for (uint32_t k : {17u, 24u, 25u}) clear_byte(flags(k));
    RC_RTS();
}

// Phase 4: the sliding gun swinging and the turret guns in bursts out of step, orbit 4 at
// cap 4, 900 runs (held at 10 while the sliding gun fires).
RC_ROUTINE(0x03D12A, rc_large_g_phase_4) {
    uint32_t v;
    if (first_run()) {
        store_word(kCounter, 900);
        pattern_and_cap(4, 4);
        set_bit(flags(16), 0);
        set_bit(flags(16), 2);
        store_word(field(16, 28), 0x1001);
        store_word(field(8, 28), 16);                                                  // the speed ramp
        clear_byte(field(8, 30));
        store_byte(field(8, 31), 64);
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                          // TST.W (w_bullet_set).L
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                           // BEQ.S
            store_byte(field(8, 31), 42);
            store_byte(field(9, 31), 84);
        }
        for (uint32_t k : {0u, 1u}) {
            clear_byte(flags(8 + k));
            set_bit(flags(26 + k), 0);
            set_bit(flags(26 + k), 1);                                                   // bursts
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + field(26 + k, 16), 0x00100026);   // MOVE.L #$00100026
            clear_byte(field(26 + k, 20));
            store_byte(field(26 + k, 27), 32);
            store_word(field(26 + k, 28), 0x101C);
            store_word(field(26 + k, 30), 9);
        }
        RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + field(26, 28), 20);           // ADDI.B #20,860(A6)
    }
    if (!counted_out()) RC_RTS();
    pause();
    pattern_off();
    for (uint32_t k : {17u, 16u, 26u, 27u}) clear_byte(flags(k));
    // The turret guns' 64-step directions turned into 256 steps.
    for (uint32_t k : {26u, 27u}) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + field(k, 27)));    // MOVE.B 27(gun),D0
        RC_CYC(vxm_t_shift(1, 2)); lsl_b(0, 2);                                          // LSL.B #2,D0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); v = CPU.d[0]; move_b_m(CPU.a[6] + field(k, 27), v);   // MOVE.B D0,27(gun)
    }
    RC_RTS();
}
