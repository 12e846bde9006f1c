// Explosion objects: generic object tasks with a single part that shows an explosion at
// a point. The spawner's block (task +16..+55) gives the point and an offset from it, the
// drift, the drawing attribute, the bonus and the fragments; the task start's D3 gives
// the obj_flags, the part's first explosion flags and a start delay. When the delay is
// over the object leaves its bonus and fragments and its part begins the explosion,
// whose script then runs through the explosion step until it ends.
//
// Three variants: the fixed object (drifts only by the step's own speed and direction and
// ends once its sprite leaves the screen), the drifting object (moves by a velocity that
// an acceleration changes at a set period) and the tile-clearing object's init (refused
// at an x of 0x5C00 or more; its per-frame routine patches layer 1 and lies elsewhere).
//
// Registers: A5 = the task, A6 = part 0. The inits call the explosion's first step and
// go on; the per-frame routines jump to it, so that step ends their call.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord bytes of an explosion object.
constexpr uint32_t kObjFlags = 13;      // non-zero: follow the layer scroll, add w_view_y at the init's end
constexpr uint32_t kPartFlags = 14;     // part 0's first explosion flags byte
constexpr uint32_t kDelay = 15;         // frames before it goes off
constexpr uint32_t kSpawnAt = 16;       // long: x word, y word
constexpr uint32_t kScrollSel = 20;     // word: part word +18 (its low byte picks the w_scroll_frac word)
constexpr uint32_t kOffset = 22;        // long: dx word, dy word
constexpr uint32_t kOffsetY = 24;
constexpr uint32_t kDrift = 26;         // speed byte, direction byte
constexpr uint32_t kDriftDir = 27;
constexpr uint32_t kAttrLow = 28;
constexpr uint32_t kBonus = 29;         // bonus kind, 0 = none
constexpr uint32_t kFragments = 30;     // 0 = no fragments
constexpr uint32_t kFragColour = 31;
constexpr uint32_t kFragArgs = 32;      // long: count - 1 word, direction byte, type byte
constexpr uint32_t kFragDir = 34;
constexpr uint32_t kAccelCount = 36;    // drifting: acceleration countdown and its period
constexpr uint32_t kAccelPeriod = 37;
constexpr uint32_t kAccel = 38;         // drifting: long, ax word, ay word
constexpr uint32_t kVel = 42;           // drifting: long, vx word, vy word
constexpr uint32_t kVelY = 44;

// Part 0.
constexpr uint32_t kPartAttrLow = 3, kPartPos = 6, kPartX = 6, kPartY = 8, kPartOffsets = 12;
constexpr uint32_t kPartCountdown = 16, kPartScrollSel = 18, kPartDrift = 26, kPartColour = 30;

constexpr uint32_t kActive = 0x8000;
constexpr uint32_t kFollowScroll = 0x0040;   // explosion flag bit 6 in the status word
constexpr uint32_t kBonusMask = 7;           // the inits spawn only the byte's low three bits
constexpr uint32_t kTileMaxX = 0x5C00;       // a tile-clearing object at or beyond it is refused
constexpr uint32_t kScreenH = 0x3C00, kScreenW = 0x5000;   // 240 and 320 pixels, 1/64 pixel
constexpr uint32_t kVelocityRegs = 0x000C;   // D2-D3

// MOVE.B d16(A5),D0
inline void move_task_b_d0(uint32_t off) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(0, RB(CPU.a[5] + off));
}

// MOVE.size d16(A5),d16(A6)
inline void move_task_to_part(uint32_t from, uint32_t to, int size) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, size));
    if (size == 1) move_b_m(CPU.a[6] + to, RB(CPU.a[5] + from));
    else move_w_m(CPU.a[6] + to, RW(CPU.a[5] + from));
}

// Part 0's status word 0x8000 with the task's flags byte as its low byte, and its drawing
// attribute.
//   MOVE.W #$8000,D0 ; OR.B 14(A5),D0 ; MOVE.W D0,(A6) ; MOVE.B 28(A5),3(A6)
inline void part_status_and_attr() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kActive);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));
    or_b(0, RB(CPU.a[5] + kPartFlags));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[0]);
    move_task_to_part(kAttrLow, kPartAttrLow, 1);
}

// Scroll following: status bit 6 and the part's scroll selector.
//   ORI.W #$0040,(A6) ; MOVE.W 20(A5),18(A6)
inline void part_scroll_follow() {
    RC_CYC(vxm_t_addi(EA_IND, 2));
    ori_w_m(CPU.a[6], kFollowScroll);
    move_task_to_part(kScrollSel, kPartScrollSel, 2);
}

// The step's drift, the fragments' direction byte and no delay for the keep start.
//   MOVE.W 26(A5),26(A6) ; MOVE.B 27(A5),34(A5) ; CLR.W 16(A6)
inline void part_drift_and_no_delay() {
    move_task_to_part(kDrift, kPartDrift, 2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
    { const uint32_t v = RB(CPU.a[5] + kDriftDir); move_b_m(CPU.a[5] + kFragDir, v); }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPartCountdown);
}

// The position as one 32-bit sum, formed in the part: a carry out of y adds 1 to x.
//   MOVE.L 16(A5),6(A6) ; MOVE.L 22(A5),D0 ; ADD.L D0,6(A6)
inline void part_position_sum() {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[5] + kSpawnAt); move_l_m(CPU.a[6] + kPartPos, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kOffset));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4));
    add_l_m(CPU.a[6] + kPartPos, CPU.d[0]);
}

// ANDI.W #7,D0: an init's bonus kind.
inline void bonus_kind_mask() {
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(0, kBonusMask);
}

// The fragments' colour into the part, the spawn's argument long into D0.
//   MOVEQ #0,D0 ; MOVE.B 31(A5),30(A6) ; MOVE.L 32(A5),D0
inline void fragment_args() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
    { const uint32_t v = RB(CPU.a[5] + kFragColour); move_b_m(CPU.a[6] + kPartColour, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kFragArgs));
}

// y from the screen into the world: MOVE.W (w_view_y).L,D0 ; ADD.W D0,8(A6)
inline void part_view_y_add() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_view_y));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + kPartY, CPU.d[0]);
}

// One axis of the screen test: D0.w := position - offset, D1.w := size - 2 x offset, then
// CMP.W D1,D0 for the BCC.S that leaves.
//   SUB.W D1,D0 ; ADD.W D1,D1 ; NEG.W D1 ; ADDI.W #size,D1 ; CMP.W D1,D0
inline void screen_axis(uint32_t size) {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, size);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);
}

}  // namespace

// The fixed object's init: part 0 at the spawn point plus the offset (one 32-bit sum),
// with the step's drift from +26/+27; with obj_flags it follows the layer scroll and its
// y goes into the world. Without a delay it goes off at once.
RC_ROUTINE(0x053F74, rc_explosion_obj_init) {
    part_status_and_attr();                                          // 3F74..3F7E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kSpawnAt));  // 003F84 MOVE.L 16(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4));                              // 003F88 ADD.L 22(A5),D0
    add_l(0, RL(CPU.a[5] + kOffset));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPartPos, CPU.d[0]);  // 003F8C MOVE.L D0,6(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kObjFlags));                                           // 003F90 TST.B 13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053F94, 0x053FA0);                 // 003F94 BEQ.S: no scroll following
    part_scroll_follow();                                            // 003F96 ORI.W ; 003F9A MOVE.W
    RC_LABEL(0x053FA0);
    part_drift_and_no_delay();                                       // 003FA0 MOVE.W ; 003FA6 MOVE.B ; 003FAC CLR.W
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                                              // 003FB0 TST.B 15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053FB4, 0x053FE4);                 // 003FB4 BNE.S: it waits
    move_task_b_d0(kBonus);                                          // 003FB6 MOVE.B 29(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053FBA, 0x053FC6);                 // 003FBA BEQ.S: no bonus
    bonus_kind_mask();                                               // 003FBC ANDI.W #7,D0
    RC_JSR_L(0x053FC6, rc_bonus_spawn);                              // 003FC0 JSR rc_bonus_spawn
    RC_LABEL(0x053FC6);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFragments));                                          // 003FC6 TST.B 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053FCA, 0x053FDE);                 // 003FCA BEQ.S: no fragments
    fragment_args();                                                 // 003FCC MOVEQ ; 003FCE MOVE.B ; 003FD4 MOVE.L
    RC_JSR_L(0x053FDE, rc_fragment_spawn);                           // 003FD8 JSR rc_fragment_spawn
    RC_LABEL(0x053FDE);
    RC_JSR_L(0x053FE4, rc_obj_explode_begin_keep_attr);              // 003FDE JSR rc_obj_explode_begin_keep_attr
    RC_LABEL(0x053FE4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kObjFlags));                                           // 003FE4 TST.B 13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053FE8, 0x053FF4);                 // 003FE8 BEQ.S
    part_view_y_add();                                               // 003FEA MOVE.W ; 003FF0 ADD.W
    RC_LABEL(0x053FF4);
    RC_RTS();                                                        // 003FF4 RTS
}

// The fixed object once a frame. Waiting: the view and scroll corrections the step would
// make, the delay counted down, and at its end the bonus (the whole byte), fragments and
// the explosion's first step. Exploding: ends the task at once when the sprite's rectangle
// lies wholly outside the picture, else one explosion step.
RC_ROUTINE(0x053FF6, rc_explosion_obj_update) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                                              // 003FF6 TST.B 15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053FFA, 0x054032);                 // 003FFA BNE.S: still waiting
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPartPos));  // 003FFC MOVE.L 6(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPartOffsets));  // 004000 MOVE.L 12(A6),D1
    screen_axis(kScreenH);                                           // 4004..400E: y
    RC_BCC_FWD(vxm_cond(CC_CC), 0x054010, 0x05402C);                 // 004010 BCC.S: off the screen
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 004012 SWAP D0
    RC_CYC(VXM_T_SWAP); swap(1);                                   // 004014 SWAP D1
    screen_axis(kScreenW);                                           // 4016..4020: x
    RC_BCC_FWD(vxm_cond(CC_CC), 0x054022, 0x05402C);                 // 004022 BCC.S: off the screen
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                            // 004024 MOVE.W (A6),D4
    move_w(4, RW(CPU.a[6]));
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x054026, 0x053D28, rc_obj_explode_step);   // 004026 JMP rc_obj_explode_step
    RC_LABEL(0x05402C);
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x05402C, 0x048B0C, rc_obj_task_end);       // 00402C JMP rc_obj_task_end

    // Waiting. D4 is whatever the code before left there: nothing on the way here loads it.
    RC_LABEL(0x054032);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[4], 5);         // 004032 BTST #5,D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054036, 0x054042);                 // 004036 BEQ.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 004038 MOVE.W (w_view_y_delta).L,D1
    move_w(1, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 00403E SUB.W D1,8(A6)
    sub_w_m(CPU.a[6] + kPartY, CPU.d[1]);
    RC_LABEL(0x054042);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kObjFlags), 0);   // 004042 BTST #0,13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054048, 0x054050);                 // 004048 BEQ.S
    RC_JSR_L(0x054050, rc_obj_layer_scroll_x);                       // 00404A JSR rc_obj_layer_scroll_x
    RC_LABEL(0x054050);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelay, 1);                                             // 004050 SUBQ.B #1,15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054054, 0x054082);                 // 004054 BNE.S: it waits on
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // 004056 MOVEQ #0,D0
    move_task_b_d0(kBonus);                                          // 004058 MOVE.B 29(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05405C, 0x054064);                 // 00405C BEQ.S: no bonus
    RC_JSR_L(0x054064, rc_bonus_spawn);                              // 00405E JSR rc_bonus_spawn
    RC_LABEL(0x054064);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFragments));                                          // 004064 TST.B 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054068, 0x05407C);                 // 004068 BEQ.S: no fragments
    fragment_args();                                                 // 00406A MOVEQ ; 00406C MOVE.B ; 004072 MOVE.L
    RC_JSR_L(0x05407C, rc_fragment_spawn);                           // 004076 JSR rc_fragment_spawn
    RC_LABEL(0x05407C);
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x05407C, 0x053C6A, rc_obj_explode_begin_keep_attr);   // 00407C JMP
    RC_LABEL(0x054082);
    RC_RTS();                                                        // 004082 RTS
}

// The drifting object's init: part 0 at the spawn point plus the offset, no drift of the
// step's own; its velocity comes from the speed and the 256-step direction, the fragments'
// direction byte is that direction in 64 steps. No scroll following.
RC_ROUTINE(0x05422A, rc_explosion_obj_drift_init) {
    part_status_and_attr();                                          // 422A..4234
    part_position_sum();                                             // 00423A MOVE.L ; 004240 MOVE.L ; 004244 ADD.L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // 004248 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);  // 00424A MOVEQ #0,D1
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPartDrift);  // 00424C CLR.W 26(A6)
    move_task_b_d0(kDrift);                                          // 004250 MOVE.B 26(A5),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 004254 MOVE.B 27(A5),D1
    move_b(1, RB(CPU.a[5] + kDriftDir));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1));                             // 004258 MOVE.B D1,D2
    move_b(2, CPU.d[1]);
    RC_CYC(vxm_t_shift(1, 2));                                       // 00425A LSR.B #2,D2
    lsr_b(2, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 00425C MOVE.B D2,34(A5)
    move_b_m(CPU.a[5] + kFragDir, CPU.d[2]);
    RC_JSR_L(0x054266, rc_velocity_256);                             // 004260 JSR rc_velocity_256
    RC_CYC(vxm_t_movem_to_mem(EA_D16, 2, 2));                        // 004266 MOVEM.W D2-D3,42(A5)
    vxm_movem_store(kVelocityRegs, CPU.a[5] + kVel, 2);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPartCountdown);  // 00426C CLR.W 16(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                                              // 004270 TST.B 15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054274, 0x0542A4);                 // 004274 BNE.S: it waits
    move_task_b_d0(kBonus);                                          // 004276 MOVE.B 29(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05427A, 0x054286);                 // 00427A BEQ.S: no bonus
    bonus_kind_mask();                                               // 00427C ANDI.W #7,D0
    RC_JSR_L(0x054286, rc_bonus_spawn);                              // 004280 JSR rc_bonus_spawn
    RC_LABEL(0x054286);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFragments));                                          // 004286 TST.B 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05428A, 0x05429E);                 // 00428A BEQ.S: no fragments
    fragment_args();                                                 // 00428C MOVEQ ; 00428E MOVE.B ; 004294 MOVE.L
    RC_JSR_L(0x05429E, rc_fragment_spawn);                           // 004298 JSR rc_fragment_spawn
    RC_LABEL(0x05429E);
    RC_JSR_L(0x0542A4, rc_obj_explode_begin_keep_attr);              // 00429E JSR rc_obj_explode_begin_keep_attr
    RC_LABEL(0x0542A4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kObjFlags));                                           // 0042A4 TST.B 13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0542A8, 0x0542B4);                 // 0042A8 BEQ.S
    part_view_y_add();                                               // 0042AA MOVE.W ; 0042B0 ADD.W
    RC_LABEL(0x0542B4);
    RC_RTS();                                                        // 0042B4 RTS
}

// The drifting object once a frame. Waiting: the delay counted down; at its end the part
// goes back to the spawn point plus the offset and goes off. Exploding: the acceleration
// every (+37) + 1 frames, the velocity applied, one explosion step. No screen test.
RC_ROUTINE(0x0542B6, rc_explosion_obj_drift_update) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                                              // 0042B6 TST.B 15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0542BA, 0x0542EC);                 // 0042BA BNE.S: still waiting
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kAccelCount, 1);                                        // 0042BC SUBQ.B #1,36(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0542C0, 0x0542D6);                 // 0042C0 BCC.S: not this frame
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                           // 0042C2 MOVE.B 37(A5),36(A5)
    { const uint32_t v = RB(CPU.a[5] + kAccelPeriod); move_b_m(CPU.a[5] + kAccelCount, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kAccel));  // 0042C8 MOVE.L 38(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 0042CC SUB.W D0,44(A5)
    sub_w_m(CPU.a[5] + kVelY, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 0042D0 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 0042D2 SUB.W D0,42(A5)
    sub_w_m(CPU.a[5] + kVel, CPU.d[0]);
    RC_LABEL(0x0542D6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVel));  // 0042D6 MOVE.L 42(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 0042DA ADD.W D0,8(A6)
    add_w_m(CPU.a[6] + kPartY, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 0042DE SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 0042E0 ADD.W D0,6(A6)
    add_w_m(CPU.a[6] + kPartX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                            // 0042E4 MOVE.W (A6),D4
    move_w(4, RW(CPU.a[6]));
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x0542E6, 0x053D28, rc_obj_explode_step);   // 0042E6 JMP rc_obj_explode_step

    RC_LABEL(0x0542EC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelay, 1);                                             // 0042EC SUBQ.B #1,15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0542F0, 0x05432C);                 // 0042F0 BNE.S: it waits on
    part_position_sum();                                             // 0042F2 MOVE.L ; 0042F8 MOVE.L ; 0042FC ADD.L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // 004300 MOVEQ #0,D0
    move_task_b_d0(kBonus);                                          // 004302 MOVE.B 29(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054306, 0x05430E);                 // 004306 BEQ.S: no bonus
    RC_JSR_L(0x05430E, rc_bonus_spawn);                              // 004308 JSR rc_bonus_spawn
    RC_LABEL(0x05430E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFragments));                                          // 00430E TST.B 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054312, 0x054326);                 // 004312 BEQ.S: no fragments
    fragment_args();                                                 // 004314 MOVEQ ; 004316 MOVE.B ; 00431C MOVE.L
    RC_JSR_L(0x054326, rc_fragment_spawn);                           // 004320 JSR rc_fragment_spawn
    RC_LABEL(0x054326);
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x054326, 0x053C6A, rc_obj_explode_begin_keep_attr);   // 004326 JMP
    RC_LABEL(0x05432C);
    RC_RTS();                                                        // 00432C RTS
}

// The tile-clearing object's init: as the fixed one, but x and y are each added by
// themselves (no carry from y into x), and an x of 0x5C00 or more (a negative one too)
// ends the task at once, with no bonus, fragments or explosion.
RC_ROUTINE(0x0545D2, rc_explosion_obj_tile_init) {
    part_status_and_attr();                                          // 45D2..45DC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kSpawnAt));  // 0045E2 MOVE.L 16(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                              // 0045E6 ADD.W 24(A5),D0
    add_w(0, RW(CPU.a[5] + kOffsetY));
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 0045EA SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                              // 0045EC ADD.W 22(A5),D0
    add_w(0, RW(CPU.a[5] + kOffset));
    RC_CYC(VXM_T_SWAP); swap(0);                                   // 0045F0 SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPartPos, CPU.d[0]);  // 0045F2 MOVE.L D0,6(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPartX), kTileMaxX);                  // 0045F6 CMPI.W #$5C00,6(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0545FC, 0x054604);                 // 0045FC BCS.S: on the screen's width
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x0545FE, 0x048B0C, rc_obj_task_end);   // 0045FE JMP rc_obj_task_end
    RC_LABEL(0x054604);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kObjFlags));                                           // 004604 TST.B 13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054608, 0x054614);                 // 004608 BEQ.S: no scroll following
    part_scroll_follow();                                            // 00460A ORI.W ; 00460E MOVE.W
    RC_LABEL(0x054614);
    part_drift_and_no_delay();                                       // 004614 MOVE.W ; 00461A MOVE.B ; 004620 CLR.W
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                                              // 004624 TST.B 15(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054628, 0x054658);                 // 004628 BNE.S: it waits
    move_task_b_d0(kBonus);                                          // 00462A MOVE.B 29(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05462E, 0x05463A);                 // 00462E BEQ.S: no bonus
    bonus_kind_mask();                                               // 004630 ANDI.W #7,D0
    RC_JSR_L(0x05463A, rc_bonus_spawn);                              // 004634 JSR rc_bonus_spawn
    RC_LABEL(0x05463A);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kFragments));                                          // 00463A TST.B 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05463E, 0x054652);                 // 00463E BEQ.S: no fragments
    fragment_args();                                                 // 004640 MOVEQ ; 004642 MOVE.B ; 004648 MOVE.L
    RC_JSR_L(0x054652, rc_fragment_spawn);                           // 00464C JSR rc_fragment_spawn
    RC_LABEL(0x054652);
    RC_JSR_L(0x054658, rc_obj_explode_begin_keep_attr);              // 004652 JSR rc_obj_explode_begin_keep_attr
    RC_LABEL(0x054658);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kObjFlags));                                           // 004658 TST.B 13(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05465C, 0x054668);                 // 00465C BEQ.S
    part_view_y_add();                                               // 00465E MOVE.W ; 004664 ADD.W
    RC_LABEL(0x054668);
    RC_RTS();                                                        // 004668 RTS
}
