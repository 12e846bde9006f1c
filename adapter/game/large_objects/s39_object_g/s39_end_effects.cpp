// Large object G's end-sequence effects, called by its end sequence: part 0 jitters (a new
// odd speed and a direction every fourth frame, a move every frame), throws of three
// object-table objects of type 0x93 from part 0 once in 16 frames, the blow-ups of parts
// 4-7 when the count meets their word +26 (an effect task of kind 5 at the part, a burst,
// a flash and a jolt of layer 2), and the last burst when the count runs out: eight
// fragments, bursts at the turrets (parts 24, 25, which stay moved) and five effect tasks
// of kind 0x1E around part 0. Full pools, table or task group only mean fewer effects.
//
// A part's burst point: its size bytes (+11 in the high word, +10 in the low) rotated left
// by 9, so that each counts 0x200 a unit (a byte of 0x80 or more wraps round), plus the
// display offsets +12; the sum goes onto the position long as one 32-bit addition, so a
// carry out of y reaches x.
//
// Layout (no listing): the jitter 0x03C4DA-0x03C503 (its span exactly, up to the effect
// task), the effect task 0x03C504-0x03C539, the thrower 0x03C540-0x03C5FD (the thrown
// objects' 16 status bytes at 0x03C608 read PC-relative; the last eight are the final
// burst's first code bytes), the final burst 0x03C610-0x03C719, the blow-ups
// 0x03CD0A-0x03CD69. The final burst sets its blocks through A0 after each task start,
// which leaves A0 elsewhere: the absolute forms would not fit its span.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Part fields.
constexpr uint32_t kStatus = 0, kSide = 3, kPos = 6, kX = 6, kHeight = 10, kWidth = 11, kOffsets = 12;
constexpr uint32_t kBlowOffsets = 16, kBlowCount = 26, kSpeed = 26, kDir = 27, kTag = 30;
constexpr uint32_t kPartBytes = 32;
constexpr uint32_t kFirstBlowPart = 4, kFirstTurret = 24;

constexpr uint32_t kEffectGroup = 7;                 // first slot of the effect tasks' group
constexpr uint32_t kBlowTask = 0x05000400;           // kind 5, obj_flags 0, +14 = 0x0400
constexpr uint32_t kBurstTask = 0x1E000000;          // kind 0x1E, its low byte part 0's +30
constexpr uint32_t kThrowType = 0x00930000;          // object-table type 0x93
constexpr uint32_t kRotate = 9;                      // the burst point's rotate count
constexpr uint32_t kTurretShift = 0xEC000000;        // x - 0x1400
constexpr uint32_t kTurretNudge = 0x0200;            // y, negated on the flipped side
constexpr uint32_t kBlownUp = 0x8080;                // active, with the destroyed bit of byte +1
constexpr uint32_t kLayer2Y = 10;                    // w_scroll_frac's layer-2 y word
constexpr uint32_t kJolt = 0x3C00;

// The thrower's block fields written again between its spawns.
constexpr uint32_t kThrowStep = 10, kThrowRandom = 11, kThrowStatusLow = 27, kThrowDelay = 28;

// MOVEQ #0,D0 ; MOVE.B 11(A2),D0 ; SWAP D0 ; MOVE.B 10(A2),D0 ; MOVEQ #9,D3 ;
// ROL.L D3,D0 ; ADD.L 12(A2),D0: D0 := the burst point of the part A2.
void burst_point() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[2] + kWidth));              // MOVE.B 11(A2),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                         // SWAP D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[2] + kHeight));             // MOVE.B 10(A2),D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, kRotate);                                              // MOVEQ #9,D3
    RC_CYC(vxm_t_shift(4, kRotate)); rol_l(0, CPU.d[3]);                                 // ROL.L D3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + kOffsets));               // ADD.L 12(A2),D0
}

// LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0) ; ADDI.L #offset,(A0) ; MOVE.W #w4,4(A0):
// a final-burst task's block, at part 0 plus the offset.
void burst_task_block(uint32_t offset, uint32_t w4) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); v = RL(CPU.a[6] + kPos); move_l_m(CPU.a[0], v);   // MOVE.L 6(A6),(A0)
    RC_CYC(vxm_t_addi(EA_IND, 4)); addi_l_m(CPU.a[0], offset);                           // ADDI.L #offset,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 4, w4);                   // MOVE.W #w4,4(A0)
}

// MOVEQ #7,D0 ; MOVE.L #$1E000000,D3 ; MOVE.B 30(A6),D3: group 7, kind 0x1E with part 0's
// byte +30 in the low byte.
void burst_task_kind() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                         // MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstTask);                         // MOVE.L #$1E000000,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kTag));                // MOVE.B 30(A6),D3
}

}  // namespace

// Part 0's jitter: every fourth frame a new speed (2 x the random byte + 3, odd, so never
// 0) and direction; then it goes on in the move, whose return is the caller's (D2/D3 the
// deltas applied).
RC_ROUTINE(0x03C4DA, rc_large_g_jitter) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                    // 03C4DA MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                    // 03C4DC AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03C4E2, 0x03C4FE);                                     // 03C4E2 BNE.S
    RC_JSR_L(0x03C4EA, rc_random_tab64b);                                                // 03C4E4 JSR rc_random_tab64b
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // 03C4EA ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[0]);         // 03C4EC MOVE.B D0,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 3);                       // 03C4F0 ADDQ.B #3,26(A6)
    RC_JSR_L(0x03C4FA, rc_random_tab128);                                                // 03C4F4 JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);           // 03C4FA MOVE.B D0,27(A6)
    RC_LABEL(0x03C4FE);
    RC_JMP_TAIL(rc_obj_move);                                                            // 03C4FE JMP rc_obj_move
}

// An effect task (group 7, kind 5) at the part A2's position, with D1 and D2 as given for
// its +4 and +8; carry set (and nothing started) when the group is full.
RC_ROUTINE(0x03C504, rc_large_g_effect_task) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 03C504 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[2] + kPos); move_l_m(rc_postinc(0, 4), v);   // 03C50A MOVE.L 6(A2),(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);            // 03C50E MOVE.W #4,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                         // 03C512 CLR.L (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                         // 03C514 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x30);         // 03C516 MOVE.B #$30,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                         // 03C51A CLR.B (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);            // 03C51C MOVE.B #1,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1)); v = RB(CPU.a[2] + kTag); move_b_m(rc_postinc(0, 1), v);   // 03C520 MOVE.B 30(A2),(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00070000);               // 03C524 MOVE.L #$00070000,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                         // 03C52A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBlowTask);                          // 03C52C MOVE.L #$05000400,D3
    RC_JSR_L(0x03C538, rc_task_start_with_block);                                        // 03C532 JSR rc_task_start_with_block
    RC_RTS();                                                                            // 03C538 RTS
}

// The thrower: when (D1 + w_frame_count) is a multiple of 16, three objects of type 0x93
// at part 0 from one block: the base long D4 with one random step each way, steps 10,
// 18, 26 (+10), delays 0, 2, 4 (+28), status 0x8010 for the first and a table byte ORed
// with 0x10 in the low byte for the others, a random byte +11 each.
RC_ROUTINE(0x03C540, rc_large_g_thrower) {
    uint32_t v;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);                                                   // 03C540 MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(1, RW(w_frame_count));                    // 03C542 ADD.W (w_frame_count).L,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                               // 03C548 AND.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03C54A, 0x03C54E);                                     // 03C54A BEQ.S
    RC_RTS();                                                                            // 03C54C RTS: not this frame
    RC_LABEL(0x03C54E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 10);                                 // 03C54E MOVE.W #10,D2
    RC_JSR_L(0x03C558, rc_random_byte2);                                                 // 03C552 JSR rc_random_byte2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[0]);                            // 03C558 MOVE.B D0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                    // 03C55A MOVEQ #0,D5
    RC_CYC(VXM_T_MOVEQ); moveq(3, 2);                                                    // 03C55C MOVEQ #2,D3
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03C55E MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                  // 03C560 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                         // 03C566 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);      // 03C568 MOVE.W D1,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[4]);                  // 03C56A MOVE.L D4,(A0)
    // One random step in x, in whole 256ths from -4 to +3, then one in y in 512ths.
    RC_JSR_L(0x03C572, rc_random_byte2);                                                 // 03C56C JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                          // 03C572 ANDI.W #7,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 4);                                          // 03C576 SUBQ.W #4,D0
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(0, 8);                                              // 03C578 LSL.W #8,D0
    RC_CYC(vxm_t_alu_to_mem(EA_POSTINC, 2)); add_w_m(rc_postinc(0, 2), CPU.d[0]);        // 03C57A ADD.W D0,(A0)+
    RC_JSR_L(0x03C582, rc_random_byte2);                                                 // 03C57C JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                          // 03C582 ANDI.W #7,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 4);                                          // 03C586 SUBQ.W #4,D0
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(0, 8);                                              // 03C588 LSL.W #8,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // 03C58A ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_mem(EA_POSTINC, 2)); add_w_m(rc_postinc(0, 2), CPU.d[0]);        // 03C58C ADD.W D0,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                         // 03C58E CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[2]);      // 03C590 MOVE.B D2,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[6]);      // 03C592 MOVE.B D6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x30);         // 03C594 MOVE.B #$30,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                         // 03C598 CLR.B (A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1)); v = RB(CPU.a[6] + kTag); move_b_m(rc_postinc(0, 1), v);   // 03C59A MOVE.B 30(A6),(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                         // 03C59E CLR.B (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                         // 03C5A0 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                         // 03C5A2 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x0404);       // 03C5A4 MOVE.W #$0404,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[3]);      // 03C5A8 MOVE.L D3,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[0], CPU.d[5]);                  // 03C5AA MOVE.W D5,(A0)
    RC_CYC(vxm_t_addi(EA_POSTINC, 2)); ori_w_m(rc_postinc(0, 2), 0x8010);                // 03C5AC ORI.W #$8010,(A0)+
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                     // 03C5B0 CLR.W (A0)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));                // 03C5B2 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kThrowType);                         // 03C5B6 MOVE.L #$00930000,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                    // 03C5BC MOVEQ #2,D7
    // The spawn leaves A0 on the type table: the block is written absolutely from here.
    RC_LABEL(0x03C5BE);
    RC_BSR(0x03C5C2, rc_objtab_spawn);                                                   // 03C5BE BSR.W rc_objtab_spawn
    RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(w_spawn_params + kThrowStep, 8);            // 03C5C2 ADDQ.B #8,(w_spawn_params+10).L
    RC_JSR_L(0x03C5D0, rc_random_tab128);                                                // 03C5CA JSR rc_random_tab128
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 15);                                         // 03C5D0 ANDI.W #15,D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_ABSL, 1));                                            // 03C5D4 MOVE.B G_THROW_BYTES(PC,D0.W),(w_spawn_params+27).L
    v = RB(G_THROW_BYTES + rc_sx_w(CPU.d[0])); move_b_m(w_spawn_params + kThrowStatusLow, v);
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_spawn_params + kThrowStatusLow, 0x10);     // 03C5DC ORI.B #$10,(w_spawn_params+27).L
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_spawn_params + kThrowDelay, 2);           // 03C5E4 ADDQ.W #2,(w_spawn_params+28).L
    RC_JSR_L(0x03C5F2, rc_random_byte2);                                                 // 03C5EC JSR rc_random_byte2
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_spawn_params + kThrowRandom, CPU.d[0]);   // 03C5F2 MOVE.B D0,(w_spawn_params+11).L
    RC_DBRA(7, 0x03C5F8, 0x03C5BE);                                                      // 03C5F8 DBRA D7
    RC_RTS();                                                                            // 03C5FC RTS
}

// The last burst: two fragments of each of the types 1-4, a task of kind 0x1E either side
// of part 0 behind it, a burst at each turret, moved by its burst point, 0x1400 back and
// 0x200 out from the body, aimed at the player and left there; then three more tasks.
// D1 and D2 go into the tasks as they come (the first two) or as the turrets' aims leave
// them.
RC_ROUTINE(0x03C610, rc_large_g_last_burst) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010001);                         // 03C610 MOVE.L #$00010001,D0
    RC_JSR_L(0x03C61C, rc_fragment_spawn);                                               // 03C616 JSR rc_fragment_spawn
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03C61C ADDQ.W #1,D0
    RC_JSR_L(0x03C624, rc_fragment_spawn);                                               // 03C61E JSR rc_fragment_spawn
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03C624 ADDQ.W #1,D0
    RC_JSR_L(0x03C62C, rc_fragment_spawn);                                               // 03C626 JSR rc_fragment_spawn
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                          // 03C62C ADDQ.W #1,D0
    RC_JSR_L(0x03C634, rc_fragment_spawn);                                               // 03C62E JSR rc_fragment_spawn
    burst_task_block(0xF2000C00, 5);                                                     // 3C634-3C649
    burst_task_kind();                                                                   // 3C64A-3C655
    RC_JSR_L(0x03C65C, rc_task_start_with_block);                                        // 03C656 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); subi_w_m(w_spawn_params + 2, 0x1800);                // 03C65C SUBI.W #$1800,(w_spawn_params+2).L
    RC_JSR_L(0x03C66A, rc_task_start_with_block);                                        // 03C664 JSR rc_task_start_with_block

    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + kFirstTurret * kPartBytes);             // 03C66A LEA 768(A6),A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                    // 03C66E MOVEQ #1,D7
    RC_LABEL(0x03C670);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.d[7]);        // 03C670 MOVE.L D7,-(A7)
    burst_point();                                                                       // 3C672-3C685
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kTurretShift);                               // 03C686 ADDI.L #$EC000000,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kTurretNudge);                       // 03C68C MOVE.W #$0200,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[2] + kSide), 2);               // 03C690 BTST #2,3(A2)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // 03C696 BEQ.S
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);                                           // 03C698 NEG.W D1
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                               // 03C69A ADD.W D1,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[2] + kPos, CPU.d[0]);             // 03C69C ADD.L D0,6(A2)
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0003, CPU.a[2] + kX, 2);  // 03C6A0 MOVEM.W 6(A2),D0/D1
    RC_JSR_L(0x03C6AC, rc_dir_point_to_player_64);                                       // 03C6A6 JSR rc_dir_point_to_player_64
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                            // 03C6AC MOVE.W D1,D6
    RC_JSR_L(0x03C6B4, rc_random_byte);                                                  // 03C6AE JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(6, CPU.d[0]);                               // 03C6B4 ADD.B D0,D6
    RC_JSR_L(0x03C6BC, rc_part_burst);                                                   // 03C6B6 JSR rc_part_burst
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(7, RL(rc_postinc(7, 4)));           // 03C6BC MOVE.L (A7)+,D7
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + kPartBytes);                            // 03C6BE LEA 32(A2),A2
    RC_DBRA(7, 0x03C6C2, 0x03C670);                                                      // 03C6C2 DBRA D7

    burst_task_block(0x04001000, 5);                                                     // 3C6C6-3C6DB
    burst_task_kind();                                                                   // 3C6DC-3C6E7
    RC_JSR_L(0x03C6EE, rc_task_start_with_block);                                        // 03C6E8 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); subi_w_m(w_spawn_params + 2, 0x2000);                // 03C6EE SUBI.W #$2000,(w_spawn_params+2).L
    RC_JSR_L(0x03C6FC, rc_task_start_with_block);                                        // 03C6F6 JSR rc_task_start_with_block
    burst_task_block(0xFC000000, 4);                                                     // 3C6FC-3C711
    RC_JSR_L(0x03C718, rc_task_start_with_block);                                        // 03C712 JSR rc_task_start_with_block
    RC_RTS();                                                                            // 03C718 RTS
}

// The blow-ups: each of parts 4-7 whose word +26 equals the count D2.w gets an effect
// task (D1 = 3 for part 4 down to 0 for part 7, D2 = the count) and a burst at its burst
// point plus its long +16, keeps its place, turns destroyed, flashes the screen and jolts
// layer 2 down. The scroll call's row goes through D1, which counts the parts: D1 is
// saved round it, so each call visits parts 4-7 exactly. The save makes the routine end
// two bytes into the next one's span (its RTS at 0x03CD68, an address nothing names).
RC_ROUTINE(0x03CD0A, rc_large_g_blow_ups) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + kFirstBlowPart * kPartBytes);           // 03CD0A LEA 128(A6),A2
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                    // 03CD0E MOVEQ #3,D1
    RC_LABEL(0x03CD10);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[2] + kBlowCount));            // 03CD10 CMP.W 26(A2),D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03CD14, 0x03CD60);                                     // 03CD14 BNE.S
    burst_point();                                                                       // 3CD16-3CD29
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + kBlowOffsets));           // 03CD2A ADD.L 16(A2),D0
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[2] + kPos); move_l_m(rc_predec(7, 4), v);   // 03CD2E MOVE.L 6(A2),-(A7)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[2] + kPos, CPU.d[0]);             // 03CD32 ADD.L D0,6(A2)
    RC_BSR(0x03CD3A, rc_large_g_effect_task);                                                         // 03CD36 BSR.W rc_large_g_effect_task
    RC_JSR_L(0x03CD40, rc_part_burst_random);                                            // 03CD3A JSR rc_part_burst_random
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[2] + kPos, v);   // 03CD40 MOVE.L (A7)+,6(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2] + kStatus, kBlownUp);       // 03CD44 MOVE.W #$8080,(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, 2);                  // 03CD48 MOVE.W #2,(w_flash_count).L
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.d[1]);        // 03CD50 MOVE.L D1,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kJolt);                              // 03CD52 MOVE.W #$3C00,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                             // 03CD56 MOVEQ #10,D1
    RC_JSR_L(0x03CD5E, rc_scroll_offset_add);                                            // 03CD58 JSR rc_scroll_offset_add
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(1, RL(rc_postinc(7, 4)));           // 03CD5E MOVE.L (A7)+,D1
    RC_LABEL(0x03CD60);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + kPartBytes);                            // 03CD60 LEA 32(A2),A2
    RC_DBRA(1, 0x03CD64, 0x03CD10);                                                      // 03CD64 DBRA D1
    RC_RTS();                                                                            // 03CD68 RTS
}
