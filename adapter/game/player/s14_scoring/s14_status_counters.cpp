// The status display's counters, once a pass before the score digits: each player's
// chain figures (the count line, the big chain count, the chain timer and the points
// line) with their countdowns; in a large-object fight the panels, icons and strength
// gauge that take their place, sliding in and, after the defeat, back out; then the
// large object's hit count and, at the stage end, the stage bonus counted up from the
// hits left and paid to the players in play. Positions are in 1/64 pixel.
#include <algorithm>
#include <cstring>

#include "s14_chain_record.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace PlayerTally;

namespace {

// The alternate counts: the BCD words of the players' counter blocks.
constexpr uint32_t kAltCount1 = w_p1_points_rate + 8, kAltCount2 = w_p2_points_rate + 8;
// Buttons 1-3 in a newly pressed control byte.
constexpr uint32_t kKeyCombination = 0x70;
// A timer below this slides its line out by 2 pixels a pass.
constexpr uint32_t kSlideFrom = 42;
// The gauge: a live value at or below this shows the warning colour.
constexpr uint32_t kGaugeLow = 0x69A0;
// The smallest gauge unit the segment loops can count with, and the most full segments
// one pass draws (the game's units are 0x5000 and more, so neither limit is met in play).
constexpr uint32_t kGaugeUnitMin = 16, kGaugeSegmentsMax = 256;
constexpr uint32_t kSoundWarning = 0x00B8, kSoundBonus = 0x0058;

// The panel sprites (attribute 0x1130, x 0x4000, 48 x 96 pixels):
//   MOVE.W #$1130,D1 ; MOVE.W #$4000,D3 ; MOVE.W #$0306,D5
inline void panel_sprite_regs() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0306);
}
// A tile block's registers: LEA (first).L,A0 ; MOVE.L #long,D0 ; MOVEQ #columns-1,D2 ;
// MOVEQ #cells-1,D3
inline void tile_block_regs(uint32_t first, uint32_t tile, uint32_t d2, uint32_t d3) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, first);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, d2);
    RC_CYC(VXM_T_MOVEQ); moveq(3, d3);
}

// The gauge's full segments in one step. A segment is
//   CMP.L D6,D7 ; BLS.S (not taken) ; JSR rc_sprite_add_regs ; ADDI.W #$400,D4 ;
//   SUB.L D6,D7 ; DBRA D0 (taken, a check point)
// and the adder's call writes the same stack bytes each time (its return address, then
// D3, D4 and A0 under it) and one entry while the bank has room. Where no check point of
// a run of segments can reach the cycle limit, nothing but this loop runs until the last
// of them, and the segments are passed together: the entries, the stack bytes and the
// shadow-stack slot of the last call, the pointer, D4, D7, D0 and the last SUB.L's
// flags, the cycles and the check points. Nothing is done while routine entries are
// traced (each call must be seen), while a write watch is installed (each write must
// be), or where the stack, the list variables and the entries are not in plain pages
// of their own; the segment that can reach the limit, the last one and the loop's end
// run as written.
constexpr uint64_t kAddRegsCycles = vxm_t_movem_to_mem(EA_PREDEC, 4, 3) + vxm_t_move(EA_ABSL, EA_AN, 4) +
                                    5 * vxm_t_move(EA_DN, EA_POSTINC, 2) + 2 * vxm_t_shift(2, 6) + vxm_t_addq(EA_AN, 4) +
                                    vxm_t_move(EA_AN, EA_ABSL, 4) + vxm_t_movem_to_reg(EA_POSTINC, 4, 3) + VXM_T_RTS;
static_assert(kAddRegsCycles == 208, "rc_sprite_add_regs with its RTS");
constexpr uint64_t kSegment = vxm_t_cmp(EA_DN, 4) + VXM_T_BCCS_NOT_TAKEN + vxm_t_jsr(EA_ABSL) + kAddRegsCycles +
                              vxm_t_addi(EA_DN, 2) + vxm_t_alu_to_dn(EA_DN, 4) + VXM_T_DBCC_LOOP;
constexpr uint32_t kSegmentReturn = 0x0453CC;
constexpr uint32_t kBankBytes = 0x4000;   // 1024 SpriteEntry records from w_sprite_base

inline void gauge_segments_in_one_step() {
    using namespace vxm_bus_detail;
    const CpuState& c = CPU;
    if (c.trace_enabled || c.unwind_depth || c.shadow_top >= VXM_SHADOW_DEPTH) return;
    uint64_t most = vxm_one_step_turns(kSegment);
    if (most == 0) return;
    const uint32_t a7 = c.a[7] & 0xFFFFFF, low = a7 - 16;     // the return address and the push
    if ((a7 & 1) || (low & 0xFFFF) > 0x10000 - 16 || a7 < 16) return;
    uint8_t* stack = vxm_one_step_page(page(low));
    if (!stack) return;
    const auto meets = [low](uint32_t v) { return v + 4 > low && v < low + 16; };
    if (meets(w_sprite_ptr & 0xFFFFFF) || meets(w_sprite_base & 0xFFFFFF)) return;
    uint32_t ptr = RL(w_sprite_ptr);
    const uint32_t end = RL(w_sprite_base) + kBankBytes;
    uint8_t* bank = vxm_one_step_page(page(ptr));
    if (!bank || (ptr & 1) || page(ptr) == page(low) || page(ptr) == page(w_sprite_ptr)) return;
    if (most > (c.d[0] & 0xFFFF)) most = c.d[0] & 0xFFFF;     // DBRAs still taken
    // Entries written while there is room, each inside the page.
    if (ptr < end) {
        if ((ptr & 0xFFFF) > 0x10000 - 10) return;
        const uint64_t in_page = (0x10000 - 10 - (ptr & 0xFFFF)) / 16 + 1;
        if (most > in_page) most = in_page;
    }
    const uint32_t unit = c.d[6];
    const uint32_t value = c.d[7], y = c.d[4] & 0xFFFF;
    // A segment is drawn while the value is above the unit (CMP.L D6,D7 ; BLS.S): the
    // turns left are those before it falls to the unit or below.
    if (unit == 0 || value <= unit) return;
    const uint64_t turns = (value - 1) / unit;
    const uint32_t n = (uint32_t)(turns < most ? turns : most);
    if (n == 0) return;
    // The entries of the segments with room: only y changes from one to the next, so
    // the first eight bytes are one fixed long and the y word, then the size.
    const uint32_t stored = ptr >= end ? 0 : (uint32_t)std::min<uint64_t>(n, ((uint64_t)end - ptr + 15) / 16);
    CpuState& w = CPU;
    const uint32_t head = (w.d[1] & 0xFFFF) << 16 | (w.d[2] & 0xFFFF), x = (w.d[3] & 0xFFFF) >> 6;
    const uint32_t size = w.d[5] & 0xFFFF;
    uint8_t fixed[10];
    put32(fixed, head);
    put32(fixed + 4, x << 16);
    put16(fixed + 8, size);
    uint64_t first8;
    uint16_t last2;
    std::memcpy(&first8, fixed, sizeof first8);
    std::memcpy(&last2, fixed + 8, sizeof last2);
    uint8_t* e = bank + (ptr & 0xFFFF);
    uint32_t ey = y;
    for (uint32_t k = 0; k < stored; ++k, e += 16) {
        std::memcpy(e, &first8, sizeof first8);
        std::memcpy(e + 8, &last2, sizeof last2);
        put16(e + 6, ey >> 6);
        ey = (ey + 0x400) & 0xFFFF;
    }
    const uint32_t first_ptr = ptr;
    ptr += 16 * stored;
    const uint32_t pushed_y = (y + 0x400 * (n - 1)) & 0xFFFF, last_value = value - unit * (n - 1);
    RamByte* s = ram(stack) + (low & 0xFFFF);
    ram_put32(s, w.d[3]);
    ram_put32(s + 4, (w.d[4] & 0xFFFF0000u) | pushed_y);
    ram_put32(s + 8, w.a[0]);
    ram_put32(s + 12, kSegmentReturn);
    if (ptr != first_ptr) WL(w_sprite_ptr, ptr);               // stored by every call with room
    w.shadow_stack[w.shadow_top] = kSegmentReturn;
    w.pc = 0x05A7DC;                                            // the routine entered last
    move_w_nf(0, w.d[0] - n);                                   // the DBRAs' count
    move_w_nf(4, pushed_y + 0x400);                             // after the last ADDI.W #$400,D4
    w.d[7] = last_value;
    sub_l(7, unit);                                             // the last SUB.L D6,D7, its flags with X
    vxm_one_step_charge(kSegment * n, n, 0x0453D2, 19 * (uint64_t)n);   // as the segments written out count
}

}  // namespace

// No register arguments; changes D0-D7 and A0 (A1 too when the stage bonus adds or pays).
RC_ROUTINE(0x044D48, rc_status_counters_draw) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_status_display));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044D4E, 0x044D52);
    RC_RTS();
    RC_LABEL(0x044D52);
    // A large object on the way in, in the fight or on the way back out.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x044D5A, 0x0451B6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x044D66, 0x0451B6);

    RC_LABEL(0x044D6A);
    // Player 1.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_lives));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x044D70, 0x044EE8);
    // The key mark: buttons 1-3 newly pressed together in flow state 5.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044D7C, 0x044D94);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKeyCombination);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1)); and_b(0, RB(w_raw_controls + 1));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kKeyCombination);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044D8A, 0x044D94);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_tally_lead, 0);
    // The count line: the small count while it runs, else the alternate count on
    // every other 64 passes, else the best count.
    RC_LABEL(0x044D94);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally1 + small_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044D9A, 0x044DC2);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally1 + small_timer, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_tally1 + chain_count));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_tally1 + small_snap));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044DAE, 0x044DB6);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally1 + small_snap, 1);
    RC_LABEL(0x044DB6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0940);
    RC_JSR_L(0x044DC0, rc_status_chain_count_draw);
    RC_BRA_FWD(0x044DC0, 0x044E08);
    RC_LABEL(0x044DC2);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044DCA, 0x044DEA);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player1), 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044DD4, 0x044DEA);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(kAltCount1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044DDC, 0x044DEA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0840);
    RC_JSR_L(0x044DE8, rc_status_alt_count_draw);
    RC_BRA_FWD(0x044DE8, 0x044E08);
    RC_LABEL(0x044DEA);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_best_chain1));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_tally1 + big_timer));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0940);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_tally1 + big_count));
    RC_JSR_L(0x044E08, rc_status_chain_best_draw);
    // The big count, sliding out over the last 42 passes of its timer.
    RC_LABEL(0x044E08);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally1 + big_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044E0E, 0x044E56);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally1 + big_timer, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_tally1 + big_count));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_tally1 + big_age));
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_tally1 + big_age, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0040);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_tally1 + big_timer));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kSlideFrom);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x044E38, 0x044E42);
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(1, 7);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kSlideFrom * 128);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[1]);
    RC_LABEL(0x044E42);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_tally1 + big_snap));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044E48, 0x044E50);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally1 + big_snap, 1);
    RC_LABEL(0x044E50);
    RC_JSR_L(0x044E56, rc_status_chain_big_draw);
    // The chain timer; when it runs out the chain's points are dropped.
    RC_LABEL(0x044E56);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_tally1 + chain_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044E5C, 0x044E7E);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally1 + chain_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044E64, 0x044E74);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally1 + base_points);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally1 + step_points);
    RC_BRA_FWD(0x044E72, 0x044E7E);
    RC_LABEL(0x044E74);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_JSR_L(0x044E7E, rc_status_chain_timer_draw);
    // The points line: the chain's points steady, else the last award blinking.
    RC_LABEL(0x044E7E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_tally1 + shown_points));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044E84, 0x044E8E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_tally1 + chain_points));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044E8C, 0x044EB0);
    RC_LABEL(0x044E8E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x80000000u | 0x0380);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_tally1 + points_timer));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kSlideFrom);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x044E9E, 0x044EA8);
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(1, 7);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kSlideFrom * 128);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[1]);
    RC_LABEL(0x044EA8);
    RC_JSR_L(0x044EAE, rc_status_chain_points_draw);
    RC_BRA_FWD(0x044EAE, 0x044ECC);
    RC_LABEL(0x044EB0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally1 + points_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044EB6, 0x044EE8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_tally1 + last_award));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044EBE, 0x044EE8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x0380);
    RC_JSR_L(0x044ECC, rc_status_chain_points_draw);
    RC_LABEL(0x044ECC);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally1 + points_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044ED2, 0x044EE8);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally1 + points_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044EDA, 0x044EE8);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally1 + chain_points);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally1 + shown_points);
    // Player 2.
    RC_LABEL(0x044EE8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_lives));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x044EEE, 0x045068);
    // The key mark: buttons 1-3 newly pressed together in flow state 5.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044EFA, 0x044F12);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKeyCombination);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1)); and_b(0, RB(w_raw_controls + 3));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kKeyCombination);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044F08, 0x044F12);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_tally_lead, 1);
    // The count line: the small count while it runs, else the alternate count on
    // every other 64 passes, else the best count.
    RC_LABEL(0x044F12);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally2 + small_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044F18, 0x044F40);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally2 + small_timer, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_tally2 + chain_count));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_tally2 + small_snap));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044F2C, 0x044F34);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally2 + small_snap, 1);
    RC_LABEL(0x044F34);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2E40);
    RC_JSR_L(0x044F3E, rc_status_chain_count_draw);
    RC_BRA_FWD(0x044F3E, 0x044F86);
    RC_LABEL(0x044F40);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044F48, 0x044F68);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player2), 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044F52, 0x044F68);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(kAltCount2));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044F5A, 0x044F68);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2CC0);
    RC_JSR_L(0x044F66, rc_status_alt_count_draw);
    RC_BRA_FWD(0x044F66, 0x044F86);
    RC_LABEL(0x044F68);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_best_chain2));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_tally2 + big_timer));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2E40);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_tally2 + big_count));
    RC_JSR_L(0x044F86, rc_status_chain_best_draw);
    // The big count, sliding out over the last 42 passes of its timer.
    RC_LABEL(0x044F86);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally2 + big_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044F8C, 0x044FD4);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally2 + big_timer, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_tally2 + big_count));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_tally2 + big_age));
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_tally2 + big_age, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2840);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_tally2 + big_timer));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kSlideFrom);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x044FB6, 0x044FC0);
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(1, 7);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kSlideFrom * 128);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[1]);
    RC_LABEL(0x044FC0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_tally2 + big_snap));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044FC6, 0x044FCE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally2 + big_snap, 1);
    RC_LABEL(0x044FCE);
    RC_JSR_L(0x044FD4, rc_status_chain_big_draw);
    // The chain timer; when it runs out the chain's points are dropped.
    RC_LABEL(0x044FD4);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_tally2 + chain_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044FDA, 0x044FFE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally2 + chain_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044FE2, 0x044FF2);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally2 + base_points);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally2 + step_points);
    RC_BRA_FWD(0x044FF0, 0x044FFE);
    RC_LABEL(0x044FF2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x3800);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 4);
    RC_JSR_L(0x044FFE, rc_status_chain_timer_draw);
    // The points line: the chain's points steady, else the last award blinking.
    RC_LABEL(0x044FFE);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_tally2 + shown_points));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045004, 0x04500E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_tally2 + chain_points));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04500C, 0x045030);
    RC_LABEL(0x04500E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x80000000u | 0x2880);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_tally2 + points_timer));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kSlideFrom);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04501E, 0x045028);
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(1, 7);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kSlideFrom * 128);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[1]);
    RC_LABEL(0x045028);
    RC_JSR_L(0x04502E, rc_status_chain_points_draw);
    RC_BRA_FWD(0x04502E, 0x04504C);
    RC_LABEL(0x045030);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally2 + points_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045036, 0x045068);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_tally2 + last_award));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04503E, 0x045068);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x2880);
    RC_JSR_L(0x04504C, rc_status_chain_points_draw);
    RC_LABEL(0x04504C);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally2 + points_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045052, 0x045068);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_tally2 + points_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04505A, 0x045068);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally2 + chain_points);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_tally2 + shown_points);
    RC_LABEL(0x045068);
    RC_BRA_FWD(0x045068, 0x045592);
    // The large-object layout.
    RC_LABEL(0x0451B6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 3);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0451BE, 0x0453F6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_in), 7);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0451CA, 0x04534E);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_in), 4);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0451D6, 0x045316);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_in), 3);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0451E2, 0x0452B4);

    // The panels come loose and slide off the edge. Three start passes, the third
    // clearing the panels' tiles.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_in, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0451EE, 0x04524C);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_panel_timer, 40);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_icon_shift_a, 8);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_icon_shift_b, 8);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_in, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045210, 0x04521C);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_panel_in, 0);
    RC_BRA_FWD(0x04521A, 0x04524C);
    RC_LABEL(0x04521C);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_in, 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045224, 0x045230);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_panel_in, 0);
    RC_BRA_FWD(0x04522E, 0x04524C);
    RC_LABEL(0x045230);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x704094);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 10);
    RC_JSR_L(0x045240, rc_tile_block_clear_256);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x705394);
    RC_JSR_L(0x04524C, rc_tile_block_clear_256);
    RC_LABEL(0x04524C);
    RC_JSR_L(0x045252, rc_status_icons_move_in);
    panel_sprite_regs();
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_panel_timer));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 40);
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(6, 7);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_lives));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045270, 0x04527E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC77D);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[6]);
    RC_JSR_L(0x04527E, rc_sprite_add_regs);
    RC_LABEL(0x04527E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_lives));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045284, 0x045296);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC78F);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2400);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[6]);
    RC_JSR_L(0x045296, rc_sprite_add_regs);
    RC_LABEL(0x045296);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_panel_timer, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04529C, 0x045592);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_in, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_panel_timer, 32);
    RC_BRA_FWD(0x0452B0, 0x045592);

    // The gauge frame slides in from the right; at its end the frame becomes tiles.
    RC_LABEL(0x0452B4);
    RC_JSR_L(0x0452BA, rc_status_icons_move_in);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_panel_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0452C0, 0x0452F2);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_in, 4);
    RC_JSR_L(0x0452D0, rc_status_icons_move_in);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_panel_timer, 0xFFE2);
    tile_block_regs(0x704094, 0xC700058B, 1, 29);
    RC_JSR_L(0x0452EE, rc_tile_block_seq_256w);
    RC_BRA_FWD(0x0452EE, 0x045592);
    RC_LABEL(0x0452F2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1120);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x036F);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_panel_timer));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(3, 6);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x4800);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x010F);
    RC_JSR_L(0x045312, rc_sprite_add_regs);
    RC_BRA_FWD(0x045312, 0x045592);

    // The gauge fills: empty while the timer counts up from -30, then a quarter
    // segment more each pass until the live value takes over.
    RC_LABEL(0x045316);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_panel_timer, 1);
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x04531C, 0x045592);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_panel_timer), 55);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045328, 0x045346);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_gauge_unit));
    RC_CYC(vxm_t_shift(4, 2)); lsr_l(0, 2);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_panel_timer));
    RC_LABEL(0x04533A);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(7, CPU.d[0]);
    RC_DBRA(1, 0x04533C, 0x04533A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0520);
    RC_BRA_FWD(0x045344, 0x04539E);
    RC_LABEL(0x045346);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_in, 7);

    // The live gauge: the large object's remaining strength; at or below the low mark
    // it turns to the warning colour and the warning sound starts once.
    RC_LABEL(0x04534E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(7, RL(w_gauge_value));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x045354, 0x045592);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0520);
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[7], kGaugeLow);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x045362, 0x04539E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04536A, 0x045376);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045374, 0x04539E);
    RC_LABEL(0x045376);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0B20);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_bullet_cancel_obj));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x8001);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x8001);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045388, 0x04539E);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_gauge_warned, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045392, 0x04539E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSoundWarning);
    RC_JSR_L(0x04539E, rc_sound_script_start);

    // The gauge from the value in D7 with the attribute in D1: full segments of the
    // unit down the screen edge, then one partial segment in sixteenths. A unit below
    // 16 could never end the count (nothing is drawn then), and the full segments stop
    // at 256 in one pass.
    RC_LABEL(0x04539E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x035F);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(6, RL(w_gauge_unit));
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[6], kGaugeUnitMin);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0453BA, 0x045592);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kGaugeSegmentsMax - 1);
    RC_LABEL(0x0453C2);
    gauge_segments_in_one_step();
    RC_CYC(vxm_t_cmp(EA_DN, 4)); cmp_l(CPU.d[7], CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x0453C4, 0x0453DA);
    RC_JSR_L(0x0453CC, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); sub_l(7, CPU.d[6]);
    RC_DBRA(0, 0x0453D2, 0x0453C2);
    RC_BRA_FWD(0x0453D6, 0x045592);
    RC_LABEL(0x0453DA);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[7]);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0453DC, 0x045592);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(6, 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x036F);
    RC_LABEL(0x0453E6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(2, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); sub_l(7, CPU.d[6]);
    RC_BCC_BACK(vxm_cond(CC_GT), 0x0453EA, 0x0453E6);
    RC_JSR_L(0x0453F2, rc_sprite_add_regs);
    RC_BRA_FWD(0x0453F2, 0x045592);

    // After the defeat: the gauge frame slides out, the panels slide back and become
    // tiles again, then the chain figures return.
    RC_LABEL(0x0453F6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_out), 7);
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0453FE, 0x044D6A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_out), 3);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04540A, 0x0454AE);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_out, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045416, 0x045468);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_panel_timer, 32);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_icon_shift_b, 16);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_icon_shift_a, 8);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_out, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045438, 0x045444);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_panel_out, 0);
    RC_BRA_FWD(0x045442, 0x045468);
    RC_LABEL(0x045444);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_out, 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04544C, 0x045458);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_panel_out, 0);
    RC_BRA_FWD(0x045456, 0x045468);
    RC_LABEL(0x045458);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x704094);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 3);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 29);
    RC_JSR_L(0x045468, rc_tile_block_clear_256);
    RC_LABEL(0x045468);
    RC_JSR_L(0x04546E, rc_status_icons_move_out);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1120);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x036F);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x5000);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_panel_timer));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(0, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(3, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x010F);
    RC_JSR_L(0x045490, rc_sprite_add_regs);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_panel_timer, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x045496, 0x045592);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_out, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_panel_timer, 80);
    RC_BRA_FWD(0x0454AA, 0x045592);

    RC_LABEL(0x0454AE);
    RC_JSR_L(0x0454B4, rc_status_icons_move_out);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_panel_timer, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0454BA, 0x045550);
    // Done: the chain lines come back without their old slide-outs.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_panel_out, 7);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally1 + points_timer);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally1 + big_timer);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally2 + points_timer);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally2 + big_timer);
    RC_JSR_L(0x0454E4, rc_status_icons_move_out);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_lives));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0454EA, 0x045518);
    tile_block_regs(0x704094, 0xC70030FE, 2, 10);
    RC_JSR_L(0x045502, rc_tile_block_seq_256w);
    tile_block_regs(0x704088, 0xC700311F, 1, 1);
    RC_JSR_L(0x045518, rc_tile_block_seq_256w);
    RC_LABEL(0x045518);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_lives));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04551E, 0x045592);
    tile_block_regs(0x705394, 0xC7003123, 2, 10);
    RC_JSR_L(0x045538, rc_tile_block_seq_256w);
    tile_block_regs(0x705C88, 0xC7003144, 1, 1);
    RC_JSR_L(0x04554E, rc_tile_block_seq_256w);
    RC_BRA_FWD(0x04554E, 0x045592);
    RC_LABEL(0x045550);
    panel_sprite_regs();
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_panel_timer));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(6, 6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_lives));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04556A, 0x04557A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC77D);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[6]);
    RC_JSR_L(0x04557A, rc_sprite_add_regs);
    RC_LABEL(0x04557A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_lives));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045580, 0x045592);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC78F);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2400);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_JSR_L(0x045592, rc_sprite_add_regs);

    // The hit count: it decays by one every 10 passes (18 with both players in play);
    // at the end of the scene it freezes in the hit colour.
    RC_LABEL(0x045592);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 2);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04559A, 0x045770);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_count));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0455A4, 0x0455AE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_age, 1);
    RC_BRA_FWD(0x0455AC, 0x0455B4);
    RC_LABEL(0x0455AE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_hit_age, 1);
    RC_LABEL(0x0455B4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_event_flags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0455BA, 0x0455E8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_count));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0455C2, 0x045770);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_age));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0455CC, 0x045770);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_attr, 0x0030);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_timer);
    RC_JSR_L(0x0455E4, rc_status_hits_draw);
    RC_BRA_FWD(0x0455E4, 0x045770);
    RC_LABEL(0x0455E8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_mode_bits));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0030);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0030);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0455F6, 0x045608);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_count);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_timer);
    RC_BRA_FWD(0x045604, 0x045770);
    RC_LABEL(0x045608);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_timer));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04560E, 0x045770);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_timer, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045618, 0x045624);
    RC_JSR_L(0x045620, rc_status_hits_draw);
    RC_BRA_FWD(0x045620, 0x045770);
    RC_LABEL(0x045624);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_attr, 0x0230);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 10);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x045634, 0x045640);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04563C, 0x045640);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 18);
    RC_LABEL(0x045640);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_hit_timer, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_count, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04564C, 0x04566A);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04564E, 0x045660);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_count);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_timer);
    RC_BRA_FWD(0x04565C, 0x045770);
    RC_LABEL(0x045660);
    RC_JSR_L(0x045666, rc_status_hits_draw);
    RC_BRA_FWD(0x045666, 0x045770);
    // The last hit decayed: the label closes over 23 passes with the count blank.
    RC_LABEL(0x04566A);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_count, 0xFFFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_age, 23);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_timer, 23);
    RC_BRA_FWD(0x045682, 0x045770);
    // The stage bonus: ten times the large object's amount, then a tenth of it for each
    // hit left, counted off in audible steps that slow down as the count runs low; a
    // held button takes the rest at once. The total is paid in tens of points to every
    // player in play 44 passes after the count ends, and the stage-end task is told 32
    // passes later.
    RC_LABEL(0x045770);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 3);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x045778, 0x045936);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 3);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x045784, 0x045936);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045790, 0x0457AE);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bonus_wait, 30);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_bonus_amount));
    RC_CYC(vxm_t_shift(4, 4)); lsl_l(0, 4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bonus_total + 4);
    RC_JSR_L(0x0457AE, rc_bcd_add_long);
    RC_LABEL(0x0457AE);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 2);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0457B6, 0x0458F6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0457C2, 0x0458F6);
    RC_JSR_L(0x0457CC, rc_bonus_skip_test);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0457CC, 0x045878);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_bonus_wait, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0457D6, 0x0458A8);
    // A step: the wait until the next grows as the count falls below 17; from 50, 100
    // and 150 on a step takes one hit more each.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSoundBonus);
    RC_JSR_L(0x0457E4, rc_sound_script_start);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 16);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(0, RW(w_hit_count));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0457EC, 0x0457F2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_BRA_FWD(0x0457F0, 0x0457F6);
    RC_LABEL(0x0457F2);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_LABEL(0x0457F6);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_bonus_wait, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_hit_count), 50);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x045806, 0x045834);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_count, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_hit_count), 100);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x045818, 0x045834);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_count, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_hit_count), 150);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04582A, 0x045834);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_count, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x045834);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_hit_count, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04583A, 0x045878);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04583C, 0x045890);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_hit_count), 0xFFFF);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045846, 0x045866);
    // The step after the pause: finished.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 1);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_count);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_bonus_wait);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_bonus_total);
    RC_BRA_FWD(0x045862, 0x0458F6);
    // No hits at the start: the pause begins at the payout.
    RC_LABEL(0x045866);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bonus_wait, 31);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_age, 0xFFFF);
    RC_BRA_FWD(0x045876, 0x0458A8);
    // The count has run out: a pause of 76 passes.
    RC_LABEL(0x045878);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_count, 0xFFFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_age, 23);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bonus_wait, 75);
    RC_LABEL(0x045890);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_bonus_amount));
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);
    RC_LABEL(0x045898);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bonus_total + 4);
    RC_JSR_L(0x0458A4, rc_bcd_add_long);
    RC_DBRA(7, 0x0458A4, 0x045898);
    RC_LABEL(0x0458A8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_count));
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0458AE, 0x0458F6);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bonus_wait), 31);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0458B8, 0x0458F6);
    RC_CYC(vxm_t_tst(EA_ABSL, 4)); tst_l(RL(w_bonus_total));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0458C0, 0x0458F6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSoundBonus);
    RC_JSR_L(0x0458CC, rc_sound_script_start);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_bonus_total));
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0458DA, 0x0458E2);
    RC_JSR_L(0x0458E2, rc_score_add_p1);
    RC_LABEL(0x0458E2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0458E8, 0x0458F0);
    RC_JSR_L(0x0458F0, rc_score_add_p2);
    RC_LABEL(0x0458F0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_bonus_total);

    // The total: eight digits, leading zeros blank but the last.
    RC_LABEL(0x0458F6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_bonus_total));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1530);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);
    RC_LABEL(0x045910);
    RC_CYC(vxm_t_shift(4, 4)); rol_l(0, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(2, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045916, 0x045920);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04591A, 0x045920);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04591E, 0x04592E);
    RC_LABEL(0x045920);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x7F62);
    RC_JSR_L(0x04592E, rc_sprite_add_regs);
    RC_LABEL(0x04592E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);
    RC_DBRA(7, 0x045932, 0x045910);
    RC_LABEL(0x045936);
    RC_RTS();
}
