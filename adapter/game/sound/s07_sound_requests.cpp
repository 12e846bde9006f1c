// The sound requests of game code: start a sound's script in the first free of the 30
// channels, limit a sound to two voices first, stop one effect, silence every voice,
// fade the music out, key one voice off. They change the driver's channels, voice
// slots and fade bytes, and write the chip only to key voices off; stopping a voice
// never ends the script that started it.
//
// A sound number travels as D0.w = number x 4 and is compared with 4 x the effect
// number in a voice slot's low byte.
#include "s07_voice_program.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s07;

namespace {

// LSL.W #2,Dv ; ADDQ.W #1,Dv ; MOVE.W Dv,(port 0).L ; MOVE.W #0,(port 1).L ; CLR.W (A0):
// keys off voice Dv and frees its slot at A0.
inline void key_off_and_free(int v) {
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(v, 2);
    reg_add(v, 1);
    select_dn(v); data_imm(0);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
}

// MOVE.W (A0),Dt ; BPL.S next ; ANDI.W #$FF,Dt ; LSL.W #2,Dt ; CMP.W D0,Dt ; BNE.S next:
// whether the slot at A0 is busy with the effect of sound D0.w. The branch costs are the
// caller's, which knows whether it falls through.
inline bool slot_plays_sound(int t) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t w = RW(CPU.a[0]); move_w(t, w); }
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        return false;
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(t, 0xFF);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(t, 2);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[t], CPU.d[0]);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        return false;
    }
    return true;
}

// ADDQ.W #2,A0 ; ADDQ.W #1,Dv ; CMPI.W #8,Dv: the next voice of the scan; Z at its end.
inline void next_slot(int v) {
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 2;
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(v, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[v], 8);
}

}  // namespace

// Voice D0.w (0-7) keys off; D0.w becomes 4 x voice + 1, the register written.
RC_ROUTINE(0x06D716, rc_voice_key_off) {
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    reg_add(0, 1);
    select_dn(0);
    data_imm(0);
    RC_RTS();
}

// The music fade from the level of the current tune's descriptor (descriptor 0 when no
// tune has been started). Every register kept.
RC_ROUTINE(0x06D73C, rc_music_fade_start) {
    RC_MOVEM_PUSH_L(0x0101);                                       // D0/A0,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_music_fade_on, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t w = RW(w_music_word); move_w(0, w); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFF);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = VoiceDescriptorTable;
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 1));
    { const uint32_t level = RB(CPU.a[0] + 2); move_b_m(w_music_fade_level, level); }
    RC_MOVEM_POP_L(0x0101);
    RC_RTS();
}

// Keys off the first of voices 1-7 that plays the effect of sound D0.w and frees its
// slot; the script goes on. Every register kept.
RC_ROUTINE(0x06D782, rc_sound_stop) {
    RC_MOVEM_PUSH_L(0x0106);                                       // D1-D2/A0,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_voice_slots;
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_LABEL(0x06D78E);
    if (!slot_plays_sound(2)) goto L_0x06D7B2;
    key_off_and_free(1);
    RC_BRA_FWD(0x06D7B0, 0x06D7BC);
    RC_LABEL(0x06D7B2);
    next_slot(1);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x06D7BA, 0x06D78E);
    RC_LABEL(0x06D7BC);
    RC_MOVEM_POP_L(0x0106);
    RC_RTS();
}

// A sound holds at most two voices: when two or more already play its effect, the
// second of them in voice order is keyed off and freed. Then the script starts as
// rc_sound_script_start starts it. Every register kept.
RC_ROUTINE(0x06D7C8, rc_sound_play) {
    RC_MOVEM_PUSH_L(0x010E);                                       // D1-D3/A0,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_voice_slots;
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                    // voices found so far
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_LABEL(0x06D7D6);
    if (!slot_plays_sound(2)) goto L_0x06D802;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(3, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06D7EA, 0x06D802);
    key_off_and_free(1);
    RC_BRA_FWD(0x06D800, 0x06D80C);
    RC_LABEL(0x06D802);
    next_slot(1);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x06D80A, 0x06D7D6);
    RC_LABEL(0x06D80C);
    RC_MOVEM_POP_L(0x010E);
    RC_BRA_TAIL(rc_sound_script_start);                            // BRA.W
}

// Keys off voices 0-7 in order and clears the music word and the seven voice slots. The
// channels and the fade go on. Every register kept.
RC_ROUTINE(0x06D822, rc_sound_stop_all) {
    for (uint32_t reg = 1; reg <= 29; reg += 4) {
        select_imm(reg);
        data_imm(0);
    }
    for (uint32_t a = w_music_word; a < w_sound_channels; a += 4) {
        RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(a);
    }
    RC_RTS();
}

// Starts sound D0.w / 4 in the first free channel: status 0x8000, wait := the script's
// first word, pointer := the word after it; nothing when all 30 run. In attract mode with
// the silent-attract setting only sound 0 starts. Every register kept.
RC_ROUTINE(0x06D8BE, rc_sound_script_start) {
    RC_MOVEM_PUSH_L(0x0302);                                       // D1/A0-A1,-(A7)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags + 1), 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06D8CA, 0x06D8DA);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x06D8D4, 0x06D8DA);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x06D8D8, 0x06D904);
    RC_LABEL(0x06D8DA);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = SoundScriptTable;
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[1] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_sound_channels;
    RC_CYC(VXM_T_MOVEQ); moveq(1, 29);
    RC_LABEL(0x06D8EC);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x06D8EE, 0x06D8F8);
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 8;
    RC_DBRA(1, 0x06D8F2, 0x06D8EC);
    RC_BRA_FWD(0x06D8F6, 0x06D904);
    // The claim: no check point between the free test and these three writes.
    RC_LABEL(0x06D8F8);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0x8000);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w_m(CPU.a[0] + 2, v); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[0] + 4, CPU.a[1]);
    RC_LABEL(0x06D904);
    RC_MOVEM_POP_L(0x0302);
    RC_RTS();
}
