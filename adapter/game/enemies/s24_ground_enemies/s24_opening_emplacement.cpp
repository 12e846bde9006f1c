// The ground emplacement that opens and fires bursts: one part drawn as four quadrants
// into staging list A. After a wait it opens in seven steps, fires twelve bursts of
// seven bullets toward the target player with a random spread, closes and waits again.
// Destroyed, it throws two fragments and six debris objects and explodes.
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kBlast = 1, kAttrLow = 3, kOffsets = 12, kScrollOff = 18, kStepTimer = 28;
// TaskRecord
constexpr uint32_t kEntered = 22, kWait = 24, kWaitReload = 25, kQuadrant2 = 26, kQuadrant3 = 30,
                   kQuadrant4 = 34, kBurstTimer = 38, kBurstsLeft = 40, kClosing = 42, kAims = 44,
                   kSpawnList = 54;

constexpr uint32_t kTemplate = 0x01370C, kSetUp = 0x0136F6, kBurstOffsets = 0x013A2E;
constexpr uint32_t kClosed = 0x9435, kOpen = 0x9507, kCodeStep = 30;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kColour = 0x39, kFlash = 0x2B, kBlinkBelow = 0x480;
constexpr uint32_t kBursts = 12;

// The index byte of the random table's word (its high byte stays 0).
constexpr uint32_t kRandomStep = w_random_index + 1;

// Debris spawns 2 to 6: SpawnParams +4/+6 as one long, then +26.
struct Debris {
    uint32_t at, offsets;
    uint16_t code;
    uint32_t ret;
};
constexpr Debris kDebris[] = {
    {0x0137E2, 0xE800FE00, 0x8055, 0x0137FA},
    {0x0137FA, 0xEC000200, 0x8053, 0x013812},
    {0x013812, 0xF400F800, 0x8054, 0x01382A},
    {0x01382A, 0xEE000800, 0x8053, 0x013842},
    {0x013842, 0xF8000800, 0x8055, 0x01385A},
};

// The display offsets of a quadrant from the task.
//   MOVE.L n(A5),12(A6)
void quadrant_offsets(uint32_t field) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[5] + field));
}

}  // namespace

// The init: the part, its spawn list, the set-up block and the level's cut of the wait.
RC_ROUTINE(0x0136C2, rc_opening_emplacement_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);             // 0036C2 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                         // 0036C4 LEA tpl(PC),A0
    RC_JSR_L(0x0136CE, rc_part_setup);                                      // 36C8
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 36CE
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kSetUp);                            // 0036D2 LEA blk(PC),A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kEntered);                 // 0036D6 LEA 22(A5),A1
    uint32_t v;
    for (int i = 0; i < 5; ++i) {                                           // 36DA-36E3 MOVE.L (A0)+,(A1)+
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(rc_postinc(0, 4));
        move_l_m(rc_postinc(1, 4), v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                          // 0036E4 MOVE.W (A0)+,(A1)+
    v = RW(rc_postinc(0, 2));
    move_w_m(rc_postinc(1, 2), v);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));         // 36E6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kWaitReload, CPU.d[0]);    // 36EC
    RC_JMP_TAIL(rc_motion_path_start);                                      // 36F0, up to the block
}

// The update.
RC_ROUTINE(0x01373A, rc_opening_emplacement_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast)); // 373A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01373E, 0x013746);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 3740
    RC_LABEL(0x013746);
    RC_JSR_L(0x01374C, rc_world_to_screen_x);                               // 3746
    // Outside the ground window it ends, once it has been inside.
    RC_JSR_L(0x013752, rc_ground_window_test_wide);                         // 374C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x013752, 0x013760);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));           // 3754
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013758, 0x013766);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 375A
    RC_LABEL(0x013760);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);        // 3760
    RC_LABEL(0x013766);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));    // 3766
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 3768
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01376C, 0x01386C);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 3770
    RC_JSR_L(0x01377A, rc_kill_award);                                      // 3774
    // A colour of 0 (a blink) flashes as if it were the normal one.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + PartRecord::attr));  // 377A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01377E, 0x013782);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                 // 3780
    RC_LABEL(0x013782);
    RC_CYC(vxm_t_andi(EA_DN, 1)); eori_b(0, kFlash);                        // 3782
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 3786
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01378A, 0x013866);

    // Destroyed: the award, two fragments where it stood, then six debris objects and
    // the explosion half a quadrant on.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x210);                 // 378E
    RC_JSR_L(0x01379A, rc_kill_award_chain);                                // 3794
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x10000);               // 379A
    RC_JSR_L(0x0137A6, rc_fragment_spawn);                                  // 37A0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x800);       // 37A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 37AC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x930001);              // 37B0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                     // 37B6
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 4);       // 37BC
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0xF400);  // 37C2
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));            // 37C6
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));            // 37C8
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x20003801);  // 37CA
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));            // 37D0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));            // 37D2
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));            // 37D4
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x8053);  // 37D6
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));            // 37DA
    // The first spawn takes the block as filled; a full table skips a spawn.
    RC_JSR_L(0x0137E2, rc_objtab_spawn);                                    // 37DC
    for (const Debris& d : kDebris) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 4, d.offsets);
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 26, d.code);
        RC_JSR_L(d.ret, rc_objtab_spawn);
    }
    // The explosion follows layer 1's x scroll word.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollOff, 4);      // 385A
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 003860 JMP 0x053BCA
    RC_TAIL_CALL(vxm_parts_clear_then_begin);                               // up to 3866

    RC_LABEL(0x013866);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);  // 3866
    RC_BRA_FWD(0x01386A, 0x013888);
    // No hit: the normal colour, blinking off on 2 frames of 16 when weak.
    RC_LABEL(0x01386C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                 // 386C
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);  // 386E
    RC_BCC_FWD(vxm_cond(CC_GE), 0x013874, 0x013884);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_frame_count));    // 3876
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 14);                            // 387C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013880, 0x013884);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 3882
    RC_LABEL(0x013884);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);  // 3884
    RC_LABEL(0x013888);
    RC_JSR_L(0x01388E, rc_spawn_list_step_w);                               // 3888

    // The cycle stands while motion is frozen or bullets are held.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 388E
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x013894, 0x0139E2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                // 3898
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01389E, 0x0139E2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWait));              // 38A2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0138A6, 0x0138B0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);           // 38A8
    RC_BRA_FWD(0x0138AC, 0x0139E2);
    RC_LABEL(0x0138B0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kClosing));           // 38B0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0138B4, 0x0138E8);
    // Closing: a step every third frame down to the closed picture, then the wait.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStepTimer, 1);      // 38B6
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0138BA, 0x0139E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 2);      // 38BE
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::code, kCodeStep);    // 38C4
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kClosed);    // 38CA
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0138D0, 0x0139E2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, RB(CPU.a[5] + kWaitReload));  // 38D4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstTimer, 8);     // 38DA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClosing);             // 38E0
    RC_BRA_FWD(0x0138E4, 0x0139E2);
    // Opening: a step every third frame up to the open picture.
    RC_LABEL(0x0138E8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kOpen);  // 38E8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0138EE, 0x013908);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStepTimer, 1);      // 38F0
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0138F4, 0x0139E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 2);      // 38F8
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, kCodeStep);    // 38FE
    RC_BRA_FWD(0x013904, 0x0139E2);
    // Open: a burst every third frame.
    RC_LABEL(0x013908);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kBurstTimer, 1);     // 3908
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01390C, 0x0139E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstTimer, 2);     // 3910

    // A phase's first burst aims from both sides of the emplacement: a from the low-x
    // side, b from the high-x side (0x80 both without a player); four random spreads
    // about each go to the eight direction bytes.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kBurstsLeft), kBursts);     // 3916
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01391C, 0x013986);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));  // 391E
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x800);                         // 3922
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));  // 3926
    RC_JSR_L(0x013930, rc_dir_point_to_player_256);                         // 392A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x013930, 0x013938);
    RC_CYC(VXM_T_MOVEQ); moveq(5, (uint32_t)-128);                          // 3932
    RC_CYC(VXM_T_MOVEQ); moveq(1, (uint32_t)-128);                          // 3934
    RC_BRA_FWD(0x013936, 0x013950);
    RC_LABEL(0x013938);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(5, CPU.d[1]);               // 3938
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));  // 393A
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x800);                         // 393E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));  // 3942
    RC_JSR_L(0x01394C, rc_dir_point_to_player_256);                         // 3946
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01394C, 0x013950);
    RC_CYC(VXM_T_MOVEQ); moveq(1, (uint32_t)-128);                          // 394E
    RC_LABEL(0x013950);
    RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(kRandomStep, 1);               // 3950
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_random_index));   // 3956
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_BYTES_A);                     // 395C
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kAims);                    // 3962
    RC_CYC(VXM_T_MOVEQ); moveq(2, 3);                                       // 3966
    RC_LABEL(0x013968);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(3, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 3968
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(3, CPU.d[1]);                  // 396C
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(1, 1), CPU.d[3]);     // 396E
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                             // 3970
    RC_DBRA(2, 0x013972, 0x013968);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 3);                                       // 3976
    RC_LABEL(0x013978);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(3, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 3978
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(3, CPU.d[5]);                  // 397C
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(1, 1), CPU.d[3]);     // 397E
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                             // 3980
    RC_DBRA(2, 0x013982, 0x013978);

    // Every burst: seven bullets from the offsets, each in its direction byte plus
    // twice a fresh random byte; the eighth byte is never fired.
    RC_LABEL(0x013986);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x3001B);               // 3986
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 398C
    RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(kRandomStep, 1);               // 398E
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_random_index));   // 3994
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, RANDOM_BYTES_A);                     // 399A
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, kBurstOffsets);                     // 39A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(4, CPU.a[5] + kAims);                    // 39A4
    RC_CYC(VXM_T_MOVEQ); moveq(5, 6);                                       // 39A8
    RC_LABEL(0x0139AA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 39AA
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 4)); add_l(2, RL(rc_postinc(3, 4))); // 39AE
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(1, RB(CPU.a[2] + rc_sx_w(CPU.d[4])));  // 39B0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[1]);                  // 39B4
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 1)); add_b(1, RB(rc_postinc(4, 1))); // 39B6
    RC_JSR_L(0x0139BE, rc_bullet_fire_fine);                                // 39B8
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(4, 1);                             // 39BE
    RC_DBRA(5, 0x0139C0, 0x0139AA);
    // After the twelfth burst the closing starts, its first step 9 frames on.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kBurstsLeft, 1);     // 39C4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0139C8, 0x0139E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstTimer, 16);    // 39CA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstsLeft, kBursts);   // 39D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kClosing, 1);        // 39D6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 8);      // 39DC

    // The four quadrants: as it stands; mirrored; mirrored with the picture's second
    // half; the second half unmirrored. The part is left as it was.
    RC_LABEL(0x0139E2);
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                               // 0039E2 MOVE.L 2(A6),-(A7)
    v = RL(CPU.a[6] + PartRecord::attr);
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                               // 0039E6 MOVE.L 12(A6),-(A7)
    v = RL(CPU.a[6] + kOffsets);
    move_l_m(rc_predec(7, 4), v);
    RC_JSR_L(0x0139F0, rc_staging_a_add_obj);                                 // 39EA
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLow, 4);        // 39F0
    quadrant_offsets(kQuadrant2);                                           // 39F4
    RC_JSR_L(0x013A00, rc_staging_a_add_obj);                                 // 39FA
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, 15);       // 3A00
    quadrant_offsets(kQuadrant3);                                           // 3A06
    RC_JSR_L(0x013A12, rc_staging_a_add_obj);                                 // 3A0C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAttrLow, 4);        // 3A12
    quadrant_offsets(kQuadrant4);                                           // 3A16
    RC_JSR_L(0x013A22, rc_staging_a_add_obj);                                 // 3A1C
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                              // 003A22 MOVE.L (A7)+,12(A6)
    v = RL(rc_postinc(7, 4));
    move_l_m(CPU.a[6] + kOffsets, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                              // 003A26 MOVE.L (A7)+,2(A6)
    v = RL(rc_postinc(7, 4));
    move_l_m(CPU.a[6] + PartRecord::attr, v);
    RC_RTS();                                                               // 3A2A, up to 3A2C
}
