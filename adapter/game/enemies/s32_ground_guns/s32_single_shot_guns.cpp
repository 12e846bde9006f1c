// The two single-shot ground guns: one-part guns placed on the ground that keep to the
// background, turn one 64th toward the target player every few frames and fire one
// bullet from the muzzle of the frame they show. The first counts its fire delay in
// frames and throws fragments when destroyed; its slow twin counts only the turns made
// toward a present player and leaves no fragments.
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
constexpr uint32_t kFlashMask = 22, kNormalAttr = 23, kTurnCounter = 24, kGroup = 26, kBonus = 28;

constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kKillValue = 0x12;
constexpr uint32_t kFiveFragments = 0x00040000;   // count - 1 high, fragment type 0 low

constexpr uint32_t kShotTemplate = 0x027B9E, kShotCodes = 0x824D;
constexpr uint32_t kSlowTemplate = 0x02857E, kSlowMuzzles = 0x028708, kSlowCodes = 0x830D;

// The bullet's start: the position long plus the muzzle long of the frame offset D7.w.
//   MOVE.L 6(A6),D2 ; LEA table(PC),A0 ; ADD.L 0(A0,D7.W),D2 ;
//   MOVEQ #0,D0 ; MOVE.W D7,D1 ; MOVEQ #0,D3 ; MOVEQ #0,D4
void shot_registers(uint32_t muzzles) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, muzzles);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
}

}  // namespace

// The init of the frame-counting gun: stage 1 and stage 2 colour it, stage 2 also gives
// it bonus 5 and a group by the stage's progress; then the stage's placement.
RC_ROUTINE(0x027BBC, rc_frame_count_gun_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kShotTemplate);                     // 007BBC LEA tpl(PC),A0
    RC_JSR_L(0x027BC6, rc_part_setup);                                      // 7BC0
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7BC6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027BCE, 0x027BD6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 0x40);   // 7BD0
    RC_LABEL(0x027BD6);
    level_take();                                                           // 7BD6-7BE9
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kTurnCounter);         // 7BEA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x3F);   // 7BEE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x2D);  // 7BF4
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 1);                 // 7BFA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027C02, 0x027C16);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, 0x2F);        // 7C04
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x3D);   // 7C0A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x2F);  // 7C10
    RC_LABEL(0x027C16);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_counter));     // 7C16
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 7C1C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 2);  // 7C20
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7C26
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027C2E, 0x027C70);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 5);  // 7C30
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 4);  // 7C36
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 203);                    // 7C3C
    RC_BCC_FWD(vxm_cond(CC_LT), 0x027C40, 0x027C5E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 5);  // 7C42
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 225);                    // 7C48
    RC_BCC_FWD(vxm_cond(CC_LT), 0x027C4C, 0x027C5E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 6);  // 7C4E
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 245);                    // 7C54
    RC_BCC_FWD(vxm_cond(CC_LT), 0x027C58, 0x027C5E);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 7C5A
    RC_LABEL(0x027C5E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, 0x24);        // 7C5E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x36);   // 7C64
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x24);  // 7C6A
    RC_LABEL(0x027C70);
    RC_JMP_TAIL(rc_motion_path_start);                                      // 7C70, up to 7C76
}

// The update of the frame-counting gun.
RC_ROUTINE(0x027C7A, rc_frame_count_gun_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));         // 7C7A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x027C7E, 0x027C86);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 7C80
    RC_LABEL(0x027C86);
    RC_JSR_L(0x027C8C, rc_world_to_screen_x);                               // 7C86
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kGroup)); // 7C8C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027C90, 0x027C9E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_destroyed_marks));        // 7C92
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0]);               // 7C98
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027C9A, 0x027D38);
    RC_LABEL(0x027C9E);
    RC_JSR_L(0x027CA4, rc_ground_window_test);                              // 7C9E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x027CA4, 0x027CAC);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 7CA6
    RC_LABEL(0x027CAC);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));        // 7CAC
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 7CAE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027CB2, 0x027CCE);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 7CB4
    RC_JSR_L(0x027CBE, rc_kill_award);                                      // 7CB8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashMask));     // 7CBE
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);       // 7CC2
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // 7CC6
    RC_BCC_FWD(vxm_cond(CC_MI), 0x027CCA, 0x027D30);
    RC_BRA_FWD(0x027CCC, 0x027CD4);
    RC_LABEL(0x027CCE);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, RB(CPU.a[5] + kNormalAttr));  // 7CCE
    RC_LABEL(0x027CD4);
    frame_offset();                                                         // 7CD4-7CDF
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 7CE0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027CE6, 0x027D22);
    // The turn's carry is not looked at: the countdown runs whether it turned or not.
    RC_JSR_PC(0x027CEC, rc_throttled_turn);                                         // 007CE8 JSR d16(PC)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 7CEC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027CF0, 0x027D22);
    RC_JSR_L(0x027CF8, rc_player_in_stage_range);                           // 7CF2
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027CF8, 0x027D22);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 7CFA
    RC_JSR_L(0x027D06, rc_window_test);                                     // 7D00
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027D06, 0x027D22);
    shot_registers(GROUND_SHOT_MUZZLES);                                           // 7D08-7D1B
    RC_JSR_L(0x027D22, rc_bullet_fire);                                     // 7D1C
    RC_LABEL(0x027D22);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kShotCodes);                    // 7D22
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);     // 7D26
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 7D2A
    // Destroyed by a hit: the chain award with the hit bits still in D1.
    RC_LABEL(0x027D30);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 7D30
    RC_JSR_L(0x027D38, rc_kill_award_chain);                                // 7D32
    // A group kill comes in here: fragments, the bonus two pixels on, the explosion
    // eight pixels back.
    RC_LABEL(0x027D38);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFiveFragments);        // 7D38
    RC_JSR_L(0x027D44, rc_fragment_spawn);                                  // 7D3E
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x80);           // 7D44
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBonus)); // 7D4A
    RC_JSR_L(0x027D54, rc_bonus_spawn);                                     // 7D4E
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x80);           // 7D54
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x200);          // 7D5A
    blast_fields();                                                         // 7D60-7D69
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 007D6A JMP 0x053C60
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);                          // up to 7D70
}

// The init of the slow twin: one colour pair on every stage, the stage-2 bonus and
// groups as the frame-counting gun has them; then the stage's placement.
RC_ROUTINE(0x02859C, rc_slow_single_shot_gun_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kSlowTemplate);                     // 00859C LEA tpl(PC),A0
    RC_JSR_L(0x0285A6, rc_part_setup);                                      // 85A0
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 85A6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0285AE, 0x0285B6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 0x40);   // 85B0
    RC_LABEL(0x0285B6);
    level_take();                                                           // 85B6-85C9
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kTurnCounter);         // 85CA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x33);   // 85CE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x21);  // 85D4
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 85DA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 2);  // 85DE
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_counter));     // 85E4
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 85EA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0285F2, 0x028622);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 5);  // 85F4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 4);  // 85FA
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 203);                    // 8600
    RC_BCC_FWD(vxm_cond(CC_LT), 0x028604, 0x028622);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 5);  // 8606
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 225);                    // 860C
    RC_BCC_FWD(vxm_cond(CC_LT), 0x028610, 0x028622);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 6);  // 8612
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 245);                    // 8618
    RC_BCC_FWD(vxm_cond(CC_LT), 0x02861C, 0x028622);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 861E
    RC_LABEL(0x028622);
    RC_JMP_TAIL(rc_motion_path_start);                                      // 8622, up to 8628
}

// The update of the slow twin: the countdown moves only when the turn was made.
RC_ROUTINE(0x02862C, rc_slow_single_shot_gun_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));         // 862C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x028630, 0x028638);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 8632
    RC_LABEL(0x028638);
    RC_JSR_L(0x02863E, rc_world_to_screen_x);                               // 8638
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kGroup)); // 863E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028642, 0x028650);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_destroyed_marks));        // 8644
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0]);               // 864A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02864C, 0x0286EC);
    RC_LABEL(0x028650);
    RC_JSR_L(0x028656, rc_ground_window_test);                              // 8650
    RC_BCC_FWD(vxm_cond(CC_CC), 0x028656, 0x02865E);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 8658
    RC_LABEL(0x02865E);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));        // 865E
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 8660
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028664, 0x028680);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 8666
    RC_JSR_L(0x028670, rc_kill_award);                                      // 866A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashMask));     // 8670
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);       // 8674
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // 8678
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02867C, 0x0286E4);
    RC_BRA_FWD(0x02867E, 0x028686);
    RC_LABEL(0x028680);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, RB(CPU.a[5] + kNormalAttr));  // 8680
    RC_LABEL(0x028686);
    frame_offset();                                                         // 8686-8691
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 8692
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028698, 0x0286D6);
    RC_JSR_PC(0x02869E, rc_throttled_turn);                                         // 00869A JSR d16(PC)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02869E, 0x0286D6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 86A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0286A4, 0x0286D6);
    RC_JSR_L(0x0286AC, rc_player_in_stage_range);                           // 86A6
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0286AC, 0x0286D6);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 86AE
    RC_JSR_L(0x0286BA, rc_window_test);                                     // 86B4
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0286BA, 0x0286D6);
    shot_registers(kSlowMuzzles);                                           // 86BC-86CF
    RC_JSR_L(0x0286D6, rc_bullet_fire);                                     // 86D0
    RC_LABEL(0x0286D6);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kSlowCodes);                    // 86D6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);     // 86DA
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 86DE
    RC_LABEL(0x0286E4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 86E4
    RC_JSR_L(0x0286EC, rc_kill_award_chain);                                // 86E6
    // A group kill comes in here: the bonus and the explosion at the part itself.
    RC_LABEL(0x0286EC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBonus)); // 86EC
    RC_JSR_L(0x0286F6, rc_bonus_spawn);                                     // 86F0
    blast_fields();                                                         // 86F6-86FF
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 008700 JMP 0x053C60
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);                          // up to 8706
}
