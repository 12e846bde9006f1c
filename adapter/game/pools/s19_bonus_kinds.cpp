// The bonus-item handlers of kinds 1, 2 and 4-10, called by the bonus pass through its
// table with A6 = the cell and D1.w = its status (bits 12 and 11: touched by player 1 or
// 2). Each frame a handler removes its item (bullet cancel, out of its window, group flag),
// collects it (points, tally or stock, sound, then the points display) or moves,
// animates and draws it. Drawing and the points display are the routines the handlers
// end in by a jump, whose return is the handler's.
//
// Freeing clears the status and then x: the hit pass skips a cell whose x is 0.
#include "s19_free_cell.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kPicture = 16, kTimer = 24, kSpeed = 26;
constexpr uint32_t kStepDx = 26, kStepDy = 28, kGroup = 28, kTimer10 = 28, kStepNext = 30, kStepFrames = 31;
constexpr uint32_t kTallyCap = 1000;               // tallies stop at 999
constexpr uint32_t kSeriesLast = 21;               // the series tables' last index
constexpr uint32_t kSeriesRaise = 12;              // the count before the 13th series item
constexpr uint32_t kFarLeft = 0xFA00;              // x below -0x600 frees kinds 4 and 6
constexpr uint32_t kCancelWord = w_event_flags;    // its sign: the bullet-cancel event

// TST.W (w_event_flags).L, for the BMI that frees.
inline bool cancelled() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(kCancelWord));
    return vxm_cond(CC_MI);
}

// ADDQ.W #1,(tally).L ; CMPI.W #1000,(tally).L: true when held (the BCS falls through).
inline bool tally_held(uint32_t tally) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(tally, 1);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(tally), kTallyCap);
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) {
        return false;
    }
    return true;
}
// SUBQ.W #1,(tally).L: back to 999.
inline void tally_hold(uint32_t tally) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(tally, 1);
}

// MOVE.L #form,16(A6).
inline void picture_form(uint32_t form) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kPicture, form);
}
// MOVE.L #points,D0 or MOVEQ #points,D0
inline void points_d0(uint32_t points) {
    RC_CYC(points < 0x80 ? VXM_T_MOVEQ : vxm_t_move(EA_IMM, EA_DN, 4)); points < 0x80 ? moveq(0, points) : move_l(0, points);
}
// MOVE.B (A6),D1: the touch bits as bits 4 and 3 for rc_score_award.
inline void touch_byte_d1() {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); const uint32_t v = RB(CPU.a[6]); move_b(1, v);
}
// MOVE.W #request,D0
inline void sound_d0(uint32_t request) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, request);
}
// MOVE.B #$81,1(A6): from the next pass on the cell is a points display.
inline void mark_display() {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x81);
}

// The 2-frame, 16-picture animation of kinds 4 and 6 with its 25-frame hold at 0xA000:
//   SUBQ.W #1,24(A6) ; BCC.S done ; MOVE.W #1,24(A6) ; LEA 4(A6),A0 ; ADDI.W #9,(A0) ;
//   CMPI.W #$A090,(A0) ; BNE.S done ; MOVE.W #$A000,(A0) ; MOVE.W #24,24(A6)
inline void animate_a000() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) { return; }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kTimer, 1);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kCode);
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[0], 9);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 0xA090);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) { return; }
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m_nf(CPU.a[0], 0xA000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer, 24);
}

// x (+6) below -0x600: CMPI.W #$FA00,6(A6), for the BLT back to the freeing code.
inline bool far_left() {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kFarLeft);
    return vxm_cond(CC_LT);
}

}  // namespace

// Kind 4, the large item: 1000 points, moved by speed and direction, speeding up every
// eighth frame, lost in a bullet cancel, freed below x -0x600; staging list B.
RC_ROUTINE(0x04D5C4, rc_bonus_large_item) {
    if (RC_BCC_FOLDED(cancelled())) { goto L_0x04D630; }  // BMI.S free
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D5D0, 0x04D5F0);                                  // BNE.S player 1
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D5D6, 0x04D63A);                                  // BEQ.S frame
    if (tally_held(w_p2_items_b)) {                                                   // BCS.S award
        tally_hold(w_p2_items_b);
        RC_BRA_FOLDED();                                                            // BRA.S award
    }
    goto L_0x04D606;
    RC_LABEL(0x04D5F0);
    if (tally_held(w_p1_items_b)) tally_hold(w_p1_items_b);
    RC_LABEL(0x04D606);
    picture_form(0x00010002);                                                         // MOVE.L #$10002,16(A6)
    points_d0(0x1000);                                                                // MOVE.L #$1000,D0
    touch_byte_d1();                                                                  // MOVE.B (A6),D1
    RC_JSR_L(0x04D61C, rc_score_award);                                               // JSR rc_score_award
    sound_d0(0x94);                                                                   // MOVE.W #$94,D0
    RC_JSR_L(0x04D626, rc_sound_play);                                                // JSR rc_sound_play
    mark_display();                                                                   // MOVE.B #$81,1(A6)
    RC_BRA_TAIL(rc_bonus_convert);                                             // BRA.W rc_bonus_convert
    RC_LABEL(0x04D630);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04D63A);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 7);                                                                                // MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                              // AND.W (w_frame_count).L,D0
    and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D642, 0x04D650);                                  // BNE.S move
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                        // TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D64A, 0x04D650);                                  // BNE.S move
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                    // ADDQ.B #1,26(A6)
    add_b_m(CPU.a[6] + kSpeed, 1);
    RC_LABEL(0x04D650);
    RC_JSR_L(0x04D656, rc_obj_move);                                                  // JSR rc_obj_move
    RC_BCC_BACK(far_left(), 0x04D65C, 0x04D630);                                      // BLT.S free
    animate_a000();
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_staging_b_add_obj);                                // JMP rc_staging_b_add_obj
}

// Kind 9: the points display alone, on its first pass, without points or tally.
RC_ROUTINE(0x04D740, rc_bonus_points_display_only) {
    sound_d0(0x98);                                                                   // MOVE.W #$98,D0
    RC_JSR_L(0x04D74A, rc_sound_play);                                                // JSR rc_sound_play
    picture_form(0x00010002);                                                         // MOVE.L #$10002,16(A6)
    mark_display();                                                                   // MOVE.B #$81,1(A6)
    RC_BRA_TAIL(rc_bonus_convert);                                             // BRA.W rc_bonus_convert
}

// Kind 10, the extra-stock item: a ground object on layer 1's scroll. Its pickup raises
// the player's stock (no cap), starts the extend sound and redraws the stock icons.
RC_ROUTINE(0x04D75C, rc_bonus_extra_stock_item) {
    uint32_t d6, d7;
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D760, 0x04D76A);                                  // BEQ.S player 2?
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_p1_lives, 1);                                 // ADDQ.W #1,(w_p1_lives).L
    RC_BRA_FWD(0x04D768, 0x04D776);                                                   // BRA.S collected
    RC_LABEL(0x04D76A);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D76E, 0x04D78E);                                  // BEQ.S frame
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_p2_lives, 1);                                 // ADDQ.W #1,(w_p2_lives).L
    RC_LABEL(0x04D776);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x48);                                              // MOVEQ #$48,D0
    RC_JSR_L(0x04D77E, rc_sound_script_start);                                        // JSR rc_sound_script_start
    // The icons' loops run on D6 and D7, which are the pass's: kept here, off the stack.
    d6 = CPU.d[6];
    d7 = CPU.d[7];
    RC_JSR_L(0x04D784, rc_player_icons_draw);                                         // JSR rc_player_icons_draw
    CPU.d[6] = d6;
    CPU.d[7] = d7;
    RC_LABEL(0x04D784);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04D78E);
    RC_JSR_L(0x04D794, rc_world_to_screen_x);                                         // JSR rc_world_to_screen_x
    RC_JSR_L(0x04D79A, rc_ground_window_test);                                        // JSR rc_ground_window_test
    RC_BCC_BACK(vxm_cond(CC_CS), 0x04D79A, 0x04D784);                                 // BCS.S free
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                    // SUBQ.B #1,28(A6)
    sub_b_m(CPU.a[6] + kTimer10, 1);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                           // BCC.S draw
        RC_CYC(vxm_t_addq(EA_D16, 1));                                                // ADDQ.B #4,28(A6)
        add_b_m(CPU.a[6] + kTimer10, 4);
        RC_CYC(vxm_t_addq(EA_D16, 2));                                                // ADDQ.W #4,4(A6)
        addq_w_m(CPU.a[6] + kCode, 4);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0xC729);          // CMPI.W #$C729,4(A6)
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                        // BNE.S draw
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, 0xC719);                             // MOVE.W #$C719,4(A6)
        }
    }
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);                                   // JMP rc_sprite_add_obj
}

// Kinds 1 and 7, the series items: points by the stage's series count plus the series
// bonus, which the 13th series item of a stage raises. Kind 1 stays on layer 1; kind 7
// drifts left by 96 a frame plus a chain of motion steps. Both flash colour 23/24.
RC_ROUTINE(0x04D2BC, rc_bonus_series_item) {
    uint32_t v;
    if (RC_BCC_FOLDED(cancelled())) { goto L_0x04D330; }  // BMI.S free
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D2C8, 0x04D2D0);                                  // BNE.S collect
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D2CE, 0x04D33A);                                  // BEQ.S frame
    RC_LABEL(0x04D2D0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(w_items_lead));                                              // MOVE.W (w_series_count).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                              // ADD.W (w_series_bonus).L,D0
    add_w(0, RW(w_series_bonus));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kSeriesLast);                      // CMPI.W #21,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                            // BLS.S in range
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(0, kSeriesLast);                                                // MOVE.W #21,D0
    }
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_items_lead), kSeriesRaise);               // CMPI.W #12,(w_series_count).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S count
        RC_CYC(vxm_t_addq(EA_ABSL, 2));                                               // ADDQ.W #1,(w_series_bonus).L
        add_w_m(w_series_bonus, 1);
        RC_CYC(vxm_t_bset_mem(EA_IND, true));                                         // BSET #5,(A6): status bit 13
        bset_b_m(CPU.a[6], 5);
    }
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_items_lead, 1);                                   // ADDQ.W #1,(w_series_count).L
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, CPU.d[0]);                         // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, CPU.d[0]);                         // ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SERIES_POINTS);                                // LEA (SERIES_POINTS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                            // MOVE.L 88(A0,D0.W),16(A6)
    move_l_m_nf(CPU.a[6] + kPicture, RL(CPU.a[0] + (SERIES_FORMS - SERIES_POINTS) + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4));                                             // MOVE.L 0(A0,D0.W),D0
    move_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    touch_byte_d1();                                                                  // MOVE.B (A6),D1
    RC_JSR_L(0x04D31C, rc_score_award);                                               // JSR rc_score_award
    sound_d0(0x9C);                                                                   // MOVE.W #$9C,D0
    RC_JSR_L(0x04D326, rc_sound_play);                                                // JSR rc_sound_play
    mark_display();                                                                   // MOVE.B #$81,1(A6)
    RC_BRA_TAIL(rc_bonus_convert);                                             // BRA.W rc_bonus_convert
    RC_LABEL(0x04D330);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04D33A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(0, CPU.d[1]);                                                        // MOVE.W D1,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);                          // BTST #2,D0: kind 7?
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D340, 0x04D348);                                  // BNE.S window
    RC_JSR_L(0x04D348, rc_world_to_screen_x);                                         // JSR rc_world_to_screen_x
    RC_LABEL(0x04D348);
    RC_JSR_L(0x04D34E, rc_ground_window_test);                                        // JSR rc_ground_window_test
    RC_BCC_BACK(vxm_cond(CC_CS), 0x04D34E, 0x04D330);                                 // BCS.S free
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kAttr, 23);                                     // MOVE.B #23,2(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer, 1);                    // SUBQ.W #1,24(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                            // BCC.S kind 7?
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kTimer, 2);                                // MOVE.W #2,24(A6)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kAttr, 24);                                 // MOVE.B #24,2(A6)
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 2);         // BTST #2,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D36E, 0x04D3A0);                                  // BEQ.S draw
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 96);                                    // SUBI.W #96,6(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                    // SUBQ.B #1,31(A6)
    sub_b_m(CPU.a[6] + kStepFrames, 1);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                            // BNE.S step
        // The next motion step: its next offset and frames, then its dx and dy.
        RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                            // MOVEQ #0,D0
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(0, RB(CPU.a[6] + kStepNext));                                          // MOVE.B 30(A6),D0
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, KIND7_STEPS);                             // LEA steps(PC),A0
        RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);                            // ADDA.W D0,A0
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                    // MOVE.W (A0)+,30(A6)
        v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + kStepNext, v);
        RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kStepDx, RL(CPU.a[0])); // MOVE.L (A0),26(A6)
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kStepDx));                                          // MOVE.W 26(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);             // ADD.W D0,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kStepDy));                                          // MOVE.W 28(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);             // ADD.W D0,8(A6)
    RC_LABEL(0x04D3A0);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_staging_a_add_obj);                                // JMP rc_staging_a_add_obj
}

// Kinds 2, 5 and 8: 30 points into the player's tally, on layer 1, removed outside the
// ground window or when their group's flag is set; 16 codes from 0xC010. Kind 8 draws
// into staging list A, the others into the sprite list.
RC_ROUTINE(0x04D4F0, rc_bonus_tally30_item) {
    if (RC_BCC_FOLDED(cancelled())) { goto L_0x04D558; }  // BMI.S free
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D4FC, 0x04D516);                                  // BEQ.S player 2?
    if (tally_held(w_p1_items_a)) {                                                   // BCS.S award
        tally_hold(w_p1_items_a);
        RC_BRA_FOLDED();                                                            // BRA.S award
    }
    goto L_0x04D532;
    RC_LABEL(0x04D516);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D51A, 0x04D562);                                  // BEQ.S frame
    if (tally_held(w_p2_items_a)) tally_hold(w_p2_items_a);
    RC_LABEL(0x04D532);
    touch_byte_d1();                                                                  // MOVE.B (A6),D1
    points_d0(0x30);                                                                  // MOVEQ #$30,D0
    RC_JSR_L(0x04D53C, rc_score_award);                                               // JSR rc_score_award
    sound_d0(0x98);                                                                   // MOVE.W #$98,D0
    RC_JSR_L(0x04D546, rc_sound_play);                                                // JSR rc_sound_play
    picture_form(0x00030000);                                                         // MOVE.L #$30000,16(A6)
    mark_display();                                                                   // MOVE.B #$81,1(A6)
    RC_BRA_TAIL(rc_bonus_convert);                                             // BRA.W rc_bonus_convert
    RC_LABEL(0x04D558);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04D562);
    RC_JSR_L(0x04D568, rc_world_to_screen_x);                                         // JSR rc_world_to_screen_x
    RC_JSR_L(0x04D56E, rc_ground_window_test);                                        // JSR rc_ground_window_test
    RC_BCC_BACK(vxm_cond(CC_CS), 0x04D56E, 0x04D558);                                 // BCS.S free
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kGroup));                       // TST.W 28(A6): a group?
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D574, 0x04D58E);                                  // BEQ.S animate
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kGroup));                                          // MOVE.W 28(A6),D0
    // Only D1's low word is loaded: a group number of 16-31 tests the upper half as the
    // pass left it.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(1, RW(w_destroyed_marks));       // MOVE.W (w_group_flags).L,D1
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0] & 31);             // BTST D0,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D582, 0x04D58E);                                  // BEQ.S animate
    vxm_pool_free_cell();                                                                      // the group is gone
    RC_RTS();
    RC_LABEL(0x04D58E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer, 1);                    // SUBQ.W #1,24(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                            // BCC.S draw
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kTimer, 3);                                // MOVE.W #3,24(A6)
        RC_CYC(vxm_t_addq(EA_D16, 2));                                                // ADDQ.W #4,4(A6)
        addq_w_m(CPU.a[6] + kCode, 4);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0xC050);          // CMPI.W #$C050,4(A6)
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                        // BNE.S draw
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, 0xC010);                             // MOVE.W #$C010,4(A6)
        }
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 3);         // BTST #3,1(A6): kind 8?
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S staging list A
        RC_TAIL(vxm_t_jmp(EA_ABSL), rc_staging_a_add_obj);                            // JMP rc_staging_a_add_obj
    }
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);                                   // JMP rc_sprite_add_obj
}

// Kind 6: 1000 points into the player's tally, on layer 1, freed only below x -0x600
// (whatever its y); 16 codes from 0xA000 with a hold; the sprite list.
RC_ROUTINE(0x04D68E, rc_bonus_tally1000_item) {
    if (RC_BCC_FOLDED(cancelled())) { goto L_0x04D6FA; }  // BMI.S free
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D69A, 0x04D6BA);                                  // BNE.S player 1
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D6A0, 0x04D704);                                  // BEQ.S frame
    if (tally_held(w_p2_items_a)) {                                                   // BCS.S award
        tally_hold(w_p2_items_a);
        RC_BRA_FOLDED();                                                            // BRA.S award
    }
    goto L_0x04D6D0;
    RC_LABEL(0x04D6BA);
    if (tally_held(w_p1_items_a)) tally_hold(w_p1_items_a);
    RC_LABEL(0x04D6D0);
    picture_form(0x00010002);                                                         // MOVE.L #$10002,16(A6)
    points_d0(0x1000);                                                                // MOVE.L #$1000,D0
    touch_byte_d1();                                                                  // MOVE.B (A6),D1
    RC_JSR_L(0x04D6E6, rc_score_award);                                               // JSR rc_score_award
    sound_d0(0x94);                                                                   // MOVE.W #$94,D0
    RC_JSR_L(0x04D6F0, rc_sound_play);                                                // JSR rc_sound_play
    mark_display();                                                                   // MOVE.B #$81,1(A6)
    RC_BRA_TAIL(rc_bonus_convert);                                             // BRA.W rc_bonus_convert
    RC_LABEL(0x04D6FA);
    vxm_pool_free_cell();
    RC_RTS();
    RC_LABEL(0x04D704);
    RC_JSR_L(0x04D70A, rc_world_to_screen_x);                                         // JSR rc_world_to_screen_x
    RC_BCC_BACK(far_left(), 0x04D710, 0x04D6FA);                                      // BLT.S free
    animate_a000();
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);                                   // JMP rc_sprite_add_obj
}

// The handler table's entries of these kinds.
RC_ROUTINE(0x04D154, rc_bonus_handler_k1) { RC_BRA_TAIL(rc_bonus_series_item); }   // kind 1
RC_ROUTINE(0x04D158, rc_bonus_handler_k2) { RC_BRA_TAIL(rc_bonus_tally30_item); }   // kind 2
RC_ROUTINE(0x04D160, rc_bonus_handler_k4) { RC_BRA_TAIL(rc_bonus_large_item); }   // kind 4
RC_ROUTINE(0x04D164, rc_bonus_handler_k5) { RC_BRA_TAIL(rc_bonus_tally30_item); }   // kind 5
RC_ROUTINE(0x04D168, rc_bonus_handler_k6) { RC_BRA_TAIL(rc_bonus_tally1000_item); }   // kind 6
RC_ROUTINE(0x04D16C, rc_bonus_handler_k7) { RC_BRA_TAIL(rc_bonus_series_item); }   // kind 7
RC_ROUTINE(0x04D170, rc_bonus_handler_k8) { RC_BRA_TAIL(rc_bonus_tally30_item); }   // kind 8
RC_ROUTINE(0x04D174, rc_bonus_handler_k9) { RC_BRA_TAIL(rc_bonus_points_display_only); }   // kind 9
RC_ROUTINE(0x04D178, rc_bonus_handler_k10) { RC_BRA_TAIL(rc_bonus_extra_stock_item); }   // kind 10
