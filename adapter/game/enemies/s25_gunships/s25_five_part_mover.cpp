// The five-part mover with a burst-firing turret: a body on a stage path with a shadow,
// a turret that turns toward the target player every fourth frame and, once a due shot
// finds it pointing at that player's sector, locks and fires a burst of single shots
// seven frames apart, and three decorations drawn on odd frames. Hits on the body or
// the turret flash both and cost the body; its kill scores, throws one or two effects
// and the fragments and explodes all five parts one after another.
//
// Layout (no listing): calls within 32 KB (the enemy library, the explosion loops) are
// BSR.W/BRA.W, the rest JSR/JMP (xxx).L. The init's path start at 0x018404 returns into
// the update's first instruction, so the task's first frame runs the update too. The
// explosion table lies in the update at 0x0184B8: the living frame's colour and places
// end in a BRA.W over it to the decorations; the turret step, its drawing and the kill
// follow it, the kill's branch into the explosion-start loop ending at 0x018622, before
// the template.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 4;   // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kTargetPlayer = 5, kKind = 12, kEntered = 22, kNormal = 24, kFlash = 25, kSpawnList = 54;
// PartRecord
constexpr uint32_t kBlast = 1, kColour = 2, kAttrLow = 3, kTag = 30;
constexpr uint32_t kOffsets = 12, kAim = 26, kDir = 27, kWait = 28, kPause = 29, kShotsLeft = 30, kShots = 31;

constexpr uint32_t kSecondKind = 0x6B;
constexpr uint32_t kTurretCodes = 0x81CD, kBlinkBelow = 0x120, kKillValue = 0x39;

}  // namespace

// The init: five parts, the spawn list, the level's cut of the turret's first wait and
// pause, the turret tracking from heading 0x20, the colour pair by kind; the path
// start returns into the update. A task with fewer than five cells ends at once (its
// writes would land in other objects' cells).
RC_ROUTINE(0x0183B8, rc_five_part_mover_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, MOVER_TEMPLATE);                                    // 183B8
    RC_JSR_L(0x0183C2, rc_part_setup);                                                      // 183BC
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // 183C2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                     // 183C6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kPart + kWait, CPU.d[0]);       // 183CC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kPart + kPause, CPU.d[0]);      // 183D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kAim, 0xFF20);       // 183D4
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 183DA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormal, 40);                // 183DE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlash, 58);                 // 183E4
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kSecondKind);               // 183EA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0183F0, 0x0183FE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNormal, 41);                // 183F2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFlash, 59);                 // 183F8
    RC_LABEL(0x0183FE);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTag, RB(CPU.a[5] + kNormal));  // 183FE
    RC_JSR_L(0x01840A, rc_motion_path_start);                                               // 18404
    // The path start's RTS comes back to the update's first instruction.
    RC_TAIL(0, rc_five_part_mover_update);
}

// The update.
RC_ROUTINE(0x01840A, rc_five_part_mover_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));                 // 1840A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01840E, 0x018416);
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                         // 18410
    RC_BRA_TAIL(rc_parts_explosion_step_loop);                                                                 // 018412 BRA.W
    RC_LABEL(0x018416);
    RC_JSR_L(0x01841C, rc_motion_script_run);                                               // 18416
    RC_JSR_L(0x018422, rc_ground_window_test_wide);                                         // 1841C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018422, 0x018430);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 18424
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018428, 0x018436);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 1842A
    RC_LABEL(0x018430);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 18430

    // Hits on the body or the turret: both flash, and the turret's loss goes to the body.
    RC_LABEL(0x018436);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));     // 18436
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart + PartRecord::status)); // 18438
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                          // 1843C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018440, 0x01847C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (uint32_t)-29);                                           // 18442
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 18444
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPart + PartRecord::status, 0xE3);   // 18448
    RC_JSR_L(0x018454, rc_kill_award);                                                      // 1844E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                // 18454
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018458, 0x01845E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kNormal));                // 1845A
    RC_LABEL(0x01845E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[5] + kFlash));                 // 1845E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); eor_b(0, CPU.d[2]);                                  // 18462
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7FFF);                                // 18464
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(2, RW(CPU.a[6] + kPart + PartRecord::hit_points));  // 18468
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + PartRecord::hit_points, 0x7FFF);  // 1846C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::hit_points, CPU.d[2]);   // 18472
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x018476, 0x0185E2);
    RC_BRA_FWD(0x01847A, 0x018494);
    // No hit: the normal colour, 0 on 2 frames in 16 while the hit points are low.
    RC_LABEL(0x01847C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kNormal));                // 1847C
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);  // 18480
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018486, 0x018494);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                      // 18488
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                       // 1848A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018490, 0x018494);
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);                                                  // 18492

    RC_LABEL(0x018494);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);           // 18494
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kColour, CPU.d[0]);   // 18498
    RC_BSR(0x0184A0, rc_spawn_list_step_w);                                                 // 1849C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));          // 184A0
    for (uint32_t n = 1; n <= kParts; ++n) {                                                // 184A4-184B3
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPart * n + PartRecord::x, CPU.d[0]);
    }
    RC_BRA_FWD(0x0184B4, 0x0184E0); // 0184B4 BRA.W over the explosion table

    // The decorations on odd frames, the body's shadow and the body.
    RC_LABEL(0x0184E0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 2 * kPart);                                // 184E0
    RC_BSR(0x0184E8, rc_oddframe_step4_qb);                                                 // 184E4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // 184E8
    RC_BSR(0x0184F0, rc_oddframe_step1_qb);                                                 // 184EC
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // 184F0
    RC_BSR(0x0184F8, rc_oddframe_step1_qb);                                                 // 184F4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 4 * kPart);                                // 184F8
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3F20);                                // 184FC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6824);                                // 18500
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);  // 18504
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);                                // 1850A
    RC_JSR_L(0x018514, rc_shadow_a_regs);                                                   // 1850E
    RC_JSR_L(0x01851A, rc_staging_b_add_obj);                                               // 18514

    // The turret, at its display offset less 16 pixels each way while it aims and fires.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // 1851A
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // 1851E
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x018524, 0x0185DC);
    {
        uint32_t v;
        RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);         // 18528
        move_l_m(rc_predec(7, 4), v);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));               // 1852C
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0xFC00FC00);                                    // 18530
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);       // 18536
    // Tracking: a turn every fourth frame (none without a player), and the code of the
    // sector F the heading lies in.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAim));                               // 1853A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01853E, 0x018568);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                       // 18540
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                       // 18542
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018548, 0x018554);
    RC_JSR_L(0x018550, rc_home_to_player_64);                                               // 1854A
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x018550, 0x0185D8);
    RC_LABEL(0x018554);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                   // 18554
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                             // 18558
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                                          // 1855A
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                               // 1855E
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kTurretCodes);                                  // 18560
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);  // 18564
    // A due shot: tracking, it locks only on the player's own sector (else it looks
    // again 17 frames later; with no player D1 is the code word above, which never
    // matches); locked, it fires in the locked direction.
    RC_LABEL(0x018568);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kWait, 1);                           // 18568
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01856C, 0x0185D8);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAim));                               // 1856E
    RC_BCC_FWD(vxm_cond(CC_PL), 0x018572, 0x018590);
    RC_JSR_L(0x01857A, rc_dir_to_player_64);                                                // 18574
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                             // 1857A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);                                          // 1857C
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[6]);                                 // 18580
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018582, 0x01858C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kWait, 16);                  // 18584
    RC_BRA_FWD(0x01858A, 0x0185D8);
    RC_LABEL(0x01858C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAim, CPU.d[1]);              // 1858C
    RC_LABEL(0x018590);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                       // 18590
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[6] + kAim));                   // 18592
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kWait, 7);                           // 18596
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotsLeft, 1);                      // 1859A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01859E, 0x0185B0);
    // The burst's last shot: tracking again after the pause.
    RC_CYC(vxm_t_scc(EA_D16, true)); scc_m(CPU.a[6] + kAim, CC_T);                          // 185A0 ST
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kShotsLeft, RB(CPU.a[6] + kShots));  // 185A4
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kWait, RB(CPU.a[6] + kPause));  // 185AA
    RC_LABEL(0x0185B0);
    RC_JSR_L(0x0185B6, rc_window_test);                                                     // 185B0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0185B6, 0x0185D8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 185B8
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                               // 185BA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 185BC
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SECTOR_MUZZLES);                                       // 185C0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[6])));         // 185C6
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 185CA
    RC_JSR_L(0x0185D2, rc_bullet_fire);                                                     // 185CC
    // The next shot goes to the other player.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetPlayer, 0);           // 185D2
    RC_LABEL(0x0185D8);
    {
        uint32_t v;
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));                // 185D8
        move_l_m(CPU.a[6] + PartRecord::x, v);
    }
    RC_LABEL(0x0185DC);
    RC_JMP_TAIL(rc_staging_b_add_obj);                                                      // 185DC

    // Destroyed: the award, one or two effects (kind 0x6B's type 2, else type 0 and a
    // second one while the effects run at half), the fragments, the turret's attribute
    // raised, then the five explosions.
    RC_LABEL(0x0185E2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);                                              // 185E2
    RC_JSR_L(0x0185EA, rc_kill_award_chain);                                                // 185E4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 185EA
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), kSecondKind);               // 185EC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0185F2, 0x0185F6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 185F4
    RC_LABEL(0x0185F6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);                               // 185F6
    RC_JSR_L(0x0185FE, rc_pool_a9f6_spawn);                                                 // 185F8
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(5, RW(w_fx_level));                           // 185FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018604, 0x01860E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 18606
    RC_JSR_L(0x01860E, rc_pool_a9f6_spawn);                                                 // 18608
    RC_LABEL(0x01860E);
    RC_BSR(0x018612, rc_spawn_c1f6_set);                                                    // 1860E
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kPart + kAttrLow, 4);                // 18612
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, MOVER_EXPLOSIONS);                                  // 18616
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                         // 1861A
    RC_CYC(VXM_T_MOVEQ); moveq(6, 4);                                                       // 1861C
    RC_BRA_TAIL(rc_parts_explosion_start_loop);                                                                 // 01861E BRA.W, up to 18622
}
