// The twin-gun craft: one-part craft whose picture shows one of 16 facings and which fire
// volleys of two bullets along that facing, one from each muzzle of the picture. The
// first follows its stage path's motion script until a stand command sends it straight
// on, turning toward its target player every ninth pass; it fires at a countdown that
// the rank shortens. The second starts at one fixed point and flies a circle, one
// direction step a pass, firing on every odd pass. Both are drawn into staging list B
// with a ground shadow.
//
// Layout (no listing): type 3's init ends 8 bytes short of its template 0x01116A, its
// update exactly at its muzzle table 0x0112C8; type 4's init ends at 0x01132E, 32 bytes
// short of 0x01134E, its update at 0x0114A8, 4 bytes short of 0x0114AC. The volley and
// the drawing after it are the same code in both updates, 0x1E0 bytes apart (type 3's
// from 0x011260, type 4's from 0x011440), and so is the facing (0x011226, 0x011408).
// Return addresses: type 3's init 0x011132 (rc_part_setup), 0x011148
// (rc_random_tab64b), 0x011152 (rc_aim_at_player_64); type 3's update 0x0111A6
// (rc_obj_move), 0x0111AE (rc_motion_script_run), 0x0111C8 (rc_ground_window_test),
// 0x0111EC (rc_kill_award), 0x0111FE (rc_kill_award_chain), 0x011226
// (rc_home_to_player_64), 0x011266 (rc_window_test), 0x0112A8 and 0x0112BC
// (rc_bullet_fire), 0x0112C2 (rc_staging_b_add_obj); type 4's init 0x01131C; type 4's
// update 0x011384, 0x0113A0, 0x0113C4, 0x0113DE, 0x011446, 0x011488, 0x01149C, 0x0114A2.
// No check points: every branch goes forward.
#include "s17_explosion.h"
#include "s23_view_hits.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kExploding = 1;           // byte, bit 7
constexpr uint32_t kColour = 2, kFlips = 3;  // bytes of attr: colour; priority and flips
constexpr uint32_t kSpeed = 26, kDir = 27;
constexpr uint32_t kFacing = 28;             // word: the facing step, 0x00-0x3C in fours
// TaskRecord
constexpr uint32_t kInView = 22;             // word; the long from here holds the fire bytes
constexpr uint32_t kFireCount = 24, kFireReload = 25;
constexpr uint32_t kTurnCount = 26, kTurnReload = 27;   // type 3; the long from here, path_left
constexpr uint32_t kPathLeft = 28;           // word, type 3: 1 once the script has stood
constexpr uint32_t kSpinCount = 56, kSpinReload = 57;   // type 4

constexpr uint32_t kStandDir = 0x40;         // a direction byte from here on: no motion
constexpr uint32_t kPoints = 0x20;
constexpr uint32_t kFlipY = 0x04;
constexpr uint32_t kUnfoldedLimit = 0x20;    // facings above it are drawn mirrored
constexpr uint32_t kCraft3Colour = 0x3A, kCraft3HitXor = 0x28;
constexpr uint32_t kCraft3Codes = 0x9180, kSpinnerCodes = 0x91A4;
constexpr uint32_t kSpinnerColour = 0x3B, kSpinnerHitXor = 0x29;
constexpr uint32_t kSpinnerLowHp = 0x80, kBlinkPasses = 0x000E;
constexpr uint32_t kSpinnerStart = 0x1E000A00;   // x 0x1E00, y 0x0A00

// A craft without hit points left: the chain award of 0x20 for the hit's players, then
// the explosion. `chain_ret`: where the award's call returns.
//   MOVEQ #$20,D0 ; JSR (rc_kill_award_chain).L ; JMP ($053BC8).L
void craft_destroyed(RC_TAIL_SCOPE, uint32_t chain_ret) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);
    RC_JSR_L(chain_ret, rc_kill_award_chain);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
}

// Where one type's copy of the volley and drawing lies: its muzzle table and the return
// addresses of its calls.
struct CraftVolley {
    uint32_t muzzles;
    uint32_t window_ret, fire_ret[2], draw_ret;
};
constexpr CraftVolley kCraft3Volley{CRAFT3_MUZZLES, 0x011266, {0x0112A8, 0x0112BC}, 0x0112C2};
constexpr CraftVolley kSpinnerVolley{SPINNER_MUZZLES, 0x011446, {0x011488, 0x01149C}, 0x0114A2};

// The facing of dir.b to the nearest of 16 steps, folded into 0x00-0x20 with flip y for
// the mirrored half, and the picture of the folded step. The facing word keeps the
// unfolded step: the volley folds it again for its muzzle entry.
//   MOVE.B 27(A6),D1 ; ADDQ.B #2,D1 ; ANDI.W #$003C,D1 ; MOVE.W D1,28(A6) ;
//   ANDI.B #$F3,3(A6) ; CMPI.W #$20,D1 ; BLS.S code ; NEG.B D1 ; ANDI.W #$003C,D1 ;
//   ORI.B #4,3(A6) ; code: ADDI.W #base,D1 ; MOVE.W D1,4(A6)
void craft_facing(uint32_t code_base) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kFacing, CPU.d[1]);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kFlips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kUnfoldedLimit);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
        RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlips, kFlipY);
    }
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, code_base);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
}

// From the volley's window test (`volley`) or from the drawing: inside the visible
// window, two bullets of type 0 along the facing, from the two muzzles of the facing's
// pair entry (the mirrored facings take the entry of their mirror image with both dy
// negated); then the part into staging list B, and its shadow, which ends the pass.
//   JSR (rc_window_test).L ; BCS.S draw ; MOVE.W 28(A6),D1 ; MOVE.W D1,D0 ; ADD.W D0,D0 ;
//   CMPI.W #$40,D0 ; BLS.S plain ; NEG.B D0 ; ANDI.W #$78,D0 ;
//   MOVE.L muzzles(PC,D0.W),D2 ; MOVE.L muzzles+4(PC,D0.W),D4 ; NEG.W D2 ; NEG.W D4 ;
//   BRA.S fire ; plain: MOVE.L muzzles(PC,D0.W),D2 ; MOVE.L muzzles+4(PC,D0.W),D4 ;
//   fire: ADD.W 8(A6),D2 ; SWAP D2 ; ADD.W 6(A6),D2 ; SWAP D2 ; MOVEQ #0,D0 ; MOVEQ #0,D3 ;
//   JSR (rc_bullet_fire).L ; MOVE.L D4,D2 ; ADD.W 8(A6),D2 ; SWAP D2 ; ADD.W 6(A6),D2 ;
//   SWAP D2 ; JSR (rc_bullet_fire).L ; draw: JSR (rc_staging_b_add_obj).L ;
//   JMP (rc_shadow_a_obj).L
void craft_volley_and_draw(RC_TAIL_SCOPE, const CraftVolley& at, bool volley) {
    if (volley) {
        RC_JSR_L(at.window_ret, rc_window_test);
        if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kFacing));
            RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
            RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
            RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 2 * kUnfoldedLimit);
            const bool plain = RC_BCC_FOLDED(vxm_cond(CC_LS));
            if (!plain) {
                RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0078);
            }
            RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(2, RL(at.muzzles + rc_sx_w(CPU.d[0])));
            RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(4, RL(at.muzzles + 4 + rc_sx_w(CPU.d[0])));
            if (!plain) {
                RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);
                RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4);
                RC_BRA_FOLDED();
            }
            for (int muzzle = 0; muzzle < 2; ++muzzle) {
                if (muzzle == 1) { RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[4]); }
                RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + PartRecord::y));
                RC_CYC(VXM_T_SWAP); swap(2);
                RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[6] + PartRecord::x));
                RC_CYC(VXM_T_SWAP); swap(2);
                if (muzzle == 0) {
                    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
                    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
                }
                RC_JSR_L(at.fire_ret[muzzle], rc_bullet_fire);
            }
        }
    }
    RC_JSR_L(at.draw_ret, rc_staging_b_add_obj);
    RC_JMP_TAIL(rc_shadow_a_obj);
}

}  // namespace

// Type 3's init: the template, the first volley in 0x20 passes and a reload of 0x50 less
// the rank, the first homing step on the first pass and every ninth after it; the speed
// raised by a random byte, the heading aimed at the target player; then the path's start.
//   LEA (CRAFT3_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L #$00002050,22(A5) ;
//   MOVE.L #$00080000,26(A5) ; JSR (rc_random_tab64b).L ; ADD.B D0,26(A6) ;
//   JSR (rc_aim_at_player_64).L ; MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x011128, rc_path_twin_gun_craft_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, CRAFT3_TEMPLATE);
    RC_JSR_L(0x011132, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kTurnCount, 0x00080000);
    RC_JSR_L(0x011148, rc_random_tab64b);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);
    RC_JSR_L(0x011152, rc_aim_at_player_64);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireReload, CPU.d[0]);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Type 3's update: the script drives the part until it stands, then it flies straight
// on in the stand's direction; the view rule, the hit colour and the chain award of 0x20
// at the kill; every ninth pass a step toward the target player and the facing's
// picture; the volley at the countdown's end; a frozen pass only colours and draws.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.S calm ; TST.W 28(A5) ; BEQ.S script ; JSR (rc_obj_move).L ; BRA.S window ;
//   script: JSR (rc_motion_script_run).L ; CMPI.B #$40,27(A6) ; BCS.S window ;
//   SUBI.B #$40,27(A6) ; MOVE.W #1,28(A5) ; window: JSR (rc_ground_window_test).L ;
//   BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ;
//   ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$28,D0 ; TST.W 24(A6) ;
//   BPL.S colour ; MOVEQ #$20,D0 ; JSR (rc_kill_award_chain).L ; JMP ($053BC8).L ;
//   calm: MOVEQ #$3A,D0 ; colour: MOVE.B D0,2(A6) ; TST.W (w_motion_freeze).L ;
//   BNE.W draw ; SUBQ.B #1,26(A5) ; BCC.S volley ; MOVE.B 27(A5),26(A5) ;
//   JSR (rc_home_to_player_64).L ; (the facing, base 0x9180) ;
//   volley: SUBQ.B #1,24(A5) ; BNE.S draw ; MOVE.B 25(A5),24(A5) ; (the volley)
RC_ROUTINE(0x011186, rc_path_twin_gun_craft_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01118A, 0x011192);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x011192);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011198, 0x011204);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPathLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01119E, 0x0111A8);
    RC_JSR_L(0x0111A6, rc_obj_move);
    RC_BRA_FWD(0x0111A6, 0x0111C2);
    RC_LABEL(0x0111A8);
    RC_JSR_L(0x0111AE, rc_motion_script_run);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), kStandDir);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0111B4, 0x0111C2);
    RC_CYC(vxm_t_addi(EA_D16, 1)); subi_b_m(CPU.a[6] + kDir, kStandDir);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPathLeft, 1);
    RC_LABEL(0x0111C2);
    RC_JSR_L(0x0111C8, rc_ground_window_test);
    {
        const ViewHit view = vxm_view_and_hit_bits(RC_BCC_FOLDED(vxm_cond(CC_CC)));
        if (view == ViewHit::ended) RC_JMP_TAIL(rc_obj_task_end);
        if (view == ViewHit::hit) {
            RC_JSR_L(0x0111EC, rc_kill_award);
            RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kCraft3HitXor);
            RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
            if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) RC_TAIL_CALL(craft_destroyed, 0x0111FE);
            goto L_0x011206;
        }
    }
    RC_LABEL(0x011204);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCraft3Colour);
    RC_LABEL(0x011206);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x011210, 0x0112BC, craft_volley_and_draw, kCraft3Volley, false);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnCount, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011218, 0x011254);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurnCount, RB(CPU.a[5] + kTurnReload));
    RC_JSR_L(0x011226, rc_home_to_player_64);
    craft_facing(kCraft3Codes);
    RC_LABEL(0x011254);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCC_BODY(vxm_cond(CC_NE), 0x011258, 0x0112BC, craft_volley_and_draw, kCraft3Volley, false);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    RC_TAIL_CALL(craft_volley_and_draw, kCraft3Volley, true);
}

// Type 4's init: the template, the fixed start point, a direction step on every pass.
//   LEA (SPINNER_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ; CLR.W 22(A5) ;
//   MOVE.L #$1E000A00,6(A6) ; CLR.W 56(A5) ; RTS
RC_ROUTINE(0x011312, rc_circling_twin_gun_craft_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SPINNER_TEMPLATE);
    RC_JSR_L(0x01131C, rc_part_setup);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kInView);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, kSpinnerStart);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpinCount);
    RC_RTS();
}

// Type 4's update: a move and a direction step each pass (a circle in 64 passes), the
// view rule; a hit flashes the colour (a blink pass's colour 0 counting as 0x3B), the
// chain award of 0x20 at the kill; below 0x80 hit points colour 0 on two passes of
// sixteen; the facing's picture and, on odd passes, a volley. A frozen pass only
// colours, draws its last picture and keeps its hit bits.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.S normal ; JSR (rc_obj_move).L ; SUBQ.B #1,56(A5) ; BCC.S view ;
//   MOVE.B 57(A5),56(A5) ; ADDQ.B #1,27(A6) ; ANDI.B #$3F,27(A6) ;
//   view: JSR (rc_ground_window_test).L ; BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ;
//   JMP (rc_obj_task_end).L ; inside: MOVE.W #1,22(A5) ; hits: MOVEQ #$1C,D1 ;
//   AND.B (A6),D1 ; BEQ.S normal ; ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ;
//   MOVE.B 2(A6),D0 ; BNE.S flash ; MOVEQ #$3B,D0 ; flash: EORI.B #$29,D0 ;
//   TST.W 24(A6) ; BPL.S colour ; MOVEQ #$20,D0 ; JSR (rc_kill_award_chain).L ;
//   JMP ($053BC8).L ; normal: MOVEQ #$3B,D0 ; CMPI.W #$80,24(A6) ; BCC.S colour ;
//   MOVEQ #$0E,D1 ; AND.W (w_frame_count).L,D1 ; BNE.S colour ; MOVEQ #0,D0 ;
//   colour: MOVE.B D0,2(A6) ; TST.W (w_motion_freeze).L ; BNE.W draw ;
//   (the facing, base 0x91A4) ; BTST #0,(w_frame_count+1).L ; BEQ.S draw ; (the volley)
RC_ROUTINE(0x01136A, rc_circling_twin_gun_craft_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01136E, 0x011376);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x011376);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01137C, 0x0113E4);
    RC_JSR_L(0x011384, rc_obj_move);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSpinCount, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011388, 0x01139A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kSpinCount, RB(CPU.a[5] + kSpinReload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 1);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 0x3F);
    RC_LABEL(0x01139A);
    RC_JSR_L(0x0113A0, rc_ground_window_test);
    {
        const ViewHit view = vxm_view_and_hit_bits(RC_BCC_FOLDED(vxm_cond(CC_CC)));
        if (view == ViewHit::ended) RC_JMP_TAIL(rc_obj_task_end);
        if (view == ViewHit::hit) {
            RC_JSR_L(0x0113C4, rc_kill_award);
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) { RC_CYC(VXM_T_MOVEQ); moveq(0, kSpinnerColour); }
            RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kSpinnerHitXor);
            RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
            if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) RC_TAIL_CALL(craft_destroyed, 0x0113DE);
            goto L_0x0113FA;
        }
    }
    RC_LABEL(0x0113E4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSpinnerColour);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kSpinnerLowHp);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0113EC, 0x0113FA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kBlinkPasses);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0113F6, 0x0113FA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x0113FA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x011404, 0x01149C, craft_volley_and_draw, kSpinnerVolley, false);
    craft_facing(kSpinnerCodes);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_BODY(vxm_cond(CC_EQ), 0x01143E, 0x01149C, craft_volley_and_draw, kSpinnerVolley, false);
    RC_TAIL_CALL(craft_volley_and_draw, kSpinnerVolley, true);
}
