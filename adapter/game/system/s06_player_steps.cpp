// The per-pass player steps: the odd-pass ground shadows of both ships and of their
// companion records, called by the slot-55 task between its two staging-list flushes,
// and the ship drawing of both players, called by the slot-57 task.
//
// A shadow is the object's point pulled halfway towards the fixed point (80, 120) pixels
// and moved 8 pixels back on both axes. On stages whose table long is non-zero a ground
// test runs on the layer-1 tile under that point and hides the shadow where it finds no
// ground.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FLOW_STATE_TYPE_SELECT = 11;
constexpr uint32_t P1_TASK = w_task_records + 64 * 2;   // the player tasks' records, slots 2 and 3
constexpr uint32_t P2_TASK = w_task_records + 64 * 3;
constexpr uint32_t SHADOW_PULL_X = 0x1400, SHADOW_PULL_Y = 0x1E00;   // (80, 120) pixels
constexpr uint32_t SHADOW_BACK = 0x200;                              // 8 pixels
constexpr uint32_t ONE_CELL = 0x0101;                                // 16 x 16 sprite size
constexpr uint32_t GROUND_TEST_LAYER = 4;                            // layer 1's offset for the probe
constexpr uint32_t SUBREC_STATE_CODE_STEP = 46;

// MOVE.W d(A6),Dn ; SUBI.W #pull,Dn ; ASR.W #1,Dn ; ADDI.W #add,Dn: one axis of the
// point pulled halfway towards `pull`, plus `add` - pull.
inline void pull_halfway(int dn, uint32_t field, uint32_t pull, uint32_t add) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(dn, RW(CPU.a[6] + field));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(dn, pull);
    RC_CYC(vxm_t_shift(2, 1)); asr_w(dn, 1);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(dn, add);
}

// ANDI.W #$FFC0,Dn ; SUBI.W #$200,Dn: down to a whole pixel, then 8 pixels back.
inline void round_and_back(int dn) {
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(dn, 0xFFC0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(dn, SHADOW_BACK);
}

// MOVE.W (w_stage).L,D0 ; LSL.W #2,D0 ; MOVEA.L SHADOW_STAGE_TESTS(PC,D0.W),A0 ;
// CMPA.W #0,A0: the stage's ground test, Z set when the stage has none.
inline void stage_test_lookup() {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); CPU.a[0] = RL(SHADOW_STAGE_TESTS + rc_sx_w(d0));
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmp_l(CPU.a[0], 0);
}

// MOVEQ #4,D0 (before the probe) and SWAP D0 (after it): the tile's upper word in D0.w.
inline void probe_layer() { RC_CYC(VXM_T_MOVEQ); moveq(0, GROUND_TEST_LAYER); }
// TST.W D1: Z clear when the test hid the shadow.
inline void test_hidden() { RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]); }


// TST.W (A6): N set when the record's player is in play.
inline void test_status() { RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6])); }

// D2 := ((D2 - base) lsr 2) + shadow_base: the shadow code of a sub-record in state 0.
//   SUBI.W #base,D2 ; LSR.W #2,D2 ; ADDI.W #shadow_base,D2
inline void subrec_shadow_code(uint32_t base, uint32_t shadow_base) {
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, base);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(2, 2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, shadow_base);
}

}  // namespace

// On odd passes, outside the type selection, the stage end and the slot-59 screens, and
// while a scene holds the players only when it asks for them (bit 1 of 0x10E857): each
// present player's ship shadow and, for both players, their sub-records' shadows.
// Saves A5 and A6.
RC_ROUTINE(0x05887C, rc_players_odd_frame_step) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058884, 0x058908);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), FLOW_STATE_TYPE_SELECT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05888E, 0x058908);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058896, 0x0588A2);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_players_held + 1), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0588A0, 0x058908);
    RC_LABEL(0x0588A2);
    // Bits 8 (stage end) and 10 (the slot-59 screens) of w_flow_flags, in its high byte.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0588AA, 0x058908);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0588B4, 0x058908);
    RC_MOVEM_PUSH_L(0x6000);                                       // A5-A6,-(A7)

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player1);
    test_status();
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0588C2, 0x0588D4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, P1_TASK);
    RC_BSR(0x0588D4, rc_player_shadow_draw);
    RC_LABEL(0x0588D4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_p1_subrecs);
    RC_BSR(0x0588DE, rc_subrec_shadows_draw);

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player2);
    test_status();
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0588E6, 0x0588F8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, P2_TASK);
    RC_BSR(0x0588F8, rc_player_shadow_draw);
    RC_LABEL(0x0588F8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_p2_subrecs);
    RC_BSR(0x058902, rc_subrec_shadows_draw);

    RC_MOVEM_POP_L(0x6000);
    RC_RTS();
    RC_LABEL(0x058908);
    RC_RTS();
}

// The shadow of the ship in A6: one 16 x 16 cell whose code depends on the bank (three
// codes, flipped in y for banks 0 and up) and the ship type.
RC_ROUTINE(0x05890C, rc_player_shadow_draw) {
    uint32_t& d5 = CPU.d[5];
    pull_halfway(3, PlayerRecord::x, SHADOW_PULL_X, SHADOW_PULL_X);
    round_and_back(3);
    pull_halfway(4, PlayerRecord::y, SHADOW_PULL_Y, SHADOW_PULL_Y);
    round_and_back(4);
    stage_test_lookup();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058948, 0x05895A);
    probe_layer();
    RC_JSR_L(0x058952, rc_bg_tile_at);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x058954, 0x058956, CPU.a[0]);
    test_hidden();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058958, 0x05898A);

    RC_LABEL(0x05895A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6] + PlayerRecord::attr); move_w(1, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6] + PlayerRecord::bank); move_w(5, v); }
    RC_CYC(vxm_t_shift(2, 1)); asr_w(5, 1);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x058964, 0x05896A);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(5);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);   // flip y
    RC_LABEL(0x05896A);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0xFFFE);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = PLAYER_SHADOW_CODES;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(d5)); move_w(2, v); }
    // Plus three codes a ship type.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6] + PlayerRecord::type); move_w(0, v); }
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, ONE_CELL);
    RC_JMP_TAIL(rc_sprite_add_regs);
    RC_LABEL(0x05898A);
    RC_RTS();
}

// Stage ground tests, reached through the stage table: D1 := 1 to hide the shadow.
// An empty tile (its upper word 0) is no ground.
RC_ROUTINE(0x0589A8, rc_shadow_test_empty) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0589AC, 0x0589B0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_LABEL(0x0589B0);
    RC_RTS();
}

// A tile whose upper word is below 0x5000 is no ground.
RC_ROUTINE(0x0589B2, rc_shadow_test_low_tile) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5000);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0589B8, 0x0589BC);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_LABEL(0x0589BC);
    RC_RTS();
}

// The shadows of a pair of sub-records (A6 = the first), when the pair is shown. A
// record in a non-zero state casts its own code plus 46; one in state 0 a code mapped
// from its own by the pair's kind, which ends the pair. A hidden shadow ends the pair too.
RC_ROUTINE(0x0589BE, rc_subrec_shadows_draw) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + PlayerSubRecord::shown), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0589C4, 0x058A2E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6] + PlayerSubRecord::kind); move_w(6, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);

    RC_LABEL(0x0589CC);
    pull_halfway(3, PlayerSubRecord::x, SHADOW_PULL_X, SHADOW_PULL_X - SHADOW_BACK);
    pull_halfway(4, PlayerSubRecord::y, SHADOW_PULL_Y, SHADOW_PULL_Y - SHADOW_BACK);
    stage_test_lookup();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0589F8, 0x058A0A);
    probe_layer();
    RC_JSR_L(0x058A02, rc_bg_tile_at);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x058A04, 0x058A06, CPU.a[0]);
    test_hidden();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058A08, 0x058A2E);

    RC_LABEL(0x058A0A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6] + PlayerSubRecord::attr); move_w(1, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, ONE_CELL);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6] + PlayerSubRecord::code); move_w(2, v); }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerSubRecord::state));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058A1A, 0x058A30);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, SUBREC_STATE_CODE_STEP);
    RC_JSR_L(0x058A26, rc_sprite_add_regs);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += PlayerSubRecord::size;
    RC_DBRA(7, 0x058A2A, 0x0589CC);
    RC_LABEL(0x058A2E);
    RC_RTS();

    // State 0: the mapped code by kind, as the pair's last shadow.
    RC_LABEL(0x058A30);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058A32, 0x058A44);
    subrec_shadow_code(0x1159, 0x117D);
    RC_JMP_TAIL(rc_sprite_add_regs);
    RC_LABEL(0x058A44);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058A48, 0x058A5A);
    subrec_shadow_code(0x1165, 0x1180);
    RC_JMP_TAIL(rc_sprite_add_regs);
    RC_LABEL(0x058A5A);
    subrec_shadow_code(0x1171, 0x1183);
    RC_JMP_TAIL(rc_sprite_add_regs);
}

// The ship drawing of both players: player 2 first while its record is in composite
// mode out of play (its sprites then come before player 1's), else after player 1.
// Bits 2 and 3 of 0x10E857 stop the drawing of player 1 and of player 2 in play.
// Saves A5.
RC_ROUTINE(0x058AB4, rc_players_main_step) {
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[5]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_player2));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x058ABC, 0x058ADC);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(d1, 8);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058AC2, 0x058ADC);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, d1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_p2_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, P2_TASK);
    RC_BSR(0x058ADC, rc_player_ship_draw);

    RC_LABEL(0x058ADC);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player1);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6]); move_w(0, v); }
    RC_BCC_FWD(vxm_cond(CC_MI), 0x058AE4, 0x058AEC);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 8);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058AEA, 0x058B06);
    RC_LABEL(0x058AEC);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_players_held + 1), 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058AF4, 0x058B06);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_p1_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, P1_TASK);
    RC_BSR(0x058B06, rc_player_ship_draw);

    RC_LABEL(0x058B06);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_player2);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6]); move_w(0, v); }
    RC_BCC_FWD(vxm_cond(CC_PL), 0x058B0E, 0x058B2A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_players_held + 1), 3);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058B18, 0x058B2A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_p2_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, P2_TASK);
    RC_BSR(0x058B2A, rc_player_ship_draw);

    RC_LABEL(0x058B2A);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[5] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_RTS();
}
