// The two five-part twin-turret enemies: a body, two turrets that track the target
// player on a 16-sector sprite and two decoration parts drawn on odd frames only, all on
// one position that a stage path moves, with a shadow under the body.
//   - The unit with synchronised bursts (0x01B02A/0x01B076) refuses to start while a
//     blocking object lives. Its turrets fire together: each one that faces the player
//     waits for the other, and every burst is two shots longer than the one before. Its
//     kill scatters bonus items by its age, throws fragments and breaks into four
//     explosions, run by the part-explosion loops of the seven-part crawler.
//   - The enemy with shadow (0x01B9E8/0x01BA22) fires bursts of one length and, killed,
//     starts a follow-up object (kind 0x1E) and ends at once.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR, the rest
// JSR/JMP (xxx).L. The unit's update reaches the crawler's loops by BRA.W at 0x01B07E and
// 0x01B150; its quiet colour and everything after it lie behind the explosion table,
// from 0x01B174 to the turret step at 0x01B212, which it runs into for part 2. The
// shadowed enemy's init runs into its update at 0x01BA22, which runs into its turret
// step at 0x01BB32. Both turret steps keep their calls in front of their templates; only
// the drawing that closes each (no call, no check point) reaches past the template's
// address (12 and 18 bytes): the plainest forms of the steps are that much longer than
// the room the game gives them.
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

constexpr uint32_t kParts = 4;              // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kTarget = 5, kAge = 24, kSpawnList = 54;
// PartRecord
constexpr uint32_t kExploding = 1, kColour = 2, kFollowPath = 30;
constexpr uint32_t kOffsets = 12, kAim = 26, kDir = 27, kTimer = 28, kPause = 29, kShotsLeft = 30, kShots = 31;
constexpr uint32_t kReady = 2;              // turret status bit: facing the player, waiting

constexpr uint32_t kTurretCode = 0x81CD, kPivot = 0x03FF0400, kPivotSub = 0xFC00FC00;
constexpr uint32_t kShotType = 4, kShotGap = 8, kRetry = 16;
constexpr uint32_t kFollowKind = 0x1E000000, kFollowGroup = 7, kFollowWord4 = 5;

// Part n of the object (A6 = part 0).
uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

// ---- the steps both updates share word for word -----------------------------------

// The colour byte D0 into parts 0, 1 and 2.
//   MOVE.B D0,2(A6) ; MOVE.B D0,34(A6) ; MOVE.B D0,66(A6)
void colour_three() {
    for (uint32_t n = 0; n < 3; ++n) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(n) + kColour, CPU.d[0]);
    }
}

// The body's position into parts 1-4.
//   MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ; MOVE.L D0,70(A6) ; MOVE.L D0,102(A6) ;
//   MOVE.L D0,134(A6)
void position_to_parts() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));
    for (uint32_t n = 1; n <= kParts; ++n) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(n) + PartRecord::x, CPU.d[0]);
    }
}

// The shadow's registers: attribute 0x3F20, `code`, the body's x and y sign-extended,
// size 0x0303, D6 = D7 = 0xFA00.
//   MOVE.W #$3F20,D1 ; MOVE.W #code,D2 ; MOVEM.W 6(A6),D3-D4 ; MOVE.W #$0303,D5 ;
//   MOVE.W #$FA00,D6 ; MOVE.W #$FA00,D7
void shadow_registers(uint32_t code) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3F20);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, code);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0xFA00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0xFA00);
}

// Both turrets ready: both leave their wait in this frame. True when both are.
//   BTST #2,32(A6) ; BEQ.S on ; BTST #2,64(A6) ; BEQ.S on ; BCLR #2,32(A6) ;
//   BCLR #2,64(A6) ; on:
void release_both() {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(part(1)), kReady);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(part(2)), kReady);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(part(1), kReady);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(part(2), kReady);
}

// ---- the turret steps' straight runs ------------------------------------------------

// The position saved on the 68000 stack and the turret moved to its pivot: +6 plus the
// display offsets and 0x03FF0400 in one 32-bit addition (the unit adds the constant, the
// shadowed enemy subtracts its negative).
//   MOVE.L 6(A6),-(A7) ; MOVE.L 12(A6),D0 ; ADDI.L #$03FF0400,D0 (SUBI.L #$FC00FC00,D0) ;
//   ADD.L D0,6(A6)
void to_pivot(bool subtract) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));
    RC_CYC(vxm_t_addi(EA_DN, 4)); if (subtract) subi_l(0, kPivotSub); else addi_l(0, kPivot);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);
}

// The aim byte zero-extended into D5, with its flags (negative: tracking).
//   MOVEQ #0,D5 ; MOVE.B 26(A6),D5
void aim_to_d5() {
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kAim));
}

// The homing cadence: Z clear on three frames of four.
//   MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0
void homing_cadence() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
}

// The facing D7 = ((+27 + bias) AND 0x3C) and the sprite code 0x81CD + facing, in D1 and +4.
//   MOVE.B 27(A6),D7 ; ADD.B D6,D7 ; ANDI.W #$3C,D7 ; MOVE.W #$81CD,D1 ; ADD.W D7,D1 ;
//   MOVE.W D1,4(A6)
void facing() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(7, CPU.d[6]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kTurretCode);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
}

// The lock test's sector against the facing: Z set when they match.
//   ADD.B D6,D1 ; ANDI.W #$3C,D1 ; CMP.B D7,D1
void lock_compare() {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[6]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);
}

// The burst's end after its last shot: tracking again, the shots reloaded (two more
// for the unit), the pause as the next wait.
//   ST 26(A6) ; [ADDQ.B #2,31(A6)] ; MOVE.B 31(A6),30(A6) ; MOVE.B 29(A6),28(A6)
void burst_end(bool grows) {
    uint32_t v;
    RC_CYC(vxm_t_scc(EA_D16, true)); scc_m(CPU.a[6] + kAim, CC_T);
    if (grows) {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kShots, 2);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kShots);
    move_b_m(CPU.a[6] + kShotsLeft, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kPause);
    move_b_m(CPU.a[6] + kTimer, v);
}

// The shot's registers: type 4 at speed offset 0 in direction D5, from the pivot plus
// the sector's muzzle, no parent.
//   MOVE.W D5,D1 ; MOVEQ #4,D0 ; MOVE.L 6(A6),D2 ; LEA ($0275FC).L,A0 ;
//   ADD.L 0(A0,D1.W),D2 ; MOVEQ #0,D3
void shot_registers() {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[5]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kShotType);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SECTOR_MUZZLES);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}

// The next aim goes to the other player.
//   EORI.B #1,5(A5)
void target_flip() {
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kTarget, 1);
}

// The saved position back from the 68000 stack.
//   MOVE.L (A7)+,6(A6)
void restore_position() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));
    move_l_m(CPU.a[6] + PartRecord::x, v);
}

// The turret's entry in staging list B, as rc_staging_b_add_obj makes it; a full list
// takes nothing and keeps its pointer, at the same cycles.
//   MOVEA.L (w_stage_ptr_b).L,A0 ; MOVE.W #$8000,(A0)+ ; LEA 2(A6),A1 ;
//   MOVE.L (A1)+,(A0)+ (three times) ; MOVE.W (A1)+,(A0)+ ; MOVE.L A0,(w_stage_ptr_b).L ;
//   CLR.W (A0)
void turret_draw() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), 0x8000); else tst_w(0x8000);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + PartRecord::attr);
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(1, 4));
        if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); v = RW(rc_postinc(1, 2));
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_b, CPU.a[0]); else tst_l_nf(CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
}

}  // namespace

// ---- the twin-turret unit with synchronised bursts ----------------------------------

// The init: nothing while a blocking object lives; else the five parts, the spawn list
// behind them, the level's cut of both turrets' pauses, both tracking at direction 0x20,
// the entered flag and the age cleared, then the path start, whose return is the init's.
//   TST.W (w_large_enemy_present).L ; BEQ.S go ; JMP (rc_obj_task_end).L ;
//   go: LEA $01B2FA(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   MOVE.W (w_level_half).L,D0 ; ADD.W (w_level_quarter).L,D0 ; SUB.B D0,61(A6) ;
//   SUB.B D0,93(A6) ; MOVE.W #$FF20,58(A6) ; MOVE.W #$FF20,90(A6) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; JMP (rc_motion_path_start).L                      (0x01B02A-0x01B073)
RC_ROUTINE(0x01B02A, rc_twin_turret_unit_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_enemy_present));                    // B02A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01B030, 0x01B038);
    RC_JMP_TAIL(rc_obj_task_end);                                                        // B032
    RC_LABEL(0x01B038);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWIN_TURRET_TEMPLATE);                           // B038
    RC_JSR_L(0x01B042, rc_part_setup);                                                   // B03C
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);    // B042
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                 // B046
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_level_quarter));                 // B04C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(part(1) + kPause, CPU.d[0]);           // B052
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(part(2) + kPause, CPU.d[0]);           // B056
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(1) + kAim, 0xFF20);            // B05A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(2) + kAim, 0xFF20);            // B060
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // B066
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kAge);                             // B06A
    RC_JMP_TAIL(rc_motion_path_start);                                                   // B06E
}

// The update. A destroyed unit only steps the explosions of its four exploding parts.
//   MOVE.B 1(A6),D4 ; BPL.S alive ; MOVEQ #3,D7 ; BRA.W (the part-explosion loop)
RC_ROUTINE(0x01B076, rc_twin_turret_unit_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));         // B076
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B07A, 0x01B082);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                    // B07C
    RC_BRA_TAIL_BACK(0x01B07E, 0x01A05C, rc_parts_explosion_step_loop);
    RC_LABEL(0x01B082);
    // The age counts while motion runs.
    //   TST.W (w_motion_freeze).L ; BNE.S run ; ADDQ.W #1,24(A5) ; run:
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // B082
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B088, 0x01B08E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kAge, 1);                         // B08A
    RC_LABEL(0x01B08E);
    RC_JSR_L(0x01B094, rc_motion_script_run);                                            // B08E
    RC_JSR_L(0x01B09A, rc_ground_window_test_wide);                                      // B094
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                             // B09A-B0AD

    // Only the body's hits count.
    //   MOVE.B (A6),D1 ; ANDI.B #$1C,D1 ; BEQ.W quiet
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));  // B0AE
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                       // B0B0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01B0B4, 0x01B174);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);        // B0B8
    RC_JSR_L(0x01B0C2, rc_kill_award);                                                   // B0BC
    hit_colour(0x2E, 0x3C);                                                              // B0C2-B0CD
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // B0CE
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01B0D2, 0x01B176);

    // Destroyed: the chained award; above x 0x19FF bonus items of type 3 scattered by
    // the age (one below 96 frames, three more for every 16 after), else one item of
    // type 4 8 pixels to the left; fragments; four exploding parts.
    //   MOVEQ #$29,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W 6(A6),D0 ; CMPI.W #$19FF,D0 ;
    //   BLS.S near ; MOVE.L 6(A6),D6 ; MOVE.W 24(A5),D7 ; SUBI.W #80,D7 ; BPL.S n ;
    //   MOVEQ #0,D7 ; n: LSR.W #4,D7 ; MOVE.W D7,D0 ; ADD.W D7,D7 ; ADD.W D0,D7 ;
    //   lp: MOVE.L D6,6(A6) ; JSR (rc_random_byte2).L ; EXT.W D0 ; ASL.W #3,D0 ;
    //   ADD.W D0,6(A6) ; JSR (rc_random_byte2).L ; EXT.W D0 ; ASL.W #3,D0 ; ADD.W D0,8(A6) ;
    //   MOVEQ #3,D0 ; JSR (rc_bonus_spawn).L ; DBRA D7,lp ; MOVE.L D6,6(A6) ; BRA.S frag ;
    //   near: SUBI.W #$200,6(A6) ; MOVEQ #4,D0 ; JSR (rc_bonus_spawn).L ;
    //   ADDI.W #$200,6(A6) ; frag: BSR.W rc_spawn_c1f6_set ; LEA $01B154(PC),A4 ;
    //   MOVEQ #3,D7 ; BRA.W (the explosion-start loop)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x29);                                                 // B0D6
    RC_JSR_L(0x01B0DE, rc_kill_award_chain);                                             // B0D8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));      // B0DE
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x19FF);                              // B0E2
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01B0E6, 0x01B132);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(6, RL(CPU.a[6] + PartRecord::x));      // B0E8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[5] + kAge));               // B0EC
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(7, 80);                                         // B0F0
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                               // B0F4
        RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                // B0F6
    }
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(7, 4);                                              // B0F8
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                            // B0FA
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[7]);                               // B0FC
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[0]);                               // B0FE
    RC_LABEL(0x01B100);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[6]);  // B100
    RC_JSR_L(0x01B10A, rc_random_byte2);                                                 // B104
    RC_CYC(VXM_T_EXT); ext_w(0);                                                         // B10A
    RC_CYC(vxm_t_shift(2, 3)); asl_w(0, 3);                                              // B10C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);    // B10E
    RC_JSR_L(0x01B118, rc_random_byte2);                                                 // B112
    RC_CYC(VXM_T_EXT); ext_w(0);                                                         // B118
    RC_CYC(vxm_t_shift(2, 3)); asl_w(0, 3);                                              // B11A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);    // B11C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                    // B120
    RC_JSR_L(0x01B128, rc_bonus_spawn);                                                  // B122
    RC_DBRA(7, 0x01B128, 0x01B100);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[6]);  // B12C
    RC_BRA_FWD(0x01B130, 0x01B146);
    RC_LABEL(0x01B132);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x0200);           // B132
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                    // B138
    RC_JSR_L(0x01B140, rc_bonus_spawn);                                                  // B13A
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x0200);           // B140
    RC_LABEL(0x01B146);
    RC_BSR(0x01B14A, rc_spawn_c1f6_set);                                                 // B146
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, TWIN_TURRET_EXPLOSIONS);                         // B14A
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                    // B14E
    RC_BRA_TAIL_BACK(0x01B150, 0x01A16A, rc_parts_explosion_start_loop);

    // Behind the explosion table: the colour of parts 0-2, 0 on 2 frames in 16 below
    // 0xE0 hit points (hit frames too), the spawn list, the parts on the body's place,
    // the decorations, the shadow, the body, the release, and the turrets; part 2's
    // step ends the frame.
    //   quiet: MOVEQ #$2E,D0 ; blink: (the blink) ; (colour) ; BSR.W rc_spawn_list_step_w ;
    //   (positions) ; LEA 96(A6),A6 ; BSR.W rc_oddframe_step4_qb ; LEA 32(A6),A6 ;
    //   BSR.W rc_oddframe_step4_qb ; LEA -128(A6),A6 ; (shadow registers) ;
    //   JSR (rc_shadow_a_regs).L ; JSR (rc_staging_b_add_obj).L ; (release) ;
    //   LEA 32(A6),A6 ; MOVEQ #1,D6 ; BSR.S rc_twin_turret_unit_turret_step ; LEA 32(A6),A6 ; MOVEQ #2,D6
    RC_LABEL(0x01B174);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x2E);                                                 // B174
    RC_LABEL(0x01B176);
    low_hp_blink(0xE0);                                                                  // B176-B189
    colour_three();                                                                      // B18A-B195
    RC_BSR(0x01B19A, rc_spawn_list_step_w);                                              // B196
    position_to_parts();                                                                 // B19A-B1AD
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(3));                                          // B1AE
    RC_BSR(0x01B1B6, rc_oddframe_step4_qb);                                              // B1B2
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // B1B6
    RC_BSR(0x01B1BE, rc_oddframe_step4_qb);                                              // B1BA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 4 * kPart);                             // B1BE
    shadow_registers(0x649A);                                                            // B1C2-B1DB
    RC_JSR_L(0x01B1E2, rc_shadow_a_regs);                                                // B1DC
    RC_JSR_L(0x01B1E8, rc_staging_b_add_obj);                                            // B1E2
    release_both();                                                                      // B1E8-B203
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // B204
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                    // B208
    RC_BSR(0x01B20C, rc_twin_turret_unit_turret_step);                                                         // B20A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // B20C
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                    // B210
    RC_TAIL(0, rc_twin_turret_unit_turret_step);                                                               // into B212
}

// The unit's turret step (A6 = the turret, D6 = its bias). Frozen, it is only drawn.
// While tracking it turns one step every fourth frame (no player: the frame's counting
// is left out) and shows its facing. Its timer: at 0 a tracking turret tests whether
// the exact direction's sector is the one it shows (ready, or again in 16 frames); run
// out, a ready turret holds at 0 until the update releases it, a released one locks its
// facing as the burst's direction; a shot every 8 frames, the burst's last one ending it.
//   TST.W (w_motion_freeze).L ; BNE.W draw ; (to the pivot) ; MOVEQ #0,D5 ;
//   MOVE.B 26(A6),D5 ; BPL.S timer ; (cadence) ; BNE.S face ;
//   JSR (rc_home_to_player_64).L ; BCS.W back ; face: (facing) ;
//   timer: SUBQ.B #1,28(A6) ; BCS.S out ; BNE.S back ; TST.B D5 ; BPL.S back ;
//   JSR (rc_dir_to_player_64).L ; (compare) ; BNE.S retry ; BSET #2,(A6) ; BRA.S back ;
//   retry: MOVE.B #16,28(A6) ; BRA.S back ; out: TST.B D5 ; BPL.S count ; CLR.B 28(A6) ;
//   BTST #2,(A6) ; BNE.S back ; MOVE.W D7,D5 ; MOVE.B D7,26(A6) ; count: ADDQ.B #8,28(A6) ;
//   SUBQ.B #1,30(A6) ; BCC.S shot ; (burst end) ; shot: JSR (rc_window_test).L ;
//   BCS.S back ; (shot registers) ; JSR (rc_bullet_fire).L ; EORI.B #1,5(A5) ;
//   back: MOVE.L (A7)+,6(A6) ; draw: (staging B) ; RTS
RC_ROUTINE(0x01B212, rc_twin_turret_unit_turret_step) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // B212
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01B218, 0x01B2E6);
    to_pivot(false);                                                                     // B21C-B22D
    aim_to_d5();                                                                         // B22E-B233
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B234, 0x01B25E);
    homing_cadence();                                                                    // B236-B23D
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B23E, 0x01B24A);
    RC_JSR_L(0x01B246, rc_home_to_player_64);                                            // B240
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01B246, 0x01B2E2);
    RC_LABEL(0x01B24A);
    facing();                                                                            // B24A-B25D
    RC_LABEL(0x01B25E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                       // B25E
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01B262, 0x01B288);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B264, 0x01B2E2);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);                                        // B266
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B268, 0x01B2E2);
    RC_JSR_L(0x01B270, rc_dir_to_player_64);                                             // B26A
    lock_compare();                                                                      // B270-B277
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B278, 0x01B280);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, kReady);   // B27A
    RC_BRA_FWD(0x01B27E, 0x01B2E2);
    RC_LABEL(0x01B280);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, kRetry);          // B280
    RC_BRA_FWD(0x01B286, 0x01B2E2);
    RC_LABEL(0x01B288);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);                                        // B288
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01B28A, 0x01B29C);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimer);                            // B28C
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6] + PartRecord::status), kReady);  // B290
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01B294, 0x01B2E2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[7]);                            // B296
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAim, CPU.d[7]);           // B298
    RC_LABEL(0x01B29C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, kShotGap);                // B29C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotsLeft, 1);                   // B2A0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01B2A4, 0x01B2BA);
    burst_end(true);                                                                     // B2A6-B2B9
    RC_LABEL(0x01B2BA);
    RC_JSR_L(0x01B2C0, rc_window_test);                                                  // B2BA
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01B2C0, 0x01B2E2);
    shot_registers();                                                                    // B2C2-B2D5
    RC_JSR_L(0x01B2DC, rc_bullet_fire);                                                  // B2D6
    target_flip();                                                                       // B2DC-B2E1
    RC_LABEL(0x01B2E2);
    restore_position();                                                                  // B2E2
    RC_LABEL(0x01B2E6);
    turret_draw();                                                                       // B2E6-B303
    RC_RTS();                                                                            // B304
}

// ---- the twin-turret enemy with shadow ---------------------------------------------

// The init: the five parts, the spawn list behind them, the level taken from both
// turrets' timers and pauses (8-bit, no lower bound), both tracking at 0x20, the entered
// flag cleared and the path start; then the first frame.
//   LEA $01BC10(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   MOVE.W (w_level).L,D0 ; SUB.B D0,60(A6) ; SUB.B D0,61(A6) ; SUB.B D0,92(A6) ;
//   SUB.B D0,93(A6) ; MOVE.W #$FF20,58(A6) ; MOVE.W #$FF20,90(A6) ; CLR.W 22(A5) ;
//   JSR (rc_motion_path_start).L                                      (into 0x01BA22)
RC_ROUTINE(0x01B9E8, rc_shadowed_twin_turret_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SHADOW_TURRET_TEMPLATE);                         // B9E8
    RC_JSR_L(0x01B9F2, rc_part_setup);                                                   // B9EC
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);    // B9F2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                      // B9F6
    for (uint32_t t : {1u, 2u}) {                                                        // B9FC-BA0B
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(part(t) + kTimer, CPU.d[0]);
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(part(t) + kPause, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(1) + kAim, 0xFF20);            // BA0C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(2) + kAim, 0xFF20);            // BA12
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // BA18
    RC_JSR_L(0x01BA22, rc_motion_path_start);                                            // BA1C
    RC_TAIL(0, rc_shadowed_twin_turret_update);
}

// The update: the path, the leave rule, the body's hits (the kill starts the follow-up
// object and ends the task), the colour of parts 0-2 (a hit frame's flash, or 0 on 2
// frames in 16 below 0x140 hit points on frames without a hit), the spawn list, the parts
// on the body's place, the decorations, the shadow, the body, the release and the
// turrets; part 2's step ends the frame.
//   JSR (rc_motion_script_run).L ; JSR (rc_ground_window_test_wide).L ; (leave rule) ;
//   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S quiet ; ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; (hit colour) ; TST.W 24(A6) ; BPL.S colour ;
//   MOVEQ #$29,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L 6(A6),(w_spawn_params).L ;
//   MOVE.W #5,(w_spawn_params+4).L ; MOVEQ #7,D0 ; MOVE.L #$1E000000,D3 ;
//   MOVE.B 30(A6),D3 ; JSR (rc_task_start_with_block).L ; JMP (rc_obj_task_end).L ;
//   quiet: MOVEQ #$28,D0 ; (blink) ; colour: (as the unit's, from the colour bytes on)
RC_ROUTINE(0x01BA22, rc_shadowed_twin_turret_update) {
    RC_JSR_L(0x01BA28, rc_motion_script_run);                                            // BA22
    RC_JSR_L(0x01BA2E, rc_ground_window_test_wide);                                      // BA28
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                             // BA2E-BA41
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                 // BA42
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));    // BA44
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01BA46, 0x01BA94);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);        // BA48
    RC_JSR_L(0x01BA52, rc_kill_award);                                                   // BA4C
    hit_colour(0x28, 0x3A);                                                              // BA52-BA5D
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // BA5E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01BA62, 0x01BAAA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x29);                                                 // BA64
    RC_JSR_L(0x01BA6C, rc_kill_award_chain);                                             // BA66
    {
        RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));                                          // BA6C
        const uint32_t v = RL(CPU.a[6] + PartRecord::x);
        move_l_m(w_spawn_params, v);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, kFollowWord4);  // BA74
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFollowGroup);                                         // BA7C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kFollowKind);                       // BA7E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kFollowPath));        // BA84
    RC_JSR_L(0x01BA8E, rc_task_start_with_block);                                        // BA88
    RC_JMP_TAIL(rc_obj_task_end);                                                        // BA8E
    RC_LABEL(0x01BA94);
    quiet_colour(0x28, 0x140);                                                           // BA94-BAA9
    RC_LABEL(0x01BAAA);
    colour_three();                                                                      // BAAA-BAB5
    RC_BSR(0x01BABA, rc_spawn_list_step_w);                                              // BAB6
    position_to_parts();                                                                 // BABA-BACD
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(3));                                          // BACE
    RC_BSR(0x01BAD6, rc_oddframe_step4_qb);                                              // BAD2
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // BAD6
    RC_BSR(0x01BADE, rc_oddframe_step4_qb);                                              // BADA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 4 * kPart);                             // BADE
    shadow_registers(0x616C);                                                            // BAE2-BAFB
    RC_JSR_L(0x01BB02, rc_shadow_a_regs);                                                // BAFC
    RC_JSR_L(0x01BB08, rc_staging_b_add_obj);                                            // BB02
    release_both();                                                                      // BB08-BB23
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // BB24
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                    // BB28
    RC_BSR(0x01BB2C, rc_shadowed_twin_turret_turret_step);                                                         // BB2A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // BB2C
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                    // BB30
    RC_TAIL(0, rc_shadowed_twin_turret_turret_step);                                                               // into BB32
}

// The shadowed enemy's turret step: the unit's, with the pivot's constant subtracted as
// its negative and bursts of one length.
//   as rc_twin_turret_unit_turret_step with SUBI.L #$FC00FC00,D0 and no ADDQ.B #2,31(A6)
RC_ROUTINE(0x01BB32, rc_shadowed_twin_turret_turret_step) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // BB32
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01BB38, 0x01BC02);
    to_pivot(true);                                                                      // BB3C-BB4D
    aim_to_d5();                                                                         // BB4E-BB53
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01BB54, 0x01BB7E);
    homing_cadence();                                                                    // BB56-BB5D
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BB5E, 0x01BB6A);
    RC_JSR_L(0x01BB66, rc_home_to_player_64);                                            // BB60
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01BB66, 0x01BBFE);
    RC_LABEL(0x01BB6A);
    facing();                                                                            // BB6A-BB7D
    RC_LABEL(0x01BB7E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                       // BB7E
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01BB82, 0x01BBA8);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BB84, 0x01BBFE);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);                                        // BB86
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01BB88, 0x01BBFE);
    RC_JSR_L(0x01BB90, rc_dir_to_player_64);                                             // BB8A
    lock_compare();                                                                      // BB90-BB97
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BB98, 0x01BBA0);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, kReady);   // BB9A
    RC_BRA_FWD(0x01BB9E, 0x01BBFE);
    RC_LABEL(0x01BBA0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, kRetry);          // BBA0
    RC_BRA_FWD(0x01BBA6, 0x01BBFE);
    RC_LABEL(0x01BBA8);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);                                        // BBA8
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01BBAA, 0x01BBBC);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimer);                            // BBAC
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6] + PartRecord::status), kReady);  // BBB0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01BBB4, 0x01BBFE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[7]);                            // BBB6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAim, CPU.d[7]);           // BBB8
    RC_LABEL(0x01BBBC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, kShotGap);                // BBBC
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotsLeft, 1);                   // BBC0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01BBC4, 0x01BBD6);
    burst_end(false);                                                                    // BBC6-BBD5
    RC_LABEL(0x01BBD6);
    RC_JSR_L(0x01BBDC, rc_window_test);                                                  // BBD6
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01BBDC, 0x01BBFE);
    shot_registers();                                                                    // BBDE-BBF1
    RC_JSR_L(0x01BBF8, rc_bullet_fire);                                                  // BBF2
    target_flip();                                                                       // BBF8-BBFD
    RC_LABEL(0x01BBFE);
    restore_position();                                                                  // BBFE
    RC_LABEL(0x01BC02);
    turret_draw();                                                                       // BC02-BC1F
    RC_RTS();                                                                            // BC20
}
