// Bullet-cancel state 2, the screen-clearing picture of ship variant 1: after record 0's
// opening animation, eight movers (records 1..8) turn slowly across the screen until
// they first leave a fixed box, then bounce off its edges at random, dropping a trail
// record (9..44) every few frames; the trails play a short ROM animation on every second
// frame and free themselves. When the main phase's duration has run out the movers
// freeze, the trails play out and the object ends.
#include "s12_cancel_end.h"
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// Record 0 of the even states.
constexpr uint32_t kDelay = 18, kDuration = 20, kMainPhase = 24, kTick = 28, kBlastOn = 30;
constexpr uint32_t kOpeningPtr = 58;    // of the slot-56 record
constexpr uint32_t kRecordBytes = 32;
constexpr uint32_t kFirstMover = kRecordBytes, kFirstTrail = 9 * kRecordBytes;
constexpr uint32_t kMovers = 8, kTrails = 36;
// A mover: its trail countdown (the low byte is randomised at the start), direction,
// the frames it still stands, and the byte +0 bit set at its first bounce.
constexpr uint32_t kSpawnCount = 20, kSpawnLow = 21, kHeading = 27, kStand = 29;
constexpr int kBounced = 2;
// A trail record's script pointer.
constexpr uint32_t kTrailScript = 16;
constexpr uint32_t kTrailHead = 0x81000730;     // active, initialised, follows the view; attr
constexpr int kTrailPlaced = 6;                  // w_cancel_mode bit
// The box the movers bounce in.
constexpr uint32_t kBoxBottom = 0x3BFF, kBoxLeft = 0x0400, kBoxRight = 0x4BFF;

// MOVE.W (A0)+,d(A6) and MOVE.L (A0)+,d(A6) for the template and the lists.
inline void take_w(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(to, RW(CPU.a[0]));
    CPU.a[0] += 2;
}
inline void take_l(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(to, RL(CPU.a[0]));
    CPU.a[0] += 4;
}

// The new heading after a bounce, from D1 = the heading: NEG.B D1 ; ANDI.B #$3F,D1 ;
// MOVE.B D1,27(A6) ; BSET #2,(A6).
inline void mirror_heading() {
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);                                         // NEG.B D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kHeading, CPU.d[1]);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kBounced);
}

void movers_state(RC_TAIL_SCOPE) {
    // First run: record 0 and the eight movers from their templates.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCCW_FWD(btst_b(RB(CPU.a[6]), 0), 0x00AEFA, 0x00AF56);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0x81);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CANCEL_TEMPLATE2);
    take_l(CPU.a[6] + kAttr);
    take_l(CPU.a[6] + kX);
    take_w(CPU.a[6] + kSize);
    for (uint32_t off = kOffsets; off < 32; off += 4) take_l(CPU.a[6] + off);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstMover);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kMovers - 1);
    RC_LABEL(0x00AF2E);
    for (int i = 0; i < 6; ++i) {                                   // MOVE.L (A0)+,(A1)+
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0]));
        CPU.a[0] += 4;
        CPU.a[1] += 4;
    }
    RC_JSR_L(0x00AF40, rc_random_tab64a);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] - (24 - kSpawnLow), CPU.d[0]);                // MOVE.B D0,-3(A1)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(CPU.a[1], RL(CPU.a[0]));
    CPU.a[0] += 4;
    CPU.a[1] += 4;
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 4);
    RC_DBRA(7, 0x00AF4A, 0x00AF2E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOpeningPtr, CANCEL_OPENING_LIST);

    RC_LABEL(0x00AF56);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kMainPhase));
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00AF5A, 0x00AF8E);
    // Opening animation: a list frame every second frame until its negative code.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTick, 1); RC_BCC_FWD(vxm_cond(CC_CC), 0x00AF62, 0x00AF8C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTick, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kOpeningPtr));
    take_w(CPU.a[6] + kCode);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00AF72, 0x00AF80);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kMainPhase, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0x83);
    RC_RTS();
    RC_LABEL(0x00AF80);
    take_w(CPU.a[6] + kSize);
    take_l(CPU.a[6] + kOffsets);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kOpeningPtr, CPU.a[0]);
    RC_LABEL(0x00AF8C);
    RC_RTS();

    // Main phase; once the duration has wrapped below 0 only the trails run.
    RC_LABEL(0x00AF8E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDuration));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x00AF92, 0x00B06C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kDuration, 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00AF9A, 0x00AF9E);
    RC_RTS();
    RC_LABEL(0x00AF9E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDelay));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AFA2, 0x00AFB2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kDelay, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AFA8, 0x00AFAC);
    RC_RTS();
    RC_LABEL(0x00AFAC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBlastOn, 1);

    // The movers, each moved, bounced, turned and perhaps dropping a trail.
    RC_LABEL(0x00AFB2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kFirstMover);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kMovers - 1);
    RC_LABEL(0x00AFB8);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kStand));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AFBC, 0x00AFC6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStand, 1);
    RC_BRA_FWD(0x00AFC2, 0x00B05E);
    RC_LABEL(0x00AFC6);
    RC_JSR_L(0x00AFCC, rc_obj_move);
    // The y edges first: a mover outside in both is mirrored for y alone.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00AFD0, 0x00AFD8);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBoxBottom);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00AFD6, 0x00AFEC);
    RC_LABEL(0x00AFD8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kHeading));
    mirror_heading();
    RC_BRA_FWD(0x00AFEA, 0x00B012);
    RC_LABEL(0x00AFEC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBoxLeft);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00AFF4, 0x00AFFC);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBoxRight);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00AFFA, 0x00B012);
    RC_LABEL(0x00AFFC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kHeading));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 32);
    mirror_heading();
    // The turn: a step a frame until the first bounce, then a random one.
    RC_LABEL(0x00B012);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6]), kBounced), 0x00B016, 0x00B01E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kHeading, 1);
    RC_BRA_FWD(0x00B01C, 0x00B02A);
    RC_LABEL(0x00B01E);
    RC_JSR_L(0x00B024, rc_random_byte);
    RC_CYC(vxm_t_shift(1, 2)); asr_b(0, 2);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                            // ADD.B D0,27(A6)
    add_b_m(CPU.a[6] + kHeading, CPU.d[0]);
    RC_LABEL(0x00B02A);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kHeading, 63);
    // A trail every third frame, every seventh once bounced; the countdown reloads even
    // when every trail record is busy.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kSpawnCount, 1);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00B034, 0x00B05E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpawnCount, 2);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[6]), kBounced), 0x00B040, 0x00B048);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpawnCount, 6);
    RC_LABEL(0x00B048);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullet_cancel_obj + kFirstTrail);
    RC_CYC(VXM_T_MOVEQ); moveq(6, kTrails - 1);
    RC_LABEL(0x00B050);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00B052, 0x00B1D0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kRecordBytes);
    RC_DBRA(6, 0x00B05A, 0x00B050);
    RC_LABEL(0x00B05E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kRecordBytes);
    RC_DBRA(7, 0x00B062, 0x00AFB8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bullet_cancel_obj);

    // The trails, once a trail has been placed (the pass lies beyond the templates).
    RC_LABEL(0x00B06C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCCW_FWD(btst_b(RB(CPU.a[6] + 1), kTrailPlaced), 0x00B072, 0x00B1FE);
    RC_RTS();

    // A trail placed where the mover stands, then back to the next mover.
    RC_LABEL(0x00B1D0);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_cancel_mode, kTrailPlaced);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], kTrailHead);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, CANCEL_TRAIL_TEMPLATE);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[0] + kCode, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] + kX, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[0] + kSize, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[0] + kOffsets, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[0] + kTrailScript, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_BRA_BACK(0x00B1FA, 0x00B05E);

    // Shown and stepped on odd frames, hidden on even ones; code 0 frees the record.
    RC_LABEL(0x00B1FE);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kFirstTrail);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kTrails - 1);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                    // no trail seen yet
    RC_LABEL(0x00B206);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B208, 0x00B23A);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x00B214, 0x00B21C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x83);
    RC_BRA_FWD(0x00B21A, 0x00B23A);
    RC_LABEL(0x00B21C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[0] + kTrailScript));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[0] + kCode, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B228, 0x00B22E);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
    RC_BRA_FWD(0x00B22C, 0x00B23A);
    RC_LABEL(0x00B22E);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[0] + kSize, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[0] + kOffsets, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[0] + kTrailScript, CPU.a[1]);
    RC_LABEL(0x00B23A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kRecordBytes);
    RC_DBRA(7, 0x00B23E, 0x00B206);
    // The end: the duration has run out and no trail was left.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kDuration));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B246, 0x00B250);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[6]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B24A, 0x00B250);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(vxm_cancel_end_even);
    RC_LABEL(0x00B250);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x00AEF6, rc_cancel_state2) { RC_TAIL_CALL(movers_state); }
