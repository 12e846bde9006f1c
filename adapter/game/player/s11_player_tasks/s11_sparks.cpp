// The player sparks: each player's table of 100 small sprites that burst out of a lost
// ship. The burst makes every free record a spark at the ship, with a random animation
// rate, direction and speed; the run counts, animates, moves and draws them once a frame
// into staging list B, freeing a spark when its animation ends or it leaves the screen.
//
// The first code of a new spark comes from a table of 32 words by a byte offset that the
// burst keeps doubling after the increment (offset + 1, masked, times two), so after the
// first few sparks of a burst the offset settles on the table's last word.
#include "vxm_free_runs.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_PLAYER = 7;
constexpr uint32_t SPARKS = 100, SPARK_SIZE = 14;
constexpr uint32_t ACTIVE = 0x8000;
constexpr uint32_t CODE_MASK = 31;
constexpr uint32_t MIN_SPEED = 8;
constexpr uint32_t LAST_CODE = 0x7D0A;
constexpr uint32_t LIMIT_X = 0x5400, LIMIT_Y = 0x3C00;
constexpr uint32_t SPARK_ATTR = 0x1430, SPARK_SIZE_WORD = 0x0101;   // one 16 x 16 cell
constexpr uint32_t CENTRE = 0x200;

// Spark fields.
constexpr uint32_t COUNTDOWN = 2, RELOAD = 3, CODE = 4, X = 6, Y = 8, DX = 10, DY = 12;

// The player's table into An by byte +7 of the task record.
inline void table_of_player(int an) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[an] = w_player_sparks1;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[an] = w_player_sparks2;
}
// MOVE.W d(A3),Dn
inline void spark_w(int dn, uint32_t field) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(dn, RW(CPU.a[3] + field));
}
// ADD.W d(A3),Dn
inline void spark_add(int dn, uint32_t field) {
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));
    add_w(dn, RW(CPU.a[3] + field));
}
// MOVE.W Dn,d(A3)
inline void spark_store(int dn, uint32_t field) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[3] + field, CPU.d[dn]);
}

}  // namespace

RC_ROUTINE(0x00735C, rc_player_sparks_burst) {
    table_of_player(0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_random_index));
    RC_CYC(VXM_T_MOVEQ); moveq(7, SPARKS - 1);
    RC_LABEL(0x007376);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x007378, 0x0073B6);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), ACTIVE);
    // A random animation rate, then the first code.
    RC_JSR_L(0x007384, rc_random_tab64a);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(6, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(5, CODE_MASK);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(6, CPU.d[5]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_POSTINC, 2));                   // MOVE.W codes(PC,D6.W),(A0)+
    { const uint32_t v = RW(SPARK_CODES + rc_sx_w(CPU.d[6])); move_w_m(rc_postinc(0, 2), v); }
    // At the ship, in a random direction at a random speed.
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));
    { const uint32_t v = RL(CPU.a[6] + X); move_l_m(rc_postinc(0, 4), v); }
    RC_JSR_L(0x00739E, rc_random_byte2);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);
    RC_JSR_L(0x0073A8, rc_random_tab128);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, MIN_SPEED);
    RC_JSR_L(0x0073B0, rc_velocity_256);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2] & 0xFFFF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[3] & 0xFFFF);
    RC_BRA_FWD(0x0073B4, 0x0073BA);
    RC_LABEL(0x0073B6);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + SPARK_SIZE);
    RC_LABEL(0x0073BA);
    RC_DBRA(7, 0x0073BA, 0x007376);
    RC_RTS();
}

RC_ROUTINE(0x0072C8, rc_player_sparks_run) {
    table_of_player(3);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, SPARK_ATTR);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, SPARK_SIZE_WORD);
    RC_CYC(VXM_T_MOVEQ); moveq(7, SPARKS - 1);
    RC_LABEL(0x0072E4);
    // The free records (bit 15 clear) before the next that can stop.
    vxm_free_records_in_one_step(VxmFreeRun{3, SPARK_SIZE, 0, 2, ACTIVE, -1, VXM_FREE_TURN, 0x007340});
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[3]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0072E6, 0x00733C);
    // The animation: a step when the countdown runs out; the last code frees the spark.
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,2(A3)
    sub_b_m(CPU.a[3] + COUNTDOWN, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0072EC, 0x007300);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
    { const uint32_t v = RB(CPU.a[3] + RELOAD); move_b_m(CPU.a[3] + COUNTDOWN, v); }
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // ADDQ.W #1,4(A3)
    add_w_m(CPU.a[3] + CODE, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[3] + CODE), LAST_CODE);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0072FE, 0x00733A);
    // The move, y first; leaving the screen frees the spark.
    RC_LABEL(0x007300);
    spark_w(4, Y);
    spark_add(4, DY);
    spark_store(4, Y);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], LIMIT_Y);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x007310, 0x00733A);
    spark_w(3, X);
    spark_add(3, DX);
    spark_store(3, X);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], LIMIT_X);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x007322, 0x00733A);
    // Drawn centred on its position.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);
    spark_w(2, CODE);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, CENTRE);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, CENTRE);
    RC_JSR_L(0x007338, rc_staging_b_add_regs);
    RC_BRA_FWD(0x007338, 0x00733C);
    RC_LABEL(0x00733A);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[3]);
    RC_LABEL(0x00733C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[3] + SPARK_SIZE);
    RC_DBRA(7, 0x007340, 0x0072E4);
    RC_RTS();
}
