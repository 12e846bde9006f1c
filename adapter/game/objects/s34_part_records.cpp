// The part-record library that object code of many kinds shares: the next entry of an
// object's spawn list once a part's hit points have fallen to its threshold, the
// rebuild of an object's parts into exploding pieces from a ROM list, the update tail
// that steps those explosions until all are over, and the fill of one part from one ROM
// template entry.
//
// A5 = the object's task, A6 = its part 0 (the spawn list: the part whose hit points
// count). Parts are 32 bytes apart from part 0.
#include "s34_part_records.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

// TaskRecord.
constexpr uint32_t kSpawnList = 54;          // long: the next EffectSpawnEntry

// PartRecord.
constexpr uint32_t kMode = 1, kColour = 2, kCode = 4, kPos = 6, kSize = 10, kOffsets = 12,
                   kHitBox = 16, kHitBoxY = 20, kHitPoints = 24, kDrift = 26, kState = 28, kTimer = 30;
constexpr uint32_t kDelay = 16;              // kept by the explosion start
constexpr uint32_t kScrollWord = 18;         // word: byte +19 names the scroll word
constexpr uint32_t kPartBytes = 32;
constexpr uint32_t kActiveBit = 7;           // of byte +0

// PartRebuildEntry, 14 bytes.
constexpr uint32_t kRbFlags = 0, kRbDelay = 2, kRbFragment = 4, kRbMove = 6, kRbAttr = 10, kRbSource = 12;
constexpr uint32_t kRbBytes = 14;
constexpr uint32_t kRebuiltStatus = 0x80F0;  // plus the entry's flags
constexpr uint32_t kRebuiltScroll = 4;       // byte +19 := 4, byte +18 := 0 until the start

// PartTemplateEntry: the long form is 28 bytes, the short one 16.
constexpr uint32_t kTpCode = 4, kTpSize = 6, kTpOffsets = 8, kTpShortState = 12, kTpHitBox = 12,
                   kTpHitBoxY = 16, kTpHitPoints = 20, kTpState = 24;

}  // namespace

// Takes the next entry of the spawn list when it is due: the threshold word minus the
// part's hit points is not negative. An entry that is not due holds back every later
// one; the end marker (bit 15 of the threshold) stays where it is. A taken entry is used
// up even when the attached-effect pool is full (carry set, D4.w = 0xFFFF).
RC_ROUTINE(0x02C592, rc_spawn_list_call) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kSpawnList));   // 02C592 MOVEA.L 54(A5),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                       // 02C596 MOVE.W (A0)+,D1
    v = RW(rc_postinc(0, 2)); move_w(1, v);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02C598, 0x02C5B6);                                // 02C598 BMI.S: the list has ended
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(1, RW(CPU.a[6] + kHitPoints));        // 02C59A SUB.W 24(A6),D1
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02C59E, 0x02C5B6);                                // 02C59E BMI.S: not yet due
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                       // 02C5A0 MOVE.W (A0)+,D0
    v = RW(rc_postinc(0, 2)); move_w(0, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                                       // 02C5A2 MOVE.L (A0)+,D2
    v = RL(rc_postinc(0, 4)); move_l(2, v);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[6]);                       // 02C5A4 MOVE.L A6,D1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                               // 02C5A6 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                       // 02C5A8 MOVE.W (A0)+,D3
    v = RW(rc_postinc(0, 2)); move_w(3, v);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(1, CPU.d[3]);                          // 02C5AA ADD.L D3,D1
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 02C5AC MOVE.L A0,54(A5)
    RC_JSR_L(0x02C5B6, rc_attached_fx_spawn);                                       // 02C5B0 JSR rc_attached_fx_spawn
    RC_LABEL(0x02C5B6);
    RC_RTS();                                                                       // 02C5B6 RTS
}

// Turns parts 0..D6 into exploding pieces, entry i for part i. Every part first takes
// the position its entry's source part had before the call (all positions are gathered
// on the stack, then handed out from the last part down), and part 0's drift and timer
// byte; then its attribute, status 0x80F0 + flags, delay and displacement, one fragment
// at the new position (a full fragment pool only loses the fragment) and the start of
// its explosion with the first step.
RC_ROUTINE(0x02C5B8, rc_parts_rebuild_from_list) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.a[6]);  // 02C5B8 MOVE.L A6,-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);                       // 02C5BA MOVE.W D6,D5
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kPos);                             // 02C5BC LEA 6(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[4]);                      // 02C5C0 MOVEA.L A4,A2
    RC_LABEL(0x02C5C2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[2] + kRbSource));      // 02C5C2 MOVE.W 12(A2),D0
    RC_CYC(vxm_t_move(EA_D8X, EA_PREDEC, 4));                                       // 02C5C6 MOVE.L 0(A1,D0.W),-(A7)
    v = RL(CPU.a[1] + rc_sx_w(CPU.d[0])); move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + kRbBytes);                         // 02C5CA LEA 14(A2),A2
    RC_DBRA(5, 0x02C5CE, 0x02C5C2);                                                 // 02C5CE DBRA D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);                       // 02C5D2 MOVE.W D6,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[6]);                       // 02C5D4 MOVE.W D6,D7
    RC_CYC(vxm_t_shift(2, 5)); lsl_w(7, 5);                                         // 02C5D6 LSL.W #5,D7
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[6] + rc_sx_w(CPU.d[7]));               // 02C5D8 LEA 0(A6,D7.W),A2
    RC_LABEL(0x02C5DC);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                      // 02C5DC MOVE.L (A7)+,6(A2)
    v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[2] + kPos, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[2] + kDrift, RW(CPU.a[6] + kDrift));   // 02C5E0 MOVE.W 26(A6),26(A2)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[2] + kTimer, RB(CPU.a[6] + kTimer));   // 02C5E6 MOVE.B 30(A6),30(A2)
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] - kPartBytes);                       // 02C5EC LEA -32(A2),A2
    RC_DBRA(5, 0x02C5F0, 0x02C5DC);                                                 // 02C5F0 DBRA D5
    RC_LABEL(0x02C5F4);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kColour, RW(CPU.a[4] + kRbAttr));   // 02C5F4 MOVE.W 10(A4),2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, kRebuiltScroll);      // 02C5FA MOVE.W #4,18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kRebuiltStatus);                // 02C600 MOVE.W #$80F0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[4] + kRbFlags));          // 02C604 ADD.W (A4),D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[0]);             // 02C606 MOVE.W D0,(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kDelay, RW(CPU.a[4] + kRbDelay));   // 02C608 MOVE.W 2(A4),16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kRbMove));        // 02C60E MOVE.L 6(A4),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);        // 02C612 ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 02C616 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kRbFragment));    // 02C618 MOVE.W 4(A4),D0
    RC_JSR_L(0x02C622, rc_fragment_spawn);                                          // 02C61C JSR rc_fragment_spawn
    RC_JSR_L(0x02C628, rc_obj_explode_begin_keep);                                  // 02C622 JSR rc_obj_explode_begin_keep
    RC_CYC(vxm_t_lea(EA_D16)); lea(4, CPU.a[4] + kRbBytes);                         // 02C628 LEA 14(A4),A4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);                       // 02C62C LEA 32(A6),A6
    RC_DBRA(6, 0x02C630, 0x02C5F4);                                                 // 02C630 DBRA D6
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4));                                       // 02C634 MOVEA.L (A7)+,A6
    v = RL(rc_postinc(7, 4)); movea_l(6, v);
    RC_RTS();                                                                       // 02C636 RTS
}

void rc_parts_explode_until_done(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                               // 02C63A MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                               // 02C63C MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[6]);                       // 02C63E MOVE.W D6,D7
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                      // 02C640 MOVEA.L A6,A1
    RC_LABEL(0x02C642);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(5, RB(CPU.a[1] + kColour));            // 02C642 OR.B 2(A1),D5
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + kPartBytes);                       // 02C646 LEA 32(A1),A1
    RC_DBRA(7, 0x02C64A, 0x02C642);                                                 // 02C64A DBRA D7
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[5]);                                   // 02C64E TST.W D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C650, 0x02C658);                                // 02C650 BNE.S: still showing
    RC_JMP_TAIL(rc_obj_task_end);                                                   // 02C652 JMP rc_obj_task_end
    RC_LABEL(0x02C658);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));          // 02C658 MOVE.B 1(A6),D4
    RC_JSR_L(0x02C662, rc_obj_explode_step);                                        // 02C65C JSR rc_obj_explode_step
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPartBytes);                       // 02C662 LEA 32(A6),A6
    RC_DBRA(6, 0x02C666, 0x02C658);                                                 // 02C666 DBRA D6
    RC_RTS();                                                                       // 02C66A RTS
}

// Fills part D0.w (A6 + D0.w x 32, the offset a signed word) from the template at A0,
// which stays where it is: one entry may fill several parts. The position words +6/+8
// are never written. A short entry's part is made active and gets no hit box, hit points
// or drift.
RC_ROUTINE(0x02C77E, rc_part_init_indexed) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                       // 02C77E MOVE.W D0,D1
    RC_CYC(vxm_t_shift(2, 5)); lsl_w(1, 5);                                         // 02C780 LSL.W #5,D1
    RC_CYC(vxm_t_lea(EA_D8X)); lea(1, CPU.a[6] + rc_sx_w(CPU.d[1]));               // 02C782 LEA 0(A6,D1.W),A1
    RC_CYC(vxm_t_move(EA_IND, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[0]));        // 02C786 MOVE.L (A0),(A1)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02C788, 0x02C7B6);                                // 02C788 BPL.S: the short form
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[0] + kTpCode));          // 02C78A MOVE.W 4(A0),4(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[0] + kTpSize));          // 02C790 MOVE.W 6(A0),10(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[0] + kTpOffsets));    // 02C796 MOVE.L 8(A0),12(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kHitBox, RL(CPU.a[0] + kTpHitBox));      // 02C79C MOVE.L 12(A0),16(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kHitBoxY, RL(CPU.a[0] + kTpHitBoxY));    // 02C7A2 MOVE.L 16(A0),20(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kHitPoints, RL(CPU.a[0] + kTpHitPoints)); // 02C7A8 MOVE.L 20(A0),24(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kState, RL(CPU.a[0] + kTpState));        // 02C7AE MOVE.L 24(A0),28(A1)
    RC_RTS();                                                                       // 02C7B4 RTS
    RC_LABEL(0x02C7B6);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[1], kActiveBit);           // 02C7B6 BSET #7,(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[0] + kTpCode));          // 02C7BA MOVE.W 4(A0),4(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, RW(CPU.a[0] + kTpSize));          // 02C7C0 MOVE.W 6(A0),10(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, RL(CPU.a[0] + kTpOffsets));    // 02C7C6 MOVE.L 8(A0),12(A1)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                               // 02C7CC MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kHitBox, CPU.d[1]);   // 02C7CE MOVE.L D1,16(A1)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kHitBoxY, CPU.d[1]);  // 02C7D2 MOVE.L D1,20(A1)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kHitPoints, CPU.d[1]);   // 02C7D6 MOVE.L D1,24(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + kState, RL(CPU.a[0] + kTpShortState));  // 02C7DA MOVE.L 12(A0),28(A1)
    RC_RTS();                                                                       // 02C7E0 RTS
}
