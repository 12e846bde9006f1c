// Large object F's main, from its entry to the stretch at 0x038004: the destroyed
// sequence, the layer-0 strip drawn behind it, the view compensation of its world points,
// the state call or the defeat drift, its body (the picture's animation and its cruise,
// approach, wait and open phases, the opened body with its arm), the entry countdown with
// the two activations, and guns 1 to 5. Gun 5's wreck runs into the stretch at 0x038004
// (the frame of its wreck tiles) or at 0x038014, where gun 6 begins.
#include "s38_large_object_f.h"
#include "s38_part_pass.h"
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_large_f;

namespace {

// PartRecord
constexpr uint32_t kFlags = 1, kWreckCount = 16, kWreckCode2 = 20, kWreckKeep = 22, kStrength = 24;
constexpr uint32_t kAnimCount = 26, kToggle = 27, kAnimIndex = 28, kFireDir = 31;
constexpr uint32_t kHitBits = 0x1C;
// The head: its picture's frame index and delay, the cruise's target heading and the
// turn pending, its speed, whether it has opened once.
constexpr uint32_t kOpened = 11, kFrameIndex = 16, kFrameDelay = 18, kTargetDir = 20, kTurnPending = 21;
constexpr uint32_t kSpeed = 26;
// Record 25 (the arm): its x and its wait; record 6's flags and fire direction.
constexpr uint32_t kArmX = 806, kArmWait = 828, kCore2Dir = 223;
// TaskRecord
constexpr uint32_t kVitality = 22, kEntryCount = 30, kStripColumn = 34, kStripIndex = 36, kStripCount = 38;
constexpr uint32_t kOpenDelay = 50, kCruiseDelay = 52;
// The state table, the background strip's first cell (layer 0), the picture's first cell
// (layer 1) and its opening frame, the station the approach makes for and the x offset of
// its trail.
constexpr uint32_t kStates = 0x036BC4, kPicture = 0x600624, kOpeningFrame = 0x32E1;
constexpr uint32_t kStationX = 0x5C00, kStationY = 0x1E00, kApproachTrailX = 0xD900;
// The destroyed sequence's countdown and blast pace (record 8), the drift's blast centre
// and clear countdown (record 22).
constexpr uint32_t kEndCount = 280, kBlastPace = 282, kBlastCentre = 730, kClearCount = 734;
// The opened body: the arm's wait and stroke (bytes +28, +29 of record 25) and step index,
// the ring's direction (record 24 +31) and offset index (task +48), record 28's script.
constexpr uint32_t kArmWaitOff = 28, kArmStep = 31, kRingDir = 799, kRingIndex = 48, kTarget = 5;
constexpr uint32_t kScriptRun = 918, kScriptCount = 16, kScriptNext = 18, kScriptOn = 22, kScriptRuns = 24;
constexpr uint32_t kScriptLast = 0xC3B4;

// One word of a bar sprite's staging entry; a full list takes none.
inline void bar_word(bool room, uint32_t entry, uint32_t offset, uint32_t v) {
    if (room) move_w_m(entry + offset, v); else tst_w(v);
}

}  // namespace

RC_ROUTINE(0x036970, rc_large_f_main) {
    bool ok = false, room = false;
    uint32_t entry = 0;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 036970 TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x036974, 0x036B06);                                    // 036974 BPL.W strip
    // ---- Destroyed: the fade and the sparks, a blast every second frame, then the end ----
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 036978 BTST #1,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03697E, 0x0369A0);                                     // 03697E BNE.S x_counted
    // A fade still running holds the whole sequence back.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                    // 036980 TST.W (w_fade).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x036986, 0x036B06);                                    // 036986 BNE.W strip
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);                // 03698A BSET #1,1(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_DESTROYED_FADE);                          // 036990 LEA (LARGE_F_DESTROYED_FADE).L,A0
    RC_JSR_L(0x03699C, rc_fade_start_04);                                                // 036996 JSR rc_fade_start_04
    RC_BSR(0x0369A0, rc_large_f_sparks_burst);                                                         // 03699C BSR.W rc_large_f_sparks_burst
    RC_LABEL(0x0369A0);
    RC_BSR(0x0369A4, rc_large_f_sparks_run);                                                         // 0369A0 BSR.W rc_large_f_sparks_run
    RC_BSR(0x0369A8, rc_large_f_sparks_burst);                                                         // 0369A4 BSR.W rc_large_f_sparks_burst
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kEndCount, 1);                    // 0369A8 SUBQ.W #1,280(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0369AC, 0x036A18);                                    // 0369AC BEQ.W x_finish
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kBlastPace, 1);                   // 0369B0 SUBQ.W #1,282(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0369B4, 0x036B06);                                    // 0369B4 BCC.W strip
    // A blast of kind 0xC9 somewhere about the body.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBlastPace, 0x1);         // 0369B8 MOVE.W #$1,282(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPosition));           // 0369BE MOVE.L 6(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(1, 0x18000000);                                 // 0369C2 SUBI.L #$18000000,D1
    RC_JSR_L(0x0369CE, rc_random_word);                                                  // 0369C8 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                              // 0369CE ASR.W #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                               // 0369D0 ADD.W D0,D1
    RC_JSR_L(0x0369D8, rc_random_word);                                                  // 0369D2 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                              // 0369D8 ASR.W #2,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // 0369DA SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                               // 0369DC ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // 0369DE SWAP D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 0369E0 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[1]);                  // 0369E6 MOVE.L D1,(A0)
    RC_JSR_L(0x0369EE, rc_random_tab64b);                                                // 0369E8 JSR rc_random_tab64b
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 16);                                         // 0369EE ADDI.B #16,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 4, CPU.d[0]);              // 0369F2 MOVE.B D0,4(A0)
    RC_JSR_L(0x0369FC, rc_random_byte);                                                  // 0369F6 JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                               // 0369FC ADD.B D0,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                       // 0369FE ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 5, CPU.d[0]);              // 036A02 MOVE.B D0,5(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                    // 036A06 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xC9000000);                         // 036A08 MOVE.L #$C9000000,D3
    RC_JSR_L(0x036A14, rc_task_start_with_block);                                        // 036A0E JSR rc_task_start_with_block
    RC_BRA_FWD(0x036A14, 0x036B06);                                                      // 036A14 BRA.W strip
    // The end: every enemy task but this one, pool A, four bursts, the palette and its
    // fade, the two follow-up tasks, and the object's own end.
    RC_LABEL(0x036A18);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(6, RW(CPU.a[5]));                       // 036A18 MOVE.W (A5),D6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                    // 036A1A MOVEQ #7,D0
    RC_LABEL(0x036A1C);
    RC_JSR_L(0x036A22, rc_task_kill);                                                    // 036A1C JSR rc_task_kill
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 036A22 ADDQ.W #1,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 55);                                  // 036A24 CMPI.W #55,D0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x036A28, 0x036A1C);                                    // 036A28 BNE.S x_kill
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[5], CPU.d[6]);                  // 036A2A MOVE.W D6,(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                                   // 036A2C LEA (w_part_pool_a).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 79);                                                   // 036A32 MOVEQ #79,D7
    RC_LABEL(0x036A34);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                     // 036A34 CLR.W (A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                    // 036A36 LEA 32(A0),A0
    RC_DBRA(7, 0x036A3A, 0x036A34);                                                      // 036A3A DBRA D7,pool
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPosition));           // 036A3E MOVE.L 6(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(1, 0x18000000);                                 // 036A42 SUBI.L #$18000000,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x00010030);                         // 036A48 MOVE.L #$00010030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x000A0020);                         // 036A4E MOVE.L #$000A0020,D3
    // Each burst after a draw whose value is dropped.
    RC_JSR_L(0x036A5A, rc_random_tab128);                                                // 036A54 JSR rc_random_tab128
    RC_CYC(VXM_T_MOVEQ); moveq(0, 24);                                                   // 036A5A MOVEQ #24,D0
    RC_JSR_L(0x036A62, rc_explosion_burst_alt);                                          // 036A5C JSR rc_explosion_burst_alt
    RC_JSR_L(0x036A68, rc_random_tab128);                                                // 036A62 JSR rc_random_tab128
    RC_CYC(VXM_T_MOVEQ); moveq(0, 28);                                                   // 036A68 MOVEQ #28,D0
    RC_JSR_L(0x036A70, rc_explosion_burst_alt);                                          // 036A6A JSR rc_explosion_burst_alt
    RC_JSR_L(0x036A76, rc_random_tab128);                                                // 036A70 JSR rc_random_tab128
    RC_CYC(VXM_T_MOVEQ); moveq(0, 36);                                                   // 036A76 MOVEQ #36,D0
    RC_JSR_L(0x036A7E, rc_explosion_burst_alt);                                          // 036A78 JSR rc_explosion_burst_alt
    RC_JSR_L(0x036A84, rc_random_tab128);                                                // 036A7E JSR rc_random_tab128
    RC_CYC(VXM_T_MOVEQ); moveq(0, 40);                                                   // 036A84 MOVEQ #40,D0
    RC_JSR_L(0x036A8C, rc_explosion_burst_alt);                                          // 036A86 JSR rc_explosion_burst_alt
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_PALETTE_END);                             // 036A8C LEA (LARGE_F_PALETTE_END).L,A0
    RC_JSR_L(0x036A98, rc_palette_load);                                                 // 036A92 JSR rc_palette_load
    RC_JSR_L(0x036A9E, rc_fade_start_20);                                                // 036A98 JSR rc_fade_start_20
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));           // 036A9E MOVE.L 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x1C000000);                                 // 036AA2 SUBI.L #$1C000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);           // 036AA8 MOVE.L D0,(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                    // 036AAE MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xCD000000);                         // 036AB0 MOVE.L #$CD000000,D3
    RC_JSR_L(0x036ABC, rc_task_start_with_block);                                        // 036AB6 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_spawn_params, 0x0800);                    // 036ABC ADDI.W #$800,(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                    // 036AC4 MOVEQ #5,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xCC800000);                         // 036AC6 MOVE.L #$CC800000,D3
    RC_JSR_L(0x036AD2, rc_task_start_with_block);                                        // 036ACC JSR rc_task_start_with_block
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 036AD2 JMP rc_obj_task_end
    // Layer 0 scrolls on every frame; every 128th frame a strip of its background is drawn
    // twice, two columns of twenty cells.
    RC_LABEL(0x036B06);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_scroll_frac, 16);                         // 036B06 ADDI.W #16,(w_scroll_frac).L
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kStripCount, 1);                  // 036B0E SUBQ.W #1,38(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036B12, 0x036B8E);                                     // 036B12 BNE.S view
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStripCount, 128);        // 036B14 MOVE.W #128,38(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP);                                         // 036B1A LEA ($500000).L,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kStripColumn));               // 036B20 ADDA.W 34(A5),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x19000000);                         // 036B24 MOVE.L #$19000000,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kStripIndex));         // 036B2A MOVE.W 36(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, LARGE_F_STRIPS);                                  // 036B2E LEA (LARGE_F_STRIPS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));   // 036B34 MOVE.W 0(A1,D1.W),D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                    // 036B38 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 19);                                                   // 036B3A MOVEQ #19,D3
    RC_JSR_L(0x036B42, rc_tile_block_seq_128w);                                          // 036B3C JSR rc_tile_block_seq_128w
    // The same forty cells once more, by the fill's own steps.
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);                            // 036B42 MOVE.L A0,D4
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(6, CPU.a[0]);                            // 036B44 MOVE.L A0,D6
    RC_LABEL(0x036B46);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);                            // 036B46 MOVE.W D3,D5
    RC_LABEL(0x036B48);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);                  // 036B48 MOVE.L D0,(A0)
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 036B4A ADDQ.W #1,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x80);                                       // 036B4C ADDI.W #$80,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3FFF);                                     // 036B50 ANDI.W #$3FFF,D6
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[6]);                           // 036B54 MOVEA.L D6,A0
    RC_DBRA(5, 0x036B56, 0x036B48);                                                      // 036B56 DBRA D5,cell
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[4]);                            // 036B5A MOVE.W D4,D6
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 4);                                          // 036B5C SUBQ.W #4,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0xFC);                                       // 036B5E ANDI.W #$FC,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x3F00);                                     // 036B62 ANDI.W #$3F00,D4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(4, CPU.d[6]);                                // 036B66 OR.W D6,D4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(6, CPU.d[4]);                            // 036B68 MOVE.L D4,D6
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[4]);                           // 036B6A MOVEA.L D4,A0
    RC_DBRA(2, 0x036B6C, 0x036B46);                                                      // 036B6C DBRA D2,col
    // The next strip: nine tile sets, sixteen column places.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kStripIndex, 2);                  // 036B70 SUBQ.W #2,36(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x036B74, 0x036B7C);                                     // 036B74 BCC.S s_place
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStripIndex, 16);         // 036B76 MOVE.W #16,36(A5)
    RC_LABEL(0x036B7C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kStripColumn, 8);                 // 036B7C ADDQ.W #8,34(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kStripColumn), 132);             // 036B80 CMPI.W #132,34(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x036B86, 0x036B8E);                                     // 036B86 BNE.S view
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStripColumn, 4);         // 036B88 MOVE.W #4,34(A5)
    // The three world points of record 9 stay put in the world as the view scrolls.
    RC_LABEL(0x036B8E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                // 036B8E MOVE.W (w_view_y_delta).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x036B94, 0x036BA2);                                     // 036B94 BEQ.S gate
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 310, CPU.d[0]);              // 036B96 SUB.W D0,310(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 314, CPU.d[0]);              // 036B9A SUB.W D0,314(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + 318, CPU.d[0]);              // 036B9E SUB.W D0,318(A6)
    // No state while the entry countdown runs or motion is frozen.
    RC_LABEL(0x036BA2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 036BA2 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x036BA6, 0x037384);                                    // 036BA6 BNE.W body
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 036BAA TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x036BB0, 0x037384);                                    // 036BB0 BNE.W body
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kState));              // 036BB4 MOVE.W 2(A6),D0
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x036BB8, 0x036E44);                                    // 036BB8 BMI.W drift
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x036BBC, 0x036BC0, kStates + rc_sx_w(CPU.d[0]));    // 036BBC JSR $36BC4(PC,D0.W)
    RC_BRA_FWD(0x036BC0, 0x037384);                                                      // 036BC0 BRA.W body
    // ---- The defeat drift: blasts about the body, the wreck areas cleared once, the drift ----
    RC_LABEL(0x036E44);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 036E44 TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x036E48, 0x036F78);                                    // 036E48 BMI.W d_pic
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                 // 036E4C MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);                                    // 036E52 BTST #0,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x036E56, 0x036F0C);                                    // 036E56 BNE.W d_fourth
    // Even frames: two object-table blasts, the first only while the centre is not too low.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPosition));           // 036E5A MOVE.L 6(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(1, 0x10000000);                                 // 036E5E ADDI.L #$10000000,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kBlastCentre, CPU.d[1]);   // 036E64 MOVE.L D1,730(A6)
    RC_JSR_L(0x036E6E, rc_random_word);                                                  // 036E68 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                              // 036E6E ASR.W #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                               // 036E70 ADD.W D0,D1
    RC_JSR_L(0x036E78, rc_random_word);                                                  // 036E72 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                              // 036E78 ASR.W #2,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // 036E7A SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                               // 036E7C ADD.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // 036E7E SWAP D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x6400);                              // 036E80 CMPI.W #$6400,D1
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x036E84, 0x036F0C);                                    // 036E84 BCC.W d_fourth
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 036E88 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[0]);                                     // 036E8E CLR.L (A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 4);                                 // 036E90 CLR.L 4(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 8);                                 // 036E94 CLR.W 8(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 10, 16);                  // 036E98 MOVE.B #16,10(A0)
    RC_JSR_L(0x036EA4, rc_random_byte2);                                                 // 036E9E JSR rc_random_byte2
    RC_JSR_L(0x036EAA, rc_random_byte);                                                  // 036EA4 JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                               // 036EAA ADD.B D0,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                       // 036EAC ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 11, CPU.d[0]);             // 036EB0 MOVE.B D0,11(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 12, 0x30002201);          // 036EB4 MOVE.L #$30002201,12(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 16, 0x000600FF);          // 036EBC MOVE.L #$000600FF,16(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 20);                                // 036EC4 CLR.L 20(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 24, 0x00008019);          // 036EC8 MOVE.L #$00008019,24(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 28);                                // 036ED0 CLR.W 28(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[1]);                            // 036ED4 MOVE.L D1,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x00930000);                         // 036ED6 MOVE.L #$00930000,D3
    RC_BSR(0x036EE0, rc_objtab_spawn);                                                   // 036EDC BSR.W rc_objtab_spawn
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kBlastCentre));        // 036EE0 MOVE.L 730(A6),D2
    RC_JSR_L(0x036EEA, rc_random_word);                                                  // 036EE4 JSR rc_random_word
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);                               // 036EEA ADD.W D0,D2
    RC_JSR_L(0x036EF2, rc_random_word);                                                  // 036EEC JSR rc_random_word
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 036EF2 SWAP D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);                               // 036EF4 ADD.W D0,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 036EF6 SWAP D2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 036EF8 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 10, 32);                  // 036EFE MOVE.B #32,10(A0)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[0] + 11, 8);                           // 036F04 ADDQ.B #8,11(A0)
    RC_BSR(0x036F0C, rc_objtab_spawn);                                                   // 036F08 BSR.W rc_objtab_spawn
    // Every fourth frame: a task blast about the centre, unless it lies too far on.
    RC_LABEL(0x036F0C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                 // 036F0C MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                          // 036F12 ANDI.W #3,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x036F16, 0x036F78);                                    // 036F16 BNE.W d_pic
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kBlastCentre));        // 036F1A MOVE.L 730(A6),D1
    RC_JSR_L(0x036F24, rc_random_word);                                                  // 036F1E JSR rc_random_word
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                               // 036F24 ADD.W D0,D1
    RC_JSR_L(0x036F2C, rc_random_word);                                                  // 036F26 JSR rc_random_word
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                              // 036F2C ASR.W #1,D0
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // 036F2E SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                               // 036F30 ADD.W D0,D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x6400);                              // 036F32 CMPI.W #$6400,D1
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x036F36, 0x036F78);                                    // 036F36 BCC.W d_pic
    RC_CYC(VXM_T_SWAP); swap(1);                                                         // 036F3A SWAP D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 036F3C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[1]);                  // 036F42 MOVE.L D1,(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 4);                                 // 036F44 CLR.W 4(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 6);                                 // 036F48 CLR.L 6(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 10, 24);                  // 036F4C MOVE.B #24,10(A0)
    RC_JSR_L(0x036F58, rc_random_byte);                                                  // 036F52 JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 2)); lsl_b(0, 2);                                              // 036F58 LSL.B #2,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                       // 036F5A ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 11, CPU.d[0]);             // 036F5E MOVE.B D0,11(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 12, 0x30000020);          // 036F62 MOVE.L #$30000020,12(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                    // 036F6A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x4B000500);                         // 036F6C MOVE.L #$4B000500,D3
    RC_JSR_L(0x036F78, rc_task_start_with_block);                                        // 036F72 JSR rc_task_start_with_block
    // The picture goes on animating; it no longer opens.
    RC_LABEL(0x036F78);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kFrameDelay, 1);                  // 036F78 SUBQ.W #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x036F7C, 0x036FB4);                                     // 036F7C BCC.S d_no_step
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kFrameIndex));         // 036F7E MOVE.W 16(A6),D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_BODY_FRAMES);                             // 036F82 LEA (LARGE_F_BODY_FRAMES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameDelay, RW(CPU.a[0] + rc_sx_w(CPU.d[4]))); // 036F88 MOVE.W 0(A0,D4.W),18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5B000000);                         // 036F8E MOVE.L #$5B000000,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[4]))); // 036F94 MOVE.W 2(A0,D4.W),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPicture);                                        // 036F98 LEA ($600624).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 8);                                                    // 036F9E MOVEQ #8,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 6);                                                    // 036FA0 MOVEQ #6,D3
    RC_JSR_L(0x036FA8, rc_tile_block_seq_128w);                                          // 036FA2 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kFrameIndex, 4);                  // 036FA8 SUBQ.W #4,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x036FAC, 0x036FB4);                                     // 036FAC BCC.S d_stepped
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameIndex, 92);         // 036FAE MOVE.W #92,16(A6)
    RC_LABEL(0x036FB4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kClearCount));                     // 036FB4 TST.W 734(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x036FB8, 0x037030);                                    // 036FB8 BEQ.W d_move
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kClearCount, 1);                  // 036FBC SUBQ.W #1,734(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x036FC0, 0x037030);                                    // 036FC0 BNE.W d_move
    // The wreck areas of both sides, once.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6004C4);                                        // 036FC4 LEA ($6004C4).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);                                                    // 036FCA MOVEQ #4,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 036FCC MOVEQ #4,D3
    RC_JSR_L(0x036FD4, rc_tile_block_clear_128w);                                        // 036FCE JSR rc_tile_block_clear_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600430);                                        // 036FD4 LEA ($600430).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                    // 036FDA MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 036FDC MOVEQ #4,D3
    RC_JSR_L(0x036FE4, rc_tile_block_clear_128w);                                        // 036FDE JSR rc_tile_block_clear_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6003A8);                                        // 036FE4 LEA ($6003A8).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 036FEA MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 036FEC MOVEQ #4,D3
    RC_JSR_L(0x036FF4, rc_tile_block_clear_128w);                                        // 036FEE JSR rc_tile_block_clear_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6008C4);                                        // 036FF4 LEA ($6008C4).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);                                                    // 036FFA MOVEQ #4,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 036FFC MOVEQ #4,D3
    RC_JSR_L(0x037004, rc_tile_block_clear_128w);                                        // 036FFE JSR rc_tile_block_clear_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600930);                                        // 037004 LEA ($600930).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                    // 03700A MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 03700C MOVEQ #4,D3
    RC_JSR_L(0x037014, rc_tile_block_clear_128w);                                        // 03700E JSR rc_tile_block_clear_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6009A8);                                        // 037014 LEA ($6009A8).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 03701A MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 03701C MOVEQ #4,D3
    RC_JSR_L(0x037024, rc_tile_block_clear_128w);                                        // 03701E JSR rc_tile_block_clear_128w
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCruiseDelay));                    // 037024 TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x037028, 0x037030);                                     // 037028 BNE.S d_move
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCruiseDelay, 0x1);       // 03702A MOVE.W #$1,52(A5)
    RC_LABEL(0x037030);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                           // 037030 MOVEA.L A6,A4
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 037032 TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037036, 0x03767A);                                    // 037036 BMI.W guns
    // The drift's fade when the delay runs out; the drift itself once it has.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCruiseDelay));                    // 03703A TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03703E, 0x03705A);                                     // 03703E BEQ.S d_course
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCruiseDelay, 1);                 // 037040 SUBQ.W #1,52(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x037044, 0x037060);                                     // 037044 BNE.S d_go
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);                                      // 037046 CLR.L (w_fade).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_FADE_SOURCE);                             // 03704C LEA (LARGE_F_FADE_SOURCE).L,A0
    RC_JSR_L(0x037058, rc_fade_start_04);                                                // 037052 JSR rc_fade_start_04
    RC_BRA_FWD(0x037058, 0x037060);                                                      // 037058 BRA.S d_go
    RC_LABEL(0x03705A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeed, 0x300);           // 03705A MOVE.W #$300,26(A6)
    RC_LABEL(0x037060);
    RC_JSR_L(0x037066, rc_obj_move);                                                     // 037060 JSR rc_obj_move
    RC_BSR(0x03706A, rc_layer1_follow_move);                                                         // 037066 BSR.W rc_layer1_follow_move
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition), 0x6000);             // 03706A CMPI.W #$6000,6(A6)
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x037070, 0x03767A);                                    // 037070 BCS.W guns
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x80);            // 037074 MOVE.B #$80,1(A6)
    RC_BRA_FWD(0x03707A, 0x03767A);                                                      // 03707A BRA.W guns
    // ---- The opened body: the arm's stroke, its rings and bar, the script, the closing ----
    RC_LABEL(0x03707E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));           // 03707E MOVE.L 6(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 774, CPU.d[0]);            // 037082 MOVE.L D0,774(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 838, CPU.d[0]);            // 037086 MOVE.L D0,838(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 870, CPU.d[0]);            // 03708A MOVE.L D0,870(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 902, CPU.d[0]);            // 03708E MOVE.L D0,902(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kArmX + 2, RW(CPU.a[6] + kPosition + 2)); // 037092 MOVE.W 8(A6),808(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                           // 037098 MOVEA.L A6,A4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 768);                                   // 03709A LEA 768(A4),A6
    RC_JSR_L(0x0370A4, rc_staging_a_add_obj);                                            // 03709E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 0370A4 LEA 32(A6),A6
    // The opening delay, held while a fade is early in its run.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kOpenDelay));                      // 0370A8 TST.W 50(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0370AC, 0x0370EE);                                     // 0370AC BEQ.S o_wait
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                    // 0370AE TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0370B4, 0x0370C2);                                     // 0370B4 BEQ.S o_count
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_fade + 2), 0x80);                        // 0370B6 CMPI.W #$80,(w_fade+2).L
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0370BE, 0x03722A);                                    // 0370BE BCS.W o_parts
    RC_LABEL(0x0370C2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kOpenDelay, 1);                   // 0370C2 SUBQ.W #1,50(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0370C6, 0x03722A);                                    // 0370C6 BNE.W o_parts
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPicture);                                        // 0370CA LEA ($600624).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 8);                                                    // 0370D0 MOVEQ #8,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 6);                                                    // 0370D2 MOVEQ #6,D3
    RC_JSR_L(0x0370DA, rc_tile_block_clear_128w);                                        // 0370D4 JSR rc_tile_block_clear_128w
    // The arm waits 4 frames, 128 at the first opening.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kArmWaitOff, 0x400);      // 0370DA MOVE.W #$400,28(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[4] + kOpened, 0);               // 0370E0 BSET #0,11(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0370E6, 0x0370EE);                                     // 0370E6 BNE.S o_wait
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kArmWaitOff, 0x8000);     // 0370E8 MOVE.W #$8000,28(A6)
    RC_LABEL(0x0370EE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kArmWaitOff));                     // 0370EE TST.B 28(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0370F2, 0x037114);                                     // 0370F2 BEQ.S o_stroke
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kArmWaitOff, 1);                  // 0370F4 SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0370F8, 0x0371E4);                                    // 0370F8 BNE.W o_bar
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kArmWaitOff + 1));                 // 0370FC TST.B 29(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037100, 0x0371E4);                                    // 037100 BNE.W o_bar
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kScriptRun, 0x1);         // 037104 MOVE.W #$1,918(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRingIndex, 0x74);        // 03710A MOVE.W #$74,48(A5)
    RC_BRA_FWD(0x037110, 0x0371E4);                                                      // 037110 BRA.W o_bar
    RC_LABEL(0x037114);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kArmWaitOff + 1));                 // 037114 TST.B 29(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037118, 0x037146);                                     // 037118 BEQ.S o_extend
    // Retracting, back to step 0 (where it stays, one step short of where it began).
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03711A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kArmStep));            // 03711C MOVE.B 31(A6),D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x037120, 0x03722A);                                    // 037120 BEQ.W o_parts
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_ARM_STEPS);                               // 037124 LEA (LARGE_F_ARM_STEPS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 03712A MOVE.W 0(A0,D0.W),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPosition, CPU.d[0]);        // 03712E ADD.W D0,6(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x037132, 0x037138);                                     // 037132 BMI.S o_back
    RC_CYC(vxm_t_andi(EA_IND, 1)); ori_b_m(CPU.a[6], 0x61);                              // 037134 ORI.B #$61,(A6)
    RC_LABEL(0x037138);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kArmStep, 2);                     // 037138 SUBQ.B #2,31(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03713C, 0x037178);                                     // 03713C BNE.S o_ring
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kScriptRun, 0x1);         // 03713E MOVE.W #$1,918(A4)
    RC_BRA_FWD(0x037144, 0x037178);                                                      // 037144 BRA.S o_ring
    RC_LABEL(0x037146);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 037146 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kArmStep));            // 037148 MOVE.B 31(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_ARM_STEPS);                               // 03714C LEA (LARGE_F_ARM_STEPS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 037152 MOVE.W 0(A0,D0.W),D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x037156, 0x037164);                                     // 037156 BPL.S o_out
    // Fully out: 16 frames, then back.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kArmWaitOff, 0x1001);     // 037158 MOVE.W #$1001,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kArmStep, 2);                     // 03715E SUBQ.B #2,31(A6)
    RC_BRA_FWD(0x037162, 0x037178);                                                      // 037162 BRA.S o_ring
    RC_LABEL(0x037164);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kPosition, CPU.d[0]);        // 037164 SUB.W D0,6(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kArmStep, 2);                     // 037168 ADDQ.B #2,31(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition), 0x6000);             // 03716C CMPI.W #$6000,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x037172, 0x037178);                                     // 037172 BCS.S o_ring
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0x80);                     // 037174 MOVE.B #$80,(A6)
    // A ring of four while the script is idle.
    RC_LABEL(0x037178);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kScriptRun));                      // 037178 TST.W 918(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03717C, 0x0371E4);                                     // 03717C BNE.S o_bar
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03717E MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kRingDir));            // 037180 MOVE.B 799(A4),D1
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kRingDir, 7);                     // 037184 ADDQ.B #7,799(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));           // 037188 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_RING_OFFSETS);                            // 03718C LEA (LARGE_F_RING_OFFSETS).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kRingIndex));          // 037192 MOVE.W 48(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));      // 037196 ADD.L 0(A0,D0.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03719A MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFEC000C);                         // 03719C MOVE.L #$FFEC000C,D0
    RC_JSR_L(0x0371A8, rc_bullet_alloc_fine);                                            // 0371A2 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 0371A8 ADDI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFEC000C);                         // 0371AC MOVE.L #$FFEC000C,D0
    RC_JSR_L(0x0371B8, rc_bullet_alloc_fine);                                            // 0371B2 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 0371B8 ADDI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFEC000C);                         // 0371BC MOVE.L #$FFEC000C,D0
    RC_JSR_L(0x0371C8, rc_bullet_alloc_fine);                                            // 0371C2 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 0371C8 ADDI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFEC000C);                         // 0371CC MOVE.L #$FFEC000C,D0
    RC_JSR_L(0x0371D8, rc_bullet_alloc_fine);                                            // 0371D2 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kRingIndex, 4);                   // 0371D8 SUBQ.W #4,48(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0371DC, 0x0371E4);                                     // 0371DC BCC.S o_bar
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRingIndex, 0x74);        // 0371DE MOVE.W #$74,48(A5)
    // The bar: five sprites along the arm while it is out.
    RC_LABEL(0x0371E4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kArmStep));                        // 0371E4 TST.B 31(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0371E8, 0x03722A);                                    // 0371E8 BEQ.W o_parts
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));                // 0371EC MOVEA.L (w_stage_ptr_a).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPosition));           // 0371F2 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0800);                                     // 0371F6 ADDI.W #$800,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kPosition + 2));       // 0371FA MOVE.W 8(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0280);                                     // 0371FE SUBI.W #$280,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                    // 037202 MOVEQ #4,D7
    RC_LABEL(0x037204);
    room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
    entry = CPU.a[0];
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); bar_word(room, entry, 0, 0x8000);         // 037204 MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); bar_word(room, entry, 2, 0x2030);         // 037208 MOVE.W #$2030,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); bar_word(room, entry, 4, 0xC313);         // 03720C MOVE.W #$C313,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); bar_word(room, entry, 6, CPU.d[0]);        // 037210 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); bar_word(room, entry, 8, CPU.d[1]);        // 037212 MOVE.W D1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); bar_word(room, entry, 10, 0x0601);        // 037214 MOVE.W #$601,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); if (room) clr_l_m(entry + 12); else tst_l(0);
    if (room) CPU.a[0] = entry + 16;                                                     // 037218 CLR.L (A0)+
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x1800);                                     // 03721A ADDI.W #$1800,D0
    RC_DBRA(7, 0x03721E, 0x037204);                                                      // 03721E DBRA D7,entry
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);            // 037222 CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_stage_ptr_a, CPU.a[0]); else tst_l(CPU.a[0]); // 037224 MOVE.L A0,(w_stage_ptr_a).L
    RC_LABEL(0x03722A);
    RC_JSR_L(0x037230, rc_staging_a_add_obj);                                            // 03722A JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 037230 LEA 32(A6),A6
    RC_JSR_L(0x03723A, rc_staging_a_add_obj);                                            // 037234 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 03723A LEA 32(A6),A6
    RC_JSR_L(0x037244, rc_staging_a_add_obj);                                            // 03723E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 037244 LEA 32(A6),A6
    // Record 28's script: a new entry every second frame; its last entry ends a run, and
    // the second run closes the body.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kScriptOn));                       // 037248 TST.W 22(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03724C, 0x0372FA);                                    // 03724C BEQ.W o_done
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kScriptCount, 1);                 // 037250 SUBQ.W #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037254, 0x037270);                                     // 037254 BCC.S o_show
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScriptCount, 0x1);       // 037256 MOVE.W #$1,16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kScriptNext));        // 03725C MOVEA.L 18(A6),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + 4, RW(rc_postinc(0, 2))); // 037260 MOVE.W (A0)+,4(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + 10, RW(rc_postinc(0, 2))); // 037264 MOVE.W (A0)+,10(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[6] + 12, RL(rc_postinc(0, 4))); // 037268 MOVE.L (A0)+,12(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScriptNext, CPU.a[0]);    // 03726C MOVE.L A0,18(A6)
    RC_LABEL(0x037270);
    RC_JSR_L(0x037276, rc_staging_a_add_obj);                                            // 037270 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), kScriptLast);                // 037276 CMPI.W #$C3B4,4(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03727C, 0x0372FA);                                    // 03727C BNE.W o_done
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kScriptCount);                      // 037280 CLR.W 16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kScriptNext, LARGE_F_ARM_SCRIPT); // 037284 MOVE.L #LARGE_F_ARM_SCRIPT,18(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kScriptOn);                         // 03728C CLR.W 22(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kScriptRuns, 1);                  // 037290 SUBQ.W #1,24(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037294, 0x0372FA);                                    // 037294 BNE.W o_done
    // Closing: cruise again, fast for 96 frames, under the closing fade; the other player
    // is the target now.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScriptRuns, 0x2);        // 037298 MOVE.W #$2,24(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + kMode);                             // 03729E CLR.B 10(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSpeed, 0x820);           // 0372A2 MOVE.W #$820,26(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCruiseDelay, 0x60);      // 0372A8 MOVE.W #$60,52(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                    // 0372AE TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0372B4, 0x0372E2);                                     // 0372B4 BNE.S o_shut
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fade);                                          // 0372B6 LEA (w_fade).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00040000);               // 0372BC MOVE.L #$40000,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 66, LARGE_F_CLOSING_FADE); // 0372C2 MOVE.L #LARGE_F_CLOSING_FADE,66(A0)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 70);                                // 0372CA CLR.W 70(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 72);                                    // 0372CE LEA 72(A0),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF8);                               // 0372D2 MOVE.W #$F8,D0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 31);                                                   // 0372D6 MOVEQ #31,D7
    RC_LABEL(0x0372D8);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);      // 0372D8 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xF8);                                       // 0372DA ADDI.W #$F8,D0
    RC_DBRA(7, 0x0372DE, 0x0372D8);                                                      // 0372DE DBRA D7,level
    RC_LABEL(0x0372E2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 768, 0x80);               // 0372E2 MOVE.B #$80,768(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 800, 0x80);               // 0372E8 MOVE.B #$80,800(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 864, 0x80);               // 0372EE MOVE.B #$80,864(A4)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);               // 0372F4 BCHG #0,5(A5)
    RC_LABEL(0x0372FA);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + 6));                  // 0372FA MOVEA.L 6(A5),A6
    RC_BRA_FWD(0x0372FE, 0x03758C);                                                      // 0372FE BRA.W act
    // ---- The body: its picture, its four phases ----
    RC_LABEL(0x037384);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMode), 2);               // 037384 BTST #2,10(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03738A, 0x037540);                                    // 03738A BNE.W open
    // The picture's next frame when its delay runs out.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kFrameDelay, 1);                  // 03738E SUBQ.W #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037392, 0x03740E);                                     // 037392 BCC.S b_no_step
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kFrameIndex));         // 037394 MOVE.W 16(A6),D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_BODY_FRAMES);                             // 037398 LEA (LARGE_F_BODY_FRAMES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameDelay, RW(CPU.a[0] + rc_sx_w(CPU.d[4]))); // 03739E MOVE.W 0(A0,D4.W),18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5B000000);                         // 0373A4 MOVE.L #$5B000000,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[4]))); // 0373AA MOVE.W 2(A0,D4.W),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPicture);                                        // 0373AE LEA ($600624).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 8);                                                    // 0373B4 MOVEQ #8,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 6);                                                    // 0373B6 MOVEQ #6,D3
    RC_JSR_L(0x0373BE, rc_tile_block_seq_128w);                                          // 0373B8 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kFrameIndex, 4);                  // 0373BE SUBQ.W #4,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0373C2, 0x0373CA);                                     // 0373C2 BCC.S b_stepped
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFrameIndex, 92);         // 0373C4 MOVE.W #92,16(A6)
    RC_LABEL(0x0373CA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMode), 1);               // 0373CA BTST #1,10(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0373D0, 0x03740E);                                     // 0373D0 BEQ.S phase
    // Waiting to open: only the opening frame opens it.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kOpeningFrame);                       // 0373D2 CMPI.W #$32E1,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0373D6, 0x03758C);                                    // 0373D6 BNE.W act
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMode, 2);                 // 0373DA BSET #2,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 768, 0xE1);               // 0373E0 MOVE.B #$E1,768(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 800, 0xE1);               // 0373E6 MOVE.B #$E1,800(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 864, 0xE1);               // 0373EC MOVE.B #$E1,864(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPosition));           // 0373F2 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x2700);                                     // 0373F6 SUBI.W #$2700,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kArmX, CPU.d[0]);          // 0373FA MOVE.W D0,806(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOpenDelay, 0x3);         // 0373FE MOVE.W #$3,50(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kArmWait, 0xFF00);        // 037404 MOVE.W #$FF00,828(A6)
    RC_BRA_FWD(0x03740A, 0x037540);                                                      // 03740A BRA.W open
    RC_LABEL(0x03740E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMode));                           // 03740E TST.B 10(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037412, 0x037422);                                     // 037412 BEQ.S cruise
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMode), 1);               // 037414 BTST #1,10(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03741A, 0x03758C);                                    // 03741A BNE.W act
    RC_BRA_FWD(0x03741E, 0x0374B2);                                                      // 03741E BRA.W approach
    // Cruise: a random heading, steered off the edges and out of the far half.
    RC_LABEL(0x037422);
    RC_JSR_L(0x037428, rc_obj_move_nofreeze);                                            // 037422 JSR rc_obj_move_nofreeze
    RC_BSR(0x03742C, rc_layer1_follow_move);                                                         // 037428 BSR.W rc_layer1_follow_move
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCruiseDelay));                    // 03742C TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037430, 0x037440);                                     // 037430 BEQ.S steer
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCruiseDelay, 1);                 // 037432 SUBQ.W #1,52(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037436, 0x03758C);                                    // 037436 BNE.W act
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 0x3);             // 03743A MOVE.B #$3,26(A6)
    RC_LABEL(0x037440);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTurnPending));                    // 037440 TST.B 21(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037444, 0x03745A);                                     // 037444 BEQ.S draw
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kTargetDir));          // 037446 MOVE.B 20(A6),D1
    RC_JSR_L(0x037450, rc_turn_obj_toward_64);                                           // 03744A JSR rc_turn_obj_toward_64
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + kTargetDir));            // 037450 CMP.B 20(A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x037454, 0x03745A);                                     // 037454 BNE.S draw
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTurnPending);                      // 037456 CLR.B 21(A6)
    RC_LABEL(0x03745A);
    RC_JSR_L(0x037460, rc_random_byte);                                                  // 03745A JSR rc_random_byte
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kPosition + 2));       // 037460 MOVE.W 8(A6),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x1000);                              // 037464 CMPI.W #$1000,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037468, 0x037470);                                     // 037468 BCC.S c_low
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 16);                                         // 03746A ADDI.B #16,D0
    RC_BRA_FWD(0x03746E, 0x0374A0);                                                      // 03746E BRA.S c_set
    RC_LABEL(0x037470);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x2C00);                              // 037470 CMPI.W #$2C00,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x037474, 0x03747C);                                     // 037474 BCS.S c_by_x
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 48);                                         // 037476 ADDI.B #48,D0
    RC_BRA_FWD(0x03747A, 0x0374A0);                                                      // 03747A BRA.S c_set
    RC_LABEL(0x03747C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x3000);                             // 03747C MOVE.W #$3000,D2
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kState), 2);                     // 037480 CMPI.W #2,2(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x037486, 0x03748C);                                     // 037486 BLS.S c_limit
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x3800);                             // 037488 MOVE.W #$3800,D2
    RC_LABEL(0x03748C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kPosition));           // 03748C MOVE.W 6(A6),D1
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[2]);                              // 037490 CMP.W D2,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x037492, 0x0374A0);                                     // 037492 BCS.S c_set
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x4000);                              // 037494 CMPI.W #$4000,D1
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x037498, 0x03758C);                                    // 037498 BCS.W act
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 32);                                         // 03749C ADDI.B #32,D0
    RC_LABEL(0x0374A0);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);                                         // 0374A0 ANDI.B #63,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kTargetDir, CPU.d[0]);     // 0374A4 MOVE.B D0,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTurnPending, 0x1);       // 0374A8 MOVE.B #$1,21(A6)
    RC_BRA_FWD(0x0374AE, 0x03758C);                                                      // 0374AE BRA.W act
    // Approach the station, speeding up to 16, then braking to 5 from x 0x5800.
    RC_LABEL(0x0374B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kStationX);                          // 0374B2 MOVE.W #$5C00,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kStationY);                          // 0374B6 MOVE.W #$1E00,D3
    RC_JSR_L(0x0374C0, rc_dir_to_point_256);                                             // 0374BA JSR rc_dir_to_point_256
    RC_JSR_L(0x0374C6, rc_turn_obj_toward_256);                                          // 0374C0 JSR rc_turn_obj_toward_256
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMode), 3);               // 0374C6 BTST #3,10(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0374CC, 0x0374DC);                                     // 0374CC BEQ.S a_accel
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 5);                     // 0374CE CMPI.B #5,26(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x0374D4, 0x0374F6);                                     // 0374D4 BLS.S a_move
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);                       // 0374D6 SUBQ.B #1,26(A6)
    RC_BRA_FWD(0x0374DA, 0x0374F6);                                                      // 0374DA BRA.S a_move
    RC_LABEL(0x0374DC);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition), 0x5800);             // 0374DC CMPI.W #$5800,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0374E2, 0x0374EA);                                     // 0374E2 BCS.S a_speed
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMode, 3);                 // 0374E4 BSET #3,10(A6)
    RC_LABEL(0x0374EA);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 16);                    // 0374EA CMPI.B #16,26(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0374F0, 0x0374F6);                                     // 0374F0 BEQ.S a_move
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                       // 0374F2 ADDQ.B #1,26(A6)
    RC_LABEL(0x0374F6);
    RC_JSR_L(0x0374FC, rc_obj_move_256_nofreeze);                                        // 0374F6 JSR rc_obj_move_256_nofreeze
    RC_BSR(0x037500, rc_layer1_follow_move);                                                         // 0374FC BSR.W rc_layer1_follow_move
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kStationX);                          // 037500 MOVE.W #$5C00,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kStationY);                          // 037504 MOVE.W #$1E00,D3
    RC_JSR_L(0x03750E, rc_dist_to_point);                                                // 037508 JSR rc_dist_to_point
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x800);                               // 03750E CMPI.W #$800,D0
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x037512, 0x03758C);                                    // 037512 BCC.W act
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 5);                     // 037516 CMPI.B #5,26(A6)
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x03751C, 0x03758C);                                    // 03751C BHI.W act
    // Close and slow: the opening is asked for, with a trail until the first opening.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kMode, 1);                 // 037520 BSET #1,10(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kOpened), 0);             // 037526 BTST #0,11(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03752C, 0x03758C);                                    // 03752C BNE.W act
    RC_JSR_L(0x037536, rc_trail_slot_find);                                              // 037530 JSR rc_trail_slot_find
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[6]); // 037536 MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); if (ok) move_w_m(CPU.a[0], kApproachTrailX); else tst_w(kApproachTrailX); // 037538 MOVE.W #$D900,(A0)
    RC_BRA_FWD(0x03753C, 0x03758C);                                                      // 03753C BRA.W act
    // Open: follow the target player along y, inside the band.
    RC_LABEL(0x037540);
    RC_JSR_L(0x037546, rc_target_player);                                                // 037540 JSR rc_target_player
    RC_BCC_FWD(vxm_cond(CC_CS), 0x037546, 0x037588);                                     // 037546 BCS.S o_block
    RC_JSR_L(0x03754E, rc_ydist_half_to_obj);                                            // 037548 JSR rc_ydist_half_to_obj
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x400);                               // 03754E CMPI.W #$400,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x037552, 0x037588);                                     // 037552 BCS.S o_block
    RC_JSR_L(0x03755A, rc_dir_to_player_64);                                             // 037554 JSR rc_dir_to_player_64
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 32);                                  // 03755A CMPI.W #32,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03755E, 0x037570);                                     // 03755E BCC.S o_up
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition + 2), 0x2800);         // 037560 CMPI.W #$2800,8(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037566, 0x037588);                                     // 037566 BCC.S o_block
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHeading, 0x10);          // 037568 MOVE.B #$10,27(A6)
    RC_BRA_FWD(0x03756E, 0x03757E);                                                      // 03756E BRA.S o_go
    RC_LABEL(0x037570);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition + 2), 0x1400);         // 037570 CMPI.W #$1400,8(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x037576, 0x037588);                                     // 037576 BCS.S o_block
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHeading, 0x30);          // 037578 MOVE.B #$30,27(A6)
    RC_LABEL(0x03757E);
    RC_JSR_L(0x037584, rc_obj_move);                                                     // 03757E JSR rc_obj_move
    RC_BSR(0x037588, rc_layer1_follow_move);                                                         // 037584 BSR.W rc_layer1_follow_move
    // The opened body.
    RC_LABEL(0x037588);
    RC_BRA_BACK(0x037588, 0x03707E);                                                     // 037588 BRA.W opened
    // ---- The entry countdown and the two activations ----
    RC_LABEL(0x03758C);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                           // 03758C MOVEA.L A6,A4
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_last_stage_begun));                        // 03758E TST.W (w_last_stage_begun).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037594, 0x03767A);                                    // 037594 BNE.W guns
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 037598 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03759C, 0x03767A);                                    // 03759C BEQ.W guns
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEntryCount, 1);                  // 0375A0 SUBQ.W #1,30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0375A4, 0x03767A);                                    // 0375A4 BNE.W guns
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bg_counter, 4);                   // 0375A8 MOVE.W #4,(w_bg_counter).L
    RC_JSR_L(0x0375B6, rc_trail_slot_find);                                              // 0375B0 JSR rc_trail_slot_find
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[4] + kTrailBits, 0);            // 0375B6 BSET #0,351(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0375BC, 0x037642);                                    // 0375BC BNE.W second
    // First: six trails along the body, the rear parts and the core awake, the second
    // activation 112 frames on.
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 0375C0 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0xF9C0F680); // 0375C2 MOVE.L #$F9C0F680,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 0375C8 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0xF9C00980); // 0375CA MOVE.L #$F9C00980,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 0375D0 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0xFD40F800); // 0375D2 MOVE.L #$FD40F800,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 0375D8 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0xFD400800); // 0375DA MOVE.L #$FD400800,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 0375E0 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0x0000F880); // 0375E2 MOVE.L #$0000F880,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 0375E8 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0x00000780); // 0375EA MOVE.L #$00000780,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 384, 0xA1);               // 0375F0 MOVE.B #$A1,384(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 416, 0xA1);               // 0375F6 MOVE.B #$A1,416(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 448, 0xA1);               // 0375FC MOVE.B #$A1,448(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 480, 0xA1);               // 037602 MOVE.B #$A1,480(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 512, 0xA1);               // 037608 MOVE.B #$A1,512(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 544, 0xA1);               // 03760E MOVE.B #$A1,544(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 576, 0xA1);               // 037614 MOVE.B #$A1,576(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 608, 0xA1);               // 03761A MOVE.B #$A1,608(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 640, 0xA1);               // 037620 MOVE.B #$A1,640(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 672, 0xA1);               // 037626 MOVE.B #$A1,672(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 224, 0xE1);               // 03762C MOVE.B #$E1,224(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 320, 0xE1);               // 037632 MOVE.B #$E1,320(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntryCount, 0x70);       // 037638 MOVE.W #$70,30(A5)
    RC_BRA_FWD(0x03763E, 0x03767A);                                                      // 03763E BRA.W guns
    // Second: four trails, and the guns 1, 2, 4 and 5 take hits.
    RC_LABEL(0x037642);
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 037642 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0x0DC0E240); // 037644 MOVE.L #$0DC0E240,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 03764A MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0xFC00F000); // 03764C MOVE.L #$FC00F000,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 037652 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0x0DC01DC0); // 037654 MOVE.L #$0DC01DC0,(A0)+
    ok = trail_entry_free(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), CPU.a[4]); // 03765A MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); trail_put(ok, rc_postinc(0, 4), 0xFC001000); // 03765C MOVE.L #$FC001000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 32, 0xE1);                // 037662 MOVE.B #$E1,32(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 64, 0xE1);                // 037668 MOVE.B #$E1,64(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 128, 0xE1);               // 03766E MOVE.B #$E1,128(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 160, 0xE1);               // 037674 MOVE.B #$E1,160(A4)
    // ---- Gun 1 (part 1) ----
    RC_LABEL(0x03767A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 03767A LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 03767E TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037682, 0x0377FE);                                    // 037682 BMI.W g1_dead
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[4] + kPosition)); // 037686 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                             // 03768C MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 03768E AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037690, 0x0376D0);                                     // 037690 BEQ.S g1_sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                 // 037692 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                 // 037696 MOVEQ #$10,D0
    RC_JSR_L(0x03769E, rc_score_award);                                                  // 037698 JSR rc_score_award
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);               // 03769E BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0376A4, 0x0376AC);                                     // 0376A4 BEQ.S g1_strength
    RC_JSR_L(0x0376AC, rc_staging_a_add_obj);                                            // 0376A6 JSR rc_staging_a_add_obj
    RC_LABEL(0x0376AC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 0376AC TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0376B0, 0x0376FC);                                     // 0376B0 BPL.S g1_state
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5000);                             // 0376B2 MOVE.L #$5000,D0
    RC_JSR_L(0x0376BE, rc_kill_award_chain);                                             // 0376B8 JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1200);               // 0376BE SUBI.L #$1200,22(A5)
    RC_JSR_L(0x0376CC, rc_bullets_cancel_award);                                         // 0376C6 JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x0376CC, 0x0377E0);                                                      // 0376CC BRA.W g1_mark
    RC_LABEL(0x0376D0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));          // 0376D0 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A30);                             // 0376D4 MOVE.W #$2A30,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_FAN_GUN_CODES);                           // 0376D8 LEA (LARGE_F_FAN_GUN_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 0376DE MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));           // 0376E2 MOVE.W 6(A4),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x9C0);                                      // 0376E6 ADDI.W #$9C0,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));       // 0376EA MOVE.W 8(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x2200);                                     // 0376EE SUBI.W #$2200,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 0376F2 MOVE.W #$202,D5
    RC_JSR_L(0x0376FC, rc_sprite_add_regs);                                              // 0376F6 JSR rc_sprite_add_regs
    RC_LABEL(0x0376FC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 0376FC TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037700, 0x0377E0);                                    // 037700 BMI.W g1_mark
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 037704 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037708, 0x0377C4);                                    // 037708 BNE.W g1_anim
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 03770C TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037710, 0x0377C4);                                    // 037710 BNE.W g1_anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kGun1Count, 1);                   // 037714 SUBQ.B #1,930(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x037718, 0x0377C4);                                    // 037718 BCC.W g1_anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kGun1Count, RB(CPU.a[4] + kGun1Count + 1)); // 03771C MOVE.B 931(A4),930(A4)
    // The fan: twenty bullets, four groups of five a quarter turn apart, the speeds
    // rising and falling in turn.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition));           // 037722 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xDC0);                                      // 037726 ADDI.W #$DC0,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 03772A SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition + 2));       // 03772C MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x1E00);                                     // 037730 SUBI.W #$1E00,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFireDir));            // 037734 MOVE.B 31(A6),D1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 037738 MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                    // 03773A MOVEQ #1,D7
    RC_LABEL(0x03773C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020011);                         // 03773C MOVE.L #$00020011,D0
    RC_JSR_L(0x037748, rc_bullet_alloc_fine);                                            // 037742 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00050011);                         // 037748 MOVE.L #$00050011,D0
    RC_JSR_L(0x037754, rc_bullet_alloc_fine);                                            // 03774E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00080011);                         // 037754 MOVE.L #$00080011,D0
    RC_JSR_L(0x037760, rc_bullet_alloc_fine);                                            // 03775A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000B0011);                         // 037760 MOVE.L #$000B0011,D0
    RC_JSR_L(0x03776C, rc_bullet_alloc_fine);                                            // 037766 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000E0011);                         // 03776C MOVE.L #$000E0011,D0
    RC_JSR_L(0x037778, rc_bullet_alloc_fine);                                            // 037772 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 037778 ADDI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000E0011);                         // 03777C MOVE.L #$000E0011,D0
    RC_JSR_L(0x037788, rc_bullet_alloc_fine);                                            // 037782 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000B0011);                         // 037788 MOVE.L #$000B0011,D0
    RC_JSR_L(0x037794, rc_bullet_alloc_fine);                                            // 03778E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00080011);                         // 037794 MOVE.L #$00080011,D0
    RC_JSR_L(0x0377A0, rc_bullet_alloc_fine);                                            // 03779A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00050011);                         // 0377A0 MOVE.L #$00050011,D0
    RC_JSR_L(0x0377AC, rc_bullet_alloc_fine);                                            // 0377A6 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020011);                         // 0377AC MOVE.L #$00020011,D0
    RC_JSR_L(0x0377B8, rc_bullet_alloc_fine);                                            // 0377B2 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 0377B8 ADDI.B #$40,D1
    RC_DBRA(7, 0x0377BC, 0x03773C);                                                      // 0377BC DBRA D7,fan
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireDir, 5);                     // 0377C0 SUBQ.B #5,31(A6)
    RC_LABEL(0x0377C4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                   // 0377C4 SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0377C8, 0x0377DC);                                     // 0377C8 BCC.S g1_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 0x1);         // 0377CA MOVE.B #$1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                   // 0377D0 SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0377D4, 0x0377DC);                                     // 0377D4 BCC.S g1_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 0x12);        // 0377D6 MOVE.W #$12,28(A6)
    RC_LABEL(0x0377DC);
    RC_BRA_FWD(0x0377DC, 0x03785C);                                                      // 0377DC BRA.W gun2
    // Down: its wreck-effect request, then the bullet cancels for its countdown.
    RC_LABEL(0x0377E0);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                   // 0377E0 MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kWreckCount, 0xA3189);    // 0377E4 MOVE.L #$A3189,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kWreckCode2, 0x31A50001); // 0377EC MOVE.L #$31A50001,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide1Request, 0x4);      // 0377F4 MOVE.W #$4,4(A4)
    RC_BRA_FWD(0x0377FA, 0x03785C);                                                      // 0377FA BRA.W gun2
    RC_LABEL(0x0377FE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                     // 0377FE TST.W 16(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x037802, 0x03785C);                                    // 037802 BEQ.W gun2
    RC_JSR_L(0x03780C, rc_bullets_cancel_award);                                         // 037806 JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                  // 03780C SUBQ.W #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037810, 0x03785C);                                    // 037810 BNE.W gun2
    // The wreck's tiles into the picture.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x60024C);                                        // 037814 LEA ($60024C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A000000);                         // 03781A MOVE.L #$5A000000,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 18));                  // 037820 MOVE.W 18(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);                                                    // 037824 MOVEQ #4,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 037826 MOVEQ #4,D3
    RC_BSR(0x03782C, rc_layer1_cell_block);                                                         // 037828 BSR.W rc_layer1_cell_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6004C4);                                        // 03782C LEA ($6004C4).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A000000);                         // 037832 MOVE.L #$5A000000,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 20));                  // 037838 MOVE.W 20(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                    // 03783C MOVEQ #2,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03783E MOVEQ #0,D3
    RC_JSR_L(0x037846, rc_tile_block_seq_128w);                                          // 037840 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckKeep));                      // 037846 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03784A, 0x03785C);                                     // 03784A BNE.S gun2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x60004C);                                        // 03784C LEA ($60004C).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 3);                                                    // 037852 MOVEQ #3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);                                                    // 037854 MOVEQ #3,D3
    RC_JSR_L(0x03785C, rc_tile_block_clear_128w);                                        // 037856 JSR rc_tile_block_clear_128w
    // ---- Gun 2 (part 2) ----
    RC_LABEL(0x03785C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 03785C LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 037860 TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037864, 0x03799E);                                    // 037864 BMI.W g2_dead
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[4] + kPosition)); // 037868 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                             // 03786E MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 037870 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037872, 0x0378B2);                                     // 037872 BEQ.S g2_sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                 // 037874 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                 // 037878 MOVEQ #$10,D0
    RC_JSR_L(0x037880, rc_score_award);                                                  // 03787A JSR rc_score_award
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);               // 037880 BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037886, 0x03788E);                                     // 037886 BEQ.S g2_strength
    RC_JSR_L(0x03788E, rc_staging_a_add_obj);                                            // 037888 JSR rc_staging_a_add_obj
    RC_LABEL(0x03788E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 03788E TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x037892, 0x0378DE);                                     // 037892 BPL.S g2_state
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x4000);                             // 037894 MOVE.L #$4000,D0
    RC_JSR_L(0x0378A0, rc_kill_award_chain);                                             // 03789A JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1000);               // 0378A0 SUBI.L #$1000,22(A5)
    RC_JSR_L(0x0378AE, rc_bullets_cancel_award);                                         // 0378A8 JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x0378AE, 0x03798A);                                                      // 0378AE BRA.W g2_mark
    RC_LABEL(0x0378B2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));          // 0378B2 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A30);                             // 0378B6 MOVE.W #$2A30,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_PAIR_GUN_CODES);                          // 0378BA LEA (LARGE_F_PAIR_GUN_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 0378C0 MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));           // 0378C4 MOVE.W 6(A4),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x800);                                      // 0378C8 SUBI.W #$800,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));       // 0378CC MOVE.W 8(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1440);                                     // 0378D0 SUBI.W #$1440,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 0378D4 MOVE.W #$202,D5
    RC_JSR_L(0x0378DE, rc_sprite_add_regs);                                              // 0378D8 JSR rc_sprite_add_regs
    RC_LABEL(0x0378DE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 0378DE TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0378E2, 0x03798A);                                    // 0378E2 BMI.W g2_mark
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 0378E6 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0378EA, 0x03796E);                                    // 0378EA BNE.W g2_anim
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 0378EE TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0378F2, 0x03796E);                                    // 0378F2 BNE.W g2_anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kGun2Count, 1);                   // 0378F6 SUBQ.B #1,932(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0378FA, 0x03796E);                                    // 0378FA BCC.W g2_anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kGun2Count, RB(CPU.a[4] + kGun2Count + 1)); // 0378FE MOVE.B 933(A4),932(A4)
    // Two pairs of bullets, each pair half a turn apart, the second a quarter turn on.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition));           // 037904 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x200);                                      // 037908 SUBI.W #$200,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 03790C SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition + 2));       // 03790E MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0xF00);                                      // 037912 SUBI.W #$F00,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFireDir));            // 037916 MOVE.B 31(A6),D1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 03791A MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                         // 03791C MOVE.L #$FFF70000,D0
    RC_JSR_L(0x037928, rc_bullet_alloc_fine);                                            // 037922 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x80);                                       // 037928 ADDI.B #$80,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                         // 03792C MOVE.L #$FFF70000,D0
    RC_JSR_L(0x037938, rc_bullet_alloc_fine);                                            // 037932 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition));           // 037938 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x580);                                      // 03793C SUBI.W #$580,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 037940 SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition + 2));       // 037942 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x11C0);                                     // 037946 SUBI.W #$11C0,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 0x40);                                       // 03794A SUBI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0000);                         // 03794E MOVE.L #$FFFB0000,D0
    RC_JSR_L(0x03795A, rc_bullet_alloc_fine);                                            // 037954 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x80);                                       // 03795A ADDI.B #$80,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0000);                         // 03795E MOVE.L #$FFFB0000,D0
    RC_JSR_L(0x03796A, rc_bullet_alloc_fine);                                            // 037964 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kFireDir, 4);                     // 03796A ADDQ.B #4,31(A6)
    RC_LABEL(0x03796E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                   // 03796E SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037972, 0x037986);                                     // 037972 BCC.S g2_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 0x1);         // 037974 MOVE.B #$1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                   // 03797A SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03797E, 0x037986);                                     // 03797E BCC.S g2_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 0x12);        // 037980 MOVE.W #$12,28(A6)
    RC_LABEL(0x037986);
    RC_BRA_FWD(0x037986, 0x037A06);                                                      // 037986 BRA.W gun3
    // Down: its wreck-effect request, then the bullet cancels for its countdown.
    RC_LABEL(0x03798A);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                   // 03798A MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckCount, 0x8);        // 03798E MOVE.W #$8,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide1Request, 0x8);      // 037994 MOVE.W #$8,4(A4)
    RC_BRA_FWD(0x03799A, 0x037A06);                                                      // 03799A BRA.W gun3
    RC_LABEL(0x03799E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                     // 03799E TST.W 16(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0379A2, 0x037A06);                                    // 0379A2 BEQ.W gun3
    RC_JSR_L(0x0379AC, rc_bullets_cancel_award);                                         // 0379A6 JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                  // 0379AC SUBQ.W #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0379B0, 0x037A06);                                    // 0379B0 BNE.W gun3
    // The wreck's tiles into the picture.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6004B4);                                        // 0379B4 LEA ($6004B4).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A0031D2);                         // 0379BA MOVE.L #$5A0031D2,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 0379C0 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 0379C2 MOVEQ #4,D3
    RC_JSR_L(0x0379CA, rc_tile_block_seq_128w);                                          // 0379C4 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600430);                                        // 0379CA LEA ($600430).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A0031E1);                         // 0379D0 MOVE.L #$5A0031E1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                    // 0379D6 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 0379D8 MOVEQ #4,D3
    RC_JSR_L(0x0379E0, rc_tile_block_seq_128w);                                          // 0379DA JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6003A8);                                        // 0379E0 LEA ($6003A8).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A0031F0);                         // 0379E6 MOVE.L #$5A0031F0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 0379EC MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 0379EE MOVEQ #4,D3
    RC_JSR_L(0x0379F6, rc_tile_block_seq_128w);                                          // 0379F0 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6003A4);                                        // 0379F6 LEA ($6003A4).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 6);                                                    // 0379FC MOVEQ #6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 0379FE MOVEQ #4,D3
    RC_JSR_L(0x037A06, rc_tile_block_clear_128w);                                        // 037A00 JSR rc_tile_block_clear_128w
    // ---- Gun 3 (part 3) ----
    RC_LABEL(0x037A06);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 037A06 LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 037A0A TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037A0E, 0x037C46);                                    // 037A0E BMI.W g3_dead
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[4] + kPosition)); // 037A12 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                             // 037A18 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 037A1A AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037A1C, 0x037A5C);                                     // 037A1C BEQ.S g3_sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                 // 037A1E ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                 // 037A22 MOVEQ #$10,D0
    RC_JSR_L(0x037A2A, rc_score_award);                                                  // 037A24 JSR rc_score_award
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);               // 037A2A BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037A30, 0x037A38);                                     // 037A30 BEQ.S g3_strength
    RC_JSR_L(0x037A38, rc_staging_a_add_obj);                                            // 037A32 JSR rc_staging_a_add_obj
    RC_LABEL(0x037A38);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 037A38 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x037A3C, 0x037A88);                                     // 037A3C BPL.S g3_state
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x6000);                             // 037A3E MOVE.L #$6000,D0
    RC_JSR_L(0x037A4A, rc_kill_award_chain);                                             // 037A44 JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1400);               // 037A4A SUBI.L #$1400,22(A5)
    RC_JSR_L(0x037A58, rc_bullets_cancel_award);                                         // 037A52 JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x037A58, 0x037C32);                                                      // 037A58 BRA.W g3_mark
    RC_LABEL(0x037A5C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));          // 037A5C MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A30);                             // 037A60 MOVE.W #$2A30,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_CORE_CODES);                              // 037A64 LEA (LARGE_F_CORE_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 037A6A MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));           // 037A6E MOVE.W 6(A4),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x300);                                      // 037A72 ADDI.W #$300,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));       // 037A76 MOVE.W 8(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1340);                                     // 037A7A SUBI.W #$1340,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 037A7E MOVE.W #$202,D5
    RC_JSR_L(0x037A88, rc_sprite_add_regs);                                              // 037A82 JSR rc_sprite_add_regs
    RC_LABEL(0x037A88);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 037A88 TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037A8C, 0x037C32);                                    // 037A8C BMI.W g3_mark
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 037A90 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037A94, 0x037C16);                                    // 037A94 BNE.W g3_anim
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState1);               // 037A98 CMPI.W #4,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037A9E, 0x037C16);                                    // 037A9E BNE.W g3_anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kGun3Count, 1);                   // 037AA2 SUBQ.B #1,938(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x037AA6, 0x037C16);                                    // 037AA6 BCC.W g3_anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kGun3Count, RB(CPU.a[4] + kGun3Count + 1)); // 037AAA MOVE.B 939(A4),938(A4)
    // The whip: ten bullets fanning out four steps apart, swinging eight steps a volley;
    // with gun 6 down it fires gun 6's series as well.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPosition));           // 037AB0 MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                         // 037AB4 EXT.L D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0780);                                     // 037AB6 ADDI.W #$780,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kPosition + 2));       // 037ABA MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                         // 037ABE EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0xF40);                                      // 037AC0 SUBI.W #$F40,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                            // 037AC4 MOVE.W D0,D6
    RC_CYC(VXM_T_SWAP); swap(6);                                                         // 037AC6 SWAP D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                            // 037AC8 MOVE.W D1,D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFireDir));            // 037ACA MOVE.B 31(A6),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[6]);                            // 037ACE MOVE.L D6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 037AD0 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0003001B);                         // 037AD2 MOVE.L #$0003001B,D0
    RC_JSR_L(0x037ADE, rc_bullet_alloc_fine);                                            // 037AD8 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0001001B);                         // 037ADE MOVE.L #$0001001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037AE4 ADDQ.B #4,D1
    RC_JSR_L(0x037AEC, rc_bullet_alloc_fine);                                            // 037AE6 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFF001B);                         // 037AEC MOVE.L #$FFFF001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037AF2 ADDQ.B #4,D1
    RC_JSR_L(0x037AFA, rc_bullet_alloc_fine);                                            // 037AF4 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD001B);                         // 037AFA MOVE.L #$FFFD001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B00 ADDQ.B #4,D1
    RC_JSR_L(0x037B08, rc_bullet_alloc_fine);                                            // 037B02 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB001B);                         // 037B08 MOVE.L #$FFFB001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B0E ADDQ.B #4,D1
    RC_JSR_L(0x037B16, rc_bullet_alloc_fine);                                            // 037B10 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF9001B);                         // 037B16 MOVE.L #$FFF9001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B1C ADDQ.B #4,D1
    RC_JSR_L(0x037B24, rc_bullet_alloc_fine);                                            // 037B1E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF7001B);                         // 037B24 MOVE.L #$FFF7001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B2A ADDQ.B #4,D1
    RC_JSR_L(0x037B32, rc_bullet_alloc_fine);                                            // 037B2C JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF5001B);                         // 037B32 MOVE.L #$FFF5001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B38 ADDQ.B #4,D1
    RC_JSR_L(0x037B40, rc_bullet_alloc_fine);                                            // 037B3A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF3001B);                         // 037B40 MOVE.L #$FFF3001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B46 ADDQ.B #4,D1
    RC_JSR_L(0x037B4E, rc_bullet_alloc_fine);                                            // 037B48 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF1001B);                         // 037B4E MOVE.L #$FFF1001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B54 ADDQ.B #4,D1
    RC_JSR_L(0x037B5C, rc_bullet_alloc_fine);                                            // 037B56 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 0);                   // 037B5C BTST #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x037B62, 0x037B6A);                                     // 037B62 BNE.S g3_w_up
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 31, 8);                           // 037B64 SUBQ.B #8,31(A6)
    RC_BRA_FWD(0x037B68, 0x037B6E);                                                      // 037B68 BRA.S g3_w_turned
    RC_LABEL(0x037B6A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + 31, 8);                           // 037B6A ADDQ.B #8,31(A6)
    RC_LABEL(0x037B6E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kCore2Flags));                     // 037B6E TST.B 193(A4)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x037B72, 0x037C16);                                    // 037B72 BPL.W g3_anim
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kCore2Dir));           // 037B76 MOVE.B 223(A4),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF5001B);                         // 037B7A MOVE.L #$FFF5001B,D0
    RC_JSR_L(0x037B86, rc_bullet_alloc_fine);                                            // 037B80 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF7001B);                         // 037B86 MOVE.L #$FFF7001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B8C ADDQ.B #4,D1
    RC_JSR_L(0x037B94, rc_bullet_alloc_fine);                                            // 037B8E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF9001B);                         // 037B94 MOVE.L #$FFF9001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037B9A ADDQ.B #4,D1
    RC_JSR_L(0x037BA2, rc_bullet_alloc_fine);                                            // 037B9C JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB001B);                         // 037BA2 MOVE.L #$FFFB001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BA8 ADDQ.B #4,D1
    RC_JSR_L(0x037BB0, rc_bullet_alloc_fine);                                            // 037BAA JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD001B);                         // 037BB0 MOVE.L #$FFFD001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BB6 ADDQ.B #4,D1
    RC_JSR_L(0x037BBE, rc_bullet_alloc_fine);                                            // 037BB8 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFF001B);                         // 037BBE MOVE.L #$FFFF001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BC4 ADDQ.B #4,D1
    RC_JSR_L(0x037BCC, rc_bullet_alloc_fine);                                            // 037BC6 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0001001B);                         // 037BCC MOVE.L #$0001001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BD2 ADDQ.B #4,D1
    RC_JSR_L(0x037BDA, rc_bullet_alloc_fine);                                            // 037BD4 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0003001B);                         // 037BDA MOVE.L #$0003001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BE0 ADDQ.B #4,D1
    RC_JSR_L(0x037BE8, rc_bullet_alloc_fine);                                            // 037BE2 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0005001B);                         // 037BE8 MOVE.L #$0005001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BEE ADDQ.B #4,D1
    RC_JSR_L(0x037BF6, rc_bullet_alloc_fine);                                            // 037BF0 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0007001B);                         // 037BF6 MOVE.L #$0007001B,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                          // 037BFC ADDQ.B #4,D1
    RC_JSR_L(0x037C04, rc_bullet_alloc_fine);                                            // 037BFE JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + 193), 0);                 // 037C04 BTST #0,193(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x037C0A, 0x037C12);                                     // 037C0A BNE.S g3_v_up
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + 223, 7);                          // 037C0C SUBQ.B #7,223(A4)
    RC_BRA_FWD(0x037C10, 0x037C16);                                                      // 037C10 BRA.S g3_v_turned
    RC_LABEL(0x037C12);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + 223, 7);                          // 037C12 ADDQ.B #7,223(A4)
    RC_LABEL(0x037C16);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                   // 037C16 SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037C1A, 0x037C2E);                                     // 037C1A BCC.S g3_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 0x1);         // 037C1C MOVE.B #$1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                   // 037C22 SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037C26, 0x037C2E);                                     // 037C26 BCC.S g3_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 0x12);        // 037C28 MOVE.W #$12,28(A6)
    RC_LABEL(0x037C2E);
    RC_BRA_FWD(0x037C2E, 0x037C88);                                                      // 037C2E BRA.W gun4
    // Down: its wreck-effect request, then the bullet cancels for its countdown.
    RC_LABEL(0x037C32);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                   // 037C32 MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckCount, 0x6);        // 037C36 MOVE.W #$6,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide1Request, 0xC);      // 037C3C MOVE.W #$C,4(A4)
    RC_BRA_FWD(0x037C42, 0x037C88);                                                      // 037C42 BRA.W gun4
    RC_LABEL(0x037C46);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                     // 037C46 TST.W 16(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x037C4A, 0x037C88);                                    // 037C4A BEQ.W gun4
    RC_JSR_L(0x037C54, rc_bullets_cancel_award);                                         // 037C4E JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                  // 037C54 SUBQ.W #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037C58, 0x037C88);                                    // 037C58 BNE.W gun4
    // The wreck's tiles into the picture.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600544);                                        // 037C5C LEA ($600544).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A0031B7);                         // 037C62 MOVE.L #$5A0031B7,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                    // 037C68 MOVEQ #2,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);                                                    // 037C6A MOVEQ #3,D3
    RC_JSR_L(0x037C72, rc_tile_block_seq_128w);                                          // 037C6C JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6004B8);                                        // 037C72 LEA ($6004B8).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A0031C8);                         // 037C78 MOVE.L #$5A0031C8,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 037C7E MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 037C80 MOVEQ #4,D3
    RC_JSR_L(0x037C88, rc_tile_block_seq_128w);                                          // 037C82 JSR rc_tile_block_seq_128w
    // ---- Gun 4 (part 4) ----
    RC_LABEL(0x037C88);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 037C88 LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 037C8C TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037C90, 0x037E0C);                                    // 037C90 BMI.W g4_dead
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[4] + kPosition)); // 037C94 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                             // 037C9A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 037C9C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037C9E, 0x037CDE);                                     // 037C9E BEQ.S g4_sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                 // 037CA0 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                 // 037CA4 MOVEQ #$10,D0
    RC_JSR_L(0x037CAC, rc_score_award);                                                  // 037CA6 JSR rc_score_award
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);               // 037CAC BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037CB2, 0x037CBA);                                     // 037CB2 BEQ.S g4_strength
    RC_JSR_L(0x037CBA, rc_staging_a_add_obj);                                            // 037CB4 JSR rc_staging_a_add_obj
    RC_LABEL(0x037CBA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 037CBA TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x037CBE, 0x037D0A);                                     // 037CBE BPL.S g4_state
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5000);                             // 037CC0 MOVE.L #$5000,D0
    RC_JSR_L(0x037CCC, rc_kill_award_chain);                                             // 037CC6 JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1200);               // 037CCC SUBI.L #$1200,22(A5)
    RC_JSR_L(0x037CDA, rc_bullets_cancel_award);                                         // 037CD4 JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x037CDA, 0x037DEE);                                                      // 037CDA BRA.W g4_mark
    RC_LABEL(0x037CDE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));          // 037CDE MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A34);                             // 037CE2 MOVE.W #$2A34,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_FAN_GUN_CODES);                           // 037CE6 LEA (LARGE_F_FAN_GUN_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 037CEC MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));           // 037CF0 MOVE.W 6(A4),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x9C0);                                      // 037CF4 ADDI.W #$9C0,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));       // 037CF8 MOVE.W 8(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1980);                                     // 037CFC ADDI.W #$1980,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 037D00 MOVE.W #$202,D5
    RC_JSR_L(0x037D0A, rc_sprite_add_regs);                                              // 037D04 JSR rc_sprite_add_regs
    RC_LABEL(0x037D0A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 037D0A TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037D0E, 0x037DEE);                                    // 037D0E BMI.W g4_mark
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 037D12 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037D16, 0x037DD2);                                    // 037D16 BNE.W g4_anim
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 037D1A TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037D1E, 0x037DD2);                                    // 037D1E BNE.W g4_anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kGun4Count, 1);                   // 037D22 SUBQ.B #1,940(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x037D26, 0x037DD2);                                    // 037D26 BCC.W g4_anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kGun4Count, RB(CPU.a[4] + kGun4Count + 1)); // 037D2A MOVE.B 941(A4),940(A4)
    // The fan: twenty bullets, four groups of five a quarter turn apart, the speeds
    // rising and falling in turn.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition));           // 037D30 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xDC0);                                      // 037D34 ADDI.W #$DC0,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 037D38 SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition + 2));       // 037D3A MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x1D80);                                     // 037D3E ADDI.W #$1D80,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFireDir));            // 037D42 MOVE.B 31(A6),D1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 037D46 MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                    // 037D48 MOVEQ #1,D7
    RC_LABEL(0x037D4A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020011);                         // 037D4A MOVE.L #$00020011,D0
    RC_JSR_L(0x037D56, rc_bullet_alloc_fine);                                            // 037D50 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00050011);                         // 037D56 MOVE.L #$00050011,D0
    RC_JSR_L(0x037D62, rc_bullet_alloc_fine);                                            // 037D5C JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00080011);                         // 037D62 MOVE.L #$00080011,D0
    RC_JSR_L(0x037D6E, rc_bullet_alloc_fine);                                            // 037D68 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000B0011);                         // 037D6E MOVE.L #$000B0011,D0
    RC_JSR_L(0x037D7A, rc_bullet_alloc_fine);                                            // 037D74 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000E0011);                         // 037D7A MOVE.L #$000E0011,D0
    RC_JSR_L(0x037D86, rc_bullet_alloc_fine);                                            // 037D80 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 037D86 ADDI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000E0011);                         // 037D8A MOVE.L #$000E0011,D0
    RC_JSR_L(0x037D96, rc_bullet_alloc_fine);                                            // 037D90 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000B0011);                         // 037D96 MOVE.L #$000B0011,D0
    RC_JSR_L(0x037DA2, rc_bullet_alloc_fine);                                            // 037D9C JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00080011);                         // 037DA2 MOVE.L #$00080011,D0
    RC_JSR_L(0x037DAE, rc_bullet_alloc_fine);                                            // 037DA8 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00050011);                         // 037DAE MOVE.L #$00050011,D0
    RC_JSR_L(0x037DBA, rc_bullet_alloc_fine);                                            // 037DB4 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020011);                         // 037DBA MOVE.L #$00020011,D0
    RC_JSR_L(0x037DC6, rc_bullet_alloc_fine);                                            // 037DC0 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x40);                                       // 037DC6 ADDI.B #$40,D1
    RC_DBRA(7, 0x037DCA, 0x037D4A);                                                      // 037DCA DBRA D7,fan
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireDir, 6);                     // 037DCE SUBQ.B #6,31(A6)
    RC_LABEL(0x037DD2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                   // 037DD2 SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037DD6, 0x037DEA);                                     // 037DD6 BCC.S g4_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 0x1);         // 037DD8 MOVE.B #$1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                   // 037DDE SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037DE2, 0x037DEA);                                     // 037DE2 BCC.S g4_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 0x12);        // 037DE4 MOVE.W #$12,28(A6)
    RC_LABEL(0x037DEA);
    RC_BRA_FWD(0x037DEA, 0x037E6A);                                                      // 037DEA BRA.W gun5
    // Down: its wreck-effect request, then the bullet cancels for its countdown.
    RC_LABEL(0x037DEE);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                   // 037DEE MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kWreckCount, 0xA3241);    // 037DF2 MOVE.L #$A3241,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kWreckCode2, 0x325D0001); // 037DFA MOVE.L #$325D0001,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide2Request, 0x10);     // 037E02 MOVE.W #$10,12(A4)
    RC_BRA_FWD(0x037E08, 0x037E6A);                                                      // 037E08 BRA.W gun5
    RC_LABEL(0x037E0C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                     // 037E0C TST.W 16(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x037E10, 0x037E6A);                                    // 037E10 BEQ.W gun5
    RC_JSR_L(0x037E1A, rc_bullets_cancel_award);                                         // 037E14 JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                  // 037E1A SUBQ.W #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037E1E, 0x037E6A);                                    // 037E1E BNE.W gun5
    // The wreck's tiles into the picture.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600B4C);                                        // 037E22 LEA ($600B4C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A000000);                         // 037E28 MOVE.L #$5A000000,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 18));                  // 037E2E MOVE.W 18(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);                                                    // 037E32 MOVEQ #4,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 037E34 MOVEQ #4,D3
    RC_BSR(0x037E3A, rc_layer1_cell_block);                                                         // 037E36 BSR.W rc_layer1_cell_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600AC4);                                        // 037E3A LEA ($600AC4).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A000000);                         // 037E40 MOVE.L #$5A000000,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 20));                  // 037E46 MOVE.W 20(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                    // 037E4A MOVEQ #2,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 037E4C MOVEQ #0,D3
    RC_JSR_L(0x037E54, rc_tile_block_seq_128w);                                          // 037E4E JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckKeep));                      // 037E54 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x037E58, 0x037E6A);                                     // 037E58 BNE.S gun5
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600DCC);                                        // 037E5A LEA ($600DCC).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 3);                                                    // 037E60 MOVEQ #3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);                                                    // 037E62 MOVEQ #3,D3
    RC_JSR_L(0x037E6A, rc_tile_block_clear_128w);                                        // 037E64 JSR rc_tile_block_clear_128w
    // ---- Gun 5 (part 5) ----
    RC_LABEL(0x037E6A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 037E6A LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 037E6E TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037E72, 0x037FAC);                                    // 037E72 BMI.W g5_dead
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[4] + kPosition)); // 037E76 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                             // 037E7C MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                          // 037E7E AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037E80, 0x037EC0);                                     // 037E80 BEQ.S g5_sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                 // 037E82 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                 // 037E86 MOVEQ #$10,D0
    RC_JSR_L(0x037E8E, rc_score_award);                                                  // 037E88 JSR rc_score_award
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);               // 037E8E BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x037E94, 0x037E9C);                                     // 037E94 BEQ.S g5_strength
    RC_JSR_L(0x037E9C, rc_staging_a_add_obj);                                            // 037E96 JSR rc_staging_a_add_obj
    RC_LABEL(0x037E9C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                       // 037E9C TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x037EA0, 0x037EEC);                                     // 037EA0 BPL.S g5_state
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5000);                             // 037EA2 MOVE.L #$5000,D0
    RC_JSR_L(0x037EAE, rc_kill_award_chain);                                             // 037EA8 JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1000);               // 037EAE SUBI.L #$1000,22(A5)
    RC_JSR_L(0x037EBC, rc_bullets_cancel_award);                                         // 037EB6 JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x037EBC, 0x037F98);                                                      // 037EBC BRA.W g5_mark
    RC_LABEL(0x037EC0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));          // 037EC0 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A34);                             // 037EC4 MOVE.W #$2A34,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_PAIR_GUN_CODES);                          // 037EC8 LEA (LARGE_F_PAIR_GUN_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 037ECE MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));           // 037ED2 MOVE.W 6(A4),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x800);                                      // 037ED6 SUBI.W #$800,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));       // 037EDA MOVE.W 8(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0xBC0);                                      // 037EDE ADDI.W #$BC0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                             // 037EE2 MOVE.W #$202,D5
    RC_JSR_L(0x037EEC, rc_sprite_add_regs);                                              // 037EE6 JSR rc_sprite_add_regs
    RC_LABEL(0x037EEC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 037EEC TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x037EF0, 0x037F98);                                    // 037EF0 BMI.W g5_mark
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                     // 037EF4 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037EF8, 0x037F7C);                                    // 037EF8 BNE.W g5_anim
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                          // 037EFC TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x037F00, 0x037F7C);                                    // 037F00 BNE.W g5_anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kGun5Count, 1);                   // 037F04 SUBQ.B #1,942(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x037F08, 0x037F7C);                                    // 037F08 BCC.W g5_anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kGun5Count, RB(CPU.a[4] + kGun5Count + 1)); // 037F0C MOVE.B 943(A4),942(A4)
    // Two pairs of bullets, each pair half a turn apart, the second a quarter turn on.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition));           // 037F12 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x200);                                      // 037F16 SUBI.W #$200,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 037F1A SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition + 2));       // 037F1C MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xE80);                                      // 037F20 ADDI.W #$E80,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFireDir));            // 037F24 MOVE.B 31(A6),D1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 037F28 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF50000);                         // 037F2A MOVE.L #$FFF50000,D0
    RC_JSR_L(0x037F36, rc_bullet_alloc_fine);                                            // 037F30 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x80);                                       // 037F36 ADDI.B #$80,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF50000);                         // 037F3A MOVE.L #$FFF50000,D0
    RC_JSR_L(0x037F46, rc_bullet_alloc_fine);                                            // 037F40 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition));           // 037F46 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x580);                                      // 037F4A SUBI.W #$580,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                         // 037F4E SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kPosition + 2));       // 037F50 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x1140);                                     // 037F54 ADDI.W #$1140,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 0x40);                                       // 037F58 SUBI.B #$40,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                         // 037F5C MOVE.L #$FFF70000,D0
    RC_JSR_L(0x037F68, rc_bullet_alloc_fine);                                            // 037F62 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x80);                                       // 037F68 ADDI.B #$80,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                         // 037F6C MOVE.L #$FFF70000,D0
    RC_JSR_L(0x037F78, rc_bullet_alloc_fine);                                            // 037F72 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireDir, 5);                     // 037F78 SUBQ.B #5,31(A6)
    RC_LABEL(0x037F7C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                   // 037F7C SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037F80, 0x037F94);                                     // 037F80 BCC.S g5_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 0x1);         // 037F82 MOVE.B #$1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                   // 037F88 SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x037F8C, 0x037F94);                                     // 037F8C BCC.S g5_anim_done
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 0x12);        // 037F8E MOVE.W #$12,28(A6)
    RC_LABEL(0x037F94);
    RC_BRA_BODY(0x037F94, 0x038014, vxm_large_f_part_pass, false);                       // 037F94 BRA.W gun6
    // Down: its wreck-effect request, then the bullet cancels for its countdown.
    RC_LABEL(0x037F98);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                   // 037F98 MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckCount, 0x8);        // 037F9C MOVE.W #$8,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide2Request, 0x14);     // 037FA2 MOVE.W #$14,12(A4)
    RC_BRA_BODY(0x037FA8, 0x038014, vxm_large_f_part_pass, false);                       // 037FA8 BRA.W gun6
    RC_LABEL(0x037FAC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                     // 037FAC TST.W 16(A6)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x037FB0, 0x038014, vxm_large_f_part_pass, false);     // 037FB0 BEQ.W gun6
    RC_JSR_L(0x037FBA, rc_bullets_cancel_award);                                         // 037FB4 JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                  // 037FBA SUBQ.W #1,16(A6)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x037FBE, 0x038014, vxm_large_f_part_pass, false);     // 037FBE BNE.W gun6
    // The wreck's tiles into the picture.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6008B4);                                        // 037FC2 LEA ($6008B4).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A00328A);                         // 037FC8 MOVE.L #$5A00328A,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 037FCE MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 037FD0 MOVEQ #4,D3
    RC_JSR_L(0x037FD8, rc_tile_block_seq_128w);                                          // 037FD2 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x600930);                                        // 037FD8 LEA ($600930).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A003299);                         // 037FDE MOVE.L #$5A003299,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                    // 037FE4 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 037FE6 MOVEQ #4,D3
    RC_JSR_L(0x037FEE, rc_tile_block_seq_128w);                                          // 037FE8 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6009A8);                                        // 037FEE LEA ($6009A8).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A0032A8);                         // 037FF4 MOVE.L #$5A0032A8,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                    // 037FFA MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                    // 037FFC MOVEQ #4,D3
    RC_JSR_L(0x038004, rc_tile_block_seq_128w);
    RC_TAIL_CALL(vxm_large_f_part_pass, true);                                           // 037FFE JSR rc_tile_block_seq_128w
}
