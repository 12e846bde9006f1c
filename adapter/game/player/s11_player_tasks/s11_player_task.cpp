// The player tasks of slots 2 and 3: one body of code with an entry per player. The
// first run loads the PlayerRecord from the program ROM and the player's choices; every
// later frame decides what the ship does (frozen, the ship-type screen, down, the
// stage-clear flight, held, or normal play) and normal play ends with the frame ending,
// which picks the ship's pose and adds the player's running points.
//
// Each entry's own code sets A6 and A2, marks the first run and, on it, loads the
// player's constants into registers and clears the player's tallies; player 1's entry
// then branches into player 2's at the shared first-run code. Everything after the
// entries chooses the player by byte +7 of the task record.
//
// The steps of the frames (hit check, movement, bomb, fire, and the down, stage-clear and
// hold steps) are in files of their own.
#include "s11_player_task.h"

#include "s11_ship_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_FIRST_RUN_BYTE = 3;    // bit 0
constexpr uint32_t TASK_PLAYER = 7;            // byte: 0 = player 1
constexpr uint32_t FLOW_TYPE_SCREEN = 11;
constexpr uint32_t FLOW_FLAGS_HI = w_flow_flags, FLOW_FLAGS_LO = w_flow_flags + 1;
constexpr uint32_t FROZEN_BIT = 2, DEFEAT_BIT = 0, ATTRACT_BIT = 7;   // of those bytes
constexpr uint32_t MODE_BITS_LO = w_mode_bits + 1, SCROLL_RESET_BIT = 6;
constexpr uint32_t NO_TILE_BLOCKS_BIT = 0;     // of w_event_flags2
constexpr uint32_t NO_TRICKLE_BIT = 0;         // of w_event_flags
constexpr uint32_t BOMB_RUNNING_BIT = 6, CLEAR_MARK_BIT = 5, DOWN_BIT = 0;   // of status byte +0
constexpr uint32_t FRESH_SAFE_TIME = 240;
constexpr uint32_t TYPE_SCREEN_LEVELS = 0x00030003;
constexpr uint32_t INIT_BLOCK_WORDS = 27;      // +10..+63
constexpr uint32_t SECOND_PTRS = 12;           // the second pointer's table after the first's
constexpr uint32_t POINTS_RATE_BCD = 2;        // long of the points-rate record
constexpr uint32_t CODE_PER_VARIANT = 20;

// The tally fields cleared at the first run, from w_tally1 / w_tally2.
constexpr uint32_t TALLY_LONGS[4] = {0, 4, 22, 26};
constexpr uint32_t TALLY_WORDS[5] = {8, 10, 12, 14, 34};

// The tile blocks of the first run: cell address, first tile long, columns - 1, rows - 1.
struct TileBlock {
    uint32_t cell, tile, columns_m1, rows_m1;
};
constexpr TileBlock BLOCKS_P1[2] = {{0x704094, 0xC70030FE, 2, 10}, {0x704088, 0xC700311F, 1, 1}};
constexpr TileBlock BLOCKS_P2[2] = {{0x705394, 0xC7003123, 2, 10}, {0x705C88, 0xC7003144, 1, 1}};

// ---- instruction forms -------------------------------------------------------------------

// TST.B 7(A5)
inline void test_player() { RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER)); }
// CMPI.W #11,(w_flow_state).L
inline void test_type_screen() {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), FLOW_TYPE_SCREEN);
}
// MOVE.L 0(A0,D0.W),d(A4): a pointer by variant x 4 from the table at A0 (+ extra).
inline void pointer_from_table(uint32_t extra, uint32_t dst) {
    RC_CYC(vxm_t_move(EA_D8X, dst ? EA_D16 : EA_IND, 4));
    move_l_m_nf(CPU.a[4] + dst, RL(CPU.a[0] + extra + rc_sx_w(CPU.d[0])));
}

// The shot-count pointers of normal play by variant and mode: D0 := variant x 4, A0 :=
// the mode's table, then both pointers from it.
inline void pointers_by_mode() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHOT_COUNT_PTRS_MODE0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHOT_COUNT_PTRS_MODE1);
    }
    pointer_from_table(0, 0);
    pointer_from_table(SECOND_PTRS, 4);
}

// ---- the first run ---------------------------------------------------------------------

// The shared first run, with the player's constants in registers: A0 the initial words,
// A1 the variant table, A2 the first sub-record, A3 the points-rate record, A4 the
// shot-count pointers, D5 the start position, D6 / D7 the ship-lost and pointer-keep
// flags.
void first_run(RC_TAIL_SCOPE) {
    // The five initial words, ORed with the status bits set before this run; the first
    // also switches on the first sub-record.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    move_w(0, RW(CPU.a[6]));
    RC_CYC(vxm_t_move(EA_IND, EA_IND, 2));
    { const uint32_t v = RW(CPU.a[0]); move_w_m(CPU.a[2], v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4));
    { const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(CPU.a[6], v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(CPU.a[6] + 4, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(CPU.a[6] + 8, v); }
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                            // OR.W D0,(A6)
    or_w_m(CPU.a[6], CPU.d[0]);

    // The ROM block over +10..+63, keeping the choices (+28), the levels (+32) and
    // bombs_per_ship for a ship that replaces a lost one.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PlayerRecord::level_a));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(3, RB(CPU.a[6] + PlayerRecord::bombs_per_ship));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PLAYER_INIT_BLOCK);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + 10);
    RC_CYC(VXM_T_MOVEQ); moveq(4, INIT_BLOCK_WORDS - 1);
    RC_LABEL(0x0063CA);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(rc_postinc(2, 2), v); }
    RC_DBRA(4, 0x0063CC, 0x0063CA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PlayerRecord::variant, CPU.d[1]);

    test_type_screen();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0063DC, 0x00640C);
    // The ship-type screen: its own pointers, mode 1, levels 3 and the start position.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHOT_COUNT_PTRS_TYPE_A);
    pointer_from_table(0, 0);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHOT_COUNT_PTRS_TYPE_B);
    pointer_from_table(0, 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::mode, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4));
    move_l_m(CPU.a[6] + PlayerRecord::level_a, TYPE_SCREEN_LEVELS);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PlayerRecord::x, CPU.d[5]);
    RC_BRA_FWD(0x006408, 0x006528);

    RC_LABEL(0x00640C);
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[3]);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[3] + 4);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[3] + 8);
    // A ship after a lost one keeps its bombs, and with the pointer-keep flag its levels
    // and shot-count pointers.
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006418, 0x00642A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PlayerRecord::level_a, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::bombs_per_ship - 1, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::bombs_per_ship, CPU.d[3]);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006428, 0x00644C);
    RC_LABEL(0x00642A);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[6] + PlayerRecord::level_a);
    pointers_by_mode();
    RC_LABEL(0x00644C);
    RC_JSR_L(0x006452, rc_hud_icons_draw);

    // The attract demo plays with the old levels and pointers moved on by them.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(FLOW_FLAGS_LO), ATTRACT_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00645A, 0x00648C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PlayerRecord::level_a, CPU.d[2]);
    pointers_by_mode();
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PlayerRecord::level_a));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + 2, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + 6, CPU.d[1]);

    RC_LABEL(0x00648C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(MODE_BITS_LO), SCROLL_RESET_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006494, 0x0064A4);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);
    RC_LABEL(0x0064A4);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_10e866);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), NO_TILE_BLOCKS_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0064B2, 0x006514);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0064B8, 0x0064E8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, BLOCKS_P1[0].cell);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, BLOCKS_P1[0].tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, BLOCKS_P1[0].columns_m1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, BLOCKS_P1[0].rows_m1);
    RC_JSR_L(0x0064D0, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, BLOCKS_P1[1].cell);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, BLOCKS_P1[1].tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, BLOCKS_P1[1].columns_m1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, BLOCKS_P1[1].rows_m1);
    RC_JSR_L(0x0064E6, rc_tile_block_seq_256w);
    RC_BRA_FWD(0x0064E6, 0x006514);
    RC_LABEL(0x0064E8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, BLOCKS_P2[0].cell);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, BLOCKS_P2[0].tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, BLOCKS_P2[0].columns_m1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, BLOCKS_P2[0].rows_m1);
    RC_JSR_L(0x0064FE, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, BLOCKS_P2[1].cell);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, BLOCKS_P2[1].tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, BLOCKS_P2[1].columns_m1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, BLOCKS_P2[1].rows_m1);
    RC_JSR_L(0x006514, rc_tile_block_seq_256w);
    RC_LABEL(0x006514);
    // The carrier that brings the ships in gives them their safe time itself.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00651A, 0x006528);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::safe_timer, FRESH_SAFE_TIME);
    RC_JSR_L(0x006528, rc_player_icons_draw);

    // The variant's sprite, speed and box, and its fire words by mode.
    RC_LABEL(0x006528);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1)); move_b_m_nf(CPU.a[6] + PlayerRecord::attr, RB(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1)); move_b_m_nf(CPU.a[6] + PlayerRecord::speed, RB(CPU.a[1] + 1 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1)); move_b_m_nf(CPU.a[6] + PlayerRecord::base_speed, RB(CPU.a[1] + 1 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m_nf(CPU.a[6] + PlayerRecord::code, RW(CPU.a[1] + 2 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[1] + 4 + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[6] + PlayerRecord::box_left, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, FIRE_WORDS_MODE0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00655A, 0x00656E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, MODE_BYTE56);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1)); move_b_m_nf(CPU.a[6] + PlayerRecord::byte56, RB(CPU.a[2] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, FIRE_WORDS_MODE1);
    RC_LABEL(0x00656E);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m_nf(CPU.a[6] + PlayerRecord::fire_interval, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m_nf(CPU.a[6] + PlayerRecord::word54, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[0])));
    RC_RTS();
}

// ---- every later frame -------------------------------------------------------------------

void frame_order(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(FLOW_FLAGS_HI), FROZEN_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00658E, 0x0065C6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006596, 0x0065C6);
    test_type_screen();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0065A0, 0x0065C8);
    // The ship-type screen: generated controls, then the selection; with the frame not
    // used up, the fire step on the player's control word.
    RC_JSR_L(0x0065A8, rc_input_auto);
    RC_JSR_L(0x0065AE, rc_player_type_select);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0065AE, 0x0065C6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls);
    test_player();
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_controls);
    }
    RC_BRA_FOLDED();                                              // BRA.W to the fire step
    RC_TAIL_CALL(vxm_player_fire);
    RC_LABEL(0x0065C6);
    RC_RTS();

    RC_LABEL(0x0065C8);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), DOWN_BIT);
    if (RC_BCCW_FOLDED(!vxm_cond(CC_EQ))) { RC_TAIL_CALL(vxm_player_down); }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(FLOW_FLAGS_HI), DEFEAT_BIT);
    if (RC_BCCW_FOLDED(!vxm_cond(CC_EQ))) { RC_TAIL_CALL(vxm_player_stage_clear); }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_last_stage_begun));
    if (RC_BCCW_FOLDED(!vxm_cond(CC_EQ))) { RC_TAIL_CALL(vxm_player_hold); }
    // The stage-clear mark left from a flight: the normal speed back, movement followed.
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                           // BCLR #5,(A6)
    {
        const uint32_t v = RB(CPU.a[6]);
        btst_l(v, CLEAR_MARK_BIT);
        WB(CPU.a[6], v & ~(1u << CLEAR_MARK_BIT));
    }
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0065EA, 0x0065FA);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
    move_b_m_nf(CPU.a[6] + PlayerRecord::speed, RB(CPU.a[6] + PlayerRecord::base_speed));
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);
    RC_LABEL(0x0065FA);
    RC_TAIL_CALL(vxm_player_hit_check);
}

// An entry: A6 and A2 for the player, the first-run mark tested and set (one charge of
// 44 cycles, with the table entry's jump in front of it when entered from there).
inline bool first_frame_done(uint32_t entry, uint32_t record, uint32_t subrecs) {
    RC_CYC(vxm_task_jump_cycles(entry) + 2 * vxm_t_lea(EA_ABSL) + vxm_t_bset_mem(EA_D16, true));
    CPU.a[6] = record;
    CPU.a[2] = subrecs;
    const uint32_t v = RB(CPU.a[5] + TASK_FIRST_RUN_BYTE);          // BSET #0,3(A5)
    btst_l(v, 0);
    WB(CPU.a[5] + TASK_FIRST_RUN_BYTE, v | 1);
    return !vxm_cond(CC_EQ);
}

// The player's constants for the first run (see first_run), after the choices and the
// tallies.
inline void load_player(uint32_t choice, uint32_t tally, uint32_t init_words, uint32_t variants,
                        uint32_t points_rate, uint32_t shot_ptrs, uint32_t start, uint32_t lost,
                        uint32_t keep) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 4));
    { const uint32_t v = RL(choice); move_l_m(CPU.a[6] + PlayerRecord::variant, v); }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, tally);
    for (uint32_t ofs : TALLY_LONGS) {
        RC_CYC(vxm_t_clr(ofs ? EA_D16 : EA_IND, 4)); clr_l_m(CPU.a[0] + ofs);
    }
    for (uint32_t ofs : TALLY_WORDS) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + ofs);
    }
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, init_words);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, variants);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, points_rate);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, shot_ptrs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, start);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(lost));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(keep));
}

}  // namespace

void vxm_task_body_player1(RC_TAIL_SCOPE, uint32_t entry) {
    if (RC_BCCW_FOLDED(first_frame_done(entry, w_player1, w_p1_subrecs))) {
        // BNE.W to the frame order
        RC_TAIL_CALL(frame_order);
    }
    load_player(w_p1_type, w_tally1, PLAYER_INIT_WORDS_P1, PLAYER_VARIANTS_P1, w_p1_points_rate,
                w_p1_shot_count_ptr, 0x25000E00, w_p1_ship_lost, w_p1_keep_pointers);
    RC_BRA_FOLDED();                                              // BRA.S into player 2's entry
    RC_TAIL_CALL(first_run);
}

void vxm_task_body_player2(RC_TAIL_SCOPE, uint32_t entry) {
    if (RC_BCCW_FOLDED(first_frame_done(entry, w_player2, w_p2_subrecs))) {
        RC_TAIL_CALL(frame_order);
    }
    load_player(w_p2_type, w_tally2, PLAYER_INIT_WORDS_P2, PLAYER_VARIANTS_P2, w_p2_points_rate,
                w_p2_shot_count_ptr, 0x25002E00, w_p2_ship_lost, w_p2_keep_pointers);
    RC_TAIL_CALL(first_run);
}

RC_ROUTINE(0x0062BE, rc_player1_task) { RC_TAIL_CALL(vxm_task_body_player1, 0x0062BE); }
RC_ROUTINE(0x006338, rc_player2_task) { RC_TAIL_CALL(vxm_task_body_player2, 0x006338); }

// The frame ending. The pose and box tables hold five entries around their centres, for
// tilt -8..+8 in steps of about four; the pose codes of variants 1 and 2 lie 20 codes
// apart from those of variant 0.
void vxm_player_frame_end(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::tilt));
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x006C64, 0x006C68);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_LABEL(0x006C68);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFFE);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, POSE_CODES);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w_m(CPU.a[6] + PlayerRecord::code, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PlayerRecord::variant));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006C7A, 0x006C84);
    RC_CYC(vxm_t_mulu(CODE_PER_VARIANT, EA_IMM));                   // MULU #20,D1
    mulu(1, CODE_PER_VARIANT);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + PlayerRecord::code, CPU.d[1]);
    RC_LABEL(0x006C84);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, POSE_BOXES);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[6] + PlayerRecord::box_top, v); }

    // The points trickle: the rate's BCD long into the pending points, twice with the
    // second bullet set; a carry out of the top byte is lost.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), NO_TRICKLE_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006C9A, 0x006CF2);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), BOMB_RUNNING_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006C9E, 0x006CF2);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006CA4, 0x006CB6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 4)); move_l_m_nf(w_points_add, RL(w_p1_points_rate + POINTS_RATE_BCD));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_pending1 + 4);
    RC_BRA_FWD(0x006CB4, 0x006CC6);
    RC_LABEL(0x006CB6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 4)); move_l_m_nf(w_points_add, RL(w_p2_points_rate + POINTS_RATE_BCD));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_pending2 + 4);
    RC_LABEL(0x006CC6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_points_add + 4);
    RC_ANDI_CCR(0xEF);                                              // X := 0
    for (int i = 0; i < 4; ++i) { RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(1, 1), rc_predec(0, 1)); }           // ABCD -(A0),-(A1)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006CDE, 0x006CF2);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 4);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(1, 4);
    RC_ANDI_CCR(0xEF);
    for (int i = 0; i < 4; ++i) { RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(1, 1), rc_predec(0, 1)); }
    RC_LABEL(0x006CF2);
    RC_RTS();
}
