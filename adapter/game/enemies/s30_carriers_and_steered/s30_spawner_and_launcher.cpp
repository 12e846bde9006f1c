// Group 7's two ground spawners, neither hit-tested nor exploding, both riding the ground
// scroll without following their paths.
//
// The animated spawner shows a 16-frame closed picture and a 32-step opening, drawn as
// two mirrored halves on even frames only (the body flickers), starts one object of kind
// 0xBB at its own position as the opening ends, and then shows its open picture with
// three particles that loop around it at random places. It ends past x = -0x1000.
//
// The cycling launcher waits 16 frames, then runs a cycle of sprite animations: two
// twin sprites, an opening, a looping middle picture under which the launch picture
// runs (starting one object of kind 0xA2 48 pixels ahead of it), a hold that the motion
// freeze stops, and a closing; a new cycle follows at once while it is above x = 0x1E00.
// It ends when it leaves the ground window after once being inside it.
//
// Layout (no listing): the spawner's init runs from 0x02207A to 0x0220C4 and its update
// from 0x02210C to 0x022290, short of the particle table at 0x0222AC; the launcher's init
// fills 0x0222F6 up to its part entry at 0x022322, its update runs from 0x022332 to
// 0x0225EE, short of the animation tables at 0x022612. Library calls are JSR (xxx).L.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPosition = 6, kX = 6, kY = 8;
constexpr uint32_t kPart = 32;
// The spawner's task fields.
constexpr uint32_t kClosedWait = 22;    // byte: frames of the closed picture left
constexpr uint32_t kOpenCode = 24;      // word: the opening's current code
constexpr uint32_t kPhaseWord = 52, kPhase = 53;   // bit 0 closed, 1 opening, 2 open, 3 particles
constexpr uint32_t kParticles = kPart + 2;         // three 8-byte records in part 1's bytes +2..+25
constexpr uint32_t kParticleSize = 8, kParticleEnd = 72;
constexpr uint16_t kHalfAttr = 0x0830, kMirroredAttr = 0x0834, kHalfSize = 0x0604;
constexpr uint16_t kClosedCode = 0x95C5, kFirstOpenCode = 0x95DD, kOpenCodeStep = 24, kLastCode = 0x98DD;
constexpr uint16_t kHalfBack = 0x0C00, kHalfBelow = 0x1000;
constexpr int16_t kLeftAt = -0x1000;
constexpr uint32_t kSpawnerStart = 0xBB800000;     // kind 0xBB, object flags 0x80, path 0
constexpr uint32_t kSpawnerGroup = 5;
// The launcher's task fields.
constexpr uint32_t kFrame = 22;         // word: table offset of phases 0, 1, 2 and 6
constexpr uint32_t kStep = 24;          // word: phase 3's table offset, phase 4's count
constexpr uint32_t kWait = 26;          // byte: the opening wait
constexpr uint32_t kBeenIn = 36;        // word: 1 once inside the ground window
constexpr uint32_t kCycle = 52;         // byte: bit 7 once phase 3 has started in this cycle
constexpr uint32_t kLauncherStart = 0xA2000000;    // kind 0xA2, no flags, path 0
constexpr uint32_t kLauncherGroup = 7;
constexpr uint16_t kLaunchAhead = 0x0C00;
constexpr int16_t kLastCycleBelow = 0x1E00;


// MOVE.W #$0830,D1 ; MOVE.W code,D2 ; MOVE.W #$0604,D5: a body half's registers, the code
// a constant or the opening's word +24.
void half(uint32_t code, bool from_task) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kHalfAttr);
    if (from_task) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kOpenCode));
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, code);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kHalfSize);
}

// MOVE.W #$0834,D1 ; ADDI.W #$1000,D4: the mirrored half, 64 pixels further along y.
void mirrored_half() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kMirroredAttr);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kHalfBelow);
}

// BTST #n,53(A5) (true when set), then BTST #0,(w_frame_count+1).L (true on odd frames).
bool phase_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); return btst_b(RB(CPU.a[5] + kPhase), bit);
}
bool odd_frame() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); return btst_b(RB(w_frame_count + 1), 0);
}

// The launcher's rewrites of the sprite entry just written (the 16 bytes below A0):
// MOVE.W #v,d(A0), ADDI.W / SUBI.W #v,d(A0) on its attribute (-16), code (-14), x (-12),
// y (-10) and size (-8).
constexpr uint32_t kEntryAttr = 16, kEntryCode = 14, kEntryX = 12, kEntryY = 10, kEntrySize = 8;
void entry_set(uint32_t field, uint16_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - field, v);
}
void entry_add(uint32_t field, int32_t by) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (by >= 0) addi_w_m(CPU.a[0] - field, (uint32_t)by); else subi_w_m(CPU.a[0] - field, (uint32_t)-by);
}

// LEA (table).L,A1 ; ADDA.W offset(A5),A1 ; MOVE.W (A1)+,-14(A0) ; MOVE.W (A1)+,-8(A0) ;
// MOVE.W (A1)+,D0 ; ADD.W D0,-12(A0) ; MOVE.W (A1),D0 ; ADD.W D0,-10(A0): the code, size
// and pixel offsets of a table entry.
void entry_from_table(uint32_t table, uint32_t offset_field) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, table);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(1, RW(CPU.a[5] + offset_field));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); { const uint32_t v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[0] - kEntryCode, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); { const uint32_t v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[0] - kEntrySize, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] - kEntryX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[1]));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] - kEntryY, CPU.d[0]);
}

// LEA (table).L,A1 ; MOVE.W 22(A5),D0 ; MOVE.W 0(A1,D0.W),-14(A0): a code by word +22.
void entry_code_from_table(uint32_t table) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, table);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFrame));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[0])); move_w_m(CPU.a[0] - kEntryCode, v); }
}

// ADDQ.W #n,d(An) ; CMPI.W #end,d(An): a table offset stepped; true at its end.
bool step_at(uint32_t at, uint32_t by, uint32_t end) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(at, by);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(at), end);
    return vxm_cond(CC_EQ);
}

// BCLR #from,53(A5) ; BSET #to,53(A5): one phase over, the next begun.
void phase_to(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, from);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, to);
}

}  // namespace

// The spawner's init: part 0 from the shared entry; part 1 holds the particles, all clear;
// 16 closed frames, the opening's first code, phase 0; then the path start places both.
//   LEA ($022322).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ;
//   MOVE.L #$80000000,32(A6) ; CLR.L 36(A6) ... CLR.L 60(A6) ; MOVE.B #16,22(A5) ;
//   MOVE.W #$95DD,24(A5) ; MOVE.W #1,52(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x02207A, rc_animated_spawner_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPAWNER_PART);                                          // 207A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 2080
    RC_JSR_L(0x022088, rc_part_init_indexed);                                                  // 2082
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPart, 0x80000000);            // 2088
    for (uint32_t at = 4; at < kPart; at += 4) {                                               // 2090-20A8
        RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[6] + kPart + at);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kClosedWait, 16);              // 20AC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOpenCode, kFirstOpenCode);    // 20B2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 1);                // 20B8
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 20BE, up to 20C4
}

// The spawner's update. Scrolled with the ground; past x = -0x1000 it ends.
//   JSR (rc_world_to_screen_x).L ; CMPI.W #-$1000,6(A6) ; BGE.S on ; JMP (rc_obj_task_end).L
RC_ROUTINE(0x02210C, rc_animated_spawner_update) {
    RC_JSR_L(0x022112, rc_world_to_screen_x);                                                  // 210C
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), (uint16_t)kLeftAt);              // 2112
    RC_BCC_FWD(vxm_cond(CC_GE), 0x022118, 0x022120);                                           // 2118
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 211A
    RC_LABEL(0x022120);
    // The particles, once the spawner is open: an active one follows the view's scroll in
    // y (not the ground's in x), is drawn from its table entry and steps on even frames
    // to its end, where its word +0 is cleared; an idle one is placed at random around
    // the spawner, to be drawn from the next frame.
    //   BTST #3,53(A5) ; BEQ.S body ; LEA 34(A6),A1 ; MOVEQ #2,D7 ;
    //   lp: TST.B (A1) ; BPL.S place ; MOVE.W (w_view_y_delta).L,D0 ; SUB.W D0,6(A1) ;
    //   LEA ($0222AC).L,A0 ; ADDA.W 2(A1),A0 ; MOVE.W #$0830,D1 ; MOVE.W (A0)+,D2 ;
    //   MOVE.W (A0)+,D5 ; MOVE.W 4(A1),D3 ; ADD.W (A0)+,D3 ; MOVE.W 6(A1),D4 ;
    //   ADD.W (A0),D4 ; JSR (rc_sprite_add_regs).L ; BTST #0,(w_frame_count+1).L ;
    //   BNE.S next ; ADDQ.W #8,2(A1) ; CMPI.W #72,2(A1) ; BNE.S next ; CLR.W (A1) ;
    //   BRA.S next ; place: ORI.B #$80,(A1) ; CLR.W 2(A1) ; MOVE.L 6(A6),4(A1) ;
    //   JSR (rc_random_word).L ; ASR.W #2,D0 ; ADD.W D0,4(A1) ; JSR (rc_random_word).L ;
    //   ASR.W #2,D0 ; ADD.W D0,6(A1) ; next: ADDQ.W #8,A1 ; DBRA D7,lp
    RC_BCC_FWD(!phase_bit(3), 0x022126, 0x0221A6);                                             // 2120
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kParticles);                                  // 2128
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                          // 212C
    RC_LABEL(0x02212E);
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[1]));                                         // 212E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x022130, 0x02217A);                                           // 2130
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                      // 2132
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[1] + 6, CPU.d[0]);                      // 2138
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPAWNER_PARTICLES);                                     // 213C
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[1] + 2));                                // 2142
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kHalfAttr);                                // 2146
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(2, RW(rc_postinc(0, 2)));                 // 214A
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(5, RW(rc_postinc(0, 2)));                 // 214C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[1] + 4));                         // 214E
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(3, RW(rc_postinc(0, 2)));                    // 2152
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[1] + 6));                         // 2154
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(4, RW(CPU.a[0]));                                // 2158
    RC_JSR_L(0x022160, rc_sprite_add_regs);                                                    // 215A
    RC_BCC_FWD(odd_frame(), 0x022168, 0x0221A0);                                               // 2160
    RC_BCC_FWD(!step_at(CPU.a[1] + 2, 8, kParticleEnd), 0x022174, 0x0221A0);                // 216A
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);                                           // 2176
    RC_BRA_FWD(0x022178, 0x0221A0);                                                            // 2178
    RC_LABEL(0x02217A);
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[1], 0x80);                                    // 217A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] + 2);                                       // 217E
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                     // 2182
    { const uint32_t v = RL(CPU.a[6] + kPosition); move_l_m(CPU.a[1] + 4, v); }
    RC_JSR_L(0x02218E, rc_random_word);                                                        // 2188
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                                    // 218E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + 4, CPU.d[0]);                      // 2190
    RC_JSR_L(0x02219A, rc_random_word);                                                        // 2194
    RC_CYC(vxm_t_shift(2, 2)); asr_w(0, 2);                                                    // 219A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + 6, CPU.d[0]);                      // 219C
    RC_LABEL(0x0221A0);
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(1, kParticleSize);                                    // 21A0
    RC_DBRA(7, 0x0221A2, 0x02212E);                                                            // 21A2
    RC_LABEL(0x0221A6);
    // The body, its first half 48 pixels back and 64 up from the position; each phase
    // draws its halves on even frames only.
    //   body: MOVE.W 6(A6),D3 ; SUBI.W #$C00,D3 ; MOVE.W 8(A6),D4 ; SUBI.W #$1000,D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                       // 21A6
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kHalfBack);                                        // 21AA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                       // 21AE
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kHalfBelow);                                       // 21B2
    // Open: the last picture.
    //   BTST #2,53(A5) ; BEQ.S p1 ; BTST #0,(w_frame_count+1).L ; BNE.S p1 ; halves 0x98DD
    RC_BCC_FWD(!phase_bit(2), 0x0221BC, 0x0221E8);                                             // 21B6
    RC_BCC_FWD(odd_frame(), 0x0221C6, 0x0221E8);                                               // 21BE
    half(kLastCode, false);                                                                    // 21C8
    RC_JSR_L(0x0221DA, rc_sprite_add_regs);                                                    // 21D4
    mirrored_half();                                                                           // 21DA
    RC_JSR_L(0x0221E8, rc_sprite_add_regs);                                                    // 21E2
    RC_LABEL(0x0221E8);
    // Opening: the halves of word +24, which steps by 24; at the last code the spawner is
    // open, its particles run, and one object of kind 0xBB starts at its position (D1 and
    // D2 go as the halves left them; a full group starts none, and none later).
    //   p1: BTST #1,53(A5) ; BEQ.S p0 ; BTST #0,(w_frame_count+1).L ; BNE.S p0 ;
    //   halves 24(A5) ; ADDI.W #24,24(A5) ; CMPI.W #$98DD,24(A5) ; BNE.S p0 ;
    //   BCLR #1,53(A5) ; ORI.B #$0C,53(A5) ; MOVE.L 6(A6),(w_spawn_params).L ; MOVEQ #5,D0 ;
    //   MOVE.L #$BB800000,D3 ; JSR (rc_task_start_with_block).L
    RC_BCC_FWD(!phase_bit(1), 0x0221EE, 0x02224A);                                             // 21E8
    RC_BCC_FWD(odd_frame(), 0x0221F8, 0x02224A);                                               // 21F0
    half(0, true);                                                                             // 21FA
    RC_JSR_L(0x02220C, rc_sprite_add_regs);                                                    // 2206
    mirrored_half();                                                                           // 220C
    RC_JSR_L(0x02221A, rc_sprite_add_regs);                                                    // 2214
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kOpenCode, kOpenCodeStep);             // 221A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kOpenCode), kLastCode);               // 2220
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022226, 0x02224A);                                           // 2226
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, 1);                      // 2228
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhase, 0x0C);                           // 222E
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));                                                    // 2234
    { const uint32_t v = RL(CPU.a[6] + kPosition); move_l_m(w_spawn_params, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSpawnerGroup);                                              // 223C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSpawnerStart);                            // 223E
    RC_JSR_L(0x02224A, rc_task_start_with_block);                                              // 2244
    RC_LABEL(0x02224A);
    // Closed: its picture on even frames; 16 frames counted on every frame.
    //   p0: BTST #0,53(A5) ; BEQ.S rts ; BTST #0,(w_frame_count+1).L ; BNE.S count ;
    //   halves 0x95C5 ; count: SUBQ.B #1,22(A5) ; BNE.S rts ; BCLR #0,53(A5) ;
    //   BSET #1,53(A5) ; rts: RTS
    RC_BCC_FWD(!phase_bit(0), 0x022250, 0x02228E);                                             // 224A
    RC_BCC_FWD(odd_frame(), 0x02225A, 0x02227C);                                               // 2252
    half(kClosedCode, false);                                                                  // 225C
    RC_JSR_L(0x02226E, rc_sprite_add_regs);                                                    // 2268
    mirrored_half();                                                                           // 226E
    RC_JSR_L(0x02227C, rc_sprite_add_regs);                                                    // 2276
    RC_LABEL(0x02227C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kClosedWait, 1);                        // 227C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022280, 0x02228E);                                           // 2280
    phase_to(0, 1);                                                                            // 2282
    RC_LABEL(0x02228E);
    RC_RTS();                                                                                  // 228E
}

// The launcher's init: its one part from the shared entry, the offsets 0, the 16-frame
// wait; then the path start places it.
//   LEA ($022322).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; MOVE.W #$1010,26(A5) ; CLR.W 36(A5) ; MOVE.W #$20,52(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x0222F6, rc_cycling_launcher_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPAWNER_PART);                                          // 22F6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 22FC
    RC_JSR_L(0x022304, rc_part_init_indexed);                                                  // 22FE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 2304
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                                   // 2308
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWait, 0x1010);                // 230C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBeenIn);                                 // 2312
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 0x20);             // 2316
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 231C, up to 2322
}

// The launcher's update. Scrolled with the ground; outside the ground window it ends
// once it has been inside, else it waits to scroll in.
//   JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
//   TST.W 36(A5) ; BEQ.S wait ; JMP (rc_obj_task_end).L ; in: MOVE.W #1,36(A5)
RC_ROUTINE(0x022332, rc_cycling_launcher_update) {
    RC_JSR_L(0x022338, rc_world_to_screen_x);                                                  // 2332
    RC_JSR_L(0x02233E, rc_ground_window_test);                                                 // 2338
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02233E, 0x02234C);                                           // 233E
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kBeenIn));                               // 2340
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x022344, 0x022352);                                           // 2344
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 2346
    RC_LABEL(0x02234C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBeenIn, 1);                   // 234C
    RC_LABEL(0x022352);
    // The opening wait, counted every frame; its last frame already runs phase 0.
    //   wait: BTST #5,53(A5) ; BEQ.S p4 ; SUBQ.B #1,26(A5) ; BNE.S p4 ; BCLR #5,53(A5) ;
    //   BSET #0,53(A5)
    RC_BCC_FWD(!phase_bit(5), 0x022358, 0x02236C);                                             // 2352
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);                              // 235A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02235E, 0x02236C);                                           // 235E
    phase_to(5, 0);                                                                            // 2360
    RC_LABEL(0x02236C);
    // Phase 4, the hold, on even frames: its picture; the count stands while the motion
    // freeze holds; after 16 steps phase 6 begins (this frame) and phase 2 is over.
    //   p4: BTST #4,53(A5) ; BEQ.S p3 ; BTST #0,(w_frame_count+1).L ; BNE.S p3 ;
    //   JSR (rc_sprite_add_obj).L ; MOVE.W #$3230,-16(A0) ; MOVE.W #$AFDA,-14(A0) ;
    //   ADDI.W #16,-12(A0) ; SUBI.W #40,-10(A0) ; MOVE.W #$0505,-8(A0) ;
    //   TST.W (w_motion_freeze).L ; BNE.S p3 ; ADDQ.W #1,24(A5) ; CMPI.W #16,24(A5) ;
    //   BNE.S p3 ; BCLR #4,53(A5) ; BSET #6,53(A5) ; CLR.W 24(A5) ; CLR.W 22(A5) ;
    //   BCLR #2,53(A5)
    RC_BCC_FWD(!phase_bit(4), 0x022372, 0x0223D0);                                             // 236C
    RC_BCC_FWD(odd_frame(), 0x02237C, 0x0223D0);                                               // 2374
    RC_JSR_L(0x022384, rc_sprite_add_obj);                                                     // 237E
    entry_set(kEntryAttr, 0x3230);                                                             // 2384
    entry_set(kEntryCode, 0xAFDA);                                                             // 238A
    entry_add(kEntryX, 16);                                                                    // 2390
    entry_add(kEntryY, -40);                                                                   // 2396
    entry_set(kEntrySize, 0x0505);                                                             // 239C
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 23A2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0223A8, 0x0223D0);                                           // 23A8
    RC_BCC_FWD(!step_at(CPU.a[5] + kStep, 1, 16), 0x0223B4, 0x0223D0);                         // 23AA
    phase_to(4, 6);                                                                            // 23B6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                                   // 23C2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 23C6
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, 2);                      // 23CA
    RC_LABEL(0x0223D0);
    // Phase 3, the launch, every frame from its table; stepped on even frames; after 16
    // steps the hold begins and one object of kind 0xA2 starts 48 pixels further along x
    // (a full group starts none; the cycle goes on).
    //   p3: BTST #3,53(A5) ; BEQ.S p6 ; JSR (rc_sprite_add_obj).L ; MOVE.W #$3230,-16(A0) ;
    //   entry from ($022676) + 24(A5) ; BTST #0,(w_frame_count+1).L ; BNE.S p6 ;
    //   ADDQ.W #8,24(A5) ; CMPI.W #128,24(A5) ; BNE.S p6 ; BCLR #3,53(A5) ;
    //   BSET #4,53(A5) ; CLR.W 24(A5) ; MOVE.L 6(A6),(w_spawn_params).L ;
    //   ADDI.W #$C00,(w_spawn_params).L ; MOVEQ #7,D0 ; MOVE.L #$A2000000,D3 ;
    //   JSR (rc_task_start_with_block).L
    RC_BCC_FWD(!phase_bit(3), 0x0223D6, 0x022446);                                             // 23D0
    RC_JSR_L(0x0223DE, rc_sprite_add_obj);                                                     // 23D8
    entry_set(kEntryAttr, 0x3230);                                                             // 23DE
    entry_from_table(LAUNCHER_PHASE3, kStep);                                                  // 23E4-2401
    RC_BCC_FWD(odd_frame(), 0x02240A, 0x022446);                                               // 2402
    RC_BCC_FWD(!step_at(CPU.a[5] + kStep, 8, 128), 0x022416, 0x022446);                        // 240C
    phase_to(3, 4);                                                                            // 2418
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                                   // 2424
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));                                                    // 2428
    { const uint32_t v = RL(CPU.a[6] + kPosition); move_l_m(w_spawn_params, v); }
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_spawn_params, kLaunchAhead);                    // 2430
    RC_CYC(VXM_T_MOVEQ); moveq(0, kLauncherGroup);                                             // 2438
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kLauncherStart);                           // 243A
    RC_JSR_L(0x022446, rc_task_start_with_block);                                              // 2440
    RC_LABEL(0x022446);
    // Phase 6, the closing, on even frames from its table; at its end the launcher ends
    // below x = 0x1E00, else the next cycle begins with phase 0 (this frame).
    //   p6: BTST #6,53(A5) ; BEQ.S p2 ; BTST #0,(w_frame_count+1).L ; BNE.S p2 ;
    //   JSR (rc_sprite_add_obj).L ; MOVE.W #$1A30,-16(A0) ; entry from ($0226F6) + 22(A5) ;
    //   ADDQ.W #8,22(A5) ; CMPI.W #72,22(A5) ; BNE.S p2 ; CMPI.W #$1E00,6(A6) ;
    //   BGE.S again ; JMP (rc_obj_task_end).L ; again: CLR.W 22(A5) ; MOVE.W #1,52(A5)
    RC_BCC_FWD(!phase_bit(6), 0x02244C, 0x0224A6);                                             // 2446
    RC_BCC_FWD(odd_frame(), 0x022456, 0x0224A6);                                               // 244E
    RC_JSR_L(0x02245E, rc_sprite_add_obj);                                                     // 2458
    entry_set(kEntryAttr, 0x1A30);                                                             // 245E
    entry_from_table(LAUNCHER_PHASE6, kFrame);                                                 // 2464-2481
    RC_BCC_FWD(!step_at(CPU.a[5] + kFrame, 8, 72), 0x02248C, 0x0224A6);                        // 2482
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), (uint16_t)kLastCycleBelow);      // 248E
    RC_BCC_FWD(vxm_cond(CC_GE), 0x022494, 0x02249C);                                           // 2494
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 2496
    RC_LABEL(0x02249C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 249C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 1);                // 24A0
    RC_LABEL(0x0224A6);
    // Phase 2, the middle picture, on even frames; at its 20th entry phase 3 starts (once
    // a cycle) and it repeats its entries 12-19.
    //   p2: BTST #2,53(A5) ; BEQ.S p1 ; BTST #0,(w_frame_count+1).L ; BNE.S p1 ;
    //   JSR (rc_sprite_add_obj).L ; MOVE.W #$1A30,-16(A0) ; LEA ($02264E).L,A1 ;
    //   MOVE.W 22(A5),D0 ; MOVE.W 0(A1,D0.W),-14(A0) ; SUBI.W #24,-12(A0) ;
    //   SUBI.W #24,-10(A0) ; MOVE.W #$0303,-8(A0) ; ADDQ.W #2,22(A5) ; CMPI.W #40,22(A5) ;
    //   BNE.S p1 ; BSET #7,52(A5) ; BNE.S rep ; BSET #3,53(A5) ; rep: MOVE.W #24,22(A5)
    RC_BCC_FWD(!phase_bit(2), 0x0224AC, 0x022506);                                             // 24A6
    RC_BCC_FWD(odd_frame(), 0x0224B6, 0x022506);                                               // 24AE
    RC_JSR_L(0x0224BE, rc_sprite_add_obj);                                                     // 24B8
    entry_set(kEntryAttr, 0x1A30);                                                             // 24BE
    entry_code_from_table(LAUNCHER_PHASE2);                                                    // 24C4-24D3
    entry_add(kEntryX, -24);                                                                   // 24D4
    entry_add(kEntryY, -24);                                                                   // 24DA
    entry_set(kEntrySize, 0x0303);                                                             // 24E0
    RC_BCC_FWD(!step_at(CPU.a[5] + kFrame, 2, 40), 0x0224F0, 0x022506);                        // 24E6
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, 7);                      // 24F2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0224F8, 0x022500);                                           // 24F8
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, 3);                      // 24FA
    RC_LABEL(0x022500);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrame, 24);                   // 2500
    RC_LABEL(0x022506);
    // Phase 1, the opening, every frame: 15 entries.
    //   p1: BTST #1,53(A5) ; BEQ.S p0 ; JSR (rc_sprite_add_obj).L ; MOVE.W #$0830,-16(A0) ;
    //   LEA ($022630).L,A1 ; MOVE.W 22(A5),D0 ; MOVE.W 0(A1,D0.W),-14(A0) ;
    //   SUBI.W #25,-12(A0) ; SUBI.W #16,-10(A0) ; MOVE.W #$0102,-8(A0) ; ADDQ.W #2,22(A5) ;
    //   CMPI.W #30,22(A5) ; BNE.S p0 ; BCLR #1,53(A5) ; BSET #2,53(A5) ; CLR.W 22(A5)
    RC_BCC_FWD(!phase_bit(1), 0x02250C, 0x022558);                                             // 2506
    RC_JSR_L(0x022514, rc_sprite_add_obj);                                                     // 250E
    entry_set(kEntryAttr, 0x0830);                                                             // 2514
    entry_code_from_table(LAUNCHER_PHASE1);                                                    // 251A-2529
    entry_add(kEntryX, -25);                                                                   // 252A
    entry_add(kEntryY, -16);                                                                   // 2530
    entry_set(kEntrySize, 0x0102);                                                             // 2536
    RC_BCC_FWD(!step_at(CPU.a[5] + kFrame, 2, 30), 0x022546, 0x022558);                        // 253C
    phase_to(1, 2);                                                                            // 2548
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 2554
    RC_LABEL(0x022558);
    // Phase 0, every frame: two sprites of one code, their y offsets by the stage
    // counter's band (each bound a signed greater-than: 80, 128 and 152 take the lower
    // band's).
    //   p0: BTST #0,53(A5) ; BEQ.W rts ; LEA ($022612).L,A1 ; MOVE.W 22(A5),D0 ;
    //   MOVE.W 0(A1,D0.W),D2 ; MOVEQ #43,D7 ; MOVEQ #51,D6 ; MOVE.W (w_bg_counter).L,D0 ;
    //   CMPI.W #80,D0 ; BLE.S set ; CMPI.W #128,D0 ; BLE.S low ; CMPI.W #152,D0 ;
    //   BLE.S set ; low: MOVEQ #-27,D7 ; MOVEQ #-35,D6 ;
    //   set: JSR (rc_sprite_add_obj).L ; MOVE.W #$0A30,-16(A0) ; MOVE.W D2,-14(A0) ;
    //   SUBI.W #9,-12(A0) ; SUB.W D7,-10(A0) ; MOVE.W #$0101,-8(A0) ;
    //   JSR (rc_sprite_add_obj).L ; MOVE.W #$0A30,-16(A0) ; MOVE.W D2,-14(A0) ;
    //   SUBI.W #54,-12(A0) ; SUB.W D6,-10(A0) ; MOVE.W #$0101,-8(A0) ; ADDQ.W #2,22(A5) ;
    //   CMPI.W #30,22(A5) ; BNE.S rts ; BCLR #0,53(A5) ; BSET #1,53(A5) ; CLR.W 22(A5) ;
    //   rts: RTS
    RC_BCCW_FWD(!phase_bit(0), 0x02255E, 0x0225EC);                                            // 2558
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, LAUNCHER_PHASE0);                                       // 2562
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFrame));                   // 2568
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));         // 256C
    RC_CYC(VXM_T_MOVEQ); moveq(7, 43);                                                         // 2570
    RC_CYC(VXM_T_MOVEQ); moveq(6, 51);                                                         // 2572
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_bg_counter));                        // 2574
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 80);                                        // 257A
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02257E, 0x022590);                                           // 257E
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 128);                                       // 2580
    RC_BCC_FWD(vxm_cond(CC_LE), 0x022584, 0x02258C);                                           // 2584
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 152);                                       // 2586
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02258A, 0x022590);                                           // 258A
    RC_LABEL(0x02258C);
    RC_CYC(VXM_T_MOVEQ); moveq(7, -27);                                                        // 258C
    RC_CYC(VXM_T_MOVEQ); moveq(6, -35);                                                        // 258E
    RC_LABEL(0x022590);
    RC_JSR_L(0x022596, rc_sprite_add_obj);                                                     // 2590
    entry_set(kEntryAttr, 0x0A30);                                                             // 2596
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryCode, CPU.d[2]);          // 259C
    entry_add(kEntryX, -9);                                                                    // 25A0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[0] - kEntryY, CPU.d[7]);                // 25A6
    entry_set(kEntrySize, 0x0101);                                                             // 25AA
    RC_JSR_L(0x0225B6, rc_sprite_add_obj);                                                     // 25B0
    entry_set(kEntryAttr, 0x0A30);                                                             // 25B6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - kEntryCode, CPU.d[2]);          // 25BC
    entry_add(kEntryX, -54);                                                                   // 25C0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[0] - kEntryY, CPU.d[6]);                // 25C6
    entry_set(kEntrySize, 0x0101);                                                             // 25CA
    RC_BCC_FWD(!step_at(CPU.a[5] + kFrame, 2, 30), 0x0225DA, 0x0225EC);                        // 25D0
    phase_to(0, 1);                                                                            // 25DC
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 25E8
    RC_LABEL(0x0225EC);
    RC_RTS();                                                                                  // 25EC
}
