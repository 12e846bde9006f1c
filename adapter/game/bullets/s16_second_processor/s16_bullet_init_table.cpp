// BulletInitTableB: the 40 entries of set B's initialiser table, each a BRA into its
// type's initialiser. Entry k is a routine of its own at 0x0554E8 + 4k: the processor's
// first run calls it by the type number, so it keeps its own pc and runs the
// initialiser's body after the branch's 10 cycles (the initialisers lie above the
// table, so no branch here is a check point). Entries 17 and 34, 35 and 39, 37 and 38
// lead to one initialiser each. Types 40-63 have no entry: the processor stops the run
// at them as untraced code.
#include "s16_bullet_init.h"
#include "vxm_ops.h"

const BulletInitSet BULLET_INIT_SET_B = {BULLET_INIT_B_CALL_RET, rc_bullet_frame_pick_b, BULLET_DIR_FRAME_INDEX_B,
                                         BULLET_DIR_FLIPS_B};

RC_ROUTINE(0x0554E8, rc_0554e8) { RC_BRA_FOLDED_INTO(0x0555C4); RC_TAIL_CALL(vxm_bullet_init_b_t00); }
RC_ROUTINE(0x0554EC, rc_0554ec) { RC_BRA_FOLDED_INTO(0x05560C); RC_TAIL_CALL(vxm_bullet_init_b_t01); }
RC_ROUTINE(0x0554F0, rc_0554f0) { RC_BRA_FOLDED_INTO(0x055656); RC_TAIL_CALL(vxm_bullet_init_b_t02); }
RC_ROUTINE(0x0554F4, rc_0554f4) { RC_BRA_FOLDED_INTO(0x05665A); RC_TAIL_CALL(vxm_bullet_init_b_t03); }
RC_ROUTINE(0x0554F8, rc_0554f8) { RC_BRA_FOLDED_INTO(0x056698); RC_TAIL_CALL(vxm_bullet_init_b_t04); }
RC_ROUTINE(0x0554FC, rc_0554fc) { RC_BRA_FOLDED_INTO(0x0566D6); RC_TAIL_CALL(vxm_bullet_init_b_t05); }
RC_ROUTINE(0x055500, rc_055500) { RC_BRA_FOLDED_INTO(0x056714); RC_TAIL_CALL(vxm_bullet_init_b_t06); }
RC_ROUTINE(0x055504, rc_055504) { RC_BRA_FOLDED_INTO(0x0556A0); RC_TAIL_CALL(vxm_bullet_init_b_t07); }
RC_ROUTINE(0x055508, rc_055508) { RC_BRA_FOLDED_INTO(0x05678C); RC_TAIL_CALL(vxm_bullet_init_b_t08); }
RC_ROUTINE(0x05550C, rc_05550c) { RC_BRA_FOLDED_INTO(0x0556EA); RC_TAIL_CALL(vxm_bullet_init_b_t09); }
RC_ROUTINE(0x055510, rc_055510) { RC_BRA_FOLDED_INTO(0x05690A); RC_TAIL_CALL(vxm_bullet_init_b_t10); }
RC_ROUTINE(0x055514, rc_055514) { RC_BRA_FOLDED_INTO(0x0557C2); RC_TAIL_CALL(vxm_bullet_init_b_t11); }
RC_ROUTINE(0x055518, rc_055518) { RC_BRA_FOLDED_INTO(0x0557FA); RC_TAIL_CALL(vxm_bullet_init_b_t12); }
RC_ROUTINE(0x05551C, rc_05551c) { RC_BRA_FOLDED_INTO(0x055850); RC_TAIL_CALL(vxm_bullet_init_b_t13); }
RC_ROUTINE(0x055520, rc_055520) { RC_BRA_FOLDED_INTO(0x055AEE); RC_TAIL_CALL(vxm_bullet_init_b_t14); }
RC_ROUTINE(0x055524, rc_055524) { RC_BRA_FOLDED_INTO(0x055BAE); RC_TAIL_CALL(vxm_bullet_init_b_t15); }
RC_ROUTINE(0x055528, rc_055528) { RC_BRA_FOLDED_INTO(0x055C26); RC_TAIL_CALL(vxm_bullet_init_b_t16); }
RC_ROUTINE(0x05552C, rc_05552c) { RC_BRA_FOLDED_INTO(0x055D56); RC_TAIL_CALL(vxm_bullet_init_b_t17); }
RC_ROUTINE(0x055530, rc_055530) { RC_BRA_FOLDED_INTO(0x055DA0); RC_TAIL_CALL(vxm_bullet_init_b_t18); }
RC_ROUTINE(0x055534, rc_055534) { RC_BRA_FOLDED_INTO(0x055E18); RC_TAIL_CALL(vxm_bullet_init_b_t19); }
RC_ROUTINE(0x055538, rc_055538) { RC_BRA_FOLDED_INTO(0x055F16); RC_TAIL_CALL(vxm_bullet_init_b_t20); }
RC_ROUTINE(0x05553C, rc_05553c) { RC_BRA_FOLDED_INTO(0x056036); RC_TAIL_CALL(vxm_bullet_init_b_t21); }
RC_ROUTINE(0x055540, rc_055540) { RC_BRA_FOLDED_INTO(0x056092); RC_TAIL_CALL(vxm_bullet_init_b_t22); }
RC_ROUTINE(0x055544, rc_055544) { RC_BRA_FOLDED_INTO(0x0569A6); RC_TAIL_CALL(vxm_bullet_init_b_t23); }
RC_ROUTINE(0x055548, rc_055548) { RC_BRA_FOLDED_INTO(0x0560DC); RC_TAIL_CALL(vxm_bullet_init_b_t24); }
RC_ROUTINE(0x05554C, rc_05554c) { RC_BRA_FOLDED_INTO(0x05615A); RC_TAIL_CALL(vxm_bullet_init_b_t25); }
RC_ROUTINE(0x055550, rc_055550) { RC_BRA_FOLDED_INTO(0x0561E4); RC_TAIL_CALL(vxm_bullet_init_b_t26); }
RC_ROUTINE(0x055554, rc_055554) { RC_BRA_FOLDED_INTO(0x0562AE); RC_TAIL_CALL(vxm_bullet_init_b_t27); }
RC_ROUTINE(0x055558, rc_055558) { RC_BRA_FOLDED_INTO(0x0562F6); RC_TAIL_CALL(vxm_bullet_init_b_t28); }
RC_ROUTINE(0x05555C, rc_05555c) { RC_BRA_FOLDED_INTO(0x056350); RC_TAIL_CALL(vxm_bullet_init_b_t29); }
RC_ROUTINE(0x055560, rc_055560) { RC_BRA_FOLDED_INTO(0x056400); RC_TAIL_CALL(vxm_bullet_init_b_t30); }
RC_ROUTINE(0x055564, rc_055564) { RC_BRA_FOLDED_INTO(0x05645C); RC_TAIL_CALL(vxm_bullet_init_b_t31); }
RC_ROUTINE(0x055568, rc_055568) { RC_BRA_FOLDED_INTO(0x0564B0); RC_TAIL_CALL(vxm_bullet_init_b_t32); }
RC_ROUTINE(0x05556C, rc_05556c) { RC_BRA_FOLDED_INTO(0x05650C); RC_TAIL_CALL(vxm_bullet_init_b_t33); }
RC_ROUTINE(0x055570, rc_055570) { RC_BRA_FOLDED_INTO(0x055D56); RC_TAIL_CALL(vxm_bullet_init_b_t17); }
RC_ROUTINE(0x055574, rc_055574) { RC_BRA_FOLDED_INTO(0x056576); RC_TAIL_CALL(vxm_bullet_init_b_t35); }
RC_ROUTINE(0x055578, rc_055578) { RC_BRA_FOLDED_INTO(0x0565E0); RC_TAIL_CALL(vxm_bullet_init_b_t36); }
RC_ROUTINE(0x05557C, rc_05557c) { RC_BRA_FOLDED_INTO(0x0567DA); RC_TAIL_CALL(vxm_bullet_init_b_t37); }
RC_ROUTINE(0x055580, rc_055580) { RC_BRA_FOLDED_INTO(0x0567DA); RC_TAIL_CALL(vxm_bullet_init_b_t37); }
RC_ROUTINE(0x055584, rc_055584) { RC_BRA_FOLDED_INTO(0x056576); RC_TAIL_CALL(vxm_bullet_init_b_t35); }
