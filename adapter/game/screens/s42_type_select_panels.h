// The players' panels of the type-selection screen: each player's fields, and the
// instruction sequences of the panels' slides and sprites that make no call (the calls
// themselves stand in the screen's routine). The panel code of the two players is laid
// out alike, player 2's first; a panel's addresses count from its base.
#pragma once
#include <cstdint>

#include "vxm_rc.h"
#include "vxm_wram.h"

namespace vxm_s42 {

// select_state bits.
constexpr uint32_t S_FIRST_P2 = 0, S_VARIANT = 1, S_OPTION = 2, S_VARIANT_MOVE = 3, S_OPTION_MOVE = 4;
constexpr uint32_t S_SLIDE_IN = 5, S_SLIDE_OUT = 6, S_CONFIRMED = 7;

struct Panel {
    uint32_t base;                       // the panel code's first address
    uint32_t exit_base;                  // the exit animation's
    uint32_t state;                      // select_state byte
    uint32_t first_addr, first_bit;      // the first-frame flag
    uint32_t mode_bit, done;             // skipped while out of the game or done
    uint32_t type_phase, variant_result, option_result, record30;
    uint32_t cursor, dirs, buttons;
    uint32_t vprog, vstep, vtarget, frame, fstep;
    uint32_t oprog, ostep, otarget, oanim;
    uint32_t in_a, in_b;                 // bits of +161
    uint32_t out_a, out_b, out_c, out_d; // bits of +160
    uint32_t exit_a, exit_b;             // bits of +161
    uint32_t t1, t1_speed;               // timing word 1
    uint32_t xv, xv_speed, xf, xf_speed;
    uint32_t t2, t2_speed, t2_dir;       // timing word 2
    uint32_t yo, yo_speed, yo_dir, xo, xo_speed;
    // Sprite y positions and the player's attribute tables of sprites 4, 6 and 7.
    uint32_t y1, y2, y_frame, y_piece, y_option;
    uint32_t attr4, attr6, attr7;
};

constexpr uint32_t kSlideIns = 161, kSlideOuts = 160;

constexpr Panel kPanel2 = {0x0468C0, 0x047400, w_player2 + 61, w_player2 + 61, S_FIRST_P2, 5, 23,
                           w_p2_type_phase, w_p2_type, w_p2_type_option, w_player2 + 30,
                           52, 113, w_raw_controls + 2,
                           36, 40, 44, 170, 174, 90, 94, 98, 190,
                           0, 1, 0, 1, 2, 3, 4, 5,
                           140, 155, 144, 157, 180, 183, 148, 163, 16, 152, 165, 16, 196, 193,
                           0x3280 - 0x400, 0x3580, 0x1F00, 0x2300, 0x3480 - 0x400,
                           0x048408, 0x048456, 0x0483D4};
constexpr Panel kPanel1 = {0x046E60, 0x047500, w_player1 + 61, w_type_sequence + 0, 1, 4, 22,
                           w_p1_type_phase, w_p1_type, w_p1_type_option, w_player1 + 30,
                           48, 112, w_raw_controls,
                           34, 38, 42, 168, 172, 88, 92, 96, 188,
                           2, 3, 4, 5, 6, 7, 6, 7,
                           138, 154, 142, 156, 178, 182, 146, 162, 48, 150, 164, 48, 194, 192,
                           0x0180, 0x0880, 0x0D00, 0x1100, 0x0380,
                           0x0483EE, 0x04843C, 0x0483BA};
// Player 2's panel runs first, in the exits as in the panels.
constexpr const Panel* kPanels[2] = {&kPanel2, &kPanel1};

// The panel tables (words, indexed by byte offsets).
constexpr uint32_t T_CURSOR_LABELS = 0x048330, T_OPTION_LABELS = 0x048336;
constexpr uint32_t T_CODES_7 = 0x048352, T_CODES_4 = 0x04836C, T_CODES_5 = 0x048386, T_CODES_6 = 0x0483A0;
constexpr uint32_t T_ATTRS_5 = 0x048422, T_PIECE_CODES = 0x048470, T_PIECE_X = 0x048478;
constexpr uint32_t T_OPTION_PICTURES = 0x0484DA, T_OPTION_ANIMS = 0x0484EA, T_OPTION_LISTS = 0x04851A;

// Record fields the sprites read.
constexpr uint32_t kK = 20, kN = 176;

// Panel phases, as the sprite codes of sprites 1, 10 and 13 and the offsets differ.
enum PanelPhase { PH_SLIDE_IN, PH_VARIANT, PH_SLIDE_OUT, PH_OPTION, PH_EXIT };

inline void ld_imm(int r, uint32_t v) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(r, v); }
inline void ld_rec(int r, uint32_t off) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); const uint32_t v = RW(CPU.a[6] + off); move_w(r, v);
}
inline void add_rec(int r, uint32_t off) {
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(r, RW(CPU.a[6] + off));
}
inline void add_imm(int r, uint32_t v) { RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(r, v); }
// MOVE.W index,D0 (a record word or an absolute word) ; LEA table(PC),A0 ; MOVE.W 0(A0,D0.W),Dr
inline void ld_table_rec(int r, uint32_t table, uint32_t index_off) {
    ld_rec(0, index_off);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = table;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(r, v);
}
inline void ld_table_d0(int r, uint32_t table) {
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = table;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(r, v);
}
// MOVE.W (option).L,D0 ; ADD.W D0,D0 (and ADD.W D0,D0 ADD.W D0,D0 for 8 x option)
inline void option_index(const Panel& p, int shifts) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); const uint32_t v = RW(p.option_result); move_w(0, v);
    for (int i = 0; i < shifts; ++i) { RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]); }
}

// D1-D5 of panel sprite `id` (1-13) in phase `ph` of player p, A6 = the record.
inline void panel_sprite_regs(const Panel& p, int id, PanelPhase ph) {
    const bool rest_v = ph == PH_VARIANT, rest_o = ph == PH_OPTION;
    switch (id) {
        case 1:
            ld_imm(1, 0x0030);
            if (ph == PH_VARIANT) {
                // The direction box follows the held direction: up wins over down.
                RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); const uint32_t b = RW(p.buttons); move_w_nf(0, b);
                RC_CYC(vxm_t_btst_dn(true));
                (void)RC_BCC_FOLDED(false);   // charged as not taken, whichever bit is held
                ld_imm(2, (b & 0x0100) ? 0x76BD : (b & 0x0200) ? 0x76B7 : 0x76A5);
            } else {
                ld_imm(2, 0x76A5);
            }
            ld_imm(3, 0x0580);
            if (!rest_v) add_rec(3, p.xv);
            ld_imm(4, p.y1);
            ld_imm(5, 0x0302);
            break;
        case 2:
            ld_imm(1, 0x0830);
            ld_rec(0, p.cursor);
            RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
            ld_table_d0(2, T_CURSOR_LABELS);
            add_rec(2, kK);
            ld_imm(3, 0x0680);
            if (!rest_v) add_rec(3, p.xv);
            ld_imm(4, p.y2);
            ld_imm(5, 0x0201);
            break;
        case 3:
            ld_imm(1, 0x0030);
            ld_imm(2, 0x7753);
            if (rest_v) ld_imm(3, 0); else ld_rec(3, p.xf);
            ld_imm(4, p.y_frame);
            ld_imm(5, 0x0504);
            break;
        case 4: case 5: case 6: case 7: {
            const uint32_t attrs = id == 4 ? p.attr4 : id == 5 ? T_ATTRS_5 : id == 6 ? p.attr6 : p.attr7;
            const uint32_t codes = id == 4 ? T_CODES_4 : id == 5 ? T_CODES_5 : id == 6 ? T_CODES_6 : T_CODES_7;
            const uint32_t x = id == 6 ? 0x0100 : id == 7 ? 0x0D00 : 0x0700;
            ld_table_rec(1, attrs, p.frame);
            ld_table_d0(2, codes);
            ld_imm(3, x);
            if (!rest_v) add_rec(3, p.xf);
            ld_imm(4, p.y_piece);
            ld_imm(5, 0x0202);
            break;
        }
        case 8:
            ld_imm(1, 0x0E30);
            ld_table_rec(2, T_PIECE_CODES, kN);
            ld_rec(0, p.frame);
            ld_table_d0(3, T_PIECE_X);
            add_imm(3, 0x0600);
            if (!rest_v) add_rec(3, p.xf);
            ld_imm(4, p.y_frame);
            ld_imm(5, 0x0204);
            break;
        case 9:
            ld_imm(1, 0x0030);
            ld_imm(2, 0x7787);
            if (rest_o) ld_imm(3, 0); else ld_rec(3, p.xo);
            ld_imm(4, p.y_frame);
            ld_imm(5, 0x0504);
            break;
        case 10: case 11:
            if (id == 10) {
                ld_imm(1, 0x0030);
                if (ph == PH_OPTION) {
                    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); const uint32_t b = RW(p.buttons); move_w_nf(0, b);
                    RC_CYC(vxm_t_btst_dn(true));
                    (void)RC_BCC_FOLDED(false);   // charged as not taken, whichever bit is held
                    ld_imm(2, (b & 0x0400) ? 0x76AB : (b & 0x0800) ? 0x76B1 : 0x76A5);
                } else {
                    ld_imm(2, 0x76A5);
                }
                ld_imm(3, 0x0580);
                ld_imm(5, 0x0302);
            } else {
                ld_imm(1, 0x0630);
                option_index(p, 1);
                ld_table_d0(2, T_OPTION_LABELS);
                add_rec(2, kK);
                ld_imm(3, 0x0880);
                ld_imm(5, 0x0102);
            }
            ld_imm(4, p.y_option);
            if (!rest_o) add_rec(4, p.yo);
            break;
        case 12: case 13:
            ld_imm(1, 0x0E30);
            if (id == 13 && ph == PH_OPTION && (RB(p.state) >> S_OPTION_MOVE & 1)) {
                // During a change: the option's animation list at its offset.
                option_index(p, 2);
                RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = T_OPTION_LISTS;
                RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
                ld_rec(0, p.oanim);
                RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(2, v); }
            } else {
                option_index(p, 3);
                add_rec(0, kN);
                ld_table_d0(2, id == 12 ? T_OPTION_PICTURES : T_OPTION_ANIMS);
            }
            if (id == 12) {
                if (rest_o) ld_imm(3, 0); else ld_rec(3, p.xo);
            } else {
                ld_imm(3, 0x0C00);
                if (!rest_o) add_rec(3, p.xo);
            }
            ld_imm(4, p.y_frame);
            ld_imm(5, id == 12 ? 0x0504 : 0x0204);
            break;
    }
}

// Slide steps around their velocity call: the speed byte and direction into D0 and D1
// (MOVEQ #0,D0 ; MOVE.B speed(A6),D0 ; MOVEQ #dir,D1), then the component off or onto
// the word and the speed down or up by 4 (SUB.W/ADD.W Dn,word(A6) ; SUBQ.B/ADDQ.B
// #4,speed(A6)); the flags are the speed's.
inline void slide_args(uint32_t speed, uint32_t dir) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); { const uint32_t v = RB(CPU.a[6] + speed); move_b_nf(0, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(1, dir);
}
inline int component(uint32_t dir) { return dir == 32 ? 2 : 3; }
// Returns the speed byte after the step.
inline uint32_t slide_in_step(uint32_t word, uint32_t speed, uint32_t dir) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    sub_w_m(CPU.a[6] + word, CPU.d[component(dir)]);
    RC_CYC(vxm_t_addq(EA_D16, 1));
    subq_b_m(CPU.a[6] + speed, 4);
    return RB(CPU.a[6] + speed);
}
inline uint32_t slide_out_step(uint32_t word, uint32_t speed, uint32_t dir) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + word, CPU.d[component(dir)]);
    RC_CYC(vxm_t_addq(EA_D16, 1));
    addq_b_m(CPU.a[6] + speed, 4);
    return RB(CPU.a[6] + speed);
}

// BTST, BSET, BCLR #n on a byte; the tests return the bit.
inline bool bit_test(uint32_t a, uint32_t bit, VxmEa ea) {
    RC_CYC(vxm_t_btst_mem(ea, true)); btst_b(RB(a), bit); return !CPU.flag_z;
}
inline void bit_set(uint32_t a, uint32_t bit, VxmEa ea) {
    RC_CYC(vxm_t_bset_mem(ea, true)); bset_b_m(a, bit);
}
inline void bit_clr(uint32_t a, uint32_t bit, VxmEa ea) {
    RC_CYC(vxm_t_bset_mem(ea, true)); bclr_b_m(a, bit);
}
// CMPI.B #v,speed(A6) ; BNE.S: whether the speed byte holds v.
inline bool speed_is(uint32_t speed, uint32_t v) {
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + speed), v); return !RC_BCC_FOLDED(!CPU.flag_z);
}

// The sprite orders of the phases.
constexpr int kSlideInOrder[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kVariantOrder[] = {3, 1, 2, 4, 5, 6, 7, 8};
constexpr int kSlideOutOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int kOptionOrder[] = {9, 10, 11, 12, 13};

}  // namespace vxm_s42

namespace vxm_s42 {
// BTST #n and a branch over code run only while the bit is set (BEQ.S over it): the
// bit, with the branch's cost.
inline bool while_set(uint32_t a, uint32_t bit, VxmEa ea) {
    const bool set = bit_test(a, bit, ea);
    RC_BCC_FOLDED(!set);
    return set;
}
}  // namespace vxm_s42
