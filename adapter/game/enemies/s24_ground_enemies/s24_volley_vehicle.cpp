// The ground vehicle with six-bullet volleys: a body that rides a stage path under its
// movement script with two side sprites whose frames roll with its travel, and a
// launcher part that waits, opens, flashes and closes, firing a volley of six aimed
// bullets on the frame its countdown runs out while it closes. Both parts take the
// body's colour; the kill awards the chain, starts one effect and three debris objects
// and ends the task. It ends too on its first frame outside the ground window once it
// has been inside.
//
// Calls within 32 KB (the enemy library) are BSR.W, the rest JSR/JMP (xxx).L. The
// template lies behind the init at 0x013398 with the spawn list behind it.
#include "s24_ground_steps.h"
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_s24_ground;

constexpr uint32_t kTemplate = 0x013398;
// TaskRecord
constexpr uint32_t kWait = 24, kReload = 25;
constexpr uint32_t kSide1Attr = 26, kSide1Code = 28;   // then its x and y offsets
constexpr uint32_t kSide2Attr = 34, kSide2Code = 36;
constexpr uint32_t kRollTimer = 42, kFlashCode = 44, kSpawnList = 54;
// PartRecord
constexpr uint32_t kColour = 2, kDir = 27;
constexpr uint32_t kStepTimer = 16, kClosing = 18, kFireCount = 20, kFireReload = 21;
constexpr uint32_t kPart1 = 32;
constexpr uint32_t kMayFire = 5;          // part 0 status bit, set by the path's 0x82 entry

constexpr uint32_t kNormal = 0x2C, kFlash = 0x3E, kBlinkBelow = 0x180, kWeaponCost = 0x80;
constexpr uint32_t kKillValue = 0x41;
constexpr uint32_t kOpen = 0xA5DA, kShut = 0xA566, kFlashFirst = 0xA5E7, kFlashLast = 0xA5E9;
constexpr uint32_t kSideSize = 0x0301, kFlashAttr = 0x3210, kFlashSize = 0x0101;

// The second and third debris objects: +4 (a long, then a word) and +26..+29.
constexpr DebrisChange kLaterDebris[2] = {{4, 4, 0xFC000000, 4, 0x80500001, 0x013494},
                                          {4, 2, 0x0400, 4, 0x80520002, 0x0134AC}};

// A side sprite's attribute, code and place beside the body from the task's four words
// at `at` (attribute, code, x offset, y offset), for rc_sprite_add_regs.
//   MOVE.W at(A5),D1 ; MOVE.W at+2(A5),D2 ; MOVE.W 6(A6),D3 ; ADD.W at+4(A5),D3 ;
//   MOVE.W 8(A6),D4 ; ADD.W at+6(A5),D4
void side_sprite(uint32_t at) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + at));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + at + 2));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[5] + at + 4));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + at + 6));
}

}  // namespace

// The init: two parts from the template, the launcher's first wait 0x10 and its reload
// 0x40 less the attack level, the side sprites, the roll timer and the flash code; it
// continues into the path start, whose return ends it. A task with one part cell only
// ends at once: the update writes the second part.
//   MOVEA.L A6,A1 ; LEA $013398(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   LEA 22(A5),A0 ; MOVE.L #$1040,(A0)+ ; MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5) ;
//   MOVE.L #$2610A5DE,(A0)+ ; MOVE.L #$F600FA00,(A0)+ ; MOVE.L #$2614A5DE,(A0)+ ;
//   MOVE.L #$F6010000,(A0)+ ; MOVE.L #$0001A5E7,(A0)+ ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x013350, rc_volley_vehicle_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 3350
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                                     // 3352
    RC_JSR_L(0x01335C, rc_part_setup);                                                  // 3356
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 335C
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kEntered);                             // 3360
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00001040);  // 3364
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                      // 336A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kReload, CPU.d[0]);         // 3370
    for (uint32_t v : {0x2610A5DEu, 0xF600FA00u, 0x2614A5DEu, 0xF6010000u, 0x0001A5E7u}) {   // 3374-3391
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), v);
    }
    RC_JMP_TAIL(rc_motion_path_start);                                                  // 3392, up to 3398
}

// The update.
RC_ROUTINE(0x0133E2, rc_volley_vehicle_update) {
    uint32_t v;
    RC_JSR_L(0x0133E8, rc_motion_script_run);                                           // 33E2
    RC_JSR_L(0x0133EE, rc_ground_window_test);                                          // 33E8
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                            // 33EE-3401
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                // 3402
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));    // 3404
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x013406, 0x0134B2);
    // A hit; the weapon kind costs 0x80 more, and the part lives at 0 hit points. Part 1's
    // own hit flags are never looked at.
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);      // 340A
    RC_JSR_L(0x013414, rc_kill_award);                                                  // 340E
    hit_colour(kNormal, kFlash);                                                        // 3414-341F
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);                                   // 3420
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013424, 0x01342C);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::hit_points, kWeaponCost);   // 3426
    RC_LABEL(0x01342C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));        // 342C
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x013430, 0x0134C8);
    // Destroyed: the chain award, one effect, three debris objects, and nothing drawn.
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                                          // 3434
    RC_JSR_L(0x01343C, rc_kill_award_chain);                                            // 3436
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                   // 343C
    RC_JSR_L(0x013444, rc_pool_6836_spawn);                                             // 343E
    debris_block(0xFFFFFC00, 0x00002C01, 0, 0x80530000);                                // 3444-3473
    RC_JSR_L(0x01347A, rc_objtab_spawn);                                                // 3474
    for (const DebrisChange& c : kLaterDebris) {                                        // 347A-34AB
        debris_change(c);
        RC_JSR_L(c.ret, rc_objtab_spawn);
    }
    RC_JMP_TAIL(rc_obj_task_end);                                                       // 34AC
    RC_LABEL(0x0134B2);
    quiet_colour(kNormal, kBlinkBelow);                                                 // 34B2-34C7
    RC_LABEL(0x0134C8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);       // 34C8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1 + kColour, CPU.d[0]);   // 34CC
    RC_BSR(0x0134D4, rc_spawn_list_step_w);                                             // 34D0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + PartRecord::x);            // 34D4
    move_l_m(CPU.a[6] + kPart1 + PartRecord::x, v);
    RC_JSR_L(0x0134E0, rc_sprite_add_obj);                                              // 34DA

    // The side sprites' frame rolls every second frame while the body moves: down at
    // direction 0, up at any other.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 34E0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0134E6, 0x01352E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));               // 34E8
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 0x40);                               // 34EC
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0134F0, 0x01352E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kRollTimer, 1);                  // 34F2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0134F6, 0x01352E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRollTimer, 1);          // 34F8
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                       // 34FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013500, 0x013516);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kSide1Code, 3);                  // 3502
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSide1Code), 0xA5DB);           // 3506
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01350C, 0x013528);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSide1Code, 0xA5E4);     // 350E
    RC_BRA_FWD(0x013514, 0x013528);
    RC_LABEL(0x013516);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSide1Code, 3);                  // 3516
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSide1Code), 0xA5E7);           // 351A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013520, 0x013528);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSide1Code, 0xA5DE);     // 3522
    RC_LABEL(0x013528);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[5] + kSide1Code);               // 3528
    move_w_m(CPU.a[5] + kSide2Code, v);
    RC_LABEL(0x01352E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSideSize);                         // 352E
    side_sprite(kSide1Attr);                                                            // 3532-3549
    RC_JSR_L(0x013550, rc_sprite_add_regs);                                             // 354A
    side_sprite(kSide2Attr);                                                            // 3550-3567
    RC_JSR_L(0x01356E, rc_sprite_add_regs);                                             // 3568

    // The launcher: wait, open by 4 every second frame, flash, close by 4 every second
    // frame with a fire check on each closing frame but the one that shuts it.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                               // 356E
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWait));                          // 3572
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013576, 0x013580);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);                       // 3578
    RC_BRA_FWD(0x01357C, 0x0136B0);                                                     // BRA.W
    RC_LABEL(0x013580);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kClosing));                       // 3580
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013584, 0x0135E0);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kOpen);      // 3586
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01358C, 0x0135A4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStepTimer, 1);                  // 358E
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x013592, 0x0136B0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 1);          // 3596
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, 4);            // 359C
    RC_BRA_FWD(0x0135A0, 0x0136B0);                                                     // BRA.W
    // Fully open: two frames of the flash codes 0xA5E8 and 0xA5E9 beside the part, then
    // the launcher closes, with a fire check already on the frame that turns it.
    RC_LABEL(0x0135A4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFlashCode), kFlashLast);       // 35A4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0135AA, 0x0135B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kClosing, 1);            // 35AC
    RC_BRA_FWD(0x0135B2, 0x01360C);
    RC_LABEL(0x0135B4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFlashCode, 1);                  // 35B4
    RC_JSR_L(0x0135BE, rc_sprite_add_obj);                                              // 35B8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kFlashAttr);                        // 35BE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kFlashCode));         // 35C2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));      // 35C6
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0300);                                    // 35CA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));      // 35CE
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0300);                                    // 35D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kFlashSize);                        // 35D6
    RC_JMP_TAIL(rc_sprite_add_regs);                                                    // 35DA
    RC_LABEL(0x0135E0);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStepTimer, 1);                  // 35E0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0135E4, 0x01360C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 1);          // 35E6
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + PartRecord::code, 4);            // 35EC
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kShut);      // 35F0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0135F6, 0x01360C);
    // Shut: the wait starts again with its reload; no fire check on this frame.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[5] + kReload);                  // 35F8
    move_b_m(CPU.a[5] + kWait, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFlashCode, kFlashFirst);   // 35FE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kClosing);                          // 3604
    RC_BRA_FWD(0x013608, 0x0136B0);                                                     // BRA.W

    // The fire check: only while part 0's status bit 5 is set does the countdown run;
    // when it runs out it is reloaded, and the volley needs no freeze, no bullet hold,
    // no player near and a player to aim at.
    RC_LABEL(0x01360C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] - kPart1 + PartRecord::status), kMayFire);   // 360C
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x013612, 0x0136B0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);                  // 3616
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01361A, 0x0136B0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kFireReload);              // 361E
    move_b_m(CPU.a[6] + kFireCount, v);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 3624
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01362A, 0x0136B0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 362E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013634, 0x0136B0);
    RC_BSR(0x01363A, rc_near_player_check);                                             // 3636
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01363A, 0x0136B0);
    // The volley: three of type 0x21 from the aim point P (two word sums), three of type
    // 0x23 from two points below the launcher (long subtractions: a y borrow lowers x).
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));      // 363C
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x04C0);                                    // 3640
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));      // 3644
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0100);                                    // 3648
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);                           // 364C
    RC_CYC(VXM_T_SWAP); swap(5);                                                        // 364E
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[1]);                           // 3650
    RC_JSR_L(0x013658, rc_dir_point_to_player_64);                                      // 3652
    RC_BCC_FWD(vxm_cond(CC_CS), 0x013658, 0x0136B0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 365A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0021);                        // 365C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 3662
    RC_JSR_L(0x01366A, rc_bullet_fire);                                                 // 3664 d
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 4);                                         // 366A
    RC_JSR_L(0x013672, rc_bullet_fire);                                                 // 366C d - 4
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 8);                                         // 3672
    RC_JSR_L(0x01367A, rc_bullet_fire);                                                 // 3674 d + 4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90023);                        // 367A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));      // 3680
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x06000100);                                // 3684
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 3);                                         // 368A
    RC_JSR_L(0x013692, rc_bullet_fire);                                                 // 368C d + 1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));      // 3692
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x04000400);                                // 3696
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 4);                                         // 369C
    RC_JSR_L(0x0136A4, rc_bullet_fire);                                                 // 369E d - 3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0600);                                    // 36A4
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 6);                                         // 36A8
    RC_JSR_L(0x0136B0, rc_bullet_fire);                                                 // 36AA d + 3
    RC_LABEL(0x0136B0);
    RC_JMP_TAIL(rc_sprite_add_obj);                                                     // 36B0, up to 36B6
}
