// The nine-part enemy of the eighth group, driven by a looping timeline in ROM: a body,
// two animated parts drawn twice each, a second hit target whose damage goes to the
// body, and a piece that opens after a launch of children, loops its animation and
// closes again. Its behaviours: a six-bullet spread, an aimed salvo followed by a
// slowing, widening stream, and the launches with the piece's sequence.
//
// Layout (no listing): the init runs from 0x02549E to 0x025546, short of its templates at
// 0x025548; the update from 0x02560A to 0x025C48, short of its opening table at
// 0x025CB4. Every call is JSR (xxx).L.
#include "s08_part_cells.h"
#include "s31_timeline.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatus = 0, kFlags = 1, kColour = 2, kCode = 4, kPosition = 6, kX = 6, kY = 8, kSize = 10,
                   kOffsets = 12, kBox = 16, kScrollIndex = 18, kHitPoints = 24, kSpeed = 26, kDir = 27,
                   kTimer = 28, kReload = 29;
constexpr uint32_t kPart = 32;
constexpr uint32_t kBehaviour = VXM_BEHAVIOUR, kBehaviourLow = VXM_BEHAVIOUR_LOW;
constexpr uint16_t kLeftEdge = 0xE200;   // x -0x1E00

// A part's field, n parts on from part 0.
constexpr uint32_t part(uint32_t n, uint32_t field) { return kPart * n + field; }

}  // namespace

namespace {

// The template entries of parts 0-5 (from NINE_PART_TEMPLATES; 28-byte entries for the
// hit parts 0 and 3) and the one of parts 6-8.
constexpr uint32_t kNineTemplates[7] = {0, 28, 44, 60, 88, 104, 120};
constexpr uint32_t kOpening = 22;        // TaskRecord word: part 4's opening step, 0, 8, 16
constexpr uint32_t kLaunch = 24;         // TaskRecord word: the launch step, 0-31
constexpr uint32_t kSpawnList = 54;      // TaskRecord long
constexpr uint32_t kStreamDelay = part(2, 28), kStreamCount = part(2, 29);
constexpr uint32_t kStreamSpeed = part(3, 26), kStreamOffsets = part(3, 28);
constexpr uint32_t kAims = part(1, 28);  // part 1's +28/+29: the two aimed directions
constexpr uint32_t kDamage = part(3, kHitPoints);
constexpr uint32_t kPiece = 4 * kPart;   // part 4
constexpr uint32_t kLaunchSteps = part(4, 28), kLoops = part(4, 29);
constexpr uint16_t kFull = 0x7FFF;
constexpr uint16_t kRightEdge = 0x6E00;   // the first x beyond the range
constexpr uint32_t kEntered = 26;        // TaskRecord word: 1 once part 0 has been inside the range
constexpr uint8_t kNineFlash = 0x12;
constexpr uint16_t kNineBlinkBelow = 0x0AAA;
constexpr uint32_t kNineKill = 0x300;
constexpr uint32_t kTypeOneTwo = 0x00010001, kTypeTwoTwo = 0x00010002;
constexpr uint16_t kBlastShift = 0x600;
// Parts 1-6 of the kill: byte +1, the delay +16, +18 and the offset from part 0's place.
struct NinePiece {
    uint8_t flags;
    uint16_t delay, scroll;
    uint32_t offset;
};
constexpr NinePiece kNinePieces[6] = {
    {0x75, 6, 4, 0xFBFFFA00}, {0x75, 12, 4, 0xFA000600}, {0x73, 12, 4, 0x04000E00},
    {0x73, 1, 0, 0x02000A00}, {0x73, 0, 0, 0xFDFFF600},  {0x73, 1, 0, 0x01FFF200},
};
constexpr uint32_t kNinePieceAt[6] = {0x025722, 0x025746, 0x02576A, 0x02578E, 0x0257B0, 0x0257D0};
// The six-bullet spread: the longs added to D2, the direction set (32) or stepped (+-4).
constexpr uint32_t kSpreadShot = 0x00080007;
constexpr uint32_t kSpreadSteps[6] = {0x02800AC0, 0x01400080, 0x00C00180, 0xFDFFE880, 0x013FFF80, 0x00BFFE80};
constexpr int kSpreadTurns[6] = {32, -4, -4, 32, 4, 4};
constexpr uint32_t kSpreadReturns[6] = {0x0258DA, 0x0258E8, 0x0258F6, 0x025904, 0x025912, 0x025920};
constexpr uint16_t kAimFrom = 0x300;
constexpr uint32_t kSalvoShot = 5;
// The four bullets of a salvo or stream volley, built in D2 from part 0's place:
// ADDI.W #$300,D2 ; ADDI.L #$FEC00180,D2 ; SUBI.W #$900,D2 ; ADDI.L #$01400180,D2.
void pattern_step(uint32_t i) {
    if (i == 0) {
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0300);
    } else if (i == 2) {
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0900);
    } else {
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, i == 1 ? 0xFEC00180 : 0x01400180);
    }
}
constexpr uint32_t kSalvoReturns[4] = {0x0259A2, 0x0259AE, 0x0259BC, 0x0259C8};
constexpr uint32_t kStreamReturns[4] = {0x025A36, 0x025A42, 0x025A54, 0x025A60};
constexpr uint16_t kPart1First = 0x8E81, kPart1End = 0x8E91, kPart2First = 0x8E91, kPart2End = 0x8E97;
constexpr uint16_t kPart1Copy = 0xB80, kPart2Copy = 0x2400;
constexpr uint32_t kChildBack = 0x0C000000;
constexpr uint16_t kChildMotion = 0x2020;
constexpr uint32_t kChildKind = 0xA0000000;
constexpr uint16_t kLoopCode = 0x8EB3, kLoopFirst = 0x8EBB, kLoopEnd = 0x8ED3, kCloseEnd = 0x8EEB;
constexpr uint16_t kPieceShift = 0x1A00;

// MOVE.B 6x(A6),D1 (one of part 1's aims) ; with the stream ADD.B 12x(A6),D1 (its offset).
void pattern_aim(uint32_t n, bool stream) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kAims + n));
    if (stream) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[6] + kStreamOffsets + n));
    }
}

}  // namespace

// Nine-part enemy, init: part 0 from its template and on its path (which copies its
// place into the other parts), then parts 1-5 from theirs and 6-8 from the one spare
// entry; the opening, launch, timeline and entry words cleared; the spawn list; no
// behaviour. Returns with A6 at part 8.
//   LEA ($025548).L,A0 ; MOVEQ #0,D7 ; JSR (rc_part_setup_n).L ; JSR (rc_motion_path_start).L ;
//   (LEA 32(A6),A6 ; LEA (tpl).L,A0 ; MOVEQ #0,D7 ; JSR (rc_part_setup_n).L) x 5 ;
//   MOVEQ #2,D6 ; spare: LEA 32(A6),A6 ; LEA ($0255C0).L,A0 ; MOVEQ #0,D7 ;
//   JSR (rc_part_setup_n).L ; DBRA D6,spare ; CLR.W 22(A5) ; CLR.W 24(A5) ; CLR.W 48(A5) ;
//   CLR.W 50(A5) ; CLR.W 26(A5) ; MOVE.L #$0255D0,54(A5) ; CLR.W 52(A5) ; RTS
RC_ROUTINE(0x02549E, rc_nine_part_enemy_init) {
    if (vxm_part_cells_short(8)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NINE_PART_TEMPLATES);                                     // 549E
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                          // 54A4
    RC_JSR_L(0x0254AC, rc_part_setup_n);                                                       // 54A6
    RC_JSR_L(0x0254B2, rc_motion_path_start);                                                  // 54AC
    for (uint32_t n = 1; n <= 5; ++n) {                                                        // 54B2-550B
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NINE_PART_TEMPLATES + kNineTemplates[n]);
        RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
        RC_JSR_L(0x0254B2 + 0x12 * n, rc_part_setup_n);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                          // 550C
    RC_LABEL(0x02550E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 550E
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NINE_PART_TEMPLATES + kNineTemplates[6]);                                    // 5512
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                          // 5518
    RC_JSR_L(0x025520, rc_part_setup_n);                                                       // 551A
    RC_DBRA(6, 0x025520, 0x02550E);                                                            // 5520
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOpening);                                // 5524
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kLaunch);                                 // 5528
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + VXM_TIMELINE_AT);                             // 552C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + VXM_TIMELINE_FRAME);                          // 5530
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                                // 5534
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, NINE_PART_SPAWNS);          // 5538
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBehaviour);                              // 5540
    RC_RTS();                                                                                  // 5544, up to 5546
}

// Nine-part enemy, update.
RC_ROUTINE(0x02560A, rc_nine_part_enemy_update) {
    // Destroyed: the end once the colours of parts 0-6 are all 0, else their seven
    // explosion steps.
    //   MOVE.B 1(A6),D4 ; BPL.S live ; MOVE.B 2(A6),D0 ; (OR.B 32k+2(A6),D0) k = 1-6 ;
    //   BNE.S steps ; JMP (rc_obj_task_end).L ; steps: MOVEQ #5,D6 ;
    //   step: JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; MOVE.B 1(A6),D4 ; DBRA D6,step ;
    //   JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 560A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02560E, 0x02564E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                  // 5610
    for (uint32_t k = 1; k <= 6; ++k) {                                                        // 5614-562B
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + part(k, kColour)));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02562C, 0x025634);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 562E
    RC_LABEL(0x025634);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 5);                                                          // 5634
    RC_LABEL(0x025636);
    RC_JSR_L(0x02563C, rc_obj_explode_step);                                                   // 5636
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 563C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 5640
    RC_DBRA(6, 0x025644, 0x025636);                                                            // 5644
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 5648
    RC_LABEL(0x02564E);
    // The motion script moves part 0; parts 1-5 stand on its place, part 5 0x800 behind;
    // once part 0 has been inside x -0x1E00..0x6DFF, leaving that range ends the task.
    //   JSR (rc_motion_script_run).L ; MOVE.L 6(A6),D0 ; (MOVE.L D0,32k+6(A6)) k = 1-5 ;
    //   SUBI.W #$800,166(A6) ; MOVE.W 6(A6),D0 ; CMPI.W #-$1E00,D0 ; BLT.S out ;
    //   CMPI.W #$6E00,D0 ; BGE.S out ; MOVE.W #1,26(A5) ; BRA.S hits ;
    //   out: TST.W 26(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L
    RC_JSR_L(0x025654, rc_motion_script_run);                                                  // 564E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 5654
    for (uint32_t k = 1; k <= 5; ++k) {                                                        // 5658-566B
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(k, kPosition), CPU.d[0]);
    }
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + part(5, kX), 0x800);                   // 566C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                       // 5672
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kLeftEdge);                                 // 5676
    RC_BCC_FWD(vxm_cond(CC_LT), 0x02567A, 0x02568A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kRightEdge);                                // 567C
    RC_BCC_FWD(vxm_cond(CC_GE), 0x025680, 0x02568A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                   // 5682
    RC_BRA_FWD(0x025688, 0x025696);
    RC_LABEL(0x02568A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                             // 568A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02568E, 0x025696);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 5690
    RC_LABEL(0x025696);
    // Hits on part 0 or part 3: part 3's loss since its reset taken off the body, the
    // award (D0 = 0xFFFF7FFF, D7 the loss), both parts shown 0x12; below zero the kill.
    //   MOVE.B (A6),D1 ; OR.B 96(A6),D1 ; ANDI.B #$1C,D1 ; BEQ.W quiet ; MOVEQ #-29,D0 ;
    //   AND.B D0,(A6) ; AND.B D0,96(A6) ; MOVE.W #$7FFF,D0 ; MOVE.W D0,D7 ;
    //   SUB.W 120(A6),D7 ; MOVE.W D0,120(A6) ; JSR (rc_kill_award).L ; MOVEQ #$12,D0 ;
    //   SUB.W D7,24(A6) ; BPL.W colour
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                            // 5696
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + part(3, kStatus)));             // 5698
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                             // 569C
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0256A0, 0x0257F2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                        // 56A4
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                          // 56A6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + part(3, kStatus), CPU.d[0]);       // 56A8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFull);                                    // 56AC
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[0]);                                  // 56B0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kDamage));                     // 56B2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kDamage, CPU.d[0]);             // 56B6
    RC_JSR_L(0x0256C0, rc_kill_award);                                                         // 56BA
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNineFlash);                                                 // 56C0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[7]);            // 56C2
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0256C6, 0x025808);
    // Killed: the chain award, two fragments of each of two types; part 0 0x600 on, the
    // other six pieces from that place with their delays and offsets (kept), part 6's
    // by the tail.
    //   MOVE.L #$300,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$00010001,D0 ;
    //   JSR (rc_fragment_spawn).L ; MOVE.L #$00010002,D0 ; JSR (rc_fragment_spawn).L ;
    //   ADDI.W #$600,6(A6) ; MOVE.L 6(A6),D0 ; (MOVE.L D0,32k+6(A6)) k = 1-6 ;
    //   MOVE.B #$55,1(A6) ; MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ;
    //   (LEA 32(A6),A6 ; MOVE.B #flags,1(A6) ; MOVE.W #delay,16(A6) / CLR.W 16(A6) ;
    //   MOVE.W #4,18(A6) / CLR.W 18(A6) ; ADDI.L #offset,6(A6) ;
    //   JSR (rc_obj_explode_begin_keep).L) x 5, the sixth by JMP
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kNineKill);                                // 56CA
    RC_JSR_L(0x0256D6, rc_kill_award_chain);                                                   // 56D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTypeOneTwo);                              // 56D6
    RC_JSR_L(0x0256E2, rc_fragment_spawn);                                                     // 56DC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTypeTwoTwo);                              // 56E2
    RC_JSR_L(0x0256EE, rc_fragment_spawn);                                                     // 56E8
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, kBlastShift);                      // 56EE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 56F4
    for (uint32_t k = 1; k <= 6; ++k) {                                                        // 56F8-570F
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(k, kPosition), CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x55);                 // 5710
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 5716
    RC_JSR_L(0x025722, rc_obj_explode_begin);                                                  // 571C
    for (uint32_t k = 0; k < 6; ++k) {                                                         // 5722-57F1
        const NinePiece& p = kNinePieces[k];
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, p.flags);
        if (p.delay) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBox, p.delay);
        } else {
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);
        }
        if (p.scroll) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, p.scroll);
        } else {
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kScrollIndex);
        }
        RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, p.offset);
        if (k == 5) RC_JMP_TAIL(rc_obj_explode_begin_keep);                                    // 57EC
        RC_JSR_L(kNinePieceAt[k + 1], rc_obj_explode_begin_keep);
    }
    RC_LABEL(0x0257F2);
    // Quiet: the hit points against 0x0AAA and the frame's blink bits, both giving 0.
    //   quiet: MOVEQ #0,D0 ; CMPI.W #$0AAA,24(A6) ; BCC.S colour ; MOVEQ #14,D1 ;
    //   AND.W (w_frame_count).L,D1 ; BNE.S colour ; MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 57F2
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kNineBlinkBelow);         // 57F4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0257FA, 0x025808);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                         // 57FC
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                          // 57FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025804, 0x025808);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 5806
    RC_LABEL(0x025808);
    // The colour of parts 0 and 1, the spawn list, then staging list B: part 1 twice (the
    // copy 0xB80 up), part 0, part 2 twice (the copy 0x2400 up), the animations stepped.
    //   colour: MOVE.B D0,2(A6) ; MOVE.B D0,34(A6) ; JSR (rc_spawn_list_call).L ;
    //   ADDQ.W #4,36(A6) ; CMPI.W #$8E91,36(A6) ; BNE.S p1 ; MOVE.W #$8E81,36(A6) ;
    //   p1: LEA 32(A6),A6 ; JSR (rc_staging_b_add_obj).L ; JSR (rc_staging_b_add_obj).L ;
    //   SUBI.W #$B80,-8(A0) ; LEA -32(A6),A6 ; JSR (rc_staging_b_add_obj).L ;
    //   ADDQ.W #2,68(A6) ; CMPI.W #$8E97,68(A6) ; BNE.S p2 ; MOVE.W #$8E91,68(A6) ;
    //   p2: LEA 64(A6),A6 ; JSR (rc_staging_b_add_obj).L ; JSR (rc_staging_b_add_obj).L ;
    //   SUBI.W #$2400,-8(A0) ; LEA -64(A6),A6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);             // 5808
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + part(1, kColour), CPU.d[0]);    // 580C
    RC_JSR_L(0x025816, rc_spawn_list_call);                                                    // 5810
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + part(1, kCode), 4);                     // 5816
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + part(1, kCode)), kPart1End);          // 581A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025820, 0x025828);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + part(1, kCode), kPart1First);  // 5822
    RC_LABEL(0x025828);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 5828
    RC_JSR_L(0x025832, rc_staging_b_add_obj);                                                  // 582C
    RC_JSR_L(0x025838, rc_staging_b_add_obj);                                                  // 5832
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] - 8, kPart1Copy);                         // 5838
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                      // 583E
    RC_JSR_L(0x025848, rc_staging_b_add_obj);                                                  // 5842
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + part(2, kCode), 2);                     // 5848
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + part(2, kCode)), kPart2End);          // 584C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025852, 0x02585A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + part(2, kCode), kPart2First);  // 5854
    RC_LABEL(0x02585A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 2 * kPart);                                  // 585A
    RC_JSR_L(0x025864, rc_staging_b_add_obj);                                                  // 585E
    RC_JSR_L(0x02586A, rc_staging_b_add_obj);                                                  // 5864
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] - 8, kPart2Copy);                         // 586A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 2 * kPart);                                  // 5870
    // Unfrozen: the timeline (every entry due this frame ORs its bits in; a restart
    // begins again with frame 0 on the next frame), then the behaviours of bits 0-3.
    //   TST.W (w_motion_freeze).L ; BNE.W late ; tl: LEA ($0255FA).L,A0 ; ADDA.W 48(A5),A0 ;
    //   MOVE.W (A0)+,D0 ; CMP.W 50(A5),D0 ; BNE.S count ; MOVE.W (A0),D0 ; BMI.S restart ;
    //   OR.W D0,52(A5) ; ADDQ.W #4,48(A5) ; BRA.S tl ; restart: CLR.W 48(A5) ;
    //   MOVE.W #$FFFF,50(A5) ; count: ADDQ.W #1,50(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 5874
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02587A, 0x025AE2);
    RC_LABEL(0x02587E);
    vxm_timeline_entry(NINE_PART_TIMELINE);                                                        // 587E-588D
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02588E, 0x0258A8);
    vxm_timeline_flags();                                                                          // 5890
    RC_BCC_FWD(vxm_cond(CC_MI), 0x025892, 0x02589E);
    vxm_timeline_take();                                                                           // 5894-589B
    RC_BRA_BACK(0x02589C, 0x02587E);
    RC_LABEL(0x02589E);
    vxm_timeline_restart();                                                                        // 589E-58A7
    RC_LABEL(0x0258A8);
    vxm_timeline_count();                                                                          // 58A8
    // Bit 0, every eighth frame: the six-bullet spread, five volleys.
    //   BTST #0,53(A5) ; BEQ.W b1 ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S b1 ;
    //   MOVE.L #$00080007,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ;
    //   (ADDI.L #step,D2 ; MOVEQ #32,D1 / SUBQ.B #4,D1 / ADDQ.B #4,D1 ; JSR (rc_bullet_fire).L) x 6 ;
    //   ADDQ.B #1,28(A6) ; CMPI.B #5,28(A6) ; BNE.S b1 ; BCLR #0,53(A5) ; CLR.B 28(A6)
    vxm_behaviour(0);                                                                              // 58AC
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0258B2, 0x025936);
    vxm_frame_mask(7);                                                                             // 58B6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0258BE, 0x025936);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSpreadShot);                              // 58C0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 58C6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 58C8
    for (uint32_t i = 0; i < 6; ++i) {                                                         // 58CC-591F
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kSpreadSteps[i]);
        const int t = kSpreadTurns[i];
        if (t == 32) {
            RC_CYC(VXM_T_MOVEQ); moveq(1, 32);
        } else {
            RC_CYC(vxm_t_addq(EA_DN, 1));
            if (t < 0) subq_b(1, 4); else addq_b(1, 4);
        }
        RC_JSR_L(kSpreadReturns[i], rc_bullet_fire);
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, 1);                             // 5920
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kTimer), 5);                           // 5924
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02592A, 0x025936);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kBehaviourLow, 0);               // 592C
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimer);                                  // 5932
    RC_LABEL(0x025936);
    // Bit 1, every frame: the two aims from 0x300 to either side of part 0 into part 1's
    // +28 and +29; without a player, again next frame. Then the salvos.
    //   BTST #1,53(A5) ; BEQ.S b2 ; (MOVE.W 6(A6),D0 ; MOVE.W 8(A6),D1 ;
    //   ADDI.W / SUBI.W #$300,D1 ; JSR (rc_dir_point_to_player_64).L ; BCS.S b2 ;
    //   MOVE.B D1,60(A6) / 61(A6)) ; BCLR #1,53(A5) ; BSET #2,53(A5)
    vxm_behaviour(1);                                                                              // 5936
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02593C, 0x02597A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                       // 593E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                       // 5942
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kAimFrom);                                         // 5946
    RC_JSR_L(0x025950, rc_dir_point_to_player_64);                                             // 594A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x025950, 0x02597A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAims, CPU.d[1]);               // 5952
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                       // 5956
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                       // 595A
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kAimFrom);                                         // 595E
    RC_JSR_L(0x025968, rc_dir_point_to_player_64);                                             // 5962
    RC_BCC_FWD(vxm_cond(CC_CS), 0x025968, 0x02597A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAims + 1, CPU.d[1]);           // 596A
    vxm_behaviour_move(1, 2);                                                                      // 596E
    RC_LABEL(0x02597A);
    // Bit 2, every eighth frame: a salvo of table B (type 5) along the two aims; the
    // third hands over to the stream, armed with its delay and speed.
    //   BTST #2,53(A5) ; BEQ.S b3 ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S b3 ;
    //   MOVEQ #5,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ; (pattern) ; ADDQ.B #1,29(A6) ;
    //   CMPI.B #3,29(A6) ; BNE.S b3 ; BCLR #2,53(A5) ; BSET #3,53(A5) ; CLR.B 29(A6) ;
    //   MOVE.B #$20,92(A6) ; MOVE.W #$20,122(A6)
    vxm_behaviour(2);                                                                              // 597A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025980, 0x0259F0);
    vxm_frame_mask(7);                                                                             // 5982
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02598A, 0x0259F0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSalvoShot);                                                 // 598C
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 598E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 5990
    for (uint32_t i = 0; i < 4; ++i) {                                                         // 5994-59C7
        pattern_step(i);
        if (i % 2 == 0) pattern_aim(i / 2, false);
        RC_JSR_L(kSalvoReturns[i], rc_bullet_fire);
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kReload, 1);                            // 59C8
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kReload), 3);                          // 59CC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0259D2, 0x0259F0);
    vxm_behaviour_move(2, 3);                                                                      // 59D4
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kReload);                                 // 59E0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStreamDelay, 0x20);            // 59E4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStreamSpeed, 0x20);            // 59EA
    RC_LABEL(0x0259F0);
    // Bit 3: the stream's delay, then every fourth frame a volley of table B along the
    // aims plus the offsets, its speed offset 2 lower each volley; from the 11th volley
    // on new random offsets (a quarter, from the 16th a half, from the 21st whole); the
    // 25th ends it.
    //   BTST #3,53(A5) ; BEQ.W late ; TST.B 92(A6) ; BEQ.S go ; SUBQ.B #1,92(A6) ;
    //   BRA.W late ; go: MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.W late ;
    //   MOVE.W 122(A6),D0 ; SWAP D0 ; MOVE.W #5,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ;
    //   (pattern, ADD.B 124(A6)/125(A6),D1 after each aim) ; SUBQ.W #2,122(A6) ;
    //   CMPI.B #10,93(A6) ; BLT.S count ; CMPI.B #15,93(A6) ; BLT.S quarter ;
    //   CMPI.B #20,93(A6) ; BLT.S half ; (JSR (rc_random_byte).L ; MOVE.B D0,124/125(A6)) ;
    //   BRA.S count ; half: (... ASR.B #1,D0 ...) ; BRA.S count ; quarter: (... ASR.B #2,D0 ...) ;
    //   count: ADDQ.B #1,93(A6) ; CMPI.B #25,93(A6) ; BNE.S late ; BCLR #3,53(A5) ;
    //   CLR.W 92(A6) ; CLR.W 124(A6) ; CLR.W 60(A6)
    vxm_behaviour(3);                                                                              // 59F0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0259F6, 0x025AE2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kStreamDelay));                         // 59FA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0259FE, 0x025A08);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStreamDelay, 1);                       // 5A00
    RC_BRA_FWD(0x025A04, 0x025AE2);
    RC_LABEL(0x025A08);
    vxm_frame_mask(3);                                                                             // 5A08
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x025A10, 0x025AE2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kStreamSpeed));            // 5A14
    RC_CYC(VXM_T_SWAP); swap(0);                                                               // 5A18
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSalvoShot);                               // 5A1A
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 5A1E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 5A20
    for (uint32_t i = 0; i < 4; ++i) {                                                         // 5A24-5A5F
        pattern_step(i);
        if (i % 2 == 0) pattern_aim(i / 2, true);
        RC_JSR_L(kStreamReturns[i], rc_bullet_fire);
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStreamSpeed, 2);                       // 5A60
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kStreamCount), 10);                    // 5A64
    RC_BCC_FWD(vxm_cond(CC_LT), 0x025A6A, 0x025AC4);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kStreamCount), 15);                    // 5A6C
    RC_BCC_FWD(vxm_cond(CC_LT), 0x025A72, 0x025AAC);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kStreamCount), 20);                    // 5A74
    RC_BCC_FWD(vxm_cond(CC_LT), 0x025A7A, 0x025A92);
    RC_JSR_L(0x025A82, rc_random_byte);                                                        // 5A7C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kStreamOffsets, CPU.d[0]);      // 5A82
    RC_JSR_L(0x025A8C, rc_random_byte);                                                        // 5A86
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kStreamOffsets + 1, CPU.d[0]);  // 5A8C
    RC_BRA_FWD(0x025A90, 0x025AC4);
    RC_LABEL(0x025A92);
    for (uint32_t n = 0; n < 2; ++n) {                                                         // 5A92-5AA9
        RC_JSR_L(n ? 0x025AA4 : 0x025A98, rc_random_byte);
        RC_CYC(vxm_t_shift(1, 1)); asr_b(0, 1);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kStreamOffsets + n, CPU.d[0]);
    }
    RC_BRA_FWD(0x025AAA, 0x025AC4);
    RC_LABEL(0x025AAC);
    for (uint32_t n = 0; n < 2; ++n) {                                                         // 5AAC-5AC3
        RC_JSR_L(n ? 0x025ABE : 0x025AB2, rc_random_byte);
        RC_CYC(vxm_t_shift(1, 2)); asr_b(0, 2);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kStreamOffsets + n, CPU.d[0]);
    }
    RC_LABEL(0x025AC4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kStreamCount, 1);                       // 5AC4
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kStreamCount), 25);                    // 5AC8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025ACE, 0x025AE2);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kBehaviourLow, 3);               // 5AD0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + part(2, 28));                             // 5AD6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + part(3, 28));                             // 5ADA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + part(1, 28));                             // 5ADE
    RC_LABEL(0x025AE2);
    // Bit 4 (frozen or not), every fourth frame: a child of kind 0xA0 48 pixels behind
    // part 0 where the launch table's byte is 0; 32 steps, then the opening.
    //   BTST #4,53(A5) ; BEQ.S b5 ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S b5 ;
    //   LEA ($025CCC).L,A0 ; MOVE.W 24(A5),D0 ; TST.B 0(A0,D0.W) ; BNE.S step ;
    //   MOVE.L 6(A6),D0 ; SUBI.L #$0C000000,D0 ; MOVE.L D0,(w_spawn_params).L ;
    //   MOVE.W #$2020,(w_spawn_params+4).L ; MOVEQ #7,D0 ; MOVE.L #$A0000000,D3 ;
    //   JSR (rc_task_start_with_block).L ; step: ADDQ.W #1,24(A5) ; ADDQ.B #1,156(A6) ;
    //   CMPI.B #32,156(A6) ; BNE.S b5 ; BCLR #4,53(A5) ; BSET #5,53(A5) ; CLR.B 156(A6) ;
    //   CLR.W 24(A5)
    vxm_behaviour(4);                                                                              // 5AE2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025AE8, 0x025B4E);
    vxm_frame_mask(3);                                                                             // 5AEA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025AF2, 0x025B4E);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NINE_PART_LAUNCHES);                                    // 5AF4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLaunch));                  // 5AFA
    RC_CYC(vxm_t_tst(EA_D8X, 1)); tst_b(RB(CPU.a[0] + rc_sx_w(CPU.d[0])));                    // 5AFE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025B02, 0x025B2A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 5B04
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kChildBack);                                       // 5B08
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);                // 5B0E
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, kChildMotion);       // 5B14
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 5B1C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kChildKind);                               // 5B1E
    RC_JSR_L(0x025B2A, rc_task_start_with_block);                                              // 5B24
    RC_LABEL(0x025B2A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kLaunch, 1);                            // 5B2A
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kLaunchSteps, 1);                       // 5B2E
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kLaunchSteps), 32);                    // 5B32
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025B38, 0x025B4E);
    vxm_behaviour_move(4, 5);                                                                      // 5B3A
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kLaunchSteps);                            // 5B46
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kLaunch);                                 // 5B4A
    RC_LABEL(0x025B4E);
    // Bit 5, every frame: part 4 from the opening table's three entries, drawn; after
    // the third it is open: its loop picture, hit-testable with its box and 0x7FFF.
    //   BTST #5,53(A5) ; BEQ.S b6 ; LEA ($025CB4).L,A0 ; ADDA.W 22(A5),A0 ;
    //   MOVE.W (A0)+,132(A6) ; MOVE.W (A0)+,138(A6) ; MOVE.L (A0),140(A6) ; LEA 128(A6),A6 ;
    //   JSR (rc_staging_b_add_obj).L ; LEA -128(A6),A6 ; ADDQ.W #8,22(A5) ;
    //   CMPI.W #24,22(A5) ; BNE.S b6 ; BCLR #5,53(A5) ; BSET #6,53(A5) ;
    //   MOVE.W #$8EB3,132(A6) ; MOVE.W #$0801,138(A6) ; MOVE.L #$F000FE00,140(A6) ;
    //   CLR.W 22(A5) ; MOVE.B #$E1,128(A6) ; MOVE.L #$0F000F00,144(A6) ;
    //   MOVE.L #$01400140,148(A6) ; MOVE.W #$7FFF,152(A6)
    vxm_behaviour(5);                                                                              // 5B4E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025B54, 0x025BC6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NINE_PART_OPENING);                                     // 5B56
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kOpening));                        // 5B5C
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kCode, RW(rc_postinc(0, 2)));   // 5B60
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kSize, RW(rc_postinc(0, 2)));   // 5B64
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kPiece + kOffsets, RL(CPU.a[0]));          // 5B68
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPiece);                                     // 5B6C
    RC_JSR_L(0x025B76, rc_staging_b_add_obj);                                                  // 5B70
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPiece);                                     // 5B76
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kOpening, 8);                           // 5B7A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kOpening), 24);                        // 5B7E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025B84, 0x025BC6);
    vxm_behaviour_move(5, 6);                                                                      // 5B86
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kCode, kLoopCode);     // 5B92
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kSize, 0x0801);        // 5B98
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPiece + kOffsets, 0xF000FE00); // 5B9E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOpening);                                // 5BA6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPiece + kStatus, 0xE1);        // 5BAA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPiece + kBox, 0x0F000F00);     // 5BB0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPiece + kBox + 4, 0x01400140); // 5BB8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kHitPoints, kFull);    // 5BC0
    RC_LABEL(0x025BC6);
    // Bit 6, every frame: part 4's three loop pictures 104 pixels behind part 0, 32
    // times; the 32nd return to the first picture ends the loop, undrawn.
    //   BTST #6,53(A5) ; BEQ.S b7 ; ADDQ.W #8,132(A6) ; CMPI.W #$8ED3,132(A6) ;
    //   BNE.S draw ; ADDQ.B #1,157(A6) ; CMPI.B #32,157(A6) ; BEQ.S end ;
    //   MOVE.W #$8EBB,132(A6) ; draw: SUBI.W #$1A00,134(A6) ; LEA 128(A6),A6 ;
    //   JSR (rc_staging_b_add_obj).L ; LEA -128(A6),A6 ; BRA.S b7 ; end: BCLR #6,53(A5) ;
    //   BSET #7,53(A5) ; CLR.B 157(A6) ; MOVE.W #$8ED3,132(A6)
    vxm_behaviour(6);                                                                              // 5BC6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025BCC, 0x025C18);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPiece + kCode, 8);                     // 5BCE
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPiece + kCode), kLoopEnd);            // 5BD2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025BD8, 0x025BEC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kLoops, 1);                             // 5BDA
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kLoops), 32);                          // 5BDE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025BE4, 0x025C02);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kCode, kLoopFirst);    // 5BE6
    RC_LABEL(0x025BEC);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kPiece + kX, kPieceShift);              // 5BEC
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPiece);                                     // 5BF2
    RC_JSR_L(0x025BFC, rc_staging_b_add_obj);                                                  // 5BF6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPiece);                                     // 5BFC
    RC_BRA_FWD(0x025C00, 0x025C18);
    RC_LABEL(0x025C02);
    vxm_behaviour_move(6, 7);                                                                      // 5C02
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kLoops);                                  // 5C0E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPiece + kCode, kLoopEnd);      // 5C12
    RC_LABEL(0x025C18);
    // Bit 7, every frame: the three closing pictures at the same place, then the end.
    //   BTST #7,53(A5) ; BEQ.S done ; SUBI.W #$1A00,134(A6) ; LEA 128(A6),A6 ;
    //   JSR (rc_staging_b_add_obj).L ; LEA -128(A6),A6 ; ADDQ.W #8,132(A6) ;
    //   CMPI.W #$8EEB,132(A6) ; BNE.S done ; BCLR #7,53(A5) ; done: RTS
    vxm_behaviour(7);                                                                              // 5C18
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025C1E, 0x025C46);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kPiece + kX, kPieceShift);              // 5C20
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPiece);                                     // 5C26
    RC_JSR_L(0x025C30, rc_staging_b_add_obj);                                                  // 5C2A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPiece);                                     // 5C30
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPiece + kCode, 8);                     // 5C34
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPiece + kCode), kCloseEnd);           // 5C38
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025C3E, 0x025C46);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kBehaviourLow, 7);               // 5C40
    RC_LABEL(0x025C46);
    RC_RTS();                                                                                  // 5C46, up to 5C48
}

