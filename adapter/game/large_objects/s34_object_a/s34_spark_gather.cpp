// The spark-gather child (kind 0x50): an object that rides on one record of its parent,
// the anchor whose address its starter hands over in the task's block, and plays one
// fixed sequence there. The centre opens, six sparks shoot out one after another and are
// drawn back in, part 1 and then parts 1 and 2 run through their animation tables while
// part 3 turns into a hit-tested box that follows the animation; at a fixed point the
// child signals the parent through two flag bytes below the anchor, plays one sound, lets
// the centre close and ends. It ends at once when the part 64 bytes before the anchor is
// marked destroyed.
//
// Its phases are the bits of TaskRecord byte +57, run every frame in the order 5, 0, 4,
// 3, 2, 1: 0 the centre opens, 1 the sparks, 2 part 1's animation, 3 parts 1 and 2, 4 the
// centre closes, 5 part 3's box.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kAnchor = 16;            // long: the parent's record
constexpr uint32_t kRepeats = 22;           // word: repeats of entries 48-80 of phase 3
constexpr uint32_t kCentreCount = 24;       // word: part 0's animation counter
constexpr uint32_t kSparkWait = 26;         // byte: frames to the next spark
constexpr uint32_t kNextSpark = 27;         // byte: part 0 offset of the next spark; 0xE0 all out
constexpr uint32_t kIndex = 28;             // word: the table index of phases 2, 3 and 5
constexpr uint32_t kPhaseWord = 56, kPhases = 57;
enum : uint32_t { kOpens = 0, kSparks = 1, kPart1 = 2, kPair = 3, kCloses = 4, kBox = 5 };

// PartRecord fields beside the shared ones.
constexpr uint32_t kMirrorByte = 3, kMirrorBit = 2;    // byte +3 bit 2: drawn mirrored
constexpr uint32_t kSpriteSize = 10, kOffsets = 12, kBoxX = 16, kBoxY = 20;
constexpr uint32_t kSpeed = 26, kDir = 27, kStarted = 28;
constexpr uint32_t kPart = 32, kParts = 7, kSparkCount = 6;
constexpr uint32_t kPart3 = 3 * kPart;

// The parent's flag bytes, relative to the anchor: byte +1 of the parts 2 and 10 before it.
constexpr uint32_t kEndFlags = 63, kSideFlags = 319;
constexpr uint32_t kEndBit = 7, kPullBit = 0, kSideBit = 4;

constexpr uint32_t kLeftOfAnchor = 0x200;   // 8 pixels
constexpr uint16_t kDirs[kSparkCount] = {0x00, 0x0B, 0x15, 0x20, 0x2B, 0x35};
constexpr uint16_t kMirroredDirs[kSparkCount] = {0x00, 0x35, 0x2B, 0x20, 0x15, 0x0B};
constexpr uint32_t kFullSpeed = 0xFF00, kMirrorStep = 4;

constexpr uint32_t kOpenCode = 0x85E4, kOpenStep = 2, kOpenFirst = 2, kOpenTop = 48, kOpenBack = 4;
constexpr uint32_t kCloseCode = 0x860E, kCloseStep = 6, kCloseEnd = 36;
constexpr uint32_t kPairEnd = 160, kPairHold = 128, kPairStep = 16, kPairLoopAt = 96, kPairLoopTo = 48;
constexpr uint32_t kPart1End = 88, kSignalAt = 80, kPart1Step = 8;
constexpr uint32_t kPairAndBox = 1u << kPair | 1u << kBox;
constexpr uint32_t kSound = 0xA4;           // sound 0x29, times 4
constexpr uint32_t kBoxStatus = 0xC0;       // active and taken by the hit pass
constexpr uint32_t kFirstSpark = kPart;      // word +26: no wait, part 1 next
constexpr uint32_t kSparkWaitReload = 4, kSparksOut = 0xE0, kSparkSlowdown = 15;
constexpr uint32_t kSlowCode = 0x8729, kSlowSize = 0x0101, kSlowOffsets = 0xFE00FE00;

}  // namespace

// The init: part 0 and the six sparks from their templates, the spark directions (in
// the reverse part order for a mirrored parent, whose part 0-2 pictures are mirrored
// too), the phase of the opening centre. It addresses seven parts, so a task that got
// fewer cells ends before writing one.
RC_ROUTINE(0x02BF80, rc_spark_gather_init) {
    if (vxm_part_cells_short(kParts - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SPARK_CENTRE_TEMPLATE);                     // 02BF80 LEA tpl(PC),A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                               // 02BF84 MOVEQ #0,D7
    RC_JSR_L(0x02BF8C, rc_part_setup_n);                                            // 02BF86 JSR rc_part_setup_n
    RC_CYC(VXM_T_MOVEQ); moveq(6, kSparkCount - 1);                                 // 02BF8C MOVEQ #5,D6
    RC_LABEL(0x02BF8E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                            // 02BF8E LEA 32(A6),A6
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SPARK_TEMPLATE);                            // 02BF92 LEA tpl(PC),A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                               // 02BF96 MOVEQ #0,D7
    RC_JSR_L(0x02BF9E, rc_part_setup_n);                                            // 02BF98 JSR rc_part_setup_n
    RC_DBRA(6, 0x02BF9E, 0x02BF8E);                                                 // 02BF9E DBRA D6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kSparkCount * kPart);              // 02BFA2 LEA -192(A6),A6
    for (uint32_t i = 0; i < kSparkCount; ++i) {                                    // 02BFA6 MOVE.W #$FFdd,32i+58(A6) x 6
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));
        move_w_m(CPU.a[6] + kPart * (i + 1) + kSpeed, kFullSpeed | kDirs[i]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kAnchor));       // 02BFCA MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kMirrorByte), kMirrorBit);   // 02BFCE BTST #2,3(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02BFD4, 0x02C008);                                // 02BFD4 BEQ.S: not mirrored
    RC_CYC(VXM_T_MOVEQ); moveq(0, kMirrorStep);                                     // 02BFD6 MOVEQ #4,D0
    for (uint32_t i = 0; i < 3; ++i) {                                              // 02BFD8 ADD.B D0,32i+3(A6) x 3
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kPart * i + kMirrorByte, CPU.d[0]);
    }
    for (uint32_t i = 0; i < kSparkCount; ++i) {                                    // 02BFE4 MOVE.W #$FFdd,32i+58(A6) x 6
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));
        move_w_m(CPU.a[6] + kPart * (i + 1) + kSpeed, kFullSpeed | kMirroredDirs[i]);
    }
    RC_LABEL(0x02C008);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kRepeats);                     // 02C008 CLR.W 22(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCentreCount);                 // 02C00C CLR.W 24(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSparkWait, kFirstSpark);   // 02C010 MOVE.W #32,26(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kIndex);                       // 02C016 CLR.W 28(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseWord, 1u << kOpens);   // 02C01A MOVE.W #1,56(A5)
    RC_RTS();                                                                       // 02C020 RTS
}

// The update: every part back on the anchor, then the phases in their fixed order.
RC_ROUTINE(0x02C028, rc_spark_gather_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kAnchor));       // 02C028 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] - kEndFlags), kEndBit);   // 02C02C BTST #7,-63(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C032, 0x02C03A);                                // 02C032 BEQ.S
    RC_JMP_TAIL(rc_obj_task_end);                                                   // 02C034 JMP: the parent is destroyed
    RC_LABEL(0x02C03A);
    // The object task's scroll step of part 0 is overwritten here: the child keeps to the
    // anchor, whatever moves it.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                          // 02C03A MOVE.L 6(A0),6(A6)
    v = RL(CPU.a[0] + PartRecord::x); move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kLeftOfAnchor);   // 02C040 SUBI.W #$200,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));  // 02C046 MOVE.L 6(A6),D0
    for (uint32_t i = 1; i < kParts; ++i) {                                         // 02C04A MOVE.L D0,32i+6(A6) x 6
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart * i + PartRecord::x, CPU.d[0]);
    }

    // Phase 5: part 3's box by the index, its top and bottom exchanged when mirrored.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhases), kBox);     // 02C062 BTST #5,57(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C068, 0x02C08C);                                // 02C068 BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIndex));         // 02C06A MOVE.W 28(A5),D0
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                         // 02C06E LSR.W #1,D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, SPARK_HIT_BOXES);                           // 02C070 LEA boxes(PC),A1
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[0]);                              // 02C074 ADDA.W D0,A1
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4));                                          // 02C076 MOVE.L (A1),112(A6)
    v = RL(CPU.a[1]); move_l_m(CPU.a[6] + kPart3 + kBoxX, v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[1] + 4));              // 02C07A MOVE.L 4(A1),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMirrorByte), kMirrorBit);   // 02C07E BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C084, 0x02C088);                                // 02C084 BEQ.S
    RC_CYC(VXM_T_SWAP); swap(0);                                                    // 02C086 SWAP D0
    RC_LABEL(0x02C088);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart3 + kBoxY, CPU.d[0]);   // 02C088 MOVE.L D0,116(A6)

    // Phase 0 on even frames: the opening codes, then the last two in turn; its first
    // step starts the sparks.
    RC_LABEL(0x02C08C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhases), kOpens);   // 02C08C BTST #0,57(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C092, 0x02C0CE);                                // 02C092 BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);        // 02C094 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C09C, 0x02C0CE);                                // 02C09C BNE.S: odd frame
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kOpenCode);                     // 02C09E MOVE.W #$85E4,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kCentreCount));      // 02C0A2 ADD.W 24(A5),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);   // 02C0A6 MOVE.W D0,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kCentreCount, kOpenStep);    // 02C0AA ADDQ.W #2,24(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCentreCount), kOpenFirst); // 02C0AE CMPI.W #2,24(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C0B4, 0x02C0BC);                                // 02C0B4 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhases, kSparks);    // 02C0B6 BSET #1,57(A5)
    RC_LABEL(0x02C0BC);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCentreCount), kOpenTop);   // 02C0BC CMPI.W #48,24(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C0C2, 0x02C0C8);                                // 02C0C2 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCentreCount, kOpenBack);    // 02C0C4 SUBQ.W #4,24(A5)
    RC_LABEL(0x02C0C8);
    RC_JSR_L(0x02C0CE, rc_staging_b_add_obj);                                       // 02C0C8 JSR rc_staging_b_add_obj

    // Phase 4 on even frames: the closing codes; the sixth step ends the child.
    RC_LABEL(0x02C0CE);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhases), kCloses);  // 02C0CE BTST #4,57(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C0D4, 0x02C104);                                // 02C0D4 BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);        // 02C0D6 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C0DE, 0x02C104);                                // 02C0DE BNE.S: odd frame
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCloseCode);                    // 02C0E0 MOVE.W #$860E,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[5] + kCentreCount));      // 02C0E4 SUB.W 24(A5),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);   // 02C0E8 MOVE.W D0,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kCentreCount, kCloseStep);   // 02C0EC ADDQ.W #6,24(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCentreCount), kCloseEnd);  // 02C0F0 CMPI.W #36,24(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C0F6, 0x02C0FE);                                // 02C0F6 BNE.S
    RC_JMP_TAIL(rc_obj_task_end);                                                   // 02C0F8 JMP: closed
    RC_LABEL(0x02C0FE);
    RC_JSR_L(0x02C104, rc_staging_b_add_obj);                                       // 02C0FE JSR rc_staging_b_add_obj

    // Phase 3: parts 1 and 2 from their table, two frames an entry. While the index is
    // not 128 it holds the closing centre at its first step.
    RC_LABEL(0x02C104);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhases), kPair);    // 02C104 BTST #3,57(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02C10A, 0x02C1A4);                               // 02C10A BEQ.W
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kIndex), kPairEnd);         // 02C10E CMPI.W #160,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C114, 0x02C120);                                // 02C114 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhases, kPair);  // 02C116 BCLR #3,57(A5)
    RC_BRA_FWD(0x02C11C, 0x02C1A4);                                                 // 02C11C BRA.W
    RC_LABEL(0x02C120);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kIndex), kPairHold);        // 02C120 CMPI.W #128,28(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C126, 0x02C138);                                // 02C126 BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhases, kCloses);    // 02C128 BSET #4,57(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhases, kOpens); // 02C12E BCLR #0,57(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCentreCount);                 // 02C134 CLR.W 24(A5)
    RC_LABEL(0x02C138);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, SPARK_PAIR_FRAMES);                         // 02C138 LEA pair(PC),A4
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kMirrorByte), kMirrorBit);   // 02C13C BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C142, 0x02C148);                                // 02C142 BEQ.S
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, SPARK_PAIR_FRAMES_MIRRORED);                // 02C144 LEA mirrored(PC),A4
    RC_LABEL(0x02C148);
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(4, RW(CPU.a[5] + kIndex));                // 02C148 ADDA.W 28(A5),A4
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);        // 02C14C BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C154, 0x02C174);                                // 02C154 BEQ.S: even frame
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kIndex, kPairStep);          // 02C156 ADDI.W #16,28(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kIndex), kPairLoopAt);      // 02C15C CMPI.W #96,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C162, 0x02C174);                                // 02C162 BNE.S
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kRepeats));                   // 02C164 TST.W 22(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C168, 0x02C174);                                // 02C168 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kRepeats, 1);                // 02C16A SUBQ.W #1,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, kPairLoopTo);   // 02C16E MOVE.W #48,28(A5)
    RC_LABEL(0x02C174);
    for (uint32_t p = 0; p < 2; ++p) {                                              // 2C174, 2C18A: parts 1 and 2
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                        // LEA 32(A6),A6
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                  // MOVE.W (A4)+,4(A6)
        v = RW(rc_postinc(4, 2)); move_w_m(CPU.a[6] + PartRecord::code, v);
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                  // MOVE.L (A4)+,12(A6)
        v = RL(rc_postinc(4, 4)); move_l_m(CPU.a[6] + kOffsets, v);
        if (p == 0) {
            RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                              // 02C180 MOVE.W (A4)+,10(A6)
            v = RW(rc_postinc(4, 2)); move_w_m(CPU.a[6] + kSpriteSize, v);
            RC_JSR_L(0x02C18A, rc_staging_b_add_obj);                               // 02C184 JSR rc_staging_b_add_obj
        } else {
            RC_CYC(vxm_t_move(EA_IND, EA_D16, 2));                                  // 02C196 MOVE.W (A4),10(A6)
            v = RW(CPU.a[4]); move_w_m(CPU.a[6] + kSpriteSize, v);
            RC_JSR_L(0x02C1A0, rc_staging_b_add_obj);                               // 02C19A JSR rc_staging_b_add_obj
        }
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 2 * kPart);                        // 02C1A0 LEA -64(A6),A6

    // Phase 2: part 1 from its table, two frames an entry. Entry 10 signals the parent;
    // the index past it starts phases 3 and 5 with the sound, part 3 becoming the box.
    RC_LABEL(0x02C1A4);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhases), kPart1);   // 02C1A4 BTST #2,57(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C1AA, 0x02C222);                                // 02C1AA BEQ.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kIndex), kPart1End);        // 02C1AC CMPI.W #88,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C1B2, 0x02C1DA);                                // 02C1B2 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhases, kPart1); // 02C1B4 BCLR #2,57(A5)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhases, kPairAndBox);        // 02C1BA ORI.B #$28,57(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSound);                        // 02C1C0 MOVE.W #$A4,D0
    RC_JSR_L(0x02C1CA, rc_sound_script_start);                                      // 02C1C4 JSR rc_sound_script_start
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart3, kBoxStatus); // 02C1CA MOVE.B #$C0,96(A6)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[6] + kPart3 + kOffsets);            // 02C1D0 CLR.L 108(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kIndex);                       // 02C1D4 CLR.W 28(A5)
    RC_BRA_FWD(0x02C1D8, 0x02C222);                                                 // 02C1D8 BRA.S
    RC_LABEL(0x02C1DA);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kIndex), kSignalAt);        // 02C1DA CMPI.W #80,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C1E0, 0x02C1F2);                                // 02C1E0 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kAnchor));       // 02C1E2 MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] - kSideFlags, kSideBit);   // 02C1E6 BSET #4,-319(A0)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] - kEndFlags, kPullBit);    // 02C1EC BSET #0,-63(A0)
    RC_LABEL(0x02C1F2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, SPARK_PART1_FRAMES);                        // 02C1F2 LEA part1(PC),A4
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(4, RW(CPU.a[5] + kIndex));                // 02C1F6 ADDA.W 28(A5),A4
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);        // 02C1FA BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C202, 0x02C208);                                // 02C202 BEQ.S: even frame
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kIndex, kPart1Step);         // 02C204 ADDQ.W #8,28(A5)
    RC_LABEL(0x02C208);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                            // 02C208 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                      // 02C20C MOVE.W (A4)+,4(A6)
    v = RW(rc_postinc(4, 2)); move_w_m(CPU.a[6] + PartRecord::code, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                      // 02C210 MOVE.L (A4)+,12(A6)
    v = RL(rc_postinc(4, 4)); move_l_m(CPU.a[6] + kOffsets, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2));                                          // 02C214 MOVE.W (A4),10(A6)
    v = RW(CPU.a[4]); move_w_m(CPU.a[6] + kSpriteSize, v);
    RC_JSR_L(0x02C21E, rc_staging_b_add_obj);                                       // 02C218 JSR rc_staging_b_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                            // 02C21E LEA -32(A6),A6

    // Phase 1: one spark starts every five frames; each is put one velocity step from
    // the centre, and once all six are out they all slow down to a stop.
    RC_LABEL(0x02C222);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhases), kSparks);  // 02C222 BTST #1,57(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02C228, 0x02C2E0);                               // 02C228 BEQ.W
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kNextSpark), kSparksOut);   // 02C22C CMPI.B #$E0,27(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C232, 0x02C252);                                // 02C232 BEQ.S: all out
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSparkWait, 1);              // 02C234 SUBQ.B #1,26(A5)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02C238, 0x02C252);                                // 02C238 BPL.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSparkWait, kSparkWaitReload);   // 02C23A MOVE.B #4,26(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 02C240 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kNextSpark));     // 02C242 MOVE.B 27(A5),D0
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[5] + kNextSpark, kPart);          // 02C246 ADDI.B #32,27(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D8X, 1));                                          // 02C24C MOVE.B #1,28(A6,D0.W)
    move_b_m(CPU.a[6] + kStarted + rc_sx_w(CPU.d[0]), 1);
    RC_LABEL(0x02C252);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kSparkCount - 1);                                 // 02C252 MOVEQ #5,D7
    RC_LABEL(0x02C254);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                            // 02C254 LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kStarted));                   // 02C258 TST.B 28(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C25C, 0x02C2B2);                                // 02C25C BEQ.S: not started
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSpeed));                     // 02C25E TST.B 26(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C262, 0x02C2A2);                                // 02C262 BEQ.S: stopped
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02C264, 0x02C27A);                                // 02C264 BMI.S: 128 or more
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, kSlowCode);   // 02C266 MOVE.W #$8729,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpriteSize, kSlowSize);       // 02C26C MOVE.W #$101,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, kSlowOffsets);       // 02C272 MOVE.L #$FE00FE00,12(A6)
    RC_LABEL(0x02C27A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 02C27A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));         // 02C27C MOVE.B 26(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                               // 02C280 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));           // 02C282 MOVE.B 27(A6),D1
    RC_JSR_L(0x02C28C, rc_velocity_64);                                             // 02C286 JSR rc_velocity_64
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[2]);   // 02C28C ADD.W D2,6(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[3]);   // 02C290 ADD.W D3,8(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kNextSpark), kSparksOut);   // 02C294 CMPI.B #$E0,27(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C29A, 0x02C2A2);                                // 02C29A BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 1)); subi_b_m(CPU.a[6] + kSpeed, kSparkSlowdown);     // 02C29C SUBI.B #15,26(A6)
    RC_LABEL(0x02C2A2);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);        // 02C2A2 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C2AA, 0x02C2B2);                                // 02C2AA BEQ.S: even frame
    RC_JSR_L(0x02C2B2, rc_staging_b_add_obj);                                       // 02C2AC JSR rc_staging_b_add_obj
    RC_LABEL(0x02C2B2);
    RC_DBRA(7, 0x02C2B2, 0x02C254);                                                 // 02C2B2 DBRA D7
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kSparkCount * kPart);              // 02C2B6 LEA -192(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPart + kSpeed)); // 02C2BA MOVE.B 58(A6),D0
    for (uint32_t i = 2; i < kParts; ++i) {                                         // 02C2BE OR.B 32i+26(A6),D0 x 5
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + kPart * i + kSpeed));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C2D2, 0x02C2E0);                                // 02C2D2 BNE.S: still moving
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhases, kSparks);   // 02C2D4 BCLR #1,57(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhases, kPart1);     // 02C2DA BSET #2,57(A5)
    RC_LABEL(0x02C2E0);
    RC_RTS();                                                                       // 02C2E0 RTS
}
