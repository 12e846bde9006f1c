// The large explosion object of kind 0x90, which large object E leaves: the kind-0x8A
// blast (s36_large_explosion.cpp) with seven pieces, fragments in colour 40 and two
// bursts 80 pixels to either side of it in y, always.
#include "s36_large_explosion.h"
#include "s08_part_cells.h"

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint16_t kDelays90[7] = {0, 4, 16, 8, 12, 20, 24};
constexpr uint16_t kDrifts90[7] = {0x1238, 0x1208, 0x0E00, 0x1A28, 0x1A18, 0x2030, 0x2010};
constexpr VxmBlastParts kBlast90 = {7, kDelays90, kDrifts90};
constexpr uint32_t kFragAttr90 = 40;
constexpr uint32_t kBurstFragments = 0x00010030;
constexpr uint32_t kBurstSpread = 0x000A0028;
constexpr uint32_t kBurstOffsetY = 0x1400;     // 80 pixels
constexpr uint32_t kPartPos = 6;

}  // namespace

// Init of kind 0x90.
RC_ROUTINE(0x035F8E, rc_large_blast_90_init) {
    if (vxm_part_cells_short(kBlast90.parts - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    vxm_blast_parts_fill(kBlast90);                                               // 35F8E..3603E
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFragAttr90);                                   // 03603E MOVEQ #40,D0
    vxm_blast_fragment_attr(kBlast90.parts);                                      // 36040..36060
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kBurstFragments);            // 036060 MOVE.L #$10030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstSpread);               // 036066 MOVE.L #$A0028,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPartPos));    // 03606C MOVE.L 6(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kBurstOffsetY);                      // 036070 SUBI.W #$1400,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 24);                                            // 036074 MOVEQ #24,D0
    RC_JSR_L(0x03607C, rc_explosion_burst_alt);                                  // 036076 JSR
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 2 * kBurstOffsetY);                  // 03607C ADDI.W #$2800,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 46);                                            // 036080 MOVEQ #46,D0
    RC_JSR_L(0x036088, rc_explosion_burst_alt);                                  // 036082 JSR
    RC_TAIL_CALL(vxm_blast_passes, kBlast90.parts, 0x036088);                    // 36088..361C6
}

// Update of kind 0x90: one explosion step for each of the seven pieces.
RC_ROUTINE(0x0361CC, rc_large_blast_90_update) { RC_TAIL_CALL(vxm_blast_update, kBlast90.parts, 0x0361CC); }
