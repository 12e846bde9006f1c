// Large object F's block: the offsets from its head (record 0) that its state routines,
// its piece-request routines and its part pass share, and the one form its trail
// requests take.
#pragma once
#include <cstdint>

#include "s08_sprite_guard.h"
#include "vxm_flags.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace vxm_large_f {

// Head (record 0).
constexpr uint32_t kState = 2;          // word: 4 x state, negative once defeated
constexpr uint32_t kSide1Request = 4;   // word: piece-request selector of side 1
constexpr uint32_t kPosition = 6;       // long: x word, y word
constexpr uint32_t kMode = 10;          // byte: movement-mode bits
constexpr uint32_t kSide2Request = 12;  // word: piece-request selector of side 2
constexpr uint32_t kCores = 22;         // word: standing cores
constexpr uint32_t kHeading = 27;       // byte: 256-step direction
constexpr uint32_t kState1 = 4, kState2 = 8, kState3 = 12, kState4 = 16;
// Records 1-6 (side 1 at +32, +64, +96, side 2 at +128, +160, +192; +96 and +192 the
// cores) and their fields.
constexpr uint32_t kCore1Status = 96, kCore1Flags = 97;
constexpr uint32_t kCore2Status = 192, kCore2Flags = 193;
constexpr uint32_t kCoreActive = 0xE1;
// Record 7's state-4 countdowns.
constexpr uint32_t kCoreLaunchCount = 251, kCoreVolleyCount = 255;
// Records 9-11.
constexpr uint32_t kHistory = 308;      // 3 longs, newest first
constexpr uint32_t kPhase4 = 348;       // byte, bit 0
constexpr uint32_t kStateBits = 349;    // byte
constexpr uint32_t kTrailBits = 351;    // byte: one-shot trail requests
constexpr uint32_t kPhase2 = 372;       // byte, bit 0
constexpr uint32_t kVolley1Count = 373; // byte
constexpr uint32_t kBurstCount = 380;   // byte
constexpr uint32_t kTally = 382;        // word: destruction tally of the side turrets
constexpr uint32_t kBothSidesDown = 8;
// Records 22 and 23: script pointer and restart long.
constexpr uint32_t kScript22 = 722, kScript23 = 754;
// Record 26: the state timers.
constexpr uint32_t kTimer0 = 848, kTimer1 = 850, kTimer2 = 852, kTimer4 = 856;
constexpr uint32_t kTimer3 = 854, kPhase3 = 855;   // bytes
// Record 29: the turret fire countdowns (each reloaded from the byte after it) and state
// 2's counters.
constexpr uint32_t kGun1Count = 930, kGun2Count = 932, kGun3Count = 938, kGun4Count = 940;
constexpr uint32_t kGun5Count = 942, kGun6Count = 944;
constexpr uint32_t kVolley2Count = 954, kLaunchCount = 956, kPassesLeft = 957;

constexpr uint32_t kTrailTableEnd = w_trail_requests + 15 * 8;

// Whether the trail request entry at `entry` lies inside the table and is free.
inline bool trail_entry_free(uint32_t entry) {
    return entry >= w_trail_requests && entry < kTrailTableEnd && vxm_bus_read32(entry) == 0;
}

// A MOVE.L into a trail request entry, written only when `ok` (the entry was found free
// inside the table); the flags as the MOVE sets them either way.
inline void trail_put(bool ok, uint32_t at, uint32_t v) {
    if (ok) move_l_m(at, v); else tst_l(v);
}

// Stages the part at A6 in list A, in place:
//   MOVEA.L (w_stage_ptr_a).L,A0 ; LEA 2(A6),A1 ; MOVE.W #$8000,(A0)+ ;
//   MOVE.L (A1)+,(A0)+ x 3 ; MOVE.W (A1)+,(A0)+ ; CLR.W (A0) ; MOVE.L A0,(w_stage_ptr_a).L
// (30 bytes). A1 ends at the part's +16 and A0 at the end mark; a full list takes nothing
// and keeps its pointer, at the same cycles.
inline void stage_part_a() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, vxm_bus_read32(w_stage_ptr_a));
    const bool room = vxm_staging_list_room(vxm_cpu.a[0], VXM_STAGING_LIST_A);
    const uint32_t entry = vxm_cpu.a[0];
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, vxm_cpu.a[6] + 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(entry, 0x8000); else tst_w(0x8000);
    for (uint32_t i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = vxm_bus_read32(rc_postinc(1, 4));
        if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    const uint32_t v = vxm_bus_read16(rc_postinc(1, 2));
    if (room) move_w_m(entry + 14, v); else tst_w(v);
    if (room) adda_l(0, 16);
    RC_CYC(vxm_t_clr(EA_IND, 2));
    if (room) clr_w_m(vxm_cpu.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_stage_ptr_a, vxm_cpu.a[0]); else tst_l(vxm_cpu.a[0]);
}

// The hit flash from the part's attribute byte +2 into D0: MOVE.B 2(A6),D0 ;
// CMPI.B #$22,D0 ; BNE.S flip ; MOVEQ #$20,D0 ; flip: EORI.B #$32,D0. 0x20 and 0x22 (the
// low-strength blink) show as 0x12, and 0x12 goes back to 0x20.
inline void hit_flash() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, vxm_bus_read8(vxm_cpu.a[6] + 2));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(vxm_cpu.d[0], 0x22);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, 0x20);
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x32);
}

// The part's next code from a table of words, by the byte offset word at +`index`, which
// counts down by 2 and starts again at `last`: LEA (table).L,A0 ; MOVE.W i(A6),D0 ;
// MOVE.W 0(A0,D0.W),4(A6) ; SUBQ.W #2,i(A6) ; BCC.S done ; MOVE.W #last,i(A6)
inline void table_code_step(uint32_t table, uint32_t index, uint32_t last) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, table);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, vxm_bus_read16(vxm_cpu.a[6] + index));
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));
    move_w_m(vxm_cpu.a[6] + 4, vxm_bus_read16(vxm_cpu.a[0] + rc_sx_w(vxm_cpu.d[0])));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(vxm_cpu.a[6] + index, 2);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(vxm_cpu.a[6] + index, last);
    }
}

}  // namespace vxm_large_f
