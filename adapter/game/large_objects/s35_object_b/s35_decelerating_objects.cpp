// The decelerating animated objects that large object B's carried objects leave behind:
// one part that flies off on its template's speed and direction, loses a speed step a
// frame until the speed passes below zero, then turns to direction 32 and speeds up
// again, while a frame table animates it one step every second frame. At a fixed step the
// part becomes a full target. The first type plays its sequence once and ends; the looping
// type repeats its last section. Both end when they leave the ground window.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the start position from the block, the frame offset, the motion and the
// animation phase bytes, the passes left of the first type's middle section.
constexpr uint32_t kStart = 16, kFrame = 22, kMotion = 24, kAnim = 25, kPasses = 26;
constexpr uint32_t kBothPhasesFirst = 0x0101, kMiddlePasses = 10;
// The part record.
constexpr uint32_t kSpeed = 26, kDir = 27, kCode = 4, kSize = 10, kOffsets = 12;
constexpr uint32_t kSpeedingUp = 2, kTurnedDir = 32;
constexpr uint32_t kMiddle = 2, kLast = 4;
constexpr uint32_t kFrameStep = 8;
constexpr uint32_t kTarget = 0xC0;          // status byte: active and taken by the hit pass

// The motion step of both types while slowing down: BTST #0,24(A5) ; BEQ.S on ;
// SUBQ.B #1,26(A6) ; BPL.S on ; MOVE.B #2,24(A5) ; MOVE.B #32,27(A6).
void decel_slow_down() {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    if (RC_BCC_FOLDED(!btst_b(RB(CPU.a[5] + kMotion), 0))) return;
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kMotion, kSpeedingUp);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, kTurnedDir);
}

// The draw of both types: the frame table's entry into the part, then the part as one
// SpriteEntry at w_sprite_ptr, in line as rc_sprite_add_obj writes it:
//   LEA (frames).L,A0 ; ADDA.W 22(A5),A0 ; MOVE.W (A0)+,4(A6) ; MOVE.W (A0)+,10(A6) ;
//   MOVE.L (A0),12(A6) ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ;
//   MOVE.W 6(A6),D0 ; ADD.W 12(A6),D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; (the same for y) ;
//   MOVE.W 10(A6),(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
// A full bank takes nothing and keeps its pointer, at the same cycles.
void decel_draw(uint32_t frames) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, frames);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kFrame));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kCode, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kSize, v); }
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[0]));
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));
    { const uint32_t v = RL(CPU.a[6] + 2); if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v); }
    for (uint32_t axis = 0; axis < 4; axis += 2) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x + axis));
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffsets + axis));
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[6] + kSize); if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v); }
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

}  // namespace

// Init, first type: the template around the start position, both phases at their first
// step, ten middle passes, then the start speed loses the low byte of w_level_quarter
// (wrapping).
RC_ROUTINE(0x030BFA, rc_large_b_decel_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DECEL_TEMPLATE);                                // 030BFA LEA (DECEL_TEMPLATE).L,A0
    RC_JSR_L(0x030C06, rc_part_setup);                                                 // 030C00 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, RL(CPU.a[5] + kStart));   // 030C06 MOVE.L 16(A5),6(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                          // 030C0A CLR.W 22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kMotion, kBothPhasesFirst);   // 030C0E MOVE.W #$101,24(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPasses, kMiddlePasses);      // 030C14 MOVE.W #10,26(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_quarter));             // 030C1A MOVE.W (w_level_quarter).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kSpeed, CPU.d[0]);         // 030C20 SUB.B D0,26(A6)
    RC_RTS();                                                                          // 030C24 RTS
}

// Update, first type. Its plain instructions take 250 bytes, more than lie between its
// entry and its frame table; nothing depends on the labels past it.
RC_ROUTINE(0x030C26, rc_large_b_decel_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 030C26 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x030C2C, 0x030CD4);                                  // 030C2C BNE.W: frozen, only drawn
    RC_JSR_L(0x030C36, rc_obj_move);                                                   // 030C30 JSR rc_obj_move
    RC_JSR_L(0x030C3C, rc_ground_window_test);                                         // 030C36 JSR rc_ground_window_test
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x030C3C, 0x030D1A);                                  // 030C3C BCS.W: outside, ended
    decel_slow_down();                                                                 // 30C40
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030C5A BTST #1,24(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kMotion), 1), 0x030C60, 0x030C66);                // 030C60 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                     // 030C62 ADDQ.B #1,26(A6)
    RC_LABEL(0x030C66);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                             // 030C66 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x030C6E, 0x030CD4);                  // 030C6E BNE.S: odd frame
    // The animation, phase by phase in one frame: lead-in, ten middle passes, last section.
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030C70 BTST #0,25(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kAnim), 0), 0x030C76, 0x030C94);                  // 030C76 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, kFrameStep);            // 030C78 ADDQ.W #8,22(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 32);                  // 030C7C CMPI.W #32,22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030C82, 0x030C94);                                   // 030C82 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 24);            // 030C84 MOVE.W #24,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAnim, kMiddle);        // 030C8A MOVE.B #2,25(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kTarget);                // 030C90 MOVE.B #$C0,(A6)
    RC_LABEL(0x030C94);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030C94 BTST #1,25(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kAnim), 1), 0x030C9A, 0x030CC0);                  // 030C9A BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, kFrameStep);            // 030C9C ADDQ.W #8,22(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 72);                  // 030CA0 CMPI.W #72,22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030CA6, 0x030CC0);                                   // 030CA6 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 32);            // 030CA8 MOVE.W #32,22(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPasses, 1);                    // 030CAE SUBQ.W #1,26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030CB2, 0x030CC0);                                   // 030CB2 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 64);            // 030CB4 MOVE.W #64,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAnim, kLast);          // 030CBA MOVE.B #4,25(A5)
    RC_LABEL(0x030CC0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030CC0 BTST #2,25(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kAnim), 2), 0x030CC6, 0x030CD4);                  // 030CC6 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, kFrameStep);            // 030CC8 ADDQ.W #8,22(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 120);                 // 030CCC CMPI.W #120,22(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x030CD2, 0x030D1A);                                   // 030CD2 BEQ.S: the sequence is over
    RC_LABEL(0x030CD4);
    decel_draw(DECEL_FRAMES);                                                          // 30CD4 the frame and the sprite
    RC_RTS();                                                                          // 030D18 RTS
    RC_LABEL(0x030D1A);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                            // 030D1A JMP: ended
}

// Init, looping type: as the first type's, without the passes.
RC_ROUTINE(0x030D90, rc_large_b_decel_loop_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DECEL_LOOP_TEMPLATE);                           // 030D90 LEA (DECEL_LOOP_TEMPLATE).L,A0
    RC_JSR_L(0x030D9C, rc_part_setup);                                                 // 030D96 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, RL(CPU.a[5] + kStart));   // 030D9C MOVE.L 16(A5),6(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                          // 030DA0 CLR.W 22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kMotion, kBothPhasesFirst);   // 030DA4 MOVE.W #$101,24(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_quarter));             // 030DAA MOVE.W (w_level_quarter).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kSpeed, CPU.d[0]);         // 030DB0 SUB.B D0,26(A6)
    RC_RTS();                                                                          // 030DB4 RTS
}

// Update, looping type. Its plain instructions take 256 bytes, more than lie between its
// entry and its frame table; nothing depends on the labels past it.
RC_ROUTINE(0x030DB6, rc_large_b_decel_loop_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 030DB6 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x030DBC, 0x030E6A);                                  // 030DBC BNE.W: frozen, only drawn
    RC_JSR_L(0x030DC6, rc_obj_move);                                                   // 030DC0 JSR rc_obj_move
    RC_JSR_L(0x030DCC, rc_ground_window_test);                                         // 030DC6 JSR rc_ground_window_test
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x030DCC, 0x030EB0);                                  // 030DCC BCS.W: outside, ended
    decel_slow_down();                                                                 // 30DD0
    // Speeding up: by 4 a frame while the second bullet set runs.
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030DEA BTST #1,24(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kMotion), 1), 0x030DF0, 0x030E02);                // 030DF0 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                  // 030DF2 MOVEQ #1,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                            // 030DF4 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x030DFA, 0x030DFE);                                   // 030DFA BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                  // 030DFC MOVEQ #4,D0
    RC_LABEL(0x030DFE);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);         // 030DFE ADD.B D0,26(A6)
    RC_LABEL(0x030E02);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                             // 030E02 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x030E0A, 0x030E6A);                  // 030E0A BNE.S: odd frame
    // The animation: lead-in, middle once, then the last section for ever.
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030E0C BTST #0,25(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kAnim), 0), 0x030E12, 0x030E2C);                  // 030E12 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, kFrameStep);            // 030E14 ADDQ.W #8,22(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 56);                  // 030E18 CMPI.W #56,22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030E1E, 0x030E2C);                                   // 030E1E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 48);            // 030E20 MOVE.W #48,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAnim, kMiddle);        // 030E26 MOVE.B #2,25(A5)
    RC_LABEL(0x030E2C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030E2C BTST #1,25(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kAnim), 1), 0x030E32, 0x030E50);                  // 030E32 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, kFrameStep);            // 030E34 ADDQ.W #8,22(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 80);                  // 030E38 CMPI.W #80,22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030E3E, 0x030E50);                                   // 030E3E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 72);            // 030E40 MOVE.W #72,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAnim, kLast);          // 030E46 MOVE.B #4,25(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kTarget);                // 030E4C MOVE.B #$C0,(A6)
    RC_LABEL(0x030E50);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                              // 030E50 BTST #2,25(A5)
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kAnim), 2), 0x030E56, 0x030E6A);                  // 030E56 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, kFrameStep);            // 030E58 ADDQ.W #8,22(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), 112);                 // 030E5C CMPI.W #112,22(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030E62, 0x030E6A);                                   // 030E62 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 80);            // 030E64 MOVE.W #80,22(A5)
    RC_LABEL(0x030E6A);
    decel_draw(DECEL_LOOP_FRAMES);                                                     // 30E6A the frame and the sprite
    RC_RTS();                                                                          // 030EAE RTS
    RC_LABEL(0x030EB0);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                            // 030EB0 JMP: ended
}
