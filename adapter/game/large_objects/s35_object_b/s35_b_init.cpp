// Large object B's init: its 26 cells from the template, the level's start delay, the
// task fields (vitality, time limit, entry countdown, phase state), the start position
// in every slot of the position history, its palette, and the four satellites (two
// kind-0x3D carried objects on parts 2 and 3, two kind-0x3E on parts 6 and 7), each
// given the address of its part's position and its command word.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCellsM1 = 25;             // B writes cells 0-25

// TaskRecord (A5).
constexpr uint32_t kVitality = 22, kTimeLimit = 26, kEntryCountdown = 30;
constexpr uint32_t kPhaseRunning = 34, kPhaseOffset = 36, kPart9X = 38, kPart10X = 40;
constexpr uint32_t kCode2 = 48, kCode3 = 50, kModeBits = 52, kSpawnList = 54;
constexpr uint32_t kStartVitality = 0x38000, kStartTimeLimit = 18000, kStartCountdown = 180;
constexpr uint32_t kStartModeBits = 8;        // byte +52 0, byte +53 0x08

// Part 0 (A6) and the work area of cells 19-21.
constexpr uint32_t kPos = 6, kDir = 27, kTimerHigh = 30;
constexpr uint32_t kWork646 = 646, kWork662 = 662;
constexpr uint32_t kStartPos = 0x6C001E00, kStartDir = 32;
constexpr uint32_t kHistoryA = 560, kHistoryB = 592;   // four longs each (parts 17 and 18 +16..+31)

constexpr uint32_t kSatelliteGroup = 7;       // first slot of the object-task group
constexpr uint32_t kPlainKind = 0x3D000000, kOffsetKind = 0x3E000000;
constexpr uint32_t kPart2Pos = 70, kPart3Pos = 102, kPart6Pos = 198, kPart7Pos = 230;
constexpr uint32_t kPart6Word = 220, kPart7Word = 252;   // +28 of parts 6 and 7

// One satellite's block: +0 its part's position, +4 its command word; the rest of
// w_spawn_params as the last writer left it.
void satellite_block(uint32_t part_pos, uint32_t word) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + part_pos);                   // LEA d(A6),A3
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[4], CPU.a[3]);       // MOVE.L A3,(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[4] + 4, word);      // MOVE.L #word,4(A4)
}

// +8 of the block: the part's word +28 (the offset carried objects only).
void satellite_offset(uint32_t part_word) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                    // MOVE.W d(A6),8(A4)
    const uint32_t v = RW(CPU.a[6] + part_word);
    move_w_m(CPU.a[4] + 8, v);
}

}  // namespace

// A5 = the TaskRecord, A6 = part 0. With fewer than 26 cells the task ends through the
// common end before anything is written. The first three starts' carries are not looked
// at; the fourth is a tail jump, whose return ends the init.
RC_ROUTINE(0x02E7D8, rc_large_b_init) {
    if (vxm_part_cells_short(kCellsM1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_TEMPLATE);                           // 02E7D8 LEA $02E8F2,A0
    RC_JSR_L(0x02E7E4, rc_part_setup);                                              // 02E7DE JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 02E7E4 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                  // 02E7E8 MOVE.W (w_level).L,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimerHigh, CPU.d[0]);  // 02E7EE SUB.B D0,30(A6)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[6] + kWork646);                     // 02E7F2 CLR.L 646(A6)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);              // 02E7F6 BSET #0,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kStartVitality);     // 02E7FE MOVE.L #$38000,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kTimeLimit, kStartTimeLimit);   // 02E806 MOVE.L #18000,26(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntryCountdown, kStartCountdown);   // 02E80E MOVE.W #180,30(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseRunning);                // 02E814 CLR.W 34(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseOffset);                 // 02E818 CLR.W 36(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPart9X);                      // 02E81C CLR.W 38(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPart10X);                     // 02E820 CLR.W 40(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kModeBits, kStartModeBits);     // 02E824 MOVE.W #8,52(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCode2);                       // 02E82A CLR.W 48(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCode3);                       // 02E82E CLR.W 50(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kWork662);                     // 02E832 CLR.W 662(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, kStartPos);    // 02E836 MOVE.L #$6C001E00,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, kStartDir);    // 02E83E MOVE.B #32,27(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_PALETTE);                            // 02E844 LEA $031226,A0
    RC_JSR_L(0x02E850, rc_palette_load);                                            // 02E84A JSR rc_palette_load
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));           // 02E850 MOVE.L 6(A6),D0
    for (uint32_t i = 0; i < 4; ++i) {                                              // 2E854-2E860 MOVE.L D0,560+4i(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kHistoryA + 4 * i, CPU.d[0]);
    }
    for (uint32_t i = 0; i < 4; ++i) {                                              // 2E864-2E870 MOVE.L D0,592+4i(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kHistoryB + 4 * i, CPU.d[0]);
    }
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word0);                          // 02E874 CLR.L (w_large_word0).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word2);                          // 02E87A CLR.L (w_large_word2).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSatelliteGroup);                                 // 02E880 MOVEQ #7,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_spawn_params);                             // 02E882 LEA (w_spawn_params).L,A4
    satellite_block(kPart2Pos, w_large_word0);                                      // 2E888-2E88E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kPlainKind);                    // 02E896 MOVE.L #$3D000000,D3
    RC_JSR_L(0x02E8A2, rc_task_start_with_block);                                   // 02E89C JSR rc_task_start_with_block
    satellite_block(kPart3Pos, w_large_word1);                                      // 2E8A2-2E8A8
    RC_JSR_L(0x02E8B6, rc_task_start_with_block);                                   // 02E8B0 JSR rc_task_start_with_block
    satellite_block(kPart6Pos, w_large_word2);                                      // 2E8B6-2E8BC
    satellite_offset(kPart6Word);                                                   // 02E8C4 MOVE.W 220(A6),8(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kOffsetKind);                   // 02E8CA MOVE.L #$3E000000,D3
    RC_JSR_L(0x02E8D6, rc_task_start_with_block);                                   // 02E8D0 JSR rc_task_start_with_block
    satellite_block(kPart7Pos, w_large_word3);                                      // 2E8D6-2E8DC
    satellite_offset(kPart7Word);                                                   // 02E8E4 MOVE.W 252(A6),8(A4)
    RC_JMP_TAIL(rc_task_start_with_block);                                          // 02E8EA JMP rc_task_start_with_block
}
