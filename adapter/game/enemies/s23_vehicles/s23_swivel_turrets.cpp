// The swivel guns: one-part ground enemies whose whole picture turns toward the target
// player (nine frames for half a turn, the other half mirrored in y) and which drive
// straight along that direction.
//
// - The swivel gun turns on odd passes inside the wide x window for its first 144
//   passes and fires, while x lies at or past 0x1000, a pair fanned one step either side
//   of its barrel and 16 passes later one aimed 256-step shot, then pauses for a time
//   that the rank shortens. Its explosion shows one script entry a pass: it continues
//   past the explosion's frame timer.
// - The twin-barrel swivel turret turns every second pass, 50 times, and once in view
//   fires an aimed volley of three and 64 passes later a pair from its two barrels along
//   the picture, the volley again 12 passes after the pair.
// - The slow swivel turret turns every third pass and fires one aimed bullet, snapped to
//   the pictures' directions, on every 16th frame while in view.
//
// The three updates share their first steps instruction for instruction (the destroyed
// test, freeze, motion, view rule, hits and destruction: 0x76 bytes from the entry), the
// turrets also their turn step.
//
// Layout (no listing): the inits end exactly at their templates 0x012D3A, 0x012F7A and
// 0x0131EA. Returns of the swivel gun's init: 0x012D06 (rc_part_setup), 0x012D28
// (rc_motion_path_start), 0x012D30 (rc_dir_to_player_64); of the turrets' inits 0x012F52
// and 0x012F74 (0x0131C2 and 0x0131E4 for the slow one). The updates' first steps return
// at entry + 0x1C (rc_obj_move), + 0x22 (rc_ground_window_test), + 0x46 (rc_kill_award)
// and + 0x58 (rc_kill_award_chain). The swivel gun: 0x012DE0 and 0x012E56
// (rc_window_test_x_wide), 0x012DF6 (rc_dir_to_player_64), 0x012E02 (rc_turn_step_64),
// 0x012EA0 and 0x012EA8 (rc_bullet_fire), 0x012EB6 (rc_dir_to_player_256), 0x012EF2
// (rc_bullet_fire_fine), 0x012EF8 (rc_staging_b_add_obj); it ends at 0x012F14, before its
// muzzle table 0x012F20. The twin-barrel turret: 0x01302C (rc_home_to_player_64),
// 0x013074 (rc_window_test), 0x01308C (rc_dir_to_player_64), 0x0130B8, 0x0130C0 and
// 0x0130C8 (the volley), then its barrel tables 0x0130D2-0x013119, 0x01314E and 0x013162
// (the pair), 0x013168 (rc_staging_b_add_obj), 0x01316C (rc_overlay_cycle_draw), ending at 0x01318C
// before the volley table 0x013190. The slow turret: 0x01329C (rc_home_to_player_64),
// 0x0132DE (rc_window_test), 0x0132E6 (rc_dir_to_player_64), 0x013320 (rc_bullet_fire),
// 0x013326, 0x01332A, ending at 0x01334A. Every branch goes forward: no check points.
#include "s17_explosion.h"
#include "s23_gun_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_gun_steps;

// PartRecord
constexpr uint32_t kExploding = 1;          // byte, bit 7
constexpr uint32_t kDir = 27;
// TaskRecord
constexpr uint32_t kFireCount = 24, kFireReload = 25;
constexpr uint32_t kTrackLeft = 26;         // word, the swivel gun
constexpr uint32_t kTurnCount = 26, kTurnReload = 27;   // the turrets
constexpr uint32_t kOverlayCode = 32;       // the long from here clears fire_phase too
constexpr uint32_t kFirePhase = 34;         // bit 0: the next due shot is the second pattern
constexpr uint32_t kTurretDir = 35;
constexpr uint32_t kHomingLeft = 40;        // word

constexpr uint32_t kOverlayStart = 0x935D0000;   // overlay_code 0x935D, fire_phase 0
constexpr uint32_t kTurns = 50;

// The first steps of the three updates, laid out alike from their entries (the labels
// below are the twin-barrel turret's addresses).
constexpr uint32_t kLayout = 0x012F96;
struct Swivel {
    uint32_t update;                         // the update's entry
    void (*explode)();                       // where an exploding part's pass goes
    GunHits hits;
    void (*rest)(RcCallScope, bool draw_only);   // the type's further steps, or only its drawing
};
uint32_t at(const Swivel& t, uint32_t address) { return t.update + (address - kLayout); }

// Destroyed test, freeze and motion, then the view rule and the hit test, destruction
// raising the speed by 8 for the explosion.
//   MOVE.B 1(A6),D4 ; BPL.S alive ; JMP (explode).L ; alive: TST.W (w_motion_freeze).L ;
//   BNE.W draw ; JSR (rc_obj_move).L ; (the view rule and the hit test)
void swivel_frame(RC_TAIL_SCOPE, const Swivel& t) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x012F9A, 0x012FA2);
    RC_JMP_TAIL(t.explode);
    RC_LABEL(0x012FA2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) RC_TAIL_CALL(t.rest, true);
    RC_JSR_L(at(t, 0x012FB2), rc_obj_move);
    RC_TAIL_CALL(view_and_hits, at(t, 0x012FB8), t.hits, t.rest);
}

// ---- the swivel gun ---------------------------------------------------------------

constexpr uint32_t kGunCodes = 0x92BB, kGunShadows = 0x93ED;
constexpr uint32_t kGunFireFrom = 0x1000;        // x below: the countdown stands
constexpr uint32_t kGunPairGap = 16;
constexpr uint32_t kFanShot = 0xFFFD0000;        // bullet type 0, speed offset -3
constexpr uint32_t kAimedShot = 0xFFFE0011;      // bullet type 0x11, speed offset -2

// Turning, the picture, the two fire patterns and the drawing.
void gun_rest(RC_TAIL_SCOPE, bool draw_only) {
    if (draw_only) goto L_0x012EF2;
    // Tracking counts every unfrozen pass; the gun turns only on odd ones inside the
    // wide window, and its heading follows.
    //   MOVE.B 35(A5),D1 ; TST.W 26(A5) ; BEQ.S frame ; SUBQ.W #1,26(A5) ;
    //   JSR (rc_window_test_x_wide).L ; BCS.S frame ; BTST #0,(w_frame_count+1).L ;
    //   BEQ.S frame ; MOVE.B 35(A5),D1 ; JSR (rc_dir_to_player_64).L ; BCS.S frame ;
    //   MOVE.B 35(A5),D0 ; JSR (rc_turn_step_64).L ; MOVE.B D1,35(A5) ; MOVE.B D1,27(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretDir));
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kTrackLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012DD4, 0x012E0A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTrackLeft, 1);
    RC_JSR_L(0x012DE0, rc_window_test_x_wide);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012DE0, 0x012E0A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012DEA, 0x012E0A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x012DF6, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012DF6, 0x012E0A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x012E02, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_LABEL(0x012E0A);
    picture_step(kGunCodes, true);
    // The fire countdown runs only from x 0x1000 on; a due shot outside the wide window
    // or held keeps its pattern for the next try.
    //   CMPI.W #$1000,6(A6) ; BCS.W draw ; SUBQ.B #1,24(A5) ; BNE.W draw ;
    //   MOVE.B #16,24(A5) ; JSR (rc_window_test_x_wide).L ; BCS.W draw ;
    //   TST.W (w_bullet_hold).L ; BNE.W draw ; BCHG #0,34(A5) ; BNE.S aimed
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), kGunFireFrom);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x012E3E, 0x012EF2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012E46, 0x012EF2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, kGunPairGap);
    RC_JSR_L(0x012E56, rc_window_test_x_wide);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x012E56, 0x012EF2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012E60, 0x012EF2);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kFirePhase, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012E6A, 0x012EAA);
    // The fanned pair, one step either side of the picture's direction.
    //   LEA (SWIVEL_GUN_MUZZLES)(PC),A0 ; MOVE.B D7,D1 ; (the muzzle, D1 mirrored too) ;
    //   MOVE.L #$FFFD0000,D0 ; MOVEQ #0,D3 ; ADDQ.B #1,D1 ; JSR (rc_bullet_fire).L ;
    //   SUBQ.B #2,D1 ; JSR (rc_bullet_fire).L ; BRA.S draw
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SWIVEL_GUN_MUZZLES);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);
    muzzle_start(CPU.a[0] + rc_sx_w(CPU.d[7]), true);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanShot);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);
    RC_JSR_L(0x012EA0, rc_bullet_fire);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);
    RC_JSR_L(0x012EA8, rc_bullet_fire);
    RC_BRA_FWD(0x012EA8, 0x012EF2);
    // The aimed shot in 256 steps, from the muzzle of the player's direction folded to
    // the half turn, its dy signed by the picture's flip; then the long pause. With no
    // player the phase has turned all the same.
    //   aimed: MOVE.B 25(A5),24(A5) ; JSR (rc_dir_to_player_256).L ; BCS.S draw ;
    //   MOVE.W D1,D0 ; CMPI.B #$80,D0 ; BLS.S ; NEG.B D0 ; LSR.W #2,D0 ;
    //   ANDI.W #$3C,D0 ; (the muzzle through the PC) ; MOVE.L #$FFFE0011,D0 ;
    //   MOVEQ #0,D3 ; JSR (rc_bullet_fire_fine).L
    RC_LABEL(0x012EAA);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    RC_JSR_L(0x012EB6, rc_dir_to_player_256);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012EB6, 0x012EF2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 0x80);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x012EBE, 0x012EC2);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);
    RC_LABEL(0x012EC2);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x003C);
    muzzle_start(SWIVEL_GUN_MUZZLES + rc_sx_w(CPU.d[0]), false);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kAimedShot);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x012EF2, rc_bullet_fire_fine);
    RC_LABEL(0x012EF2);
    RC_TAIL_CALL(draw_with_shadow, 0x012EF2, kGunShadows, false);
}

const Swivel kSwivelGun = {0x012D56, rc_obj_explode_advance, {0x24, 0x36, 7, true}, gun_rest};

// ---- the turrets ------------------------------------------------------------------

constexpr uint32_t kTurretCodes = 0x930C, kTurretShadows = 0x9411;
constexpr uint32_t kSlowShift = 0x0131B6 - 0x012F46;   // the slow turret's code lies this far above
constexpr uint32_t kPairGap = 0x40;
constexpr uint32_t kVolleyShot = 0x00000000;     // bullet type 0, speed offset 0
constexpr uint32_t kBarrelShot = 0x00050000;     // speed offset +5
constexpr uint32_t kBeatShot = 0x00030000;       // speed offset +3
constexpr uint32_t kBeat = 15;                   // a shot on frames with these bits clear

// One barrel's start: the position long plus the barrel long in Dn (its high word to x,
// its low word to y, 16-bit additions).
//   MOVE.L 6(A6),D2 ; ADD.W Dn,D2 ; SWAP D2 ; SWAP Dn ; ADD.W Dn,D2 ; SWAP D2
void barrel_start(int dn) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[dn]);
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(VXM_T_SWAP); swap(dn);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[dn]);
    RC_CYC(VXM_T_SWAP); swap(2);
}

// The turn step, then the type's fire step and the drawing. The turn step's labels are
// the twin-barrel turret's addresses; the slow turret's lie kSlowShift above.
void turret_rest(RC_TAIL_SCOPE, bool slow, bool draw_only) {
    const uint32_t shift = slow ? kSlowShift : 0;
    if (draw_only) {
        if (slow) goto L_0x013320;
        goto L_0x013162;
    }
    // A turn every turn_reload + 1 unfrozen passes while turns are left; with no player
    // the turn is used up and the unchanged heading redrawn.
    //   TST.W 40(A5) ; BEQ.S fire ; SUBQ.B #1,26(A5) ; BCC.S fire ;
    //   MOVE.B 27(A5),26(A5) ; SUBQ.W #1,40(A5) ; MOVE.B 27(A6),D1 ;
    //   JSR (rc_home_to_player_64).L ; (the fold and the picture of codes 0x930C)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kHomingLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013010, 0x013058);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnCount, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x013016, 0x013058);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurnCount, RB(CPU.a[5] + kTurnReload));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHomingLeft, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x01302C + shift, rc_home_to_player_64);
    picture_step(kTurretCodes, false);
    RC_LABEL(0x013058);
    if (slow) goto L_0x0132C8;

    // The twin-barrel turret's countdown runs in view only; a due shot outside the
    // visible window keeps its pattern.
    //   TST.W 22(A5) ; BEQ.W draw ; SUBQ.B #1,24(A5) ; BNE.W draw ; MOVE.B 25(A5),24(A5) ;
    //   JSR (rc_window_test).L ; BCS.W draw ; MOVE.W 28(A6),D7 ; BCHG #0,34(A5) ;
    //   BNE.W pair
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01305C, 0x013162);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x013064, 0x013162);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    RC_JSR_L(0x013074, rc_window_test);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x013074, 0x013162);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kFirePhase, 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x013082, 0x01311A);
    // The volley: the exact direction and a step either side, from the muzzle of the
    // picture; the pair follows 64 passes on, with or without a player.
    //   JSR (rc_dir_to_player_64).L ; BCS.S reload ; MOVEQ #0,D0 ;
    //   LEA (SWIVEL_VOLLEY_MUZZLES)(PC),A0 ; (the muzzle) ; MOVEQ #0,D3 ;
    //   JSR (rc_bullet_fire).L ; SUBQ.B #1,D1 ; JSR (rc_bullet_fire).L ; ADDQ.B #2,D1 ;
    //   JSR (rc_bullet_fire).L ; reload: MOVE.B #$40,24(A5) ; BRA.W draw
    RC_JSR_L(0x01308C, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01308C, 0x0130C8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kVolleyShot);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SWIVEL_VOLLEY_MUZZLES);
    muzzle_start(CPU.a[0] + rc_sx_w(CPU.d[7]), false);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x0130B8, rc_bullet_fire);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);
    RC_JSR_L(0x0130C0, rc_bullet_fire);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_JSR_L(0x0130C8, rc_bullet_fire);
    RC_LABEL(0x0130C8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, kPairGap);
    RC_BRA_FWD(0x0130CE, 0x013162);
    // The barrel pair (behind the barrel tables), both along the picture's direction,
    // mirrored with it; the volley comes fire_reload passes on.
    //   pair: MOVE.L #$00050000,D0 ; MOVEQ #0,D3 ; MOVE.L barrel1(PC,D7.W),D5 ;
    //   MOVE.L barrel2(PC,D7.W),D6 ; MOVE.B D7,D1 ; BTST #2,3(A6) ; BEQ.S ; NEG.W D5 ;
    //   NEG.W D6 ; NEG.B D1 ; (barrel D5) ; JSR (rc_bullet_fire).L ; (barrel D6) ;
    //   JSR (rc_bullet_fire).L
    RC_LABEL(0x01311A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBarrelShot);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(5, RL(TWIN_SWIVEL_BARREL1 + rc_sx_w(CPU.d[7])));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(6, RL(TWIN_SWIVEL_BARREL2 + rc_sx_w(CPU.d[7])));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlips), kFlipY);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013132, 0x01313A);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(5);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(6);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
    RC_LABEL(0x01313A);
    barrel_start(5);
    RC_JSR_L(0x01314E, rc_bullet_fire);
    barrel_start(6);
    RC_JSR_L(0x013162, rc_bullet_fire);
    RC_LABEL(0x013162);
    RC_TAIL_CALL(draw_with_shadow, 0x013162, kTurretShadows, true);

    // The slow turret's beat: in view, on frames that are multiples of 16, inside the
    // visible window and with a player, one bullet at the direction snapped to the
    // nearest multiple of 4, from the muzzle of the picture.
    //   TST.W 22(A5) ; BEQ.S draw ; MOVEQ #15,D0 ; AND.W (w_frame_count).L,D0 ;
    //   BNE.S draw ; JSR (rc_window_test).L ; BCS.S draw ; JSR (rc_dir_to_player_64).L ;
    //   BCS.S draw ; ADDQ.W #2,D1 ; ANDI.W #$3C,D1 ; MOVE.L #$00030000,D0 ;
    //   MOVE.W 28(A6),D7 ; LEA (SWIVEL_VOLLEY_MUZZLES)(PC),A0 ; (the muzzle) ;
    //   MOVEQ #0,D3 ; JSR (rc_bullet_fire).L
    RC_LABEL(0x0132C8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0132CC, 0x013320);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBeat);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0132D6, 0x013320);
    RC_JSR_L(0x0132DE, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0132DE, 0x013320);
    RC_JSR_L(0x0132E6, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0132E6, 0x013320);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBeatShot);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SWIVEL_VOLLEY_MUZZLES);
    muzzle_start(CPU.a[0] + rc_sx_w(CPU.d[7]), false);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x013320, rc_bullet_fire);
    RC_LABEL(0x013320);
    RC_TAIL_CALL(draw_with_shadow, 0x013320, kTurretShadows, true);
}

void twin_rest(RC_TAIL_SCOPE, bool draw_only) { RC_TAIL_CALL(turret_rest, false, draw_only); }
void slow_rest(RC_TAIL_SCOPE, bool draw_only) { RC_TAIL_CALL(turret_rest, true, draw_only); }

const Swivel kTwinTurret = {0x012F96, rc_obj_explode_step, {0x28, 0x3A, 0x12, true}, twin_rest};
const Swivel kSlowTurret = {0x013206, rc_obj_explode_step, {0x28, 0x3A, 0x12, true}, slow_rest};

// The turrets' init: the part from the template, in_view 0 and the counts, the
// overlay's first picture, fire_phase 0, 50 turns; then the path's start and its first
// motion frame, whose routine returns for the init. `at` is the init's entry.
//   LEA (template)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #counts,22(A5) ; MOVE.W #turns,26(A5) ; MOVE.L #$935D0000,32(A5) ;
//   MOVE.W #50,40(A5) ; JSR (rc_motion_path_start).L ; JMP (rc_motion_script_run).L
void turret_init(RC_TAIL_SCOPE, uint32_t at, uint32_t tpl, uint32_t counts, uint32_t turns) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, tpl);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(at + 0x0C, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, counts);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurnCount, turns);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOverlayCode, kOverlayStart);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHomingLeft, kTurns);
    RC_JSR_L(at + 0x2E, rc_motion_path_start);
    RC_JMP_TAIL(rc_motion_script_run);
}

}  // namespace

// The swivel gun's init: nothing while a large enemy vetoes spawns; else the part from
// the template, in_view 0, the first pair 16 counted passes off, the pause after the
// aimed shot 69 passes less the rank byte, 144 passes of tracking, fire_phase 0; the
// path's start, the gun toward the target player (32 with none), and the path's first
// motion frame, whose routine returns for the init.
//   TST.W (w_spawn_veto).L ; BEQ.S go ; JMP (rc_obj_task_end).L ;
//   go: LEA (SWIVEL_GUN_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00001045,22(A5) ; MOVE.W #$0090,26(A5) ; MOVE.W (w_rank).L,D0 ;
//   SUB.B D0,25(A5) ; CLR.B 34(A5) ; JSR (rc_motion_path_start).L ; MOVEQ #32,D1 ;
//   JSR (rc_dir_to_player_64).L ; MOVE.B D1,35(A5) ; JMP (rc_motion_script_run).L
RC_ROUTINE(0x012CEC, rc_swivel_gun_init) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_enemy_present));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012CF2, 0x012CFA);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x012CFA);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SWIVEL_GUN_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x012D06, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x00001045);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTrackLeft, 0x0090);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireReload, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kFirePhase);
    RC_JSR_L(0x012D28, rc_motion_path_start);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);
    RC_JSR_L(0x012D30, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);
    RC_JMP_TAIL(rc_motion_script_run);
}

RC_ROUTINE(0x012D56, rc_swivel_gun_update) { RC_TAIL_CALL(swivel_frame, kSwivelGun); }

// The twin-barrel turret: fire_count 2, fire_reload 12, a turn every second pass.
RC_ROUTINE(0x012F46, rc_twin_swivel_turret_init) {
    RC_TAIL_CALL(turret_init, 0x012F46, TWIN_SWIVEL_TEMPLATE, 0x0000020C, 0x0101);
}

RC_ROUTINE(0x012F96, rc_twin_swivel_turret_update) { RC_TAIL_CALL(swivel_frame, kTwinTurret); }

// The slow turret: the same init with its own template and a turn every third pass; its
// fire bytes +24 and +25 are written but never read.
RC_ROUTINE(0x0131B6, rc_slow_swivel_turret_init) {
    RC_TAIL_CALL(turret_init, 0x0131B6, SLOW_SWIVEL_TEMPLATE, 0x00000210, 0x0202);
}

RC_ROUTINE(0x013206, rc_slow_swivel_turret_update) { RC_TAIL_CALL(swivel_frame, kSlowTurret); }
