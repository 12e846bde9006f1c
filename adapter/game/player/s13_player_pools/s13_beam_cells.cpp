// The charge beam's start-up cell and its segments in the per-player pools (kinds 0, 1,
// 2, and the body the kind-6 handlers share), the kind-table entries that lead to them
// and the start of the beam tip.
//
// A start-up cell sits on the player's first sub-record and plays one 12-byte step of
// its script a pass; a step whose flag byte has bit 7 set starts the beam (0x80 ends the
// script instead). A segment runs forward 16 pixels a pass relative to the ship, keeps
// the player's beam tip placed and alive, and ends at the beam's end or the screen edge.
// The player marker in the cell, not the pool it lies in, chooses the beam, tip, end x
// and draw block of a segment; its dx and y come from the handler's player.
#include "s13_beam_cells.h"

#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PoolCell fields.
constexpr uint32_t kX = 6, kY = 8, kSize = 10, kOffsets = 12, kCode = 4;
constexpr uint32_t kBeamLong = 20;      // long: into the beam record's +8
constexpr uint32_t kScriptOffset = 27;  // byte: 4 x level, into the script pointer table
constexpr uint32_t kFlagCopy = 28;      // byte: the last step's flag byte
constexpr uint32_t kStep = 29;          // byte: start-up step index; segment: player marker
constexpr uint32_t kStepBytes = 12;

// BeamRecord and tip fields.
constexpr uint32_t kBeamStartLong = 8, kBeamLeft = 12, kTipCountdown = 22, kTipList = 18;

// PlayerRecord words.
constexpr uint32_t kPlY = 8, kPlVariant = 28, kPlStyle = 30, kPlLevel = 34;

// The slot-57 TaskRecord's start-up displacement words.
constexpr uint32_t kSlot57 = w_task_records + 57 * 64;

constexpr uint32_t kScreenEdge = 0x5800;
constexpr uint32_t kSegmentAdvance = 0x0400;
constexpr uint32_t kBlockedCountdown = 5;

// The start-up call returns to the step apply, 28 bytes before the final add and jump,
// which lie just below the script pointer table.
constexpr uint32_t beam_start_return(uint32_t scripts) { return scripts - 10 - 28; }

constexpr VxmBeamCellRow kRows[4][2] = {
    {{true, w_p1_subrecs + 6, 0x18, kSlot57 + 4, w_p1_subrecs, PLPOOL_K0_SCRIPTS, rc_plpool_beam_start,
      w_player1_dx, w_player1 + kPlY, 0, 0x00FD00},
     {false, w_p2_subrecs + 6, 0x24, kSlot57 + 8, w_p2_subrecs, PLPOOL_K0_SCRIPTS, rc_plpool_beam_start,
      w_player2_dx, w_player2 + kPlY, 0, 0x00FD00}},
    {{true, w_p1_subrecs + 6, 0x1C, kSlot57 + 4, w_p1_subrecs, PLPOOL_K1_SCRIPTS, rc_plpool_beam_start,
      w_player1_dx, w_player1 + kPlY, 0, 0},
     {false, w_p2_subrecs + 6, 0x28, kSlot57 + 8, w_p2_subrecs, PLPOOL_K1_SCRIPTS, rc_plpool_beam_start,
      w_player2_dx, w_player2 + kPlY, 0, 0}},
    {{true, w_p1_subrecs + 6, 0x20, kSlot57 + 4, w_p1_subrecs, PLPOOL_K2_SCRIPTS, rc_plpool_beam_start,
      w_player1_dx, w_player1 + kPlY, 0x00FE00, 0},
     {false, w_p2_subrecs + 6, 0x2C, kSlot57 + 8, w_p2_subrecs, PLPOOL_K2_SCRIPTS, rc_plpool_beam_start,
      w_player2_dx, w_player2 + kPlY, 0x00FE00, 0}},
    {{true, w_p1_subrecs + 6, 0x8C, kSlot57 + 4, w_p1_subrecs, PLPOOL_K6_SCRIPTS, rc_plpool_beam_start_k6,
      w_player1_dx, w_player1 + kPlY, 0, 0},
     {false, w_p2_subrecs + 6, 0xA0, kSlot57 + 8, w_p2_subrecs, PLPOOL_K6_SCRIPTS, rc_plpool_beam_start_k6,
      w_player2_dx, w_player2 + kPlY, 0, 0}},
};

// The segment's choice of records is followed by the MOVE.L of the beam long, which sets
// N, Z, V and C again, with no check point between; none of its instructions touches X.
// MOVE.W (xxx).L,Dn ; EXT.L Dn
inline __attribute__((always_inline)) void load_word_ext(uint32_t address, int dn) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(dn, RW(address));
    RC_CYC(VXM_T_EXT); ext_l_nf(dn);
}
// The segment's choice by its player marker: end x, level, variant, style, tip, beam.
//   MOVE.W (end).L,D1 ; MOVE.W (level).L,D3 ; MOVE.W (variant).L,D4 ; EXT.L D4 ;
//   MOVE.W (style).L,D5 ; EXT.L D5 ; LEA (tip).L,A0 ; LEA (beam).L,A2
inline __attribute__((always_inline)) void select_player(uint32_t end, uint32_t player, uint32_t tip, uint32_t beam) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(1, RW(end));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(3, RW(player + kPlLevel));
    load_word_ext(player + kPlVariant, 4);
    load_word_ext(player + kPlStyle, 5);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, tip);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, beam);
}

// The segment mode's fields: the cell's (A6), the tip's (A0) and the beam's (A2), the
// last two fixed records in work RAM. Where the cell lies in work RAM too and no write
// watch is installed (the work-RAM page is plain), each is read and written there
// directly, with no page to look up: `wram` is then work RAM's first byte, else null
// and every access goes by the bus. The accesses stay the 68000's, one instruction at a
// time and in its order, so the stepped form takes them too: only the page is looked up
// once, not at every access.
using vxm_bus_detail::RamByte;
constexpr uint32_t kWorkRamEnd = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
inline RamByte* segment_wram() {
    const uint32_t a6 = CPU.a[6];
    if ((a6 & 1) || a6 < VXM_WORK_RAM_FIRST || a6 > kWorkRamEnd - 32) return nullptr;
    if (!vxm_bus_write_page[VXM_WORK_RAM_FIRST >> 16]) return nullptr;
    return vxm_bus_detail::ram(vxm_work_ram);
}
constexpr bool rows_in_work_ram() {
    for (const auto& kind : kRows)
        for (const VxmBeamCellRow& r : kind)
            if (r.dx < VXM_WORK_RAM_FIRST || r.dx + 2 > kWorkRamEnd || r.y < VXM_WORK_RAM_FIRST || r.y + 2 > kWorkRamEnd)
                return false;
    return true;
}
static_assert(rows_in_work_ram(), "the rows' dx and y words lie in work RAM, where the segment reads them");
// The accesses by the way the body was entered (kInRam: `wram` not null), so that the
// body's copy for work RAM calls nothing at its accesses.
template <bool kInRam>
inline uint32_t seg_rb([[maybe_unused]] RamByte* wram, uint32_t a) {
    if constexpr (kInRam) return wram[a - VXM_WORK_RAM_FIRST].v;
    else return RB(a);
}
template <bool kInRam>
inline uint32_t seg_rw([[maybe_unused]] RamByte* wram, uint32_t a) {
    if constexpr (kInRam) return vxm_bus_detail::ram_be16(wram + (a - VXM_WORK_RAM_FIRST));
    else return RW(a);
}
template <bool kInRam>
inline uint32_t seg_rl([[maybe_unused]] RamByte* wram, uint32_t a) {
    if constexpr (kInRam) return vxm_bus_detail::ram_be32(wram + (a - VXM_WORK_RAM_FIRST));
    else return RL(a);
}
template <bool kInRam>
inline void seg_ww([[maybe_unused]] RamByte* wram, uint32_t a, uint32_t v) {
    if constexpr (kInRam) vxm_bus_detail::ram_put16(wram + (a - VXM_WORK_RAM_FIRST), v);
    else WW(a, v);
}
template <bool kInRam>
inline void seg_wl([[maybe_unused]] RamByte* wram, uint32_t a, uint32_t v) {
    if constexpr (kInRam) vxm_bus_detail::ram_put32(wram + (a - VXM_WORK_RAM_FIRST), v);
    else WL(a, v);
}

// ---- the segment's usual pass in one step ------------------------------------------
// Nearly every segment of a running beam takes one way through segment mode: inside the
// screen, its beam not blocked, the tip's countdown out (the tip made idle), its block
// not hidden, on to the sprite adder. That way holds no check point, so where the cell
// lies in a player pool and work RAM is plain, it is made in one step: its reads and
// writes in work RAM directly, its registers and flags as its last instructions leave
// them, its instructions' cycles charged together. A cell in a player pool shares no
// byte with the fixed records the way reads and writes, and the beam long written shares
// none with what is read after it, so the reads may all come first.
constexpr uint32_t kPoolsEnd = w_player_pool2 + 25 * 32;
static_assert(kPoolsEnd == w_beam1, "the pools end at the first beam record");
constexpr bool outside_pools(uint32_t a, uint32_t bytes) { return a + bytes <= w_player_pool1 || a >= kPoolsEnd; }
static_assert(outside_pools(w_player1, 64) && outside_pools(w_player2, 64) && outside_pools(w_player1_dx, 8) &&
                  outside_pools(w_pool_hide1, 4) && outside_pools(w_beam1, 128),
              "the fixed records lie outside the pools");
constexpr bool apart(uint32_t a, uint32_t n, uint32_t b, uint32_t m) { return a + n <= b || b + m <= a; }
static_assert(apart(w_beam1 + kBeamStartLong, 4, w_beam1, 1) && apart(w_beam2 + kBeamStartLong, 4, w_beam2, 1) &&
                  apart(w_beam1 + kBeamStartLong, 4, w_beam_tip1, 32) &&
                  apart(w_beam2 + kBeamStartLong, 4, w_beam_tip2, 32) &&
                  apart(w_beam1 + kBeamStartLong, 4, w_pool_hide1, 4) &&
                  apart(w_beam2 + kBeamStartLong, 4, w_pool_hide1, 4),
              "the beam long written lies apart from what the way reads after it");

// The way's instructions from the mode test, by player marker (player 1's records for a
// marker not 0): MOVE.W (dx).L,D0 ; ADDI.W ; ADD.W D0,6(A6) ; MOVE.W 6(A6),D0 ;
// MOVE.W (y).L,8(A6) ; BRA.W ; CMPI.W ; BCC.W ; TST.B 29(A6) ; BEQ.S ; the six loads and
// two LEAs of the records ; (player 1: BRA) ; MOVE.L 20(A6),8(A2) ; BTST #4,(A2) ; BEQ.S ;
// TST.W 22(A0) ; BNE.S ; CLR.W (A0) ; BRA.S ; TST.B 29(A6) ; BEQ.S ; TST.W (hide).L ;
// BEQ.S (player 1) or BNE.S (player 2).
struct SegmentWay {
    uint64_t cost, insns;
};
constexpr SegmentWay segment_way(bool p1) {
    const int head[] = {vxm_t_move(EA_ABSL, EA_DN, 2), vxm_t_addi(EA_DN, 2), vxm_t_alu_to_mem(EA_D16, 2),
                        vxm_t_move(EA_D16, EA_DN, 2), vxm_t_move(EA_ABSL, EA_D16, 2), VXM_T_BRA,
                        vxm_t_cmpi(EA_DN, 2), VXM_T_BCCW_NOT_TAKEN, vxm_t_tst(EA_D16, 1),
                        p1 ? VXM_T_BCCS_NOT_TAKEN : VXM_T_BCC_TAKEN};
    const int select[] = {vxm_t_move(EA_ABSL, EA_DN, 2), vxm_t_move(EA_ABSL, EA_DN, 2),
                          vxm_t_move(EA_ABSL, EA_DN, 2), VXM_T_EXT, vxm_t_move(EA_ABSL, EA_DN, 2), VXM_T_EXT,
                          vxm_t_lea(EA_ABSL), vxm_t_lea(EA_ABSL)};
    const int tail[] = {vxm_t_move(EA_D16, EA_D16, 4), vxm_t_btst_mem(EA_IND, true), VXM_T_BCC_TAKEN,
                        vxm_t_tst(EA_D16, 2), VXM_T_BCCS_NOT_TAKEN, vxm_t_clr(EA_IND, 2), VXM_T_BRA,
                        vxm_t_tst(EA_D16, 1), p1 ? VXM_T_BCCS_NOT_TAKEN : VXM_T_BCC_TAKEN,
                        vxm_t_tst(EA_ABSL, 2), p1 ? VXM_T_BCC_TAKEN : VXM_T_BCCS_NOT_TAKEN};
    // The handler's mode test first: BTST #6,D0 ; BEQ.W (segment mode), taken.
    SegmentWay w{(uint64_t)vxm_t_btst_dn(true) + VXM_T_BCC_TAKEN, 2};
    for (int c : head) w.cost += (uint64_t)c, ++w.insns;
    for (int c : select) w.cost += (uint64_t)c, ++w.insns;
    if (p1) w.cost += VXM_T_BRA, ++w.insns;
    for (int c : tail) w.cost += (uint64_t)c, ++w.insns;
    return w;
}

// The way's records by the marker (player 1's for a marker not 0), from the cell's new x
// on; false (nothing done) where the cell does not take the way.
template <bool P1>
inline bool segment_records_in_one_step(vxm_bus_detail::RamByte* w, vxm_bus_detail::RamByte* cell, uint32_t y,
                                        uint32_t d0, uint32_t sum) {
    using namespace vxm_bus_detail;
    constexpr uint32_t beam = P1 ? w_beam1 : w_beam2, tip = P1 ? w_beam_tip1 : w_beam_tip2;
    constexpr uint32_t player = P1 ? w_player1 : w_player2;
    const auto at = [w](uint32_t a) { return w + (a & 0xFFFF); };
    if ((at(beam)->v & 0x10) || ram_be16(at(tip + kTipCountdown)) != 0 ||
        ram_be16(at(P1 ? w_pool_hide1 : w_pool_hide2)) != 0)
        return false;
    const uint32_t x = sum & 0xFFFF;
    ram_put16(cell + kX, x);
    ram_put16(cell + kY, ram_be16(at(y)));
    ram_put32(at(beam + kBeamStartLong), ram_be32(cell + kBeamLong));
    ram_put16(at(tip), 0);
    vxm_ops_detail::put_w(CPU.d[0], x);
    vxm_ops_detail::put_w(CPU.d[1], ram_be16(at(P1 ? w_beam_end1 : w_beam_end2)));
    vxm_ops_detail::put_w(CPU.d[3], ram_be16(at(player + kPlLevel)));
    CPU.d[4] = vxm_ops_detail::sx_w(ram_be16(at(player + kPlVariant)));
    CPU.d[5] = vxm_ops_detail::sx_w(ram_be16(at(player + kPlStyle)));
    CPU.a[0] = tip;
    CPU.a[2] = beam;
    add_flags_w(sum - d0, d0);        // X from the add to the cell's x,
    tst_w(0);                         // the rest from the hide word's test
    constexpr SegmentWay way = segment_way(P1);
    vxm_one_step_charge(way.cost, 0, 0, way.insns);
    return true;
}

// The way from the handler's mode test up to the JMP to the sprite adder, made in one
// step where the cell takes it; false (nothing done) where it does not, or the shortcuts
// are off.
inline bool segment_drawn_in_one_step(const VxmBeamCellRow& row) {
    using namespace vxm_bus_detail;
    uint8_t* const page = vxm_one_step_page(VXM_WORK_RAM_FIRST >> 16);
    const uint32_t a6 = CPU.a[6];
    if ((CPU.d[0] & 0x40) || !page || (a6 & 1) || a6 < w_player_pool1 || a6 > kPoolsEnd - 32) return false;
    RamByte* const w = ram(page);
    RamByte* const cell = w + (a6 & 0xFFFF);
    const uint32_t d0 = (ram_be16(w + (row.dx & 0xFFFF)) + kSegmentAdvance) & 0xFFFF;
    const uint32_t sum = ram_be16(cell + kX) + d0;
    if ((sum & 0xFFFF) >= kScreenEdge) return false;
    return cell[kStep].v ? segment_records_in_one_step<true>(w, cell, row.y, d0, sum)
                         : segment_records_in_one_step<false>(w, cell, row.y, d0, sum);
}

// The same for a record of the pool walk, whose turn has found A6 even in plain work RAM
// and D0.w the status of a segment (kinds 0-2, bit 6 clear), by player Player's handler:
// of the row only its dx and y words count, and those are the player's.
template <int Player>
inline bool walk_segment_in_one_step() {
    using namespace vxm_bus_detail;
    constexpr uint32_t dx = Player ? w_player2_dx : w_player1_dx, y = (Player ? w_player2 : w_player1) + kPlY;
    static_assert(dx == kRows[0][Player].dx && y == kRows[0][Player].y, "the player's dx and y words");
    uint8_t* const page = vxm_one_step_page(VXM_WORK_RAM_FIRST >> 16);
    const uint32_t a6 = CPU.a[6];
    if (!page || a6 < w_player_pool1 || a6 > kPoolsEnd - 32) return false;
    RamByte* const w = ram(page);
    RamByte* const cell = w + (a6 & 0xFFFF);
    const uint32_t d0 = (ram_be16(w + (dx & 0xFFFF)) + kSegmentAdvance) & 0xFFFF;
    const uint32_t sum = ram_be16(cell + kX) + d0;
    if ((sum & 0xFFFF) >= kScreenEdge) return false;
    return cell[kStep].v ? segment_records_in_one_step<true>(w, cell, y, d0, sum)
                         : segment_records_in_one_step<false>(w, cell, y, d0, sum);
}

}  // namespace

const VxmBeamCellRow& vxm_beam_cell_row(VxmBeamCellKind kind, int player) { return kRows[kind][player]; }

bool vxm_beam_walk_segment_in_one_step(int player) {
    return player ? walk_segment_in_one_step<1>() : walk_segment_in_one_step<0>();
}

namespace {
// The body, forced inline into the handlers that run it on every pass, where their row
// and entry are constants: the row's words become fixed addresses and the entry's tests
// fall away. The other entries share one copy (vxm_beam_cell_body below). Written once
// for a cell in work RAM with no write watch (kInRam, `wram` its first byte: the segment
// mode's accesses made there) and once for any other.
template <bool kInRam>
inline __attribute__((always_inline)) void beam_cell_body(RC_TAIL_SCOPE, const VxmBeamCellRow& row,
                                                          VxmBeamCellEntry entry, RamByte* wram) {
    uint32_t v;
    bool taken;
    if (entry == VXM_BEAM_AT_STARTUP_STEPS) goto startup_steps;
    if (entry == VXM_BEAM_AT_FINAL_ADD) goto final_add;
    if (entry == VXM_BEAM_AT_SEGMENT_ADVANCE) goto segment_advance;

    //   BTST #6,D0 ; BEQ.W (segment mode)
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 6);
    taken = vxm_cond(CC_EQ);
    RC_BCCW_FOLDED(taken);
    if (taken) goto segment;

    // Start-up mode. The prologue: MOVE.L (sub +6).L,D0 ; MOVEQ / MOVE.W #sound,D5 ;
    // LEA (disp).L,A1 ; LEA (sub).L,A4 ; player 1: BRA.S (the shared steps)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(row.sub_pos));
    if (row.sound < 0x80) {
        RC_CYC(VXM_T_MOVEQ); moveq(5, row.sound);
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, row.sound);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, row.disp);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, row.sub);
    if (row.player1) RC_BRA_FOLDED();
    // Both prologues arrive here, player 1's by its branch, player 2's by falling in.
    if (row.steps_entry) RC_ENTERS(row.steps_entry);

startup_steps:
    // The cell takes the sub-record's x and y: MOVE.L D0,6(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kX, CPU.d[0]);
    // The step: MOVEQ #0,D1 ; MOVE.B 27(A6),D1 ; LEA (scripts).L,A0 ; MOVEA.L 0(A0,D1.W),A0 ;
    // MOVEQ #0,D1 ; MOVE.B 29(A6),D1 ; MULU #12,D1 ; ADDA.W D1,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kScriptOffset));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, row.scripts);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kStep));
    RC_CYC(vxm_t_mulu(kStepBytes, EA_IMM)); mulu(1, kStepBytes);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[1]);
    // MOVE.B (A0),28(A6) ; BPL.S (apply)
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 1)); v = RB(CPU.a[0]); move_b_m(CPU.a[6] + kFlagCopy, v);
    taken = vxm_cond(CC_PL);
    RC_BCC_FOLDED(taken);
    if (!taken) {
        // NOT.B 28(A6) ; CMPI.B #$7F,28(A6) ; BNE.S (start the beam) ; CLR.W (A6) ; RTS
        RC_CYC(vxm_t_clr(EA_D16, 1)); not_b_m(CPU.a[6] + kFlagCopy);
        RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kFlagCopy), 0x7F);
        taken = vxm_cond(CC_NE);
        RC_BCC_FOLDED(taken);
        if (!taken) {
            RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
            RC_RTS();
        }
        //   BSR.W (beam start)
        RC_CALL(VXM_T_BSR, beam_start_return(row.scripts), row.beam_start);
    }
    // Apply the step: MOVE.W 2(A0),4(A6) ; MOVE.W 4(A0),(A1) ; MOVE.W 6(A0),10(A6) ;
    // MOVE.L 8(A0),12(A6) ; ADDQ.B #1,29(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[0] + 2); move_w_m(CPU.a[6] + kCode, v);
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2)); v = RW(CPU.a[0] + 4); move_w_m(CPU.a[1], v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[0] + 6); move_w_m(CPU.a[6] + kSize, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[0] + 8); move_l_m(CPU.a[6] + kOffsets, v);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kStep, 1);
    // Stand at the sub-record plus the displacement, and draw on every pass:
    //   MOVE.W (A1),D0 ; ADD.W D0,6(A6) ; JMP (rc_sprite_add_obj).L
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[1]));
    if (row.final_add_entry) RC_ENTERS(row.final_add_entry);
final_add:
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);

segment:
    // MOVE.W (dx).L,D0 ; ADDI.W #$400,D0 ; ADD.W D0,6(A6) ; MOVE.W 6(A6),D0 ;
    // MOVE.W (y).L,8(A6) ; BRA.W (the shared segment steps)
    // From here to the CMPI below no check point comes and no instruction reads a flag:
    // N, Z, V and C are set again by the CMPI, X by the ADD to the record.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, seg_rw<kInRam>(wram, row.dx));
segment_advance:
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w_nf(0, kSegmentAdvance);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    {
        // ADD.W D0,6(A6), the sum written straight to the page
        const uint32_t x = seg_rw<kInRam>(wram, CPU.a[6] + kX);
        add_flags_w(x, CPU.d[0]);
        seg_ww<kInRam>(wram, CPU.a[6] + kX, (x + CPU.d[0]) & 0xFFFF);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, seg_rw<kInRam>(wram, CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2));
    { const uint32_t v = seg_rw<kInRam>(wram, row.y); seg_ww<kInRam>(wram, CPU.a[6] + kY, v); tst_w_nf(v); }
    RC_BRA_FOLDED();

    // 0x0104F2: CMPI.W #$5800,D0 ; BCC.W (screen edge)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kScreenEdge);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0104F6, 0x0105A6);
    //   TST.B 29(A6) ; BEQ.S (player 2's records)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(seg_rb<kInRam>(wram, CPU.a[6] + kStep));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0104FE, 0x01052A);
    select_player(w_beam_end1, w_player1, w_beam_tip1, w_beam1);
    RC_BRA_FWD(0x010528, 0x010552);
    RC_LABEL(0x01052A);
    select_player(w_beam_end2, w_player2, w_beam_tip2, w_beam2);
    RC_LABEL(0x010552);
    //   MOVE.L 20(A6),8(A2) ; BTST #4,(A2) ; BEQ.S (not blocked) ; MOVE.W #5,22(A0)
    // The MOVE.L's N, V and C are set again on both ways on (by the MOVE.W #5 or the TST.W)
    // and its Z by the BTST, with no check point between.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));
    { const uint32_t v = seg_rl<kInRam>(wram, CPU.a[6] + kBeamLong); seg_wl<kInRam>(wram, CPU.a[2] + kBeamStartLong, v); tst_l_nf(v); }
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(seg_rb<kInRam>(wram, CPU.a[2]), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01055C, 0x010572);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); seg_ww<kInRam>(wram, CPU.a[0] + kTipCountdown, kBlockedCountdown); tst_w(kBlockedCountdown);
    RC_LABEL(0x010564);
    // The end: CMP.W D1,D0 ; BCS.S (head) ; CLR.W (A6) ; TST.W (A0) ;
    // BPL.W (rc_beam_tip_start) ; RTS
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x010566, 0x01057C);
    RC_CYC(vxm_t_clr(EA_IND, 2)); seg_ww<kInRam>(wram, CPU.a[6], 0); tst_w(0);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(seg_rw<kInRam>(wram, CPU.a[0]));
    RC_BCCW_TAIL(vxm_cond(CC_PL), 0x01056C, 0x0105E2, rc_beam_tip_start);
    RC_RTS();
    RC_LABEL(0x010572);
    // Not blocked: TST.W 22(A0) ; BNE.S (the end) ; CLR.W (A0) ; BRA.S (draw block)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(seg_rw<kInRam>(wram, CPU.a[0] + kTipCountdown));
    RC_BCC_BACK(vxm_cond(CC_NE), 0x010576, 0x010564);
    RC_CYC(vxm_t_clr(EA_IND, 2)); seg_ww<kInRam>(wram, CPU.a[0], 0); tst_w(0);
    RC_BRA_FWD(0x01057A, 0x010588);
    RC_LABEL(0x01057C);
    // The head: CMP.W 6(A0),D0 ; BCS.S (draw block) ; MOVE.W D0,D1 ; BSR.W rc_beam_tip_start
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], seg_rw<kInRam>(wram, CPU.a[0] + kX));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x010580, 0x010588);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_BSR(0x010588, rc_beam_tip_start);
    RC_LABEL(0x010588);
    // The draw block: TST.B 29(A6) ; BEQ.S (player 2) ; TST.W (w_pool_hide1).L ;
    // BEQ.S (draw) ; RTS ; TST.W (w_pool_hide2).L ; BNE.S (the RTS) ; JMP (rc_sprite_add_obj).L
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(seg_rb<kInRam>(wram, CPU.a[6] + kStep));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01058C, 0x010598);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010594, 0x0105A0);
    RC_LABEL(0x010596);
    RC_RTS();
    RC_LABEL(0x010598);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pool_hide2));
    RC_BCC_BACK(vxm_cond(CC_NE), 0x01059E, 0x010596);
    RC_LABEL(0x0105A0);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);
    RC_LABEL(0x0105A6);
    // The screen edge: the first segment to leave marks the beam.
    //   LEA (w_beam1).L,A2 ; TST.B 29(A6) ; BNE.S + ; LEA (w_beam2).L,A2 ; + TST.W 12(A2) ;
    //   BNE.S (free) ; BSET #0,1(A2) ; MOVE.W #1,12(A2) ; CLR.W (A6) ; BRA.S (the RTS)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_beam1);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(seg_rb<kInRam>(wram, CPU.a[6] + kStep));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0105B0, 0x0105B8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_beam2);
    RC_LABEL(0x0105B8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[2] + kBeamLeft));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0105BC, 0x0105CA);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[2] + 1, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[2] + kBeamLeft, 1);
    RC_LABEL(0x0105CA);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
    RC_BRA_BACK(0x0105CC, 0x010596);
}
// The body by the cell's page.
inline __attribute__((always_inline)) void beam_cell_body_by_page(RC_TAIL_SCOPE, const VxmBeamCellRow& row,
                                                                  VxmBeamCellEntry entry) {
    if (RamByte* wram = segment_wram()) RC_TAIL_CALL(beam_cell_body<true>, row, entry, wram);
    RC_TAIL_CALL(beam_cell_body<false>, row, entry, nullptr);
}
}  // namespace

void vxm_beam_cell_body(RC_TAIL_SCOPE, const VxmBeamCellRow& row, VxmBeamCellEntry entry) {
    RC_TAIL_CALL(beam_cell_body_by_page, row, entry);
}

// Starts or moves the player's beam tip (A0) to x D1.w at the segment's (A6) y, with the
// code list for the level D3.w and the variant D4.w, or the style-1 list when D5.w is
// not 0. Leaves D3.w = 4 x level, A0 = tip + 22, A1 = the list's table entry + 4, and,
// for style 0, D5.w = 4 x variant and D4.w = 20 x variant.
RC_ROUTINE(0x0105E2, rc_beam_tip_start) {
    uint32_t v;
    // MOVE.W #$8000,(A0) ; MOVE.W D1,6(A0) ; MOVE.W 8(A6),8(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0x8000);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kX, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[6] + kY); move_w_m(CPU.a[0] + kY, v);
    // TST.W D5 ; BEQ.S (by variant) ; LEA (BEAM_TIP_LISTS_STYLE1).L,A1 ; BRA.S (level)
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0105F6, 0x0105FC);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, BEAM_TIP_LISTS_STYLE1);
    RC_BRA_FWD(0x0105FE, 0x010612);
    RC_LABEL(0x0105FC);
    // ADD.W D4,D4 ; ADD.W D4,D4 ; MOVE.W D4,D5 ; ADD.W D4,D4 ; ADD.W D4,D4 ; ADD.W D5,D4 ;
    // LEA (BEAM_TIP_LISTS).L,A1 ; ADDA.W D4,A1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[5]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, BEAM_TIP_LISTS);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[4]);
    RC_LABEL(0x010612);
    // ADD.W D3,D3 ; ADD.W D3,D3 ; ADDA.W D3,A1 ; LEA 18(A0),A0 ; MOVE.L (A1)+,(A0)+ ; RTS
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[3]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kTipList);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(CPU.a[1]); move_l_m(CPU.a[0], v);
    CPU.a[1] += 4;
    CPU.a[0] += 4;
    RC_RTS();
}

namespace {
// A handler's entry: segment mode's usual way in one step where the cell takes it (ahead
// of the body, whose frame its other ways need), else the body.
inline __attribute__((always_inline)) void beam_cell_handler(RC_TAIL_SCOPE, const VxmBeamCellRow& row) {
    if (segment_drawn_in_one_step(row)) RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);
    RC_TAIL_CALL(beam_cell_body_by_page, row, VXM_BEAM_AT_HANDLER);
}
}  // namespace

// The handlers: one body, the row of their kind and player.
RC_ROUTINE(0x00FC76, rc_plpool_k0_p1) { RC_TAIL_CALL(beam_cell_handler, kRows[0][0]); }
RC_ROUTINE(0x00FC94, rc_plpool_k0_p2) { RC_TAIL_CALL(beam_cell_handler, kRows[0][1]); }
RC_ROUTINE(0x00FD1E, rc_plpool_k1_p1) { RC_TAIL_CALL(beam_cell_handler, kRows[1][0]); }
RC_ROUTINE(0x00FD3C, rc_plpool_k1_p2) { RC_TAIL_CALL(beam_cell_handler, kRows[1][1]); }
RC_ROUTINE(0x00FDC6, rc_plpool_k2_p1) { RC_TAIL_CALL(beam_cell_handler, kRows[2][0]); }
RC_ROUTINE(0x00FDE4, rc_plpool_k2_p2) { RC_TAIL_CALL(beam_cell_handler, kRows[2][1]); }

// The kind-2 start-up steps shared by both players, entered with D0 = the sub-record's
// position, A1 = the displacement word, A4 = the sub-record and D5.w = the sound value;
// player 2's row stands for both, as the steps read none of the prologue's words.
RC_ROUTINE(0x00FE00, rc_plpool_k2_startup_steps) { RC_TAIL_CALL(vxm_beam_cell_body, kRows[2][1], VXM_BEAM_AT_STARTUP_STEPS); }

// The kind-6 handlers: the same body with the kind-6 script table, sounds and beam start.
RC_ROUTINE(0x010098, rc_plpool_k6_p1) { RC_TAIL_CALL(beam_cell_handler, kRows[3][0]); }
RC_ROUTINE(0x0100D8, rc_plpool_k6_p2) { RC_TAIL_CALL(beam_cell_handler, kRows[3][1]); }

// The start-up mode's last two steps, entered with the displacement in D0.w; they read
// no word of the row.
RC_ROUTINE(0x00FD00, rc_plpool_startup_final_add) { RC_TAIL_CALL(vxm_beam_cell_body, kRows[0][0], VXM_BEAM_AT_FINAL_ADD); }

// Entered on the low word of the address in player 2's dx load, which decodes as
// ROR.W D4,D6; player 2's segment mode then goes on with the D0.w it was given.
RC_ROUTINE(0x010078, rc_plpool_k0_p2_dx_load_mid) {
    const uint32_t count = CPU.d[4] & 63;
    RC_CYC(vxm_t_shift(2, (int)count));
    ror_w(6, count);
    RC_TAIL_CALL(vxm_beam_cell_body, kRows[0][1], VXM_BEAM_AT_SEGMENT_ADVANCE);
}

// Kind-table entries (4-byte branches) of the beam's start-up and segment kinds.
RC_ROUTINE(0x00FA8C, rc_plpool_k0_p1_entry) { RC_BRA_TAIL(rc_plpool_k0_p1); }
RC_ROUTINE(0x00FA90, rc_plpool_k1_p1_entry) { RC_BRA_TAIL(rc_plpool_k1_p1); }
RC_ROUTINE(0x00FA94, rc_plpool_k2_p1_entry) { RC_BRA_TAIL(rc_plpool_k2_p1); }
RC_ROUTINE(0x00FAA4, rc_plpool_k6_p1_entry) { RC_BRA_TAIL(rc_plpool_k6_p1); }
RC_ROUTINE(0x00FAB4, rc_plpool_k0_p2_entry) { RC_BRA_TAIL(rc_plpool_k0_p2); }
RC_ROUTINE(0x00FAB8, rc_plpool_k1_p2_entry) { RC_BRA_TAIL(rc_plpool_k1_p2); }
RC_ROUTINE(0x00FABC, rc_plpool_k2_p2_entry) { RC_BRA_TAIL(rc_plpool_k2_p2); }
RC_ROUTINE(0x00FACC, rc_plpool_k6_p2_entry) { RC_BRA_TAIL(rc_plpool_k6_p2); }
