// Large object B's three bullet volleys, each armed by its request byte in B's work area:
// the twin fans from parts 15 and 16, the spread from part 14 (random fast shots and a wide
// fan that leaves out the middle), and the aimed fan from part 14 on every eighth frame.
// Each fires a counted number of volleys at its interval, aimed at the target player, and
// clears its request after the last; a volley without a player to aim at still counts.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Bytes of B's work area (from part 0, A6).
constexpr uint32_t kFanRequest = 642, kFanDelay = 674, kFanCountdown = 683, kFanReload = 684, kFanCount = 628;
constexpr uint32_t kSpreadRequest = 645, kSpreadDelay = 677, kSpreadCountdown = 618, kSpreadCount = 620;
constexpr uint32_t kAimedRequest = 655, kAimedCount = 626;
// The origins: the position longs of parts 14, 15 and 16.
constexpr uint32_t kPart14 = 454, kPart15 = 486, kPart16 = 518;
constexpr uint32_t kTarget = 5;                  // TaskRecord: the target player byte
constexpr uint32_t kFanInterval = 14, kSpreadIntervals = 0x0808, kAimedVolleys = 8;
// The bullet words: type in the low word, a signed speed offset in the high word.
constexpr uint32_t kFanFast = 0xFFFB0000, kFanFine = 0xFFF70011;
constexpr uint32_t kSpreadFast = 0x00020018, kSpreadFine = 0x00020026;
constexpr uint32_t kAimedFirst = 7, kAimedSide = 0xFFFC0000, kSpeedStep = 0x00020000;
constexpr uint32_t kFanOrigin1 = 0x017FFDC0, kFanOrigin2 = 0x01800240, kFanShiftY = 0x200;
constexpr uint32_t kBackX = 0x05000000;          // x - 0x500 as a long

// The set-up of one shot of a twin fan, before its fire entry: D0 := its bullet word, D1's
// low byte moves by `turn`, D2's low (y) word by `dy`. A shot that follows one of the same
// word loads none.
void fan_aim(uint32_t word, int turn, int dy) {
    if (word != 0) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, word); }                 // MOVE.L #word,D0
    if (turn > 0 && turn <= 8) { RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, (uint32_t)turn); }   // ADDQ.B #n,D1
    else if (turn < 0 && turn >= -8) { RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, (uint32_t)-turn); }   // SUBQ.B #n,D1
    else if (turn > 0) { RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, (uint32_t)turn); }          // ADDI.B #n,D1
    else if (turn < 0) { RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, (uint32_t)-turn); }         // SUBI.B #n,D1
    if (dy > 0) { RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, (uint32_t)dy); }                   // ADDI.W #dy,D2
    else if (dy < 0) { RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, (uint32_t)-dy); }             // SUBI.W #dy,D2
}

}  // namespace

// The twin fans: a volley in the first active frame, then every 14 frames; seven shots from
// each origin with the second bullet set, six with the first.
RC_ROUTINE(0x02FD48, rc_b_twin_fans) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFanRequest));              // 02FD48 TST.B 642(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02FD4C, 0x02FD58);                              // 02FD4C BPL.S: not armed
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFanDelay));                // 02FD4E TST.B 674(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FD52, 0x02FD5A);                              // 02FD52 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFanDelay, 1);             // 02FD54 SUBQ.B #1,674(A6)
    RC_LABEL(0x02FD58);
    RC_RTS();                                                                     // 02FD58 RTS
    RC_LABEL(0x02FD5A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                         // 02FD5A BSET #0,642(A6)
    RC_BCC_FWD(bset_b_m(CPU.a[6] + kFanRequest, 0), 0x02FD60, 0x02FD78);          // 02FD60 BNE.S: not the first frame
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFanCountdown, 1); // 02FD62 MOVE.B #1,683(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFanReload, kFanInterval);   // 02FD68 MOVE.B #14,684(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kTarget, 1);               // 02FD6E ADDQ.B #1,5(A5)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kTarget, 1);               // 02FD72 ANDI.B #1,5(A5)
    RC_LABEL(0x02FD78);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFanCountdown, 1);         // 02FD78 SUBQ.B #1,683(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02FD7C, 0x02FEBE);                             // 02FD7C BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFanCountdown, RB(CPU.a[6] + kFanReload));   // 02FD80 MOVE.B 684(A6),683(A6)
    RC_JSR_L(0x02FD8C, rc_dir_to_player_256);                                     // 02FD86 JSR rc_dir_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x02FD8C, 0x02FEB4);                             // 02FD8C BCS.W: no player
    // Group one, from part 15 (x + 0x180, y - 0x40 as one long addition).
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPart15));      // 02FD90 MOVE.L 486(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kFanOrigin1);                         // 02FD94 ADDI.L #$017FFDC0,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kFanShiftY);                          // 02FD9A ADDI.W #$200,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                             // 02FD9E MOVEQ #0,D3
    fan_aim(kFanFast, 0, 0);                                                      // 2FDA0 d, 0
    RC_JSR_L(0x02FDAC, rc_bullet_fire_fast_fine);                                 // 02FDA6 JSR rc_bullet_fire_fast_fine
    fan_aim(kFanFine, 8, -0x100);                                                 // 2FDAC d + 8, -0x100
    RC_JSR_L(0x02FDBE, rc_bullet_fire_fine);                                      // 02FDB8 JSR rc_bullet_fire_fine
    fan_aim(kFanFast, 8, -0x100);                                                 // 2FDBE d + 16, -0x200
    RC_JSR_L(0x02FDD0, rc_bullet_fire_fast_fine);                                 // 02FDCA JSR rc_bullet_fire_fast_fine
    fan_aim(kFanFine, -24, 0x300);                                                // 2FDD0 d - 8, +0x100
    RC_JSR_L(0x02FDE4, rc_bullet_fire_fine);                                      // 02FDDE JSR rc_bullet_fire_fine
    fan_aim(kFanFast, -8, 0x100);                                                 // 2FDE4 d - 16, +0x200
    RC_JSR_L(0x02FDF6, rc_bullet_fire_fast_fine);                                 // 02FDF0 JSR rc_bullet_fire_fast_fine
    fan_aim(kFanFine, -8, 0x100);                                                 // 2FDF6 d - 24, +0x300
    RC_JSR_L(0x02FE08, rc_bullet_fire_fine);                                      // 02FE02 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                       // 02FE08 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FE0E, 0x02FE1E);                              // 02FE0E BEQ.S
    fan_aim(0, 48, -0x600);                                                       // 2FE10 d + 24, -0x300
    RC_JSR_L(0x02FE1E, rc_bullet_fire_fine);                                      // 02FE18 JSR rc_bullet_fire_fine
    RC_LABEL(0x02FE1E);
    RC_JSR_L(0x02FE24, rc_dir_to_player_256);                                     // 02FE1E JSR rc_dir_to_player_256
    // Group two, from part 16 (x + 0x180, y + 0x40).
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPart16));      // 02FE24 MOVE.L 518(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kFanOrigin2);                         // 02FE28 ADDI.L #$01800240,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kFanShiftY);                          // 02FE2E SUBI.W #$200,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                             // 02FE32 MOVEQ #0,D3
    fan_aim(kFanFast, 0, 0);                                                      // 2FE34 d, 0
    RC_JSR_L(0x02FE40, rc_bullet_fire_fast_fine);                                 // 02FE3A JSR rc_bullet_fire_fast_fine
    fan_aim(kFanFine, 8, -0x100);                                                 // 2FE40 d + 8, -0x100
    RC_JSR_L(0x02FE52, rc_bullet_fire_fine);                                      // 02FE4C JSR rc_bullet_fire_fine
    fan_aim(kFanFast, 8, -0x100);                                                 // 2FE52 d + 16, -0x200
    RC_JSR_L(0x02FE64, rc_bullet_fire_fast_fine);                                 // 02FE5E JSR rc_bullet_fire_fast_fine
    fan_aim(kFanFine, -24, 0x300);                                                // 2FE64 d - 8, +0x100
    RC_JSR_L(0x02FE78, rc_bullet_fire_fine);                                      // 02FE72 JSR rc_bullet_fire_fine
    fan_aim(kFanFast, -8, 0x100);                                                 // 2FE78 d - 16, +0x200
    RC_JSR_L(0x02FE8A, rc_bullet_fire_fast_fine);                                 // 02FE84 JSR rc_bullet_fire_fast_fine
    fan_aim(kFanFine, 40, -0x500);                                                // 2FE8A d + 24, -0x300
    RC_JSR_L(0x02FE9E, rc_bullet_fire_fine);                                      // 02FE98 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                       // 02FE9E TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FEA4, 0x02FEB4);                              // 02FEA4 BEQ.S
    fan_aim(0, -48, 0x600);                                                       // 2FEA6 d - 24, +0x300
    RC_JSR_L(0x02FEB4, rc_bullet_fire_fine);                                      // 02FEAE JSR rc_bullet_fire_fine
    RC_LABEL(0x02FEB4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFanCount, 1);             // 02FEB4 SUBQ.B #1,628(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02FEB8, 0x02FEBE);                              // 02FEB8 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kFanRequest);                // 02FEBA CLR.B 642(A6)
    RC_LABEL(0x02FEBE);
    RC_RTS();                                                                     // 02FEBE RTS
}

// The spread: its first volley in the eighth active frame, then every eight; one random
// fast shot (three with the second bullet set) and fourteen fine ones outside d +- 16.
RC_ROUTINE(0x02FECA, rc_b_spread) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSpreadRequest));           // 02FECA TST.B 645(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02FECE, 0x02FEDA);                              // 02FECE BPL.S: not armed
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSpreadDelay));             // 02FED0 TST.B 677(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FED4, 0x02FEDC);                              // 02FED4 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpreadDelay, 1);          // 02FED6 SUBQ.B #1,677(A6)
    RC_LABEL(0x02FEDA);
    RC_RTS();                                                                     // 02FEDA RTS
    RC_LABEL(0x02FEDC);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                         // 02FEDC BSET #0,645(A6)
    RC_BCC_FWD(bset_b_m(CPU.a[6] + kSpreadRequest, 0), 0x02FEE2, 0x02FEF4);       // 02FEE2 BNE.S: not the first frame
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpreadCountdown, kSpreadIntervals);   // 02FEE4 MOVE.W #$808,618(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kTarget, 1);               // 02FEEA ADDQ.B #1,5(A5)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kTarget, 1);               // 02FEEE ANDI.B #1,5(A5)
    RC_LABEL(0x02FEF4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpreadCountdown, 1);      // 02FEF4 SUBQ.B #1,618(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02FEF8, 0x02FF94);                             // 02FEF8 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kSpreadCountdown, RB(CPU.a[6] + kSpreadCountdown + 1));   // 02FEFC MOVE.B 619(A6),618(A6)
    RC_JSR_L(0x02FF08, rc_dir_to_player_256);                                     // 02FF02 JSR rc_dir_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x02FF08, 0x02FF8A);                             // 02FF08 BCS.W: no player
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                     // 02FF0C MOVE.W D1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                             // 02FF0E MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPart14));      // 02FF10 MOVE.L 454(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kBackX);                              // 02FF14 SUBI.L #$05000000,D2
    RC_JSR_L(0x02FF20, rc_random_tab64b);                                         // 02FF1A JSR rc_random_tab64b
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                     // 02FF20 MOVE.W D0,D1
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);                                       // 02FF22 LSL.W #2,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 4);                                   // 02FF24 SUBQ.W #4,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[7]);                        // 02FF26 ADD.W D7,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x00FF);                              // 02FF28 ANDI.W #$FF,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSpreadFast);                 // 02FF2C MOVE.L #$20018,D0
    RC_JSR_L(0x02FF38, rc_bullet_fire_fast_fine);                                 // 02FF32 JSR rc_bullet_fire_fast_fine
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                       // 02FF38 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FF3E, 0x02FF50);                              // 02FF3E BEQ.S
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);                                   // 02FF40 ADDQ.W #4,D1
    RC_JSR_L(0x02FF48, rc_bullet_fire_fast_fine);                                 // 02FF42 JSR rc_bullet_fire_fast_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 8);                                   // 02FF48 SUBQ.W #8,D1
    RC_JSR_L(0x02FF50, rc_bullet_fire_fast_fine);                                 // 02FF4A JSR rc_bullet_fire_fast_fine
    RC_LABEL(0x02FF50);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSpreadFine);                 // 02FF50 MOVE.L #$20026,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                     // 02FF56 MOVE.W D7,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 16);                                  // 02FF58 ADDI.W #16,D1
    RC_JSR_L(0x02FF62, rc_bullet_fire_fine);                                      // 02FF5C JSR rc_bullet_fire_fine
    RC_CYC(VXM_T_MOVEQ); moveq(4, 5);                                             // 02FF62 MOVEQ #5,D4
    RC_LABEL(0x02FF64);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 6);                                   // 02FF64 ADDQ.W #6,D1
    RC_JSR_L(0x02FF6C, rc_bullet_fire_fine);                                      // 02FF66 JSR rc_bullet_fire_fine
    RC_DBRA(4, 0x02FF6C, 0x02FF64);                                               // 02FF6C DBRA D4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                     // 02FF70 MOVE.W D7,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 16);                                  // 02FF72 SUBI.W #16,D1
    RC_JSR_L(0x02FF7C, rc_bullet_fire_fine);                                      // 02FF76 JSR rc_bullet_fire_fine
    RC_CYC(VXM_T_MOVEQ); moveq(4, 5);                                             // 02FF7C MOVEQ #5,D4
    RC_LABEL(0x02FF7E);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 6);                                   // 02FF7E SUBQ.W #6,D1
    RC_JSR_L(0x02FF86, rc_bullet_fire_fine);                                      // 02FF80 JSR rc_bullet_fire_fine
    RC_DBRA(4, 0x02FF86, 0x02FF7E);                                               // 02FF86 DBRA D4
    RC_LABEL(0x02FF8A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpreadCount, 1);          // 02FF8A SUBQ.B #1,620(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02FF8E, 0x02FF94);                              // 02FF8E BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpreadRequest);             // 02FF90 CLR.B 645(A6)
    RC_LABEL(0x02FF94);
    RC_RTS();                                                                     // 02FF94 RTS
}

// The aimed fan: armed, a volley on every frame whose w_frame_count is a multiple of 8,
// eight volleys of twelve shots.
RC_ROUTINE(0x030578, rc_b_aimed_fan) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAimedRequest));            // 030578 TST.B 655(A6)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x03057C, 0x03060C);                             // 03057C BPL.W: not armed
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                         // 030580 BSET #0,655(A6)
    RC_BCC_FWD(bset_b_m(CPU.a[6] + kAimedRequest, 0), 0x030586, 0x03058E);        // 030586 BNE.S: not the first frame
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAimedCount, kAimedVolleys);   // 030588 MOVE.B #8,626(A6)
    RC_LABEL(0x03058E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));          // 03058E MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                   // 030594 ANDI.W #7,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030598, 0x03060C);                              // 030598 BNE.S
    RC_JSR_L(0x0305A0, rc_dir_to_player_256);                                     // 03059A JSR rc_dir_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0305A0, 0x030602);                              // 0305A0 BCS.S: no player
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                     // 0305A2 MOVE.W D1,D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPart14));      // 0305A4 MOVE.L 454(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kBackX);                              // 0305A8 SUBI.L #$05000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                             // 0305AE MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, kAimedFirst);                                   // 0305B0 MOVEQ #7,D0
    RC_JSR_L(0x0305B8, rc_bullet_fire_fine);                                      // 0305B2 JSR rc_bullet_fire_fine
    // One side: d + 8 twice, then on by 4, each shot 2 faster.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                     // 0305B8 MOVE.W D6,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 8);                                   // 0305BA ADDQ.W #8,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                             // 0305BC MOVEQ #4,D7
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kAimedSide);                  // 0305BE MOVE.L #$FFFC0000,D0
    RC_JSR_L(0x0305CA, rc_bullet_fire_fine);                                      // 0305C4 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kSpeedStep);                          // 0305CA ADDI.L #$20000,D0
    RC_LABEL(0x0305D0);
    RC_JSR_L(0x0305D6, rc_bullet_fire_fine);                                      // 0305D0 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kSpeedStep);                          // 0305D6 ADDI.L #$20000,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);                                   // 0305DC ADDQ.W #4,D1
    RC_DBRA(7, 0x0305DE, 0x0305D0);                                               // 0305DE DBRA D7
    // The other side: from d - 8 on by 4, five shots.
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                             // 0305E2 MOVEQ #4,D7
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kAimedSide);                  // 0305E4 MOVE.L #$FFFC0000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                             // 0305EA MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                     // 0305EC MOVE.W D6,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 8);                                   // 0305EE SUBQ.W #8,D1
    RC_LABEL(0x0305F0);
    RC_JSR_L(0x0305F6, rc_bullet_fire_fine);                                      // 0305F0 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kSpeedStep);                          // 0305F6 ADDI.L #$20000,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 4);                                   // 0305FC SUBQ.W #4,D1
    RC_DBRA(7, 0x0305FE, 0x0305F0);                                               // 0305FE DBRA D7
    RC_LABEL(0x030602);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAimedCount, 1);           // 030602 SUBQ.B #1,626(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030606, 0x03060C);                              // 030606 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kAimedRequest);              // 030608 CLR.B 655(A6)
    RC_LABEL(0x03060C);
    RC_RTS();                                                                     // 03060C RTS
}
