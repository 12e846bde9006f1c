// The seven-part ground enemy with two volley turrets: a body that rides a stage path
// under its movement script inside the ground window, an animated tread (part 1), three
// more body parts and two turrets that turn toward the target player and fire volleys
// whose shots speed up from shot to shot. All seven parts lean while the body turns and
// bob while it moves. Only the body takes damage; its kill scatters bonus items (stage
// 0), pool objects and fragments and throws all seven parts apart as explosions. On
// stage 3 the enemy emerges from the ground: its turrets are unarmed for 12 frames while
// the top of the body's hit box climbs.
//
// The two explosion loops of the update (0x01A05C and 0x01A16A) have no entry of their
// own in the game: other large ground enemies branch into them with their own part
// counts and explosion tables, so here they are routines of their own that this update
// reaches by a tail. 0x01A400 is a dispatcher entry inside the turret's shot; no code of
// the game goes there, but its native function runs the rest of the shot and the
// turret's drawing as the 68000 would.
//
// Layout (no listing): calls into this group's own code are BSR.W, every other call or
// jump JSR/JMP (xxx).L, the enemy library's routines too, and the ROM tables are loaded
// by absolute LEA; with these forms the init ends at the update's entry, the destruction
// runs into the explosion-start loop at 0x01A16A and the living frame, which resumes
// behind the explosion table at 0x01A1CE, runs into the turret step at 0x01A2FA for
// part 6. The turret step keeps its volley end and the restore before the shot and
// draws by a jump into rc_sprite_add_obj: the shot from 0x01A3B6 ends in the speed
// offset at 0x01A400 and a BRA.W back to the restore at 0x01A41E, right before the bonus
// ring; the 20 bytes between the jump and the shot lie on none of the step's paths.
#include "s08_part_cells.h"
#include "s24_ground_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_s24_ground;

constexpr uint32_t kParts = 6;              // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kClear24 = 24, kTurns = 28, kBodyLift = 30, kClear32 = 32;
constexpr uint32_t kEmerging = 42, kEmergeDelay = 50, kSpawnList = 54;
// PartRecord
constexpr uint32_t kExploding = 1;          // byte, bit 7
constexpr uint32_t kColour = 2, kAttrLow = 3;
constexpr uint32_t kBoxTop = 20, kDir = 27;
constexpr uint32_t kAnimTimer = 28;         // word, part 1
constexpr uint32_t kVolleys = 16, kVolleysAllowed = 17, kHold = 18, kOffsets = 12;
constexpr uint32_t kSector = 26, kWait = 28, kPause = 29, kShotsLeft = 30, kShots = 31;
constexpr uint32_t kArmed = 5;              // part 0 status bit: hittable, and the turrets armed

constexpr uint32_t kNormal = 0x2C, kFlash = 0x3E, kBlinkBelow = 480, kKillValue = 0x57;
constexpr uint32_t kEmergeStep = 87, kEmergeTop = 3200;
constexpr uint32_t kTurretCode = 0x828D, kAimOffset = 0xFC00FC00, kFarRight = 0x5000;
constexpr uint32_t kShotType = 27;
constexpr uint32_t kTreadFirst = 0x6719;

// Part n of the object (A6 = part 0).
uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

// The turret's restore: the saved position long back from the 68000 stack.
//   MOVE.L (A7)+,6(A6)
void turret_restore() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[7]); CPU.a[7] += 4;      // 1A398
    move_l_m(CPU.a[6] + PartRecord::x, v);
}

// The shot from the speed offset on (0x01A400): k := D0 + shots - shots left (bytes),
// the offset k + (k >> 1) sign-extended into D0's high word, bullet type 27 in its low
// word, D3 := 0, and the bullet entry, which fires one bullet (set A) or a pair (set B)
// in direction D1.
//   ADD.B 31(A6),D0 ; SUB.B 30(A6),D0 ; MOVE.B D0,D5 ; ASR.B #1,D0 ; ADD.B D5,D0 ;
//   EXT.W D0 ; SWAP D0 ; MOVE.W #27,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire_pair_spread).L
void shot_fire() {
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[6] + kShots));             // 1A400
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(0, RB(CPU.a[6] + kShotsLeft));         // 1A404
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(5, CPU.d[0]);                        // 1A408
    RC_CYC(vxm_t_shift(1, 1)); asr_b(0, 1);                                          // 1A40A
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[5]);                           // 1A40C
    RC_CYC(VXM_T_EXT); ext_w(0);                                                     // 1A40E
    RC_CYC(VXM_T_SWAP); swap(0);                                                     // 1A410
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kShotType);                      // 1A412
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                // 1A416
}

// The way back to the restore (a branch to 0x01A398) and the rest of the turret step:
// the sprite goes in as rc_sprite_add_obj writes it, whose return ends the step.
//   MOVE.L (A7)+,6(A6) ; JMP (rc_sprite_add_obj).L
void restore_and_draw(RC_TAIL_SCOPE) {
    turret_restore();                                                                     // A398
    RC_JMP_TAIL(rc_sprite_add_obj);                                                       // A39C
}

// From 0x01A400 to the end of the step: the shot, its BRA.W back, the drawing.
void shot_and_draw(RC_TAIL_SCOPE) {
    shot_fire();                                                                          // A400-A417
    RC_JSR_L(0x01A41E, rc_bullet_fire_pair_spread);                                       // A418
    RC_BRA_IN_PLACE(0x01A41E, 0x01A398);                                                  // BRA.W
    RC_TAIL_CALL(restore_and_draw);
}

}  // namespace

// The init: seven parts from the template, the spawn list behind it, the tread's timer
// word, both turrets idle at heading 0x20 with two volleys, the path start and the body
// 0x200 to the right of it; stage 3 buries the body (box top 0xF780, unarmed) with the
// turrets' first waits 107 and 32 and 3 and 4 volleys, stage 5 gives both 4. A task
// with fewer than seven cells ends at once (its writes would land in other objects).
//   MOVEA.L A6,A1 ; LEA ($01A468).L,A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   MOVE.W #$0505,48(A6) ; MOVE.W #$FF20,186(A6) ; MOVE.W #2,176(A6) ; CLR.W 178(A6) ;
//   MOVE.W #$FF20,218(A6) ; MOVE.W #2,208(A6) ; CLR.W 210(A6) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; CLR.B 27(A6) ; CLR.W 28(A5) ; CLR.W 32(A5) ; CLR.W 42(A5) ;
//   JSR (rc_motion_path_start).L ; ADDI.W #$200,6(A6) ; CMPI.W #3,(w_stage).L ;
//   BNE.S s5 ; MOVE.W #12,50(A5) ; MOVE.W #$F780,20(A6) ; MOVE.B #107,188(A6) ;
//   MOVE.B #32,220(A6) ; MOVE.W #3,176(A6) ; MOVE.W #4,208(A6) ; MOVE.W #1,42(A5) ;
//   BCLR #5,(A6) ; s5: CMPI.W #5,(w_stage).L ; BNE.S out ; MOVE.W #4,176(A6) ;
//   MOVE.W #4,208(A6) ; out: RTS
RC_ROUTINE(0x019FA8, rc_twin_volley_crawler_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                           // 9FA8
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TWIN_VOLLEY_TEMPLATE);                            // 9FAA
    RC_JSR_L(0x019FB6, rc_part_setup);                                                   // 9FB0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);    // 9FB6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(1) + 16, 0x0505);               // 9FBA
    for (uint32_t t : {5u, 6u}) {                                                        // 9FC0-9FDF
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(t) + kSector, 0xFF20);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(t) + kVolleys, 2);
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(part(t) + kHold);
    }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // 9FE0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClear24);                         // 9FE4
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDir);                             // 9FE8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurns);                           // 9FEC
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClear32);                         // 9FF0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEmerging);                        // 9FF4
    RC_JSR_L(0x019FFE, rc_motion_path_start);                                            // 9FF8
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x0200);           // 9FFE
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 3);                              // A004
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A00C, 0x01A03C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEmergeDelay, 12);        // A00E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxTop, 0xF780);         // A014
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(5) + kWait, 107);               // A01A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(6) + kWait, 32);                // A020
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(5) + kVolleys, 3);              // A026
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(6) + kVolleys, 4);              // A02C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEmerging, 1);            // A032
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6] + PartRecord::status, kArmed);    // 00A038 BCLR #5,(A6)
    RC_LABEL(0x01A03C);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                              // A03C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A044, 0x01A052);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(5) + kVolleys, 4);              // A046
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(6) + kVolleys, 4);              // A04C
    RC_LABEL(0x01A052);
    RC_RTS();                                                                            // A052
}

// The update. A destroyed object only steps the explosions of its seven parts.
//   MOVE.B 1(A6),D4 ; BPL.S alive ; MOVEQ #6,D7 ; (the part-explosion loop)
RC_ROUTINE(0x01A054, rc_twin_volley_crawler_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));         // A054
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A058, 0x01A074);
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                      // A05A
    RC_TAIL(0, rc_parts_explosion_step_loop);
    RC_LABEL(0x01A074);
    // Stage 3's emergence: after the delay the body is armed and its box top climbs by
    // 87 a frame until it reaches 3200.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEmerging));                      // A074
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A078, 0x01A09A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEmergeDelay, 1);                // A07A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A07E, 0x01A09A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kEmergeDelay, 1);                // A080
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, kArmed);   // A084
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kBoxTop, kEmergeStep);           // A088
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kBoxTop), kEmergeTop);          // A08E
    RC_BCC_FWD(vxm_cond(CC_LT), 0x01A094, 0x01A09A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEmerging);                        // A096
    RC_LABEL(0x01A09A);
    RC_JSR_L(0x01A0A0, rc_motion_script_run);                                            // A09A
    RC_JSR_L(0x01A0A6, rc_turn_counters_set);                                            // A0A0
    RC_JSR_L(0x01A0AC, rc_ground_window_test);                                           // A0A6
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                             // A0AC-A0BF

    // Only the body's hits count. D0 keeps what the window test left for the award.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                 // A0C0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));    // A0C2
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                               // 00A0C4 BEQ.W quiet
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                 // A1CE quiet
    } else {
        RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);   // A0C8
        RC_JSR_L(0x01A0D2, rc_kill_award);                                               // A0CC
        hit_colour(kNormal, kFlash);                                                     // A0D2-A0DD
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // A0DE
        if (!RC_BCCW_FOLDED(vxm_cond(CC_PL))) {                                          // 00A0E2 BPL.W blink
            // Destroyed: the chained award, the bonus ring on stage 0, two pool objects
            // left of the body above and below, two fragments above and below it, the
            // attribute bytes lowered on stage 3, and the seven explosions.
            RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kKillValue);                          // A0E6
            RC_JSR_L(0x01A0EE, rc_kill_award_chain);                                     // A0E8
            RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));                           // A0EE
            RC_BCC_FWD(vxm_cond(CC_NE), 0x01A0F4, 0x01A0FA);
            RC_BSR(0x01A0FA, rc_twin_volley_crawler_bonus_ring);                                                 // A0F6
            RC_LABEL(0x01A0FA);
            RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                            // A0FA
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x0400);   // A0FC
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0480);   // A102
            RC_JSR_L(0x01A10E, rc_pool_6836_spawn);                                      // A108
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0900);   // A10E
            RC_JSR_L(0x01A11A, rc_pool_6836_spawn);                                      // A114
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0480);   // A11A
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x0400);   // A120
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0400);   // A126
            RC_JSR_L(0x01A132, rc_spawn_c1f6_set);                                       // A12C
            RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0800);   // A132
            RC_JSR_L(0x01A13E, rc_spawn_c1f6_set);                                       // A138
            RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0400);   // A13E
            RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 3);                      // A144
            RC_BCC_FWD(vxm_cond(CC_NE), 0x01A14C, 0x01A160);
            //   MOVEA.L A6,A0 ; MOVEQ #6,D7 ; lp: SUBI.B #16,3(A0) ; LEA 32(A0),A0 ; DBRA D7,lp
            RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                   // A14E
            RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                              // A150
            RC_LABEL(0x01A152);
            RC_CYC(vxm_t_addi(EA_D16, 1)); subi_b_m(CPU.a[0] + kAttrLow, 16);            // A152
            RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                         // A158
            RC_DBRA(7, 0x01A15C, 0x01A152);
            RC_LABEL(0x01A160);
            RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, TWIN_VOLLEY_EXPLOSIONS);                  // A160
            RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                              // A166
            RC_CYC(VXM_T_MOVEQ); moveq(6, 4);                                            // A168
            RC_TAIL(0, rc_parts_explosion_start_loop);                                                       // into A16A
        }
    }
    // The colour of all seven parts, 0 on 2 frames in 16 while the hit points are low.
    low_hp_blink(kBlinkBelow);                                                           // A1D0-A1E3
    for (uint32_t n = 0; n <= kParts; ++n) {                                             // A1E4-A1FF
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(n) + kColour, CPU.d[0]);
    }
    RC_JSR_L(0x01A206, rc_spawn_list_step_w);                                            // A200
    RC_JSR_L(0x01A20C, rc_turn_offsets_step);                                            // A206

    // The parts' places: P (part 1), P with the first lean (part 4) and with the second
    // (parts 2, 3, 5, 6); the body's own lean and bob go into A5+30 for its drawing.
    // Parts 2 and 3 bob with D5, the others with the opposite phase, none while standing.
    //   SWAP D3 ; SWAP D4 ; MOVE.L 6(A6),D0 ; MOVE.L D0,D1 ; ADD.W D3,D1 ; MOVE.L D0,D2 ;
    //   ADD.W D4,D2 ; MOVE.W D3,30(A5) ; MOVE.L D0,38(A6) ; MOVE.L D2,70(A6) ;
    //   MOVE.L D2,102(A6) ; MOVE.L D1,134(A6) ; MOVE.L D2,166(A6) ; MOVE.L D2,198(A6) ;
    //   ADD.W D6,30(A5) ; ADD.W D5,72(A6) ; ADD.W D5,104(A6) ; EORI.W #$40,D5 ;
    //   EORI.W #$40,D6 ; CMPI.B #$40,27(A6) ; BCS.S bob ; MOVEQ #0,D5 ; MOVEQ #0,D6 ;
    //   bob: ADD.W D5,136(A6) ; ADD.W D6,168(A6) ; ADD.W D6,200(A6)
    RC_CYC(VXM_T_SWAP); swap(3);                                                         // A20C
    RC_CYC(VXM_T_SWAP); swap(4);                                                         // A20E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));       // A210
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                            // A214
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[3]);                               // A216
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[0]);                            // A218
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[4]);                               // A21A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kBodyLift, CPU.d[3]);      // A21C
    const struct { uint32_t n; int reg; } places[] = {{1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 2}, {6, 2}};
    for (const auto& p : places) {                                                       // A220-A237
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(p.n) + PartRecord::x, CPU.d[p.reg]);
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kBodyLift, CPU.d[6]);        // A238
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(2) + PartRecord::y, CPU.d[5]);     // A23C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(3) + PartRecord::y, CPU.d[5]);     // A240
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(5, 0x40);                                       // A244
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(6, 0x40);                                       // A248
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                    // A24C
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                               // A252
        RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                // A254
        RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                // A256
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(4) + PartRecord::y, CPU.d[5]);     // A258
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(5) + PartRecord::y, CPU.d[6]);     // A25C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(6) + PartRecord::y, CPU.d[6]);     // A260

    // The tread rolls through its three frames while the body moves, forward when the
    // heading's bit 5 is set: every fourth timer step, the first frame every fifth.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // A264
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A26A, 0x01A2B4);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                    // A26C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A272, 0x01A2B4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(part(1) + kAnimTimer, 1);                    // A274
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A278, 0x01A2B4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(part(1) + kAnimTimer, 4);                    // A27A
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDir), 5);                // A27E
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                               // A284
        RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                // A286
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x6719672E);                     // A288
        RC_BRA_FOLDED();                                                                 // A28E
    } else {
        RC_CYC(VXM_T_MOVEQ); moveq(0, -7);                                               // A290
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x67276712);                     // A292
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(1) + PartRecord::code, CPU.d[0]);  // A298
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(part(1) + PartRecord::code));       // A29C
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                               // A2A0
        RC_CYC(VXM_T_SWAP); swap(1);                                                     // A2A2
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(part(1) + PartRecord::code, CPU.d[1]);   // A2A4
    }
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(part(1) + PartRecord::code), kTreadFirst);  // A2A8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A2AE, 0x01A2B4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(part(1) + kAnimTimer, 1);                    // A2B0
    RC_LABEL(0x01A2B4);

    // The drawing: the body raised by its lean and bob for its own sprite, parts 1-4,
    // then the turrets; part 6's turret step ends the frame.
    //   MOVE.W 30(A5),D1 ; ADD.W D1,8(A6) ; JSR (rc_sprite_add_obj).L ; SUB.W D1,8(A6) ;
    //   4 x (LEA 32(A6),A6 ; JSR (rc_sprite_add_obj).L) ; LEA 32(A6),A6 ;
    //   BSR.W rc_twin_volley_crawler_turret_step ; LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kBodyLift));          // A2B4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[1]);    // A2B8
    RC_JSR_L(0x01A2C2, rc_sprite_add_obj);                                               // A2BC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::y, CPU.d[1]);    // A2C2
    static constexpr uint32_t kDrawReturns[4] = {0x01A2D0, 0x01A2DA, 0x01A2E4, 0x01A2EE};
    for (uint32_t ret : kDrawReturns) {                                                  // A2C6-A2ED
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_JSR_L(ret, rc_sprite_add_obj);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // A2EE
    RC_BSR(0x01A2F6, rc_twin_volley_crawler_turret_step);                                                         // A2F2
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // A2F6
    RC_TAIL(0, rc_twin_volley_crawler_turret_step);                                                               // into A2FA
}

// The part-explosion loop: one explosion step a part from A6 for D7 + 1 parts, stopping
// at the step that ends the task.
//   lp: MOVE.B 1(A6),D4 ; JSR (rc_obj_explode_step).L ; TST.W (A5) ; BEQ.S out ;
//   LEA 32(A6),A6 ; DBRA D7,lp ; out: RTS
RC_ROUTINE(0x01A05C, rc_parts_explosion_step_loop) {
    RC_LABEL(0x01A05C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));          // A05C
    RC_JSR_L(0x01A066, rc_obj_explode_step);                                              // A060
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5] + TaskRecord.status));                // A066
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x01A068, 0x01A072);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                  // A06A
    RC_DBRA(7, 0x01A06E, 0x01A05C);
    RC_RTS();                                                                             // A072
}

// The explosion-start loop: from A6 for D7 + 1 parts, each part hands its position to
// the next, takes D6 into +18 and its explosion-table entry at A4 (+16, +26 and the
// offset added to its position), and starts exploding.
//   lp: TST.W D7 ; BEQ.S last ; MOVE.L 6(A6),38(A6) ; last: MOVE.W D6,18(A6) ;
//   MOVE.W (A4)+,16(A6) ; MOVE.W (A4)+,26(A6) ; MOVE.L (A4)+,D0 ; ADD.L D0,6(A6) ;
//   JSR (rc_obj_explode_begin_keep).L ; LEA 32(A6),A6 ; DBRA D7,lp ; RTS
RC_ROUTINE(0x01A16A, rc_parts_explosion_start_loop) {
    uint32_t v;
    RC_LABEL(0x01A16A);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);                                         // A16A
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                // A16C
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + PartRecord::x);          // A16E
        move_l_m(CPU.a[6] + kPart + PartRecord::x, v);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 18, CPU.d[6]);              // A174
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(4, 2));                  // A178
    move_w_m(CPU.a[6] + 16, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(4, 2));                  // A17C
    move_w_m(CPU.a[6] + 26, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(4, 4)));            // A180
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);     // A182
    RC_JSR_L(0x01A18C, rc_obj_explode_begin_keep);                                        // A186
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                  // A18C
    RC_DBRA(7, 0x01A190, 0x01A16A);
    RC_RTS();                                                                             // A194
}

// The turret step: the turret shifted to its sprite's centre while it aims and fires,
// one turning step every fourth frame, its sector frame, and while it is armed and left
// of x 0x5000 its wait, volleys and shots; then its sprite. A hold or an off-screen
// turret loses shots, never the volley's count.
//   TST.W (w_motion_freeze).L ; BNE.W draw ; MOVE.L 6(A6),-(A7) ; MOVE.L 12(A6),D0 ;
//   SUBI.L #$FC00FC00,D0 ; ADD.L D0,6(A6) ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.S sector ; JSR (rc_home_to_player_64).L ; BCS.S back ;
//   sector: MOVEQ #2,D7 ; ADD.B 27(A6),D7 ; ANDI.W #$3C,D7 ; MOVE.W D7,4(A6) ;
//   ADDI.W #$828D,4(A6) ; CMPI.W #$5000,6(A6) ; BCC.S back ; MOVEA.L 6(A5),A0 ;
//   BTST #5,(A0) ; BEQ.S back ; SUBQ.B #1,28(A6) ; BPL.S back ; MOVE.B 16(A6),D0 ;
//   CMP.B 17(A6),D0 ; BEQ.S back ; ADDQ.B #1,28(A6) ; MOVE.B 26(A6),D6 ; BPL.S on ;
//   MOVE.W D7,D6 ; MOVE.B D7,26(A6) ; on: SUBQ.B #1,30(A6) ; BPL.S shot ; ST 26(A6) ;
//   MOVE.B 31(A6),30(A6) ; ADDQ.B #1,16(A6) ; MOVE.B 29(A6),28(A6) ; CLR.W 18(A6) ;
//   EORI.B #2,160(A0) ; EORI.B #2,192(A0) ; back: MOVE.L (A7)+,6(A6) ;
//   draw: JMP (rc_sprite_add_obj).L ; shot: TST.W 18(A6) ; BNE.S back ;
//   TST.W (w_bullet_hold).L ; BEQ.S aim ; ADDQ.W #1,18(A6) ; BRA.S back ;
//   aim: JSR (rc_window_test).L ; BCS.S back ;
//   MOVE.B 27(A6),D1 ; MOVEQ #$3C,D5 ; AND.B D1,D5 ; MOVE.L 6(A6),D2 ;
//   LEA ($028058).L,A0 ; BTST #0,30(A6) ; BEQ.S add ; LEA 64(A0),A0 ;
//   add: ADD.L 0(A0,D5.W),D2 ; JSR (rc_random_tab64b).L ; ADD.W D0,D1 ; SUBQ.W #1,D1 ;
//   MOVEQ #-2,D0 ; (the speed offset and the bullet) ; BRA.W back
RC_ROUTINE(0x01A2FA, rc_twin_volley_crawler_turret_step) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // A2FA
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) RC_JMP_TAIL(rc_sprite_add_obj);                 // 00A300 BNE.W draw
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);           // A304
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));             // A308
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kAimOffset);                                  // A30C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);     // A312
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                     // A316
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                     // A318
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01A31E, 0x01A328);
    RC_JSR_L(0x01A326, rc_home_to_player_64);                                             // A320
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01A326, 0x01A398);
    RC_LABEL(0x01A328);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                     // A328
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(7, RB(CPU.a[6] + kDir));                    // A32A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                                        // A32E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);   // A332
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, kTurretCode);    // A336
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kFarRight);       // A33C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01A342, 0x01A398);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));    // A344
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), kArmed);                   // A348
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A34C, 0x01A398);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kWait, 1);                         // A34E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A352, 0x01A398);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kVolleys));             // A354
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + kVolleysAllowed));        // A358
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01A35C, 0x01A398);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kWait, 1);                         // A35E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[6] + kSector));              // A362
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                // A366
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);                         // A368
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSector, CPU.d[7]);     // A36A
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotsLeft, 1);                    // A36E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01A372, 0x01A3B6);
    // The volley's end: idle, reloaded, counted, the pause as the next wait, and the
    // status bit 1 of both turrets flipped.
    RC_CYC(vxm_t_scc(EA_D16, true)); scc_m(CPU.a[6] + kSector, CC_T);                     // A374
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kShots);                     // A378
    move_b_m(CPU.a[6] + kShotsLeft, v);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kVolleys, 1);                      // A37E
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kPause);                     // A382
    move_b_m(CPU.a[6] + kWait, v);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kHold);                              // A388
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[0] + 5 * kPart, 2);                     // A38C
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[0] + 6 * kPart, 2);                     // A392
    RC_LABEL(0x01A398);
    turret_restore();                                                                     // A398
    RC_JMP_TAIL(rc_sprite_add_obj);                                                       // A39C

    // One shot a frame of the volley, unless the volley is on hold or the turret is off
    // screen. The muzzle table flips with the shots left; the direction gets a jitter.
    RC_LABEL(0x01A3B6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHold));                            // A3B6
    if (RC_BCC_IN_PLACE(vxm_cond(CC_NE), 0x01A3BA, 0x01A398)) RC_TAIL_CALL(restore_and_draw);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // A3BC
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                // A3C2
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kHold, 1);                     // A3C4
        RC_BRA_IN_PLACE(0x01A3C8, 0x01A398);
        RC_TAIL_CALL(restore_and_draw);
    }
    RC_JSR_L(0x01A3D0, rc_window_test);                                                   // A3CA
    if (RC_BCC_IN_PLACE(vxm_cond(CC_CS), 0x01A3D0, 0x01A398)) RC_TAIL_CALL(restore_and_draw);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                 // A3D2
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0x3C);                                                  // A3D6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(5, CPU.d[1]);                                // A3D8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));        // A3DA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TWIN_VOLLEY_MUZZLES_EVEN);                          // A3DE
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kShotsLeft), 0);           // A3E4
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                // A3EA
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + (TWIN_VOLLEY_MUZZLES_ODD - TWIN_VOLLEY_MUZZLES_EVEN));   // A3EC
    }
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[5])));       // A3F0
    RC_JSR_L(0x01A3FA, rc_random_tab64b);                                                 // A3F4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                // A3FA
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);                                           // A3FC
    RC_CYC(VXM_T_MOVEQ); moveq(0, -2);                                                    // A3FE
    RC_ENTERS(0x01A400);                                                                  // runs on into the shot's entry
    RC_TAIL_CALL(shot_and_draw);
}

// Inside the shot, at its speed offset: the rest of the shot with the caller's D0, the
// long on top of the stack as the saved position, and the turret's drawing.
RC_ROUTINE(0x01A400, rc_twin_volley_crawler_shot_rest) { RC_TAIL_CALL(shot_and_draw); }

// The bonus ring: eight bonus items of kind 2 around the part at A6, at the offsets of
// the table's entries 7 down to 0.
//   MOVEQ #7,D7 ; MOVEQ #2,D0 ; lp: MOVE.L 6(A6),-(A7) ; MOVE.W D7,D1 ; LSL.W #2,D1 ;
//   MOVE.L $01A448(PC,D1.W),D2 ; ADD.L D2,6(A6) ; JSR (rc_bonus_spawn).L ;
//   MOVE.L (A7)+,6(A6) ; DBRA D7,lp ; RTS
RC_ROUTINE(0x01A422, rc_twin_volley_crawler_bonus_ring) {
    uint32_t v;
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                     // A422
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                     // A424
    RC_LABEL(0x01A426);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);           // A426
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                             // A42A
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);                                               // A42C
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(2, RL(TWIN_VOLLEY_BONUS_RING + rc_sx_w(CPU.d[1])));   // A42E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[2]);     // A432
    RC_JSR_L(0x01A43C, rc_bonus_spawn);                                                   // A436
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));                  // A43C
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_DBRA(7, 0x01A440, 0x01A426);
    RC_RTS();                                                                             // A444
}
