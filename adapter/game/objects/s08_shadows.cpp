// Sprite shadows: a copy of an object's sprite in colour 0x3F, moved away from the object
// and pulled toward the horizon line w_shadow_horizon, keeping three quarters of its
// distance from it. Shadows are made on odd passes only, one unit of the pass's effect
// budget each. Form A goes into staging list A; form B into staging list B, or straight
// into the sprite list while w_sprite_direct is set (between slot 57's and slot 55's
// writes, when staging list B has already been flushed).
//
// On some stages a handler from the stage table first probes the layer-1 tile under the
// shadow and queues it only over suitable tiles. A handler is entered by the shadow's
// computed jump with the attribute word D1.w pushed; it pops it and either branches back
// into the queue or returns to the shadow routine's caller. A rejected shadow still costs
// its budget unit. No queue checks its list for room: the budget bounds the shadows.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kShadowColour = 0x3F00;   // colour field of the attribute word
constexpr uint32_t kProbeLayer1 = 4;         // rc_bg_tile_at: D0 = byte offset of the layer
constexpr uint32_t kFormBColourMask = 0x3F00;

// The pass and budget test of every entry: true when a shadow is made (the budget unit
// is then spent).
//   BTST #0,(w_frame_count+1).L ; BEQ.S (RTS) ; TST.W (w_fx_budget).L ; BEQ.S (RTS) ;
//   SUBQ.W #1,(w_fx_budget).L
inline bool shadow_allowed() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return false;
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_budget));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return false;
    }
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_fx_budget, 1);
    return true;
}

// The object entries' sprite words: D1.w := 0x3F00 + the attribute's low byte (priority
// and flips kept), D2-D5 := code, x, y and size, each sign-extended.
//   MOVE.W #$3F00,D1 ; MOVE.B 3(A6),D1 ; MOVEM.W 4(A6),D2-D5
inline void take_object_sprite() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowColour);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 3));
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 4)); vxm_movem_load(0x003C, CPU.a[6] + 4, 2);
}

// y: D4.w := (D4.w - S x 512) AND 0xFFC0, S = D5.w (only its low seven bits count).
//   MOVE.W D5,D0 ; LSL.W #8,D0 ; ADD.W D0,D0 ; SUB.W D0,D4 ; ANDI.W #$FFC0,D4
inline void displace_y() {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_CYC(vxm_t_shift(2, (int)8)); lsl_w(0, 8);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0xFFC0);
}

// The pull toward the horizon h: w := (D4.w - h) asr 2, D6.w := 2w, D4.w := h + 3w + K.
//   MOVE.W (w_shadow_horizon).L,D0 ; SUB.W D0,D4 ; ASR.W #2,D4 ; MOVE.W D4,D6 ;
//   ADD.W D6,D6 ; ADD.W D6,D4 ; ADD.W D0,D4 ; ADDI.W #K,D4
inline void pull_to_horizon(uint32_t k) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_shadow_horizon));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 2)); asr_w(4, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, k);
}

// A0 := D0 := the stage's handler entry (0: no probe).
//   MOVE.W (w_stage).L,D0 ; LSL.W #2,D0 ; MOVEA.L table(PC,D0.W),A0 ; MOVE.L A0,D0
inline void stage_handler(uint32_t table) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));
    RC_CYC(vxm_t_shift(2, (int)2)); lsl_w(0, 2);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); movea_l(0, RL(table + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(0, CPU.a[0]);
}

// The queues: tail jumps into the adders, whose RTS ends the shadow routine.
//   form A: BRA.W rc_staging_a_add_regs
//   form B: TST.W (w_sprite_direct).L ; BEQ.W rc_staging_b_add_regs ; BRA.W rc_sprite_add_regs
void queue_a(RC_TAIL_SCOPE) { RC_BRA_TAIL(rc_staging_a_add_regs); }
void queue_b(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_sprite_direct));
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) RC_TAIL(0, rc_staging_b_add_regs);
    RC_BRA_TAIL(rc_sprite_add_regs);
}

// The probe at the shadow's point on layer 1 and the jump to the stage handler, with
// D1.w pushed. Form A hands the handler the tile's attribute word, form B only its
// colour bits 8-13.
//   MOVE.W D1,-(A7) ; MOVEQ #4,D0 ; BSR.W rc_bg_tile_at ; SWAP D0 ;
//   (form B: ANDI.W #$3F00,D0) ; JMP (A0)
void probe_and_jump(RC_TAIL_SCOPE, bool form_b, uint32_t probe_ret, uint32_t jump_at) {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kProbeLayer1);
    RC_BSR(probe_ret, rc_bg_tile_at);
    RC_CYC(VXM_T_SWAP); swap(0);
    if (form_b) { RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kFormBColourMask); }
    RC_JMP_IND(vxm_t_jmp(EA_IND), jump_at, CPU.a[0]);
}

// Form A from the sprite words in D1-D5: x := ((x - 8S) AND 0xFFC0) - 0x600, y as
// displace_y, then the pull with K = 0x600.
//   MOVE.W D5,D0 ; LSL.W #3,D0 ; SUB.W D0,D3 ; ANDI.W #$FFC0,D3 ; SUBI.W #$0600,D3 ;
//   displace_y ; pull_to_horizon ; stage_handler ; BEQ.S queue ; probe_and_jump ;
//   queue: BRA.W rc_staging_a_add_regs
void shadow_a_body(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_CYC(vxm_t_shift(2, (int)3)); lsl_w(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(3, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0xFFC0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(3, 0x0600);
    displace_y();
    pull_to_horizon(0x0600);
    stage_handler(SHADOW_A_STAGE_HANDLERS);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_TAIL_CALL(queue_a);
    }
    RC_TAIL_CALL(probe_and_jump, false, 0x05A11A, 0x05A11C);
}

// Form B: x := (x - 12S) AND 0xFFC0, y as displace_y, then the pull with K = 0xA00.
//   MOVE.W D5,D0 ; ADD.W D0,D0 ; ADD.W D5,D0 ; LSL.W #2,D0 ; SUB.W D0,D3 ;
//   ANDI.W #$FFC0,D3 ; displace_y ; pull_to_horizon ; stage_handler ; BEQ.S queue ;
//   probe_and_jump ; queue: (form B's)
void shadow_b_body(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);
    RC_CYC(vxm_t_shift(2, (int)2)); lsl_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(3, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0xFFC0);
    displace_y();
    pull_to_horizon(0x0A00);
    stage_handler(SHADOW_B_STAGE_HANDLERS);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_TAIL_CALL(queue_b);
    }
    RC_TAIL_CALL(probe_and_jump, true, 0x05A1F8, 0x05A1FE);
}

// ---- stage handlers ----------------------------------------------------------------

// MOVE.W (A7)+,D1: the attribute word the shadow routine pushed.
inline void pop_attribute() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(CPU.a[7])); CPU.a[7] += 2;
}

// A handler's taken branch back into its form's queue, a check point. The branches are
// named by form A's handlers and queue (0x05A11E); form B's handlers lie 0xF2 bytes on.
constexpr uint32_t kQueueA = 0x05A11E;
void to_queue(RC_TAIL_SCOPE, bool form_b) {
    if (form_b) RC_TAIL_CALL(queue_b);
    RC_TAIL_CALL(queue_a);
}

// MOVE.W (A7)+,D1 ; TST.W D0 ; BNE.W queue ; RTS
void tile_nonzero(RC_TAIL_SCOPE, bool form_b, uint32_t entry) {
    pop_attribute();
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    if (RC_BCCW_IN_PLACE_TWIN(vxm_cond(CC_NE), 0x05A13E + 4, kQueueA, entry - 0x05A13E)) RC_TAIL_CALL(to_queue, form_b);
    RC_RTS();
}

// MOVE.W (A7)+,D1 ; CMPI.W #$5000,D0 ; BCC.S queue ; RTS
void tile_from_5000(RC_TAIL_SCOPE, bool form_b, uint32_t entry) {
    pop_attribute();
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5000);
    if (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_CC), 0x05A148 + 6, kQueueA, entry - 0x05A148)) RC_TAIL_CALL(to_queue, form_b);
    RC_RTS();
}

// MOVE.W (A7)+,D1 ; CMPI.W #$3800,D0 ; BEQ.S queue ; ... #$3900, #$3A00, #$3B00 ; RTS
void tile_38_to_3b(RC_TAIL_SCOPE, bool form_b, uint32_t entry) {
    pop_attribute();
    for (uint32_t i = 0; i < 4; ++i) {
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x3800 + 0x100 * i);
        if (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_EQ), 0x05A152 + 6, kQueueA, entry - 0x05A152 + 6 * i)) {
            RC_TAIL_CALL(to_queue, form_b);
        }
    }
    RC_RTS();
}

}  // namespace

// Form A of the object at A6 (D1 := 0 first, also when no shadow is made).
//   MOVEQ #0,D1 ; pass and budget ; take_object_sprite ; BRA.S (form A's body)
RC_ROUTINE(0x05A090, rc_shadow_a_obj) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    if (!shadow_allowed()) RC_RTS();
    take_object_sprite();
    RC_BRA_FOLDED();
    RC_TAIL_CALL(shadow_a_body);
}

// Form A from D1.w-D5.w (attribute used as given, callers pass colour 0x3F themselves).
RC_ROUTINE(0x05A0BA, rc_shadow_a_regs) {
    if (!shadow_allowed()) RC_RTS();
    RC_TAIL_CALL(shadow_a_body);
}

RC_ROUTINE(0x05A13E, rc_shadow_a_tile_nonzero) { RC_TAIL_CALL(tile_nonzero, false, 0x05A13E); }
RC_ROUTINE(0x05A148, rc_shadow_a_tile_from_5000) { RC_TAIL_CALL(tile_from_5000, false, 0x05A148); }
RC_ROUTINE(0x05A152, rc_shadow_a_tile_38_to_3b) { RC_TAIL_CALL(tile_38_to_3b, false, 0x05A152); }

// Form B of the object at A6.
RC_ROUTINE(0x05A16E, rc_shadow_b_obj) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    if (!shadow_allowed()) RC_RTS();
    take_object_sprite();
    RC_BRA_FOLDED();
    RC_TAIL_CALL(shadow_b_body);
}

// Form B from D1.w-D5.w.
RC_ROUTINE(0x05A198, rc_shadow_b_regs) {
    if (!shadow_allowed()) RC_RTS();
    RC_TAIL_CALL(shadow_b_body);
}

// Form B's handlers see only the colour bits, so the one from 0x5000 never queues.
RC_ROUTINE(0x05A230, rc_shadow_b_tile_nonzero) { RC_TAIL_CALL(tile_nonzero, true, 0x05A230); }
RC_ROUTINE(0x05A23A, rc_shadow_b_tile_from_5000) { RC_TAIL_CALL(tile_from_5000, true, 0x05A23A); }
RC_ROUTINE(0x05A244, rc_shadow_b_tile_38_to_3b) { RC_TAIL_CALL(tile_38_to_3b, true, 0x05A244); }
