// Task-slot set-up and tear-down of the game flow: the restart that every way into the
// main loop runs (slot 0 and the game-flow task of slot 60 started, attract mode on), the
// stop of all play tasks with the clear of the play area and the bullet records, and the
// fixed busy-wait of the sprite-script sequence.
#include "s04_task_slots.h"

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The play area that a stop clears: everything from player 1's shot list up to the
// palette buffer (the player records and the flow words below it are kept).
constexpr uint32_t kPlayAreaStart = w_p1_shot_list;
constexpr uint32_t kPlayAreaEnd = w_palette_buf;

// Bullet records: word +6 = 0xFFFF marks one free.
constexpr uint32_t kBulletCount = 245;
constexpr uint32_t kBulletSize = 64;
constexpr uint32_t kBulletFree = 6;

// w_flow_flags and w_flow_state as one long: flags 0x0080 (attract mode), state 0.
constexpr uint32_t kAttractStateZero = 0x00800000;
// Bit 9 of w_flow_flags (bit 1 of its high byte): keep the player tasks at a stop.
constexpr uint32_t kKeepPlayersBit = 1;

constexpr int kFlowSlot = 60;

}  // namespace

static void attract_flow_restart(RcCallScope);

// Starts the slot-0 task, then the second half below. Neither start's result is tested:
// a slot still running keeps its record, counters included, and the flow task simply
// finds state 0 on its next run.
RC_ROUTINE(0x00202E, rc_game_flow_restart) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                              // 00202E MOVEQ #0,D0
    RC_JSR_L(0x002036, rc_task_start_noargs);                      // 002030 JSR rc_task_start_noargs
    RC_TAIL_CALL(attract_flow_restart);                            // 2036
}

// The whole long 0x1017A4 is written, so every flag bit but attract mode is cleared.
static void attract_flow_restart(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_motion_freeze);          // 002036 CLR.W (w_motion_freeze).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4));                              // 00203C MOVE.L #$00800000,D0
    move_l(0, kAttractStateZero);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4));                             // 002042 MOVE.L D0,(w_flow_flags).L
    move_l_m(w_flow_flags, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlowSlot);                        // 002048 MOVEQ #60,D0
    RC_JMP_TAIL(rc_task_start_noargs);                             // 00204A JMP rc_task_start_noargs
}

// The same tail entered on its own, as a whole (the tests run it so).
void rc_attract_flow_restart() { attract_flow_restart(RcCallScope{}); }

// A fixed wait of 15228 cycles inside the sprite-script sequence's frame loop. The body
// of its loop only sets N and Z from the long D1; a frame end or the interrupt may come at
// its check point.
RC_ROUTINE(0x002624, rc_sprite_script_wait) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2));                          // 002624 MOVE.W #399,D0
    move_w(0, 399);
    RC_LABEL(0x002628);
    for (int i = 0; i < 7; ++i) {                                  // 002628 TST.L D1, seven times
        RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[1]);
    }
    RC_DBRA(0, 0x002636, 0x002628);                                // 002636 DBRA D0
    RC_RTS();                                                      // 00263A RTS
}

// Ends the stage controller and the play tasks, clears the play area and frees every
// bullet record. Slots 2 to 59 are ended, or, while w_flow_flags bit 9 asks to keep the
// player tasks, slots 4 to 60 (the flow task then ends too); slot 0 always survives. The
// keep bit is cleared afterwards.
RC_ROUTINE(0x00263C, rc_tasks_stop_and_clear) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                              // 00263C MOVEQ #1,D0
    RC_JSR_L(0x002644, rc_task_kill);                              // 00263E JSR rc_task_kill
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                              // 002644 MOVEQ #2,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 57);                             // 002646 MOVEQ #57,D2
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                         // 002648 BTST #1,(w_flow_flags).L
    btst_b(RB(w_flow_flags), kKeepPlayersBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002650, 0x002656);               // 002650 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 56);                             // 002652 MOVEQ #56,D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                              // 002654 MOVEQ #4,D0
    RC_LABEL(0x002656);
    RC_JSR_L(0x00265C, rc_task_kill);                              // 002656 JSR rc_task_kill
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // 00265C ADDQ.W #1,D0
    add_w(0, 1);
    RC_DBRA(2, 0x00265E, 0x002656);                                // 00265E DBRA D2

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPlayAreaStart);            // 002662 LEA (w_p1_shot_list).L,A0
    RC_LABEL(0x002668);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2));                              // 002668 CLR.W (A0)+
    clr_w_m(CPU.a[0]); CPU.a[0] += 2;
    RC_CYC(vxm_t_cmpa(EA_IMM, 4));                                 // 00266A CMPA.L #w_palette_buf,A0
    cmpa_l(0, kPlayAreaEnd);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x002670, 0x002668);              // 002670 BNE.S

    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // 002672 BCLR #1,(w_flow_flags).L
    {
        const uint32_t v = RB(w_flow_flags);
        btst_l(v, kKeepPlayersBit);
        WB(w_flow_flags, v & ~(1u << kKeepPlayersBit));
    }

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullets);                 // 00267A LEA (w_bullets).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2));                          // 002680 MOVE.W #244,D0
    move_w(0, kBulletCount - 1);
    RC_LABEL(0x002684);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));                         // 002684 MOVE.W #$FFFF,6(A0)
    move_w_m(CPU.a[0] + kBulletFree, 0xFFFF);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kBulletSize;            // 00268A LEA 64(A0),A0
    RC_DBRA(0, 0x00268E, 0x002684);                                // 00268E DBRA D0
    RC_RTS();                                                      // 002692 RTS
}
