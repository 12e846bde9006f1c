// The bullet type initialisers of both sets: what the three families share, the family
// bodies (written once, run with a set's tables), set B's call returns, and the bodies
// that the 40 entries of set B's initialiser table run.
//
// The processor calls an initialiser once per bullet, on its first run, through entry
// k of the table (k = the type number): the entry is a branch of 10 cycles into its
// initialiser, so each entry runs the initialiser's body with its own pc. A body turns
// the record the allocator copied from the type's descriptor into the type's starting
// state, clears the first-run flag, stores the update routine in `handler` and, for
// most types, draws the first picture. It uses D0, D1, A0 and A1 only and contains no
// check point: its cycles count toward the processor's next one.
#pragma once
#include <cstdint>

#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// Where each type's call of the frame picker (BSR.S or BSR.W) or of rc_sprite_add_obj
// (JSR abs.l) returns: the address after the call instruction, by type; 0 for the types
// that call nothing. Types 34, 38 and 39 share the initialisers of 17, 37 and 35.
inline constexpr uint32_t BULLET_INIT_B_CALL_RET[40] = {
    0x0555D0, 0x05561A, 0x055664, 0x056668, 0x0566A6,   // 0-4
    0x0566E4, 0x056722, 0x0556AE, 0x05679A, 0,          // 5-9
    0x05691C, 0,        0x05580C, 0,        0x055B00,   // 10-14
    0x055BC0, 0x055C38, 0x055D68, 0x055DB2, 0x055E2A,   // 15-19
    0x055F28, 0x056044, 0x0560A0, 0x0569B8, 0,          // 20-24
    0,        0,        0x0562C6, 0x056302, 0x05635C,   // 25-29
    0x05640C, 0x056468, 0x0564BC, 0x05651A, 0x055D68,   // 30-34
    0x056584, 0x0565EC, 0x0567E8, 0x0567E8, 0x056584,   // 35-39
};

// ---- the steps every family uses, on the record at A6 ----------------------------------
namespace bullet_init_b {

namespace R = BulletRecord;

// BCLR #0,(A6): the first-run flag, bit 8 of the status word.
inline void clear_first_run() {
    RC_CYC(vxm_t_bset_mem(EA_IND, true));
    const uint32_t v = RB(CPU.a[6]);
    btst_l(v, 0);
    WB(CPU.a[6], v & 0xFE);
}
// MOVE.L #handler,60(A6).
inline void put_handler(uint32_t handler) { RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::handler, handler); }
// MOVE.W #$0101,10(A6) ; MOVE.L #$FE00FE00,12(A6): the 16 x 16 look, centred.
inline void put_small_look() {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::sprite_size, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::off_x, 0xFE00FE00u);
}
// MOVE.W (w_bullet_code_base).L,D1 ; LEA frames(PC),A1: the frame picker's arguments.
inline void picker_args(uint32_t frames) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); const uint32_t v = RW(w_bullet_code_base); move_w(1, v);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, frames);
}
// MOVEQ #$3E,D0 ; AND.B 27(A6),D0: the direction index of a 64-step direction.
inline void dir_index_64() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0x3E);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + R::dir));
}
// MOVE.W 0(An,D0.W),D0 after LEA table(PC),An (`lea` false when the table is reached
// PC-relative with the index, 14 cycles alone): D0.w := the word at table + D0.w.
inline void table_word(uint32_t table, bool lea = true) {
    if (lea) { RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = table; }
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    move_w(0, RW(table + rc_sx_w(CPU.d[0])));
}

}  // namespace bullet_init_b

// ---- the families' bodies, shared by the two sets ---------------------------------------
// Set A's initialisers take the same steps as their set-B twins with set A's tables,
// constants, update routines and call returns: each family body below is written once
// and run with the set it is given.

// What a set's initialisers read besides each type's own constants.
struct BulletInitSet {
    const uint32_t* call_ret;   // 40, by type: where the picker or rc_sprite_add_obj call returns
    void (*picker)();           // the set's frame picker
    uint32_t dir_index;         // 32 words by direction index: byte offset into a code table
    uint32_t dir_flips;         // 32 words of flip bits by direction index
};

// Frame-picker members with constant start codes (types 0-2, 7, 10, 12, 15-17, 21-23,
// 33, 35): what a member writes after the picker, where the members differ.
enum class BulletInitLook : uint8_t {
    kAttrCode,   // MOVE.L #value,2(A6): attribute and code together
    kCodeOnly,   // MOVE.W #value,4(A6): the attribute stays as the picker left it
    kColour08,   // MOVE.B #8,2(A6) ; MOVE.L #value,D0 ; MOVE.W D0,4(A6), then long +16 := D0
};
enum class BulletInitExtra : uint8_t {
    kNone,
    kPhase,       // CLR.W 16(A6)
    kTargetDir,   // byte +24 := (dir + 20) & 63, the direction the bullet turns to
    kStage16,     // CLR.W 24(A6) ; MOVE.L #$00011000,28(A6)
    kStageTest,   // from stage 4 on, the second attribute
};
struct BulletConstInit {
    uint32_t type;
    bool flag_first;    // the first-run flag cleared before the picker is called
    uint32_t frames;
    BulletInitLook look;
    uint32_t value;
    BulletInitExtra extra;
    uint32_t handler;
};
void vxm_bullet_init_const(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletConstInit& p);

// Step-animated members (types 3-6, 8, 37, 38).
struct BulletStepInit {
    uint32_t type;
    uint32_t frames;
    uint32_t colour;        // the attribute's high byte; 0: the picker's stays (types 37, 38)
    uint32_t codes;         // the type's nine start codes
    uint32_t span_reload;   // `code_span` in the high word, `anim_reload` in the low
    uint32_t handler;
};
void vxm_bullet_init_step(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletStepInit& p);

// Direction-coded members (types 14, 18, 19, 20): the start code from a code table by a
// direction rule of the type's own.
struct BulletDirInit {
    uint32_t type;
    uint32_t frames;
    uint32_t codes;
    uint32_t handler;
};
void vxm_bullet_init_dir14(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletDirInit& p);
void vxm_bullet_init_dir18(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletDirInit& p);
// `separate_clears`: type 20's four CLRs where type 19 clears through D0 and one long.
void vxm_bullet_init_dir19(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletDirInit& p, bool separate_clears);

// Record-field members (types 9, 11, 13, 24-26; set A's 27 too).
void vxm_bullet_init_flash(RC_TAIL_SCOPE, uint32_t handler);    // type 9
void vxm_bullet_init_code(RC_TAIL_SCOPE, uint32_t code, uint32_t handler);   // type 11
void vxm_bullet_init_pulse(RC_TAIL_SCOPE, uint32_t handler);    // type 13
// `hold_word`: word +58 := 1 (type 26) where the others set bit 3 of `hold_flags`.
void vxm_bullet_init_hold(RC_TAIL_SCOPE, uint32_t code, bool hold_word, uint32_t handler);

// Sprite-emitting members (types 28-32, 36).
void vxm_bullet_init_wide(RC_TAIL_SCOPE, const BulletInitSet& set, uint32_t type, uint32_t handler);   // type 28
// Types 30-32; `two_words`: `base_code` and `anim_phase` by two word stores (set A's
// type 30) where the others store one long.
void vxm_bullet_init_phase(RC_TAIL_SCOPE, const BulletInitSet& set, uint32_t type, uint32_t code,
                           uint32_t handler, bool two_words = false);
// Types 29 and 36; `colour` 0 keeps the attribute's high byte.
void vxm_bullet_init_turn(RC_TAIL_SCOPE, const BulletInitSet& set, uint32_t type, uint32_t codes,
                          uint32_t colour, uint32_t handler);

// Set B's: its call returns, rc_bullet_frame_pick_b and its direction tables.
extern const BulletInitSet BULLET_INIT_SET_B;

// ---- the bodies: one per initialiser, entered from its own routine and its entries -------
void vxm_bullet_init_b_t00(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t01(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t02(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t03(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t04(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t05(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t06(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t07(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t08(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t09(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t10(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t11(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t12(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t13(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t14(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t15(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t16(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t17(RC_TAIL_SCOPE);   // types 17 and 34
void vxm_bullet_init_b_t18(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t19(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t20(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t21(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t22(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t23(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t24(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t25(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t26(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t27(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t28(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t29(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t30(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t31(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t32(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t33(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t35(RC_TAIL_SCOPE);   // types 35 and 39
void vxm_bullet_init_b_t36(RC_TAIL_SCOPE);
void vxm_bullet_init_b_t37(RC_TAIL_SCOPE);   // types 37 and 38
