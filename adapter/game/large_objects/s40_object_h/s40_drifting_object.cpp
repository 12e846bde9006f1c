// The drifting animated object: one cell that flies in a straight line at the velocity
// worked out once from its starter's speed and 64-step direction, plays its twelve frames
// backwards through staging list B and ends as soon as it leaves its window or the
// large-object word asks every drifter to go. It moves on while the others stand frozen.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the starter's block; the speed and direction words become the velocity.
constexpr uint32_t kVelX = 16, kVelY = 18, kStart = 20, kFrame = 24;
constexpr uint32_t kDirMask = 63;
// The cell: what each frame rewrites.
constexpr uint32_t kCode = 4, kSize = 10, kOffsets = 12;
constexpr uint32_t kWinBias = 0x0400, kWinX = 0x5400;   // x window -0x400..0x4FFF
constexpr uint32_t kWinBiasY = 0x0E00, kWinY = 0x5800;  // y + view window -0xE00..0x49FF
constexpr uint32_t kFrameStep = 8, kLastFrame = 88;
constexpr uint32_t kStaged = 0x8000;                    // flag word of a StagingSpriteEntry

}  // namespace

// Init: the template into the cell around the start position, then the velocity.
RC_ROUTINE(0x03F8F8, rc_large_h_drifter_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DRIFTER_TEMPLATE);                       // 03F8F8 LEA (DRIFTER_TEMPLATE).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                 // 03F8FE MOVEA.L A6,A1
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                              // 03F900 MOVE.L (A0)+,(A1)+
    { const uint32_t v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                              // 03F902 MOVE.W (A0)+,(A1)+
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                  // 03F904 MOVE.L 20(A5),(A1)+
    { const uint32_t v = RL(CPU.a[5] + kStart); move_l_m(rc_postinc(1, 4), v); }
    for (int i = 0; i < 4; ++i) {                                               // 03F908 MOVE.L (A0)+,(A1)+ x 4
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(0, 4));
        move_l_m(rc_postinc(1, 4), v);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                           // 03F910 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kVelX));      // 03F912 MOVE.W 16(A5),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kVelY));      // 03F916 MOVE.W 18(A5),D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kDirMask);                          // 03F91A ANDI.W #63,D1
    RC_JSR_L(0x03F924, rc_velocity_64);                                         // 03F91E JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelX, CPU.d[2]); // 03F924 MOVE.W D2,16(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelY, CPU.d[3]); // 03F928 MOVE.W D3,18(A5)
    RC_RTS();                                                                   // 03F92C RTS
}

// Update: the move, the two windows, the next frame and the staging entry.
RC_ROUTINE(0x03F94E, rc_large_h_drifter_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word0));                    // 03F94E TST.W (w_large_word0).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F954, 0x03F9C6);                            // 03F954 BNE.S: told to go
    // w_motion_freeze is not consulted: the drifter moves on while the others stand.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVelX));      // 03F956 MOVE.L 16(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);   // 03F95A ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                // 03F95E SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);   // 03F960 ADD.W D0,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));      // 03F964 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kWinBias);                          // 03F968 ADDI.W #$400,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kWinX);                      // 03F96C CMPI.W #$5400,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F970, 0x03F9C6);                            // 03F970 BCC.S: off along x
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));      // 03F972 MOVE.W 8(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));                // 03F976 ADD.W (w_view_y).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kWinBiasY);                         // 03F97C ADDI.W #$E00,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kWinY);                      // 03F980 CMPI.W #$5800,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F984, 0x03F9C6);                            // 03F984 BCC.S: off along y
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DRIFTER_FRAMES);                        // 03F986 LEA (DRIFTER_FRAMES,PC),A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kFrame));       // 03F98A ADDA.W 24(A5),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                  // 03F98E MOVE.W (A0)+,4(A6)
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kCode, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                  // 03F992 MOVE.W (A0)+,10(A6)
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kSize, v); }
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[0]));   // 03F996 MOVE.L (A0),12(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kFrame, kFrameStep);     // 03F99A SUBQ.W #8,24(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F99E, 0x03F9A6);                            // 03F99E BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, kLastFrame);      // 03F9A0 MOVE.W #88,24(A5)
    RC_LABEL(0x03F9A6);
    // The staging-list B entry in line; a full list takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));       // 03F9A6 MOVEA.L (w_stage_ptr_b).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);                        // 03F9AC LEA 2(A6),A1
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                              // 03F9B0 MOVE.W #$8000,(A0)+
        if (room) move_w_m(entry, kStaged); else tst_w(kStaged);
        for (uint32_t i = 0; i < 3; ++i) {                                      // 03F9B4 MOVE.L (A1)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(1, 4));
            if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                          // 03F9BA MOVE.W (A1)+,(A0)+
        {
            const uint32_t v = RW(rc_postinc(1, 2));
            if (room) move_w_m(entry + 14, v); else tst_w(v);
        }
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                           // 03F9BC CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                  // 03F9BE MOVE.L A0,(w_stage_ptr_b).L
        if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_RTS();                                                                   // 03F9C4 RTS
    RC_LABEL(0x03F9C6);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                     // 03F9C6 JMP: ended
}
