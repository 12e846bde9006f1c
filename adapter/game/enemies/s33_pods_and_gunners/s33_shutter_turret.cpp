// The shutter turret: a core (part 0) on the scrolling ground between two plates (parts 1
// and 2). While no player is level with it the plates stay shut and the core takes no
// damage; once a player's y comes within 0x400 of the core's, the plates slide apart,
// the core fires three aimed shots and the plates slide shut again. From that first
// opening on, hits on any of the three parts wear the core down. The kind byte chooses
// the plates' codes and, outside kinds 0x2F-0x32, the core's code, hit points and score.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 2;                  // part count less one: three parts whatever A5+4 says

// PartRecord, and the parts from part 0.
constexpr uint32_t kMode = 1, kColour = 2, kCode = 4, kX = 6, kY = 8, kDelay = 16, kScrollWord = 18,
                   kHitPoints = 24, kTimerA = 28, kTimerB = 29;
constexpr uint32_t kPart1 = 32, kPart2 = 64;
constexpr uint32_t kDir = 27;
// TaskRecord.
constexpr uint32_t kKind = 12, kEntered = 22, kShutter = 24, kUnread26 = 26, kAim = 27, kCadence = 28,
                   kShots = 29, kHold = 30, kHoldLeft = 31, kScore = 32, kSavedHp = 36, kFlags = 56, kPhase = 57;
constexpr uint32_t kTriggeredBit = 7, kVulnerableBit = 6, kAimedBit = 0;   // of +56
constexpr uint32_t kOpeningBit = 0, kHoldingBit = 1, kFiringBit = 2, kClosingBit = 3;   // of +57

constexpr uint32_t kPlateGap = 0x200, kShutterOpen = 0x200, kShutterStep = 0x20, kLevel = 0x200;
constexpr uint32_t kHoldFrames = 16, kShotsPerVolley = 3;
constexpr uint32_t kMuzzle = 0x01800000;        // 0x180 ahead in x
constexpr uint32_t kShotType = 3;
constexpr uint32_t kCoreNormal = 0x21, kPlateNormal = 0x27, kCoreFlash = 0x33, kPlateFlash = 0x35;
constexpr uint32_t kHitMarks = 0x1C;
constexpr uint32_t kCollectors = 0xFFFE;        // two damage collectors of 0x7FFF each
constexpr uint32_t kCollector = 0x7FFF;

// The trigger's test of the player record at A0 against the core's y in D6: present and
// |y - player y| <= 0x400, by two signed word compares. Written out for both players:
//   TST.W (A0) ; BPL.S next ; MOVE.W D6,D2 ; ADDI.W #$200,D2 ; MOVE.W 8(A0),D3 ;
//   SUBI.W #$200,D3 ; CMP.W D3,D2 ; BLT.S next ; MOVE.W 8(A0),D2 ; ADDI.W #$200,D2 ;
//   MOVE.W D6,D3 ; SUBI.W #$200,D3 ; CMP.W D3,D2 ; BLT.S next
bool player_level() {
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) return false;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kLevel);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kLevel);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[2], CPU.d[3]);
    if (RC_BCC_FOLDED(vxm_cond(CC_LT))) return false;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kLevel);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kLevel);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[2], CPU.d[3]);
    return !RC_BCC_FOLDED(vxm_cond(CC_LT));
}

// The plates' codes by kind, in the order the init compares them; any other kind takes
// kOtherPlate1/2.
struct KindPlates {
    uint32_t kind, plate1, plate2;
};
constexpr KindPlates kKindPlates[] = {{0x2F, 0x643E, 0x643A}, {0x30, 0x6446, 0x643A}, {0x31, 0x643E, 0x6442},
                                      {0x32, 0x6446, 0x6442}, {0x34, 0x6452, 0x644E}, {0x35, 0x645A, 0x644E},
                                      {0x36, 0x6452, 0x6456}};
constexpr uint32_t kOtherPlate1 = 0x645A, kOtherPlate2 = 0x6456;

// One plate's code pair by kind:  MOVE.W #p1,36(A6) ; MOVE.W #p2,68(A6)
void plate_codes(uint32_t plate1, uint32_t plate2) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kCode, plate1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kCode, plate2);
}

// A part's explosion keeps its size and follows the layer-1 scroll word.
//   CLR.W 16(A6) ; MOVE.W #4,18(A6)
void explosion_setup() {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, 4);
}

}  // namespace

// Init: core and first plate from the first template, the second plate from the second;
// the kind's codes, hit points and score; the core's explosion sound; the plates' drift
// directions; the difficulty's cut of the core's two timer bytes; the path start; the
// plates at the core's y +-0x200. A task given fewer than three cells ends at once,
// before it writes one.
//   02874A LEA $028B7E(PC),A0 ; MOVEQ #1,D7 ; JSR (rc_part_setup_n).L ; LEA 64(A6),A6 ;
//   LEA $028B9A(PC),A0 ; MOVEQ #0,D7 ; 028760 JSR (rc_part_setup_n).L ; LEA -64(A6),A6 ;
//   MOVEQ #$20,D0 ; MOVE.L D0,32(A5) ; MOVE.W #$1A0,36(A5) ; MOVE.B 12(A5),D0 ;
//   CMPI.B #$2F,D0 ; BNE.S k30 ; (codes) ; BRA.W done ; 028790 k30: CMPI.B #$30,D0 ;
//   BNE.S k31 ; (codes) ; BRA.W done ; 0287A6 k31: ... BRA.S done ; 0287BA k32: ...
//   BRA.S done ; 0287CE k34: ... BRA.S common ; 0287E2 k35: ... BRA.S common ;
//   0287F6 k36: CMPI.B #$36,D0 ; BNE.S other ; (codes) ; BRA.S common ; 02880A other: (codes) ;
//   028816 common: MOVE.W #$644A,4(A6) ; MOVE.W #$160,24(A6) ; MOVEQ #$10,D0 ;
//   MOVE.L D0,32(A5) ; MOVE.W #$160,36(A5) ;
//   02882E done: ANDI.B #$4F,1(A6) ; ADDQ.B #3,1(A6) ; MOVE.B #16,59(A6) ; MOVE.B #48,91(A6) ;
//   MOVE.B #16,30(A5) ; MOVE.W (w_level).L,D0 ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ;
//   CLR.W 22(A5) ; CLR.W 24(A5) ; MOVE.B #$FC,26(A5) ; CLR.W 56(A5) ;
//   02886A JSR (rc_motion_path_start).L ; MOVE.W 6(A6),D5 ; MOVE.W 8(A6),D6 ;
//   MOVE.W D5,38(A6) ; MOVE.W D6,D0 ; ADDI.W #$200,D0 ; MOVE.W D0,40(A6) ; MOVE.W D5,70(A6) ;
//   MOVE.W D6,D0 ; SUBI.W #$200,D0 ; MOVE.W D0,72(A6) ; 028894 RTS
RC_ROUTINE(0x02874A, rc_shutter_turret_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHUTTER_CORE_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);
    RC_JSR_L(0x028756, rc_part_setup_n);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHUTTER_PLATE_TEMPLATE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x028766, rc_part_setup_n);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x20);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kScore, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSavedHp, 0x1A0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kKind));
    // The compare chain: each matching kind sets its plates and branches out; kinds
    // 0x2F-0x32 skip the heavier core's settings.
    for (const KindPlates& k : kKindPlates) {
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], k.kind);
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) continue;                   // BNE.S to the next compare
        plate_codes(k.plate1, k.plate2);
        RC_BRA_FOLDED();                                                 // BRA.W done / BRA.S common
        if (k.kind < 0x34) goto L_0x02882E;
        goto L_0x028816;
    }
    plate_codes(kOtherPlate1, kOtherPlate2);
    RC_LABEL(0x028816);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x644A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, 0x160);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kScore, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSavedHp, 0x160);
    RC_LABEL(0x02882E);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kMode, 0x4F);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kMode, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1 + kDir, 16);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart2 + kDir, 48);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kHold, kHoldFrames);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimerA, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimerB, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kShutter);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kUnread26, 0xFC);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFlags);
    RC_JSR_L(0x028870, rc_motion_path_start);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kX, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kPlateGap);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kY, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kX, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kPlateGap);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kY, CPU.d[0]);
    RC_RTS();
}

// Update: see the file's head. The plates explode alongside; while the core explodes
// nothing else runs. The turret leaves through the ground window only after it has been
// inside. The hit mask stays in D1 up to the volley's first shot, where an absent target
// leaves it as the volley's aim.
//   028898 LEA 64(A6),A6 ; MOVE.B 1(A6),D4 ; BPL.S s1 ; 0288A2 JSR (rc_obj_explode_step).L ;
//   0288A8 s1: LEA -32(A6),A6 ; MOVE.B 1(A6),D4 ; BPL.S s2 ; 0288B2 JSR (rc_obj_explode_step).L ;
//   0288B8 s2: LEA -32(A6),A6 ; MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   0288C8 live: JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test).L ; BCS.S out ;
//   MOVE.W #1,22(A5) ; BRA.S hits ; 0288DE out: TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
//   0288EA hits: MOVE.B (A6),D1 ; OR.B 32(A6),D1 ; OR.B 64(A6),D1 ; ANDI.B #$1C,D1 ;
//   BEQ.W colours ; MOVEQ #-29,D0 ; AND.B D0,(A6) ; AND.B D0,32(A6) ; AND.B D0,64(A6) ;
//   MOVE.W #$FFFE,D7 ; SUB.W 56(A6),D7 ; SUB.W 88(A6),D7 ; MOVE.W #$7FFF,56(A6) ;
//   MOVE.W #$7FFF,88(A6) ; BTST #6,56(A5) ; BNE.S armed ; MOVE.W 36(A5),24(A6) ; BRA.W colours ;
//   028932 armed: JSR (rc_kill_award).L ; EORI.B #$33,2(A6) ; EORI.B #$35,34(A6) ;
//   EORI.B #$35,66(A6) ; SUB.W D7,36(A5) ; SUB.W D7,24(A6) ; BPL.S layout ;
//   MOVE.L 32(A5),D0 ; 028958 JSR (rc_kill_award_chain).L ; LEA 64(A6),A6 ; MOVEQ #0,D0 ;
//   028964 JSR (rc_pool_6836_spawn).L ; LEA -32(A6),A6 ; MOVEQ #0,D0 ; 028970 JSR ... ;
//   LEA -32(A6),A6 ; MOVEQ #0,D0 ; 02897C JSR ... ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ;
//   02898C JSR (rc_obj_explode_begin_keep).L ; LEA 32(A6),A6 ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ;
//   0289A0 JSR (rc_obj_explode_begin_keep).L ; LEA 32(A6),A6 ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ;
//   JMP (rc_obj_explode_begin_keep).L ;
//   0289BA colours: MOVE.B #$21,2(A6) ; MOVE.B #$27,34(A6) ; MOVE.B #$27,66(A6) ;
//   0289CC layout: MOVE.W 6(A6),D5 ; MOVE.W 8(A6),D6 ; MOVE.W 24(A5),D0 ; MOVE.W D5,38(A6) ;
//   MOVE.W D6,D2 ; ADDI.W #$200,D2 ; ADD.W D0,D2 ; MOVE.W D2,40(A6) ; MOVE.W D5,70(A6) ;
//   MOVE.W D6,D2 ; SUBI.W #$200,D2 ; SUB.W D0,D2 ; MOVE.W D2,72(A6) ;
//   0289F8 BTST #7,56(A5) ; BNE.S phases ; LEA (w_player1).L,A0 ; (test, next p2) ;
//   028A2E BRA.S trig ; 028A30 p2: LEA (w_player2).L,A0 ; (test, next phases) ;
//   028A5E trig: ORI.W #$C001,56(A5) ;
//   028A64 phases: TST.W (w_motion_freeze).L ; BNE.W draw ;
//   BTST #0,57(A5) ; BEQ.S t1 ; TST.W (w_bullet_hold).L ; BNE.S t1 ; CMPI.W #$200,24(A5) ;
//   BNE.S ostep ; ANDI.B #$FE,57(A5) ; ORI.B #$02,57(A5) ; MOVE.B 30(A5),31(A5) ; BRA.W draw ;
//   028A9C ostep: ADDI.W #$20,24(A5) ; BRA.W draw ;
//   028AA6 t1: BTST #1,57(A5) ; BEQ.S t2 ; SUBQ.B #1,31(A5) ; BNE.W draw ; ANDI.W #$FEFD,56(A5) ;
//   ORI.B #$04,57(A5) ; CLR.W 28(A5) ; BRA.W draw ;
//   028ACA t2: BTST #2,57(A5) ; BEQ.S t3 ; ADDQ.B #1,28(A5) ; ANDI.B #7,28(A5) ; BNE.W draw ;
//   BSET #0,56(A5) ; BNE.S aimed ; 028AE8 JSR (rc_dir_to_player_64).L ; MOVE.B D1,27(A5) ;
//   028AF2 aimed: ADDQ.B #1,29(A5) ; JSR (rc_player_in_stage_range).L ; BCS.S count ;
//   028AFE JSR (rc_window_test).L ; BCS.S count ; MOVE.L 6(A6),D2 ; ADDI.L #$01800000,D2 ;
//   MOVE.B 27(A5),D1 ; 028B14 JSR (rc_random_tab64b).L ; ADD.B D0,D1 ; SUBQ.B #1,D1 ;
//   ANDI.W #$3F,D1 ; MOVEQ #3,D0 ; MOVEQ #0,D3 ; 028B26 JSR (rc_bullet_fire).L ;
//   028B2C count: CMPI.B #3,29(A5) ; BNE.S draw ; ANDI.B #$FB,57(A5) ; ORI.B #$08,57(A5) ;
//   BRA.S draw ;
//   028B42 t3: BTST #3,57(A5) ; BEQ.S draw ; TST.W 24(A5) ; BNE.S cstep ; ANDI.B #$F7,57(A5) ;
//   ANDI.B #$7F,56(A5) ; BRA.S draw ; 028B5E cstep: SUBI.W #$20,24(A5) ;
//   028B64 draw: JSR (rc_sprite_add_obj).L ; LEA 32(A6),A6 ; 028B6E JSR (rc_sprite_add_obj).L ;
//   LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
RC_ROUTINE(0x028898, rc_shutter_turret_update) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0288A0, 0x0288A8);
    RC_JSR_L(0x0288A8, rc_obj_explode_step);
    RC_LABEL(0x0288A8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0288B0, 0x0288B8);
    RC_JSR_L(0x0288B8, rc_obj_explode_step);
    RC_LABEL(0x0288B8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0288C0, 0x0288C8);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0288C8);
    RC_JSR_L(0x0288CE, rc_world_to_screen_x);
    RC_JSR_L(0x0288D4, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0288D4, 0x0288DE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);
    RC_BRA_FWD(0x0288DC, 0x0288EA);
    RC_LABEL(0x0288DE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0288E2, 0x0288EA);
    RC_JMP_TAIL(rc_obj_task_end);

    // Hits: the plates collect damage; it counts only once the turret is vulnerable.
    RC_LABEL(0x0288EA);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart1));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart2));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitMarks);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0288F8, 0x0289BA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (uint32_t)-29);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kPart1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kPart2, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kCollectors);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kPart1 + kHitPoints));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kPart2 + kHitPoints));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kHitPoints, kCollector);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kHitPoints, kCollector);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[5] + kFlags), kVulnerableBit), 0x028926, 0x028932);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, RW(CPU.a[5] + kSavedHp));
    RC_BRA_FWD(0x02892E, 0x0289BA);
    RC_LABEL(0x028932);
    RC_JSR_L(0x028938, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kCoreFlash);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kPart1 + kColour, kPlateFlash);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kPart2 + kColour, kPlateFlash);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + kSavedHp, CPU.d[7]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x028952, 0x0289CC);

    // Destroyed: the award, an effect at each part, then all three explode.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kScore));
    RC_JSR_L(0x02895E, rc_kill_award_chain);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x02896A, rc_pool_6836_spawn);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart1);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x028976, rc_pool_6836_spawn);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart1);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x028982, rc_pool_6836_spawn);
    explosion_setup();
    RC_JSR_L(0x028992, rc_obj_explode_begin_keep);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);
    explosion_setup();
    RC_JSR_L(0x0289A6, rc_obj_explode_begin_keep);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);
    explosion_setup();
    RC_JMP_TAIL(rc_obj_explode_begin_keep);

    RC_LABEL(0x0289BA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kCoreNormal);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1 + kColour, kPlateNormal);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart2 + kColour, kPlateNormal);

    // The plates at the shutter's opening around the core.
    RC_LABEL(0x0289CC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kShutter));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kX, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kPlateGap);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + kY, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kX, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kPlateGap);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + kY, CPU.d[2]);

    // The trigger: player 1 first; the first one level with the core opens it.
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[5] + kFlags), kTriggeredBit), 0x0289FE, 0x028A64);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    if (player_level()) RC_BRA_FWD(0x028A2E, 0x028A5E);                  // 028A06-028A2D
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);
    if (!player_level()) goto L_0x028A64;   // its BPL.S/BLT.S to phases, charged in the test; 028A36-028A5D
    RC_LABEL(0x028A5E);
    RC_CYC(vxm_t_addi(EA_D16, 2)); ori_w_m(CPU.a[5] + kFlags, 0xC001);

    // The phases, standing still while objects are frozen.
    RC_LABEL(0x028A64);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x028A6A, 0x028B64);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kPhase), kOpeningBit), 0x028A74, 0x028AA6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028A7C, 0x028AA6);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kShutter), kShutterOpen);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028A84, 0x028A9C);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kPhase, 0xFE);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhase, 0x02);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kHoldLeft, RB(CPU.a[5] + kHold));
    RC_BRA_FWD(0x028A98, 0x028B64);
    RC_LABEL(0x028A9C);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kShutter, kShutterStep);
    RC_BRA_FWD(0x028AA2, 0x028B64);
    RC_LABEL(0x028AA6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kPhase), kHoldingBit), 0x028AAC, 0x028ACA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kHoldLeft, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x028AB2, 0x028B64);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[5] + kFlags, 0xFEFD);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhase, 0x04);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCadence);
    RC_BRA_FWD(0x028AC6, 0x028B64);
    RC_LABEL(0x028ACA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kPhase), kFiringBit), 0x028AD0, 0x028B42);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kCadence, 1);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kCadence, 7);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x028ADC, 0x028B64);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    RC_BCC_FWD(bset_b_m(CPU.a[5] + kFlags, kAimedBit), 0x028AE6, 0x028AF2);
    RC_JSR_L(0x028AEE, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);
    RC_LABEL(0x028AF2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kShots, 1);
    RC_JSR_L(0x028AFC, rc_player_in_stage_range);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x028AFC, 0x028B2C);
    RC_JSR_L(0x028B04, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x028B04, 0x028B2C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kMuzzle);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));
    RC_JSR_L(0x028B1A, rc_random_tab64b);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3F);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kShotType);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x028B2C, rc_bullet_fire);
    RC_LABEL(0x028B2C);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kShots), kShotsPerVolley);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028B32, 0x028B64);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kPhase, 0xFB);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhase, 0x08);
    RC_BRA_FWD(0x028B40, 0x028B64);
    RC_LABEL(0x028B42);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kPhase), kClosingBit), 0x028B48, 0x028B64);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kShutter));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x028B4E, 0x028B5E);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kPhase, 0xF7);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kFlags, 0x7F);
    RC_BRA_FWD(0x028B5C, 0x028B64);
    RC_LABEL(0x028B5E);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kShutter, kShutterStep);

    RC_LABEL(0x028B64);
    RC_JSR_L(0x028B6A, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);
    RC_JSR_L(0x028B74, rc_sprite_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);
    RC_JMP_TAIL(rc_sprite_add_obj);
}
