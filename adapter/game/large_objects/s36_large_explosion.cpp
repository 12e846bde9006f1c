// The large explosion object of kind 0x8A: the blast that large object C, the scene
// transition and some big enemies leave where they were destroyed. Five explosion pieces
// on one spot go off at frames 0, 4, 8, 12 and 16 and drift apart, with bursts and
// fragments around them; the shared explosion step does all the per-frame work. Every
// piece is held at the end of its script (status bit 4), so the object never ends its
// own task: a task kill or a script that clears the bit ends it.
//
// Kind 0x90 (large object E's blast, s37_large_explosion.cpp) runs the same bodies with
// seven pieces.
#include "s36_large_explosion.h"
#include "s08_part_cells.h"

#include "fe_adapter.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPart = 32;
constexpr uint32_t kStatus0 = 0x8014;       // explosion type 4, held at the script's end
constexpr uint32_t kStatusN = 0x8034;       // the same, and the step follows the view in y
constexpr uint32_t kAttr = 0x0020;          // nothing drawn until the script gives a colour
constexpr uint32_t kPartAttr = 2, kPartPos = 6, kPartDelay = 16, kPartDrift = 26, kPartFragAttr = 30;
constexpr uint32_t kTaskPos = 16, kTaskCleared = 22;
constexpr uint32_t kFragmentTypes[3] = {0x00010002, 0x00010003, 0x00010004};   // two of types 2, 3, 4
constexpr uint32_t kPassBytes = 46;         // three MOVE.L/JSR pairs, LEA, JSR
constexpr uint32_t kFirstPassBytes = 42;    // pass 0 has no LEA

// Kind 0x8A's pieces.
constexpr uint16_t kDelays8A[5] = {0, 4, 16, 8, 12};
constexpr uint16_t kDrifts8A[5] = {0x1038, 0x0E08, 0x0C00, 0x1828, 0x1918};
constexpr VxmBlastParts kBlast8A = {5, kDelays8A, kDrifts8A};
constexpr uint32_t kBurstFragments = 0x00010030;
constexpr uint32_t kBurstSpread = 0x000A0000;   // its low byte: w_blast_attr
constexpr int32_t kBurstDirs8A[3] = {28, 32, 36};

}  // namespace

void vxm_blast_parts_fill(const VxmBlastParts& k) {
    const uint32_t a6 = CPU.a[6];
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(a6, kStatus0);                 // MOVE.W #$8014,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kStatusN);                    // MOVE.W #$8034,D0
    for (int i = 1; i < k.parts; ++i) {                                           // MOVE.W D0,32i(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a6 + kPart * i, CPU.d[0]);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, kAttr);                                         // MOVEQ #$20,D0
    for (int i = 0; i < k.parts; ++i) {                                           // MOVE.W D0,32i+2(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a6 + kPart * i + kPartAttr, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kTaskPos));     // MOVE.L 16(A5),D0
    for (int i = 0; i < k.parts; ++i) {                                           // MOVE.L D0,32i+6(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(a6 + kPart * i + kPartPos, CPU.d[0]);
    }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a6 + kPartDelay);                       // CLR.W 16(A6)
    for (int i = 1; i < k.parts; ++i) {                                           // MOVE.W #d,32i+16(A6)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kPart * i + kPartDelay, k.delays[i]);
    }
    for (int i = 0; i < k.parts; ++i) {                                           // MOVE.W #s,32i+26(A6)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kPart * i + kPartDrift, k.drifts[i]);
    }
}

void vxm_blast_fragment_attr(int parts) {
    for (int i = 0; i < parts; ++i) {                                             // MOVE.B D0,32i+30(A6)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart * i + kPartFragAttr, CPU.d[0]);
    }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTaskCleared);              // CLR.W 22(A5)
}

// Pass p spawns its fragments from the piece in A6 (part p - 1, or part 0 in pass 0),
// then moves A6 to part p and begins its explosion: a failed spawn is passed over.
void vxm_blast_passes(RC_TAIL_SCOPE, int parts, uint32_t at) {
    for (int p = 0; p < parts; ++p) {
        const uint32_t base = p == 0 ? at : at + kFirstPassBytes + kPassBytes * (uint32_t)(p - 1);
        for (int f = 0; f < 3; ++f) {
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragmentTypes[f]);  // MOVE.L #$1000t,D0
            RC_JSR_L(base + 12 * (uint32_t)(f + 1), rc_fragment_spawn);           // JSR rc_fragment_spawn
        }
        uint32_t begin = base + 36;
        if (p > 0) {
            RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                 // LEA 32(A6),A6
            begin += 4;
        }
        if (p == parts - 1) RC_JMP_TAIL(rc_obj_explode_begin_keep);              // JMP: its return ends the init
        RC_JSR_L(begin + 6, rc_obj_explode_begin_keep);                          // JSR rc_obj_explode_begin_keep
    }
}

// Per piece: MOVE.B 1(A6),D4 ; JSR rc_obj_explode_step ; LEA 32(A6),A6 (14 bytes); the
// last piece's step by a JMP.
void vxm_blast_update(RC_TAIL_SCOPE, int parts, uint32_t at) {
    for (int k = 0; k < parts; ++k) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));
        if (k == parts - 1) RC_JMP_TAIL(rc_obj_explode_step);
        RC_JSR_L(at + 14 * (uint32_t)k + 10, rc_obj_explode_step);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
    }
}

// Init of kind 0x8A: five pieces at the starter's point (task +16), fragments in the
// colour w_blast_attr, three bursts unless w_blast_burst_off is set.
RC_ROUTINE(0x033C16, rc_large_blast_8a_init) {
    if (vxm_part_cells_short(kBlast8A.parts - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    vxm_blast_parts_fill(kBlast8A);                                               // 33C16..33C96
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(0, RB(w_blast_attr));          // 033C96 MOVE.B (w_blast_attr).L,D0
    vxm_blast_fragment_attr(kBlast8A.parts);                                      // 33C9C..33CB4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + kPartPos));    // 033CB4 MOVE.L 6(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kBurstFragments);            // 033CB8 MOVE.L #$10030,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBurstSpread);               // 033CBE MOVE.L #$A0000,D3
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(3, RB(w_blast_attr));          // 033CC4 MOVE.B (w_blast_attr).L,D3
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_blast_burst_off));                 // 033CCA TST.B (w_blast_burst_off).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033CD0, 0x033CEA);                             // 033CD0 BNE.S: no bursts
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstDirs8A[0]);                              // 033CD2 MOVEQ #28,D0
    RC_JSR_L(0x033CDA, rc_explosion_burst_alt);                                  // 033CD4 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstDirs8A[1]);                              // 033CDA MOVEQ #32,D0
    RC_JSR_L(0x033CE2, rc_explosion_burst_alt);                                  // 033CDC JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstDirs8A[2]);                              // 033CE2 MOVEQ #36,D0
    RC_JSR_L(0x033CEA, rc_explosion_burst_alt);                                  // 033CE4 JSR
    RC_LABEL(0x033CEA);
    RC_TAIL_CALL(vxm_blast_passes, kBlast8A.parts, 0x033CEA);                    // 33CEA..33DCC
}

// Update of kind 0x8A: one explosion step for each of the five pieces.
RC_ROUTINE(0x033DD2, rc_large_blast_8a_update) { RC_TAIL_CALL(vxm_blast_update, kBlast8A.parts, 0x033DD2); }
