// The players' effect pools, 30 cells each from w_fx_pool1 (player 1) and w_fx_pool2
// (player 2), one run of 60 cells: the four spawns that choose a pool, a type and a count
// and end in the shared search-and-fill code (s21_fx_spawn.h), the fill of one cell from
// its type's template and random numbers, and the random base direction the fill uses.
//
// The number and order of the random draws of each fill are part of the game: every
// later random value depends on them.
#include "s21_fx_spawn.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kSaved = 0x7FFF;                 // D0-D7/A0-A6
constexpr uint32_t kFirstPlayer2Shot = 36;          // shot-loop counters 35-0 are player 2's
constexpr uint32_t kX = 6, kY = 8, kCode = 4, kAttr = 2, kAttrLow = 3, kSize = 10, kOffsets = 12;
constexpr uint32_t kDir = 27, kColour = 30;
constexpr uint32_t kCancelColour = w_bullet_cancel_obj + 2, kCancelY = w_bullet_cancel_obj + 8;
constexpr uint32_t kVariantStep = 14, kVariantEnd = 42;

// MOVEM.L D0-D7/A0-A6,-(A7) and LEA (pool).L,A0: the common start of the spawns.
inline void save_and_pool(uint32_t pool) {
    RC_MOVEM_PUSH_L(kSaved);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, pool);
}

// +2 byte := the cancel object's colour, x := w_cancel_reach, y := the cancel object's y
// (types 1 and 2 start where the cancel beam stops).
inline void place_at_cancel_reach() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 1)); move_b_m_nf(CPU.a[0] + kAttr, RB(kCancelColour));  // MOVE.B (obj+2).L,2(A0)
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kX, RW(w_cancel_reach));    // MOVE.W (w_cancel_reach).L,6(A0)
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kY, RW(kCancelY));          // MOVE.W (obj+8).L,8(A0)
}

// c := code + variant, written back; D0.w = c.
inline void code_plus_variant(uint32_t variant) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[0] + kCode));                                               // MOVE.W 4(A0),D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                                  // ADD.W (variant).L,D0
    add_w(0, RW(variant));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kCode, CPU.d[0]);            // MOVE.W D0,4(A0)
}

// The variant word steps 0, 14, 28, 0, ...
inline void step_variant(uint32_t variant) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(variant));                                                       // MOVE.W (variant).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kVariantStep);                                          // ADDI.W #14,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kVariantEnd);                          // CMPI.W #42,D0
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                                // BNE.S store
    } else {
        RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                // MOVEQ #0,D0
    }
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(variant, CPU.d[0]);                   // MOVE.W D0,(variant).L
}

// BPL.S over ADDQ.B #n,3(A0): the attribute's low byte moves on by n when the random
// byte just drawn is negative.
inline void attr_step_if_negative(uint32_t n) {
    if (RC_BCC_FOLDED(!vxm_cond(CC_MI))) {                                                               // BPL.S on
        return;
    }
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                        // ADDQ.B #n,3(A0)
    add_b_m(CPU.a[0] + kAttrLow, n);
}

// BPL.S over MOVEQ #alt,D3.
inline void d3_if_negative(uint32_t alt) {
    if (RC_BCC_FOLDED(!vxm_cond(CC_MI))) {                                                               // BPL.S on
        return;
    }
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, alt);                                                                                  // MOVEQ #alt,D3
}

// MOVE.W D2,dx(A0) ; MOVE.W D3,dx+2(A0)
inline void store_velocity(uint32_t dx) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + dx, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + dx + 2, CPU.d[3]);
}

// ADD.B D3,D1 ; ANDI.B #63,D1: the base direction turned by D3, 64 steps.
inline void turn_dir_by_d3() {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[3]);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);
}

}  // namespace

// Impact sparks of a shot: into player 2's pool for the shot loop's counters 35-0, else
// player 1's; two cells with bullet set A, every free cell of the range with set B.
RC_ROUTINE(0x04F37E, rc_pool_cf16_spawn_by_d7) {
    RC_MOVEM_PUSH_L(kSaved);                                                              // MOVEM.L D0-D7/A0-A6,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 1);                                                                                    // MOVEQ #1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                                  // SUB.W (w_bullet_set).L,D1
    sub_w(1, RW(w_bullet_set));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool1);                                       // LEA (w_fx_pool1).L,A0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kFirstPlayer2Shot);                    // CMPI.W #36,D7
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                                // BCC.S search
        RC_TAIL_CALL(vxm_fx_search_fill);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool2);                                       // LEA (w_fx_pool2).L,A0
    RC_BRA_FOLDED();                                                                    // BRA.S search
    RC_TAIL_CALL(vxm_fx_search_fill);
}

// Type 0 from a pool object of subsystem 13: its byte +29 chooses the pool (non-zero:
// player 1's); D1 further cells as the caller sets it.
RC_ROUTINE(0x04F3C0, rc_pool_cf16_spawn_by_a6) {
    RC_MOVEM_PUSH_L(kSaved);                                                              // MOVEM.L D0-D7/A0-A6,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                    // MOVEQ #0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool1);                                       // LEA (w_fx_pool1).L,A0
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 29));                               // TST.B 29(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                                // BNE.S search
        RC_TAIL_CALL(vxm_fx_search_fill);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool2);                                       // LEA (w_fx_pool2).L,A0
    RC_BRA_FOLDED();                                                                    // BRA.S search
    RC_TAIL_CALL(vxm_fx_search_fill);
}

// One type-0 cell for player 1's and for player 2's auxiliary record.
RC_ROUTINE(0x04F3DA, rc_pool_cf16_spawn_first) {
    RC_MOVEM_PUSH_L(kSaved);                                                              // MOVEM.L D0-D7/A0-A6,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                    // MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                    // MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool1);                                       // LEA (w_fx_pool1).L,A0
    RC_BRA_FOLDED();                                                                    // BRA.S search
    RC_TAIL_CALL(vxm_fx_search_fill);
}

// Falls through into the search.
RC_ROUTINE(0x04F3EA, rc_pool_cf16_spawn_second) {
    RC_MOVEM_PUSH_L(kSaved);                                                              // MOVEM.L D0-D7/A0-A6,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                    // MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                    // MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool2);                                       // LEA (w_fx_pool2).L,A0
    RC_TAIL_CALL(vxm_fx_search_fill);
}

// The fill of the free cell A0 for spawner A6, type D0.w: the template's sprite head,
// the spawner's position, direction and colour, then the type's own fields. D0-D2 come
// back as their entry low words extended by sign; D3, A2 and A3 change.
RC_ROUTINE(0x04F77E, rc_pool_cf16_init) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(3, CPU.d[0]);                                                            // MOVE.W D0,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                                // ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                                // ADD.W D3,D3
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4));                                               // MOVEA.L types(PC,D3.W),A2
    movea_l(2, RL(PlayerFxTypeTable + rc_sx_w(CPU.d[3])));
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(3, 0x8000);                                       // ORI.W #$8000,D3
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m_nf(CPU.a[0], CPU.d[3]);                                                  // MOVE.W D3,(A0): status
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[0] + kX, RL(CPU.a[6] + kX)); // MOVE.L 6(A6),6(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                            // MOVE.L (A2)+,2(A0)
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0] + kAttr, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                            // MOVE.W (A2)+,10(A0)
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0] + kSize, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m_nf(CPU.a[0] + kOffsets, RL(CPU.a[2])); // MOVE.L (A2),12(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m_nf(CPU.a[0] + kDir, RB(CPU.a[6] + kDir)); // MOVE.B 27(A6),27(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kColour);                    // MOVE.B 30(A6),2(A0)
    move_b_m(CPU.a[0] + kAttr, v);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                    // CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04F7B0, 0x04F7CC);                                      // BCC.S sparks
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                         // TST.B D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04F7B4, 0x04F87C);                                     // BEQ.W type 0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                    // CMPI.B #3,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04F7BC, 0x04F8B8);                                     // BEQ.W type 3
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                    // CMPI.B #1,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04F7C4, 0x04F8F2);                                     // BEQ.W type 1
    RC_BRA_FWD(0x04F7C8, 0x04F992);                                                       // BRA.W type 2

    // Types 4-7, the sparks of a shot's impact: speed 8-36, a direction chosen by the
    // caller's D6.b, four steps out from the spawner, code and life by a random byte,
    // and by another one the spawner's colour flashing with colour 15.
    RC_LABEL(0x04F7CC);
    RC_MOVEM_PUSH_W(0x0007);                                                              // MOVEM.W D0-D2,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m_nf(CPU.a[0], 0x801C);                                                 // MOVE.W #$801C,(A0)
    RC_JSR_L(0x04F7DA, rc_random_tab128);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 8);                                           // ADDQ.W #8,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 36);                                   // CMPI.W #36,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04F7E0, 0x04F7E4);                                      // BCS.S speed
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 36);                                                                                   // MOVEQ #36,D0
    RC_LABEL(0x04F7E4);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m_nf(CPU.a[0] + 26, CPU.d[0]);                                             // MOVE.B D0,26(A0)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[6], 4);                                    // CMPI.B #4,D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F7EC, 0x04F802);                                      // BNE.S not 4
    // 4: a 64-step direction turned by the spawner's.
    RC_BSR(0x04F7F2, rc_fx_random_dir);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                                                   // ADD.B 27(A0),D1
    add_b(1, RB(CPU.a[0] + kDir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                          // ANDI.B #63,D1
    RC_JSR_L(0x04F800, rc_velocity_64);
    RC_BRA_FWD(0x04F800, 0x04F82A);                                                       // BRA.S out
    RC_LABEL(0x04F802);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[6], 6);                                    // CMPI.B #6,D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F806, 0x04F81C);                                      // BNE.S other
    // 6: a 256-step direction, the base times 4 plus the spawner's.
    RC_BSR(0x04F80C, rc_fx_random_dir);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[1]);  // ADD.B D1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[1]);                                // ADD.B D1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                                                   // ADD.B 27(A0),D1
    add_b(1, RB(CPU.a[0] + kDir));
    RC_JSR_L(0x04F81A, rc_velocity_256);
    RC_BRA_FWD(0x04F81A, 0x04F82A);                                                       // BRA.S out
    // Any other value: the base direction alone.
    RC_LABEL(0x04F81C);
    RC_BSR(0x04F820, rc_fx_random_dir);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                          // ANDI.B #63,D1
    RC_JSR_L(0x04F82A, rc_velocity_64);
    RC_LABEL(0x04F82A);
    store_velocity(18);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);  // ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                                // ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                                  // ADD.W D2,6(A0)
    add_w_m(CPU.a[0] + kX, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);  // ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                                // ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                                  // ADD.W D3,8(A0)
    add_w_m(CPU.a[0] + kY, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[0] + 28, 0x0F0E);                                            // MOVE.W #$0F0E,28(A0)
    RC_JSR_L(0x04F84E, rc_random_byte);
    attr_step_if_negative(4);
    RC_CYC(VXM_T_EXT); ext_w(0);                                                          // EXT.W D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                // ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                              // MOVE.W codes(PC,D0.W),4(A0)
    move_w_m_nf(CPU.a[0] + kCode, RW(PLAYER_FX_SPARK_CODES + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                              // MOVE.W timers(PC,D0.W),30(A0)
    move_w_m_nf(CPU.a[0] + 30, RW(PLAYER_FX_SPARK_TIMERS + rc_sx_w(CPU.d[0])));
    RC_JSR_L(0x04F86A, rc_random_byte);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04F86A, 0x04F876);                                      // BPL.S done
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m_nf(CPU.a[0], 0x2000);                          // ORI.W #$2000,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m_nf(CPU.a[0] + 29, RB(CPU.a[0] + kAttr)); // MOVE.B 2(A0),29(A0)
    RC_LABEL(0x04F876);
    RC_MOVEM_POP_W(0x0007);                                                               // MOVEM.W (A7)+,D0-D2
    RC_RTS();

    // Type 0: speed 4-259 in a random direction turned by 24 or 40.
    RC_LABEL(0x04F87C);
    RC_MOVEM_PUSH_W(0x0007);                                                              // MOVEM.W D0-D2,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[0] + 30, 4);                                            // MOVE.B #4,30(A0)
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 24);                                                                                   // MOVEQ #24,D3
    RC_JSR_L(0x04F88E, rc_random_byte);
    d3_if_negative(40);
    RC_BSR(0x04F896, rc_fx_random_dir);
    turn_dir_by_d3();
    RC_JSR_L(0x04F8A2, rc_random_tab128);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);                                           // ADDQ.B #4,D0
    RC_JSR_L(0x04F8AA, rc_velocity_64);
    store_velocity(18);
    RC_MOVEM_POP_W(0x0007);                                                               // MOVEM.W (A7)+,D0-D2
    RC_RTS();

    // Type 3: colour D4.b alternating with D4.b XOR 6, a 256-step direction turned by D5.b.
    RC_LABEL(0x04F8B8);
    RC_MOVEM_PUSH_W(0x0007);                                                              // MOVEM.W D0-D2,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[0] + 30, 4);                                            // MOVE.B #4,30(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m_nf(CPU.a[0] + kAttr, CPU.d[4]);                                          // MOVE.B D4,2(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m_nf(CPU.a[0] + 28, CPU.d[4]);                                             // MOVE.B D4,28(A0)
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m_nf(CPU.a[0] + 28, 6);                         // EORI.B #6,28(A0)
    RC_BSR(0x04F8D4, rc_fx_random_dir);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);  // ADD.B D5,D1
    RC_JSR_L(0x04F8DC, rc_random_tab128);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);                                           // ADDQ.B #4,D0
    RC_JSR_L(0x04F8E4, rc_velocity_256);
    store_velocity(18);
    RC_MOVEM_POP_W(0x0007);                                                               // MOVEM.W (A7)+,D0-D2
    RC_RTS();

    // Type 1: a two-sprite flash where the cancel beam stops, its code stepped by
    // w_fx_variant1; four times the usual speed.
    RC_LABEL(0x04F8F2);
    RC_MOVEM_PUSH_W(0x0007);                                                              // MOVEM.W D0-D2,-(A7)
    RC_JSR_L(0x04F8FC, rc_random_byte);
    attr_step_if_negative(8);
    place_at_cancel_reach();
    code_plus_variant(w_fx_variant1);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 4);                                           // ADDQ.W #4,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + 24, CPU.d[0]);                                             // MOVE.W D0,24(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[0] + 26, 0x0202);                                            // MOVE.W #$0202,26(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[0] + 28, 0xFC00FC00u);                                            // MOVE.L #$FC00FC00,28(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[0] + 20, 0x01020005u);                                            // MOVE.L #$01020005,20(A0)
    step_variant(w_fx_variant1);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 8);                                                                                    // MOVEQ #8,D3
    RC_JSR_L(0x04F964, rc_random_byte);
    d3_if_negative(56);
    RC_BSR(0x04F96C, rc_fx_random_dir);
    turn_dir_by_d3();
    RC_JSR_L(0x04F978, rc_random_tab128);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);                                           // ADDQ.B #4,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);  // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);  // ADD.W D0,D0
    RC_JSR_L(0x04F984, rc_velocity_64);
    store_velocity(16);
    RC_MOVEM_POP_W(0x0007);                                                               // MOVEM.W (A7)+,D0-D2
    RC_RTS();

    // Type 2: the count-down before a type-1 flash, its code stepped by w_fx_variant2.
    RC_LABEL(0x04F992);
    RC_MOVEM_PUSH_W(0x0007);                                                              // MOVEM.W D0-D2,-(A7)
    RC_JSR_L(0x04F99C, rc_random_byte);
    attr_step_if_negative(8);
    place_at_cancel_reach();
    code_plus_variant(w_fx_variant2);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);                                           // SUBQ.W #1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + 28, CPU.d[0]);                                             // MOVE.W D0,28(A0): c - 1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 5);                                           // SUBQ.W #5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + 24, CPU.d[0]);                                             // MOVE.W D0,24(A0): c - 6
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 3);                                           // SUBQ.W #3,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + 26, CPU.d[0]);                                             // MOVE.W D0,26(A0): c - 9
    step_variant(w_fx_variant2);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 24);                                                                                   // MOVEQ #24,D3
    RC_JSR_L(0x04F9FA, rc_random_byte);
    d3_if_negative(40);
    RC_BSR(0x04FA02, rc_fx_random_dir);
    turn_dir_by_d3();
    RC_JSR_L(0x04FA0E, rc_random_tab128);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 24);                                          // ADDI.W #24,D0
    RC_JSR_L(0x04FA18, rc_velocity_64);
    store_velocity(16);
    RC_MOVEM_POP_W(0x0007);                                                               // MOVEM.W (A7)+,D0-D2
    RC_RTS();
}

// D1 := a random base direction of the table behind this routine (bits 8-31 zero).
RC_ROUTINE(0x04FB1A, rc_fx_random_dir) {
    uint32_t v;
    RC_CYC(vxm_t_addq(EA_ABSL, 1));                                                       // ADDQ.B #1,(w_random_index+1).L
    add_b_m(w_random_index + 1, 1);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 63);                                                                                   // MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                                  // AND.W (w_random_index).L,D1
    and_w_nf(1, RW(w_random_index));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1));                                               // MOVE.B dirs(PC,D1.W),D1
    v = RB(PLAYER_FX_DIRS + rc_sx_w(CPU.d[1])); move_b(1, v);
    RC_RTS();
}
