// The shadowed two-part enemy: a body that rides a stage path and casts a ground shadow,
// with a second part on top that runs a four-code animation on every other frame. The
// body fires at the target player in a cycle of one pair and two single shots; killed,
// it throws the fixed fragment set and both parts explode while they drift apart in y.
// Started as kind 0x9C it is not placed at all while a large enemy holds the blocker.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR.W, the rest
// JSR/JMP (xxx).L. Part 1 is always reached from the task's part pointer: after part 0's
// explosion step has ended the task, A6 + 32 would no longer be this object's cell.
#include "s08_part_cells.h"
#include "s24_ground_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 1;              // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kKind = 12;
// PartRecord
constexpr uint32_t kExploding = 1, kColour = 2, kTimer = 16, kSpeed = 26, kFire = 28, kInterval = 29;
constexpr uint32_t kVolley = 28;            // part 1's word: 0 a pair, 1 and 2 singles

constexpr uint32_t kSuppressedKind = 0x9C, kMinInterval = 16, kOutsideFire = 8;
constexpr uint32_t kNormal = 0x29, kFlash = 0x3B, kBlinkBelow = 0x40, kKillValue = 0x50;
constexpr uint32_t kDrift = 0x1A;
constexpr uint32_t kAnimFirst = 0x691D, kAnimPast = 0x6921;
constexpr uint32_t kShot = 0xFFF80000;      // bullet type 0, speed offset -8
constexpr uint32_t kShadowAttr = 0x3F20, kShadowCode = 0x6C41, kShadowSize = 0x0202, kShadowOffset = 0xFC00;

}  // namespace

// The init: both parts from the template, the fire interval cut by the level (16 at
// least, compared signed), then the path; kind 0x9C ends here while the blocker is set.
//   LEA tpl(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level_half).L,D0 ;
//   SUB.B D0,29(A6) ; CMPI.B #16,29(A6) ; BGT.S ok ; MOVE.B #16,29(A6) ; ok: CLR.W 22(A5) ;
//   CMPI.B #$9C,12(A5) ; BNE.S go ; TST.W (w_large_enemy_present).L ; BEQ.S go ;
//   JMP (rc_obj_task_end).L ; go: JMP (rc_motion_path_start).L
RC_ROUTINE(0x01A9EE, rc_shadowed_pair_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHADOWED_PAIR_TEMPLATE);                            // A9EE
    RC_JSR_L(0x01A9F8, rc_part_setup);                                                      // A9F2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                     // A9F8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kInterval, CPU.d[0]);           // A9FE
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kInterval), kMinInterval);          // AA02
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01AA08, 0x01AA10);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kInterval, kMinInterval);    // AA0A
    RC_LABEL(0x01AA10);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + vxm_s24_ground::kEntered);             // AA10
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kSuppressedKind);           // AA14
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AA1A, 0x01AA2A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_enemy_present));                        // AA1C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01AA22, 0x01AA2A);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // AA24
    RC_LABEL(0x01AA2A);
    RC_JMP_TAIL(rc_motion_path_start);                                                      // AA2A, up to AA30
}

// The update.
RC_ROUTINE(0x01AA34, rc_shadowed_pair_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));             // AA34
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01AA38, 0x01AA5E);
    // Exploding: the two parts drift apart, part 0 down and part 1 up; part 1's step
    // ends the frame.
    //   ADDI.W #$1A,8(A6) ; SUBI.W #$1A,40(A6) ; JSR (rc_obj_explode_step).L ;
    //   MOVEA.L 6(A5),A6 ; LEA 32(A6),A6 ; MOVE.B 1(A6),D4 ; JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, kDrift);              // AA3A
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kPart + PartRecord::y, kDrift);      // AA40
    RC_JSR_L(0x01AA4C, rc_obj_explode_step);                                                // AA46
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // AA4C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // AA50
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));             // AA54
    RC_JMP_TAIL(rc_obj_explode_step);                                                       // AA58

    // Outside the ground window the fire timer waits at 8; once the body has been
    // inside, the first frame outside ends the task.
    //   JSR (rc_motion_script_run).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
    //   MOVE.B #8,28(A6) ; TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
    //   in: MOVE.W #1,22(A5) ; hits:
    RC_LABEL(0x01AA5E);
    RC_JSR_L(0x01AA64, rc_motion_script_run);                                               // AA5E
    RC_JSR_L(0x01AA6A, rc_ground_window_test);                                              // AA64
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01AA6A, 0x01AA7E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFire, kOutsideFire);        // AA6C
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + vxm_s24_ground::kEntered));           // AA72
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01AA76, 0x01AA84);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // AA78
    RC_LABEL(0x01AA7E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + vxm_s24_ground::kEntered, 1);   // AA7E

    RC_LABEL(0x01AA84);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // AA84
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // AA86
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AA88, 0x01AA8E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                        // AA8A
    RC_BRA_FWD(0x01AA8C, 0x01AAEA);
    RC_LABEL(0x01AA8E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // AA8E
    RC_JSR_L(0x01AA98, rc_kill_award);                                                      // AA92
    vxm_s24_ground::hit_colour(kNormal, kFlash);                                            // AA98-AAA3
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // AAA4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01AAA8, 0x01AAEA);

    // Destroyed: the chained award, the fragment set, both explosion timers cleared, a
    // speed boost of a quarter (at least 4 more below 8) that part 1 shares with its
    // direction, and both explosions begun; part 1's begin ends the frame.
    //   MOVEQ #$50,D0 ; JSR (rc_kill_award_chain).L ; BSR.W rc_spawn_c1f6_set ;
    //   CLR.W 16(A6) ; CLR.W 48(A6) ; MOVE.B 26(A6),D0 ; LSR.B #2,D0 ; CMPI.B #8,D0 ;
    //   BCC.S add ; ADDQ.B #4,D0 ; add: ADD.B D0,26(A6) ; MOVE.W 26(A6),58(A6) ;
    //   JSR (rc_obj_explode_begin_keep).L ; MOVEA.L 6(A5),A6 ; LEA 32(A6),A6 ;
    //   JMP (rc_obj_explode_begin_keep).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kKillValue);                                     // AAAA
    RC_JSR_L(0x01AAB2, rc_kill_award_chain);                                                // AAAC
    RC_BSR(0x01AAB6, rc_spawn_c1f6_set);                                                    // AAB2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kTimer);                               // AAB6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPart + kTimer);                       // AABA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));                 // AABE
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(0, 2);                                                 // AAC2
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 8);                                      // AAC4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01AAC8, 0x01AACC);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);                                             // AACA
    RC_LABEL(0x01AACC);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);              // AACC
    {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); const uint32_t v = RW(CPU.a[6] + kSpeed);    // AAD0
        move_w_m(CPU.a[6] + kPart + kSpeed, v);
    }
    RC_JSR_L(0x01AADC, rc_obj_explode_begin_keep);                                          // AAD6
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // AADC
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // AAE0
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                                 // AAE4

    // The colour (0 on 2 frames in 16 below 0x40 hit points, hit frames too), part 1 on
    // the body, and its animation on even frames.
    //   (blink) ; MOVE.B D0,2(A6) ; MOVE.L 6(A6),38(A6) ; BTST #0,(w_frame_count+1).L ;
    //   BNE.S fire ; ADDQ.W #1,36(A6) ; CMPI.W #$6921,36(A6) ; BNE.S fire ;
    //   MOVE.W #$691D,36(A6) ; fire:
    RC_LABEL(0x01AAEA);
    vxm_s24_ground::low_hp_blink(kBlinkBelow);                                              // AAEA-AAFD
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);           // AAFE
    {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); const uint32_t v = RL(CPU.a[6] + PartRecord::x);   // AB02
        move_l_m(CPU.a[6] + kPart + PartRecord::x, v);
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                // AB08
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AB10, 0x01AB24);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPart + PartRecord::code, 1);        // AB12
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPart + PartRecord::code), kAnimPast);   // AB16
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AB1C, 0x01AB24);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + PartRecord::code, kAnimFirst);   // AB1E

    // The volley when the timer runs out: a pair 0x800 apart in y, then two singles. No
    // player: no volley and no reload, so the timer wraps and tries 256 frames later.
    //   SUBQ.B #1,28(A6) ; BNE.S shadow ; JSR (rc_dir_to_player_64).L ; BCS.S shadow ;
    //   MOVE.L #$FFF80000,D0 ; MOVE.L 6(A6),D2 ; MOVEQ #0,D3 ; TST.W 60(A6) ; BEQ.S pair ;
    //   JSR (rc_bullet_fire).L ; BRA.S count ; pair: ADDI.W #$400,D2 ;
    //   JSR (rc_bullet_fire).L ; SUBI.W #$800,D2 ; JSR (rc_bullet_fire).L ;
    //   count: ADDQ.W #1,60(A6) ; CMPI.W #3,60(A6) ; BNE.S reload ; CLR.W 60(A6) ;
    //   reload: MOVE.B 29(A6),28(A6) ; shadow:
    RC_LABEL(0x01AB24);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFire, 1);                           // AB24
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AB28, 0x01AB76);
    RC_JSR_L(0x01AB30, rc_dir_to_player_64);                                                // AB2A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01AB30, 0x01AB76);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);                                 // AB32
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // AB38
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // AB3C
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kPart + kVolley));                    // AB3E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01AB42, 0x01AB4C);
    RC_JSR_L(0x01AB4A, rc_bullet_fire);                                                     // AB44
    RC_BRA_FWD(0x01AB4A, 0x01AB60);
    RC_LABEL(0x01AB4C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0400);                                        // AB4C
    RC_JSR_L(0x01AB56, rc_bullet_fire);                                                     // AB50
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0800);                                        // AB56
    RC_JSR_L(0x01AB60, rc_bullet_fire);                                                     // AB5A
    RC_LABEL(0x01AB60);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPart + kVolley, 1);                 // AB60
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPart + kVolley), 3);               // AB64
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AB6A, 0x01AB70);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPart + kVolley);                      // AB6C
    RC_LABEL(0x01AB70);
    {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); const uint32_t v = RB(CPU.a[6] + kInterval);   // AB70
        move_b_m(CPU.a[6] + kFire, v);
    }

    // The shadow into staging list A, then both parts into list B; part 1's add ends
    // the frame.
    //   MOVE.W #$3F20,D1 ; MOVE.W #$6C41,D2 ; MOVEM.W 6(A6),D3-D4 ; MOVE.W #$0202,D5 ;
    //   MOVE.W #$FC00,D6 ; MOVE.W D6,D7 ; JSR (rc_shadow_a_regs).L ;
    //   JSR (rc_staging_b_add_obj).L ; LEA 32(A6),A6 ; JMP (rc_staging_b_add_obj).L
    RC_LABEL(0x01AB76);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);                           // AB76
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kShadowCode);                           // AB7A
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);   // AB7E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kShadowSize);                           // AB84
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, kShadowOffset);                         // AB88
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[6]);                               // AB8C
    RC_JSR_L(0x01AB94, rc_shadow_a_regs);                                                   // AB8E
    RC_JSR_L(0x01AB9A, rc_staging_b_add_obj);                                               // AB94
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // AB9A
    RC_JMP_TAIL(rc_staging_b_add_obj);                                                      // AB9E, up to the template
}
