// Bullet-cancel state 2, the screen-clearing picture of ship variant 1: after record 0's
// opening animation, eight movers (records 1..8) turn slowly across the screen until
// they first leave a fixed box, then bounce off its edges at random, dropping a trail
// record (9..44) every few frames; the trails play a short ROM animation on every second
// frame and free themselves. When the main phase's duration has run out the movers
// freeze, the trails play out and the object ends.
#include "s12_cancel_end.h"
#include "s12_cancel_ops.h"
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
    move_w(CPU.a[0], EA_POSTINC, to, EA_D16);
    CPU.a[0] += 2;
}
inline void take_l(uint32_t to) {
    move_l(CPU.a[0], EA_POSTINC, to, EA_D16);
    CPU.a[0] += 4;
}

// The new heading after a bounce, from D1 = the heading: NEG.B D1 ; ANDI.B #$3F,D1 ;
// MOVE.B D1,27(A6) ; BSET #2,(A6).
inline void mirror_heading() {
    RC_CYC(vxm_t_clr(EA_DN, 1)); rc_set_b(CPU.d[1], vxm_flags_neg(CPU.d[1], 1));   // NEG.B D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); rc_set_b(CPU.d[1], CPU.d[1] & 63); nz_b(CPU.d[1]);
    store_b(1, CPU.a[6] + kHeading, EA_D16);
    bset(CPU.a[6], kBounced, EA_IND);
}

void movers_state(RC_TAIL_SCOPE) {
    // First run: record 0 and the eight movers from their templates.
    RC_BCCW_FWD(btst(CPU.a[6], 0, EA_IND), 0x00AEFA, 0x00AF56);
    move_b_imm(CPU.a[6], EA_IND, 0x81);
    lea(0, CANCEL_TEMPLATE2, EA_ABSL);
    take_l(CPU.a[6] + kAttr);
    take_l(CPU.a[6] + kX);
    take_w(CPU.a[6] + kSize);
    for (uint32_t off = kOffsets; off < 32; off += 4) take_l(CPU.a[6] + off);
    lea(1, CPU.a[6] + kFirstMover, EA_D16);
    moveq(7, kMovers - 1);
    RC_LABEL(0x00AF2E);
    for (int i = 0; i < 6; ++i) {                                   // MOVE.L (A0)+,(A1)+
        move_l(CPU.a[0], EA_POSTINC, CPU.a[1], EA_POSTINC);
        CPU.a[0] += 4;
        CPU.a[1] += 4;
    }
    RC_JSR_L(0x00AF40, rc_random_tab64a);
    store_b(0, CPU.a[1] - (24 - kSpawnLow), EA_D16);                // MOVE.B D0,-3(A1)
    move_l(CPU.a[0], EA_POSTINC, CPU.a[1], EA_POSTINC);
    CPU.a[0] += 4;
    CPU.a[1] += 4;
    lea(1, CPU.a[1] + 4, EA_D16);
    RC_DBRA(7, 0x00AF4A, 0x00AF2E);
    move_l_imm(CPU.a[5] + kOpeningPtr, EA_D16, CANCEL_OPENING_LIST);

    RC_LABEL(0x00AF56);
    tst_w(CPU.a[6] + kMainPhase, EA_D16);
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00AF5A, 0x00AF8E);
    // Opening animation: a list frame every second frame until its negative code.
    RC_BCC_FWD(!subq_w(CPU.a[6] + kTick, 1, EA_D16), 0x00AF62, 0x00AF8C);
    move_w_imm(CPU.a[6] + kTick, EA_D16, 1);
    load_a(0, CPU.a[5] + kOpeningPtr, EA_D16);
    take_w(CPU.a[6] + kCode);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00AF72, 0x00AF80);
    move_w_imm(CPU.a[6] + kMainPhase, EA_D16, 1);
    move_b_imm(CPU.a[6], EA_IND, 0x83);
    RC_RTS();
    RC_LABEL(0x00AF80);
    take_w(CPU.a[6] + kSize);
    take_l(CPU.a[6] + kOffsets);
    store_a(0, CPU.a[5] + kOpeningPtr, EA_D16);
    RC_LABEL(0x00AF8C);
    RC_RTS();

    // Main phase; once the duration has wrapped below 0 only the trails run.
    RC_LABEL(0x00AF8E);
    tst_w(CPU.a[6] + kDuration, EA_D16);
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x00AF92, 0x00B06C);
    subq_w(CPU.a[6] + kDuration, 1, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00AF9A, 0x00AF9E);
    RC_RTS();
    RC_LABEL(0x00AF9E);
    tst_w(CPU.a[6] + kDelay, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AFA2, 0x00AFB2);
    subq_w(CPU.a[6] + kDelay, 1, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AFA8, 0x00AFAC);
    RC_RTS();
    RC_LABEL(0x00AFAC);
    move_w_imm(CPU.a[6] + kBlastOn, EA_D16, 1);

    // The movers, each moved, bounced, turned and perhaps dropping a trail.
    RC_LABEL(0x00AFB2);
    lea(6, CPU.a[6] + kFirstMover, EA_D16);
    moveq(7, kMovers - 1);
    RC_LABEL(0x00AFB8);
    tst_b(CPU.a[6] + kStand, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00AFBC, 0x00AFC6);
    subq_b(CPU.a[6] + kStand, 1, EA_D16);
    RC_BRA_FWD(0x00AFC2, 0x00B05E);
    RC_LABEL(0x00AFC6);
    RC_JSR_L(0x00AFCC, rc_obj_move);
    // The y edges first: a mover outside in both is mirrored for y alone.
    load_w(0, CPU.a[6] + kY, EA_D16);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00AFD0, 0x00AFD8);
    cmpi_w_dn(0, kBoxBottom);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00AFD6, 0x00AFEC);
    RC_LABEL(0x00AFD8);
    load_b(1, CPU.a[6] + kHeading, EA_D16);
    mirror_heading();
    RC_BRA_FWD(0x00AFEA, 0x00B012);
    RC_LABEL(0x00AFEC);
    load_w(0, CPU.a[6] + kX, EA_D16);
    cmpi_w_dn(0, kBoxLeft);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00AFF4, 0x00AFFC);
    cmpi_w_dn(0, kBoxRight);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00AFFA, 0x00B012);
    RC_LABEL(0x00AFFC);
    load_b(1, CPU.a[6] + kHeading, EA_D16);
    RC_CYC(vxm_t_addi(EA_DN, 1)); rc_set_b(CPU.d[1], vxm_flags_add(32, CPU.d[1], 1, 1));
    mirror_heading();
    // The turn: a step a frame until the first bounce, then a random one.
    RC_LABEL(0x00B012);
    RC_BCC_FWD(btst(CPU.a[6], kBounced, EA_IND), 0x00B016, 0x00B01E);
    addq_b(CPU.a[6] + kHeading, 1, EA_D16);
    RC_BRA_FWD(0x00B01C, 0x00B02A);
    RC_LABEL(0x00B01E);
    RC_JSR_L(0x00B024, rc_random_byte);
    RC_CYC(vxm_t_shift(1, 2)); rc_set_b(CPU.d[0], vxm_flags_shift(VXM_ASR, CPU.d[0], 2, 1));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                            // ADD.B D0,27(A6)
    WB(CPU.a[6] + kHeading, vxm_flags_add(CPU.d[0], RB(CPU.a[6] + kHeading), 1, 1));
    RC_LABEL(0x00B02A);
    andi_b(CPU.a[6] + kHeading, 63, EA_D16);
    // A trail every third frame, every seventh once bounced; the countdown reloads even
    // when every trail record is busy.
    RC_BCC_FWD(!subq_w(CPU.a[6] + kSpawnCount, 1, EA_D16), 0x00B034, 0x00B05E);
    move_w_imm(CPU.a[6] + kSpawnCount, EA_D16, 2);
    RC_BCC_FWD(!btst(CPU.a[6], kBounced, EA_IND), 0x00B040, 0x00B048);
    move_w_imm(CPU.a[6] + kSpawnCount, EA_D16, 6);
    RC_LABEL(0x00B048);
    lea(0, w_bullet_cancel_obj + kFirstTrail, EA_ABSL);
    moveq(6, kTrails - 1);
    RC_LABEL(0x00B050);
    tst_w(CPU.a[0], EA_IND);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00B052, 0x00B1D0);
    lea(0, CPU.a[0] + kRecordBytes, EA_D16);
    RC_DBRA(6, 0x00B05A, 0x00B050);
    RC_LABEL(0x00B05E);
    lea(6, CPU.a[6] + kRecordBytes, EA_D16);
    RC_DBRA(7, 0x00B062, 0x00AFB8);
    lea(6, w_bullet_cancel_obj, EA_ABSL);

    // The trails, once a trail has been placed (the pass lies beyond the templates).
    RC_LABEL(0x00B06C);
    RC_BCCW_FWD(btst(CPU.a[6] + 1, kTrailPlaced, EA_D16), 0x00B072, 0x00B1FE);
    RC_RTS();

    // A trail placed where the mover stands, then back to the next mover.
    RC_LABEL(0x00B1D0);
    bset(w_cancel_mode, kTrailPlaced, EA_ABSL);
    move_l_imm(CPU.a[0], EA_IND, kTrailHead);
    lea(1, CANCEL_TRAIL_TEMPLATE, EA_ABSL);
    move_w(CPU.a[1], EA_POSTINC, CPU.a[0] + kCode, EA_D16); CPU.a[1] += 2;
    move_l(CPU.a[6] + kX, EA_D16, CPU.a[0] + kX, EA_D16);
    move_w(CPU.a[1], EA_POSTINC, CPU.a[0] + kSize, EA_D16); CPU.a[1] += 2;
    move_l(CPU.a[1], EA_POSTINC, CPU.a[0] + kOffsets, EA_D16); CPU.a[1] += 4;
    move_l(CPU.a[1], EA_POSTINC, CPU.a[0] + kTrailScript, EA_D16); CPU.a[1] += 4;
    RC_BRA_BACK(0x00B1FA, 0x00B05E);

    // Shown and stepped on odd frames, hidden on even ones; code 0 frees the record.
    RC_LABEL(0x00B1FE);
    lea(0, CPU.a[6] + kFirstTrail, EA_D16);
    moveq(7, kTrails - 1);
    moveq(6, 0);                                                    // no trail seen yet
    RC_LABEL(0x00B206);
    tst_w(CPU.a[0], EA_IND);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B208, 0x00B23A);
    moveq(6, 1);
    RC_BCC_FWD(btst(w_frame_count + 1, 0, EA_ABSL), 0x00B214, 0x00B21C);
    move_b_imm(CPU.a[0], EA_IND, 0x83);
    RC_BRA_FWD(0x00B21A, 0x00B23A);
    RC_LABEL(0x00B21C);
    move_b_imm(CPU.a[0], EA_IND, 0x81);
    load_a(1, CPU.a[0] + kTrailScript, EA_D16);
    move_w(CPU.a[1], EA_POSTINC, CPU.a[0] + kCode, EA_D16); CPU.a[1] += 2;
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B228, 0x00B22E);
    clr_w(CPU.a[0], EA_IND);
    RC_BRA_FWD(0x00B22C, 0x00B23A);
    RC_LABEL(0x00B22E);
    move_w(CPU.a[1], EA_POSTINC, CPU.a[0] + kSize, EA_D16); CPU.a[1] += 2;
    move_l(CPU.a[1], EA_POSTINC, CPU.a[0] + kOffsets, EA_D16); CPU.a[1] += 4;
    store_a(1, CPU.a[0] + kTrailScript, EA_D16);
    RC_LABEL(0x00B23A);
    lea(0, CPU.a[0] + kRecordBytes, EA_D16);
    RC_DBRA(7, 0x00B23E, 0x00B206);
    // The end: the duration has run out and no trail was left.
    tst_w(CPU.a[6] + kDuration, EA_D16);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00B246, 0x00B250);
    tst_b_dn(6);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00B24A, 0x00B250);
    RC_CYC(VXM_T_BRA);
    RC_TAIL_CALL(vxm_cancel_end_even);
    RC_LABEL(0x00B250);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x00AEF6, rc_cancel_state2) { RC_TAIL_CALL(movers_state); }
