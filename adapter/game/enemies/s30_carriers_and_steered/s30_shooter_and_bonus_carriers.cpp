// Group 7's decelerating four-way shooter and its four bonus-carrying ground objects.
//
// The shooter is launched from another object's position and direction: it slows by one
// every second frame down to 4, spins its eight-frame pattern and its volley faster as
// it passes speeds 32 and 7, fires four bullets a quarter turn apart on even frames and
// draws itself into staging list B. A destroying hit pays 0x30 to the players who hit
// it; a bullet cancel blows it up without points; leaving the ground window ends it.
//
// The bonus carriers are four copies of one ground object (an init, its part entry and
// an update in a row): each flashes when hit and, when killed, pays the chain award and
// drops a bonus item, five fragments and a remains object before it explodes with the
// ground layer. Copies 1-3 ride the ground scroll, copy 4 its path's motion script; they
// differ otherwise only in their colour and flash value. One translation serves the four
// updates, shifted by each copy's distance from the first.
#include "s17_explosion.h"
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// The shooter's task fields: its animation offset, the words left for the spawner's
// bookkeeping, the volley base direction and the spin step.
constexpr uint32_t kAnimOffset = 22, kSpawnWord = 24, kSpawnByte = 26, kVolleyBase = 30;
constexpr uint32_t kSpin = 40, kSpinLow = 41, kSpawnLong = 56;
constexpr uint32_t kBlockPosition = 16, kBlockDir = 21, kBlockByte4 = 20;

constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPosition = 6, kBox = 16, kScrollIndex = 18;
constexpr uint32_t kSpeed = 26, kDir = 27;
constexpr uint32_t kHitMarks = 0x1C, kHitKept = 0xE3;

constexpr uint32_t kShooterColour = 0x36, kShooterFlash = 0x24;
constexpr uint32_t kShooterPoints = 0x30;            // BCD
constexpr uint32_t kSlowest = 4, kSpinFast = 7, kSpinMid = 32;
constexpr uint32_t kVolleyBullet = 0x00010025;       // type 0x25, speed offset 1
constexpr uint32_t kStaged = 0x8000;

constexpr uint32_t kCarrierPoints = 0x12;            // BCD
constexpr uint32_t kCarrierFragments = 0x00040000;   // five of type 0
constexpr uint32_t kCarrierBonus = 8, kCarrierRemains = 0x0080;
constexpr uint32_t kCarrierWreck = 0x43;             // follows the layer scroll, explosion kind 3
constexpr uint32_t kLayer1Word = 4;

}  // namespace

// The shooter's init: its one part from the template, placed and aimed as the spawner's
// block says; spin 2 from a still pattern.
RC_ROUTINE(0x020EB2, rc_four_way_shooter_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SHOOTER_TEMPLATE);                                  // 000EB2 LEA (xxx).L,A0
    RC_JSR_L(0x020EBE, rc_part_setup);                                                     // 0EB8
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                 // 000EBE MOVE.L 16(A5),6(A6)
    { const uint32_t v = RL(CPU.a[5] + kBlockPosition); move_l_m(CPU.a[6] + kPosition, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                 // 000EC4 MOVE.B 21(A5),27(A6)
    { const uint32_t v = RB(CPU.a[5] + kBlockDir); move_b_m(CPU.a[6] + kDir, v); }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kAnimOffset);                         // 000ECA CLR.W 22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpin, 2);                  // 000ECE MOVE.W #2,40(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                 // 000ED4 MOVE.B 20(A5),26(A5)
    { const uint32_t v = RB(CPU.a[5] + kBlockByte4); move_b_m(CPU.a[5] + kSpawnByte, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpawnWord, 0x0810);        // 000EDA MOVE.W #$0810,24(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpawnLong);                          // 000EE0 CLR.W 56(A5)
    RC_RTS();                                                                              // 000EE4 RTS
}

// The shooter's frame. A motion freeze skips straight to the drawing and the volley, so
// a frozen wreck is drawn with the pattern's code too.
RC_ROUTINE(0x020F00, rc_four_way_shooter_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                             // 000F00 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x020F06, 0x020F9C);                                      // 000F06 BNE.W draw
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                // 000F0A MOVE.B 1(A6),D4
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1)); or_b(4, RB(w_event_flags));                       // 000F0E OR.B (w_event_flags).L,D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x020F14, 0x020F26);                                       // 000F14 BPL.S alive
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));                            // 000F16 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x020F1A, 0x020F92);                                       // 000F1A BPL.S: a cancel blows it up
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                // 000F1C MOVE.B 1(A6),D4
    RC_JMP_TAIL(rc_obj_explode_step);                                                      // 0F20
    RC_LABEL(0x020F26);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kSlowest);                // 000F26 CMPI.B #4,26(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020F2C, 0x020F3C);                                       // 000F2C BEQ.S move
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);               // 000F2E BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020F36, 0x020F3C);                                       // 000F36 BNE.S move
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);                         // 000F38 SUBQ.B #1,26(A6)
    RC_LABEL(0x020F3C);
    RC_JSR_L(0x020F42, rc_obj_move);                                                       // 0F3C
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kSpinFast);               // 000F42 CMPI.B #7,26(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020F48, 0x020F50);                                       // 000F48 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpin, 8);                  // 000F4A MOVE.W #8,40(A5)
    RC_LABEL(0x020F50);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kSpinMid);                // 000F50 CMPI.B #32,26(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020F56, 0x020F5E);                                       // 000F56 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpin, 4);                  // 000F58 MOVE.W #4,40(A5)
    RC_LABEL(0x020F5E);
    RC_JSR_L(0x020F64, rc_ground_window_test);                                             // 0F5E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x020F64, 0x020F6C);                                       // 000F64 BCC.S in
    RC_JMP_TAIL(rc_obj_task_end);                                                          // 0F66: gone without trace
    RC_LABEL(0x020F6C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                              // 000F6C MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                            // 000F6E AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020F70, 0x020F7A);                                       // 000F70 BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kShooterColour);   // 000F72 MOVE.B #$36,2(A6)
    RC_BRA_FWD(0x020F78, 0x020F9C);                                                        // 000F78 BRA.S draw
    RC_LABEL(0x020F7A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitKept);                           // 000F7A ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kShooterFlash);            // 000F7E EORI.B #$24,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));            // 000F84 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x020F88, 0x020F9C);                                       // 000F88 BPL.S draw
    RC_CYC(VXM_T_MOVEQ); moveq(0, kShooterPoints);                                         // 000F8A MOVEQ #$30,D0
    RC_JSR_L(0x020F92, rc_score_award);                                                    // 0F8C
    RC_LABEL(0x020F92);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);                                // 000F92 CLR.W 16(A6): keeps its size
    RC_JMP_BODY(0x020F96, 0x053C60, vxm_parts_clear_then_begin_keep);                      // 000F96 JMP ($053C60).L
    RC_LABEL(0x020F9C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SHOOTER_PATTERN);                                   // 000F9C LEA (xxx).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kAnimOffset));          // 000FA2 MOVE.W 22(A5),D0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                                 // 000FA6 MOVE.W 0(A0,D0.W),4(A6)
    { const uint32_t v = RW(CPU.a[0] + (uint32_t)(int32_t)(int16_t)CPU.d[0]); move_w_m(CPU.a[6] + kCode, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kSpin));                   // 000FAC ADD.W 40(A5),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 15);                                           // 000FB0 ANDI.W #15,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kAnimOffset, CPU.d[0]);      // 000FB4 MOVE.W D0,22(A5)
    // The staging-list B entry in line; a full list takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));                  // 000FB8 MOVEA.L (w_stage_ptr_b).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kColour);                             // 000FBE LEA 2(A6),A1
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                         // 000FC2 MOVE.W #$8000,(A0)+
        if (room) move_w_m(entry, kStaged); else tst_w(kStaged);
        for (uint32_t i = 0; i < 3; ++i) {                                                 // 000FC6 MOVE.L (A1)+,(A0)+ x 3
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(rc_postinc(1, 4));
            if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
        }
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // 000FCC MOVE.W (A1)+,(A0)+
        {
            const uint32_t v = RW(rc_postinc(1, 2));
            if (room) move_w_m(entry + 14, v); else tst_w(v);
        }
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2));                                                      // 000FCE CLR.W (A0)
        if (room) clr_w_m(CPU.a[0]); else tst_w(0);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                             // 000FD0 MOVE.L A0,(w_stage_ptr_b).L
        if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);               // 000FD6 BTST #0,(w_frame_count+1).L
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020FDE, 0x021014);                                       // 000FDE BNE.S: odd frames hold fire
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kSpinLow));              // 000FE0 MOVE.B 41(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[5] + kVolleyBase));              // 000FE4 ADD.B 30(A5),D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                           // 000FE8 ANDI.B #63,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleyBase, CPU.d[1]);      // 000FEC MOVE.B D1,30(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kVolleyBullet);                        // 000FF0 MOVE.L #$00010025,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));             // 000FF6 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                      // 000FFA MOVEQ #0,D3: no parent
    RC_CYC(VXM_T_MOVEQ); moveq(4, 3);                                                      // 000FFC MOVEQ #3,D4
    RC_LABEL(0x020FFE);
    RC_JSR_L(0x021004, rc_bullet_fire_fast);                                               // 0FFE
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 16);                                           // 001004 ADDI.B #16,D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                           // 001008 ANDI.B #63,D1
    RC_DBRA(4, 0x02100C, 0x020FFE);                                                        // 00100C DBRA D4
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSpawnWord, 1);                     // 001010 SUBQ.B #1,24(A5)
    RC_RTS();                                                                              // 001014 RTS
}

namespace {

// A carrier copy: its distance from copy 1's code, how it moves, its colour and flash.
struct Carrier {
    uint32_t shift;
    bool scripted;
    uint32_t colour, flash;
};
constexpr Carrier kCarrier1{0x000, false, 0x24, 0x36}, kCarrier2{0x0BA, false, 0x2A, 0x38},
    kCarrier3{0x174, false, 0x24, 0x36}, kCarrier4{0x22E, true, 0x28, 0x3A};

// The init: part 0 from the copy's part entry, which follows these 20 bytes, then the
// stage path's start, whose RTS ends the init.
void carrier_init(RC_TAIL_SCOPE, const Carrier& c) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x021BCE + c.shift);                           // 001BBA LEA (entry).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 001BC0 MOVEQ #0,D0
    RC_JSR_L(0x021BC8 + c.shift, rc_part_init_indexed);                                // 1BC2
    RC_JMP_TAIL(rc_motion_path_start);                                                 // 1BC8
}

// The update, copy 1's addresses in the comments.
void carrier_update(RC_TAIL_SCOPE, const Carrier& c) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));           // 001BEA MOVE.B 1(A6),D4
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                             // 001BEE BPL.S live
        RC_JMP_TAIL(rc_obj_explode_step);                                              // 1BF0
    }
    if (c.scripted) {                                                                  // 1BF6
        RC_JSR_L(0x021BFC + c.shift, rc_motion_script_run);
    } else {
        RC_JSR_L(0x021BFC + c.shift, rc_world_to_screen_x);
    }
    RC_JSR_L(0x021C02 + c.shift, rc_ground_window_test);                               // 1BFC
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                             // 001C02 BCC.S in
        RC_JMP_TAIL(rc_obj_task_end);                                                  // 1C04: gone, unpaid
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                          // 001C0A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 001C0C AND.B (A6),D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                             // 001C0E BNE.S hit
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, c.colour); // 001C10 MOVE.B #colour,2(A6)
        RC_BRA_FOLDED();                                                               // 001C16 BRA.S draw
        RC_JMP_TAIL(rc_staging_a_add_obj);                                             // 1C6A
    }
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitKept);                       // 001C18 ANDI.B #$E3,(A6)
    RC_JSR_L(0x021C22 + c.shift, rc_kill_award);                                       // 1C1C
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, c.flash);              // 001C22 EORI.B #flash,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));        // 001C28 TST.W 24(A6)
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                              // 001C2C BPL.S draw
        RC_JMP_TAIL(rc_staging_a_add_obj);                                             // 1C6A
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCarrierPoints);                                     // 001C2E MOVEQ #$12,D0
    RC_JSR_L(0x021C36 + c.shift, rc_kill_award_chain);                                 // 1C30
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kCarrierFragments);                // 001C36 MOVE.L #$40000,D0
    RC_JSR_L(0x021C42 + c.shift, rc_fragment_spawn);                                   // 1C3C
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCarrierBonus);                                      // 001C42 MOVEQ #8,D0
    RC_JSR_L(0x021C4A + c.shift, rc_bonus_spawn);                                      // 1C44
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCarrierRemains);                  // 001C4A MOVE.W #$80,D0
    RC_JSR_L(0x021C54 + c.shift, rc_pool_6836_spawn);                                  // 1C4E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kCarrierWreck); // 001C54 MOVE.B #$43,1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, kLayer1Word);  // 001C5A MOVE.W #4,18(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);                            // 001C60 CLR.W 16(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                 // 1C64
}

}  // namespace

RC_ROUTINE(0x021BBA, rc_bonus_carrier_1_init) { RC_TAIL_CALL(carrier_init, kCarrier1); }
RC_ROUTINE(0x021BEA, rc_bonus_carrier_1_update) { RC_TAIL_CALL(carrier_update, kCarrier1); }
RC_ROUTINE(0x021C74, rc_bonus_carrier_2_init) { RC_TAIL_CALL(carrier_init, kCarrier2); }
RC_ROUTINE(0x021CA4, rc_bonus_carrier_2_update) { RC_TAIL_CALL(carrier_update, kCarrier2); }
RC_ROUTINE(0x021D2E, rc_bonus_carrier_3_init) { RC_TAIL_CALL(carrier_init, kCarrier3); }
RC_ROUTINE(0x021D5E, rc_bonus_carrier_3_update) { RC_TAIL_CALL(carrier_update, kCarrier3); }
RC_ROUTINE(0x021DE8, rc_bonus_carrier_4_init) { RC_TAIL_CALL(carrier_init, kCarrier4); }
RC_ROUTINE(0x021E18, rc_bonus_carrier_4_update) { RC_TAIL_CALL(carrier_update, kCarrier4); }
