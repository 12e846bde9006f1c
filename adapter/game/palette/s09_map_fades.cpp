// The map fades: a fade keeps a 32-entry component map in the FadeRecord and, on each
// step, copies a run of colours through it, every 5-bit component c becoming M[c], the
// high byte of map entry c. A fade is then only a rule for changing the map between steps:
// type 0x10 raises it from all 0 to the identity from the top down (in from black), 0x14
// lowers it from all 31 from the bottom up (in from white), 0x28 does the same leaving
// M[0] alone, and 0x08 and 0x24 remap a run in place through their starter's map (one
// unit darker a step). They run under the pace gate and make 31 steps.
//
// The adjusters move the n top or bottom entries by a fixed amount, n being the progress
// divided by 8 (the step number under the pace gate). Entry 0's low byte is the progress,
// so whole units added to entry 0 leave it alone.
//
// A0 = w_fade + 2 (the map) throughout.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "s09_palette.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {


// MOVE.W (A0),D0 ; ANDI.W #$F8,D0 ; LSR.W #3,D0: n from the progress (the low byte).
inline void step_size_into_d0() {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[0]));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x00F8);
    RC_CYC(vxm_t_shift(2, 3)); lsr_w(0, 3);
}

// The paced map steps after the map change: the range at A2 (source + 2) marked, A1 at its
// first colour, D5 = 15 and D0.w = count - 1. In place (A2 := A1, D4 := 0) or from the
// source address at A2 (D4 := 8 for a range from group 2 on, whose source blocks lie
// 512 bytes apart). The marking call is made by the routine itself, between the two.
inline void range_from_a2() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(2, 4)));
}
inline void buffer_at_range() {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_palette_buf;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(CPU.d[0]);
}
inline void in_place() {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[2] = CPU.a[1];                        // MOVEA.L A1,A2
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
}
inline void count_and_counter() {
    RC_CYC(VXM_T_MOVEQ); moveq(5, 15);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 1);
}

// The copy's costs: a colour (19 instructions before its DBRA), and a block's tail
// before its DBRA: MOVEQ #15,D5 ; CMPI.W #8,D4 ; BCS.S (taken below group 2) or LEA 480(A2).
constexpr uint64_t MAP_COLOUR = vxm_t_move(EA_POSTINC, EA_DN, 2) + vxm_t_move(EA_DN, EA_DN, 2) +
                                vxm_t_shift(2, 8) + vxm_t_shift(2, 1) + vxm_t_andi(EA_DN, 2) + VXM_T_MOVEQ +
                                vxm_t_move(EA_D8X, EA_DN, 1) + vxm_t_shift(2, 5) +
                                vxm_t_move(EA_DN, EA_DN, 2) + vxm_t_shift(2, 4) + vxm_t_andi(EA_DN, 2) +
                                vxm_t_alu_to_dn(EA_D8X, 1) + vxm_t_shift(2, 5) +
                                vxm_t_move(EA_DN, EA_DN, 2) + vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_andi(EA_DN, 2) +
                                vxm_t_alu_to_dn(EA_D8X, 1) + vxm_t_move(EA_DN, EA_POSTINC, 2);
static_assert(MAP_COLOUR == 178);
constexpr uint64_t MAP_TAIL_NEAR = VXM_T_MOVEQ + vxm_t_cmpi(EA_DN, 2) + VXM_T_BCC_TAKEN;
constexpr uint64_t MAP_TAIL_BANKS = VXM_T_MOVEQ + vxm_t_cmpi(EA_DN, 2) + VXM_T_BCCS_NOT_TAKEN + vxm_t_lea(EA_D16);
constexpr uint32_t MAP_COLOUR_DBRA = 0x049376, MAP_BLOCK_DBRA = 0x049384;
constexpr uint32_t MAP_BANK_SKIP = 480;

// Whether [from, from + bytes) lies inside one page of `pages` that is plain memory.
inline bool in_one_plain_page(const auto& pages, uint32_t from, uint64_t bytes) {
    const uint64_t low = from & 0xFFFFFF, high = low + bytes - 1;
    return (low >> 16) == (high >> 16) && pages[low >> 16] != nullptr;
}

// The whole copy in one step, where none of its check points can reach the cycle limit:
// nothing but the copy runs until its end (no frame service, no interrupt). The source,
// the map and the run written lie inside plain pages, so the reads and writes are the
// same plain loads and stores in the same order, and nothing else sees them; the turns
// cost, count and pass their check points as written out. The registers are left as the
// written-out loops leave them: D1-D3 from the last colour, D5 = 15, D0.w expired, X from
// the last blue ADD and the rest from the last CMPI.W #8,D4. A write watch or entry
// tracing runs the copy as written.
bool map_copy_in_one_step() {
    CpuState& c = CPU;
    if (c.trace_enabled || !vxm_shortcuts_on() || vxm_bus_write_watch()) return false;
    const uint32_t first = (c.d[5] & 0xFFFF) + 1, blocks = (c.d[0] & 0xFFFF) + 1;
    const bool banks = (c.d[4] & 0xFFFF) >= 8;                     // the BCS not taken
    const uint64_t colours = first + 16 * (uint64_t)(blocks - 1);
    const uint64_t tail = banks ? MAP_TAIL_BANKS : MAP_TAIL_NEAR;
    const uint64_t total = colours * MAP_COLOUR + (colours - blocks) * VXM_T_DBCC_LOOP + blocks * VXM_T_DBCC_EXPIRED +
                           blocks * tail + (uint64_t)(blocks - 1) * VXM_T_DBCC_LOOP + VXM_T_DBCC_EXPIRED;
    const uint64_t checks = (colours - blocks) + (blocks - 1);
    // The last check point: the last block's last taken colour DBRA, or with a single
    // colour in all, none.
    if (checks && !vxm_one_step_fits(total - (MAP_COLOUR + VXM_T_DBCC_EXPIRED + tail + VXM_T_DBCC_EXPIRED)))
        return false;
    const uint64_t source = 2 * colours + (banks ? (uint64_t)blocks * MAP_BANK_SKIP : 0);
    if (!in_one_plain_page(vxm_bus_read_page, c.a[2], source) || !in_one_plain_page(vxm_bus_read_page, c.a[0], 0x40) ||
        !in_one_plain_page(vxm_bus_write_page, c.a[1], 2 * colours))
        return false;
    using namespace vxm_bus_detail;
    const RamByte* const map = ram(vxm_bus_read_page[page(c.a[0])]) + (c.a[0] & 0xFFFF);
    const RamByte* const from = ram(vxm_bus_read_page[page(c.a[2])]);
    RamByte* const to = ram(vxm_bus_write_page[page(c.a[1])]);
    uint32_t a1 = c.a[1], a2 = c.a[2], word = 0, out = 0;
    uint32_t n = first;
    // Where the run written cannot reach the map, the map stands through the copy: each
    // component's part of the colour word (M[c] shifted to its place, cut to the word as
    // the shifts cut it) is looked up once, green's and red's together for each pair of
    // them (bits 14-5 of a colour). Both runs even, they are walked by pointer.
    const uint64_t map_low = c.a[0] & 0xFFFFFF, run_low = a1 & 0xFFFFFF;
    if (!((a1 | a2) & 1) && (run_low + 2 * colours <= map_low || map_low + 0x40 <= run_low)) {
        uint16_t red_part[32], blue_part[32];
        alignas(16) uint16_t green_red[32 * 32];
        for (uint32_t k = 0; k < 32; ++k) {
            const uint32_t m = map[2 * k].v;
            red_part[k] = (uint16_t)(m << 5);
            blue_part[k] = (uint16_t)m;
        }
        for (uint32_t g = 0; g < 32; ++g) {
            const uint16_t green_part = (uint16_t)(map[2 * g].v << 10);
            for (uint32_t r = 0; r < 32; ++r) green_red[32 * g + r] = (uint16_t)(green_part | red_part[r]);
        }
        const RamByte* src = from + (a2 & 0xFFFF);
        RamByte* dst = to + (a1 & 0xFFFF);
        for (uint32_t b = 0; b < blocks; ++b, n = 16) {
            const RamByte* const end = src + 2 * n;
#if defined(__SSE2__)
            // Eight colours a step: their words read together, then written together,
            // unless the run written lies less than eight colours ahead of the one read
            // (a colour written before a later one of the eight is read).
            for (; end - src >= 16 && (uintptr_t)dst - (uintptr_t)src - 1 >= 15; src += 16, dst += 16) {
                alignas(16) uint16_t pair[8], blue[8];
                const __m128i be = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
                const __m128i w = _mm_or_si128(_mm_slli_epi16(be, 8), _mm_srli_epi16(be, 8));
                _mm_store_si128(reinterpret_cast<__m128i*>(pair), _mm_and_si128(_mm_srli_epi16(w, 5), _mm_set1_epi16(0x3FF)));
                _mm_store_si128(reinterpret_cast<__m128i*>(blue), _mm_and_si128(w, _mm_set1_epi16(31)));
                const auto mapped = [&](int k) { return (short)(green_red[pair[k]] | blue_part[blue[k]]); };
                // Put together in registers: eight stores read back as one would wait.
                const __m128i o = _mm_set_epi16(mapped(7), mapped(6), mapped(5), mapped(4), mapped(3), mapped(2),
                                                mapped(1), mapped(0));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(_mm_slli_epi16(o, 8), _mm_srli_epi16(o, 8)));
                word = (uint32_t)_mm_extract_epi16(w, 7);   // as read, before an in-place store
                out = (uint32_t)_mm_extract_epi16(o, 7);
            }
#endif
            for (; src != end; src += 2, dst += 2) {
                word = ram_be16(src);
                out = (uint32_t)(green_red[(word >> 5) & 0x3FF] | blue_part[word & 31]);
                ram_put16(dst, out);
            }
            if (banks) src += MAP_BANK_SKIP;
        }
        a2 = (uint32_t)(c.a[2] + (src - (from + (c.a[2] & 0xFFFF))));
        a1 = (uint32_t)(c.a[1] + 2 * colours);
    } else {
        for (uint32_t b = 0; b < blocks; ++b, n = 16) {
            for (uint32_t i = 0; i < n; ++i) {
                word = ram_be16(from + even_offset(a2));
                a2 += 2;
                const uint32_t green = map[(word >> 9) & 0x3E].v, red = map[(word >> 4) & 0x3E].v;
                out = (((green << 5 | red) << 5) & 0xFFFF) | map[(word << 1) & 0x3E].v;
                ram_put16(to + even_offset(a1), out);
                a1 += 2;
            }
            if (banks) a2 += MAP_BANK_SKIP;
        }
    }
    // The last colour's blue: MOVE.W D1,D2 ; ADD.W D2,D2 (its X stands) ; ANDI.W #$3E,D2.
    move_w_nf(1, word);
    move_w_nf(2, word);
    add_w(2, c.d[2]);
    andi_w_nf(2, 0x003E);
    c.d[3] = out;
    c.d[5] = 15;
    vxm_one_step_dbra_expired(0);
    c.a[1] = a1;
    c.a[2] = a2;
    cmpi_w(c.d[4], 8);                                              // the last CMPI.W #8,D4
    // The instructions as the turns written out count them.
    vxm_one_step_charge(total, checks, MAP_COLOUR_DBRA, colours * 20 + (uint64_t)blocks * (banks ? 5 : 4));
    return true;
}

// The memory of one colour's turn: the source word at A2, the map's bytes at A0 and the
// word stored at A1, through the bus.
struct MapBus {
    static uint32_t source16(uint32_t a) { return RW(a); }
    static uint32_t map8(uint32_t a) { return RB(a); }
    static void store16(uint32_t a, uint32_t v) { move_w_m(a, v); }
};
// The same for the turns left in a block (D5.w + 1) where the source words they read, the
// map and the words they store all lie in plain pages: the pages looked up once, before
// the first of them, and their host bytes read and written. The map's 32 entries lie
// inside A0's page. The run stands from turn to turn while the registers stay inside it
// and no write watch is installed (the frame's service may install one at a check point).
struct MapRun {
    const vxm_bus_detail::RamByte *source = nullptr, *map = nullptr;
    vxm_bus_detail::RamByte* stores = nullptr;
    uint32_t a0 = 0, a1 = 0, a2 = 0, bytes = 0;
    uint32_t source16(uint32_t a) const { return vxm_bus_detail::ram_be16(source + vxm_bus_detail::even_offset(a)); }
    uint32_t map8(uint32_t a) const { return map[a & 0xFFFF].v; }
    void store16(uint32_t a, uint32_t v) const {
        vxm_bus_detail::ram_put16(stores + vxm_bus_detail::even_offset(a), v);
        tst_w(v);                                                   // the MOVE.W's flags
    }
    bool stands() const {
        return CPU.a[0] == a0 && CPU.a[1] - a1 < bytes && CPU.a[2] - a2 < bytes && !vxm_bus_write_watch();
    }
};
// The run of the block's turns left, or one whose `stores` is null.
inline MapRun map_run() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    MapRun r;
    r.a0 = c.a[0];
    r.a1 = c.a[1];
    r.a2 = c.a[2];
    r.bytes = 2 * ((c.d[5] & 0xFFFF) + 1);
    const uint8_t* const map = vxm_bus_read_page[page(r.a0)];
    const uint8_t* const source = vxm_bus_read_page[page(r.a2)];
    uint8_t* const stores = vxm_bus_write_page[page(r.a1)];
    if (!map || !source || !stores || (r.a0 & 0xFFFF) > 0x10000 - 0x40 || (r.a1 & 0xFFFF) + r.bytes > 0x10000 ||
        (r.a2 & 0xFFFF) + r.bytes > 0x10000)
        return r;
    r.map = ram(map);
    r.source = ram(source);
    r.stores = ram(stores);
    return r;
}

// A colour's turn up to its DBRA.
// Only the blue ADD's X and the store's N, Z, V and C are left at the DBRA's check point.
template <class Memory>
inline void map_colour(const Memory& memory) {
    uint32_t& d1 = CPU.d[1];
    uint32_t& d2 = CPU.d[2];
    uint32_t& d3 = CPU.d[3];
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); { const uint32_t v = memory.source16(rc_postinc(2, 2)); move_w_nf(1, v); }
    // Green: M[G] << 5.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(2, d1);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w_nf(2, 8);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w_nf(2, 1);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(2, 0x003E);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); { const uint32_t v = memory.map8(CPU.a[0] + rc_sx_w(d2)); move_b_nf(3, v); }   // MOVE.B 0(A0,D2.W),D3
    RC_CYC(vxm_t_shift(2, 5)); lsl_w_nf(3, 5);
    // Red: OR M[R] in, then << 5.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(2, d1);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w_nf(2, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(2, 0x003E);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = memory.map8(CPU.a[0] + rc_sx_w(d2)); or_b_nf(3, v); }  // OR.B 0(A0,D2.W),D3
    RC_CYC(vxm_t_shift(2, 5)); lsl_w_nf(3, 5);
    // Blue.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(2, d1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, d2);  // ADD.W D2,D2: its X stands
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(2, 0x003E);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = memory.map8(CPU.a[0] + rc_sx_w(d2)); or_b_nf(3, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); memory.store16(rc_postinc(1, 2), d3);
}

}  // namespace

namespace vxm_s09 {

// Where the block's turns left take plain pages they run as a native loop over them.
void component_map_copy() {
    MapRun run;
    if (map_copy_in_one_step()) return;
    RC_LABEL(0x049350);
    run = map_run();
    if (run.stores) {
        for (;;) {
            map_colour(run);
            if (!RC_DBRA_LOOPS(5, 0x049376, 0x049350)) break;
            if (!run.stands()) goto L_0x049350;
        }
    } else {
        map_colour(MapBus{});
        RC_DBRA(5, 0x049376, 0x049350);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(5, 15);
    // The banks of groups 2 and 3 keep their 16 colours 512 bytes apart.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], 8);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04937E, 0x049384);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[2] += 480;
    RC_LABEL(0x049384);
    RC_DBRA(0, 0x049384, 0x049350);
}

}  // namespace vxm_s09

// D1 := 0x0040, then as rc_fade_map_top_add.
RC_ROUTINE(0x049386, rc_fade_map_top_add40) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0040);
    RC_TAIL(0, rc_fade_map_top_add);
}

// Entries 31, 30, ..., 32 - n += D1.w. Changes D0.w and A1.
RC_ROUTINE(0x04938A, rc_fade_map_top_add) {
    step_size_into_d0();
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[0] + 64;                              // past entry 31
    RC_BRA_FWD(0x049394, 0x049398);
    RC_LABEL(0x049396);
    RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2));                                           // ADD.W D1,-(A1)
    CPU.a[1] -= 2; add_w_m(CPU.a[1], CPU.d[1]);
    RC_LABEL(0x049398);
    RC_DBRA(0, 0x049398, 0x049396);
    RC_RTS();
}

// D1 := 0x0040, then as rc_fade_map_low_sub.
RC_ROUTINE(0x0493A0, rc_fade_map_low_sub40) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0040);
    RC_TAIL(0, rc_fade_map_low_sub);
}

// Entries 1, 2, ..., n - 1 -= D1.w. Changes D0.w and A1.
RC_ROUTINE(0x0493A4, rc_fade_map_low_sub) {
    step_size_into_d0();
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 1);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[0] + 2;
    RC_BRA_FWD(0x0493B2, 0x0493B6);
    RC_LABEL(0x0493B4);
    RC_CYC(vxm_t_alu_to_mem(EA_POSTINC, 2));                                          // SUB.W D1,(A1)+
    sub_w_m(CPU.a[1], CPU.d[1]); CPU.a[1] += 2;
    RC_LABEL(0x0493B6);
    RC_DBRA(0, 0x0493B6, 0x0493B4);
    RC_RTS();
}

// Entries 0, 1, ..., n - 1 -= 0x0100 (D1 := 0x0100). Changes D0.w, D1.w and A1.
RC_ROUTINE(0x0495F2, rc_fade_map_sub100) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0100);
    step_size_into_d0();
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];                          // MOVEA.L A0,A1
    RC_BRA_FWD(0x049602, 0x049606);
    RC_LABEL(0x049604);
    RC_CYC(vxm_t_alu_to_mem(EA_POSTINC, 2));
    sub_w_m(CPU.a[1], CPU.d[1]); CPU.a[1] += 2;
    RC_LABEL(0x049606);
    RC_DBRA(0, 0x049606, 0x049604);
    RC_RTS();
}

// Type 0x08: the range at source + 2 remapped in place. Changes D0-D5, A1, A2.
RC_ROUTINE(0x04951E, rc_fade_step_08) {
    RC_BSR(0x049522, rc_fade_pace_gate);
    range_from_a2();
    RC_BSR(0x049528, rc_palette_mark_dirty);
    buffer_at_range();
    in_place();
    count_and_counter();
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}

// Type 0x24: as type 0x08 (the loaders leave the buffer alone while it runs).
RC_ROUTINE(0x049546, rc_fade_step_24) {
    RC_BSR(0x04954A, rc_fade_pace_gate);
    range_from_a2();
    RC_BSR(0x049550, rc_palette_mark_dirty);
    buffer_at_range();
    in_place();
    count_and_counter();
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}

namespace {

// Types 0x10, 0x14 and 0x28, once the range is marked and A1 set: D4 := 8 for a range from
// group 2 on (its source blocks lie 512 bytes apart), else 0; A2 := the source address.
//   MOVEQ #0,D4 ; CMPI.W #$800,D0 ; BCS.S + ; MOVEQ #8,D4 ; +: MOVEA.L (A2),A2
inline void source_stride() {
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0800);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {
        RC_CYC(VXM_T_MOVEQ); moveq(4, 8);
    }
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); CPU.a[2] = RL(CPU.a[2]);
}

}  // namespace

// Type 0x10, in from black: the n top entries rise by one unit, then the copy.
RC_ROUTINE(0x049566, rc_fade_step_10) {
    RC_BSR(0x04956A, rc_fade_pace_gate);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0100);
    RC_BSR(0x049570, rc_fade_map_top_add);
    range_from_a2();
    RC_BSR(0x049576, rc_palette_mark_dirty);
    buffer_at_range();
    source_stride();
    count_and_counter();
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}

// Type 0x28: entries 1 to n - 1 fall by one unit, M[0] untouched, then the copy.
RC_ROUTINE(0x049596, rc_fade_step_28) {
    RC_BSR(0x04959A, rc_fade_pace_gate);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0100);
    RC_BSR(0x0495A0, rc_fade_map_low_sub);
    range_from_a2();
    RC_BSR(0x0495A6, rc_palette_mark_dirty);
    buffer_at_range();
    source_stride();
    count_and_counter();
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}

// Type 0x14, in from white: entries 0 to n - 1 fall by one unit, then the copy.
RC_ROUTINE(0x0495C6, rc_fade_step_14) {
    RC_BSR(0x0495CA, rc_fade_pace_gate);
    RC_BSR(0x0495CC, rc_fade_map_sub100);
    range_from_a2();
    RC_BSR(0x0495D2, rc_palette_mark_dirty);
    buffer_at_range();
    source_stride();
    count_and_counter();
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}
