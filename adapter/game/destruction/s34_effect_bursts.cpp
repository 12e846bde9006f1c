// Bursts of effect objects: tasks of the slot group from slot 7 with object kind 5, whose
// parameters travel in w_spawn_params (the task start copies its first 40 bytes into
// the new record's +16..+55).
//
// The block at 0x02C7E4 starts one task per entry of a ROM table of 16-byte entries at
// A6's position (A4 = the table, D7 = entries - 1): the entry gives the block's +6..+19
// and the path index. The part burst starts a first task of size D6.b at the part A2,
// eleven passes of further tasks steered by an 11-byte ROM table (a byte with bit 7 set
// skips its pass), and a last one; the random burst draws the size first, and the
// rate-limited burst lets one through only while the caller's load word is below 70.
// In each, a full group loses only the tasks that do not fit; D1 and D2 go to every task
// as the caller left them.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kEffectGroup = 7;          // first slot of the effect tasks' group
constexpr uint32_t kPos = 6, kTimer = 30;     // PartRecord

// w_spawn_params bytes that the passes of the part burst change.
constexpr uint32_t kStep = 10, kSize = 11, kRandomSize = 18;

// The block: kind 5, obj_flags 1, the entry's path index in the low word.
constexpr uint32_t kBlockKind = 0x05010000;
// The part burst's first task: kind 5, obj_flags 0, byte +14 0x0D, byte +15 0.
constexpr uint32_t kBurstKind = 0x05000D00;
constexpr uint32_t kBurstPasses = 10;         // pass counters 10 down to 0
constexpr uint32_t kTwinPass = 3;             // the pass that starts two tasks
constexpr uint32_t kFirstStep = 12, kAngle = 48, kBurstMode = 1, kNoRandomSize = 0xFF;
constexpr uint32_t kLastStepUp = 2, kLastStepDown = 0xFE;   // the last size moves two steps toward D6

// The rate limit on the caller's TaskRecord word +32.
constexpr uint32_t kLoad = 32, kLoadLimit = 70, kLoadPerBurst = 60;
constexpr uint32_t kRandomSizeMask = 0x1F, kRandomSizeBase = 16;

}  // namespace

// One task per table entry; its RTS ends the caller's update. The task start returns to
// the DBF at 0x02C80C.
RC_ROUTINE(0x02C7E4, rc_burst_table_start) {
    uint32_t v;
    RC_LABEL(0x02C7E4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // 02C7E4 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                      // 02C7EA MOVE.L 6(A6),(A0)+
    v = RL(CPU.a[6] + kPos); move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // 02C7EE CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                  // 02C7F0 MOVE.L (A4)+,(A0)+
    v = RL(rc_postinc(4, 4)); move_l_m(rc_postinc(0, 4), v);
    for (int i = 0; i < 5; ++i) {                                                   // 2C7F2-2C7FA MOVE.W (A4)+,(A0)+ x 5
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
        v = RW(rc_postinc(4, 2)); move_w_m(rc_postinc(0, 2), v);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                    // 02C7FC MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBlockKind);                    // 02C7FE MOVE.L #$05010000,D3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                       // 02C804 MOVE.W (A4)+,D3
    v = RW(rc_postinc(4, 2)); move_w(3, v);
    RC_JSR_L(0x02C80C, rc_task_start_with_block);                                   // 02C806 JSR rc_task_start_with_block
    RC_DBRA(7, 0x02C80C, 0x02C7E4);                                                 // 02C80C DBF D7
    RC_RTS();                                                                       // 02C810 RTS
}

// At most one burst while the load word is below 70; each adds 60, the caller takes one
// off a frame. The early return branches back to the RTS at 0x02E42E.
RC_ROUTINE(0x02E430, rc_part_burst_limited) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLoad), kLoadLimit);        // 02E430 CMPI.W #70,32(A5)
    RC_BCC_RTS(vxm_cond(CC_CC), 0x02E436, 0x02E42E);                                // 02E436 BCC.S: loaded
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kLoad, kLoadPerBurst);       // 02E438 ADDI.W #60,32(A5)
    RC_TAIL(0, rc_part_burst_random);                                               // falls into 0x02E43E
}

// A burst of size 16-47.
RC_ROUTINE(0x02E43E, rc_part_burst_random) {
    RC_JSR_L(0x02E444, rc_random_tab128);                                           // 02E43E JSR rc_random_tab128
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kRandomSizeMask);                       // 02E444 ANDI.W #$1F,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kRandomSizeBase);                       // 02E448 ADDI.W #16,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[0]);                       // 02E44C MOVE.B D0,D6
    RC_TAIL(0, rc_part_burst);                                                      // falls into 0x02E44E
}

// A2 = the part, D6.b = the size. Ends in the last task's start, whose carry it returns.
RC_ROUTINE(0x02E44E, rc_part_burst) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // 02E44E LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                      // 02E454 MOVE.L 6(A2),(A0)+
    v = RL(CPU.a[2] + kPos); move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // 02E458 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                    // 02E45A CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), kFirstStep);   // 02E45C MOVE.B #12,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[6]); // 02E460 MOVE.B D6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), kAngle);  // 02E462 MOVE.B #48,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                    // 02E466 CLR.B (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), kBurstMode);   // 02E468 MOVE.B #1,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1));                                      // 02E46C MOVE.B 30(A2),(A0)+
    v = RB(CPU.a[2] + kTimer); move_b_m(rc_postinc(0, 1), v);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // 02E470 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[6]); // 02E472 MOVE.B D6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), kNoRandomSize);   // 02E474 MOVE.B #$FF,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstKind);                    // 02E478 MOVE.L #$05000D00,D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                    // 02E47E MOVEQ #7,D0
    RC_JSR_L(0x02E486, rc_task_start_with_block);                                   // 02E480 JSR rc_task_start_with_block
    RC_CYC(VXM_T_MOVEQ); moveq(7, kBurstPasses);                                    // 02E486 MOVEQ #10,D7

    RC_LABEL(0x02E488);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // 02E488 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], 0);                               // 02E48E BTST #0,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E492, 0x02E496);                                // 02E492 BEQ.S: an even pass
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(3, 1);                                     // 02E494 ADDQ.B #1,D3
    RC_LABEL(0x02E496);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[0] + kStep, 3);                   // 02E496 ADDQ.B #3,10(A0)
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1));                                         // 02E49A MOVE.B PART_BURST_TABLE(PC,D7.W),D0
    move_b(0, RB(PART_BURST_TABLE + rc_sx_w(CPU.d[7])));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02E49E, 0x02E4DE);                                // 02E49E BMI.S: no task this pass
    RC_CYC(vxm_t_shift(2, 8)); ror_w(3, 8);                                         // 02E4A0 ROR.W #8,D3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(3, CPU.d[0]);                       // 02E4A2 MOVE.B D0,D3
    RC_CYC(vxm_t_shift(2, 8)); ror_w(3, 8);                                         // 02E4A4 ROR.W #8,D3
    RC_JSR_L(0x02E4AC, rc_random_tab64b);                                           // 02E4A6 JSR rc_random_tab64b
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                     // 02E4AC SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[6]);                          // 02E4AE ADD.B D6,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kSize, CPU.d[0]);     // 02E4B0 MOVE.B D0,11(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kRandomSize, CPU.d[0]);   // 02E4B4 MOVE.B D0,18(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                    // 02E4B8 MOVEQ #7,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kTwinPass);                      // 02E4BA CMPI.W #3,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E4BE, 0x02E4D8);                                // 02E4BE BNE.S
    // Pass 3: one task a size above D6, then the pass's own one a size below.
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kSize, CPU.d[6]);     // 02E4C0 MOVE.B D6,11(A0)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[0] + kSize, 1);                   // 02E4C4 ADDQ.B #1,11(A0)
    RC_JSR_L(0x02E4CE, rc_task_start_with_block);                                   // 02E4C8 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // 02E4CE LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kSize, 2);                   // 02E4D4 SUBQ.B #2,11(A0)
    RC_LABEL(0x02E4D8);
    RC_JSR_L(0x02E4DE, rc_task_start_with_block);                                   // 02E4D8 JSR rc_task_start_with_block
    RC_LABEL(0x02E4DE);
    RC_DBRA(7, 0x02E4DE, 0x02E488);                                                 // 02E4DE DBRA D7

    // The last task: its size two steps back toward D6.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // 02E4E2 LEA (w_spawn_params).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(4, kLastStepUp);                                     // 02E4E8 MOVEQ #2,D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(6, RB(CPU.a[0] + kSize));             // 02E4EA SUB.B 11(A0),D6
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02E4EE, 0x02E4F4);                                // 02E4EE BMI.S: the last size is above D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(4, kLastStepDown);                // 02E4F0 MOVE.B #-2,D4
    RC_LABEL(0x02E4F4);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[0] + kSize, CPU.d[4]);       // 02E4F4 SUB.B D4,11(A0)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[0] + kStep, 1);                   // 02E4F8 ADDQ.B #1,10(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                    // 02E4FC MOVEQ #7,D0
    RC_JMP_TAIL(rc_task_start_with_block);                                          // 02E4FE JMP rc_task_start_with_block
}
