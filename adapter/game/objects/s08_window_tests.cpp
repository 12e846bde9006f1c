// Window tests: is the object at A6 inside the play window, inside a margin around it, or
// (for ground objects) inside the window once the view offset w_view_y is added to y?
// Every bound is one 16-bit subtraction of the low bound and one 16-bit addition of
// 0x10000 - width, whose carry out is the answer: carry (and extend) set = outside.
// D0 keeps the last sum, which callers never read; they branch on the carry alone.
//
// The tests that read x and y apart change only D0.w; those that load the position long
// (x high, y low) change all of D0 and swap its halves when y passes.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kX = 6, kY = 8;   // SpriteHead position words

// MOVE.W d16(A6),D0: one position word.
inline void load_word(uint32_t offset) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + offset));
}

// MOVE.L 6(A6),D0: x in the high word, y in the low word.
inline void load_position() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kX));
}

}  // namespace

// 8 <= y <= 240 and 112 <= x <= 319 pixels, unsigned. With y outside it returns through
// the x test's RTS, D0.w = y - 0x3C01; else it runs into the x test.
//   MOVE.W 8(A6),D0 ; SUBI.W #$0200,D0 ; ADDI.W #$C5FF,D0 ; BCS.S (to the RTS below)
RC_ROUTINE(0x05A2AC, rc_window_test) {
    load_word(kY);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC5FF);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x05A2B8, 0x05A2C6);
    RC_TAIL(0, rc_window_test_x);
    RC_LABEL(0x05A2C6);
    RC_RTS();
}

// 112 <= x <= 319 pixels, unsigned; D0.w = x - 0x5000.
//   MOVE.W 6(A6),D0 ; SUBI.W #$1C00,D0 ; ADDI.W #$CC00,D0 ; RTS
RC_ROUTINE(0x05A2BA, rc_window_test_x) {
    load_word(kX);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x1C00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xCC00);
    RC_RTS();
}

// 48 <= x <= 319 pixels, unsigned; D0.w = x - 0x5000.
//   MOVE.W 6(A6),D0 ; SUBI.W #$0C00,D0 ; ADDI.W #$BC00,D0 ; RTS
RC_ROUTINE(0x05A2C8, rc_window_test_x_wide) {
    load_word(kX);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0C00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xBC00);
    RC_RTS();
}

// -32 <= y <= 271 and -32 <= x <= 367 pixels, signed: a 32-pixel margin on every side.
//   MOVE.L 6(A6),D0 ; ADDI.W #$0800,D0 ; ADDI.W #$B400,D0 ; BCS.S ; SWAP D0 ;
//   ADDI.W #$0800,D0 ; ADDI.W #$9C00,D0 ; RTS
RC_ROUTINE(0x05A2EE, rc_window_test_margin) {
    load_position();
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xB400);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x05A2FA, 0x05A306);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x9C00);
    RC_LABEL(0x05A306);
    RC_RTS();
}

// -120 <= y + w_view_y <= 359 and -32 <= x <= 383 pixels, signed, the sum modulo 0x10000.
//   MOVE.L 6(A6),D0 ; ADDI.W #$1E00,D0 ; ADD.W (w_view_y).L,D0 ; ADDI.W #$8800,D0 ;
//   BCS.S ; SWAP D0 ; ADDI.W #$0800,D0 ; ADDI.W #$9800,D0 ; RTS
RC_ROUTINE(0x05A322, rc_ground_window_test) {
    load_position();
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x1E00);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x8800);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x05A334, 0x05A340);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x9800);
    RC_LABEL(0x05A340);
    RC_RTS();
}

// As rc_ground_window_test with x from -64 pixels.
//   ... ; SWAP D0 ; ADDI.W #$1000,D0 ; ADDI.W #$9000,D0 ; RTS
RC_ROUTINE(0x05A342, rc_ground_window_test_wide) {
    load_position();
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x1E00);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x8800);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x05A354, 0x05A360);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x1000);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x9000);
    RC_LABEL(0x05A360);
    RC_RTS();
}
