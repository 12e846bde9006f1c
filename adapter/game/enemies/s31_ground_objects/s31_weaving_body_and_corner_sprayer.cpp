// Two types of the eighth enemy group. The weaving body: three records, the first the
// body, the other two holding a store of its earlier positions while it lives (their
// status words untouched) and becoming two more explosion pieces when it dies. It plays
// an appearance beside its place, then drifts along x, weaves in y and closes on the
// target player's y, fires two 16-bullet rings after each wait, and draws two flames,
// two side chains, two side sprites and a five-sprite trail from the store. The corner
// sprayer: a body on a stage path and a second part drawn only once it is damaged; after
// a hold it alternates a spray from the four corners of a rectangle around it, each
// corner turning a step a volley, with bursts of four aimed bullets that speed up step
// by step; damaged, it starts three burst objects once and its fire dies out.
//
// Layout (no listing): the weaving body's init runs from 0x024D28 to 0x024DBC, short of
// its part entry at 0x024DCA; its update from 0x024E2C to 0x02541E, short of the fixed
// object's count word. The sprayer's init runs from 0x025D42 to 0x025DB8, short of its
// templates at 0x025DBC; its update from 0x025E14 to 0x0260FA. Every call is
// JSR (xxx).L.
#include "s08_part_cells.h"
#include "s31_spawn_block.h"
#include "s31_two_part_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatus = 0, kFlags = 1, kColour = 2, kCode = 4, kPosition = 6, kX = 6, kY = 8, kSize = 10,
                   kOffsets = 12, kBox = 16, kScrollIndex = 18, kHitPoints = 24, kSpeed = 26, kDir = 27,
                   kTimer = 28, kReload = 29;
constexpr uint32_t kPart = 32;
constexpr uint32_t kPhaseBits = 53;     // TaskRecord: the low byte of the word +52

// The weaving body (TaskRecord)
constexpr uint32_t kStart = 16;         // long: the block's position
constexpr uint32_t kCountdown = 22;     // word: the appearance countdown
constexpr uint32_t kAppearCode = 24;    // word: the appearance's code
constexpr uint32_t kFlame = 26;         // word: flame frame, 0, 2 ... 10
constexpr uint32_t kRings = 28;         // byte: rings left in a firing phase
constexpr uint32_t kLast = 30;          // long: the position the previous frame found
constexpr uint32_t kHighlight = 34;     // word: the highlighted trail sprite, 0-4
constexpr uint32_t kExtraAttr = 36;     // word: the extra sprites' attribute
constexpr uint32_t kPhase = 52;
// The body's position store (offsets from the body): the trail, newest first, the two
// flames, the chains' inner, middle and outer sprites (the y + 0x600 side first).
constexpr uint32_t kTrail = 34, kFlame1 = 54, kFlame2 = 58, kInner1 = 66, kInner2 = 70, kMiddle1 = 74,
                   kMiddle2 = 78, kOuter1 = 82, kOuter2 = 86;
constexpr uint32_t kStore[13] = {34, 38, 42, 46, 50, 54, 58, 66, 70, 74, 78, 82, 86};
constexpr uint8_t kAppearing = 0, kFlames = 1, kMain = 2, kWaiting = 3, kFiring = 4;   // phase bits
constexpr uint16_t kFlameEnd = 12, kAppearEnd = 0x6DB8, kAppearStep = 0x14;
constexpr uint8_t kQuiet = 0x21, kFlash = 0x33;
constexpr uint16_t kAttrFlame1 = 0x3030, kAttrFlame2 = 0x3034, kAttrHighlight = 0x3230;
constexpr uint32_t kBodyKill = 0x00000100;
constexpr uint32_t kTypeZeroFive = 0x00040000, kTypeOneFive = 0x00040001;
constexpr uint8_t kBodyBlast = 0x55, kPieceBlast = 0x73;
constexpr uint32_t kPiece2Shift = 0x02000600, kPiece3Shift = 0x01FFFA00;
constexpr uint32_t kRingShot = 7;

// The corner sprayer (TaskRecord)
constexpr uint32_t kPhaseWord = 22;     // word: the delay byte +22, the count byte +23
constexpr uint32_t kDelay = 22, kSteps = 23;
constexpr uint32_t kHold = 24;          // byte
constexpr uint32_t kCorners = 26;       // bytes +26..+29: the corners' direction counters
constexpr uint32_t kBurstSpeed = 30;    // word: the aimed bursts' speed offset
constexpr uint32_t kSpawnList = 54;     // long
constexpr uint32_t kKind = 12;          // byte
constexpr uint32_t kBlockStart = 22;    // long, kind 0xBD: the block's +6, the start position
constexpr uint8_t kDamaged = 0, kSpray = 1, kBurst = 2;   // phase bits
constexpr uint8_t kPlacedKind = 0xBD;
constexpr int16_t kLateStage = 0xB0;
constexpr uint16_t kLateHitPoints = 0x400, kDamagedBelow = 0x200, kBlinkBelow = 0x180;
constexpr uint8_t kSprayerQuiet = 0x24, kSprayerFlash = 0x36;
constexpr uint16_t kSprayerCodeStep = 0x10, kSprayerCodeEnd = 0x8E41, kSprayerFirstCode = 0x8E01;
constexpr uint32_t kSprayerKill = 0x52;
constexpr uint8_t kSprayerBlast = 0x55, kSecondBlast = 0x73;
constexpr uint32_t kSecondBlastShift = 0x05FFFE00;
constexpr uint32_t kBurstShot = 0x18;
constexpr uint32_t kBurstBlockTail = 0x30000124;   // bytes 0x30, 0, 1, 0x24
constexpr uint32_t kBurstFirst = 0x05013000, kBurstOther = 0x05010300;
constexpr uint32_t kBurstSecondOffset = 0x01FFFC00, kBurstThirdOffset = 0xFC000000;

// BTST #bit,53(A5): the phase byte read afresh.
bool phase_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[5] + kPhaseBits), bit);
}

// BCLR #from,53(A5) ; BSET #to,53(A5)
void phase_move(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseBits, from);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseBits, to);
}

// ADDI.W / SUBI.W #n at a word of the body's record.
void shift_record_word(uint32_t at, int32_t n) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (n >= 0) addi_w_m(CPU.a[6] + at, (uint32_t)n); else subi_w_m(CPU.a[6] + at, (uint32_t)-n);
}

// MOVE.L s(A6),d(A6)
void copy_long(uint32_t to, uint32_t from) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + to, RL(CPU.a[6] + from));
}

// MOVE.L D7,d(A6): the previous position into a store long.
void store_previous(uint32_t to) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + to, CPU.d[7]);
}

// The fields of the staging entry just appended, through A0:
//   MOVE.W Dn,-14(A0) ; MOVE.W #code,-12(A0) ; MOVE.L p(A6),-10(A0) (p 0: kept) ;
//   MOVE.W #size,-6(A0) ; MOVE.L #offsets,-4(A0)
void edit_entry(int attr_reg, uint16_t code, uint32_t position, uint16_t size, uint32_t offsets) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 14, CPU.d[attr_reg]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 12, code);
    if (position) {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] - 10, RL(CPU.a[6] + position));
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 6, size);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - 4, offsets);
}

// A flame's entry from the frame record at A2: MOVE.W #attr,-14(A0) ; MOVE.W (A2),-12(A0) ;
// MOVE.L p(A6),-10(A0) ; MOVE.W 2(A2),-6(A0) ; MOVE.L 4(A2),-4(A0) ; ADD.W/SUB.W D6,-2(A0)
void flame_entry(uint16_t attr, uint32_t position, bool up) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 14, attr);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[0] - 12, RW(CPU.a[2]));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] - 10, RL(CPU.a[6] + position));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[0] - 6, RW(CPU.a[2] + 2));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] - 4, RL(CPU.a[2] + 4));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    if (up) add_w_m(CPU.a[0] - 2, CPU.d[6]); else sub_w_m(CPU.a[0] - 2, CPU.d[6]);
}

// A kill piece: MOVE.B #flags,1(A6) ; CLR.W 16(A6) ; MOVE.W #4,18(A6)
void blast_piece(uint8_t flags) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, flags);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
}

// The main set's entries 1-6 (the chains) and 10-14 (the trail): code, the highlighted
// code, position, size, offsets.
struct Extra {
    uint16_t code, highlighted;
    uint32_t position;
    uint16_t size;
    uint32_t offsets;
};
constexpr Extra kChains[6] = {
    {0x6F4F, 0, kOuter1, 0x0101, 0xFE00FE00},  {0x6F4F, 0, kOuter2, 0x0101, 0xFE00FE00},
    {0x6F4D, 0, kMiddle1, 0x0102, 0xFE00FC00}, {0x6F4D, 0, kMiddle2, 0x0102, 0xFE00FC00},
    {0x6F49, 0, kInner1, 0x0202, 0xFC00FC00},  {0x6F49, 0, kInner2, 0x0202, 0xFC00FC00},
};
constexpr Extra kTrailSprites[5] = {
    {0x6F3E, 0x6F40, 34, 0x0102, 0xFE00FC00}, {0x6F3C, 0x6F3D, 38, 0x0101, 0xFE00FE00},
    {0x6F3A, 0x6F3B, 42, 0x0101, 0xFE00FE00}, {0x6F38, 0x6F39, 46, 0x0101, 0xFE00FE00},
    {0x6F36, 0x6F37, 50, 0x0101, 0xFE00FE00},
};
constexpr uint16_t kSideCode = 0x6F42, kSideSize = 0x0101;
constexpr uint32_t kSideOffsets = 0xFE00FE00;
constexpr uint16_t kAppearAttr = 0x32;

}  // namespace

// Weaving body, init: the three records from the one entry; the block's position into
// the body, the store and the previous-frame long; the appearance's countdown and code,
// the flame frame 0, four rings' byte, the trail's highlight 0; the wait bytes less the
// half level; the extras' attribute and the appearance phase.
//   LEA ($024DCA).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; MOVEQ #1,D0 ;
//   JSR (rc_part_init_indexed).L ; MOVEQ #2,D0 ; JSR (rc_part_init_indexed).L ;
//   MOVE.L 16(A5),D0 ; MOVE.L D0,6(A6) ; (MOVE.L D0,d(A6)) x 13 ; MOVE.L D0,30(A5) ;
//   MOVE.W #$20,22(A5) ; MOVE.W #$6D04,24(A5) ; CLR.W 26(A5) ; MOVE.W #$0400,28(A5) ;
//   CLR.W 34(A5) ; MOVE.W (w_level_half).L,D0 ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ;
//   MOVE.W #$2130,36(A5) ; MOVE.W #1,52(A5) ; RTS
RC_ROUTINE(0x024D28, rc_weaving_body_init) {
    if (vxm_part_cells_short(2)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, WEAVER_PART);                                           // 4D28
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 4D2E
    RC_JSR_L(0x024D36, rc_part_init_indexed);                                                  // 4D30
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                          // 4D36
    RC_JSR_L(0x024D3E, rc_part_init_indexed);                                                  // 4D38
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 4D3E
    RC_JSR_L(0x024D46, rc_part_init_indexed);                                                  // 4D40
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kStart));                   // 4D46
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, CPU.d[0]);           // 4D4A
    for (uint32_t at : kStore) {                                                               // 4D4E-4D81
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + at, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kLast, CPU.d[0]);               // 4D82
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, 0x20);              // 4D86
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAppearCode, 0x6D04);           // 4D8C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFlame);                                  // 4D92
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRings, 0x0400);                // 4D96
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kHighlight);                              // 4D9C
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                       // 4DA0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);                // 4DA6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);               // 4DAA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kExtraAttr, 0x2130);            // 4DAE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 1);                     // 4DB4
    RC_RTS();                                                                                  // 4DBA, up to 4DBC
}

// Weaving body, update.
RC_ROUTINE(0x024E2C, rc_weaving_body_update) {
    // Destroyed: the end once the colours of all three records are 0, else the three
    // explosion steps.
    //   MOVE.B 1(A6),D4 ; BPL.S live ; MOVE.B 2(A6),D0 ; OR.B 34(A6),D0 ; OR.B 66(A6),D0 ;
    //   BNE.S step ; JMP (rc_obj_task_end).L ; step: JSR (rc_obj_explode_step).L ;
    //   LEA 32(A6),A6 ; MOVE.B 1(A6),D4 ; JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ;
    //   MOVE.B 1(A6),D4 ; JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 4E2C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x024E30, 0x024E68);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                  // 4E32
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + kPart + kColour));              // 4E36
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + 2 * kPart + kColour));          // 4E3A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x024E3E, 0x024E46);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 4E40
    RC_LABEL(0x024E46);
    RC_JSR_L(0x024E4C, rc_obj_explode_step);                                                   // 4E46
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4E4C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 4E50
    RC_JSR_L(0x024E5A, rc_obj_explode_step);                                                   // 4E54
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4E5A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 4E5E
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 4E62
    RC_LABEL(0x024E68);
    // The store, rebuilt from the previous frame's position (D7): the flames 8 pixels
    // on; the chains' outer and middle sprites from the next ones in; the inner ones
    // 24 pixels on and 24 to either side; the trail moved down a place, its newest 10
    // pixels behind, every trail long less the view's y step.
    //   MOVE.L 30(A5),D7 ; MOVE.L 6(A6),30(A5) ; MOVE.L D7,54(A6) ; ADDI.W #$200,54(A6) ;
    //   MOVE.L D7,58(A6) ; ADDI.W #$200,58(A6) ; MOVE.W (w_view_y_delta).L,D0 ;
    //   MOVE.L 74(A6),82(A6) ; SUBI.W #$400,82(A6) ; SUBI.W #$200,84(A6) ;
    //   MOVE.L 78(A6),86(A6) ; SUBI.W #$400,86(A6) ; ADDI.W #$200,88(A6) ;
    //   MOVE.L 66(A6),74(A6) ; SUBI.W #$500,74(A6) ; MOVE.L 70(A6),78(A6) ;
    //   SUBI.W #$500,78(A6) ; MOVE.L D7,66(A6) ; ADDI.W #$600,66(A6) ; ADDI.W #$600,68(A6) ;
    //   MOVE.L D7,70(A6) ; ADDI.W #$600,70(A6) ; SUBI.W #$600,72(A6) ;
    //   MOVE.L 46(A6),50(A6) ; MOVE.L 42(A6),46(A6) ; MOVE.L 38(A6),42(A6) ;
    //   MOVE.L 34(A6),38(A6) ; MOVE.L D7,34(A6) ; SUBI.W #$280,34(A6) ; SUB.W D0,36(A6) ;
    //   SUBI.W #$80,38(A6) ; SUB.W D0,40(A6) ; SUBI.W #$C0,42(A6) ; SUB.W D0,44(A6) ;
    //   SUBI.W #$40,46(A6) ; SUB.W D0,48(A6) ; SUB.W D0,52(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(7, RL(CPU.a[5] + kLast));                    // 4E68
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + kLast, RL(CPU.a[6] + kPosition)); // 4E6C
    store_previous(kFlame1);                                                                   // 4E72
    shift_record_word(kFlame1, 0x200);                                                                  // 4E76
    store_previous(kFlame2);                                                                   // 4E7C
    shift_record_word(kFlame2, 0x200);                                                                  // 4E80
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                     // 4E86
    copy_long(kOuter1, kMiddle1);                                                              // 4E8C
    shift_record_word(kOuter1, -0x400);                                                                 // 4E92
    shift_record_word(kOuter1 + 2, -0x200);                                                             // 4E98
    copy_long(kOuter2, kMiddle2);                                                              // 4E9E
    shift_record_word(kOuter2, -0x400);                                                                 // 4EA4
    shift_record_word(kOuter2 + 2, 0x200);                                                              // 4EAA
    copy_long(kMiddle1, kInner1);                                                              // 4EB0
    shift_record_word(kMiddle1, -0x500);                                                                // 4EB6
    copy_long(kMiddle2, kInner2);                                                              // 4EBC
    shift_record_word(kMiddle2, -0x500);                                                                // 4EC2
    store_previous(kInner1);                                                                   // 4EC8
    shift_record_word(kInner1, 0x600);                                                                  // 4ECC
    shift_record_word(kInner1 + 2, 0x600);                                                              // 4ED2
    store_previous(kInner2);                                                                   // 4ED8
    shift_record_word(kInner2, 0x600);                                                                  // 4EDC
    shift_record_word(kInner2 + 2, -0x600);                                                             // 4EE2
    for (uint32_t k = 4; k >= 1; --k) copy_long(kTrail + 4 * k, kTrail + 4 * (k - 1));        // 4EE8-4EFF
    store_previous(kTrail);                                                                    // 4F00
    {
        const int32_t steps[5] = {-0x280, -0x80, -0xC0, -0x40, 0};
        for (uint32_t k = 0; k < 5; ++k) {                                                     // 4F04-4F2F
            if (steps[k]) shift_record_word(kTrail + 4 * k, steps[k]);
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kTrail + 4 * k + 2, CPU.d[0]);
        }
    }
    //   JSR (rc_ground_window_test).L ; BCC.S hits ; JMP (rc_obj_task_end).L
    RC_JSR_L(0x024F36, rc_ground_window_test);                                                 // 4F30
    RC_BCC_FWD(vxm_cond(CC_CC), 0x024F36, 0x024F3E);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 4F38
    RC_LABEL(0x024F3E);
    // Hits: the award, the body and the extras flash; below zero the kill.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.W quiet ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; EORI.B #$33,2(A6) ; EORI.B #$33,36(A5) ; TST.W 24(A6) ;
    //   BPL.W move
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 4F3E
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 4F40
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x024F42, 0x024FE2);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 4F46
    RC_JSR_L(0x024F50, rc_kill_award);                                                         // 4F4A
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);                       // 4F50
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kExtraAttr, kFlash);                    // 4F56
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 4F5C
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x024F60, 0x024FEE);
    // Killed: the chain award, five fragments of each of two types, then three pieces:
    // the body, the second record from the second trail long 8 pixels on and 24 down,
    // the third from the inner chain long 8 pixels on and 24 up (32-bit sums).
    //   MOVE.L #$100,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$00040000,D0 ;
    //   JSR (rc_fragment_spawn).L ; MOVE.L #$00040001,D0 ; JSR (rc_fragment_spawn).L ;
    //   MOVE.B #$55,1(A6) ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ;
    //   LEA 32(A6),A6 ; MOVE.B #$73,1(A6) ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ;
    //   ADDI.L #$02000600,6(A6) ; JSR (rc_obj_explode_begin).L ; LEA 32(A6),A6 ;
    //   MOVE.B #$73,1(A6) ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ; ADDI.L #$01FFFA00,6(A6) ;
    //   JMP (rc_obj_explode_begin).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBodyKill);                                // 4F64
    RC_JSR_L(0x024F70, rc_kill_award_chain);                                                   // 4F6A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTypeZeroFive);                            // 4F70
    RC_JSR_L(0x024F7C, rc_fragment_spawn);                                                     // 4F76
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTypeOneFive);                             // 4F7C
    RC_JSR_L(0x024F88, rc_fragment_spawn);                                                     // 4F82
    blast_piece(kBodyBlast);                                                                   // 4F88
    RC_JSR_L(0x024F9E, rc_obj_explode_begin);                                                  // 4F98
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4F9E
    blast_piece(kPieceBlast);                                                                  // 4FA2
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kPiece2Shift);              // 4FB2
    RC_JSR_L(0x024FC0, rc_obj_explode_begin);                                                  // 4FBA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 4FC0
    blast_piece(kPieceBlast);                                                                  // 4FC4
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kPiece3Shift);              // 4FD4
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 4FDC
    RC_LABEL(0x024FE2);
    //   quiet: MOVE.B #$21,2(A6) ; MOVE.B #$21,36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kQuiet);              // 4FE2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kExtraAttr, kQuiet);           // 4FE8
    RC_LABEL(0x024FEE);
    // Moving, in the main phase and unfrozen: the weave's direction on by 2, its dy only,
    // x on by 0x10, y 0x40 toward the target player's.
    //   move: BTST #2,53(A5) ; BEQ.W flames ; TST.W (w_motion_freeze).L ; BNE.W flames ;
    //   ADDQ.B #2,27(A6) ; ANDI.B #$3F,27(A6) ; MOVEQ #0,D0 ; MOVE.B 26(A6),D0 ;
    //   MOVEQ #0,D1 ; MOVE.B 27(A6),D1 ; JSR (rc_velocity_64).L ; ADD.W D3,8(A6) ;
    //   ADDI.W #$10,6(A6) ; JSR (rc_target_player).L ; MOVE.W 8(A0),D0 ; CMP.W 8(A6),D0 ;
    //   BEQ.S wait ; BGT.S down ; SUBI.W #$40,8(A6) ; BRA.S wait ; down: ADDI.W #$40,8(A6)
    phase_bit(kMain);                                                                          // 4FEE
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x024FF4, 0x0250AA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 4FF8
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x024FFE, 0x0250AA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 2);                               // 5002
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 0x3F);                            // 5006
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 500C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));                   // 500E
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                          // 5012
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                     // 5014
    RC_JSR_L(0x02501E, rc_velocity_64);                                                        // 5018
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[3]);                   // 501E
    shift_record_word(kX, 0x10);                                                                        // 5022
    RC_JSR_L(0x02502E, rc_target_player);                                                      // 5028
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kY));                       // 502E
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + kY));                        // 5032
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025036, 0x025048);
    RC_BCC_FWD(vxm_cond(CC_GT), 0x025038, 0x025042);
    shift_record_word(kY, -0x40);                                                                       // 503A
    RC_BRA_FWD(0x025040, 0x025048);
    RC_LABEL(0x025042);
    shift_record_word(kY, 0x40);                                                                        // 5042
    RC_LABEL(0x025048);
    // Waiting: the wait runs out, the firing phase begins with two rings.
    //   wait: BTST #3,53(A5) ; BEQ.S fire ; SUBQ.B #1,28(A6) ; BNE.S fire ;
    //   MOVE.B 29(A6),28(A6) ; BCLR #3,53(A5) ; BSET #4,53(A5) ; MOVE.B #2,28(A5)
    phase_bit(kWaiting);                                                                       // 5048
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02504E, 0x02506E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                             // 5050
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025054, 0x02506E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload)); // 5056
    phase_move(kWaiting, kFiring);                                                             // 505C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kRings, 2);                     // 5068
    RC_LABEL(0x02506E);
    // Firing, on every fourth frame a ring of 16 from the body, directions 0, 4 ... 60;
    // after the second ring the wait again.
    //   fire: BTST #4,53(A5) ; BEQ.S flames ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ;
    //   BNE.S flames ; MOVE.L 6(A6),D2 ; MOVEQ #7,D0 ; MOVEQ #0,D3 ; MOVEQ #0,D1 ;
    //   MOVEQ #15,D7 ; ring: JSR (rc_bullet_fire_fast).L ; ADDQ.B #4,D1 ; DBRA D7,ring ;
    //   SUBQ.B #1,28(A5) ; BNE.S flames ; BCLR #4,53(A5) ; BSET #3,53(A5)
    phase_bit(kFiring);                                                                        // 506E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025074, 0x0250AA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                          // 5076
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 5078
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02507E, 0x0250AA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 5080
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRingShot);                                                  // 5084
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 5086
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                          // 5088
    RC_CYC(VXM_T_MOVEQ); moveq(7, 15);                                                         // 508A
    RC_LABEL(0x02508C);
    RC_JSR_L(0x025092, rc_bullet_fire_fast);                                                   // 508C
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                                // 5092
    RC_DBRA(7, 0x025094, 0x02508C);                                                            // 5094
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kRings, 1);                             // 5098
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02509C, 0x0250AA);
    phase_move(kFiring, kWaiting);                                                             // 509E
    RC_LABEL(0x0250AA);
    // The flames: frame n's record and shift, the first flame's y offset the shift
    // lower, the second's the shift higher; a new frame every game frame.
    //   flames: BTST #1,53(A5) ; BEQ.S main ; MOVE.W 26(A5),D0 ; LEA ($024E16).L,A2 ;
    //   MOVE.W 0(A2,D0.W),D6 ; ADD.W D0,D0 ; ADD.W D0,D0 ; LEA ($024DE6).L,A2 ;
    //   ADDA.W D0,A2 ; JSR (rc_staging_b_add_obj).L ; (flame: #$3030, 54(A6), ADD.W) ;
    //   JSR (rc_staging_b_add_obj).L ; (flame: #$3034, 58(A6), SUB.W) ; ADDQ.W #2,26(A5) ;
    //   CMPI.W #12,26(A5) ; BNE.S main ; CLR.W 26(A5)
    phase_bit(kFlames);                                                                        // 50AA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0250B0, 0x025128);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFlame));                   // 50B2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, WEAVER_FLAME_SHIFTS);                                   // 50B6
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(6, RW(CPU.a[2] + rc_sx_w(CPU.d[0])));        // 50BC
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                     // 50C0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                     // 50C2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, WEAVER_FLAME_FRAMES);                                   // 50C4
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(2, CPU.d[0]);                                         // 50CA
    RC_JSR_L(0x0250D2, rc_staging_b_add_obj);                                                  // 50CC
    flame_entry(kAttrFlame1, kFlame1, true);                                                   // 50D2-50F1
    RC_JSR_L(0x0250F8, rc_staging_b_add_obj);                                                  // 50F2
    flame_entry(kAttrFlame2, kFlame2, false);                                                  // 50F8-5117
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFlame, 2);                             // 5118
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFlame), kFlameEnd);                   // 511C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025122, 0x025128);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFlame);                                  // 5124
    RC_LABEL(0x025128);
    // The main set, in the main phase: the chains' six (outer, middle, inner; the y +
    // 0x600 side in the extras' attribute, the other with 4 more in its low byte), the
    // body, the side sprites 16 pixels on and 8 to either side, the trail with one
    // sprite highlighted; the highlight moves on every fourth frame.
    //   main: BTST #2,53(A5) ; BEQ.W appear ; MOVE.W 36(A5),D5 ; MOVE.W D5,D6 ;
    //   ADDQ.B #4,D6 ; (JSR (rc_staging_b_add_obj).L ; MOVE.W D5/D6,-14(A0) ;
    //   MOVE.W #code,-12(A0) ; MOVE.L p(A6),-10(A0) ; MOVE.W #size,-6(A0) ;
    //   MOVE.L #offsets,-4(A0)) x 6 ; JSR (rc_staging_b_add_obj).L ;
    //   (JSR (rc_staging_b_add_obj).L ; MOVE.W D5/D6,-14(A0) ; MOVE.W #$6F42,-12(A0) ;
    //   ADDI.W #$400,-10(A0) ; ADDI/SUBI.W #$200,-8(A0) ; MOVE.W #$0101,-6(A0) ;
    //   MOVE.L #$FE00FE00,-4(A0)) x 2 ; MOVE.W 34(A5),D7 ;
    //   (JSR (rc_staging_b_add_obj).L ; (the entry, D5) ; TST.W D7 / CMPI.W #k,D7 ;
    //   BNE.S next ; MOVE.W #$3230,-14(A0) ; MOVE.W #code2,-12(A0)) x 5 ;
    //   MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S out ; ADDQ.W #1,34(A5) ;
    //   CMPI.W #5,34(A5) ; BNE.S out ; CLR.W 34(A5) ; out: RTS
    phase_bit(kMain);                                                                          // 5128
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02512E, 0x025398);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[5] + kExtraAttr));               // 5132
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[5]);                                  // 5136
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(6, 4);                                                // 5138
    for (uint32_t e = 0; e < 6; ++e) {                                                         // 513A-5211
        RC_JSR_L(0x025140 + 0x24 * e, rc_staging_b_add_obj);
        const Extra& x = kChains[e];
        edit_entry(e & 1 ? 6 : 5, x.code, x.position, x.size, x.offsets);
    }
    RC_JSR_L(0x025218, rc_staging_b_add_obj);                                                  // 5212
    for (uint32_t e = 0; e < 2; ++e) {                                                         // 5218-526B
        RC_JSR_L(0x02521E + 0x2A * e, rc_staging_b_add_obj);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 14, CPU.d[e ? 6 : 5]);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 12, kSideCode);
        RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 10, 0x400);
        RC_CYC(vxm_t_addi(EA_D16, 2));
        if (e) subi_w_m(CPU.a[0] - 8, 0x200); else addi_w_m(CPU.a[0] - 8, 0x200);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 6, kSideSize);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - 4, kSideOffsets);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[5] + kHighlight));               // 526C
    for (uint32_t k = 0; k < 5; ++k) {                                                         // 5270-537B
        const uint32_t at = k ? 0x0252A4 + 0x36 * (k - 1) : 0x025270;
        RC_JSR_L(at + 6, rc_staging_b_add_obj);
        const Extra& x = kTrailSprites[k];
        edit_entry(5, x.code, x.position, x.size, x.offsets);
        if (k) {
            RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], k);
        } else {
            RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
        }
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) continue;
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 14, kAttrHighlight);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 12, x.highlighted);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                          // 537C
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 537E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025384, 0x025396);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kHighlight, 1);                         // 5386
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kHighlight), 5);                       // 538A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025390, 0x025396);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kHighlight);                              // 5392
    RC_LABEL(0x025396);
    RC_RTS();                                                                                  // 5396
    RC_LABEL(0x025398);
    // The appearance, beside the body's place: its copy once the countdown is below 16;
    // on even frames the flashing copy with the appearance's code, then, unfrozen, the
    // countdown and after it the code steps; the last one ends the appearance.
    //   appear: CMPI.W #16,22(A5) ; BGE.S seen ; JSR (rc_staging_b_add_obj).L ;
    //   ADDI.W #$200,-10(A0) ; seen: BTST #0,53(A5) ; BEQ.S done ;
    //   BTST #0,(w_frame_count+1).L ; BNE.S done ; JSR (rc_staging_b_add_obj).L ;
    //   MOVE.B #$32,-14(A0) ; MOVE.W 24(A5),-12(A0) ; ADDI.W #$200,-10(A0) ;
    //   TST.W (w_motion_freeze).L ; BNE.S done ; TST.W 22(A5) ; BEQ.S code ;
    //   SUBQ.W #1,22(A5) ; BNE.S done ; code: ADDI.W #$14,24(A5) ; CMPI.W #$6DB8,24(A5) ;
    //   BNE.S done ; BCLR #0,53(A5) ; ORI.B #$0E,53(A5) ; MOVE.B #$E1,(A6) ;
    //   MOVE.W #$6F43,4(A6) ; MOVE.W #$0203,10(A6) ; MOVE.L #$FC00FA00,12(A6) ; done: RTS
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 16);                      // 5398
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02539E, 0x0253AC);
    RC_JSR_L(0x0253A6, rc_staging_b_add_obj);                                                  // 53A0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 10, 0x200);                             // 53A6
    RC_LABEL(0x0253AC);
    phase_bit(kAppearing);                                                                     // 53AC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0253B2, 0x02541C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                  // 53B4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0253BC, 0x02541C);
    RC_JSR_L(0x0253C4, rc_staging_b_add_obj);                                                  // 53BE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] - 14, kAppearAttr);              // 53C4
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[0] - 12, RW(CPU.a[5] + kAppearCode)); // 53CA
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] - 10, 0x200);                             // 53D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 53D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0253DC, 0x02541C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCountdown));                           // 53DE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0253E2, 0x0253EA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCountdown, 1);                         // 53E4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0253E8, 0x02541C);
    RC_LABEL(0x0253EA);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kAppearCode, kAppearStep);              // 53EA
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kAppearCode), kAppearEnd);             // 53F0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0253F6, 0x02541C);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseBits, kAppearing);         // 53F8
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhaseBits, 1 << kFlames | 1 << kMain | 1 << kWaiting); // 53FE
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6] + kStatus, 0xE1);                 // 5404
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x6F43);                 // 5408
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, 0x0203);                 // 540E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, 0xFC00FA00);          // 5414
    RC_LABEL(0x02541C);
    RC_RTS();                                                                                  // 541C, up to 541E
}

namespace {

// The corners of the spray: the change to D2 before the corner (a long or a word sum),
// the direction base, the address of its MOVEQ.
struct Corner {
    uint32_t step;
    bool long_step;
    uint8_t base;
    uint32_t at;
};
constexpr Corner kSprayCorners[4] = {
    {0x067FFB00, true, 0x38, 0x025F2E},   // + 0x680, - 0x500 from the position
    {0x0A00, false, 0x08, 0x025F52},      // + 0x680, + 0x500
    {0xF7000000, true, 0x18, 0x025F78},   // - 0x280, + 0x500
    {0xF600, false, 0x28, 0x025F9C},      // - 0x280, - 0x500
};
// The aimed burst's steps of D2 (the last a word sum) and their JSRs' return addresses.
constexpr uint32_t kBurstSteps[4] = {0x06C00000, 0xF7C00000, 0x04000400, 0xF800};
constexpr uint32_t kBurstReturns[4] = {0x02603A, 0x026046, 0x026052, 0x02605C};

}  // namespace

// Corner sprayer, init: both parts from the templates, the spawn list behind them; the
// spray phase, its counters and the burst speed cleared; late in the stage fewer hit
// points and the late list. A task of kind 0xBD stands where its starter's block put it,
// its commands those of the block; any other starts on its path. Both start with 8 spray
// steps, no delay and a hold of 32 frames.
//   LEA ($025DBC).L,A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; MOVE.W #2,52(A5) ;
//   CLR.W 26(A5) ; CLR.W 28(A5) ; CLR.W 30(A5) ; CMPI.W #$B0,(w_bg_counter).L ;
//   BLT.S normal ; MOVE.W #$400,24(A6) ; MOVE.L #$025DFE,54(A5) ;
//   normal: CMPI.B #$BD,12(A5) ; BNE.S path ; MOVE.L 22(A5),6(A6) ; MOVE.W #8,22(A5) ;
//   MOVE.B #$20,24(A5) ; MOVE.W (w_view_y).L,D0 ; ADD.W D0,8(A6) ;
//   JMP (rc_motion_parts_sync).L ; path: MOVE.W #8,22(A5) ; MOVE.B #$20,24(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x025D42, rc_corner_sprayer_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SPRAYER_TEMPLATE);                                      // 5D42
    RC_JSR_L(0x025D4E, rc_part_setup);                                                         // 5D48
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);          // 5D4E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 1 << kSpray);           // 5D52
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCorners);                                // 5D58
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCorners + 2);                            // 5D5C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBurstSpeed);                             // 5D60
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), (uint16_t)kLateStage);            // 5D64
    RC_BCC_FWD(vxm_cond(CC_LT), 0x025D6C, 0x025D7C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, kLateHitPoints);    // 5D6E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, SPRAYER_LATE_SPAWNS); // 5D74
    RC_LABEL(0x025D7C);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kPlacedKind);                  // 5D7C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025D82, 0x025DA6);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[5] + kBlockStart)); // 5D84
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 0x0008);            // 5D8A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kHold, 0x20);                   // 5D90
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));                           // 5D96
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);                   // 5D9C
    RC_JMP_TAIL(rc_motion_parts_sync);                                                         // 5DA0
    RC_LABEL(0x025DA6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 0x0008);            // 5DA6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kHold, 0x20);                   // 5DAC
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 5DB2, up to 5DB8
}

// Corner sprayer, update.
RC_ROUTINE(0x025E14, rc_corner_sprayer_update) {
    //   MOVE.B 1(A6),D4 ; BPL.S live ; (the two parts' destroyed frame)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 5E14
    RC_BCC_FWD(vxm_cond(CC_PL), 0x025E18, 0x025E3E);
    RC_TAIL_CALL(vxm_two_parts_exploding, 0x025E1A);                                           // 5E1A-5E3D
    RC_LABEL(0x025E3E);
    // The motion script moves part 0, part 1 stands 8 pixels on from it; outside the
    // ground window the task ends.
    //   JSR (rc_motion_script_run).L ; MOVE.L 6(A6),38(A6) ; ADDI.W #$200,38(A6) ;
    //   JSR (rc_ground_window_test).L ; BCC.S hits ; JMP (rc_obj_task_end).L
    RC_JSR_L(0x025E44, rc_motion_script_run);                                                  // 5E3E
    copy_long(kPart + kPosition, kPosition);                                                   // 5E44
    shift_record_word(kPart + kX, 0x200);                                                               // 5E4A
    RC_JSR_L(0x025E56, rc_ground_window_test);                                                 // 5E50
    RC_BCC_FWD(vxm_cond(CC_CC), 0x025E56, 0x025E5E);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 5E58
    RC_LABEL(0x025E5E);
    // Hits: the award and the colour flipped (0 counting as 0x24); below zero the kill,
    // no colour written. Quiet: 0x24, blinking to 0 when low on hit points.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S quiet ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; BNE.S flip ; MOVEQ #$24,D0 ;
    //   flip: EORI.B #$36,D0 ; TST.W 24(A6) ; BPL.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 5E5E
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 5E60
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025E62, 0x025EC0);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 5E64
    RC_JSR_L(0x025E6E, rc_kill_award);                                                         // 5E68
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                  // 5E6E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025E72, 0x025E76);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSprayerQuiet);                                              // 5E74
    RC_LABEL(0x025E76);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kSprayerFlash);                                    // 5E76
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 5E7A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x025E7E, 0x025ED6);
    // Killed: the chain award, a cell of the effect pool, part 0's explosion and part 1's
    // 24 pixels on and 8 up (one long).
    //   MOVEQ #$52,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #1,D0 ;
    //   JSR (rc_pool_6836_spawn).L ; MOVE.B #$55,1(A6) ; MOVE.W #4,18(A6) ;
    //   JSR (rc_obj_explode_begin).L ; LEA 32(A6),A6 ; MOVE.B #$73,1(A6) ;
    //   MOVE.W #4,18(A6) ; ADDI.L #$05FFFE00,6(A6) ; JMP (rc_obj_explode_begin).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSprayerKill);                                               // 5E80
    RC_JSR_L(0x025E88, rc_kill_award_chain);                                                   // 5E82
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                          // 5E88
    RC_JSR_L(0x025E90, rc_pool_6836_spawn);                                                    // 5E8A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kSprayerBlast);        // 5E90
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 5E96
    RC_JSR_L(0x025EA2, rc_obj_explode_begin);                                                  // 5E9C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 5EA2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kSecondBlast);         // 5EA6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 5EAC
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kSecondBlastShift);         // 5EB2
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 5EBA
    RC_LABEL(0x025EC0);
    //   quiet: MOVEQ #$24,D0 ; CMPI.W #$180,24(A6) ; BCC.S colour ; MOVEQ #14,D1 ;
    //   AND.W (w_frame_count).L,D1 ; BNE.S colour ; MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSprayerQuiet);                                              // 5EC0
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kBlinkBelow);             // 5EC2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x025EC8, 0x025ED6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                         // 5ECA
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                          // 5ECC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025ED2, 0x025ED6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 5ED4
    RC_LABEL(0x025ED6);
    // The colour of both parts, then at most one entry of the spawn list; during the hold
    // no firing.
    //   colour: MOVE.B D0,2(A6) ; MOVE.B D0,34(A6) ; JSR (rc_spawn_list_call).L ;
    //   TST.B 24(A5) ; BEQ.S phase1 ; SUBQ.B #1,24(A5) ; BRA.W draw
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);             // 5ED6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kColour, CPU.d[0]);     // 5EDA
    RC_JSR_L(0x025EE4, rc_spawn_list_call);                                                    // 5EDE
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kHold));                                // 5EE4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025EE8, 0x025EF2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kHold, 1);                              // 5EEA
    RC_BRA_FWD(0x025EEE, 0x026078);                                                            // BRA.W
    RC_LABEL(0x025EF2);
    // The spray phase: its delay first; outside the x window a count step a frame and
    // no bullets; inside, on every eighth frame the four corners, each turned by its
    // counter (with the second set a second bullet 8 steps on), then the count step.
    // The eighth step hands over to the bursts.
    //   phase1: BTST #1,53(A5) ; BEQ.W phase2 ; TST.B 22(A5) ; BEQ.S go ;
    //   SUBQ.B #1,22(A5) ; BRA.W phase2 ; go: JSR (rc_window_test_x).L ; BCS.W step ;
    //   MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.W phase2 ; MOVEQ #0,D0 ;
    //   MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ; ADDI.L #$067FFB00,D2 ;
    //   (MOVEQ #base,D1 ; ADD.B c(A5),D1 ; ANDI.B #$3F,D1 ; JSR (rc_bullet_fire).L ;
    //   TST.W (w_bullet_set).L ; BEQ.S next ; ADDQ.B #8,D1 ; JSR (rc_bullet_fire).L ;
    //   next: the next corner's ADDI.W #$0A00,D2 / ADDI.L #$F7000000,D2 / ADDI.W #$F600,D2) ;
    //   step: ADDQ.B #1,26(A5) ; ADDQ.B #1,27(A5) ; ADDQ.B #1,28(A5) ; ADDQ.B #1,29(A5) ;
    //   SUBQ.B #1,23(A5) ; BNE.S phase2 ; BCLR #1,53(A5) ; BSET #2,53(A5) ;
    //   MOVE.W #$1010,22(A5) ; CLR.W 26(A5) ; CLR.W 28(A5) ; CLR.W 30(A5)
    phase_bit(kSpray);                                                                         // 5EF2
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x025EF8, 0x025FF0);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                               // 5EFC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025F00, 0x025F0A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelay, 1);                             // 5F02
    RC_BRA_FWD(0x025F06, 0x025FF0);                                                            // BRA.W
    RC_LABEL(0x025F0A);
    RC_JSR_L(0x025F10, rc_window_test_x);                                                      // 5F0A
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x025F10, 0x025FBC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 5F14
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 5F16
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x025F1C, 0x025FF0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 5F20
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 5F22
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 5F24
    for (uint32_t k = 0; k < 4; ++k) {                                                         // 5F28-5FBB
        const Corner& c = kSprayCorners[k];
        if (c.long_step) {
            RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, c.step);
        } else {
            RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, c.step);
        }
        RC_CYC(VXM_T_MOVEQ); moveq(1, c.base);
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[5] + kCorners + k));
        RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3F);
        RC_JSR_L(c.at + 0x10, rc_bullet_fire);
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
        if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) continue;
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 8);
        RC_JSR_L(c.at + 0x20, rc_bullet_fire);
    }
    RC_LABEL(0x025FBC);
    for (uint32_t k = 0; k < 4; ++k) {                                                         // 5FBC-5FCB
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kCorners + k, 1);
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSteps, 1);                             // 5FCC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025FD0, 0x025FF0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseBits, kSpray);             // 5FD2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseBits, kBurst);             // 5FD8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 0x1010);            // 5FDE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCorners);                                // 5FE4
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCorners + 2);                            // 5FE8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBurstSpeed);                             // 5FEC
    RC_LABEL(0x025FF0);
    // The bursts: damaged, a count step every frame; else in the burst phase on every
    // fourth frame four aimed bullets (none outside the x window or without a player)
    // and the count step, the speed offset 2 up each step. The 16th step hands back to
    // the spray after a delay.
    //   phase2: BTST #0,53(A5) ; BNE.S step ; BTST #2,53(A5) ; BEQ.S draw ; MOVEQ #3,D0 ;
    //   AND.W (w_frame_count).L,D0 ; BNE.S draw ; JSR (rc_window_test_x).L ; BCS.S step ;
    //   JSR (rc_dir_to_player_256).L ; BCS.S step ; ANDI.W #$FF,D1 ; MOVE.W 30(A5),D0 ;
    //   SWAP D0 ; MOVE.W #$18,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ; ADDI.L #$06C00000,D2 ;
    //   JSR (rc_bullet_fire_fast_fine).L ; ADDI.L #$F7C00000,D2 ; JSR ... ;
    //   ADDI.L #$04000400,D2 ; JSR ... ; ADDI.W #$F800,D2 ; JSR ... ;
    //   step: ADDQ.W #2,30(A5) ; SUBQ.B #1,23(A5) ; BNE.S draw ; BCLR #2,53(A5) ;
    //   BSET #1,53(A5) ; MOVE.W #$1008,22(A5)
    phase_bit(kDamaged);                                                                       // 5FF0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025FF6, 0x02605C);
    phase_bit(kBurst);                                                                         // 5FF8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x025FFE, 0x026078);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                          // 6000
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 6002
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026008, 0x026078);
    RC_JSR_L(0x026010, rc_window_test_x);                                                      // 600A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x026010, 0x02605C);
    RC_JSR_L(0x026018, rc_dir_to_player_256);                                                  // 6012
    RC_BCC_FWD(vxm_cond(CC_CS), 0x026018, 0x02605C);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0xFF);                                             // 601A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBurstSpeed));              // 601E
    RC_CYC(VXM_T_SWAP); swap(0);                                                               // 6022
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kBurstShot);                               // 6024
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 6028
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 602A
    for (uint32_t k = 0; k < 4; ++k) {                                                         // 602E-605B
        if (k < 3) {
            RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kBurstSteps[k]);
        } else {
            RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kBurstSteps[k]);
        }
        RC_JSR_L(kBurstReturns[k], rc_bullet_fire_fast_fine);
    }
    RC_LABEL(0x02605C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kBurstSpeed, 2);                        // 605C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSteps, 1);                             // 6060
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026064, 0x026078);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseBits, kBurst);             // 6066
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseBits, kSpray);             // 606C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 0x1008);            // 6072
    RC_LABEL(0x026078);
    // The body's four-frame picture, drawn; damaged (below 0x200) part 1 as well, and on
    // the first such frame the three burst objects.
    //   draw: ADDI.W #$10,4(A6) ; CMPI.W #$8E41,4(A6) ; BNE.S drawn ; MOVE.W #$8E01,4(A6) ;
    //   drawn: JSR (rc_sprite_add_obj).L ; CMPI.W #$200,24(A6) ; BLT.S damaged ; RTS ;
    //   damaged: BSET #0,53(A5) ; BNE.S part1 ; LEA (w_spawn_params).L,A0 ;
    //   MOVE.L 6(A6),(A0)+ ; CLR.W (A0)+ ; CLR.L (A0)+ ; CLR.W (A0)+ ;
    //   MOVE.L #$30000124,(A0)+ ; CLR.L (A0)+ ; MOVEQ #7,D0 ; MOVE.L #$05013000,D3 ;
    //   JSR (rc_task_start_with_block).L ; MOVE.L #$01FFFC00,(w_spawn_params+6).L ;
    //   MOVE.L #$05010300,D3 ; JSR (rc_task_start_with_block).L ;
    //   MOVE.L #$FC000000,(w_spawn_params+6).L ; JSR (rc_task_start_with_block).L ;
    //   part1: LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kCode, kSprayerCodeStep);              // 6078
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kSprayerCodeEnd);              // 607E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026084, 0x02608C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kSprayerFirstCode);      // 6086
    RC_LABEL(0x02608C);
    RC_JSR_L(0x026092, rc_sprite_add_obj);                                                     // 608C
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kDamagedBelow);           // 6092
    RC_BCC_FWD(vxm_cond(CC_LT), 0x026098, 0x02609C);
    RC_RTS();                                                                                  // 609A
    RC_LABEL(0x02609C);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseBits, kDamaged);           // 609C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0260A2, 0x0260F0);
    vxm_burst_block(0, kBurstBlockTail);                                                       // 60A4-60BB
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 60BC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstFirst);                              // 60BE
    RC_JSR_L(0x0260CA, rc_task_start_with_block);                                              // 60C4
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 6, kBurstSecondOffset);  // 60CA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstOther);                              // 60D4
    RC_JSR_L(0x0260E0, rc_task_start_with_block);                                              // 60DA
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 6, kBurstThirdOffset);   // 60E0
    RC_JSR_L(0x0260F0, rc_task_start_with_block);                                              // 60EA
    RC_LABEL(0x0260F0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 60F0
    RC_JMP_TAIL(rc_sprite_add_obj);                                                            // 60F4, up to 60FA
}
