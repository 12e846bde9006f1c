// The large spiral-volley enemy: sixteen parts that ride a stage path, arm after a
// countdown, close in by a phase table and fire two-armed spiral volleys of fifteen fine
// bullets from the gun (part 1) while two sprites turn and three flicker on odd frames.
// Five parts (0, 3, 4, 11, 12) take hits; a frame's damage is the deepest of their drops,
// taken from a long vitality. When the movement script sets the body's speed byte to 9
// the enemy stops firing, turns invulnerable and opens again; it ends once it has been
// outside the exit zone (x >= 0x8000, y < 0x3C00) and comes into it. At the end of its
// vitality it pays 10000 points and becomes a wreck that keeps every enemy bullet
// cancelled, drifts to lower x, throws explosions and debris, shakes as it is drawn and
// ends in a final blast (a large explosion task) or when it drifts off at x 0xA000..0xDBFF.
// While it exists w_large_enemy_present is 1.
//
// Layout (no listing): every call into the library is JSR (xxx).L, the jumps into it
// JMP (xxx).L, and the ROM tables are loaded by absolute LEA. The init ends 2 bytes
// before its template; the update (the living frame, then the wreck from 0x01569E) ends
// at 0x01592A, 148 bytes before the phase tables.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 15;             // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kVitality = 22, kArmCount = 26, kPhaseWait = 30, kPhaseReload = 31;
constexpr uint32_t kFireMark = 32, kOpening = 34, kFiring = 36, kSinkSpeed = 38;
constexpr uint32_t kLeaving = 42, kExitArmed = 44, kFinalStage = 46, kFinalCount = 48;
constexpr uint32_t kTurning = 50, kOpened = 52, kSpawnList = 54, kPartsPtr = 6;
// PartRecord
constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPos = 6, kSpeed = 26, kBlastColour = 30;
constexpr uint32_t kFireWait = 18;          // part 1, byte
constexpr uint32_t kArms = 24;              // part 1, bytes: the two arm directions (256 steps)
constexpr uint32_t kTurnWait = 24;          // parts 9 and 10, word
constexpr uint32_t kPhase = 28;             // part 4, word: the phase index

constexpr uint32_t kHittable[5] = {0, 3, 4, 11, 12};
constexpr uint32_t kArmed = 0xE1, kNormal = 33, kKilled = 34, kFlashIdle = 0x21, kFlashXor = 0x33;
constexpr uint32_t kDarkBelow = 0x12FF, kArmedVitality = 0x4C00, kFullHp = 0x7FFF;
constexpr uint32_t kTurnFirst = 0x820D, kTurnPast = 0x824D;

// Part n of the object, A6 = part 0.
constexpr uint32_t at(uint32_t n, uint32_t field) { return kPart * n + field; }

// The init's code for a turning sprite from an arm direction in D0.b: one of sixteen
// frames four codes apart, the direction rounded to the nearest sixteenth.
//   MOVE.B D0,d(A6) ; ADDQ.B #8,D0 ; LSR.B #2,D0 ; ANDI.W #$3C,D0 ; ADDI.W #$820D,D0 ;
//   MOVE.W D0,d(A6)
void arm_and_frame(uint32_t arm, uint32_t code) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + arm, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 8);
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(0, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kTurnFirst);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + code, CPU.d[0]);
}

// Five writes of one form to the hittable parts: ANDI.B #$E3 to their status bytes,
// MOVE.B #imm to them, or MOVE.W #$7FFF to their hit points. Part 0's byte is (A6).
void hittable_status_and(uint32_t mask) {
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], mask);
    for (int i = 1; i < 5; ++i) { RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + at(kHittable[i], 0), mask); }
}
void hittable_status_set(uint32_t from, uint32_t value) {
    for (int i = (int)from; i < 5; ++i) {
        RC_CYC(vxm_t_move(EA_IMM, i == 0 ? EA_IND : EA_D16, 1)); move_b_m(CPU.a[6] + at(kHittable[i], 0), value);
    }
}
void hittable_hp_full() {
    for (uint32_t n : kHittable) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + at(n, PartRecord::hit_points), kFullHp);
    }
}

// The phase offsets, with `base` the offset of part 0 from A6: parts 11 and 12 move
// apart in y by the word table, parts 5 and 6 by the two-word table (same x step,
// mirrored y step), both indexed by part 4's phase index.
//   MOVE.W k(A6),D0 ; LEA (SPIRAL_PHASE_Y).L,A0 ; MOVE.W 0(A0,D0.W),D1 ; ADD.W D1,y11(A6) ;
//   SUB.W D1,y12(A6) ; LEA (SPIRAL_PHASE_XY).L,A0 ; ADD.W D0,D0 ; MOVE.W 0(A0,D0.W),D1 ;
//   MOVE.W 2(A0,D0.W),D2 ; ADD.W D1,x5(A6) ; ADD.W D1,x6(A6) ; ADD.W D2,y5(A6) ; SUB.W D2,y6(A6)
void phase_offsets(uint32_t base) {
    const uint32_t p0 = CPU.a[6] + base;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(p0 + at(4, kPhase)));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_PHASE_Y);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + (uint32_t)(int16_t)CPU.d[0]));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(p0 + at(11, PartRecord::y), CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(p0 + at(12, PartRecord::y), CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_PHASE_XY);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + (uint32_t)(int16_t)CPU.d[0]));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[0] + 2 + (uint32_t)(int16_t)CPU.d[0]));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(p0 + at(5, PartRecord::x), CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(p0 + at(6, PartRecord::x), CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(p0 + at(5, PartRecord::y), CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(p0 + at(6, PartRecord::y), CPU.d[2]);
}

// The frame's colour when nothing flashes: 33, or 0 on two frames of every sixteen
// once the vitality is down to 0x12FF (unsigned).
//   MOVEQ #33,D4 ; CMPI.L #$12FF,22(A5) ; BHI.S colour ; MOVE.W (w_frame_count).L,D0 ;
//   ANDI.W #14,D0 ; BNE.S colour ; MOVEQ #0,D4
void normal_colour() {
    RC_CYC(VXM_T_MOVEQ); moveq(4, (int32_t)kNormal);
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kDarkBelow);
    if (RC_BCC_FOLDED(vxm_cond(CC_HI))) return;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 14);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
}

// LEA 32(A6),A6: on to the next part.
inline void next_part() { RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart); }

// One turning sprite's step (A6 = part 9 or 10): while the object turns and nothing
// freezes, a new frame every second frame, the sixteen codes from 0x820D in a ring.
//   TST.W 50(A5) ; BEQ.S draw ; TST.W (w_motion_freeze).L ; BNE.S draw ;
//   TST.W (w_bullet_hold).L ; BNE.S draw ; SUBQ.W #1,24(A6) ; BCC.S draw ;
//   MOVE.W #1,24(A6) ; ADDQ.W #4,4(A6) ; CMPI.W #$824D,4(A6) ; BNE.S draw ;
//   MOVE.W #$820D,4(A6)
void turn_step() {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTurning));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTurnWait, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTurnWait, 1);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kTurnPast);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kTurnFirst);
}

// A flicker sprite's next code (the word at A6 + `code`): four codes from `first`.
//   ADDQ.W #4,d(A6) ; CMPI.W #past,d(A6) ; BNE.S + ; MOVE.W #first,d(A6)
void flicker_step(uint32_t code, uint32_t first) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + code, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + code), first + 16);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + code, first);
}

// A random spread of the wreck's spawns: D0.w := a random word halved (arithmetic), then
// added to the position's x word in `dn` (y keeps its own word, no carry either way).
//   ASR.W #1,D0 ; SWAP Dn ; ADD.W D0,Dn ; SWAP Dn
void spread_x(int dn) {
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);
    RC_CYC(VXM_T_SWAP); swap(dn);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(dn, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(dn);
}

// One axis of the shake: the word at A6 + `field` += 8 x the random byte in D0 (signed).
//   EXT.W D0 ; ASL.W #3,D0 ; ADD.W D0,d(A6)
void shake_axis(uint32_t field) {
    RC_CYC(VXM_T_EXT); ext_w(0);
    RC_CYC(vxm_t_shift(2, 3)); asl_w(0, 3);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + field, CPU.d[0]);
}

// The wreck's frame (from 0x01569E).
void wreck_frame(RC_TAIL_SCOPE);

}  // namespace

// The init: sixteen parts from the template, the spawn list behind it, the type's words
// +22..+53, the enemy's palette, the large-enemy flag, two random arm directions with
// their turning sprites' first frames, and the path start, whose return ends the init.
// A task with fewer than sixteen cells ends at once (its writes would land in other
// objects' cells).
//   MOVEA.L A6,A1 ; LEA (SPIRAL_TEMPLATE).L,A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   LEA 22(A5),A0 ; MOVE.L #$7FFFFFFF,(A0)+ ; MOVE.L #$008A0000,(A0)+ ;
//   MOVE.L #$80FF400E,(A0)+ ; CLR.L (A0)+ ; MOVE.L #$001000A0,(A0)+ ; CLR.L (A0)+ ;
//   CLR.L (A0)+ ; CLR.L (A0)+ ; LEA (SPIRAL_PALETTE).L,A0 ; JSR (rc_palette_load).L ;
//   MOVE.W #1,(w_large_enemy_present).L ; JSR (rc_random_byte2).L ; (part 1 byte +24,
//   part 9's code) ; JSR (rc_random_byte2).L ; (part 1 byte +25, part 10's code) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x014E5E, rc_spiral_volley_enemy_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                           // 4E5E
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_TEMPLATE);                                 // 4E60
    RC_JSR_L(0x014E6C, rc_part_setup);                                                   // 4E66
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);    // 4E6C
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kVitality);                            // 4E70
    for (uint32_t v : {0x7FFFFFFFu, 0x008A0000u, 0x80FF400Eu, 0u, 0x001000A0u, 0u, 0u, 0u}) {   // 4E74-4E93
        if (v != 0) {
            RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), v);
        } else {
            RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
        }
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_PALETTE);                                  // 4E94
    RC_JSR_L(0x014EA0, rc_palette_load);                                                 // 4E9A
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_enemy_present, 1);         // 4EA0
    RC_JSR_L(0x014EAE, rc_random_byte2);                                                 // 4EA8
    arm_and_frame(at(1, kArms), at(9, kCode));                                           // 4EAE-4EC1
    RC_JSR_L(0x014EC8, rc_random_byte2);                                                 // 4EC2
    arm_and_frame(at(1, kArms + 1), at(10, kCode));                                      // 4EC8-4EDB
    RC_JMP_TAIL(rc_motion_path_start);                                                   // 4EDC
}

// The update. A destroyed body (byte +1 bit 7) runs the wreck's frame.
RC_ROUTINE(0x015114, rc_spiral_volley_enemy_update) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 5114
    RC_BCCW_BODY(vxm_cond(CC_MI), 0x015118, 0x01569E, wreck_frame);
    RC_JSR_L(0x015122, rc_motion_script_run);                                            // 511C

    // The exit zone ends the object only after it has been outside it once.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), 0x8000);         // 5122
    RC_BCC_FWD(vxm_cond(CC_CS), 0x015128, 0x015144);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::y), 0x3C00);         // 512A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x015130, 0x015144);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kExitArmed));                     // 5132
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x015136, 0x01514A);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);                      // 5138
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 513E
    RC_LABEL(0x015144);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kExitArmed, 1);           // 5144
    RC_LABEL(0x01514A);

    // The arming countdown runs on unfrozen frames; at 58 the arming fade starts, at 0
    // the five parts become hittable with full hit points and the vitality 0x4C00.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 514A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015150, 0x0151C8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kArmCount));                      // 5152
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x015156, 0x0151C8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kArmCount, 1);                   // 5158
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01515C, 0x0151B4);
    hittable_status_set(0, kArmed);                                                      // 515E-5179
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kArmedVitality);   // 517A
    hittable_hp_full();                                                                  // 5182-519F
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kColour);                              // 51A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                                   // 51A4
    RC_LABEL(0x0151A6);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], kNormal);                  // 51A6
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                        // 51AA
    RC_DBRA(0, 0x0151AE, 0x0151A6);
    RC_BRA_FWD(0x0151B2, 0x0151C8);
    RC_LABEL(0x0151B4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kArmCount), 58);                // 51B4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0151BA, 0x0151C8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_FADE_ARM);                                 // 51BC
    RC_JSR_L(0x0151C8, rc_fade_start_04);                                                // 51C2
    RC_LABEL(0x0151C8);

    // Hits. A leaving enemy drops them; otherwise the speed byte 9 starts the leaving,
    // and the five parts' marks are scored, and after arming they flash the colour and
    // cost the deepest drop of their hit points. D4 carries the frame's colour.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kLeaving));                       // 51C8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0151CC, 0x01520A);
    hittable_status_and(0xE3);                                                           // 51CE-51E9
    hittable_hp_full();                                                                  // 51EA-5207
    RC_BRA_FWD(0x015208, 0x015322);
    RC_LABEL(0x01520A);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 9);                    // 520A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015210, 0x015224);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOpening, 0x00010000);    // 5212
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLeaving, 1);             // 521A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurning);                         // 5220
    RC_LABEL(0x015224);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                 // 5224
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(0, RB(CPU.a[6]));                      // 5226
    for (int i = 1; i < 5; ++i) {                                                        // 5228-5237
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + at(kHittable[i], 0)));
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(1, CPU.d[0]);                              // 5238
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01523A, 0x015322);
    hittable_status_and(0xE3);                                                           // 523C-5257
    RC_JSR_L(0x01525E, rc_kill_award);                                                   // 5258
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kArmCount));                      // 525E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015262, 0x015322);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kColour));            // 5264
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015268, 0x01526C);
    RC_CYC(VXM_T_MOVEQ); moveq(4, (int32_t)kFlashIdle);                                  // 526A
    RC_LABEL(0x01526C);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(4, kFlashXor);                                  // 00526C EORI.B #$33,D4
    // The smallest hit points of the five (unsigned): CMP.W d(A6),D2 ; BLS.S + ; MOVE.W d(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::hit_points));   // 5270
    for (int i = 1; i < 5; ++i) {                                                        // 5274-529B
        const uint32_t hp = CPU.a[6] + at(kHittable[i], PartRecord::hit_points);
        RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(hp));
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(hp));
        }
    }
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 529C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kFullHp);                           // 529E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(3, CPU.d[2]);                              // 52A2
    hittable_hp_full();                                                                  // 52A4-52C1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[3]);       // 52C2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0152C6, 0x01533C);

    // Destroyed: 10000 points to the hitters, the five parts unhittable and the body
    // marked destroyed, the destruction fade, all enemy bullets cancelled and a burst.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);                        // 52C8
    RC_JSR_L(0x0152D4, rc_score_award);                                                  // 52CE
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                   // 52D4
    hittable_status_set(1, 0x80);                                                        // 52D8-52EF
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_FADE_KILL);                                // 52F0
    RC_JSR_L(0x0152FC, rc_fade_start_04);                                                // 52F6
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                   // 52FC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPos));               // 5304
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x00010030);                        // 5308
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x00030000);                        // 530E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kBlastColour));       // 5314
    RC_JSR_L(0x01531E, rc_explosion_burst);                                              // 5318
    RC_CYC(VXM_T_MOVEQ); moveq(4, (int32_t)kKilled);                                     // 531E
    RC_BRA_FWD(0x015320, 0x01533C);
    RC_LABEL(0x015322);
    normal_colour();                                                                     // 5322-533B
    RC_LABEL(0x01533C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kColour);                              // 533C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                                   // 5340
    RC_LABEL(0x015342);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[4]);                 // 5342
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                        // 5344
    RC_DBRA(0, 0x015348, 0x015342);

    // The spawn list falls due with the vitality; the parts follow the body.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));          // 534C
    RC_JSR_L(0x015356, rc_spawn_list_step_l);                                            // 5350
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));               // 5356
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + at(1, kPos));                          // 535A
    RC_CYC(VXM_T_MOVEQ); moveq(1, 11);                                                   // 535E
    RC_LABEL(0x015360);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);                 // 5360
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                        // 5362
    RC_DBRA(1, 0x015366, 0x015360);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + at(15, kPos), CPU.d[0]);  // 536A
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 536E
    RC_BCC_FWD(vxm_cond(CC_MI), 0x015372, 0x01537A);
    RC_JSR_L(0x01537A, rc_staging_a_add_obj);                                            // 5374
    RC_LABEL(0x01537A);

    // The volley gate; a volley every 17 open frames (13 in bullet set B).
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 537A
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01537E, 0x0154BE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kFiring));                        // 5382
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x015386, 0x0154BE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 538A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x015390, 0x0154BE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                            // 5394
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01539A, 0x0154BE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + at(1, kFireWait), 1);            // 539E
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0153A2, 0x0154BE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + at(1, kFireWait), 16);   // 53A6
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                             // 53AC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0153B2, 0x0153BA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + at(1, kFireWait), 12);   // 53B4
    RC_LABEL(0x0153BA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurning, 1);             // 53BA
    // The first arm: type 0 from the gun's position less (0x2C0, 0x640), eight bullets
    // from d at speed offsets -7 up to 0. The fire routine keeps D0-D3.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + at(1, kPos)));        // 53C0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x02C00640);                                 // 53C4
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                    // 53CA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90000);                        // 53CC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + at(1, kArms)));       // 53D2
    RC_JSR_L(0x0153DC, rc_bullet_fire_fine);                                             // 53D6
    {
        // ADDQ.B #2,D1 (5 times), ADDI.B #130,D1, SUBI.B #12,D1; each with
        // ADDI.L #$10000,D0 and the call.
        struct Step { int32_t turn; uint32_t ret; };
        static constexpr Step kFirst[7] = {{2, 0x0153EA}, {2, 0x0153F8}, {2, 0x015406}, {2, 0x015414},
                                           {2, 0x015422}, {130, 0x015432}, {-12, 0x015442}};
        for (const Step& s : kFirst) {
            if (s.turn == 2) {
                RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
            } else if (s.turn > 0) {
                RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, (uint32_t)s.turn);
            } else {
                RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, (uint32_t)-s.turn);
            }
            RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00010000);
            RC_JSR_L(s.ret, rc_bullet_fire_fine);
        }
    }
    // The second arm: type 0x11 from y + 0x640 (the low word alone), seven bullets from
    // e - 1 at speed offsets -5 up to +1.
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0C80);                                     // 5442
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0011);                        // 5446
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + at(1, kArms + 1)));   // 544C
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                          // 5450
    RC_JSR_L(0x015458, rc_bullet_fire_fine);                                             // 5452
    {
        // SUBQ.B #4,D1 (3 times), SUBI.B #132,D1, SUBQ.B #4,D1, ADDI.B #21,D1; each with
        // ADDI.L #$10000,D0 and the call.
        struct Step { int32_t turn; uint32_t ret; };
        static constexpr Step kSecond[6] = {{-4, 0x015466}, {-4, 0x015474}, {-4, 0x015482},
                                            {-132, 0x015492}, {-4, 0x0154A0}, {21, 0x0154B0}};
        for (const Step& s : kSecond) {
            if (s.turn == -4) {
                RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 4);
            } else if (s.turn > 0) {
                RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, (uint32_t)s.turn);
            } else {
                RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, (uint32_t)-s.turn);
            }
            RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00010000);
            RC_JSR_L(s.ret, rc_bullet_fire_fine);
        }
    }
    // Both arms turn on (e by 20 with its carry into d, d by 10), and the volley's sound.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + at(1, kArms), 0x0A14);           // 54B0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x74);                                                 // 54B6
    RC_JSR_L(0x0154BE, rc_sound_play);                                                   // 54B8
    RC_LABEL(0x0154BE);

    // Parts 1-4 drawn; the phase offsets and the phase index (A6 = part 4).
    for (uint32_t ret : {0x0154C8u, 0x0154D2u, 0x0154DCu, 0x0154E6u}) {                  // 54BE-54E5
        next_part();
        RC_JSR_L(ret, rc_staging_a_add_obj);
    }
    phase_offsets(0u - at(4, 0));                                                        // 54E6-551B
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kPhaseWait));                      // 551C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x015520, 0x015530);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 5522
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015528, 0x01557C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kPhaseWait, 1);                  // 552A
    RC_BRA_FWD(0x01552E, 0x01557C);
    RC_LABEL(0x015530);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kOpening));                       // 5530
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x015534, 0x01555A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPhase, 2);                      // 5536
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPhase), 34);                   // 553A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015540, 0x01557C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhase, 24);              // 5542
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOpening);                         // 5548
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOpened, 1);              // 554C
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kPhaseWait, RB(CPU.a[5] + kPhaseReload));   // 5552
    RC_BRA_FWD(0x015558, 0x01557C);
    RC_LABEL(0x01555A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLeaving));           // 555A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); or_w(0, RW(CPU.a[5] + kFiring));                // 555E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x015562, 0x01557C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kPhase, 2);                      // 5564
    RC_BCC_FWD(vxm_cond(CC_CC), 0x015568, 0x01557C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhase, 8);               // 556A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFireMark, 0x400E);       // 5570
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFiring, 1);              // 5576
    RC_LABEL(0x01557C);

    // Parts 5-8 drawn, the two turning sprites stepped and drawn, parts 11 and 12 drawn.
    for (uint32_t ret : {0x015586u, 0x015590u, 0x01559Au, 0x0155A4u}) {                  // 557C-55A3
        next_part();
        RC_JSR_L(ret, rc_staging_a_add_obj);
    }
    for (uint32_t shift : {0u, 0x3Eu}) {                                                 // 55A4-561F
        next_part();
        turn_step();
        RC_JSR_L(0x0155E2 + shift, rc_staging_a_add_obj);
    }
    for (uint32_t ret : {0x01562Au, 0x015634u}) {                                        // 5620-5633
        next_part();
        RC_JSR_L(ret, rc_staging_a_add_obj);
    }

    // Odd frames of a living enemy: the flicker sprites at parts 11, 12 and 0.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPartsPtr));          // 5634
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                          // 5638
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01563C, 0x01569C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);             // 563E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x015646, 0x01569C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + at(13, kPos), RL(CPU.a[6] + at(11, kPos)));   // 5648
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + at(14, kCode), RW(CPU.a[6] + at(13, kCode))); // 564E
    flicker_step(at(13, kCode), 0x6307);                                                 // 5654-5665
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + at(13, 0));                                    // 5666
    RC_JSR_L(0x015670, rc_staging_a_add_obj);                                            // 566A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + at(1, kPos), RL(CPU.a[6] - kPart + kPos)); // 5670
    next_part();                                                                         // 5676
    RC_JSR_L(0x015680, rc_staging_a_add_obj);                                            // 567A
    flicker_step(at(1, kCode), 0x6317);                                                  // 5680-5691
    next_part();                                                                         // 5692
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                   // 5696
    RC_LABEL(0x01569C);
    RC_RTS();                                                                            // 569C
}

namespace {

// The wreck: bullets cancelled every frame; after the final blast seven silent frames and
// the end. Otherwise it drifts by its sink speed, which grows by 3 a frame once no fade
// runs (the colour rotation starts on the first such frame) until it passes 175: the
// final blast. A small explosion every eighth frame while a fade runs, afterwards
// explosions and debris in turn; the parts follow with their phase offsets and are drawn
// shaken (parts 7-10 still); at x 0xA000..0xDBFF the object ends.
void wreck_frame(RC_TAIL_SCOPE) {
    RC_JSR_L(0x0156A4, rc_bullets_cancel_all);                                           // 569E
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kFinalStage));                    // 56A4
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kFinalCount, 1);             // 56AA
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) RC_RTS();                                   // 56AE, 56B0
        RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);                  // 56B2
        RC_JMP_TAIL(rc_obj_task_end);                                                    // 56B8
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSinkSpeed));         // 56BE
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);    // 56C2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                    // 56C6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x4B000500);                        // 56C8
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                    // 56CE
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_bset_mem(EA_D16, true));                                            // 56D6
        const bool was = bset_b_m(CPU.a[6] + kFlags, 0);
        if (!RC_BCC_FOLDED(was)) {
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000F0442);                // 56DE
            RC_JSR_L(0x0156EA, rc_fade_set_mask);                                        // 56E4
        }
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSinkSpeed, 3);              // 56EA
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSinkSpeed), 175);          // 56EE
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
            // The final blast: two bursts, the blast colour for the large explosion, its
            // task 0x400 left of the body, the rotation off, eight frames to the end and
            // a white flash back into the destruction palette.
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPos));       // 56F6
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x00010030);                // 56FA
            RC_CYC(VXM_T_MOVEQ); moveq(3, 34);                                           // 5700
            RC_JSR_L(0x015708, rc_explosion_burst);                                      // 5702
            RC_JSR_L(0x01570E, rc_explosion_burst);                                      // 5708
            RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 1)); move_b_m(w_blast_attr, RB(CPU.a[6] + kBlastColour));   // 570E
            RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_blast_burst_off, 1);     // 5716
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));       // 571E
            RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x04000000);                         // 5722
            RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);  // 5728
            RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                            // 572E
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x8A000000);                // 5730
            RC_JSR_L(0x01573C, rc_task_start_with_block);                                // 5736
            RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_palette_rotate);                   // 573C
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kFinalStage, 0x00010008);   // 5742
            RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPIRAL_FADE_KILL);                        // 574A
            RC_JSR_L(0x015756, rc_fade_start_14);                                        // 5750
        }
        RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                // 5756
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x4B000D00);                    // 5758
    }

    // This frame's spawn: a small explosion when (w_frame_count & M) = 0, else debris
    // once the fades are over.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                // 575E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[7]);                              // 5764
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], 0x0500);                         // 5768
        if (!RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {
            // Debris: an object-table object of type 0x93 around the body.
            RC_JSR_L(0x015776, rc_random_word);                                          // 5770
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));       // 5776
            RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);                      // 577A
            RC_JSR_L(0x015782, rc_random_word);                                          // 577C
            spread_x(2);                                                                 // 5782-5789
            RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                          // 578A
            RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                // 5790 +0
            RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                // 5792 +4
            RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                // 5794 +8
            RC_JSR_L(0x01579C, rc_random_byte);                                          // 5796
            RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 16);                                 // 579C
            RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);   // 57A0 +10
            RC_JSR_L(0x0157A8, rc_random_byte);                                          // 57A2
            RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                               // 57A8
            RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);   // 57AC +11
            RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x3000);    // 57AE +12
            RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x2201);    // 57B2 +14
            RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x000000FF);// 57B6 +16
            RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                // 57BC +20
            RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                // 57BE +22
            RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x801D);    // 57C0 +26
            RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                            // 57C4 +28
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x00930000);                // 57C6
            RC_JSR_L(0x0157D2, rc_objtab_spawn);                                         // 57CC
            RC_BRA_FOLDED();                                                             // 57D2
        }
    } else {
        // A small explosion task of kind 0x4B; while a fade runs its y spread is halved
        // and it lives longer.
        RC_JSR_L(0x0157DA, rc_random_word);                                              // 57D4
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[0]);                        // 57DA
        RC_CYC(VXM_T_MOVEQ); moveq(5, 32);                                               // 57DC
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, 0x000000FF);                    // 57DE
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], 0x0500);                         // 57E4
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_shift(2, 1)); asr_w(4, 1);                                      // 57EA
            RC_CYC(VXM_T_MOVEQ); moveq(5, 16);                                           // 57EC
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, 0x00030000);                // 57EE
        }
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPos));           // 57F4
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[4]);                          // 57F8
        RC_JSR_L(0x015800, rc_random_word);                                              // 57FA
        spread_x(1);                                                                     // 5800-5807
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                              // 5808
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]); // 580E +0
        RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // 5810 +4
        RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                    // 5812 +6
        RC_JSR_L(0x01581A, rc_random_byte);                                              // 5814
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[5]);                          // 581A
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]); // 581C +10
        RC_JSR_L(0x015824, rc_random_byte);                                              // 581E
        RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x80);                                   // 5824
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]); // 5828 +11
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x3000);  // 582A +12
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);       // 582E +14
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 34);      // 5832 +15
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[6]); // 5836 +16
        RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // 5838 +20
        RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[0]);                                // 583A +22
        RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                // 583C
        RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                // 583E
        RC_JSR_L(0x015846, rc_task_start_with_block);                                    // 5840
    }

    // The parts follow the body, the phase offsets as in the living frame.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));               // 5846
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + at(1, kPos));                          // 584A
    RC_CYC(VXM_T_MOVEQ); moveq(1, 11);                                                   // 584E
    do {
        RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);             // 5850
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                    // 5852
    } while (RC_DBRA_LOOPS(1, 0x015856, 0x015850));
    phase_offsets(0);                                                                    // 585A-588F

    // Parts 0-6 shaken, 7-10 still, 11 and 12 shaken:
    //   MOVEQ #n,D7 ; loop: MOVE.L 6(A6),-(A7) ; JSR (rc_random_byte).L ; (x) ;
    //   JSR (rc_random_byte).L ; (y) ; JSR (rc_staging_a_add_obj).L ; MOVE.L (A7)+,6(A6) ;
    //   LEA 32(A6),A6 ; DBRA D7,loop
    for (uint32_t run = 0; run < 2; ++run) {
        const uint32_t shift = run == 0 ? 0 : 0x44;                                      // 5890 / 58D4
        RC_CYC(VXM_T_MOVEQ); moveq(7, run == 0 ? 6 : 1);
        do {
            RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));
            { const uint32_t v = RL(CPU.a[6] + kPos); move_l_m(rc_predec(7, 4), v); }   // 5892
            RC_JSR_L(0x01589C + shift, rc_random_byte);                                  // 5896
            shake_axis(PartRecord::x);                                                   // 589C-58A3
            RC_JSR_L(0x0158AA + shift, rc_random_byte);                                  // 58A4
            shake_axis(PartRecord::y);                                                   // 58AA-58B1
            RC_JSR_L(0x0158B8 + shift, rc_staging_a_add_obj);                            // 58B2
            RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));
            { const uint32_t v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + kPos, v); }  // 58B8
            next_part();                                                                 // 58BC
        } while (RC_DBRA_LOOPS_TWIN(7, 0x0158C0, 0x015892, shift));
        if (run == 1) break;
        RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                // 58C4
        do {
            RC_JSR_L(0x0158CC, rc_staging_a_add_obj);                                    // 58C6
            next_part();                                                                 // 58CC
        } while (RC_DBRA_LOOPS(7, 0x0158D0, 0x0158C6));
    }

    // Far enough off to the lower x: the object ends with the colour rotation off.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPartsPtr));          // 5908
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), 0xA000);         // 590C
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) RC_RTS();                                        // 5912 -> 5928
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), 0xDC00);         // 5914
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) RC_RTS();                                        // 591A -> 5928
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_palette_rotate);                           // 591C
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 5922
}

}  // namespace
