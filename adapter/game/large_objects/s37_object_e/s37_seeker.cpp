// Large object E's seeker (kind 0x8B): a one-part projectile that an outer pod releases at
// an offset from its position. Its first frame shows a 32 x 32 launch sprite picked by the
// pod's launch count; the flash sprite the update draws beside it is prepared here. The
// update flies it, slows it, lets it home on a player and bursts it into sixteen bullets.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the pod's block, then the flash sprite's fields.
constexpr uint32_t kPodX = 16, kPodY = 18, kOffsetX = 20, kOffsetY = 22, kSpeedDir = 24, kLaunchCount = 26;
constexpr uint32_t kFlashDelay = 30, kFlashAttr = 32, kFlashSprite = 34, kFlashSize = 36;
// The part record.
constexpr uint32_t kExplFlags = 1, kExplTimer = 16, kPartSpeedDir = 26, kSpeed = 26, kTimer = 28;

constexpr uint32_t kDelayAndAttr = 0x00012130;      // +30 delay 1, +32 flash attribute
constexpr uint32_t kCodeAndSize = 0x60150101;       // +34 flash code, +36 size 16 x 16
constexpr uint32_t kStaged = 0x8000;                // flag word of a StagingSpriteEntry
constexpr uint32_t kLaunchAttr = 0x3230, kLaunchSize = 0x0202;
constexpr uint32_t kLaunchBackX = 0x0200, kLaunchBackY = 0x0400;   // 8 pixels left, 16 up

constexpr uint32_t kHomingSpeed = 5, kHomingFrames = 64, kFlashXor = 0x1D;
constexpr uint32_t kCodeStep = 4, kCodeWrap = 0x602E, kCodeFirst = 0x6016;
constexpr uint32_t kFlashBack = 0x0200;             // 8 pixels up and left of the seeker
constexpr uint32_t kBurstBullets = 16, kBurstType = 0x1B, kBurstSlower = 8;

// The flash sprite in line: attribute, code and size from the task, 8 pixels up and left
// of the seeker, no offsets; A0 is saved around it. A full list takes nothing and keeps
// its pointer.
void flash_sprite() {
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.a[0]);               // 035B20 MOVE.L A0,-(A7)
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));                       // 035B22 MOVEA.L (w_stage_ptr_b).L,A0
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    const uint32_t entry = CPU.a[0];
    auto put_w = [&](uint32_t at, uint32_t v) { if (room) move_w_m(entry + at, v); else tst_w(v); };
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put_w(0, kStaged);                               // 035B28 MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                                  // 035B2C MOVE.L 32(A5),(A0)+
    {
        const uint32_t v = RL(CPU.a[5] + kFlashAttr);
        if (room) move_l_m(entry + 2, v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 035B30 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kFlashBack);                                        // 035B34 SUBI.W #$200,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); put_w(6, CPU.d[0] & 0xFFFF);                      // 035B38 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));              // 035B3A MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kFlashBack);                                        // 035B3E SUBI.W #$200,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); put_w(8, CPU.d[0] & 0xFFFF);                      // 035B42 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); put_w(10, RW(CPU.a[5] + kFlashSize));            // 035B44 MOVE.W 36(A5),(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); put_w(12, 0); put_w(14, 0);                               // 035B48 CLR.L (A0)+
    if (room) adda_l(0, 16);
    RC_CYC(vxm_t_clr(EA_IND, 2));                                                               // 035B4A CLR.W (A0)
    if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                                      // 035B4C MOVE.L A0,(w_stage_ptr_b).L
    if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(0, RL(rc_postinc(7, 4)));                 // 035B52 MOVEA.L (A7)+,A0
}

}  // namespace

// Init: the template, the start at the pod's position plus the offset, the speed and
// direction, the flash fields, and the launch sprite drawn once into staging list B. The
// plain instructions take more bytes than lie before the launch codes at 0x035A8A; nothing
// depends on the labels past them.
RC_ROUTINE(0x035A36, rc_large_e_seeker_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                 // 035A36 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SEEKER_TEMPLATE);                      // 035A38 LEA (SEEKER_TEMPLATE).L,A0
    RC_JSR_L(0x035A44, rc_part_setup);                                        // 035A3E JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPodX));        // 035A44 MOVE.W 16(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kOffsetX));       // 035A48 ADD.W 20(A5),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);   // 035A4C MOVE.W D0,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kPodY));        // 035A50 MOVE.W 18(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[5] + kOffsetY));       // 035A54 ADD.W 22(A5),D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::y, CPU.d[1]);   // 035A58 MOVE.W D1,8(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                        // 035A5C MOVE.W 24(A5),26(A6)
    move_w_m(CPU.a[6] + kPartSpeedDir, RW(CPU.a[5] + kSpeedDir));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kFlashDelay, kDelayAndAttr);   // 035A62 MOVE.L #$12130,30(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kFlashSprite, kCodeAndSize);   // 035A6A MOVE.L #$60150101,34(A5)
    // The launch sprite in line; a full list takes nothing and keeps its pointer.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));        // 035A72 MOVEA.L (w_stage_ptr_b).L,A0
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    const uint32_t entry = CPU.a[0];
    auto put = [&](uint32_t at, uint32_t v) { if (room) move_w_m(entry + at, v); else tst_w(v); };
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put(0, kStaged);                  // 035A78 MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put(2, kLaunchAttr);              // 035A7C MOVE.W #$3230,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLaunchCount));   // 035A80 MOVE.W 26(A5),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                  // 035A84 ANDI.W #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                       // 035A88 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, SEEKER_LAUNCH_CODES);                     // 035A8A LEA (SEEKER_LAUNCH_CODES).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                   // 035A90 MOVE.W 0(A1,D0.W),(A0)+
    put(4, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));   // 035A94 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kLaunchBackX);                       // 035A98 SUBI.W #$200,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); put(6, CPU.d[0] & 0xFFFF);         // 035A9C MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));   // 035A9E MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, kLaunchBackY);                       // 035AA2 SUBI.W #$400,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); put(8, CPU.d[0] & 0xFFFF);         // 035AA6 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); put(10, kLaunchSize);             // 035AA8 MOVE.W #$202,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); put(12, 0); put(14, 0);                    // 035AAC CLR.L (A0)+
    if (room) adda_l(0, 16);
    RC_CYC(vxm_t_clr(EA_IND, 2));                                                // 035AAE CLR.W (A0)
    if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                       // 035AB0 MOVE.L A0,(w_stage_ptr_b).L
    if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
    RC_RTS();                                                                    // 035AB6 RTS
}

// Update. The plain instructions of its steps run 24 bytes past the entry at 0x035B8E;
// nothing depends on the labels past it. An exploding seeker only steps its explosion.
// Otherwise, unless everything stands frozen, it moves, homes and flashes on every frame
// that begins at speed 5, and counts its timer: once the timer has run out the speed
// falls by 2 a frame; speed 0 starts 64 frames of homing at speed 5, a speed below 0 the
// burst. Frozen or not, it animates and draws; its own sprite on every second frame, the
// flash sprite on each.
RC_ROUTINE(0x035AAE, rc_large_e_seeker_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExplFlags));                 // 035AAE MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x035AB2, 0x035ABA);                                            // 035AB2 BPL.S alive
    RC_JMP_TAIL(rc_obj_explode_step);                                                           // 035AB4 JMP rc_obj_explode_step
    RC_LABEL(0x035ABA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 035ABA TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035AC0, 0x035AFA);                                            // 035AC0 BNE.S draw
    RC_JSR_L(0x035AC8, rc_obj_move_256);                                                        // 035AC2 JSR rc_obj_move_256
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kHomingSpeed);                 // 035AC8 CMPI.B #5,26(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035ACE, 0x035ADC);                                            // 035ACE BNE.S timer
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kFlashAttr, kFlashXor);                  // 035AD0 EORI.B #$1D,32(A5)
    RC_JSR_L(0x035ADC, rc_home_to_player_256);                                                  // 035AD6 JSR rc_home_to_player_256
    RC_LABEL(0x035ADC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                              // 035ADC SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035AE0, 0x035AFA);                                            // 035AE0 BCC.S draw
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kTimer);                                   // 035AE2 CLR.B 28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 2);                              // 035AE6 SUBQ.B #2,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x035AEA, 0x035B56);                                            // 035AEA BCS.S burst
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035AEC, 0x035AFA);                                            // 035AEC BNE.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, kHomingFrames);          // 035AEE MOVE.B #64,28(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kHomingSpeed);           // 035AF4 MOVE.B #5,26(A6)
    RC_LABEL(0x035AFA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kFlashDelay, 1);                         // 035AFA SUBQ.W #1,30(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x035AFE, 0x035B08);                                            // 035AFE BCS.S anim
    RC_JSR_L(0x035B06, rc_staging_b_add_obj);                                                   // 035B00 JSR rc_staging_b_add_obj
    RC_BRA_FWD(0x035B06, 0x035B20);                                                             // 035B06 BRA.S flash
    RC_LABEL(0x035B08);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFlashDelay, 1);                 // 035B08 MOVE.W #1,30(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, kCodeStep);            // 035B0E ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kCodeWrap);          // 035B12 CMPI.W #$602E,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035B18, 0x035B20);                                            // 035B18 BNE.S flash
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, kCodeFirst);   // 035B1A MOVE.W #$6016,4(A6)
    RC_LABEL(0x035B20);
    flash_sprite();
    RC_RTS();                                                                                   // 035B54 RTS
    // The burst: sixteen bullets of one speed in the directions of the second random table
    // from the index on, read straight from the table, with the index written back once.
    RC_LABEL(0x035B56);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFlashDelay);                              // 035B56 CLR.W 30(A5)
    RC_JSR_L(0x035B60, rc_random_byte);                                                         // 035B5A JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                // 035B60 EXT.W D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, kBurstSlower);                                      // 035B62 SUBQ.W #8,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                                // 035B64 SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kBurstType);                                // 035B66 MOVE.W #$1B,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));              // 035B6A MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 035B6E MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                           // 035B70 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(5, RB(w_random_index + 1));                   // 035B72 MOVE.B (w_random_index+1).L,D5
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_BYTES_B);                                         // 035B78 LEA (RANDOM_BYTES_B).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kBurstBullets - 1);                                           // 035B7E MOVEQ #15,D7
    RC_LABEL(0x035B80);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(5, 1);                                                 // 035B80 ADDQ.B #1,D5
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(1, RB(CPU.a[0] + rc_sx_w(CPU.d[5])));          // 035B82 MOVE.B 0(A0,D5.W),D1
    RC_JSR_L(0x035B8C, rc_bullet_fire_fine);                                                    // 035B86 JSR rc_bullet_fire_fine
    RC_DBRA(7, 0x035B8C, 0x035B80);                                                             // 035B8C DBRA D7,burst_loop
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_random_index + 1, CPU.d[5]);              // 035B90 MOVE.B D5,(w_random_index+1).L
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplTimer);                               // 035B96 CLR.W 16(A6)
    RC_JSR_L(0x035BA0, rc_parts_clear_all);                                                     // 035B9A JSR rc_parts_clear_all
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                                     // 035BA0 JMP rc_obj_explode_begin_keep
}
