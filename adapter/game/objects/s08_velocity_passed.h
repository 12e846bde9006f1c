// The 64-step velocity routine (rc_velocity_64) for the loops that call it once a turn
// and pass their turns in one step: the registers its call leaves and what the call
// costs, without the call.
#pragma once
#include <cstdint>

#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

// A JSR (xxx).L to the routine up to its return, but for the fix-up's exchanges and
// negations: JSR, LSL.W #2,D1, LSL.W #2,D0, the pair lookup (LEA, MOVEA.L, MOVE.W,
// ADD.W, ADDA.W, two MOVE.L, two ASR.L, LSR.W, ANDI.W), the octant's JMP, its entry's
// BRA back into the fix-up chain (a check point) and the chain's RTS.
constexpr uint64_t VXM_VELOCITY_64_CALL_CYCLES =
    vxm_t_jsr(EA_ABSL) + 2 * vxm_t_shift(2, 2) + vxm_t_lea(EA_ABSL) + vxm_t_move(EA_D8X, EA_AN, 4) +
    vxm_t_move(EA_DN, EA_DN, 2) + vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_adda(EA_PCD8X, 2) +
    2 * vxm_t_move(EA_POSTINC, EA_DN, 4) + 2 * vxm_t_shift(4, 4) + vxm_t_shift(2, 2) + vxm_t_andi(EA_DN, 2) +
    vxm_t_jmp(EA_PCD8X) + VXM_T_BRA + VXM_T_RTS;
constexpr uint64_t VXM_VELOCITY_64_CALL_INSNS = 1 + 2 + 11 + 1 + 1 + 1;
// The most a call costs: the fix-ups take at most an exchange and two negations.
constexpr uint64_t VXM_VELOCITY_64_FIXUP_MOST = VXM_T_EXG + 2 * vxm_t_clr(EA_DN, 2);
constexpr uint32_t VXM_VELOCITY_64_JUMP = 0x0596EC;   // the JMP into the octant entries

// What a call passed in one step spent.
struct VxmPassedCall {
    uint64_t cycles, insns;
};

// One call with D0.w the speed and D1.w the direction (0-63): D0.w := 4 x speed, D1.w :=
// 8 x octant, D2 and D3 the deltas, A3 behind the pair read, as the routine leaves them.
// The call holds one check point (the octant entry's BRA), which the caller counts with
// its own. No flag is set: the flags the routine leaves must be set again, X included,
// by the caller's later instructions before anything reads them.
inline __attribute__((always_inline)) VxmPassedCall vxm_velocity_64_passed() {
    CpuState& c = vxm_cpu;
    lsl_w_nf(1, 2);
    lsl_w_nf(0, 2);
    movea_l(3, vxm_bus_read32(SPEED_PAIR_TABLE + rc_sx_w(c.d[0])));
    move_w_nf(2, c.d[1]);
    add_w_nf(2, c.d[2]);
    adda_w(3, vxm_bus_read16(DIR_OFFSET_TABLE + rc_sx_w(c.d[2])));
    move_l_nf(2, vxm_bus_read32(c.a[3]));
    c.a[3] += 4;
    move_l_nf(3, vxm_bus_read32(c.a[3]));
    c.a[3] += 4;
    asr_l_nf(2, 4);
    asr_l_nf(3, 4);
    lsr_w_nf(1, 2);
    andi_w_nf(1, 0x38);
    c.jump_pc = VXM_VELOCITY_64_JUMP;
    // The chain NEG.W D2 / EXG D2,D3 / RTS / EXG D2,D3 / NEG.W D2 / RTS / EXG D2,D3 /
    // NEG.W D2 / NEG.W D3 / RTS as each octant's entry enters it.
    uint64_t exgs = 0, negs = 0;
    switch ((c.d[1] >> 3) & 7) {
    case 0: break;
    case 1: exg(c.d[2], c.d[3]); exgs = 1; break;
    case 2: exg(c.d[2], c.d[3]); neg_w_nf(2); exgs = 1; negs = 1; break;
    case 3: neg_w_nf(2); negs = 1; break;
    case 4: neg_w_nf(2); neg_w_nf(3); negs = 2; break;
    case 5: exg(c.d[2], c.d[3]); neg_w_nf(2); neg_w_nf(3); exgs = 1; negs = 2; break;
    case 6: neg_w_nf(2); exg(c.d[2], c.d[3]); exgs = 1; negs = 1; break;
    default: neg_w_nf(3); negs = 1; break;
    }
    return {VXM_VELOCITY_64_CALL_CYCLES + exgs * VXM_T_EXG + negs * vxm_t_clr(EA_DN, 2),
            VXM_VELOCITY_64_CALL_INSNS + exgs + negs};
}
