// The sound driver's step, run once a vertical blank at the end of the interrupt
// handler: the music fade, then every running script channel waits or runs its next
// command. An effect command takes one of voices 1-7 by priority and claims its voice
// slot; a music command plays its tune on voice 0. Beside them the direct voice start
// of the title and the music volume.
//
// A script is an initial wait, then pairs of a command word and the wait after it, ended
// by a wait of 0xFFFF; a wait of N puts N + 1 steps between two commands.
#include <algorithm>

#include "s07_voice_program.h"
#include "vxm_bus.h"
#include "vxm_free_runs.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s07;

namespace {

// The channel walk's idle channels from A2 on, in one step: each turn (TST.W (A2) of a
// word with bit 15 clear, BPL.S taken, ADDQ.L #8,A2, DBRA taken: 36 cycles) reads one
// word of plain memory and ends with a check point. Where none of a run's check points
// can reach the cycle limit, nothing but the walk runs until its last and the words
// cannot change: the turns are passed together. A running channel, the turn whose check
// point can reach the limit and the walk's last turn run as written.
constexpr uint32_t CHANNEL_BYTES = 8, CHANNEL_WALK_DBRA = 0x06CE72;
constexpr uint64_t IDLE_CHANNEL_TURN =
    vxm_t_tst(EA_IND, 2) + VXM_T_BCC_TAKEN + vxm_t_addq(EA_AN, 4) + VXM_T_DBCC_LOOP;
static_assert(IDLE_CHANNEL_TURN == 36);
inline void idle_channels_in_one_step() {
    vxm_free_records_in_one_step(VxmFreeRun{2, CHANNEL_BYTES, 0, 2, 0x8000, -1, IDLE_CHANNEL_TURN, CHANNEL_WALK_DBRA});
}

}  // namespace

// Changes D0-D4, D6, D7 and A0-A3 (the interrupt handler saves them all).
RC_ROUTINE(0x06CDF8, rc_sound_frame) {
    // The music fade: this step's level, one lower for the next; at 0 voice 0 keys off.
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_music_fade_on));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06CDFE, 0x06CE28);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1));
    { const uint32_t v = RB(w_music_fade_level); move_b(0, v); }
    RC_BSR(0x06CE0A, rc_music_volume_set);                         // BSR.W
    RC_CYC(vxm_t_addq(EA_ABSL, 1));                                // SUBQ.B #1
    subq_b_m(w_music_fade_level, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06CE10, 0x06CE28);
    select_imm(1); data_imm(0);
    RC_CYC(vxm_t_clr(EA_ABSL, 1)); clr_b_m(w_music_fade_on);

    RC_LABEL(0x06CE28);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = w_sound_channels;
    RC_CYC(VXM_T_MOVEQ); moveq(7, 29);
    RC_LABEL(0x06CE30);
    idle_channels_in_one_step();
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[2]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x06CE32, 0x06CE70);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    { const uint32_t w = RW(CPU.a[2] + 2); move_w(0, w); }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xFFFF);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06CE3C, 0x06CE42);
    // The script has ended: the channel is free, its pointer left as it was.
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[2]);
    RC_BRA_FWD(0x06CE40, 0x06CE70);
    RC_LABEL(0x06CE42);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06CE44, 0x06CE4C);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                 // SUBQ.W #1,2(A2)
    subq_w_m(CPU.a[2] + 2, 1);
    RC_BRA_FWD(0x06CE4A, 0x06CE70);

    // Due: the next command, then the wait that follows it.
    RC_LABEL(0x06CE4C);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[3] = RL(CPU.a[2] + 4);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t w = RW(CPU.a[3]); CPU.a[3] += 2; move_w(0, w); }
    RC_BCC_FWD(vxm_cond(CC_MI), 0x06CE52, 0x06CE58);
    RC_BSR(0x06CE56, rc_script_voice_start);                       // BSR.S
    RC_BRA_FWD(0x06CE56, 0x06CE68);
    RC_LABEL(0x06CE58);
    // A music command; a running fade stops and the new tune plays at its own level.
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_music_word, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_ABSL, 1)); clr_b_m(w_music_fade_on);
    RC_BSR(0x06CE68, rc_music_start);                              // BSR.W
    RC_LABEL(0x06CE68);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t w = RW(CPU.a[3]); CPU.a[3] += 2; move_w_m(CPU.a[2] + 2, w); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[2] + 4, CPU.a[3]);

    RC_LABEL(0x06CE70);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[2] += 8;
    RC_DBRA(7, 0x06CE72, 0x06CE30);
    RC_RTS();
}

// An effect command D0.w of a script: the first free voice of 1-7, else the first whose
// effect has a lower priority than the command's; none of them, and the effect is
// dropped. The voice's slot becomes the command with its busy bit, then the voice plays
// the effect's descriptor. Changes D0-D4, D6, A0 and A1; keeps the driver step's A2, A3,
// D5 and D7.
RC_ROUTINE(0x06CE86, rc_script_voice_start) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    s07::descriptor_lookup(1, VoiceDescriptorTable);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_voice_slots;
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);                    // the voice
    RC_CYC(VXM_T_MOVEQ); moveq(6, 6);
    RC_LABEL(0x06CEA2);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x06CEA4, 0x06CED2);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 2;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(4, 1);
    RC_DBRA(6, 0x06CEAA, 0x06CEA2);

    // All busy: a voice whose priority is strictly below the command's.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x0F00);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_voice_slots;
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 6);
    RC_LABEL(0x06CEBE);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t w = RW(CPU.a[0]); move_w(3, w); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x0F00);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[3], CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x06CEC6, 0x06CED2);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 2;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(4, 1);
    RC_DBRA(6, 0x06CECC, 0x06CEBE);
    RC_RTS();

    RC_LABEL(0x06CED2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); or_w(0, 0x8000);   // ORI.W
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(4, 2);
    voice_program_computed(4, 3, 1);
    RC_RTS();
}

// Tune D0.b on voice 0. Changes D0, D3 and A1; the caller keeps the music word.
RC_ROUTINE(0x06D208, rc_music_start) {
    s07::descriptor_lookup(0, VoiceDescriptorTable);
    voice_program_fixed(0, 3);
    RC_RTS();
}

// Descriptor D0.b straight on voice D1.b (0-7), past channels and voice slots; nothing
// at all while the settings silence attract mode. Changes D0-D3 and A1 when it plays.
RC_ROUTINE(0x06D356, rc_voice_play_direct) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06D35E, 0x06D362);
    RC_RTS();
    RC_LABEL(0x06D362);
    s07::descriptor_lookup(0, VoiceDescriptorTable);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0xFF);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    voice_program_computed(1, 2, 3);
    RC_RTS();
}

// Voice 0's total level := D0.b. Every register kept.
RC_ROUTINE(0x06D72C, rc_music_volume_set) {
    select_imm(2);
    data_dn(0);
    RC_RTS();
}
