// The bonus-item pool: 150 cells of 32 bytes that hold what cancelled bullets and
// destroyed enemies leave for the players to pick up. The spawn fills the first free
// cell from the kind's ROM descriptor and runs the kind's init variant; the pass, run
// once a frame by slot 55's object pass, moves every live cell with the view, runs the
// small item's step (kind 0) and the points display inline and calls the handler of
// every other kind through its table.
//
// The small item's step lies inside the pass's loop: it goes on with the next cell
// itself. Entered as a handler (its own address and the table entries of kinds 0, 3 and
// 11-15) it does the step for the one cell and returns to the pass instead, so the pass
// stays one native loop however its cells are reached.
#include "s08_sprite_guard.h"
#include "s19_stage_cell.h"
#include "vxm_free_runs.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kLastCell = 149;             // count-down of the 150 cells
constexpr uint32_t kCellBytes = 32;
constexpr uint32_t kHandlerTable = 0x04D150;    // 16 branches by 4 x kind
constexpr uint32_t kInitTable = 0x04D7F8;       // 16 branches; kind 16 lands on rc_bonus_init_variant_a

// Cell fields (the SpriteHead, then the kind's own words).
constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kPicture = 16, kVariant = 18, kStepTimer = 20, kSecondCode = 22;
constexpr uint32_t kTimer = 24, kStepsHold = 24, kStepsAll = 25, kSpeed = 26, kDir = 27;
constexpr uint32_t kVelX = 28, kVelY = 30;

constexpr uint32_t kStaged = 0x8000;            // flag word of a staging entry
constexpr uint32_t kTouchBits = 0x1800;         // touched by player 1 (bit 12) or 2 (bit 11)
constexpr uint32_t kSmallPoints = 0x10;         // BCD points of a small item
constexpr uint32_t kSmallSound = 0x98;          // sound request of a small item's pickup
constexpr uint32_t kTallyCap = 1000;            // the tally words stop at 999

// A free cell's turn (status word 0): MOVE.W (A6),D1 ; BEQ.S next ; LEA 32(A6),A6 ; DBRA D7.
constexpr VxmFreeRun kFreeCells{6, kCellBytes, 0, 2, 0xFFFF, 1, VXM_FREE_TURN, 0x04D1BC};

// The second (and third) picture's entry straight into the sprite list from D1-D5:
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVEM.W D1-D5,(A0) ; LEA 16(A0),A0 ; MOVE.L A0,(w_sprite_ptr).L
inline void sprite_from_regs() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); uint32_t a0 = RL(w_sprite_ptr);
    const bool room = vxm_sprite_list_room(a0);
    RC_CYC(vxm_t_movem_to_mem(EA_IND, 2, 5));
    if (room) for (int r = 1; r <= 5; ++r) WW(a0 + 2 * (r - 1), CPU.d[r]);
    RC_CYC(vxm_t_lea(EA_D16)); if (room) a0 += 16;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, a0); else tst_l(a0);
    CPU.a[0] = a0;
}

// The same into staging list B with display offsets 0 and the end mark, D0 the zero:
//   MOVEQ #0,D0 ; MOVEA.L (w_stage_ptr_b).L,A0 ; MOVE.W #$8000,(A0)+ ; MOVEM.W D1-D5,(A0) ;
//   LEA 10(A0),A0 ; MOVE.L D0,(A0)+ ; MOVE.W D0,(A0) ; MOVE.L A0,(w_stage_ptr_b).L
inline void staged_from_regs() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); uint32_t a0 = RL(w_stage_ptr_b);
    const bool room = vxm_staging_list_room(a0, VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) { move_w_m_nf(a0, kStaged); a0 += 2; }
    RC_CYC(vxm_t_movem_to_mem(EA_IND, 2, 5));
    if (room) for (int r = 1; r <= 5; ++r) WW(a0 + 2 * (r - 1), CPU.d[r]);
    RC_CYC(vxm_t_lea(EA_D16)); if (room) a0 += 10;
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) { move_l_m_nf(a0, 0); a0 += 4; }
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); if (room) move_w_m(a0, 0); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_stage_ptr_b, a0); else tst_l(a0);
    CPU.a[0] = a0;
}

// The pass, and the small item's step at its own entry (`as_handler`). The labels of the
// out-of-line steps (the small item's pickup before the step, the points display after
// it) keep the directions of the game's branches: the exits back to the next-cell step
// are check points, the pickup branch too.
void bonus_pass(RC_TAIL_SCOPE, bool as_handler) {
    uint32_t v, a0;
    bool room;
    if (as_handler) goto L_0x04D228;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bonus_pool);                                 // LEA (w_bonus_pool).L,A6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                             // MOVE.W (w_view_y_delta).L,D6
    v = RW(w_view_y_delta); move_w(6, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kLastCell);                            // MOVE.W #149,D7
    RC_LABEL(0x04D1A0);
    if (!vxm_shortcuts_on()) {
        // MOVE.W (A6),D1 ; BEQ.S next ; LEA 32(A6),A6 ; DBRA D7,loop: the free cells one by one
        if (vxm_free_records_stepped<0x04D1BC, 0x04D1A0>(kFreeCells, vxm_t_move(EA_IND, EA_DN, 2), vxm_t_lea(EA_D16)))
            goto L_0x04D1C0;
    } else if (vxm_free_records_to_end(kFreeCells)) {   // the free cells before the next that can stop
        goto L_0x04D1C0;
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                                              // MOVE.W (A6),D1
    v = RW(CPU.a[6]); move_w(1, v);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D1A2, 0x04D1B8);                                   // BEQ.S next
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // SUB.W D6,8(A6)
    sub_w_m(CPU.a[6] + kY, CPU.d[6]);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 15);                                                                                // MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                 // AND.W D1,D0
    and_w(0, CPU.d[1]);
    if (vxm_cond(CC_EQ)) RC_ENTERS(0x04D228);                                           // the branch lands on the step's entry
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D1AC, 0x04D228);                                   // BEQ.S small item
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);                                      // TST.B D1
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04D1B0, 0x04D2C2);                                   // BMI.S points display
    RC_CYC(vxm_t_shift(4, 2)); lsl_l(0, 2);                                            // LSL.L #2,D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x04D1B4, 0x04D1B8, kHandlerTable + rc_sx_w(CPU.d[0]));  // JSR handlers(PC,D0.W)
    RC_LABEL(0x04D1B8);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                 // LEA 32(A6),A6
    RC_DBRA(7, 0x04D1BC, 0x04D1A0);                                                    // DBRA D7,loop
    RC_LABEL(0x04D1C0);
    RC_RTS();

    // ---- the points display: blink, fly or drift, grow, hold, shrink, draw ----
    RC_LABEL(0x04D2C2);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 13);                          // BTST #13,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D2C6, 0x04D2DC);                                   // BEQ.S move
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);    // BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D2D0, 0x04D2DC);                                   // BEQ.S move
    RC_CYC(vxm_t_addi(EA_D16, 1));                                                     // EORI.B #$10,2(A6)
    eori_b_m(CPU.a[6] + kAttr, 0x10);
    RC_LABEL(0x04D2DC);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kStepTimer), 4);               // CMPI.W #4,20(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04D2E2, 0x04D2EE);                                   // BCC.S fly
    RC_CYC(vxm_t_addi(EA_D16, 2));                                                     // ADDI.W #64,8(A6)
    add_w_m(CPU.a[6] + kY, 64);
    RC_BRA_FWD(0x04D2EA, 0x04D2F4);                                                    // BRA.S timer
    RC_LABEL(0x04D2EE);
    RC_JSR_L(0x04D2F4, rc_obj_move);                                                   // JSR rc_obj_move
    RC_LABEL(0x04D2F4);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,20(A6)
    sub_w_m(CPU.a[6] + kStepTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D2F8, 0x04D346);                                   // BNE.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 2);                                      // MOVE.W #2,20(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // SUBQ.B #1,25(A6)
    sub_b_m(CPU.a[6] + kStepsAll, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D304, 0x04D464);                                   // BEQ.S free
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // SUBQ.B #1,24(A6)
    sub_b_m(CPU.a[6] + kStepsHold, 1);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04D30A, 0x04D332);                                   // BMI.S shrink
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D30C, 0x04D314);                                   // BNE.S grow
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 40);                                     // MOVE.W #40,20(A6): the hold
    RC_LABEL(0x04D314);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // ADDQ.W #2,4(A6)
    add_w_m(CPU.a[6] + kCode, 2);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // ADDQ.W #1,22(A6)
    add_w_m(CPU.a[6] + kSecondCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kVariant), 2);                 // CMPI.W #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04D326, 0x04D346);                                   // BCS.S draw
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // ADDQ.W #1,22(A6)
    add_w_m(CPU.a[6] + kSecondCode, 1);
    RC_BRA_FWD(0x04D32C, 0x04D346);                                                    // BRA.S draw
    RC_LABEL(0x04D332);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #2,4(A6)
    sub_w_m(CPU.a[6] + kCode, 2);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,22(A6)
    sub_w_m(CPU.a[6] + kSecondCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kVariant), 2);                 // CMPI.W #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04D340, 0x04D346);                                   // BCS.S draw
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,22(A6)
    sub_w_m(CPU.a[6] + kSecondCode, 1);
    RC_LABEL(0x04D346);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_sprite_direct));                         // TST.W (w_sprite_direct).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D34C, 0x04D37A);                                   // BEQ.S staged
    // Straight into the sprite list, as rc_sprite_add_obj does.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_sprite_ptr);                      // MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(a0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);                               // LEA 2(A6),A1
    // For speed the moves, swaps and adds here leave the flags alone: the LSR.L below sets them all.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                     // MOVE.L (A1)+,(A0)+
    v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, RL(CPU.a[1])); CPU.a[1] += 4;                                 // MOVE.L (A1)+,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                         // MOVE.W (A1)+,4(A0)
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) move_w_m_nf(a0 + 4, v);
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                      // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(CPU.a[1])); CPU.a[1] += 2;                    // ADD.W (A1)+,D0
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                      // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(CPU.a[1])); CPU.a[1] += 2;                    // ADD.W (A1)+,D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                            // LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                      // ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) { move_l_m_nf(a0, CPU.d[0]); a0 += 4; }                             // MOVE.L D0,(A0)+
    // ADDQ to An is counted 4 as in the game's totals; 8, or LEA, would miss the draw's 198.
    RC_CYC(vxm_t_addq(EA_DN, 2)); if (room) a0 += 8;                                                      // ADDQ.W #8,A0 (the game's count: 4)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, a0); else tst_l(a0);   // MOVE.L A0,(w_sprite_ptr).L
    CPU.a[0] = a0;
    RC_BRA_FWD(0x04D376, 0x04D3A0);                                                    // BRA.S second picture
    RC_LABEL(0x04D37A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_stage_ptr_b);                     // MOVEA.L (w_stage_ptr_b).L,A0
    room = vxm_staging_list_room(a0, VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) { move_w_m_nf(a0, kStaged); a0 += 2; }                         // MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);                               // LEA 2(A6),A1
    for (int i = 0; i < 3; ++i) {                                                      // MOVE.L (A1)+,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // MOVE.W (A1)+,(A0)+
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) { move_w_m_nf(a0, v); a0 += 2; }
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m_nf(a0);                                                       // CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_stage_ptr_b, a0); else tst_l(a0);  // MOVE.L A0,(w_stage_ptr_b).L
    CPU.a[0] = a0;
    // The second picture (variants 1-4), and for variant 4 a third below it.
    RC_LABEL(0x04D3A0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kVariant);                // MOVE.W 18(A6),D0
    move_w(0, v);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x04D3A4, 0x04D1B8);                                  // BEQ.S next
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kAttr); move_w_nf(1, v);              // MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kSecondCode); move_w_nf(2, v);        // MOVE.W 22(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kX); move_w_nf(3, v);                 // MOVE.W 6(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);                                               // SUBI.W #$200,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kY); move_w_nf(4, v);                 // MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x200);                                               // ADDI.W #$200,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                     // MOVE.W #$0101,D5
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);                                 // CMPI.W #1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D3C4, 0x04D3D8);                                   // BEQ.S placed
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);                           // MOVE.W #$0102,D5
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);                                 // CMPI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D3D0, 0x04D3D8);                                   // BEQ.S placed
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x200);                                          // SUBI.W #$200,D4
    RC_LABEL(0x04D3D8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_sprite_direct));                         // TST.W (w_sprite_direct).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D3DE, 0x04D41A);                                   // BEQ.S staged
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);                                                   // LSR.W #6,D3
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(4, 6);                                                   // LSR.W #6,D4
    sprite_from_regs();
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 4);                                 // CMPI.W #4,D0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x04D3F8, 0x04D1B8);                                  // BNE.S next
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 16);                                          // ADDI.W #16,D4
    // The third picture repeats the whole append, pointer load included, and ends in a
    // next-cell step of its own: the 68000's count for this path has no branch back.
    sprite_from_regs();
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                 // LEA 32(A6),A6
    RC_DBRA(7, 0x04D414, 0x04D1A0);                                                    // DBRA D7,loop
    RC_RTS();
    RC_LABEL(0x04D41A);
    staged_from_regs();
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kVariant), 4);                 // CMPI.W #4,18(A6)
    RC_BCC_BACK(vxm_cond(CC_NE), 0x04D43A, 0x04D1B8);                                  // BNE.S next
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x400);                                          // ADDI.W #$400,D4
    staged_from_regs();                                                                // the third, as above
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                 // LEA 32(A6),A6
    RC_DBRA(7, 0x04D45E, 0x04D1A0);                                                    // DBRA D7,loop
    RC_RTS();
    // The display's last step: freed, not drawn, and on with the next cell in place.
    RC_LABEL(0x04D464);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m_nf(CPU.a[6], 0);                                               // MOVE.W D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kX, 0);                                          // MOVE.W D0,6(A6)
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                 // LEA 32(A6),A6
    RC_DBRA(7, 0x04D470, 0x04D1A0);                                                    // DBRA D7,loop
    RC_RTS();

    // ---- the small item's pickup: tally, points, sound, points display ----
    RC_LABEL(0x04D1C2);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 12);                          // BTST #12,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D1C6, 0x04D1DC);                                   // BNE.S player 1
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                                    // ADDQ.W #1,(w_p2_items_b).L
    add_w_m(w_p2_items_b, 1);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p2_items_b), kTallyCap);               // CMPI.W #1000,(w_p2_items_b).L
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04D1D2, 0x04D1F0);                                   // BCS.S award
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                                    // SUBQ.W #1,(w_p2_items_b).L: back to 999
    sub_w_m(w_p2_items_b, 1);
    RC_BRA_FWD(0x04D1DA, 0x04D1F0);                                                    // BRA.S award
    RC_LABEL(0x04D1DC);
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                                    // ADDQ.W #1,(w_p1_items_b).L
    add_w_m(w_p1_items_b, 1);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p1_items_b), kTallyCap);               // CMPI.W #1000,(w_p1_items_b).L
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04D1E8, 0x04D1F0);                                   // BCS.S award
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                                    // SUBQ.W #1,(w_p1_items_b).L: back to 999
    sub_w_m(w_p1_items_b, 1);
    RC_LABEL(0x04D1F0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kPicture, 0x00010000);                                   // MOVE.L #$00010000,16(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSmallPoints);                                       // MOVEQ #$10,D0
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); v = RB(CPU.a[6]); move_b(1, v);                    // MOVE.B (A6),D1
    RC_JSR_L(0x04D200, rc_score_award);                                                // JSR rc_score_award
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSmallSound);                              // MOVE.W #$98,D0
    RC_JSR_L(0x04D20A, rc_sound_play);                                                 // JSR rc_sound_play
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x81);               // MOVE.B #$81,1(A6)
    RC_BSR(0x04D216, rc_bonus_convert);                                                // BSR.W rc_bonus_convert
    if (as_handler) RC_RTS();
    RC_BRA_BACK(0x04D216, 0x04D1B8);                                                   // BRA.S next

    // ---- the small item (kinds 0, 3 and 11-16) ----
    RC_LABEL(0x04D228);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kTouchBits);                                      // ANDI.W #$1800,D1
    RC_BCC_BACK(vxm_cond(CC_NE), 0x04D22C, 0x04D1C2);                                  // BNE.S pickup
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 7);                                                                                 // MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                               // AND.W (w_frame_count).L,D0
    and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D234, 0x04D25A);                                   // BNE.S move
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D23A, 0x04D25A);                                   // BNE.S move
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // ADDQ.B #1,26(A6)
    add_b_m(CPU.a[6] + kSpeed, 1);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                 // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + kSpeed); move_b(0, v);                    // MOVE.B 26(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 63);                                                                                // MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                                                // AND.B 27(A6),D1
    and_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x04D252, rc_velocity_64);                                                // JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kVelX, CPU.d[2]);            // MOVE.W D2,28(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kVelY, CPU.d[3]);            // MOVE.W D3,30(A6)
    RC_LABEL(0x04D25A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(0, RL(CPU.a[6] + kVelX));                                           // MOVE.L 28(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // ADD.W D0,8(A6)
    add_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                      // SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // ADD.W D0,6(A6)
    add_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04D268, 0x04D2AC);                                   // BMI.S free: x left 0-0x7FFF
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,24(A6)
    sub_w_m(CPU.a[6] + kTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04D26E, 0x04D286);                                   // BCC.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer, 3);                                          // MOVE.W #3,24(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kCode);                               // LEA 4(A6),A0
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[0], 1);                              // ADDQ.W #1,(A0)
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 0xC010);                       // CMPI.W #$C010,(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D284, 0x04D286);                                   // BNE.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0xC000);                                              // MOVE.W #$C000,(A0)
    RC_LABEL(0x04D286);
    // Staging list B; the copy runs through A6, which it leaves at the cell's +16 whether
    // or not the capacity guard let it write.
    vxm_pool_stage_cell(w_stage_ptr_b, VXM_STAGING_LIST_B);
    if (as_handler) {
        CPU.a[6] -= 16;
        RC_RTS();
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += 16;                                         // LEA 16(A6),A6
    RC_DBRA(7, 0x04D2A6, 0x04D1A0);                                                    // DBRA D7,loop
    RC_RTS();
    RC_LABEL(0x04D2AC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m_nf(CPU.a[6], 0);                                               // MOVE.W D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kX, 0);                                          // MOVE.W D0,6(A6)
    if (as_handler) RC_RTS();
    RC_BRA_BACK(0x04D2B4, 0x04D1B8);                                                   // BRA.W next
}

}  // namespace

// D0.w = kind 0-16, A6 = the spawner (its x and y are copied). Takes the first free cell:
// A0 = the cell, D0.w = kind | 0x8000, carry clear. With all 150 live: nothing written,
// A0 just past the pool, D1 = 0x0000FFFF, carry, extend and negative set.
RC_ROUTINE(0x04D12C, rc_bonus_spawn) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bonus_pool);                                 // LEA (w_bonus_pool).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kLastCell);                            // MOVE.W #149,D1
    RC_LABEL(0x04D136);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                 // TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D138, 0x04D148);                                   // BEQ.S found
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;                                 // LEA 32(A0),A0
    RC_DBRA(1, 0x04D13E, 0x04D136);                                                    // DBRA D1,search
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                 // MOVEQ #0,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);                                          // SUBQ.W #1,D1: full
    RC_RTS();
    RC_LABEL(0x04D148);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);                           // MOVE.W D0,D2
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(2, 2);                                                   // LSL.W #2,D2
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4));                                            // MOVEA.L descriptors(PC,D2.W),A2
    movea_l(2, RL(BONUS_DESCRIPTORS + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(0, 0x8000);                                       // ORI.W #$8000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m_nf(CPU.a[0], CPU.d[0]);                                              // MOVE.W D0,(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // MOVE.L (A2)+,2(A0)
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0] + kAttr, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[0] + kX, RL(CPU.a[6] + kX)); // MOVE.L 6(A6),6(A0)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(1, RW(w_view_y_delta));                                             // MOVE.W (w_view_y_delta).L,D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // ADD.W D1,8(A0)
    add_w_m(CPU.a[0] + kY, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                         // MOVE.W (A2)+,10(A0)
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0] + kSize, v);
    for (uint32_t off = kOffX; off <= kSecondCode - 2; off += 4) {                     // MOVE.L (A2)+,12/16/20(A0)
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));
        v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0] + off, v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                         // MOVE.W (A2)+,24(A0)
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m(CPU.a[0] + kTimer, v);
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x04D148, kInitTable + rc_sx_w(CPU.d[2]));         // JMP variants(PC,D2.W)
}

// The spawn's common return: the flags of the status word in D0.
RC_ROUTINE(0x04D14C, rc_bonus_spawn_return) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                      // TST.W D0
    RC_RTS();
}

// The pass over all 150 cells, once a frame.
RC_ROUTINE(0x04D190, rc_bonus_update_all) { RC_TAIL_CALL(bonus_pass, false); }

// The small item's step for one cell, as a handler.
RC_ROUTINE(0x04D228, rc_bonus_small_item_step) { RC_TAIL_CALL(bonus_pass, true); }

// Handler-table entries of the kinds that behave as the small item: 0 (unused by the
// pass, which branches to the step itself), 3 and 11-15.
RC_ROUTINE(0x04D150, rc_bonus_handler_k0) { RC_BRA_TAIL(rc_bonus_small_item_step); }
RC_ROUTINE(0x04D15C, rc_bonus_handler_k3) { RC_BRA_TAIL(rc_bonus_small_item_step); }
RC_ROUTINE(0x04D17C, rc_bonus_handler_k11) { RC_BRA_TAIL(rc_bonus_small_item_step); }
RC_ROUTINE(0x04D180, rc_bonus_handler_k12) { RC_BRA_TAIL(rc_bonus_small_item_step); }
RC_ROUTINE(0x04D184, rc_bonus_handler_k13) { RC_BRA_TAIL(rc_bonus_small_item_step); }
RC_ROUTINE(0x04D188, rc_bonus_handler_k14) { RC_BRA_TAIL(rc_bonus_small_item_step); }
RC_ROUTINE(0x04D18C, rc_bonus_handler_k15) { RC_BRA_TAIL(rc_bonus_small_item_step); }
