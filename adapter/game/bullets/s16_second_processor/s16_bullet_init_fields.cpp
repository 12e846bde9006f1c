// The initialisers that do not go through the frame picker: the record-field types (9,
// 11, 13, 24-26), which draw nothing on their first frame, and the sprite-emitting types
// (27-32, 36), which draw the descriptor's look with a first-frame code of their own
// through rc_sprite_add_obj and then set the fields of the frames that follow. The
// bodies serve both sets; set B's own routines are at the end.
#include "s16_bullet_init.h"
#include "vxm_ops.h"

using namespace bullet_init_b;

// ---- record fields ---------------------------------------------------------------------
// Types 24-26 hold still at first: the velocity the processor has just stored is put
// aside in `saved_vel` and zeroed, so the jump step does not move the bullet until its
// update copies it back. Types 24 and 25 set bit 3 of `hold_flags`; type 26 writes the
// word +58 := 1 (byte +58 := 0, `hold_flags` := 1).
//   BCLR #0,(A6) ; MOVE.W #code,4(A6) ; MOVE.L #handler,60(A6) ;
//   BSET #3,59(A6) or MOVE.W #1,58(A6) ; MOVE.L 42(A6),46(A6) ; MOVEQ #0,D0 ;
//   MOVE.L D0,42(A6) ; RTS
void vxm_bullet_init_hold(RC_TAIL_SCOPE, uint32_t code, bool hold_word, uint32_t handler) {
    uint32_t v;
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, code);
    put_handler(handler);
    if (hold_word) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::mode_word, 0x0001);
    } else {
        RC_CYC(vxm_t_bset_mem(EA_D16, true));
        bset_b_m(CPU.a[6] + R::hold_flags, 3);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + R::vel_x); move_l_m(CPU.a[6] + R::saved_vel, v);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + R::vel_x, 0);
    RC_RTS();
}

namespace {

// ---- sprite emitting ---------------------------------------------------------------------
constexpr uint32_t kPhaseCode = 0x7202;   // the first frame of types 30-32
constexpr uint32_t kTurnCode = 0x7201;    // the first frame of types 28, 29 and 36

}  // namespace

// Types 30-32: the first frame, then `code` = `base_code` = the type's code and
// `anim_phase` = 0 through one long.
//   MOVE.W #$7202,4(A6) ; JSR rc_sprite_add_obj ; BCLR #0,(A6) ; MOVE.W #code,4(A6) ;
//   MOVE.L #code,16(A6) ; MOVE.L #handler,60(A6) ; RTS
//   (two words: MOVE.W #code,18(A6) ; CLR.W 16(A6) in place of the long)
void vxm_bullet_init_phase(RC_TAIL_SCOPE, const BulletInitSet& set, uint32_t type, uint32_t code, uint32_t handler,
                           bool two_words) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, kPhaseCode);
    RC_JSR_L(set.call_ret[type], rc_sprite_add_obj);
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, code);
    if (two_words) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::base_code, code);
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::anim_phase, code);
    }
    put_handler(handler);
    RC_RTS();
}

// Types 29 and 36: the first frame, then the start code by the direction (the rule the
// fine-direction flag selects) into `code` and `base_code`, and the direction's flip
// bits in place of bits 2 and 3 of the attribute; type 36 also takes the colour 0x35.
//   MOVE.W #$7201,4(A6) ; JSR rc_sprite_add_obj ; MOVE.B 27(A6),D1 ; BTST #1,(A6) ;
//   BEQ.S (64 steps) ; ADDQ.B #4,D1 ; ANDI.L #$FF,D1 ; LSR.L #2,D1 ;
//   ANDI.W #$3E,D1 ; LEA dir_index(PC),A0 ; MOVE.W 0(A0,D1.W),D0 ;
//   LEA codes(PC),A0 ; MOVE.W 0(A0,D0.W),D0 ; MOVE.W D0,4(A6) ; MOVE.W D0,18(A6) ;
//   LEA dir_attr(PC),A0 ; MOVE.W 0(A0,D1.W),D0 ; ANDI.B #$F3,3(A6) ; OR.W D0,2(A6) ;
//   BCLR #0,(A6) ; MOVE.L #handler,60(A6) ; CLR.W 16(A6) ; [MOVE.B #$35,2(A6)] ; RTS
void vxm_bullet_init_turn(RC_TAIL_SCOPE, const BulletInitSet& set, uint32_t type, uint32_t codes, uint32_t colour,
                          uint32_t handler) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, kTurnCode);
    RC_JSR_L(set.call_ret[type], rc_sprite_add_obj);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + R::dir); move_b(1, v);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 1);
    if (!RC_BCC_FOLDED(CPU.flag_z)) {
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);
        RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(1, 0xFF);
        RC_CYC(vxm_t_shift(4, 2)); lsr_l(1, 2);
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3E);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, set.dir_index);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); move_w(0, v);
    table_word(codes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::base_code, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, set.dir_flips);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); move_w(0, v);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + R::attr + 1, 0xF3);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); or_w_m(CPU.a[6] + R::attr, CPU.d[0]);
    clear_first_run();
    put_handler(handler);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);
    if (colour) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::attr, colour); }
    RC_RTS();
}

// Type 9: `attr` 0x1F30 and `code` 0x8AFC, `lead_in_offset` 8 (the first of the
// update's eight-byte sprite records), `tick` 1, `body_phase` 0.
void vxm_bullet_init_flash(RC_TAIL_SCOPE, uint32_t handler) {
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::attr, 0x1F308AFC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::lead_in_offset, 0x0008);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::tick, 0x0001);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::body_phase);
    put_handler(handler);
    RC_RTS();
}

// Type 11: only the code; the descriptor's attribute, size and offsets stay.
void vxm_bullet_init_code(RC_TAIL_SCOPE, uint32_t code, uint32_t handler) {
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, code);
    put_handler(handler);
    RC_RTS();
}

// Type 13: the long +16 := 0x00010000 (byte +16 := 0, `stage_bits` := 1, `seq_pos` :=
// 0) and `pulse_count` := 4.
void vxm_bullet_init_pulse(RC_TAIL_SCOPE, uint32_t handler) {
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, 0x853D);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::anim, 0x00010000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::pulse_count, 0x0004);
    put_handler(handler);
    RC_RTS();
}

void vxm_bullet_init_b_t09(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_flash, 0x055710); }
void vxm_bullet_init_b_t11(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_code, 0x85DE, 0x0557D6); }
void vxm_bullet_init_b_t13(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_pulse, 0x055872); }
void vxm_bullet_init_b_t28(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_wide, BULLET_INIT_SET_B, 28, 0x056324); }
void vxm_bullet_init_b_t24(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x7160, false, 0x056102); }
void vxm_bullet_init_b_t25(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x7160, false, 0x056180); }
void vxm_bullet_init_b_t26(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_hold, 0x716D, true, 0x05620A); }

// Type 27: the first frame with 0x7199, then 0x719C.
//   BCLR #0,(A6) ; MOVE.W #$7199,4(A6) ; MOVE.L #$0562CE,60(A6) ; JSR rc_sprite_add_obj ;
//   MOVE.W #$719C,4(A6) ; RTS
void vxm_bullet_init_b_t27(RC_TAIL_SCOPE) {
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, 0x7199);
    put_handler(0x0562CE);
    RC_JSR_L(BULLET_INIT_B_CALL_RET[27], rc_sprite_add_obj);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, 0x719C);
    RC_RTS();
}

// Type 28: the first frame with the descriptor's size and offsets, then a 32 x 16 look
// centred on the position.
void vxm_bullet_init_wide(RC_TAIL_SCOPE, const BulletInitSet& set, uint32_t type, uint32_t handler) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, kTurnCode);
    RC_JSR_L(set.call_ret[type], rc_sprite_add_obj);
    clear_first_run();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, 0x71AD);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::sprite_size, 0x0201);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::off_x, 0xFC00FE00u);
    put_handler(handler);
    RC_RTS();
}

void vxm_bullet_init_b_t29(RC_TAIL_SCOPE) {
    RC_TAIL_CALL(vxm_bullet_init_turn, BULLET_INIT_SET_B, 29, BULLET_T29_CODES_B, 0, 0x0563D0);
}
void vxm_bullet_init_b_t36(RC_TAIL_SCOPE) {
    RC_TAIL_CALL(vxm_bullet_init_turn, BULLET_INIT_SET_B, 36, BULLET_T36_CODES_B, 0x35, 0x0563D0);
}
void vxm_bullet_init_b_t30(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_phase, BULLET_INIT_SET_B, 30, 0x71F1, 0x056428); }
void vxm_bullet_init_b_t31(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_phase, BULLET_INIT_SET_B, 31, 0x71F5, 0x056484); }
void vxm_bullet_init_b_t32(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_phase, BULLET_INIT_SET_B, 32, 0x71F9, 0x0564D8); }

RC_ROUTINE(0x0556EA, rc_bullet_init_t09_b) { RC_TAIL_CALL(vxm_bullet_init_b_t09); }
RC_ROUTINE(0x0557C2, rc_bullet_init_t11_b) { RC_TAIL_CALL(vxm_bullet_init_b_t11); }
RC_ROUTINE(0x055850, rc_bullet_init_t13_b) { RC_TAIL_CALL(vxm_bullet_init_b_t13); }
RC_ROUTINE(0x0560DC, rc_bullet_init_t24_b) { RC_TAIL_CALL(vxm_bullet_init_b_t24); }
RC_ROUTINE(0x05615A, rc_bullet_init_t25_b) { RC_TAIL_CALL(vxm_bullet_init_b_t25); }
RC_ROUTINE(0x0561E4, rc_bullet_init_t26_b) { RC_TAIL_CALL(vxm_bullet_init_b_t26); }
RC_ROUTINE(0x0562AE, rc_bullet_init_t27_b) { RC_TAIL_CALL(vxm_bullet_init_b_t27); }
RC_ROUTINE(0x0562F6, rc_bullet_init_t28_b) { RC_TAIL_CALL(vxm_bullet_init_b_t28); }
RC_ROUTINE(0x056350, rc_bullet_init_t29_b) { RC_TAIL_CALL(vxm_bullet_init_b_t29); }
RC_ROUTINE(0x056400, rc_bullet_init_t30_b) { RC_TAIL_CALL(vxm_bullet_init_b_t30); }
RC_ROUTINE(0x05645C, rc_bullet_init_t31_b) { RC_TAIL_CALL(vxm_bullet_init_b_t31); }
RC_ROUTINE(0x0564B0, rc_bullet_init_t32_b) { RC_TAIL_CALL(vxm_bullet_init_b_t32); }
RC_ROUTINE(0x0565E0, rc_bullet_init_t36_b) { RC_TAIL_CALL(vxm_bullet_init_b_t36); }
