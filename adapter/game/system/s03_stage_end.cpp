// The handler of task slot 58, the stage-end sequence, one frame's worth per pass: it
// marks the stage end and waits for the clear object, clears the play screen and builds
// the stage-end picture, slides the two player panels in, tallies and transfers each
// player's bonus items, waits for the status display's own count, gives the stage-clear
// bonus (and, on the last stage of the second loop, points for the ships left), fades
// out and then clears the play areas and starts the next stage or ends the loop.
//
// The routine has three further entries that other code jumps to, instruction starts
// inside it (the player-1 award of the item transfer, the player-2 transfer of the whole
// value, and the next-stage start from the default palette on); all of them run the one
// body below from their instruction. The ROM tables inside it (from 0x14B8) and the
// drawing routines it ends in (0x1516, 0x16E6) follow it.
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// The slot-58 record as this task uses it.
constexpr uint32_t kPhase = 2;          // byte: 0 first run done, 1 tally computed, 2 set-up done,
                                        // 3 transfer done, 5 bonus phase
constexpr uint32_t kDelay = 4;          // word: set-up delay
constexpr uint32_t kSlideStep = 6;      // word: byte offset into the slide-in table, 0xFFFF done
constexpr uint32_t kP1X = 8, kP1Y = 10, kP2X = 12, kP2Y = 14;   // panel origins, 1/64 pixel
constexpr uint32_t kP1CountB = 24;      // words, player 1: count B (BCD), 5 x count B,
constexpr uint32_t kP1ValueB = 26;      //   count A (BCD), count A, value still to transfer
constexpr uint32_t kP1CountA = 28;
constexpr uint32_t kP1ValueA = 30;
constexpr uint32_t kP1Total = 32;
constexpr uint32_t kP2CountB = 34;      // the same five for player 2
constexpr uint32_t kP2ValueB = 36;
constexpr uint32_t kP2CountA = 38;
constexpr uint32_t kP2ValueA = 40;
constexpr uint32_t kP2Total = 42;
constexpr uint32_t kTallyTime = 44;     // word: passes the tally panel is shown before the transfer
constexpr uint32_t kBonusStep = 46;     // word: byte offset into the bonus slide table, 0xFFFF none
constexpr uint32_t kAwardWait = 48;     // word: passes to the next award
constexpr uint32_t kBonusPlayers = 50;  // word: 0x10 player 1, 0x08 player 2
constexpr uint32_t kEndWait = 52;       // byte: passes before the fade-out
constexpr uint32_t kShipWait = 53;      // byte: passes to the next ship conversion
constexpr uint32_t kAwardsLeft = 54;    // word: stage-clear awards still to give
constexpr uint32_t kAnimLong = 56;      // long from the ROM table; its low word is kPanelAnim
constexpr uint32_t kPanelAnim = 58;     // word
constexpr uint32_t kEndCount = 60;      // word: end countdown
constexpr uint32_t kTallyCode = 62;     // word

// PlayerRecord word +48, cleared at the set-up.
constexpr uint32_t kPlayerWord48 = 48;

// Board addresses: the players' areas of the text layer (two columns of ten cells each)
// and the first cell of the picture in layer 0.
constexpr uint32_t TEXT_P1_AREA = 0x704084;
constexpr uint32_t TEXT_P2_AREA = 0x705284;
constexpr uint32_t STAGE_END_PICTURE = 0x50004C;

inline uint32_t fld(uint32_t off) { return CPU.a[5] + off; }

// The instruction forms of the routine: each adds its cost, then makes its accesses and
// sets the condition codes as the 68000 does.
inline void bset_at(uint32_t a, uint32_t bit) {
    const uint32_t v = RB(a);
    vxm_flag_btst(v, bit);
    WB(a, v | (1u << bit));
}
inline void btst_fld(uint32_t bit, uint32_t off) { RC_CYC(vxm_t_btst_mem(EA_D16, true)); vxm_flag_btst(RB(fld(off)), bit); }
inline void btst_abs(uint32_t bit, uint32_t a) { RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); vxm_flag_btst(RB(a), bit); }
inline void bset_fld(uint32_t bit, uint32_t off) { RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_at(fld(off), bit); }
inline void bset_abs(uint32_t bit, uint32_t a) { RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_at(a, bit); }
inline void clr_w_abs(uint32_t a) { RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(a, 0); nz_w(0); }
inline void clr_b_abs(uint32_t a) { RC_CYC(vxm_t_clr(EA_ABSL, 1)); WB(a, 0); nz_b(0); }
inline void clr_w_fld(uint32_t off) { RC_CYC(vxm_t_clr(EA_D16, 2)); WW(fld(off), 0); nz_w(0); }
inline void clr_w_a5() { RC_CYC(vxm_t_clr(EA_IND, 2)); WW(CPU.a[5], 0); nz_w(0); }
inline void clr_w_postinc() { RC_CYC(vxm_t_clr(EA_POSTINC, 2)); WW(CPU.a[0], 0); CPU.a[0] += 2; nz_w(0); }
inline void move_w_d0_postinc() {
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(CPU.a[0], CPU.d[0]); CPU.a[0] += 2; nz_w(CPU.d[0]);
}
inline void move_l_postinc() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4;
    WL(CPU.a[1], v); CPU.a[1] += 4;
    nz_l(v);
}
inline void move_w_imm_abs(uint32_t v, uint32_t a) { RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(a, v); nz_w(v); }
inline void move_l_imm_abs(uint32_t v, uint32_t a) { RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); WL(a, v); nz_l(v); }
inline void move_w_imm_fld(uint32_t v, uint32_t off) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); WW(fld(off), v); nz_w(v); }
inline void move_b_imm_fld(uint32_t v, uint32_t off) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); WB(fld(off), v); nz_b(v); }
inline void move_l_imm_fld(uint32_t v, uint32_t off) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); WL(fld(off), v); nz_l(v); }
inline void tst_w_abs(uint32_t a) { RC_CYC(vxm_t_tst(EA_ABSL, 2)); nz_w(RW(a)); }
inline void tst_l_abs(uint32_t a) { RC_CYC(vxm_t_tst(EA_ABSL, 4)); nz_l(RL(a)); }
inline void tst_w_fld(uint32_t off) { RC_CYC(vxm_t_tst(EA_D16, 2)); nz_w(RW(fld(off))); }
inline void tst_b_fld(uint32_t off) { RC_CYC(vxm_t_tst(EA_D16, 1)); nz_b(RB(fld(off))); }
inline void tst_w_dn(int r) { RC_CYC(vxm_t_tst(EA_DN, 2)); nz_w(CPU.d[r]); }
inline void tst_l_dn(int r) { RC_CYC(vxm_t_tst(EA_DN, 4)); nz_l(CPU.d[r]); }
inline void cmpi_w_abs(uint32_t v, uint32_t a) { RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); vxm_flags_sub(v, RW(a), 2, 0); }
inline void cmpi_w_fld(uint32_t v, uint32_t off) { RC_CYC(vxm_t_cmpi(EA_D16, 2)); vxm_flags_sub(v, RW(fld(off)), 2, 0); }
inline void cmp_w_abs_dn(uint32_t a, int r) { RC_CYC(vxm_t_cmp(EA_ABSL, 2)); vxm_flags_sub(RW(a), CPU.d[r], 2, 0); }
inline void cmpa_w(uint32_t v) { RC_CYC(vxm_t_cmpa(EA_IMM, 2)); vxm_flags_sub(rc_sx_w(v), CPU.a[0], 4, 0); }
inline void cmpa_l(uint32_t v) { RC_CYC(vxm_t_cmpa(EA_IMM, 4)); vxm_flags_sub(v, CPU.a[0], 4, 0); }
inline void subq_w_fld(uint32_t n, uint32_t off) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); const uint32_t a = fld(off); WW(a, vxm_flags_sub(n, RW(a), 2, 1));
}
inline void addq_w_fld(uint32_t n, uint32_t off) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); const uint32_t a = fld(off); WW(a, vxm_flags_add(n, RW(a), 2, 1));
}
inline void subq_b_fld(uint32_t n, uint32_t off) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); const uint32_t a = fld(off); WB(a, vxm_flags_sub(n, RB(a), 1, 1));
}
inline void addi_w_fld(uint32_t v, uint32_t off) {
    RC_CYC(vxm_t_addi(EA_D16, 2)); const uint32_t a = fld(off); WW(a, vxm_flags_add(v, RW(a), 2, 1));
}
inline void addq_w_abs(uint32_t n, uint32_t a) { RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(a, vxm_flags_add(n, RW(a), 2, 1)); }
inline void subq_w_abs(uint32_t n, uint32_t a) { RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(a, vxm_flags_sub(n, RW(a), 2, 1)); }
inline void andi_b_abs(uint32_t v, uint32_t a) {
    RC_CYC(vxm_t_andi(EA_ABSL, 1)); const uint32_t r = RB(a) & v; WB(a, r); nz_b(r);
}
inline void move_w_abs_dn(uint32_t a, int r) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); const uint32_t v = RW(a); rc_set_w(CPU.d[r], v); nz_w(v);
}
inline void move_l_abs_dn(uint32_t a, int r) { RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[r] = RL(a); nz_l(CPU.d[r]); }
inline void or_w_abs_dn(uint32_t a, int r) {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); const uint32_t v = (RW(a) | CPU.d[r]) & 0xFFFF; rc_set_w(CPU.d[r], v); nz_w(v);
}
inline void add_w_abs_dn(uint32_t a, int r) {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); rc_set_w(CPU.d[r], vxm_flags_add(RW(a), CPU.d[r], 2, 1));
}
inline void move_w_fld_dn(uint32_t off, int r) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); const uint32_t v = RW(fld(off)); rc_set_w(CPU.d[r], v); nz_w(v);
}
inline void move_w_dn_fld(int r, uint32_t off) { RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); WW(fld(off), CPU.d[r]); nz_w(CPU.d[r]); }
inline void move_b_dn_fld(int r, uint32_t off) { RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); WB(fld(off), CPU.d[r]); nz_b(CPU.d[r]); }
inline void move_w_dn_abs(int r, uint32_t a) { RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(a, CPU.d[r]); nz_w(CPU.d[r]); }
inline void move_b_dn_abs(int r, uint32_t a) { RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); WB(a, CPU.d[r]); nz_b(CPU.d[r]); }
inline void add_w_fld_dn(uint32_t off, int r) {
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); rc_set_w(CPU.d[r], vxm_flags_add(RW(fld(off)), CPU.d[r], 2, 1));
}
inline void add_w_dn_fld(int r, uint32_t off) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); const uint32_t a = fld(off); WW(a, vxm_flags_add(CPU.d[r], RW(a), 2, 1));
}
inline void sub_w_dn_fld(int r, uint32_t off) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); const uint32_t a = fld(off); WW(a, vxm_flags_sub(CPU.d[r], RW(a), 2, 1));
}
inline void moveq(int32_t v, int r) { RC_CYC(VXM_T_MOVEQ); CPU.d[r] = (uint32_t)v; nz_l(CPU.d[r]); }
inline void move_w_imm_dn(uint32_t v, int r) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[r], v); nz_w(v); }
inline void move_b_imm_dn(uint32_t v, int r) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); rc_set_b(CPU.d[r], v); nz_b(v); }
inline void move_l_imm_dn(uint32_t v, int r) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); CPU.d[r] = v; nz_l(v); }
inline void move_w_dn_dn(int s, int d) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); const uint32_t v = CPU.d[s] & 0xFFFF; rc_set_w(CPU.d[d], v); nz_w(v);
}
inline void move_l_dn_dn(int s, int d) { RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); CPU.d[d] = CPU.d[s]; nz_l(CPU.d[d]); }
inline void add_w_dn_dn(int s, int d) { RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); rc_set_w(CPU.d[d], vxm_flags_add(CPU.d[s], CPU.d[d], 2, 1)); }
inline void addq_w_dn(uint32_t n, int r) { RC_CYC(vxm_t_addq(EA_DN, 2)); rc_set_w(CPU.d[r], vxm_flags_add(n, CPU.d[r], 2, 1)); }
inline void subq_w_dn(uint32_t n, int r) { RC_CYC(vxm_t_addq(EA_DN, 2)); rc_set_w(CPU.d[r], vxm_flags_sub(n, CPU.d[r], 2, 1)); }
inline void andi_w_dn(uint32_t v, int r) {
    RC_CYC(vxm_t_andi(EA_DN, 2)); const uint32_t x = CPU.d[r] & v & 0xFFFF; rc_set_w(CPU.d[r], x); nz_w(x);
}
inline void addi_w_dn(uint32_t v, int r) { RC_CYC(vxm_t_addi(EA_DN, 2)); rc_set_w(CPU.d[r], vxm_flags_add(v, CPU.d[r], 2, 1)); }
inline void swap_dn(int r) { RC_CYC(VXM_T_SWAP); CPU.d[r] = CPU.d[r] << 16 | CPU.d[r] >> 16; nz_l(CPU.d[r]); }
inline void lsr_w(uint32_t n, int r) { RC_CYC(vxm_t_shift(2, (int)n)); rc_set_w(CPU.d[r], vxm_flags_shift(VXM_LSR, CPU.d[r], n, 2)); }
inline void lsl_l(uint32_t n, int r) { RC_CYC(vxm_t_shift(4, (int)n)); CPU.d[r] = vxm_flags_shift(VXM_LSL, CPU.d[r], n, 4); }
inline void mulu_imm(uint32_t v, int r) { RC_CYC(vxm_t_mulu(v, EA_IMM)); CPU.d[r] = (CPU.d[r] & 0xFFFF) * v; nz_l(CPU.d[r]); }
inline void lea(VxmEa ea, int r, uint32_t address) { RC_CYC(vxm_t_lea(ea)); CPU.a[r] = address; }
// The indexed forms all use A0 as the base: (d8,A0,Dn.W).
inline uint32_t idx(uint32_t disp, int r) { return CPU.a[0] + disp + rc_sx_w(CPU.d[r]); }
inline void move_l_idx_dn(int ri, int rd) { RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); CPU.d[rd] = RL(idx(0, ri)); nz_l(CPU.d[rd]); }
inline void move_w_idx_dn(uint32_t disp, int ri, int rd) {
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); const uint32_t v = RW(idx(disp, ri)); rc_set_w(CPU.d[rd], v); nz_w(v);
}
inline void move_w_idx_fld(int ri, uint32_t off) {
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); const uint32_t v = RW(idx(0, ri)); WW(fld(off), v); nz_w(v);
}
inline void move_l_idx_fld(int ri, uint32_t off) {
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); const uint32_t v = RL(idx(0, ri)); WL(fld(off), v); nz_l(v);
}

}  // namespace

// The whole routine, entered at `entry`: its own address, its task-table entry or one of
// the three instruction starts inside it. No registers are saved.
void vxm_task_body_stage_end(RC_TAIL_SCOPE, uint32_t entry) {
    switch (entry) {
        case 0x001028: goto L_0x001028;
        case 0x001040: goto L_0x001040;
        case 0x001440: goto L_0x001440;
        default: break;
    }
    RC_CYC(vxm_task_jump_cycles(entry));

    // First run: mark the stage end, start its sound and the clear object, clear the tallies
    // and the text areas of absent players.
    btst_fld(0, kPhase);                                        // 0CA2 BTST #0,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000CA8, 0x000D44);           // 0CA8 BNE.W
    bset_fld(0, kPhase);                                        // 0CAC BSET #0,2(A5)
    bset_abs(1, w_flow_flags);                                  // 0CB2 BSET #1,(w_flow_flags).L
    move_w_imm_abs(0, w_view_y);                                // 0CBA MOVE.W #0,(w_view_y).L
    move_w_imm_abs(0, w_view_y_delta);                          // 0CC2 MOVE.W #0,(w_view_y_delta).L
    move_w_imm_dn(0xE4, 0);                                     // 0CCA MOVE.W #$E4,D0
    RC_JSR_L(0x000CD4, rc_sound_script_start);                  // 0CCE JSR ($06D8BE).L
    move_w_imm_abs(0x8000, w_curtain);                          // 0CD4 MOVE.W #$8000,(w_curtain).L
    tst_w_abs(w_bullet_set);                                    // 0CDC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000CE2, 0x000D02);            // 0CE2 BEQ.S
    cmpi_w_abs(6, w_stage);                                     // 0CE4 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000CEC, 0x000D02);            // 0CEC BNE.S
    move_l_imm_abs(0x0000FFFF, w_extend_threshold1);            // 0CEE MOVE.L #$0000FFFF,(w_extend_threshold1).L
    move_l_imm_abs(0x0000FFFF, w_extend_threshold2);            // 0CF8 MOVE.L #$0000FFFF,(w_extend_threshold2).L
    RC_LABEL(0x000D02);
    lea(EA_ABSL, 0, w_tally_lead);                              // 0D02 LEA (w_tally_lead).L,A0
    RC_LABEL(0x000D08);
    clr_w_postinc();                                            // 0D08 CLR.W (A0)+
    cmpa_l(w_hit_timer);                                        // 0D0A CMPA.L #w_hit_timer,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000D10, 0x000D08);           // 0D10 BNE.S
    tst_w_abs(w_player1);                                       // 0D12 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x000D18, 0x000D2A);            // 0D18 BMI.S
    lea(EA_ABSL, 0, TEXT_P1_AREA);                              // 0D1A LEA (TEXT_P1_AREA).L,A0
    moveq(1, 2);                                                // 0D20 MOVEQ #1,D2
    moveq(9, 3);                                                // 0D22 MOVEQ #9,D3
    RC_JSR_L(0x000D2A, rc_tile_block_clear_256);                // 0D24 JSR ($05750A).L
    RC_LABEL(0x000D2A);
    tst_w_abs(w_player2);                                       // 0D2A TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x000D30, 0x000D42);            // 0D30 BMI.S
    lea(EA_ABSL, 0, TEXT_P2_AREA);                              // 0D32 LEA (TEXT_P2_AREA).L,A0
    moveq(1, 2);                                                // 0D38 MOVEQ #1,D2
    moveq(9, 3);                                                // 0D3A MOVEQ #9,D3
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_tile_block_clear_256);       // 0D3C JMP ($05750A).L
    RC_LABEL(0x000D42);
    RC_RTS();                                                   // 0D42 RTS

    // End countdown: the stage is finished on the pass that brings it to 0; the pass before
    // draws nothing.
    RC_LABEL(0x000D44);
    tst_w_fld(kEndCount);                                       // 0D44 TST.W 60(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000D48, 0x000D60);            // 0D48 BEQ.S
    subq_w_fld(1, kEndCount);                                   // 0D4A SUBQ.W #1,60(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x000D4E, 0x0013C2);           // 0D4E BEQ.W
    cmpi_w_fld(1, kEndCount);                                   // 0D52 CMPI.W #1,60(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000D58, 0x000D5E);            // 0D58 BEQ.S
    RC_BRA_FWD(0x000D5A, 0x001346);                             // 0D5A BRA.W
    RC_LABEL(0x000D5E);
    RC_RTS();                                                   // 0D5E RTS

    // Set-up, once the clear object's timer has run out: clear the layers, stop the play
    // tasks, load the screen's palettes and fade in.
    RC_LABEL(0x000D60);
    btst_fld(2, kPhase);                                        // 0D60 BTST #2,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000D66, 0x000E2E);            // 0D66 BNE.S
    tst_w_abs(w_curtain_count);                                 // 0D68 TST.W (w_curtain_count).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000D6E, 0x000D5E);           // 0D6E BNE.S
    bset_fld(2, kPhase);                                        // 0D70 BSET #2,2(A5)
    move_w_imm_fld(0x20, kDelay);                               // 0D76 MOVE.W #$20,4(A5)
    moveq(0, 0);                                                // 0D7C MOVEQ #0,D0
    tst_w_abs(w_player1);                                       // 0D7E TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000D84, 0x000D92);            // 0D84 BPL.S
    move_w_dn_abs(0, w_player1 + kPlayerWord48);                // 0D86 MOVE.W D0,(w_player1 + kPlayerWord48).L
    move_b_dn_abs(0, w_player1 + PlayerRecord::overlay48);      // 0D8C MOVE.B D0,(w_player1 + PlayerRecord::overlay48).L
    RC_LABEL(0x000D92);
    tst_w_abs(w_player2);                                       // 0D92 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000D98, 0x000DA6);            // 0D98 BPL.S
    move_w_dn_abs(0, w_player2 + kPlayerWord48);                // 0D9A MOVE.W D0,(w_player2 + kPlayerWord48).L
    move_b_dn_abs(0, w_player2 + PlayerRecord::overlay48);      // 0DA0 MOVE.B D0,(w_player2 + PlayerRecord::overlay48).L
    RC_LABEL(0x000DA6);
    RC_JSR_L(0x000DAC, rc_layer0_clear);                        // 0DA6 JSR ($05755E).L
    RC_JSR_L(0x000DB2, rc_layer1_clear);                        // 0DAC JSR ($057574).L
    RC_JSR_L(0x000DB8, rc_scroll_vars_clear);                   // 0DB2 JSR ($05759C).L
    moveq(1, 0);                                                // 0DB8 MOVEQ #1,D0
    RC_JSR_L(0x000DC0, rc_task_kill);                           // 0DBA JSR ($05821C).L
    moveq(4, 0);                                                // 0DC0 MOVEQ #4,D0
    RC_JSR_L(0x000DC8, rc_task_kill);                           // 0DC2 JSR ($05821C).L
    moveq(5, 0);                                                // 0DC8 MOVEQ #5,D0
    RC_JSR_L(0x000DD0, rc_task_kill);                           // 0DCA JSR ($05821C).L
    moveq(6, 0);                                                // 0DD0 MOVEQ #6,D0
    RC_JSR_L(0x000DD8, rc_task_kill);                           // 0DD2 JSR ($05821C).L
    moveq(7, 0);                                                // 0DD8 MOVEQ #7,D0
    moveq(47, 2);                                               // 0DDA MOVEQ #47,D2
    RC_LABEL(0x000DDC);
    RC_JSR_L(0x000DE2, rc_task_kill);                           // 0DDC JSR ($05821C).L
    addq_w_dn(1, 0);                                            // 0DE2 ADDQ.W #1,D0
    RC_DBRA(2, 0x000DE4, 0x000DDC);                             // 0DE4 DBF D2
    lea(EA_ABSW, 0, STAGE_END_PALETTES);                        // 0DE8 LEA (STAGE_END_PALETTES).W,A0
    RC_JSR_L(0x000DF2, rc_palette_load);                        // 0DEC JSR ($049034).L
    lea(EA_ABSW, 0, STAGE_END_PALETTES + 8);                    // 0DF2 LEA (STAGE_END_PALETTES + 8).W,A0
    RC_JSR_L(0x000DFC, rc_palette_load);                        // 0DF6 JSR ($049034).L
    lea(EA_ABSW, 0, STAGE_END_PALETTES + 16);                   // 0DFC LEA (STAGE_END_PALETTES + 16).W,A0
    RC_JSR_L(0x000E06, rc_palette_load);                        // 0E00 JSR ($049034).L
    lea(EA_ABSW, 0, STAGE_END_PALETTES + 24);                   // 0E06 LEA (STAGE_END_PALETTES + 24).W,A0
    RC_JSR_L(0x000E10, rc_palette_load);                        // 0E0A JSR ($049034).L
    lea(EA_ABSW, 0, STAGE_END_PALETTES + 32);                   // 0E10 LEA (STAGE_END_PALETTES + 32).W,A0
    RC_JSR_L(0x000E1A, rc_palette_load);                        // 0E14 JSR ($049034).L
    lea(EA_ABSW, 0, STAGE_END_PALETTES + 40);                   // 0E1A LEA (STAGE_END_PALETTES + 40).W,A0
    RC_JSR_L(0x000E24, rc_palette_load);                        // 0E1E JSR ($049034).L
    lea(EA_ABSW, 0, STAGE_END_FADE_IN);                         // 0E24 LEA (STAGE_END_FADE_IN).W,A0
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_fade_start_08);              // 0E28 JMP ($048F58).L

    // Set-up delay, ending in the panel start: the record from its template, the picture in
    // layer 0 and the second fade.
    RC_LABEL(0x000E2E);
    tst_w_fld(kDelay);                                          // 0E2E TST.W 4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000E32, 0x000E8E);            // 0E32 BEQ.S
    subq_w_fld(1, kDelay);                                      // 0E34 SUBQ.W #1,4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000E38, 0x000E3C);            // 0E38 BEQ.S
    RC_RTS();                                                   // 0E3A RTS
    RC_LABEL(0x000E3C);
    move_w_imm_abs(1, w_curtain_hide);                          // 0E3C MOVE.W #1,(w_curtain_hide).L
    lea(EA_ABSW, 0, STAGE_END_TEMPLATE);                        // 0E44 LEA (STAGE_END_TEMPLATE).W,A0
    lea(EA_D16, 1, CPU.a[5] + kSlideStep);                      // 0E48 LEA 6(A5),A1
    move_l_postinc();                                           // 0E4C MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E4E MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E50 MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E52 MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E54 MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E56 MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E58 MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E5A MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E5C MOVE.L (A0)+,(A1)+
    move_l_postinc();                                           // 0E5E MOVE.L (A0)+,(A1)+
    move_l_imm_fld(0x000A0000, kPanelAnim);                     // 0E60 MOVE.L #$000A0000,58(A5)
    move_w_imm_fld(0xC729, kTallyCode);                         // 0E68 MOVE.W #$C729,62(A5)
    lea(EA_ABSL, 0, STAGE_END_PICTURE);                         // 0E6E LEA (STAGE_END_PICTURE).L,A0
    move_l_imm_dn(0x0C003040, 0);                               // 0E74 MOVE.L #$0C003040,D0
    moveq(0x13, 2);                                             // 0E7A MOVEQ #$13,D2
    moveq(0x0E, 3);                                             // 0E7C MOVEQ #$0E,D3
    RC_JSR_L(0x000E84, rc_tile_block_seq_128w);                 // 0E7E JSR ($057418).L
    lea(EA_ABSW, 0, STAGE_END_FADE_PANELS);                     // 0E84 LEA (STAGE_END_FADE_PANELS).W,A0
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_fade_start_10);              // 0E88 JMP ($048FCE).L

    // Slide-in: both panels move by the table's steps, in mirrored directions; three entries
    // of the table carry palette events.
    RC_LABEL(0x000E8E);
    tst_w_fld(kSlideStep);                                      // 0E8E TST.W 6(A5)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x000E92, 0x000EFA);           // 0E92 BMI.W
    moveq(0, 1);                                                // 0E96 MOVEQ #0,D1
    move_w_fld_dn(kSlideStep, 1);                               // 0E98 MOVE.W 6(A5),D1
    lea(EA_ABSW, 0, STAGE_END_SLIDE_IN);                        // 0E9C LEA (STAGE_END_SLIDE_IN).W,A0
    move_l_idx_dn(1, 0);                                        // 0EA0 MOVE.L 0(A0,D1.W),D0
    add_w_dn_fld(0, kP1Y);                                      // 0EA4 ADD.W D0,10(A5)
    sub_w_dn_fld(0, kP2Y);                                      // 0EA8 SUB.W D0,14(A5)
    swap_dn(0);                                                 // 0EAC SWAP D0
    add_w_dn_fld(0, kP1X);                                      // 0EAE ADD.W D0,8(A5)
    sub_w_dn_fld(0, kP2X);                                      // 0EB2 SUB.W D0,12(A5)
    addq_w_fld(4, kSlideStep);                                  // 0EB6 ADDQ.W #4,6(A5)
    lea(EA_D8X, 0, CPU.a[0] + rc_sx_w(CPU.d[1]));               // 0EBA LEA 0(A0,D1.W),A0
    cmpa_w(STAGE_END_SLIDE_IN + 0x84);                          // 0EBE CMPA.W #STAGE_END_SLIDE_IN + 0x84,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000EC2, 0x000ED0);            // 0EC2 BNE.S
    lea(EA_ABSW, 0, STAGE_END_FILL);                            // 0EC4 LEA (STAGE_END_FILL).W,A0
    RC_JSR_L(0x000ECE, rc_palette_fill);                        // 0EC8 JSR ($04906A).L
    RC_BRA_FWD(0x000ECE, 0x000EF6);                             // 0ECE BRA.S
    RC_LABEL(0x000ED0);
    cmpa_w(STAGE_END_SLIDE_IN + 0x8C);                          // 0ED0 CMPA.W #STAGE_END_SLIDE_IN + 0x8C,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000ED4, 0x000EE2);            // 0ED4 BNE.S
    lea(EA_ABSW, 0, STAGE_END_LOAD);                            // 0ED6 LEA (STAGE_END_LOAD).W,A0
    RC_JSR_L(0x000EE0, rc_palette_load);                        // 0EDA JSR ($049034).L
    RC_BRA_FWD(0x000EE0, 0x000EF6);                             // 0EE0 BRA.S
    RC_LABEL(0x000EE2);
    cmpa_w(STAGE_END_SLIDE_IN + 0x98);                          // 0EE2 CMPA.W #STAGE_END_SLIDE_IN + 0x98,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000EE6, 0x000EF6);            // 0EE6 BNE.S
    bset_abs(3, w_event_flags2);                                // 0EE8 BSET #3,(w_event_flags2).L
    move_w_imm_fld(0xFFFF, kSlideStep);                         // 0EF0 MOVE.W #$FFFF,6(A5)
    RC_LABEL(0x000EF6);
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_player_sprites);   // 0EF6 JMP ($1516).W

    // Item tally: on its first pass each present player's counts and their values; the tally
    // panel is shown, then the values are moved into the scores.
    RC_LABEL(0x000EFA);
    btst_fld(5, kPhase);                                        // 0EFA BTST #5,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000F00, 0x00111C);           // 0F00 BNE.W
    bset_fld(1, kPhase);                                        // 0F04 BSET #1,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000F0A, 0x000FB8);           // 0F0A BNE.W
    move_w_imm_fld(0x30, kTallyTime);                           // 0F0E MOVE.W #$30,44(A5)
    moveq(0, 7);                                                // 0F14 MOVEQ #0,D7
    tst_w_abs(w_player1);                                       // 0F16 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000F1C, 0x000F62);            // 0F1C BPL.S
    move_l_abs_dn(w_p1_items_a, 0);                             // 0F1E MOVE.L (w_p1_items_a).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000F24, 0x000F62);            // 0F24 BEQ.S
    moveq(1, 7);                                                // 0F26 MOVEQ #1,D7
    move_w_dn_dn(0, 5);                                         // 0F28 MOVE.W D0,D5
    RC_JSR_L(0x000F30, rc_bin_to_bcd);                          // 0F2A JSR ($057A6E).L
    move_w_dn_fld(2, kP1CountB);                                // 0F30 MOVE.W D2,24(A5)
    // The conversion leaves D0.w at 0: count B is taken again from D5, so that the value is 5
    // x count B and every total a multiple of the transfer's five units.
    move_w_dn_dn(5, 0);                                         // 0F34 MOVE.W D5,D0
    add_w_dn_dn(5, 5);                                          // 0F36 ADD.W D5,D5
    add_w_dn_dn(5, 5);                                          // 0F38 ADD.W D5,D5
    add_w_dn_dn(5, 0);                                          // 0F3A ADD.W D5,D0
    move_w_dn_fld(0, kP1ValueB);                                // 0F3C MOVE.W D0,26(A5)
    move_w_abs_dn(w_p1_items_a, 0);                             // 0F40 MOVE.W (w_p1_items_a).L,D0
    move_w_dn_dn(0, 5);                                         // 0F46 MOVE.W D0,D5
    RC_JSR_L(0x000F4E, rc_bin_to_bcd);                          // 0F48 JSR ($057A6E).L
    move_w_dn_fld(2, kP1CountA);                                // 0F4E MOVE.W D2,28(A5)
    move_w_dn_fld(5, kP1ValueA);                                // 0F52 MOVE.W D5,30(A5)
    mulu_imm(10, 5);                                            // 0F56 MULU #10,D5
    add_w_fld_dn(kP1ValueB, 5);                                 // 0F5A ADD.W 26(A5),D5
    move_w_dn_fld(5, kP1Total);                                 // 0F5E MOVE.W D5,32(A5)
    RC_LABEL(0x000F62);
    tst_w_abs(w_player2);                                       // 0F62 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000F68, 0x000FAE);            // 0F68 BPL.S
    move_l_abs_dn(w_p2_items_a, 0);                             // 0F6A MOVE.L (w_p2_items_a).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000F70, 0x000FAE);            // 0F70 BEQ.S
    moveq(1, 7);                                                // 0F72 MOVEQ #1,D7
    move_w_dn_dn(0, 5);                                         // 0F74 MOVE.W D0,D5
    RC_JSR_L(0x000F7C, rc_bin_to_bcd);                          // 0F76 JSR ($057A6E).L
    move_w_dn_fld(2, kP2CountB);                                // 0F7C MOVE.W D2,34(A5)
    move_w_dn_dn(5, 0);                                         // 0F80 MOVE.W D5,D0
    add_w_dn_dn(5, 5);                                          // 0F82 ADD.W D5,D5
    add_w_dn_dn(5, 5);                                          // 0F84 ADD.W D5,D5
    add_w_dn_dn(5, 0);                                          // 0F86 ADD.W D5,D0
    move_w_dn_fld(0, kP2ValueB);                                // 0F88 MOVE.W D0,36(A5)
    move_w_abs_dn(w_p2_items_a, 0);                             // 0F8C MOVE.W (w_p2_items_a).L,D0
    move_w_dn_dn(0, 5);                                         // 0F92 MOVE.W D0,D5
    RC_JSR_L(0x000F9A, rc_bin_to_bcd);                          // 0F94 JSR ($057A6E).L
    move_w_dn_fld(2, kP2CountA);                                // 0F9A MOVE.W D2,38(A5)
    move_w_dn_fld(5, kP2ValueA);                                // 0F9E MOVE.W D5,40(A5)
    mulu_imm(10, 5);                                            // 0FA2 MULU #10,D5
    add_w_fld_dn(kP2ValueB, 5);                                 // 0FA6 ADD.W 36(A5),D5
    move_w_dn_fld(5, kP2Total);                                 // 0FAA MOVE.W D5,42(A5)
    RC_LABEL(0x000FAE);
    tst_w_dn(7);                                                // 0FAE TST.W D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000FB0, 0x000FB8);            // 0FB0 BNE.S
    move_w_imm_fld(4, kTallyTime);                              // 0FB2 MOVE.W #4,44(A5)
    RC_LABEL(0x000FB8);
    RC_JSR_W(0x000FBC, rc_stage_end_player_sprites);            // 0FB8 JSR ($1516).W
    RC_JSR_W(0x000FC0, rc_stage_end_panel_draw);                // 0FBC JSR ($16E6).W
    tst_w_fld(kTallyTime);                                      // 0FC0 TST.W 44(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FC4, 0x000FD6);            // 0FC4 BEQ.S
    subq_w_fld(1, kTallyTime);                                  // 0FC6 SUBQ.W #1,44(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000FCA, 0x000FD4);            // 0FCA BNE.S
    bset_abs(2, w_event_flags2);                                // 0FCC BSET #2,(w_event_flags2).L
    RC_LABEL(0x000FD4);
    RC_RTS();                                                   // 0FD4 RTS
    RC_LABEL(0x000FD6);
    btst_fld(3, kPhase);                                        // 0FD6 BTST #3,2(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FDC, 0x000FEC);            // 0FDC BEQ.S
    btst_abs(1, w_event_flags2);                                // 0FDE BTST #1,(w_event_flags2).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000FE6, 0x00107A);           // 0FE6 BNE.W
    RC_RTS();                                                   // 0FEA RTS

    // Item transfer: five units a pass, or the whole rest at once while a button is held.
    RC_LABEL(0x000FEC);
    moveq(0, 7);                                                // 0FEC MOVEQ #0,D7
    tst_w_fld(kP1Total);                                        // 0FEE TST.W 32(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FF2, 0x00102E);            // 0FF2 BEQ.S
    move_w_abs_dn(w_raw_controls, 0);                           // 0FF4 MOVE.W (w_raw_controls).L,D0
    andi_w_dn(0x7000, 0);                                       // 0FFA ANDI.W #$7000,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FFE, 0x001014);            // 0FFE BEQ.S
    move_w_fld_dn(kP1Total, 0);                                 // 1000 MOVE.W 32(A5),D0
    RC_JSR_L(0x00100A, rc_bin_to_bcd);                          // 1004 JSR ($057A6E).L
    move_l_dn_dn(2, 0);                                         // 100A MOVE.L D2,D0
    lsl_l(4, 0);                                                // 100C LSL.L #4,D0
    clr_w_fld(kP1Total);                                        // 100E CLR.W 32(A5)
    RC_BRA_FWD(0x001012, 0x001024);                             // 1012 BRA.S
    RC_LABEL(0x001014);
    subq_w_fld(5, kP1Total);                                    // 1014 SUBQ.W #5,32(A5)
    move_w_imm_dn(0x58, 0);                                     // 1018 MOVE.W #$58,D0
    RC_JSR_L(0x001022, rc_sound_play);                          // 101C JSR ($06D7C8).L
    moveq(0x50, 0);                                             // 1022 MOVEQ #$50,D0
    RC_LABEL(0x001024);
    moveq(1, 7);                                                // 1024 MOVEQ #1,D7
    moveq(0x10, 1);                                             // 1026 MOVEQ #$10,D1
    RC_LABEL(0x001028);
    RC_JSR_L(0x00102E, rc_score_award);                         // 1028 JSR ($044094).L
    RC_LABEL(0x00102E);
    tst_w_fld(kP2Total);                                        // 102E TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001032, 0x00106E);            // 1032 BEQ.S
    move_w_abs_dn(w_raw_controls + 2, 0);                       // 1034 MOVE.W (w_raw_controls + 2).L,D0
    andi_w_dn(0x7000, 0);                                       // 103A ANDI.W #$7000,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00103E, 0x001054);            // 103E BEQ.S
    RC_LABEL(0x001040);
    move_w_fld_dn(kP2Total, 0);                                 // 1040 MOVE.W 42(A5),D0
    RC_JSR_L(0x00104A, rc_bin_to_bcd);                          // 1044 JSR ($057A6E).L
    move_l_dn_dn(2, 0);                                         // 104A MOVE.L D2,D0
    lsl_l(4, 0);                                                // 104C LSL.L #4,D0
    clr_w_fld(kP2Total);                                        // 104E CLR.W 42(A5)
    RC_BRA_FWD(0x001052, 0x001064);                             // 1052 BRA.S
    RC_LABEL(0x001054);
    subq_w_fld(5, kP2Total);                                    // 1054 SUBQ.W #5,42(A5)
    move_w_imm_dn(0x58, 0);                                     // 1058 MOVE.W #$58,D0
    RC_JSR_L(0x001062, rc_sound_play);                          // 105C JSR ($06D7C8).L
    moveq(0x50, 0);                                             // 1062 MOVEQ #$50,D0
    RC_LABEL(0x001064);
    moveq(1, 7);                                                // 1064 MOVEQ #1,D7
    moveq(8, 1);                                                // 1066 MOVEQ #8,D1
    RC_JSR_L(0x00106E, rc_score_award);                         // 1068 JSR ($044094).L
    RC_LABEL(0x00106E);
    tst_w_dn(7);                                                // 106E TST.W D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001070, 0x001078);            // 1070 BNE.S
    bset_fld(3, kPhase);                                        // 1072 BSET #3,2(A5)
    RC_LABEL(0x001078);
    RC_RTS();                                                   // 1078 RTS

    // Entering the bonus phase: who gets the stage-clear bonus, and how many awards by the
    // loop index; without a bonus player the short end wait.
    RC_LABEL(0x00107A);
    bset_fld(5, kPhase);                                        // 107A BSET #5,2(A5)
    move_w_imm_dn(0xFFFF, 0);                                   // 1080 MOVE.W #$FFFF,D0
    clr_w_fld(kBonusPlayers);                                   // 1084 CLR.W 50(A5)
    tst_w_abs(w_player1);                                       // 1088 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00108E, 0x0010A0);            // 108E BPL.S
    tst_w_abs(w_p1_bonus_block);                                // 1090 TST.W (w_p1_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001096, 0x0010A0);            // 1096 BNE.S
    moveq(0, 0);                                                // 1098 MOVEQ #0,D0
    addi_w_fld(0x10, kBonusPlayers);                            // 109A ADDI.W #$10,50(A5)
    RC_LABEL(0x0010A0);
    tst_w_abs(w_player2);                                       // 10A0 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0010A6, 0x0010B8);            // 10A6 BPL.S
    tst_w_abs(w_p2_bonus_block);                                // 10A8 TST.W (w_p2_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0010AE, 0x0010B8);            // 10AE BNE.S
    moveq(0, 0);                                                // 10B0 MOVEQ #0,D0
    addi_w_fld(0x8, kBonusPlayers);                             // 10B2 ADDI.W #$8,50(A5)
    RC_LABEL(0x0010B8);
    move_w_dn_fld(0, kBonusStep);                               // 10B8 MOVE.W D0,46(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0010BC, 0x0010F2);            // 10BC BNE.S
    move_w_fld_dn(kBonusPlayers, 1);                            // 10BE MOVE.W 50(A5),D1
    move_w_abs_dn(w_stage, 0);                                  // 10C2 MOVE.W (w_stage).L,D0
    tst_w_abs(w_bullet_set);                                    // 10C8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0010CE, 0x0010D8);            // 10CE BEQ.S
    add_w_abs_dn(w_bullet_set, 0);                              // 10D0 ADD.W (w_bullet_set).L,D0
    addq_w_dn(5, 0);                                            // 10D6 ADDQ.W #5,D0
    RC_LABEL(0x0010D8);
    add_w_dn_dn(0, 0);                                          // 10D8 ADD.W D0,D0
    lea(EA_ABSW, 0, STAGE_END_BONUS_COUNTS);                    // 10DA LEA (STAGE_END_BONUS_COUNTS).W,A0
    move_w_idx_fld(0, kAwardsLeft);                             // 10DE MOVE.W 0(A0,D0.W),54(A5)
    add_w_dn_dn(0, 0);                                          // 10E4 ADD.W D0,D0
    lea(EA_ABSW, 0, STAGE_END_ANIM_LONGS);                      // 10E6 LEA (STAGE_END_ANIM_LONGS).W,A0
    move_l_idx_fld(0, kAnimLong);                               // 10EA MOVE.L 0(A0,D0.W),56(A5)
    RC_BRA_FWD(0x0010F0, 0x00111C);                             // 10F0 BRA.S
    RC_LABEL(0x0010F2);
    move_w_imm_fld(0, kAwardWait);                              // 10F2 MOVE.W #0,48(A5)
    move_b_imm_dn(8, 0);                                        // 10F8 MOVE.B #8,D0
    tst_w_abs(w_bullet_set);                                    // 10FC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001102, 0x001112);            // 1102 BEQ.S
    cmpi_w_abs(6, w_stage);                                     // 1104 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00110C, 0x001112);            // 110C BNE.S
    move_b_imm_dn(0x58, 0);                                     // 110E MOVE.B #$58,D0
    RC_LABEL(0x001112);
    move_b_dn_fld(0, kEndWait);                                 // 1112 MOVE.B D0,52(A5)
    move_b_imm_fld(0x40, kShipWait);                            // 1116 MOVE.B #$40,53(A5)

    // Bonus phase: the bonus slide, the awards, the ship conversion and the end wait, the
    // first that applies.
    RC_LABEL(0x00111C);
    tst_w_fld(kBonusStep);                                      // 111C TST.W 46(A5)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x001120, 0x001168);            // 1120 BMI.S
    moveq(0, 1);                                                // 1122 MOVEQ #0,D1
    move_w_fld_dn(kBonusStep, 1);                               // 1124 MOVE.W 46(A5),D1
    lea(EA_ABSW, 0, STAGE_END_BONUS_SLIDE);                     // 1128 LEA (STAGE_END_BONUS_SLIDE).W,A0
    move_l_idx_dn(1, 0);                                        // 112C MOVE.L 0(A0,D1.W),D0
    add_w_dn_fld(0, kP1Y);                                      // 1130 ADD.W D0,10(A5)
    sub_w_dn_fld(0, kP2Y);                                      // 1134 SUB.W D0,14(A5)
    swap_dn(0);                                                 // 1138 SWAP D0
    add_w_dn_fld(0, kP1X);                                      // 113A ADD.W D0,8(A5)
    sub_w_dn_fld(0, kP2X);                                      // 113E SUB.W D0,12(A5)
    addq_w_fld(4, kBonusStep);                                  // 1142 ADDQ.W #4,46(A5)
    lea(EA_D8X, 0, CPU.a[0] + rc_sx_w(CPU.d[1]));               // 1146 LEA 0(A0,D1.W),A0
    cmpa_w(STAGE_END_BONUS_SLIDE + 0x18);                       // 114A CMPA.W #STAGE_END_BONUS_SLIDE + 0x18,A0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00114E, 0x0011D8);           // 114E BNE.W
    move_l_imm_fld(0xFFFF0040, kBonusStep);                     // 1152 MOVE.L #$FFFF0040,46(A5)
    lea(EA_ABSW, 0, STAGE_END_FADE_BONUS);                      // 115A LEA (STAGE_END_FADE_BONUS).W,A0
    RC_JSR_L(0x001164, rc_fade_start_14);                       // 115E JSR ($049010).L
    RC_BRA_FWD(0x001164, 0x0011D8);                             // 1164 BRA.W
    RC_LABEL(0x001168);
    tst_w_fld(kAwardWait);                                      // 1168 TST.W 48(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00116C, 0x001294);           // 116C BEQ.W
    subq_w_fld(1, kAwardWait);                                  // 1170 SUBQ.W #1,48(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x001174, 0x0011D8);           // 1174 BNE.W
    move_w_imm_dn(0x5C, 0);                                     // 1178 MOVE.W #$5C,D0
    RC_JSR_L(0x001182, rc_sound_script_start);                  // 117C JSR ($06D8BE).L
    move_w_abs_dn(w_raw_controls, 6);                           // 1182 MOVE.W (w_raw_controls).L,D6
    or_w_abs_dn(w_raw_controls + 2, 6);                         // 1188 OR.W (w_raw_controls + 2).L,D6
    andi_w_dn(0x7000, 6);                                       // 118E ANDI.W #$7000,D6
    RC_LABEL(0x001192);
    move_w_fld_dn(kBonusPlayers, 1);                            // 1192 MOVE.W 50(A5),D1
    move_l_imm_dn(0x00010000, 0);                               // 1196 MOVE.L #$00010000,D0
    RC_JSR_L(0x0011A2, rc_score_award);                         // 119C JSR ($044094).L
    subq_w_fld(1, kAwardsLeft);                                 // 11A2 SUBQ.W #1,54(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0011A6, 0x0011B4);            // 11A6 BEQ.S
    tst_w_dn(6);                                                // 11A8 TST.W D6
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0011AA, 0x001192);           // 11AA BNE.S
    move_w_imm_fld(0x10, kAwardWait);                           // 11AC MOVE.W #$10,48(A5)
    RC_BRA_FWD(0x0011B2, 0x0011D8);                             // 11B2 BRA.S
    RC_LABEL(0x0011B4);
    move_b_imm_dn(0x20, 0);                                     // 11B4 MOVE.B #$20,D0
    tst_w_abs(w_bullet_set);                                    // 11B8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0011BE, 0x0011CE);            // 11BE BEQ.S
    cmpi_w_abs(6, w_stage);                                     // 11C0 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0011C8, 0x0011CE);            // 11C8 BNE.S
    move_b_imm_dn(0x70, 0);                                     // 11CA MOVE.B #$70,D0
    RC_LABEL(0x0011CE);
    move_b_dn_fld(0, kEndWait);                                 // 11CE MOVE.B D0,52(A5)
    move_b_imm_fld(0x40, kShipWait);                            // 11D2 MOVE.B #$40,53(A5)

    // Tail B: the bonus display (the awards still to come), then both panels.
    RC_LABEL(0x0011D8);
    move_w_imm_dn(0x1030, 1);                                   // 11D8 MOVE.W #$1030,D1
    move_w_imm_dn(0xCA63, 2);                                   // 11DC MOVE.W #$CA63,D2
    move_w_imm_dn(0x1C00, 3);                                   // 11E0 MOVE.W #$1C00,D3
    move_w_imm_dn(0x0E80, 4);                                   // 11E4 MOVE.W #$0E80,D4
    move_w_imm_dn(0x0404, 5);                                   // 11E8 MOVE.W #$0404,D5
    RC_JSR_L(0x0011F2, rc_sprite_add_regs);                     // 11EC JSR ($05A7DC).L
    move_w_fld_dn(kBonusPlayers, 0);                            // 11F2 MOVE.W 50(A5),D0
    lsr_w(1, 0);                                                // 11F6 LSR.W #1,D0
    lea(EA_ABSW, 0, STAGE_END_BONUS_LABELS);                    // 11F8 LEA (STAGE_END_BONUS_LABELS).W,A0
    move_w_idx_dn(0, 0, 1);                                     // 11FC MOVE.W 0(A0,D0.W),D1
    move_w_idx_dn(2, 0, 2);                                     // 1200 MOVE.W 2(A0,D0.W),D2
    move_w_imm_dn(0x2BC0, 3);                                   // 1204 MOVE.W #$2BC0,D3
    move_w_imm_dn(0x1C80, 4);                                   // 1208 MOVE.W #$1C80,D4
    move_w_imm_dn(0x0302, 5);                                   // 120C MOVE.W #$0302,D5
    RC_JSR_L(0x001216, rc_sprite_add_regs);                     // 1210 JSR ($05A7DC).L
    move_w_imm_dn(0x1030, 1);                                   // 1216 MOVE.W #$1030,D1
    move_w_fld_dn(kAwardsLeft, 7);                              // 121A MOVE.W 54(A5),D7
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00121E, 0x00123A);           // 121E BNE.W
    move_w_imm_dn(0x7F30, 2);                                   // 1222 MOVE.W #$7F30,D2
    move_w_imm_dn(0x3D80, 3);                                   // 1226 MOVE.W #$3D80,D3
    move_w_imm_dn(0x2BC0, 4);                                   // 122A MOVE.W #$2BC0,D4
    move_w_imm_dn(0x0101, 5);                                   // 122E MOVE.W #$0101,D5
    RC_JSR_L(0x001238, rc_sprite_add_regs);                     // 1232 JSR ($05A7DC).L
    RC_BRA_FWD(0x001238, 0x00128C);                             // 1238 BRA.S
    RC_LABEL(0x00123A);
    move_w_imm_dn(0x7F59, 2);                                   // 123A MOVE.W #$7F59,D2
    move_w_imm_dn(0x3580, 3);                                   // 123E MOVE.W #$3580,D3
    move_w_imm_dn(0x2300, 4);                                   // 1242 MOVE.W #$2300,D4
    move_w_imm_dn(0x0303, 5);                                   // 1246 MOVE.W #$0303,D5
    RC_JSR_L(0x001250, rc_sprite_add_regs);                     // 124A JSR ($05A7DC).L
    RC_JSR_W(0x001254, rc_bin_to_bcd_d7);                       // 1250 JSR ($1F98).W
    move_w_dn_dn(2, 7);                                         // 1254 MOVE.W D2,D7
    andi_w_dn(0x000F, 2);                                       // 1256 ANDI.W #$000F,D2
    addi_w_dn(0x7F30, 2);                                       // 125A ADDI.W #$7F30,D2
    move_w_imm_dn(0x3600, 3);                                   // 125E MOVE.W #$3600,D3
    move_w_imm_dn(0x2440, 4);                                   // 1262 MOVE.W #$2440,D4
    move_w_imm_dn(0x0101, 5);                                   // 1266 MOVE.W #$0101,D5
    RC_JSR_L(0x001270, rc_sprite_add_regs);                     // 126A JSR ($05A7DC).L
    lsr_w(4, 7);                                                // 1270 LSR.W #4,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001272, 0x00128C);            // 1272 BEQ.S
    move_w_dn_dn(7, 2);                                         // 1274 MOVE.W D7,D2
    andi_w_dn(0x000F, 2);                                       // 1276 ANDI.W #$000F,D2
    addi_w_dn(0x7F30, 2);                                       // 127A ADDI.W #$7F30,D2
    move_w_imm_dn(0x3480, 3);                                   // 127E MOVE.W #$3480,D3
    move_w_imm_dn(0x22C0, 4);                                   // 1282 MOVE.W #$22C0,D4
    RC_JSR_L(0x00128C, rc_sprite_add_regs);                     // 1286 JSR ($05A7DC).L
    RC_LABEL(0x00128C);
    RC_JSR_W(0x001290, rc_stage_end_player_sprites);            // 128C JSR ($1516).W
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_panel_draw);       // 1290 JMP ($16E6).W

    // Ship conversion on the last stage of the second loop: every ship but the one in play is
    // worth points, unless the player's word says otherwise.
    RC_LABEL(0x001294);
    tst_l_abs(w_p1_lives);                                      // 1294 TST.L (w_p1_lives).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00129A, 0x00133A);           // 129A BEQ.W
    tst_w_abs(w_bullet_set);                                    // 129E TST.W (w_bullet_set).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0012A4, 0x00133A);           // 12A4 BEQ.W
    cmpi_w_abs(6, w_stage);                                     // 12A8 CMPI.W #6,(w_stage).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0012B0, 0x00133A);           // 12B0 BNE.W
    subq_b_fld(1, kShipWait);                                   // 12B4 SUBQ.B #1,53(A5)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0012B8, 0x0011D8);          // 12B8 BNE.W
    moveq(0, 0);                                                // 12BC MOVEQ #0,D0
    move_b_imm_fld(0x20, kShipWait);                            // 12BE MOVE.B #$20,53(A5)
    tst_w_abs(w_player1);                                       // 12C4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0012CA, 0x0012F2);            // 12CA BPL.S
    cmpi_w_abs(0x100, w_p1_continue_code);                      // 12CC CMPI.W #$100,(w_p1_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0012D4, 0x0012DE);            // 12D4 BEQ.S
    clr_w_abs(w_p1_lives);                                      // 12D6 CLR.W (w_p1_lives).L
    RC_BRA_FWD(0x0012DC, 0x0012F2);                             // 12DC BRA.S
    RC_LABEL(0x0012DE);
    subq_w_abs(1, w_p1_lives);                                  // 12DE SUBQ.W #1,(w_p1_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0012E4, 0x0012F2);            // 12E4 BEQ.S
    move_l_imm_dn(0x01000000, 0);                               // 12E6 MOVE.L #$01000000,D0
    RC_JSR_L(0x0012F2, rc_score_add_p1);                        // 12EC JSR ($0440B6).L
    RC_LABEL(0x0012F2);
    tst_w_abs(w_player2);                                       // 12F2 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0012F8, 0x001320);            // 12F8 BPL.S
    cmpi_w_abs(0x100, w_p2_continue_code);                      // 12FA CMPI.W #$100,(w_p2_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001302, 0x00130C);            // 1302 BEQ.S
    clr_w_abs(w_p2_lives);                                      // 1304 CLR.W (w_p2_lives).L
    RC_BRA_FWD(0x00130A, 0x001320);                             // 130A BRA.S
    RC_LABEL(0x00130C);
    subq_w_abs(1, w_p2_lives);                                  // 130C SUBQ.W #1,(w_p2_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001312, 0x001320);            // 1312 BEQ.S
    move_l_imm_dn(0x01000000, 0);                               // 1314 MOVE.L #$01000000,D0
    RC_JSR_L(0x001320, rc_score_add_p2);                        // 131A JSR ($0440C0).L
    RC_LABEL(0x001320);
    tst_l_dn(0);                                                // 1320 TST.L D0
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x001322, 0x0011D8);          // 1322 BEQ.W
    move_w_imm_dn(0x5C, 0);                                     // 1326 MOVE.W #$5C,D0
    RC_JSR_L(0x001330, rc_sound_script_start);                  // 132A JSR ($06D8BE).L
    RC_JSR_L(0x001336, rc_player_icons_draw);                   // 1330 JSR ($057770).L
    RC_BRA_BACK(0x001336, 0x0011D8);                            // 1336 BRA.W

    // End wait, then the fade-out; once it has ended the end countdown is armed.
    RC_LABEL(0x00133A);
    tst_b_fld(kEndWait);                                        // 133A TST.B 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00133E, 0x00138A);            // 133E BEQ.S
    subq_b_fld(1, kEndWait);                                    // 1340 SUBQ.B #1,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001344, 0x001356);            // 1344 BEQ.S

    // Tail P: the panels, with the bonus display while a player has the bonus.
    RC_LABEL(0x001346);
    tst_w_fld(kBonusPlayers);                                   // 1346 TST.W 50(A5)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x00134A, 0x0011D8);          // 134A BNE.W
    RC_JSR_W(0x001352, rc_stage_end_player_sprites);            // 134E JSR ($1516).W
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_panel_draw);       // 1352 JMP ($16E6).W
    RC_LABEL(0x001356);
    moveq(5, 0);                                                // 1356 MOVEQ #5,D0
    tst_w_abs(w_bullet_set);                                    // 1358 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00135E, 0x001362);            // 135E BEQ.S
    moveq(6, 0);                                                // 1360 MOVEQ #6,D0
    RC_LABEL(0x001362);
    cmp_w_abs_dn(w_stage, 0);                                   // 1362 CMP.W (w_stage).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001368, 0x001372);            // 1368 BNE.S
    RC_JSR_L(0x001370, rc_fade_start_1c);                       // 136A JSR ($048E48).L
    RC_BRA_BACK(0x001370, 0x001346);                            // 1370 BRA.S
    RC_LABEL(0x001372);
    lea(EA_ABSW, 0, STAGE_END_OUT);                             // 1372 LEA (STAGE_END_OUT).W,A0
    RC_JSR_L(0x00137C, rc_palette_load);                        // 1376 JSR ($049034).L
    lea(EA_ABSL, 0, STAGE_END_FADE_OUT);                        // 137C LEA (STAGE_END_FADE_OUT).L,A0
    RC_JSR_L(0x001388, rc_fade_start_1c_b_src);                 // 1382 JSR ($048EEC).L
    RC_BRA_BACK(0x001388, 0x001346);                            // 1388 BRA.S
    RC_LABEL(0x00138A);
    tst_w_abs(w_fade);                                          // 138A TST.W (w_fade).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x001390, 0x001346);           // 1390 BNE.S
    move_w_imm_fld(4, kEndCount);                               // 1392 MOVE.W #4,60(A5)
    clr_b_abs(w_event_flags2);                                  // 1398 CLR.B (w_event_flags2).L
    clr_w_abs(w_curtain_hide);                                  // 139E CLR.W (w_curtain_hide).L
    tst_w_abs(w_player1);                                       // 13A4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0013AA, 0x0013B2);            // 13AA BPL.S
    clr_w_abs(w_p1_bonus_block);                                // 13AC CLR.W (w_p1_bonus_block).L
    RC_LABEL(0x0013B2);
    tst_w_abs(w_player2);                                       // 13B2 TST.W (w_player2).L
    RC_BCC_BACK(vxm_cond(CC_PL), 0x0013B8, 0x001346);           // 13B8 BPL.S
    clr_w_abs(w_p2_bonus_block);                                // 13BA CLR.W (w_p2_bonus_block).L
    RC_BRA_BACK(0x0013C0, 0x001346);                            // 13C0 BRA.S

    // Stage finished: the play areas cleared, the next stage or the end of a loop.
    RC_LABEL(0x0013C2);
    moveq(0, 0);                                                // 13C2 MOVEQ #0,D0
    lea(EA_ABSL, 0, w_p1_controls);                             // 13C4 LEA (w_p1_controls).L,A0
    RC_LABEL(0x0013CA);
    move_w_d0_postinc();                                        // 13CA MOVE.W D0,(A0)+
    cmpa_l(w_palette_buf);                                      // 13CC CMPA.L #w_palette_buf,A0
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0013D2, 0x0013CA);          // 13D2 BNE.W
    lea(EA_ABSL, 0, w_hit_timer);                               // 13D6 LEA (w_hit_timer).L,A0
    RC_LABEL(0x0013DC);
    move_w_d0_postinc();                                        // 13DC MOVE.W D0,(A0)+
    cmpa_l(w_best_chain1);                                      // 13DE CMPA.L #w_best_chain1,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0013E4, 0x0013DC);           // 13E4 BNE.S
    // Up to player 2's count A only: the game leaves player 2's count B, which carries
    // into the next stage's tally.
    lea(EA_ABSL, 0, w_items_lead);                              // 13E6 LEA (w_items_lead).L,A0
    RC_LABEL(0x0013EC);
    move_w_d0_postinc();                                        // 13EC MOVE.W D0,(A0)+
    cmpa_l(w_p2_items_b);                                       // 13EE CMPA.L #w_p2_items_b,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0013F4, 0x0013EC);           // 13F4 BNE.S
    move_w_dn_abs(0, w_stage_section);                          // 13F6 MOVE.W D0,(w_stage_section).L
    addq_w_abs(1, w_stage);                                     // 13FC ADDQ.W #1,(w_stage).L
    move_w_abs_dn(w_stage, 0);                                  // 1402 MOVE.W (w_stage).L,D0
    tst_w_abs(w_bullet_set);                                    // 1408 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00140E, 0x001416);            // 140E BNE.S
    subq_w_dn(6, 0);                                            // 1410 SUBQ.W #6,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001412, 0x001460);            // 1412 BEQ.S
    RC_BRA_FWD(0x001414, 0x001426);                             // 1414 BRA.S
    RC_LABEL(0x001416);
    subq_w_dn(7, 0);                                            // 1416 SUBQ.W #7,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001418, 0x001470);            // 1418 BEQ.S
    addq_w_dn(1, 0);                                            // 141A ADDQ.W #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00141C, 0x001426);            // 141C BNE.S
    move_w_imm_abs(1, w_last_stage_begun);                      // 141E MOVE.W #1,(w_last_stage_begun).L
    RC_LABEL(0x001426);
    andi_b_abs(0xFC, w_flow_flags);                             // 1426 ANDI.B #$FC,(w_flow_flags).L
    RC_JSR_L(0x001434, rc_layer0_clear);                        // 142E JSR ($05755E).L
    RC_JSR_L(0x00143A, rc_layer1_clear);                        // 1434 JSR ($057574).L
    RC_JSR_L(0x001440, rc_scroll_vars_clear);                   // 143A JSR ($05759C).L
    RC_LABEL(0x001440);
    RC_JSR_L(0x001446, rc_palette_load_default);                // 1440 JSR ($0496E0).L
    clr_w_a5();                                                 // 1446 CLR.W (A5)
    move_w_imm_abs(0x80, w_bullet_hold_timer);                  // 1448 MOVE.W #$80,(w_bullet_hold_timer).L
    moveq(55, 0);                                               // 1450 MOVEQ #55,D0
    RC_JSR_L(0x001458, rc_task_start_noargs);                   // 1452 JSR ($058160).L
    moveq(1, 0);                                                // 1458 MOVEQ #1,D0
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_task_start_noargs);          // 145A JMP ($058160).L

    // The end of a loop: the game-flow task stops and slot 59 runs.
    RC_LABEL(0x001460);
    addq_w_abs(1, w_bullet_set);                                // 1460 ADDQ.W #1,(w_bullet_set).L
    move_w_imm_abs(1, w_curtain_hide);                          // 1466 MOVE.W #1,(w_curtain_hide).L
    RC_BRA_FWD(0x00146E, 0x00147C);                             // 146E BRA.S
    RC_LABEL(0x001470);
    addq_w_abs(1, w_bullet_set);                                // 1470 ADDQ.W #1,(w_bullet_set).L
    clr_w_abs(w_curtain);                                       // 1476 CLR.W (w_curtain).L
    RC_LABEL(0x00147C);
    andi_b_abs(0xFC, w_flow_flags);                             // 147C ANDI.B #$FC,(w_flow_flags).L
    clr_w_a5();                                                 // 1484 CLR.W (A5)
    moveq(60, 0);                                               // 1486 MOVEQ #60,D0
    RC_JSR_L(0x00148E, rc_task_kill);                           // 1488 JSR ($05821C).L
    moveq(59, 0);                                               // 148E MOVEQ #59,D0
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_task_start_noargs);          // 1490 JMP ($058160).L
}

RC_ROUTINE(0x000CA2, rc_stage_end_task) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x000CA2); }

// The player-1 award of the item transfer, with D0 and D1 as they stand.
RC_ROUTINE(0x001028, rc_001028) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001028); }

// Player 2's transfer of the whole value, from its load of the value on.
RC_ROUTINE(0x001040, rc_001040) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001040); }

// The next-stage start from the default palette load on.
RC_ROUTINE(0x001440, rc_001440) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001440); }
