// The initialisers of the step-animated types (3-6, 8, 37 and 38): each draws the
// first picture through the frame picker, sets its colour, its code span and reload
// and its update routine, and branches into one common tail that picks the start code
// by the direction (the rule the fine-direction flag selects, as the picker does) and
// starts the step animation: `code_limit` = start code + `code_span`, `anim_timer` =
// `anim_reload`. The head and the tail serve both sets.
#include "s16_bullet_init.h"
#include "vxm_ops.h"

using namespace bullet_init_b;

namespace {

// The common tail, after the head's BRA.W (whose 10 cycles the head adds):
//   BCLR #0,(A6) ; MOVE.W #$0101,10(A6) ; MOVE.L #$FE00FE00,12(A6) ; BTST #1,(A6) ;
//   BEQ.S (64 steps) ; MOVE.B 27(A6),D0 ; ADDQ.B #4,D0 ; ANDI.W #$FF,D0 ; LSR.W #2,D0 ;
//   ANDI.W #$3E,D0 ; BRA.W (index) ; MOVEQ #$3E,D0 ; AND.B 27(A6),D0 ;
//   index: MOVE.W dir_index(PC,D0.W),D0 ; MOVE.W 0(A0,D0.W),D0 ; MOVE.W D0,4(A6) ;
//   ADD.W 18(A6),D0 ; MOVE.W D0,16(A6) ; MOVE.W 20(A6),22(A6) ; RTS
void step_tail(RC_TAIL_SCOPE, uint32_t dir_index) {
    uint32_t v;
    clear_first_run();
    put_small_look();
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 1);
    if (RC_BCC_FOLDED(CPU.flag_z)) {
        dir_index_64();
    } else {
        // A 256-step direction, to the nearest of the 32 steps.
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + R::dir); move_b(0, v);
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFF);
        RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3E);
        RC_BRA_FOLDED();
    }
    table_word(dir_index, false);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(0, v);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));
    add_w(0, RW(CPU.a[6] + R::code_span));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code_limit, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[6] + R::anim_reload); move_w_m(CPU.a[6] + R::anim_timer, v);
    RC_RTS();
}

constexpr uint32_t F1 = BULLET_FRAMES_1_B, F2 = BULLET_FRAMES_2_B;
constexpr BulletStepInit kT03 = {3, F1, 0x35, BULLET_T03_CODES_B, 0x001B0001, 0x0568A0};
constexpr BulletStepInit kT04 = {4, F1, 0x35, BULLET_T04_CODES_B, 0x00240002, 0x0568A0};
constexpr BulletStepInit kT05 = {5, F1, 0x35, BULLET_T05_CODES_B, 0x00240000, 0x0568A0};
constexpr BulletStepInit kT06 = {6, F2, 0x1A, BULLET_T06_CODES_B, 0x001B0001, 0x056752};
constexpr BulletStepInit kT08 = {8, F2, 0x35, BULLET_T08_CODES_B, 0x001B0001, 0x0568A0};
constexpr BulletStepInit kT37 = {37, F1, 0, BULLET_T37_CODES_B, 0x00040001, 0x0568D6};

}  // namespace

// The head: MOVE.W (w_bullet_code_base).L,D1 ; LEA frames(PC),A1 ; BSR.W rc_bullet_frame_pick_b ;
// [MOVE.B #colour,2(A6)] ; LEA codes(PC),A0 ; MOVE.L #span_reload,18(A6) ;
// MOVE.L #handler,60(A6) ; BRA (the tail)
void vxm_bullet_init_step(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletStepInit& p) {
    picker_args(p.frames);
    RC_BSR(set.call_ret[p.type], set.picker);
    if (p.colour) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::attr, p.colour); }
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, p.codes);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::code_span, p.span_reload);
    put_handler(p.handler);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(step_tail, set.dir_index);
}

void vxm_bullet_init_b_t03(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, BULLET_INIT_SET_B, kT03); }
void vxm_bullet_init_b_t04(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, BULLET_INIT_SET_B, kT04); }
void vxm_bullet_init_b_t05(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, BULLET_INIT_SET_B, kT05); }
void vxm_bullet_init_b_t06(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, BULLET_INIT_SET_B, kT06); }
void vxm_bullet_init_b_t08(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, BULLET_INIT_SET_B, kT08); }
void vxm_bullet_init_b_t37(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_step, BULLET_INIT_SET_B, kT37); }

RC_ROUTINE(0x05665A, rc_bullet_init_t03_b) { RC_TAIL_CALL(vxm_bullet_init_b_t03); }
RC_ROUTINE(0x056698, rc_bullet_init_t04_b) { RC_TAIL_CALL(vxm_bullet_init_b_t04); }
RC_ROUTINE(0x0566D6, rc_bullet_init_t05_b) { RC_TAIL_CALL(vxm_bullet_init_b_t05); }
RC_ROUTINE(0x056714, rc_bullet_init_t06_b) { RC_TAIL_CALL(vxm_bullet_init_b_t06); }
RC_ROUTINE(0x05678C, rc_bullet_init_t08_b) { RC_TAIL_CALL(vxm_bullet_init_b_t08); }
RC_ROUTINE(0x0567DA, rc_bullet_init_t37_b) { RC_TAIL_CALL(vxm_bullet_init_b_t37); }
