// The item pool's full-power item (handler 1) and attack-stock item (handler 2).
//
// The full-power item bounces inside an inner box of the screen until its flight count
// runs out and then flies off; its collector gets both power levels full at once, the
// shot scripts of full power and the power-up's pick-up animation, or 10000 points when
// already full. The attack-stock item homes in on a point of the screen, then circles out
// in a square spiral; its collector gets one more screen-wide attack, and once the stock
// is full the two attack counters rise instead. Both draw through the power-up item's
// shadow-and-draw and the full-power item's pick-up through its collection ending, whose
// calls therefore push the power-up's return addresses.
#include "s20_power_up.h"
#include "s19_free_cell.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCode = 4, kX = 6, kY = 8, kForm = 16, kVariant = 18;
constexpr uint32_t kCount = 24, kSpeed = 26, kDir = 27, kAnimCount = 28, kLegLeft = 30, kLegLength = 31;

constexpr uint32_t kPickupEnding = 0x04E704, kShadowDraw = 0x04E88C;   // in the power-up item's handler
constexpr uint32_t kFullSound = 0x90;

// A byte of the cell: NEG.B, ADD.B D0 and ANDI.B #$3F in memory, the reflection's steps.
inline void neg_dir() {
    RC_CYC(vxm_t_clr(EA_D16, 1)); neg_b_m(CPU.a[6] + kDir);
}
inline void add_d0_dir() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);
}
inline void and_dir() {
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 0x3F);
}
// SUBQ.B #1,28(A6) ; BCC.W draw ; MOVE.B #2,28(A6) ; ADDQ.W #4,4(A6) ; CMPI.W #last,4(A6) ;
// BLS.W draw ; MOVE.W #first,4(A6) ; BRA.W draw, the draw being the power-up's shadow and
// sprite (backward jumps into it, check points). D2.w holds the shadow code.
#define ANIMATE_AND_DRAW(at, first, last)                                                          \
    do {                                                                                           \
        RC_CYC(vxm_t_addq(EA_D16, 1));                                                             \
        subq_b_m(CPU.a[6] + kAnimCount, 1);                                                        \
        RC_BCCW_BODY(vxm_cond(CC_CC), at, kShadowDraw, vxm_power_up_body, kShadowDraw);            \
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 2);                 \
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 4); \
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), last);           \
        RC_BCCW_BODY(vxm_cond(CC_LS), (at) + 0x14, kShadowDraw, vxm_power_up_body, kShadowDraw);   \
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, first);                  \
        RC_BRA_BODY((at) + 0x1E, kShadowDraw, vxm_power_up_body, kShadowDraw);                     \
    } while (0)

// ---- the full-power item ---------------------------------------------------------------

constexpr uint32_t kFpShadow = 0x594A, kFpFirst = 0x446E, kFpLast = 0x447D;
constexpr uint32_t kSlot56 = w_task_records + 64 * 56;

struct FullPowerPlayer {
    uint32_t record, type, ptr1, ptr2, subrec, work;
    VxmRoutineFn reset;
    uint32_t at;          // the player's code
    bool second;
};
const FullPowerPlayer kFp1 = {w_player1, w_p1_type, w_p1_shot_count_ptr, w_p1_shot_script_ptr, w_p1_subrecs,
                              kSlot56 + 30, rc_player_pool_reset_p1, 0x04EB08, false};
const FullPowerPlayer kFp2 = {w_player2, w_p2_type, w_p2_shot_count_ptr, w_p2_shot_script_ptr, w_p2_subrecs,
                              kSlot56 + 42, rc_player_pool_reset_p2, 0x04EB90, true};

// Already at full power: 10000 points, the sound and the points display of picture 1,
// variant 3, set up by the conversion.
void full_power_display(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                           // MOVE.B (A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);                        // MOVE.L #$10000,D0
    RC_JSR_L(0x04EC24, rc_score_award);                                                 // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFullSound);                             // MOVE.W #$0090,D0
    RC_JSR_L(0x04EC2E, rc_sound_script_start);                                          // JSR rc_sound_script_start
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kForm, 1);                                           // MOVE.W #1,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVariant, 3);                                        // MOVE.W #3,18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x80);                                            // MOVE.B #$80,1(A6)
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x04EC46, 0x04D994, rc_bonus_convert);             // JMP rc_bonus_convert
}

// A collection for one player: both levels to 4, the second's raise with the pool reset,
// the shot scripts of full power, then the power-up's pick-up ending.
void full_power_collect(RC_TAIL_SCOPE, const FullPowerPlayer& p) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(p.record + PlayerRecord::level_a));                                          // MOVE.W (P+32).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                                // ADD.W (P+34).L,D0
    add_w(0, RW(p.record + PlayerRecord::level_b));
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 8);                                          // SUBQ.W #8,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // BNE.S collect
        if (!p.second) {
            RC_CYC(vxm_t_jmp(EA_ABSL));                                                 // JMP display
        } else {
            RC_BRA_FOLDED();                                                          // BRA.W display
        }
        RC_TAIL_CALL(full_power_display);
    }
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(p.record + PlayerRecord::level_b), 4);               // CMPI.W #4,(P+34).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                              // BEQ.S second level full
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(p.record + PlayerRecord::level_b, 4);                      // MOVE.W #4,(P+34).L
        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(p.work);                                 // CLR.W (slot-56 word).L
        RC_JSR_L(p.at + 0x34, p.reset);                                                 // JSR rc_player_pool_reset_pN
        RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(p.subrec, 0xDFFB);  // ANDI.W #$DFFB,(sub-record).L
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(p.record + PlayerRecord::level_a, 4);                          // MOVE.W #4,(P+32).L
    // The shot scripts of full power: the tables' longs by 4 x type, each pointer then one
    // step of 8 bytes on within its 64K (the low word only).
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                        // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(p.type); move_w(0, v);                    // MOVE.W (type).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                  // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                              // ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SHOT_COUNT_PTRS_MODE0);                          // LEA ($0061A6).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SHOT_COUNT_PTRS_MODE0 + 12);                     // LEA ($0061B2).L,A1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p.record + PlayerRecord::mode));            // TST.W (P+30).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                              // BEQ.S
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SHOT_COUNT_PTRS_MODE1);                      // LEA ($0061BE).L,A0
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SHOT_COUNT_PTRS_MODE1 + 12);                 // LEA ($0061CA).L,A1
    }
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); move_l_m(p.ptr1, v);     // MOVE.L 0(A0,D0.W),(ptr1).L
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(p.ptr1 + 2, 8);                                 // ADDI.W #8,(ptr1+2).L
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 4)); v = RL(CPU.a[1] + rc_sx_w(CPU.d[0])); move_l_m(p.ptr2, v);     // MOVE.L 0(A1,D0.W),(ptr2).L
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(p.ptr2 + 2, 8);                                 // ADDI.W #8,(ptr2+2).L
    // Player 1 leaves through player 2's jump to the pick-up ending.
    if (!p.second) RC_CYC(vxm_t_jmp(EA_ABSL));                                          // JMP (player 2's JMP)
    RC_JMP_BODY(0x04EC12, kPickupEnding, vxm_power_up_body, kPickupEnding);            // JMP pick-up ending
}

// ---- the attack-stock item -------------------------------------------------------------

constexpr uint32_t kAsShadow = 0x594B, kAsFirst = 0x447E, kAsLast = 0x448D;
constexpr uint32_t kHomeX = 0x3200, kHomeY = 0x1E00;

struct StockPlayer {
    uint32_t record;
    uint32_t counter_a, counter_a_bcd, counter_b, counter_b_bcd;
    VxmRoutineFn cell, gauge;
    uint32_t at;          // the player's code
    bool second;
};
const StockPlayer kAs1 = {w_player1, w_p1_points_rate, w_p1_points_rate + 2, w_p1_points_rate + 6,
                          w_p1_points_rate + 8, rc_hud_cell_p1, rc_hud_gauge_p1, 0x04EDC4, false};
const StockPlayer kAs2 = {w_player2, w_p2_points_rate, w_p2_points_rate + 2, w_p2_points_rate + 6,
                          w_p2_points_rate + 8, rc_hud_cell_p2, rc_hud_gauge_p2, 0x04EE7A, true};

// 10 points, the pick-up sound and the cell freed: the ending of a collection that adds
// to the stock.
void stock_award(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                           // MOVE.B (A6),D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                                     // MOVEQ #$10,D0
    RC_JSR_L(0x04EF4A, rc_score_award);                                                 // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xC4);                              // MOVE.W #$00C4,D0
    RC_JSR_L(0x04EF54, rc_sound_script_start);                                          // JSR rc_sound_script_start
    vxm_pool_free_cell();
    RC_RTS();
}

// The stock and the counters for one player; the homing and circling flight is the
// routine's own.
void stock_collect(RC_TAIL_SCOPE, const StockPlayer& p) {
    uint32_t v;
    const uint32_t stock = p.record + PlayerRecord::bombs, limit = p.record + PlayerRecord::bombs_per_ship;
    // c in D6 (zero-extended: D6 was cleared), c + 1 in D2 (likewise).
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); v = RB(stock); move_b(6, v);                    // MOVE.B (P+36).L,D6
    if (!p.second) {
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[6]);                           // MOVE.B D6,D2
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 1);                                          // ADDQ.B #1,D2
    }
    RC_CYC(vxm_t_cmp(EA_ABSL, 1)); cmp_b(CPU.d[6], RB(limit));                         // CMP.B (P+37).L,D6
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                                              // BEQ.W stock already full
        goto L_0x04EE30;
    }
    if (p.second) {
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[6]);                           // MOVE.B D6,D2
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 1);                                          // ADDQ.B #1,D2
    }
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(stock, CPU.d[2]);                   // MOVE.B D2,(P+36).L
    if (!p.second) {
        RC_CYC(vxm_t_cmp(EA_ABSL, 1)); cmp_b(CPU.d[2], RB(limit));                     // CMP.B (P+37).L,D2
        if (!RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                         // BEQ.W just full
            RC_JSR_L(p.at + 0x2C, p.cell);                                              // JSR rc_hud_cell_p1 (D6 = c)
            RC_BRA_FOLDED();                                                          // BRA.W award
            RC_TAIL_CALL(stock_award);
        }
    } else {
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); v = RB(limit); move_b(0, v);                    // MOVE.B (P+37).L,D0
        RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[2], CPU.d[0]);                         // CMP.B D0,D2
        if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {                                                         // BNE.S one more cell
            RC_JSR_L(0x04EF40, p.cell);                                                 // JSR rc_hud_cell_p2 (D6 = c)
            RC_TAIL_CALL(stock_award);
        }
    }
    // The stock just filled: the player task may now lower the counters, which rise.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(p.record, 6);  // BCLR #6,(P).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 22);                                                                       // MOVEQ #22,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(p.counter_a));                     // ADD.W (A).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(p.counter_a, CPU.d[0]);             // MOVE.W D0,(A).L
    RC_JSR_L(p.at + 0x4C, rc_bin_to_bcd);                                               // JSR rc_bin_to_bcd
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(p.counter_a_bcd, CPU.d[2]);            // MOVE.L D2,(A BCD).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                                        // MOVEQ #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(p.counter_b));                     // ADD.W (B).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(p.counter_b, CPU.d[0]);             // MOVE.W D0,(B).L
    RC_JSR_L(p.at + 0x5C, rc_bin_to_bcd);                                               // JSR rc_bin_to_bcd
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(p.counter_b_bcd, CPU.d[2]);            // MOVE.W D2,(B BCD).L
    RC_JSR_L(p.at + 0x64, p.gauge);                                                     // JSR rc_hud_gauge_pN
    RC_BRA_FOLDED();                                                                  // BRA award
    RC_TAIL_CALL(stock_award);

    // The stock already full: the counters rise, twice the first time both flags are clear.
    RC_LABEL(0x04EE30);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(p.counter_a, 22);                                  // ADDI.W #22,(A).L
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(p.counter_b, 1);                                   // ADDQ.W #1,(B).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(p.record, 6);  // BCLR #6,(P).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // BNE.S BCD copies
        RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(p.record + 1, 1);  // BSET #1,(P+1).L
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                          // BNE.S BCD copies
            RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(p.counter_a, 22);  // ADDI.W #22,(A).L
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(p.counter_b, 1);  // ADDQ.W #1,(B).L
        }
    }
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(p.counter_a); move_w(0, v);                    // MOVE.W (A).L,D0
    RC_JSR_L(p.at + 0x92, rc_bin_to_bcd);                                               // JSR rc_bin_to_bcd
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(p.counter_a_bcd, CPU.d[2]);            // MOVE.L D2,(A BCD).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(p.counter_b); move_w(0, v);                    // MOVE.W (B).L,D0
    RC_JSR_L(p.at + 0x9E, rc_bin_to_bcd);                                               // JSR rc_bin_to_bcd
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(p.counter_b_bcd, CPU.d[2]);            // MOVE.W D2,(B BCD).L
    RC_JSR_L(p.at + 0xA4, p.gauge);                                                     // JSR rc_hud_gauge_pN
    // 1000 points and the points display of picture 1, variant 2.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                           // MOVE.B (A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x1000);                            // MOVE.L #$1000,D0
    RC_JSR_L(p.at + 0xAE, rc_score_award);                                              // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFullSound);                             // MOVE.W #$0090,D0
    RC_JSR_L(p.at + 0xB6, rc_sound_script_start);                                      // JSR rc_sound_script_start
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kForm, 1);                                           // MOVE.W #1,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVariant, 2);                                        // MOVE.W #2,18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x80);                                            // MOVE.B #$80,1(A6)
    RC_JMP_TAIL_BACK_TWIN(0x04EDC4 + 0xBA, 0x04D994, p.at - 0x04EDC4, rc_bonus_convert);  // JMP rc_bonus_convert
}

}  // namespace

// The full-power item. A6 = the cell, D1.w = its status as the pass read it; keeps D7.
RC_ROUTINE(0x04E9B6, rc_full_power_item) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                                                                         // BTST #4,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E9BA, 0x04E9E2);                                    // BNE.S set up already
    // First call: flight count, speed 12 and a direction never straight along an axis.
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x10);  // ORI.W #$0010,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kCount, 0x07000C00);                                 // MOVE.L #$07000C00,24(A6)
    RC_JSR_L(0x04E9CE, rc_random_byte2);                                                // JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);                                     // ANDI.B #$3F,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);            // MOVE.B D0,27(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                               // BSET #3,27(A6)
    bset_b_m(CPU.a[6] + kDir, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 0x0200);                                 // MOVE.W #$0200,28(A6)
    RC_LABEL(0x04E9E2);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                                                                        // BTST #12,D1
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) { RC_TAIL_CALL(full_power_collect, kFp1); }  // BNE.W player 1
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);                                                                        // BTST #11,D1
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) { RC_TAIL_CALL(full_power_collect, kFp2); }  // BNE.W player 2

    // Flight: the bounce part while the count runs and no event stops it.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 6);         // BTST #6,(w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04E9FA, 0x04EAC4);                                   // BNE.W straight on
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCount));                         // TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04EA02, 0x04EAC4);                                    // BEQ.S straight on
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04EA0A, 0x04EA10);                                    // BNE.S frozen
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCount, 1);                      // SUBQ.W #1,24(A6)
    RC_LABEL(0x04EA10);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                        // MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                                               // MOVE.B 27(A6),D1
    move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                           // MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0A00);                                          // ADDI.W #$0A00,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0D00);                             // CMPI.W #$0D00,D0
    RC_BCCW_FWD(vxm_cond(CC_LS), 0x04EA22, 0x04EA48);                                   // BLS.W low bound
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4300);                             // CMPI.W #$4300,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04EA2A, 0x04EA78);                                    // BCS.S x bounds
    // High y bound: held at 0x3900; a course of 32 or less is reflected, from 24 right of x 0x2B00.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kY, 0x3900);                                         // MOVE.W #$3900,8(A6)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);                                 // CMPI.B #32,D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04EA36, 0x04EA78);                                    // BHI.S x bounds
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x2B00);                                                                   // CMPI.W #$2B00,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04EA3E, 0x04EA64);                                    // BCS.S reflect
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, 24);                                           // MOVE.B #24,27(A6)
    RC_BRA_FWD(0x04EA46, 0x04EA64);                                                     // BRA.S reflect
    // Low y bound: held at 0x0300; a course of 32 or more is reflected, from 40 right of x 0x3500.
    RC_LABEL(0x04EA48);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kY, 0x0300);                                         // MOVE.W #$0300,8(A6)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);                                 // CMPI.B #32,D1
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x04EA52, 0x04EA78);                                   // BCS.W x bounds
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x3500);                                                                   // CMPI.W #$3500,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04EA5C, 0x04EA64);                                    // BCS.S reflect
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, 40);                                           // MOVE.B #40,27(A6)
    RC_LABEL(0x04EA64);
    neg_dir();                                                                          // NEG.B 27(A6)
    RC_JSR_L(0x04EA6E, rc_random_byte);                                                 // JSR rc_random_byte
    add_d0_dir();                                                                       // ADD.B D0,27(A6)
    and_dir();                                                                          // ANDI.B #$3F,27(A6)
    // The x bounds, with the direction as it now is.
    RC_LABEL(0x04EA78);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x4D00);                                                                   // CMPI.W #$4D00,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04EA7E, 0x04EA9A);                                    // BCC.S high x bound
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x0700);                                                                   // CMPI.W #$0700,6(A6)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04EA86, 0x04EAC4);                                    // BHI.S inside
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 16);                                                                     // CMPI.B #16,27(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04EA8E, 0x04EAC4);                                    // BLS.S away from the edge
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 48);                                                                     // CMPI.B #48,27(A6)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04EA96, 0x04EAC4);                                    // BHI.S away from the edge
    RC_BRA_FWD(0x04EA98, 0x04EAAA);                                                     // BRA.S reflect
    RC_LABEL(0x04EA9A);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 16);                                                                     // CMPI.B #16,27(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04EAA0, 0x04EAAA);                                    // BCS.S reflect
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 48);                                                                     // CMPI.B #48,27(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04EAA8, 0x04EAC4);                                    // BLS.S away from the edge
    RC_LABEL(0x04EAAA);
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + kDir, 32);                       // ADDI.B #32,27(A6)
    neg_dir();                                                                          // NEG.B 27(A6)
    RC_JSR_L(0x04EABA, rc_random_byte);                                                 // JSR rc_random_byte
    add_d0_dir();                                                                       // ADD.B D0,27(A6)
    and_dir();                                                                          // ANDI.B #$3F,27(A6)
    RC_LABEL(0x04EAC4);
    RC_JSR_L(0x04EACA, rc_obj_move);                                                    // JSR rc_obj_move
    RC_JSR_L(0x04EAD0, rc_window_test_margin);                                          // JSR rc_window_test_margin
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x04EAD0, 0x04EAFE);                                   // BCS.W outside: free
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kFpShadow);                            // MOVE.W #$594A,D2
    ANIMATE_AND_DRAW(0x04EADC, kFpFirst, kFpLast);
    RC_LABEL(0x04EAFE);
    vxm_pool_free_cell();
    RC_RTS();
}

// The attack-stock item. A6 = the cell, D1.w = its status as the pass read it; keeps D7.
RC_ROUTINE(0x04EC4C, rc_attack_stock_item) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                                                                         // BTST #4,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04EC50, 0x04EC82);                                    // BNE.S set up already
    // First call: count, speed 12, aimed at the home point, the first spiral leg.
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x10);  // ORI.W #$0010,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCount, 0x0700);                                     // MOVE.W #$0700,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kSpeed, 0x0C200200);                                 // MOVE.L #$0C200200,26(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m_nf(CPU.a[7], CPU.d[1]); // MOVE.W D1,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kHomeX);                            // MOVE.W #$3200,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kHomeY);                            // MOVE.W #$1E00,D3
    RC_JSR_L(0x04EC6E, rc_dir_to_point_64);                                             // JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);            // MOVE.B D1,27(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                           // MOVE.W (A7)+,D1
    { const uint32_t w = RW(CPU.a[7]); CPU.a[7] += 2; move_w(1, w); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kLegLeft, 0x0714);                                   // MOVE.W #$0714,30(A6)
    RC_LABEL(0x04EC82);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                                        // MOVEQ #0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                                        // MOVEQ #0,D2
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                                                                        // BTST #12,D1
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) { RC_TAIL_CALL(stock_collect, kAs1); }  // BNE.W player 1
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 11);                                                                        // BTST #11,D1
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) { RC_TAIL_CALL(stock_collect, kAs2); }  // BNE.W player 2

    // Flight: nothing steers while event bit 6 is set.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 6);         // BTST #6,(w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04EC9E, 0x04ED9A);                                   // BNE.W straight on
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 8);                                                                         // BTST #8,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04ECA6, 0x04ED0C);                                    // BEQ.S homing
    // Circling: the count and the leg run only without the motion freeze; each leg ends
    // in a quarter turn and the next is 8 frames longer.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04ECAE, 0x04ED9A);                                    // BNE.S straight on
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCount, 1);                      // SUBQ.W #1,24(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04ECB4, 0x04ED9A);                                    // BMI.S spiral over
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kLegLeft, 1);                    // SUBQ.B #1,30(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04ECBA, 0x04ED9A);                                    // BNE.S on the leg
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                        // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                           // MOVE.B 27(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 16);                                          // ADDI.W #16,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                      // ANDI.W #$3F,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);            // MOVE.B D0,27(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                        // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kLegLength));                           // MOVE.B 31(A6),D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 8);                                          // ADDQ.W #8,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kLegLength, CPU.d[0]);            // MOVE.B D0,31(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kLegLeft, CPU.d[0]);            // MOVE.B D0,30(A6)
    RC_CYC(vxm_t_jmp(EA_ABSL)); goto L_0x04ED9A;                                        // JMP straight on
    // Homing: re-aimed every eighth frame, the distance tested every frame.
    RC_LABEL(0x04ED0C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                                        // MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                                       // AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04ED14, 0x04ED2C);                                    // BNE.S no re-aim
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kHomeX);                            // MOVE.W #$3200,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kHomeY);                            // MOVE.W #$1E00,D3
    RC_JSR_L(0x04ED26, rc_dir_to_point_64);                                             // JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);            // MOVE.B D1,27(A6)
    RC_LABEL(0x04ED2C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kHomeX);                            // MOVE.W #$3200,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kHomeY);                            // MOVE.W #$1E00,D3
    RC_JSR_L(0x04ED3A, rc_dist_to_point);                                               // JSR rc_dist_to_point
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0200);                             // CMPI.W #$0200,D0
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04ED3E, 0x04ED9A);                                    // BHI.S not there yet
    // Arrived: the circling phase at speed 10, on the axis the course was nearest to.
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                               // BSET #0,(A6)
    bset_b_m(CPU.a[6], 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 10);                                         // MOVE.B #10,26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                           // MOVE.B 27(A6),D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 8);                                          // SUBQ.B #8,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 64);                                                                       // MOVEQ #64,D1
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 4);                            // BTST #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04ED5C, 0x04ED62);                                    // BEQ.S
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 16);                                          // SUBI.B #16,D1
    RC_LABEL(0x04ED62);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 5);                            // BTST #5,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04ED66, 0x04ED70);                                    // BEQ.S along x
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 32);                                          // SUBI.B #32,D1
    RC_BRA_FWD(0x04ED6C, 0x04ED72);                                                     // BRA.S
    RC_LABEL(0x04ED70);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                        // MOVEQ #0,D1
    RC_LABEL(0x04ED72);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);            // MOVE.B D1,27(A6)
    RC_LABEL(0x04ED9A);
    RC_JSR_L(0x04EDA0, rc_obj_move);                                                    // JSR rc_obj_move
    RC_JSR_L(0x04EDA6, rc_ground_window_test);                                          // JSR rc_ground_window_test
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x04EDA6, 0x04EDC6);                                   // BCS.W outside: free
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kAsShadow);                            // MOVE.W #$594B,D2
    ANIMATE_AND_DRAW(0x04EDB2, kAsFirst, kAsLast);
    RC_LABEL(0x04EDC6);
    vxm_pool_free_cell();
    RC_RTS();
}
