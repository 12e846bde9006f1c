// Large object F's part pass from 0x038004 to its frame's end: the side-2 core (record 6)
// with its spiral fans; record 7, which carries the object's life for the five central hit
// targets (the shared vitality, the time limit, the defeat, the colour of the nine central
// parts, the scheduled spawns and the state-4 attack); the records that trail the object
// by a frame, the state-driven gun (record 11), the two wings, parts 18-21, the scripted
// records 22 and 23, the position history and the two piece requests. The main runs into it from record 5's
// handler (at 0x038004 in the frame of record 5's wreck, at 0x038014 otherwise); the
// registers carry from step to step.
#include "s38_large_object_f.h"
#include "s38_part_pass.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_large_f;

namespace {

// PartRecord
constexpr uint32_t kFlags = 1, kCode = 4, kX = 6, kY = 8, kWreckCount = 16;
constexpr uint32_t kStrength = 24, kAnimCount = 26, kToggle = 27, kCoreLaunch = 27, kAnimIndex = 28;
constexpr uint32_t kVolleyCount = 31, kFanDir = 31;
constexpr uint32_t kHitBits = 0x1C;
// TaskRecord
constexpr uint32_t kTarget = 5, kVitality = 22, kTimeLimit = 26, kEntryCount = 30, kDeparture = 52;
// Block, from the head.
constexpr uint32_t kFanCount = 944, kFanReload = 945, kWobbleIndex = 859;
constexpr uint32_t kCore1Dir = 127;
// From record 7: the other hit targets (records 10, 24, 25, 27) and the nine parts that
// show the central colour (records 7, 10, 11, 22-27).
constexpr uint32_t kTargets[4] = {96, 544, 576, 640};
constexpr uint32_t kColours[9] = {2, 98, 130, 482, 514, 546, 578, 610, 642};
constexpr uint32_t kNormal = 0x20, kWeak = 0x22, kDefeated = 0x80;
// From record 8: the records that stand one frame behind the object (8, 9, 10, 11, 22, 23).
constexpr uint32_t kFollowers[6] = {6, 38, 70, 102, 454, 486};
// Record 8.
constexpr uint32_t kRearCount = 16, kRearReload = 17, kRearIndex = 18, kThreshold = 20;
// Record 11.
constexpr uint32_t kGunCount = 16, kGunIndex = 18, kVolley1 = 21, kBase1 = 22, kBase2 = 23, kBase3 = 24;
constexpr uint32_t kBurstCount11 = 28, kBurstReload = 29, kGunTally = 30;
constexpr uint32_t kVolley3Count = 955;
// The sweeps of record 11's three volley directions: countdown byte and reload, table,
// index word (in the block), the direction byte and the table's last entry.
struct Sweep {
    uint32_t count, reload, table, index, base, last;
};
constexpr Sweep kSweeps[3] = {{25, 2, LARGE_F_SWEEP1, 948, 22, 31},
                              {26, 4, LARGE_F_SWEEP2, 950, 23, 31},
                              {27, 8, LARGE_F_SWEEP3, 952, 24, 55}};
// The wings: the strength word (the second record's +26) and the second wing's shift.
constexpr uint32_t kWingStrength = 58, kWing2Shift = 0x1B0;
// Records 22 and 23.
constexpr uint32_t kScriptCount = 16, kScriptNext = 18, kScriptStart = 22;

// The central colour into the nine parts: MOVE.B D0,d16(A6) x 9 from `at`.
void central_colour() {
    for (uint32_t off : kColours) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + off, CPU.d[0]);
    }
}

}  // namespace

// A fan of ten fine-direction bullets of type 0x1B from D2, four steps apart from D1:
// MOVE.L #speed|$1B,D0 ; (ADDQ.B #4,D1) ; JSR (rc_bullet_alloc_fine).L, from `at`.
#define RC_CORE_FAN(at, first_speed, step)                                            \
    do {                                                                              \
        uint32_t ret_ = (at);                                                         \
        for (int i_ = 0; i_ < 10; ++i_) {                                             \
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4));                                     \
            move_l(0, (uint32_t)((first_speed) + (step) * i_) << 16 | 0x1B);          \
            if (i_ != 0) {                                                            \
                RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                           \
                ret_ += 2;                                                            \
            }                                                                         \
            ret_ += 12;                                                               \
            RC_JSR_L(ret_, rc_bullet_alloc_fine);                                     \
        }                                                                             \
    } while (0)

void vxm_large_f_part_pass(RC_TAIL_SCOPE, bool wreck_frame) {
    bool room = false, explode = false;
    uint32_t a0 = 0, shift = 0, explode_at = 0, v = 0;
    int wing = 0;
    if (!wreck_frame) goto L_0x038014;
    // Step 1, in record 5's wreck frame only: the 7 x 5 cells of side 2's rear picture.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6009A4);                                      // 038004 LEA ($6009A4).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 6);                                                   // 03800A MOVEQ #6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                   // 03800C MOVEQ #4,D3
    RC_JSR_L(0x038014, rc_tile_block_clear_128w);                                      // 03800E JSR rc_tile_block_clear_128w

    // ---- Record 6, side 2's core ----------------------------------------------------
    RC_LABEL(0x038014);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 038014 LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                         // 038018 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03801C, 0x038064);                                   // 03801C BPL.S standing
    // Destroyed: the bullets cancelled for six frames, then its wreck tiles.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                    // 03801E TST.W 16(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x038022, 0x0382C4);                                  // 038022 BEQ.W rec7
    RC_JSR_L(0x03802C, rc_bullets_cancel_award);                                       // 038026 JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                // 03802C SUBQ.W #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038030, 0x0382C4);                                  // 038030 BNE.W rec7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6008C4);                                      // 038034 LEA ($6008C4).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A00326F);                       // 03803A MOVE.L #$5A00326F,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                   // 038040 MOVEQ #2,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);                                                   // 038042 MOVEQ #3,D3
    RC_JSR_L(0x03804A, rc_tile_block_seq_128w);                                        // 038044 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6008B8);                                      // 03804A LEA ($6008B8).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A003280);                       // 038050 MOVE.L #$5A003280,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                   // 038056 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                   // 038058 MOVEQ #4,D3
    RC_JSR_L(0x038060, rc_tile_block_seq_128w);                                        // 03805A JSR rc_tile_block_seq_128w
    RC_BRA_FWD(0x038060, 0x0382C4);                                                    // 038060 BRA.W rec7
    RC_LABEL(0x038064);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[4] + kPosition));   // 038064 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                            // 03806A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                         // 03806C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03806E, 0x0380C6);                                   // 03806E BEQ.S sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                // 038070 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                // 038074 MOVEQ #$10,D0
    RC_JSR_L(0x03807C, rc_score_award);                                                // 038076 JSR rc_score_award
    // Hit in consecutive frames the core shows its own sprite every second frame.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);             // 03807C BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x038082, 0x0380A2);                                   // 038082 BEQ.S
    stage_part_a();                                                                     // 38084..3809C the part into list A
    RC_LABEL(0x0380A2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                      // 0380A2 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0380A6, 0x03810C);                                   // 0380A6 BPL.S defeated
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x6000);                           // 0380A8 MOVE.L #$6000,D0
    RC_JSR_L(0x0380B4, rc_kill_award_chain);                                           // 0380AE JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1400);             // 0380B4 SUBI.L #$1400,22(A5)
    RC_JSR_L(0x0380C2, rc_bullets_cancel_award);                                       // 0380BC JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x0380C2, 0x0382B4);                                                    // 0380C2 BRA.W mark
    // Not hit: its animated sprite straight into the sprite list, off the object's place.
    RC_LABEL(0x0380C6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));        // 0380C6 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A30);                           // 0380CA MOVE.W #$2A30,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_CORE_CODES);                            // 0380CE LEA (LARGE_F_CORE_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 0380D4 MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));         // 0380D8 MOVE.W 6(A4),D3
    RC_CYC(VXM_T_EXT); ext_l(3);                                                        // 0380DC EXT.L D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0300);                                   // 0380DE ADDI.W #$300,D3
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);                                             // 0380E2 LSR.W #6,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));     // 0380E4 MOVE.W 8(A4),D4
    RC_CYC(VXM_T_EXT); ext_l(4);                                                        // 0380E8 EXT.L D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0A80);                                   // 0380EA ADDI.W #$A80,D4
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(4, 6);                                             // 0380EE LSR.W #6,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                           // 0380F0 MOVE.W #$202,D5
    // A full sprite list takes nothing and keeps its pointer, at the same cycles.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));               // 0380F4 MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(CPU.a[0]);
    a0 = CPU.a[0];
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0, CPU.d[1]); else tst_w(CPU.d[1]);       // 0380FA MOVE.W D1,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 2, CPU.d[2]); else tst_w(CPU.d[2]);   // 0380FC MOVE.W D2,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 4, CPU.d[3]); else tst_w(CPU.d[3]);   // 0380FE MOVE.W D3,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 6, CPU.d[4]); else tst_w(CPU.d[4]);   // 038100 MOVE.W D4,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 8, CPU.d[5]); else tst_w(CPU.d[5]);   // 038102 MOVE.W D5,(A0)+
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) CPU.a[0] = a0 + 16;                        // 038104 ADDQ.L #6,A0
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);   // 038106 MOVE.L A0,(w_sprite_ptr).L
    RC_LABEL(0x03810C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 03810C TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x038110, 0x0382B4);                                  // 038110 BMI.W mark
    // The spiral fans, in state 1 of the fight only.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                    // 038114 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038118, 0x03829A);                                  // 038118 BNE.W anim
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState1);             // 03811C CMPI.W #4,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038122, 0x03829A);                                  // 038122 BNE.W anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFanCount, 1);                  // 038126 SUBQ.B #1,944(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03812A, 0x03829A);                                  // 03812A BCC.W anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kFanCount, RB(CPU.a[4] + kFanReload));   // 03812E MOVE.B 945(A4),944(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                // 038134 MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                        // 038138 EXT.L D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0780);                                   // 03813A ADDI.W #$780,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                // 03813E MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                        // 038142 EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0E80);                                   // 038144 ADDI.W #$E80,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                           // 038148 MOVE.W D0,D6
    RC_CYC(VXM_T_SWAP); swap(6);                                                        // 03814A SWAP D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                           // 03814C MOVE.W D1,D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFanDir));           // 03814E MOVE.B 31(A6),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[6]);                           // 038152 MOVE.L D6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 038154 MOVEQ #0,D3
    RC_CORE_FAN(0x038156, -11, 2);                                                     // 38156..381DA speeds -11 .. 7
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);            // 0381E0 BTST #0,1(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // 0381E6 BNE.S up
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFanDir, 7);                // 0381E8 SUBQ.B #7,31(A6)
        RC_BRA_FOLDED();                                                                // 0381EC BRA.S turned
    } else {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kFanDir, 7);                // 0381EE ADDQ.B #7,31(A6)
    }
    // With side 1's core down, this core fires that one's fan as well.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kCore1Flags));                    // 0381F2 TST.B 97(A4)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0381F6, 0x03829A);                                  // 0381F6 BPL.W anim
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kCore1Dir));         // 0381FA MOVE.B 127(A4),D1
    RC_CORE_FAN(0x0381FE, 3, -2);                                                      // 381FE..38282 speeds 3 .. -15
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kCore1Flags), 0);       // 038288 BTST #0,97(A4)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // 03828E BNE.S up
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kCore1Dir, 8);              // 038290 SUBQ.B #8,127(A4)
        RC_BRA_FOLDED();                                                                // 038294 BRA.S anim
    } else {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kCore1Dir, 8);              // 038296 ADDQ.B #8,127(A4)
    }
    RC_LABEL(0x03829A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                 // 03829A SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03829E, 0x0382C4);                                   // 03829E BCC.S rec7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 1);         // 0382A0 MOVE.B #1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                 // 0382A6 SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0382AA, 0x0382C4);                                   // 0382AA BCC.S rec7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 18);        // 0382AC MOVE.W #18,28(A6)
    RC_BRA_FWD(0x0382B2, 0x0382C4);                                                    // 0382B2 BRA.S rec7
    // Destroyed: six frames of cancels, then the wreck; side 2's core request.
    RC_LABEL(0x0382B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                 // 0382B4 MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckCount, 6);        // 0382B8 MOVE.W #6,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide2Request, 24);     // 0382BE MOVE.W #24,12(A4)

    // ---- Record 7: the shared vitality --------------------------------------------
    RC_LABEL(0x0382C4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0382C4 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[4] + kPosition));   // 0382C8 MOVE.L 6(A4),6(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 0382CE TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0382D2, 0x0385E2);                                  // 0382D2 BMI.W stage
    // The time limit stands while motion is frozen or bullets are held; its end keeps this
    // frame's hit marks for the next.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 0382D6 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0382DC, 0x0382EE);                                   // 0382DC BNE.S hits
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 0382DE TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0382E4, 0x0382EE);                                   // 0382E4 BNE.S hits
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTimeLimit, 1);                 // 0382E6 SUBQ.W #1,26(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0382EA, 0x038370);                                  // 0382EA BEQ.W beaten
    RC_LABEL(0x0382EE);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                     // 0382EE MOVE.B (A6),D1
    for (uint32_t off : kTargets) {                                                     // 382F0..382FC OR.B d16(A6),D1 x 4
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + off));
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kHitBits);                                  // 038300 ANDI.W #$1C,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x038304, 0x03842C);                                  // 038304 BEQ.W calm
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                 // 038308 MOVEQ #-29,D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                   // 03830A AND.B D0,(A6)
    for (uint32_t off : kTargets) {                                                     // 3830C..38318 AND.B D0,d16(A6) x 4
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + off, CPU.d[0]);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                // 03831C MOVEQ #$10,D0
    RC_JSR_L(0x038324, rc_score_award);                                                // 03831E JSR rc_score_award
    hit_flash();                                                                        // 38324..38330 the hit flash into D0
    // The frame's damage: what the hit pass took from the five strengths, which go back
    // to full, so that no part ever runs out of its own.
    RC_CYC(vxm_t_move(EA_IMM, EA_AN, 4)); movea_l(2, 0x00027FFB);                      // 038334 MOVEA.L #$27FFB,A2
    RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(CPU.a[6] + kStrength));                // 03833A SUBA.W 24(A6),A2
    for (uint32_t off : kTargets) {                                                     // 3833E..3834A SUBA.W d16(A6),A2 x 4
        RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(CPU.a[6] + off + kStrength));
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x7FFF);                           // 03834E MOVE.W #$7FFF,D7
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kStrength, CPU.d[7]);    // 038352 MOVE.W D7,24(A6)
    for (uint32_t off : kTargets) {                                                     // 38356..38362 MOVE.W D7,d16(A6) x 4
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + off + kStrength, CPU.d[7]);
    }
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[2]);                           // 038366 MOVE.L A2,D2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[2]);      // 038368 SUB.L D2,22(A5)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x03836C, 0x038444);                                  // 03836C BPL.W colour
    // Beaten, by damage or by the time limit: no defeat in state 3, during the departure
    // or with no player alive; then the vitality comes back at 0x400.
    RC_LABEL(0x038370);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kDeparture));                     // 038370 TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x038374, 0x038388);                                   // 038374 BNE.S reprieve
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState3);             // 038376 CMPI.W #12,2(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03837C, 0x038388);                                   // 03837C BEQ.S reprieve
    RC_JSR_L(0x038384, rc_live_players_award_bits);                                    // 03837E JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                       // 038384 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x038386, 0x0383A2);                                   // 038386 BNE.S defeat
    RC_LABEL(0x038388);
    // D0 is kept: the flash of a hit frame, or 0 with no player alive.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, 0x400);      // 038388 MOVE.L #$400,22(A5)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTimeLimit));                     // 038390 TST.W 26(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038394, 0x038444);                                  // 038394 BNE.W colour
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTimeLimit, 180);       // 038398 MOVE.W #180,26(A5)
    RC_BRA_FWD(0x03839E, 0x03842C);                                                    // 03839E BRA.W calm
    RC_LABEL(0x0383A2);
    // The defeat: the award only when the vitality ran out, not the time.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTimeLimit));                     // 0383A2 TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0383A6, 0x0383B4);                                   // 0383A6 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x100000);                         // 0383A8 MOVE.L #$100000,D0
    RC_JSR_L(0x0383B4, rc_kill_award_chain);                                           // 0383AE JSR rc_kill_award_chain
    RC_LABEL(0x0383B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kDefeated);                        // 0383B4 MOVE.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[6], CPU.d[0]);                // 0383B8 MOVE.B D0,(A6)
    for (uint32_t off : kTargets) {                                                     // 383BA..383C6 MOVE.B D0,d16(A6) x 4
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + off, CPU.d[0]);
    }
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                  // 0383CA BSET #7,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_obj_defeated, 1);          // 0383D2 MOVE.W #1,(w_large_obj_defeated).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kState, 0xFFFC);        // 0383DA MOVE.W #$FFFC,2(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                             // 0383E0 MOVEQ #$20,D0
    central_colour();                                                                   // 383E2..38402 MOVE.B D0,d16(A6) x 9
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 800);       // 038406 MOVE.W #800,26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                // 03840C MOVE.L 6(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x00010030);                       // 038410 MOVE.L #$10030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x000A0020);                       // 038416 MOVE.L #$A0020,D3
    RC_JSR_L(0x038422, rc_explosion_burst);                                            // 03841C JSR rc_explosion_burst
    RC_JSR_L(0x038428, rc_explosion_burst);                                            // 038422 JSR rc_explosion_burst
    RC_BRA_FWD(0x038428, 0x0385E2);                                                    // 038428 BRA.W stage
    // No hit: the low-vitality blink, two frames in sixteen.
    RC_LABEL(0x03842C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                             // 03842C MOVEQ #$20,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), 0xE000);           // 03842E CMPI.L #$E000,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x038436, 0x038444);                                   // 038436 BCC.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                  // 038438 MOVEQ #14,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                   // 03843A AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x038440, 0x038444);                                   // 038440 BNE.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(0, kWeak);                                               // 038442 MOVEQ #$22,D0
    RC_LABEL(0x038444);
    central_colour();                                                                   // 38444..38464 MOVE.B D0,d16(A6) x 9
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));         // 038468 MOVE.L 22(A5),D0
    RC_JSR_L(0x038472, rc_spawn_list_step_l);                                          // 03846C JSR rc_spawn_list_step_l
    // State 4's attack: aimed volleys and four launches of kind 0xC0.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState4);             // 038472 CMPI.W #16,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038478, 0x0385BA);                                  // 038478 BNE.W anim
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 03847C TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038482, 0x0385BA);                                  // 038482 BNE.W anim
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 038486 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03848C, 0x0385BA);                                  // 03848C BNE.W anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kVolleyCount, 1);               // 038490 SUBQ.B #1,31(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x038494, 0x038536);                                  // 038494 BCC.W launch
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolleyCount, 6);       // 038498 MOVE.B #6,31(A6)
    RC_BSR(0x0384A2, rc_player_pos6_max);                                              // 03849E BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4400);                             // 0384A2 CMPI.W #$4400,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0384A6, 0x0384AE);                                   // 0384A6 BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolleyCount, 1);       // 0384A8 MOVE.B #1,31(A6)
    RC_LABEL(0x0384AE);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 0384AE BCHG #0,5(A5)
    RC_JSR_L(0x0384BA, rc_dir_to_player_64);                                           // 0384B4 JSR rc_dir_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0384BA, 0x0385BA);                                  // 0384BA BCS.W anim: no player
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                           // 0384BE MOVE.W D1,D7
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                // 0384C0 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x04800000);                               // 0384C4 SUBI.L #$04800000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 0384CA MOVEQ #0,D3
    // Every second volley one more bullet, spread at random.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kFlags, 0);              // 0384CC BCHG #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0384D2, 0x0384EA);                                   // 0384D2 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60011);                       // 0384D4 MOVE.L #$FFF60011,D0
    RC_JSR_L(0x0384E0, rc_random_byte_d5);                                             // 0384DA JSR rc_random_byte_d5
    RC_CYC(vxm_t_shift(1, 1)); asr_b(5, 1);                                             // 0384E0 ASR.B #1,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                              // 0384E2 ADD.B D5,D1
    RC_JSR_L(0x0384EA, rc_bullet_alloc);                                               // 0384E4 JSR rc_bullet_alloc
    RC_LABEL(0x0384EA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kWobbleIndex, 2);               // 0384EA SUBQ.B #2,859(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0384EE, 0x0384F6);                                   // 0384EE BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kWobbleIndex, 78);      // 0384F0 MOVE.B #78,859(A4)
    RC_LABEL(0x0384F6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                           // 0384F6 MOVE.W D7,D1
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                   // 0384F8 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[4] + kWobbleIndex));      // 0384FA MOVE.B 859(A4),D5
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_WOBBLE);                                // 0384FE LEA (LARGE_F_WOBBLE).L,A0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[5])));     // 038504 ADD.W 0(A0,D5.W),D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3F);                                      // 038508 ANDI.W #$3F,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80000);                       // 03850C MOVE.L #$FFF80000,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 10);                                       // 038512 ADDI.W #10,D1
    RC_JSR_L(0x03851C, rc_bullet_alloc);                                               // 038516 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 3);                                        // 03851C ADDQ.W #3,D1
    RC_JSR_L(0x038524, rc_bullet_alloc);                                               // 03851E JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 23);                                       // 038524 SUBI.W #23,D1
    RC_JSR_L(0x03852E, rc_bullet_alloc);                                               // 038528 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 3);                                        // 03852E SUBQ.W #3,D1
    RC_JSR_L(0x038536, rc_bullet_alloc);                                               // 038530 JSR rc_bullet_alloc
    RC_LABEL(0x038536);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCoreLaunch, 1);               // 038536 SUBQ.B #1,27(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03853A, 0x0385BA);                                  // 03853A BCC.W anim
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreLaunch, 20);      // 03853E MOVE.B #20,27(A6)
    RC_JSR_L(0x03854A, rc_random_byte);                                                // 038544 JSR rc_random_byte: its value unused
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 03854A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xC0000000);                       // 03854C MOVE.L #$C0000000,D3
    // Four launches; the block's other bytes as earlier launches left them.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 038552 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x4010);     // 038558 MOVE.W #$4010,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x14);       // 03855C MOVE.B #$14,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x20);       // 038560 MOVE.B #$20,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0xC0);                   // 038564 MOVE.B #$C0,(A0)
    RC_JSR_L(0x03856E, rc_task_start_with_block);                                      // 038568 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 03856E LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x3016);     // 038574 MOVE.W #$3016,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x10);       // 038578 MOVE.B #$10,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x21);                   // 03857C MOVE.B #$21,(A0)
    RC_JSR_L(0x038586, rc_task_start_with_block);                                      // 038580 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 038586 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x4030);     // 03858C MOVE.W #$4030,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x14);       // 038590 MOVE.B #$14,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x20);       // 038594 MOVE.B #$20,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x40);                   // 038598 MOVE.B #$40,(A0)
    RC_JSR_L(0x0385A2, rc_task_start_with_block);                                      // 03859C JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 0385A2 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x302A);     // 0385A8 MOVE.W #$302A,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x10);       // 0385AC MOVE.B #$10,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x1F);                   // 0385B0 MOVE.B #$1F,(A0)
    RC_JSR_L(0x0385BA, rc_task_start_with_block);                                      // 0385B4 JSR rc_task_start_with_block
    RC_LABEL(0x0385BA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                 // 0385BA SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0385BE, 0x0385E2);                                   // 0385BE BCC.S stage
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 2);         // 0385C0 MOVE.B #2,26(A6)
    table_code_step(LARGE_F_CENTRE_CODES, kAnimIndex, 6);                               // 385C6..385DC the next code
    RC_LABEL(0x0385E2);
    stage_part_a();                                                                     // 385E2..385FA record 7 into list A

    // ---- Records 8, 9, 10: one frame behind the object ------------------------------
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 038600 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kHistory));          // 038604 MOVE.L 308(A4),D0
    for (uint32_t off : kFollowers) {                                                   // 38608..3861C MOVE.L D0,d16(A6) x 6
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + off, CPU.d[0]);
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 038620 TST.W 2(A4)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x038624, 0x038664);                                   // 038624 BMI.S stage
    // Each threshold the vitality passes makes record 8's animation a frame faster.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));         // 038626 MOVE.L 22(A5),D0
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[0], RL(CPU.a[6] + kThreshold));          // 03862A CMP.L 20(A6),D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03862E, 0x03863C);                                   // 03862E BCC.S count
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + kThreshold, 0xB332);            // 038630 SUBI.L #$B332,20(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRearReload, 1);                // 038638 SUBQ.B #1,17(A6)
    RC_LABEL(0x03863C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRearCount, 1);                 // 03863C SUBQ.B #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x038640, 0x038664);                                   // 038640 BCC.S stage
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kRearCount, RB(CPU.a[6] + kRearReload));   // 038642 MOVE.B 17(A6),16(A6)
    table_code_step(LARGE_F_REAR_CODES, kRearIndex, 22);                                // 38648..3865E the next code
    RC_LABEL(0x038664);
    stage_part_a();                                                                     // 38664..3867C record 8 into list A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + 36, RW(CPU.a[6] + kCode));   // 038682 MOVE.W 4(A6),36(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 038688 LEA 32(A6),A6
    stage_part_a();                                                                     // 3868C..386A4 record 9
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0386AA LEA 32(A6),A6
    stage_part_a();                                                                     // 386AE..386C6 record 10

    // ---- Record 11, the state-driven gun ------------------------------------------
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0386CC LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 0386D0 TST.W 2(A4)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0386D4, 0x0386FE);                                   // 0386D4 BMI.S state2
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kGunCount, 1);                  // 0386D6 SUBQ.W #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0386DA, 0x0386FE);                                   // 0386DA BCC.S state2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kGunCount, 1);          // 0386DC MOVE.W #1,16(A6)
    table_code_step(LARGE_F_GUN_CODES, kGunIndex, 10);                                  // 386E2..386F8 the next code
    RC_LABEL(0x0386FE);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState2);             // 0386FE CMPI.W #8,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038704, 0x03889E);                                  // 038704 BNE.W state0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 038708 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03870E, 0x038940);                                  // 03870E BNE.W stage
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 038712 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038718, 0x038940);                                  // 038718 BNE.W stage
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                // 03871C MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x04800000);                               // 038720 ADDI.L #$04800000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 038726 MOVEQ #0,D3
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kVolley1, 1);                   // 038728 SUBQ.B #1,21(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03872C, 0x03875A);                                   // 03872C BCC.S v2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolley1, 4);           // 03872E MOVE.B #4,21(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0021);                       // 038734 MOVE.L #$FFFB0021,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 03873A MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBase1));            // 03873C MOVE.B 22(A6),D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                        // 038740 SUBQ.W #5,D1
    RC_JSR_L(0x038748, rc_bullet_alloc_fine);                                          // 038742 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                        // 038748 SUBQ.W #5,D1
    RC_JSR_L(0x038750, rc_bullet_alloc_fine);                                          // 03874A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 15);                                       // 038750 ADDI.W #15,D1
    RC_JSR_L(0x03875A, rc_bullet_alloc_fine);                                          // 038754 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03875A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kVolley2Count, 1);              // 03875A SUBQ.B #1,954(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03875E, 0x03878E);                                   // 03875E BCC.S v3
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kVolley2Count, 6);      // 038760 MOVE.B #6,954(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0023);                       // 038766 MOVE.L #$FFFD0023,D0
    // Only the low byte, the direction, reaches the bullets; the rest of D1 is as left.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBase2));            // 03876C MOVE.B 23(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 9);                                        // 038770 SUBI.W #9,D1
    RC_JSR_L(0x03877A, rc_bullet_alloc_fine);                                          // 038774 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 18);                                       // 03877A ADDI.W #18,D1
    RC_JSR_L(0x038784, rc_bullet_alloc_fine);                                          // 03877E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 9);                                        // 038784 ADDI.W #9,D1
    RC_JSR_L(0x03878E, rc_bullet_alloc_fine);                                          // 038788 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03878E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kVolley3Count, 1);              // 03878E SUBQ.B #1,955(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x038792, 0x0387BA);                                   // 038792 BCC.S launch
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kVolley3Count, 8);      // 038794 MOVE.B #8,955(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x18);                                                // 03879A MOVEQ #$18,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBase3));            // 03879C MOVE.B 24(A6),D1
    RC_JSR_L(0x0387A6, rc_bullet_alloc_fine);                                          // 0387A0 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 14);                                       // 0387A6 SUBI.W #14,D1
    RC_JSR_L(0x0387B0, rc_bullet_alloc_fine);                                          // 0387AA JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 28);                                       // 0387B0 ADDI.W #28,D1
    RC_JSR_L(0x0387BA, rc_bullet_alloc_fine);                                          // 0387B4 JSR rc_bullet_alloc_fine
    RC_LABEL(0x0387BA);
    // Two objects of kind 0xBE either side of the aim at a player (32 with none).
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kLaunchCount, 1);               // 0387BA SUBQ.B #1,956(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0387BE, 0x038822);                                  // 0387BE BCC.W sweeps
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kLaunchCount, 8);       // 0387C2 MOVE.B #8,956(A4)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 0387C8 BCHG #0,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                // 0387CE MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                        // 0387D2 EXT.L D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                // 0387D4 MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                        // 0387D8 EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0480);                                   // 0387DA ADDI.W #$480,D0
    RC_JSR_L(0x0387E4, rc_dir_point_to_player_64);                                     // 0387DE JSR rc_dir_point_to_player_64
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0387E4, 0x0387E8);                                   // 0387E4 BCC.S aimed
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                  // 0387E6 MOVEQ #32,D1
    RC_LABEL(0x0387E8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                           // 0387E8 MOVE.W D1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 0387EA MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xBE000000);                       // 0387EC MOVE.L #$BE000000,D3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 0387F2 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x14);       // 0387F8 MOVE.B #$14,(A0)+
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(7, 14);                                       // 0387FC SUBI.W #14,D7
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3F);                                      // 038800 ANDI.W #$3F,D7
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[7]);    // 038804 MOVE.B D7,(A0)+
    RC_JSR_L(0x03880C, rc_task_start_with_block);                                      // 038806 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params + 1);                            // 03880C LEA (w_spawn_params+1).L,A0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, 28);                                       // 038812 ADDI.W #28,D7
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3F);                                      // 038816 ANDI.W #$3F,D7
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[7]);    // 03881A MOVE.B D7,(A0)+
    RC_JSR_L(0x038822, rc_task_start_with_block);                                      // 03881C JSR rc_task_start_with_block
    RC_LABEL(0x038822);
    // The three volleys' directions sweep along their tables, read backwards.
    for (const Sweep& s : kSweeps) {                                                    // 38822..38894 three sweeps
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + s.count, 1);                //   SUBQ.B #1,c(A6)
        if (RC_BCC_FOLDED(vxm_cond(CC_CC))) continue;                                   //   BCC.S next
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + s.count, s.reload); //   MOVE.B #r,c(A6)
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, s.table);                                   //   LEA (table).L,A0
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + s.index));       //   MOVE.W i(A4),D0
        RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                          //   MOVE.B 0(A0,D0.W),b(A6)
        move_b_m(CPU.a[6] + s.base, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));
        RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + s.index, 1);                //   SUBQ.W #1,i(A4)
        if (RC_BCC_FOLDED(vxm_cond(CC_CC))) continue;                                   //   BCC.S next
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + s.index, s.last);   //   MOVE.W #last,i(A4)
    }
    RC_BRA_FWD(0x03889A, 0x038940);                                                    // 03889A BRA.W stage
    // State 0: 2 x tally bursts of three aimed bullets, each a little faster.
    RC_LABEL(0x03889E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 03889E TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0388A2, 0x038940);                                  // 0388A2 BNE.W stage
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kGunTally));         // 0388A6 MOVE.W 30(A6),D7
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0388AA, 0x038940);                                  // 0388AA BEQ.W stage
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kBothSidesDown);                    // 0388AE CMPI.W #8,D7
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0388B2, 0x038940);                                  // 0388B2 BEQ.W stage
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 0388B6 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0388BC, 0x038940);                                  // 0388BC BNE.W stage
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 0388C0 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0388C6, 0x038940);                                  // 0388C6 BNE.W stage
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBurstCount11, 1);              // 0388CA SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0388CE, 0x038940);                                  // 0388CE BCC.W stage
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kBurstCount11, RB(CPU.a[6] + kBurstReload));   // 0388D2 MOVE.B 29(A6),28(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 0388D8 BCHG #0,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                // 0388DE MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                        // 0388E2 EXT.L D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                // 0388E4 MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                        // 0388E8 EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0480);                                   // 0388EA ADDI.W #$480,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                           // 0388EE MOVE.W D0,D6
    RC_CYC(VXM_T_SWAP); swap(6);                                                        // 0388F0 SWAP D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                           // 0388F2 MOVE.W D1,D6
    RC_JSR_L(0x0388FA, rc_dir_point_to_player_256);                                    // 0388F4 JSR rc_dir_point_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0388FA, 0x038940);                                  // 0388FA BCS.W stage: no player
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[6]);                           // 0388FE MOVE.L D6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 038900 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0018);                       // 038902 MOVE.L #$FFFA0018,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                           // 038908 MOVE.W D1,D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[7]);                              // 03890A ADD.W D7,D7
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);                                        // 03890C SUBQ.W #1,D7
    RC_LABEL(0x03890E);
    RC_JSR_L(0x038914, rc_random_byte_d5);                                             // 03890E JSR rc_random_byte_d5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                              // 038914 ADD.B D5,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 14);                                       // 038916 SUBI.W #14,D1
    RC_JSR_L(0x038920, rc_bullet_alloc_fine);                                          // 03891A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 28);                                       // 038920 ADDI.W #28,D1
    RC_JSR_L(0x03892A, rc_bullet_alloc_fine);                                          // 038924 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 14);                                       // 03892A SUBI.W #14,D1
    RC_JSR_L(0x038934, rc_bullet_alloc_fine);                                          // 03892E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                           // 038934 MOVE.W D6,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00030000);                               // 038936 ADDI.L #$30000,D0
    RC_DBRA(7, 0x03893C, 0x03890E);                                                    // 03893C DBRA D7,burst
    RC_LABEL(0x038940);
    stage_part_a();                                                                     // 38940..38958 record 11

    // ---- Records 12-14 and 15-17: two wings of three, one target each ---------------
    // The second wing's code is the first's 0x1B0 bytes on, up to where they explode.
    for (wing = 0; wing < 2; ++wing) {
        shift = wing ? kWing2Shift : 0;
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                               // 03895E LEA 32(A6),A6
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));        // 038962 MOVE.B 1(A6),D4
        if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                          // 038966 BPL.S alive
            // Exploding: three steps, D4 not reloaded between them.
            RC_JSR_L(0x03896E + shift, rc_obj_explode_step);                           // 038968 JSR rc_obj_explode_step
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 03896E LEA 32(A6),A6
            RC_JSR_L(0x038978 + shift, rc_obj_explode_step);                           // 038972 JSR rc_obj_explode_step
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 038978 LEA 32(A6),A6
            RC_JSR_L(0x038982 + shift, rc_obj_explode_step);                           // 03897C JSR rc_obj_explode_step
            RC_BRA_FOLDED();                                                            // 038982 BRA.W next
            continue;
        }
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kHistory));      // 038986 MOVE.L 308(A4),D0
        for (uint32_t off : {6u, 38u, 70u}) {                                           // 3898A..38992 MOVE.L D0,d16(A6) x 3
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + off, CPU.d[0]);
        }
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                 // 038996 MOVE.B (A6),D1
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 32));                // 038998 OR.B 32(A6),D1
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 64));                // 03899C OR.B 64(A6),D1
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kHitBits);                              // 0389A0 ANDI.W #$1C,D1
        explode = false;
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                          // 0389A4 BEQ.S calm
            RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                         // 0389A6 MOVEQ #-29,D0
            RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);           // 0389A8 AND.B D0,(A6)
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 32, CPU.d[0]);      // 0389AA AND.B D0,32(A6)
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 64, CPU.d[0]);      // 0389AE AND.B D0,64(A6)
            RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                        // 0389B2 MOVEQ #$10,D0
            RC_JSR_L(0x0389BA + shift, rc_score_award);                                // 0389B4 JSR rc_score_award
            hit_flash();                                                                // 389BA..389C6 the hit flash into D0
            // The wing's strength takes what the hit pass took from the three records.
            RC_CYC(vxm_t_move(EA_IMM, EA_AN, 4)); movea_l(2, 0x00017FFD);              // 0389CA MOVEA.L #$17FFD,A2
            for (uint32_t off : {24u, 56u, 88u}) {                                      // 389D0..389D8 SUBA.W d16(A6),A2 x 3
                RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(CPU.a[6] + off));
            }
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x7FFF);                   // 0389DC MOVE.W #$7FFF,D7
            for (uint32_t off : {24u, 56u, 88u}) {                                      // 389E0..389E8 MOVE.W D7,d16(A6) x 3
                RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + off, CPU.d[7]);
            }
            RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[2]);                   // 0389EC MOVE.L A2,D2
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kWingStrength, CPU.d[2]);   // 0389EE SUB.W D2,58(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                      // 0389F2 BPL.S shown
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x3000);               // 0389F4 MOVE.L #$3000,D0
                RC_JSR_L(0x038A00 + shift, rc_kill_award_chain);                       // 0389FA JSR rc_kill_award_chain
                RC_BRA_FOLDED();                                                        // 038A00 BRA.W explode
                explode = true;
            }
        } else {
            RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                     // 038A04 MOVEQ #$20,D0
            RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kWingStrength), 0x1FFF);   // 038A06 CMPI.W #$1FFF,58(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                      // 038A0C BCC.S shown
                RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                      // 038A0E MOVEQ #14,D1
                RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));       // 038A10 AND.W (w_frame_count).L,D1
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                  // 038A16 BNE.S shown
                    RC_CYC(VXM_T_MOVEQ); moveq(0, kWeak);                               // 038A18 MOVEQ #$22,D0
                }
            }
        }
        if (!explode) {
            RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                 // 038A1A TST.W 2(A4)
            explode = RC_BCCW_FOLDED(vxm_cond(CC_MI));                                  // 038A1E BMI.W explode
        }
        if (!explode) {
            for (uint32_t off : {2u, 34u, 66u}) {                                       // 38A22..38A2A MOVE.B D0,d16(A6) x 3
                RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + off, CPU.d[0]);
            }
            RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimCount, 1);         // 038A2E SUBQ.W #1,26(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                      // 038A32 BCC.S stage
                // A frame: the three codes and the second and third records' size,
                // offsets and hit box.
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 3);   // 038A34 MOVE.W #3,26(A6)
                RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, wing ? LARGE_F_WING2_FRAMES : LARGE_F_WING1_FRAMES);   // 038A3A LEA (frames).L,A0
                RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kAnimIndex));   // 038A40 ADDA.W 28(A6),A0
                RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(rc_postinc(0, 2)));        // 038A44 MOVE.W (A0)+,4(A6)
                RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + 36, RW(rc_postinc(0, 2)));           // 038A48 MOVE.W (A0)+,36(A6)
                for (uint32_t rec : {42u, 74u}) {                                       // 38A4C..38A66 the two records' 14 bytes
                    if (rec == 74) {
                        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + 68, RW(rc_postinc(0, 2)));   // 038A5A MOVE.W (A0)+,68(A6)
                    }
                    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + rec);                  //   LEA rec(A6),A1
                    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                      //   MOVE.W (A0)+,(A1)+
                    v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v);
                    for (int i = 0; i < 3; ++i) {                                       //   MOVE.L (A0)+,(A1)+ x 3
                        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
                        v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v);
                    }
                }
                RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kAnimIndex, 34);    // 038A68 SUBI.W #34,28(A6)
                if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                  // 038A6E BCC.S stage
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 238);   // 038A70 MOVE.W #238,28(A6)
                }
            }
            stage_part_a();                                                             // 38A76 the three records into list A
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 038A94 LEA 32(A6),A6
            stage_part_a();                                                             // 38A98
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 038AB6 LEA 32(A6),A6
            stage_part_a();                                                             // 38ABA
            RC_BRA_FOLDED();                                                            // 038AD8 BRA.W next
            continue;
        }
        // Down: the three records thrown apart, then their explosions begin. The first
        // wing's offsets are long subtractions (a y borrow reaches x), the second's words.
        if (wing == 0) {
            RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 6, 0x06400980);         // 038ADC SUBI.L #$06400980,6(A6)
            RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 38, 0x0E400D80);        // 038AE4 SUBI.L #$0E400D80,38(A6)
            RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 70, 0x1A400F80);        // 038AEC SUBI.L #$1A400F80,70(A6)
            explode_at = 0x038AF4;
        } else {
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x0640);             // 038C8C SUBI.W #$640,6(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 8, 0x0980);             // 038C92 ADDI.W #$980,8(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 38, 0x0E40);            // 038C98 SUBI.W #$E40,38(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 40, 0x0D80);            // 038C9E ADDI.W #$D80,40(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 70, 0x1A40);            // 038CA4 SUBI.W #$1A40,70(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 72, 0x0F80);            // 038CAA ADDI.W #$F80,72(A6)
            explode_at = 0x038CB0;
        }
        RC_JSR_L(explode_at + 6, rc_obj_explode_begin);                                 // JSR rc_obj_explode_begin
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                               // LEA 32(A6),A6
        RC_JSR_L(explode_at + 16, rc_obj_explode_begin);                                // JSR rc_obj_explode_begin
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                               // LEA 32(A6),A6
        RC_JSR_L(explode_at + 26, rc_obj_explode_begin);                                // JSR rc_obj_explode_begin
    }

    // ---- Records 18-21 -----------------------------------------------------------
    for (int i = 0; i < 4; ++i) {                                                       // 38CCA..38D1E four calls
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, i < 2 ? 0x2000 : 0x1000);      //   MOVE.L #points,D6
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, 0x1C00);                       //   MOVE.L #$1C00,D7
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, LARGE_F_PART_CODES);                        //   LEA (LARGE_F_PART_CODES).L,A3
        RC_BSR(0x038CE0 + 22 * i, rc_large_f_rear_part_step);                                          //   BSR.W rc_large_f_rear_part_step
    }

    // ---- Records 22 and 23: their scripts ----------------------------------------
    for (int i = 0; i < 2; ++i) {                                                       // 38D22 and 38D6C
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                               //   LEA 32(A6),A6
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                     //   TST.W 2(A4)
        if (!RC_BCC_FOLDED(vxm_cond(CC_MI))) {                                          //   BMI.S stage
            RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kScriptCount, 1);       //   SUBQ.W #1,16(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                      //   BCC.S stage
                RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kScriptNext));       //   MOVEA.L 18(A6),A0
                RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kScriptCount, RW(rc_postinc(0, 2)));   //   MOVE.W (A0)+,16(A6)
                RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(rc_postinc(0, 2)));          //   MOVE.W (A0)+,4(A6)
                RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[0]));          //   MOVE.W (A0),D0
                RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xFFFF);                 //   CMPI.W #$FFFF,D0
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                  //   BNE.S keep
                    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kScriptStart));   //   MOVEA.L 22(A6),A0
                }
                RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScriptNext, CPU.a[0]);   //   MOVE.L A0,18(A6)
            }
        }
        stage_part_a();                                                                 //   the record into list A
    }

    // ---- The position history, then the two piece requests ----------------------------
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[4] + kHistory + 4);                         // 038DB6 LEA 312(A4),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[0] + 4, RL(CPU.a[0]));       // 038DBA MOVE.L (A0),4(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[4] + kHistory);                             // 038DBE LEA 308(A4),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[0] + 4, RL(CPU.a[0]));       // 038DC2 MOVE.L (A0),4(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[0], RL(CPU.a[4] + kPosition));   // 038DC6 MOVE.L 6(A4),(A0)
    // 0x038DCA..0x038EF3: no code of this routine.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[4]);                          // 038EF4 MOVEA.L A4,A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSide1Request));     // 038EF6 MOVE.W 4(A6),D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x038EFA, 0x038EFE, 0x038F06 + rc_sx_w(CPU.d[0]));  // 038EFA JSR $38F06(PC,D0.W)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSide2Request));     // 038EFE MOVE.W 12(A6),D0
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x038F02, 0x038F06 + rc_sx_w(CPU.d[0]));            // 038F02 JMP $38F06(PC,D0.W)
}

#undef RC_CORE_FAN

// The entry that the number 0x38000 makes, one word inside the main's call before the
// part pass: the call's operand word read as ORI.B #$18,D5, then the pass from step 1.
RC_ROUTINE(0x038000, rc_large_f_part_pass_from_operand) {
    RC_CYC(vxm_t_addi(EA_DN, 1)); ori_b(5, 0x18);                                       // 038000 ORI.B #$18,D5
    RC_TAIL_CALL(vxm_large_f_part_pass, true);
}

void vxm_large_f_part_pass_from_step2() {
    RcCallScope rc_call_scope_;
    RC_TAIL_CALL(vxm_large_f_part_pass, false);
}
