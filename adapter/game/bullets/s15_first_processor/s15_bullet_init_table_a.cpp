// BULLET_INIT_TABLE_A: the 40 entries of set A's initialiser table, each a BRA into its
// type's initialiser. Entry k is a routine of its own at 0x05158E + 4k: set A's
// processor calls it by the type number on a new bullet's first run, so it keeps its own
// pc and runs the initialiser's body after the branch's 10 cycles (the initialisers lie
// above the table, so no branch here is a check point). Entries 34, 38 and 39 lead to
// the initialisers of types 17, 37 and 35. Types 40-63 have no entry: the processor stops
// the run at them as untraced code.
#include "s15_bullet_init_a.h"
#include "s15_bullets.h"
#include "vxm_routines.h"

// Turns a type number into a run of that type's initialiser by position alone: the number selects
// an entry's address, and the entry passes control on. Each entry first applies the branch to the
// target address, then tail-calls the matching C++ body, so no entry has work left to do after the
// body. The address and the function name are two forms of one destination and have to be changed
// together. Entries share no state and pass on no type number.
RC_ROUTINE(0x05158E, rc_bullet_init_entry_00_a) { RC_BRA_FOLDED_INTO(0x05166A); RC_TAIL_CALL(vxm_bullet_init_a_t00); }
RC_ROUTINE(0x051592, rc_bullet_init_entry_01_a) { RC_BRA_FOLDED_INTO(0x0516B4); RC_TAIL_CALL(vxm_bullet_init_a_t01); }
RC_ROUTINE(0x051596, rc_bullet_init_entry_02_a) { RC_BRA_FOLDED_INTO(0x051700); RC_TAIL_CALL(vxm_bullet_init_a_t02); }
// Targets do not follow type order: types 3 to 6 lie beyond type 36's initialiser at 0x05274A, and
// so do 8, 10, 23 and 37. A target therefore cannot be worked out from the type number or from its
// neighbours.
RC_ROUTINE(0x05159A, rc_bullet_init_entry_03_a) { RC_BRA_FOLDED_INTO(0x0527CA); RC_TAIL_CALL(vxm_bullet_init_a_t03); }
RC_ROUTINE(0x05159E, rc_bullet_init_entry_04_a) { RC_BRA_FOLDED_INTO(0x05280E); RC_TAIL_CALL(vxm_bullet_init_a_t04); }
RC_ROUTINE(0x0515A2, rc_bullet_init_entry_05_a) { RC_BRA_FOLDED_INTO(0x052852); RC_TAIL_CALL(vxm_bullet_init_a_t05); }
RC_ROUTINE(0x0515A6, rc_bullet_init_entry_06_a) { RC_BRA_FOLDED_INTO(0x052896); RC_TAIL_CALL(vxm_bullet_init_a_t06); }
RC_ROUTINE(0x0515AA, rc_bullet_init_entry_07_a) { RC_BRA_FOLDED_INTO(0x05174C); RC_TAIL_CALL(vxm_bullet_init_a_t07); }
RC_ROUTINE(0x0515AE, rc_bullet_init_entry_08_a) { RC_BRA_FOLDED_INTO(0x052914); RC_TAIL_CALL(vxm_bullet_init_a_t08); }
RC_ROUTINE(0x0515B2, rc_bullet_init_entry_09_a) { RC_BRA_FOLDED_INTO(0x051798); RC_TAIL_CALL(vxm_bullet_init_a_t09); }
// For type 10 the offset is 4 * 10 = 40 = 0x28, and 0x05158E + 0x28 gives this entry's 0x0515B6.
// Inserting or removing an entry would shift the types after it onto the wrong initialisers.
RC_ROUTINE(0x0515B6, rc_bullet_init_entry_10_a) { RC_BRA_FOLDED_INTO(0x052A9E); RC_TAIL_CALL(vxm_bullet_init_a_t10); }
RC_ROUTINE(0x0515BA, rc_bullet_init_entry_11_a) { RC_BRA_FOLDED_INTO(0x051872); RC_TAIL_CALL(vxm_bullet_init_a_t11); }
RC_ROUTINE(0x0515BE, rc_bullet_init_entry_12_a) { RC_BRA_FOLDED_INTO(0x0518AA); RC_TAIL_CALL(vxm_bullet_init_a_t12); }
RC_ROUTINE(0x0515C2, rc_bullet_init_entry_13_a) { RC_BRA_FOLDED_INTO(0x051902); RC_TAIL_CALL(vxm_bullet_init_a_t13); }
RC_ROUTINE(0x0515C6, rc_bullet_init_entry_14_a) { RC_BRA_FOLDED_INTO(0x051B6E); RC_TAIL_CALL(vxm_bullet_init_a_t14); }
RC_ROUTINE(0x0515CA, rc_bullet_init_entry_15_a) { RC_BRA_FOLDED_INTO(0x051C3A); RC_TAIL_CALL(vxm_bullet_init_a_t15); }
RC_ROUTINE(0x0515CE, rc_bullet_init_entry_16_a) { RC_BRA_FOLDED_INTO(0x051CB4); RC_TAIL_CALL(vxm_bullet_init_a_t16); }
RC_ROUTINE(0x0515D2, rc_bullet_init_entry_17_a) { RC_BRA_FOLDED_INTO(0x051E22); RC_TAIL_CALL(vxm_bullet_init_a_t17); }
RC_ROUTINE(0x0515D6, rc_bullet_init_entry_18_a) { RC_BRA_FOLDED_INTO(0x051E6E); RC_TAIL_CALL(vxm_bullet_init_a_t18); }
RC_ROUTINE(0x0515DA, rc_bullet_init_entry_19_a) { RC_BRA_FOLDED_INTO(0x051EEE); RC_TAIL_CALL(vxm_bullet_init_a_t19); }
RC_ROUTINE(0x0515DE, rc_bullet_init_entry_20_a) { RC_BRA_FOLDED_INTO(0x051FFC); RC_TAIL_CALL(vxm_bullet_init_a_t20); }
RC_ROUTINE(0x0515E2, rc_bullet_init_entry_21_a) { RC_BRA_FOLDED_INTO(0x05212A); RC_TAIL_CALL(vxm_bullet_init_a_t21); }
RC_ROUTINE(0x0515E6, rc_bullet_init_entry_22_a) { RC_BRA_FOLDED_INTO(0x052188); RC_TAIL_CALL(vxm_bullet_init_a_t22); }
// This is the farthest target in the table. A 68000 branch counts from the entry's address plus 2,
// so the distance is 0x052B42 - 0x0515EC = 0x1556, which needs the four-byte form with a 16-bit
// displacement; that size is also the table's step.
RC_ROUTINE(0x0515EA, rc_bullet_init_entry_23_a) { RC_BRA_FOLDED_INTO(0x052B42); RC_TAIL_CALL(vxm_bullet_init_a_t23); }
RC_ROUTINE(0x0515EE, rc_bullet_init_entry_24_a) { RC_BRA_FOLDED_INTO(0x0521D4); RC_TAIL_CALL(vxm_bullet_init_a_t24); }
RC_ROUTINE(0x0515F2, rc_bullet_init_entry_25_a) { RC_BRA_FOLDED_INTO(0x052250); RC_TAIL_CALL(vxm_bullet_init_a_t25); }
RC_ROUTINE(0x0515F6, rc_bullet_init_entry_26_a) { RC_BRA_FOLDED_INTO(0x0522D2); RC_TAIL_CALL(vxm_bullet_init_a_t26); }
RC_ROUTINE(0x0515FA, rc_bullet_init_entry_27_a) { RC_BRA_FOLDED_INTO(0x0523A0); RC_TAIL_CALL(vxm_bullet_init_a_t27); }
RC_ROUTINE(0x0515FE, rc_bullet_init_entry_28_a) { RC_BRA_FOLDED_INTO(0x05243E); RC_TAIL_CALL(vxm_bullet_init_a_t28); }
RC_ROUTINE(0x051602, rc_bullet_init_entry_29_a) { RC_BRA_FOLDED_INTO(0x052492); RC_TAIL_CALL(vxm_bullet_init_a_t29); }
RC_ROUTINE(0x051606, rc_bullet_init_entry_30_a) { RC_BRA_FOLDED_INTO(0x05254C); RC_TAIL_CALL(vxm_bullet_init_a_t30); }
RC_ROUTINE(0x05160A, rc_bullet_init_entry_31_a) { RC_BRA_FOLDED_INTO(0x0525B0); RC_TAIL_CALL(vxm_bullet_init_a_t31); }
RC_ROUTINE(0x05160E, rc_bullet_init_entry_32_a) { RC_BRA_FOLDED_INTO(0x052608); RC_TAIL_CALL(vxm_bullet_init_a_t32); }
RC_ROUTINE(0x051612, rc_bullet_init_entry_33_a) { RC_BRA_FOLDED_INTO(0x05266C); RC_TAIL_CALL(vxm_bullet_init_a_t33); }
// Shares its target with entry 17 but needs its own slot, since type 34 is reached at 0x05158E +
// 0x88 = 0x051616.
RC_ROUTINE(0x051616, rc_bullet_init_entry_34_a) { RC_BRA_FOLDED_INTO(0x051E22); RC_TAIL_CALL(vxm_bullet_init_a_t17); }
RC_ROUTINE(0x05161A, rc_bullet_init_entry_35_a) { RC_BRA_FOLDED_INTO(0x0526DC); RC_TAIL_CALL(vxm_bullet_init_a_t35); }
RC_ROUTINE(0x05161E, rc_bullet_init_entry_36_a) { RC_BRA_FOLDED_INTO(0x05274A); RC_TAIL_CALL(vxm_bullet_init_a_t36); }
RC_ROUTINE(0x051622, rc_bullet_init_entry_37_a) { RC_BRA_FOLDED_INTO(0x052968); RC_TAIL_CALL(vxm_bullet_init_a_t37); }
RC_ROUTINE(0x051626, rc_bullet_init_entry_38_a) { RC_BRA_FOLDED_INTO(0x052968); RC_TAIL_CALL(vxm_bullet_init_a_t37); }
// Type 39 shares its update routine with type 35 as well as its initialiser, so a change to either
// body affects both types.
RC_ROUTINE(0x05162A, rc_bullet_init_entry_39_a) { RC_BRA_FOLDED_INTO(0x0526DC); RC_TAIL_CALL(vxm_bullet_init_a_t35); }
