// The three-part ground emplacement that raises a signal when destroyed: a body (part 0)
// fixed to the background that takes the hits, a second sprite on it (part 1) and a part
// that slides out and back (part 2). After its delay it cycles: slide out 17 pixels, hold,
// a burst of ten aimed type-0 shots from four points around the body, hold, slide back,
// pause. Its kill raises signal word 0 (its ground row above 0x2800 with the view) or
// word 1, which wakes the vehicles waiting for it, throws eight type-0x93 pieces and
// leaves it on the ground, inactive, for 19 more frames.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR.W, the rest
// JSR/JMP (xxx).L. The update's hit frame and the kill lie in front of the follower table
// at 0x01BDA6; the kill ends in a BRA.S over the table to the colours, and everything
// from the colours to the drawing's RTS fills 0x01BDE6-0x01BFFF, up to the data at
// 0x01C000. The cycle's end writes the slide (0) and the hold (3) in one long.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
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

constexpr uint32_t kParts = 2;              // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kCycle = 24, kSlide = 26, kHold = 28, kAfterDeath = 30, kSlideStep = 32;
constexpr uint32_t kSpawnList = 54;
// PartRecord, the body
constexpr uint32_t kDestroyed = 1, kColour = 2, kDelay = 28, kPauseByte = 29;

constexpr uint32_t kBody = 0x24, kTop = 0x21, kBlinkBelow = 864, kKillValue = 0x63;
constexpr uint32_t kSignalRow = 0x2800;

// Part n of the object (A6 = part 0).
uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

// One group of the burst: the body moved to the group's point (but for the first) and
// aimed afresh, then type 0 from its position at D1 turned by each shot's step in turn
// (8-bit additions).
//   ADDI/SUBI.W #n,6 or 8(A6) ; JSR (rc_dir_to_player_256).L ; MOVEQ #0,D0 ;
//   MOVE.L 6(A6),D2 ; MOVEQ #0,D3 ; {SUBQ/ADDQ/SUBI/ADDI.B #n,D1 ;
//   JSR (rc_bullet_fire_fine).L}
struct Shot {
    int8_t turn;
    uint32_t ret;
};
struct BurstGroup {
    uint32_t field;       // PartRecord::x or ::y, 0 for the first group
    int32_t move;
    uint32_t aim_ret;
    Shot shots[3];
    int count;
};
constexpr BurstGroup kBurst[4] = {
    {0, 0, 0, {{0, 0x01BEE6}, {-3, 0x01BEEE}, {6, 0x01BEF6}}, 3},                        // BED8-BEF5
    {PartRecord::y, 0x600, 0x01BF02, {{0, 0x01BF10}, {-3, 0x01BF18}, {6, 0x01BF20}}, 3},  // BEF6-BF1F
    {PartRecord::x, 0x200, 0x01BF2C, {{-18, 0x01BF3E}, {36, 0x01BF48}, {}}, 2},           // BF20-BF47
    {PartRecord::y, -0x600, 0x01BF54, {{-18, 0x01BF66}, {36, 0x01BF70}, {}}, 2},          // BF48-BF6F
};

// D1's low byte turned by `turn`: the quick forms up to 8, the immediate ones beyond.
void turn_aim(int8_t turn) {
    if (turn == 0) return;
    if (turn > 0 && turn <= 8) { RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, (uint32_t)turn); }
    if (turn < 0 && turn >= -8) { RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, (uint32_t)-turn); }
    if (turn > 8) { RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, (uint32_t)turn); }
    if (turn < -8) { RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, (uint32_t)-turn); }
}

}  // namespace

// The init: the three parts from the template, the spawn list behind it, the task's
// words (not yet inside, idle, slide 0, hold 3, 20 frames after a kill, a slide step of
// 32), with bullet set B the delay 0x60, the pause 0x10 and a slide step of 96; then the
// path start, whose return ends the init. A task with fewer than three cells ends at
// once (its writes would land in other objects).
//   LEA $01C002(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; CLR.W 26(A5) ; MOVE.W #3,28(A5) ; MOVE.W #20,30(A5) ;
//   MOVE.W #32,32(A5) ; TST.W (w_bullet_set).L ; BEQ.S path ; MOVE.W #$6010,28(A6) ;
//   MOVE.W #96,32(A5) ; path: JMP (rc_motion_path_start).L
RC_ROUTINE(0x01BC88, rc_signal_emplacement_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIGNAL_EMPLACEMENT_TEMPLATE);                       // BC88
    RC_JSR_L(0x01BC92, rc_part_setup);                                                      // BC8C
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // BC92
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // BC96
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCycle);                               // BC9A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSlide);                               // BC9E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHold, 3);                   // BCA2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAfterDeath, 20);            // BCA8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSlideStep, 32);             // BCAE
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                 // BCB4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01BCBA, 0x01BCC8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kDelay, 0x6010);             // BCBC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSlideStep, 96);             // BCC2
    RC_LABEL(0x01BCC8);
    RC_JMP_TAIL(rc_motion_path_start);                                                      // BCC8
}

// The update, one frame of the emplacement.
RC_ROUTINE(0x01BCD0, rc_signal_emplacement_update) {
    uint32_t v;
    bool room;
    // A destroyed body counts its last frames down.
    //   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BNE.S live ;
    //   JMP (rc_obj_task_end).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kDestroyed));            // BCD0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01BCD4, 0x01BCE2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kAfterDeath, 1);                     // BCD6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BCDA, 0x01BCE2);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // BCDC

    // With the ground, the wide window and the leave rule.
    //   live: JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test_wide).L ;
    //   BCC.S in ; TST.W 22(A5) ; BEQ.S hit ; JMP (rc_obj_task_end).L ; in: MOVE.W #1,22(A5)
    RC_LABEL(0x01BCE2);
    RC_JSR_L(0x01BCE8, rc_world_to_screen_x);                                               // BCE2
    RC_JSR_L(0x01BCEE, rc_ground_window_test_wide);                                         // BCE8
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                                // BCEE-BD01

    // A hit frame: the award (D0 as the window test left it) and the flash colours, the
    // previous ones (0 counting as the normal pair) flipped.
    //   hit: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.W normal ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; MOVE.B 34(A6),D2 ; TST.B D0 ; BNE.S flip ;
    //   MOVEQ #$24,D0 ; MOVEQ #$21,D2 ; flip: EORI.B #$36,D0 ; EORI.B #$33,D2 ;
    //   TST.W 24(A6) ; BPL.W blink
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // BD02
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // BD04
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01BD06, 0x01BD9C);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // BD0A
    RC_JSR_L(0x01BD14, rc_kill_award);                                                      // BD0E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                // BD14
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(part(1) + kColour));                 // BD18
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                           // BD1C
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                  // BD1E
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kBody);                                      // BD20
        RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kTop);                                       // BD22
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x36);                                          // BD24
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x33);                                          // BD28
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // BD2C
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01BD30, 0x01BDE6);

    // Destroyed: the chained award; the signal by the body's ground row (its y with the
    // view and 0x0A00, 16 bits); eight type-0x93 pieces 16 pixels above it from the
    // follower table's entries 7 down to 0; the body destroyed and unhittable.
    //   MOVEQ #$63,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W (w_view_y).L,D1 ;
    //   ADDI.W #$0A00,D1 ; ADD.W 8(A6),D1 ; CMPI.W #$2800,D1 ; BCC.S one ;
    //   MOVE.W #1,(w_large_word0).L ; BRA.S block ; one: MOVE.W #1,(w_large_word1).L ;
    //   block: BSR.W rc_spawn_block_type93 ; SUBI.W #$400,D2 ; MOVEQ #7,D7 ;
    //   lp: LEA $01BDA6(PC),A1 ; MOVE.W D7,D0 ; LSL.W #3,D0 ; ADDA.W D0,A1 ;
    //   MOVE.W (A1)+,D0 ; ADDI.W #$8010,D0 ; MOVE.W D0,(w_spawn_params+26).L ;
    //   MOVE.W (A1)+,(w_spawn_params+28).L ; MOVE.L (A1)+,(w_spawn_params+4).L ;
    //   JSR (rc_objtab_spawn).L ; DBRA D7,lp ; MOVE.W #$8080,(A6)
    // The pieces' inits may change D7: the count is the register as they leave it.
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kKillValue);                                     // BD34
    RC_JSR_L(0x01BD3C, rc_kill_award_chain);                                                // BD36
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_view_y));                         // BD3C
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0A00);                                        // BD42
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[6] + PartRecord::y));             // BD46
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kSignalRow);                             // BD4A
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                  // BD4E
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word0, 1);                 // BD50
        RC_BRA_FOLDED();                                                                    // BD58
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word1, 1);                 // BD5A
    }
    RC_BSR(0x01BD66, rc_spawn_block_type93);                                                // BD62
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x400);                                         // BD66
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                       // BD6A
    RC_LABEL(0x01BD6C);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, SIGNAL_EMPLACEMENT_FOLLOWERS);                      // BD6C
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                               // BD70
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);                                                 // BD72
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[0]);                                      // BD74
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(1, 2)));              // BD76
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x8010);                                        // BD78
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_spawn_params + 26, CPU.d[0]);         // BD7C
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 2)); v = RW(rc_postinc(1, 2));                   // BD82
    move_w_m(w_spawn_params + 28, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 4)); v = RL(rc_postinc(1, 4));                   // BD88
    move_l_m(w_spawn_params + 4, v);
    RC_JSR_L(0x01BD94, rc_objtab_spawn);                                                    // BD8E
    RC_DBRA(7, 0x01BD94, 0x01BD6C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, 0x8080);   // BD98

    // The normal pair, then over the follower table to the blink.
    //   normal: MOVEQ #$24,D0 ; MOVEQ #$21,D2 ; BRA.S blink
    RC_LABEL(0x01BD9C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kBody);                                          // BD9C
    RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kTop);                                           // BD9E
    RC_BRA_FWD(0x01BDA0, 0x01BDE6);

    // The colours: 0 on 2 frames in 16 while the hit points (unsigned) are below 864;
    // the body and the sliding part take D0, the top D2. Then the spawn list and the
    // body's position on the other parts.
    //   blink: CMPI.W #864,24(A6) ; BCC.S put ; MOVEQ #14,D1 ; AND.W (w_frame_count).L,D1 ;
    //   BNE.S put ; MOVEQ #0,D0 ; MOVEQ #0,D2 ; put: MOVE.B D0,2(A6) ; MOVE.B D2,34(A6) ;
    //   MOVE.B D0,66(A6) ; BSR.W rc_spawn_list_step_w ; MOVE.L 6(A6),D0 ;
    //   MOVE.L D0,38(A6) ; MOVE.L D0,70(A6)
    RC_LABEL(0x01BDE6);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);   // BDE6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01BDEC, 0x01BDFC);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                      // BDEE
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                       // BDF0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BDF6, 0x01BDFC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // BDF8
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                       // BDFA
    RC_LABEL(0x01BDFC);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);           // BDFC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(1) + kColour, CPU.d[2]);            // BE00
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(2) + kColour, CPU.d[0]);            // BE04
    RC_BSR(0x01BE0C, rc_spawn_list_step_w);                                                 // BE08
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));          // BE0C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(1) + PartRecord::x, CPU.d[0]);      // BE10
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(2) + PartRecord::x, CPU.d[0]);      // BE14

    // A cycle step when the delay has run out, unless frozen or destroyed; a hold keeps
    // an idle cycle from starting. The first clear bit of the cycle byte is the phase.
    //   TST.W (w_motion_freeze).L ; BNE.W draw ; SUBQ.B #1,28(A6) ; BCC.W draw ;
    //   TST.B 1(A6) ; BMI.W draw ; CLR.B 28(A6) ; TST.W (w_bullet_hold).L ; BEQ.S go ;
    //   TST.B 24(A5) ; BEQ.W draw ; go: MOVE.B 24(A5),D0 ; BTST #0,D0 ; BEQ.S out ;
    //   BTST #1,D0 ; BEQ.S hold1 ; BTST #2,D0 ; BEQ.S burst ; BTST #3,D0 ; BEQ.W hold2 ;
    //   BTST #4,D0 ; BEQ.W back ; BRA.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // BE18
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01BE1E, 0x01BFC4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDelay, 1);                          // BE22
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01BE26, 0x01BFC4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDestroyed));                         // BE2A
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01BE2E, 0x01BFC4);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDelay);                               // BE32
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                // BE36
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                  // BE3C
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCycle));                         // BE3E
        RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01BE42, 0x01BFC4);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kCycle));                 // BE46
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);                                       // BE4A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01BE4E, 0x01BE70);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);                                       // BE50
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01BE54, 0x01BEA8);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);                                       // BE56
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01BE5A, 0x01BEBC);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 3);                                       // BE5C
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01BE60, 0x01BF76);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 4);                                       // BE64
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01BE68, 0x01BF88);
    RC_BRA_FWD(0x01BE6C, 0x01BFC4);                                                         // BRA.W

    // Slide out by the step up to 1088, three steps there, then the first hold from 1024.
    //   out: MOVE.B #$80,24(A5) ; MOVE.W 32(A5),D0 ; ADD.W D0,26(A5) ; CMPI.W #1087,26(A5) ;
    //   BLS.W draw ; MOVE.W #1088,26(A5) ; SUBQ.W #1,28(A5) ; BNE.W draw ; BSET #0,24(A5) ;
    //   MOVE.W #1024,26(A5) ; MOVE.W #8,28(A5)
    RC_LABEL(0x01BE70);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCycle, 0x80);               // BE70
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSlideStep));             // BE76
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kSlide, CPU.d[0]);              // BE7A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSlide), 1087);                     // BE7E
    RC_BCCW_FWD(vxm_cond(CC_LS), 0x01BE84, 0x01BFC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSlide, 1088);               // BE88
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHold, 1);                           // BE8E
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01BE92, 0x01BFC4);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, 0);                   // BE96
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSlide, 1024);               // BE9C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHold, 8);                   // BEA2

    // The first hold: 8 steps.
    //   hold1: SUBQ.W #1,28(A5) ; BNE.W draw ; MOVE.W #8,28(A5) ; BSET #1,24(A5)
    RC_LABEL(0x01BEA8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHold, 1);                           // BEA8
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01BEAC, 0x01BFC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHold, 8);                   // BEB0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, 1);                   // BEB6

    // The burst: ten shots, three from each point left of the body (above, then below),
    // two from each point right of it (below, then above), each point aimed afresh; no
    // player at the first aim fires none.
    //   burst: BSET #2,24(A5) ; MOVE.L 6(A6),-(A7) ; SUBI.L #$00400300,6(A6) ;
    //   JSR (rc_dir_to_player_256).L ; BCS.W restore ; (group: D1, -3, +3) ;
    //   ADDI.W #$600,8(A6) ; JSR (rc_dir_to_player_256).L ; (group: D1, -3, +3) ;
    //   ADDI.W #$200,6(A6) ; JSR (rc_dir_to_player_256).L ; (group: -18, +18) ;
    //   SUBI.W #$600,8(A6) ; JSR (rc_dir_to_player_256).L ; (group: -18, +18) ;
    //   restore: MOVE.L (A7)+,6(A6) ; BRA.S draw
    RC_LABEL(0x01BEBC);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, 2);                   // BEBC
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);             // BEC2
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + PartRecord::x, 0x00400300);          // BEC6
    RC_JSR_L(0x01BED4, rc_dir_to_player_256);                                               // BECE
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01BED4, 0x01BF70);
    for (const BurstGroup& g : kBurst) {
        if (g.field) {
            RC_CYC(vxm_t_addi(EA_D16, 2));
            if (g.move > 0) addi_w_m(CPU.a[6] + g.field, (uint32_t)g.move); else subi_w_m(CPU.a[6] + g.field, (uint32_t)-g.move);
            RC_JSR_L(g.aim_ret, rc_dir_to_player_256);
        }
        RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
        for (int i = 0; i < g.count; ++i) {
            turn_aim(g.shots[i].turn);
            RC_JSR_L(g.shots[i].ret, rc_bullet_fire_fine);
        }
    }
    RC_LABEL(0x01BF70);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));                    // BF70
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_BRA_FWD(0x01BF74, 0x01BFC4);

    // The second hold: 8 steps, then the slide back.
    //   hold2: SUBQ.W #1,28(A5) ; BNE.S draw ; MOVE.W #3,28(A5) ; BSET #3,24(A5)
    RC_LABEL(0x01BF76);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHold, 1);                           // BF76
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BF7A, 0x01BFC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHold, 3);                   // BF7C
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kCycle, 3);                   // BF82

    // Slide back down to -64, three steps there, then the cycle's end: the pause as the
    // next delay, idle, and outside the x window no cycle ever again.
    //   back: MOVE.W 32(A5),D0 ; SUB.W D0,26(A5) ; CMPI.W #-64,26(A5) ; BGT.S draw ;
    //   MOVE.W #-64,26(A5) ; SUBQ.W #1,28(A5) ; BNE.S draw ; MOVE.L #3,26(A5) ;
    //   MOVE.B 29(A6),28(A6) ; CLR.B 24(A5) ; JSR (rc_window_test_x).L ; BCC.S draw ;
    //   MOVE.B #31,24(A5)
    RC_LABEL(0x01BF88);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSlideStep));             // BF88
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + kSlide, CPU.d[0]);              // BF8C
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSlide), 0xFFC0);                   // BF90
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01BF96, 0x01BFC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSlide, 0xFFC0);             // BF98
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHold, 1);                           // BF9E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BFA2, 0x01BFC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSlide, 3);                  // BFA4
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kPauseByte);                   // BFAC
    move_b_m(CPU.a[6] + kDelay, v);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kCycle);                               // BFB2
    RC_JSR_L(0x01BFBC, rc_window_test_x);                                                   // BFB6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01BFBC, 0x01BFC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCycle, 31);                 // BFBE

    // The drawing into staging list A: the top, the body, then the sliding part moved
    // out by the slide, written as rc_staging_a_add_obj writes an entry. A full list
    // takes nothing and keeps its pointer, at the same cycles.
    //   draw: LEA 32(A6),A6 ; JSR (rc_staging_a_add_obj).L ; LEA -32(A6),A6 ;
    //   JSR (rc_staging_a_add_obj).L ; MOVE.W 26(A5),D0 ; SUB.W D0,70(A6) ;
    //   MOVEA.L (w_stage_ptr_a).L,A0 ; LEA 66(A6),A1 ; MOVE.W #$8000,(A0)+ ;
    //   MOVE.L (A1)+,(A0)+ ; MOVE.L (A1)+,(A0)+ ; MOVE.L (A1)+,(A0)+ ; MOVE.W (A1)+,(A0)+ ;
    //   CLR.W (A0) ; MOVE.L A0,(w_stage_ptr_a).L ; RTS
    RC_LABEL(0x01BFC4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(1));                                             // BFC4
    RC_JSR_L(0x01BFCE, rc_staging_a_add_obj);                                               // BFC8
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                    // BFCE
    RC_JSR_L(0x01BFD8, rc_staging_a_add_obj);                                               // BFD2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSlide));                 // BFD8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(part(2) + PartRecord::x, CPU.d[0]);        // BFDC
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));                   // BFE0
    room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, part(2) + PartRecord::attr);                          // BFE6
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                              // BFEA
    if (room) move_w_m(rc_postinc(0, 2), 0x8000); else tst_w(0x8000);
    for (int i = 0; i < 3; ++i) {                                                           // BFEE-BFF3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(1, 4));
        if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); v = RW(rc_postinc(1, 2));                // BFF4
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);                // BFF6
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_stage_ptr_a, CPU.a[0]);               // BFF8
    RC_RTS();                                                                               // BFFE
}
