// Movement scripts: one frame of an object's scripted course. A script is a byte
// stream of direction and stand entries with durations, speed entries and commands;
// speed entries and commands take effect at once and the next entry is read in the same
// frame, so a frame ends on a direction or stand entry. The velocity of a direction
// entry is computed on its first frame and taken from the task's cache on the others.
//
// Commands go through a computed jump into a 16-slot table whose handlers continue the
// frame's step. The step is one native loop: a handler entered from the loop's jump
// returns to the loop instead of calling it again, so a script of many commands costs
// no native call level per command. A handler entered from anywhere else runs the rest
// of the step itself.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"
#include "fe_adapter.h"

namespace {

// TaskRecord fields.
constexpr uint32_t kFlags = 2;          // bit 6: standing
constexpr uint32_t kObjFlags = 13;      // bit 0: ground object
constexpr uint32_t kStepCount = 16;
constexpr uint32_t kCmdPtr = 18;
constexpr uint32_t kTaskByte36 = 36;
constexpr uint32_t kVelX = 58, kVelY = 60;
constexpr uint32_t kStepDone = 63;      // bit 0: the next direction entry computes afresh
// PartRecord fields.
constexpr uint32_t kX = 6, kY = 8, kSpeed = 26, kDir = 27, kTimerLow = 31;

constexpr uint32_t kLayer1ScrollX = w_scroll_frac + 4;
constexpr uint32_t kCommandTable = 0x059E92;

// Data that loops without a direction or stand entry would never end the frame's step;
// valid scripts read a handful of entries a frame. The count costs no 68000 cycle.
constexpr int kEntryCap = 1024;

// The slot the loop's command jump is going to (0: none), and the handler's answer.
uint32_t pending_command = 0;
bool command_continues = false;

enum StepStart { kFromEntry, kFromFinish };
void script_step(RC_TAIL_SCOPE, StepStart start);

// Whether the running handler was entered from the loop's jump: the jump names its
// target, which is the routine's own entry. Taking the mark clears it, so a jump that
// ended elsewhere (an untraced slot) leaves nothing behind for a later direct call.
inline bool entered_from_loop() {
    const bool from_loop = pending_command != 0 && pending_command == CPU.pc;
    pending_command = 0;
    return from_loop;
}

// The rest of the step after a handler's branch back to step 5.
inline void command_end(RC_TAIL_SCOPE, bool from_loop) {
    if (from_loop) {
        command_continues = true;
        return;
    }
    RC_TAIL_CALL(script_step, kFromFinish);
}

inline void bit_op_task(uint32_t offset, uint32_t bit, bool set) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                // BSET/BCLR #bit,d16(A5)
    const uint32_t v = RB(CPU.a[5] + offset);
    btst_l(v, bit);
    WB(CPU.a[5] + offset, set ? v | (1u << bit) : v & ~(1u << bit));
}

void script_step(RC_TAIL_SCOPE, StepStart start) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    int entries_read = 0;
    uint32_t target = 0;
    if (start == kFromFinish) goto L_0x059E2C;

    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));           // TST.W (w_motion_freeze).L
    // BNE.W back to rc_obj_move's zero tail at 0x0596AE: MOVEQ #0,D2 ; MOVEQ #0,D3 ; RTS,
    // written here.
    if (RC_BCCW_IN_PLACE(vxm_cond(CC_NE), 0x059DF0, 0x0596AE)) {
        RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 0);
        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
        RC_RTS();
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kObjFlags), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059DF8, 0x059E06);
    // The ground follows layer 1: x loses the whole pixels of its pending x scroll.
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, -64);                                                           // MOVEQ #-64,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w_nf(0, RW(kLayer1ScrollX));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                 // SUB.W D0,6(A6)
    sub_w_m(CPU.a[6] + kX, d0);
    RC_LABEL(0x059E06);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kCmdPtr));

    // Step 4: the next entry.
    RC_LABEL(0x059E0A);
    if (++entries_read > kEntryCap) [[unlikely]] {
        vxm_log(FE_LOG_WARNING,
                "movement script at %06x: %d entries in one frame without a direction or stand entry",
                RL(CPU.a[5] + kCmdPtr) & 0xFFFFFF, kEntryCap);
        CPU.d[2] = 0;
        CPU.d[3] &= 0xFFFF0000u;
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(1, RB(CPU.a[0])); CPU.a[0] += 1;
    RC_BCC_FWD(vxm_cond(CC_PL), 0x059E0C, 0x059E20);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(d1, 0xC0);                      // CMPI.B #$C0,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059E12, 0x059E84);
    // A command: slot b AND 15 of the table, at 4 bytes a slot.
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(1, 0x0F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    target = (kCommandTable + rc_sx_w(d1)) & 0xFFFFFF;
    RC_CYC(vxm_t_jmp(EA_PCD8X));                                         // JMP table(PC,D1.W)
    CPU.jump_pc = 0x059E1C;
    pending_command = target;
    command_continues = false;
    vxm_dispatch(target);
    pending_command = 0;
    if (!command_continues) return;   // the routine at the slot ended the step itself
    command_continues = false;
    goto L_0x059E2C;

    // A direction or stand entry: its duration, 0 = for ever.
    RC_LABEL(0x059E20);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(CPU.a[0])); CPU.a[0] += 1;
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059E22, 0x059E44);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(d0, RB(CPU.a[5] + kStepCount));                 // CMP.B 16(A5),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059E26, 0x059E3E);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kStepCount);         // CLR.B 16(A5)

    // Step 5: the entry is finished; the next one starts in this frame.
    RC_LABEL(0x059E2C);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m_nf(CPU.a[5] + kCmdPtr, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStepDone, 1);
    bit_op_task(kFlags, 6, false);
    RC_BRA_BACK(0x059E3C, 0x059E0A);

    RC_LABEL(0x059E3E);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                       // ADDQ.B #1,16(A5)
    addq_b_m(CPU.a[5] + kStepCount, 1);

    // Step 6: run the entry.
    RC_LABEL(0x059E44);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(1, 0x7F);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kDir, d1);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(d1, 0x40);                      // CMPI.B #$40,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059E50, 0x059E78);
    bit_op_task(kStepDone, 0, false);                                    // BCLR #0,63(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x059E58, 0x059E6A);
    RC_JSR_L(0x059E60, rc_obj_move);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[5] + kVelX, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelY, CPU.d[3]);
    RC_RTS();
    // The cache: MOVE.L 58(A5),D0 ; ADD.W D0,8(A6) ; SWAP D0 ; ADD.W D0,6(A6)
    RC_LABEL(0x059E6A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(0, RL(CPU.a[5] + kVelX));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m_nf(CPU.a[6] + kY, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_RTS();
    // A stand frame: nothing moves, the new-command flag is left as it is.
    RC_LABEL(0x059E78);
    bit_op_task(kFlags, 6, true);                                        // BSET #6,2(A5)
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 0);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);                               // CLR.W D3
    RC_RTS();

    // A speed entry: its second byte is the new speed.
    RC_LABEL(0x059E84);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1));                           // MOVE.B (A0)+,26(A6)
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b_m(CPU.a[6] + kSpeed, v); }
    RC_BRA_BACK(0x059E8C, 0x059E2C);
}

// ---- the command handlers ----------------------------------------------------------

// 0x80: back 2n bytes from behind n (n = 0: the next entry).
void cmd_jump_back(RC_TAIL_SCOPE, bool from_loop) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(CPU.a[0])); CPU.a[0] += 1;
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] -= rc_sx_w(CPU.d[0]);        // SUBA.W D0,A0
    RC_BRA_BODY(0x059EBA, 0x059E2C, command_end, from_loop);
}

// 0x81: the low byte of the part's timer word.
void cmd_timer_low(RC_TAIL_SCOPE, bool from_loop) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1));
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b_m(CPU.a[6] + kTimerLow, v); }
    RC_BRA_BODY(0x059EC2, 0x059E2C, command_end, from_loop);
}

// 0x82: n = 1 clears the flip bit of the head, any other n sets it.
void cmd_flip(RC_TAIL_SCOPE, bool from_loop) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(CPU.a[0])); CPU.a[0] += 1;
    RC_CYC(vxm_t_addq(EA_DN, 1)); sub_b(0, 1);   // SUBQ.B #1,D0
    const bool set = RC_BCC_FOLDED(vxm_cond(CC_NE));
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                // BCLR/BSET #5,(A6)
    const uint32_t v = RB(CPU.a[6]);
    btst_l(v, 5);
    WB(CPU.a[6], set ? v | 0x20 : v & ~0x20u);
    if (set) RC_BRA_BODY(0x059ED8, 0x059E2C, command_end, from_loop);
    RC_BRA_BODY(0x059ED0, 0x059E2C, command_end, from_loop);
}

void cmd_nop83(RC_TAIL_SCOPE, bool from_loop) { RC_BRA_BODY(0x059EDC, 0x059E2C, command_end, from_loop); }

// 0x84: TaskRecord byte +36.
void cmd_task_byte(RC_TAIL_SCOPE, bool from_loop) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1));
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b_m(CPU.a[5] + kTaskByte36, v); }
    RC_BRA_BODY(0x059EE4, 0x059E2C, command_end, from_loop);
}

// 0x85 and 0x86: o, w1, w2 -> the word at record + o := bits 4-11 of w1, bits 4-11 of w2.
//   CLR.W D0 ; MOVE.B (A0)+,D0 ; MOVE.W (A0)+,D1 ; LSR.W #4,D1 ; LSL.W #8,D1 ;
//   MOVE.W (A0)+,D2 ; LSR.W #4,D2 ; ANDI.W #$FF,D2 ; OR.W D2,D1 ; MOVE.W D1,0(An,D0.W)
void cmd_packed_word(RC_TAIL_SCOPE, bool from_loop, uint32_t record, uint32_t shift) {
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(CPU.a[0])); CPU.a[0] += 1;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(1, 4);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(1, 8);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(2, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(2, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xFF);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(1, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 2)); move_w_m_nf(record + rc_sx_w(CPU.d[0]), CPU.d[1]);
    RC_BRA_BODY_TWIN(0x059F02, 0x059E2C, shift, command_end, from_loop);
}

void cmd_nop87(RC_TAIL_SCOPE, bool from_loop) { RC_BRA_BODY(0x059F24, 0x059E2C, command_end, from_loop); }

}  // namespace

// Advances the object's script by one frame and moves its head part.
RC_ROUTINE(0x059DEA, rc_motion_script_run) { RC_TAIL_CALL(script_step, kFromEntry); }

// The handlers, each also reached through its slot of the table (a forward branch).
RC_ROUTINE(0x059EB2, rc_mscmd_jump_back) { RC_TAIL_CALL(cmd_jump_back, entered_from_loop()); }
RC_ROUTINE(0x059EBE, rc_mscmd_timer_low) { RC_TAIL_CALL(cmd_timer_low, entered_from_loop()); }
RC_ROUTINE(0x059EC6, rc_mscmd_flip) { RC_TAIL_CALL(cmd_flip, entered_from_loop()); }
RC_ROUTINE(0x059EDC, rc_mscmd_nop83) { RC_TAIL_CALL(cmd_nop83, entered_from_loop()); }
RC_ROUTINE(0x059EE0, rc_mscmd_task_byte) { RC_TAIL_CALL(cmd_task_byte, entered_from_loop()); }
RC_ROUTINE(0x059EE8, rc_mscmd_task_word) { RC_TAIL_CALL(cmd_packed_word, entered_from_loop(), CPU.a[5], 0); }
RC_ROUTINE(0x059F06, rc_mscmd_part_word) { RC_TAIL_CALL(cmd_packed_word, entered_from_loop(), CPU.a[6], 0x1E); }
RC_ROUTINE(0x059F24, rc_mscmd_nop87) { RC_TAIL_CALL(cmd_nop87, entered_from_loop()); }

RC_ROUTINE(0x059E92, rc_mscmd_slot_jump_back) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059E92, 0x059EB2, cmd_jump_back, from_loop); }
RC_ROUTINE(0x059E96, rc_mscmd_slot_timer_low) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059E96, 0x059EBE, cmd_timer_low, from_loop); }
RC_ROUTINE(0x059E9A, rc_mscmd_slot_flip) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059E9A, 0x059EC6, cmd_flip, from_loop); }
RC_ROUTINE(0x059E9E, rc_mscmd_slot_nop83) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059E9E, 0x059EDC, cmd_nop83, from_loop); }
RC_ROUTINE(0x059EA2, rc_mscmd_slot_task_byte) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059EA2, 0x059EE0, cmd_task_byte, from_loop); }
RC_ROUTINE(0x059EA6, rc_mscmd_slot_task_word) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059EA6, 0x059EE8, cmd_packed_word, from_loop, CPU.a[5], 0); }
RC_ROUTINE(0x059EAA, rc_mscmd_slot_part_word) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059EAA, 0x059F06, cmd_packed_word, from_loop, CPU.a[6], 0x1E); }
RC_ROUTINE(0x059EAE, rc_mscmd_slot_nop87) { const bool from_loop = entered_from_loop(); RC_BRA_BODY(0x059EAE, 0x059F24, cmd_nop87, from_loop); }
