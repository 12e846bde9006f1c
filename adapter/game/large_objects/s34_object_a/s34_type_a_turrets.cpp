// Large object type A's phase-two turrets (parts 16-19): harmless while the object is
// strong, turning toward the target player every eighth frame with their hit points
// refilled on every hit; once the vitality is below 0x11800 a turret claims a trail
// entry, takes damage and fires one aimed shot whenever its timer runs out, sooner as
// more parts of the object fall. A destroyed turret pays 500 points, raises part 0's
// count by 2 and starts one effect task.
//
// Layout (no listing): the early return is a BPL.S over an RTS; the destruction step
// follows the draw step's RTS and ends in a JMP to rc_task_start_with_block, exactly at
// the twin-gun turrets (0x02D628). The draw step is rc_sprite_add_obj's body, through
// the sprite list's capacity guard.
#include "s08_sprite_guard.h"
#include "s34_type_a.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTarget = 5, kPartsPtr = 6, kVitality = 22;
// The part.
constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPos = 6, kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kHp = 24, kDir = 27, kTimer = 28, kInterval = 29;
// Part 0.
constexpr uint32_t kCount = 4, kDestroyedCount = 5, kLevel = 23, kPodByte = 29;

constexpr uint32_t kPhaseTwoBelow = 0x00011800, kRefill = 0x1800, kBombResist = 70, kBlinkBelow = 0x600;
constexpr uint32_t kColourNormal = 0x2F, kColourFlip = 0x3D, kAim = 0x03FF0400, kCodes = 0x81CD;
constexpr uint32_t kTrailShift = 0xFC00, kCancelCount = w_bullet_cancel_obj + 30;

}  // namespace

// rc_sprite_add_obj's body: attribute and code, the position plus the display offsets
// in pixels, the size; nothing is written when the list is full.
void vxm_type_a_part_draw() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));               // 02D5A0 MOVEA.L (w_sprite_ptr).L,A0
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + 2);                   // 02D5A6 MOVE.L 2(A6),(A0)+
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 02D5AA MOVE.L 6(A6),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02D5AE SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffX));                // 02D5B0 ADD.W 12(A6),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02D5B4 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffY));                // 02D5B6 ADD.W 14(A6),D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                            // 02D5BA LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                   // 02D5BC ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                                          // 02D5C0 MOVE.L D0,(A0)+
    if (room) move_l_m(rc_postinc(0, 4), CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + kSize);               // 02D5C2 MOVE.W 10(A6),(A0)+
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);                              // 02D5C6 ADDQ.L #6,A0
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                             // 02D5C8 MOVE.L A0,(w_sprite_ptr).L
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

RC_ROUTINE(0x02D424, rc_type_a_phase_two_turret) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kFlags));            // 02D424 MOVE.B 1(A6),D5
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D428, 0x02D42C);                                   // 02D428 BPL.S
    RC_RTS();                                                                          // 02D42A RTS: destroyed
    RC_LABEL(0x02D42C);
    // The phase step, until the trail is requested.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 1);                                  // 02D42C BTST #1,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D430, 0x02D46A);                                   // 02D430 BNE.S hit
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kPhaseTwoBelow);   // 02D432 CMPI.L #$11800,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D43A, 0x02D442);                                   // 02D43A BCC.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 0);              // 02D43C BSET #0,1(A6)
    RC_LABEL(0x02D442);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 02D442 BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D446, 0x02D46A);                                   // 02D446 BEQ.S hit
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);              // 02D448 BSET #1,1(A6)
    RC_JSR_L(0x02D454, rc_trail_slot_find);                                            // 02D44E JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D454, 0x02D46A);                                   // 02D454 BCS.S: none free
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                // 02D456 MOVE.L A6,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                             // 02D458 MOVE.L 12(A6),4(A0)
    v = RL(CPU.a[6] + kOffX); move_l_m(CPU.a[0] + 4, v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 4, kTrailShift);                // 02D45E SUBI.W #$FC00,4(A0)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 6, kTrailShift);                // 02D464 SUBI.W #$FC00,6(A0)
    RC_LABEL(0x02D46A);
    // The hit step.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 02D46A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 02D46C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D46E, 0x02D474);                                   // 02D46E BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D470 MOVEQ #$2F,D0
    RC_BRA_FWD(0x02D472, 0x02D4BA);                                                    // 02D472 BRA.S colour
    RC_LABEL(0x02D474);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 02D474 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D47E, rc_kill_award);                                                 // 02D478 JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 02D47E MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D482, 0x02D486);                                   // 02D482 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D484 MOVEQ #$2F,D0
    RC_LABEL(0x02D486);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 02D486 EORI.B #$3D,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 02D48A BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D48E, 0x02D496);                                   // 02D48E BNE.S: phase two
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp, kRefill);          // 02D490 MOVE.W #$1800,24(A6)
    RC_LABEL(0x02D496);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_bullet_cancel_obj));         // 02D496 MOVE.W (w_bullet_cancel_obj).L,D2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D49C, 0x02D4B2);                                   // 02D49C BPL.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], 0);                                  // 02D49E BTST #0,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D4A2, 0x02D4B2);                                   // 02D4A2 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(kCancelCount));                            // 02D4A4 TST.W ($10C994).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D4AA, 0x02D4B2);                                   // 02D4AA BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kHp, kBombResist);              // 02D4AC ADDI.W #70,24(A6)
    RC_LABEL(0x02D4B2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 02D4B2 TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D4B6, 0x02D5D0);                                  // 02D4B6 BMI.W destroyed
    RC_LABEL(0x02D4BA);
    // The colour step: blinking out on two frames of sixteen when low.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kBlinkBelow);            // 02D4BA CMPI.W #$600,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D4C0, 0x02D4CE);                                   // 02D4C0 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 02D4C2 MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 02D4C4 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D4CA, 0x02D4CE);                                   // 02D4CA BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D4CC MOVEQ #0,D0
    RC_LABEL(0x02D4CE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 02D4CE MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02D4D2 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // The motion step, outside events and freezes, on the aim point.
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 02D4D6 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D4DC, 0x02D59C);                                  // 02D4DC BMI.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 02D4E0 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02D4E6, 0x02D59C);                                  // 02D4E6 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 02D4EA MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 02D4EE ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 02D4F4 ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02D4F8 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                  // 02D4FA AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D500, 0x02D508);                                   // 02D500 BNE.S
    RC_JSR_L(0x02D508, rc_home_to_player_64);                                          // 02D502 JSR rc_home_to_player_64
    RC_LABEL(0x02D508);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[6] + kDir));              // 02D508 MOVE.B 27(A6),D6
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(6, 2);                                        // 02D50C ADDQ.B #2,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3C);                                     // 02D50E ANDI.W #$3C,D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);                          // 02D512 MOVE.W D6,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kCodes);                                   // 02D514 ADDI.W #$81CD,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);        // 02D518 MOVE.W D0,4(A6)
    // Phase two: the fire timer.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 02D51C BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D520, 0x02D59C);                                   // 02D520 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 02D522 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D526, 0x02D59C);                                   // 02D526 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02D528 MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kInterval); move_b_m(CPU.a[6] + kTimer, v);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02D52E MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kLevel));            // 02D532 MOVE.B 23(A0),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 10);                                // 02D536 CMPI.B #10,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D53A, 0x02D540);                                   // 02D53A BCS.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, 8);                     // 02D53C ADDQ.B #8,28(A6)
    RC_LABEL(0x02D540);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 6);                                        // 02D540 SUBQ.B #6,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D542, 0x02D546);                                   // 02D542 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D544 MOVEQ #0,D0
    RC_LABEL(0x02D546);
    RC_CYC(vxm_t_shift(1, 2)); lsl_b(0, 2);                                            // 02D546 LSL.B #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);         // 02D548 SUB.B D0,28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kPodByte));          // 02D54C MOVE.B 29(A0),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[0] + kDestroyedCount));      // 02D550 ADD.B 5(A0),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 14);                                // 02D554 CMPI.B #14,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D558, 0x02D560);                                   // 02D558 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 10);            // 02D55A MOVE.B #10,28(A6)
    RC_LABEL(0x02D560);
    RC_JSR_L(0x02D566, rc_window_test);                                                // 02D560 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D566, 0x02D59C);                                   // 02D566 BCS.S: outside
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                  // 02D568 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[0] + kDestroyedCount));   // 02D56A MOVE.B 5(A0),D1
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(1, 1);                                            // 02D56E LSR.B #1,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, -12);                                                // 02D570 MOVEQ #-12,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                             // 02D572 ADD.W D1,D0
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(1, 1);                                            // 02D574 LSR.B #1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                             // 02D576 ADD.W D1,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02D578 SWAP D0
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);                                             // 02D57A CLR.W D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D57C MOVE.B 27(A6),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SECTOR_MUZZLES);                                // 02D580 LEA ($0275FC).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02D586 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[6])));    // 02D58A ADD.L 0(A1,D6.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D58E MOVEQ #0,D3
    RC_JSR_L(0x02D596, rc_bullet_fire);                                                // 02D590 JSR rc_bullet_fire
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02D596 BCHG #0,5(A5)
    RC_LABEL(0x02D59C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02D59C MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();
    RC_RTS();                                                                          // 02D5CE RTS

    // Destroyed: 500 points, part 0's count + 2, one effect task at the aim point.
    RC_LABEL(0x02D5D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0500);                           // 02D5D0 MOVE.L #$500,D0
    RC_JSR_L(0x02D5DC, rc_score_award);                                                // 02D5D6 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02D5DC MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 2);                     // 02D5E0 ADDQ.W #2,4(A0)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 02D5E4 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 7);              // 02D5E8 BSET #7,1(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 02D5EE LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 02D5F4 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kOffX));                // 02D5F8 ADD.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 02D5FC ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);    // 02D602 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02D604 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 02D606 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x0500);     // 02D608 MOVE.W #$0500,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x2000);     // 02D60C MOVE.W #$2000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x012F);     // 02D610 MOVE.W #$012F,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00010000);             // 02D614 MOVE.L #$00010000,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02D61A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000900);                       // 02D61C MOVE.L #$05000900,D3
    RC_JMP_TAIL(rc_task_start_with_block);                                             // 02D622 JMP rc_task_start_with_block
}

// ---- The twin-gun turrets (parts 20, 21) -----------------------------------------------
// No phase and no refill: they take damage from the first frame. While bit 5 of the status
// byte is set they turn toward the target player every eighth frame and fire a pair of
// bullets from two muzzles whenever the timer runs out inside the window. A destroyed
// one pays 500 points, counts in part 0 and releases one pod hold (part 0 +24), and
// starts ten effect tasks: the burst, which the rotating guns also jump into.
//
// Layout: the normal colour is loaded before the hit test, the second muzzle is read at
// +0x40 from the first table through A1 (which the bullet routine keeps), bit 7 is set
// by ORI.W on the status word and the burst forms +11 in D0 before storing it: so that
// all of the routine fits below the rotating guns' entry.

namespace {

constexpr uint32_t kTwinBlinkBelow = 0x680, kTwinCodes = 0x820D;
constexpr uint32_t kPodHolds = 24;

}  // namespace

// The ten-task burst at the aim point: one task of path 0, then three passes of three
// tasks of path 0x0900 whose +10 steps by 9 from 5 and whose +11 is the pass's byte from
// the 128-byte table plus one from the 64-byte table. Starts that find the group full
// are lost; the block changes go on. The hatches' copy lies b.shift bytes above this
// one, with its own aim point constant and +15 byte.
void vxm_type_a_burst(RC_TAIL_SCOPE, const TypeABurst& b) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 02D750 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 02D756 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kOffX));                // 02D75A ADD.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, b.aim);                                    // 02D75E ADDI.L #aim,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);    // 02D764 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02D766 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 02D768 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x05002000); // 02D76A MOVE.L #$05002000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4));                                         // 02D770 MOVE.L #$01xx0001,(A0)+
    move_l_m(rc_postinc(0, 4), 0x01000001u | b.effect << 16);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                   // 02D776 CLR.W (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02D778 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000000);                       // 02D77A MOVE.L #$05000000,D3
    RC_JSR_L(0x02D786 + b.shift, rc_task_start_with_block);                            // 02D780 JSR rc_task_start_with_block
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                  // 02D786 MOVEQ #2,D6
    RC_LABEL(0x02D788);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_spawn_params + 10, 5);          // 02D788 MOVE.B #5,(w_spawn_params+10).L
    RC_JSR_L(0x02D796 + b.shift, rc_random_tab128);                                    // 02D790 JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02D796 MOVE.W D0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                  // 02D798 MOVEQ #2,D7
    RC_LABEL(0x02D79A);
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); addi_b_m(w_spawn_params + 10, 9);                  // 02D79A ADDI.B #9,(w_spawn_params+10).L
    RC_JSR_L(0x02D7A8 + b.shift, rc_random_tab64a);                                    // 02D7A2 JSR rc_random_tab64a
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[1]);                             // 02D7A8 ADD.B D1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_spawn_params + 11, CPU.d[0]);    // 02D7AA MOVE.B D0,(w_spawn_params+11).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02D7B0 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0900);                           // 02D7B2 MOVE.W #$0900,D3
    RC_JSR_L(0x02D7BC + b.shift, rc_task_start_with_block);                            // 02D7B6 JSR rc_task_start_with_block
    RC_DBRA_TWIN(7, 0x02D7BC, 0x02D79A, b.shift);                                      // 02D7BC DBRA D7
    RC_DBRA_TWIN(6, 0x02D7C0, 0x02D788, b.shift);                                      // 02D7C0 DBRA D6
    RC_RTS();                                                                          // 02D7C4 RTS
}

namespace {

constexpr TypeABurst kTwinBurst = {0, kAim, 0x2F};

}  // namespace

RC_ROUTINE(0x02D628, rc_type_a_twin_gun_turret) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kFlags));            // 02D628 MOVE.B 1(A6),D5
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D62C, 0x02D630);                                   // 02D62C BPL.S
    RC_RTS();                                                                          // 02D62E RTS: destroyed
    RC_LABEL(0x02D630);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D630 MOVEQ #$2F,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 02D632 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 02D634 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D636, 0x02D656);                                   // 02D636 BEQ.S colour
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 02D638 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D642, rc_kill_award);                                                 // 02D63C JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 02D642 MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D646, 0x02D64A);                                   // 02D646 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D648 MOVEQ #$2F,D0
    RC_LABEL(0x02D64A);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 02D64A EORI.B #$3D,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 02D64E TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D652, 0x02D730);                                  // 02D652 BMI.W destroyed
    RC_LABEL(0x02D656);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kTwinBlinkBelow);        // 02D656 CMPI.W #$680,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D65C, 0x02D66A);                                   // 02D65C BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 02D65E MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 02D660 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D666, 0x02D66A);                                   // 02D666 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D668 MOVEQ #0,D0
    RC_LABEL(0x02D66A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 02D66A MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02D66E MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // Motion and fire while enabled and not frozen; bullet-cancel events do not stop it.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 5);                     // 02D672 BTST #5,(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02D676, 0x02D6FC);                                  // 02D676 BEQ.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 02D67A TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D680, 0x02D6FC);                                   // 02D680 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 02D682 MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 02D686 ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 02D68C ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02D690 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                  // 02D692 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D698, 0x02D6A0);                                   // 02D698 BNE.S
    RC_JSR_L(0x02D6A0, rc_home_to_player_64);                                          // 02D69A JSR rc_home_to_player_64
    RC_LABEL(0x02D6A0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kDir));              // 02D6A0 MOVE.B 27(A6),D5
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(5, 2);                                        // 02D6A4 ADDQ.B #2,D5
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0x3C);                                     // 02D6A6 ANDI.W #$3C,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);                          // 02D6AA MOVE.W D5,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kTwinCodes);                               // 02D6AC ADDI.W #$820D,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);        // 02D6B0 MOVE.W D0,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 02D6B4 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D6B8, 0x02D6FC);                                   // 02D6B8 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02D6BA MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kInterval); move_b_m(CPU.a[6] + kTimer, v);
    RC_JSR_L(0x02D6C6, rc_window_test);                                                // 02D6C0 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D6C6, 0x02D6FC);                                   // 02D6C6 BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D6C8 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0005);                       // 02D6CC MOVE.L #$FFFA0005,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, GROUND_PAIR_MUZZLES_1);                          // 02D6D2 LEA ($027B1E).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02D6D8 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[5])));    // 02D6DC ADD.L 0(A1,D5.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D6E0 MOVEQ #0,D3
    RC_JSR_L(0x02D6E8, rc_bullet_fire);                                                // 02D6E2 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02D6E8 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4));                                                // 02D6EC ADD.L $40(A1,D5.W),D2
    add_l(2, RL(CPU.a[1] + 0x40 + rc_sx_w(CPU.d[5])));
    RC_JSR_L(0x02D6F6, rc_bullet_fire);                                                // 02D6F0 JSR rc_bullet_fire
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02D6F6 BCHG #0,5(A5)
    RC_LABEL(0x02D6FC);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02D6FC MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();                                                                            // 2D700
    RC_RTS();                                                                          // 02D72E RTS

    // Destroyed: 500 points, part 0 +4 + 1 and +24 - 1, the ten-task burst.
    RC_LABEL(0x02D730);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0500);                           // 02D730 MOVE.L #$500,D0
    RC_JSR_L(0x02D73C, rc_score_award);                                                // 02D736 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02D73C MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 1);                     // 02D740 ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kPodHolds, 1);                  // 02D744 SUBQ.W #1,24(A0)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 02D748 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0080);                          // 02D74C ORI.W #$0080,(A6)
    RC_TAIL_CALL(vxm_type_a_burst, kTwinBurst);                                        // 2D750
}

// ---- The rotating guns (parts 23, 24) --------------------------------------------------
// They turn by 4 of 256 steps every unfrozen frame outside bullet-cancel events, up or
// down by bit 2 of the flags, dormant or not. Armed (flags bit 0, set by the gun pods)
// they claim a trail entry once and fire fine-direction bullets from two barrels, each
// on its own timer of three frames; the first underflow of the first barrel makes them
// vulnerable (until then a hit refills them). A destroyed one pays 500 points, arms the
// two phase-two turrets five and seven records before it and runs the twin guns' burst.
//
// Layout: as the twin guns, the normal colour is loaded before the hit test and bit 7 is
// set by ORI.W; the burst is entered by a BRA.W back into the twin guns' code.

namespace {

constexpr uint32_t kRotBlinkBelow = 0x8CC, kRotRefill = 0x2C00, kRotCodes = 0x828D;
constexpr uint32_t kSecondTimer = 29;
constexpr int32_t kArmFirst = -159, kArmSecond = -223;

void type_a_burst_entry() { vxm_type_a_burst(RcCallScope{}, kTwinBurst); }

}  // namespace

RC_ROUTINE(0x02D7C6, rc_type_a_rotating_gun) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kFlags));            // 02D7C6 MOVE.B 1(A6),D5
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D7CA, 0x02D7CE);                                   // 02D7CA BPL.S
    RC_RTS();                                                                          // 02D7CC RTS: destroyed
    RC_LABEL(0x02D7CE);
    // Armed on an earlier frame and no trail asked for yet: claim one, once.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 1);                                  // 02D7CE BTST #1,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D7D2, 0x02D7FC);                                   // 02D7D2 BNE.S hit
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 02D7D4 BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D7D8, 0x02D7FC);                                   // 02D7D8 BEQ.S hit
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);              // 02D7DA BSET #1,1(A6)
    RC_JSR_L(0x02D7E6, rc_trail_slot_find);                                            // 02D7E0 JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D7E6, 0x02D7FC);                                   // 02D7E6 BCS.S: none free
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                // 02D7E8 MOVE.L A6,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                             // 02D7EA MOVE.L 12(A6),4(A0)
    v = RL(CPU.a[6] + kOffX); move_l_m(CPU.a[0] + 4, v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 4, kTrailShift);                // 02D7F0 SUBI.W #$FC00,4(A0)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 6, kTrailShift);                // 02D7F6 SUBI.W #$FC00,6(A0)
    RC_LABEL(0x02D7FC);
    // The hit step: refilled until vulnerable, bomb resistance.
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D7FC MOVEQ #$2F,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 02D7FE MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 02D800 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D802, 0x02D84A);                                   // 02D802 BEQ.S colour
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 02D804 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D80E, rc_kill_award);                                                 // 02D808 JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 02D80E MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D812, 0x02D816);                                   // 02D812 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D814 MOVEQ #$2F,D0
    RC_LABEL(0x02D816);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 02D816 EORI.B #$3D,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 3);                                  // 02D81A BTST #3,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D81E, 0x02D826);                                   // 02D81E BNE.S: vulnerable
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp, kRotRefill);       // 02D820 MOVE.W #$2C00,24(A6)
    RC_LABEL(0x02D826);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_bullet_cancel_obj));         // 02D826 MOVE.W (w_bullet_cancel_obj).L,D2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D82C, 0x02D842);                                   // 02D82C BPL.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], 0);                                  // 02D82E BTST #0,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D832, 0x02D842);                                   // 02D832 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(kCancelCount));                            // 02D834 TST.W ($10C994).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D83A, 0x02D842);                                   // 02D83A BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kHp, kBombResist);              // 02D83C ADDI.W #70,24(A6)
    RC_LABEL(0x02D842);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 02D842 TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D846, 0x02D962);                                  // 02D846 BMI.W destroyed
    RC_LABEL(0x02D84A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kRotBlinkBelow);         // 02D84A CMPI.W #$8CC,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D850, 0x02D85E);                                   // 02D850 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 02D852 MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 02D854 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D85A, 0x02D85E);                                   // 02D85A BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D85C MOVEQ #0,D0
    RC_LABEL(0x02D85E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 02D85E MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02D862 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // The motion step, outside events and freezes, on the aim point.
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 02D866 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D86C, 0x02D92E);                                  // 02D86C BMI.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 02D870 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02D876, 0x02D92E);                                  // 02D876 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 02D87A MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 02D87E ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 02D884 ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                  // 02D888 MOVEQ #4,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 2);            // 02D88A BTST #2,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D890, 0x02D894);                                   // 02D890 BNE.S
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                              // 02D892 NEG.W D0
    RC_LABEL(0x02D894);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);           // 02D894 ADD.B D0,27(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[6] + kDir));              // 02D898 MOVE.B 27(A6),D6
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(6, 8);                                        // 02D89C ADDQ.B #8,D6
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(6, 2);                                            // 02D89E LSR.B #2,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3C);                                     // 02D8A0 ANDI.W #$3C,D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);                          // 02D8A4 MOVE.W D6,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kRotCodes);                                // 02D8A6 ADDI.W #$828D,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);        // 02D8AA MOVE.W D0,4(A6)
    // Armed: the two barrels.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 02D8AE BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D8B2, 0x02D92E);                                   // 02D8B2 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 02D8B4 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D8B8, 0x02D8F4);                                   // 02D8B8 BCC.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 3);              // 02D8BA BSET #3,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 2);             // 02D8C0 MOVE.B #2,28(A6)
    RC_JSR_L(0x02D8CC, rc_window_test);                                                // 02D8C6 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D8CC, 0x02D8F4);                                   // 02D8CC BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D8CE MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFE0005);                       // 02D8D2 MOVE.L #$FFFE0005,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TWIN_VOLLEY_MUZZLES_EVEN);                       // 02D8D8 LEA ($028058).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02D8DE MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[6])));    // 02D8E2 ADD.L 0(A1,D6.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D8E6 MOVEQ #0,D3
    RC_JSR_L(0x02D8EE, rc_bullet_fire_fine);                                           // 02D8E8 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02D8EE BCHG #0,5(A5)
    RC_LABEL(0x02D8F4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSecondTimer, 1);               // 02D8F4 SUBQ.B #1,29(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D8F8, 0x02D92E);                                   // 02D8F8 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSecondTimer, 2);       // 02D8FA MOVE.B #2,29(A6)
    RC_JSR_L(0x02D906, rc_window_test);                                                // 02D900 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D906, 0x02D92E);                                   // 02D906 BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 02D908 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80005);                       // 02D90C MOVE.L #$FFF80005,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TWIN_VOLLEY_MUZZLES_ODD);                        // 02D912 LEA ($028098).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02D918 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[6])));    // 02D91C ADD.L 0(A1,D6.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02D920 MOVEQ #0,D3
    RC_JSR_L(0x02D928, rc_bullet_fire_fine);                                           // 02D922 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02D928 BCHG #0,5(A5)
    RC_LABEL(0x02D92E);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02D92E MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();                                                                            // 2D932
    RC_RTS();                                                                          // 02D960 RTS

    // Destroyed: 500 points, part 0 +4 + 1, two turrets armed, the twin guns' burst.
    RC_LABEL(0x02D962);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0500);                           // 02D962 MOVE.L #$500,D0
    RC_JSR_L(0x02D96E, rc_score_award);                                                // 02D968 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02D96E MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 1);                     // 02D972 ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kArmFirst, 0);           // 02D976 BSET #0,-159(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kArmSecond, 0);          // 02D97C BSET #0,-223(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 02D982 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0080);                          // 02D986 ORI.W #$0080,(A6)
    RC_BRA_TAIL_BACK(0x02D98A, 0x02D750, type_a_burst_entry);                          // 02D98A BRA.W burst
}
