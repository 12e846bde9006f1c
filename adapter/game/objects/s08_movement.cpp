// Velocity and movement: an object's speed and direction become per-frame position
// deltas through two ROM tables and an octant fix-up (no multiplication, division or
// trigonometry), the movers add them to the object's position unless motion is frozen,
// and the scroll compensation keeps an object placed on layer 1 in its place there.
//
// The velocity routines end with a computed jump into an eight-entry table; each entry
// branches back into one short chain of exchanges and negations entered at eight
// points, whose RTS returns to the velocity routine's caller. Only the low words of the
// deltas count: a negation leaves the upper word as it was.
#include "s08_velocity_passed.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Object fields (SpriteHead position, then speed and direction).
constexpr uint32_t kX = 6, kY = 8, kSpeed = 26, kDir = 27;

// The layer-1 x word of w_scroll_frac: pending scroll in 1/64 pixel, signed.
constexpr uint32_t kLayer1ScrollX = w_scroll_frac + 4;

// The table lookups shared by both velocity forms, up to the octant in D1.w. Only the
// last two instructions leave flags that live on (X from the LSR, the rest from the
// ANDI).
//   LEA (SPEED_PAIR_TABLE).L,A3 ; MOVEA.L 0(A3,D0.W),A3 ; MOVE.W D1,D2 ; ADD.W D2,D2 ;
//   ADDA.W offsets(...,D2.W),A3 ; MOVE.L (A3)+,D2 ; MOVE.L (A3)+,D3 ; ASR.L #4,D2 ;
//   ASR.L #4,D3 ; LSR.W #2,D1 ; ANDI.W #$38,D1
__attribute__((always_inline)) inline void velocity_pair(VxmEa offset_ea) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, SPEED_PAIR_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(3, RL(CPU.a[3] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(2, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(2, CPU.d[2]);
    RC_CYC(vxm_t_adda(offset_ea, 2)); adda_w(3, RW(DIR_OFFSET_TABLE + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(2, RL(CPU.a[3])); CPU.a[3] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(3, RL(CPU.a[3])); CPU.a[3] += 4;
    RC_CYC(vxm_t_shift(4, 4)); asr_l_nf(2, 4);
    RC_CYC(vxm_t_shift(4, 4)); asr_l_nf(3, 4);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(1, 2);                              // X: the last bit shifted out
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x38);
}

// ADD.W D2,6(A6) ; ADD.W D3,8(A6): 16-bit, wrapping.
// The first addition's flags are dead: the second sets all of them, X included.
__attribute__((always_inline)) inline void add_deltas() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m_nf(CPU.a[6] + kX, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + kY, CPU.d[3]);
}

// The movers' code, one run from rc_obj_move to the start of rc_velocity_64 (and the
// same for the 256-step pair), entered at the routine's own entry. The branches
// test the values.
enum MoverEntry { kMove, kMoveBy, kMoveNofreeze };

// MOVEQ #0,D0 ; MOVE.B 26(A6),D0
__attribute__((always_inline)) inline void load_speed() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(0, RB(CPU.a[6] + kSpeed));
}
// MOVEQ #63,D1 ; AND.B 27(A6),D1
__attribute__((always_inline)) inline void load_dir_64() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b_nf(1, RB(CPU.a[6] + kDir));
}
// MOVEQ #0,D1 ; MOVE.B 27(A6),D1
__attribute__((always_inline)) inline void load_dir_256() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(1, RB(CPU.a[6] + kDir));
}
// TST.W (w_motion_freeze).L, for the branch.
__attribute__((always_inline)) inline bool frozen() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2));
    const uint32_t v = RW(w_motion_freeze);
    tst_w_nf(v);
    return v != 0;
}

void mover_64(RC_TAIL_SCOPE, MoverEntry entry) {
    if (entry == kMoveBy) goto L_0x059696;
    if (entry == kMoveNofreeze) goto L_0x0596B4;
    load_speed();
    load_dir_64();

    RC_LABEL(0x059696);
    RC_CYC(vxm_t_tst(EA_DN, 2));                                         // TST.W D0
    RC_BCC_FWD((CPU.d[0] & 0xFFFF) == 0, 0x059698, 0x0596AE);
    RC_BCC_FWD(frozen(), 0x0596A0, 0x0596AE);
    RC_LABEL(0x0596A2);
    RC_BSR(0x0596A4, rc_velocity_64);
    add_deltas();
    RC_RTS();

    RC_LABEL(0x0596AE);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 0);                                                                   // MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                    // MOVEQ #0,D3
    RC_RTS();

    // rc_obj_move_nofreeze: the same without the freeze test, by two branches back.
    RC_LABEL(0x0596B4);
    load_speed();
    RC_BCC_BACK(CPU.d[0] == 0, 0x0596BA, 0x0596AE);
    load_dir_64();
    RC_BRA_BACK(0x0596C2, 0x0596A2);
}

void mover_256(RC_TAIL_SCOPE, MoverEntry entry) {
    if (entry == kMoveNofreeze) goto L_0x059A14;
    load_speed();
    RC_BCC_FWD(CPU.d[0] == 0, 0x0599EE, 0x059A0A);
    RC_BCC_FWD(frozen(), 0x0599F6, 0x059A0A);
    load_dir_256();
    RC_LABEL(0x0599FE);
    RC_BSR(0x059A00, rc_velocity_256);
    add_deltas();
    RC_RTS();

    RC_LABEL(0x059A0A);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 0);                                                                   // MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                    // MOVEQ #0,D3
    RC_RTS();

    RC_LABEL(0x059A14);
    load_speed();
    RC_BCC_BACK(CPU.d[0] == 0, 0x059A1A, 0x059A0A);
    load_dir_256();
    RC_BRA_BACK(0x059A22, 0x0599FE);
}

// JMP table(PC,D1.W) with D1.w = 8 x octant: D1 was masked with 0x38 just before, so
// the jump can only reach the eight entries of its table, and it goes to them through
// this table of the same eight routines instead of the address dispatcher's search
// (this is the hottest computed jump of the game: every velocity takes it).
constexpr VxmRoutineFn kOctantEntries64[8] = {rc_velocity_64_octant_0, rc_velocity_64_octant_1, rc_velocity_64_octant_2, rc_velocity_64_octant_3,
                                              rc_velocity_64_octant_4, rc_velocity_64_octant_5, rc_velocity_64_octant_6, rc_velocity_64_octant_7};
constexpr VxmRoutineFn kOctantEntries256[8] = {rc_velocity_256_octant_0, rc_velocity_256_octant_1, rc_velocity_256_octant_2, rc_velocity_256_octant_3,
                                               rc_velocity_256_octant_4, rc_velocity_256_octant_5, rc_velocity_256_octant_6, rc_velocity_256_octant_7};

void octant_jump(RC_TAIL_SCOPE, uint32_t at, const VxmRoutineFn (&entries)[8]) {
    RC_JMP_TABLE(vxm_t_jmp(EA_PCD8X), at, entries, (CPU.d[1] >> 3) & 7);
}

// ---- a velocity in one step --------------------------------------------------------
// A velocity's only check point is its octant entry's BRA back into the fix-up chain,
// which comes after the head and the JMP. Where that check point cannot reach the cycle
// limit, no routine entry is traced and the four table reads lie in plain pages (so that
// no read of the board's decoder runs at another cycle than the instructions read it),
// the whole velocity up to its RTS is made here: the same operations on the registers
// and flags, the octant's fix-up as its entry leads to it, and its cycles, instructions
// and check point charged together, the fix-up the routine last entered.
struct VelocityForm {
    bool dir256;               // rc_velocity_256: the direction is 0-255 and not shifted
    uint32_t jump_at;          // the JMP table(PC,D1.W)
    uint32_t octant_entries;   // the first octant entry; each is 8 bytes on
};
constexpr VelocityForm kVelocity64 = {false, VXM_VELOCITY_64_JUMP, 0x059704};
constexpr VelocityForm kVelocity256 = {true, 0x0599A8, 0x0599AC};

// The fix-up chain's entry of each octant and its instructions after the entry's BRA.
constexpr uint32_t kOctantFix[8] = {0x0596F4, 0x0596F2, 0x0596F6, 0x0596F8, 0x0596FE, 0x0596FC, 0x0596F0, 0x059700};
constexpr int kFixExg[8] = {0, 1, 1, 0, 0, 1, 1, 0}, kFixNeg[8] = {0, 0, 1, 1, 2, 2, 1, 1};

// The head's instructions up to the JMP, with it.
constexpr uint64_t velocity_head_cycles(bool dir256) {
    const int shared[] = {vxm_t_lea(EA_ABSL), vxm_t_move(EA_D8X, EA_AN, 4), vxm_t_move(EA_DN, EA_DN, 2),
                          vxm_t_alu_to_dn(EA_DN, 2), vxm_t_adda(dir256 ? EA_D8X : EA_PCD8X, 2),
                          vxm_t_move(EA_POSTINC, EA_DN, 4), vxm_t_move(EA_POSTINC, EA_DN, 4), vxm_t_shift(4, 4),
                          vxm_t_shift(4, 4), vxm_t_shift(2, 2), vxm_t_andi(EA_DN, 2), vxm_t_jmp(EA_PCD8X)};
    uint64_t c = dir256 ? (uint64_t)(vxm_t_shift(2, 2) + vxm_t_lea(EA_PCD16)) : (uint64_t)(2 * vxm_t_shift(2, 2));
    for (int k : shared) c += (uint64_t)k;
    return c;
}
constexpr uint64_t kVelocityHeadInsns = 2 + 12;   // LSL and LSL (or LEA), the shared eleven, the JMP
// The same figures as the loops that pass the 64-step form without its call count it,
// with the call's JSR and RTS.
static_assert(velocity_head_cycles(false) + VXM_T_BRA + vxm_t_jsr(EA_ABSL) + VXM_T_RTS == VXM_VELOCITY_64_CALL_CYCLES);
static_assert(kVelocityHeadInsns + 1 + 2 == VXM_VELOCITY_64_CALL_INSNS);

// Whether the long at `a` lies whole in a plain page for reading.
inline bool plain_long(uint32_t a) {
    return vxm_bus_read_page[vxm_bus_detail::wide_page(a)] && vxm_bus_detail::even_offset(a) <= 0xFFFC;
}

// The velocity up to its RTS, made in one step; false (nothing done) where it is not.
template <bool Dir256>
__attribute__((always_inline)) inline bool velocity_in_one_step() {
    constexpr VelocityForm f = Dir256 ? kVelocity256 : kVelocity64;
    constexpr uint64_t head = velocity_head_cycles(Dir256);
    CpuState& c = vxm_cpu;
    if (c.trace_enabled || !vxm_one_step_fits(head + VXM_T_BRA)) return false;
    // The reads, where the instructions make them, first: nothing is changed until all
    // four are known to be plain.
    const uint32_t speed = (c.d[0] << 2) & 0xFFFF;
    const uint32_t dir = Dir256 ? c.d[1] & 0xFFFF : (c.d[1] << 2) & 0xFFFF;
    const uint32_t pair_at = SPEED_PAIR_TABLE + rc_sx_w(speed);
    const uint32_t offset_at = DIR_OFFSET_TABLE + rc_sx_w((dir << 1) & 0xFFFF);
    if (!plain_long(pair_at) || !vxm_bus_read_page[vxm_bus_detail::wide_page(offset_at)]) return false;
    const uint32_t pairs = RL(pair_at) + rc_sx_w(RW(offset_at));
    if (!plain_long(pairs) || !plain_long(pairs + 4)) return false;
    if (!Dir256) lsl_w_nf(1, 2);
    lsl_w_nf(0, 2);
    if (Dir256) lea(2, DIR_OFFSET_TABLE);
    lea(3, pairs + 8);
    move_w_nf(2, dir);
    add_w_nf(2, c.d[2]);
    move_l_nf(2, RL(pairs));
    move_l_nf(3, RL(pairs + 4));
    asr_l_nf(2, 4);
    asr_l_nf(3, 4);
    lsr_w(1, 2);
    andi_w(1, 0x38);
    const uint32_t octant = (c.d[1] >> 3) & 7;
    switch (octant) {
        case 1: exg(c.d[2], c.d[3]); break;
        case 2: exg(c.d[2], c.d[3]); neg_w(2); break;
        case 3: neg_w(2); break;
        case 4: neg_w_nf(2); neg_w(3); break;
        case 5: exg(c.d[2], c.d[3]); neg_w_nf(2); neg_w(3); break;
        case 6: neg_w(2); exg(c.d[2], c.d[3]); break;
        case 7: neg_w(3); break;
        default: break;
    }
    c.jump_pc = f.jump_at;
    c.pc = kOctantFix[octant];
    const uint64_t fix = (uint64_t)kFixExg[octant] * VXM_T_EXG + (uint64_t)kFixNeg[octant] * vxm_t_clr(EA_DN, 2);
    vxm_one_step_charge(head + VXM_T_BRA + fix, 1, f.octant_entries + 8 * octant,
                        kVelocityHeadInsns + 1 + (uint64_t)kFixExg[octant] + (uint64_t)kFixNeg[octant]);
    return true;
}


}  // namespace

// Subtracts the whole pixels of layer 1's pending x scroll from the object's x. The
// mask keeps the whole-pixel part as a two's-complement value, so a negative pending
// value goes to the next lower multiple of 64.
RC_ROUTINE(0x05966E, rc_world_to_screen_x) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0xFFFFFFC0u);                                                         // MOVEQ #-64,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                 // AND.W (scroll x).L,D0
    and_w_nf(0, RW(kLayer1ScrollX));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                 // SUB.W D0,6(A6)
    sub_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_RTS();
}

RC_ROUTINE(0x05968A, rc_obj_move) { RC_TAIL_CALL(mover_64, kMove); }
RC_ROUTINE(0x059696, rc_obj_move_by) { RC_TAIL_CALL(mover_64, kMoveBy); }
RC_ROUTINE(0x0596B4, rc_obj_move_nofreeze) { RC_TAIL_CALL(mover_64, kMoveNofreeze); }
RC_ROUTINE(0x0599E8, rc_obj_move_256) { RC_TAIL_CALL(mover_256, kMove); }
RC_ROUTINE(0x059A14, rc_obj_move_256_nofreeze) { RC_TAIL_CALL(mover_256, kMoveNofreeze); }

// D0.w speed, D1.w direction 0-63: D2, D3 the x and y deltas. D0.w := 4 x speed,
// D1.w := 8 x octant, A3 behind the pair read.
RC_ROUTINE(0x0596C4, rc_velocity_64) {
    if (velocity_in_one_step<false>()) RC_RTS();
    // LSL.W #2,D1 ; LSL.W #2,D0: flags dead (X too: the LSR below sets it).
    RC_CYC(vxm_t_shift(2, 2)); lsl_w_nf(1, 2);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w_nf(0, 2);
    velocity_pair(EA_PCD8X);
    RC_TAIL_CALL(octant_jump, 0x0596EC, kOctantEntries64);
}

// D0.w speed, D1.w direction 0-255; as rc_velocity_64, with A2 := the offset table.
RC_ROUTINE(0x059980, rc_velocity_256) {
    if (velocity_in_one_step<true>()) RC_RTS();
    RC_CYC(vxm_t_shift(2, 2)); lsl_w_nf(0, 2);                           // LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, DIR_OFFSET_TABLE);               // LEA offsets(PC),A2
    velocity_pair(EA_D8X);
    RC_TAIL_CALL(octant_jump, 0x0599A8, kOctantEntries256);
}

// The fix-up chain: NEG.W D2 / EXG D2,D3 / RTS / EXG D2,D3 / NEG.W D2 / RTS /
// EXG D2,D3 / NEG.W D2 / NEG.W D3 / RTS, entered at eight points.
RC_ROUTINE(0x0596F0, rc_octfix_dy_ndx) { RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2); RC_CYC(VXM_T_EXG); exg(CPU.d[2], CPU.d[3]); RC_RTS(); }
RC_ROUTINE(0x0596F2, rc_octfix_swap) { RC_CYC(VXM_T_EXG); exg(CPU.d[2], CPU.d[3]); RC_RTS(); }
RC_ROUTINE(0x0596F4, rc_octfix_none) { RC_RTS(); }
RC_ROUTINE(0x0596F6, rc_octfix_ndy_dx) { RC_CYC(VXM_T_EXG); exg(CPU.d[2], CPU.d[3]); RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2); RC_RTS(); }
RC_ROUTINE(0x0596F8, rc_octfix_ndx_dy) { RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2); RC_RTS(); }
// The first NEG.W of these two leaves its flags out, for speed: the second sets them all,
// X included.
RC_ROUTINE(0x0596FC, rc_octfix_ndy_ndx) {
    RC_CYC(VXM_T_EXG); exg(CPU.d[2], CPU.d[3]);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w_nf(2);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
    RC_RTS();
}
RC_ROUTINE(0x0596FE, rc_octfix_ndx_ndy) {
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w_nf(2);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
    RC_RTS();
}
RC_ROUTINE(0x059700, rc_octfix_dx_ndy) { RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3); RC_RTS(); }

// The octant jump tables: each entry is a branch back into the chain, a check point.
RC_ROUTINE(0x059704, rc_velocity_64_octant_0) { RC_BRA_TAIL_BACK(0x059704, 0x0596F4, rc_octfix_none); }
RC_ROUTINE(0x05970C, rc_velocity_64_octant_1) { RC_BRA_TAIL_BACK(0x05970C, 0x0596F2, rc_octfix_swap); }
RC_ROUTINE(0x059714, rc_velocity_64_octant_2) { RC_BRA_TAIL_BACK(0x059714, 0x0596F6, rc_octfix_ndy_dx); }
RC_ROUTINE(0x05971C, rc_velocity_64_octant_3) { RC_BRA_TAIL_BACK(0x05971C, 0x0596F8, rc_octfix_ndx_dy); }
RC_ROUTINE(0x059724, rc_velocity_64_octant_4) { RC_BRA_TAIL_BACK(0x059724, 0x0596FE, rc_octfix_ndx_ndy); }
RC_ROUTINE(0x05972C, rc_velocity_64_octant_5) { RC_BRA_TAIL_BACK(0x05972C, 0x0596FC, rc_octfix_ndy_ndx); }
RC_ROUTINE(0x059734, rc_velocity_64_octant_6) { RC_BRA_TAIL_BACK(0x059734, 0x0596F0, rc_octfix_dy_ndx); }
RC_ROUTINE(0x05973C, rc_velocity_64_octant_7) { RC_BRA_TAIL_BACK(0x05973C, 0x059700, rc_octfix_dx_ndy); }
RC_ROUTINE(0x0599AC, rc_velocity_256_octant_0) { RC_BRA_TAIL_BACK(0x0599AC, 0x0596F4, rc_octfix_none); }
RC_ROUTINE(0x0599B4, rc_velocity_256_octant_1) { RC_BRA_TAIL_BACK(0x0599B4, 0x0596F2, rc_octfix_swap); }
RC_ROUTINE(0x0599BC, rc_velocity_256_octant_2) { RC_BRA_TAIL_BACK(0x0599BC, 0x0596F6, rc_octfix_ndy_dx); }
RC_ROUTINE(0x0599C4, rc_velocity_256_octant_3) { RC_BRA_TAIL_BACK(0x0599C4, 0x0596F8, rc_octfix_ndx_dy); }
RC_ROUTINE(0x0599CC, rc_velocity_256_octant_4) { RC_BRA_TAIL_BACK(0x0599CC, 0x0596FE, rc_octfix_ndx_ndy); }
RC_ROUTINE(0x0599D4, rc_velocity_256_octant_5) { RC_BRA_TAIL_BACK(0x0599D4, 0x0596FC, rc_octfix_ndy_ndx); }
RC_ROUTINE(0x0599DC, rc_velocity_256_octant_6) { RC_BRA_TAIL_BACK(0x0599DC, 0x0596F0, rc_octfix_dy_ndx); }
RC_ROUTINE(0x0599E4, rc_velocity_256_octant_7) { RC_BRA_TAIL_BACK(0x0599E4, 0x059700, rc_octfix_dx_ndy); }
