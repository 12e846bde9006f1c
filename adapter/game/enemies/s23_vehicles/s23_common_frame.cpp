// What the ground enemy types share outside their own updates: the one-jump end of an
// object (an update or initialiser address that releases the object at once), and the
// overlay sprite that the turret block and the swivel turrets draw over their part on
// odd passes, cycling through four pictures.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kOverlayCode = 32;               // TaskRecord word
constexpr uint32_t kOverlayFirst = 0x935D, kOverlayStep = 9, kOverlayEnd = 0x9381;
constexpr uint32_t kOverlayAttr = 0x2F30;           // colour 0x2F, priority bits 0x30
constexpr uint32_t kHalfPicture = 0x0600;           // 24 pixels: the 48x48 picture centred
constexpr uint32_t kSize3x3 = 0x0303;

}  // namespace

//   JMP (rc_obj_task_end).L
RC_ROUTINE(0x010A24, rc_ground_type_end_now) { RC_JMP_TAIL(rc_obj_task_end); }

// Odd passes only: the overlay picture of +32 centred on A6 into staging list B, then the
// next picture of the cycle (nine codes on; the code after the last goes back to the
// first, any other code just moves on by nine). Returns with D1-D5 the entry's words
// (D2 the next code) and D0 = 0; an even pass changes nothing.
// Layout: the call of rc_staging_b_add_regs returns to 0x011938; the RTS lies at 0x01194A.
//   BTST #0,(w_frame_count+1).L ; BEQ.S rts ; MOVE.W #$2F30,D1 ; MOVE.W 32(A5),D2 ;
//   MOVE.W 6(A6),D3 ; SUBI.W #$0600,D3 ; MOVE.W 8(A6),D4 ; SUBI.W #$0600,D4 ;
//   MOVE.W #$0303,D5 ; JSR (rc_staging_b_add_regs).L ; ADDI.W #9,D2 ;
//   CMPI.W #$9381,D2 ; BNE.S store ; MOVE.W #$935D,D2 ; store: MOVE.W D2,32(A5) ; rts: RTS
RC_ROUTINE(0x01190C, rc_overlay_cycle_draw) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011914, 0x01194A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kOverlayAttr);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kOverlayCode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kHalfPicture);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kHalfPicture);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize3x3);
    RC_JSR_L(0x011938, rc_staging_b_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kOverlayStep);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], kOverlayEnd);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011940, 0x011946);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kOverlayFirst);
    RC_LABEL(0x011946);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, CPU.d[2]);
    RC_LABEL(0x01194A);
    RC_RTS();
}
