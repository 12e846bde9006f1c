// Large object E's drifting object (kind 0x8D): shown for one frame in the look its template
// gives, then a small shootable sprite that drifts off at a fixed velocity, flashes in a
// frame with hits, lives on its reserve while bit 2 hits drive its hit points below 0,
// turns into a bonus item during a player's bullet-cancel attack and explodes. It drifts on
// while the others stand frozen and ends unexploded outside the ground window.
#include "s08_sprite_guard.h"
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the launcher's block and the velocity the init works out.
constexpr uint32_t kParent = 16, kOffsetX = 20, kOffsetY = 22, kSpeedDir = 24, kVelocity = 28, kVelY = 30;
// The part record.
constexpr uint32_t kExplFlags = 1, kAttrByte = 2, kTimer = 16, kSpeed = 26, kReserve = 31;
constexpr uint32_t kPos = 6;

constexpr uint32_t kFlyAttr = 0x3930, kFlyCode = 0x8A56, kFlySize = 0x0101, kFlyOffsets = 0xFE00FE00;
constexpr uint32_t kFlyBack = 0x0400;        // 16 pixels left of the launch look
constexpr uint32_t kFlyDirection = 32;       // 64 steps; the block's direction byte is not used
constexpr uint32_t kVariantStep = 36, kVariantWrap = 108;
constexpr uint32_t kBonusExplosion = 13, kBonusKind = 4;
constexpr uint32_t kHitMarks = 0x1C, kHitMarksKept = 0xE3, kMarkBit2 = 2, kHittable = 6;
constexpr uint32_t kFlashXor = 0x12;
constexpr uint32_t kRevivedHitPoints = 8;
constexpr uint32_t kStaged = 0x8000;         // flag word of a StagingSpriteEntry

}  // namespace

// Init: the template, the start at the parent's position plus the offset, the launch look
// drawn once, then the flying look and the velocity.
RC_ROUTINE(0x035B8E, rc_large_e_drifter_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                 // 035B8E MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_DRIFTER_TEMPLATE);                     // 035B90 LEA (E_DRIFTER_TEMPLATE).L,A0
    RC_JSR_L(0x035B9C, rc_part_setup);                                        // 035B96 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParent));    // 035B9C MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(4, RL(CPU.a[0] + kPos));        // 035BA0 MOVE.L 6(A0),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + kOffsetY));       // 035BA4 ADD.W 22(A5),D4
    RC_CYC(VXM_T_SWAP); swap(4);                                                 // 035BA8 SWAP D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + kOffsetX));       // 035BAA ADD.W 20(A5),D4
    RC_CYC(VXM_T_SWAP); swap(4);                                                 // 035BAE SWAP D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, CPU.d[4]);   // 035BB0 MOVE.L D4,6(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));        // 035BB4 MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);   // 035BBA SUB.W D0,8(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                       // 035BBE MOVE.W 24(A5),26(A6)
    move_w_m(CPU.a[6] + kSpeed, RW(CPU.a[5] + kSpeedDir));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_variant_cycle));       // 035BC4 MOVE.W (w_variant_cycle).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);   // 035BCA ADD.W D0,4(A6)
    RC_JSR_L(0x035BD4, rc_staging_b_add_obj);                                    // 035BCE JSR rc_staging_b_add_obj
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAttrByte, kFlyAttr);   // 035BD4 MOVE.W #$3930,2(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kFlyBack);       // 035BDA SUBI.W #$400,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, kFlyCode);   // 035BE0 MOVE.W #$8A56,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 10, kFlySize);          // 035BE6 MOVE.W #$101,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 12, kFlyOffsets);       // 035BEC MOVE.L #$FE00FE00,12(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                            // 035BF4 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));      // 035BF6 MOVE.B 26(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kFlyDirection);                                // 035BFA MOVEQ #32,D1
    RC_JSR_L(0x035C02, rc_velocity_64);                                          // 035BFC JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelocity, CPU.d[2]);   // 035C02 MOVE.W D2,28(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelY, CPU.d[3]);       // 035C06 MOVE.W D3,30(A5)
    // The launch look moves on through its three codes (0, 36, 72, 0, ...).
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_variant_cycle));       // 035C0A MOVE.W (w_variant_cycle).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kVariantStep);                       // 035C10 ADDI.W #36,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kVariantWrap);                // 035C14 CMPI.W #108,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035C18, 0x035C1C);                             // 035C18 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                            // 035C1A MOVEQ #0,D0
    RC_LABEL(0x035C1C);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_variant_cycle, CPU.d[0]);  // 035C1C MOVE.W D0,(w_variant_cycle).L
    RC_RTS();                                                                    // 035C22 RTS
}

// Update. The plain instructions of its steps run 18 bytes past the template at 0x035CBE;
// nothing depends on the labels past it.
RC_ROUTINE(0x035C24, rc_large_e_drifter_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));  // 035C24 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x035C28, 0x035C30);                             // 035C28 BPL.S
    RC_JMP_TAIL(rc_obj_explode_step);                                            // 035C2A JMP: exploding
    RC_LABEL(0x035C30);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                     // 035C30 TST.B (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x035C36, 0x035C6A);                             // 035C36 BMI.S: all bullets cancelled
    // w_motion_freeze is not consulted: it drifts on while the others stand.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVelocity));   // 035C38 MOVE.L 28(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);   // 035C3C ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                 // 035C40 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);   // 035C42 ADD.W D0,6(A6)
    RC_JSR_L(0x035C4C, rc_ground_window_test);                                   // 035C46 JSR rc_ground_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x035C4C, 0x035C74);                             // 035C4C BCS.S: outside
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_bullet_cancel_obj));   // 035C4E MOVE.W (w_bullet_cancel_obj).L,D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x035C54, 0x035C7A);                             // 035C54 BPL.S: no attack
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);                              // 035C56 BTST #0,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035C5A, 0x035C7A);                             // 035C5A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kExplFlags, kBonusExplosion);   // 035C5C MOVE.B #13,1(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBonusKind);                                   // 035C62 MOVEQ #4,D0
    RC_JSR_L(0x035C6A, rc_bonus_spawn);                                          // 035C64 JSR rc_bonus_spawn
    RC_LABEL(0x035C6A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kTimer);                    // 035C6A CLR.W 16(A6)
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                  // 035C6E JMP $053C60: explode
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x035C74);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                      // 035C74 JMP: ended unexploded
    RC_LABEL(0x035C7A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                    // 035C7A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                  // 035C7C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035C7E, 0x035C84);                             // 035C7E BNE.S: hit
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                            // 035C80 MOVEQ #0,D0
    RC_BRA_FWD(0x035C82, 0x035CAC);                                              // 035C82 BRA.S
    RC_LABEL(0x035C84);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitMarksKept);            // 035C84 ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kAttrByte));   // 035C88 MOVE.B 2(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlashXor);                          // 035C8C EORI.B #$12,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));  // 035C90 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x035C94, 0x035CAC);                             // 035C94 BPL.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], kMarkBit2);                    // 035C96 BTST #2,D1
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x035C9A, 0x035C6A);                            // 035C9A BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kHittable);         // 035C9C BCLR #6,(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kReserve, 1);             // 035CA0 SUBQ.B #1,31(A6)
    RC_BCC_BACK(vxm_cond(CC_CS), 0x035CA4, 0x035C6A);                            // 035CA4 BCS.S: none left
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, kRevivedHitPoints);   // 035CA6 MOVE.W #8,24(A6)
    RC_LABEL(0x035CAC);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrByte, CPU.d[0]);   // 035CAC MOVE.B D0,2(A6)
    // The staging-list B entry in line; a full list takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));        // 035CB0 MOVEA.L (w_stage_ptr_b).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttrByte);                 // 035CB6 LEA 2(A6),A1
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                               // 035CBA MOVE.W #$8000,(A0)+
        if (room) move_w_m(entry, kStaged); else tst_w(kStaged);
        for (uint32_t i = 0; i < 3; ++i) {                                       // 035CBE MOVE.L (A1)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(1, 4));
            if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                           // 035CC4 MOVE.W (A1)+,(A0)+
        {
            const uint32_t v = RW(rc_postinc(1, 2));
            if (room) move_w_m(entry + 14, v); else tst_w(v);
        }
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                            // 035CC6 CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                   // 035CC8 MOVE.L A0,(w_stage_ptr_b).L
        if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_RTS();                                                                    // 035CCE RTS
}
