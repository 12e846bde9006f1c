// The player hit pass: one player's side against the enemy side, run by the main loop
// for player 1 on even and player 2 on odd frames. In order: the ship against the
// bullets, the pick-up cells and the parts; the shots against the parts; the two weapon
// records and the beam against the parts; the bullet-cancel object against the parts
// and the bullets. It only marks records, lowers hit points and shot power and writes
// the beam's reach and the cancel object's reach and blocker; the records' owners act
// on the marks. The one thing it frees is a bullet the cancel object reaches.
//
// Entry: A4 the PlayerRecord, A0 its first ShotRecord, A1 its beam, A2 and A3 its two
// weapon records, w_hit_player_bit its hit bit (0x1000 or 0x800). D0-D7, A0, A1, A5
// and A6 change; A2-A4 are kept. Boxes are compared unsigned with a bias of 0x2800
// (0x1800 for the shots against the large parts) added to both sides, so that boxes
// reaching a little below 0 do not wrap.
#include "s03_hit_scans.h"
#include "vxm_free_runs.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

namespace box = CollisionBox;

// The helpers below stand for single instructions or short fixed sequences; they take
// register numbers as constants, which only fold away when they are inlined.
#define HP_INLINE inline __attribute__((always_inline))

// ---- the records' bytes ---------------------------------------------------------------

// The walks' free turns. Most records a walk meets are free and lie in work RAM; their
// turn (the first test and the step to the next record) is written out twice: once on
// the record's bytes there, its step and DBRA written again in place, which calls
// nothing from the loop's head round to it, so the compiler keeps the walk's registers
// in host registers from turn to turn; and once through the bus, for a record anywhere
// else and for every record in use, whose tests then read through the bus.
//
// Work RAM's read page never changes (vxm_bus_read_page holds it for good), so a walk
// whose record lies there reads the record's bytes as host memory, with no page looked
// up at each access: where [a, a + span) lies inside work RAM and a is even (as every
// record is), its first byte; else null, and the turn reads through the bus.
using vxm_bus_detail::RamByte;
HP_INLINE const RamByte* wram_record(uint32_t a, uint32_t span) {
    static_assert((VXM_WORK_RAM_FIRST & 1) == 0 && ((VXM_WORK_RAM_SIZE - 32) & 1) == 0, "even bounds");
    const uint32_t off = a - VXM_WORK_RAM_FIRST;
    // Even and at most SIZE - span in one test: an odd offset rotated right by one is
    // above every bound.
    if ((off >> 1 | off << 31) > (VXM_WORK_RAM_SIZE - span) >> 1) return nullptr;
    return vxm_bus_detail::ram(vxm_work_ram) + off;
}
// A record's byte and word at `field`: from its bytes `r` where the walk found them in
// work RAM (kInRam), else through the bus at its address `a`.
template <bool kInRam>
HP_INLINE uint32_t rec_b(const RamByte* r, uint32_t a, uint32_t field) {
    if constexpr (kInRam) return r[field].v;
    else return RB(a + field);
}
template <bool kInRam>
HP_INLINE uint32_t rec_w(const RamByte* r, uint32_t a, uint32_t field) {
    if constexpr (kInRam) return vxm_bus_detail::ram_be16(r + field);
    else return RW(a + field);
}

// ---- single instructions on data registers -------------------------------------------

// The test of a bit pattern in byte +0 of the record at A5 (its bytes at r where the
// walk found them in work RAM): MOVEQ #-34,Dn ; OR.B (A5),Dn ; NOT.B Dn leaves Z set
// exactly when bits 5 and 0 are both set.
template <bool kInRam = false>
HP_INLINE void both_bits_5_0(int dn, const RamByte* r = nullptr) {
    RC_CYC(VXM_T_MOVEQ); moveq(dn, -34);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1));
    { const uint32_t v = rec_b<kInRam>(r, CPU.a[5], 0); or_b(dn, v); }
    RC_CYC(vxm_t_clr(EA_DN, 1));
    not_b(dn);
}

// ---- sequences the pass repeats ------------------------------------------------------

// MOVE.W pos(An),Dh ; ADD.W D6,Dh ; MOVE.W Dh,Dl ; ADD.W hi(An),Dh ; SUB.W lo(An),Dl:
// one axis of a record's box with the bias of D6, high edge into Dh and low edge into Dl.
// Every use is followed by a CMPI, a SWAP or a MOVEQ, so the ADDs and SUBs keep only X.
HP_INLINE void biased_axis(uint32_t rec, uint32_t pos, uint32_t hi, uint32_t lo, int dh, int dl) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(dh, RW(rec + pos));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_xf(dh, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(dl, CPU.d[dh]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w_xf(dh, RW(rec + hi));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w_xf(dl, RW(rec + lo));
}
HP_INLINE void biased_box_x(uint32_t rec, int dh, int dl) { biased_axis(rec, box::x, box::left, box::right, dh, dl); }
HP_INLINE void biased_box_y(uint32_t rec, int dh, int dl) { biased_axis(rec, box::y, box::top, box::bottom, dh, dl); }

// One axis of a record's biased box (edges into Th and Tl) against edges held in Oh and
// Ol: MOVE.W pos(An),Th ; ADD.W D6,Th ; MOVE.W Th,Tl ; ADD.W hi(An),Th ; CMP.W Ol,Th ;
// BCS.S miss ; SUB.W lo(An),Tl ; CMP.W Tl,Oh ; BCS.S miss. True when a miss is taken.
HP_INLINE bool axis_miss(uint32_t rec, uint32_t pos, uint32_t hi, uint32_t lo, int th, int tl, int oh, int ol) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(th, RW(rec + pos));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_xf(th, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(tl, CPU.d[th]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w_xf(th, RW(rec + hi));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[th], CPU.d[ol]);
    if (RC_BCC_FOLDED(CPU.flag_c)) return true;
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w_xf(tl, RW(rec + lo));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[oh], CPU.d[tl]);
    return RC_BCC_FOLDED(CPU.flag_c);
}
HP_INLINE bool x_miss(uint32_t rec, int th, int tl, int oh, int ol) {
    return axis_miss(rec, box::x, box::left, box::right, th, tl, oh, ol);
}
HP_INLINE bool y_miss(uint32_t rec, int th, int tl, int oh, int ol) {
    return axis_miss(rec, box::y, box::top, box::bottom, th, tl, oh, ol);
}

// MOVE.W (w_hit_player_bit).L,Dn ; OR.W Dn,(An): the player's hit bit into a status word.
HP_INLINE void mark_hit(int dn, uint32_t rec) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(dn, RW(w_hit_player_bit));
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));
    const uint32_t v = RW(rec) | (CPU.d[dn] & 0xFFFF);
    move_w_m(rec, v);
}
// The same with ORI.W #$400,Dn in between: a hit by a weapon record, the beam or the
// bullet-cancel object.
HP_INLINE void mark_weapon_hit(int dn, uint32_t rec) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(dn, RW(w_hit_player_bit));
    RC_CYC(vxm_t_addi(EA_DN, 2));
    or_w(dn, 0x400);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));
    const uint32_t v = RW(rec) | (CPU.d[dn] & 0xFFFF);
    move_w_m(rec, v);
}
// TST.W (w_fx_level).L ; BNE.S full ; MOVE.W Dd,Dt ; LSR.W #n,Dt ; SUB.W Dt,Dd: while
// the effect level is 0 the damage in Dd loses its part shifted right by n.
HP_INLINE void reduce_damage(int dd, int dt, int n) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));
    if (RC_BCC_FOLDED(!CPU.flag_z)) return;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(dt, CPU.d[dd]);
    RC_CYC(vxm_t_shift(2, n));
    lsr_w(dt, n);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(dd, CPU.d[dt]);
}

// One bullet of the five a turn of the ship's walk takes, at A5 + offset (its bytes at
// t + offset where the turn lies in work RAM): its point against the unbiased box in
// D0-D3, then MOVEQ #$51,D4 ; AND.B off(A5),D4 ; BNE.S next. On a hit ORI.B
// #$10,off(A5) marks it and the result is true (the BRA.W to the common tail follows
// in the routine).
template <bool kInRam>
HP_INLINE bool bullet_hits_ship(const RamByte* t, uint32_t offset) {
    const uint32_t b = CPU.a[5] + offset;
    const RamByte* const r = kInRam ? t + offset : nullptr;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(4, rec_w<kInRam>(r, b, box::x));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[4]);
    if (RC_BCC_FOLDED(CPU.flag_c)) return false;
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[4], CPU.d[1]);
    if (RC_BCC_FOLDED(CPU.flag_c)) return false;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(4, rec_w<kInRam>(r, b, box::y));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[4], CPU.d[3]);
    if (RC_BCC_FOLDED(CPU.flag_c)) return false;
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[2], CPU.d[4]);
    if (RC_BCC_FOLDED(CPU.flag_c)) return false;
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0x51);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));
    move_b(4, 0x51 & rec_b<kInRam>(r, b, 0));
    if (RC_BCC_FOLDED(!CPU.flag_z)) return false;
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(b, 0x10);
    return true;
}
// The bytes a turn of the ship's walk reads: up to the last bullet's y.
constexpr uint32_t kShipTurnRead = 4 * BulletRecord::size + box::y + 2;

// BTST #7,(A6) ; BEQ.S next ; BTST #1,(A6) ; BNE.S next, or with TST.B (A6) ; BPL.S next
// first: a bullet-cancel segment is visited when byte +0 has bit 7 and not bit 1.
HP_INLINE bool segment_skipped(bool by_btst) {
    const uint32_t s = CPU.a[6];
    if (by_btst) {
        RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(s), 7);
        if (RC_BCC_FOLDED(CPU.flag_z)) return true;
    } else {
        RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(s));
        if (RC_BCC_FOLDED(!CPU.flag_n)) return true;
    }
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(s), 1);
    return RC_BCC_FOLDED(!CPU.flag_z);
}

// The tests of a shot at A1 against the part box in D4/D5 (x) and D2/D3 (y), up to the
// shot's power, which is left in D0 when it is not negative and `power_in_d0` is set
// (MOVE.W 24(A1),D0 ; BMI.S next), else only tested (TST.W 24(A1) ; BMI.S next). The
// "no longer hits" bits 13 and 12 are tested as a word (MOVE.W (A1),D0 ; ANDI.W #$3000)
// or as byte +0 (MOVE.B (A1),D0 ; ANDI.B #$30). True when the shot is skipped.
HP_INLINE bool shot_skipped(bool word_test, bool power_in_d0) {
    const uint32_t s = CPU.a[1];
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(s));
    if (RC_BCC_FOLDED(!CPU.flag_n)) return true;
    if (x_miss(s, 0, 1, 4, 5) || y_miss(s, 0, 1, 2, 3)) return true;
    if (word_test) {
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(s));
        RC_CYC(vxm_t_andi(EA_DN, 2));
        andi_w(0, 0x3000);
    } else {
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
        move_b(0, RB(s));
        RC_CYC(vxm_t_andi(EA_DN, 1));
        andi_b(0, 0x30);
    }
    if (RC_BCC_FOLDED(!CPU.flag_z)) return true;
    if (power_in_d0) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(s + ShotRecord::power));
    } else {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(s + ShotRecord::power));
    }
    return RC_BCC_FOLDED(CPU.flag_n);
}

// A shot hits a part: ORI.B #$10,(A1) ; MOVE.B 30(A5),30(A1) ; MOVE.W 24(A5),D1 ;
// SUB.W D1,24(A1): the shot is marked, takes the part's tag and loses as much power as
// the part has hit points.
HP_INLINE void shot_spends_power() {
    const uint32_t s = CPU.a[1], p = CPU.a[5];
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(s, 0x10);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
    {
        const uint32_t v = RB(p + PartRecord::tag);
        move_b_m(s + ShotRecord::tag, v);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(p + PartRecord::hit_points));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(s + ShotRecord::power, CPU.d[1]);
}

// The ship's bullet walk's turns in which none of the five bullets touches the ship, in
// one step, where none of their check points can reach the cycle limit: nothing but the
// walk runs until the last, and no bullet can move in between. Each bullet of a turn
// stops at the first of its tests that takes the miss (bullet_hits_ship above): x beyond
// the high edge, x short of the low edge, y short of the low edge, y beyond the high
// edge, or byte +0 with a bit of 0x51 set (a free bullet's x of 0xFFFF always takes the
// first); then LEA 320(A5),A5 ; DBRA D7 (a check point). Their effects together: D4 and
// the flags from the last bullet's last test, A5 and D7 moved on, the cycles of every
// test run, one check point a turn. A turn with a bullet that hits and the one whose check
// point can reach the limit run as written. Where every turn misses, the last one, whose
// DBRA falls through (14 cycles, no check point), is passed with them, and the walk goes
// on past that DBRA.
namespace ship_bullets {
constexpr uint32_t kPerTurn = 5, kTurnBytes = kPerTurn * BulletRecord::size;
constexpr uint64_t kMove = vxm_t_move(EA_D16, EA_DN, 2), kCmp = vxm_t_cmp(EA_DN, 2);
constexpr uint64_t kPass = kCmp + VXM_T_BCCS_NOT_TAKEN, kTaken = kCmp + VXM_T_BCC_TAKEN;
// By the test that takes the miss: its cycles and instructions from the bullet's MOVE.W on.
enum Miss { kBeyondX = kShipBeyondX, kShortX = kShipShortX, kShortY = kShipShortY, kBeyondY = kShipBeyondY,
            kCannotHit = kShipCannotHit, kMisses = kShipMisses };
constexpr uint64_t kMissCycles[kMisses] = {
    kMove + kTaken,
    kMove + kPass + kTaken,
    kMove + 2 * kPass + kMove + kTaken,
    kMove + 3 * kPass + kMove + kTaken,
    kMove + 4 * kPass + kMove + VXM_T_MOVEQ + vxm_t_alu_to_dn(EA_D16, 1) + VXM_T_BCC_TAKEN,
};
constexpr uint64_t kMissInsns[kMisses] = {3, 5, 8, 10, 13};
constexpr uint64_t kTail = vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;   // LEA ; DBRA, taken
}  // namespace ship_bullets

HP_INLINE bool missing_bullet_turns_in_one_step() {
    using namespace vxm_bus_detail;
    using namespace ship_bullets;
    constexpr uint32_t kEnd = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
    constexpr uint32_t kLastRead = (kPerTurn - 1) * BulletRecord::size + box::y + 2;   // the turn's bytes read
    if (!vxm_shortcuts_on()) return false;   // asked first: the stepped walk pays one test a turn
    const CpuState& c = CPU;
    const uint32_t at = c.a[5] & 0xFFFFFF;
    if (at < VXM_WORK_RAM_FIRST || at > kEnd - kLastRead || (at & 1)) return false;
    const uint64_t taken = c.d[7] & 0xFFFF;   // DBRAs still taken
    uint64_t most = taken;
    const uint64_t in_ram = (kEnd - kLastRead - at) / kTurnBytes + 1;
    if (most > in_ram) most = in_ram;
    const bool whole = taken < in_ram;   // the last turn's bullets lie in work RAM too
    const uint32_t x_high = c.d[0] & 0xFFFF, x_low = c.d[1] & 0xFFFF;
    const uint32_t y_high = c.d[2] & 0xFFFF, y_low = c.d[3] & 0xFFFF;
    const uint64_t room = vxm_one_step_room();   // the cycles that keep every check point below the limit
    const uint8_t* p = vxm_one_step_bytes(at, kLastRead);
    if (!p) return false;
    uint64_t spent = 0, insns = 0;
    uint32_t n = 0, last = kBeyondX, last_value = 0;
    // Mostly every turn misses, the last one's too, well below the limit: tallied at once
    // (the whole walk's cycles below the limit keep the check points before the last turn
    // below it). Otherwise turn by turn up to the last DBRA taken, up to the one with a hit
    // or the limit.
    const VxmShipBox ship = {x_high, x_low, y_high, y_low};
    uint32_t tally[kShipMisses];
    const uint64_t tallied = whole ? taken + 1 : most;
    if (tallied && vxm_ship_bullets_tally(p, (uint32_t)tallied * kPerTurn, BulletRecord::size, ship, tally)) {
        uint64_t all = tallied * kTail, all_insns = tallied * 2;
        if (whole) all += VXM_T_DBCC_EXPIRED - VXM_T_DBCC_LOOP;
        for (int m = 0; m < kMisses; ++m) {
            all += tally[m] * kMissCycles[m];
            all_insns += tally[m] * kMissInsns[m];
        }
        if (all <= room) {
            n = (uint32_t)tallied;
            spent = all;
            insns = all_insns;
            last = vxm_ship_bullet_miss(p + (tallied * kPerTurn - 1) * BulletRecord::size, ship, last_value);
        }
    }
    for (; n < most; ++n) {
        const uint8_t* t = p + (uint64_t)n * kTurnBytes;
        // Most turns: every bullet beyond the high x edge (or free).
        const uint32_t x4 = be16(t + 4 * BulletRecord::size + box::x);
        if (x_high < be16(t + box::x) && x_high < be16(t + BulletRecord::size + box::x) &&
            x_high < be16(t + 2 * BulletRecord::size + box::x) && x_high < be16(t + 3 * BulletRecord::size + box::x) &&
            x_high < x4) {
            constexpr uint64_t kFarTurn = kTail + kPerTurn * kMissCycles[kBeyondX];
            if (spent + kFarTurn > room) break;
            spent += kFarTurn;
            insns += 2 + kPerTurn * kMissInsns[kBeyondX];
            last = kBeyondX;
            last_value = x4;
            continue;
        }
        uint64_t turn = kTail, turn_insns = 2;
        uint32_t k = 0, miss = kBeyondX, value = 0;
        for (; k < kPerTurn; ++k) {
            const uint8_t* b = t + k * BulletRecord::size;
            const uint32_t x = be16(b + box::x);
            if (x_high < x) {
                miss = kBeyondX, value = x;
            } else if (x < x_low) {
                miss = kShortX, value = x;
            } else {
                const uint32_t y = be16(b + box::y);
                if (y < y_low) {
                    miss = kShortY, value = y;
                } else if (y_high < y) {
                    miss = kBeyondY, value = y;
                } else if (b[0] & 0x51) {
                    miss = kCannotHit, value = b[0] & 0x51;
                } else {
                    break;   // a hit
                }
            }
            turn += kMissCycles[miss];
            turn_insns += kMissInsns[miss];
        }
        if (k < kPerTurn || spent + turn > room) break;
        spent += turn;
        insns += turn_insns;
        last = miss;
        last_value = value;
    }
    if (n == 0) return false;
    const bool ended = n > taken;
    CpuState& w = CPU;
    switch (last) {   // the last test's flags, as the instruction sets them
    case kBeyondX: move_w_nf(4, last_value); cmp_w(w.d[0], last_value); break;
    case kShortX: move_w_nf(4, last_value); cmp_w(last_value, w.d[1]); break;
    case kShortY: move_w_nf(4, last_value); cmp_w(last_value, w.d[3]); break;
    case kBeyondY: move_w_nf(4, last_value); cmp_w(w.d[2], last_value); break;
    default: moveq_nf(4, 0x51); and_b(4, last_value); break;   // MOVEQ #$51,D4 ; AND.B (A5),D4
    }
    w.a[5] += n * kTurnBytes;
    vxm_one_step_dbra(7, n);
    // Each turn's instructions, run one by one on the 68000; the last one's DBRA, where it
    // fell through, is no check point.
    vxm_one_step_charge(spent, ended ? n - 1 : n, 0x005900, insns);
    return ended;
}

// The pick-up cells without a cell (x 0): MOVE.W 6(A5),D4 ; BEQ.S ; LEA 32(A5),A5 ; DBRA.
constexpr VxmFreeRun kEmptyPickUpCells = {5, PoolCell::size, box::x, 2, 0xFFFF, 4,
                                          vxm_t_move(EA_D16, EA_DN, 2) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) +
                                              VXM_T_DBCC_LOOP,
                                          0x005960};
// The parts that cannot ram (byte +0 bit 7 clear): TST.B (A5) ; BPL.S ; LEA 32(A5),A5 ; DBRA.
constexpr VxmFreeRun kIdleRammingParts = {5, PartRecord::size, 0, 1, 0x80, -1,
                                          vxm_t_tst(EA_IND, 1) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP,
                                          0x0059D0};

// The ramming walk's parts that do not touch the ship's box, in one step, where none of
// their check points can reach the cycle limit: nothing but the walk runs until the last.
// A part not in use takes the free turn above; one in use takes its tests up to the one
// that misses: the high x edge against D0 (BLT, the pass's one signed comparison), the
// low one against D1, then y against D3 and D2 (unsigned), and LEA ; DBRA. Their effects
// together: D4, D5 and X from the last part in use, N, Z, V and C from the last part's
// last test (its TST.B where it is not in use), A5 and D7 moved on, the cycles, one check
// point a turn but where the last DBRA falls through. A part that passes all four tests
// and the one whose check point can reach the limit run as written.
namespace ramming {
constexpr uint64_t kMove = vxm_t_move(EA_D16, EA_DN, 2), kAddDn = vxm_t_alu_to_dn(EA_DN, 2);
constexpr uint64_t kMoveDn = vxm_t_move(EA_DN, EA_DN, 2), kAlu = vxm_t_alu_to_dn(EA_D16, 2);
constexpr uint64_t kCmp = vxm_t_cmp(EA_DN, 2), kNotTaken = VXM_T_BCCS_NOT_TAKEN, kTaken = VXM_T_BCC_TAKEN;
constexpr uint64_t kTail = vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;   // LEA ; DBRA, taken
// TST.B ; BPL.S (not taken) ; MOVE.W ; ADD.W ; MOVE.W ; SUB.W ; CMP.W: 7 instructions.
constexpr uint64_t kHeadX = vxm_t_tst(EA_IND, 1) + kNotTaken + kMove + kAddDn + kMoveDn + kAlu + kCmp;
// ... BLT (not taken) ; ADD.W ; CMP.W ; BCS.S (not taken) ; the y axis's first five: 16.
constexpr uint64_t kHeadY = kHeadX + kNotTaken + kAlu + kCmp + kNotTaken + kMove + kAddDn + kMoveDn + kAlu + kCmp;
// By the test that misses: beyond the high x edge, short of the low x edge, short of the
// low y edge, beyond the high y edge; a free part.
enum Miss { kHighX, kLowX, kLowY, kHighY, kFree };
constexpr uint64_t kCycles[] = {
    kHeadX + kTaken + kTail,
    kHeadX + kNotTaken + kAlu + kCmp + kTaken + kTail,
    kHeadY + kTaken + kTail,
    kHeadY + kNotTaken + kAlu + kCmp + kTaken + kTail,
    kIdleRammingParts.turn,
};
constexpr uint64_t kInsns[] = {10, 13, 19, 22, 4};
}  // namespace ramming

// The stepped tests of a part in use up to the one that misses, on the part's bytes as
// the host reads them: D4, D5 and the flags as the instructions leave them.
HP_INLINE void ramming_tests(const uint8_t* r, int miss) {
    using namespace vxm_bus_detail;
    using namespace ramming;
    CpuState& c = CPU;
    tst_b(r[0]);
    move_w(4, be16(r + box::x));
    add_w(4, c.d[6]);
    move_w(5, c.d[4]);
    sub_w(4, be16(r + box::right));
    cmp_w(c.d[0], c.d[4]);
    if (miss == kHighX) return;
    add_w(5, be16(r + box::left));
    cmp_w(c.d[5], c.d[1]);
    if (miss == kLowX) return;
    move_w_nf(4, be16(r + box::y));
    add_w_xf(4, c.d[6]);
    move_w_nf(5, c.d[4]);
    add_w_xf(4, be16(r + box::top));
    cmp_w(c.d[4], c.d[3]);
    if (miss == kLowY) return;
    sub_w_xf(5, be16(r + box::bottom));
    cmp_w(c.d[2], c.d[5]);
}

HP_INLINE bool ramming_misses_in_one_step() {
    using namespace vxm_bus_detail;
    using namespace ramming;
    constexpr uint32_t kEnd = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
    if (!vxm_shortcuts_on()) return false;   // asked first: the stepped walk pays one test a part
    const CpuState& c = CPU;
    const uint32_t at = c.a[5] & 0xFFFFFF;
    if (at < VXM_WORK_RAM_FIRST || at > kEnd - PartRecord::size || (at & 1)) return false;
    const uint8_t* const p = vxm_one_step_bytes(at, PartRecord::size);
    if (!p) return false;
    const uint64_t taken = c.d[7] & 0xFFFF;   // DBRAs still taken
    uint64_t records = (kEnd - PartRecord::size - at) / PartRecord::size + 1;   // whole parts inside work RAM
    if (records > taken + 1) records = taken + 1;
    const uint64_t room = vxm_one_step_room();   // the cycles that keep every check point below the limit
    const uint32_t d0 = c.d[0] & 0xFFFF, d1 = c.d[1] & 0xFFFF, d2 = c.d[2] & 0xFFFF, d3 = c.d[3] & 0xFFFF;
    const uint32_t d6 = c.d[6] & 0xFFFF;
    uint64_t spent = 0, insns = 0, n = 0;
    const uint8_t* last_in_use = nullptr;
    int last_miss = kFree;
    constexpr uint64_t kFreeTurn = kCycles[kFree];
    for (;;) {
        // The free parts up to the next in use, eight a step, their turns all alike.
        uint64_t f = vxm_free_run_count(kIdleRammingParts, p + n * PartRecord::size, records - n);
        const bool to_end = n + f == records && records == taken + 1;   // the last of them the walk's last
        const uint64_t checked = to_end ? f - 1 : f;                    // f >= 1 there
        if (spent + checked * kFreeTurn > room) {
            f = (room - spent) / kFreeTurn;   // the turns whose check points fit; the next runs as written
            spent += f * kFreeTurn;
            insns += 4 * f;
            n += f;
            break;
        }
        spent += f * kFreeTurn + (to_end ? VXM_T_DBCC_EXPIRED - VXM_T_DBCC_LOOP : 0);
        insns += 4 * f;
        n += f;
        if (n == records) break;
        // A part in use: up to the test that misses.
        const uint8_t* r = p + n * PartRecord::size;
        int miss;
        uint32_t d4 = (be16(r + box::x) + d6) & 0xFFFF, d5 = d4;
        d4 = (d4 - be16(r + box::right)) & 0xFFFF;
        if ((int16_t)d0 < (int16_t)d4) {
            miss = kHighX;
        } else if (((d5 + be16(r + box::left)) & 0xFFFF) < d1) {
            miss = kLowX;
        } else {
            d4 = (be16(r + box::y) + d6) & 0xFFFF;
            d5 = d4;
            d4 = (d4 + be16(r + box::top)) & 0xFFFF;
            if (d4 < d3) miss = kLowY;
            else if (d2 < ((d5 - be16(r + box::bottom)) & 0xFFFF)) miss = kHighY;
            else break;   // on the ship's box: the part runs as written
        }
        uint64_t turn = kCycles[miss];
        if (n == taken) {
            turn += VXM_T_DBCC_EXPIRED - VXM_T_DBCC_LOOP;   // the last DBRA falls through: no check point
        } else if (spent + turn > room) {
            break;
        }
        spent += turn;
        insns += kInsns[miss];
        last_in_use = r;
        last_miss = miss;
        if (++n == records) break;
    }
    if (n == 0) return false;
    const bool ended = n > taken;
    if (last_in_use) ramming_tests(last_in_use, last_miss);
    const uint8_t* last = p + (n - 1) * PartRecord::size;
    if (last != last_in_use) tst_b(last[0]);   // TST.B (A5) of a part not in use
    CPU.a[5] += (uint32_t)n * PartRecord::size;
    vxm_one_step_dbra(7, n);
    // Each part's instructions, run one by one on the 68000.
    vxm_one_step_charge(spent, ended ? n - 1 : n, 0x0059D0, insns);
    return ended;
}

// The walks whose step to the next part stands in front of the tests (the shots' two
// and the beam's): their parts that the first tests skip, in one step, where none of
// their check points can reach the cycle limit. A part not in use (status bit 15 clear)
// takes TST (A5) ; BPL.S back (a check point) ; LEA 32(A5),A5 ; DBRA D7 (a check point)
// ; BRA.S to the TST. In the small parts' walk a part in use without both bits 5 and 0
// takes TST.B (A5) ; BPL.S (not taken) ; MOVEQ #-34,D0 ; OR.B (A5),D0 ; NOT.B D0 ;
// BNE.S back (a check point) and the same step. Their effects together: D0 from the
// last part of the second kind, the flags from the last part's last test, A5 and D7
// moved on, the cycles, two check points a part. A part that passes the first tests,
// the one whose check points can reach the limit and the last run as written.
struct IdlePartWalk {
    int size;          // 1 for TST.B (A5), 2 for TST.W (A5)
    uint32_t skip_at;  // the BPL.S back
    uint32_t bits_at;  // the BNE.S back after the test of bits 5 and 0; 0 where none follows
    uint32_t dbra_at;
};
constexpr IdlePartWalk kSmallPartsForShots = {1, 0x005A06, 0x005A0E, 0x0059FC};
constexpr IdlePartWalk kLargePartsForShots = {2, 0x005AE8, 0, 0x005ADE};
constexpr IdlePartWalk kPartsForBeam = {1, 0x005D68, 0, 0x005D5E};

// What those walks' first test looks at, for the free-record scan: bit 7 of byte +0, the
// top bit of the status word (the scan reads only the stride, the size and the bits).
constexpr VxmFreeRun kPartsNotInUse = {5, PartRecord::size, 0, 1, 0x80, -1, 0, 0};

HP_INLINE void idle_part_turns_in_one_step(const IdlePartWalk& walk) {
    using namespace vxm_bus_detail;
    constexpr uint64_t kStep = vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP + VXM_T_BRA;   // LEA ; DBRA ; BRA.S
    const uint64_t unused = vxm_t_tst(EA_IND, walk.size) + VXM_T_BCC_TAKEN + kStep;
    constexpr uint64_t kWithoutBits = vxm_t_tst(EA_IND, 1) + VXM_T_BCCS_NOT_TAKEN + VXM_T_MOVEQ +
                                      vxm_t_alu_to_dn(EA_IND, 1) + vxm_t_clr(EA_DN, 1) + VXM_T_BCC_TAKEN + kStep;
    constexpr uint32_t kEnd = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
    if (!vxm_shortcuts_on()) return;   // asked first: the stepped walk pays one test a part
    const CpuState& c = CPU;
    const uint32_t at = c.a[5] & 0xFFFFFF;
    if (at < VXM_WORK_RAM_FIRST || at > kEnd - 2 || (at & 1)) return;
    uint64_t most = c.d[7] & 0xFFFF;   // DBRAs still taken
    const uint64_t in_ram = (kEnd - 2 - at) / PartRecord::size + 1;
    if (most > in_ram) most = in_ram;
    const uint64_t room = vxm_one_step_room();   // the cycles that keep every check point below the limit
    const uint8_t* const p = vxm_one_step_bytes(at, 2);
    if (!p) return;
    const uint8_t* const end = p + most * PartRecord::size;
    const uint8_t* r = p;
    const uint8_t* without_bits = nullptr;   // the last part in use without both bits
    uint64_t spent = 0, in_use = 0;
    // The parts up to the first that passes the first tests, found before their cycles
    // are counted; only where they do not fit below the limit part by part.
    uint32_t i = 0;
    for (;;) {
        i += (uint32_t)vxm_free_run_count(kPartsNotInUse, p + (uint64_t)i * PartRecord::size, most - i);
        if (i == most || walk.bits_at == 0) break;
        const uint8_t* u = p + (uint64_t)i * PartRecord::size;
        if ((u[0] & 0x21) == 0x21) break;
        without_bits = u;
        ++in_use;
        ++i;
    }
    const uint64_t all = (i - in_use) * unused + in_use * kWithoutBits;
    if (all <= room) {
        r = p + (uint64_t)i * PartRecord::size;
        spent = all;
    } else if (in_use == 0) {
        r = p + room / unused * PartRecord::size;   // every turn the same
        spent = room / unused * unused;
    } else {
        without_bits = nullptr;
        in_use = 0;
        for (; r != end; r += PartRecord::size) {
            uint64_t turn = unused;
            if (r[0] & 0x80) {   // bit 15 of the word, bit 7 of its first byte
                if ((r[0] & 0x21) == 0x21) break;
                turn = kWithoutBits;
            }
            if (spent + turn > room) break;
            spent += turn;
            if (r[0] & 0x80) {
                without_bits = r;
                ++in_use;
            }
        }
    }
    const uint32_t n = (uint32_t)((uint64_t)(r - p) / PartRecord::size);
    if (n == 0) return;
    CpuState& w = CPU;
    uint32_t d0 = w.d[0];
    if (without_bits) d0 = 0xFFFFFF00u | (~(0xDEu | without_bits[0]) & 0xFF);
    const uint8_t* last = r - PartRecord::size;
    if (last == without_bits) {
        tst_b(d0);   // the flags of NOT.B D0
    } else if (walk.size == 2) {
        tst_w(be16(last));
    } else {
        tst_b(last[0]);
    }
    w.d[0] = d0;
    w.a[5] += n * PartRecord::size;
    vxm_one_step_dbra(7, n);
    // Each part's instructions, run one by one on the 68000.
    vxm_one_step_charge(spent, 2 * (uint64_t)n, walk.dbra_at, 5 * (uint64_t)n + 4 * in_use);
}

// The free runs of the other part and bullet walks: TST.W (A5) or TST.B (A5) ; Bcc ;
// LEA size(A5),A5 ; DBRA, the branch taken past the tests while bit 15 is clear.
constexpr uint64_t kTstWTurn = vxm_t_tst(EA_IND, 2) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
constexpr uint64_t kTstBTurn = vxm_t_tst(EA_IND, 1) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
constexpr VxmFreeRun kIdleFirstWeaponParts = {5, PartRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x005C6C};
constexpr VxmFreeRun kIdleSecondWeaponParts = {5, PartRecord::size, 0, 1, 0x80, -1, kTstBTurn, 0x005D14};
constexpr VxmFreeRun kIdleScreenWideParts = {5, PartRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x005EC4};
constexpr VxmFreeRun kIdleBlockerParts = {5, PartRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x005F98};
constexpr VxmFreeRun kIdleSegmentParts = {5, PartRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x006092};
constexpr VxmFreeRun kIdleCancelBullets = {5, BulletRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x006126};
// The shots not in use, against a small or a large part (TST.W (A1) ; BPL.S ; LEA 40(A1),A1
// ; DBRA), and in the search for an active one (TST.W (A6) ; BMI.S, not taken ; LEA ; DBRA).
constexpr VxmFreeRun kIdleShotsOnSmallPart = {1, ShotRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x005ABA};
constexpr VxmFreeRun kIdleShotsOnLargePart = {1, ShotRecord::size, 0, 2, 0x8000, -1, kTstWTurn, 0x005B96};
constexpr VxmFreeRun kIdleShotsSearched = {6, ShotRecord::size, 0, 2, 0x8000, -1,
                                           vxm_t_tst(EA_IND, 2) + VXM_T_BCCS_NOT_TAKEN + vxm_t_lea(EA_D16) +
                                               VXM_T_DBCC_LOOP,
                                           0x0059E0};

#undef HP_INLINE

}  // namespace

RC_ROUTINE(0x0057EE, rc_player_hit_pass) {
    const RamByte* rec;   // the walked record's bytes in work RAM, where a turn found them there
    // ---- the ship, only while the player is in play ----
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[4]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0057F0, 0x0059D4);
    // Its box without bias: D0/D1 the high and low x, D2/D3 the high and low y.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + box::x));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[4] + box::left));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(1, RW(CPU.a[4] + box::right));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[4] + box::y));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[4] + box::top));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(3, RW(CPU.a[4] + box::bottom));

    // Bullets: 45 turns of five records, 49 with the second bullet set. The walk looks
    // at points only, not at bit 15: a free bullet's x of 0xFFFF keeps it off the ship.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_bullets);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 44);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00581E, 0x005822);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 48);
    RC_LABEL(0x005822);
    if (missing_bullet_turns_in_one_step()) goto L_0x005904;
    rec = wram_record(CPU.a[5], kShipTurnRead);
    if (rec) {
        if (bullet_hits_ship<true>(rec, 0 * BulletRecord::size)) RC_BRA_FWD(0x005848, 0x0058F4);
        if (bullet_hits_ship<true>(rec, 1 * BulletRecord::size)) RC_BRA_FWD(0x005872, 0x0058F4);
        if (bullet_hits_ship<true>(rec, 2 * BulletRecord::size)) RC_BRA_FWD(0x00589C, 0x0058F4);
        if (bullet_hits_ship<true>(rec, 3 * BulletRecord::size)) RC_BRA_FWD(0x0058C6, 0x0058F4);
        if (!bullet_hits_ship<true>(rec, 4 * BulletRecord::size)) goto L_0x0058FC;
        RC_BRA_FWD(0x0058F0, 0x0058F4);
    }
    if (bullet_hits_ship<false>(rec, 0 * BulletRecord::size)) RC_BRA_FWD(0x005848, 0x0058F4);
    if (bullet_hits_ship<false>(rec, 1 * BulletRecord::size)) RC_BRA_FWD(0x005872, 0x0058F4);
    if (bullet_hits_ship<false>(rec, 2 * BulletRecord::size)) RC_BRA_FWD(0x00589C, 0x0058F4);
    if (bullet_hits_ship<false>(rec, 3 * BulletRecord::size)) RC_BRA_FWD(0x0058C6, 0x0058F4);
    if (!bullet_hits_ship<false>(rec, 4 * BulletRecord::size)) goto L_0x0058FC;  // its misses branch past the tail
    RC_BRA_FWD(0x0058F0, 0x0058F4);
    // The first bullet that touches the ship ends the ship's tests.
    RC_LABEL(0x0058F4);
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[4], 0x10);
    RC_BRA_FWD(0x0058F8, 0x0059D4);
    RC_LABEL(0x0058FC);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + 5 * BulletRecord::size);
    RC_DBRA(7, 0x005900, 0x005822);

    // From here on the ship's box carries the bias.
    RC_LABEL(0x005904);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x2800);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[6]);

    // Pick-up cells: both pools as one run of 160; every cell touched is marked.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_pool_a9f6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 159);
    RC_LABEL(0x00591A);
    if (vxm_free_records_to_end(kEmptyPickUpCells)) goto L_0x005964;
    rec = wram_record(CPU.a[5], PoolCell::size);
    if (!rec) goto pick_up_cell_by_bus;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, rec_w<true>(rec, 0, box::x));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_EQ), 0x00591E, 0x00595C)) goto pick_up_cell_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PoolCell::size);
    RC_DBRA(7, 0x005960, 0x00591A);
    goto L_0x005964;
pick_up_cell_by_bus:
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[5] + box::x));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00591E, 0x00595C);  // x 0: no cell here
pick_up_cell_in_use:
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x00592A, 0x00595C);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(CPU.a[5] + box::left));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x005932, 0x00595C);
    if (y_miss(CPU.a[5], 4, 5, 2, 3)) goto L_0x00595C;
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[5]));
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(4, 0x60);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005952, 0x00595C);
    mark_hit(4, CPU.a[5]);
    RC_LABEL(0x00595C);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PoolCell::size);
    RC_DBRA(7, 0x005960, 0x00591A);

    RC_LABEL(0x005964);
    // Parts ramming the ship: both part pools, 114 records; the first that rams ends it.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 113);
    RC_LABEL(0x00596E);
    if (ramming_misses_in_one_step()) goto L_0x0059D4;
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto ramming_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(rec_b<true>(rec, 0, 0));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005970, 0x0059CC)) goto ramming_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x0059D0, 0x00596E);
    goto L_0x0059D4;
ramming_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[5]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x005970, 0x0059CC);
ramming_part_in_use:
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_LT), 0x005980, 0x0059CC);  // the pass's one signed comparison
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(CPU.a[5] + box::left));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x005988, 0x0059CC);
    if (y_miss(CPU.a[5], 4, 5, 2, 3)) goto L_0x0059CC;
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[5]), 6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0059A6, 0x0059CC);  // harmless on contact
    // Only a part whose near edge lies below plain x 0x5000 rams.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], 0x7800);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0059B6, 0x0059CC);
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[4], 0x10);
    mark_hit(4, CPU.a[5]);
    RC_CYC(vxm_t_addq(EA_D16, 2));  // SUBQ.W #1,24(A5), the result not looked at
    subq_w_m(CPU.a[5] + PartRecord::hit_points, 1);
    RC_BRA_FWD(0x0059C8, 0x0059D4);
    RC_LABEL(0x0059CC);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x0059D0, 0x00596E);

    // ---- the shots, present or not; nothing to do without an active one ----
    RC_LABEL(0x0059D4);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(7, ShotRecord::count - 1);
    RC_LABEL(0x0059D8);
    if (vxm_free_records_to_end(kIdleShotsSearched)) goto L_0x0059E4;
    rec = wram_record(CPU.a[6], ShotRecord::size);
    if (!rec) goto shot_searched_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0059DA, 0x0059E8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + ShotRecord::size);
    RC_DBRA(7, 0x0059E0, 0x0059D8);
    goto L_0x0059E4;
shot_searched_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0059DA, 0x0059E8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + ShotRecord::size);
    RC_DBRA(7, 0x0059E0, 0x0059D8);
    RC_LABEL(0x0059E4);
    RC_BRA_FWD(0x0059E4, 0x005BA4);
    RC_LABEL(0x0059E8);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4));  // MOVE.L A1,-(A7): A1 walks the shots
    CPU.a[7] -= 4;
    move_l_m(CPU.a[7], CPU.a[1]);

    // The 80 small parts. The step to the next part stands in front of the tests, so
    // every skip is a backward branch. The part counter shares D7 with the shot
    // counter, in the high word while the shots are walked.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 79);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x2800);
    RC_LABEL(0x0059F6);
    RC_BRA_FWD(0x0059F6, 0x005A04);
    RC_LABEL(0x0059F8);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x0059FC, 0x0059F6);
    RC_BRA_FWD(0x005A00, 0x005AC8);
    RC_LABEL(0x005A04);
    idle_part_turns_in_one_step(kSmallPartsForShots);
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto small_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(rec_b<true>(rec, 0, 0));
    if (RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005A06, 0x0059F8)) goto small_part_step_in_ram;
    both_bits_5_0<true>(0, rec);
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_NE), 0x005A0E, 0x0059F8)) goto small_part_tests;
small_part_step_in_ram:
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x0059FC, 0x0059F6);
    RC_BRA_FWD(0x005A00, 0x005AC8);
small_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[5]));
    RC_BCC_BACK(vxm_cond(CC_PL), 0x005A06, 0x0059F8);
    both_bits_5_0(0);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x005A0E, 0x0059F8);
small_part_tests:
    biased_box_x(CPU.a[5], 4, 5);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], 0x7700);
    RC_BCC_BACK(vxm_cond(CC_CC), 0x005A24, 0x0059F8);
    biased_box_y(CPU.a[5], 2, 3);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[0]);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, ShotRecord::count - 1);
    RC_LABEL(0x005A3E);
    if (vxm_free_records_to_end(kIdleShotsOnSmallPart)) goto L_0x005ABE;
    if (shot_skipped(true, true)) goto L_0x005AB6;
    reduce_damage(0, 1, 2);
    mark_hit(1, CPU.a[5]);
    shot_spends_power();
    // Parts at plain x 0x4F00 or more are marked but lose no hit points.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + box::x), 0x4F00);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005AAE, 0x005AB6);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + PartRecord::hit_points, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005AB4, 0x005AC2);  // destroyed: the other shots keep their power
    RC_LABEL(0x005AB6);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + ShotRecord::size);
    RC_DBRA(7, 0x005ABA, 0x005A3E);
    RC_LABEL(0x005ABE);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_BRA_FWD(0x005AC0, 0x005AC4);
    RC_LABEL(0x005AC2);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_LABEL(0x005AC4);
    RC_BRA_BACK(0x005AC4, 0x0059F8);

    RC_LABEL(0x005AC8);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4));  // MOVEA.L (A7)+,A1
    CPU.a[1] = RL(CPU.a[7]);
    CPU.a[7] += 4;

    // The 34 large parts, with a bias of 0x1800 and no x limit on the damage.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_b);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 33);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x1800);
    RC_LABEL(0x005AD6);
    RC_BRA_FWD(0x005AD6, 0x005AE6);
    RC_LABEL(0x005ADA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005ADE, 0x005AD6);
    RC_BRA_FWD(0x005AE2, 0x005BA4);
    RC_LABEL(0x005AE6);
    idle_part_turns_in_one_step(kLargePartsForShots);
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto large_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    if (RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005AE8, 0x005ADA)) goto large_part_step_in_ram;
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(rec_b<true>(rec, 0, 0), 5);
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_EQ), 0x005AEE, 0x005ADA)) goto large_part_tests;
large_part_step_in_ram:
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005ADE, 0x005AD6);
    RC_BRA_FWD(0x005AE2, 0x005BA4);
large_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));
    RC_BCC_BACK(vxm_cond(CC_PL), 0x005AE8, 0x005ADA);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[5]), 5);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x005AEE, 0x005ADA);
large_part_tests:
    biased_box_x(CPU.a[5], 4, 5);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], 0x6800);
    RC_BCC_BACK(vxm_cond(CC_CC), 0x005B04, 0x005ADA);
    biased_box_y(CPU.a[5], 2, 3);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[0]);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, ShotRecord::count - 1);
    RC_LABEL(0x005B1E);
    if (vxm_free_records_to_end(kIdleShotsOnLargePart)) goto L_0x005B9A;
    if (shot_skipped(false, false)) goto L_0x005B92;
    mark_hit(1, CPU.a[5]);
    // The damage is the power before the part's hit points are taken from it.
    {
        const uint32_t s = CPU.a[1], p = CPU.a[5];
        RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(s, 0x10);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
        const uint32_t tag = RB(p + PartRecord::tag);
        move_b_m(s + ShotRecord::tag, tag);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(s + ShotRecord::power));
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(p + PartRecord::hit_points));
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(s + ShotRecord::power, CPU.d[1]);
    }
    reduce_damage(0, 1, 2);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + PartRecord::hit_points, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005B90, 0x005B9E);
    RC_LABEL(0x005B92);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + ShotRecord::size);
    RC_DBRA(7, 0x005B96, 0x005B1E);
    RC_LABEL(0x005B9A);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_BRA_FWD(0x005B9C, 0x005BA0);
    RC_LABEL(0x005B9E);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_LABEL(0x005BA0);
    RC_BRA_BACK(0x005BA0, 0x005ADA);

    // ---- the weapon records, only for a player in play; the pass ends otherwise ----
    RC_LABEL(0x005BA4);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[4]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005BA6, 0x005EC8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x2800);
    RC_CYC(vxm_t_tst(EA_DN, 1));  // TST.B D0: status bit 7 holds the weapon records
    tst_b(CPU.d[0]);
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x005BB0, 0x005E2C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + PlayerRecord::weapons_armed));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x005BB8, 0x005E2C);

    // First weapon record: its hit mark cleared, then tested below plain x 0x5000 only.
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[2]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005BBE, 0x005C70);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));  // BCLR #4,(A2)
    bclr_b_m(CPU.a[2], 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[2] + box::x), 0x5000);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x005BCC, 0x005C70);
    biased_box_x(CPU.a[2], 0, 1);
    biased_box_y(CPU.a[2], 2, 3);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 113);
    RC_LABEL(0x005BF8);
    if (vxm_free_records_to_end(kIdleFirstWeaponParts)) goto L_0x005C70;
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto first_weapon_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005BFA, 0x005C68)) goto first_weapon_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005C6C, 0x005BF8);
    goto L_0x005C70;
first_weapon_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x005BFA, 0x005C68);
first_weapon_part_in_use:
    if (x_miss(CPU.a[5], 4, 5, 0, 1)) goto L_0x005C68;
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], 0x7800);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005C18, 0x005C68);
    if (y_miss(CPU.a[5], 4, 5, 2, 3)) goto L_0x005C68;
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[5]), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005C36, 0x005C68);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005C3C, 0x005C68);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + WeaponRecord::damage));
    reduce_damage(4, 5, 1);
    mark_weapon_hit(5, CPU.a[5]);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + box::x), 0x4F00);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005C62, 0x005C68);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + PartRecord::hit_points, CPU.d[4]);
    RC_LABEL(0x005C68);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005C6C, 0x005BF8);

    // Second weapon record: no x limit of its own.
    RC_LABEL(0x005C70);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[3]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005C72, 0x005D18);
    biased_box_x(CPU.a[3], 0, 1);
    biased_box_y(CPU.a[3], 2, 3);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 113);
    RC_LABEL(0x005C9E);
    if (vxm_free_records_to_end(kIdleSecondWeaponParts)) goto L_0x005D18;
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto second_weapon_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(rec_b<true>(rec, 0, 0));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005CA0, 0x005D10)) goto second_weapon_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005D14, 0x005C9E);
    goto L_0x005D18;
second_weapon_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[5]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x005CA0, 0x005D10);
second_weapon_part_in_use:
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(5, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x005CB0, 0x005D10);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + box::left));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[4], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x005CB8, 0x005D10);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], 0x7700);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005CBE, 0x005D10);
    if (y_miss(CPU.a[5], 4, 5, 2, 3)) goto L_0x005D10;
    both_bits_5_0(4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005CDE, 0x005D10);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005CE4, 0x005D10);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[3] + WeaponRecord::damage));
    reduce_damage(4, 5, 1);
    mark_weapon_hit(5, CPU.a[5]);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + box::x), 0x4F00);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005D0A, 0x005D10);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + PartRecord::hit_points, CPU.d[4]);
    RC_LABEL(0x005D10);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005D14, 0x005C9E);

    // The beam: armed on its first pass, tested from the second on. Its reach starts
    // at plain x 0x5400 and is cut back by the first part it meets.
    RC_LABEL(0x005D18);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005D1A, 0x005E2C);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));  // BSET #1,(A1)
    bset_b_m(CPU.a[1], 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x005D22, 0x005E2C);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));  // BCLR #4,(A1)
    bclr_b_m(CPU.a[1], 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));
    move_w_m(CPU.a[1] + BeamRecord::reach, 0x5400);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[1] + BeamRecord::reach, CPU.d[6]);
    // MOVEM.W 2(A1),D1-D3: origin x, origin y, length. D1/D0 the low and high x (never
    // shorter than 0x400), D2/D3 the high and low y.
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 3));
    vxm_movem_load(0x000E, CPU.a[1] + BeamRecord::origin_x, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);
    RC_CYC(vxm_t_addi(EA_DN, 2));
    add_w(0, 0x400);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[1] + BeamRecord::width_top));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(3, RW(CPU.a[1] + BeamRecord::width_bottom));
    // All 114 parts; D7 below 34 means a large part.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 113);
    RC_LABEL(0x005D58);
    RC_BRA_FWD(0x005D58, 0x005D66);
    RC_LABEL(0x005D5A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005D5E, 0x005D58);
    RC_BRA_FWD(0x005D62, 0x005E28);
    RC_LABEL(0x005D66);
    idle_part_turns_in_one_step(kPartsForBeam);
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto beam_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(rec_b<true>(rec, 0, 0));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005D68, 0x005D5A)) goto beam_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005D5E, 0x005D58);
    RC_BRA_FWD(0x005D62, 0x005E28);
beam_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[5]));
    RC_BCC_BACK(vxm_cond(CC_PL), 0x005D68, 0x005D5A);
beam_part_in_use:
    // MOVE.L 6(A5),D4: x in the high word, y in the low word.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4));
    move_l(4, RL(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(CPU.a[5] + box::top));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[3]);
    RC_BCC_BACK(vxm_cond(CC_CS), 0x005D78, 0x005D5A);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(CPU.a[5] + box::bottom));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[2], CPU.d[4]);
    RC_BCC_BACK(vxm_cond(CC_CS), 0x005D80, 0x005D5A);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(5, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[5]);
    RC_BCC_BACK(vxm_cond(CC_CS), 0x005D8E, 0x005D5A);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + box::left));
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[4], CPU.d[1]);
    RC_BCC_BACK(vxm_cond(CC_CS), 0x005D96, 0x005D5A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], 0x7800);
    RC_BCC_BACK(vxm_cond(CC_CC), 0x005D9C, 0x005D5A);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));  // MOVE.B (A5),D4 ; ANDI.B #$21,D4 ; CMPI.B #$21,D4
    move_b(4, RB(CPU.a[5]));
    RC_CYC(vxm_t_andi(EA_DN, 1));
    andi_b(4, 0x21);
    RC_CYC(vxm_t_cmpi(EA_DN, 1));
    cmpi_b(CPU.d[4], 0x21);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x005DA8, 0x005D5A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005DAE, 0x005E24);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[1] + BeamRecord::damage));
    // A part the beam passes through takes double damage and does not stop it.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + BeamRecord::pass_through));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005DB8, 0x005DC4);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[5]), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005DBE, 0x005DC4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_BRA_FWD(0x005DC2, 0x005DE4);
    // Any other part stops it, unless it lies beyond the current reach.
    RC_LABEL(0x005DC4);
    RC_CYC(vxm_t_cmp(EA_D16, 2));
    cmp_w(CPU.d[5], RW(CPU.a[1] + BeamRecord::reach));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005DC8, 0x005E24);
    RC_CYC(vxm_t_addi(EA_IND, 2));  // ORI.W #$1001,(A1)
    {
        const uint32_t v = RW(CPU.a[1]) | 0x1001;
        move_w_m(CPU.a[1], v);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));
    move_w_m(CPU.a[1] + BeamRecord::stop_word, 0);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[5], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005DD6, 0x005DDE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[1]);  // a part behind the origin: the beam keeps 0x400
    RC_CYC(vxm_t_addi(EA_DN, 2));
    add_w(5, 0x400);
    RC_LABEL(0x005DDE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));
    move_w_m(CPU.a[1] + BeamRecord::reach, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    // A large part turns the beam's damage into minus an eighth of it (the owner sets it
    // again before the next pass); a negative damage reaching one counts positive.
    RC_LABEL(0x005DE4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], 34);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005DE8, 0x005DFC);
    RC_CYC(vxm_t_tst(EA_DN, 2));
    tst_w(CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005DEC, 0x005DFA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 3));
    lsr_w(5, 3);
    RC_CYC(vxm_t_clr(EA_DN, 2));  // NEG.W D5
    neg_w(5);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));
    move_w_m(CPU.a[1] + BeamRecord::damage, CPU.d[5]);
    RC_BRA_FWD(0x005DF8, 0x005DFC);
    RC_LABEL(0x005DFA);
    RC_CYC(vxm_t_clr(EA_DN, 2));  // NEG.W D4
    neg_w(4);
    RC_LABEL(0x005DFC);
    reduce_damage(4, 5, 2);
    mark_weapon_hit(5, CPU.a[5]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[5], 0x4F00);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005E1E, 0x005E24);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + PartRecord::hit_points, CPU.d[4]);
    RC_LABEL(0x005E24);
    RC_BRA_BACK(0x005E24, 0x005D5A);
    RC_LABEL(0x005E28);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[1] + BeamRecord::reach, CPU.d[6]);  // back to plain x

    // ---- the bullet-cancel object, when it is active and this player's ----
    RC_LABEL(0x005E2C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullet_cancel_obj);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[0]);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005E36, 0x005EC8);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[4] + PlayerRecord::status + 1), 6);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x005E40, 0x005EC8);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));
    move_w_m(w_cancel_reach, 0x5800);
    RC_CYC(vxm_t_clr(EA_ABSL, 4));
    clr_l_m(w_cancel_blocker);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[0] + CancelRecord::status + 1), 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x005E58, 0x005ECA);

    // Screen-wide: every hittable part on screen loses 80 points a pass (1 when
    // record 0's word +30 is 0); bullets are left alone.
    RC_CYC(VXM_T_MOVEQ); moveq(4, 80);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[0] + CancelRecord::damage_mode));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005E62, 0x005E66);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);
    RC_LABEL(0x005E66);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 113);
    RC_LABEL(0x005E6E);
    if (vxm_free_records_to_end(kIdleScreenWideParts)) goto L_0x005EC8;
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto screen_wide_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x005E70, 0x005EC0)) goto screen_wide_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005EC4, 0x005E6E);
    goto L_0x005EC8;
screen_wide_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x005E70, 0x005EC0);
screen_wide_part_in_use:
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005E76, 0x005EC0);
    both_bits_5_0(0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005E7E, 0x005EC0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + box::left));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005E88, 0x005EC0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x7800);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x005E98, 0x005EC0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + box::y));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + box::top));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x005EA2, 0x005EC0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + box::y));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[5] + box::bottom));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x6400);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x005EB2, 0x005EC0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[5] + PartRecord::hit_points, CPU.d[4]);
    mark_hit(0, CPU.a[5]);
    RC_LABEL(0x005EC0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005EC4, 0x005E6E);
    RC_LABEL(0x005EC8);
    RC_RTS();

    // Reaching segments. First the nearest large part in their way: it becomes the
    // blocker, and the reach ends at its near edge, never closer to the ship than
    // 0xC00. The segment counter shares D7 as in the shot walks.
    RC_LABEL(0x005ECA);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_b);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 33);
    RC_LABEL(0x005ED4);
    if (vxm_free_records_to_end(kIdleBlockerParts)) goto L_0x005F9C;
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto blocker_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    if (!RC_BCCW_IN_PLACE(vxm_cond(CC_PL), 0x005ED6, 0x005F94)) goto blocker_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005F98, 0x005ED4);
    goto L_0x005F9C;
blocker_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005ED6, 0x005F94);
blocker_part_in_use:
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + PartRecord::hit_points));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x005EDE, 0x005F94);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[5]), 5);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x005EE6, 0x005F94);
    biased_box_x(CPU.a[5], 0, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x7800);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x005EFE, 0x005F94);
    biased_box_y(CPU.a[5], 2, 3);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bullet_cancel_obj);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, CancelRecord::count - 1);
    RC_LABEL(0x005F1E);
    if (segment_skipped(true)) goto L_0x005F8A;
    if (x_miss(CPU.a[6], 4, 5, 0, 1) || y_miss(CPU.a[6], 4, 5, 2, 3)) goto L_0x005F8A;
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], CancelRecord::count - 1);  // record 0 only controls
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005F5E, 0x005F8A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(4, RW(CPU.a[5] + box::right));
    RC_CYC(vxm_t_cmp(EA_ABSL, 2));
    cmp_w(CPU.d[4], RW(w_cancel_reach));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005F6E, 0x005F8A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[4] + box::x));
    RC_CYC(vxm_t_addi(EA_DN, 2));
    add_w(5, 0xC00);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[4], CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x005F7A, 0x005F7E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[5]);
    RC_LABEL(0x005F7E);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2));
    move_w_m(w_cancel_reach, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    move_l_m(w_cancel_blocker, CPU.a[5]);
    RC_LABEL(0x005F8A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + CancelRecord::size);
    RC_DBRA(7, 0x005F8E, 0x005F1E);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_LABEL(0x005F94);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x005F98, 0x005ED4);

    RC_LABEL(0x005F9C);
    // The blocker itself is hit hard.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005FA2, 0x005FBC);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));
    CPU.a[5] = RL(w_cancel_blocker);
    mark_weapon_hit(0, CPU.a[5]);
    RC_CYC(vxm_t_addi(EA_D16, 2));  // SUBI.W #$208,24(A5)
    subi_w_m(CPU.a[5] + PartRecord::hit_points, 0x208);

    // Small parts short of the reach lose 0x1E0 for every segment they touch.
    RC_LABEL(0x005FBC);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 79);
    RC_LABEL(0x005FC8);
    if (vxm_free_records_to_end(kIdleSegmentParts)) goto L_0x006096;
    rec = wram_record(CPU.a[5], PartRecord::size);
    if (!rec) goto segment_part_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    if (!RC_BCCW_IN_PLACE(vxm_cond(CC_PL), 0x005FCA, 0x00608E)) goto segment_part_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x006092, 0x005FC8);
    goto L_0x006096;
segment_part_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x005FCA, 0x00608E);
segment_part_in_use:
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + PartRecord::hit_points));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x005FD2, 0x00608E);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[5]));
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(0, 0x2100);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x2100);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x005FE0, 0x00608E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x5000);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x005FEC, 0x00608E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005FF6, 0x006002);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2));
    cmp_w(CPU.d[0], RW(w_cancel_reach));
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x005FFE, 0x00608E);
    RC_LABEL(0x006002);
    biased_box_x(CPU.a[5], 0, 1);
    biased_box_y(CPU.a[5], 2, 3);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bullet_cancel_obj);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, CancelRecord::count - 1);
    RC_LABEL(0x00602E);
    if (segment_skipped(true)) goto L_0x006084;
    if (x_miss(CPU.a[6], 4, 5, 0, 1) || y_miss(CPU.a[6], 4, 5, 2, 3)) goto L_0x006084;
    RC_CYC(vxm_t_bset_mem(EA_IND, true));  // BSET #4,(A6)
    bset_b_m(CPU.a[6], 4);
    mark_weapon_hit(4, CPU.a[5]);
    RC_CYC(vxm_t_addi(EA_D16, 2));  // SUBI.W #$1E0,24(A5)
    subi_w_m(CPU.a[5] + PartRecord::hit_points, 0x1E0);
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x006080, 0x00608C);
    RC_LABEL(0x006084);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + CancelRecord::size);
    RC_DBRA(7, 0x006088, 0x00602E);
    RC_LABEL(0x00608C);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_LABEL(0x00608E);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + PartRecord::size);
    RC_DBRA(7, 0x006092, 0x005FC8);

    RC_LABEL(0x006096);
    // Bullets short of the reach that touch a segment are cancelled: freed on the spot.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_bullets);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 224);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0060A6, 0x0060AC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 244);
    RC_LABEL(0x0060AC);
    if (vxm_free_records_to_end(kIdleCancelBullets)) goto L_0x00612A;
    rec = wram_record(CPU.a[5], BulletRecord::size);
    if (!rec) goto cancel_bullet_by_bus;
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(rec_w<true>(rec, 0, 0));
    if (!RC_BCC_IN_PLACE(vxm_cond(CC_PL), 0x0060AE, 0x006122)) goto cancel_bullet_in_use;
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + BulletRecord::size);
    RC_DBRA(7, 0x006126, 0x0060AC);
    goto L_0x00612A;
cancel_bullet_by_bus:
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0060AE, 0x006122);
cancel_bullet_in_use:
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + box::x));
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0060BA, 0x0060C4);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2));
    cmp_w(CPU.d[0], RW(w_cancel_reach));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0060C2, 0x006122);
    RC_LABEL(0x0060C4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + box::y));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[1]);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, CancelRecord::count - 1);
    RC_LABEL(0x0060D4);
    if (segment_skipped(false)) goto L_0x006118;
    if (x_miss(CPU.a[6], 4, 5, 0, 0) || y_miss(CPU.a[6], 4, 5, 1, 1)) goto L_0x006118;
    RC_CYC(vxm_t_clr(EA_IND, 2));
    clr_w_m(CPU.a[5] + BulletRecord::status);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));
    move_w_m(CPU.a[5] + box::x, 0xFFFF);
    RC_BRA_FWD(0x006116, 0x006120);
    RC_LABEL(0x006118);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + CancelRecord::size);
    RC_DBRA(7, 0x00611C, 0x0060D4);
    RC_LABEL(0x006120);
    RC_CYC(VXM_T_SWAP); swap(7);
    RC_LABEL(0x006122);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + BulletRecord::size);
    RC_DBRA(7, 0x006126, 0x0060AC);
    RC_LABEL(0x00612A);
    RC_RTS();
}
