// The stationary three-part target: a body on a stage path that scrolls with layer 1,
// a second hittable part whose loss goes to the body, and a decoration that cycles four
// patterns, two frames each. Hits flash both hittable parts; the kill scores, throws
// one or two effects, three debris objects by stage, the fragments and three burst
// tasks, and explodes the three parts one after another. It does not fire.
//
// Layout (no listing): calls within 32 KB (the enemy library, the explosion loops) are
// BSR.W/BRA.W, the rest JSR/JMP (xxx).L. The explosion table lies in the kill at
// 0x018884: the other stages' debris branch over it with a BRA.W at 0x018880, and the
// kill's branch into the explosion-start loop ends at 0x0188FC, before the template.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 2;   // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kKind = 12, kEntered = 22, kNormal = 24, kFlash = 25, kSpawnList = 54;
// PartRecord
constexpr uint32_t kBlast = 1, kColour = 2, kAttrLow = 3, kTag = 30, kStep = 16;
// The spawn block behind w_spawn_params + 6 (A2 after rc_spawn_block_task7)
constexpr uint32_t kBlockDrift = 0, kBlockWord10 = 4;

constexpr uint32_t kSecondKind = 0x6D;
constexpr uint32_t kPatterns = 0x6859, kSecondPatterns = 0x6861;
constexpr uint32_t kBlinkBelow = 0x1C0, kKillValue = 0x39, kDebrisStage = 3;

}  // namespace

// The init: three parts, the spawn list, the colour pair and the decoration's first
// pattern by kind, the body's tag; it ends in the path start. A task with fewer than
// three cells ends at once (its writes would land in other objects' cells).
RC_ROUTINE(0x0186A8, rc_three_part_target_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TARGET3_TEMPLATE);                                  // 186A8
    RC_JSR_L(0x0186B2, rc_part_setup);                                                      // 186AC
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // 186B2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 186B6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormal, 40);                // 186BA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlash, 58);                 // 186C0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 2 * kPart + PartRecord::code, kPatterns);  // 186C6
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kSecondKind);               // 186CC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0186D2, 0x0186E6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormal, 41);                // 186D4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlash, 59);                 // 186DA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 2 * kPart + PartRecord::code, kSecondPatterns);  // 186E0
    RC_LABEL(0x0186E6);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTag, RB(CPU.a[5] + kNormal));  // 186E6
    RC_JMP_TAIL(rc_motion_path_start);                                                      // 186EC
}

// The update.
RC_ROUTINE(0x0186F2, rc_three_part_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));                 // 186F2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0186F6, 0x0186FE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                         // 186F8
    RC_BRA_TAIL(rc_parts_explosion_step_loop);                                                                 // 0186FA BRA.W
    RC_LABEL(0x0186FE);
    RC_JSR_L(0x018704, rc_world_to_screen_x);                                               // 186FE
    RC_JSR_L(0x01870A, rc_ground_window_test_wide);                                         // 18704
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01870A, 0x018718);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 1870C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018710, 0x01871E);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 18712
    RC_LABEL(0x018718);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 18718

    // Hits on the body or the second part: both flash, and the second part's loss goes
    // to the body.
    RC_LABEL(0x01871E);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));     // 1871E
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart + PartRecord::status)); // 18720
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                          // 18724
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018728, 0x018764);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (uint32_t)-29);                                           // 1872A
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 1872C
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPart + PartRecord::status, 0xE3);   // 18730
    RC_JSR_L(0x01873C, rc_kill_award);                                                      // 18736
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                // 1873C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018740, 0x018746);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kNormal));                // 18742
    RC_LABEL(0x018746);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[5] + kFlash));                 // 18746
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); eor_b(0, CPU.d[2]);                                  // 1874A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7FFF);                                // 1874C
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(CPU.a[6] + kPart + PartRecord::hit_points));  // 18750
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + PartRecord::hit_points, 0x7FFF);  // 18754
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::hit_points, CPU.d[2]);   // 1875A
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01875E, 0x0187F4);
    RC_BRA_FWD(0x018762, 0x01877C);
    // No hit: the normal colour, 0 on 2 frames in 16 while the hit points are low.
    RC_LABEL(0x018764);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kNormal));                // 18764
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);  // 18768
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01876E, 0x01877C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                      // 18770
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                       // 18772
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018778, 0x01877C);
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);                                                  // 1877A

    RC_LABEL(0x01877C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);           // 1877C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kColour, CPU.d[0]);   // 18780
    RC_BSR(0x018788, rc_spawn_list_step_w);                                                 // 18784
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));          // 18788
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + PartRecord::x, CPU.d[0]);      // 1878C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 2 * kPart + PartRecord::x, CPU.d[0]);  // 18790
    // The decoration's pattern steps on even frames, four patterns two codes apart.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                // 18794
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01879C, 0x0187B6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 2 * kPart + PartRecord::code, 2);    // 1879E
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 2 * kPart + kStep, 2);               // 187A2
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 2 * kPart + kStep), 8);             // 187A6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0187AC, 0x0187B6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 2 * kPart + PartRecord::code, 8);    // 187AE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 2 * kPart + kStep);                    // 187B2

    // The drawing: the body, the decoration, the second part; staging list A on the
    // debris stage, else the sprite list.
    RC_LABEL(0x0187B6);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kDebrisStage);                      // 187B6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0187BE, 0x0187DA);
    RC_JSR_L(0x0187C6, rc_sprite_add_obj);                                                  // 187C0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 2 * kPart);                                // 187C6
    RC_JSR_L(0x0187D0, rc_sprite_add_obj);                                                  // 187CA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                    // 187D0
    RC_JMP_TAIL(rc_sprite_add_obj);                                                         // 187D4
    RC_LABEL(0x0187DA);
    RC_JSR_L(0x0187E0, rc_staging_a_add_obj);                                               // 187DA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 2 * kPart);                                // 187E0
    RC_JSR_L(0x0187EA, rc_staging_a_add_obj);                                               // 187E4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                    // 187EA
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                      // 187EE

    // Destroyed: the award, the wreck's place 8 pixels up and right, one or two
    // effects (kind 0x6D's type 2, else type 0 and a second one while the effects run
    // at half), three debris objects by stage, the fragments, three burst tasks, the
    // second part's attribute raised, then the three explosions.
    RC_LABEL(0x0187F4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                                              // 187F4
    RC_JSR_L(0x0187FC, rc_kill_award_chain);                                                // 187F6
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + PartRecord::x, 0x01FFFE00);          // 187FC
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 18804
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kSecondKind);               // 18806
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01880C, 0x018810);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 1880E
    RC_LABEL(0x018810);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);                               // 18810
    RC_JSR_L(0x018818, rc_pool_a9f6_spawn);                                                 // 18812
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(5, RW(w_fx_level));                           // 18818
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01881E, 0x018828);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 18820
    RC_JSR_L(0x018828, rc_pool_a9f6_spawn);                                                 // 18822
    // The debris, each at the body's x moved for it; x is put back after the third.
    RC_LABEL(0x018828);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kDebrisStage);                      // 18828
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018830, 0x018864);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x200);               // 18832
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x82);                                  // 18838
    RC_JSR_L(0x018842, rc_pool_6836_spawn);                                                 // 1883C
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x600);               // 18842
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x81);                                  // 18848
    RC_JSR_L(0x018852, rc_pool_6836_spawn);                                                 // 1884C
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x400);               // 18852
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x81);                                  // 18858
    RC_JSR_L(0x018862, rc_pool_6836_spawn);                                                 // 1885C
    RC_BRA_FWD(0x018862, 0x0188A4);
    RC_LABEL(0x018864);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 18864
    RC_JSR_L(0x01886C, rc_pool_6836_spawn);                                                 // 18866
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x800);               // 1886C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                       // 18872
    RC_JSR_L(0x01887A, rc_pool_6836_spawn);                                                 // 18874
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x400);               // 1887A
    RC_BRA_FWD(0x018880, 0x01889C); // 018880 BRA.W over the explosion table
    RC_LABEL(0x01889C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                       // 1889C
    RC_JSR_L(0x0188A4, rc_pool_6836_spawn);                                                 // 1889E
    RC_LABEL(0x0188A4);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0xC00);               // 188A4
    RC_BSR(0x0188AE, rc_spawn_c1f6_set);                                                    // 188AA
    // Three burst tasks from one block, its drift long and path word changed between.
    RC_BSR(0x0188B2, rc_spawn_block_task7);                                                 // 188AE
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[2] + kBlockDrift, 0xFE000040);    // 188B2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + kBlockWord10, 0x0020);       // 188B8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0900);                                // 188BE
    RC_JSR_L(0x0188C8, rc_task_start_with_block);                                           // 188C2
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[2] + kBlockDrift, 0xF7FFFFC0);    // 188C8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0904);                                // 188CE
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                       // 188D2
    RC_JSR_L(0x0188DA, rc_task_start_with_block);                                           // 188D4
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[2] + kBlockDrift, 0xF2000040);    // 188DA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0908);                                // 188E0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                       // 188E4
    RC_JSR_L(0x0188EC, rc_task_start_with_block);                                           // 188E6
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kPart + kAttrLow, 4);                // 188EC
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, TARGET3_EXPLOSIONS);                                // 188F0
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                         // 188F4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 4);                                                       // 188F6
    RC_BRA_TAIL(rc_parts_explosion_start_loop);                                                                 // 0188F8 BRA.W, up to 188FC
}
