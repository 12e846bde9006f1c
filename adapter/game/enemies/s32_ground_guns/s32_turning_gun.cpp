// The turning ground gun: a one-part gun placed on the ground that keeps to the
// background. Most stages turn it one 64th toward the target player every few frames
// and fire one bullet every so many turns; late in the second stage it waits, aims and
// fires bursts of four; on the fifth it spins and sprays. On the second stage the
// progress also gives it its colour, strength, bonus, a group through which another
// object destroys it and a kill-count slot.
#include "s17_explosion.h"
#include "s32_ground_gun.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_ground_gun;

// PartRecord
constexpr uint32_t kBlast = 1;
// TaskRecord
constexpr uint32_t kFlashMask = 22, kNormalAttr = 23, kGroup = 26, kBonus = 28;
constexpr uint32_t kMode = 30, kWait = 31, kState = 32, kAim = 33, kShotsLeft = 34;
constexpr uint32_t kSpin = 36, kEntered = 54, kKillSlot = 56;

constexpr uint32_t kTemplate = 0x027200, kCodes = 0x81CD;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kKillValue = 0x12;
constexpr uint8_t kAiming = 2, kFiring = 3;

// A group of the second stage's late guns: its number, its kill-count slot and both
// fire counts at 0x1F (one word write).
//   MOVE.W #g,26(A5) ; MOVE.W #slot,56(A5) ; MOVE.W #$1F1F,28(A6)
void counted_group(uint16_t group, uint16_t slot) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, group);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kKillSlot, slot);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFireCount, 0x1F1F);
}

// The bullet's start: the position long plus the muzzle long of the frame offset D7.w.
//   MOVE.L 6(A6),D2 ; LEA muzzles(PC),A0 ; ADD.L 0(A0,D7.W),D2
void muzzle_start() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SECTOR_MUZZLES);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));
}

}  // namespace

// The init.
RC_ROUTINE(0x02721E, rc_turning_gun_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                         // 00721E LEA tpl(PC),A0
    RC_JSR_L(0x027228, rc_part_setup);                                      // 7222
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kKillSlot);            // 7228
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kMode);                // 722C
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7230
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027238, 0x027240);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 0x40);   // 723A
    RC_LABEL(0x027240);
    level_take();                                                           // 7240-7253
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x3B);   // 7254
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x29);  // 725A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 2);  // 7260
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 7266
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_counter));     // 726A
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7270
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027278, 0x02736E);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 320);                    // 727C
    RC_BCC_FWD(vxm_cond(CC_GE), 0x027280, 0x027288);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 5);  // 7282

    // The group by progress; the late groups count their kills.
    RC_LABEL(0x027288);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 60);                     // 7288
    RC_BCC_FWD(vxm_cond(CC_GT), 0x02728C, 0x027296);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 1);  // 728E
    RC_BRA_FWD(0x027294, 0x027318);
    RC_LABEL(0x027296);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 80);                     // 7296
    RC_BCC_FWD(vxm_cond(CC_GT), 0x02729A, 0x0272A4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 2);  // 729C
    RC_BRA_FWD(0x0272A2, 0x027318);
    RC_LABEL(0x0272A4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 114);                    // 72A4
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0272A8, 0x0272B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 3);  // 72AA
    RC_BRA_FWD(0x0272B0, 0x027318);
    RC_LABEL(0x0272B2);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 278);                    // 72B2
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0272B6, 0x0272CC);
    counted_group(8, 2);                                                    // 72B8-72C9
    RC_BRA_FWD(0x0272CA, 0x027318);
    RC_LABEL(0x0272CC);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 294);                    // 72CC
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0272D0, 0x0272E6);
    counted_group(9, 4);                                                    // 72D2-72E3
    RC_BRA_FWD(0x0272E4, 0x027318);
    RC_LABEL(0x0272E6);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 308);                    // 72E6
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0272EA, 0x027300);
    counted_group(10, 6);                                                   // 72EC-72FD
    RC_BRA_FWD(0x0272FE, 0x027318);
    RC_LABEL(0x027300);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 318);                    // 7300
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027304, 0x027318);
    counted_group(11, 8);                                                   // 7306-7317

    // Colour, strength and mode by progress.
    RC_LABEL(0x027318);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 144);                    // 7318
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02731C, 0x027332);
    colours(0x2B, 0x39);                                                    // 731E-732F
    RC_BRA_FWD(0x027330, 0x02736E);
    RC_LABEL(0x027332);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 320);                    // 7332
    RC_BCC_FWD(vxm_cond(CC_GE), 0x027336, 0x027350);
    colours(0x28, 0x3A);                                                    // 7338-7349
    RC_CYC(vxm_t_shift_mem(EA_D16)); lsl_m(CPU.a[6] + PartRecord::hit_points);      // 00734A LSL.W 24(A6)
    RC_BRA_FWD(0x02734E, 0x02736E);
    RC_LABEL(0x027350);
    colours(0x29, 0x3B);                                                    // 7350-7361
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMode, 1);   // 7362
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::hit_points, 0x80);  // 7368

    RC_LABEL(0x02736E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, 0x20);        // 736E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kState);               // 7374
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0x20); // 7378
    RC_JSR_L(0x027384, rc_dir_to_player_64);                                // 737E
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027384, 0x02738A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);      // 7386
    RC_LABEL(0x02738A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kShotsLeft);           // 738A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);             // 738E
    RC_JSR_L(0x027398, rc_motion_path_start);                               // 7392
    // The fifth stage spins the gun, against the clock when it stands in the upper half.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                 // 7398
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0273A0, 0x0273C2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0xE0);  // 73A2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMode, 2);   // 73A8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSpin, 2);   // 73AE
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::y), 0x1E00);    // 73B4
    RC_BCC_FWD(vxm_cond(CC_GE), 0x0273BA, 0x0273C2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSpin, 0xFE);        // 73BC
    RC_LABEL(0x0273C2);
    RC_RTS();                                                               // 73C2
}

// The update.
RC_ROUTINE(0x0273C8, rc_turning_gun_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));         // 73C8
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0273CC, 0x0273D4);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 73CE
    RC_LABEL(0x0273D4);
    RC_JSR_L(0x0273DA, rc_world_to_screen_x);                               // 73D4
    // Outside the ground window it ends, once it has been inside.
    RC_JSR_L(0x0273E0, rc_ground_window_test);                              // 73DA
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0273E0, 0x0273EE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));           // 73E2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0273E6, 0x0273F4);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 73E8
    RC_LABEL(0x0273EE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);        // 73EE
    RC_LABEL(0x0273F4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kGroup)); // 73F4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0273F8, 0x027406);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_destroyed_marks));        // 73FA
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0]);               // 7400
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027402, 0x0275D2);
    RC_LABEL(0x027406);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));        // 7406
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 7408
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02740C, 0x02742A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 740E
    RC_JSR_L(0x027418, rc_kill_award);                                      // 7412
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashMask));     // 7418
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);       // 741C
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 7420
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x027424, 0x0275BA);
    RC_BRA_FWD(0x027428, 0x027430);
    RC_LABEL(0x02742A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, RB(CPU.a[5] + kNormalAttr));  // 742A
    RC_LABEL(0x027430);
    // The frame drawn is the direction's before this frame's turn.
    frame_offset();                                                         // 7430-743B
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 743C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027442, 0x027490);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kMode));  // 7444
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                      // 7448
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02744C, 0x02749E);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                      // 744E
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x027452, 0x027562);

    // Mode 0: one bullet on the turn that empties the countdown.
    RC_JSR_PC(0x02745A, rc_throttled_turn);                                         // 007456 JSR d16(PC)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02745A, 0x027490);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 745C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027460, 0x027490);
    // A near player leaves the countdown at 0: the next chance is 256 turns on.
    RC_JSR_L(0x027468, rc_player_in_stage_range);                           // 7462
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027468, 0x027490);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 746A
    RC_JSR_L(0x027476, rc_window_test);                                     // 7470
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027476, 0x027490);
    muzzle_start();                                                         // 7478-7483
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);               // 7484
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 7486
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 7488
    RC_JSR_L(0x027490, rc_bullet_fire);                                     // 748A
    RC_LABEL(0x027490);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kCodes);                        // 7490
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);     // 7494
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 7498

    // Mode 1: wait (counted on frames inside the visible window), aim, fire four.
    RC_LABEL(0x02749E);
    RC_JSR_L(0x0274A4, rc_window_test);                                     // 749E
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0274A4, 0x027552);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWait));              // 74A8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0274AC, 0x0274C8);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);           // 74AE
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0274B2, 0x027552);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kAiming);    // 74B6
    RC_JSR_L(0x0274C2, rc_dir_to_player_64);                                // 74BC
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0274C2, 0x0274C8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);      // 74C4
    RC_LABEL(0x0274C8);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kState), kAiming);  // 74C8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0274CE, 0x0274FE);
    RC_JSR_L(0x0274D6, rc_live_players_mask);                               // 74D0
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                           // 74D6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0274D8, 0x027552);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));   // 74DA
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[0]);               // 74DE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));   // 74E0
    RC_JSR_L(0x0274EA, rc_turn_step_64);                                    // 74E4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);      // 74EA
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);            // 74EE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0274F0, 0x0274FE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kFiring);    // 74F2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kShotsLeft, 4);      // 74F8
    RC_LABEL(0x0274FE);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kState), kFiring);  // 74FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027504, 0x027552);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                       // 7506
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                 // 7508
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027510, 0x027514);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x1F);                                    // 7512
    RC_LABEL(0x027514);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));       // 7514
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02751A, 0x027552);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));   // 751C
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                             // 7520
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);               // 7522
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3F);                          // 7524
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                          // 7528
    muzzle_start();                                                         // 752C-7537
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFF0026);            // 7538
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 753E
    RC_JSR_L(0x027546, rc_bullet_fire);                                     // 7540
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShotsLeft, 1);      // 7546
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02754A, 0x027552);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, 0x40);        // 754C
    RC_LABEL(0x027552);
    frame_offset();                                                         // 7552-755D
    RC_BRA_BACK(0x02755E, 0x027490);                                        // 00755E BRA.W

    // Mode 2: every eighth frame one step of the spin and a bullet whose direction is
    // the new one + 2, not taken modulo 64.
    RC_LABEL(0x027562);
    RC_JSR_L(0x027568, rc_window_test);                                     // 7562
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027568, 0x0275AA);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));    // 756A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                             // 7570
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027574, 0x0275AA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));   // 7576
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[5] + kSpin));     // 757A
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);                          // 757E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);      // 7582
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[0]);               // 7586
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(7, 2);                             // 7588
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);               // 758A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                          // 758C
    muzzle_start();                                                         // 7590-759B
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC0005);            // 759C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 75A2
    RC_JSR_L(0x0275AA, rc_bullet_fire);                                     // 75A4
    RC_LABEL(0x0275AA);
    frame_offset();                                                         // 75AA-75B5
    RC_BRA_BACK(0x0275B6, 0x027490);                                        // 0075B6 BRA.W

    // Destroyed by a hit: the chain award and the kill count of its slot.
    RC_LABEL(0x0275BA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 75BA
    RC_JSR_L(0x0275C2, rc_kill_award_chain);                                // 75BC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kKillSlot));      // 75C2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0275C6, 0x0275D2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_kill_count_base);                  // 75C8
    RC_CYC(vxm_t_addq(EA_D8X, 2)); addq_w_m(CPU.a[0] + rc_sx_w(CPU.d[0]), 1);       // 75CE
    // A group kill comes in here: the bonus and the explosion only.
    RC_LABEL(0x0275D2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBonus)); // 75D2
    RC_JSR_L(0x0275DC, rc_bonus_spawn);                                     // 75D6
    blast_fields();                                                         // 75DC-75E5
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 0075E6 JMP 0x053C60
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);                          // up to 75EC
}
