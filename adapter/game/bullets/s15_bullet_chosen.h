// Set A's chosen costs and addresses: the fire entries, the type initialisers and the
// code-cycle update routines of set A, one table.
//
// These routines have no cycle figures or check points of their own; one rule gives
// them theirs, so that set A costs what set B costs for the same work:
// - an initialiser takes its set-B twin's instruction list and cycles (set A's type 27,
//   which holds still as type 24 does, takes type 24's), and a call's return address is
//   its own entry plus the twin's offset from the twin's entry;
// - the two set-A fire bodies take the instruction forms of set B's allocator body
//   (rc_bullet_alloc), with set A's pass counts and descriptor table, and their check
//   points lie where the allocator's lie from a body address chosen in the fire code;
// - the set-B steps of the fire entries use the plainest instruction for each step.
// Cycles decide where frames end, and with that the state hash: every figure below is
// pinned by the tests, so a change to one has to be deliberate.
//
// CHOSEN, the fire code (cycles include the entry's TST.W (w_bullet_set).L, 16, and its
// BEQ.W, 10 taken, 12 not; `a` is one allocator call's own cost):
//   set A, either body:
//     refused, cancel object inactive ............................ 26 + 184
//     refused, cancel object active in an even state ............. 26 + 210
//     let through (the cancel object active in an odd state) ...... 56 more than a zero sum
//     record n free (no parent), search with w_fx_level not 0 ..... 26 + 150 + 130 (n / 5)
//                                                                   + 24 (n mod 5) + 18 + 264
//     with w_fx_level 0 the search set-up takes ..................... 2 more
//     with a parent ............................................... 74 more
//     256-step body: the BSET #25 of the fill ...................... 12 more
//     no free record: 45, 19 or 41 passes ........................... 26 + 150 + 130 passes + 76
//                                                                   (+ 2 with w_fx_level 0)
//   set B:
//     rc_bullet_fire_fast, rc_bullet_fire_fast_fine ................ 146 + a
//     rc_bullet_fire_pair_speeds ................................... 174 + 2a
//     rc_bullet_fire_pair_spread, rc_bullet_fire_pair_spread_fine ... 180 + 2a, 170 + 2a
//     rc_bullet_fire, rc_bullet_fire_fine: pair of speeds .......... 202 + 2a, 212 + 2a
//                                          three speeds ............ 272 + 3a, 282 + 3a
//                                          spread pair ............. 252 + 2a, 252 + 2a
//     rc_bullet_fire_fine_mode, w_fx_level 0 ....................... 170 + a
//     rc_bullet_fire_fine_mode, w_fx_level not 0 ................... rc_bullet_fire_fine's + 16
//
// CHOSEN, the initialisers' own cycles, the table entry's 10 not included; the frame
// picker (354 for a 64-step direction, 358 for a 256-step one) or rc_sprite_add_obj
// (180) comes on top where it is called:
//   0-2, 7, 12, 17, 22, 34: 162   3-6, 8: 318 / 352 (64 / 256 steps)   9: 128   10: 170
//   11: 72   13: 112   14: 202   15: 222   16: 202   18: 256   19: 270   20: 290
//   21: 192 (w_stage at most 3) / 214   23: 178   24, 25, 27: 140   26: 136   28: 148
//   29: 276 / 304   30: 140   31, 32: 132   33, 35, 39: 194   36: 292 / 320   37, 38: 302 / 336
//   (type 30's two word stores, 16 each, in place of its twin's long store of 24)
//
// CHOSEN, the seven code-cycle update routines of types 0-2, 7, 11, 12 and 17 (and 34):
// their twins' instructions and cycles, 60 / 70 (code not reset / reset) while the walk
// goes on, for types 11 and 12 82 / 92 on a frame without a step and 92 / 102 with one;
// 20 more on the last record. Their DBRAs lie at the twins' offsets from the entry
// (below).
//
// CHOSEN, the seven steered update routines (types 10, 14, 15, 16, 19, 20, 23), each
// with its RTS, the callees' own cycles not included: all but type 16 take their twins'
// instructions and cycles with set A's tables, and return addresses at the twins'
// offsets (below):
//   10: 238 / 252 (phase not reset / reset), 18 more and a call on a 4th frame
//   14: steps 1-2 66 (braking), 84 (braking ends) or 26, the homing step 54 (within
//       0x1000), 86 (farther, odd frame) or 104 (farther, even frame, and a call),
//       then 204 / 218
//   15: 92 / 106 (turned to target_dir), 124 / 138, 158 / 172 (a turning 4th frame)
//   19, 20: 150 + spin 26 / 60 + speed 50 / 64 + age 72 / 86 (counting) or 128 / 160 /
//       174 (grow records: at the last, odd frame, even frame) + 16
//   23: 118 / 132, 136 / 150 and a call (4th frame), 150 / 164 and a call (8th frame)
// Type 16 differs from its twin and is set A's own list (s15_bullet_steered_a.cpp):
// each block 26 while its bit is clear, else 24 for its test and then:
//   stage 1: the speed test 26 (speed 4) or 40 (braking); the even-frame gate 30 on an
//            odd frame, else 28 and the step: 42 below 16, 98 on to stage 2, 90 back to 0
//   stages 2 and 3: the gate 30, else 28 and the step: 42, or 72 (stage 3: 88) moving on
//   stage 4: the gate 30 on an odd frame, else 28 and the speed test 26 (speed 32) or
//            40; then the step 42, or 56 when it goes back to 56
// then the code 34 and the RTS 16.
#pragma once
#include <cstdint>

// ---- CHOSEN: addresses in the fire code ---------------------------------------------
// The set-A bodies, and their check points: the search's DBF and the let-through branch
// (the allocator's lie 0x5A and 0x78 into its body).
inline constexpr uint32_t BULLET_FIRE_A_BODY64 = 0x050E52;
inline constexpr uint32_t BULLET_FIRE_A_BODY256 = 0x050FA2;
inline constexpr uint32_t BULLET_FIRE_A_SEARCH_DBF = 0x5A;     // from the body
inline constexpr uint32_t BULLET_FIRE_A_LET_THROUGH = 0x78;    // from the body

// The return addresses of the set-B steps' allocator calls.
struct BulletFireStepRets {
    uint32_t fast;                  // the one call of a fast bullet
    uint32_t pair[2];               // pair of speeds
    uint32_t three[3];              // three speeds
    uint32_t spread[2];             // spread pair
};
inline constexpr BulletFireStepRets BULLET_FIRE_RETS_64 = {
    0x050DB8, {0x050E28, 0x050E32}, {0x050E0A, 0x050E14, 0x050E1E}, {0x050E44, 0x050E4C}};
inline constexpr BulletFireStepRets BULLET_FIRE_RETS_256 = {
    0x050F70, {0x050F1C, 0x050F26}, {0x050EFE, 0x050F08, 0x050F12}, {0x050F36, 0x050F3E}};
// rc_bullet_fire_fine_mode's own fast bullet, while w_fx_level is 0.
inline constexpr uint32_t BULLET_FIRE_RET_FINE_MODE_FAST = 0x050ED4;

// ---- CHOSEN: the initialisers' call returns ----------------------------------------
// By type: where the frame picker's or rc_sprite_add_obj's call returns, 0 for the
// types that call nothing (9, 11, 13, 24-27). Types 34, 38 and 39 share the
// initialisers of 17, 37 and 35.
inline constexpr uint32_t BULLET_INIT_A_CALL_RET[40] = {
    0x051676, 0x0516C2, 0x05170E, 0x0527D8, 0x05281C,   // 0-4
    0x052860, 0x0528A4, 0x05175A, 0x052922, 0,          // 5-9
    0x052AB0, 0,        0x0518BC, 0,        0x051B80,   // 10-14
    0x051C4C, 0x051CC6, 0x051E34, 0x051E80, 0x051F00,   // 15-19
    0x05200E, 0x052138, 0x052196, 0x052B54, 0,          // 20-24
    0,        0,        0,        0x05244A, 0x05249E,   // 25-29
    0x052558, 0x0525BC, 0x052614, 0x05267A, 0x051E34,   // 30-34
    0x0526EA, 0x052756, 0x052976, 0x052976, 0x0526EA,   // 35-39
};

// ---- CHOSEN: the code-cycle update routines' DBRAs --------------------------------
struct BulletUpdateTwin {
    uint32_t entry, dbra;            // set A's routine
    uint32_t twin_entry, twin_dbra;  // set B's
};
inline constexpr BulletUpdateTwin BULLET_UPDATE_A_CODE_CYCLES[7] = {
    {0x05169C, 0x0516AE, 0x0555F4, 0x055606},   // type 0
    {0x0516E8, 0x0516FA, 0x05563E, 0x055650},   // type 1
    {0x051734, 0x051746, 0x055688, 0x05569A},   // type 2
    {0x051780, 0x051792, 0x0556D2, 0x0556E4},   // type 7
    {0x051886, 0x0518A4, 0x0557D6, 0x0557F4},   // type 11
    {0x0518DE, 0x0518FC, 0x05582C, 0x05584A},   // type 12
    {0x051E56, 0x051E68, 0x055D88, 0x055D9A},   // types 17 and 34
};
constexpr bool bullet_update_a_twins_hold() {
    for (const BulletUpdateTwin& t : BULLET_UPDATE_A_CODE_CYCLES)
        if (t.dbra - t.entry != t.twin_dbra - t.twin_entry) return false;
    return true;
}
static_assert(bullet_update_a_twins_hold(), "a set-A code cycle's DBRA lies at its twin's offset");

// ---- CHOSEN: the steered update routines' call returns -----------------------------
struct BulletSteerRets {
    uint32_t t10_home;               // type 10's rc_home_to_player_64
    uint32_t t14_dist, t14_home;     // type 14's rc_dist_to_nearest_player and homing
    uint32_t t23_home;               // type 23's rc_home_to_player_64
};
inline constexpr BulletSteerRets BULLET_STEER_RETS_A = {0x052AE6, 0x051BD8, 0x051BF0, 0x052B8A};
// Entries: set A 0x052AD4, 0x051BB4, 0x052B7A; set B 0x05693E, 0x055B2E, 0x0569DC with the
// returns 0x056950, 0x055B52, 0x055B6A, 0x0569EC.
static_assert(BULLET_STEER_RETS_A.t10_home - 0x052AD4 == 0x056950 - 0x05693E);
static_assert(BULLET_STEER_RETS_A.t14_dist - 0x051BB4 == 0x055B52 - 0x055B2E);
static_assert(BULLET_STEER_RETS_A.t14_home - 0x051BB4 == 0x055B6A - 0x055B2E);
static_assert(BULLET_STEER_RETS_A.t23_home - 0x052B7A == 0x0569EC - 0x0569DC);
