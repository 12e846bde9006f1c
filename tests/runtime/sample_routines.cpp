// Small routines in the shape of translated code, for the runtime's tests.
#include "sample_routines.h"

#include "vxm_board.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_spin.h"

int sample_body_runs;
int sample_after_call_runs;
int sample_reset_entries;
uintptr_t sample_reset_frames[2];
int32_t sample_reset_shadow[2];
int sample_reset_limit;

// MOVE.W #$C000,$100000 ; RTS
RC_ROUTINE(0x010000, rc_t_move_rts) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(0x100000, 0xC000); nz_w(0xC000);
    RC_RTS();
}

// MOVEQ #3,D0 ; loop: ADDQ.W #1,$100010 ; DBRA D0,loop ; RTS
RC_ROUTINE(0x010010, rc_t_dbra_loop) {
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 3; nz_l(3);
    RC_LABEL(0x010012);
    ++sample_body_runs;
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(0x100010, vxm_flags_add(1, RW(0x100010), 2, 1));
    RC_DBRA(0, 0x010018, 0x010012);
    RC_RTS();
}

// loop: BRA loop, forever (a check-point loop of 10 cycles).
RC_ROUTINE(0x010020, rc_t_spin) {
    RC_LABEL(0x010020);
    RC_BRA_BACK(0x010020, 0x010020);
}

// Loops until D7 runs out: ADDQ.W #1,$100020; SUBQ.L #1,D7; BNE loop; RTS
RC_ROUTINE(0x010030, rc_t_count_down) {
    RC_LABEL(0x010030);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(0x100020, vxm_flags_add(1, RW(0x100020), 2, 1));
    RC_CYC(vxm_t_addq(EA_DN, 4)); CPU.d[7] = vxm_flags_sub(1, CPU.d[7], 4, 1);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x010036, 0x010030);
    RC_RTS();
}

// The innermost of three: drops its own return address and returns to its caller's caller.
// ADDQ.L #4,A7 ; RTS
RC_ROUTINE(0x010200, rc_t_inner_drop) {
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[7] += 4;
    RC_RTS();
}
// BSR inner ; ADDQ.W #1,... (never reached) ; RTS
RC_ROUTINE(0x010202, rc_t_middle) {
    RC_BSR(0x010204, rc_t_inner_drop);
    ++sample_after_call_runs;
    RC_RTS();
}
// BSR middle ; RTS
RC_ROUTINE(0x010204, rc_t_outer) {
    RC_BSR(SAMPLE_RET_IN_OUTER, rc_t_middle);
    RC_RTS();
}

// Returns to the long in D0 by pushing it and performing RTS (PEA-style).
// MOVE.L D0,-(A7) ; RTS
RC_ROUTINE(0x010300, rc_t_return_to_d0) {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); CPU.a[7] -= 4; WL(CPU.a[7], CPU.d[0]);
    RC_RTS();
}
// Target of such a return: counts and returns.
RC_ROUTINE(0x010310, rc_t_landing) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(0x100030, vxm_flags_add(1, RW(0x100030), 2, 1));
    RC_RTS();
}

// Recurses D1 levels deep: TST.W D1 ; BEQ out ; SUBQ.W #1,D1 ; BSR self ; out: RTS
RC_ROUTINE(0x010400, rc_t_recurse) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); nz_w(CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010402, 0x01040A);
    RC_CYC(vxm_t_addq(EA_DN, 2)); rc_set_w(CPU.d[1], vxm_flags_sub(1, CPU.d[1], 2, 1));
    RC_BSR(0x01040A, rc_t_recurse);
    RC_LABEL(0x01040A);
    RC_RTS();
}

// Level-1 handler that acknowledges the vertical blank: CLR.W $100040 ... RTE.
// It records the SR it runs with and the frame on its stack.
RC_ROUTINE(0x010500, rc_t_irq_ack) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(0x100040, vxm_flags_add(1, RW(0x100040), 2, 1));
    WW(0x100042, vxm_sr_word());
    WW(0x100044, RW(CPU.a[7]));
    WL(0x100046, RL(CPU.a[7] + 2));
    vxm_vblank_irq = 0;
    RC_RTE();
}
// Level-1 handler that never acknowledges its source.
RC_ROUTINE(0x010520, rc_t_irq_noack) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(0x100040, vxm_flags_add(1, RW(0x100040), 2, 1));
    RC_RTE();
}
// MOVE #$2000,SR ; loop: BRA loop
RC_ROUTINE(0x010540, rc_t_unmask_then_spin) {
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2000);
    RC_LABEL(0x010544);
    RC_BRA_BACK(0x010544, 0x010544);
}

// A reset routine that goes a few calls deep and jumps back to itself each time.
RC_ROUTINE(0x010600, rc_t_reset_leaf) {
    RC_REENTER_RESET(vxm_t_jmp(EA_ABSL));
}
RC_ROUTINE(0x010610, rc_t_reset_mid) {
    RC_JSR_L(0x010616, rc_t_reset_leaf);
    RC_RTS();
}
RC_ROUTINE(0x010620, rc_t_reset) {
    {
        volatile char marker = 0;
        const uintptr_t frame = (uintptr_t)&marker;
        if (sample_reset_entries == 0) {
            sample_reset_frames[0] = frame;
            sample_reset_shadow[0] = CPU.shadow_top;
        }
        sample_reset_frames[1] = frame;
        sample_reset_shadow[1] = CPU.shadow_top;
        if (++sample_reset_entries > sample_reset_limit) RC_UNTRACED(0x010630);
    }
    RC_JSR_L(0x010626, rc_t_reset_mid);
    RC_RTS();
}

// JSR (A0) into the dispatcher; then RTS.
RC_ROUTINE(0x010700, rc_t_call_a0) {
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x010700, 0x010702, CPU.a[0]);
    RC_RTS();
}
// A direct call of a listed routine that is not written yet.
RC_ROUTINE(0x010710, rc_t_call_unwritten) {
    RC_JSR_L(0x010716, rc_010100);
    RC_RTS();
}

// The table read of a computed call or jump: when it happens, and its target.
uint64_t sample_entry_cycles, sample_target_read_cycles;
static uint32_t sample_table_target() {
    sample_target_read_cycles = CPU.cycles;
    return vxm_bus_read32(SAMPLE_TABLE);
}

// JSR through the table (its cost before the read); then RTS.
RC_ROUTINE(0x010720, rc_t_call_table) {
    sample_entry_cycles = CPU.cycles;
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x010720, 0x010722, sample_table_target());
    RC_RTS();
}
// JMP through the table: the routine ends in the target.
RC_ROUTINE(0x010730, rc_t_jump_table) {
    sample_entry_cycles = CPU.cycles;
    RC_JMP_IND(vxm_t_jmp(EA_IND), 0x010730, sample_table_target());
}

// MOVEQ, then JMP to rc_t_move_rts at a lower address: a check point, then its tail.
RC_ROUTINE(0x010740, rc_t_jump_back) {
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 1;
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x010742, 0x010000, rc_t_move_rts);
}

// Two routines sharing a tail body that calls and returns: the call's unwind return and
// the RTS end the routine through the tail body.
static void sample_shared_tail(RC_TAIL_SCOPE, uint32_t entry) {
    CPU.d[1] = entry;
    RC_JSR_L(0x010766, rc_t_inner_drop);
    ++sample_after_call_runs;
    RC_RTS();
}
RC_ROUTINE(0x010750, rc_t_shared_a) { RC_TAIL_CALL(sample_shared_tail, 0x010750); }
RC_ROUTINE(0x010760, rc_t_shared_b) { RC_TAIL_CALL(sample_shared_tail, 0x010760); }
// BSR rc_t_shared_a ; RTS: the inner routine's return lands here, past the tail body.
RC_ROUTINE(0x010770, rc_t_shared_outer) {
    RC_BSR(0x010772, rc_t_shared_a);
    RC_RTS();
}

// ---- the named branch shapes --------------------------------------------------------
// A tail body that notes where it was entered from and returns.
static void sample_out_body(RC_TAIL_SCOPE, uint32_t mark) {
    CPU.d[2] = mark;
    RC_RTS();
}
// TST.W D1 ; BEQ.S to an RTS below ; BMI.W forward into a tail body ; CMPI.W #2,D1 ;
// BEQ.S into untraced code ; BCS.S back into a lower routine ; BRA.S back into a tail body.
RC_ROUTINE(0x010800, rc_t_branch_out) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x010802, 0x0107FE);
    RC_BCCW_BODY(vxm_cond(CC_MI), 0x010804, 0x010820, sample_out_body, 0x010820);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 2);
    RC_BCC_UNTRACED(vxm_cond(CC_EQ), 0x01080C, 0x010900);
    RC_BCC_TAIL(vxm_cond(CC_CS), 0x01080E, 0x010000, rc_t_move_rts);
    RC_BRA_BODY(0x010810, 0x0107F0, sample_out_body, 0x0107F0);
}

// Two copies of a counting loop 0x40 bytes apart, folded into one translation: each
// copy's DBRA is its own check point. ADDQ.W #1,$100050 ; DBRA D0,loop ; RTS
static void sample_twin_loop(RC_TAIL_SCOPE, uint32_t shift) {
    RC_LABEL(0x010A00);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100050, 1);
    RC_DBRA_TWIN(0, 0x010A06, 0x010A00, shift);
    RC_RTS();
}
RC_ROUTINE(0x010A00, rc_t_twin_a) { RC_TAIL_CALL(sample_twin_loop, 0); }
RC_ROUTINE(0x010A40, rc_t_twin_b) { RC_TAIL_CALL(sample_twin_loop, 0x40); }

// A walk's call: its bookkeeping runs before its own unwind test.
RC_ROUTINE(0x010B00, rc_t_walk_call) {
    RC_WALK_CALL(vxm_t_jsr(EA_ABSL), 0x010B06, rc_t_inner_drop);
    ++sample_after_call_runs;
    RC_UNWIND_TEST();
    ++sample_after_call_runs;
    RC_RTS();
}
RC_ROUTINE(0x010B10, rc_t_walk_outer) {
    RC_BSR(0x010B12, rc_t_walk_call);
    RC_RTS();
}

// JMP table(PC,D1.W) through a table of two routines, from a tail body.
static constexpr VxmRoutineFn kSampleJumpTable[2] = {rc_t_move_rts, rc_t_landing};
static void sample_table_jump(RC_TAIL_SCOPE) {
    RC_JMP_TABLE(vxm_t_jmp(EA_PCD8X), 0x010C00, kSampleJumpTable, CPU.d[1]);
}
RC_ROUTINE(0x010C00, rc_t_table_jump) { RC_TAIL_CALL(sample_table_jump); }

// TST.W D1 ; BEQ.S over ; ADDQ.W #1,$100060 ; over: TST.W D2 ; BNE.W over2 ; ADDQ.W #1,$100062 ;
// over2: BRA.S end ; end: RTS, the skips folded into ifs and the BRA into the straight line.
RC_ROUTINE(0x010D00, rc_t_folded) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100060, 1);
    }
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);
    if (!RC_BCCW_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100062, 1);
    }
    RC_BRA_FOLDED();
    RC_RTS();
}

// Loops the translation writes natively, their branches named in place:
// MOVEQ #1,D0 ; loop: ADDQ.W #1,$100070 ; DBRA D0,loop ; SUBQ.W #1,D1 ; BNE.S back to the
// MOVEQ ; BRA.S over ; ADDQ.W #1,$100072 ; over: RTS.
RC_ROUTINE(0x010E00, rc_t_in_place) {
    do {
        RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
        do {
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100070, 1);
        } while (RC_DBRA_LOOPS(0, 0x010E08, 0x010E02));
        RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);
    } while (RC_BCC_IN_PLACE(vxm_cond(CC_NE), 0x010E0E, 0x010E00));
    RC_BRA_IN_PLACE(0x010E10, 0x010E18);
    RC_RTS();
}

// A loop entered at its DBRA, whose head lies after it:
// top: DBRA D0,head ; JMP (xxx).L into a tail body ; head: ADDQ.W #1,$100074 ; BRA.S top.
RC_ROUTINE(0x010F00, rc_t_loop_fwd) {
    while (RC_DBRA_LOOPS_FWD(0, 0x010F00, 0x010F0A)) {
        RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100074, 1);
        RC_BRA_IN_PLACE(0x010F10, 0x010F00);
    }
    RC_JMP_BODY(0x010F04, 0x010F20, sample_out_body, 0x010F20);
}

// Two copies 0x40 bytes apart of the first loop above, folded into one translation:
// MOVEQ #1,D0 ; loop: ADDQ.W #1,$100076 ; DBRA D0,loop ; SUBQ.W #1,D1 ; BNE.S back to the
// MOVEQ ; JMP (xxx).L back into rc_t_move_rts. Each copy's branches are its own check points.
static void sample_in_place_twin(RC_TAIL_SCOPE, uint32_t shift) {
    do {
        RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
        do {
            RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100076, 1);
        } while (RC_DBRA_LOOPS_TWIN(0, 0x011008, 0x011002, shift));
        RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);
    } while (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_NE), 0x01100E, 0x011000, shift));
    RC_JMP_TAIL_BACK_TWIN(0x011010, 0x010000, shift, rc_t_move_rts);
}
RC_ROUTINE(0x011000, rc_t_in_place_a) { RC_TAIL_CALL(sample_in_place_twin, 0); }
RC_ROUTINE(0x011040, rc_t_in_place_b) { RC_TAIL_CALL(sample_in_place_twin, 0x40); }

// Loops whose stated totals charge their last turn as a taken one:
// MOVEQ #1,D0 ; loop: ADDQ.W #1,$100078 ; DBRA D0,loop ; loop2: SUBQ.W #1,D1 ; BNE.S loop2 ;
// then a delay DBRA D2,* ; RTS.
RC_ROUTINE(0x011100, rc_t_stated_loops) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_LABEL(0x011102);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(0x100078, 1);
    RC_DBRA_LAST_AS_TAKEN(0, 0x011108, 0x011102);
    RC_LABEL(0x01110C);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);
    RC_BCC_BACK_LAST_AS_TAKEN(vxm_cond(CC_NE), 0x01110E, 0x01110C);
    RC_DBRA_SELF(2, 0x011110);
    RC_RTS();
}
