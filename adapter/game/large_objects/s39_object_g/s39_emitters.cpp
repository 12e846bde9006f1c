// Large object G's first emitters, each called for its part (A6) by the body's drawing
// pass: the hatch (part 7) opening an overlay and firing two fans round direction 0x80,
// the volley gun (17) firing four aimed bullets in a speed column, the arms (18, 19)
// reaching out along y with the guns (20, 21) riding on them, spinning or sweeping, and
// the side guns (22, 23) firing bursts of three-bullet spreads. Each stays idle until a
// phase sets bit 0 of its part's byte +1; a countdown that fires runs only while the
// bullets are not cancelled (w_event_flags bit 7) and motion is not frozen.
//
// Layout (no listing): the volley gun 0x03BB5A-0x03BBE5, the arm 0x03BBE8-0x03BC51, the
// side gun 0x03BC52-0x03BD9B, the hatch 0x03BD9C-0x03BF09, the gun 0x03D408-0x03D551.
// The calls' stated returns fix where they stand; where the plain forms before a call end
// short of it, the bytes in between are left as gaps (named at the call).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTargetPlayer = 5, kParts = 6;
// Part fields.
constexpr uint32_t kFlags = 1, kAttr = 2, kSide = 3, kCode = 4, kX = 6, kY = 8, kOffsets = 12;
constexpr uint32_t kSweepCount = 16, kSweepLimit = 17, kSweepStep = 19, kDir = 27, kCount = 28, kReload = 29;
constexpr uint32_t kBurstDir = 16, kStepGap = 19, kUnit = 20, kSpeedOff = 22, kSpeedReload = 23;
constexpr uint32_t kShots = 24, kShotsReload = 25, kExtension = 26, kOverlay = 26, kVolleys = 26;
constexpr uint32_t kPhaseTimer = 24;                  // part 0's
constexpr uint32_t kArmFlags = 1 - 64;                // the arm's byte +1 from its gun

constexpr uint32_t kHatchShut = 0x6F6B, kHatchOpen = 0x6F83;
constexpr uint32_t kGunCodes = 0x81CD;

// The gun's muzzle for the sector of its direction (D6 its bias x 4): D1.b the direction,
// D2 the shifted position plus the sector's muzzle long, D3 no parent, D0 the shot.
void gun_muzzle(uint32_t shot) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                // MOVE.B 27(A6),D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);                            // MOVE.B D1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[6]);                               // ADD.B D6,D0
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(0, 4);                                              // LSR.B #4,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                              // LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SECTOR_MUZZLES);                                  // LEA (SECTOR_MUZZLES).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); add_l(2, v);   // ADD.L 0(A0,D0.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, shot);                               // MOVE.L #shot,D0
}

// The extension of an arm or side gun by 0x80 a frame up to `full` (then bit 1), or back
// to 0 while its request is clear.
void extend(uint32_t full) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    const bool asked = btst_b(RB(CPU.a[6] + kFlags), 0);                                 // BTST #0,1(A6)
    if (!RC_BCC_FOLDED(!asked)) {                                                        // BEQ.S retract
        RC_CYC(vxm_t_btst_mem(EA_D16, true));
        const bool out = btst_b(RB(CPU.a[6] + kFlags), 1);                               // BTST #1,1(A6)
        if (RC_BCC_FOLDED(out)) return;                                                  // BNE.S
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kExtension, 0x80);            // ADDI.W #$80,26(A6)
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kExtension), full);          // CMPI.W #full,26(A6)
        if (RC_BCC_FOLDED(vxm_cond(CC_CS))) return;                                      // BCS.S
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);            // BSET #1,1(A6)
        RC_BRA_FOLDED();                                                                 // BRA.S
        return;
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kExtension));                      // TST.W 26(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return;                                          // BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kExtension, 0x80);                // SUBI.W #$80,26(A6)
}

// TST.B (w_event_flags).L ; BMI ; TST.W (w_motion_freeze).L ; BNE: true when the firing
// gate is closed (the caller's branch taken).
bool gate_closed(bool word_branches) {
    const int not_taken = word_branches ? VXM_T_BCCW_NOT_TAKEN : VXM_T_BCCS_NOT_TAKEN;
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // TST.B (w_event_flags).L
    if (vxm_bcc_folded(vxm_cond(CC_MI), not_taken)) return true;                         // BMI
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // TST.W (w_motion_freeze).L
    return vxm_bcc_folded(vxm_cond(CC_NE), not_taken);                                   // BNE
}

}  // namespace

// Volley gun: every (+29) + 1 counted frames a volley of four type-24 bullets at one
// player, linked to the part, at speed offsets -8, -4, 0 and +4; odd volleys aim at the
// other player (the preference byte comes back afterwards).
RC_ROUTINE(0x03BB5A, rc_large_g_volley_gun) {
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03BB5A BTST #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BB60, 0x03BB78);                                     // 03BB60 BEQ.S
    if (gate_closed(false)) goto L_0x03BB78;                                             // 3BB62-3BB71 (BMI.S, BNE.S)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03BB72 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03BB76, 0x03BB7E);                                     // 03BB76 BCS.S
    RC_LABEL(0x03BB78);
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                   // 03BB78 JMP rc_staging_a_add_obj
    RC_LABEL(0x03BB7E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3BB7E
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kVolleys, 1);                     // 03BB84 ADDQ.B #1,26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[5] + kTargetPlayer));       // 03BB88 MOVE.B 5(A5),D5
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kVolleys), 0);            // 03BB8C BTST #0,26(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BB92, 0x03BB9A);                                     // 03BB92 BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03BB94 BCHG #0,5(A5)
    RC_LABEL(0x03BB9A);
    RC_JSR_L(0x03BBA0, rc_dir_to_player_256);                                            // 03BB9A JSR rc_dir_to_player_256
    // The carry is taken before the byte goes back: the MOVE would clear it.
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03BBA0, 0x03BBCC);                                     // 03BBA0 BCS.S: nobody
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTargetPlayer, CPU.d[5]);  // 03BBA2 MOVE.B D5,5(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xFC800000);                         // 03BBA6 MOVE.L #$FC800000,D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03BBAC MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[4]);                               // 03BBB0 ADD.L D4,D2: x - 0x380
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(3, CPU.a[6]);                            // 03BBB2 MOVE.L A6,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                    // 03BBB4 MOVEQ #3,D7
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80018);                         // 03BBB6 MOVE.L #$FFF80018,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 03BBBC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BBC2, 0x03BBD4);                                     // 03BBC2 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF40018);                         // 03BBC4 MOVE.L #$FFF40018,D0
    RC_BRA_FWD(0x03BBCA, 0x03BBD4);                                                      // 03BBCA BRA.S
    RC_LABEL(0x03BBCC);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTargetPlayer, CPU.d[5]);  // 03BBCC MOVE.B D5,5(A5)
    RC_BRA_BACK(0x03BBD0, 0x03BB78);                                                     // 03BBD0 BRA.S (gap 3BBD2)
    RC_LABEL(0x03BBD4);
    RC_JSR_L(0x03BBDA, rc_bullet_fire_fast_fine);                                        // 03BBD4 JSR rc_bullet_fire_fast_fine
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00040000);                                 // 03BBDA ADDI.L #$40000,D0
    RC_DBRA(7, 0x03BBE0, 0x03BBD4);                                                      // 03BBE0 DBRA D7
    RC_BRA_BACK(0x03BBE4, 0x03BB78);                                                     // 03BBE4 BRA.S
}

// Arm: out along y by 0x1E00 plus its extension (negated on the other side), drawn, and
// its gun two parts on placed on it and run.
RC_ROUTINE(0x03BBE8, rc_large_g_arm) {
    uint32_t v;
    extend(0x0400);                                                                      // 3BBE8-3BC19
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x0200);                      // 03BC1A ADDI.W #$200,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x1E00);                             // 03BC20 MOVE.W #$1E00,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kExtension));             // 03BC24 ADD.W 26(A6),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kSide), 2);               // 03BC28 BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03BC2E BEQ.S
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                           // 03BC30 NEG.W D0
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);               // 03BC32 ADD.W D0,8(A6)
    RC_JSR_L(0x03BC3E, rc_staging_a_add_obj);                                            // 03BC38 JSR (gap 3BC36)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + kX); move_l_m(CPU.a[6] + 64 + kX, v);   // 03BC3E MOVE.L 6(A6),70(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 64);                                    // 03BC44 LEA 64(A6),A6
    RC_BSR(0x03BC4C, rc_large_g_arm_gun);                                                         // 03BC48 BSR.W rc_large_g_arm_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 64);                                    // 03BC4C LEA -64(A6),A6
    RC_RTS();                                                                            // 03BC50 RTS
}

// Side gun: out along x by 0x0E00 plus its extension, 0x1200 to its side; once out, a
// burst aimed at its start, a step every +19 frames: the shot along the burst direction
// and two 0x140 to each side in y turned by a spread that closes as the burst goes on.
RC_ROUTINE(0x03BC52, rc_large_g_side_gun) {
    uint32_t v;
    extend(0x0200);                                                                      // 3BC52-3BC83
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x1200);                             // 03BC84 MOVE.W #$1200,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kSide), 2);               // 03BC88 BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03BC8E BEQ.S
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                           // 03BC90 NEG.W D0
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);               // 03BC92 ADD.W D0,8(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0E00);                             // 03BC96 MOVE.W #$E00,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kExtension));             // 03BC9A ADD.W 26(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);               // 03BC9E ADD.W D0,6(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 03BCA2 BTST #1,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03BCA8, 0x03BD96);                                    // 03BCA8 BEQ.W: not out
    if (gate_closed(true)) goto L_0x03BD96;                                              // 3BCAC-3BCBF (BMI.W, BNE.W)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03BCC0 SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03BCC4, 0x03BD96);                                    // 03BCC4 BCC.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kStepGap));            // 03BCC8 MOVE.B 19(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kCount, CPU.d[0]);           // 03BCCC ADD.B D0,28(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kBurstDir));                       // 03BCD0 TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03BCD4, 0x03BCFE);                                     // 03BCD4 BPL.S: in a burst
    // A new burst: its spread unit from part 0's phase timer, its direction at a player.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParts));             // 03BCD6 MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kPhaseTimer));         // 03BCDA MOVE.W 24(A0),D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03BCDE ADDQ.W #1,D0
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                              // 03BCE0 LSR.W #1,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03BCE2 ADDQ.W #1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kUnit, CPU.d[0]);          // 03BCE4 MOVE.W D0,20(A6)
    RC_JSR_L(0x03BCF2, rc_dir_to_player_256);                                            // 03BCEC JSR (gap 3BCE8)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03BCF2, 0x03BD70);                                     // 03BCF2 BCS.S: nobody
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kBurstDir, CPU.d[1]);      // 03BCF4 MOVE.W D1,16(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03BCF8 BCHG #0,5(A5)
    RC_LABEL(0x03BCFE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShots, 1);                       // 03BCFE SUBQ.B #1,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03BD02, 0x03BD70);                                     // 03BD02 BCS.S: the burst ends
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeedOff, 1);                    // 03BD04 SUBQ.B #1,22(A6)
    RC_JSR_L(0x03BD16, rc_window_test);                                                  // 03BD10 JSR (gap 3BD08)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03BD16, 0x03BD96);                                     // 03BD16 BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kBurstDir));           // 03BD18 MOVE.W 16(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeedOff));           // 03BD1C MOVE.B 22(A6),D0
    RC_CYC(VXM_T_EXT); ext_w(0);                                                         // 03BD20 EXT.W D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                         // 03BD22 SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 31);                                 // 03BD24 MOVE.W #31,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03BD28 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x03000140);                                 // 03BD2C SUBI.L #$03000140,D2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kSide), 2);               // 03BD32 BTST #2,3(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03BD38 BEQ.S
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0280);                                 // 03BD3A ADDI.W #$280,D2
    }
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03BD3E MOVEQ #0,D3
    RC_JSR_L(0x03BD46, rc_bullet_fire_fine);                                             // 03BD40 JSR rc_bullet_fire_fine
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                    // 03BD46 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kShots));              // 03BD48 MOVE.B 24(A6),D5
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(5, 1);                                          // 03BD4C ADDQ.W #1,D5
    v = RW(CPU.a[6] + kUnit);                                                            // (its cost goes by the multiplier)
    RC_CYC(vxm_t_mulu(v, EA_D16)); mulu(5, v);                                           // 03BD4E MULU 20(A6),D5: k
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                               // 03BD52 ADD.B D5,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0140);                                     // 03BD54 SUBI.W #$140,D2
    RC_JSR_L(0x03BD60, rc_bullet_fire_fine);                                             // 03BD5A JSR (gap 3BD58)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[5]);                               // 03BD60 SUB.B D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[5]);                               // 03BD62 SUB.B D5,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0280);                                     // 03BD64 ADDI.W #$280,D2
    RC_JSR_L(0x03BD6E, rc_bullet_fire_fine);                                             // 03BD68 JSR rc_bullet_fire_fine
    RC_BRA_FWD(0x03BD6E, 0x03BD96);                                                      // 03BD6E BRA.S
    // The burst's end: part 0's timer falls, the next burst aims anew after a pause.
    RC_LABEL(0x03BD70);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParts));             // 03BD70 MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kPhaseTimer, 1);                  // 03BD74 SUBQ.W #1,24(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBurstDir, 0xFFFF);       // 03BD78 MOVE.W #-1,16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kSpeedReload); move_b_m(CPU.a[6] + kSpeedOff, v);   // 3BD7E
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kShotsReload); move_b_m(CPU.a[6] + kShots, v);      // 3BD84
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);           // 3BD8A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03BD90 BCHG #0,5(A5)
    RC_LABEL(0x03BD96);
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                   // 03BD96 JMP rc_staging_a_add_obj
}

// Hatch: the overlay opens in six steps of 4 codes, one every 3 counted frames, then two
// fans round direction 0x80 (five bullets each, seven in set B) every (+29) + 1 frames;
// with the request cleared it closes again, whatever the gate.
RC_ROUTINE(0x03BD9C, rc_large_g_hatch) {
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03BD9C BTST #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03BDA2, 0x03BDE2);                                     // 03BDA2 BNE.S: requested
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kOverlay), kHatchShut);          // 03BDA4 CMPI.W #$6F6B,26(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BDAA, 0x03BDBA);                                     // 03BDAA BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03BDAC SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03BDB0, 0x03BDBA);                                     // 03BDB0 BCC.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kCount, 3);                       // 03BDB2 ADDQ.B #3,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kOverlay, 4);                     // 03BDB6 SUBQ.W #4,26(A6)
    RC_LABEL(0x03BDBA);
    RC_JSR_L(0x03BDC0, rc_staging_a_add_obj);                                            // 03BDBA JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));               // 03BDC0 MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kOverlay));            // 03BDC4 MOVE.W 26(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                  // 03BDC8 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0E00);                                     // 03BDCC SUBI.W #$E00,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                  // 03BDD0 MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0400);                                     // 03BDD4 SUBI.W #$400,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 03BDD8 MOVE.W #$202,D5
    RC_JMP_TAIL(rc_staging_a_add_regs);                                                  // 03BDDC JMP rc_staging_a_add_regs
    RC_LABEL(0x03BDE2);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // 03BDE2 TST.B (w_event_flags).L
    RC_BCC_BACK(vxm_cond(CC_MI), 0x03BDE8, 0x03BDBA);                                    // 03BDE8 BMI.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03BDEA TST.W (w_motion_freeze).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x03BDF0, 0x03BDBA);                                    // 03BDF0 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03BDF2 SUBQ.B #1,28(A6)
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03BDF6, 0x03BDBA);                                    // 03BDF6 BCC.S
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 03BDF8 BTST #1,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03BDFE, 0x03BE1E);                                     // 03BDFE BNE.S: open
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kCount, 3);                       // 03BE00 ADDQ.B #3,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kOverlay, 4);                     // 03BE04 ADDQ.W #4,26(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kOverlay), kHatchOpen);          // 03BE08 CMPI.W #$6F83,26(A6)
    RC_BCC_BACK(vxm_cond(CC_NE), 0x03BE0E, 0x03BDBA);                                    // 03BE0E BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);               // 03BE10 BSET #1,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCount, 8);               // 03BE16 MOVE.B #8,28(A6)
    RC_BRA_BACK(0x03BE1C, 0x03BDBA);                                                     // 03BE1C BRA.S
    // Open: the volley.
    RC_LABEL(0x03BE1E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3BE1E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03BE24 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(3, CPU.a[6]);                            // 03BE28 MOVE.L A6,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xF4400000);                         // 03BE2A MOVE.L #$F4400000,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC0023);                         // 03BE30 MOVE.L #$FFFC0023,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x80);                               // 03BE36 MOVE.B #$80,D1
    RC_JSR_L(0x03BE4C, rc_bullet_fire_fine);                                             // 03BE46 JSR (gap 3BE3A)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x8C);                               // 03BE4C MOVE.B #$8C,D1
    RC_JSR_L(0x03BE56, rc_bullet_fire_fine);                                             // 03BE50 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x98);                               // 03BE56 MOVE.B #$98,D1
    RC_JSR_L(0x03BE60, rc_bullet_fire_fine);                                             // 03BE5A JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x74);                               // 03BE60 MOVE.B #$74,D1
    RC_JSR_L(0x03BE6E, rc_bullet_fire_fine);                                             // 03BE68 JSR (gap 3BE64)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x68);                               // 03BE6E MOVE.B #$68,D1
    RC_JSR_L(0x03BE78, rc_bullet_fire_fine);                                             // 03BE72 JSR
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 03BE78 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BE7E, 0x03BE94);                                     // 03BE7E BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x5C);                               // 03BE80 MOVE.B #$5C,D1
    RC_JSR_L(0x03BE8A, rc_bullet_fire_fine);                                             // 03BE84 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0xA4);                               // 03BE8A MOVE.B #$A4,D1
    RC_JSR_L(0x03BE94, rc_bullet_fire_fine);                                             // 03BE8E JSR
    RC_LABEL(0x03BE94);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040018);                         // 03BE94 MOVE.L #$00040018,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 03BE9A TST.W (w_bullet_set).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03BEA0 BEQ.S
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020018);                     // 03BEA2 MOVE.L #$00020018,D0
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x80);                               // 03BEA8 MOVE.B #$80,D1
    RC_JSR_L(0x03BEBE, rc_bullet_fire_fast_fine);                                        // 03BEB8 JSR (gap 3BEAC)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x8C);                               // 03BEBE MOVE.B #$8C,D1
    RC_JSR_L(0x03BEC8, rc_bullet_fire_fast_fine);                                        // 03BEC2 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x98);                               // 03BEC8 MOVE.B #$98,D1
    RC_JSR_L(0x03BED2, rc_bullet_fire_fast_fine);                                        // 03BECC JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x74);                               // 03BED2 MOVE.B #$74,D1
    RC_JSR_L(0x03BEE0, rc_bullet_fire_fast_fine);                                        // 03BEDA JSR (gap 3BED6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x68);                               // 03BEE0 MOVE.B #$68,D1
    RC_JSR_L(0x03BEEA, rc_bullet_fire_fast_fine);                                        // 03BEE4 JSR
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 03BEEA TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BEF0, 0x03BF06);                                     // 03BEF0 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x5C);                               // 03BEF2 MOVE.B #$5C,D1
    RC_JSR_L(0x03BEFC, rc_bullet_fire_fast_fine);                                        // 03BEF6 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0xA4);                               // 03BEFC MOVE.B #$A4,D1
    RC_JSR_L(0x03BF06, rc_bullet_fire_fast_fine);                                        // 03BF00 JSR
    RC_LABEL(0x03BF06);
    RC_BRA_BACK(0x03BF06, 0x03BDBA);                                                     // 03BF06 BRA.W
}

// Gun, on its arm (A6 - 64): resting it turns toward direction 0x80; with its arm out it
// spins (bit 0: a bullet every (+29) + 1 frames, 7 steps on each time) or sweeps back and
// forth in legs one frame longer each time while homing a step a frame, firing as it
// goes; its code follows its direction's sector. It works from its position shifted by
// its display offsets and comes back to it.
RC_ROUTINE(0x03D408, rc_large_g_arm_gun) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03D408 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D40E, 0x03D4F8);                                    // 03D40E BNE.W: only drawn
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // 03D412 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x03D418, 0x03D4F8);                                    // 03D418 BMI.W
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + kX); move_l_m(rc_predec(7, 4), v);   // 03D41C MOVE.L 6(A6),-(A7)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));            // 03D420 MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x03FF0400);                                 // 03D424 ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kX, CPU.d[0]);               // 03D42A ADD.L D0,6(A6)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                               // 03D42E ADD.W D6,D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                               // 03D430 ADD.W D6,D6
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kArmFlags), 0);           // 03D432 BTST #0,-63(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D438, 0x03D44C);                                     // 03D438 BNE.S: the arm is asked out
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x80);                               // 03D43A MOVE.W #$80,D1
    RC_JSR_L(0x03D448, rc_turn_obj_toward_256);                                          // 03D442 JSR (gap 3D43E)
    RC_BRA_FWD(0x03D448, 0x03D4E0);                                                      // 03D448 BRA.W
    RC_LABEL(0x03D44C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kArmFlags), 1);           // 03D44C BTST #1,-63(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03D452, 0x03D4E0);                                    // 03D452 BEQ.W: not out yet
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03D456 BTST #0,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D45C, 0x03D4FE);                                    // 03D45C BNE.W: spin
    // Sweep: the limit's sign is the sense; reaching it reverses with a leg one longer.
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                    // 03D460 MOVEQ #1,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSweepStep));          // 03D462 MOVE.B 19(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kSweepLimit));         // 03D466 MOVE.B 17(A6),D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                               // 03D46A BPL.S
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                           // 03D46C NEG.B D0
        RC_CYC(VXM_T_MOVEQ); moveq(2, -1);                                               // 03D46E MOVEQ #-1,D2
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);             // 03D470 ADD.B D0,27(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSweepCount, CPU.d[2]);      // 03D474 ADD.B D2,16(A6)
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + kSweepCount));           // 03D478 CMP.B 16(A6),D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                               // 03D47C BNE.S
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[2]);                           // 03D47E ADD.B D2,D1
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);                                           // 03D480 NEG.B D1
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSweepLimit, CPU.d[1]);   // 03D482 MOVE.B D1,17(A6)
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSweepCount);                   // 03D486 CLR.B 16(A6)
    }
    RC_JSR_L(0x03D49A, rc_home_to_player_256);                                           // 03D494 JSR (gap 3D48A)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03D49A SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03D49E, 0x03D4E0);                                     // 03D49E BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3D4A0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03D4A6 BCHG #0,5(A5)
    RC_JSR_L(0x03D4B2, rc_window_test);                                                  // 03D4AC JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03D4B2, 0x03D4E0);                                     // 03D4B2 BCS.S
    gun_muzzle(0xFFF60011);                                                              // 3D4B4-3D4D7
    RC_JSR_L(0x03D4E0, rc_bullet_fire_fine);                                             // 03D4DA JSR (gap 3D4D8)
    // The code by sector, and back to the unshifted position.
    RC_LABEL(0x03D4E0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03D4E0 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                // 03D4E2 MOVE.B 27(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[6]);                               // 03D4E6 ADD.B D6,D0
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(0, 4);                                              // 03D4E8 LSR.B #4,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                              // 03D4EA LSL.W #2,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kGunCodes);                                  // 03D4EC ADDI.W #$81CD,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);          // 03D4F0 MOVE.W D0,4(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + kX, v);   // 03D4F4 MOVE.L (A7)+,6(A6)
    RC_LABEL(0x03D4F8);
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                   // 03D4F8 JMP rc_staging_a_add_obj
    // Spin.
    RC_LABEL(0x03D4FE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03D4FE SUBQ.B #1,28(A6)
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03D502, 0x03D4E0);                                    // 03D502 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3D504
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);         // 03D50A BCHG #0,5(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 7);                         // 03D510 ADDQ.B #7,27(A6)
    RC_JSR_L(0x03D520, rc_window_test);                                                  // 03D51A JSR (gap 3D514)
    RC_BCC_BACK(vxm_cond(CC_CS), 0x03D520, 0x03D4E0);                                    // 03D520 BCS.S
    gun_muzzle(0x00020011);                                                              // 3D522-3D545
    RC_JSR_L(0x03D54E, rc_bullet_fire_fine);                                             // 03D548 JSR (gap 3D546)
    RC_BRA_BACK(0x03D54E, 0x03D4E0);                                                     // 03D54E BRA.W
}
