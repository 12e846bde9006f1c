// The handler of task slot 1, the stage controller: one stage of play on the two
// scrolling tile layers, one frame's work a call. Byte +3 of its record carries it
// through its phases: the first run places the stage at its checkpoint and loads the
// readers, one call only marks itself, 41 scroll-in calls let both layers in at 8 pixels
// a frame while their first strips are drawn, one countdown call starts the stage display
// and the music, and every later call is a running frame.
//
// A running frame moves the view toward what the player tasks asked for, shifts the
// players and their trails by layer 0's sideways movement and then either enters the
// continuation routine (continuation mode) or runs the two background-script readers,
// reader 0 for layer 0 and reader 1 for layer 1, by the stage position counter read once
// for the frame (D7), with layer 0's step between them and layer 1's after them.
//
// A reader runs every record whose trigger equals D7, skips those below it and stops at
// the first one above it. A record runs through BgCommandTable with its loop head pushed
// by PEA, not by a call: the command's RTS finds no such return on the shadow stack and
// enters the loop head through the dispatcher. The two loop heads are therefore entries
// of this one body. So that a frame with many commands does not nest one native call per
// command, a loop head entered by the return of the command that this body is waiting
// for hands the return back and the body goes on at that head itself.
//
// The addresses that the game fixes are the entry, the readers' code from 0x003272 with
// their loop heads and check points, and the layer steps' starts at 0x0032FA and 0x003490.
// The instruction addresses in between follow the order of the instructions, spread over
// the span their code fills in the game.
#include <cstdint>

#include "vxm_board_ports.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kReader0Head = 0x0032EC;
constexpr uint32_t kReader1Head = 0x003482;

// BgReader fields.
constexpr uint32_t kTrigger = 0;     // word: trigger of the current record
constexpr uint32_t kCurrent = 2;     // long: the current record

// Run-now requests in w_bg_flags, one-shot.
constexpr uint32_t kRunNow0 = 0, kRunNow1 = 1;

// BgCommandTable has 24 entries; the opcode field can name 32.
constexpr uint32_t kOpcodeMask = 0x7C;
constexpr uint32_t kTableBytes = 24 * 4;

// The command this body is waiting for. Its return to a loop head counts only at the
// 68000 stack level of the push, later than it, and from deeper in the native stack than
// the waiting body (which grows down), so a wait left behind by a long jump out of a
// command takes no later entry.
struct BgWait {
    int armed;
    uint32_t sp;            // A7 once the pushed loop head is popped
    int32_t shadow_top;
    uint64_t cycles;
    const void* native;     // the waiting body's native frame
    uint32_t resumed;       // the loop head the command returned to, 0 while none
};
BgWait bg_wait;

// At a loop head's entry, with the entered body's frame: true when it is the awaited
// command's return, which is taken over by the waiting body.
bool bg_return_taken(uint32_t head, const void* native) {
    BgWait& w = bg_wait;
    if (!w.armed || w.resumed || CPU.a[7] != w.sp || CPU.shadow_top != w.shadow_top || CPU.cycles < w.cycles ||
        (uintptr_t)native >= (uintptr_t)w.native)
        return false;
    w.resumed = head;
    return true;
}

// CMP.W 0(A4),D7: unsigned against the reader's trigger.
inline void cmp_trigger() {
    RC_CYC(vxm_t_cmp(EA_D16, 2));
    cmp_w(CPU.d[7], RW(CPU.a[4] + kTrigger));
}

// Byte +3 of the record: the phase bits and the mode bits that commands set.
constexpr uint32_t kPhase = 3;
constexpr uint32_t kFirstRunDone = 0, kSecondCallDone = 1, kScrollInDone = 2, kRunning = 3;
constexpr uint32_t kStrip0Repeat = 5, kCounterHeld = 6, kStrip1Repeat = 7;
// Words of the record.
constexpr uint32_t kCountdown = 4, kRepeat0 = 14, kRepeat1 = 20;
constexpr uint32_t kSpeed0 = 28, kAccum0 = 30, kSpeed1 = 32, kAccum1 = 34;
constexpr uint32_t kView = 40, kViewWanted = 42, kSteps1 = 58, kSteps0 = 60, kClamped = 62;
constexpr uint32_t kClearedLongs = 15;                  // +4..+63

// w_scroll_frac words, as rc_scroll_offset_add takes them in D1.
constexpr uint32_t kLayer0X = 0, kLayer0Y = 2, kLayer1X = 4, kLayer1Y = 6;
constexpr uint32_t kScrollInStep = 0x0200;              // 8 pixels
constexpr uint32_t kStepBit = 0x0200;                   // one 8-pixel step of an accumulator
constexpr uint32_t kViewLimit = 0x0A00;                 // 40 pixels either way
constexpr uint32_t kPixelMask = 0xFFC0;

constexpr uint32_t kAttractMode = w_flow_flags + 1;     // bit 7 of its low byte
constexpr uint32_t kStepsPerSection = 40;
constexpr uint32_t kScrollInSteps = 40;                 // strip0's step when the scroll-in ends
constexpr uint32_t kCheckpointEnd = 0x00FF;
constexpr uint32_t kCheckpointSize = 6;
constexpr uint32_t kReadersAhead = 41;                  // the scroll-in's steps, plus the first frame
constexpr uint32_t kStripSectionBytes = 400;
constexpr uint32_t kCurtainFrames = 300;
constexpr uint32_t kFinalStageSetMusic = 0x0100;             // stage 6 with a bullet set
constexpr uint32_t kFinalStage = 6;
constexpr uint32_t kDarkStage = 3, kDarkCounter = 0x01D8;
constexpr uint32_t kEdgeLow = 0x0380, kEdgeHigh = 0x3880;
constexpr uint32_t kTrailEntries = 16;
constexpr uint32_t kPlayerSize = w_player2 - w_player1;
static_assert(w_p2_trail - w_p1_trail == kPlayerSize, "the trails lie as the player records do");
// Layer 0's y word of w_scroll_frac.
constexpr uint32_t kScrollFracLayer0Y = w_scroll_frac + kLayer0Y;
// The low byte of the word before the item counts: part of the difficulty sum.
constexpr uint32_t kDifficultyItems = w_items_lead + 1;

inline uint32_t phase_byte() { return RB(CPU.a[5] + kPhase); }
inline void add_stage_to_d2() {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    add_w(2, RW(w_stage));
}
// A player's weights into the difficulty D2, the player's record in A0 (3360-3376 for
// player 1, 33A2-33B8 for player 2): ADDQ.W #2,D2 ; ADD.W 28(A0),D2 ; SUB.W 30(A0),D2
// twice ; ADD.W 32(A0),D2 twice ; ADD.W 34(A0),D2.
inline void add_player_weights_to_d2() {
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[0] + 28));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(CPU.a[0] + 30));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(CPU.a[0] + 30));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[0] + 32));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[0] + 32));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[0] + 34));
}
// One layer-1 step, when the accumulator holds one: SUBI.W #$0200 from a copy of +34;
// the flags of the result decide.
inline void accum1_test() {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                         // MOVE.W (A3),D0
    move_w(0, RW(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 2));                                  // SUBI.W #$0200,D0
    sub_w(0, kStepBit);
}
inline void accum1_step() {
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                          // MOVE.W D0,(A3)
    move_w_m(CPU.a[3], CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSteps1, 1);  // ADDQ.W #1,58(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_strip1));  // MOVE.W (w_bg_strip1).L,D1
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // ADDQ.W #1,D1
    add_w(1, 1);
    RC_CYC(vxm_t_andi(EA_DN, 2));                                  // ANDI.W #$3F,D1
    andi_w(1, 0x3F);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_bg_strip1, CPU.d[1]);  // MOVE.W D1,(w_bg_strip1).L
}

// A player's trail from A2 on, the turns that no check point can stop in one step: each
// turn (SUB.W D0,(A2) ; ADDQ.W #4,A2 ; DBRA D1, 30 cycles) takes D0.w from one trail
// word, its DBRA a check point while D1.w was not 0. Where none of a run's check points
// can reach the cycle limit, nothing but the loop runs until its last turn, so the words
// are moved together, with the last SUB's flags, A2 and D1 moved on, the cycles and the
// check points. Nothing is passed while a write watch is installed (it sees every write
// at its own cycle); the turn that can reach the limit and the last one run as written.
constexpr uint64_t kTrailTurn = vxm_t_alu_to_mem(EA_IND, 2) + vxm_t_addq(EA_AN, 2) + VXM_T_DBCC_LOOP;
static_assert(kTrailTurn == 30);
inline void trail_turns_in_one_step() {
    using namespace vxm_bus_detail;
    const CpuState& c = CPU;
    uint64_t n = vxm_one_step_turns(kTrailTurn);
    if (n > (c.d[1] & 0xFFFF)) n = c.d[1] & 0xFFFF;   // DBRAs still taken
    const uint32_t first = c.a[2] & 0xFFFFFF;
    constexpr uint32_t end = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
    if (n == 0 || (first & 1) || first < VXM_WORK_RAM_FIRST || first + 4 * n > end) return;
    uint8_t* p = vxm_one_step_bytes(first, 4 * (uint32_t)n);
    if (!p) return;
    const uint32_t s = c.d[0] & 0xFFFF;
    uint32_t old = 0;
    for (uint64_t k = 0; k < n; ++k) {
        uint8_t* q = p + 4 * k;
        old = be16(q);
        put16(q, old - s);
    }
    CpuState& w = CPU;
    w.a[2] += 4 * (uint32_t)n;
    move_w_nf(1, w.d[1] - (uint32_t)n);   // the DBRAs' count
    sub_flags_w(old, s);                  // the last turn's SUB, X with it
    vxm_one_step_charge(kTrailTurn * n, n, 0x0031EC, 3 * n);   // as the turns written out count
}

}  // namespace

// The stage controller's frame code, entered at `entry`: the controller itself (its own
// entry or the task-table entry of slot 1), a loop head, or the countdown's curtain
// request. Never inlined, so that every entry's frame lies at the same native depth
// below its caller.
__attribute__((noinline)) void vxm_task_body_stage_controller(RC_TAIL_SCOPE, uint32_t entry) {
    BgWait outer;
    uint32_t target;
    switch (entry) {
        case kReader0Head:
            if (bg_return_taken(kReader0Head, __builtin_frame_address(0))) return;
            goto L_0x0032EC;
        case kReader1Head:
            if (bg_return_taken(kReader1Head, __builtin_frame_address(0))) return;
            goto L_0x003482;
        case 0x003030: goto L_0x003030;
        default: break;
    }

    // Which phase: exactly one path a call.
    RC_CYC(vxm_task_jump_cycles(entry));
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(phase_byte(), kRunning);  // 002FE2 BTST #3,3(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x002FE4, 0x003178);              // 002FE4 BNE.W: running
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, kFirstRunDone);  // 002FE6 BSET #0,3(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x002FE8, 0x00306C);              // 002FE8 BEQ.W: first run
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, kSecondCallDone);  // 002FEA BSET #1,3(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002FEC, 0x002FF0);               // 002FEC BNE.S
    RC_RTS();                                                      // 002FEE RTS: the second call

    // Scroll-in: both layers 8 pixels a frame, a strip step each; the call that finds
    // layer 0 at its 40th step is the last.
    RC_LABEL(0x002FF0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(phase_byte(), kScrollInDone);  // 002FF0 BTST #2,3(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002FF2, 0x003020);               // 002FF2 BNE.S: countdown
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_strip0), kScrollInSteps);  // 002FF4 CMPI.W #40,(w_bg_strip0).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002FF8, 0x002FFE);               // 002FF8 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, kScrollInDone);  // 002FFA BSET #2,3(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, 1);  // 002FFC MOVE.W #1,4(A5)
    RC_LABEL(0x002FFE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kScrollInStep);  // 002FFE MOVE.W #$0200,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer0X);                       // 003000 MOVEQ #0,D1
    RC_JSR_L(0x003004, rc_scroll_offset_add);                      // 003002 JSR rc_scroll_offset_add
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer1X);                       // 003004 MOVEQ #4,D1
    RC_JSR_L(0x003008, rc_scroll_offset_add);                      // 003006 JSR rc_scroll_offset_add
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(kAttractMode));        // 003008 TST.B (w_flow_flags+1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00300A, 0x00300E);               // 00300A BPL.S
    RC_JSR_L(0x00300E, rc_fade_start_20);                          // 00300C JSR rc_fade_start_20
    RC_LABEL(0x00300E);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bg_counter, 1);     // 00300E ADDQ.W #1,(w_bg_counter).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_bg_strip0);               // 003010 LEA (w_bg_strip0).L,A2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP);                // 003012 LEA ($500000).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 003014 MOVEQ #0,D1
    RC_BSR(0x003018, rc_bg_quad_strip_step);                       // 003016 BSR.W rc_bg_quad_strip_step
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_bg_strip1);               // 003018 LEA (w_bg_strip1).L,A2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER1_MAP);                // 00301A LEA ($600000).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 00301C MOVEQ #0,D1
    RC_BRA_TAIL_BACK(0x00301E, 0x002F62, rc_bg_quad_strip_step);   // 00301E BRA.W

    // Countdown: the call after the scroll-in starts the running state, the stage
    // display and the music.
    RC_LABEL(0x003020);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                 // 003020 SUBQ.W #1,4(A5)
    subq_w_m(CPU.a[5] + kCountdown, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003022, 0x003026);               // 003022 BEQ.S
    RC_RTS();                                                      // 003024 RTS
    RC_LABEL(0x003026);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhase, kRunning);  // 003026 BSET #3,3(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pass_flag));         // 003028 TST.W (w_pass_flag).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00302A, 0x003042);               // 00302A BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(kAttractMode));        // 00302C TST.B (w_flow_flags+1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00302E, 0x003042);               // 00302E BMI.S
    RC_ENTERS(0x003030);                                           // runs on into the curtain request's entry
    RC_LABEL(0x003030);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));        // 003030 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003032, 0x00303A);               // 003032 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kFinalStage);  // 003034 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003038, 0x003042);               // 003038 BEQ.S
    RC_LABEL(0x00303A);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // 00303A BSET #1,(w_curtain).L
    bset_b_m(w_curtain, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));                        // 00303E MOVE.W #300,(w_curtain_count).L
    move_w_m(w_curtain_count, kCurtainFrames);
    RC_LABEL(0x003042);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_pass_flag);          // 003042 CLR.W (w_pass_flag).L
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(kAttractMode));        // 003046 TST.B (w_flow_flags+1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00304A, 0x00304E);               // 00304A BPL.S
    RC_RTS();                                                      // 00304C RTS: no music in attract mode
    RC_LABEL(0x00304E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));  // 00304E MOVE.W (w_stage).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);         // 003052 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STAGE_MUSIC_TABLE);         // 003054 LEA (STAGE_MUSIC_TABLE).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                          // 003058 MOVE.W 0(A0,D0.W),D0
    move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));        // 00305A TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00305E, 0x003068);               // 00305E BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kFinalStage);  // 003060 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003064, 0x003068);               // 003064 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFinalStageSetMusic);  // 003066 MOVE.W #$0100,D0
    RC_LABEL(0x003068);
    RC_JMP_TAIL(rc_sound_script_start);                            // 003068 JMP rc_sound_script_start

    // First run: the record cleared, the scroll placed, the speeds set and the stage
    // placed at its checkpoint.
    RC_LABEL(0x00306C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kCountdown);      // 00306C LEA 4(A5),A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kClearedLongs - 1);              // 00306E MOVEQ #14,D0
    RC_LABEL(0x003070);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(CPU.a[0]); CPU.a[0] += 4;          // 003070 CLR.L (A0)+
    RC_DBRA(0, 0x003072, 0x003070);                                // 003072 DBRA D0
    RC_JSR_L(0x003078, rc_scroll_vars_clear);                      // 003074 JSR rc_scroll_vars_clear
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xAE00);       // 003078 MOVE.W #$AE00,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer0X);                       // 00307A MOVEQ #0,D1
    RC_JSR_L(0x003080, rc_scroll_offset_add);                      // 00307C JSR rc_scroll_offset_add
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer1X);                       // 003080 MOVEQ #4,D1
    RC_JSR_L(0x003086, rc_scroll_offset_add);                      // 003082 JSR rc_scroll_offset_add
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kViewLimit);   // 003086 MOVE.W #$0A00,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer0Y);                       // 003088 MOVEQ #2,D1
    RC_JSR_L(0x00308E, rc_scroll_offset_add);                      // 00308A JSR rc_scroll_offset_add
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer1Y);                       // 00308E MOVEQ #6,D1
    RC_JSR_L(0x003094, rc_scroll_offset_add);                      // 003090 JSR rc_scroll_offset_add
    RC_CYC(VXM_T_MOVEQ); moveq(0, 32);                             // 003094 MOVEQ #32,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                          // 003096 MOVE.W D0,28(A5)
    move_w_m(CPU.a[5] + kSpeed0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                          // 003098 MOVE.W D0,32(A5)
    move_w_m(CPU.a[5] + kSpeed1, CPU.d[0]);
    // A1 walks the stage words from w_stage_section: stage, strips, counter.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_stage_section);           // 00309A LEA (w_stage_section).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 00309E MOVE.W 2(A1),D1
    move_w(1, RW(CPU.a[1] + (w_stage - w_stage_section)));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 1);             // 0030A0 CMPI.W #1,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0030A2, 0x0030AE);               // 0030A2 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 3);             // 0030A4 CMPI.W #3,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0030A6, 0x0030AE);               // 0030A6 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 4);             // 0030A8 CMPI.W #4,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0030AA, 0x0030AE);               // 0030AA BEQ.S
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                           // 0030AC ADD.W D0,32(A5)
    add_w_m(CPU.a[5] + kSpeed1, CPU.d[0]);
    RC_LABEL(0x0030AE);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, kCounterHeld);  // 0030AE BCLR #6,3(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);      // 0030B2 MOVE.W D1,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);         // 0030B4 ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);         // 0030B6 ADD.W D2,D2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STAGE_CHECKPOINTS);         // 0030B8 LEA (STAGE_CHECKPOINTS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                          // 0030BC MOVEA.L 0(A0,D2.W),A0
    movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                          // 0030BE MOVE.W (A1),D3: the section
    move_w(3, RW(CPU.a[1]));
    // The last checkpoint not above the section, or the next one when the section is
    // more than 3 past it.
    RC_LABEL(0x0030C0);
    RC_CYC(vxm_t_cmpi(EA_D16, 2));                                 // 0030C0 CMPI.W #$00FF,6(A0)
    cmpi_w(RW(CPU.a[0] + kCheckpointSize), kCheckpointEnd);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0030C4, 0x0030DA);               // 0030C4 BEQ.S: the last
    RC_CYC(vxm_t_cmp(EA_D16, 2));                                  // 0030C6 CMP.W 6(A0),D3
    cmp_w(CPU.d[3], RW(CPU.a[0] + kCheckpointSize));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0030C8, 0x0030CE);               // 0030C8 BCS.S: the next is later
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += kCheckpointSize;     // 0030CA ADDQ.W #6,A0
    RC_BRA_BACK(0x0030CC, 0x0030C0);                               // 0030CC BRA.S
    RC_LABEL(0x0030CE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[3]);      // 0030CE MOVE.W D3,D4
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                            // 0030D0 SUB.W (A0),D4
    sub_w(4, RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0030D2, 0x0030DA);               // 0030D2 BCS.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], 3);             // 0030D4 CMPI.W #3,D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x0030D6, 0x0030DA);               // 0030D6 BLS.S
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += kCheckpointSize;     // 0030D8 ADDQ.W #6,A0
    RC_LABEL(0x0030DA);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                          // 0030DA MOVE.W (A0),D3: c
    move_w(3, RW(CPU.a[0]));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                          // 0030DC MOVE.W D3,(A1)
    move_w_m(CPU.a[1], CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                          // 0030DE MOVE.W D3,-2(A1)
    move_w_m(CPU.a[1] + w_stage_section_copy - w_stage_section, CPU.d[3]);
    // The strip records from the stage's lists: layer 0 at section c, layer 1 at the
    // checkpoint's offset; the third one cleared.
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += w_bg_strip0 - w_stage_section;   // 0030E0 LEA 6(A1),A1
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(CPU.a[1]); CPU.a[1] += 2;          // 0030E2 CLR.W (A1)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, STAGE_STRIP0_LISTS);        // 0030E4 LEA (STAGE_STRIP0_LISTS).L,A2
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                          // 0030E8 MOVEA.L 0(A2,D2.W),A3
    movea_l(3, RL(CPU.a[2] + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[3]);      // 0030EA MOVE.W D3,D4
    RC_CYC(vxm_t_mulu(kStripSectionBytes, EA_IMM));                // 0030EC MULU #400,D4
    mulu(4, kStripSectionBytes);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(3, CPU.d[4]);             // 0030EE ADDA.W D4,A3
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4));                      // 0030F0 MOVE.L A3,(A1)+
    move_l_m(CPU.a[1], CPU.a[3]); CPU.a[1] += 4;
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(CPU.a[1]); CPU.a[1] += 2;          // 0030F2 CLR.W (A1)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, STAGE_STRIP1_LISTS);        // 0030F4 LEA (STAGE_STRIP1_LISTS).L,A2
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                          // 0030F8 MOVEA.L 0(A2,D2.W),A3
    movea_l(3, RL(CPU.a[2] + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(3, RW(CPU.a[0] + 2));             // 0030FA ADDA.W 2(A0),A3
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4));                      // 0030FC MOVE.L A3,(A1)+
    move_l_m(CPU.a[1], CPU.a[3]); CPU.a[1] += 4;
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(CPU.a[1]); CPU.a[1] += 2;          // 0030FE CLR.W (A1)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(CPU.a[1]); CPU.a[1] += 4;          // 003100 CLR.L (A1)+
    // p: the stage's counter at section 0, plus 40 steps a section.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);      // 003102 MOVE.W D1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);         // 003104 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, STAGE_COUNTER_BASE);        // 003106 LEA (STAGE_COUNTER_BASE).L,A2
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                          // 00310A MOVE.W 0(A2,D0.W),D0
    move_w(0, RW(CPU.a[2] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_mulu(kStepsPerSection, EA_IMM));                  // 00310C MULU #40,D3
    mulu(3, kStepsPerSection);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);         // 00310E ADD.W D3,D0
    // The slow layer 0 of stage 5 and of the later part of stage 2.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 5);             // 003110 CMPI.W #5,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003112, 0x00311C);               // 003112 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 2);             // 003114 CMPI.W #2,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003116, 0x003124);               // 003116 BNE.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 231);           // 003118 CMPI.W #231,D0
    RC_BCC_FWD(vxm_cond(CC_LT), 0x00311A, 0x003124);               // 00311A BLT.S
    RC_LABEL(0x00311C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpeed0, 16);  // 00311C MOVE.W #16,28(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpeed1, 32);  // 003120 MOVE.W #32,32(A5)
    RC_LABEL(0x003124);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                      // 003124 MOVE.W D0,(A1)+: w_bg_counter
    move_w_m(CPU.a[1], CPU.d[0]); CPU.a[1] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                          // 003126 MOVE.W D0,(A1): w_bg_counter_start
    move_w_m(CPU.a[1], CPU.d[0]);
    // The three readers, each past the records that the scroll-in passes over.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[0]);      // 003128 MOVE.W D0,D3
    RC_CYC(vxm_t_addi(EA_DN, 2));                                  // 00312A ADDI.W #41,D3
    add_w(3, kReadersAhead);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, STAGE_SCRIPTS);             // 00312C LEA (STAGE_SCRIPTS).L,A2
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                          // 003130 MOVEA.L 0(A2,D2.W),A2
    movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_bg_reader0);              // 003132 LEA (w_bg_reader0).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(4, 2);                              // 003136 MOVEQ #2,D4
    RC_LABEL(0x003138);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4));                      // 003138 MOVEA.L (A2)+,A0
    CPU.a[0] = RL(CPU.a[2]); CPU.a[2] += 4;
    RC_LABEL(0x00313A);
    RC_CYC(vxm_t_cmp(EA_IND, 2));                                  // 00313A CMP.W (A0),D3
    cmp_w(CPU.d[3], RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_LS), 0x00313C, 0x003142);               // 00313C BLS.S
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 8;                   // 00313E ADDQ.W #8,A0
    RC_BRA_BACK(0x003140, 0x00313A);                               // 003140 BRA.S
    RC_LABEL(0x003142);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                 // 003142 MOVE.W (A0)+,(A1)+: trigger
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(CPU.a[1], v); CPU.a[1] += 2; }
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4));                      // 003144 MOVE.L A0,(A1)+: current
    move_l_m(CPU.a[1], CPU.a[0]); CPU.a[1] += 4;
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 8;                   // 003146 ADDQ.W #8,A0
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4));                      // 003148 MOVE.L A0,(A1)+: next
    move_l_m(CPU.a[1], CPU.a[0]); CPU.a[1] += 4;
    RC_DBRA(4, 0x00314A, 0x003138);                                // 00314A DBRA D4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                              // 00314C MOVEQ #4,D0
    RC_JSR_L(0x003152, rc_task_start_noargs);                      // 00314E JSR rc_task_start_noargs
    RC_CYC(VXM_T_MOVEQ); moveq(0, 56);                             // 003152 MOVEQ #56,D0
    RC_JSR_L(0x003158, rc_task_start_noargs);                      // 003154 JSR rc_task_start_noargs
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));                        // 003158 MOVE.W #$1E00,(w_shadow_horizon).L
    move_w_m(w_shadow_horizon, 0x1E00);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));             // 00315C TST.W (w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003160, 0x003176);               // 003160 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));           // 003162 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x003166, 0x00316C);               // 003166 BMI.S
    RC_JSR_L(0x00316C, rc_hud_frame_p1);                           // 003168 JSR rc_hud_frame_p1
    RC_LABEL(0x00316C);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));           // 00316C TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x003170, 0x003176);               // 003170 BMI.S
    RC_JSR_L(0x003176, rc_hud_frame_p2);                           // 003172 JSR rc_hud_frame_p2
    RC_LABEL(0x003176);
    RC_RTS();                                                      // 003176 RTS

    // A running frame.
    RC_LABEL(0x003178);
    RC_CYC(vxm_t_addq(EA_ABSL, 4));                                // 003178 ADDQ.L #1,(w_stage_frames).L
    addq_l_m(w_stage_frames, 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bg_flags);                // 00317C LEA (w_bg_flags).L,A6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClamped);          // 003180 CLR.W 62(A5)
    // The view: the wanted offset moves by the players' request, within 40 pixels.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_request));  // 003182 MOVE.W (w_view_request).L,D0
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);        // 003186 CLR.W (w_view_request).L
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                            // 00318A ADD.W 42(A5),D0
    add_w(0, RW(CPU.a[5] + kViewWanted));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);      // 00318C MOVE.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00318E, 0x003192);               // 00318E BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 2));                                   // 003190 NEG.W D1
    neg_w(1);
    RC_LABEL(0x003192);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kViewLimit);    // 003192 CMPI.W #$0A00,D1
    RC_BCC_FWD(vxm_cond(CC_LS), 0x003194, 0x0031A4);               // 003194 BLS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kViewLimit);   // 003196 MOVE.W #$0A00,D1
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                  // 003198 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00319A, 0x00319E);               // 00319A BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 2));                                   // 00319C NEG.W D1
    neg_w(1);
    RC_LABEL(0x00319E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);      // 00319E MOVE.W D1,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kClamped, 1);  // 0031A0 MOVE.W #1,62(A5)
    RC_LABEL(0x0031A4);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                          // 0031A4 MOVE.W D0,42(A5)
    move_w_m(CPU.a[5] + kViewWanted, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2));                                  // 0031A6 ANDI.W #$FFC0,D0
    andi_w(0, kPixelMask);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);      // 0031A8 MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                            // 0031AA SUB.W 40(A5),D0
    sub_w(0, RW(CPU.a[5] + kView));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                          // 0031AC MOVE.W D1,40(A5)
    move_w_m(CPU.a[5] + kView, CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer0Y);                       // 0031AE MOVEQ #2,D1
    RC_JSR_L(0x0031B4, rc_scroll_offset_add);                      // 0031B0 JSR rc_scroll_offset_add
    RC_CYC(vxm_t_btst_mem(EA_IND, true));                          // 0031B4 BTST #5,(A6)
    btst_b(RB(CPU.a[6]), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0031B6, 0x0031BA);               // 0031B6 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                              // 0031B8 MOVEQ #0,D0: layer 1 stays
    RC_LABEL(0x0031BA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer1Y);                       // 0031BA MOVEQ #6,D1
    RC_JSR_L(0x0031C0, rc_scroll_offset_add);                      // 0031BC JSR rc_scroll_offset_add
    // The players and their trails move with layer 0's whole pixels; the edge bits
    // follow their y. A player neither present nor held ends the pass.
    RC_CYC(vxm_t_andi(EA_ABSL, 1));                                // 0031C0 ANDI.B #$3F,(w_player_edge_flags).L
    andi_b_m(w_player_edge_flags, 0x3F);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                 // 0031C4 LEA (w_player1).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p1_trail);                // 0031C8 LEA (w_p1_trail).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                              // 0031CC MOVEQ #1,D2
    RC_LABEL(0x0031CE);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), 0);   // 0031CE BTST #0,(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0031D0, 0x0031D6);               // 0031D0 BNE.S
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));             // 0031D2 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0031D4, 0x003208);               // 0031D4 BPL.S: the pass ends
    RC_LABEL(0x0031D6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + 1), 5);   // 0031D6 BTST #5,1(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0031DA, 0x0031EE);               // 0031DA BNE.S: not shifted
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(kScrollFracLayer0Y));  // 0031DC MOVE.W (w_scroll_frac+2).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2));                                  // 0031E0 ANDI.W #$FFC0,D0
    andi_w(0, kPixelMask);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                           // 0031E2 SUB.W D0,8(A0)
    sub_w_m(CPU.a[0] + 8, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[1] + 2);               // 0031E4 LEA 2(A1),A2
    RC_CYC(VXM_T_MOVEQ); moveq(1, kTrailEntries - 1);              // 0031E6 MOVEQ #15,D1
    RC_LABEL(0x0031E8);
    trail_turns_in_one_step();
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                           // 0031E8 SUB.W D0,(A2)
    sub_w_m(CPU.a[2], CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[2] += 4;                   // 0031EA ADDQ.W #4,A2
    RC_DBRA(1, 0x0031EC, 0x0031E8);                                // 0031EC DBRA D1
    RC_LABEL(0x0031EE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 0031EE MOVE.W 8(A0),D0
    move_w(0, RW(CPU.a[0] + 8));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEdgeLow);      // 0031F0 CMPI.W #$0380,D0
    RC_BCC_FWD(vxm_cond(CC_HI), 0x0031F2, 0x0031FA);               // 0031F2 BHI.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_player_edge_flags, 7);  // 0031F4 BSET #7,(w_player_edge_flags).L
    RC_BRA_FWD(0x0031F8, 0x003202);                                // 0031F8 BRA.S
    RC_LABEL(0x0031FA);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEdgeHigh);     // 0031FA CMPI.W #$3880,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0031FC, 0x003202);               // 0031FC BCS.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_player_edge_flags, 6);  // 0031FE BSET #6,(w_player_edge_flags).L
    RC_LABEL(0x003202);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kPlayerSize;            // 003202 LEA 64(A0),A0
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += kPlayerSize;            // 003204 LEA 64(A1),A1
    RC_DBRA(2, 0x003206, 0x0031CE);                                // 003206 DBRA D2
    // The view words in whole pixels and their change since the last running frame.
    RC_LABEL(0x003208);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 003208 MOVE.W 40(A5),D0
    move_w(0, RW(CPU.a[5] + kView));
    RC_CYC(vxm_t_shift(2, 6));                                     // 00320A LSR.W #6,D0
    lsr_w(0, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);      // 00320C MOVE.W D0,D1
    RC_CYC(vxm_t_shift(2, 6));                                     // 00320E LSL.W #6,D1
    lsl_w(1, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_view_y, CPU.d[1]);  // 003210 MOVE.W D1,(w_view_y).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);      // 003214 MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                           // 003216 SUB.W (w_view_y_prev).L,D1
    sub_w(1, RW(w_view_y_prev));
    RC_CYC(vxm_t_shift(2, 6));                                     // 00321A LSL.W #6,D1
    lsl_w(1, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_view_y_delta, CPU.d[1]);  // 00321C MOVE.W D1,(w_view_y_delta).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_view_y_prev, CPU.d[0]);  // 003220 MOVE.W D0,(w_view_y_prev).L
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2));                          // 003224 SUB.W D1,(w_shadow_horizon).L
    sub_w_m(w_shadow_horizon, CPU.d[1]);
    // Continuation mode: the readers and the layers' x stand still.
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[6]));             // 003228 TST.B (A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00322A, 0x003242);               // 00322A BPL.S: script mode
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));       // 00322C TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003230, 0x003236);               // 003230 BEQ.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_bullet_hold, 1);    // 003232 SUBQ.W #1,(w_bullet_hold).L
    RC_LABEL(0x003236);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4));                         // 003236 MOVE.L (w_bg_continuation).L,D0
    move_l(0, RL(w_bg_continuation));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00323A, 0x003240);               // 00323A BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[0]);     // 00323C MOVEA.L D0,A0
    RC_JMP_IND(vxm_t_jmp(EA_IND), 0x00323E, CPU.a[0]);             // 00323E JMP (A0)
    RC_LABEL(0x003240);
    RC_RTS();                                                      // 003240 RTS
    // Stage 3 keeps two palette blocks black while the counter stands at 0x01D8.
    RC_LABEL(0x003242);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kDarkStage);  // 003242 CMPI.W #3,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003246, 0x00326A);               // 003246 BNE.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), kDarkCounter);  // 003248 CMPI.W #$01D8,(w_bg_counter).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00324C, 0x00326A);               // 00324C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010B80);                   // 00324E MOVE.L #$00010B80,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 003252 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x0B80);    // 003254 LEA (w_palette_buf+$B80).L,A0
    RC_JSR_L(0x00325C, rc_palette_fill_black);                     // 003258 JSR rc_palette_fill_black
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010E40);                   // 00325C MOVE.L #$00010E40,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 003260 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x0E40);    // 003262 LEA (w_palette_buf+$E40).L,A0
    RC_JSR_L(0x00326A, rc_palette_fill_black);                     // 003266 JSR rc_palette_fill_black
    RC_LABEL(0x00326A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_bg_counter));  // 00326A MOVE.W (w_bg_counter).L,D7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_bg_reader0);              // 00326E LEA (w_bg_reader0).L,A4
    bg_wait.armed = 0;     // a fresh call waits for no command

    // Reader 0: its run-now request runs the current record whatever its trigger.
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kRunNow0);  // 003272 BCLR #0,(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003276, 0x0032EC);               // 003276 BEQ.S
    RC_LABEL(0x003278);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 003278 MOVEQ #0,D1
    RC_CYC(vxm_t_pea(EA_ABSL)); pea(kReader0Head);                 // 00327A PEA ($0032EC).L

    // Both readers' run paths: the current record's command through BgCommandTable.
    RC_LABEL(0x003280);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                          // 003280 MOVEA.L 2(A4),A0
    movea_l(0, RL(CPU.a[4] + kCurrent));
    RC_CYC(VXM_T_MOVEQ); moveq(0, kOpcodeMask);                       // 003284 MOVEQ #$7C,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                            // 003286 AND.W (A0),D0
    and_w(0, RW(CPU.a[0]));
    RC_CYC(vxm_t_jmp(EA_PCD8X));                                   // 003288 JMP 2(PC,D0.W)
    CPU.jump_pc = 0x003288;
    target = BgCommandTable + (CPU.d[0] & 0xFFFF);
    outer = bg_wait;
    bg_wait = {1, CPU.a[7] + 4, CPU.shadow_top, CPU.cycles, __builtin_frame_address(0), 0};
    // Opcodes 24-31 lie beyond the table, where the 68000 would run the loop head on
    // without advancing and recurse until its stack overran: they only advance.
    if (target >= BgCommandTable + kTableBytes) rc_bgcmd_next();
    else vxm_dispatch(target);
    target = bg_wait.resumed;
    bg_wait = outer;
    if (CPU.unwind_depth != 0 || target == 0) return;   // the command went elsewhere
    if (target == kReader1Head) goto L_0x003482;

    RC_LABEL(0x0032EC);
    cmp_trigger();                                                 // 0032EC CMP.W 0(A4),D7
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x0032F0, 0x003278);              // 0032F0 BEQ.S: due
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0032F2, 0x0032FA);               // 0032F2 BCS.S: not yet
    RC_BSR(0x0032F8, rc_bgcmd_next);                               // 0032F4 BSR.W: passed, skipped
    RC_BRA_BACK(0x0032F8, 0x0032EC);                               // 0032F8 BRA.S

    RC_LABEL(0x0032FA);
    // Layer 0: x by its speed; a step every 8 pixels, with a strip on every fourth and the
    // difficulty recomputed.
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[5] + kSpeed0);         // 0032FA LEA 28(A5),A3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                      // 0032FE MOVE.W (A3)+,D0
    { const uint32_t v = RW(CPU.a[3]); CPU.a[3] += 2; move_w(0, v); }
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                           // 003300 ADD.W D0,(A3)
    add_w_m(CPU.a[3], CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer0X);                       // 003302 MOVEQ #0,D1
    RC_JSR_L(0x003308, rc_scroll_offset_add);                      // 003304 JSR rc_scroll_offset_add
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                          // 003308 BCLR #1,(A3): bit 9 of +30
    bclr_b_m(CPU.a[3], 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00330C, 0x00345C);              // 00330C BEQ.W: no step
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(phase_byte(), kCounterHeld);  // 003310 BTST #6,3(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003314, 0x00331A);               // 003314 BNE.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bg_counter, 1);     // 003316 ADDQ.W #1,(w_bg_counter).L
    RC_LABEL(0x00331A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_bg_strip0);               // 00331A LEA (w_bg_strip0).L,A2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP);                // 00331E LEA ($500000).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 003322 MOVEQ #0,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(phase_byte(), kStrip0Repeat);  // 003324 BTST #5,3(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003328, 0x00332C);               // 003328 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                              // 00332A MOVEQ #1,D1
    RC_LABEL(0x00332C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(4, CPU.a[5] + kRepeat0);        // 00332C LEA 14(A5),A4
    RC_BSR(0x003334, rc_bg_quad_strip_step);                       // 003330 BSR.W rc_bg_quad_strip_step
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kSteps0, 1);  // 003334 ADDQ.W #1,60(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2));                                 // 003338 CMPI.W #40,60(A5)
    cmpi_w(RW(CPU.a[5] + kSteps0), kStepsPerSection);
    RC_BCC_FWD(vxm_cond(CC_LT), 0x00333C, 0x00334E);               // 00333C BLT.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSteps0);          // 00333E CLR.W 60(A5)
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_stage_section, 1);  // 003342 ADDQ.W #1,(w_stage_section).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));                       // 003346 MOVE.W (w_stage_section).L,(w_stage_section_copy).L
    move_w_m(w_stage_section_copy, RW(w_stage_section));

    // The difficulty: the live players' weights, the stage, the bullet set, the stock,
    // the items and the time in the stage, on the stage's base value; at most 63.
    RC_LABEL(0x00334E);
    RC_JSR_L(0x003352, rc_live_players_mask);                      // 00334E JSR rc_live_players_mask
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                              // 003352 MOVEQ #0,D2: v
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);       // 003354 BTST #0,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003358, 0x003396);               // 003358 BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                 // 00335A LEA (w_player1).L,A0
    add_player_weights_to_d2();                                    // 3360-3376
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p1_continue_code), 0x0100);  // 00337A CMPI.W #$0100,(w_p1_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003380, 0x003396);               // 003380 BNE.S
    add_stage_to_d2();                                             // 003382 ADD.W (w_stage).L,D2
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_bonus_block));    // 003388 TST.W (w_p1_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00338E, 0x003396);               // 00338E BNE.S
    add_stage_to_d2();                                             // 003390 ADD.W (w_stage).L,D2
    RC_LABEL(0x003396);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);       // 003396 BTST #1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00339A, 0x0033D8);               // 00339A BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);                 // 00339C LEA (w_player2).L,A0
    add_player_weights_to_d2();                                    // 33A2-33B8
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p2_continue_code), 0x0100);  // 0033BC CMPI.W #$0100,(w_p2_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0033C2, 0x0033D8);               // 0033C2 BNE.S
    add_stage_to_d2();                                             // 0033C4 ADD.W (w_stage).L,D2
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_bonus_block));    // 0033CA TST.W (w_p2_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0033D0, 0x0033D8);               // 0033D0 BNE.S
    add_stage_to_d2();                                             // 0033D2 ADD.W (w_stage).L,D2
    RC_LABEL(0x0033D8);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);             // 0033D8 CMPI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0033DC, 0x0033E0);               // 0033DC BNE.S
    RC_CYC(vxm_t_shift(2, 1));                                     // 0033DE LSR.W #1,D2: both players
    lsr_w(2, 1);
    RC_LABEL(0x0033E0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));                         // 0033E0 MOVEA.L (w_difficulty_table).L,A0
    movea_l(0, RL(w_difficulty_table));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(1, RW(w_stage));                // 0033E6 MOVE.W (w_stage).L,D1
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 1));                                          // 0033EC MOVE.B 0(A0,D1.W),(w_difficulty).L
    move_b_m_nf(w_difficulty, RB(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b_nf(1, CPU.d[2]);                        // 0033F2 ADD.B D2,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(3, RW(w_bullet_set));           // 0033F4 MOVE.W (w_bullet_set).L,D3
    RC_CYC(vxm_t_shift(1, 5)); lsl_b_nf(3, 5);                                       // 0033FA LSL.B #5,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b_nf(1, CPU.d[3]);                        // 0033FC ADD.B D3,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b_nf(3, RB(w_p1_lives + 1));         // 0033FE MOVE.B (w_p1_lives+1).L,D3
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1));                                             // 003404 ADD.B (w_p2_lives+1).L,D3
    add_b_nf(3, RB(w_p2_lives + 1));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b_nf(3, CPU.d[3]);                        // 00340A ADD.B D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b_nf(1, CPU.d[3]);                        // 00340C ADD.B D3,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1));                                             // 00340E ADD.B (w_items_lead+1).L,D1
    add_b_nf(1, RB(kDifficultyItems));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l_nf(3, RL(w_stage_frames));         // 003414 MOVE.L (w_stage_frames).L,D3
    RC_CYC(VXM_T_MOVEQ); moveq_nf(4, 11);                                            // 00341A MOVEQ #11,D4
    RC_CYC(vxm_t_shift(4, 11)); lsr_l_nf(3, CPU.d[4]);                               // 00341C LSR.L D4,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b_nf(1, CPU.d[3]);                        // 00341E ADD.B D3,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b_nf(0, RB(w_difficulty));           // 003420 MOVE.B (w_difficulty).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b_nf(0, CPU.d[1]);                        // 003426 ADD.B D1,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1));                                                    // 003428 CMPI.B #63,D0
    RC_BCC_FWD((CPU.d[0] & 0xFF) <= 63, 0x00342C, 0x003430);                         // 00342C BLS.S
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 63);                                            // 00342E MOVEQ #63,D0
    RC_LABEL(0x003430);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m_nf(w_difficulty, CPU.d[0] & 0xFF); // 003430 MOVE.B D0,(w_difficulty).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b_nf(1, CPU.d[0]);                     // 003436 MOVE.B D0,D1
    RC_CYC(vxm_t_shift(1, 1)); lsr_b_nf(1, 1);                                       // 003438 LSR.B #1,D1
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m_nf(w_difficulty_half, CPU.d[1] & 0xFF); // 00343A MOVE.B D1,(w_difficulty_half).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b_nf(1, CPU.d[0]);                     // 003440 MOVE.B D0,D1
    RC_CYC(vxm_t_shift(1, 2)); lsr_b_nf(1, 2);                                       // 003442 LSR.B #2,D1
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m_nf(w_difficulty_quarter, CPU.d[1] & 0xFF); // 003444 MOVE.B D1,(w_difficulty_quarter).L
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                             // 00344A MOVEQ #0,D1
    RC_CYC(vxm_t_addi(EA_DN, 1));                                                    // 00344C SUBI.B #32,D0
    sub_b(0, 32);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x003450, 0x003456);                                 // 003450 BCS.S
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b_nf(1, CPU.d[0]);                                                       // 003452 MOVE.B D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[1]);                           // 003454 ADD.B D1,D1
    RC_LABEL(0x003456);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_difficulty_excess, CPU.d[1]);  // 003456 MOVE.B D1,(w_difficulty_excess).L

    RC_LABEL(0x00345C);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));       // 00345C TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003462, 0x00346A);               // 003462 BEQ.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_bullet_hold, 1);    // 003464 SUBQ.W #1,(w_bullet_hold).L
    RC_LABEL(0x00346A);

    // Reader 1, with the same D7 and its own run-now request.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_bg_reader1);              // 00346A LEA (w_bg_reader1).L,A4
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], kRunNow1);  // 003470 BCLR #1,(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003474, 0x003482);               // 003474 BEQ.S
    RC_LABEL(0x003476);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                              // 003476 MOVEQ #1,D1
    RC_CYC(vxm_t_pea(EA_ABSL)); pea(kReader1Head);                 // 003478 PEA ($003482).L
    RC_BRA_BACK(0x00347E, 0x003280);                               // 00347E BRA.W

    RC_LABEL(0x003482);
    cmp_trigger();                                                 // 003482 CMP.W 0(A4),D7
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x003486, 0x003476);              // 003486 BEQ.S: due
    RC_BCC_FWD(vxm_cond(CC_CS), 0x003488, 0x003490);               // 003488 BCS.S: not yet
    RC_BSR(0x00348E, rc_bgcmd_next);                               // 00348A BSR.W: passed, skipped
    RC_BRA_BACK(0x00348E, 0x003482);                               // 00348E BRA.S

    RC_LABEL(0x003490);
    // Layer 1: x by its speed, at most two steps a frame, a strip every fourth step.
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[3] += 2;                   // 003490 ADDQ.W #2,A3: A5+32
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                      // 003492 MOVE.W (A3)+,D0
    { const uint32_t v = RW(CPU.a[3]); CPU.a[3] += 2; move_w(0, v); }
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                           // 003494 ADD.W D0,(A3)
    add_w_m(CPU.a[3], CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer1X);                       // 003496 MOVEQ #4,D1
    RC_JSR_L(0x00349E, rc_scroll_offset_add);                      // 003498 JSR rc_scroll_offset_add
    accum1_test();                                                 // 00349E MOVE.W (A3),D0 ; SUBI.W #$0200,D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0034A4, 0x00353C);               // 0034A4 BMI.S
    accum1_step();                                                 // 34A6-34B8
    accum1_test();                                                 // 0034BE MOVE.W (A3),D0 ; SUBI.W #$0200,D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0034C4, 0x0034DE);               // 0034C4 BMI.S
    accum1_step();                                                 // 34C6-34D8
    RC_LABEL(0x0034DE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 0034DE MOVE.W 58(A5),D0
    move_w(0, RW(CPU.a[5] + kSteps1));
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // 0034E2 SUBQ.W #4,D0
    sub_w(0, 4);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0034E4, 0x00353C);               // 0034E4 BMI.S
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                          // 0034E6 MOVE.W D0,58(A5)
    move_w_m(CPU.a[5] + kSteps1, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_bg_strip1);               // 0034EA LEA (w_bg_strip1).L,A2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(phase_byte(), kStrip1Repeat);  // 0034F0 BTST #7,3(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0034F6, 0x003512);               // 0034F6 BEQ.S
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kRepeat1));  // 0034F8 TST.W 20(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0034FC, 0x003504);               // 0034FC BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2));                                 // 0034FE SUBQ.W #1,20(A5)
    subq_w_m(CPU.a[5] + kRepeat1, 1);
    RC_BRA_FWD(0x003502, 0x003512);                                // 003502 BRA.S
    RC_LABEL(0x003504);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRepeat1, 9);  // 003504 MOVE.W #9,20(A5)
    RC_CYC(vxm_t_addi(EA_D16, 4));                                 // 00350A SUBI.L #400,2(A2)
    subi_l_m(CPU.a[2] + 2, kStripSectionBytes);
    // The strip's columns lag the step by the steps made since the fourth.
    RC_LABEL(0x003512);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                          // 003512 MOVE.W (A2),D1
    move_w(1, RW(CPU.a[2]));
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // 003514 SUBQ.W #1,D1
    sub_w(1, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                             // 003516 SUB.W D0,D1
    sub_w(1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);         // 003518 ADD.W D1,D1
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // 00351A ADDQ.W #4,D1
    add_w(1, 4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER1_MAP);                // 00351C LEA ($600000).L,A0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[1]);             // 003522 ADDA.W D1,A0
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[2] + 2));  // 003524 MOVEA.L 2(A2),A1
    RC_CYC(VXM_T_MOVEQ); moveq(1, 9);                              // 003528 MOVEQ #9,D1
    RC_LABEL(0x00352A);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                      // 00352A MOVE.L (A1)+,D0
    move_l(0, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_CYC(vxm_t_shift(2, 2));                                     // 00352C LSR.W #2,D0
    lsr_w(0, 2);
    RC_JSR_L(0x003534, rc_tile_quad_put);                          // 00352E JSR rc_tile_quad_put
    RC_DBRA(1, 0x003534, 0x00352A);                                // 003534 DBRA D1
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                          // 003538 MOVE.L A1,2(A2)
    move_l_m(CPU.a[2] + 2, CPU.a[1]);
    RC_LABEL(0x00353C);
    RC_RTS();                                                      // 00353C RTS
}

// The handler of slot 1 at its own address.
RC_ROUTINE(0x002FE2, rc_stage_controller) { RC_TAIL_CALL(vxm_task_body_stage_controller, 0x002FE2); }

// The curtain request of the countdown's end, from its test of the bullet set on: the
// rest of that call (the pass flag cleared, the stage music unless in attract mode).
RC_ROUTINE(0x003030, rc_stage_countdown_end_rest) { RC_TAIL_CALL(vxm_task_body_stage_controller, 0x003030); }

// Reader 0's loop head, entered by the return of each command it runs: the rest of the
// frame from there.
RC_ROUTINE(0x0032EC, rc_bg_reader0_loop) { RC_TAIL_CALL(vxm_task_body_stage_controller, kReader0Head); }

// Reader 1's loop head, likewise: reader 1's loop and the rest of the frame.
RC_ROUTINE(0x003482, rc_bg_reader1_loop) { RC_TAIL_CALL(vxm_task_body_stage_controller, kReader1Head); }
