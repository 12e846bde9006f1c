// Stand-ins for the sound driver's routines, until they are translated. Each keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {
constexpr uint32_t SOUND_SCRIPT_TABLE = 0x06D90C;  // script pointer longs by sound number x 4
}  // namespace

// Starts sound D0.w / 4 in the first free of the 30 channels: status 0x8000, wait := the
// script's first word, pointer := the word after it; nothing when all run. In attract
// mode with the silent-attract option only sound 0 starts. All registers kept.
RC_ROUTINE(0x06D8BE, rc_sound_script_start) {
    vxm_standin_record(0x06D8BE);
    RC_MOVEM_PUSH_L(0x0302);                                       // D1/A0-A1
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); vxm_flag_btst(RB(w_flow_flags + 1), 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06D8CA, 0x06D8DA);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); vxm_flag_btst(RB(w_option_flags), 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06D8D4, 0x06D8DA);
    RC_CYC(vxm_t_tst(EA_DN, 2)); nz_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06D8D8, 0x06D904);
    RC_LABEL(0x06D8DA);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = SOUND_SCRIPT_TABLE;
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[1] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_sound_channels;
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 29; nz_l(29);
    RC_LABEL(0x06D8EC);
    RC_CYC(vxm_t_tst(EA_IND, 2)); nz_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x06D8EE, 0x06D8F8);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 8;
    RC_DBRA(1, 0x06D8F2, 0x06D8EC);
    RC_BRA_FWD(0x06D8F6, 0x06D904);
    RC_LABEL(0x06D8F8);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); WW(CPU.a[0], 0x8000); nz_w(0x8000);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; WW(CPU.a[0] + 2, v); nz_w(v); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); WL(CPU.a[0] + 4, CPU.a[1]); nz_l(CPU.a[1]);
    RC_LABEL(0x06D904);
    RC_MOVEM_POP_L(0x0302);
    RC_STANDIN_RTS();
}

// The driver's per-vertical-blank step. The stand-in advances no script and programs no
// voice; the interrupt handler's callers only need it called. It may change D0-D4, D6,
// D7 and A0-A3, and changes none.
RC_ROUTINE(0x06CDF8, rc_sound_frame) {
    vxm_standin_record(0x06CDF8);
    RC_STANDIN_RTS();
}

// Keys off all eight voices (chip registers 1, 5, ... 29 := 0) and clears the music word
// and the seven voice slots. Every register kept.
RC_ROUTINE(0x06D822, rc_sound_stop_all) {
    vxm_standin_record(0x06D822);
    for (uint32_t reg = 1; reg <= 29; reg += 4) {
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(0x300000, reg);
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(0x300002, 0);
    }
    for (uint32_t a = w_music_word; a < w_music_word + 16; a += 2) {
        RC_CYC(vxm_t_clr(EA_POSTINC, 2)); WW(a, 0);
    }
    RC_STANDIN_RTS();
}

// A sound holds at most two voices: when two or more voices 1-7 already play the effect
// D0.w / 4, the second of them in voice order is keyed off and freed; then the script
// starts as with rc_sound_script_start (the same attract-mode rule and first free
// channel). Every register kept.
RC_ROUTINE(0x06D7C8, rc_sound_play) {
    vxm_standin_record(0x06D7C8);
    RC_MOVEM_PUSH_L(0x0306);                                       // D1-D2/A0-A1
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_voice_slots;
    RC_CYC(VXM_T_MOVEQ); CPU.d[2] = 0; nz_l(0);                    // matches so far
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 1; nz_l(1);                    // voice number
    RC_LABEL(0x06D7D4);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    {
        const uint32_t slot = RW(CPU.a[0]);
        nz_w(slot);
        if ((slot & 0x8000) && ((slot & 0xFF) * 4 & 0xFFFF) == (CPU.d[0] & 0xFFFF)) {
            RC_CYC(vxm_t_addq(EA_DN, 2)); CPU.d[2] += 1;
            if (CPU.d[2] == 2) {
                RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(0x300000, 4 * CPU.d[1] + 1);
                RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(0x300002, 0);
                RC_CYC(vxm_t_clr(EA_IND, 2)); WW(CPU.a[0], 0);
                goto L_0x06D7F6;
            }
        }
    }
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 2;
    RC_CYC(vxm_t_addq(EA_DN, 2)); CPU.d[1] += 1;
    RC_CYC(vxm_t_cmp(EA_IMM, 2)); vxm_flags_sub(8, CPU.d[1], 2, 0);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x06D7F0, 0x06D7D4);
    RC_LABEL(0x06D7F6);
    // The channel claim of the script start.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); vxm_flag_btst(RB(w_flow_flags + 1), 7);
    if (!vxm_cond(CC_EQ)) {
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); vxm_flag_btst(RB(w_option_flags), 3);
        if (!vxm_cond(CC_EQ) && (CPU.d[0] & 0xFFFF) != 0) goto L_0x06D81C;
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = SOUND_SCRIPT_TABLE;
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[1] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_sound_channels;
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 29; nz_l(29);
    RC_LABEL(0x06D80A);
    RC_CYC(vxm_t_tst(EA_IND, 2)); nz_w(RW(CPU.a[0]));
    if (!vxm_cond(CC_PL)) {
        RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 8;
        RC_DBRA(1, 0x06D810, 0x06D80A);
        goto L_0x06D81C;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); WW(CPU.a[0], 0x8000);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; WW(CPU.a[0] + 2, v); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); WL(CPU.a[0] + 4, CPU.a[1]);
    RC_LABEL(0x06D81C);
    RC_MOVEM_POP_L(0x0306);
    RC_STANDIN_RTS();
}
