// The palette buffer: game code writes colours 0-15 of every palette bank into the work-RAM
// copy w_palette_buf (4 groups of 32 blocks of 16 colours) and marks each changed block in
// the four mask longs w_palette_dirty; the interrupt handler uploads the marked blocks in
// the vertical blank after the next frame end and clears the marks.
//
// A PaletteRange long names a run of blocks: count in the high word, the byte offset of
// the first block in the buffer in the low word. The marking takes the first block's group
// and block from offset bits 11-10 and 9-5; the loaders add the whole offset to the
// buffer's address. The loaders leave the buffer alone while a fade of type 0x18 or more
// rebuilds it; the default load, the block copy and the blocking black end any fade and
// the colour rotation.
#include "s09_palette.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {


// MOVE.L D0,Dr ; SWAP Dr ; SUBQ.W #1,Dr: the count of the range in D0, minus one.
inline void count_m1_from_d0(int r) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(r, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(r);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(r, 1);
}

// LEA (w_palette_buf).L,A1 ; ADDA.W D0,A1: the range's first block in the buffer.
inline void buffer_at_range_offset() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_buf);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(CPU.d[0]);
}

}  // namespace

// Sets the mark bits of the PaletteRange in D0: count bits from the first block on, a run
// that passes bit 31 going on at bit 0 of the next long. A count of 0 (or a count whose
// word minus one is negative) drops the pending marks of the first block's group instead.
// D0 kept; D1-D3 and A1 changed.
RC_ROUTINE(0x049674, rc_palette_mark_dirty) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    uint32_t& d2 = CPU.d[2];
    // D2: the block in its low 5 bits (BSET on a register takes the bit number mod 32).
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, d0);                 // MOVE.W D0,D2
    RC_CYC(vxm_t_shift(2, 5)); lsr_w(2, 5);     // LSR.W #5,D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, d2);                 // MOVE.W D2,D1
    RC_CYC(vxm_t_shift(2, 3)); lsr_w(1, 3);     // LSR.W #3,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x000C);               // ANDI.W #$C,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_dirty);                             // LEA (w_palette_dirty).L,A1
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(d1);                           // ADDA.W D1,A1
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(1, RL(CPU.a[1]));               // MOVE.L (A1),D1
    count_m1_from_d0(3);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x049690, 0x0496A8);
    RC_LABEL(0x049692);
    RC_CYC(vxm_t_bset_dn(false)); bset_l(1, d2);  // BSET D2,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);          // ADDQ.W #1,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x001F);               // ANDI.W #$1F,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04969A, 0x0496A0);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[1]);  // past bit 31: the next long
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(1, RL(CPU.a[1]));
    RC_LABEL(0x0496A0);
    RC_DBRA(3, 0x0496A0, 0x049692);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], d1);
    RC_RTS();
    RC_LABEL(0x0496A8);
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[1]);
    RC_RTS();
}

// A0 = PaletteLoadDesc (range, address of the colours): marks the range and copies its
// blocks from the source. Skipped while a fade of type 0x18 or more runs (D0.w then holds
// the type). Changes D0-D3, A0 (past the colours read) and A1 (past the last block).
RC_ROUTINE(0x049034, rc_palette_load) {
    if (RC_BCC_FOLDED(vxm_s09::rebuilding_fade_runs())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(0, 4)));
    RC_BSR(0x049046, rc_palette_mark_dirty);
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0]);                    // MOVEA.L (A0),A0
    buffer_at_range_offset();
    count_m1_from_d0(1);
    RC_LABEL(0x049056);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 7);
    RC_LABEL(0x049058);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));
    RC_DBRA(2, 0x04905A, 0x049058);
    RC_DBRA(1, 0x04905E, 0x049056);
    RC_RTS();
}

// A0 = PaletteFillDesc (range, colour word): marks the range and fills every colour of its
// blocks with the colour; skipped as rc_palette_load is. Changes D0-D3, A0 (+4, at the
// colour) and A1.
RC_ROUTINE(0x04906A, rc_palette_fill) {
    if (RC_BCC_FOLDED(vxm_s09::rebuilding_fade_runs())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(0, 4)));
    RC_BSR(0x04907C, rc_palette_mark_dirty);
    // MOVE.W (A0),D1 ; SWAP D1 ; MOVE.W (A0),D1: the colour twice.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[0]));
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[0]));
    buffer_at_range_offset();
    count_m1_from_d0(3);
    RC_LABEL(0x049092);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 7);
    RC_LABEL(0x049094);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[1]);
    RC_DBRA(2, 0x049096, 0x049094);
    RC_DBRA(3, 0x04909A, 0x049092);
    RC_RTS();
}

// A0 = PaletteWordsDesc (word count N << 16 | byte offset o, address of the words): copies
// the N colour words to the buffer from o on (any colour, not only a block start), then
// marks every block they touch; skipped as rc_palette_load is. D0 ends as the marked
// range; D1-D3, A0 and A1 changed.
RC_ROUTINE(0x0490A4, rc_palette_load_words) {
    if (RC_BCC_FOLDED(vxm_s09::rebuilding_fade_runs())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(0, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0]);
    buffer_at_range_offset();
    count_m1_from_d0(1);
    RC_LABEL(0x0490C2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                    // MOVE.W (A0)+,(A1)+
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(rc_postinc(1, 2), v); }
    RC_DBRA(1, 0x0490C4, 0x0490C2);
    vxm_s09::touched_blocks_range();
    RC_BRA_TAIL(rc_palette_mark_dirty);
}

// A0 = source, A1 = destination, D1.w = blocks - 1, D0 = PaletteRange to mark: copies the
// blocks, ends any fade and the colour rotation, then marks D0 (its return ends this one).
// Changes D1-D3, A0 and A1.
RC_ROUTINE(0x04997A, rc_palette_copy_blocks) {
    RC_LABEL(0x04997A);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 7);
    RC_LABEL(0x04997C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));
    RC_DBRA(2, 0x04997E, 0x04997C);
    RC_DBRA(1, 0x049982, 0x04997A);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_palette_rotate);
    RC_BRA_TAIL(rc_palette_mark_dirty);
}

// A0 = destination, D1.w = blocks - 1, D0 = PaletteRange to mark: the blocks black, then
// the marks. Changes D1-D3, D7 (= 0), A0 and A1.
RC_ROUTINE(0x049AE6, rc_palette_fill_black) {
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_LABEL(0x049AE8);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 7);
    RC_LABEL(0x049AEA);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[7]);
    RC_DBRA(2, 0x049AEC, 0x049AEA);
    RC_DBRA(1, 0x049AF0, 0x049AE8);
    RC_BRA_TAIL(rc_palette_mark_dirty);
}

// As rc_palette_fill_black, with colour 0 of every block black and colours 1-15 white.
// Changes D1-D3, D6 (= 0x00007FFF), D7 (= 0x7FFF7FFF), A0 and A1.
RC_ROUTINE(0x049B00, rc_palette_fill_white) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, 0x00007FFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, 0x7FFF7FFF);
    RC_LABEL(0x049B0C);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[6]);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 6);
    RC_LABEL(0x049B10);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[7]);
    RC_DBRA(2, 0x049B12, 0x049B10);
    RC_DBRA(1, 0x049B16, 0x049B0C);
    RC_BRA_TAIL(rc_palette_mark_dirty);
}

// The whole default palette: groups 0-1 from the packed blocks at DEFAULT_PALETTE_BLOCKS,
// groups 2-3 from colours 0-15 of the 512-byte banks at DEFAULT_PALETTE_BANKS; ends any
// fade and the rotation and marks all four groups. Returns with A0 at the end of the
// packed blocks (0x0F8000), which two callers pass on as an address. Changes D0-D3, A0-A3.
RC_ROUTINE(0x0496E0, rc_palette_load_default) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DEFAULT_PALETTE_BLOCKS);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, DEFAULT_PALETTE_BANKS);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_palette_buf);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_palette_buf + 0x800);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 63);
    RC_LABEL(0x0496FA);
    for (int i = 0; i < 8; ++i) {                                                    // 8 x MOVE.L (A0)+,(A2)+
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(rc_postinc(2, 4), v);
    }
    for (int i = 0; i < 8; ++i) {                                                    // 8 x MOVE.L (A1)+,(A3)+
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; move_l_m(rc_postinc(3, 4), v);
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 480;                                       // LEA 480(A1),A1
    RC_DBRA(0, 0x04971E, 0x0496FA);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_palette_rotate);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200000);
    RC_BSR(0x049738, rc_palette_mark_dirty);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200400);
    RC_BSR(0x049742, rc_palette_mark_dirty);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200800);
    RC_BSR(0x04974C, rc_palette_mark_dirty);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200C00);
    RC_BSR(0x049756, rc_palette_mark_dirty);
    RC_RTS();
}

// Ends any fade and the rotation and turns the whole buffer black, spreading the upload
// over four frame ends, one group each: groups 0 and 1 are zeroed, group 0 marked, frame
// end, group 1 marked, frame end; then groups 2 and 3 the same way, the last frame end
// being a jump into rc_frame_sync, whose return ends the call. Changes D0-D3, D7 (= 0),
// A0-A3 and what rc_frame_sync changes.
RC_ROUTINE(0x04999E, rc_palette_black_all) {
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_palette_rotate);
    // Four pointers a quarter of the two groups apart, one long each per turn.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_buf + 0x200);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_palette_buf + 0x400);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_palette_buf + 0x600);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 127);
    RC_LABEL(0x0499C6);
    for (int n = 0; n < 4; ++n) { RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(n, 4), CPU.d[7]); }
    RC_DBRA(0, 0x0499CE, 0x0499C6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200000);
    RC_BSR(0x0499DC, rc_palette_mark_dirty);
    RC_JSR_L(0x0499E2, rc_frame_sync);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200400);
    RC_BSR(0x0499EC, rc_palette_mark_dirty);
    RC_JSR_L(0x0499F2, rc_frame_sync);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x800);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_buf + 0xA00);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_palette_buf + 0xC00);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_palette_buf + 0xE00);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 127);
    RC_LABEL(0x049A0C);
    for (int n = 0; n < 4; ++n) { RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(n, 4), CPU.d[7]); }
    RC_DBRA(0, 0x049A14, 0x049A0C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200800);
    RC_BSR(0x049A22, rc_palette_mark_dirty);
    RC_JSR_L(0x049A28, rc_frame_sync);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00200C00);
    RC_BSR(0x049A32, rc_palette_mark_dirty);
    RC_JMP_TAIL(rc_frame_sync);
}
