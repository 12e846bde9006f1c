// The flow-state table behind the game-flow task's jump: one four-byte branch per state
// of w_flow_state, each a routine of its own at its address. A branch charges its 10
// cycles and runs its state's body as the tail, so the body's RTS returns to whoever
// called the flow task; A1, D0 and the other registers reach the body as the jump left
// them.
#include "vxm_rc.h"
#include "vxm_routines.h"

RC_ROUTINE(0x003C44, rc_flow_state0_entry) { RC_BRA_TAIL(rc_flow0_attract_start); }        // state 0
RC_ROUTINE(0x003C48, rc_flow_state1_entry) { RC_BRA_TAIL(rc_flow1_title_screen); }         // state 1
RC_ROUTINE(0x003C4C, rc_flow_state2_entry) { RC_BRA_TAIL(rc_flow2_ranking_screen); }       // state 2
RC_ROUTINE(0x003C50, rc_flow_state3_entry) { RC_BRA_TAIL(rc_flow3_credits_screen); }       // state 3
RC_ROUTINE(0x003C54, rc_flow_state4_entry) { RC_BRA_TAIL(rc_flow4_start_screen); }         // state 4
RC_ROUTINE(0x003C58, rc_flow_state5_entry) { RC_BRA_TAIL(rc_flow5_demo_start); }           // state 5
RC_ROUTINE(0x003C5C, rc_flow_state6_entry) { RC_BRA_TAIL(rc_flow6_player1_start); }        // state 6
RC_ROUTINE(0x003C60, rc_flow_state7_entry) { RC_BRA_TAIL(rc_flow7_player2_start); }        // state 7
RC_ROUTINE(0x003C64, rc_flow_state8_entry) { RC_BRA_TAIL(rc_flow8_continue_screen); }      // state 8
RC_ROUTINE(0x003C68, rc_flow_state9_entry) { RC_BRA_TAIL(rc_flow9_attract_screen); }       // state 9
RC_ROUTINE(0x003C6C, rc_flow_state10_entry) { RC_BRA_TAIL(rc_flow10_continue_countdown); }  // state 10
RC_ROUTINE(0x003C70, rc_flow_state11_entry) { RC_BRA_TAIL(rc_flow11_game_start); }          // state 11
RC_ROUTINE(0x003C74, rc_flow_state12_entry) { RC_BRA_TAIL(rc_flow12_sequence); }            // state 12
RC_ROUTINE(0x003C78, rc_flow_state13_entry) { RC_BRA_TAIL(rc_flow13_picture_screen); }      // state 13
RC_ROUTINE(0x003C7C, rc_flow_state14_entry) { RC_BRA_TAIL(rc_flow14_restart); }             // state 14
