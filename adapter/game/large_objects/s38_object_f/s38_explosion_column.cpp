// The explosion column: seven parts lined up along x through the start position, 16
// pixels apart, each an explosion of type 4 that goes off after its own countdown (over
// 24 frames, the centre part last but one), with fragments thrown from the first six. In
// its sixth frame it wipes the first 4 KB of layer 1, where large object F's body is
// drawn. When every script has ended the parts stay parked; the task has no end of its
// own.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 7;
constexpr uint32_t kStart = 16, kWipe = 22;          // TaskRecord: the start position, the wipe countdown
constexpr uint32_t kWipeFrames = 6;
// The part records: status, attribute, position, countdown, speed and direction, the
// fragments' colour.
constexpr uint32_t kStatus = 0, kAttr = 2, kPos = 6, kDelay = 16, kSpeedDir = 26, kFragColour = 30;
constexpr uint32_t kCentreStatus = 0x8014, kOtherStatus = 0x8034;   // type 4, parked at the end; the others follow the view
constexpr uint32_t kHidden = 0x0020;                  // no colour until the script gives one
constexpr uint32_t kFragmentColour = 0x20;
constexpr uint32_t kFragments = 0x00010002;           // two fragments of type 2, then types 3 and 4

// The x offsets (whole longs with a zero low word) and the countdowns, speeds and
// directions, by part.
constexpr int32_t kOffset[kParts] = {0x0C000000, 0x08000000, 0x04000000, 0, -0x04000000, -0x08000000, -0x0C000000};
constexpr uint32_t kDelays[kParts] = {0, 4, 16, 8, 12, 20, 24};
constexpr uint32_t kSpeedDirs[kParts] = {0x1A01, 0x143D, 0x0E02, 0x0000, 0x0E1F, 0x1423, 0x1A1D};

uint32_t part(uint32_t k) { return CPU.a[6] + PartRecord::size * k; }

// MOVE.W #v,d(A6), or CLR.W d(A6) for 0.
void put_word(uint32_t at, uint32_t v) {
    if (v == 0) {
        RC_CYC(vxm_t_clr(at == CPU.a[6] ? EA_IND : EA_D16, 2)); clr_w_m(at);
    } else {
        RC_CYC(vxm_t_move(EA_IMM, at == CPU.a[6] ? EA_IND : EA_D16, 2)); move_w_m(at, v);
    }
}

}  // namespace

// Init: every part's fields, then the fragments and the explosion starts in the order
// part 0's fragments, each of parts 0-5's start and fragments, part 6's start. A full
// fragment pool is passed over. A task given fewer than seven cells ends at once, before
// it writes one.
RC_ROUTINE(0x03AA6A, rc_large_f_explosion_column_init) {
    if (vxm_part_cells_short(kParts - 1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWipe, kWipeFrames);      // 03AA6A MOVE.W #6,22(A5)
    for (uint32_t k = 0; k < kParts; ++k)                                                // 03AA70 MOVE.W #$8014,(A6) ; #$8034,32(A6) ...
        put_word(part(k) + kStatus, k == 0 ? kCentreStatus : kOtherStatus);
    for (uint32_t k = 0; k < kParts; ++k) put_word(part(k) + kAttr, kHidden);            // 03AA98 MOVE.W #$20,2(A6) ...
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kStart));              // 03AAC2 MOVE.L 16(A5),D0
    for (uint32_t k = 0; k < kParts; ++k) {                                              // 03AAC6 MOVE.L D0,6(A6) ...
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(k) + kPos, CPU.d[0]);
    }
    // On the whole long: y stays, a carry out of x is lost.
    for (uint32_t k = 0; k < kParts; ++k) {                                              // 03AAE2 ADDI.L #$0C000000,6(A6) ...
        if (kOffset[k] == 0) continue;
        RC_CYC(vxm_t_addi(EA_D16, 4));
        if (kOffset[k] > 0) addi_l_m(part(k) + kPos, (uint32_t)kOffset[k]);
        else subi_l_m(part(k) + kPos, (uint32_t)-kOffset[k]);
    }
    for (uint32_t k = 0; k < kParts; ++k) put_word(part(k) + kDelay, kDelays[k]);        // 03AB12 CLR.W 16(A6) ; MOVE.W #4,48(A6) ...
    for (uint32_t k = 0; k < kParts; ++k) put_word(part(k) + kSpeedDir, kSpeedDirs[k]);  // 03AB3A MOVE.W #$1A01,26(A6) ...
    for (uint32_t k = 0; k < kParts; ++k) {                                              // 03AB62 MOVE.B #$20,30(A6) ...
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(k) + kFragColour, kFragmentColour);
    }
    // Part 0's fragments: MOVE.L #$10002,D0 ; JSR ; ADDQ.W #1,D0 ; JSR ; ADDQ.W #1,D0 ; JSR
    // (rc_fragment_spawn keeps D0).
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                         // 03AB8C MOVE.L #$10002,D0
    RC_JSR_L(0x03AB98, rc_fragment_spawn);                                               // 03AB92 JSR rc_fragment_spawn
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03AB98 ADDQ.W #1,D0
    RC_JSR_L(0x03ABA0, rc_fragment_spawn);                                               // 03AB9A JSR rc_fragment_spawn
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03ABA0 ADDQ.W #1,D0
    RC_JSR_L(0x03ABA8, rc_fragment_spawn);                                               // 03ABA2 JSR rc_fragment_spawn
    // Parts 0-5, 38 bytes each from 0x03ABA8: the start, which keeps the countdown and
    // the motion, then the part's fragments, then on to the next part.
    for (uint32_t k = 0; k < kParts - 1; ++k) {
        const uint32_t at = 0x03ABA8 + 38 * k;
        RC_JSR_L(at + 6, rc_obj_explode_begin_keep);                                     // 03ABA8 JSR rc_obj_explode_begin_keep
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                     // 03ABAE MOVE.L #$10002,D0
        RC_JSR_L(at + 18, rc_fragment_spawn);                                            // 03ABB4 JSR rc_fragment_spawn
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                      // 03ABBA ADDQ.W #1,D0
        RC_JSR_L(at + 26, rc_fragment_spawn);                                            // 03ABBC JSR rc_fragment_spawn
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                      // 03ABC2 ADDQ.W #1,D0
        RC_JSR_L(at + 34, rc_fragment_spawn);                                            // 03ABC4 JSR rc_fragment_spawn
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                  // 03ABCA LEA 32(A6),A6
    }
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                              // 03AC8C JMP: part 6's start
}

// A frame: the layer-1 wipe when its countdown runs out, then one explosion step of each
// part, the last a tail. An explosion that ends the task releases the parts and leaves
// A6 past the seventh, on other objects' records: the frame stops there.
RC_ROUTINE(0x03ACC2, rc_large_f_explosion_column_frame) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWipe));                           // 03ACC2 TST.W 22(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03ACC6, 0x03ACD4);                                     // 03ACC6 BEQ.S: wiped already
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWipe, 1);                        // 03ACC8 SUBQ.W #1,22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03ACCC, 0x03ACD4);                                     // 03ACCC BNE.S
    RC_JSR_L(0x03ACD4, rc_layer1_clear);                                                 // 03ACCE JSR rc_layer1_clear
    RC_LABEL(0x03ACD4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                   // 03ACD4 MOVE.B 1(A6),D4
    RC_JSR_L(0x03ACDE, rc_obj_explode_step);                                             // 03ACD8 JSR rc_obj_explode_step
    if (RW(CPU.a[5]) == 0) RC_RTS();                                                     // the task ended
    // Parts 1-5, 14 bytes each from 0x03ACDE.
    for (uint32_t k = 1; k < kParts - 1; ++k) {
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                  // 03ACDE LEA 32(A6),A6
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));               // 03ACE2 MOVE.B 1(A6),D4
        RC_JSR_L(0x03ACEC + 14 * (k - 1), rc_obj_explode_step);                          // 03ACE6 JSR rc_obj_explode_step
        if (RW(CPU.a[5]) == 0) RC_RTS();                                                 // the task ended
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                      // 03AD24 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                   // 03AD28 MOVE.B 1(A6),D4
    RC_JMP_TAIL(rc_obj_explode_step);                                                    // 03AD2C JMP rc_obj_explode_step
}
