// The crash screen: the game's handler of processor exceptions. Five entries, one per
// exception kind and told apart only by their heading message, save the registers of the
// interrupted program, print the heading and four common captions, the sixteen registers
// and six words of the exception stack frame in hexadecimal on the text layer, run one
// memory-viewer step on the interrupted program's stack, end one frame and restart the
// game at the reset routine. They never return. The runtime raises no exceptions, so
// they run only when a computed jump or call reaches one of their addresses.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_reset_reentry.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCrashStack = 0x10F8F2;
constexpr uint32_t kSavedA7 = w_crash_regs + 4 * 15;
constexpr uint32_t kHeadingFirst = 0xAD;
constexpr uint32_t kCaptions[4] = {0xB2, 0xB3, 0xB4, 0xB5};

constexpr uint32_t CELL_D_LABELS = 0x705394;   // then the A labels from 0x705374
constexpr uint32_t CELL_VALUES = 0x705594;
constexpr uint32_t CELL_FRAME = 0x704D90;
constexpr uint32_t kLabelD = 0xC6000024, kLabelA = 0xC6000021, kLabelDigit = 0xC6000010;
constexpr uint32_t kNextCell = 256;

// The two label columns: A0 from 0x705394 down by 4, first "D0".."D7", then "A0".."A7".
//   MOVE.L #$C6000010,D2 ; MOVEQ #7,D1 ; loop: MOVE.L #label,(A0) ; MOVE.L D2,256(A0) ;
//   ADDQ.L #1,D2 ; SUBQ.L #4,A0 ; DBRA D1,loop
inline void label_tiles() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kLabelDigit);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 7);
}
inline void label_step(uint32_t letter) {
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], letter);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + kNextCell, CPU.d[2]);
    RC_CYC(vxm_t_addq(EA_DN, 4)); add_l(2, 1);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;
}

// The common body at 0x049E74.
void crash_body(RC_TAIL_SCOPE) {
    // MOVE.W #caption,D0 ; JSR rc_print_message, for 0xB2-0xB5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCaptions[0]);
    RC_JSR_L(0x049E7E, rc_print_message);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCaptions[1]);
    RC_JSR_L(0x049E88, rc_print_message);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCaptions[2]);
    RC_JSR_L(0x049E92, rc_print_message);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kCaptions[3]);
    RC_JSR_L(0x049E9C, rc_print_message);

    // LEA (CELL_D_LABELS).L,A0 ; the D labels ; the A labels, A0 running on
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = CELL_D_LABELS;
    label_tiles();
    RC_LABEL(0x049EAA);
    label_step(kLabelD);
    RC_DBRA(1, 0x049EB8, 0x049EAA);
    label_tiles();
    RC_LABEL(0x049EC4);
    label_step(kLabelA);
    RC_DBRA(1, 0x049ED2, 0x049EC4);

    // The saved registers, eight digits each, one line per register.
    //   LEA (w_crash_regs).L,A2 ; MOVE.L #CELL_VALUES,D4 ; MOVEQ #15,D5 ;
    //   reg: MOVEA.L D4,A0 ; MOVEQ #3,D6 ;
    //   byte: MOVEQ #0,D0 ; MOVE.B (A2)+,D0 ; BSR.W rc_hex_byte_draw ; LEA 256(A0),A0 ;
    //   DBRA D6,byte ; SUBQ.L #4,D4 ; DBRA D5,reg
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = w_crash_regs;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, CELL_VALUES);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 15);
    RC_LABEL(0x049EE4);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[4];
    RC_CYC(VXM_T_MOVEQ); moveq(6, 3);
    RC_LABEL(0x049EE8);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(rc_postinc(2, 1)));
    RC_BSR(0x049EF0, rc_hex_byte_draw);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kNextCell;
    RC_DBRA(6, 0x049EF4, 0x049EE8);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(4, 4);
    RC_DBRA(5, 0x049EFA, 0x049EE4);

    // The six words of the exception frame above the saved A7.
    //   MOVEA.L (saved A7).L,A2 ; ADDQ.L #2,A2 ; MOVE.L #CELL_FRAME,D4 ; MOVEQ #5,D5 ;
    //   word: MOVE.W (A2)+,D0 ; MOVEA.L D4,A0 ; BSR.W rc_hex_word_draw ; SUBQ.L #4,D4 ;
    //   DBRA D5,word
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[2] = RL(kSavedA7);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, CELL_FRAME);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 5);
    RC_LABEL(0x049F0E);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(2, 2)));
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[4];
    RC_BSR(0x049F16, rc_hex_word_draw);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(4, 4);
    RC_DBRA(5, 0x049F18, 0x049F0E);

    // The viewer on the failed program's stack, set up afresh.
    //   CLR.W (w_mem_viewer).L ; MOVE.L (saved A7).L,(w_mem_viewer+2).L ;
    //   BSR.W rc_mem_viewer_step ; JSR rc_frame_sync ; JMP rc_reset
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_mem_viewer);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 4));
    { const uint32_t v = RL(kSavedA7); move_l_m(w_mem_viewer + 2, v); }
    RC_BSR(0x049F30, rc_mem_viewer_step);
    RC_JSR_L(0x049F36, rc_frame_sync);
    RC_JMP_TAIL_BACK(0x049F36, 0x0052EA, vxm_reenter_reset);
}

// Entry k: MOVEM.L D0-D7/A0-A7,(w_crash_regs).L ; MOVE.W #heading,D0 ;
// LEA ($10F8F2).L,A7 ; JSR rc_print_message ; BRA.S (the common body at 0x049E74)
void crash_entry(RC_TAIL_SCOPE, uint32_t entry, uint32_t heading, bool runs_in) {
    RC_CYC(vxm_t_movem_to_mem(EA_ABSL, 4, 16)); vxm_movem_store(0xFFFF, w_crash_regs, 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, heading);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[7] = kCrashStack;
    RC_JSR_L(entry + 24, rc_print_message);
    if (!runs_in) RC_BRA_FOLDED();
    RC_TAIL_CALL(crash_body);
}

}  // namespace

// The entries lie 26 bytes apart; the last runs straight into the common body.
RC_ROUTINE(0x049DF4, rc_crash_screen_ad) { RC_TAIL_CALL(crash_entry, 0x049DF4, kHeadingFirst + 0, false); }
RC_ROUTINE(0x049E0E, rc_crash_screen_ae) { RC_TAIL_CALL(crash_entry, 0x049E0E, kHeadingFirst + 1, false); }
RC_ROUTINE(0x049E28, rc_crash_screen_af) { RC_TAIL_CALL(crash_entry, 0x049E28, kHeadingFirst + 2, false); }
RC_ROUTINE(0x049E42, rc_crash_screen_b0) { RC_TAIL_CALL(crash_entry, 0x049E42, kHeadingFirst + 3, false); }
RC_ROUTINE(0x049E5C, rc_crash_screen_b1) { RC_TAIL_CALL(crash_entry, 0x049E5C, kHeadingFirst + 4, true); }
