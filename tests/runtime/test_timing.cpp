// The published instruction times the translated code is written with, against the
// costs the game's timing depends on.
#include <gtest/gtest.h>

#include "vxm_timing.h"

// Checks the cycle counts that the vxm_t_ functions and VXM_T_ constants give for 68000
// instructions, by addressing mode and operand size in bytes. The static_asserts need those
// functions to be usable in constant expressions, so a wrong cost stops the build; the table in
// the test below is compared at run time.
static_assert(vxm_t_move(EA_IMM, EA_ABSL, 2) == 20);
static_assert(vxm_t_clr(EA_ABSL, 2) == 20);
static_assert(vxm_t_cmpi(EA_ABSL, 2) == 20);
static_assert(vxm_t_move(EA_ABSL, EA_DN, 2) == 16);
static_assert(vxm_t_move(EA_ABSL, EA_ABSL, 2) == 28);
static_assert(vxm_t_lea(EA_ABSL) == 12);
static_assert(vxm_t_clr(EA_POSTINC, 2) == 12);
static_assert(vxm_t_andi(EA_ABSL, 2) == 24);
static_assert(vxm_t_move(EA_PCD8X, EA_IND, 4) == 26);
static_assert(vxm_t_alu_to_dn(EA_DN, 2) == 4);
static_assert(vxm_t_alu_to_dn(EA_D16, 2) == 12);
static_assert(vxm_t_andi(EA_DN, 2) == 8);
// Two cycles per bit shifted, on a base of 6 for byte and word or 8 for long: 6 + 2 * 3 = 12, 8 +
// 2 * 8 = 24.
static_assert(vxm_t_shift(1, 3) == 12 && vxm_t_shift(2, 1) == 8 && vxm_t_shift(4, 8) == 24);
static_assert(VXM_T_BCC_TAKEN == 10 && VXM_T_BCCS_NOT_TAKEN == 8 && VXM_T_BRA == 10);
static_assert(VXM_T_DBCC_LOOP == 10 && VXM_T_DBCC_EXPIRED == 14);
static_assert(VXM_T_BSR == 18 && vxm_t_jsr(EA_ABSW) == 18 && vxm_t_jsr(EA_ABSL) == 20);
static_assert(vxm_t_jsr(EA_IND) == 16 && vxm_t_jmp(EA_IND) == 8);
static_assert(VXM_T_RTS == 16 && VXM_T_RTE == 20 && vxm_t_move_to_sr(EA_IMM) == 16);
// Eight cycles per long register moved; the second argument is the size, the third the register
// count.
static_assert(vxm_t_movem_to_mem(EA_PREDEC, 4, 5) == 8 + 8 * 5);
static_assert(vxm_t_movem_to_reg(EA_POSTINC, 4, 5) == 12 + 8 * 5);
static_assert(vxm_t_divu(EA_DN) == 140 && vxm_t_divs(EA_DN) == 158);
static_assert(VXM_T_IRQ_ENTRY == 44 && VXM_T_EXCEPTION == 34);

// Multiply time follows the source bits: mulu adds 2 per set bit, so 5 adds 4, while muls adds 2
// per change between neighbouring bits with a 0 appended below bit 0, so 0x5555 has 16 changes and
// adds 32.
TEST(Timing, DataDependentAndLongForms) {
    struct Case { const char* what; int got, want; };
    const Case cases[] = {
        {"mulu #0", vxm_t_mulu(0x0000, EA_DN), 38},
        {"mulu #ffff", vxm_t_mulu(0xFFFF, EA_DN), 38 + 32},
        {"mulu #5 (imm)", vxm_t_mulu(0x0005, EA_IMM), 38 + 4 + 4},
        {"muls #0", vxm_t_muls(0x0000, EA_DN), 38},
        {"muls #-1 (one 10 pair)", vxm_t_muls(0xFFFF, EA_DN), 38 + 2},
        {"muls #5555", vxm_t_muls(0x5555, EA_DN), 38 + 32},
        {"add.l dn,dn", vxm_t_alu_to_dn(EA_DN, 4), 8},
        {"add.l (an),dn", vxm_t_alu_to_dn(EA_IND, 4), 14},
        {"add.w dn,(xxx).l", vxm_t_alu_to_mem(EA_ABSL, 2), 20},
        {"cmp.l #imm,dn", vxm_t_cmp(EA_IMM, 4), 14},
        {"move.l -(an),-(an)", vxm_t_move(EA_PREDEC, EA_PREDEC, 4), 22},
        {"addq.l #,an", vxm_t_addq(EA_AN, 4), 8},
        {"adda.w (an),an", vxm_t_adda(EA_IND, 2), 12},
        {"pea (xxx).l", vxm_t_pea(EA_ABSL), 20},
        {"tst.l (xxx).w", vxm_t_tst(EA_ABSW, 4), 16},
        {"movem.w (xxx).l,list of 3", vxm_t_movem_to_reg(EA_ABSL, 2, 3), 32},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports every wrong row by name.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}
