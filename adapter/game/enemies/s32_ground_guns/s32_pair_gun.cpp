// The fixed pair gun: a one-part gun on the scrolling ground that fires two bullets at a
// time in the one direction its placement's first motion command gave it. Normally a
// countdown paces the pairs; late in the second stage it fires salvos of eight pairs,
// one every fourth frame, with a pause between. On the second stage the progress also
// gives it its colours, a group through which another object destroys it and, for the
// salvo guns, a kill-count slot.
#include "s17_explosion.h"
#include "s32_ground_gun.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_ground_gun;

// PartRecord
constexpr uint32_t kBlast = 1;
// TaskRecord
constexpr uint32_t kFlashMask = 22, kNormalAttr = 23, kSpare = 24, kGroup = 26, kBonus = 28;
constexpr uint32_t kPairs = 30, kSalvo = 31, kPause = 32, kKillSlot = 56;

constexpr uint32_t kTemplate = 0x027DB0, kCodes = 0x828D;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kKillValue = 0x12;
constexpr uint8_t kSalvoPairs = 8, kSalvoPause = 0x20;

// A salvo group of the second stage's late guns: its number, salvo mode and its
// kill-count slot.
//   MOVE.W #g,26(A5) ; MOVE.B #1,31(A5) ; MOVE.W #slot,56(A5)
void salvo_group(uint16_t group, uint16_t slot) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, group);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSalvo, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kKillSlot, slot);
}

// One bullet of the pair: the position long plus the muzzle long of the frame offset
// D7.w, type 0 with no speed offset and no parent, in direction D1.b.
//   MOVE.L 6(A6),D2 (first only) ; LEA muzzles(PC),A0 ; ADD.L 0(A0,D7.W),D2 ; MOVEQ #0,D0 ; MOVEQ #0,D3
void pair_bullet(uint32_t muzzles) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, muzzles);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}

}  // namespace

// The init: the template, the placement and one frame of its motion commands (the
// direction), then the countdowns less the level, the defaults and the second stage's
// bonus, group, salvo mode, kill slot and colours by progress.
RC_ROUTINE(0x027DCE, rc_pair_gun_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kTemplate);                           // 007DCE LEA tpl.L,A0
    RC_JSR_L(0x027DDA, rc_part_setup);                                      // 7DD4
    RC_JSR_L(0x027DE0, rc_motion_path_start);                               // 7DDA
    RC_JSR_L(0x027DE6, rc_motion_script_run);                               // 7DE0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kKillSlot);            // 7DE6
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7DEA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027DF2, 0x027DFA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, 0x40);   // 7DF4
    RC_LABEL(0x027DFA);
    level_take();                                                           // 7DFA-7E0D
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpare);               // 7E0E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlashMask, 0x36);   // 7E12
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormalAttr, 0x24);  // 7E18
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 2);  // 7E1E
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPairs);               // 7E24
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kSalvo);               // 7E28
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPause);               // 7E2C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGroup);               // 7E30
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_bg_counter));     // 7E34
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);                 // 7E3A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027E42, 0x027F0C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBonus, 5);  // 7E46

    // The group by progress; the late groups fire salvos and count their kills.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 60);                     // 7E4C
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027E50, 0x027E5A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 1);  // 7E52
    RC_BRA_FWD(0x027E58, 0x027EDC);
    RC_LABEL(0x027E5A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 80);                     // 7E5A
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027E5E, 0x027E68);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 2);  // 7E60
    RC_BRA_FWD(0x027E66, 0x027EDC);
    RC_LABEL(0x027E68);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 114);                    // 7E68
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027E6C, 0x027E76);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGroup, 3);  // 7E6E
    RC_BRA_FWD(0x027E74, 0x027EDC);
    RC_LABEL(0x027E76);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 278);                    // 7E76
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027E7A, 0x027E90);
    salvo_group(8, 2);                                                      // 7E7C-7E8D
    RC_BRA_FWD(0x027E8E, 0x027EDC);
    RC_LABEL(0x027E90);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 294);                    // 7E90
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027E94, 0x027EAA);
    salvo_group(9, 4);                                                      // 7E96-7EA7
    RC_BRA_FWD(0x027EA8, 0x027EDC);
    RC_LABEL(0x027EAA);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 308);                    // 7EAA
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027EAE, 0x027EC4);
    salvo_group(10, 6);                                                     // 7EB0-7EC1
    RC_BRA_FWD(0x027EC2, 0x027EDC);
    RC_LABEL(0x027EC4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 318);                    // 7EC4
    RC_BCC_FWD(vxm_cond(CC_GT), 0x027EC8, 0x027EDC);
    salvo_group(11, 8);                                                     // 7ECA-7EDB

    // The colours by progress, read again from the counter.
    RC_LABEL(0x027EDC);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 144);          // 7EDC
    RC_BCC_FWD(vxm_cond(CC_GE), 0x027EE4, 0x027EFA);
    colours(0x2B, 0x39);                                                    // 7EE6-7EF7
    RC_BRA_FWD(0x027EF8, 0x027F0C);
    RC_LABEL(0x027EFA);
    colours(0x28, 0x3A);                                                    // 7EFA-7F0B
    RC_LABEL(0x027F0C);
    RC_RTS();                                                               // 7F0C
}

// The update.
RC_ROUTINE(0x027F0E, rc_pair_gun_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));         // 7F0E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x027F12, 0x027F1A);
    RC_JMP_TAIL(rc_obj_explode_step);                                       // 7F14
    RC_LABEL(0x027F1A);
    RC_JSR_L(0x027F20, rc_world_to_screen_x);                               // 7F1A
    // Outside the ground window it ends at once, a set group bit or not.
    RC_JSR_L(0x027F26, rc_ground_window_test);                              // 7F20
    RC_BCC_FWD(vxm_cond(CC_CC), 0x027F26, 0x027F2E);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 7F28
    RC_LABEL(0x027F2E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kGroup)); // 7F2E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027F32, 0x027F40);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_destroyed_marks));        // 7F34
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[1], CPU.d[0]);               // 7F3A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x027F3C, 0x02803C);
    RC_LABEL(0x027F40);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));        // 7F40
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 7F42
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027F46, 0x027F64);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear); // 7F48
    RC_JSR_L(0x027F52, rc_kill_award);                                      // 7F4C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kFlashMask));     // 7F52
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);       // 7F56
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));     // 7F5A
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x027F5E, 0x028024);
    RC_BRA_FWD(0x027F62, 0x027F6A);
    RC_LABEL(0x027F64);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, RB(CPU.a[5] + kNormalAttr));  // 7F64
    RC_LABEL(0x027F6A);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kSalvo));             // 7F6A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027F6E, 0x027FB0);

    // Salvo mode: a pair every fourth frame, eight in a row, then a pause; it fires
    // whatever the freeze word says.
    frame_offset();                                                         // 7F70-7F7B
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kPause));             // 7F7C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x027F80, 0x027F8A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kPause, 1);          // 7F82
    RC_BRA_FWD(0x027F86, 0x02800C);                                         // 007F86 BRA.W
    RC_LABEL(0x027F8A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));    // 7F8A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                             // 7F90
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027F94, 0x02800C);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kPairs), kSalvoPairs);      // 7F96
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027F9C, 0x027FAA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kPause, kSalvoPause);   // 7F9E
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPairs);               // 7FA4
    RC_BRA_FWD(0x027FA8, 0x02800C);
    RC_LABEL(0x027FAA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kPairs, 1);          // 7FAA
    RC_BRA_FWD(0x027FAE, 0x027FCC);

    // Normal mode: a pair when the countdown empties; a near player leaves it at 0, so
    // the next chance is 256 frames on.
    RC_LABEL(0x027FB0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));              // 7FB0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027FB6, 0x02800C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);      // 7FB8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x027FBC, 0x02800C);
    RC_JSR_L(0x027FC4, rc_player_in_stage_range);                           // 7FBE
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027FC4, 0x02800C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));  // 7FC6

    // The pair, outside the visible window none.
    RC_LABEL(0x027FCC);
    RC_JSR_L(0x027FD2, rc_window_test);                                     // 7FCC
    RC_BCC_FWD(vxm_cond(CC_CS), 0x027FD2, 0x02800C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));    // 7FD4
    frame_offset();                                                         // 7FD8-7FE3
    pair_bullet(TWIN_VOLLEY_MUZZLES_EVEN);                                  // 7FE4-7FEF
    RC_JSR_L(0x027FF6, rc_bullet_fire);                                     // 7FF0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));    // 7FF6
    pair_bullet(TWIN_VOLLEY_MUZZLES_ODD);                                   // 7FFA-8005
    RC_JSR_L(0x02800C, rc_bullet_fire);                                     // 8006

    RC_LABEL(0x02800C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kDir));   // 800C
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 2);                             // 8010
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                          // 8012
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kCodes);                        // 8016
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);     // 801A
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 801E

    // Destroyed by a hit: the chain award and the kill count of its slot.
    RC_LABEL(0x028024);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                              // 8024
    RC_JSR_L(0x02802C, rc_kill_award_chain);                                // 8026
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kKillSlot));      // 802C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x028030, 0x02803C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_kill_count_base);                  // 8032
    RC_CYC(vxm_t_addq(EA_D8X, 2)); addq_w_m(CPU.a[0] + rc_sx_w(CPU.d[0]), 1);       // 8038
    // A group kill comes in here: the bonus and the explosion only.
    RC_LABEL(0x02803C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBonus)); // 803C
    RC_JSR_L(0x028046, rc_bonus_spawn);                                     // 8040
    blast_fields();                                                         // 8046-804F
    RC_CYC(vxm_t_jmp(EA_ABSL));                                             // 008050 JMP 0x053C60
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);                          // up to 8056
}
