// The sound test's helpers beside the scripts: a sample started straight on voice 1,
// the timed music sequence that plays the tune list once through, and a tile-block
// fill that keeps every register.
//
// The music sequence list holds 8-byte entries: the wait before the tune, the tune
// number, its play time and its end mode (0 fades it out over 255 calls, else it stops
// at once); a wait with bit 15 set ends the list. One call is one frame: the waiting,
// playing, fading and stop states are served in that order within a call, so a state
// entered by one is served by the next in the same call.
#include "s07_voice_program.h"
#include "vxm_bus.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s07;

namespace {

constexpr uint32_t TUNE_CELL = 0x704E4C;          // high digit; the low digit one row on
constexpr uint32_t BLANK_CELL = 0xC0400020;       // the tile long that clears a digit
// w_mseq_flags bits
constexpr uint32_t SEQ_INIT = 0, SEQ_WAITING = 1, SEQ_PLAYING = 2, SEQ_FADING = 3, SEQ_STOP = 4;

// BTST #bit,(w_mseq_flags).L: Z set when clear.
inline void flag_test(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_mseq_flags), bit);
}
// BSET or BCLR #bit,(w_mseq_flags).L: Z from the bit before.
inline void flag_set(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bset_b_m(w_mseq_flags, bit);
}
inline void flag_clear(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bclr_b_m(w_mseq_flags, bit);
}
// LEA (MusicSequenceList).L,A0 ; ADDA.W (w_mseq_offset).L,A0: the current entry.
inline void current_entry() {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = MusicSequenceList;
    RC_CYC(vxm_t_adda(EA_ABSL, 2)); CPU.a[0] += rc_sx_w(RW(w_mseq_offset));
}
// TST.W (xxx).L: Z when the word is 0.
inline void word_test(uint32_t address) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(address));
}
// SUBQ.W #1,(xxx).L
inline void word_decrement(uint32_t address) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(address, 1);
}

// The fill's turns down one column from A1 on (MOVE.L D0,(A1) ; LEA 128(A1),A1 ; DBRA D5
// taken: 30 cycles, the DBRA a check point) where the cells lie inside one page and no
// write watch is installed: the page's writer is looked up once, and A1, D5 and the
// flags are written back at the run's end. The cycles still grow turn by turn around
// each store (the writers of some pages read them) and every check point is tested at
// its turn; one that is a boundary gets the registers written back first and ends the
// run. The MOVE.L's flags come from D0, which no turn changes: set once.
constexpr uint64_t FILL_STORE = vxm_t_move(EA_DN, EA_IND, 4);
constexpr uint64_t FILL_STEP = vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
static_assert(FILL_STORE + FILL_STEP == 30);
constexpr uint32_t FILL_STRIDE = 0x80, FILL_COLUMN_DBRA = 0x06DF04;   // DBRA D5 back to 0x06DEFE
inline void fill_column_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    const uint32_t from = c.a[1];
    const uint32_t left = c.d[5] & 0xFFFF;                  // the DBRAs still taken
    if (left == 0 || (from & 1) || !vxm_shortcuts_on() || vxm_bus_write_watch()) return;
    if ((from & 0xFFFF) + FILL_STRIDE * (left - 1) + 3 > 0xFFFF) return;
    uint8_t* plain = vxm_bus_write_page[page(from)];
    const VxmBusWrite16Fn writer = vxm_bus_write16_page[page(from)];
    const uint32_t d0 = c.d[0];
    uint32_t a1 = from, k = 0;
    bool boundary = false;
    while (k < left && !boundary) {
        vxm_one_step_spend(FILL_STORE);
        if (plain) {
            ram_put32(ram(plain) + (a1 & 0xFFFF), d0);
        } else {
            writer(a1 & 0xFFFFFF, d0 >> 16);
            writer((a1 + 2) & 0xFFFFFF, d0 & 0xFFFF);
        }
        vxm_one_step_spend(FILL_STEP);
        a1 += FILL_STRIDE;
        ++k;
        boundary = c.cycles >= c.cycle_limit;
    }
    tst_l(d0);                                              // the last MOVE.L's flags
    c.a[1] = a1;
    vxm_one_step_dbra(5, k);
    vxm_one_step_charge(0, k - 1, FILL_COLUMN_DBRA, 3 * (uint64_t)k);   // as the turns written out count
    RC_ONE_STEP_CHECK(0x06DF04, 0x06DEFE);                  // the last turn's, a boundary or not
}

// The whole fill in one step, where none of its check points can reach the cycle limit
// (nothing but the fill runs until its end) and the whole block's cells lie inside one
// plain page or inside the 32 KB that a tile-map page of layer 0 or 1 stores its words in:
// the cells written column by column, top down, as the turns write them; then the cycles,
// check points and instructions of every turn charged together. The registers the loops
// change (A0, A1, D5, D7) are all restored from the stack by the routine's MOVEM that
// follows, so only the last MOVE.L's flags stand. A write watch, the shortcuts off, or a
// block anywhere else run the fill as written.
constexpr uint64_t FILL_COLUMN_HEAD = vxm_t_move(EA_AN, EA_AN, 4) + vxm_t_move(EA_DN, EA_DN, 2);
constexpr uint64_t FILL_COLUMN_TAIL = VXM_T_DBCC_EXPIRED + vxm_t_addq(EA_AN, 4);
constexpr uint32_t FILL_BLOCK_DBRA = 0x06DF0A;                        // DBRA D7 back to 0x06DEFA
constexpr uint32_t LAYER0_PAGE = 0x50, LAYER1_PAGE = 0x60;
constexpr uint32_t LAYER_BYTES = 0x8000, LAYER1_VRAM = 0x8000;      // layers 0 and 1 lead VRAM

// The host bytes of `rows` cells from `from`, each `width` bytes wide, or null.
vxm_bus_detail::RamByte* fill_cells_bytes(uint32_t from, uint32_t rows, uint32_t width) {
    using namespace vxm_bus_detail;
    const uint32_t span = FILL_STRIDE * (rows - 1) + width;
    const uint32_t p = page(from), at = from & 0xFFFF;
    if (p == LAYER0_PAGE || p == LAYER1_PAGE) {
        // The page's word writer stores at (address & 0x7FFE) of its layer, and hands
        // anything from 0x8000 on to the decoder.
        if (at + (uint64_t)span > LAYER_BYTES) return nullptr;
        return ram(vxm_vram + (p == LAYER1_PAGE ? LAYER1_VRAM : 0) + at);
    }
    uint8_t* bytes = vxm_one_step_bytes(from, span);
    return bytes ? ram(bytes) : nullptr;
}

bool fill_block_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    if (!vxm_shortcuts_on() || vxm_bus_write_watch() || (c.a[0] & 1)) return false;
    const uint64_t rows = (c.d[6] & 0xFFFF) + 1, columns = (c.d[7] & 0xFFFF) + 1;
    const uint64_t column = FILL_COLUMN_HEAD + rows * (FILL_STORE + FILL_STEP) - VXM_T_DBCC_LOOP + FILL_COLUMN_TAIL;
    const uint64_t total = columns * column + (columns - 1) * VXM_T_DBCC_LOOP + VXM_T_DBCC_EXPIRED;
    if (!vxm_one_step_fits(total)) return false;
    // The block's cells from its last (leftmost) column's up to its first's: every
    // column's lie among them, so they are looked up once.
    const uint32_t back = 4 * (uint32_t)(columns - 1);
    RamByte* const left = fill_cells_bytes(c.a[0] - back, (uint32_t)rows, back + 4);
    if (!left) return false;
    const uint32_t d0 = c.d[0];
    for (uint64_t j = 0; j < columns; ++j) {
        RamByte* cell = left + back - 4 * j;
        for (uint64_t i = 0; i < rows; ++i, cell += FILL_STRIDE) ram_put32(cell, d0);
    }
    tst_l(d0);                                              // the last MOVE.L's flags
    // The inner DBRAs taken, then the outer ones; the last of them all is the last
    // column's last taken inner DBRA, or with one cell a column the outer DBRA before it.
    const uint64_t checks = columns * (rows - 1) + (columns - 1);
    vxm_one_step_charge(total, checks, rows > 1 ? FILL_COLUMN_DBRA : FILL_BLOCK_DBRA, columns * (4 + 3 * rows));
    return true;
}

// The host bytes that the column's turns from A1 on store their longs into, where every
// one of them is a plain store there (inside one plain page or what one tile-map page
// stores, no write watch); `span` is set to the offset of the last turn's cell. The
// turns then store straight there, each checking that its A1 still lies in the run and
// no watch was installed at the check point before it.
vxm_bus_detail::RamByte* fill_column_run(uint32_t& span) {
    span = FILL_STRIDE * (CPU.d[5] & 0xFFFF);
    uint8_t* const bytes = vxm_bus_store_run(CPU.a[1], span + 4);
    return bytes ? vxm_bus_detail::ram(bytes) : nullptr;
}
inline bool fill_run_stands(uint32_t from, uint32_t span) {
    return CPU.a[1] - from <= span && !vxm_bus_write_watch();
}

}  // namespace

// Sample D0.b of the sound test's table on voice 1, with its slot left alone. Changes
// D0, D3 and A1.
RC_ROUTINE(0x06D5B6, rc_voice1_sample_start) {
    s07::descriptor_lookup(0, SampleDescriptorTable);
    voice_program_fixed(4, 3);
    RC_RTS();
}

// One frame of the music sequence. Changes D0 and A0, and D3 and A1 in a call that
// starts a tune; the music word is left to the scripts.
RC_ROUTINE(0x06DBA0, rc_music_sequence_step) {
    flag_set(SEQ_INIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06DBA8, 0x06DBC2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));
    { const uint32_t w = RW(MusicSequenceList); move_w_m(w_mseq_wait, w); }
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_mseq_offset);
    flag_set(SEQ_WAITING);

    // Waiting: the tune starts in the call that finds the wait at 0.
    RC_LABEL(0x06DBC2);
    flag_test(SEQ_WAITING);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DBCA, 0x06DC14);
    word_test(w_mseq_wait);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DBD2, 0x06DBDC);
    word_decrement(w_mseq_wait);
    RC_BRA_FWD(0x06DBDA, 0x06DC14);
    RC_LABEL(0x06DBDC);
    current_entry();
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2));
    { const uint32_t w = RW(CPU.a[0] + 4); move_w_m(w_mseq_time, w); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t w = RW(CPU.a[0] + 2); move_w(0, w); }
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = TUNE_CELL;
    RC_JSR_L(0x06DC00, rc_print_hex_byte);
    RC_BSR(0x06DC04, rc_music_start);                              // BSR.W
    flag_clear(SEQ_WAITING);
    flag_set(SEQ_PLAYING);

    // Playing: at the end of the play time, the entry's end mode.
    RC_LABEL(0x06DC14);
    flag_test(SEQ_PLAYING);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DC1C, 0x06DC62);
    word_test(w_mseq_time);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DC24, 0x06DC2E);
    word_decrement(w_mseq_time);
    RC_BRA_FWD(0x06DC2C, 0x06DC62);
    RC_LABEL(0x06DC2E);
    flag_clear(SEQ_PLAYING);
    current_entry();
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[0] + 6));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06DC46, 0x06DC5A);
    flag_set(SEQ_FADING);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_mseq_fade, 0xFF);
    RC_BRA_FWD(0x06DC58, 0x06DC62);
    RC_LABEL(0x06DC5A);
    flag_set(SEQ_STOP);

    // Fading: this call's level, one lower for the next; at 0 the tune stops.
    RC_LABEL(0x06DC62);
    flag_test(SEQ_FADING);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DC6A, 0x06DC8C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1));
    { const uint32_t v = RB(w_mseq_fade); move_b(0, v); }
    RC_BSR(0x06DC76, rc_music_volume_set);                         // BSR.W
    RC_CYC(vxm_t_addq(EA_ABSL, 1));                                // SUBQ.B #1
    subq_b_m(w_mseq_fade, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06DC7C, 0x06DC8C);
    RC_BSR(0x06DC82, rc_sound_stop_all);                           // BSR.W
    flag_clear(SEQ_FADING);
    RC_BRA_FWD(0x06DC8A, 0x06DCA2);

    RC_LABEL(0x06DC8C);
    flag_test(SEQ_STOP);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06DC94, 0x06DCE4);
    RC_BSR(0x06DC9A, rc_sound_stop_all);                           // BSR.W
    flag_clear(SEQ_STOP);

    // The next entry: its wait armed, or at the end mark the sequence stops and the tune
    // number is blanked, so that a later start begins at the first entry.
    RC_LABEL(0x06DCA2);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_mseq_offset, 8);
    current_entry();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t w = RW(CPU.a[0]); move_w(0, w); }
    RC_BCC_FWD(vxm_cond(CC_PL), 0x06DCB6, 0x06DCD6);
    RC_CYC(vxm_t_andi(EA_ABSL, 1));
    { const uint32_t v = RB(w_mseq_flags) & 0x7E; move_b_m(w_mseq_flags, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(TUNE_CELL, BLANK_CELL);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(TUNE_CELL + 0x100, BLANK_CELL);
    RC_RTS();
    RC_LABEL(0x06DCD6);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_mseq_wait, CPU.d[0]);
    flag_set(SEQ_WAITING);
    RC_LABEL(0x06DCE4);
    RC_RTS();
}

// D7 + 1 columns of D6 + 1 cells 128 bytes apart, each column 4 bytes below the last,
// filled with the long D0; no wrap. Every register kept (D0-D7, A0 and A1 saved).
// A column whose cells all take plain stores is written by a native loop into their host
// bytes, turn by turn as below.
RC_ROUTINE(0x06DEF6, rc_tile_block_fill_128_saved) {
    vxm_bus_detail::RamByte* run = nullptr;
    uint32_t from = 0, span = 0;
    RC_MOVEM_PUSH_L(0x03FF);                                       // D0-D7/A0-A1,-(A7)
    if (!fill_block_in_one_step()) {
        RC_LABEL(0x06DEFA);
        RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);
        RC_LABEL(0x06DEFE);
        fill_column_in_one_step();
        run = fill_column_run(span);
        if (run) {
            from = CPU.a[1];
            for (;;) {
                RC_CYC(vxm_t_move(EA_DN, EA_IND, 4));
                vxm_bus_detail::ram_put32(run + (CPU.a[1] - from), CPU.d[0]);
                tst_l(CPU.d[0]);                                   // the MOVE.L's flags
                RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x80;
                if (!RC_DBRA_LOOPS(5, 0x06DF04, 0x06DEFE)) break;
                if (!fill_run_stands(from, span)) goto L_0x06DEFE;
            }
        } else {
            RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);
            RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x80;
            RC_DBRA(5, 0x06DF04, 0x06DEFE);
        }
        RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;               // SUBQ.L #4,A0
        RC_DBRA(7, 0x06DF0A, 0x06DEFA);
    }
    RC_MOVEM_POP_L(0x03FF);
    RC_RTS();
}
