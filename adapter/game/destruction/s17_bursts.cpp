// Explosion bursts and debris: what a destroyed enemy scatters around the point where it
// died.
//
// A burst starts eleven explosion objects (object kind 5) as tasks of group 7, one after
// the other, each with its own start delay, explosion flags and drift speed and a drift
// direction spread around a base (random but for tasks 7 and 11); all share the centre,
// the attribute byte and, with the fragment switch, the fragments. A task that finds the
// group full is simply not started; the random draws happen all the same, so a burst
// always advances the random index by the same count.
//
// A debris spawn puts one object of type 0x95 into the object table for each entry of
// its table (47, 45 or 24), all at the destroyed object's position, each entry giving two
// longs of the spawn block; the player word tells the objects whom a kill counts for.
// The table cursor lives in the running task's long +60, borrowed for the loop.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// SpawnParams bytes of a burst task: speed, direction, and the word whose low byte is
// the fragment type (block +18).
constexpr uint32_t kBurstSpeedDir = w_spawn_params + 10;
constexpr uint32_t kFragWordFromDir = 6;         // from the byte behind the direction to block +18
constexpr uint32_t kBurstGroup = 7;              // task group of the explosion objects
constexpr uint32_t kBurstTaskD3 = 0x05000000u;   // object kind 5, obj_flags 0, flags and delay 0
constexpr uint32_t kFirstFragWord = 0x00FF;

// Debris.
constexpr uint32_t kAllRegs = 0x7FFF;            // D0-D7/A0-A6
constexpr uint32_t kTaskCursor = 60;             // the running task's long, borrowed
constexpr uint32_t kPosition = 6, kAttrHigh = 30;
constexpr uint32_t kDebrisTypeLong = 0x00950001u;   // object type 0x95, parameter 1
constexpr uint32_t kDebrisFirst = w_spawn_params + 4, kDebrisSecond = w_spawn_params + 22;
constexpr uint32_t kPlayerWordFromA0 = 14;
constexpr uint32_t kTallyKills = 8;              // the tally word that is 0 while a player takes no part
constexpr uint32_t kPlayer1Bit = 4, kPlayer2Bit = 3, kSharedBit = 10;
constexpr uint32_t kDebrisTableA = 0x054A82, kDebrisTableB = 0x054BFA, kDebrisTableC = 0x054D62;

// A burst task's speed and its unshifted direction: A0 := A2 (block +10).
//   MOVEA.L A2,A0 ; MOVE.B #speed,(A0)+ ; MOVE.B D6,(A0)   (with `advance`: (A0)+)
inline void burst_speed_dir(uint32_t speed, bool advance) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[2]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), speed);
    RC_CYC(vxm_t_move(EA_DN, advance ? EA_POSTINC : EA_IND, 1));
    move_b_m(CPU.a[0], CPU.d[6]);
    if (advance) CPU.a[0] += 1;
}
// The drawn byte's spread added to the direction: ASR.B #2,D0 ; ADD.B D0,(A0)+
inline void burst_spread() {
    RC_CYC(vxm_t_shift(1, 2)); asr_b(0, 2);
    RC_CYC(vxm_t_alu_to_mem(EA_POSTINC, 1));
    add_b_m(CPU.a[0], CPU.d[0]); CPU.a[0] += 1;
}
// MOVE.W #word,6(A0): the word at block +18.
inline void burst_frag_word(uint32_t word) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kFragWordFromDir, word);
}
// MOVE.W #flags_delay,D3
inline void burst_flags_delay(uint32_t word) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, word);
}

// The burst from the base direction in D0's low byte on (0x05408E).
void burst_body(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(7, CPU.d[3]);  // 00408E MOVE.L D3,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[0]);  // 004090 MOVE.B D0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                     // 004092 MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);  // 004094 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);                                                 // 00409A MOVE.L D1,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[4]);                                          // 00409C MOVE.W D4,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[4]);                                                 // 00409E MOVE.L D4,(A0)+
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);  // 0040A0 MOVEA.L A0,A2

    // Task 1, which also writes the attribute and the fragments.
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0xFB);                                               // 0040A2 MOVE.B #$FB,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[6]);  // 0040A6 MOVE.B D6,(A0)
    RC_JSR_L(0x0540AE, rc_random_byte);                              // 0040A8 JSR rc_random_byte
    burst_spread();                                                  // 0040AE ASR.B ; 0040B0 ADD.B
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[2]);                                          // 0040B2 MOVE.B D2,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[4]);                                          // 0040B4 MOVE.B D4,(A0)+
    RC_CYC(VXM_T_SWAP); swap(2);                                   // 0040B6 SWAP D2
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[2]);                                          // 0040B8 MOVE.B D2,(A0)+: the fragment switch
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0540BA, 0x0540C6);                 // 0040BA BEQ.S: no fragments
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[3]);                                          // 0040BC MOVE.B D3,(A0)+
    RC_CYC(VXM_T_SWAP); swap(3);                                   // 0040BE SWAP D3
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[3]);                                          // 0040C0 MOVE.W D3,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], kFirstFragWord);  // 0040C2 MOVE.W #$00FF,(A0)
    RC_LABEL(0x0540C6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);                                           // 0040C6 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstTaskD3);  // 0040C8 MOVE.L #$05000000,D3
    RC_JSR_L(0x0540D4, rc_task_start_with_block);                    // 0040CE JSR rc_task_start_with_block

    burst_speed_dir(0xF9, false);                                    // 40D4 task 2
    RC_JSR_L(0x0540E2, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0E01);
    RC_JSR_L(0x0540F8, rc_task_start_with_block);

    burst_speed_dir(0xF6, false);                                    // 40F8 task 3
    RC_JSR_L(0x054106, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FD);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0002);
    RC_JSR_L(0x05411C, rc_task_start_with_block);

    burst_speed_dir(0xF2, false);                                    // 411C task 4
    RC_JSR_L(0x05412A, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0E03);
    RC_JSR_L(0x054140, rc_task_start_with_block);

    burst_speed_dir(0xEE, false);                                    // 4140 task 5
    RC_JSR_L(0x05414E, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FF);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0006);
    RC_JSR_L(0x054164, rc_task_start_with_block);

    burst_speed_dir(0xEA, false);                                    // 4164 task 6
    RC_JSR_L(0x054172, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0E08);
    RC_JSR_L(0x054188, rc_task_start_with_block);

    // Task 7: the base direction itself, D0 still the group.
    burst_speed_dir(0xE4, true);                                     // 4188
    burst_frag_word(0x00FD);
    burst_flags_delay(0x000A);
    RC_JSR_L(0x0541A0, rc_task_start_with_block);

    burst_speed_dir(0xDE, false);                                    // 41A0 task 8
    RC_JSR_L(0x0541AE, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0F0C);
    RC_JSR_L(0x0541C4, rc_task_start_with_block);

    burst_speed_dir(0xD8, false);                                    // 41C4 task 9
    RC_JSR_L(0x0541D2, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FF);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0E0E);
    RC_JSR_L(0x0541E8, rc_task_start_with_block);

    burst_speed_dir(0xD2, false);                                    // 41E8 task 10
    RC_JSR_L(0x0541F6, rc_random_byte);
    burst_spread();
    burst_frag_word(0x00FE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstGroup);
    burst_flags_delay(0x0F10);
    RC_JSR_L(0x05420C, rc_task_start_with_block);

    // Task 11: the base direction, task 10's flags and delay two frames later, whether or
    // not task 10 found room.
    burst_speed_dir(0xCC, true);                                     // 420C
    burst_frag_word(0x00FD);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 2);                                           // 00421A ADDQ.W #2,D3
    RC_JSR_L(0x054222, rc_task_start_with_block);                    // 421C

    RC_CYC(VXM_T_SWAP); swap(2);                                   // 004222 SWAP D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[7]);  // 004224 MOVE.L D7,D3
    RC_RTS();                                                        // 004226 RTS
}

// The spawn block of every debris object but the two per-object longs, up to the word
// +20. `advance`: A0 goes on to +22.
//   LEA (w_spawn_params).L,A0 ; MOVEQ #0,D1 ; MOVE.W D1,(A0)+ ; MOVE.W #4,(A0)+ ;
//   ADDQ.W #4,A0 ; MOVE.L D1,(A0)+ ; MOVE.B #$20,(A0)+ ; MOVE.B D1,(A0)+ ;
//   MOVE.B 30(A6),(A0)+ ; MOVE.B D1,(A0)+ ; MOVE.L D1,(A0)+ ; MOVE.W #w20,(A0)
inline void debris_block(uint32_t w20, bool advance) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(0, 4);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x20);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1));
    { const uint32_t v = RB(CPU.a[6] + kAttrHigh); move_b_m(rc_postinc(0, 1), v); }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, advance ? EA_POSTINC : EA_IND, 2));
    move_w_m(CPU.a[0], w20);
    if (advance) CPU.a[0] += 2;
}

// BSET #10,D2: the kill counts for both players.
inline void debris_shared_kill() {
    RC_CYC(vxm_t_bset_dn(true)); bset_l(2, kSharedBit);
}
// MOVE.W D2,14(A0)
inline void debris_player_word() {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kPlayerWordFromA0, CPU.d[2]);
}

// One turn's two longs from the table at the task's cursor, then the spawn's position and
// type. MOVEA.L 60(A5),A0 ; MOVE.L (A0)+,$10E7E4 ; MOVE.L (A0)+,$10E7F6 ; MOVE.L A0,60(A5) ;
//   MOVE.L 6(A6),D2 ; MOVE.L #$00950001,D3
inline void debris_entry() {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kTaskCursor));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 4));
    { const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(kDebrisFirst, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 4));
    { const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(kDebrisSecond, v); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kTaskCursor, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kDebrisTypeLong);
}

// MOVE.L #table,60(A5) ; MOVEQ #turns-1,D7
inline void debris_cursor(uint32_t table, uint32_t last) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kTaskCursor, table);
    RC_CYC(VXM_T_MOVEQ); moveq(7, last);
}

// Saves every register and the task's long +60: MOVEM.L D0-D7/A0-A6,-(A7) ; MOVE.L 60(A5),-(A7)
inline void debris_save() {
    RC_MOVEM_PUSH_L(kAllRegs);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));
    { const uint32_t v = RL(CPU.a[5] + kTaskCursor); move_l_m(rc_predec(7, 4), v); }
}
// MOVE.L (A7)+,60(A5) ; MOVEM.L (A7)+,D0-D7/A0-A6
inline void debris_restore() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));
    { const uint32_t v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[5] + kTaskCursor, v); }
    RC_MOVEM_POP_L(kAllRegs);
}

}  // namespace

// D1 = centre, D2 = fragment switch (bits 16-23) and attribute byte, D3 = fragments less
// one (high word) and colour byte; the base direction is drawn (its low six bits).
RC_ROUTINE(0x054084, rc_explosion_burst) {
    RC_JSR_L(0x05408A, rc_random_byte2);                             // 004084 JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 63);  // 00408A ANDI.W #63,D0
    RC_TAIL_CALL(burst_body);                                        // on into 408E
}

// As rc_explosion_burst with the base direction given in D0's low byte.
RC_ROUTINE(0x05408E, rc_explosion_burst_alt) {
    RC_TAIL_CALL(burst_body);
}

// Debris for the kill of the player bits in D2.w (bit 4 player 1, bit 3 player 2), each
// dropped while that player takes no part.
RC_ROUTINE(0x05490E, rc_debris_spawn_a) {
    debris_save();                                                   // 00490E MOVEM.L ; 004912 MOVE.L
    debris_block(8, false);                                          // 4916..4936
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);  // 00493A TST.W D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05493C, 0x054962);                 // 00493C BEQ.S: no player
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], kPlayer1Bit);   // 00493E BTST #4,D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054942, 0x054950);                 // 004942 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally1 + kTallyKills));  // 004944 TST.W $1017D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05494A, 0x054950);                 // 00494A BNE.S
    RC_CYC(vxm_t_bclr_dn(true)); bclr_l(2, kPlayer1Bit);   // 00494C BCLR #4,D2
    RC_LABEL(0x054950);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], kPlayer2Bit);   // 004950 BTST #3,D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054954, 0x054962);                 // 004954 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_tally2 + kTallyKills));  // 004956 TST.W $1017FA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05495C, 0x054962);                 // 00495C BNE.S
    RC_CYC(vxm_t_bclr_dn(true)); bclr_l(2, kPlayer2Bit);   // 00495E BCLR #3,D2
    RC_LABEL(0x054962);
    debris_player_word();                                            // 004962 MOVE.W D2,14(A0): +34
    debris_cursor(kDebrisTableA, 46);                                // 004966 MOVE.L ; 00496E MOVEQ
    RC_LABEL(0x054970);
    debris_entry();                                                  // 4970..4988
    RC_JSR_L(0x054994, rc_objtab_spawn);                             // 00498E JSR rc_objtab_spawn
    RC_DBRA(7, 0x054994, 0x054970);                                  // 004994 DBF D7
    debris_restore();                                                // 004998 MOVE.L ; 00499C MOVEM.L
    RC_RTS();                                                        // 0049A0 RTS
}

// Debris whose kill counts for both players (bit 10); the player word goes to block +36.
RC_ROUTINE(0x0549A2, rc_debris_spawn_b) {
    debris_save();                                                   // 0049A2 MOVEM.L ; 0049A6 MOVE.L
    debris_block(12, true);                                          // 49AA..49CA
    debris_shared_kill();                                            // 0049CE BSET #10,D2
    debris_player_word();                                            // 0049D2 MOVE.W D2,14(A0): +36
    debris_cursor(kDebrisTableB, 44);                                // 0049D6 MOVE.L ; 0049DE MOVEQ
    RC_LABEL(0x0549E0);
    debris_entry();                                                  // 49E0..49F8
    RC_JSR_L(0x054A04, rc_objtab_spawn);                             // 0049FE JSR rc_objtab_spawn
    RC_DBRA(7, 0x054A04, 0x0549E0);                                  // 004A04 DBF D7
    debris_restore();                                                // 004A08 MOVE.L ; 004A0C MOVEM.L
    RC_RTS();                                                        // 004A10 RTS
}

// As rc_debris_spawn_b with its own table and block +20, the player word at +34.
RC_ROUTINE(0x054A12, rc_debris_spawn_c) {
    debris_save();                                                   // 004A12 MOVEM.L ; 004A16 MOVE.L
    debris_block(16, false);                                         // 4A1A..4A3A
    debris_shared_kill();                                            // 004A3E BSET #10,D2
    debris_player_word();                                            // 004A42 MOVE.W D2,14(A0): +34
    debris_cursor(kDebrisTableC, 23);                                // 004A46 MOVE.L ; 004A4E MOVEQ
    RC_LABEL(0x054A50);
    debris_entry();                                                  // 4A50..4A68
    RC_JSR_L(0x054A74, rc_objtab_spawn);                             // 004A6E JSR rc_objtab_spawn
    RC_DBRA(7, 0x054A74, 0x054A50);                                  // 004A74 DBF D7
    debris_restore();                                                // 004A78 MOVE.L ; 004A7C MOVEM.L
    RC_RTS();                                                        // 004A80 RTS
}
