// One player's ship for the current pass: the two overlay animations around it, the
// composite pictures of its loss sequence (status bit 8), its own sprite and its engine
// exhaust. Only the record's animation counters change: byte +38 (6, 4, 2, 0, moved by
// whichever overlay is drawn), byte +39 (the 64 x 48 overlay's divider), byte +58 (the
// exhaust frame of types 0 and 2) and byte +59 (type 1's).
//
// The exhaust has an entry of its own (rc_ship_exhaust_draw), used by the scene object that carries
// both ships through a scene; while such a scene holds the players (w_players_held
// non-zero) the ship's own sprite is left out and the exhaust goes to staging list A.
//
// The exhaust of types 0 and 2 and the composite pictures other than the plain central
// picture sit after the exhaust's last list table, from 0x058EB8 on: the fixed entries
// and tables between 0x058C2C and there leave them no room.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FLOW_STATE_TYPE_SELECT = 11;
constexpr uint32_t COMPOSITE_ATTR = 0x1430;
constexpr uint32_t FLIP_X = 8, FLIP_Y = 4;
constexpr uint32_t EXHAUST_ATTR = 0x0930, EXHAUST_T1_ATTR = 0x1630;
constexpr uint32_t SIZE_64X64 = 0x0404, SIZE_64X48 = 0x0403, SIZE_32X32 = 0x0202;
constexpr uint32_t SIZE_16X32 = 0x0102, SIZE_16X48 = 0x0103, SIZE_32X64 = 0x0204, SIZE_16X64 = 0x0104;
constexpr uint32_t DOWN_CONTROL_BIT = 1;

// Composite code ranges.
constexpr uint32_t CODE_PAIR = 0x7B55, CODE_BEAMS16 = 0x7B89, CODE_QUAD_PAIR = 0x7C3A, CODE_COLUMN = 0x7CE2;
constexpr uint32_t PAIR_CODE = 0x7B86, QUAD_PAIR_CODE = 0x7C4A;

// MOVE.W d(A6),Dn
inline void field_w(int dn, uint32_t field) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    const uint32_t v = RW(CPU.a[6] + field);
    move_w(dn, v);
}

// MOVE.W #value,Dn
inline void imm_w(int dn, uint32_t value) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(dn, value);
}




// MOVE.W 28(A6),D7 ; ADD.W D7,D7 ; LEA table(PC),A0 ; MOVE.W 0(A0,D7.W),Dn: the word
// of a table by ship type.
inline void by_type(int dn, uint32_t table) {
    uint32_t& d7 = CPU.d[7];
    field_w(7, PlayerRecord::type);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, d7);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = table;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    const uint32_t v = RW(CPU.a[0] + rc_sx_w(d7));
    move_w(dn, v);
}

// MOVEQ #0,D6 ; MOVE.B 38(A6),D6 ; LEA table(PC),A0 ; MOVE.W 0(A0,D6.W),D2: the overlay
// code of the current frame.
inline void overlay_code(uint32_t table) {
    uint32_t& d6 = CPU.d[6];
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[6] + PlayerRecord::overlay_frame); move_b(6, v); }
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = table;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    const uint32_t v = RW(CPU.a[0] + rc_sx_w(d6));
    move_w(2, v);
}

// MOVE.W 6(A6),D3 ; SUBI.W #dx,D3 ; MOVE.W 8(A6),D4 ; SUBI.W #dy,D4
inline void corner(uint32_t dx, uint32_t dy) {
    field_w(3, PlayerRecord::x);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, dx);
    field_w(4, PlayerRecord::y);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, dy);
}

// SUBQ.B #n,d(A6): the counter byte stepped down; C set on a borrow, N on a negative.
inline void count_down(uint32_t field, uint32_t n) {
    RC_CYC(vxm_t_addq(EA_D16, 1));
    subq_b_m(CPU.a[6] + field, n);
}

// MOVE.B #value,d(A6)
inline void reload(uint32_t field, uint32_t value) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + field, value);
}

// TST.W (w_players_held).L: Z clear while a scene holds the players.
inline void test_players_held() { RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held)); }

// The same picture at the central point of the composite: MOVE.W 40(A6),D5 ;
// ADD.W 42(A6),D3 ; ADD.W 44(A6),D4 (D2 the code, D3/D4 the ship's x and y).
inline void central_point() {
    field_w(5, PlayerRecord::central_size);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + (PlayerRecord::central_dx)));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + (PlayerRecord::central_dy)));
}

}  // namespace

// Overlays (outside composite mode), composite pictures (in it), the ship's sprite and
// then, through rc_ship_exhaust_draw, the exhaust. A6 = PlayerRecord, D0.w = its status word as the
// caller read it (bits 7 and 8 are tested here), A4 = the player's control bytes.
RC_ROUTINE(0x058B32, rc_player_ship_draw) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 8);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x058B36, 0x058BEC);

    // The 64 x 64 overlay, on every pass.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058B3E, 0x058B86);
    by_type(1, OVERLAY64_ATTRS);
    overlay_code(OVERLAY64_CODES);
    corner(0x800, 0x800);
    imm_w(5, SIZE_64X64);
    count_down(PlayerRecord::overlay_frame, 2);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x058B74, 0x058B7C);
    reload(PlayerRecord::overlay_frame, 6);
    RC_LABEL(0x058B7C);
    RC_JSR_L(0x058B82, rc_sprite_add_regs);
    RC_BRA_FWD(0x058B82, 0x058C18);

    // The 64 x 48 overlay, on odd passes while requested; its frame moves on every
    // second of them, after the code is read.
    RC_LABEL(0x058B86);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::overlay48));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x058B8A, 0x058C18);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x058B96, 0x058C18);
    by_type(1, OVERLAY48_ATTRS);
    overlay_code(OVERLAY48_CODES);
    corner(0xA80, 0x600);
    count_down(PlayerRecord::overlay_divider, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x058BCA, 0x058BDE);
    reload(PlayerRecord::overlay_divider, 1);
    count_down(PlayerRecord::overlay_frame, 2);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x058BD6, 0x058BDE);
    reload(PlayerRecord::overlay_frame, 6);
    RC_LABEL(0x058BDE);
    imm_w(5, SIZE_64X48);
    RC_JSR_L(0x058BE8, rc_sprite_add_regs);
    RC_BRA_FWD(0x058BE8, 0x058C18);

    // Composite mode: a negative code draws nothing; codes below 0x7B55 the central
    // picture alone, then the ship; the others go to the composite block.
    RC_LABEL(0x058BEC);
    field_w(2, PlayerRecord::central_code);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x058BF0, 0x058C2C);
    imm_w(1, COMPOSITE_ATTR);
    field_w(3, PlayerRecord::x);
    field_w(4, PlayerRecord::y);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], CODE_PAIR);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x058C02, 0x058F4C);
    RC_LABEL(0x058C06);
    central_point();
    RC_JSR_L(0x058C18, rc_sprite_add_regs);

    // The ship's own sprite, unless a scene holds the players; then the exhaust.
    RC_LABEL(0x058C18);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::code));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058C1C, 0x058C2C);
    test_players_held();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058C24, 0x058C2C);
    RC_JSR_L(0x058C2C, rc_sprite_add_obj);
    RC_LABEL(0x058C2C);
    RC_TAIL(0, rc_ship_exhaust_draw);

    // ---- the composite block, codes 0x7B55-0x7FFF (D1 = 0x1430, D2 = the code, D3/D4 =
    // the ship's x and y) ---------------------------------------------------------------
    RC_LABEL(0x058F4C);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], CODE_BEAMS16);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x058F50, 0x058FB4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], CODE_QUAD_PAIR);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x058F56, 0x058F7E);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], CODE_COLUMN);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x058F5C, 0x058FEC);

    // 0x7CE2 and above: four copies downwards from the y held in word +44.
    field_w(5, PlayerRecord::central_size);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + (PlayerRecord::central_dx)));
    field_w(4, PlayerRecord::central_dy);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x058F6E);
    RC_JSR_L(0x058F74, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1000);
    RC_DBRA(7, 0x058F78, 0x058F6E);
    RC_RTS();

    // 0x7B89-0x7C39: beam columns of four 16 x 48 cells above and four below the ship,
    // then the central picture.
    RC_LABEL(0x058F7E);
    field_w(2, PlayerRecord::beam_code);
    imm_w(5, SIZE_16X48);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1C00);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x058F90);
    RC_JSR_L(0x058F96, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0xC00);
    RC_DBRA(7, 0x058F9A, 0x058F90);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x5C00);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x058FA4);
    RC_JSR_L(0x058FAA, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0xC00);
    RC_DBRA(7, 0x058FAE, 0x058FA4);
    RC_BRA_FWD(0x058FB2, 0x058FDC);

    // 0x7B55-0x7B88: a 16 x 48 cell above the ship and one below it flipped, then the
    // central picture.
    RC_LABEL(0x058FB4);
    imm_w(2, PAIR_CODE);
    imm_w(5, SIZE_16X48);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1A00);
    RC_JSR_L(0x058FCA, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x2800);
    imm_w(1, COMPOSITE_ATTR + FLIP_Y);
    RC_JSR_L(0x058FD8, rc_sprite_add_regs);
    imm_w(1, COMPOSITE_ATTR);
    RC_LABEL(0x058FDC);
    field_w(2, PlayerRecord::central_code);
    field_w(3, PlayerRecord::x);
    field_w(4, PlayerRecord::y);
    RC_BRA_BACK(0x058FE8, 0x058C06);

    // 0x7C3A-0x7CE1: the quad, four copies of the central picture flipped round the
    // point at +42/+44.
    RC_LABEL(0x058FEC);
    central_point();
    RC_JSR_L(0x058FFE, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1000);
    imm_w(1, COMPOSITE_ATTR + FLIP_Y);
    RC_JSR_L(0x05900C, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x1000);
    imm_w(1, COMPOSITE_ATTR + FLIP_X + FLIP_Y);
    RC_JSR_L(0x05901A, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1000);
    imm_w(1, COMPOSITE_ATTR + FLIP_X);
    RC_JSR_L(0x059028, rc_sprite_add_regs);
    imm_w(1, COMPOSITE_ATTR);
    field_w(3, PlayerRecord::x);
    field_w(4, PlayerRecord::y);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], CODE_QUAD_PAIR);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059038, 0x059090);

    // 0x7C3A: a 32 x 64 pair beside the ship (the upper one flipped), then three 32 x 64
    // beam cells above and three below, the 64 pixels round the ship left to the pair.
    imm_w(2, QUAD_PAIR_CODE);
    imm_w(5, SIZE_32X64);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1000);
    imm_w(1, COMPOSITE_ATTR + FLIP_Y);
    RC_JSR_L(0x059054, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1000);
    imm_w(1, COMPOSITE_ATTR);
    RC_JSR_L(0x059062, rc_sprite_add_regs);
    field_w(2, PlayerRecord::beam_code);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x2000);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x05906C);
    RC_JSR_L(0x059072, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1000);
    RC_DBRA(7, 0x059076, 0x05906C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x6000);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x059080);
    RC_JSR_L(0x059086, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1000);
    RC_DBRA(7, 0x05908A, 0x059080);
    RC_RTS();

    // 0x7C3B-0x7CE1: beam columns of four 16 x 64 cells from y - 0x1000 upwards and four
    // from the ship's y downwards.
    RC_LABEL(0x059090);
    field_w(2, PlayerRecord::beam_code);
    imm_w(5, SIZE_16X64);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1000);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x0590A2);
    RC_JSR_L(0x0590A8, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1000);
    RC_DBRA(7, 0x0590AC, 0x0590A2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x5000);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x0590B6);
    RC_JSR_L(0x0590BC, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1000);
    RC_DBRA(7, 0x0590C0, 0x0590B6);
    RC_RTS();
}

// The exhaust: nothing in composite mode. Type 1 draws on odd passes only, from its own
// list by the signed bank, never flipped; types 0 and 2 flip it for banks 0 and up and
// take the large exhaust while the down control is held (never in the type selection).
// During a scene (w_players_held non-zero) the entry goes to staging list A.
RC_ROUTINE(0x058C2C, rc_ship_exhaust_draw) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d6 = CPU.d[6];
    uint32_t& d7 = CPU.d[7];
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6] + PlayerRecord::status), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058C30, 0x058C98);
    field_w(4, PlayerRecord::y);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x400);
    imm_w(1, EXHAUST_ATTR);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PlayerRecord::type), 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x058C44, 0x058EB8);

    // Type 1.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058C50, 0x058C98);
    imm_w(1, EXHAUST_T1_ATTR);
    field_w(0, PlayerRecord::bank);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); CPU.a[0] = RL(EXHAUST_T1_LISTS + rc_sx_w(d0));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[6] + PlayerRecord::exhaust_frame_t1); move_b(0, v); }
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(d0)); move_w(2, v); }
    field_w(3, PlayerRecord::x);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x280);
    imm_w(5, SIZE_32X32);
    test_players_held();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058C7C, 0x058C86);
    RC_JSR_L(0x058C84, rc_staging_a_add_regs);
    RC_BRA_FWD(0x058C84, 0x058C8C);
    RC_LABEL(0x058C86);
    RC_JSR_L(0x058C8C, rc_sprite_add_regs);
    RC_LABEL(0x058C8C);
    count_down(PlayerRecord::exhaust_frame_t1, 2);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x058C90, 0x058C98);
    reload(PlayerRecord::exhaust_frame_t1, 6);
    RC_LABEL(0x058C98);
    RC_RTS();

    // ---- types 0 and 2 (the type-1 lists lie between) ---------------------------------
    RC_LABEL(0x058EB8);
    field_w(7, PlayerRecord::type);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, d7);
    field_w(6, PlayerRecord::bank);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x058EC2, 0x058ECA);
    imm_w(1, EXHAUST_ATTR + FLIP_Y);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(6);
    RC_LABEL(0x058ECA);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(6, 2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), FLOW_STATE_TYPE_SELECT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058ED4, 0x058EFE);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[4]), DOWN_CONTROL_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058EDA, 0x058EFE);
    // The large exhaust.
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = EXHAUST_LARGE_X;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(d7)); move_w(3, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + (PlayerRecord::x)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);
    imm_w(5, SIZE_32X32);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = EXHAUST_LARGE_T0;
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(d7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058EF6, 0x058F1E);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = EXHAUST_LARGE_T2;
    RC_BRA_FWD(0x058EFC, 0x058F1E);
    // The small exhaust.
    RC_LABEL(0x058EFE);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = EXHAUST_SMALL_X;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(d7)); move_w(3, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + (PlayerRecord::x)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);
    imm_w(5, SIZE_16X32);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = EXHAUST_SMALL_T0;
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(d7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058F18, 0x058F1E);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = EXHAUST_SMALL_T2;
    // The list by the bank's magnitude (D6 = -4 x |bank|), the code by the frame byte.
    RC_LABEL(0x058F1E);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(d6));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[6] + PlayerRecord::exhaust_frame); move_b(0, v); }
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(d0)); move_w(2, v); }
    count_down(PlayerRecord::exhaust_frame, 2);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x058F30, 0x058F38);
    reload(PlayerRecord::exhaust_frame, 10);
    RC_LABEL(0x058F38);
    test_players_held();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058F3E, 0x058F46);
    RC_JMP_TAIL(rc_staging_a_add_regs);
    RC_LABEL(0x058F46);
    RC_JMP_TAIL(rc_sprite_add_regs);
}
