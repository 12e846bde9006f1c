// The item pool's pickups of handlers 3 to 6: the extra-stock item, the small and large
// bonus items and the series item. A touched item is collected on the visit that sees
// its touch bit and neither moves nor draws then; the extra-stock item vanishes, the
// others turn into points displays that the power-up item's handler runs from the next
// frame. Untouched items move, animate and are freed when they leave their bounds.
#include "s19_free_cell.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAttrHi = 2, kCode = 4, kX = 6, kY = 8, kForm = 16;
constexpr uint32_t kCount = 24, kSpeed = 26, kDir = 27, kAnimCount = 28, kDx = 26, kDy = 28;
constexpr uint32_t kStepNext = 30, kStepLeft = 31;
constexpr uint32_t kTallyMax = 999;

inline void ori_status_10() {
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x10);
}

// The small and large bonus items run one body with these values.
struct BonusItem {
    uint32_t at;                 // entry address
    uint32_t form;               // long +16 at the pickup: picture index, variant
    uint32_t points;             // BCD
    uint32_t sound;
    bool large;                  // x bound -0x600 (else 0), points by MOVE.L, code step by ADDI
    uint32_t step, code_end, code_start, hold;
};
constexpr BonusItem kSmall = {0x04EFCE, 0x00010000, 0x10, 0x98, false, 1, 0x43EE, 0x43DE, 16};
constexpr BonusItem kLarge = {0x04F0BC, 0x00010002, 0x1000, 0x94, true, 9, 0xA090, 0xA000, 24};

// Tally word += 1, held at 999.
inline void tally_up(uint32_t tally) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(tally, 1);                                                               // ADDQ.W #1,(tally).L
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(tally), kTallyMax);                       // CMPI.W #999,(tally).L
}

void bonus_item(RC_TAIL_SCOPE, const BonusItem& b) {
    uint32_t v;
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                                                                         // BTST #4,D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                              // BNE.S set up already
        // Set-up: speed 9 plus half a random byte's size, a course near 0x20 at random.
        ori_status_10();                                                                // ORI.W #$0010,(A6)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCount, 1);                                      // MOVE.W #1,24(A6)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeed, 0x0920);                                 // MOVE.W #$0920,26(A6)
        RC_JSR_L(b.at + 0x1A, rc_random_byte);                                          // JSR rc_random_byte
        if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                          // BPL.S
            RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                        // NEG.B D0
        }
        RC_CYC(VXM_T_EXT); ext_w(0);                                                    // EXT.W D0
        RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                                   // LSR.W #1,D0
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                                            // ADD.B D0,26(A6)
        add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);
        RC_JSR_L(b.at + 0x2E, rc_random_tab64a);                                        // JSR rc_random_tab64a
        RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                          // SUBQ.B #1,D0
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                                            // ADD.B D0,27(A6)
        add_b_m(CPU.a[6] + kDir, CPU.d[0]);
    }
    // Player 1 first: with both bits set only player 1's tally counts.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                                                                        // BTST #12,D1
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                              // BNE.S player 1
        tally_up(w_p1_items_b);
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                          // BLS.S collect
            RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_p1_items_b, kTallyMax);                              // MOVE.W #999,(tally).L
        }
        goto collect;
    }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);                                                                        // BTST #11,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04F000, 0x04F05C);                                    // BEQ.S not touched
    tally_up(w_p2_items_b);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                              // BLS.S collect
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_p2_items_b, kTallyMax);                                  // MOVE.W #999,(tally).L
        RC_BRA_FOLDED();                                                              // BRA.S collect
    }
collect:
    // The points to every player whose touch bit is set, then the points display.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kForm, b.form);                                      // MOVE.L #form,16(A6)
    if (b.large) {
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, b.points);                      // MOVE.L #$1000,D0
    } else {
        RC_CYC(VXM_T_MOVEQ); moveq(0, b.points);                                                             // MOVEQ #$10,D0
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); v = RB(CPU.a[6]); move_b(1, v);                    // MOVE.B (A6),D1
    RC_JSR_L(b.at + 0x74, rc_score_award);                                              // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, b.sound);                           // MOVE.W #sound,D0
    RC_JSR_L(b.at + 0x7E, rc_sound_script_start);                                       // JSR rc_sound_script_start
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x80);                                            // MOVE.B #$80,1(A6)
    RC_JMP_TAIL_BACK_TWIN(0x04EFCE + 0x84, 0x04D994, b.at - 0x04EFCE, rc_bonus_convert);  // JMP rc_bonus_convert
    RC_LABEL(0x04F058);                                                                 // free
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04F05C);
    // Speed +1 every eighth frame unless frozen, the move, the x bound, the codes.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                                        // MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                                       // AND.W (w_frame_count).L,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                              // BNE.S move
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                      // TST.W (w_motion_freeze).L
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                          // BNE.S move
            RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);  // ADDQ.B #1,26(A6)
        }
    }
    RC_JSR_L(b.at + 0xAC, rc_obj_move);                                                 // JSR rc_obj_move
    if (b.large) {
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0xFA00);               // CMPI.W #$FA00,6(A6)
    } else {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kX));                         // TST.W 6(A6)
    }
    RC_BCC_BACK_TWIN(vxm_cond(CC_LT), 0x04EFCE + 0xB2, 0x04F058, b.at - 0x04EFCE);     // BLT.S / BMI.S free
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCount, 1);                      // SUBQ.W #1,24(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // BNE.S draw
        // A code step every 2 frames; after the last code the first one holds longer.
        RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                                    // MOVEQ #2,D0
        if (b.large) {
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kCode, b.step);  // ADDI.W #9,4(A6)
        } else {
            RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, b.step);  // ADDQ.W #1,4(A6)
        }
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), b.code_end);               // CMPI.W #end,4(A6)
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                          // BNE.S count
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, b.code_start);                        // MOVE.W #start,4(A6)
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, b.hold);                    // MOVE.L #hold,D0
        }
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCount, CPU.d[0]);            // MOVE.W D0,24(A6)
    }
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);                                     // JMP rc_sprite_add_obj
}

}  // namespace

// The extra-stock item: a ground object on layer 1's scroll. Its pickup raises the
// player's stock (no limit), starts the extend sound and redraws the stock icons.
RC_ROUTINE(0x04EF5C, rc_extra_stock_item) {
    uint32_t d7;
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                               // BSET #4,1(A6)
    bset_b_m(CPU.a[6] + 1, 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04EF62, 0x04EF6A);                                    // BNE.S set up already
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 0x0200);                                 // MOVE.W #$0200,28(A6)
    RC_LABEL(0x04EF6A);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                                                                        // BTST #12,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04EF6E, 0x04EF7A);                                    // BEQ.S player 2?
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_p1_lives, 1);                                                          // ADDQ.W #1,(w_p1_lives).L
    RC_BRA_FWD(0x04EF76, 0x04EF86);                                                     // BRA.S collected
    RC_LABEL(0x04EF7A);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);                                                                        // BTST #11,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04EF7E, 0x04EFA2);                                    // BEQ.S not touched
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_p2_lives, 1);                                                          // ADDQ.W #1,(w_p2_lives).L
    RC_LABEL(0x04EF86);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x48);                                                                     // MOVEQ #$48,D0
    RC_JSR_L(0x04EF8E, rc_sound_script_start);                                          // JSR rc_sound_script_start
    // The icons' loops count on D7, the pass's cell counter: kept here, off the stack.
    d7 = CPU.d[7];
    RC_JSR_L(0x04EF94, rc_player_icons_draw);                                           // JSR rc_player_icons_draw
    CPU.d[7] = d7;
    RC_LABEL(0x04EF94);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04EFA2);
    RC_JSR_L(0x04EFA8, rc_world_to_screen_x);                                           // JSR rc_world_to_screen_x
    RC_JSR_L(0x04EFAE, rc_ground_window_test);                                          // JSR rc_ground_window_test
    RC_BCC_BACK(vxm_cond(CC_CS), 0x04EFAE, 0x04EF94);                                   // BCS.S free
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                      // SUBQ.B #1,28(A6)
    sub_b_m(CPU.a[6] + kAnimCount, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04EFB4, 0x04EFC8);                                    // BCC.S draw
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAnimCount, 4);                  // ADDQ.B #4,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 4);  // ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0xC729);                // CMPI.W #$C729,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04EFC2, 0x04EFC8);                                    // BNE.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0xC719);                                      // MOVE.W #$C719,4(A6)
    RC_LABEL(0x04EFC8);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);                                     // JMP rc_sprite_add_obj
}

// The small bonus item and the large one: one body, their values from the tables above.
RC_ROUTINE(0x04EFCE, rc_small_bonus_item) { RC_TAIL_CALL(bonus_item, kSmall); }
RC_ROUTINE(0x04F0BC, rc_large_bonus_item) { RC_TAIL_CALL(bonus_item, kLarge); }

// The series item: it flies along the motion-step chain, its points rise with the
// stage's series count shared with the bonus pool's series items, and the 13th of a
// stage raises the series bonus and blinks.
RC_ROUTINE(0x04F1B2, rc_series_item) {
    uint32_t v;
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                                                                         // BTST #4,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F1B6, 0x04F1D2);                                    // BNE.S set up already
    ori_status_10();                                                                    // ORI.W #$0010,(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCount);                           // CLR.W 24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepNext, 0x9601);                                  // MOVE.W #$9601,30(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));                            // TST.W (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04F1CE, 0x04F268);                                    // BMI.S bullet cancel: free
    RC_LABEL(0x04F1D2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                        // MOVEQ #0,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                                                                        // BTST #12,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F1D8, 0x04F1E2);                                    // BNE.S collect
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);                                                                        // BTST #11,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04F1DE, 0x04F272);                                    // BEQ.S not touched
    RC_LABEL(0x04F1E2);
    // The index: count + bonus, at most 21; the 13th pickup of a stage (count 12) still
    // uses the old bonus, then raises it.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(w_items_lead); move_w(1, v);                    // MOVE.W (w_series_count).L,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);                           // MOVE.W D1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(1, RW(w_series_bonus));                  // ADD.W (w_series_bonus).L,D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 21);                                 // CMPI.W #21,D1
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04F1F8, 0x04F1FE);                                    // BLS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 21);                                // MOVE.W #21,D1
    RC_LABEL(0x04F1FE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_items_lead, 1);                                                        // ADDQ.W #1,(w_series_count).L
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 12);                                 // CMPI.W #12,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F208, 0x04F218);                                    // BNE.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_series_bonus, 1);                                                      // ADDQ.W #1,(w_series_bonus).L
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                               // BSET #5,(A6): the display blinks
    bset_b_m(CPU.a[6], 5);
    RC_LABEL(0x04F218);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);  // ADD.W D1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                              // ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SERIES_POINTS);                                  // LEA (SERIES_POINTS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));                  // MOVE.L 0(A0,D1.W),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SERIES_FORMS);                                   // LEA (SERIES_FORMS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[1])); move_l_m(CPU.a[6] + kForm, v);     // MOVE.L 0(A0,D1.W),16(A6)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); v = RB(CPU.a[6]); move_b(1, v);                    // MOVE.B (A6),D1
    RC_JSR_L(0x04F244, rc_score_award);                                                 // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x9C);                              // MOVE.W #$009C,D0
    RC_JSR_L(0x04F24E, rc_sound_play);                                                  // JSR rc_sound_play
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x80);                                            // MOVE.B #$80,1(A6)
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x04F262, 0x04D994, rc_bonus_convert);             // JMP rc_bonus_convert
    RC_LABEL(0x04F268);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04F272);
    RC_JSR_L(0x04F278, rc_ground_window_test);                                          // JSR rc_ground_window_test
    RC_BCC_BACK(vxm_cond(CC_CS), 0x04F278, 0x04F268);                                   // BCS.S free
    // Colour 0x18 on every third visit, 0x17 on the others.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrHi, 0x17);                                      // MOVE.B #$17,2(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCount, 1);                      // SUBQ.W #1,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04F284, 0x04F292);                                    // BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCount, 2);                                          // MOVE.W #2,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrHi, 0x18);                                      // MOVE.B #$18,2(A6)
    RC_LABEL(0x04F292);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x60);  // SUBI.W #$0060,6(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStepLeft, 1);                   // SUBQ.B #1,31(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F29C, 0x04F2B0);                                    // BNE.S same step
    // The next motion step: its offset and frames, then dx and dy.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                        // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + kStepNext); move_b(0, v);                    // MOVE.B 30(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, KIND7_STEPS);                                    // LEA (KIND7_STEPS).L,A0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);                                  // ADDA.W D0,A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(CPU.a[6] + kStepNext, v);     // MOVE.W (A0)+,30(A6)
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[0]); move_l_m(CPU.a[6] + kDx, v);     // MOVE.L (A0),26(A6)
    RC_LABEL(0x04F2B0);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));                                           // MOVEM.W 26(A6),D0-D1
    CPU.d[0] = rc_sx_w(RW(CPU.a[6] + kDx)); CPU.d[1] = rc_sx_w(RW(CPU.a[6] + kDy));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);  // ADD.W D0,6(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[1]);              // ADD.W D1,8(A6)
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);                                     // JMP rc_sprite_add_obj
}
