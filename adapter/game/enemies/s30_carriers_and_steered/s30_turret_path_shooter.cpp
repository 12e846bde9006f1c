// Group 7's path-following shooter: a body that fires aimed four-shot volleys from two gun
// points (three 40 frames apart, then a long pause), two small animated side sprites, a
// turret on top that aims for eight frames, fires four single shots one every fourth
// frame along its own direction, waits 16 frames and aims again (after its fourth burst
// it only aims), and a third part that casts the shadow. Killed it pays the chain award
// and throws two bursts of five fragments; leaving the ground window ends it unpaid.
//
// Layout (no listing): the init runs from 0x0230F8 exactly to its template at 0x023136,
// the update from 0x023172 exactly to the next type's count word at 0x0233C8; the
// turret's wait jumps to its drawing with a BRA.W. Library calls are JSR (xxx).L.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPosition = 6, kX = 6;
constexpr uint32_t kScrollIndex = 18, kHitPoints = 24, kDir = 27, kTimer = 28, kReload = 29;
constexpr uint32_t kPart = 32;
constexpr uint32_t kTurretFrames = 16, kTurretShots = 17, kTurretMode = 29;   // the turret's bytes
constexpr uint32_t kSideFrame = 22;    // TaskRecord word: side-sprite frame 0-3
constexpr uint32_t kBursts = 24;       // TaskRecord word: the turret's bursts done
constexpr uint32_t kVolleysLeft = 26;  // TaskRecord word: volleys before the long pause
constexpr uint32_t kVolleyTimer = 28, kVolleyReload = 29;   // TaskRecord bytes
constexpr uint8_t kNormal = 0x2E, kFlash = 0x3C;
constexpr uint32_t kPoints = 0x66;     // BCD
constexpr uint8_t kBlast = 0x45;
constexpr uint32_t kGunShot = 0xFFF80021;       // type 0x21, speed offset -8
constexpr uint32_t kGunPoint1 = 0xFB4004C0;     // x - 0x4C0, y + 0x4C0
constexpr uint32_t kGunPoint2 = 0xFB3FFB40;     // x - 0x4C0, y - 0x4C0
constexpr uint32_t kTurretShot = 0x00040024;    // type 0x24, speed offset 4
constexpr uint16_t kSideCodes = 0x691D, kTurretCodes = 0x81CD;
constexpr uint32_t kEntryAttr = 14, kEntryCode = 12, kEntryX = 10, kEntryY = 8, kEntrySize = 6, kEntryOffsets = 4;

// A side sprite's patch of the staging entry just written:
//   MOVE.W #$3230,-14(A0) ; MOVE.W 22(A5),D0 ;
//   ADDI.W #$691D,D0 ; MOVE.W D0,-12(A0) ; MOVE.W #$0101,-6(A0) ;
//   MOVE.L #$FE00FE00,-4(A0) ; SUBI.W #$600,-10(A0) ; SUBI/ADDI.W #$200,-8(A0)
void side_sprite_patch(bool below) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryAttr, 0x3230);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSideFrame));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kSideCodes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryCode, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - kEntrySize, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - kEntryOffsets, 0xFE00FE00);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] - kEntryX, 0x600);
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (below) addi_w_m(CPU.a[0] - kEntryY, 0x200); else subi_w_m(CPU.a[0] - kEntryY, 0x200);
}

// ADDI.B / SUBI.B #n,D1: the next shot's turn from the aim.
void turn_aim(int32_t turn) {
    RC_CYC(vxm_t_addi(EA_DN, 1));
    if (turn >= 0) addi_b(1, (uint32_t)turn); else subi_b(1, (uint32_t)-turn);
}

}  // namespace

// Init: the three parts from the template, the turret facing 32, the three start delays
// less half the level (8-bit), the guns' countdown and interval 40, three volleys to go;
// then the path start places the object.
//   LEA ($023136).L,A0 ; JSR (rc_part_setup).L ; MOVE.B #32,59(A6) ;
//   MOVE.W (w_level_half).L,D0 ; SUB.B D0,60(A6) ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ;
//   MOVE.W #$2828,28(A5) ; CLR.W 22(A5) ; CLR.W 24(A5) ; MOVE.W #3,26(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x0230F8, rc_turret_path_shooter_init) {
    if (vxm_part_cells_short(2)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PATH_SHOOTER_TEMPLATE);                                 // 30F8
    RC_JSR_L(0x023104, rc_part_setup);                                                         // 30FE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kDir, 32);              // 3104
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                       // 310A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kPart + kTimer, CPU.d[0]);        // 3110
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);                // 3114
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);               // 3118
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleyTimer, 0x2828);          // 311C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSideFrame);                              // 3122
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBursts);                                 // 3126
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleysLeft, 3);              // 312A
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 3130, up to 3136
}

// Update: along the path; the turret and the shadow part on the body; the window and
// hit tests; then the body, its guns, the side sprites, the turret and the shadow.
RC_ROUTINE(0x023172, rc_turret_path_shooter_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 003172 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x023176, 0x02317E);                                           // 003176 BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 3178
    RC_LABEL(0x02317E);
    RC_JSR_L(0x023184, rc_motion_script_run);                                                  // 317E
    //   MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ; ADDI.W #$100,38(A6) ; MOVE.L D0,70(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 3184
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kPosition, CPU.d[0]);   // 3188
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPart + kX, 0x100);                     // 318C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 2 * kPart + kPosition, CPU.d[0]); // 3192
    RC_JSR_L(0x02319C, rc_ground_window_test);                                                 // 3196
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02319C, 0x0231A4);                                           // 00319C BCC.S
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 319E: gone, unpaid
    RC_LABEL(0x0231A4);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 0031A4 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 0031A6 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0231A8, 0x0231B8);                                           // 0031A8 BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);             // 0031AA MOVE.B #$2E,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kColour, kNormal);     // 0031B0 MOVE.B #$2E,34(A6)
    RC_BRA_FWD(0x0231B6, 0x023206);                                                            // 0031B6 BRA.S draw
    RC_LABEL(0x0231B8);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 0031B8 ANDI.B #$E3,(A6)
    RC_JSR_L(0x0231C2, rc_kill_award);                                                         // 31BC
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);                       // 0031C2 EORI.B #$3C,2(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kPart + kColour, kFlash);               // 0031C8 EORI.B #$3C,34(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 0031CE TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0231D2, 0x023206);                                           // 0031D2 BPL.S draw
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);                                                    // 0031D4 MOVEQ #$66,D0
    RC_JSR_L(0x0231DC, rc_kill_award_chain);                                                   // 31D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040000);                               // 0031DC MOVE.L #$40000,D0
    RC_JSR_L(0x0231E8, rc_fragment_spawn);                                                     // 31E2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040001);                               // 0031E8 MOVE.L #$40001,D0
    RC_JSR_L(0x0231F4, rc_fragment_spawn);                                                     // 31EE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kBlast);               // 0031F4 MOVE.B #$45,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);              // 0031FA MOVE.W #4,18(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 3200
    RC_LABEL(0x023206);
    RC_JSR_L(0x02320C, rc_staging_b_add_obj);                                                  // 3206
    // The body's guns: the pause, then a volley every 40 frames, the third one starting
    // the long pause again. Without a player the volley is empty but counted.
    //   TST.B 28(A6) ; BEQ.S count ; SUBQ.B #1,28(A6) ; BRA.S side ;
    //   count: SUBQ.B #1,28(A5) ; BNE.S side ; MOVE.B 29(A5),28(A5) ;
    //   JSR (rc_dir_to_player_256).L ; BCS.S tally ; MOVE.L 6(A6),D2 ;
    //   ADDI.L #$FB4004C0,D2 ; MOVE.L #$FFF80021,D0 ; MOVEQ #0,D3 ; ADDI.B #10,D1 ; JSR ;
    //   SUBI.B #20,D1 ; JSR ; MOVE.L 6(A6),D2 ; ADDI.L #$FB3FFB40,D2 ; ADDI.B #20,D1 ; JSR ;
    //   SUBI.B #20,D1 ; JSR ; tally: SUBQ.W #1,26(A5) ; BNE.S side ; MOVE.W #3,26(A5) ;
    //   MOVE.B 29(A6),28(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTimer));                                // 320C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023210, 0x023218);                                           // 3210
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 3212
    RC_BRA_FWD(0x023216, 0x023282);                                                            // 3216
    RC_LABEL(0x023218);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleyTimer, 1);                       // 3218
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02321C, 0x023282);                                           // 321C
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                     // 321E
    { const uint32_t v = RB(CPU.a[5] + kVolleyReload); move_b_m(CPU.a[5] + kVolleyTimer, v); }
    RC_JSR_L(0x02322A, rc_dir_to_player_256);                                                  // 3224
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02322A, 0x023270);                                           // 322A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 322C
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kGunPoint1);                                       // 3230
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kGunShot);                                 // 3236
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 323C
    turn_aim(10);                                                                              // 323E
    RC_JSR_L(0x023248, rc_bullet_fire_fine);                                                   // 3242
    turn_aim(-20);                                                                             // 3248
    RC_JSR_L(0x023252, rc_bullet_fire_fine);                                                   // 324C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 3252
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kGunPoint2);                                       // 3256
    turn_aim(20);                                                                              // 325C
    RC_JSR_L(0x023266, rc_bullet_fire_fine);                                                   // 3260
    turn_aim(-20);                                                                             // 3266
    RC_JSR_L(0x023270, rc_bullet_fire_fine);                                                   // 326A
    RC_LABEL(0x023270);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kVolleysLeft, 1);                       // 3270
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023274, 0x023282);                                           // 3274
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleysLeft, 3);              // 3276
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                     // 327C
    { const uint32_t v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kTimer, v); }
    RC_LABEL(0x023282);
    // The side sprites: the frame steps on even frames.
    //   BTST #0,(w_frame_count+1).L ; BNE.S ; MOVE.W 22(A5),D0 ; ADDQ.W #1,D0 ;
    //   ANDI.W #3,D0 ; MOVE.W D0,22(A5)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 3282
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02328A, 0x02329A);                                           // 328A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSideFrame));               // 328C
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                                // 3290
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                                // 3292
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kSideFrame, CPU.d[0]);          // 3296
    RC_LABEL(0x02329A);
    RC_JSR_L(0x0232A0, rc_staging_b_add_obj);                                                  // 329A
    side_sprite_patch(false);                                                                  // 32A0
    RC_JSR_L(0x0232D2, rc_staging_b_add_obj);                                                  // 32CC
    side_sprite_patch(true);                                                                   // 32D2
    // The turret: wait, aim for 8 frames, a burst of four, 16 frames' wait; after four
    // bursts it only aims.
    //   LEA 32(A6),A6 ; TST.B 28(A6) ; BEQ.S ready ; SUBQ.B #1,28(A6) ; BRA.W draw ;
    //   ready: BTST #0,29(A6) ; BEQ.S firing ; JSR (rc_home_to_player_64).L ;
    //   CMPI.W #4,24(A5) ; BEQ.S firing ; ADDQ.B #1,16(A6) ; CMPI.B #8,16(A6) ;
    //   BNE.S firing ; CLR.B 16(A6) ; BCLR #0,29(A6) ; BSET #1,29(A6) ; MOVE.B #4,17(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                       // 32FE
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTimer));                                // 3302
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023306, 0x023310);                                           // 3306
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 3308
    RC_BRA_FWD(0x02330C, 0x0233A6);                                                            // 00330C BRA.W
    RC_LABEL(0x023310);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kTurretMode), 0);              // 3310
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023316, 0x023348);                                           // 3316
    RC_JSR_L(0x02331E, rc_home_to_player_64);                                                  // 3318
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kBursts), 4);                          // 331E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023324, 0x023348);                                           // 3324
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTurretFrames, 1);                      // 3326
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kTurretFrames), 8);                    // 332A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023330, 0x023348);                                           // 3330
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTurretFrames);                           // 3332
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kTurretMode, 0);                 // 3336
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTurretMode, 1);                 // 333C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTurretShots, 4);               // 3342
    RC_LABEL(0x023348);
    //   firing: BTST #1,29(A6) ; BEQ.S draw ; MOVE.W (w_frame_count).L,D0 ; ANDI.W #3,D0 ;
    //   BNE.S draw ; JSR (rc_window_test_x).L ; BCS.S counted ; MOVE.B 27(A6),D1 ;
    //   ADDQ.B #2,D1 ; ANDI.W #$3C,D1 ; LEA ($0275FC).L,A0 ; MOVE.L 6(A6),D2 ;
    //   ADD.L 0(A0,D1.W),D2 ; MOVE.L #$00040024,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
    //   counted: SUBQ.B #1,17(A6) ; BNE.S draw ; BCLR #1,29(A6) ; BSET #0,29(A6) ;
    //   ADDQ.W #1,24(A5) ; MOVE.B #16,28(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kTurretMode), 1);              // 3348
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02334E, 0x0233A6);                                           // 334E
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                      // 3350
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                                // 3356
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02335A, 0x0233A6);                                           // 335A
    RC_JSR_L(0x023362, rc_window_test_x);                                                      // 335C
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023362, 0x02338A);                                           // 3362
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                     // 3364
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                                // 3368
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                                             // 336A
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SECTOR_MUZZLES);                                        // 336E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 3374
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));          // 3378
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTurretShot);                              // 337C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 3382
    RC_JSR_L(0x02338A, rc_bullet_fire);                                                        // 3384
    RC_LABEL(0x02338A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTurretShots, 1);                       // 338A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02338E, 0x0233A6);                                           // 338E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kTurretMode, 1);                 // 3390
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kTurretMode, 0);                 // 3396
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kBursts, 1);                            // 339C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 16);                    // 33A0
    RC_LABEL(0x0233A6);
    //   draw: MOVE.B 27(A6),D0 ; ADDQ.B #2,D0 ; ANDI.W #$3C,D0 ; ADDI.W #$81CD,D0 ;
    //   MOVE.W D0,4(A6) ; JSR (rc_staging_b_add_obj).L ; LEA 32(A6),A6 ;
    //   JMP (rc_shadow_a_obj).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                     // 33A6
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);                                                // 33AA
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                                             // 33AC
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kTurretCodes);                                     // 33B0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);               // 33B4
    RC_JSR_L(0x0233BE, rc_staging_b_add_obj);                                                  // 33B8
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                       // 33BE
    RC_JMP_TAIL(rc_shadow_a_obj);                                                              // 33C2, up to 33C8
}
