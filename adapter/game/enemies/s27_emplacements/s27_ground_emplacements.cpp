// The two one-part ground emplacements with an overlay sprite. Both ride background
// layer 1, flash when hit and explode when killed.
//   - The sweeping one steps its overlay through a short ROM sequence; a step with a
//     negative duration fires a burst of five fine-aimed shots that sweep 10/256 of a
//     turn apiece toward the side the player has moved to by the second shot.
//   - The sliding one slides its overlay out, fires an aimed pair, slides it back and
//     waits; on stage 0 it never opens again.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kBlast = 1, kColour = 2, kAttrLow = 3, kScrollIndex = 18;
constexpr uint32_t kDelay = 28, kDelayReload = 29, kListFlag = 31;
// TaskRecord, both types
constexpr uint32_t kEntered = 22;
// TaskRecord, the sweeping emplacement
constexpr uint32_t kOverlayDx = 26, kOverlayDy = 28, kOverlayCode = 30, kStepIndex = 32, kStepTimer = 34,
                   kShotTimer = 36, kShotReload = 37, kShotsLeft = 38, kShots = 39, kShotDir = 40,
                   kSweep = 41, kShotSpeed = 42;
// TaskRecord, the sliding emplacement
constexpr uint32_t kPicture = 26, kSlide = 28, kPhase = 30, kAimWord = 32, kAim = 33, kPairLeft = 34,
                   kPairReload = 35;

// The sequence's codes, read from its durations' base.
constexpr uint32_t kCodesFromDurations = SWEEP_STEP_CODES - SWEEP_STEP_DURATIONS;

// A second shot whose direction equals the first keeps adding random bytes; a table
// whose bytes are all 0 would never end, so the redraw stops after this many draws and
// the sweep takes its sign from the direction as it is.
constexpr int kRedrawLimit = 256;

}  // namespace

// The sweeping emplacement's init: the part, the level's cut of the delay reload, the
// overlay 8 pixels up, the sequence at its first step, then the path and its first frame.
RC_ROUTINE(0x01A500, rc_sweeping_emplacement_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SWEEP_EMPLACEMENT_TEMPLATE);                                    // 1A500
    RC_JSR_L(0x01A50A, rc_part_setup);                                                      // 1A504
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_excess));                  // 1A50A
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                                 // 1A510
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kDelayReload, CPU.d[0]);        // 1A512
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 1A516
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOverlayDx, 0x0000FE00);     // 1A51A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, 0x6127);       // 1A522
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStepIndex);                           // 1A528
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStepTimer);                           // 1A52C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShotTimer, 0x0802);         // 1A530
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShotsLeft, 0x0505);         // 1A536
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 3);                                 // 1A53C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A544, 0x01A54C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, 0x10);             // 1A546
    RC_LABEL(0x01A54C);
    RC_JSR_L(0x01A552, rc_motion_path_start);                                               // 1A54C
    RC_JMP_TAIL(rc_motion_script_run);                                                      // 1A552
}

// The sweeping emplacement's update.
RC_ROUTINE(0x01A55C, rc_sweeping_emplacement_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));                 // 1A55C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A560, 0x01A568);
    RC_JMP_TAIL(rc_obj_explode_step);                                                       // 1A562
    RC_LABEL(0x01A568);
    RC_JSR_L(0x01A56E, rc_world_to_screen_x);                                               // 1A568
    // Outside the ground window it ends, once it has been inside.
    RC_JSR_L(0x01A574, rc_ground_window_test);                                              // 1A56E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A574, 0x01A582);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 1A576
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A57A, 0x01A588);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 1A57C
    RC_LABEL(0x01A582);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 1A582
    RC_LABEL(0x01A588);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // 1A588
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // 1A58A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A58C, 0x01A596);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x2B);              // 1A58E
    RC_BRA_FWD(0x01A594, 0x01A5FE);
    RC_LABEL(0x01A596);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 1A596
    RC_JSR_L(0x01A5A0, rc_kill_award);                                                      // 1A59A
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x39);                      // 1A5A0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // 1A5A6
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A5AA, 0x01A5FE);

    // Destroyed: the award, a bonus item, a fragment, a pool effect, a second fragment,
    // then the explosion, which follows layer 1's x scroll word.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x15);                                                    // 1A5AC
    RC_JSR_L(0x01A5B4, rc_kill_award_chain);                                                // 1A5AE
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 1A5B4
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);                                 // 1A5B6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A5BE, 0x01A5C2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                                       // 1A5C0
    RC_LABEL(0x01A5C2);
    RC_JSR_L(0x01A5C8, rc_bonus_spawn);                                                     // 1A5C2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 1A5C8
    // The fragment spawn hands D0 = 0 back: the pool effect's kind 0 unless raised.
    RC_JSR_L(0x01A5D0, rc_fragment_spawn);                                                  // 1A5CA
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kListFlag));                          // 1A5D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A5D4, 0x01A5E0);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);                                 // 1A5D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A5DE, 0x01A5E4);
    RC_LABEL(0x01A5E0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0080);                                // 1A5E0
    RC_LABEL(0x01A5E4);
    RC_JSR_L(0x01A5EA, rc_pool_6836_spawn);                                                 // 1A5E4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 1A5EA
    RC_JSR_L(0x01A5F2, rc_fragment_spawn);                                                  // 1A5EC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);            // 1A5F2
    RC_JMP_TAIL(rc_obj_explode_begin);                                                      // 1A5F8

    // The delay counts only inside the x window and while motion runs; once it is 0
    // the sequence runs whatever the window and the freeze say.
    RC_LABEL(0x01A5FE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDelay));                             // 1A5FE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A602, 0x01A620);
    RC_JSR_L(0x01A60A, rc_window_test_x);                                                   // 1A604
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01A60A, 0x01A758);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // 1A60E
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01A614, 0x01A758);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDelay, 1);                          // 1A618
    RC_BRA_FWD(0x01A61C, 0x01A758); // 01A61C BRA.W

    // The sequence: a step lasts its duration + 1 frames; its entry sets the overlay.
    RC_LABEL(0x01A620);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kStepTimer));                         // 1A620
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01A624, 0x01A672);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kStepTimer, 1);                      // 1A626
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01A62A, 0x01A758);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStepIndex));             // 1A62E
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SWEEP_STEP_DURATIONS);                                        // 1A632
    {
        uint32_t v;
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                              // 1A636
        v = RW(CPU.a[0] + kCodesFromDurations + rc_sx_w(CPU.d[0]));
        move_w_m(CPU.a[5] + kOverlayCode, v);
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                              // 1A63C
        v = RW(CPU.a[0] + rc_sx_w(CPU.d[0]));
        move_w_m(CPU.a[5] + kStepTimer, v);
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A642, 0x01A652);
    // The ending entry: back to the start and the delay.
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStepIndex);                           // 1A644
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDelay, RB(CPU.a[6] + kDelayReload));  // 1A648
    RC_BRA_FWD(0x01A64E, 0x01A758); // 01A64E BRA.W
    RC_LABEL(0x01A652);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A652, 0x01A65E);
    // A burst entry aims coarsely; with no player the byte takes D1 as it was.
    RC_JSR_L(0x01A65A, rc_dir_to_player_64);                                                // 1A654
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kShotDir, CPU.d[1]);          // 1A65A
    RC_LABEL(0x01A65E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStepIndex));             // 1A65E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                  // 1A662
    {
        RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 4));                                            // 1A664
        const uint32_t v = RL(SWEEP_STEP_OFFSETS + rc_sx_w(CPU.d[0]));
        move_l_m(CPU.a[5] + kOverlayDx, v);
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kStepIndex, 2);                      // 1A66A
    RC_BRA_FWD(0x01A66E, 0x01A758); // 01A66E BRA.W

    // The burst: a shot every third frame after eight, five shots, then six frames to
    // the next entry.
    RC_LABEL(0x01A672);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShotTimer, 1);                      // 1A672
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01A676, 0x01A758);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kShotTimer, RB(CPU.a[5] + kShotReload));  // 1A67A
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShotsLeft, 1);                      // 1A680
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A684, 0x01A69C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kShotsLeft, RB(CPU.a[5] + kShots));  // 1A686
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStepTimer, 6);              // 1A68C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kShotTimer, 8);              // 1A692
    RC_BRA_FWD(0x01A698, 0x01A758); // 01A698 BRA.W
    // Shot n = shots - 1 - shots left; the first takes the fine aim and speed -10.
    RC_LABEL(0x01A69C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kShots));                 // 1A69C
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                             // 1A6A0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(0, RB(CPU.a[5] + kShotsLeft));                // 1A6A2
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01A6A6, 0x01A6FE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShotSpeed, 0xFFF6);         // 1A6AA
    RC_JSR_L(0x01A6B6, rc_dir_to_player_256);                                               // 1A6B0
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01A6B6, 0x01A758);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kShotDir, CPU.d[1]);          // 1A6BA
    RC_BRA_FWD(0x01A6BE, 0x01A730); // 01A6BE BRA.W, over the tables

    // The second shot picks the sweep's side: the player's direction now against the
    // first shot's, redrawn while they are equal.
    RC_LABEL(0x01A6FE);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                             // 1A6FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A700, 0x01A724);
    RC_JSR_L(0x01A708, rc_dir_to_player_256);                                               // 1A702
    {
        int draws = 0;
        RC_LABEL(0x01A708);
        RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + kShotDir));             // 1A708
        RC_BCC_FWD(vxm_cond(CC_NE), 0x01A70C, 0x01A718);
        if (draws == kRedrawLimit) goto L_0x01A718;   // counted natively, no cycles
        ++draws;
        RC_JSR_L(0x01A714, rc_random_byte);                                                 // 1A70E
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                              // 1A714
        RC_BRA_BACK(0x01A716, 0x01A708);
    }
    // Below the first direction (unsigned): the sweep turns down.
    RC_LABEL(0x01A718);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01A718, 0x01A71E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 10);                                                      // 1A71A
    RC_BRA_FWD(0x01A71C, 0x01A720);
    RC_LABEL(0x01A71E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (uint32_t)-10);                                           // 1A71E
    RC_LABEL(0x01A720);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kSweep, CPU.d[0]);            // 1A720
    // Every later shot: 4 faster, one sweep step on.
    RC_LABEL(0x01A724);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kShotSpeed, 4);                      // 1A724
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSweep));                 // 1A728
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + kShotDir, CPU.d[0]);            // 1A72C
    // The shot, 7 pixels to the right, unless a player is too near; it counts anyway.
    RC_LABEL(0x01A730);
    RC_JSR_L(0x01A736, rc_near_player_check);                                               // 1A730
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01A736, 0x01A758);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kShotSpeed));             // 1A738
    RC_CYC(VXM_T_SWAP); swap(0);                                                            // 1A73C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0023);                                // 1A73E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kShotDir));               // 1A742
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 1A746
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x01C00000);                                    // 1A74A
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 1A750
    RC_JSR_L(0x01A758, rc_bullet_fire_fine);                                                // 1A752

    // The part, then the overlay (one 16x16 cell, the part's attribute + 4).
    RC_LABEL(0x01A758);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::attr));       // 1A758
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);                                             // 1A75C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kOverlayCode));           // 1A75E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));          // 1A762
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[5] + kOverlayDx));                // 1A766
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));          // 1A76A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + kOverlayDy));                // 1A76E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                // 1A772
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kListFlag));                          // 1A776
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A77A, 0x01A788);
    RC_JSR_L(0x01A782, rc_sprite_add_obj);                                                  // 1A77C
    RC_JMP_TAIL(rc_sprite_add_regs);                                                        // 1A782
    RC_LABEL(0x01A788);
    RC_JSR_L(0x01A78E, rc_staging_a_add_obj);                                               // 1A788
    RC_JMP_TAIL(rc_staging_a_add_regs);                                                     // 1A78E, up to 1A794
}

// The sliding emplacement's init: the part, the level's cut of both delay bytes and a
// random 0-31 on the first delay, the overlay closed, then the path and its first frame.
// Stage 4 draws it through staging list A in its own colours.
RC_ROUTINE(0x01A7B6, rc_sliding_emplacement_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SLIDE_EMPLACEMENT_TEMPLATE);                                    // 1A7B6
    RC_JSR_L(0x01A7C0, rc_part_setup);                                                      // 1A7BA
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                    // 1A7C0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kDelay, CPU.d[0]);              // 1A7C6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kDelayReload, CPU.d[0]);        // 1A7CA
    RC_JSR_L(0x01A7D4, rc_random_tab128);                                                   // 1A7CE
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x1F);                                          // 1A7D4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDelay, CPU.d[0]);              // 1A7D8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 1A7DC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPicture, 0x6869);           // 1A7E0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSlide);                               // 1A7E6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 12);                 // 1A7EA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAimWord, 0xFFFF);           // 1A7F0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPairLeft, 0x0101);          // 1A7F6
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);                                 // 1A7FC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A804, 0x01A812);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::attr, 0x2D30);   // 1A806
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kListFlag, 1);               // 1A80C
    RC_LABEL(0x01A812);
    RC_JSR_L(0x01A818, rc_motion_path_start);                                               // 1A812
    RC_JMP_TAIL(rc_motion_script_run);                                                      // 1A818
}

// The sliding emplacement's update.
RC_ROUTINE(0x01A822, rc_sliding_emplacement_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));                 // 1A822
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A826, 0x01A82E);
    RC_JMP_TAIL(rc_obj_explode_step);                                                       // 1A828
    RC_LABEL(0x01A82E);
    RC_JSR_L(0x01A834, rc_world_to_screen_x);                                               // 1A82E
    RC_JSR_L(0x01A83A, rc_ground_window_test);                                              // 1A834
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A83A, 0x01A848);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 1A83C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A840, 0x01A84E);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 1A842
    RC_LABEL(0x01A848);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 1A848
    RC_LABEL(0x01A84E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // 1A84E
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // 1A850
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A852, 0x01A85C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x2D);              // 1A854
    RC_BRA_FWD(0x01A85A, 0x01A8BE);
    RC_LABEL(0x01A85C);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 1A85C
    RC_JSR_L(0x01A866, rc_kill_award);                                                      // 1A860
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x3F);                      // 1A866
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // 1A86C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A870, 0x01A8BE);

    // Destroyed: the award and a fragment where it stands; the bonus item and the pool
    // effect 3 pixels to the left (on the list, no item and the explosion in list A).
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x12);                                                    // 1A872
    RC_JSR_L(0x01A87A, rc_kill_award_chain);                                                // 1A874
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 1A87A
    RC_JSR_L(0x01A882, rc_fragment_spawn);                                                  // 1A87C
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0xC0);                // 1A882
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kListFlag), 0);             // 1A888
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A88E, 0x01A89C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, 0x30);             // 1A890
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0083);                                // 1A896
    RC_BRA_FWD(0x01A89A, 0x01A8A6);
    RC_LABEL(0x01A89C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 1A89C
    RC_JSR_L(0x01A8A4, rc_bonus_spawn);                                                     // 1A89E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                       // 1A8A4
    RC_LABEL(0x01A8A6);
    RC_JSR_L(0x01A8AC, rc_pool_6836_spawn);                                                 // 1A8A6
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0xC0);                // 1A8AC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);            // 1A8B2
    RC_JMP_TAIL(rc_obj_explode_begin);                                                      // 1A8B8

    // Frozen, only the draw. The frame on which the delay steps to 0 tests the players'
    // range: one too near puts it back to 16. Run out, the cycle runs every frame.
    RC_LABEL(0x01A8BE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // 1A8BE
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01A8C4, 0x01A98C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDelay, 1);                          // 1A8C8
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01A8CC, 0x01A8E6);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01A8CE, 0x01A98C);
    RC_JSR_L(0x01A8D8, rc_player_in_stage_range);                                           // 1A8D2
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01A8D8, 0x01A98C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDelay, 16);                 // 1A8DC
    RC_BRA_FWD(0x01A8E2, 0x01A98C); // 01A8E2 BRA.W
    RC_LABEL(0x01A8E6);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDelay);                               // 1A8E6
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kListFlag), 1);             // 1A8EA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A8F0, 0x01A95E);
    // Opening: 32 a frame up to 0x200, then twelve frames to the first shot.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kSlide, 0x20);                       // 1A8F2
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSlide), 0x200);                    // 1A8F8
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01A8FE, 0x01A98C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSlide, 0x200);              // 1A902
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 1);                          // 1A908
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A90C, 0x01A98C);
    // A pair in one coarse direction, aimed at the first shot; no player ends the pair.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kAim));                               // 1A90E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A912, 0x01A920);
    RC_JSR_L(0x01A91A, rc_dir_to_player_64);                                                // 1A914
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01A91A, 0x01A946);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);              // 1A91C
    RC_LABEL(0x01A920);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 8);                  // 1A920
    RC_JSR_L(0x01A92C, rc_near_player_check);                                               // 1A926
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01A92C, 0x01A940);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                       // 1A92E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));                   // 1A930
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 1A934
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 1A938
    RC_JSR_L(0x01A940, rc_bullet_fire);                                                     // 1A93A
    RC_LABEL(0x01A940);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kPairLeft, 1);                       // 1A940
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A944, 0x01A98C);
    RC_LABEL(0x01A946);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kPairLeft, RB(CPU.a[5] + kPairReload));  // 1A946
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 12);                 // 1A94C
    RC_CYC(vxm_t_scc(EA_D16, true)); scc_m(CPU.a[5] + kAim, CC_T);                          // 1A952 ST
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kListFlag, 1);               // 1A956
    RC_BRA_FWD(0x01A95C, 0x01A98C);
    // Closing: twelve frames, then 32 a frame back to 0 and the delay. On stage 0 the
    // closing mark stays, so the overlay never opens again.
    RC_LABEL(0x01A95E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 1);                          // 1A95E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A962, 0x01A98C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhase);                               // 1A964
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kSlide, 0x20);                       // 1A968
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A96E, 0x01A98C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSlide, 12);                 // 1A970 slide 0, phase 12
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDelay, RB(CPU.a[6] + kDelayReload));  // 1A978
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));                                      // 1A97E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A984, 0x01A98C);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kListFlag, 1);               // 1A986

    // The part, then the overlay: 8 pixels up-left when closed, 16 up when open.
    RC_LABEL(0x01A98C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::attr));       // 1A98C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kPicture));               // 1A990
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));          // 1A994
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);                                         // 1A998
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[5] + kSlide));                    // 1A99C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));          // 1A9A0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x200);                                         // 1A9A4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(CPU.a[5] + kSlide));                    // 1A9A8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                // 1A9AC
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kListFlag), 0);             // 1A9B0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A9B6, 0x01A9C4);
    RC_JSR_L(0x01A9BE, rc_sprite_add_obj);                                                  // 1A9B8
    RC_JMP_TAIL(rc_sprite_add_regs);                                                        // 1A9BE
    RC_LABEL(0x01A9C4);
    RC_JSR_L(0x01A9CA, rc_staging_a_add_obj);                                               // 1A9C4
    RC_JMP_TAIL(rc_staging_a_add_regs);                                                     // 1A9CA, up to the template
}
