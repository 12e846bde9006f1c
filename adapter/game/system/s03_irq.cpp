// The level-1 interrupt handler. A vertical blank sets the flag the frame end waits for;
// when the game has also finished a frame, it flips the sprite bank, moves the scrolls,
// uploads the palette, reads the inputs and switches and runs the coin service. Every
// vertical blank ends with the demo band, the acknowledge, the sound driver's tick and
// two counters. An interrupt after the vertical-blank status mark is the sound chip's:
// it only frees the voice slots of the voices that ended.
//
// The handler has a second entry at the write-back of a group's dirty mask (0x000804);
// both entries share the code from there on through the helpers below, which make no
// calls, so the two calls of the tail stay in the routine bodies.
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_palette.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Board addresses the handler reads and writes.
constexpr uint32_t IRQ_STATUS0 = 0x800000;    // bits 0-1 request lines, bit 2 past the status mark
constexpr uint32_t IRQ_STATUS2 = 0x800004;    // reading it acknowledges the vertical blank
constexpr uint32_t VIDEO_ACK = 0x800004;      // VIDEO_REGS word 2
constexpr uint32_t VIDEO_SPRITE_BANK = 0x800008;  // VIDEO_REGS word 4: the bank the board draws
constexpr uint32_t VIDEO_WATCHDOG = 0x800078;
constexpr uint32_t SOUND_DATA = 0x300002;     // the chip's status on a read
constexpr uint32_t INPUT_PORT0 = 0xD00000;
constexpr uint32_t INPUT_PORT1 = 0xD00002;
constexpr uint32_t PALETTE_RAM = 0xC00000;
constexpr uint32_t PALETTE_ROM_DEST = 0xC0A020;   // where the ROM palette banks go
constexpr uint32_t PALETTE_CYCLE_TOP = 0xC08C1E;  // colour 15 of bank 70, top of the cycled seven
constexpr uint32_t PALETTE_BAND = 0xC08842;       // colour 33 of bank 68, start of the demo band
constexpr uint32_t LAYER_CTRL[6] = {0x900000, 0x900002, 0xA00000, 0xA00002, 0xB00000, 0xB00002};

// ANDI.W #$3F,(A0)+ ; LSR.W #6,D0 ; ADD.W D0,(A1) ; ANDI.W #$1FF,(A1)+
// The whole pixels of the fraction in D0 move the position forward.
inline void scroll_forward_tail() {
    RC_CYC(vxm_t_andi(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[0]) & 0x3F; move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_shift(2, 6));
    lsr_w(0, 6);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));
    add_w_m(CPU.a[1], CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[1]) & 0x1FF; move_w_m(rc_postinc(1, 2), v); }
}

// MOVE.W (A0),D0 and the forward tail: an axis of layer 0 or 2, which only moves forward.
inline void scroll_axis_forward() {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t f = RW(CPU.a[0]); move_w(0, f); }
    scroll_forward_tail();
}

// An axis of layer 1, which moves both ways and keeps the sign of its remainder:
//   MOVE.W (A0),D0 ; BPL.S forward ; NEG.W D0 ; MOVE.W D0,D1 ; ANDI.W #$3F,D1 ; NEG.W D1
//   MOVE.W D1,(A0)+ ; LSR.W #6,D0 ; SUB.W D0,(A1) ; ANDI.W #$1FF,(A1)+ ; BRA.S next
//   forward: the forward tail ; next:
inline void scroll_axis_both_ways() {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t f = RW(CPU.a[0]); move_w(0, f); }
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        scroll_forward_tail();
        return;
    }
    RC_CYC(vxm_t_clr(EA_DN, 2));
    neg_w(0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));
    move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(1, 0x3F);
    RC_CYC(vxm_t_clr(EA_DN, 2));
    neg_w(1);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
    move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 6));
    lsr_w(0, 6);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));
    sub_w_m(CPU.a[1], CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[1]) & 0x1FF; move_w_m(rc_postinc(1, 2), v); }
    RC_BRA_FOLDED();
}

// A clean block's turn, LSL.L #1,D0 ; BCC.S (taken) ; DBRA D6 (taken, a check point):
// runs of them, the clear bits at the top of D0, passed in one step where none of their
// check points can reach the cycle limit (nothing else runs until the last of them). The
// turn whose DBRA would expire, and every dirty block, run as written. Entry tracing runs
// every turn as written. Flags dropped for speed: the turns' flags are read by none of
// their check points (passed here, none can stop the run), and a written-out LSL.L sets
// them all again right after the run, at the same label.
constexpr uint64_t CLEAN_TURN = vxm_t_shift(4, 1) + VXM_T_BCC_TAKEN + VXM_T_DBCC_LOOP;
constexpr uint32_t BLOCK_DBRA = 0x000800;
inline void clean_blocks_in_one_step() {
    CpuState& c = CPU;
    if (c.trace_enabled || !vxm_shortcuts_on()) return;
    const uint32_t d0 = c.d[0];
    uint64_t n = d0 ? (uint64_t)__builtin_clz(d0) : 32;
    if (n > (c.d[6] & 0xFFFF)) n = c.d[6] & 0xFFFF;                // DBRAs still taken
    const uint64_t most = vxm_one_step_turns(CLEAN_TURN);
    if (n > most) n = most;
    if (n == 0) return;
    c.d[0] = n >= 32 ? 0 : d0 << n;
    vxm_one_step_dbra(6, n);
    vxm_one_step_charge(CLEAN_TURN * n, n, BLOCK_DBRA, 3 * n);      // as the turns written out count
}

// A dirty block's eight longs, MOVE.L (A3)+,(A4)+ each. Where the block lies inside
// palette RAM at an even address, its source at an even address inside one plain page
// and no write watch is installed, the eight moves are passed in one step: the block's
// 32 bytes copied into palette RAM and each of its 16 colours expanded as the palette
// store the bus hands palette words to expands it (nothing reads the cycles in between,
// so the moves' cycles are charged together).
// Flags dropped for speed: each MOVE.L's N and Z are set again by the next one (no check
// point between), so only the last one's stand at the DBRA.
constexpr uint32_t PALETTE_PAGE = 0xC0, BLOCK_BYTES = 32, BLOCK_LONGS = BLOCK_BYTES / 4;
constexpr uint64_t BLOCK_MOVE = vxm_t_move(EA_POSTINC, EA_POSTINC, 4);
// The block at `src` stored at the even palette address `to`; its last long.
inline uint32_t block_copied(const vxm_bus_detail::RamByte* src, uint32_t to) {
    using namespace vxm_bus_detail;
    vxm_palette_store_words((to & 0xFFFF) >> 1, &src[0].v, BLOCK_BYTES / 2);
    return ram_be32(src + BLOCK_BYTES - 4);
}
// Stepped, the same block is moved long by long, its two pages looked up once: no check
// point lies between the moves, so nothing can install a watch among them.
inline void block_to_palette() {
    using namespace vxm_bus_detail;
    uint32_t a3 = CPU.a[3], a4 = CPU.a[4], v = 0;
    const uint8_t* const from = vxm_bus_read_page[page(a3)];
    const bool in_pages = page(a4) == PALETTE_PAGE && (a4 & 0xFFFF) <= 0x10000 - BLOCK_BYTES && from &&
                          (a3 & 0xFFFF) <= 0x10000 - BLOCK_BYTES && !((a3 | a4) & 1) && !vxm_bus_write_watch();
    if (in_pages && vxm_shortcuts_on()) {
        v = block_copied(ram(from) + (a3 & 0xFFFF), a4);
        a3 += BLOCK_BYTES;
        a4 += BLOCK_BYTES;
        vxm_one_step_charge(BLOCK_LONGS * BLOCK_MOVE, 0, 0, BLOCK_LONGS);
    } else if (in_pages) {
        const RamByte* const src = ram(from) + (a3 & 0xFFFF);
        const uint32_t colour = (a4 & 0xFFFF) >> 1;
        for (uint32_t i = 0; i < BLOCK_LONGS; ++i) {
            RC_CYC(BLOCK_MOVE);
            v = ram_be32(src + 4 * i);                          // as read, before its store
            vxm_palette_store_pair(colour + 2 * i, &src[4 * i].v);
        }
        a3 += BLOCK_BYTES;
        a4 += BLOCK_BYTES;
    } else {
        for (uint32_t i = 0; i < BLOCK_LONGS; ++i) {
            RC_CYC(BLOCK_MOVE);
            v = RL(a3);
            a3 += 4;
            WL(a4, v);
            a4 += 4;
        }
    }
    CPU.a[3] = a3;
    CPU.a[4] = a4;
    tst_l(v);   // the last MOVE.L's flags
}

// A group's 32 turns from block 31 down, in one step, where none of their check points
// can reach the cycle limit (nothing but the upload runs until the last of them), the
// group lies inside palette RAM and its buffer inside one plain page, both at even
// addresses, no write watch is installed and no entry is traced: each marked block
// stored as block_to_palette stores it, then the turns' cycles, check points and
// instructions charged together. A clean turn is LSL.L #1,D0 ; BCC.S taken ; DBRA, a
// marked one LSL.L, BCC.S not taken, MOVE.W D6,D1, LSL.W #5,D1, LEA, LSL.W #4,D1, LEA,
// eight MOVE.Ls and the DBRA. The registers are left as the last turns leave them: D0
// shifted out, D6 expired, D1, A3 and A4 from the last marked block; the flags from block
// 0's turn: its last MOVE.L after the LSL.W #4 of a zero, or its LSL.L of a zero.
constexpr uint64_t GROUP_CLEAN = CLEAN_TURN;
constexpr uint64_t GROUP_MARKED = vxm_t_shift(4, 1) + VXM_T_BCCS_NOT_TAKEN + vxm_t_move(EA_DN, EA_DN, 2) +
                                  vxm_t_shift(2, 5) + vxm_t_lea(EA_D8X) + vxm_t_shift(2, 4) + vxm_t_lea(EA_D8X) +
                                  BLOCK_LONGS * BLOCK_MOVE + VXM_T_DBCC_LOOP;
static_assert(GROUP_CLEAN == 30 && GROUP_MARKED == 246);
constexpr uint32_t GROUP_BLOCKS = 32, GROUP_PALETTE_BYTES = 0x4000, GROUP_BUFFER_BYTES = 0x400;
inline bool group_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    const uint32_t d0 = c.d[0], a0 = c.a[0], a2 = c.a[2];
    if (c.trace_enabled || !vxm_shortcuts_on() || vxm_bus_write_watch() || ((a0 | a2) & 1)) return false;
    const uint8_t* const from = vxm_bus_read_page[page(a2)];
    if (page(a0) != PALETTE_PAGE || (a0 & 0xFFFF) > 0x10000 - GROUP_PALETTE_BYTES || !from ||
        (a2 & 0xFFFF) > 0x10000 - GROUP_BUFFER_BYTES)
        return false;
    const uint32_t marked = (uint32_t)__builtin_popcount(d0);
    const uint64_t total = GROUP_CLEAN * (GROUP_BLOCKS - marked) + GROUP_MARKED * marked - VXM_T_DBCC_LOOP +
                           VXM_T_DBCC_EXPIRED;
    if (!vxm_one_step_fits(total)) return false;
    const RamByte* const buffer = ram(from) + (a2 & 0xFFFF);
    uint32_t last = 0, v = 0;
    for (uint32_t bits = d0; bits; bits &= ~(1u << last)) {
        last = 31 - (uint32_t)__builtin_clz(bits);   // block 31 is bit 31, the first served
        v = block_copied(buffer + (last << 5), a0 + (last << 9));
    }
    // `last` is now the lowest marked block, the last served.
    move_w_nf(1, last << 9);
    c.a[3] = a2 + (last << 5) + BLOCK_BYTES;
    c.a[4] = a0 + (last << 9) + BLOCK_BYTES;
    vxm_one_step_dbra_expired(6);
    if (d0 & 1) {
        // Block 0 marked, the last served: D1.w is 0 (0 << 5, then LSL.W #4).
        c.d[0] = 0;
        lsl_w(1, 4);                                 // X and C out of the zero, then
        tst_l(v);                                    // the last MOVE.L's N, Z, V and C
    } else {
        c.d[0] = 0;
        lsl_l(0, 1);                                 // the LSL.L of block 0's clear bit
    }
    vxm_one_step_charge(total, GROUP_BLOCKS - 1, BLOCK_DBRA,
                        3 * (uint64_t)(GROUP_BLOCKS - marked) + 15 * (uint64_t)marked);
    return true;
}

// The upload of the blocks marked dirty, group by group: A0 the group's PALETTE_RAM,
// A1 its dirty long (already advanced past it), A2 its buffer, D7 the groups left, D6
// the block. Within a group block 31 comes first; a group without marks is skipped and
// its long not written. Entered at the top or at the write-back of a group's long.
inline void palette_groups(bool at_write_back) {
    if (at_write_back) goto L_0x000804;

    RC_LABEL(0x0007D6);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                      // MOVE.L (A1)+,D0
    move_l(0, RL(rc_postinc(1, 4)));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0007D8, 0x000808);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 31);
    if (group_in_one_step()) goto L_0x000804;      // the turns passed, on to the write-back

    RC_LABEL(0x0007DE);
    clean_blocks_in_one_step();
    RC_CYC(vxm_t_shift(4, 1));                                     // LSL.L #1,D0
    lsl_l(0, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0007E0, 0x000800);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);
    RC_CYC(vxm_t_shift(2, 5)); lsl_w(1, 5);
    RC_CYC(vxm_t_lea(EA_D8X)); lea(3, CPU.a[2] + rc_sx_w(CPU.d[1]));  // LEA 0(A2,D1.W),A3
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(1, 4);
    RC_CYC(vxm_t_lea(EA_D8X)); lea(4, CPU.a[0] + rc_sx_w(CPU.d[1]));  // LEA 0(A0,D1.W),A4
    block_to_palette();
    RC_LABEL(0x000800);
    RC_DBRA(6, 0x000800, 0x0007DE);

    RC_ENTERS(0x000804);  // running on into the write-back enters the second entry
    RC_LABEL(0x000804);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                          // MOVE.L D0,-4(A1)
    move_l_m(CPU.a[1] - 4, CPU.d[0]);
    RC_LABEL(0x000808);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 0x4000);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + 0x400);
    RC_DBRA(7, 0x000810, 0x0007D6);
}

// n + 1 palette banks from the ROM when w_palette_rom_load holds n; the destination
// moves on by 516 bytes a bank, the source by 512.
inline void palette_rom_banks() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_palette_rom_load));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00081A, 0x000932);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(7, RW(w_palette_rom_load));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PALETTE_ROM_BANKS);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, PALETTE_ROM_DEST);
    RC_LABEL(0x000830);
    for (int i = 0; i < 120; ++i) { RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4))); }
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 36);
    RC_DBRA(7, 0x000928, 0x000830);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_palette_rom_load);
    RC_LABEL(0x000932);
}

// Every fourth frame while no fade runs, colours 9-15 of bank 70 rotate one place up.
inline void colour_cycle() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000938, 0x000964);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000944, 0x000964);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PALETTE_CYCLE_TOP);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0]); move_w(0, v); }
    for (uint32_t below = 0; below <= 8; below += 4) {            // MOVE.L -4-b(A0),-2-b(A0)
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));
        const uint32_t v = RL(CPU.a[0] - 4 - below);
        move_l_m(CPU.a[0] - 2 - below, v);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));
    move_w_m(CPU.a[0] - 12, CPU.d[0]);
    RC_LABEL(0x000964);
}

// The option copies, the input words, the switch levels and events, and the test-switch
// hold count.
inline void inputs_and_switches() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(w_options_a_copy, RW(w_options_a));

    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1));                         // the levels of the last flip
    move_b(2, RB(w_sys_switches));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(INPUT_PORT0));
    RC_CYC(vxm_t_clr(EA_DN, 2)); not_w(0);   // NOT.W D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_input0, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 1)); lsl_w(0, 1);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0700);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(1, RW(INPUT_PORT1));
    RC_CYC(vxm_t_clr(EA_DN, 2)); not_w(1);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_input1, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(1, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3800);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(0, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_sys_switches, CPU.d[0]);
    // Events: ((old XOR 0x20) OR 0xCD) AND (new XOR 0x12): released coins, bit 5 newly
    // on, the start and test levels as they are.
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(0, 8);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eor_b(0, 0x12);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eor_b(2, 0x20);
    RC_CYC(vxm_t_addi(EA_DN, 1)); or_b(2, 0xCD);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(2, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_sys_switches + 1, CPU.d[2]);

    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(w_options_b_copy, RW(w_options_b));
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // BCLR #2: the test level
    bclr_b_m(w_sys_switches, 2);

    // Test switch: released (active low) resets the count, held counts it up to 120.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(INPUT_PORT0), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0009D4, 0x0009EA);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(INPUT_PORT0));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 11);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0009E0, 0x0009EA);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_test_hold);
    RC_BRA_FWD(0x0009E8, 0x0009FA);
    RC_LABEL(0x0009EA);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_test_hold), 120);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0009F2, 0x0009FA);
    RC_CYC(vxm_t_addq(EA_ABSL, 2));
    addq_w_m(w_test_hold, 1);
    RC_LABEL(0x0009FA);
}

// In flow state 5, a band of 14 table colours that moves one place each vertical blank
// through 19 positions, after a black colour 33 of bank 68.
inline void demo_band() {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000A1A, 0x000A54);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_demo_band));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(1, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 19);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000A2A, 0x000A2E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x000A2E);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_demo_band, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, PALETTE_BAND);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(1, 2));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DEMO_BAND_TABLE);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[0]);
    for (int i = 0; i < 7; ++i) { RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4))); }
    RC_LABEL(0x000A54);
}

// The second acknowledge and the word cleared at the end of every vertical blank.
inline void acknowledge() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(IRQ_STATUS2));
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(VIDEO_ACK, 0x01F0);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_vblank_end);
}

// After the registers are back: the vertical-blank count and the random index's low byte.
inline void vblank_counts() {
    RC_CYC(vxm_t_addq(EA_ABSL, 2));
    addq_w_m(w_vblank_count, 1);
    RC_CYC(vxm_t_addq(EA_ABSL, 1));
    addq_b_m(w_random_index + 1, 1);
}

constexpr uint32_t SAVED_REGS = 0x7FFF;  // D0-D7/A0-A6

}  // namespace

RC_ROUTINE(0x000622, rc_level1_irq) {
    RC_MOVEM_PUSH_L(SAVED_REGS);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(IRQ_STATUS2));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(IRQ_STATUS0));
    // Which source: with the acknowledge above both request lines read 1, and bit 2
    // tells the vertical blank (before the status mark) from the sound chip.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x000636, 0x00066E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00063E, 0x000668);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x000646, 0x00066E);

    // The sound chip: free the slot of each effect voice (1-7) that reached its end.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(SOUND_DATA));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_voice_slots);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);
    RC_LABEL(0x00065A);
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[0], CPU.d[6] & 31);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00065C, 0x000660);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
    RC_LABEL(0x000660);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 2;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(6, 1);
    RC_DBRA(7, 0x000664, 0x00065A);
    RC_LABEL(0x000668);
    RC_MOVEM_POP_L(SAVED_REGS);
    RC_RTE();

    // The vertical blank.
    RC_LABEL(0x00066E);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_vblank_flag, 0xFF);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(VIDEO_WATCHDOG, CPU.d[0]);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // BCLR #0: the frame-ready mark
    bclr_b_m(w_frame_ready + 1, 0);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x000684, 0x000A12);

    // The sprite bank flip: the board shows the list just finished, the game builds the
    // next one in the other bank.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // BCLR #0
    bclr_b_m(w_sprite_bank, 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000690, 0x0006AE);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_sprite_base, 0x404000);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_sprite_limit, 0x407140);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(VIDEO_SPRITE_BANK);
    RC_BRA_FWD(0x0006AC, 0x0006D2);
    RC_LABEL(0x0006AE);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // BSET #0
    bset_b_m(w_sprite_bank, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_sprite_base, 0x400000);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_sprite_limit, 0x403140);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(VIDEO_SPRITE_BANK, 1);
    RC_LABEL(0x0006D2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 4));
    { const uint32_t v = RL(w_sprite_base); move_l_m(w_sprite_ptr, v); }

    // Scrolls: the fractions move the positions, then the control words get the
    // positions of the previous flip plus the table's offsets.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_scroll_frac);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_scroll);
    scroll_axis_forward();
    scroll_axis_forward();
    scroll_axis_both_ways();
    scroll_axis_both_ways();
    scroll_axis_forward();
    scroll_axis_forward();
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[1] = RL(w_scroll_table);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_scroll_sent);
    for (uint32_t control : LAYER_CTRL) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
        { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w(0, v); }
        RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));
        { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; add_w(0, v); }
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(control, CPU.d[0]);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_scroll_sent);             // A0 is at w_scroll now
    for (int i = 0; i < 3; ++i) { RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4))); }

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PALETTE_RAM);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_dirty);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_palette_buf);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 3);
    palette_groups(false);
    palette_rom_banks();
    colour_cycle();
    inputs_and_switches();

    // The coin service, unless the service mode runs or the coin-jam screen is drawn.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_service_mode));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000A00, 0x000A12);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000A0A, 0x000A12);
    RC_JSR_L(0x000A12, rc_coin_service);

    RC_LABEL(0x000A12);
    demo_band();
    acknowledge();
    RC_JSR_L(0x000A6E, rc_sound_frame);
    RC_MOVEM_POP_L(SAVED_REGS);
    vblank_counts();
    RC_RTE();
}

// The rest of the vertical-blank work from the write-back of a group's dirty long, with
// the registers as they stand.
RC_ROUTINE(0x000804, rc_level1_irq_from_writeback) {
    palette_groups(true);
    palette_rom_banks();
    colour_cycle();
    inputs_and_switches();
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_service_mode));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000A00, 0x000A12);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000A0A, 0x000A12);
    RC_JSR_L(0x000A12, rc_coin_service);

    RC_LABEL(0x000A12);
    demo_band();
    acknowledge();
    RC_JSR_L(0x000A6E, rc_sound_frame);
    RC_MOVEM_POP_L(SAVED_REGS);
    vblank_counts();
    RC_RTE();
}
