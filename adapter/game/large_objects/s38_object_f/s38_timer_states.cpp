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
RC_ROUTINE(0x036BC4, rc_036bc4) { RC_BRA_TAIL(rc_036bd8); }   // 36BC4 BRA.W rc_036bd8
RC_ROUTINE(0x036BC8, rc_036bc8) { RC_BRA_TAIL(rc_036c12); }   // 36BC8 BRA.W rc_036c12
RC_ROUTINE(0x036BCC, rc_036bcc) { RC_BRA_TAIL(rc_036c72); }   // 36BCC BRA.W rc_036c72
RC_ROUTINE(0x036BD0, rc_036bd0) { RC_BRA_TAIL(rc_036d24); }   // 36BD0 BRA.W rc_036d24
RC_ROUTINE(0x036BD4, rc_036bd4) { RC_BRA_TAIL(rc_036df2); }   // 36BD4 BRA.W rc_036df2

// State 0: counts its timer (not at all once both sides' turrets are down), then arms the
// turret countdowns and record 11's bursts and passes to state 1.
RC_ROUTINE(0x036BD8, rc_036bd8) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 36BD8 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036BDE, 0x036BE6);                                   // 36BDE BEQ.S arm
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer0, 1);                    // 36BE0 SUBQ.W #1,848(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036BE4, 0x036C10);                                   // 36BE4 BNE.S done
    RC_LABEL(0x036BE6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun1Count, 120);       // 36BE6 MOVE.B #120,930(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun2Count, 88);        // 36BEC MOVE.B #88,932(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun4Count, 124);       // 36BF2 MOVE.B #124,940(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun5Count, 89);        // 36BF8 MOVE.B #89,942(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kBurstCount, 120);      // 36BFE MOVE.B #120,380(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer0, 1500);         // 36C04 MOVE.W #1500,848(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 36C0A MOVE.W #4,2(A6)
    RC_LABEL(0x036C10);
    RC_RTS();                                                                           // 36C10 RTS
}

// State 1, only while a core stands: once in the object's life two trails beside the head
// and the cores made hittable; at the timer's end the cores' fan countdowns, a new turning
// sense for both, and state 2. With no core it passes on at once.
RC_ROUTINE(0x036C12, rc_036c12) {
    bool found = false;
    uint32_t entry = 0;
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 36C12 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036C16, 0x036C66);                                   // 36C16 BEQ.S to_state2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTrailBits, 1);          // 36C18 BSET #1,351(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C1E, 0x036C42);                                   // 36C1E BNE.S count
    RC_JSR_L(0x036C26, rc_trail_slot_find);                                            // 36C20 JSR rc_trail_slot_find
    // Requests go only into free entries of the table: none found writes nothing, and the
    // second goes in only where the entry after the found one lies in the table and is
    // free (the plain code would write it over another request, or past the table).
    found = vxm_cond(CC_CC);
    entry = CPU.a[0];
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), CPU.a[6]);      // 36C26 MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), 0x0780F100);   // 36C28 MOVE.L #$0780F100,(A0)+
    found = found && trail_entry_free(entry + 8);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), CPU.a[6]);      // 36C2E MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), 0x07800F00);   // 36C30 MOVE.L #$07800F00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCore1Status, kCoreActive);      // 36C36 MOVE.B #$E1,96(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCore2Status, kCoreActive);      // 36C3C MOVE.B #$E1,192(A6)
    RC_LABEL(0x036C42);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer1, 1);                    // 36C42 SUBQ.W #1,850(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C46, 0x036C6C);                                   // 36C46 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun3Count, 64);        // 36C48 MOVE.B #64,938(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun6Count, 64);        // 36C4E MOVE.B #64,944(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kCore1Flags, 0);         // 36C54 BCHG #0,97(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kCore2Flags, 0);         // 36C5A BCHG #0,193(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer1, 1200);         // 36C60 MOVE.W #1200,850(A6)
    RC_LABEL(0x036C66);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState2);       // 36C66 MOVE.W #8,2(A6)
    RC_LABEL(0x036C6C);
    RC_RTS();                                                                           // 36C6C RTS
}

// State 2: once in the object's life a trail ahead of the head. Its first run-out starts
// records 22 and 23 on one script and arms record 11's volleys and launches; the second
// re-arms them for the next visit and picks the next state: state 3 at random or after
// +957 passes, otherwise by how many turrets and cores are down.
RC_ROUTINE(0x036C72, rc_036c72) {
    bool found = false;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTrailBits, 2);          // 36C72 BSET #2,351(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C78, 0x036C88);                                   // 36C78 BNE.S count
    RC_JSR_L(0x036C80, rc_trail_slot_find);                                            // 36C7A JSR rc_trail_slot_find
    found = vxm_cond(CC_CC);   // none free: nothing written
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(found, rc_postinc(0, 4), CPU.a[6]);  // 36C80 MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); trail_put(found, CPU.a[0], 0x04800000);           // 36C82 MOVE.L #$04800000,(A0)
    RC_LABEL(0x036C88);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer2, 1);                    // 36C88 SUBQ.W #1,852(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C8C, 0x036CC4);                                   // 36C8C BNE.S done
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase2, 0);             // 36C8E BSET #0,372(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036C94, 0x036CC6);                                   // 36C94 BNE.S second
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_VOLLEYS);                        // 36C96 LEA (LARGE_F_SCRIPT_VOLLEYS).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22, CPU.a[0]);    // 36C9C MOVE.L A0,722(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22 + 4, CPU.a[0]);// 36CA0 MOVE.L A0,726(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23, CPU.a[0]);    // 36CA4 MOVE.L A0,754(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23 + 4, CPU.a[0]);// 36CA8 MOVE.L A0,758(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer2, 600);          // 36CAC MOVE.W #600,852(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolley1Count, 88);     // 36CB2 MOVE.B #88,373(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVolley2Count, 0x6068); // 36CB8 MOVE.W #$6068,954(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kLaunchCount, 112);     // 36CBE MOVE.B #112,956(A6)
    RC_LABEL(0x036CC4);
    RC_RTS();                                                                           // 36CC4 RTS
    RC_LABEL(0x036CC6);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase2);                         // 36CC6 CLR.B 372(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer2, 88);           // 36CCA MOVE.W #88,852(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolley1Count, 96);     // 36CD0 MOVE.B #96,373(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVolley2Count, 0x6870); // 36CD6 MOVE.W #$6870,954(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kLaunchCount, 120);     // 36CDC MOVE.B #120,956(A6)
    RC_JSR_L(0x036CE8, rc_random_byte);                                                // 36CE2 JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_MI), 0x036CE8, 0x036D12);                                   // 36CE8 BMI.S to_state3
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kPassesLeft, 1);                // 36CEA SUBQ.B #1,957(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036CEE, 0x036D12);                                   // 36CEE BEQ.S to_state3
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 36CF0 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036CF6, 0x036D0C);                                   // 36CF6 BNE.S to_state0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 36CF8 MOVE.W #4,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 36CFE TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D02, 0x036D0A);                                   // 36D02 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState4);       // 36D04 MOVE.W #16,2(A6)
    RC_LABEL(0x036D0A);
    RC_RTS();                                                                           // 36D0A RTS
    RC_LABEL(0x036D0C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kState);                          // 36D0C CLR.W 2(A6)
    RC_RTS();                                                                           // 36D10 RTS
    RC_LABEL(0x036D12);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState3);       // 36D12 MOVE.W #12,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPassesLeft, 4);        // 36D18 MOVE.B #4,957(A6)
    RC_RTS();                                                                           // 36D1E RTS
}

// State 3: the first run-out gives records 22 and 23 scripts of their own; the second
// sends the head to its station (mode byte 1), starts the station fade and turns the head
// at random; once the main has cleared the mode byte the state passes on with a short
// timer for the next one.
RC_ROUTINE(0x036D24, rc_036d24) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase3), 2);           // 36D24 BTST #2,855(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036D2A, 0x036D7A);                                   // 36D2A BEQ.S count
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMode));                          // 36D2C TST.B 10(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D30, 0x036DAA);                                   // 36D30 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer3, 0x2000);       // 36D32 MOVE.W #$2000,854(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 36D38 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D3E, 0x036D6A);                                   // 36D3E BNE.S to_state0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 36D40 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036D44, 0x036D58);                                   // 36D44 BEQ.S to_state4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 36D46 MOVE.W #4,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStateBits);                      // 36D4C CLR.B 349(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer1, 175);          // 36D50 MOVE.W #175,850(A6)
    RC_RTS();                                                                           // 36D56 RTS
    RC_LABEL(0x036D58);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState4);       // 36D58 MOVE.W #16,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase4);                         // 36D5E CLR.B 348(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer4, 175);          // 36D62 MOVE.W #175,856(A6)
    RC_RTS();                                                                           // 36D68 RTS
    RC_LABEL(0x036D6A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kState);                          // 36D6A CLR.W 2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStateBits);                      // 36D6E CLR.B 349(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer0, 175);          // 36D72 MOVE.W #175,848(A6)
    RC_RTS();                                                                           // 36D78 RTS
    RC_LABEL(0x036D7A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer3, 1);                    // 36D7A SUBQ.B #1,854(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D7E, 0x036DAA);                                   // 36D7E BNE.S done
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase3, 0);             // 36D80 BSET #0,855(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036D86, 0x036DAC);                                   // 36D86 BNE.S second
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer3, 120);          // 36D88 MOVE.B #120,854(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_22);                             // 36D8E LEA (LARGE_F_SCRIPT_22).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22, CPU.a[0]);    // 36D94 MOVE.L A0,722(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22 + 4, CPU.a[0]);// 36D98 MOVE.L A0,726(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_23);                             // 36D9C LEA (LARGE_F_SCRIPT_23).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23, CPU.a[0]);    // 36DA2 MOVE.L A0,754(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23 + 4, CPU.a[0]);// 36DA6 MOVE.L A0,758(A6)
    RC_LABEL(0x036DAA);
    RC_RTS();                                                                           // 36DAA RTS
    RC_LABEL(0x036DAC);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_SCRIPT_STATION);                        // 36DAC LEA (LARGE_F_SCRIPT_STATION).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22, CPU.a[0]);    // 36DB2 MOVE.L A0,722(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript22 + 4, CPU.a[0]);// 36DB6 MOVE.L A0,726(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23, CPU.a[0]);    // 36DBA MOVE.L A0,754(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript23 + 4, CPU.a[0]);// 36DBE MOVE.L A0,758(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase3, 2);             // 36DC2 BSET #2,855(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMode, 1);              // 36DC8 MOVE.B #1,10(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_FADE_SOURCE);                          // 36DCE LEA (LARGE_F_FADE_SOURCE).L,A0
    RC_JSR_L(0x036DDA, rc_fade_start_04);                                              // 36DD4 JSR rc_fade_start_04
    RC_JSR_L(0x036DE0, rc_random_byte);                                                // 36DDA JSR rc_random_byte
    // r + 64 from 128 up, r + 192 below: the head faces into 192-255 or 0-63.
    RC_BCC_FWD(vxm_cond(CC_MI), 0x036DE0, 0x036DE6);                                   // 36DE0 BMI.S quarter
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                     // 36DE2 ADDI.B #$80,D0
    RC_LABEL(0x036DE6);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x40);                                     // 36DE6 ADDI.B #$40,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kHeading, CPU.d[0]);     // 36DEA MOVE.B D0,27(A6)
    RC_RTS();                                                                           // 36DEE RTS
}

// State 4, reached only with both sides' turrets down: once in the object's life a trail
// on the head; two run-outs of its timer, then record 7's countdowns and the next state.
RC_ROUTINE(0x036DF2, rc_036df2) {
    bool found = false;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTrailBits, 3);          // 36DF2 BSET #3,351(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036DF8, 0x036E02);                                   // 36DF8 BNE.S count
    RC_JSR_L(0x036E00, rc_trail_slot_find);                                            // 36DFA JSR rc_trail_slot_find
    // The offset long stays as found: a free entry's is 0, the head's own position. None
    // free: nothing written.
    found = vxm_cond(CC_CC);
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); trail_put(found, CPU.a[0], CPU.a[6]);        // 36E00 MOVE.L A6,(A0)
    RC_LABEL(0x036E02);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer4, 1);                    // 36E02 SUBQ.W #1,856(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036E06, 0x036E3C);                                   // 36E06 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer4, 900);          // 36E08 MOVE.W #900,856(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase4, 0);             // 36E0E BSET #0,348(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036E14, 0x036E3C);                                   // 36E14 BEQ.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreVolleyCount, 0xBF);// 36E16 MOVE.B #$BF,255(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreLaunchCount, 0xFF);// 36E1C MOVE.B #$FF,251(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kTally), kBothSidesDown);      // 36E22 CMPI.W #8,382(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036E28, 0x036E3E);                                   // 36E28 BNE.S to_state0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState1);       // 36E2A MOVE.W #4,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCores));                         // 36E30 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036E34, 0x036E3C);                                   // 36E34 BNE.S done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kState, kState2);       // 36E36 MOVE.W #8,2(A6)
    RC_LABEL(0x036E3C);
    RC_RTS();                                                                           // 36E3C RTS
    RC_LABEL(0x036E3E);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kState);                          // 36E3E CLR.W 2(A6)
    RC_RTS();                                                                           // 36E42 RTS
}
