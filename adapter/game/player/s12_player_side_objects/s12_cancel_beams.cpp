// Bullet-cancel states 3 and 5, the beams of ship variants 1 and 2 while their charge
// attack runs: one body, with a row of tables and departures per state. The beam hangs
// on the owner's first sub-record, which the part step slides and wobbles at the end of
// every frame: after a charge animation of record 0, a stream of segments (records
// 2..41) runs forward from 24 pixels ahead of the sub-record, one new segment a frame,
// behind a head (42) and from a muzzle (43); where the collision pass stops the beam at
// a target the stream is cut and the impact (44) shows. After 90 frames the timer runs
// out every third frame: each run-out relays the column afresh from a ROM set and, from
// the second one on, first steps the level, which may move the four animations on; the
// level step that finds the index run out ends the object.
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

constexpr uint32_t kRecordBytes = 32;
// The controller, records 0 and 1 together.
constexpr uint32_t kFrame = 24, kLoopCode = 28, kCharge = 30, kLevel = 34, kAnchor = 36;
constexpr uint32_t kDxPtr = 40, kSegOffset = 44, kFrameOffset = 46;
constexpr uint32_t kLoop0 = 48, kLoopHead = 52, kLoopMuzzle = 56, kLoopImpact = 60;
// Its flag bits (byte +0).
constexpr int kCharged = 2, kColumn = 3, kStepping = 4, kImpactHeld = 5, kRelaunched = 6;
// Segments, head, muzzle, impact; the fields of the three animated parts.
constexpr uint32_t kFirstSegment = 2 * kRecordBytes, kSegments = 40;
constexpr uint32_t kHead = 42 * kRecordBytes, kMuzzle = 43 * kRecordBytes, kImpact = 44 * kRecordBytes;
constexpr uint32_t kPartFrame = 24, kPartLoopCode = 28, kPartDone = 30;
constexpr uint32_t kBoxSides = 16, kBoxTopBottom = 20, kSpawnedFrom = 24;
// The slot-56 record.
constexpr uint32_t kWobbleIndex = 52, kColumnPtr = 58, kTimer = 62;

constexpr uint32_t kSegmentSides = 0x02000200, kSegmentHeight = 0x0C000C00;
constexpr uint32_t kAhead = 0x0600, kAheadLong = 0x06000000, kBehindLong = 0x04000000;
constexpr uint32_t kFarLimit = 0x57FF, kHeadLimit = 0x5DFF, kHeadWrap = 0xA000;
constexpr uint32_t kStreamFrames = 90, kRunFrames = 2, kIndexStep = 8;
constexpr uint32_t kSetBytes = 24, kLastSet = 168, kFrameBytes = 8, kLastFrame = 16;
constexpr uint32_t kEntryBytes = 12, kBlockBytes = 96, kLastEntry = 84;

// What tells the two states apart beyond their tables. The labels of the body carry
// state 3's addresses. State 5's code lies 0xC00 above state 3's up to its level step;
// past it, it is 24 bytes shorter (no frame copy), 6 more at the relay's head stop (x'
// goes straight into the head) and 6 longer again from the head's wrap test on. `at`
// gives the running state's own address of a label, which its check points name.
struct BeamRow {
    bool five;                  // state 5
    uint32_t start, charged, stream, column, levels;
    uint32_t segment_head;      // status and attr of a segment
    constexpr uint32_t at(uint32_t label) const {
        if (!five) return label;
        if (label < 0x00C2B8) return label + 0xC00;
        if (label < 0x00C348) return label + 0xC00 - 24;
        if (label < 0x00C430) return label + 0xC00 - 30;
        return label + 0xC00 - 24;
    }
};
constexpr BeamRow kState3 = {false, CANCEL_TEMPLATE3, CANCEL_CHARGED3, CANCEL_STREAM3, CANCEL_COLUMN3,
                             CANCEL_LEVELS3, 0x81000730};
constexpr BeamRow kState5 = {true, CANCEL_TEMPLATE5, CANCEL_CHARGED5, CANCEL_STREAM5, CANCEL_COLUMN5,
                             CANCEL_LEVELS5, 0x81000830};

// MOVE.W (A0)+,d(An) and MOVE.L (A0)+,d(An).
inline void take_w(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(to, RW(CPU.a[0]));
    CPU.a[0] += 2;
}
inline void take_l(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(to, RL(CPU.a[0]));
    CPU.a[0] += 4;
}
// A 16-byte frame at A0 into the record at `rec` (code, size, three longs).
inline void take_frame16(uint32_t rec) {
    take_w(rec + kCode);
    take_w(rec + kSize);
    take_l(rec + kOffsets);
    take_l(rec + 16);
    take_l(rec + 20);
}
// TST.W (w_cancel_blocker).L: true while a target stops the beam.
inline bool stopped() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    return !CPU.flag_z;
}
// The sub-record's position with x moved on, into D0: MOVE.L (A3),D0 ; ADDI.L #v,D0.
inline void anchor_plus(uint32_t v) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 4));
    add_l(0, v);
}

template <const BeamRow& st>
void beams_state(RC_TAIL_SCOPE) {
    // Start: the controller and the three parts from the template; player 2's pointers
    // replace the template's.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCC_FWD(bset_b_m(CPU.a[6], 0), 0x00BFFC, 0x00C072);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, st.start);
    take_l(CPU.a[6] + kAttr);
    take_w(CPU.a[6] + kSize);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kOffsets);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_LABEL(0x00C012);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4; CPU.a[1] += 4;
    RC_DBRA(0, st.at(0x00C014), 0x00C012);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_cancel_mode));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00C01E, 0x00C030);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kAnchor, w_p2_subrecs + kX);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kDxPtr, w_player2_dx);
    RC_LABEL(0x00C030);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
    RC_LABEL(0x00C032);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4; CPU.a[1] += 4;
    RC_DBRA(0, st.at(0x00C034), 0x00C032);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kHead);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_LABEL(0x00C03E);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[0])); CPU.a[0] += 4;
    take_l(CPU.a[1] + kPartFrame);
    take_l(CPU.a[1] + kPartLoopCode);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(0, st.at(0x00C04C), 0x00C03E);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(3, RL(CPU.a[6] + kAnchor));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[3]));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWobbleIndex, 8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kColumnPtr, st.column);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTimer, kStreamFrames);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_fx_variant1);
    RC_BRA_TAIL(rc_cancel_part_step);

    // Later frames: record 0 on the sub-record; D6 the flags as the frame found them.
    RC_LABEL(0x00C072);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(3, RL(CPU.a[6] + kAnchor));
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(4, RL(CPU.a[6] + kDxPtr));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[3]));
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(6, RB(CPU.a[6]));
    RC_CYC(vxm_t_btst_dn(true)); RC_BCCW_FWD(btst_l(CPU.d[6], kCharged), 0x00C086, 0x00C14C);
    // Charge: record 0's frames one a frame; at its end head and muzzle appear.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kFrame));
    take_frame16(CPU.a[6]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCharge, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00C0A2, 0x00C0AC);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, CPU.a[0]);
    RC_BRA_TAIL(rc_cancel_part_step);
    RC_LABEL(0x00C0AC);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kCharged);
    if constexpr (!st.five) {
        // State 3 runs on into the code that places head and muzzle 24 pixels ahead.
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, st.charged);
        RC_TAIL(0, rc_cancel_beam_head_place);
    }
    // State 5 places them 16 pixels behind the sub-record: SUBI.L #$04000000,D0.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 4));
    sub_l(0, kBehindLong);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kHead);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kRecordBytes + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[1] + kRecordBytes, 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[1] + kPartLoopCode));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, 0x0707);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, 0xFA00F200);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kRecordBytes + kCode, RW(CPU.a[1] + kRecordBytes + kPartLoopCode));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kRecordBytes + kSize, 0x0408);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kRecordBytes + kOffsets, 0x0000F000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, st.charged);
    RC_BRA_TAIL(rc_cancel_part_step);

    // The beam (beyond the level table): record 0's frame, then the timer.
    RC_LABEL(0x00C14C);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kFrame));
    take_frame16(CPU.a[6]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C16C, 0x00C172);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoop0));
    RC_LABEL(0x00C172);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, CPU.a[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTimer, 1); RC_BCCW_FWD(vxm_cond(CC_CS), 0x00C17A, 0x00C240);
    RC_CYC(vxm_t_btst_dn(true)); RC_BCCW_FWD(btst_l(CPU.d[6], kColumn), 0x00C182, 0x00C388);

    // Stream: every segment steps forward and one new one leaves the muzzle; all of them
    // show frame 16, 8, 0 of their own row in turn.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, st.stream);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kSegOffset));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kFrameOffset));
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstSegment);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSegments - 1);
    RC_LABEL(0x00C19A);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00C19C, 0x00C1DE);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(2, RL(CPU.a[1] + kSpawnedFrom));
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(2, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4]));
    RC_BCC_FWD(!stopped(), 0x00C1B8, 0x00C1C2);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_cancel_reach));
    // State 3 keeps a segment that reaches the stop x exactly; state 5 frees it.
    RC_BCC_FWD(vxm_cond(st.five ? CC_CC : CC_HI), 0x00C1C0, 0x00C1DA);
    RC_LABEL(0x00C1C2);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00C1C6, 0x00C1DA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_BRA_FWD(0x00C1D8, 0x00C21E);
    RC_LABEL(0x00C1DA);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_BRA_FWD(0x00C1DC, 0x00C21E);
    RC_LABEL(0x00C1DE);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C1E0, 0x00C21E);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[0] + rc_sx_w(CPU.d[1]));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], st.segment_head);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    anchor_plus(kAheadLong);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxSides, kSegmentSides);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxTopBottom, kSegmentHeight);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kSpawnedFrom, CPU.a[0]);
    RC_LABEL(0x00C21E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(7, st.at(0x00C222), 0x00C19A);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kSegOffset, kSetBytes);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00C22C, 0x00C234);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSegOffset, kLastSet);
    RC_LABEL(0x00C234);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kFrameOffset, kFrameBytes); RC_BCC_FWD(vxm_cond(CC_CC), 0x00C238, 0x00C23E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameOffset, kLastFrame);
    RC_LABEL(0x00C23E);
    RC_BRA_FWD(0x00C23E, 0x00C3F8);

    // A run-out. The first only relays; each later one steps the level first, and the
    // one that finds the index below 8 ends the object.
    RC_LABEL(0x00C240);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTimer, kRunFrames);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCC_FWD(!bset_b_m(CPU.a[6], kStepping), 0x00C24A, 0x00C2B8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kLevel, kIndexStep);
    RC_BCCW_BODY(vxm_cond(CC_CS), 0x00C250, 0x00D8B0, vxm_cancel_end_odd);           // BCS.W the end
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kLevel));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, st.levels);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kLoopCode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00C266, 0x00C2B8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kLoopCode, CPU.d[1]);
    take_w(CPU.a[6] + kHead + kPartLoopCode);
    take_w(CPU.a[6] + kMuzzle + kPartLoopCode);
    take_w(CPU.a[6] + kImpact + kPartLoopCode);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoop0 + 2, 48);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoopHead + 2, 24);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoopMuzzle + 2, 48);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kLoopImpact + 2, 48);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kFrame, RL(CPU.a[6] + kLoop0));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kHead + kPartFrame, RL(CPU.a[6] + kLoopHead));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kMuzzle + kPartFrame, RL(CPU.a[6] + kLoopMuzzle));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kImpact + kPartFrame, RL(CPU.a[6] + kLoopImpact));
    if constexpr (!st.five) {
        // State 3 shows the new list's first frame at once, and on the next frame again.
        RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kFrame));
        take_frame16(CPU.a[6]);
    }

    // The relay: the next set of the column table from the sub-record forward, up to the
    // first stop (the far limit, the impact, or the head); the records beyond it go.
    RC_LABEL(0x00C2B8);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kSegOffset);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kColumnPtr + 2, kBlockBytes);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kColumn);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kColumnPtr));
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAhead);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); sub_w(2, RW(CPU.a[4]));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[3] + 2));
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstSegment);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSegments - 1);
    RC_LABEL(0x00C2DE);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00C2E0, 0x00C2E6);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_BRA_FWD(0x00C2E4, 0x00C37A);
    RC_LABEL(0x00C2E6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSegOffset));
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[0] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], st.segment_head);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kY, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);
    RC_BCC_FWD(!stopped(), 0x00C30C, 0x00C318);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00C312, 0x00C352);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00C316, 0x00C352);
    RC_LABEL(0x00C318);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6] + kImpact), 1), 0x00C31E, 0x00C32E);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + kImpact + kX));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00C324, 0x00C352);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kImpact + kX, CPU.d[4]);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00C32C, 0x00C352);
    RC_LABEL(0x00C32E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6] + kHead), 1), 0x00C334, 0x00C34A);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + kHead + kX));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00C33A, 0x00C352);
    // State 3 puts the head back to where the stop's segment started; state 5 at x'.
    if constexpr (!st.five) {
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[4]);
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kAhead);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kHead + kX, CPU.d[0]);
    } else {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kHead + kX, CPU.d[4]);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00C348, 0x00C352);
    RC_LABEL(0x00C34A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00C34E, 0x00C352);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_LABEL(0x00C352);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxSides, kSegmentSides);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxTopBottom, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kSegOffset, kEntryBytes);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kSegOffset), kBlockBytes);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C372, 0x00C378);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kSegOffset);
    RC_LABEL(0x00C378);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[4]);
    RC_LABEL(0x00C37A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(7, st.at(0x00C37E), 0x00C2DE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSegOffset, kLastEntry);

    // The column: every segment steps forward, the set's one new segment leaves the muzzle.
    RC_LABEL(0x00C388);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kColumnPtr));
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kSegOffset));
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstSegment);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSegments - 1);
    RC_LABEL(0x00C398);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00C39A, 0x00C3C4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4]));
    RC_BCC_FWD(!stopped(), 0x00C3AC, 0x00C3B6);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_cancel_reach));
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00C3B4, 0x00C3C0);
    RC_LABEL(0x00C3B6);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFarLimit);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00C3BA, 0x00C3C0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    RC_BRA_FWD(0x00C3BE, 0x00C3E6);
    RC_LABEL(0x00C3C0);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_BRA_FWD(0x00C3C2, 0x00C3E6);
    RC_LABEL(0x00C3C4);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C3C6, 0x00C3E6);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], st.segment_head);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    anchor_plus(kAheadLong);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxSides, kSegmentSides);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + kBoxTopBottom, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kSpawnedFrom, CPU.a[0]);
    RC_LABEL(0x00C3E6);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);
    RC_DBRA(7, st.at(0x00C3EA), 0x00C398);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kSegOffset, kEntryBytes);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00C3F0, 0x00C3F8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSegOffset, kLastEntry);

    // The head runs ahead of the stream until the far limit; it waits while the beam is
    // stopped and while the impact shows.
    RC_LABEL(0x00C3F8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kHead);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + kPartDone));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C400, 0x00C46C);
    RC_BCC_FWD(stopped(), 0x00C408, 0x00C416);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + (kImpact - kHead) + kPartDone));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00C40E, 0x00C41C);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6]), kRelaunched), 0x00C414, 0x00C41C);
    RC_LABEL(0x00C416);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x83);
    RC_BRA_FWD(0x00C41A, 0x00C46C);
    RC_LABEL(0x00C41C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4]));
    // State 3 hides it for any x' beyond the limit; state 5 lets one wrapped below 0
    // (0xA000 and above) fly on.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kHeadLimit);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00C42A, 0x00C43C);
    if constexpr (st.five) {
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kHeadWrap);
        RC_BCC_FWD(vxm_cond(CC_CC), 0x00C430, 0x00C43C);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kPartDone, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x83);
    RC_BRA_FWD(0x00C43A, 0x00C46C);
    RC_LABEL(0x00C43C);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[1] + kPartFrame));
    take_w(CPU.a[1] + kCode);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    take_w(CPU.a[1] + kSize);
    take_l(CPU.a[1] + kOffsets);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[1] + 16);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[1] + 20);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[1] + kPartLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C464, 0x00C46A);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoopHead));
    RC_LABEL(0x00C46A);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, CPU.a[0]);

    // The muzzle on the sub-record itself.
    RC_LABEL(0x00C46C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kMuzzle);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[1] + kPartFrame));
    take_w(CPU.a[1] + kCode);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[1] + kX, RL(CPU.a[3]));
    take_w(CPU.a[1] + kSize);
    take_l(CPU.a[1] + kOffsets);
    take_l(CPU.a[1] + 16);
    take_l(CPU.a[1] + 20);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[1] + kPartLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C494, 0x00C49A);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoopMuzzle));
    RC_LABEL(0x00C49A);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, CPU.a[0]);

    // The impact where the target stops the beam; one more frame at its own x once the
    // stop has ended, then hidden, and the head runs on from 16 pixels past it.
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kImpact);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_cancel_reach));
    RC_BCC_FWD(!stopped(), 0x00C4AA, 0x00C4B2);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kImpactHeld);
    RC_BRA_FWD(0x00C4B0, 0x00C4CE);
    RC_LABEL(0x00C4B2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + kPartDone));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00C4B6, 0x00C4C0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCC_FWD(!bset_b_m(CPU.a[6], kImpactHeld), 0x00C4BE, 0x00C4CE);
    RC_LABEL(0x00C4C0);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCC_FWD(bset_b_m(CPU.a[1], 1), 0x00C4C4, 0x00C4CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[1] - (kImpact - kHead), 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] - (kImpact - kHead) + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] - (kImpact - kHead) + kY, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] - (kImpact - kHead) + kPartDone);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kRelaunched);
    RC_LABEL(0x00C4CA);
    RC_BRA_TAIL(rc_cancel_part_step);
    RC_LABEL(0x00C4CE);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kRelaunched);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[1] + kPartFrame));
    take_w(CPU.a[1] + kCode);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + kX, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kY, RW(CPU.a[3] + 2));
    take_w(CPU.a[1] + kSize);
    take_l(CPU.a[1] + kOffsets);
    take_l(CPU.a[1] + 16);
    take_l(CPU.a[1] + 20);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kPartDone, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kCode));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[1] + kPartLoopCode));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00C4FE, 0x00C504);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kLoopImpact));
    RC_LABEL(0x00C504);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kPartFrame, CPU.a[0]);
    RC_BRA_TAIL(rc_cancel_part_step);
}

}  // namespace

RC_ROUTINE(0x00BFF8, rc_cancel_state3) { RC_TAIL_CALL(beams_state<kState3>); }
RC_ROUTINE(0x00CBF8, rc_cancel_state5) { RC_TAIL_CALL(beams_state<kState5>); }
