// The twin-hatch ground gunner: a one-part ground object on a stage path with two side
// sprites that animate beside it and two hatches that open and close in an eight-frame
// cycle. While a hatch frame of ten or more counts down it fires a burst of volleys, two
// bullets a volley from the hatches: aimed pairs up to stage 3, randomly turned pairs
// from stage 4, where it is also tougher, faster and another colour. It flashes when
// hit, blinks when low, and its kill throws an effect, the fragment set and a type-0x93
// object before it explodes 8 pixels higher.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR.W, the rest
// JSR/JMP (xxx).L. The hatch frames' durations sit inside the update at 0x017DEA: the
// frame advance before them ends in a BRA.W to the drawing, and the volley, the burst's
// reset and the two shots lie behind them, up to the drawing at 0x017E8E.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord
constexpr uint32_t kEntered = 22, kHatchFrame = 24, kHatchCount = 25, kInterval = 26, kAim = 27;
constexpr uint32_t kDelay = 28, kDelayReload = 29, kVolleys = 30, kVolleysReload = 31;
constexpr uint32_t kHatch1 = 32, kHatch2 = 34, kFlashXor = 36, kSideCount = 48, kSide1 = 50;
constexpr uint32_t kSpawnList = 54;
// PartRecord
constexpr uint32_t kBlast = 1, kColour = 2, kDir = 27, kNormal = 30;

constexpr uint32_t kHatchShut = 0x692D;
constexpr uint32_t kFiringPoint = 10;

}  // namespace

// The init: the part and its spawn list, the hatch cycle waiting 0x70 frames, aimed
// bursts of three volleys, the hatches shut; stage 3 and above wait less and stage 3 is
// tougher; from stage 4 bursts of five, faster, randomly turned, in the second colour.
// The level's byte comes off +29 before +28/+29 are written, so it changes nothing.
RC_ROUTINE(0x017B9E, rc_twin_hatch_gunner_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, GUNNER_TEMPLATE);                                   // 17B9E
    RC_JSR_L(0x017BA8, rc_part_setup);                                                      // 17BA2
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // 17BA8
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                          // 17BAC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kDelayReload, CPU.d[0]);        // 17BB2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 17BB6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kHatchFrame);                          // 17BBA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kInterval, 16);              // 17BBE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0xFF);                 // 17BC4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kDelay, 0x7070);             // 17BCA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleys, 0x0303);           // 17BD0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHatch1, kHatchShut);        // 17BD6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHatch2, kHatchShut);        // 17BDC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashXor, 55);              // 17BE2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSideCount, 2);              // 17BE8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSide1, 0x6000);             // 17BEE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSide1 + 2, 0x6002);         // 17BF4
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                                 // 17BFA
    RC_BCC_FWD(vxm_cond(CC_LS), 0x017C02, 0x017C10);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kDelay, 0x3840);             // 17C04
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::hit_points, 0x226);      // 17C0A
    RC_LABEL(0x017C10);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);                                 // 17C10
    RC_BCC_FWD(vxm_cond(CC_CS), 0x017C18, 0x017C3E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kInterval, 5);               // 17C1A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleys, 0x0505);           // 17C20
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::attr, 0x0210);   // 17C26
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kNormal, 2);                 // 17C2C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashXor, 16);              // 17C32
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x560);  // 17C38
    RC_LABEL(0x017C3E);
    RC_JMP_TAIL(rc_motion_path_start);                                                      // 17C3E
}

// The update.
RC_ROUTINE(0x017C4A, rc_twin_hatch_gunner_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));                 // 17C4A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017C4E, 0x017C56);
    RC_JMP_TAIL(rc_obj_explode_step);                                                       // 17C50
    RC_LABEL(0x017C56);
    RC_JSR_L(0x017C5C, rc_motion_script_run);                                               // 17C56
    // Outside the ground window it ends, once it has been inside.
    RC_JSR_L(0x017C62, rc_ground_window_test);                                              // 17C5C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x017C62, 0x017C70);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 17C64
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x017C68, 0x017C76);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 17C6A
    RC_LABEL(0x017C70);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 17C70
    RC_LABEL(0x017C76);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // 17C76
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // 17C78
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x017C7A, 0x017CF8);
    // A hit: the flash XORs the colour byte, a blinked-out 0 first put back.
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 17C7C
    RC_JSR_L(0x017C86, rc_kill_award);                                                      // 17C80
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kColour));                            // 17C86
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017C8A, 0x017C92);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, RB(CPU.a[6] + kNormal));  // 17C8C
    RC_LABEL(0x017C92);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashXor));              // 17C92
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + kColour, CPU.d[0]);             // 17C96
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // 17C9A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017C9E, 0x017D14);

    // Destroyed: the award, a pool effect, the fragments and a type-0x93 object thrown
    // up and to the left, then the explosion 8 pixels higher, standing.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x33);                                                    // 17CA0
    RC_JSR_L(0x017CA8, rc_kill_award_chain);                                                // 17CA2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                       // 17CA8
    RC_JSR_L(0x017CB0, rc_pool_6836_spawn);                                                 // 17CAA
    RC_BSR(0x017CB4, rc_spawn_c1f6_set);                                                    // 17CB0
    RC_BSR(0x017CB8, rc_spawn_block_type93);                                                // 17CB4
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_spawn_params + 12, 16);             // 17CB8
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_spawn_params + 28);                            // 17CC0
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, 0xFC00);           // 17CC6
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 6, 0x0200);           // 17CCE
    RC_JSR_L(0x017CDC, rc_objtab_spawn);                                                    // 17CD6
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0xFE00);              // 17CDC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 18, 4);                      // 17CE2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 16, 3);                      // 17CE8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 26);                                   // 17CEE
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                                 // 17CF2

    // No hit: the normal colour, 0 on 2 frames in 16 while the hit points are low.
    RC_LABEL(0x017CF8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, RB(CPU.a[6] + kNormal));  // 17CF8
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), 0x158);    // 17CFE
    RC_BCC_FWD(vxm_cond(CC_CC), 0x017D04, 0x017D14);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 14);                                                      // 17D06
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                       // 17D08
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017D0E, 0x017D14);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kColour);                              // 17D10

    RC_LABEL(0x017D14);
    RC_BSR(0x017D18, rc_spawn_list_step_w);                                                 // 17D14
    // The side sprites step on every call: the countdown byte (the high byte of a word
    // that counts 2, 1, 0) is 0 at each.
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kSideCount);                               // 17D18
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kSide1);                                   // 17D1C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0xFA00);                                // 17D20
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0200);                                // 17D24
    RC_BSR(0x017D2C, rc_anim3_dir_draw_offset);                                             // 17D28
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0xFA00);                                // 17D2C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0xFA00);                                // 17D30
    RC_BSR(0x017D38, rc_anim3_dir_draw_offset);                                             // 17D34
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kSideCount, 1);                      // 17D38
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017D3C, 0x017D42);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSideCount, 3);                      // 17D3E

    // The delay before a hatch cycle counts only inside the x window, twice as fast
    // heading 32; once it has run out the cycle steps every frame.
    RC_LABEL(0x017D42);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                             // 17D42
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x017D46, 0x017D6A);
    RC_JSR_L(0x017D4E, rc_window_test_x);                                                   // 17D48
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x017D4E, 0x017E8E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                       // 17D52
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 32);              // 17D54
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017D5A, 0x017D5E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 17D5C
    RC_LABEL(0x017D5E);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kDelay, CPU.d[0]);              // 17D5E
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x017D62, 0x017E8E);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kDelay);                               // 17D66

    // The hatch cycle, held while motion is frozen. A frame's countdown at 10 fires.
    RC_LABEL(0x017D6A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // 17D6A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x017D70, 0x017E8E);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kHatchCount), kFiringPoint);        // 17D74
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x017D7A, 0x017DF2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kHatchCount, 1);                     // 17D7C
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x017D80, 0x017E8E);
    // The next hatch frame: its countdown from the table, the hatches one code further
    // open through frames 0-3 and one back through 4-7; after frame 7 the delay again.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 17D84
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kHatchFrame));            // 17D86
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kHatchFrame, 1);                     // 17D8A
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, GUNNER_HATCH_FRAMES);                               // 17D8E
    {
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                              // 17D92
        const uint32_t v = RB(CPU.a[0] + rc_sx_w(CPU.d[0]));
        move_b_m(CPU.a[5] + kHatchCount, v);
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kHatch1, 1);                         // 17D98
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kHatch2, 1);                         // 17D9C
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                      // 17DA0
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x017DA4, 0x017E8E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHatch1, 2);                         // 17DA8
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHatch2, 2);                         // 17DAC
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 7);                                      // 17DB0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x017DB4, 0x017E8E);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kHatchFrame);                          // 17DB8
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kDelay, RB(CPU.a[5] + kDelayReload));  // 17DBC
    RC_BRA_FWD(0x017DC2, 0x017E8E); // 017DC2 BRA.W over the hatch frames' table

    // A volley: the countdown put back by the interval; a used-up burst, or no player to
    // aim the burst at, resets it for the frame's last ten steps without firing.
    RC_LABEL(0x017DF2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kInterval));              // 17DF2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[5] + kHatchCount, CPU.d[0]);         // 17DF6
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleys, 1);                        // 17DFA
    RC_BCC_FWD(vxm_cond(CC_CS), 0x017DFE, 0x017E14);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kAim));                               // 17E00
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017E04, 0x017E28);
    RC_JSR_L(0x017E0C, rc_dir_to_player_64);                                                // 17E06
    RC_BCC_FWD(vxm_cond(CC_CS), 0x017E0C, 0x017E14);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);              // 17E0E
    RC_BRA_FWD(0x017E12, 0x017E28);
    RC_LABEL(0x017E14);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, RB(CPU.a[5] + kVolleysReload));  // 17E14
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0xFF);                 // 17E1A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kHatchCount, 9);             // 17E20
    RC_BRA_FWD(0x017E26, 0x017E8E);

    // The pair from the hatches, 20 pixels right and 12 down, then 12 up: aimed one step
    // either side of the burst's aim, or from stage 4 turned by two random bytes.
    RC_LABEL(0x017E28);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 17E28
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x05000300);                                    // 17E2C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 17E32
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);                                 // 17E34
    RC_BCC_FWD(vxm_cond(CC_CC), 0x017E3C, 0x017E5E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020001);                            // 17E3E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));                   // 17E44
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                             // 17E48
    RC_JSR_L(0x017E50, rc_bullet_fire);                                                     // 17E4A
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                             // 17E50
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0600);                                        // 17E52
    RC_JSR_L(0x017E5C, rc_bullet_fire);                                                     // 17E56
    RC_BRA_FWD(0x017E5C, 0x017E8E);
    RC_LABEL(0x017E5E);
    RC_JSR_L(0x017E64, rc_random_byte);                                                     // 17E5E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));                   // 17E64
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                  // 17E68
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFE0000);                            // 17E6A
    RC_JSR_L(0x017E76, rc_bullet_fire);                                                     // 17E70
    RC_JSR_L(0x017E7C, rc_random_byte);                                                     // 17E76
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));                   // 17E7C
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                  // 17E80
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 17E82
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0600);                                        // 17E84
    RC_JSR_L(0x017E8E, rc_bullet_fire);                                                     // 17E88

    // The body, then the hatches 15 pixels right, 8 down and 24 up, the second in the
    // next palette.
    RC_LABEL(0x017E8E);
    RC_JSR_L(0x017E94, rc_sprite_add_obj);                                                  // 17E8E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::attr));       // 17E94
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kHatch1));                // 17E98
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));          // 17E9C
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x03C0);                                        // 17EA0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));          // 17EA4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);                                        // 17EA8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                // 17EAC
    RC_JSR_L(0x017EB6, rc_sprite_add_regs);                                                 // 17EB0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);                                             // 17EB6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kHatch2));                // 17EB8
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0800);                                        // 17EBC
    RC_JMP_TAIL(rc_sprite_add_regs);                                                        // 17EC0, up to 17EC6
}
