// Large object E: its init, the damage routine of its breakable parts, the spawns it
// throws off (a kind-0x93 piece from part 1, the kind-0x8F tasks tied to the main gun),
// its burst timer in the side-turret phase and the larger of the players' x positions
// that its turrets wait for.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 22;   // E addresses parts 0-21

// TaskRecord of E.
constexpr uint32_t kVitality = 22, kTimers = 26, kStartup = 30, kAnimStep = 34, kRefY = 36;
constexpr uint32_t kTurns = 40, kLayout = 42, kMoving = 44, kCountdowns = 46, kPhase = 50,
                   kBurst = 52, kSpawnList = 54;
// Part 0's position history: the longs +16, +20, +24 of parts 1-4.
constexpr uint32_t kHistory[12] = {48, 52, 56, 80, 84, 88, 112, 116, 120, 144, 148, 152};

// Offsets from part 0 (A4) of the counters the damage routine keeps.
constexpr uint32_t kClassA = 10, kClassB = 11, kHitKills = 28;
constexpr uint32_t kArmLeft = 220, kArmRight = 221, kArmReload = 222, kCycles = 496;
// Of the part itself.
constexpr uint32_t kColour = 2, kX = 6, kY = 8, kWord16 = 16, kHitPoints = 24, kThreshold = 28;

// The burst timer's fields.
constexpr uint32_t kPart0Flag = 12, kGunPos = 390, kGunRecoil = 410, kGun2Recoil = 506;
constexpr uint32_t kGunPart = 384;

constexpr uint32_t kSpawnedKind8F = 0x8F000000;   // TaskRecord +12: kind, flags, path index
constexpr uint32_t kGroupSlot = 7;

}  // namespace

// Init: the 22 parts from the template, the start values of E's counters, the stage path
// and a position history that starts on the head, so every follower starts there too.
RC_ROUTINE(0x033F46, rc_large_e_init) {
    // Cells 0-21 are written whatever the count byte says: with fewer, the writes would
    // land in other objects' cells.
    if (vxm_part_cells_short(kParts - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 033F46 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, E_TEMPLATE);                                     // 033F48 LEA E_TEMPLATE(PC),A0
    RC_JSR_L(0x033F52, rc_part_setup);                                                   // 033F4C JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);     // 033F52 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                   // 033F56 BSET #0,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, 0x0001C000);   // 033F5E MOVE.L #$1C000,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kTimers, 0x2A300280);     // 033F66 MOVE.L #$2A300280,26(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kStartup, 0x00780000);    // 033F6E MOVE.L #$780000,30(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAnimStep, 1);            // 033F76 MOVE.W #1,34(A5)
    // The volley bullets' modifier starts clear whatever another object left there.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 033F7C MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_large_word0, CPU.d[0]);            // 033F7E MOVE.L D0,(w_large_word0).L
    RC_JSR_L(0x033F8A, rc_motion_path_start);                                            // 033F84 JSR rc_motion_path_start
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kX));                  // 033F8A MOVE.L 6(A6),D0
    for (uint32_t at : kHistory) {                                                       // 33F8E..33FBA MOVE.L D0,d(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + at, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[5] + kRefY, RW(CPU.a[6] + kY)); // 033FBE MOVE.W 8(A6),36(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurns);                            // 033FC4 CLR.W 40(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLayout, 2);              // 033FC8 MOVE.W #2,42(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kMoving);                           // 033FCE CLR.W 44(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kCountdowns, 0x00400002); // 033FD2 MOVE.L #$400002,46(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kPhase, 0x0000C0C0);      // 033FDA MOVE.L #$C0C0,50(A5)
    RC_RTS();                                                                            // 033FE2 RTS
}

// A breakable part's frame, A6 the part, A4 part 0, D6 the offset its wreck moves by and
// D7 its points and counting class: an exploding part only steps its explosion.
RC_ROUTINE(0x035752, rc_large_e_breakable_part) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                  // 035752 MOVE.B 1(A6),D4
    RC_BCC_TAIL(vxm_cond(CC_PL), 0x035756, 0x03575E, rc_large_e_part_hits);                         // 035756 BPL.S: alive
    RC_JMP_TAIL(rc_obj_explode_step);                                                    // 035758 JMP rc_obj_explode_step
}

// Hits flash the colour between 40 and 18; a hit that drives the hit points negative
// scores and destroys the part. Without a hit a part below its threshold blinks.
RC_ROUTINE(0x03575E, rc_large_e_part_hits) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                 // 03575E MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 035760 AND.B (A6),D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x035762, 0x03583C);                                    // 035762 BEQ.W no hit
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                             // 035766 ANDI.B #$E3,(A6)
    RC_JSR_L(0x035770, rc_kill_award);                                                   // 03576A JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));             // 035770 MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035774, 0x035778);                                     // 035774 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 40);                                                   // 035776 MOVEQ #40,D0
    RC_LABEL(0x035778);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x3A);                                       // 035778 EORI.B #$3A,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                      // 03577C TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x035780, 0x035788);                                     // 035780 BMI.S destroyed
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);        // 035782 MOVE.B D0,2(A6)
    RC_RTS();                                                                            // 035786 RTS
    RC_LABEL(0x035788);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[7]);                            // 035788 MOVE.L D7,D0
    RC_JSR_L(0x035790, rc_score_award);                                                  // 03578A JSR rc_score_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[4] + kHitKills, 1);                    // 035790 ADDQ.W #1,28(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                    // 035794 MOVEQ #5,D0
    RC_TAIL(0, rc_large_e_part_destroy);
    RC_LABEL(0x03583C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 40);                                                   // 03583C MOVEQ #40,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kHitPoints));          // 03583E MOVE.W 24(A6),D1
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kThreshold));      // 035842 CMP.W 28(A6),D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035846, 0x035856);                                     // 035846 BCC.S colour
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_frame_count));                 // 035848 MOVE.W (w_frame_count).L,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 14);                                         // 03584E ANDI.W #14,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035852, 0x035856);                                     // 035852 BNE.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 035854 MOVEQ #0,D0
    RC_LABEL(0x035856);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);        // 035856 MOVE.B D0,2(A6)
    RC_RTS();                                                                            // 03585A RTS
}

// Destroys the part now, D0.w the item type to drop (0: none): the wreck moves by D6,
// E counts the part by its class, fragments fly and the explosion starts.
RC_ROUTINE(0x035796, rc_large_e_part_destroy) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[6]);               // 035796 ADD.W D6,8(A6)
    RC_CYC(VXM_T_SWAP); swap(6);                                                         // 03579A SWAP D6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[6]);               // 03579C ADD.W D6,6(A6)
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                        // 0357A0 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0357A2, 0x0357AA);                                     // 0357A2 BEQ.S
    RC_JSR_L(0x0357AA, rc_pool_a9f6_spawn);                                              // 0357A4 JSR rc_pool_a9f6_spawn
    RC_LABEL(0x0357AA);
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[7], 0x2000);                              // 0357AA CMPI.L #$2000,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0357B0, 0x0357FC);                                     // 0357B0 BEQ.S: counts nothing
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[4] + kArmReload), 1);                 // 0357B2 CMPI.B #1,222(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0357B8, 0x0357BE);                                     // 0357B8 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kArmReload, 1);                   // 0357BA SUBQ.B #1,222(A4)
    RC_LABEL(0x0357BE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kArmLeft, 2);                     // 0357BE SUBQ.B #2,220(A4)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kArmRight, 2);                    // 0357C2 ADDQ.B #2,221(A4)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[4] + kClassA);                               // 0357C6 LEA 10(A4),A0
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[7], 0x3000);                              // 0357CA CMPI.L #$3000,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0357D0, 0x0357EE);                                     // 0357D0 BEQ.S count
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(0, kClassB - kClassA);                          // 0357D2 ADDQ.W #1,A0
    RC_CYC(vxm_t_cmpi(EA_IND, 1)); cmpi_b(RB(CPU.a[0]), 1);                              // 0357D4 CMPI.B #1,(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0357D8, 0x0357EE);                                     // 0357D8 BNE.S count
    // The second part of this class: the arms open one step more and the turret phase ends.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kArmLeft, 1);                     // 0357DA SUBQ.B #1,220(A4)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kArmRight, 1);                    // 0357DE ADDQ.B #1,221(A4)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPhase));                          // 0357E2 TST.W 50(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0357E6, 0x0357EE);                                     // 0357E6 BNE.S count
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 1);               // 0357E8 MOVE.W #1,50(A5)
    RC_LABEL(0x0357EE);
    RC_CYC(vxm_t_addq(EA_IND, 1)); addq_b_m(CPU.a[0], 1);                                // 0357EE ADDQ.B #1,(A0)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kClassA), 0x0202);               // 0357F0 CMPI.W #$0202,10(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0357F6, 0x0357FC);                                     // 0357F6 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kCycles);                           // 0357F8 CLR.W 496(A4)
    RC_LABEL(0x0357FC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x20000);                            // 0357FC MOVE.L #$20000,D0
    RC_JSR_L(0x035808, rc_fragment_spawn);                                               // 035802 JSR rc_fragment_spawn
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x20001);                            // 035808 MOVE.L #$20001,D0
    RC_JSR_L(0x035814, rc_fragment_spawn);                                               // 03580E JSR rc_fragment_spawn
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x20002);                            // 035814 MOVE.L #$20002,D0
    RC_JSR_L(0x035820, rc_fragment_spawn);                                               // 03581A JSR rc_fragment_spawn
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x20003);                            // 035820 MOVE.L #$20003,D0
    RC_JSR_L(0x03582C, rc_fragment_spawn);                                               // 035826 JSR rc_fragment_spawn
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kWord16);                           // 03582C CLR.W 16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kThreshold, 8);           // 035830 MOVE.W #8,28(A6)
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                              // 035836 JMP rc_obj_explode_begin_keep
}

// Throws off one kind-0x93 piece from part 1 through the object table. The caller has
// written the block's first two longs through A0; the rest from +10 is written here, and
// written even when the table turns the piece away.
RC_ROUTINE(0x03571E, rc_large_e_piece_throw) {
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(0, 2);                                          // 03571E ADDQ.W #2,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 12);           // 035720 MOVE.B #12,(A0)+
    RC_JSR_L(0x03572A, rc_random_byte);                                                  // 035724 JSR rc_random_byte
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                       // 03572A ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);      // 03572E MOVE.B D0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x30000000);   // 035730 MOVE.L #$30000000,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[4]);      // 035736 MOVE.L D4,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[4] & 0xFFFF);   // 035738 MOVE.W D4,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);      // 03573A MOVE.L D1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x8016);       // 03573C MOVE.W #$8016,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[4] & 0xFFFF);   // 035740 MOVE.W D4,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + 38));                  // 035742 MOVE.L 38(A4),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x00930000);                         // 035746 MOVE.L #$930000,D3
    RC_JMP_TAIL(rc_objtab_spawn);                                                        // 03574C JMP rc_objtab_spawn
}

// The burst timer of the side-turret phase: every 65th unfrozen call a fan of seven
// type-7 shots from the main gun, their speed offsets +8 down to -16; the call that brings
// the count to 80 starts the tasks tied to the gun.
RC_ROUTINE(0x03585C, rc_large_e_burst_timer) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03585C TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035862, 0x0358CE);                                     // 035862 BNE.S rts
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                             // 035864 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03586A, 0x0358CE);                                     // 03586A BNE.S rts
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kBurst, 1);                       // 03586C SUBQ.B #1,52(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035870, 0x0358BA);                                     // 035870 BCC.S no burst
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kBurst, 64);              // 035872 MOVE.B #64,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kGunRecoil, 62);          // 035878 MOVE.W #62,410(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kGun2Recoil, 54);         // 03587E MOVE.W #54,506(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kGunPos));             // 035884 MOVE.L 390(A4),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x01000000);                                 // 035888 ADDI.L #$1000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03588E MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(6, -128);                                                 // 035890 MOVEQ #-128,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0x00080007);                         // 035892 MOVE.L #$80007,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                    // 035898 MOVEQ #6,D7
    RC_LABEL(0x03589A);
    RC_JSR_L(0x0358A0, rc_random_byte);                                                  // 03589A JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                               // 0358A0 ADD.B D0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[6]);                            // 0358A2 MOVE.B D6,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                               // 0358A4 ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                            // 0358A6 MOVE.L D5,D0
    RC_JSR_L(0x0358AE, rc_bullet_fire_fine);                                             // 0358A8 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(5, 0x00040000);                                 // 0358AE SUBI.L #$40000,D5
    RC_DBRA(7, 0x0358B4, 0x03589A);                                                      // 0358B4 DBRA D7
    RC_RTS();                                                                            // 0358B8 RTS
    RC_LABEL(0x0358BA);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kBurst), 80);                    // 0358BA CMPI.B #80,52(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0358C0, 0x0358CE);                                     // 0358C0 BNE.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kPart0Flag, 1);           // 0358C2 MOVE.W #1,12(A4)
    RC_JSR_L(0x0358CE, rc_large_e_particles_start);                                                       // 0358C8 JSR rc_large_e_particles_start
    RC_LABEL(0x0358CE);
    RC_RTS();                                                                            // 0358CE RTS
}

// D0 := the larger of the present players' x words (unsigned; an absent player counts 0),
// D1 := player 2's; both with the high word clear.
RC_ROUTINE(0x0358D0, rc_player_pos6_max) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 0358D0 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 0358D2 MOVEQ #0,D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));                                 // 0358D4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0358DA, 0x0358E2);                                     // 0358DA BPL.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_player1 + kX));                // 0358DC MOVE.W (w_player1+6).L,D0
    RC_LABEL(0x0358E2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));                                 // 0358E2 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0358E8, 0x0358F0);                                     // 0358E8 BPL.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_player2 + kX));                // 0358EA MOVE.W (w_player2+6).L,D1
    RC_LABEL(0x0358F0);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[0]);                        // 0358F0 CMP.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0358F2, 0x0358F6);                                     // 0358F2 BCS.S
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);                            // 0358F4 MOVE.W D1,D0
    RC_LABEL(0x0358F6);
    RC_RTS();                                                                            // 0358F6 RTS
}

// Starts up to 18 kind-0x8F tasks in slot 7's group, each with part 12's address and the
// offset words in its block: every attempt searches the group again from its first slot,
// so as many start as the group has free records.
RC_ROUTINE(0x035E76, rc_large_e_particles_start) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kGroupSlot);                                  // 035E76 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSpawnedKind8F);                     // 035E78 MOVE.L #$8F000000,D3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 035E7E LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[4] + kGunPart);                              // 035E84 LEA 384(A4),A1
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[1]);      // 035E88 MOVE.L A1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x0A40);       // 035E8A MOVE.W #$0A40,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0xEFC0);                   // 035E8E MOVE.W #$EFC0,(A0)
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(2, TaskClassTable);                                  // 035E92 LEA (TaskClassTable).W,A2
    RC_CYC(VXM_T_MOVEQ); moveq(6, 17);                                                   // 035E96 MOVEQ #17,D6
    RC_LABEL(0x035E98);
    // The group's record and size: MOVE.W D0,D4 ; LSL.W #6,D4 ; LEA (w_task_records).L,A0 ;
    // ADDA.W D4,A0 ; MOVE.W D0,D5 ; LSL.W #3,D5 ; MOVE.W 6(A2,D5.W),D5 ; ANDI.W #$FF,D5 ;
    // MOVE.W D0,D4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[0]);                            // 35E98
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(4, 6);                                              // 35E9A
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_task_records);                                  // 35E9C
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[4]);                                   // 35EA2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);                            // 35EA4
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(5, 3);                                              // 35EA6
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(5, RW(CPU.a[2] + 6 + rc_sx_w(CPU.d[5]))); // 35EA8
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0x00FF);                                     // 35EAC
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[0]);                            // 35EB0
    RC_LABEL(0x035EB2);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                   // 035EB2 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x035EB4, 0x035EC2);                                     // 035EB4 BPL.S free
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, 1);                                          // 035EB6 ADDQ.W #1,D4
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 64);                                    // 035EB8 LEA 64(A0),A0
    RC_DBRA(5, 0x035EBC, 0x035EB2);                                                      // 035EBC DBRA D5
    RC_BRA_FWD(0x035EC0, 0x035EE4);                                                      // 035EC0 BRA.S: the group is full
    RC_LABEL(0x035EC2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(4, 0x8000);                                      // 035EC2 ORI.W #$8000,D4
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[4] & 0xFFFF);   // 035EC6 MOVE.W D4,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                         // 035EC8 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);      // 035ECA MOVE.L D1,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[2]);      // 035ECC MOVE.L D2,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[3]);      // 035ECE MOVE.L D3,(A0)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                  // 035ED0 LEA (w_spawn_params).L,A1
    for (int i = 0; i < 7; ++i) {                                                        // 35ED6..35EE2 MOVE.L (A1)+,(A0)+
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        move_l_m(rc_postinc(0, 4), v);
    }
    RC_LABEL(0x035EE4);
    RC_DBRA(6, 0x035EE4, 0x035E98);                                                      // 035EE4 DBRA D6
    RC_RTS();                                                                            // 035EE8 RTS
}
