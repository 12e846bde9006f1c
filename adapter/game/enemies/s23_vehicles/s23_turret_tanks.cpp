// The turret tanks: one-part ground tanks that follow their motion script, drawn as a hull
// (16 headings, two frames while moving) with a turret over it that turns one step at a
// time toward a player and fires aimed shots from a muzzle that follows the turret. The
// part's word +28 counts turret breaks: each time the hit points run out while it is
// non-zero, points are paid, an object of type 0x93 starts at the tank and the part gets
// fresh hit points; once it is 0 the turret gives way to a damage animation and nothing
// turns or fires; hit points run out again and the hull explodes. Tank B is tank A with
// other pictures and intervals, a two-bullet shot, and a priority variant (part byte +31
// non-zero) drawn through staging list A in 1/64 pixel.
//
// Both sprites are written straight into the sprite list (or, tank B's priority variant,
// into staging list A) with no limit test in the game: a full list would spill into the
// bank on show or the other list, so each entry asks the capacity guard first.
//
// Layout (no listing): tank A's update ends exactly at its muzzle table 0x010D2E. Its
// break paths lie at 0x010AEC-0x010B69 and tank B's at 0x010E1A-0x010EBB, between the
// templates and the updates, reached by the backward branches 0x010BD4/0x010BD8 and
// 0x010F2A/0x010F2E (check points). Tank B's update runs 14 bytes past 0x0110E5 in these
// forms (its aim reload at 0x01100C); no call returns there.
// Return addresses: tank A's init 0x010A38 (rc_part_setup), 0x010A56
// (rc_motion_parts_sync), 0x010A5E (rc_motion_path_start), 0x010A9A
// (rc_motion_script_run); tank A's update 0x010B82 (rc_motion_script_run), 0x010BC4
// (rc_kill_award), 0x010AF4 and 0x010B44 (rc_kill_award_chain), 0x010B38
// (rc_objtab_spawn), 0x010B4C (rc_pool_6836_spawn), 0x010B58 (rc_fragment_spawn),
// 0x010CB6 (rc_dir_to_obj_64), 0x010CC0 (rc_turn_step_64), 0x010CEA
// (rc_near_player_check), 0x010D02 (rc_bullet_fire); tank B's init 0x010D7C, 0x010D9A,
// 0x010DA2, 0x010DD0; tank B's update 0x010ED8, 0x010F1A, 0x010E22 and 0x010E8C, 0x010E80,
// 0x010E9E, 0x010EAA, 0x011036, 0x011040, 0x011070, 0x011094
// (rc_bullet_fire_pair_speeds).
#include <initializer_list>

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
constexpr uint32_t kExploding = 1;          // byte, bit 7
constexpr uint32_t kColour = 2, kFlags3 = 3;
constexpr uint32_t kSize = 10, kOffsets = 12;
constexpr uint32_t kExplodeWord = 18;
constexpr uint32_t kDir = 27;
constexpr uint32_t kBreaks = 28;            // word: turret breaks still to come
constexpr uint32_t kPriority = 31;          // byte, tank B: non-zero draws through list A
// TaskRecord
constexpr uint32_t kInView = 22;
constexpr uint32_t kFireCount = 24, kFireReload = 25;
constexpr uint32_t kHullBase = 26, kHullCount = 28;
constexpr uint32_t kBreakHp = 30;           // tank A
constexpr uint32_t kOverlayAttr = 32, kOverlayCode = 34;
constexpr uint32_t kFireHeading = 40, kTurretHeading = 43, kAimCount = 44, kAimReload = 45;

constexpr uint32_t kHitBits = 0x1C;
constexpr uint32_t kBrokenStatus = 0xA140, kDamageOverlay = 0x1F1040C0;
constexpr uint32_t kDamageFirst = 0x40C0, kDamageEnd = 0x40D0;
constexpr uint32_t kType93 = 0x00930001;
constexpr uint32_t kSize2x2 = 0x0202;
constexpr uint32_t kStagedEntry = 0x8000;

// The view rule's test: outside when (y + 0x0E00 + w_view_y) or (x + 0x0400), as 16-bit
// values, reach 0x5800. y is tested first.
//   MOVE.W 8(A6),D0 ; ADDI.W #$0E00,D0 ; ADD.W (w_view_y).L,D0 ; CMPI.W #$5800,D0 ;
//   BCC.S outside ; MOVE.W 6(A6),D0 ; ADDI.W #$0400,D0 ; CMPI.W #$5800,D0 ; BCS.S inside
bool tank_outside() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0E00);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5800);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) return true;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5800);
    return !RC_BCC_FOLDED(vxm_cond(CC_CS));
}

// The hull picture from the heading and this pass's frame; while moving (not frozen, no
// standing direction of 0x40 or more) every fourth pass flips the frame for the next.
//   MOVE.B 27(A6),D7 ; MOVEQ #$3C,D0 ; AND.B D7,D0 ; ADD.W D0,D0 ; ADD.W 26(A5),D0 ;
//   TST.W (w_motion_freeze).L ; BNE.S code ; BTST #6,D7 ; BNE.S code ;
//   SUBQ.W #1,28(A5) ; BCC.S code ; MOVE.W #3,28(A5) ; EORI.W #4,26(A5) ;
//   code: MOVE.W D0,4(A6)
void tank_hull_code() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kDir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3C);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(0, CPU.d[7]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kHullBase));
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_btst_dn(true));
        const bool standing = btst_l(CPU.d[7], 6);
        if (!RC_BCC_FOLDED(standing)) {
            RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHullCount, 1);
            if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
                RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHullCount, 3);
                RC_CYC(vxm_t_addi(EA_D16, 2)); eori_w_m(CPU.a[5] + kHullBase, 4);
            }
        }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);
}

// The hull as one SpriteEntry at w_sprite_ptr: attr and code, then the position long less
// 0x03FF0400 shifted right by 6 as one value (x's low bits run into y's high bits, which
// the mask drops; a y below 0x400 borrows from x), then the size.
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ; MOVE.L 6(A6),D0 ;
//   SUBI.L #$03FF0400,D0 ; LSR.L #6,D0 ; ANDI.W #$03FF,D0 ; MOVE.L D0,(A0)+ ;
//   MOVE.W 10(A6),(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
void tank_hull_sprite() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + PartRecord::attr);
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x03FF0400);
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));
    if (room) move_l_m(rc_postinc(0, 4), CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + kSize);
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_sprite_ptr, CPU.a[0]); else tst_l_nf(CPU.a[0]);
}

// Tank B's priority variant: the hull into staging list A as rc_staging_a_add_obj puts a
// part there (1/64 pixel, with the display offsets), then the end word.
//   MOVEA.L (w_stage_ptr_a).L,A0 ; MOVE.W #$8000,(A0)+ ; MOVE.L 2(A6),(A0)+ ;
//   MOVE.L 6(A6),(A0)+ ; MOVE.W 10(A6),(A0)+ ; MOVE.L 12(A6),(A0)+ ; CLR.W (A0) ;
//   MOVE.L A0,(w_stage_ptr_a).L
void tank_hull_staged() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kStagedEntry); else tst_w(kStagedEntry);
    for (uint32_t off : {PartRecord::attr, PartRecord::x}) {
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + off);
        if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + kSize);
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + kOffsets);
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_a, CPU.a[0]); else tst_l_nf(CPU.a[0]);
}

// The damage animation's pass: false on an even pass (nothing more is drawn); on an odd
// one the next of the four pictures and the overlay's offsets (D5 = dx, D6 = dy).
//   BTST #0,(w_frame_count+1).L ; BEQ.W rts ; ADDQ.W #4,34(A5) ; CMPI.W #$40D0,34(A5) ;
//   BNE.S ; MOVE.W #$40C0,34(A5) ; MOVE.W #$0080,D5 ; MOVE.W #$0300,D6 ; BRA.W overlay
bool tank_damage_step() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    const bool odd = btst_b(RB(w_frame_count + 1), 0);
    if (RC_BCCW_FOLDED(!odd)) return false;
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kOverlayCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kOverlayCode), kDamageEnd);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, kDamageFirst);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0080);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x0300);
    RC_BRA_FOLDED();
    return true;
}

// The standing turret's overlay: its attr takes the part's colour; offsets 0x400 both.
//   MOVE.B 2(A6),32(A5) ; MOVE.W #$0400,D5 ; MOVE.W D5,D6
void tank_turret_overlay() {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kOverlayAttr, RB(CPU.a[6] + kColour));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0400);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[5]);
}

// The fire heading (the turret heading brought to the nearest of 16) and the turret's
// picture from it.
//   ADDQ.B #2,D1 ; ANDI.W #$003C,D1 ; MOVE.W D1,40(A5) ; MOVE.W D1,D0 ;
//   ADDI.W #codes,D0 ; MOVE.W D0,34(A5)
void tank_fire_heading(uint32_t codes) {
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kFireHeading, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, codes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, CPU.d[0]);
}

// The overlay as one SpriteEntry: attr and code from +32, the position less (D5, D6) in
// pixels (word shifts), size 2 x 2.
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 32(A5),(A0)+ ; MOVE.W 6(A6),D0 ; SUB.W D5,D0 ;
//   LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; MOVE.W 8(A6),D0 ; SUB.W D6,D0 ; LSR.W #6,D0 ;
//   MOVE.W D0,(A0)+ ; MOVE.W #$0202,(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
void tank_overlay_sprite() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[5] + kOverlayAttr);
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    for (int axis = 0; axis < 2; ++axis) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x + 2 * axis));
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[5 + axis]);
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kSize2x2); else tst_w(kSize2x2);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_sprite_ptr, CPU.a[0]); else tst_l_nf(CPU.a[0]);
}

// Tank B's priority variant: the overlay into staging list A, in 1/64 pixel.
//   MOVEA.L (w_stage_ptr_a).L,A0 ; MOVE.W #$8000,(A0)+ ; MOVE.L 32(A5),(A0)+ ;
//   MOVE.W 6(A6),D0 ; SUB.W D5,D0 ; MOVE.W D0,(A0)+ ; MOVE.W 8(A6),D0 ; SUB.W D6,D0 ;
//   MOVE.W D0,(A0)+ ; MOVE.W #$0202,(A0)+ ; CLR.L (A0)+ ; CLR.W (A0) ;
//   MOVE.L A0,(w_stage_ptr_a).L
void tank_overlay_staged() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kStagedEntry); else tst_w(kStagedEntry);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[5] + kOverlayAttr);
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    for (int axis = 0; axis < 2; ++axis) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x + 2 * axis));
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[5 + axis]);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), kSize2x2); else tst_w(kSize2x2);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); if (room) clr_l_m(rc_postinc(0, 4)); else tst_l(0);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_a, CPU.a[0]); else tst_l_nf(CPU.a[0]);
}

// The spawn block of the type-0x93 object a break starts; the bytes from +30 on keep what
// they held. Leaves A0 at +26.
//   LEA (w_spawn_params).L,A0 ; MOVE.L #4,(A0)+ ; CLR.L (A0)+ ; CLR.L (A0)+ ;
//   MOVE.L #long12,(A0)+ ; CLR.L (A0)+ ; CLR.L (A0)+ ; CLR.W (A0)+ ; MOVE.L #$80710000,(A0)
void tank_spawn_block(uint32_t long12) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 4);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), long12);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x80710000);
}

// The fire interval shortened by the rank (an 8-bit subtraction that may wrap).
//   MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5)
void tank_rank_reload() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireReload, CPU.d[0]);
}

}  // namespace

// Tank A's init: the part from its template, placed (kind 0x9D) or on its stage path; the
// work fields from ROM (the first shot after 16 tries and a new aim every other try with
// bullet set B), the first motion step, the turret facing the hull; late in the stage
// more hit points.
RC_ROUTINE(0x010A2C, rc_turret_tank_a_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                      // 000A2C MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TANK_A_TEMPLATE);                           // 000A2E LEA tpl(PC),A0
    RC_JSR_L(0x010A38, rc_part_setup);                                              // 0A32
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 0x9D);    // 0A38
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010A3E, 0x010A58);
    vxm_placed_by_block();                                                          // 0A40-0A4F
    RC_JSR_L(0x010A56, rc_motion_parts_sync);                                       // 0A50
    RC_BRA_FWD(0x010A56, 0x010A5E);
    RC_LABEL(0x010A58);
    RC_JSR_L(0x010A5E, rc_motion_path_start);
    RC_LABEL(0x010A5E);
    RC_CYC(vxm_t_move(EA_PCD16, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, RL(TANK_A_WORK));   // 0A5E
    tank_rank_reload();                                                             // 0A64-0A6D
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                         // 0A6E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010A74, 0x010A82);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, 16);     // 0A76
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAimReload, 1);      // 0A7C
    RC_LABEL(0x010A82);
    RC_CYC(vxm_t_move(EA_PCD16, EA_D16, 4)); move_l_m(CPU.a[5] + kHullBase, RL(TANK_A_WORK + 4));    // 0A82
    RC_CYC(vxm_t_move(EA_PCD16, EA_D16, 4)); move_l_m(CPU.a[5] + kBreakHp, RL(TANK_A_WORK + 8));     // 0A88
    RC_CYC(vxm_t_move(EA_PCD16, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, RW(TANK_A_WORK + 12)); // 0A8E
    RC_JSR_L(0x010A9A, rc_motion_script_run);                                       // 0A94
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretHeading, RB(CPU.a[6] + kDir)); // 0A9A
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 0x010F);               // 0AA0
    RC_BCC_FWD(vxm_cond(CC_LS), 0x010AA8, 0x010AB6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 56);   // 0AAA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBreakHp, 37);       // 0AB0
    RC_LABEL(0x010AB6);
    RC_RTS();                                                                       // 0AB6
}

// Tank A's update: motion, the view rule (in view only with a non-zero D4 low word), hits
// with the turret breaks, the hull, then either the turret (aim, turn, shoot) or the
// damage animation as the overlay.
RC_ROUTINE(0x010B70, rc_turret_tank_a_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));     // 0B70
    RC_BCC_FWD(vxm_cond(CC_PL), 0x010B74, 0x010B7C);
    RC_JMP_TAIL(rc_obj_explode_step);                                               // 0B76
    RC_LABEL(0x010B7C);
    RC_JSR_L(0x010B82, rc_motion_script_run);
    if (tank_outside()) {                                                           // 0B82-0BA3
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));                // 0BA4
        RC_BCC_FWD(vxm_cond(CC_EQ), 0x010BA8, 0x010BB4);
        RC_JMP_TAIL(rc_obj_task_end);                                               // 0BAA
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, CPU.d[4]);   // 0BB0
    RC_LABEL(0x010BB4);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                     // 0BB6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010BB8, 0x010BDC);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);            // 0BBA
    RC_JSR_L(0x010BC4, rc_kill_award);                                              // 0BBE
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x2A);              // 0BC4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 0BCA
    RC_BCC_FWD(vxm_cond(CC_PL), 0x010BCE, 0x010BE2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kBreaks, 1);                 // 0BD0
    RC_BCCW_BACK(vxm_cond(CC_CC), 0x010BD4, 0x010AEC);
    RC_BRA_BACK(0x010BD8, 0x010B3C);
    RC_LABEL(0x010BDC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x38);
    RC_LABEL(0x010BE2);
    tank_hull_code();                                                               // 0BE2-0C13
    tank_hull_sprite();                                                             // 0C14-0C3B
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kBreaks));                    // 0C3C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010C40, 0x010C6C);
    if (!tank_damage_step()) goto L_0x010D2C;                                       // 0C42-0C6B
    goto L_0x010D02;
    RC_LABEL(0x010C6C);
    tank_turret_overlay();                                                          // 0C6C-0C77
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                      // 0C78
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x010C7E, 0x010D02);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretHeading)); // 0C82
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kAimCount, 1);               // 0C86
    RC_BCC_FWD(vxm_cond(CC_CC), 0x010C8A, 0x010CC4);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kAimCount, RB(CPU.a[5] + kAimReload));  // 0C8C
    if (!vxm_turret_target(false)) goto L_0x010D02;                                // 0C92-0CAF
    RC_JSR_L(0x010CB6, rc_dir_to_obj_64);                                           // 0CB0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretHeading)); // 0CB6
    RC_JSR_L(0x010CC0, rc_turn_step_64);                                            // 0CBA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretHeading, CPU.d[1]);   // 0CC0
    RC_LABEL(0x010CC4);
    tank_fire_heading(0x9080);                                                      // 0CC4-0CD7
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);              // 0CD8
    RC_BCC_FWD(vxm_cond(CC_CC), 0x010CDC, 0x010D02);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));  // 0CDE
    RC_JSR_L(0x010CEA, rc_near_player_check);                                       // 0CE4
    RC_BCC_FWD(vxm_cond(CC_CS), 0x010CEA, 0x010D02);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kFireHeading));  // 0CEC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 0CF0
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 4)); add_l(2, RL(TANK_A_MUZZLES + rc_sx_w(CPU.d[1])));  // 0CF4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 0CF8
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                               // 0CFA
    RC_JSR_L(0x010D02, rc_bullet_fire);                                             // 0CFC
    RC_LABEL(0x010D02);
    tank_overlay_sprite();                                                          // 0D02-0D2B
    RC_LABEL(0x010D2C);
    RC_RTS();

    // The break paths, below the entry.
    // Turret break: the kill's points, fresh hit points and the damage status, the damage
    // animation's overlay, the type-0x93 object at the tank; the pass goes on drawing.
    //   MOVEQ #8,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W 30(A5),24(A6) ;
    //   MOVE.W #$A140,(A6) ; MOVE.L #$1F1040C0,32(A5) ; (the spawn block) ;
    //   MOVE.L 6(A6),D2 ; MOVE.L #$00930001,D3 ; JSR (rc_objtab_spawn).L ; BRA.W hull
    RC_LABEL(0x010AEC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x08);
    RC_JSR_L(0x010AF4, rc_kill_award_chain);                                        // 0AEE
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, RW(CPU.a[5] + kBreakHp));  // 0AF4
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, kBrokenStatus);  // 0AFA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOverlayAttr, kDamageOverlay);       // 0AFE
    tank_spawn_block(0x20003801);                                                   // 0B06-0B27
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 0B28
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kType93);                       // 0B2C
    RC_JSR_L(0x010B38, rc_objtab_spawn);                                            // 0B32
    RC_BRA_FWD(0x010B38, 0x010BE2);
    // Final destruction: the hull's points, a remains object, two fragments, then the
    // explosion.
    //   MOVEQ #$10,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #0,D0 ;
    //   JSR (rc_pool_6836_spawn).L ; MOVE.L #$00010000,D0 ; JSR (rc_fragment_spawn).L ;
    //   MOVE.B #$20,3(A6) ; MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L
    RC_LABEL(0x010B3C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_JSR_L(0x010B44, rc_kill_award_chain);                                        // 0B3E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 0B44
    RC_JSR_L(0x010B4C, rc_pool_6836_spawn);                                         // 0B46
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);                    // 0B4C
    RC_JSR_L(0x010B58, rc_fragment_spawn);                                          // 0B52
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags3, 0x20);      // 0B58
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExplodeWord, 4);    // 0B5E
    RC_JMP_TAIL(rc_obj_explode_begin);                                              // 0B64
}

// Tank B's init: its template, placed (kind 0xA3) or on its path; fixed work fields (the
// first shot after 0x30 tries, a new aim every fourth), the first motion step, the
// priority variant's priority bits on the part and the overlay, the turret facing the hull.
RC_ROUTINE(0x010D70, rc_turret_tank_b_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                      // 0D70
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TANK_B_TEMPLATE);                           // 0D72
    RC_JSR_L(0x010D7C, rc_part_setup);                                              // 0D76
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 0xA3);    // 0D7C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010D82, 0x010D9C);
    vxm_placed_by_block();                                                          // 0D84-0D93
    RC_JSR_L(0x010D9A, rc_motion_parts_sync);                                       // 0D94
    RC_BRA_FWD(0x010D9A, 0x010DA2);
    RC_LABEL(0x010D9C);
    RC_JSR_L(0x010DA2, rc_motion_path_start);
    RC_LABEL(0x010DA2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x0000304C);       // 0DA2
    tank_rank_reload();                                                             // 0DAA-0DB3
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kHullBase, 0x90C00003);     // 0DB4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOverlayAttr, 0x39109140);  // 0DBC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAimCount, 3);       // 0DC4
    RC_JSR_L(0x010DD0, rc_motion_script_run);                                       // 0DCA
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPriority));                  // 0DD0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010DD4, 0x010DE2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags3, 0x20);      // 0DD6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kOverlayAttr + 1, 0x20);    // 0DDC
    RC_LABEL(0x010DE2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretHeading, RB(CPU.a[6] + kDir));
    RC_RTS();                                                                       // 0DE8
}

// Tank B's update: tank A's with its own colours, 0x40 hit points at every break, a new aim
// every fourth try, a shot only while status bit 13 is set, two bullets from a muzzle
// added word by word, and the priority variant's sprites through staging list A.
RC_ROUTINE(0x010EC6, rc_turret_tank_b_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));     // 0EC6
    RC_BCC_FWD(vxm_cond(CC_PL), 0x010ECA, 0x010ED2);
    RC_JMP_TAIL(rc_obj_explode_step);                                               // 0ECC
    RC_LABEL(0x010ED2);
    RC_JSR_L(0x010ED8, rc_motion_script_run);
    if (tank_outside()) {                                                           // 0ED8-0EF9
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));                // 0EFA
        RC_BCC_FWD(vxm_cond(CC_EQ), 0x010EFE, 0x010F0A);
        RC_JMP_TAIL(rc_obj_task_end);                                               // 0F00
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, CPU.d[4]);   // 0F06
    RC_LABEL(0x010F0A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                     // 0F0C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010F0E, 0x010F32);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);            // 0F10
    RC_JSR_L(0x010F1A, rc_kill_award);                                              // 0F14
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x26);              // 0F1A
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 0F20
    RC_BCC_FWD(vxm_cond(CC_PL), 0x010F24, 0x010F38);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kBreaks, 1);                 // 0F26
    RC_BCCW_BACK(vxm_cond(CC_CC), 0x010F2A, 0x010E1A);
    RC_BRA_BACK(0x010F2E, 0x010E84);
    RC_LABEL(0x010F32);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x34);
    RC_LABEL(0x010F38);
    tank_hull_code();                                                               // 0F38-0F69
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPriority));                  // 0F6A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010F6E, 0x010F9A);
    tank_hull_sprite();                                                             // 0F70-0F97
    RC_BRA_FWD(0x010F98, 0x010FBC);
    RC_LABEL(0x010F9A);
    tank_hull_staged();                                                             // 0F9A-0FBB
    RC_LABEL(0x010FBC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kBreaks));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x010FC0, 0x010FEC);
    if (!tank_damage_step()) goto L_0x0110C4;                                       // 0FC2-0FEB
    goto L_0x011094;
    RC_LABEL(0x010FEC);
    tank_turret_overlay();                                                          // 0FEC-0FF7
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                      // 0FF8
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x010FFE, 0x011094);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretHeading)); // 1002
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kAimCount, 1);               // 1006
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01100A, 0x011044);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAimCount, 3);       // 100C
    if (!vxm_turret_target(false)) goto L_0x011094;                                // 1012-102F
    RC_JSR_L(0x011036, rc_dir_to_obj_64);                                           // 1030
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretHeading)); // 1036
    RC_JSR_L(0x011040, rc_turn_step_64);                                            // 103A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretHeading, CPU.d[1]);   // 1040
    RC_LABEL(0x011044);
    tank_fire_heading(0x9140);                                                      // 1044-1057
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);              // 1058
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01105C, 0x011094);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));  // 105E
    RC_CYC(vxm_t_btst_mem(EA_IND, true));                                           // 001064 BTST #5,(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6]), 5), 0x011068, 0x011094);
    RC_JSR_L(0x011070, rc_near_player_check);                                       // 106A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011070, 0x011094);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kFireHeading));  // 1072
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 1076
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2)); add_w(2, RW(TANK_B_MUZZLES + 2 + rc_sx_w(CPU.d[1])));  // 107A
    RC_CYC(VXM_T_SWAP); swap(2);                                                    // 107E
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2)); add_w(2, RW(TANK_B_MUZZLES + rc_sx_w(CPU.d[1])));      // 1080
    RC_CYC(VXM_T_SWAP); swap(2);                                                    // 1084
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0000);                    // 1086
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                               // 108C
    RC_JSR_L(0x011094, rc_bullet_fire_pair_speeds);                                 // 108E
    RC_LABEL(0x011094);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPriority));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011098, 0x0110C6);
    tank_overlay_sprite();                                                          // 109A-10C3
    RC_LABEL(0x0110C4);
    RC_RTS();
    RC_LABEL(0x0110C6);
    tank_overlay_staged();                                                          // 10C6-10F1
    RC_RTS();                                                                       // 10F2

    // The break paths, below the entry: as tank A's, with 0x40 hit points, the priority
    // variant's overlay and spawn-block priority bytes, and its remains in front.
    //   MOVEQ #8,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W #$40,24(A6) ;
    //   MOVE.W #$A140,(A6) ; MOVE.L #$1F1040C0,32(A5) ; TST.B 31(A6) ; BEQ.S ;
    //   MOVE.B #$20,33(A5) ; (the spawn block) ; TST.B 31(A6) ; BEQ.S ;
    //   MOVE.B #$30,(w_spawn_params+12).L ; MOVE.L 6(A6),D2 ; MOVE.L #$00930001,D3 ;
    //   JSR (rc_objtab_spawn).L ; BRA.W hull
    RC_LABEL(0x010E1A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x08);
    RC_JSR_L(0x010E22, rc_kill_award_chain);                                        // 0E1C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x40);   // 0E22
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, kBrokenStatus);  // 0E28
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOverlayAttr, kDamageOverlay);       // 0E2C
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPriority));                  // 0E34
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010E38, 0x010E40);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kOverlayAttr + 1, 0x20);    // 0E3A
    RC_LABEL(0x010E40);
    tank_spawn_block(0x20003401);                                                   // 0E40-0E61
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPriority));                  // 0E62
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010E66, 0x010E70);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_spawn_params + 12, 0x30);    // 0E68
    RC_LABEL(0x010E70);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kType93);                       // 0E74
    RC_JSR_L(0x010E80, rc_objtab_spawn);                                            // 0E7A
    RC_BRA_FWD(0x010E80, 0x010F38);
    //   MOVEQ #$10,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #0,D0 ; TST.B 31(A6) ; BEQ.S ;
    //   MOVE.B #$80,D0 ; JSR (rc_pool_6836_spawn).L ; MOVE.L #$00010000,D0 ;
    //   JSR (rc_fragment_spawn).L ; MOVE.B #$30,3(A6) ; MOVE.W #4,18(A6) ;
    //   JMP (rc_obj_explode_begin).L
    RC_LABEL(0x010E84);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_JSR_L(0x010E8C, rc_kill_award_chain);                                        // 0E86
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 0E8C
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPriority));                  // 0E8E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x010E92, 0x010E98);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x80);                          // 0E94
    RC_LABEL(0x010E98);
    RC_JSR_L(0x010E9E, rc_pool_6836_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);                    // 0E9E
    RC_JSR_L(0x010EAA, rc_fragment_spawn);                                          // 0EA4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags3, 0x30);      // 0EAA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExplodeWord, 4);    // 0EB0
    RC_JMP_TAIL(rc_obj_explode_begin);                                              // 0EB6
}
