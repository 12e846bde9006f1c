// The script-driven object spawner: an invisible part on a stage path whose movement
// script begins with its parameters (an optional marker word 2, then the kind, the count
// and the interval, low bytes of words). It starts a task of that kind in group 7 every
// interval + 1 unfrozen frames, handing on the rest of the script and its position, and
// ends after `count` of them (0: no limit) or on leaving the ground window once it has
// been inside.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTemplate = 0x0167E0;
constexpr uint32_t kEntered = 2, kFixed = 4;                 // PartRecord words: been inside, no scroll follow
constexpr uint32_t kKind = 22, kCount = 24, kCountdown = 26;  // TaskRecord words (low bytes +23, +25, +27)
constexpr uint32_t kMarker = 2;
constexpr uint32_t kGroup = 7;

}  // namespace

// Init: the part from the template on its stage path, the parameters read from the
// path's script and the script pointer left behind them.
//   MOVEA.L A6,A1 ; LEA $0167E0(PC),A0 ; JSR (rc_part_setup).L ;
//   JSR (rc_motion_path_start).L ; MOVEA.L 18(A5),A0 ; MOVE.W #$00FF,D1 ;
//   MOVE.W (A0)+,D0 ; AND.W D1,D0 ; CMPI.W #2,D0 ; BNE.S kind ; MOVE.W #1,4(A6) ;
//   MOVE.W (A0)+,D0 ; AND.W D1,D0 ; kind: MOVE.W D0,22(A5) ; MOVE.W (A0)+,D0 ;
//   AND.W D1,D0 ; MOVE.W D0,24(A5) ; MOVE.W (A0)+,D0 ; AND.W D1,D0 ; MOVE.W D0,26(A5) ;
//   MOVE.L A0,18(A5) ; RTS
RC_ROUTINE(0x01672A, rc_object_spawner_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                            // 1672A
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                                       // 1672C
    RC_JSR_L(0x016736, rc_part_setup);                                                    // 16730
    RC_JSR_L(0x01673C, rc_motion_path_start);                                             // 16736
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.cmd_ptr));  // 1673C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x00FF);                              // 16740
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(0, 2)); move_w(0, v);     // 16744
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                                // 16746
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0] & 0xFFFF, kMarker);                     // 16748
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01674C, 0x016758);                                      // 1674C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFixed, 1);                // 1674E
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(0, 2)); move_w(0, v);     // 16754
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                                // 16756
    RC_LABEL(0x016758);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kKind, CPU.d[0]);           // 16758
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(0, 2)); move_w(0, v);     // 1675C
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                                // 1675E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kCount, CPU.d[0]);          // 16760
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(0, 2)); move_w(0, v);     // 16764
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                                // 16766
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, CPU.d[0]);      // 16768
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + TaskRecord.cmd_ptr, CPU.a[0]);   // 1676C
    RC_RTS();                                                                             // 16770
}

// Update. The task start takes D1 and D2 as the frame left them (the new task's +4 and
// +8).
//   TST.W 4(A6) ; BNE.S window ; JSR (rc_world_to_screen_x).L ;
//   window: JSR (rc_ground_window_test).L ; BCC.S inside ; TST.W 2(A6) ; BEQ.S frozen ;
//   end: JMP (rc_obj_task_end).L ; inside: MOVE.W #1,2(A6) ;
//   frozen: TST.W (w_motion_freeze).L ; BNE.S rts ; SUBQ.B #1,26(A5) ; BCC.S rts ;
//   MOVE.B 27(A5),26(A5) ; MOVE.L 18(A5),(w_spawn_params+2).L ;
//   MOVE.L 6(A6),(w_spawn_params+6).L ; MOVEQ #7,D0 ; MOVEQ #0,D3 ; MOVE.B 23(A5),D3 ;
//   LSL.W #8,D3 ; ADDQ.W #1,D3 ; SWAP D3 ; JSR (rc_task_start_with_block).L ;
//   TST.W 24(A5) ; BEQ.S rts ; SUBQ.B #1,25(A5) ; BEQ.S end ; rts: RTS
RC_ROUTINE(0x016774, rc_object_spawner_update) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kFixed));                          // 16774
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016778, 0x016780);                                     // 16778
    RC_JSR_L(0x016780, rc_world_to_screen_x);                                            // 1677A
    RC_LABEL(0x016780);
    RC_JSR_L(0x016786, rc_ground_window_test);                                           // 16780
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016786, 0x016794);                                     // 16786
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kEntered));                        // 16788
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01678C, 0x01679A);                                     // 1678C
    RC_LABEL(0x01678E);
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 1678E
    RC_LABEL(0x016794);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kEntered, 1);             // 16794
    RC_LABEL(0x01679A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 1679A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0167A0, 0x0167DE);                                     // 167A0
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kCountdown, 1);                   // 167A2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0167A6, 0x0167DE);                                     // 167A6
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[5] + kCountdown + 1); move_b_m(CPU.a[5] + kCountdown, v);   // 167A8
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); v = RL(CPU.a[5] + TaskRecord.cmd_ptr); move_l_m(w_spawn_params + 2, v); // 167AE
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); v = RL(CPU.a[6] + PartRecord::x); move_l_m(w_spawn_params + 6, v);      // 167B6
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                               // 167BE
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 167C0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[5] + kKind + 1));           // 167C2
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(3, 8);                                              // 167C6
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 1);                                          // 167C8
    RC_CYC(VXM_T_SWAP); swap(3);                                                         // 167CA
    RC_JSR_L(0x0167D2, rc_task_start_with_block);                                        // 167CC
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCount));                          // 167D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0167D6, 0x0167DE);                                     // 167D6
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kCount + 1, 1);                   // 167D8
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x0167DC, 0x01678E);                                    // 0167DC BEQ.S end
    RC_LABEL(0x0167DE);
    RC_RTS();                                                                            // 167DE
}
