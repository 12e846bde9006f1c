// A child of large object F: one record that flies a straight line from beside the
// object in pool B's first cell, turning its facing towards the target player one step
// every other frame and firing along it every 16 frames. It shows a sprite by facing and,
// on even frames, a second, animated one. Hits flash it; it explodes when its strength
// runs out or once F is defeated, and ends when it leaves its window.
#include "s17_explosion.h"
#include "s38_child_sprite.h"
#include "s38_child_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBeside = 0x02800000;   // 10 pixels along x from the anchor

// TaskRecord.
constexpr uint32_t kPhase = 26, kFacing = 33;
// The part record.
constexpr uint32_t kExplFlags = 1, kColour = 2, kX = 6, kY = 8, kDelay = 16, kStrength = 24, kSpeed = 26;
constexpr uint32_t kViewBias = 0x0A00, kWinY = 0x5800;       // y + view in -0xE00..0x49FF stays
constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kColourNormal = 0x34, kColourFlash = 0x26;   // 0x34 ^ 0x26 = 0x12
constexpr uint32_t kDrift = 32;                               // the explosion's drift speed
constexpr uint32_t kShot = 0xFFFE0005;                        // type 5, 2 below its speed
constexpr uint32_t kFireEvery = 15, kFireFromX = 0x0800;      // not in the first 32 pixels
constexpr uint32_t kFacingMask = 63, kHalfTurn = 32, kEntryMask = 62;
constexpr uint32_t kLastPhase = 6, kPhaseStep = 2;

// The target of both routines, in A0: the preferred player (byte A5+5), or the other one
// when the preferred is absent; false when neither is present (34 bytes):
//   LEA (w_player1).L,A0 ; LEA (w_player2).L,A1 ; TST.B 5(A5) ; BEQ.S ; EXG A0,A1 ;
//   TST.W (A0) ; BMI.S aim ; MOVEA.L A1,A0 ; TST.W (A0) ; BPL.S none
bool target_present() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 5));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) { RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]); }
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) return true;
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[1]);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    return !RC_BCC_FOLDED(vxm_cond(CC_PL));
}

}  // namespace

// Init: the template, the start beside the anchor, the facing towards the preferred
// present player (or the other one; with neither, the template's direction), the
// spawner's speed and direction and the velocity they give.
RC_ROUTINE(0x039E9C, rc_turning_shooter_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TURNING_SHOOTER_TEMPLATE);                       // 039E9C LEA (TURNING_SHOOTER_TEMPLATE).L,A0
    RC_JSR_L(0x039EA8, rc_part_setup);                                                  // 039EA2 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_part_pool_b + 6));            // 039EA8 MOVE.L (w_part_pool_b+6).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kBeside);                                   // 039EAE ADDI.L #$02800000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 039EB4 MOVE.L D0,6(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 26);                               // 039EB8 CLR.W 26(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 27));                 // 039EBC MOVE.B 27(A6),D1
    if (target_present())                                                               // 39EC0 the target
        RC_JSR_L(0x039EE4, rc_dir_to_obj_64);                                           // 039EDE JSR rc_dir_to_obj_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 32, CPU.d[1]);            // 039EE4 MOVE.B D1,32(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 33, CPU.d[1]);            // 039EE8 MOVE.B D1,33(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 34, CPU.d[1]);            // 039EEC MOVE.B D1,34(A5)
    // Speed and direction in one word: +26 from A5+16, +27 from A5+17.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + 26, RW(CPU.a[5] + 16));  // 039EF0 MOVE.W 16(A5),26(A6)
    // The direction goes unmasked: the spawner masks it.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 039EF6 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 16));                 // 039EF8 MOVE.B 16(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 039EFC MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + 17));                 // 039EFE MOVE.B 17(A5),D1
    RC_JSR_L(0x039F08, rc_velocity_64);                                                 // 039F02 JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + 22, CPU.d[2]);            // 039F08 MOVE.W D2,22(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + 24, CPU.d[3]);            // 039F0C MOVE.W D3,24(A5)
    RC_RTS();                                                                           // 039F10 RTS
}

// A frame: the explosion, F's defeat, the move, the windows, the hit flash, the shot
// along the facing held before this frame's turn, then the sprite (odd frames) or the
// turn, the facing's sprite and the second sprite (even frames). The plain instructions
// run 14 bytes past the facing table at 0x03A0EC; nothing depends on the labels past it.
RC_ROUTINE(0x039F2E, rc_turning_shooter_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));          // 039F2E MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x039F32, 0x039F3A);                                     // 039F32 BPL.S
    RC_JMP_TAIL(rc_obj_explode_advance);                                                 // 039F34 JMP: exploding
    RC_LABEL(0x039F3A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_obj_defeated));                      // 039F3A TST.W (w_large_obj_defeated).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x039F40, 0x039F98);                                     // 039F40 BNE.S kill
    s38_child_move_x_window();                                                           // 39F42 the move; 39F52 x + 0x400
    RC_BCC_FWD(vxm_cond(CC_CC), 0x039F5E, 0x039F7A);                                     // 039F5E BCC.S: out along x
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));                      // 039F60 MOVE.W (w_view_y).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kViewBias);                                  // 039F66 ADDI.W #$A00,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                  // 039F6A MOVE.W 8(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, S38_CHILD_WINDOW_BIAS);                      // 039F6E ADDI.W #$400,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                               // 039F72 ADD.W D1,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kWinY);                               // 039F74 CMPI.W #$5800,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x039F78, 0x039F80);                                     // 039F78 BCS.S: inside
    RC_LABEL(0x039F7A);
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 039F7A JMP: ended
    RC_LABEL(0x039F80);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                            // 039F80 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 039F82 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x039F84, 0x039FA8);                                     // 039F84 BEQ.S: no hit
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);                        // 039F86 ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));             // 039F8A MOVE.B 2(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlash);                               // 039F8E EORI.B #$26,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 039F92 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x039F96, 0x039FAA);                                     // 039F96 BPL.S
    RC_LABEL(0x039F98);
    // Killed: it drifts off at speed 32 while it explodes, and scores nothing.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kDrift);          // 039F98 MOVE.B #32,26(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);                            // 039F9E CLR.W 16(A6)
    RC_JMP_BODY(0x039FA2, 0x053C60, vxm_parts_clear_then_begin_keep);                    // 039FA2 JMP $053C60
    RC_LABEL(0x039FA8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                        // 039FA8 MOVEQ #$34,D0
    RC_LABEL(0x039FAA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);        // 039FAA MOVE.B D0,2(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFireEvery);                                           // 039FAE MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                    // 039FB0 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x039FB6, 0x039FD6);                                     // 039FB6 BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kFireFromX);                // 039FB8 CMPI.W #$800,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x039FBE, 0x039FD6);                                     // 039FBE BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);                              // 039FC0 MOVE.L #$FFFE0005,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kFacing));             // 039FC6 MOVE.B 33(A5),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 039FCA MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 039FCE MOVEQ #0,D3
    RC_JSR_L(0x039FD6, rc_bullet_alloc);                                                 // 039FD0 JSR rc_bullet_alloc
    RC_LABEL(0x039FD6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                               // 039FD6 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(!btst_b(RB(w_frame_count + 1), 0), 0x039FDE, 0x03A010);                  // 039FDE BEQ.S even frame
    s38_record_sprite();                                                                 // 39FE0 the sprite
    RC_RTS();                                                                            // 03A00E RTS
    RC_LABEL(0x03A010);
    // The turn: one step towards the preferred present player, or the other one; the
    // exact opposite turns the negative way.
    if (!target_present()) goto L_0x03A056;                                              // 3A010 the target; 03A02C BPL.S: nobody
    RC_JSR_L(0x03A034, rc_dir_to_obj_64);                                                // 03A02E JSR rc_dir_to_obj_64
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFacing));             // 03A034 MOVE.B 33(A5),D0
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[0]);                              // 03A038 CMP.B D0,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03A03A, 0x03A056);                                     // 03A03A BEQ.S: facing it
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[0]);                               // 03A03C SUB.B D0,D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kFacingMask);                                // 03A03E ANDI.B #63,D1
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], kHalfTurn);                           // 03A042 CMPI.B #32,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03A046, 0x03A04C);                                     // 03A046 BCC.S
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);                                          // 03A048 ADDQ.B #1,D0
    RC_BRA_FWD(0x03A04A, 0x03A04E);                                                      // 03A04A BRA.S
    RC_LABEL(0x03A04C);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                          // 03A04C SUBQ.B #1,D0
    RC_LABEL(0x03A04E);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, kFacingMask);                                // 03A04E ANDI.B #63,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kFacing, CPU.d[0]);        // 03A052 MOVE.B D0,33(A5)
    RC_LABEL(0x03A056);
    // The facing's look; the record keeps its colour byte. Facings 2k and 2k + 1 share
    // entry k of every table.
    RC_CYC(VXM_T_MOVEQ); moveq(1, kEntryMask);                                           // 03A056 MOVEQ #62,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + kFacing));                // 03A058 AND.B 33(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);                            // 03A05C MOVE.W D1,D2
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(2, 2);                                              // 03A05E LSL.W #2,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));             // 03A060 MOVE.B 2(A6),D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TURNING_SHOOTER_FACINGS);                        // 03A064 LEA TURNING_SHOOTER_FACINGS(PC),A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                               // 03A068 MOVE.L 0(A0,D2.W),2(A6)
    move_l_m(CPU.a[6] + kColour, RL(CPU.a[0] + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                                               // 03A06E MOVE.L 4(A0,D2.W),12(A6)
    move_l_m(CPU.a[6] + 12, RL(CPU.a[0] + 4 + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);        // 03A074 MOVE.B D0,2(A6)
    s38_record_sprite();                                                                 // 3A078 the sprite
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhase, kPhaseStep);              // 03A0A6 SUBQ.W #2,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03A0AA, 0x03A0B2);                                     // 03A0AA BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, kLastPhase);      // 03A0AC MOVE.W #6,26(A5)
    RC_LABEL(0x03A0B2);
    // The second sprite by facing and phase, at the position with its own offsets.
    {
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[5] + kPhase));          // 03A0B2 MOVE.W 26(A5),D3
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[2]);                           // 03A0B6 ADD.W D2,D3
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_ATTRS);               // 03A0B8 LEA TURNING_SHOOTER_SECOND_ATTRS(PC),A1
        RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                       // 03A0BC MOVE.W 0(A1,D1.W),(A0)+
        { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[1])); s38_entry_put_w(room, v); }
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_CODES);               // 03A0C0 LEA TURNING_SHOOTER_SECOND_CODES(PC),A1
        RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                       // 03A0C4 MOVE.W 0(A1,D3.W),(A0)+
        { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[3])); s38_entry_put_w(room, v); }
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[3]);                        // 03A0C8 MOVE.W D3,D4
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);                           // 03A0CA ADD.W D4,D4
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_OFFSETS);             // 03A0CC LEA TURNING_SHOOTER_SECOND_OFFSETS(PC),A1
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));              // 03A0D0 MOVE.W 6(A6),D0
        s38_entry_put_pixel(room, CPU.a[1] + rc_sx_w(CPU.d[4]), EA_D8X);                 // 03A0D4 ADD.W 0(A1,D4.W),D0 ; LSR ; MOVE
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));              // 03A0DC MOVE.W 8(A6),D0
        s38_entry_put_pixel(room, CPU.a[1] + 2 + rc_sx_w(CPU.d[4]), EA_D8X);             // 03A0E0 ADD.W 2(A1,D4.W),D0 ; LSR ; MOVE
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, TURNING_SHOOTER_SECOND_SIZES);               // 03A0E8 LEA TURNING_SHOOTER_SECOND_SIZES(PC),A1
        RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                       // 03A0EC MOVE.W 0(A1,D3.W),(A0)+
        { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[3])); s38_entry_put_w(room, v); }
        s38_entry_close(room);                                                           // 03A0F0 ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
    }
    RC_RTS();                                                                            // 03A0F8 RTS
}
