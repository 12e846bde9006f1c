// The sprite list and the two staging lists: every sprite the game shows reaches the
// board through these adders, the staging flushes and the finish that parks what a pass
// left unused.
//
// A sprite comes from the first 16 bytes of its record (SpriteHead: status, attribute,
// code, x, y, size, display offsets x and y, positions in 1/64 pixel) or from five
// registers. The pixel coordinate written is bits 6-15 of the 16-bit sum of position
// and offset, a 10-bit two's-complement value for the board. Staging entries keep the
// record's own units and are converted when their list is flushed, at two fixed points
// of slot 55's object pass; entries staged after that are dropped at the next reset.
//
// Every writer asks the capacity guard (s08_sprite_guard.h) before it writes an entry.
#include <algorithm>
#include <bit>
#include <cstring>

#include "s08_sprite_adders.h"
#include "s08_sprite_guard.h"
#include "s08_sprite_park.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_spin.h"
#include "vxm_stepped_turns.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Sprite RAM's first address and the pages of sprite RAM and work RAM.
constexpr uint32_t SPRITE_PAGE = VXM_SPRITE_RAM_FIRST >> 16, WORK_PAGE = VXM_WORK_RAM_FIRST >> 16;
constexpr uint32_t STAGED_ENTRY = 0x8000;   // flag word of a staging entry; bit 15 clear ends a list
constexpr uint32_t PARKED_XY = 0x02A002A0;  // x = y = 672, read by the board as -352: off the picture
constexpr uint32_t PARKED_SIZE = 0x0101;    // 16 x 16
constexpr uint32_t PIXEL_MASK = 0x03FF;
constexpr uint32_t FINISH_END = 0x3FF0;     // the finish parks up to index 1022 of the bank

// Forced inline: these sequences sit in the most used routines of the library, and as
// calls their register arguments would be reloaded after every bus write. Their flags
// are dead (the next instruction that tests any is the caller's last MOVE or a TST)
// except the extend flag, which the shift leaves.
#define S08_SEQ inline __attribute__((always_inline))

// Bytes copied unchanged from one plain page to another, as one block.
template <int N>
struct RamBytes {
    vxm_bus_detail::RamByte b[N];
};
template <int N>
S08_SEQ void copy_bytes(vxm_bus_detail::RamByte* to, const vxm_bus_detail::RamByte* from) {
    *reinterpret_cast<RamBytes<N>*>(to) = *reinterpret_cast<const RamBytes<N>*>(from);
}

// MOVE.L (An)+,(A0)+: the attribute and code long of a SpriteHead (read through `src`,
// A1 or A6) into entry +0; with no room nothing is written and A0 stays.
S08_SEQ void head_attr_code(uint32_t& a0, uint32_t& src, bool room) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    const uint32_t v = RL(src);
    src += 4;
    if (room) {
        move_l_m_nf(a0, v);
        a0 += 4;
    }
}

// The position part of an entry built from a SpriteHead, read through `src` from the
// record's x: D0 := (x, y) plus (off_x, off_y), each half a 16-bit sum, shifted right
// by 6; the size word is copied to entry +8 on the way (A0 at entry +4). `src` ends 10
// bytes on.
//   MOVE.L (An)+,D0 ; MOVE.W (An)+,4(A0) ; SWAP D0 ; ADD.W (An)+,D0 ; SWAP D0 ;
//   ADD.W (An)+,D0 ; LSR.L #6,D0
S08_SEQ void head_position(uint32_t a0, uint32_t& src, bool room) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, RL(src)); src += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    { const uint32_t v = RW(src); src += 2; if (room) move_w_m_nf(a0 + 4, v); }
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(src)); src += 2;
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, RW(src)); src += 2;
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
}

// MOVE.L A0,(xxx).L into a list pointer, left alone when the entry was not written.
S08_SEQ void store_pointer(uint32_t var, uint32_t a0, bool room) {
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) WL(var, a0);
    tst_l(a0);
}

// A staging entry and its end word, 18 bytes at `a0`, where they can be written as plain
// sprite RAM (no write watch installed, the work RAM's variables plain too): the host
// address of the entry, else null. Without room nothing is written, and the entry's
// place does not matter.
S08_SEQ vxm_bus_detail::RamByte* staging_entry_in_page(uint32_t a0, bool room) {
    using namespace vxm_bus_detail;
    uint8_t* bank = vxm_one_step_page(SPRITE_PAGE);
    if (!bank || !vxm_one_step_page(WORK_PAGE)) return nullptr;
    if (room && ((a0 & 1) || a0 < VXM_SPRITE_RAM_FIRST || a0 - VXM_SPRITE_RAM_FIRST > VXM_SPRITE_RAM_SIZE - 18)) return nullptr;
    return ram(bank) + (a0 & 0xFFFF);
}

// The pointer's store at the end of an adder, into work RAM (the list variables lie
// there), and its flags: MOVE.L A0,(ptr).L.
S08_SEQ void store_pointer_in_page(uint32_t var, uint32_t a0, bool room) {
    using namespace vxm_bus_detail;
    if (room) ram_put32(ram(vxm_bus_write_page[WORK_PAGE]) + (var & 0xFFFF), a0);
    tst_l(a0);
}

// staging_add_obj below where the record's bytes +2..+15 lie in work RAM and the entry
// in plain sprite RAM: the record is read and the entry written through one lookup
// each, the registers kept in host registers. The record cannot meet the entry, and
// the pointer's store comes after every read of the record, as on the 68000.
S08_SEQ bool staging_add_obj_in_pages(uint32_t ptr_var, uint32_t list) {
    using namespace vxm_bus_detail;
    const uint32_t head = CPU.a[6];
    if ((head & 1) || head < VXM_WORK_RAM_FIRST || head - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 16) return false;
    const uint32_t a0 = ram_be32(ram(vxm_work_ram) + (ptr_var & 0xFFFF));
    const bool room = vxm_staging_list_room(a0, list);
    RamByte* e = staging_entry_in_page(a0, room);
    if (!e) return false;
    const RamByte* h = ram(vxm_work_ram) + (head & 0xFFFF);
    // MOVEA.L, LEA, MOVE.W #, three MOVE.L (A1)+,(A0)+, MOVE.W (A1)+,(A0)+, CLR.W and
    // the pointer's MOVE.L. Flags dropped for speed: the pointer's store sets N, Z, V
    // and C again, and none of them touches X.
    vxm_one_step_charge(vxm_t_move(EA_ABSL, EA_AN, 4) + vxm_t_lea(EA_D16) + vxm_t_move(EA_IMM, EA_POSTINC, 2) +
                            3 * vxm_t_move(EA_POSTINC, EA_POSTINC, 4) + vxm_t_move(EA_POSTINC, EA_POSTINC, 2) +
                            vxm_t_clr(EA_IND, 2) + vxm_t_move(EA_AN, EA_ABSL, 4),
                        0, 0, 9);   // the nine instructions
    uint32_t next = a0;
    if (room) {
        ram_put16(e, STAGED_ENTRY);
        ram_put32(e + 2, ram_be32(h + 2));
        ram_put32(e + 6, ram_be32(h + 6));
        ram_put32(e + 10, ram_be32(h + 10));
        ram_put16(e + 14, ram_be16(h + 14));
        ram_put16(e + 16, 0);
        next += 16;
    }
    store_pointer_in_page(ptr_var, next, room);
    CPU.a[0] = next;
    CPU.a[1] = head + 16;
    return true;
}

// rc_staging_a_add_obj and rc_staging_b_add_obj: the flag word, then the record's bytes
// +2..+15 unchanged; the end word after the entry. A0 = the new pointer, A1 = A6 + 16.
//   MOVEA.L (ptr).L,A0 ; LEA 2(A6),A1 ; MOVE.W #$8000,(A0)+ ; MOVE.L (A1)+,(A0)+ x 3 ;
//   MOVE.W (A1)+,(A0)+ ; CLR.W (A0) ; MOVE.L A0,(ptr).L ; RTS
inline void staging_add_obj(uint32_t ptr_var, uint32_t list) {
    if (staging_add_obj_in_pages(ptr_var, list)) return;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(ptr_var));
    const bool room = vxm_staging_list_room(CPU.a[0], list);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) WW(CPU.a[0], STAGED_ENTRY);
    tst_w(STAGED_ENTRY);
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[1]);
        CPU.a[1] += 4;
        if (room) WL(CPU.a[0] + 2 + 4 * i, v);
        tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) move_w_m(CPU.a[0] + 14, v); else tst_w(v); }
    if (room) CPU.a[0] += 16;
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) move_w_m(CPU.a[0], 0); else tst_w(0);
    store_pointer(ptr_var, CPU.a[0], room);
}

// rc_staging_a_add_regs and rc_staging_b_add_regs: the flag word, D1.w-D5.w (attribute,
// code, x and y in 1/64 pixel, size), a zero offset long; the end word after the entry.
// D0 := 0; A0 and D1-D5 kept.
//   MOVE.L A0,-(A7) ; MOVEA.L (ptr).L,A0 ; MOVE.W #$8000,(A0)+ ; MOVE.W D1,(A0)+ ...
//   MOVE.W D5,(A0)+ ; MOVEQ #0,D0 ; MOVE.L D0,(A0)+ ; MOVE.W D0,(A0) ;
//   MOVE.L A0,(ptr).L ; MOVEA.L (A7)+,A0 ; RTS
// staging_add_regs below where A0's push lies in plain work RAM, apart from the list
// variable, and the entry in plain sprite RAM: the pop then reads back the A0 that was
// pushed, and only the push, the entry, the pointer, D0, the flags and the cycles
// change.
S08_SEQ bool staging_add_regs_in_pages(uint32_t ptr_var, uint32_t list) {
    using namespace vxm_bus_detail;
    const uint32_t slot = CPU.a[7] - 4;
    if ((slot & 1) || slot < VXM_WORK_RAM_FIRST || slot - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 4) return false;
    if (slot + 4 > ptr_var && slot < ptr_var + 4) return false;
    const uint32_t a0 = ram_be32(ram(vxm_work_ram) + (ptr_var & 0xFFFF));
    const bool room = vxm_staging_list_room(a0, list);
    RamByte* e = staging_entry_in_page(a0, room);
    if (!e) return false;
    // MOVE.L A0,-(A7), MOVEA.L, MOVE.W #, five MOVE.W Dn,(A0)+, MOVEQ, MOVE.L, MOVE.W,
    // the pointer's MOVE.L and MOVEA.L (A7)+,A0. Flags dropped for speed: the pointer's
    // store sets N, Z, V and C again, and none of them touches X.
    vxm_one_step_charge(vxm_t_move(EA_AN, EA_PREDEC, 4) + vxm_t_move(EA_ABSL, EA_AN, 4) +
                            vxm_t_move(EA_IMM, EA_POSTINC, 2) + 5 * vxm_t_move(EA_DN, EA_POSTINC, 2) + VXM_T_MOVEQ +
                            vxm_t_move(EA_DN, EA_POSTINC, 4) + vxm_t_move(EA_DN, EA_IND, 2) +
                            vxm_t_move(EA_AN, EA_ABSL, 4) + vxm_t_move(EA_POSTINC, EA_AN, 4),
                        0, 0, 14);   // the fourteen instructions
    ram_put32(ram(vxm_bus_write_page[WORK_PAGE]) + (slot & 0xFFFF), CPU.a[0]);
    uint32_t next = a0;
    if (room) {
        ram_put16(e, STAGED_ENTRY);
        ram_put16(e + 2, CPU.d[1]);
        ram_put16(e + 4, CPU.d[2]);
        ram_put16(e + 6, CPU.d[3]);
        ram_put16(e + 8, CPU.d[4]);
        ram_put16(e + 10, CPU.d[5]);
        ram_put32(e + 12, 0);
        ram_put16(e + 16, 0);
        next += 16;
    }
    store_pointer_in_page(ptr_var, next, room);
    CPU.d[0] = 0;
    return true;
}

inline void staging_add_regs(uint32_t ptr_var, uint32_t list) {
    if (staging_add_regs_in_pages(ptr_var, list)) return;
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(ptr_var));
    const bool room = vxm_staging_list_room(CPU.a[0], list);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) WW(CPU.a[0], STAGED_ENTRY);
    tst_w(STAGED_ENTRY);
    for (int r = 1; r <= 5; ++r) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) WW(CPU.a[0] + 2 * r, CPU.d[r]);
        tst_w(CPU.d[r]);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m(CPU.a[0] + 12, 0); else tst_l(0);
    if (room) CPU.a[0] += 16;
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); if (room) move_w_m(CPU.a[0], 0); else tst_w(0);
    store_pointer(ptr_var, CPU.a[0], room);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;
}

// The start of a flush: A6 := the list, A0 := w_sprite_ptr, D6.w := the pixel mask.
//   LEA (list).L,A6 ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.W #$03FF,D6
inline void flush_start(uint32_t list) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, list);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, PIXEL_MASK);
}

// TST.W (A6)+: the flag word of the next staging entry; the caller's BPL ends the copy.
inline void flush_flag() {
    RC_CYC(vxm_t_tst(EA_POSTINC, 2));
    const uint32_t v = RW(CPU.a[6]);
    CPU.a[6] += 2;
    tst_w(v);
}

// One staging entry into the sprite list at A0, converted as rc_sprite_add_obj does.
// With the bank full nothing is written and A0 stays.
//   MOVE.L (A6)+,(A0)+ ; head_position ; AND.W D6,D0 ; MOVE.L D0,(A0)+ ; ADDQ.L #8,A0
S08_SEQ void flush_copy() {
    uint32_t a0 = CPU.a[0], a6 = CPU.a[6];
    const uint32_t& d0 = CPU.d[0];
    const bool room = vxm_sprite_list_room(a0);
    head_attr_code(a0, a6, room);
    head_position(a0, a6, room);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w_nf(0, CPU.d[6]);
    // The MOVE.L's flags stand at the loop's check point, past the ADDQ to A0.
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m(a0, d0); else tst_l(d0);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) a0 += 12;
    CPU.a[0] = a0;
    CPU.a[6] = a6;
}

// One whole turn of a flush's loop: five entries, each behind its flag test (the first
// test's branch a .W, the others .S), and the BRA back, the turn's check point.
constexpr uint64_t kFlushCopy = vxm_t_move(EA_POSTINC, EA_POSTINC, 4) + vxm_t_move(EA_POSTINC, EA_DN, 4) +
                                vxm_t_move(EA_POSTINC, EA_D16, 2) + 2 * VXM_T_SWAP + 2 * vxm_t_alu_to_dn(EA_POSTINC, 2) +
                                vxm_t_shift(4, 6) + vxm_t_alu_to_dn(EA_DN, 2) + vxm_t_move(EA_DN, EA_POSTINC, 4) +
                                vxm_t_addq(EA_AN, 4);
constexpr uint64_t kFlushTurn = 5 * (vxm_t_tst(EA_POSTINC, 2) + kFlushCopy) + VXM_T_BCCW_NOT_TAKEN +
                                4 * VXM_T_BCCS_NOT_TAKEN + VXM_T_BRA;
constexpr uint32_t kFlushTurnBytes = 5 * 16;
constexpr uint32_t kFlushTurnInsns = 5 * 13 + 1;

// A flush from A6 on, at the loop's head: its whole turns where none of their check
// points can reach the cycle limit (nothing but the flush runs until the last of them),
// and the turn with the flag word that ends the copy, which has no check point. Their
// entries are copied together, where the staging entries read and the sprite entries
// written lie apart inside sprite RAM (no write can change a later read). The flags are
// those the turns written out leave: N and Z of the ending flag word's TST, or of the
// last entry's MOVE.L where the turns stop before the end, V and C clear, X from the
// last entry's shift. Nothing is done while a write watch is installed or
// routine entries are traced; the rest of the list, from a turn whose check point can
// reach the limit, runs as written. True when the end was reached: A6 then stands past
// the ending flag word, and only the pointer's store and the RTS are left.
template <uint32_t From, uint32_t To>
S08_SEQ bool flush_in_one_step() {
    using namespace vxm_bus_detail;
    CpuState& c = CPU;
    uint8_t* bank = vxm_one_step_page(SPRITE_PAGE);
    if (c.trace_enabled || !bank) return false;
    const uint32_t a6 = c.a[6], a0 = c.a[0];
    const uint32_t src = a6 - VXM_SPRITE_RAM_FIRST, dst = a0 - VXM_SPRITE_RAM_FIRST;
    if ((a6 & 1) || (a0 & 1) || src >= VXM_SPRITE_RAM_SIZE || dst >= VXM_SPRITE_RAM_SIZE) return false;
    const uint64_t most = vxm_one_step_turns(kFlushTurn);
    const RamByte* list = ram(vxm_sprite_ram) + src;
    // Whole turns, then the position of the ending flag in the turn after them.
    uint32_t n = 0, left = 0;
    bool ended = false;
    while (src + kFlushTurnBytes * (n + 1) <= VXM_SPRITE_RAM_SIZE) {
        const RamByte* t = list + kFlushTurnBytes * n;
        for (left = 0; left < 5 && (ram_be16(t + 16 * left) & STAGED_ENTRY); ++left) {
        }
        if (left < 5) {
            ended = true;
            break;
        }
        if (n == most) break;
        ++n;
    }
    if (!ended) left = 0;
    const uint32_t copied = 5 * n + left;
    if (!ended && n == 0) return false;
    const uint32_t read = 16 * copied + (ended ? 2 : 0), written = 16 * copied;
    if (dst < src + read && src < dst + written) return false;
    const uint32_t limit = vxm_sprite_list_limit();
    const uint32_t and_mask = 0xFFFF0000u | (c.d[6] & 0xFFFF);
    uint32_t ptr = a0, sum = 0;
    RamByte* e = ram(bank) + dst;
    for (uint32_t k = 0; k < copied; ++k) {
        const RamByte* h = list + 16 * k;
        const uint32_t x = (ram_be16(h + 6) + ram_be16(h + 12)) & 0xFFFF;
        const uint32_t y = (ram_be16(h + 8) + ram_be16(h + 14)) & 0xFFFF;
        sum = x << 16 | y;
        if (ptr < limit) {
            copy_bytes<4>(e, h + 2);
            ram_put32(e + 4, (sum >> 6) & and_mask);
            copy_bytes<2>(e + 8, h + 10);
            e += 16;
            ptr += 16;
        }
    }
    if (copied) {
        // The last entry's position as its LSR.L and AND.W leave D0, X with it.
        move_l_nf(0, sum);
        lsr_l(0, 6);
        and_w_nf(0, c.d[6]);
    }
    c.a[0] = ptr;
    c.a[6] = a6 + read;
    if (ended) tst_w(ram_be16(list + 16 * copied)); else tst_l(c.d[0]);
    // The entries of the last turn before the ending flag: a TST.W and the BPL not
    // taken (a .W at the turn's first), then the copy; the ending flag's TST.W and
    // its BPL taken.
    uint64_t cycles = kFlushTurn * n;
    uint32_t insns = kFlushTurnInsns * n;
    if (ended) {
        cycles += left * (vxm_t_tst(EA_POSTINC, 2) + VXM_T_BCCS_NOT_TAKEN + kFlushCopy) +
                  (left ? VXM_T_BCCW_NOT_TAKEN - VXM_T_BCCS_NOT_TAKEN : 0) + vxm_t_tst(EA_POSTINC, 2) +
                  VXM_T_BCC_TAKEN;
        insns += 13 * left + 2;
    }
    vxm_one_step_charge(cycles, n, rc_back_from<From, To>(), insns);   // as the instructions written out count
    return ended;
}

// Where an adder's page path applies, its RTS is passed with it where the return address
// lies in work RAM (where the stack is): read there after the adder's stores, as the
// 68000 reads it, and charged with the adder's instructions.
S08_SEQ bool return_in_page() {
    const uint32_t sp = CPU.a[7];
    return !(sp & 1) && sp - VXM_WORK_RAM_FIRST <= VXM_WORK_RAM_SIZE - 4;
}
S08_SEQ void rts_in_page() {
    using namespace vxm_bus_detail;
    const uint32_t sp = CPU.a[7];
    const uint32_t ret = ram_be32(ram(vxm_work_ram) + (sp & 0xFFFF));
    CPU.a[7] = sp + 4;
    vxm_rts(ret);
}

// rc_sprite_add_obj below, where the SpriteHead's bytes +2..+15 lie in work RAM (where
// the game keeps every record it draws) and the entry's 10 bytes at an even
// w_sprite_ptr inside plain sprite RAM (the list variables in plain work RAM): the
// record and the entry are each looked up once, and as they cannot meet, the reads and
// writes need not keep their order. Where any
// condition fails (every time while a write watch is installed) nothing is done and the
// routine runs instruction by instruction. `call_cycles` and `call_insns`, charged with
// the routine's own, are those of a call and return passed with it.
S08_SEQ bool add_obj_in_pages(uint64_t call_cycles = 0, uint64_t call_insns = 0) {
    using namespace vxm_bus_detail;
    const uint32_t head = CPU.a[6];
    uint8_t* bank = vxm_one_step_page(SPRITE_PAGE);
    uint8_t* work = vxm_one_step_page(WORK_PAGE);
    if (!bank || !work || (head & 1) || head - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 16) return false;
    const uint32_t a0 = RL(w_sprite_ptr);
    if ((a0 & 1) || a0 - VXM_SPRITE_RAM_FIRST > VXM_SPRITE_RAM_SIZE - 10) return false;
    const RamByte* h = ram(vxm_work_ram) + (head & 0xFFFF);
    // The instructions' costs, the flags dropped for speed as on the path below.
    vxm_one_step_charge(vxm_t_move(EA_ABSL, EA_AN, 4) + vxm_t_lea(EA_D16) + vxm_t_move(EA_POSTINC, EA_POSTINC, 4) +
                            vxm_t_move(EA_POSTINC, EA_DN, 4) + vxm_t_move(EA_POSTINC, EA_D16, 2) + 2 * VXM_T_SWAP +
                            2 * vxm_t_alu_to_dn(EA_POSTINC, 2) + vxm_t_shift(4, 6) + vxm_t_andi(EA_DN, 2) +
                            vxm_t_move(EA_DN, EA_POSTINC, 4) + 4 + vxm_t_move(EA_AN, EA_ABSL, 4) + call_cycles,
                        0, 0, 14 + call_insns);   // the fourteen instructions before the RTS
    const bool room = vxm_sprite_list_room(a0);
    // (x + off_x, y + off_y), each a 16-bit sum (the two added side by side in one long,
    // no carry crossing from y into x), then LSR.L #6 and the x bits ANDed off.
    const uint32_t xy = ram_be32(h + 6), off = ram_be32(h + 12);
    move_l_nf(0, ((xy & 0x7FFF7FFF) + (off & 0x7FFF7FFF)) ^ ((xy ^ off) & 0x80008000));
    lsr_l(0, 6);
    andi_w_nf(0, PIXEL_MASK);
    const uint32_t d0 = CPU.d[0];
    uint32_t next = a0;
    if (room) {
        RamByte* e = ram(bank) + (a0 & 0xFFFF);
        copy_bytes<4>(e, h + 2);
        ram_put32(e + 4, d0);
        copy_bytes<2>(e + 8, h + 10);
        next += 16;
        ram_put32(ram(work) + (w_sprite_ptr & 0xFFFF), next);
    }
    tst_l(next);
    CPU.a[0] = next;
    CPU.a[1] = head + 16;
    return true;
}

// The host bytes of an entry's first `bytes` bytes at `a0` where the adder may store
// them straight into one plain page, looked up once for its stores: an even pointer
// (the bus serves an odd one at the even address below) and the bytes inside the page;
// else null, and the stores go through the bus (every one while a write watch is
// installed, no page being plain then). Between the stores nothing can remap a page.
S08_SEQ vxm_bus_detail::RamByte* entry_in_page(uint32_t a0, uint32_t bytes) {
    using namespace vxm_bus_detail;
    uint8_t* p = vxm_bus_write_page[wide_page(a0)];
    if (!p || (a0 & 1) || (a0 & 0xFFFF) > 0x10000 - bytes) return nullptr;
    return ram(p) + (a0 & 0xFFFF);
}
// A word of the entry at `a0`: into its page where `e` holds its host bytes, else through
// the bus. The moves' flags are dead (see the callers).
S08_SEQ void entry_put_w(vxm_bus_detail::RamByte* e, uint32_t a0, uint32_t at, uint32_t v) {
    if (e) vxm_bus_detail::ram_put16(e + at, v);
    else move_w_m_nf(a0 + at, v);
}

// The host bytes of a SpriteHead at `head` (A6) where the adder may read its bytes
// +2..+15 straight from one page that reads plain, looked up once: an even A6 (the bus
// serves an odd address at the even one below) and the record inside the page; else
// null, and the reads go through the bus.
S08_SEQ const vxm_bus_detail::RamByte* head_in_page(uint32_t head) {
    using namespace vxm_bus_detail;
    const uint8_t* p = vxm_bus_read_page[wide_page(head)];
    if (!p || (head & 1) || (head & 0xFFFF) > 0x10000 - 16) return nullptr;
    return ram(p) + (head & 0xFFFF);
}

// rc_sprite_add_obj's moves from MOVE.L (A1)+,(A0)+ to the ADDQ, with the record's bytes
// at `h` (its +0) and the entry's at `e`, room in the list: the reads and the stores in
// the order of the instructions, so that a record and an entry that meet read and write
// each other's bytes as on the 68000. The moves' flags are dead as in head_position.
S08_SEQ void add_obj_moves_in_pages(const vxm_bus_detail::RamByte* h, vxm_bus_detail::RamByte* e) {
    using namespace vxm_bus_detail;
    // The two moves from memory to memory copy their bytes unchanged, as one block each.
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); copy_bytes<4>(e, h + 2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, ram_be32(h + 6));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); copy_bytes<2>(e + 8, h + 10);
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, ram_be16(h + 12));
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w_nf(0, ram_be16(h + 14));
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(0, PIXEL_MASK);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); ram_put32(e + 4, CPU.d[0]);
    RC_CYC(4);   // ADDQ.W #8,A0, as the game counts it
}

// rc_sprite_add_obj from MOVE.L (A1)+,(A0)+ on, through the bus, A0 = `a0` and A1 = A6 + 2
// in hand.
[[gnu::noinline]] void add_obj_rest_through_bus(uint32_t a0, bool room) {
    const uint32_t& d0 = CPU.d[0];
    uint32_t a1 = CPU.a[6] + 2;
    head_attr_code(a0, a1, room);
    head_position(a0, a1, room);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(0, PIXEL_MASK);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m_nf(a0, d0);
    RC_CYC(4); if (room) a0 += 12;
    store_pointer(w_sprite_ptr, a0, room);
    CPU.a[0] = a0;
    CPU.a[1] = a1;
}

// rc_sprite_add_obj instruction by instruction, up to its RTS. Where the entry's bytes
// lie in a plain page, the record's in one that reads plain and the list pointer's page
// is plain, each page is looked up once for its accesses: with no call left on that
// way, the registers, the flags and the cycle count stay in host registers through the
// routine. Else (a full list among them) every access from the record's first through
// the bus.
S08_SEQ void add_obj_written_out() {
    using namespace vxm_bus_detail;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));
    const uint32_t a0 = RL(w_sprite_ptr);
    const bool room = vxm_sprite_list_room(a0);
    RC_CYC(vxm_t_lea(EA_D16));
    RamByte* e = room ? entry_in_page(a0, 10) : nullptr;
    const RamByte* h = e ? head_in_page(CPU.a[6]) : nullptr;
    uint8_t* work = vxm_bus_write_page[WORK_PAGE];
    if (!h || !work) {
        add_obj_rest_through_bus(a0, room);
        return;
    }
    add_obj_moves_in_pages(h, e);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); store_pointer_in_page(w_sprite_ptr, a0 + 16, true);
    CPU.a[0] = a0 + 16;
    CPU.a[1] = CPU.a[6] + 16;
}

}  // namespace

// Appends the SpriteHead at A6 as one SpriteEntry at w_sprite_ptr. Leaves A0 = the new
// pointer, A1 = A6 + 16, D0 = the position long written; nothing else changes. It
// costs 164 cycles before its RTS, the figure the costs of its many callers are built
// on: the game's count takes the word-sized ADDQ on A0 at 4 cycles, 4 under the table.
//   MOVEA.L (w_sprite_ptr).L,A0 ; LEA 2(A6),A1 ; MOVE.L (A1)+,(A0)+ ; head_position ;
//   ANDI.W #$03FF,D0 ; MOVE.L D0,(A0)+ ; ADDQ.W #8,A0 ; MOVE.L A0,(w_sprite_ptr).L ; RTS
RC_ROUTINE(0x05A7B0, rc_sprite_add_obj) {
    // The switch asked first, as in rc_sprite_add_regs below.
    if (vxm_shortcuts_on() && return_in_page() && add_obj_in_pages(VXM_T_RTS, 1)) {
        RC_LEAVES_ROUTINE();
        rts_in_page();
        return;
    }
    add_obj_written_out();
    RC_RTS();
}

namespace {

// rc_sprite_add_regs below, where the MOVEM's 12 bytes below A7 lie in plain work RAM,
// apart from the two list variables (the 68000 reads them after the push), and the
// entry's 10 bytes at an even w_sprite_ptr in plain sprite RAM. The entry cannot meet
// the push, so the pop reads back what the push wrote: D3, D4 and A0 come out as they
// went in, and only the flags, the cycles and the memory change. Where any condition
// fails (every time while a write watch is installed, no page being plain then) nothing
// is done and the routine runs instruction by instruction.
// The memory and register effects of that path, nothing charged, with A7 = `sp` on entry
// (the return address's slot); false (nothing done) where it does not apply.
S08_SEQ bool add_regs_effects_in_pages(uint32_t sp) {
    using namespace vxm_bus_detail;
    const uint32_t low = sp - 12;
    uint8_t* bank = vxm_one_step_page(SPRITE_PAGE);
    uint8_t* work = vxm_one_step_page(WORK_PAGE);
    if (!bank || !work || (low & 1) || low - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 12) return false;
    // The list variables (w_sprite_base, then w_sprite_ptr) against the push.
    if (low < w_sprite_ptr + 4 && w_sprite_base < low + 12) return false;
    const uint32_t a0 = RL(w_sprite_ptr);
    if ((a0 & 1) || a0 - VXM_SPRITE_RAM_FIRST > VXM_SPRITE_RAM_SIZE - 10) return false;
    const uint32_t d3 = CPU.d[3], d4 = CPU.d[4];
    RamByte* s = ram(work) + (low & 0xFFFF);
    ram_put32(s, d3);
    ram_put32(s + 4, d4);
    ram_put32(s + 8, CPU.a[0]);
    const bool room = vxm_sprite_list_room(a0);
    // The shifts to pixels, the second's X the one the 68000 leaves; the pop gives D3
    // and D4 back as they were pushed, which nothing between can have changed (the entry
    // and the pointer lie apart from the push).
    lsr_w(4, 6);
    uint32_t next = a0;
    if (room) {
        vxm_add_regs_entry_put(ram(bank) + (a0 & 0xFFFF), (d3 & 0xFFFF) >> 6, (d4 & 0xFFFF) >> 6);
        next += 16;
        ram_put32(ram(work) + (w_sprite_ptr & 0xFFFF), next);
    }
    tst_l(next);
    CPU.d[3] = d3;
    CPU.d[4] = d4;
    return true;
}

S08_SEQ bool add_regs_in_pages(uint64_t rts_cycles, uint64_t rts_insns) {
    if (!add_regs_effects_in_pages(CPU.a[7])) return false;
    // MOVEM.L D3-D4/A0,-(A7), MOVEA.L, the five word moves and the two shifts, ADDQ,
    // the pointer's MOVE.L and MOVEM.L (A7)+,D3-D4/A0; flags dropped for speed as below.
    // Charged after the stores, which go to plain pages that no writer reads the count of.
    vxm_one_step_charge(VXM_ADD_REGS_CYCLES + rts_cycles, 0, 0, VXM_ADD_REGS_INSNS + rts_insns);   // the twelve instructions before the RTS, and the RTS
    return true;
}

// The register adder's moves and shifts, A0 at the entry, its stores into `e` as
// entry_put_w makes them; nothing stored without room. The second shift's X is the one
// the 68000 leaves: nothing after it changes X.
S08_SEQ void add_regs_moves(vxm_bus_detail::RamByte* e, bool room) {
    const uint32_t a0 = CPU.a[0];
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) entry_put_w(e, a0, 0, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) entry_put_w(e, a0, 2, CPU.d[2]);
    RC_CYC(vxm_t_shift(2, 6)); lsr_w_nf(3, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) entry_put_w(e, a0, 4, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(4, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) entry_put_w(e, a0, 6, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) entry_put_w(e, a0, 8, CPU.d[5]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) CPU.a[0] += 16;
}

// rc_sprite_add_regs from its moves on, through the bus, A0 at the entry.
[[gnu::noinline]] void add_regs_rest_through_bus(bool room) {
    add_regs_moves(nullptr, room);
    store_pointer(w_sprite_ptr, CPU.a[0], room);
    RC_MOVEM_POP_L(0x0118);
}
// rc_sprite_add_regs instruction by instruction through the bus, up to its RTS.
[[gnu::noinline]] void add_regs_through_bus() {
    RC_MOVEM_PUSH_L(0x0118);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    add_regs_rest_through_bus(vxm_sprite_list_room(CPU.a[0]));
}

// rc_sprite_add_regs instruction by instruction, up to its RTS. Where the MOVEM's 12
// bytes lie in one plain page (the stack's do), the list pointer's page is plain and the
// entry's ten bytes lie in a plain page, each page is looked up once for its accesses
// and every access goes straight into it, in the instructions' order (the pop reads
// back what lies there then): with no call left on that way, the registers, the flags
// and the cycle count stay in host registers through the routine. Else (a full list
// among them) the bus serves the accesses from the first that cannot.
S08_SEQ void add_regs_written_out() {
    using namespace vxm_bus_detail;
    const uint32_t low = CPU.a[7] - 12;
    uint8_t* stack = vxm_bus_write_page[wide_page(low)];
    uint8_t* work = vxm_bus_write_page[WORK_PAGE];
    if (!stack || stack != vxm_bus_read_page[wide_page(low)] || (low & 1) || (low & 0xFFFF) > 0x10000 - 12 ||
        !work) {
        add_regs_through_bus();
        return;
    }
    RamByte* s = ram(stack) + (low & 0xFFFF);
    // MOVEM.L D3-D4/A0,-(A7): D3 lowest.
    RC_CYC(vxm_t_movem_to_mem(EA_PREDEC, 4, 3));
    ram_put32(s, CPU.d[3]);
    ram_put32(s + 4, CPU.d[4]);
    ram_put32(s + 8, CPU.a[0]);
    CPU.a[7] = low;
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RamByte* e = room ? entry_in_page(CPU.a[0], 10) : nullptr;
    if (!e) {
        add_regs_rest_through_bus(room);
        return;
    }
    add_regs_moves(e, true);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); store_pointer_in_page(w_sprite_ptr, CPU.a[0], true);
    // MOVEM.L (A7)+,D3-D4/A0
    RC_CYC(vxm_t_movem_to_reg(EA_POSTINC, 4, 3));
    CPU.d[3] = ram_be32(s);
    CPU.d[4] = ram_be32(s + 4);
    CPU.a[0] = ram_be32(s + 8);
    CPU.a[7] = low + 12;
}

}  // namespace

// Appends one SpriteEntry from registers: D1.w attribute, D2.w code, D3.w and D4.w x and
// y in 1/64 pixel (logical shifts to pixels), D5.w size; the last six bytes are not
// written. Every register kept, so callers can emit several sprites from one set.
//   MOVEM.L D3-D4/A0,-(A7) ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.W D1,(A0)+ ;
//   MOVE.W D2,(A0)+ ; LSR.W #6,D3 ; MOVE.W D3,(A0)+ ; LSR.W #6,D4 ; MOVE.W D4,(A0)+ ;
//   MOVE.W D5,(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L ;
//   MOVEM.L (A7)+,D3-D4/A0 ; RTS
RC_ROUTINE(0x05A7DC, rc_sprite_add_regs) {
    // The switch asked first: with the shortcuts off the page path's other tests are
    // made for nothing at every call.
    if (vxm_shortcuts_on() && return_in_page() && add_regs_in_pages(VXM_T_RTS, 1)) {
        RC_LEAVES_ROUTINE();
        rts_in_page();
        return;
    }
    add_regs_written_out();
    RC_RTS();
}

namespace {

// The slot at `slot` of the return address of a call made now, where the call and the
// adder's RTS can be passed with the adder's page path: in plain work RAM apart from the
// list variables (which the adder reads after the call's push), no routine entry traced
// and the shadow stack within its depth (so that its check and its warning stay the
// stepped path's). The slot's host bytes, else null.
S08_SEQ vxm_bus_detail::RamByte* call_slot_in_page(uint32_t slot) {
    using namespace vxm_bus_detail;
    const CpuState& c = CPU;
    uint8_t* work = vxm_one_step_page(WORK_PAGE);
    if (!work || c.trace_enabled || (uint32_t)c.shadow_top >= (uint32_t)VXM_SHADOW_DEPTH || (slot & 1) ||
        slot - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 4)
        return nullptr;
    if (slot < w_sprite_ptr + 4 && w_sprite_base < slot + 4) return nullptr;
    return ram(work) + (slot & 0xFFFF);
}

// What the call's push and the adder's RTS leave besides the adder's work: the return
// address in its slot (A7 back where it was), the shadow stack's entry above its top as
// the push wrote it, and the adder's entry in PC, as its entry leaves it.
S08_SEQ void call_returned(vxm_bus_detail::RamByte* s, uint32_t ret, uint32_t entry) {
    vxm_bus_detail::ram_put32(s, ret);
    CPU.shadow_stack[CPU.shadow_top] = ret;
    CPU.pc = entry;
}

}  // namespace

bool vxm_sprite_add_obj_call(uint64_t cost, uint32_t ret) {
    const uint32_t slot = CPU.a[7] - 4, head = CPU.a[6];
    vxm_bus_detail::RamByte* s = call_slot_in_page(slot);
    // The record, which the adder reads after the push, apart from the slot.
    if (!s || (slot < head + 16 && head < slot + 4)) return false;
    if (!add_obj_in_pages(cost + VXM_T_RTS, 2)) return false;
    call_returned(s, ret, 0x05A7B0);
    return true;
}

bool vxm_sprite_add_regs_call(uint64_t cost, uint32_t ret) {
    const uint32_t slot = CPU.a[7] - 4;
    vxm_bus_detail::RamByte* s = call_slot_in_page(slot);
    if (!s || !add_regs_effects_in_pages(slot)) return false;
    vxm_one_step_charge(cost + VXM_ADD_REGS_CYCLES + VXM_T_RTS, 0, 0, 1 + VXM_ADD_REGS_INSNS + 1);
    call_returned(s, ret, 0x05A7DC);
    return true;
}

namespace {

// One turn of the finish's loop below, its branch taken.
constexpr uint64_t kParkTurn = vxm_spin_turn_bcc(vxm_t_move(EA_DN, EA_D16, 4) + vxm_t_move(EA_DN, EA_D16, 2) +
                                                 vxm_t_lea(EA_D16) + vxm_t_move(EA_AN, EA_DN, 4) +
                                                 vxm_t_cmpa(EA_DN, 4));

// The finish's turns, from A0 on, whose check points cannot reach the cycle limit: every
// turn but the last ends in one, and nothing a turn does (stores into SPRITE_RAM) can
// move the limit, so those turns are charged together and their stores made at once;
// the rest, the last turn with its flags among them, run as written. Nothing is done
// in one step where the stores are not plain (a write watch must see each one) or the
// entries leave SPRITE_RAM.
void park_in_one_step() {
    using namespace vxm_bus_detail;
    const uint32_t a0 = CPU.a[0], end = CPU.d[4];
    const uint64_t fit = vxm_one_step_turns(kParkTurn);
    if ((uint64_t)a0 + 16 >= end || fit == 0) return;
    const uint64_t before_last = ((uint64_t)end - a0 + 15) / 16 - 1;
    const uint32_t n = (uint32_t)(before_last < fit ? before_last : fit);
    const uint32_t offset = a0 - VXM_SPRITE_RAM_FIRST;
    if (n == 0 || !vxm_one_step_page(SPRITE_PAGE) || (a0 & 1) || offset >= VXM_SPRITE_RAM_SIZE ||
        offset + 16 * n > VXM_SPRITE_RAM_SIZE)
        return;
    // The room test's limit: the turns from it on store nothing.
    const uint32_t limit = vxm_sprite_list_limit();
    const uint32_t stored = limit <= a0 ? 0 : (uint32_t)std::min<uint64_t>(n, ((uint64_t)limit - a0 + 15) / 16);
    // Every turn stores the same six bytes (the parked position and size), as one long
    // and one word in the bus's byte order.
    uint8_t xy_bytes[4], size_bytes[2];
    put32(xy_bytes, CPU.d[0]);
    put16(size_bytes, CPU.d[1]);
    uint32_t xy;
    uint16_t size;
    std::memcpy(&xy, xy_bytes, sizeof xy);
    std::memcpy(&size, size_bytes, sizeof size);
    vxm_sprite_park_entries(vxm_sprite_ram + offset, stored, xy, size);
    CPU.a[0] = a0 + 16 * n;
    CPU.d[5] = CPU.a[0];
    // Each turn's six instructions, run one by one on the 68000.
    RC_SPIN_CHARGE_COUNTED(n, kParkTurn * n, 6 * (uint64_t)n, 0x05A82C, 0x05A81C);
}

// One turn of the finish's loop up to its branch, through the bus. The three moves' flags
// are dead: the CMPA sets N, Z, V and C again before anything reads them, and none of
// them touches X.
S08_SEQ void finish_turn() {
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    const uint32_t at = CPU.a[0] + 4;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));
    if (room) move_l_m_nf(at, CPU.d[0]); else tst_l_nf(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));
    if (room) move_w_m_nf(at + 4, CPU.d[1]); else tst_w_nf(CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 16;
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l_nf(5, CPU.a[0]);
    RC_CYC(vxm_t_cmpa(EA_DN, 4)); cmp_l(CPU.a[0], CPU.d[4]);
}

// The turns from A0 on whose stores (bytes +4..+9 of each entry, at `p` as host bytes for
// the first) fall into one plain page other than work RAM's, with room in the list, up to
// the turn whose branch falls through, whose check point would reach the cycle limit or
// whose next turn would leave the page or the room: `stop` is the least of D4, the room
// test's limit and the page's end, as addresses of the next turn. The stores cannot move
// the limit (w_sprite_base lies in work RAM), nor remap the page; and between the turns
// nothing reads D5, A0, the flags or the bookkeeping (no check point here runs the
// boundary, and every turn sets them again), so they are kept in host registers and set
// once, at the end.
S08_SEQ void park_run(vxm_bus_detail::RamByte* p, uint32_t stop) {
    using namespace vxm_bus_detail;
    // D0 and D1.w in the bus's byte order, stored whole: built byte by byte, the compiler
    // keeps each byte apart and stores the six one by one at every turn.
    RamBytes<4> xy_bytes;
    RamBytes<2> size_bytes;
    ram_put32(xy_bytes.b, CPU.d[0]);
    ram_put16(size_bytes.b, CPU.d[1]);
    const uint32_t xy = std::bit_cast<uint32_t>(xy_bytes);
    const uint16_t size = std::bit_cast<uint16_t>(size_bytes);
    // The next turn's A0 below `stop`, counted by the host address its stores go to.
    const uint32_t first = CPU.a[0];
    RamByte* const from = p;
    RamByte* const end = p + (stop > first ? stop - first : 0);
    VxmSteppedTurns t = vxm_stepped_begin();
    for (;;) {
        vxm_stepped_cyc(t, vxm_t_move(EA_DN, EA_D16, 4));
        *reinterpret_cast<RamBytes<4>*>(p) = std::bit_cast<RamBytes<4>>(xy);
        vxm_stepped_cyc(t, vxm_t_move(EA_DN, EA_D16, 2));
        *reinterpret_cast<RamBytes<2>*>(p + 4) = std::bit_cast<RamBytes<2>>(size);
        vxm_stepped_cyc(t, vxm_t_lea(EA_D16)); p += 16;
        vxm_stepped_cyc(t, vxm_t_move(EA_AN, EA_DN, 4));   // MOVE.L A0,D5, D5 set below
        vxm_stepped_cyc(t, vxm_t_cmpa(EA_DN, 4));          // its flags set below
        if (!(p < end) || !vxm_stepped_bcc_fits(t)) break;
        RC_STEPPED_BCC_BACK(t, 0x05A82C, 0x05A81C);
    }
    const uint32_t a0 = first + (uint32_t)(p - from);
    RC_STEPPED_END(t, 0x05A82C, 0x05A81C);
    CPU.a[0] = a0;
    move_l_nf(5, a0);
    cmp_l(a0, CPU.d[4]);
}

// The finish's turns one by one, as the shortcuts off run them: a run of them in one page
// at a time (park_run), looked up again after every check point that runs the boundary
// (where a host may install a write watch, which leaves no page plain), and a turn that
// stores elsewhere, or where the list has no room, through the bus.
void finish_stepped() {
    using namespace vxm_bus_detail;
    for (;;) {
        const uint32_t a0 = CPU.a[0], at = a0 + 4;
        uint8_t* plain = vxm_bus_write_page[wide_page(at)];
        const uint32_t limit = vxm_sprite_list_limit();
        // The entry's six bytes inside the page (the long below 0xFFFC, the word after
        // it), which is not work RAM's, at an even A0 (the bus serves an odd one at the
        // even address below); below the top page, so that no turn of the run wraps A0.
        if (plain && !(a0 & 1) && a0 < limit && a0 < 0xFFFF0000u && (at & 0xFFFF) <= 0xFFF8 && page(at) != WORK_PAGE) {
            const uint32_t page_end = (at & 0xFFFF0000u) + 0xFFF5;   // the first A0 whose +4..+9 leave it
            park_run(ram(plain) + (at & 0xFFFF), std::min({CPU.d[4], limit, page_end}));
        } else {
            finish_turn();
        }
        if (!RC_BCC_IN_PLACE(vxm_cond(CC_CS), 0x05A82C, 0x05A81C)) return;
    }
}

}  // namespace

// The frame end's close of the list: parks every entry from w_sprite_ptr up to index 1022
// of the bank, at least one. Leaves A0 = D5 = the address after the last entry parked,
// D0 = 0x02A002A0, D1.w = 0x0101, D4 = the end; w_sprite_ptr unchanged. Index 1023 is
// written only when the pointer already stands there.
//   MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L (w_sprite_base).L,D4 ; ADDI.W #$3FF0,D4 ;
//   MOVE.L #$02A002A0,D0 ; MOVE.W #$0101,D1 ;
//   loop: MOVE.L D0,4(A0) ; MOVE.W D1,8(A0) ; LEA 16(A0),A0 ; MOVE.L A0,D5 ;
//   CMPA.L D4,A0 ; BCS.S loop ; RTS
RC_ROUTINE(0x05A802, rc_sprite_list_finish) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(4, RL(w_sprite_base));
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, FINISH_END);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, PARKED_XY);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, PARKED_SIZE);
    // With the shortcuts off the turns run in a loop of their own, the switch asked once
    // on the way in instead of at every turn.
    if (!vxm_shortcuts_on()) {
        finish_stepped();
        RC_RTS();
    }
    RC_LABEL(0x05A81C);
    park_in_one_step();
    finish_turn();
    RC_BCC_BACK(vxm_cond(CC_CS), 0x05A82C, 0x05A81C);
    RC_RTS();
}

// Empties both staging lists (pointer to the list start, end word there) and gives the
// pass its effect budget of 50. Every register kept.
//   MOVE.L #$40C000,(w_stage_ptr_a).L ; CLR.W ($40C000).L ; MOVE.L #$40E000,(w_stage_ptr_b).L ;
//   CLR.W ($40E000).L ; MOVE.W #50,(w_fx_budget).L ; RTS
RC_ROUTINE(0x05A8D0, rc_staging_reset) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_stage_ptr_a, VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_stage_ptr_b, VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_fx_budget, 50);
    RC_RTS();
}

RC_ROUTINE(0x05A8FA, rc_staging_a_add_obj) {
    staging_add_obj(w_stage_ptr_a, VXM_STAGING_LIST_A);
    RC_RTS();
}

RC_ROUTINE(0x05A91A, rc_staging_a_add_regs) {
    staging_add_regs(w_stage_ptr_a, VXM_STAGING_LIST_A);
    RC_RTS();
}

// Copies staging list A into the sprite list at w_sprite_ptr until a flag word with bit
// 15 clear; there is no count. The list stays as it is: a second flush copies it again.
// Five entries a turn, the end test before each. Leaves A0 = the new w_sprite_ptr, A6
// just past the flag word that ended the copy, D6.w = 0x03FF, D0 = the last position.
RC_ROUTINE(0x05A946, rc_staging_a_flush) {
    flush_start(VXM_STAGING_LIST_A);
    RC_LABEL(0x05A956);
    if (flush_in_one_step<0x05A9E4, 0x05A956>()) {
        store_pointer(w_sprite_ptr, CPU.a[0], true);
        RC_RTS();
    }
    flush_flag(); RC_BCCW_FWD(vxm_cond(CC_PL), 0x05A958, 0x05A9E6); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05A976, 0x05A9E6); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05A992, 0x05A9E6); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05A9AE, 0x05A9E6); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05A9CA, 0x05A9E6); flush_copy();
    RC_BRA_BACK(0x05A9E4, 0x05A956);
    RC_LABEL(0x05A9E6);
    store_pointer(w_sprite_ptr, CPU.a[0], true);
    RC_RTS();
}

RC_ROUTINE(0x05A9EE, rc_staging_b_add_obj) {
    staging_add_obj(w_stage_ptr_b, VXM_STAGING_LIST_B);
    RC_RTS();
}

RC_ROUTINE(0x05AA24, rc_staging_b_add_regs) {
    staging_add_regs(w_stage_ptr_b, VXM_STAGING_LIST_B);
    RC_RTS();
}

// The twin of rc_staging_a_flush for staging list B.
RC_ROUTINE(0x05AA50, rc_staging_b_flush) {
    flush_start(VXM_STAGING_LIST_B);
    RC_LABEL(0x05AA60);
    if (flush_in_one_step<0x05AAEE, 0x05AA60>()) {
        store_pointer(w_sprite_ptr, CPU.a[0], true);
        RC_RTS();
    }
    flush_flag(); RC_BCCW_FWD(vxm_cond(CC_PL), 0x05AA62, 0x05AAF0); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05AA80, 0x05AAF0); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05AA9C, 0x05AAF0); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05AAB8, 0x05AAF0); flush_copy();
    flush_flag(); RC_BCC_FWD(vxm_cond(CC_PL), 0x05AAD4, 0x05AAF0); flush_copy();
    RC_BRA_BACK(0x05AAEE, 0x05AA60);
    RC_LABEL(0x05AAF0);
    store_pointer(w_sprite_ptr, CPU.a[0], true);
    RC_RTS();
}
