// The explosion's drawing routes and its layer-scroll follower.
//
// The step ends with a jump into a table of four routes chosen by the attribute's bits
// 5-4: route 0 writes a SpriteEntry straight into the sprite list, unflipped at priority 1
// with the position converted to pixels; routes 1 and 2 stage the SpriteHead unchanged in
// staging list A, route 3 in list B (the flushes convert them later). Each emitter takes
// A1 = the record + 2 and leaves it at the record + 16; its RTS ends the step.
//
// Every emitter asks the capacity guard (s08_sprite_guard.h) before it writes: a full list
// gets no entry and keeps its pointer, at the same cost.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStagedEntry = 0x8000;
constexpr uint32_t kDirectAttrLow = 0x10;   // priority field 1, no flips
constexpr uint32_t kPixelMask = 0x03FF;
constexpr uint32_t kScrollIndex = 19, kX = 6;

// rc_sprite_emit_a1 (0x053E4E).
void sprite_emit_code(RC_TAIL_SCOPE) {
    bool room = false;
    uint32_t v = 0;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));  // 003E4E MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                   // 003E54 MOVE.L (A1)+,(A0)+
    v = RL(rc_postinc(1, 4));
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1));                           // 003E56 MOVE.B #$10,-3(A0)
    if (room) move_b_m(CPU.a[0] - 3, kDirectAttrLow); else tst_b(kDirectAttrLow);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                        // 003E5C MOVE.L (A1)+,D0
    move_l(0, RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                       // 003E5E MOVE.W (A1)+,4(A0)
    v = RW(rc_postinc(1, 2));
    if (room) move_w_m(CPU.a[0] + 4, v); else tst_w(v);
    RC_CYC(VXM_T_SWAP); swap(0);      // 003E62 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));                          // 003E64 ADD.W (A1)+,D0
    add_w(0, RW(rc_postinc(1, 2)));
    RC_CYC(VXM_T_SWAP); swap(0);      // 003E66 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));                          // 003E68 ADD.W (A1)+,D0
    add_w(0, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                           // 003E6A LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2));                                    // 003E6C ANDI.W #$3FF,D0
    andi_w(0, kPixelMask);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4));                            // 003E70 MOVE.L D0,(A0)
    if (room) move_l_m(CPU.a[0], CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); if (room) lea(0, CPU.a[0] + 12);             // 003E72 LEA 12(A0),A0
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                           // 003E76 MOVE.L A0,(w_sprite_ptr).L
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
    RC_RTS();                                                        // 003E7C RTS
}

// rc_queue1_emit_a1 (0x053EA4) and rc_queue2_emit_a1 (0x053E32): the flag word, the 14
// source bytes unchanged, then the end word after the entry.
void queue_emit_code(RC_TAIL_SCOPE, uint32_t ptr_var, uint32_t list) {
    bool room = false;
    uint32_t v = 0;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(ptr_var));  // MOVEA.L (ptr).L,A0
    room = vxm_staging_list_room(CPU.a[0], list);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                       // MOVE.W #$8000,(A0)+
    if (room) move_w_m(CPU.a[0], kStagedEntry); else tst_w(kStagedEntry);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                   // MOVE.L (A1)+,(A0)+: attribute, code
    v = RL(rc_postinc(1, 4));
    if (room) move_l_m(CPU.a[0] + 2, v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                   // MOVE.L (A1)+,(A0)+: x, y
    v = RL(rc_postinc(1, 4));
    if (room) move_l_m(CPU.a[0] + 6, v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                   // MOVE.W (A1)+,(A0)+: size
    v = RW(rc_postinc(1, 2));
    if (room) move_w_m(CPU.a[0] + 10, v); else tst_w(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                   // MOVE.L (A1)+,(A0)+: display offsets
    v = RL(rc_postinc(1, 4));
    if (room) { move_l_m(CPU.a[0] + 12, v); CPU.a[0] += 16; } else tst_l(v);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                           // MOVE.L A0,(ptr).L
    if (room) move_l_m(ptr_var, CPU.a[0]); else tst_l(CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);  // CLR.W (A0)
    RC_RTS();                                                        // RTS
}

}  // namespace

// The drawing table: the first three entries branch to their emitter.
RC_ROUTINE(0x053E26, rc_explosion_draw_route_0) {
    RC_BRA_FOLDED_INTO(0x053E4E);                                    // 003E26 BRA.W rc_sprite_emit_a1
    RC_TAIL_CALL(sprite_emit_code);
}
RC_ROUTINE(0x053E2A, rc_explosion_draw_route_1) {
    RC_BRA_FOLDED_INTO(0x053EA4);                                    // 003E2A BRA.W rc_queue1_emit_a1
    RC_TAIL_CALL(queue_emit_code, w_stage_ptr_a, VXM_STAGING_LIST_A);
}
RC_ROUTINE(0x053E2E, rc_explosion_draw_route_2) {
    RC_BRA_FOLDED_INTO(0x053EA4);                                    // 003E2E BRA.W rc_queue1_emit_a1
    RC_TAIL_CALL(queue_emit_code, w_stage_ptr_a, VXM_STAGING_LIST_A);
}
RC_ROUTINE(0x053E32, rc_queue2_emit_a1) { RC_TAIL_CALL(queue_emit_code, w_stage_ptr_b, VXM_STAGING_LIST_B); }
RC_ROUTINE(0x053E4E, rc_sprite_emit_a1) { RC_TAIL_CALL(sprite_emit_code); }
RC_ROUTINE(0x053EA4, rc_queue1_emit_a1) { RC_TAIL_CALL(queue_emit_code, w_stage_ptr_a, VXM_STAGING_LIST_A); }

// Moves the record A6 with the scrolling layer whose w_scroll_frac word byte +19 picks:
// x loses the whole-pixel part of the pending scroll. D1 = 0xFFFF in its high word and the
// masked word in its low word.
RC_ROUTINE(0x053EC0, rc_obj_layer_scroll_x) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_scroll_frac);  // 003EC0 LEA (w_scroll_frac).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // 003EC6 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 003EC8 MOVE.B 19(A6),D0
    move_b(0, RB(CPU.a[6] + kScrollIndex));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0xFFFFFFC0u);  // 003ECC MOVEQ #-64,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));                              // 003ECE AND.W 0(A0,D0.W),D1
    and_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 003ED2 SUB.W D1,6(A6)
    sub_w_m(CPU.a[6] + kX, CPU.d[1]);
    RC_RTS();                                                        // 003ED6 RTS
}
