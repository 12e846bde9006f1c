// The two indexed ground targets: one part fixed to the background that takes an index
// from the stage's background counter at its start, and when killed awards points, throws
// debris, drops one item, sets the bit of its index in w_destroyed_marks (low byte) and
// explodes. Near the top of the screen (x at a limit or beyond) a kill is refused and the
// hit points are refilled. The firing type also fires a fan of bullets on a timer.
//
// The inits take their template with LEA (xxx).L, which brings each one's last jump to
// its update's entry; the library lies beyond 32 KB, so every call is JSR (xxx).L. The
// updates, in the plainest forms, run on past their templates' addresses: the templates
// are read at their ROM addresses, the labels there are the translation's.
#include "s28_object_index.h"
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1;         // PartRecord byte +1: bit 7 destroyed
constexpr uint32_t kColour = 2;        // byte +2
constexpr uint32_t kScrollIndex = 18;  // word +18: byte +19 picks the wreck's scroll word
constexpr uint32_t kFireCount = 28;    // byte +28 fire countdown, byte +29 its reload
constexpr uint32_t kFireReload = 29;
constexpr uint32_t kIndex = 22;        // TaskRecord word +22: the object's index
constexpr uint32_t kLowMarks = w_destroyed_marks + 1;   // bits 0-7 of the word
constexpr uint32_t kFanBullet = 0x11;

// The inits of the two targets and of the first destruction marker are one code at
// three places: the index by two thresholds, the firing type's timer for bullet set B.
struct IndexedInit {
    uint32_t shift;               // from the firing type's addresses
    uint32_t tmpl;
    uint32_t first_index, low, low_index, high, high_index;
    bool bullet_set_timer;
};
constexpr IndexedInit kInits[] = {
    {0, 0x01CC3C, 3, 60, 1, 80, 2, true},
    {0x166, 0x01CD24, 6, 202, 4, 224, 5, false},
    {0x1004, 0x01DB9E, 3, 60, 1, 80, 2, false},
};

// The two updates are one code at two places; the plain type has no firing step, so its
// sprite output lies where the firing type's firing step begins.
struct IndexedUpdate {
    uint32_t shift;               // from the firing type's addresses
    uint32_t normal, flash;
    bool signed_limit;            // the kill limit compared signed (firing) or unsigned
    uint32_t limit, refill;
    VxmRoutineFn debris;
    bool fires;
};
constexpr IndexedUpdate kFiring = {0, 0x2B, 0x39, true, 0x4800, 0x80, rc_debris_spawn_a, true};
constexpr IndexedUpdate kPlain = {0x158, 0x24, 0x36, false, 0x4600, 30, rc_debris_spawn_b, false};

}  // namespace

// The inits, as the firing type's: index 1 to 3 by the background counter (the plain
// type 4 to 6 by its own thresholds); with bullet set B the firing type's countdown 24
// and period 32.
//   LEA ($01CC3C).L,A0 ; JSR (rc_part_setup).L ; MOVE.W #3,22(A5) ;
//   CMPI.W #60,(w_bg_counter).L ; BHI.S above ; MOVE.W #1,22(A5) ; BRA.S set ;
//   above: CMPI.W #80,(w_bg_counter).L ; BHI.S set ; MOVE.W #2,22(A5) ;
//   set: TST.W (w_bullet_set).L ; BEQ.S path ; MOVE.W #$1820,28(A6) ;   (the firing type)
//   path: JMP (rc_motion_path_start).L
void vxm_indexed_init_code(RC_TAIL_SCOPE, int member) {
    const IndexedInit& t = kInits[member];
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, t.tmpl);
    RC_JSR_L(0x01CB00 + t.shift, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, t.first_index);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), t.low);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01CB0E, 0x01CB18);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, t.low_index);
    RC_BRA_FWD(0x01CB16, 0x01CB28);
    RC_LABEL(0x01CB18);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), t.high);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01CB20, 0x01CB28);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, t.high_index);
    RC_LABEL(0x01CB28);
    if (t.bullet_set_timer) {
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
        RC_BCC_FWD(vxm_cond(CC_EQ), 0x01CB2E, 0x01CB36);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kFireCount, 0x1820);
    }
    RC_LABEL(0x01CB36);
    RC_JMP_TAIL(rc_motion_path_start);
}

namespace {

// The updates, as the firing type's.
//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BLS.S in ; JMP ($048B1E).L ; in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$2B,2(A6) ; BRA.S fire ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$39,2(A6) ; TST.W 24(A6) ; BPL.S fire ;
//   CMPI.W #$4800,6(A6) ; BLT.S kill (the plain type BCS.S) ; MOVE.W #$80,24(A6) ;
//   BRA.S fire ; kill: MOVE.L #$90,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W D1,D2 ;
//   JSR (rc_debris_spawn_a).L ; MOVEQ #7,D0 ; JSR (rc_bonus_spawn).L ; MOVE.W 22(A5),D0 ;
//   BSET D0,($10E743).L ; MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L ;
//   fire: SUBQ.B #1,28(A6) ; BNE.S draw ; MOVE.B 29(A6),28(A6) ; JSR (rc_window_test).L ;
//   BCS.S draw ; JSR (rc_player_in_stage_range).L ; BCS.S draw ; MOVEQ #$11,D0 ;
//   MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ; SUBI.L #$06000000,D2 ; MOVEQ #32,D1 ;
//   JSR (rc_bullet_fire).L ; ADDI.W #$1C0,D2 ; MOVEQ #29,D1 ; JSR (rc_bullet_fire).L ;
//   ADDI.W #$FC80,D2 ; MOVEQ #35,D1 ; JSR (rc_bullet_fire).L ; TST.W (w_bullet_set).L ;
//   BEQ.S draw ; MOVEQ #38,D1 ; JSR (rc_bullet_fire).L ; SUBI.W #$FC80,D2 ; MOVEQ #26,D1 ;
//   JSR (rc_bullet_fire).L ; draw: (the sprite output) ; RTS
void indexed_update(RC_TAIL_SCOPE, const IndexedUpdate& t) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CB40, 0x01CB48);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01CB48);
    RC_JSR_L(0x01CB4E + t.shift, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01CB5A, 0x01CB62);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01CB62);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CB66, 0x01CB70);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, t.normal);
    RC_BRA_FWD(0x01CB6E, 0x01CBC8);
    RC_LABEL(0x01CB70);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01CB7A + t.shift, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, t.flash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CB84, 0x01CBC8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::x), t.limit);
    RC_BCC_FWD(vxm_cond(t.signed_limit ? CC_LT : CC_CS), 0x01CB8C, 0x01CB96);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, t.refill);
    RC_BRA_FWD(0x01CB94, 0x01CBC8);
    RC_LABEL(0x01CB96);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x90);
    RC_JSR_L(0x01CBA2 + t.shift, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);
    RC_JSR_L(0x01CBAA + t.shift, t.debris);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(0x01CBB2 + t.shift, rc_bonus_spawn);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIndex));
    RC_CYC(vxm_t_bset_mem(EA_ABSL, false)); bset_b_m(kLowMarks, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01CBC8);
    if (!t.fires) goto L_0x01CC2E;
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CBCC, 0x01CC2E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));
    RC_JSR_L(0x01CBDA, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01CBDA, 0x01CC2E);
    RC_JSR_L(0x01CBE2, rc_player_in_stage_range);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01CBE2, 0x01CC2E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFanBullet);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x06000000);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);
    RC_JSR_L(0x01CBFA, rc_bullet_fire);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x1C0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 29);
    RC_JSR_L(0x01CC06, rc_bullet_fire);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xFC80);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 35);
    RC_JSR_L(0x01CC12, rc_bullet_fire);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01CC18, 0x01CC2E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 38);
    RC_JSR_L(0x01CC22, rc_bullet_fire);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0xFC80);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 26);
    RC_JSR_L(0x01CC2E, rc_bullet_fire);
    RC_LABEL(0x01CC2E);
    s28_first_part_sprite();
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x01CAF4, rc_firing_indexed_target_init) { RC_TAIL_CALL(vxm_indexed_init_code, 0); }
RC_ROUTINE(0x01CB3C, rc_firing_indexed_target_update) { RC_TAIL_CALL(indexed_update, kFiring); }
RC_ROUTINE(0x01CC5A, rc_plain_indexed_target_init) { RC_TAIL_CALL(vxm_indexed_init_code, 1); }
RC_ROUTINE(0x01CC94, rc_plain_indexed_target_update) { RC_TAIL_CALL(indexed_update, kPlain); }
