// The remains pool: 36 cells of 32 bytes with what destroyed ground enemies leave lying.
// Each cell stays fixed to layer 1's scroll and to the view, cycles through four sprite
// patterns and is freed once it has scrolled out past the left edge (x from -160 to just
// short of -32 pixels). The spawn takes the first free cell (of the first 18 while the
// effects level is 0) and fills it from the type's descriptor or, for type 7, from the
// caller's block in A2; the pass, run first by slot 4's task, runs every live cell.
//
// Type 0's step lies in the pass's loop and goes on with the next cell itself; entered
// through the table (types 0, 4 and 8) it does the step for the one cell and returns.
// The handlers of the other types share one output step, entered by branches back.
#include "s08_sprite_guard.h"
#include "s19_stage_cell.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCells = 36, kCellBytes = 32;
constexpr uint32_t kHandlerTable = 0x04DD38;   // 9 branches by 4 x type

constexpr uint32_t kAttrLow = 3, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffsets = 12;
constexpr uint32_t kFrameCount = 16, kStepCount = 18;
constexpr uint32_t kStaged = 0x8000;
constexpr uint32_t kLayer1ScrollX = w_scroll_frac + 4;   // pending x scroll of layer 1
constexpr uint32_t kBandShift = 0x2800, kBandWidth = 0x2000;   // freed: x in -0x2800..-0x801

// The pattern step: +16 counts the passes to the next step (reloaded with 4), +18 the
// steps to the code's return to its first pattern (reloaded with 3), code += s.
//   SUBQ.W #1,16(A6) ; BCC.S done ; MOVE.W #4,16(A6) ; SUBQ.W #1,18(A6) ; BCC.S step ;
//   MOVE.W #3,18(A6) ; SUB(Q/I).W #4s,4(A6) ; step: ADD(Q/I).W #s,4(A6) ; done:
inline void animate(uint32_t s) {
    const VxmEa quick = s <= 8 ? EA_DN : EA_IMM;   // ADDQ/SUBQ for 1-8, else ADDI/SUBI
    auto add_code = [](uint32_t by, bool sub, VxmEa form) {
        RC_CYC(form == EA_DN ? vxm_t_addq(EA_D16, 2) : vxm_t_addi(EA_D16, 2));
        if (sub) sub_w_m(CPU.a[6] + kCode, by);   // SUBQ or SUBI
        else add_w_m(CPU.a[6] + kCode, by);       // ADDQ or ADDI
    };
    RC_CYC(vxm_t_addq(EA_D16, 2));
    sub_w_m(CPU.a[6] + kFrameCount, 1);
    if (RC_BCC_FOLDED(!CPU.flag_c)) {
        return;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kFrameCount, 4);
    RC_CYC(vxm_t_addq(EA_D16, 2));
    sub_w_m(CPU.a[6] + kStepCount, 1);
    if (!RC_BCC_FOLDED(!CPU.flag_c)) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kStepCount, 3);
        add_code(4 * s, true, 4 * s <= 8 ? EA_DN : EA_IMM);
    }
    add_code(s, false, quick);
}

// Layer 1's scroll: MOVEQ #-64,D0 ; AND.W (scroll x).L,D0 ; SUB.W D0,6(A6) ;
// MOVE.W 6(A6),D0. D0's upper word stays 0xFFFF.
inline void scroll_x() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0xFFFFFFC0u);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w_nf(0, RW(kLayer1ScrollX));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    sub_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));
}

// The band test: ADDI.W #$2800,D0 ; CMPI.W #$2000,D0, for the BCS that frees.
inline bool in_band() {
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kBandShift);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBandWidth);
    return CPU.flag_c;
}

// A SpriteEntry from the cell's head read through `src` (from +2), as rc_sprite_add_obj:
// the attribute and code, the positions with their offsets in pixels, the size. The
// caller has charged the pointer's load.
inline void sprite_from_head(uint32_t& src) {
    uint32_t a0 = RL(w_sprite_ptr), v;
    const bool room = vxm_sprite_list_room(a0);
    // For speed the moves, swaps and adds here leave the flags alone: the LSR.L below sets them all.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                     // MOVE.L (An)+,(A0)+
    v = RL(src); src += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, RL(src)); src += 4;                                           // MOVE.L (An)+,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                         // MOVE.W (An)+,4(A0)
    v = RW(src); src += 2; if (room) move_w_m_nf(a0 + 4, v);
    RC_CYC(VXM_T_SWAP); swap(0);                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(src)); src += 2;                    // ADD.W (An)+,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(src)); src += 2;                    // ADD.W (An)+,D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                            // LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                      // ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) { move_l_m_nf(a0, CPU.d[0]); a0 += 4; }                          // MOVE.L D0,(A0)+
    // ADDQ to An is counted 4 as in the game's totals: at 8 (or LEA) type 0's 184 is out of reach.
    RC_CYC(vxm_t_addq(EA_DN, 2)); if (room) a0 += 8;                                                      // ADDQ.W #8,A0 (the game's count: 4)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, a0); else tst_l(a0);   // MOVE.L A0,(w_sprite_ptr).L
    CPU.a[0] = a0;
}

// A StagingSpriteEntry in list A from the cell's bytes +2..+15 read through `src`.
inline void staged_from_head(uint32_t& src) {
    uint32_t a0 = RL(w_stage_ptr_a), v;
    const bool room = vxm_staging_list_room(a0, VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) { move_w_m_nf(a0, kStaged); a0 += 2; }                         // MOVE.W #$8000,(A0)+
    for (int i = 0; i < 3; ++i) {                                                      // MOVE.L (An)+,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(src); src += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // MOVE.W (An)+,(A0)+
    v = RW(src); src += 2; if (room) { move_w_m_nf(a0, v); a0 += 2; }
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m_nf(a0);                                                       // CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_stage_ptr_a, a0); else tst_l(a0);  // MOVE.L A0,(w_stage_ptr_a).L
    CPU.a[0] = a0;
}

// CLR.W (A6): freeing writes the status only.
inline void free_cell() {
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
}

// The pass, and type 0's step at the table's entries (`as_handler`).
void remains_pass(RC_TAIL_SCOPE, bool as_handler) {
    uint32_t v;
    if (as_handler) goto L_0x04DD5C;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_remains_pool);                               // LEA (w_remains_pool).L,A6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                             // MOVE.W (w_view_y_delta).L,D6
    v = RW(w_view_y_delta); move_w(6, v);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kCells - 1);                                         // MOVEQ #35,D7
    RC_LABEL(0x04DD18);
    // MOVE.W (A6),D1 ; BEQ.S ; LEA 32(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x04DD32, 0x04DD18>(kCellBytes, 0xFFFF, 1)) RC_RTS();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[6]); move_w(1, v);                    // MOVE.W (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DD1A, 0x04DD2E);                                   // BEQ.S next
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                               // SUB.W D6,8(A6)
    sub_w_m(CPU.a[6] + kY, CPU.d[6]);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 15);                                                                                // MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                                       // AND.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DD24, 0x04DD5C);                                   // BEQ.S type 0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, CPU.d[0]);                         // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                   // ADD.W D0,D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x04DD2A, 0x04DD2E, kHandlerTable + rc_sx_w(CPU.d[0]));  // JSR handlers(PC,D0.W)
    RC_LABEL(0x04DD2E);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                 // LEA 32(A6),A6
    RC_DBRA(7, 0x04DD32, 0x04DD18);                                                    // DBRA D7,loop
    RC_RTS();

    // ---- type 0: pattern step 4, output read through A6 ----
    RC_LABEL(0x04DD5C);
    animate(4);
    scroll_x();
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);                                      // TST.B D1
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04DD90, 0x04DDE0);                                   // BMI.S staged
    RC_BCC_FWD(in_band(), 0x04DD9A, 0x04DDCA);                                         // BCS.S free
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));                                             // MOVEA.L (w_sprite_ptr).L,A0
    // ADDQ to An counted 4, as the game's 184 has it; LEA or a real 8 cannot meet it.
    RC_CYC(vxm_t_addq(EA_DN, 2)); CPU.a[6] += 2;                                                          // ADDQ.W #2,A6 (the game's count: 4)
    sprite_from_head(CPU.a[6]);
    if (as_handler) {
        CPU.a[6] -= 16;
        RC_RTS();
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += 16;                                         // LEA 16(A6),A6
    RC_DBRA(7, 0x04DDC4, 0x04DD18);                                                    // DBRA D7,loop
    RC_RTS();
    RC_LABEL(0x04DDCA);
    free_cell();
    if (as_handler) RC_RTS();
    RC_BRA_BACK(0x04DDCC, 0x04DD2E);                                                   // BRA.S next
    RC_LABEL(0x04DDE0);
    RC_BCC_BACK(in_band(), 0x04DDE8, 0x04DDCA);                                        // BCS.S free
    vxm_pool_stage_cell(w_stage_ptr_a, VXM_STAGING_LIST_A);
    if (as_handler) {
        CPU.a[6] -= 16;
        RC_RTS();
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += 16;                                         // LEA 16(A6),A6
    RC_DBRA(7, 0x04DE0A, 0x04DD18);                                                    // DBRA D7,loop
    RC_RTS();
}

// The handlers' shared part (in rc_remains_t1_step): the list test, the scroll, the band and the
// output read through A1 = cell + 2. Entered at the start (with pattern step `s`), at
// either output path by the other handlers' branches back, or (type 7) at the list test.
enum HandlerEntry { kAnimate, kTest, kToSprite, kToStaged };
void handler_body(RC_TAIL_SCOPE, HandlerEntry entry, uint32_t s) {
    if (entry == kToSprite) goto L_0x04DE38;
    if (entry == kToStaged) goto L_0x04DE60;
    if (entry == kAnimate) animate(s);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);                                      // TST.B D1
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04DE36, 0x04DE60);                                   // BMI.S staged
    RC_LABEL(0x04DE38);
    scroll_x();
    RC_BCC_FWD(in_band(), 0x04DE50, 0x04DE5A);                                         // BCS.S free
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));                                             // MOVEA.L (w_sprite_ptr).L,A0
    // Not LEA 2(A6),A1 (8): that leaves both list paths 12 short of their 216 and 196.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                         // MOVEA.L A6,A1
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[1] += 2;                                      // ADDA.L #2,A1
    sprite_from_head(CPU.a[1]);
    RC_RTS();
    RC_LABEL(0x04DE5A);
    free_cell();
    RC_RTS();
    RC_LABEL(0x04DE60);
    scroll_x();
    RC_BCC_BACK(in_band(), 0x04DE70, 0x04DE5A);                                        // BCS.S free
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));                                             // MOVEA.L (w_stage_ptr_a).L,A0
    // Not LEA 2(A6),A1 (8): that leaves both list paths 12 short of their 216 and 196.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                         // MOVEA.L A6,A1
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[1] += 2;                                      // ADDA.L #2,A1
    staged_from_head(CPU.a[1]);
    RC_RTS();
}

// The handlers of types 2 (step 25) and 3, 5, 6 (step 1): their own pattern step, then
// the list test and a branch back into the shared output.
template <uint32_t ToSpriteAt, uint32_t ToStagedAt>
void animate_and_branch(RC_TAIL_SCOPE, uint32_t s) {
    animate(s);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);                                      // TST.B D1
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) {
        // BMI.S
        RC_BRA_BODY(ToStagedAt, 0x04DE60, handler_body, kToStaged, 0);                 // BRA.W back
    }
    RC_BRA_BODY(ToSpriteAt, 0x04DE38, handler_body, kToSprite, 0);                     // BRA.W back
}

}  // namespace

// D0.w = type (0-3, 0x80-0x83 or 7 with A2 = its block), A6 = the spawner. Carry clear
// with A0 = the cell (type 7: + 16) when a cell was free, D0 kept; carry set, nothing
// written, A0 = the end of the searched range when none was.
RC_ROUTINE(0x04DCDA, rc_pool_6836_spawn) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_remains_pool);                               // LEA (w_remains_pool).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, kCells - 1);                                                                        // MOVEQ #35,D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));                              // TST.W (w_fx_level).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04DCE8, 0x04DCEC);                                   // BNE.S search
    RC_CYC(VXM_T_MOVEQ); moveq(1, kCells / 2 - 1);                                     // MOVEQ #17,D1
    RC_LABEL(0x04DCEC);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                 // TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DCEE, 0x04DCFE);                                   // BEQ.S found
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;                                 // LEA 32(A0),A0
    RC_DBRA(1, 0x04DCF4, 0x04DCEC);                                                    // DBRA D1,search
    RC_ORI_SR(0x0001);                                                                 // ORI.W #$0001,SR: full
    RC_RTS();
    RC_LABEL(0x04DCFE);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2));                                           // MOVE.W D0,-(A7)
    CPU.a[7] -= 2; move_w_m_nf(CPU.a[7], CPU.d[0]);
    RC_BSR(0x04DD04, rc_pool_6836_init);                                               // BSR.W rc_pool_6836_init
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                          // MOVE.W (A7)+,D0
    move_w_nf(0, RW(CPU.a[7])); CPU.a[7] += 2;
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                      // TST.W D0
    RC_RTS();
}

RC_ROUTINE(0x04DD0A, rc_pool_6836_update_all) { RC_TAIL_CALL(remains_pass, false); }

// Table entries of types 0, 4 and 8: type 0's step for the one cell.
RC_ROUTINE(0x04DD38, rc_remains_handler_t0) { RC_BRA_FOLDED(); RC_TAIL_CALL(remains_pass, true); }
RC_ROUTINE(0x04DD48, rc_remains_handler_t4) { RC_BRA_FOLDED(); RC_TAIL_CALL(remains_pass, true); }
RC_ROUTINE(0x04DD58, rc_remains_handler_t8) { RC_BRA_FOLDED(); RC_TAIL_CALL(remains_pass, true); }
RC_ROUTINE(0x04DD3C, rc_remains_handler_t1) { RC_BRA_TAIL(rc_remains_t1_step); }
RC_ROUTINE(0x04DD40, rc_remains_handler_t2) { RC_BRA_TAIL(rc_remains_t2_step); }
RC_ROUTINE(0x04DD44, rc_remains_handler_t3) { RC_BRA_TAIL(rc_remains_t3_t5_t6_step); }
RC_ROUTINE(0x04DD4C, rc_remains_handler_t5) { RC_BRA_TAIL(rc_remains_t3_t5_t6_step); }
RC_ROUTINE(0x04DD50, rc_remains_handler_t6) { RC_BRA_TAIL(rc_remains_t3_t5_t6_step); }
// Type 7: a cell made from its caller's block has no countdowns, so it only scrolls, is
// tested against the band and drawn. Its branch, followed literally, would land on the
// init's entry and run the init over the pass's registers, writing a cell image through
// whatever A0 the last output left, on every pass; the output step is what every other
// type does after its animation.
RC_ROUTINE(0x04DD54, rc_remains_handler_t7) { RC_BRA_FOLDED(); RC_TAIL_CALL(handler_body, kTest, 0); }

// Type 1: pattern step 9.
RC_ROUTINE(0x04DE10, rc_remains_t1_step) { RC_TAIL_CALL(handler_body, kAnimate, 9); }
// Type 2: pattern step 25.
RC_ROUTINE(0x04DE7C, rc_remains_t2_step) { RC_TAIL_CALL((animate_and_branch<0x04DEA4, 0x04DEA8>), 25); }
// Types 3, 5 and 6: pattern step 1.
RC_ROUTINE(0x04DEAC, rc_remains_t3_t5_t6_step) { RC_TAIL_CALL((animate_and_branch<0x04DED0, 0x04DED4>), 1); }

// A0 = a free cell, D0.w = the type, A6 = the spawner, A2 = type 7's block. Type 0 is
// refused on the last stage once the stage controller's trigger counter has reached 255.
RC_ROUTINE(0x04DEE8, rc_pool_6836_init) {
    uint32_t v;
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 7);                                // CMPI.B #7,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DEEC, 0x04DF5C);                                   // BEQ.S block
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 15);                                                                                // MOVEQ #15,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(2, CPU.d[0]);                                       // AND.W D0,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04DEF2, 0x04DF08);                                   // BNE.S descriptor
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                           // CMPI.W #5,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04DEFC, 0x04DF08);                                   // BNE.S descriptor
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 255);                    // CMPI.W #255,(w_bg_counter).L
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04DF06, 0x04DF5A);                                   // BCC.S refused
    RC_LABEL(0x04DF08);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(2, CPU.d[2]);                         // ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(2, CPU.d[2]);                         // ADD.W D2,D2
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4));                                            // MOVEA.L descriptors(PC,D2.W),A2
    movea_l(2, RL(REMAINS_DESCRIPTORS + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(0, 0x8000);                                       // ORI.W #$8000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m_nf(CPU.a[0], CPU.d[0]);                                              // MOVE.W D0,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[0] + kX, RL(CPU.a[6] + kX)); // MOVE.L 6(A6),6(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[2]); CPU.a[2] += 2;       // MOVE.W (A2)+,2(A0)
    move_w_m_nf(CPU.a[0] + 2, v);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                      // TST.B D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04DF22, 0x04DF2A);                                   // BPL.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[0] + kAttrLow, 32);                                   // MOVE.B #32,3(A0)
    RC_LABEL(0x04DF2A);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[2]); CPU.a[2] += 2;       // MOVE.W (A2)+,10(A0)
    move_w_m_nf(CPU.a[0] + kSize, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[2]); CPU.a[2] += 4;       // MOVE.L (A2)+,12(A0)
    move_l_m_nf(CPU.a[0] + kOffsets, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[2]); CPU.a[2] += 4;       // MOVE.L (A2)+,16(A0)
    move_l_m_nf(CPU.a[0] + kFrameCount, v);
    RC_JSR_L(0x04DF3C, rc_random_byte2);                                               // JSR rc_random_byte2
    // 85, 85 and 86 of the 256 byte values pick the three codes.
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 85);                               // CMPI.B #85,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04DF40, 0x04DF50);                                   // BCS.S pick
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 170);                              // CMPI.B #170,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04DF46, 0x04DF70);                                   // BCC.S third
    // ADDA.L, not ADDQ or LEA (8): only the long immediate forms give the 48 and 60 the game counts.
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[2] += 2;                                      // ADDA.L #2,A2
    RC_LABEL(0x04DF50);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kCode, RW(CPU.a[2])); // MOVE.W (A2),4(A0)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 1);    // BTST #1,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DF58, 0x04DF5A);                                   // BEQ.S done
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // ADDQ.B #4,3(A0): flip y
    add_b_m(CPU.a[0] + kAttrLow, 4);
    RC_LABEL(0x04DF5A);
    RC_RTS();
    // Type 7: the caller's block, no random draw, no countdowns.
    RC_LABEL(0x04DF5C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(0, 0x8000);                                       // ORI.W #$8000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m_nf(CPU.a[0], CPU.d[0]); CPU.a[0] += 2;                           // MOVE.W D0,(A0)+
    for (int i = 0; i < 2; ++i) {                                                      // MOVE.W (A2)+,(A0)+ x 2
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
        v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0], v); CPU.a[0] += 2;
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); move_l_m_nf(CPU.a[0], RL(CPU.a[6] + kX)); CPU.a[0] += 4; // MOVE.L 6(A6),(A0)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // MOVE.W (A2)+,(A0)+
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0], v); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                     // MOVE.L (A2)+,(A0)+
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m(CPU.a[0], v); CPU.a[0] += 4;
    RC_RTS();
    RC_LABEL(0x04DF70);
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[2] += 4;                                      // ADDA.L #4,A2
    RC_BRA_BACK(0x04DF76, 0x04DF50);                                                   // BRA.S pick
}

// D0 := the byte of the 16-byte table behind the routine at the next random index & 15.
RC_ROUTINE(0x04DFF2, rc_random_tab16) {
    RC_CYC(vxm_t_addq(EA_ABSL, 1));                                                    // ADDQ.B #1,(w_random_index+1).L
    add_b_m(w_random_index + 1, 1);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 15);                                                                                // MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w_nf(0, RW(w_random_index));                                                      // AND.W (w_random_index).L,D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1));                                            // MOVE.B table(PC,D0.W),D0
    move_b(0, RB(REMAINS_RANDOM16 + CPU.d[0]));
    RC_RTS();
}
