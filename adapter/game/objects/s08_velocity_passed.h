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

// What a call passed in one step leaves and spends: D0-D3 and A3 as the routine leaves
// them, its cycles and instructions.
struct VxmPassedVelocity {
    uint32_t d0, d1, d2, d3, a3;
    uint64_t cycles, insns;
};

// One call with D0.w the speed and D1.w the direction (0-63), the registers given: D0.w
// := 4 x speed, D1.w := 8 x octant, D2 and D3 the deltas, A3 behind the pair read, as the
// routine leaves them; the caller writes the registers it keeps. The call holds one check
// point (the octant entry's BRA), which the caller counts with its own. The flags the
// routine leaves are not made: the caller's later instructions must set them all again,
// X included, before anything reads them.
inline __attribute__((always_inline)) VxmPassedVelocity vxm_velocity_64_passed(uint32_t d0, uint32_t d1, uint32_t d2,
                                                                               uint32_t d3) {
    using vxm_ops_detail::put_w;
    put_w(d1, d1 << 2);                                   // LSL.W #2,D1
    put_w(d0, d0 << 2);                                   // LSL.W #2,D0
    uint32_t a3 = vxm_bus_read32(SPEED_PAIR_TABLE + rc_sx_w(d0));
    put_w(d2, d1 << 1);                                   // MOVE.W D1,D2 ; ADD.W D2,D2
    a3 += rc_sx_w(vxm_bus_read16(DIR_OFFSET_TABLE + rc_sx_w(d2)));
    d2 = (uint32_t)((int32_t)vxm_bus_read32(a3) >> 4);    // MOVE.L (A3)+,D2 ; ASR.L #4,D2
    d3 = (uint32_t)((int32_t)vxm_bus_read32(a3 + 4) >> 4);
    a3 += 8;
    put_w(d1, ((d1 & 0xFFFF) >> 2) & 0x38);               // LSR.W #2,D1 ; ANDI.W #$38,D1
    vxm_cpu.jump_pc = VXM_VELOCITY_64_JUMP;
    // The chain NEG.W D2 / EXG D2,D3 / RTS / EXG D2,D3 / NEG.W D2 / RTS / EXG D2,D3 /
    // NEG.W D2 / NEG.W D3 / RTS as each octant's entry enters it.
    const auto neg = [](uint32_t& r) { put_w(r, 0u - r); };
    const auto swap = [&d2, &d3] { const uint32_t t = d2; d2 = d3; d3 = t; };
    uint64_t exgs = 0, negs = 0;
    switch ((d1 >> 3) & 7) {
    case 0: break;
    case 1: swap(); exgs = 1; break;
    case 2: swap(); neg(d2); exgs = 1; negs = 1; break;
    case 3: neg(d2); negs = 1; break;
    case 4: neg(d2); neg(d3); negs = 2; break;
    case 5: swap(); neg(d2); neg(d3); exgs = 1; negs = 2; break;
    case 6: neg(d2); swap(); exgs = 1; negs = 1; break;
    default: neg(d3); negs = 1; break;
    }
    return {d0, d1, d2, d3, a3, VXM_VELOCITY_64_CALL_CYCLES + exgs * VXM_T_EXG + negs * vxm_t_clr(EA_DN, 2),
            VXM_VELOCITY_64_CALL_INSNS + exgs + negs};
}
