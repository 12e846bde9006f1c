// The start handlers of the player shots, kinds 0-7, in both handler tables: a new
// record takes the flight appearance its creator left in +32..+39 (code, size, display
// offsets), a velocity from its speed and direction, and status bit 3, so that it runs
// the running kind k + 8 from then on.
//
// Kinds 0-2 (the weapon programs' shots) take two passes: both draw the shot as built
// with its vertical flip inverted, the first only marks status bit 6, the second starts
// it; so the flip is back where it was when the running handler takes over. Kind 3 keeps
// its creation values when move_mode is set and turns its speed word into the x step of
// kind 11; kind 4 goes straight on as kind 12 in the same pass; kinds 5-7 take a
// 64-step direction and draw themselves once started.
//
// Every handler ends by branching back to the next-record copy in front of it.
#include "s22_shot_ops.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {

struct FlipKind {
    uint32_t entry;    // the handler; its next-record copy lies 10 bytes in front
    uint32_t codes;    // its six-word code-offset table, 22 bytes in front
};
constexpr FlipKind kKind0 = {0x0091FE, SHOT_K0_CODE_OFFSETS};
constexpr FlipKind kKind1 = {0x00943E, SHOT_K1_CODE_OFFSETS};
constexpr FlipKind kKind2 = {0x00967E, SHOT_K2_CODE_OFFSETS};
constexpr FlipKind kKind0F11 = {0x00A730, SHOT_K0_CODE_OFFSETS_F11};
constexpr FlipKind kKind1F11 = {0x00A874, SHOT_K1_CODE_OFFSETS_F11};
constexpr FlipKind kKind2F11 = {0x00A9B8, SHOT_K2_CODE_OFFSETS_F11};

// The DBRA of the next-record copy in front of a handler; the copy's LEA 40(A6),A6 lies
// 4 bytes above it, where the handlers' branches out go (entry - 10).
constexpr uint32_t next_of(uint32_t entry) { return entry - 6; }

// The branches of each family are named by its first member's addresses.
constexpr uint32_t kFirstFlip = 0x0091FE;

// BSET #n,1(A6): a bit of the status word's low byte; true when it was already set.
inline bool set_status_bit(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    bset_b_m(CPU.a[6] + 1, bit);
    return !CPU.flag_z;
}

// MOVEQ #0,D0 ; MOVE.B 26(A6),D0 ; [MOVEQ #0,D1 ;] MOVE.B 27(A6),D1: speed and direction.
// Without the MOVEQ only D1's low byte is loaded; its bits 8-31 are the zeros of the
// dispatch offset.
inline void load_speed_dir(bool clear_d1) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(0, RB(CPU.a[6] + VXM_SHOT_SPEED));
    if (clear_d1) { RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + VXM_SHOT_DIR));
}

// MOVE.W D2,32(A6) ; MOVE.W D3,34(A6): the velocity over the pending code and size.
inline void store_velocity() {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + VXM_SHOT_DX, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + VXM_SHOT_DY, CPU.d[3]);
}
// MOVE.W D3,-(A0) ; MOVE.W D2,-(A0): the same from A0 = A6 + 36, behind the pending words.
inline void store_velocity_a0() {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[0] -= 2; move_w_m_nf(CPU.a[0], CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[0] -= 2; move_w_m(CPU.a[0], CPU.d[2]);
}

// LEA 32(A6),A0 ; MOVE.W (A0)+,4(A6) ; MOVE.W (A0)+,10(A6) ; MOVE.L (A0),12(A6): the
// pending code, size and display offsets in order; A0 stays on +36.
inline void take_appearance() {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + VXM_SHOT_DX);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + VXM_SHOT_CODE, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + VXM_SHOT_SIZE, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); v = RL(CPU.a[0]); move_l_m(CPU.a[6] + VXM_SHOT_OFFSETS, v);
}

// MOVE.W 18(A6),16(A6): the hit box made symmetric along x.
inline void box_symmetric() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[6] + VXM_SHOT_BOX_MINUS);
    move_w_m(CPU.a[6] + VXM_SHOT_BOX_PLUS, v);
}

// TST.B d(A6): true when the byte is non-zero.
inline bool byte_set(uint32_t at) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + at));
    return !CPU.flag_z;
}

// Kinds 0-2: drawn as they stand, flip inverted; set up on the second pass.
void start_flip(RC_TAIL_SCOPE, const FlipKind& k) {
    const uint32_t h = k.entry, next = next_of(k.entry), sh = h - kFirstFlip;
    uint32_t v;
    RC_JSR_L(h + 6, rc_sprite_add_obj);                                 // +0 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                               // +6 BCHG #2,3(A6)
    bchg_b_m(CPU.a[6] + 3, 2);
    if (RC_BCC_IN_PLACE_TWIN(!set_status_bit(6), kFirstFlip + 18, kFirstFlip - 10, sh)) {  // +12 BSET #6,1(A6)
        RC_SHOT_NEXT(next);
    }
    set_status_bit(3);                                                  // +20 BSET #3,1(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + VXM_SHOT_DX));                  // +26 MOVE.L 32(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + VXM_SHOT_SIZE, CPU.d[0]);                                           // +30 MOVE.W D0,10(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                                // +34 SWAP D0
    if (!RC_BCC_FOLDED(!byte_set(VXM_SHOT_CODE_FLAG))) {                // +36 TST.B 29(A6) ; +40 BEQ.S
        RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                              // +42 MOVEQ #0,D1
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(1, RB(CPU.a[6] + VXM_SHOT_ANIM));                                           // +44 MOVE.B 28(A6),D1
        RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2));                           // +48 ADD.W codes(PC,D1.W),D0
        add_w(0, RW(k.codes + (CPU.d[1] & 0xFFFF)));
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + VXM_SHOT_CODE, CPU.d[0]);                                           // +52 MOVE.W D0,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                              // +56 MOVE.L 36(A6),12(A6)
    v = RL(CPU.a[6] + VXM_SHOT_TIMER); move_l_m_nf(CPU.a[6] + VXM_SHOT_OFFSETS, v);
    box_symmetric();                                                    // +62 MOVE.W 18(A6),16(A6)
    if (RC_BCC_IN_PLACE_TWIN(byte_set(VXM_SHOT_MOVE_MODE), kFirstFlip + 72, kFirstFlip - 10, sh)) {  // +68 TST.B 31(A6) ; +72 BNE.S next
        RC_SHOT_NEXT(next);
    }
    load_speed_dir(true);                                               // +74..+82
    RC_JSR_L(h + 92, rc_velocity_256);                                  // +86 JSR rc_velocity_256
    store_velocity();                                                   // +92
    RC_BRA_IN_PLACE_TWIN(kFirstFlip + 100, kFirstFlip - 10, sh);        // +100 BRA.S next
    RC_SHOT_NEXT(next);
}

// Kind 3: started in one pass, not drawn; with move_mode set its speed and direction
// bytes, read as one word, become the x step of kind 11.
void start_kind3(RC_TAIL_SCOPE, uint32_t h) {
    constexpr uint32_t kFirst = 0x00989C;
    const uint32_t next = next_of(h), sh = h - kFirst;
    set_status_bit(3);                                                  // +0 BSET #3,1(A6)
    take_appearance();                                                  // +6..+18
    box_symmetric();                                                    // +22 MOVE.W 18(A6),16(A6)
    if (!RC_BCC_FOLDED(!byte_set(VXM_SHOT_MOVE_MODE))) {                // +28 TST.B 31(A6) ; +32 BEQ.S
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + VXM_SHOT_SPEED));                                          // +34 MOVE.W 26(A6),D0
        RC_CYC(vxm_t_shift(2, 5)); lsr_w(0, 5);                                                   // +38 LSR.W #5,D0
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + VXM_SHOT_SPEED, CPU.d[0]);            // +40 MOVE.W D0,26(A6)
        RC_BRA_IN_PLACE_TWIN(kFirst + 44, kFirst - 10, sh);             // +44 BRA.S next
        RC_SHOT_NEXT(next);
    }
    load_speed_dir(true);                                               // +46..+54
    RC_JSR_L(h + 64, rc_velocity_256);                                  // +58 JSR rc_velocity_256
    store_velocity_a0();                                                // +64
    RC_BRA_IN_PLACE_TWIN(kFirst + 68, kFirst - 10, sh);                 // +68 BRA.S next
    RC_SHOT_NEXT(next);
}

// Kind 4: the velocity whatever move_mode holds, then on as kind 12 with D0.w = the
// status: the kind-12 handler's code follows this one directly.
void start_kind4(RC_TAIL_SCOPE, uint32_t h, VxmRoutineFn kind12) {
    uint32_t v;
    set_status_bit(3);                                                  // +0 BSET #3,1(A6)
    take_appearance();                                                  // +6..+18
    load_speed_dir(false);                                              // +22..+28
    RC_JSR_L(h + 38, rc_velocity_256);                                  // +32 JSR rc_velocity_256
    store_velocity_a0();                                                // +38
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[6]); move_w(0, v);                    // +42 MOVE.W (A6),D0
    RC_TAIL(0, kind12);                                                 // +44: the kind-12 handler
}

// Kinds 5-7: a 64-step direction, the velocity whatever move_mode holds, then drawn
// with the flight appearance.
void start_kind5(RC_TAIL_SCOPE, uint32_t h) {
    constexpr uint32_t kFirst = 0x009C28;
    const uint32_t next = next_of(h), sh = h - kFirst;
    set_status_bit(3);                                                  // +0 BSET #3,1(A6)
    take_appearance();                                                  // +6..+18
    load_speed_dir(false);                                              // +22..+28
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);                                      // +32 ANDI.B #63,D1
    RC_JSR_L(h + 42, rc_velocity_64);                                   // +36 JSR rc_velocity_64
    store_velocity_a0();                                                // +42
    RC_JSR_L(h + 52, rc_sprite_add_obj);                                // +46 JSR rc_sprite_add_obj
    RC_BRA_IN_PLACE_TWIN(kFirst + 52, kFirst - 10, sh);                 // +52 BRA.S next
    RC_SHOT_NEXT(next);
}

}  // namespace

RC_ROUTINE(0x0091FE, rc_shot_kind0_start) { RC_TAIL_CALL(start_flip, kKind0); }
RC_ROUTINE(0x00943E, rc_shot_kind1_start) { RC_TAIL_CALL(start_flip, kKind1); }
RC_ROUTINE(0x00967E, rc_shot_kind2_start) { RC_TAIL_CALL(start_flip, kKind2); }
RC_ROUTINE(0x00989C, rc_shot_kind3_start) { RC_TAIL_CALL(start_kind3, 0x00989C); }
RC_ROUTINE(0x009A96, rc_shot_kind4_start) { RC_TAIL_CALL(start_kind4, 0x009A96, rc_shot_kind12_run); }
RC_ROUTINE(0x009C28, rc_shot_kinds5_7_start) { RC_TAIL_CALL(start_kind5, 0x009C28); }

// The twins of the flow-state-11 table: their own code-offset tables, kind 4 on into
// the twin of kind 12, and the next-record copies of that table's scan.
RC_ROUTINE(0x00A730, rc_shot_kind0_start_f11) { RC_TAIL_CALL(start_flip, kKind0F11); }
RC_ROUTINE(0x00A874, rc_shot_kind1_start_f11) { RC_TAIL_CALL(start_flip, kKind1F11); }
RC_ROUTINE(0x00A9B8, rc_shot_kind2_start_f11) { RC_TAIL_CALL(start_flip, kKind2F11); }
RC_ROUTINE(0x00AAE6, rc_shot_kind3_start_f11) { RC_TAIL_CALL(start_kind3, 0x00AAE6); }
RC_ROUTINE(0x00ABE8, rc_shot_kind4_start_f11) { RC_TAIL_CALL(start_kind4, 0x00ABE8, rc_shot_kind12_run_f11); }
RC_ROUTINE(0x00AC94, rc_shot_kinds5_7_start_f11) { RC_TAIL_CALL(start_kind5, 0x00AC94); }
