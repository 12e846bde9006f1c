// The nine-part enemy with opening halves: a body on a stage path whose four hit parts
// feed one vitality word, four animated parts drawn on odd frames, and two halves (parts
// 7 and 8) that open apart in y, let two type-13 shots go and close again in a
// repeating cycle. It holds the large-enemy flag while it exists. Killed, it awards the
// chain, cancels the enemy bullets (not on stage 5), scatters small explosion tasks and
// one large burst of them from its burst table, drifts and vanishes.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR.W, the rest
// JSR/JMP (xxx).L. The init runs into the update at 0x01B3FC. The destroyed frame's
// bursts end at 0x01B4F4 with a BRA.W over the burst table to the move at 0x01B588; the
// alive frame's start, the damage, the cycle and the drawing follow it. The drawing goes
// through A2, the adder of the list the body's state chooses.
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

constexpr uint32_t kParts = 8;              // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kCycle = 24, kHalf = 26, kPhase = 28, kCountdown = 30, kDivider = 32;
constexpr uint32_t kVulnerable = 34, kVitality = 36, kVitalityStart = 38, kSpawnList = 54;
// PartRecord
constexpr uint32_t kExploding = 1, kColour = 2, kSpeedDir = 26, kWait = 28, kWaitReload = 29;
// Cycle flags (A5+24)
constexpr uint32_t kOpened = 0, kHeld = 1, kSecondShot = 2, kPaused = 3, kFirstShot = 5;

constexpr uint32_t kNormal = 45, kFlash = 0x3F, kKillValue = 0x0120, kDrift = 0x0120;
constexpr uint32_t kStage5 = 5;
constexpr uint32_t kOpenStep = 128, kOpenMax = 1088, kOpenHold = 1024, kCloseMin = 0xFFC0;   // -64
constexpr uint32_t kShotType = 13, kShotDir = 32, kFirstOffset = 0xFCBFFA40, kSecondOffset = 0xFCC00580;
constexpr uint32_t kSmallPath = 0x05000300, kSmallPathAlt = 0x0D00, kBurstKind = 0x05000000;
constexpr uint32_t kTaskGroup = 7, kBursts = 17, kStage5Bursts = 8;
constexpr uint32_t kStagingAAdd = 0x05A8FA, kStagingBAdd = 0x05A9EE;   // the adders' entries

uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

}  // namespace

// The init: the nine parts, the spawn list behind them, the task's words, the stage 5
// and bullet-set variants, the flag, the path; then the first frame.
//   LEA (tpl).L,A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; CLR.W 26(A5) ; MOVE.W #3,28(A5) ; MOVE.W #150,30(A5) ; CLR.W 32(A5) ;
//   CLR.W 34(A5) ; MOVE.W #$6000,36(A5) ; CMPI.W #5,(w_stage).L ; BNE.S other ;
//   MOVE.L #list5,54(A5) ; MOVE.W #$1C00,36(A5) ; MOVE.W #$2020,252(A6) ;
//   MOVE.W #21,30(A5) ; MOVE.W #1,34(A5) ; BRA.S common ; other: TST.W (w_bullet_set).L ;
//   BEQ.S common ; MOVE.W #$7FFF,36(A5) ; MOVE.W #$4028,252(A6) ;
//   common: MOVE.W 36(A5),38(A5) ; MOVE.W #1,(w_large_enemy_present).L ;
//   JSR (rc_motion_path_start).L ; (the update)
RC_ROUTINE(0x01B372, rc_opening_halves_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, HALVES_TEMPLATE);                                    // B372
    RC_JSR_L(0x01B37E, rc_part_setup);                                                      // B378
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // B37E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + vxm_s24_ground::kEntered);             // B382
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCycle);                               // B386
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kHalf);                                // B38A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 3);                  // B38E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, 150);            // B394
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kDivider);                             // B39A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kVulnerable);                          // B39E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVitality, 0x6000);          // B3A2
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kStage5);                           // B3A8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B3B0, 0x01B3D4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, HALVES_STAGE5_SPAWN_LIST);   // B3B2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVitality, 0x1C00);          // B3BA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(7) + kWait, 0x2020);               // B3C0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, 21);             // B3C6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVulnerable, 1);             // B3CC
    RC_BRA_FWD(0x01B3D2, 0x01B3E8);
    RC_LABEL(0x01B3D4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                 // B3D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B3DA, 0x01B3E8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVitality, 0x7FFF);          // B3DC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(7) + kWait, 0x4028);               // B3E2
    RC_LABEL(0x01B3E8);
    {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); const uint32_t v = RW(CPU.a[5] + kVitality);   // B3E8
        move_w_m(CPU.a[5] + kVitalityStart, v);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_enemy_present, 1);             // B3EE
    RC_JSR_L(0x01B3FC, rc_motion_path_start);                                               // B3F6
    RC_TAIL(0, rc_opening_halves_update);                                                                  // into B3FC
}

// The update.
RC_ROUTINE(0x01B3FC, rc_opening_halves_update) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExploding));                         // B3FC
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01B400, 0x01B590);

    // Destroyed: the bullet cancel off again and the countdown; past 0 nothing is drawn
    // and the task ends at -80.
    //   BCLR #7,(w_event_flags).L ; SUBQ.W #1,30(A5) ; BPL.S live ; CMPI.W #-80,30(A5) ;
    //   BEQ.W end ; RTS
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_event_flags, 7);                      // B404
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCountdown, 1);                      // B40C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B410, 0x01B41E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 0xFFB0);               // B412
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01B418, 0x01B874);
    RC_RTS();                                                                               // B41C

    // Down to 50, a small explosion every third frame, 24 pixels left of the body: path
    // word 0x0300, or 0x0D00 with a random pace on a negative draw.
    //   CMPI.W #50,30(A5) ; BLT.S burst ; SUBQ.W #1,32(A5) ; BCC.S burst ; ADDQ.W #3,32(A5) ;
    //   BSR.W rc_spawn_block_task7 ; MOVE.B #48,6(A2) ; SUBI.W #$600,-6(A2) ;
    //   MOVE.L #$05000300,D3 ; JSR (rc_random_byte).L ; TST.B D0 ; BPL.S r ;
    //   MOVE.W #$0D00,D3 ; r: JSR (rc_random_byte).L ; MOVE.B D0,(A2) ; CLR.B 1(A2) ;
    //   JSR (rc_random_byte).L ; MOVE.B D0,2(A2) ; CLR.B 3(A2) ; CMPI.W #$0300,D3 ;
    //   BEQ.S go ; JSR (rc_random_byte2).L ; ANDI.B #31,D0 ; ADDQ.B #8,D0 ; MOVE.B D0,4(A2) ;
    //   JSR (rc_random_tab128).L ; MOVE.B D0,5(A2) ; go: MOVEQ #7,D0 ;
    //   JSR (rc_task_start_with_block).L
    RC_LABEL(0x01B41E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 50);                   // B41E
    RC_BCC_FWD(vxm_cond(CC_LT), 0x01B424, 0x01B496);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kDivider, 1);                        // B426
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01B42A, 0x01B496);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kDivider, 3);                        // B42C
    RC_BSR(0x01B434, rc_spawn_block_task7);                                                 // B430
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + 6, 48);                      // B434
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[2] - 6, 0x0600);                          // B43A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSmallPath);                            // B440
    RC_JSR_L(0x01B44C, rc_random_byte);                                                     // B446
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                           // B44C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B44E, 0x01B454);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kSmallPathAlt);                         // B450
    RC_LABEL(0x01B454);
    RC_JSR_L(0x01B45A, rc_random_byte);                                                     // B454
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[2], CPU.d[0]);                     // B45A
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[2] + 1);                                    // B45C
    RC_JSR_L(0x01B466, rc_random_byte);                                                     // B460
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 2, CPU.d[0]);                 // B466
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[2] + 3);                                    // B46A
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], kSmallPath & 0xFFFF);                    // B46E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B472, 0x01B48E);
    RC_JSR_L(0x01B47A, rc_random_byte2);                                                    // B474
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 31);                                            // B47A
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 8);                                             // B47E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 4, CPU.d[0]);                 // B480
    RC_JSR_L(0x01B48A, rc_random_tab128);                                                   // B484
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + 5, CPU.d[0]);                 // B48A
    RC_LABEL(0x01B48E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kTaskGroup);                                     // B48E
    RC_JSR_L(0x01B496, rc_task_start_with_block);                                           // B490

    // At 20 the large burst from the table, entry 17 first: on stage 5 entries 17-9
    // only; elsewhere entries 8-0 also get +16 = 1, +18 = their +11 and +19 = 0xFF.
    //   CMPI.W #20,30(A5) ; BNE.S move ; BSR.W rc_spawn_block_task7 ; MOVE.B #48,6(A2) ;
    //   MOVE.L #$05000000,D3 ; MOVEQ #17,D7 ; LEA table(PC),A3 ; lp: MOVE.W D7,D1 ;
    //   LSL.W #3,D1 ; MOVE.W 0(A3,D1.W),D3 ; MOVE.L 2(A3,D1.W),(A2) ;
    //   MOVE.W 6(A3,D1.W),4(A2) ; CMPI.W #8,D7 ; BHI.S go ; CMPI.W #5,(w_stage).L ;
    //   BEQ.S out ; MOVE.W #1,10(A2) ; MOVE.B 5(A2),12(A2) ; MOVE.B #$FF,13(A2) ;
    //   go: MOVEQ #7,D0 ; JSR (rc_task_start_with_block).L ; DBRA D7,lp ; out: BRA.W move
    RC_LABEL(0x01B496);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 20);                   // B496
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B49C, 0x01B588);
    RC_BSR(0x01B4A2, rc_spawn_block_task7);                                                 // B49E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + 6, 48);                      // B4A2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstKind);                            // B4A8
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kBursts);                                        // B4AE
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, HALVES_BURSTS);                                     // B4B0
    RC_LABEL(0x01B4B4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                               // B4B4
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(1, 3);                                                 // B4B6
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(3, RW(CPU.a[3] + rc_sx_w(CPU.d[1])));     // B4B8
    RC_CYC(vxm_t_move(EA_D8X, EA_IND, 4)); v = RL(CPU.a[3] + 2 + rc_sx_w(CPU.d[1]));       // B4BC
    move_l_m(CPU.a[2], v);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); v = RW(CPU.a[3] + 6 + rc_sx_w(CPU.d[1]));       // B4C0
    move_w_m(CPU.a[2] + 4, v);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kStage5Bursts);                          // B4C6
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01B4CA, 0x01B4E8);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kStage5);                           // B4CC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B4D4, 0x01B4F4);   // out of the loop, by way of the BRA.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + 10, 1);                      // B4D6
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[2] + 5);                            // B4DC
    move_b_m(CPU.a[2] + 12, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + 13, 0xFF);                   // B4E2
    RC_LABEL(0x01B4E8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kTaskGroup);                                     // B4E8
    RC_JSR_L(0x01B4F0, rc_task_start_with_block);                                           // B4EA
    RC_DBRA(7, 0x01B4F0, 0x01B4B4);
    RC_LABEL(0x01B4F4);
    RC_BRA_FWD(0x01B4F4, 0x01B588); // BRA.W over the burst table


    // The drift with speed 1, direction 0x20; then the damage, as alive.
    //   move: JSR (rc_obj_move).L ; BRA.S damage
    RC_LABEL(0x01B588);
    RC_JSR_L(0x01B58E, rc_obj_move);                                                        // B588
    RC_BRA_FWD(0x01B58E, 0x01B5AE);

    // Alive: the script, the window and the leave rule.
    //   JSR (rc_motion_script_run).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
    //   TST.W 22(A5) ; BEQ.S damage ; BRA.W end ; in: MOVE.W #1,22(A5)
    RC_LABEL(0x01B590);
    RC_JSR_L(0x01B596, rc_motion_script_run);                                               // B590
    RC_JSR_L(0x01B59C, rc_ground_window_test);                                              // B596
    if (vxm_s24_ground::left_after_entering()) RC_BRA_FWD(0x01B5A4, 0x01B874);              // B59C-B5AD, BRA.W

    // The damage of parts 0, 5, 7 and 8: the most damaged of the four counts once; while
    // not vulnerable the vitality goes back to its start.
    //   MOVE.B (A6),D1 ; OR.B 160(A6),D1 ; OR.B 224(A6),D1 ; OR.B 256(A6),D1 ;
    //   ANDI.W #$1C,D1 ; BNE.S hit ; MOVEQ #45,D0 ; BRA.W colour ; hit: 4 x ANDI.B #$E3 ;
    //   JSR (rc_kill_award).L ; (flash) ; MOVE.W 24(A6),D6 ; 3 x (CMP.W hp,D6 ; BLS.S n ;
    //   MOVE.W hp,D6 ; n:) ; SUBI.W #$7FFF,D6 ; 4 x MOVE.W #$7FFF,hp ; TST.W 34(A5) ;
    //   BNE.S vuln ; MOVE.W 38(A5),36(A5) ; BRA.S colour ; vuln: ADD.W D6,36(A5) ;
    //   BPL.S colour
    RC_LABEL(0x01B5AE);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));     // B5AE
    for (uint32_t n : {5u, 7u, 8u}) {                                                       // B5B0-B5BB
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(part(n) + PartRecord::status));
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x1C);                                          // B5BC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B5C0, 0x01B5C8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                        // B5C2
    RC_BRA_FWD(0x01B5C4, 0x01B682); // BRA.W
    RC_LABEL(0x01B5C8);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // B5C8
    for (uint32_t n : {5u, 7u, 8u}) {                                                       // B5CC-B5DD
        RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(part(n) + PartRecord::status, 0xE3);
    }
    RC_JSR_L(0x01B5E4, rc_kill_award);                                                      // B5DE
    vxm_s24_ground::hit_colour(kNormal, kFlash);                                            // B5E4-B5EF
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + PartRecord::hit_points)); // B5F0
    for (uint32_t n : {5u, 7u, 8u}) {                                                       // B5F4-B611
        RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[6], RW(part(n) + PartRecord::hit_points));
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(part(n) + PartRecord::hit_points));
        }
    }
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 0x7FFF);                                        // B612
    for (uint32_t n : {0u, 5u, 7u, 8u}) {                                                   // B616-B62D
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(n) + PartRecord::hit_points, 0x7FFF);
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kVulnerable));                        // B62E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B632, 0x01B63C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[5] + kVitalityStart);               // B634
    move_w_m(CPU.a[5] + kVitality, v);
    RC_BRA_FWD(0x01B63A, 0x01B682);
    RC_LABEL(0x01B63C);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kVitality, CPU.d[6]);           // B63C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B640, 0x01B682);

    // Destroyed now: the chained award, the four hit parts inert, the bullet cancel
    // (not on stage 5), the destroyed mark and the drift.
    //   MOVE.L #$120,D0 ; JSR (rc_kill_award_chain).L ; MOVE.B #$80,(A6) ;
    //   3 x MOVE.B #$80,32n(A6) ; CMPI.W #5,(w_stage).L ; BEQ.S keep ;
    //   BSET #7,(w_event_flags).L ; keep: MOVE.W #$8080,(A6) ; MOVE.W #$0120,26(A6) ;
    //   MOVEQ #45,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kKillValue);                            // B642
    RC_JSR_L(0x01B64E, rc_kill_award_chain);                                                // B648
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6] + PartRecord::status, 0x80);   // B64E
    for (uint32_t n : {5u, 7u, 8u}) {                                                       // B652-B663
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(n) + PartRecord::status, 0x80);
    }
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kStage5);                           // B664
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B66C, 0x01B676);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                      // B66E
    RC_LABEL(0x01B676);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, 0x8080); // B676
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeedDir, kDrift);          // B67A
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                        // B680

    // The colour of parts 0 and 5-8: below the stage's threshold 0 on 2 frames in 16.
    //   MOVE.W #$1800,D2 ; CMPI.W #5,(w_stage).L ; BNE.S t ; MOVE.W #$0700,D2 ;
    //   t: CMP.W 36(A5),D2 ; BLS.S store ; MOVEQ #14,D1 ; AND.W (w_frame_count).L,D1 ;
    //   BNE.S store ; MOVEQ #0,D0 ; store: 5 x MOVE.B D0,32n+2(A6)
    RC_LABEL(0x01B682);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x1800);                                // B682
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kStage5);                           // B686
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B68E, 0x01B694);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0700);                                // B690
    RC_LABEL(0x01B694);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kVitality));                // B694
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01B698, 0x01B6A6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                      // B69A
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                       // B69C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B6A2, 0x01B6A6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // B6A4
    RC_LABEL(0x01B6A6);
    for (uint32_t n : {0u, 5u, 6u, 7u, 8u}) {                                               // B6A6-B6B9
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(n) + kColour, CPU.d[0]);
    }

    // The spawn list keyed on the vitality, the parts on the body, the animated parts.
    //   MOVE.W 36(A5),24(A6) ; BSR.W rc_spawn_list_step_w ; MOVE.W #$7FFF,24(A6) ;
    //   MOVE.L 6(A6),D0 ; 8 x MOVE.L D0,32n+6(A6) ; 2 x (LEA 32(A6),A6 ;
    //   BSR.W rc_oddframe_step4_qb) ; 2 x (LEA 32(A6),A6 ; BSR.W rc_oddframe_step1_qb) ;
    //   MOVEA.L 6(A5),A6
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[5] + kVitality);                    // B6BA
    move_w_m(CPU.a[6] + PartRecord::hit_points, v);
    RC_BSR(0x01B6C4, rc_spawn_list_step_w);                                                 // B6C0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x7FFF);   // B6C4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));          // B6CA
    for (uint32_t n = 1; n <= kParts; ++n) {                                                // B6CE-B6ED
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(n) + PartRecord::x, CPU.d[0]);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B6EE
    RC_BSR(0x01B6F6, rc_oddframe_step4_qb);                                                 // B6F2
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B6F6
    RC_BSR(0x01B6FE, rc_oddframe_step4_qb);                                                 // B6FA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B6FE
    RC_BSR(0x01B706, rc_oddframe_step1_qb);                                                 // B702
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B706
    RC_BSR(0x01B70E, rc_oddframe_step1_qb);                                                 // B70A
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // B70E

    // The attack cycle: it stands while motion is frozen; it starts once part 7's
    // countdown has run out, not while bullets are held (a running cycle goes on).
    //   TST.W (w_motion_freeze).L ; BNE.W draw ; SUBQ.B #1,252(A6) ; BCC.W draw ;
    //   CLR.B 252(A6) ; TST.B 1(A6) ; BMI.W draw ; TST.W (w_bullet_hold).L ; BEQ.S open ;
    //   TST.B 24(A5) ; BEQ.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // B712
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01B718, 0x01B82A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(part(7) + kWait, 1);                            // B71C
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01B720, 0x01B82A);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(part(7) + kWait);                                 // B724
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExploding));                         // B728
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01B72C, 0x01B82A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                // B730
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B736, 0x01B740);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCycle));                             // B738
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01B73C, 0x01B82A);

    // Opening: 128 a frame up to 1088, held there until the phase timer (3) runs out,
    // then 1024 and the hold in the same frame.
    //   open: BTST #0,24(A5) ; BNE.S hold ; MOVE.B #$80,24(A5) ; ADDI.W #128,26(A5) ;
    //   CMPI.W #1088,26(A5) ; BLT.W draw ; MOVE.W #1088,26(A5) ; SUBQ.W #1,28(A5) ;
    //   BNE.W draw ; BSET #0,24(A5) ; MOVE.W #1024,26(A5) ; MOVE.W #40,28(A5)
    RC_LABEL(0x01B740);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kCycle), kOpened);           // B740
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B746, 0x01B77E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCycle, 0x80);               // B748
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kHalf, kOpenStep);                   // B74E
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kHalf), kOpenMax);                  // B754
    RC_BCCW_FWD(vxm_cond(CC_LT), 0x01B75A, 0x01B82A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHalf, kOpenMax);            // B75E
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 1);                          // B764
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01B768, 0x01B82A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kOpened);             // B76C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHalf, kOpenHold);           // B772
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 40);                 // B778

    // Hold: 40 frames.
    //   hold: BTST #1,24(A5) ; BNE.S fire ; SUBQ.W #1,28(A5) ; BNE.W draw ;
    //   MOVE.W #80,28(A5) ; BSET #1,24(A5)
    RC_LABEL(0x01B77E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kCycle), kHeld);             // B77E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B784, 0x01B79A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 1);                          // B786
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01B78A, 0x01B82A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 80);                 // B78E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kHeld);               // B794

    // Firing: vulnerable from the first firing frame; it waits, open, while the body is
    // outside the view; one type-13 shot on each of two frames, straight down the
    // screen (direction 32), from its two offsets (the first one pixel further left).
    //   fire: BTST #2,24(A5) ; BNE.S pause ; MOVE.W #1,34(A5) ; JSR (rc_window_test).L ;
    //   BCS.W draw ; MOVEQ #13,D0 ; MOVEQ #32,D1 ; MOVE.L 6(A6),D2 ; MOVE.L A6,D3 ;
    //   MOVE.L #$FCBFFA40,D4 ; BSET #5,24(A5) ; BEQ.S shoot ; BSET #2,24(A5) ;
    //   MOVE.L #$FCC00580,D4 ; shoot: JSR (rc_bullet_fire).L ; BRA.W draw
    RC_LABEL(0x01B79A);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kCycle), kSecondShot);       // B79A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B7A0, 0x01B7E0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVulnerable, 1);             // B7A2
    RC_JSR_L(0x01B7AE, rc_window_test);                                                     // B7A8
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01B7AE, 0x01B82A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kShotType);                                      // B7B2
    RC_CYC(VXM_T_MOVEQ); moveq(1, (int32_t)kShotDir);                                       // B7B4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // B7B6
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(3, CPU.a[6]);                               // B7BA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, kFirstOffset);                          // B7BC
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kFirstShot);          // B7C2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B7C8, 0x01B7D6);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kSecondShot);         // B7CA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, kSecondOffset);                         // B7D0
    RC_LABEL(0x01B7D6);
    RC_JSR_L(0x01B7DC, rc_bullet_fire);                                                     // B7D6
    RC_BRA_FWD(0x01B7DC, 0x01B82A); // BRA.W

    // Pause: 80 frames.
    //   pause: BTST #3,24(A5) ; BNE.S close ; SUBQ.W #1,28(A5) ; BNE.W draw ;
    //   MOVE.W #3,28(A5) ; BSET #3,24(A5)
    RC_LABEL(0x01B7E0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kCycle), kPaused);           // B7E0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B7E6, 0x01B7FC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 1);                          // B7E8
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01B7EC, 0x01B82A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 3);                  // B7F0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kPaused);             // B7F6

    // Closing: 128 a frame down past 0 to -64, held there until the phase timer runs
    // out; then closed and the countdown reloaded.
    //   close: SUBI.W #128,26(A5) ; CMPI.W #-64,26(A5) ; BGT.S draw ; MOVE.W #-64,26(A5) ;
    //   SUBQ.W #1,28(A5) ; BNE.S draw ; CLR.W 26(A5) ; MOVE.B 253(A6),252(A6) ;
    //   CLR.B 24(A5) ; MOVE.W #3,28(A5)
    RC_LABEL(0x01B7FC);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kHalf, kOpenStep);                   // B7FC
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kHalf), kCloseMin);                 // B802
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01B808, 0x01B82A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHalf, kCloseMin);           // B80A
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 1);                          // B810
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B814, 0x01B82A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kHalf);                                // B816
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(part(7) + kWaitReload);                   // B81A
    move_b_m(part(7) + kWait, v);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kCycle);                               // B820
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 3);                  // B824

    // The drawing through A2: staging list B, list A once destroyed. Parts 0, 5 and 6,
    // then the halves apart by the offset unless hidden; part 8's add ends the frame.
    //   draw: LEA (rc_staging_b_add_obj).L,A2 ; TST.B 1(A6) ; BPL.S go ;
    //   LEA (rc_staging_a_add_obj).L,A2 ; go: JSR (A2) ; LEA 160(A6),A6 ; JSR (A2) ;
    //   LEA 32(A6),A6 ; JSR (A2) ; LEA 32(A6),A6 ; TST.B 1(A6) ; BMI.S p8 ;
    //   MOVE.W 26(A5),D0 ; SUB.W D0,8(A6) ; JSR (A2) ; p8: LEA 32(A6),A6 ; TST.B 1(A6) ;
    //   BMI.S out ; MOVE.W 26(A5),D0 ; ADD.W D0,8(A6) ; JMP (A2) ; out: RTS
    RC_LABEL(0x01B82A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, kStagingBAdd);                                       // B82A
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExploding));                         // B830
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B834, 0x01B83C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, kStagingAAdd);                                       // B836
    RC_LABEL(0x01B83C);
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x01B83C, 0x01B83E, CPU.a[2]);                            // B83C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(5));                                             // B83E
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x01B842, 0x01B844, CPU.a[2]);                            // B842
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B844
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x01B848, 0x01B84A, CPU.a[2]);                            // B848
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B84A
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExploding));                         // B84E
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01B852, 0x01B85E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kHalf));                  // B854
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);       // B858
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x01B85C, 0x01B85E, CPU.a[2]);                            // B85C
    RC_LABEL(0x01B85E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // B85E
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExploding));                         // B862
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01B866, 0x01B872);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kHalf));                  // B868
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);       // B86C
    RC_JMP_IND(vxm_t_jmp(EA_IND), 0x01B870, CPU.a[2]);                                      // B870
    RC_LABEL(0x01B872);
    RC_RTS();                                                                               // B872

    // The end, by leaving the ground window after entering or after the hidden frames:
    // the flag cleared (one flag, whoever else set it), the parts released.
    //   end: CLR.W (w_large_enemy_present).L ; JMP (rc_obj_task_end).L
    RC_LABEL(0x01B874);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);                          // B874
    RC_JMP_TAIL(rc_obj_task_end);                                                           // B87A, up to B880
}
