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
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// Runs one frame of the beam per call as 68000-style operations on the emulated registers, so
// whatever must last between frames lives in work RAM. The caller supplies A6 (record 0) and A5
// (the slot-56 record); A3 is loaded with the address of the sub-record's x and y, and A4 with
// that of the owner's dx. Flags in record 0 choose between set-up, start-up and firing. A firing
// frame updates record 0, then the segments, the head, the muzzle and last the impact, so the
// segments and the head act on the impact state the previous frame left. Except at the object's
// end, each path leaves through rc_cancel_part_step.
constexpr uint32_t kRecordBytes = 32;
// The controller, records 0 and 1 together.
constexpr uint32_t kFrame = 24, kLoopCode = 28, kStartup = 30, kStepIndex = 34, kAnchor = 36;
// kSegOffset serves two tables: before the first step it selects a 24-byte set, afterwards a
// 12-byte entry of the current block. The lay-out resets it when the use changes.
constexpr uint32_t kDxPtr = 40, kSegOffset = 44, kFrameOffset = 46;
// Loop starts of record 0, head, muzzle and impact, kept as long pointers; a step moves them on
// and the frame pointers return to them.
constexpr uint32_t kLoop0 = 48, kLoopHead = 52, kLoopMuzzle = 56, kLoopImpact = 60;
// Its flag bits (byte +0).
constexpr int kFiring = 2, kColumn = 3, kImpactHeld = 5, kRelaunched = 6;
// Segments, head, muzzle, impact; the fields of the three animated parts.
constexpr uint32_t kFirstSegment = 2 * kRecordBytes, kSegments = 40;
// The impact lies 64 bytes past the head, and code holding one of the two in A1 reaches the other
// through kImpact - kHead.
constexpr uint32_t kHead = 42 * kRecordBytes, kMuzzle = 43 * kRecordBytes, kImpact = 44 * kRecordBytes;
// kPartDone means something different per part: on the head, that it ran past its limit; on the
// impact, that it has been shown at least once. It is the low half of the long at kPartLoopCode,
// so the template sets its starting value.
constexpr uint32_t kPartFrame = 24, kPartLoopCode = 28, kPartDone = 30;
// kSpawnedFrom shares offset 24 with kPartFrame, but in a segment it holds the address of the set
// it was created from, not a running frame pointer.
constexpr uint32_t kBoxSides = 16, kBoxTopBottom = 20, kSpawnedFrom = 24;
// The slot-56 record.
constexpr uint32_t kWobbleIndex = 52, kColumnPtr = 58, kStepTimer = 62;

constexpr uint32_t kSegmentHead = 0x81000630;   // active, initialised, attr
// Each half is a word in position units: 0x0200 is 8 pixels, half the 16-pixel spacing of the
// segments, and 0x0A00 is 40 pixels. Column segments replace the height with a value from their
// ROM entry.
constexpr uint32_t kSegmentSides = 0x02000200, kSegmentHeight = 0x0A000A00;
// Positions have 64 units to the pixel: 0x0600 / 64 = 24. The long form adds the same distance to
// x in the high word of an x:y pair and leaves y alone.
constexpr uint32_t kAhead = 0x0600, kAheadLong = 0x06000000;
// The last unit before pixel 352 for segments and before pixel 376 for the head. The limit itself
// still passes; an x that wrapped below 0 reads as a large number and fails.
constexpr uint32_t kFarLimit = 0x57FF, kHeadLimit = 0x5DFF;
// Both counts are spent by a SUBQ that acts on the borrow, so a count of n lasts n + 1 frames: 90
// runs out on the 91st, 2 on each third. The index falls by one 8-byte row of the step table.
constexpr uint32_t kPreColumnFrames = 90, kStepFrames = 2, kIndexStep = 8;
// A set is three 8-byte frames (code, size, offsets), at 16, 8 and 0. Offsets 168 down to 0 in
// steps of 24 make eight sets.
constexpr uint32_t kSetBytes = 24, kLastSet = 168, kFrameBytes = 8, kLastFrame = 16;
// A column entry is a frame plus a 4-byte box height, 12 bytes; eight entries fill a 96-byte block
// and the last starts at 84.
constexpr uint32_t kEntryBytes = 12, kBlockBytes = 96, kLastEntry = 84;

// MOVE.W (A0)+,d(An) and MOVE.L (A0)+,d(An).
inline void take_w(uint32_t to) {
    // The operand is read before A0 moves on, as post-increment requires. The order of the take
    // calls is therefore the field order of the ROM data, and swapping two of them misreads both.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(to, RW(CPU.a[0]));
    CPU.a[0] += 2;
}
inline void take_l(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(to, RL(CPU.a[0]));
    CPU.a[0] += 4;
}
// TST.W (w_cancel_blocker).L: true while a target stops the beam.
inline bool stopped() {
    // The call charges cycles and sets the flags like the TST it stands for, so it belongs exactly
    // where the branch tests it; caching the result would change both. Callers write !stopped()
    // for a BEQ.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    return !CPU.flag_z;
}
// x + 0x600 of the sub-record into D0: MOVE.W (A3),D0 ; ADDI.W #$0600,D0.
inline void ahead_of_anchor() {
    // Only the x word is read here, so the caller has to store y separately.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kAhead);
}

// The frame pointer after a list frame of the part at A1 (A0 past the frame): the loop
// start at d(A6) once the code just shown is the part's loop-end code.
//   MOVE.W 4(A1),D0 ; CMP.W 28(A1),D0 ; BNE.S ; MOVEA.L d(A6),A0 ; MOVE.L A0,24(A1)
// Written out at each part with its own labels.

void beam1_state(RC_TAIL_SCOPE) {
    // First run: the controller and the three parts from the template; player 2's
    // pointers replace the template's.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCCW_FWD(bset_b_m(CPU.a[6], 0), 0x00B3FE, 0x00B47C);
    // Bit 0 was clear, so this is the object's first frame; the BSET above has already marked it,
    // and later calls branch past this block.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CANCEL_TEMPLATE1);
    take_l(CPU.a[6] + kAttr);
    take_w(CPU.a[6] + kSize);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kOffsets);
    // DBRA runs count + 1 times, so 7 copies eight longs. They reach through kAnchor and kDxPtr,
    // which is why the player 2 pointers are patched in only after this loop; earlier, the
    // template would overwrite them.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_LABEL(0x00B414);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4; CPU.a[1] += 4;
    RC_DBRA(0, 0x00B416, 0x00B414);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_cancel_mode));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B420, 0x00B432);
    // A negative w_cancel_mode selects player 2. The anchor points at the sub-record's x, not at
    // its start, so 0(A3) is x and 2(A3) is y.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kAnchor, w_p2_subrecs + kX);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kDxPtr, w_player2_dx);
    RC_LABEL(0x00B432);
    // Five more longs, with A0 and A1 carrying on from the first loop; they fill the two table
    // offsets and the loop starts up to kLoopImpact.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
    RC_LABEL(0x00B434);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4; CPU.a[1] += 4;
    RC_DBRA(0, 0x00B436, 0x00B434);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kHead);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_LABEL(0x00B440);
    // Three longs per part: the status and attr at +0, the frame pointer, and the loop-end code
    // together with kPartDone. Other fields of the part are not written here.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kPartLoopCode, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(0, 0x00B44E, 0x00B440);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(3, RL(CPU.a[6] + kAnchor));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[3]));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWobbleIndex, 8);
    // This is one block ahead of the first one used, because the lay-out adds 96 to the pointer
    // before reading it.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kColumnPtr, CANCEL_COLUMN1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStepTimer, kPreColumnFrames);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_fx_variant1);
    RC_BRA_TAIL(rc_cancel_part_step);

    // Later frames: record 0 on the sub-record; D6 the flags as the frame found them.
    RC_LABEL(0x00B47C);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(3, RL(CPU.a[6] + kAnchor));
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(4, RL(CPU.a[6] + kDxPtr));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[3]));
    // D6 keeps the flags from before this frame's changes. A frame that sets kFiring therefore
    // still finishes as a start-up frame, and firing begins with the next call.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(6, RB(CPU.a[6]));
    RC_CYC(vxm_t_btst_dn(true)); RC_BCCW_FWD(btst_l(CPU.d[6], kFiring), 0x00B490, 0x00B54E);
    // Start-up: record 0's frames one a frame; at the end head and muzzle appear.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kFrame));
    // A record 0 frame is 16 bytes: code, size, offsets and the two box longs. After the five
    // reads A0 already points at the next frame.
    take_w(CPU.a[6] + kCode);
    take_w(CPU.a[6] + kSize);
    take_l(CPU.a[6] + kOffsets);
    take_l(CPU.a[6] + 16);
    take_l(CPU.a[6] + 20);
    // SUBQ takes as long as ADDQ, so it is charged through that helper. While the count is not yet
    // zero the advanced pointer is saved; at zero it is dropped, as the firing list replaces it
    // below.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStartup, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B4AC, 0x00B4B6);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, CPU.a[0]);
    RC_BRA_TAIL(rc_cancel_part_step);
    RC_LABEL(0x00B4B6);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kFiring);
    // x and y move as one long with 24 pixels added to x; a carry out of x is lost, so x wraps and
    // y is untouched. Head and muzzle both start there, though from the next frame on the muzzle
    // sits on the sub-record itself.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAheadLong);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kHead);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kRecordBytes + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[1] + kRecordBytes, 0x81);
    // The first picture shown is the loop-end code. The frame pointer is not advanced for it, so
    // the list still starts at its first frame on the next call.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[1] + kPartLoopCode));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, 0x0606);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, 0xF800F400);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kRecordBytes + kCode, RW(CPU.a[1] + kRecordBytes + kPartLoopCode));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kRecordBytes + kSize, 0x0405);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kRecordBytes + kOffsets, 0xFE00F600);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, CANCEL_FIRING1);
    RC_BRA_TAIL(rc_cancel_part_step);

    // Firing (beyond the step table): record 0's frame, then the step timer.
    RC_LABEL(0x00B54E);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kFrame));
    take_w(CPU.a[6] + kCode);
    take_w(CPU.a[6] + kSize);
    take_l(CPU.a[6] + kOffsets);
    take_l(CPU.a[6] + 16);
    take_l(CPU.a[6] + 20);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kCode));
    // The list has no length field: the end is recognised only by its code. The loop-end code and
    // the frame pointer must therefore always belong to the same list, or the pointer would run on
    // past the end.
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B56A, 0x00B570);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoop0));
    RC_LABEL(0x00B570);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, CPU.a[0]);
    // The timer is counted before the column flag is tested, so a step takes precedence over the
    // plain column pass. The frame that borrows goes to the step.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kStepTimer, 1); RC_BCCW_FWD(vxm_cond(CC_CS), 0x00B578, 0x00B634);
    RC_CYC(vxm_t_btst_dn(true)); RC_BCCW_FWD(btst_l(CPU.d[6], kColumn), 0x00B57E, 0x00B74E);

    // Before the first step: every segment steps forward and one new one leaves the
    // muzzle; all of them show frame 16, 8, 0 of their own set in turn.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CANCEL_PRECOLUMN1);
    // A0 is the set for the segment born this frame, and D1 the frame offset shared by all
    // segments. D5 records whether the new segment has been placed.
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kSegOffset));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kFrameOffset));
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstSegment);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSegments - 1);
    RC_LABEL(0x00B596);
    // The status byte's top bit is the sign of this word, so a negative word is a segment in use;
    // a free record has the word cleared.
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B598, 0x00B5D6);
    // Each segment adds the common frame offset to the set it was born with, so neighbours from
    // different sets keep different pictures while animating in step.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(2, RL(CPU.a[1] + kSpawnedFrom));
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(2, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    // 16 pixels forward plus the owner's dx, so the stream moves along with the ship. With dx 0
    // and the sub-record at x 0, segments stand at 0x0600, 0x0A00 and so on to 0x5600: 21 of the
    // 40 records.
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4]));
    RC_BCC_FWD(!stopped(), 0x00B5B2, 0x00B5BC);
    // A segment landing exactly on the stop x stays; only one beyond it is freed. When it passes,
    // the far limit below is still tested.
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_cancel_reach));
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B5BA, 0x00B5D4);
    RC_LABEL(0x00B5BC);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B5BE, 0x00B5D4);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    // y is copied from the sub-record on each move, so the whole beam follows its wobble as one
    // straight line.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_BRA_FWD(0x00B5D2, 0x00B612);
    RC_LABEL(0x00B5D4);
    // The pass goes straight on to the next record, so a record freed here is not refilled until a
    // later frame.
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_BRA_FWD(0x00B5D6, 0x00B612);
    RC_LABEL(0x00B5D6);
    // The first free record takes the new segment and D5 blocks the rest, so at most one appears a
    // frame. It is placed without moving, 16 pixels behind its predecessor when the sub-record
    // moved by exactly dx.
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B5D8, 0x00B612);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[0] + rc_sx_w(CPU.d[1]));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], kSegmentHead);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    ahead_of_anchor();
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxSides, kSegmentSides);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxTopBottom, kSegmentHeight);
    // Stores the set's base without the frame offset, since the offset is added afresh on each
    // later frame.
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kSpawnedFrom, CPU.a[0]);
    RC_LABEL(0x00B612);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(7, 0x00B616, 0x00B596);
    // The sets are walked backwards: 48, 24, 0, then 168 again. The frame offset below cycles
    // separately as 16, 8, 0, so the two repeat together only after 24 frames.
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kSegOffset, kSetBytes);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B61E, 0x00B626);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSegOffset, kLastSet);
    RC_LABEL(0x00B626);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kFrameOffset, kFrameBytes);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B62A, 0x00B630);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameOffset, kLastFrame);
    RC_LABEL(0x00B630);
    RC_BRA_FWD(0x00B630, 0x00B7EA);

    // A step. The first one already takes 8 off the index; the one that finds it below 8
    // ends the object.
    RC_LABEL(0x00B634);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStepTimer, kStepFrames);
    // An index of 16 would give a step at row 8, one at row 0, and then a borrow that ends the
    // object. The branch leaves before any of this frame's segment, head, muzzle or impact work.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStepIndex, kIndexStep);
    RC_BCCW_BODY(vxm_cond(CC_CS), 0x00B63E, 0x00D8B0, vxm_cancel_end_odd);           // BCS.W the end
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kStepIndex));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CANCEL_STEPS1);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);
    // A row holds four loop-end codes: record 0, head, muzzle, impact. If the first matches the
    // one in use, the row repeats the current animations and the rest is skipped, so a run of
    // equal rows only prolongs them.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kLoopCode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B652, 0x00B68E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kLoopCode, CPU.d[1]);
    take_w(CPU.a[6] + kHead + kPartLoopCode);
    take_w(CPU.a[6] + kMuzzle + kPartLoopCode);
    take_w(CPU.a[6] + kImpact + kPartLoopCode);
    // Only the low word of each pointer is advanced, with no carry into the high word, so a set of
    // lists must not cross a 64 KB boundary. 48 is three 16-byte frames; the head's frames are 8
    // bytes, so its 16 is two.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoop0 + 2, 48);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoopHead + 2, 16);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoopMuzzle + 2, 48);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoopImpact + 2, 48);
    // The frame pointers restart in the new lists because the old ones would not meet the new end
    // codes. Record 0 has already shown its frame and changes on the next call; the parts below
    // use the new lists at once.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, RL(CPU.a[6] + kLoop0));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kHead + kPartFrame, RL(CPU.a[6] + kLoopHead));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kMuzzle + kPartFrame, RL(CPU.a[6] + kLoopMuzzle));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kImpact + kPartFrame, RL(CPU.a[6] + kLoopImpact));

    // The lay-out: the next block of the column table from the sub-record forward, up to
    // the first stop (the far limit, the impact, or the head); the records beyond it go.
    RC_LABEL(0x00B68E);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kSegOffset);
    // Again a low-word addition, so the column table has to stay within one 64 KB bank.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kColumnPtr + 2, kBlockBytes);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kColumn);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kColumnPtr));
    // dx is taken off because the column pass below runs in this same frame and adds it again.
    // With the sub-record at 0x2000 and dx 0x0080 the first segment is laid at 0x2580 and moved to
    // 0x2A00, and the new one then goes to 0x2600, 16 pixels behind it.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAhead);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); sub_w(2, RW(CPU.a[4]));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[3] + 2));
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstSegment);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSegments - 1);
    RC_LABEL(0x00B6B2);
    // D5 is set by the segment that reaches a stop. That segment is still completed; all records
    // after it are cleared, which also frees a record for the column pass.
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B6B4, 0x00B6B8);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_BRA_FWD(0x00B6B8, 0x00B742);
    RC_LABEL(0x00B6B8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSegOffset));
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[0] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], kSegmentHead);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kY, CPU.d[3]);
    // D4 is where this segment ends and the next one starts; the stop tests compare this end, not
    // the start.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);
    RC_BCC_FWD(!stopped(), 0x00B6DC, 0x00B6E6);
    // While a target holds the beam the lay-out runs to the far limit regardless of the impact;
    // the column pass that follows frees whatever lies beyond w_cancel_reach.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00B6E2, 0x00B71C);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00B6E6, 0x00B71C);
    RC_LABEL(0x00B6E6);
    // Bit 1 of the status hides a part, and a hidden impact is no stop. A visible one ends the
    // column at the first segment end at or past it and is moved to that end, closing the gap.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6] + kImpact), 1), 0x00B6EC, 0x00B6FC);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + kImpact + kX));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00B6F2, 0x00B71C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kImpact + kX, CPU.d[4]);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00B6FA, 0x00B71C);
    RC_LABEL(0x00B6FC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6] + kHead), 1), 0x00B700, 0x00B714);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + kHead + kX));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00B706, 0x00B71C);
    // The head goes 8 pixels before the start of the segment: with a start of 0x3000, D4 is 0x3400
    // and the head gets 0x2E00. It may still take its own step of 16 pixels plus dx later in this
    // frame.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[4]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kAhead);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kHead + kX, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00B712, 0x00B71C);
    RC_LABEL(0x00B714);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00B718, 0x00B71C);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_LABEL(0x00B71C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxSides, kSegmentSides);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxTopBottom, RL(CPU.a[2])); CPU.a[2] += 4;
    // Entries repeat after eight segments, so the pattern recurs every 128 pixels along the beam.
    // kSpawnedFrom is left alone because the column pass does not read it.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kSegOffset, kEntryBytes);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kSegOffset), kBlockBytes);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B73A, 0x00B740);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kSegOffset);
    RC_LABEL(0x00B740);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[4]);
    RC_LABEL(0x00B742);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(7, 0x00B744, 0x00B6B2);
    // The segment laid nearest the muzzle used entry 0, so the next one to leave must be entry 7
    // to continue the pattern backwards. Until the next lay-out three frames later, the offsets
    // used are 84, 72 and 60.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSegOffset, kLastEntry);

    // The column: every segment steps forward, the table entry's one new segment leaves
    // the muzzle. The tests see the position 8 pixels short of the one written.
    RC_LABEL(0x00B74E);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kColumnPtr));
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kSegOffset));
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstSegment);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSegments - 1);
    RC_LABEL(0x00B75C);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B75E, 0x00B7A0);
    // Half the step is added before the tests and half after. With x 0x3000 and dx 0 the tests see
    // 0x3200 and 0x3400 is stored, so a kept segment may be written up to 8 pixels past the stop
    // or the far limit.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0200);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4]));
    RC_BCC_FWD(!stopped(), 0x00B76E, 0x00B778);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_cancel_reach));
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B776, 0x00B79C);
    RC_LABEL(0x00B778);
    // Once an impact has been shown its kPartDone stays set, so kRelaunched decides whether it
    // still cuts the stream. Between the end of the stop and the restart of the head, segments
    // beyond the impact are still freed.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kImpact + kPartDone));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B77C, 0x00B788);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6]), kRelaunched), 0x00B782, 0x00B788);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kImpact + kX));
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B786, 0x00B79C);
    RC_LABEL(0x00B788);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00B78C, 0x00B79C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0200);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_BRA_FWD(0x00B79A, 0x00B7D6);
    RC_LABEL(0x00B79C);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_BRA_FWD(0x00B79E, 0x00B7D6);
    RC_LABEL(0x00B7A0);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B7A2, 0x00B7D6);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    // Unlike the earlier stream there is no frame offset: a column segment keeps this entry's
    // picture until it is freed or laid afresh.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], kSegmentHead);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    ahead_of_anchor();
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxSides, kSegmentSides);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxTopBottom, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kSpawnedFrom, CPU.a[0]);
    RC_LABEL(0x00B7D6);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(7, 0x00B7DA, 0x00B75C);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kSegOffset, kEntryBytes);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B7E2, 0x00B7EA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSegOffset, kLastEntry);

    // The head runs ahead of the stream until the far limit; it waits while the beam is
    // stopped and while the impact shows.
    RC_LABEL(0x00B7EA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kHead);
    // A head that has passed its limit stays out of play until the impact code restarts it by
    // clearing this word.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + kPartDone));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B7F2, 0x00B858);
    RC_BCC_FWD(stopped(), 0x00B7F8, 0x00B806);
    // With no stop in force the head runs if no impact has ever been shown, or if it has been
    // restarted since the last one; otherwise it is hidden and keeps its x.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + (kImpact - kHead) + kPartDone));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B7FE, 0x00B80C);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6]), kRelaunched), 0x00B804, 0x00B80C);
    RC_LABEL(0x00B806);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x83);
    RC_BRA_FWD(0x00B80A, 0x00B858);
    RC_LABEL(0x00B80C);
    // Rewriting the status each running frame clears the hide bit that an earlier stop may have
    // set.
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4]));
    // The sum is tested before it is stored, so a head past the limit keeps its last x, is hidden
    // and is marked done.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kHeadLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00B81C, 0x00B828);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kPartDone, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x83);
    RC_BRA_FWD(0x00B826, 0x00B858);
    RC_LABEL(0x00B828);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[1] + kPartFrame));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[0])); CPU.a[0] += 4;
    // Head frames carry only code, size and offsets, so both box longs are zeroed instead of being
    // read from the list.
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[1] + 16);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[1] + 20);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[1] + kPartLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B850, 0x00B854);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoopHead));
    RC_LABEL(0x00B854);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, CPU.a[0]);

    // The muzzle on the sub-record itself.
    RC_LABEL(0x00B858);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kMuzzle);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[1] + kPartFrame));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[0])); CPU.a[0] += 2;
    // x and y are copied as one long, without the 24 pixels the segments start ahead.
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[1] + kX, RL(CPU.a[3]));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + 16, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + 20, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[1] + kPartLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B87E, 0x00B882);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoopMuzzle));
    RC_LABEL(0x00B882);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, CPU.a[0]);

    // The impact where the target stops the beam; one more frame at its own x once the
    // stop has ended, then hidden, and the head runs on from there.
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kImpact);
    // D1 is the x at which the impact will be drawn: the target's stop x by default, replaced
    // below by the impact's own x when the stop is over.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_cancel_reach));
    RC_BCC_FWD(!stopped(), 0x00B894, 0x00B89C);
    // Clearing kImpactHeld at each stopped frame renews the one extra frame granted after the
    // stop.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kImpactHeld);
    RC_BRA_FWD(0x00B89A, 0x00B8CC);
    RC_LABEL(0x00B89C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + kPartDone));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00B8A0, 0x00B8AA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[1] + kX));
    // The flag was still clear on the first frame after a stop, so the impact is drawn once more;
    // on the next frame it is found set and control falls through to the hiding below.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCC_FWD(!bset_b_m(CPU.a[6], kImpactHeld), 0x00B8AA, 0x00B8CC);
    RC_LABEL(0x00B8AA);
    // If the impact was already hidden nothing is left to do, so the head is restarted once per
    // impact and not on each idle frame.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCC_FWD(bset_b_m(CPU.a[1], 1), 0x00B8AE, 0x00B8C8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[1] - (kImpact - kHead), 0x81);
    // The head reappears at the impact's x and starts moving on the next call, since its own
    // update for this frame has already run. Clearing its done word matters when it had passed the
    // limit before the stop.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] - (kImpact - kHead) + kX, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] - (kImpact - kHead) + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] - (kImpact - kHead) + kPartDone);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kRelaunched);
    RC_LABEL(0x00B8C8);
    RC_BRA_TAIL(rc_cancel_part_step);
    RC_LABEL(0x00B8CC);
    // A visible impact blocks the stream and the head again, so the mark of an earlier restart has
    // to go. Writing 0x81 also clears the hide bit, which lets the next hiding restart the head.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kRelaunched);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[1] + kPartFrame));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + 16, RL(CPU.a[0])); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + 20, RL(CPU.a[0])); CPU.a[0] += 4;
    // Set on each shown frame and not cleared again here; from now on the end of a stop leads
    // through the held frame and the restart.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kPartDone, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[1] + kPartLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B900, 0x00B906);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoopImpact));
    RC_LABEL(0x00B906);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, CPU.a[0]);
    RC_BRA_TAIL(rc_cancel_part_step);
}

}  // namespace

// Entered by tail call, so the exits of beam1_state are the exits of this routine; A5 and A6 must
// already be set.
RC_ROUTINE(0x00B3FA, rc_cancel_state1) { RC_TAIL_CALL(beam1_state); }
