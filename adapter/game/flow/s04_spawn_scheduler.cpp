// The spawn scheduler of slot 4: the remains pool's pass, then an object task for every
// entry of the stage's spawn list whose trigger equals the stage position counter. The
// list is chosen on the task's first run; its read pointer only moves forward, and every
// due entry is consumed in its pass, started or not.
#include <utility>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// SpawnListEntry: trigger word, argument word, then the D3 long of the start.
constexpr uint32_t kEntrySize = 8;
constexpr uint32_t kBulletSetOffset = 24;    // the second half of the list table
constexpr uint32_t kListChosen = 0;          // bit 0 of byte +3 of the scheduler's record
constexpr uint32_t kNextEntry = 4;           // long +4: the next entry to examine
constexpr uint32_t kGroupOther = 7, kGroupBC = 5;
constexpr uint32_t kStartInGroup5 = 23;      // obj_flags bit 7, in D3
constexpr uint32_t kBothPlayersOnly = 17;    // obj_flags bit 1, in D3
constexpr uint32_t kBothLive = 3;
constexpr uint32_t kAttractMode = w_flow_flags + 1;   // bit 7 of its low byte
// Byte +3 of the stage controller's record: bit 2 once its preparation is over.
constexpr uint32_t kControllerPhase = w_task_records + 1 * 64 + 3;
constexpr uint32_t kPrepared = 2;

}  // namespace

void vxm_task_body_spawn_scheduler(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry));
    RC_JSR_L(0x048998, rc_pool_6836_update_all);                     // 008992 JSR rc_pool_6836_update_all
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                            // 008998 BSET #0,3(A5)
    {
        const uint32_t v = RB(CPU.a[5] + TaskRecord.class_byte);
        btst_l(v, kListChosen);
        WB(CPU.a[5] + TaskRecord.class_byte, v | (1u << kListChosen));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04899E, 0x0489D4);                 // 00899E BNE.S

    // The first run: the stage's list, from the first entry not below the counter.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 0089A0 MOVE.W (w_stage).L,D0
    move_w(0, RW(w_stage));
    for (int i = 0; i < 2; ++i) {                                    // 0089A6 ADD.W D0,D0, twice
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));
        add_w(0, CPU.d[0]);
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));          // 0089AA TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0489B0, 0x0489B6);                 // 0089B0 BEQ.S
    RC_CYC(vxm_t_addi(EA_DN, 2));                                    // 0089B2 ADDI.W #24,D0
    add_w(0, kBulletSetOffset);
    RC_LABEL(0x0489B6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPAWN_LIST_TABLE);            // 0089B6 LEA (SPAWN_LIST_TABLE).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // 0089BC MOVEA.L 0(A0,D0.W),A0
    movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 0089C0 MOVE.W (w_bg_counter).L,D0
    move_w(0, RW(w_bg_counter));
    RC_LABEL(0x0489C6);
    RC_CYC(vxm_t_cmp(EA_IND, 2));                                    // 0089C6 CMP.W (A0),D0
    cmp_w(CPU.d[0], RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_LE), 0x0489C8, 0x0489D0);                 // 0089C8 BLE.S
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kEntrySize;               // 0089CA LEA 8(A0),A0
    RC_BRA_BACK(0x0489CE, 0x0489C6);                                 // 0089CE BRA.S
    RC_LABEL(0x0489D0);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                            // 0089D0 MOVE.L A0,4(A5)
    move_l_m(CPU.a[5] + kNextEntry, CPU.a[0]);

    RC_LABEL(0x0489D4);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 0089D4 MOVEA.L 4(A5),A6
    movea_l(6, RL(CPU.a[5] + kNextEntry));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 0089D8 MOVE.W (w_bg_counter).L,D7
    move_w(7, RW(w_bg_counter));

    RC_LABEL(0x0489DE);
    RC_CYC(vxm_t_cmp(EA_IND, 2));                                    // 0089DE CMP.W (A6),D7
    cmp_w(CPU.d[7], RW(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0489E0, 0x048A28);                 // 0089E0 BNE.S: not due
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                        // 0089E2 MOVE.L (A6)+,D2
    move_l(2, RL(CPU.a[6])); CPU.a[6] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                        // 0089E4 MOVE.L (A6)+,D3
    move_l(3, RL(CPU.a[6])); CPU.a[6] += 4;
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroupOther);                      // 0089E6 MOVEQ #7,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[3], kStartInGroup5);   // 0089E8 BTST #23,D3
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0489EC, 0x0489F0);                 // 0089EC BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroupBC);                         // 0089EE MOVEQ #5,D0
    RC_LABEL(0x0489F0);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[3], kBothPlayersOnly); // 0089F0 BTST #17,D3
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0489F4, 0x048A06);                 // 0089F4 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));                             // 0089F6 MOVE.W D0,D4
    move_w(4, CPU.d[0]);
    RC_JSR_L(0x0489FE, rc_live_players_mask);                        // 0089F8 JSR rc_live_players_mask
    RC_CYC(VXM_T_EXG); std::swap(CPU.d[0], CPU.d[4]);                // 0089FE EXG D0,D4
    RC_CYC(vxm_t_cmpi(EA_DN, 2));                                    // 008A00 CMPI.W #3,D4
    cmpi_w(CPU.d[4], kBothLive);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x048A04, 0x0489DE);                // 008A04 BNE.S: passed over
    RC_LABEL(0x048A06);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_spawn_hold));          // 008A06 TST.W (w_spawn_hold).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x048A0C, 0x0489DE);                // 008A0C BNE.S: passed over
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(kAttractMode));          // 008A0E TST.B (w_flow_flags+1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x048A14, 0x048A20);                 // 008A14 BPL.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                           // 008A16 BTST #2,($100045).L
    btst_b(RB(kControllerPhase), kPrepared);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x048A1E, 0x0489DE);                // 008A1E BEQ.S: passed over
    RC_LABEL(0x048A20);
    RC_JSR_L(0x048A26, rc_task_start);                               // 008A20 JSR rc_task_start
    RC_BRA_BACK(0x048A26, 0x0489DE);                                 // 008A26 BRA.S

    RC_LABEL(0x048A28);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                            // 008A28 MOVE.L A6,4(A5)
    move_l_m(CPU.a[5] + kNextEntry, CPU.a[6]);
    RC_RTS();                                                        // 008A2C RTS
}

RC_ROUTINE(0x048992, rc_spawn_scheduler) { RC_TAIL_CALL(vxm_task_body_spawn_scheduler, 0x048992); }
