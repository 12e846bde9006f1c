// The scripted twin-gun gunship: a hull (part 0), an overlay drawn on even frames (part
// 1) and two engine flames (parts 2 and 3). It follows its stage path and motion script
// while a timed byte script changes bytes of its parts; state bits of TaskRecord +57,
// which only its ROM data sets, decide what is drawn and whether its two guns fire
// pair-spreads of bullet type 5. It leaves when x goes out of -0x800..0x5FFF. Shot down
// it scores BCD 0x26, throws three fragments and explodes in parts 0, 2 and 3; the task
// ends once all three explosions are over.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 3;                   // part count less one: four parts whatever A5+4 says
constexpr uint32_t kHullTemplate = 0x02AB32, kFlameTemplate = 0x02AB4E;
constexpr uint32_t kFrames = 0x02AECC;           // 8-byte entries: code, offsets long, size
constexpr uint32_t kScript = 0x02AF7C;

// PartRecord, and the parts from part 0.
constexpr uint32_t kMode = 1, kColour = 2, kAttrLo = 3, kCode = 4, kPos = 6, kSize = 10, kOffsets = 12,
                   kDelay = 16, kHitPoints = 24, kSpeedDir = 26, kFragAttr = 30;
constexpr uint32_t kPart1 = 32, kPart2 = 64, kPart3 = 96;
// TaskRecord.
constexpr uint32_t kTarget = 5, kOverlayFrame = 22, kTime = 23, kHullFrame = 24, kUnread26 = 26,
                   kShotCount = 28, kShotReload = 29, kUnread32 = 32, kScriptPos = 48, kFlags = 56,
                   kShow = 57;
constexpr uint32_t kDyingBit = 7, kScriptBit = 6;
constexpr uint32_t kGunsBit = 3, kFlamesBit = 2, kHullBit = 1, kOverlayBit = 0;   // of +57

constexpr uint32_t kColourNormal = 0x2A, kColourFlash = 0x38;   // 0x2A ^ 0x38 = 0x12
constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kFreshHitPoints = 0x160;
constexpr uint32_t kBcd = 0x26;
constexpr uint32_t kStagedEntry = 0x8000;

// The frame entry `number` of the table into part A6: code, display offsets, size.
//   MOVEQ #0,D0 ; MOVE.B n(A5),D0 ; LSL.W #3,D0 ; LEA $2AECC(PC),A1 ; ADDA.W D0,A1 ;
//   [LEA 32(A6),A6] ; MOVE.W (A1)+,4(A6) ; MOVE.L (A1)+,12(A6) ; MOVE.W (A1),10(A6)
void frame_from_table(uint32_t number, bool next_part) {
    uint32_t v;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + number));
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, kFrames);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[0]);
    if (next_part) { RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[6] + kCode, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(1, 4)); move_l_m(CPU.a[6] + kOffsets, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, RW(CPU.a[1]));
}

// Part A6 into staging list B as the list's own adder puts it there; a full list takes
// nothing and keeps its pointer.
//   MOVEA.L (w_stage_ptr_b).L,A0 ; LEA 2(A6),A1 ; MOVE.W #$8000,(A0)+ ;
//   MOVE.L (A1)+,(A0)+ x 3 ; MOVE.W (A1)+,(A0)+ ; CLR.W (A0) ; MOVE.L A0,(w_stage_ptr_b).L
void part_into_staging_b() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kStagedEntry); else tst_w(kStagedEntry);
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(1, 4));
        if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); v = RW(rc_postinc(1, 2));
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_b, CPU.a[0]); else tst_l_nf(CPU.a[0]);
}

// The dying frames, code just below the update's entry: the task ends once byte +2 of
// parts 0, 2 and 3 are all 0; else parts 0 and 3 take an explosion step and part 2 one
// with part 3's mode byte.
void dying(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kColour));                  // 2ABFA
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(4, RB(CPU.a[6] + kPart2 + kColour));             // 2ABFE
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(4, RB(CPU.a[6] + kPart3 + kColour));             // 2AC02
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) RC_JMP_TAIL(rc_obj_task_end);                        // 02AC06 BNE.S ; 02AC08 JMP
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));                    // 2AC0E
    RC_JSR_L(0x02AC18, rc_obj_explode_step);                                                  // 2AC12
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart3);                                     // 2AC18
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));                    // 2AC1C
    RC_JSR_L(0x02AC26, rc_obj_explode_step);                                                  // 2AC20
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));                    // 2AC26
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart1);                                     // 2AC2A
    RC_JMP_TAIL(rc_obj_explode_step);                                                         // 2AC2E
}

}  // namespace

// Init: hull and overlay from the long template, the flames from the short one, the
// path start after part 0; the frame numbers, script, state and gun timers, the interval
// 37 and first delay 8 shortened by the difficulty (half the level, and a quarter of it
// halved again). Returns with A6 = part 3. An object given fewer than four cells ends
// at once, before it writes one.
RC_ROUTINE(0x02AB60, rc_scripted_gunship_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kHullTemplate);                                       // 2AB60
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                         // 2AB64
    RC_JSR_L(0x02AB6C, rc_part_setup_n);                                                      // 2AB66
    RC_JSR_L(0x02AB72, rc_motion_path_start);                                                 // 2AB6C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                                     // 2AB72
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kHullTemplate);                                       // 2AB76
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                         // 2AB7A
    RC_JSR_L(0x02AB82, rc_part_setup_n);                                                      // 2AB7C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kColour, 0x3230);              // 2AB82
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFragAttr, 0x3200);            // 2AB88
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                                     // 2AB8E
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kFlameTemplate);                                      // 2AB92
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                         // 2AB96
    RC_JSR_L(0x02AB9E, rc_part_setup_n);                                                      // 2AB98
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                                     // 2AB9E
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kFlameTemplate);                                      // 2ABA2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                         // 2ABA6
    RC_JSR_L(0x02ABAE, rc_part_setup_n);                                                      // 2ABA8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, 0xFE00F800);        // 2ABAE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayFrame, 0x0B00);        // 2ABB6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kHullFrame, 12);               // 2ABBC
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, kScript);                                             // 2ABC2
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kScriptPos, CPU.a[1]);          // 2ABC6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFlags, 0x4001);               // 2ABCA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kUnread26, 0x0404);            // 2ABD0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShotCount, 0x0825);           // 2ABD6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                      // 2ABDC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kShotReload, CPU.d[0]);          // 2ABE2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_quarter));                   // 2ABE6
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                                   // 2ABEC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kShotCount, CPU.d[0]);           // 2ABEE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kUnread32, 3);                 // 2ABF2
    RC_RTS();                                                                                 // 2ABF8
}

// Update: see the file's head. The window test comes before the hit test, so a ship
// that leaves is released without score even on a hit frame. The script and its time
// stand still while objects are frozen; guns, hits and drawing go on.
RC_ROUTINE(0x02AC38, rc_scripted_gunship_update) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                     // 02AC38 BTST #7,56(A5)
    RC_BCC_BODY(btst_b(RB(CPU.a[5] + kFlags), kDyingBit), 0x02AC3E, 0x02ABFA, dying);          // 02AC3E BNE.S
    RC_JSR_L(0x02AC46, rc_motion_script_run);                                                 // 2AC40
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPos));                     // 2AC46
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0800);                                          // 2AC4A
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x6800);                                   // 2AC4E
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) RC_JMP_TAIL(rc_obj_task_end);                        // 02AC52 BCS.S ; 02AC54 JMP
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                                 // 2AC5A
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                               // 2AC5C
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                    // 02AC5E BEQ.S plain
        RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);                         // 2AC60
        RC_CYC(vxm_t_btst_mem(EA_IND, true));                                                 // 02AC64 BTST #6,(A6)
        if (RC_BCC_FOLDED(btst_b(RB(CPU.a[6]), 6))) {                                         // 02AC68 BNE.S armed
            RC_JSR_L(0x02AC84, rc_kill_award);                                                // 2AC7E
            RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kColourFlash);        // 2AC84
            RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                   // 2AC8A
            if (RC_BCCW_FOLDED(vxm_cond(CC_MI))) goto destruction;                            // 02AC8E BMI.W
            goto parts;
        }
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, kFreshHitPoints);   // 2AC6A
        RC_JSR_L(0x02AC76, rc_kill_award);                                                    // 2AC70
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kColourNormal);       // 2AC76
    RC_BRA_FOLDED();                                                                          // 02AC7C BRA.S parts
parts:
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));                     // 2AC92
    for (uint32_t part : {kPart1, kPart2, kPart3}) {                                          // 2AC96 2AC9A 2AC9E
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part + kPos, CPU.d[0]);
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 2ACA2
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                    // 02ACA8 BNE.S guns
        RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 02ACAA BTST #6,56(A5)
        if (!RC_BCC_FOLDED(!btst_b(RB(CPU.a[5] + kFlags), kScriptBit))) {                    // 02ACB0 BEQ.S guns
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[5] + kTime));            // 2ACB2
            RC_JSR_L(0x02ACBC, rc_timed_byte_script);                                         // 2ACB6
            RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kTime, 1);                     // 2ACBC
            RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kTime), 0xFF);                // 2ACC0
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                            // 02ACC6 BNE.S guns
                RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kFlags, 0xDF);             // 2ACC8
            }
        }
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                     // 02ACCE BTST #3,57(A5)
    if (!RC_BCCW_FOLDED(!btst_b(RB(CPU.a[5] + kShow), kGunsBit))) {                          // 02ACD4 BEQ.W flames
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShotCount, 1);                    // 2ACD8
        if (!RC_BCCW_FOLDED(vxm_cond(CC_NE))) {                                               // 02ACDC BNE.W flames
            RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                            // 2ACE0
            move_b_m(CPU.a[5] + kShotCount, RB(CPU.a[5] + kShotReload));
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPos));             // 2ACE6
            RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0C00);                                  // 2ACEA
            RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4400);                           // 2ACEE
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                            // 02ACF2 BCC.S flames
                RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                            // 2ACF4
                RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));          // 2ACF6
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 15);                                  // 2ACFC
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                        // 02AD00 BNE.S aimed
                    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPos), 0x1E00);       // 2AD02
                    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                    // 02AD08 BCS.S aimed
                        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                        // 2AD0A
                        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2);                        // 2AD10
                        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kTarget));          // 2AD16
                        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) { RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]); }   // 2AD1A ; 2AD1C
                        RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                    // 2AD1E
                        if (!RC_BCC_FOLDED(vxm_cond(CC_MI))) {                                // 02AD20 BMI.S keep
                            RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));                // 2AD22
                            if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) { RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]); }   // 2AD24 ; 2AD26
                        }
                        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + kPos));        // 2AD28
                        RC_CYC(VXM_T_EXT); ext_l(2);                                                 // 2AD2C
                        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + kPos + 2));    // 2AD2E
                        RC_CYC(VXM_T_EXT); ext_l(3);                                                 // 2AD32
                        RC_JSR_L(0x02AD3A, rc_dir_to_point_64);                                      // 2AD34
                    }
                }
                RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                             // 2AD3A
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));         // 2AD3C
                RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0xFE8004C0);                          // 2AD40
                RC_JSR_L(0x02AD4C, rc_random_byte);                                           // 2AD46
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                        // 2AD4C
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80005);                  // 2AD4E
                RC_JSR_L(0x02AD5A, rc_bullet_fire_pair_spread);                               // 2AD54
                RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x0980);                              // 2AD5A
                RC_JSR_L(0x02AD64, rc_random_byte);                                           // 2AD5E
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                        // 2AD64
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80005);                  // 2AD66
                RC_JSR_L(0x02AD72, rc_bullet_fire_pair_spread);                               // 2AD6C
            }
        }
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                     // 02AD72 BTST #2,57(A5)
    if (!RC_BCC_FOLDED(!btst_b(RB(CPU.a[5] + kShow), kFlamesBit))) {                         // 02AD78 BEQ.S hull
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart2);                                 // 2AD7A
        RC_JSR_L(0x02AD84, rc_oddframe_step1_qb);                                             // 2AD7E
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                                 // 2AD84
        RC_JSR_L(0x02AD8E, rc_oddframe_step1_qb);                                             // 2AD88
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart3);                                 // 2AD8E
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                     // 02AD92 BTST #1,57(A5)
    if (!RC_BCC_FOLDED(!btst_b(RB(CPU.a[5] + kShow), kHullBit))) {                           // 02AD98 BEQ.S overlay
        frame_from_table(kHullFrame, false);                                                  // 2AD9A-2ADB0
        part_into_staging_b();                                                                // 2ADB4-2ADCC
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                                    // 02ADD2 BTST #0,(w_frame_count+1).L
    if (RC_BCC_FOLDED(btst_b(RB(w_frame_count + 1), 0))) RC_RTS();                            // 02ADDA BNE.S rts
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                     // 02ADDC BTST #0,57(A5)
    if (RC_BCC_FOLDED(!btst_b(RB(CPU.a[5] + kShow), kOverlayBit))) RC_RTS();                 // 02ADE2 BEQ.S rts
    frame_from_table(kOverlayFrame, true);                                                    // 2ADE4-2ADFE
    part_into_staging_b();                                                                    // 2AE02-2AE1A
    RC_RTS();                                                                                 // 2AE20

destruction:
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);                                                      // 2AE22
    RC_JSR_L(0x02AE2A, rc_kill_award_chain);                                                  // 2AE24
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kFlags, 0x80);                          // 2AE2A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart3);                                     // 2AE30
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFragAttr, kColourNormal);     // 2AE34
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                         // 2AE3A
    RC_JSR_L(0x02AE42, rc_fragment_spawn);                                                    // 2AE3C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart1);                                     // 2AE42
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFragAttr, kColourNormal);     // 2AE46
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                         // 2AE4C
    RC_JSR_L(0x02AE54, rc_fragment_spawn);                                                    // 2AE4E
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart2);                                     // 2AE54
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFragAttr, kColourNormal);     // 2AE58
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                         // 2AE5E
    RC_JSR_L(0x02AE66, rc_fragment_spawn);                                                    // 2AE60
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                         // 2AE66
    for (uint32_t part : {0u, kPart2, kPart3}) {                                              // 2AE68 2AE6C 2AE70
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + part + kSpeedDir, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMode, 0x13);                  // 2AE74
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kDelay, 4);                    // 2AE7A
    RC_JSR_L(0x02AE88, rc_obj_explode_begin_keep);                                            // 2AE82
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart2);                                     // 2AE88
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMode, 0xB0);                  // 2AE8C
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLo, 4);                           // 2AE92
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kDelay, 4);                    // 2AE96
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPos, 0x01FFFA80);                     // 2AE9E
    RC_JSR_L(0x02AEAC, rc_obj_explode_begin_keep);                                            // 2AEA6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                                     // 2AEAC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMode, 0x30);                  // 2AEB0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kDelay, 4);                    // 2AEB6
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPos, 0x02000580);                     // 2AEBE
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                                   // 2AEC6
}
