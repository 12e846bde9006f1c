// The turning gun: a one-cell object that flies straight while its heading turns a step
// at a time towards a player, fires along that heading every fourth frame and shows one
// of 32 body frames by it, with an animated second sprite on even frames. It leaves past
// the outer window and explodes when shot down or while the large object's word is set.
#include "objects/s08_sprite_guard.h"
#include "s17_explosion.h"
#include "s40_cell_template.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTarget = 5, kSpeed = 16, kDir = 17, kVx = 22, kPhase = 26, kHeading = 33;
// The cell.
constexpr uint32_t kFlags = 1, kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffsets = 12, kOffsetY = 14,
                   kDelay = 16, kHp = 24, kDrift = 26, kDriftDir = 27;

constexpr uint32_t kShot = 0x00010005;   // bullet type 5, one speed step faster

// A word of a SpriteEntry through (A0)+, written only with room; the flags as the MOVE sets
// them either way.
void sprite_w(bool room, uint32_t at, uint32_t v) {
    if (room) move_w_m(at, v); else tst_w(v);
}

// Player 1 into A0 and player 2 into A1, the other way round when the task prefers player
// 2, then the first present one into A0: LEA (w_player1).L,A0 ; LEA (w_player2).L,A1 ;
// TST.B 5(A5) ; BEQ.S +2 ; EXG A0,A1 ; TST.W (A0) ; BMI.S aim ; MOVEA.L A1,A0 ;
// TST.W (A0). Returns whether A0 is a present player (N set after the last test).
bool target_player() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kTarget));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]);
    }
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) return true;
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[1]);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    return !RC_BCC_FOLDED(vxm_cond(CC_PL));
}

}  // namespace

// Init: the template (long +0, word +4, 20 bytes +10..+29, word +30), the start from the
// block, the overlay phase 0, the heading towards the preferred present player (else the
// other, else the template's), the block's speed and direction into the cell and their
// velocity into the task.
RC_ROUTINE(0x03F4BA, rc_large_h_turning_gun_init) {
    vxm_cell_template28(TURNING_GUN_TEMPLATE);                                        // 3F4BA..3F4D2 the template, the start at +6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhase);                             // 03F4D4 CLR.W 26(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDriftDir));            // 03F4D8 MOVE.B 27(A6),D1
    if (target_player()) {                                                                // 3F4DC..3F4F9
        RC_JSR_L(0x03F500, rc_dir_to_obj_64);                                             // 03F4FA JSR rc_dir_to_obj_64
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kHeading, CPU.d[1]);        // 03F500 MOVE.B D1,33(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 03F504 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeed));               // 03F506 MOVE.B 16(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 03F50A MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kDir));                 // 03F50C MOVE.B 17(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDrift, CPU.d[0]);          // 03F510 MOVE.B D0,26(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDriftDir, CPU.d[1]);       // 03F514 MOVE.B D1,27(A6)
    RC_JSR_L(0x03F51E, rc_velocity_64);                                                   // 03F518 JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVx, CPU.d[2]);             // 03F51E MOVE.W D2,22(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVx + 2, CPU.d[3]);         // 03F522 MOVE.W D3,24(A5)
    RC_RTS();                                                                             // 03F526 RTS
}

// Per frame: exploding, the explosion's next entry at once; else the move (unless the game
// stands), the outer window, the hits, the shot every fourth frame, on even frames the turn
// and the frame by the heading, the body sprite, and on even frames the overlay.
RC_ROUTINE(0x03F54A, rc_large_h_turning_gun_frame) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));               // 03F54A MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03F54E, 0x03F556);                                      // 03F54E BPL.S alive
    RC_JMP_TAIL(rc_obj_explode_advance);                                                  // 03F550 JMP rc_obj_explode_advance
    RC_LABEL(0x03F556);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word0));                              // 03F556 TST.W (w_large_word0).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03F55C, 0x03F6FE);                                     // 03F55C BNE.W explode
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 03F560 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F566, 0x03F576);                                      // 03F566 BNE.S: stands
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVx));                  // 03F568 MOVE.L 22(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);                // 03F56C ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                          // 03F570 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);                // 03F572 ADD.W D0,6(A6)
    RC_LABEL(0x03F576);
    // The outer window, on the screen's y.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                   // 03F576 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);                                      // 03F57A ADDI.W #$400,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5400);                               // 03F57E CMPI.W #$5400,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F582, 0x03F598);                                      // 03F582 BCC.S end
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                   // 03F584 MOVE.W 8(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));                          // 03F588 ADD.W (w_view_y).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0E00);                                      // 03F58E ADDI.W #$E00,D0: + $400 - $F600
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5800);                               // 03F592 CMPI.W #$5800,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F596, 0x03F59E);                                      // 03F596 BCS.S hit
    RC_LABEL(0x03F598);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                               // 03F598 JMP rc_obj_task_end_loop: gone
    RC_LABEL(0x03F59E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x1C);                                                  // 03F59E MOVEQ #$1C,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(0, RB(CPU.a[6]));                           // 03F5A0 AND.B (A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F5A2, 0x03F5AC);                                      // 03F5A2 BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, 0x34);              // 03F5A4 MOVE.B #$34,2(A6)
    RC_BRA_FWD(0x03F5AA, 0x03F5BE);                                                       // 03F5AA BRA.S fire
    RC_LABEL(0x03F5AC);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                              // 03F5AC ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                              // 03F5B0 TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x03F5B4, 0x03F6FE);                                     // 03F5B4 BMI.W explode
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kAttr, 0x26);                      // 03F5B8 EORI.B #$26,2(A6)
    RC_LABEL(0x03F5BE);
    // The shot, along the heading taken to the nearest of 16 directions.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                  // 03F5BE MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                           // 03F5C4 ANDI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F5C8, 0x03F5EE);                                      // 03F5C8 BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), 0x1400);                     // 03F5CA CMPI.W #$1400,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F5D0, 0x03F5EE);                                      // 03F5D0 BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);                               // 03F5D2 MOVE.L #$10005,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 2);                                                     // 03F5D8 MOVEQ #2,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[5] + kHeading));                // 03F5DA ADD.B 33(A5),D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);                                        // 03F5DE ANDI.B #$3C,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                   // 03F5E2 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F5E6 MOVEQ #0,D3
    RC_JSR_L(0x03F5EE, rc_bullet_alloc);                                                  // 03F5E8 JSR rc_bullet_alloc
    RC_LABEL(0x03F5EE);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 03F5EE BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F5F6, 0x03F65E);                                      // 03F5F6 BNE.S body: odd frame
    // The turn, one step along the shorter way (down at half a turn).
    if (target_player()) {                                                                // 3F5F8..3F615
        RC_JSR_L(0x03F61C, rc_dir_to_obj_64);                                             // 03F616 JSR rc_dir_to_obj_64
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kHeading));         // 03F61C MOVE.B 33(A5),D0
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[0]);                            // 03F620 SUB.B D0,D1
        RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                      // 03F622 ANDI.B #63,D1
        RC_BCC_FWD(vxm_cond(CC_EQ), 0x03F626, 0x03F63C);                                  // 03F626 BEQ.S frame
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);                               // 03F628 CMPI.B #32,D1
        if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                            // 03F62C BCC.S down
            RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                                   // 03F62E ADDQ.B #1,D0
            RC_BRA_FOLDED();                                                              // 03F630 BRA.S store
        } else {
            RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                   // 03F632 SUBQ.B #1,D0
        }
        RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);                                      // 03F634 ANDI.B #63,D0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kHeading, CPU.d[0]);    // 03F638 MOVE.B D0,33(A5)
    }
    RC_LABEL(0x03F63C);
    // The body frame of the heading; the colour byte stays.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3E);                                                  // 03F63C MOVEQ #$3E,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[5] + kHeading));                // 03F63E AND.B 33(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                // 03F642 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                // 03F644 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TURNING_SHOOTER_FACINGS);                         // 03F646 LEA facings(PC),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kAttr));                // 03F64A MOVE.B 2(A6),D1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                                // 03F64E MOVE.L 0(A0,D0.W),2(A6)
    { const uint32_t v = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[6] + kAttr, v); }
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                                // 03F654 MOVE.L 4(A0,D0.W),12(A6)
    { const uint32_t v = RL(CPU.a[0] + 4 + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[6] + kOffsets, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, CPU.d[1]);           // 03F65A MOVE.B D1,2(A6)
    RC_LABEL(0x03F65E);
    // The body, in pixels, its last six bytes unwritten.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));                  // 03F65E MOVEA.L (w_sprite_ptr).L,A0
    {
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); sprite_w(room, entry, RW(CPU.a[6] + kAttr));        // 03F664 MOVE.W 2(A6),(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); sprite_w(room, entry + 2, RW(CPU.a[6] + kCode));    // 03F668 MOVE.W 4(A6),(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                            // 03F66C MOVE.W 6(A6),D0
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffsets));                         // 03F670 ADD.W 12(A6),D0
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                                        // 03F674 LSR.W #6,D0
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); sprite_w(room, entry + 4, CPU.d[0]);                 // 03F676 MOVE.W D0,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                            // 03F678 MOVE.W 8(A6),D0
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffsetY));                         // 03F67C ADD.W 14(A6),D0
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                                        // 03F680 LSR.W #6,D0
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); sprite_w(room, entry + 6, CPU.d[0]);                 // 03F682 MOVE.W D0,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); sprite_w(room, entry + 8, RW(CPU.a[6] + kSize));    // 03F684 MOVE.W 10(A6),(A0)+
        RC_CYC(vxm_t_addq(EA_AN, 4));                                                                  // 03F688 ADDQ.L #6,A0
        if (room) movea_l(0, entry + 16);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                                         // 03F68A MOVE.L A0,(w_sprite_ptr).L
        if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 03F690 BTST #0,(w_frame_count+1).L
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03F698, 0x03F6FC);                                      // 03F698 BNE.S rts: odd frame
    // The overlay's next phase (6, 4, 2, 0) and its sprite for heading and phase.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, 2);                        // 03F69A SUBQ.W #2,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F69E, 0x03F6A6);                                      // 03F69E BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 6);                // 03F6A0 MOVE.W #6,26(A5)
    RC_LABEL(0x03F6A6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3E);                                                  // 03F6A6 MOVEQ #$3E,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[5] + kHeading));                // 03F6A8 AND.B 33(A5),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kPhase));               // 03F6AC MOVE.W 26(A5),D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));                  // 03F6B0 MOVEA.L (w_sprite_ptr).L,A0
    {
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_ATTRS);                             // 03F6B6 LEA attrs(PC),A1
        RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                                     // 03F6BA MOVE.W 0(A1,D0.W),(A0)+
        sprite_w(room, entry, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                         // 03F6BE ADD.W D0,D0
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                         // 03F6C0 ADD.W D0,D0
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                         // 03F6C2 ADD.W D1,D0
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_CODES);                             // 03F6C4 LEA codes(PC),A1
        RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                                     // 03F6C8 MOVE.W 0(A1,D0.W),(A0)+
        sprite_w(room, entry + 2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);                                      // 03F6CC MOVE.W D0,D2
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                                         // 03F6CE ADD.W D2,D2
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_OFFSETS);                           // 03F6D0 LEA offsets(PC),A1
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                            // 03F6D4 MOVE.W 6(A6),D3
        RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(3, RW(CPU.a[1] + rc_sx_w(CPU.d[2])));                // 03F6D8 ADD.W 0(A1,D2.W),D3
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);                                                        // 03F6DC LSR.W #6,D3
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); sprite_w(room, entry + 4, CPU.d[3]);                 // 03F6DE MOVE.W D3,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kY));                            // 03F6E0 MOVE.W 8(A6),D3
        RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(3, RW(CPU.a[1] + 2 + rc_sx_w(CPU.d[2])));            // 03F6E4 ADD.W 2(A1,D2.W),D3
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);                                                        // 03F6E8 LSR.W #6,D3
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); sprite_w(room, entry + 6, CPU.d[3]);                 // 03F6EA MOVE.W D3,(A0)+
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_SIZES);                             // 03F6EC LEA sizes(PC),A1
        RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                                     // 03F6F0 MOVE.W 0(A1,D0.W),(A0)+
        sprite_w(room, entry + 8, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
        RC_CYC(vxm_t_addq(EA_AN, 4));                                                                  // 03F6F4 ADDQ.L #6,A0
        if (room) movea_l(0, entry + 16);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                                         // 03F6F6 MOVE.L A0,(w_sprite_ptr).L
        if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_RTS();                                                                             // 03F6FC RTS
    RC_LABEL(0x03F6FE);
    // Shot down or called off: it drifts as it bursts, no bullet.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDrift, 32);               // 03F6FE MOVE.B #32,26(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);                             // 03F704 CLR.W 16(A6)
    RC_CYC(vxm_t_pea(EA_ABSL) + vxm_t_jmp(EA_ABSL) - VXM_T_BSR);                          // 03F708 PEA ($053C64).L ; 03F70E JMP rc_parts_clear_all
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
}
