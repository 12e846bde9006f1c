// Bullet-cancel state 1, the beam of ship variant 0 while its charge attack runs. The
// beam hangs on the owner's first sub-record, which the part step slides and wobbles at
// the end of every frame: after a start-up animation of record 0, a stream of segments
// (records 2..41) runs forward from 24 pixels ahead of the sub-record, one new segment a
// frame, behind a head (42) and from a muzzle (43); where the collision pass stops the
// beam at a target the stream is cut and the impact (44) shows. From the 91st firing
// frame on every third frame is a step that lays the whole column afresh from a ROM
// block and may move the four animations on; the step that finds the index run out
// ends the object.
//
// Positions are compared unsigned and wrap at 16 bits. Only the high word of
// w_cancel_blocker is tested: nonzero while the beam is stopped.
#include "s12_cancel_end.h"
#include "s12_cancel_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

constexpr uint32_t kRecordBytes = 32;
// The controller, records 0 and 1 together.
constexpr uint32_t kFrame = 24, kLoopCode = 28, kStartup = 30, kStepIndex = 34, kAnchor = 36;
constexpr uint32_t kDxPtr = 40, kSegOffset = 44, kFrameOffset = 46;
constexpr uint32_t kLoop0 = 48, kLoopHead = 52, kLoopMuzzle = 56, kLoopImpact = 60;
// Its flag bits (byte +0).
constexpr int kFiring = 2, kColumn = 3, kImpactHeld = 5, kRelaunched = 6;
// Segments, head, muzzle, impact; the fields of the three animated parts.
constexpr uint32_t kFirstSegment = 2 * kRecordBytes, kSegments = 40;
constexpr uint32_t kHead = 42 * kRecordBytes, kMuzzle = 43 * kRecordBytes, kImpact = 44 * kRecordBytes;
constexpr uint32_t kPartFrame = 24, kPartLoopCode = 28, kPartDone = 30;
constexpr uint32_t kBoxSides = 16, kBoxTopBottom = 20, kSpawnedFrom = 24;
// The slot-56 record.
constexpr uint32_t kWobbleIndex = 52, kColumnPtr = 58, kStepTimer = 62;

constexpr uint32_t kSegmentHead = 0x81000630;   // active, initialised, attr
constexpr uint32_t kSegmentSides = 0x02000200, kSegmentHeight = 0x0A000A00;
constexpr uint32_t kAhead = 0x0600, kAheadLong = 0x06000000;
constexpr uint32_t kFarLimit = 0x57FF, kHeadLimit = 0x5DFF;
constexpr uint32_t kPreColumnFrames = 90, kStepFrames = 2, kIndexStep = 8;
constexpr uint32_t kSetBytes = 24, kLastSet = 168, kFrameBytes = 8, kLastFrame = 16;
constexpr uint32_t kEntryBytes = 12, kBlockBytes = 96, kLastEntry = 84;

// MOVE.W (A0)+,d(An) and MOVE.L (A0)+,d(An).
inline void take_w(uint32_t to) {
    move_w(CPU.a[0], EA_POSTINC, to, EA_D16);
    CPU.a[0] += 2;
}
inline void take_l(uint32_t to) {
    move_l(CPU.a[0], EA_POSTINC, to, EA_D16);
    CPU.a[0] += 4;
}
// TST.W (w_cancel_blocker).L: true while a target stops the beam.
inline bool stopped() {
    tst_w(w_cancel_blocker, EA_ABSL);
    return !CPU.flag_z;
}
// x + 0x600 of the sub-record into D0: MOVE.W (A3),D0 ; ADDI.W #$0600,D0.
inline void ahead_of_anchor() {
    load_w(0, CPU.a[3], EA_IND);
    addi_w_dn(0, kAhead);
}

// The frame pointer after a list frame of the part at A1 (A0 past the frame): the loop
// start at d(A6) once the code just shown is the part's loop-end code.
//   MOVE.W 4(A1),D0 ; CMP.W 28(A1),D0 ; BNE.S ; MOVEA.L d(A6),A0 ; MOVE.L A0,24(A1)
// Written out at each part with its own labels.

void beam1_state(RC_TAIL_SCOPE) {
    // First run: the controller and the three parts from the template; player 2's
    // pointers replace the template's.
    RC_BCCW_FWD(bset(CPU.a[6], 0, EA_IND), 0x00B3FE, 0x00B47C);
    lea(0, CANCEL_TEMPLATE1, EA_ABSL);
    take_l(CPU.a[6] + kAttr);
    take_w(CPU.a[6] + kSize);
    lea(1, CPU.a[6] + kOffsets, EA_D16);
    moveq(0, 7);
    RC_LABEL(0x00B414);
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1], EA_POSTINC); CPU.a[0] += 4; CPU.a[1] += 4;
    RC_DBRA(0, 0x00B416, 0x00B414);
    tst_b(w_cancel_mode, EA_ABSL);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B420, 0x00B432);
    move_l_imm(CPU.a[6] + kAnchor, EA_D16, w_p2_subrecs + kX);
    move_l_imm(CPU.a[6] + kDxPtr, EA_D16, w_player2_dx);
    RC_LABEL(0x00B432);
    moveq(0, 4);
    RC_LABEL(0x00B434);
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1], EA_POSTINC); CPU.a[0] += 4; CPU.a[1] += 4;
    RC_DBRA(0, 0x00B436, 0x00B434);
    lea(1, CPU.a[6] + kHead, EA_D16);
    moveq(0, 2);
    RC_LABEL(0x00B440);
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1], EA_IND); CPU.a[0] += 4;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + kPartFrame, EA_D16); CPU.a[0] += 4;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + kPartLoopCode, EA_D16); CPU.a[0] += 4;
    lea(1, CPU.a[1] + kRecordBytes, EA_D16);
    RC_DBRA(0, 0x00B44E, 0x00B440);
    load_a(3, CPU.a[6] + kAnchor, EA_D16);
    move_l(CPU.a[3], EA_IND, CPU.a[6] + kX, EA_D16);
    move_w_imm(CPU.a[5] + kWobbleIndex, EA_D16, 8);
    move_l_imm(CPU.a[5] + kColumnPtr, EA_D16, CANCEL_COLUMN1);
    move_w_imm(CPU.a[5] + kStepTimer, EA_D16, kPreColumnFrames);
    clr_w(w_fx_variant1, EA_ABSL);
    RC_TAIL(VXM_T_BRA, rc_cancel_part_step);

    // Later frames: record 0 on the sub-record; D6 the flags as the frame found them.
    RC_LABEL(0x00B47C);
    load_a(3, CPU.a[6] + kAnchor, EA_D16);
    load_a(4, CPU.a[6] + kDxPtr, EA_D16);
    move_l(CPU.a[3], EA_IND, CPU.a[6] + kX, EA_D16);
    load_b(6, CPU.a[6], EA_IND);
    RC_BCCW_FWD(btst_dn(6, kFiring), 0x00B490, 0x00B54E);
    // Start-up: record 0's frames one a frame; at the end head and muzzle appear.
    load_a(0, CPU.a[6] + kFrame, EA_D16);
    take_w(CPU.a[6] + kCode);
    take_w(CPU.a[6] + kSize);
    take_l(CPU.a[6] + kOffsets);
    take_l(CPU.a[6] + 16);
    take_l(CPU.a[6] + 20);
    subq_w(CPU.a[6] + kStartup, 1, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B4AC, 0x00B4B6);
    store_a(0, CPU.a[6] + kFrame, EA_D16);
    RC_TAIL(VXM_T_BRA, rc_cancel_part_step);
    RC_LABEL(0x00B4B6);
    bset(CPU.a[6], kFiring, EA_IND);
    load_l(0, CPU.a[3], EA_IND);
    RC_CYC(vxm_t_addi(EA_DN, 4)); CPU.d[0] = vxm_flags_add(kAheadLong, CPU.d[0], 4, 1);
    lea(1, CPU.a[6] + kHead, EA_D16);
    store_l(0, CPU.a[1] + kX, EA_D16);
    store_l(0, CPU.a[1] + kRecordBytes + kX, EA_D16);
    move_b_imm(CPU.a[1], EA_IND, 0x81);
    move_b_imm(CPU.a[1] + kRecordBytes, EA_D16, 0x81);
    move_w(CPU.a[1] + kPartLoopCode, EA_D16, CPU.a[1] + kCode, EA_D16);
    move_w_imm(CPU.a[1] + kSize, EA_D16, 0x0606);
    move_l_imm(CPU.a[1] + kOffsets, EA_D16, 0xF800F400);
    move_w(CPU.a[1] + kRecordBytes + kPartLoopCode, EA_D16, CPU.a[1] + kRecordBytes + kCode, EA_D16);
    move_w_imm(CPU.a[1] + kRecordBytes + kSize, EA_D16, 0x0405);
    move_l_imm(CPU.a[1] + kRecordBytes + kOffsets, EA_D16, 0xFE00F600);
    move_l_imm(CPU.a[6] + kFrame, EA_D16, CANCEL_FIRING1);
    RC_TAIL(VXM_T_BRA, rc_cancel_part_step);

    // Firing (beyond the step table): record 0's frame, then the step timer.
    RC_LABEL(0x00B54E);
    load_a(0, CPU.a[6] + kFrame, EA_D16);
    take_w(CPU.a[6] + kCode);
    take_w(CPU.a[6] + kSize);
    take_l(CPU.a[6] + kOffsets);
    take_l(CPU.a[6] + 16);
    take_l(CPU.a[6] + 20);
    load_w(0, CPU.a[6] + kCode, EA_D16);
    cmp_w(0, CPU.a[6] + kLoopCode, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B56A, 0x00B570);
    load_a(0, CPU.a[6] + kLoop0, EA_D16);
    RC_LABEL(0x00B570);
    store_a(0, CPU.a[6] + kFrame, EA_D16);
    RC_BCCW_FWD(subq_w(CPU.a[5] + kStepTimer, 1, EA_D16), 0x00B578, 0x00B634);
    RC_BCCW_FWD(btst_dn(6, kColumn), 0x00B57E, 0x00B74E);

    // Before the first step: every segment steps forward and one new one leaves the
    // muzzle; all of them show frame 16, 8, 0 of their own set in turn.
    lea(0, CANCEL_PRECOLUMN1, EA_ABSL);
    RC_CYC(vxm_t_adda(EA_D16, 2)); CPU.a[0] += rc_sx_w(RW(CPU.a[6] + kSegOffset));
    load_w(1, CPU.a[6] + kFrameOffset, EA_D16);
    moveq(5, 0);
    lea(1, CPU.a[6] + kFirstSegment, EA_D16);
    moveq(7, kSegments - 1);
    RC_LABEL(0x00B596);
    tst_w(CPU.a[1], EA_IND);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B598, 0x00B5D6);
    load_a(2, CPU.a[1] + kSpawnedFrom, EA_D16);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[2] += rc_sx_w(CPU.d[1]);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[2] += 2;
    load_w(0, CPU.a[1] + kX, EA_D16);
    addi_w_dn(0, 0x0400);
    add_w_dn(0, CPU.a[4], EA_IND);
    RC_BCC_FWD(!stopped(), 0x00B5B2, 0x00B5BC);
    cmp_w(0, w_cancel_reach, EA_ABSL);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B5BA, 0x00B5D4);
    RC_LABEL(0x00B5BC);
    cmpi_w_dn(0, kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B5BE, 0x00B5D4);
    store_w(0, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] + kY, EA_D16);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[2] += 2;
    move_l(CPU.a[2], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[2] += 4;
    RC_BRA_FWD(0x00B5D2, 0x00B612);
    RC_LABEL(0x00B5D4);
    clr_w(CPU.a[1], EA_IND);
    RC_BRA_FWD(0x00B5D6, 0x00B612);
    RC_LABEL(0x00B5D6);
    tst_b_dn(5);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B5D8, 0x00B612);
    moveq(5, 1);
    RC_CYC(vxm_t_lea(EA_D8X)); CPU.a[2] = CPU.a[0] + rc_sx_w(CPU.d[1]);
    move_l_imm(CPU.a[1], EA_IND, kSegmentHead);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[2] += 2;
    ahead_of_anchor();
    store_w(0, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] + kY, EA_D16);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[2] += 2;
    move_l(CPU.a[2], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[2] += 4;
    move_l_imm(CPU.a[1] + kBoxSides, EA_D16, kSegmentSides);
    move_l_imm(CPU.a[1] + kBoxTopBottom, EA_D16, kSegmentHeight);
    store_a(0, CPU.a[1] + kSpawnedFrom, EA_D16);
    RC_LABEL(0x00B612);
    lea(1, CPU.a[1] + kRecordBytes, EA_D16);
    RC_DBRA(7, 0x00B616, 0x00B596);
    subi_w(CPU.a[6] + kSegOffset, kSetBytes, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B61E, 0x00B626);
    move_w_imm(CPU.a[6] + kSegOffset, EA_D16, kLastSet);
    RC_LABEL(0x00B626);
    subq_w(CPU.a[6] + kFrameOffset, kFrameBytes, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B62A, 0x00B630);
    move_w_imm(CPU.a[6] + kFrameOffset, EA_D16, kLastFrame);
    RC_LABEL(0x00B630);
    RC_BRA_FWD(0x00B630, 0x00B7EA);

    // A step. The first one already takes 8 off the index; the one that finds it below 8
    // ends the object.
    RC_LABEL(0x00B634);
    move_w_imm(CPU.a[5] + kStepTimer, EA_D16, kStepFrames);
    if (subq_w(CPU.a[6] + kStepIndex, kIndexStep, EA_D16)) {       // BCS.W the end
        RC_CYC(VXM_T_BCC_TAKEN);
        RC_TAIL_CALL(vxm_cancel_end_odd);
    }
    RC_CYC(VXM_T_BCCW_NOT_TAKEN);
    load_w(0, CPU.a[6] + kStepIndex, EA_D16);
    lea(0, CANCEL_STEPS1, EA_ABSL);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[0]);
    load_w(1, CPU.a[0], EA_POSTINC); CPU.a[0] += 2;
    cmp_w(1, CPU.a[6] + kLoopCode, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B652, 0x00B68E);
    store_w(1, CPU.a[6] + kLoopCode, EA_D16);
    take_w(CPU.a[6] + kHead + kPartLoopCode);
    take_w(CPU.a[6] + kMuzzle + kPartLoopCode);
    take_w(CPU.a[6] + kImpact + kPartLoopCode);
    addi_w(CPU.a[6] + kLoop0 + 2, 48, EA_D16);
    addi_w(CPU.a[6] + kLoopHead + 2, 16, EA_D16);
    addi_w(CPU.a[6] + kLoopMuzzle + 2, 48, EA_D16);
    addi_w(CPU.a[6] + kLoopImpact + 2, 48, EA_D16);
    move_l(CPU.a[6] + kLoop0, EA_D16, CPU.a[6] + kFrame, EA_D16);
    move_l(CPU.a[6] + kLoopHead, EA_D16, CPU.a[6] + kHead + kPartFrame, EA_D16);
    move_l(CPU.a[6] + kLoopMuzzle, EA_D16, CPU.a[6] + kMuzzle + kPartFrame, EA_D16);
    move_l(CPU.a[6] + kLoopImpact, EA_D16, CPU.a[6] + kImpact + kPartFrame, EA_D16);

    // The lay-out: the next block of the column table from the sub-record forward, up to
    // the first stop (the far limit, the impact, or the head); the records beyond it go.
    RC_LABEL(0x00B68E);
    clr_w(CPU.a[6] + kSegOffset, EA_D16);
    addi_w(CPU.a[5] + kColumnPtr + 2, kBlockBytes, EA_D16);
    bset(CPU.a[6], kColumn, EA_IND);
    load_a(0, CPU.a[5] + kColumnPtr, EA_D16);
    load_w(2, CPU.a[3], EA_IND);
    addi_w_dn(2, kAhead);
    sub_w_dn(2, CPU.a[4], EA_IND);
    load_w(3, CPU.a[3] + 2, EA_D16);
    moveq(5, 0);
    lea(1, CPU.a[6] + kFirstSegment, EA_D16);
    moveq(7, kSegments - 1);
    RC_LABEL(0x00B6B2);
    tst_b_dn(5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B6B4, 0x00B6B8);
    clr_w(CPU.a[1], EA_IND);
    RC_BRA_FWD(0x00B6B8, 0x00B742);
    RC_LABEL(0x00B6B8);
    load_w(0, CPU.a[6] + kSegOffset, EA_D16);
    RC_CYC(vxm_t_lea(EA_D8X)); CPU.a[2] = CPU.a[0] + rc_sx_w(CPU.d[0]);
    move_l_imm(CPU.a[1], EA_IND, kSegmentHead);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[2] += 2;
    store_w(2, CPU.a[1] + kX, EA_D16);
    store_w(3, CPU.a[1] + kY, EA_D16);
    move_w_dn(2, 4);
    addi_w_dn(4, 0x0400);
    RC_BCC_FWD(!stopped(), 0x00B6DC, 0x00B6E6);
    cmpi_w_dn(4, kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00B6E2, 0x00B71C);
    moveq(5, 1);
    RC_BRA_FWD(0x00B6E6, 0x00B71C);
    RC_LABEL(0x00B6E6);
    RC_BCC_FWD(btst(CPU.a[6] + kImpact, 1, EA_D16), 0x00B6EC, 0x00B6FC);
    cmp_w(4, CPU.a[6] + kImpact + kX, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00B6F2, 0x00B71C);
    store_w(4, CPU.a[6] + kImpact + kX, EA_D16);
    moveq(5, 1);
    RC_BRA_FWD(0x00B6FA, 0x00B71C);
    RC_LABEL(0x00B6FC);
    RC_BCC_FWD(btst(CPU.a[6] + kHead, 1, EA_D16), 0x00B700, 0x00B714);
    cmp_w(4, CPU.a[6] + kHead + kX, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00B706, 0x00B71C);
    move_w_dn(4, 0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); rc_set_w(CPU.d[0], vxm_flags_sub(kAhead, CPU.d[0], 2, 1));
    store_w(0, CPU.a[6] + kHead + kX, EA_D16);
    moveq(5, 1);
    RC_BRA_FWD(0x00B712, 0x00B71C);
    RC_LABEL(0x00B714);
    cmpi_w_dn(4, kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00B718, 0x00B71C);
    moveq(5, 1);
    RC_LABEL(0x00B71C);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[2] += 2;
    move_l(CPU.a[2], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[2] += 4;
    move_l_imm(CPU.a[1] + kBoxSides, EA_D16, kSegmentSides);
    move_l(CPU.a[2], EA_POSTINC, CPU.a[1] + kBoxTopBottom, EA_D16); CPU.a[2] += 4;
    addi_w(CPU.a[6] + kSegOffset, kEntryBytes, EA_D16);
    cmpi_w(CPU.a[6] + kSegOffset, kBlockBytes, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B73A, 0x00B740);
    clr_w(CPU.a[6] + kSegOffset, EA_D16);
    RC_LABEL(0x00B740);
    move_w_dn(4, 2);
    RC_LABEL(0x00B742);
    lea(1, CPU.a[1] + kRecordBytes, EA_D16);
    RC_DBRA(7, 0x00B744, 0x00B6B2);
    move_w_imm(CPU.a[6] + kSegOffset, EA_D16, kLastEntry);

    // The column: every segment steps forward, the table entry's one new segment leaves
    // the muzzle. The tests see the position 8 pixels short of the one written.
    RC_LABEL(0x00B74E);
    load_a(0, CPU.a[5] + kColumnPtr, EA_D16);
    RC_CYC(vxm_t_adda(EA_D16, 2)); CPU.a[0] += rc_sx_w(RW(CPU.a[6] + kSegOffset));
    moveq(5, 0);
    lea(1, CPU.a[6] + kFirstSegment, EA_D16);
    moveq(7, kSegments - 1);
    RC_LABEL(0x00B75C);
    tst_w(CPU.a[1], EA_IND);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B75E, 0x00B7A0);
    load_w(0, CPU.a[1] + kX, EA_D16);
    addi_w_dn(0, 0x0200);
    add_w_dn(0, CPU.a[4], EA_IND);
    RC_BCC_FWD(!stopped(), 0x00B76E, 0x00B778);
    cmp_w(0, w_cancel_reach, EA_ABSL);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B776, 0x00B79C);
    RC_LABEL(0x00B778);
    tst_w(CPU.a[6] + kImpact + kPartDone, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B77C, 0x00B788);
    RC_BCC_FWD(btst(CPU.a[6], kRelaunched, EA_IND), 0x00B782, 0x00B788);
    cmp_w(0, CPU.a[6] + kImpact + kX, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B786, 0x00B79C);
    RC_LABEL(0x00B788);
    cmpi_w_dn(0, kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B78C, 0x00B79C);
    addi_w_dn(0, 0x0200);
    store_w(0, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] + kY, EA_D16);
    RC_BRA_FWD(0x00B79A, 0x00B7D6);
    RC_LABEL(0x00B79C);
    clr_w(CPU.a[1], EA_IND);
    RC_BRA_FWD(0x00B79E, 0x00B7D6);
    RC_LABEL(0x00B7A0);
    tst_b_dn(5);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B7A2, 0x00B7D6);
    moveq(5, 1);
    movea_l(0, 2);
    move_l_imm(CPU.a[1], EA_IND, kSegmentHead);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[2] += 2;
    ahead_of_anchor();
    store_w(0, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] + kY, EA_D16);
    move_w(CPU.a[2], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[2] += 2;
    move_l(CPU.a[2], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[2] += 4;
    move_l_imm(CPU.a[1] + kBoxSides, EA_D16, kSegmentSides);
    move_l(CPU.a[2], EA_POSTINC, CPU.a[1] + kBoxTopBottom, EA_D16); CPU.a[2] += 4;
    store_a(0, CPU.a[1] + kSpawnedFrom, EA_D16);
    RC_LABEL(0x00B7D6);
    lea(1, CPU.a[1] + kRecordBytes, EA_D16);
    RC_DBRA(7, 0x00B7DA, 0x00B75C);
    subi_w(CPU.a[6] + kSegOffset, kEntryBytes, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B7E2, 0x00B7EA);
    move_w_imm(CPU.a[6] + kSegOffset, EA_D16, kLastEntry);

    // The head runs ahead of the stream until the far limit; it waits while the beam is
    // stopped and while the impact shows.
    RC_LABEL(0x00B7EA);
    lea(1, CPU.a[6] + kHead, EA_D16);
    tst_w(CPU.a[1] + kPartDone, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B7F2, 0x00B858);
    RC_BCC_FWD(stopped(), 0x00B7F8, 0x00B806);
    tst_w(CPU.a[1] + (kImpact - kHead) + kPartDone, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B7FE, 0x00B80C);
    RC_BCC_FWD(btst(CPU.a[6], kRelaunched, EA_IND), 0x00B804, 0x00B80C);
    RC_LABEL(0x00B806);
    move_b_imm(CPU.a[1], EA_IND, 0x83);
    RC_BRA_FWD(0x00B80A, 0x00B858);
    RC_LABEL(0x00B80C);
    move_b_imm(CPU.a[1], EA_IND, 0x81);
    load_w(0, CPU.a[1] + kX, EA_D16);
    addi_w_dn(0, 0x0400);
    add_w_dn(0, CPU.a[4], EA_IND);
    cmpi_w_dn(0, kHeadLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00B81C, 0x00B828);
    move_w_imm(CPU.a[1] + kPartDone, EA_D16, 1);
    move_b_imm(CPU.a[1], EA_IND, 0x83);
    RC_BRA_FWD(0x00B826, 0x00B858);
    RC_LABEL(0x00B828);
    load_a(0, CPU.a[1] + kPartFrame, EA_D16);
    move_w(CPU.a[0], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[0] += 2;
    store_w(0, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] + kY, EA_D16);
    move_w(CPU.a[0], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[0] += 2;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[0] += 4;
    clr_l(CPU.a[1] + 16, EA_D16);
    clr_l(CPU.a[1] + 20, EA_D16);
    load_w(0, CPU.a[1] + kCode, EA_D16);
    cmp_w(0, CPU.a[1] + kPartLoopCode, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B850, 0x00B854);
    load_a(0, CPU.a[6] + kLoopHead, EA_D16);
    RC_LABEL(0x00B854);
    store_a(0, CPU.a[1] + kPartFrame, EA_D16);

    // The muzzle on the sub-record itself.
    RC_LABEL(0x00B858);
    lea(1, CPU.a[6] + kMuzzle, EA_D16);
    load_a(0, CPU.a[1] + kPartFrame, EA_D16);
    move_w(CPU.a[0], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[0] += 2;
    move_l(CPU.a[3], EA_IND, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[0], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[0] += 2;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[0] += 4;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + 16, EA_D16); CPU.a[0] += 4;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + 20, EA_D16); CPU.a[0] += 4;
    load_w(0, CPU.a[1] + kCode, EA_D16);
    cmp_w(0, CPU.a[1] + kPartLoopCode, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B87E, 0x00B882);
    load_a(0, CPU.a[6] + kLoopMuzzle, EA_D16);
    RC_LABEL(0x00B882);
    store_a(0, CPU.a[1] + kPartFrame, EA_D16);

    // The impact where the target stops the beam; one more frame at its own x once the
    // stop has ended, then hidden, and the head runs on from there.
    lea(1, CPU.a[6] + kImpact, EA_D16);
    load_w(1, w_cancel_reach, EA_ABSL);
    RC_BCC_FWD(!stopped(), 0x00B894, 0x00B89C);
    bclr(CPU.a[6], kImpactHeld, EA_IND);
    RC_BRA_FWD(0x00B89A, 0x00B8CC);
    RC_LABEL(0x00B89C);
    tst_w(CPU.a[1] + kPartDone, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B8A0, 0x00B8AA);
    load_w(1, CPU.a[1] + kX, EA_D16);
    RC_BCC_FWD(!bset(CPU.a[6], kImpactHeld, EA_IND), 0x00B8AA, 0x00B8CC);
    RC_LABEL(0x00B8AA);
    RC_BCC_FWD(bset(CPU.a[1], 1, EA_IND), 0x00B8AE, 0x00B8C8);
    move_b_imm(CPU.a[1] - (kImpact - kHead), EA_D16, 0x81);
    move_w(CPU.a[1] + kX, EA_D16, CPU.a[1] - (kImpact - kHead) + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] - (kImpact - kHead) + kY, EA_D16);
    clr_w(CPU.a[1] - (kImpact - kHead) + kPartDone, EA_D16);
    bset(CPU.a[6], kRelaunched, EA_IND);
    RC_LABEL(0x00B8C8);
    RC_TAIL(VXM_T_BRA, rc_cancel_part_step);
    RC_LABEL(0x00B8CC);
    bclr(CPU.a[6], kRelaunched, EA_IND);
    move_b_imm(CPU.a[1], EA_IND, 0x81);
    load_a(0, CPU.a[1] + kPartFrame, EA_D16);
    move_w(CPU.a[0], EA_POSTINC, CPU.a[1] + kCode, EA_D16); CPU.a[0] += 2;
    store_w(1, CPU.a[1] + kX, EA_D16);
    move_w(CPU.a[3] + 2, EA_D16, CPU.a[1] + kY, EA_D16);
    move_w(CPU.a[0], EA_POSTINC, CPU.a[1] + kSize, EA_D16); CPU.a[0] += 2;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + kOffsets, EA_D16); CPU.a[0] += 4;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + 16, EA_D16); CPU.a[0] += 4;
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1] + 20, EA_D16); CPU.a[0] += 4;
    move_w_imm(CPU.a[1] + kPartDone, EA_D16, 1);
    load_w(0, CPU.a[1] + kCode, EA_D16);
    cmp_w(0, CPU.a[1] + kPartLoopCode, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B900, 0x00B906);
    load_a(0, CPU.a[6] + kLoopImpact, EA_D16);
    RC_LABEL(0x00B906);
    store_a(0, CPU.a[1] + kPartFrame, EA_D16);
    RC_TAIL(VXM_T_BRA, rc_cancel_part_step);
}

}  // namespace

RC_ROUTINE(0x00B3FA, rc_cancel_state1) { RC_TAIL_CALL(beam1_state); }
