// The four-gun emplacement: an undrawn centre on the scrolling ground and four turning
// guns 16 pixels out on its diagonals. Every live gun turns one step a frame toward the
// target player and counts down one fire countdown that the four share in the task, so
// the shots pass from gun to gun; each gun flashes, scores, leaves a bonus and explodes
// on its own. The object ends when all four have finished exploding, or when the centre
// leaves the ground window after having been inside it.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 4;   // part count less one: the centre and four guns
constexpr uint32_t kPart = 32;
// PartRecord
constexpr uint32_t kBlast = 1, kDir = 27, kDelay = 16, kScrollOff = 18;
// TaskRecord
constexpr uint32_t kEntered = 54, kFireCount = 56, kFireReload = 57;

constexpr uint32_t kCentreEntry = 0x02763C, kGunEntry = 0x027200;
constexpr uint32_t kCodes = 0x81CD;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3, kFlash = 0x3B, kNormalAttr = 0x29;
constexpr uint32_t kKillValue = 0x12, kBonusKind = 2, kBlastMode = 0x50;
constexpr uint16_t kCorner = 0x400;

// Gun k's corner: its position long is the centre's (D0), then each word moves 16 pixels.
//   MOVE.L D0,d16(A6) ; ADDI.W/SUBI.W #$400,x(A6) ; ADDI.W/SUBI.W #$400,y(A6)
void corner(uint32_t gun, bool right, bool down) {
    const uint32_t at = CPU.a[6] + kPart * gun;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(at + PartRecord::x, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (right) addi_w_m(at + PartRecord::x, kCorner); else subi_w_m(at + PartRecord::x, kCorner);
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (down) addi_w_m(at + PartRecord::y, kCorner); else subi_w_m(at + PartRecord::y, kCorner);
}

}  // namespace

// The init: the centre from its own entry, the four guns from the one gun entry, the
// entered flag cleared and the level's cut of the shared countdown and its reload (what
// the starter left there), then the placement, whose return is the init's. Five parts
// are addressed whatever the task was given: fewer end the task before a write.
RC_ROUTINE(0x02764E, rc_four_gun_emplacement_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCentreEntry);                       // 00764E LEA entry.L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 7654
    RC_JSR_L(0x02765C, rc_part_init_indexed);                               // 7656
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kGunEntry);                          // 00765C LEA entry.L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                       // 7662
    RC_JSR_L(0x02766A, rc_part_init_indexed);                               // 7664
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kGunEntry);                          // 00766A LEA entry.L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                       // 7670
    RC_JSR_L(0x027678, rc_part_init_indexed);                               // 7672
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kGunEntry);                          // 007678 LEA entry.L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                       // 767E
    RC_JSR_L(0x027686, rc_part_init_indexed);                               // 7680
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kGunEntry);                          // 007686 LEA entry.L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                       // 768C
    RC_JSR_L(0x027694, rc_part_init_indexed);                               // 768E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);             // 7694
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));     // 7698
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireCount, CPU.d[0]);   // 769E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireReload, CPU.d[0]);  // 76A2
    RC_JMP_TAIL(rc_motion_path_start);                                      // 0076A6 JMP.L, up to 76AC
}

// The update: the end once no gun shows anything; each gun's frame on the corners of the
// frame before; then the centre follows the layer scroll, the guns are set on its
// corners, and the ground window decides.
RC_ROUTINE(0x0276AC, rc_four_gun_emplacement_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPart + PartRecord::attr));      // 76AC
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + 2 * kPart + PartRecord::attr));      // 76B0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + 3 * kPart + PartRecord::attr));      // 76B4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + 4 * kPart + PartRecord::attr));      // 76B8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0276BC, 0x0276C4);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 76BE
    RC_LABEL(0x0276C4);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.a[6]);   // 0076C4 MOVE.L A6,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                       // 76C6
    RC_LABEL(0x0276C8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                    // 0076C8 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast)); // 76CC
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0276D0, 0x0276DA);
    RC_JSR_L(0x0276D8, rc_obj_explode_step);                                // 76D2
    RC_BRA_FWD(0x0276D8, 0x027704);
    RC_LABEL(0x0276DA);
    RC_JSR_L(0x0276E0, rc_four_gun_emplacement_gun_hits);                                          // 76DA
    RC_JSR_L(0x0276E6, rc_home_to_player_64);                               // 76E0
    RC_JSR_L(0x0276EC, rc_four_gun_emplacement_countdown);                                          // 76E6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));   // 76EC
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);                             // 76F0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                          // 76F2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kCodes);                        // 76F6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);   // 76FA
    RC_JSR_L(0x027704, rc_sprite_add_obj);                                  // 76FE
    RC_LABEL(0x027704);
    RC_DBRA(7, 0x027704, 0x0276C8);                                         // 007704 DBRA D7
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4));                               // 007708 MOVEA.L (A7)+,A6
    v = RL(rc_postinc(7, 4)); movea_l(6, v);
    RC_JSR_L(0x027710, rc_world_to_screen_x);                               // 770A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));   // 7710
    corner(1, true, true);                                                  // 7714-7723
    corner(2, true, false);                                                 // 7724-7733
    corner(3, false, true);                                                 // 7734-7743
    corner(4, false, false);                                                // 7744-7753
    RC_JSR_L(0x02775A, rc_ground_window_test);                              // 7754
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02775A, 0x027764);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);         // 775C
    RC_RTS();                                                               // 7762
    RC_LABEL(0x027764);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));           // 7764
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027768, 0x02776C);
    RC_RTS();                                                               // 776A
    RC_LABEL(0x02776C);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 00776C JMP.L, up to 7772
}

// One gun's hits: the flash, the award of the hit and, when its hit points go negative,
// the chain award, the bonus and its own explosion, kept so that the task goes on.
RC_ROUTINE(0x027772, rc_four_gun_emplacement_gun_hits) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                // 007772 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));   // 007774 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027776, 0x0277B4);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear);  // 7778
    RC_JSR_L(0x027782, rc_kill_award);                                      // 777C
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + PartRecord::attr, kFlash);       // 7782
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // 7788
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02778C, 0x0277BA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 778E
    RC_JSR_L(0x027796, rc_kill_award_chain);                                // 7790
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBonusKind);                              // 7796
    RC_JSR_L(0x02779E, rc_bonus_spawn);                                     // 7798
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kBlast, kBlastMode);    // 779E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);               // 77A4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollOff, 4);         // 77A8
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                 // 0077AE JMP.L
    RC_LABEL(0x0277B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, kNormalAttr);  // 77B4
    RC_LABEL(0x0277BA);
    RC_RTS();                                                               // 77BA, up to 77BC
}

// The shared countdown: the gun whose call empties it fires, unless a player stands too
// near (then it stays empty, so the next chance is 256 calls on) or the gun is outside
// the visible window (reloaded, no shot).
RC_ROUTINE(0x0277BC, rc_four_gun_emplacement_countdown) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);      // 77BC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0277C0, 0x0277FA);
    RC_JSR_L(0x0277C8, rc_player_in_stage_range);                           // 77C2
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0277C8, 0x0277FA);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));  // 77CA
    RC_JSR_L(0x0277D6, rc_window_test);                                     // 77D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0277D6, 0x0277FA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                       // 77D8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));   // 77DA
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                             // 77DE
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);                          // 77E0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));    // 77E4
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SECTOR_MUZZLES);                          // 77E8
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));   // 77EC
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 77F0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 77F2
    RC_JMP_TAIL(rc_bullet_fire);                                            // 0077F4 JMP.L
    RC_LABEL(0x0277FA);
    RC_RTS();                                                               // 77FA
}
