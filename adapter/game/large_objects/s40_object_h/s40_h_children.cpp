// The two small objects that large object H's attack states throw: the edge-burst
// projectile, which flies straight until its next step would leave the play window and
// then bursts into a fan of bullets, and the window-exit fan object, which can be shot
// down, fires a fan at a player the first time it leaves the inner window and ends when
// it leaves the outer one.
#include "objects/s08_sprite_guard.h"
#include "s17_explosion.h"
#include "s40_cell_template.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord: the spawn block, then the fan object's velocity and overlay code.
constexpr uint32_t kSpeed = 16, kDir = 17, kStart = 18, kVx = 16, kVy = 18, kOverlay = 26;
// The cell.
constexpr uint32_t kFlags = 1, kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffsets = 12, kDx = 16, kDy = 18,
                   kAnim = 20, kHp = 24, kDrift = 26, kCodeWait = 28, kExited = 31;

constexpr uint32_t kStaged = 0x8000;
constexpr uint32_t kBurstType = 0x0021;    // bullet type 33
constexpr uint32_t kFanType = 0x0001;      // bullet type 1
constexpr uint32_t kPairType = 0x0015;     // bullet type 21
constexpr uint32_t kBack8 = 0x02000000;    // 8 pixels towards lower x

// A word into a staging entry at `at` through (A0)+, written only with room; the flags
// as the MOVE sets them either way.
void stage_w(bool room, uint32_t at, uint32_t v) {
    if (room) move_w_m(at, v); else tst_w(v);
}
void stage_l(bool room, uint32_t at, uint32_t v) {
    if (room) move_l_m(at, v); else tst_l(v);
}

// The cell as a StagingSpriteEntry at A0, in place: MOVE.W #$8000,(A0)+ ; LEA 2(A6),A1 ;
// MOVE.L (A1)+,(A0)+ x 3 ; MOVE.W (A1)+,(A0)+ ; CLR.W (A0). A full list takes nothing and
// keeps A0, at the same cycles.
void stage_cell(bool room) {
    const uint32_t entry = CPU.a[0];
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(room, entry, kStaged);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kAttr);
    for (uint32_t i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        stage_l(room, entry + 2 + 4 * i, v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = RW(rc_postinc(1, 2)); stage_w(room, entry + 14, v); }
    if (room) adda_l(0, 16);
    RC_CYC(vxm_t_clr(EA_IND, 2)); stage_w(room, CPU.a[0], 0);
}

// MOVE.L A0,(w_stage_ptr_b).L, stored only when the entries had room.
void stage_b_store(bool room) {
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); stage_l(room, w_stage_ptr_b, CPU.a[0]);
}

}  // namespace

// Edge burst, init: the template (long +0, words +4 and +10, long +12, word +20), the
// start from the block, and the velocity of the block's speed and 256-step direction in
// place of the hit box.
RC_ROUTINE(0x03F308, rc_large_h_edge_burst_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, EDGE_BURST_TEMPLATE);                             // 03F308 LEA tpl(PC),A0
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                            // 03F30C MOVEA.L A6,A1
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                        // 03F30E MOVE.L (A0)+,(A1)+
    { const uint32_t v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                        // 03F310 MOVE.W (A0)+,(A1)+
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                            // 03F312 MOVE.L 18(A5),(A1)+
    { const uint32_t v = RL(CPU.a[5] + kStart); move_l_m(rc_postinc(1, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                        // 03F316 MOVE.W (A0)+,(A1)+
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                        // 03F318 MOVE.L (A0)+,(A1)+
    { const uint32_t v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                            // 03F31A MOVE.W (A0)+,20(A6)
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[6] + kAnim, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 03F31E MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeed));               // 03F320 MOVE.B 16(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 03F324 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kDir));                 // 03F326 MOVE.B 17(A5),D1
    RC_JSR_L(0x03F330, rc_velocity_256);                                                  // 03F32A JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kDx, CPU.d[2]);             // 03F330 MOVE.W D2,16(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kDy, CPU.d[3]);             // 03F334 MOVE.W D3,18(A6)
    RC_RTS();                                                                             // 03F338 RTS
}

// Edge burst, per frame: exploding, the explosion step; else the step, and at a window
// edge the burst instead; in flight a 16 x 16 sprite every frame and the body every second.
RC_ROUTINE(0x03F348, rc_large_h_edge_burst_frame) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));               // 03F348 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03F34C, 0x03F354);                                      // 03F34C BPL.S flight
    RC_JMP_TAIL(rc_obj_explode_step);                                                     // 03F34E JMP rc_obj_explode_step
    RC_LABEL(0x03F354);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                   // 03F354 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kDx));                     // 03F358 ADD.W 16(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0200);                               // 03F35C CMPI.W #$200,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F360, 0x03F3F2);                                      // 03F360 BCS.S low x
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4E00);                               // 03F362 CMPI.W #$4E00,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F366, 0x03F418);                                      // 03F366 BCC.S high x
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kX, CPU.d[0]);              // 03F368 MOVE.W D0,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                   // 03F36C MOVE.W 8(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kDy));                     // 03F370 ADD.W 18(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0200);                               // 03F374 CMPI.W #$200,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F378, 0x03F422);                                      // 03F378 BCS.S low y
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x3A00);                               // 03F37A CMPI.W #$3A00,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F37E, 0x03F42C);                                      // 03F37E BCC.S high y
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kY, CPU.d[0]);              // 03F380 MOVE.W D0,8(A6)
    // The 16 x 16 sprite, centred, every flight frame.
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));                 // 03F384 MOVEA.L (w_stage_ptr_b).L,A0
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(room, entry, kStaged);        // 03F38A MOVE.W #$8000,(A0)+
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(room, entry + 2, 0x2C30);     // 03F38E MOVE.W #$2C30,(A0)+
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(room, entry + 4, 0x6015);     // 03F392 MOVE.W #$6015,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));               // 03F396 MOVE.W 6(A6),D0
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);                                  // 03F39A SUBI.W #$200,D0
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); stage_w(room, entry + 6, CPU.d[0]);    // 03F39E MOVE.W D0,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));               // 03F3A0 MOVE.W 8(A6),D0
        RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);                                  // 03F3A4 SUBI.W #$200,D0
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); stage_w(room, entry + 8, CPU.d[0]);    // 03F3A8 MOVE.W D0,(A0)+
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(room, entry + 10, 0x0101);    // 03F3AA MOVE.W #$101,(A0)+
        RC_CYC(vxm_t_clr(EA_POSTINC, 4)); stage_l(room, entry + 12, 0);                   // 03F3AE CLR.L (A0)+
        if (room) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2)); stage_w(room, CPU.a[0], 0);                         // 03F3B0 CLR.W (A0)
        stage_b_store(room);                                                              // 03F3B2 MOVE.L A0,(w_stage_ptr_b).L
    }
    // The body on every second frame; on the others its code moves on.
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnim, 1);                         // 03F3B8 SUBQ.W #1,20(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F3BC, 0x03F3D8);                                      // 03F3BC BCC.S body
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnim, 1);                 // 03F3BE MOVE.W #1,20(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 4);                         // 03F3C4 ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0x602E);                  // 03F3C8 CMPI.W #$602E,4(A6)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03F3CE, 0x03F3D6);                                      // 03F3CE BNE.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x6016);            // 03F3D0 MOVE.W #$6016,4(A6)
    RC_RTS();                                                                             // 03F3D6 RTS
    RC_LABEL(0x03F3D8);
    {
        const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        stage_cell(room);                                                                 // 3F3D8..3F3E8
        stage_b_store(room);                                                              // 03F3EA MOVE.L A0,(w_stage_ptr_b).L
    }
    RC_RTS();                                                                             // 03F3F0 RTS

    // The bursts: a fan of type 33 from the stored position, then the explosion.
    RC_LABEL(0x03F3F2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF10000 | kBurstType);             // 03F3F2 MOVE.L #$FFF10021,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                   // 03F3F8 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F3FC MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                     // 03F3FE MOVEQ #0,D1
    RC_JSR_L(0x03F406, rc_bullet_alloc);                                                  // 03F400 JSR rc_bullet_alloc
    RC_CYC(VXM_T_MOVEQ); moveq(1, 8);                                                     // 03F406 MOVEQ #8,D1
    RC_JSR_L(0x03F40E, rc_bullet_alloc);                                                  // 03F408 JSR rc_bullet_alloc
    RC_CYC(VXM_T_MOVEQ); moveq(1, 56);                                                    // 03F40E MOVEQ #56,D1
    RC_JSR_L(0x03F416, rc_bullet_alloc);                                                  // 03F410 JSR rc_bullet_alloc
    RC_BRA_FWD(0x03F416, 0x03F448);                                                       // 03F416 BRA.S explode
    RC_LABEL(0x03F418);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF50000 | kBurstType);             // 03F418 MOVE.L #$FFF50021,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 24);                                                    // 03F41E MOVEQ #24,D1
    RC_BRA_FWD(0x03F420, 0x03F434);                                                       // 03F420 BRA.S fan
    RC_LABEL(0x03F422);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF30000 | kBurstType);             // 03F422 MOVE.L #$FFF30021,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 8);                                                     // 03F428 MOVEQ #8,D1
    RC_BRA_FWD(0x03F42A, 0x03F434);                                                       // 03F42A BRA.S fan
    RC_LABEL(0x03F42C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF30000 | kBurstType);             // 03F42C MOVE.L #$FFF30021,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 40);                                                    // 03F432 MOVEQ #40,D1
    RC_LABEL(0x03F434);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                   // 03F434 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F438 MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                     // 03F43A MOVEQ #4,D7
    RC_LABEL(0x03F43C);
    RC_JSR_L(0x03F442, rc_bullet_alloc);                                                  // 03F43C JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                           // 03F442 ADDQ.B #4,D1
    RC_DBRA(7, 0x03F444, 0x03F43C);                                                       // 03F444 DBRA D7
    RC_LABEL(0x03F448);
    // The clear's return enters the explosion start, whose return ends the update.
    RC_CYC(vxm_t_pea(EA_ABSL) + vxm_t_jmp(EA_ABSL) - VXM_T_BSR);                          // 03F448 PEA ($053BCC).L ; 03F44E JMP rc_parts_clear_all
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
}

// Fan object, init: the template (long +0, word +4, 20 bytes +10..+29, word +30), the
// start from the block, the velocity of the block's speed and direction into the task's
// +16/+18, and the overlay's first code.
RC_ROUTINE(0x03F718, rc_large_h_fan_object_init) {
    vxm_cell_template28(FAN_OBJECT_TEMPLATE);                                         // 3F718..3F730 the template, the start at +6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                     // 03F732 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeed));               // 03F734 MOVE.B 16(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 63);                                                    // 03F738 MOVEQ #63,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[5] + kDir));                    // 03F73A AND.B 17(A5),D1
    RC_JSR_L(0x03F744, rc_velocity_64);                                                   // 03F73E JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVx, CPU.d[2]);             // 03F744 MOVE.W D2,16(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVy, CPU.d[3]);             // 03F748 MOVE.W D3,18(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kOverlay, 0xC8080808);     // 03F74C MOVE.L #$C8080808,26(A5)
    RC_RTS();                                                                             // 03F754 RTS
}

// Fan object, per frame: exploding, the explosion's next entry at once; else the move, the
// window tests (leaving the outer window ends the task, leaving the inner one the first
// time fires the exit fan), the hits, the code and both sprites.
RC_ROUTINE(0x03F772, rc_large_h_fan_object_frame) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));               // 03F772 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03F776, 0x03F77E);                                      // 03F776 BPL.S alive
    RC_JMP_TAIL(rc_obj_explode_advance);                                                  // 03F778 JMP rc_obj_explode_advance
    RC_LABEL(0x03F77E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word0));                              // 03F77E TST.W (w_large_word0).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03F784, 0x03F87A);                                     // 03F784 BNE.W explode
    // The move ignores the freeze.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVx));                  // 03F788 MOVE.L 16(A5),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);                // 03F78C ADD.W D0,8(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                          // 03F790 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);                // 03F792 ADD.W D0,6(A6)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kExited));                          // 03F796 TST.B 31(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03F79A, 0x03F7C4);                                      // 03F79A BEQ.S inner
    // The outer window, on the screen's y.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                   // 03F79C MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0400);                                      // 03F7A0 ADDI.W #$400,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5400);                               // 03F7A4 CMPI.W #$5400,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F7A8, 0x03F7BE);                                      // 03F7A8 BCC.S end
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                   // 03F7AA MOVE.W 8(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));                          // 03F7AE ADD.W (w_view_y).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0E00);                                      // 03F7B4 ADDI.W #$E00,D0: + $400 - $F600
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5800);                               // 03F7B8 CMPI.W #$5800,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F7BC, 0x03F826);                                      // 03F7BC BCS.S hit
    RC_LABEL(0x03F7BE);
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                               // 03F7BE JMP rc_obj_task_end_loop: gone
    // The inner window, 0x200 <= x < 0x4C00 and 0x200 <= y < 0x3A00.
    RC_LABEL(0x03F7C4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                   // 03F7C4 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);                                      // 03F7C8 SUBI.W #$200,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x4A00);                               // 03F7CC CMPI.W #$4A00,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F7D0, 0x03F7E0);                                      // 03F7D0 BCC.S exit
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));                   // 03F7D2 MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x0200);                                      // 03F7D6 SUBI.W #$200,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x3800);                               // 03F7DA CMPI.W #$3800,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F7DE, 0x03F826);                                      // 03F7DE BCS.S hit
    RC_LABEL(0x03F7E0);
    // Out of it the first time: the exit fan at a player, if there is one.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kExited, 1);               // 03F7E0 MOVE.B #1,31(A6)
    RC_JSR_L(0x03F7EC, rc_dir_to_player_256);                                             // 03F7E6 JSR rc_dir_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F7EC, 0x03F826);                                      // 03F7EC BCS.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80000 | kFanType);               // 03F7EE MOVE.L #$FFF80001,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                   // 03F7F4 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kBack8);                                      // 03F7F8 SUBI.L #$2000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F7FE MOVEQ #0,D3
    RC_JSR_L(0x03F806, rc_bullet_alloc_fine);                                             // 03F800 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                                           // 03F806 ADDQ.W #2,D1
    RC_JSR_L(0x03F80E, rc_bullet_alloc_fine);                                             // 03F808 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                                           // 03F80E ADDQ.W #2,D1
    RC_JSR_L(0x03F816, rc_bullet_alloc_fine);                                             // 03F810 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 6);                                           // 03F816 SUBQ.W #6,D1
    RC_JSR_L(0x03F81E, rc_bullet_alloc_fine);                                             // 03F818 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 2);                                           // 03F81E SUBQ.W #2,D1
    RC_JSR_L(0x03F826, rc_bullet_alloc_fine);                                             // 03F820 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03F826);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x1C);                                                  // 03F826 MOVEQ #$1C,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(0, RB(CPU.a[6]));                           // 03F828 AND.B (A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F82A, 0x03F834);                                      // 03F82A BNE.S hit
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, 0x24);              // 03F82C MOVE.B #$24,2(A6)
    RC_BRA_FWD(0x03F832, 0x03F886);                                                       // 03F832 BRA.S code
    RC_LABEL(0x03F834);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                              // 03F834 ANDI.B #$E3,(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kAttr, 0x36);                      // 03F838 EORI.B #$36,2(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                              // 03F83E TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03F842, 0x03F886);                                      // 03F842 BPL.S code
    // Shot down: it drifts as it bursts, after a pair at a player.
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDx);                                // 03F844 CLR.W 16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDrift, 32);               // 03F848 MOVE.B #32,26(A6)
    RC_JSR_L(0x03F854, rc_dir_to_player_256);                                             // 03F84E JSR rc_dir_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F854, 0x03F87A);                                      // 03F854 BCS.S explode
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));                   // 03F856 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kBack8);                                      // 03F85A SUBI.L #$2000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F860 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF40000 | kPairType);              // 03F862 MOVE.L #$FFF40015,D0
    RC_JSR_L(0x03F86E, rc_bullet_alloc_fine);                                             // 03F868 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60000 | kPairType);              // 03F86E MOVE.L #$FFF60015,D0
    RC_JSR_L(0x03F87A, rc_bullet_alloc_fine);                                             // 03F874 JSR rc_bullet_alloc_fine
    RC_LABEL(0x03F87A);
    // The clear's return enters the explosion start that keeps +16 and +26.
    RC_CYC(vxm_t_pea(EA_ABSL) + vxm_t_jmp(EA_ABSL) - VXM_T_BSR);                          // 03F87A PEA ($053C64).L ; 03F880 JMP rc_parts_clear_all
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x03F886);
    // The code counts down by 4 every fourth frame and stays at its last.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0xC7F8);                  // 03F886 CMPI.W #$C7F8,4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03F88C, 0x03F89E);                                      // 03F88C BEQ.S draw
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCodeWait, 1);                     // 03F88E SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F892, 0x03F89E);                                      // 03F892 BCC.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCodeWait, 3);             // 03F894 MOVE.B #3,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCode, 4);                         // 03F89A SUBQ.W #4,4(A6)
    RC_LABEL(0x03F89E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));                 // 03F89E MOVEA.L (w_stage_ptr_b).L,A0
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    stage_cell(room);                                                                     // 3F8A4..3F8B4
    // The overlay on odd frames, its code stepping through three.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);              // 03F8B6 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03F8BE, 0x03F8EE);                                      // 03F8BE BEQ.S store
    {
        const bool more = room && vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
        const uint32_t entry = CPU.a[0];
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(more, entry, kStaged);        // 03F8C0 MOVE.W #$8000,(A0)+
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(more, entry + 2, 0x1430);     // 03F8C4 MOVE.W #$1430,(A0)+
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                        // 03F8C8 MOVE.W 26(A5),(A0)+
        stage_w(more, entry + 4, RW(CPU.a[5] + kOverlay));
        RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                        // 03F8CC MOVE.L 6(A6),(A0)+
        stage_l(more, entry + 6, RL(CPU.a[6] + kX));
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); stage_w(more, entry + 10, 0x0102);    // 03F8D0 MOVE.W #$102,(A0)+
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); stage_l(more, entry + 12, 0xFE00FC00); // 03F8D4 MOVE.L #$FE00FC00,(A0)+
        if (more) adda_l(0, 16);
        RC_CYC(vxm_t_clr(EA_IND, 2)); stage_w(more, CPU.a[0], 0);                         // 03F8DA CLR.W (A0)
    }
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kOverlay, 2);                      // 03F8DC ADDQ.W #2,26(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kOverlay), 0xC80E);               // 03F8E0 CMPI.W #$C80E,26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F8E6, 0x03F8EE);                                      // 03F8E6 BNE.S store
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlay, 0xC808);         // 03F8E8 MOVE.W #$C808,26(A5)
    RC_LABEL(0x03F8EE);
    stage_b_store(room);                                                                  // 03F8EE MOVE.L A0,(w_stage_ptr_b).L
    RC_RTS();                                                                             // 03F8F4 RTS
}
