// Large object B's position history and trailing segments, as both passes of its main
// routine run them. See s35_b_parts.h.
#include "s35_b_parts.h"
#include "vxm_ops.h"
#include "vxm_wram.h"

// The view scroll off the y words of history entries 7, 5, 3 and 1 (D6 keeps it), and
// the tail extension into D5.
// 26 bytes of code.
void vxm_b_history_view() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_view_y_delta));                           // MOVE.W (w_view_y_delta).L,D6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 606, CPU.d[6]);                         // SUB.W D6,606(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 598, CPU.d[6]);                         // SUB.W D6,598(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 574, CPU.d[6]);                         // SUB.W D6,574(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 566, CPU.d[6]);                         // SUB.W D6,566(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 788));                            // MOVE.W 788(A6),D5
}

// The trailing segments from the position history, each pushed out in x by the tail
// extension D5 (half of it for part 8, a quarter for part 11): part 1 from entry 7,
// parts 2 and 3 from entry 5 0xE00 behind and 0x600 to either side, part 8 from
// entry 3, part 11 from entry 1.
// 90 bytes of code.
void vxm_b_trailing_from_history() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 604));                            // MOVE.L 604(A6),D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 38, CPU.d[1]);                        // MOVE.L D1,38(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 596));                            // MOVE.L 596(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0600);                                                // ADDI.W #$0600,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 70, CPU.d[1]);                        // MOVE.L D1,70(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 596));                            // MOVE.L 596(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0600);                                                // SUBI.W #$0600,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 102, CPU.d[1]);                       // MOVE.L D1,102(A6)
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(5, 1);                                                         // LSR.W #1,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 572));                            // MOVE.L 572(A6),D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 262, CPU.d[1]);                       // MOVE.L D1,262(A6)
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(5, 1);                                                         // LSR.W #1,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 564));                            // MOVE.L 564(A6),D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 358, CPU.d[1]);                       // MOVE.L D1,358(A6)
}

// Every history entry one place older, the view scroll D6 off the y of each entry that
// becomes 7, 5, 3 or 1, and pos0 (D4) as the newest.
// 62 bytes of code.
void vxm_b_history_shift() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 600); move_l_m(CPU.a[6] + 604, v);     // MOVE.L 600(A6),604(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 606, CPU.d[6]);                         // SUB.W D6,606(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 596); move_l_m(CPU.a[6] + 600, v);     // MOVE.L 596(A6),600(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 592); move_l_m(CPU.a[6] + 596, v);     // MOVE.L 592(A6),596(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 598, CPU.d[6]);                         // SUB.W D6,598(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 572); move_l_m(CPU.a[6] + 592, v);     // MOVE.L 572(A6),592(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 568); move_l_m(CPU.a[6] + 572, v);     // MOVE.L 568(A6),572(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 574, CPU.d[6]);                         // SUB.W D6,574(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 564); move_l_m(CPU.a[6] + 568, v);     // MOVE.L 564(A6),568(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 560); move_l_m(CPU.a[6] + 564, v);     // MOVE.L 560(A6),564(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 566, CPU.d[6]);                         // SUB.W D6,566(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 560, CPU.d[4]);                       // MOVE.L D4,560(A6)
}
