// The three-part ground turret that opens and fires sweeping volleys: after a wait it
// opens, then every seventh frame fires a pair whose direction sweeps to and fro and a
// single bullet sweeping in a second window. The three parts share one life: each hit
// frame takes their summed losses from it and fills their hit points again. Started in
// the lower half of the play area it is mirrored. Destroyed, it throws nine debris
// objects and stays drawn, no longer hit, for 26 frames.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Parts 1 and 2 follow part 0 in 32-byte records.
constexpr uint32_t kPart1 = 32, kPart2 = 64;
// PartRecord
constexpr uint32_t kBlast = 1, kAttrLow = 3, kOffY = 14, kCountdown = 16, kBox = 20, kTimer = 28,
                   kMirrored = 31;
constexpr uint32_t kLife = kPart1 + 28;                              // part 1's word +28
constexpr uint32_t kPairStep = kPart2 + 26, kSingleStep = kPart2 + 27;
constexpr uint32_t kPairDir = kPart2 + 28, kSingleDir = kPart2 + 29;
// TaskRecord
constexpr uint32_t kWaitWord = 22, kWait = 24, kWaitReload = 25, kVolleyTimer = 26, kClosing = 30,
                   kSpawnList = 54;

constexpr uint32_t kTemplate = 0x013E84, kMirrorBlock = 0x013E78;
constexpr uint32_t kOpen = 0x95BD, kClosed = 0x9585, kCodeStep = 8;
constexpr uint32_t kHitBits = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kColour = 0x39, kFlash = 0x2B, kBlinkBelow = 0x800;
constexpr uint32_t kFullHp = 0x7FFF;

// Debris spawns 2 to 9: SpawnParams +4/+6 as one long (or +6 alone, twice for spawns 7
// and 9, whose +4 stays from the spawn before), then +26/+28 as one long.
struct Debris {
    bool both;
    uint32_t offsets;     // both: +4/+6; else the first +6 word in the high half, the second low
    bool twice;
    uint32_t codes;       // +26/+28
    uint32_t ret;
};
constexpr Debris kDebris[] = {
    {true, 0xFE00F400, false, 0x80520001, 0x01412C},
    {true, 0x0800F400, false, 0x80530002, 0x014146},
    {false, 0x06000000, false, 0x80520003, 0x01415E},
    {true, 0x0A000000, false, 0x80550004, 0x014178},
    {true, 0x0E000800, false, 0x80530005, 0x014192},
    {false, 0x1600FC00, true, 0x80500006, 0x0141B2},
    {true, 0x14000C00, false, 0x80590005, 0x0141CC},
    {false, 0x1C00F800, true, 0x80520006, 0x0141EC},
};

// One sweep: the direction moves by its step; past its window (two bounds, the
// mirrored ones when mirrored) the step turns round. The direction is not held back,
// so it goes one step past the bound before it comes back.
//   MOVE.B step(A6),D4 ; ADD.B dir(A6),D4 ; MOVE.B D4,dir(A6) ; TST.B 31(A6) ; BNE.S m ;
//   CMPI.B #hi,D4 ; BCC.S flip ; CMPI.B #lo,D4 ; BCC.S done ; BRA.S flip ;
//   m: CMPI.B #hi_m,D4 ; BCC.S flip ; CMPI.B #lo_m,D4 ; BCC.S done ; flip: NEG.B step(A6)
void sweep(uint32_t step, uint32_t dir, uint8_t lo, uint8_t hi, uint8_t lo_m, uint8_t hi_m) {
    const uint32_t a6 = CPU.a[6];
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(a6 + step));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(4, RB(a6 + dir));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(a6 + dir, CPU.d[4]);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(a6 + kMirrored));
    const bool mirrored = RC_BCC_FOLDED(vxm_cond(CC_NE));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[4], mirrored ? hi_m : hi);
    bool flip = RC_BCC_FOLDED(vxm_cond(CC_CC));
    if (!flip) {
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[4], mirrored ? lo_m : lo);
        flip = !RC_BCC_FOLDED(vxm_cond(CC_CC));
        if (flip && !mirrored) RC_BRA_FOLDED();
    }
    if (flip) {
        RC_CYC(vxm_t_clr(EA_D16, 1)); neg_b_m(a6 + step);
    }
}

// The part's hit points as a signed long off the damage sum.
//   MOVE.W n(A6),D3 ; EXT.L D3 ; SUB.L D3,D2
void take_loss(uint32_t hp) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + hp));
    RC_CYC(VXM_T_EXT); ext_l(3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); sub_l(2, CPU.d[3]);
}

}  // namespace

// The init. It writes three parts whatever the task's count byte says: with fewer it
// writes nothing and ends the task.
RC_ROUTINE(0x013DF6, rc_sweeping_turret_init) {
    if (vxm_part_cells_short(2)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);             // 003DF6 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);                         // 003DF8 LEA tpl(PC),A0
    RC_JSR_L(0x013E00, rc_part_setup);                                      // 3DFC
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);   // 3E00
    // The wait of 16 frames and its reload 0x50 less the level, the volley timer 16.
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kWaitWord);                // 003E04 LEA 22(A5),A1
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00001050);  // 3E08
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));         // 3E0E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[1] - 1, CPU.d[0]);  // 003E14 SUB.B D0,-1(A1)
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00100008);  // 3E18
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);                        // 003E1E CLR.W (A1)
    // Random turns of both sweeps and random starts within them.
    RC_JSR_L(0x013E26, rc_random_byte);                                     // 3E20
    RC_BCC_FWD(vxm_cond(CC_MI), 0x013E26, 0x013E2C);
    RC_CYC(vxm_t_clr(EA_D16, 1)); neg_b_m(CPU.a[6] + kPairStep);            // 3E28
    RC_LABEL(0x013E2C);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                  // 3E2C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kPairDir, CPU.d[0]);       // 3E2E
    RC_JSR_L(0x013E38, rc_random_byte);                                     // 3E32
    RC_BCC_FWD(vxm_cond(CC_MI), 0x013E38, 0x013E3E);
    RC_CYC(vxm_t_clr(EA_D16, 1)); neg_b_m(CPU.a[6] + kSingleStep);          // 3E3A
    RC_LABEL(0x013E3E);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                  // 3E3E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSingleDir, CPU.d[0]);     // 3E40
    RC_JSR_L(0x013E4A, rc_motion_path_start);                               // 3E44
    // From y 0x1E00 down (unsigned) the turret is mirrored.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::y), 0x1DFF);   // 3E4A
    RC_BCC_FWD(vxm_cond(CC_LS), 0x013E50, 0x013E74);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLow, 4);        // 3E52
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kPart1 + kAttrLow, 4);      // 3E56
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kMirrorBlock);                      // 3E5A
    uint32_t v;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kOffY, v);     // 3E5E
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kPart1 + kOffY, v);   // 3E62
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(0, 4)); move_l_m(CPU.a[6] + kPart1 + kBox, v);   // 3E66
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(0, 4)); move_l_m(CPU.a[6] + kPart2 + kBox, v);   // 3E6A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMirrored, 1);      // 3E6E
    RC_LABEL(0x013E74);
    RC_RTS();                                                               // 3E74, up to the block
}

// The update.
RC_ROUTINE(0x013EEA, rc_sweeping_turret_update) {
    RC_JSR_L(0x013EF0, rc_world_to_screen_x);                               // 3EEA
    // Destroyed: drawn until the countdown runs out, then ended.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kBlast));             // 3EF0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x013EF4, 0x013F02);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCountdown, 1);      // 3EF6
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x013EFA, 0x014236);
    RC_BRA_FWD(0x013EFE, 0x014210);
    // Scrolled off: x in 0xC800..0xD7FF ends it.
    RC_LABEL(0x013F02);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));  // 3F02
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0xC800);                        // 3F06
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x1000);                 // 3F0A
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x013F0E, 0x014236);
    // A hit on any part counts.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));    // 3F12
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart1));     // 3F14
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPart2));     // 3F18
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kHitBits);                      // 3F1C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013F20, 0x013F7E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, kHitClear);     // 3F22
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPart1, kHitClear);  // 3F26
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPart2, kHitClear);  // 3F2C
    RC_JSR_L(0x013F38, rc_kill_award);                                      // 3F32
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + PartRecord::attr));  // 3F38
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013F3C, 0x013F40);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                 // 3F3E
    RC_LABEL(0x013F40);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlash);                        // 3F40
    // The damage of the frame: what the three parts lost below full, summed as signed
    // longs; their hit points are full again.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 3 * kFullHp);           // 3F44
    take_loss(PartRecord::hit_points);                                      // 3F4A-3F51
    take_loss(kPart1 + PartRecord::hit_points);                             // 3F52-3F59
    take_loss(kPart2 + PartRecord::hit_points);                             // 3F5A-3F61
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, kFullHp);           // 3F62
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart1 + PartRecord::hit_points, kFullHp);  // 3F68
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart2 + PartRecord::hit_points, kFullHp);  // 3F6E
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kLife, CPU.d[2]);     // 3F74
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x013F78, 0x0140D0);
    RC_BRA_FWD(0x013F7C, 0x013F96);
    // No hit: the normal colour, blinking off on 2 frames of 16 when weak.
    RC_LABEL(0x013F7E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                 // 3F7E
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);  // 3F80
    RC_BCC_FWD(vxm_cond(CC_CC), 0x013F86, 0x013F96);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_frame_count));    // 3F88
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 14);                            // 3F8E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013F92, 0x013F96);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                       // 3F94
    RC_LABEL(0x013F96);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);           // 3F96
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1 + PartRecord::attr, CPU.d[0]);  // 3F9A
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart2 + PartRecord::attr, CPU.d[0]);  // 3F9E
    RC_JSR_L(0x013FA8, rc_spawn_list_step_w);                               // 3FA2

    // The wait, then the opening, then a volley every seventh frame.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kWait));              // 3FA8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013FAC, 0x013FB6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWait, 1);           // 3FAE
    RC_BRA_FWD(0x013FB2, 0x014210);
    RC_LABEL(0x013FB6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kClosing));           // 3FB6
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x013FBA, 0x0140A2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kOpen); // 3FBE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x013FC4, 0x013FDC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer, 1);          // 3FC6
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x013FCA, 0x014210);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer, 2);  // 3FCE
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, kCodeStep);       // 3FD4
    RC_BRA_FWD(0x013FD8, 0x014210);
    RC_LABEL(0x013FDC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kVolleyTimer, 1);    // 3FDC
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x013FE0, 0x014210);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleyTimer, 6);   // 3FE4

    // The volley: the pair 4 either side of its direction from the front, then its
    // sweep; the single bullet further out, then its sweep.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80000);            // 3FEA
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                       // 3FF0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 3FF2
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMirrored));          // 3FF6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x013FFA, 0x014004);
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x0BC00A40);                    // 3FFC
    RC_BRA_FWD(0x014002, 0x01400A);
    RC_LABEL(0x014004);
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x0BBFF5C0);                    // 4004
    RC_LABEL(0x01400A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPairDir));      // 400A
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 4);                             // 400E
    RC_JSR_L(0x014016, rc_bullet_fire_fine);                                // 4010
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 8);                             // 4016
    RC_JSR_L(0x01401E, rc_bullet_fire_fine);                                // 4018
    sweep(kPairStep, kPairDir, 0x40, 0xB0, 0x50, 0xC0);                     // 401E-404D
    // The closing branch comes back here on its frames without a step, with the D2
    // and D3 it finds.
    RC_LABEL(0x01404E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFE0011);            // 404E
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMirrored));          // 4054
    RC_BCC_FWD(vxm_cond(CC_NE), 0x014058, 0x014060);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x380);                         // 405A
    RC_BRA_FWD(0x01405E, 0x014064);
    RC_LABEL(0x014060);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, 0x380);                         // 4060
    RC_LABEL(0x014064);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kSingleDir));    // 4064
    RC_JSR_L(0x01406E, rc_bullet_fire_fine);                                // 4068
    sweep(kSingleStep, kSingleDir, 0x50, 0xC0, 0x40, 0xB0);                 // 406E-409D
    RC_BRA_FWD(0x01409E, 0x014210);

    // Closing (nothing in the type starts it): a step down every third frame to the
    // closed picture, then the wait again.
    RC_LABEL(0x0140A2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kTimer, 1);          // 40A2
    RC_BCC_BACK(vxm_cond(CC_CC), 0x0140A6, 0x01404E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTimer, 2);  // 40A8
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + PartRecord::code, kCodeStep);       // 40AE
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::code), kClosed);       // 40B2
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0140B8, 0x014210);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kWait, RB(CPU.a[5] + kWaitReload));    // 40BC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kVolleyTimer, 8);   // 40C2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClosing);             // 40C8
    RC_BRA_FWD(0x0140CC, 0x014210);

    // Destroyed: the award, nine debris objects, and 25 more frames drawn, no longer hit.
    RC_LABEL(0x0140D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x230);                 // 40D0
    RC_JSR_L(0x0140DC, rc_kill_award_chain);                                // 40D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));  // 40DC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x930001);              // 40E0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                     // 40E6
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 4);       // 40EC
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0xFA00);  // 40F2
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));            // 40F6
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));            // 40F8
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x20003901);  // 40FA
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));            // 4100
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));            // 4102
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));            // 4104
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x80540000);  // 4106
    RC_JSR_L(0x014112, rc_objtab_spawn);                                    // 410C
    for (const Debris& d : kDebris) {
        if (d.both) {
            RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 4, d.offsets);
        } else {
            RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 6, d.offsets >> 16);
            if (d.twice) {
                RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 6, d.offsets & 0xFFFF);
            }
        }
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params + 26, d.codes);
        RC_JSR_L(d.ret, rc_objtab_spawn);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCountdown, 25);    // 41EC
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, 0x8080);  // 41F2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1, 0x80);      // 41F6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPart2, 0x80);      // 41FC
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColour);                                 // 4202
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);           // 4204
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart1 + PartRecord::attr, CPU.d[0]);  // 4208
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart2 + PartRecord::attr, CPU.d[0]);  // 420C

    // The three parts at part 0's position of this frame, each with its own offsets.
    RC_LABEL(0x014210);
    RC_JSR_L(0x014216, rc_sprite_add_obj);                                  // 4210
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPart1 + PartRecord::x, RL(CPU.a[6] + PartRecord::x));  // 4216
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPart2 + PartRecord::x, RL(CPU.a[6] + PartRecord::x));  // 421C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                   // 4222
    RC_JSR_L(0x01422C, rc_sprite_add_obj);                                  // 4226
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart1);                   // 422C
    RC_JMP_TAIL(rc_sprite_add_obj);                                         // 4230
    RC_LABEL(0x014236);
    RC_JMP_TAIL(rc_obj_task_end);                                           // 4236, up to 423C
}
