// The running handlers of the player-side sub-record shots, kinds 11-13, in both handler
// tables. A shot flies (kind 11 along x by its step word or by its velocity, kinds 12
// and 13 by their velocity, y first), is freed once it has left the field and is drawn
// otherwise. Kind 11 is bounded along x only; kinds 12 and 13 first along y, and a
// shot freed for its y keeps the x it had.
//
// Struck (status bit 12, from the collision pass) under the normal table, a shot starts
// its impact: sparks into the firing player's effect pool, the colour and picture of its
// kind's impact block, a countdown of 4, and this frame's flight step; then four frames
// in place with the code stepped, and the record is freed undrawn on the sixth. Kind 11
// struck before it ever flew is pulled back 16 pixels first, and with move_mode set it
// loses the low byte of its step. The twins have no impact: kind 11's flies on with bit
// 12 set, kinds 12 and 13 free a struck shot at once; an impact under way stands still
// in its countdown and picks it up again under the normal table.
//
// The status bits are those the loop read into D0, not the word in memory.
#include "s22_shot_ops.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {

constexpr uint32_t kStruck = 12, kImpact = 5, kFlown = 8;
constexpr uint32_t kPullBack = 0x0400;
constexpr uint32_t kTimer = 4;
constexpr uint32_t kYLow = 0x0800, kYSpan = 0x4C00;    // y from -0x0800 to 0x43FF stays

struct RunKind {
    uint32_t entry;
    uint32_t next;      // the DBRA of the next-record copy this handler branches back to
    uint32_t effect;    // the impact's effect type
    uint32_t colour;    // byte +2 of the impact picture
    uint32_t impacts;   // the impact table
};
constexpr RunKind kKind11 = {0x009946, 0x009940, 6, 6, SHOT_K11_IMPACTS};
constexpr RunKind kKind12 = {0x009AC2, 0x009A90, 6, 7, SHOT_K12_IMPACTS};   // the copy in front of kind 4
constexpr RunKind kKind13 = {0x009C64, 0x009C22, 4, 8, SHOT_K13_IMPACTS};   // the copy in front of kinds 5-7

// Flight A (kind 11): status bit 8 set, then the flight step and the x test; true when x
// is then out.
//   BSET #0,(A6) ; vxm_shot_fly's 34 bytes                              (38 bytes)
inline bool flight_a() {
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 0);
    return vxm_shot_fly();
}

// Flight B (kinds 12 and 13) up to its y test: y += dy; true when y + 0x0800 (16-bit)
// is 0x4C00 or more.
//   MOVE.W 34(A6),D1 ; ADD.W D1,8(A6) ; MOVE.W 8(A6),D1 ; ADDI.W #$0800,D1 ;
//   CMPI.W #$4C00,D1                                                    (20 bytes)
inline bool flight_b_y_out() {
    vxm_shot_load_d1(VXM_SHOT_DY);
    vxm_shot_add_d1(VXM_SHOT_Y);
    vxm_shot_load_d1(VXM_SHOT_Y);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kYLow);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kYSpan);
    return vxm_cond(CC_CC);
}
// Its x step: x += dx, then the x test.
//   MOVE.W 32(A6),D1 ; ADD.W D1,6(A6) ; CMPI.W #$5800,6(A6)             (14 bytes)
inline bool flight_b_x_out() {
    vxm_shot_load_d1(VXM_SHOT_DX);
    vxm_shot_add_d1(VXM_SHOT_X);
    return vxm_shot_x_out();
}

// BCC.S free / BCS.S: the branch on a bounds test.
inline bool branch_taken(bool taken) {
    return RC_BCC_FOLDED(taken);
}

// The impact's first steps after ORI.W #$20,(A6) up to the countdown: the spawn with the
// kind's effect type, the colour byte, the impact picture, the timer.
//   MOVEQ #type,D0 ; JSR rc_pool_cf16_spawn_by_d7 ; MOVE.B #colour,2(A6) ; picture ;
//   MOVE.W #4,36(A6)
#define SHOT_IMPACT_START(k, jsr_at)                                                  \
    do {                                                                              \
        RC_CYC(VXM_T_MOVEQ); moveq_nf(0, (k).effect);                                \
        RC_JSR_L((jsr_at) + 6, rc_pool_cf16_spawn_by_d7);                             \
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1));                                       \
        move_b_m_nf(CPU.a[6] + VXM_SHOT_ATTR, (k).colour);                                     \
        vxm_shot_impact_picture((k).impacts, true);                                   \
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));                                       \
        move_w_m_nf(CPU.a[6] + VXM_SHOT_TIMER, kTimer);                                        \
    } while (0)

// ORI.W #$20,(A6): the impact is under way.
inline void mark_impact() {
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0020);
}

// An impact frame up to its draw: SUBQ.W #1,36(A6) ; true when it borrowed (the
// countdown has run out), else the code stepped by 1 for a word +28 below 4, by 4
// otherwise.
//   SUBQ.W #1,36(A6) ; BCS.S free ; CMPI.W #4,28(A6) ; BCC.S f ; ADDQ.W #1,4(A6) ;
//   BRA.S draw ; f: ADDQ.W #4,4(A6) ; BRA.S draw
inline bool timer_out() {
    RC_CYC(vxm_t_addq(EA_D16, 2));
    sub_w_m(CPU.a[6] + VXM_SHOT_TIMER, 1);
    return vxm_cond(CC_CS);
}
// The code step; returns the offset of the BRA.S draw taken, from the CMPI.
inline uint32_t step_code() {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + VXM_SHOT_ANIM), 4);
    const bool small = vxm_cond(CC_CS);
    RC_BCC_FOLDED(!small);
    RC_CYC(vxm_t_addq(EA_D16, 2));
    add_w_m(CPU.a[6] + VXM_SHOT_CODE, small ? 1 : 4);
    return small ? 12 : 18;
}

// Kind 11, normal table (0x009946: flight 0x00994C, draw 0x009974, free 0x0099A0, the
// next-record copy's LEA 0x00993C).
void run_kind11(RC_TAIL_SCOPE, const RunKind& k) {
    const uint32_t h = k.entry;
    uint32_t step;
    if (RC_BCC_FOLDED(vxm_shot_d0_bit(kStruck))) {                                     // +0 BTST #12,D0 ; +4 BNE.S struck
        goto struck;
    }
    RC_LABEL(0x00994C);                                                 // flight
    if (branch_taken(flight_a())) goto L_0x0099A0;                      // +6..+38 ; +44 BCC.S free
    RC_LABEL(0x009974);                                                 // draw
    vxm_shot_draw();                                                    // +46
    RC_BRA_IN_PLACE(0x009946 + 88, 0x00993C);                           // +88 BRA.S next
    RC_SHOT_NEXT(k.next);
    RC_LABEL(0x0099A0);                                                 // free
    vxm_shot_free();                                                    // +90 CLR.W (A6)
    RC_BRA_IN_PLACE(0x009946 + 92, 0x00993C);                           // +92 BRA.S next
    RC_SHOT_NEXT(k.next);
struck:
    if (RC_BCC_FOLDED(vxm_shot_d0_bit(kImpact))) {                      // +94 BTST #5,D0 ; +98 BNE.S frame
        RC_BCC_BACK_TWIN(timer_out(), 0x009946 + 176, 0x0099A0, 0);     // +172 SUBQ.W ; +176 BCS.S free
        // +178 CMPI ; +182 BCC.S ; the BRA.S draw at +190 or +196
        step = step_code();
        RC_BRA_BACK_TWIN(0x009946 + 190, 0x009974, step - 12);
    }
    mark_impact();                                                      // +100 ORI.W #$20,(A6)
    if (!RC_BCC_FOLDED(vxm_shot_d0_bit(kFlown))) {                      // +104 BTST #8,D0 ; +108 BNE.S
        RC_CYC(vxm_t_addi(EA_D16, 2));                                  // +110 SUBI.W #$400,6(A6)
        sub_w_m(CPU.a[6] + VXM_SHOT_X, kPullBack);
    }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + VXM_SHOT_MOVE_MODE)); // +116 TST.B 31(A6)
    if (!RC_BCC_FOLDED(CPU.flag_z)) {                                   // +120 BEQ.S
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m_nf(CPU.a[6] + VXM_SHOT_DIR);                         // +122 CLR.B 27(A6)
    }
    SHOT_IMPACT_START(k, h + 128);                                      // +126..+164
    RC_BRA_BACK(0x009946 + 170, 0x00994C);                              // +170 BRA.S flight
}

// Kinds 12 and 13, normal table. Named by kind 12's addresses (0x009AC2: flight
// 0x009AC8, draw 0x009AEE, free 0x009B1A, the next-record copy's LEA 0x009A8C), `sh`
// bytes on for kind 13.
void run_kind12(RC_TAIL_SCOPE, const RunKind& k) {
    const uint32_t h = k.entry, sh = h - 0x009AC2;
    uint32_t step;
    if (RC_BCC_FOLDED(vxm_shot_d0_bit(kStruck))) {                                     // +0 BTST #12,D0 ; +4 BNE.S struck
        goto struck;
    }
    RC_LABEL(0x009AC8);                                                 // flight
    if (branch_taken(flight_b_y_out())) goto L_0x009B1A;                // +6..+22 ; +26 BCC.S free
    if (branch_taken(flight_b_x_out())) goto L_0x009B1A;                // +28..+36 ; +42 BCC.S free
    RC_LABEL(0x009AEE);                                                 // draw
    vxm_shot_draw();                                                    // +44
    RC_BRA_IN_PLACE_TWIN(0x009AC2 + 86, 0x009A8C, sh);                  // +86 BRA.S next
    RC_SHOT_NEXT(k.next);
    RC_LABEL(0x009B1A);                                                 // free
    vxm_shot_free();                                                    // +88 CLR.W (A6)
    RC_BRA_IN_PLACE_TWIN(0x009AC2 + 90, 0x009A8C, sh);                  // +90 BRA.S next
    RC_SHOT_NEXT(k.next);
struck:
    if (RC_BCC_FOLDED(vxm_shot_d0_bit(kImpact))) {                      // +92 BTST #5,D0 ; +96 BNE.S frame
        RC_BCC_BACK_TWIN(timer_out(), 0x009AC2 + 152, 0x009B1A, sh);    // +148 SUBQ.W ; +152 BCS.S free
        // +154 CMPI ; +158 BCC.S ; the BRA.S draw at +166 or +172
        step = step_code();
        RC_BRA_BACK_TWIN(0x009AC2 + 166, 0x009AEE, sh + step - 12);
    }
    mark_impact();                                                      // +98 ORI.W #$20,(A6)
    SHOT_IMPACT_START(k, h + 104);                                      // +102..+140
    RC_BRA_BACK_TWIN(0x009AC2 + 146, 0x009AC8, sh);                     // +146 BRA.S flight
}

// Kind 11 under flow state 11 (0x00AB90, its next-record copy's LEA 0x00AB86): flight A
// whatever the status holds.
void twin_kind11(RC_TAIL_SCOPE, uint32_t h, uint32_t next) {
    const uint32_t sh = h - 0x00AB90;
    if (branch_taken(flight_a())) goto out;                             // +0..+32 ; +38 BCC.S free
    vxm_shot_draw();                                                    // +40
    RC_BRA_IN_PLACE_TWIN(0x00AB90 + 82, 0x00AB86, sh);                  // +82 BRA.S next
    RC_SHOT_NEXT(next);
out:
    vxm_shot_free();                                                    // +84 CLR.W (A6)
    RC_BRA_IN_PLACE_TWIN(0x00AB90 + 86, 0x00AB86, sh);                  // +86 BRA.S next
    RC_SHOT_NEXT(next);
}

// Kinds 12 and 13 under flow state 11: a struck shot is freed, no impact. Named by kind
// 12's twin (0x00AC14, its next-record copy's LEA 0x00ABDE).
void twin_kind12(RC_TAIL_SCOPE, uint32_t h, uint32_t next) {
    const uint32_t sh = h - 0x00AC14;
    if (RC_BCC_FOLDED(vxm_shot_d0_bit(kStruck))) {                                     // +0 BTST #12,D0 ; +4 BNE.S free
        goto out;
    }
    if (branch_taken(flight_b_y_out())) goto out;                       // +6..+22 ; +26 BCC.S free
    if (branch_taken(flight_b_x_out())) goto out;                       // +28..+36 ; +42 BCC.S free
    vxm_shot_draw();                                                    // +44
    RC_BRA_IN_PLACE_TWIN(0x00AC14 + 86, 0x00ABDE, sh);                  // +86 BRA.S next
    RC_SHOT_NEXT(next);
out:
    vxm_shot_free();                                                    // +88 CLR.W (A6)
    RC_BRA_IN_PLACE_TWIN(0x00AC14 + 90, 0x00ABDE, sh);                  // +90 BRA.S next
    RC_SHOT_NEXT(next);
}

}  // namespace

RC_ROUTINE(0x009946, rc_shot_kind11_run) { RC_TAIL_CALL(run_kind11, kKind11); }
RC_ROUTINE(0x009AC2, rc_shot_kind12_run) { RC_TAIL_CALL(run_kind12, kKind12); }
RC_ROUTINE(0x009C64, rc_shot_kind13_run) { RC_TAIL_CALL(run_kind12, kKind13); }

// The twins branch back to the copies of the flow-state-11 scan in front of kind 11's
// twin, kind 4's twin and the twin of kinds 5-7.
RC_ROUTINE(0x00AB90, rc_shot_kind11_run_f11) { RC_TAIL_CALL(twin_kind11, 0x00AB90, 0x00AB8A); }
RC_ROUTINE(0x00AC14, rc_shot_kind12_run_f11) { RC_TAIL_CALL(twin_kind12, 0x00AC14, 0x00ABE2); }
RC_ROUTINE(0x00ACD0, rc_shot_kind13_run_f11) { RC_TAIL_CALL(twin_kind12, 0x00ACD0, 0x00AC8E); }
