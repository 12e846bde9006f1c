// Large object H: a body of tile blocks in layer 0 whose strip scrolls under it, two
// sprite parts and a work part. It wanders towards random points, pulses its palette,
// takes hits on a vitality long shown as the gauge, throws exhaust behind it and, once
// active, runs one of its five attack states every frame. Killed or timed out with a
// player alive, it turns into a burning wreck and ends the scene.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 4;   // parts 0-3: the attack states reach part 3

// TaskRecord of H.
constexpr uint32_t kSpawnPos = 16, kVitality = 22, kVitalityLow = 24, kTimeLimit = 26, kDelay = 30,
                   kState = 34, kShield = 46, kSpawnList = 54;
// Part 0 (A6) and, beyond +31, parts 1 and 2.
constexpr uint32_t kFlags = 1, kAttr = 2, kCode = 4, kX = 6, kY = 8, kHp0 = 24, kSpeed = 26, kDir = 27,
                   kAnim = 28, kShieldFlip = 31;
constexpr uint32_t kPart1 = 32, kAttr1 = 34, kCode1 = 36, kPos1 = 38, kHp1 = 56, kExhaust = 60;
constexpr uint32_t kPart2 = 64, kShieldCodeA = 2, kShieldCodeB = 4, kSavedVitality = 70, kMoveDelay = 74,
                   kPulseFlag = 79, kStripCell = 80, kStripTile = 82, kStripCount = 84, kStartDelay = 86,
                   kTarget = 90, kTargetY = 92;

constexpr uint32_t kTileAttr = 0x19000000;        // the high word of every tile long H draws
constexpr uint32_t kScrollStep = 0x100;           // 4 pixels a frame, in 1/64 pixel
constexpr uint32_t kWeak = 0x1C000;               // below it H blinks and stays in its last attack state
constexpr uint32_t kDamageBase = 0xFFFE;          // twice the hit points a part is reset to
constexpr uint32_t kFullHp = 0x7FFF;
constexpr uint32_t kLastState = 16;
constexpr uint32_t kStateTable = 0x03EB5A;        // five BRA.W entries, one per attack state
constexpr uint32_t kExhaustType = 0x00CE0000;
constexpr uint32_t kStaged = 0x8000;
constexpr uint32_t kShieldAttr = 0x1430, kShieldSize = 0x0606;
constexpr uint32_t kBurst = 0x00010030;
constexpr uint32_t kWreckBurst = 0x000A003E, kWreckBurstBack = 0x0A000000;   // 40 pixels behind part 0
constexpr uint32_t kDebrisType = 0x00930000;
constexpr uint32_t kWreckTaskKind = 0x4B000500;
constexpr uint32_t kOffMap = 0xF0000000;         // an x of 0xF000 or more: drawn again
constexpr uint32_t kWreckDrift = 10;
constexpr uint32_t kDefeatDelay = 112;
constexpr uint32_t kWreck = 28;                  // TaskRecord: the wreck timer
// The wreck's strip lies this far in front of the alive path's.
constexpr int32_t kWreckStrip = 0x03E47E - 0x03E6C8;

// Step 2, the strip: layer 0 scrolls on by 4 pixels, and when the countdown runs out two
// columns of 20 cells are drawn at the next offset of the row, their tile codes counting
// on from the table word. The wreck runs its own copy of this code `shift` bytes away.
void h_strip(int32_t shift) {
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); subi_w_m(w_scroll_frac, kScrollStep);                 // 03E6C8 SUBI.W #$100,(w_scroll_frac).L
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStripCount, 1);                   // 03E6D0 SUBQ.W #1,84(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;                                           // 03E6D4 BNE.S: not yet
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStripCount, 8);           // 03E6D6 MOVE.W #8,84(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP);                                          // 03E6DC LEA ($500000).L,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kStripCell));                  // 03E6E2 ADDA.W 80(A6),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTileAttr);                           // 03E6E6 MOVE.L #$19000000,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kStripTile));           // 03E6EC MOVE.W 82(A6),D1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, H_STRIP_TILES);                                   // 03E6F0 LEA H_STRIP_TILES(PC),A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));    // 03E6F4 MOVE.W 0(A1,D1.W),D0
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);                             // 03E6F8 MOVE.L A0,D4
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(6, CPU.a[0]);                             // 03E6FA MOVE.L A0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                     // 03E6FC MOVEQ #1,D2
    do {
        RC_CYC(VXM_T_MOVEQ); moveq(3, 19);                                                // 03E6FE MOVEQ #19,D3
        do {
            RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);           // 03E700 MOVE.L D0,(A0)
            RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                   // 03E702 ADDQ.W #1,D0
            // The next row of the column, inside the map's 16 KB.
            RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x80);                                // 03E704 ADDI.W #$80,D6
            RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3FFF);                              // 03E708 ANDI.W #$3FFF,D6
            RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[6]);                    // 03E70C MOVEA.L D6,A0
        } while (RC_DBRA_LOOPS_TWIN(3, 0x03E70E, 0x03E700, shift));                       // 03E70E DBRA D3
        // The next column one cell lower in the same two rows.
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[4]);                         // 03E712 MOVE.W D4,D6
        RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 4);                                       // 03E714 SUBQ.W #4,D6
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x00FC);                                  // 03E716 ANDI.W #$FC,D6
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x3F00);                                  // 03E71A ANDI.W #$3F00,D4
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(4, CPU.d[6] & 0xFFFF);                    // 03E71E OR.W D6,D4
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(6, CPU.d[4]);                         // 03E720 MOVE.L D4,D6
        RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[4]);                        // 03E722 MOVEA.L D4,A0
    } while (RC_DBRA_LOOPS_TWIN(2, 0x03E724, 0x03E6FE, shift));                           // 03E724 DBRA D2
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStripTile, 2);                    // 03E728 SUBQ.W #2,82(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                // 03E72C BCC.S
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStripTile, 16);       // 03E72E MOVE.W #16,82(A6)
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStripCell, 8);                    // 03E734 SUBQ.W #8,80(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kStripCell), 0xFFFC);             // 03E738 CMPI.W #-4,80(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                // 03E73E BNE.S
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStripCell, 124);      // 03E740 MOVE.W #124,80(A6)
    }
}

// One part's StagingSpriteEntry in list A, in line: the flag word, then the part's bytes
// +2..+15 from A1. A full list takes nothing and keeps A0 where it is, at the same cycles.
void h_stage_part(bool room) {
    const uint32_t entry = CPU.a[0];
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                            // MOVE.W #$8000,(A0)+
    if (room) move_w_m(entry, kStaged); else tst_w(kStaged);
    for (uint32_t i = 0; i < 3; ++i) {                                                    // MOVE.L (A1)+,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                        // MOVE.W (A1)+,(A0)+
    const uint32_t v = RW(rc_postinc(1, 2));
    if (room) move_w_m(entry + 14, v); else tst_w(v);
    if (room) adda_l(0, 16);
}

}  // namespace

// Init: the four parts from the template, the counters from the ROM block, the body's
// three tile blocks in layer 0 with its scroll at 0, the start point as position and first
// wander target, the gauge shown full, and H's sound.
RC_ROUTINE(0x03E2E0, rc_large_h_init) {
    // Parts 0-3 are written whatever the count byte says: with fewer, the writes would land
    // in other objects' cells.
    if (vxm_part_cells_short(kParts - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_TEMPLATE);                                      // 03E2E0 LEA H_TEMPLATE(PC),A0
    RC_JSR_L(0x03E2EA, rc_part_setup);                                                    // 03E2E4 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);      // 03E2EA MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_event_flags, 7);                    // 03E2EE BCLR #7,(w_event_flags).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                    // 03E2F6 BSET #0,(w_event_flags).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word0);                                // 03E2FE CLR.W (w_large_word0).L
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_BLOCK);                                         // 03E304 LEA H_BLOCK(PC),A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kVitality);                              // 03E308 LEA 22(A5),A1
    for (int i = 0; i < 6; ++i) {                                                         // 03E30C MOVE.L (A0)+,(A1)+ x 6
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(0, 4));
        move_l_m(rc_postinc(1, 4), v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                        // 03E318 MOVE.W (A0)+,(A1)+
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
    RC_JSR_L(0x03E320, rc_random_tab128);                                                 // 03E31A JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);            // 03E320 MOVE.B D0,27(A6)
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_scroll);                                     // 03E324 CLR.W (w_scroll).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP + 0x44);                                   // 03E32A LEA ($500044).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTileAttr | 0x316C);                  // 03E330 MOVE.L #$1900316C,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 17);                                                    // 03E336 MOVEQ #17,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 19);                                                    // 03E338 MOVEQ #19,D3
    RC_JSR_L(0x03E340, rc_tile_block_seq_128w);                                           // 03E33A JSR rc_tile_block_seq_128w
    // The fill keeps D0-D6 and A0: the next two blocks change only what differs.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP + 0x7C);                                   // 03E340 LEA ($50007C).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                     // 03E346 MOVEQ #1,D2
    RC_JSR_L(0x03E34E, rc_tile_block_seq_128w);                                           // 03E348 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP + 0x4C);                                   // 03E34E LEA ($50004C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTileAttr | 0x32AC);                  // 03E354 MOVE.L #$190032AC,D0
    RC_JSR_L(0x03E360, rc_tile_block_seq_128w);                                           // 03E35A JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[5] + kSpawnPos));          // 03E360 MOVE.L 16(A5),6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kTarget, RL(CPU.a[5] + kSpawnPos));     // 03E366 MOVE.L 16(A5),90(A6)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 0);                   // 03E36C BSET #0,(w_event_flags2).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_gauge_value, 0x46000);             // 03E374 MOVE.L #$46000,(w_gauge_value).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_gauge_unit, 0x5000);               // 03E37E MOVE.L #$5000,(w_gauge_unit).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kSavedVitality, 0x46000);  // 03E388 MOVE.L #$46000,70(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x00E0);                              // 03E390 MOVE.W #$E0,D0: sound 56
    RC_JMP_TAIL(rc_sound_script_start);                                                   // 03E394 JMP rc_sound_script_start
}

// Per frame. A6 = part 0. Destroyed (byte +1 bit 7), the wreck's sequence runs instead.
RC_ROUTINE(0x03E6B4, rc_large_h_frame) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 03E6B4 TST.B 1(A6)
    RC_BCCW_BACK(vxm_cond(CC_MI), 0x03E6B8, 0x03E47E);                                    // 03E6B8 BMI.W: destroyed
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStartDelay));                      // 03E6BC TST.W 86(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E6C0, 0x03E6C8);                                      // 03E6C0 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kStartDelay, 1);                   // 03E6C2 SUBQ.W #1,86(A6)
    RC_RTS();                                                                             // 03E6C6 RTS
    RC_LABEL(0x03E6C8);
    h_strip(0);                                                                           // 3E6C8..3E745 the strip
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kMoveDelay));                       // 03E746 TST.W 74(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E74A, 0x03E754);                                      // 03E74A BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kMoveDelay, 1);                    // 03E74C SUBQ.W #1,74(A6)
    RC_BRA_FWD(0x03E750, 0x03E866);                                                       // 03E750 BRA.W: no pulse, move, turn
    RC_LABEL(0x03E754);
    // The pulse: a type-4 fade of its own as rc_fade_start_04 would start it, from the
    // other of the two sources each time the last one has ended.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);                                           // 03E754 LEA (w_fade).L,A1
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));                                    // 03E75A TST.W (A1)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E75C, 0x03E790);                                      // 03E75C BNE.S: a fade runs
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_PULSE_A);                                       // 03E75E LEA H_PULSE_A(PC),A0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kPulseFlag, 0);             // 03E762 BCHG #0,79(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E768, 0x03E76E);                                      // 03E768 BNE.S
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_PULSE_B);                                       // 03E76A LEA H_PULSE_B(PC),A0
    RC_LABEL(0x03E76E);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00040000);    // 03E76E MOVE.L #$40000,(A1)+
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + 62, CPU.a[0]);              // 03E774 MOVE.L A0,62(A1)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] + 66);                                 // 03E778 CLR.W 66(A1)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 68);                                     // 03E77C LEA 68(A1),A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x00F8);                              // 03E780 MOVE.W #$F8,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);                             // 03E784 MOVE.W D1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 31);                                                    // 03E786 MOVEQ #31,D2
    RC_LABEL(0x03E788);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);       // 03E788 MOVE.W D0,(A1)+
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                // 03E78A ADD.W D1,D0
    RC_DBRA(2, 0x03E78C, 0x03E788);                                                       // 03E78C DBRA D2
    RC_LABEL(0x03E790);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 03E790 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E796, 0x03E7B2);                                      // 03E796 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 03E798 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));               // 03E79A MOVE.B 26(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 63);                                                    // 03E79E MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[6] + kDir));                    // 03E7A0 AND.B 27(A6),D1
    RC_JSR_L(0x03E7AA, rc_velocity_64);                                                   // 03E7A4 JSR rc_velocity_64
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[2]);                // 03E7AA ADD.W D2,6(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[3]);                // 03E7AE ADD.W D3,8(A6)
    RC_LABEL(0x03E7B2);
    // The wander: the distance to the target as max + min / 2 of the axis distances.
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x000C, CPU.a[6] + kTarget, 2);   // 03E7B2 MOVEM.W 90(A6),D2/D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                   // 03E7B8 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[2]);                                // 03E7BC SUB.W D2,D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03E7BE, 0x03E7C2);                                      // 03E7BE BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                                // 03E7C0 NEG.W D0
    RC_LABEL(0x03E7C2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                   // 03E7C2 MOVE.W 8(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[3]);                                // 03E7C6 SUB.W D3,D1
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03E7C8, 0x03E7CC);                                      // 03E7C8 BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);                                                // 03E7CA NEG.W D1
    RC_LABEL(0x03E7CC);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                               // 03E7CC CMP.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03E7CE, 0x03E7D2);                                      // 03E7CE BCC.S
    RC_CYC(VXM_T_EXG); exg(CPU.d[0], CPU.d[1]);                                           // 03E7D0 EXG D0,D1
    RC_LABEL(0x03E7D2);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);                                               // 03E7D2 LSR.W #1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                // 03E7D4 ADD.W D1,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0800);                               // 03E7D6 CMPI.W #$800,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03E7DA, 0x03E838);                                      // 03E7DA BCC.S: still far
    // Near enough: a new target from two random words, and a new speed.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_random_index);                                   // 03E7DC LEA (w_random_index).L,A1
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + 1, 1);                             // 03E7E2 ADDQ.B #1,1(A1)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[1]));                        // 03E7E6 MOVE.W (A1),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 127);                                         // 03E7E8 ANDI.W #127,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                // 03E7EC ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_WORDS);                                     // 03E7EE LEA (RANDOM_WORDS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 03E7F4 MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x1E00);                                      // 03E7F8 ADDI.W #$1E00,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kTargetY, CPU.d[1]);        // 03E7FC MOVE.W D1,92(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + 1, 1);                             // 03E800 ADDQ.B #1,1(A1)
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);                                           // 03E804 ADDQ.W #2,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 254);                                         // 03E806 ANDI.W #254,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 03E80A MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_shift(2, 1)); asr_w(1, 1);                                               // 03E80E ASR.W #1,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x4200);                                      // 03E810 ADDI.W #$4200,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kTarget, CPU.d[1]);         // 03E814 MOVE.W D1,90(A6)
    RC_JSR_L(0x03E81E, rc_random_tab64a);                                                 // 03E818 JSR rc_random_tab64a
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                                // 03E81E ADD.B D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[6] + kSpeed));                  // 03E820 ADD.B 26(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 8);                                    // 03E824 CMPI.B #8,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03E828, 0x03E82C);                                      // 03E828 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                                     // 03E82A MOVEQ #8,D0
    RC_LABEL(0x03E82C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 20);                                   // 03E82C CMPI.B #20,D0
    RC_BCC_FWD(vxm_cond(CC_LS), 0x03E830, 0x03E834);                                      // 03E830 BLS.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 20);                                                    // 03E832 MOVEQ #20,D0
    RC_LABEL(0x03E834);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[0]);          // 03E834 MOVE.B D0,26(A6)
    RC_LABEL(0x03E838);
    // The turn, two steps a frame towards the point in D2/D3 (the old target on a frame
    // that drew a new one).
    RC_JSR_L(0x03E83E, rc_dir_to_point_64);                                               // 03E838 JSR rc_dir_to_point_64
    RC_CYC(VXM_T_MOVEQ); moveq(0, 63);                                                    // 03E83E MOVEQ #63,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kDir));                    // 03E840 AND.B 27(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                          // 03E844 ANDI.B #63,D1
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[0]);                               // 03E848 CMP.B D0,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E84A, 0x03E85E);                                      // 03E84A BEQ.S: on course
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[0]);                                // 03E84C SUB.B D0,D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                          // 03E84E ANDI.B #63,D1
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);                                   // 03E852 CMPI.B #32,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03E856, 0x03E85C);                                      // 03E856 BCC.S
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);                                           // 03E858 ADDQ.B #2,D0
    RC_BRA_FWD(0x03E85A, 0x03E85E);                                                       // 03E85A BRA.S
    RC_LABEL(0x03E85C);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 2);                                           // 03E85C SUBQ.B #2,D0
    RC_LABEL(0x03E85E);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);                                          // 03E85E ANDI.B #63,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);            // 03E862 MOVE.B D0,27(A6)
    RC_LABEL(0x03E866);
    // Activation: the parts become hittable, the large object is announced and part 0
    // leaves a trail, if the trail table has an entry free.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kDelay));                           // 03E866 TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E86A, 0x03E890);                                      // 03E86A BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kDelay, 1);                        // 03E86C SUBQ.W #1,30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E870, 0x03E890);                                      // 03E870 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                    // 03E872 BSET #2,(w_event_flags).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, -31);                                                   // 03E87A MOVEQ #-31,D0: 0xE1
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[6], CPU.d[0]);                   // 03E87C MOVE.B D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1, CPU.d[0]);          // 03E87E MOVE.B D0,32(A6)
    RC_JSR_L(0x03E888, rc_trail_slot_find);                                               // 03E882 JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03E888, 0x03E890);                                      // 03E888 BCS.S: none free
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[6]);       // 03E88A MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0xFA00);                    // 03E88C MOVE.W #$FA00,(A0)
    RC_LABEL(0x03E890);
    // The time limit stands while the game stands or holds its bullets.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));                // 03E890 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                      // 03E896 OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E89C, 0x03E8A6);                                      // 03E89C BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTimeLimit, 1);                    // 03E89E SUBQ.W #1,26(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03E8A2, 0x03E936);                                     // 03E8A2 BEQ.W: timed out
    RC_LABEL(0x03E8A6);
    // Hits on parts 0-2.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                        // 03E8A6 MOVE.B (A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart1));                   // 03E8A8 OR.B 32(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart2));                   // 03E8AC OR.B 64(A6),D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x1C);                                        // 03E8B0 ANDI.W #$1C,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03E8B4, 0x03E9C2);                                     // 03E8B4 BEQ.W: no hit
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                   // 03E8B8 MOVEQ #-29,D0: 0xE3, the award code too
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                     // 03E8BA AND.B D0,(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kPart1, CPU.d[0]);            // 03E8BC AND.B D0,32(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kPart2, CPU.d[0]);            // 03E8C0 AND.B D0,64(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // 03E8C4 TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E8CA, 0x03E8E2);                                      // 03E8CA BNE.S: harmless
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));                        // 03E8CC TST.W (w_bullet_cancel_obj).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E8D2, 0x03E8DC);                                      // 03E8D2 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShield, 40);              // 03E8D4 MOVE.W #40,46(A5)
    RC_BRA_FWD(0x03E8DA, 0x03E8E2);                                                       // 03E8DA BRA.S
    RC_LABEL(0x03E8DC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kShield));                          // 03E8DC TST.W 46(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E8E0, 0x03E8F8);                                      // 03E8E0 BEQ.S: the hit counts
    RC_LABEL(0x03E8E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp0, kFullHp);            // 03E8E2 MOVE.W #$7FFF,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp1, kFullHp);            // 03E8E8 MOVE.W #$7FFF,56(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, RL(CPU.a[6] + kSavedVitality));   // 03E8EE MOVE.L 70(A6),22(A5)
    RC_BRA_FWD(0x03E8F4, 0x03E9C2);                                                       // 03E8F4 BRA.W
    RC_LABEL(0x03E8F8);
    RC_BSR(0x03E8FC, rc_kill_award);                                                      // 03E8F8 BSR.W rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kAttr));                // 03E8FC MOVE.B 2(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 0x10);                                 // 03E900 CMPI.B #$10,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E904, 0x03E908);                                      // 03E904 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3E);                                                  // 03E906 MOVEQ #$3E,D0: not the blink colour
    RC_LABEL(0x03E908);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x2C);                                        // 03E908 EORI.B #$2C,D0: 0x3E <-> 0x12
    // The damage: what both parts lost, against the vitality.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kDamageBase);                         // 03E90C MOVE.L #$FFFE,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kHp0));                 // 03E912 MOVE.W 24(A6),D2
    RC_CYC(VXM_T_EXT); ext_l(2);                                                          // 03E916 EXT.L D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); sub_l(1, CPU.d[2]);                                // 03E918 SUB.L D2,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kHp1));                 // 03E91A MOVE.W 56(A6),D2
    RC_CYC(VXM_T_EXT); ext_l(2);                                                          // 03E91E EXT.L D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); sub_l(1, CPU.d[2]);                                // 03E920 SUB.L D2,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp0, kFullHp);            // 03E922 MOVE.W #$7FFF,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp1, kFullHp);            // 03E928 MOVE.W #$7FFF,56(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[1]);         // 03E92E SUB.L D1,22(A5)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x03E932, 0x03E9DC);                                     // 03E932 BPL.W: alive, colour a
    RC_LABEL(0x03E936);
    // Defeat: killed or timed out. With a player alive the wreck begins; without one H
    // lives on with a little vitality.
    RC_JSR_L(0x03E93C, rc_live_players_award_bits);                                       // 03E936 JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                         // 03E93C TST.W D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E93E, 0x03E9AE);                                      // 03E93E BEQ.S: nobody alive
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTimeLimit));                       // 03E940 TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E944, 0x03E952);                                      // 03E944 BEQ.S: timed out
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, 0x00500000);         // 03E946 MOVE.L #$500000,(w_bonus_amount).L
    RC_BRA_FWD(0x03E950, 0x03E95E);                                                       // 03E950 BRA.S
    RC_LABEL(0x03E952);
    RC_CYC(VXM_T_MOVEQ); moveq(0, -128);                                                  // 03E952 MOVEQ #-128,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_gauge_value, CPU.d[0]);             // 03E954 MOVE.L D0,(w_gauge_value).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, CPU.d[0]);       // 03E95A MOVE.L D0,22(A5)
    RC_LABEL(0x03E95E);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                    // 03E95E BSET #7,(w_event_flags).L
    RC_JSR_L(0x03E96C, rc_players_mark_b62);                                              // 03E966 JSR rc_players_mark_b62
    RC_JSR_L(0x03E972, rc_part_pool_a_mark_players);                                      // 03E96C JSR rc_part_pool_a_mark_players
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x80);             // 03E972 MOVE.B #$80,1(A6)
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0xC0);                         // 03E978 ORI.B #$C0,(w_event_flags).L
    RC_JSR_L(0x03E986, rc_players_mark_b62);                                              // 03E980 JSR rc_players_mark_b62
    RC_JSR_L(0x03E98C, rc_part_pool_a_mark_players);                                      // 03E986 JSR rc_part_pool_a_mark_players
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x80);             // 03E98C MOVE.B #$80,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0x80);                      // 03E992 MOVE.B #$80,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1, 0x80);             // 03E996 MOVE.B #$80,32(A6)
    // The defeat fade replaces whatever fade runs.
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_fade);                                       // 03E99C CLR.W (w_fade).L
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_DEFEAT_FADE);                                   // 03E9A2 LEA H_DEFEAT_FADE(PC),A0
    RC_JSR_L(0x03E9AC, rc_fade_start_0c);                                                 // 03E9A6 JSR rc_fade_start_0c
    RC_BRA_FWD(0x03E9AC, 0x03E9C2);                                                       // 03E9AC BRA.S
    RC_LABEL(0x03E9AE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTimeLimit));                       // 03E9AE TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E9B2, 0x03E9BC);                                      // 03E9B2 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVitalityLow, 200);        // 03E9B4 MOVE.W #200,24(A5)
    RC_BRA_FWD(0x03E9BA, 0x03E9C2);                                                       // 03E9BA BRA.S
    RC_LABEL(0x03E9BC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVitalityLow, 180);        // 03E9BC MOVE.W #180,24(A5)
    RC_LABEL(0x03E9C2);
    // The colour: weak, the parts blink on 2 of every 16 frames.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3E);                                                  // 03E9C2 MOVEQ #$3E,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kWeak);               // 03E9C4 CMPI.L #$1C000,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03E9CC, 0x03E9DC);                                      // 03E9CC BCC.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_frame_count));                  // 03E9CE MOVE.W (w_frame_count).L,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 14);                                          // 03E9D4 ANDI.W #14,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E9D8, 0x03E9DC);                                      // 03E9D8 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                  // 03E9DA MOVEQ #$10,D0
    RC_LABEL(0x03E9DC);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, CPU.d[0]);           // 03E9DC MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr1, CPU.d[0]);          // 03E9E0 MOVE.B D0,34(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[5] + kVitality));            // 03E9E4 MOVE.L 22(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kSavedVitality, CPU.d[1]);  // 03E9E8 MOVE.L D1,70(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_gauge_value, CPU.d[1]);             // 03E9EC MOVE.L D1,(w_gauge_value).L
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kShield));                          // 03E9F2 TST.W 46(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03E9F6, 0x03E9FC);                                      // 03E9F6 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kShield, 1);                       // 03E9F8 SUBQ.W #1,46(A5)
    RC_LABEL(0x03E9FC);
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[1], kWeak);                                // 03E9FC CMPI.L #$1C000,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EA02, 0x03EA0A);                                      // 03EA02 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, kLastState);       // 03EA04 MOVE.W #16,34(A5)
    RC_LABEL(0x03EA0A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[1]);                             // 03EA0A MOVE.L D1,D0
    RC_JSR_L(0x03EA12, rc_spawn_list_step_l);                                             // 03EA0C JSR rc_spawn_list_step_l
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos1, RL(CPU.a[6] + kX)); // 03EA12 MOVE.L 6(A6),38(A6)
    // The exhaust, every second frame: 24 pixels behind part 0 and scattered by two random
    // words; the spawn gets D2 as the steps above left it.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kExhaust, 1);                      // 03EA18 SUBQ.W #1,60(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EA1C, 0x03EA74);                                      // 03EA1C BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExhaust, 1);              // 03EA1E MOVE.W #1,60(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                   // 03EA24 MOVE.L 6(A6),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_random_index);                                   // 03EA28 LEA (w_random_index).L,A1
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + 1, 1);                             // 03EA2E ADDQ.B #1,1(A1)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[1]));                        // 03EA32 MOVE.W (A1),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 127);                                         // 03EA34 ANDI.W #127,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                // 03EA38 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_WORDS);                                     // 03EA3A LEA (RANDOM_WORDS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(3, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 03EA40 MOVE.W 0(A0,D0.W),D3
    RC_CYC(vxm_t_shift(2, 3)); asr_w(3, 3);                                               // 03EA44 ASR.W #3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[3]);                                // 03EA46 ADD.W D3,D1
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + 1, 1);                             // 03EA48 ADDQ.B #1,1(A1)
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);                                           // 03EA4C ADDQ.W #2,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 254);                                         // 03EA4E ANDI.W #254,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(3, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 03EA52 MOVE.W 0(A0,D0.W),D3
    RC_CYC(vxm_t_shift(2, 3)); asr_w(3, 3);                                               // 03EA56 ASR.W #3,D3
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03EA58 SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0600);                                      // 03EA5A SUBI.W #$600,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[3]);                                // 03EA5E ADD.W D3,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03EA60 SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params + 16, CPU.d[1]);       // 03EA62 MOVE.L D1,(w_spawn_params+16).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kExhaustType);                        // 03EA68 MOVE.L #$CE0000,D3
    RC_JSR_L(0x03EA74, rc_objtab_spawn);                                                  // 03EA6E JSR rc_objtab_spawn
    RC_LABEL(0x03EA74);
    // The codes of parts 0 and 1 step every third frame through their four frames.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnim, 1);                         // 03EA74 SUBQ.W #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EA78, 0x03EA9E);                                      // 03EA78 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnim, 2);                 // 03EA7A MOVE.W #2,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 8);                         // 03EA80 ADDQ.W #8,4(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kCode1, 9);                        // 03EA84 ADDI.W #9,36(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode1), 0xC451);                 // 03EA8A CMPI.W #$C451,36(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03EA90, 0x03EA9E);                                      // 03EA90 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0xC40D);            // 03EA92 MOVE.W #$C40D,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode1, 0xC42D);           // 03EA98 MOVE.W #$C42D,36(A6)
    RC_LABEL(0x03EA9E);
    // Parts 0 and 1 into staging list A; a full list takes nothing at the same cycles.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));                 // 03EA9E MOVEA.L (w_stage_ptr_a).L,A0
    {
        const bool room0 = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);                              // 03EAA4 LEA 2(A6),A1
        h_stage_part(room0);                                                              // 3EAA8..3EAB2
        const bool room1 = room0 && vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr1);                             // 03EAB4 LEA 34(A6),A1
        h_stage_part(room1);                                                              // 3EAB8..3EAC2
        RC_CYC(vxm_t_clr(EA_IND, 2));                                                     // 03EAC4 CLR.W (A0)
        if (room0) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                            // 03EAC6 MOVE.L A0,(w_stage_ptr_a).L
        if (room0) move_l_m(w_stage_ptr_a, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                           // 03EACC TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03EAD0, 0x03EAD6);                                      // 03EAD0 BPL.S
    RC_RTS();                                                                             // 03EAD2 RTS: defeated this frame
    RC_LABEL(0x03EAD6);
    // The attack state, once H is active: A4 = part 0, A6 = part 2.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                            // 03EAD6 MOVEA.L A6,A4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart2);                                 // 03EAD8 LEA 64(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kDelay));                           // 03EADC TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03EAE0, 0x03EAEA);                                      // 03EAE0 BNE.S: not active yet
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kState));               // 03EAE2 MOVE.W 34(A5),D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x03EAE6, 0x03EAEA, kStateTable + rc_sx_w(CPU.d[0])); // 03EAE6 JSR $03EB5A(PC,D0.W)
    RC_LABEL(0x03EAEA);
    // The shield, on odd frames while hits are harmless: one of two sprites in turn, the
    // first staged, the second straight into the sprite list.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_bullet_hold));                  // 03EAEA MOVE.W (w_bullet_hold).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_cancel_obj));                // 03EAF0 OR.W (w_bullet_cancel_obj).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); or_w(0, RW(CPU.a[5] + kShield));                  // 03EAF6 OR.W 46(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03EAFA, 0x03EB56);                                      // 03EAFA BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 03EAFC BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03EB04, 0x03EB56);                                      // 03EB04 BEQ.S: even frame
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kX));                   // 03EB06 MOVE.W 6(A4),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x1200);                                      // 03EB0A SUBI.W #$1200,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[4] + kY));                   // 03EB0E MOVE.W 8(A4),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0C00);                                      // 03EB12 SUBI.W #$C00,D2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[4] + kShieldFlip, 0);            // 03EB16 BCHG #0,31(A4)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x03EB1C, 0x03E446);                                    // 03EB1C BNE.W: the second sprite
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));                 // 03EB20 MOVEA.L (w_stage_ptr_a).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4));                                        // 03EB26 MOVE.L #$80001430,(A0)+
        if (room) move_l_m(entry, kStaged << 16 | kShieldAttr); else tst_l(kStaged << 16 | kShieldAttr);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                        // 03EB2C MOVE.W 2(A6),(A0)+
        { const uint32_t v = RW(CPU.a[6] + kShieldCodeA); if (room) move_w_m(entry + 4, v); else tst_w(v); }
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                         // 03EB30 MOVE.W D1,(A0)+
        if (room) move_w_m(entry + 6, CPU.d[1]); else tst_w(CPU.d[1]);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                         // 03EB32 MOVE.W D2,(A0)+
        if (room) move_w_m(entry + 8, CPU.d[2]); else tst_w(CPU.d[2]);
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                        // 03EB34 MOVE.W #$606,(A0)+
        if (room) move_w_m(entry + 10, kShieldSize); else tst_w(kShieldSize);
        RC_CYC(vxm_t_clr(EA_POSTINC, 4));                                                 // 03EB38 CLR.L (A0)+
        if (room) clr_l_m(entry + 12); else tst_l(0);
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                                     // 03EB3A CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                            // 03EB3C MOVE.L A0,(w_stage_ptr_a).L
        if (room) move_l_m(w_stage_ptr_a, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kShieldCodeA, 36);                 // 03EB42 ADDI.W #36,2(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kShieldCodeA), 0xC5D1);           // 03EB48 CMPI.W #$C5D1,2(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03EB4E, 0x03EB56);                                      // 03EB4E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kShieldCodeA, 0xC4B1);     // 03EB50 MOVE.W #$C4B1,2(A6)
    RC_LABEL(0x03EB56);
    RC_RTS();                                                                             // 03EB56 RTS

    // The shield's second sprite, in front of the wreck's code (the state table follows
    // the first one): a SpriteEntry in pixels, its last six bytes unwritten.
    RC_LABEL(0x03E446);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));                  // 03E446 MOVEA.L (w_sprite_ptr).L,A0
    {
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                        // 03E44C MOVE.W #$1430,(A0)+
        if (room) move_w_m(entry, kShieldAttr); else tst_w(kShieldAttr);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                        // 03E450 MOVE.W 4(A6),(A0)+
        { const uint32_t v = RW(CPU.a[6] + kShieldCodeB); if (room) move_w_m(entry + 2, v); else tst_w(v); }
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(1, 6);                                           // 03E454 LSR.W #6,D1
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                         // 03E456 MOVE.W D1,(A0)+
        if (room) move_w_m(entry + 4, CPU.d[1]); else tst_w(CPU.d[1]);
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(2, 6);                                           // 03E458 LSR.W #6,D2
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                         // 03E45A MOVE.W D2,(A0)+
        if (room) move_w_m(entry + 6, CPU.d[2]); else tst_w(CPU.d[2]);
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                        // 03E45C MOVE.W #$606,(A0)+
        if (room) move_w_m(entry + 8, kShieldSize); else tst_w(kShieldSize);
        RC_CYC(vxm_t_addq(EA_AN, 4));                                                     // 03E460 ADDQ.L #6,A0
        if (room) movea_l(0, entry + 16);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                            // 03E462 MOVE.L A0,(w_sprite_ptr).L
        if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kShieldCodeB, 36);                 // 03E468 ADDI.W #36,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kShieldCodeB), 0xC6F1);           // 03E46E CMPI.W #$C6F1,4(A6)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03E474, 0x03E47C);                                      // 03E474 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kShieldCodeB, 0xC5D1);     // 03E476 MOVE.W #$C5D1,4(A6)
    RC_RTS();                                                                             // 03E47C RTS

    // The wreck: its own copy of the strip, then while the wreck timer runs bursts,
    // debris and burning tasks around part 0 as it drifts, and the parts' codes and
    // sprites of the alive path; then the scene transition, a frame a step, and after
    // it the defeat flags.
    RC_LABEL(0x03E47E);
    h_strip(kWreckStrip);                                                                 // 3E47E..3E4FB the strip
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWreck));                           // 03E4FC TST.W 28(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03E500, 0x03E672);                                     // 03E500 BEQ.W: the wreck is over
    // A burst every 16th frame, 40 pixels behind part 0 and scattered by half a random
    // word on each axis.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);                                                    // 03E504 MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                     // 03E506 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E50C, 0x03E542);                                      // 03E50C BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                   // 03E50E MOVE.L 6(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(1, kWreckBurstBack);                             // 03E512 SUBI.L #$A000000,D1
    RC_JSR_L(0x03E51E, rc_random_word);                                                   // 03E518 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                               // 03E51E ASR.W #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // 03E520 ADD.W D0,D1
    RC_JSR_L(0x03E528, rc_random_word);                                                   // 03E522 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                               // 03E528 ASR.W #1,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03E52A SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // 03E52C ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03E52E SWAP D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kBurst);                              // 03E530 MOVE.L #$10030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kWreckBurst);                         // 03E536 MOVE.L #$A003E,D3
    RC_JSR_L(0x03E542, rc_explosion_burst);                                               // 03E53C JSR rc_explosion_burst
    RC_LABEL(0x03E542);
    // Two debris objects every fourth frame: the first a quarter random word off part 0,
    // the second a whole one.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                     // 03E542 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                     // 03E544 AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03E54A, 0x03E5DA);                                     // 03E54A BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                   // 03E54E MOVE.L 6(A6),D1
    RC_JSR_L(0x03E558, rc_random_word);                                                   // 03E552 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                               // 03E558 ASR.W #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // 03E55A ADD.W D0,D1
    RC_JSR_L(0x03E562, rc_random_word);                                                   // 03E55C JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                               // 03E562 ASR.W #2,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03E564 SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // 03E566 ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03E568 SWAP D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                   // 03E56A LEA (w_spawn_params).L,A1
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(1, 4));                          // 03E570 CLR.L (A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(1, 4));                          // 03E572 CLR.L (A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(1, 2));                          // 03E574 CLR.W (A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(1, 1), 0x10);          // 03E576 MOVE.B #$10,(A1)+
    RC_JSR_L(0x03E580, rc_random_tab128);                                                 // 03E57A JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(1, 1), CPU.d[0]);       // 03E580 MOVE.B D0,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x3000);        // 03E582 MOVE.W #$3000,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x2901);        // 03E586 MOVE.W #$2901,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00060000);    // 03E58A MOVE.L #$60000,(A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(1, 2));                          // 03E590 CLR.W (A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(1, 4));                          // 03E592 CLR.L (A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x801D);        // 03E594 MOVE.W #$801D,(A1)+
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);                                      // 03E598 CLR.W (A1)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[1]);                             // 03E59A MOVE.L D1,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kDebrisType);                         // 03E59C MOVE.L #$930000,D3
    RC_JSR_L(0x03E5A8, rc_objtab_spawn);                                                  // 03E5A2 JSR rc_objtab_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                   // 03E5A8 MOVE.L 6(A6),D2
    RC_JSR_L(0x03E5B2, rc_random_word);                                                   // 03E5AC JSR rc_random_word
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);                                // 03E5B2 ADD.W D0,D2
    RC_JSR_L(0x03E5BA, rc_random_word);                                                   // 03E5B4 JSR rc_random_word
    RC_CYC(VXM_T_SWAP); swap(2);                                                          // 03E5BA SWAP D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);                                // 03E5BC ADD.W D0,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                          // 03E5BE SWAP D2
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_spawn_params + 10, 0x20);          // 03E5C0 MOVE.B #$20,(w_spawn_params+10).L
    RC_JSR_L(0x03E5CE, rc_random_byte);                                                   // 03E5C8 JSR rc_random_byte
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_spawn_params + 11, CPU.d[0]);       // 03E5CE MOVE.B D0,(w_spawn_params+11).L
    RC_JSR_L(0x03E5DA, rc_objtab_spawn);                                                  // 03E5D4 JSR rc_objtab_spawn
    RC_LABEL(0x03E5DA);
    // A burning task every eighth frame, half a random word off part 0 on each axis; a
    // place whose x comes out at 0xF000 or more is drawn again (the check point keeps
    // the frames going should the table give no other).
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 03E5DA MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                     // 03E5DC AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E5E2, 0x03E638);                                      // 03E5E2 BNE.S
    RC_LABEL(0x03E5E4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                   // 03E5E4 MOVE.L 6(A6),D1
    RC_JSR_L(0x03E5EE, rc_random_word);                                                   // 03E5E8 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                               // 03E5EE ASR.W #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // 03E5F0 ADD.W D0,D1
    RC_JSR_L(0x03E5F8, rc_random_word);                                                   // 03E5F2 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                               // 03E5F8 ASR.W #1,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03E5FA SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // 03E5FC ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                          // 03E5FE SWAP D1
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[1], kOffMap);                              // 03E600 CMPI.L #$F0000000,D1
    RC_BCC_BACK(vxm_cond(CC_CC), 0x03E606, 0x03E5E4);                                     // 03E606 BCC.S: drawn again
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                   // 03E608 LEA (w_spawn_params).L,A1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[1]);       // 03E60E MOVE.L D1,(A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(1, 2));                          // 03E610 CLR.W (A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(1, 4));                          // 03E612 CLR.L (A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(1, 1), 4);             // 03E614 MOVE.B #4,(A1)+
    RC_JSR_L(0x03E61E, rc_random_tab128);                                                 // 03E618 JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(1, 1), CPU.d[0]);       // 03E61E MOVE.B D0,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x3000);        // 03E620 MOVE.W #$3000,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 0x0129);                    // 03E624 MOVE.W #$129,(A1)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 03E628 MOVEQ #7,D0: slot group 7
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                     // 03E62A MOVEQ #0,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kWreckTaskKind);                      // 03E62C MOVE.L #$4B000500,D3
    RC_JSR_L(0x03E638, rc_task_start_with_block);                                         // 03E632 JSR rc_task_start_with_block
    RC_LABEL(0x03E638);
    // The drift, part 1 with part 0; when the wreck timer runs out the transition's first
    // step, the delay before the flags and two bursts at part 0.
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, kWreckDrift);                  // 03E638 SUBI.W #10,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos1, RL(CPU.a[6] + kX)); // 03E63E MOVE.L 6(A6),38(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);                        // 03E644 SUBQ.W #1,28(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03E648, 0x03EA74);                                     // 03E648 BNE.W: the codes and sprites
    RC_BSR(0x03E650, rc_large_h_transition_step);                                                          // 03E64C BSR.W rc_large_h_transition_step
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kDelay, kDefeatDelay);     // 03E650 MOVE.W #112,30(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                   // 03E656 MOVE.L 6(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kBurst);                              // 03E65A MOVE.L #$10030,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0x3E);                                                  // 03E660 MOVEQ #$3E,D3
    RC_JSR_L(0x03E668, rc_explosion_burst);                                               // 03E662 JSR rc_explosion_burst
    RC_JSR_L(0x03E66E, rc_explosion_burst);                                               // 03E668 JSR rc_explosion_burst: D1-D3 kept
    RC_BRA_FWD(0x03E66E, 0x03EA74);                                                       // 03E66E BRA.W: the codes and sprites
    RC_LABEL(0x03E672);
    // After the wreck: nothing more once the flags are set; the transition while it
    // runs, its RTS ending the frame; then the delay, and the defeat flags for the flow.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kDelay));                           // 03E672 TST.W 30(A5)
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x03E676, 0x03E6B0);                                      // 03E676 BEQ.S: finished
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_transition_running));                       // 03E678 TST.W (w_transition_running).L
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x03E67E, 0x03FA2C, rc_large_h_transition_step);                         // 03E67E BNE.W rc_large_h_transition_step
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kDelay, 1);                        // 03E682 SUBQ.W #1,30(A5)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03E686, 0x03E6B0);                                      // 03E686 BNE.S
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_player1, 0x20);                             // 03E688 ORI.B #$20,(w_player1).L
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_player2, 0x20);                             // 03E690 ORI.B #$20,(w_player2).L
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x08);                         // 03E698 ORI.B #8,(w_event_flags).L
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_flow_flags, 0x01);                          // 03E6A0 ORI.B #1,(w_flow_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);            // 03E6A8 MOVE.W #1,(w_scroll_follow_mode).L
    RC_RTS();                                                                             // 03E6B0 RTS
}
