// The shadowed gunships of types 1-3: one flying part whose body turns through nine
// frames (0x8000-0x8020, flipped in y for the lower half of the turn), with a shadow in
// staging list A and an overlay over the body on odd frames. They fire single bullets
// of type 0 from a muzzle that turns with the body, flash when hit and explode through
// the shared explosion step; each ends on leaving the margin window once it has been
// inside it.
//
// Types 1 and 2 come in fast, brake once x is below 0x5000, hold for 20 frames at speed
// 2 turning toward the player, then dart off and speed up: type 1 sideways (8 or 56 by
// the half it started on), steering to 0 and then homing, and firing for the whole
// attack; type 2 along its aim, steering to 0, and firing only during the hold. Type 3
// follows its movement script while the script keeps it in script mode, then homes
// every eighth frame, firing straight at the player.
//
// Layout (no listing). Each update's code runs from its entry to its muzzle table and on
// from behind it to its shadow codes. Types 1 and 2 keep their motion step behind the
// table (the prologue's BPL.W goes there and a BRA.W comes back to the window test,
// a check point); type 2 keeps its overlay there too. Type 3's frame step ends in a
// BRA.S over its table to the firing step. Inits 2 and 3 end before their updates
// (0x016B50, 0x016E20); nothing runs in between.
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kDestroyed = 1;          // byte, bit 7
constexpr uint32_t kColour = 2, kFlips = 3; // colour; attribute low byte, bit 2 = flip in y
constexpr uint32_t kCodeLow = 5;            // low byte of the code: 4 x the body frame
constexpr uint32_t kPosition = 6;
constexpr uint32_t kExplodeDelay = 16;      // word, kept by the explosion start
constexpr uint32_t kSpeed = 26, kDir = 27;
constexpr uint32_t kFireCount = 28, kFireReload = 29;
constexpr uint32_t kMotion = 31;            // bits: 7 attack, 0 hold over, 1 homing, 5 first shot, 6 low half
// TaskRecord
constexpr uint32_t kKind = 12;
constexpr uint32_t kEntered = 22;           // word
constexpr uint32_t kAim = 27;               // byte, types 1 and 2
constexpr uint32_t kSteerLeft = 28;         // word
constexpr uint32_t kHoldLeft = 30;          // word
constexpr uint32_t kUnused = 32;            // word, cleared
constexpr uint32_t kScriptMode = 36;        // byte, type 3

constexpr uint32_t kHitBits = 0x1C;
constexpr uint32_t kMirrorKind12 = 0x20, kMirrorKind3 = 0x21;
constexpr uint32_t kBrakeBelowX = 0x5000, kFirstShotBelowX = 0x4FC0, kHalfY = 0x1E00;
constexpr uint32_t kSteerSteps = 0x01A4, kHoldFrames = 20, kTopSpeed = 16;
constexpr uint32_t kShadowAttr = 0x3F00, kShadowSize = 0x0101, kShadowOffset = 0xFE00;
constexpr uint32_t kOverlayAttr = 0x2C30, kOverlaySize = 0x0202;
constexpr uint32_t kOverlayDx = 0x0280, kOverlayDy = 0x0400;

struct Gunship {
    uint32_t normal, flash_xor, points;
    uint32_t muzzles, shadows, overlays;
    uint32_t dir_at;     // the drawing direction: TaskRecord +27 (types 1, 2) or PartRecord +27
    bool dir_in_task;
};
constexpr Gunship kType1 = {0x00, 0x12, 7, GUNSHIP1_MUZZLES, GUNSHIP1_SHADOWS, GUNSHIP1_OVERLAYS, kAim, true};
constexpr Gunship kType2 = {0x34, 0x26, 7, GUNSHIP2_MUZZLES, GUNSHIP2_SHADOWS, GUNSHIP2_OVERLAYS, kAim, true};
constexpr Gunship kType3 = {0x2C, 0x3E, 9, GUNSHIP3_MUZZLES, GUNSHIP3_SHADOWS, GUNSHIP3_OVERLAYS, kDir, false};

uint32_t drawing_dir(const Gunship& g) { return (g.dir_in_task ? CPU.a[5] : CPU.a[6]) + g.dir_at; }

// The body frame of the drawing direction d: s := d + 2; code 0x8000 + (s AND 0x1C), or
// for s with bit 5 set 0x8020 - (s AND 0x1C) flipped in y.
//   MOVE.B dir,D0 ; ADDQ.B #2,D0 ; MOVE.W #$801C,D1 ; AND.B D0,D1 ; BCLR #2,3(A6) ;
//   BTST #5,D0 ; BEQ.S store ; BSET #2,3(A6) ; NEG.B D1 ; ADDI.B #$20,D1 ;
//   store: MOVE.W D1,4(A6)
// 40 bytes.
void body_frame(const Gunship& g) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(drawing_dir(g)));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x801C);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(1, CPU.d[0]);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFlips, 2);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 5);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlips, 2);
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
        RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x20);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
}

// The shot's registers: D2 := the position long plus the muzzle long of the body frame
// (its y word negated when flipped), one 32-bit sum; D0 := 0, D3 := 0. Type 3 reads the
// table PC-relative with the index (it lies within reach), the others through A0.
//   MOVEQ #0,D0 ; MOVE.B 5(A6),D0 ; (LEA muzzles(PC),A0 ; MOVE.L 0(A0,D0.W),D3 |
//   MOVE.L muzzles(PC,D0.W),D3) ; BTST #2,3(A6) ; BEQ.S add ; NEG.W D3 ;
//   add: MOVE.L 6(A6),D2 ; ADD.L D3,D2 ; MOVEQ #0,D0 ; MOVEQ #0,D3
// 34 bytes (30 PC-relative), the JSR rc_bullet_fire behind them.
void muzzle_regs(const Gunship& g, bool pc_indexed) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kCodeLow));
    if (pc_indexed) {
        RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(3, RL(g.muzzles + rc_sx_w(CPU.d[0])));
    } else {
        RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, g.muzzles);
        RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(3, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlips), 2);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[3]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}

// The overlay entry's registers from D0 = w_frame_count: the code of table entry
// (D0 AND 6) / 2 over the body, up and to the left of it.
//   ANDI.W #6,D0 ; LEA overlays(PC),A0 ; MOVE.W 0(A0,D0.W),D2 ; MOVE.W #$2C30,D1 ;
//   MOVEM.W 6(A6),D3-D4 ; SUBI.W #$280,D3 ; SUBI.W #$400,D4 ; MOVE.W #$0202,D5
// 34 bytes, the JMP rc_staging_b_add_regs behind them.
void overlay_regs(const Gunship& g) {
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, g.overlays);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kOverlayAttr);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kOverlayDx);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kOverlayDy);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kOverlaySize);
}

// The drawing from `at`: the shadow of the drawing direction into staging list A, the
// body into staging list B, and on odd frames the overlay, whose add ends the frame.
// Type 2 keeps its overlay at `overlay_at` behind its tables (0: inline).
//   MOVEQ #0,D0 ; MOVE.B 3(A6),D0 ; MOVE.B dir,D1 ; JSR (rc_dir_to_frame16).L ;
//   LEA shadows(PC),A0 ; MOVE.W 0(A0,D1.W),D2 ; MOVE.W #$3F00,D1 ; MOVE.B D0,D1 ;
//   MOVEM.W 6(A6),D3-D4 ; MOVE.W #$0101,D5 ; MOVE.W #$FE00,D6 ; MOVE.W D6,D7 ;
//   JSR (rc_shadow_a_regs).L ; JSR (rc_staging_b_add_obj).L ;
//   MOVE.W (w_frame_count).L,D0 ; BTST #0,D0 ;
//   inline: BEQ.S rts ; (overlay registers) ; JMP (rc_staging_b_add_regs).L ; rts: RTS
//   type 2: BNE.W overlay ; RTS ; overlay: (overlay registers) ; JMP (rc_staging_b_add_regs).L
void draw_gunship(RC_TAIL_SCOPE, const Gunship& g, uint32_t at, uint32_t overlay_at) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kFlips));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(drawing_dir(g)));
    RC_JSR_L(at + 0x10, rc_dir_to_frame16);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, g.shadows);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kShadowSize);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, kShadowOffset);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[6]);
    RC_JSR_L(at + 0x34, rc_shadow_a_regs);
    RC_JSR_L(at + 0x3A, rc_staging_b_add_obj);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    if (overlay_at != 0) {
        if (!RC_BCCW_FOLDED(vxm_cond(CC_NE))) RC_RTS();
    } else if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_RTS();
    }
    overlay_regs(g);
    RC_JMP_TAIL(rc_staging_b_add_regs);
}

// The window rule and the hit test from `at`, behind the margin window test's return:
// outside, a part that has been inside ends the object; inside marks it entered. A hit
// clears the hit bits, scores the hit and flips the colour by the type's flash value;
// with no hit points left the kill is scored, the explosion delay cleared, and the
// part list shrinks to the part, whose explosion begins. Without a hit the colour is
// the normal one. The pass goes on with `next`.
//   BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ;
//   ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #flash,2(A6) ; TST.W 24(A6) ;
//   BPL.S next ; MOVEQ #points,D0 ; JSR (rc_kill_award_chain).L ; CLR.W 16(A6) ;
//   JMP ($053C60).L ; calm: CLR.B 2(A6) (type 1) | MOVE.B #normal,2(A6)
void window_and_hits(RC_TAIL_SCOPE, const Gunship& g, uint32_t at, void (*next)(RcCallScope)) {
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);
    } else {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) RC_JMP_TAIL(rc_obj_task_end);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        if (g.normal == 0) {
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kColour);
        } else {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, g.normal);
        }
        RC_TAIL_CALL(next);
    }
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, ~kHitBits & 0xFF);
    RC_JSR_L(at + 0x24, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, g.flash_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) RC_TAIL_CALL(next);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)g.points);
    RC_JSR_L(at + 0x38, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplodeDelay);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
}

// Types 1 and 2 from their window test on; the motion step lies behind the tables.
void gunship1_rest(RC_TAIL_SCOPE);
void gunship2_rest(RC_TAIL_SCOPE);
void gunship3_rest(RC_TAIL_SCOPE);

}  // namespace

// Type 1's init: the template, the path and the script's first step, the reload less
// half the attack level, speed 24-30, the hold and steering counts; a large enemy on
// the screen ends it at once. Kind 0x20 mirrors the start away from the target player
// and marks the low half when it came out there; other kinds mark it by y.
//   LEA (GUNSHIP1_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ; JSR (rc_motion_path_start).L ;
//   JSR (rc_motion_script_run).L ; MOVE.W (w_level).L,D0 ; LSR.B #1,D0 ; SUB.B D0,29(A6) ;
//   CLR.W 32(A5) ; MOVE.B #24,26(A6) ; JSR (rc_random_byte).L ; ANDI.B #6,D0 ;
//   ADD.B D0,26(A6) ; TST.W (w_large_enemy_present).L ; BEQ.S ; JMP (rc_obj_task_end).L ;
//   CLR.W 22(A5) ; MOVE.B 27(A6),27(A5) ; MOVE.W #$01A4,28(A5) ; MOVE.W #20,30(A5) ;
//   CMPI.B #$20,12(A5) ; BEQ.S mirror ; CMPI.W #$1E00,8(A6) ; BCS.S low ; RTS ;
//   mirror: BSR.W rc_mirror_to_player_side ; BCC.S rts ; low: BSET #6,31(A6) ; rts: RTS
RC_ROUTINE(0x0167F2, rc_shadowed_gunship_1_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, GUNSHIP1_TEMPLATE);                            // 67F2
    RC_JSR_L(0x0167FC, rc_part_setup);                                                   // 67F6
    RC_JSR_L(0x016802, rc_motion_path_start);                                            // 67FC
    RC_JSR_L(0x016808, rc_motion_script_run);                                            // 6802
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                      // 6808
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(0, 1);                                              // 680E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]);     // 6810
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnused);                          // 6814
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 24);             // 6818
    RC_JSR_L(0x016824, rc_random_byte);                                                  // 681E
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 6);                                          // 6824
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);          // 6828
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_enemy_present));                    // 682C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016832, 0x01683A);
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 6834
    RC_LABEL(0x01683A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // 683A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, RB(CPU.a[6] + kDir));   // 683E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSteerLeft, kSteerSteps);   // 6844
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHoldLeft, kHoldFrames);    // 684A
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kMirrorKind12);        // 6850
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016856, 0x016862);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::y), kHalfY);        // 6858
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01685E, 0x016868);
    RC_RTS();                                                                            // 6860
    RC_LABEL(0x016862);
    RC_BSR(0x016866, rc_mirror_to_player_side);                                          // 6862
    RC_BCC_RTS(vxm_cond(CC_CC), 0x016866, 0x01686E);
    RC_LABEL(0x016868);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 6);              // 6868
    RC_RTS();                                                                            // 686E, up to 6870
}

// Type 1's update: the explosion step once destroyed; else the motion step (behind the
// tables), the move, the window rule and the hits, the aim, the body frame, the shot
// and the drawing.
//   MOVE.B 1(A6),D4 ; BPL.W motion ; JMP (rc_obj_explode_step).L
// The motion step, behind the muzzle table at 0x016A0E:
//   TST.B 31(A6) ; BMI.S hold ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.W move ;
//   CMPI.W #$5000,6(A6) ; BCC.W move ; MOVEQ #1,D0 ; CMPI.B #10,26(A6) ; BCC.S brake ;
//   MOVEQ #5,D0 ; brake: SUB.B D0,26(A6) ; BCC.W move ; BSET #7,31(A6) ;
//   hold: BTST #0,31(A6) ; BNE.S steer ; MOVE.B #1,26(A6) ; SUBQ.W #1,30(A5) ; BCC.S home ;
//   MOVEQ #8,D0 ; BTST #6,31(A6) ; BEQ.S dart ; MOVEQ #56,D0 ; dart: MOVE.B D0,27(A6) ;
//   BSET #0,31(A6) ; steer: MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S move ;
//   TST.W 28(A5) ; BMI.S move ; SUBQ.W #4,28(A5) ; MOVEQ #0,D1 ; BTST #1,31(A6) ;
//   BNE.S home ; TST.B 27(A6) ; BNE.S turn ; BSET #1,31(A6) ;
//   home: JSR (rc_dir_to_player_64).L ; BCS.S speed ; turn: JSR (rc_turn_obj_toward_64).L ;
//   speed: CMPI.B #16,26(A6) ; BEQ.S move ; ADDQ.B #1,26(A6) ;
//   move: JSR (rc_obj_move).L ; JSR (rc_window_test_margin).L ; BRA.W window (0x01687E)
RC_ROUTINE(0x016870, rc_shadowed_gunship_1_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kDestroyed));        // 6870
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x016874, 0x016A0E);
    RC_JMP_TAIL(rc_obj_explode_step);                                                    // 6878

    RC_LABEL(0x016A0E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMotion));                        // 6A0E
    RC_BCC_FWD(vxm_cond(CC_MI), 0x016A12, 0x016A44);
    // Approach: one braking step every fourth frame below x 0x5000, by 1 down to 10 and
    // by 5 below; the borrow starts the attack, whose hold runs on this frame.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 6A14
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 6A16
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x016A1C, 0x016AB2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kBrakeBelowX);  // 6A20
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x016A26, 0x016AB2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                   // 6A2A
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 10);                   // 6A2C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016A32, 0x016A36);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                   // 6A34
    RC_LABEL(0x016A36);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kSpeed, CPU.d[0]);          // 6A36
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x016A3A, 0x016AB2);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 7);              // 6A3E
    // Hold: speed 1 (2 after the speed step) while turning toward the player; its end
    // darts sideways, toward higher y from the low half.
    RC_LABEL(0x016A44);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 0);            // 6A44
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016A4A, 0x016A6E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 1);              // 6A4C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHoldLeft, 1);                   // 6A52
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016A56, 0x016A98);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                                   // 6A58
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 6);            // 6A5A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016A60, 0x016A64);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 56);                                                  // 6A62
    RC_LABEL(0x016A64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);          // 6A64
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 0);              // 6A68
    // Steering, every fourth frame for 106 steps: to direction 0, then homing.
    RC_LABEL(0x016A6E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 6A6E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 6A70
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016A76, 0x016AB2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSteerLeft));                     // 6A78
    RC_BCC_FWD(vxm_cond(CC_MI), 0x016A7C, 0x016AB2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kSteerLeft, 4);                  // 6A7E
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 6A82
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 1);            // 6A84
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016A8A, 0x016A98);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDir));                           // 6A8C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016A90, 0x016AA0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 1);              // 6A92
    RC_LABEL(0x016A98);
    RC_JSR_L(0x016A9E, rc_dir_to_player_64);                                             // 6A98
    RC_BCC_FWD(vxm_cond(CC_CS), 0x016A9E, 0x016AA6);
    RC_LABEL(0x016AA0);
    RC_JSR_L(0x016AA6, rc_turn_obj_toward_64);                                           // 6AA0
    RC_LABEL(0x016AA6);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kTopSpeed);           // 6AA6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016AAC, 0x016AB2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                      // 6AAE
    RC_LABEL(0x016AB2);
    RC_JSR_L(0x016AB8, rc_obj_move);                                                     // 6AB2
    RC_JSR_L(0x016ABE, rc_window_test_margin);                                           // 6AB8
    RC_BRA_BODY(0x016ABE, 0x01687E, window_and_hits, kType1, 0x01687E, gunship1_rest);   // up to 6AC2
}

namespace {

// Type 1 from 0x0168C4: the aim turns one step toward the player once the attack has
// begun or x is below 0x5000; the body frame; the first shot when x first goes below
// 0x4FC0, then one each time the countdown runs out in the attack; the drawing.
//   TST.B 31(A6) ; BMI.S aim ; CMPI.W #$5000,6(A6) ; BCC.S frame ;
//   aim: JSR (rc_dir_to_player_64).L ; BCS.S frame ; MOVE.B 27(A5),D0 ;
//   JSR (rc_turn_step_64).L ; MOVE.B D1,27(A5) ; frame: (body frame) ;
//   BTST #5,31(A6) ; BEQ.S first ; TST.B 31(A6) ; BPL.S draw ; SUBQ.B #1,28(A6) ;
//   BCC.S draw ; MOVE.B 29(A6),28(A6) ; BRA.S shoot ; first: CMPI.W #$4FC0,6(A6) ;
//   BCC.S draw ; BSET #5,31(A6) ; shoot: JSR (rc_window_test).L ; BCS.S draw ;
//   MOVE.B 27(A5),D1 ; (muzzle) ; JSR (rc_bullet_fire).L ; draw: (drawing)
void gunship1_rest(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMotion));                        // 68C4
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0168C8, 0x0168D2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kBrakeBelowX);  // 68CA
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0168D0, 0x0168E8);
    RC_LABEL(0x0168D2);
    RC_JSR_L(0x0168D8, rc_dir_to_player_64);                                             // 68D2
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0168D8, 0x0168E8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kAim));               // 68DA
    RC_JSR_L(0x0168E4, rc_turn_step_64);                                                 // 68DE
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);          // 68E4
    RC_LABEL(0x0168E8);
    body_frame(kType1);                                                                  // 68E8-690F
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 5);            // 6910
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016916, 0x01692C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMotion));                        // 6918
    RC_BCC_BODY(vxm_cond(CC_PL), 0x01691C, 0x01696E, draw_gunship, kType1, 0x01696E, 0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);                  // 691E
    RC_BCC_BODY(vxm_cond(CC_CC), 0x016922, 0x01696E, draw_gunship, kType1, 0x01696E, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));   // 6924
    RC_BRA_FWD(0x01692A, 0x01693A);
    RC_LABEL(0x01692C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kFirstShotBelowX);   // 692C
    RC_BCC_BODY(vxm_cond(CC_CC), 0x016932, 0x01696E, draw_gunship, kType1, 0x01696E, 0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 5);              // 6934
    RC_LABEL(0x01693A);
    RC_JSR_L(0x016940, rc_window_test);                                                  // 693A
    RC_BCC_BODY(vxm_cond(CC_CS), 0x016940, 0x01696E, draw_gunship, kType1, 0x01696E, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));               // 6942
    muzzle_regs(kType1, false);                                                          // 6946-6967
    RC_JSR_L(0x01696E, rc_bullet_fire);                                                  // 6968
    RC_TAIL_CALL(draw_gunship, kType1, 0x01696E, 0);                                     // 696E-69DD
}

}  // namespace

// Type 2's init: type 1's without the random speed, the side mark and the level: speed
// 24, the first shot 4 frames after the hold starts counting and then every 4.
//   LEA (GUNSHIP2_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ; JSR (rc_motion_path_start).L ;
//   JSR (rc_motion_script_run).L ; CLR.W 32(A5) ; MOVE.B #24,26(A6) ; MOVE.B #4,28(A6) ;
//   MOVE.B #3,29(A6) ; TST.W (w_large_enemy_present).L ; BEQ.S ; JMP (rc_obj_task_end).L ;
//   CLR.W 22(A5) ; MOVE.B 27(A6),27(A5) ; MOVE.W #$01A4,28(A5) ; MOVE.W #20,30(A5) ;
//   CMPI.B #$20,12(A5) ; BNE.S rts ; BSR.W rc_mirror_to_player_side ; rts: RTS
RC_ROUTINE(0x016AF2, rc_shadowed_gunship_2_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, GUNSHIP2_TEMPLATE);                            // 6AF2
    RC_JSR_L(0x016AFC, rc_part_setup);                                                   // 6AF6
    RC_JSR_L(0x016B02, rc_motion_path_start);                                            // 6AFC
    RC_JSR_L(0x016B08, rc_motion_script_run);                                            // 6B02
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnused);                          // 6B08
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 24);             // 6B0C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 4);          // 6B12
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireReload, 3);         // 6B18
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_enemy_present));                    // 6B1E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016B24, 0x016B2C);
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 6B26
    RC_LABEL(0x016B2C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // 6B2C
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, RB(CPU.a[6] + kDir));   // 6B30
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSteerLeft, kSteerSteps);   // 6B36
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHoldLeft, kHoldFrames);    // 6B3C
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kMirrorKind12);        // 6B42
    RC_BCC_RTS(vxm_cond(CC_NE), 0x016B48, 0x016B4E);
    RC_BSR(0x016B4E, rc_mirror_to_player_side);                                          // 6B4A
    RC_RTS();                                                                            // 6B4E, up to 6B50
}

// Type 2's update, as type 1's with its own motion, aim and shots; the overlay lies
// behind the tables after the motion step.
//   MOVE.B 1(A6),D4 ; BPL.W motion ; JMP (rc_obj_explode_step).L
// The motion step at 0x016CFE: type 1's approach (short branches) and hold, whose end
// darts along the aim; steering every fourth frame toward direction 0 only:
//   ... SUBQ.W #1,30(A5) ; BCC.S home ; MOVE.B 27(A5),27(A6) ; BSET #0,31(A6) ;
//   steer: MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S move ; TST.W 28(A5) ;
//   BMI.S move ; SUBQ.W #4,28(A5) ; MOVEQ #0,D1 ; BRA.S turn ;
//   home: JSR (rc_dir_to_player_64).L ; BCS.S speed ; turn: JSR (rc_turn_obj_toward_64).L ;
//   speed: CMPI.B #16,26(A6) ; BEQ.S move ; ADDQ.B #1,26(A6) ;
//   move: JSR (rc_obj_move).L ; JSR (rc_window_test_margin).L ; BRA.W window (0x016B76)
RC_ROUTINE(0x016B68, rc_shadowed_gunship_2_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kDestroyed));        // 6B68
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x016B6C, 0x016CFE);
    RC_JMP_TAIL(rc_obj_explode_step);                                                    // 6B70

    RC_LABEL(0x016CFE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMotion));                        // 6CFE
    RC_BCC_FWD(vxm_cond(CC_MI), 0x016D02, 0x016D2E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 6D04
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 6D06
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016D0C, 0x016D80);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kBrakeBelowX);  // 6D0E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016D14, 0x016D80);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                   // 6D16
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 10);                   // 6D18
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016D1E, 0x016D22);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                   // 6D20
    RC_LABEL(0x016D22);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kSpeed, CPU.d[0]);          // 6D22
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016D26, 0x016D80);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 7);              // 6D28
    RC_LABEL(0x016D2E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 0);            // 6D2E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016D34, 0x016D4E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 1);              // 6D36
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHoldLeft, 1);                   // 6D3C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016D40, 0x016D66);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[5] + kAim));   // 6D42
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 0);              // 6D48
    RC_LABEL(0x016D4E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 6D4E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 6D50
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016D56, 0x016D80);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSteerLeft));                     // 6D58
    RC_BCC_FWD(vxm_cond(CC_MI), 0x016D5C, 0x016D80);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kSteerLeft, 4);                  // 6D5E
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 6D62
    RC_BRA_FWD(0x016D64, 0x016D6E);
    RC_LABEL(0x016D66);
    RC_JSR_L(0x016D6C, rc_dir_to_player_64);                                             // 6D66
    RC_BCC_FWD(vxm_cond(CC_CS), 0x016D6C, 0x016D74);
    RC_LABEL(0x016D6E);
    RC_JSR_L(0x016D74, rc_turn_obj_toward_64);                                           // 6D6E
    RC_LABEL(0x016D74);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kTopSpeed);           // 6D74
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016D7A, 0x016D80);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                      // 6D7C
    RC_LABEL(0x016D80);
    RC_JSR_L(0x016D86, rc_obj_move);                                                     // 6D80
    RC_JSR_L(0x016D8C, rc_window_test_margin);                                           // 6D86
    RC_BRA_BODY(0x016D8C, 0x016B76, window_and_hits, kType2, 0x016B76, gunship2_rest);   // up to 6D90
}

namespace {

// Type 2 from 0x016BBE: the aim turns toward the player until the hold is over, then
// shows the flight direction; the first-fire point is marked below x 0x4FC0, and in the
// attack the countdown runs, shooting only during the hold; the drawing, whose overlay
// lies at 0x016D90.
//   TST.B 31(A6) ; BMI.S aim ; CMPI.W #$5000,6(A6) ; BCC.S frame ; aim: BTST #0,31(A6) ;
//   BNE.S flight ; JSR (rc_dir_to_player_64).L ; BCS.S frame ; MOVE.B 27(A5),D0 ;
//   JSR (rc_turn_step_64).L ; MOVE.B D1,27(A5) ; BRA.S frame ;
//   flight: MOVE.B 27(A6),27(A5) ; frame: (body frame) ; BTST #5,31(A6) ; BNE.S count ;
//   CMPI.W #$4FC0,6(A6) ; BCC.S draw ; BSET #5,31(A6) ; count: TST.B 31(A6) ; BPL.S draw ;
//   SUBQ.B #1,28(A6) ; BCC.S draw ; MOVE.B 29(A6),28(A6) ; BTST #0,31(A6) ; BNE.S draw ;
//   JSR (rc_window_test).L ; BCS.S draw ; MOVE.B 27(A5),D1 ; (muzzle) ;
//   JSR (rc_bullet_fire).L ; draw: (drawing)
void gunship2_rest(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMotion));                        // 6BBE
    RC_BCC_FWD(vxm_cond(CC_MI), 0x016BC2, 0x016BCC);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kBrakeBelowX);  // 6BC4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016BCA, 0x016BF2);
    RC_LABEL(0x016BCC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 0);            // 6BCC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016BD2, 0x016BEC);
    RC_JSR_L(0x016BDA, rc_dir_to_player_64);                                             // 6BD4
    RC_BCC_FWD(vxm_cond(CC_CS), 0x016BDA, 0x016BF2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kAim));               // 6BDC
    RC_JSR_L(0x016BE6, rc_turn_step_64);                                                 // 6BE0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);          // 6BE6
    RC_BRA_FWD(0x016BEA, 0x016BF2);
    RC_LABEL(0x016BEC);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, RB(CPU.a[6] + kDir));   // 6BEC
    RC_LABEL(0x016BF2);
    body_frame(kType2);                                                                  // 6BF2-6C19
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 5);            // 6C1A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016C20, 0x016C30);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kFirstShotBelowX);   // 6C22
    RC_BCC_BODY(vxm_cond(CC_CC), 0x016C28, 0x016C7E, draw_gunship, kType2, 0x016C7E, 0x016D90);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMotion, 5);              // 6C2A
    RC_LABEL(0x016C30);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMotion));                        // 6C30
    RC_BCC_BODY(vxm_cond(CC_PL), 0x016C34, 0x016C7E, draw_gunship, kType2, 0x016C7E, 0x016D90);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);                  // 6C36
    RC_BCC_BODY(vxm_cond(CC_CC), 0x016C3A, 0x016C7E, draw_gunship, kType2, 0x016C7E, 0x016D90);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));   // 6C3C
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMotion), 0);            // 6C42
    RC_BCC_BODY(vxm_cond(CC_NE), 0x016C48, 0x016C7E, draw_gunship, kType2, 0x016C7E, 0x016D90);
    RC_JSR_L(0x016C50, rc_window_test);                                                  // 6C4A
    RC_BCC_BODY(vxm_cond(CC_CS), 0x016C50, 0x016C7E, draw_gunship, kType2, 0x016C7E, 0x016D90);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));               // 6C52
    muzzle_regs(kType2, false);                                                          // 6C56-6C77
    RC_JSR_L(0x016C7E, rc_bullet_fire);                                                  // 6C78
    RC_TAIL_CALL(draw_gunship, kType2, 0x016C7E, 0x016D90);                              // 6C7E-6CC7, 6D90-6DB7
}

}  // namespace

// Type 3's init: the template, the reload less half the level word 0x10196E, not yet
// entered, no script mode; the path, mirrored away from the target player under kind
// 0x21; then the script's first step, whose return ends the init.
//   LEA (GUNSHIP3_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level_excess).L,D0 ;
//   LSR.B #1,D0 ; SUB.B D0,29(A6) ; CLR.W 22(A5) ; CLR.B 36(A5) ;
//   JSR (rc_motion_path_start).L ; CMPI.B #$21,12(A5) ; BNE.S run ;
//   BSR.W rc_mirror_to_player_side ; run: JMP (rc_motion_script_run).L
RC_ROUTINE(0x016DEA, rc_shadowed_gunship_3_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, GUNSHIP3_TEMPLATE);                            // 6DEA
    RC_JSR_L(0x016DF4, rc_part_setup);                                                   // 6DEE
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_excess));               // 6DF4
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(0, 1);                                              // 6DFA
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]);     // 6DFC
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // 6E00
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kScriptMode);                      // 6E04
    RC_JSR_L(0x016E0E, rc_motion_path_start);                                            // 6E08
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kMirrorKind3);         // 6E0E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016E14, 0x016E1A);
    RC_BSR(0x016E1A, rc_mirror_to_player_side);                                          // 6E16
    RC_LABEL(0x016E1A);
    RC_JMP_TAIL(rc_motion_script_run);                                                   // 6E1A, up to 6E20
}

// Type 3's update: the explosion step once destroyed; else the script while in script
// mode (a direction of 0x40 or more ends the mode), otherwise homing every eighth frame
// below x 0x5000; the move, the window rule and the hits, the body frame of the flight
// direction, then, behind the muzzle table, the shot and the drawing.
//   MOVE.B 1(A6),D4 ; BPL.S alive ; JMP (rc_obj_explode_step).L ; alive: TST.B 36(A5) ;
//   BEQ.S homing ; JSR (rc_motion_script_run).L ; CMPI.B #$40,27(A6) ; BCS.S move ;
//   CLR.B 36(A5) ; BRA.S move ; homing: MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.S move ; CMPI.W #$5000,6(A6) ; BCC.S move ; JSR (rc_home_to_player_64).L ;
//   move: JSR (rc_obj_move).L ; JSR (rc_window_test_margin).L ; (window and hits) ;
//   (body frame) ; BRA.S fire
RC_ROUTINE(0x016E28, rc_shadowed_gunship_3_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kDestroyed));        // 6E28
    RC_BCC_FWD(vxm_cond(CC_PL), 0x016E2C, 0x016E34);
    RC_JMP_TAIL(rc_obj_explode_step);                                                    // 6E2E
    RC_LABEL(0x016E34);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kScriptMode));                    // 6E34
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016E38, 0x016E4E);
    RC_JSR_L(0x016E40, rc_motion_script_run);                                            // 6E3A
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                   // 6E40
    RC_BCC_FWD(vxm_cond(CC_CS), 0x016E46, 0x016E66);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kScriptMode);                      // 6E48
    RC_BRA_FWD(0x016E4C, 0x016E66);
    RC_LABEL(0x016E4E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 6E4E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                   // 6E50
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016E56, 0x016E66);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kBrakeBelowX);  // 6E58
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016E5E, 0x016E66);
    RC_JSR_L(0x016E66, rc_home_to_player_64);                                            // 6E60
    RC_LABEL(0x016E66);
    RC_JSR_L(0x016E6C, rc_obj_move);                                                     // 6E66
    RC_JSR_L(0x016E72, rc_window_test_margin);                                           // 6E6C
    RC_TAIL_CALL(window_and_hits, kType3, 0x016E72, gunship3_rest);                      // 6E72-6EB9
}

namespace {

// Type 3 from 0x016EBA: the body frame, then behind the muzzle table the countdown
// below x 0x4FC0, a shot at the target player (none without one), and the drawing.
//   (body frame) ; BRA.S fire ; fire: CMPI.W #$4FC0,6(A6) ; BCC.S draw ; SUBQ.B #1,28(A6) ;
//   BCC.S draw ; MOVE.B 29(A6),28(A6) ; JSR (rc_window_test).L ; BCS.S draw ;
//   JSR (rc_dir_to_player_64).L ; BCS.S draw ; (muzzle) ; JSR (rc_bullet_fire).L ;
//   draw: (drawing)
void gunship3_rest(RC_TAIL_SCOPE) {
    body_frame(kType3);                                                                  // 6EBA-6EE1
    RC_BRA_FWD(0x016EE2, 0x016F0E);
    RC_LABEL(0x016F0E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kFirstShotBelowX);   // 6F0E
    RC_BCC_BODY(vxm_cond(CC_CC), 0x016F14, 0x016F56, draw_gunship, kType3, 0x016F56, 0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);                  // 6F16
    RC_BCC_BODY(vxm_cond(CC_CC), 0x016F1A, 0x016F56, draw_gunship, kType3, 0x016F56, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));   // 6F1C
    RC_JSR_L(0x016F28, rc_window_test);                                                  // 6F22
    RC_BCC_BODY(vxm_cond(CC_CS), 0x016F28, 0x016F56, draw_gunship, kType3, 0x016F56, 0);
    RC_JSR_L(0x016F30, rc_dir_to_player_64);                                             // 6F2A
    RC_BCC_BODY(vxm_cond(CC_CS), 0x016F30, 0x016F56, draw_gunship, kType3, 0x016F56, 0);
    muzzle_regs(kType3, true);                                                           // 6F32-6F4F
    RC_JSR_L(0x016F56, rc_bullet_fire);                                                  // 6F50
    RC_TAIL_CALL(draw_gunship, kType3, 0x016F56, 0);                                     // 6F56-6FC5
}

}  // namespace
