// The part cells of the object tasks: the allocator that takes a run of consecutive free
// cells from one of the three pools, the once-a-pass sweep that turns the released cells
// of the first two pools back into free ones, and the choice of the player a new object
// aims at.
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPoolACells = 80;
constexpr uint32_t kPoolBCells = 34;
constexpr uint32_t kPoolCCells = 73;
constexpr uint32_t kPoolABCells = kPoolACells + kPoolBCells;   // one array for the sweep

constexpr uint32_t kFlagsPoolC = 2;       // obj_flags bit 2: pool c when bit 7 is set too
constexpr uint32_t kCellInUse = 0x8000;   // word +0 of a taken cell
constexpr uint32_t kKeepBit = 0;          // status bit 8 (bit 0 of its high byte) keeps a player too

// The sweep's turns over cells it leaves alone (byte +0 zero or negative), from A0 on,
// in one step: as long as D0 keeps the DBRA taken, the cells lie in work RAM and no
// turn's check point (its DBRA) can reach the cycle limit, so nothing but the sweep runs
// in between and the cells cannot change. A free cell's turn is TST.B (A0) ; BEQ.S
// (taken) ; LEA 32(A0),A0 ; DBRA D0 (taken), one in use has the BEQ.S not taken and a
// BMI.S taken. Their effects together: the flags of the last TST.B, A0 and D0 moved on,
// the cycles, one check point a turn. A released cell, the turn that can reach the limit
// and the last cell run as written.
inline void kept_cells_in_one_step() {
    using namespace vxm_bus_detail;
    constexpr uint64_t kFreeTurn = vxm_t_tst(EA_IND, 1) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
    constexpr uint64_t kInUseTurn = vxm_t_tst(EA_IND, 1) + VXM_T_BCCS_NOT_TAKEN + VXM_T_BCC_TAKEN +
                                    vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
    const CpuState& c = CPU;
    const uint32_t at = c.a[0] & 0xFFFFFF;
    if (at < VXM_WORK_RAM_FIRST || at >= VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE) return;
    uint32_t most = c.d[0] & 0xFFFF;   // DBRAs still taken
    const uint32_t left = (VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE - at) / PartRecord::size;
    if (most > left) most = left;
    const uint8_t* p = vxm_one_step_bytes(at, 1);
    if (!p) return;
    const uint64_t room = vxm_one_step_room();   // the cycles that keep every check point below the limit
    uint64_t spent = 0;
    uint32_t n = 0, last = 0, in_use = 0;
    if (kInUseTurn * most <= room) {
        // Not even as many turns at a cell in use's cost reach the limit: no turn's check
        // point needs its own test, and the cycles are counted from the cells in use.
        // Two cells a step while both are left alone, then one.
        auto released = [](uint32_t b) { return (uint8_t)(b - 1) < 0x7F; };   // 1 to 0x7F: the sweep frees it
        while (n + 2 <= most) {
            const uint32_t b0 = p[(uint64_t)n * PartRecord::size], b1 = p[(uint64_t)(n + 1) * PartRecord::size];
            if (released(b0) | released(b1)) break;
            in_use += (b0 >> 7) + (b1 >> 7);
            n += 2;
        }
        while (n < most) {
            const uint32_t b = p[(uint64_t)n * PartRecord::size];
            if (released(b)) break;
            in_use += b >> 7;
            ++n;
        }
        if (n == 0) return;
        last = p[(uint64_t)(n - 1) * PartRecord::size];
        spent = kFreeTurn * n + (kInUseTurn - kFreeTurn) * in_use;
    } else {
        while (n < most) {
            const uint32_t b = p[(uint64_t)n * PartRecord::size];
            if (b != 0 && !(b & 0x80)) break;   // released: the sweep frees it
            const uint64_t turn = b ? kInUseTurn : kFreeTurn;
            if (spent + turn > room) break;
            spent += turn;
            last = b;
            in_use += b != 0;
            ++n;
        }
        if (n == 0) return;
    }
    CPU.a[0] += n * PartRecord::size;
    move_w_nf(0, CPU.d[0] - n);   // the DBRAs' count
    tst_b(last);
    vxm_one_step_charge(spent, n, 0x048B3C, 4 * (uint64_t)n + in_use);   // each turn's instructions, run one by one on the 68000
}

// The same turns one by one, as the shortcuts off run them, in a loop of their own: A0
// stays in a host register from turn to turn, the cell's byte is read straight from work
// RAM (whose read page nothing remaps), and the TST.B's flags are set only where something
// can read them, at a check point that runs the boundary and where the loop leaves (the
// full-flag build sets them at every turn). Stops at a released cell and outside work RAM,
// which run as written; true where the last cell's DBRA has fallen through.
inline bool kept_cells_stepped() {
    CpuState& c = CPU;
    uint32_t a0 = c.a[0], last = 0;
    bool turned = false;
    const auto write_back = [&c, &a0, &last] {
        c.a[0] = a0;
        tst_b(last);
    };
    for (;;) {
        const uint32_t at = (a0 & 0xFFFFFF) - VXM_WORK_RAM_FIRST;
        if (at >= VXM_WORK_RAM_SIZE) break;
        const uint32_t b = vxm_work_ram[at];
        if (b != 0 && !(b & 0x80)) break;   // released: the sweep frees it
        // TST.B (A0) ; BEQ.S (taken), or BEQ.S and BMI.S (taken) ; LEA 32(A0),A0 ; DBRA D0
        RC_CYC(vxm_t_tst(EA_IND, 1));
        if (!RC_BCC_FOLDED(b == 0)) RC_BCC_FOLDED(true);
        RC_CYC(vxm_t_lea(EA_D16));
        a0 += PartRecord::size;
        last = b;
        turned = true;
        const bool boundary = VXM_FULL_FLAGS || c.cycles + VXM_T_DBCC_LOOP >= c.cycle_limit;
        if (boundary) write_back();
        if (!RC_DBRA_LOOPS(0, 0x048B3C, 0x048B30)) {
            write_back();
            return true;
        }
        if (boundary) {
            a0 = c.a[0];
            turned = false;
        }
    }
    if (turned) write_back();
    return false;
}

}  // namespace

// A5 = the object's TaskRecord, D0.w = cells - 1. Scans the pool that obj_flags chooses
// from its first cell for D0 + 1 consecutive cells whose byte +0 is 0 (released cells
// count as taken) and marks them with the word 0x8000, last first. Carry clear: A6 = the
// run's first cell, D0.w = 0xFFFF. Carry set (and extend): no run; nothing written,
// D2.w = 0xFFFF, A6 one cell past the pool. Changes D0.w, D1.w, D2 and A6.
RC_ROUTINE(0x048A2E, rc_obj_cells_alloc) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));                             // 008A2E MOVE.W D0,D1
    move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 008A30 MOVE.B 13(A5),D2
    move_b(2, RB(CPU.a[5] + TaskRecord.obj_flags));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x048A34, 0x048A40);                 // 008A34 BMI.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_part_pool_a);               // 008A36 LEA (w_part_pool_a).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq(2, kPoolACells);                      // 008A3C MOVEQ #80,D2
    RC_BRA_FWD(0x048A3E, 0x048A58);                                  // 008A3E BRA.S
    RC_LABEL(0x048A40);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], kFlagsPoolC);   // 008A40 BTST #2,D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x048A44, 0x048A50);                 // 008A44 BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_part_pool_c);               // 008A46 LEA (w_part_pool_c).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq(2, kPoolCCells);                      // 008A4C MOVEQ #73,D2
    RC_BRA_FWD(0x048A4E, 0x048A58);                                  // 008A4E BRA.S
    RC_LABEL(0x048A50);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_part_pool_b);               // 008A50 LEA (w_part_pool_b).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq(2, kPoolBCells);                      // 008A56 MOVEQ #34,D2

    RC_LABEL(0x048A58);
    RC_CYC(vxm_t_addq(EA_DN, 2));                                    // 008A58 SUBQ.W #1,D2
    sub_w(2, 1);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x048A5A, 0x048A78);                 // 008A5A BCS.S: pool exhausted
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[6]));               // 008A5C TST.B (A6)
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += PartRecord::size;         // 008A5E LEA 32(A6),A6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x048A62, 0x048A68);                 // 008A62 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));                             // 008A64 MOVE.W D0,D1: a new run
    move_w(1, CPU.d[0]);
    RC_BRA_BACK(0x048A66, 0x048A58);                                 // 008A66 BRA.S
    RC_LABEL(0x048A68);
    RC_DBRA(1, 0x048A68, 0x048A58);                                  // 008A68 DBRA D1

    RC_LABEL(0x048A6C);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] -= PartRecord::size;         // 008A6C LEA -32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2));                           // 008A70 MOVE.W #$8000,(A6)
    move_w_m(CPU.a[6], kCellInUse);                                  // carry clear
    RC_DBRA(0, 0x048A74, 0x048A6C);                                  // 008A74 DBRA D0
    RC_LABEL(0x048A78);
    RC_RTS();                                                        // 008A78 RTS
}

// Frees every cell of pools a and b whose byte +0 is 1 to 0x7F (released); free cells
// and cells in use (bit 7) are left alone. Ends with D0.w = 0xFFFF, D1 = 0 and A0 just
// past pool b.
RC_ROUTINE(0x048B26, rc_pool_ab_sweep) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoolABCells - 1);                    // 008B26 MOVEQ #113,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                    // 008B28 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                   // 008B2A LEA (w_part_pool_a).L,A0
    RC_LABEL(0x048B30);
    if (!vxm_shortcuts_on()) {
        if (kept_cells_stepped()) goto L_0x048B40;
    } else {
        kept_cells_in_one_step();
    }
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[0]));                   // 008B30 TST.B (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x048B32, 0x048B38);                     // 008B32 BEQ.S
    RC_BCC_FWD(vxm_cond(CC_MI), 0x048B34, 0x048B38);                     // 008B34 BMI.S
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                                // 008B36 MOVE.W D1,(A0)
    move_w_m(CPU.a[0], CPU.d[1]);
    RC_LABEL(0x048B38);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += PartRecord::size;             // 008B38 LEA 32(A0),A0
    RC_DBRA(0, 0x048B3C, 0x048B30);                                      // 008B3C DBRA D0
    RC_LABEL(0x048B40);
    RC_RTS();                                                            // 008B40 RTS
}

// A5 = the object's TaskRecord. An even slot prefers player 1, an odd one player 2; the
// preferred player is kept when its status has bit 15 or bit 8 set, else the other one is
// taken untested. D0.l = the choice (0 or 1), also into byte +5; A0 stays the preferred
// player's record.
RC_ROUTINE(0x048B42, rc_pick_target_player) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                    // 008B42 MOVEQ #0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                       // 008B44 LEA (w_player1).L,A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                // 008B4A BTST #0,1(A5)
    btst_b(RB(CPU.a[5] + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x048B50, 0x048B5A);                     // 008B50 BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);                       // 008B52 LEA (w_player2).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                    // 008B58 MOVEQ #1,D0
    RC_LABEL(0x048B5A);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                   // 008B5A TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x048B5C, 0x048B68);                     // 008B5C BMI.S
    RC_CYC(vxm_t_btst_mem(EA_IND, true));                                // 008B5E BTST #0,(A0)
    btst_b(RB(CPU.a[0]), kKeepBit);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x048B62, 0x048B68);                     // 008B62 BNE.S
    RC_CYC(vxm_t_addi(EA_DN, 1));                                        // 008B64 EORI.B #1,D0
    eori_b(0, 1);
    RC_LABEL(0x048B68);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                                // 008B68 MOVE.B D0,5(A5)
    move_b_m(CPU.a[5] + TaskRecord.target_player, CPU.d[0]);
    RC_RTS();                                                            // 008B6C RTS
}
