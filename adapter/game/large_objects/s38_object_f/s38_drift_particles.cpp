// The drift particle: one animated sprite that flies at a fixed velocity, steps its code
// every third frame and goes when the code reaches its last value or when its x has
// passed 16 to 48 pixels beyond the x = 0 edge. Two types share it and its template: a
// generic object task (variant A, its spawn fields in the TaskRecord) and an object-table
// object (variant B, its spawn fields in the record). Each initialiser runs on into its
// per-frame routine, so a new particle moves and is drawn (or ends) in its first frame.
// The two copies of the code are one translation, variant B's lying 0x3B8 bytes above
// variant A's from the random draw on (0x3BC in the initialisers).
#include "s38_child_sprite.h"
#include "s38_child_steps.h"
#include "vxm_dispatch.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The spawn fields: position long, speed byte, 256-step direction byte (TaskRecord +16,
// +20, +21 in variant A; record +32, +36, +37 in variant B).
constexpr uint32_t kTaskStart = 16, kTaskSpeed = 20, kRecordStart = 32, kRecordSpeed = 36;
// The particle record.
constexpr uint32_t kColour = 2, kFlip = 3, kCode = 4, kX = 6, kY = 8, kVel = 16, kVelY = 18, kAnim = 28;
constexpr uint32_t kFlipStep = 4;              // sets the y flip bit, or carries past it
constexpr uint32_t kGivenColour = 0x23;
constexpr uint32_t kSpeedBase = 16, kDirTurn = 0x80;
constexpr uint32_t kEdgeBias = 0x0400, kEdgeBand = 0x0800;   // old x 0xF400..0xFBFF ends it
constexpr uint32_t kAnimReload = 2, kCodeStep = 6, kLastCode = 0xC4B1;
constexpr uint32_t kInitShift = 0x03AD4E - 0x03A992;

// Steps 2-4 of both initialisers (variant A's addresses; `shift` is 0 or kInitShift),
// `speed_at` the speed byte's address, the direction byte after it; then on into the
// per-frame routine `frame`, which lies right behind.
void drift_choose_motion(RC_TAIL_SCOPE, uint32_t speed_at, uint32_t shift, VxmRoutineFn frame) {
    RC_JSR_L(0x03A998 + shift, rc_random_byte);                                          // 03A992 JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03A998, 0x03A99E);                                     // 03A998 BPL.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kFlip, kFlipStep);                // 03A99A ADDQ.B #4,3(A6)
    RC_LABEL(0x03A99E);
    // The speed and direction bytes as one word: any given pair stays, and colours it.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(speed_at));                                   // 03A99E TST.W 20(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03A9A2, 0x03A9AC);                                     // 03A9A2 BEQ.S: none given
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kGivenColour);   // 03A9A4 MOVE.B #$23,2(A6)
    RC_BRA_FWD(0x03A9AA, 0x03A9C8);                                                      // 03A9AA BRA.S
    RC_LABEL(0x03A9AC);
    RC_JSR_L(0x03A9B2 + shift, rc_random_tab64b);                                        // 03A9AC JSR rc_random_tab64b
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, kSpeedBase);                                 // 03A9B2 ADDI.B #16,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(speed_at, CPU.d[0]);                  // 03A9B6 MOVE.B D0,20(A5)
    RC_JSR_L(0x03A9C0 + shift, rc_random_byte);                                          // 03A9BA JSR rc_random_byte
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, kDirTurn);                                   // 03A9C0 ADDI.B #$80,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(speed_at + 1, CPU.d[0]);              // 03A9C4 MOVE.B D0,21(A5)
    RC_LABEL(0x03A9C8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03A9C8 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(speed_at));                       // 03A9CA MOVE.B 20(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03A9CE MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(speed_at + 1));                   // 03A9D0 MOVE.B 21(A5),D1
    RC_JSR_L(0x03A9DA + shift, rc_velocity_256);                                         // 03A9D4 JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kVel, CPU.d[2]);           // 03A9DA MOVE.W D2,16(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kVelY, CPU.d[3]);          // 03A9DE MOVE.W D3,18(A6)
    RC_TAIL(0, frame);                                                                   // on into the per-frame routine
}

// One frame of both types (variant A's addresses): y moves; the x before this frame's
// move decides the end; the code steps every third frame; then the sprite. True when the
// particle ends, undrawn.
bool drift_frame() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kVel));                // 03A9E2 MOVE.L 16(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);               // 03A9E6 ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                         // 03A9EA SWAP D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kX));                  // 03A9EC MOVE.W 6(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                               // 03A9F0 ADD.W D1,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kEdgeBias);                                  // 03A9F2 ADDI.W #$400,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kEdgeBand);                                  // 03A9F6 ADDI.W #$800,D1
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) return true;                                     // 03A9FA BCS.S: past the edge
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kX, CPU.d[0]);             // 03A9FC MOVE.W D0,6(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnim, 1);                        // 03AA00 SUBQ.W #1,28(A6)
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                               // 03AA04 BCC.S
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnim, kAnimReload);  // 03AA06 MOVE.W #2,28(A6)
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, kCodeStep);            // 03AA0C ADDQ.W #6,4(A6)
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kLastCode);          // 03AA10 CMPI.W #$C4B1,4(A6)
        if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) return true;                                 // 03AA16 BEQ.S: the last code
    }
    // The sprite, with the new x still in D0:
    //   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ; ADD.W 12(A6),D0 ; LSR.W #6,D0 ;
    //   MOVE.W D0,(A0)+ ; MOVE.W 8(A6),D0 ; ADD.W 14(A6),D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ;
    //   MOVE.W 10(A6),(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));                 // 3AA18
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                           // 3AA1E
    { const uint32_t v = RL(CPU.a[6] + kColour); if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v); }
    s38_entry_put_pixel(room, CPU.a[6] + 12, EA_D16);                                    // 3AA22
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                  // 3AA2A
    s38_entry_put_pixel(room, CPU.a[6] + 14, EA_D16);                                    // 3AA2E
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                           // 3AA36
    { const uint32_t v = RW(CPU.a[6] + 10); s38_entry_put_w(room, v); }
    s38_entry_close(room);                                                               // 3AA3A
    return false;
}

}  // namespace

// Variant A's init: the template's entry, the start position from the task, the random
// flip, the speed and direction (drawn when none was given), the velocity.
RC_ROUTINE(0x03A982, rc_large_f_drift_particle_a_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DRIFT_PARTICLE_TEMPLATE);                        // 03A982 LEA DRIFT_PARTICLE_TEMPLATE(PC),A0
    RC_JSR_L(0x03A98C, rc_part_setup);                                                   // 03A986 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[5] + kTaskStart));   // 03A98C MOVE.L 16(A5),6(A6)
    RC_TAIL_CALL(drift_choose_motion, CPU.a[5] + kTaskSpeed, 0, rc_large_f_drift_particle_a_frame);               // 3A992
}

// Variant A's frame; its end releases the task's parts and ends the task.
RC_ROUTINE(0x03A9E2, rc_large_f_drift_particle_a_frame) {
    if (!drift_frame()) RC_RTS();                                                        // 03AA42 RTS
    RC_JMP_TAIL(rc_obj_task_end);                                                        // 03AA44 JMP: ended
}

// Variant B's init: the template copied into the record around the start position the
// record holds in its spawn fields, then as variant A's. The plain instructions run 4
// bytes past the per-frame entry at 0x03AD9A, into which they run on.
RC_ROUTINE(0x03AD34, rc_large_f_drift_particle_b_init) {
    s38_copy_entry_head(DRIFT_PARTICLE_TEMPLATE);                                        // 03AD34 LEA DRIFT_PARTICLE_TEMPLATE(PC),A0 ...
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                           // 03AD3E MOVE.L 32(A6),(A1)+
    { const uint32_t v = RL(CPU.a[6] + kRecordStart); move_l_m(rc_postinc(1, 4), v); }
    s38_copy_entry_tail();                                                               // 03AD42 MOVE.W (A0)+,(A1)+ ; MOVE.L x 5
    RC_TAIL_CALL(drift_choose_motion, CPU.a[6] + kRecordSpeed, kInitShift, rc_large_f_drift_particle_b_frame);    // 3AD4E
}

// Variant B's frame; its end frees the record alone, and A6 and D7, which the object
// table's walk goes on with, stay.
RC_ROUTINE(0x03AD9A, rc_large_f_drift_particle_b_frame) {
    if (!drift_frame()) RC_RTS();                                                        // 03ADFA RTS
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);                                     // 03ADFC CLR.W (A6): ended
    RC_RTS();                                                                            // 03ADFE RTS
}
