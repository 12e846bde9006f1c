// Two one-part ground targets that sit on the scrolling ground and never attack: the
// target with the destruction counter, mirrored when it starts on the far half of the
// field, which counts each kill in w_kill_counter; and the mirrored target drawn as two
// halves flipped against each other, which breaks into eight debris objects and stays
// invisible for 97 updates, cancelling every enemy bullet with the award on each of
// them while the counter stands at 2. Both end on their first frame outside the ground
// window once they have been inside.
//
// Calls within 32 KB (the enemy library) are BSR.W, the rest JSR/JMP (xxx).L. Each
// template lies behind its init, its spawn list behind it.
#include "s24_ground_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_s24_ground;

constexpr uint32_t kSpawnList = 54;                  // TaskRecord
constexpr uint32_t kColour = 2, kAttrLow = 3;        // PartRecord bytes
constexpr uint32_t kOffY = 14, kCountdown = 16, kBox = 20;
constexpr uint32_t kNormal = 0x39, kFlash = 0x2B;
constexpr uint32_t kFragments = 0x00010000;          // two fragments of type 0

// The counter target.
constexpr uint32_t kCounterTemplate = 0x013A80;
constexpr uint32_t kCounterBlinkBelow = 0x0380, kCounterKill = 0x80;
constexpr uint32_t kFarHalf = 0x1E00, kMirroredBox = 0x06000800;

// The mirrored target.
constexpr uint32_t kMirrorTemplate = 0x013BCE;
constexpr uint32_t kMirrorBlinkBelow = 0x0480, kMirrorKill = 0x150;
constexpr uint32_t kWreckStatus = 0x8080, kWreckUpdates = 96, kCancelAt = 2;

// The debris objects after the first: the counter target's change +4 and +26..+29; the
// mirrored target's +6 and, from the third on, +26..+29 (the second writes +26 only).
constexpr DebrisChange kCounterDebris[2] = {{4, 2, 0xFE00, 4, 0x80520002, 0x013B64},
                                            {4, 2, 0x0400, 4, 0x80530004, 0x013B7C}};
constexpr DebrisChange kMirrorDebris[7] = {
    {6, 2, 0x0400, 2, 0x8054, 0x013CE6},     {6, 2, 0xF600, 4, 0x80530002, 0x013CFE},
    {6, 2, 0x0A00, 4, 0x80520002, 0x013D16}, {6, 2, 0xF000, 4, 0x80520004, 0x013D2E},
    {6, 2, 0x1000, 4, 0x80530004, 0x013D46}, {6, 2, 0xEA00, 4, 0x80530006, 0x013D5E},
    {6, 2, 0x1600, 4, 0x80530006, 0x013D76},
};

}  // namespace

// The counter target's init: its part on the stage path; a start at y 0x1E00 or more
// (unsigned) shows the mirrored picture and takes the box 0x0600/0x0800.
//   MOVEA.L A6,A1 ; LEA $013A80(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   CLR.W 22(A5) ; JSR (rc_motion_path_start).L ; CMPI.W #$1E00,8(A6) ; BCS.S rts ;
//   ADDQ.B #4,3(A6) ; MOVE.L #$06000800,20(A6) ; rts: RTS
RC_ROUTINE(0x013A50, rc_counter_target_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 3A50
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kCounterTemplate);                              // 3A52
    RC_JSR_L(0x013A5C, rc_part_setup);                                                  // 3A56
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 3A5C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // 3A60
    RC_JSR_L(0x013A6A, rc_motion_path_start);                                           // 3A64
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::y), kFarHalf);      // 3A6A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x013A70, 0x013A7E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLow, 4);                    // 3A72
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kBox, kMirroredBox);     // 3A76
    RC_LABEL(0x013A7E);
    RC_RTS();                                                                           // 3A7E
}

// The counter target's update.
RC_ROUTINE(0x013AAE, rc_counter_target_update) {
    RC_JSR_L(0x013AB4, rc_world_to_screen_x);                                           // 3AAE
    RC_JSR_L(0x013ABA, rc_ground_window_test);                                          // 3AB4
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                            // 3ABA-3ACD
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                // 3ACE
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));    // 3AD0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x013AD2, 0x013B82);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);      // 3AD6
    RC_JSR_L(0x013AE0, rc_kill_award);                                                  // 3ADA
    hit_colour(kNormal, kFlash);                                                        // 3AE0-3AEB
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));        // 3AEC
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x013AF0, 0x013B98);
    // Destroyed: the chain award, two fragments, the counter, three debris objects; full
    // pools skip their spawns and change nothing else.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kCounterKill);                      // 3AF4
    RC_JSR_L(0x013B00, rc_kill_award_chain);                                            // 3AFA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                        // 3B00
    RC_JSR_L(0x013B0C, rc_fragment_spawn);                                              // 3B06
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_large_obj_defeated, 1);                  // 3B0C
    debris_block(0xF8000000, 0x20003901, 0x00010000, 0x80550000);                       // 3B12-3B45
    RC_JSR_L(0x013B4C, rc_objtab_spawn);                                                // 3B46
    for (const DebrisChange& c : kCounterDebris) {                                      // 3B4C-3B7B
        debris_change(c);
        RC_JSR_L(c.ret, rc_objtab_spawn);
    }
    RC_JMP_TAIL(rc_obj_task_end);                                                       // 3B7C
    RC_LABEL(0x013B82);
    quiet_colour(kNormal, kCounterBlinkBelow);                                          // 3B82-3B97
    RC_LABEL(0x013B98);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);       // 3B98
    RC_BSR(0x013BA0, rc_spawn_list_step_w);                                             // 3B9C
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                  // 3BA0, up to 3BA6
}

// The mirrored target's init: its part on the stage path, which gives only its place.
//   MOVEA.L A6,A1 ; LEA $013BCE(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   CLR.W 22(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x013BB4, rc_mirrored_target_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 3BB4
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kMirrorTemplate);                               // 3BB6
    RC_JSR_L(0x013BC0, rc_part_setup);                                                  // 3BBA
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 3BC0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                         // 3BC4
    RC_JMP_TAIL(rc_motion_path_start);                                                  // 3BC8, up to 3BCE
}

// The mirrored target's update. The destroyed bit is tested first: the wreck neither
// scrolls nor tests the window.
RC_ROUTINE(0x013BFC, rc_mirrored_target_update) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                              // 3BFC
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x013C00, 0x013D80);
    RC_JSR_L(0x013C0A, rc_world_to_screen_x);                                           // 3C04
    RC_JSR_L(0x013C10, rc_ground_window_test);                                          // 3C0A
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                            // 3C10-3C23
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                // 3C24
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));    // 3C26
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013C28, 0x013C48);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);      // 3C2A
    RC_JSR_L(0x013C34, rc_kill_award);                                                  // 3C2E
    hit_colour(kNormal, kFlash);                                                        // 3C34-3C3F
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));        // 3C40
    RC_BCC_FWD(vxm_cond(CC_MI), 0x013C44, 0x013C7E);
    RC_BRA_FWD(0x013C46, 0x013C5E);
    RC_LABEL(0x013C48);
    quiet_colour(kNormal, kMirrorBlinkBelow);                                           // 3C48-3C5D
    RC_LABEL(0x013C5E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);       // 3C5E
    RC_BSR(0x013C66, rc_spawn_list_step_w);                                             // 3C62
    // Two staging entries, the second flipped along y with off_y's top nibble inverted.
    // The record keeps the flip, so the halves swap their order every frame.
    RC_JSR_L(0x013C6C, rc_staging_a_add_obj);                                           // 3C66
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kAttrLow, 4);                    // 3C6C
    RC_CYC(vxm_t_addi(EA_D16, 2)); eori_w_m(CPU.a[6] + kOffY, 0xF000);                  // 3C72
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                  // 3C78

    // Destroyed: the chain award, two fragments, eight debris objects in pairs of
    // opposite x offsets, then the wreck (active and destroyed, no longer hit-tested)
    // for 96 more updates.
    RC_LABEL(0x013C7E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kMirrorKill);                       // 3C7E
    RC_JSR_L(0x013C8A, rc_kill_award_chain);                                            // 3C84
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                        // 3C8A
    RC_JSR_L(0x013C96, rc_fragment_spawn);                                              // 3C90
    debris_block(0x0000FC00, 0x20003901, 0x00010000, 0x80550000);                       // 3C96-3CC9
    RC_JSR_L(0x013CD0, rc_objtab_spawn);                                                // 3CCA
    for (const DebrisChange& c : kMirrorDebris) {                                       // 3CD0-3D75
        debris_change(c);
        RC_JSR_L(c.ret, rc_objtab_spawn);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, kWreckStatus);   // 3D76
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCountdown, kWreckUpdates);   // 3D7A
    // The wreck: never drawn; each update, including the kill's, cancels the bullets with
    // the award while the counter stands at 2, and the one that finds the countdown at 0
    // ends the task.
    RC_LABEL(0x013D80);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_large_obj_defeated), kCancelAt);       // 3D80
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013D88, 0x013D90);
    RC_JSR_L(0x013D90, rc_bullets_cancel_award);                                        // 3D8A
    RC_LABEL(0x013D90);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCountdown, 1);                  // 3D90
    RC_BCC_FWD(vxm_cond(CC_CS), 0x013D94, 0x013D98);
    RC_RTS();                                                                           // 3D96
    RC_LABEL(0x013D98);
    RC_JMP_TAIL(rc_obj_task_end);                                                       // 3D98, up to 3D9E
}
