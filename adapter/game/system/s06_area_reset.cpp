// The game-area resets: before a game or an attract demo the game flow wipes the play
// area of work RAM, the words from w_mode_bits up to the palette buffer (play variables,
// player records and pools, control bytes, objects, bullets, spawn block, view and
// pending scores). Everything below it (tasks, frame and interrupt variables, credits,
// scores, w_flow_flags, w_flow_state) and above it (palette buffer, 68000 stack) stays.
// Both keep D0 and A0; the final MOVE.L (A7)+,D0 leaves N and Z from it, V and C clear.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// MOVE.L D0,-(A7) ; MOVE.L A0,-(A7)
inline void save_d0_a0() {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.d[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.a[0]);
}

// MOVEA.L (A7)+,A0 ; MOVE.L (A7)+,D0
inline void restore_d0_a0() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(7, 4)));
}

// LEA start,A0 ; MOVE.W #words-1,D0
inline void clear_setup(uint32_t start, uint32_t count_m1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = start;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, count_m1);
}

// CLR.W (A0)+
inline void clear_word() {
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
}

// Words of the play area, and of its two parts that the split reset clears.
constexpr uint32_t PLAY_AREA_WORDS = (w_palette_buf - w_mode_bits) / 2;
constexpr uint32_t PLAY_VARIABLE_WORDS = (w_curtain - w_mode_bits) / 2;
constexpr uint32_t PLAYER_AREA_WORDS = (w_palette_buf - w_player1) / 2;
static_assert(PLAY_AREA_WORDS == 0x68A5 && PLAY_VARIABLE_WORDS == 271 && PLAYER_AREA_WORDS == 24115);

constexpr uint32_t BULLET_COUNT = 245;
constexpr uint32_t BULLET_SIZE = 64;

}  // namespace

// The whole play area, then every enemy-bullet record marked free (x word 0xFFFF).
// Game-flow states 0 and 4.
RC_ROUTINE(0x058238, rc_game_area_clear) {
    save_d0_a0();
    clear_setup(w_mode_bits, PLAY_AREA_WORDS - 1);
    RC_LABEL(0x058246);
    clear_word();
    RC_DBRA(0, 0x058248, 0x058246);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_bullets;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, BULLET_COUNT - 1);
    RC_LABEL(0x058256);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 6, 0xFFFF);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += BULLET_SIZE;
    RC_DBRA(0, 0x058260, 0x058256);
    restore_d0_a0();
    RC_RTS();
}

// The play area except the block between the play variables and the player records
// (the block curtain), which the attract demo keeps; the bullet records stay all zero.
RC_ROUTINE(0x05826A, rc_game_area_clear_split) {
    save_d0_a0();
    clear_setup(w_mode_bits, PLAY_VARIABLE_WORDS - 1);
    RC_LABEL(0x058278);
    clear_word();
    RC_DBRA(0, 0x05827A, 0x058278);
    clear_setup(w_player1, PLAYER_AREA_WORDS - 1);
    RC_LABEL(0x058288);
    clear_word();
    RC_DBRA(0, 0x05828A, 0x058288);
    restore_d0_a0();
    RC_RTS();
}
