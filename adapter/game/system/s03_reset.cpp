// The reset routine and the main loop it ends in. Power-on: the delay, the work-RAM
// clear and check, the board set-up, the program checksum, the EEPROM lines, the
// interrupt acknowledge and the sound chip; a failed check shows its message for 113
// frames and starts over from the first instruction. Then the boot screen and the main
// loop at 0x000A80, which has no entry of its own and runs for ever: the task slots,
// the status sprites, the game-state update, the frame end, the palette step, the input
// bytes and one player's hit pass per pass.
//
// The power-on loops run to fixed totals that the frame timing of everything after them
// rests on: the delay 892,024 cycles, the clear 0x4000 turns of 58, the check 0x4000
// turns of 68 and the checksum 0x80000 turns of 50. Their last turns are charged so that
// those totals come out whole: the delay's last outer turn costs 68, and the final
// fall-through of the other three loops costs what their taken branch costs.
#include "s03_board_ops.h"
#include "s03_free_slots.h"
#include "vxm_board_ports.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using vxm_s03::watchdog_and_input;

namespace {

constexpr uint32_t STACK_TOP = 0x110000;
constexpr uint32_t WORK_RAM_LONGS = 0x4000;
constexpr uint32_t IRQ_WORD2 = 0x800004, IRQ_WORD3 = 0x800006;   // read: IRQ_STATUS; written: VIDEO_REGS
constexpr uint32_t SOUND_REGISTER = 0x300000, SOUND_DATA = 0x300002;
constexpr uint32_t RAM_ERROR_DIGITS = 0x704788;                  // text-layer cell of the failing address
constexpr uint32_t MSG_RAM_ERROR = 0x84, MSG_CHECKSUM_ERROR = 0x8B;

// The delay's last outer turn: 68 cycles where its instructions' table times make 48.
constexpr int DELAY_LAST_TURN_EXTRA = 20;

// The sound chip's power-on registers, each number then its value.
constexpr uint32_t kSoundSetup[4][2] = {{0x80, 0x88}, {0x81, 0x01}, {0xFE, 0x00}, {0xFF, 0xD0}};

// The checksum's turns from A0 on that no check point can stop, in one step: each turn
// (50 cycles) adds the byte at A0 to D1.w and the next to D2.w, leaves the second in D3,
// and ends with SUBQ.L #1,D0 and the BCC back, a check point while D0 was not 0. Where
// none of a run's check points can reach the cycle limit, nothing but the loop runs
// until its last, and the program ROM cannot change: the turns are passed together. The
// turn that can reach the limit and the last one run as written.
constexpr uint64_t CHECKSUM_TURN = 2 * (VXM_T_MOVEQ + vxm_t_move(EA_POSTINC, EA_DN, 1) + vxm_t_alu_to_dn(EA_DN, 2)) +
                                   vxm_t_addq(EA_DN, 4) + VXM_T_BCC_TAKEN;
static_assert(CHECKSUM_TURN == 50);
inline void checksum_in_one_step() {
    const CpuState& c = CPU;
    const uint32_t from = c.a[0];
    if (from >= VXM_PROGRAM_ROM_SIZE) return;
    uint64_t n = vxm_one_step_turns(CHECKSUM_TURN);
    if (n > c.d[0]) n = c.d[0];                                   // BCCs still taken
    if (n > (VXM_PROGRAM_ROM_SIZE - from) / 2) n = (VXM_PROGRAM_ROM_SIZE - from) / 2;
    if (n == 0) return;
    const uint8_t* p = vxm_program_rom + from;
    uint32_t even = 0, odd = 0;
    for (uint64_t k = 0; k < n; ++k) {
        even += p[2 * k];
        odd += p[2 * k + 1];
    }
    CpuState& w = CPU;
    add_w_nf(1, even);
    add_w_nf(2, odd);
    w.d[3] = p[2 * n - 1];
    w.a[0] = from + 2 * (uint32_t)n;
    sub_l_nf(0, (uint32_t)n - 1);                                 // the turns before the last
    subq_l(0, 1);                                                 // the last turn's SUBQ, its flags with X
    vxm_one_step_charge(CHECKSUM_TURN * n, n, 0x0053E0, 4 * n);   // as the turns written out count
}

// The checksum's turns one by one, as the shortcuts off run them, in a loop of their own:
// A0 and D0-D3 stay in host registers from turn to turn, and the SUBQ's flags are set
// only where something can read them, at a check point that runs the boundary and where
// the loop leaves (the full-flag build sets them at every turn). The program ROM is one
// block of host memory that nothing remaps, so both bytes are read from it while they
// lie in it. The last turn (D0 = 0, whose BCC falls through) and any turn outside the
// ROM run as written.
inline void checksum_stepped() {
    CpuState& c = CPU;
    uint32_t a0 = c.a[0], d0 = c.d[0], d1 = c.d[1], d2 = c.d[2], d3 = c.d[3];
    const auto write_back = [&c, &a0, &d0, &d1, &d2, &d3] {
        c.a[0] = a0;
        c.d[0] = d0;
        c.d[1] = d1;
        c.d[2] = d2;
        c.d[3] = d3;
        sub_flags_l(d0 + 1, 1);   // the SUBQ.L #1,D0 that left D0
    };
    if (d0 == 0 || a0 >= VXM_PROGRAM_ROM_SIZE - 1) return;
    do {
        // MOVEQ #0,D3 ; MOVE.B (A0)+,D3 ; ADD.W D3,D1 ; MOVEQ #0,D3 ; MOVE.B (A0)+,D3 ;
        // ADD.W D3,D2 ; SUBQ.L #1,D0 ; BCC (taken)
        RC_CYC(VXM_T_MOVEQ + vxm_t_move(EA_POSTINC, EA_DN, 1));
        d3 = vxm_program_rom[a0];
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2) + VXM_T_MOVEQ + vxm_t_move(EA_POSTINC, EA_DN, 1));
        d1 = (d1 & 0xFFFF0000u) | ((d1 + d3) & 0xFFFF);
        d3 = vxm_program_rom[a0 + 1];
        d2 = (d2 & 0xFFFF0000u) | ((d2 + d3) & 0xFFFF);
        a0 += 2;
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_addq(EA_DN, 4));
        --d0;
        if (VXM_FULL_FLAGS || c.cycles + VXM_T_BCC_TAKEN >= c.cycle_limit) {
            write_back();
            RC_BCC_IN_PLACE(true, 0x0053E0, 0x0053D2);
            a0 = c.a[0];
            d0 = c.d[0];
            d1 = c.d[1];
            d2 = c.d[2];
            d3 = c.d[3];
        } else {
            RC_BCC_IN_PLACE(true, 0x0053E0, 0x0053D2);   // a check point below the limit
        }
    } while (d0 != 0 && a0 < VXM_PROGRAM_ROM_SIZE - 1);
    write_back();
}

}  // namespace

// Never returns. Every jump back here (the error wait below, the service mode's end,
// the frame end's soft reset) repeats the whole power-on, the work-RAM clear included.
RC_ROUTINE(0x0052EA, rc_reset) {
    uint32_t& a0 = CPU.a[0];
    uint32_t& d0 = CPU.d[0];
    RC_LABEL(0x0052EA);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[7] = STACK_TOP;
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2700);

    // Power-on delay: 400 outer turns of 100 inner turns; the loop bodies spend 12 and
    // 8 cycles without any effect.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x018F);
    RC_LABEL(0x0052F8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0063);
    RC_LABEL(0x0052FC);
    RC_CYC(3 * VXM_T_NOP);
    RC_DBRA(1, 0x005302, 0x0052FC);
    RC_CYC(2 * VXM_T_NOP);
    RC_DBRA(0, 0x00530A, 0x0052F8);
    RC_CYC(DELAY_LAST_TURN_EXTRA);

    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800020, 0x0000);
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x80007A, 0x0069);
    }
    watchdog_and_input();

    // Work-RAM clear, the stack included: 58 cycles a turn.
    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = VXM_WORK_RAM_FIRST;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, WORK_RAM_LONGS - 1);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x005358);
    watchdog_and_input();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_DBRA_LAST_AS_TAKEN(0, 0x005368, 0x005358);

    // Work-RAM check: 68 cycles a turn; the first long that does not read back as 0
    // ends it, its address kept in w_ram_error_addr.
    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = VXM_WORK_RAM_FIRST;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, WORK_RAM_LONGS - 1);
    RC_BRA_FWD(0x005376, 0x005386);
    RC_LABEL(0x005378);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_ram_error_addr, a0);
    RC_CYC(vxm_t_addq(EA_ABSL, 4));                                // the pointer had moved on
    subq_l_m(w_ram_error_addr, 4);
    RC_BRA_FWD(0x005384, 0x00539C);
    RC_LABEL(0x005386);
    watchdog_and_input();
    RC_CYC(vxm_t_cmp(EA_POSTINC, 4));                              // CMP.L (A0)+,D1 with D1 = 0
    { const uint32_t v = RL(a0); a0 += 4; cmp_l(CPU.d[1], v); }
    RC_BCC_BACK(vxm_cond(CC_NE), 0x005396, 0x005378);
    RC_DBRA_LAST_AS_TAKEN(0, 0x005398, 0x005386);

    RC_LABEL(0x00539C);
    RC_JSR_W(0x0053A0, rc_sprite_ram_clear);
    RC_JSR_W(0x0053A4, rc_layer_vram_clear);
    RC_JSR_W(0x0053A8, rc_settings_load);
    RC_JSR_W(0x0053AC, rc_layer_ctrl_init);
    RC_JSR_W(0x0053B0, rc_video_regs_init);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_sprite_base, 0x404000);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m_nf(w_sprite_ptr, 0x404000);

    // Program checksum: D1.w sums the even-addressed and D2.w the odd-addressed bytes of
    // the whole 1 MiB, the stored sums included; 50 cycles a turn. The SUBQ sets every
    // flag, so the moves and additions before it leave none worth computing.
    RC_CYC(vxm_t_move(EA_IMM, EA_AN, 2)); a0 = 0;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l_nf(0, 0x0007FFFF);
    RC_CYC(2 * VXM_T_MOVEQ); CPU.d[1] = 0; move_l(2, 0);
    RC_LABEL(0x0053D2);
    if (!vxm_shortcuts_on()) checksum_stepped();
    checksum_in_one_step();
    {
        // MOVEQ #0,D3 ; MOVE.B (A0)+,D3 ; ADD.W D3,D1 ; MOVEQ #0,D3 ; MOVE.B (A0)+,D3 ;
        // ADD.W D3,D2 ; SUBQ.L #1,D0
        RC_CYC(VXM_T_MOVEQ + vxm_t_move(EA_POSTINC, EA_DN, 1));
        moveq_nf(3, 0);
        { const uint32_t v = RB(rc_postinc(0, 1)); move_b_nf(3, v); }
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2) + VXM_T_MOVEQ + vxm_t_move(EA_POSTINC, EA_DN, 1));
        add_w_nf(1, CPU.d[3]);
        moveq_nf(3, 0);
        { const uint32_t v = RB(rc_postinc(0, 1)); move_b_nf(3, v); }
        add_w_nf(2, CPU.d[3]);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_addq(EA_DN, 4));
        subq_l(0, 1);
    }
    RC_BCC_BACK_LAST_AS_TAKEN(!CPU.flag_c, 0x0053E0, 0x0053D2);     // the last turn costs 50 too

    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(ProgramSumEven); move_w(0, v); }
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], d0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0053EA, 0x0053F6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(ProgramSumOdd); move_w(0, v); }
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[2], d0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0053F4, 0x0053FE);
    RC_LABEL(0x0053F6);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_checksum_error, 1);
    RC_LABEL(0x0053FE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_checksum_error));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005404, 0x005412);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, MSG_CHECKSUM_ERROR);
    RC_JSR_L(0x005410, rc_print_message);
    RC_BRA_FWD(0x005410, 0x005430);

    // A RAM fault is shown only when the checksum passed.
    RC_LABEL(0x005412);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(2, RL(w_ram_error_addr));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005418, 0x00544A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, MSG_RAM_ERROR);
    RC_JSR_L(0x005424, rc_print_message);
    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = RAM_ERROR_DIGITS;
    RC_JSR_L(0x005430, rc_print_bcd8);

    // The error wait: the message stays for 113 frames, then the power-on again.
    RC_LABEL(0x005430);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 112);
    RC_LABEL(0x005432);
    RC_MOVEM_PUSH_L(0x0003);                                       // D0-D1
    RC_JSR_L(0x00543C, rc_frame_sync);
    RC_MOVEM_POP_L(0x0003);
    RC_DBRA(0, 0x005440, 0x005432);
    RC_JMP_BACK(0x005444, 0x0052EA);

    // Both checks passed: the EEPROM lines, the interrupt acknowledge, the sound chip.
    RC_LABEL(0x00544A);
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2700);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_eeprom_ctrl, 0xCF00);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_ctrl); move_w_m(EEPROM_PORT, v); }
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(IRQ_WORD2); move_w(0, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(IRQ_WORD2, 0x01F0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(IRQ_WORD3); move_w(0, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(IRQ_WORD3, 0x0000);
    for (const auto& r : kSoundSetup) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(SOUND_REGISTER, r[0]);
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(SOUND_DATA, r[1]);
    }
    // From here on the level-1 interrupt runs at the check points.
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2000);

    RC_JSR_L(0x0054C6, rc_screen_clear);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_palette_rom_load, 15);
    RC_JSR_L(0x0054D4, rc_palette_load_default);
    RC_JSR_L(0x0054DA, rc_sound_stop_all);
    RC_JSR_L(0x0054E0, rc_coin_reset);

    // The boot screen, typed: messages 0, 1, 2-13 (the printer keeps D0), 0x18 and
    // 0x19, then 14.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x0054E8, rc_print_message_typed);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_JSR_L(0x0054F0, rc_print_message_typed);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 11);
    RC_LABEL(0x0054F4);
    RC_JSR_L(0x0054FA, rc_print_message_typed);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_DBRA(4, 0x0054FC, 0x0054F4);
    RC_JSR_L(0x005506, rc_print_messages_18_19);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 14);
    RC_JSR_L(0x00550E, rc_print_message_typed);

    // The boot wait: at most 361 frames, over at the end of the first frame that finds a
    // direction, a button or a low switch bit of either player on.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 360);
    RC_LABEL(0x005512);
    RC_JSR_L(0x005518, rc_frame_sync);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_sys_switches); move_w_nf(0, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); { const uint32_t v = RW(w_input0); or_w_nf(0, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); { const uint32_t v = RW(w_input1); or_w_nf(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x007F);
    RC_DBCC(vxm_cond(CC_NE), 7, 0x00552E, 0x005512);
    RC_JSR_L(0x005538, rc_fade_to_black_wait);
    RC_JMP_BACK(0x005538, 0x000A80);

    // ---- the main loop ----------------------------------------------------------------
    RC_LABEL(0x000A80);
    RC_JSR_L(0x000A86, rc_screen_clear);
    RC_JSR_L(0x000A8C, rc_palette_load_default);
    RC_JSR_L(0x000A92, rc_game_flow_restart);

    // Top of a pass. The test switch held for 120 serviced vertical blanks leaves for the
    // service mode, which clears the count, marks itself and ends in a new power-on.
    RC_LABEL(0x000A92);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_test_hold), 120);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x000A9A, 0x000AA2);
    RC_JMP_TAIL(rc_service_mode);
    RC_LABEL(0x000AA2);
    RC_JSR_L(0x000AA8, rc_staging_reset);

    // The task slots from w_task_index, read back after every slot, up to 61: a slot
    // runs when its status has bit 15 set and bit 14 clear, through its task-table entry.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_task_index); move_w(0, v); }

    // One slot's turn. The two branches read the status word itself.
    RC_LABEL(0x000AAE);
    if (!vxm_shortcuts_on() && vxm_s03::free_slots_stepped()) goto L_0x000ADE;
    vxm_s03::free_slots_in_one_step();
    RC_CYC(vxm_t_shift(2, 6)); lsl_w_nf(0, 6);                                   // LSL.W #6,D0
    RC_CYC(vxm_t_lea(EA_ABSL));                                                  // LEA (w_task_records).L,A5
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[5] = w_task_records + rc_sx_w(d0);       // ADDA.W D0,A5
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w_nf(RW(CPU.a[5]));                        // TST.W (A5)
    RC_BCC_FWD(!(vxm_s03::slot_status_high(CPU.a[5], true) & 0x80), 0x000ABA, 0x000ACC);   // BPL.S
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b_nf(RB(CPU.a[5]), 6);            // BTST #6,(A5)
    RC_BCC_FWD((vxm_s03::slot_status_high(CPU.a[5], false) & 0x40) != 0, 0x000AC0, 0x000ACC);   // BNE.S
    RC_CYC(vxm_t_lea(EA_ABSW)); a0 = TaskClassTable;
    RC_CYC(vxm_t_shift(2, 3)); lsr_w(0, 3);
    RC_JSR_IND(vxm_t_jsr(EA_D8X), 0x000AC8, 0x000ACC, a0 + rc_sx_w(d0));
    RC_LABEL(0x000ACC);
    // The ADDQ's X stands: the CMPI leaves it alone.
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_task_index, 1);                   // ADDQ.W #1,(w_task_index).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_task_index); move_w_nf(0, v); }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(d0, 61);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000ADC, 0x000AAE);

    RC_LABEL(0x000ADE);
    RC_JSR_L(0x000AE4, rc_status_sprites_draw);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_task_index);
    RC_JSR_L(0x000AF0, rc_game_state_update);
    RC_JSR_L(0x000AF6, rc_frame_sync);
    RC_JSR_L(0x000AFC, rc_fade_step);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_pass_flag);
    RC_JSR_L(0x000B7C, rc_input_update_both);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_mode_bits); move_w_nf(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(0, 0x0030);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_fx_level, d0);

    // The hit pass: player 1 on even frame counts, player 2 on odd ones.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000B94, 0x000BC2);
    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = w_p1_shot_list;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_beam1;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = w_player_pool1 + 20 * 32;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[3] = w_player_pool1 + 23 * 32;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[4] = w_player1;
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_player_bit, 0x1000);
    RC_JSR_W(0x000BC0, rc_player_hit_pass);
    RC_BRA_FWD(0x000BC0, 0x000BEC);
    RC_LABEL(0x000BC2);
    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = w_p2_shot_list;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_beam2;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = w_player_pool2 + 20 * 32;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[3] = w_player_pool2 + 23 * 32;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[4] = w_player2;
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_player_bit, 0x0800);
    RC_JSR_W(0x000BEC, rc_player_hit_pass);
    RC_LABEL(0x000BEC);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_frame_count, 1);
    RC_BRA_BACK(0x000BF2, 0x000A92);
}
