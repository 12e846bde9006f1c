// Large object type A's flickering decorations (parts 12, 13): drawn on odd frames only,
// each drawn frame one step through the four codes from 0x6378; no hits, no motion. A
// template code off that cycle counts on upward.
//
// Layout (no listing): the draw is rc_sprite_add_obj's body as the armed parts write it;
// the routine ends at 0x02E162, where the gun pods' code goes on.
#include "s34_type_a.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCode = 4;
constexpr uint32_t kFirst = 0x6378, kPastLast = 0x6380;

}  // namespace

RC_ROUTINE(0x02E114, rc_type_a_decoration_flicker) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);           // 02E114 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E11C, 0x02E120);                                   // 02E11C BNE.S
    RC_RTS();                                                                          // 02E11E RTS: even frame
    RC_LABEL(0x02E120);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 2);                      // 02E120 ADDQ.W #2,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kPastLast);            // 02E124 CMPI.W #$6380,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E12A, 0x02E132);                                   // 02E12A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kFirst);         // 02E12C MOVE.W #$6378,4(A6)
    RC_LABEL(0x02E132);
    vxm_type_a_part_draw();                                                            // 2E132
    RC_RTS();                                                                          // 02E160 RTS
}
