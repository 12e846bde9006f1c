// The update routines of the straight-flying bullets that only animate their sprite
// code, the bodies that both sets' routines share. Each is entered by the processor's
// jump step (s15_bullet_walk.h), changes `code` (and `anim_phase`), then performs the
// walk's next-record step with a DBRA of its own: a code written here shows from the
// next frame, the processor having drawn this one's already.
#pragma once
#include <array>
#include <cstdint>

#include "s15_bullet_chosen.h"
#include "s15_bullet_walk.h"
#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// A run of codes: `code` + 1 on every frame, or only on frames with w_frame_count even;
// the code that equals `compare` after the step is set back to `reset` (only equality
// ends the run, so a code off it climbs through 0xFFFF until it meets `compare`).
struct BulletCodeCycle {
    uint32_t dbra;        // the DBRA's address, the routine's check point
    uint32_t compare, reset;
    bool even_frames;     // MOVE.W (w_frame_count).L,D0 ; ANDI.W #1,D0 ; BNE (no step)
};
void vxm_bullet_code_cycle(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletCodeCycle& p);

// The code-cycle update routines of both sets: each routine's entry, the set whose walk
// it continues and its cycle. Set A's seven first take their set-B twins' DBRA offsets
// (s15_bullet_chosen.h); its types 21 and 22 have places of their own.
struct BulletCodeCycleRoutine {
    uint32_t entry;
    const BulletWalkSet* walk;
    BulletCodeCycle cycle;
};
inline constexpr BulletCodeCycleRoutine BULLET_CODE_CYCLES[18] = {
    {0x0555F4, &VXM_BULLET_WALK_B, {0x055606, 0x83B6, 0x83B0, false}},   // set B: type 0
    {0x05563E, &VXM_BULLET_WALK_B, {0x055650, 0x83BA, 0x83B6, false}},   // 1
    {0x055688, &VXM_BULLET_WALK_B, {0x05569A, 0x83C0, 0x83BA, false}},   // 2
    {0x0556D2, &VXM_BULLET_WALK_B, {0x0556E4, 0x8A5B, 0x8A57, false}},   // 7
    {0x0557D6, &VXM_BULLET_WALK_B, {0x0557F4, 0x85E1, 0x85DE, true}},    // 11
    {0x05582C, &VXM_BULLET_WALK_B, {0x05584A, 0x85E4, 0x85E1, true}},    // 12
    {0x055D88, &VXM_BULLET_WALK_B, {0x055D9A, 0x803A, 0x8034, false}},   // 17 and 34
    {0x05607A, &VXM_BULLET_WALK_B, {0x05608C, 0x8A89, 0x8A83, false}},   // 21
    {0x0560C4, &VXM_BULLET_WALK_B, {0x0560D6, 0x8A8F, 0x8A89, false}},   // 22
    {BULLET_UPDATE_A_CODE_CYCLES[0].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[0].dbra, 0x83B6, 0x83B0, false}},   // set A: type 0
    {BULLET_UPDATE_A_CODE_CYCLES[1].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[1].dbra, 0x83BA, 0x83B6, false}},   // 1
    {BULLET_UPDATE_A_CODE_CYCLES[2].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[2].dbra, 0x83C0, 0x83BA, false}},   // 2
    {BULLET_UPDATE_A_CODE_CYCLES[3].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[3].dbra, 0x8A5B, 0x8A57, false}},   // 7
    {BULLET_UPDATE_A_CODE_CYCLES[4].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[4].dbra, 0x85E1, 0x85DE, true}},    // 11
    {BULLET_UPDATE_A_CODE_CYCLES[5].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[5].dbra, 0x85E4, 0x85E1, true}},    // 12
    {BULLET_UPDATE_A_CODE_CYCLES[6].entry, &VXM_BULLET_WALK_A, {BULLET_UPDATE_A_CODE_CYCLES[6].dbra, 0x803A, 0x8034, false}},   // 17 and 34
    {0x052170, &VXM_BULLET_WALK_A, {0x052182, 0x8A89, 0x8A83, false}},    // 21
    {0x0521BC, &VXM_BULLET_WALK_A, {0x0521CE, 0x8A8F, 0x8A89, false}},    // 22
};

// The routine of BULLET_CODE_CYCLES whose entry is `entry`, null for every other
// address: one slot by address bits 2-8, which no two of the entries share.
namespace vxm_bullet_code_cycle_detail {
constexpr uint32_t slot(uint32_t entry) { return (entry >> 2) & 127; }
constexpr std::array<int8_t, 128> slots() {
    std::array<int8_t, 128> t{};
    for (int8_t& i : t) i = -1;
    for (int8_t i = 0; i < 18; ++i) t[slot(BULLET_CODE_CYCLES[i].entry)] = i;
    return t;
}
inline constexpr std::array<int8_t, 128> kSlots = slots();
constexpr bool every_entry_has_its_slot() {
    for (int i = 0; i < 18; ++i)
        if (kSlots[slot(BULLET_CODE_CYCLES[i].entry)] != i) return false;
    return true;
}
static_assert(every_entry_has_its_slot(), "two code-cycle entries share a slot");
}  // namespace vxm_bullet_code_cycle_detail
inline const BulletCodeCycleRoutine* vxm_bullet_code_cycle_routine(uint32_t entry) {
    const int i = vxm_bullet_code_cycle_detail::kSlots[vxm_bullet_code_cycle_detail::slot(entry)];
    return i >= 0 && BULLET_CODE_CYCLES[i].entry == entry ? &BULLET_CODE_CYCLES[i] : nullptr;
}

// vxm_bullet_code_cycle's instructions up to its DBRA on the record at A6, reached in
// work RAM at `r` (A6 inside the pool, work RAM written as plain memory): the code, D0
// and the flags as the bus-served instructions leave them, A6 moved on by 64.
// The frame gate's flags are dropped: the ADDQ or the CMPI sets them again before the
// DBRA can see them.
inline void vxm_bullet_code_cycle_in_pool(vxm_bus_detail::RamByte* r, const BulletCodeCycle& p) {
    using namespace vxm_bus_detail;
    const uint32_t rec = CPU.a[6];
    RC_CYC(vxm_t_addq(EA_AN, 4));                                                 // ADDQ.L #4,A6
    bool step = true;
    if (p.even_frames) {
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(w_frame_count));
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(0, 1);
        step = (CPU.d[0] & 1) == 0;
        (void)RC_BCC_FOLDED(!step);                                               // BNE: no step
    }
    uint32_t code = ram_be16(r + BulletRecord::code);
    if (step) {
        RC_CYC(vxm_t_addq(EA_IND, 2));                                            // ADDQ.W #1,(A6)
        add_flags_w(code, 1);
        code = (code + 1) & 0xFFFF;
        ram_put16(r + BulletRecord::code, code);
    }
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(code, p.compare);                      // CMPI.W #compare,(A6)
    if (!RC_BCC_FOLDED(code != p.compare)) {                                      // BNE: no reset
        RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); ram_put16(r + BulletRecord::code, p.reset); tst_w(p.reset);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, rec + BulletRecord::size);  // LEA 60(A6),A6
}

// The phase table (types 29, 36 and 30): on frames with w_frame_count even,
// `anim_phase` += 2 (12 becomes 0) and `code` := `base_code` + the table word at the
// phase. The sets differ in their forms: set B gates with BTST #0 of the count's low
// byte and reaches `anim_phase` through A0 := A6 + 16; set A gates with MOVEQ #1,D0 ;
// AND.W (w_frame_count).L,D0 and addresses the fields from A6.
enum class BulletPhaseTable : uint8_t {
    kPcIndex,   // ADD.W table(PC,D1.W),D0
    kLeaPc,     // LEA table(PC),A0 ; ADD.W 0(A0,D1.W),D0
    kLeaAbs,    // LEA (table).L,A0 ; ADD.W 0(A0,D1.W),D0
};
struct BulletPhaseStep {
    uint32_t dbra;
    uint32_t table;
    BulletPhaseTable form;
    bool set_a_forms;
};
void vxm_bullet_phase_step(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletPhaseStep& p);

// The frame gates, true on a frame with w_frame_count odd (no step): set B's
// BTST #0,(w_frame_count + 1).L ; BNE, set A's MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ;
// BNE (D0 := the count's bit 0).
bool vxm_bullet_odd_frame_b();
bool vxm_bullet_odd_frame_a();
