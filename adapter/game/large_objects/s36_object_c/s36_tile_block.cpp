// The animated tile block of large object C (kind 0x73): ten columns of sixteen 16-pixel
// sprites held on the first record of part pool B, every column showing the same run of
// sixteen consecutive codes, whose first code moves on by one every frame. No collisions.
// It lives until C sets w_large_word4 at the end of its palette sequence.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCells = 10, kRows = 16;
constexpr uint32_t kAnchor = w_part_pool_b + 6;   // the position long of pool B's first record
constexpr uint32_t kActive = 0x80000000;          // status 0x8000, attribute 0: the hit pass skips it
constexpr uint32_t kSize = 0x0101;
constexpr uint32_t kFirstColumnX = 0x1200, kColumnStep = 0x0400;
constexpr uint32_t kTopRowY = 0xE000, kRowStep = 0x0400;
constexpr uint32_t kCodeEnd = 0x4000, kCodeRestart = 0x0900;
constexpr uint32_t kWrapFlip = 0x04;              // attribute byte +3 bit 2, at a column's first code
constexpr uint32_t kCode = 4, kPos = 6, kOffsetY = 14, kAttrLow = 3;

}  // namespace

// Init: ten records with one random start code, nothing drawn in this frame. Returns with
// A6 past the tenth record.
RC_ROUTINE(0x0337EE, rc_large_c_tile_block_init) {
    if (vxm_part_cells_short(kCells - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                            // 0337EE MOVEQ #0,D2
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);                                       // 0337F0 CLR.W D3
    RC_JSR_L(0x0337F8, rc_random_tab64a);                                        // 0337F2 JSR rc_random_tab64a
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                  // 0337F8 ANDI.W #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                       // 0337FC ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                                      // 0337FE MOVE.W TILE_BLOCK_CODES(PC,D0.W),D4
    move_w(4, RW(TILE_BLOCK_CODES + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(1, RL(kAnchor));               // 033802 MOVE.L ($1054FC).L,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFirstColumnX);              // 033808 MOVE.W #$1200,D0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kCells - 1);                                   // 03380C MOVEQ #9,D7
    RC_LABEL(0x03380E);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(6, 4), kActive);   // 03380E MOVE.L #$80000000,(A6)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), CPU.d[4]);   // 033814 MOVE.W D4,(A6)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(6, 4), CPU.d[1]);   // 033816 MOVE.L D1,(A6)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), kSize);     // 033818 MOVE.W #$101,(A6)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), CPU.d[0]);   // 03381C MOVE.W D0,(A6)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), kTopRowY);  // 03381E MOVE.W #$E000,(A6)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), CPU.d[2]);   // 033822 MOVE.W D2,(A6)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), CPU.d[3]);   // 033824 MOVE.W D3,(A6)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(6, 2), CPU.d[4]);   // 033826 MOVE.W D4,(A6)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 10);                            // 033828 LEA 10(A6),A6
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kColumnStep);                        // 03382C SUBI.W #$400,D0
    RC_DBRA(7, 0x033830, 0x03380E);                                              // 033830 DBRA D7
    RC_RTS();                                                                    // 033834 RTS
}

// Update: each column on the anchor, its first code one on, then its sixteen rows into
// staging list B (whose own guard refuses entries past its room).
RC_ROUTINE(0x033836, rc_large_c_tile_block_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word4));                     // 033836 TST.W (w_large_word4).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03383C, 0x03389E);                             // 03383C BNE.S: C has ended it
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(6, RL(kAnchor));               // 03383E MOVE.L ($1054FC).L,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, kCells - 1);                                   // 033844 MOVEQ #9,D7
    RC_LABEL(0x033846);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, CPU.d[6]);   // 033846 MOVE.L D6,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kCode));       // 03384A MOVE.W 4(A6),D3
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 1);                                  // 03384E ADDQ.W #1,D3
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], kCodeEnd);                    // 033850 CMPI.W #$4000,D3
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033854, 0x033860);                             // 033854 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kCodeRestart);               // 033856 MOVE.W #$900,D3
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kAttrLow, kWrapFlip);     // 03385A EORI.B #4,3(A6)
    RC_LABEL(0x033860);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[3]);  // 033860 MOVE.W D3,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kOffsetY));    // 033864 MOVE.W 14(A6),D4
    RC_CYC(VXM_T_MOVEQ); moveq(5, kRows - 1);                                    // 033868 MOVEQ #15,D5
    RC_LABEL(0x03386A);
    RC_JSR_L(0x033870, rc_staging_b_add_obj);                                    // 03386A JSR rc_staging_b_add_obj
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 1);                // 033870 ADDQ.W #1,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kCodeEnd);       // 033874 CMPI.W #$4000,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03387A, 0x033882);                             // 03387A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kCodeRestart);   // 03387C MOVE.W #$900,4(A6)
    RC_LABEL(0x033882);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kOffsetY, kRowStep);      // 033882 ADDI.W #$400,14(A6)
    RC_DBRA(5, 0x033888, 0x03386A);                                              // 033888 DBRA D5
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[3]);  // 03388C MOVE.W D3,4(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kOffsetY, CPU.d[4]);   // 033890 MOVE.W D4,14(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                            // 033894 LEA 32(A6),A6
    RC_DBRA(7, 0x033898, 0x033846);                                              // 033898 DBRA D7
    RC_RTS();                                                                    // 03389C RTS
    RC_LABEL(0x03389E);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                      // 03389E JMP: ended undrawn
}
