// Group 7's path-driven turret carrier: nine parts on one position, drawn as a composition
// around part 0 (four running-gear sprites cycling with the direction of travel, five body
// sprites, part 0, a gun base that slides out and a turret turning a step a frame toward
// the target player). After its first delay it alternates eight spread volleys of fine
// bullets with eight aimed pairs. Killed it pays the chain award, leaves four remains and
// two fragment sets, and all nine parts explode with their own offsets and drift; it ends
// when every explosion is over, or when it leaves the wide ground window after once being in.
//
// Layout (no listing): the init runs from 0x02102A to 0x0210A4, the update from 0x0210BA to
// 0x02152E, short of the part entry at 0x0215A4. Library calls are JSR (xxx).L.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatus = 0, kFlags = 1, kColour = 2, kAttr = 2, kPosition = 6, kX = 6, kY = 8;
constexpr uint32_t kDelay = 16, kScrollIndex = 18, kHitPoints = 24, kDrift = 26, kDir = 27;
constexpr uint32_t kPart = 32;
constexpr uint32_t kLastPart = 8;
// TaskRecord
constexpr uint32_t kBeenIn = 22;        // word: 1 once inside the wide ground window
constexpr uint32_t kGearCode = 24;      // word: 0x6000-0x6002
constexpr uint32_t kSlide = 26;         // word: the gun base's offset, up to 0x580
constexpr uint32_t kSlideWait = 28;     // byte
constexpr uint32_t kVolleys = 29;       // byte: volleys left in the phase
constexpr uint32_t kPhaseWait = 30;     // byte; +31 its reload after the aimed pairs
constexpr uint32_t kPhaseReload = 31;
constexpr uint32_t kGunDir = 32;        // byte, 64 steps
constexpr uint32_t kSpreadA = 34, kSpreadB = 36;   // words
constexpr uint32_t kPhaseWord = 52, kPhase = 53;   // bit 0 spread volleys, bit 1 aimed pairs

constexpr uint16_t kGearFirst = 0x6000, kGearLast = 0x6002;
constexpr uint16_t kGearAttr = 0x2630, kGearAttrDark = 0x1230;
constexpr uint8_t kNormal = 0x34, kFlash = 0x26;
constexpr uint16_t kSlideEnd = 0x580;
constexpr uint32_t kPoints = 0x150;     // BCD
constexpr uint32_t kSetBSpread = 0xFFFC0023;   // type 0x23, speed offset -4
constexpr uint16_t kGunCodes = 0x820D;

// MOVE.W D6,D3 ; ADDI.W #dx,D3 ; MOVE.W D7,D4 ; ADDI.W #dy,D4: a composition sprite's
// place from part 0's x and y kept in D6 and D7.
void place(int32_t dx, int32_t dy) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, (uint16_t)dx);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[7]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, (uint16_t)dy);
}

// MOVE.W #code,D2 ; MOVE.W #size,D5 (the size only where it changes).
void body_sprite(uint16_t code, int32_t size) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, code);
    if (size >= 0) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, (uint32_t)size); }
}

// One spread bullet's start and direction (256 steps), the spread word at `spread` of the
// task record added to or taken from the base direction:
//   0: MOVE.L 6(A6),D2 ; ADDI.L #$01FFFD80,D2 ; MOVEQ #$70,D1 ; ADD.W s(A5),D1
//   1: ADDI.W #$500,D2 ; MOVE.W #$90,D1 ; SUB.W s(A5),D1
//   2: ADDI.L #$023FFF00,D2 ; MOVEQ #$60,D1 ; ADD.W s(A5),D1
//   3: ADDI.W #$FD00,D2 ; MOVE.W #$A0,D1 ; SUB.W s(A5),D1
void spread_shot(uint32_t n, uint32_t spread) {
    const uint32_t s = CPU.a[5] + spread;
    switch (n) {
    case 0:
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x01FFFD80);
        RC_CYC(VXM_T_MOVEQ); moveq(1, 0x70);
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(s));
        break;
    case 1:
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0500);
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x90);
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(1, RW(s));
        break;
    case 2:
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x023FFF00);
        RC_CYC(VXM_T_MOVEQ); moveq(1, 0x60);
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(s));
        break;
    default:
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xFD00);
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xA0);
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(1, RW(s));
        break;
    }
}

// ADDI.W / SUBI.W #n,d(A6): part 0 moved for a remains object or a fragment set.
void nudge(uint32_t field, int32_t by) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (by >= 0) addi_w_m(CPU.a[6] + field, (uint32_t)by); else subi_w_m(CPU.a[6] + field, (uint32_t)-by);
}

}  // namespace

// Init: all nine parts from the one entry, their explosion kinds, the timers; then the
// path start places part 0 (the others take its place on the first frame).
//   LEA ($0215A4).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; MOVEQ #7,D7 ;
//   lp: ADDQ.W #1,D0 ; JSR (rc_part_init_indexed).L ; DBRA D7,lp ; MOVE.B #$59,1(A6) ;
//   MOVEQ #$79,D0 ; MOVE.B D0,33(A6) ; MOVE.B D0,65(A6) ; MOVE.B D0,97(A6) ;
//   MOVE.B #$74,129(A6) ; MOVE.B D0,161(A6) ; MOVE.B D0,193(A6) ; MOVE.B D0,225(A6) ;
//   MOVE.B D0,257(A6) ; CLR.W 22(A5) ; MOVE.W #$6000,24(A5) ; CLR.W 26(A5) ;
//   MOVE.B #32,28(A5) ; MOVE.B #8,29(A5) ; MOVE.W #$E040,30(A5) ; MOVE.B #32,32(A5) ;
//   CLR.L 34(A5) ; CLR.W 52(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x02102A, rc_path_turret_carrier_init) {
    if (vxm_part_cells_short(kLastPart)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PATH_CARRIER_PART);                                    // 102A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                         // 1030
    RC_JSR_L(0x021038, rc_part_init_indexed);                                                 // 1032
    RC_CYC(VXM_T_MOVEQ); moveq(7, kLastPart - 1);                                             // 1038
    RC_LABEL(0x02103A);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                               // 103A
    RC_JSR_L(0x021042, rc_part_init_indexed);                                                 // 103C
    RC_DBRA(7, 0x021042, 0x02103A);                                                           // 1042
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x59);                // 1046
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x79);                                                      // 104C
    for (uint32_t n = 1; n <= kLastPart; ++n) {                                               // 104E-106C
        if (n == 4) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart * n + kFlags, 0x74);
        } else {
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart * n + kFlags, CPU.d[0]);
        }
    }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBeenIn);                                // 1070
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGearCode, kGearFirst);       // 1074
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSlide);                                 // 107A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSlideWait, 32);               // 107E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, 8);                  // 1084
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWait, 0xE040);           // 108A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kGunDir, 32);                  // 1090
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + kSpreadA);                               // 1096
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseWord);                             // 109A
    RC_JMP_TAIL(rc_motion_path_start);                                                        // 109E, up to 10A4
}

// Update. Exploding: the nine explosion steps until all nine colours are 0.
RC_ROUTINE(0x0210BA, rc_path_turret_carrier_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                  // 0010BA MOVE.B 1(A6),D4
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0210BE, 0x0214EC);                                         // 0010BE BMI.W dead
    // Moving, the other parts on part 0; the wide window ends it only once it was inside.
    //   JSR (rc_motion_script_run).L ; MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ... 262(A6) ;
    //   JSR (rc_ground_window_test_wide).L ; BCC.S in ; TST.W 22(A5) ; BEQ.S hits ;
    //   JMP (rc_obj_task_end).L ; in: MOVE.W #1,22(A5)
    RC_JSR_L(0x0210C8, rc_motion_script_run);                                                 // 10C2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 10C8
    for (uint32_t n = 1; n <= kLastPart; ++n) {                                               // 10CC-10E8
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart * n + kPosition, CPU.d[0]);
    }
    RC_JSR_L(0x0210F2, rc_ground_window_test_wide);                                           // 10EC
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0210F2, 0x021100);                                          // 10F2
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kBeenIn));                              // 10F4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0210F8, 0x021106);                                          // 10F8
    RC_JMP_TAIL(rc_obj_task_end);                                                             // 10FA
    RC_LABEL(0x021100);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBeenIn, 1);                  // 1100
    RC_LABEL(0x021106);
    // Hits: the award and the flashing colour; negative hit points destroy it.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVEQ #$34,D0 ; BRA.S colour ;
    //   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; EORI.B #$26,D0 ;
    //   TST.W 24(A6) ; BMI.W destroy ; colour: MOVE.B D0,2(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                      // 1106
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + kStatus));                     // 1108
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02110A, 0x021110);                                          // 110A
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                                   // 110C
    RC_BRA_FWD(0x02110E, 0x02112A);                                                           // 110E
    RC_LABEL(0x021110);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + kStatus, 0xE3);                        // 1110
    RC_JSR_L(0x02111A, rc_kill_award);                                                        // 1114
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                 // 111A
    RC_CYC(vxm_t_andi(EA_DN, 1)); eori_b(0, kFlash);                                          // 111E
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 1122
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x021126, 0x021450);                                         // 1126
    RC_LABEL(0x02112A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);            // 112A
    // The running gear steps on every fourth frame while it moves, its cycle forward with
    // direction bit 5 and backward without.
    //   TST.W (w_motion_freeze).L ; BNE.S draw ; MOVE.B 27(A6),D0 ; CMPI.B #64,D0 ;
    //   BCC.S draw ; MOVEQ #3,D1 ; AND.W (w_frame_count).L,D1 ; BNE.S draw ; BTST #5,D0 ;
    //   BEQ.S back ; ADDQ.W #1,24(A5) ; CMPI.W #$6003,24(A5) ; BNE.S draw ;
    //   MOVE.W #$6000,24(A5) ; BRA.S draw ; back: SUBQ.W #1,24(A5) ; CMPI.W #$5FFF,24(A5) ;
    //   BNE.S draw ; MOVE.W #$6002,24(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 112E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021134, 0x021176);                                          // 1134
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                    // 1136
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 64);                                       // 113A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02113E, 0x021176);                                          // 113E
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                         // 1140
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                         // 1142
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021148, 0x021176);                                          // 1148
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 5);                                         // 114A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02114E, 0x021164);                                          // 114E
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kGearCode, 1);                         // 1150
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kGearCode), kGearLast + 1);           // 1154
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02115A, 0x021176);                                          // 115A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGearCode, kGearFirst);       // 115C
    RC_BRA_FWD(0x021162, 0x021176);                                                           // 1162
    RC_LABEL(0x021164);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGearCode, 1);                         // 1164
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kGearCode), kGearFirst - 1);          // 1168
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02116E, 0x021176);                                          // 116E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGearCode, kGearLast);        // 1170
    RC_LABEL(0x021176);
    // The composition: the four running-gear sprites, three body sprites, part 0, two more.
    //   MOVE.W 6(A6),D6 ; MOVE.W 8(A6),D7 ; MOVE.W #$2630,D1 ; CMPI.W #$1230,2(A6) ;
    //   BNE.S gear ; MOVE.W #$1230,D1 ; gear: MOVE.W 24(A5),D2 ; MOVE.W #$0101,D5 ;
    //   4 x (place ; JSR (rc_sprite_add_regs).L) ; MOVE.W 2(A6),D1 ;
    //   3 x (MOVE.W #code,D2 ; MOVE.W #size,D5 ; place ; JSR) ; JSR (rc_sprite_add_obj).L ;
    //   MOVE.W #$61C5,D2 ; MOVE.W #$0302,D5 ; place ; JSR ; MOVE.W #$61CB,D2 ; place ; JSR
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + kX));                      // 1176
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kY));                      // 117A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kGearAttr);                               // 117E
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kAttr), kGearAttrDark);               // 1182
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021188, 0x02118E);                                          // 1188
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kGearAttrDark);                           // 118A
    RC_LABEL(0x02118E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kGearCode));               // 118E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                  // 1192
    place(-0x1000, -0xA00);                                                                   // 1196
    RC_JSR_L(0x0211A8, rc_sprite_add_regs);                                                   // 11A2
    place(-0x1000, 0x600);                                                                    // 11A8
    RC_JSR_L(0x0211BA, rc_sprite_add_regs);                                                   // 11B4
    place(-0xE00, 0x200);                                                                     // 11BA
    RC_JSR_L(0x0211CC, rc_sprite_add_regs);                                                   // 11C6
    place(-0xE00, -0x600);                                                                    // 11CC
    RC_JSR_L(0x0211DE, rc_sprite_add_regs);                                                   // 11D8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));                   // 11DE
    body_sprite(0x61FB, 0x0602);                                                              // 11E2
    place(-0xE00, -0x400);                                                                    // 11EA
    RC_JSR_L(0x0211FC, rc_sprite_add_regs);                                                   // 11F6
    body_sprite(0x61D1, 0x0603);                                                              // 11FC
    place(-0x1000, -0xE00);                                                                   // 1204
    RC_JSR_L(0x021216, rc_sprite_add_regs);                                                   // 1210
    body_sprite(0x61E3, 0x0604);                                                              // 1216
    place(-0x1000, 0x200);                                                                    // 121E
    RC_JSR_L(0x021230, rc_sprite_add_regs);                                                   // 122A
    RC_JSR_L(0x021236, rc_sprite_add_obj);                                                    // 1230
    body_sprite(0x61C5, 0x0302);                                                              // 1236
    place(-0x1000, -0xC00);                                                                   // 123E
    RC_JSR_L(0x021250, rc_sprite_add_regs);                                                   // 124A
    body_sprite(0x61CB, -1);                                                                  // 1250
    place(-0x1000, 0x400);                                                                    // 1254
    RC_JSR_L(0x021266, rc_sprite_add_regs);                                                   // 1260
    // The gun base's delay and slide, then the delay before the spread volleys (the
    // frames of the slide do not count).
    //   TST.B 28(A5) ; BEQ.S slide ; SUBQ.B #1,28(A5) ; BRA.S wait ;
    //   slide: CMPI.W #$580,26(A5) ; BEQ.S wait ; ADDI.W #64,26(A5) ; BRA.S spread ;
    //   wait: TST.B 30(A5) ; BEQ.S spread ; SUBQ.B #1,30(A5) ; BNE.S spread ;
    //   BSET #0,53(A5)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kSlideWait));                           // 1266
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02126A, 0x021272);                                          // 126A
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSlideWait, 1);                        // 126C
    RC_BRA_FWD(0x021270, 0x021282);                                                           // 1270
    RC_LABEL(0x021272);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSlide), kSlideEnd);                  // 1272
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021278, 0x021282);                                          // 1278
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kSlide, 64);                           // 127A
    RC_BRA_FWD(0x021280, 0x021294);                                                           // 1280
    RC_LABEL(0x021282);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kPhaseWait));                           // 1282
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021286, 0x021294);                                          // 1286
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kPhaseWait, 1);                        // 1288
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02128C, 0x021294);                                          // 128C
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, 0);                     // 128E
    RC_LABEL(0x021294);
    // Spread volleys, one every eighth frame: four fine bullets of type 0x18 (bullet set B:
    // widening spreads and a second group of type 0x23), fired only while part 0 is in
    // the window and counted either way; after the eighth the aimed pairs start and the
    // spread words take D0 as it stands.
    //   BTST #0,53(A5) ; BEQ.W base ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ;
    //   BNE.W base ; TST.W (w_bullet_set).L ; BEQ.S test ; ADDQ.W #6,34(A5) ;
    //   ADDQ.W #3,36(A5) ; test: MOVEQ #$18,D0 ; JSR (rc_window_test).L ; BCS.W count ;
    //   MOVEQ #$18,D0 ; MOVEQ #0,D3 ; 4 x (spread 34 ; JSR (rc_bullet_fire_fast_fine).L) ;
    //   TST.W (w_bullet_set).L ; BEQ.S count ; MOVE.L #$FFFC0023,D0 ;
    //   4 x (spread 36 ; JSR (rc_bullet_fire_fast_fine).L) ;
    //   count: SUBQ.B #1,29(A5) ; BNE.S base ; BCLR #0,53(A5) ; BSET #1,53(A5) ;
    //   MOVE.L D0,34(A5) ; MOVE.B #8,29(A5)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhase), 0);                   // 1294
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02129A, 0x021390);                                         // 129A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                         // 129E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                         // 12A0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0212A6, 0x021390);                                         // 12A6
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                   // 12AA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0212B0, 0x0212BA);                                          // 12B0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSpreadA, 6);                          // 12B2
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSpreadB, 3);                          // 12B6
    RC_LABEL(0x0212BA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x18);                                                      // 12BA
    RC_JSR_L(0x0212C2, rc_window_test);                                                       // 12BC
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0212C2, 0x021374);                                         // 12C2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x18);                                                      // 12C6
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                         // 12C8
    spread_shot(0, kSpreadA);                                                                 // 12CA
    RC_JSR_L(0x0212E4, rc_bullet_fire_fast_fine);                                             // 12DE
    spread_shot(1, kSpreadA);                                                                 // 12E4
    RC_JSR_L(0x0212F6, rc_bullet_fire_fast_fine);                                             // 12F0
    spread_shot(2, kSpreadA);                                                                 // 12F6
    RC_JSR_L(0x021308, rc_bullet_fire_fast_fine);                                             // 1302
    spread_shot(3, kSpreadA);                                                                 // 1308
    RC_JSR_L(0x02131A, rc_bullet_fire_fast_fine);                                             // 1314
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                   // 131A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021320, 0x021374);                                          // 1320
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSetBSpread);                             // 1322
    spread_shot(0, kSpreadB);                                                                 // 1328
    RC_JSR_L(0x02133E, rc_bullet_fire_fast_fine);                                             // 1338
    spread_shot(1, kSpreadB);                                                                 // 133E
    RC_JSR_L(0x021350, rc_bullet_fire_fast_fine);                                             // 134A
    spread_shot(2, kSpreadB);                                                                 // 1350
    RC_JSR_L(0x021362, rc_bullet_fire_fast_fine);                                             // 135C
    spread_shot(3, kSpreadB);                                                                 // 1362
    RC_JSR_L(0x021374, rc_bullet_fire_fast_fine);                                             // 136E
    RC_LABEL(0x021374);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleys, 1);                          // 1374
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021378, 0x021390);                                          // 1378
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, 0);                     // 137A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, 1);                     // 1380
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpreadA, CPU.d[0]);           // 1386
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, 8);                  // 138A
    RC_LABEL(0x021390);
    // The gun base, slid out along x; the turret's turn step toward the target player.
    //   base: MOVE.W 2(A6),D1 ; MOVE.W #$619E,D2 ; MOVE.W #$0202,D5 ; MOVE.W 6(A6),D3 ;
    //   SUBI.W #$200,D3 ; ADD.W 26(A5),D3 ; MOVE.W 8(A6),D4 ; SUBI.W #$400,D4 ;
    //   JSR (rc_sprite_add_regs).L ; JSR (rc_dir_to_player_64).L ; BCS.S pairs ;
    //   MOVE.B 32(A5),D0 ; JSR (rc_turn_step_64).L ; MOVE.B D1,32(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));                   // 1390
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x619E);                                  // 1394
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                                  // 1398
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                      // 139C
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);                                           // 13A0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[5] + kSlide));                      // 13A4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                      // 13A8
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x400);                                           // 13AC
    RC_JSR_L(0x0213B6, rc_sprite_add_regs);                                                   // 13B0
    RC_JSR_L(0x0213BC, rc_dir_to_player_64);                                                  // 13B6
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0213BC, 0x0213CC);                                          // 13BC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kGunDir));                 // 13BE
    RC_JSR_L(0x0213C8, rc_turn_step_64);                                                      // 13C2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kGunDir, CPU.d[1]);            // 13C8
    RC_LABEL(0x0213CC);
    // Aimed pairs, one every eighth frame: two type-8 shots along the turret's direction;
    // after the eighth the delay before the next spread volleys starts from its reload.
    //   pairs: BTST #1,53(A5) ; BEQ.S gun ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ;
    //   BNE.S gun ; MOVEQ #8,D0 ; MOVEQ #0,D3 ; MOVE.B 32(A5),D1 ; MOVE.L 6(A6),D2 ;
    //   ADDI.L #$03FFF600,D2 ; JSR (rc_bullet_fire).L ; MOVE.L 6(A6),D2 ;
    //   ADDI.L #$04000A00,D2 ; JSR (rc_bullet_fire).L ; SUBQ.B #1,29(A5) ; BNE.S gun ;
    //   MOVE.B #8,29(A5) ; BCLR #1,53(A5) ; MOVE.B 31(A5),30(A5)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhase), 1);                   // 13CC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0213D2, 0x02141E);                                          // 13D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                         // 13D4
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                         // 13D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0213DC, 0x02141E);                                          // 13DC
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                                         // 13DE
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                         // 13E0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kGunDir));                 // 13E2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 13E6
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x03FFF600);                                      // 13EA
    RC_JSR_L(0x0213F6, rc_bullet_fire);                                                       // 13F0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 13F6
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x04000A00);                                      // 13FA
    RC_JSR_L(0x021406, rc_bullet_fire);                                                       // 1400
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleys, 1);                          // 1406
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02140A, 0x02141E);                                          // 140A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, 8);                  // 140C
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, 1);                     // 1412
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                    // 1418
    { const uint32_t v = RB(CPU.a[5] + kPhaseReload); move_b_m(CPU.a[5] + kPhaseWait, v); }
    RC_LABEL(0x02141E);
    // The turret by its sector, above and below part 0; the second entry is a tail jump.
    //   gun: MOVE.B 32(A5),D2 ; ADDQ.B #2,D2 ; ANDI.W #$3C,D2 ; ADDI.W #$820D,D2 ;
    //   MOVE.W 2(A6),D1 ; MOVE.W #$0202,D5 ; MOVE.W 6(A6),D3 ; MOVE.W 8(A6),D4 ;
    //   SUBI.W #$E00,D4 ; JSR (rc_sprite_add_regs).L ; ADDI.W #$1400,D4 ;
    //   JMP (rc_sprite_add_regs).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[5] + kGunDir));                 // 141E
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 2);                                               // 1422
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x3C);                                            // 1424
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kGunCodes);                                       // 1428
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));                   // 142C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                                  // 1430
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                      // 1434
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                      // 1438
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0xE00);                                           // 143C
    RC_JSR_L(0x021446, rc_sprite_add_regs);                                                   // 1440
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1400);                                          // 1446
    RC_JMP_TAIL(rc_sprite_add_regs);                                                          // 144A, up to 1450
    // Destroyed: the chain award; four remains and two fragment sets around part 0; all
    // nine parts explode from the explosion table, each following the layer scroll 4.
    //   destroy: MOVE.L #$150,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L 6(A6),D7 ;
    //   MOVEQ #2,D0 ; SUBI.W #$700,6(A6) ; SUBI.W #$400,8(A6) ; JSR (rc_pool_6836_spawn).L ;
    //   ADDI.W #$800,8(A6) ; JSR ; ADDI.W #$580,6(A6) ; ADDI.W #$80,8(A6) ; JSR ;
    //   SUBI.W #$900,8(A6) ; JSR ; MOVE.L D7,6(A6) ; ADDI.W #$400,8(A6) ;
    //   JSR (rc_spawn_c1f6_set).L ; SUBI.W #$800,8(A6) ; JSR ; ADDI.W #$400,8(A6) ;
    //   LEA ($019086).L,A4 ; MOVEQ #8,D7 ; lp: MOVE.W (A4)+,16(A6) ; MOVE.W (A4)+,26(A6) ;
    //   MOVE.L (A4)+,D0 ; ADD.L D0,6(A6) ; MOVE.W #4,18(A6) ;
    //   JSR (rc_obj_explode_begin_keep).L ; LEA 32(A6),A6 ; DBRA D7,lp ; RTS
    RC_LABEL(0x021450);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kPoints);                                 // 1450
    RC_JSR_L(0x02145C, rc_kill_award_chain);                                                  // 1456
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(7, RL(CPU.a[6] + kPosition));               // 145C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                         // 1460
    nudge(kX, -0x700);                                                                        // 1462
    nudge(kY, -0x400);                                                                        // 1468
    RC_JSR_L(0x021474, rc_pool_6836_spawn);                                                   // 146E
    nudge(kY, 0x800);                                                                         // 1474
    RC_JSR_L(0x021480, rc_pool_6836_spawn);                                                   // 147A
    nudge(kX, 0x580);                                                                         // 1480
    nudge(kY, 0x80);                                                                          // 1486
    RC_JSR_L(0x021492, rc_pool_6836_spawn);                                                   // 148C
    nudge(kY, -0x900);                                                                        // 1492
    RC_JSR_L(0x02149E, rc_pool_6836_spawn);                                                   // 1498
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, CPU.d[7]);          // 149E
    nudge(kY, 0x400);                                                                         // 14A2
    RC_JSR_L(0x0214AE, rc_spawn_c1f6_set);                                                    // 14A8
    nudge(kY, -0x800);                                                                        // 14AE
    RC_JSR_L(0x0214BA, rc_spawn_c1f6_set);                                                    // 14B4
    nudge(kY, 0x400);                                                                         // 14BA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, VOLLEY_GUN_EXPLOSIONS);                                // 14C0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kLastPart);                                                 // 14C6
    RC_LABEL(0x0214C8);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                // 14C8
    { const uint32_t v = RW(rc_postinc(4, 2)); move_w_m(CPU.a[6] + kDelay, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                // 14CC
    { const uint32_t v = RW(rc_postinc(4, 2)); move_w_m(CPU.a[6] + kDrift, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(4, 4)));                // 14D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[0]);             // 14D2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);             // 14D6
    RC_JSR_L(0x0214E2, rc_obj_explode_begin_keep);                                            // 14DC
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 14E2
    RC_DBRA(7, 0x0214E6, 0x0214C8);                                                           // 14E6
    RC_RTS();                                                                                 // 14EA
    // Dead: ended once all nine colour bytes are 0, else the nine explosion steps.
    //   dead: MOVE.B 2(A6),D0 ; OR.B 34(A6),D0 ... OR.B 258(A6),D0 ; BNE.S step ;
    //   JMP (rc_obj_task_end).L ; step: MOVEQ #8,D7 ; lp: MOVE.B 1(A6),D4 ;
    //   JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; DBRA D7,lp ; RTS
    RC_LABEL(0x0214EC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                 // 14EC
    for (uint32_t n = 1; n <= kLastPart; ++n) {                                               // 14F0-150C
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + kPart * n + kColour));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021510, 0x021518);                                          // 1510
    RC_JMP_TAIL(rc_obj_task_end);                                                             // 1512
    RC_LABEL(0x021518);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kLastPart);                                                 // 1518
    RC_LABEL(0x02151A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                  // 151A
    RC_JSR_L(0x021524, rc_obj_explode_step);                                                  // 151E
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 1524
    RC_DBRA(7, 0x021528, 0x02151A);                                                           // 1528
    RC_RTS();                                                                                 // 152C
}
