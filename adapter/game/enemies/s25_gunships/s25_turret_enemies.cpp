// The turret enemies with two-stage destruction: one part that moves by a stage path (or
// from a starter's block) and a movement script, drawn as a body whose frame follows its
// direction of travel and a turret that turns one step at a time toward the target player
// and fires when it points at the player's sector. The first depletion of the hit points
// refills them, pays points, starts an explosion-effect task (kind 5) and leaves a damaged
// body that flickers a damage sprite instead of a turret; the second pays the kill, leaves
// an effect object and two fragments and hands the part to the explosion step. Variant 2
// fires only while status bit 5 is set; variant 3 fires bursts, animates its turret and on
// stage 4 may draw everything through staging list A.
//
// The body and turret entries are written straight into the sprite list (or staging list
// A) with no limit test in the game: a full list would spill into the bank on show or the
// other list, so each entry asks the capacity guard first.
//
// Layout (no listing): each variant's final destruction (and variant 3's first depletion
// before it) lies directly in front of the update, reached by the backward branches
// 0x01718A, 0x0174F8, 0x017904 and 0x017908 (check points). Variant 3's update runs 24
// bytes past 0x017AF8 in these forms (its turret sprite entry and the staging-list
// continuation); no call returns there.
// Return addresses: variant 1's init 0x017002 (rc_part_setup), 0x01704A, 0x01707C and
// 0x017096 (rc_random_tab128), 0x01708C (rc_random_byte2), 0x0170C0 (rc_random_byte),
// 0x0170D0 (rc_motion_path_start), 0x0170D6 (rc_motion_script_run); its update 0x017130
// (rc_motion_script_run), 0x017180 (rc_kill_award), 0x0170FE (rc_kill_award_chain),
// 0x017106 (rc_pool_6836_spawn), 0x017112 (rc_fragment_spawn), 0x01719C (rc_score_award),
// 0x0171CE (rc_task_start_with_block), 0x0172AC (rc_dir_to_obj_64), 0x0172B6
// (rc_turn_step_64), 0x0172DC (rc_near_player_check), 0x0172E4 (rc_dir_to_player_64),
// 0x017318 (rc_bullet_fire). Variant 2: its init 0x0173BE, 0x0173DC (rc_motion_parts_sync),
// 0x0173E4, 0x01743A; its update 0x01749E, 0x0174EE, 0x017466, 0x01746E, 0x01747A,
// 0x01750E (rc_kill_award_chain), 0x017540, 0x01761E, 0x017628, 0x017654, 0x01765C,
// 0x01768A.
// Variant 3: its init 0x017730, 0x017754, 0x01775C, 0x0177A8; its update 0x0178AA,
// 0x0178FA, 0x01781E and 0x01785C (rc_kill_award_chain), 0x017850, 0x017868, 0x017892,
// 0x01797E (rc_staging_a_add_obj), 0x017A16, 0x017A20, 0x017A4E, 0x017A6E, 0x017A9E.
#include "s08_sprite_guard.h"
#include "s23_turret_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kBlast = 1;              // byte, bit 7: exploding
constexpr uint32_t kColour = 2, kAttrLow = 3;
constexpr uint32_t kSize = 10, kOffX = 12, kOffY = 14;
constexpr uint32_t kExplodeWord = 18;
constexpr uint32_t kSpeedDir = 26, kDir = 27;
constexpr uint32_t kFireCount = 28, kFireReload = 29;
constexpr uint32_t kFireWait = 31;          // variant 1: countdown between fire attempts; variant 3: stage-4 flag
// TaskRecord
constexpr uint32_t kEntered = 22, kTurnCount = 24, kTurnReload = 25, kDirCopy = 27, kCleared = 28;
constexpr uint32_t kDamageCode = 30, kDamagedWord = 32, kDamaged = 33, kStyle3 = 34, kTurretCode = 36, kRefill = 38;
constexpr uint32_t kVariantByte = 40;       // 1: never fires (word); 2: explosion style; 3: shots left
constexpr uint32_t kBurst = 41, kTurretDir = 43;

constexpr uint32_t kHitBits = 0x1C;
constexpr uint32_t kDamageFirst = 0x40C0, kDamageEnd = 0x40D0;
constexpr uint32_t kSize2x2 = 0x0202;
constexpr uint32_t kMuzzleLift = 0x01800000;
constexpr uint32_t kEffectTask = 0x05010100;   // kind 5, obj_flags 0x01, path index 0x0100

// Outside the window: (y + y_add + w_view_y) + y_bias or (x + x_add) + x_bias carries out
// of 16 bits. D0 is left as the test left it (x in the low word once y passed).
//   MOVE.L 6(A6),D0 ; ADDI.W #y_add,D0 ; ADD.W (w_view_y).L,D0 ; ADDI.W #y_bias,D0 ;
//   BCS.S out ; SWAP D0 ; ADDI.W #x_add,D0 ; ADDI.W #x_bias,D0 ; BCS.S out
bool window_outside(uint32_t y_add, uint32_t y_bias, uint32_t x_add, uint32_t x_bias) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, y_add);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, y_bias);
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) return true;
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, x_add);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, x_bias);
    return RC_BCC_FOLDED(vxm_cond(CC_CS));
}

// Inside, the entered word takes all of D4.w; outside, true once it is set (the caller
// then ends the task).
//   (window test) ; MOVE.W D4,22(A5) ; BRA.S hits ; out: TST.W 22(A5) ; BEQ.S hits
bool left_after_entering(bool outside) {
    if (!outside) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, CPU.d[4]);
        RC_BRA_FOLDED();
        return false;
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));
    return !RC_BCC_FOLDED(vxm_cond(CC_EQ));
}

// D1 := the hit flags of the status byte; true when there are none, and then the normal
// colour is set.
//   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #normal,2(A6)
bool quiet_frame(uint32_t normal) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return false;
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, normal);
    return true;
}

// A hit frame before the award: the flags cleared, the colour flashed.
//   ANDI.B #$E3,(A6) ; EORI.B #flash,2(A6)
void hit_flash(uint32_t flash) {
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, flash);
}

// The first depletion's refill and, for the types that pay by the chain, the silent-hit
// bit cleared first; then D0 := points.
//   (ANDI.B #$FD,(A6)) ; MOVE.W 38(A5),24(A6) ; MOVEQ #points,D0
void refill(bool clear_silent, uint32_t points) {
    if (clear_silent) { RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xFD); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));
    move_w_m(CPU.a[6] + PartRecord::hit_points, RW(CPU.a[5] + kRefill));
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)points);
}

// The damaged flag and the effect task's block (+15..+39 keep what they held), D0 := 7,
// D3 := kind 5 with its flags and path. `style_at`: the TaskRecord byte of the block's
// style byte +12, or 0 for the constant 32.
//   BSET #7,33(A5) ; LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; MOVE.W #4,(A0)+ ;
//   MOVE.L #$01800000,(A0)+ ; CLR.W (A0)+ ; MOVE.B #32 or n(A5),(A0)+ ; CLR.B (A0)+ ;
//   CLR.B (A0) ; MOVEQ #7,D0 ; MOVE.L #$05010100,D3
void effect_block(uint32_t style_at) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kDamaged, 7);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), kMuzzleLift);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    if (style_at == 0) {
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 32);
    } else {
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1));
        const uint32_t v = RB(CPU.a[5] + style_at);
        move_b_m(rc_postinc(0, 1), v);
    }
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kEffectTask);
}

// The body's entry at w_sprite_ptr as rc_sprite_add_obj makes it: attribute and code,
// the position plus the display offsets word by word, in pixels, then the size.
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ; MOVE.L 6(A6),D0 ; SWAP D0 ;
//   ADD.W 12(A6),D0 ; SWAP D0 ; ADD.W 14(A6),D0 ; LSR.L #6,D0 ; ANDI.W #$03FF,D0 ;
//   MOVE.L D0,(A0)+ ; MOVE.W 10(A6),(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
void body_sprite() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + PartRecord::attr);
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffX));
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kOffY));
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));
    if (room) move_l_m(rc_postinc(0, 4), CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + kSize);
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

// The damage sprite's next code, once per two frames: false on an even frame (nothing is
// drawn then).
//   BTST #0,(w_frame_count+1).L ; BEQ.W rts ; ADDQ.W #4,30(A5) ; CMPI.W #$40D0,30(A5) ;
//   BNE.S ; MOVE.W #$40C0,30(A5)
bool damage_step() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    const bool odd = btst_b(RB(w_frame_count + 1), 0);
    if (RC_BCCW_FOLDED(!odd)) return false;
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kDamageCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kDamageCode), kDamageEnd);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kDamageCode, kDamageFirst);
    }
    return true;
}

// D2 := the damage code, D3/D4 := the position less (dx, dy), D5 := 2 x 2.
//   MOVE.W 30(A5),D2 ; MOVE.W 6(A6),D3 ; SUBI.W #dx,D3 ; MOVE.W 8(A6),D4 ;
//   SUBI.W #dy,D4 ; MOVE.W #$0202,D5
void damage_regs(uint32_t dx, uint32_t dy) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kDamageCode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, dx);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, dy);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize2x2);
}

// Dn.w := sector of Dn.b, a multiple of 4: (d + 2) AND 0x3C.
//   ADDQ.B #2,Dn ; ANDI.W #$003C,Dn
void sector(int dn) {
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(dn, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(dn, 0x003C);
}

// D2 := the sector of the direction to the player in D1; true when it is the sector of
// `turret` (D0 := the turret direction's sector, or the register given).
//   MOVE.B D1,D2 ; ADDQ.B #2,D2 ; ANDI.W #$3C,D2 ; (MOVE.B 43(A5),D0 ; ADDQ.B #2,D0 ;
//   ANDI.W #$3C,D0) ; CMP.W D0 or D7,D2
bool on_sector(int turret) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);
    sector(2);
    if (turret == 0) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));
        sector(0);
    }
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[2], CPU.d[turret]);
    return vxm_cond(CC_EQ);
}

// The turret code from the turret direction at the start: +36 := base + its sector.
//   MOVE.B 43(A5),D0 ; ADDQ.B #2,D0 ; ANDI.W #$3C,D0 ; ADDI.W #base,D0 ; MOVE.W D0,36(A5)
void turret_code_at_start(uint32_t base) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));
    sector(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, base);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTurretCode, CPU.d[0]);
}

// The work fields every variant sets alike, the turn countdown and reload word between.
//   CLR.W 22(A5) ; CLR.W 24(A5) or MOVE.W #turn,24(A5) ; MOVE.B 27(A6),27(A5) ;
//   CLR.W 28(A5) ; MOVE.W #$40C0,30(A5) ; CLR.W 32(A5)
void work_fields(uint32_t turn) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);
    if (turn == 0) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurnCount);
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurnCount, turn);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kDirCopy, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCleared);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kDamageCode, kDamageFirst);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kDamagedWord);
}

// A6 := part 0, the turret direction := the part's direction after the first step.
//   MOVEA.L 6(A5),A6 ; MOVE.B 27(A6),43(A5)
void turret_faces_body() {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, RB(CPU.a[6] + kDir));
}

// Variants 1 and 2 from the body frame on: their frame steps differ in pictures, the
// damage sprite's place, the muzzle table and the fire condition; variant 2's code lies
// `shift` bytes above variant 1's.
struct Frame12 {
    uint32_t shift;
    uint32_t body_codes, turret_codes;
    uint32_t damage_dx, damage_dy;
    uint32_t muzzles;
    bool variant2;
};
constexpr Frame12 kFrame1 = {0, 0x804D, 0x80CD, 0x0100, 0x0340, TWO_STAGE1_MUZZLES, false};
constexpr Frame12 kFrame2 = {0x372, 0x814D, 0x810D, 0x0080, 0x0300, TWO_STAGE2_MUZZLES, true};

// The body frame, while motion is not frozen: 16 direction frames 8 codes apart, the
// second animation frame (+4) on two frames of four while moving.
//   TST.W (w_motion_freeze).L ; BNE.S draw ; MOVE.W 26(A6),D7 ; MOVEQ #$3C,D1 ;
//   AND.W D7,D1 ; ADD.W D1,D1 ; ADDI.W #codes,D1 ; BTST #6,D7 ; BNE.S code ;
//   BTST #1,(w_frame_count+1).L ; BEQ.S code ; ADDQ.W #4,D1 ; code: MOVE.W D1,4(A6)
void body_frame(uint32_t codes) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kSpeedDir));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x3C);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[7]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, codes);
    RC_CYC(vxm_t_btst_dn(true));
    if (!RC_BCC_FOLDED(btst_l(CPU.d[7], 6))) {
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
        if (!RC_BCC_FOLDED(!btst_b(RB(w_frame_count + 1), 1))) {
            RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);
        }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
}

// The turret's entry at w_sprite_ptr: the part's attribute, the code in D1, the position
// less (0x280, 0x400) in pixels, 2 x 2.
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.W 2(A6),(A0)+ ; MOVE.W D1,(A0)+ ; MOVE.W 6(A6),D0 ;
//   SUBI.W #$0280,D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; MOVE.W 8(A6),D0 ;
//   SUBI.W #$0400,D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; MOVE.W #$0202,(A0)+ ;
//   ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
void turret_sprite() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + PartRecord::attr);
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), CPU.d[1]); else tst_w(CPU.d[1]);
    const uint32_t lift[2] = {0x0280, 0x0400};
    for (int axis = 0; axis < 2; ++axis) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x + 2 * axis));
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, lift[axis]);
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kSize2x2); else tst_w(kSize2x2);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

// Steps from the body frame to the end of the frame, for variants 1 and 2.
void frame12(RC_TAIL_SCOPE, const Frame12& f) {
    const uint32_t s = f.shift;
    // Variant 2's bit-5 test makes its fire check 6 bytes longer up to the sector test.
    const uint32_t sc = f.variant2 ? s + 6 : s;
    body_frame(f.body_codes);                                               // 71CE-71F9
    body_sprite();                                                          // 71FA-7227
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDamaged));           // 7228
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        // Damaged: the damage sprite on odd frames, through staging list A.
        if (!damage_step()) RC_RTS();                                       // 722E-724B
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1F10);            // 724C
        damage_regs(f.damage_dx, f.damage_dy);                              // 7250-7267
        RC_JMP_TAIL(rc_staging_a_add_regs);                                 // 7268
    }
    // Intact: the turret turns one step every reload + 1 frames toward the target.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 726E
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) goto keep;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretDir));     // 7278
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnCount, 1);      // 727C
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                              // 7282
        move_b_m(CPU.a[5] + kTurnCount, RB(CPU.a[5] + kTurnReload));
        if (!vxm_turret_target(false)) goto keep;                               // 7288-72A5
        RC_JSR_L(0x0172AC + s, rc_dir_to_obj_64);                           // 72A6
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));  // 72AC
        RC_JSR_L(0x0172B6 + s, rc_turn_step_64);                            // 72B0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);  // 72B6
    }
    sector(1);                                                              // 72BA
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, f.turret_codes);                // 72C0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTurretCode, CPU.d[1]);   // 72C4
    // The fire check when the countdown reaches 0.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 72C8
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) goto sprite;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTurretCode, CPU.d[1]);   // 72CE
    if (f.variant2) {
        // Variant 2 reloads 16 and fires only with status bit 5.
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 16);
        RC_CYC(vxm_t_btst_mem(EA_IND, true));
        if (RC_BCC_FOLDED(!btst_b(RB(CPU.a[6]), 5))) goto keep;
    } else {
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
        move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireWait));
    }
    RC_BSR(0x0172DC + sc, rc_near_player_check);                            // 72D8
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) goto keep;
    // With no player D1 still holds the turret code, whose sector is never the turret's.
    RC_JSR_L(0x0172E4 + sc, rc_dir_to_player_64);                           // 72DE
    if (RC_BCC_FOLDED(!on_sector(0))) goto keep;                            // 72E4-72F9
    if (!f.variant2) {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kVariantByte));   // 72FA
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) goto keep;
    }
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(2, RL(f.muzzles + rc_sx_w(CPU.d[2])));   // 7300
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + PartRecord::x));     // 7304
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kMuzzleLift);                   // 7308
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 730E
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 7310
    RC_JSR_L(0x017318 + s, rc_bullet_fire);                                 // 7312
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                  // 7318
    move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));
keep:
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kTurretCode));    // 731E
sprite:
    turret_sprite();                                                        // 7322-7351
    RC_RTS();                                                               // 7352
}

}  // namespace

// Variant 1's init: the part, the work fields, the level's cuts of the countdowns, then on
// stage 0 fewer hit points and, with bullet set A, slower fire that early in the stage
// may never come; the stage path, the first step and the turret facing the body.
RC_ROUTINE(0x016FF8, rc_turret_enemy_1_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWO_STAGE1_TEMPLATE);                  // 006FF8 LEA tpl(PC),A0
    RC_JSR_L(0x017002, rc_part_setup);                                      // 6FFC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRefill, 112);       // 7002
    work_fields(0x0303);                                                    // 7008-7025
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kVariantByte);         // 7026
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));         // 702A
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireCount, CPU.d[0]);  // 7030
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireWait, CPU.d[0]);   // 7034
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                 // 7038
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]); // 703A
    RC_CYC(vxm_t_shift(2, 5)); lsr_w(0, 5);                                 // 703E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kTurnReload, CPU.d[0]); // 7040
    RC_JSR_L(0x01704A, rc_random_tab128);                                   // 7044
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kFireCount, CPU.d[0]);  // 704A
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));                      // 704E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017054, 0x0170CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 96);  // 7056
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRefill, 96);        // 705C
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                 // 7062
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017068, 0x0170CA);
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + kFireCount, 32);     // 706A
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + kFireReload, 56);    // 7070
    RC_JSR_L(0x01707C, rc_random_tab128);                                   // 7076
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 0x0138);       // 707C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x017084, 0x01708C);
    RC_JSR_L(0x01708C, rc_random_byte2);                                    // 7086
    RC_LABEL(0x01708C);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireCount, CPU.d[0]);  // 708C
    RC_JSR_L(0x017096, rc_random_tab128);                                   // 7090
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]); // 7096
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 0x01AC);       // 709A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0170A2, 0x0170CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 44);  // 70A4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRefill, 44);        // 70AA
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 246);          // 70B0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0170B8, 0x0170CA);
    RC_JSR_L(0x0170C0, rc_random_byte);                                     // 70BA
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                           // 70C0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0170C2, 0x0170CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVariantByte, 1);    // 70C4
    RC_LABEL(0x0170CA);
    RC_JSR_L(0x0170D0, rc_motion_path_start);
    RC_JSR_L(0x0170D6, rc_motion_script_run);                               // 70D0
    turret_faces_body();                                                    // 70D6-70DF
    turret_code_at_start(0x80CD);                                           // 70E0-70F1
    RC_RTS();                                                               // 70F2
}

// Variant 1's update: the explosion once destroyed, else one movement step, the window,
// the hits with the two depletions, then the body and the turret or the damage sprite.
RC_ROUTINE(0x01711E, rc_turret_enemy_1_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast)); // 711E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017122, 0x01712A);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 7124
    RC_LABEL(0x01712A);
    RC_JSR_L(0x017130, rc_motion_script_run);
    if (left_after_entering(window_outside(0x0E00, 0xA800, 0x0400, 0xA800)))   // 7130-715B
        RC_JMP_TAIL(rc_obj_task_end);                                       // 715C
    if (quiet_frame(0x2A)) RC_BRA_FWD(0x01716E, 0x0171CE);                  // 7162-716F
    hit_flash(0x38);                                                        // 7170-7179
    // rc_kill_award gets D0 as the window test left it.
    RC_JSR_L(0x017180, rc_kill_award);                                      // 717A
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 7180
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017184, 0x0171CE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDamaged));           // 7186
    RC_BCCW_BACK(vxm_cond(CC_MI), 0x01718A, 0x0170F6);
    // First depletion: the refill, 8 points, the damaged flag and the effect task. D1
    // and D2 go into the task's +4 and +8 as they stand.
    refill(false, 8);                                                       // 718E-7195
    RC_JSR_L(0x01719C, rc_score_award);                                     // 7196
    effect_block(0);                                                        // 719C-71C7
    RC_JSR_L(0x0171CE, rc_task_start_with_block);                           // 71C8
    RC_LABEL(0x0171CE);
    RC_TAIL_CALL(frame12, kFrame1);

    // Final destruction, in front of the entry: the kill's points, an effect object and
    // two fragments, then the explosion with layer 1's x scroll word.
    RC_LABEL(0x0170F6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_JSR_L(0x0170FE, rc_kill_award_chain);                                // 70F8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 70FE
    RC_JSR_L(0x017106, rc_pool_6836_spawn);                                 // 7100
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);            // 7106
    RC_JSR_L(0x017112, rc_fragment_spawn);                                  // 710C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExplodeWord, 4);    // 7112
    RC_JMP_TAIL(rc_obj_explode_begin);                                      // 7118
}

// Variant 2's init: placed from the block when started as kind 0x8C, else its stage path;
// the work fields (the turret turns every frame), 120 hit points at the first depletion,
// the explosion style and the level's cut of the fire countdowns.
RC_ROUTINE(0x0173B4, rc_turret_enemy_2_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWO_STAGE2_TEMPLATE);                  // 73B4
    RC_JSR_L(0x0173BE, rc_part_setup);                                      // 73B8
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 0x8C);    // 73BE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0173C4, 0x0173DE);
    vxm_placed_by_block();                                                      // 73C6-73D5
    RC_JSR_L(0x0173DC, rc_motion_parts_sync);                               // 73D6
    RC_BRA_FWD(0x0173DC, 0x0173E4);
    RC_LABEL(0x0173DE);
    RC_JSR_L(0x0173E4, rc_motion_path_start);
    RC_LABEL(0x0173E4);
    work_fields(0);                                                         // 73E4-73FF
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRefill, 120);       // 7400
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVariantByte, 32);   // 7406
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 3);                 // 740C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017414, 0x017426);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 0x0160);       // 7416
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01741E, 0x017426);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVariantByte, 16);   // 7420
    RC_LABEL(0x017426);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireCount, CPU.d[0]);  // 742C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]); // 7430
    RC_JSR_L(0x01743A, rc_motion_script_run);                               // 7434
    turret_faces_body();                                                    // 743A-7443
    turret_code_at_start(0x810D);                                           // 7444-7455
    RC_RTS();                                                               // 7456
}

// Variant 2's update: variant 1's with its colours, the chain's points at the first
// depletion, its explosion style on the part at the final one, and fire only with status
// bit 5.
RC_ROUTINE(0x01748C, rc_turret_enemy_2_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast)); // 748C
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017490, 0x017498);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 7492
    RC_LABEL(0x017498);
    RC_JSR_L(0x01749E, rc_motion_script_run);
    if (left_after_entering(window_outside(0x0E00, 0xA800, 0x0400, 0xA800)))   // 749E-74C9
        RC_JMP_TAIL(rc_obj_task_end);                                       // 74CA
    if (quiet_frame(0x2F)) RC_BRA_FWD(0x0174DC, 0x017540);                  // 74D0-74DD
    hit_flash(0x3D);                                                        // 74DE-74E7
    RC_JSR_L(0x0174EE, rc_kill_award);                                      // 74E8
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 74EE
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0174F2, 0x017540);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDamaged));           // 74F4
    RC_BCCW_BACK(vxm_cond(CC_MI), 0x0174F8, 0x01745E);
    refill(true, 8);                                                        // 74FC-7507
    RC_JSR_L(0x01750E, rc_kill_award_chain);                                // 7508
    effect_block(kVariantByte);                                             // 750E-7539
    RC_JSR_L(0x017540, rc_task_start_with_block);                           // 753A
    RC_LABEL(0x017540);
    RC_TAIL_CALL(frame12, kFrame2);

    // Final destruction, in front of the entry.
    RC_LABEL(0x01745E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_JSR_L(0x017466, rc_kill_award_chain);                                // 7460
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 7466
    RC_JSR_L(0x01746E, rc_pool_6836_spawn);                                 // 7468
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);            // 746E
    RC_JSR_L(0x01747A, rc_fragment_spawn);                                  // 7474
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExplodeWord, 4);    // 747A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, RB(CPU.a[5] + kVariantByte));  // 7480
    RC_JMP_TAIL(rc_obj_explode_begin);                                      // 7486
}

// Variant 3's init: placed from the block when started as kind 0x86, else its stage path;
// the burst length by stage, the level's cuts, the explosion style by stage and clock, and
// on stage 4 with part byte +31 set the drawing through staging list A.
RC_ROUTINE(0x017726, rc_turret_enemy_3_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWO_STAGE3_TEMPLATE);                  // 7726
    RC_JSR_L(0x017730, rc_part_setup);                                      // 772A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRefill, 224);       // 7730
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 0x86);    // 7736
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01773C, 0x017756);
    vxm_placed_by_block();                                                      // 773E-774D
    RC_JSR_L(0x017754, rc_motion_parts_sync);                               // 774E
    RC_BRA_FWD(0x017754, 0x01775C);
    RC_LABEL(0x017756);
    RC_JSR_L(0x01775C, rc_motion_path_start);
    RC_LABEL(0x01775C);
    work_fields(0x0101);                                                    // 775C-7779
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));          // 777A
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                 // 7780
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);                             // 7782
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kVariantByte, CPU.d[0]);  // 7784
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kBurst, CPU.d[0]);        // 7788
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));         // 778C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireCount, CPU.d[0]);  // 7792
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);                                 // 7796
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kFireReload, CPU.d[0]); // 7798
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);                                 // 779C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kTurnReload, CPU.d[0]); // 779E
    RC_JSR_L(0x0177A8, rc_motion_script_run);                               // 77A2
    turret_faces_body();                                                    // 77A8-77B1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStyle3, 32);        // 77B2
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 3);                 // 77B8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0177C0, 0x0177D2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 0x0120);       // 77C2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0177CA, 0x0177D2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStyle3, 16);        // 77CC
    RC_LABEL(0x0177D2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0177DA, 0x0177EE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFireWait));          // 77DC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0177E0, 0x0177EE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, 0x20);     // 77E2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStyle3, 48);        // 77E8
    RC_LABEL(0x0177EE);
    turret_code_at_start(0x720B);                                           // 77EE-77FF
    RC_RTS();                                                               // 7800
}

// Variant 3's update: its own window and colours, 18-code body frames, the drawing through
// staging list A when the part's attribute bit 5 is set, and fire in bursts.
RC_ROUTINE(0x017898, rc_turret_enemy_3_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast)); // 7898
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01789C, 0x0178A4);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 789E
    RC_LABEL(0x0178A4);
    RC_JSR_L(0x0178AA, rc_motion_script_run);
    if (left_after_entering(window_outside(0x1E00, 0x8800, 0x0800, 0x9800)))   // 78AA-78D5
        RC_JMP_TAIL(rc_obj_task_end);                                       // 78D6
    if (quiet_frame(0x15)) RC_BRA_FWD(0x0178E8, 0x01790C);                  // 78DC-78E9
    hit_flash(0x07);                                                        // 78EA-78F3
    RC_JSR_L(0x0178FA, rc_kill_award);                                      // 78F4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 78FA
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0178FE, 0x01790C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDamaged));           // 7900
    RC_BCCW_BACK(vxm_cond(CC_MI), 0x017904, 0x017854);
    RC_BRA_BACK(0x017908, 0x01780C);

    // The body frame while motion is not frozen: 16 frames 18 codes apart, the second
    // animation frame (+9) on four frames of eight while moving.
    RC_LABEL(0x01790C);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017912, 0x017940);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + kSpeedDir));     // 7914
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x3C);                                    // 7918
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(2, CPU.d[7]);                 // 791A
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[2]);               // 791C
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(1, 3);                                 // 791E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[2]);                 // 7920
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);                                 // 7922
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x7000);                        // 7924
    RC_CYC(vxm_t_btst_dn(true));                                            // 007928 BTST #6,D7
    RC_BCC_FWD(btst_l(CPU.d[7], 6), 0x01792C, 0x01793C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                  // 792E
    RC_BCC_FWD(!btst_b(RB(w_frame_count + 1), 2), 0x017936, 0x01793C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 9);                             // 7938
    RC_LABEL(0x01793C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
    RC_LABEL(0x017940);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                   // 007940 BTST #5,3(A6)
    RC_BCC_FWD(btst_b(RB(CPU.a[6] + kAttrLow), 5), 0x017946, 0x017978);
    body_sprite();                                                          // 7948-7975
    RC_BRA_FWD(0x017976, 0x01797E);
    RC_LABEL(0x017978);
    RC_JSR_L(0x01797E, rc_staging_a_add_obj);
    RC_LABEL(0x01797E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDamaged));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017982, 0x0179D6);
    // Damaged: the damage sprite on odd frames, into the list the part is drawn through.
    if (!damage_step()) goto L_0x017B02;                                    // 7984-79A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1F00);                // 79A2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kAttrLow));  // 79A6
    damage_regs(0x01C0, 0x0300);                                            // 79AA-79C1
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                   // 79C2
    RC_BCC_FWD(btst_b(RB(CPU.a[6] + kAttrLow), 5), 0x0179C8, 0x0179D0);
    RC_JMP_TAIL(rc_sprite_add_regs);                                        // 79CA
    RC_LABEL(0x0179D0);
    RC_JMP_TAIL(rc_staging_a_add_regs);

    // Intact: the turret turns one step every reload + 1 frames toward the target.
    RC_LABEL(0x0179D6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0179DC, 0x017AA4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretDir));     // 79E0
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnCount, 1);      // 79E4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0179E8, 0x017A24);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                  // 79EA
    move_b_m(CPU.a[5] + kTurnCount, RB(CPU.a[5] + kTurnReload));
    if (!vxm_turret_target(true)) goto L_0x017AA4;                              // 79F0-7A0F
    RC_JSR_L(0x017A16, rc_dir_to_obj_64);                                   // 7A10
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));     // 7A16
    RC_JSR_L(0x017A20, rc_turn_step_64);                                    // 7A1A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);  // 7A20
    RC_LABEL(0x017A24);
    sector(1);                                                              // 7A24-7A29
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);               // 7A2A
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x720B);                        // 7A2C
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTurretCode, CPU.d[1]);   // 7A30
    // Bursts: only with status bit 5; each check that passes the near test takes a shot
    // of the burst, 8 frames apart, the first only on the player's sector; the wrap
    // reloads the burst and waits byte +29 frames.
    RC_CYC(vxm_t_btst_mem(EA_IND, true));                                   // 7A34
    RC_BCC_FWD(!btst_b(RB(CPU.a[6]), 5), 0x017A38, 0x017AB2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 7A3A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017A3E, 0x017AB2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kTurretCode, CPU.d[1]);   // 7A40
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 16);     // 7A44
    RC_BSR(0x017A4E, rc_near_player_check);                                 // 7A4A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x017A4E, 0x017A9E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 8);      // 7A50
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVariantByte, 1);    // 7A56
    RC_BCC_FWD(vxm_cond(CC_CC), 0x017A5A, 0x017A68);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kVariantByte, RB(CPU.a[5] + kBurst));  // 7A5C
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 7A62
    RC_LABEL(0x017A68);
    RC_JSR_L(0x017A6E, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x017A6E, 0x017A9E);
    RC_BCC_FWD(on_sector(7), 0x017A7A, 0x017A88);                           // 7A70-7A7B
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kBurst)); // 7A7E
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                             // 7A82
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[5] + kVariantByte));     // 7A84
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x017A86, 0x017A9E);
    RC_LABEL(0x017A88);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWO_STAGE3_MUZZLES);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[2])));  // 7A8C
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + PartRecord::x));     // 7A90
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x11);                                    // 7A94
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 7A96
    RC_JSR_L(0x017A9E, rc_bullet_fire);                                     // 7A98
    RC_LABEL(0x017A9E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kTurretCode));
    RC_BRA_FWD(0x017AA2, 0x017AB2);
    // Frozen or no player: the turret code and sector as they stand.
    RC_LABEL(0x017AA4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kTurretCode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[5] + kTurretDir));     // 7AA8
    sector(7);                                                              // 7AAC-7AB1
    // The turret sprite: its animation and its place by sector.
    RC_LABEL(0x017AB2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);                             // 7AB8
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2)); add_w(1, RW(TWO_STAGE3_ANIM + rc_sx_w(CPU.d[0])));   // 7ABC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize2x2);              // 7AC0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));  // 7AC4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0400);                        // 7AC8
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2)); add_w(3, RW(TWO_STAGE3_OFFSETS + rc_sx_w(CPU.d[7])));    // 7ACC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));  // 7AD0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0400);                        // 7AD4
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2)); add_w(4, RW(TWO_STAGE3_OFFSETS + 2 + rc_sx_w(CPU.d[7])));    // 7AD8
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                   // 7ADC
    RC_BCC_FWD(btst_b(RB(CPU.a[6] + kAttrLow), 5), 0x017AE2, 0x017B04);
    {
        uint32_t v;
        RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));        // 7AE4
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + PartRecord::attr);
        if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[1]); else tst_w(CPU.d[1]);
        for (int dn = 3; dn <= 4; ++dn) {
            RC_CYC(vxm_t_shift(2, 6)); lsr_w(dn, 6);
            RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
            if (room) move_w_m(rc_postinc(0, 2), CPU.d[dn]); else tst_w(CPU.d[dn]);
        }
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[5]); else tst_w(CPU.d[5]);
        RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
        if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
    }
    RC_LABEL(0x017B02);
    RC_RTS();
    RC_LABEL(0x017B04);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::attr));  // 7B06
    RC_JMP_TAIL(rc_staging_a_add_regs);                                     // 7B0A

    // First depletion, in front of the entry: the refill, 0x11 points by the chain, the
    // damaged flag and the effect task with the style byte; back to the body frame.
    RC_LABEL(0x01780C);
    refill(true, 0x11);                                                     // 780C-7817
    RC_JSR_L(0x01781E, rc_kill_award_chain);                                // 7818
    effect_block(kStyle3);                                                  // 781E-7849
    RC_JSR_L(0x017850, rc_task_start_with_block);                           // 784A
    RC_BRA_FWD(0x017850, 0x01790C);
    // Final destruction: the kill by the chain, two fragments, the style on the part, an
    // effect object (type 0x80 on stage 4 with style bit 4), then the explosion.
    RC_LABEL(0x017854);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x14);
    RC_JSR_L(0x01785C, rc_kill_award_chain);                                // 7856
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);            // 785C
    RC_JSR_L(0x017868, rc_fragment_spawn);                                  // 7862
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExplodeWord, 4);    // 7868
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 786E
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, RB(CPU.a[5] + kStyle3));  // 7870
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);                 // 7876
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01787E, 0x01788C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                   // 007880 BTST #4,3(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kAttrLow), 4), 0x017886, 0x01788C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x80);                  // 7888
    RC_LABEL(0x01788C);
    RC_JSR_L(0x017892, rc_pool_6836_spawn);
    RC_JMP_TAIL(rc_obj_explode_begin);                                      // 7892
}
