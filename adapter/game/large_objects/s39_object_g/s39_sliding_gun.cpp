// Large object G's sliding gun (part 16): it slides out of the body along x, and once out
// fires in one of four states by its byte +1: swinging pairs at the player whose
// half-angles swing to and fro (bit 2), a five-way ring turning by a step (bit 3), two
// opposed pairs turning apart (bit 4), or a column of four linked bullets (none). The ring
// and cross alternate firing and resting spells; after a hold a speed ramp slows and
// spaces the next sixteen steps. Its work fields lie in parts 0, 8 and 9.
//
// Layout (no listing): 0x03BF0A-0x03C23B. The column comes first behind the state tests
// and ends in the one draw at 0x03BFD8; then the swing, the ring and the cross.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Part 16's fields, and those of parts 0, 8 and 9 from it.
constexpr uint32_t kFlags = 1, kX = 6, kSlide = 26, kCount = 28, kReload = 29;
constexpr uint32_t kPhaseTimer = 0u - 16 * 32 + 24;
constexpr uint32_t kP8 = 0u - 8 * 32, kP9 = 0u - 7 * 32;
constexpr uint32_t kRest = kP8 + 1, kSpell = kP8 + 16, kSpellReload = kP8 + 17, kRestLeft = kP8 + 18,
                   kRestReload = kP8 + 19, kTurnStep = kP8 + 21, kSpeed = kP8 + 22, kRamp = kP8 + 28,
                   kPhase1 = kP8 + 30, kPhase2 = kP8 + 31, kPhase3 = kP9 + 31;

constexpr uint32_t kMuzzleBack = 0x05000000;          // x - 0x500
constexpr uint32_t kRingStep = 51;

// The speed ramp: with the counter D4 set, one less each step, the shot that much slower
// and the next step a quarter of it later.
void speed_ramp() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kRamp));               // MOVE.W -228(A6),D4
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return;                                          // BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRamp, 1);                        // SUBQ.W #1,-228(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                         // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[4]);                               // SUB.W D4,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                         // SWAP D0
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(4, 2);                                              // LSR.W #2,D4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kCount, CPU.d[4]);           // ADD.B D4,28(A6)
}

// A swing pair's phase byte on by 2 and its half-angle h = 4 + the triangle of its low
// seven bits into D5 (D5's upper bits already clear unless `clear`).
void swing_half_angle(uint32_t phase, bool clear) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + phase, 2);                        // ADDQ.B #2,phase(A6)
    if (clear) { RC_CYC(VXM_T_MOVEQ); moveq(5, 0); }                                     // MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + phase));               // MOVE.B phase(A6),D5
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(5, 0x7F);                                       // ANDI.B #$7F,D5
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[5], 0x40);                                // CMPI.B #$40,D5
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                               // BCS.S
        RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(5, 0x7F);                                   // EORI.B #$7F,D5: 127 - v
    }
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(5, 4);                                          // ADDQ.W #4,D5
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), CPU.d[1]);        // MOVE.W D1,-(A7)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[5]);                               // SUB.B D5,D1
}

// The second shot of a swing pair: D1 + 2h.
void swing_other_side() {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                               // ADD.W D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                               // ADD.W D5,D1
}

void restore_d1() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(rc_postinc(7, 2)));           // MOVE.W (A7)+,D1
}

// The countdown's reload, the ring and cross shot word (part 8's speed, type 36) and the ramp.
void spell_step_start() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // MOVE.B 29(A6),28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSpeed));              // MOVE.W -234(A6),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                         // SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x24);                               // MOVE.W #$24,D0
    speed_ramp();
}

// MOVE.B -237(A6),-238(A6) or the spell's: a counter reloaded, the resting bit toggled.
void spell_turns(uint32_t left, uint32_t reload) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + reload); move_b_m(CPU.a[6] + left, v);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kRest, 0);                 // BCHG #0,-255(A6)
}

// The muzzle 0x500 behind the gun, no parent.
void muzzle_unlinked() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kMuzzleBack);                                // SUBI.L #$05000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // MOVEQ #0,D3
}

}  // namespace

RC_ROUTINE(0x03BF0A, rc_large_g_sliding_gun) {
    uint32_t v;
    bool set;
    // The slide, 0x80 a frame to 0x400 and back; x = the base + 0x0E00 + the slide.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); set = btst_b(RB(CPU.a[6] + kFlags), 0);        // 03BF0A BTST #0,1(A6)
    RC_BCC_FWD(!set, 0x03BF10, 0x03BF30);                                                // 03BF10 BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); set = btst_b(RB(CPU.a[6] + kFlags), 1);        // 03BF12 BTST #1,1(A6)
    RC_BCC_FWD(set, 0x03BF18, 0x03BF3C);                                                 // 03BF18 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kSlide, 0x80);                    // 03BF1A ADDI.W #$80,26(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kSlide), 0x0400);                // 03BF20 CMPI.W #$400,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03BF26, 0x03BF3C);                                     // 03BF26 BCS.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);                // 03BF28 BSET #1,1(A6)
    RC_BRA_FWD(0x03BF2E, 0x03BF3C);                                                      // 03BF2E BRA.S
    RC_LABEL(0x03BF30);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kSlide));                          // 03BF30 TST.W 26(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BF34, 0x03BF3C);                                     // 03BF34 BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kSlide, 0x80);                    // 03BF36 SUBI.W #$80,26(A6)
    RC_LABEL(0x03BF3C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0E00);                             // 03BF3C MOVE.W #$E00,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kSlide));                 // 03BF40 ADD.W 26(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);               // 03BF44 ADD.W D0,6(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 03BF48 BTST #1,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03BF4E, 0x03BFD8);                                    // 03BF4E BEQ.W: not out
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 2);              // 03BF52 BTST #2,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03BF58, 0x03BFDE);                                    // 03BF58 BNE.W swing
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // 03BF5C TST.B (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x03BF62, 0x03BFD8);                                     // 03BF62 BMI.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 03BF64 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03BF6A, 0x03BFD8);                                     // 03BF6A BNE.S
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 3);              // 03BF6C BTST #3,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03BF72, 0x03C0F0);                                    // 03BF72 BNE.W ring
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 4);              // 03BF76 BTST #4,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03BF7C, 0x03C198);                                    // 03BF7C BNE.W cross
    // Column: four type-24 bullets linked 0x1580 behind the gun, -8 ... +4. The carry of
    // the aim is not taken: with nobody there D1 is as the gun got it.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03BF80 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03BF84, 0x03BFD8);                                     // 03BF84 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3BF86
    RC_JSR_L(0x03BF96, rc_dir_to_player_256);                                            // 03BF90 JSR (gap 3BF8C)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80018);                         // 03BF96 MOVE.L #$FFF80018,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03BF9C MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kMuzzleBack);                                // 03BFA0 SUBI.L #$05000000,D2
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(3, CPU.a[6]);                            // 03BFA6 MOVE.L A6,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xEA800000);                         // 03BFA8 MOVE.L #$EA800000,D4
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                    // 03BFAE MOVEQ #3,D7
    RC_LABEL(0x03BFC8);
    RC_JSR_L(0x03BFCE, rc_bullet_fire_fine);                                             // 03BFC8 JSR (gap 3BFB0)
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00040000);                                 // 03BFCE ADDI.L #$40000,D0
    RC_DBRA(7, 0x03BFD4, 0x03BFC8);                                                      // 03BFD4 DBRA D7
    RC_LABEL(0x03BFD8);
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                   // 03BFD8 JMP rc_staging_a_add_obj

    // Swing: not under freeze; held, it only loads the ramp.
    RC_LABEL(0x03BFDE);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                             // 03BFDE TST.B (w_event_flags).L
    RC_BCC_BACK(vxm_cond(CC_MI), 0x03BFE4, 0x03BFD8);                                    // 03BFE4 BMI.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                             // 03BFE6 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03BFEC, 0x03BFF6);                                     // 03BFEC BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kRamp, 16);               // 03BFEE MOVE.W #16,-228(A6)
    RC_BRA_BACK(0x03BFF4, 0x03BFD8);                                                     // 03BFF4 BRA.S
    RC_LABEL(0x03BFF6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, 10);         // 03BFF6 MOVE.W #10,-488(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03BFFC SUBQ.B #1,28(A6)
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03C000, 0x03BFD8);                                    // 03C000 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload); move_b_m(CPU.a[6] + kCount, v);   // 3C002
    RC_JSR_L(0x03C012, rc_dir_to_player_256);                                            // 03C00C JSR (gap 3C008)
    RC_BCC_BACK(vxm_cond(CC_CS), 0x03C012, 0x03BFD8);                                    // 03C012 BCS.S: nobody
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x001A0024);                         // 03C014 MOVE.L #$001A0024,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 03C01A TST.W (w_bullet_set).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C020 BEQ.S
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00160024);                     // 03C022 MOVE.L #$00160024,D0
    }
    speed_ramp();                                                                        // 3C028-3C03D
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                  // 03C03E MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kMuzzleBack);                                // 03C042 SUBI.L #$05000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03C048 MOVEQ #0,D3
    swing_half_angle(kPhase1, true);                                                     // 3C04A-3C067
    RC_JSR_L(0x03C06E, rc_bullet_fire_fast_fine);                                        // 03C068 JSR
    swing_other_side();                                                                  // 3C06E-3C071
    RC_JSR_L(0x03C078, rc_bullet_fire_fast_fine);                                        // 03C072 JSR
    restore_d1();                                                                        // 03C078 MOVE.W (A7)+,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x01C00000);                                 // 03C07A SUBI.L #$01C00000,D2
    swing_half_angle(kPhase2, false);                                                    // 3C080-3C09B
    RC_JSR_L(0x03C0A2, rc_bullet_fire_fast_fine);                                        // 03C09C JSR
    swing_other_side();                                                                  // 3C0A2-3C0A5
    RC_JSR_L(0x03C0AC, rc_bullet_fire_fast_fine);                                        // 03C0A6 JSR
    restore_d1();                                                                        // 03C0AC MOVE.W (A7)+,D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 03C0AE TST.W (w_bullet_set).L
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x03C0B4, 0x03BFD8);                                   // 03C0B4 BEQ.W
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x00C00000);                                 // 03C0B8 ADDI.L #$00C00000,D2
    swing_half_angle(kPhase3, false);                                                    // 3C0BE-3C0D9
    RC_JSR_L(0x03C0E0, rc_bullet_fire_fast_fine);                                        // 03C0DA JSR
    swing_other_side();                                                                  // 3C0E0-3C0E3
    RC_JSR_L(0x03C0EA, rc_bullet_fire_fast_fine);                                        // 03C0E4 JSR
    restore_d1();                                                                        // 03C0EA MOVE.W (A7)+,D1
    RC_BRA_BACK(0x03C0EC, 0x03BFD8);                                                     // 03C0EC BRA.W

    // Ring: five shots 51 apart from a direction turning by part 8's step.
    RC_LABEL(0x03C0F0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03C0F0 SUBQ.B #1,28(A6)
    RC_BCCW_BACK(vxm_cond(CC_CC), 0x03C0F4, 0x03BFD8);                                   // 03C0F4 BCC.W
    spell_step_start();                                                                  // 3C0F8-3C11D
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kTurnStep));           // 03C11E MOVE.B -235(A6),D5
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kPhase1, CPU.d[5]);          // 03C122 ADD.B D5,-226(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase1));             // 03C126 MOVE.B -226(A6),D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kRest), 0);               // 03C12A BTST #0,-255(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C130, 0x03C148);                                     // 03C130 BEQ.S: firing
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRestLeft, 1);                    // 03C132 SUBQ.B #1,-238(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) spell_turns(kRestLeft, kRestReload);            // 03C136 BCC.S ; 3C138-3C143
    RC_BRA_BACK(0x03C144, 0x03BFD8);                                                     // 03C144 BRA.W
    RC_LABEL(0x03C148);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpell, 1);                       // 03C148 SUBQ.B #1,-240(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) spell_turns(kSpell, kSpellReload);              // 03C14C BCC.S ; 3C14E-3C159
    muzzle_unlinked();                                                                   // 3C15A-3C165
    RC_JSR_L(0x03C16C, rc_bullet_fire_fine);                                             // 03C166 JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRingStep);                                  // 03C16C ADDI.W #51,D1
    RC_JSR_L(0x03C176, rc_bullet_fire_fine);                                             // 03C170 JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRingStep);                                  // 03C176 ADDI.W #51,D1
    RC_JSR_L(0x03C180, rc_bullet_fire_fine);                                             // 03C17A JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRingStep);                                  // 03C180 ADDI.W #51,D1
    RC_JSR_L(0x03C18A, rc_bullet_fire_fine);                                             // 03C184 JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kRingStep);                                  // 03C18A ADDI.W #51,D1
    RC_JSR_L(0x03C194, rc_bullet_fire_fine);                                             // 03C18E JSR
    RC_BRA_BACK(0x03C194, 0x03BFD8);                                                     // 03C194 BRA.W

    // Cross: two opposed pairs, part 8 +30 turning one way and +31 the other.
    RC_LABEL(0x03C198);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                       // 03C198 SUBQ.B #1,28(A6)
    RC_BCCW_BACK(vxm_cond(CC_CC), 0x03C19C, 0x03BFD8);                                   // 03C19C BCC.W
    spell_step_start();                                                                  // 3C1A0-3C1C5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kTurnStep));           // 03C1C6 MOVE.B -235(A6),D5
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kPhase1, CPU.d[5]);          // 03C1CA ADD.B D5,-226(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kPhase2, CPU.d[5]);          // 03C1CE SUB.B D5,-225(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase1));             // 03C1D2 MOVE.B -226(A6),D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kRest), 0);               // 03C1D6 BTST #0,-255(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C1DC, 0x03C1F4);                                     // 03C1DC BEQ.S: firing
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRestLeft, 1);                    // 03C1DE SUBQ.B #1,-238(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) spell_turns(kRestLeft, kRestReload);            // 03C1E2 BCC.S ; 3C1E4-3C1EF
    RC_BRA_BACK(0x03C1F0, 0x03BFD8);                                                     // 03C1F0 BRA.W
    RC_LABEL(0x03C1F4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpell, 1);                       // 03C1F4 SUBQ.B #1,-240(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) spell_turns(kSpell, kSpellReload);              // 03C1F8 BCC.S ; 3C1FA-3C205
    muzzle_unlinked();                                                                   // 3C206-3C211
    RC_JSR_L(0x03C21A, rc_bullet_fire_fine);                                             // 03C214 JSR (gap 3C212)
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 128);                                        // 03C21A ADDI.W #128,D1
    RC_JSR_L(0x03C224, rc_bullet_fire_fine);                                             // 03C21E JSR
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase2));             // 03C224 MOVE.B -225(A6),D1
    RC_JSR_L(0x03C22E, rc_bullet_fire_fine);                                             // 03C228 JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 128);                                        // 03C22E ADDI.W #128,D1
    RC_JSR_L(0x03C238, rc_bullet_fire_fine);                                             // 03C232 JSR
    RC_BRA_BACK(0x03C238, 0x03BFD8);                                                     // 03C238 BRA.W
}
