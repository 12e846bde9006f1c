// The seven-part ground enemy with opening side parts: a hull (part 0, the shared hit
// points) carried by the scrolling ground under its movement script, two animated side
// parts (1, 2) and an upper group of two pairs (3-6) that slides apart along y before
// the enemy fires aimed seven-shot bursts from fourteen firing points around the hull.
// Hits on parts 4 and 6 count against the hull. Destroyed, the upper group flies apart
// (fragments, two explosion-burst tasks, a remains object) and the hull lies on the
// ground as a dark wreck for 12 more frames before it explodes too. On stage 1, while
// the stage is young, the enemy emerges: unhittable until it starts moving and its hit
// boxes have grown, and a kill far enough right starts a fresh copy (kind 0x9E) at the
// start point with the same movement script.
//
// Part 3 carries the firing state: +16/+17 shot countdown and reload, +18 the firing
// point (a byte offset 0-52), +20/+21 burst countdown and reload, +28/+29 idle timer and
// reload, +31 the phase bits of the opening cycle.
//
// Layout (no listing): calls within 32 KB (the group-2 library) are BSR.W, the rest
// JSR/JMP (xxx).L. The init runs from 0x01978A to 0x019852, where a BRA.S goes on to the
// update (the 8 bytes behind it are no code of this type). The update's first frame
// tests (0x01985C-0x0198C5) end exactly at the wreck's explosion entry 0x0198C6; the
// living frame runs from 0x0198CE to the drawing's final JMP at 0x019D90, before the
// firing-point tables at 0x019DAC-0x019DF9; the aimed bursts and the wreck's drawing
// follow the tables, from 0x019DFA to 0x019EDF, before the part template at 0x019EE6.
// The bursts' branches back to the drawing are check points.
#include "s08_part_cells.h"
#include "s24_ground_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_s24_ground;

constexpr uint32_t kParts = 6;   // part count less one
// Part offsets from part 0.
constexpr uint32_t kP1 = 32, kP2 = 64, kP3 = 96, kP4 = 128, kP5 = 160, kP6 = 192;
// TaskRecord
constexpr uint32_t kKind = 12, kStartPos = 22, kWreckCount = 24, kTurns = 28, kShake = 30;
constexpr uint32_t kSpread46 = 34, kSpread35 = 36, kPhaseTimer = 38, kEmergeWait = 40;
constexpr uint32_t kEmerging = 42, kScriptCopy = 44, kStartX = 48, kGrow0 = 50, kGrow46 = 52;
constexpr uint32_t kSpawnList = 54, kTarget = 5, kScript = 18;
// PartRecord
constexpr uint32_t kExploding = 1, kColour = 2, kAttrLow = 3, kBoxRight = 18, kDir = 27;
constexpr uint32_t kShot = 16, kShotReload = 17, kPoint = 18, kBurst = 20, kBurstReload = 21;
constexpr uint32_t kIdle = 28, kIdleReload = 29, kPhase = 31, kFragColour = 30;
constexpr uint32_t kHittable = 5;

constexpr uint32_t kHull = 0x2D, kSides = 0x26, kUpper = 0x2F;            // palettes
constexpr uint32_t kHullFlash = 0x3F, kSidesFlash = 0x34, kUpperFlash = 0x3D;
constexpr uint32_t kBlinkBelow = 960, kKillValue = 0x72;
constexpr uint32_t kCopyKind = 0x9E810000;

// Part n's field at `offset`, A6 = part 0.
uint32_t at(uint32_t part_offset, uint32_t offset) { return CPU.a[6] + part_offset + offset; }

// One part of the upper group thrown off: its low attribute byte 0x20, x moved by `xw`,
// the position long by `p`, the explosion's delay `delay` in +16, 4 in +18, and its
// explosion's parameters set before the caller's JSR to rc_obj_explode_begin_keep (A6 =
// the part).
//   MOVE.B #$20,3(A6) ; ADDI.W #xw,6(A6) ; ADDI.L #p,6(A6) ; CLR.W/MOVE.W #delay,16(A6) ;
//   MOVE.W #4,18(A6)
void throw_part(uint32_t xw, uint32_t p, uint32_t delay) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, 0x20);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, xw);
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + PartRecord::x, p);
    if (delay == 0) {
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 16);
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 16, delay);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 18, 4);
}

// An explosion-burst task (kind 5, group 7) at the part A6: w_spawn_params +0 its
// position, +4 4, +6 0xFA000000, +10 0, +12 0x20, +13 0, +14 1, +15 its fragment
// colour byte, +16 2, +18 0, D0 the group and D3 the kind long for the caller's JSR to
// rc_task_start_with_block; D1 and D2 go to the task as the calls before left them.
//   LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; MOVE.W #4,(A0)+ ;
//   MOVE.L #$FA000000,(A0)+ ; CLR.W (A0)+ ; MOVE.W #$2000,(A0)+ ; MOVE.B #1,(A0)+ ;
//   MOVE.B 30(A6),(A0)+ ; MOVE.L #$20000,(A0) ; MOVEQ #7,D0 ; MOVE.L #kind,D3
void burst_block(uint32_t kind) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + PartRecord::x);
    move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0xFA000000);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x2000);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1)); v = RB(CPU.a[6] + kFragColour);
    move_b_m(rc_postinc(0, 1), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00020000);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kind);
}

// The drawing: the upper pairs spread along y, the hit-point spawn list stepped, the
// hull drawn shaken by A5+30, then parts 3-6; the last sprite's return ends the frame.
//   draw: MOVEA.L 6(A5),A6 ; MOVE.W 36(A5),D0 ; SUB.W D0,104(A6) ; ADD.W D0,168(A6) ;
//   MOVE.W 34(A5),D0 ; SUB.W D0,136(A6) ; ADD.W D0,200(A6) ; BSR.W rc_spawn_list_step_wp ;
//   MOVE.W 30(A5),D1 ; ADD.W D1,6(A6) ; JSR (rc_sprite_add_obj).L ; SUB.W D1,6(A6) ;
//   LEA 96(A6),A6 ; JSR (rc_sprite_add_obj).L ; 2 x (LEA 32(A6),A6 ;
//   JSR (rc_sprite_add_obj).L) ; LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
void draw(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));   // 19D3C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSpread35));            // 19D40
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(at(kP3, PartRecord::y), CPU.d[0]);        // 19D44
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(at(kP5, PartRecord::y), CPU.d[0]);        // 19D48
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kSpread46));            // 19D4C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(at(kP4, PartRecord::y), CPU.d[0]);        // 19D50
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(at(kP6, PartRecord::y), CPU.d[0]);        // 19D54
    RC_BSR(0x019D5C, rc_spawn_list_step_wp);                                               // 19D58
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kShake));                // 19D5C
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);      // 19D60
    RC_JSR_L(0x019D6A, rc_sprite_add_obj);                                                 // 19D64
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);      // 19D6A
    // Parts 3, 4 and 5 by JSR, part 6 by the JMP.
    static constexpr struct { uint32_t step, ret; } kUpper[3] = {{kP3, 0x019D78}, {kP1, 0x019D82}, {kP1, 0x019D8C}};
    for (const auto& u : kUpper) {                                                          // 19D6E-19D8B
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + u.step);
        RC_JSR_L(u.ret, rc_sprite_add_obj);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19D8C
    RC_JMP_TAIL(rc_sprite_add_obj);                                                        // 19D90
}

// The wreck: hull and side parts dark, the hull kept on the ground against the scroll,
// the side parts on it; the last sprite's return ends the frame.
//   W: CLR.B 2(A6) ; CLR.B 34(A6) ; CLR.B 66(A6) ; JSR (rc_world_to_screen_x).L ;
//   MOVE.L 6(A6),38(A6) ; MOVE.L 6(A6),70(A6) ; JSR (rc_sprite_add_obj).L ;
//   LEA 32(A6),A6 ; JSR (rc_sprite_add_obj).L ; LEA 32(A6),A6 ; JMP (rc_sprite_add_obj).L
void wreck_draw(RC_TAIL_SCOPE) {
    uint32_t v;
    for (uint32_t p : {0u, kP1, kP2}) {                                                    // 19EA8-19EB3
        RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(at(p, kColour));
    }
    RC_JSR_L(0x019EBA, rc_world_to_screen_x);                                              // 19EB4
    for (uint32_t p : {kP1, kP2}) {                                                        // 19EBA-19EC5
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + PartRecord::x);
        move_l_m(at(p, PartRecord::x), v);
    }
    RC_JSR_L(0x019ECC, rc_sprite_add_obj);                                                 // 19EC6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19ECC
    RC_JSR_L(0x019ED6, rc_sprite_add_obj);                                                 // 19ED0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19ED6
    RC_JMP_TAIL(rc_sprite_add_obj);                                                        // 19EDA
}

// The aimed bursts (A6 = part 3 on entry, part 0 from the first instruction): while the
// hull is in the window, one shot each time part 3's shot countdown runs out, from the
// firing point's offsets around the hull toward the target player (none present: the
// shot is skipped, the point still advances). Seven points make a burst; after the
// bursts of a run the other player becomes the target and, with set A, a long pause.
//   bursts: LEA -96(A6),A6 ; JSR (rc_window_test).L ; BCS.W draw ; SUBQ.B #1,112(A6) ;
//   BCC.W draw ; MOVE.W 114(A6),D0 ; LEA $019DC2(PC),A0 ; MOVE.L 0(A0,D0.W),D2 ;
//   LEA $019DAC(PC),A0 ; MOVE.W 8(A6),D1 ; ADD.W 0(A0,D2.W),D1 ; SWAP D2 ;
//   LEA $019DB4(PC),A0 ; MOVE.W 6(A6),D0 ; ADD.W 0(A0,D2.W),D0 ; MOVE.B 113(A6),112(A6) ;
//   MOVE.W D0,D6 ; SWAP D6 ; MOVE.W D1,D6 ; JSR (rc_dir_point_to_player_64).L ;
//   BCS.S next ; MOVE.L #$C0011,D0 ; MOVE.L D6,D2 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
//   next: ADDQ.W #4,114(A6) ; CMPI.W #56,114(A6) ; BNE.S wrap ; CLR.W 114(A6) ;
//   wrap: TST.W 114(A6) ; BEQ.S burst ; CMPI.W #28,114(A6) ; BNE.W draw ;
//   burst: MOVE.B #7,112(A6) ; SUBQ.B #1,116(A6) ; BNE.W draw ; BCHG #0,5(A5) ;
//   MOVE.B 117(A6),116(A6) ; TST.W (w_bullet_set).L ; BNE.W draw ; MOVE.B #54,112(A6) ;
//   BRA.W draw
void bursts(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kP3);                                     // 19DFA
    RC_JSR_L(0x019E04, rc_window_test);                                                    // 19DFE
    RC_BCCW_BODY(vxm_cond(CC_CS), 0x019E04, 0x019D3C, draw);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(at(kP3, kShot), 1);                            // 19E08
    RC_BCCW_BODY(vxm_cond(CC_CC), 0x019E0C, 0x019D3C, draw);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(at(kP3, kPoint)));                  // 19E10
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIDE_OPENER_POINTS);                               // 19E14
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));     // 19E18
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIDE_OPENER_POINT_Y);                              // 19E1C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));         // 19E20
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[2])));        // 19E24
    RC_CYC(VXM_T_SWAP); swap(2);                                                           // 19E28
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIDE_OPENER_POINT_X);                              // 19E2A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));         // 19E2E
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[2])));        // 19E32
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(at(kP3, kShotReload));                   // 19E36
    move_b_m(at(kP3, kShot), v);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                              // 19E3C
    RC_CYC(VXM_T_SWAP); swap(6);                                                           // 19E3E
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                              // 19E40
    RC_JSR_L(0x019E48, rc_dir_point_to_player_64);                                         // 19E42
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                                 // 19E48
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000C0011);                       // 19E4A
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[6]);                          // 19E50
        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 19E52
        RC_JSR_L(0x019E5A, rc_bullet_fire);                                                // 19E54
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(at(kP3, kPoint), 4);                           // 19E5A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(at(kP3, kPoint)), 56);                        // 19E5E
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                 // 19E64
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(at(kP3, kPoint));                            // 19E66
    }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(at(kP3, kPoint)));                              // 19E6A
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                 // 19E6E
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(at(kP3, kPoint)), 28);                    // 19E70
        RC_BCCW_BODY(vxm_cond(CC_NE), 0x019E76, 0x019D3C, draw);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(at(kP3, kShot), 7);                    // 19E7A
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(at(kP3, kBurst), 1);                           // 19E80
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x019E84, 0x019D3C, draw);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);                 // 19E88
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(at(kP3, kBurstReload));                  // 19E8E
    move_b_m(at(kP3, kBurst), v);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                // 19E94
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x019E9A, 0x019D3C, draw);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(at(kP3, kShot), 54);                   // 19E9E
    RC_BRA_BODY(0x019EA4, 0x019D3C, draw);
}

}  // namespace

// The init: seven parts from the template, the spawn list behind it; a copy (kind 0x9E)
// starts at the position its block carried, on the parent's movement script, any other
// kind on its stage path with the script behind the path's first command; the start x
// noted, one movement step, the task's words; on stage 1 before progress 106 the
// emerging (boxes from 0xFB00, unhittable, a long first idle). Then the first frame of
// the update. A task with fewer than seven cells ends at once (its writes would land in
// other objects' cells).
//   LEA $019EE6(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; CMPI.B #$9E,12(A5) ;
//   BNE.S path ; MOVE.L 22(A5),6(A6) ; MOVE.W (w_view_y).L,D0 ; ADD.W D0,8(A6) ;
//   JSR (rc_motion_parts_sync).L ; MOVE.L 18(A5),44(A5) ; BRA.S common ;
//   path: JSR (rc_motion_path_start).L ; MOVE.L 18(A5),44(A5) ; ADDQ.L #2,44(A5) ;
//   common: MOVE.W 6(A6),48(A5) ; JSR (rc_motion_script_run).L ; CLR.W 22(A5) ;
//   MOVE.W #12,24(A5) ; CLR.W 28(A5) ; CLR.W 34(A5) ; CLR.W 36(A5) ; MOVE.W #3,38(A5) ;
//   CLR.W 40(A5) ; CLR.W 42(A5) ; CMPI.W #1,(w_stage).L ; BNE.S run ;
//   CMPI.W #106,(w_bg_counter).L ; BCC.S run ; MOVE.W #64,50(A5) ; MOVE.W #64,52(A5) ;
//   MOVE.W #$FB00,18(A6) ; MOVE.W #$FB00,146(A6) ; MOVE.W #$FB00,210(A6) ;
//   MOVE.B #120,124(A6) ; MOVE.W #1,42(A5) ; MOVE.W #1,40(A5) ; BCLR #5,(A6) ;
//   BCLR #5,128(A6) ; BCLR #5,192(A6) ; run: BRA.S rc_side_opener_update
RC_ROUTINE(0x01978A, rc_side_opener_init) {
    uint32_t v;
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIDE_OPENER_TEMPLATE);                             // 1978A
    RC_JSR_L(0x019794, rc_part_setup);                                                     // 1978E
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);      // 19794
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kKind), 0x9E);                     // 19798
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                 // 1979E
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[5] + kStartPos);               // 197A0
        move_l_m(CPU.a[6] + PartRecord::x, v);
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));                    // 197A6
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);  // 197AC
        RC_JSR_L(0x0197B6, rc_motion_parts_sync);                                          // 197B0
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[5] + kScript);                 // 197B6
        move_l_m(CPU.a[5] + kScriptCopy, v);
        RC_BRA_FOLDED();                                                                   // 197BC
    } else {
        RC_JSR_L(0x0197C4, rc_motion_path_start);                                          // 197BE
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[5] + kScript);                 // 197C4
        move_l_m(CPU.a[5] + kScriptCopy, v);
        RC_CYC(vxm_t_addq(EA_D16, 4)); addq_l_m(CPU.a[5] + kScriptCopy, 2);                // 197CA
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[6] + PartRecord::x);               // 197CE
    move_w_m(CPU.a[5] + kStartX, v);
    RC_JSR_L(0x0197DA, rc_motion_script_run);                                              // 197D4
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                            // 197DA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreckCount, 12);           // 197DE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurns);                              // 197E4
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpread46);                           // 197E8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpread35);                           // 197EC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseTimer, 3);            // 197F0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEmergeWait);                         // 197F6
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEmerging);                           // 197FA
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 1);                                // 197FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019806, 0x019852);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 106);                         // 19808
    RC_BCC_FWD(vxm_cond(CC_CC), 0x019810, 0x019852);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGrow0, 64);                // 19812
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGrow46, 64);               // 19818
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(at(0, kBoxRight), 0xFB00);             // 1981E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(at(kP4, kBoxRight), 0xFB00);           // 19824
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(at(kP6, kBoxRight), 0xFB00);           // 1982A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(at(kP3, kIdle), 120);                  // 19830
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEmerging, 1);              // 19836
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEmergeWait, 1);            // 1983C
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6] + PartRecord::status, kHittable);   // 19842
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(at(kP4, PartRecord::status), kHittable);     // 19846
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(at(kP6, PartRecord::status), kHittable);     // 1984C
    RC_LABEL(0x019852);
    RC_BRA_TAIL(rc_side_opener_update);                                                                // 19852
}

// The update. An exploding upper group steps its four explosions (the frame stops at a
// step that ends the task); an exploding hull steps its own, whose end ends the task; a
// wreck counts down its 12 frames, then the hull starts exploding by the table at
// 0x0198C6.
//   BTST #7,97(A6) ; BEQ.S hull ; LEA 96(A6),A6 ; MOVEQ #3,D7 ; lp: MOVE.B 1(A6),D4 ;
//   JSR (rc_obj_explode_step).L ; TST.W (A5) ; BEQ.S out ; LEA 32(A6),A6 ; DBRA D7,lp ;
//   MOVEA.L 6(A5),A6 ; hull: MOVE.B 1(A6),D4 ; BPL.S wreck ; JMP (rc_obj_explode_step).L ;
//   wreck: BTST #7,97(A6) ; BEQ.S alive ; SUBQ.W #1,24(A5) ; BCC.W W ; MOVE.B #$20,3(A6) ;
//   MOVE.W #4,18(A6) ; LEA $0198C6(PC),A0 ; MOVE.W (A0)+,16(A6) ; MOVE.W (A0)+,26(A6) ;
//   MOVE.L (A0),D0 ; ADD.L D0,6(A6) ; JMP (rc_obj_explode_begin_keep).L ; out: RTS
RC_ROUTINE(0x01985C, rc_side_opener_update) {
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(at(kP3, kExploding)), 7);              // 1985C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x019862, 0x019884);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP3);                                     // 19864
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                      // 19868
    RC_LABEL(0x01986A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));            // 1986A
    RC_JSR_L(0x019874, rc_obj_explode_step);                                               // 1986E
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5] + TaskRecord.status));                 // 19874
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x019876, 0x0198C4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19878
    RC_DBRA(7, 0x01987C, 0x01986A);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));     // 19880
    RC_LABEL(0x019884);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));            // 19884
    RC_BCC_FWD(vxm_cond(CC_PL), 0x019888, 0x019890);
    RC_JMP_TAIL(rc_obj_explode_step);                                                      // 1988A
    RC_LABEL(0x019890);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(at(kP3, kExploding)), 7);              // 19890
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x019896, 0x0198CE);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreckCount, 1);                    // 19898
    RC_BCCW_BODY(vxm_cond(CC_CC), 0x01989C, 0x019EA8, wreck_draw);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLow, 0x20);            // 198A0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 18, 4);                     // 198A6
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIDE_OPENER_WRECK_BLAST);                          // 198AC
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2));                   // 198B0
    move_w_m(CPU.a[6] + 16, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2));                   // 198B4
    move_w_m(CPU.a[6] + 26, v);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[0]));                         // 198B8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);      // 198BA
    RC_JMP_TAIL(rc_obj_explode_begin_keep);                                                // 198BE

    // Alive: the start x follows the scroll; while emerging, once the script moves the
    // hull, the hull and then parts 4 and 6 become hittable after their waits and their
    // boxes grow by 34 a frame until 1792 (hull) or 768.
    //   alive: MOVE.W (w_scroll_frac+4).L,D0 ; ANDI.W #$FFC0,D0 ; SUB.W D0,48(A5) ;
    //   TST.W 42(A5) ; BEQ.S move ; TST.W 40(A5) ; BEQ.S g0 ; CMPI.B #$40,27(A6) ;
    //   BCC.S move ; CLR.W 40(A5) ; g0: SUBQ.W #1,50(A5) ; BCC.S g4 ; ADDQ.W #1,50(A5) ;
    //   BSET #5,(A6) ; ADDI.W #34,18(A6) ; CMPI.W #1792,18(A6) ; BLT.S g4 ;
    //   SUBQ.W #1,50(A5) ; g4: SUBQ.W #1,52(A5) ; BCC.S move ; ADDQ.W #1,52(A5) ;
    //   BSET #5,128(A6) ; BSET #5,192(A6) ; ADDI.W #34,146(A6) ; ADDI.W #34,210(A6) ;
    //   CMPI.W #768,146(A6) ; BLT.S move ; SUBQ.W #1,52(A5) ; move:
    RC_LABEL(0x0198CE);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_scroll_frac + 4));               // 198CE
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFC0);                                       // 198D4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + kStartX, CPU.d[0]);            // 198D8
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEmerging));                         // 198DC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0198E0, 0x019942);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEmergeWait));                       // 198E2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0198E6, 0x0198F4);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                      // 198E8
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0198EE, 0x019942);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEmergeWait);                         // 198F0
    RC_LABEL(0x0198F4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGrow0, 1);                         // 198F4
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0198F8, 0x019914);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kGrow0, 1);                         // 198FA
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, kHittable);   // 198FE
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(at(0, kBoxRight), 34);                         // 19902
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(at(0, kBoxRight)), 1792);                     // 19908
    RC_BCC_FWD(vxm_cond(CC_LT), 0x01990E, 0x019914);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGrow0, 1);                         // 19910
    RC_LABEL(0x019914);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGrow46, 1);                        // 19914
    RC_BCC_FWD(vxm_cond(CC_CC), 0x019918, 0x019942);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kGrow46, 1);                        // 1991A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(at(kP4, PartRecord::status), kHittable);     // 1991E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(at(kP6, PartRecord::status), kHittable);     // 19924
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(at(kP4, kBoxRight), 34);                       // 1992A
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(at(kP6, kBoxRight), 34);                       // 19930
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(at(kP4, kBoxRight)), 768);                    // 19936
    RC_BCC_FWD(vxm_cond(CC_LT), 0x01993C, 0x019942);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGrow46, 1);                        // 1993E
    RC_LABEL(0x019942);
    RC_JSR_L(0x019948, rc_motion_script_run);                                              // 19942
    RC_BSR(0x01994C, rc_turn_counters_set);                                                // 19948
    RC_JSR_L(0x019952, rc_ground_window_test_wide);                                        // 1994C
    if (left_after_entering()) RC_JMP_TAIL(rc_obj_task_end);                               // 19952-19965

    // Hits on the hull and on parts 4 and 6. A hit frame flashes the three palettes and
    // takes the damage parts 4 and 6 received (their hit points are refilled to 0x7FFF
    // each hit frame) from the hull, an eighth of it when a player hit the hull itself.
    //   MOVE.B (A6),D1 ; OR.B 128(A6),D1 ; OR.B 192(A6),D1 ; ANDI.B #$1C,D1 ; BEQ.W quiet ;
    //   JSR (rc_kill_award).L ; MOVE.B 34(A6),D2 ; MOVE.B 98(A6),D3 ; MOVE.B 2(A6),D0 ;
    //   BNE.S fl ; MOVEQ #$2D,D0 ; MOVEQ #$26,D2 ; MOVEQ #$2F,D3 ; fl: EORI.B #$3F,D0 ;
    //   EORI.B #$34,D2 ; EORI.B #$3D,D3 ; MOVE.W #$FFFE,D4 ; SUB.W 152(A6),D4 ;
    //   SUB.W 216(A6),D4 ; MOVE.W #$7FFF,152(A6) ; MOVE.W #$7FFF,216(A6) ; MOVEQ #$18,D5 ;
    //   AND.B (A6),D5 ; BEQ.S full ; LSR.W #3,D4 ; full: ANDI.B #$E3,(A6) ;
    //   ANDI.B #$E3,128(A6) ; ANDI.B #$E3,192(A6) ; SUB.W D4,24(A6) ; BPL.W blink
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + PartRecord::status));    // 19966
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(at(kP4, PartRecord::status)));          // 19968
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(at(kP6, PartRecord::status)));          // 1996C
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                         // 19970
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x019974, 0x019B78);
    RC_JSR_L(0x01997E, rc_kill_award);                                                     // 19978
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(at(kP1, kColour)));                 // 1997E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(at(kP3, kColour)));                 // 19982
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(at(0, kColour)));                   // 19986
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                 // 1998A
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kHull);                                     // 1998C
        RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kSides);                                    // 1998E
        RC_CYC(VXM_T_MOVEQ); moveq(3, (int32_t)kUpper);                                    // 19990
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHullFlash);                                   // 19992
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, kSidesFlash);                                  // 19996
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(3, kUpperFlash);                                  // 1999A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0xFFFE);                               // 1999E
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(at(kP4, PartRecord::hit_points)));     // 199A2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(at(kP6, PartRecord::hit_points)));     // 199A6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(at(kP4, PartRecord::hit_points), 0x7FFF);   // 199AA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(at(kP6, PartRecord::hit_points), 0x7FFF);   // 199B0
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0x18);                                                   // 199B6
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(5, RB(CPU.a[6] + PartRecord::status));       // 199B8
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                 // 199BA
        RC_CYC(vxm_t_shift(2, 3)); lsr_w(4, 3);                                            // 199BC
    }
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);          // 199BE
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(at(kP4, PartRecord::status), 0xE3);            // 199C2
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(at(kP6, PartRecord::status), 0xE3);            // 199C8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::hit_points, CPU.d[4]);  // 199CE
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0199D2, 0x019B7E);

    // Destroyed: the kill award; while emerging and far enough right (0x2800, set B
    // 0x1400) a copy at the start point; a remains object left of the hull, parts 4 and
    // 6 marked destroyed, fragments above and below; the upper group thrown apart with an
    // explosion-burst task after each pair; the hull unhittable, and the wreck's frame.
    //   MOVEQ #$72,D0 ; JSR (rc_kill_award_chain).L ; TST.W 42(A5) ; BEQ.S no ;
    //   MOVE.W #$2800,D0 ; TST.W (w_bullet_set).L ; BEQ.S cmp ; MOVE.W #$1400,D0 ;
    //   cmp: CMP.W 48(A5),D0 ; BGT.S no ; MOVE.L 44(A5),(w_spawn_params+2).L ;
    //   MOVE.W 48(A5),(w_spawn_params+6).L ; MOVE.W 8(A6),(w_spawn_params+8).L ;
    //   MOVEQ #7,D0 ; MOVE.L #$9E810000,D3 ; JSR (rc_task_start_with_block).L ;
    //   no: SUBI.W #$200,6(A6) ; MOVEQ #2,D0 ; JSR (rc_pool_6836_spawn).L ;
    //   ADDI.W #$200,6(A6) ; BSET #7,129(A6) ; BSET #7,193(A6) ; ADDI.W #$400,8(A6) ;
    //   BSR.W rc_spawn_c1f6_set ; SUBI.W #$800,8(A6) ; BSR.W rc_spawn_c1f6_set ;
    //   ADDI.W #$400,8(A6) ; LEA 96(A6),A6 ; (part 3) ; LEA 32(A6),A6 ; (part 4) ; (task) ;
    //   LEA 32(A6),A6 ; (part 5) ; LEA 32(A6),A6 ; (part 6) ; (task) ; MOVEA.L 6(A5),A6 ;
    //   ANDI.B #$9F,(A6) ; BRA.W W
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kKillValue);                                    // 199D6
    RC_JSR_L(0x0199DE, rc_kill_award_chain);                                               // 199D8
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEmerging));                         // 199DE
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0199E2, 0x019A20);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x2800);                               // 199E4
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                // 199E8
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                 // 199EE
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x1400);                           // 199F0
    }
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[5] + kStartX));                 // 199F4
    RC_BCC_FWD(vxm_cond(CC_GT), 0x0199F8, 0x019A20);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); v = RL(CPU.a[5] + kScriptCopy);                // 199FA
    move_l_m(w_spawn_params + 2, v);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2)); v = RW(CPU.a[5] + kStartX);                    // 19A02
    move_w_m(w_spawn_params + 6, v);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2)); v = RW(CPU.a[6] + PartRecord::y);              // 19A0A
    move_w_m(w_spawn_params + 8, v);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                      // 19A12
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kCopyKind);                            // 19A14
    RC_JSR_L(0x019A20, rc_task_start_with_block);                                          // 19A1A
    RC_LABEL(0x019A20);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x0200);             // 19A20
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                      // 19A26
    RC_JSR_L(0x019A2E, rc_pool_6836_spawn);                                                // 19A28
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x0200);             // 19A2E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(at(kP4, kExploding), 7);                // 19A34
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(at(kP6, kExploding), 7);                // 19A3A
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0400);             // 19A40
    RC_BSR(0x019A4A, rc_spawn_c1f6_set);                                                   // 19A46
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x0800);             // 19A4A
    RC_BSR(0x019A54, rc_spawn_c1f6_set);                                                   // 19A50
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x0400);             // 19A54
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP3);                                     // 19A5A
    throw_part(0x0300, 0x01FFFA00, 0);                                                     // 19A5E-19A7B
    RC_JSR_L(0x019A82, rc_obj_explode_begin_keep);                                         // 19A7C
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19A82
    throw_part(0xFD80, 0x01FFFA00, 2);                                       // 19A86-19AA5
    RC_JSR_L(0x019AAC, rc_obj_explode_begin_keep);                                         // 19AA6
    burst_block(0x05010904);                                                    // 19AAC-19ADB
    RC_JSR_L(0x019AE2, rc_task_start_with_block);                                          // 19ADC
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19AE2
    throw_part(0x0300, 0x02000600, 1);                                       // 19AE6-19B05
    RC_JSR_L(0x019B0C, rc_obj_explode_begin_keep);                                         // 19B06
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19B0C
    throw_part(0xFD80, 0x02000600, 3);                                       // 19B10-19B2F
    RC_JSR_L(0x019B36, rc_obj_explode_begin_keep);                                         // 19B30
    burst_block(0x05010905);                                                    // 19B36-19B65
    RC_JSR_L(0x019B6C, rc_task_start_with_block);                                          // 19B66
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));     // 19B6C
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0x9F);          // 19B70
    RC_BRA_BODY(0x019B74, 0x019EA8, wreck_draw);

    // The palettes of a quiet frame; dark on 2 frames in 16 while the hit points are
    // low (hit frames too): D0 for parts 0, 4, 6, D2 for 1, 2, D3 for 3, 5.
    //   quiet: MOVEQ #$2D,D0 ; MOVEQ #$26,D2 ; MOVEQ #$2F,D3 ; blink: CMPI.W #960,24(A6) ;
    //   BCC.S col ; MOVEQ #14,D1 ; AND.W (w_frame_count).L,D1 ; BNE.S col ; MOVEQ #0,D0 ;
    //   MOVEQ #0,D2 ; MOVEQ #0,D3 ; col: MOVE.B D0,2(A6) ; MOVE.B D0,130(A6) ;
    //   MOVE.B D0,194(A6) ; MOVE.B D2,34(A6) ; MOVE.B D2,66(A6) ; MOVE.B D3,98(A6) ;
    //   MOVE.B D3,162(A6)
    RC_LABEL(0x019B78);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kHull);                                         // 19B78
    RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kSides);                                        // 19B7A
    RC_CYC(VXM_T_MOVEQ); moveq(3, (int32_t)kUpper);                                        // 19B7C
    RC_LABEL(0x019B7E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);   // 19B7E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x019B84, 0x019B96);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                     // 19B86
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                      // 19B88
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019B8E, 0x019B96);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                      // 19B90
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                      // 19B92
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                      // 19B94
    RC_LABEL(0x019B96);
    static constexpr struct { uint32_t part; int reg; } kColours[] = {
        {0, 0}, {kP4, 0}, {kP6, 0}, {kP1, 2}, {kP2, 2}, {kP3, 3}, {kP5, 3}};
    for (const auto& c : kColours) {                                                       // 19B96-19BB1
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(at(c.part, kColour), CPU.d[c.reg]);
    }

    // The parts' places: the side parts on the hull, the upper group leaning with the
    // second turn offset and its pairs bobbing in opposite phase along x; the hull's own
    // shake (first turn offset, and the bob's other phase while moving) into A5+30.
    //   BSR.W rc_turn_offsets_step ; MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ; MOVE.L D0,70(A6) ;
    //   ADD.L D4,D0 ; MOVE.L D0,102(A6) ; MOVE.L D0,134(A6) ; MOVE.L D0,166(A6) ;
    //   MOVE.L D0,198(A6) ; ADD.W D5,102(A6) ; ADD.W D6,134(A6) ; ADD.W D6,166(A6) ;
    //   ADD.W D5,198(A6) ; SWAP D3 ; MOVE.W D3,30(A5) ; EORI.W #$40,D5 ;
    //   CMPI.B #$40,27(A6) ; BCS.S sh ; MOVEQ #0,D5 ; sh: ADD.W D5,30(A5)
    RC_BSR(0x019BB6, rc_turn_offsets_step);                                                // 19BB2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));         // 19BB6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(at(kP1, PartRecord::x), CPU.d[0]);      // 19BBA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(at(kP2, PartRecord::x), CPU.d[0]);      // 19BBE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                                 // 19BC2
    for (uint32_t p : {kP3, kP4, kP5, kP6}) {                                              // 19BC4-19BD3
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(at(p, PartRecord::x), CPU.d[0]);
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(at(kP3, PartRecord::x), CPU.d[5]);        // 19BD4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(at(kP4, PartRecord::x), CPU.d[6]);        // 19BD8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(at(kP5, PartRecord::x), CPU.d[6]);        // 19BDC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(at(kP6, PartRecord::x), CPU.d[5]);        // 19BE0
    RC_CYC(VXM_T_SWAP); swap(3);                                                           // 19BE4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kShake, CPU.d[3]);           // 19BE6
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(5, 0x40);                                         // 19BEA
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                      // 19BEE
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                                 // 19BF4
        RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                  // 19BF6
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kShake, CPU.d[5]);             // 19BF8

    // The side parts animate and draw; A6 ends on part 3, the firing state's part.
    //   LEA 32(A6),A6 ; BSR.W rc_anim3_dir_draw ; LEA 32(A6),A6 ; BSR.W rc_anim3_dir_draw ;
    //   LEA 32(A6),A6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19BFC
    RC_BSR(0x019C04, rc_anim3_dir_draw);                                                   // 19C00
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19C04
    RC_BSR(0x019C0C, rc_anim3_dir_draw);                                                   // 19C08
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kP1);                                     // 19C0C

    // The opening cycle (A6 = part 3, its +31 the phase bits): the idle timer (three
    // times as fast while heading 0x20), then, once the hull is hittable and no hold
    // keeps a new cycle from starting, parts 4 and 6 slide out, then parts 3 and 5, a
    // pause of 16 frames, and the aimed bursts, or, with phase bit 3 from the template,
    // the closing.
    //   TST.W (w_motion_freeze).L ; BNE.W draw ; TST.W 40(A5) ; BNE.W draw ; MOVEQ #1,D0 ;
    //   CMPI.B #$20,-69(A6) ; BNE.S id ; MOVEQ #3,D0 ; id: SUB.B D0,28(A6) ; BCC.W draw ;
    //   CLR.B 28(A6) ; BTST #5,-96(A6) ; BEQ.W draw ; TST.W (w_bullet_hold).L ;
    //   BEQ.S open ; TST.B 31(A6) ; BEQ.W draw ; open: BTST #0,31(A6) ; BNE.S pause ;
    //   BTST #1,31(A6) ; BNE.S up ; MOVE.B #$80,31(A6) ; ADDI.W #48,34(A5) ;
    //   CMPI.W #1152,34(A5) ; BCS.S up ; BSET #1,31(A6) ; MOVE.W #1024,34(A5) ;
    //   up: SUBQ.W #1,38(A5) ; BCC.W draw ; CLR.W 38(A5) ; ADDI.W #48,36(A5) ;
    //   CMPI.W #1152,36(A5) ; BCS.W draw ; BSET #0,31(A6) ; MOVE.W #1024,36(A5) ;
    //   MOVE.W #16,38(A5) ; pause: BTST #2,31(A6) ; BNE.S ph ; SUBQ.W #1,38(A5) ;
    //   BNE.S draw ; MOVE.W #16,38(A5) ; BSET #2,31(A6) ; ph: BTST #3,31(A6) ;
    //   BEQ.W bursts
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                             // 19C10
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x019C16, 0x019D3C, draw);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEmergeWait));                       // 19C1A
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x019C1E, 0x019D3C, draw);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                      // 19C22
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] - kP3 + kDir), 0x20);                // 19C24
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                 // 19C2A
        RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                  // 19C2C
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kIdle, CPU.d[0]);              // 19C2E
    RC_BCCW_BODY(vxm_cond(CC_CC), 0x019C32, 0x019D3C, draw);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kIdle);                               // 19C36
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] - kP3), kHittable);           // 19C3A
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x019C40, 0x019D3C, draw);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                               // 19C44
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                 // 19C4A
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPhase));                        // 19C4C
        RC_BCCW_BODY(vxm_cond(CC_EQ), 0x019C50, 0x019D3C, draw);
    }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 0);                // 19C54
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019C5A, 0x019CB2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 1);                // 19C5C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019C62, 0x019C84);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPhase, 0x80);              // 19C64
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kSpread46, 48);                     // 19C6A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSpread46), 1152);                 // 19C70
    RC_BCC_FWD(vxm_cond(CC_CS), 0x019C76, 0x019C84);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase, 1);                  // 19C78
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpread46, 1024);           // 19C7E
    RC_LABEL(0x019C84);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhaseTimer, 1);                    // 19C84
    RC_BCCW_BODY(vxm_cond(CC_CC), 0x019C88, 0x019D3C, draw);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseTimer);                         // 19C8C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kSpread35, 48);                     // 19C90
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSpread35), 1152);                 // 19C96
    RC_BCCW_BODY(vxm_cond(CC_CS), 0x019C9C, 0x019D3C, draw);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase, 0);                  // 19CA0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSpread35, 1024);           // 19CA6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseTimer, 16);           // 19CAC
    RC_LABEL(0x019CB2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 2);                // 19CB2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019CB8, 0x019CCC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhaseTimer, 1);                    // 19CBA
    RC_BCC_BODY(vxm_cond(CC_NE), 0x019CBE, 0x019D3C, draw);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseTimer, 16);           // 19CC0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase, 2);                  // 19CC6
    RC_LABEL(0x019CCC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 3);                // 19CCC
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x019CD2, 0x019DFA, bursts);

    // The closing: after a wait of the phase timer parts 4 and 6 slide back 16 a frame
    // to -80, then parts 3 and 5; at -80 the cycle ends and the idle timer reloads.
    //   BTST #4,31(A6) ; BNE.S lo ; SUBQ.W #1,38(A5) ; BNE.S draw ; MOVE.W #6,38(A5) ;
    //   BSET #4,31(A6) ; lo: BTST #6,31(A6) ; BNE.S in ; SUBI.W #16,34(A5) ;
    //   CMPI.W #$FFB0,34(A5) ; BNE.S in ; BSET #6,31(A6) ; CLR.W 34(A5) ;
    //   in: SUBQ.W #1,38(A5) ; BCC.S draw ; CLR.W 38(A5) ; SUBI.W #16,36(A5) ;
    //   CMPI.W #$FFB0,36(A5) ; BNE.S draw ; CLR.W 36(A5) ; MOVE.B 29(A6),28(A6) ;
    //   CLR.B 31(A6) ; MOVE.W #6,38(A5) ; (the drawing)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 4);                // 19CD6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019CDC, 0x019CF0);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhaseTimer, 1);                    // 19CDE
    RC_BCC_BODY(vxm_cond(CC_NE), 0x019CE2, 0x019D3C, draw);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseTimer, 6);            // 19CE4
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase, 4);                  // 19CEA
    RC_LABEL(0x019CF0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 6);                // 19CF0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019CF6, 0x019D10);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kSpread46, 16);                     // 19CF8
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSpread46), 0xFFB0);               // 19CFE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x019D04, 0x019D10);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kPhase, 6);                  // 19D06
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpread46);                           // 19D0C
    RC_LABEL(0x019D10);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPhaseTimer, 1);                    // 19D10
    RC_BCC_BODY(vxm_cond(CC_CC), 0x019D14, 0x019D3C, draw);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhaseTimer);                         // 19D16
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kSpread35, 16);                     // 19D1A
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kSpread35), 0xFFB0);               // 19D20
    RC_BCC_BODY(vxm_cond(CC_NE), 0x019D26, 0x019D3C, draw);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSpread35);                           // 19D28
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kIdleReload);                 // 19D2C
    move_b_m(CPU.a[6] + kIdle, v);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase);                              // 19D32
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhaseTimer, 6);            // 19D36
    RC_TAIL_CALL(draw);                                                                    // into 19D3C
}
