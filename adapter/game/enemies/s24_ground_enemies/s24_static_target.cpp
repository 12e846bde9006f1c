// The static ground target with five colour variants: one part that stands where its
// stage path puts it, follows layer 1's scroll and never attacks. Its template's last
// byte picks the variant: the normal colour and flash mask from one table, attribute
// and sprite code from another. Hits only flash it (XOR with the mask, so consecutive
// hit frames alternate); the kill is scored through the chain alone, leaves a type-3
// remains object and becomes an explosion that follows layer 1's x scroll.
//
// Layout (no listing): the init runs from 0x014894 exactly up to the colour table; the
// two tables and the template fill the bytes up to the update, which ends at 0x014998,
// 2 bytes short of the score pair's count word. The update's draw loads the position,
// size and offsets with one MOVEM so that it fits there; the MOVEM leaves D3 and D4
// alone. Return addresses: the init 0x0148A0 (rc_part_setup), 0x0148AE
// (rc_motion_path_start), 0x0148B4 (rc_motion_script_run); the update 0x014916
// (rc_world_to_screen_x), 0x014956 (rc_kill_award_chain), 0x01495E
// (rc_pool_6836_spawn). No check points: every branch goes forward.
#include "s08_sprite_guard.h"
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// TaskRecord
constexpr uint32_t kEntered = 22;          // word: inside the window once
constexpr uint32_t kEnteredLong = 0x1050;  // the long written at +22: the flag 0, +24 never read
// PartRecord
constexpr uint32_t kState = 1;             // byte: bit 7 destroyed; handed to the explosion step
constexpr uint32_t kColour = 2;
constexpr uint32_t kScrollWord = 18;       // word: byte +19 picks the scroll word of the wreck
constexpr uint32_t kNormal = 30, kFlash = 31;   // bytes; +31 is the variant before the init's lookup

constexpr uint32_t kLayer1ScrollX = 4;     // offset of layer 1's x word from w_scroll_frac
// The window: x in -0x400..0x4FFF, from 16 pixels left of the raster to its end.
constexpr uint32_t kWindowLeft = 0x0400, kWindowWidth = 0x5400;
constexpr uint32_t kKillPoints = 4, kRemainsType = 3;

// The draw: one entry as the sprite-list append makes it, but with x and y not cut to
// ten bits and the entry's last six bytes left as they are. A full bank writes
// nothing and keeps the pointer, at the same cycles.
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ; MOVEM.W 6(A6),D0-D2/D5-D6 ;
//   ADD.W D5,D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; ADD.W D6,D1 ; LSR.W #6,D1 ; MOVE.W D1,(A0)+ ;
//   MOVE.W D2,(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
void draw() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));                      // 4970
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + PartRecord::attr);          // 4976
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    // MOVEM.W 6(A6),D0-D2/D5-D6: x, y, size, off_x, off_y.
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 5)); vxm_movem_load(0x0067, CPU.a[6] + PartRecord::x, 2);   // 497A
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);                                     // 4980
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                                    // 4982
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                                  // 4984
    if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);                                     // 4986
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(1, 6);                                                    // 4988
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                                  // 498A
    if (room) move_w_m(rc_postinc(0, 2), CPU.d[1]); else tst_w(CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                                  // 498C
    if (room) move_w_m(rc_postinc(0, 2), CPU.d[2]); else tst_w(CPU.d[2]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);                                      // 498E
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);              // 4990
}

}  // namespace

// The init: the template, the path's start and one frame of its script (never run
// again), the entered flag cleared; then the variant's colours into +30/+31 and its
// attribute and code into +2.
//   MOVEA.L A6,A1 ; LEA STATIC_TARGET_TEMPLATE(PC),A0 ; JSR (rc_part_setup).L ;
//   MOVE.L #$1050,22(A5) ; JSR (rc_motion_path_start).L ; JSR (rc_motion_script_run).L ;
//   MOVEQ #0,D0 ; MOVE.B 31(A6),D0 ; MOVE.W COLOURS(PC,D0.W),30(A6) ; ADD.W D0,D0 ;
//   MOVE.L LOOKS(PC,D0.W),2(A6) ; RTS
RC_ROUTINE(0x014894, rc_static_target_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                                 // 4894
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, STATIC_TARGET_TEMPLATE);                               // 4896
    RC_JSR_L(0x0148A0, rc_part_setup);                                                         // 489A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kEntered, kEnteredLong);        // 48A0
    RC_JSR_L(0x0148AE, rc_motion_path_start);                                                  // 48A8
    RC_JSR_L(0x0148B4, rc_motion_script_run);                                                  // 48AE
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 48B4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kFlash));                    // 48B6
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                                   // 48BA
    move_w_m(CPU.a[6] + kNormal, RW(STATIC_TARGET_COLOURS + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                     // 48C0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 4));                                                   // 48C2
    move_l_m(CPU.a[6] + kColour, RL(STATIC_TARGET_LOOKS + rc_sx_w(CPU.d[0])));
    RC_RTS();                                                                                  // 48C8, up to 48CA
}

// The update. The destroyed bit is tested first: the explosion step follows the scroll
// by itself, so a wreck runs nothing else.
RC_ROUTINE(0x014904, rc_static_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kState));                    // 4904
    RC_BCC_FWD(vxm_cond(CC_PL), 0x014908, 0x014910);
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 490A
    RC_LABEL(0x014910);
    RC_JSR_L(0x014916, rc_world_to_screen_x);                                                  // 4910
    // The window on x alone; outside it ends the task only once it has been inside.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));            // 4916
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kWindowLeft);                                      // 491A
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kWindowWidth);                              // 491E
    RC_BCC_FWD(vxm_cond(CC_CS), 0x014922, 0x014930);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                              // 4924
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x014928, 0x014936);
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 492A
    RC_LABEL(0x014930);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                   // 4930
    RC_LABEL(0x014936);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 4936
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));           // 4938
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01493A, 0x01496A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);             // 493C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kFlash));                    // 4940
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + kColour, CPU.d[0]);                // 4944
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));               // 4948
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01494C, 0x014970);
    // Destroyed: the chain award with the hit flags in D1, one remains object (a full
    // pool only loses it), the wreck following layer 1's x, then the explosion.
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillPoints);                                                // 494E
    RC_JSR_L(0x014956, rc_kill_award_chain);                                                   // 4950
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRemainsType);                                               // 4956
    RC_JSR_L(0x01495E, rc_pool_6836_spawn);                                                    // 4958
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, kLayer1ScrollX);  // 495E
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                                // 4964
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
    RC_LABEL(0x01496A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, RB(CPU.a[6] + kNormal));   // 496A
    RC_LABEL(0x014970);
    draw();                                                                                    // 4970-4995
    RC_RTS();                                                                                  // 4996, up to 4998
}
