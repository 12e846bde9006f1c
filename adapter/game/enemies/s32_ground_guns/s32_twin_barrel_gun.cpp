// The two-barrelled ground gun: a one-part gun placed on the ground that fires every shot
// as a pair, one bullet from each barrel. Most stages turn it toward the target player
// every few frames and fire a pair every so many turns; on the third stage and late in
// the second it waits, aims, and fires bursts that grow by one pair, and speed up, each
// time. It ends on its first frame outside the ground window.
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
constexpr uint32_t kStageColour = 30;
// TaskRecord
constexpr uint32_t kFlashMask = 22, kNormalAttr = 23, kTurnCounter = 24, kGroup = 26, kBonus = 28;
constexpr uint32_t kMode = 30, kWait = 31, kState = 32, kPairsLeft = 33, kAim = 34;
constexpr uint32_t kBurst = 35, kSpeed = 36;

constexpr uint32_t kTemplate = 0x027804;
constexpr uint32_t kCodes = 0x820D;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kKillValue = 0x12;
constexpr uint32_t kWaitFrames = 0x20, kBurstBullet = 0x0C;
constexpr uint8_t kAiming = 1, kFiring = 2;

// One barrel's start: the position long plus the barrel's muzzle long at offset Dn.w.
//   MOVE.L 6(A6),D2 ; LEA barrel(PC),A0 ; ADD.L 0(A0,Dn.W),D2
void barrel_start(uint32_t barrel, int dn) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, barrel);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[dn])));
}

}  // namespace

// The init: stage 2 colours the gun, gives it bonus 5 and a group by the stage's progress
// and, late in the stage, doubled hit points and the burst mode; stage 3 always bursts.
RC_ROUTINE(0x027822, rc_twin_barrel_gun_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                         // 007822 LEA tpl(PC),A0
    RC_JSR_L(0x02782C, rc_part_setup);                                      // 7826
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kMode);                // 782C
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7830
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027838, 0x027840);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 0x40);   // 783A
    RC_LABEL(0x027840);
    level_take();                                                           // 7840-7853
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurnCounter);         // 7854
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x30);   // 7858
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x22);  // 785E
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_counter));     // 7864
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));          // 786A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 7870
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 2);  // 7874
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 2);                      // 787A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02787E, 0x0278EA);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 320);                    // 7880
    RC_BCC_FWD(vxm_cond(CC_GE), 0x027884, 0x02788C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 5);  // 7886
    RC_LABEL(0x02788C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 4);  // 788C
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 203);                    // 7892
    RC_BCC_FWD(vxm_cond(CC_LT), 0x027896, 0x0278B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 5);  // 7898
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 225);                    // 789E
    RC_BCC_FWD(vxm_cond(CC_LT), 0x0278A2, 0x0278B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 6);  // 78A4
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 245);                    // 78AA
    RC_BCC_FWD(vxm_cond(CC_LT), 0x0278AE, 0x0278B4);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 78B0
    RC_LABEL(0x0278B4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 256);                    // 78B4
    RC_BCC_FWD(vxm_cond(CC_LT), 0x0278B8, 0x0278D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, 0x29);        // 78BA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x3B);   // 78C0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x29);  // 78C6
    RC_CYC(vxm_t_shift_mem(EA_D16)); lsl_m(CPU.a[6] + PartRecord::hit_points);          // 0078CC LSL.W 24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMode, 1);   // 78D0
    RC_BRA_FWD(0x0278D6, 0x0278EA);
    RC_LABEL(0x0278D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, 0x24);        // 78D8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x36);   // 78DE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x24);  // 78E4
    RC_LABEL(0x0278EA);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);                      // 78EA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0278EE, 0x027902);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMode, 1);   // 78F0
    // Work RAM that nothing of this type reads again: the update overwrites +2 before
    // the first drawing unless a hit flashes it.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, 0x2E);        // 78F6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStageColour, 0x2E); // 78FC
    RC_LABEL(0x027902);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, kWaitFrames); // 7902
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPairsLeft);           // 7908
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpeed, 0xFFFC);     // 790C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0x20); // 7912
    RC_JSR_L(0x02791E, rc_dir_to_player_64);                                // 7918
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02791E, 0x027924);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);      // 7920
    RC_LABEL(0x027924);
    RC_JMP_TAIL(rc_motion_path_start);                                      // 7924, up to 792A
}

// The update.
RC_ROUTINE(0x027930, rc_twin_barrel_gun_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));         // 7930
    RC_BCC_FWD(vxm_cond(CC_PL), 0x027934, 0x02793C);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 7936
    RC_LABEL(0x02793C);
    RC_JSR_L(0x027942, rc_world_to_screen_x);                               // 793C
    // The group kill is tested before the window: a part killed by its group explodes
    // even where it would have left.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kGroup)); // 7942
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027946, 0x027954);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_destroyed_marks));        // 7948
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0]);               // 794E
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027950, 0x027AF0);
    RC_LABEL(0x027954);
    // Outside the ground window, even on the first frame, the gun ends.
    RC_JSR_L(0x02795A, rc_ground_window_test);                              // 7954
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02795A, 0x027962);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 795C
    RC_LABEL(0x027962);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));        // 7962
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 7964
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027968, 0x027986);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 796A
    RC_JSR_L(0x027974, rc_kill_award);                                      // 796E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashMask));     // 7974
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);       // 7978
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // 797C
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x027980, 0x027AE8);
    RC_BRA_FWD(0x027984, 0x02798C);
    RC_LABEL(0x027986);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, RB(CPU.a[5] + kNormalAttr));  // 7986
    RC_LABEL(0x02798C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kMode));              // 798C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027990, 0x027A06);

    // Mode 0: a pair on the turn that empties the countdown; frozen, it only draws. The
    // frame drawn is the direction's before this frame's turn.
    frame_offset();                                                         // 7992-799D
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 799E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0279A4, 0x0279F8);
    RC_JSR_PC(0x0279AA, rc_throttled_turn);                                         // 0079A6 JSR d16(PC)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0279AA, 0x0279F8);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 79AC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0279B0, 0x0279F8);
    // A near player leaves the countdown at 0: the next chance is 256 turns on.
    RC_JSR_L(0x0279B8, rc_player_in_stage_range);                           // 79B2
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0279B8, 0x0279F8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 79BA
    RC_JSR_L(0x0279C6, rc_window_test);                                     // 79C0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0279C6, 0x0279F8);
    barrel_start(GROUND_PAIR_MUZZLES_1, 7);                                          // 79C8-79D3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);               // 79D4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 79D6
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 79D8
    RC_JSR_L(0x0279E0, rc_bullet_fire);                                     // 79DA
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);               // 79E0
    barrel_start(GROUND_PAIR_MUZZLES_2, 7);                                         // 79E2-79ED
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 79EE
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 79F0
    RC_JSR_L(0x0279F8, rc_bullet_fire);                                     // 79F2
    RC_LABEL(0x0279F8);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kCodes);                        // 79F8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);     // 79FC
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 7A00

    // Mode 1: wait (on frames inside the visible window), aim, fire a burst; the
    // freeze does not stop it.
    RC_LABEL(0x027A06);
    RC_JSR_L(0x027A0C, rc_window_test);                                     // 7A06
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x027A0C, 0x027AD8);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWait));              // 7A10
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027A14, 0x027A34);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);           // 7A16
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027A1A, 0x027AD8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kAiming);    // 7A1E
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kBurst, 1);          // 7A24
    RC_JSR_L(0x027A2E, rc_dir_to_player_64);                                // 7A28
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027A2E, 0x027A34);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);      // 7A30
    RC_LABEL(0x027A34);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kState), kAiming);  // 7A34
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027A3A, 0x027A7A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));   // 7A3C
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[0]);               // 7A40
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));   // 7A42
    RC_JSR_L(0x027A4C, rc_turn_step_64);                                    // 7A46
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);      // 7A4C
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);            // 7A50
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027A52, 0x027A6A);
    // A second step the same way; the part counts as aimed only when a step changes
    // nothing, so a gun two steps off reaches its aim now and is aimed next frame.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);               // 7A54
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);               // 7A56
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));   // 7A58
    RC_JSR_L(0x027A62, rc_turn_step_64);                                    // 7A5C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);      // 7A62
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);            // 7A66
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027A68, 0x027A7A);
    RC_LABEL(0x027A6A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kFiring);    // 7A6A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kPairsLeft, RB(CPU.a[5] + kBurst));  // 7A70
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSpeed, 2);          // 7A76
    RC_LABEL(0x027A7A);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kState), kFiring);  // 7A7A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027A80, 0x027AD8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));    // 7A82
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                             // 7A88
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027A8C, 0x027AD8);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                       // 7A8E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));   // 7A90
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                             // 7A94
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                          // 7A96
    barrel_start(GROUND_PAIR_MUZZLES_1, 1);                                          // 7A9A-7AA5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSpeed)); // 7AA6
    RC_CYC(VXM_T_SWAP); swap(0);                                            // 7AAA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kBurstBullet);          // 7AAC
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 7AB0
    RC_JSR_L(0x027AB8, rc_bullet_fire);                                     // 7AB2
    // The fire entry gives D0 and D1 back: the second barrel reuses them.
    barrel_start(GROUND_PAIR_MUZZLES_2, 1);                                         // 7AB8-7AC3
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 7AC4
    RC_JSR_L(0x027ACC, rc_bullet_fire);                                     // 7AC6
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kPairsLeft, 1);      // 7ACC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027AD0, 0x027AD8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, kWaitFrames); // 7AD2
    RC_LABEL(0x027AD8);
    frame_offset();                                                         // 7AD8-7AE3
    RC_BRA_BACK(0x027AE4, 0x0279F8);                                        // 007AE4 BRA.W

    // Destroyed by a hit: the chain award, no kill count.
    RC_LABEL(0x027AE8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 7AE8
    RC_JSR_L(0x027AF0, rc_kill_award_chain);                                // 7AEA
    // A group kill comes in here: the bonus and the explosion at the part itself.
    RC_LABEL(0x027AF0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBonus)); // 7AF0
    RC_JSR_L(0x027AFA, rc_bonus_spawn);                                     // 7AF4
    blast_fields();                                                         // 7AFA-7B03
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 007B04 JMP 0x053C60
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);                          // up to 7B0A
}
