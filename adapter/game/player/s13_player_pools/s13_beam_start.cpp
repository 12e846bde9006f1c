// The beam start of the per-player pools: called by a start-up cell whose script reaches
// a beam-start step. It starts the beam's sound, arms the player's BeamRecord 32 pixels
// ahead of the ship, writes the ship cell 23 and the glow cell 24 of that player's pool
// and marks the first sub-record, whose handlers then grow the beam. The cell's player
// marker chooses the beam and the cells; A4 and the sound come from the calling handler.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// What the two beam forms write into the ship cell (23) and the glow cell (24).
struct BeamForm {
    uint32_t attrs;         // attr table by ship variant, read PC-relative
    uint32_t ship_status;   // cell 23
    uint32_t ship_code;
    uint32_t ship_size;
    uint32_t ship_offsets;  // off_x, off_y
    uint32_t hit_box_a;     // words +16, +18
    uint32_t hit_box_b;     // words +20, +22
    uint32_t glow_status;   // cell 24
};
constexpr BeamForm kBeam = {BEAM_CELL_ATTRS, 0x8003, 0x1B1B, 0x0303, 0xFC00FA00, 0x0E000400, 0x04000400, 0x8004};
constexpr BeamForm kBeamK6 = {BEAM_CELL_ATTRS_K6, 0x8007, 0x1B51, 0x0404, 0xFA00F800, 0x0E000600, 0x06000600, 0x8008};

constexpr uint32_t kShipCell = 23 * 32;
constexpr uint32_t kGlow = 32;          // cell 24, from cell 23
constexpr uint32_t kBeamAhead = 0x08000000;
constexpr uint32_t kNoLevel = 0xFFFF;   // the glow cell loads its frame data on its first pass

// MOVE.W (xxx).L,Dn ; EXT.L Dn
inline void load_word_ext(uint32_t address, int dn) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(dn, RW(address));
    RC_CYC(VXM_T_EXT); ext_l(dn);
}
// LEA (beam).L,A2 ; LEA (cell 23).L,A3 ; MOVE.L (player +6).L,D1 ; the variant into D2
// and the style into D3, each sign-extended
inline void select_player(uint32_t beam, uint32_t pool, uint32_t player) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, beam);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, pool + kShipCell);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(1, RL(player + 6));
    load_word_ext(player + 28, 2);
    load_word_ext(player + 30, 3);
}

void beam_start(RC_TAIL_SCOPE, const BeamForm& form, uint32_t base) {
    uint32_t v;
    const uint32_t a6 = CPU.a[6];
    // TST.B 26(A6) ; BEQ.S (player 2)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(a6 + 26));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        select_player(w_beam2, w_player_pool2, w_player2);
    } else {
        select_player(w_beam1, w_player_pool1, w_player1);
        RC_BRA_FOLDED();
    }
    // MOVE.W D5,D0 ; JSR (rc_sound_script_start).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_JSR_L(base + 0x54, rc_sound_script_start);
    // The beam record: MOVE.W #$8000,(A2) ; ADDI.L #$08000000,D1 ; MOVE.L D1,2(A2) ;
    // CLR.W 6(A2) ; MOVE.L 20(A6),8(A2) ; CLR.W 12(A2) ; MOVE.W 24(A6),D0 ;
    // MOVE.W D0,14(A2) ; MOVE.W D2,24(A2) ; MOVE.W D3,26(A2) ; MOVE.W D0,28(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2], 0x8000);
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(1, kBeamAhead);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[2] + 2, CPU.d[1]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 6);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(a6 + 20); move_l_m(CPU.a[2] + 8, v);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + 12);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(a6 + 24));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[2] + 14, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[2] + 24, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[2] + 26, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[2] + 28, CPU.d[0]);
    // The ship cell: MOVE.W #status,(A3) ; ADD.W D2,D2 ; MOVE.W attrs(PC,D2.W),2(A3) ;
    // MOVE.W #code,4(A3) ; MOVE.W #size,10(A3) ; MOVE.L #offsets,12(A3) ;
    // MOVE.L #box,16(A3) ; MOVE.L #box,20(A3) ; MOVE.L 24(A6),24(A3) ; MOVE.W #2,28(A3)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[3], form.ship_status);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2)); v = RW(form.attrs + rc_sx_w(CPU.d[2])); move_w_m(CPU.a[3] + 2, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + 4, form.ship_code);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + 10, form.ship_size);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[3] + 12, form.ship_offsets);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[3] + 16, form.hit_box_a);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[3] + 20, form.hit_box_b);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(a6 + 24); move_l_m(CPU.a[3] + 24, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + 28, 2);
    // The glow cell: MOVE.W #status,32(A3) ; MOVE.W 2(A3),34(A3) ; ADD.W D2,D2 ;
    // MOVE.W D2,58(A3) ; MOVE.W 26(A6),60(A3) ; MOVE.W #$FFFF,62(A3)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + kGlow, form.glow_status);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[3] + kGlow + 2, RW(CPU.a[3] + 2));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[3] + kGlow + 26, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[3] + kGlow + 28, RW(a6 + 26));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + kGlow + 30, kNoLevel);
    // The first sub-record runs the beam from now on: BSET #5,(A4) ; RTS
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[4], 5);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x01037A, rc_plpool_beam_start) { RC_TAIL_CALL(beam_start, kBeam, 0x01037A); }
RC_ROUTINE(0x010436, rc_plpool_beam_start_k6) { RC_TAIL_CALL(beam_start, kBeamK6, 0x010436); }
