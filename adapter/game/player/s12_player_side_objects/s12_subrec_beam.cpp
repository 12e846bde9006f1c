// The satellites' attack state in front of the ship: the first record's move to its
// place at the nose, the beam upkeep of each style (the BeamRecord kept at the nose and
// grown 16 pixels a frame, the end effect in pool cell 20, one beam segment a frame in
// the first free of cells 0-22) and the start-up cell 21 that the end of the attack
// script places. Every frame of the attack state draws the first record.
//
// Registers as the driver sets them: A6 the first sub-record, A4 the PlayerRecord, A5
// the slot-56 record (+12 for player 2), D7 = 1 for player 1, 0 for player 2.
#include "vxm_rom_data_moves.h"
#include "s12_subrec_fields.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// BeamRecord fields.
constexpr uint32_t kBeamBase = 2, kBeamLength = 6, kBeamOffScreen = 12, kBeamPower = 14;
constexpr uint32_t kBeamEndX = 16, kBeamEndCopy = 18, kBeamPowerFull = 28;
constexpr uint32_t kTipCountdown = 22;
// Pool cells.
constexpr uint32_t kCellBytes = 32, kEndCell = 20 * kCellBytes, kStartupCell = 21 * kCellBytes;
constexpr uint32_t kSegmentCells = 23;
constexpr uint32_t kSegmentOffset = 30;    // word of the slot-56 record
// The slot-57 record's start-up displacement words.
constexpr uint32_t kDisplacement1 = w_task_records + 57 * 64 + 4;
constexpr uint32_t kDisplacement2 = w_task_records + 57 * 64 + 8;

// The scripted sequence's per-player words that put a style-1 beam on the style-0 path.
constexpr uint32_t kStyle0Force1 = w_p1_type_phase, kStyle0Force2 = w_p2_type_phase;

constexpr uint32_t kBeamAhead = 0x08000000;   // 32 pixels ahead of the ship, in x
constexpr uint32_t kGrowth = 0x0400;
constexpr uint32_t kEndEffectNear = 0x1400;

// What the two styles' upkeep differs in.
struct BeamStyle {
    bool style1;               // kind-9 end effect, segment limits by level alone
    uint32_t end_templates;    // two-level table by kind and level
    uint32_t segment_templates;
    uint32_t segment_limits;   // by kind and level (style 0), by level (style 1)
    uint32_t scan_loop_at;     // the segment scan's DBRA
};
constexpr BeamStyle kStyle0 = {false, BEAM_END_TEMPLATES, BEAM_SEGMENT_TEMPLATES, BEAM_SEGMENT_LIMITS, 0x00E6F8};
constexpr BeamStyle kStyle1 = {true, BEAM_END_TEMPLATES_S1, BEAM_SEGMENT_TEMPLATES_S1, BEAM_SEGMENT_LIMITS_S1,
                               0x00E8C2};

enum BeamEntry { kAtDx, kAtDraw };

// A two-level table: A2 := the long at table + 4 x kind, then the long there + 4 x level;
// D0 = 4 x kind, D1 = 4 x level.
inline void kind_level_template(uint32_t table) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kKind)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, table);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kPlLevel)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[1])));
}

// MOVE.L (A2)+,d(A0)
inline void template_long(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(to, RL(CPU.a[2]));
    CPU.a[2] += 4;
}
inline void template_word(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(to, RW(CPU.a[2]));
    CPU.a[2] += 2;
}

// The player's beam end word, pool, tip, beam and ship dx, with the style-0 force word
// for the style-1 upkeep: A0, A1, A2, A3, D4 (and D0).
inline void select_records(bool with_force) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    const bool p1 = CPU.d[7] & 0xFFFF;
    RC_BCC_FOLDED(!p1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p1 ? w_beam_end1 : w_beam_end2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, p1 ? w_player_pool1 : w_player_pool2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, p1 ? w_beam_tip1 : w_beam_tip2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, p1 ? w_beam1 : w_beam2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(p1 ? w_player1_dx : w_player2_dx));
    if (with_force) { RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(p1 ? kStyle0Force1 : kStyle0Force2)); }
    if (p1) RC_BRA_FOLDED();
}

// The segment scan's turns over cells in use (status bit 15 set), whose DBRA is taken,
// in one step: TST.W (A0) ; BPL.S (not taken) ; LEA 32(A0),A0 ; DBRA D0 (a check point),
// 34 cycles a turn. Where none of their check points can reach the cycle limit nothing
// else runs until the last of them, so the cells cannot change; they are passed together:
// A0 and D0 moved on, the flags of the last TST.W, their cycles and check points. The
// free cell, the turn whose DBRA expires and the turn that can reach the limit run as
// written.
constexpr uint64_t kScanTurn = (uint64_t)vxm_t_tst(EA_IND, 2) + VXM_T_BCCS_NOT_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
inline void busy_cells_in_one_step(const BeamStyle& st) {
    using namespace vxm_bus_detail;
    CpuState& c = vxm_cpu;
    const uint32_t first = c.a[0] & 0xFFFFFF;
    if (first & 1) return;
    const uint8_t* p = vxm_one_step_bytes(first, 2);
    if (!p || !(p[0] & 0x80)) return;
    uint64_t most = vxm_one_step_turns(kScanTurn);
    if (most > (c.d[0] & 0xFFFF)) most = c.d[0] & 0xFFFF;   // DBRAs still taken
    const uint64_t in_page = (0xFFFEu - (first & 0xFFFF)) / kCellBytes + 1;
    if (most > in_page) most = in_page;
    // Eight cells a step while eight are left: their status bytes ANDed together keep bit 7
    // only where all eight are in use.
    constexpr uint64_t k = kCellBytes;
    uint64_t n = 0;
    for (const uint8_t* q = p; most - n >= 8 && (q[0] & q[k] & q[2 * k] & q[3 * k] & q[4 * k] & q[5 * k] & q[6 * k] & q[7 * k] & 0x80);
         q += 8 * k)
        n += 8;
    while (n < most && (p[n * k] & 0x80)) ++n;
    if (n == 0) return;
    tst_w(be16(p + (n - 1) * kCellBytes));
    c.a[0] += (uint32_t)n * kCellBytes;
    vxm_one_step_dbra(0, n);
    vxm_one_step_charge(kScanTurn * n, n, st.scan_loop_at, 4 * n);
}

// From the ship-dx adjustment to the end, and the draw alone.
void beam_body(RC_TAIL_SCOPE, const BeamStyle& st, BeamEntry entry) {
    if (entry == kAtDraw) goto L_0x00E770;

    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0100);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kPlPos));
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kBeamAhead);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[3] + kBeamBase, CPU.d[0]);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[3]), 4), 0x00E61A, 0x00E62A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[3] + kBeamPower, RW(CPU.a[3] + kBeamPowerFull));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[3] + kBeamOffScreen);
    RC_BRA_FWD(0x00E626, 0x00E6B0);
    // A pass-through hit leaves the power word negative for its owner to renew; an
    // unblocked beam renews it here, so that parts it passes do not gain hit points.
    RC_LABEL(0x00E62A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[3] + kBeamPower));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00E62E, 0x00E636);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[3] + kBeamPower, RW(CPU.a[3] + kBeamPowerFull));
    RC_LABEL(0x00E636);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[3] + kBeamOffScreen));
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00E63A, 0x00E6B0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[2] + kTipCountdown));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E642, 0x00E64C);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #1,22(A2)
    sub_w_m(CPU.a[2] + kTipCountdown, 1);
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00E648, 0x00E6D8);

    // Growing; the end effect goes into cell 20 once per growth.
    RC_LABEL(0x00E64C);
    RC_CYC(vxm_t_addi(EA_D16, 2));                                  // ADDI.W #$400,6(A3)
    add_w_m(CPU.a[3] + kBeamLength, kGrowth);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); RC_BCCW_FWD(bset_b_m(CPU.a[6] + 1, 7), 0x00E656, 0x00E6D8);
    kind_level_template(st.end_templates);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[1] + kEndCell);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], st.style1 ? 0x8009 : 0x8005);
    template_long(CPU.a[0] + 2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] + kX, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                       // MOVE.W (A2)+,D5
    move_w(5, RW(rc_postinc(2, 2)));
    if (!st.style1) {
        for (uint32_t off = 10; off < 30; off += 4) template_long(CPU.a[0] + off);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 29, CPU.d[7]);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 30, RB(CPU.a[6] + kAttr));
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[4] + kPlLevel));
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, BEAM_END_BYTES);
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1)); move_b_m(CPU.a[0] + 31, RB(CPU.a[2] + rc_sx_w(CPU.d[2])));
    } else {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                        // ADD.W D5,6(A0)
        add_w_m(CPU.a[0] + kX, CPU.d[5]);
        for (uint32_t off = 10; off < 26; off += 4) template_long(CPU.a[0] + off);
        template_word(CPU.a[0] + 26);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[0] + kX), kEndEffectNear);
        if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                      // BCC.S far
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 28, 5);
            RC_BRA_FOLDED();
        } else {
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + 28);
            RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[0] + 24, RW(CPU.a[0] + 26));
        }
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 29, CPU.d[7]);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 30, RB(CPU.a[6] + kAttr));
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1)); move_b_m(CPU.a[0] + 31, RB(CPU.a[2]));
        CPU.a[2] += 1;
    }
    // The first growth of a beam shows the first record and places no segment.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); RC_BCC_FWD(bset_b_m(CPU.a[3] + 1, 0), 0x00E69C, 0x00E6A6);
    RC_JSR_L(0x00E6A2, rc_sprite_add_obj);
    RC_BRA_FWD(0x00E6A2, 0x00E77E);
    RC_LABEL(0x00E6A6);
    if (st.style1) {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[0] + 24, RW(CPU.a[0] + 26));
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + 28);
    }
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + 1, 7);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[3] + kBeamEndCopy));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0200);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kX, CPU.d[0]);
    RC_BRA_FWD(0x00E6AE, 0x00E6D8);

    // Stopped: the length held at the stopping x, the end effect to be placed again.
    RC_LABEL(0x00E6B0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 1, 7);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[3] + kBeamEndX));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[3] + kBeamEndCopy, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                             // SUB.W 2(A3),D0
    sub_w(0, RW(CPU.a[3] + kBeamBase));
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00E6CA, 0x00E6CE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x00E6CE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[3] + kBeamLength, CPU.d[0]);

    // One segment in the first free cell of 0-22, at the first record less the ship's
    // movement of this frame.
    RC_LABEL(0x00E6D8);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[1]);  // MOVEA.L A1,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSegmentCells - 1);
    RC_LABEL(0x00E6DE);
    busy_cells_in_one_step(st);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00E6E0, 0x00E6FE);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kCellBytes);
    RC_DBRA_TWIN(0, 0x00E6F8, 0x00E6DE, st.scan_loop_at - 0x00E6F8);   // DBRA D0,scan: style 1's at its own
    RC_BRA_FWD(0x00E6FA, 0x00E770);
    RC_LABEL(0x00E6FE);
    kind_level_template(st.segment_templates);
    template_long(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                       // MOVE.W (A2)+,D2
    move_w(2, RW(rc_postinc(2, 2)));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                             // ADD.W 30(A5),D2
    add_w(2, RW(CPU.a[5] + kSegmentOffset));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kCode, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] + kX, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // SUB.W D4,6(A0)
    sub_w_m(CPU.a[0] + kX, CPU.d[4]);
    for (uint32_t off = 10; off < 26; off += 4) template_long(CPU.a[0] + off);
    template_word(CPU.a[0] + 26);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 28, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 29, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[0] + 30, RW(CPU.a[0] + kAttr));
    // The code offset steps with each segment placed and restarts when it meets its limit.
    if (!st.style1) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kKind)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, st.segment_limits);
        RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));
    } else {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, st.segment_limits);
    }
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4));                           // MOVE.L 0(A2,D1.W),D2
    move_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // ADD.W D2,30(A5)
    add_w_m(CPU.a[5] + kSegmentOffset, CPU.d[2]);
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kSegmentOffset));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E766, 0x00E770);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSegmentOffset);

    // The first record, unless the player's record hides it; variant 1 adds the glow.
    RC_LABEL(0x00E770);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(btst_b(RB(CPU.a[4] + kPlStatus1), 7), 0x00E776, 0x00E77E);
    RC_JSR_L(0x00E77E, rc_sprite_add_obj);
    RC_LABEL(0x00E77E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kPlVariant), 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E784, 0x00E790);
    RC_BRA_TAIL_BACK(0x00E78C, 0x00E3DE, rc_subrec_glow_step_draw);
    RC_LABEL(0x00E790);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x00E5E6, rc_subrec_beam_step) {
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); if (RC_BCCW_FOLDED(!btst_b(RB(CPU.a[6]), 5))) {  // BEQ.W draw
        RC_TAIL_CALL(beam_body, kStyle0, kAtDraw);
    }
    select_records(false);
    RC_TAIL_CALL(beam_body, kStyle0, kAtDx);
}

// Style 1; while the player's style-0 force word is set, the style-0 upkeep itself.
RC_ROUTINE(0x00E79C, rc_subrec_beam_step_s1) {
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); if (RC_BCCW_FOLDED(!btst_b(RB(CPU.a[6]), 5))) {
        RC_TAIL_CALL(beam_body, kStyle1, kAtDraw);
    }
    select_records(true);
    RC_BCCW_BODY(!vxm_cond(CC_EQ), 0x00E7CC, 0x00E604, beam_body, kStyle0, kAtDx);  // BNE.W into the style-0 code
    RC_TAIL_CALL(beam_body, kStyle1, kAtDx);
}

namespace {

// Cell 21 from a start-up template: status, attr and code, the displacement word into
// the slot-57 record, +10..+25, then the player marker and 4 x level at +26 and +27.
// Leaves A1 at the cell, A2 after the template's first 24 bytes, D1 = 4 x level.
inline void startup_common() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[2])); CPU.a[2] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 2)); move_w_m(CPU.a[0], RW(CPU.a[2])); CPU.a[2] += 2;
    for (uint32_t off = 10; off < 26; off += 4) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + off, RL(CPU.a[2]));
        CPU.a[2] += 4;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + 26, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kPlLevel)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + 27, CPU.d[1]);
}

// A1 := the player's cell 21, A0 := its displacement word.
inline void startup_cells() {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    const bool p1 = CPU.d[7] & 0xFFFF;
    RC_BCC_FOLDED(!p1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, (p1 ? w_player_pool1 : w_player_pool2) + kStartupCell);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p1 ? kDisplacement1 : kDisplacement2);
    if (p1) RC_BRA_FOLDED();
}

void startup_fill_s0(RC_TAIL_SCOPE) {
    startup_cells();
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kKind)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kPlLevel));
    RC_CYC(vxm_t_mulu(12, EA_IMM));                                 // MULU #12,D1
    mulu(1, 12);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, BEAM_STARTUP_TEMPLATES);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));
    startup_common();
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[1] + 28, RL(CPU.a[2])); CPU.a[2] += 4;
    RC_RTS();
}

}  // namespace

// Style 0: the 28-byte template for kind and level.
RC_ROUTINE(0x00E524, rc_beam_startup_fill) { RC_TAIL_CALL(startup_fill_s0); }

// Style 1: the 26-byte template for the level, coloured and framed by the ship variant;
// while the player's style-0 force word is set, the style-0 cell.
RC_ROUTINE(0x00E57C, rc_beam_startup_fill_s1) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    {
        const bool p1 = CPU.d[7] & 0xFFFF;
        RC_BCC_FOLDED(!p1);
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(p1 ? kStyle0Force1 : kStyle0Force2));
        if (p1) RC_BRA_FOLDED();
    }
    RC_BCCW_BODY(!vxm_cond(CC_EQ), 0x00E594, 0x00E524, startup_fill_s0);           // BNE.W back to the style-0 fill
    startup_cells();
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPlLevel)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, BEAM_STARTUP_TEMPLATES_S1);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));
    startup_common();
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[1] + 28, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPlVariant));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                            // ADD.B D0,2(A1)
    add_b_m(CPU.a[1] + kAttr, CPU.d[0]);
    RC_CYC(vxm_t_mulu(20, EA_IMM));                                 // MULU #20,D0
    mulu(0, 20);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + 30, CPU.d[0]);
    RC_RTS();
}

// The first record to its place in front of the ship by radius and direction, y scaled
// as the offset draw scales it (1.5 for variant 0, 1.25 for the others, none in style 1).
RC_ROUTINE(0x00ED2C, rc_subrec_offset_move) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kRadius));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00ED32, 0x00ED66);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x00ED3E, rc_velocity_64);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // ADD.W D2,6(A6)
    add_w_m(CPU.a[6] + kX, CPU.d[2]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00ED46, 0x00ED62);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlVariant));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00ED4C, 0x00ED5A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(0, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[0]);
    RC_BRA_FWD(0x00ED56, 0x00ED62);
    RC_LABEL(0x00ED5A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(0, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[0]);
    RC_LABEL(0x00ED62);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // ADD.W D3,8(A6)
    add_w_m(CPU.a[6] + kY, CPU.d[3]);
    RC_LABEL(0x00ED66);
    RC_RTS();
}

// Entry points inside the ROM data behind these routines: nothing here is code the game
// runs; each runs the moves its data reads as, then stops as untraced code after them.
RC_ROUTINE(0x00F0A2, rc_00f0a2) { vxm_rom_data_moves(0x00F0A2); }
RC_ROUTINE(0x00F0EC, rc_00f0ec) { vxm_rom_data_moves(0x00F0EC); }
RC_ROUTINE(0x00F136, rc_00f136) { vxm_rom_data_moves(0x00F136); }
RC_ROUTINE(0x00F180, rc_00f180) { vxm_rom_data_moves(0x00F180); }
RC_ROUTINE(0x00F25E, rc_00f25e) { vxm_rom_data_moves(0x00F25E); }
RC_ROUTINE(0x00F2A8, rc_00f2a8) { vxm_rom_data_moves(0x00F2A8); }
RC_ROUTINE(0x00F2F2, rc_00f2f2) { vxm_rom_data_moves(0x00F2F2); }
RC_ROUTINE(0x00F652, rc_00f652) { vxm_rom_data_moves(0x00F652); }
RC_ROUTINE(0x00F69C, rc_00f69c) { vxm_rom_data_moves(0x00F69C); }
RC_ROUTINE(0x00F6E6, rc_00f6e6) { vxm_rom_data_moves(0x00F6E6); }
