// The eight-part enemy of the eighth group, driven by a looping timeline in ROM: a body
// with an animated part and five weapon mounts, each opening, waiting, firing its
// volleys, waiting and closing when the timeline sets its bit, plus a single shot with
// a child. Badly damaged it sprays random bullets instead; destroyed, it breaks up into
// four pieces and seven bonus items.
//
// Layout (no listing): the init runs from 0x0263FA to 0x026458, short of its templates at
// 0x02645A; the update from 0x02654E to 0x026FB8, short of the mount-4 frames at
// 0x027074. Every call is JSR (xxx).L.
#include "s08_part_cells.h"
#include "s31_spawn_block.h"
#include "s31_timeline.h"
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
constexpr uint32_t kBehaviour = VXM_BEHAVIOUR, kBehaviourLow = VXM_BEHAVIOUR_LOW;
constexpr uint16_t kLeftEdge = 0xE200;   // x -0x1E00

// A part's field, n parts on from part 0.
constexpr uint32_t part(uint32_t n, uint32_t field) { return kPart * n + field; }

}  // namespace

namespace {

// ADDI.W / SUBI.W #n at a word of the body.
void shift_body_word(uint32_t at, int32_t n) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (n >= 0) addi_w_m(CPU.a[6] + at, (uint32_t)n); else subi_w_m(CPU.a[6] + at, (uint32_t)-n);
}

constexpr uint32_t kOpenings = 22;       // TaskRecord: byte +22 the animation mask, +23 its index
constexpr uint32_t kAnimMask = 22, kAnimIndex = 23;
constexpr uint32_t kMount4Open = 24, kMount1Open = 28, kMount2Open = 30, kMount3Open = 32, kMount5Open = 34;
constexpr uint32_t kEntry = 36;          // word: 1 once the body has been at x -0x1E00 or more
constexpr uint32_t kPair1Dir = 38, kPair2Dir = 40, kPair2Spare = 41;
constexpr uint32_t kFlash5 = 44, kFlash4 = 46;
constexpr uint32_t kEightSpawns = 54;
constexpr uint32_t kFlashRecord = 7 * kPart;
constexpr uint32_t kFlash4At = kFlashRecord + 16, kFlash5At = kFlashRecord + 20;
constexpr uint8_t kEightQuiet = 0x2C, kEightFlash = 0x3E;
constexpr uint16_t kEightBlinkBelow = 0x600, kEightDamagedBelow = 0x800;
constexpr uint16_t kFlashFirst = 0x89DA, kFlashStep = 36, kFlashEnd = 0x8A46;
constexpr uint32_t kEightKill = 0x180, kEightFragments = 0x00030001;
constexpr uint32_t kSprayShot = 0x00040011;
constexpr uint32_t kPairShot = 0xFFFE0000, kAimedShot = 0x18, kMount3Shot = 0xFFFA0005;
constexpr uint32_t kMountChild = 0x98000000, kShotChild = 0xD0000000;
constexpr uint32_t kShotChildTail = 0xF5FFFF00;
constexpr uint32_t kEightBurstTail = 0x3000012C;   // block bytes +12..+15: 0x30, 0, 1, 0x2C

// A mount: its flag bit in the word +52, its record, its opening word and step and open
// value, its state-2 timer and volley count, its volley frames' mask (0: even frames).
struct Mount {
    uint32_t bit, record, open;
    uint16_t step, open_value;
    uint8_t wait, volleys;
    uint32_t frames;
};
constexpr Mount kMounts[5] = {
    {8, 2, kMount1Open, 2, 10, 16, 8, 15},  {9, 3, kMount2Open, 2, 10, 16, 8, 15},
    {11, 4, kMount3Open, 4, 28, 16, 16, 0}, {12, 5, kMount4Open, 8, 104, 16, 8, 3},
    {13, 6, kMount5Open, 8, 104, 8, 16, 3},
};
uint32_t timer_of(const Mount& m) { return kPart * m.record + 30; }
uint32_t state_of(const Mount& m) { return kPart * m.record + 31; }

// BTST #n,31(mount) ; Bcc.S over the state's block (true: the state's block runs).
bool mount_state(const Mount& m, uint32_t n) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + state_of(m)), n);
    return !RC_BCC_FOLDED(vxm_cond(CC_EQ));
}
// BTST #0,(w_frame_count+1).L ; BNE.S over (true: an even frame).
bool even_frame() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    return !RC_BCC_FOLDED(vxm_cond(CC_NE));
}

// State 1, opening: on even frames the opening word rises by its step; at its open value
// state 2 with its timer.
//   BTST #0,31(m) ; BEQ.S s2 ; BTST #0,(w_frame_count+1).L ; BNE.S s2 ; ADDQ.W #step,open(A5) ;
//   CMPI.W #value,open(A5) ; BNE.S s2 ; MOVE.B #2,31(m) ; MOVE.B #wait,30(m)
void mount_opening(const Mount& m) {
    if (!mount_state(m, 0) || !even_frame()) return;
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + m.open, m.step);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + m.open), m.open_value);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + state_of(m), 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + timer_of(m), m.wait);
}

// State 2, waiting: the timer; at 0 state 4 with the volley count and the mount's start.
//   BTST #1,31(m) ; BEQ.S s4 ; SUBQ.B #1,30(m) ; BNE.S s4 ; MOVE.B #4,31(m) ;
//   MOVE.B #volleys,30(m) ; (start)
void mount_waiting(const Mount& m, uint32_t k) {
    if (!mount_state(m, 1)) return;
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + timer_of(m), 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + state_of(m), 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + timer_of(m), m.volleys);
    switch (k) {
        case 0:   // MOVE.B #40,38(A5)
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kPair1Dir, 40);
            break;
        case 1:   // MOVE.B #24,40(A5) ; MOVE.B #40,41(A5)
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kPair2Dir, 24);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kPair2Spare, 40);
            break;
        case 3:   // MOVE.W #$1820,60(A6): record 1's +28
        case 4:   // MOVE.W #$1820,62(A6): its +30
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + part(1, k == 3 ? 28 : 30), 0x1820);
            break;
        default:
            break;
    }
}

// State 4, firing: true on the mount's volley frames.
//   BTST #2,31(m) ; BEQ.S after ; (MOVEQ #mask,D0 ; AND.W (w_frame_count).L,D0 ;
//   or BTST #0,(w_frame_count+1).L) ; BNE.S after
bool mount_volley_due(const Mount& m) {
    if (!mount_state(m, 2)) return false;
    if (!m.frames) return even_frame();
    vxm_frame_mask(m.frames);
    return !RC_BCC_FOLDED(vxm_cond(CC_NE));
}
// After a volley: SUBQ.B #1,30(m) ; BNE.S after ; MOVE.B #8,31(m) ; MOVE.B #16,30(m)
void mount_volley_count(const Mount& m) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + timer_of(m), 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + state_of(m), 8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + timer_of(m), 16);
}
// States 8 (the timer, then 16) and 16 (closing on even frames; shut: state 1 and the
// mount's bit cleared).
//   BTST #3,31(m) ; BEQ.S s16 ; SUBQ.B #1,30(m) ; BNE.S s16 ; MOVE.B #16,31(m) ;
//   s16: BTST #4,31(m) ; BEQ.S end ; BTST #0,(w_frame_count+1).L ; BNE.S end ;
//   SUBQ.W #step,open(A5) ; BNE.S end ; MOVE.B #1,31(m) ; BCLR #bit,52(A5)
void mount_closing(const Mount& m) {
    if (mount_state(m, 3)) {
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + timer_of(m), 1);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + state_of(m), 16);
        }
    }
    if (!mount_state(m, 4) || !even_frame()) return;
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + m.open, m.step);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + state_of(m), 1);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kBehaviour, m.bit - 8);
}

// Mount 4's or 5's shot place: MOVE.L 6(A6),D7 ; BTST #0,30(m) ; BEQ.S even ;
// ADDI.L #odd,D7 ; BRA.S set ; even: ADDI.L #even,D7
void mount_shot_place(const Mount& m, uint32_t odd, uint32_t even) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(7, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + timer_of(m)), 0);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(7, even);
    } else {
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(7, odd);
        RC_BRA_FOLDED();
    }
}

// The flash's step after its entry: ADDI.W #36,code(A5) ; CMPI.W #$8A46,code(A5) ;
// BNE.S s8 ; BCLR #bit,53(A5)
void flash_step(uint32_t code, uint32_t bit) {
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + code, kFlashStep);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + code), kFlashEnd);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kBehaviourLow, bit);
}

// Per mount: the returns of its volley's calls (a direction, bullets or a task, the flash).
struct MountCalls {
    uint32_t aim, aimed, first, second;
};
constexpr MountCalls kPairCalls[2] = {{0x026844, 0x02685A, 0x026870, 0x026878},
                                      {0x026938, 0x02694E, 0x026964, 0x02696C}};
// Mount 1 and 2's pairs: the pair's step from the aimed shot's place.
constexpr uint32_t kPairStep[2] = {0x02C00080, 0x02BFFF80};
constexpr uint32_t kPairDirOf[2] = {kPair1Dir, kPair2Dir};
constexpr uint32_t kMountTaskRet[2] = {0x026B94, 0x026CB8}, kFlashRet[2] = {0x026BC4, 0x026CE8};
constexpr uint32_t kShotOdd[2] = {0xFCFFF500, 0xFD000900}, kShotEven[2] = {0xFCFFF780, 0xFD000680};
constexpr uint32_t kFlashBit[2] = {2, 3}, kFlashCode[2] = {kFlash4, kFlash5}, kFlashPlace[2] = {kFlash4At, kFlash5At};

// The damaged frames of records 2-5: code, size, offsets.
struct DamagedFrame {
    uint16_t code, size;
    uint32_t offsets;
};
constexpr DamagedFrame kDamagedFrames[4] = {
    {0x8D88, 0x0303, 0x0200F800}, {0x8D66, 0x0201, 0xFA00FA00}, {0x8D66, 0x0201, 0xFA000000}, {0x8D91, 0x0301, 0xF4000500}};
constexpr uint32_t kDamagedFrameRet[3] = {0x026E8C, 0x026EAA, 0x026EC8};

// The kill's pieces 1-3: delay and offset; and the bonus items' moves of the body.
constexpr uint16_t kEightPieceDelay[3] = {2, 4, 7};
constexpr uint32_t kEightPieceOffset[3] = {0x05FFFA00, 0xF8000400, 0xF9FFFE00};
constexpr uint32_t kEightPieceRet[3] = {0x026694, 0x0266B8, 0x0266DC};

}  // namespace

// Eight-part enemy, init: the records from the templates, the spawn list, the body's
// timers less the level, the openings, counters, timeline and flags cleared; then the
// path start.
//   LEA ($02645A).L,A0 ; JSR (rc_part_setup).L ; MOVE.L #$0264FE,54(A5) ;
//   MOVE.W (w_level).L,D0 ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; MOVE.B #$20,26(A5) ; (CLR.W n(A5)) n = 28, 30, 32, 34, 36, 38, 40, 48,
//   50, 52 ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x0263FA, rc_eight_part_enemy_init) {
    if (vxm_part_cells_short(7)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, EIGHT_PART_TEMPLATE);                                   // 63FA
    RC_JSR_L(0x026406, rc_part_setup);                                                         // 6400
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kEightSpawns, EIGHT_PART_SPAWNS); // 6406
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                            // 640E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);                // 6414
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);               // 6418
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOpenings);                               // 641C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kMount4Open);                             // 6420
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 26, 0x20);                      // 6424
    for (uint32_t w : {28u, 30u, 32u, 34u, 36u, 38u, 40u, 48u, 50u, 52u}) {                    // 642A-6451
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + w);
    }
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 6452, up to 6458
}

// Eight-part enemy, update.
RC_ROUTINE(0x02654E, rc_eight_part_enemy_update) {
    // Destroyed: the end once the colours of records 0-3 are all 0, else their four
    // explosion steps.
    //   MOVE.B 1(A6),D4 ; BPL.S live ; MOVE.B 2(A6),D0 ; OR.B 34(A6),D0 ; OR.B 66(A6),D0 ;
    //   OR.B 98(A6),D0 ; BNE.S steps ; JMP (rc_obj_task_end).L ; steps:
    //   (JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; MOVE.B 1(A6),D4) x 3 ;
    //   JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 654E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x026552, 0x02659C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                  // 6554
    for (uint32_t k = 1; k <= 3; ++k) {                                                        // 6558-6563
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + part(k, kColour)));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026564, 0x02656C);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 6566
    RC_LABEL(0x02656C);
    for (uint32_t k = 0; k < 3; ++k) {                                                         // 656C-6595
        RC_JSR_L(0x026572 + 14 * k, rc_obj_explode_step);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    }
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 6596
    RC_LABEL(0x02659C);
    // The motion script; once the body has been at x -0x1E00 or more, going below it
    // ends the task.
    //   JSR (rc_motion_script_run).L ; CMPI.W #-$1E00,6(A6) ; BLT.S out ; MOVE.W #1,36(A5) ;
    //   BRA.S hits ; out: TST.W 36(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L
    RC_JSR_L(0x0265A2, rc_motion_script_run);                                                  // 659C
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kLeftEdge);                      // 65A2
    RC_BCC_FWD(vxm_cond(CC_LT), 0x0265A8, 0x0265B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntry, 1);                     // 65AA
    RC_BRA_FWD(0x0265B0, 0x0265BE);
    RC_LABEL(0x0265B2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntry));                               // 65B2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0265B6, 0x0265BE);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 65B8
    RC_LABEL(0x0265BE);
    // Hits: the award, the colour flipped (0 counting as 0x2C); below zero the kill.
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.W quiet ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; BNE.S flip ; MOVEQ #$2C,D0 ;
    //   flip: EORI.B #$3E,D0 ; TST.W 24(A6) ; BPL.W colour
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 65BE
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 65C0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0265C2, 0x026736);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 65C6
    RC_JSR_L(0x0265D0, rc_kill_award);                                                         // 65CA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                  // 65D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0265D4, 0x0265D8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEightQuiet);                                                // 65D6
    RC_LABEL(0x0265D8);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kEightFlash);                                      // 65D8
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 65DC
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0265E0, 0x02674C);
    // Killed: the chain award; records 0-6 out of the hit test; four fragments; two
    // effect-pool cells 16 pixels to either side; the body and records 1-3 explode from
    // its place (kept, delays 0, 2, 4, 7, the pieces at their offsets); seven bonus
    // items around it, the body left at the last one's place.
    //   MOVE.L #$180,D0 ; JSR (rc_kill_award_chain).L ; MOVE.B #$80,(A6) ;
    //   (MOVE.B #$80,32k(A6)) k = 1-6 ; MOVE.L #$00030001,D0 ; JSR (rc_fragment_spawn).L ;
    //   SUBI.W #$400,6(A6) ; MOVEQ #2,D0 ; JSR (rc_pool_6836_spawn).L ; ADDI.W #$800,6(A6) ;
    //   MOVEQ #2,D0 ; JSR (rc_pool_6836_spawn).L ; SUBI.W #$400,6(A6) ; MOVE.L 6(A6),D0 ;
    //   MOVE.L D0,38(A6) ; MOVE.L D0,70(A6) ; MOVE.L D0,102(A6) ; CLR.B 26(A6) ;
    //   MOVE.B #$55,1(A6) ; CLR.W 16(A6) ; MOVE.W #4,18(A6) ;
    //   JSR (rc_obj_explode_begin_keep).L ; (LEA 32(A6),A6 ; MOVE.B #$73,1(A6) ;
    //   MOVE.W #delay,16(A6) ; MOVE.W #4,18(A6) ; ADDI.L #offset,6(A6) ;
    //   JSR (rc_obj_explode_begin_keep).L) x 3 ; LEA -96(A6),A6 ; MOVEQ #2,D0 ;
    //   JSR (rc_bonus_spawn).L ; ADDI.W #$400,6(A6) ; JSR ... ; SUBI.W #$800,6(A6) ; JSR ... ;
    //   ADDI.W #$200,6(A6) ; ADDI.W #$400,8(A6) ; JSR ... ; SUBI.W #$800,8(A6) ; JSR ... ;
    //   ADDI.W #$400,6(A6) ; JSR ... ; ADDI.W #$800,8(A6) ; JMP (rc_bonus_spawn).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kEightKill);                               // 65E4
    RC_JSR_L(0x0265F0, rc_kill_award_chain);                                                   // 65EA
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], 0x80);                           // 65F0
    for (uint32_t k = 1; k <= 6; ++k) {                                                        // 65F4-6617
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + part(k, kStatus), 0x80);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kEightFragments);                          // 6618
    RC_JSR_L(0x026624, rc_fragment_spawn);                                                     // 661E
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x400);                             // 6624
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 662A
    RC_JSR_L(0x026632, rc_pool_6836_spawn);                                                    // 662C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 0x800);                             // 6632
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 6638
    RC_JSR_L(0x026640, rc_pool_6836_spawn);                                                    // 663A
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kX, 0x400);                             // 6640
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 6646
    for (uint32_t k = 1; k <= 3; ++k) {                                                        // 664A-6655
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(k, kPosition), CPU.d[0]);
    }
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpeed);                                  // 6656
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x55);                 // 665A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kBox);                                    // 6660
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);               // 6664
    RC_JSR_L(0x026670, rc_obj_explode_begin_keep);                                             // 666A
    for (uint32_t k = 0; k < 3; ++k) {                                                         // 6670-66DB
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, 0x73);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBox, kEightPieceDelay[k]);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
        RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kEightPieceOffset[k]);
        RC_JSR_L(kEightPieceRet[k], rc_obj_explode_begin_keep);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 3 * kPart);                                  // 66DC
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                          // 66E0
    RC_JSR_L(0x0266E8, rc_bonus_spawn);                                                        // 66E2
    shift_body_word(kX, 0x400);                                                                    // 66E8
    RC_JSR_L(0x0266F4, rc_bonus_spawn);                                                        // 66EE
    shift_body_word(kX, -0x800);                                                                   // 66F4
    RC_JSR_L(0x026700, rc_bonus_spawn);                                                        // 66FA
    shift_body_word(kX, 0x200);                                                                    // 6700
    shift_body_word(kY, 0x400);                                                                    // 6706
    RC_JSR_L(0x026712, rc_bonus_spawn);                                                        // 670C
    shift_body_word(kY, -0x800);                                                                   // 6712
    RC_JSR_L(0x02671E, rc_bonus_spawn);                                                        // 6718
    shift_body_word(kX, 0x400);                                                                    // 671E
    RC_JSR_L(0x02672A, rc_bonus_spawn);                                                        // 6724
    shift_body_word(kY, 0x800);                                                                    // 672A
    RC_JMP_TAIL(rc_bonus_spawn);                                                               // 6730
    RC_LABEL(0x026736);
    //   quiet: MOVEQ #$2C,D0 ; CMPI.W #$600,24(A6) ; BCC.S colour ; MOVEQ #14,D1 ;
    //   AND.W (w_frame_count).L,D1 ; BNE.S colour ; MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEightQuiet);                                                // 6736
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kEightBlinkBelow);        // 6738
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02673E, 0x02674C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                         // 6740
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                          // 6742
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026748, 0x02674C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 674A
    RC_LABEL(0x02674C);
    // The colour of records 0 and 2-6, the spawn list; unfrozen, the damaged spray or the
    // timeline and the mounts.
    //   colour: (MOVE.B D0,32k+2(A6)) k = 0, 2-6 ; JSR (rc_spawn_list_call).L ;
    //   TST.W (w_motion_freeze).L ; BNE.W places ; BTST #0,53(A5) ; BEQ.S normal ;
    //   JSR (rc_window_test_x_wide).L ; BCS.W places ; JSR (rc_random_byte2).L ;
    //   MOVE.B D0,D1 ; MOVE.L 6(A6),D2 ; SUBI.L #$100,D2 ; MOVE.L #$00040011,D0 ;
    //   MOVEQ #0,D3 ; JSR (rc_bullet_fire_fine).L ; BRA.W places
    for (uint32_t k : {0u, 2u, 3u, 4u, 5u, 6u}) {                                             // 674C-6763
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + part(k, kColour), CPU.d[0]);
    }
    RC_JSR_L(0x02676A, rc_spawn_list_call);                                                    // 6764
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 676A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x026770, 0x026D38);
    vxm_behaviour(0);                                                                              // 6774
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02677A, 0x0267AA);
    RC_JSR_L(0x026782, rc_window_test_x_wide);                                                 // 677C
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x026782, 0x026D38);
    RC_JSR_L(0x02678C, rc_random_byte2);                                                       // 6786
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);                                  // 678C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 678E
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x100);                                            // 6792
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kSprayShot);                               // 6798
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 679E
    RC_JSR_L(0x0267A6, rc_bullet_fire_fine);                                                   // 67A0
    RC_BRA_FWD(0x0267A6, 0x026D38);                                                            // BRA.W
    RC_LABEL(0x0267AA);
    // The timeline (as the nine-part enemy's), then the mounts in order with the single
    // shot between mounts 2 and 3, each while its bit is set.
    //   tl: LEA ($02651E).L,A0 ; ADDA.W 48(A5),A0 ; MOVE.W (A0)+,D0 ; CMP.W 50(A5),D0 ;
    //   BNE.S count ; MOVE.W (A0),D0 ; BMI.S restart ; OR.W D0,52(A5) ; ADDQ.W #4,48(A5) ;
    //   BRA.S tl ; restart: CLR.W 48(A5) ; MOVE.W #$FFFF,50(A5) ; count: ADDQ.W #1,50(A5)
    vxm_timeline_entry(EIGHT_PART_TIMELINE);                                                       // 67AA-67B9
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0267BA, 0x0267D4);
    vxm_timeline_flags();                                                                          // 67BC
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0267BE, 0x0267CA);
    vxm_timeline_take();                                                                           // 67C0-67C7
    RC_BRA_BACK(0x0267C8, 0x0267AA);
    RC_LABEL(0x0267CA);
    vxm_timeline_restart();                                                                        // 67CA-67D3
    RC_LABEL(0x0267D4);
    vxm_timeline_count();                                                                          // 67D4
    // Each mount: BTST #bit,52(A5) ; BEQ.W end ; (state 1) ; (state 2) ; (state 4: the
    // volley and its count) ; (mounts 4 and 5: the flash) ; (states 8 and 16).
    //   Mounts 1 and 2: JSR (rc_dir_to_player_256).L ; BCS.S none ; MOVE.L 6(A6),D2 ;
    //   ADDI.L #$240,D2 / SUBI.L #$340,D2 ; MOVEQ #$18,D0 ; MOVEQ #0,D3 ;
    //   JSR (rc_bullet_fire_fine).L ; ADDI.L #$02C00080 / #$02BFFF80,D2 ;
    //   MOVE.B 38(A5) / 40(A5),D1 ; MOVE.L #$FFFE0000,D0 ; JSR (rc_bullet_fire).L ;
    //   ADDQ.B #4,D1 ; JSR (rc_bullet_fire).L ; none: SUBQ.B #2,38(A5) / ADDQ.B #2,40(A5)
    //   Mount 3: MOVEQ #0,D1 ; MOVE.B 158(A6),D1 ; ANDI.W #7,D1 ; ADD.W D1,D1 ;
    //   ADD.W D1,D1 ; LEA ($0271C4).L,A0 ; MOVE.L 0(A0,D1.W),D7 ; MOVE.L 6(A6),D2 ;
    //   ADDI.L #$09FFF800,D2 ; ADD.L D7,D2 ; ADD.W D1,D1 ; MOVE.L #$FFFA0005,D0 ;
    //   MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; MOVE.L 6(A6),D2 ; ADDI.L #$0A000600,D2 ;
    //   NEG.W D7 ; ADD.L D7,D2 ; JSR (rc_bullet_fire).L
    //   Mounts 4 and 5: (the shot's place in D7) ; BSET #2/#3,53(A5) ;
    //   MOVE.W #$89DA,46(A5) / 44(A5) ; MOVE.L D7,240(A6) / 244(A6) ;
    //   MOVE.L D7,(w_spawn_params).L ; MOVEQ #7,D0 ; MOVE.L #$98000000,D3 ;
    //   JSR (rc_task_start_with_block).L ; flash: BTST #2/#3,53(A5) ; BEQ.S s8 ;
    //   MOVE.L 240(A6) / 244(A6),230(A6) ; MOVE.W 46(A5) / 44(A5),228(A6) ; LEA 224(A6),A6 ;
    //   JSR (rc_staging_b_add_obj).L ; LEA -224(A6),A6 ; (the flash's step)
    //   The single shot: BTST #2,52(A5) ; BEQ.S end ; MOVE.L 6(A6),D2 ;
    //   SUBI.L #$0A000100,D2 ; MOVEQ #32,D1 ; MOVEQ #9,D0 ; MOVEQ #0,D3 ;
    //   JSR (rc_bullet_fire_fast).L ; MOVE.L 6(A6),(w_spawn_params).L ;
    //   MOVE.L #$F5FFFF00,(w_spawn_params+4).L ; MOVEQ #7,D0 ; MOVE.L #$D0000000,D3 ;
    //   JSR (rc_task_start_with_block).L ; BCLR #2,52(A5)
    for (uint32_t k = 0; k < 5; ++k) {                                                         // 67D8-6D37
        const Mount& m = kMounts[k];
        if (k == 2) {
            RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kBehaviour), 2);
            if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
                RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x0A000100);
                RC_CYC(VXM_T_MOVEQ); moveq(1, 32);
                RC_CYC(VXM_T_MOVEQ); moveq(0, 9);
                RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
                RC_JSR_L(0x0269D8, rc_bullet_fire_fast);
                RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); move_l_m(w_spawn_params, RL(CPU.a[6] + kPosition));
                RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 4, kShotChildTail);
                RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kShotChild);
                RC_JSR_L(0x0269F8, rc_task_start_with_block);
                RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kBehaviour, 2);
            }
        }
        RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kBehaviour), m.bit - 8);
        if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) continue;
        mount_opening(m);
        mount_waiting(m, k);
        if (mount_volley_due(m)) {
            if (k < 2) {
                const MountCalls& c = kPairCalls[k];
                RC_JSR_L(c.aim, rc_dir_to_player_256);
                if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {
                    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
                    RC_CYC(vxm_t_addi(EA_DN, 4));
                    if (k) subi_l(2, 0x340); else addi_l(2, 0x240);
                    RC_CYC(VXM_T_MOVEQ); moveq(0, kAimedShot);
                    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
                    RC_JSR_L(c.aimed, rc_bullet_fire_fine);
                    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kPairStep[k]);
                    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kPairDirOf[k]));
                    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kPairShot);
                    RC_JSR_L(c.first, rc_bullet_fire);
                    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);
                    RC_JSR_L(c.second, rc_bullet_fire);
                }
                RC_CYC(vxm_t_addq(EA_D16, 1));
                if (k) addq_b_m(CPU.a[5] + kPair2Dir, 2); else subq_b_m(CPU.a[5] + kPair1Dir, 2);
            } else if (k == 2) {
                RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + timer_of(m)));
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 7);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
                RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, EIGHT_PART_MOUNT3_OFFSETS);
                RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(7, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
                RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x09FFF800);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[7]);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kMount3Shot);
                RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
                RC_JSR_L(0x026A92, rc_bullet_fire);
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
                RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x0A000600);
                RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(7);
                RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[7]);
                RC_JSR_L(0x026AA6, rc_bullet_fire);
            } else {
                const uint32_t f = k - 3;
                mount_shot_place(m, kShotOdd[f], kShotEven[f]);
                RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kBehaviourLow, kFlashBit[f]);
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFlashCode[f], kFlashFirst);
                RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kFlashPlace[f], CPU.d[7]);
                RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[7]);
                RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
                RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kMountChild);
                RC_JSR_L(kMountTaskRet[f], rc_task_start_with_block);
            }
            mount_volley_count(m);
        }
        if (k >= 3) {
            const uint32_t f = k - 3;
            RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kBehaviourLow), kFlashBit[f]);
            if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
                RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kFlashRecord + kPosition, RL(CPU.a[6] + kFlashPlace[f]));
                RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kFlashRecord + kCode, RW(CPU.a[5] + kFlashCode[f]));
                RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kFlashRecord);
                RC_JSR_L(kFlashRet[f], rc_staging_b_add_obj);
                RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kFlashRecord);
                flash_step(kFlashCode[f], kFlashBit[f]);
            }
        }
        mount_closing(m);
    }
    RC_LABEL(0x026D38);
    // Every live frame: records 1-4 and 7 on the body's place, 5 and 6 at their offsets;
    // below 0x800 hit points damaged from now on; the animation's rate by the speed
    // (unless standing) and its step on unfrozen frames of that rate, up while the speed
    // is 0x20, else down.
    //   places: MOVE.L 6(A6),D0 ; (MOVE.L D0,32k+6(A6)) k = 1-4 ; MOVE.L D0,166(A6) ;
    //   ADDI.L #$01FFF800,166(A6) ; MOVE.L D0,198(A6) ; ADDI.L #$02000600,198(A6) ;
    //   MOVE.L D0,230(A6) ; CMPI.W #$800,24(A6) ; BGE.S rate ; BSET #0,53(A5) ;
    //   rate: BTST #6,27(A6) ; BNE.S anim ; MOVE.B 26(A6),D0 ; MOVEQ #7,D1 ;
    //   CMPI.B #2,D0 ; BLE.S set ; MOVEQ #3,D1 ; CMPI.B #4,D0 ; BLE.S set ; MOVEQ #1,D1 ;
    //   CMPI.B #6,D0 ; BLE.S set ; MOVEQ #0,D1 ; set: MOVE.B D1,22(A5) ;
    //   anim: TST.W (w_motion_freeze).L ; BNE.S draw ; MOVE.B (w_frame_count+1).L,D0 ;
    //   AND.B 22(A5),D0 ; BNE.S draw ; CMPI.B #$20,26(A6) ; BNE.S down ; ADDQ.B #2,23(A5) ;
    //   CMPI.B #6,23(A5) ; BNE.S draw ; CLR.B 23(A5) ; BRA.S draw ; down: SUBQ.B #2,23(A5) ;
    //   BPL.S draw ; MOVE.B #4,23(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 6D38
    for (uint32_t k = 1; k <= 5; ++k) {                                                        // 6D3C-6D4F
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(k, kPosition), CPU.d[0]);
    }
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + part(5, kPosition), 0x01FFF800);       // 6D50
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(6, kPosition), CPU.d[0]);  // 6D58
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + part(6, kPosition), 0x02000600);       // 6D5C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + part(7, kPosition), CPU.d[0]);  // 6D64
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kEightDamagedBelow);      // 6D68
    RC_BCC_FWD(vxm_cond(CC_GE), 0x026D6E, 0x026D76);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kBehaviourLow, 0);               // 6D70
    RC_LABEL(0x026D76);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDir), 6);                     // 6D76
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026D7C, 0x026DA0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));                   // 6D7E
    RC_CYC(VXM_T_MOVEQ); moveq(1, 7);                                                          // 6D82
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                         // 6D84
    RC_BCC_FWD(vxm_cond(CC_LE), 0x026D88, 0x026D9C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                          // 6D8A
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                         // 6D8C
    RC_BCC_FWD(vxm_cond(CC_LE), 0x026D90, 0x026D9C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                                          // 6D92
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 6);                                         // 6D94
    RC_BCC_FWD(vxm_cond(CC_LE), 0x026D98, 0x026D9C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                          // 6D9A
    RC_LABEL(0x026D9C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAnimMask, CPU.d[1]);           // 6D9C
    RC_LABEL(0x026DA0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 6DA0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026DA6, 0x026DDA);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(0, RB(w_frame_count + 1));                  // 6DA8
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[5] + kAnimMask));                   // 6DAE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026DB2, 0x026DDA);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), 0x20);                        // 6DB4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026DBA, 0x026DCE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kAnimIndex, 2);                         // 6DBC
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kAnimIndex), 6);                       // 6DC0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026DC6, 0x026DDA);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kAnimIndex);                              // 6DC8
    RC_BRA_FWD(0x026DCC, 0x026DDA);
    RC_LABEL(0x026DCE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kAnimIndex, 2);                         // 6DCE
    RC_BCC_FWD(vxm_cond(CC_PL), 0x026DD2, 0x026DDA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAnimIndex, 4);                 // 6DD4
    RC_LABEL(0x026DDA);
    // Drawing: record 1 twice (the copy 36 pixels up, its attribute's low byte 4 less),
    // the body.
    //   draw: MOVEQ #0,D0 ; MOVE.B 23(A5),D0 ; ADDI.W #$8D14,D0 ; MOVE.W D0,36(A6) ;
    //   LEA 32(A6),A6 ; JSR (rc_sprite_add_obj).L ; JSR (rc_sprite_add_obj).L ;
    //   SUBQ.B #4,-15(A0) ; SUBI.W #36,-10(A0) ; LEA -32(A6),A6 ; JSR (rc_sprite_add_obj).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 6DDA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kAnimIndex));               // 6DDC
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x8D14);                                           // 6DE0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + part(1, kCode), CPU.d[0]);      // 6DE4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 6DE8
    RC_JSR_L(0x026DF2, rc_sprite_add_obj);                                                     // 6DEC
    RC_JSR_L(0x026DF8, rc_sprite_add_obj);                                                     // 6DF2
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] - 15, 4);                                 // 6DF8
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] - 10, 36);                                // 6DFC
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                      // 6E02
    RC_JSR_L(0x026E0C, rc_sprite_add_obj);                                                     // 6E06
    // Damaged: the three burst objects the first time; records 2-5 in their damaged
    // frames, record 6 undrawn.
    //   BTST #0,53(A5) ; BEQ.W whole ; BSET #1,53(A5) ; BNE.S frames ;
    //   LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; CLR.W (A0)+ ;
    //   MOVE.L #$04000200,(A0)+ ; CLR.W (A0)+ ; MOVE.L #$3000012C,(A0)+ ; CLR.L (A0)+ ;
    //   MOVEQ #7,D0 ; MOVE.L #$05010000,D3 ; JSR (rc_task_start_with_block).L ;
    //   MOVE.L #$01FFFA00,(w_spawn_params+6).L ; MOVE.L #$05010300,D3 ; JSR ... ;
    //   MOVE.L #$FBFFFE00,(w_spawn_params+6).L ; JSR ... ;
    //   frames: (MOVE.W #code,4+d(A6) ; MOVE.W #size,10+d(A6) ; MOVE.L #offsets,12+d(A6) ;
    //   LEA d(A6),A6 ; JSR (rc_sprite_add_obj).L) x 4, d = 64 then 32, the last by JMP
    vxm_behaviour(0);                                                                              // 6E0C
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x026E12, 0x026EE6);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kBehaviourLow, 1);               // 6E16
    RC_BCC_FWD(vxm_cond(CC_NE), 0x026E1C, 0x026E6E);
    vxm_burst_block(0x04000200, kEightBurstTail);                                              // 6E1E-6E39
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                          // 6E3A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05010000);                               // 6E3C
    RC_JSR_L(0x026E48, rc_task_start_with_block);                                              // 6E42
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 6, 0x01FFFA00);          // 6E48
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05010300);                               // 6E52
    RC_JSR_L(0x026E5E, rc_task_start_with_block);                                              // 6E58
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 6, 0xFBFFFE00);          // 6E5E
    RC_JSR_L(0x026E6E, rc_task_start_with_block);                                              // 6E68
    RC_LABEL(0x026E6E);
    for (uint32_t k = 0; k < 4; ++k) {                                                         // 6E6E-6EE5
        const DamagedFrame& f = kDamagedFrames[k];
        const uint32_t d = k ? kPart : 2 * kPart;
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + d + kCode, f.code);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + d + kSize, f.size);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + d + kOffsets, f.offsets);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + d);
        if (k == 3) RC_JMP_TAIL(rc_sprite_add_obj);                                            // 6EE0
        RC_JSR_L(kDamagedFrameRet[k], rc_sprite_add_obj);
    }
    RC_LABEL(0x026EE6);
    // Whole: mounts 1 and 2 unless fully open, mount 3 twice (the copy 56 pixels up, its
    // attribute's low byte 4 less), mounts 4 and 5 from their frame and box tables
    // (mount 5's second box long with its words exchanged).
    //   whole: CMPI.W #10,28(A5) ; BEQ.S m2 ; MOVE.W 28(A5),D0 ; ADDI.W #$8D5C,D0 ;
    //   MOVE.W D0,68(A6) ; LEA 64(A6),A6 ; JSR (rc_sprite_add_obj).L ; LEA -64(A6),A6 ;
    //   m2: (the same with 30(A5), 100(A6), 96) ; MOVE.W 32(A5),D0 ; ADDI.W #$8D68,D0 ;
    //   MOVE.W D0,132(A6) ; LEA 128(A6),A6 ; JSR (rc_sprite_add_obj).L ; JSR ... ;
    //   SUBQ.B #4,-15(A0) ; SUBI.W #56,-10(A0) ; LEA ($027074).L,A0 ; ADDA.W 24(A5),A0 ;
    //   MOVE.W (A0)+,36(A6) ; MOVE.W (A0)+,42(A6) ; MOVE.L (A0),44(A6) ;
    //   LEA ($027154).L,A0 ; ADDA.W 24(A5),A0 ; MOVE.L (A0)+,48(A6) ; MOVE.L (A0),52(A6) ;
    //   LEA 32(A6),A6 ; JSR (rc_sprite_add_obj).L ; LEA ($0270E4).L,A0 ; ADDA.W 34(A5),A0 ;
    //   (the same) ; LEA ($027154).L,A0 ; ADDA.W 34(A5),A0 ; MOVE.L (A0)+,48(A6) ;
    //   MOVE.L (A0),D0 ; SWAP D0 ; MOVE.L D0,52(A6) ; LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
    for (uint32_t k = 0; k < 2; ++k) {                                                         // 6EE6-6F29
        const uint32_t open = k ? kMount2Open : kMount1Open, d = (2 + k) * kPart;
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + open), 10);
        if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) continue;
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + open));
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x8D5C);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + d + kCode, CPU.d[0]);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + d);
        RC_JSR_L(k ? 0x026F26 : 0x026F04, rc_sprite_add_obj);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - d);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kMount3Open));             // 6F2A
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x8D68);                                           // 6F2E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + part(4, kCode), CPU.d[0]);      // 6F32
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 4 * kPart);                                  // 6F36
    RC_JSR_L(0x026F40, rc_sprite_add_obj);                                                     // 6F3A
    RC_JSR_L(0x026F46, rc_sprite_add_obj);                                                     // 6F40
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] - 15, 4);                                 // 6F46
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] - 10, 56);                                // 6F4A
    for (uint32_t k = 0; k < 2; ++k) {                                                         // 6F50-6FB7
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, k ? EIGHT_PART_MOUNT5_FRAMES : EIGHT_PART_MOUNT4_FRAMES);
        RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + (k ? kMount5Open : kMount4Open)));
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kCode, RW(rc_postinc(0, 2)));
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kSize, RW(rc_postinc(0, 2)));
        RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kOffsets, RL(CPU.a[0]));
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, EIGHT_PART_MOUNT_BOXES);
        RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + (k ? kMount5Open : kMount4Open)));
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kBox, RL(rc_postinc(0, 4)));
        if (k) {
            RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));
            RC_CYC(VXM_T_SWAP); swap(0);
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kBox + 4, CPU.d[0]);
        } else {
            RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kPart + kBox + 4, RL(CPU.a[0]));
        }
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
        if (k) RC_JMP_TAIL(rc_sprite_add_obj);                                                 // 6FB2, up to 6FB8
        RC_JSR_L(0x026F82, rc_sprite_add_obj);
    }
}
