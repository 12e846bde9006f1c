// The eight-part two-turret unit: a body on a stage path inside the ground window, three
// decoration parts drawn on odd frames, two turrets and two hit relays whose damage the
// body takes. It alternates a turret phase (each turret fires aimed pairs in bursts and
// groups of bursts) with a fan phase (four volleys of eleven shots fanned around the
// player), cannot be destroyed before its first attack timer has run out, and killed it
// starts a follow-up object of kind 0x49. While it lives it holds the large-enemy flag.
//
// Layout (no listing): calls within 32 KB (the enemy library, the turret step) are
// BSR.W, the rest JSR/JMP (xxx).L. The init runs into the update at 0x01AC28. The
// update's destruction and its end lie behind the drawing, from 0x01AE18 to 0x01AE58.
// The turret step ends at 0x01AF36, ahead of the template.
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

constexpr uint32_t kParts = 7;              // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kTarget = 5, kGroups = 24, kGroupsLow = 25, kArmed = 26, kSpawnList = 54;
constexpr uint32_t kFanBit = 1;             // of A5+24's low byte: the fan phase
// PartRecord
constexpr uint32_t kColour = 2, kFan = 28, kFanDelay = 29, kFollowPath = 30;
constexpr uint32_t kVolleys = 16;           // part 1's word
constexpr uint32_t kShotsLeft = 16, kShots = 17, kAim = 18, kBurstsLeft = 20, kBursts = 21;
constexpr uint32_t kOffsets = 12, kDir = 27, kTimer = 28, kPause = 29;

constexpr uint32_t kNormal = 0x2B, kFlash = 0x39, kBlinkBelow = 0x0A00, kUnarmedHp = 0x2800;
constexpr uint32_t kKillValue = 0x92, kFollowKind = 0x49000000, kTaskGroup = 7;
constexpr uint32_t kMuzzleShift = 0x03FF0400, kTurretCode = 0x820D;
constexpr uint32_t kFanShot = 0xFFFE0018;   // bullet type 0x18, speed offset -2
constexpr uint32_t kShadowAttr = 0x3F20, kShadowCode = 0x6BF6, kShadowSize = 0x0305;
constexpr uint32_t kShadowDx = 0xFA00, kShadowDy = 0xF600;

uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

}  // namespace

// The init: the eight parts, the spawn list behind them, the level's cut of the fan
// timers and the turrets' pauses, the phase words cleared, the flag set, the path; then
// the first frame.
//   LEA tpl(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   MOVE.W (w_level_half).L,D0 ; ADD.W (w_level_quarter).L,D0 ; SUB.B D0,28(A6) ;
//   SUB.B D0,29(A6) ; SUB.B D0,157(A6) ; SUB.B D0,189(A6) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; CLR.W 26(A5) ; MOVE.W #1,(w_large_enemy_present).L ;
//   JSR (rc_motion_path_start).L ; (the update)
RC_ROUTINE(0x01ABE4, rc_fan_volley_unit_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, FAN_UNIT_TEMPLATE);                                 // ABE4
    RC_JSR_L(0x01ABEE, rc_part_setup);                                                      // ABE8
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // ABEE
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                     // ABF2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_level_quarter));                     // ABF8
    for (uint32_t at : {kFan, kFanDelay, 4 * kPart + kPause, 5 * kPart + kPause}) {        // ABFE-AC0D
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + at, CPU.d[0]);
    }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + vxm_s24_ground::kEntered);             // AC0E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroups);                              // AC12
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kArmed);                               // AC16
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_enemy_present, 1);             // AC1A
    RC_JSR_L(0x01AC28, rc_motion_path_start);                                               // AC22
    RC_TAIL(0, rc_fan_volley_unit_update);                                                                  // into AC28
}

// The update.
RC_ROUTINE(0x01AC28, rc_fan_volley_unit_update) {
    uint32_t v;
    RC_JSR_L(0x01AC2E, rc_motion_script_run);                                               // AC28
    RC_JSR_L(0x01AC34, rc_ground_window_test);                                              // AC2E
    if (vxm_s24_ground::left_after_entering()) RC_BRA_FWD(0x01AC3C, 0x01AE4C);              // AC34-AC45, BRA.W

    // The hits of the body and both relays.
    //   MOVEQ #$1C,D1 ; MOVE.B (A6),D0 ; OR.B 192(A6),D0 ; OR.B 224(A6),D0 ; AND.B D0,D1 ;
    //   BNE.S hit ; MOVEQ #$2B,D0 ; BRA.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // AC46
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(0, RB(CPU.a[6] + PartRecord::status));     // AC48
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(part(6) + PartRecord::status));          // AC4A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(part(7) + PartRecord::status));          // AC4E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(1, CPU.d[0]);                                  // AC52
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AC54, 0x01AC5A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                        // AC56
    RC_BRA_FWD(0x01AC58, 0x01ACAC);

    // A hit frame: the marks cleared, the award, the flash; the relays' damage goes to
    // the body and they are whole again; until the unit is armed the body is too.
    //   ANDI.B #$E3,(A6) ; ANDI.B #$E3,192(A6) ; ANDI.B #$E3,224(A6) ;
    //   JSR (rc_kill_award).L ; (flash) ; MOVE.W #$FFFE,D2 ; SUB.W 216(A6),D2 ;
    //   SUB.W 248(A6),D2 ; SUB.W D2,24(A6) ; MOVE.W #$7FFF,216(A6) ;
    //   MOVE.W #$7FFF,248(A6) ; TST.W 26(A5) ; BNE.S test ; MOVE.W #$2800,24(A6) ;
    //   test: TST.W 24(A6) ; BMI.W destroyed
    RC_LABEL(0x01AC5A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // AC5A
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(part(6) + PartRecord::status, 0xE3);            // AC5E
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(part(7) + PartRecord::status, 0xE3);            // AC64
    RC_JSR_L(0x01AC70, rc_kill_award);                                                      // AC6A
    vxm_s24_ground::hit_colour(kNormal, kFlash);                                            // AC70-AC7B
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFFFE);                                // AC7C
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(part(6) + PartRecord::hit_points));     // AC80
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(part(7) + PartRecord::hit_points));     // AC84
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::hit_points, CPU.d[2]);   // AC88
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(6) + PartRecord::hit_points, 0x7FFF);   // AC8C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(7) + PartRecord::hit_points, 0x7FFF);   // AC92
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kArmed));                             // AC98
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AC9C, 0x01ACA4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, kUnarmedHp);   // AC9E
    RC_LABEL(0x01ACA4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // ACA4
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01ACA8, 0x01AE18);

    // The colour of the body, the turrets and the relays (0 on 2 frames in 16 below
    // 0xA00 hit points, hit frames too), the spawn list, the parts on the body, the
    // decorations' odd-frame steps.
    //   (blink) ; MOVE.B D0,2(A6) ; MOVE.B D0,130(A6) ; MOVE.B D0,162(A6) ;
    //   MOVE.B D0,194(A6) ; MOVE.B D0,226(A6) ; BSR.W rc_spawn_list_step_w ;
    //   MOVE.L 6(A6),D0 ; 7 x MOVE.L D0,32n+6(A6) ;
    //   3 x (LEA 32(A6),A6 ; BSR.W rc_oddframe_step4_qb) ; MOVEA.L 6(A5),A6
    RC_LABEL(0x01ACAC);
    vxm_s24_ground::low_hp_blink(kBlinkBelow);                                              // ACAC-ACBF
    for (uint32_t n : {0u, 4u, 5u, 6u, 7u}) {                                               // ACC0-ACD3
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(n) + kColour, CPU.d[0]);
    }
    RC_BSR(0x01ACD8, rc_spawn_list_step_w);                                                 // ACD4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));          // ACD8
    for (uint32_t n = 1; n <= kParts; ++n) {                                                // ACDC-ACF7
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(n) + PartRecord::x, CPU.d[0]);
    }
    static constexpr uint32_t kStepReturns[3] = {0x01AD00, 0x01AD08, 0x01AD10};
    for (uint32_t ret : kStepReturns) {                                                     // ACF8-AD0F
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_BSR(ret, rc_oddframe_step4_qb);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // AD10

    // Bits 5-6 of the flow flags fix the pauses whatever the level.
    //   MOVEQ #$60,D0 ; AND.W (w_flow_flags).L,D0 ; BEQ.S turrets ; MOVE.B #52,29(A6) ;
    //   MOVE.B #48,157(A6) ; MOVE.B #48,189(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x60);                                                    // AD14
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_flow_flags));                        // AD16
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01AD1C, 0x01AD30);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFanDelay, 52);              // AD1E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(4) + kPause, 48);                  // AD24
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(5) + kPause, 48);                  // AD2A

    // The turrets, with their biases 1 and 2.
    //   LEA 128(A6),A6 ; MOVEQ #1,D6 ; BSR.W rc_fan_volley_unit_turret_step ; MOVEA.L 6(A5),A6 ; LEA 160(A6),A6 ;
    //   MOVEQ #2,D6 ; BSR.W rc_fan_volley_unit_turret_step ; MOVEA.L 6(A5),A6
    RC_LABEL(0x01AD30);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(4));                                             // AD30
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                       // AD34
    RC_BSR(0x01AD3A, rc_fan_volley_unit_turret_step);                                                            // AD36
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // AD3A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(5));                                             // AD3E
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                       // AD42
    RC_BSR(0x01AD48, rc_fan_volley_unit_turret_step);                                                            // AD44
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // AD48

    // The fan phase: a volley every 45 - w_level_half frames, the fourth back to the
    // turrets with the next first delay; each volley counts, fired or not.
    //   BTST #1,25(A5) ; BEQ.W shadow ; SUBQ.B #1,28(A6) ; BNE.W shadow ;
    //   MOVE.W #1,26(A5) ; MOVE.B #14,28(A6) ; MOVEQ #31,D0 ; SUB.W (w_level_half).L,D0 ;
    //   ADD.B D0,28(A6) ; ADDQ.W #1,48(A6) ; CMPI.W #4,48(A6) ; BNE.S view ; CLR.W 48(A6) ;
    //   CLR.W 24(A5) ; MOVE.B 29(A6),28(A6) ; view: JSR (rc_window_test).L ; BCS.S shadow ;
    //   JSR (rc_dir_to_player_256).L ; BCS.S shadow ; MOVE.L #$FFFE0018,D0 ;
    //   MOVE.L 6(A6),D2 ; SUBI.L #$400000,D2 ; MOVEQ #0,D3 ; SUBI.B #70,D1 ; MOVEQ #10,D7 ;
    //   lp: JSR (rc_bullet_fire_fine).L ; ADDI.B #14,D1 ; DBRA D7,lp
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kGroupsLow), kFanBit);       // AD4C
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01AD52, 0x01ADC6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFan, 1);                            // AD56
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01AD5A, 0x01ADC6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kArmed, 1);                  // AD5E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFan, 14);                   // AD64
    RC_CYC(VXM_T_MOVEQ); moveq(0, 31);                                                      // AD6A
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(0, RW(w_level_half));                        // AD6C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kFan, CPU.d[0]);                // AD72
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(part(1) + kVolleys, 1);                         // AD76
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(part(1) + kVolleys), 4);                       // AD7A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AD80, 0x01AD90);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(part(1) + kVolleys);                              // AD82
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroups);                              // AD86
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kFanDelay);                    // AD8A
    move_b_m(CPU.a[6] + kFan, v);
    RC_LABEL(0x01AD90);
    RC_JSR_L(0x01AD96, rc_window_test);                                                     // AD90
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01AD96, 0x01ADC6);
    RC_JSR_L(0x01AD9E, rc_dir_to_player_256);                                               // AD98
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01AD9E, 0x01ADC6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanShot);                              // ADA0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // ADA6
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x00400000);                                    // ADAA
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // ADB0
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 70);                                            // ADB2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 10);                                                      // ADB6
    RC_LABEL(0x01ADB8);
    RC_JSR_L(0x01ADBE, rc_bullet_fire_fine);                                                // ADB8
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 14);                                            // ADBE
    RC_DBRA(7, 0x01ADC2, 0x01ADB8);

    // The shadow, then parts 6, 7, 0, 4 and 5 into staging list B; the last add ends the
    // frame.
    //   MOVE.W #$3F20,D1 ; MOVE.W #$6BF6,D2 ; MOVEM.W 6(A6),D3-D4 ; MOVE.W #$0305,D5 ;
    //   MOVE.W #$FA00,D6 ; MOVE.W #$F600,D7 ; JSR (rc_shadow_a_regs).L ; LEA 192(A6),A6 ;
    //   JSR (rc_staging_b_add_obj).L ; LEA 32(A6),A6 ; JSR (..).L ; MOVEA.L 6(A5),A6 ;
    //   JSR (..).L ; LEA 128(A6),A6 ; JSR (..).L ; LEA 32(A6),A6 ; JMP (..).L
    RC_LABEL(0x01ADC6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);                           // ADC6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kShadowCode);                           // ADCA
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);   // ADCE
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kShadowSize);                           // ADD4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, kShadowDx);                             // ADD8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kShadowDy);                             // ADDC
    RC_JSR_L(0x01ADE6, rc_shadow_a_regs);                                                   // ADE0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(6));                                             // ADE6
    RC_JSR_L(0x01ADF0, rc_staging_b_add_obj);                                               // ADEA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // ADF0
    RC_JSR_L(0x01ADFA, rc_staging_b_add_obj);                                               // ADF4
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // ADFA
    RC_JSR_L(0x01AE04, rc_staging_b_add_obj);                                               // ADFE
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(4));                                             // AE04
    RC_JSR_L(0x01AE0E, rc_staging_b_add_obj);                                               // AE08
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // AE0E
    RC_JMP_TAIL(rc_staging_b_add_obj);                                                      // AE12

    // Destroyed: the chained award, the follow-up object of kind 0x49 four pixels left
    // of the body on the body's path byte (D1 and D2 as the awards left them; a full
    // group starts none), then the end.
    //   MOVE.L #$92,D0 ; JSR (rc_kill_award_chain).L ; SUBI.W #$400,6(A6) ;
    //   MOVE.L 6(A6),(w_spawn_params).L ; MOVE.W #5,(w_spawn_params+4).L ; MOVEQ #7,D0 ;
    //   MOVE.L #$49000000,D3 ; MOVE.B 30(A6),D3 ; JSR (rc_task_start_with_block).L
    RC_LABEL(0x01AE18);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kKillValue);                            // AE18
    RC_JSR_L(0x01AE24, rc_kill_award_chain);                                                // AE1E
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x0400);              // AE24
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); v = RL(CPU.a[6] + PartRecord::x);               // AE2A
    move_l_m(w_spawn_params, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, 5);                // AE32
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kTaskGroup);                                     // AE3A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kFollowKind);                           // AE3C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kFollowPath));            // AE42
    RC_JSR_L(0x01AE4C, rc_task_start_with_block);                                           // AE46

    // The end, by destruction or by leaving: the flag cleared (one flag, whoever else
    // set it), the parts released.
    //   CLR.W (w_large_enemy_present).L ; JMP (rc_obj_task_end).L
    RC_LABEL(0x01AE4C);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);                          // AE4C
    RC_JMP_TAIL(rc_obj_task_end);                                                           // AE52, up to AE58
}

// The turret step (A6 the turret, D6 its bias): shifted to its muzzle centre for the
// frame, it tracks the target player while no burst aim is set; in the turret phase its
// timer runs, a pair every 4 frames in bursts, bursts in groups, each group end counted
// into A5+24; every pair in view passes the target to the other player.
//   TST.W (w_motion_freeze).L ; BNE.S out ; MOVE.L 6(A6),-(A7) ; MOVE.L 12(A6),D0 ;
//   ADDI.L #$03FF0400,D0 ; ADD.L D0,6(A6) ; TST.B 18(A6) ; BPL.S phase ;
//   JSR (rc_home_to_player_64).L ; BCS.S back ; MOVE.B 27(A6),D7 ; ADD.B D6,D7 ;
//   ANDI.W #$3C,D7 ; MOVE.W D7,4(A6) ; ADDI.W #$820D,4(A6) ; phase: BTST #1,25(A5) ;
//   BNE.S back ; SUBQ.B #1,28(A6) ; BCC.S back ; MOVE.W #1,26(A5) ; ADDQ.B #4,28(A6) ;
//   MOVEQ #0,D1 ; MOVE.B 18(A6),D1 ; BPL.S count ; JSR (rc_dir_to_player_64).L ;
//   MOVE.B D1,18(A6) ; count: SUBQ.B #1,16(A6) ; BCC.S shot ; ST 18(A6) ;
//   MOVE.B 17(A6),16(A6) ; MOVE.B 29(A6),28(A6) ; SUBQ.B #1,20(A6) ; BCC.S shot ;
//   MOVE.B 21(A6),20(A6) ; ADDI.B #16,28(A6) ; ADDQ.W #1,24(A5) ; BRA.S back ;
//   shot: JSR (rc_window_test).L ; BCS.S back ; MOVE.B D1,D7 ; ADD.B D6,D7 ;
//   ANDI.W #$3C,D7 ; MOVEQ #5,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ;
//   LEA (GROUND_PAIR_MUZZLES_1).L,A0 ; ADD.L 0(A0,D7.W),D2 ; JSR (rc_bullet_fire).L ;
//   MOVE.L 6(A6),D2 ; ADD.L 64(A0,D7.W),D2 ; JSR (rc_bullet_fire).L ; EORI.B #1,5(A5) ;
//   back: MOVE.L (A7)+,6(A6) ; out: RTS
RC_ROUTINE(0x01AE60, rc_fan_volley_unit_turret_step) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // AE60
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AE66, 0x01AF34);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);             // AE68
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));               // AE6C
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kMuzzleShift);                                  // AE70
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);       // AE76
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAim));                               // AE7A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01AE7E, 0x01AE9C);
    RC_JSR_L(0x01AE86, rc_home_to_player_64);                                               // AE80
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01AE86, 0x01AF30);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kDir));                   // AE88
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(7, CPU.d[6]);                                  // AE8C
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                                          // AE8E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);  // AE92
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, kTurretCode);      // AE96
    RC_LABEL(0x01AE9C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kGroupsLow), kFanBit);       // AE9C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01AEA2, 0x01AF30);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                          // AEA4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01AEA8, 0x01AF30);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kArmed, 1);                  // AEAA
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, 4);                          // AEB0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                       // AEB4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kAim));                   // AEB6
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01AEBA, 0x01AEC6);
    // The burst takes the exact aim; with no player D1 keeps the byte (bit 7 set).
    RC_JSR_L(0x01AEC2, rc_dir_to_player_64);                                                // AEBC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAim, CPU.d[1]);              // AEC2
    RC_LABEL(0x01AEC6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotsLeft, 1);                      // AEC6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01AECA, 0x01AEF4);
    RC_CYC(vxm_t_scc(EA_D16, true)); scc_m(CPU.a[6] + kAim, CC_T);                          // AECC ST
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kShots);                       // AED0
    move_b_m(CPU.a[6] + kShotsLeft, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kPause);                       // AED6
    move_b_m(CPU.a[6] + kTimer, v);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBurstsLeft, 1);                     // AEDC
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01AEE0, 0x01AEF4);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kBursts);                      // AEE2
    move_b_m(CPU.a[6] + kBurstsLeft, v);
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + kTimer, 16);                         // AEE8
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kGroups, 1);                         // AEEE
    RC_BRA_FWD(0x01AEF2, 0x01AF30);
    RC_LABEL(0x01AEF4);
    RC_JSR_L(0x01AEFA, rc_window_test);                                                     // AEF4
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01AEFA, 0x01AF30);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);                               // AEFC
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(7, CPU.d[6]);                                  // AEFE
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                                          // AF00
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                       // AF04
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // AF06
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // AF08
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_PAIR_MUZZLES_1);                                     // AF0C
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));         // AF12
    RC_JSR_L(0x01AF1C, rc_bullet_fire);                                                     // AF16
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // AF1C
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4));                                                     // AF20
    add_l(2, RL(CPU.a[0] + (GROUND_PAIR_MUZZLES_2 - GROUND_PAIR_MUZZLES_1) + rc_sx_w(CPU.d[7])));
    RC_JSR_L(0x01AF2A, rc_bullet_fire);                                                     // AF24
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kTarget, 1);                         // AF2A
    RC_LABEL(0x01AF30);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));                    // AF30
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_LABEL(0x01AF34);
    RC_RTS();                                                                               // AF34
}
