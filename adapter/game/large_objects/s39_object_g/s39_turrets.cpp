// Large object G's scissor guns (parts 12, 13), turrets (24, 25) and turret guns (26, 27),
// and the shortening of the turret guns' rest as the vitality falls. Scissor bursts are
// aimed once and fire two bullets from two muzzles whose directions close, cross and part
// again; a sweeping part turns on past the player by 5 a shot until the player lies the
// limit behind it, then reverses; the turret guns ride on the turrets and, in their burst
// state, fire straight bursts and home between them.
//
// Layout (no listing): the scissor guns 0x03C23C-0x03C30F, the turrets 0x03C310-0x03C4D7,
// the turret guns 0x03D552-0x03D6E5 (their code and the draw stand in the sweep state's
// span before its aim at 0x03D5DC), the rest shortening 0x03D6E6-0x03D76F.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTargetPlayer = 5, kParts = 6, kVitality = 22;
// Part fields.
constexpr uint32_t kFlags = 1, kAttr = 2, kFlip = 3, kCode = 4, kX = 6, kY = 8, kOffsets = 12;
constexpr uint32_t kShot = 16, kShotGap = 20, kDir = 27, kCount = 28, kReload = 29, kLeft = 30, kLength = 31;
constexpr uint32_t kTurretLeft = 0u - 496, kTurretLength = 0u - 495;   // part 8 or 9 +16/+17 from the turret
constexpr uint32_t kOnTurret = 0u - 58;                                 // the turret's position from its gun
constexpr uint32_t kGunCodes = 0x82CD, kOverlay = 0x6432;

// With the burst length n at `n_at` and the shots left c at `c_at`: D5.b := (n >> 1) - c,
// D6.b := D5 << `shift` (the spread s).
void scissor_spread(uint32_t n_at, uint32_t c_at, uint32_t shift) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + n_at));                // MOVE.B n(A6),D5
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(5, 1);                                              // LSR.B #1,D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(5, RB(CPU.a[6] + c_at));                   // SUB.B c(A6),D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[5]);                            // MOVE.B D5,D6
    RC_CYC(vxm_t_shift(1, shift)); lsl_b(6, shift);                                      // LSL.B #shift,D6
}

// The sweep: with D1 the direction to the player, the part turns on by 5 (its sense bit 6
// clear) or -5; a player on the far side `limit` or more behind reverses the sense first.
// `limit_by_set`: 60 in set A and 72 in set B (the turrets), else 60.
void sweep_rule(bool limit_by_set) {
    bool behind;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);                            // MOVE.B D1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(0, RB(CPU.a[6] + kDir));                   // SUB.B 27(A6),D0: rel
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    const bool back = btst_b(RB(CPU.a[6] + kFlags), 6);                                  // BTST #6,1(A6)
    if (RC_BCC_FOLDED(back)) {                                                           // BNE.S
        behind = !RC_BCC_FOLDED(vxm_cond(CC_MI));                                        // BMI.S turn
    } else {
        behind = !RC_BCC_FOLDED(vxm_cond(CC_PL));                                        // BPL.S turn
        if (behind) {
            RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                       // NEG.B D0
            RC_BRA_FOLDED();                                                             // BRA.S
        }
    }
    if (behind) {
        if (limit_by_set) {
            RC_CYC(VXM_T_MOVEQ); moveq(2, 60);                                           // MOVEQ #60,D2
            RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                      // TST.W (w_bullet_set).L
            if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) { RC_CYC(VXM_T_MOVEQ); moveq(2, 72); }  // BEQ.S ; MOVEQ #72,D2
            RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[0], CPU.d[2]);                      // CMP.B D2,D0
        } else {
            RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 60);                          // CMPI.B #60,D0
        }
        if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                           // BCS.S turn
            RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kFlags, 6);        // BCHG #6,1(A6)
        }
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                    // MOVEQ #5,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 6);              // BTST #6,1(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) { RC_CYC(VXM_T_MOVEQ); moveq(0, -5); }          // BEQ.S ; MOVEQ #-5,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);             // ADD.B D0,27(A6)
}

// A turret gun's muzzle: D2 := the shifted position + the table's long at D3.w.
void turret_gun_muzzle() {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_TURRET_GUN_MUZZLES);                            // LEA (G_TURRET_GUN_MUZZLES).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[3])); add_l(2, v);   // ADD.L 0(A0,D3.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // MOVEQ #0,D3
}

// MOVEQ #0,Dr ; MOVE.B 27(A6),Dr ; ADD.B D6,Dr ; LSR.B #4,Dr ; LSL.W #2,Dr: 4 x the
// sector of the direction biased by D6.
void sector_times_four(int r) {
    RC_CYC(VXM_T_MOVEQ); moveq(r, 0);                                                    // MOVEQ #0,Dr
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(r, RB(CPU.a[6] + kDir));                // MOVE.B 27(A6),Dr
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(r, CPU.d[6]);                               // ADD.B D6,Dr
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(r, 4);                                              // LSR.B #4,Dr
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(r, 2);                                              // LSL.W #2,Dr
}

// TST.B (w_event_flags).L ; BMI.W ; TST.W (w_motion_freeze).L ; BNE.W: true when the gate
// is closed (the caller's branch taken).
bool gate_closed() {
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // TST.B (w_event_flags).L
    if (RC_BCCW_FOLDED(vxm_cond(CC_MI))) return true;                                    // BMI.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // TST.W (w_motion_freeze).L
    return RC_BCCW_FOLDED(vxm_cond(CC_NE));                                              // BNE.W
}

}  // namespace

// Scissor gun: 0x0800 in x and 0x0A00 out in y (0x0A00 in when flipped); bursts of +31
// steps every (+29) + 1 frames at the direction of the first step, 33 frames apart.
RC_ROUTINE(0x03C23C, rc_large_g_scissor_gun) {
    uint32_t v;
    bool was;
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0xF800);                      // 03C23C ADDI.W #$F800,6(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kY, 0x0A00);                      // 03C242 ADDI.W #$A00,8(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlip), 2);               // 03C248 BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C24E BEQ.S
        RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kY, 0x1400);                  // 03C250 SUBI.W #$1400,8(A6)
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03C256 BTST #0,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03C25C, 0x03C30A);                                    // 03C25C BEQ.W
    if (gate_closed()) goto L_0x03C30A;                                                  // 3C260-3C273
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03C274 SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03C278, 0x03C30A);                                    // 03C278 BCC.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3C27C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kLeft, 1);                        // 03C282 SUBQ.B #1,30(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03C286, 0x03C2F8);                                     // 03C286 BCS.S: the burst is over
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); was = bset_b_m(CPU.a[6] + kFlags, 1);          // 03C288 BSET #1,1(A6)
    RC_BCC_FWD(was, 0x03C28E, 0x03C296);                                                 // 03C28E BNE.S
    // The first step aims; with nobody there the old direction stands.
    RC_JSR_L(0x03C296, rc_aim_at_player_256);                                            // 03C290 JSR rc_aim_at_player_256
    RC_LABEL(0x03C296);
    scissor_spread(kLength, kLeft, 2);                                                   // 3C296-3C2A3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03C2A4 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[6]);                               // 03C2A8 SUB.B D6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC0022);                         // 03C2AA MOVE.L #$FFFC0022,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03C2B0 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x02800100);                                 // 03C2B4 SUBI.L #$02800100,D2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlip), 2);               // 03C2BA BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C2C0 BEQ.S
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0200);                                 // 03C2C2 ADDI.W #$200,D2
    }
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03C2C6 MOVEQ #0,D3
    RC_JSR_L(0x03C2D4, rc_bullet_fire_fine);                                             // 03C2CE JSR (gap 3C2C8)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03C2D4 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[6]);                               // 03C2D8 ADD.B D6,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03C2DA MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x01800240);                                 // 03C2DE SUBI.L #$01800240,D2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlip), 2);               // 03C2E4 BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C2EA BEQ.S
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0480);                                 // 03C2EC ADDI.W #$480,D2
    }
    RC_JSR_L(0x03C2F6, rc_bullet_fire_fine);                                             // 03C2F0 JSR rc_bullet_fire_fine
    RC_BRA_FWD(0x03C2F6, 0x03C30A);                                                      // 03C2F6 BRA.S
    RC_LABEL(0x03C2F8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kLength); move_b_m(CPU.a[6] + kLeft, v);   // 3C2F8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCount, 32);              // 03C2FE MOVE.B #32,28(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFlags, 1);                // 03C304 BCLR #1,1(A6)
    RC_LABEL(0x03C30A);
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                   // 03C30A JMP rc_staging_a_add_obj
}

// Turret: a sweep (bit 1) with one type-1 shot a step from a muzzle below it, or scissor
// bursts counted in part 8 or 9; always drawn with its overlay on list B.
RC_ROUTINE(0x03C310, rc_large_g_turret) {
    uint32_t v;
    bool was;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03C310 BTST #0,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03C316, 0x03C4AA);                                    // 03C316 BEQ.W
    if (gate_closed()) goto L_0x03C4AA;                                                  // 3C31A-3C32D
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 03C32E BTST #1,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03C334, 0x03C3E0);                                    // 03C334 BNE.W sweep
    // Scissor state.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03C338 SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03C33C, 0x03C4AA);                                    // 03C33C BCC.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3C340
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + kX); move_l_m(rc_predec(7, 4), v);   // 03C346 MOVE.L 6(A6),-(A7)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTurretLeft, 1);                  // 03C34A SUBQ.B #1,-496(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03C34E, 0x03C3CA);                                     // 03C34E BCS.S: the burst ends
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x0140);                      // 03C350 SUBI.W #$140,6(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kY, 0x1680);                      // 03C356 ADDI.W #$1680,8(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlip), 2);               // 03C35C BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C362 BEQ.S
        RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kY, 0x2D00);                  // 03C364 SUBI.W #$2D00,8(A6)
    }
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); was = bset_b_m(CPU.a[6] + kFlags, 6);          // 03C36A BSET #6,1(A6)
    RC_BCC_FWD(was, 0x03C370, 0x03C37A);                                                 // 03C370 BNE.S
    RC_JSR_L(0x03C378, rc_aim_at_player_256);                                            // 03C372 JSR rc_aim_at_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03C378, 0x03C3CA);                                     // 03C378 BCS.S: nobody
    RC_LABEL(0x03C37A);
    scissor_spread(kTurretLength, kTurretLeft, 3);                                       // 3C37A-3C387
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03C388 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[6]);                               // 03C38C SUB.B D6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC0022);                         // 03C38E MOVE.L #$FFFC0022,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03C394 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03C398 MOVEQ #0,D3
    RC_JSR_L(0x03C3A6, rc_bullet_fire_fine);                                             // 03C3A0 JSR (gap 3C39A)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03C3A6 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[6]);                               // 03C3AA ADD.B D6,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0240);                                     // 03C3AC ADDI.W #$240,D2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlip), 2);               // 03C3B0 BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C3B6 BEQ.S
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0480);                                 // 03C3B8 SUBI.W #$480,D2
    }
    RC_JSR_L(0x03C3C6, rc_bullet_fire_fine);                                             // 03C3C0 JSR (gap 3C3BC)
    RC_BRA_FWD(0x03C3C6, 0x03C4A2);                                                      // 03C3C6 BRA.W
    RC_LABEL(0x03C3CA);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kTurretLength); move_b_m(CPU.a[6] + kTurretLeft, v);   // 3C3CA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCount, 32);              // 03C3D0 MOVE.B #32,28(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFlags, 6);                // 03C3D6 BCLR #6,1(A6)
    RC_BRA_FWD(0x03C3DC, 0x03C4A2);                                                      // 03C3DC BRA.W
    // Sweep state.
    RC_LABEL(0x03C3E0);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + kX); move_l_m(rc_predec(7, 4), v);   // 03C3E0 MOVE.L 6(A6),-(A7)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03C3E4 SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03C3E8, 0x03C4A2);                                    // 03C3E8 BCC.W
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3C3EC
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x0140);                      // 03C3F2 SUBI.W #$140,6(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlip), 2);               // 03C3F8 BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C3FE, 0x03C416);                                     // 03C3FE BNE.S flipped
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kY, 0x1680);                      // 03C400 ADDI.W #$1680,8(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 6);              // 03C406 BTST #6,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C40C, 0x03C42A);                                     // 03C40C BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kY, 0x0240);                      // 03C40E ADDI.W #$240,8(A6)
    RC_BRA_FWD(0x03C414, 0x03C42A);                                                      // 03C414 BRA.S
    RC_LABEL(0x03C416);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kY, 0x1680);                      // 03C416 SUBI.W #$1680,8(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 6);              // 03C41C BTST #6,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C422, 0x03C42A);                                     // 03C422 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kY, 0x0240);                      // 03C424 SUBI.W #$240,8(A6)
    RC_LABEL(0x03C42A);
    RC_JSR_L(0x03C430, rc_dir_to_player_256);                                            // 03C42A JSR rc_dir_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03C430, 0x03C4A2);                                     // 03C430 BCS.S: nobody
    sweep_rule(true);                                                                    // 3C432-3C46D
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03C46E MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC0001);                         // 03C472 MOVE.L #$FFFC0001,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03C478 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03C47C MOVEQ #0,D3
    RC_JSR_L(0x03C4A2, rc_bullet_fire_fine);                                             // 03C49C JSR (gap 3C47E)
    RC_LABEL(0x03C4A2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + kX, v);   // 03C4A2 MOVE.L (A7)+,6(A6)
    RC_LABEL(0x03C4AA);
    RC_JSR_L(0x03C4B0, rc_staging_a_add_obj);                                            // 03C4AA JSR (gap 3C4A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));               // 03C4B0 MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kOverlay);                           // 03C4B4 MOVE.W #$6432,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                  // 03C4B8 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                  // 03C4BC MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0C00);                                     // 03C4C0 ADDI.W #$C00,D4
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);                                    // 03C4C4 BTST #2,D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C4C8 BEQ.S
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x2000);                                 // 03C4CA SUBI.W #$2000,D4: y - 0x1400
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 03C4CE MOVE.W #$202,D5
    RC_JMP_TAIL(rc_staging_b_add_regs);                                                  // 03C4D2 JMP rc_staging_b_add_regs
}

// Turret gun, on its turret: idle its code follows its direction; sweeping it turns by 5 a
// shot as the turrets do (the aim toggled at every call); in bursts (64-step direction)
// straight shots of its long +16, then a rest homing a step a frame.
RC_ROUTINE(0x03D552, rc_large_g_turret_gun) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + kOnTurret); move_l_m(CPU.a[6] + kX, v);   // 03D552 MOVE.L -58(A6),6(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03D558 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D55E, 0x03D5C6);                                    // 03D55E BNE.W: only drawn
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // 03D562 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x03D568, 0x03D5C6);                                    // 03D568 BMI.W
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + kX); move_l_m(rc_predec(7, 4), v);   // 03D56C MOVE.L 6(A6),-(A7)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));            // 03D570 MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x03FF0400);                                 // 03D574 ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kX, CPU.d[0]);               // 03D57A ADD.L D0,6(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03D57E BTST #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D584, 0x03D58C);                                     // 03D584 BNE.S
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                               // 03D586 ADD.W D6,D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                               // 03D588 ADD.W D6,D6
    RC_BRA_FWD(0x03D58A, 0x03D5AE);                                                      // 03D58A BRA.S: the code
    RC_LABEL(0x03D58C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 03D58C BTST #1,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D592, 0x03D64A);                                    // 03D592 BNE.W bursts
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                               // 03D596 ADD.W D6,D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                               // 03D598 ADD.W D6,D6
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03D59A BCHG #0,5(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03D5A0 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03D5A4, 0x03D5AE);                                     // 03D5A4 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3D5A6
    RC_BRA_FWD(0x03D5AC, 0x03D5DC);                                                      // 03D5AC BRA.S
    // The code by the sector of the direction biased by 4 x D6, and the draw.
    RC_LABEL(0x03D5AE);
    sector_times_four(0);                                                                // 3D5AE-3D5B9
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kGunCodes);                                  // 03D5BA ADDI.W #$82CD,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);          // 03D5BE MOVE.W D0,4(A6)
    RC_LABEL(0x03D5C2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + kX, v);   // 03D5C2 MOVE.L (A7)+,6(A6)
    RC_LABEL(0x03D5C6);
    RC_JMP_TAIL(rc_staging_b_add_obj);                                                   // 03D5C6 JMP rc_staging_b_add_obj
    RC_LABEL(0x03D5DC);
    RC_JSR_L(0x03D5E2, rc_dir_to_player_256);                                            // 03D5DC JSR (gap 3D5CC)
    RC_BCC_BACK(vxm_cond(CC_CS), 0x03D5E2, 0x03D5AE);                                    // 03D5E2 BCS.S: nobody
    sweep_rule(false);                                                                   // 3D5E4-3D615
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03D616 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC0001);                         // 03D61A MOVE.L #$FFFC0001,D0
    sector_times_four(3);                                                                // 3D620-3D62B
    turret_gun_muzzle();                                                                 // 3D62C-3D639
    RC_JSR_L(0x03D646, rc_bullet_fire_fine);                                             // 03D640 JSR (gap 3D63A)
    RC_BRA_BACK(0x03D646, 0x03D5AE);                                                     // 03D646 BRA.W
    // Bursts: one shot every (+20) + 1 frames, +31 + 1 of them, the rest after.
    RC_LABEL(0x03D64A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03D64A SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03D64E, 0x03D6A0);                                     // 03D64E BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kShotGap); move_b_m(CPU.a[6] + kCount, v);   // 03D650 MOVE.B 20(A6),28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kLeft, 1);                        // 03D656 SUBQ.B #1,30(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03D65A, 0x03D66C);                                     // 03D65A BCS.S: a new burst
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D65C, 0x03D672);                                     // 03D65C BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 03D65E MOVE.B 29(A6),28(A6)
    RC_BSR(0x03D66A, rc_large_g_turret_gun_rest_shorten);                                                         // 03D666 BSR.W (gap 3D664)
    RC_BRA_FWD(0x03D66A, 0x03D672);                                                      // 03D66A BRA.S
    RC_LABEL(0x03D66C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kLength); move_b_m(CPU.a[6] + kLeft, v);   // 03D66C MOVE.B 31(A6),30(A6)
    RC_LABEL(0x03D672);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03D672 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kShot));               // 03D676 MOVE.L 16(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03D67A MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(3, CPU.d[1]);                            // 03D67C MOVE.B D1,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(3, CPU.d[6]);                               // 03D67E ADD.B D6,D3
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(3, 0x3C);                                       // 03D680 ANDI.B #$3C,D3
    turret_gun_muzzle();                                                                 // 3D684-3D693
    RC_JSR_L(0x03D6A0, rc_bullet_fire_fast);                                             // 03D69A JSR (gap 3D694)
    RC_LABEL(0x03D6A0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03D6A0 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // 03D6A2 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kLeft));                           // 03D6A6 TST.B 30(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D6AA, 0x03D6D4);                                     // 03D6AA BNE.S: in a burst
    // Resting: a step toward the player (the other one with status bit 0).
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 0);                       // 03D6AC BTST #0,(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03D6B0, 0x03D6CA);                                     // 03D6B0 BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03D6B2 BCHG #0,5(A5)
    RC_JSR_L(0x03D6BE, rc_home_to_player_64);                                            // 03D6B8 JSR rc_home_to_player_64
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03D6BE BCHG #0,5(A5)
    RC_BCCW_BACK(vxm_cond(CC_CS), 0x03D6C4, 0x03D5C2);                                   // 03D6C4 BCS.W: nobody
    RC_BRA_FWD(0x03D6C8, 0x03D6D4);                                                      // 03D6C8 BRA.S
    RC_LABEL(0x03D6CA);
    RC_JSR_L(0x03D6D0, rc_home_to_player_64);                                            // 03D6CA JSR rc_home_to_player_64
    RC_BCCW_BACK(vxm_cond(CC_CS), 0x03D6D0, 0x03D5C2);                                   // 03D6D0 BCS.W: nobody
    RC_LABEL(0x03D6D4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);                               // 03D6D4 ADD.W D6,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                                       // 03D6D6 ANDI.W #$3C,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kGunCodes);                                  // 03D6DA ADDI.W #$82CD,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[1]);          // 03D6DE MOVE.W D1,4(A6)
    RC_BRA_BACK(0x03D6E2, 0x03D5C2);                                                     // 03D6E2 BRA.W
}

// Rest shortening at a burst's end: the first vitality threshold passed and not yet taken
// (4/15, 3/15, 2/15, 1/15 of the start) shortens both guns' rest by 3, 3, 2 or 2 and
// restarts the caller's with half that more; one step a call, flags in part 8's byte +1.
RC_ROUTINE(0x03D6E6, rc_large_g_turret_gun_rest_shorten) {
    static constexpr uint32_t kThreshold[4] = {0x15777, 0x10199, 0xABBB, 0x55DD};
    static constexpr uint32_t kAmount[4] = {3, 3, 2, 2};
    static constexpr uint32_t kPart8Flags = 8 * 32 + 1, kRest26 = 26 * 32 + kReload, kRest27 = 27 * 32 + kReload;
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParts));             // 03D6E6 MOVEA.L 6(A5),A0
    for (uint32_t k = 0; k < 4; ++k) {                                                   // 3D6EA-3D759, 28 bytes each
        RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kPart8Flags), k);     // BTST #k,257(A0)
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) continue;                                    // BNE.S next
        RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kThreshold[k]);  // CMPI.L #T,22(A5)
        if (RC_BCC_FOLDED(vxm_cond(CC_HI))) continue;                                    // BHI.S next
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + kPart8Flags, k);       // BSET #k,257(A0)
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kAmount[k]);                              // MOVEQ #a,D0
        RC_BRA_FOLDED();                                                                 // BRA.S apply
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[0] + kRest26, CPU.d[0]);      // 03D75C SUB.B D0,861(A0)
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[0] + kRest27, CPU.d[0]);      // 03D760 SUB.B D0,893(A0)
        RC_CYC(vxm_t_shift(1, 1)); lsr_b(0, 1);                                          // 03D764 LSR.B #1,D0
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); v = RB(CPU.a[6] + kReload); add_b(0, v);     // 03D766 ADD.B 29(A6),D0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kCount, CPU.d[0]);     // 03D76A MOVE.B D0,28(A6)
        RC_RTS();                                                                        // 03D76E RTS
    }
    RC_RTS();                                                                            // 03D75A RTS
}
