// The sprite side of the status display: the score digits and three labels appended
// after all task slots in every pass, the three animated sprites at the right edge that
// slot 57 draws, and the two sprites of the game flow's countdown screens. They go into
// the sprite list last in a pass, so they lie above everything else.
#include "s08_sprite_adders.h"
#include "s08_sprite_guard.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Sprite RAM's first address and the pages of sprite RAM and work RAM.
constexpr uint32_t SPRITE_PAGE = VXM_SPRITE_RAM_FIRST >> 16, WORK_PAGE = VXM_WORK_RAM_FIRST >> 16;
constexpr uint32_t DIGIT_ENTRIES = 24;    // player 1's score, the high score, player 2's score
constexpr uint32_t PARKED_X = 0x02A0;     // a digit not shown: x off the picture
constexpr uint32_t SIZE_16X16 = 0x0101;
constexpr uint32_t LABEL_ATTR = 0x0F30;
constexpr uint32_t LABEL_XY = (296u << 16) | 64;   // then 84 pixels further down each
constexpr uint32_t LABEL_STEP = 84;
constexpr uint32_t EDGE_X = 0x4C00;       // 304 pixels
constexpr uint32_t EDGE3_FIRST = 521, EDGE3_PAST = 541;
constexpr uint32_t EDGE_INDEX_LAST = 28;  // byte offset of the table's fifteenth word
constexpr uint32_t COUNTDOWN_FIRST = 1099, COUNTDOWN_PAST = 1227, COUNTDOWN_STEP = 16;

// The status entries are written inline at A0: each write asks the capacity guard.
inline bool room() { return vxm_sprite_list_room(CPU.a[0]); }

// MOVE.W #value,(address).L
inline void store_w_imm(uint32_t address, uint32_t value) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(address, value);
}
// BTST #bit,(address).L ; BEQ.S +4 ; MOVE.W #code,D2: a set mode bit replaces the code.
inline void code_if_bit(uint32_t address, uint32_t bit, uint32_t code) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(address), bit);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, code);
}

// The digit and label loops of rc_status_sprites_draw below in one step, from the
// first turn of the digit loop (D7 = 23, A0 = w_sprite_ptr, A1 and A2 at the tables) to
// the pointer's store. Their 25 check points (the taken DBRAs) are the only points
// where anything but these loops could run, so where the last of them cannot reach the
// cycle limit the entries are written at once: the same bytes, the registers, the
// flags of the pointer's store, the cycles and the check points. The digits and labels
// are read from work RAM and the entries written into sprite RAM, so no write can
// change a later read. Nothing is done while a write watch is installed (it must see
// each write) or routine entries are traced, or where the entries could leave the
// sprite RAM page; the loops then run as written.
constexpr uint64_t kDigitShown = vxm_t_move(EA_POSTINC, EA_DN, 4) + VXM_T_BCCS_NOT_TAKEN +
                                 vxm_t_move(EA_DN, EA_IND, 4) + vxm_t_move(EA_POSTINC, EA_D16, 4) + VXM_T_BRA +
                                 vxm_t_move(EA_IMM, EA_D16, 2) + vxm_t_lea(EA_D16);
constexpr uint64_t kDigitParked = vxm_t_move(EA_POSTINC, EA_DN, 4) + VXM_T_BCC_TAKEN + vxm_t_move(EA_IMM, EA_D16, 2) +
                                  vxm_t_addq(EA_AN, 4) + vxm_t_move(EA_IMM, EA_D16, 2) + vxm_t_lea(EA_D16);
constexpr uint64_t kLabelTurn = vxm_t_move(EA_IMM, EA_IND, 2) + vxm_t_move(EA_POSTINC, EA_D16, 2) +
                                vxm_t_move(EA_DN, EA_D16, 4) + vxm_t_move(EA_IMM, EA_D16, 2) + vxm_t_lea(EA_D16) +
                                vxm_t_addi(EA_DN, 2);
constexpr uint32_t LABELS = 3;
constexpr uint32_t kEntriesMost = DIGIT_ENTRIES + LABELS;
// ADDI.W #84,D1 never carries out of the word, so D1 is the long the labels' sums give.
static_assert((LABEL_XY & 0xFFFF) + LABELS * LABEL_STEP <= 0xFFFF, "the label y stays inside the word");

bool digits_and_labels_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    uint8_t* bank = vxm_one_step_page(SPRITE_PAGE);
    if (c.trace_enabled || !bank || !vxm_one_step_page(WORK_PAGE)) return false;
    const uint32_t a0 = c.a[0];
    if ((a0 & 1) || a0 < VXM_SPRITE_RAM_FIRST || a0 - VXM_SPRITE_RAM_FIRST > VXM_SPRITE_RAM_SIZE - 16 * kEntriesMost) return false;
    const RamByte* digits = ram(vxm_work_ram) + (w_score_digits - VXM_WORK_RAM_FIRST);
    // The cycles up to the labels' second taken DBRA, the last check point.
    uint32_t shown = 0;
    for (uint32_t k = 0; k < DIGIT_ENTRIES; ++k) shown += ram_be32(digits + 8 * k) != 0;
    const uint64_t to_labels = shown * kDigitShown + (DIGIT_ENTRIES - shown) * kDigitParked +
                               (DIGIT_ENTRIES - 1) * VXM_T_DBCC_LOOP + VXM_T_DBCC_EXPIRED +
                               vxm_t_move(EA_IMM, EA_DN, 4) + VXM_T_MOVEQ;
    const uint64_t to_last_check = to_labels + (LABELS - 1) * (kLabelTurn + VXM_T_DBCC_LOOP);
    if (!vxm_one_step_fits(to_last_check)) return false;
    const uint32_t limit = vxm_sprite_list_limit();
    uint32_t ptr = a0, d0 = 0;
    RamByte* e = ram(bank) + (a0 & 0xFFFF);
    for (uint32_t k = 0; k < DIGIT_ENTRIES; ++k) {
        d0 = ram_be32(digits + 8 * k);
        if (ptr >= limit) continue;
        if (d0) {
            ram_put32(e, d0);
            ram_put32(e + 4, ram_be32(digits + 8 * k + 4));
        } else {
            ram_put16(e + 4, PARKED_X);
        }
        ram_put16(e + 8, SIZE_16X16);
        e += 16;
        ptr += 16;
    }
    const RamByte* codes = ram(vxm_work_ram) + (w_p1_continue_code - VXM_WORK_RAM_FIRST);
    for (uint32_t k = 0; k < LABELS; ++k) {
        if (ptr >= limit) continue;
        ram_put16(e, LABEL_ATTR);
        ram_put16(e + 2, ram_be16(codes + 2 * k));
        ram_put32(e + 4, LABEL_XY + k * LABEL_STEP);
        ram_put16(e + 8, SIZE_16X16);
        e += 16;
        ptr += 16;
    }
    ram_put32(ram(vxm_bus_write_page[WORK_PAGE]) + (w_sprite_ptr - VXM_WORK_RAM_FIRST), ptr);
    c.d[0] = d0;
    c.d[1] = LABEL_XY + (LABELS - 1) * LABEL_STEP;
    addi_w(1, LABEL_STEP);   // the last label's ADDI.W, whose X stays
    c.d[2] = 0xFFFF;   // MOVEQ #2 and the DBRA
    c.d[7] = 0xFFFF;   // MOVEQ #23 and the DBRA
    c.a[0] = ptr;
    c.a[1] = w_score_digits + 8 * DIGIT_ENTRIES;
    c.a[2] = w_p1_continue_code + 2 * LABELS;
    tst_l(ptr);
    // The instructions as the loops written out count them: a shown digit's turn 8, a
    // parked one's 7, two before the labels, a label's turn 7, the pointer's store.
    vxm_one_step_charge(to_last_check + kLabelTurn + VXM_T_DBCC_EXPIRED + vxm_t_move(EA_AN, EA_ABSL, 4),
                        (DIGIT_ENTRIES - 1) + (LABELS - 1), 0x05A89C,
                        8 * shown + 7 * (DIGIT_ENTRIES - shown) + 2 + 7 * LABELS + 1);
    return true;
}

}  // namespace

// The countdown screens' animated sprite: word +8 of A5's record counts down and, each
// time it was 0, restarts at 6 and steps the code in word +6 by 16 through 1099-1211.
// Continues into rc_sprite_add_regs, so D1-D5 are returned as loaded; A0 kept.
//   SUBQ.W #1,8(A5) ; BCC.S draw ; MOVE.W #6,8(A5) ; ADDI.W #16,6(A5) ;
//   CMPI.W #1227,6(A5) ; BNE.S draw ; MOVE.W #1099,6(A5) ;
//   draw: MOVE.W #$0E30,D1 ; MOVE.W 6(A5),D2 ; MOVE.W #$2C00,D3 ; MOVE.W #$0E00,D4 ;
//   MOVE.W #$0208,D5 ; BRA.W rc_sprite_add_regs
RC_ROUTINE(0x0590F2, rc_hud_anim_sprite) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 8, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0590F6, 0x059112);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 8, 6);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + 6, COUNTDOWN_STEP);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + 6), COUNTDOWN_PAST);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05910A, 0x059112);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 6, COUNTDOWN_FIRST);
    RC_LABEL(0x059112);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0E30);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(2, RW(CPU.a[5] + 6));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2C00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0E00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0208);
    RC_BRA_TAIL(rc_sprite_add_regs);
}

// The countdown screens' fixed sprite, code 759 - D3.w; continues into
// rc_sprite_add_regs, so D1-D5 are returned as loaded; A0 kept.
//   MOVE.W #759,D2 ; SUB.W D3,D2 ; MOVE.W #$0030,D1 ; MOVE.W #$2200,D3 ;
//   MOVE.W #$1C80,D4 ; MOVE.W #$0201,D5 ; BRA.W rc_sprite_add_regs
RC_ROUTINE(0x059134, rc_hud_fixed_sprite) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 759);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1C80);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);
    RC_BRA_TAIL(rc_sprite_add_regs);
}

// The three edge sprites, unless switched off: by w_status_sprites_hold, in flow states
// 4 and 11, and in attract mode outside state 5. Every fourth call steps their codes:
// edge sprites 1 and 2 through the fifteen words of EDGE_SPRITE_CODES from the last to
// the first, edge sprite 3 through 521, 523, ... 539. Changes D0-D5; A0 = the table
// after a step.
RC_ROUTINE(0x059158, rc_status_sprites_frame) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_status_sprites_hold));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x05915E, 0x05924A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_flow_state));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 4);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x05916C, 0x05924A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 11);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x059174, 0x05924A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags + 1), 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059180, 0x05918A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 5);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x059186, 0x05924A);
    RC_LABEL(0x05918A);

    // The animation step, when the timer was 0.
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_edge_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059190, 0x0591E2);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_edge_anim_index, 2);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x059198, 0x0591A2);
    store_w_imm(w_edge_anim_index, EDGE_INDEX_LAST);
    RC_LABEL(0x0591A2);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_edge_code3, 2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_edge_code3), EDGE3_PAST);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0591B0, 0x0591BA);
    store_w_imm(w_edge_code3, EDGE3_FIRST);
    RC_LABEL(0x0591BA);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, EDGE_SPRITE_CODES);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_edge_anim_index));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_edge_code1, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(0, 75);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_edge_code2, CPU.d[0]);
    store_w_imm(w_edge_timer, 3);

    // Edge sprite 1 at (304, 0), 16 x 80; code 371 while bit 4 of the mode bits is set.
    RC_LABEL(0x0591E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_edge_code1));
    code_if_bit(w_mode_bits + 1, 4, 371);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, EDGE_X);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0105);
    RC_CALL_SPRITE_ADD_REGS(VXM_T_BSR, 0x059208);
    // Edge sprite 2 at (304, 160); code 446 while bit 5 is set.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0230);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_edge_code2));
    code_if_bit(w_mode_bits + 1, 5, 446);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2800);
    RC_CALL_SPRITE_ADD_REGS(VXM_T_BSR, 0x059228);
    // Edge sprite 3 at (304, 104), 16 x 32; code 521 while w_hi_score_reached is 0.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0930);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_edge_code3));
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hi_score_reached));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059238, 0x05923E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, EDGE3_FIRST);
    RC_LABEL(0x05923E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1A00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);
    RC_BRA_TAIL(rc_sprite_add_regs);

    RC_LABEL(0x05924A);
    RC_RTS();
}

// Once a pass after all task slots: the status counters, then, while w_status_display
// is on, the 24 score digit entries and the three labels appended at w_sprite_ptr as read
// after the counters (which append sprites of their own). A digit whose long is 0 still
// takes its entry, parked off the picture with only x and size written. D0-D2 and A0-A2
// saved around the appending; D7 changed; what the counters change stays changed.
//   JSR rc_status_counters_draw ; MOVEM.L D0-D2/A0-A2,-(A7) ; MOVEA.L (w_sprite_ptr).L,A0 ;
//   LEA (w_score_digits).L,A1 ; LEA (label codes).L,A2 ; TST.W (w_status_display).L ;
//   BEQ.W done ; MOVEQ #23,D7 ;
//   digit: MOVE.L (A1)+,D0 ; BEQ.S zero ; MOVE.L D0,(A0) ; MOVE.L (A1)+,4(A0) ; BRA.S size ;
//   zero: MOVE.W #$2A0,4(A0) ; ADDQ.L #4,A1 ; size: MOVE.W #$0101,8(A0) ; LEA 16(A0),A0 ;
//   DBRA D7,digit ; MOVE.L #$01280040,D1 ; MOVEQ #2,D2 ;
//   label: MOVE.W #$0F30,(A0) ; MOVE.W (A2)+,2(A0) ; MOVE.L D1,4(A0) ;
//   MOVE.W #$0101,8(A0) ; LEA 16(A0),A0 ; ADDI.W #84,D1 ; DBRA D2,label ;
//   MOVE.L A0,(w_sprite_ptr).L ; done: MOVEM.L (A7)+,D0-D2/A0-A2 ; RTS
// With the bank full an entry is neither written nor counted.
RC_ROUTINE(0x05A830, rc_status_sprites_draw) {
    RC_JSR_L(0x05A836, rc_status_counters_draw);
    RC_MOVEM_PUSH_L(0x0707);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_score_digits);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p1_continue_code);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_status_display));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x05A852, 0x05A8A6);
    RC_CYC(VXM_T_MOVEQ); moveq(7, DIGIT_ENTRIES - 1);
    if (digits_and_labels_in_one_step()) {
        RC_MOVEM_POP_L(0x0707);
        RC_RTS();
    }

    RC_LABEL(0x05A858);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05A85A, 0x05A864);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); if (room()) move_l_m(CPU.a[0], CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; if (room()) move_l_m(CPU.a[0] + 4, v); else tst_l(v); }
    RC_BRA_FWD(0x05A862, 0x05A86C);
    RC_LABEL(0x05A864);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); if (room()) move_w_m(CPU.a[0] + 4, PARKED_X); else tst_w(PARKED_X);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[1] += 4;
    RC_LABEL(0x05A86C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); if (room()) move_w_m(CPU.a[0] + 8, SIZE_16X16); else tst_w(SIZE_16X16);
    RC_CYC(vxm_t_lea(EA_D16)); if (room()) CPU.a[0] += 16;
    RC_DBRA(7, 0x05A876, 0x05A858);

    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, LABEL_XY);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);
    RC_LABEL(0x05A882);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); if (room()) move_w_m(CPU.a[0], LABEL_ATTR); else tst_w(LABEL_ATTR);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[2]); CPU.a[2] += 2; if (room()) move_w_m(CPU.a[0] + 2, v); else tst_w(v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); if (room()) move_l_m(CPU.a[0] + 4, CPU.d[1]); else tst_l(CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); if (room()) move_w_m(CPU.a[0] + 8, SIZE_16X16); else tst_w(SIZE_16X16);
    RC_CYC(vxm_t_lea(EA_D16)); if (room()) CPU.a[0] += 16;
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(1, LABEL_STEP);
    RC_DBRA(2, 0x05A89C, 0x05A882);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_sprite_ptr, CPU.a[0]);

    RC_LABEL(0x05A8A6);
    RC_MOVEM_POP_L(0x0707);
    RC_RTS();
}
