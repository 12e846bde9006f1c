// Large object C: a body of thirteen cells that enters along its stage path while its
// palette fades in, then fights inside a screen band with a mouth, two guns and a
// launcher, brings two escorts (large object D) and an animated tile block, and ends in a
// destruction that hands over to the scene transition.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCells = 13;

}  // namespace

// Init: the template, the start values, the path start, the black palette bank, the tile
// block and the two escorts. The generic object task calls it once with the cells allocated.
RC_ROUTINE(0x031982, rc_031982) {
    // Thirteen cells are written whatever the count byte says: with fewer, the writes would
    // land in other objects' cells.
    if (vxm_part_cells_short(kCells - 1)) RC_TAIL(0, rc_048b1e);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 31982 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_C_TEMPLATE);                               // 31984 LEA (LARGE_C_TEMPLATE).L,A0
    RC_JSR_L(0x031990, rc_part_setup);                                                  // 3198A JSR rc_part_setup
    // The scheduled-spawn list starts right behind the template.
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + 54, CPU.a[0]);            // 31990 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                  // 31994 BSET #0,(w_event_flags).L
    // Vitality, time limit and destruction time, the countdowns, the palette steps, the
    // movement mode, the gun parity and the fixed pattern changes.
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + 22);                                   // 3199C LEA 22(A5),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x15000; move_l_m(rc_postinc(0, 4), v); } // 319A0 MOVE.L #$00015000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x2A3000DC; move_l_m(rc_postinc(0, 4), v); } // 319A6 MOVE.L #$2A3000DC,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x3C0000; move_l_m(rc_postinc(0, 4), v); } // 319AC MOVE.L #$003C0000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x2800A8; move_l_m(rc_postinc(0, 4), v); } // 319B2 MOVE.L #$002800A8,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x81020; move_l_m(rc_postinc(0, 4), v); } // 319B8 MOVE.L #$00081020,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = LARGE_C_PALETTE_STEPS; move_l_m(rc_postinc(0, 4), v); } // 319BE MOVE.L #LARGE_C_PALETTE_STEPS,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x1020000; move_l_m(rc_postinc(0, 4), v); } // 319C4 MOVE.L #$01020000,(A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                   // 319CA MOVEQ #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 319CC MOVE.L D0,(A0)+
    RC_JSR_L(0x0319D4, rc_motion_path_start);                                           // 319CE JSR rc_motion_path_start
    // The body's palette bank starts black; the palette steps fade it in.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x10440);                           // 319D4 MOVE.L #$00010440,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 319DA MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf+0x440);                            // 319DC LEA (w_palette_buf+0x440).L,A0
    RC_JSR_L(0x0319E8, rc_palette_fill_black);                                          // 319E2 JSR rc_palette_fill_black
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 319E8 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x73000000);                        // 319EA MOVE.L #$73000000,D3
    RC_JSR_L(0x0319F6, rc_task_start);                                                  // 319F0 JSR rc_task_start
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word0);                              // 319F6 CLR.L (w_large_word0).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word2);                              // 319FC CLR.L (w_large_word2).L
    // Every history slot holds the start of the path.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                  // 31A02 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 112);                                  // 31A06 LEA 112(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A0A MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A0C MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A0E MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A10 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 144);                                  // 31A12 LEA 144(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A16 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A18 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A1A MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A1C MOVE.L D0,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 208);                                  // 31A1E LEA 208(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A22 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A24 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A26 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A28 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 386);                                  // 31A2A LEA 386(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A2E MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A30 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A32 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A34 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A36 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A38 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 31A3A MOVE.L D0,(A0)+
    // The two escorts: the newest history slot to follow, each its own signal word, side and
    // y offset; D0 and D3 serve both starts.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                 // 31A3C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 112);                                  // 31A42 LEA 112(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                 // 31A46 MOVE.L A1,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, w_large_word0);       // 31A48 MOVE.L #w_large_word0,4(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 8, 0x1440);              // 31A50 MOVE.L #$00001440,8(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 12, 0x3C);               // 31A58 MOVE.W #60,12(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 31A5E MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x69000000);                        // 31A60 MOVE.L #$69000000,D3
    RC_JSR_L(0x031A6C, rc_task_start_with_block);                                       // 31A66 JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params+4, w_large_word1);  // 31A6C MOVE.L #w_large_word1,(w_spawn_params+4).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params+8, 0x1EB80);        // 31A76 MOVE.L #$0001EB80,(w_spawn_params+8).L
    RC_JMP_TAIL(rc_task_start_with_block);                                              // 31A80 JMP rc_task_start_with_block
}
