// The weapon programs of the three ship types and the shot initialisers they call. The
// player task's fire step jumps through the weapon table by the ship's variant; the
// program claims free records of its area of the player's shot list, fills them from the
// template of the weapon mode and level, plays the type's firing sound and ends in the
// player task's frame ending. The object pass of slot 55 takes the records over from
// there.
//
// A search walks the area with a DBRA counter: a search with counter D tests at most
// D + 1 records (or pairs). While w_fx_level is 0 the counter is capped, so that fewer
// records are searched on the busy setting. A full area cancels a running burst below
// the top weapon level.
#include "s11_player_task.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_PLAYER = 7;
constexpr uint32_t TOP_LEVEL = 4;
constexpr uint32_t BURST_BIT = 3;                  // of status byte +0
constexpr uint32_t PAIR_STRIDE = 2 * ShotRecord::size;
constexpr uint32_t SECOND_GROUP = 7 * ShotRecord::size;

// Template tables by mode, one template long per level.
constexpr uint32_t TEMPLATES_T0_M0 = 0x0069C8, TEMPLATES_T0_M1 = 0x006A04;
constexpr uint32_t TEMPLATES_T1_M0 = 0x0069DC, TEMPLATES_T1_M1 = 0x006A18;
constexpr uint32_t TEMPLATES_T2_M0 = 0x0069F0, TEMPLATES_T2_M1 = 0x006A2C;

// ShotTemplate and ShotRecord fields the initialisers name.
constexpr uint32_t SHOT_FRAME = 46, SHOT_ALT = 60, BURST_LEFT = 43, SHIP_DIR = 27;

// The areas of the three types: records 9, 22 and 14 of each player's list.
struct Area {
    uint32_t p1, p2;
};
constexpr Area AREA_T0{w_p1_shot_list + 9 * ShotRecord::size, w_p2_shot_list + 9 * ShotRecord::size};
constexpr Area AREA_T1{w_p1_shot_list + 22 * ShotRecord::size, w_p2_shot_list + 22 * ShotRecord::size};
constexpr Area AREA_T2{w_p1_shot_list + 14 * ShotRecord::size, w_p2_shot_list + 14 * ShotRecord::size};
static_assert(AREA_T0.p1 == 0x102EF6 && AREA_T1.p1 == 0x1030FE && AREA_T2.p2 == 0x10355E);

// ---- instruction forms -----------------------------------------------------------------

// MOVE.W #status,(A0)+
inline void claim(uint32_t status) {
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), status);
}
// MOVEA.L An,Am
inline void movea(int dst, int src) { RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[dst] = CPU.a[src]; }

// The common start: A0 := the area, A2 := the shot-count pointer, D7 := N, D0 := the
// level's offset in a template table; Z set for mode 0.
inline void start(const Area& area) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, area.p1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(2, RL(w_p1_shot_count_ptr));
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, area.p2);
        RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(2, RL(w_p2_shot_count_ptr));
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    move_w(7, RW(CPU.a[2]));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::level_a));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
}

// TST.W (w_fx_level).L ; BNE.S keep ; CMPI.W #limit,Dn ; BLS.S keep ; MOVEQ #limit,Dn
inline void cap_counter(int dn, uint32_t limit) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) { return; }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[dn], limit);
    if (RC_BCC_FOLDED(vxm_cond(CC_LS))) { return; }
    RC_CYC(VXM_T_MOVEQ); moveq(dn, limit);
}

// LEA table(PC),A1 ; MOVEA.L 0(A1,D0.W),A1: the level's template.
inline void template_of(uint32_t table) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, table);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(1, RL(CPU.a[1] + rc_sx_w(CPU.d[0])));
}

// loop: TST.W (A0) ; BPL.S found ; LEA 40(A0),A0 ; DBRA Dn,loop. True with A0 at the
// first free record; false with the counter run out (0xFFFF). `DbraAt` is the DBRA.
template <uint32_t DbraAt>
inline bool find_free(int dn) {
    for (;;) {
        RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
        if (RC_BCC_FOLDED(vxm_cond(CC_PL))) { return true; }
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + ShotRecord::size);
        if (!RC_DBRA_LOOPS(dn, DbraAt, DbraAt - 8)) return false;
    }
}

// loop: TST.W (A0) ; BMI.S busy ; TST.W 40(A0) ; BPL.S found ; busy: LEA 80(A0),A0 ;
// DBRA D7,loop: the first pair of free records.
template <uint32_t DbraAt>
inline bool find_free_pair() {
    for (;;) {
        RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
        if (!RC_BCC_FOLDED(vxm_cond(CC_MI))) {
            RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[0] + ShotRecord::size));
            if (RC_BCC_FOLDED(vxm_cond(CC_PL))) { return true; }
        }
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + PAIR_STRIDE);
        if (!RC_DBRA_LOOPS(7, DbraAt, DbraAt - 14)) return false;
    }
}

// A full area: below the top level the burst ends with it.
inline void burst_check() {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PlayerRecord::level_a), TOP_LEVEL);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) { return; }
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + BURST_LEFT);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                           // BCLR #3,(A6)
    const uint32_t v = RB(CPU.a[6]);
    btst_l(v, BURST_BIT);
    WB(CPU.a[6], v & ~(1u << BURST_BIT));
}

// The mode-nonzero search of every type: counter N + extra, capped at 5.
template <uint32_t DbraAt>
inline bool single_shot(uint32_t extra, uint32_t table) {
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, extra);
    cap_counter(7, 5);
    template_of(table);
    return find_free<DbraAt>(7);
}

}  // namespace

// ---- the weapon table --------------------------------------------------------------------

RC_ROUTINE(0x0069BC, rc_weapon_table_type0) { RC_BRA_TAIL(rc_player_shots_type0); }
RC_ROUTINE(0x0069C0, rc_weapon_table_type1) { RC_BRA_TAIL(rc_player_shots_type1); }
RC_ROUTINE(0x0069C4, rc_weapon_table_type2) { RC_BRA_TAIL(rc_player_shots_type2); }

// ---- the weapon programs -----------------------------------------------------------------

// Type 0: with mode 0 two groups, the second seven records up the area, each firing one
// shot (the second mirrored); the sound plays when either fired.
RC_ROUTINE(0x006A40, rc_player_shots_type0) {
    start(AREA_T0);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        template_of(TEMPLATES_T0_M0);
        movea(3, 1);
        RC_CYC(vxm_t_lea(EA_D16)); lea(4, CPU.a[0] + SECOND_GROUP);
        cap_counter(7, 3);
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
        if (find_free<0x006A9C>(7)) {
            claim(0x8000);
            RC_BSR(0x006AA8, rc_shot_init_b);
        }
        movea(0, 4);
        if (!find_free<0x006AC0>(6)) {
            burst_check();
            RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
            if (RC_BCC_FOLDED(vxm_cond(CC_MI))) {
                RC_BRA_FOLDED();
                RC_TAIL_CALL(vxm_player_frame_end);
            }
        } else {
            claim(0x8000);
            movea(1, 3);
            RC_BSR(0x006AD2, rc_shot_init_b_mirror);
        }
    } else {
        if (!single_shot<0x006A62>(2, TEMPLATES_T0_M1)) {
            burst_check();
            RC_BRA_FOLDED();
            RC_TAIL_CALL(vxm_player_frame_end);
        }
        claim(0x8000);
        RC_BSR(0x006A70, rc_shot_init);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x000C);
    RC_JSR_L(0x006B24, rc_sound_script_start);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(vxm_player_frame_end);
}

// Type 1: with mode 0 a pair of adjacent free records, the pair's two shots from the one
// template.
RC_ROUTINE(0x006B2A, rc_player_shots_type1) {
    start(AREA_T1);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        template_of(TEMPLATES_T1_M0);
        movea(3, 1);
        cap_counter(7, 3);
        if (!find_free_pair<0x006B80>()) {
            burst_check();
            RC_BRA_FOLDED();
            RC_TAIL_CALL(vxm_player_frame_end);
        }
        claim(0x8001);
        RC_BSR(0x006B8C, rc_shot_init_pair_a);
        movea(1, 3);
        claim(0x8001);
        RC_BSR(0x006B96, rc_shot_init_pair_b);
    } else {
        if (!single_shot<0x006B4C>(3, TEMPLATES_T1_M1)) {
            burst_check();
            RC_BRA_FOLDED();
            RC_TAIL_CALL(vxm_player_frame_end);
        }
        claim(0x8001);
        RC_BSR(0x006B5A, rc_shot_init);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0010);
    RC_JSR_L(0x006BFA, rc_sound_script_start);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(vxm_player_frame_end);
}

// Type 2: with mode 0 two free records of one window: the plain shot into the later one,
// the mirrored shot into the earlier; with only one free record nothing is written.
RC_ROUTINE(0x006C00, rc_player_shots_type2) {
    start(AREA_T2);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[7]);
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 1);
        cap_counter(7, 7);
        template_of(TEMPLATES_T2_M0);
        movea(3, 1);
        bool both = find_free<0x006C40>(7);
        if (both) {
            movea(4, 0);
            RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + ShotRecord::size);
            both = find_free<0x006C4E>(7);
        }
        if (!both) {
            burst_check();
            RC_BRA_FOLDED();
            RC_TAIL_CALL(vxm_player_frame_end);
        }
        claim(0x8002);
        RC_BSR(0x006C58, rc_shot_init);
        movea(0, 4);
        movea(1, 3);
        claim(0x8002);
        RC_BSR(0x006C62, rc_shot_init_mirror);
    } else {
        if (!single_shot<0x006C22>(3, TEMPLATES_T2_M1)) {
            burst_check();
            RC_BRA_FOLDED();
            RC_TAIL_CALL(vxm_player_frame_end);
        }
        claim(0x8002);
        RC_BSR(0x006C30, rc_shot_init);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0014);
    RC_JSR_L(0x006C6E, rc_sound_script_start);
    RC_BRA_FOLDED();
    RC_TAIL_CALL(vxm_player_frame_end);
}

// ---- the shot initialisers ---------------------------------------------------------------
//
// In: A0 = the record's +2 (its status just written), A1 = the template, A6 = the ship.
// Out: A0 = the next record, A1 = the template + 36, A2 = the frame table; D0-D2 changed.
// The record's +2..+39 are written in address order.

namespace {

enum class Frame { advance, keep };
enum class YSign { plus, minus };

// MOVEA.L (A1)+,A2 ; the attribute (MOVE.W (A1)+,(A0)+, or + 4 through D0) ; the code of
// the frame phase; the phase advanced for a leading shot.
inline void head(uint32_t attr_add, Frame frame) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(2, RL(CPU.a[1])); CPU.a[1] += 4;
    if (attr_add) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
        { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, attr_add);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);
    } else {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
        const uint32_t v = RW(rc_postinc(1, 2));
        move_w_m(rc_postinc(0, 2), v);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + SHOT_FRAME));
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[2] + rc_sx_w(CPU.d[0])); move_w_m(rc_postinc(0, 2), v); }
    if (frame == Frame::keep) return;
    // CMPI.W #4,D0 ; BNE.S next ; CLR.W 46(A6) ; BRA.S done ; next: ADDQ.W #2,46(A6)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 4);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + SHOT_FRAME);
        RC_BRA_FOLDED();
    } else {
        RC_CYC(vxm_t_addq(EA_D16, 2));
        add_w_m(CPU.a[6] + SHOT_FRAME, 2);
    }
}

// x and y from the ship and the template offsets (the y offset subtracted for the
// mirrored shots), then the 16 copied bytes and the speed byte.
inline void position_and_body(YSign y) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(1, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[6] + PlayerRecord::x));
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    if (y == YSign::plus) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
        { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(1, v); }
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[6] + PlayerRecord::y));
    } else {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PlayerRecord::y));
        RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));
        { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; sub_w(1, v); }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    for (int i = 0; i < 4; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        move_l_m(rc_postinc(0, 4), v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 1));
    const uint32_t v = RB(rc_postinc(1, 1));
    move_b_m(rc_postinc(0, 1), v);
}

// MOVE.B (A1)+,(A0)+: the template's direction.
inline void direction_copy() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 1));
    const uint32_t v = RB(rc_postinc(1, 1));
    move_b_m(rc_postinc(0, 1), v);
}
// MOVE.B D2,(A0)+
inline void direction_from_d2() {
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[2]);
}
// MOVE.B (A1)+,D2
inline void template_direction_to_d2() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    move_b(2, RB(rc_postinc(1, 1)));
}
// MOVE.W 32(A6),D1 ; LSR.W #1,D1: half the level.
inline void half_level_d1() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PlayerRecord::level_a));
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);
}

// +28 the level index, +29 the alternation (toggled first by a leading shot), +30 the
// ship's colour, +31 the mode, +32..+39 the template's last two longs.
inline void tail(bool toggle) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::mode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PlayerRecord::level_a));
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[1]);
    if (toggle) {
        RC_CYC(vxm_t_addi(EA_D16, 1));                              // EORI.B #1,60(A6)
        eori_b_m(CPU.a[6] + SHOT_ALT, 1);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1));
    { const uint32_t v = RB(CPU.a[6] + SHOT_ALT); move_b_m(rc_postinc(0, 1), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1));
    { const uint32_t v = RB(CPU.a[6] + PlayerRecord::attr); move_b_m(rc_postinc(0, 1), v); }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);
    for (int i = 0; i < 2; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        move_l_m(rc_postinc(0, 4), v);
    }
}

// The leading shot with the template as it is.
inline void plain_shot() {
    head(0, Frame::advance);
    position_and_body(YSign::plus);
    direction_copy();
    tail(true);
}

}  // namespace

RC_ROUTINE(0x007406, rc_shot_init) {
    plain_shot();
    RC_RTS();
}

// The same shot from its own entry: the first group of type 0.
RC_ROUTINE(0x007462, rc_shot_init_b) {
    plain_shot();
    RC_RTS();
}

// The second group of type 0: attribute + 4, mirrored y, direction 1.
RC_ROUTINE(0x0074BE, rc_shot_init_b_mirror) {
    head(4, Frame::keep);
    position_and_body(YSign::minus);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(1, 1);  // ADDQ.L #1,A1: past the direction
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);
    tail(false);
    RC_RTS();
}

// The first of a type-1 pair: leaning out (0xFE less half the level) while the ship
// moves in directions 0x28-0x7F.
RC_ROUTINE(0x0074F0, rc_shot_init_pair_a) {
    head(0, Frame::advance);
    position_and_body(YSign::plus);
    template_direction_to_d2();
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(1, RB(CPU.a[6] + SHIP_DIR));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x28);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LT))) {
        half_level_d1();
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(2, 0xFE);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(2, CPU.d[1]);
    }
    direction_from_d2();
    tail(true);
    RC_RTS();
}

// The second of a pair: mirrored y, leaning the other way (2 plus half the level) while
// the ship moves in directions 0x01-0x18.
RC_ROUTINE(0x00756C, rc_shot_init_pair_b) {
    head(0, Frame::keep);
    position_and_body(YSign::minus);
    template_direction_to_d2();
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(1, RB(CPU.a[6] + SHIP_DIR));
    bool lean = false;
    if (!RC_BCC_FOLDED(vxm_cond(CC_LE))) {
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x18);
        if (!RC_BCC_FOLDED(vxm_cond(CC_GT))) {
            lean = true;
        }
    }
    if (lean) {
        half_level_d1();
        RC_CYC(VXM_T_MOVEQ); moveq(2, 2);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(2, CPU.d[1]);
    }
    direction_from_d2();
    tail(false);
    RC_RTS();
}

// The earlier record of a type-2 window: mirrored y and direction.
RC_ROUTINE(0x0075B4, rc_shot_init_mirror) {
    head(0, Frame::keep);
    position_and_body(YSign::minus);
    template_direction_to_d2();
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(2);                                         // NEG.B D2
    direction_from_d2();
    tail(false);
    RC_RTS();
}
