// Hexadecimal printers of the crash screen and the memory viewer: digits as text-layer
// tile longs 0xC0000030 + d (0-9) and 0xC0000037 + d (A-F), one field character every
// 256 bytes. The word printer runs into the byte printer for its low byte and the byte
// printer into the digit printer for its low digit, so each ends on the other's return.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDigitTile = 0xC0000030;
constexpr uint32_t kNextCell = 256;

// LEA 256(A0),A0
inline void next_cell() { RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kNextCell; }

}  // namespace

// The high digit of D0.w's low byte at A0, the low digit at A0 + 256. Leaves D1.w = the
// value and A0 + 256.
//   MOVE.W D0,D1 ; LSR.W #4,D0 ; BSR.S rc_hex_digit_draw ; LEA 256(A0),A0 ;
//   MOVE.W D1,D0 ; ANDI.W #15,D0 ; (runs into rc_hex_digit_draw)
RC_ROUTINE(0x04A3E8, rc_hex_byte_draw) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);
    RC_BSR(0x04A3EE, rc_hex_digit_draw);
    next_cell();
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 15);
    RC_TAIL(0, rc_hex_digit_draw);
}

// The digit D0.w (0-15) as one tile long at A0; D0 := the long. A0 unchanged.
//   CMPI.W #9,D0 ; BLS.S ; ADDQ.W #7,D0 ; ANDI.L #$FF,D0 ; ADDI.L #$C0000030,D0 ;
//   MOVE.L D0,(A0) ; RTS
RC_ROUTINE(0x04A3F8, rc_hex_digit_draw) {
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 9);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04A3FC, 0x04A400);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 7);
    RC_LABEL(0x04A400);
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(0, 0xFF);
    RC_CYC(vxm_t_addi(EA_DN, 4)); add_l(0, kDigitTile);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);
    RC_RTS();
}

// D0.w as four digits at A0, A0 + 256, A0 + 512 and A0 + 768. Leaves D2.w = the value,
// D1.w = its low byte, A0 + 768.
//   MOVE.W D0,D2 ; LSR.W #8,D0 ; BSR.S rc_hex_byte_draw ; LEA 256(A0),A0 ;
//   MOVE.W D2,D0 ; ANDI.W #$FF,D0 ; BRA.S rc_hex_byte_draw
RC_ROUTINE(0x04A410, rc_hex_word_draw) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(0, 8);
    RC_BSR(0x04A416, rc_hex_byte_draw);
    next_cell();
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFF);
    RC_BRA_TAIL_BACK(0x04A420, 0x04A3E8, rc_hex_byte_draw);
}
