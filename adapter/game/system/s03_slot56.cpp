// The handler of task slot 56: once per pass it runs the player-side objects (both
// players' sub-records and the bullet-cancel object's state), lets the bullet-cancel
// after-time run out and then clears the marks that object left on the players, and
// steps the two animated sprite codes of the player-start screens.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// The slot-56 record as this handler uses it.
constexpr uint32_t kSetupFlags = 2;      // byte: bit 7 set-up done
constexpr uint32_t kPlayerBlocks = 4;    // two 12-byte working blocks of the sub-record runner
constexpr uint32_t kAfterTime = 44;      // word: frames left of the bullet-cancel after-time
constexpr uint32_t kDividers = 46;       // long: the two frame dividers below, set together
constexpr uint32_t kDividerA = 47;       // byte: animation A, reloaded with 3
constexpr uint32_t kDividerB = 49;       // byte: animation B, reloaded with 1

// PlayerRecord byte +62, cleared with the after-time's end.
constexpr uint32_t kPlayerByte62 = 62;

// The tally fields reset at the after-time's end, from the w_tally1 / w_tally2 names
// (two bytes into each 42-byte block).
constexpr uint32_t kTallyLong0 = 0;      // long
constexpr uint32_t kTallyWord8 = 8;      // word
constexpr uint32_t kTallyTimer = 10;     // word, restarts at 1
constexpr uint32_t kTallyLong22 = 22;    // long


// MOVE.W D0,(xxx).L / MOVE.L D0,(xxx).L with D0 = 0.
inline void clear_w_d0(uint32_t address) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2));
    move_w_m(address, CPU.d[0]);
}
inline void clear_l_d0(uint32_t address) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4));
    move_l_m(address, CPU.d[0]);
}

// BCLR #6,(xxx).L
inline void bclr6_absl(uint32_t address) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bclr_b_m(address, 6);
}


// One animation step: SUBQ.B #1,div(A5) and, on its borrow, the reload, ADDQ.W #step to
// the code, and its wrap from `past_last` back to `first`. Returns nothing; the branches
// are forward only.
inline void anim_step(uint32_t divider, uint32_t reload, uint32_t code, uint32_t step,
                      uint32_t past_last, uint32_t first) {
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,div(A5)
    subq_b_m(CPU.a[5] + divider, 1);
    if (RC_BCC_FOLDED(!vxm_cond(CC_CS))) {                          // BCC.S next
        return;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1));                          // MOVE.B #reload,div(A5)
    move_b_m(CPU.a[5] + divider, reload);
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                 // ADDQ.W #step,(code).L
    addq_w_m(code, step);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2));                                 // CMPI.W #past_last,(code).L
    cmpi_w(RW(code), past_last);
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {                          // BNE.S next
        return;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(code, first);
}

}  // namespace

void vxm_task_body_player_objects(RC_TAIL_SCOPE, uint32_t entry) {
    // Held by the game flow: nothing runs, not even the counters.
    RC_CYC(vxm_task_jump_cycles(entry) + vxm_t_btst_mem(EA_ABSL, true));  // BTST #2,(w_flow_flags).L
    btst_b(RB(w_flow_flags), 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FB8A, 0x03FB8E);
    RC_RTS();

    RC_LABEL(0x03FB8E);
    RC_CYC(vxm_t_tst(EA_D16, 1));                                   // TST.B 2(A5)
    tst_b(RB(CPU.a[5] + kSetupFlags));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x03FB92, 0x03FBD4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1));                          // MOVE.B #$80,2(A5)
    move_b_m(CPU.a[5] + kSetupFlags, 0x80);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00011919);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x0001112B);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] = CPU.a[5] + kPlayerBlocks; // LEA 4(A5),A0
    // Per player: long, long, skip a word, word (the skipped word is the runner's own).
    for (int player = 0; player < 2; ++player) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
        RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 2;                // ADDQ.W #2,A0
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4));                          // MOVE.L #$30001,46(A5)
    move_l_m(CPU.a[5] + kDividers, 0x00030001);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_anim_code_a, 0x040D);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_anim_code_b, 0x042D);

    RC_LABEL(0x03FBD4);
    RC_JSR_L(0x03FBDA, rc_player_subrecs_run);
    RC_JSR_L(0x03FBE0, rc_c976_state_dispatch);

    // The after-time runs only while the object is idle, and ends once.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03FBE6, 0x03FC68);
    RC_CYC(vxm_t_tst(EA_D16, 2));                                   // TST.W 44(A5)
    tst_w(RW(CPU.a[5] + kAfterTime));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FBEC, 0x03FC68);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #1,44(A5)
    subq_w_m(CPU.a[5] + kAfterTime, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03FBF2, 0x03FC68);

    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_player1 + kPlayerByte62, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_player2 + kPlayerByte62, CPU.d[0]);
    clear_l_d0(w_pool_hide1);                                       // both pool words at once
    bclr6_absl(w_player1 + PlayerRecord::status + 1);
    bclr6_absl(w_player2 + PlayerRecord::status + 1);

    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally_flag1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FC1E, 0x03FC40);
    clear_w_d0(w_tally_flag1);
    clear_w_d0(w_tally1 + kTallyWord8);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_tally1 + kTallyTimer, 1);
    clear_l_d0(w_tally1 + kTallyLong0);
    clear_l_d0(w_tally1 + kTallyLong22);

    RC_LABEL(0x03FC40);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally_flag2));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FC46, 0x03FC68);
    clear_w_d0(w_tally_flag2);
    clear_w_d0(w_tally2 + kTallyWord8);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_tally2 + kTallyTimer, 1);
    clear_l_d0(w_tally2 + kTallyLong0);
    clear_l_d0(w_tally2 + kTallyLong22);

    // Animation A: eight codes from 0x40D, one step every fourth pass; animation B: six
    // codes from 0x42D, one step every second pass.
    RC_LABEL(0x03FC68);
    anim_step(kDividerA, 3, w_anim_code_a, 4, 0x042D, 0x040D);
    anim_step(kDividerB, 1, w_anim_code_b, 5, 0x044B, 0x042D);
    RC_RTS();
}

RC_ROUTINE(0x03FB82, rc_player_objects_task) { RC_TAIL_CALL(vxm_task_body_player_objects, 0x03FB82); }
