// Large object E's seeker (kind 0x8B): a one-part projectile that an outer pod releases at
// an offset from its position. Its first frame shows a 32 x 32 launch sprite picked by the
// pod's launch count; the flash sprite the update draws beside it is prepared here.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the pod's block, then the flash sprite's fields.
constexpr uint32_t kPodX = 16, kPodY = 18, kOffsetX = 20, kOffsetY = 22, kSpeedDir = 24, kLaunchCount = 26;
constexpr uint32_t kFlashDelay = 30, kFlashSprite = 34;
// The part record.
constexpr uint32_t kPartSpeedDir = 26;

constexpr uint32_t kDelayAndAttr = 0x00012130;      // +30 delay 1, +32 flash attribute
constexpr uint32_t kCodeAndSize = 0x60150101;       // +34 flash code, +36 size 16 x 16
constexpr uint32_t kStaged = 0x8000;                // flag word of a StagingSpriteEntry
constexpr uint32_t kLaunchAttr = 0x3230, kLaunchSize = 0x0202;
constexpr uint32_t kLaunchBackX = 0x0200, kLaunchBackY = 0x0400;   // 8 pixels left, 16 up

}  // namespace

// Init: the template, the start at the pod's position plus the offset, the speed and
// direction, the flash fields, and the launch sprite drawn once into staging list B. The
// plain instructions take more bytes than lie before the launch codes at 0x035A8A; nothing
// depends on the labels past them.
RC_ROUTINE(0x035A36, rc_035a36) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                 // 35A36 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SEEKER_TEMPLATE);                      // 35A38 LEA (SEEKER_TEMPLATE).L,A0
    RC_JSR_L(0x035A44, rc_part_setup);                                        // 35A3E JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPodX));        // 35A44 MOVE.W 16(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kOffsetX));       // 35A48 ADD.W 20(A5),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);   // 35A4C MOVE.W D0,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kPodY));        // 35A50 MOVE.W 18(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[5] + kOffsetY));       // 35A54 ADD.W 22(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::y, CPU.d[1]);   // 35A58 MOVE.W D1,8(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                        // 35A5C MOVE.W 24(A5),26(A6)
    move_w_m(CPU.a[6] + kPartSpeedDir, RW(CPU.a[5] + kSpeedDir));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kFlashDelay, kDelayAndAttr);   // 35A62 MOVE.L #$12130,30(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kFlashSprite, kCodeAndSize);   // 35A6A MOVE.L #$60150101,34(A5)
    // The launch sprite in line; a full list takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));        // 35A72 MOVEA.L (w_stage_ptr_b).L,A0
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    const uint32_t entry = CPU.a[0];
    auto put = [&](uint32_t at, uint32_t v) { if (room) move_w_m(entry + at, v); else tst_w(v); };
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put(0, kStaged);                  // 35A78 MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put(2, kLaunchAttr);              // 35A7C MOVE.W #$3230,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLaunchCount));   // 35A80 MOVE.W 26(A5),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                  // 35A84 ANDI.W #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                       // 35A88 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SEEKER_LAUNCH_CODES);                     // 35A8A LEA (SEEKER_LAUNCH_CODES).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                   // 35A90 MOVE.W 0(A1,D0.W),(A0)+
    put(4, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));   // 35A94 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kLaunchBackX);                       // 35A98 SUBI.W #$200,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); put(6, CPU.d[0] & 0xFFFF);         // 35A9C MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));   // 35A9E MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kLaunchBackY);                       // 35AA2 SUBI.W #$400,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); put(8, CPU.d[0] & 0xFFFF);         // 35AA6 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put(10, kLaunchSize);             // 35AA8 MOVE.W #$202,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); put(12, 0); put(14, 0);                    // 35AAC CLR.L (A0)+
    if (room) adda_l(0, 16);
    RC_CYC(vxm_t_clr(EA_IND, 2));                                                // 35AAE CLR.W (A0)
    if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                       // 35AB0 MOVE.L A0,(w_stage_ptr_b).L
    if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    RC_RTS();                                                                    // 35AB6 RTS
}
