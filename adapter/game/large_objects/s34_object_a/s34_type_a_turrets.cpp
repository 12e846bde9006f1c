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
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));               // 2D5A0 MOVEA.L (w_sprite_ptr).L,A0
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + 2);                   // 2D5A6 MOVE.L 2(A6),(A0)+
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 2D5AA MOVE.L 6(A6),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 2D5AE SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffX));                // 2D5B0 ADD.W 12(A6),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 2D5B4 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffY));                // 2D5B6 ADD.W 14(A6),D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                            // 2D5BA LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                   // 2D5BC ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                                          // 2D5C0 MOVE.L D0,(A0)+
    if (room) move_l_m(rc_postinc(0, 4), CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + kSize);               // 2D5C2 MOVE.W 10(A6),(A0)+
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);                              // 2D5C6 ADDQ.L #6,A0
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                             // 2D5C8 MOVE.L A0,(w_sprite_ptr).L
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

RC_ROUTINE(0x02D424, rc_02d424) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kFlags));            // 2D424 MOVE.B 1(A6),D5
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D428, 0x02D42C);                                   // 2D428 BPL.S
    RC_RTS();                                                                          // 2D42A RTS: destroyed
    RC_LABEL(0x02D42C);
    // The phase step, until the trail is requested.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 1);                                  // 2D42C BTST #1,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D430, 0x02D46A);                                   // 2D430 BNE.S hit
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kPhaseTwoBelow);   // 2D432 CMPI.L #$11800,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D43A, 0x02D442);                                   // 2D43A BCC.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 0);              // 2D43C BSET #0,1(A6)
    RC_LABEL(0x02D442);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 2D442 BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D446, 0x02D46A);                                   // 2D446 BEQ.S hit
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);              // 2D448 BSET #1,1(A6)
    RC_JSR_L(0x02D454, rc_trail_slot_find);                                            // 2D44E JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D454, 0x02D46A);                                   // 2D454 BCS.S: none free
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                // 2D456 MOVE.L A6,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                             // 2D458 MOVE.L 12(A6),4(A0)
    v = RL(CPU.a[6] + kOffX); move_l_m(CPU.a[0] + 4, v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 4, kTrailShift);                // 2D45E SUBI.W #$FC00,4(A0)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 6, kTrailShift);                // 2D464 SUBI.W #$FC00,6(A0)
    RC_LABEL(0x02D46A);
    // The hit step.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 2D46A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 2D46C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D46E, 0x02D474);                                   // 2D46E BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 2D470 MOVEQ #$2F,D0
    RC_BRA_FWD(0x02D472, 0x02D4BA);                                                    // 2D472 BRA.S colour
    RC_LABEL(0x02D474);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 2D474 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D47E, rc_kill_award);                                                 // 2D478 JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 2D47E MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D482, 0x02D486);                                   // 2D482 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 2D484 MOVEQ #$2F,D0
    RC_LABEL(0x02D486);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 2D486 EORI.B #$3D,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 2D48A BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D48E, 0x02D496);                                   // 2D48E BNE.S: phase two
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp, kRefill);          // 2D490 MOVE.W #$1800,24(A6)
    RC_LABEL(0x02D496);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_bullet_cancel_obj));         // 2D496 MOVE.W (w_bullet_cancel_obj).L,D2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D49C, 0x02D4B2);                                   // 2D49C BPL.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], 0);                                  // 2D49E BTST #0,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D4A2, 0x02D4B2);                                   // 2D4A2 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(kCancelCount));                            // 2D4A4 TST.W ($10C994).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D4AA, 0x02D4B2);                                   // 2D4AA BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kHp, kBombResist);              // 2D4AC ADDI.W #70,24(A6)
    RC_LABEL(0x02D4B2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 2D4B2 TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D4B6, 0x02D5D0);                                  // 2D4B6 BMI.W destroyed
    RC_LABEL(0x02D4BA);
    // The colour step: blinking out on two frames of sixteen when low.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kBlinkBelow);            // 2D4BA CMPI.W #$600,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D4C0, 0x02D4CE);                                   // 2D4C0 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 2D4C2 MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 2D4C4 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D4CA, 0x02D4CE);                                   // 2D4CA BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 2D4CC MOVEQ #0,D0
    RC_LABEL(0x02D4CE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 2D4CE MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 2D4D2 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // The motion step, outside events and freezes, on the aim point.
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 2D4D6 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D4DC, 0x02D59C);                                  // 2D4DC BMI.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 2D4E0 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02D4E6, 0x02D59C);                                  // 2D4E6 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 2D4EA MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 2D4EE ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 2D4F4 ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 2D4F8 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                  // 2D4FA AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D500, 0x02D508);                                   // 2D500 BNE.S
    RC_JSR_L(0x02D508, rc_home_to_player_64);                                          // 2D502 JSR rc_home_to_player_64
    RC_LABEL(0x02D508);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[6] + kDir));              // 2D508 MOVE.B 27(A6),D6
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(6, 2);                                        // 2D50C ADDQ.B #2,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3C);                                     // 2D50E ANDI.W #$3C,D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);                          // 2D512 MOVE.W D6,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kCodes);                                   // 2D514 ADDI.W #$81CD,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);        // 2D518 MOVE.W D0,4(A6)
    // Phase two: the fire timer.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 2D51C BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D520, 0x02D59C);                                   // 2D520 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 2D522 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D526, 0x02D59C);                                   // 2D526 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 2D528 MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kInterval); move_b_m(CPU.a[6] + kTimer, v);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 2D52E MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kLevel));            // 2D532 MOVE.B 23(A0),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 10);                                // 2D536 CMPI.B #10,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D53A, 0x02D540);                                   // 2D53A BCS.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, 8);                     // 2D53C ADDQ.B #8,28(A6)
    RC_LABEL(0x02D540);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 6);                                        // 2D540 SUBQ.B #6,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D542, 0x02D546);                                   // 2D542 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 2D544 MOVEQ #0,D0
    RC_LABEL(0x02D546);
    RC_CYC(vxm_t_shift(1, 2)); lsl_b(0, 2);                                            // 2D546 LSL.B #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);         // 2D548 SUB.B D0,28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kPodByte));          // 2D54C MOVE.B 29(A0),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[0] + kDestroyedCount));      // 2D550 ADD.B 5(A0),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 14);                                // 2D554 CMPI.B #14,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D558, 0x02D560);                                   // 2D558 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 10);            // 2D55A MOVE.B #10,28(A6)
    RC_LABEL(0x02D560);
    RC_JSR_L(0x02D566, rc_window_test);                                                // 2D560 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D566, 0x02D59C);                                   // 2D566 BCS.S: outside
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                  // 2D568 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[0] + kDestroyedCount));   // 2D56A MOVE.B 5(A0),D1
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(1, 1);                                            // 2D56E LSR.B #1,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, -12);                                                // 2D570 MOVEQ #-12,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                             // 2D572 ADD.W D1,D0
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(1, 1);                                            // 2D574 LSR.B #1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                             // 2D576 ADD.W D1,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 2D578 SWAP D0
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);                                             // 2D57A CLR.W D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 2D57C MOVE.B 27(A6),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SECTOR_MUZZLES);                                // 2D580 LEA ($0275FC).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 2D586 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[6])));    // 2D58A ADD.L 0(A1,D6.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 2D58E MOVEQ #0,D3
    RC_JSR_L(0x02D596, rc_bullet_fire);                                                // 2D590 JSR rc_bullet_fire
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 2D596 BCHG #0,5(A5)
    RC_LABEL(0x02D59C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 2D59C MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();
    RC_RTS();                                                                          // 2D5CE RTS

    // Destroyed: 500 points, part 0's count + 2, one effect task at the aim point.
    RC_LABEL(0x02D5D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0500);                           // 2D5D0 MOVE.L #$500,D0
    RC_JSR_L(0x02D5DC, rc_score_award);                                                // 2D5D6 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 2D5DC MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 2);                     // 2D5E0 ADDQ.W #2,4(A0)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 2D5E4 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 7);              // 2D5E8 BSET #7,1(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 2D5EE LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 2D5F4 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kOffX));                // 2D5F8 ADD.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 2D5FC ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);    // 2D602 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 2D604 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 2D606 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x0500);     // 2D608 MOVE.W #$0500,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x2000);     // 2D60C MOVE.W #$2000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x012F);     // 2D610 MOVE.W #$012F,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00010000);             // 2D614 MOVE.L #$00010000,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 2D61A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000900);                       // 2D61C MOVE.L #$05000900,D3
    RC_JMP_TAIL(rc_task_start_with_block);                                             // 2D622 JMP rc_task_start_with_block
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
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 2D750 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 2D756 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kOffX));                // 2D75A ADD.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, b.aim);                                    // 2D75E ADDI.L #aim,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);    // 2D764 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 2D766 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 2D768 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x05002000); // 2D76A MOVE.L #$05002000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4));                                         // 2D770 MOVE.L #$01xx0001,(A0)+
    move_l_m(rc_postinc(0, 4), 0x01000001u | b.effect << 16);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                   // 2D776 CLR.W (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 2D778 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000000);                       // 2D77A MOVE.L #$05000000,D3
    RC_JSR_L(0x02D786 + b.shift, rc_task_start_with_block);                            // 2D780 JSR rc_task_start_with_block
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                  // 2D786 MOVEQ #2,D6
    RC_LABEL(0x02D788);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_spawn_params + 10, 5);          // 2D788 MOVE.B #5,(w_spawn_params+10).L
    RC_JSR_L(0x02D796 + b.shift, rc_random_tab128);                                    // 2D790 JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 2D796 MOVE.W D0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                  // 2D798 MOVEQ #2,D7
    RC_LABEL(0x02D79A);
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); addi_b_m(w_spawn_params + 10, 9);                  // 2D79A ADDI.B #9,(w_spawn_params+10).L
    RC_JSR_L(0x02D7A8 + b.shift, rc_random_tab64a);                                    // 2D7A2 JSR rc_random_tab64a
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[1]);                             // 2D7A8 ADD.B D1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_spawn_params + 11, CPU.d[0]);    // 2D7AA MOVE.B D0,(w_spawn_params+11).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 2D7B0 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0900);                           // 2D7B2 MOVE.W #$0900,D3
    RC_JSR_L(0x02D7BC + b.shift, rc_task_start_with_block);                            // 2D7B6 JSR rc_task_start_with_block
    RC_DBRA_TWIN(7, 0x02D7BC, 0x02D79A, b.shift);                                      // 2D7BC DBRA D7
    RC_DBRA_TWIN(6, 0x02D7C0, 0x02D788, b.shift);                                      // 2D7C0 DBRA D6
    RC_RTS();                                                                          // 2D7C4 RTS
}

namespace {

constexpr TypeABurst kTwinBurst = {0, kAim, 0x2F};

}  // namespace

RC_ROUTINE(0x02D628, rc_02d628) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kFlags));            // 2D628 MOVE.B 1(A6),D5
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D62C, 0x02D630);                                   // 2D62C BPL.S
    RC_RTS();                                                                          // 2D62E RTS: destroyed
    RC_LABEL(0x02D630);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 2D630 MOVEQ #$2F,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 2D632 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 2D634 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D636, 0x02D656);                                   // 2D636 BEQ.S colour
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 2D638 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D642, rc_kill_award);                                                 // 2D63C JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 2D642 MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D646, 0x02D64A);                                   // 2D646 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 2D648 MOVEQ #$2F,D0
    RC_LABEL(0x02D64A);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 2D64A EORI.B #$3D,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 2D64E TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D652, 0x02D730);                                  // 2D652 BMI.W destroyed
    RC_LABEL(0x02D656);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kTwinBlinkBelow);        // 2D656 CMPI.W #$680,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D65C, 0x02D66A);                                   // 2D65C BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 2D65E MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 2D660 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D666, 0x02D66A);                                   // 2D666 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 2D668 MOVEQ #0,D0
    RC_LABEL(0x02D66A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 2D66A MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 2D66E MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // Motion and fire while enabled and not frozen; bullet-cancel events do not stop it.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 5);                     // 2D672 BTST #5,(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02D676, 0x02D6FC);                                  // 2D676 BEQ.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 2D67A TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D680, 0x02D6FC);                                   // 2D680 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 2D682 MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 2D686 ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 2D68C ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 2D690 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                  // 2D692 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D698, 0x02D6A0);                                   // 2D698 BNE.S
    RC_JSR_L(0x02D6A0, rc_home_to_player_64);                                          // 2D69A JSR rc_home_to_player_64
    RC_LABEL(0x02D6A0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kDir));              // 2D6A0 MOVE.B 27(A6),D5
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(5, 2);                                        // 2D6A4 ADDQ.B #2,D5
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0x3C);                                     // 2D6A6 ANDI.W #$3C,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);                          // 2D6AA MOVE.W D5,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kTwinCodes);                               // 2D6AC ADDI.W #$820D,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);        // 2D6B0 MOVE.W D0,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 2D6B4 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D6B8, 0x02D6FC);                                   // 2D6B8 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 2D6BA MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kInterval); move_b_m(CPU.a[6] + kTimer, v);
    RC_JSR_L(0x02D6C6, rc_window_test);                                                // 2D6C0 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D6C6, 0x02D6FC);                                   // 2D6C6 BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 2D6C8 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0005);                       // 2D6CC MOVE.L #$FFFA0005,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, GROUND_PAIR_MUZZLES_1);                          // 2D6D2 LEA ($027B1E).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 2D6D8 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[5])));    // 2D6DC ADD.L 0(A1,D5.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 2D6E0 MOVEQ #0,D3
    RC_JSR_L(0x02D6E8, rc_bullet_fire);                                                // 2D6E2 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 2D6E8 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4));                                                // 2D6EC ADD.L $40(A1,D5.W),D2
    add_l(2, RL(CPU.a[1] + 0x40 + rc_sx_w(CPU.d[5])));
    RC_JSR_L(0x02D6F6, rc_bullet_fire);                                                // 2D6F0 JSR rc_bullet_fire
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 2D6F6 BCHG #0,5(A5)
    RC_LABEL(0x02D6FC);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 2D6FC MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();                                                                            // 2D700
    RC_RTS();                                                                          // 2D72E RTS

    // Destroyed: 500 points, part 0 +4 + 1 and +24 - 1, the ten-task burst.
    RC_LABEL(0x02D730);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0500);                           // 2D730 MOVE.L #$500,D0
    RC_JSR_L(0x02D73C, rc_score_award);                                                // 2D736 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 2D73C MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 1);                     // 2D740 ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kPodHolds, 1);                  // 2D744 SUBQ.W #1,24(A0)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 2D748 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0080);                          // 2D74C ORI.W #$0080,(A6)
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

RC_ROUTINE(0x02D7C6, rc_02d7c6) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kFlags));            // 2D7C6 MOVE.B 1(A6),D5
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D7CA, 0x02D7CE);                                   // 2D7CA BPL.S
    RC_RTS();                                                                          // 2D7CC RTS: destroyed
    RC_LABEL(0x02D7CE);
    // Armed on an earlier frame and no trail asked for yet: claim one, once.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 1);                                  // 2D7CE BTST #1,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D7D2, 0x02D7FC);                                   // 2D7D2 BNE.S hit
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 2D7D4 BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D7D8, 0x02D7FC);                                   // 2D7D8 BEQ.S hit
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);              // 2D7DA BSET #1,1(A6)
    RC_JSR_L(0x02D7E6, rc_trail_slot_find);                                            // 2D7E0 JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D7E6, 0x02D7FC);                                   // 2D7E6 BCS.S: none free
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                // 2D7E8 MOVE.L A6,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                             // 2D7EA MOVE.L 12(A6),4(A0)
    v = RL(CPU.a[6] + kOffX); move_l_m(CPU.a[0] + 4, v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 4, kTrailShift);                // 2D7F0 SUBI.W #$FC00,4(A0)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 6, kTrailShift);                // 2D7F6 SUBI.W #$FC00,6(A0)
    RC_LABEL(0x02D7FC);
    // The hit step: refilled until vulnerable, bomb resistance.
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 2D7FC MOVEQ #$2F,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 2D7FE MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 2D800 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D802, 0x02D84A);                                   // 2D802 BEQ.S colour
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 2D804 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D80E, rc_kill_award);                                                 // 2D808 JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 2D80E MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D812, 0x02D816);                                   // 2D812 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 2D814 MOVEQ #$2F,D0
    RC_LABEL(0x02D816);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 2D816 EORI.B #$3D,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 3);                                  // 2D81A BTST #3,D5
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D81E, 0x02D826);                                   // 2D81E BNE.S: vulnerable
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp, kRotRefill);       // 2D820 MOVE.W #$2C00,24(A6)
    RC_LABEL(0x02D826);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_bullet_cancel_obj));         // 2D826 MOVE.W (w_bullet_cancel_obj).L,D2
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D82C, 0x02D842);                                   // 2D82C BPL.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], 0);                                  // 2D82E BTST #0,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D832, 0x02D842);                                   // 2D832 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(kCancelCount));                            // 2D834 TST.W ($10C994).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D83A, 0x02D842);                                   // 2D83A BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kHp, kBombResist);              // 2D83C ADDI.W #70,24(A6)
    RC_LABEL(0x02D842);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 2D842 TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D846, 0x02D962);                                  // 2D846 BMI.W destroyed
    RC_LABEL(0x02D84A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kRotBlinkBelow);         // 2D84A CMPI.W #$8CC,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D850, 0x02D85E);                                   // 2D850 BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 2D852 MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 2D854 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D85A, 0x02D85E);                                   // 2D85A BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 2D85C MOVEQ #0,D0
    RC_LABEL(0x02D85E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 2D85E MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 2D862 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // The motion step, outside events and freezes, on the aim point.
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 2D866 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D86C, 0x02D92E);                                  // 2D86C BMI.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 2D870 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02D876, 0x02D92E);                                  // 2D876 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 2D87A MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 2D87E ADDI.L #$03FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 2D884 ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                  // 2D888 MOVEQ #4,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 2);            // 2D88A BTST #2,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D890, 0x02D894);                                   // 2D890 BNE.S
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                              // 2D892 NEG.W D0
    RC_LABEL(0x02D894);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kDir, CPU.d[0]);           // 2D894 ADD.B D0,27(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[6] + kDir));              // 2D898 MOVE.B 27(A6),D6
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(6, 8);                                        // 2D89C ADDQ.B #8,D6
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(6, 2);                                            // 2D89E LSR.B #2,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3C);                                     // 2D8A0 ANDI.W #$3C,D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[6]);                          // 2D8A4 MOVE.W D6,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kRotCodes);                                // 2D8A6 ADDI.W #$828D,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);        // 2D8AA MOVE.W D0,4(A6)
    // Armed: the two barrels.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);                                  // 2D8AE BTST #0,D5
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D8B2, 0x02D92E);                                   // 2D8B2 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 2D8B4 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D8B8, 0x02D8F4);                                   // 2D8B8 BCC.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 3);              // 2D8BA BSET #3,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 2);             // 2D8C0 MOVE.B #2,28(A6)
    RC_JSR_L(0x02D8CC, rc_window_test);                                                // 2D8C6 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D8CC, 0x02D8F4);                                   // 2D8CC BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 2D8CE MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFE0005);                       // 2D8D2 MOVE.L #$FFFE0005,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TWIN_VOLLEY_MUZZLES_EVEN);                       // 2D8D8 LEA ($028058).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 2D8DE MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[6])));    // 2D8E2 ADD.L 0(A1,D6.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 2D8E6 MOVEQ #0,D3
    RC_JSR_L(0x02D8EE, rc_bullet_fire_fine);                                           // 2D8E8 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 2D8EE BCHG #0,5(A5)
    RC_LABEL(0x02D8F4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSecondTimer, 1);               // 2D8F4 SUBQ.B #1,29(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02D8F8, 0x02D92E);                                   // 2D8F8 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSecondTimer, 2);       // 2D8FA MOVE.B #2,29(A6)
    RC_JSR_L(0x02D906, rc_window_test);                                                // 2D900 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02D906, 0x02D92E);                                   // 2D906 BCS.S: outside
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));              // 2D908 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80005);                       // 2D90C MOVE.L #$FFF80005,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TWIN_VOLLEY_MUZZLES_ODD);                        // 2D912 LEA ($028098).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 2D918 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[6])));    // 2D91C ADD.L 0(A1,D6.W),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 2D920 MOVEQ #0,D3
    RC_JSR_L(0x02D928, rc_bullet_fire_fine);                                           // 2D922 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 2D928 BCHG #0,5(A5)
    RC_LABEL(0x02D92E);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 2D92E MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();                                                                            // 2D932
    RC_RTS();                                                                          // 2D960 RTS

    // Destroyed: 500 points, part 0 +4 + 1, two turrets armed, the twin guns' burst.
    RC_LABEL(0x02D962);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0500);                           // 2D962 MOVE.L #$500,D0
    RC_JSR_L(0x02D96E, rc_score_award);                                                // 2D968 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 2D96E MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 1);                     // 2D972 ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kArmFirst, 0);           // 2D976 BSET #0,-159(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kArmSecond, 0);          // 2D97C BSET #0,-223(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 2D982 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0080);                          // 2D986 ORI.W #$0080,(A6)
    RC_BRA_TAIL_BACK(0x02D98A, 0x02D750, type_a_burst_entry);                          // 2D98A BRA.W burst
}
