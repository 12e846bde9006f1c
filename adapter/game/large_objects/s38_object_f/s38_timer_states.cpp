// Large object F's five timed attack states. Each frame the main calls the routine of the
// current state through the table at 0x036BC4 (the head's word +2 holds 4 x state); the
// state counts its timer, arms the main's fire countdowns, sets the animation scripts of
// records 22 and 23, makes its one trail request of the object's life and picks the next
// state. The states only set fields: the main moves, fires and draws.
#include "s38_large_object_f.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_large_f;

// The table: five 4-byte BRA.W entries, each one the routine it branches to.
RC_ROUTINE(0x036BC4, rc_large_f_timer_state_entry_0) { RC_BRA_TAIL(rc_large_f_timer_state_0); }   // 036BC4 BRA.W rc_large_f_timer_state_0
RC_ROUTINE(0x036BC8, rc_large_f_timer_state_entry_1) { RC_BRA_TAIL(rc_large_f_timer_state_1); }   // 036BC8 BRA.W rc_large_f_timer_state_1
RC_ROUTINE(0x036BCC, rc_large_f_timer_state_entry_2) { RC_BRA_TAIL(rc_large_f_timer_state_2); }   // 036BCC BRA.W rc_large_f_timer_state_2
RC_ROUTINE(0x036BD0, rc_large_f_timer_state_entry_3) { RC_BRA_TAIL(rc_large_f_timer_state_3); }   // 036BD0 BRA.W rc_large_f_timer_state_3
RC_ROUTINE(0x036BD4, rc_large_f_timer_state_entry_4) { RC_BRA_TAIL(rc_large_f_timer_state_4); }   // 036BD4 BRA.W rc_large_f_timer_state_4

// State 0: counts its timer (not at all once both sides' turrets are down), then arms the
// turret countdowns and record 11's bursts and passes to state 1.
RC_ROUTINE(0x036BD8, rc_large_f_timer_state_0) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 036BD8 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036BDE, 0x036BE6);                                   // 036BDE BEQ.S arm
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer0, 1);                    // 036BE0 SUBQ.W #1,848(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036BE4, 0x036C10);                                   // 036BE4 BNE.S done
    RC_LABEL(0x036BE6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun1Count, 120);       // 036BE6 MOVE.B #120,930(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun2Count, 88);        // 036BEC MOVE.B #88,932(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun4Count, 124);       // 036BF2 MOVE.B #124,940(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun5Count, 89);        // 036BF8 MOVE.B #89,942(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kBurstCount, 120);      // 036BFE MOVE.B #120,380(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer0, 1500);         // 036C04 MOVE.W #1500,848(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 036C0A MOVE.W #4,2(A6)
    RC_LABEL(0x036C10);
    RC_RTS();                                                                           // 036C10 RTS
}

// State 1, only while a core stands: once in the object's life two trails beside the head
// and the cores made hittable; at the timer's end the cores' fan countdowns, a new turning
// sense for both, and state 2. With no core it passes on at once.
RC_ROUTINE(0x036C12, rc_large_f_timer_state_1) {
    bool found = false;
    uint32_t entry = 0;
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 036C12 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036C16, 0x036C66);                                   // 036C16 BEQ.S to_state2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTrailBits, 1);          // 036C18 BSET #1,351(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C1E, 0x036C42);                                   // 036C1E BNE.S count
    RC_JSR_L(0x036C26, rc_trail_slot_find);                                            // 036C20 JSR rc_trail_slot_find
    // Requests go only into free entries of the table: none found writes nothing, and the
    // second goes in only where the entry after the found one lies in the table and is
    // free (the plain code would write it over another request, or past the table).
    found = vxm_cond(CC_CC);
    entry = CPU.a[0];
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), CPU.a[6]);      // 036C26 MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), 0x0780F100);   // 036C28 MOVE.L #$0780F100,(A0)+
    found = found && trail_entry_free(entry + 8);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), CPU.a[6]);      // 036C2E MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), 0x07800F00);   // 036C30 MOVE.L #$07800F00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCore1Status, kCoreActive);      // 036C36 MOVE.B #$E1,96(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCore2Status, kCoreActive);      // 036C3C MOVE.B #$E1,192(A6)
    RC_LABEL(0x036C42);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer1, 1);                    // 036C42 SUBQ.W #1,850(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C46, 0x036C6C);                                   // 036C46 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun3Count, 64);        // 036C48 MOVE.B #64,938(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun6Count, 64);        // 036C4E MOVE.B #64,944(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kCore1Flags, 0);         // 036C54 BCHG #0,97(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kCore2Flags, 0);         // 036C5A BCHG #0,193(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer1, 1200);         // 036C60 MOVE.W #1200,850(A6)
    RC_LABEL(0x036C66);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState2);       // 036C66 MOVE.W #8,2(A6)
    RC_LABEL(0x036C6C);
    RC_RTS();                                                                           // 036C6C RTS
}

// State 2: once in the object's life a trail ahead of the head. Its first run-out starts
// records 22 and 23 on one script and arms record 11's volleys and launches; the second
// re-arms them for the next visit and picks the next state: state 3 at random or after
// +957 passes, otherwise by how many turrets and cores are down.
RC_ROUTINE(0x036C72, rc_large_f_timer_state_2) {
    bool found = false;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTrailBits, 2);          // 036C72 BSET #2,351(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C78, 0x036C88);                                   // 036C78 BNE.S count
    RC_JSR_L(0x036C80, rc_trail_slot_find);                                            // 036C7A JSR rc_trail_slot_find
    found = vxm_cond(CC_CC);   // none free: nothing written
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), CPU.a[6]);  // 036C80 MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); trail_put(found, CPU.a[0], 0x04800000);           // 036C82 MOVE.L #$04800000,(A0)
    RC_LABEL(0x036C88);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer2, 1);                    // 036C88 SUBQ.W #1,852(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C8C, 0x036CC4);                                   // 036C8C BNE.S done
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase2, 0);             // 036C8E BSET #0,372(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C94, 0x036CC6);                                   // 036C94 BNE.S second
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_VOLLEYS);                        // 036C96 LEA (LARGE_F_SCRIPT_VOLLEYS).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22, CPU.a[0]);    // 036C9C MOVE.L A0,722(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22 + 4, CPU.a[0]);// 036CA0 MOVE.L A0,726(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23, CPU.a[0]);    // 036CA4 MOVE.L A0,754(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23 + 4, CPU.a[0]);// 036CA8 MOVE.L A0,758(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer2, 600);          // 036CAC MOVE.W #600,852(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolley1Count, 88);     // 036CB2 MOVE.B #88,373(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVolley2Count, 0x6068); // 036CB8 MOVE.W #$6068,954(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kLaunchCount, 112);     // 036CBE MOVE.B #112,956(A6)
    RC_LABEL(0x036CC4);
    RC_RTS();                                                                           // 036CC4 RTS
    RC_LABEL(0x036CC6);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase2);                         // 036CC6 CLR.B 372(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer2, 88);           // 036CCA MOVE.W #88,852(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolley1Count, 96);     // 036CD0 MOVE.B #96,373(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVolley2Count, 0x6870); // 036CD6 MOVE.W #$6870,954(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kLaunchCount, 120);     // 036CDC MOVE.B #120,956(A6)
    RC_JSR_L(0x036CE8, rc_random_byte);                                                // 036CE2 JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_MI), 0x036CE8, 0x036D12);                                   // 036CE8 BMI.S to_state3
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kPassesLeft, 1);                // 036CEA SUBQ.B #1,957(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036CEE, 0x036D12);                                   // 036CEE BEQ.S to_state3
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 036CF0 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036CF6, 0x036D0C);                                   // 036CF6 BNE.S to_state0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 036CF8 MOVE.W #4,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 036CFE TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D02, 0x036D0A);                                   // 036D02 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState4);       // 036D04 MOVE.W #16,2(A6)
    RC_LABEL(0x036D0A);
    RC_RTS();                                                                           // 036D0A RTS
    RC_LABEL(0x036D0C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kState);                          // 036D0C CLR.W 2(A6)
    RC_RTS();                                                                           // 036D10 RTS
    RC_LABEL(0x036D12);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState3);       // 036D12 MOVE.W #12,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPassesLeft, 4);        // 036D18 MOVE.B #4,957(A6)
    RC_RTS();                                                                           // 036D1E RTS
}

// State 3: the first run-out gives records 22 and 23 scripts of their own; the second
// sends the head to its station (mode byte 1), starts the station fade and turns the head
// at random; once the main has cleared the mode byte the state passes on with a short
// timer for the next one.
RC_ROUTINE(0x036D24, rc_large_f_timer_state_3) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase3), 2);           // 036D24 BTST #2,855(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036D2A, 0x036D7A);                                   // 036D2A BEQ.S count
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMode));                          // 036D2C TST.B 10(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D30, 0x036DAA);                                   // 036D30 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer3, 0x2000);       // 036D32 MOVE.W #$2000,854(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 036D38 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D3E, 0x036D6A);                                   // 036D3E BNE.S to_state0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 036D40 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036D44, 0x036D58);                                   // 036D44 BEQ.S to_state4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 036D46 MOVE.W #4,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStateBits);                      // 036D4C CLR.B 349(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer1, 175);          // 036D50 MOVE.W #175,850(A6)
    RC_RTS();                                                                           // 036D56 RTS
    RC_LABEL(0x036D58);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState4);       // 036D58 MOVE.W #16,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase4);                         // 036D5E CLR.B 348(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer4, 175);          // 036D62 MOVE.W #175,856(A6)
    RC_RTS();                                                                           // 036D68 RTS
    RC_LABEL(0x036D6A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kState);                          // 036D6A CLR.W 2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStateBits);                      // 036D6E CLR.B 349(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer0, 175);          // 036D72 MOVE.W #175,848(A6)
    RC_RTS();                                                                           // 036D78 RTS
    RC_LABEL(0x036D7A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer3, 1);                    // 036D7A SUBQ.B #1,854(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D7E, 0x036DAA);                                   // 036D7E BNE.S done
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase3, 0);             // 036D80 BSET #0,855(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D86, 0x036DAC);                                   // 036D86 BNE.S second
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer3, 120);          // 036D88 MOVE.B #120,854(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_22);                             // 036D8E LEA (LARGE_F_SCRIPT_22).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22, CPU.a[0]);    // 036D94 MOVE.L A0,722(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22 + 4, CPU.a[0]);// 036D98 MOVE.L A0,726(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_23);                             // 036D9C LEA (LARGE_F_SCRIPT_23).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23, CPU.a[0]);    // 036DA2 MOVE.L A0,754(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23 + 4, CPU.a[0]);// 036DA6 MOVE.L A0,758(A6)
    RC_LABEL(0x036DAA);
    RC_RTS();                                                                           // 036DAA RTS
    RC_LABEL(0x036DAC);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_STATION);                        // 036DAC LEA (LARGE_F_SCRIPT_STATION).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22, CPU.a[0]);    // 036DB2 MOVE.L A0,722(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22 + 4, CPU.a[0]);// 036DB6 MOVE.L A0,726(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23, CPU.a[0]);    // 036DBA MOVE.L A0,754(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23 + 4, CPU.a[0]);// 036DBE MOVE.L A0,758(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase3, 2);             // 036DC2 BSET #2,855(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMode, 1);              // 036DC8 MOVE.B #1,10(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_FADE_SOURCE);                          // 036DCE LEA (LARGE_F_FADE_SOURCE).L,A0
    RC_JSR_L(0x036DDA, rc_fade_start_04);                                              // 036DD4 JSR rc_fade_start_04
    RC_JSR_L(0x036DE0, rc_random_byte);                                                // 036DDA JSR rc_random_byte
    // r + 64 from 128 up, r + 192 below: the head faces into 192-255 or 0-63.
    RC_BCC_FWD(vxm_cond(CC_MI), 0x036DE0, 0x036DE6);                                   // 036DE0 BMI.S quarter
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                     // 036DE2 ADDI.B #$80,D0
    RC_LABEL(0x036DE6);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x40);                                     // 036DE6 ADDI.B #$40,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kHeading, CPU.d[0]);     // 036DEA MOVE.B D0,27(A6)
    RC_RTS();                                                                           // 036DEE RTS
}

// State 4, reached only with both sides' turrets down: once in the object's life a trail
// on the head; two run-outs of its timer, then record 7's countdowns and the next state.
RC_ROUTINE(0x036DF2, rc_large_f_timer_state_4) {
    bool found = false;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTrailBits, 3);          // 036DF2 BSET #3,351(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036DF8, 0x036E02);                                   // 036DF8 BNE.S count
    RC_JSR_L(0x036E00, rc_trail_slot_find);                                            // 036DFA JSR rc_trail_slot_find
    // The offset long stays as found: a free entry's is 0, the head's own position. None
    // free: nothing written.
    found = vxm_cond(CC_CC);
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); trail_put(found, CPU.a[0], CPU.a[6]);        // 036E00 MOVE.L A6,(A0)
    RC_LABEL(0x036E02);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer4, 1);                    // 036E02 SUBQ.W #1,856(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036E06, 0x036E3C);                                   // 036E06 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer4, 900);          // 036E08 MOVE.W #900,856(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase4, 0);             // 036E0E BSET #0,348(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036E14, 0x036E3C);                                   // 036E14 BEQ.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreVolleyCount, 0xBF);// 036E16 MOVE.B #$BF,255(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreLaunchCount, 0xFF);// 036E1C MOVE.B #$FF,251(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 036E22 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036E28, 0x036E3E);                                   // 036E28 BNE.S to_state0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 036E2A MOVE.W #4,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 036E30 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036E34, 0x036E3C);                                   // 036E34 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState2);       // 036E36 MOVE.W #8,2(A6)
    RC_LABEL(0x036E3C);
    RC_RTS();                                                                           // 036E3C RTS
    RC_LABEL(0x036E3E);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kState);                          // 036E3E CLR.W 2(A6)
    RC_RTS();                                                                           // 036E42 RTS
}
