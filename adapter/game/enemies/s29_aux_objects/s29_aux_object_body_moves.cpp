// The auxiliary multi-part object's body movement: a patrol over nine waypoints of a ROM
// table, or, once a phase handler has started an attack run, four legs (chase a point
// beside the target player, cross along y, turn toward a side point, turn toward the
// next waypoint) before it falls back into the patrol. The legs live in the flag bits of
// part 0's byte +31; bit 6 says the body is near its target, bit 3 that the run is about
// to end. Targets other than the chase point are world y: the body's y is taken into
// world terms (+ w_view_y + 0x0A00) around the measuring calls.
//
// Layout (no listing): the entry holds the patrol; the attack run and the waypoint step
// it shares lie before the entry, the leg ends behind the waypoint table. The library
// lies more than 32 KB away (JSR (xxx).L).
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// TaskRecord (A5).
constexpr uint32_t kTargetX = 32, kTargetY = 34, kWait = 36, kWaypoint = 40, kLimit = 42, kLimitLow = 43;
constexpr uint32_t kRun = 44;
// Part 0 (A6).
constexpr uint32_t kX = 6, kY = 8, kSideCount = 4, kChase = 24, kSpeed = 26, kDirection = 27, kLegs = 31;
constexpr uint32_t kWaypointsEnd = 72;
constexpr uint32_t kTargetPair = 0x000C;          // D2-D3 for MOVEM
constexpr uint32_t kNear = 0x1000, kViewLift = 0x0A00, kBeside = 0x1800;
constexpr uint32_t kMiddleY = 0x1E00, kSideX = 0x3800;

// MOVE.W (w_view_y).L,D7 ; ADDI.W #$0A00,D7 ; ADD.W D7,8(A6): the body's y in world terms.
void y_to_world() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_view_y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kViewLift);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[7]);
}
// SUB.W D7,8(A6): and back.
void y_back() { RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kY, CPU.d[7]); }
// BTST #n,31(A6)
bool leg_flag(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[6] + kLegs), bit);
}
// BSET #n,31(A6): the old bit.
bool set_leg_flag(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    return bset_b_m(CPU.a[6] + kLegs, bit);
}
// ADDI.W #step,D1 ; ADDQ.W #n,D2 ; CMP.W D1,D0: one turn of a step count.
void count_turn(uint32_t step, uint32_t n) {
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, step);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, n);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);
}
// The taken turns of a step count (count_turn, then the BCC.S back at `from`: 26 cycles,
// a check point) passed together as far as no check point of theirs can reach the cycle
// limit: nothing runs between them. D1 and D2 move on as the turns one by one move them,
// and the flags are the last turn's, X from its ADDQ and the rest from its CMP. The turn
// that falls through, and one whose check point can reach the limit, run as written.
constexpr uint64_t kCountTurn = vxm_t_addi(EA_DN, 2) + vxm_t_addq(EA_DN, 2) + vxm_t_cmp(EA_DN, 2) + VXM_T_BCC_TAKEN;
void count_turns_in_one_step(uint32_t step, uint32_t n, uint32_t from) {
    CpuState& c = CPU;
    const uint64_t most = vxm_one_step_turns(kCountTurn);
    const uint32_t d0 = c.d[0] & 0xFFFF;
    uint32_t d1 = c.d[1] & 0xFFFF, d2 = c.d[2] & 0xFFFF;
    uint64_t k = 0;
    while (k < most) {
        const uint32_t next = (d1 + step) & 0xFFFF;
        if (d0 < next) break;   // this turn's BCC falls through
        d1 = next;
        d2 = (d2 + n) & 0xFFFF;
        ++k;
    }
    if (k == 0) return;
    // D1 and D2 as the turns before the last leave them, then the last turn's
    // instructions, whose flags stay.
    move_w_nf(1, d1 - step);
    move_w_nf(2, d2 - n);
    addi_w(1, step);
    addq_w(2, n);
    cmp_w(c.d[0], c.d[1]);
    vxm_one_step_charge(kCountTurn * k, k, from, 4 * k);   // each turn's four instructions, run one by one on the 68000
}
// LEA AUX_WAYPOINTS(PC),A0 ; ADDA.W 40(A5),A0: the waypoint entry.
void waypoint_entry() {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, AUX_WAYPOINTS);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + kWaypoint));
}
// ADDQ.W #8,40(A5) ; CMPI.W #72,40(A5) ; BNE.S rts ; CLR.W 40(A5), `at` the BNE.
void waypoint_on() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kWaypoint, 8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kWaypoint), kWaypointsEnd);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWaypoint);
}
// MOVE.B 43(A5),D0 ; CMP.B 26(A6),D0: the speed against the limit's low byte.
void speed_against_limit() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kLimitLow));
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + kSpeed));
}

}  // namespace

// One frame of the body's movement (A6 = part 0).
//   Patrol (entry): TST.W 44(A5) ; BNE.W run ; TST.W 36(A5) ; BEQ.S go ; SUBQ.W #1,36(A5) ;
//   RTS ; go: MOVE.W 32(A5),D2 ; MOVE.W 34(A5),D3 ; EXT.L D3 ; (y to world) ;
//   MOVEM.L D2-D3,-(A7) ; JSR (rc_dir_to_point_64).L ; MOVE.B D1,27(A6) ;
//   (move, MOVEM.L (A7)+,D2-D3, measure) ; SUB.W D7,8(A6) ;
//   MOVE.W #-256,D1 ; MOVEQ #-1,D2 ; cnt: ADDI.W #320,D1 ; ADDQ.W #1,D2 ; CMP.W D1,D0 ;
//   BCC.S cnt ; TST.W D2 ; BEQ.W next ; CMP.W 42(A5),D2 ; BHI.S up ; MOVE.B D2,26(A6) ;
//   RTS ; up: MOVE.W (w_frame_count).L,D0 ; ANDI.W #3,D0 ; BNE.S r ; MOVE.B 43(A5),D0 ;
//   CMP.B 26(A6),D0 ; BEQ.S r ; ADDQ.B #1,26(A6) ; r: RTS                 (1FB5C-1FBE8)
//   Attack run (1F998): the wait; the side parts lost (once, bit 4) or no player in leg 1
//   cut the run short; the target (leg 1: beside the player, D7 = 0; else the point, y
//   to world); legs 1-2 aim, move, measure (bit 6 near), step count 64 + 256 k from
//   D2 = 2 by 2, arrival at 4, speed to the count or up by 1 on even frames; legs 3-4
//   turn on even frames, move, measure, step count from D2 = -2, arrival at 0 (leg 4,
//   bit 3 near) or at 6 or below (leg 3), speed down to the count, or toward the limit
//   every fourth (leg 3) or sixteenth (leg 4) frame.
//   The waypoint step (1FB36): LEA $01FC08(PC),A0 ; ADDA.W 40(A5),A0 ;
//   MOVE.L (A0)+,32(A5) ; MOVE.W (A0)+,36(A5) ; MOVE.W (A0),42(A5) ; (waypoint on) ; RTS
//   The leg ends (1FC50): BSET #0/1/2,31(A6) with their BEQ.S, or CLR.W 44(A5) and the
//   waypoint step.
RC_ROUTINE(0x01FB5C, rc_aux_body_move) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kRun));                             // 1FB5C
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x01FB60, 0x01F998);                                    // 1FB60
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWait));                            // 1FB64
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01FB68, 0x01FB70);                                      // 1FB68
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWait, 1);                         // 1FB6A
    RC_RTS();                                                                             // 1FB6E
    RC_LABEL(0x01FB70);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kTargetX));             // 1FB70
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[5] + kTargetY));             // 1FB74
    RC_CYC(VXM_T_EXT); ext_l(3);                                                          // 1FB78
    y_to_world();                                                                         // 1FB7A
    // The target point kept across the aim and the move, which both use D2/D3.
    RC_MOVEM_PUSH_L(kTargetPair);                                                         // 1FB88
    RC_JSR_L(0x01FB92, rc_dir_to_point_64);                                               // 1FB8C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDirection, CPU.d[1]);      // 1FB92
    RC_JSR_L(0x01FB9C, rc_obj_move);                                                       // 1FB96
    RC_MOVEM_POP_L(kTargetPair);                                                          // 1FB9C
    RC_JSR_L(0x01FBA6, rc_dist_to_point);                                                  // 1FBA0
    y_back();                                                                             // 1FBA6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xFF00);                              // 1FBAA
    RC_CYC(VXM_T_MOVEQ); moveq(2, -1);                                                    // 1FBAE
    RC_LABEL(0x01FBB0);
    count_turns_in_one_step(320, 1, 0x01FBB8);
    count_turn(320, 1);                                                                   // 1FBB0
    RC_BCC_BACK(vxm_cond(CC_CC), 0x01FBB8, 0x01FBB0);                                     // 1FBB8
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);                                         // 1FBBA
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x01FBBC, 0x01FB36);                                    // 1FBBC
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kLimit));                 // 1FBC0
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01FBC4, 0x01FBCC);                                      // 1FBC4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[2]);          // 1FBC6
    RC_RTS();                                                                             // 1FBCA
    RC_LABEL(0x01FBCC);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                  // 1FBCC
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                           // 1FBD2
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FBD6, 0x01FBE6);                                      // 1FBD6
    speed_against_limit();                                                                // 1FBD8
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x01FBE0, 0x01FBE6);                                      // 1FBE0
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                        // 1FBE2
    RC_RTS();                                                                             // 1FBE6

    // The attack run.
    RC_LABEL(0x01F998);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWait));                            // 1F998
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F99C, 0x01F9A4);                                      // 1F99C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWait, 1);                         // 1F99E
    RC_RTS();                                                                             // 1F9A2
    RC_LABEL(0x01F9A4);
    RC_BCC_FWD(leg_flag(4), 0x01F9AA, 0x01F9BC);                                          // 1F9A4
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSideCount));                       // 1F9AC
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01F9B0, 0x01F9BC);                                      // 1F9B0
    set_leg_flag(4);                                                                      // 1F9B2
    RC_BRA_FWD(0x01F9B8, 0x01FB10);                                                       // 1F9B8
    RC_LABEL(0x01F9BC);
    RC_BCC_FWD(leg_flag(0), 0x01F9C2, 0x01F9E8);                                          // 1F9BC
    RC_JSR_L(0x01F9CA, rc_target_player);                                                 // 1F9C4
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01F9CA, 0x01FB10);                                     // 1F9CA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + kX));                   // 1F9CE
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kBeside);                                     // 1F9D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kChase));               // 1F9D6
    for (int i = 0; i < 3; ++i) {                                                         // 1F9DA-1F9DF
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + kY));                   // 1F9E0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                     // 1F9E4
    RC_BRA_FWD(0x01F9E6, 0x01F9FE);                                                       // 1F9E6
    RC_LABEL(0x01F9E8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kTargetX));             // 1F9E8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[5] + kTargetY));             // 1F9EC
    y_to_world();                                                                         // 1F9F0
    RC_LABEL(0x01F9FE);
    RC_BCCW_FWD(leg_flag(1), 0x01FA04, 0x01FA72);                                         // 1F9FE
    // Legs 1 and 2: straight at the target.
    RC_MOVEM_PUSH_L(kTargetPair);                                                         // 1FA08
    RC_JSR_L(0x01FA12, rc_dir_to_point_64);                                               // 1FA0C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDirection, CPU.d[1]);      // 1FA12
    RC_JSR_L(0x01FA1C, rc_obj_move);                                                       // 1FA16
    RC_MOVEM_POP_L(kTargetPair);                                                          // 1FA1C
    RC_JSR_L(0x01FA26, rc_dist_to_point);                                                  // 1FA20
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNear);                                // 1FA26
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01FA2A, 0x01FA32);                                      // 1FA2A
    set_leg_flag(6);                                                                      // 1FA2C
    RC_LABEL(0x01FA32);
    y_back();                                                                             // 1FA32
    RC_CYC(VXM_T_MOVEQ); moveq(1, 64);                                                    // 1FA36
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                     // 1FA38
    RC_LABEL(0x01FA3A);
    count_turns_in_one_step(256, 2, 0x01FA42);
    count_turn(256, 2);                                                                   // 1FA3A
    RC_BCC_BACK(vxm_cond(CC_CC), 0x01FA42, 0x01FA3A);                                     // 1FA42
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 4);                                    // 1FA44
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01FA48, 0x01FC50);                                     // 1FA48
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kLimit));                 // 1FA4C
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01FA50, 0x01FA58);                                      // 1FA50
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[2]);          // 1FA52
    RC_RTS();                                                                             // 1FA56
    RC_LABEL(0x01FA58);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 1FA58
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FA60, 0x01FA70);                                      // 1FA60
    speed_against_limit();                                                                // 1FA62
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x01FA6A, 0x01FA70);                                      // 1FA6A
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                        // 1FA6C
    RC_RTS();                                                                             // 1FA70
    // Legs 3 and 4: turning toward the point.
    RC_LABEL(0x01FA72);
    RC_MOVEM_PUSH_L(kTargetPair);                                                         // 1FA72
    RC_JSR_L(0x01FA7C, rc_dir_to_point_64);                                               // 1FA76
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 1FA7C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01FA84, 0x01FA8C);                                      // 1FA84
    RC_JSR_L(0x01FA8C, rc_turn_obj_toward_64);                                            // 1FA86
    RC_LABEL(0x01FA8C);
    RC_JSR_L(0x01FA92, rc_obj_move);                                                       // 1FA8C
    RC_MOVEM_POP_L(kTargetPair);                                                          // 1FA92
    RC_JSR_L(0x01FA9C, rc_dist_to_point);                                                  // 1FA96
    y_back();                                                                             // 1FA9C
    RC_CYC(VXM_T_MOVEQ); moveq(1, 64);                                                    // 1FAA0
    RC_CYC(VXM_T_MOVEQ); moveq(2, -2);                                                    // 1FAA2
    RC_LABEL(0x01FAA4);
    count_turns_in_one_step(256, 2, 0x01FAAC);
    count_turn(256, 2);                                                                   // 1FAA4
    RC_BCC_BACK(vxm_cond(CC_CC), 0x01FAAC, 0x01FAA4);                                     // 1FAAC
    RC_BCC_FWD(!leg_flag(2), 0x01FAB4, 0x01FACA);                                         // 1FAAE
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);                                         // 1FAB6
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01FAB8, 0x01FC50);                                     // 1FAB8
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNear);                                // 1FABC
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01FAC0, 0x01FAD2);                                      // 1FAC0
    set_leg_flag(3);                                                                      // 1FAC2
    RC_BRA_FWD(0x01FAC8, 0x01FAD2);                                                       // 1FAC8
    RC_LABEL(0x01FACA);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], 6);                                    // 1FACA
    RC_BCCW_FWD(vxm_cond(CC_LS), 0x01FACE, 0x01FC50);                                     // 1FACE
    RC_LABEL(0x01FAD2);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[5] + kLimit));                 // 1FAD2
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01FAD6, 0x01FAE4);                                      // 1FAD6
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[2], RB(CPU.a[6] + kSpeed));                 // 1FAD8
    RC_BCC_RTS(vxm_cond(CC_CC), 0x01FADC, 0x01FAE2);                                      // 1FADC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[2]);          // 1FADE
    RC_RTS();                                                                             // 1FAE2
    RC_LABEL(0x01FAE4);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                     // 1FAE4
    RC_BCC_FWD(!leg_flag(2), 0x01FAEC, 0x01FAF0);                                         // 1FAE6
    RC_CYC(VXM_T_MOVEQ); moveq(1, 15);                                                    // 1FAEE
    RC_LABEL(0x01FAF0);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                     // 1FAF0
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FAF6, 0x01FB0E);                                      // 1FAF6
    speed_against_limit();                                                                // 1FAF8
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x01FB00, 0x01FB0E);                                      // 1FB00
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01FB02, 0x01FB0A);                                      // 1FB02
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                        // 1FB04
    RC_RTS();                                                                             // 1FB08
    RC_LABEL(0x01FB0A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);                        // 1FB0A
    RC_RTS();                                                                             // 1FB0E
    // Cut short: legs 1 and 2 counted done, near, toward the side point.
    RC_LABEL(0x01FB10);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kLegs, 0x43);                       // 1FB10
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetX, kSideX);         // 1FB16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, 20);               // 1FB1C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 1FB22
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDirection), 32);                 // 1FB24
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01FB2A, 0x01FB30);                                      // 1FB2A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x5000);                              // 1FB2C
    RC_LABEL(0x01FB30);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, CPU.d[0]);        // 1FB30
    RC_RTS();                                                                             // 1FB34
    // The next waypoint: its point, wait and limit.
    RC_LABEL(0x01FB36);
    waypoint_entry();                                                                     // 1FB36
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                            // 1FB3E
    { const uint32_t v = RL(rc_postinc(0, 4)); move_l_m(CPU.a[5] + kTargetX, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                            // 1FB42
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[5] + kWait, v); }
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, RW(CPU.a[0]));     // 1FB46
    waypoint_on();                                                                        // 1FB4A
    RC_RTS();                                                                             // 1FB5A

    // The leg ends, behind the waypoint table.
    RC_LABEL(0x01FC50);
    RC_BCC_FWD(!set_leg_flag(0), 0x01FC56, 0x01FC70);                                     // 1FC50
    RC_BCC_FWD(!set_leg_flag(1), 0x01FC5E, 0x01FC9C);                                     // 1FC58
    RC_BCC_FWD(!set_leg_flag(2), 0x01FC66, 0x01FCE6);                                     // 1FC60
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kRun);                               // 1FC68
    RC_BRA_BACK(0x01FC6C, 0x01FB36);                                                      // 1FC6C
    // End of leg 1: across along y, from the body's own x.
    RC_LABEL(0x01FC70);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF800);                              // 1FC70
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kY), kMiddleY);                   // 1FC74
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01FC7A, 0x01FC80);                                      // 1FC7A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x5800);                              // 1FC7C
    RC_LABEL(0x01FC80);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, CPU.d[0]);        // 1FC80
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetX, RW(CPU.a[6] + kX));   // 1FC84
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWait, 30);                // 1FC8A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, 18);               // 1FC90
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpeed);                             // 1FC96
    RC_RTS();                                                                             // 1FC9A
    // End of leg 2: toward the side point, facing it at once.
    RC_LABEL(0x01FC9C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetX, kSideX);         // 1FC9C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWait, 20);                // 1FCA2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, 26);               // 1FCA8
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpeed);                             // 1FCAE
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 1FCB2
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kY), kMiddleY);                   // 1FCB4
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01FCBA, 0x01FCC0);                                      // 1FCBA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x5000);                              // 1FCBC
    RC_LABEL(0x01FCC0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTargetY, CPU.d[3]);        // 1FCC0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kSideX);                              // 1FCC4
    y_to_world();                                                                         // 1FCC8
    RC_JSR_L(0x01FCDC, rc_dir_to_point_64);                                               // 1FCD6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDirection, CPU.d[1]);      // 1FCDC
    y_back();                                                                             // 1FCE0
    RC_RTS();                                                                             // 1FCE4
    // End of leg 3: toward the waypoint's point, no wait.
    RC_LABEL(0x01FCE6);
    waypoint_entry();                                                                     // 1FCE6
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[5] + kTargetX, RL(CPU.a[0]));   // 1FCEE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, 16);               // 1FCF2
    waypoint_on();                                                                        // 1FCF8
    RC_RTS();                                                                             // 1FD08
}
