// Two ground objects of the eighth enemy group that explode into an effect burst. The
// panel object: a body with eight panels in four rows of two and a plate pushed along y
// by a hit counter; while the counter is below 0xC00 every hit frame raises it and
// refills the hit points, so the object cannot die; at four counts a pair of panels
// opens, each giving a bonus item and points once open and showing two overlays from then
// on. The relay object: a body and a second, undrawn hit box whose damage goes to the
// body's hit points; the body is drawn twice, the second time as an overlay cycling
// through 18 codes.
//
// Layout (no listing): the panel object's init runs from 0x0241B4 to 0x024228, short of
// its part entries at 0x024328; its update from 0x0243F4 to 0x0246A8, short of the
// countdown target's count word. The relay object's init runs from 0x024B5C to 0x024B90,
// short of its part entry at 0x024B96; its update from 0x024C06 to 0x024D12. Every call
// is JSR (xxx).L.
#include "s08_part_cells.h"
#include "s31_two_part_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPosition = 6, kX = 6, kY = 8, kScrollIndex = 18,
                   kHitPoints = 24;
constexpr uint32_t kPart = 32;
constexpr uint8_t kHitMask = 0xE3;      // MOVEQ #-29: D0 = 0xFFFFFFE3, passed on to the award

// The panel object
constexpr uint32_t kBodyEntry = 0x024328, kPlateEntry = 0x024344, kOddPanelEntry = 0x024354,
                   kEvenPanelEntry = 0x024364, kPanelBursts = 0x024374;
constexpr uint32_t kCounter = 22;       // TaskRecord word: hit counter, 0-0xC00
constexpr uint32_t kLastHits = 26;      // TaskRecord byte: hit bits of the latest hit frame
constexpr uint32_t kOpen = 16, kTarget = 18, kPhase1 = 20, kPhase2 = 22;   // panel fields
constexpr uint16_t kOddTarget = 0x8FA0, kEvenTarget = 0x8F7C;
constexpr uint16_t kCounterFull = 0xC00, kCounterStep = 0x20, kRefill = 0x600, kPhaseEnd = 12;
constexpr uint32_t kPlate = 9 * kPart;
constexpr uint32_t kPlateShift = 0x06000400;       // x + 0x600, y + 0x400 as one long
constexpr uint32_t kBodyBlast = 0x01FFFC00;        // x - 0x200, y + 0x400 as one long
constexpr uint32_t kPanelPoints = 0x00001000;
// Parts 1-8 around the body: x and y offsets.
constexpr uint16_t kPanelOffsets[8][2] = {{0x700, 0x080}, {0x700, 0x300}, {0x700, 0x580}, {0x700, 0x800},
                                          {0x500, 0x080}, {0x500, 0x300}, {0x500, 0x580}, {0x500, 0x800}};
// The counts that open a pair (parts k and k + 4).
constexpr uint16_t kOpenAt[4] = {0x340, 0x5C0, 0x840, 0xAC0};

// The relay object
constexpr uint32_t kRelayEntry = 0x024B96, kRelayBursts = 0x024BB2, kRelayCodes = 0x024BE2;
constexpr uint32_t kOverlayPhase = 24;  // TaskRecord word: byte offset 0-34 into the codes
constexpr uint16_t kFullHitPoints = 0x7FFF, kOverlayEnd = 0x24;

}  // namespace

void vxm_two_parts_exploding(RC_TAIL_SCOPE, uint32_t at) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + kPart + kColour));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) RC_JMP_TAIL(rc_obj_task_end);
    RC_JSR_L(at + 0x16, rc_obj_explode_step);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_JMP_TAIL(rc_obj_explode_step);
}

// Panel object, init: part 0, the eight panels in pairs (odd from one entry, even from
// the other, each shut with its target code and its overlay phases 0 and 8), the plate;
// the counter and the hit bits cleared; then the path start.
//   LEA ($024328).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; MOVEQ #1,D0 ;
//   pair: LEA ($024354).L,A0 ; JSR (rc_part_init_indexed).L ; CLR.B 16(A1) ;
//   MOVE.W #$8FA0,18(A1) ; CLR.W 20(A1) ; MOVE.W #8,22(A1) ; ADDQ.W #1,D0 ;
//   LEA ($024364).L,A0 ; JSR (rc_part_init_indexed).L ; CLR.B 16(A1) ;
//   MOVE.W #$8F7C,18(A1) ; CLR.W 20(A1) ; MOVE.W #8,22(A1) ; ADDQ.W #1,D0 ;
//   CMPI.W #9,D0 ; BNE.S pair ; LEA ($024344).L,A0 ; JSR (rc_part_init_indexed).L ;
//   CLR.W 22(A5) ; CLR.W 26(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x0241B4, rc_panel_object_init) {
    if (vxm_part_cells_short(9)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kBodyEntry);                                            // 41B4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 41BA
    RC_JSR_L(0x0241C2, rc_part_init_indexed);                                                  // 41BC
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                          // 41C2
    RC_LABEL(0x0241C4);
    for (int odd = 1; odd >= 0; --odd) {                                                       // 41C4-4207
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, odd ? kOddPanelEntry : kEvenPanelEntry);
        if (odd) RC_JSR_L(0x0241D0, rc_part_init_indexed); else RC_JSR_L(0x0241F2, rc_part_init_indexed);
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[1] + kOpen);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kTarget, odd ? kOddTarget : kEvenTarget);
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] + kPhase1);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kPhase2, 8);
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 9);                                         // 4208
    RC_BCC_BACK(vxm_cond(CC_NE), 0x02420C, 0x0241C4);                                          // 420C
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPlateEntry);                                           // 420E
    RC_JSR_L(0x02421A, rc_part_init_indexed);                                                  // 4214
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCounter);                                // 421A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kLastHits);                               // 421E
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 4222, up to 4228
}

namespace {

// One open panel's overlay from the table by its phase word, moved from the panel's place;
// a code of 0xFFFF draws none. Returns false when it drew none.
//   LEA ($023870).L,A1 ; MOVE.W phase(A6),D0 ; MOVE.W 0(A1,D0.W),D6 ; CMPI.W #$FFFF,D6 ;
//   BEQ.S next ; JSR (rc_staging_b_add_obj).L ; MOVE.W D6,-12(A0) ; ADDI.W #dx,-10(A0) ;
//   ADDI/SUBI.W #dy,-8(A0)
bool panel_overlay(uint32_t phase) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TWIN_TARGET_OVERLAYS);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + phase));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(6, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 0xFFFF);
    return !RC_BCC_FOLDED(vxm_cond(CC_EQ));
}

}  // namespace

// Panel object, update.
RC_ROUTINE(0x0243F4, rc_panel_object_update) {
    // Destroyed: the end once the colours of parts 0 and 1 are both 0, else both steps.
    //   MOVE.B 1(A6),D4 ; BPL.S live ; (the two parts' destroyed frame)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 43F4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0243F8, 0x02441E);
    RC_TAIL_CALL(vxm_two_parts_exploding, 0x0243FA);                                           // 43FA-441D
    RC_LABEL(0x02441E);
    // Parts 1-9 from part 0's place: the panels by their offsets, the plate by one long
    // and then the counter along y.
    //   JSR (rc_world_to_screen_x).L ; MOVE.L 6(A6),D0 ;
    //   (MOVE.L D0,6+32k(A6) ; ADDI.W #dx,6+32k(A6) ; ADDI.W #dy,8+32k(A6)) k = 1-8 ;
    //   ADDI.L #$06000400,D0 ; MOVE.L D0,294(A6) ; MOVE.W 22(A5),D0 ; ADD.W D0,296(A6)
    RC_JSR_L(0x024424, rc_world_to_screen_x);                                                  // 441E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 4424
    for (uint32_t k = 1; k <= 8; ++k) {                                                        // 4428-44A7
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart * k + kPosition, CPU.d[0]);
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPart * k + kX, kPanelOffsets[k - 1][0]);
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPart * k + kY, kPanelOffsets[k - 1][1]);
    }
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kPlateShift);                                      // 44A8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPlate + kPosition, CPU.d[0]);  // 44AE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kCounter));                 // 44B2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPlate + kY, CPU.d[0]);          // 44B6
    RC_JSR_L(0x0244C0, rc_ground_window_test_wide);                                            // 44BA
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0244C0, 0x0244C8);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 44C2
    RC_LABEL(0x0244C8);
    // Hits: the bits kept for the panels' points, the award, the flash of body and plate;
    // below the full count the counter rises once and the hit points are refilled.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.W quiet ; MOVE.B D1,26(A5) ; MOVEQ #-29,D0 ;
    //   AND.B D0,(A6) ; JSR (rc_kill_award).L ; EORI.B #$39,2(A6) ; EORI.B #$3D,290(A6) ;
    //   CMPI.W #$C00,22(A5) ; BEQ.S test ; ADDI.W #$20,22(A5) ; MOVE.W #$600,24(A6) ;
    //   test: TST.W 24(A6) ; BPL.S draw
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 44C8
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 44CA
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0244CC, 0x024568);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kLastHits, CPU.d[1]);          // 44D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0xFFFFFF00u | kHitMask);                                     // 44D4
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                          // 44D6
    RC_JSR_L(0x0244DE, rc_kill_award);                                                         // 44D8
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x39);                         // 44DE
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kPlate + kColour, 0x3D);                // 44E4
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCounter), kCounterFull);             // 44EA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0244F0, 0x0244FE);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kCounter, kCounterStep);                // 44F2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, kRefill);           // 44F8
    RC_LABEL(0x0244FE);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 44FE
    RC_BCC_FWD(vxm_cond(CC_PL), 0x024502, 0x024574);
    // Destroyed: the chain award, three fragments, part 0's explosion begun down and to the
    // left (one long, undone), part 1's to the right (kept), then the seven effect tasks.
    //   MOVEQ #$21,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$00020001,D0 ;
    //   JSR (rc_fragment_spawn).L ; SUBI.L #$01FFFC00,6(A6) ; MOVE.B #$55,1(A6) ;
    //   MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ; ADDI.L #$01FFFC00,6(A6) ;
    //   LEA 32(A6),A6 ; ADDI.W #$200,6(A6) ; MOVE.B #$72,1(A6) ; MOVE.W #4,18(A6) ;
    //   JSR (rc_obj_explode_begin).L ; LEA -32(A6),A6 ; LEA ($024374).L,A4 ; MOVEQ #6,D7 ;
    //   JMP (rc_burst_table_start).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x21);                                                       // 4504
    RC_JSR_L(0x02450C, rc_kill_award_chain);                                                   // 4506
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00020001);                               // 450C
    RC_JSR_L(0x024518, rc_fragment_spawn);                                                     // 4512
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + kPosition, kBodyBlast);                // 4518
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x55);                 // 4520
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 4526
    RC_JSR_L(0x024532, rc_obj_explode_begin);                                                  // 452C
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kBodyBlast);                // 4532
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 453A
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x200);                             // 453E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x72);                 // 4544
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 454A
    RC_JSR_L(0x024556, rc_obj_explode_begin);                                                  // 4550
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                      // 4556
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, kPanelBursts);                                          // 455A
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                          // 4560
    RC_JMP_TAIL(rc_burst_table_start);                                                                    // 4562
    RC_LABEL(0x024568);
    //   quiet: MOVE.B #$2B,2(A6) ; MOVE.B #$2F,290(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x2B);                // 4568
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPlate + kColour, 0x2F);       // 456E
    RC_LABEL(0x024574);
    // The body, then the pairs flagged at their counts, tested every frame.
    //   draw: JSR (rc_sprite_add_obj).L ; MOVE.W 22(A5),D0 ;
    //   (CMPI.W #count,D0 ; BNE.S next ; MOVE.B #1,16+32k(A6) ; MOVE.B #1,16+32(k+4)(A6)) x 4
    RC_JSR_L(0x02457A, rc_sprite_add_obj);                                                     // 4574
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kCounter));                 // 457A
    for (uint32_t k = 1; k <= 4; ++k) {                                                        // 4580-45C5
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kOpenAt[k - 1]);
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) continue;
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart * k + kOpen, 1);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart * (k + 4) + kOpen, 1);
    }
    // The panels, 1 to 8: an opening one steps its code; reaching the target it gives a
    // bonus item 16 pixels to its left and the points to the latest hitters. Drawn, and
    // at its target its two overlays, their phases stepped on even frames.
    //   MOVEQ #7,D7 ; panel: LEA 32(A6),A6 ; TST.B 16(A6) ; BEQ.S show ; MOVE.W 4(A6),D0 ;
    //   CMP.W 18(A6),D0 ; BEQ.S show ; ADDQ.W #1,D0 ; MOVE.W D0,4(A6) ; CMP.W 18(A6),D0 ;
    //   BNE.S show ; SUBI.W #$400,6(A6) ; MOVEQ #9,D0 ; JSR (rc_bonus_spawn).L ;
    //   MOVE.L #$1000,D0 ; MOVE.B 26(A5),D1 ; JSR (rc_score_award).L ; ADDI.W #$400,6(A6) ;
    //   show: JSR (rc_sprite_add_obj).L ; MOVE.W 4(A6),D0 ; CMP.W 18(A6),D0 ; BNE.S next ;
    //   BTST #0,(w_frame_count+1).L ; BNE.S ov1 ; ADDQ.W #2,20(A6) ; CMPI.W #12,20(A6) ;
    //   BNE.S ph2 ; CLR.W 20(A6) ; ph2: ADDQ.W #2,22(A6) ; CMPI.W #12,22(A6) ; BNE.S ov1 ;
    //   CLR.W 22(A6) ; ov1: (overlay by +20 at +0x180, -0x200) ; ov2: (by +22 at +0xC0,
    //   +0x280) ; next: DBRA D7,panel ; LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                          // 45C6
    RC_LABEL(0x0245C8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 45C8
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kOpen));                                // 45CC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0245D0, 0x02460C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kCode));                    // 45D2
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kTarget));                    // 45D6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0245DA, 0x02460C);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                                // 45DC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);               // 45DE
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kTarget));                    // 45E2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0245E6, 0x02460C);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x400);                             // 45E8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 9);                                                          // 45EE
    RC_JSR_L(0x0245F6, rc_bonus_spawn);                                                        // 45F0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kPanelPoints);                             // 45F6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kLastHits));                // 45FC
    RC_JSR_L(0x024606, rc_score_award);                                                        // 4600
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x400);                             // 4606
    RC_LABEL(0x02460C);
    RC_JSR_L(0x024612, rc_sprite_add_obj);                                                     // 460C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kCode));                    // 4612
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kTarget));                    // 4616
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02461A, 0x02469A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 461C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024624, 0x024646);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPhase1, 2);                            // 4626
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPhase1), kPhaseEnd);                  // 462A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024630, 0x024636);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPhase1);                                 // 4632
    RC_LABEL(0x024636);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPhase2, 2);                            // 4636
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPhase2), kPhaseEnd);                  // 463A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024640, 0x024646);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kPhase2);                                 // 4642
    RC_LABEL(0x024646);
    if (panel_overlay(kPhase1)) {                                                              // 4648-4659
        RC_JSR_L(0x024660, rc_staging_b_add_obj);                                              // 465A
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 12, CPU.d[6]);               // 4660
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 10, 0x180);                         // 4664
        RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] - 8, 0x200);                          // 466A
    }
    if (panel_overlay(kPhase2)) {                                                              // 4672-4683
        RC_JSR_L(0x02468A, rc_staging_b_add_obj);                                              // 4684
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 12, CPU.d[6]);               // 468A
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 10, 0xC0);                          // 468E
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 8, 0x280);                          // 4694
    }
    RC_LABEL(0x02469A);
    RC_DBRA(7, 0x02469A, 0x0245C8);                                                            // 469A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 469E
    RC_JMP_TAIL(rc_sprite_add_obj);                                                            // 46A2, up to 46A8
}

// Relay object, init: both parts from the one entry; part 1 gets its own hit box and
// 0x7FFF hit points; the overlay phase 0; then the path start.
//   LEA ($024B96).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; MOVEQ #1,D0 ;
//   JSR (rc_part_init_indexed).L ; MOVE.W #$0C00,18(A1) ; MOVE.L #$04000400,20(A1) ;
//   MOVE.W #$7FFF,24(A1) ; CLR.W 24(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x024B5C, rc_relay_object_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kRelayEntry);                                           // 4B5C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 4B62
    RC_JSR_L(0x024B6A, rc_part_init_indexed);                                                  // 4B64
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                          // 4B6A
    RC_JSR_L(0x024B72, rc_part_init_indexed);                                                  // 4B6C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + 18, 0x0C00);                    // 4B72
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + 20, 0x04000400);                // 4B78
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kHitPoints, kFullHitPoints);    // 4B80
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOverlayPhase);                           // 4B86
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 4B8A, up to 4B90
}

// Relay object, update.
RC_ROUTINE(0x024C06, rc_relay_object_update) {
    // Destroyed: as the panel object's, over parts 0 and 1.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 4C06
    RC_BCC_FWD(vxm_cond(CC_PL), 0x024C0A, 0x024C30);
    RC_TAIL_CALL(vxm_two_parts_exploding, 0x024C0C);                                           // 4C0C-4C2F
    RC_LABEL(0x024C30);
    //   JSR (rc_world_to_screen_x).L ; MOVE.L 6(A6),38(A6) ;
    //   JSR (rc_ground_window_test_wide).L ; BCC.S hits ; JMP (rc_obj_task_end).L
    RC_JSR_L(0x024C36, rc_world_to_screen_x);                                                  // 4C30
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kPosition, RL(CPU.a[6] + kPosition)); // 4C36
    RC_JSR_L(0x024C42, rc_ground_window_test_wide);                                            // 4C3C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x024C42, 0x024C4A);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 4C44
    RC_LABEL(0x024C4A);
    // Hits on either box: the award, the flash, part 1's loss below 0x7FFF taken off part
    // 0; destroyed when part 0 had less than that loss (signed).
    //   MOVE.B (A6),D1 ; OR.B 32(A6),D1 ; ANDI.B #$1C,D1 ; BEQ.S quiet ; MOVEQ #-29,D0 ;
    //   AND.B D0,(A6) ; AND.B D0,32(A6) ; JSR (rc_kill_award).L ; EORI.B #$3D,2(A6) ;
    //   MOVE.W #$7FFF,D0 ; SUB.W 56(A6),D0 ; MOVE.W #$7FFF,56(A6) ; SUB.W D0,24(A6) ;
    //   BGE.S draw
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                            // 4C4A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart));                        // 4C4C
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                             // 4C50
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x024C54, 0x024CC8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0xFFFFFF00u | kHitMask);                                     // 4C56
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                          // 4C58
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kPart, CPU.d[0]);                  // 4C5A
    RC_JSR_L(0x024C64, rc_kill_award);                                                         // 4C5E
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x3D);                         // 4C64
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFullHitPoints);                           // 4C6A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[6] + kPart + kHitPoints));          // 4C6E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kHitPoints, kFullHitPoints); // 4C72
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[0]);            // 4C78
    RC_BCC_FWD(vxm_cond(CC_GE), 0x024C7C, 0x024CCE);
    // Destroyed: the awards and drops, the explosion begun 16 pixels to the left (undone),
    // then the three effect tasks.
    //   MOVEQ #$39,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #2,D0 ;
    //   JSR (rc_pool_6836_spawn).L ; MOVEQ #6,D0 ; JSR (rc_bonus_spawn).L ;
    //   MOVE.L #$40000,D0 ; JSR (rc_fragment_spawn).L ; SUBI.W #$400,6(A6) ;
    //   MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ; ADDI.W #$400,6(A6) ;
    //   LEA ($024BB2).L,A4 ; MOVEQ #2,D7 ; JMP (rc_burst_table_start).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x39);                                                       // 4C7E
    RC_JSR_L(0x024C86, rc_kill_award_chain);                                                   // 4C80
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 4C86
    RC_JSR_L(0x024C8E, rc_pool_6836_spawn);                                                    // 4C88
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                                                          // 4C8E
    RC_JSR_L(0x024C96, rc_bonus_spawn);                                                        // 4C90
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040000);                               // 4C96
    RC_JSR_L(0x024CA2, rc_fragment_spawn);                                                     // 4C9C
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x400);                             // 4CA2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 4CA8
    RC_JSR_L(0x024CB4, rc_obj_explode_begin);                                                  // 4CAE
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x400);                             // 4CB4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, kRelayBursts);                                          // 4CBA
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                          // 4CC0
    RC_JMP_TAIL(rc_burst_table_start);                                                                    // 4CC2
    RC_LABEL(0x024CC8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x2F);                // 4CC8
    RC_LABEL(0x024CCE);
    // The body, then the body again as the overlay: colour 0x29, the phase's code, 8
    // pixels right and 0x30 down, size 0x0201; the phase steps on to 0x24 and round.
    //   JSR (rc_sprite_add_obj).L ; JSR (rc_sprite_add_obj).L ; MOVE.B #$29,-16(A0) ;
    //   LEA ($024BE2).L,A1 ; MOVE.W 24(A5),D0 ; MOVE.W 0(A1,D0.W),-14(A0) ; ADDQ.W #8,-12(A0) ;
    //   ADDI.W #$30,-10(A0) ; MOVE.W #$0201,-8(A0) ; ADDQ.W #2,24(A5) ; CMPI.W #$24,24(A5) ;
    //   BNE.S out ; CLR.W 24(A5) ; out: RTS
    RC_JSR_L(0x024CD4, rc_sprite_add_obj);                                                     // 4CCE
    RC_JSR_L(0x024CDA, rc_sprite_add_obj);                                                     // 4CD4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] - 16, 0x29);                     // 4CDA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, kRelayCodes);                                           // 4CE0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kOverlayPhase));            // 4CE6
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[0] - 14, RW(CPU.a[1] + rc_sx_w(CPU.d[0]))); // 4CEA
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] - 12, 8);                                 // 4CF0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 10, 0x30);                              // 4CF4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 8, 0x0201);                     // 4CFA
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kOverlayPhase, 2);                      // 4D00
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kOverlayPhase), kOverlayEnd);          // 4D04
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024D0A, 0x024D10);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOverlayPhase);                           // 4D0C
    RC_LABEL(0x024D10);
    RC_RTS();                                                                                  // 4D10, up to 4D12
}
