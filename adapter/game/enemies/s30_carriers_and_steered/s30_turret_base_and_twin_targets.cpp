// Group 7's turret base with pop-up guns and its twin ground targets that open near a
// player.
//
// The turret base is a four-part ground object that rides the ground scroll. While the
// base lives it carries three turrets drawn over it (two fixed, one turning toward the
// target player) that fire together every 32nd frame once a 32-frame start delay is
// over. Killing the base pays the chain award with whatever D0 the per-hit award left
// (1 on a plain hit), starts an explosion object at its position and hands over to the
// pop-up guns: parts 1-3 rise at a random offset set, turn and fire while nobody is
// near, sink for good once they have scrolled down to x 0x1400, and come back as a new
// set whenever none of the three is present. A gun still rising at that point simply
// vanishes; a sunk gun stays present, so no new set comes after it. Only leaving the
// wide ground window ends the object.
//
// The twin targets are one design at two addresses (0x182 apart): a single ground
// sprite whose opening level climbs while a player is within 0x1400 and falls back
// while none is; fully open it carries status bit 5 and two cycling overlay sprites.
// Every hit pays 50 (110 with the chain mark) and refills its hit points: it is never
// destroyed.
//
// Layout: the base's init ends at 0x0216B8, 16 bytes short of its part entries; its
// update ends at 0x021B5E, 50 bytes short of the gun-set table. The twins' inits end at
// 0x0235A2 / 0x023724, 10 bytes short of their part entries, and their updates at
// 0x0236DC / 0x02385E. The only backward branch is the gun walk's DBRA at 0x021B58.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 3;                      // part count less one: the base and three guns
constexpr uint32_t kColour = 2, kCode = 4, kPosition = 6, kHp = 24, kDir = 27, kHitByte = 30;
constexpr uint32_t kHitMarks = 0x1C, kHitKept = 0xE3;

// The base's task fields.
constexpr uint32_t kGunSlots = 22;                  // control byte, spare byte, step word per gun
constexpr uint32_t kDelay = 34, kTurret3Dir = 35, kOffsets = 44, kPhaseWord = 56, kPhase = 57;

constexpr uint32_t kBaseColour = 0x36, kBaseFlash = 0x24;
constexpr uint32_t kTurretColour = 0x21, kTurretFlash = 0x33;
constexpr uint32_t kTurretCodes = 0x81CD;
constexpr uint32_t kTurretBullet = 0xFFFE0005;      // type 5, speed offset -2
constexpr uint32_t kGunBullet = 0xFFF80026;         // type 0x26, speed offset -8
constexpr uint32_t kGunColour = 0x25, kGunFlash = 0x37, kGunPoints = 9;
constexpr uint32_t kGunRiseCodes = 0x8EEB, kGunDirCodes = 0x8F1B;
constexpr uint32_t kGunRest = 48, kGunUp = 48, kGunHp = 256;
constexpr uint32_t kGunOpen = 0xA3, kGunClosed = 0x80;
constexpr uint32_t kSinkX = 0x1400, kNearest = 0x1000;
constexpr uint32_t kBaseWreck = 0x05010500, kGunWreck = 0x05010000;   // kind 5, flags 1, path word
constexpr uint32_t kWreckGroup = 7;

// The base's three turrets: the return addresses of their window test, fire and draw,
// the fixed direction (turret 3 turns), the fixed muzzle long, and the pixel shift of
// the extra sprite.
struct Turret {
    uint32_t window_ret, fire_ret, draw_ret;
    bool aimed;
    uint32_t dir, muzzle;
    int32_t dx, dy;
};
constexpr Turret kTurrets[] = {
    {0x0217CA, 0x0217F0, 0x021800, false, 40, 0xFD3FF8C0, 8, -8},
    {0x021824, 0x02184A, 0x02185A, false, 24, 0xFD400740, 8, 40},
    {0x021898, 0x0218D0, 0x0218E0, true, 0, 0x02000000, 24, 16},
};

// A pixel shift of a sprite entry's word: ADDQ/SUBQ up to 8, else ADDI/SUBI.
void shift_entry_word(uint32_t at, int32_t by) {
    const uint32_t n = (uint32_t)(by < 0 ? -by : by);
    RC_CYC(n <= 8 ? vxm_t_addq(EA_D16, 2) : vxm_t_addi(EA_D16, 2));
    if (by < 0) subq_w_m(at, n); else addq_w_m(at, n);
}

// The explosion object's block: the destroyed part's position, then the fields the
// explosion reads; bytes 20-39 keep what they hold.
void wreck_block_fill() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                      // MOVE.L 6(A6),(A0)+
    { const uint32_t v = RL(CPU.a[6] + kPosition); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                    // CLR.L (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x30);    // MOVE.B #$30,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                    // CLR.B (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);       // MOVE.B #1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 0x36);    // MOVE.B #$36,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 9);       // MOVE.W #9,(A0)+
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                // CLR.W (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kWreckGroup);                            // MOVEQ #7,D0
}

// A gun's code by its direction: base + ((direction + 2) AND 0x3C), in D0.
void gun_dir_code() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));           // MOVE.B 27(A6),D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);                                     // ADDQ.B #2,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                                  // ANDI.W #$3C,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kGunDirCodes);                          // ADDI.W #$8F1B,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);     // MOVE.W D0,4(A6)
}

// A gun's code by its animation step (the word behind its control byte, A2).
void gun_step_code() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[2] + 2));              // MOVE.W 2(A2),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kGunRiseCodes);                         // ADDI.W #$8EEB,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);     // MOVE.W D0,4(A6)
}

// (w_frame_count AND mask) into D0, its flags for the branch after it.
void frame_bits(uint32_t mask) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)mask);                                   // MOVEQ #mask,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));               // AND.W (w_frame_count).L,D0
}

}  // namespace

//   (guard) LEA $0216C8,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; LEA $0216E4,A0 ;
//   MOVEQ #1,D0 ; JSR ; MOVEQ #2,D0 ; JSR ; MOVEQ #3,D0 ; JSR ; CLR.L 22(A5) ;
//   CLR.L 26(A5) ; CLR.L 30(A5) ; MOVE.B #32,34(A5) ; MOVE.B #32,35(A5) ; CLR.W 56(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x02166A, rc_turret_base_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TURRET_BASE_PART);                           // 166A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 1670
    RC_JSR_L(0x021678, rc_part_init_indexed);                                       // 1672
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TURRET_GUN_PART);                            // 1678
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                               // 167E
    RC_JSR_L(0x021686, rc_part_init_indexed);                                       // 1680
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                               // 1686
    RC_JSR_L(0x02168E, rc_part_init_indexed);                                       // 1688
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                               // 168E
    RC_JSR_L(0x021696, rc_part_init_indexed);                                       // 1690
    for (uint32_t n = 0; n < 3; ++n) {                                              // 001696 CLR.L 22/26/30(A5)
        RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + kGunSlots + 4 * n);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kDelay, 32);         // 0016A2 MOVE.B #32,34(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kTurret3Dir, 32);    // 0016A8 MOVE.B #32,35(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseWord);                   // 0016AE CLR.W 56(A5)
    RC_JMP_TAIL(rc_motion_path_start);                                              // 16B2
}

// The base's frame: parts 1-3 follow part 0 at their offsets, then phase 1 (the base and
// its turrets) or phase 2 (the pop-up guns).
RC_ROUTINE(0x021700, rc_turret_base_update) {
    RC_JSR_L(0x021706, rc_world_to_screen_x);                                       // 1700
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));      // 001706 MOVE.L 6(A6),D0
    for (uint32_t n = 1; n <= 3; ++n) {                                             // 170A, 1714, 171E
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                   // MOVE.L D0,D1
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(1, RL(CPU.a[5] + kOffsets + 4 * (n - 1)));   // ADD.L 44/48/52(A5),D1
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                                       // MOVE.L D1,38/70/102(A6)
        move_l_m(CPU.a[6] + PartRecord::size * n + kPosition, CPU.d[1]);
    }
    RC_JSR_L(0x02172E, rc_ground_window_test_wide);                                 // 1728
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02172E, 0x021736);                                // 00172E BCC.S in
    RC_JMP_TAIL(rc_obj_task_end);                                                   // 1730
    RC_LABEL(0x021736);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kPhase), 0);         // 001736 BTST #0,57(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02173C, 0x0218FC);                               // 00173C BNE.W guns

    // Phase 1: the base.
    RC_CYC(VXM_T_MOVEQ); moveq(6, (int32_t)kTurretColour);                          // 001740 MOVEQ #$21,D6
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                       // 001742 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                     // 001744 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021746, 0x021750);                                // 001746 BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kBaseColour);   // 001748 MOVE.B #$36,2(A6)
    RC_BRA_FWD(0x02174E, 0x0217AC);                                                 // 00174E BRA.S draw
    RC_LABEL(0x021750);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitKept);                    // 001750 ANDI.B #$E3,(A6)
    RC_JSR_L(0x02175A, rc_kill_award);                                              // 1754
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kBaseFlash);        // 00175A EORI.B #$24,2(A6)
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(6, kTurretFlash);                          // 001760 EORI.B #$33,D6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                        // 001764 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x021768, 0x0217AC);                                // 001768 BPL.S draw
    // The base's D0 is what the per-hit award left: the game loads none.
    RC_JSR_L(0x021770, rc_kill_award_chain);                                        // 176A
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kPhase, 1);                   // 001770 ORI.B #1,57(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8000);              // 001776 MOVE.W #$8000,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBaseWreck);                    // 00177A MOVE.L #$05010500,D3
    wreck_block_fill();                                                             // 1780-17A4
    RC_JMP_TAIL(rc_task_start_with_block);                                          // 17A6: its RTS ends the frame
    RC_LABEL(0x0217AC);
    RC_JSR_L(0x0217B2, rc_sprite_add_obj);                                          // 17AC
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                     // 0017B2 TST.B 34(A5)
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                          // 0017B6 BEQ.S
        RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelay, 1);              // 0017B8 SUBQ.B #1,34(A5)
    }
    // The three turrets (0x0217BC, 0x021816, 0x021872), written out one after the other.
    for (const Turret& t : kTurrets) {
        if (t.aimed) {
            RC_JSR_L(0x021878, rc_dir_to_player_64);                                // 1872
            if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                  // 001878 BCS.S keep
                RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurret3Dir));   // 00187A MOVE.B 35(A5),D0
                RC_JSR_L(0x021884, rc_turn_step_64);                                // 187E
                RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurret3Dir, CPU.d[1]);   // 001884 MOVE.B D1,35(A5)
            }
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[5] + kTurret3Dir));   // 001888 MOVE.B 35(A5),D7
        } else {
            RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)t.dir);                          // MOVEQ #dir,D7
        }
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelay));                 // TST.B 34(A5)
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                      // BNE.S draw
            RC_JSR_L(t.window_ret, rc_window_test);
            if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                  // BCS.S draw
                frame_bits(31);
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                              // BNE.S draw
                    if (t.aimed) {
                        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);   // 0018A4 MOVE.W D7,D1
                        RC_CYC(VXM_T_MOVEQ); moveq(3, 2);                           // 0018A6 MOVEQ #2,D3
                        RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(3, CPU.d[7]);      // 0018A8 ADD.B D7,D3
                        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x3C);              // 0018AA ANDI.W #$3C,D3
                        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SECTOR_MUZZLES);         // 0018AE LEA (xxx).L,A0
                        RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4));                       // 0018B4 MOVE.L 0(A0,D3.W),D2
                        move_l(2, RL(CPU.a[0] + (uint32_t)(int32_t)(int16_t)CPU.d[3]));
                        RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + kPosition));   // 0018B8 ADD.L 6(A6),D2
                        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, t.muzzle);          // 0018BC ADDI.L #$02000000,D2
                        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                           // 0018C2 MOVEQ #0,D3
                        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTurretBullet);   // 0018C4 MOVE.L #$FFFE0005,D0
                    } else {
                        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kTurretBullet);   // MOVE.L #$FFFE0005,D0
                        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);   // MOVE.W D7,D1
                        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));   // MOVE.L 6(A6),D2
                        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, t.muzzle);          // ADDI.L #muzzle,D2
                        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                           // MOVEQ #0,D3: no parent
                    }
                    RC_JSR_L(t.fire_ret, rc_bullet_fire);
                }
            }
        }
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 2);                                 // ADDQ.W #2,D7
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                              // ANDI.W #$3C,D7
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(7, kTurretCodes);                      // ADDI.W #$81CD,D7
        RC_JSR_L(t.draw_ret, rc_sprite_add_obj);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] - 16, CPU.d[6]);    // MOVE.B D6,-16(A0)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 14, CPU.d[7]);    // MOVE.W D7,-14(A0)
        shift_entry_word(CPU.a[0] - 12, t.dx);                                      // x pixels
        shift_entry_word(CPU.a[0] - 10, t.dy);                                      // y pixels
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 8, 0x0202);      // MOVE.W #$0202,-8(A0)
    }
    RC_RTS();                                                                       // 18FA

    // Phase 2: the pop-up guns. A new set when none of the three is present.
    RC_LABEL(0x0218FC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kGunSlots));      // 0018FC MOVE.B 22(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[5] + kGunSlots + 4));      // 001900 OR.B 26(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[5] + kGunSlots + 8));      // 001904 OR.B 30(A5),D0
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x021908, 0x0219A2);                               // 001908 BMI.W guns
    for (uint32_t n = 0; n < 3; ++n) {                                              // 190C-192A
        RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kGunSlots + 4 * n, 0x81); // ORI.B #$81,22/26/30(A5)
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGunSlots + 4 * n + 2);    // CLR.W 24/28/32(A5)
    }
    RC_JSR_L(0x021930, rc_random_tab64a);                                           // 192A
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                         // 001930 LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TURRET_GUN_SETS);                            // 001932 LEA (xxx).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                                           // 001938 MOVEA.L 0(A0,D0.W),A0
    movea_l(0, RL(CPU.a[0] + (uint32_t)(int32_t)(int16_t)CPU.d[0]));
    for (uint32_t n = 0; n < 3; ++n) {                                              // 00193C MOVE.L (A0)+,44/48(A5); 001944 MOVE.L (A0),52(A5)
        RC_CYC(vxm_t_move(n < 2 ? EA_POSTINC : EA_IND, EA_D16, 4));
        const uint32_t v = RL(n < 2 ? rc_postinc(0, 4) : CPU.a[0]);
        move_l_m(CPU.a[5] + kOffsets + 4 * n, v);
    }
    for (uint32_t n = 1; n <= 3; ++n) {                                             // 1948, 1966, 1984
        const uint32_t p = CPU.a[6] + PartRecord::size * n;
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(p + kDir, kGunRest);        // MOVE.B #48,27(An)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(p, 0x8000);                 // MOVE.W #$8000,(An)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(p + kHp, kGunHp);           // MOVE.W #256,24(An)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(p + kColour, kGunColour);   // MOVE.B #$25,2(An)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(p + kHitByte, kGunColour);  // MOVE.B #$25,30(An)
    }
    // Each gun in turn: A6 the part, A2 its control byte, the step word behind it.
    RC_LABEL(0x0219A2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[5] + kGunSlots);                        // 0019A2 LEA 22(A5),A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                               // 0019A6 MOVEQ #2,D7
    RC_LABEL(0x0219A8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                 // 0019A8 LEA 32(A6),A6
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[2]));                              // 0019AC TST.B (A2)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0219AE, 0x021B56);                               // 0019AE BPL.W next
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[2]), 1);                  // 0019B2 BTST #1,(A2)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0219B6, 0x021AA0);                               // 0019B6 BEQ.W rising

    // Up: fire while nobody is near, sink at the left, else hits and aim.
    RC_JSR_L(0x0219C0, rc_window_test);                                             // 19BA
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0219C0, 0x0219FE);                                // 0019C0 BCS.S sink test
    RC_JSR_L(0x0219C8, rc_dist_to_nearest_player);                                  // 19C2
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNearest);                       // 0019C8 CMPI.W #$1000,D0
    RC_BCC_FWD(vxm_cond(CC_LE), 0x0219CC, 0x0219FE);                                // 0019CC BLE.S
    frame_bits(31);                                                                 // 19CE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0219D6, 0x0219FE);                                // 0019D6 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));           // 0019D8 MOVE.B 27(A6),D1
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                     // 0019DC ADDQ.B #2,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3C);                                            // 0019DE MOVEQ #$3C,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[1]);                          // 0019E0 AND.W D1,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GUN_MUZZLES);                                // 0019E2 LEA (xxx).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4));                                           // 0019E8 MOVE.L 0(A0,D0.W),D2
    move_l(2, RL(CPU.a[0] + (uint32_t)(int32_t)(int16_t)CPU.d[0]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + kPosition));         // 0019EC ADD.L 6(A6),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kGunBullet);                    // 0019F0 MOVE.L #$FFF80026,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                               // 0019F6 MOVEQ #0,D3
    RC_JSR_L(0x0219FE, rc_bullet_fire);                                             // 19F8
    RC_LABEL(0x0219FE);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition), kSinkX);        // 0019FE CMPI.W #$1400,6(A6)
    RC_BCC_FWD(vxm_cond(CC_GT), 0x021A04, 0x021A1A);                                // 001A04 BGT.S hits
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[2], 0xFD);                        // 001A06 ANDI.B #$FD,(A2)
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[2], 0x04);                         // 001A0A ORI.B #4,(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kGunClosed);          // 001A0E MOVE.B #$80,(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[2] + 2, 4);                       // 001A12 SUBQ.W #4,2(A2)
    RC_BRA_FWD(0x021A16, 0x021AA0);                                                 // 001A16 BRA.W rising
    RC_LABEL(0x021A1A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                       // 001A1A MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                     // 001A1C AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021A1E, 0x021A28);                                // 001A1E BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kGunColour);    // 001A20 MOVE.B #$25,2(A6)
    RC_BRA_FWD(0x021A26, 0x021A82);                                                 // 001A26 BRA.S aim
    RC_LABEL(0x021A28);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitKept);                    // 001A28 ANDI.B #$E3,(A6)
    RC_JSR_L(0x021A32, rc_kill_award);                                              // 1A2C
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kGunFlash);         // 001A32 EORI.B #$37,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                        // 001A38 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x021A3C, 0x021A82);                                // 001A3C BPL.S aim
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kGunPoints);                             // 001A3E MOVEQ #9,D0
    RC_JSR_L(0x021A46, rc_kill_award_chain);                                        // 1A40
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[2], 0x7D);                        // 001A46 ANDI.B #$7D,(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kGunClosed);          // 001A4A MOVE.B #$80,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kGunWreck);                     // 001A4E MOVE.L #$05010000,D3
    wreck_block_fill();                                                             // 1A54-1A78
    RC_JSR_L(0x021A80, rc_task_start_with_block);                                   // 1A7A: a full group starts nothing
    RC_BRA_FWD(0x021A80, 0x021AA0);                                                 // 001A80 BRA.S rising
    RC_LABEL(0x021A82);
    RC_JSR_L(0x021A88, rc_home_to_player_64);                                       // 1A82
    gun_dir_code();                                                                 // 1A88-1A96
    RC_JSR_L(0x021AA0, rc_sprite_add_obj);                                          // 1A9A

    // Rising: one step every fourth frame; at the left it vanishes.
    RC_LABEL(0x021AA0);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[2]), 0);                  // 001AA0 BTST #0,(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021AA4, 0x021AF4);                                // 001AA4 BEQ.S sinking
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPosition), kSinkX);        // 001AA6 CMPI.W #$1400,6(A6)
    RC_BCC_FWD(vxm_cond(CC_GT), 0x021AAC, 0x021AC0);                                // 001AAC BGT.S draw
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[2], 0xFE);                        // 001AAE ANDI.B #$FE,(A2)
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[2], 0x04);                        // 001AB2 ANDI.B #$04,(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kGunClosed);          // 001AB6 MOVE.B #$80,(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[2] + 2, 4);                       // 001ABA SUBQ.W #4,2(A2)
    RC_BRA_FWD(0x021ABE, 0x021AF4);                                                 // 001ABE BRA.S sinking
    RC_LABEL(0x021AC0);
    gun_step_code();                                                                // 1AC0-1AC8
    RC_JSR_L(0x021AD2, rc_sprite_add_obj);                                          // 1ACC
    frame_bits(3);                                                                  // 1AD2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021ADA, 0x021AF4);                                // 001ADA BNE.S sinking
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[2] + 2, 4);                       // 001ADC ADDQ.W #4,2(A2)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[2] + 2), kGunUp);                // 001AE0 CMPI.W #48,2(A2)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021AE6, 0x021AF4);                                // 001AE6 BNE.S sinking
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[2], 0xFE);                        // 001AE8 ANDI.B #$FE,(A2)
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[2], 0x02);                         // 001AEC ORI.B #2,(A2)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kGunOpen);            // 001AF0 MOVE.B #$A3,(A6)

    // Sinking: turn up to direction 48 a step a frame, then the steps backwards.
    RC_LABEL(0x021AF4);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[2]), 2);                  // 001AF4 BTST #2,(A2)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021AF8, 0x021B56);                                // 001AF8 BEQ.S next
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), kGunRest);           // 001AFA CMPI.B #48,27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x021B00, 0x021B26);                                // 001B00 BEQ.S steps
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, 1);                    // 001B02 ADDQ.B #1,27(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 63);                   // 001B06 ANDI.B #63,27(A6)
    gun_dir_code();                                                                 // 1B0C-1B1A
    RC_JSR_L(0x021B24, rc_sprite_add_obj);                                          // 1B1E
    RC_BRA_FWD(0x021B24, 0x021B56);                                                 // 001B24 BRA.S next
    RC_LABEL(0x021B26);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kGunColour);    // 001B26 MOVE.B #$25,2(A6)
    gun_step_code();                                                                // 1B2C-1B34
    RC_JSR_L(0x021B3E, rc_sprite_add_obj);                                          // 1B38
    frame_bits(3);                                                                  // 1B3E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021B46, 0x021B56);                                // 001B46 BNE.S next
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[2] + 2, 4);                       // 001B48 SUBQ.W #4,2(A2)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x021B4C, 0x021B56);                                // 001B4C BNE.S next
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[2], 0xFB);                        // 001B4E ANDI.B #$FB,(A2): hidden, still present
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8000);              // 001B52 MOVE.W #$8000,(A6)
    RC_LABEL(0x021B56);
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(2, 4);                                     // 001B56 ADDQ.W #4,A2
    RC_DBRA(7, 0x021B58, 0x0219A8);                                                 // 001B58 DBRA D7,gun
    RC_RTS();                                                                       // 1B5C
}

namespace {

// A twin: its distance from the first twin's code, its highest level and code base.
struct Twin {
    uint32_t shift, part, top, codes;
};
constexpr Twin kTwin1{0x000, TWIN_TARGET1_PART, 31, 0x8F81}, kTwin2{0x182, TWIN_TARGET2_PART, 33, 0x8F5B};
constexpr uint32_t kLevel = 22, kOverlay1 = 24, kOverlay2 = 26, kSpawnPosition = 16;
constexpr uint32_t kNear = 0x1400, kOverlayWrap = 12;
constexpr uint32_t kTargetPoints = 0x50, kChainPoints = 0x110;   // BCD
// The overlays: the task word of their index, the draw's return (first twin), the shift.
struct Overlay {
    uint32_t index, draw_ret;
    int32_t dx, dy;
};
constexpr Overlay kOverlays[] = {{kOverlay1, 0x0236AA, 6, -10}, {kOverlay2, 0x0236CC, 3, 12}};

// The init, the first twin's addresses in the comments.
void twin_init(RC_TAIL_SCOPE, const Twin& t) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, t.part);                                         // 00356E LEA (entry).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                               // 003574 MOVEQ #0,D0
    RC_JSR_L(0x02357C + t.shift, rc_part_init_indexed);                             // 3576
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kLevel);                       // 00357C CLR.W 22(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kOverlay1);                    // 003580 CLR.W 24(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlay2, 8);       // 003584 MOVE.W #8,26(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                          // 00358A MOVE.L 16(A5),6(A6)
    { const uint32_t v = RL(CPU.a[5] + kSpawnPosition); move_l_m(CPU.a[6] + kPosition, v); }
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 1);                         // 003590 CMPI.W #1,(w_stage).L
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                          // 003598 BEQ.S done: stage 1 keeps the spawn point
        RC_JSR_L(0x0235A0 + t.shift, rc_motion_path_start);                         // 359A
    }
    RC_RTS();                                                                       // 35A0
}

// The update, the first twin's addresses in the comments.
void twin_update(RC_TAIL_SCOPE, const Twin& t) {
    RC_JSR_L(0x0235CE + t.shift, rc_world_to_screen_x);                             // 35C8
    RC_JSR_L(0x0235D4 + t.shift, rc_ground_window_test);                            // 35CE
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                          // 0035D4 BCC.S in
        RC_JMP_TAIL(rc_obj_task_end);                                               // 35D6
    }
    RC_JSR_L(0x0235E2 + t.shift, rc_dist_to_nearest_player);                        // 35DC
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNear);                          // 0035E2 CMPI.W #$1400,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_GT))) {                                          // 0035E6 BGT.S far
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLevel), t.top);        // 0035E8 CMPI.W #top,22(A5)
        if (!RC_BCC_FOLDED(vxm_cond(CC_GE))) {                                      // 0035EE BGE.S level done
            frame_bits(3);                                                          // 35F0
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                  // 0035F8 BNE.S level done
                RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kLevel, 1);      // 0035FA ADDQ.W #1,22(A5)
                RC_BRA_FOLDED();                                                    // 0035FE BRA.S level done
            }
        }
    } else {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kLevel));                 // 003600 TST.W 22(A5)
        if (!RC_BCC_FOLDED(vxm_cond(CC_LE))) {                                      // 003604 BLE.S level done
            frame_bits(15);                                                         // 3606
            if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                  // 00360E BNE.S level done
                RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kLevel, 1);      // 003610 SUBQ.W #1,22(A5)
            }
        }
    }
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], 5);                    // 003614 BCLR #5,(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLevel), t.top);            // 003618 CMPI.W #top,22(A5)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                          // 00361E BNE.S hits
        RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 5);                // 003620 BSET #5,(A6): fully open
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);                                       // 003624 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                     // 003626 AND.B (A6),D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                          // 003628 BEQ.S draw
        RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitKept);                // 00362A ANDI.B #$E3,(A6)
        RC_JSR_L(0x023634 + t.shift, rc_kill_award);                                // 362E
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp, 0x7FFF);    // 003634 MOVE.W #$7FFF,24(A6): never destroyed
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kTargetPoints);                      // 00363A MOVEQ #$50,D0
        RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);                           // 00363C BTST #2,D1
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                      // 003640 BEQ.S award
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kChainPoints);          // 003642 MOVE.W #$110,D0
        }
        RC_JSR_L(0x02364C + t.shift, rc_score_award);                               // 3646
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLevel));         // 00364C MOVE.W 22(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, t.codes);                               // 003650 ADDI.W #codes,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);     // 003654 MOVE.W D0,4(A6)
    RC_JSR_L(0x02365E + t.shift, rc_sprite_add_obj);                                // 3658
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLevel), t.top);            // 00365E CMPI.W #top,22(A5)
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                          // 003664 BNE.S done
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);    // 003666 BTST #0,(w_frame_count+1).L
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                      // 00366E BNE.S overlays
            for (const Overlay& o : kOverlays) {                                    // 3670, 3680
                const uint32_t index = o.index;
                RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + index, 2);       // ADDQ.W #2,24/26(A5)
                RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + index), kOverlayWrap);   // CMPI.W #12,24/26(A5)
                if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                              // BNE.S
                    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + index);        // CLR.W 24/26(A5)
                }
            }
        }
        // The two overlays (0x023696, 0x0236B8): the table word at each index, 0xFFFF none.
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, TWIN_TARGET_OVERLAYS);                   // 003690 LEA (xxx).L,A2
        for (const Overlay& o : kOverlays) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + o.index));    // MOVE.W 24/26(A5),D1
            RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                                   // MOVE.W 0(A2,D1.W),D1
            move_w(1, RW(CPU.a[2] + (uint32_t)(int32_t)(int16_t)CPU.d[1]));
            RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0xFFFF);                 // CMPI.W #$FFFF,D1
            if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) continue;                           // BEQ.S next overlay
            RC_JSR_L(o.draw_ret + t.shift, rc_sprite_add_obj);
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 14, CPU.d[1]);    // MOVE.W D1,-14(A0)
            shift_entry_word(CPU.a[0] - 12, o.dx);                                  // ADDQ.W #dx,-12(A0)
            RC_CYC(vxm_t_addi(EA_D16, 2));                                          // SUBI.W #10 / ADDI.W #12,-10(A0)
            if (o.dy < 0) subi_w_m(CPU.a[0] - 10, (uint32_t)-o.dy); else addi_w_m(CPU.a[0] - 10, (uint32_t)o.dy);
        }
    }
    RC_RTS();                                                                       // 36DA
}

}  // namespace

RC_ROUTINE(0x02356E, rc_opening_twin_target_1_init) { RC_TAIL_CALL(twin_init, kTwin1); }
RC_ROUTINE(0x0235C8, rc_opening_twin_target_1_update) { RC_TAIL_CALL(twin_update, kTwin1); }
RC_ROUTINE(0x0236F0, rc_opening_twin_target_2_init) { RC_TAIL_CALL(twin_init, kTwin2); }
RC_ROUTINE(0x02374A, rc_opening_twin_target_2_update) { RC_TAIL_CALL(twin_update, kTwin2); }
