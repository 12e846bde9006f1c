// BulletInitTableB: the 40 entries of set B's initialiser table, each a BRA into its
// type's initialiser. Entry k is a routine of its own at 0x0554E8 + 4k: the processor's
// first run calls it by the type number, so it keeps its own pc and runs the
// initialiser's body after the branch's 10 cycles (the initialisers lie above the
// table, so no branch here is a check point). Entries 17 and 34, 35 and 39, 37 and 38
// lead to one initialiser each. Types 40-63 have no entry: the processor stops the run
// at them as untraced code.
#include "s16_bullet_init.h"
#include "vxm_ops.h"

// What the shared bodies need to know of a set: the picker calls' return addresses indexed by
// type, the picker itself, the table from direction to frame offset, and the flip table. A body
// that named one of these directly would no longer serve both sets.
const BulletInitSet BULLET_INIT_SET_B = {BULLET_INIT_B_CALL_RET, rc_bullet_frame_pick_b, BULLET_DIR_FRAME_INDEX_B,
                                         BULLET_DIR_FLIPS_B};

// The branch target and the tail call name the same initialiser twice, as an address and as a
// function, and have to be changed together. Here 0x0555C4 is the address under which type 0's
// initialiser is registered.
RC_ROUTINE(0x0554E8, rc_bullet_init_entry_00_b) { RC_BRA_FOLDED_INTO(0x0555C4); RC_TAIL_CALL(vxm_bullet_init_b_t00); }
RC_ROUTINE(0x0554EC, rc_bullet_init_entry_01_b) { RC_BRA_FOLDED_INTO(0x05560C); RC_TAIL_CALL(vxm_bullet_init_b_t01); }
RC_ROUTINE(0x0554F0, rc_bullet_init_entry_02_b) { RC_BRA_FOLDED_INTO(0x055656); RC_TAIL_CALL(vxm_bullet_init_b_t02); }
// Types 3, 4 and 5 go through the step-animated body to one update routine, 0x0568A0. They differ
// in their code tables and in span and reload: 27 and 1, 36 and 2, 36 and 0.
RC_ROUTINE(0x0554F4, rc_bullet_init_entry_03_b) { RC_BRA_FOLDED_INTO(0x05665A); RC_TAIL_CALL(vxm_bullet_init_b_t03); }
RC_ROUTINE(0x0554F8, rc_bullet_init_entry_04_b) { RC_BRA_FOLDED_INTO(0x056698); RC_TAIL_CALL(vxm_bullet_init_b_t04); }
RC_ROUTINE(0x0554FC, rc_bullet_init_entry_05_b) { RC_BRA_FOLDED_INTO(0x0566D6); RC_TAIL_CALL(vxm_bullet_init_b_t05); }
RC_ROUTINE(0x055500, rc_bullet_init_entry_06_b) { RC_BRA_FOLDED_INTO(0x056714); RC_TAIL_CALL(vxm_bullet_init_b_t06); }
RC_ROUTINE(0x055504, rc_bullet_init_entry_07_b) { RC_BRA_FOLDED_INTO(0x0556A0); RC_TAIL_CALL(vxm_bullet_init_b_t07); }
RC_ROUTINE(0x055508, rc_bullet_init_entry_08_b) { RC_BRA_FOLDED_INTO(0x05678C); RC_TAIL_CALL(vxm_bullet_init_b_t08); }
RC_ROUTINE(0x05550C, rc_bullet_init_entry_09_b) { RC_BRA_FOLDED_INTO(0x0556EA); RC_TAIL_CALL(vxm_bullet_init_b_t09); }
// The targets do not rise with the type number: type 10's initialiser lies behind that of type 35,
// so a target cannot be worked out from its neighbours.
RC_ROUTINE(0x055510, rc_bullet_init_entry_10_b) { RC_BRA_FOLDED_INTO(0x05690A); RC_TAIL_CALL(vxm_bullet_init_b_t10); }
RC_ROUTINE(0x055514, rc_bullet_init_entry_11_b) { RC_BRA_FOLDED_INTO(0x0557C2); RC_TAIL_CALL(vxm_bullet_init_b_t11); }
RC_ROUTINE(0x055518, rc_bullet_init_entry_12_b) { RC_BRA_FOLDED_INTO(0x0557FA); RC_TAIL_CALL(vxm_bullet_init_b_t12); }
RC_ROUTINE(0x05551C, rc_bullet_init_entry_13_b) { RC_BRA_FOLDED_INTO(0x055850); RC_TAIL_CALL(vxm_bullet_init_b_t13); }
// Type 14 has a body of its own because it keeps the picker's size, offsets and attribute, which
// the other direction-coded types replace wholly or in part.
RC_ROUTINE(0x055520, rc_bullet_init_entry_14_b) { RC_BRA_FOLDED_INTO(0x055AEE); RC_TAIL_CALL(vxm_bullet_init_b_t14); }
RC_ROUTINE(0x055524, rc_bullet_init_entry_15_b) { RC_BRA_FOLDED_INTO(0x055BAE); RC_TAIL_CALL(vxm_bullet_init_b_t15); }
RC_ROUTINE(0x055528, rc_bullet_init_entry_16_b) { RC_BRA_FOLDED_INTO(0x055C26); RC_TAIL_CALL(vxm_bullet_init_b_t16); }
RC_ROUTINE(0x05552C, rc_bullet_init_entry_17_b) { RC_BRA_FOLDED_INTO(0x055D56); RC_TAIL_CALL(vxm_bullet_init_b_t17); }
RC_ROUTINE(0x055530, rc_bullet_init_entry_18_b) { RC_BRA_FOLDED_INTO(0x055DA0); RC_TAIL_CALL(vxm_bullet_init_b_t18); }
// This entry and the next end in one body; a flag in their wrappers selects how the counters are
// cleared.
RC_ROUTINE(0x055534, rc_bullet_init_entry_19_b) { RC_BRA_FOLDED_INTO(0x055E18); RC_TAIL_CALL(vxm_bullet_init_b_t19); }
RC_ROUTINE(0x055538, rc_bullet_init_entry_20_b) { RC_BRA_FOLDED_INTO(0x055F16); RC_TAIL_CALL(vxm_bullet_init_b_t20); }
RC_ROUTINE(0x05553C, rc_bullet_init_entry_21_b) { RC_BRA_FOLDED_INTO(0x056036); RC_TAIL_CALL(vxm_bullet_init_b_t21); }
RC_ROUTINE(0x055540, rc_bullet_init_entry_22_b) { RC_BRA_FOLDED_INTO(0x056092); RC_TAIL_CALL(vxm_bullet_init_b_t22); }
// The highest target in the table, 0x0569A6; the lowest is entry 0's 0x0555C4, still beyond the
// last entry at 0x055584. So each branch here goes forward.
RC_ROUTINE(0x055544, rc_bullet_init_entry_23_b) { RC_BRA_FOLDED_INTO(0x0569A6); RC_TAIL_CALL(vxm_bullet_init_b_t23); }
RC_ROUTINE(0x055548, rc_bullet_init_entry_24_b) { RC_BRA_FOLDED_INTO(0x0560DC); RC_TAIL_CALL(vxm_bullet_init_b_t24); }
RC_ROUTINE(0x05554C, rc_bullet_init_entry_25_b) { RC_BRA_FOLDED_INTO(0x05615A); RC_TAIL_CALL(vxm_bullet_init_b_t25); }
RC_ROUTINE(0x055550, rc_bullet_init_entry_26_b) { RC_BRA_FOLDED_INTO(0x0561E4); RC_TAIL_CALL(vxm_bullet_init_b_t26); }
RC_ROUTINE(0x055554, rc_bullet_init_entry_27_b) { RC_BRA_FOLDED_INTO(0x0562AE); RC_TAIL_CALL(vxm_bullet_init_b_t27); }
RC_ROUTINE(0x055558, rc_bullet_init_entry_28_b) { RC_BRA_FOLDED_INTO(0x0562F6); RC_TAIL_CALL(vxm_bullet_init_b_t28); }
RC_ROUTINE(0x05555C, rc_bullet_init_entry_29_b) { RC_BRA_FOLDED_INTO(0x056350); RC_TAIL_CALL(vxm_bullet_init_b_t29); }
RC_ROUTINE(0x055560, rc_bullet_init_entry_30_b) { RC_BRA_FOLDED_INTO(0x056400); RC_TAIL_CALL(vxm_bullet_init_b_t30); }
RC_ROUTINE(0x055564, rc_bullet_init_entry_31_b) { RC_BRA_FOLDED_INTO(0x05645C); RC_TAIL_CALL(vxm_bullet_init_b_t31); }
RC_ROUTINE(0x055568, rc_bullet_init_entry_32_b) { RC_BRA_FOLDED_INTO(0x0564B0); RC_TAIL_CALL(vxm_bullet_init_b_t32); }
RC_ROUTINE(0x05556C, rc_bullet_init_entry_33_b) { RC_BRA_FOLDED_INTO(0x05650C); RC_TAIL_CALL(vxm_bullet_init_b_t33); }
// Type 34 runs with type 17's descriptor, so the picker's return address is looked up under 17.
// That is right, as the call sits in type 17's code. The bullet gets the same look, 0x35308034,
// and the same update routine, 0x055D88.
RC_ROUTINE(0x055570, rc_bullet_init_entry_34_b) { RC_BRA_FOLDED_INTO(0x055D56); RC_TAIL_CALL(vxm_bullet_init_b_t17); }
RC_ROUTINE(0x055574, rc_bullet_init_entry_35_b) { RC_BRA_FOLDED_INTO(0x056576); RC_TAIL_CALL(vxm_bullet_init_b_t35); }
RC_ROUTINE(0x055578, rc_bullet_init_entry_36_b) { RC_BRA_FOLDED_INTO(0x0565E0); RC_TAIL_CALL(vxm_bullet_init_b_t36); }
// Type 37's descriptor has colour 0, which the step-animated body takes as no colour: it skips the
// write and the picker's attribute stays.
RC_ROUTINE(0x05557C, rc_bullet_init_entry_37_b) { RC_BRA_FOLDED_INTO(0x0567DA); RC_TAIL_CALL(vxm_bullet_init_b_t37); }
// A change to type 37's descriptor changes type 38 as well.
RC_ROUTINE(0x055580, rc_bullet_init_entry_38_b) { RC_BRA_FOLDED_INTO(0x0567DA); RC_TAIL_CALL(vxm_bullet_init_b_t37); }
// The last entry: 0x0554E8 + 4 * 39 = 0x055584. It shares type 35's start code 0x7207 and its
// update routine.
RC_ROUTINE(0x055584, rc_bullet_init_entry_39_b) { RC_BRA_FOLDED_INTO(0x056576); RC_TAIL_CALL(vxm_bullet_init_b_t35); }
