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
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6009A4);                                      // 38004 LEA ($6009A4).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 6);                                                   // 3800A MOVEQ #6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                   // 3800C MOVEQ #4,D3
    RC_JSR_L(0x038014, rc_tile_block_clear_128w);                                      // 3800E JSR rc_tile_block_clear_128w

    // ---- Record 6, side 2's core ----------------------------------------------------
    RC_LABEL(0x038014);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 38014 LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                         // 38018 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03801C, 0x038064);                                   // 3801C BPL.S standing
    // Destroyed: the bullets cancelled for six frames, then its wreck tiles.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kWreckCount));                    // 3801E TST.W 16(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x038022, 0x0382C4);                                  // 38022 BEQ.W rec7
    RC_JSR_L(0x03802C, rc_bullets_cancel_award);                                       // 38026 JSR rc_bullets_cancel_award
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckCount, 1);                // 3802C SUBQ.W #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038030, 0x0382C4);                                  // 38030 BNE.W rec7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6008C4);                                      // 38034 LEA ($6008C4).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A00326F);                       // 3803A MOVE.L #$5A00326F,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                   // 38040 MOVEQ #2,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);                                                   // 38042 MOVEQ #3,D3
    RC_JSR_L(0x03804A, rc_tile_block_seq_128w);                                        // 38044 JSR rc_tile_block_seq_128w
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x6008B8);                                      // 3804A LEA ($6008B8).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x5A003280);                       // 38050 MOVE.L #$5A003280,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                   // 38056 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 4);                                                   // 38058 MOVEQ #4,D3
    RC_JSR_L(0x038060, rc_tile_block_seq_128w);                                        // 3805A JSR rc_tile_block_seq_128w
    RC_BRA_FWD(0x038060, 0x0382C4);                                                    // 38060 BRA.W rec7
    RC_LABEL(0x038064);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[4] + kPosition));   // 38064 MOVE.L 6(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                            // 3806A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                         // 3806C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03806E, 0x0380C6);                                   // 3806E BEQ.S sprite
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                // 38070 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                // 38074 MOVEQ #$10,D0
    RC_JSR_L(0x03807C, rc_score_award);                                                // 38076 JSR rc_score_award
    // Hit in consecutive frames the core shows its own sprite every second frame.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kToggle, 0);             // 3807C BCHG #0,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x038082, 0x0380A2);                                   // 38082 BEQ.S
    stage_part_a();                                                                     // 38084..3809C the part into list A
    RC_LABEL(0x0380A2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                      // 380A2 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0380A6, 0x03810C);                                   // 380A6 BPL.S defeated
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x6000);                           // 380A8 MOVE.L #$6000,D0
    RC_JSR_L(0x0380B4, rc_kill_award_chain);                                           // 380AE JSR rc_kill_award_chain
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kVitality, 0x1400);             // 380B4 SUBI.L #$1400,22(A5)
    RC_JSR_L(0x0380C2, rc_bullets_cancel_award);                                       // 380BC JSR rc_bullets_cancel_award
    RC_BRA_FWD(0x0380C2, 0x0382B4);                                                    // 380C2 BRA.W mark
    // Not hit: its animated sprite straight into the sprite list, off the object's place.
    RC_LABEL(0x0380C6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));        // 380C6 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2A30);                           // 380CA MOVE.W #$2A30,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_CORE_CODES);                            // 380CE LEA (LARGE_F_CORE_CODES).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 380D4 MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPosition));         // 380D8 MOVE.W 6(A4),D3
    RC_CYC(VXM_T_EXT); ext_l(3);                                                        // 380DC EXT.L D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0300);                                   // 380DE ADDI.W #$300,D3
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);                                             // 380E2 LSR.W #6,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPosition + 2));     // 380E4 MOVE.W 8(A4),D4
    RC_CYC(VXM_T_EXT); ext_l(4);                                                        // 380E8 EXT.L D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0A80);                                   // 380EA ADDI.W #$A80,D4
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(4, 6);                                             // 380EE LSR.W #6,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                           // 380F0 MOVE.W #$202,D5
    // A full sprite list takes nothing and keeps its pointer, at the same cycles.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));               // 380F4 MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(CPU.a[0]);
    a0 = CPU.a[0];
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0, CPU.d[1]); else tst_w(CPU.d[1]);       // 380FA MOVE.W D1,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 2, CPU.d[2]); else tst_w(CPU.d[2]);   // 380FC MOVE.W D2,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 4, CPU.d[3]); else tst_w(CPU.d[3]);   // 380FE MOVE.W D3,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 6, CPU.d[4]); else tst_w(CPU.d[4]);   // 38100 MOVE.W D4,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 8, CPU.d[5]); else tst_w(CPU.d[5]);   // 38102 MOVE.W D5,(A0)+
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) CPU.a[0] = a0 + 16;                        // 38104 ADDQ.L #6,A0
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);   // 38106 MOVE.L A0,(w_sprite_ptr).L
    RC_LABEL(0x03810C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 3810C TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x038110, 0x0382B4);                                  // 38110 BMI.W mark
    // The spiral fans, in state 1 of the fight only.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntryCount));                    // 38114 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038118, 0x03829A);                                  // 38118 BNE.W anim
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState1);             // 3811C CMPI.W #4,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038122, 0x03829A);                                  // 38122 BNE.W anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFanCount, 1);                  // 38126 SUBQ.B #1,944(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03812A, 0x03829A);                                  // 3812A BCC.W anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[4] + kFanCount, RB(CPU.a[4] + kFanReload));   // 3812E MOVE.B 945(A4),944(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                // 38134 MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                        // 38138 EXT.L D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0780);                                   // 3813A ADDI.W #$780,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                // 3813E MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                        // 38142 EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0E80);                                   // 38144 ADDI.W #$E80,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                           // 38148 MOVE.W D0,D6
    RC_CYC(VXM_T_SWAP); swap(6);                                                        // 3814A SWAP D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                           // 3814C MOVE.W D1,D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFanDir));           // 3814E MOVE.B 31(A6),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[6]);                           // 38152 MOVE.L D6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 38154 MOVEQ #0,D3
    RC_CORE_FAN(0x038156, -11, 2);                                                     // 38156..381DA speeds -11 .. 7
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);            // 381E0 BTST #0,1(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // 381E6 BNE.S up
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFanDir, 7);                // 381E8 SUBQ.B #7,31(A6)
        RC_BRA_FOLDED();                                                                // 381EC BRA.S turned
    } else {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kFanDir, 7);                // 381EE ADDQ.B #7,31(A6)
    }
    // With side 1's core down, this core fires that one's fan as well.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kCore1Flags));                    // 381F2 TST.B 97(A4)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0381F6, 0x03829A);                                  // 381F6 BPL.W anim
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kCore1Dir));         // 381FA MOVE.B 127(A4),D1
    RC_CORE_FAN(0x0381FE, 3, -2);                                                      // 381FE..38282 speeds 3 .. -15
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kCore1Flags), 0);       // 38288 BTST #0,97(A4)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                              // 3828E BNE.S up
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kCore1Dir, 8);              // 38290 SUBQ.B #8,127(A4)
        RC_BRA_FOLDED();                                                                // 38294 BRA.S anim
    } else {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kCore1Dir, 8);              // 38296 ADDQ.B #8,127(A4)
    }
    RC_LABEL(0x03829A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                 // 3829A SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03829E, 0x0382C4);                                   // 3829E BCC.S rec7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 1);         // 382A0 MOVE.B #1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                 // 382A6 SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0382AA, 0x0382C4);                                   // 382AA BCC.S rec7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 18);        // 382AC MOVE.W #18,28(A6)
    RC_BRA_FWD(0x0382B2, 0x0382C4);                                                    // 382B2 BRA.S rec7
    // Destroyed: six frames of cancels, then the wreck; side 2's core request.
    RC_LABEL(0x0382B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                 // 382B4 MOVE.W #$8080,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckCount, 6);        // 382B8 MOVE.W #6,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kSide2Request, 24);     // 382BE MOVE.W #24,12(A4)

    // ---- Record 7: the shared vitality --------------------------------------------
    RC_LABEL(0x0382C4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 382C4 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[4] + kPosition));   // 382C8 MOVE.L 6(A4),6(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 382CE TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0382D2, 0x0385E2);                                  // 382D2 BMI.W stage
    // The time limit stands while motion is frozen or bullets are held; its end keeps this
    // frame's hit marks for the next.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 382D6 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0382DC, 0x0382EE);                                   // 382DC BNE.S hits
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 382DE TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0382E4, 0x0382EE);                                   // 382E4 BNE.S hits
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTimeLimit, 1);                 // 382E6 SUBQ.W #1,26(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0382EA, 0x038370);                                  // 382EA BEQ.W beaten
    RC_LABEL(0x0382EE);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                     // 382EE MOVE.B (A6),D1
    for (uint32_t off : kTargets) {                                                     // 382F0..382FC OR.B d16(A6),D1 x 4
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + off));
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kHitBits);                                  // 38300 ANDI.W #$1C,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x038304, 0x03842C);                                  // 38304 BEQ.W calm
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                 // 38308 MOVEQ #-29,D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                   // 3830A AND.B D0,(A6)
    for (uint32_t off : kTargets) {                                                     // 3830C..38318 AND.B D0,d16(A6) x 4
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + off, CPU.d[0]);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                // 3831C MOVEQ #$10,D0
    RC_JSR_L(0x038324, rc_score_award);                                                // 3831E JSR rc_score_award
    hit_flash();                                                                        // 38324..38330 the hit flash into D0
    // The frame's damage: what the hit pass took from the five strengths, which go back
    // to full, so that no part ever runs out of its own.
    RC_CYC(vxm_t_move(EA_IMM, EA_AN, 4)); movea_l(2, 0x00027FFB);                      // 38334 MOVEA.L #$27FFB,A2
    RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(CPU.a[6] + kStrength));                // 3833A SUBA.W 24(A6),A2
    for (uint32_t off : kTargets) {                                                     // 3833E..3834A SUBA.W d16(A6),A2 x 4
        RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(CPU.a[6] + off + kStrength));
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x7FFF);                           // 3834E MOVE.W #$7FFF,D7
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kStrength, CPU.d[7]);    // 38352 MOVE.W D7,24(A6)
    for (uint32_t off : kTargets) {                                                     // 38356..38362 MOVE.W D7,d16(A6) x 4
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + off + kStrength, CPU.d[7]);
    }
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[2]);                           // 38366 MOVE.L A2,D2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[2]);      // 38368 SUB.L D2,22(A5)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x03836C, 0x038444);                                  // 3836C BPL.W colour
    // Beaten, by damage or by the time limit: no defeat in state 3, during the departure
    // or with no player alive; then the vitality comes back at 0x400.
    RC_LABEL(0x038370);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kDeparture));                     // 38370 TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x038374, 0x038388);                                   // 38374 BNE.S reprieve
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState3);             // 38376 CMPI.W #12,2(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03837C, 0x038388);                                   // 3837C BEQ.S reprieve
    RC_JSR_L(0x038384, rc_live_players_award_bits);                                    // 3837E JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                       // 38384 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x038386, 0x0383A2);                                   // 38386 BNE.S defeat
    RC_LABEL(0x038388);
    // D0 is kept: the flash of a hit frame, or 0 with no player alive.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, 0x400);      // 38388 MOVE.L #$400,22(A5)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTimeLimit));                     // 38390 TST.W 26(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038394, 0x038444);                                  // 38394 BNE.W colour
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTimeLimit, 180);       // 38398 MOVE.W #180,26(A5)
    RC_BRA_FWD(0x03839E, 0x03842C);                                                    // 3839E BRA.W calm
    RC_LABEL(0x0383A2);
    // The defeat: the award only when the vitality ran out, not the time.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTimeLimit));                     // 383A2 TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0383A6, 0x0383B4);                                   // 383A6 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x100000);                         // 383A8 MOVE.L #$100000,D0
    RC_JSR_L(0x0383B4, rc_kill_award_chain);                                           // 383AE JSR rc_kill_award_chain
    RC_LABEL(0x0383B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kDefeated);                        // 383B4 MOVE.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[6], CPU.d[0]);                // 383B8 MOVE.B D0,(A6)
    for (uint32_t off : kTargets) {                                                     // 383BA..383C6 MOVE.B D0,d16(A6) x 4
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + off, CPU.d[0]);
    }
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                  // 383CA BSET #7,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_obj_defeated, 1);          // 383D2 MOVE.W #1,(w_large_obj_defeated).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kState, 0xFFFC);        // 383DA MOVE.W #$FFFC,2(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                             // 383E0 MOVEQ #$20,D0
    central_colour();                                                                   // 383E2..38402 MOVE.B D0,d16(A6) x 9
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 800);       // 38406 MOVE.W #800,26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kX));                // 3840C MOVE.L 6(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x00010030);                       // 38410 MOVE.L #$10030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x000A0020);                       // 38416 MOVE.L #$A0020,D3
    RC_JSR_L(0x038422, rc_explosion_burst);                                            // 3841C JSR rc_explosion_burst
    RC_JSR_L(0x038428, rc_explosion_burst);                                            // 38422 JSR rc_explosion_burst
    RC_BRA_FWD(0x038428, 0x0385E2);                                                    // 38428 BRA.W stage
    // No hit: the low-vitality blink, two frames in sixteen.
    RC_LABEL(0x03842C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                             // 3842C MOVEQ #$20,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), 0xE000);           // 3842E CMPI.L #$E000,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x038436, 0x038444);                                   // 38436 BCC.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                  // 38438 MOVEQ #14,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                   // 3843A AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x038440, 0x038444);                                   // 38440 BNE.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(0, kWeak);                                               // 38442 MOVEQ #$22,D0
    RC_LABEL(0x038444);
    central_colour();                                                                   // 38444..38464 MOVE.B D0,d16(A6) x 9
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));         // 38468 MOVE.L 22(A5),D0
    RC_JSR_L(0x038472, rc_spawn_list_step_l);                                          // 3846C JSR rc_spawn_list_step_l
    // State 4's attack: aimed volleys and four launches of kind 0xC0.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState4);             // 38472 CMPI.W #16,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038478, 0x0385BA);                                  // 38478 BNE.W anim
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 3847C TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038482, 0x0385BA);                                  // 38482 BNE.W anim
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 38486 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03848C, 0x0385BA);                                  // 3848C BNE.W anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kVolleyCount, 1);               // 38490 SUBQ.B #1,31(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x038494, 0x038536);                                  // 38494 BCC.W launch
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolleyCount, 6);       // 38498 MOVE.B #6,31(A6)
    RC_BSR(0x0384A2, rc_player_pos6_max);                                              // 3849E BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4400);                             // 384A2 CMPI.W #$4400,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0384A6, 0x0384AE);                                   // 384A6 BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolleyCount, 1);       // 384A8 MOVE.B #1,31(A6)
    RC_LABEL(0x0384AE);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 384AE BCHG #0,5(A5)
    RC_JSR_L(0x0384BA, rc_dir_to_player_64);                                           // 384B4 JSR rc_dir_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0384BA, 0x0385BA);                                  // 384BA BCS.W anim: no player
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                           // 384BE MOVE.W D1,D7
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                // 384C0 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x04800000);                               // 384C4 SUBI.L #$04800000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 384CA MOVEQ #0,D3
    // Every second volley one more bullet, spread at random.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kFlags, 0);              // 384CC BCHG #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0384D2, 0x0384EA);                                   // 384D2 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60011);                       // 384D4 MOVE.L #$FFF60011,D0
    RC_JSR_L(0x0384E0, rc_random_byte_d5);                                             // 384DA JSR rc_random_byte_d5
    RC_CYC(vxm_t_shift(1, 1)); asr_b(5, 1);                                             // 384E0 ASR.B #1,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                              // 384E2 ADD.B D5,D1
    RC_JSR_L(0x0384EA, rc_bullet_alloc);                                               // 384E4 JSR rc_bullet_alloc
    RC_LABEL(0x0384EA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kWobbleIndex, 2);               // 384EA SUBQ.B #2,859(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0384EE, 0x0384F6);                                   // 384EE BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kWobbleIndex, 78);      // 384F0 MOVE.B #78,859(A4)
    RC_LABEL(0x0384F6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                           // 384F6 MOVE.W D7,D1
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                   // 384F8 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[4] + kWobbleIndex));      // 384FA MOVE.B 859(A4),D5
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_F_WOBBLE);                                // 384FE LEA (LARGE_F_WOBBLE).L,A0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[5])));     // 38504 ADD.W 0(A0,D5.W),D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3F);                                      // 38508 ANDI.W #$3F,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80000);                       // 3850C MOVE.L #$FFF80000,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 10);                                       // 38512 ADDI.W #10,D1
    RC_JSR_L(0x03851C, rc_bullet_alloc);                                               // 38516 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 3);                                        // 3851C ADDQ.W #3,D1
    RC_JSR_L(0x038524, rc_bullet_alloc);                                               // 3851E JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 23);                                       // 38524 SUBI.W #23,D1
    RC_JSR_L(0x03852E, rc_bullet_alloc);                                               // 38528 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 3);                                        // 3852E SUBQ.W #3,D1
    RC_JSR_L(0x038536, rc_bullet_alloc);                                               // 38530 JSR rc_bullet_alloc
    RC_LABEL(0x038536);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCoreLaunch, 1);               // 38536 SUBQ.B #1,27(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03853A, 0x0385BA);                                  // 3853A BCC.W anim
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreLaunch, 20);      // 3853E MOVE.B #20,27(A6)
    RC_JSR_L(0x03854A, rc_random_byte);                                                // 38544 JSR rc_random_byte: its value unused
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 3854A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xC0000000);                       // 3854C MOVE.L #$C0000000,D3
    // Four launches; the block's other bytes as earlier launches left them.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 38552 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x4010);     // 38558 MOVE.W #$4010,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x14);       // 3855C MOVE.B #$14,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x20);       // 38560 MOVE.B #$20,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0xC0);                   // 38564 MOVE.B #$C0,(A0)
    RC_JSR_L(0x03856E, rc_task_start_with_block);                                      // 38568 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 3856E LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x3016);     // 38574 MOVE.W #$3016,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x10);       // 38578 MOVE.B #$10,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x21);                   // 3857C MOVE.B #$21,(A0)
    RC_JSR_L(0x038586, rc_task_start_with_block);                                      // 38580 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 38586 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x4030);     // 3858C MOVE.W #$4030,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x14);       // 38590 MOVE.B #$14,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x20);       // 38594 MOVE.B #$20,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x40);                   // 38598 MOVE.B #$40,(A0)
    RC_JSR_L(0x0385A2, rc_task_start_with_block);                                      // 3859C JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 385A2 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x302A);     // 385A8 MOVE.W #$302A,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x10);       // 385AC MOVE.B #$10,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x1F);                   // 385B0 MOVE.B #$1F,(A0)
    RC_JSR_L(0x0385BA, rc_task_start_with_block);                                      // 385B4 JSR rc_task_start_with_block
    RC_LABEL(0x0385BA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAnimCount, 1);                 // 385BA SUBQ.B #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0385BE, 0x0385E2);                                   // 385BE BCC.S stage
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAnimCount, 2);         // 385C0 MOVE.B #2,26(A6)
    table_code_step(LARGE_F_CENTRE_CODES, kAnimIndex, 6);                               // 385C6..385DC the next code
    RC_LABEL(0x0385E2);
    stage_part_a();                                                                     // 385E2..385FA record 7 into list A

    // ---- Records 8, 9, 10: one frame behind the object ------------------------------
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 38600 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kHistory));          // 38604 MOVE.L 308(A4),D0
    for (uint32_t off : kFollowers) {                                                   // 38608..3861C MOVE.L D0,d16(A6) x 6
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + off, CPU.d[0]);
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 38620 TST.W 2(A4)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x038624, 0x038664);                                   // 38624 BMI.S stage
    // Each threshold the vitality passes makes record 8's animation a frame faster.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));         // 38626 MOVE.L 22(A5),D0
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[0], RL(CPU.a[6] + kThreshold));          // 3862A CMP.L 20(A6),D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03862E, 0x03863C);                                   // 3862E BCC.S count
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + kThreshold, 0xB332);            // 38630 SUBI.L #$B332,20(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRearReload, 1);                // 38638 SUBQ.B #1,17(A6)
    RC_LABEL(0x03863C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRearCount, 1);                 // 3863C SUBQ.B #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x038640, 0x038664);                                   // 38640 BCC.S stage
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kRearCount, RB(CPU.a[6] + kRearReload));   // 38642 MOVE.B 17(A6),16(A6)
    table_code_step(LARGE_F_REAR_CODES, kRearIndex, 22);                                // 38648..3865E the next code
    RC_LABEL(0x038664);
    stage_part_a();                                                                     // 38664..3867C record 8 into list A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + 36, RW(CPU.a[6] + kCode));   // 38682 MOVE.W 4(A6),36(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 38688 LEA 32(A6),A6
    stage_part_a();                                                                     // 3868C..386A4 record 9
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 386AA LEA 32(A6),A6
    stage_part_a();                                                                     // 386AE..386C6 record 10

    // ---- Record 11, the state-driven gun ------------------------------------------
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 386CC LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 386D0 TST.W 2(A4)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0386D4, 0x0386FE);                                   // 386D4 BMI.S state2
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kGunCount, 1);                  // 386D6 SUBQ.W #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0386DA, 0x0386FE);                                   // 386DA BCC.S state2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kGunCount, 1);          // 386DC MOVE.W #1,16(A6)
    table_code_step(LARGE_F_GUN_CODES, kGunIndex, 10);                                  // 386E2..386F8 the next code
    RC_LABEL(0x0386FE);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kState), kState2);             // 386FE CMPI.W #8,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038704, 0x03889E);                                  // 38704 BNE.W state0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 38708 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03870E, 0x038940);                                  // 3870E BNE.W stage
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 38712 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x038718, 0x038940);                                  // 38718 BNE.W stage
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                // 3871C MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x04800000);                               // 38720 ADDI.L #$04800000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 38726 MOVEQ #0,D3
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kVolley1, 1);                   // 38728 SUBQ.B #1,21(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03872C, 0x03875A);                                   // 3872C BCC.S v2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kVolley1, 4);           // 3872E MOVE.B #4,21(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0021);                       // 38734 MOVE.L #$FFFB0021,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 3873A MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBase1));            // 3873C MOVE.B 22(A6),D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                        // 38740 SUBQ.W #5,D1
    RC_JSR_L(0x038748, rc_bullet_alloc_fine);                                          // 38742 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                        // 38748 SUBQ.W #5,D1
    RC_JSR_L(0x038750, rc_bullet_alloc_fine);                                          // 3874A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 15);                                       // 38750 ADDI.W #15,D1
    RC_JSR_L(0x03875A, rc_bullet_alloc_fine);                                          // 38754 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03875A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kVolley2Count, 1);              // 3875A SUBQ.B #1,954(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03875E, 0x03878E);                                   // 3875E BCC.S v3
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kVolley2Count, 6);      // 38760 MOVE.B #6,954(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0023);                       // 38766 MOVE.L #$FFFD0023,D0
    // Only the low byte, the direction, reaches the bullets; the rest of D1 is as left.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBase2));            // 3876C MOVE.B 23(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 9);                                        // 38770 SUBI.W #9,D1
    RC_JSR_L(0x03877A, rc_bullet_alloc_fine);                                          // 38774 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 18);                                       // 3877A ADDI.W #18,D1
    RC_JSR_L(0x038784, rc_bullet_alloc_fine);                                          // 3877E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 9);                                        // 38784 ADDI.W #9,D1
    RC_JSR_L(0x03878E, rc_bullet_alloc_fine);                                          // 38788 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03878E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kVolley3Count, 1);              // 3878E SUBQ.B #1,955(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x038792, 0x0387BA);                                   // 38792 BCC.S launch
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kVolley3Count, 8);      // 38794 MOVE.B #8,955(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x18);                                                // 3879A MOVEQ #$18,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBase3));            // 3879C MOVE.B 24(A6),D1
    RC_JSR_L(0x0387A6, rc_bullet_alloc_fine);                                          // 387A0 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 14);                                       // 387A6 SUBI.W #14,D1
    RC_JSR_L(0x0387B0, rc_bullet_alloc_fine);                                          // 387AA JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 28);                                       // 387B0 ADDI.W #28,D1
    RC_JSR_L(0x0387BA, rc_bullet_alloc_fine);                                          // 387B4 JSR rc_bullet_alloc_fine
    RC_LABEL(0x0387BA);
    // Two objects of kind 0xBE either side of the aim at a player (32 with none).
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kLaunchCount, 1);               // 387BA SUBQ.B #1,956(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0387BE, 0x038822);                                  // 387BE BCC.W sweeps
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kLaunchCount, 8);       // 387C2 MOVE.B #8,956(A4)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 387C8 BCHG #0,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                // 387CE MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                        // 387D2 EXT.L D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                // 387D4 MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                        // 387D8 EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0480);                                   // 387DA ADDI.W #$480,D0
    RC_JSR_L(0x0387E4, rc_dir_point_to_player_64);                                     // 387DE JSR rc_dir_point_to_player_64
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0387E4, 0x0387E8);                                   // 387E4 BCC.S aimed
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                  // 387E6 MOVEQ #32,D1
    RC_LABEL(0x0387E8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);                           // 387E8 MOVE.W D1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 387EA MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xBE000000);                       // 387EC MOVE.L #$BE000000,D3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 387F2 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x14);       // 387F8 MOVE.B #$14,(A0)+
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(7, 14);                                       // 387FC SUBI.W #14,D7
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3F);                                      // 38800 ANDI.W #$3F,D7
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[7]);    // 38804 MOVE.B D7,(A0)+
    RC_JSR_L(0x03880C, rc_task_start_with_block);                                      // 38806 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params + 1);                            // 3880C LEA (w_spawn_params+1).L,A0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, 28);                                       // 38812 ADDI.W #28,D7
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3F);                                      // 38816 ANDI.W #$3F,D7
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[7]);    // 3881A MOVE.B D7,(A0)+
    RC_JSR_L(0x038822, rc_task_start_with_block);                                      // 3881C JSR rc_task_start_with_block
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
    RC_BRA_FWD(0x03889A, 0x038940);                                                    // 3889A BRA.W stage
    // State 0: 2 x tally bursts of three aimed bullets, each a little faster.
    RC_LABEL(0x03889E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 3889E TST.W 2(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0388A2, 0x038940);                                  // 388A2 BNE.W stage
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kGunTally));         // 388A6 MOVE.W 30(A6),D7
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0388AA, 0x038940);                                  // 388AA BEQ.W stage
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kBothSidesDown);                    // 388AE CMPI.W #8,D7
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0388B2, 0x038940);                                  // 388B2 BEQ.W stage
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 388B6 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0388BC, 0x038940);                                  // 388BC BNE.W stage
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 388C0 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0388C6, 0x038940);                                  // 388C6 BNE.W stage
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBurstCount11, 1);              // 388CA SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0388CE, 0x038940);                                  // 388CE BCC.W stage
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kBurstCount11, RB(CPU.a[6] + kBurstReload));   // 388D2 MOVE.B 29(A6),28(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 388D8 BCHG #0,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                // 388DE MOVE.W 6(A6),D0
    RC_CYC(VXM_T_EXT); ext_l(0);                                                        // 388E2 EXT.L D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                // 388E4 MOVE.W 8(A6),D1
    RC_CYC(VXM_T_EXT); ext_l(1);                                                        // 388E8 EXT.L D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0480);                                   // 388EA ADDI.W #$480,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                           // 388EE MOVE.W D0,D6
    RC_CYC(VXM_T_SWAP); swap(6);                                                        // 388F0 SWAP D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                           // 388F2 MOVE.W D1,D6
    RC_JSR_L(0x0388FA, rc_dir_point_to_player_256);                                    // 388F4 JSR rc_dir_point_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0388FA, 0x038940);                                  // 388FA BCS.W stage: no player
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[6]);                           // 388FE MOVE.L D6,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 38900 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0018);                       // 38902 MOVE.L #$FFFA0018,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                           // 38908 MOVE.W D1,D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[7]);                              // 3890A ADD.W D7,D7
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);                                        // 3890C SUBQ.W #1,D7
    RC_LABEL(0x03890E);
    RC_JSR_L(0x038914, rc_random_byte_d5);                                             // 3890E JSR rc_random_byte_d5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                              // 38914 ADD.B D5,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 14);                                       // 38916 SUBI.W #14,D1
    RC_JSR_L(0x038920, rc_bullet_alloc_fine);                                          // 3891A JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 28);                                       // 38920 ADDI.W #28,D1
    RC_JSR_L(0x03892A, rc_bullet_alloc_fine);                                          // 38924 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 14);                                       // 3892A SUBI.W #14,D1
    RC_JSR_L(0x038934, rc_bullet_alloc_fine);                                          // 3892E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                           // 38934 MOVE.W D6,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00030000);                               // 38936 ADDI.L #$30000,D0
    RC_DBRA(7, 0x03893C, 0x03890E);                                                    // 3893C DBRA D7,burst
    RC_LABEL(0x038940);
    stage_part_a();                                                                     // 38940..38958 record 11

    // ---- Records 12-14 and 15-17: two wings of three, one target each ---------------
    // The second wing's code is the first's 0x1B0 bytes on, up to where they explode.
    for (wing = 0; wing < 2; ++wing) {
        shift = wing ? kWing2Shift : 0;
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                               // 3895E LEA 32(A6),A6
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));        // 38962 MOVE.B 1(A6),D4
        if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                          // 38966 BPL.S alive
            // Exploding: three steps, D4 not reloaded between them.
            RC_JSR_L(0x03896E + shift, rc_obj_explode_step);                           // 38968 JSR rc_obj_explode_step
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 3896E LEA 32(A6),A6
            RC_JSR_L(0x038978 + shift, rc_obj_explode_step);                           // 38972 JSR rc_obj_explode_step
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 38978 LEA 32(A6),A6
            RC_JSR_L(0x038982 + shift, rc_obj_explode_step);                           // 3897C JSR rc_obj_explode_step
            RC_BRA_FOLDED();                                                            // 38982 BRA.W next
            continue;
        }
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kHistory));      // 38986 MOVE.L 308(A4),D0
        for (uint32_t off : {6u, 38u, 70u}) {                                           // 3898A..38992 MOVE.L D0,d16(A6) x 3
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + off, CPU.d[0]);
        }
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                 // 38996 MOVE.B (A6),D1
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 32));                // 38998 OR.B 32(A6),D1
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 64));                // 3899C OR.B 64(A6),D1
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kHitBits);                              // 389A0 ANDI.W #$1C,D1
        explode = false;
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                          // 389A4 BEQ.S calm
            RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                         // 389A6 MOVEQ #-29,D0
            RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);           // 389A8 AND.B D0,(A6)
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 32, CPU.d[0]);      // 389AA AND.B D0,32(A6)
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 64, CPU.d[0]);      // 389AE AND.B D0,64(A6)
            RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                        // 389B2 MOVEQ #$10,D0
            RC_JSR_L(0x0389BA + shift, rc_score_award);                                // 389B4 JSR rc_score_award
            hit_flash();                                                                // 389BA..389C6 the hit flash into D0
            // The wing's strength takes what the hit pass took from the three records.
            RC_CYC(vxm_t_move(EA_IMM, EA_AN, 4)); movea_l(2, 0x00017FFD);              // 389CA MOVEA.L #$17FFD,A2
            for (uint32_t off : {24u, 56u, 88u}) {                                      // 389D0..389D8 SUBA.W d16(A6),A2 x 3
                RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(2, RW(CPU.a[6] + off));
            }
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x7FFF);                   // 389DC MOVE.W #$7FFF,D7
            for (uint32_t off : {24u, 56u, 88u}) {                                      // 389E0..389E8 MOVE.W D7,d16(A6) x 3
                RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + off, CPU.d[7]);
            }
            RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[2]);                   // 389EC MOVE.L A2,D2
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kWingStrength, CPU.d[2]);   // 389EE SUB.W D2,58(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                      // 389F2 BPL.S shown
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x3000);               // 389F4 MOVE.L #$3000,D0
                RC_JSR_L(0x038A00 + shift, rc_kill_award_chain);                       // 389FA JSR rc_kill_award_chain
                RC_BRA_FOLDED();                                                        // 38A00 BRA.W explode
                explode = true;
            }
        } else {
            RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                     // 38A04 MOVEQ #$20,D0
            RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kWingStrength), 0x1FFF);   // 38A06 CMPI.W #$1FFF,58(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                      // 38A0C BCC.S shown
                RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                      // 38A0E MOVEQ #14,D1
                RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));       // 38A10 AND.W (w_frame_count).L,D1
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                  // 38A16 BNE.S shown
                    RC_CYC(VXM_T_MOVEQ); moveq(0, kWeak);                               // 38A18 MOVEQ #$22,D0
                }
            }
        }
        if (!explode) {
            RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                 // 38A1A TST.W 2(A4)
            explode = RC_BCCW_FOLDED(vxm_cond(CC_MI));                                  // 38A1E BMI.W explode
        }
        if (!explode) {
            for (uint32_t off : {2u, 34u, 66u}) {                                       // 38A22..38A2A MOVE.B D0,d16(A6) x 3
                RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + off, CPU.d[0]);
            }
            RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimCount, 1);         // 38A2E SUBQ.W #1,26(A6)
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                      // 38A32 BCC.S stage
                // A frame: the three codes and the second and third records' size,
                // offsets and hit box.
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 3);   // 38A34 MOVE.W #3,26(A6)
                RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, wing ? LARGE_F_WING2_FRAMES : LARGE_F_WING1_FRAMES);   // 38A3A LEA (frames).L,A0
                RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kAnimIndex));   // 38A40 ADDA.W 28(A6),A0
                RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(rc_postinc(0, 2)));        // 38A44 MOVE.W (A0)+,4(A6)
                RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + 36, RW(rc_postinc(0, 2)));           // 38A48 MOVE.W (A0)+,36(A6)
                for (uint32_t rec : {42u, 74u}) {                                       // 38A4C..38A66 the two records' 14 bytes
                    if (rec == 74) {
                        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + 68, RW(rc_postinc(0, 2)));   // 38A5A MOVE.W (A0)+,68(A6)
                    }
                    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + rec);                  //   LEA rec(A6),A1
                    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                      //   MOVE.W (A0)+,(A1)+
                    v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v);
                    for (int i = 0; i < 3; ++i) {                                       //   MOVE.L (A0)+,(A1)+ x 3
                        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
                        v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v);
                    }
                }
                RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kAnimIndex, 34);    // 38A68 SUBI.W #34,28(A6)
                if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                  // 38A6E BCC.S stage
                    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, 238);   // 38A70 MOVE.W #238,28(A6)
                }
            }
            stage_part_a();                                                             // 38A76 the three records into list A
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 38A94 LEA 32(A6),A6
            stage_part_a();                                                             // 38A98
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                           // 38AB6 LEA 32(A6),A6
            stage_part_a();                                                             // 38ABA
            RC_BRA_FOLDED();                                                            // 38AD8 BRA.W next
            continue;
        }
        // Down: the three records thrown apart, then their explosions begin. The first
        // wing's offsets are long subtractions (a y borrow reaches x), the second's words.
        if (wing == 0) {
            RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 6, 0x06400980);         // 38ADC SUBI.L #$06400980,6(A6)
            RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 38, 0x0E400D80);        // 38AE4 SUBI.L #$0E400D80,38(A6)
            RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 70, 0x1A400F80);        // 38AEC SUBI.L #$1A400F80,70(A6)
            explode_at = 0x038AF4;
        } else {
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 6, 0x0640);             // 38C8C SUBI.W #$640,6(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 8, 0x0980);             // 38C92 ADDI.W #$980,8(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 38, 0x0E40);            // 38C98 SUBI.W #$E40,38(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 40, 0x0D80);            // 38C9E ADDI.W #$D80,40(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 70, 0x1A40);            // 38CA4 SUBI.W #$1A40,70(A6)
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 72, 0x0F80);            // 38CAA ADDI.W #$F80,72(A6)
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
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[4] + kHistory + 4);                         // 38DB6 LEA 312(A4),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[0] + 4, RL(CPU.a[0]));       // 38DBA MOVE.L (A0),4(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[4] + kHistory);                             // 38DBE LEA 308(A4),A0
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[0] + 4, RL(CPU.a[0]));       // 38DC2 MOVE.L (A0),4(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[0], RL(CPU.a[4] + kPosition));   // 38DC6 MOVE.L 6(A4),(A0)
    // 0x038DCA..0x038EF3: no code of this routine.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[4]);                          // 38EF4 MOVEA.L A4,A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSide1Request));     // 38EF6 MOVE.W 4(A6),D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x038EFA, 0x038EFE, 0x038F06 + rc_sx_w(CPU.d[0]));  // 38EFA JSR $38F06(PC,D0.W)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSide2Request));     // 38EFE MOVE.W 12(A6),D0
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x038F02, 0x038F06 + rc_sx_w(CPU.d[0]));            // 38F02 JMP $38F06(PC,D0.W)
}

#undef RC_CORE_FAN

// The entry that the number 0x38000 makes, one word inside the main's call before the
// part pass: the call's operand word read as ORI.B #$18,D5, then the pass from step 1.
RC_ROUTINE(0x038000, rc_038000) {
    RC_CYC(vxm_t_addi(EA_DN, 1)); ori_b(5, 0x18);                                       // 38000 ORI.B #$18,D5
    RC_TAIL_CALL(vxm_large_f_part_pass, true);
}

void vxm_large_f_part_pass_from_step2() {
    RcCallScope rc_call_scope_;
    RC_TAIL_CALL(vxm_large_f_part_pass, false);
}
