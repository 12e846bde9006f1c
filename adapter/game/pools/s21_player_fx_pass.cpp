// The pass of the players' effect pools, once a frame from slot 57: every active cell of
// the 60 moves with the view and runs its type's handler, which animates it, counts its
// life down, moves it, frees it once it has left the window and otherwise appends it to
// the sprite list. Nothing moves or shows during the scripted sequence (flow state 11).
//
// The handlers are entered by the pass's computed jump and go on with the next cell
// themselves; the walk stays one native loop (vxm_walk.h): each handler ends with the
// next-cell step at its own check point and returns to the loop natively. The type-2
// conversion ends the whole pass with its own RTS, so the cells after it wait a frame.
#include "s08_sprite_guard.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_walk.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCellBytes = 32;
constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffsets = 12;
constexpr uint32_t kHandlerTable = 0x04F48C;     // 8 four-byte entries by status AND 0x3C
constexpr uint32_t kWindowRight = 0x5400;
constexpr uint32_t kFlowSequence = 11;
constexpr uint32_t kType0End = 0x1E97;

// Entry points of the code shared by the handlers of types 1 and 2.
enum SharedEntry : int { kPathA, kType1Window, kFree, kPathB };

// The move, x += dx and y += dy, from the cell's words at dx_at and dx_at + 2:
// MOVE.W dy(A6),D0 ; ADD.W D0,8(A6) ; MOVE.W dx(A6),D0 ; ADD.W D0,6(A6)
inline void move_by(uint32_t dx_at) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + dx_at + 2));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + dx_at));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);
}

// CMPI.W #$5400,6(A6): carry clear once the cell has left the window to the right or
// wrapped below 0.
inline bool outside_window() {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kWindowRight);
    return vxm_cond(CC_CC);
}

// The cell's head as one SpriteEntry at w_sprite_ptr, as rc_sprite_add_obj writes it:
// attribute and code, (x + x offset) >> 6, ((y + y offset) >> 6) AND 0x3FF, size.
inline void draw_cell() {
    uint32_t entry, v;
    bool room;
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);                              // LEA 2(A6),A1
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); entry = RL(w_sprite_ptr);                  // MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(entry);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                    // MOVE.L (A1)+,(A0)+
    v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) move_l_m_nf(entry, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, RL(CPU.a[1])); CPU.a[1] += 4;                                // MOVE.L (A1)+,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                        // MOVE.W (A1)+,4(A0): size
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) move_w_m_nf(entry + 8, v);
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));                                           // ADD.W (A1)+,D0
    add_w(0, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));                                           // ADD.W (A1)+,D0
    add_w(0, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                           // LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                      // ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m_nf(entry + 4, CPU.d[0]);                               // MOVE.L D0,(A0)+
    RC_CYC(vxm_t_addq(EA_AN, 2));                                                     // ADDQ.W #8,A0
    CPU.a[0] = room ? entry + 16 : entry;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);  // MOVE.L A0,(w_sprite_ptr).L
}

// Type 1's second sprite: attribute, code +24, x and y both shifted by the word +28,
// size +26.
inline void draw_second() {
    uint32_t entry;
    bool room;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); entry = RL(w_sprite_ptr);                  // MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(entry);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); if (room) move_w_m_nf(entry, RW(CPU.a[6] + kAttr)); // MOVE.W 2(A6),(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); if (room) move_w_m_nf(entry + 2, RW(CPU.a[6] + 24)); // MOVE.W 24(A6),(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(0, RL(CPU.a[6] + kX));                                             // MOVE.L 6(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(1, RW(CPU.a[6] + 28));                                              // MOVE.W 28(A6),D1
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                            // ADD.W D1,D0
    RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                     // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                            // ADD.W D1,D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                           // LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                      // ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m_nf(entry + 4, CPU.d[0]);                               // MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2)); if (room) move_w_m_nf(entry + 8, RW(CPU.a[6] + 26)); // MOVE.W 26(A6),(A0)
    RC_CYC(vxm_t_addq(EA_AN, 2));                                                     // ADDQ.W #8,A0
    CPU.a[0] = room ? entry + 16 : entry;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);  // MOVE.L A0,(w_sprite_ptr).L
}

// LEA 32(A6),A6 before a handler's next-cell step.
inline void next_cell() {
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;
}

// CLR.W (A6): the cell is free.
inline void free_cell() {
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
}

// The common end of types 0, 3 and 4-7, in type 0's code: move by +18/+20, the window
// test, the draw and the next cell; or the freed cell and the next one.
void move_a_tail(RC_TAIL_SCOPE, bool free_only) {
    if (free_only) goto L_0x04F576;
    move_by(18);
    RC_BCC_FWD(outside_window(), 0x04F540, 0x04F576);                                 // BCC.S free
    draw_cell();
    next_cell();
    RC_WALK_DBRA(7, 0x04F570);                                                        // DBRA D7,cell
    RC_LABEL(0x04F576);
    free_cell();
    next_cell();
    RC_WALK_DBRA(7, 0x04F57C);                                                        // DBRA D7,cell
}

// The life step of types 0 and 3: the frame timer at +30 runs 4 first, then 20 a code;
// the cell is freed where its code would become 0x1E97.
void type0_life(RC_TAIL_SCOPE, uint32_t at) {
    const bool own = at == 0x04F512;   // type 0's own copy; type 3's lies above the tail
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 30, 1);                                    // SUBQ.B #1,30(A6)
    // BNE.S move (0x04F52A, where type 0's copy runs on into it)
    if (own) RC_BCC_BODY(vxm_cond(CC_NE), 0x04F516, 0x04F52A, move_a_tail, false);
    else RC_BCC_BODY(vxm_cond(CC_NE), 0x04F58E, 0x04F52A, move_a_tail, false);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + 30, 20);                                        // MOVE.B #20,30(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 1);                     // ADDQ.W #1,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kType0End);               // CMPI.W #$1E97,4(A6)
    // BEQ.S free (0x04F576)
    if (own) RC_BCC_BODY(vxm_cond(CC_EQ), 0x04F528, 0x04F576, move_a_tail, true);
    else RC_BCC_BODY(vxm_cond(CC_EQ), 0x04F5A0, 0x04F576, move_a_tail, true);
    if (own) RC_TAIL_CALL(move_a_tail, false);                                        // on into the move
    RC_BRA_BODY(0x04F5A2, 0x04F52A, move_a_tail, false);                              // BRA.S move
}

// Type 2's code after its steps, with type 1's window test and second sprite: the two
// paths by the old draw-path bit (both give the same entry), the shared draw, the free
// and type 1's draw of its second sprite.
void moving_b(RC_TAIL_SCOPE, SharedEntry entry) {
    if (entry == kType1Window) goto L_0x04F660;
    if (entry == kFree) goto L_0x04F6A2;
    if (entry == kPathB) goto L_0x04F6AE;
    move_by(16);
    RC_BCC_FWD(outside_window(), 0x04F65C, 0x04F6A2);                                 // BCC.S free
    RC_BRA_FWD(0x04F65E, 0x04F66E);                                                   // BRA.S draw
    RC_LABEL(0x04F660);
    RC_BCC_FWD(outside_window(), 0x04F666, 0x04F6A2);                                 // BCC.S free
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 0);             // BTST #0,(A6): bit 8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F66C, 0x04F6C8);                                  // BNE.S second
    RC_LABEL(0x04F66E);
    draw_cell();
    next_cell();
    RC_WALK_DBRA(7, 0x04F69C);                                                        // DBRA D7,cell
    RC_LABEL(0x04F6A2);
    free_cell();
    next_cell();
    RC_WALK_DBRA(7, 0x04F6A8);                                                        // DBRA D7,cell
    RC_LABEL(0x04F6AE);
    move_by(16);
    RC_BCC_BACK(outside_window(), 0x04F6C4, 0x04F6A2);                                // BCC.S free
    RC_BRA_BACK(0x04F6C6, 0x04F66E);                                                  // BRA.S draw
    RC_LABEL(0x04F6C8);
    draw_second();
    next_cell();
    RC_WALK_DBRA(7, 0x04F6FE);                                                        // DBRA D7,cell
}

}  // namespace

RC_ROUTINE(0x04F458, rc_pool_cf16_update_all) {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kFlowSequence);               // CMPI.W #11,(w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04F460, 0x04F48A);                                  // BEQ.S out
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_fx_pool1);                                   // LEA (w_fx_pool1).L,A6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(6, RW(w_view_y_delta));                                            // MOVE.W (w_view_y_delta).L,D6
    RC_CYC(VXM_T_MOVEQ); moveq_nf(7, 59);                                                                               // MOVEQ #59,D7
    RC_LABEL(0x04F470);
    // MOVE.W (A6),D4 ; BEQ.S ; LEA 32(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x04F486, 0x04F470>(kCellBytes, 0xFFFF, 4)) RC_RTS();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));                           // MOVE.W (A6),D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04F472, 0x04F482);                                  // BEQ.S next: free
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                              // SUB.W D6,8(A6): the view
    sub_w_m(CPU.a[6] + kY, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(0, CPU.d[4]);                                                        // MOVE.W D4,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                                      // ANDI.W #$3C,D0
    RC_WALK_JMP(vxm_t_jmp(EA_PCD8X), 0x04F47E, kHandlerTable + (CPU.d[0] & 0xFFFF), 0x04F470);  // JMP handlers(PC,D0.W)
    RC_LABEL(0x04F482);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    RC_DBRA(7, 0x04F486, 0x04F470);                                                   // DBRA D7,cell
    RC_LABEL(0x04F48A);
    RC_RTS();
}

// The handler table: entries 0-3 branch to the bodies of types 0-3, entries 4-6 to the
// body of types 4-7, which is entry 7 itself.
RC_ROUTINE(0x04F48C, rc_player_fx_handler_t0) { RC_BRA_TAIL(rc_player_fx_t0_step); }
RC_ROUTINE(0x04F490, rc_player_fx_handler_t1) { RC_BRA_TAIL(rc_player_fx_flash_step); }
RC_ROUTINE(0x04F494, rc_player_fx_handler_t2) { RC_BRA_TAIL(rc_player_fx_flash_countdown); }
RC_ROUTINE(0x04F498, rc_player_fx_handler_t3) { RC_BRA_TAIL(rc_player_fx_t3_step); }
RC_ROUTINE(0x04F49C, rc_player_fx_handler_t4) { RC_BRA_TAIL(rc_player_fx_sparks_step); }
RC_ROUTINE(0x04F4A0, rc_player_fx_handler_t5) { RC_BRA_TAIL(rc_player_fx_sparks_step); }
RC_ROUTINE(0x04F4A4, rc_player_fx_handler_t6) { RC_BRA_TAIL(rc_player_fx_sparks_step); }

// Types 4-7, the sparks: colour 5 flashing 15 every seventh pass, or the spawner's
// colour alternating with 15 every 8 frames; while more than one group is left the code
// steps every other pass; +30 counts the steps of a group, +31 the groups.
RC_ROUTINE(0x04F4A8, rc_player_fx_sparks_step) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[4], 13);                         // BTST #13,D4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F4AC, 0x04F4C8);                                  // BNE.S own colour
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kAttr, 5);                                     // MOVE.B #5,2(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 29, 1);                                    // SUBQ.B #1,29(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F4B8, 0x04F4DE);                                  // BNE.S pace
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + 29, 7);                                        // MOVE.B #7,29(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kAttr, 15);                                     // MOVE.B #15,2(A6)
    RC_BRA_FWD(0x04F4C6, 0x04F4DE);                                                   // BRA.S pace
    RC_LABEL(0x04F4C8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kAttr, RB(CPU.a[6] + 29)); // MOVE.B 29(A6),2(A6)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 3);   // BTST #3,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F4D6, 0x04F4DE);                                  // BNE.S pace
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kAttr, RB(CPU.a[6] + 28)); // MOVE.B 28(A6),2(A6)
    RC_LABEL(0x04F4DE);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 31), 2);                      // CMPI.B #2,31(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04F4E4, 0x04F4EC);                                  // BCS.S step
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                             // BCHG #0,(A6): bit 8
    bchg_b_m(CPU.a[6], 0);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S move: was clear
        RC_TAIL_CALL(move_a_tail, false);
    }
    RC_LABEL(0x04F4EC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 1);  // ADDQ.W #1,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 30, 1);                                    // SUBQ.B #1,30(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                            // BCC.S move
        RC_TAIL_CALL(move_a_tail, false);
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 8);                     // ADDQ.W #8,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + 30, 3);                                        // MOVE.B #3,30(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 31, 1);                                    // SUBQ.B #1,31(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                            // BCC.S move
        RC_TAIL_CALL(move_a_tail, false);
    }
    RC_BRA_FOLDED();                                                                // BRA.S free
    RC_TAIL_CALL(move_a_tail, true);
}

// Type 0: the life step, then the common end.
RC_ROUTINE(0x04F512, rc_player_fx_t0_step) { RC_TAIL_CALL(type0_life, 0x04F512); }

// Type 3: the colour toggles every pass, then type 0's life step (its own copy).
RC_ROUTINE(0x04F582, rc_player_fx_t3_step) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(0, RB(CPU.a[6] + 28));                                              // MOVE.B 28(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + kAttr, CPU.d[0]);          // EOR.B D0,2(A6)
    RC_TAIL_CALL(type0_life, 0x04F58A);
}

// Type 1: two sprites shown by turns; after the start delay the main sprite takes the
// second one's looks every pass, first growing (+4, size 0x0101, offsets 0xFE00), then
// stepping its code by 1 until the steps at +22 run out.
RC_ROUTINE(0x04F5AE, rc_player_fx_flash_step) {
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bchg_b_m_nf(CPU.a[6], 0);                     // BCHG #0,(A6): bit 8
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 21, 1);                                    // SUBQ.B #1,21(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04F5B6, 0x04F5F4);                                  // BCC.S move
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m_nf(CPU.a[6] + 21);                                                     // CLR.B 21(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, RW(CPU.a[6] + 24)); // MOVE.W 24(A6),4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kSize, RW(CPU.a[6] + 26)); // MOVE.W 26(A6),10(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kOffsets, RL(CPU.a[6] + 28)); // MOVE.L 28(A6),12(A6)
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 1);                      // BSET #1,(A6): bit 9
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F5D2, 0x04F5E8);                                  // BNE.S stepping
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 24, 4);                                    // ADDQ.W #4,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + 26, 0x0101);                                        // MOVE.W #$0101,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[6] + 28, 0xFE00FE00u);                                        // MOVE.L #$FE00FE00,28(A6)
    RC_BRA_FWD(0x04F5E6, 0x04F5F4);                                                   // BRA.S move
    RC_LABEL(0x04F5E8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 24, 1);                                    // ADDQ.W #1,24(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 22, 1);                                    // SUBQ.W #1,22(A6)
    if (RC_BCCW_FOLDED(vxm_cond(CC_CS))) {                                                            // BCS.W free
        RC_TAIL_CALL(moving_b, kFree);
    }
    RC_LABEL(0x04F5F4);
    move_by(16);
    RC_BRA_FOLDED();                                                                // BRA.S window
    RC_TAIL_CALL(moving_b, kType1Window);
}

// Type 2: codes counting down from c - 1 to c - 5, a closing frame, then in its sixth
// pass the cell becomes a type-1 effect in place, and the pass ends there.
RC_ROUTINE(0x04F606, rc_player_fx_flash_countdown) {
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 1);             // BTST #1,(A6): bit 9
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F60A, 0x04F632);                                  // BNE.S closing
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, RW(CPU.a[6] + 28)); // MOVE.W 28(A6),4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 28, 1);                                    // SUBQ.W #1,28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + 28));                                              // MOVE.W 28(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + 24));                 // CMP.W 24(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F61E, 0x04F640);                                  // BNE.S draw path
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kSize, 0x0202);                                     // MOVE.W #$0202,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kOffsets, 0xFC00FC00u);                                  // MOVE.L #$FC00FC00,12(A6)
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m_nf(CPU.a[6], 1);                   // BSET #1,(A6)
    RC_LABEL(0x04F632);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, RW(CPU.a[6] + 26)); // MOVE.W 26(A6),4(A6)
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bchg_b_m(CPU.a[6], 0);                      // BCHG #0,(A6): bit 8
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04F63C, 0x04F704);                                 // BNE.W convert: was set
    RC_LABEL(0x04F640);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bchg_b_m(CPU.a[6], 2);                      // BCHG #2,(A6): bit 10
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                            // BNE.S path B
        RC_TAIL_CALL(moving_b, kPathB);
    }
    RC_TAIL_CALL(moving_b, kPathA);

    // The conversion: the type-1 template's looks, a fresh type-1 life, the code stepped
    // by w_fx_variant1, and the pass's end.
    RC_LABEL(0x04F704);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m_nf(CPU.a[6], 0x8004);                                             // MOVE.W #$8004,(A6)
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PLAYER_FX_T1_LOOKS);                          // LEA looks(PC),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                        // MOVE.W (A0)+,4(A6)
    v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + kCode, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                        // MOVE.W (A0)+,10(A6)
    v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + kSize, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kOffsets, RL(CPU.a[0])); // MOVE.L (A0),12(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[6] + 20, 0x01020005u);                                        // MOVE.L #$01020005,20(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kCode));                                           // MOVE.W 4(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                              // ADD.W (w_fx_variant1).L,D0
    add_w(0, RW(w_fx_variant1));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kCode, CPU.d[0]);                                      // MOVE.W D0,4(A6)
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 4);                                          // ADDQ.W #4,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + 24, CPU.d[0]);                                         // MOVE.W D0,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + 26, 0x0202);                                        // MOVE.W #$0202,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m_nf(CPU.a[6] + 28, 0xFC00FC00u);                                        // MOVE.L #$FC00FC00,28(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(w_fx_variant1));                                             // MOVE.W (w_fx_variant1).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 14);                                          // ADDI.W #14,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 42);                               // CMPI.W #42,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04F750, 0x04F754);                                  // BNE.S store
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                // MOVEQ #0,D0
    RC_LABEL(0x04F754);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_fx_variant1, CPU.d[0]);            // MOVE.W D0,(w_fx_variant1).L
    RC_RTS();                                                                         // out of the pass
}
