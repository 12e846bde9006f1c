// The twin-muzzle ground gun: a one-part gun on the ground that keeps to the background
// and fires from two muzzles. Most guns turn toward the target player every few frames
// and fire a pair every so many turns; late in the second stage they alternate turns
// with bursts of eight pairs; from progress 320 on they track the player and sweep
// sixteen shots across its side, the side changing from sweep to sweep. The second
// stage's progress also gives the gun its colours, strength, bonus, a group and a
// kill-count slot; on the first stage it is drawn through staging list A.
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
constexpr uint32_t kFlashMask = 22, kNormalAttr = 23, kTurns = 24, kGroup = 26, kBonus = 28;
constexpr uint32_t kPairs = 30, kMode = 31, kTurnsLeft = 32, kWait = 34;
constexpr uint32_t kSweep = 38, kSweepStart = 39, kShotsLeft = 40, kSide = 41, kSweepStep = 42;
constexpr uint32_t kKillSlot = 56;

constexpr uint32_t kCodes = 0x82CD;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kKillValue = 0x12, kSweepShot = 0x00040023;
constexpr uint8_t kBurstPairs = 8, kBurstTurns = 0x20, kWaitFrames = 0x40, kSweepShots = 16;
constexpr uint8_t kTurning = 1, kSweeping = 2;

// A group of the second stage's late guns: its number, the burst mode and its kill slot.
//   MOVE.W #g,26(A5) ; MOVE.B #1,31(A5) ; MOVE.W #slot,56(A5)
void burst_group(uint16_t group, uint16_t slot) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, group);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMode, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kKillSlot, slot);
}

// The frame offset of the direction into D7.w.
//   MOVE.B 27(A6),D7 ; ADDQ.W #2,D7 ; ANDI.W #$3C,D7
void offset_d7() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);
}

}  // namespace

// The init.
RC_ROUTINE(0x0280F6, rc_twin_muzzle_gun_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PAIR_GUN_TURRET_PART);                       // 0080F6 LEA tpl(PC),A0
    RC_JSR_L(0x028100, rc_part_setup);                                      // 80FA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kKillSlot);            // 8100
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 8104
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02810C, 0x028114);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 0x40);   // 810E
    RC_LABEL(0x028114);
    level_take();                                                           // 8114-8127
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurns);               // 8128
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x3D);   // 812C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x2F);  // 8132
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPairs);               // 8138
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kMode);                // 813C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTurnsLeft, 1);      // 8140
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 2);  // 8146
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 814C
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_counter));     // 8150
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 8156
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02815E, 0x028258);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 320);                    // 8162
    RC_BCC_FWD(vxm_cond(CC_GE), 0x028166, 0x02816E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 5);  // 8168

    // The group by progress; the late groups burst and count their kills.
    RC_LABEL(0x02816E);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 202);                    // 816E
    RC_BCC_FWD(vxm_cond(CC_GT), 0x028172, 0x02817C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 4);  // 8174
    RC_BRA_FWD(0x02817A, 0x0281FE);
    RC_LABEL(0x02817C);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 224);                    // 817C
    RC_BCC_FWD(vxm_cond(CC_GT), 0x028180, 0x02818A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 5);  // 8182
    RC_BRA_FWD(0x028188, 0x0281FE);
    RC_LABEL(0x02818A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 244);                    // 818A
    RC_BCC_FWD(vxm_cond(CC_GT), 0x02818E, 0x028198);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 6);  // 8190
    RC_BRA_FWD(0x028196, 0x0281FE);
    RC_LABEL(0x028198);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 278);                    // 8198
    RC_BCC_FWD(vxm_cond(CC_GT), 0x02819C, 0x0281B2);
    burst_group(8, 2);                                                      // 819E-81AF
    RC_BRA_FWD(0x0281B0, 0x0281FE);
    RC_LABEL(0x0281B2);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 294);                    // 81B2
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0281B6, 0x0281CC);
    burst_group(9, 4);                                                      // 81B8-81C9
    RC_BRA_FWD(0x0281CA, 0x0281FE);
    RC_LABEL(0x0281CC);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 308);                    // 81CC
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0281D0, 0x0281E6);
    burst_group(10, 6);                                                     // 81D2-81E3
    RC_BRA_FWD(0x0281E4, 0x0281FE);
    RC_LABEL(0x0281E6);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 318);                    // 81E6
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0281EA, 0x0281FE);
    burst_group(11, 8);                                                     // 81EC-81FD

    // Colour, strength and mode by progress; the colour test reads the counter again.
    RC_LABEL(0x0281FE);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 256);          // 81FE
    RC_BCC_FWD(vxm_cond(CC_GE), 0x028206, 0x02821C);
    colours(0x2F, 0x3D);                                                    // 8208-8219
    RC_BRA_FWD(0x02821A, 0x028258);
    RC_LABEL(0x02821C);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 320);                    // 821C
    RC_BCC_FWD(vxm_cond(CC_GE), 0x028220, 0x028236);
    colours(0x28, 0x3A);                                                    // 8222-8233
    RC_BRA_FWD(0x028234, 0x028258);
    RC_LABEL(0x028236);
    colours(0x2F, 0x3D);                                                    // 8236-8247
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMode, 2);   // 8248
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::hit_points, 0x40);  // 824E
    RC_CYC(vxm_t_shift_mem(EA_D16)); lsl_m(CPU.a[6] + PartRecord::hit_points);      // 008254 LSL.W 24(A6)

    RC_LABEL(0x028258);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, kWaitFrames); // 8258
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSweep);               // 825E
    RC_JMP_TAIL(rc_motion_path_start);                                      // 008262 JMP.L, up to 8268
}

// The update.
RC_ROUTINE(0x028268, rc_twin_muzzle_gun_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));         // 8268
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02826C, 0x028274);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 826E
    RC_LABEL(0x028274);
    RC_JSR_L(0x02827A, rc_world_to_screen_x);                               // 8274
    // A set group bit destroys it before the window is looked at.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kGroup)); // 827A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02827E, 0x02828C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_destroyed_marks));        // 8280
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0]);               // 8286
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x028288, 0x0284C0);
    RC_LABEL(0x02828C);
    RC_JSR_L(0x028292, rc_ground_window_test);                              // 828C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x028292, 0x02829A);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 8294
    RC_LABEL(0x02829A);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));        // 829A
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 829C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0282A0, 0x0282BE);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 82A2
    RC_JSR_L(0x0282AC, rc_kill_award);                                      // 82A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashMask));     // 82AC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);       // 82B0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 82B4
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0282B8, 0x0284A8);
    RC_BRA_FWD(0x0282BC, 0x0282C4);
    RC_LABEL(0x0282BE);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, RB(CPU.a[5] + kNormalAttr));  // 82BE
    RC_LABEL(0x0282C4);
    // Modes 0 and 1 draw and fire with the direction before this frame's turn.
    offset_d7();                                                            // 82C4-82CD
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 82CE
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0282D4, 0x028376);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kMode), 2);         // 82D8
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0282DE, 0x028394);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kTurnsLeft));         // 82E2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0282E6, 0x0282F0);
    RC_JSR_PC(0x0282EC, rc_throttled_turn);                                         // 0082E8 JSR d16(PC)
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0282EC, 0x028376);
    RC_LABEL(0x0282F0);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kMode));              // 82F0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0282F4, 0x02830C);

    // Mode 0: a pair on the turn that empties the countdown; a near player leaves it
    // at 0, so the next chance is 256 turns on.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 82F6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0282FA, 0x028376);
    RC_JSR_L(0x028302, rc_player_in_stage_range);                           // 82FC
    RC_BCC_FWD(vxm_cond(CC_CS), 0x028302, 0x028376);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 8304
    RC_BRA_FWD(0x02830A, 0x02833E);

    // Mode 1: 0x20 turns, then a burst of eight pairs without turning.
    RC_LABEL(0x02830C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kTurnsLeft));         // 830C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028310, 0x028318);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnsLeft, 1);      // 8312
    RC_BRA_FWD(0x028316, 0x028376);
    RC_LABEL(0x028318);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));    // 8318
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                             // 831E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028322, 0x028376);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kPairs), kBurstPairs);      // 8324
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02832A, 0x028332);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kPairs, 1);          // 832C
    RC_BRA_FWD(0x028330, 0x02833E);
    RC_LABEL(0x028332);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTurnsLeft, kBurstTurns);  // 8332
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPairs);               // 8338
    RC_BRA_FWD(0x02833C, 0x028376);

    // The pair, outside the visible window none.
    RC_LABEL(0x02833E);
    RC_JSR_L(0x028344, rc_window_test);                                     // 833E
    RC_BCC_FWD(vxm_cond(CC_CS), 0x028344, 0x028376);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));    // 8346
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PAIR_GUN_MUZZLES_1);                   // 834A
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));   // 834E
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);               // 8352
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 8354
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 8356
    RC_JSR_L(0x02835E, rc_bullet_fire);                                     // 8358
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);               // 835E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));    // 8360
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PAIR_GUN_MUZZLES_2);                  // 8364
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));   // 8368
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 836C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 836E
    RC_JSR_L(0x028376, rc_bullet_fire);                                     // 8370

    // Drawing: through staging list A on the first stage.
    RC_LABEL(0x028376);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kCodes);                        // 8376
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);     // 837A
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 1);                 // 837E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028386, 0x02838E);
    RC_JMP_TAIL(rc_staging_a_add_obj);                                      // 8388
    RC_LABEL(0x02838E);
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 838E

    // Mode 2: wait tracking the player two steps a frame, turn to the sweep's start,
    // sweep sixteen shots one step apart.
    RC_LABEL(0x028394);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWait));              // 8394
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028398, 0x028412);
    RC_JSR_L(0x0283A0, rc_dir_to_player_64);                                // 839A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0283A0, 0x0283C4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);               // 83A2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));   // 83A4
    RC_JSR_L(0x0283AE, rc_turn_step_64);                                    // 83A8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);      // 83AE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);           // 83B2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0283B4, 0x0283C4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);               // 83B6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);               // 83B8
    RC_JSR_L(0x0283C0, rc_turn_step_64);                                    // 83BA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);      // 83C0
    RC_LABEL(0x0283C4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);           // 83C4
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0283C8, 0x02849A);
    // The wait is over: outside the visible window another; else the sweep's start 12
    // steps to the side that alternates, moving back across.
    RC_JSR_L(0x0283D2, rc_window_test);                                     // 83CC
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0283D2, 0x0283DC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, kWaitFrames); // 83D4
    RC_BRA_FWD(0x0283DA, 0x028412);
    RC_LABEL(0x0283DC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSweep, kTurning);   // 83DC
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kSweepStart, RB(CPU.a[6] + kDir));  // 83E2
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kSide, 1);           // 83E8
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kSide, 1);           // 83EC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0283F2, 0x0283FA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0xFFFFFFF4);                              // 0083F4 MOVEQ #-12,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                       // 83F6
    RC_BRA_FWD(0x0283F8, 0x0283FE);
    RC_LABEL(0x0283FA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                      // 83FA
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0xFFFFFFFF);                              // 0083FC MOVEQ #-1,D1
    RC_LABEL(0x0283FE);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + kSweepStart, CPU.d[0]);  // 83FE
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kSweepStart, 0x3F);  // 8402
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kShotsLeft, kSweepShots);   // 8408
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kSweepStep, CPU.d[1]);       // 840E
    // Turning to the start: the sweep begins on the frame after it got there.
    RC_LABEL(0x028412);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kSweep), kTurning); // 8412
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028418, 0x028438);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));   // 841A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kSweepStart));   // 841E
    RC_JSR_L(0x028428, rc_turn_step_64);                                    // 8422
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + kDir));      // 8428
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02842C, 0x028434);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSweep, kSweeping);  // 842E
    RC_LABEL(0x028434);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);      // 8434
    // Sweeping: a shot every fourth frame, the odd ones from the first muzzles.
    RC_LABEL(0x028438);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kSweep), kSweeping);        // 8438
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02843E, 0x02849A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));    // 8440
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                             // 8446
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02844A, 0x02849A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));   // 844C
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                             // 8450
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                          // 8452
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));    // 8456
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PAIR_GUN_MUZZLES_1);                   // 845A
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kShotsLeft), 0);       // 845E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028464, 0x02846A);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PAIR_GUN_MUZZLES_2);                  // 8466
    RC_LABEL(0x02846A);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));   // 846A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSweepShot);            // 846E
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 8474
    RC_JSR_L(0x02847C, rc_bullet_fire);                                     // 8476
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSweepStep));    // 847C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);       // 8480
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 0x3F);         // 8484
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShotsLeft, 1);      // 848A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02848E, 0x02849A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, kWaitFrames); // 8490
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kSweep);               // 8496
    // Mode 2 draws the direction after this frame's turns.
    RC_LABEL(0x02849A);
    offset_d7();                                                            // 849A-84A3
    RC_BRA_BACK(0x0284A4, 0x028376);                                        // 0084A4 BRA.W

    // Destroyed by a hit: the chain award and the kill count of its slot.
    RC_LABEL(0x0284A8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 84A8
    RC_JSR_L(0x0284B0, rc_kill_award_chain);                                // 84AA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kKillSlot));      // 84B0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0284B4, 0x0284C0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_kill_count_base);                  // 84B6
    RC_CYC(vxm_t_addq(EA_D8X, 2)); addq_w_m(CPU.a[0] + rc_sx_w(CPU.d[0]), 1);       // 84BC
    // A group kill comes in here: the bonus and the explosion only.
    RC_LABEL(0x0284C0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBonus)); // 84C0
    RC_JSR_L(0x0284CA, rc_bonus_spawn);                                     // 84C4
    blast_fields();                                                         // 84CA-84D3
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 0084D4 JMP 0x053C60
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);                          // up to 84DA
}
