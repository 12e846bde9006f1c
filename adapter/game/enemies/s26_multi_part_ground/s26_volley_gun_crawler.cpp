// The thirteen-part ground enemy with a volley gun: a body that rides a stage path under
// its movement script inside the wide ground window, a part drawn on it, four parts
// whose patterns roll with the heading, four parts that lean and bob, a gun (part 8)
// that slides out of the body and fires volleys of ten bullets, and two turrets (parts
// 11 and 12) that sweep, aim and fire pairs on their own. Only the body takes damage,
// and it dies twice: the first kill costs it both turrets, the second throws parts 0-8
// apart. Until turret 11 has fired, every hit frame puts the body's hit points back to
// 0x3800 (not on stage 5, nor while the cancel object's bit 0 is set). On stage 1 the
// enemy stands unarmed until it first moves; its hit box then grows out of the ground.
//
// The explosion loops are the seven-part crawler's (0x01A05C and 0x01A16A); this update
// reaches them by forward branches with its own part count and table.
//
// Layout (no listing): calls within 32 KB are BSR.W, the rest JSR/JMP (xxx).L. The init
// runs from 0x018EB8 into the update at 0x018F3A. The update's code before its explosion
// table (0x019086) ends with the second kill's BRA.W into the explosion-start loop; the
// quiet colour, the first kill and everything after them lie behind the table, from
// 0x0190CE to the BRA.W into part 12's turret step at 0x0193E0. The turret loss follows
// at 0x0193F4 and the turret step at 0x019490.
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

constexpr uint32_t kParts = 12;             // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kTarget = 5, kClear24 = 24, kTurns = 28, kBodyLean = 30, kClear32 = 32;
constexpr uint32_t kGrowWait = 34, kAttrWait = 36, kSpawnList = 54;
// PartRecord
constexpr uint32_t kExploding = 1;          // byte, bit 7 (the body) / lost (turret 11)
constexpr uint32_t kColour = 2, kAttrLow = 3, kBoxRight = 18, kDir = 27;
constexpr uint32_t kSlide = 16, kCountdown = 20, kReload = 21, kStartDelay = 28, kGunState = 31;
constexpr uint32_t kOffsets = 12, kOffY = 14, kAimDiff = 23, kMode = 26, kWait = 28;
constexpr uint32_t kPairsLeft = 30, kPairs = 31;
// Offsets of the parts from part 0 as the update addresses them.
constexpr uint32_t kGun = 8 * kPart, kTurret1 = 11 * kPart, kTurret2 = 12 * kPart;

constexpr uint32_t kNormal = 0x22, kNormal2 = 0x26, kShield = 0x3800;
constexpr uint32_t kFirstKill = 0x130, kSecondKill = 0x80;
constexpr uint32_t kAimOffset = 0xFC00FC00, kSweepCode = 0x820D;

// The turret's way out: its position long back from the 68000 stack, then its sprite
// written in place at w_sprite_ptr (attribute and code, the 32-bit shift of the offset
// position, the size). A full bank writes nothing and leaves the pointer, at the same
// cycles.
//   MOVE.L (A7)+,6(A6) ; draw: MOVEA.L (w_sprite_ptr).L,A0 ; LEA 2(A6),A1 ;
//   MOVE.L (A1)+,(A0)+ ; MOVE.L (A1)+,D0 ; MOVE.W (A1)+,4(A0) ; SWAP D0 ;
//   ADD.W (A1)+,D0 ; SWAP D0 ; ADD.W (A1)+,D0 ; LSR.L #6,D0 ; ANDI.W #$3FF,D0 ;
//   MOVE.L D0,(A0)+ ; ADDQ.W #8,A0 ; MOVE.L A0,(w_sprite_ptr).L ; RTS
void turret_restore() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[7]); CPU.a[7] += 4;      // 195CC
    move_l_m(CPU.a[6] + PartRecord::x, v);
}
void turret_sprite() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));             // 195D0
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + PartRecord::attr);                  // 195D6
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(1, 4));         // 195DA
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(1, 4)));       // 195DC
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(1, 2));             // 195DE
    if (room) move_w_m(CPU.a[0] + 4, v); else tst_w(v);
    RC_CYC(VXM_T_SWAP); swap(0);                                                     // 195E2
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(rc_postinc(1, 2)));          // 195E4
    RC_CYC(VXM_T_SWAP); swap(0);                                                     // 195E6
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(rc_postinc(1, 2)));          // 195E8
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                          // 195EA
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);                                 // 195EC
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                                        // 195F0
    if (room) move_l_m(rc_postinc(0, 4), CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_AN, 2)); if (room) addq_a(0, 8);                            // 195F2
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);     // 195F4
}

// The volley gun's bullets of one muzzle point: D0 the type and speed offset, D2 part
// 8's position long as moved for the group, D3 := 0.
//   MOVE.L #type,D0 ; MOVE.L 6(A6),D2 ; MOVEQ #0,D3
void volley_load(uint32_t type) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, type);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}
// D1 := D1 + step: ADDQ.W, SUBQ.W, ADDI.W or SUBI.W #n,D1 (before the next bullet).
void volley_turn(int step) {
    const uint32_t n = (uint32_t)(step < 0 ? -step : step);
    if (n <= 8) {
        RC_CYC(vxm_t_addq(EA_DN, 2));
        if (step < 0) subq_w(1, n); else addq_w(1, n);
    } else {
        RC_CYC(vxm_t_addi(EA_DN, 2));
        if (step < 0) subi_w(1, n); else addi_w(1, n);
    }
}

}  // namespace

// The init: thirteen parts from the template, stage 1's spawn list behind it, the gun
// retracted and the task's words cleared. Stage 1 buries the body (box right 0xFB00,
// not hittable) with the growth and attribute countdowns 64 and 208; the other stages
// arm it at once with 0x12AA hit points, the gun enabled after a delay of 0xC0 and both
// turrets waiting 8 frames. Then the path start, and the first frame of the update. A
// task with fewer than thirteen cells ends at once (its writes would land in other
// objects).
//   MOVEA.L A6,A1 ; LEA $0195E0(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   MOVEQ #0,D0 ; MOVE.W D0,272(A6) ; MOVE.W D0,22(A5) ; MOVE.W D0,24(A5) ;
//   MOVE.W D0,28(A5) ; MOVE.W D0,32(A5) ; CMPI.W #1,(w_stage).L ; BNE.S other ;
//   MOVE.W #64,34(A5) ; MOVE.W #208,36(A5) ; BCLR #5,(A6) ; MOVE.W #$FB00,18(A6) ;
//   BRA.S path ; other: MOVE.L #$019734,54(A5) ; MOVE.B #$C0,284(A6) ;
//   MOVE.B #8,380(A6) ; MOVE.B #8,412(A6) ; MOVE.W #$12AA,24(A6) ; BSET #0,256(A6) ;
//   BSET #1,256(A6) ; MOVE.W D0,34(A5) ; MOVE.W D0,36(A5) ;
//   path: JSR (rc_motion_path_start).L ; (the update)
RC_ROUTINE(0x018EB8, rc_volley_gun_crawler_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                           // 8EB8
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, VOLLEY_GUN_TEMPLATE);                            // 8EBA
    RC_JSR_L(0x018EC4, rc_part_setup);                                                   // 8EBE
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);    // 8EC4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 8EC8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kGun + kSlide, CPU.d[0]);  // 8ECA
    for (uint32_t off : {kEntered, kClear24, kTurns, kClear32}) {                        // 8ECE-8EDD
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + off, CPU.d[0]);
    }
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 1);                              // 8EDE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018EE6, 0x018F00);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGrowWait, 64);           // 8EE8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAttrWait, 208);          // 8EEE
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6] + PartRecord::status, 5);    // 8EF4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxRight, 0xFB00);       // 8EF8
    RC_BRA_FWD(0x018EFE, 0x018F34);
    RC_LABEL(0x018F00);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, VOLLEY_GUN_SPAWN_LIST);   // 8F00
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGun + kStartDelay, 0xC0);           // 8F08
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTurret1 + kWait, 8);                // 8F0E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTurret2 + kWait, 8);                // 8F14
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x12AA);     // 8F1A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kGun, 0);                             // 8F20
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kGun, 1);                             // 8F26
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kGrowWait, CPU.d[0]);                 // 8F2C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kAttrWait, CPU.d[0]);                 // 8F30
    RC_LABEL(0x018F34);
    RC_JSR_L(0x018F3A, rc_motion_path_start);                                            // 8F34
    RC_TAIL(0, rc_volley_gun_crawler_update);                                                               // runs into 8F3A
}

// The update. A destroyed object only steps the explosions of parts 0-8.
RC_ROUTINE(0x018F3A, rc_volley_gun_crawler_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));         // 8F3A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x018F3E, 0x018F46);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 8);                                                    // 8F40
    RC_BRA_TAIL(rc_parts_explosion_step_loop);                                                              // 008F42 BRA.W
    RC_LABEL(0x018F46);

    // While armed: the attribute step when its countdown reaches 0, and the hit box's
    // growth once the other countdown has run out, 34 a frame up to 0x0D00.
    //   BTST #0,256(A6) ; BEQ.S motion ; SUBQ.W #1,36(A5) ; BNE.S grow ; MOVEA.L A6,A0 ;
    //   MOVEQ #12,D7 ; lp: ADDI.B #16,3(A0) ; LEA 32(A0),A0 ; DBRA D7,lp ;
    //   grow: SUBQ.W #1,34(A5) ; BCC.S motion ; CLR.W 34(A5) ; BSET #5,(A6) ;
    //   ADDI.W #34,18(A6) ; CMPI.W #$0D00,18(A6) ; BLT.S motion ; MOVE.W #$FFFF,34(A5)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kGun), 0);              // 8F46
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018F4C, 0x018F88);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kAttrWait, 1);                   // 8F4E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018F52, 0x018F66);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                          // 8F54
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                     // 8F56
    RC_LABEL(0x018F58);
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[0] + kAttrLow, 16);                   // 8F58
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                                // 8F5E
    RC_DBRA(7, 0x018F62, 0x018F58);
    RC_LABEL(0x018F66);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGrowWait, 1);                   // 8F66
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018F6A, 0x018F88);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGrowWait);                        // 8F6C
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, 5);   // 8F70
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kBoxRight, 34);                  // 8F74
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kBoxRight), 0x0D00);            // 8F7A
    RC_BCC_FWD(vxm_cond(CC_LT), 0x018F80, 0x018F88);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGrowWait, 0xFFFF);      // 8F82
    RC_LABEL(0x018F88);
    RC_JSR_L(0x018F8E, rc_motion_script_run);                                            // 8F88
    RC_BSR(0x018F92, rc_turn_counters_set);                                              // 8F8E
    RC_JSR_L(0x018F98, rc_ground_window_test_wide);                                      // 8F92
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                             // 8F98-8FAB

    // Only the body's hits count. D0 and D2 carry the colours of the parts.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                 // 8FAC
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));    // 8FAE
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x018FB0, 0x019108);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);       // 8FB4
    RC_JSR_L(0x018FBE, rc_kill_award);                                                   // 8FB8
    // The flash: the colours XOR 0x30 and 0x34, a blink frame's 0 counting as normal.
    //   MOVE.B 2(A6),D0 ; MOVE.B 66(A6),D2 ; TST.B D0 ; BNE.S x ; MOVE.B #$22,D0 ;
    //   MOVE.B #$26,D2 ; x: EORI.B #$30,D0 ; EORI.B #$34,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));            // 8FBE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + 2 * kPart + kColour)); // 8FC2
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                        // 8FC6
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                               // 8FC8
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kNormal);                        // 8FCA
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(2, kNormal2);                       // 8FCE
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x30);                                       // 8FD2
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x34);                                       // 8FD6
    // The shield, until turret 11 has fired.
    //   CMPI.W #5,(w_stage).L ; BEQ.S hp ; BTST #0,352(A6) ; BNE.S hp ;
    //   BTST #0,(w_bullet_cancel_obj+1).L ; BNE.S hp ; MOVE.W #$3800,24(A6) ;
    //   hp: TST.W 24(A6) ; BPL.W palette
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                              // 8FDA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018FE2, 0x018FFC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kTurret1), 0);           // 8FE4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018FEA, 0x018FFC);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_bullet_cancel_obj + 1), 0);      // 8FEC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018FF4, 0x018FFC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, kShield);   // 8FF6
    RC_LABEL(0x018FFC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));         // 8FFC
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x019000, 0x01910C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kTurret1 + kExploding), 7);   // 9004
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01900A, 0x0190CE);

    // The second kill: the chained award, four pool objects around the body, fragments
    // above and below it, and parts 0-8 thrown apart from the explosion table.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSecondKill);                        // 900E
    RC_JSR_L(0x01901A, rc_kill_award_chain);                                             // 9014
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);          // 901A
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                    // 901E
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x0700);           // 9020
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0400);           // 9026
    RC_JSR_L(0x019032, rc_pool_6836_spawn);                                              // 902C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0800);           // 9032
    RC_JSR_L(0x01903E, rc_pool_6836_spawn);                                              // 9038
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x0580);           // 903E
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0080);           // 9044
    RC_JSR_L(0x019050, rc_pool_6836_spawn);                                              // 904A
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0900);           // 9050
    RC_JSR_L(0x01905C, rc_pool_6836_spawn);                                              // 9056
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[7]); CPU.a[7] += 4;          // 905C
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0400);           // 9060
    RC_BSR(0x01906A, rc_spawn_c1f6_set);                                                 // 9066
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0800);           // 906A
    RC_BSR(0x019074, rc_spawn_c1f6_set);                                                 // 9070
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0400);           // 9074
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, VOLLEY_GUN_EXPLOSIONS);                          // 907A
    RC_CYC(VXM_T_MOVEQ); moveq(7, 8);                                                    // 907E
    RC_CYC(VXM_T_MOVEQ); moveq(6, 4);                                                    // 9080
    RC_BRA_TAIL(rc_parts_explosion_start_loop);                                                              // 009082 BRA.W

    // The first kill: the chained award, new hit points, the spawn list's pointer one
    // word on, and both turrets lost; the frame goes on in the normal colours.
    //   MOVE.L #$130,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W #$3000,24(A6) ;
    //   CMPI.W #5,(w_stage).L ; BNE.S on ; MOVE.W #$1000,24(A6) ; on: ADDQ.L #2,54(A5) ;
    //   LEA 352(A6),A6 ; BSR.W rc_volley_gun_crawler_turret_loss ; LEA 32(A6),A6 ; BSR.W rc_volley_gun_crawler_turret_loss ;
    //   MOVEA.L 6(A5),A6 ; quiet: MOVEQ #$22,D0 ; MOVEQ #$26,D2
    RC_LABEL(0x0190CE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFirstKill);                         // 90CE
    RC_JSR_L(0x0190DA, rc_kill_award_chain);                                             // 90D4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x3000);   // 90DA
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                              // 90E0
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                               // 90E8
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x1000);   // 90EA
    }
    RC_CYC(vxm_t_addq(EA_D16, 4)); addq_l_m(CPU.a[5] + kSpawnList, 2);                  // 90F0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kTurret1);                              // 90F4
    RC_BSR(0x0190FC, rc_volley_gun_crawler_turret_loss);                                                         // 90F8
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // 90FC
    RC_BSR(0x019104, rc_volley_gun_crawler_turret_loss);                                                         // 9100
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));   // 9104
    RC_LABEL(0x019108);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                     // 9108
    RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kNormal2);                                    // 910A
    RC_LABEL(0x01910C);

    // The colours of the thirteen parts; with the turrets lost they blink on two frames
    // in sixteen while the hit points are at most 0x0C00 (stage 1) or 0x0400.
    //   BTST #7,353(A6) ; BEQ.S store ; MOVE.W #$0400,D3 ; CMPI.W #1,(w_stage).L ;
    //   BNE.S lim ; MOVE.W #$0C00,D3 ; lim: CMP.W 24(A6),D3 ; BCS.S store ; MOVEQ #14,D1 ;
    //   AND.W (w_frame_count).L,D1 ; BNE.S store ; CLR.B D0 ; CLR.B D2 ;
    //   store: MOVE.B D0,2(A6) ; MOVE.B D0,34(A6) ; 4 x MOVE.B D2 ; 7 x MOVE.B D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kTurret1 + kExploding), 7);   // 910C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x019112, 0x01913A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0400);                             // 9114
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 1);                              // 9118
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                               // 9120
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0C00);                         // 9122
    }
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[3], RW(CPU.a[6] + PartRecord::hit_points));   // 9126
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01912A, 0x01913A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                   // 912C
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                    // 912E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019134, 0x01913A);
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);                                               // 9136
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(2);                                               // 9138
    RC_LABEL(0x01913A);
    for (uint32_t n = 0; n <= kParts; ++n) {                                             // 913A-916D
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));
        move_b_m(CPU.a[6] + kPart * n + kColour, CPU.d[(n >= 2 && n <= 5) ? 2 : 0]);
    }
    RC_BSR(0x019172, rc_spawn_list_step_w);                                              // 916E
    RC_BSR(0x019176, rc_turn_offsets_step);                                              // 9172

    // The parts' places: P (parts 1-5 and 8), P with the first lean (parts 6, 7, 9, 10)
    // and with the second (the turrets), whose x offset is also the body's for its own
    // sprite. Parts 6 and 10 bob with D5, 7 and 9 with D6; the body and the turrets with
    // the opposite phase of D5, none while standing.
    //   MOVE.L 6(A6),D0 ; MOVE.L D0,D1 ; ADD.L D3,D1 ; MOVE.L D0,D2 ; ADD.L D4,D2 ;
    //   SWAP D4 ; MOVE.W D4,30(A5) ; 12 x MOVE.L Dn,32n+6(A6) ; ADD.W D5,198(A6) ;
    //   ADD.W D6,230(A6) ; ADD.W D6,294(A6) ; ADD.W D5,326(A6) ; EORI.W #$40,D5 ;
    //   CMPI.B #$40,27(A6) ; BCS.S bob ; MOVEQ #0,D5 ; bob: ADD.W D5,30(A5) ;
    //   ADD.W D5,358(A6) ; ADD.W D5,390(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));       // 9176
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                            // 917A
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(1, CPU.d[3]);                               // 917C
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[0]);                            // 917E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[4]);                               // 9180
    RC_CYC(VXM_T_SWAP); swap(4);                                                         // 9182
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kBodyLean, CPU.d[4]);      // 9184
    static constexpr int kPlaceReg[13] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 2};
    for (uint32_t n = 1; n <= kParts; ++n) {                                             // 9188-91B7
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart * n + PartRecord::x, CPU.d[kPlaceReg[n]]);
    }
    static constexpr struct { uint32_t n; int reg; } kBobs[4] = {{6, 5}, {7, 6}, {9, 6}, {10, 5}};
    for (const auto& b : kBobs) {                                                        // 91B8-91C7
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPart * b.n + PartRecord::x, CPU.d[b.reg]);
    }
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(5, 0x40);                                       // 91C8
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                    // 91CC
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                               // 91D2
        RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                // 91D4
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kBodyLean, CPU.d[5]);        // 91D6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kTurret1 + PartRecord::x, CPU.d[5]);   // 91DA
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kTurret2 + PartRecord::x, CPU.d[5]);   // 91DE

    // The four rolling parts, drawn as they step; then A6 := the gun.
    //   LEA 64(A6),A6 ; BSR.W rc_anim3_dir_draw ; 3 x (LEA 32(A6),A6 ; BSR.W ...) ;
    //   LEA 96(A6),A6
    static constexpr uint32_t kRollReturns[4] = {0x0191EA, 0x0191F2, 0x0191FA, 0x019202};
    for (uint32_t i = 0; i < 4; ++i) {                                                   // 91E2-9201
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + (i ? kPart : 2 * kPart));
        RC_BSR(kRollReturns[i], rc_anim3_dir_draw);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 3 * kPart);                             // 9202

    // The gun (A6 = part 8). Unarmed, it waits for the body's first move and draws only
    // the rolling parts until then.
    //   TST.W (w_motion_freeze).L ; BNE.W draw ; BTST #0,(A6) ; BNE.S armed ;
    //   MOVEA.L 6(A5),A0 ; CMPI.B #$40,27(A0) ; BCS.S arm ; RTS ; arm: BSET #0,(A6) ;
    //   armed: BTST #1,(A6) ; BNE.S gun ; BTST #7,97(A6) ; BEQ.W draw ;
    //   gun: SUBQ.B #1,28(A6) ; BCC.W draw ; CLR.B 28(A6) ; TST.W (w_bullet_hold).L ;
    //   BEQ.S slide ; TST.B 31(A6) ; BEQ.W draw ; slide: BTST #0,31(A6) ; BNE.S count ;
    //   MOVE.B #$80,31(A6) ; ADDI.W #24,16(A6) ; CMPI.W #$0680,16(A6) ; BLT.W draw ;
    //   BSET #0,31(A6) ; MOVE.W #$0600,16(A6) ; count: BTST #1,31(A6) ; BNE.S reload ;
    //   SUBQ.B #1,20(A6) ; BNE.W draw ; reload: MOVE.B 21(A6),20(A6) ; BCLR #1,31(A6) ;
    //   JSR (rc_window_test).L ; BCS.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                           // 9206
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01920C, 0x019376);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 0);                       // 9210
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019214, 0x019228);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));   // 9216
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[0] + kDir), 0x40);                    // 921A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x019220, 0x019224);
    RC_RTS();                                                                            // 9222
    RC_LABEL(0x019224);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 0);                         // 9224
    RC_LABEL(0x019228);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 1);                       // 9228
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01922C, 0x019238);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 3 * kPart + kExploding), 7);   // 922E
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x019234, 0x019376);
    RC_LABEL(0x019238);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStartDelay, 1);                  // 9238
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01923C, 0x019376);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStartDelay);                       // 9240
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                             // 9244
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01924A, 0x019254);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kGunState));                       // 924C
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x019250, 0x019376);
    RC_LABEL(0x019254);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kGunState), 0);           // 9254
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01925A, 0x01927E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGunState, 0x80);         // 925C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kSlide, 24);                      // 9262
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kSlide), 0x0680);                // 9268
    RC_BCCW_FWD(vxm_cond(CC_LT), 0x01926E, 0x019376);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kGunState, 0);             // 9272
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSlide, 0x0600);          // 9278
    RC_LABEL(0x01927E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kGunState), 1);           // 927E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019284, 0x01928E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCountdown, 1);                   // 9286
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01928A, 0x019376);
    RC_LABEL(0x01928E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kReload);                   // 928E
    move_b_m(CPU.a[6] + kCountdown, v);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kGunState, 1);             // 9294
    RC_JSR_L(0x0192A0, rc_window_test);                                                  // 929A
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0192A0, 0x019376);

    // The volley: ten bullets from four muzzle points around the gun's unslid position,
    // the first aim deciding whether there is one; the target then changes player.
    //   MOVE.L 6(A6),-(A7) ; ADDI.L #$04400180,6(A6) ; JSR (rc_dir_to_player_256).L ;
    //   BCS.W done ; (D0 #$40011) ; ADDQ.W #4,D1 ; fire ; SUBI.W #20,D1 ; fire ;
    //   ADDI.W #$FD00,8(A6) ; aim ; (D0) ; SUBQ.W #4,D1 ; fire ; ADDI.W #20,D1 ; fire ;
    //   MOVE.L (A7),6(A6) ; ADDI.L #$01FFFD80,6(A6) ; aim ; (D0 #$FFFC0011) ; fire ;
    //   SUBI.W #20,D1 ; fire ; SUBI.W #20,D1 ; fire ; ADDI.W #$0500,8(A6) ; aim ; (D0) ;
    //   fire ; ADDI.W #20,D1 ; fire ; ADDI.W #20,D1 ; fire ;
    //   done: MOVE.L (A7)+,6(A6) ; BCHG #0,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);          // 92A4
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + PartRecord::x, 0x04400180);       // 92A8
    RC_JSR_L(0x0192B6, rc_dir_to_player_256);                                            // 92B0
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0192B6, 0x01936C);
    volley_load(0x00040011);                                                             // 92BA-92C5
    volley_turn(4); RC_JSR_L(0x0192CE, rc_bullet_fire_fine);                  // 92C6
    volley_turn(-20); RC_JSR_L(0x0192D8, rc_bullet_fire_fine);                // 92CE
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0xFD00);           // 92D8
    RC_JSR_L(0x0192E4, rc_dir_to_player_256);                                            // 92DE
    volley_load(0x00040011);                                                             // 92E4-92EF
    volley_turn(-4); RC_JSR_L(0x0192F8, rc_bullet_fire_fine);                 // 92F0
    volley_turn(20); RC_JSR_L(0x019302, rc_bullet_fire_fine);                 // 92F8
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[7]);                             // 9302
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + PartRecord::x, 0x01FFFD80);       // 9306
    RC_JSR_L(0x019314, rc_dir_to_player_256);                                            // 930E
    volley_load(0xFFFC0011);                                                             // 9314-931F
    RC_JSR_L(0x019326, rc_bullet_fire_fine);                                             // 9320
    volley_turn(-20); RC_JSR_L(0x019330, rc_bullet_fire_fine);                // 9326
    volley_turn(-20); RC_JSR_L(0x01933A, rc_bullet_fire_fine);                // 9330
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0500);           // 933A
    RC_JSR_L(0x019346, rc_dir_to_player_256);                                            // 9340
    volley_load(0xFFFC0011);                                                             // 9346-9351
    RC_JSR_L(0x019358, rc_bullet_fire_fine);                                             // 9352
    volley_turn(20); RC_JSR_L(0x019362, rc_bullet_fire_fine);                 // 9358
    volley_turn(20); RC_JSR_L(0x01936C, rc_bullet_fire_fine);                 // 9362
    RC_LABEL(0x01936C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[7]); CPU.a[7] += 4;          // 936C
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);               // 9370

    // The drawing: parts 1, 6 and 7, the body moved by its lean and bob for its sprite,
    // the gun slid out (its x keeps the slide until the next frame's places), parts 9
    // and 10, then the turrets; part 12's turret step ends the frame.
    //   LEA -224(A6),A6 ; JSR (rc_sprite_add_obj).L ; LEA 160(A6),A6 ; JSR ... ;
    //   LEA 32(A6),A6 ; JSR ... ; LEA -224(A6),A6 ; MOVE.W 30(A5),D7 ; ADD.W D7,6(A6) ;
    //   JSR ... ; SUB.W D7,6(A6) ; LEA 256(A6),A6 ; MOVE.W 16(A6),D0 ; ADD.W D0,6(A6) ;
    //   JSR ... ; LEA 32(A6),A6 ; JSR ... ; LEA 32(A6),A6 ; JSR ... ; LEA 32(A6),A6 ;
    //   MOVEQ #1,D6 ; BSR.W rc_volley_gun_crawler_turret_step ; LEA 32(A6),A6 ; MOVEQ #2,D6 ; BRA.W rc_volley_gun_crawler_turret_step
    RC_LABEL(0x019376);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 7 * kPart);                             // 9376
    RC_JSR_L(0x019380, rc_sprite_add_obj);                                               // 937A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 5 * kPart);                             // 9380
    RC_JSR_L(0x01938A, rc_sprite_add_obj);                                               // 9384
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // 938A
    RC_JSR_L(0x019394, rc_sprite_add_obj);                                               // 938E
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 7 * kPart);                             // 9394
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[5] + kBodyLean));           // 9398
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[7]);    // 939C
    RC_JSR_L(0x0193A6, rc_sprite_add_obj);                                               // 93A0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[7]);    // 93A6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kGun);                                  // 93AA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSlide));              // 93AE
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);    // 93B2
    RC_JSR_L(0x0193BC, rc_sprite_add_obj);                                               // 93B6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // 93BC
    RC_JSR_L(0x0193C6, rc_sprite_add_obj);                                               // 93C0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // 93C6
    RC_JSR_L(0x0193D0, rc_sprite_add_obj);                                               // 93CA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // 93D0
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                    // 93D4
    RC_BSR(0x0193DA, rc_volley_gun_crawler_turret_step);                                                         // 93D6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                 // 93DA
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                    // 93DE
    RC_BRA_TAIL(rc_volley_gun_crawler_turret_step);                                                              // 0093E0 BRA.W
}

// The turret loss: the turret marked lost and its pieces thrown into the object table,
// one piece of type 0x93 at speed 5 and, but on stage 5 or with bullet set B, three fans
// of three more at speeds 14, 23 and 32 in random directions.
//   BSET #7,1(A6) ; MOVE.B #$22,30(A6) ; BSR.W rc_spawn_block_type93 ;
//   LEA (w_spawn_params).L,A4 ; MOVE.W #$8010,26(A4) ; MOVE.L 12(A6),D0 ;
//   SUBI.L #$FC00FC00,D0 ; MOVE.L D0,4(A4) ; MOVE.W #$0500,10(A4) ;
//   JSR (rc_objtab_spawn).L ; CMPI.W #5,(w_stage).L ; BEQ.S done ;
//   TST.W (w_bullet_set).L ; BNE.S done ; MOVE.W #$8019,26(A4) ; MOVEQ #2,D6 ;
//   fan: MOVE.B #5,10(A4) ; JSR (rc_random_byte2).L ; MOVE.W D0,D1 ; MOVEQ #2,D7 ;
//   piece: ADDI.B #9,10(A4) ; MOVE.B D1,11(A4) ; JSR (rc_random_tab64a).L ;
//   ADD.B D0,11(A4) ; MOVE.W D7,28(A4) ; MOVE.L D1,-(A7) ; JSR (rc_objtab_spawn).L ;
//   MOVE.L (A7)+,D1 ; DBRA D7,piece ; DBRA D6,fan ; done: BSET #0,(A6) ; RTS
RC_ROUTINE(0x0193F4, rc_volley_gun_crawler_turret_loss) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kExploding, 7);            // 93F4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPairsLeft, 0x22);        // 93FA
    RC_BSR(0x019404, rc_spawn_block_type93);                                             // 9400
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_spawn_params);                                  // 9404
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 26, 0x8010);              // 940A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));            // 9410
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kAimOffset);                                 // 9414
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[4] + 4, CPU.d[0]);              // 941A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 10, 0x0500);              // 941E
    RC_JSR_L(0x01942A, rc_objtab_spawn);                                                 // 9424
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                              // 942A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x019432, 0x01947E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                              // 9434
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01943A, 0x01947E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 26, 0x8019);              // 943C
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                    // 9442
    RC_LABEL(0x019444);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 10, 5);                   // 9444
    RC_JSR_L(0x019450, rc_random_byte2);                                                 // 944A
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                            // 9450
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                    // 9452
    RC_LABEL(0x019454);
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[4] + 10, 9);                           // 9454
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 11, CPU.d[1]);             // 945A
    RC_JSR_L(0x019464, rc_random_tab64a);                                                // 945E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[4] + 11, CPU.d[0]);               // 9464
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 28, CPU.d[7]);             // 9468
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.d[1]);        // 946C
    RC_JSR_L(0x019474, rc_objtab_spawn);                                                 // 946E
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(1, RL(rc_postinc(7, 4)));           // 9474
    RC_DBRA(7, 0x019476, 0x019454);
    RC_DBRA(6, 0x01947A, 0x019444);
    RC_LABEL(0x01947E);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, 0);    // 947E
    RC_RTS();                                                                            // 9482
}

// The turret step: nothing once lost; frozen or unarmed only the sprite. Else the turret
// moves to its aim point for the step and, while that point lies inside the x window,
// sweeps (one turning step a frame, its frame by the heading, a shot on every second
// step, and from the 33rd frame an aim check a frame that ends the sweep on the target
// player's direction) or fires pairs every four frames, its pair count then starting the
// next sweep. Then back to its position and its sprite.
//   TST.B 1(A6) ; BPL.S on ; RTS ; on: TST.W (w_motion_freeze).L ; BNE.W draw ;
//   MOVEA.L 6(A5),A0 ; BTST #0,256(A0) ; BEQ.W draw ; MOVE.L 6(A6),-(A7) ;
//   MOVE.L 12(A6),D0 ; SUBI.L #$FC00FC00,D0 ; ADD.L D0,6(A6) ;
//   JSR (rc_window_test_x).L ; BCS.W back ; TST.B 26(A6) ; BPL.W pair ;
//   ADDQ.B #1,27(A6) ; TST.W 14(A6) ; BPL.S fv ; SUBQ.B #2,27(A6) ; fv: MOVEQ #0,D1 ;
//   MOVE.B 27(A6),D1 ; ADD.W D6,D1 ; ANDI.W #$3C,D1 ; MOVE.W D1,D5 ;
//   ADDI.W #$820D,D1 ; MOVE.W D1,4(A6) ; SUBQ.B #1,28(A6) ; BCC.S test ;
//   CLR.B 28(A6) ; JSR (rc_dir_to_player_64).L ; ANDI.B #$3F,27(A6) ; BCHG #0,5(A5) ;
//   SUB.B 27(A6),D1 ; BEQ.S aligned ; MOVE.B D1,D0 ; ADD.B 23(A6),D0 ; BEQ.S aligned ;
//   MOVE.B D1,23(A6) ; BRA.S test ; aligned: CLR.B 23(A6) ; MOVE.B D5,26(A6) ;
//   ADDQ.B #8,28(A6) ; BRA.S pair ; test: MOVE.B 26(A6),D0 ; NOT.B D0 ;
//   SUB.B 27(A6),D0 ; lp: SUBQ.B #2,D0 ; BCS.S back ; BNE.S lp ; MOVE.B 27(A6),D1 ;
//   BSET #0,(A6) ; MOVE.L #$FFF50008,D0 ; MOVE.L 6(A6),D2 ; LEA ($027D70).L,A0 ;
//   ADD.L 0(A0,D5.W),D2 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; BRA.S back ;
//   pair: SUBQ.B #1,28(A6) ; BCC.S back ; ADDQ.B #4,28(A6) ; SUBQ.B #1,30(A6) ;
//   BCC.S fire ; MOVE.B 27(A6),26(A6) ; NOT.B 26(A6) ; MOVE.B 31(A6),30(A6) ;
//   MOVE.B #32,28(A6) ; BRA.S back ; fire: MOVEQ #0,D5 ; MOVE.B 26(A6),D5 ;
//   MOVE.B 27(A6),D1 ; MOVEQ #4,D2 ; BSET #0,(A6) ; MOVE.L D2,D0 ; MOVE.L 6(A6),D2 ;
//   LEA ($027B1E).L,A0 ; ADD.L 0(A0,D5.W),D2 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
//   MOVE.L 6(A6),D2 ; ADD.L 64(A0,D5.W),D2 ; JSR (rc_bullet_fire).L ;
//   back: (restore) ; draw: (sprite) ; RTS
RC_ROUTINE(0x019490, rc_volley_gun_crawler_turret_step) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExploding));                      // 9490
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) RC_RTS();                                        // 9494, RTS 9496
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 9498
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01949E, 0x0195D0);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));    // 94A2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kGun), 0);                // 94A6
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0194AC, 0x0195D0);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);           // 94B0
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));             // 94B4
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kAimOffset);                                  // 94B8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);     // 94BE
    RC_JSR_L(0x0194C8, rc_window_test_x);                                                 // 94C2
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0194C8, 0x0195CC);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMode));                            // 94CC
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0194D0, 0x01956E);

    // Sweep: one step a frame, the sense by the sign of off_y.
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 1);                          // 94D4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kOffY));                            // 94D8
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                // 94DC
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDir, 2);                      // 94DE
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 94E2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                 // 94E4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);                                // 94E8
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                                        // 94EA
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[1]);                             // 94EE
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kSweepCode);                                  // 94F0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);   // 94F4
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kWait, 1);                         // 94F8
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0194FC, 0x019536);
    // The aim check, every frame once the 32 have run out; the target changes player.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kWait);                              // 94FE
    RC_JSR_L(0x019508, rc_dir_to_player_64);                                              // 9502
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 0x3F);                       // 9508
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);                // 950E
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(1, RB(CPU.a[6] + kDir));                    // 9514
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x019518, 0x019528);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);                             // 951A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[6] + kAimDiff));                // 951C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x019520, 0x019528);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAimDiff, CPU.d[1]);        // 9522
    RC_BRA_FWD(0x019526, 0x019536);
    RC_LABEL(0x019528);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kAimDiff);                           // 9528
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kMode, CPU.d[5]);           // 952C
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kWait, 8);                         // 9530
    RC_BRA_FWD(0x019534, 0x01956E);
    // The shot test: a shot when NOT(mode) - heading is even and not 0.
    RC_LABEL(0x019536);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kMode));                // 9536
    RC_CYC(vxm_t_clr(EA_DN, 1)); not_b(0);                                                // 953A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(0, RB(CPU.a[6] + kDir));                    // 953C
    RC_LABEL(0x019540);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 2);                                           // 9540
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x019542, 0x0195CC);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x019546, 0x019540);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                 // 9548
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, 0);     // 954C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF50008);                          // 9550
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));        // 9556
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_SHOT_MUZZLES);                              // 955A
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[5])));       // 9560
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 9564
    RC_JSR_L(0x01956C, rc_bullet_fire);                                                   // 9566
    RC_BRA_FWD(0x01956C, 0x0195CC);

    // Pairs: one every four frames, the pair count's end starting the next sweep.
    RC_LABEL(0x01956E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kWait, 1);                         // 956E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x019572, 0x0195CC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kWait, 4);                         // 9574
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kPairsLeft, 1);                    // 9578
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01957C, 0x019596);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kDir);                       // 957E
    move_b_m(CPU.a[6] + kMode, v);
    RC_CYC(vxm_t_clr(EA_D16, 1)); not_b_m(CPU.a[6] + kMode);                              // 9584
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kPairs);                     // 9588
    move_b_m(CPU.a[6] + kPairsLeft, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kWait, 32);                // 958E
    RC_BRA_FWD(0x019594, 0x0195CC);
    RC_LABEL(0x019596);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                     // 9596
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(5, RB(CPU.a[6] + kMode));                // 9598
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                 // 959C
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);                                                     // 95A0
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, 0);     // 95A2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);                             // 95A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));        // 95A8
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_PAIR_MUZZLES_1);                            // 95AC
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[5])));       // 95B2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 95B6
    RC_JSR_L(0x0195BE, rc_bullet_fire);                                                   // 95B8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));        // 95BE
    static_assert(GROUND_PAIR_MUZZLES_2 - GROUND_PAIR_MUZZLES_1 == 64, "the second table is 64 bytes on");
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + 64 + rc_sx_w(CPU.d[5])));  // 95C2
    RC_JSR_L(0x0195CC, rc_bullet_fire);                                                   // 95C6
    RC_LABEL(0x0195CC);
    turret_restore();                                                                     // 95CC
    RC_LABEL(0x0195D0);
    turret_sprite();                                                                      // 95D0-95F9
    RC_RTS();                                                                             // 95FA
}
