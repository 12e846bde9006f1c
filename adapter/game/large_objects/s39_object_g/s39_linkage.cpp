// Large object G's part clamp, used by its linkage: the part at A6 + D6.w is pulled back
// into the box D2..D1 (x) by D4..D3 (y) around the anchor at A6 + D5.w, its offsets taken
// as signed 16-bit differences (a part 0x8000 or more away lies on the other side). A part
// inside the box keeps its position; D0-D4, D6, D7 and A6 are kept for the next clamp.
//
// Layout (no listing): 0x03BB06-0x03BB59, up to the volley gun.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kX = 6, kY = 8;

// MOVE.W f(A0),f(A1) ; ADD.W Dr,f(A1): the clamped part's word at the anchor's plus the limit.
void onto_limit(uint32_t f, int limit) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[0] + f); move_w_m(CPU.a[1] + f, v);   // MOVE.W f(A0),f(A1)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + f, CPU.d[limit]);            // ADD.W Dlimit,f(A1)
}

}  // namespace

RC_ROUTINE(0x03BB06, rc_large_g_part_clamp) {
    RC_CYC(vxm_t_lea(EA_D8X)); lea(0, CPU.a[6] + rc_sx_w(CPU.d[5]));                     // 03BB06 LEA 0(A6,D5.W),A0
    RC_CYC(vxm_t_lea(EA_D8X)); lea(1, CPU.a[6] + rc_sx_w(CPU.d[6]));                     // 03BB0A LEA 0(A6,D6.W),A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[1] + kX));                  // 03BB0E MOVE.L 6(A1),D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(5, RW(CPU.a[0] + kY));                     // 03BB12 SUB.W 8(A0),D5: dy
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[3]);                              // 03BB16 CMP.W D3,D5
    RC_BCC_FWD(vxm_cond(CC_LT), 0x03BB18, 0x03BB26);                                     // 03BB18 BLT.S
    onto_limit(kY, 3);                                                                   // 3BB1A-3BB23
    RC_BRA_FWD(0x03BB24, 0x03BB34);                                                      // 03BB24 BRA.S
    RC_LABEL(0x03BB26);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[4]);                              // 03BB26 CMP.W D4,D5
    if (!RC_BCC_FOLDED(vxm_cond(CC_GT))) onto_limit(kY, 4);                              // 03BB28 BGT.S ; 3BB2A-3BB33
    RC_LABEL(0x03BB34);
    RC_CYC(VXM_T_SWAP); swap(5);                                                         // 03BB34 SWAP D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(5, RW(CPU.a[0] + kX));                     // 03BB36 SUB.W 6(A0),D5: dx
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[1]);                              // 03BB3A CMP.W D1,D5
    RC_BCC_FWD(vxm_cond(CC_LT), 0x03BB3C, 0x03BB4A);                                     // 03BB3C BLT.S
    onto_limit(kX, 1);                                                                   // 3BB3E-3BB47
    RC_RTS();                                                                            // 03BB48 RTS
    RC_LABEL(0x03BB4A);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[2]);                              // 03BB4A CMP.W D2,D5
    if (!RC_BCC_FOLDED(vxm_cond(CC_GT))) onto_limit(kX, 2);                              // 03BB4C BGT.S ; 3BB4E-3BB57
    RC_RTS();                                                                            // 03BB58 RTS
}
