// Stand-ins for the palette engine's routines, until they are translated. Each keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {
constexpr uint32_t DEFAULT_BLOCKS = 0x0F7800;  // 64 blocks of 16 colours, groups 0 and 1
constexpr uint32_t DEFAULT_BANKS = 0x0F8000;   // 64 banks of 512 bytes, colours 0-15 used
}  // namespace

// Loads all 128 blocks of w_palette_buf from the default sources, ends any fade and the
// colour rotation and marks all four groups dirty (in place of the four marking calls).
// Changes D0-D3 and A0-A3.
RC_ROUTINE(0x0496E0, rc_palette_load_default) {
    vxm_standin_record(0x0496E0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = DEFAULT_BLOCKS;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = DEFAULT_BANKS;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = w_palette_buf;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[3] = w_palette_buf + 0x800;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[0], 63); nz_w(63);
    RC_LABEL(0x0496FC);
    for (int i = 0; i < 8; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; WL(CPU.a[2], v); CPU.a[2] += 4;
    }
    for (int i = 0; i < 8; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; WL(CPU.a[3], v); CPU.a[3] += 4;
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 480;
    RC_DBRA(0, 0x04971E, 0x0496FC);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_fade, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_palette_rotate, 0);
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 0xFFFFFFFF; nz_l(CPU.d[1]);
    for (uint32_t g = 0; g < 4; ++g) {
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); WL(w_palette_dirty + 4 * g, CPU.d[1]);
    }
    RC_STANDIN_RTS();
}

// Only the countdown of the fire-hold word; no fade, pulse or rotation.
RC_ROUTINE(0x0490D4, rc_fade_step) {
    vxm_standin_record(0x0490D4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2));
    if (const uint32_t v = RW(w_bullet_hold_timer)) {
        RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(w_bullet_hold_timer, v - 1);
    }
    RC_STANDIN_RTS();
}

// The blocking fade to black: 113 passes of frame end and fade step, then the buffer
// black with four more frame ends, 117 in all. Returns D0 = 0 and A0 = 0x048BFE, every
// other register as at entry.
RC_ROUTINE(0x048E74, rc_fade_to_black_wait) {
    vxm_standin_record(0x048E74);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x048BFE;
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 112;
    RC_MOVEM_PUSH_L(0x7FFF);                                       // D0-D7/A0-A6; D0 counts
    RC_LABEL(0x048E84);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[7], CPU.d[0]);
    RC_JSR_L(0x048E8C, rc_frame_sync);
    RC_JSR_L(0x048E92, rc_fade_step);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); CPU.d[0] = RL(CPU.a[7]);
    RC_DBRA(0, 0x048E94, 0x048E84);
    for (uint32_t a = w_palette_buf; a < w_palette_buf + 0x1000; a += 4) WL(a, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_fade, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_palette_rotate, 0);
    for (uint32_t g = 0; g < 4; ++g) WL(w_palette_dirty + 4 * g, 0xFFFFFFFF);
    RC_JSR_L(0x048EA2, rc_frame_sync);
    RC_JSR_L(0x048EA8, rc_frame_sync);
    RC_JSR_L(0x048EAE, rc_frame_sync);
    RC_JSR_L(0x048EB4, rc_frame_sync);
    RC_MOVEM_POP_L(0x7FFF);
    RC_STANDIN_RTS();
}

namespace {

// The marking of rc_palette_mark_dirty for the PaletteRange in D0: count (bits 31-16)
// blocks from block (bits 11-10, bits 9-5) on, across the four mask longs; a count of 0
// clears the first long. Leaves D1-D3 and A1 changed as that routine does.
void mark_dirty_d0() {
    const uint32_t group = (CPU.d[0] >> 10) & 3;
    CPU.a[1] = w_palette_dirty + 4 * group;
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); CPU.d[1] = RL(CPU.a[1]);
    CPU.d[2] = (CPU.d[0] >> 5) & 31;
    CPU.d[3] = CPU.d[0] >> 16;
    if ((int16_t)(uint16_t)(CPU.d[3] - 1) < 0) {
        RC_CYC(vxm_t_clr(EA_IND, 4)); WL(CPU.a[1], 0);
        return;
    }
    for (uint32_t n = CPU.d[3]; n > 0; --n) {
        RC_CYC(vxm_t_bset_dn(false)); CPU.d[1] |= 1u << CPU.d[2];
        RC_CYC(vxm_t_addq(EA_DN, 2)); CPU.d[2] += 1;
        if (CPU.d[2] == 32) {
            RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(CPU.a[1], CPU.d[1]); CPU.a[1] += 4;
            RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); CPU.d[1] = RL(CPU.a[1]);
            CPU.d[2] = 0;
        }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[1], CPU.d[1]);
}

// The loaders' first step: D0.w := the fade type; true while a rebuilding fade (type
// 0x18 or more) runs, and the loader then returns.
bool rebuilding_fade() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); rc_set_w(CPU.d[0], RW(w_fade));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); vxm_flags_sub(0x18, CPU.d[0], 2, 0);
    return !vxm_cond(CC_CS);
}

// Fade map entry c (the word at +2 + 2c) for c = 1..31.
void fade_map_fill(uint32_t (*entry)(uint32_t c)) {
    for (uint32_t c = 1; c < 32; ++c) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); WW(w_fade + 2 + 2 * c, entry(c));
    }
}

}  // namespace

// A0 = PaletteLoadDesc: unless a fade of type 0x18 or more runs, marks the range and
// copies its blocks from the source into w_palette_buf. D0-D3, A0 (past the colours) and
// A1 (past the last block) change; when skipped only D0.w (the fade type).
RC_ROUTINE(0x049034, rc_palette_load) {
    vxm_standin_record(0x049034);
    if (rebuilding_fade()) RC_STANDIN_RTS();
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); CPU.d[0] = RL(CPU.a[0]); CPU.a[0] += 4;
    mark_dirty_d0();
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = w_palette_buf + rc_sx_w(CPU.d[0]);
    for (uint32_t n = CPU.d[0] >> 16; n > 0; --n)
        for (int i = 0; i < 8; ++i) {
            RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
            const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; WL(CPU.a[1], v); CPU.a[1] += 4;
        }
    RC_STANDIN_RTS();
}

// A0 = PaletteFillDesc: as rc_palette_load, every colour of the blocks := the word at
// A0 + 4 (A0 is left there).
RC_ROUTINE(0x04906A, rc_palette_fill) {
    vxm_standin_record(0x04906A);
    if (rebuilding_fade()) RC_STANDIN_RTS();
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); CPU.d[0] = RL(CPU.a[0]); CPU.a[0] += 4;
    mark_dirty_d0();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); { const uint32_t c = RW(CPU.a[0]); CPU.d[1] = c << 16 | c; }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = w_palette_buf + rc_sx_w(CPU.d[0]);
    for (uint32_t n = CPU.d[0] >> 16; n > 0; --n)
        for (int i = 0; i < 8; ++i) {
            RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(CPU.a[1], CPU.d[1]); CPU.a[1] += 4;
        }
    RC_STANDIN_RTS();
}

// Type 0x08 with idle test: only while no fade runs, long 0x00080000 at +0, map entry c
// := (c - 1) x 0x100, the source := A0, pace := 0, Z set; otherwise nothing, Z clear.
RC_ROUTINE(0x048F58, rc_fade_start_08) {
    vxm_standin_record(0x048F58);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); nz_w(RW(w_fade));
    if (!vxm_cond(CC_EQ)) RC_STANDIN_RTS();
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_fade;
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); WL(w_fade, 0x00080000);
    fade_map_fill([](uint32_t c) { return (c - 1) * 0x100; });
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); WL(w_fade + 66, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); WW(w_fade + 70, 0);
    CPU.d[0] = 0; CPU.d[1] = 0; CPU.d[2] = 0; CPU.a[1] = w_fade + 72;
    CPU.flag_z = 1;
    RC_STANDIN_RTS();
}

// Type 0x10 with idle test: word 0x0010, map entries 0-31 := 0, source := A0, pace := 0.
RC_ROUTINE(0x048FCE, rc_fade_start_10) {
    vxm_standin_record(0x048FCE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); nz_w(RW(w_fade));
    if (!vxm_cond(CC_EQ)) RC_STANDIN_RTS();
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(w_fade, 0x0010);
    for (uint32_t k = 0; k < 16; ++k) { RC_CYC(vxm_t_clr(EA_POSTINC, 4)); WL(w_fade + 2 + 4 * k, 0); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); WL(w_fade + 66, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); WW(w_fade + 70, 0);
    CPU.d[0] = 0; CPU.a[1] = w_fade + 72;
    CPU.flag_z = 1;
    RC_STANDIN_RTS();
}

// Type 0x14 with idle test: word 0x0014, map entries 0-31 := 0x1F00, source := A0,
// pace := 0.
RC_ROUTINE(0x049010, rc_fade_start_14) {
    vxm_standin_record(0x049010);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); nz_w(RW(w_fade));
    if (!vxm_cond(CC_EQ)) RC_STANDIN_RTS();
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(w_fade, 0x0014);
    CPU.d[1] = 0x1F001F00;
    for (uint32_t k = 0; k < 16; ++k) { RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(w_fade + 2 + 4 * k, CPU.d[1]); }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); WL(w_fade + 66, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); WW(w_fade + 70, 0);
    CPU.d[0] = 0; CPU.a[1] = w_fade + 72;
    CPU.flag_z = 1;
    RC_STANDIN_RTS();
}

// Type 0x1C without idle test, source 0x048BFE: long 0x001C0006, map entry c :=
// (c - 1) x 0x100, source, w_palette_rotate := 0. A0, A1, D0-D2 change.
RC_ROUTINE(0x048E48, rc_fade_start_1c) {
    vxm_standin_record(0x048E48);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x048BFE;
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); WL(w_fade, 0x001C0006);
    fade_map_fill([](uint32_t c) { return (c - 1) * 0x100; });
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); WL(w_fade + 66, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_palette_rotate, 0);
    CPU.d[0] = 0; CPU.d[1] = 0x1E00; CPU.d[2] = 0; CPU.a[1] = w_fade + 66;
    CPU.flag_z = 1;
    RC_STANDIN_RTS();
}

// Type 0x1C, the rising map, with the source A0: long 0x001C0106, map entry c :=
// (c + 1) x 0x100 for c = 1..30 and 0x1F00 for 31, source, w_palette_rotate := 0.
RC_ROUTINE(0x048EEC, rc_fade_start_1c_b_src) {
    vxm_standin_record(0x048EEC);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); WL(w_fade, 0x001C0106);
    fade_map_fill([](uint32_t c) { return c == 31 ? 0x1F00u : (c + 1) * 0x100; });
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); WL(w_fade + 66, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_palette_rotate, 0);
    CPU.d[0] = 0; CPU.d[1] = 0x1F00; CPU.d[2] = 0; CPU.a[1] = w_fade + 66;
    CPU.flag_z = 1;
    RC_STANDIN_RTS();
}
