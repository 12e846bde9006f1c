// The player hit pass against small hand-built scenes: each case puts the few records
// it needs into otherwise empty pools (every bullet free, x 0xFFFF), calls the pass
// for one player with the main loop's entry registers and checks the marks, hit
// points, reaches and, where it matters, the cycles and the check points passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_free_runs.h"
#include "vxm_rc.h"
#include "vxm_one_step.h"
#include "vxm_records.h"
#include "vxm_runtime.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

// ---- the scene ------------------------------------------------------------------------

uint32_t ship(int p) { return p == 1 ? w_player1 : w_player2; }
uint32_t shot(int p, int i) { return (p == 1 ? w_p1_shot_list : w_p2_shot_list) + ShotRecord::size * i; }
uint32_t beam(int p) { return p == 1 ? w_beam1 : w_beam2; }
uint32_t weapon(int p, uint32_t index) {
    return (p == 1 ? w_player_pool1 : w_player_pool2) + WeaponRecord::size * index;
}
uint32_t part(int i) { return w_part_pool_a + PartRecord::size * i; }  // 80 and up: the large parts
uint32_t bullet(int i) { return w_bullets + BulletRecord::size * i; }
uint32_t cell(int i) { return w_pool_a9f6 + PoolCell::size * i; }     // 10 and up: w_bonus_pool
uint32_t segment(int i) { return w_bullet_cancel_obj + CancelRecord::size * i; }

uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
void w16(uint32_t a, uint32_t v) { vxm_rig_w16(a, v); }

void put_box(uint32_t rec, uint32_t status, uint32_t x, uint32_t y, uint32_t left, uint32_t right,
             uint32_t top, uint32_t bottom) {
    w16(rec, status);
    w16(rec + CollisionBox::x, x);
    w16(rec + CollisionBox::y, y);
    w16(rec + CollisionBox::left, left);
    w16(rec + CollisionBox::right, right);
    w16(rec + CollisionBox::top, top);
    w16(rec + CollisionBox::bottom, bottom);
}
void put_square(uint32_t rec, uint32_t status, uint32_t x, uint32_t y, uint32_t half) {
    put_box(rec, status, x, y, half, half, half, half);
}
void put_part(int i, uint32_t status, uint32_t x, uint32_t y, uint32_t half, uint32_t hp) {
    put_square(part(i), status, x, y, half);
    w16(part(i) + PartRecord::hit_points, hp);
}
void put_shot(int p, int i, uint32_t status, uint32_t x, uint32_t y, uint32_t half, uint32_t power) {
    put_square(shot(p, i), status, x, y, half);
    w16(shot(p, i) + ShotRecord::power, power);
}
void put_bullet(int i, uint32_t status, uint32_t x, uint32_t y) {
    w16(bullet(i), status);
    w16(bullet(i) + CollisionBox::x, x);
    w16(bullet(i) + CollisionBox::y, y);
}
// A beam along +x from its origin; `width` is both half-widths.
void put_beam(int p, uint32_t status, uint32_t ox, uint32_t oy, uint32_t length, uint32_t width, uint32_t damage) {
    const uint32_t b = beam(p);
    w16(b, status);
    w16(b + BeamRecord::origin_x, ox);
    w16(b + BeamRecord::origin_y, oy);
    w16(b + BeamRecord::length, length);
    w16(b + BeamRecord::width_top, width);
    w16(b + BeamRecord::width_bottom, width);
    w16(b + BeamRecord::damage, damage);
}
// A player in play far from everything, its weapon records and cancel object tested.
void ship_in_play(int p, uint32_t status = 0x8040) {
    put_square(ship(p), status, 0x0100, 0x0100, 0x10);
    vxm_rig_w8(ship(p) + PlayerRecord::weapons_armed, 1);
}

// ---- the call ---------------------------------------------------------------------------

std::vector<uint32_t> trace;  // loop_pc at every check point of the call
void record_check_point() {
    trace.push_back(CPU.loop_pc);
    CPU.next_frame_cycle = CPU.cycles + 1;  // so the next check point comes back here
}
size_t count_of(uint32_t pc) {
    size_t n = 0;
    for (uint32_t t : trace) n += t == pc;
    return n;
}
// The check points after the last shot-search check point (or all when there is none).
std::vector<uint32_t> trace_after(uint32_t pc) {
    size_t i = trace.size();
    while (i > 0 && trace[i - 1] != pc) --i;
    return std::vector<uint32_t>(trace.begin() + (long)i, trace.end());
}
void append(std::vector<uint32_t>& v, std::initializer_list<uint32_t> pcs, int times = 1) {
    for (int k = 0; k < times; ++k) v.insert(v.end(), pcs);
}

struct Case {
    const char* what;
    int player;
    void (*scene)();
    void (*check)();
};

// ---- the cases --------------------------------------------------------------------------

const Case cases[] = {
    {"absent player without shots: only the shot search runs", 1,
     [] {
         put_square(ship(1), 0x0000, 0x2000, 0x2000, 0x100);  // not in play, yet on a bullet and a part
         put_bullet(0, 0x8000, 0x2000, 0x2000);
         put_part(0, 0xC000, 0x2000, 0x2000, 0x40, 5);
     },
     [] {
         EXPECT_EQ(r16(bullet(0)), 0x8000u);
         EXPECT_EQ(r16(part(0)), 0xC000u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 5u);
         EXPECT_EQ(r16(ship(1)), 0x0000u);
         // TST.W, BPL.W taken (18); the search: MOVEA, MOVEQ (8), 36 turns of TST.W,
         // BMI.S, LEA (24) with DBRA (10, the last 14), BRA.W (10); MOVE.W (A4),D0 and
         // BPL.W taken (18); RTS (16).
         EXPECT_EQ(CPU.cycles, 18u + 8 + 36 * 24 + 35 * 10 + 14 + 10 + 18 + 16);
         EXPECT_EQ(trace, std::vector<uint32_t>(35, 0x0059E0));
     }},

    {"present player with nothing around: every walk to its end", 1,
     [] {
         put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);  // byte +63 0: no weapons
     },
     [] {
         // Entry and box 100, bullet set-up 42, 45 turns of five misses (5 x 26 + LEA 8)
         // with DBRA, bias 24, cells 20 + 160 x 30 with DBRA, parts 20 + 114 x 26 with
         // DBRA, the shot search 1246, the weapon tests 66, the cancel test 34, RTS 16.
         const uint64_t bullets = 42 + 45 * 138 + 44 * 10 + 14;
         const uint64_t cells = 20 + 160 * 30 + 159 * 10 + 14;
         const uint64_t parts = 20 + 114 * 26 + 113 * 10 + 14;
         EXPECT_EQ(CPU.cycles, 100 + bullets + 24 + cells + parts + 1246 + 66 + 34 + 16);
         std::vector<uint32_t> want;
         append(want, {0x005900}, 44);
         append(want, {0x005960}, 159);
         append(want, {0x0059D0}, 113);
         append(want, {0x0059E0}, 35);
         EXPECT_EQ(trace, want);
         EXPECT_EQ(r16(ship(1)), 0x8000u);
     }},

    {"a bullet on the ship's high x edge is tested on, its y off the ship", 1,
     [] {
         put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);
         put_bullet(12, 0x8000, 0x2100, 0x3000);
     },
     [] {
         EXPECT_EQ(r16(bullet(12)), 0x8000u);
         EXPECT_EQ(r16(ship(1)), 0x8000u);
         // As with nothing around, but bullet 12's tests go on past the first compare:
         // CMP 4, BCS 8, MOVE.W 12, CMP 4, BCS 8, CMP 4, BCS taken 10 after its MOVE.W
         // and CMP, 48 more than a miss at once.
         const uint64_t bullets = 42 + 45 * 138 + 44 * 10 + 14 + 48;
         const uint64_t cells = 20 + 160 * 30 + 159 * 10 + 14;
         const uint64_t parts = 20 + 114 * 26 + 113 * 10 + 14;
         EXPECT_EQ(CPU.cycles, 100 + bullets + 24 + cells + parts + 1246 + 66 + 34 + 16);
     }},

    {"a bullet hit marks only the first bullet touching the ship and ends the ship's tests", 1,
     [] {
         put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);
         put_bullet(0, 0xC000, 0x2000, 0x2000);  // byte +0 mask 0x51: cannot hit
         put_bullet(1, 0x8000, 0x2101, 0x2000);  // just outside
         put_bullet(2, 0x0000, 0x2100, 0x1F00);  // on the corner; bit 15 is not looked at
         put_bullet(3, 0x8000, 0x2000, 0x2000);
         put_square(cell(0), 0x8000, 0x2000, 0x2000, 0x10);
         put_part(0, 0xC000, 0x2000, 0x2000, 0x40, 5);
     },
     [] {
         EXPECT_EQ(r16(bullet(0)), 0xC000u);
         EXPECT_EQ(r16(bullet(1)), 0x8000u);
         EXPECT_EQ(r16(bullet(2)), 0x1000u);
         EXPECT_EQ(r16(bullet(3)), 0x8000u);
         EXPECT_EQ(r16(ship(1)), 0x9000u);
         EXPECT_EQ(r16(cell(0)), 0x8000u);
         EXPECT_EQ(r16(part(0)), 0xC000u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 5u);
         EXPECT_EQ(trace, std::vector<uint32_t>(35, 0x0059E0));
     }},

    {"pick-up cells: every cell touched gets player 2's bit, the ship none", 2,
     [] {
         put_square(ship(2), 0x8000, 0x0020, 0x2000, 0x10);
         put_box(cell(0), 0x8000, 0x0080, 0x2000, 0x10, 0x100, 0x10, 0x10);  // reaches below x 0
         put_box(cell(3), 0x8000, 0x0000, 0x2000, 0x1000, 0x1000, 0x10, 0x10);  // x 0: no cell
         put_box(cell(10), 0x0001, 0x0030, 0x2000, 0x10, 0x00, 0x10, 0x10);  // edges touch
         put_square(cell(100), 0x8020, 0x0020, 0x2000, 0x10);
         put_square(cell(159), 0x8040, 0x0020, 0x2000, 0x10);
         put_square(cell(20), 0x8000, 0x0020, 0x2031, 0x10);  // one above the ship
     },
     [] {
         EXPECT_EQ(r16(cell(0)), 0x8800u);
         EXPECT_EQ(r16(cell(3)), 0x8000u);
         EXPECT_EQ(r16(cell(10)), 0x0801u);
         EXPECT_EQ(r16(cell(100)), 0x8020u);
         EXPECT_EQ(r16(cell(159)), 0x8040u);
         EXPECT_EQ(r16(cell(20)), 0x8000u);
         EXPECT_EQ(r16(ship(2)), 0x8000u);
     }},

    {"ramming: the first harmful part rams and ends the ship's tests", 1,
     [] {
         put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);
         put_part(1, 0x8000, 0x2000, 0x2000, 0x40, 5);  // touches, harmless
         put_part(2, 0xC000, 0x1F00, 0x2000, 0x40, 5);
         put_part(90, 0xC000, 0x2000, 0x2000, 0x40, 5);
     },
     [] {
         EXPECT_EQ(r16(part(1)), 0x8000u);
         EXPECT_EQ(r16(part(2)), 0xD000u);
         EXPECT_EQ(r16(part(2) + PartRecord::hit_points), 4u);
         EXPECT_EQ(r16(part(90)), 0xC000u);
         EXPECT_EQ(r16(ship(1)), 0x9000u);
         EXPECT_EQ(count_of(0x0059D0), 2u);
         EXPECT_EQ(count_of(0x005960), 159u);
     }},

    {"ramming: a near edge at plain x 0x5000 does not ram, one at 0x4FFF does", 1,
     [] {
         put_square(ship(1), 0x8000, 0x4F80, 0x2000, 0x100);
         put_box(part(0), 0xC000, 0x5000, 0x2000, 0x100, 0x000, 0x40, 0x40);
         put_box(part(1), 0xC000, 0x4FFF, 0x2000, 0x100, 0x000, 0x40, 0x40);
         w16(part(1) + PartRecord::hit_points, 0);
     },
     [] {
         EXPECT_EQ(r16(part(0)), 0xC000u);
         EXPECT_EQ(r16(part(1)), 0xD000u);
         EXPECT_EQ(r16(part(1) + PartRecord::hit_points), 0xFFFFu);
         EXPECT_EQ(r16(ship(1)), 0x9000u);
     }},

    {"ramming: the signed test spares a ship whose biased far edge is 0x8000 or more", 1,
     [] {
         // Ship x 0x5800-0x5A00, biased high edge 0x8200, negative as a signed word;
         // the part's near edge 0x4F00 (biased 0x7700) lies below it.
         put_square(ship(1), 0x8000, 0x5900, 0x2000, 0x100);
         put_box(part(0), 0xC000, 0x4F00, 0x2000, 0x1000, 0x000, 0x40, 0x40);
     },
     [] {
         EXPECT_EQ(r16(part(0)), 0xC000u);
         EXPECT_EQ(r16(ship(1)), 0x8000u);
     }},

    {"shots on small parts: reduced damage while w_fx_level is 0, none from x 0x4F00", 1,
     [] {
         put_square(ship(1), 0x0000, 0x0100, 0x0100, 0x10);  // absent: the shots still hit
         put_part(0, 0xA100, 0x3000, 0x3000, 0x80, 10);
         vxm_rig_w8(part(0) + PartRecord::tag, 0x5A);
         put_shot(1, 3, 0x8000, 0x3000, 0x3000, 0x40, 5);
         put_part(1, 0xA000, 0x3000, 0x3000, 0x80, 10);  // no bit 8
         put_part(2, 0xA100, 0x4F00, 0x3000, 0x80, 20);
         put_shot(1, 5, 0x8000, 0x4F00, 0x3000, 0x40, 7);
         put_part(3, 0xA100, 0x3800, 0x3000, 0x80, 4);
         put_shot(1, 7, 0x8000, 0x3800, 0x3000, 0x40, 1);
         put_shot(1, 8, 0xA000, 0x3800, 0x3000, 0x40, 1);  // bit 13: no longer hits
         put_shot(1, 9, 0x8000, 0x3800, 0x3000, 0x40, 0x8000);  // spent
     },
     [] {
         EXPECT_EQ(r16(part(0)), 0xB100u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 6u);  // 5 - (5 >> 2)
         EXPECT_EQ(r16(shot(1, 3)), 0x9000u);
         EXPECT_EQ(r8(shot(1, 3) + ShotRecord::tag), 0x5Au);
         EXPECT_EQ(r16(shot(1, 3) + ShotRecord::power), 0xFFFBu);  // 5 - 10
         EXPECT_EQ(r16(part(1)), 0xA000u);
         EXPECT_EQ(r16(part(2)), 0xB100u);
         EXPECT_EQ(r16(part(2) + PartRecord::hit_points), 20u);
         EXPECT_EQ(r16(shot(1, 5) + ShotRecord::power), 0xFFF3u);  // 7 - 20
         EXPECT_EQ(r16(part(3) + PartRecord::hit_points), 3u);  // 1 still deals 1
         EXPECT_EQ(r16(shot(1, 7) + ShotRecord::power), 0xFFFDu);
         EXPECT_EQ(r16(shot(1, 8)), 0xA000u);
         EXPECT_EQ(r16(shot(1, 9)), 0x8000u);
         EXPECT_EQ(r16(shot(1, 9) + ShotRecord::power), 0x8000u);
     }},

    {"shots on small parts: full damage while w_fx_level is not 0", 1,
     [] {
         w16(w_fx_level, 0x0010);
         put_part(0, 0xA100, 0x3000, 0x3000, 0x80, 10);
         put_shot(1, 0, 0x8000, 0x3000, 0x3000, 0x40, 5);
     },
     [] {
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 5u);
         EXPECT_EQ(r16(shot(1, 0) + ShotRecord::power), 0xFFFBu);
     }},

    {"a part destroyed by a shot is spared by the later shots and everything after", 1,
     [] {
         ship_in_play(1);
         put_part(0, 0xA100, 0x3000, 0x3000, 0x80, 3);
         put_shot(1, 0, 0x8000, 0x3000, 0x3000, 0x40, 8);
         put_shot(1, 1, 0x8000, 0x3000, 0x3000, 0x40, 8);
         put_square(weapon(1, WeaponRecord::first_index), 0x8000, 0x3000, 0x3000, 0x40);
         w16(weapon(1, WeaponRecord::first_index) + WeaponRecord::damage, 4);
         put_square(weapon(1, WeaponRecord::second_index), 0x8000, 0x3000, 0x3000, 0x40);
         w16(weapon(1, WeaponRecord::second_index) + WeaponRecord::damage, 4);
         put_beam(1, 0x8200, 0x2000, 0x3000, 0x2000, 0x40, 9);
         put_square(segment(0), 0x8000, 0x3000, 0x3000, 0x40);  // screen-wide mode
         w16(segment(0) + CancelRecord::damage_mode, 1);
     },
     [] {
         EXPECT_EQ(r16(part(0)), 0xB100u);                              // no 0x400
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 0xFFFDu);     // 3 - (8 - 2)
         EXPECT_EQ(r16(shot(1, 0) + ShotRecord::power), 5u);
         EXPECT_EQ(r16(shot(1, 1)), 0x8000u);
         EXPECT_EQ(r16(shot(1, 1) + ShotRecord::power), 8u);
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x5400u);
         EXPECT_EQ(r16(beam(1)), 0x8200u);
     }},

    {"shots on large parts: bias 0x1800, no x limit, power read before it drops", 2,
     [] {
         put_box(part(80), 0xB000, 0x4F80, 0x3000, 0x10, 0x10, 0x80, 0x80);  // player 1 hit it before
         w16(part(80) + PartRecord::hit_points, 6);
         vxm_rig_w8(part(80) + PartRecord::tag, 0x33);
         put_shot(2, 2, 0x8000, 0x4F80, 0x3000, 0x20, 9);
         // Near edge 0x5100, biased 0x6900: beyond the large parts' limit.
         put_box(part(81), 0xA000, 0x5100, 0x4000, 0x10, 0x00, 0x80, 0x80);
         w16(part(81) + PartRecord::hit_points, 6);
         put_shot(2, 4, 0x8000, 0x5100, 0x4000, 0x20, 9);
         put_part(82, 0xA000, 0x2000, 0x2000, 0x80, 6);
         put_shot(2, 6, 0x9000, 0x2000, 0x2000, 0x20, 9);  // bit 12: no longer hits
         put_part(83, 0x8000, 0x2800, 0x2000, 0x80, 6);     // no bit 13
         put_shot(2, 7, 0x8000, 0x2800, 0x2000, 0x20, 9);
     },
     [] {
         EXPECT_EQ(r16(part(80)), 0xB800u);
         EXPECT_EQ(r16(part(80) + PartRecord::hit_points), 0xFFFFu);  // 6 - (9 - 2)
         EXPECT_EQ(r16(shot(2, 2)), 0x9000u);
         EXPECT_EQ(r8(shot(2, 2) + ShotRecord::tag), 0x33u);
         EXPECT_EQ(r16(shot(2, 2) + ShotRecord::power), 3u);
         EXPECT_EQ(r16(part(81)), 0xA000u);
         EXPECT_EQ(r16(shot(2, 4) + ShotRecord::power), 9u);
         EXPECT_EQ(r16(part(82)), 0xA000u);
         EXPECT_EQ(r16(part(83)), 0x8000u);
         EXPECT_EQ(r16(shot(2, 7) + ShotRecord::power), 9u);
     }},

    {"weapon records: d - (d >> 1), the first one's mark cleared", 1,
     [] {
         ship_in_play(1);
         put_square(weapon(1, WeaponRecord::first_index), 0x9000, 0x3000, 0x3000, 0x40);
         w16(weapon(1, WeaponRecord::first_index) + WeaponRecord::damage, 5);
         put_part(0, 0xA000, 0x3000, 0x3000, 0x40, 20);
         put_square(weapon(1, WeaponRecord::second_index), 0x8000, 0x4000, 0x3000, 0x40);
         w16(weapon(1, WeaponRecord::second_index) + WeaponRecord::damage, 7);
         put_part(1, 0xA100, 0x4000, 0x3000, 0x40, 20);
         put_part(2, 0xA000, 0x4000, 0x3000, 0x40, 20);  // the second needs bit 8 too
         put_part(4, 0x8100, 0x3000, 0x3000, 0x40, 20);  // no bit 13
     },
     [] {
         EXPECT_EQ(r16(weapon(1, WeaponRecord::first_index)), 0x8000u);
         EXPECT_EQ(r16(part(0)), 0xB400u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 17u);
         EXPECT_EQ(r16(part(1)), 0xB500u);
         EXPECT_EQ(r16(part(1) + PartRecord::hit_points), 16u);
         EXPECT_EQ(r16(part(2)), 0xA000u);
         EXPECT_EQ(r16(part(4)), 0x8100u);
         EXPECT_EQ(count_of(0x005C6C), 113u);
         EXPECT_EQ(count_of(0x005D14), 113u);
     }},

    {"weapon records: the first one from plain x 0x5000 is cleared but not tested", 1,
     [] {
         ship_in_play(1);
         put_square(weapon(1, WeaponRecord::first_index), 0x9000, 0x5000, 0x3000, 0x40);
         w16(weapon(1, WeaponRecord::first_index) + WeaponRecord::damage, 5);
         put_box(part(0), 0xA100, 0x4E00, 0x3000, 0x400, 0x40, 0x40, 0x40);
         w16(part(0) + PartRecord::hit_points, 20);
     },
     [] {
         EXPECT_EQ(r16(weapon(1, WeaponRecord::first_index)), 0x8000u);
         EXPECT_EQ(r16(part(0)), 0xA100u);
         EXPECT_EQ(count_of(0x005C6C), 0u);
     }},

    {"weapon records: not tested while the player's status bit 7 is set", 1,
     [] {
         ship_in_play(1, 0x80C0);
         put_square(weapon(1, WeaponRecord::first_index), 0x9000, 0x3000, 0x3000, 0x40);
         w16(weapon(1, WeaponRecord::first_index) + WeaponRecord::damage, 5);
         put_part(0, 0xA100, 0x3000, 0x3000, 0x40, 20);
     },
     [] {
         EXPECT_EQ(r16(weapon(1, WeaponRecord::first_index)), 0x9000u);
         EXPECT_EQ(r16(part(0)), 0xA100u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 20u);
     }},

    {"beam: its first pass only arms it", 1,
     [] {
         ship_in_play(1);
         put_beam(1, 0x8000, 0x1000, 0x3000, 0x800, 0x40, 10);
         w16(beam(1) + BeamRecord::reach, 0x1234);
         put_part(0, 0xA100, 0x1400, 0x3000, 0x40, 50);
     },
     [] {
         EXPECT_EQ(r16(beam(1)), 0x8200u);
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x1234u);
         EXPECT_EQ(r16(part(0)), 0xA100u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 50u);
     }},

    {"beam: unblocked it reaches plain x 0x5400", 2,
     [] {
         ship_in_play(2);
         put_beam(2, 0x9200, 0x1000, 0x3000, 0x800, 0x40, 10);
         w16(beam(2) + BeamRecord::stop_word, 0x7777);
     },
     [] {
         EXPECT_EQ(r16(beam(2)), 0x8200u);
         EXPECT_EQ(r16(beam(2) + BeamRecord::reach), 0x5400u);
         EXPECT_EQ(r16(beam(2) + BeamRecord::stop_word), 0x7777u);
     }},

    {"beam: stopped at a part's near edge; a part at or beyond it is neither hit nor marked", 1,
     [] {
         w16(w_fx_level, 0x0010);
         ship_in_play(1);
         put_beam(1, 0x8200, 0x1000, 0x3000, 0x2000, 0x40, 12);
         w16(beam(1) + BeamRecord::stop_word, 0x7777);
         put_box(part(0), 0xA100, 0x2000, 0x3000, 0x40, 0x80, 0x40, 0x40);  // near edge 0x1F80
         w16(part(0) + PartRecord::hit_points, 50);
         put_box(part(1), 0xA100, 0x1FC0, 0x3000, 0x40, 0x40, 0x40, 0x40);  // near edge 0x1F80 too
         w16(part(1) + PartRecord::hit_points, 50);
         put_part(2, 0xA100, 0x2800, 0x3000, 0x40, 50);
     },
     [] {
         EXPECT_EQ(r16(beam(1)), 0x9201u);
         EXPECT_EQ(r16(beam(1) + BeamRecord::stop_word), 0u);
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x1F80u);
         EXPECT_EQ(r16(part(0)), 0xB500u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 38u);
         EXPECT_EQ(r16(part(1)), 0xA100u);
         EXPECT_EQ(r16(part(2)), 0xA100u);
     }},

    {"beam: a part behind its origin cuts it to origin + 0x400", 1,
     [] {
         ship_in_play(1);
         put_beam(1, 0x8200, 0x1000, 0x3000, 0x2000, 0x40, 12);
         put_part(0, 0xA100, 0x0F00, 0x3000, 0x200, 50);
     },
     [] {
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x1400u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 41u);  // 12 - 3
     }},

    {"beam: a part it passes through takes double damage and does not stop it", 1,
     [] {
         ship_in_play(1);
         put_beam(1, 0x8200, 0x1000, 0x3000, 0x2000, 0x40, 10);
         w16(beam(1) + BeamRecord::pass_through, 1);
         put_part(0, 0xA300, 0x2000, 0x3000, 0x40, 100);
     },
     [] {
         EXPECT_EQ(r16(part(0)), 0xB700u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 85u);  // 20 - 5
         EXPECT_EQ(r16(beam(1)), 0x8200u);
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x5400u);
     }},

    {"beam: a large part sets its damage to minus an eighth", 1,
     [] {
         w16(w_fx_level, 0x0010);
         ship_in_play(1);
         put_beam(1, 0x8200, 0x1000, 0x3000, 0x2000, 0x40, 16);
         put_part(80, 0xA100, 0x2000, 0x3000, 0x40, 100);
     },
     [] {
         EXPECT_EQ(r16(beam(1) + BeamRecord::damage), 0xFFFEu);
         EXPECT_EQ(r16(part(80) + PartRecord::hit_points), 84u);
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x1FC0u);
     }},

    {"cancel object, screen-wide: 80 a pass to hittable parts on screen, bullets left alone", 1,
     [] {
         ship_in_play(1);
         w16(w_cancel_reach, 0x1111);
         vxm_rig_w32(w_cancel_blocker, 0x12345678);
         put_square(segment(0), 0x8000, 0x3000, 0x3000, 0x40);
         w16(segment(0) + CancelRecord::damage_mode, 5);
         put_part(0, 0xA100, 0x3000, 0x3000, 0x80, 100);
         put_part(1, 0xA000, 0x3000, 0x3000, 0x80, 100);  // no bit 8
         put_box(part(2), 0xA100, 0x5081, 0x3000, 0x80, 0x80, 0x80, 0x80);  // near edge 0x5001
         w16(part(2) + PartRecord::hit_points, 100);
         put_box(part(3), 0xA100, 0x5080, 0x3000, 0x80, 0x80, 0x80, 0x80);  // near edge 0x5000
         w16(part(3) + PartRecord::hit_points, 100);
         put_box(part(4), 0xA100, 0xFF00, 0x3000, 0x80, 0x80, 0x80, 0x80);  // far edge below 0
         w16(part(4) + PartRecord::hit_points, 100);
         put_box(part(5), 0xA100, 0x3000, 0x3C80, 0x80, 0x80, 0x80, 0x80);  // low edge 0x3C00
         w16(part(5) + PartRecord::hit_points, 100);
         put_box(part(6), 0xA100, 0x3000, 0x3C81, 0x80, 0x80, 0x80, 0x80);
         w16(part(6) + PartRecord::hit_points, 100);
         put_part(90, 0xA100, 0x2000, 0x2000, 0x80, 100);
         put_bullet(0, 0x8000, 0x3000, 0x3000);
     },
     [] {
         EXPECT_EQ(r16(w_cancel_reach), 0x5800u);
         EXPECT_EQ(vxm_rig_r32(w_cancel_blocker), 0u);
         EXPECT_EQ(r16(part(0)), 0xB100u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 20u);
         EXPECT_EQ(r16(part(1) + PartRecord::hit_points), 100u);
         EXPECT_EQ(r16(part(2) + PartRecord::hit_points), 100u);
         EXPECT_EQ(r16(part(3) + PartRecord::hit_points), 20u);
         EXPECT_EQ(r16(part(4) + PartRecord::hit_points), 100u);
         EXPECT_EQ(r16(part(5) + PartRecord::hit_points), 20u);
         EXPECT_EQ(r16(part(6) + PartRecord::hit_points), 100u);
         EXPECT_EQ(r16(part(90) + PartRecord::hit_points), 20u);
         EXPECT_EQ(r16(bullet(0)), 0x8000u);
         EXPECT_EQ(count_of(0x005EC4), 113u);
     }},

    {"cancel object, screen-wide: 1 a pass while record 0's word +30 is 0", 1,
     [] {
         ship_in_play(1);
         put_square(segment(0), 0x8000, 0x3000, 0x3000, 0x40);
         put_part(0, 0xA100, 0x3000, 0x3000, 0x80, 100);
     },
     [] {
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 99u);
     }},

    {"cancel object, not this player's: nothing rewritten", 1,
     [] {
         ship_in_play(1, 0x8000);
         w16(w_cancel_reach, 0x1111);
         put_square(segment(0), 0x8000, 0x3000, 0x3000, 0x40);
         put_part(0, 0xA100, 0x3000, 0x3000, 0x80, 100);
     },
     [] {
         EXPECT_EQ(r16(w_cancel_reach), 0x1111u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 100u);
     }},

    {"cancel object, segments without a blocker: 0x1E0 per segment touched, bullets freed", 1,
     [] {
         ship_in_play(1);
         put_square(segment(0), 0x8001, 0x2000, 0x3000, 0x100);
         put_square(segment(1), 0x8000, 0x2200, 0x3000, 0x100);
         put_square(segment(2), 0x8000, 0x2400, 0x3000, 0x100);
         put_square(segment(3), 0x8200, 0x2300, 0x3000, 0x100);  // skipped
         put_square(segment(4), 0x0000, 0x2300, 0x3000, 0x100);  // not visited
         put_square(segment(5), 0x8000, 0x5000, 0x3000, 0x100);
         put_square(segment(6), 0x8000, 0x3000, 0x1000, 0x100);
         put_square(segment(7), 0x8000, 0x3100, 0x1000, 0x100);
         put_part(0, 0xA100, 0x2300, 0x3000, 0x40, 1000);  // touches segments 1 and 2
         put_part(1, 0xA100, 0x5000, 0x3000, 0x40, 1000);  // plain x 0x5000: spared
         put_part(2, 0xA100, 0x3080, 0x1000, 0x40, 0x100);  // destroyed by segment 6
         put_part(81, 0x8000, 0x2200, 0x3000, 0x40, 1000);  // no bit 13: no blocker
         put_bullet(0, 0x8000, 0x2400, 0x3000);
         put_bullet(1, 0x8000, 0x2000, 0x3000);  // on record 0
         put_bullet(2, 0x0000, 0x2400, 0x3000);  // not alive
         put_bullet(3, 0x8000, 0x4000, 0x3000);
     },
     [] {
         EXPECT_EQ(r16(w_cancel_reach), 0x5800u);
         EXPECT_EQ(vxm_rig_r32(w_cancel_blocker), 0u);
         EXPECT_EQ(r16(part(0)), 0xB500u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 40u);  // 1000 - 2 x 480
         EXPECT_EQ(r16(segment(1)), 0x9000u);
         EXPECT_EQ(r16(segment(2)), 0x9000u);
         EXPECT_EQ(r16(segment(3)), 0x8200u);
         EXPECT_EQ(r16(part(1) + PartRecord::hit_points), 1000u);
         EXPECT_EQ(r16(segment(5)), 0x8000u);
         EXPECT_EQ(r16(part(2) + PartRecord::hit_points), 0xFF20u);
         EXPECT_EQ(r16(segment(6)), 0x9000u);
         EXPECT_EQ(r16(segment(7)), 0x8000u);
         EXPECT_EQ(r16(part(81)), 0x8000u);
         EXPECT_EQ(r16(bullet(0)), 0u);
         EXPECT_EQ(r16(bullet(0) + CollisionBox::x), 0xFFFFu);
         EXPECT_EQ(r16(bullet(1)), 0u);
         EXPECT_EQ(r16(bullet(1) + CollisionBox::x), 0xFFFFu);
         EXPECT_EQ(r16(bullet(2) + CollisionBox::x), 0x2400u);
         EXPECT_EQ(r16(bullet(3)), 0x8000u);
         // Blocker search: no large part passes, 33 part turns. Small parts: part 0
         // walks all 45 records, part 2 six before it is destroyed. Bullets: 0 is
         // freed at record 2, 1 at record 0, 3 walks all 45.
         std::vector<uint32_t> want;
         append(want, {0x005F98}, 33);
         append(want, {0x006088}, 44);
         append(want, {0x006092}, 2);
         append(want, {0x006088}, 6);
         append(want, {0x006092}, 77);
         append(want, {0x00611C}, 2);
         append(want, {0x006126}, 3);
         append(want, {0x00611C}, 44);
         append(want, {0x006126}, 221);
         EXPECT_EQ(trace_after(0x0059E0), want);
     }},

    {"cancel object with a blocker: the reach ends at its near edge; beyond it all is spared", 1,
     [] {
         ship_in_play(1);
         w16(ship(1) + CollisionBox::x, 0x1000);
         put_square(segment(0), 0x8001, 0x2000, 0x3000, 0x200);
         for (int i = 1; i <= 4; ++i) put_square(segment(i), 0x8000, 0x2000 + 0x400 * i, 0x3000, 0x200);
         put_part(85, 0xA000, 0x2D00, 0x3000, 0x100, 1000);  // near edge 0x2C00
         put_part(0, 0xA100, 0x2B00, 0x3000, 0x40, 1000);    // inside segment 3 only
         put_part(1, 0xA100, 0x2C00, 0x3000, 0x40, 1000);    // at the reach
         put_bullet(0, 0x8000, 0x2B00, 0x3000);
         put_bullet(1, 0x8000, 0x2C00, 0x3000);
     },
     [] {
         EXPECT_EQ(r16(w_cancel_reach), 0x2C00u);
         EXPECT_EQ(vxm_rig_r32(w_cancel_blocker), part(85));
         EXPECT_EQ(r16(part(85)), 0xB400u);
         EXPECT_EQ(r16(part(85) + PartRecord::hit_points), 480u);  // 1000 - 0x208
         EXPECT_EQ(r16(part(0)), 0xB500u);
         EXPECT_EQ(r16(part(0) + PartRecord::hit_points), 520u);
         EXPECT_EQ(r16(segment(3)), 0x9000u);
         EXPECT_EQ(r16(part(1)), 0xA100u);
         EXPECT_EQ(r16(bullet(0)), 0u);
         EXPECT_EQ(r16(bullet(1)), 0x8000u);
     }},

    {"cancel object with a blocker: the reach is never closer than the ship's x + 0xC00", 1,
     [] {
         ship_in_play(1);
         w16(ship(1) + CollisionBox::x, 0x2000);
         put_square(segment(0), 0x8001, 0x2000, 0x3000, 0x200);
         put_square(segment(1), 0x8000, 0x2400, 0x3000, 0x200);
         put_part(82, 0xA000, 0x1D00, 0x3000, 0x100, 1000);  // touches record 0 only
         put_part(83, 0xA000, 0x2500, 0x3000, 0x100, 1000);  // near edge 0x2400
         put_bullet(0, 0x8000, 0x2500, 0x3000);               // short of 0x2C00: freed
     },
     [] {
         EXPECT_EQ(r16(w_cancel_reach), 0x2C00u);
         EXPECT_EQ(vxm_rig_r32(w_cancel_blocker), part(83));
         EXPECT_EQ(r16(part(82)), 0xA000u);
         EXPECT_EQ(r16(bullet(0)), 0u);
     }},

    {"check points of the shot walks: every skip of a part is a backward branch", 1,
     [] {
         put_shot(1, 0, 0x8000, 0x0100, 0x0100, 0x10, 5);  // active, touches nothing
         put_part(1, 0x8000, 0x3000, 0x3000, 0x40, 5);     // no bits 5 and 0
         put_part(2, 0xA100, 0x4F00, 0x3000, 0x00, 5);     // biased near edge 0x7700
         put_part(3, 0xA100, 0x3000, 0x3000, 0x40, 5);
         put_part(80, 0x8000, 0x3000, 0x3000, 0x40, 5);    // no bit 13
         put_part(81, 0xA000, 0x5000, 0x3000, 0x00, 5);    // biased near edge 0x6800
         put_part(82, 0xA000, 0x3000, 0x3000, 0x40, 5);
     },
     [] {
         std::vector<uint32_t> want;
         append(want, {0x005A06, 0x0059FC, 0x005A0E, 0x0059FC, 0x005A24, 0x0059FC});
         append(want, {0x005ABA}, 35);
         append(want, {0x005AC4, 0x0059FC});
         append(want, {0x005A06, 0x0059FC}, 75);
         append(want, {0x005A06, 0x005AEE, 0x005ADE, 0x005B04, 0x005ADE});
         append(want, {0x005B96}, 35);
         append(want, {0x005BA0, 0x005ADE});
         append(want, {0x005AE8, 0x005ADE}, 30);
         append(want, {0x005AE8});
         EXPECT_EQ(trace, want);
     }},

    {"check points of the beam walk", 1,
     [] {
         ship_in_play(1);
         put_beam(1, 0x8200, 0x1000, 0x3000, 0x5000, 0x40, 10);  // high x end 0x6400
         put_part(1, 0x8000, 0x2000, 0x2000, 0x40, 5);          // below the beam
         put_part(2, 0x8000, 0x2000, 0x4000, 0x40, 5);          // above it
         put_part(3, 0x8000, 0x7000, 0x3000, 0x40, 5);          // beyond its end
         put_part(4, 0x8000, 0x0800, 0x3000, 0x40, 5);          // behind it
         put_part(5, 0x8000, 0x5100, 0x3000, 0x40, 5);          // biased near edge 0x78C0
         put_part(6, 0x8000, 0x2000, 0x3000, 0x40, 5);          // no bits 5 and 0
         put_part(7, 0xA100, 0x2000, 0x3000, 0x40, 0xFFF0);     // destroyed
         put_part(8, 0xA100, 0x2000, 0x3000, 0x40, 100);
     },
     [] {
         std::vector<uint32_t> want;
         append(want, {0x005D68, 0x005D5E, 0x005D78, 0x005D5E, 0x005D80, 0x005D5E, 0x005D8E, 0x005D5E,
                       0x005D96, 0x005D5E, 0x005D9C, 0x005D5E, 0x005DA8, 0x005D5E, 0x005E24, 0x005D5E,
                       0x005E24, 0x005D5E});
         append(want, {0x005D68, 0x005D5E}, 104);
         append(want, {0x005D68});
         EXPECT_EQ(trace_after(0x0059E0), want);
         EXPECT_EQ(r16(part(8) + PartRecord::hit_points), 92u);  // 10 - 2
         EXPECT_EQ(r16(beam(1) + BeamRecord::reach), 0x1FC0u);
     }},

    {"bullets around the ship miss at each of their five tests", 1,
     [] {
         put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);  // x and y 0x1F00-0x2100
         put_bullet(1, 0x8000, 0x1000, 0x2000);    // x short of the low edge
         put_bullet(2, 0x8000, 0x2000, 0x1000);    // y short of the low edge
         put_bullet(3, 0x8000, 0x2000, 0x3000);    // y beyond the high edge
         put_bullet(4, 0xC000, 0x2000, 0x2000);    // on the ship, byte +0 0xC0: cannot hit
         put_bullet(7, 0x8000, 0x1EFF, 0x2000);    // one short of the low x edge
         put_bullet(13, 0x9000, 0x1F00, 0x1F00);   // on the low corner, byte +0 0x90: cannot hit
         put_bullet(224, 0x8000, 0x2100, 0x2101);  // on the high x edge, one beyond the high y edge
     },
     [] {
         for (int i : {1, 2, 3, 7, 224}) EXPECT_EQ(r16(bullet(i)), 0x8000u) << i;
         EXPECT_EQ(r16(bullet(4)), 0xC000u);
         EXPECT_EQ(r16(bullet(13)), 0x9000u);
         EXPECT_EQ(r16(ship(1)), 0x8000u);
         // As with nothing around, plus what each bullet costs over a miss at the first
         // compare: 12 (CMP 4, BCS.S not taken 8) a compare passed and 12 for the MOVE.W
         // of y; short x 12, short y 24 + 12, beyond y 36 + 12; cannot hit 48 + 12, then
         // MOVEQ 4, AND.B 12 and BNE.S taken 10 in place of a last CMP and BCS.S taken
         // (14): 72.
         const uint64_t extra = 12 + 36 + 48 + 72 + 12 + 72 + 48;
         const uint64_t bullets = 42 + 45 * 138 + 44 * 10 + 14 + extra;
         const uint64_t cells = 20 + 160 * 30 + 159 * 10 + 14;
         const uint64_t parts = 20 + 114 * 26 + 113 * 10 + 14;
         EXPECT_EQ(CPU.cycles, 100 + bullets + 24 + cells + parts + 1246 + 66 + 34 + 16);
         std::vector<uint32_t> want;
         append(want, {0x005900}, 44);
         append(want, {0x005960}, 159);
         append(want, {0x0059D0}, 113);
         append(want, {0x0059E0}, 35);
         EXPECT_EQ(trace, want);
     }},

    {"parts in use around the ship miss the ramming test at each of its four tests", 1,
     [] {
         put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);   // biased box 0x4700-0x4900 both ways
         put_part(2, 0x8000, 0x3000, 0x2000, 0x40, 5);         // low x edge beyond the high one
         put_part(9, 0x8000, 0x1000, 0x2000, 0x40, 5);         // high x edge short of the low one
         put_part(17, 0x8000, 0x2000, 0x1000, 0x40, 5);        // high y edge short of the low one
         put_part(40, 0x8000, 0x2000, 0x3000, 0x40, 5);        // low y edge beyond the high one
         put_part(41, 0x8000, 0x2000, 0x2000, 0x40, 5);        // on the ship, bit 14 clear: harmless
         put_part(60, 0x8000, 0x6000, 0x1000, 0x40, 5);        // biased low x edge 0x87C0, negative: not beyond
         put_part(113, 0xC000, 0x3000, 0x2000, 0x40, 5);       // the last part, beyond on x
     },
     [] {
         for (int i : {2, 9, 17, 40, 41, 60}) EXPECT_EQ(r16(part(i)), 0x8000u) << i;
         EXPECT_EQ(r16(part(113)), 0xC000u);
         EXPECT_EQ(r16(ship(1)), 0x8000u);
         // As with nothing around, plus what each part in use costs over a free one's TST.B,
         // BPL.S taken and LEA (26): beyond on x 8 + 12 + 4 + 4 + 12 + 4 + 10 + 8 = 62 + 8 (70),
         // short on x 24 more (94), short on y 44 more (138), beyond on y 24 more (162), on
         // the ship 20 more for the SUB, CMP and BCS.S not taken, BTST #6 12 and BEQ.S taken (182).
         const uint64_t extra = 2 * (70 - 26) + (94 - 26) + 2 * (138 - 26) + (162 - 26) + (182 - 26);
         const uint64_t bullets = 42 + 45 * 138 + 44 * 10 + 14;
         const uint64_t cells = 20 + 160 * 30 + 159 * 10 + 14;
         const uint64_t parts = 20 + 114 * 26 + 113 * 10 + 14 + extra;
         EXPECT_EQ(CPU.cycles, 100 + bullets + 24 + cells + parts + 1246 + 66 + 34 + 16);
         std::vector<uint32_t> want;
         append(want, {0x005900}, 44);
         append(want, {0x005960}, 159);
         append(want, {0x0059D0}, 113);
         append(want, {0x0059E0}, 35);
         EXPECT_EQ(trace, want);
     }},

    {"shot walks: a small part in use without both bits 5 and 0 is skipped after that test", 1,
     [] {
         put_square(ship(1), 0x0000, 0x0100, 0x0100, 0x10);  // absent: the pass ends after the shots
         put_shot(1, 0, 0x8000, 0x0100, 0x0100, 0x10, 5);   // active, touches nothing
         put_part(0, 0x8000, 0x3000, 0x3000, 0x40, 5);      // neither bit
         put_part(1, 0xA000, 0x3000, 0x3000, 0x40, 5);      // bit 5 only
         put_part(2, 0x8100, 0x3000, 0x3000, 0x40, 5);      // bit 0 only
         put_part(4, 0xA100, 0x3000, 0x3000, 0x40, 5);      // both: tested against the shots
         put_part(79, 0x8000, 0x3000, 0x3000, 0x40, 5);     // the last one, neither bit
     },
     [] {
         std::vector<uint32_t> want;
         append(want, {0x005A0E, 0x0059FC}, 3);
         append(want, {0x005A06, 0x0059FC});
         append(want, {0x005ABA}, 35);
         append(want, {0x005AC4, 0x0059FC});
         append(want, {0x005A06, 0x0059FC}, 74);
         append(want, {0x005A0E});
         append(want, {0x005AE8, 0x005ADE}, 33);
         append(want, {0x005AE8});
         EXPECT_EQ(trace, want);
         for (int i : {0, 1, 2, 4, 79}) EXPECT_EQ(r16(part(i) + PartRecord::hit_points), 5u) << i;
         // MOVEQ #-34,D0 of the last part's test, then MOVE.W (A4),D0 of the absent ship.
         EXPECT_EQ(CPU.d[0], 0xFFFF0000u);
     }},
};

}  // namespace

TEST(PlayerHitPass, Scenes) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (int i = 0; i < 245; ++i) w16(bullet(i) + CollisionBox::x, 0xFFFF);
        c.scene();
        const int p = c.player;
        w16(w_hit_player_bit, p == 1 ? 0x1000 : 0x0800);
        CPU.a[4] = ship(p);
        CPU.a[0] = shot(p, 0);
        CPU.a[1] = beam(p);
        CPU.a[2] = weapon(p, WeaponRecord::first_index);
        CPU.a[3] = weapon(p, WeaponRecord::second_index);
        trace.clear();
        vxm_test_frame_hook = record_check_point;
        CPU.next_frame_cycle = CPU.cycle_limit = 0;
        const uint32_t sp = CPU.a[7];
        ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
        EXPECT_EQ(CPU.a[2], weapon(p, WeaponRecord::first_index));
        EXPECT_EQ(CPU.a[3], weapon(p, WeaponRecord::second_index));
        EXPECT_EQ(CPU.a[4], ship(p));
        EXPECT_EQ(CPU.a[7], sp);
        EXPECT_EQ(trace.size(), CPU.boundary_count);
        c.check();
    }
}

namespace {
struct Boundary {
    uint32_t loop_pc;
    uint64_t cycles, checks;
    bool operator==(const Boundary&) const = default;
};
std::vector<Boundary> boundaries;
uint64_t boundary_gap;
void record_boundary() {
    boundaries.push_back({CPU.loop_pc, CPU.cycles, CPU.boundary_count});
    CPU.next_frame_cycle = CPU.cycles + boundary_gap;
}
}  // namespace

// Every scene once with a boundary at every check point (so that no walk passes turns
// in bulk) and once for each of a few gaps between boundaries (two turns of each walk
// among them, so that limits fall right on check points two turns on): each boundary
// comes at the first check point at or past its limit, as the first run shows, and
// every run ends alike.
TEST(PlayerHitPass, ScenesEndAlikeWithABoundaryAtEveryCheckPointOrFew) {
    struct End {
        uint32_t d[8], a[8], sr;
        uint64_t cycles, checks;
        std::vector<uint8_t> work;
        std::vector<Boundary> boundaries;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        constexpr int kRuns = 5;
        End ends[kRuns];
        const uint64_t gaps[kRuns] = {1, 997, 2 * 148, 2 * 40, 2 * 36};   // two turns of each walk
        uint64_t start = 0;
        for (int run = 0; run < kRuns; ++run) {
            vxm_rig_reset();
            for (int i = 0; i < 245; ++i) w16(bullet(i) + CollisionBox::x, 0xFFFF);
            c.scene();
            const int p = c.player;
            w16(w_hit_player_bit, p == 1 ? 0x1000 : 0x0800);
            CPU.a[4] = ship(p);
            CPU.a[0] = shot(p, 0);
            CPU.a[1] = beam(p);
            CPU.a[2] = weapon(p, WeaponRecord::first_index);
            CPU.a[3] = weapon(p, WeaponRecord::second_index);
            boundaries.clear();
            boundary_gap = gaps[run];
            vxm_test_frame_hook = record_boundary;
            start = CPU.cycles;
            CPU.next_frame_cycle = CPU.cycle_limit = start + gaps[run];
            ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
            End& e = ends[run];
            std::memcpy(e.d, CPU.d, sizeof e.d);
            std::memcpy(e.a, CPU.a, sizeof e.a);
            e.sr = vxm_sr_word();
            e.cycles = CPU.cycles;
            e.checks = CPU.boundary_count;
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            e.boundaries = boundaries;
        }
        EXPECT_EQ(ends[0].boundaries.size(), ends[0].checks);
        const std::vector<Boundary>& all = ends[0].boundaries;
        for (int run = 1; run < kRuns; ++run) {
            SCOPED_TRACE(gaps[run]);
            const End& e = ends[run];
            for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], e.d[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], e.a[i]) << "A" << i;
            EXPECT_EQ(ends[0].sr, e.sr);
            EXPECT_EQ(ends[0].cycles, e.cycles);
            EXPECT_EQ(ends[0].checks, e.checks);
            EXPECT_TRUE(ends[0].work == e.work);
            uint64_t limit = start + gaps[run];
            size_t i = 0;
            for (const Boundary& b : e.boundaries) {
                while (i < all.size() && all[i].cycles < limit) ++i;
                ASSERT_LT(i, all.size());
                EXPECT_EQ(b, all[i]) << "the boundary after the limit " << limit;
                limit = b.cycles + gaps[run];
            }
        }
    }
}

namespace {
// The whole register file, flags and counts at a check point's boundary.
struct Snapshot {
    uint32_t d[8], a[8], sr, loop_pc;
    uint64_t cycles, checks;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot_now() {
    Snapshot s;
    std::memcpy(s.d, CPU.d, sizeof s.d);
    std::memcpy(s.a, CPU.a, sizeof s.a);
    s.sr = vxm_sr_word();
    s.loop_pc = CPU.loop_pc;
    s.cycles = CPU.cycles;
    s.checks = CPU.boundary_count;
    return s;
}
std::vector<Snapshot> snapshots;
std::vector<uint64_t> stops;  // the cycle counts of the boundaries wanted, in order
size_t next_stop;
void record_snapshot() {
    snapshots.push_back(snapshot_now());
    CPU.next_frame_cycle = next_stop < stops.size() ? stops[next_stop++] : UINT64_MAX / 2;
}
void start_case(const Case& c) {
    vxm_rig_reset();
    for (int i = 0; i < 245; ++i) w16(bullet(i) + CollisionBox::x, 0xFFFF);
    c.scene();
    const int p = c.player;
    w16(w_hit_player_bit, p == 1 ? 0x1000 : 0x0800);
    CPU.a[4] = ship(p);
    CPU.a[0] = shot(p, 0);
    CPU.a[1] = beam(p);
    CPU.a[2] = weapon(p, WeaponRecord::first_index);
    CPU.a[3] = weapon(p, WeaponRecord::second_index);
}
}  // namespace

// Every scene once with a boundary at every check point, then in a few runs that each
// stop at every seventh check point only, so that the turns between two stops can be
// passed together: at each stop the registers, the flags, the cycles and the check
// points passed are those of the first run at the same check point, and every run ends
// on the same state and work RAM.
TEST(PlayerHitPass, RegistersAndFlagsAtEveryCheckPointAsTurnByTurn) {
    constexpr size_t kStride = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_case(c);
        snapshots.clear();
        stops.clear();
        next_stop = 0;
        vxm_test_frame_hook = [] {
            snapshots.push_back(snapshot_now());
            CPU.next_frame_cycle = CPU.cycles + 1;
        };
        CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1;
        ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
        const std::vector<Snapshot> all = snapshots;
        const Snapshot end = snapshot_now();
        const std::vector<uint8_t> work(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        ASSERT_EQ(all.size(), end.checks);
        for (size_t first = 0; first < kStride; ++first) {
            SCOPED_TRACE(first);
            start_case(c);
            snapshots.clear();
            stops.clear();
            for (size_t k = first; k < all.size(); k += kStride) stops.push_back(all[k].cycles);
            next_stop = 0;
            vxm_test_frame_hook = record_snapshot;
            CPU.next_frame_cycle = CPU.cycle_limit = stops.empty() ? UINT64_MAX / 2 : stops[next_stop++];
            ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
            ASSERT_EQ(snapshots.size(), stops.size());
            for (size_t i = 0; i < snapshots.size(); ++i)
                EXPECT_EQ(snapshots[i], all[first + i * kStride]) << "stop " << i;
            EXPECT_EQ(snapshot_now(), end);
            EXPECT_TRUE(std::equal(work.begin(), work.end(), vxm_work_ram));
        }
    }
}

namespace {
// Crowded scenes for the walks passed in one step: bullets of every kind of miss in every
// place of the eight-bullet groups and in the last, odd one, part and cell pools with
// records in use between runs of free ones, active shots, weapon records and the beam.
void crowded_scene(bool with_hit, bool second_set) {
    ship_in_play(1, 0x8000);
    put_square(ship(1), 0x8000, 0x2000, 0x2000, 0x100);  // x and y 0x1F00-0x2100
    w16(w_bullet_set, second_set ? 1 : 0);
    const int bullets = second_set ? 245 : 225;
    for (int i = 0; i < bullets; ++i) {
        switch (i % 11) {   // 11 against the groups of 8 and the turns of 5: every place
        case 0: put_bullet(i, 0x8000, 0x1000 + i, 0x2000); break;            // x short
        case 3: put_bullet(i, 0x8000, 0x2000, 0x1000 + i); break;            // y short
        case 5: put_bullet(i, 0x8000, 0x1F00, 0x3000 + i); break;            // y beyond, on the low x edge
        case 6: put_bullet(i, 0xC000, 0x2100, 0x2000); break;                // on the ship, cannot hit
        case 8: put_bullet(i, 0x8000, 0x2101 + i, 0x2000); break;           // x beyond
        case 9: put_bullet(i, 0x8000, 0x1EFF, 0x2100); break;                // one short of the low x edge
        default: break;                                                      // free: x 0xFFFF
        }
    }
    put_bullet(bullets - 1, 0x9000, 0x2000, 0x2100);                         // the last cannot hit
    if (with_hit) put_bullet(163, 0x8000, 0x2050, 0x1F80);                   // touches the ship
    // Pick-up cells in use here and there, one touched.
    for (int i : {0, 7, 8, 9, 31, 100, 101, 159}) put_square(cell(i), 0x8000, 0x4000 + 16 * i, 0x3000, 0x10);
    put_square(cell(50), 0x8000, 0x2000, 0x2000, 0x10);
    // Parts in use between runs of free ones: a few of each kind the walks tell apart.
    for (int i : {3, 4, 12, 40, 41, 42, 79, 80, 95, 113}) put_part(i, 0x8000, 0x6000 + 8 * i, 0x6000, 0x40, 30);
    for (int i : {20, 60}) put_part(i, 0xA100, 0x6000, 0x3000, 0x40, 30);   // bits 5 and 0: tested
    put_part(90, 0xA000, 0x6000, 0x3000, 0x40, 30);                         // a large part, bit 5
    put_shot(1, 2, 0x8000, 0x6000, 0x3000, 0x10, 5);
    put_shot(1, 7, 0x8000, 0x6400, 0x3000, 0x10, 5);
    put_square(weapon(1, WeaponRecord::first_index), 0x8000, 0x3000, 0x3000, 0x40);
    put_square(weapon(1, WeaponRecord::second_index), 0x8000, 0x6000, 0x6000, 0x40);
    put_beam(1, 0x8200, 0x1000, 0x3000, 0x800, 0x40, 10);
}
}  // namespace

// The crowded scenes with every shortcut off and then on, nothing else running (no limit
// in the way): the same registers, flags, cycles, check points, loop address and work RAM,
// the second run with passes in one step, the first with none.
TEST(PlayerHitPass, CrowdedScenesEndAsStepByStep) {
    struct Variant {
        const char* what;
        bool with_hit, second_set;
    };
    const Variant variants[] = {
        {"every bullet misses", false, false},
        {"every bullet of the second set misses", false, true},
        {"a bullet touches the ship in the middle of the walk", true, false},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        Snapshot ends[2];
        std::vector<uint8_t> work[2];
        uint64_t passes[2];
        for (int run = 0; run < 2; ++run) {
            vxm_rig_reset();
            for (int i = 0; i < 245; ++i) w16(bullet(i) + CollisionBox::x, 0xFFFF);
            crowded_scene(v.with_hit, v.second_set);
            w16(w_hit_player_bit, 0x1000);
            CPU.a[4] = ship(1);
            CPU.a[0] = shot(1, 0);
            CPU.a[1] = beam(1);
            CPU.a[2] = weapon(1, WeaponRecord::first_index);
            CPU.a[3] = weapon(1, WeaponRecord::second_index);
            CPU.next_frame_cycle = CPU.cycle_limit = UINT64_MAX / 2;
            vxm_test_frame_hook = nullptr;
            vxm_test_set_no_shortcuts(run == 0);
            const uint64_t before = vxm_one_step_passes;
            const int result = vxm_rig_call(0x0057EE);
            passes[run] = vxm_one_step_passes - before;
            vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
            ASSERT_EQ(result, 0);
            ends[run] = snapshot_now();
            work[run].assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        }
        EXPECT_EQ(passes[0], 0u);
        EXPECT_GT(passes[1], 0u);
        EXPECT_EQ(ends[1], ends[0]);
        EXPECT_TRUE(work[1] == work[0]);
        // The hit ends the ship's tests before the cells; without it the cell is touched.
        EXPECT_EQ(r16(cell(50)), v.with_hit ? 0x8000u : 0x9000u);
        EXPECT_EQ(r16(ship(1)) & 0x1000, v.with_hit ? 0x1000u : 0u);
    }
}

// The scene of bullets missing at each of their five tests with the shortcuts on and no
// limit in the way: every walk passes its free records, the bullet walk its 45 turns and
// each walk its last record too, in one step each, and the pass costs what the stepped
// run costs, worked out as in that scene: 42 + 45 * 138 + 44 * 10 + 14 + 300 for the
// bullets, 20 + 160 * 30 + 159 * 10 + 14 for the cells, 20 + 114 * 26 + 113 * 10 + 14 for
// the parts, and the rest; 44 + 159 + 113 + 35 check points, the last the shot search's.
TEST(PlayerHitPass, WalksPassedToTheirEndsCostAsWorkedOut) {
    const Case* scene = nullptr;
    for (const Case& c : cases)
        if (std::strcmp(c.what, "bullets around the ship miss at each of their five tests") == 0) scene = &c;
    ASSERT_NE(scene, nullptr);
    start_case(*scene);
    CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1000000;
    vxm_test_frame_hook = nullptr;
    const uint64_t start = CPU.cycles, count = CPU.boundary_count, passes = vxm_one_step_passes;
    vxm_test_set_no_shortcuts(false);
    const int result = vxm_rig_call(0x0057EE);
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    ASSERT_EQ(result, 0);
    const uint64_t bullets = 42 + 45 * 138 + 44 * 10 + 14 + 300;
    const uint64_t cells = 20 + 160 * 30 + 159 * 10 + 14;
    const uint64_t parts = 20 + 114 * 26 + 113 * 10 + 14;
    EXPECT_EQ(CPU.cycles - start, 100 + bullets + 24 + cells + parts + 1246 + 66 + 34 + 16);
    EXPECT_EQ(CPU.boundary_count - count, 44u + 159 + 113 + 35);
    EXPECT_EQ(CPU.loop_pc, 0x0059E0u);
    // One pass each: the bullets, the cells, the parts and the shot search.
    EXPECT_EQ(vxm_one_step_passes - passes, 4u);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(CPU.a[5], part(114));
}

// Every scene with the shortcuts off and then on, no limit in the way: the same registers,
// flags, cycles, check points, loop address and work RAM.
TEST(PlayerHitPass, ScenesEndAsStepByStepWithTheShortcutsOn) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot ends[2];
        std::vector<uint8_t> work[2];
        for (int run = 0; run < 2; ++run) {
            start_case(c);
            CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1000000;
            vxm_test_frame_hook = nullptr;
            vxm_test_set_no_shortcuts(run == 0);
            const int result = vxm_rig_call(0x0057EE);
            vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
            ASSERT_EQ(result, 0);
            ends[run] = snapshot_now();
            work[run].assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
        }
        EXPECT_EQ(ends[1], ends[0]);
        EXPECT_TRUE(work[1] == work[0]);
    }
}

// Every scene once as it is and once with the player's shots moved out of work RAM into
// sprite RAM, A0 pointing there: the walks that read the shots in work RAM read them
// through the bus there, and each run ends alike, the moved shots as the others, every
// register that ends in the shots the same way into them.
TEST(PlayerHitPass, ShotsOutsideWorkRamEndAsInIt) {
    constexpr uint32_t kMoved = 0x401000;   // in sprite RAM
    constexpr uint32_t kBytes = ShotRecord::count * ShotRecord::size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot ends[2];
        std::vector<uint8_t> work[2], shots[2];
        const uint32_t list = shot(c.player, 0);
        for (int run = 0; run < 2; ++run) {
            start_case(c);
            if (run == 1) {
                for (uint32_t i = 0; i < kBytes; i += 2) {
                    vxm_rig_w16(kMoved + i, r16(list + i));
                    w16(list + i, 0);
                }
                CPU.a[0] = kMoved;
            }
            vxm_test_frame_hook = nullptr;
            CPU.next_frame_cycle = CPU.cycle_limit = UINT64_MAX / 2;
            ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
            Snapshot& e = ends[run];
            e = snapshot_now();
            const uint32_t at = run == 1 ? kMoved : list;
            for (uint32_t& a : e.a)
                if (a - at < kBytes + ShotRecord::size) a = a - at + list;   // into the shots or just past them
            work[run].assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            for (uint32_t i = 0; i < kBytes; ++i) shots[run].push_back((uint8_t)r8(at + i));
            if (run == 1) std::copy(shots[0].begin(), shots[0].end(), work[1].begin() + (list - VXM_WORK_RAM_FIRST));
        }
        EXPECT_EQ(ends[1], ends[0]);
        EXPECT_TRUE(shots[1] == shots[0]);
        EXPECT_TRUE(work[1] == work[0]);
    }
}
