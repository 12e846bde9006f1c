// The bullet-cancel object's controller: the dispatch of record 0's state through the
// seven-entry table, the handlers of the picture states 0 and 4 (state 6 runs state 0's)
// and the end reset that every state shares.
//
// States 0 and 4 show an opening animation, then, after a delay, one large picture that
// loops a frame list, drawn on odd frames only and in its last 40 frames once every four;
// while they run the rest of the game clears the screen of bullets and damages every
// part (heavily once blast_on is set).
#include "s12_cancel_end.h"
#include "vxm_rom_data_moves.h"
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// Record 0 of the even states.
constexpr uint32_t kDelay = 18, kDuration = 20, kPhase = 24, kTick = 28, kBlastOn = 30, kAnimPtr = 34;
// The slot-56 record.
constexpr uint32_t kCooldown = 44, kOpeningPtr = 58;
constexpr uint32_t kOpeningList = CANCEL_OPENING_LIST;
constexpr uint32_t kRecords = 45, kRecordBytes = 32;
constexpr uint32_t kLastFrames = 40;

struct PictureState {
    bool state4;
    uint32_t code, size, offsets, attr_high, closing_code, restart;
};
constexpr PictureState kState0 = {false, 0x0728, 0x0E0E, 0xE400E400, 6, 0x0925, CANCEL_LIST0_RESTART};
constexpr PictureState kState4 = {true, 0x5A76, 0x0D0D, 0xE600E600, 30, 0x5C00, CANCEL_LIST4_RESTART};

// SUBQ.W #1,d(A6): true when it passed below 0 (the borrow).
inline bool count_down(uint32_t address) {
    RC_CYC(vxm_t_addq(EA_D16, 2));
    sub_w_m(address, 1);
    return CPU.flag_c;
}

// MOVE.W (A0)+,d(A6) and friends for the frame lists.
inline void frame_word(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(to, RW(CPU.a[0]));
    CPU.a[0] += 2;
}
inline void frame_long(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(to, RL(CPU.a[0]));
    CPU.a[0] += 4;
}

void picture_state(RC_TAIL_SCOPE, const PictureState& st) {
    const uint32_t a6 = CPU.a[6];
    // First run: visible and initialised, the template, the opening list.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCCW_FWD(btst_b(RB(a6), 0), 0x00AD84, 0x00ADB8);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(a6, 0x81);
    if (!st.state4) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CANCEL_TEMPLATE0);
        frame_long(a6 + 2);
        frame_word(a6 + 6);
        frame_word(a6 + 10);
        for (uint32_t off = 12; off < 36; off += 4) frame_long(a6 + off);
        frame_word(a6 + 36);
    } else {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CANCEL_TEMPLATE4);
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, a6 + 2);
        RC_CYC(VXM_T_MOVEQ); moveq(1, 8);
        RC_LABEL(0x00B2B8);
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4; CPU.a[1] += 4;
        RC_DBRA(1, 0x00B2BA, 0x00B2B8);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOpeningPtr, kOpeningList);

    RC_LABEL(0x00ADB8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(a6 + kPhase));
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00ADBC, 0x00ADF4);
    // Opening animation: a list frame every second frame until its negative code.
    RC_BCC_FWD(!count_down(a6 + kTick), 0x00ADC4, 0x00ADF2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kTick, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kOpeningPtr));
    frame_word(a6 + kCode);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00ADD2, 0x00ADDE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kPhase, 1);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(a6, 1);
    RC_RTS();
    RC_LABEL(0x00ADDE);
    frame_word(a6 + kSize);
    frame_long(a6 + kOffsets);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kOpeningPtr, CPU.a[0]);
    RC_LABEL(0x00ADF2);
    RC_RTS();

    // Main phase.
    RC_LABEL(0x00ADF4);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #1,20(A6)
    sub_w_m(a6 + kDuration, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00ADF8, 0x00AE6A);
    if (RC_BCCW_FOLDED(vxm_cond(CC_CS))) {                                          // BCS.W end reset
        RC_TAIL_CALL(vxm_cancel_end_even);
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(a6 + kDelay));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AE02, 0x00AE2C);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #1,18(A6)
    sub_w_m(a6 + kDelay, 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00AE08, 0x00AE6A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kCode, st.code);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kSize, st.size);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(a6 + kOffsets, st.offsets);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(a6 + kAttr, st.attr_high);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kBlastOn, 1);
    // Shown on odd frames only; in the last 40 frames one in four.
    RC_LABEL(0x00AE2C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x00AE34, 0x00AE3C);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(a6, 1);
    RC_RTS();
    RC_LABEL(0x00AE3C);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(a6, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(a6 + kDuration), kLastFrames);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00AE46, 0x00AE56);
    RC_BCC_FWD(!count_down(a6 + kTick), 0x00AE4A, 0x00AE6A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kTick, 1);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(a6, 1);
    RC_LABEL(0x00AE56);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(a6 + kAnimPtr));
    frame_word(a6 + kCode);
    frame_word(a6 + kSize);
    frame_long(a6 + kOffsets);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(a6 + kCode), st.closing_code);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00AE60, 0x00AE66);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, st.restart);
    if (st.state4) {
        RC_CYC(vxm_t_addi(EA_D16, 1));                              // EORI.B #$0C,3(A6)
        eori_b_m(a6 + kAttr + 1, 0x0C);
    }
    RC_LABEL(0x00AE66);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(a6 + kAnimPtr, CPU.a[0]);
    RC_LABEL(0x00AE6A);
    RC_RTS();
}

// Owner's PlayerRecord: player 2 when w_cancel_mode bit 7 is set.
//   LEA (w_player1).L,A0 ; TST.B (w_cancel_mode).L ; BPL.S ; LEA (w_player2).L,A0
inline void owner_to_a0() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_cancel_mode));
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);
    }
}

// The records, the cooldown and the marked tallies.
void end_common(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullet_cancel_obj);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRecords - 1);
    RC_LABEL(0x00D936);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 2, 1);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kRecordBytes);
    RC_DBRA(0, 0x00D942, 0x00D936);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCooldown, 40);
    for (int p = 0; p < 2; ++p) {
        const uint32_t flag = p ? w_tally_flag2 : w_tally_flag1;
        const uint32_t tally = p ? w_tally2 : w_tally1;
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(flag));
        if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                       // BEQ.S next
            continue;
        }
        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(flag);
        RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(tally + 0);
        RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(tally + 4);
        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(tally + 8);
        RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(tally + 22);
        RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(tally + 26);
        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(tally + 34);
    }
    RC_RTS();
}

}  // namespace

void vxm_cancel_end_even(RC_TAIL_SCOPE) {
    owner_to_a0();
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + kPlSpeed, RB(CPU.a[0] + kPlNormalSpeed));
    RC_BRA_FOLDED();
    RC_TAIL_CALL(end_common);
}

void vxm_cancel_end_odd(RC_TAIL_SCOPE) {
    bool p2;
    // A kill-award run still counting ends at once.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_gauge_warned));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00D8B6, 0x00D8E6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(btst_b(RB(w_event_flags), 7), 0x00D8BE, 0x00D8E6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_count));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00D8C4, 0x00D8E6);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00D8C6, 0x00D8E6);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_count, 0xFFFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_age, 23);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_timer, 23);
    RC_LABEL(0x00D8E6);
    RC_JSR_L(0x00D8EC, rc_cancel_part_step);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(btst_b(RB(w_cancel_mode), 7), 0x00D8F4, 0x00D90E);
    p2 = false;
    RC_JSR_L(0x00D8FA, rc_player_pool_reset_p1);
    goto L_0x00D914;
    RC_LABEL(0x00D90E);
    p2 = true;
    RC_JSR_L(0x00D914, rc_player_pool_reset_p2);
    RC_LABEL(0x00D914);
    {
        const uint32_t sub = p2 ? w_p2_subrecs : w_p1_subrecs;
        const uint32_t player = p2 ? w_player2 : w_player1;
        RC_CYC(vxm_t_andi(EA_ABSL, 2));                             // ANDI.W #$DFFB,(sub).L
        andi_w_m(sub, 0xDFFB);
        RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(player + kPlStatus1, 6);
        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(p2 ? w_pool_hide2 : w_pool_hide1);
        RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(player + kPlStatus1, 7);
        if (!p2) RC_BRA_FOLDED();                                 // BRA.S over player 2's
    }
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_cancel_blocker);
    RC_TAIL_CALL(end_common);
}

// The dispatch: record 0's state (status AND 7) through the branch table at 0x00AD68.
RC_ROUTINE(0x00AD50, rc_c976_state_dispatch) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bullet_cancel_obj);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    move_w(0, RW(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00AD58, 0x00AD5C);
    RC_RTS();
    RC_LABEL(0x00AD5C);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x00AD64, 0x00AD68 + rc_sx_w(CPU.d[0]));
}

RC_ROUTINE(0x00AD68, rc_cancel_state0_entry) { RC_BRA_TAIL(rc_cancel_state0); }
RC_ROUTINE(0x00AD6C, rc_cancel_state1_entry) { RC_BRA_TAIL(rc_cancel_state1); }
RC_ROUTINE(0x00AD70, rc_cancel_state2_entry) { RC_BRA_TAIL(rc_cancel_state2); }
RC_ROUTINE(0x00AD74, rc_cancel_state3_entry) { RC_BRA_TAIL(rc_cancel_state3); }
RC_ROUTINE(0x00AD78, rc_cancel_state4_entry) { RC_BRA_TAIL(rc_cancel_state4); }
RC_ROUTINE(0x00AD7C, rc_cancel_state5_entry) { RC_BRA_TAIL(rc_cancel_state5); }

// States 0 and 6 (entry 6 of the table is this handler's first instruction), and 4.
RC_ROUTINE(0x00AD80, rc_cancel_state0) { RC_TAIL_CALL(picture_state, kState0); }
RC_ROUTINE(0x00B2A6, rc_cancel_state4) { RC_TAIL_CALL(picture_state, kState4); }

// ROM tables of the odd states, entered by nothing in the game: each runs the moves its
// data reads as, then stops as untraced code at the address after them.
RC_ROUTINE(0x00BC98, rc_cancel_column1_data) { vxm_rom_data_moves(0x00BC98); }
RC_ROUTINE(0x00C898, rc_cancel_column3_data) { vxm_rom_data_moves(0x00C898); }
RC_ROUTINE(0x00D484, rc_cancel_column5_data) { vxm_rom_data_moves(0x00D484); }
