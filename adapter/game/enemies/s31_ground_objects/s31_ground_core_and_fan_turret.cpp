// Two ground types of the eighth enemy group. The core with four gun pods: the core opens,
// fires three aimed shots and closes again in a cycle, while each attached pod turns
// toward the target player a step a frame and fires straight ahead at its own interval;
// as the core's hit points fall the pods break off (1, 2, then 3 and 4 together), each
// leaving an object of kind 5 where it was. The turret with a sliding arm: the arm slides
// out, the body fires four seven-shot fans and the arm slides back; it cannot be killed
// while it stands at x 0x3000 or more, and after the kill it lingers, cancelling every
// enemy bullet, before its task ends.
//
// Layout (no listing): the core's init runs from 0x023BD2 exactly to its part entry at
// 0x023C20; its update from 0x023C3C to 0x023E7E, ending in a BRA.S into the pod step
// for pod 4 (the 28 bytes up to the pod step's entry are not reached); the pod step from
// 0x023E9A to 0x023EFC, the break-off from 0x023EFE to 0x023F3C, short of the overlay
// table at 0x023F54. The turret's init runs from 0x023F6A exactly to its template at
// 0x023F94; its update from 0x023FCC to 0x0241A2, short of the fan table at 0x0241A6.
// Library calls are JSR (xxx).L; the update reaches the break-off by BSR.W and the pod
// step by BSR.S.
#include "s08_part_cells.h"
#include "s17_explosion.h"
#include "s31_spawn_block.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatus = 0, kFlags = 1, kColour = 2, kCode = 4, kPosition = 6, kX = 6, kY = 8;
constexpr uint32_t kBox = 16, kScrollIndex = 18, kHitPoints = 24, kDir = 27, kTimer = 28, kReload = 29;
constexpr uint32_t kHold = 31;          // pods: bit 7 attached; the turret: bit 0 the 0x600 reset done
constexpr uint32_t kPart = 32;

// The core (TaskRecord)
constexpr uint32_t kOverlay = 26;       // word: overlay frame 0-4
constexpr uint32_t kTicks = 29;         // byte: firing ticks left
constexpr uint32_t kLastHit = 30;       // byte: hit bits of the last hit on the core
constexpr uint32_t kPhase = 52;         // word; its low byte holds one phase bit
constexpr uint32_t kPhaseBits = 53;
constexpr uint32_t kCorePartEntry = 0x023C20, kPodPartEntry = 0x027200;
constexpr uint32_t kOverlayOffsets = 0x023F54;   // 5 entries of two signed words, pixels
constexpr uint8_t kNormal = 0x2F, kFlash = 0x3D;
constexpr uint16_t kPodReach = 0x600;             // 24 pixels
constexpr uint16_t kPodCodes = 0x81CD, kOverlayCodes = 0x6127, kOverlaySize = 0x0101;
constexpr uint32_t kCoreKill = 0x18, kPodKill = 0x12;
constexpr uint32_t kPodBlockTail = 0x3000012F;   // bytes 0x30, 0, 1, 0x2F of the pod object's block
constexpr uint32_t kPodObject = 0x05010300;      // kind 5, obj_flags 1, word +14 0x0300

// The turret (TaskRecord)
constexpr uint32_t kArm = 22;           // word: arm extension 0-0xA00
constexpr uint32_t kTurretPhase = 24;   // word; its low byte +25: 1 out, 2 firing, 4 in
constexpr uint32_t kTurretPhaseBits = 25;
constexpr uint32_t kFan = 26;           // word: byte offset into the fan offsets
constexpr uint32_t kTurretTemplate = 0x023F94, kFanOffsets = 0x0241A6;
constexpr uint16_t kArmStep = 0x40, kArmOut = 0xA00;
constexpr uint16_t kHardLine = 0x3000;
constexpr uint32_t kFanShot = 0xFFFA0007;        // type 7, speed offset -6
constexpr uint32_t kTurretKill = 0x55;
constexpr uint16_t kLinger = 0x1750;             // 23 frames shown, then 80 unshown

// ADDI/SUBI.W #$600 at one pod coordinate (offset from part 0).
void pod_offset(uint32_t field, bool up) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (up) addi_w_m(CPU.a[6] + field, kPodReach); else subi_w_m(CPU.a[6] + field, kPodReach);
}

// MOVE.B #$2F / EORI.B #$3D at byte +2 of parts first..last.
void colour_all(uint32_t parts, bool flash) {
    for (uint32_t k = 0; k < parts; ++k) {
        if (flash) {
            RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kPart * k + kColour, kFlash);
        } else {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart * k + kColour, kNormal);
        }
    }
}

// BTST #bit,d(A5): the phase byte read afresh.
bool phase_bit(uint32_t at, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + at), bit);
}

// BCLR #from,d(A5) ; BSET #to,d(A5)
void phase_move(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseBits, from);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseBits, to);
}

}  // namespace

// Core, init: part 0 from its entry, the four pods from theirs, each pod's timers less
// the level, normal colour and attached; the overlay shut and the wait phase; then the
// path start places the object.
//   LEA ($023C20).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ;
//   LEA ($027200).L,A0 ; MOVEQ #1,D0 ;
//   pod: JSR (rc_part_init_indexed).L ; MOVE.B (w_level+1).L,D1 ; SUB.B D1,28(A1) ;
//   SUB.B D1,29(A1) ; MOVE.B #$2F,2(A1) ; MOVE.W #$2F80,30(A1) ; ADDQ.W #1,D0 ;
//   CMPI.W #5,D0 ; BNE.S pod ; CLR.W 26(A5) ; MOVE.W #1,52(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x023BD2, rc_ground_core_init) {
    if (vxm_part_cells_short(4)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCorePartEntry);                                        // 3BD2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 3BD8
    RC_JSR_L(0x023BE0, rc_part_init_indexed);                                                  // 3BDA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPodPartEntry);                                         // 3BE0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                          // 3BE6
    RC_LABEL(0x023BE8);
    RC_JSR_L(0x023BEE, rc_part_init_indexed);                                                  // 3BE8
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(1, RB(w_level + 1));                        // 3BEE
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[1] + kTimer, CPU.d[1]);                // 3BF4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[1] + kReload, CPU.d[1]);               // 3BF8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[1] + kColour, kNormal);             // 3BFC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + 30, 0x2F80);                   // 3C02
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                                // 3C08
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 5);                                         // 3C0A
    RC_BCC_BACK(vxm_cond(CC_NE), 0x023C0E, 0x023BE8);                                          // 3C0E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOverlay);                                // 3C10
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 1);                     // 3C14
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 3C1A, up to 3C20
}

// Core, update. Exploding: the explosion step only. Else the core follows the layer
// scroll, the pods are set around it, and outside the ground window the task ends.
RC_ROUTINE(0x023C3C, rc_ground_core_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 3C3C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x023C40, 0x023C48);
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 3C42
    RC_LABEL(0x023C48);
    RC_JSR_L(0x023C4E, rc_world_to_screen_x);                                                  // 3C48
    // The pods in a cross around the core, broken-off ones too.
    //   MOVE.L 6(A6),D0 ; MOVE.L D0,38/70/102/134(A6) ; ADDI.W #$600,38(A6) ;
    //   ADDI.W #$600,72(A6) ; SUBI.W #$600,102(A6) ; SUBI.W #$600,136(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));                // 3C4E
    for (uint32_t k = 1; k <= 4; ++k) {                                                        // 3C52-3C61
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart * k + kPosition, CPU.d[0]);
    }
    pod_offset(kPart * 1 + kX, true);                                                          // 3C62
    pod_offset(kPart * 2 + kY, true);                                                          // 3C68
    pod_offset(kPart * 3 + kX, false);                                                         // 3C6E
    pod_offset(kPart * 4 + kY, false);                                                         // 3C74
    RC_JSR_L(0x023C80, rc_ground_window_test);                                                 // 3C7A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x023C80, 0x023C88);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 3C82
    RC_LABEL(0x023C88);
    // Hits: the bits kept for the pods' awards, the hit award, all five parts flash.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S nohit ; ANDI.B #$E3,(A6) ;
    //   MOVE.B D1,30(A5) ; JSR (rc_kill_award).L ; EORI.B #$3D,2/34/66/98/130(A6) ;
    //   TST.W 24(A6) ; BPL.S phases
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 3C88
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 3C8A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023C8C, 0x023CF8);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 3C8E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kLastHit, CPU.d[1]);            // 3C92
    RC_JSR_L(0x023C9C, rc_kill_award);                                                         // 3C96
    colour_all(5, true);                                                                       // 3C9C-3CB9
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 3CBA
    RC_BCC_FWD(vxm_cond(CC_PL), 0x023CBE, 0x023D16);
    // Killed: the chain award, a bonus item a little to the right, four fragments, then
    // the pods released and the core's explosion.
    //   MOVEQ #$18,D0 ; JSR (rc_kill_award_chain).L ; ADDI.W #$100,6(A6) ; MOVEQ #2,D0 ;
    //   JSR (rc_bonus_spawn).L ; SUBI.W #$100,6(A6) ; MOVE.L #$00030003,D0 ;
    //   JSR (rc_fragment_spawn).L ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ;
    //   JMP (rc_parts_clear_explode_begin).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCoreKill);                                                  // 3CC0
    RC_JSR_L(0x023CC8, rc_kill_award_chain);                                                   // 3CC2
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x100);                             // 3CC8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 3CCE
    RC_JSR_L(0x023CD6, rc_bonus_spawn);                                                        // 3CD0
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x100);                             // 3CD6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00030003);                               // 3CDC
    RC_JSR_L(0x023CE8, rc_fragment_spawn);                                                     // 3CE2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);                                    // 3CE8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 3CEC
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                                // 3CF2
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
    RC_LABEL(0x023CF8);
    colour_all(5, false);                                                                      // 3CF8-3D15
    RC_LABEL(0x023D16);
    // Phases, unfrozen: each bit read afresh, so a phase entered now steps now.
    //   TST.W (w_motion_freeze).L ; BNE.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 3D16
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x023D1C, 0x023DDC);
    // Waiting: BTST #0,53(A5) ; BEQ.S ; SUBQ.B #1,28(A6) ; BNE.S ; MOVE.B 29(A6),28(A6) ;
    // BCLR #0,53(A5) ; BSET #1,53(A5)
    phase_bit(kPhaseBits, 0);                                                                  // 3D20
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023D26, 0x023D40);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 3D28
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023D2C, 0x023D40);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload)); // 3D2E
    phase_move(0, 1);                                                                          // 3D34
    RC_LABEL(0x023D40);
    // Opening, on even frames: BTST #1,53(A5) ; BEQ.S ; BTST #0,(w_frame_count+1).L ;
    // BNE.S ; ADDQ.W #1,26(A5) ; CMPI.W #4,26(A5) ; BNE.S ; MOVE.B #3,29(A5) ;
    // BCLR #1,53(A5) ; BSET #2,53(A5)
    phase_bit(kPhaseBits, 1);                                                                  // 3D40
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023D46, 0x023D70);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 3D48
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023D50, 0x023D70);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kOverlay, 1);                           // 3D52
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kOverlay), 4);                         // 3D56
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023D5C, 0x023D70);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTicks, 3);                     // 3D5E
    phase_move(1, 2);                                                                          // 3D64
    RC_LABEL(0x023D70);
    // Firing, on every eighth frame, an aimed shot from x + 0x200:
    //   BTST #2,53(A5) ; BEQ.S ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S ;
    //   JSR (rc_window_test_x_wide).L ; BCS.S tick ; JSR (rc_dir_to_player_64).L ;
    //   BCS.S tick ; MOVEQ #7,D0 ; MOVE.L 6(A6),D2 ; ADDI.L #$02000000,D2 ; MOVEQ #0,D3 ;
    //   JSR (rc_bullet_fire).L ; tick: SUBQ.B #1,29(A5) ; BNE.S ; BCLR #2,53(A5) ;
    //   BSET #3,53(A5)
    phase_bit(kPhaseBits, 2);                                                                  // 3D70
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023D76, 0x023DB8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 3D78
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 3D7A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023D80, 0x023DB8);
    RC_JSR_L(0x023D88, rc_window_test_x_wide);                                                 // 3D82
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023D88, 0x023DA6);
    RC_JSR_L(0x023D90, rc_dir_to_player_64);                                                   // 3D8A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023D90, 0x023DA6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 3D92
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 3D94
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x02000000);                                       // 3D98
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 3D9E
    RC_JSR_L(0x023DA6, rc_bullet_fire);                                                        // 3DA0
    RC_LABEL(0x023DA6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTicks, 1);                             // 3DA6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023DAA, 0x023DB8);
    phase_move(2, 3);                                                                          // 3DAC
    RC_LABEL(0x023DB8);
    // Closing, on even frames: BTST #3,53(A5) ; BEQ.S ; BTST #0,(w_frame_count+1).L ;
    // BNE.S ; SUBQ.W #1,26(A5) ; BNE.S ; BCLR #3,53(A5) ; BSET #0,53(A5). Tested last,
    // so the wait it returns to counts from the next frame.
    phase_bit(kPhaseBits, 3);                                                                  // 3DB8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023DBE, 0x023DDC);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 3DC0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023DC8, 0x023DDC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kOverlay, 1);                           // 3DCA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023DCE, 0x023DDC);
    phase_move(3, 0);                                                                          // 3DD0
    RC_LABEL(0x023DDC);
    // The core, then its overlay: the core drawn again, given the overlay's code and
    // size, moved by the frame's offsets.
    //   JSR (rc_sprite_add_obj).L ; JSR (rc_sprite_add_obj).L ; MOVE.W 26(A5),D0 ;
    //   MOVE.W D0,D1 ; ADDI.W #$6127,D0 ; MOVE.W D0,-14(A0) ; MOVE.W #$0101,-8(A0) ;
    //   LSL.W #2,D1 ; LEA ($023F54).L,A1 ; MOVE.W 0(A1,D1.W),D0 ; ADD.W D0,-12(A0) ;
    //   MOVE.W 2(A1,D1.W),D0 ; ADD.W D0,-10(A0)
    RC_JSR_L(0x023DE2, rc_sprite_add_obj);                                                     // 3DDC
    RC_JSR_L(0x023DE8, rc_sprite_add_obj);                                                     // 3DE2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kOverlay));                 // 3DE8
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                                  // 3DEC
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kOverlayCodes);                                    // 3DEE
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 14, CPU.d[0]);                   // 3DF2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 8, kOverlaySize);               // 3DF6
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);                                                    // 3DFC
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, kOverlayOffsets);                                       // 3DFE
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));        // 3E04
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] - 12, CPU.d[0]);                     // 3E08
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[1] + 2 + rc_sx_w(CPU.d[1])));    // 3E0C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] - 10, CPU.d[0]);                     // 3E10
    // Pods 1-3, each 26 bytes from 0x023E14: an attached pod breaks off below its limit
    // of the core's hit points, and is stepped and drawn in that frame all the same.
    //   LEA 32(A6),A6 ; BTST #7,31(A6) ; BEQ.S next ; CMPI.W #limit,24-32k(A6) ;
    //   BGE.S step ; BSR.W rc_ground_core_pod_break_off ; step: BSR.S rc_ground_core_pod_step ; next:
    static constexpr uint16_t kLimits[3] = {0x733, 0x566, 0x399};
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t at = 0x023E14 + 26 * k;
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kHold), 7);
        if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) continue;
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints - kPart * (k + 1)), kLimits[k]);
        if (!RC_BCC_FOLDED(vxm_cond(CC_GE))) RC_BSR(at + 24, rc_ground_core_pod_break_off);
        RC_BSR(at + 26, rc_ground_core_pod_step);
    }
    // Pod 4 breaks off with pod 3's limit; its step's return ends the frame.
    //   LEA 32(A6),A6 ; BTST #7,31(A6) ; BNE.S on ; RTS ; on: CMPI.W #$399,-104(A6) ;
    //   BGE.S step ; BSR.W rc_ground_core_pod_break_off ; step: BRA.S rc_ground_core_pod_step
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 3E62
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kHold), 7);                    // 3E66
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023E6C, 0x023E70);
    RC_RTS();                                                                                  // 3E6E
    RC_LABEL(0x023E70);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints - kPart * 4), 0x399);      // 3E70
    RC_BCC_FWD(vxm_cond(CC_GE), 0x023E76, 0x023E7C);
    RC_BSR(0x023E7C, rc_ground_core_pod_break_off);                                                               // 3E78
    RC_LABEL(0x023E7C);
    RC_BRA_TAIL(rc_ground_core_pod_step);                                                                    // 3E7C, up to 3E7E
}

// Pod step: unfrozen, the fire timer (a shot straight ahead when it runs out, if the pod
// is in the wide x window) and one turn step toward the target player; then the code of
// the pod's direction and its sprite.
//   TST.W (w_motion_freeze).L ; BNE.S draw ; SUBQ.B #1,28(A6) ; BNE.S turn ;
//   MOVE.B 29(A6),28(A6) ; JSR (rc_window_test_x_wide).L ; BCS.S turn ; MOVEQ #0,D0 ;
//   MOVE.B 27(A6),D1 ; MOVE.L 6(A6),D2 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
//   turn: MOVE.W 6(A6),D0 ; MOVE.W 8(A6),D1 ; JSR (rc_dir_point_to_player_64).L ;
//   BCS.S draw ; JSR (rc_turn_obj_dir_64).L ; MOVE.B D1,27(A6) ;
//   draw: MOVE.B 27(A6),D0 ; ADDQ.B #2,D0 ; ANDI.W #$3C,D0 ; ADDI.W #$81CD,D0 ;
//   MOVE.W D0,4(A6) ; JSR (rc_sprite_add_obj).L ; RTS
RC_ROUTINE(0x023E9A, rc_ground_core_pod_step) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 3E9A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023EA0, 0x023EE2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 3EA2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023EA6, 0x023EC8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload)); // 3EA8
    RC_JSR_L(0x023EB4, rc_window_test_x_wide);                                                 // 3EAE
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023EB4, 0x023EC8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 3EB6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                     // 3EB8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 3EBC
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 3EC0
    RC_JSR_L(0x023EC8, rc_bullet_fire);                                                        // 3EC2
    RC_LABEL(0x023EC8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                       // 3EC8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY));                       // 3ECC
    RC_JSR_L(0x023ED6, rc_dir_point_to_player_64);                                             // 3ED0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023ED6, 0x023EE2);
    RC_JSR_L(0x023EDE, rc_turn_obj_dir_64);                                                    // 3ED8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);                // 3EDE
    RC_LABEL(0x023EE2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                     // 3EE2
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);                                                // 3EE6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                                             // 3EE8
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kPodCodes);                                        // 3EEC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);               // 3EF0
    RC_JSR_L(0x023EFA, rc_sprite_add_obj);                                                     // 3EF4
    RC_RTS();                                                                                  // 3EFA, up to 3EFC
}

// Break-off: the chain award to the last hitters, the pod detached, an object of kind 5
// started where it was, and the pod out of the hit test. D1 and D2 go to the task start
// as the award leaves them.
//   MOVEQ #$12,D0 ; MOVE.B 30(A5),D1 ; JSR (rc_kill_award_chain).L ; BCLR #7,31(A6) ;
//   LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; CLR.W (A0)+ ; CLR.L (A0)+ ;
//   CLR.W (A0)+ ; MOVE.L #$3000012F,(A0)+ ; CLR.L (A0)+ ; MOVEQ #7,D0 ;
//   MOVE.L #$05010300,D3 ; JSR (rc_task_start_with_block).L ; MOVE.B #$80,(A6) ; RTS
RC_ROUTINE(0x023EFE, rc_ground_core_pod_break_off) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPodKill);                                                   // 3EFE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kLastHit));                 // 3F00
    RC_JSR_L(0x023F0A, rc_kill_award_chain);                                                   // 3F04
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kHold, 7);                       // 3F0A
    vxm_burst_block(0, kPodBlockTail);                                                         // 3F10-3F27
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 3F28
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kPodObject);                               // 3F2A
    RC_JSR_L(0x023F36, rc_task_start_with_block);                                              // 3F30
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6] + kStatus, 0x80);                 // 3F36
    RC_RTS();                                                                                  // 3F3A, up to 3F3C
}

// Turret, init: both parts from the template, the body's timers less the level, the arm
// in and the wait phase; then the path start places the object.
//   LEA ($023F94).L,A0 ; JSR (rc_part_setup).L ; MOVE.B (w_level+1).L,D0 ;
//   SUB.B D0,28(A6) ; SUB.B D0,29(A6) ; CLR.W 22(A5) ; MOVE.W #1,24(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x023F6A, rc_sliding_arm_turret_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kTurretTemplate);                                       // 3F6A
    RC_JSR_L(0x023F76, rc_part_setup);                                                         // 3F70
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(0, RB(w_level + 1));                        // 3F76
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);                // 3F7C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);               // 3F80
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kArm);                                    // 3F84
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurretPhase, 1);               // 3F88
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 3F8E, up to 3F94
}

namespace {

// The arm 8 pixels and the extension beyond the body along x.
//   MOVE.L 6(A6),38(A6) ; ADDI.W #$200,38(A6) ; MOVE.W 22(A5),D0 ; ADD.W D0,38(A6)
void place_arm() {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kPosition, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPart + kX, 0x200);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kArm));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPart + kX, CPU.d[0]);
}

}  // namespace

// Turret, update.
RC_ROUTINE(0x023FCC, rc_sliding_arm_turret_update) {
    // Killed: every frame cancels the bullets; 23 frames shown where it died (the arm
    // still sliding in if it was), then 80 unshown, then the end.
    //   TST.B 1(A6) ; BPL.S live ; JSR (rc_bullets_cancel_award).L ; TST.B 16(A6) ;
    //   BNE.S shown ; SUBQ.B #1,17(A6) ; BNE.S out ; JMP (rc_obj_task_end).L ; out: RTS ;
    //   shown: JSR (rc_world_to_screen_x).L ; place arm ; SUBQ.B #1,16(A6) ; BRA.W slidein
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                               // 3FCC
    RC_BCC_FWD(vxm_cond(CC_PL), 0x023FD0, 0x02400E);
    RC_JSR_L(0x023FD8, rc_bullets_cancel_award);                                               // 3FD2
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kBox));                                 // 3FD8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023FDC, 0x023FEC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBox + 1, 1);                           // 3FDE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023FE2, 0x023FEA);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 3FE4
    RC_LABEL(0x023FEA);
    RC_RTS();                                                                                  // 3FEA
    RC_LABEL(0x023FEC);
    RC_JSR_L(0x023FF2, rc_world_to_screen_x);                                                  // 3FEC
    place_arm();                                                                               // 3FF2-4005
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBox, 1);                               // 4006
    RC_BRA_FWD(0x02400A, 0x02417C);
    RC_LABEL(0x02400E);
    RC_JSR_L(0x024014, rc_world_to_screen_x);                                                  // 400E
    place_arm();                                                                               // 4014-4027
    RC_JSR_L(0x02402E, rc_ground_window_test_wide);                                            // 4028
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02402E, 0x024036);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 4030
    RC_LABEL(0x024036);
    // Hits: at x 0x3000 or more (unsigned) the hit points go back to 0x7FFF; the first
    // hit below gives it 0x600 (unless the template marked that done) and cannot kill.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S nohit ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; EORI.B #$3D,2(A6) ; EORI.B #$3D,34(A6) ;
    //   CMPI.W #$3000,6(A6) ; BCS.S low ; MOVE.W #$7FFF,24(A6) ; BRA.S phases ;
    //   low: BSET #0,31(A6) ; BNE.S worn ; MOVE.W #$600,24(A6) ; worn: TST.W 24(A6) ;
    //   BPL.S phases
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 4036
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 4038
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02403A, 0x0240A4);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 403C
    RC_JSR_L(0x024046, rc_kill_award);                                                         // 4040
    colour_all(2, true);                                                                       // 4046-4051
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kHardLine);                      // 4052
    RC_BCC_FWD(vxm_cond(CC_CS), 0x024058, 0x024062);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, 0x7FFF);           // 405A
    RC_BRA_FWD(0x024060, 0x0240B0);
    RC_LABEL(0x024062);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kHold, 0);                       // 4062
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024068, 0x024070);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, 0x600);            // 406A
    RC_LABEL(0x024070);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 4070
    RC_BCC_FWD(vxm_cond(CC_PL), 0x024074, 0x0240B0);
    // Killed: the points, every bullet cancelled, the follow-up object, then the linger.
    //   MOVEQ #$55,D0 ; JSR (rc_score_award).L ; JSR (rc_bullets_cancel_award).L ;
    //   JSR (rc_start_task_kind_b3).L ; MOVE.W #$8080,(A6) ; MOVE.W #$1750,16(A6) ;
    //   MOVE.B #$2F,2(A6) ; MOVE.B #$2F,34(A6) ; BRA.W slidein
    RC_CYC(VXM_T_MOVEQ); moveq(0, kTurretKill);                                                // 4076
    RC_JSR_L(0x02407E, rc_score_award);                                                        // 4078
    RC_JSR_L(0x024084, rc_bullets_cancel_award);                                               // 407E
    RC_JSR_L(0x02408A, rc_start_task_kind_b3);                                                 // 4084
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + kStatus, 0x8080);               // 408A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBox, kLinger);                 // 408E
    colour_all(2, false);                                                                      // 4094-409F
    RC_BRA_FWD(0x0240A0, 0x02417C);
    RC_LABEL(0x0240A4);
    colour_all(2, false);                                                                      // 40A4-40AF
    RC_LABEL(0x0240B0);
    //   TST.W (w_motion_freeze).L ; BNE.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 40B0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0240B6, 0x024192);
    // Waiting, then sliding out: BTST #0,25(A5) ; BEQ.S b1 ; TST.B 28(A6) ; BEQ.S slide ;
    // SUBQ.B #1,28(A6) ; BRA.S b1 ; slide: ADDI.W #$40,22(A5) ; CMPI.W #$A00,22(A5) ;
    // BNE.S b1 ; MOVE.B #2,25(A5) ; MOVE.B 29(A6),28(A6) ; CLR.W 26(A5)
    phase_bit(kTurretPhaseBits, 0);                                                            // 40BA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0240C0, 0x0240EC);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kTimer));                               // 40C2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0240C6, 0x0240CE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 40C8
    RC_BRA_FWD(0x0240CC, 0x0240EC);
    RC_LABEL(0x0240CE);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kArm, kArmStep);                        // 40CE
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kArm), kArmOut);                       // 40D4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0240DA, 0x0240EC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretPhaseBits, 2);           // 40DC
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload)); // 40E2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFan);                                    // 40E8
    RC_LABEL(0x0240EC);
    // Firing, on every eighth frame a fan of seven when in the window and a player is
    // there, from the fan's own offset; four ticks, fan or not.
    //   BTST #1,25(A5) ; BEQ.W slidein ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S slidein ;
    //   JSR (rc_window_test).L ; BCS.S tick ; JSR (rc_dir_to_player_64).L ; BCS.S tick ;
    //   JSR (rc_random_byte).L ; ADD.B D0,D1 ; MOVE.L 6(A6),D2 ; LEA ($0241A6).L,A0 ;
    //   MOVE.W 26(A5),D0 ; ADD.L 0(A0,D0.W),D2 ; MOVE.L #$FFFA0007,D0 ; MOVEQ #0,D3 ;
    //   JSR (rc_bullet_fire).L ; (ADDQ.W #5,D1 ; JSR (rc_bullet_fire).L) x 3 ;
    //   SUBI.W #20,D1 ; JSR (rc_bullet_fire).L ; (SUBQ.W #5,D1 ; JSR (rc_bullet_fire).L) x 2 ;
    //   tick: ADDQ.W #4,26(A5) ; CMPI.W #16,26(A5) ; BNE.S slidein ; MOVE.B #4,25(A5)
    phase_bit(kTurretPhaseBits, 1);                                                            // 40EC
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0240F2, 0x02417C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 40F6
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 40F8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0240FE, 0x02417C);
    RC_JSR_L(0x024106, rc_window_test);                                                        // 4100
    RC_BCC_FWD(vxm_cond(CC_CS), 0x024106, 0x02416A);
    RC_JSR_L(0x02410E, rc_dir_to_player_64);                                                   // 4108
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02410E, 0x02416A);
    RC_JSR_L(0x024116, rc_random_byte);                                                        // 4110
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                     // 4116
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 4118
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFanOffsets);                                           // 411C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFan));                     // 4122
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));           // 4126
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanShot);                                 // 412A
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 4130
    RC_JSR_L(0x024138, rc_bullet_fire);                                                        // 4132
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 5);                                                // 4138
    RC_JSR_L(0x024140, rc_bullet_fire);                                                        // 413A
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 5);                                                // 4140
    RC_JSR_L(0x024148, rc_bullet_fire);                                                        // 4142
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 5);                                                // 4148
    RC_JSR_L(0x024150, rc_bullet_fire);                                                        // 414A
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 20);                                               // 4150
    RC_JSR_L(0x02415A, rc_bullet_fire);                                                        // 4154
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                                // 415A
    RC_JSR_L(0x024162, rc_bullet_fire);                                                        // 415C
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                                // 4162
    RC_JSR_L(0x02416A, rc_bullet_fire);                                                        // 4164
    RC_LABEL(0x02416A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFan, 4);                               // 416A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFan), 16);                            // 416E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024174, 0x02417C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretPhaseBits, 4);           // 4176
    RC_LABEL(0x02417C);
    // Sliding in (also on the kill frame and the lingering frames, frozen or not):
    //   BTST #2,25(A5) ; BEQ.S draw ; SUBI.W #$40,22(A5) ; BNE.S draw ; MOVE.B #1,25(A5)
    phase_bit(kTurretPhaseBits, 2);                                                            // 417C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024182, 0x024192);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kArm, kArmStep);                        // 4184
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02418A, 0x024192);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretPhaseBits, 1);           // 418C
    RC_LABEL(0x024192);
    //   JSR (rc_sprite_add_obj).L ; LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
    RC_JSR_L(0x024198, rc_sprite_add_obj);                                                     // 4192
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4198
    RC_JMP_TAIL(rc_sprite_add_obj);                                                            // 419C, up to 41A2
}
