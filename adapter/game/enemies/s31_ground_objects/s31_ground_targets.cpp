// Four ground types of the eighth enemy group that share one init form (template, part
// set-up, path start): a target that, once shot, lingers for the countdown of its template
// and then drops four items; two targets that explode, one with a bonus item, one with
// fragments, each starting four effect tasks from one table; and a two-part emplacement
// whose gun slides out, fires six aimed shots and slides back, the gun's damage going to
// the body's hit points.
//
// Layout (no listing): each of the first three inits is the 18 bytes up to its template;
// the emplacement's init ends 8 bytes short of its template at 0x02497A. The countdown
// target's update runs from 0x0246E8 to 0x024788, the bonus target's from 0x024808 to
// 0x024888, the fragment target's from 0x0248C6 to 0x02493A and the emplacement's from
// 0x0249B2 to 0x024B3E, short of its shot offsets at 0x024B42. Every call is JSR (xxx).L.
#include "s08_part_cells.h"
#include "s31_two_part_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kPosition = 6, kX = 6, kScrollIndex = 18, kHitPoints = 24;
constexpr uint32_t kCountdown = 28;   // countdown target: frames from the kill to the drop
constexpr uint32_t kPart = 32;

constexpr uint32_t kCountdownTemplate = 0x0246CC, kBonusTemplate = 0x0247AC, kFragmentTemplate = 0x0248AA;
constexpr uint32_t kEmplacementTemplate = 0x02497A;
constexpr uint32_t kTargetBursts = 0x0247C8;     // four 16-byte entries, both exploding targets
constexpr uint32_t kShotOffsets = 0x024B42;      // six longs added to the body's position
constexpr uint32_t kFiveFragments = 0x00040000;  // count - 1 in the high word, type 0
constexpr uint32_t kBonusShift = 0x01FFFE00;     // x - 0x200, y + 0x200 as one long
constexpr uint8_t kHitColour = 0x12;

// The emplacement (TaskRecord; body +28/+29 the wait and its reload)
constexpr uint32_t kSlide = 22;          // word: the gun's slide, 0-0x600
constexpr uint32_t kPhaseWord = 24, kPhase = 25;   // 1 wait/slide out, 2 fire, 4 slide in
constexpr uint32_t kShot = 26;           // word: byte offset of the next shot
constexpr uint32_t kWait = 28, kReload = 29;
constexpr uint32_t kGunHitPoints = kPart + kHitPoints;
constexpr uint16_t kSlideStep = 0x40, kSlideOut = 0x600, kLastShot = 24, kFullHitPoints = 0x7FFF;

// The hit bits of the single-part targets: MOVEQ #$1C,D1 ; AND.B (A6),D1.
void hit_bits() {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
}

}  // namespace

// Countdown target, init.
RC_ROUTINE(0x0246BA, rc_countdown_target_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCountdownTemplate);                                    // 46BA
    RC_JSR_L(0x0246C6, rc_part_setup);                                                         // 46C0
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 46C6, up to 46CC
}

// Countdown target, update. Alive: the window test (before the frame's scroll step),
// hits and the kill, which leaves it shown, no longer hit, with the status 0x8080 from
// the burst. Killed: the countdown runs; when it ends, four items around its x and the
// end, undrawn.
RC_ROUTINE(0x0246E8, rc_countdown_target_update) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                                // 0046E8 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0246EC, 0x024734);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCountdown, 1);                        // 0046EE SUBQ.W #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0246F2, 0x024776);
    // The drop: x0 + 0x2C0, + 0x780, - 0x200, - 0x6C0, each with D0 = 2.
    //   MOVEQ #2,D0 ; ADDI.W #$2C0,6(A6) ; JSR (rc_bonus_spawn).L ; MOVEQ #2,D0 ;
    //   ADDI.W #$4C0,6(A6) ; JSR ; MOVEQ #2,D0 ; SUBI.W #$980,6(A6) ; JSR ;
    //   MOVEQ #2,D0 ; SUBI.W #$4C0,6(A6) ; JSR ; JMP (rc_obj_task_end).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 46F6
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x2C0);                             // 46F8
    RC_JSR_L(0x024704, rc_bonus_spawn);                                                        // 46FE
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 4704
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x4C0);                             // 4706
    RC_JSR_L(0x024712, rc_bonus_spawn);                                                        // 470C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 4712
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x980);                             // 4714
    RC_JSR_L(0x024720, rc_bonus_spawn);                                                        // 471A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 4720
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x4C0);                             // 4722
    RC_JSR_L(0x02472E, rc_bonus_spawn);                                                        // 4728
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 472E
    RC_LABEL(0x024734);
    RC_JSR_L(0x02473A, rc_ground_window_test_wide);                                            // 4734
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02473A, 0x024742);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 473C
    RC_LABEL(0x024742);
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S normal ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; TST.W 24(A6) ; BMI.S kill ; MOVEQ #$12,D0 ; BRA.S draw
    hit_bits();                                                                                // 4742-4745
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024746, 0x024776);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 4748
    RC_JSR_L(0x024752, rc_kill_award);                                                         // 474C
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 4752
    RC_BCC_FWD(vxm_cond(CC_MI), 0x024756, 0x02475C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kHitColour);                                                 // 4758
    RC_BRA_FWD(0x02475A, 0x024778);
    RC_LABEL(0x02475C);
    //   MOVEQ #$35,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$40000,D0 ;
    //   JSR (rc_fragment_spawn).L ; JSR (rc_spawn_block_burst7).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x35);                                                       // 475C
    RC_JSR_L(0x024764, rc_kill_award_chain);                                                   // 475E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFiveFragments);                           // 4764
    RC_JSR_L(0x024770, rc_fragment_spawn);                                                     // 476A
    RC_JSR_L(0x024776, rc_spawn_block_burst7);                                                 // 4770
    RC_LABEL(0x024776);
    //   MOVEQ #$25,D0 ; draw: MOVE.B D0,2(A6) ; JSR (rc_world_to_screen_x).L ;
    //   JMP (rc_sprite_add_obj).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x25);                                                       // 4776
    RC_LABEL(0x024778);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);            // 4778
    RC_JSR_L(0x024782, rc_world_to_screen_x);                                                  // 477C
    RC_JMP_TAIL(rc_sprite_add_obj);                                                            // 4782, up to 4788
}

// Bonus target, init.
RC_ROUTINE(0x02479A, rc_bonus_ground_target_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kBonusTemplate);                                        // 479A
    RC_JSR_L(0x0247A6, rc_part_setup);                                                         // 47A0
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 47A6, up to 47AC
}

// Bonus target, update. Exploding: the explosion step only. Alive: the scroll step, the
// window test, hits; the kill drops a bonus item down and to the left (one long
// subtraction, undone exactly), starts the explosion and the four effect tasks.
RC_ROUTINE(0x024808, rc_bonus_ground_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 004808 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02480C, 0x024814);
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 480E
    RC_LABEL(0x024814);
    RC_JSR_L(0x02481A, rc_world_to_screen_x);                                                  // 4814
    RC_JSR_L(0x024820, rc_ground_window_test_wide);                                            // 481A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x024820, 0x024828);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 4822
    RC_LABEL(0x024828);
    hit_bits();                                                                                // 4828-482B
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02482C, 0x02487C);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 482E
    RC_JSR_L(0x024838, rc_kill_award);                                                         // 4832
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 4838
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02483C, 0x024842);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kHitColour);                                                 // 483E
    RC_BRA_FWD(0x024840, 0x02487E);
    RC_LABEL(0x024842);
    //   MOVEQ #$32,D0 ; JSR (rc_kill_award_chain).L ; SUBI.L #$01FFFE00,6(A6) ;
    //   MOVEQ #6,D0 ; JSR (rc_bonus_spawn).L ; ADDI.L #$01FFFE00,6(A6) ;
    //   MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ; LEA ($0247C8).L,A4 ;
    //   MOVEQ #3,D7 ; JMP (rc_burst_table_start).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x32);                                                       // 4842
    RC_JSR_L(0x02484A, rc_kill_award_chain);                                                   // 4844
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + kPosition, kBonusShift);               // 484A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                                                          // 4852
    RC_JSR_L(0x02485A, rc_bonus_spawn);                                                        // 4854
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kBonusShift);               // 485A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 4862
    RC_JSR_L(0x02486E, rc_obj_explode_begin);                                                  // 4868
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, kTargetBursts);                                         // 486E
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                          // 4874
    RC_JMP_TAIL(rc_burst_table_start);                                                                    // 4876
    RC_LABEL(0x02487C);
    //   MOVEQ #$28,D0 ; draw: MOVE.B D0,2(A6) ; JMP (rc_sprite_add_obj).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x28);                                                       // 487C
    RC_LABEL(0x02487E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);            // 487E
    RC_JMP_TAIL(rc_sprite_add_obj);                                                            // 4882, up to 4888
}

// Fragment target, init.
RC_ROUTINE(0x024898, rc_fragment_ground_target_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFragmentTemplate);                                     // 4898
    RC_JSR_L(0x0248A4, rc_part_setup);                                                         // 489E
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 48A4, up to 48AA
}

// Fragment target, update: the bonus target's steps with its own colour and kill value,
// five fragments in place of the item, drawn into staging list A.
RC_ROUTINE(0x0248C6, rc_fragment_ground_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 0048C6 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0248CA, 0x0248D2);
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 48CC
    RC_LABEL(0x0248D2);
    RC_JSR_L(0x0248D8, rc_world_to_screen_x);                                                  // 48D2
    RC_JSR_L(0x0248DE, rc_ground_window_test_wide);                                            // 48D8
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0248DE, 0x0248E6);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 48E0
    RC_LABEL(0x0248E6);
    hit_bits();                                                                                // 48E6-48E9
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0248EA, 0x02492E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 48EC
    RC_JSR_L(0x0248F6, rc_kill_award);                                                         // 48F0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 48F6
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0248FA, 0x024900);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kHitColour);                                                 // 48FC
    RC_BRA_FWD(0x0248FE, 0x024930);
    RC_LABEL(0x024900);
    //   MOVEQ #$42,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$40000,D0 ;
    //   JSR (rc_fragment_spawn).L ; MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ;
    //   LEA ($0247C8).L,A4 ; MOVEQ #3,D7 ; JMP (rc_burst_table_start).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x42);                                                       // 4900
    RC_JSR_L(0x024908, rc_kill_award_chain);                                                   // 4902
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFiveFragments);                           // 4908
    RC_JSR_L(0x024914, rc_fragment_spawn);                                                     // 490E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 4914
    RC_JSR_L(0x024920, rc_obj_explode_begin);                                                  // 491A
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, kTargetBursts);                                         // 4920
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                          // 4926
    RC_JMP_TAIL(rc_burst_table_start);                                                                    // 4928
    RC_LABEL(0x02492E);
    //   MOVEQ #$29,D0 ; draw: MOVE.B D0,2(A6) ; JMP (rc_staging_a_add_obj).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x29);                                                       // 492E
    RC_LABEL(0x024930);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);            // 4930
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                         // 4934, up to 493A
}

// Emplacement, init: both parts from the template, the body's wait and reload less the
// level (byte arithmetic, so a level above them wraps), the gun in and the wait phase.
//   LEA ($02497A).L,A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level).L,D0 ;
//   SUB.B D0,28(A6) ; SUB.B D0,29(A6) ; CLR.W 22(A5) ; MOVE.W #1,24(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x024948, rc_sliding_gun_emplacement_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kEmplacementTemplate);                                  // 4948
    RC_JSR_L(0x024954, rc_part_setup);                                                         // 494E
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                            // 4954
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kWait, CPU.d[0]);                 // 495A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);               // 495E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSlide);                                  // 4962
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 1);                 // 4966
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 496C, up to 4972
}

namespace {

// BTST #bit,25(A5): the phase byte read afresh.
bool phase_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + kPhase), bit);
}

// MOVE.B #phase,25(A5)
void set_phase(uint8_t phase) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kPhase, phase);
}

}  // namespace

// Emplacement, update.
RC_ROUTINE(0x0249B2, rc_sliding_gun_emplacement_update) {
    // Exploding: the end once both colours are 0, else a step of each part.
    //   MOVE.B 1(A6),D4 ; BPL.S live ; (the two parts' destroyed frame)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 49B2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0249B6, 0x0249DC);
    RC_TAIL_CALL(vxm_two_parts_exploding, 0x0249B8);                                           // 49B8-49DB
    RC_LABEL(0x0249DC);
    // The gun on the body, raised by the slide of the previous frame.
    //   JSR (rc_world_to_screen_x).L ; MOVE.L 6(A6),38(A6) ; MOVE.W 22(A5),D0 ;
    //   SUB.W D0,40(A6) ; JSR (rc_ground_window_test_wide).L ; BCC.S hits ;
    //   JMP (rc_obj_task_end).L
    RC_JSR_L(0x0249E2, rc_world_to_screen_x);                                                  // 49DC
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kPosition, RL(CPU.a[6] + kPosition)); // 49E2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSlide));                   // 49E8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kPart + kPosition + 2, CPU.d[0]); // 49EC
    RC_JSR_L(0x0249F6, rc_ground_window_test_wide);                                            // 49F0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0249F6, 0x0249FE);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 49F8
    RC_LABEL(0x0249FE);
    // Hits of either part flash both and move the gun's loss below 0x7FFF to the body.
    //   MOVE.B (A6),D1 ; OR.B 32(A6),D1 ; ANDI.B #$1C,D1 ; BNE.S hit ;
    //   MOVE.B #$2D,2(A6) ; MOVE.B #$2F,34(A6) ; BRA.S phases ;
    //   hit: ANDI.B #$E3,(A6) ; ANDI.B #$E3,32(A6) ; JSR (rc_kill_award).L ;
    //   EORI.B #$3F,2(A6) ; EORI.B #$3D,34(A6) ; MOVE.W #$7FFF,D0 ; SUB.W 56(A6),D0 ;
    //   MOVE.W #$7FFF,56(A6) ; SUB.W D0,24(A6) ; BPL.S phases
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                            // 49FE
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart));                        // 4A00
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                             // 4A04
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024A08, 0x024A18);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x2D);                // 4A0A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kColour, 0x2F);        // 4A10
    RC_BRA_FWD(0x024A16, 0x024A8C);
    RC_LABEL(0x024A18);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 4A18
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPart, 0xE3);                           // 4A1C
    RC_JSR_L(0x024A28, rc_kill_award);                                                         // 4A22
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x3F);                         // 4A28
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kPart + kColour, 0x3D);                 // 4A2E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFullHitPoints);                           // 4A34
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[6] + kGunHitPoints));               // 4A38
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kGunHitPoints, kFullHitPoints); // 4A3C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[0]);            // 4A42
    RC_BCC_FWD(vxm_cond(CC_PL), 0x024A46, 0x024A8C);
    // Killed: the awards and drops, then both explosions, the gun's last.
    //   MOVEQ #$49,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #2,D0 ; JSR (rc_bonus_spawn).L ;
    //   MOVE.L #$40000,D0 ; JSR (rc_fragment_spawn).L ; MOVE.B #$52,1(A6) ;
    //   MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ; LEA 32(A6),A6 ;
    //   MOVE.B #$73,1(A6) ; MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x49);                                                       // 4A48
    RC_JSR_L(0x024A50, rc_kill_award_chain);                                                   // 4A4A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 4A50
    RC_JSR_L(0x024A58, rc_bonus_spawn);                                                        // 4A52
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFiveFragments);                           // 4A58
    RC_JSR_L(0x024A64, rc_fragment_spawn);                                                     // 4A5E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x52);                 // 4A64
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 4A6A
    RC_JSR_L(0x024A76, rc_obj_explode_begin);                                                  // 4A70
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4A76
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x73);                 // 4A7A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 4A80
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 4A86
    RC_LABEL(0x024A8C);
    //   TST.W (w_motion_freeze).L ; BNE.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 4A8C
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x024A92, 0x024B2E);
    // Waiting, then sliding out; at 0x600 the firing starts with the wait reloaded.
    //   BTST #0,25(A5) ; BEQ.S fire ; TST.B 28(A6) ; BEQ.S slide ; SUBQ.B #1,28(A6) ;
    //   BRA.S fire ; slide: ADDI.W #$40,22(A5) ; CMPI.W #$600,22(A5) ; BNE.S fire ;
    //   MOVE.B #2,25(A5) ; MOVE.B 29(A6),28(A6) ; CLR.W 26(A5)
    phase_bit(0);                                                                              // 4A96
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024A9C, 0x024AC8);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kWait));                                // 4A9E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024AA2, 0x024AAA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kWait, 1);                              // 4AA4
    RC_BRA_FWD(0x024AA8, 0x024AC8);
    RC_LABEL(0x024AAA);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kSlide, kSlideStep);                    // 4AAA
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSlide), kSlideOut);                   // 4AB0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024AB6, 0x024AC8);
    set_phase(2);                                                                              // 4AB8
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kWait, RB(CPU.a[6] + kReload)); // 4ABE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kShot);                                   // 4AC4
    RC_LABEL(0x024AC8);
    // Firing, on every eighth frame: an aimed type-0 shot from the next offset when the
    // body is in the x window and a player is there; the offset is used up either way.
    //   BTST #1,25(A5) ; BEQ.S slidein ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ;
    //   BNE.S slidein ; JSR (rc_window_test_x).L ; BCS.S tick ;
    //   JSR (rc_dir_to_player_64).L ; BCS.S tick ; MOVE.L 6(A6),D2 ;
    //   LEA ($024B42).L,A0 ; MOVE.W 26(A5),D0 ; ADD.L 0(A0,D0.W),D2 ; MOVEQ #0,D0 ;
    //   MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; tick: ADDQ.W #4,26(A5) ;
    //   CMPI.W #24,26(A5) ; BNE.S slidein ; MOVE.B #4,25(A5)
    phase_bit(1);                                                                              // 4AC8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024ACE, 0x024B18);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 4AD0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 4AD2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024AD8, 0x024B18);
    RC_JSR_L(0x024AE0, rc_window_test_x);                                                      // 4ADA
    RC_BCC_FWD(vxm_cond(CC_CS), 0x024AE0, 0x024B06);
    RC_JSR_L(0x024AE8, rc_dir_to_player_64);                                                   // 4AE2
    RC_BCC_FWD(vxm_cond(CC_CS), 0x024AE8, 0x024B06);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 4AEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kShotOffsets);                                          // 4AEE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kShot));                    // 4AF4
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));           // 4AF8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 4AFC
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 4AFE
    RC_JSR_L(0x024B06, rc_bullet_fire);                                                        // 4B00
    RC_LABEL(0x024B06);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kShot, 4);                              // 4B06
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kShot), kLastShot);                    // 4B0A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024B10, 0x024B18);
    set_phase(4);                                                                              // 4B12
    RC_LABEL(0x024B18);
    // Sliding in, back to the wait at 0.
    //   BTST #2,25(A5) ; BEQ.S draw ; SUBI.W #$40,22(A5) ; BNE.S draw ; MOVE.B #1,25(A5)
    phase_bit(2);                                                                              // 4B18
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024B1E, 0x024B2E);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kSlide, kSlideStep);                    // 4B20
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024B26, 0x024B2E);
    set_phase(1);                                                                              // 4B28
    RC_LABEL(0x024B2E);
    //   JSR (rc_staging_a_add_obj).L ; LEA 32(A6),A6 ; JMP (rc_staging_a_add_obj).L
    RC_JSR_L(0x024B34, rc_staging_a_add_obj);                                                  // 4B2E
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4B34
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                         // 4B38, up to 4B3E
}
