// Trails: a short effect with a fixed course that the large objects attach to a record of
// theirs by posting a request. Over 176 passes a head sprite spirals in onto an anchor
// that follows the parent (with an offset sprite and two afterimages from a four-place
// history), plays an animation there while four corner sprites converge on it, blinks,
// plays a last animation with the corners standing round it, and ends. The trail reads
// no scroll, freeze or view state: it runs every pass and follows only the parent's
// position long.
//
// Requests are 8 bytes (parent long, anchor offset long) in w_trail_requests, records 64
// bytes in w_trail_records: a SpriteHead for the head, the course state, and at +48 the
// position history (+48 newest ... +60 oldest).
#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRequests = 15, kRecords = 15, kRecordBytes = 64;
constexpr uint32_t kRecordsEnd = w_trail_records + kRecords * kRecordBytes;
constexpr uint32_t kEventFromRequests = w_event_flags - w_trail_requests;   // the cancel byte from A0
constexpr uint32_t kFrameParityByte = w_frame_count + 1;

constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kParent = 16, kBlink = 20, kAnchorX = 22, kAnchorY = 24, kSpeed = 26, kDir = 27;
constexpr uint32_t kFlightCount = 28, kTurn = 29, kHeadCount = 30, kCornerStep = 31, kStatus2 = 32;
constexpr uint32_t kCornerCode = 36, kRadius = 38, kCornerCount = 40;
constexpr uint32_t kHistory = 48;
constexpr uint32_t kHistoryStarted = 5, kArrived = 4, kFinal = 1, kBlinking = 0;   // status byte bits

constexpr uint32_t kOctantEntries = 0x050C90;   // eight 2-byte branches, by twice the octant
constexpr uint32_t kCornerSize = 0x0101;
struct Corner {
    uint32_t attr, dir, dx, dy;
};
constexpr Corner kCorners[4] = {
    {0x1B38, 40, 0x0200, 0x0200}, {0x1B30, 56, 0xFA00, 0x0200}, {0x1B34, 8, 0xFA00, 0xFA00}, {0x1B3C, 24, 0x0200, 0xFA00}};

inline uint32_t rec(uint32_t offset) { return CPU.a[6] + offset; }

// The anchor: the parent's position long with the offsets added, each word wrapping.
//   MOVEA.L 16(A6),A0 ; MOVE.L 6(A0),D0 ; ADD.W 24(A6),D0 ; SWAP D0 ; ADD.W 22(A6),D0 ;
//   SWAP D0 ; MOVE.L D0,6(A6)
inline void follow_parent() {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kParent)));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[0] + kX));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(rec(kAnchorY)));
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(rec(kAnchorX)));
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(rec(kX), CPU.d[0]);
}
// Nine times a delta into a position word: MOVE.W Ds,D0 ; ASL.W #3,D0 ; ADD.W Ds,D0 ; ADD.W D0,offset(A6)
inline void add_nine_times(int s, uint32_t offset) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[s]);
    RC_CYC(vxm_t_shift(2, 3)); asl_w(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[s]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(rec(offset), CPU.d[0]);
}
// An afterimage's code: the code 0x4774 shows as 0x4794. CMPI.W #$4774,D2 ; BNE.S ; MOVE.W #$4794,D2
inline void afterimage_code_fix() {
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 0x4774);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x4794);
}
// An afterimage at history place `place` plus the display offsets.
inline void afterimage_place(uint32_t place) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(rec(place)));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(rec(kOffX)));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(rec(place + 2)));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(rec(kOffY)));
}
// The corner sprite k at the radius: MOVE.W #attr,D1 ; MOVEQ #0,D3 ; MOVE.B 38(A6),D3 ;
// MOVEQ #dir,D6 (then the corner offset call, by the caller).
inline void corner_at_radius(int k) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kCorners[k].attr);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(rec(kRadius)));
    RC_CYC(VXM_T_MOVEQ); moveq(6, (int32_t)kCorners[k].dir);
}
// ... ADD.W 6(A6),D3 ; ADDI.W #dx,D3 ; ADD.W 8(A6),D4 ; ADDI.W #dy,D4
inline void corner_place_after_offset(int k) {
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(rec(kX)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kCorners[k].dx);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(rec(kY)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kCorners[k].dy);
}
// The corner sprite k without radius: MOVE.W #attr,D1 ; MOVE.W 6(A6),D3 ; ADDI.W #dx,D3 ;
// MOVE.W 8(A6),D4 ; ADDI.W #dy,D4
inline void corner_standing(int k) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kCorners[k].attr);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(rec(kX)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kCorners[k].dx);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(rec(kY)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kCorners[k].dy);
}
// MOVE.W 36(A6),D2 ; MOVE.W #$0101,D5: the corner sprites' code and size.
inline void corner_code_and_size() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(rec(kCornerCode)));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kCornerSize);
}

// The octant fix-up chain of the corner offset at 0x050C7C-0x050C8F, entered at `at` by
// the octant entries' branches back into it.
void octant_chain(RC_TAIL_SCOPE, uint32_t at) {
    switch (at) {
        case 0x050C7C: RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3); [[fallthrough]];     // 050C7C NEG.W D3
        case 0x050C7E: RC_CYC(VXM_T_EXG); exg(CPU.d[3], CPU.d[4]); [[fallthrough]]; // 050C7E EXG D3,D4
        case 0x050C80: RC_RTS();                                                   // 50C80
        case 0x050C82: RC_CYC(VXM_T_EXG); exg(CPU.d[3], CPU.d[4]); [[fallthrough]]; // 050C82 EXG D3,D4
        case 0x050C84: RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3); RC_RTS();            // 050C84 NEG.W D3
        case 0x050C88: RC_CYC(VXM_T_EXG); exg(CPU.d[3], CPU.d[4]); [[fallthrough]]; // 050C88 EXG D3,D4
        case 0x050C8A: RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3); [[fallthrough]];     // 050C8A NEG.W D3
        case 0x050C8C: RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4); RC_RTS();            // 050C8C NEG.W D4
    }
}

}  // namespace

// The first free request entry: A0 = the entry, carry clear, D0 = 14 - its index with N
// and Z from the word (Z only for the last); none free: D0.w = 0xFFFF, A0 just past the
// table, C, X and N set, Z and V clear. Only D0, A0 and the flags change.
RC_ROUTINE(0x0507E2, rc_trail_slot_find) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRequests - 1);                                                   // 0507E2 MOVEQ #14,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_trail_requests);  // 0507E4 LEA (w_trail_requests).L,A0
    RC_LABEL(0x0507EA);
    RC_CYC(vxm_t_tst(EA_IND, 4)); tst_l(RL(CPU.a[0]));  // 0507EA TST.L (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0507EC, 0x0507FA);                           // 0507EC BEQ.S found
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 8);  // 0507EE ADDQ.L #8,A0
    RC_DBRA(0, 0x0507F0, 0x0507EA);                                            // 0507F0 DBF D0
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), (vxm_sr_word() & 0xFF00) | 0x19);     // 0507F4 MOVE #$19,CCR: X N C
    RC_RTS();                                                                  // 0507F8 RTS
    RC_LABEL(0x0507FA);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);  // 0507FA TST.W D0
    RC_RTS();                                                                  // 0507FC RTS
}

// Once a pass: the cancel event empties both tables; otherwise the waiting requests
// become records (as far as free records go, from record 0 on) and every live record
// takes its step. Saves no registers.
RC_ROUTINE(0x0507FE, rc_trail_update_all) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_trail_requests);  // 0507FE LEA (w_trail_requests).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_trail_records);  // 050804 LEA (w_trail_records).L,A1
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kEventFromRequests));  // 05080A TST.B $10A(A0): w_event_flags
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05080E, 0x050828);                           // 05080E BPL.S create

    // Cancel: every request and both status words of every record.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                               // 050810 MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2 * kRequests - 1);                                               // 050812 MOVEQ #29,D0
    RC_LABEL(0x050814);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);  // 050814 MOVE.L D1,(A0)+
    RC_DBRA(0, 0x050816, 0x050814);                                            // 050816 DBRA D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2 * kRecords - 1);                                                // 05081A MOVEQ #29,D0
    RC_LABEL(0x05081C);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], CPU.d[1]);  // 05081C MOVE.W D1,(A1)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 32);                                 // 05081E LEA 32(A1),A1
    RC_DBRA(0, 0x050822, 0x05081C);                                            // 050822 DBRA D0
    RC_RTS();                                                                  // 050826 RTS

    // Creation: requests from entry 0 up to the first free one, each into the next free
    // record; with no free record left the rest wait.
    RC_LABEL(0x050828);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[1]);  // 050828 MOVEA.L A1,A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x80001B30);  // 05082A MOVE.L #$80001B30,D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRequests - 1);                                                   // 050830 MOVEQ #14,D0
    RC_LABEL(0x050832);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));  // 050832 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050834, 0x0508AA);                           // 050834 BEQ.S steps
    RC_LABEL(0x050836);
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmp_l(CPU.a[1], kRecordsEnd);                 // 050836 CMPA.L #end,A1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x05083C, 0x0508AA);                           // 05083C BCC.S steps: no record free
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));  // 05083E TST.W (A1)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x050840, 0x050848);                           // 050840 BPL.S free
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kRecordBytes);                       // 050842 LEA 64(A1),A1
    RC_BRA_BACK(0x050846, 0x050836);                                           // 050846 BRA.S
    RC_LABEL(0x050848);
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); movea_l(2, RL(CPU.a[0]));  // 050848 MOVEA.L (A0),A2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(6, RL(CPU.a[0] + 4));  // 05084A MOVE.L 4(A0),D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(7, RL(CPU.a[2] + kX));  // 05084E MOVE.L 6(A2),D7
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[2]);                                                    // 050852 MOVE.L D2,(A1)+: status, attribute
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x427E);                                                             // 50854 code
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[7]);                                                    // 050858 MOVE.L D7,(A1)+: the parent's position
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x0202);                                                             // 5085A size
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0xFC00FC00);                                                 // 5085E display offsets
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.a[2]);                                                    // 050864 MOVE.L A2,(A1)+: parent
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 48);                                                                 // 50866 blink countdown
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[6]);                                                    // 05086A MOVE.L D6,(A1)+: anchor offsets
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0xFF6001FF);                                                 // 5086C speed, direction, flight countdown, turn
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x0203);                                                             // 50872 head and corner countdowns
    // The anchor in the lower half of the raster turns the spiral the other way.
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[7]);  // 050876 ADD.W D7,D6
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 0x1E00);                                                      // 050878 CMPI.W #$1E00,D6
    RC_BCC_FWD(vxm_cond(CC_CS), 0x05087C, 0x050886);                           // 05087C BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] - 6, 0xFFA00101u);  // 05087E MOVE.L #$FFA00101,-6(A1)
    RC_LABEL(0x050886);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[2]);                                                    // 050886 MOVE.L D2,(A1)+: second status word
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x42DEE828);                                                 // 50888 corner code, radius, +39
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 1);                                                                  // 5088E corner countdown
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x01010101);                                                 // 50892 +42, +44
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(1, 2);  // 050898 ADDQ.L #2,A1: +46 kept
    for (int i = 0; i < 4; ++i) {                                              // 5089A-508A1 MOVE.L D7,(A1)+: the history
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[7]);
    }
    for (int i = 0; i < 2; ++i) {                                              // 0508A2 CLR.L (A0)+ ; 0508A4 CLR.L (A0)+
        RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    }
    RC_DBRA(0, 0x0508A6, 0x050832);                                            // 0508A6 DBRA D0

    // The steps, in table order.
    RC_LABEL(0x0508AA);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kRecords - 1);                                                    // 0508AA MOVEQ #14,D7
    RC_LABEL(0x0508AC);
    // The records not in flight (bit 15 clear) before the next that can stop.
    // TST.W (A6) ; BPL.S ; LEA 64(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x0508B6, 0x0508AC>(kRecordBytes, 0x8000, -1)) RC_RTS();
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));  // 0508AC TST.W (A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0508AE, 0x0508B2);                           // 0508AE BPL.S
    RC_BSR(0x0508B2, rc_trail_step);                                           // 0508B0 BSR.S rc_trail_step
    RC_LABEL(0x0508B2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kRecordBytes);                       // 0508B2 LEA 64(A6),A6
    RC_DBRA(7, 0x0508B6, 0x0508AC);                                            // 0508B6 DBRA D7
    RC_RTS();                                                                  // 0508BA RTS
}

// One pass of the live trail at A6. Keeps A6; changes D0-D6 and A0-A3.
RC_ROUTINE(0x0508BC, rc_trail_step) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(rec(kSpeed)));  // 0508BC TST.B 26(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0508C0, 0x0509F4);                          // 0508C0 BEQ.W arrived

    // Flight: the speed falls by 3 a pass while the direction turns one step.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kSpeed), 3);                                                     // 0508C4 SUBQ.B #3,26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(rec(kTurn)));  // 0508C8 MOVE.B 29(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(rec(kDir), CPU.d[0]);                              // 0508CC ADD.B D0,27(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                               // 0508D0 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                               // 0508D2 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(rec(kSpeed)));  // 0508D4 MOVE.B 26(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(rec(kDir)));  // 0508D8 MOVE.B 27(A6),D1
    RC_JSR_L(0x0508E2, rc_velocity_256);                                       // 0508DC JSR rc_velocity_256
    add_nine_times(2, kX);                                                     // 508E2-508EB
    add_nine_times(3, kY);                                                     // 508EC-508F5
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kHistoryStarted);                                              // 0508F6 BSET #5,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0508FA, 0x050910);                           // 0508FA BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(rec(kX)));  // 0508FC MOVE.L 6(A6),D0
    for (uint32_t i = 0; i < 4; ++i) {                                         // 50900-5090F MOVE.L D0,48+4i(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(rec(kHistory + 4 * i), CPU.d[0]);
    }
    RC_LABEL(0x050910);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                               // 050910 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));  // 050912 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050918, 0x05096C);                           // 050918 BNE.S
    // Two afterimages, from the oldest place and from the second newest.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kAttr)));                                                   // 05091A MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(rec(kSize)));                                                   // 05091E MOVE.W 10(A6),D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(rec(kCode)));                                                   // 050922 MOVE.W 4(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x04F6);                                                      // 050926 ADDI.W #$4F6,D2
    afterimage_code_fix();                                                     // 5092A-50933
    afterimage_place(kHistory + 12);                                           // 50934-50943
    RC_JSR_L(0x05094A, rc_sprite_add_regs);                                    // 050944 JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(2, 4);                                           // 05094A SUBQ.W #4,D2
    afterimage_code_fix();                                                     // 5094C-50955
    afterimage_place(kHistory + 4);                                            // 50956-50965
    RC_JSR_L(0x05096C, rc_sprite_add_regs);                                    // 050966 JSR rc_sprite_add_regs
    RC_LABEL(0x05096C);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);                   // 05096C BTST #0,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050970, 0x05098A);                           // 050970 BNE.S: odd pass
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(rec(kHistory + 12), RL(rec(kHistory + 8)));                               // 050972 MOVE.L 56(A6),60(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(rec(kHistory + 8), RL(rec(kHistory + 4)));                                // 050978 MOVE.L 52(A6),56(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(rec(kHistory + 4), RL(rec(kHistory)));                                    // 05097E MOVE.L 48(A6),52(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(rec(kHistory), RL(rec(kX)));                                              // 050984 MOVE.L 6(A6),48(A6)
    RC_LABEL(0x05098A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kFlightCount), 1);                                               // 05098A SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x05098E, 0x0509A8);                           // 05098E BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kFlightCount), 1);                                           // 050990 MOVE.B #1,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCode), 4);                                                      // 050996 ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCode)), 0x429E);                                                 // 05099A CMPI.W #$429E,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0509A0, 0x0509A8);                           // 0509A0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), 0x427E);                                             // 0509A2 MOVE.W #$427E,4(A6)
    RC_LABEL(0x0509A8);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameParityByte), 1);   // 0509A8 BTST #1,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0509B0, 0x0509D4);                           // 0509B0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1B30);                                                  // 0509B2 MOVE.W #$1B30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x42DA);                                                  // 0509B6 MOVE.W #$42DA,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(rec(kX)));                                                      // 0509BA MOVE.W 6(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0300);                                                      // 0509BE ADDI.W #$300,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(rec(kY)));                                                      // 0509C2 MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0300);                                                      // 0509C6 ADDI.W #$300,D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(rec(kSize)));                                                   // 0509CA MOVE.W 10(A6),D5
    RC_JSR_L(0x0509D4, rc_sprite_add_regs);                                    // 0509CE JSR rc_sprite_add_regs
    RC_LABEL(0x0509D4);
    RC_JSR_L(0x0509DA, rc_sprite_add_obj);                                     // 0509D4 JSR rc_sprite_add_obj: the head
    follow_parent();                                                           // 509DA-509F1
    RC_RTS();                                                                  // 0509F2 RTS

    // Arrived.
    RC_LABEL(0x0509F4);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kArrived);                                                     // 0509F4 BSET #4,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0509F8, 0x050A00);                           // 0509F8 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), 0x429E);                                             // 0509FA MOVE.W #$429E,4(A6)
    RC_LABEL(0x050A00);
    follow_parent();                                                           // 50A00-50A17
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), kBlinking);                                                    // 050A18 BTST #0,(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x050A1C, 0x050B20);                          // 050A1C BNE.W blink

    // Converging: the corners close in by 8 a pass; the head steps every third pass up
    // to 0x42BE, holds it for four more and then starts the blinking at 0x42C2.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kRadius), 8);                                                    // 050A20 SUBQ.B #8,38(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kHeadCount), 1);                                                 // 050A24 SUBQ.B #1,30(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x050A28, 0x050A5C);                           // 050A28 BCC.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCode)), 0x42BE);                                                 // 050A2A CMPI.W #$42BE,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050A30, 0x050A44);                           // 050A30 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), 0x42C2);                                             // 050A32 MOVE.W #$42C2,4(A6)
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kBlinking);                                                    // 050A38 BSET #0,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kHeadCount), 1);                                             // 050A3C MOVE.B #1,30(A6)
    RC_BRA_FWD(0x050A42, 0x050A5C);                                            // 050A42 BRA.S
    RC_LABEL(0x050A44);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kHeadCount), 2);                                             // 050A44 MOVE.B #2,30(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCode), 4);                                                      // 050A4A ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCode)), 0x42BE);                                                 // 050A4E CMPI.W #$42BE,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050A54, 0x050A5C);                           // 050A54 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kHeadCount), 4);                                             // 050A56 MOVE.B #4,30(A6)
    RC_LABEL(0x050A5C);
    RC_JSR_L(0x050A62, rc_sprite_add_obj);                                     // 050A5C JSR rc_sprite_add_obj: the head
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(rec(kCornerCount), 1);                                               // 050A62 SUBQ.W #1,40(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x050A66, 0x050A80);                           // 050A66 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCornerCount), 1);                                           // 050A68 MOVE.W #1,40(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCornerCode), 1);                                                // 050A6E ADDQ.W #1,36(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCornerCode)), 0x42E2);                                           // 050A72 CMPI.W #$42E2,36(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050A78, 0x050A80);                           // 050A78 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCornerCode), 0x42DE);                                       // 050A7A MOVE.W #$42DE,36(A6)
    RC_LABEL(0x050A80);
    corner_code_and_size();                                                    // 50A80 ; 50A84
    corner_at_radius(0);                                                       // 50A88-50A93
    RC_BSR(0x050A98, rc_trail_corner_offset);                                  // 050A94 BSR.W
    corner_place_after_offset(0);                                              // 50A98-50AA7
    RC_JSR_L(0x050AAE, rc_sprite_add_regs);                                    // 050AA8 JSR
    corner_at_radius(1);                                                       // 50AAE-50AB9
    RC_BSR(0x050ABE, rc_trail_corner_offset);                                  // 050ABA BSR.W
    corner_place_after_offset(1);                                              // 50ABE-50ACD
    RC_JSR_L(0x050AD4, rc_sprite_add_regs);                                    // 050ACE JSR
    corner_at_radius(2);                                                       // 50AD4-50ADF
    RC_BSR(0x050AE4, rc_trail_corner_offset);                                  // 050AE0 BSR.W
    corner_place_after_offset(2);                                              // 50AE4-50AF3
    RC_JSR_L(0x050AFA, rc_sprite_add_regs);                                    // 050AF4 JSR
    corner_at_radius(3);                                                       // 50AFA-50B05
    RC_BSR(0x050B0A, rc_trail_corner_offset);                                  // 050B06 BSR.W
    corner_place_after_offset(3);                                              // 50B0A-50B19
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);                           // 050B1A JMP: its RTS ends the step

    // Blinking: the head's code flips bit 2 every second pass while the blink countdown
    // runs; at its end the final animation starts from 0x42BE.
    RC_LABEL(0x050B20);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kBlink)));  // 050B20 TST.W 20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050B24, 0x050B50);                           // 050B24 BEQ.S final
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(rec(kBlink), 1);                                                     // 050B26 SUBQ.W #1,20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050B2A, 0x050B44);                           // 050B2A BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kHeadCount), 1);                                                 // 050B2C SUBQ.B #1,30(A6)
    RC_BCCW_BACK(vxm_cond(CC_CC), 0x050B30, 0x050A5C);                         // 050B30 BCC.W head and corners
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kHeadCount), 1);                                             // 050B34 MOVE.B #1,30(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                      // 050B3A BCHG #2,5(A6)
    {
        const uint32_t v = RB(rec(kCode + 1));
        btst_l(v, 2);
        WB(rec(kCode + 1), v ^ 4);
    }
    RC_BRA_BACK(0x050B40, 0x050A5C);                                           // 050B40 BRA.W head and corners
    RC_LABEL(0x050B44);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), 0x42BE);                                             // 050B44 MOVE.W #$42BE,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kHeadCount), 0x0202);                                        // 050B4A MOVE.W #$0202,30(A6)

    // Final: head and corner codes step every third pass; the head's 0x42DA ends it.
    RC_LABEL(0x050B50);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kHeadCount), 1);                                                 // 050B50 SUBQ.B #1,30(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x050B54, 0x050B82);                           // 050B54 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kHeadCount), 2);                                             // 050B56 MOVE.B #2,30(A6)
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kFinal);                                                       // 050B5C BSET #1,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050B60, 0x050B6E);                           // 050B60 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), 0x42C6);                                             // 050B62 MOVE.W #$42C6,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCornerCode), 0x4797);                                       // 050B68 MOVE.W #$4797,36(A6)
    RC_LABEL(0x050B6E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCode), 4);                                                      // 050B6E ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCode)), 0x42DA);                                                 // 050B72 CMPI.W #$42DA,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050B78, 0x050B82);                           // 050B78 BNE.S
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);  // 050B7A CLR.W (A6): the trail ends
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kStatus2));  // 050B7C CLR.W 32(A6)
    RC_RTS();                                                                  // 050B80 RTS
    RC_LABEL(0x050B82);
    RC_JSR_L(0x050B88, rc_sprite_add_obj);                                     // 050B82 JSR rc_sprite_add_obj: the head
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(rec(kCornerStep), 1);                                                // 050B88 SUBQ.B #1,31(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x050B8C, 0x050BAC);                           // 050B8C BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(rec(kCornerStep), 2);                                            // 050B8E MOVE.B #2,31(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kCornerCode)));  // 050B94 TST.W 36(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050B98, 0x050BAA);                           // 050B98 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCornerCode), 1);                                                // 050B9A ADDQ.W #1,36(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCornerCode)), 0x479C);                                           // 050B9E CMPI.W #$479C,36(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050BA4, 0x050BAC);                           // 050BA4 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kCornerCode));  // 050BA6 CLR.W 36(A6)
    RC_LABEL(0x050BAA);
    RC_RTS();                                                                  // 050BAA RTS
    RC_LABEL(0x050BAC);
    corner_code_and_size();                                                    // 50BAC ; 50BB0
    corner_standing(0);                                                        // 50BB4-50BC7
    RC_JSR_L(0x050BCE, rc_sprite_add_regs);                                    // 050BC8 JSR
    corner_standing(1);                                                        // 50BCE-50BE1
    RC_JSR_L(0x050BE8, rc_sprite_add_regs);                                    // 050BE2 JSR
    corner_standing(2);                                                        // 50BE8-50BFB
    RC_JSR_L(0x050C02, rc_sprite_add_regs);                                    // 050BFC JSR
    corner_standing(3);                                                        // 50C02-50C15
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);                           // 050C16 JMP: its RTS ends the step
}

// A corner sprite's offset: D3.w = radius (an index into the per-speed pointer table),
// D6.w = 64-step direction. The direction table at 0x050CA0 gives the byte offset of the
// direction's pair of longs in the radius's block; halved, they go through the octant's
// fix-up. Results: D3, D4 = x, y offset; D6.w = twice the octant; A2 and A3 changed.
RC_ROUTINE(0x050C52, rc_trail_corner_offset) {
    for (int i = 0; i < 2; ++i) {                                              // 50C52 ; 050C54 ADD.W D3,D3
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, SPEED_PAIR_TABLE);  // 050C56 LEA (SPEED_PAIR_TABLE).L,A3
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(3, RL(CPU.a[3] + rc_sx_w(CPU.d[3])));  // 050C5C MOVEA.L 0(A3,D3.W),A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[6]);  // 050C60 MOVE.W D6,D4
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(6, 2);                                                    // 050C62 LSR.W #2,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x000E);  // 050C64 ANDI.W #$E,D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);                         // 050C68 ADD.W D4,D4
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(2, TRAIL_DIR_TABLE + rc_sx_w(CPU.d[4]));  // 050C6A LEA TRAIL_DIR_TABLE(PC,D4.W),A2
    RC_CYC(vxm_t_adda(EA_POSTINC, 2)); adda_w(3, RW(CPU.a[2])); CPU.a[2] += 2;  // 050C6E ADDA.W (A2)+,A3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(3, RL(rc_postinc(3, 4)));  // 050C70 MOVE.L (A3)+,D3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(4, RL(rc_postinc(3, 4)));  // 050C72 MOVE.L (A3)+,D4
    RC_CYC(vxm_t_shift(4, 1)); asr_l(3, 1);                                           // 050C74 ASR.L #1,D3
    RC_CYC(vxm_t_shift(4, 1)); asr_l(4, 1);                                           // 050C76 ASR.L #1,D4
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x050C78, kOctantEntries + (CPU.d[6] & 0xFFFF));   // 050C78 JMP octants(PC,D6.W)
}

// The octant entries: each a BRA back into the chain NEG.W D3 / EXG D3,D4 / RTS /
// EXG D3,D4 / NEG.W D3 / RTS / EXG D3,D4 / NEG.W D3 / NEG.W D4 / RTS at 0x050C7C.
RC_ROUTINE(0x050C90, rc_trail_corner_octant_0) { RC_BRA_BODY(0x050C90, 0x050C80, octant_chain, 0x050C80); }
RC_ROUTINE(0x050C92, rc_trail_corner_octant_1) { RC_BRA_BODY(0x050C92, 0x050C7E, octant_chain, 0x050C7E); }
RC_ROUTINE(0x050C94, rc_trail_corner_octant_2) { RC_BRA_BODY(0x050C94, 0x050C82, octant_chain, 0x050C82); }
RC_ROUTINE(0x050C96, rc_trail_corner_octant_3) { RC_BRA_BODY(0x050C96, 0x050C84, octant_chain, 0x050C84); }
RC_ROUTINE(0x050C98, rc_trail_corner_octant_4) { RC_BRA_BODY(0x050C98, 0x050C8A, octant_chain, 0x050C8A); }
RC_ROUTINE(0x050C9A, rc_trail_corner_octant_5) { RC_BRA_BODY(0x050C9A, 0x050C88, octant_chain, 0x050C88); }
RC_ROUTINE(0x050C9C, rc_trail_corner_octant_6) { RC_BRA_BODY(0x050C9C, 0x050C7C, octant_chain, 0x050C7C); }
RC_ROUTINE(0x050C9E, rc_trail_corner_octant_7) { RC_BRA_BODY(0x050C9E, 0x050C8C, octant_chain, 0x050C8C); }
