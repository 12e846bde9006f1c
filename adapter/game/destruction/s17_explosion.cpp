// Explosions: a destroyed record becomes its own explosion, which plays an animation
// script, one step per frame.
//
// The start turns a SpriteHead record into the exploding state (byte +1 bit 7) and points
// it at its kind's script; the step counts the frame down, reads commands and the next
// frame entry when it runs out, follows the layer scroll, drifts, follows the view, blinks
// and hands the sprite to one of the drawing routes. At the script's end the record parks
// (flag bit 4) or all parts of the owning task are released and the task ends.
//
// Registers: A6 = the record, A5 = the owning task, D4 low byte = the record's flags byte
// (the step decides by D4, never by byte +1).
//
// The step's code from 0x053D28 on is one native body (explode_code) entered at its
// several entry points; the begin entries branch into it.
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Record fields while exploding.
constexpr uint32_t kStatus = 0, kFlags = 1, kColour = 2, kAttrLow = 3, kCode = 4, kX = 6, kY = 8,
                   kSize = 10, kOffsets = 12, kCountdown = 16, kStartMark = 18, kScrollIndex = 19,
                   kScript = 20, kBlink = 24, kBlinkReload = 25, kSpeed = 26, kDirection = 27;
constexpr uint32_t kTaskAttrLow = 28;        // TaskRecord byte given to part explosions
constexpr uint32_t kCountdownParked = 0x7FFF;
constexpr uint32_t kParkRewind = 6;          // the end command word and one frame entry
constexpr uint32_t kDelayedSize = 0x0101;    // one 16-pixel unit each way
constexpr uint32_t kDelayedOffsets = 0xFE00FE00u;  // -8 pixels each way
constexpr uint32_t kCommandBase = 0x053CA2;  // handlers lie at this address plus the command's low byte
constexpr uint32_t kDrawTable = 0x053E26;    // four drawing routes, 4 bytes apart
constexpr uint32_t kFrameOddByte = w_frame_count + 1;

// The command a step is waiting on. The handler's branch back counts only at the 68000
// stack level of the jump and from deeper in the native stack than the waiting body, so a
// wait left behind by a long jump out of a handler takes no later entry.
struct ExplodeWait {
    int armed;
    uint32_t sp;
    int32_t shadow_top;
    uint64_t cycles;
    const void* native;
    int resumed;
};
ExplodeWait explode_wait;

void explode_code(RC_TAIL_SCOPE, uint32_t entry);

// The layer-scroll compensation, also the body of rc_obj_layer_scroll_x: x moves back by the
// whole-pixel part of the chosen w_scroll_frac word.
//   LEA (w_scroll_frac).L,A0 ; MOVEQ #0,D0 ; MOVE.B 19(A6),D0 ; MOVEQ #-64,D1 ;
//   AND.W 0(A0,D0.W),D1 ; SUB.W D1,6(A6)
inline void follow_layer_scroll() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_scroll_frac);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(0, RB(CPU.a[6] + kScrollIndex));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0xFFFFFFC0u);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));
    and_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    sub_w_m(CPU.a[6] + kX, CPU.d[1]);
}

// rc_obj_explode_start's body (0x053C16).
void start_code(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                            // 003C16 BSET #7,1(A6)
    {
        const uint32_t v = RB(CPU.a[6] + kFlags);
        btst_l(v, 7);
        WB(CPU.a[6] + kFlags, v | 0x80);
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053C1C, 0x053C24);                 // 003C1C BNE.S: already exploding
    RC_CYC(vxm_t_andi(EA_D16, 1));                                   // 003C1E ANDI.B #$F3,3(A6): no flips
    andi_b_m(CPU.a[6] + kAttrLow, 0xF3);
    RC_LABEL(0x053C24);
    RC_CYC(vxm_t_andi(EA_IND, 1));                                   // 003C24 ANDI.B #$86,(A6)
    andi_b_m(CPU.a[6] + kStatus, 0x86);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                            // 003C28 MOVE.W (A6),D4
    move_w(4, RW(CPU.a[6]));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 15);  // 003C2A MOVEQ #15,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 003C2C AND.W D4,D1
    and_w(1, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 003C2E ADD.W D1,D1
    add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, EXPLODE_BLINK_TABLE);  // 003C30 LEA (EXPLODE_BLINK_TABLE).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                           // 003C36 MOVE.W 0(A1,D1.W),24(A6)
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[1])); move_w_m(CPU.a[6] + kBlink, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 003C3C ADD.W D1,D1
    add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, EXPLODE_SCRIPT_TABLE);  // 003C3E LEA (EXPLODE_SCRIPT_TABLE).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4));                           // 003C44 MOVE.L 0(A1,D1.W),20(A6)
    { const uint32_t v = RL(CPU.a[1] + rc_sx_w(CPU.d[1])); move_l_m(CPU.a[6] + kScript, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);  // 003C4A MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0);  // 003C4C MOVE.W D1,4(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCountdown, 0);  // 003C50 MOVE.W D1,16(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeed, 0);  // 003C54 MOVE.W D1,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1));                           // 003C58 MOVE.B #10,18(A6)
    move_b_m(CPU.a[6] + kStartMark, 10);
    RC_RTS();                                                        // 003C5E RTS
}

// rc_obj_explode_start_keep's body (0x053C76): the start with the caller's delay +16 and
// drift +26/+27 kept; a delayed record gets no colour and a 16-pixel size centred on it.
void start_keep_code(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                            // 003C76 MOVE.W 16(A6),D2
    move_w(2, RW(CPU.a[6] + kCountdown));
    RC_CYC(VXM_T_SWAP); swap(2);  // 003C7A SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                            // 003C7C MOVE.W 26(A6),D2
    move_w(2, RW(CPU.a[6] + kSpeed));
    RC_BSR(0x053C82, rc_obj_explode_start);                          // 003C80 BSR.S rc_obj_explode_start
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                            // 003C82 MOVE.W D2,26(A6)
    move_w_m(CPU.a[6] + kSpeed, CPU.d[2]);
    RC_CYC(VXM_T_SWAP); swap(2);  // 003C86 SWAP D2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                            // 003C88 MOVE.W D2,16(A6)
    move_w_m(CPU.a[6] + kCountdown, CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053C8C, 0x053CA0);                 // 003C8C BEQ.S: no delay
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));                           // 003C8E MOVE.W #$0101,10(A6)
    move_w_m(CPU.a[6] + kSize, kDelayedSize);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4));                           // 003C94 MOVE.L #$FE00FE00,12(A6)
    move_l_m(CPU.a[6] + kOffsets, kDelayedOffsets);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kColour);  // 003C9C CLR.B 2(A6)
    RC_LABEL(0x053CA0);
    RC_RTS();                                                        // 003CA0 RTS
}

// The step from its countdown on. The movers and rc_sound_play keep A1, A5, A6 and D4.
void explode_code(RC_TAIL_SCOPE, uint32_t entry) {
    uint32_t target = 0;
    ExplodeWait outer{};
    switch (entry) {
        case 0x053D12: goto L_0x053D12;
        case 0x053D2E: goto L_0x053D2E;
        case 0x053D32: goto L_0x053D32;
        case 0x053D9C: goto L_0x053D9C;
        default: break;
    }
    goto L_0x053D28;

    // A command word in D1: its low byte is the handler's offset from kCommandBase. The
    // step's branch back lands on the dispatch's entry.
    RC_LABEL(0x053D12);
    RC_ENTERS(0x053D12);
    RC_CYC(vxm_t_andi(EA_DN, 2));                                    // 003D12 ANDI.W #$FF,D1
    andi_w(1, 0xFF);
    RC_CYC(vxm_t_jmp(EA_PCD8X));                                     // 003D16 JMP $53CA2(PC,D1.W)
    CPU.jump_pc = 0x053D16;
    target = kCommandBase + (CPU.d[1] & 0xFFFF);
    // Four offsets lead to the step's own code, not to a command. The dispatch itself
    // would jump to itself for ever without passing a check point, so no frame would end:
    // the run stops there as at untraced code. The step's three entries are reached here,
    // as the jump reaches them, without a native call level per command word.
    switch (target) {
        case 0x053D12: vxm_throw_untraced(0x053D12);
        case 0x053D28: RC_ENTERS(0x053D28); goto L_0x053D28;
        case 0x053D2E: goto L_0x053D2E;
        case 0x053D9C: goto L_0x053D9C;
        default: break;
    }
    outer = explode_wait;
    explode_wait = {1, CPU.a[7], CPU.shadow_top, CPU.cycles, __builtin_frame_address(0), 0};
    vxm_dispatch(target);
    target = (uint32_t)explode_wait.resumed;
    explode_wait = outer;
    if (CPU.unwind_depth != 0 || target == 0) return;   // it went elsewhere and has ended
    goto L_0x053D32;

    // The frame countdown.
    RC_LABEL(0x053D28);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                   // 003D28 SUBQ.W #1,16(A6)
    subq_w_m(CPU.a[6] + kCountdown, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x053D2C, 0x053D62);                 // 003D2C BCC.S: the frame goes on

    // The script read: a countdown that borrows falls through into the advance entry.
    RC_LABEL(0x053D2E);
    RC_ENTERS(0x053D2E);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 003D2E MOVEA.L 20(A6),A1
    movea_l(1, RL(CPU.a[6] + kScript));
    RC_LABEL(0x053D32);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCode));  // 003D32 TST.W 4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053D36, 0x053D52);                 // 003D36 BNE.S: the script has begun
    RC_CYC(vxm_t_addq(EA_D16, 1));                                   // 003D38 ADDQ.B #1,4(A6)
    addq_b_m(CPU.a[6] + kCode, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);  // 003D3C MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 003D3E AND.W D4,D0
    and_w(0, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 003D40 ADD.W D0,D0
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, EXPLODE_SOUND_TABLE);  // 003D42 LEA EXPLODE_SOUND_TABLE(PC),A3
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                            // 003D46 MOVE.W 0(A3,D0.W),D0
    move_w(0, RW(CPU.a[3] + rc_sx_w(CPU.d[0])));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x053D4A, 0x053D52);                 // 003D4A BMI.S: no sound
    RC_JSR_L(0x053D52, rc_sound_play);                               // 003D4C JSR rc_sound_play
    RC_LABEL(0x053D52);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                        // 003D52 MOVE.W (A1)+,D1
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(1, v); }
    RC_BCC_BACK(vxm_cond(CC_MI), 0x053D54, 0x053D12);                // 003D54 BMI.S: a command
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                            // 003D56 MOVE.W D1,16(A6)
    move_w_m(CPU.a[6] + kCountdown, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                       // 003D5A MOVE.W (A1)+,4(A6)
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w_m(CPU.a[6] + kCode, v); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                            // 003D5E MOVE.L A1,20(A6)
    move_l_m(CPU.a[6] + kScript, CPU.a[1]);

    RC_LABEL(0x053D62);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);  // 003D62 TST.B D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x053D64, 0x053D9C);                 // 003D64 BPL.S: the script has ended
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[4], 6);         // 003D66 BTST #6,D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053D6A, 0x053D82);                 // 003D6A BEQ.S
    follow_layer_scroll();                                           // 3D6C..3D7E
    RC_LABEL(0x053D82);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kColour));  // 003D82 TST.B 2(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053D86, 0x053DB8);                 // 003D86 BEQ.S: no colour, not shown
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 003D88 MOVE.B 26(A6),D0
    move_b(0, RB(CPU.a[6] + kSpeed));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053D8C, 0x053DDE);                 // 003D8C BEQ.S: no drift
    RC_BCC_FWD(vxm_cond(CC_MI), 0x053D8E, 0x053DC0);                 // 003D8E BMI.S: constant drift
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameOddByte), 0);   // 003D90 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053D98, 0x053DD8);                 // 003D98 BNE.S: odd frame
    RC_BRA_FWD(0x053D9A, 0x053DD4);                                  // 003D9A BRA.S

    // The end of the script: park, or release the task's parts. The step's branch lands on
    // the finish entry.
    RC_LABEL(0x053D9C);
    RC_ENTERS(0x053D9C);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[4], 4);         // 003D9C BTST #4,D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053DA0, 0x053DBA);                 // 003DA0 BEQ.S: release
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kColour);  // 003DA2 CLR.B 2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));                           // 003DA6 MOVE.W #$7FFF,16(A6)
    move_w_m(CPU.a[6] + kCountdown, kCountdownParked);
    RC_CYC(vxm_t_addq(EA_D16, 4));                                   // 003DAC SUBQ.L #6,20(A6)
    subq_l_m(CPU.a[6] + kScript, kParkRewind);
    RC_CYC(vxm_t_addi(EA_DN, 2));                                    // 003DB0 ORI.W #$0080,D4
    ori_w(4, 0x80);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 003DB4 MOVE.B D4,1(A6)
    move_b_m(CPU.a[6] + kFlags, CPU.d[4]);
    RC_LABEL(0x053DB8);
    RC_RTS();                                                        // 003DB8 RTS
    RC_LABEL(0x053DBA);
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x053DBA, 0x048B0C, rc_obj_task_end);   // 003DBA JMP rc_obj_task_end

    // Constant drift at the complement of the speed byte.
    RC_LABEL(0x053DC0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 63);  // 003DC0 MOVEQ #63,D1
    RC_CYC(vxm_t_andi(EA_DN, 2));                                    // 003DC2 ANDI.W #$FF,D0
    andi_w(0, 0xFF);
    RC_CYC(vxm_t_clr(EA_DN, 1));                                     // 003DC6 NOT.B D0
    not_b(0);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                              // 003DC8 AND.B 27(A6),D1
    and_b(1, RB(CPU.a[6] + kDirection));
    RC_JSR_L(0x053DD2, rc_obj_move_by);                              // 003DCC JSR rc_obj_move_by
    RC_BRA_FWD(0x053DD2, 0x053DDE);                                  // 003DD2 BRA.S

    // Slowing drift: one speed step less on every even frame.
    RC_LABEL(0x053DD4);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                   // 003DD4 SUBQ.B #1,26(A6)
    subq_b_m(CPU.a[6] + kSpeed, 1);
    RC_LABEL(0x053DD8);
    RC_JSR_L(0x053DDE, rc_obj_move);                                 // 003DD8 JSR rc_obj_move

    RC_LABEL(0x053DDE);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[4], 5);         // 003DDE BTST #5,D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053DE2, 0x053DEE);                 // 003DE2 BEQ.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 003DE4 MOVE.W (w_view_y_delta).L,D1
    move_w(1, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 003DEA SUB.W D1,8(A6)
    sub_w_m(CPU.a[6] + kY, CPU.d[1]);

    // Showing: odd frames only while the bullet-cancel object is there, else the blink.
    RC_LABEL(0x053DEE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));  // 003DEE TST.W (w_bullet_cancel_obj).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053DF4, 0x053E0A);                 // 003DF4 BNE.S
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kBlink));  // 003DF6 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053DFA, 0x053E16);                 // 003DFA BEQ.S: no blinking
    RC_CYC(vxm_t_addq(EA_D16, 1));                                   // 003DFC SUBQ.B #1,24(A6)
    subq_b_m(CPU.a[6] + kBlink, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x053E00, 0x053E16);                 // 003E00 BCC.S: shown
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                           // 003E02 MOVE.B 25(A6),24(A6)
    { const uint32_t v = RB(CPU.a[6] + kBlinkReload); move_b_m(CPU.a[6] + kBlink, v); }
    RC_RTS();                                                        // 003E08 RTS
    RC_LABEL(0x053E0A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameOddByte), 0);   // 003E0A BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x053E12, 0x053E16);                 // 003E12 BNE.S: odd frame
    RC_RTS();                                                        // 003E14 RTS

    // The drawing route by attribute bits 5-4.
    RC_LABEL(0x053E16);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x30);  // 003E16 MOVEQ #$30,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kColour);  // 003E18 LEA 2(A6),A1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                              // 003E1C AND.W (A1),D1
    and_w(1, RW(CPU.a[1]));
    RC_CYC(vxm_t_shift(2, 2));                                       // 003E1E LSR.W #2,D1
    lsr_w(1, 2);
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x053E20, kDrawTable + (CPU.d[1] & 0xFFFF));   // 003E20 JMP 4(PC,D1.W)
}

}  // namespace

void vxm_explode_continue(RC_TAIL_SCOPE) {
    ExplodeWait& w = explode_wait;
    if (w.armed && !w.resumed && CPU.a[7] == w.sp && CPU.shadow_top == w.shadow_top && CPU.cycles >= w.cycles &&
        (uintptr_t)__builtin_frame_address(0) < (uintptr_t)w.native) {
        w.resumed = 1;
        return;
    }
    RC_TAIL_CALL(explode_code, 0x053D32);
}

RC_ROUTINE(0x053BCC, rc_obj_explode_begin) {
    RC_BSR(0x053BCE, rc_obj_explode_start);                          // 003BCC BSR.S rc_obj_explode_start
    RC_BRA_FOLDED_INTO(0x053D28);                                    // 003BCE BRA.W rc_obj_explode_step
    RC_TAIL_CALL(explode_code, 0x053D28);
}

RC_ROUTINE(0x053C16, rc_obj_explode_start) { RC_TAIL_CALL(start_code); }

RC_ROUTINE(0x053C64, rc_obj_explode_begin_keep) {
    RC_BSR(0x053C66, rc_obj_explode_start_keep);                     // 003C64 BSR.S rc_obj_explode_start_keep
    RC_BRA_FOLDED_INTO(0x053D28);                                    // 003C66 BRA.W rc_obj_explode_step
    RC_TAIL_CALL(explode_code, 0x053D28);
}

RC_ROUTINE(0x053C6A, rc_obj_explode_begin_keep_attr) {
    RC_BSR(0x053C6C, rc_obj_explode_start_keep);                     // 003C6A BSR.S rc_obj_explode_start_keep
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                           // 003C6C MOVE.B 28(A5),3(A6)
    { const uint32_t v = RB(CPU.a[5] + kTaskAttrLow); move_b_m(CPU.a[6] + kAttrLow, v); }
    RC_BRA_FOLDED_INTO(0x053D28);                                    // 003C72 BRA.W rc_obj_explode_step
    RC_TAIL_CALL(explode_code, 0x053D28);
}

RC_ROUTINE(0x053C76, rc_obj_explode_start_keep) { RC_TAIL_CALL(start_keep_code); }

RC_ROUTINE(0x053D12, rc_explode_cmd_dispatch) { RC_TAIL_CALL(explode_code, 0x053D12); }
RC_ROUTINE(0x053D28, rc_obj_explode_step) { RC_TAIL_CALL(explode_code, 0x053D28); }
RC_ROUTINE(0x053D2E, rc_obj_explode_advance) { RC_TAIL_CALL(explode_code, 0x053D2E); }
RC_ROUTINE(0x053D9C, rc_obj_explode_finish) { RC_TAIL_CALL(explode_code, 0x053D9C); }
