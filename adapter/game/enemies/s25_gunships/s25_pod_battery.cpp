// The ground battery with twin pods: a body (part 1) on a stage path with two pods kept
// beside it. Unarmed (body byte +31 0) it shrugs off every hit. Armed, it alternates
// 14-bullet rings from the body with a pod sequence: the pods step through their codes,
// and a spread phase fires two-bullet volleys from both pods at three speeds, aiming on
// every third. Its kill scores, throws an effect and seven burst tasks and leaves a
// wreck on the ground for 20 frames.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR.W, the rest
// JSR/JMP (xxx).L. The burst table (0x017FD8) and the pod code sequence (0x018174, at
// most 16 words in the image), the spread offsets (0x018248) and the ring (0x0182E6)
// lie in the update: the kill's burst starts end in a BRA.W over the burst table to the
// wreck set-up; the living frame's tests end at 0x01812C in a BRA.W to the ring; the
// spread phase lies between the code sequence and the spread offsets, and ends in a
// BRA.S over them to the ring, the drawing behind it.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 2;   // part count less one
// TaskRecord
constexpr uint32_t kEntered = 22, kWreck = 24, kWreckCount = 30, kSpawnList = 54;
// PartRecord of the body, and of the pods from it
constexpr uint32_t kBlast = 1, kColour = 2, kDir = 27, kRingCount = 28, kRingReload = 29, kArmed = 31;
constexpr uint32_t kPod2 = 32, kPod3 = 64;
constexpr uint32_t kPodState = kPod2 + 1;          // bit 7 sequence running, bit 0 spread phase
constexpr uint32_t kIdle = kPod2 + 28, kIdleReload = kPod2 + 29, kStepTimer = kPod2 + 30, kSeqAt = kPod2 + 31;
constexpr uint32_t kSpreadCount = kPod3 + 28, kSpreadLeft = kPod3 + 29, kVolleyStep = kPod3 + 30;

constexpr uint32_t kNormal = 0x2E, kFlash = 0x3C, kBlinkBelow = 0x555;
constexpr uint32_t kBodyFirst = 0x8C76, kBodyEnd = 0x8CDA, kWreckPods = 0x8CF2, kWreckOverlay = 0x8CF4;

}  // namespace

// The init: the three parts, the spawn list, the flags clear and the wreck's 20 frames,
// then the path start, whose return ends it. A task with fewer than three cells ends at
// once (its writes would land in other objects' cells).
RC_ROUTINE(0x017F04, rc_pod_battery_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BATTERY_TEMPLATE);                                  // 17F04
    RC_JSR_L(0x017F0E, rc_part_setup);                                                      // 17F08
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // 17F0E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 17F12
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWreck);                               // 17F16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreckCount, 20);            // 17F1A
    RC_JMP_TAIL(rc_motion_path_start);                                                      // 17F20
}

// The update.
RC_ROUTINE(0x017F2A, rc_pod_battery_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kBlast));                 // 17F2A
    RC_BCC_FWD(vxm_cond(CC_PL), 0x017F2E, 0x017F42);
    // The wreck rides layer 1 and ends on its 20th frame.
    RC_JSR_L(0x017F36, rc_world_to_screen_x);                                               // 17F30
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreckCount, 1);                     // 17F36
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017F3A, 0x017F62);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 17F3C
    RC_LABEL(0x017F42);
    RC_JSR_L(0x017F48, rc_motion_script_run);                                               // 17F42
    RC_JSR_L(0x017F4E, rc_ground_window_test);                                              // 17F48
    RC_BCC_FWD(vxm_cond(CC_CC), 0x017F4E, 0x017F5C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 17F50
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x017F54, 0x017F62);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 17F56
    RC_LABEL(0x017F5C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 17F5C

    // Hits: the flash colour in D0; unarmed, the hit points go back to 0x2000.
    RC_LABEL(0x017F62);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // 17F62
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // 17F64
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x017F66, 0x018038);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 17F6A
    RC_JSR_L(0x017F74, rc_kill_award);                                                      // 17F6E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                // 17F74
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017F78, 0x017F7C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                        // 17F7A
    RC_LABEL(0x017F7C);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlash);                                        // 17F7C
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kArmed));                             // 17F80
    RC_BCC_FWD(vxm_cond(CC_NE), 0x017F84, 0x017F8C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x2000);  // 17F86
    RC_LABEL(0x017F8C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // 17F8C
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x017F90, 0x01804E);

    // Destroyed: the wreck flag, the award, a pool effect and seven burst tasks from the
    // table's last entry to its first.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 1);                  // 17F94
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x30);                                                    // 17F9A
    RC_JSR_L(0x017FA2, rc_kill_award_chain);                                                // 17F9C
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 17FA2
    RC_JSR_L(0x017FAA, rc_pool_6836_spawn);                                                 // 17FA4
    RC_BSR(0x017FAE, rc_spawn_block_task7);                                                 // 17FAA
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, BATTERY_BURSTS + 6 * 8);                            // 17FAE
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                       // 17FB2
    RC_LABEL(0x017FB4);
    {
        uint32_t v;
        RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(3, 2)));          // 17FB4
        RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); v = RL(rc_postinc(3, 4));                // 17FB6
        move_l_m(CPU.a[2], v);
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(3, 2));                // 17FB8
        move_w_m(CPU.a[2] + 4, v);
    }
    RC_JSR_L(0x017FC2, rc_task_start_with_block);                                           // 17FBC
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[3] - 16);                                       // 17FC2
    RC_DBRA(7, 0x017FC6, 0x017FB4);
    RC_BRA_FWD(0x017FCA, 0x018010); // 017FCA BRA.W over the burst table
    // The wreck: body status 0x8080, the pods' wreck code and size, pod 2's picture 16
    // pixels lower; pod 3's offset gets 0 added.
    RC_LABEL(0x018010);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, 0x8080);   // 18010
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPod2 + PartRecord::code, kWreckPods);  // 18014
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPod3 + PartRecord::code, kWreckPods);  // 1801A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPod2 + 10, 0x0201);         // 18020
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPod3 + 10, 0x0201);         // 18026
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPod2 + 14, 0x0400);                 // 1802C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPod3 + 14, 0);                      // 18032

    // No hit: the normal colour, 0 on 2 frames in 16 while the hit points are low.
    RC_LABEL(0x018038);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kNormal);                                        // 18038
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);  // 1803A
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018040, 0x01804E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                      // 18042
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                       // 18044
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01804A, 0x01804E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 1804C

    // The colour of all three parts; the pods 16 pixels right, 24 up and 24 down.
    RC_LABEL(0x01804E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);           // 1804E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPod2 + kColour, CPU.d[0]);   // 18052
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPod3 + kColour, CPU.d[0]);   // 18056
    {
        uint32_t v;
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + PartRecord::x);            // 1805A
        move_l_m(CPU.a[6] + kPod2 + PartRecord::x, v);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + PartRecord::x);            // 18060
        move_l_m(CPU.a[6] + kPod3 + PartRecord::x, v);
    }
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPod2 + PartRecord::x, 0x0400);      // 18066
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kPod2 + PartRecord::y, 0x0600);      // 1806C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPod3 + PartRecord::x, 0x0400);      // 18072
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPod3 + PartRecord::y, 0x0600);      // 18078
    RC_BSR(0x018082, rc_spawn_list_step_w);                                                 // 1807E
    // The body's four frames, one a frame; the wreck's one.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kBlast));                             // 18082
    RC_BCC_FWD(vxm_cond(CC_PL), 0x018086, 0x018090);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, kBodyFirst);  // 18088
    RC_BRA_FWD(0x01808E, 0x0180A4);
    RC_LABEL(0x018090);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, 25);               // 18090
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kBodyEnd);       // 18096
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01809C, 0x0180A4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, kBodyFirst);  // 1809E

    // The attack, alive and armed only. The idle countdown's borrow starts (and, held at
    // 0, keeps running) the pod sequence: code steps, or the spread phase.
    RC_LABEL(0x0180A4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWreck));                             // 180A4
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0180A8, 0x01829E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kArmed));                             // 180AC
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0180B0, 0x01829E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kIdle, 1);                           // 180B4
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0180B8, 0x018260);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kIdle);                                // 180BC
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPodState, 7);               // 180C0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPodState), 0);             // 180C6
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0180CC, 0x018194);
    // A code step every third frame: the next word of the sequence for both pods;
    // 0xFFFF starts the spread phase, 0 ends the sequence and brings a ring at once.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStepTimer, 1);                      // 180D0
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0180D4, 0x018260);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStepTimer, 2);              // 180D8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 180DE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSeqAt));                 // 180E0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BATTERY_POD_CODES);                                 // 180E4
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));     // 180E8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0180EC, 0x01810A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kPodState, 7);               // 180EE
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSeqAt);                               // 180F4
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kIdle, RB(CPU.a[6] + kIdleReload));  // 180F8
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kRingCount);                           // 180FE
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kStepTimer);                           // 18102
    RC_BRA_FWD(0x018106, 0x018260); // 018106 BRA.W
    RC_LABEL(0x01810A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0xFFFF);                                 // 1810A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01810E, 0x018120);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPodState, 0);               // 18110
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kPod2 + PartRecord::code));  // 18116
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpreadCount, 15);           // 1811A
    RC_LABEL(0x018120);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPod2 + PartRecord::code, CPU.d[1]);  // 18120
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPod3 + PartRecord::code, CPU.d[1]);  // 18124
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSeqAt, 2);                          // 18128
    RC_BRA_FWD(0x01812C, 0x018260); // 01812C BRA.W over the code sequence

    // The spread phase: a volley 16 frames after its start, then every 9; the phase's
    // end reloads its counters and holds the code steps 16 frames.
    RC_LABEL(0x018194);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpreadCount, 1);                    // 18194
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x018198, 0x018260);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpreadCount, 8);            // 1819C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpreadLeft, 1);                     // 181A2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0181A6, 0x0181BE);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpreadCount);                         // 181A8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpreadLeft, 8);             // 181AC
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kPodState, 0);               // 181B2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStepTimer, 15);             // 181B8
    // The volley: step s 0, 4, 8 gives speed offsets 4, 0, -4; both pods fire.
    RC_LABEL(0x0181BE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + kVolleyStep));            // 181BE
    RC_CYC(VXM_T_MOVEQ); moveq(5, 4);                                                       // 181C2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(5, CPU.d[6]);                                  // 181C4
    RC_CYC(VXM_T_SWAP); swap(5);                                                            // 181C6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 35);                                    // 181C8
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPod2);                                    // 181CC
    // Each pod in view fires, aiming first on step 0; no player keeps its direction.
    RC_JSR_L(0x0181D6, rc_window_test);                                                     // 181D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0181D6, 0x0181FE);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);                                           // 181D8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0181DA, 0x0181E8);
    RC_JSR_L(0x0181E2, rc_dir_to_player_64);                                                // 181DC
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0181E2, 0x0181E8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);              // 181E4
    RC_LABEL(0x0181E8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                               // 181E8
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                   // 181EA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 181EE
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 4)); add_l(2, RL(BATTERY_SPREAD_OFFSETS + rc_sx_w(CPU.d[6])));   // 181F2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 181F6
    RC_JSR_L(0x0181FE, rc_bullet_fire);                                                     // 181F8
    RC_LABEL(0x0181FE);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPod2);                                    // 181FE
    RC_JSR_L(0x018208, rc_window_test);                                                     // 18202
    RC_BCC_FWD(vxm_cond(CC_CS), 0x018208, 0x018230);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);                                           // 1820A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01820C, 0x01821A);
    RC_JSR_L(0x018214, rc_dir_to_player_64);                                                // 1820E
    RC_BCC_FWD(vxm_cond(CC_CS), 0x018214, 0x01821A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);              // 18216
    RC_LABEL(0x01821A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                               // 1821A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));                   // 1821C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 18220
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 4)); add_l(2, RL(BATTERY_SPREAD_OFFSETS + 12 + rc_sx_w(CPU.d[6])));   // 18224
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 18228
    RC_JSR_L(0x018230, rc_bullet_fire);                                                     // 1822A
    RC_LABEL(0x018230);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPod3);                                    // 18230
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kVolleyStep, 4);                     // 18234
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kVolleyStep), 12);                  // 18238
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01823E, 0x018260);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kVolleyStep);                          // 18240
    RC_BRA_FWD(0x018244, 0x018260); // 018244 BRA.S over the spread offsets

    // The ring, while no pod sequence runs: fourteen bullets of type 17 from the ring
    // table when the countdown runs out and the body is in view.
    RC_LABEL(0x018260);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPodState), 7);             // 18260
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018266, 0x01829E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRingCount, 1);                      // 18268
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01826C, 0x01829E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kRingCount, RB(CPU.a[6] + kRingReload));  // 1826E
    RC_JSR_L(0x01827A, rc_window_test);                                                     // 18274
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01827A, 0x01829E);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, BATTERY_RING);                                      // 1827C
    RC_CYC(VXM_T_MOVEQ); moveq(7, 13);                                                      // 18280
    RC_LABEL(0x018282);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(rc_postinc(3, 2)));              // 18282
    RC_CYC(VXM_T_SWAP); swap(0);                                                            // 18284
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 17);                                    // 18286
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(rc_postinc(3, 2)));              // 1828A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 1828C
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 4)); add_l(2, RL(rc_postinc(3, 4)));                 // 18290
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 18292
    RC_JSR_L(0x01829A, rc_bullet_fire);                                                     // 18294
    RC_DBRA(7, 0x01829A, 0x018282);

    // The body, the wreck's overlay, then the pods; the last is the update's tail.
    RC_LABEL(0x01829E);
    RC_JSR_L(0x0182A4, rc_sprite_add_obj);                                                  // 1829E
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWreck));                             // 182A4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0182A8, 0x0182CC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::attr));       // 182AA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kWreckOverlay);                         // 182AE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));          // 182B2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0600);                                        // 182B6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));          // 182BA
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0200);                                        // 182BE
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0401);                                // 182C2
    RC_JSR_L(0x0182CC, rc_sprite_add_regs);                                                 // 182C6
    RC_LABEL(0x0182CC);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPod2);                                    // 182CC
    RC_JSR_L(0x0182D6, rc_sprite_add_obj);                                                  // 182D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPod2);                                    // 182D6
    RC_JMP_TAIL(rc_sprite_add_obj);                                                         // 182DA, up to 182E0
}
