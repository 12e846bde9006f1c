// The auxiliary multi-part object's start: the init that lays out its 21 parts, and the
// opening step that its update runs every frame until the object takes part in play.
// The opening blackens two colour blocks on its first frame, then fades in four times
// with a palette animation between the first fade and the second.
//
// Layout (no listing): the library lies more than 32 KB away (JSR/JMP (xxx).L); the text
// fill is within BSR.W reach; the ROM tables are read PC-relative.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kLastPart = 20;
constexpr uint32_t part(uint32_t n) { return 32 * n; }
// TaskRecord (A5).
constexpr uint32_t kVitality = 22, kFrame = 26, kEndCount = 28, kTarget = 32, kWait = 36;
constexpr uint32_t kWaypoint = 40, kSpeedLimit = 42, kRunFlag = 44, kLong46 = 46, kColourPtr = 50;
constexpr uint32_t kSpawnList = 54;
// Part fields.
constexpr uint32_t kPosition = 6, kOpening = 10, kBurstTime = 26;
constexpr uint32_t kStartVitality = 0x00038000, kStartTarget = 0x3C002800;
constexpr uint32_t kPart12Long16 = 0x0001A400;
constexpr uint32_t kXWrap = 0x7800;
// Palette blocks: group g, block b of the buffer, and the matching range long.
constexpr uint32_t block(uint32_t g, uint32_t b) { return w_palette_buf + 0x400 * g + 32 * b; }
constexpr uint32_t range(uint32_t count, uint32_t g, uint32_t b) { return count << 16 | g << 10 | b << 5; }
constexpr uint32_t kColourLoadsEnd = AUX_COLOUR_LOADS + 15 * 8;
constexpr uint32_t kPartner = 120;                // entry k + 15 lies 120 bytes after entry k
constexpr uint32_t kAnimationEnd = 180, kAllPairsFrom = 165;

// MOVE.L D0,d16(A6): the position into a part's history long.
void position_into(uint32_t at) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + at, CPU.d[0]);
}

}  // namespace

// Parts from the template, the spawn list behind it, two event bits, the counters, the
// burst times of parts 4-7, the text layer blanked, five parts switched on, the stage
// path, the start position into the history longs of parts 14, 15, 2 and 3, x taken
// back by 0x8800 when it lies that far right, and one colour block black. It addresses
// parts 0-20: a task given fewer writes nothing and ends.
//   LEA AUX_TEMPLATE(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   ORI.B #1,(w_event_flags).L ; ORI.B #4,(w_event_flags).L ; CLR.W (w_aux_start_word).L ;
//   MOVE.L #$38000,22(A5) ; MOVE.L #$1A400,400(A6) ; CLR.W 26(A5) ; MOVE.W #300,28(A5) ;
//   MOVE.L #$3C002800,32(A5) ; CLR.W 36(A5) ; CLR.W 40(A5) ; MOVE.W #8,42(A5) ;
//   CLR.W 44(A5) ; CLR.L 46(A5) ; MOVE.L #AUX_COLOUR_LOADS,50(A5) ;
//   LEA AUX_BURST_TIMES(PC),A1 ; MOVE.W (A1)+,154(A6) ; MOVE.W (A1)+,186(A6) ;
//   MOVE.W (A1)+,218(A6) ; MOVE.W (A1)+,250(A6) ; BSR.W rc_text_layer_fill_40x30 ;
//   MOVE.B #$80,512(A6) ; MOVE.B #$80,256(A6) ; (288, 320, 352) ;
//   JSR (rc_motion_path_start).L ; MOVE.L 6(A6),D0 ; MOVE.L D0,464(A6) ... 124(A6) ;
//   ADDI.W #$7800,6(A6) ; BCS.S keep ; SUBI.W #$7800,6(A6) ; keep: MOVE.L #$104A0,D0 ;
//   MOVEQ #0,D1 ; LEA (block 5 of group 1).L,A0 ; JSR (rc_palette_fill_black).L ; RTS
RC_ROUTINE(0x01E96C, rc_aux_init) {
    if (vxm_part_cells_short(kLastPart)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, AUX_TEMPLATE);                                   // 1E96C
    RC_JSR_L(0x01E976, rc_part_setup);                                                    // 1E970
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);     // 1E976
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x01);                         // 1E97A
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0x04);                         // 1E982
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_aux_start_word);                             // 1E98A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kStartVitality);        // 1E990
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + part(12) + 16, kPart12Long16);     // 1E998
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                             // 1E9A0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEndCount, 300);          // 1E9A4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kTarget, kStartTarget);   // 1E9AA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWait);                              // 1E9B2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWaypoint);                          // 1E9B6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpeedLimit, 8);          // 1E9BA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kRunFlag);                           // 1E9C0
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + kLong46);                            // 1E9C4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kColourPtr, AUX_COLOUR_LOADS);    // 1E9C8
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, AUX_BURST_TIMES);                                 // 1E9D0
    for (uint32_t n = 4; n <= 7; ++n) {                                                   // 1E9D4-1E9E3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
        const uint32_t w = RW(rc_postinc(1, 2));
        move_w_m(CPU.a[6] + part(n) + kBurstTime, w);
    }
    RC_BSR(0x01E9E8, rc_text_layer_fill_40x30);                                           // 1E9E4
    for (uint32_t n : {16u, 8u, 9u, 10u, 11u}) {                                          // 1E9E8-1EA05
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + part(n), 0x80);
    }
    RC_JSR_L(0x01EA0C, rc_motion_path_start);                                             // 1EA06
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));            // 1EA0C
    for (uint32_t at : {16u, 20u, 24u, 28u}) position_into(part(14) + at);               // 1EA10
    for (uint32_t at : {16u, 20u, 24u, 28u}) position_into(part(15) + at);               // 1EA20
    for (uint32_t at : {20u, 24u, 28u}) position_into(part(2) + at);                     // 1EA30
    for (uint32_t at : {20u, 24u, 28u}) position_into(part(3) + at);                     // 1EA3C
    // x + 0x7800 carries exactly when x >= 0x8800: only then is the addition kept.
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPosition, kXWrap);               // 1EA48
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01EA4E, 0x01EA56);                                      // 1EA4E
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kPosition, kXWrap);               // 1EA50
    RC_LABEL(0x01EA56);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, range(1, 1, 5));                      // 1EA56
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 1EA5C
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, block(1, 5));                                      // 1EA5E
    RC_JSR_L(0x01EA6A, rc_palette_fill_black);                                            // 1EA64
    RC_RTS();                                                                             // 1EA6A
}

// One frame of the opening, D0.w = the object's frame counter F: on F = 1 two blocks go
// black; until the first fade starts it is tried each frame; then, below frame 180, the
// colour-load animation (one pair a frame, from frame 165 also the first F - 164 pairs);
// from frame 180 the second, third and last fades, each tried until it starts. The last
// one ends the opening and restarts the counter.
//   CMPI.W #1,D0 ; BNE.S next ; MOVE.L #$10B80,D0 ; MOVEQ #0,D1 ; LEA (block 28/2).L,A0 ;
//   JSR (rc_palette_fill_black).L ; MOVE.L #$10E40,D0 ; MOVEQ #0,D1 ;
//   LEA (block 18/3).L,A0 ; JMP (rc_palette_fill_black).L ;
//   next: BTST #2,10(A6) ; BNE.S anim ; LEA AUX_FADE_FIRST(PC),A0 ;
//   JSR (rc_fade_start_04).L ; BNE.S r1 ; BSET #2,10(A6) ; r1: RTS ;
//   anim: CMPI.W #180,D0 ; BCC.S fades ; MOVE.L #$604C0,D0 ; MOVEQ #5,D1 ;
//   LEA (block 6/1).L,A0 ; JSR (rc_palette_fill_black).L ; MOVEA.L 50(A5),A2 ;
//   MOVEA.L A2,A0 ; JSR (rc_palette_load_words).L ; LEA 120(A2),A0 ;
//   JSR (rc_palette_load_words).L ; ADDQ.L #8,A2 ; CMPA.L #AUX_COLOUR_LOADS+120,A2 ;
//   BNE.S keep ; LEA AUX_COLOUR_LOADS(PC),A2 ; keep: MOVE.L A2,50(A5) ;
//   MOVE.W 26(A5),D7 ; SUBI.W #165,D7 ; BCS.S r2 ; LEA AUX_COLOUR_LOADS(PC),A2 ;
//   all: MOVEA.L A2,A0 ; JSR (rc_palette_load_words).L ; LEA 120(A2),A0 ;
//   JSR (rc_palette_load_words).L ; ADDQ.L #8,A2 ; DBRA D7,all ; r2: RTS ;
//   fades: BTST #4,10(A6) ; BNE.S third ; LEA AUX_FADE_SECOND(PC),A0 ;
//   JSR (rc_fade_start_04).L ; BNE.S r3 ; BSET #4,10(A6) ; r3: RTS ;
//   third: BTST #3,10(A6) ; BNE.S last ; LEA AUX_FADE_THIRD(PC),A0 ;
//   JSR (rc_fade_start_04).L ; BNE.S r4 ; BSET #3,10(A6) ; r4: RTS ;
//   last: BTST #1,10(A6) ; BNE.S r5 ; LEA AUX_FADE_LAST(PC),A0 ;
//   JSR (rc_fade_start_04).L ; BNE.S r5 ; BSET #1,10(A6) ; CLR.W 26(A5) ; r5: RTS
//                                                                          (up to 1FEEE)
RC_ROUTINE(0x01FDE2, rc_aux_opening) {
    const uint32_t opening = CPU.a[6] + kOpening;
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);                                    // 1FDE2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01FDE6, 0x01FE10);                                      // 1FDE6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, range(1, 2, 28));                     // 1FDE8
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 1FDEE
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, block(2, 28));                                     // 1FDF0
    RC_JSR_L(0x01FDFC, rc_palette_fill_black);                                            // 1FDF6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, range(1, 3, 18));                     // 1FDFC
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 1FE02
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, block(3, 18));                                     // 1FE04
    RC_JMP_TAIL(rc_palette_fill_black);                                                   // 1FE0A
    RC_LABEL(0x01FE10);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(opening), 2);                         // 1FE10
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01FE16, 0x01FE2C);                                      // 1FE16
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, AUX_FADE_FIRST);                                  // 1FE18
    RC_JSR_L(0x01FE22, rc_fade_start_04);                                                 // 1FE1C
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FE22, 0x01FE2A);                                      // 1FE22
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(opening, 2);                           // 1FE24
    RC_RTS();                                                                             // 1FE2A
    RC_LABEL(0x01FE2C);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kAnimationEnd);                        // 1FE2C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01FE30, 0x01FE96);                                      // 1FE30
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, range(6, 1, 6));                      // 1FE32
    RC_CYC(VXM_T_MOVEQ); moveq(1, 5);                                                     // 1FE38
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, block(1, 6));                                      // 1FE3A
    RC_JSR_L(0x01FE46, rc_palette_fill_black);                                            // 1FE40
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(2, RL(CPU.a[5] + kColourPtr));          // 1FE46
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[2]);                            // 1FE4A
    RC_JSR_L(0x01FE52, rc_palette_load_words);                                            // 1FE4C
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[2] + kPartner);                               // 1FE52
    RC_JSR_L(0x01FE5C, rc_palette_load_words);                                            // 1FE56
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(2, 8);                                           // 1FE5C
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(2, kColourLoadsEnd);                            // 1FE5E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01FE64, 0x01FE6A);                                      // 1FE64
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, AUX_COLOUR_LOADS);                                // 1FE66
    RC_LABEL(0x01FE6A);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kColourPtr, CPU.a[2]);     // 1FE6A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[5] + kFrame));               // 1FE6E
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(7, kAllPairsFrom);                               // 1FE72
    RC_BCC_RTS(vxm_cond(CC_CS), 0x01FE76, 0x01FE94);                                      // 1FE76
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, AUX_COLOUR_LOADS);                                // 1FE78
    RC_LABEL(0x01FE7C);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[2]);                            // 1FE7C
    RC_JSR_L(0x01FE84, rc_palette_load_words);                                            // 1FE7E
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[2] + kPartner);                               // 1FE84
    RC_JSR_L(0x01FE8E, rc_palette_load_words);                                            // 1FE88
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(2, 8);                                           // 1FE8E
    RC_DBRA(7, 0x01FE90, 0x01FE7C);                                                       // 1FE90
    RC_RTS();                                                                             // 1FE94
    RC_LABEL(0x01FE96);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(opening), 4);                         // 1FE96
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01FE9C, 0x01FEB2);                                      // 1FE9C
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, AUX_FADE_SECOND);                                 // 1FE9E
    RC_JSR_L(0x01FEA8, rc_fade_start_04);                                                 // 1FEA2
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FEA8, 0x01FEB0);                                      // 1FEA8
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(opening, 4);                           // 1FEAA
    RC_RTS();                                                                             // 1FEB0
    RC_LABEL(0x01FEB2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(opening), 3);                         // 1FEB2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01FEB8, 0x01FECE);                                      // 1FEB8
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, AUX_FADE_THIRD);                                  // 1FEBA
    RC_JSR_L(0x01FEC4, rc_fade_start_04);                                                 // 1FEBE
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FEC4, 0x01FECC);                                      // 1FEC4
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(opening, 3);                           // 1FEC6
    RC_RTS();                                                                             // 1FECC
    RC_LABEL(0x01FECE);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(opening), 1);                         // 1FECE
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FED4, 0x01FEEC);                                      // 1FED4
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, AUX_FADE_LAST);                                   // 1FED6
    RC_JSR_L(0x01FEE0, rc_fade_start_04);                                                 // 1FEDA
    RC_BCC_RTS(vxm_cond(CC_NE), 0x01FEE0, 0x01FEEC);                                      // 1FEE0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(opening, 1);                           // 1FEE2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                             // 1FEE8
    RC_RTS();                                                                             // 1FEEC
}
