// Large object G's body, behind the main's entry test: the destroyed frames of part 0's
// explosion, the 200-frame end sequence (jitter, throws, flashes, blow-ups, then the
// completion that clears the text block and lets part 0 explode), or the fight frame
// (movement, the counted frame, the time limit, the hits and the vitality with the
// defeat), then the common tail: the colours, the linkage of the parts along part 0's
// position history, the scheduled spawns, the phase control with its computed call, the
// sprite code and the part pass with the thirteen emitter calls.
//
// Layout (no listing): 0x03AF16-0x03B78F, up to the fighting template. The end sequence's
// calls return to 0x03AF62, 0x03AF80, 0x03AF8C, 0x03AF98, 0x03AFCC and 0x03B012, the phase
// call (JSR 4(PC,D0.W) at 0x03B5EC) to 0x03B5F0, in front of the phase table 0x03B5F2-
// 0x03B605, and the part pass's emitter calls to 0x03B66A-0x03B78E, the pass filling
// 0x03B606-0x03B78F exactly. Where the plain forms before a stated return end short of it
// the bytes are gaps (named at the call), never padding. The object's own routines are
// within BSR.W reach, the library beyond 32 KB (JSR/JMP (xxx).L).
#include "s17_explosion.h"
#include "s39_main_body.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t part(uint32_t k) { return 32 * k; }
// TaskRecord.
constexpr uint32_t kParts = 6, kVitality = 22, kClock = 26, kEndCount = 28, kCode = 44;
// Part fields; part 0's phase bytes and words.
constexpr uint32_t kFlags = 1, kAttr = 2, kPos = 6, kPoints = 24;
constexpr uint32_t kPhaseNext = 2, kPhaseCall = 3, kLastThird = 14, kPhaseTimer = 24, kPause = 28;
// The position history: slot s (part 0 s + 1 frames ago when read) in the longs +20, +24,
// +28 of parts 1, 2, 3, 4, 14 and 15.
constexpr uint32_t kHistoryParts[6] = {1, 2, 3, 4, 14, 15};
constexpr uint32_t slot(uint32_t s) { return part(kHistoryParts[s / 3]) + 20 + 4 * (s % 3); }
constexpr uint32_t kSlots = 18;
// The hittable parts, part 17 first as the init writes them.
constexpr uint32_t kHittable[11] = {17, 7, 10, 11, 12, 13, 16, 18, 19, 24, 25};
constexpr uint32_t kLeastPointsOrder[11] = {17, 10, 11, 12, 13, 7, 16, 18, 19, 24, 25};
constexpr int32_t kHittableBits = 0x61, kMarksKept = -29;   // 0xE3: the hit marks cleared
constexpr uint32_t kHitBits = 0x1C, kFullPoints = 0x7FFF, kSpared = 30, kDefeatBonus = 0x80000;
constexpr uint32_t kBlinkBelow = 0xA100, kBlinkFrames = 14, kLastThirdFrom = 0x1AD55, kLastPhase = 16;
constexpr uint32_t kTimeNear = 17820, kTimeBack = 180, kTimeOut = 18000;
// Colours: the body's (parts 1-19, 22-25), the arm guns' (20, 21), the turret guns'
// (26, 27); a hit shows 0x12 in all three, the end sequence's flash 0x3F.
constexpr uint32_t kBodyColour = 0x23, kGunColour = 0x29, kTurretGunColour = 0x26;
constexpr uint32_t kHitColour = 0x12, kFlashColour = 0x3F;
// The end sequence: layer 2's y word (the sixth of w_scroll_frac) moved by 240 lines and
// back, the throws down to a count of 40, the flashes at 32 and 18, the destroyed frames.
constexpr uint32_t kLayer2Y = 10, kLayer2Shift = 0x3C00, kLayer2Back = 0xC400;
constexpr uint32_t kThrowsDownTo = 40, kShortFlashAt = 32, kShortFlash = 2, kLongFlashAt = 18;
constexpr uint32_t kDestroyedFrames = 120;
constexpr uint32_t kClearFrom = 0x705EA0;     // the text fill's block, one column in
constexpr uint32_t kPhaseTable = 0x03B5F2;
constexpr uint32_t kCodeFirst = 0x6ECF, kCodePast = 0x6EDD;
// The part pass's extra sprites: two of the animated code by parts 10 and 11, one of
// code 0x6E7D by each turret.
constexpr uint32_t kBodyExtraAttr10 = 0x2420, kBodyExtraAttr11 = 0x2424, kBodyExtraSize = 0x0102;
constexpr uint32_t kBodyExtraDx = 0xF600, kBodyExtraDy10 = 0x1400, kBodyExtraDy11 = 0xE400;
constexpr uint32_t kTurretExtra = 0x6E7D, kTurretExtraSize = 0x0201;
constexpr uint32_t kTurretExtraDx = 0x0C00, kTurretExtraDy24 = 0x1C00, kTurretExtraDy25 = 0xE000;

// OR.B D0,d16(A6) into the eleven hittable parts' status bytes.
void hittable_or() {
    for (uint32_t k : kHittable) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); or_b_m(CPU.a[6] + part(k), CPU.d[0]);
    }
}
// AND.B D0,d16(A6) into them.
void hittable_and() {
    for (uint32_t k : kHittable) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + part(k), CPU.d[0]);
    }
}
// MOVE.B D0,d16(A6) into them.
void hittable_store() {
    for (uint32_t k : kHittable) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + part(k), CPU.d[0]);
    }
}
// MOVE.B 544(A6),D1 ; OR.B d16(A6),D1 for the ten others: the frame's hit marks merged.
void merge_marks() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + part(kHittable[0])));
    for (uint32_t i = 1; i < 11; ++i) {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + part(kHittable[i])));
    }
}
// The colours of the last frame, read back from parts 17, 21 and 26.
void colours_read() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + part(17) + kAttr));   // MOVE.B 546(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + part(21) + kAttr));   // MOVE.B 674(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + part(26) + kAttr));   // MOVE.B 834(A6),D3
}
// D6.w := the least hit points (unsigned) of the hittable parts: MOVE.W, then CMP.W ;
// BLS.S ; MOVE.W for each of the others.
void least_points() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + part(kLeastPointsOrder[0]) + kPoints));
    for (uint32_t i = 1; i < 11; ++i) {
        const uint32_t at = CPU.a[6] + part(kLeastPointsOrder[i]) + kPoints;
        RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[6], RW(at));
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(at));
        }
    }
}
// MOVE.W D5,d16(A6): the hit points back to full.
void points_refill() {
    for (uint32_t k : kHittable) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + part(k) + kPoints, CPU.d[5]);
    }
}
// MOVE.B Dn,d16(A6): the colour byte of parts 1-27 from their group's register.
void colour_writes() {
    for (uint32_t k = 1; k <= 27; ++k) {
        const int dn = (k == 20 || k == 21) ? 2 : (k >= 26) ? 3 : 0;
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + part(k) + kAttr, CPU.d[dn]);
    }
}
// SUB.W D1,d16(A6): the history's y words follow the view.
void history_follows_view() {
    for (uint32_t s = 0; s < kSlots; ++s) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + slot(s) + 2, CPU.d[1]);
    }
}
// MOVE.L D0,d16(A6): parts 14-17 on part 0.
void onto_part0() {
    for (uint32_t k = 14; k <= 17; ++k) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(k) + kPos, CPU.d[0]);
    }
}
// MOVE.L d16(A6),d16(A6): each slot one older, the oldest moved first.
void history_shift() {
    for (uint32_t s = kSlots - 1; s > 0; --s) {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));
        const uint32_t v = RL(CPU.a[6] + slot(s - 1));
        move_l_m(CPU.a[6] + slot(s), v);
    }
}

void common_tail(RC_TAIL_SCOPE);
void anim_and_part_pass(RC_TAIL_SCOPE);

}  // namespace

// A5 = the task, A6 = part 0, the arrival finished.
void vxm_large_g_body(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                  // 03AF16 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03AF1A, 0x03AF36);                                         // 03AF1A BPL.S: not destroyed
    // Destroyed: part 0 explodes; when the countdown borrows, the defeat flags and the end.
    RC_JSR_L(0x03AF22, rc_obj_explode_step);                                                 // 03AF1C JSR rc_obj_explode_step
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEndCount, 1);                        // 03AF22 SUBQ.W #1,28(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03AF26, 0x03AF34);                                         // 03AF26 BCC.S: on with the explosion
    RC_JSR_L(0x03AF2E, rc_set_defeat_flags);                                                 // 03AF28 JSR rc_set_defeat_flags
    RC_JMP_TAIL(rc_obj_task_end);                                                            // 03AF2E JMP rc_obj_task_end
    RC_LABEL(0x03AF34);
    RC_RTS();                                                                                // 03AF34 RTS
    RC_LABEL(0x03AF36);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 7);                     // 03AF36 BTST #7,(w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03AF3E, 0x03B040);                                        // 03AF3E BEQ.W: the fight
    // End sequence: the flash runs out, part 0 jitters, the throws, the flashes, the blow-ups.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));                                 // 03AF42 TST.W (w_flash_count).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03AF48, 0x03AF5E);                                         // 03AF48 BEQ.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_flash_count, 1);                              // 03AF4A SUBQ.W #1,(w_flash_count).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03AF50, 0x03AF5E);                                         // 03AF50 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kLayer2Back);                            // 03AF52 MOVE.W #kLayer2Back,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                                 // 03AF56 MOVEQ #kLayer2Y,D1
    RC_JSR_L(0x03AF5E, rc_scroll_offset_add);                                                // 03AF58 JSR rc_scroll_offset_add
    RC_LABEL(0x03AF5E);
    RC_BSR(0x03AF62, rc_large_g_jitter);                                                             // 03AF5E BSR.W rc_large_g_jitter
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kEndCount, 1);                        // 03AF62 SUBQ.W #1,28(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03AF66, 0x03AFCE);                                         // 03AF66 BEQ.S: the completion
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kEndCount), kThrowsDownTo);          // 03AF68 CMPI.W #40,28(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03AF6E, 0x03AF98);                                         // 03AF6E BCS.S: no more throws
    // (gap 03AF70-03AF73)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                        // 03AF74 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0xFFFFFF00);                             // 03AF76 MOVE.L #$FFFFFF00,D4
    RC_BSR(0x03AF80, rc_large_g_thrower);                                                             // 03AF7C BSR.W rc_large_g_thrower
    RC_CYC(VXM_T_MOVEQ); moveq(1, 6);                                                        // 03AF80 MOVEQ #6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x04001000);                             // 03AF82 MOVE.L #$04001000,D4
    RC_BSR(0x03AF8C, rc_large_g_thrower);                                                             // 03AF88 BSR.W rc_large_g_thrower
    RC_CYC(VXM_T_MOVEQ); moveq(1, 11);                                                       // 03AF8C MOVEQ #11,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x03FFF000);                             // 03AF8E MOVE.L #$03FFF000,D4
    RC_BSR(0x03AF98, rc_large_g_thrower);                                                             // 03AF94 BSR.W rc_large_g_thrower
    RC_LABEL(0x03AF98);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kEndCount));               // 03AF98 MOVE.W 28(A5),D2
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], kLongFlashAt);                            // 03AF9C CMPI.W #18,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03AFA0, 0x03AFAC);                                         // 03AFA0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, kLongFlashAt);           // 03AFA2 MOVE.W #18,(w_flash_count).L
    RC_BRA_FWD(0x03AFAA, 0x03AFBA);                                                          // 03AFAA BRA.S
    RC_LABEL(0x03AFAC);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], kShortFlashAt);                           // 03AFAC CMPI.W #32,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03AFB0, 0x03AFC8);                                         // 03AFB0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, kShortFlash);            // 03AFB2 MOVE.W #2,(w_flash_count).L
    RC_LABEL(0x03AFBA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kLayer2Shift);                           // 03AFBA MOVE.W #kLayer2Shift,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                                 // 03AFBE MOVEQ #kLayer2Y,D1
    RC_JSR_L(0x03AFC6, rc_scroll_offset_add);                                                // 03AFC0 JSR rc_scroll_offset_add
    // (gap 03AFC6-03AFC7)
    RC_LABEL(0x03AFC8);
    RC_BSR(0x03AFCC, rc_large_g_blow_ups);                                                             // 03AFC8 BSR.W rc_large_g_blow_ups
    RC_BRA_FWD(0x03AFCC, 0x03B018);                                                          // 03AFCC BRA.S: the colours
    // Completion: the other enemies end, the flash is undone, the text block cleared one
    // column past the fill, 120 destroyed frames, the fade, the final burst, part 0 explodes.
    RC_LABEL(0x03AFCE);
    RC_JSR_L(0x03AFD4, rc_end_enemy_tasks);                                                  // 03AFCE JSR rc_end_enemy_tasks
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));                                 // 03AFD4 TST.W (w_flash_count).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03AFDA, 0x03AFEE);                                         // 03AFDA BEQ.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_flash_count);                                   // 03AFDC CLR.W (w_flash_count).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kLayer2Back);                            // 03AFE2 MOVE.W #kLayer2Back,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                                 // 03AFE6 MOVEQ #kLayer2Y,D1
    RC_JSR_L(0x03AFEE, rc_scroll_offset_add);                                                // 03AFE8 JSR rc_scroll_offset_add
    RC_LABEL(0x03AFEE);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kClearFrom);                                          // 03AFEE LEA ($705EA0).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 39);                                                       // 03AFF4 MOVEQ #39,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 29);                                                       // 03AFF6 MOVEQ #29,D3
    RC_JSR_L(0x03AFFE, rc_tile_block_clear_256);                                             // 03AFF8 JSR rc_tile_block_clear_256
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEndCount, kDestroyedFrames); // 03AFFE MOVE.W #120,28(A5)
    RC_JSR_L(0x03B00A, rc_fade_start_20);                                                    // 03B004 JSR rc_fade_start_20
    // (gap 03B00A-03B00D)
    RC_BSR(0x03B012, rc_large_g_last_burst);                                                             // 03B00E BSR.W rc_large_g_last_burst
    RC_JMP_BODY(0x03B012, 0x053BCA, vxm_parts_clear_then_begin);                             // 03B012 JMP $053BCA
    RC_LABEL(0x03B018);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flash_count));                                 // 03B018 TST.W (w_flash_count).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03B01E, 0x03B030);                                         // 03B01E BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kFlashColour);                           // 03B020 MOVE.B #kFlashColour,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(2, kFlashColour);                           // 03B024 MOVE.B #kFlashColour,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(3, kFlashColour);                           // 03B028 MOVE.B #kFlashColour,D3
    RC_BRA_BODY(0x03B02C, 0x03B27E, common_tail);                                            // 03B02C BRA.W tail
    RC_LABEL(0x03B030);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kBodyColour);                            // 03B030 MOVE.B #kBodyColour,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(2, kGunColour);                             // 03B034 MOVE.B #kGunColour,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(3, kTurretGunColour);                       // 03B038 MOVE.B #kTurretGunColour,D3
    RC_BRA_BODY(0x03B03C, 0x03B27E, common_tail);                                            // 03B03C BRA.W tail
    // The fight: the movement, the counted frame, the parts made hittable on the first.
    RC_LABEL(0x03B040);
    RC_BSR(0x03B044, rc_large_g_pattern_dispatch);                                                             // 03B040 BSR.W rc_large_g_pattern_dispatch
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                               // 03B044 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B04A, 0x03B050);                                         // 03B04A BNE.S: frozen
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kClock, 1);                           // 03B04C ADDQ.W #1,26(A5)
    RC_LABEL(0x03B050);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kClock), 1);                         // 03B050 CMPI.W #1,26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B056, 0x03B086);                                         // 03B056 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kHittableBits);                                            // 03B058 MOVEQ #kHittableBits,D0
    hittable_or();                                                                           // 03B05A OR.B D0,d16(A6) x 11
    RC_LABEL(0x03B086);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kParts));                 // 03B086 MOVEA.L 6(A5),A6
    // Time limit: postponed while nobody can play; at 18000 the gauge goes and G is defeated.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kClock), kTimeNear);                 // 03B08A CMPI.W #17820,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03B090, 0x03B0B4);                                         // 03B090 BCS.S
    RC_JSR_L(0x03B098, rc_live_players_award_bits);                                          // 03B092 JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                            // 03B098 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B09A, 0x03B0A2);                                         // 03B09A BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kClock, kTimeBack);                   // 03B09C SUBI.W #180,26(A5)
    RC_LABEL(0x03B0A2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kClock), kTimeOut);                  // 03B0A2 CMPI.W #18000,26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B0A8, 0x03B0B4);                                         // 03B0A8 BNE.S
    RC_JSR_L(0x03B0B0, rc_gauge_hide_reset);                                                 // 03B0AA JSR rc_gauge_hide_reset
    RC_BRA_FWD(0x03B0B0, 0x03B212);                                                          // 03B0B0 BRA.W: the defeat
    // Hits: the marks of the eleven parts merged.
    RC_LABEL(0x03B0B4);
    merge_marks();                                                                           // 03B0B4 MOVE.B 544(A6),D1 ; OR.B d16(A6),D1 x 10
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, kHitBits);                                       // 03B0E0 ANDI.W #$1C,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x03B0E4, 0x03B258);                                        // 03B0E4 BEQ.W: no hit
    RC_CYC(VXM_T_MOVEQ); moveq(0, kMarksKept);                                               // 03B0E8 MOVEQ #kMarksKept,D0
    hittable_and();                                                                          // 03B0EA AND.B D0,d16(A6) x 11
    RC_JSR_L(0x03B11C, rc_kill_award);                                                       // 03B116 JSR rc_kill_award
    colours_read();                                                                          // 03B11C MOVE.B 546(A6),D0 ; MOVE.B 674(A6),D2 ; MOVE.B 834(A6),D3
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                            // 03B128 TST.B D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B12A, 0x03B138);                                         // 03B12A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kBodyColour);                            // 03B12C MOVE.B #kBodyColour,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(2, kGunColour);                             // 03B130 MOVE.B #kGunColour,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(3, kTurretGunColour);                       // 03B134 MOVE.B #kTurretGunColour,D3
    RC_LABEL(0x03B138);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kBodyColour ^ kHitColour);                       // 03B138 EORI.B #$31,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, kGunColour ^ kHitColour);                        // 03B13C EORI.B #$3B,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(3, kTurretGunColour ^ kHitColour);                  // 03B140 EORI.B #$34,D3
    least_points();                                                                          // 03B144 MOVE.W 568(A6),D6 ; (CMP.W d16(A6),D6 ; BLS.S ; MOVE.W d16(A6),D6) x 10
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, kFullPoints);                            // 03B1AC MOVE.L #$7FFF,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(5, CPU.d[6]);                                   // 03B1B2 SUB.W D6,D5
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[5]);            // 03B1B4 SUB.L D5,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kFullPoints);                            // 03B1B8 MOVE.W #kFullPoints,D5
    points_refill();                                                                         // 03B1BC MOVE.W D5,d16(A6) x 11
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_gauge_value, RL(CPU.a[5] + kVitality)); // 03B1E8 MOVE.L 22(A5),(w_gauge_value).L
    RC_BCCW_BODY(vxm_cond(CC_PL), 0x03B1F0, 0x03B27E, common_tail);                          // 03B1F0 BPL.W tail
    RC_JSR_L(0x03B1FA, rc_live_players_award_bits);                                          // 03B1F4 JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                            // 03B1FA TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B1FC, 0x03B208);                                         // 03B1FC BNE.S: defeated
    // Nobody to beat it: the vitality comes back to 30 (the gauge keeps the negative value).
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kSpared);          // 03B1FE MOVE.L #30,22(A5)
    RC_BRA_BODY(0x03B206, 0x03B27E, common_tail);                                            // 03B206 BRA.S tail
    RC_LABEL(0x03B208);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, kDefeatBonus);          // 03B208 MOVE.L #$80000,(w_bonus_amount).L
    // Defeat frame: the parts no longer hittable, the players' pool-A cells marked, the end
    // sequence flagged; nothing is drawn in this frame.
    RC_LABEL(0x03B212);
    RC_CYC(VXM_T_MOVEQ); moveq(0, -128);                                                     // 03B212 MOVEQ #-128,D0
    hittable_store();                                                                        // 03B214 MOVE.B D0,d16(A6) x 11
    RC_JSR_L(0x03B246, rc_part_pool_a_mark_players);                                         // 03B240 JSR rc_part_pool_a_mark_players
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x80);                            // 03B246 ORI.B #$80,(w_event_flags).L
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x40);                            // 03B24E ORI.B #$40,(w_event_flags).L
    RC_RTS();                                                                                // 03B256 RTS
    // No hit: the base colours, blinking two frames in sixteen below an eighth of the vitality.
    RC_LABEL(0x03B258);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kBodyColour);                            // 03B258 MOVE.B #kBodyColour,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(2, kGunColour);                             // 03B25C MOVE.B #kGunColour,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(3, kTurretGunColour);                       // 03B260 MOVE.B #kTurretGunColour,D3
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kBlinkBelow);            // 03B264 CMPI.L #$A100,22(A5)
    RC_BCC_BODY(vxm_cond(CC_CC), 0x03B26C, 0x03B27E, common_tail);                           // 03B26C BCC.S tail
    RC_CYC(VXM_T_MOVEQ); moveq(1, kBlinkFrames);                                             // 03B26E MOVEQ #kBlinkFrames,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                        // 03B270 AND.W (w_frame_count).L,D1
    RC_BCC_BODY(vxm_cond(CC_NE), 0x03B276, 0x03B27E, common_tail);                           // 03B276 BNE.S tail
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);                                                   // 03B278 CLR.B D0
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(2);                                                   // 03B27A CLR.B D2
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(3);                                                   // 03B27C CLR.B D3
    RC_TAIL_CALL(common_tail);
}

namespace {

// The common tail (A6 = part 0, the colours in D0.b, D2.b, D3.b): the colours, the linkage,
// the scheduled spawns and the phase control.
void common_tail(RC_TAIL_SCOPE) {
    uint32_t v;
    colour_writes();                                                                         // 03B27E MOVE.B D0/D2/D3,d16(A6) x 27
    // The linkage: the history follows the view, the parts take their delayed places and
    // are pulled into their boxes, and part 0's position enters the history.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_view_y_delta));                    // 03B2EA MOVE.W (w_view_y_delta).L,D1
    history_follows_view();                                                                  // 03B2F0 SUB.W D1,d16(A6) x 18
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));                    // 03B338 MOVE.L 6(A6),D0
    onto_part0();                                                                            // 03B33C MOVE.L D0,d16(A6) x 4: parts 14-17
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(1)); move_l_m(CPU.a[6] + part(24) + kPos, v); // 03B34C MOVE.L slot 1,part 24
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(1)); move_l_m(CPU.a[6] + part(25) + kPos, v); // 03B352 MOVE.L slot 1,part 25
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                        // 03B358 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0300);                                 // 03B35A MOVE.W #0x0300,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0100);                                 // 03B35E MOVE.W #0x0100,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFF00);                                 // 03B362 MOVE.W #0xFF00,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0100);                                 // 03B366 MOVE.W #0x0100,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0xFF00);                                 // 03B36A MOVE.W #0xFF00,D4
    RC_BSR(0x03B372, rc_large_g_part_clamp);                                                             // 03B36E BSR.W rc_large_g_part_clamp
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                        // 03B372 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0320);                                 // 03B374 MOVE.W #0x0320,D6
    RC_BSR(0x03B37C, rc_large_g_part_clamp);                                                             // 03B378 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(2)); move_l_m(CPU.a[6] + part(7) + kPos, v); // 03B37C MOVE.L slot 2,part 7
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                        // 03B382 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x00E0);                                 // 03B384 MOVE.W #0x00E0,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0400);                                 // 03B388 MOVE.W #0x0400,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFFC0);                                 // 03B38C MOVE.W #0xFFC0,D2
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);                                                   // 03B390 CLR.W D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);                                                   // 03B392 CLR.W D4
    RC_BSR(0x03B398, rc_large_g_part_clamp);                                                             // 03B394 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(3)); move_l_m(CPU.a[6] + part(22) + kPos, v); // 03B398 MOVE.L slot 3,part 22
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(3)); move_l_m(CPU.a[6] + part(23) + kPos, v); // 03B39E MOVE.L slot 3,part 23
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0300);                                 // 03B3A4 MOVE.W #0x0300,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x02C0);                                 // 03B3A8 MOVE.W #0x02C0,D6
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(1);                                                   // 03B3AC CLR.W D1
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(2);                                                   // 03B3AE CLR.W D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0080);                                 // 03B3B0 MOVE.W #0x0080,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0xFF80);                                 // 03B3B4 MOVE.W #0xFF80,D4
    RC_BSR(0x03B3BC, rc_large_g_part_clamp);                                                             // 03B3B8 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0320);                                 // 03B3BC MOVE.W #0x0320,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x02E0);                                 // 03B3C0 MOVE.W #0x02E0,D6
    RC_BSR(0x03B3C8, rc_large_g_part_clamp);                                                             // 03B3C4 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(3)); move_l_m(CPU.a[6] + part(18) + kPos, v); // 03B3C8 MOVE.L slot 3,part 18
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(3)); move_l_m(CPU.a[6] + part(19) + kPos, v); // 03B3CE MOVE.L slot 3,part 19
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0300);                                 // 03B3D4 MOVE.W #0x0300,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0240);                                 // 03B3D8 MOVE.W #0x0240,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0080);                                 // 03B3DC MOVE.W #0x0080,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFF80);                                 // 03B3E0 MOVE.W #0xFF80,D2
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);                                                   // 03B3E4 CLR.W D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);                                                   // 03B3E6 CLR.W D4
    RC_BSR(0x03B3EC, rc_large_g_part_clamp);                                                             // 03B3E8 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0320);                                 // 03B3EC MOVE.W #0x0320,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0260);                                 // 03B3F0 MOVE.W #0x0260,D6
    RC_BSR(0x03B3F8, rc_large_g_part_clamp);                                                             // 03B3F4 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + part(18) + kPos); move_l_m(CPU.a[6] + part(20) + kPos, v); // 03B3F8 MOVE.L part 18,part 20
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + part(19) + kPos); move_l_m(CPU.a[6] + part(21) + kPos, v); // 03B3FE MOVE.L part 19,part 21
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(5)); move_l_m(CPU.a[6] + part(10) + kPos, v); // 03B404 MOVE.L slot 5,part 10
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(5)); move_l_m(CPU.a[6] + part(11) + kPos, v); // 03B40A MOVE.L slot 5,part 11
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0300);                                 // 03B410 MOVE.W #0x0300,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0140);                                 // 03B414 MOVE.W #0x0140,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0300);                                 // 03B418 MOVE.W #0x0300,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFE80);                                 // 03B41C MOVE.W #0xFE80,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0180);                                 // 03B420 MOVE.W #0x0180,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0xFE80);                                 // 03B424 MOVE.W #0xFE80,D4
    RC_BSR(0x03B42C, rc_large_g_part_clamp);                                                             // 03B428 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0320);                                 // 03B42C MOVE.W #0x0320,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0160);                                 // 03B430 MOVE.W #0x0160,D6
    RC_BSR(0x03B438, rc_large_g_part_clamp);                                                             // 03B434 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + part(10) + kPos); move_l_m(CPU.a[6] + part(8) + kPos, v); // 03B438 MOVE.L part 10,part 8
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + part(11) + kPos); move_l_m(CPU.a[6] + part(9) + kPos, v); // 03B43E MOVE.L part 11,part 9
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(3)); move_l_m(CPU.a[6] + part(12) + kPos, v); // 03B444 MOVE.L slot 3,part 12
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(3)); move_l_m(CPU.a[6] + part(13) + kPos, v); // 03B44A MOVE.L slot 3,part 13
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0300);                                 // 03B450 MOVE.W #0x0300,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0180);                                 // 03B454 MOVE.W #0x0180,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFF80);                                 // 03B458 MOVE.W #0xFF80,D2
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);                                                   // 03B45C CLR.W D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);                                                   // 03B45E CLR.W D4
    RC_BSR(0x03B464, rc_large_g_part_clamp);                                                             // 03B460 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0320);                                 // 03B464 MOVE.W #0x0320,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x01A0);                                 // 03B468 MOVE.W #0x01A0,D6
    RC_BSR(0x03B470, rc_large_g_part_clamp);                                                             // 03B46C BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(5)); move_l_m(CPU.a[6] + part(5) + kPos, v); // 03B470 MOVE.L slot 5,part 5
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(5)); move_l_m(CPU.a[6] + part(6) + kPos, v); // 03B476 MOVE.L slot 5,part 6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x00E0);                                 // 03B47C MOVE.W #0x00E0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x00A0);                                 // 03B480 MOVE.W #0x00A0,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0400);                                 // 03B484 MOVE.W #0x0400,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFEC0);                                 // 03B488 MOVE.W #0xFEC0,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x02C0);                                 // 03B48C MOVE.W #0x02C0,D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);                                                   // 03B490 CLR.W D4
    RC_BSR(0x03B496, rc_large_g_part_clamp);                                                             // 03B492 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x00E0);                                 // 03B496 MOVE.W #0x00E0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x00C0);                                 // 03B49A MOVE.W #0x00C0,D6
    RC_CYC(VXM_T_EXG); exg(CPU.d[3], CPU.d[4]);                                              // 03B49E EXG D3,D4
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);                                                   // 03B4A0 NEG.W D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4);                                                   // 03B4A2 NEG.W D4
    RC_BSR(0x03B4A8, rc_large_g_part_clamp);                                                             // 03B4A4 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + part(5) + kPos); move_l_m(CPU.a[6] + part(1) + kPos, v); // 03B4A8 MOVE.L part 5,part 1
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + part(6) + kPos); move_l_m(CPU.a[6] + part(2) + kPos, v); // 03B4AE MOVE.L part 6,part 2
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(7)); move_l_m(CPU.a[6] + part(3) + kPos, v); // 03B4B4 MOVE.L slot 7,part 3
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + slot(7)); move_l_m(CPU.a[6] + part(4) + kPos, v); // 03B4BA MOVE.L slot 7,part 4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x00A0);                                 // 03B4C0 MOVE.W #0x00A0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0060);                                 // 03B4C4 MOVE.W #0x0060,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0300);                                 // 03B4C8 MOVE.W #0x0300,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xFF80);                                 // 03B4CC MOVE.W #0xFF80,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0040);                                 // 03B4D0 MOVE.W #0x0040,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0xFFC0);                                 // 03B4D4 MOVE.W #0xFFC0,D4
    RC_BSR(0x03B4DC, rc_large_g_part_clamp);                                                             // 03B4D8 BSR.W rc_large_g_part_clamp
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x00C0);                                 // 03B4DC MOVE.W #0x00C0,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0080);                                 // 03B4E0 MOVE.W #0x0080,D6
    RC_BSR(0x03B4E8, rc_large_g_part_clamp);                                                             // 03B4E4 BSR.W rc_large_g_part_clamp
    history_shift();                                                                         // 03B4E8 MOVE.L d16(A6),d16(A6) x 17: slots 16-0 into 17-1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + slot(0), CPU.d[0]);            // 03B54E MOVE.L D0,52(A6): slot 0
    RC_JSR_L(0x03B558, rc_spawn_list_step_lp);                                               // 03B552 JSR rc_spawn_list_step_lp
    // Phase control: the last third cuts the running phase short; a pause that runs out
    // picks the next offset; a running phase is called unless the end sequence runs or
    // the motion is frozen.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kLastThird));                          // 03B558 TST.W 14(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B55C, 0x03B574);                                         // 03B55C BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kLastThirdFrom);         // 03B55E CMPI.L #$1AD55,22(A5)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03B566, 0x03B574);                                         // 03B566 BHI.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, 2);              // 03B568 MOVE.W #2,24(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kLastThird, 1);               // 03B56E MOVE.W #1,14(A6)
    RC_LABEL(0x03B574);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kPause, 1);                           // 03B574 SUBQ.W #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03B578, 0x03B5A0);                                         // 03B578 BCS.S: a phase runs
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x03B57A, 0x03B606, anim_and_part_pass);                   // 03B57A BNE.W: still pausing
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kPause, 1);                           // 03B57E SUBQ.W #1,28(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kLastPhase);                                               // 03B582 MOVEQ #kLastPhase,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kLastThird));                          // 03B584 TST.W 14(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B588, 0x03B598);                                         // 03B588 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPhaseNext));              // 03B58A MOVE.B 2(A6),D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);                                              // 03B58E ADDQ.B #4,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kLastPhase);                              // 03B590 CMPI.B #16,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B594, 0x03B598);                                         // 03B594 BNE.S
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);                                                   // 03B596 CLR.B D0
    RC_LABEL(0x03B598);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPhaseNext, CPU.d[0]);         // 03B598 MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPhaseCall, CPU.d[0]);         // 03B59C MOVE.B D0,3(A6)
    RC_LABEL(0x03B5A0);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 7);                     // 03B5A0 BTST #7,(w_event_flags).L
    RC_BCC_BODY(vxm_cond(CC_NE), 0x03B5A8, 0x03B606, anim_and_part_pass);                    // 03B5A8 BNE.S: no phases in the end sequence
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kPause, 1);                           // 03B5AA ADDQ.W #1,28(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                               // 03B5AE TST.W (w_motion_freeze).L
    RC_BCC_BODY(vxm_cond(CC_NE), 0x03B5B4, 0x03B606, anim_and_part_pass);                    // 03B5B4 BNE.S: frozen
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                        // 03B5B6 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPhaseCall));              // 03B5B8 MOVE.B 3(A6),D0
    // (gap 03B5BC-03B5EB)
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x03B5EC, 0x03B5F0, kPhaseTable + rc_sx_w(CPU.d[0]));    // 03B5EC JSR 4(PC,D0.W)
    RC_BRA_BODY(0x03B5F0, 0x03B606, anim_and_part_pass);                                     // 03B5F0 BRA.S over the phase table
}
    // (gap 03B5F2-03B605)

// The sprite code on odd frames, then the part pass: the parts drawn and the emitters run in
// their fixed order, the body and turret extras beside them; part 0 is not drawn.
void anim_and_part_pass(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                 // 03B606 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03B60E, 0x03B622);                                         // 03B60E BEQ.S: even frame
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kCode, 2);                            // 03B610 ADDQ.W #2,44(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCode), kCodePast);                  // 03B614 CMPI.W #$6EDD,44(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03B61A, 0x03B622);                                         // 03B61A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCode, kCodeFirst);           // 03B61C MOVE.W #$6ECF,44(A5)
    RC_LABEL(0x03B622);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kParts));                 // 03B622 MOVEA.L 6(A5),A6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B626 LEA 32(A6),A6
    RC_JSR_L(0x03B630, rc_staging_a_add_obj);                                                // 03B62A JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B630 LEA 32(A6),A6
    RC_JSR_L(0x03B63A, rc_staging_a_add_obj);                                                // 03B634 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B63A LEA 32(A6),A6
    RC_JSR_L(0x03B644, rc_staging_a_add_obj);                                                // 03B63E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B644 LEA 32(A6),A6
    RC_JSR_L(0x03B64E, rc_staging_a_add_obj);                                                // 03B648 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B64E LEA 32(A6),A6
    RC_JSR_L(0x03B658, rc_staging_a_add_obj);                                                // 03B652 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B658 LEA 32(A6),A6
    RC_JSR_L(0x03B662, rc_staging_a_add_obj);                                                // 03B65C JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B662 LEA 32(A6),A6
    RC_BSR(0x03B66A, rc_large_g_hatch);                                                             // 03B666 BSR.W rc_large_g_hatch
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B66A LEA 32(A6),A6
    RC_JSR_L(0x03B674, rc_staging_a_add_obj);                                                // 03B66E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B674 LEA 32(A6),A6
    RC_JSR_L(0x03B67E, rc_staging_a_add_obj);                                                // 03B678 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B67E LEA 32(A6),A6
    RC_JSR_L(0x03B688, rc_staging_a_add_obj);                                                // 03B682 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kBodyExtraAttr10);                       // 03B688 MOVE.W #kBodyExtraAttr10,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCode));                   // 03B68C MOVE.W 44(A5),D2
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + kPos, 2);    // 03B690 MOVEM.W 6(A6),D3/D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kBodyExtraDx);                                   // 03B696 ADDI.W #kBodyExtraDx,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kBodyExtraDy10);                                 // 03B69A ADDI.W #kBodyExtraDy10,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kBodyExtraSize);                         // 03B69E MOVE.W #kBodyExtraSize,D5
    RC_JSR_L(0x03B6A8, rc_staging_a_add_regs);                                               // 03B6A2 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6A8 LEA 32(A6),A6
    RC_JSR_L(0x03B6B2, rc_staging_a_add_obj);                                                // 03B6AC JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kBodyExtraAttr11);                       // 03B6B2 MOVE.W #kBodyExtraAttr11,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCode));                   // 03B6B6 MOVE.W 44(A5),D2
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + kPos, 2);    // 03B6BA MOVEM.W 6(A6),D3/D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kBodyExtraDx);                                   // 03B6C0 ADDI.W #kBodyExtraDx,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kBodyExtraDy11);                                 // 03B6C4 ADDI.W #kBodyExtraDy11,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kBodyExtraSize);                         // 03B6C8 MOVE.W #kBodyExtraSize,D5
    RC_JSR_L(0x03B6D2, rc_staging_a_add_regs);                                               // 03B6CC JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6D2 LEA 32(A6),A6
    RC_BSR(0x03B6DA, rc_large_g_scissor_gun);                                                             // 03B6D6 BSR.W rc_large_g_scissor_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6DA LEA 32(A6),A6
    RC_BSR(0x03B6E2, rc_large_g_scissor_gun);                                                             // 03B6DE BSR.W rc_large_g_scissor_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6E2 LEA 32(A6),A6
    RC_JSR_L(0x03B6EC, rc_staging_a_add_obj);                                                // 03B6E6 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6EC LEA 32(A6),A6
    RC_JSR_L(0x03B6F6, rc_staging_a_add_obj);                                                // 03B6F0 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6F6 LEA 32(A6),A6
    RC_BSR(0x03B6FE, rc_large_g_sliding_gun);                                                             // 03B6FA BSR.W rc_large_g_sliding_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B6FE LEA 32(A6),A6
    RC_BSR(0x03B706, rc_large_g_volley_gun);                                                             // 03B702 BSR.W rc_large_g_volley_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B706 LEA 32(A6),A6
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                        // 03B70A MOVEQ #2,D6
    RC_BSR(0x03B710, rc_large_g_arm);                                                             // 03B70C BSR.W rc_large_g_arm
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B710 LEA 32(A6),A6
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                        // 03B714 MOVEQ #1,D6
    RC_BSR(0x03B71A, rc_large_g_arm);                                                             // 03B716 BSR.W rc_large_g_arm
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 96);                                        // 03B71A LEA 96(A6),A6
    RC_BSR(0x03B722, rc_large_g_side_gun);                                                             // 03B71E BSR.W rc_large_g_side_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B722 LEA 32(A6),A6
    RC_BSR(0x03B72A, rc_large_g_side_gun);                                                             // 03B726 BSR.W rc_large_g_side_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B72A LEA 32(A6),A6
    RC_BSR(0x03B732, rc_large_g_turret);                                                             // 03B72E BSR.W rc_large_g_turret
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));                   // 03B732 MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kTurretExtra);                           // 03B736 MOVE.W #kTurretExtra,D2
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + kPos, 2);    // 03B73A MOVEM.W 6(A6),D3/D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kTurretExtraDx);                                 // 03B740 ADDI.W #kTurretExtraDx,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kTurretExtraDy24);                               // 03B744 ADDI.W #kTurretExtraDy24,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kTurretExtraSize);                       // 03B748 MOVE.W #kTurretExtraSize,D5
    RC_JSR_L(0x03B752, rc_staging_a_add_regs);                                               // 03B74C JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B752 LEA 32(A6),A6
    RC_BSR(0x03B75A, rc_large_g_turret);                                                             // 03B756 BSR.W rc_large_g_turret
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));                   // 03B75A MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kTurretExtra);                           // 03B75E MOVE.W #kTurretExtra,D2
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + kPos, 2);    // 03B762 MOVEM.W 6(A6),D3/D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kTurretExtraDx);                                 // 03B768 ADDI.W #kTurretExtraDx,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kTurretExtraDy25);                               // 03B76C ADDI.W #kTurretExtraDy25,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kTurretExtraSize);                       // 03B770 MOVE.W #kTurretExtraSize,D5
    RC_JSR_L(0x03B77A, rc_staging_a_add_regs);                                               // 03B774 JSR rc_staging_a_add_regs
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B77A LEA 32(A6),A6
    RC_CYC(VXM_T_MOVEQ); moveq(6, 2);                                                        // 03B77E MOVEQ #2,D6
    RC_BSR(0x03B784, rc_large_g_turret_gun);                                                             // 03B780 BSR.W rc_large_g_turret_gun
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                        // 03B784 LEA 32(A6),A6
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                        // 03B788 MOVEQ #1,D6
    RC_BSR(0x03B78E, rc_large_g_turret_gun);                                                             // 03B78A BSR.W rc_large_g_turret_gun
    RC_RTS();                                                                                // 03B78E RTS
}

}  // namespace
