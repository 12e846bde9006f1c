// The twin-pod gunner: a large body (part 0) on its stage path and MoveScript with two gun
// pods (parts 1 and 2) 0xA00 above and below it, two animated parts (3 and 4), a hittable
// part 5 drawn twice and a part 6 that only casts the shadow. After its start delay it
// fires aimed seven-bullet fans every 32 frames and runs pod cycles: a pod slides out to
// offset 0x300 with a slowing step, fires a spread of eleven once, backs off in four steps
// and settles along the recoil table. Hits on parts 0, 1, 2 and 5 wear down the body;
// destroyed, it scores BCD 0x100 and hands its position to a kind-0x3B task.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 6;                  // part count less one: seven parts whatever A5+4 says

// PartRecord, and the parts from part 0.
constexpr uint32_t kAttr = 3, kColour = 2, kPos = 6, kX = 6, kY = 8, kOffX = 12, kOffY = 14, kHitPoints = 24,
                   kDelay = 28, kFollowPath = 30;
constexpr uint32_t kPart1 = 32, kPart2 = 64, kPart5 = 160;
// TaskRecord.
constexpr uint32_t kEntered = 22, kPodA = 24, kPodB = 26, kRetractA = 28, kRetractB = 29, kRecoilA = 30,
                   kRecoilB = 31, kStartCount = 32, kFanCount = 34, kUnread40 = 40, kUnread50 = 50, kCycle = 52,
                   kPods = 53, kSpawnList = 54;
constexpr uint32_t kCycleBusyBit = 7, kCountingBit = 4;                           // of +52
constexpr uint32_t kExtendA = 0, kExtendB = 1, kRecoilingA = 2, kRecoilingB = 3, kFiredA = 4, kFiredB = 5,
                   kFansBit = 6;                                                  // of +53

constexpr uint32_t kHitMarks = 0x1C, kColourNormal = 0x24, kColourFlash = 0x36, kBlinkBelow = 0x500;
constexpr uint32_t kCollectors = 0x17FFD, kCollector = 0x7FFF;
constexpr uint32_t kBcd = 0x100, kFollowKind = 0x3B000000, kFollowGroup = 7;
constexpr uint32_t kPodGap = 0xA00, kPodOut = 0x300, kRetractStep = 0x100;
constexpr uint32_t kNearHalf = 0x600, kNearStages = 4, kStartFrames = 16, kFanEvery = 0x20;
constexpr uint32_t kFanShot = 0xFFFC0011, kFanMuzzle = 0x04000000, kFanStep = 12;
constexpr uint32_t kSpreadShot = 0x000C000C, kSpreadSlower = 0x20000, kSpreadShots = 10, kSpreadDir = 0x80;
constexpr uint32_t kMuzzleB = 0x06BFFD40, kMuzzleA = 0x06C002C0;
constexpr uint32_t kShadowAttr = 4, kShadowDown = 0x1000;

// A pod's fields and bits, and the addresses of its code: pod B's first, as the update
// runs them.
struct Pod {
    uint32_t offset, retract, recoil, extend_bit, recoiling_bit, fired_bit, part, muzzle;
    uint32_t step_ret, random_ret, fire_ret, dbra_at;
};
constexpr Pod kPodsInOrder[] = {
    {kPodB, kRetractB, kRecoilB, kExtendB, kRecoilingB, kFiredB, kPart2, kMuzzleB, 0x028EF0, 0x028F5C, 0x028F68, 0x028F6E},
    {kPodA, kRetractA, kRecoilA, kExtendA, kRecoilingA, kFiredA, kPart1, kMuzzleA, 0x028F2C, 0x028FD6, 0x028FE2, 0x028FE8},
};

// BTST/BSET/BCLR #bit,53(A5)
bool pods_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + kPods), bit);
}
void pods_set(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPods, bit);
}
void pods_clear(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPods, bit);
}

}  // namespace

// Init: the seven parts each from its entry (both pods from one, the second flipped in y;
// the animated parts from one, the second with its display offsets), the task words, the
// spawn list and the alive word; it ends as the path start. A task given fewer than seven
// cells ends at once, before it writes one.
//   028BB8 LEA $0290DC(PC),A0 ; MOVEQ #0,D7 ; 028BBE JSR (rc_part_setup_n).L ; LEA 32(A6),A6 ;
//   LEA $0290F8(PC),A0 ; MOVEQ #0,D7 ; 028BCE JSR ... ; LEA 32(A6),A6 ; LEA $0290F8(PC),A0 ;
//   MOVEQ #0,D7 ; 028BDE JSR ... ; ADDQ.B #4,3(A6) ; LEA 32(A6),A6 ; LEA $029130(PC),A0 ;
//   MOVEQ #0,D7 ; 028BF2 JSR ... ; LEA 32(A6),A6 ; LEA $029130(PC),A0 ; MOVEQ #0,D7 ;
//   028C02 JSR ... ; MOVE.W #$F9FF,12(A6) ; MOVE.W #$F400,14(A6) ; LEA 32(A6),A6 ;
//   LEA $029114(PC),A0 ; MOVEQ #0,D7 ; 028C1E JSR ... ; LEA 32(A6),A6 ; LEA $029140(PC),A0 ;
//   MOVEQ #0,D7 ; 028C2E JSR ... ; LEA -192(A6),A6 ; CLR.W 22(A5) ; CLR.W 24(A5) ;
//   CLR.W 26(A5) ; CLR.W 28(A5) ; CLR.W 52(A5) ; MOVE.W #$1400,50(A5) ;
//   MOVE.L #$029150,54(A5) ; CLR.W 40(A5) ; CLR.W 34(A5) ; MOVE.W #1,(w_large_enemy_present).L ;
//   028C6A JMP (rc_motion_path_start).L
RC_ROUTINE(0x028BB8, rc_twin_pod_gunner_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    struct Entry {
        uint32_t from, ret;
    } const entries[] = {{TWIN_POD_BODY_TEMPLATE, 0x028BC4}, {TWIN_POD_POD_TEMPLATE, 0x028BD4},
                         {TWIN_POD_POD_TEMPLATE, 0x028BE4},  {TWIN_POD_ANIM_TEMPLATE, 0x028BF8},
                         {TWIN_POD_ANIM_TEMPLATE, 0x028C08}, {TWIN_POD_PART5_TEMPLATE, 0x028C24},
                         {TWIN_POD_SHADOW_TEMPLATE, 0x028C34}};
    for (int i = 0; i < 7; ++i) {
        if (i > 0) { RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32); }
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, entries[i].from);
        RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
        RC_JSR_L(entries[i].ret, rc_part_setup_n);
        if (i == 2) { RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttr, 4); }
        if (i == 4) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOffX, 0xF9FF);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOffY, 0xF400);
        }
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 192);
    for (uint32_t off : {kEntered, kPodA, kPodB, kRetractA, kCycle}) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + off);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kUnread50, 0x1400);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, TWIN_POD_SPAWN_LIST);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnread40);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFanCount);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_enemy_present, 1);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update: see the file's head; the steps in this order every frame.
//   028C8A JSR (rc_motion_script_run).L ; 028C90 JSR (rc_ground_window_test).L ; BCS.S out ;
//   MOVE.W #1,22(A5) ; BRA.S hits ; 028CA0 out: TST.W 22(A5) ; BEQ.S hits ;
//   CLR.W (w_large_enemy_present).L ; JMP (rc_obj_task_end).L ;
//   028CB2 hits: MOVE.B (A6),D1 ; OR.B 32(A6),D1 ; OR.B 64(A6),D1 ; OR.B 160(A6),D1 ;
//   ANDI.B #$1C,D1 ; BNE.S hit ; MOVEQ #$24,D0 ; CMPI.W #$500,24(A6) ; BCC.W colour ;
//   MOVEQ #$0E,D2 ; AND.W (w_frame_count).L,D2 ; BNE.W colour ; CLR.B D0 ; BRA.S colour ;
//   028CE2 hit: MOVEQ #-29,D0 ; AND.B D0,(A6) ; AND.B D0,32(A6) ; AND.B D0,64(A6) ;
//   AND.B D0,160(A6) ; MOVE.L #$17FFD,D7 ; SUB.W 56(A6),D7 ; SUB.W 88(A6),D7 ;
//   SUB.W 184(A6),D7 ; MOVE.W #$7FFF,56(A6) ; MOVE.W #$7FFF,88(A6) ; MOVE.W #$7FFF,184(A6) ;
//   028D16 JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; BNE.S nz ; MOVEQ #$24,D0 ;
//   028D24 nz: EORI.B #$36,D0 ; SUB.W D7,24(A6) ; BPL.S colour ; MOVE.L #$100,D0 ;
//   028D34 JSR (rc_kill_award_chain).L ; CLR.W (w_large_enemy_present).L ;
//   MOVE.L 6(A6),(w_spawn_params).L ; MOVEQ #7,D0 ; MOVE.L #$3B000000,D3 ; MOVE.B 30(A6),D3 ;
//   028D52 JSR (rc_task_start_with_block).L ; JMP (rc_obj_task_end).L ;
//   028D5E colour: MOVE.B D0,2(A6) ; MOVE.B D0,34(A6) ; MOVE.B D0,66(A6) ; MOVE.B D0,162(A6) ;
//   028D6E JSR (rc_spawn_list_call).L ; TST.W (w_motion_freeze).L ; BNE.W draw ;
//   TST.B 28(A6) ; BEQ.S st ; SUBQ.B #1,28(A6) ; BRA.S fan ;
//   028D8A st: BSET #6,53(A5) ; CMPI.W #4,(w_stage).L ; BCC.S podstart ;
//   028D9A JSR (rc_ydist_half_to_players).L ; CMPI.W #$600,D0 ; BGE.S fan ; BCLR #6,53(A5) ;
//   028DAC podstart: TST.W (w_bullet_hold).L ; BNE.S fan ; BTST #7,52(A5) ; BNE.S fan ;
//   BTST #4,52(A5) ; BNE.S cnt ; BSET #1,53(A5) ; MOVE.W #16,32(A5) ; BSET #4,52(A5) ;
//   028DD6 cnt: SUBQ.W #1,32(A5) ; BNE.S fan ; BSET #0,53(A5) ; BCLR #4,52(A5) ; BSET #7,52(A5) ;
//   028DEE fan: BTST #6,53(A5) ; BEQ.S layout ; ADDQ.W #1,34(A5) ; CMPI.W #$20,34(A5) ;
//   BNE.S layout ; CLR.W 34(A5) ; 028E06 JSR (rc_dir_to_player_256).L ; BCS.S layout ;
//   MOVE.B D1,D6 ; MOVE.L #$FFFC0011,D0 ; MOVE.L 6(A6),D2 ; SUBI.L #$04000000,D2 ; MOVEQ #0,D3 ;
//   028E22 JSR (rc_bullet_fire_fine).L ; (the six others, returns 028E34 028E3E 028E48
//   028E54 028E5E 028E68) ;
//   028E68 layout: MOVE.W 6(A6),D5 ; MOVE.W 8(A6),D6 ; MOVE.W D5,D0 ; ADD.W 24(A5),D0 ;
//   MOVE.W D0,38(A6) ; MOVE.W D6,D0 ; ADDI.W #$A00,D0 ; MOVE.W D0,40(A6) ; MOVE.W D5,D0 ;
//   ADD.W 26(A5),D0 ; MOVE.W D0,70(A6) ; MOVE.W D6,D0 ; SUBI.W #$A00,D0 ; MOVE.W D0,72(A6) ;
//   MOVE.W D5,102(A6) ; MOVE.W D6,104(A6) ; (134/136, 166/168, 198/200 the same) ;
//   028EB8 (pod B's extension, its step's return 028EF0) ; 028EF4 (pod A's, 028F2C) ;
//   028F30 BTST #3,53(A5) ; BEQ.S recA ; BSET #5,53(A5) ; BNE.S retB ; MOVE.L #$000C000C,D5 ;
//   MOVE.L 70(A6),D2 ; SUBI.L #$06BFFD40,D2 ; MOVEQ #0,D3 ; MOVEQ #10,D6 ;
//   028F54 loopB: MOVEQ #-128,D1 ; 028F56 JSR (rc_random_tab64b).L ; ADD.B D0,D1 ; SUBQ.B #1,D1 ;
//   MOVE.L D5,D0 ; 028F62 JSR (rc_bullet_fire_fine).L ; SUBI.L #$20000,D5 ; DBRA D6,loopB ;
//   028F72 retB: TST.B 29(A5) ; BEQ.S tabB ; SUBI.W #$100,26(A5) ; SUBQ.B #1,29(A5) ; BRA.S recA ;
//   028F84 tabB: TST.B 31(A5) ; BEQ.S endB ; MOVEQ #0,D0 ; MOVE.B 31(A5),D0 ; SUBQ.B #2,31(A5) ;
//   LEA $02909A(PC),A0 ; MOVE.W 0(A0,D0.W),26(A5) ; BRA.S recA ; 028FA0 endB: BCLR #3,53(A5) ;
//   CLR.B 29(A5) ;
//   028FAA recA: (pod A's the same from BTST #2 with part 1 and $06C002C0, its loop's calls
//   returning 028FD6 and 028FE2, ending 02901A BCLR #2,53(A5) ; CLR.B 28(A5) ; BCLR #7,52(A5)) ;
//   02902A draw: LEA 96(A6),A6 ; JSR (rc_oddframe_step4_qb).L ; LEA 32(A6),A6 ;
//   029038 JSR (rc_oddframe_step4_qb).L ; LEA 32(A6),A6 ; 029042 JSR (rc_staging_b_add_obj).L ;
//   029048 JSR (rc_staging_b_add_obj).L ; ADDQ.W #4,-14(A0) ; SUBI.W #$1000,-8(A0) ;
//   LEA 32(A6),A6 ; 02905C JSR (rc_shadow_a_obj).L ; LEA -192(A6),A6 ;
//   029066 JSR (rc_staging_b_add_obj).L ; LEA 32(A6),A6 ; 029070 JSR (rc_staging_b_add_obj).L ;
//   LEA 32(A6),A6 ; JMP (rc_staging_b_add_obj).L
RC_ROUTINE(0x028C8A, rc_twin_pod_gunner_update) {
    RC_JSR_L(0x028C90, rc_motion_script_run);
    RC_JSR_L(0x028C96, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x028C96, 0x028CA0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);
    RC_BRA_FWD(0x028C9E, 0x028CB2);
    RC_LABEL(0x028CA0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028CA4, 0x028CB2);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);
    RC_JMP_TAIL(rc_obj_task_end);

    // Hits: parts 1, 2 and 5 collect damage for the body.
    RC_LABEL(0x028CB2);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart1));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart2));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart5));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitMarks);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028CC4, 0x028CE2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kBlinkBelow);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x028CCE, 0x028D5E);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x0E);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x028CDA, 0x028D5E);
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);
    RC_BRA_FWD(0x028CE0, 0x028D5E);
    RC_LABEL(0x028CE2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (uint32_t)-29);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);
    for (uint32_t p : {kPart1, kPart2, kPart5}) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + p, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kCollectors);
    for (uint32_t p : {kPart1, kPart2, kPart5}) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + p + kHitPoints));
    }
    for (uint32_t p : {kPart1, kPart2, kPart5}) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + p + kHitPoints, kCollector);
    }
    RC_JSR_L(0x028D1C, rc_kill_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028D20, 0x028D24);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);
    RC_LABEL(0x028D24);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlash);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x028D2C, 0x028D5E);

    // Destroyed: the award, the follow-up task at the body's position, the release.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBcd);
    RC_JSR_L(0x028D3A, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + kPos));
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFollowGroup);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kFollowKind);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kFollowPath));
    RC_JSR_L(0x028D58, rc_task_start_with_block);
    RC_JMP_TAIL(rc_obj_task_end);

    RC_LABEL(0x028D5E);
    for (uint32_t p : {0u, kPart1, kPart2, kPart5}) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + p + kColour, CPU.d[0]);
    }
    RC_JSR_L(0x028D74, rc_spawn_list_call);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x028D7A, 0x02902A);

    // The start delay, then the fans' switch and the pod cycle's start.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDelay));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028D82, 0x028D8A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDelay, 1);
    RC_BRA_FWD(0x028D88, 0x028DEE);
    RC_LABEL(0x028D8A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPods, kFansBit);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kNearStages);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x028D98, 0x028DAC);
    RC_JSR_L(0x028DA0, rc_ydist_half_to_players);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNearHalf);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x028DA4, 0x028DEE);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPods, kFansBit);
    RC_LABEL(0x028DAC);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028DB2, 0x028DEE);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[5] + kCycle), kCycleBusyBit), 0x028DBA, 0x028DEE);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[5] + kCycle), kCountingBit), 0x028DC2, 0x028DD6);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPods, kExtendB);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStartCount, kStartFrames);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kCountingBit);
    RC_LABEL(0x028DD6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kStartCount, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028DDA, 0x028DEE);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPods, kExtendA);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kCycle, kCountingBit);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, kCycleBusyBit);

    // The fan every 32nd frame.
    RC_LABEL(0x028DEE);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kPods), kFansBit), 0x028DF4, 0x028E68);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFanCount, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFanCount), kFanEvery);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028E00, 0x028E68);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFanCount);
    RC_JSR_L(0x028E0C, rc_dir_to_player_256);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x028E0C, 0x028E68);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanShot);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kFanMuzzle);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x028E28, rc_bullet_fire_fine);
    // Then +12, +24, +36 from the aim and -12, -24, -36 (byte arithmetic).
    for (int side = 0; side < 2; ++side) {
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[6]);
        const uint32_t rets[2][3] = {{0x028E34, 0x028E3E, 0x028E48}, {0x028E54, 0x028E5E, 0x028E68}};
        for (uint32_t ret : rets[side]) {
            RC_CYC(vxm_t_addi(EA_DN, 1));
            if (side == 0) addi_b(1, kFanStep); else subi_b(1, kFanStep);
            RC_JSR_L(ret, rc_bullet_fire_fine);
        }
    }

    // The layout, from the offsets the pods had before this frame's steps.
    RC_LABEL(0x028E68);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kPodA));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kPodGap);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kY, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kPodB));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kPodGap);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kY, CPU.d[0]);
    for (uint32_t p = 3; p <= 6; ++p) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 32 * p + kX, CPU.d[5]);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 32 * p + kY, CPU.d[6]);
    }

    // The pods' extension, pod B first: at 0x300 the recoil begins, else one pod step.
    for (const Pod& pod : kPodsInOrder) {
        if (RC_BCC_FOLDED(!pods_bit(pod.extend_bit))) continue;          // BEQ.S to the next pod
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + pod.offset), kPodOut);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                           // BNE.S to the step
            pods_clear(pod.extend_bit);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + pod.retract, 4);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + pod.recoil, 14);
            pods_set(pod.recoiling_bit);
            pods_clear(pod.fired_bit);
            RC_BRA_FOLDED();                                             // BRA.S to the next pod
            continue;
        }
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + pod.offset));
        RC_BSR(pod.step_ret, rc_twin_pod_gunner_pod_step);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + pod.offset, CPU.d[0]);
    }

    // The pods' recoil, pod B first: the spread once, four retract steps, the recoil
    // table from +14 down to +2, then the end (pod A's also ends the cycle).
    for (const Pod& pod : kPodsInOrder) {
        if (RC_BCC_FOLDED(!pods_bit(pod.recoiling_bit))) continue;       // BEQ.S to the next pod
        RC_CYC(vxm_t_bset_mem(EA_D16, true));
        if (!RC_BCC_FOLDED(bset_b_m(CPU.a[5] + kPods, pod.fired_bit))) {  // BNE.S past the spread
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, kSpreadShot);
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + pod.part + kPos));
            RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, pod.muzzle);
            RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
            RC_CYC(VXM_T_MOVEQ); moveq(6, kSpreadShots);
            for (;;) {
                RC_CYC(VXM_T_MOVEQ); moveq(1, (uint32_t)-(int32_t)kSpreadDir);
                RC_JSR_L(pod.random_ret, rc_random_tab64b);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);
                RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);
                RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);
                RC_JSR_L(pod.fire_ret, rc_bullet_fire_fine);
                RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(5, kSpreadSlower);
                // DBRA D6 back to the MOVEQ: pod A's loop is pod B's, 0x7A bytes on.
                if (!RC_DBRA_LOOPS_TWIN(6, 0x028F6E, 0x028F54, pod.dbra_at - 0x028F6E)) break;
            }
        }
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + pod.retract));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                           // BEQ.S to the table
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + pod.offset, kRetractStep);
            RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + pod.retract, 1);
            RC_BRA_FOLDED();                                             // BRA.S to the next pod
            continue;
        }
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + pod.recoil));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                           // BEQ.S to the end
            RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + pod.recoil));
            RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + pod.recoil, 2);
            RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWIN_POD_RECOIL);
            RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[5] + pod.offset, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
            RC_BRA_FOLDED();                                             // BRA.S to the next pod
            continue;
        }
        pods_clear(pod.recoiling_bit);
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + pod.retract);
        if (pod.offset == kPodA) {
            RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kCycle, kCycleBusyBit);
        }
    }

    // Drawing, also while frozen; part 5's second entry is its shadow-like copy below.
    RC_LABEL(0x02902A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 96);
    RC_JSR_L(0x029034, rc_oddframe_step4_qb);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_JSR_L(0x02903E, rc_oddframe_step4_qb);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_JSR_L(0x029048, rc_staging_b_add_obj);
    const bool room = vxm_staging_list_room(RL(w_stage_ptr_b), VXM_STAGING_LIST_B);
    RC_JSR_L(0x02904E, rc_staging_b_add_obj);
    RC_CYC(vxm_t_addq(EA_D16, 2));
    if (room) addq_w_m(CPU.a[0] - 14, kShadowAttr);
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (room) subi_w_m(CPU.a[0] - 8, kShadowDown);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_JSR_L(0x029062, rc_shadow_a_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 192);
    RC_JSR_L(0x02906C, rc_staging_b_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_JSR_L(0x029076, rc_staging_b_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);
    RC_JMP_TAIL(rc_staging_b_add_obj);
}

// The pod step: the further out, the smaller the step (signed compares).
//   0290AA CMPI.W #$140,D0 ; BGT.S a ; ADDI.W #$40,D0 ; RTS ; a: CMPI.W #$1C0,D0 ; BGT.S b ;
//   ADDI.W #$20,D0 ; RTS ; b: CMPI.W #$240,D0 ; BGT.S c ; ADDI.W #$10,D0 ; RTS ;
//   c: CMPI.W #$280,D0 ; BGT.S d ; ADDQ.W #8,D0 ; RTS ; d: ADDQ.W #4,D0 ; RTS
RC_ROUTINE(0x0290AA, rc_twin_pod_gunner_pod_step) {
    struct Band {
        uint32_t up_to, step;
    } const bands[] = {{0x140, 0x40}, {0x1C0, 0x20}, {0x240, 0x10}};
    for (const Band& b : bands) {
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], b.up_to);
        if (RC_BCC_FOLDED(vxm_cond(CC_GT))) continue;                    // BGT.S to the next band
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, b.step);
        RC_RTS();
    }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x280);
    if (RC_BCC_FOLDED(vxm_cond(CC_GT))) {                               // BGT.S d
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 4);
        RC_RTS();
    }
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 8);
    RC_RTS();
}
