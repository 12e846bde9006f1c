// The running handlers of the weapon programs' shots, kinds 8-10, in both handler
// tables. In flight a shot marks status bit 8, toggles its code by its kind's table
// (so it alternates between two pictures), moves along x by its step word when
// move_mode is set or else by its velocity, and is freed once x reaches the far edge
// (or wraps below 0); it is never freed for its y.
//
// Struck (status bit 12) under the normal table, it starts its impact: kinds 8 and 9
// struck before their first running frame are pulled back (32 and 16 pixels), sparks
// of type 6 go into the firing player's effect pool (type 7, with the step's low byte
// cleared first, for a shot flying by its step word), the impact colour and picture
// replace its own, and it still makes this frame's flight step. Then four frames in
// place, the code 4 on a frame (9 for anim_index 8 and 10), and the record is freed
// undrawn on the sixth frame. The twins of the flow-state-11 table only fly: a struck
// shot flies on, and an impact under way stands in its countdown with its code
// toggled from the impact code, to pick it up again under the normal table.
#include "s22_shot_ops.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {

constexpr uint32_t kStruck = 12, kImpact = 5, kFlown = 8;
constexpr uint32_t kTimer = 4;
constexpr uint32_t kBigStepFrom = 8;    // anim_index 8 and 10: code steps of 9

struct RunKind {
    uint32_t entry;
    uint32_t toggles;     // the code-toggle table
    uint32_t impacts;     // the impact table
    uint32_t pull_back;   // x pulled back at an impact before the first running frame; 0: none
    uint32_t colour;      // byte +2 of the impact picture
};
constexpr RunKind kKind8 = {0x0092BC, SHOT_K8_CODE_TOGGLES, SHOT_K8_IMPACTS, 0x0800, 6};
constexpr RunKind kKind9 = {0x0094FC, SHOT_K9_CODE_TOGGLES, SHOT_K9_IMPACTS, 0x0400, 7};
constexpr RunKind kKind10 = {0x00973C, SHOT_K10_CODE_TOGGLES, SHOT_K10_IMPACTS, 0, 8};

// The normal frame's first steps: bit 8 set, the code toggled.
//   BSET #0,(A6) ; MOVEQ #0,D1 ; MOVE.B 28(A6),D1 ; MOVE.W toggles(PC,D1.W),D1 ;
//   EOR.W D1,4(A6)                                                      (18 bytes)
inline void mark_and_toggle(uint32_t toggles) {
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 0);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(1, RB(CPU.a[6] + VXM_SHOT_ANIM));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2)); move_w_nf(1, RW(toggles + (CPU.d[1] & 0xFFFF)));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    eor_w_m(CPU.a[6] + VXM_SHOT_CODE, CPU.d[1]);
}

// Kinds 8-10, normal table. Offsets from the entry; `p` is where the impact's spawn
// begins, behind the pull-back that kind 10 does not have. The branches are named by
// kind 8's addresses (entry 0x0092BC, p 0x00933C; flight 0x0092D4, draw 0x0092F8, free
// 0x009324, the next-record copy's LEA 0x0092B2), `sh` and `sp` bytes on for the others.
void run_kind8(RC_TAIL_SCOPE, const RunKind& k) {
    const uint32_t h = k.entry, next = h - 6, p = h + (k.pull_back ? 128 : 116);
    const uint32_t sh = h - 0x0092BC, sp = p - 0x00933C;
    bool big;
    if (RC_BCC_FOLDED(vxm_shot_d0_bit(kStruck))) {                                     // +0 BTST #12,D0 ; +4 BNE.S impact
        goto impact;
    }
    mark_and_toggle(k.toggles);                                         // +6..+20
    RC_LABEL(0x0092D4);                                                 // flight
    if (RC_BCC_FOLDED(vxm_shot_fly())) {                                                        // +24..+52 ; +58 BCC.S free
        goto L_0x009324;
    }
    RC_LABEL(0x0092F8);                                                 // draw
    vxm_shot_draw();                                                    // +60
    RC_BRA_IN_PLACE_TWIN(0x0092BC + 102, 0x0092B2, sh);                 // +102 BRA.S next
    RC_SHOT_NEXT(next);
    RC_LABEL(0x009324);                                                 // free
    vxm_shot_free();                                                    // +104 CLR.W (A6)
    RC_BRA_IN_PLACE_TWIN(0x0092BC + 106, 0x0092B2, sh);                 // +106 BRA.S next
    RC_SHOT_NEXT(next);
impact:
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                               // +108 BSET #5,1(A6)
    bset_b_m(CPU.a[6] + 1, kImpact);
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                   // +114 BNE.S later
        RC_CYC(vxm_t_addq(EA_D16, 2));                                  // p+60 SUBQ.W #1,36(A6)
        sub_w_m(CPU.a[6] + VXM_SHOT_TIMER, 1);
        RC_BCC_BACK_TWIN(vxm_cond(CC_CS), 0x00933C + 64, 0x009324, sp); // p+64 BCS.S free
        RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + VXM_SHOT_ANIM), kBigStepFrom);  // p+66 CMPI.B #8,28(A6)
        big = vxm_cond(CC_CC);
        if (!RC_BCC_FOLDED(big)) {                                      // p+72 BCC.S nine
            RC_CYC(vxm_t_addq(EA_D16, 2));                              // p+74 ADDQ.W #4,4(A6)
            add_w_m(CPU.a[6] + VXM_SHOT_CODE, 4);
            RC_BRA_BACK_TWIN(0x00933C + 78, 0x0092F8, sp);              // p+78 BRA.S draw
        }
        RC_CYC(vxm_t_addi(EA_D16, 2));                                  // p+80 ADDI.W #9,4(A6)
        add_w_m(CPU.a[6] + VXM_SHOT_CODE, 9);
        RC_BRA_BACK_TWIN(0x00933C + 86, 0x0092F8, sp);                  // p+86 BRA.S draw
    }
    if (k.pull_back) {
        if (!RC_BCC_FOLDED(vxm_shot_d0_bit(kFlown))) {                  // +116 BTST #8,D0 ; +120 BNE.S
            RC_CYC(vxm_t_addi(EA_D16, 2));                              // +122 SUBI.W #pull,6(A6)
            sub_w_m(CPU.a[6] + VXM_SHOT_X, k.pull_back);
        }
    }
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 6);                                                                  // p+0 MOVEQ #6,D0
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + VXM_SHOT_MOVE_MODE)); // p+2 TST.B 31(A6)
    if (!RC_BCC_FOLDED(CPU.flag_z)) {                                   // p+6 BEQ.S
        RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 7);                                                              // p+8 MOVEQ #7,D0
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m_nf(CPU.a[6] + VXM_SHOT_DIR);                         // p+10 CLR.B 27(A6)
    }
    RC_JSR_L(p + 20, rc_pool_cf16_spawn_by_d7);                         // p+14 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + VXM_SHOT_ATTR, k.colour);                           // p+20 MOVE.B #colour,2(A6)
    vxm_shot_impact_picture(k.impacts, false);                          // p+26..+48
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + VXM_SHOT_TIMER, kTimer);  // p+52 MOVE.W #4,36(A6): its flags stand at the BRA's check point
    RC_BRA_BACK_TWIN(0x00933C + 58, 0x0092D4, sp);                      // p+58 BRA.S flight
}

// Kinds 8-10 under flow state 11: the normal frame whatever the status holds. Named by
// kind 8's twin (entry 0x00A7EE, its next-record copy's LEA 0x00A7E4).
void twin_kind8(RC_TAIL_SCOPE, uint32_t h, uint32_t toggles) {
    const uint32_t next = h - 6, sh = h - 0x00A7EE;
    mark_and_toggle(toggles);                                           // +0..+14
    if (RC_BCC_FOLDED(vxm_shot_fly())) {                                                        // +18..+46 ; +52 BCC.S free
        goto out;
    }
    vxm_shot_draw();                                                    // +54
    RC_BRA_IN_PLACE_TWIN(0x00A7EE + 96, 0x00A7E4, sh);                  // +96 BRA.S next
    RC_SHOT_NEXT(next);
out:
    vxm_shot_free();                                                    // +98 CLR.W (A6)
    RC_BRA_IN_PLACE_TWIN(0x00A7EE + 100, 0x00A7E4, sh);                 // +100 BRA.S next
    RC_SHOT_NEXT(next);
}

}  // namespace

RC_ROUTINE(0x0092BC, rc_shot_kind8_run) { RC_TAIL_CALL(run_kind8, kKind8); }
RC_ROUTINE(0x0094FC, rc_shot_kind9_run) { RC_TAIL_CALL(run_kind8, kKind9); }
RC_ROUTINE(0x00973C, rc_shot_kind10_run) { RC_TAIL_CALL(run_kind8, kKind10); }

RC_ROUTINE(0x00A7EE, rc_shot_kind8_run_f11) { RC_TAIL_CALL(twin_kind8, 0x00A7EE, SHOT_K8_CODE_TOGGLES_F11); }
RC_ROUTINE(0x00A932, rc_shot_kind9_run_f11) { RC_TAIL_CALL(twin_kind8, 0x00A932, SHOT_K9_CODE_TOGGLES_F11); }
RC_ROUTINE(0x00AA76, rc_shot_kind10_run_f11) { RC_TAIL_CALL(twin_kind8, 0x00AA76, SHOT_K10_CODE_TOGGLES_F11); }
