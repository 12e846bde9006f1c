// The free records of a pool walk passed in one step.
//
// Most once-a-frame walks over a pool of records in work RAM spend their time on free
// records, whose turn is always the same four instructions, as in
//   MOVE.W (A6),Dn or TST.W (A6) ; Bcc.S next (taken) ; next: LEA size(A6),A6 ; DBRA D7,loop
// (36 cycles, the DBRA a check point; other walks read another field or a byte). Where no check point of those turns can reach the
// cycle limit, nothing but the walk runs until the last of them (no frame service, no
// interrupt), so no record can change in between, and the turns are passed together:
// the cycles and check points of each, A6 and D7 moved on, the loaded register and the
// flags from the last status word read. The turn whose check point can reach the limit,
// the record whose DBRA would expire and every record in use run as written, so the
// boundary runs where and when it would turn by turn.
#pragma once
#include <cstdint>
#include <cstring>


#include "vxm_board.h"
#include "vxm_gather.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"

constexpr uint32_t VXM_WORK_RAM_FIRST = 0x100000;

// One walk's free turn: the record pointer An, `stride` bytes a record, D7 the count;
// the turn reads the word (`size` 2) or byte (1) at `field` into Dn (`dn`, -1 for a TST)
// and takes its branch while none of the `busy` bits is set; `turn` cycles in all, the
// DBRA at `dbra_at` a check point, and `checks` check points a turn in all (2 where the
// branch over the record is a backward one too).
struct VxmFreeRun {
    int an;
    uint32_t stride, field;
    int size;
    uint32_t busy;
    int dn;
    uint64_t turn;
    uint32_t dbra_at;
    uint32_t checks = 1;
};
// The turn of most walks: MOVE.W (A6),Dn or TST.W (A6) ; Bcc.S ; LEA ; DBRA.
constexpr uint64_t VXM_FREE_TURN = vxm_t_move(EA_IND, EA_DN, 2) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
static_assert(vxm_t_tst(EA_IND, 2) == vxm_t_move(EA_IND, EA_DN, 2), "TST.W and MOVE.W to Dn cost the same");

// Whether the record whose field lies at `f` is in use. The usual busy bits (bit 15 of a
// word, bit 7 of a byte) are one test of the first byte.
inline __attribute__((always_inline)) bool vxm_free_run_busy(const VxmFreeRun& r, const uint8_t* f) {
    using namespace vxm_bus_detail;
    if (r.busy == (r.size == 2 ? 0x8000u : 0x80u)) return f[0] & 0x80;
    return ((r.size == 2 ? be16(f) : f[0]) & r.busy) != 0;
}

// How many of the `most` records from `p` on, `stride` bytes apart, come before the first
// whose status word or byte has one of the busy bits set (`most` where none has). Eight
// records a step while eight are left. The usual busy bit (bit 15 of a word, bit 7 of a
// byte) and a byte's bits: the eight status bytes ORed together, looked at one by one only
// where one of the eight is in use. Other bits of a word: tested as the host reads the
// word (the mask's bytes laid out as the record's), eight words side by side where the
// machine has vectors (x86-64 always has SSE2), which also tells the first in use; an OR
// of the eight words where it has none.
inline __attribute__((always_inline)) uint64_t vxm_free_run_count(const VxmFreeRun& r, const uint8_t* p, uint64_t most) {
    const uint64_t k = r.stride;
    const uint8_t* f = p;
    uint64_t i = 0;
    if (r.size == 2 && r.busy != 0x8000u) {
        const uint8_t mask_bytes[2] = {(uint8_t)(r.busy >> 8), (uint8_t)r.busy};
        uint16_t mask;
        std::memcpy(&mask, mask_bytes, 2);
#if defined(__SSE2__)
        const __m128i busy = _mm_set1_epi16((short)mask), zero = _mm_setzero_si128();
        for (; most - i >= 8; i += 8, f += 8 * k) {
            const __m128i v = vxm_gather_words8(f, k);
            const uint32_t free_lanes = (uint32_t)_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, busy), zero));
            if (free_lanes != 0xFFFF) return i + (uint64_t)(__builtin_ctz(~free_lanes) >> 1);
        }
#else
        const auto word_at = [](const uint8_t* a) {
            uint16_t w;
            std::memcpy(&w, a, 2);
            return w;
        };
        for (; most - i >= 8 && !((word_at(f) | word_at(f + k) | word_at(f + 2 * k) | word_at(f + 3 * k) |
                                   word_at(f + 4 * k) | word_at(f + 5 * k) | word_at(f + 6 * k) | word_at(f + 7 * k)) &
                                  mask);
             i += 8)
            f += 8 * k;
#endif
    } else {
        const uint8_t mask = r.size == 2 ? 0x80 : (uint8_t)r.busy;
        for (; most - i >= 8 && !((f[0] | f[k] | f[2 * k] | f[3 * k] | f[4 * k] | f[5 * k] | f[6 * k] | f[7 * k]) & mask);
             i += 8)
            f += 8 * k;
    }
    for (; i < most && !vxm_free_run_busy(r, f); ++i) f += k;
    return i;
}

// Passes the free records from An on; returns the number of turns passed. The walks come
// back here after every record in use, which is often followed by another, so the first
// record is looked at before anything else. With `to_end`, the last record, whose DBRA
// falls through, is passed too where it is free and every turn before it fits: its turn
// costs the DBRA's 14 cycles in place of 10 and holds one check point fewer (the walks
// passed to their end hold one a turn, the DBRA's), so the last check point is the turn's
// before it.
template <bool to_end>
inline __attribute__((always_inline)) uint32_t vxm_free_records_pass(const VxmFreeRun& r) {
    using namespace vxm_bus_detail;
    // With the shortcuts off every record runs as written: said first, so that a stepped
    // walk pays one test a record and no address check.
    if (vxm_no_shortcuts) return 0;
    const CpuState& c = vxm_cpu;
    const uint32_t first = (c.a[r.an] + r.field) & 0xFFFFFF;
    constexpr uint32_t end = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
    if (first < VXM_WORK_RAM_FIRST || first > end - (uint32_t)r.size) return 0;
    if (r.size == 2 && (first & 1)) return 0;
    const uint8_t* p = vxm_one_step_bytes(first, (uint32_t)r.size);
    if (!p || vxm_free_run_busy(r, p)) return 0;
    const uint64_t taken = c.d[7] & 0xFFFF;   // DBRAs still taken
    uint64_t most = vxm_one_step_turns(r.turn);
    if (most >= taken) most = to_end ? taken + 1 : taken;
    const uint64_t in_ram = (end - (uint32_t)r.size - first) / r.stride + 1;   // fields inside work RAM
    if (most > in_ram) most = in_ram;
    const uint32_t n = (uint32_t)vxm_free_run_count(r, p, most);
    if (n == 0) return 0;
    const uint8_t* last = p + (uint64_t)(n - 1) * r.stride;
    const uint32_t value = r.size == 2 ? be16(last) : last[0];
    CpuState& w = vxm_cpu;
    if (r.size == 2) {
        if (r.dn >= 0) rc_set_w(w.d[r.dn], value);
        nz_w(value);
    } else {
        if (r.dn >= 0) rc_set_b(w.d[r.dn], value);
        nz_b(value);
    }
    w.a[r.an] += n * r.stride;
    rc_set_w(w.d[7], w.d[7] - n);   // 0xFFFF where the last DBRA fell through
    // Each turn's four instructions, run one by one on the 68000.
    if (to_end && n > taken)
        vxm_one_step_charge(r.turn * n + VXM_T_DBCC_EXPIRED - VXM_T_DBCC_LOOP, n - 1, r.dbra_at, 4 * (uint64_t)n);
    else
        vxm_one_step_charge(r.turn * n, (uint64_t)r.checks * n, r.dbra_at, 4 * (uint64_t)n);
    return n;
}
inline __attribute__((always_inline)) uint32_t vxm_free_records_in_one_step(const VxmFreeRun& r) {
    return vxm_free_records_pass<false>(r);
}
// The same up to the walk's end where the records left are free: true where the last
// record's DBRA has fallen through, and the caller goes on past it. Only for the walks
// whose turns hold one check point, the DBRA's.
inline __attribute__((always_inline)) bool vxm_free_records_to_end(const VxmFreeRun& r) {
    if (r.checks != 1) {
        (void)vxm_free_records_pass<false>(r);
        return false;
    }
    const uint32_t taken = vxm_cpu.d[7] & 0xFFFF;
    return vxm_free_records_pass<true>(r) > taken;
}

// The same for the walks over A6 with a status word at +0 and the plain turn.
inline uint32_t vxm_free_records_in_one_step(uint32_t stride, uint32_t busy, int dn, uint32_t dbra_at) {
    return vxm_free_records_in_one_step(VxmFreeRun{6, stride, 0, 2, busy, dn, VXM_FREE_TURN, dbra_at});
}
