// The player carrier: an object of the generic object task that brings the present
// players' ships into play. A carrier of fifteen staging sprites enters along a stage
// path with each carried ship in a bay beside it; once it has arrived every bay runs its
// own sequence (countdown, opening, slide, launch) and the launched ship flies off on
// its own. When no carried ship is left to launch the carrier moves on, and far enough
// off screen it switches the players' sub-records on, clears w_players_held (which hands
// the ships back to the players' own steps) and ends through the object task's end.
//
// Parts (32 bytes each, from A6): 0 the carrier M, 1 and 3 the bays B1 and B2, 2 and 4
// their ships (S = B + 32), 5 the animation part of the carrier's lights.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord fields.
constexpr uint32_t kCleared22 = 22, kInitLong24 = 24, kArrived = 36, kInitWord48 = 48;
// Offsets of the parts from part 0.
constexpr uint32_t kBay1 = 32, kShip1 = 64, kBay2 = 96, kShip2 = 128, kAnim = 160;
// Fields of every part.
constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kDir = 27;
// Bay fields. Byte +0: bit 0 the player is carried, bit 1 launched, bit 2 the slide began.
constexpr uint32_t kVariant4 = 16;    // word: the player's variant x 4
constexpr uint32_t kPlayerIndex = 18; // word: 0 player 1, else player 2
constexpr uint32_t kCountdown = 20;   // word
constexpr uint32_t kInListB = 22;     // word: the ship is drawn into staging list B
constexpr uint32_t kSlideDone = 28;   // word
constexpr uint32_t kOpenTimer = 30;   // word
// Ship fields.
constexpr uint32_t kStep = 16;        // word, then the long slide-script pointer
constexpr uint32_t kPosOut = 22;      // long: where the ship's position is copied
constexpr uint32_t kSavedStep = 26;   // word
constexpr uint32_t kOffsetX = 30;     // word: x offset from the carrier
// Animation part fields.
constexpr uint32_t kCounter1 = 2, kCode1 = 4, kCounter2 = 10, kCode2 = 12;

constexpr uint32_t kCarrierSound = 0x7C, kLaunchSound = 0x80;
constexpr uint32_t kShipDrop = 0x480;       // the ships' y distance from the carrier at the start
constexpr uint32_t kEndLow = 0x8C00, kEndHigh = 0xDBFF;
constexpr uint32_t kArrivalDir = 0x60;
constexpr uint32_t kBayOpen = 0x65B1;       // the bay's code once its opening has run
constexpr uint32_t kStaged = 0x8000;
constexpr uint32_t kSubRecordOn = 0x8000;
constexpr uint32_t kLaunchedFlight = 0x10;  // a launched ship's x loss per frame
constexpr uint32_t kFlareVariant4 = 4;      // variant 1 carries a flare beside the ship

// ---- StagingSpriteEntry writes through A0 -------------------------------------------
// The 68000 writes an entry with (A0)+ and never looks at the list's end. A full list
// (see s08_sprite_guard.h) takes nothing, and A0 stays where it is; costs and the other
// results are those of the writes.
bool entry_room = false;
uint32_t entry_at = 0;

inline void entry_begin() {
    entry_room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    entry_at = 0;
}
inline void entry_w(uint32_t v) {
    if (entry_room) move_w_m(CPU.a[0] + entry_at, v);
    else tst_w(v);
    entry_at += 2;
}
inline void entry_l(uint32_t v) {
    if (entry_room) move_l_m(CPU.a[0] + entry_at, v);
    else tst_l(v);
    entry_at += 4;
}
inline void entry_end() {
    if (entry_room) CPU.a[0] += entry_at;
}

// One carrier sprite: MOVE.W D3,(A0)+ (the flag word kept in D3); attribute and code as
// MOVE.L #,(A0)+, or MOVE.W #,(A0)+ and MOVE.W d(A1),(A0)+ for an animated code; x from
// D0 and y from D1, directly or through D2 with ADDI.W/SUBI.W; MOVE.W #size,(A0)+;
// CLR.L (A0)+.
struct BodySprite {
    uint32_t attr;
    uint32_t code;       // a code, or the animation part's field when `animated`
    bool animated;
    int32_t dx, dy;
    uint32_t size;
};

inline void position_word(uint32_t reg, int32_t delta) {
    if (delta == 0) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); entry_w(CPU.d[reg]);
        return;
    }
    uint32_t& d2 = CPU.d[2];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[reg]);
    RC_CYC(vxm_t_addi(EA_DN, 2));
    if (delta > 0) addi_w(2, (uint32_t)delta);
    else subi_w(2, (uint32_t)-delta);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); entry_w(d2);
}

inline void body_sprite(const BodySprite& s) {
    entry_begin();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); entry_w(CPU.d[3]);
    if (s.animated) {
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); entry_w(s.attr);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); entry_w(RW(CPU.a[1] + s.code));
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); entry_l(s.attr << 16 | s.code);
    }
    position_word(0, s.dx);
    position_word(1, s.dy);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); entry_w(s.size);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); entry_l(0);
    entry_end();
}

// The carrier's sprites around its position: the hull (1-11), the first light pair
// (12-13, code 1), the second light (14, code 2) and a lamp (15).
constexpr BodySprite kHull[11] = {
    {0x2F30, 0x65A4, false, -0x2000, +0x400, 0x202},
    {0x2F34, 0x65A4, false, -0x2000, -0xC00, 0x202},
    {0x2F30, 0x6E17, false, -0x1800, -0x600, 0x203},
    {0x2130, 0x64A9, false, -0xA00, +0x1000, 0x301},
    {0x2134, 0x64A9, false, -0xA00, -0x1400, 0x301},
    {0x2930, 0x64AC, false, -0x1E00, +0x1600, 0x301},
    {0x2934, 0x64AC, false, -0x1E00, -0x1A00, 0x301},
    {0x2530, 0x6573, false, -0x1C00, 0, 0x707},
    {0x2534, 0x6573, false, -0x1C00, -0x1C00, 0x707},
    {0x2530, 0x655E, false, 0, 0, 0x703},
    {0x2534, 0x655E, false, 0, -0xC00, 0x703},
};
constexpr BodySprite kLights1[2] = {
    {0x3230, kCode1, true, -0x2E00, +0x800, 0x703},
    {0x3234, kCode1, true, -0x2E00, -0x1400, 0x703},
};
constexpr BodySprite kLight2 = {0x3230, kCode2, true, +0xA00, -0x200, 0x101};
constexpr BodySprite kLamp = {0x2530, 0x6EE4, false, +0x600, -0x800, 0x101};

// MOVEA.L (w_stage_ptr_b).L,A0 ... ; CLR.W (A0) ; MOVE.L A0,(w_stage_ptr_b).L: the list
// ends after its last entry and the pointer rests on the end word. A full list's pointer
// rests on the slot kept for the end word, so the word is written up to there.
inline void list_b_close() {
    RC_CYC(vxm_t_clr(EA_IND, 2));
    if (CPU.a[0] <= VXM_STAGING_LIST_B + VXM_STAGING_ENTRY_BYTES) clr_w_m(CPU.a[0]);
    else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_stage_ptr_b, CPU.a[0]);
}

// BTST #0,d16(An): Z set when the bay's player is not carried.
inline void test_carried(uint32_t base, uint32_t bay) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(base + bay), 0);
}

// One player's part of the init, from TST.W (player).L to MOVE.L (player+2).L,S+2(A6).
// Returns whether the player is present.
inline bool carry_player(uint32_t player, uint32_t bay, uint32_t ship, uint32_t flags) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(player + PlayerRecord::status));
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) return false;
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                            // BSET #0,B(A6)
    bset_b_m(CPU.a[6] + bay, 0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); or_w(7, flags);   // ORI.W #,D7
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(player + PlayerRecord::type); move_w(0, v); }
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + bay + kVariant4, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 4));
    { const uint32_t v = RL(player + PlayerRecord::attr); move_l_m(CPU.a[6] + ship + kAttr, v); }
    return true;
}

// Bay and ship on the carrier's path position, the ship at its x offset:
//   MOVE.W 6(A6),D0 ; ADD.W S+30(A6),D0 ; MOVE.W D0,B+6(A6) ; MOVE.W D0,S+6(A6) ;
//   (MOVE.W 8(A6),D1 for the first) MOVE.W D1,B+8(A6) ; MOVE.W D1,S+8(A6)
inline void place_bay(uint32_t bay, uint32_t ship, bool load_y) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + ship + kOffsetX));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + bay + kX, d0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + ship + kX, d0);
    if (load_y) { RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kY)); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + bay + kY, d1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + ship + kY, d1);
}

// The carried ship's start beside the carrier (SUBI.W/ADDI.W #$480,S+8(A6)), copied
// into the player's position (MOVE.L S+6(A6),(player+6).L).
inline void drop_ship(uint32_t ship, uint32_t player, bool to_smaller_y) {
    const uint32_t at = CPU.a[6] + ship + kY;
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (to_smaller_y) subi_w_m(at, kShipDrop);
    else addi_w_m(at, kShipDrop);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));
    { const uint32_t v = RL(CPU.a[6] + ship + kX); move_l_m(player + PlayerRecord::x, v); }
}

// MOVE.W #$8000,(sub-record).L for both sub-records of a player.
inline void subrecords_on(uint32_t first) {
    for (uint32_t n = 0; n < 2; ++n) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));
        move_w_m(first + n * PlayerSubRecord::size, kSubRecordOn);
    }
}

// The carried ship's position: MOVE.W 30(A1),D0 ; ADD.W D0,6(A1) ; MOVEA.L 22(A1),A0 ;
// MOVE.L 6(A1),(A0)
inline void ship_follow() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kOffsetX));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[0] = RL(CPU.a[1] + kPosOut);
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4));
    { const uint32_t v = RL(CPU.a[1] + kX); move_l_m(CPU.a[0], v); }
}

}  // namespace

// The type's init, called once with A5 = the task record and A6 = part 0: the parts
// from the template, the carried players marked in bits 2-5 of w_players_held, the
// carrier on its path and each carried ship beside it (player 1's 0x480 towards smaller y,
// player 2's towards larger y).
RC_ROUTINE(0x04A77C, rc_carrier_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[6];                   // 04A77C MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = CARRIER_TEMPLATE;                   // 04A77E LEA (PC),A0
    RC_JSR_L(0x04A788, rc_part_setup);                                          // 4A782
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCleared22);        // 04A788 CLR.W 22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4));                                      // 04A78C MOVE.L #,24(A5)
    move_l_m(CPU.a[5] + kInitLong24, 0x107B107B);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kArrived);          // 04A794 CLR.B 36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInitWord48, 0x1400);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCarrierSound);              // 04A79E MOVEQ #$7C,D0
    RC_JSR_L(0x04A7A6, rc_sound_script_start);                                  // 4A7A0
    // The flags are gathered in D7: running, started, then carried and not yet launched.
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                 // 04A7A6 MOVEQ #3,D7
    carry_player(w_player1, kBay1, kShip1, 0x14);                               // 4A7A8-4A7CD
    carry_player(w_player2, kBay2, kShip2, 0x28);                               // 4A7CE-4A7F3
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_players_held, CPU.d[7]);
    RC_JSR_L(0x04A800, rc_motion_path_start);                                   // 4A7FA
    place_bay(kBay1, kShip1, true);                                             // 4A800
    place_bay(kBay2, kShip2, false);                                            // 4A81C
    test_carried(CPU.a[6], kBay1);                                              // 4A834
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A83A, 0x04A84A);
    drop_ship(kShip1, w_player1, true);
    RC_LABEL(0x04A84A);
    test_carried(CPU.a[6], kBay2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A850, 0x04A860);
    drop_ship(kShip2, w_player2, false);
    RC_LABEL(0x04A860);
    RC_RTS();
}

// The type's update, jumped to every later frame with A5 = the task record and A6 =
// part 0. The carrier drifts with an eighth of the view's movement; it follows its
// script until it arrives and again once no carried ship is left to launch, and it ends
// on the frame its x is inside 0x8C00-0xDBFF with no ship left to launch.
RC_ROUTINE(0x04A90C, rc_carrier_update) {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_shift(2, 3)); asr_w(0, 3);   // 04A912 ASR.W #3,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                           // 04A914 SUB.W D0,8(A6)
    sub_w_m(CPU.a[6] + kY, d0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_players_held));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x30);            // 04A91E ANDI.W #$30,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04A922, 0x04A976);

    // Every carried ship is launched: the carrier leaves.
    RC_JSR_L(0x04A92A, rc_motion_script_run);                                   // 4A924
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kEndLow);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04A930, 0x04A996);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kEndHigh);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04A938, 0x04A996);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_players_held);              // 04A93A CLR.W (abs).L
    test_carried(CPU.a[6], kBay1);                                              // 4A940
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A946, 0x04A958);
    subrecords_on(w_p1_subrecs);
    RC_LABEL(0x04A958);
    test_carried(CPU.a[6], kBay2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A95E, 0x04A970);
    subrecords_on(w_p2_subrecs);
    RC_LABEL(0x04A970);
    RC_JMP_TAIL_BACK(0x04A970, 0x048B0C, rc_obj_task_end);                      // 04A970 JMP

    // A ship is still carried: the script runs until the carrier faces 0x60.
    RC_LABEL(0x04A976);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kArrived));                // 04A976 TST.B 36(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04A97A, 0x04A996);
    RC_JSR_L(0x04A982, rc_motion_script_run);                                   // 4A97C
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), kArrivalDir);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04A988, 0x04A996);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kArrived, 1); // 04A98A MOVE.B #1,36(A5)
    RC_JSR_L(0x04A996, rc_player_icons_draw);                                   // 4A990

    // Bays on the carrier, ships on its x and moved with the whole view.
    RC_LABEL(0x04A996);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kX));     // 04A996 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kBay1 + kX, d0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kBay2 + kX, d0);
    RC_CYC(VXM_T_SWAP); swap(0);                     // 04A9A2 SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kShip1 + kX, d0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kShip2 + kX, d0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                        // 04A9B2 SUB.W D0,72(A6)
    sub_w_m(CPU.a[6] + kShip1 + kY, d0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                        // 04A9B6 SUB.W D0,136(A6)
    sub_w_m(CPU.a[6] + kShip2 + kY, d0);

    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[4] = CPU.a[6];                   // 04A9BA MOVEA.L A6,A4
    test_carried(CPU.a[4], kBay1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A9C2, 0x04A9CC);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] = CPU.a[4] + kBay1;                     // 04A9C4 LEA 32(A4),A6
    RC_BSR(0x04A9CC, rc_carrier_bay_step);                                      // 4A9C8
    RC_LABEL(0x04A9CC);
    test_carried(CPU.a[4], kBay2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A9D2, 0x04A9DC);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] = CPU.a[4] + kBay2;                     // 04A9D4 LEA 96(A4),A6
    RC_BSR(0x04A9DC, rc_carrier_bay_step);                                      // 4A9D8

    // The carrier itself into staging list B: X in D0, Y in D1, the flag word in D3.
    RC_LABEL(0x04A9DC);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_stage_ptr_b);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kY));
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[4] + kAnim;                     // 04A9EA LEA 160(A4),A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kStaged);
    for (const BodySprite& s : kHull) body_sprite(s);                           // 4A9F2-4AB23
    // The first light pair shows on every other frame, stepping its code when it is off.
    RC_CYC(vxm_t_addq(EA_D16, 2));                                              // 04AB24 SUBQ.W #1,2(A1)
    subq_w_m(CPU.a[1] + kCounter1, 1);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04AB28, 0x04AB6C);
    body_sprite(kLights1[0]);
    body_sprite(kLights1[1]);
    RC_BRA_FWD(0x04AB6A, 0x04AB86);
    RC_LABEL(0x04AB6C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kCounter1, 1);
    RC_CYC(vxm_t_addi(EA_D16, 2));                                              // 04AB72 ADDI.W #$15,4(A1)
    addi_w_m(CPU.a[1] + kCode1, 0x15);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[1] + kCode1), 0x6F2A);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04AB7E, 0x04AB86);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kCode1, 0x6EEB);
    RC_LABEL(0x04AB86);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                              // 04AB86 SUBQ.W #1,10(A1)
    subq_w_m(CPU.a[1] + kCounter2, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04AB8A, 0x04ABA4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kCounter2, 1);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                              // 04AB92 ADDQ.W #1,12(A1)
    addq_w_m(CPU.a[1] + kCode2, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[1] + kCode2), 0x6EEA);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04AB9C, 0x04ABA4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kCode2, 0x6EE5);
    RC_LABEL(0x04ABA4);
    body_sprite(kLight2);
    body_sprite(kLamp);
    list_b_close();                                                             // 4ABE2
    RC_RTS();                                                                   // 4ABEA
}

// One frame of bay A6 (its ship at A6 + 32, A1 here), A4 = part 0, A5 = the task
// record: nothing happens to the bay before the carrier has arrived; then its countdown,
// its opening animation, the ship's slide out of it, the launch and the launched
// ship's flight. Leaves A4-A6 as they came.
RC_ROUTINE(0x04AC02, rc_carrier_bay_step) {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[6] + 32;                        // 04AC02 LEA 32(A6),A1
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kArrived));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04AC0A, 0x04AD0C);

    // The countdown: bay and ship move by the ship's step.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCountdown));              // 04AC0E TST.W 20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04AC12, 0x04AC28);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                              // 04AC14 SUBQ.W #1,20(A6)
    subq_w_m(CPU.a[6] + kCountdown, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kStep));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                        // 04AC1C ADD.W D0,14(A6)
    add_w_m(CPU.a[6] + kOffY, d0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                        // 04AC20 ADD.W D0,8(A1)
    add_w_m(CPU.a[1] + kY, d0);
    RC_BRA_FWD(0x04AC24, 0x04AD0C);                                             // BRA.W

    // The opening: the code steps by 3 every other frame until it is the open bay's.
    RC_LABEL(0x04AC28);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kBayOpen);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04AC2E, 0x04AC46);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                              // 04AC30 SUBQ.W #1,30(A6)
    subq_w_m(CPU.a[6] + kOpenTimer, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x04AC34, 0x04AD0C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOpenTimer, 1);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                              // 04AC3E ADDQ.W #3,4(A6)
    addq_w_m(CPU.a[6] + kCode, 3);
    RC_BRA_FWD(0x04AC42, 0x04AD0C);                                             // BRA.W

    // The slide: the ship's x offset follows the slide script.
    RC_LABEL(0x04AC46);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                       // 04AC46 BSET #2,(A6)
    bset_b_m(CPU.a[6], 2);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04AC4A, 0x04AC62);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[6] + kInListB);          // 04AC4C CLR.L 22(A6)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[6] + 26);                // 04AC50 CLR.L 26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                      // 04AC54 MOVE.W 16(A1),26(A1)
    { const uint32_t v = RW(CPU.a[1] + kStep); move_w_m(CPU.a[1] + kSavedStep, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4));                                      // 04AC5A MOVE.L #,16(A1)
    move_l_m(CPU.a[1] + kStep, CARRIER_SLIDE_SCRIPT);
    RC_LABEL(0x04AC62);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kSlideDone));              // 04AC62 TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04AC66, 0x04ACB0);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[0] = RL(CPU.a[1] + kStep);      // 04AC68 MOVEA.L 16(A1),A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                   // 04AC6C MOVE.W (A0)+,D0
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w(0, v); }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04AC6E, 0x04AC82);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kInListB));                // 04AC70 TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04AC74, 0x04AC7C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSlideDone, 1);
    RC_LABEL(0x04AC7C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kInListB, 1);
    RC_LABEL(0x04AC82);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                        // 04AC82 ADD.W D0,30(A1)
    add_w_m(CPU.a[1] + kOffsetX, d0);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + kStep, CPU.a[0]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kInListB));                // 04AC8A TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04AC8E, 0x04AD0C);
    // Out of the bay the ship is drawn into staging list B, above the carrier.
    ship_follow();                                                              // 4AC90
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[6] = CPU.a[1];                   // 04ACA0 MOVEA.L A1,A6
    RC_JSR_L(0x04ACA8, rc_staging_b_add_obj);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] -= 32;                                  // 04ACA8 LEA -32(A6),A6
    RC_BRA_FWD(0x04ACAC, 0x04AD52);                                             // BRA.W

    // The slide is done: the launch, then the launched ship's flight.
    RC_LABEL(0x04ACB0);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                       // 04ACB0 BSET #1,(A6)
    bset_b_m(CPU.a[6], 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04ACB4, 0x04ACCE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPlayerIndex));
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 4);     // 04ACBA ADDQ.W #4,D0
    RC_CYC(vxm_t_bset_mem(EA_ABSL, false));                                     // 04ACBC BCLR D0,(abs).L
    bclr_b_m(w_players_held + 1, d0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kLaunchSound);
    RC_JSR_L(0x04ACCC, rc_sound_script_start);                                  // 4ACC6
    RC_BRA_FWD(0x04ACCC, 0x04AD0C);

    RC_LABEL(0x04ACCE);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[0] = RL(CPU.a[1] + kPosOut);    // 04ACCE MOVEA.L 22(A1),A0
    RC_CYC(vxm_t_addi(EA_IND, 2));                                              // 04ACD2 SUBI.W #$10,(A0)
    subi_w_m(CPU.a[0], kLaunchedFlight);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + kSavedStep));
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1); // 04ACDA ASR.W #1,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                        // 04ACDC SUB.W D0,14(A6)
    sub_w_m(CPU.a[6] + kOffY, d0);
    RC_MOVEM_PUSH_L(1u << 12 | 1u << 14);                                       // 04ACE0 MOVEM.L A4/A6,-(A7)
    // The flame routine reads A4 as a control byte: the variant word's high byte, 0.
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[4] = CPU.a[6] + kVariant4;                 // 04ACE4 LEA 16(A6),A4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kPlayerIndex));            // 04ACE8 TST.W 18(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = w_player1;                           // 04ACEC LEA (w_player1).L,A6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04ACF2, 0x04ACFA);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = w_player2;                           // 04ACF4 LEA (w_player2).L,A6
    RC_LABEL(0x04ACFA);
    RC_JSR_L(0x04AD00, rc_staging_a_add_obj);
    RC_JSR_L(0x04AD06, rc_ship_exhaust_draw);
    RC_MOVEM_POP_L(1u << 12 | 1u << 14);                                        // 04AD06 MOVEM.L (A7)+,A4/A6
    RC_BRA_FWD(0x04AD0A, 0x04AD52);

    // Carried: the ship at its offset into staging list A, with the flare of variant 1.
    RC_LABEL(0x04AD0C);
    ship_follow();                                                              // 4AD0C
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[6] = CPU.a[1];                   // 04AD1C MOVEA.L A1,A6
    RC_JSR_L(0x04AD24, rc_staging_a_add_obj);
    RC_CYC(vxm_t_cmpi(EA_D16, 2));                                              // 04AD24 CMPI.W #4,-16(A6)
    cmpi_w(RW(CPU.a[6] - 32 + kVariant4), kFlareVariant4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04AD2A, 0x04AD4E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1630);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7767);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(3, 0x400);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(4, 0x400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x202);
    RC_JSR_L(0x04AD4E, rc_staging_b_add_regs);                                  // 4AD48
    RC_LABEL(0x04AD4E);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] -= 32;                                  // 04AD4E LEA -32(A6),A6

    // The bay into staging list B: MOVE.W #$8000,(A0)+ ; MOVE.L 2(A6),(A0)+ ;
    // MOVE.L 6(A6),(A0)+ ; MOVE.W 10(A6),(A0)+ ; MOVE.L 12(A6),(A0)+
    RC_LABEL(0x04AD52);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_stage_ptr_b);
    entry_begin();
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); entry_w(kStaged);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); entry_l(RL(CPU.a[6] + kAttr));
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); entry_l(RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); entry_w(RW(CPU.a[6] + kSize));
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); entry_l(RL(CPU.a[6] + kOffX));
    entry_end();
    list_b_close();                                                             // 4AD6A
    RC_RTS();                                                                   // 4AD72
}
