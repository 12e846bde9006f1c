// The two destruction markers: animated marks on the background that belong to a
// destructible object of the same stretch of the stage. Each takes its index as its
// partner does; once the partner's kill has set that bit of w_destroyed_marks (the low
// byte for the first marker, the high byte for the second), the marker counts its
// lifetime word (part +30) down in every frame that sees the bit, and ends at 0. It is
// drawn as two sprites with a cycling code.
//
// The inits take their template with LEA (xxx).L; the second one branches into the
// marking type's init code at 0x01CD4E (BRA.W). The library lies beyond 32 KB, so every
// call is JSR (xxx).L. The updates run on past their templates' addresses: the templates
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

constexpr uint32_t kLifetime = 30;     // PartRecord word +30
constexpr uint32_t kIndex = 22;        // TaskRecord word +22: the index
constexpr uint32_t kFrameLow = w_frame_count + 1;
constexpr uint32_t kLowMarks = w_destroyed_marks + 1;   // bits 0-7 of the word

// The two updates are one code at two places; the second marker draws on every frame,
// so it has no test of the drawing frames and its register sprite lies 12 bytes nearer.
struct Marker {
    uint32_t shift;               // from the first marker's addresses
    uint32_t draw_shift;          // the same from its register sprite on
    uint32_t marks;               // the byte whose bit (index & 7) the partner sets
    bool odd;                     // advances (and draws) on odd frames only
    uint32_t step, wrap, restart;
    uint32_t attr, dx, dy, size;  // the extra sprite
};
constexpr Marker kFirst = {0, 0, kLowMarks, true, 6, 0x6B86, 0x6B68, 0x3224, 0x400, 0x2E00, 0x0203};
constexpr Marker kSecond = {0x8E, 0x82, w_destroyed_marks, false, 2, 0x6B94, 0x6B86, 0x3024, 0x200, 0x1800, 0x0102};

// The updates, as the first marker's.
//   JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ; CMPI.W #$F7FF,D0 ;
//   BLS.S in ; JMP ($048B1E).L ; in: MOVE.W 22(A5),D0 ; BTST D0,($10E743).L ; BEQ.S anim ;
//   SUBQ.W #1,30(A6) ; BNE.S anim ; JMP ($048B1E).L ;
//   anim: BTST #0,($10126F).L ; BEQ.S shown (the second marker BNE.S draw) ;
//   ADDQ.W #6,4(A6) ; CMPI.W #$6B86,4(A6) ; BNE.S shown ; MOVE.W #$6B68,4(A6) ;
//   shown: BTST #0,($10126F).L ; BNE.S draw ; RTS ;   (the first marker only)
//   draw: MOVE.W #$3224,D1 ; MOVE.W 4(A6),D2 ; MOVE.W 6(A6),D3 ; SUBI.W #$400,D3 ;
//   MOVE.W 8(A6),D4 ; SUBI.W #$2E00,D4 ; MOVE.W #$0203,D5 ; JSR (rc_sprite_add_regs).L ;
//   (the sprite output) ; RTS
void marker_update(RC_TAIL_SCOPE, const Marker& t) {
    RC_JSR_L(0x01DB38 + t.shift, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01DB44, 0x01DB4C);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01DB4C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIndex));
    RC_CYC(vxm_t_btst_mem(EA_ABSL, false)); btst_b(RB(t.marks), CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01DB56, 0x01DB64);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kLifetime, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DB5C, 0x01DB64);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01DB64);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);
    RC_BCC_FWD(vxm_cond(t.odd ? CC_EQ : CC_NE), 0x01DB6C, 0x01DB80);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, t.step);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), t.wrap);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DB78, 0x01DB80);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, t.restart);
    RC_LABEL(0x01DB80);
    if (!t.odd) goto L_0x01DB8C;
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameLow), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DB88, 0x01DB8C);
    RC_RTS();
    RC_LABEL(0x01DB8C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, t.attr);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::code));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, t.dx);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, t.dy);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, t.size);
    RC_JSR_L(0x01DBAE + t.draw_shift, rc_sprite_add_regs);
    s28_first_part_sprite();
    RC_RTS();
}

}  // namespace

// Init of the first marker: the firing indexed target's init code with the template
// 0x01DB9E (index 1 to 3 by the same thresholds) and without the bullet-set timer.
//   LEA ($01DB9E).L,A0 ; JSR (rc_part_setup).L ; MOVE.W #3,22(A5) ;
//   CMPI.W #60,(w_bg_counter).L ; BHI.S above ; MOVE.W #1,22(A5) ; BRA.S path ;
//   above: CMPI.W #80,(w_bg_counter).L ; BHI.S path ; MOVE.W #2,22(A5) ;
//   path: JMP (rc_motion_path_start).L
RC_ROUTINE(0x01DAF8, rc_destruction_marker_a_init) { RC_TAIL_CALL(vxm_indexed_init_code, 2); }

// Update of the first marker: the code advances by 6 on odd frames (0x6B86 becomes
// 0x6B68), and only odd frames draw.
RC_ROUTINE(0x01DB32, rc_destruction_marker_a_update) { RC_TAIL_CALL(marker_update, kFirst); }

// Init of the second marker: its own template, then the marking type's index code.
//   LEA ($01DC2A).L,A0 ; JSR (rc_part_setup).L ; BRA.W $01CD4E
RC_ROUTINE(0x01DBB0, rc_destruction_marker_b_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01DC2A);
    RC_JSR_L(0x01DBBC, rc_part_setup);
    RC_BRA_BODY(0x01DBBC, 0x01CD4E, vxm_marking_init_code, 0x01CD4E);
}

// Update of the second marker: the code advances by 2 on even frames (0x6B94 becomes
// 0x6B86); every frame draws.
RC_ROUTINE(0x01DBC0, rc_destruction_marker_b_update) { RC_TAIL_CALL(marker_update, kSecond); }
