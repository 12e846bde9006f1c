// Large object type A: one object task of 29 parts. Part 0 is the controller that the
// motion script moves and that carries the object's state; parts 1-28 are laid out on
// it every frame (with a wobble once the script has released it), part 22 is the core
// whose hits drain the vitality (TaskRecord +22). Thirty frames after the release the
// pods, turrets and core become hittable and seven trails follow the core; from then on
// the attack cycle alternates pauses and attack phases of eight pattern slots. The fight
// ends when the vitality goes negative while a player lives (with the bonus) or when the
// release clock reaches 14400; the wreck and destroyed stages follow (the defeat
// routines), and the object finally only raises the defeat flags every frame.
//
// Layout (no listing): calls into this subsystem's own code are BSR.W, every other call
// JSR (xxx).L, ROM tables by absolute LEA; the init then ends at the first palette
// descriptor (0x02C8B6) and the part pass at the templates (0x02CEA2). Trail requests
// are seven passes written out, each a JSR, a BCS.S past the last pass and two stores.
// The pattern slots are entered through the set-up and firing tables of 4-byte entries
// at 0x02CD68 and 0x02CD88 by a JSR or JMP 0(A0,D0.W).
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "s34_type_a.h"
#include "vxm_dispatch.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 28;             // part count less one that the main addresses
constexpr uint32_t kPart = 32;
constexpr uint32_t kCore = 22 * kPart;      // part 22 from part 0
constexpr uint32_t kSetups = 0x02CD68, kFirings = 0x02CD88;   // 8 BRA entries each

// TaskRecord.
constexpr uint32_t kPartsPtr = 6, kVitality = 22, kClock = 26, kCountdown = 28;
constexpr uint32_t kWreckFade = 30, kBurstLoad = 32, kGlowFade = 34, kReleased = 36, kSpawnList = 54;
// Part 0.
constexpr uint32_t kDestroyed = 1, kSlotOffset = 2, kCountSeen = 4, kCount = 5;
constexpr uint32_t kPhaseTimer = 10, kLastKind = 12, kRepeated = 13, kPods = 14;
constexpr uint32_t kWobble = 16, kRamp = 18, kLevelClock = 20, kTimeLevel = 22, kLevel = 23;
// Part 22 (offsets from part 0).
constexpr uint32_t kCoreStatus = kCore, kCorePhase = kCore + 1, kCoreColour = kCore + 2;
constexpr uint32_t kCoreX = kCore + 6, kCoreHp = kCore + 24;

constexpr uint32_t kStartVitality = 0x00023000, kStartCountdown = 240;
constexpr uint32_t kAppear = 30, kLimitFrom = 0x378B, kLimit = 0x3840, kNobodyBack = 180;
constexpr uint32_t kHittable = 0xA1, kHatchActive = 0x81, kOver = 0x80;
constexpr uint32_t kColour = 0x2D, kHitFlip = 0x3F, kFlashBelow = 0x8C00;
constexpr uint32_t kBonus = 0x00050000, kLastBreath = 30, kMostDamaged = 16;
constexpr uint32_t kWobbleTop = 64, kGunShift = 0x0600;
constexpr uint32_t kLevelPeriod = 360, kTopLevel = 16;
constexpr uint32_t kPause = 128, kPausePodless = 80, kPauseShort = 20, kAttack = 540, kAttackLong = 720;
constexpr uint32_t kRampStep = 8, kRampFull = 0xFE00;
constexpr uint32_t kSlotDraws = 256;        // the slot choice's bound (a table of one kind)
constexpr uint32_t kExtraCode = 0x6EDD, kExtraSize = 0x0101;

// The trail requests of the appearance, in order: x word, y word from the core.
constexpr uint32_t kTrailOffsets[7] = {0x00000000, 0x01001B80, 0x00FFE480, 0xF4000000,
                                       0xF0000000, 0xF6000800, 0xF5FFF800};

uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

// The part pass: A6 steps from part to part with LEA d16(A6),A6 before each call.
void part_pass(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPartsPtr));        // 02CDA8 MOVEA.L 6(A5),A6
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                             // 02CDAC MOVE.L 38(A6),710(A6)
    v = RL(part(1) + 6); move_l_m(CPU.a[6] + kCoreX, v);
    // Parts 1-5: the body sprites.
    for (uint32_t k = 0; k < 5; ++k) {                                                 // 2CDB2-2CDE3
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                           // LEA 32(A6),A6
        RC_JSR_L(0x02CDBC + 10 * k, rc_sprite_add_obj);                                // JSR rc_sprite_add_obj
    }
    // The part routines: delta to the next part, the routine, and the BSR.W's return.
    struct Step {
        int32_t delta;
        void (*fn)();
        uint32_t ret;
    };
    static const Step steps[] = {
        {18 * 32, rc_type_a_rotating_gun, 0x02CDEC},  {32, rc_type_a_rotating_gun, 0x02CDF4},        // parts 23, 24
        {-18 * 32, rc_type_a_gun_pod, 0x02CDFC}, {32, rc_type_a_gun_pod, 0x02CE04},        // parts 6, 7
        {5 * 32, rc_type_a_decoration_flicker, 0x02CE0C},   {32, rc_type_a_decoration_flicker, 0x02CE14},        // parts 12, 13
        {32, rc_type_a_hatch, 0x02CE1C},       {32, rc_type_a_hatch, 0x02CE24},        // parts 14, 15
        {32, rc_type_a_phase_two_turret, 0x02CE2C},       {32, rc_type_a_phase_two_turret, 0x02CE34},        // parts 16-19
        {32, rc_type_a_phase_two_turret, 0x02CE3C},       {32, rc_type_a_phase_two_turret, 0x02CE44},
        {32, rc_type_a_twin_gun_turret, 0x02CE4C},       {32, rc_type_a_twin_gun_turret, 0x02CE54},        // parts 20, 21
    };
    for (const Step& s : steps) {                                                      // 2CDE4-2CE53
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + (uint32_t)s.delta);               // LEA d16(A6),A6
        RC_CALL(VXM_T_BSR, s.ret, s.fn);                                               // BSR.W
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                               // 02CE54 LEA 32(A6),A6: the core
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 02CE58 TST.B (w_event_flags).L
    RC_BCC_RTS(vxm_cond(CC_MI), 0x02CE5E, 0x02CEA0);                                   // 02CE5E BMI.S: the fight is over
    RC_JSR_L(0x02CE66, rc_sprite_add_obj);                                             // 02CE60 JSR rc_sprite_add_obj
    // The core's extra sprite, pushed out in x by the ramp; no display offsets.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));               // 02CE66 MOVEA.L (w_sprite_ptr).L,A0
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                         // 02CE6C MOVE.W 2(A6),(A0)+
    v = RW(CPU.a[6] + 2);
    if (room) move_w_m(CPU.a[0], v); else tst_w(v);
    CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));                                         // 02CE70 MOVE.W #$6EDD,(A0)+
    if (room) move_w_m(CPU.a[0], kExtraCode); else tst_w(kExtraCode);
    CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] - kCore + kRamp));    // 02CE74 MOVE.W -686(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFC0);                                   // 02CE78 ANDI.W #$FFC0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + 6));                    // 02CE7C ADD.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);                                   // 02CE80 ADDI.W #$400,D0
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                            // 02CE84 LSR.W #6,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                          // 02CE86 MOVE.W D0,(A0)+
    if (room) move_w_m(CPU.a[0], CPU.d[0]); else tst_w(CPU.d[0]);
    CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 8));                 // 02CE88 MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);                                   // 02CE8C SUBI.W #$200,D0
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);                                            // 02CE90 LSR.W #6,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                                          // 02CE92 MOVE.W D0,(A0)+
    if (room) move_w_m(CPU.a[0], CPU.d[0]); else tst_w(CPU.d[0]);
    CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2));                                             // 02CE94 MOVE.W #$0101,(A0)
    if (room) move_w_m(CPU.a[0], kExtraSize); else tst_w(kExtraSize);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 16);                                                 // 02CE98 MOVEQ #16,D0
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 4));                                              // 02CE9A ADD.L D0,(w_sprite_ptr).L
    if (room) add_l_m(w_sprite_ptr, CPU.d[0]);
    else add_flags_l(RL(w_sprite_ptr), CPU.d[0]);
    RC_RTS();                                                                          // 02CEA0 RTS
}

// The end of the fight (the code from 0x02CC3A): no part hittable any more, the other
// hittable cells of pool A given to the living players, event bits 7 and 6; no part
// pass on this frame.
void end_of_fight(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                         // 02CC3A MOVEA.L A6,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kOver);                            // 02CC3C MOVE.W #$80,D0
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts);                                    // 02CC40 MOVEQ #28,D7
    RC_LABEL(0x02CC42);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[0]);                // 02CC42 MOVE.B D0,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                               // 02CC44 LEA 32(A0),A0
    RC_DBRA(7, 0x02CC48, 0x02CC42);                                                    // 02CC48 DBRA D7
    RC_JSR_L(0x02CC52, rc_part_pool_a_mark_players);                                   // 02CC4C JSR
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                 // 02CC52 BSET #7,(w_event_flags).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 6);                 // 02CC5A BSET #6,(w_event_flags).L
    RC_RTS();                                                                          // 02CC62 RTS
}

}  // namespace

void vxm_type_a_part_pass() { part_pass(RcCallScope{}); }

// The init: the 29 parts from the templates, the damage spawn list behind them, event
// bit 0, the task's counters, a blank text layer, three colour blocks loaded darkened
// to step 15 and one load, then the stage path. A task with fewer than 29 cells ends at
// once: the main writes parts 0-28 whatever the count says.
RC_ROUTINE(0x02C814, rc_type_a_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                         // 02C814 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TYPE_A_TEMPLATE);                               // 02C816 LEA (TYPE_A_TEMPLATE).L,A0
    RC_JSR_L(0x02C822, rc_part_setup);                                                 // 02C81C JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);  // 02C822 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                 // 02C826 BSET #0,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kStartVitality);   // 2C82E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClock);                          // 02C836 CLR.W 26(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, kStartCountdown);  // 2C83A
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWreckFade);                      // 02C840 CLR.W 30(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kGlowFade);                       // 02C844 CLR.W 34(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBurstLoad);                      // 02C848 CLR.W 32(A5)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kReleased);                       // 02C84C CLR.B 36(A5)
    RC_JSR_L(0x02C856, rc_text_layer_fill_40x30);                                      // 2C850
    // Three blocks at 0x02C856 + 26 k: MOVEQ #15,D0 ; LEA (colours).L,A1 ;
    // JSR rc_pal16_fade_down ; LEA (desc).L,A0 ; JSR rc_palette_load
    static const uint32_t blocks[3][2] = {{TYPE_A_FIRST_COLOURS, TYPE_A_LOAD_FIRST},
                                          {TYPE_A_SECOND_COLOURS, TYPE_A_LOAD_SECOND},
                                          {TYPE_A_THIRD_COLOURS, TYPE_A_LOAD_THIRD}};
    for (uint32_t k = 0; k < 3; ++k) {                                                 // 2C856-2C8A3
        const uint32_t at = 0x02C856 + 26 * k;
        RC_CYC(VXM_T_MOVEQ); moveq(0, 15);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, blocks[k][0]);
        RC_JSR_L(at + 14, rc_pal16_fade_down);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, blocks[k][1]);
        RC_JSR_L(at + 26, rc_palette_load);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TYPE_A_LOAD_MAIN);                              // 2C8A4
    RC_JSR_L(0x02C8B0, rc_palette_load);                                               // 2C8AA
    RC_JMP_TAIL(rc_motion_path_start);                                                 // 02C8B0 JMP rc_motion_path_start
}

// The main: the destroyed path, or the motion script and then either the wreck stage
// (the fight is over) or the release clock, the appearance, the time limit and the
// core's hits; then the colour, the placement, the damage spawn list, the attack cycle
// and the part pass.
RC_ROUTINE(0x02C8CE, rc_type_a_main) {
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDestroyed), 7);        // 02C8CE BTST #7,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02C8D4, 0x02CC64);                                  // 02C8D4 BNE.W destroyed
    RC_JSR_L(0x02C8DE, rc_motion_script_run);                                          // 2C8D8
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 02C8DE TST.B (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02C8E4, 0x02C8EE);                                   // 02C8E4 BPL.S clock
    RC_BSR(0x02C8EA, rc_type_a_wreck_stage);                                                       // 02C8E6 BSR.W: the wreck stage
    RC_BRA_FWD(0x02C8EA, 0x02CA66);                                                    // 02C8EA BRA.W common

    // The release clock: held at 1 until the script releases the object, frozen frames
    // do not count.
    RC_LABEL(0x02C8EE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kReleased));                     // 02C8EE TST.B 36(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C8F2, 0x02C8F8);                                   // 02C8F2 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClock);                          // 02C8F4 CLR.W 26(A5)
    RC_LABEL(0x02C8F8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 02C8F8 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C8FE, 0x02C904);                                   // 02C8FE BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kClock, 1);                     // 02C900 ADDQ.W #1,26(A5)
    RC_LABEL(0x02C904);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kClock), kAppear);             // 02C904 CMPI.W #30,26(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02C90A, 0x02C9C8);                                  // 02C90A BNE.W limit

    // The appearance: pods, turrets and core hittable, the hatches active, and seven
    // trails on the core while the table has room.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                 // 02C90E BSET #2,(w_event_flags).L
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, part(6));                                        // 02C916 LEA 192(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                  // 02C91A MOVEQ #5,D7
    RC_LABEL(0x02C91C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], kHittable);              // 02C91C MOVE.B #$A1,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                               // 02C920 LEA 32(A0),A0
    RC_DBRA(7, 0x02C924, 0x02C91C);                                                    // 02C924 DBRA D7
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, part(16));                                       // 02C928 LEA 512(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                  // 02C92C MOVEQ #6,D7
    RC_LABEL(0x02C92E);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], kHittable);              // 02C92E MOVE.B #$A1,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                               // 02C932 LEA 32(A0),A0
    RC_DBRA(7, 0x02C936, 0x02C92E);                                                    // 02C936 DBRA D7
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(14), kHatchActive);           // 02C93A MOVE.B #$81,448(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(part(15), kHatchActive);           // 02C940 MOVE.B #$81,480(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, part(22));                                       // 02C946 LEA 704(A6),A1
    // Pass i at 0x02C94A + 18 i: JSR rc_trail_slot_find ; BCS.S limit ;
    // MOVE.L A1,(A0) ; MOVE.L #offset,4(A0)
    for (uint32_t i = 0; i < 7; ++i) {
        const uint32_t at = 0x02C94A + 18 * i;
        RC_JSR_L(at + 6, rc_trail_slot_find);
        if (RC_BCC_FOLDED(vxm_cond(CC_CS))) break;                                     // BCS.S limit: the table is full
        RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, kTrailOffsets[i]);
    }

    // The time limit: pulled back 180 frames while nobody lives; at 14400 the gauge
    // goes and the fight ends without the bonus.
    RC_LABEL(0x02C9C8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kClock), kLimitFrom);          // 02C9C8 CMPI.W #$378B,26(A5)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02C9CE, 0x02C9F2);                                   // 02C9CE BLS.S hit
    RC_JSR_L(0x02C9D6, rc_live_players_award_bits);                                    // 2C9D0
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                      // 02C9D6 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C9D8, 0x02C9E0);                                   // 02C9D8 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kClock, kNobodyBack);           // 02C9DA SUBI.W #180,26(A5)
    RC_LABEL(0x02C9E0);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kClock), kLimit);              // 02C9E0 CMPI.W #$3840,26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02C9E6, 0x02C9F2);                                   // 02C9E6 BNE.S hit
    RC_JSR_L(0x02C9EE, rc_gauge_hide_reset);                                           // 2C9E8
    RC_BRA_BODY(0x02C9EE, 0x02CC3A, end_of_fight);                                     // 02C9EE BRA.W end of the fight

    // The core's hits: the award (twice for the most damaged object), the colour
    // flipped, the damage since the last hit frame off the vitality.
    RC_LABEL(0x02C9F2);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kPartsPtr));        // 02C9F2 MOVEA.L 6(A5),A6
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 02C9F6 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[6] + kCoreStatus));          // 02C9F8 AND.B 704(A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02C9FC, 0x02CA66);                                   // 02C9FC BEQ.S common
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kCoreStatus, 0xE3);             // 02C9FE ANDI.B #$E3,704(A6)
    RC_JSR_L(0x02CA0A, rc_kill_award);                                                 // 2CA04
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kCount), kMostDamaged);        // 02CA0A CMPI.B #16,5(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CA10, 0x02CA18);                                   // 02CA10 BNE.S
    RC_JSR_L(0x02CA18, rc_kill_award);                                                 // 2CA12
    RC_LABEL(0x02CA18);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kCoreColour));       // 02CA18 MOVE.B 706(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CA1C, 0x02CA22);                                   // 02CA1C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kColour);                          // 02CA1E MOVE.B #$2D,D0
    RC_LABEL(0x02CA22);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHitFlip);                                 // 02CA22 EORI.B #$3F,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, 0x00007FFF);                       // 02CA26 MOVE.L #$7FFF,D7
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kCoreHp));              // 02CA2C SUB.W 728(A6),D7
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + kVitality, CPU.d[7]);      // 02CA30 SUB.L D7,22(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCoreHp, 0x7FFF);       // 02CA34 MOVE.W #$7FFF,728(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));                                            // 02CA3A MOVE.L 22(A5),(w_gauge_value).L
    v = RL(CPU.a[5] + kVitality); move_l_m(w_gauge_value, v);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02CA42, 0x02CA80);                                   // 02CA42 BPL.S colour
    RC_JSR_L(0x02CA4A, rc_live_players_award_bits);                                    // 2CA44
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                      // 02CA4A TST.W D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CA4C, 0x02CA5C);                                   // 02CA4C BEQ.S nobody
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, kBonus);          // 02CA4E MOVE.L #$50000,(w_bonus_amount).L
    RC_BRA_BODY(0x02CA58, 0x02CC3A, end_of_fight);                                     // 02CA58 BRA.W end of the fight
    RC_LABEL(0x02CA5C);
    // Nobody alive to win: the fight goes on with a little vitality, this frame's
    // colour byte is the 0 that the award bits left in D0.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kLastBreath);   // 02CA5C MOVE.L #30,22(A5)
    RC_BRA_FWD(0x02CA64, 0x02CA80);                                                    // 02CA64 BRA.S colour

    // The common part: the core's colour (dark on two frames in sixteen while the
    // vitality is low), the placement with the wobble, the damage spawn list.
    RC_LABEL(0x02CA66);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kColour);                          // 02CA66 MOVE.B #$2D,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + kVitality), kFlashBelow);      // 02CA6A CMPI.L #$8C00,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02CA72, 0x02CA80);                                   // 02CA72 BCC.S colour
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                 // 02CA74 MOVEQ #14,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                  // 02CA76 AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CA7C, 0x02CA80);                                   // 02CA7C BNE.S colour
    RC_CYC(vxm_t_clr(EA_DN, 1)); clr_b(0);                                             // 02CA7E CLR.B D0
    RC_LABEL(0x02CA80);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kCoreColour, CPU.d[0]);  // 02CA80 MOVE.B D0,706(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                 // 02CA84 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kReleased));                     // 02CA88 TST.B 36(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CA8C, 0x02CAC4);                                   // 02CA8C BEQ.S place
    // The wobble: a circle of the growing speed +16 by the frame count, half as tall.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kWobble));           // 02CA8E MOVE.W 16(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                  // 02CA92 MOVEQ #3,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                  // 02CA94 AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CA9A, 0x02CAA8);                                   // 02CA9A BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kWobble), kWobbleTop);         // 02CA9C CMPI.W #64,16(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CAA2, 0x02CAA8);                                   // 02CAA2 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kWobble, 1);                    // 02CAA4 ADDQ.W #1,16(A6)
    RC_LABEL(0x02CAA8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(1, RB(w_frame_count + 1));           // 02CAA8 MOVE.B (w_frame_count+1).L,D1
    RC_JSR_L(0x02CAB4, rc_velocity_256);                                               // 2CAAE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                 // 02CAB4 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                             // 02CAB8 ADD.W D3,D0
    RC_CYC(vxm_t_shift(2, 1)); asr_w(3, 1);                                            // 02CABA ASR.W #1,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                             // 02CABC ADD.W D3,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02CABE SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                             // 02CAC0 ADD.W D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02CAC2 SWAP D0
    RC_LABEL(0x02CAC4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, part(1) + 6);                                    // 02CAC4 LEA 38(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)kParts - 1);                                // 02CAC8 MOVEQ #27,D7
    RC_LABEL(0x02CACA);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);                // 02CACA MOVE.L D0,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPart);                               // 02CACC LEA 32(A0),A0
    RC_DBRA(7, 0x02CAD0, 0x02CACA);                                                    // 02CAD0 DBRA D7
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVitality));         // 02CAD4 MOVE.L 22(A5),D0
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[5] + kPartsPtr, kCore);              // 02CAD8 ADDI.L #704,6(A5)
    RC_JSR_L(0x02CAE6, rc_spawn_list_step_l);                                          // 2CAE0
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[5] + kPartsPtr, kCore);              // 02CAE6 SUBI.L #704,6(A5)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kCoreStatus), 5);       // 02CAEE BTST #5,704(A6)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x02CAF4, 0x02CDA8, part_pass);                      // 02CAF4 BEQ.W part pass

    // The attack cycle. The level: the time level (one step every 360 frames, the
    // clock restarted by every destroyed part) plus the destruction count, at most 16.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kLevelClock, 1);                // 02CAF8 SUBQ.W #1,20(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CAFC, 0x02CB10);                                   // 02CAFC BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kLevelClock, kLevelPeriod);   // 2CAFE
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kTimeLevel), kTopLevel);       // 02CB04 CMPI.B #16,22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CB0A, 0x02CB10);                                   // 02CB0A BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimeLevel, 1);                 // 02CB0C ADDQ.B #1,22(A6)
    RC_LABEL(0x02CB10);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02CB10 MOVE.B 22(A6),23(A6)
    v = RB(CPU.a[6] + kTimeLevel); move_b_m(CPU.a[6] + kLevel, v);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02CB16 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kCount));            // 02CB18 MOVE.B 5(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + kCountSeen));          // 02CB1C CMP.B 4(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CB20, 0x02CB2C);                                   // 02CB20 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kCountSeen, CPU.d[0]);   // 02CB22 MOVE.B D0,4(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kLevelClock, kLevelPeriod);   // 2CB26
    RC_LABEL(0x02CB2C);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kLevel, CPU.d[0]);         // 02CB2C ADD.B D0,23(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kLevel), kTopLevel);           // 02CB30 CMPI.B #16,23(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02CB36, 0x02CB3E);                                   // 02CB36 BLS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kLevel, kTopLevel);     // 02CB38 MOVE.B #16,23(A6)
    RC_LABEL(0x02CB3E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kPhaseTimer, 1);                // 02CB3E SUBQ.W #1,10(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x02CB42, 0x02CBE8);                                  // 02CB42 BCC.W the phase goes on
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kCorePhase), 0);        // 02CB46 BTST #0,705(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CB4C, 0x02CB78);                                   // 02CB4C BEQ.S an attack starts
    // An attack phase ends: a pause, shorter without pods, shortest when also most damaged.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kCorePhase, 0);          // 02CB4E BCLR #0,705(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kPause);   // 2CB54
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPods));                         // 02CB5A TST.B 14(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CB5E, 0x02CB74);                                   // 02CB5E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kPausePodless);   // 2CB60
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kCount), kMostDamaged);        // 02CB66 CMPI.B #16,5(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CB6C, 0x02CB74);                                   // 02CB6C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kPauseShort);   // 2CB6E
    RC_LABEL(0x02CB74);
    RC_BRA_BODY(0x02CB74, 0x02CDA8, part_pass);                                        // 02CB74 BRA.W part pass
    // A pause ends: an attack phase with the gun pushed out and a slot drawn.
    RC_LABEL(0x02CB78);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kAttack);  // 2CB78
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kCorePhase, 0);          // 02CB7E BSET #0,705(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kCoreX, kGunShift);             // 02CB84 ADDI.W #$600,710(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kCount), kMostDamaged);        // 02CB8A CMPI.B #16,5(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CB90, 0x02CB98);                                   // 02CB90 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhaseTimer, kAttackLong);   // 2CB92
    RC_LABEL(0x02CB98);
    // A kind may come twice in a row, never three times. With a table of one kind this
    // would draw for ever: the 256th rejected draw is taken as it is.
    for (uint32_t draws = 1;; ++draws) {                                               // 2CB98-2CBD1
        RC_JSR_L(0x02CB9E, rc_random_tab128);                                          // 2CB98
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                      // 02CB9E MOVE.W D0,D1
        RC_JSR_L(0x02CBA6, rc_random_byte);                                            // 2CBA0
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                         // 02CBA6 ADD.W D1,D0
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                    // 02CBA8 ANDI.W #7,D0: the slot
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TYPE_A_KINDS);                              // 02CBAC LEA (TYPE_A_KINDS).L,A0
        RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1));                                          // 02CBB2 MOVE.B 0(A0,D0.W),D1
        v = RB(CPU.a[0] + rc_sx_w(CPU.d[0])); move_b(1, v);
        RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + kLastKind));       // 02CBB6 CMP.B 12(A6),D1
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                         // 02CBBA BEQ.S same kind
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kLastKind, CPU.d[1]);   // 02CBBC MOVE.B D1,12(A6)
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kRepeated);               // 02CBC0 CLR.B 13(A6)
            RC_BRA_FOLDED();                                                           // 02CBC4 BRA.S accept
            break;
        }
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kRepeated));                 // 02CBC6 TST.B 13(A6)
        if (RC_BCC_IN_PLACE(vxm_cond(CC_NE), 0x02CBCA, 0x02CB98)) {                    // 02CBCA BNE.S draw again
            if (draws < kSlotDraws) continue;
            break;                                                                     // taken as drawn, +12/+13 kept
        }
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kRepeated, 1);      // 02CBCC MOVE.B #1,13(A6)
        break;
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02CBD2 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02CBD4 ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kSlotOffset, CPU.d[0]);  // 02CBD6 MOVE.W D0,2(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kSetups);                                       // 02CBDA LEA ($02CD68).L,A0
    RC_JSR_IND(vxm_t_jsr(EA_D8X), 0x02CBE0, 0x02CBE4, CPU.a[0] + rc_sx_w(CPU.d[0]));   // 02CBE0 JSR 0(A0,D0.W)
    RC_BRA_BODY(0x02CBE4, 0x02CDA8, part_pass);                                        // 02CBE4 BRA.W part pass

    // The phase goes on: the gun pushed out; an attack ramps up, then fires every
    // frame; a pause ramps down, except that a full ramp stays out at level 16.
    RC_LABEL(0x02CBE8);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kCoreX, kGunShift);             // 02CBE8 ADDI.W #$600,710(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kCorePhase), 0);        // 02CBEE BTST #0,705(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CBF4, 0x02CC16);                                   // 02CBF4 BEQ.S pause
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kRamp));             // 02CBF6 MOVE.W 18(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kRampFull);                                // 02CBFA ANDI.W #$FE00,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02CBFE, 0x02CC0E);                                   // 02CBFE BEQ.S ramp
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSlotOffset));       // 02CC00 MOVE.W 2(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFirings);                                      // 02CC04 LEA ($02CD88).L,A0
    RC_JMP_IND(vxm_t_jmp(EA_D8X), 0x02CC0A, CPU.a[0] + rc_sx_w(CPU.d[0]));             // 02CC0A JMP 0(A0,D0.W)
    RC_LABEL(0x02CC0E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kRamp, kRampStep);              // 02CC0E ADDQ.W #8,18(A6)
    RC_BRA_BODY(0x02CC12, 0x02CDA8, part_pass);                                        // 02CC12 BRA.W part pass
    RC_LABEL(0x02CC16);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kLevel), kTopLevel);           // 02CC16 CMPI.B #16,23(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CC1C, 0x02CC2A);                                   // 02CC1C BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kRamp));             // 02CC1E MOVE.W 18(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kRampFull);                                // 02CC22 ANDI.W #$FE00,D0
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x02CC26, 0x02CDA8, part_pass);                      // 02CC26 BNE.W part pass
    RC_LABEL(0x02CC2A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kRamp));                         // 02CC2A TST.W 18(A6)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x02CC2E, 0x02CDA8, part_pass);                      // 02CC2E BEQ.W part pass
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRamp, kRampStep);              // 02CC32 SUBQ.W #8,18(A6)
    RC_BRA_BODY(0x02CC36, 0x02CDA8, part_pass);                                        // 02CC36 BRA.W part pass

    // The destroyed path: the countdown from 150 runs the debris, the fades, the
    // alternate drawing, the end of the enemy tasks and the last effects; below 0 only
    // the defeat flags, every frame.
    RC_LABEL(0x02CC64);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCountdown, 1);                 // 02CC64 SUBQ.W #1,28(A5)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02CC68, 0x02CC94);                                   // 02CC68 BPL.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_player1, 5);                     // 02CC6A BSET #5,(w_player1).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_player2, 5);                     // 02CC72 BSET #5,(w_player2).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 3);                 // 02CC7A BSET #3,(w_event_flags).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_flow_flags, 0);                  // 02CC82 BSET #0,(w_flow_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);         // 02CC8A MOVE.W #1,(w_scroll_follow_mode).L
    RC_RTS();                                                                          // 02CC92 RTS
    RC_LABEL(0x02CC94);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 110);             // 02CC94 CMPI.W #110,28(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02CC9A, 0x02CCAA);                                   // 02CC9A BCS.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);           // 02CC9C BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CCA4, 0x02CCAA);                                   // 02CCA4 BNE.S
    RC_BSR(0x02CCAA, rc_type_a_debris_throw);                                                       // 02CCA6 BSR.W
    RC_LABEL(0x02CCAA);
    RC_BSR(0x02CCAE, rc_type_a_glow_fade_every_eighth);                                                       // 02CCAA BSR.W
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 138);             // 02CCAE CMPI.W #138,28(A5)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02CCB4, 0x02CCCE);                                   // 02CCB4 BLS.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 144);             // 02CCB6 CMPI.W #144,28(A5)
    RC_BCCW_BACK(vxm_cond(CC_CC), 0x02CCBC, 0x02CA66);                                 // 02CCBC BCC.W common
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);           // 02CCC0 BTST #0,(w_frame_count+1).L
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x02CCC8, 0x02CA66);                                 // 02CCC8 BNE.W common
    RC_RTS();                                                                          // 02CCCC RTS
    RC_LABEL(0x02CCCE);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CCCE, 0x02CCF0);                                   // 02CCCE BNE.S: not 138
    // 138: every enemy task ends (this one's cells kept), five effects, and one step of
    // the wreck fade at index 15 that leaves the fade's own index and divider.
    RC_BSR(0x02CCD4, rc_end_enemy_tasks);                                              // 02CCD0 BSR.W
    RC_BSR(0x02CCD8, rc_type_a_core_effects);                                                       // 02CCD4 BSR.W
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2));                                          // 02CCD8 MOVE.W 30(A5),-(A7)
    v = RW(CPU.a[5] + kWreckFade); move_w_m(rc_predec(7, 2), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWreckFade, 15);        // 02CCDC MOVE.B #15,30(A5)
    RC_BSR(0x02CCE6, rc_type_a_wreck_fade_step);                                                       // 02CCE2 BSR.W
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                         // 02CCE6 MOVE.W (A7)+,30(A5)
    v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + kWreckFade, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kWreckFade + 1, 6);     // 02CCEA MOVE.B #6,31(A5)
    RC_LABEL(0x02CCF0);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), 112);             // 02CCF0 CMPI.W #112,28(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02CCF6, 0x02CD00);                                   // 02CCF6 BNE.S
    RC_BSR(0x02CCFC, rc_type_a_core_bursts);                                                       // 02CCF8 BSR.W
    RC_BSR(0x02CD00, rc_type_a_core_effect);                                                       // 02CCFC BSR.W
    RC_LABEL(0x02CD00);
    RC_BSR(0x02CD04, rc_type_a_delay);                                                       // 02CD00 BSR.W: the delay
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kWreckFade + 1, 1);             // 02CD04 SUBQ.B #1,31(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02CD08, 0x02CD12);                                   // 02CD08 BCC.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kWreckFade + 1, 8);             // 02CD0A ADDQ.B #8,31(A5)
    RC_BRA_TAIL(rc_type_a_wreck_fade_step);                                                            // 02CD0E BRA.W rc_type_a_wreck_fade_step
    RC_LABEL(0x02CD12);
    RC_RTS();                                                                          // 02CD12 RTS
}
