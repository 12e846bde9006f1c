// The launched shell (kind 0x71): a one-part projectile that large object C's launcher and
// one enemy type fire from an offset of one of their records. Its first frame shows a
// one-frame muzzle flash; then it flies straight at the velocity worked out once from the
// launcher's speed and 256-step direction, moving on even while the other objects stand
// frozen. It flashes in a frame with hits and explodes when its hit points run out, but
// on the first stage a hit with mark bit 2 lets it fly on, no longer hittable, while its
// extra-life byte lasts. It ends unexploded past the low x edge and explodes when all
// enemy bullets are cancelled.
#include "s08_sprite_guard.h"
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the launcher's block and the velocity the init works out.
constexpr uint32_t kLauncher = 16, kOffsetX = 20, kOffsetY = 22, kSpeed = 24, kDir = 25, kVelocity = 26, kVelY = 28;
// The part record.
constexpr uint32_t kExplFlags = 1, kAttrByte = 2, kExtraLives = 31;
constexpr uint32_t kPos = 6;

constexpr uint32_t kFlashAttr = 0x3238, kFlashSize = 0x0202, kFlashBack = 0x0400;   // 16 pixels up and left
constexpr uint32_t kMuzzleBack = 0x0380;
constexpr uint32_t kVariantStep = 2, kVariantWrap = 6;
constexpr uint32_t kHitMarks = 0x1C, kHitMarksKept = 0xE3, kMarkBit2 = 2, kHittable = 6;
constexpr uint32_t kFlyAttr = 0x36, kFlashXor = 0x24;
constexpr uint32_t kLowEdge = 0xF800;       // x words from here on lie past the low x edge
constexpr uint32_t kRevivedHitPoints = 8;
constexpr uint32_t kStaged = 0x8000;        // flag word of a StagingSpriteEntry

}  // namespace

// Init: the template, the start position, the velocity and the muzzle flash; then on into
// the update in the same frame.
RC_ROUTINE(0x0336CC, rc_launched_shell_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                 // 0336CC MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SHELL_TEMPLATE);                       // 0336CE LEA (SHELL_TEMPLATE).L,A0
    RC_JSR_L(0x0336DA, rc_part_setup);                                        // 0336D4 JSR rc_part_setup
    // The start: the launcher record's position with the offset added word by word.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kLauncher));   // 0336DA MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(4, RL(CPU.a[0] + kPos));        // 0336DE MOVE.L 6(A0),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + kOffsetY));       // 0336E2 ADD.W 22(A5),D4
    RC_CYC(VXM_T_SWAP); swap(4);                                                 // 0336E6 SWAP D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + kOffsetX));       // 0336E8 ADD.W 20(A5),D4
    RC_CYC(VXM_T_SWAP); swap(4);                                                 // 0336EC SWAP D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, CPU.d[4]);   // 0336EE MOVE.L D4,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                            // 0336F2 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeed));      // 0336F4 MOVE.B 24(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                            // 0336F8 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kDir));        // 0336FA MOVE.B 25(A5),D1
    RC_JSR_L(0x033704, rc_velocity_256);                                         // 0336FE JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelocity, CPU.d[2]);   // 033704 MOVE.W D2,26(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelY, CPU.d[3]);       // 033708 MOVE.W D3,28(A5)
    // The muzzle flash, by the variant counter, which moves on here (0, 2, 4, 0, ...).
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kFlashAttr);                 // 03370C MOVE.W #$3238,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SHELL_FLASH_CODES);                       // 033710 LEA (SHELL_FLASH_CODES).L,A0
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_variant_cycle));       // 033716 MOVE.W (w_variant_cycle).L,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));   // 03371C MOVE.W 0(A0,D0.W),D2
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, kVariantStep);                       // 033720 ADDQ.W #2,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kVariantWrap);                // 033722 CMPI.W #6,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033726, 0x03372A);                             // 033726 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                            // 033728 MOVEQ #0,D0
    RC_LABEL(0x03372A);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_variant_cycle, CPU.d[0]);  // 03372A MOVE.W D0,(w_variant_cycle).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[4]);                    // 033730 MOVE.L D4,D3
    RC_CYC(VXM_T_SWAP); swap(3);                                                 // 033732 SWAP D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kFlashBack);                         // 033734 SUBI.W #$400,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kFlashBack);                         // 033738 SUBI.W #$400,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kFlashSize);                 // 03373C MOVE.W #$202,D5
    RC_JSR_L(0x033746, rc_staging_b_add_regs);                                   // 033740 JSR rc_staging_b_add_regs
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kMuzzleBack);         // 033746 SUBI.W #$380,6(A6)
    RC_TAIL(0, rc_launched_shell_update);                                                       // 3374C: on into the update
}

// Update. The plain instructions of its steps take 148 bytes, more than lie between its
// entry and the template at 0x0337C8; nothing else depends on the labels past it.
RC_ROUTINE(0x03374C, rc_launched_shell_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));  // 03374C MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x033750, 0x033758);                             // 033750 BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                            // 033752 JMP: exploding
    RC_LABEL(0x033758);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));                     // 033758 TST.W (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x03375E, 0x0337D4);                             // 03375E BMI.S: all bullets cancelled
    // w_motion_freeze is not consulted: the shell moves on while the others stand.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVelocity));   // 033760 MOVE.L 26(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);       // 033764 ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                 // 033768 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);       // 03376A ADD.W D0,6(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kLowEdge);          // 03376E CMPI.W #$F800,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x033774, 0x0337DA);                             // 033774 BCC.S: gone past the low edge
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                    // 033776 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                  // 033778 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03377A, 0x033780);                             // 03377A BNE.S: hit
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlyAttr);                                     // 03377C MOVEQ #$36,D0
    RC_BRA_FWD(0x03377E, 0x0337B0);                                              // 03377E BRA.S
    RC_LABEL(0x033780);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kAttrByte));   // 033780 MOVE.B 2(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlashXor);                          // 033784 EORI.B #$24,D0
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitMarksKept);            // 033788 ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));              // 03378C TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x033790, 0x0337B0);                             // 033790 BPL.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));                           // 033792 TST.W (w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033798, 0x0337D4);                             // 033798 BNE.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], kMarkBit2);                    // 03379A BTST #2,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03379E, 0x0337D4);                             // 03379E BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kHittable);         // 0337A0 BCLR #6,(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kExtraLives, 1);          // 0337A4 SUBQ.B #1,31(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0337A8, 0x0337D4);                             // 0337A8 BCS.S: none left
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, kRevivedHitPoints);   // 0337AA MOVE.W #8,24(A6)
    RC_LABEL(0x0337B0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrByte, CPU.d[0]);   // 0337B0 MOVE.B D0,2(A6)
    // The staging-list B entry in line; a full list takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));        // 0337B4 MOVEA.L (w_stage_ptr_b).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttrByte);                 // 0337BA LEA 2(A6),A1
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                               // 0337BE MOVE.W #$8000,(A0)+
        if (room) move_w_m(entry, kStaged); else tst_w(kStaged);
        for (uint32_t i = 0; i < 3; ++i) {                                       // 0337C2 MOVE.L (A1)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(1, 4));
            if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                           // 0337C8 MOVE.W (A1)+,(A0)+
        {
            const uint32_t v = RW(rc_postinc(1, 2));
            if (room) move_w_m(entry + 14, v); else tst_w(v);
        }
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                            // 0337CA CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                   // 0337CC MOVE.L A0,(w_stage_ptr_b).L
        if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_RTS();                                                                    // 0337D2 RTS

    RC_LABEL(0x0337D4);
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                  // 0337D4 JMP $053BCA: explode
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
    RC_LABEL(0x0337DA);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                      // 0337DA JMP: ended unexploded
}
