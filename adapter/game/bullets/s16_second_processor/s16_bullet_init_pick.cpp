// The initialisers of the frame-picker family with constant or direction-coded
// start codes: each draws the bullet's first picture through the frame picker (the
// frame for its direction, w_bullet_code_base added to the frame's code) and only then
// writes the look and the code that its update routine animates from. So a new bullet
// shows the frame table's picture once and its type's own from the next frame on. The
// bodies serve both sets; set B's members and routines follow them.
#include "s16_bullet_init.h"
#include "vxm_ops.h"

using namespace bullet_init_b;

namespace {

// Differs from the 0x32308A83 of type 21's own entry only in the top byte, 0x37 for 0x32. The low
// word, the start code 0x8A83, is the same in both.
constexpr uint32_t kStage21Late = 0x37308A83;   // type 21 after stage 3
// Stored as a long at `phase`, so byte +29 becomes 1. That is the bit 0 type 16's update tests for
// its first stage; with no stage bit set it would never leave the start.
constexpr uint32_t kLongPhase16 = 0x00011000;

}  // namespace

// One body for the types whose start code is a constant. `p.type` picks the return address for the
// picker call out of the set's table, so it has to name the type whose initialiser this stands
// for, even when another type's table entry leads here.
void vxm_bullet_init_const(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletConstInit& p) {
    uint32_t v;
    // The first-run bit is cleared once, on one side of the picker call or the other: before it
    // for types 10, 12, 15, 16, 17 and 23, after it for the rest.
    if (p.flag_first) clear_first_run();
    picker_args(p.frames);
    RC_BSR(set.call_ret[p.type], set.picker);
    if (!p.flag_first) clear_first_run();
    switch (p.look) {
        case BulletInitLook::kAttrCode:
            // A long at +2 covers the attribute word and the code at +4 together. For type 0,
            // 0x353083B0 gives attribute 0x3530 and code 0x83B0, and nothing of the picker's
            // choice of either stays.
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::attr, p.value);
            break;
        case BulletInitLook::kCodeOnly:
            // Only the code word is replaced, so the attribute, flip bits included, stays as the
            // picker left it for the direction.
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, p.value);
            break;
        case BulletInitLook::kColour08:
            // A byte write: it changes the high byte of the attribute and leaves the low byte at
            // +3, where the flip bits are, to the picker.
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::attr, 0x08);
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, p.value);
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
            // The long also reaches the word after `anim_phase`. With 0x000071FD in D0, +16
            // becomes 0 and +18 becomes 0x71FD, a second copy of the start code.
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + R::anim_phase, CPU.d[0]);
            break;
    }
    // Has to come after the look is written, because it replaces the same long at `attr`.
    if (p.extra == BulletInitExtra::kStageTest) {
        // CMPI.W #3,(w_stage).L ; BLS.S: an unsigned test.
        RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 3);
        // Stage 3 and below keep 0x32308A83; stage 4 and above take the late value.
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::attr, kStage21Late);
        }
    }
    // Sets the size word 0x0101 and the offsets 0xFE00FE00 over those of the picker's frame, so it
    // cannot move ahead of the picker call.
    put_small_look();
    switch (p.extra) {
        case BulletInitExtra::kPhase:
            // Type 10's update adds 9 to the phase and resets it only when it equals 27, so it
            // must start on a multiple of 9 below that; 0 gives the cycle 0, 9, 18.
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);
            break;
        case BulletInitExtra::kTargetDir:
            // MOVE.B 27(A6),24(A6) ; ADDI.B #20,24(A6) ; ANDI.B #$3F,24(A6)
            RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + R::dir); move_b_m(CPU.a[6] + R::target_dir, v);
            // The bullet is to turn 20 of 64 steps. The mask wraps the sum: direction 50 gives 70,
            // then 6. Type 15's update keeps `dir` within 0 to 63 and stops turning on equality,
            // so an unwrapped 70 would never be reached.
            RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + R::target_dir, 20);
            RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + R::target_dir, 0x3F);
            break;
        case BulletInitExtra::kStage16:
            // The step is a byte offset into type 16's code table. The update adds 2 before it
            // reads, so the first code shown from the table is the one at offset 2.
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::stage_step);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::phase, kLongPhase16);
            break;
        default:
            break;
    }
    // From now on the record's update routine is the one at this address, which relies on the
    // fields set above.
    put_handler(p.handler);
    RC_RTS();
}

namespace {

using Look = BulletInitLook;
using Extra = BulletInitExtra;
constexpr uint32_t F1 = BULLET_FRAMES_1_B, F2 = BULLET_FRAMES_2_B;
// The members in order are the type, whether the first-run bit goes first, the frame table, the
// look and its value, the extra step and the update routine's address.
constexpr BulletConstInit kT00 = {0, false, F1, Look::kAttrCode, 0x353083B0, Extra::kNone, 0x0555F4};
constexpr BulletConstInit kT01 = {1, false, F2, Look::kAttrCode, 0x1A3083B6, Extra::kNone, 0x05563E};
constexpr BulletConstInit kT02 = {2, false, F2, Look::kAttrCode, 0x353083BA, Extra::kNone, 0x055688};
constexpr BulletConstInit kT07 = {7, false, F1, Look::kAttrCode, 0x35308A57, Extra::kNone, 0x0556D2};
constexpr BulletConstInit kT10 = {10, true, F1, Look::kCodeOnly, 0x84F3, Extra::kPhase, 0x05693E};
constexpr BulletConstInit kT12 = {12, true, F2, Look::kAttrCode, 0x353085E1, Extra::kNone, 0x05582C};
// The start code 0x8A89 is also where type 15's update restarts when its count reaches 0x8A8F,
// which makes a loop of six codes. Since the end is tested for equality, the start must lie inside
// the loop.
constexpr BulletConstInit kT15 = {15, true, F2, Look::kAttrCode, 0x35308A89, Extra::kTargetDir, 0x055BF2};
// Type 16's update rewrites the code from its own table on each run, so 0x8A5B lasts only until
// the first update.
constexpr BulletConstInit kT16 = {16, true, F1, Look::kAttrCode, 0x03308A5B, Extra::kStage16, 0x055C64};
constexpr BulletConstInit kT17 = {17, true, F2, Look::kAttrCode, 0x35308034, Extra::kNone, 0x055D88};
constexpr BulletConstInit kT21 = {21, false, F2, Look::kAttrCode, 0x32308A83, Extra::kStageTest, 0x05607A};
constexpr BulletConstInit kT22 = {22, false, F2, Look::kAttrCode, 0x35308A89, Extra::kNone, 0x0560C4};
// Type 23's update counts from 0x803A and goes back to it at 0x803E, so four codes repeat.
constexpr BulletConstInit kT23 = {23, true, F2, Look::kAttrCode, 0x3530803A, Extra::kPhase, 0x0569DC};
constexpr BulletConstInit kT33 = {33, false, F2, Look::kColour08, 0x000071FD, Extra::kNone, 0x05654A};
constexpr BulletConstInit kT35 = {35, false, F2, Look::kColour08, 0x00007207, Extra::kNone, 0x0565B4};

constexpr BulletDirInit kT14 = {14, F1, BULLET_T14_CODES_B, 0x055B2E};
constexpr BulletDirInit kT18 = {18, F1, BULLET_T14_CODES_B, 0x055DF2};
// Types 19 and 20 share frames and start codes. What parts them is the update routine: their
// `spin` stops at 32 and at 64.
constexpr BulletDirInit kT19 = {19, F2, BULLET_T19_CODES_B, 0x055E70};
constexpr BulletDirInit kT20 = {20, F2, BULLET_T19_CODES_B, 0x055F70};

}  // namespace

// ---- direction-coded (types 14, 18, 19, 20) -------------------------------------------
// The start code from the type's code table by the direction index, with a rule of the
// type's own, whatever the fine-direction flag that the picker follows says.

// Types 19 and 20.
void vxm_bullet_init_dir19(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletDirInit& p, bool separate_clears) {
    clear_first_run();
    picker_args(p.frames);
    RC_BSR(set.call_ret[p.type], set.picker);
    // D0 becomes the direction with bit 0 dropped, an even byte offset into a table of words:
    // direction 13 gives 12, the seventh word.
    dir_index_64();
    // The lookups chain through D0: the word found for the direction is itself the byte offset
    // into the code table, so their order is fixed.
    table_word(set.dir_index);
    table_word(p.codes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::attr, 0x3D);
    put_small_look();
    // Both branches zero the same fields and differ only in the instructions and cycles counted,
    // type 20 taking the first and type 19 the second.
    if (separate_clears) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + R::spin);
        // The update counts `age` up to 64 and then steps `grow_offset` by 8 up to 24, both tested
        // for equality, so both need a clean start.
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::age);
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::grow_offset);
    } else {
        // MOVEQ #0,D0 ; MOVE.W D0,16(A6) ; MOVE.B D0,24(A6) ; MOVE.L D0,44(A6)
        RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::anim_phase, CPU.d[0]);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + R::spin, 0);
        // The long at +44 clears `age` and also `grow_offset` in the word behind it.
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + R::age, 0);
    }
    put_handler(p.handler);
    RC_RTS();
}

// Type 14: the descriptor's size and offsets and the picker's attribute stay; +24 := 1
// (byte +24 := 0, `braking` := 1).
void vxm_bullet_init_dir14(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletDirInit& p) {
    clear_first_run();
    picker_args(p.frames);
    RC_BSR(set.call_ret[p.type], set.picker);
    dir_index_64();
    table_word(set.dir_index);
    table_word(p.codes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);
    // With `braking` set, the update takes 1 off the speed per run until it equals 2, then clears
    // the bit and begins to speed up and home.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::work, 0x0001);
    put_handler(p.handler);
    RC_RTS();
}

// Type 18: the start code also in `base_code`, chosen by the 256-step rule even for a
// 64-step direction.
void vxm_bullet_init_dir18(RC_TAIL_SCOPE, const BulletInitSet& set, const BulletDirInit& p) {
    uint32_t v;
    clear_first_run();
    picker_args(p.frames);
    RC_BSR(set.call_ret[p.type], set.picker);
    put_small_look();
    // MOVE.B 27(A6),D0 ; ADDQ.B #4,D0 ; LSR.B #2,D0 ; ANDI.W #$3E,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(CPU.a[6] + R::dir); move_b(0, v);
    // Adding 4 rounds to the nearest of 32 steps, and the byte sum wraps: 100 gives 104, offset
    // 26, step 13, while 253 gives 1 and so step 0.
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);
    // Shifting by 2 and not 3 leaves the step already doubled for the word table; the mask then
    // drops the odd bit.
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(0, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3E);
    table_word(set.dir_index);
    table_word(p.codes);
    // `base_code` and `code` start equal, both from the D0 of the second lookup.
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::base_code, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + R::anim_phase);
    put_handler(p.handler);
    RC_RTS();
}

// These wrappers bind a descriptor to set B. The routine at the type's own address and the type's
// table entry both run through them, so the two ways in cannot drift apart.
void vxm_bullet_init_b_t00(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT00); }
void vxm_bullet_init_b_t01(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT01); }
void vxm_bullet_init_b_t02(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT02); }
void vxm_bullet_init_b_t07(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT07); }
void vxm_bullet_init_b_t10(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT10); }
void vxm_bullet_init_b_t12(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT12); }
void vxm_bullet_init_b_t15(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT15); }
void vxm_bullet_init_b_t16(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT16); }
void vxm_bullet_init_b_t17(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT17); }
void vxm_bullet_init_b_t21(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT21); }
void vxm_bullet_init_b_t22(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT22); }
void vxm_bullet_init_b_t23(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT23); }
void vxm_bullet_init_b_t33(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT33); }
void vxm_bullet_init_b_t35(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_const, BULLET_INIT_SET_B, kT35); }
void vxm_bullet_init_b_t14(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir14, BULLET_INIT_SET_B, kT14); }
void vxm_bullet_init_b_t18(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir18, BULLET_INIT_SET_B, kT18); }
void vxm_bullet_init_b_t19(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir19, BULLET_INIT_SET_B, kT19, false); }
void vxm_bullet_init_b_t20(RC_TAIL_SCOPE) { RC_TAIL_CALL(vxm_bullet_init_dir19, BULLET_INIT_SET_B, kT20, true); }

// Each address must match the branch target in the initialiser table. The rows follow the
// addresses and not the types, hence 10 and 23 at the end.
RC_ROUTINE(0x0555C4, rc_bullet_init_t00_b) { RC_TAIL_CALL(vxm_bullet_init_b_t00); }
RC_ROUTINE(0x05560C, rc_bullet_init_t01_b) { RC_TAIL_CALL(vxm_bullet_init_b_t01); }
RC_ROUTINE(0x055656, rc_bullet_init_t02_b) { RC_TAIL_CALL(vxm_bullet_init_b_t02); }
RC_ROUTINE(0x0556A0, rc_bullet_init_t07_b) { RC_TAIL_CALL(vxm_bullet_init_b_t07); }
RC_ROUTINE(0x0557FA, rc_bullet_init_t12_b) { RC_TAIL_CALL(vxm_bullet_init_b_t12); }
RC_ROUTINE(0x055AEE, rc_bullet_init_t14_b) { RC_TAIL_CALL(vxm_bullet_init_b_t14); }
RC_ROUTINE(0x055BAE, rc_bullet_init_t15_b) { RC_TAIL_CALL(vxm_bullet_init_b_t15); }
RC_ROUTINE(0x055C26, rc_bullet_init_t16_b) { RC_TAIL_CALL(vxm_bullet_init_b_t16); }
RC_ROUTINE(0x055D56, rc_bullet_init_t17_b) { RC_TAIL_CALL(vxm_bullet_init_b_t17); }
RC_ROUTINE(0x055DA0, rc_bullet_init_t18_b) { RC_TAIL_CALL(vxm_bullet_init_b_t18); }
RC_ROUTINE(0x055E18, rc_bullet_init_t19_b) { RC_TAIL_CALL(vxm_bullet_init_b_t19); }
RC_ROUTINE(0x055F16, rc_bullet_init_t20_b) { RC_TAIL_CALL(vxm_bullet_init_b_t20); }
RC_ROUTINE(0x056036, rc_bullet_init_t21_b) { RC_TAIL_CALL(vxm_bullet_init_b_t21); }
RC_ROUTINE(0x056092, rc_bullet_init_t22_b) { RC_TAIL_CALL(vxm_bullet_init_b_t22); }
RC_ROUTINE(0x05650C, rc_bullet_init_t33_b) { RC_TAIL_CALL(vxm_bullet_init_b_t33); }
RC_ROUTINE(0x056576, rc_bullet_init_t35_b) { RC_TAIL_CALL(vxm_bullet_init_b_t35); }
RC_ROUTINE(0x05690A, rc_bullet_init_t10_b) { RC_TAIL_CALL(vxm_bullet_init_b_t10); }
RC_ROUTINE(0x0569A6, rc_bullet_init_t23_b) { RC_TAIL_CALL(vxm_bullet_init_b_t23); }
