// Large object type A after its fight: the wreck stage (the countdown from 240, the core
// drawn into staging list A for 24 frames, on every fourth frame a debris task and now
// and then a burst, at 0 the palette changed and the object marked destroyed), and the
// small routines of the destroyed path: effect tasks of kind 5 around the core (part 22),
// three bursts, the fade steps of two colour blocks and the delay loop.
//
// Every effect task goes to the slot group from slot 7 through rc_task_start_with_block
// with its parameters in w_spawn_params; a full group loses the task and nobody is told.
//
// Layout (no listing): calls into this subsystem's own code are BSR.W, others JSR
// (xxx).L; tables next to their reader are read PC-relative. The wreck stage's last
// frame lies behind the fill descriptor (0x02E51E-0x02E53F), and its early returns go
// to the RTS behind the debris paths at 0x02E42E.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCore = 22 * 32;         // part 22 from part 0
constexpr uint32_t kCoreX = kCore + 6, kCoreY = kCore + 8, kCoreOffsets = kCore + 12;
constexpr uint32_t kDestroyed = 1;          // part 0 byte, bit 7
// TaskRecord.
constexpr uint32_t kCountdown = 28, kWreckFade = 30, kBurstLoad = 32, kGlowFade = 34, kGlowDivider = 35;

constexpr uint32_t kEffectGroup = 7;
constexpr uint32_t kDrawnFrom = 216, kEffectsFrom = 20, kDestroyedCountdown = 150;
constexpr uint32_t kBurstShift = 0x0600;
constexpr uint32_t kThrowFrom = 0x0200FA00;   // y + 0x0600 and x - 0x0200, the borrow from x
constexpr uint32_t kFadeDone = 16, kDividerReload = 8;
constexpr uint32_t kSpeedFloor = 16, kSpeedDraws = 256;   // the throw's speed draws, bounded
constexpr uint32_t kBurstSpeed = 0x0080, kBurstBack = 0x1400;

uint32_t core() { return CPU.a[6] + kCore; }

// The block's bytes +12..+15 that every starter writes.
//   MOVE.B #48,(A0)+ ; CLR.B (A0)+ ; MOVE.B #1,(A0)+ ; MOVE.B #39,(A0)+
void effect_block_bytes() {
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 48);
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 39);
}

// The start of a block at the core: position, word 4.
//   LEA (w_spawn_params).L,A0 ; MOVE.L 710(A6),(A0)+ ; MOVE.W #4,(A0)+
void block_at_core() {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(core() + 6); move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
}

// The thrown position into D0: the core's position long plus its offsets long, less
// 0x0200FA00, one 32-bit sum.
//   MOVE.L 710(A6),D0 ; ADD.L 716(A6),D0 ; SUBI.L #$0200FA00,D0
void thrown_position() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kCoreX));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kCoreOffsets));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kThrowFrom);
}

// The block's first ten bytes of a thrown task: D0 the position, then +4.w and +6.l 0.
//   MOVE.L D0,(A0)+ ; CLR.W (A0)+ ; CLR.L (A0)+
void thrown_block_head() {
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
}

// The wreck stage's last frame (0x02E51E): the fill, a first step of both fades, the
// countdown restarted at 150 and part 0 marked destroyed.
void wreck_last_frame(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TYPE_A_FILL);                                   // 02E51E LEA (TYPE_A_FILL).L,A0
    RC_JSR_L(0x02E52A, rc_palette_fill);                                               // 02E524 JSR rc_palette_fill
    RC_BSR(0x02E52E, rc_type_a_wreck_fade_step);                                                       // 02E52A BSR.W
    RC_BSR(0x02E532, rc_type_a_glow_fade_step);                                                       // 02E52E BSR.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCountdown, kDestroyedCountdown);   // 2E532
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kDestroyed, 7);          // 02E538 BSET #7,1(A6)
    RC_RTS();                                                                          // 02E53E RTS
}

// One fade step of a 16-colour block brightened from its step index byte (A5 + `index`),
// until the index reaches 16. The entry at `at`; the code is the same at both entries.
//   CMPI.B #16,i(A5) ; BEQ.S rts ; MOVEQ #0,D0 ; MOVE.B i(A5),D0 ; LEA (colours).L,A1 ;
//   BSR.W rc_pal16_fade_up ; LEA (desc).L,A0 ; JSR rc_palette_load ; ADDQ.B #1,i(A5) ; RTS
void fade_step(RC_TAIL_SCOPE, uint32_t at, uint32_t index, uint32_t colours, uint32_t desc) {
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + index), kFadeDone);            // +00
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) RC_RTS();                                      // +06 BEQ.S: done
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // +08
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + index));             // +0A
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, colours);                                       // +0E
    RC_BSR(at + 0x18, rc_pal16_fade_up);                                               // +14
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, desc);                                          // +18
    RC_JSR_L(at + 0x24, rc_palette_load);                                              // +1E
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + index, 1);                      // +24
    RC_RTS();                                                                          // +28
}

}  // namespace

// The wreck stage, every frame from the end of the fight until the countdown reaches 0.
RC_ROUTINE(0x02E350, rc_type_a_wreck_stage) {
    uint32_t v;
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCountdown, 1);                 // 02E350 SUBQ.W #1,28(A5)
    RC_BCCW_BODY(vxm_cond(CC_EQ), 0x02E354, 0x02E51E, wreck_last_frame);               // 02E354 BEQ.W last frame
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), kDrawnFrom);      // 02E358 CMPI.W #216,28(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02E35E, 0x02E36E);                                   // 02E35E BCS.S
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, core());                                         // 02E360 LEA 704(A6),A6
    RC_JSR_L(0x02E36A, rc_staging_a_add_obj);                                          // 2E364
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kCore);                               // 02E36A LEA -704(A6),A6
    RC_LABEL(0x02E36E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCountdown), kEffectsFrom);    // 02E36E CMPI.W #20,28(A5)
    RC_BCCW_RTS(vxm_cond(CC_CS), 0x02E374, 0x02E42E);                                  // 02E374 BCS.W rts
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kBurstLoad));                    // 02E378 TST.W 32(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E37C, 0x02E382);                                   // 02E37C BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kBurstLoad, 1);                 // 02E37E SUBQ.W #1,32(A5)
    RC_LABEL(0x02E382);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                  // 02E382 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); and_w(0, RW(CPU.a[5] + kCountdown));           // 02E384 AND.W 28(A5),D0
    RC_BCCW_RTS(vxm_cond(CC_NE), 0x02E388, 0x02E42E);                                  // 02E388 BNE.W rts
    RC_JSR_L(0x02E392, rc_random_byte);                                                // 2E38C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E392, 0x02E3AA);                                   // 02E392 BNE.S debris
    // A burst 24 pixels behind the core, when the load allows one.
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, core());                                         // 02E394 LEA 704(A6),A2
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02E398 MOVE.L 710(A6),-(A7)
    v = RL(CPU.a[6] + kCoreX); move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kCoreX, kBurstShift);           // 02E39C SUBI.W #$600,710(A6)
    RC_BSR(0x02E3A6, rc_part_burst_limited);                                                       // 02E3A2 BSR.W
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02E3A6 MOVE.L (A7)+,710(A6)
    v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + kCoreX, v);
    // The debris task: half a step ahead in x, one in y, a random direction and speed.
    RC_LABEL(0x02E3AA);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 02E3AA LEA (w_spawn_params).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02E3B0 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                  // 02E3B2 MOVEQ #0,D1
    RC_JSR_L(0x02E3BA, rc_random_byte2);                                               // 2E3B4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);                          // 02E3BA MOVE.B D0,D1
    RC_JSR_L(0x02E3C2, rc_random_byte2);                                               // 2E3BC
    RC_JSR_L(0x02E3C8, rc_velocity_256);                                               // 2E3C2
    thrown_position();                                                                 // 2E3C8-2E3D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                             // 02E3D6 ADD.W D3,D0
    RC_CYC(vxm_t_shift(2, 1)); asr_w(2, 1);                                            // 02E3D8 ASR.W #1,D2
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E3DA SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                             // 02E3DC ADD.W D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E3DE SWAP D0
    thrown_block_head();                                                               // 2E3E0-2E3E5
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x1000);     // 02E3E6 MOVE.W #$1000,(A0)+
    effect_block_bytes();                                                              // 2E3EA-2E3F7
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 02E3F8 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000000);                       // 02E3FA MOVE.L #$05000000,D3
    RC_JSR_L(0x02E406, rc_random_byte2);                                               // 2E400
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x000E);                                   // 02E406 ANDI.W #$E,D0
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2));                                              // 02E40A ADD.W TYPE_A_DEBRIS_PATHS(PC,D0.W),D3
    add_w(3, RW(TYPE_A_DEBRIS_PATHS + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                       // 02E40E MOVEQ #7,D0
    RC_JMP_TAIL(rc_task_start_with_block);                                             // 02E410 JMP
}

// Five effect tasks at the core from the five-entry table, entry 4 first; a full group
// loses only the tasks that do not fit.
RC_ROUTINE(0x02E540, rc_type_a_core_effects) {
    uint32_t v;
    block_at_core();                                                                   // 2E540-2E54D
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);                         // 02E54E MOVEA.L A0,A2
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 02E550 CLR.L (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02E552 CLR.W (A0)+
    effect_block_bytes();                                                              // 2E554-2E561
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00010000);   // 02E562 MOVE.L #$10000,(A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                       // 02E568 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05010300);                       // 02E56A MOVE.L #$05010300,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                  // 02E570 MOVEQ #4,D7
    RC_LABEL(0x02E572);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[7]);                          // 02E572 MOVE.W D7,D4
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(4, 3);                                            // 02E574 LSL.W #3,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TYPE_A_EFFECTS);                                // 02E576 LEA (TYPE_A_EFFECTS).L,A0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[4]);                                 // 02E57C ADDA.W D4,A0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(0, 2)); move_w(3, v);  // 02E57E MOVE.W (A0)+,D3
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[2]);                         // 02E580 MOVEA.L A2,A1
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                     // 02E582 MOVE.L (A0)+,(A1)+
    v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // 02E584 MOVE.W (A0)+,(A1)+
    v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v);
    RC_JSR_L(0x02E58C, rc_task_start_with_block);                                      // 2E586
    RC_DBRA(7, 0x02E58C, 0x02E572);                                                    // 02E58C DBRA D7
    RC_RTS();                                                                          // 02E590 RTS
}

// One effect task at the core with fixed parameters.
RC_ROUTINE(0x02E5C0, rc_type_a_core_effect) {
    block_at_core();                                                                   // 2E5C0-2E5CD
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0xF8800000);   // 02E5CE MOVE.L #$F8800000,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02E5D4 CLR.W (A0)+
    effect_block_bytes();                                                              // 2E5D6-2E5E3
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00010000);   // 02E5E4 MOVE.L #$10000,(A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                       // 02E5EA MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05010500);                       // 02E5EC MOVE.L #$05010500,D3
    RC_JMP_TAIL(rc_task_start_with_block);                                             // 02E5F2 JMP
}

// One debris task thrown three steps ahead of the core at a speed of 16 or more. The
// speed is drawn again below 16, at most 256 times: a table without such a byte would
// otherwise hold the game here, and 256 draws read every byte of the table.
RC_ROUTINE(0x02E5FE, rc_type_a_debris_throw) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 02E5FE LEA (w_spawn_params).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02E604 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                  // 02E606 MOVEQ #0,D1
    RC_JSR_L(0x02E60E, rc_random_byte2);                                               // 2E608
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02E60E MOVE.W D0,D1
    for (uint32_t draws = 1;; ++draws) {                                               // 2E610-2E61B
        RC_JSR_L(0x02E616, rc_random_byte2);                                           // 2E610
        RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kSpeedFloor);                   // 02E616 CMPI.B #16,D0
        if (RC_BCC_IN_PLACE(vxm_cond(CC_CS) && draws < kSpeedDraws, 0x02E61A, 0x02E610)) continue;   // 02E61A BCS.S
        break;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), CPU.d[1]);      // 02E61C MOVE.W D1,-(A7)
    RC_JSR_L(0x02E624, rc_velocity_256);                                               // 2E61E
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(7, 2)); move_w(1, v);  // 02E624 MOVE.W (A7)+,D1
    thrown_position();                                                                 // 2E626-2E633
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                             // 02E634 ADD.W D3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                             // 02E636 ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                             // 02E638 ADD.W D3,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E63A SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                             // 02E63C ADD.W D2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                             // 02E63E ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                             // 02E640 ADD.W D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E642 SWAP D0
    thrown_block_head();                                                               // 2E644-2E649
    RC_JSR_L(0x02E650, rc_random_tab128);                                              // 2E64A
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]);    // 02E650 MOVE.B D0,(A0)+
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(1, 2);                                            // 02E652 LSR.B #2,D1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[1]);    // 02E654 MOVE.B D1,(A0)+
    effect_block_bytes();                                                              // 2E656-2E663
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 02E664 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000000);                       // 02E666 MOVE.L #$05000000,D3
    RC_JSR_L(0x02E672, rc_random_byte2);                                               // 2E66C
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);                                        // 02E672 ANDI.W #6,D0
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2));                                              // 02E676 ADD.W TYPE_A_THROW_PATHS(PC,D0.W),D3
    add_w(3, RW(TYPE_A_THROW_PATHS + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_MOVEQ); moveq(0, kEffectGroup);                                       // 02E67A MOVEQ #7,D0
    RC_JMP_TAIL(rc_task_start_with_block);                                             // 02E67C JMP
}

// Three bursts around points displaced from the core, sizes from one random row. The
// first direction is 3 x (random AND 6); the others are the D0.w that the burst before
// left (its last task start's 7), so the last two centres coincide.
RC_ROUTINE(0x02E696, rc_type_a_core_bursts) {
    uint32_t v;
    RC_JSR_L(0x02E69C, rc_random_byte);                                                // 2E696
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);                                        // 02E69C ANDI.W #6,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02E6A0 MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02E6A2 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                             // 02E6A4 ADD.W D1,D0
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(4, TYPE_A_BURST_SIZES + rc_sx_w(CPU.d[0]));       // 02E6A6 LEA TYPE_A_BURST_SIZES(PC,D0.W),A4
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                  // 02E6AA MOVEQ #2,D7
    RC_LABEL(0x02E6AC);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), CPU.d[7]);      // 02E6AC MOVE.W D7,-(A7)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02E6AE MOVE.L 710(A6),-(A7)
    v = RL(CPU.a[6] + kCoreX); move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(7, CPU.d[7]);                             // 02E6B2 ADD.W D7,D7
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(6, RW(CPU.a[4] + rc_sx_w(CPU.d[7]))); // 02E6B4 MOVE.W 0(A4,D7.W),D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02E6B8 MOVE.W D0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kBurstSpeed);                      // 02E6BA MOVE.W #$80,D0
    RC_JSR_L(0x02E6C4, rc_velocity_256);                                               // 2E6BE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                             // 02E6C4 ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                             // 02E6C6 ADD.W D2,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kBurstBack);                               // 02E6C8 SUBI.W #$1400,D2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kCoreX, CPU.d[2]);         // 02E6CC ADD.W D2,710(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kCoreY, CPU.d[3]);         // 02E6D0 ADD.W D3,712(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, core());                                         // 02E6D4 LEA 704(A6),A2
    RC_BSR(0x02E6DC, rc_part_burst);                                                   // 02E6D8 BSR.W
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02E6DC MOVE.L (A7)+,710(A6)
    v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[6] + kCoreX, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(rc_postinc(7, 2)); move_w(7, v);  // 02E6E0 MOVE.W (A7)+,D7
    RC_DBRA(7, 0x02E6E2, 0x02E6AC);                                                    // 02E6E2 DBRA D7
    RC_RTS();                                                                          // 02E6E6 RTS
}

// A fade step of the wreck colours (index TaskRecord +30).
RC_ROUTINE(0x02E724, rc_type_a_wreck_fade_step) {
    RC_TAIL_CALL(fade_step, 0x02E724, kWreckFade, TYPE_A_WRECK_COLOURS, TYPE_A_LOAD_WRECK);
}

// Every eighth call (the first while the divider +35 is 0) a fade step of the glow colours.
RC_ROUTINE(0x02E750, rc_type_a_glow_fade_every_eighth) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kGlowDivider, 1);               // 02E750 SUBQ.B #1,35(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02E754, 0x02E782);                                   // 02E754 BCC.S rts
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kGlowDivider, kDividerReload);  // 02E756 ADDQ.B #8,35(A5)
    RC_TAIL(0, rc_type_a_glow_fade_step);                                                             // into 0x02E75A
    RC_LABEL(0x02E782);
    RC_RTS();                                                                          // 02E782 RTS
}

// A fade step of the glow colours (index TaskRecord +34).
RC_ROUTINE(0x02E75A, rc_type_a_glow_fade_step) {
    RC_TAIL_CALL(fade_step, 0x02E75A, kGlowFade, TYPE_A_GLOW_COLOURS, TYPE_A_LOAD_GLOW);
}

// The delay: 3585 passes of a body that changes nothing, 93,238 cycles in all. The body
// is four NOPs; each taken DBRA is a check point, so a frame end inside it is served.
RC_ROUTINE(0x02E786, rc_type_a_delay) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0E00);                           // 02E786 MOVE.W #$0E00,D0
    RC_LABEL(0x02E78A);
    RC_CYC(VXM_T_NOP); RC_CYC(VXM_T_NOP); RC_CYC(VXM_T_NOP); RC_CYC(VXM_T_NOP);        // 02E78A NOP x 4
    RC_DBRA(0, 0x02E792, 0x02E78A);                                                    // 02E792 DBRA D0
    RC_RTS();                                                                          // 02E796 RTS
}
