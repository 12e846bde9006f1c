// The bullet tester: one sprite that player 2's stick moves about, whose buttons pick a
// bullet type (button 1 up, button 2 down, never below 0) and a firing cadence (button 3
// steps through the six frame masks). Both numbers are printed in hexadecimal on the text
// layer every frame, and the sprite fires the chosen type at the target player whenever
// the frame counter masked by the cadence's word is 0. It never ends its own task.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPosition = 6;
constexpr uint32_t kType = 22, kCadence = 24;    // TaskRecord words
constexpr uint32_t kTemplate = 0x0293F4;
constexpr uint32_t kCadenceMasks = 0x029430;     // six frame masks, by byte offset
constexpr uint32_t kStart = 0x28001E00;          // x 0x2800, y 0x1E00
constexpr uint32_t kCadenceEnd = 12;
constexpr uint32_t kTypeUp = 4, kTypeDown = 5, kNextCadence = 6;   // newly pressed bits
constexpr uint32_t kP2Pressed = w_raw_controls + 2;                // level byte, then newly pressed
constexpr uint32_t kRow = 10, kTypeColumn = 10, kCadenceColumn = 9;

}  // namespace

// Init.
//   LEA ($0293F4).L,A0 ; JSR (rc_part_setup).L ; MOVE.L #$28001E00,6(A6) ;
//   CLR.W 22(A5) ; CLR.W 24(A5) ; RTS
RC_ROUTINE(0x029412, rc_bullet_tester_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kTemplate);                                  // 29412
    RC_JSR_L(0x02941E, rc_part_setup);                                              // 29418
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, kStart);  // 2941E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kType);                        // 29426
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCadence);                     // 2942A
    RC_RTS();                                                                       // 2942E
}

// Update. Only the low words of D0-D2 are loaded for the prints: D2's high word shows
// in the first four digits as it stands, and with no player to aim at the bullet leaves
// in whatever direction D1 holds after the steering.
//   MOVE.W ($104AF2).L,D0 ; BTST #4,D0 ; BEQ.S ; ADDQ.W #1,22(A5) ;
//   BTST #5,D0 ; BEQ.S ; SUBQ.W #1,22(A5) ; BPL.S ; CLR.W 22(A5) ;
//   BTST #6,D0 ; BEQ.S ; ADDQ.W #2,24(A5) ; CMPI.W #12,24(A5) ; BNE.S ; CLR.W 24(A5) ;
//   MOVE.W #10,D0 ; MOVE.W #10,D1 ; MOVE.W 22(A5),D2 ; JSR (rc_print_hex8).L ;
//   MOVE.W #9,D0 ; MOVE.W #10,D1 ; MOVE.W 24(A5),D2 ; JSR (rc_print_hex8).L ;
//   JSR (rc_steer_by_p2_input).L ; MOVE.W 24(A5),D0 ; MOVE.W $29430(PC,D0.W),D0 ;
//   AND.W (w_frame_count).L,D0 ; BNE.S draw ; JSR (rc_dir_to_player_256).L ;
//   MOVEQ #0,D0 ; MOVE.W 22(A5),D0 ; MOVE.L 6(A6),D2 ; MOVEQ #0,D3 ; MOVEQ #0,D4 ;
//   JSR (rc_bullet_fire_fine).L ; draw: JMP (rc_staging_b_add_obj).L
RC_ROUTINE(0x02943C, rc_bullet_tester_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(kP2Pressed));               // 2943C
    RC_CYC(vxm_t_btst_dn(true));                                                    // 029442 BTST #4,D0
    if (!RC_BCC_FOLDED(!btst_l(CPU.d[0], kTypeUp))) {                               // 029446 BEQ.S
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kType, 1);               // 29448
    }
    RC_CYC(vxm_t_btst_dn(true));                                                    // 02944C BTST #5,D0
    if (!RC_BCC_FOLDED(!btst_l(CPU.d[0], kTypeDown))) {                             // 029450 BEQ.S
        RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kType, 1);               // 29452
        if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                      // 029456 BPL.S
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kType);                // 29458
        }
    }
    RC_CYC(vxm_t_btst_dn(true));                                                    // 02945C BTST #6,D0
    if (!RC_BCC_FOLDED(!btst_l(CPU.d[0], kNextCadence))) {                          // 029460 BEQ.S
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kCadence, 2);            // 29462
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCadence), kCadenceEnd);   // 29466
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                      // 02946C BNE.S
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCadence);             // 2946E
        }
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kTypeColumn);                   // 29472
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kRow);                          // 29476
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kType));          // 2947A
    RC_JSR_L(0x029484, rc_print_hex8);                                              // 2947E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCadenceColumn);                // 29484
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kRow);                          // 29488
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCadence));       // 2948C
    RC_JSR_L(0x029496, rc_print_hex8);                                              // 29490
    RC_JSR_L(0x02949C, rc_steer_by_p2_input);                                       // 29496
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kCadence));       // 2949C
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                                         // 294A0
    v = RW(kCadenceMasks + rc_sx_w(CPU.d[0])); move_w(0, v);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));               // 294A4
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                          // 0294AA BNE.S draw
        RC_JSR_L(0x0294B2, rc_dir_to_player_256);                                   // 294AC
        RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                           // 294B2
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kType));      // 294B4
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));  // 294B8
        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                           // 294BC
        RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                           // 294BE
        RC_JSR_L(0x0294C6, rc_bullet_fire_fine);                                    // 294C0
    }
    RC_JMP_TAIL(rc_staging_b_add_obj);                                              // 294C6
}
