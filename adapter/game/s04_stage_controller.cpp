// The handler of task slot 1, the stage controller: its running frame runs the two
// background-script readers, reader 0 for layer 0 and reader 1 for layer 1, by the stage
// position counter read once for the frame (D7).
//
// A reader runs every record whose trigger equals D7, skips those below it and stops at
// the first one above it. A record runs through BgCommandTable with its loop head pushed
// by PEA, not by a call: the command's RTS finds no such return on the shadow stack and
// enters the loop head through the dispatcher. The two loop heads are therefore entries
// of this one body. So that a frame with many commands does not nest one native call per
// command, a loop head entered by the return of the command that this body is waiting
// for hands the return back and the body goes on at that head itself.
//
// The body holds the readers' part, from reader 0's run-now test to the final RTS; the
// layer steps between and after the readers are not written yet.
#include <cstdint>

#include "vxm_rc.h"
#include "vxm_routines.h"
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

inline void bclr_a6(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_IND, true));
    const uint32_t v = RB(CPU.a[6]);
    vxm_flag_btst(v, bit);
    WB(CPU.a[6], v & ~(1u << bit));
}
// CMP.W 0(A4),D7: unsigned against the reader's trigger.
inline void cmp_trigger() {
    RC_CYC(vxm_t_cmp(EA_D16, 2));
    vxm_flags_sub(RW(CPU.a[4] + kTrigger), CPU.d[7], 2, 0);
}
inline void pea_abs(uint32_t address) {
    RC_CYC(vxm_t_pea(EA_ABSL));
    CPU.a[7] -= 4;
    WL(CPU.a[7], address);
}

}  // namespace

// The stage controller's frame code, entered at `entry`: a loop head, or the controller
// itself running into the readers' part. Never inlined, so that every entry's frame lies
// at the same native depth below its caller.
__attribute__((noinline)) static void vxm_task_body_stage_controller(RC_TAIL_SCOPE, uint32_t entry) {
    BgWait outer;
    uint32_t target;
    switch (entry) {
        case kReader0Head:
            if (bg_return_taken(kReader0Head, __builtin_frame_address(0))) return;
            goto L_0x0032EC;
        case kReader1Head:
            if (bg_return_taken(kReader1Head, __builtin_frame_address(0))) return;
            goto L_0x003482;
        default: break;
    }
    bg_wait.armed = 0;     // a fresh call waits for no command

    // Reader 0: its run-now request runs the current record whatever its trigger.
    bclr_a6(kRunNow0);                                             // 3272 BCLR #0,(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003276, 0x0032EC);               // 3276 BEQ.S
    RC_LABEL(0x003278);
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 0; nz_l(0);                    // 3278 MOVEQ #0,D1
    pea_abs(kReader0Head);                                         // 327A PEA ($0032EC).L

    // Both readers' run paths: the current record's command through BgCommandTable.
    RC_LABEL(0x003280);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                          // 3280 MOVEA.L 2(A4),A0
    CPU.a[0] = RL(CPU.a[4] + kCurrent);
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = kOpcodeMask; nz_l(kOpcodeMask);   // 3284 MOVEQ #$7C,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                            // 3286 AND.W (A0),D0
    { const uint32_t v = CPU.d[0] & RW(CPU.a[0]) & 0xFFFF; rc_set_w(CPU.d[0], v); nz_w(v); }
    RC_CYC(vxm_t_jmp(EA_PCD8X));                                   // 3288 JMP 2(PC,D0.W)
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
    cmp_trigger();                                                 // 32EC CMP.W 0(A4),D7
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x0032F0, 0x003278);              // 32F0 BEQ.S: due
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0032F2, 0x0032FA);               // 32F2 BCS.S: not yet
    RC_BSR(0x0032F8, rc_bgcmd_next);                               // 32F4 BSR.W: passed, skipped
    RC_BRA_BACK(0x0032F8, 0x0032EC);                               // 32F8 BRA.S

    RC_LABEL(0x0032FA);
    // The layer-0 step and the bullet hold countdown come here.

    // Reader 1, with the same D7 and its own run-now request.
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[4] = w_bg_reader1;           // 346A LEA (w_bg_reader1).L,A4
    bclr_a6(kRunNow1);                                             // 3470 BCLR #1,(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003474, 0x003482);               // 3474 BEQ.S
    RC_LABEL(0x003476);
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 1; nz_l(1);                    // 3476 MOVEQ #1,D1
    pea_abs(kReader1Head);                                         // 3478 PEA ($003482).L
    RC_BRA_BACK(0x00347E, 0x003280);                               // 347E BRA.W

    RC_LABEL(0x003482);
    cmp_trigger();                                                 // 3482 CMP.W 0(A4),D7
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x003486, 0x003476);              // 3486 BEQ.S: due
    RC_BCC_FWD(vxm_cond(CC_CS), 0x003488, 0x003490);               // 3488 BCS.S: not yet
    RC_BSR(0x00348E, rc_bgcmd_next);                               // 348A BSR.W: passed, skipped
    RC_BRA_BACK(0x00348E, 0x003482);                               // 348E BRA.S

    RC_LABEL(0x003490);
    // The layer-1 step comes here, before the frame's one RTS.
    RC_RTS();
}

// Reader 0's loop head, entered by the return of each command it runs: the rest of the
// frame from there.
RC_ROUTINE(0x0032EC, rc_bg_reader0_loop) { RC_TAIL_CALL(vxm_task_body_stage_controller, kReader0Head); }

// Reader 1's loop head, likewise: reader 1's loop and the rest of the frame.
RC_ROUTINE(0x003482, rc_bg_reader1_loop) { RC_TAIL_CALL(vxm_task_body_stage_controller, kReader1Head); }
