// The named branch shapes in the places they are allowed: a routine body and a tail body.
#include "vxm_rc.h"
#include "vxm_spin.h"
void rc_shape_callee();
void rc_shape_low();
// An index past the end of this table stops the run as untraced instead of calling anything.
static constexpr VxmRoutineFn kTable[2] = {rc_shape_callee, rc_shape_low};
static void body(RC_TAIL_SCOPE, uint32_t shift) {
    RC_LABEL(0x010100);
    // Addresses are written for one copy and shift moves them to the copy that runs: with a shift
    // of 0x40 this branch, when taken, leaves 0x010142 in loop_pc.
    RC_BCC_BACK_TWIN(vxm_cond(CC_NE), 0x010102, 0x010100, shift);
    RC_BCCW_BACK_TWIN(vxm_cond(CC_MI), 0x010104, 0x010100, shift);
    RC_DBRA_TWIN(0, 0x010108, 0x010100, shift);
    RC_WALK_CALL(VXM_T_BSR, 0x01010E, rc_shape_callee);
    RC_WALK_JSR_IND(vxm_t_jsr(EA_IND), 0x01010E, 0x010110, CPU.a[0]);
    // The walk calls leave the unwind test to the code, so it must stand in the body itself, where
    // its return leaves the whole routine.
    RC_UNWIND_TEST();
    RC_BCC_UNTRACED(vxm_cond(CC_EQ), 0x010110, 0x010200);
    RC_BCCW_UNTRACED(vxm_cond(CC_EQ), 0x010112, 0x010000);
    // The second branch is charged only if the first is not taken: with C clear and V set that is
    // 8 + 10, plus 10 for the BRA.
    if (RC_BCC_FOLDED(vxm_cond(CC_CS)) || RC_BCCW_FOLDED(vxm_cond(CC_VS))) RC_BRA_FOLDED();
    if (CPU.d[1]) RC_BRA_BODY_TWIN(0x010118, 0x010100, shift, body, shift);
    RC_JMP_TABLE(vxm_t_jmp(EA_PCD8X), 0x01011C, kTable, CPU.d[0]);
}
RC_ROUTINE(0x010000, rc_shape_low) {
    RC_LABEL(0x010000);
    // A target equal to the branch's own address still counts as backward.
    RC_BRA_BACK_TWIN(0x010000, 0x010000, 0);
}
RC_ROUTINE(0x010010, rc_shape_out) {
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x010010, 0x010008);
    RC_BCCW_RTS(vxm_cond(CC_EQ), 0x010012, 0x010040);
    RC_BCC_TAIL(vxm_cond(CC_EQ), 0x010016, 0x010000, rc_shape_low);
    RC_BCCW_TAIL(vxm_cond(CC_EQ), 0x010018, 0x010100, rc_shape_callee);
    RC_BCC_BODY(vxm_cond(CC_EQ), 0x01001C, 0x010100, body, 0);
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x01001E, 0x010100, body, 0);
    RC_BRA_BODY(0x010022, 0x010100, body, 0);
}
RC_ROUTINE(0x010030, rc_shape_tails) {
    // Each of these jumps leaves the routine, so the register tests keep the later ones reachable.
    if (CPU.d[0]) RC_BRA_TAIL(rc_shape_callee);
    if (CPU.d[1]) RC_JMP_TAIL(rc_shape_callee);
    if (CPU.d[2]) RC_BRA_TAIL_BACK(0x010034, 0x010000, rc_shape_low);
    if (CPU.d[3]) RC_BRA_RTS(0x010036, 0x010008);
    if (CPU.d[4]) RC_BRA_UNTRACED(0x010038, 0x010300);
    RC_JMP_TAIL_BACK(0x01003A, 0x010000, rc_shape_low);
}
// The branches written in place, the twins' tail jumps back and the JMP into a tail body.
static void in_place(RC_TAIL_SCOPE, uint32_t shift) {
    do {
        do {
        } while (RC_DBRA_LOOPS_TWIN(0, 0x010206, 0x010200, shift));
        // The macro only charges the branch and tells whether it is taken; the break does the
        // jump.
        if (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_EQ), 0x01020A, 0x010210, shift)) break;
        if (RC_BCCW_IN_PLACE_TWIN(vxm_cond(CC_MI), 0x01020C, 0x010200, shift)) continue;
        RC_BRA_IN_PLACE_TWIN(0x010210, 0x010200, shift);
    } while (RC_DBRA_SHARED(1, 0x010212 + shift));
    if (CPU.d[2]) RC_BRA_TAIL_BACK_TWIN(0x010216, 0x010000, shift, rc_shape_low);
    RC_JMP_TAIL_BACK_TWIN(0x010218, 0x010000, shift, rc_shape_low);
}
RC_ROUTINE(0x010040, rc_shape_in_place) {
    // The count is tested before the body, so a low word of 2 in D0 gives at most two turns, not
    // three.
    while (RC_DBRA_LOOPS_FWD(0, 0x010040, 0x010046)) {
        if (RC_BCC_IN_PLACE(vxm_cond(CC_NE), 0x010046, 0x010040)) continue;
        if (RC_BCCW_IN_PLACE(vxm_cond(CC_NE), 0x010048, 0x010060)) break;
        while (RC_DBRA_LOOPS(1, 0x01004C, 0x010046)) {
        }
        RC_BRA_IN_PLACE(0x010050, 0x010040);
    }
    if (CPU.d[0]) RC_JMP_BODY(0x010060, 0x010200, in_place, 0);
    RC_TAIL_CALL(in_place, 0x40);
}
// The loops charged by stated totals and the spin loops charged in bulk.
RC_ROUTINE(0x010070, rc_shape_spins) {
    RC_LABEL(0x010070);
    RC_CYC(vxm_spin_body_bra(18));
    // The expiry costs 10 here, like a taken turn, instead of the usual 14.
    RC_DBRA_LAST_AS_TAKEN(0, 0x010072, 0x010070);
    RC_BCC_BACK_LAST_AS_TAKEN(vxm_cond(CC_NE), 0x010076, 0x010070);
    // With 3 in D1's low word this charges 3 * 10 + 14 cycles, counts three check points and
    // leaves 0xFFFF there.
    RC_DBRA_SELF(1, 0x010078);
    RC_SPIN_CHARGE(2, 20, 0x01007C, 0x010070);
    if (vxm_cond(CC_EQ)) RC_BCC_SPIN_BACK(vxm_spin_bcc_turns(vxm_spin_turn_bcc(4)), vxm_spin_turn_bcc(4), 0x01007E, 0x010070);
    RC_BRA_BACK(0x010080, 0x010070);
}
