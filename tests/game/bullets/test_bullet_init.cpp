// The bullet type initialisers of both sets: the record each of the 40 table entries
// leaves, the first picture it draws, its cost and the return address of its call; the
// direction rules; the stage test of type 21; and the code offset as the set's processor
// hands it on. Set A's initialisers cost what their set-B twins do, but for the types
// whose rows say otherwise.
//
// Every ROM table the initialisers read is a fixture with distinct values, so a value
// in the record names the table entry it came from. The two frame tables differ in
// their codes (0x1000 + frame and 0x2000 + frame); the set's direction index table maps
// direction index i to word 8 - (i mod 9) of a code table; code table words are base +
// word; the flip bits by direction index are 4 x (i mod 4).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

std::vector<uint32_t> jumped;
void note_jump(uint32_t target) { jumped.push_back(target); }

// The tables and routines of one set.
struct CodeTable {
    uint32_t at;
    uint16_t base;
};
struct BulletSet {
    const char* name;
    uint32_t f1, f2, dir_index, dir_attr;   // the two frame tables, the direction tables
    uint32_t picker, table;                 // the frame picker, the initialiser table
    CodeTable code_tables[10];
    uint32_t processor, vel_offsets, records;
    uint32_t type10_handler;                // the handler type 10's initialiser leaves
};
constexpr BulletSet kSetA = {"set A", 0x052BEC, 0x052CEC, 0x0529F4, 0x052BAC, 0x05162E, 0x05158E,
                             {{0x0527FC, 0x3300}, {0x052840, 0x3400}, {0x052884, 0x3500}, {0x0528C8, 0x3600},
                              {0x052944, 0x3800}, {0x052994, 0x3700}, {0x052956, 0x1900}, {0x052B30, 0x1400},
                              {0x0524FA, 0x2900}, {0x0527B8, 0x3C00}},
                             0x051390, BULLET_VEL_OFFSETS_A, BULLET_RECORDS_A, 0x052AD4};
constexpr BulletSet kSetB = {"set B", 0x056A4E, 0x056B4E, 0x056860, 0x056A0E, 0x055588, 0x0554E8,
                             {{0x056686, 0x3300}, {0x0566C4, 0x3400}, {0x056702, 0x3500}, {0x056740, 0x3600},
                              {0x0567B6, 0x3800}, {0x056800, 0x3700}, {0x0567C8, 0x1900}, {0x056994, 0x1400},
                              {0x0563B2, 0x2900}, {0x056648, 0x3C00}},
                             0x0552EA, BULLET_VEL_OFFSETS_B, BULLET_RECORDS, 0x05693E};
constexpr const BulletSet* kSets[] = {&kSetA, &kSetB};
constexpr uint32_t SPRITE_ADD = 0x05A7B0;

constexpr uint32_t kRecNo = 5;
constexpr uint16_t kCodeBase = 72;

void fixtures(const BulletSet& s) {
    vxm_bullet_frames_fixture(s.f1);
    vxm_bullet_frames_fixture(s.f2);
    for (uint32_t k = 0; k < 32; ++k) vxm_test_rom_poke16(s.f2 + 8 * k + 2, 0x2000 + k);
    for (uint32_t i = 0; i < 32; ++i) {
        vxm_test_rom_poke16(s.dir_index + 2 * i, 2 * (8 - i % 9));
        vxm_test_rom_poke16(s.dir_attr + 2 * i, 4 * (i % 4));
    }
    for (const CodeTable& t : s.code_tables)
        for (uint32_t j = 0; j < 9; ++j) vxm_test_rom_poke16(t.at + 2 * j, t.base + j);
    vxm_rig_w16(w_bullet_code_base, kCodeBase);
    vxm_rig_w16(w_stage, 3);
}

// The record as the allocator leaves it: every byte a sentinel (0xA0 + its offset),
// then the descriptor's fields; bit 3 of `hold_flags` clear. A6 := the record.
constexpr uint16_t kStatus = 0x8D00;   // live, first run, and bits 10 and 11 to keep
uint32_t put_new(uint32_t type, uint8_t dir, bool fine) {
    const uint32_t rec = vxm_bullet_record(kRecNo);
    for (uint32_t o = 0; o < 64; ++o) vxm_rig_w8(rec + o, 0xA0 + o);
    vxm_bullet_put(kRecNo, {.status = (uint16_t)(kStatus | type | (fine ? BULLET_DIR256 : 0)), .attr = 0x1248,
                            .code = 0x5555, .x = 0x2000, .y = 0x1800, .size = 0x0203, .off_x = 0xFF00,
                            .off_y = 0xFF80, .speed = 0x11, .dir = dir, .parent = 0xC0C1C2C3,
                            .parent_offset = 0xC4C5C6C7, .vel_x = 0x0123, .vel_y = 0x0456, .handler = 0xDCDDDEDF});
    vxm_rig_w8(rec + R::hold_flags, 0x52);
    CPU.a[6] = rec;
    return rec;
}
std::array<uint8_t, 64> bytes_of(uint32_t rec) {
    std::array<uint8_t, 64> b{};
    for (uint32_t o = 0; o < 64; ++o) b[o] = (uint8_t)vxm_rig_r8(rec + o);
    return b;
}

// One field write: offset, width in bytes, value.
struct Put {
    uint8_t off, width;
    uint32_t value;
};
constexpr Put W(uint8_t off, uint32_t v) { return {off, 2, v}; }
constexpr Put L(uint8_t off, uint32_t v) { return {off, 4, v}; }
constexpr Put B(uint8_t off, uint32_t v) { return {off, 1, v}; }
constexpr Put kSize = W(10, 0x0101), kOffsets = L(12, 0xFE00FE00);

void write_into(std::array<uint8_t, 64>& b, const Put& p) {
    for (int i = 0; i < p.width; ++i) b[p.off + i] = (uint8_t)(p.value >> (8 * (p.width - 1 - i)));
}

// What an initialiser does to the record put_new(type, 0x43, false) leaves; the picker
// types also move it by frame 1's offsets (x - 1, y + 1). Sprites by hand: the picker's
// at ((0x1FFF + 0xFF00) mod 65536) >> 6 = 0x7B, ((0x1801 + 0xFF80) mod 65536) >> 6 =
// 0x5E with attr 0x1248 | 4 and the frame's code + 72; rc_sprite_add_obj's at 0x7C,
// 0x5E with the descriptor's attr.
struct Case {
    uint32_t k;
    uint32_t init;        // the initialiser's own entry
    uint32_t frames;      // the picker's table, 0 when it is not called
    uint16_t emit_code;   // the code rc_sprite_add_obj draws, 0 when it is not called
    std::vector<Put> puts;
    uint64_t cycles;      // through the entry
    uint32_t call_ret;
};

std::vector<Put> step(uint16_t attr, uint16_t code, uint16_t span, uint16_t reload, uint32_t handler) {
    return {W(2, attr), W(4, code), W(16, (uint16_t)(code + span)), W(18, span), W(20, reload), W(22, reload),
            kSize, kOffsets, L(60, handler)};
}
std::vector<Put> hold(uint16_t code, Put flags, uint32_t handler) {
    return {W(4, code), flags, L(46, 0x01230456), L(42, 0), L(60, handler)};
}

// Cycles through the entry: the twin's own, the entry's 10 and the picker's 354 or
// rc_sprite_add_obj's 180.
const std::vector<Case>& cases_a() {
    constexpr uint32_t F1 = kSetA.f1, F2 = kSetA.f2;
    static const std::vector<Put> kT17 = {L(2, 0x35308034), kSize, kOffsets, L(60, 0x051E56)};
    static const std::vector<Put> kT35 = {W(2, 0x084C), W(4, 0x7207), L(16, 0x00007207), kSize, kOffsets, L(60, 0x05271E)};
    static const std::vector<Put> kT37 = {W(2, 0x124C), W(4, 0x3707), W(16, 0x370B), W(18, 4), W(20, 1), W(22, 1),
                                   kSize, kOffsets, L(60, 0x052A6A)};
    static const std::vector<Case> c = {
        {0, 0x05166A, F1, 0, {L(2, 0x353083B0), kSize, kOffsets, L(60, 0x05169C)}, 526, 0x051676},
        {1, 0x0516B4, F2, 0, {L(2, 0x1A3083B6), kSize, kOffsets, L(60, 0x0516E8)}, 526, 0x0516C2},
        {2, 0x051700, F2, 0, {L(2, 0x353083BA), kSize, kOffsets, L(60, 0x051734)}, 526, 0x05170E},
        {3, 0x0527CA, F1, 0, step(0x354C, 0x3307, 0x1B, 1, 0x052A34), 682, 0x0527D8},
        {4, 0x05280E, F1, 0, step(0x354C, 0x3407, 0x24, 2, 0x052A34), 682, 0x05281C},
        {5, 0x052852, F1, 0, step(0x354C, 0x3507, 0x24, 0, 0x052A34), 682, 0x052860},
        {6, 0x052896, F2, 0, step(0x1A4C, 0x3607, 0x1B, 1, 0x0528DA), 682, 0x0528A4},
        {7, 0x05174C, F1, 0, {L(2, 0x35308A57), kSize, kOffsets, L(60, 0x051780)}, 526, 0x05175A},
        {8, 0x052914, F2, 0, step(0x354C, 0x3807, 0x1B, 1, 0x052A34), 682, 0x052922},
        {9, 0x051798, 0, 0, {L(2, 0x1F308AFC), W(16, 8), W(18, 1), W(20, 0), L(60, 0x0517BE)}, 138, 0},
        {10, 0x052A9E, F1, 0, {W(2, 0x124C), W(4, 0x84F3), kSize, kOffsets, W(16, 0), L(60, 0x052AD4)}, 534, 0x052AB0},
        {11, 0x051872, 0, 0, {W(4, 0x85DE), L(60, 0x051886)}, 82, 0},
        {12, 0x0518AA, F2, 0, {L(2, 0x353085E1), kSize, kOffsets, L(60, 0x0518DE)}, 526, 0x0518BC},
        {13, 0x051902, 0, 0, {W(4, 0x853D), L(16, 0x00010000), W(20, 4), L(60, 0x051926)}, 122, 0},
        // The 64-step rule: dir 0x43 gives index 1, word 7.
        {14, 0x051B6E, F1, 0, {W(2, 0x124C), W(4, 0x1407), W(16, 0), W(24, 1), L(60, 0x051BB4)}, 566, 0x051B80},
        // (0x43 + 20) & 63 = 0x17.
        {15, 0x051C3A, F2, 0, {L(2, 0x35308A89), kSize, kOffsets, B(24, 0x17), L(60, 0x051C80)}, 586, 0x051C4C},
        // Set A's colour 0x37 where set B's is 0x03.
        {16, 0x051CB4, F1, 0, {L(2, 0x37308A5B), kSize, kOffsets, W(24, 0), L(28, 0x00011000), L(60, 0x051CFC)}, 566,
         0x051CC6},
        {17, 0x051E22, F2, 0, kT17, 526, 0x051E34},
        // The 256-step rule although the flag is clear: (0x47 >> 2) & 0x3E = 16, index 8, word 0.
        {18, 0x051E6E, F1, 0, {W(2, 0x124C), W(4, 0x1400), W(18, 0x1400), W(16, 0), kSize, kOffsets, L(60, 0x051EC6)},
         620, 0x051E80},
        {19, 0x051EEE, F2, 0,
         {W(2, 0x3D4C), W(4, 0x1907), kSize, kOffsets, W(16, 0), B(24, 0), L(44, 0), L(60, 0x051F4E)}, 634, 0x051F00},
        {20, 0x051FFC, F2, 0,
         {W(2, 0x3D4C), W(4, 0x1907), kSize, kOffsets, W(16, 0), B(24, 0), L(44, 0), L(60, 0x05205C)}, 654, 0x05200E},
        {21, 0x05212A, F2, 0, {L(2, 0x32308A83), kSize, kOffsets, L(60, 0x052170)}, 556, 0x052138},
        {22, 0x052188, F2, 0, {L(2, 0x35308A89), kSize, kOffsets, L(60, 0x0521BC)}, 526, 0x052196},
        {23, 0x052B42, F2, 0, {L(2, 0x3530803A), kSize, kOffsets, W(16, 0), L(60, 0x052B7A)}, 542, 0x052B54},
        {24, 0x0521D4, 0, 0, hold(0x7160, B(59, 0x5A), 0x0521F8), 150, 0},
        {25, 0x052250, 0, 0, hold(0x7160, B(59, 0x5A), 0x052274), 150, 0},
        {26, 0x0522D2, 0, 0, hold(0x716D, W(58, 1), 0x0522F6), 146, 0},
        // Held as type 24 is, nothing drawn: type 24's cost.
        {27, 0x0523A0, 0, 0, hold(0x7199, B(59, 0x5A), 0x0523C4), 150, 0},
        {28, 0x05243E, 0, 0x7201, {W(4, 0x71AD), W(10, 0x0201), L(12, 0xFC00FE00), L(60, 0x05246C)}, 338, 0x05244A},
        // Bits 2 and 3 of 0x48 cleared, index 1's flip bits 4 ORed in.
        {29, 0x052492, 0, 0x7201, {W(2, 0x1244), W(4, 0x2907), W(18, 0x2907), W(16, 0), L(60, 0x052518)}, 466,
         0x05249E},
        // base_code and anim_phase by two word stores: 8 more than its twin.
        {30, 0x05254C, 0, 0x7202, {W(4, 0x71F1), L(16, 0x000071F1), L(60, 0x052576)}, 330, 0x052558},
        {31, 0x0525B0, 0, 0x7202, {W(4, 0x71F5), L(16, 0x000071F5), L(60, 0x0525DA)}, 322, 0x0525BC},
        {32, 0x052608, 0, 0x7202, {W(4, 0x71F9), L(16, 0x000071F9), L(60, 0x052632)}, 322, 0x052614},
        {33, 0x05266C, F2, 0, {W(2, 0x084C), W(4, 0x71FD), L(16, 0x000071FD), kSize, kOffsets, L(60, 0x0526AE)}, 558,
         0x05267A},
        {34, 0x051E22, F2, 0, kT17, 526, 0x051E34},
        {35, 0x0526DC, F2, 0, kT35, 558, 0x0526EA},
        {36, 0x05274A, 0, 0x7201, {W(2, 0x3544), W(4, 0x3C07), W(18, 0x3C07), W(16, 0), L(60, 0x052518)}, 482,
         0x052756},
        {37, 0x052968, F1, 0, kT37, 666, 0x052976},
        {38, 0x052968, F1, 0, kT37, 666, 0x052976},
        {39, 0x0526DC, F2, 0, kT35, 558, 0x0526EA},
    };
    return c;
}

const std::vector<Case>& cases_b() {
    constexpr uint32_t F1 = kSetB.f1, F2 = kSetB.f2;
    static const std::vector<Put> kT17 = {L(2, 0x35308034), kSize, kOffsets, L(60, 0x055D88)};
    static const std::vector<Put> kT35 = {W(2, 0x084C), W(4, 0x7207), L(16, 0x00007207), kSize, kOffsets, L(60, 0x0565B4)};
    static const std::vector<Put> kT37 = {W(2, 0x124C), W(4, 0x3707), W(16, 0x370B), W(18, 4), W(20, 1), W(22, 1),
                                   kSize, kOffsets, L(60, 0x0568D6)};
    static const std::vector<Case> c = {
        {0, 0x0555C4, F1, 0, {L(2, 0x353083B0), kSize, kOffsets, L(60, 0x0555F4)}, 526, 0x0555D0},
        {1, 0x05560C, F2, 0, {L(2, 0x1A3083B6), kSize, kOffsets, L(60, 0x05563E)}, 526, 0x05561A},
        {2, 0x055656, F2, 0, {L(2, 0x353083BA), kSize, kOffsets, L(60, 0x055688)}, 526, 0x055664},
        {3, 0x05665A, F1, 0, step(0x354C, 0x3307, 0x1B, 1, 0x0568A0), 682, 0x056668},
        {4, 0x056698, F1, 0, step(0x354C, 0x3407, 0x24, 2, 0x0568A0), 682, 0x0566A6},
        {5, 0x0566D6, F1, 0, step(0x354C, 0x3507, 0x24, 0, 0x0568A0), 682, 0x0566E4},
        {6, 0x056714, F2, 0, step(0x1A4C, 0x3607, 0x1B, 1, 0x056752), 682, 0x056722},
        {7, 0x0556A0, F1, 0, {L(2, 0x35308A57), kSize, kOffsets, L(60, 0x0556D2)}, 526, 0x0556AE},
        {8, 0x05678C, F2, 0, step(0x354C, 0x3807, 0x1B, 1, 0x0568A0), 682, 0x05679A},
        {9, 0x0556EA, 0, 0, {L(2, 0x1F308AFC), W(16, 8), W(18, 1), W(20, 0), L(60, 0x055710)}, 138, 0},
        {10, 0x05690A, F1, 0, {W(2, 0x124C), W(4, 0x84F3), kSize, kOffsets, W(16, 0), L(60, 0x05693E)}, 534, 0x05691C},
        {11, 0x0557C2, 0, 0, {W(4, 0x85DE), L(60, 0x0557D6)}, 82, 0},
        {12, 0x0557FA, F2, 0, {L(2, 0x353085E1), kSize, kOffsets, L(60, 0x05582C)}, 526, 0x05580C},
        {13, 0x055850, 0, 0, {W(4, 0x853D), L(16, 0x00010000), W(20, 4), L(60, 0x055872)}, 122, 0},
        // The 64-step rule: dir 0x43 gives index 1, word 7.
        {14, 0x055AEE, F1, 0, {W(2, 0x124C), W(4, 0x1407), W(16, 0), W(24, 1), L(60, 0x055B2E)}, 566, 0x055B00},
        // (0x43 + 20) & 63 = 0x17.
        {15, 0x055BAE, F2, 0, {L(2, 0x35308A89), kSize, kOffsets, B(24, 0x17), L(60, 0x055BF2)}, 586, 0x055BC0},
        {16, 0x055C26, F1, 0, {L(2, 0x03308A5B), kSize, kOffsets, W(24, 0), L(28, 0x00011000), L(60, 0x055C64)}, 566,
         0x055C38},
        {17, 0x055D56, F2, 0, kT17, 526, 0x055D68},
        // The 256-step rule although the flag is clear: (0x47 >> 2) & 0x3E = 16, index 8, word 0.
        {18, 0x055DA0, F1, 0, {W(2, 0x124C), W(4, 0x1400), W(18, 0x1400), W(16, 0), kSize, kOffsets, L(60, 0x055DF2)},
         620, 0x055DB2},
        {19, 0x055E18, F2, 0,
         {W(2, 0x3D4C), W(4, 0x1907), kSize, kOffsets, W(16, 0), B(24, 0), L(44, 0), L(60, 0x055E70)}, 634, 0x055E2A},
        {20, 0x055F16, F2, 0,
         {W(2, 0x3D4C), W(4, 0x1907), kSize, kOffsets, W(16, 0), B(24, 0), L(44, 0), L(60, 0x055F70)}, 654, 0x055F28},
        {21, 0x056036, F2, 0, {L(2, 0x32308A83), kSize, kOffsets, L(60, 0x05607A)}, 556, 0x056044},
        {22, 0x056092, F2, 0, {L(2, 0x35308A89), kSize, kOffsets, L(60, 0x0560C4)}, 526, 0x0560A0},
        {23, 0x0569A6, F2, 0, {L(2, 0x3530803A), kSize, kOffsets, W(16, 0), L(60, 0x0569DC)}, 542, 0x0569B8},
        {24, 0x0560DC, 0, 0, hold(0x7160, B(59, 0x5A), 0x056102), 150, 0},
        {25, 0x05615A, 0, 0, hold(0x7160, B(59, 0x5A), 0x056180), 150, 0},
        {26, 0x0561E4, 0, 0, hold(0x716D, W(58, 1), 0x05620A), 146, 0},
        {27, 0x0562AE, 0, 0x7199, {W(4, 0x719C), L(60, 0x0562CE)}, 298, 0x0562C6},
        {28, 0x0562F6, 0, 0x7201, {W(4, 0x71AD), W(10, 0x0201), L(12, 0xFC00FE00), L(60, 0x056324)}, 338, 0x056302},
        // Bits 2 and 3 of 0x48 cleared, index 1's flip bits 4 ORed in.
        {29, 0x056350, 0, 0x7201, {W(2, 0x1244), W(4, 0x2907), W(18, 0x2907), W(16, 0), L(60, 0x0563D0)}, 466,
         0x05635C},
        {30, 0x056400, 0, 0x7202, {W(4, 0x71F1), L(16, 0x000071F1), L(60, 0x056428)}, 322, 0x05640C},
        {31, 0x05645C, 0, 0x7202, {W(4, 0x71F5), L(16, 0x000071F5), L(60, 0x056484)}, 322, 0x056468},
        {32, 0x0564B0, 0, 0x7202, {W(4, 0x71F9), L(16, 0x000071F9), L(60, 0x0564D8)}, 322, 0x0564BC},
        {33, 0x05650C, F2, 0, {W(2, 0x084C), W(4, 0x71FD), L(16, 0x000071FD), kSize, kOffsets, L(60, 0x05654A)}, 558,
         0x05651A},
        {34, 0x055D56, F2, 0, kT17, 526, 0x055D68},
        {35, 0x056576, F2, 0, kT35, 558, 0x056584},
        {36, 0x0565E0, 0, 0x7201, {W(2, 0x3544), W(4, 0x3C07), W(18, 0x3C07), W(16, 0), L(60, 0x0563D0)}, 482,
         0x0565EC},
        {37, 0x0567DA, F1, 0, kT37, 666, 0x0567E8},
        {38, 0x0567DA, F1, 0, kT37, 666, 0x0567E8},
        {39, 0x056576, F2, 0, kT35, 558, 0x056584},
    };
    return c;
}
const std::vector<Case>& cases(const BulletSet& s) { return &s == &kSetA ? cases_a() : cases_b(); }

// Registers an initialiser must leave alone.
struct Kept {
    uint32_t d[8], a[8];
};
Kept seed_registers(uint32_t rec) {
    for (int i = 2; i < 8; ++i) CPU.d[i] = 0x11110000u * (uint32_t)i + (uint32_t)i;
    for (int i = 2; i < 6; ++i) CPU.a[i] = 0x00200000u + 0x100u * (uint32_t)i;
    CPU.a[6] = rec;
    Kept k{};
    for (int i = 0; i < 8; ++i) k.d[i] = CPU.d[i], k.a[i] = CPU.a[i];
    return k;
}
void expect_kept(const Kept& k) {
    for (int i = 2; i < 8; ++i) EXPECT_EQ(CPU.d[i], k.d[i]) << "D" << i;
    for (int i = 2; i < 7; ++i) EXPECT_EQ(CPU.a[i], k.a[i]) << "A" << i;
}

}  // namespace

TEST(BulletInit, EveryEntryLeavesItsTypesStartingState) {
    for (const BulletSet* set : kSets) {
        const BulletSet& S = *set;
        SCOPED_TRACE(S.name);
        for (const Case& c : cases(S)) {
            SCOPED_TRACE(testing::Message() << "type " << c.k);
            const uint32_t entry = S.table + 4 * c.k;
            std::array<uint8_t, 64> want{}, through_entry{};
            for (const bool own : {false, true}) {
                SCOPED_TRACE(own ? "through its initialiser's own entry" : "through the table");
                vxm_bullet_rig_reset();
                fixtures(S);
                const uint32_t rec = put_new(c.k, 0x43, false);
                want = bytes_of(rec);
                want[0] = (uint8_t)((kStatus & ~BULLET_NEW) >> 8);
                if (c.frames) {
                    write_into(want, W(6, 0x1FFF));
                    write_into(want, W(8, 0x1801));
                }
                for (const Put& p : c.puts) write_into(want, p);
                const Kept kept = seed_registers(rec);
                const uint64_t checkpoints = CPU.boundary_count;
                vxm_rig_trace_entries(true);
                jumped.clear();
                vxm_test_jump_observer = note_jump;
                const VxmBulletFrame f = vxm_bullet_frame(own ? c.init : entry);
                vxm_test_jump_observer = nullptr;
                ASSERT_EQ(f.code, 0);
                EXPECT_EQ(bytes_of(rec), want);
                EXPECT_EQ(f.cycles, c.cycles - (own ? 10 : 0));
                EXPECT_EQ(CPU.boundary_count, checkpoints);
                expect_kept(kept);
                std::vector<VxmBulletSprite> sprites;
                if (c.frames)
                    sprites.push_back({0x124C, (uint16_t)((c.frames == S.f1 ? 0x1001 : 0x2001) + kCodeBase), 0x7B, 0x5E,
                                       0x0203});
                if (c.emit_code) sprites.push_back({0x1248, c.emit_code, 0x7C, 0x5E, 0x0203});
                EXPECT_EQ(f.sprites, sprites);
                EXPECT_EQ(vxm_rig_entry_calls(S.picker), c.frames ? 1 : 0);
                EXPECT_EQ(vxm_rig_entry_calls(SPRITE_ADD), c.frames || c.emit_code ? 1 : 0);
                if (c.call_ret) {
                    EXPECT_EQ(vxm_rig_returns_of(c.frames ? S.picker : SPRITE_ADD), std::vector<uint32_t>{c.call_ret});
                }
                if (own) {
                    EXPECT_EQ(vxm_rig_entry_calls(c.init), 1);
                    EXPECT_TRUE(jumped.empty());
                    EXPECT_EQ(through_entry, bytes_of(rec));
                } else {
                    // The entry keeps its own pc: the initialiser is never entered as a routine.
                    EXPECT_EQ(vxm_rig_entry_calls(entry), 1);
                    EXPECT_EQ(vxm_rig_entry_calls(c.init), 0);
                    // ...but the trace sees the branch land on it.
                    EXPECT_EQ(jumped, std::vector<uint32_t>{c.init});
                    if (!c.frames && !c.emit_code) {
                        EXPECT_EQ(CPU.pc, entry);
                    }
                    through_entry = bytes_of(rec);
                }
            }
        }
    }
}

TEST(BulletInit, DirectionRules) {
    // Word of a code table by (flag, dir): 256 steps take ((dir + 4) mod 256) >> 3 as
    // the index, 64 steps (dir & 63) >> 1; index i gives word 8 - (i mod 9).
    struct Dir {
        bool fine;
        uint8_t dir;
        uint16_t word, frame;   // the flag's rule: code-table word, picker frame
    };
    const Dir dirs[] = {
        {true, 252, 8, 0}, {true, 255, 8, 0}, {true, 0, 8, 0}, {true, 3, 8, 0}, {true, 4, 7, 1},
        {true, 11, 7, 1}, {true, 12, 6, 2}, {false, 1, 8, 0}, {false, 2, 7, 1}, {false, 0x41, 8, 0},
    };
    // The types that follow the flag: code table base, frame table (1 or 2; 0: no picker),
    // own cycles for 64 and 256 steps.
    struct Follower {
        uint32_t k;
        uint16_t base;
        int frames;
        uint64_t own64, own256;
    };
    const Follower followers[] = {
        {3, 0x3300, 1, 318, 352}, {4, 0x3400, 1, 318, 352}, {5, 0x3500, 1, 318, 352},
        {6, 0x3600, 2, 318, 352}, {8, 0x3800, 2, 318, 352}, {37, 0x3700, 1, 302, 336},
        {38, 0x3700, 1, 302, 336}, {29, 0x2900, 0, 276, 304}, {36, 0x3C00, 0, 292, 320},
    };
    // Types with a rule of their own: 18 always 256 steps, 14, 19 and 20 always 64; the
    // picker they call still goes by the flag.
    struct Own {
        uint32_t k;
        bool fine;
        uint8_t dir;
        uint16_t code, sprite_code;
        uint64_t cycles;
    };
    const Own own[] = {
        {18, false, 4, 0x1407, 0x1002 + kCodeBase, 620},   // 256: (8 >> 2) = 2, index 1; picker frame 2
        {18, true, 2, 0x1408, 0x1000 + kCodeBase, 624},    // 256: (6 >> 2) & 0x3E = 0; picker frame 0
        {14, true, 4, 0x1406, 0x1001 + kCodeBase, 570},    // 64: 4, index 2; picker frame 1
        {14, true, 252, 0x1405, 0x1000 + kCodeBase, 570},  // 64: 0x3C, index 30 -> word 5; picker frame 0
        {19, true, 4, 0x1906, 0x2001 + kCodeBase, 638},
        {20, true, 4, 0x1906, 0x2001 + kCodeBase, 658},
    };
    for (const BulletSet* set : kSets) {
        const BulletSet& S = *set;
        SCOPED_TRACE(S.name);
        for (const Follower& t : followers) {
            for (const Dir& d : dirs) {
                SCOPED_TRACE(testing::Message() << "type " << t.k << (d.fine ? ", 256" : ", 64") << " steps, dir "
                                                << (int)d.dir);
                vxm_bullet_rig_reset();
                fixtures(S);
                const uint32_t rec = put_new(t.k, d.dir, d.fine);
                const VxmBulletFrame f = vxm_bullet_frame(S.table + 4 * t.k);
                ASSERT_EQ(f.code, 0);
                EXPECT_EQ(vxm_rig_r16(rec + R::code), t.base + d.word);
                ASSERT_EQ(f.sprites.size(), 1u);
                const uint64_t draw = t.frames ? (d.fine ? 358 : 354) : 180;
                EXPECT_EQ(f.cycles, 10 + (d.fine ? t.own256 : t.own64) + draw);
                if (t.frames) {
                    EXPECT_EQ(f.sprites[0].code, (t.frames == 1 ? 0x1000 : 0x2000) + d.frame + kCodeBase);
                }
            }
        }
        for (const Own& c : own) {
            SCOPED_TRACE(testing::Message() << "type " << c.k << (c.fine ? ", 256" : ", 64") << " steps, dir "
                                            << (int)c.dir);
            vxm_bullet_rig_reset();
            fixtures(S);
            const uint32_t rec = put_new(c.k, c.dir, c.fine);
            const VxmBulletFrame f = vxm_bullet_frame(S.table + 4 * c.k);
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(vxm_rig_r16(rec + R::code), c.code);
            ASSERT_EQ(f.sprites.size(), 1u);
            EXPECT_EQ(f.sprites[0].code, c.sprite_code);
            EXPECT_EQ(f.cycles, c.cycles);
        }
    }
}

TEST(BulletInit, Type21TakesItsLateColourAfterStage3AndType15ItsTurn) {
    struct Stage {
        uint16_t stage, attr;
        uint64_t cycles;
    };
    const Stage stages[] = {{0, 0x3230, 556}, {3, 0x3230, 556}, {4, 0x3730, 578}, {5, 0x3730, 578},
                            {0x8000, 0x3730, 578}};   // an unsigned compare
    for (const BulletSet* set : kSets) {
        const BulletSet& S = *set;
        SCOPED_TRACE(S.name);
        for (const Stage& s : stages) {
            SCOPED_TRACE(testing::Message() << "w_stage " << s.stage);
            vxm_bullet_rig_reset();
            fixtures(S);
            vxm_rig_w16(w_stage, s.stage);
            const uint32_t rec = put_new(21, 0x43, false);
            const VxmBulletFrame f = vxm_bullet_frame(S.table + 4 * 21);
            ASSERT_EQ(f.code, 0);
            EXPECT_EQ(vxm_rig_r16(rec + R::attr), s.attr);
            EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x8A83u);
            EXPECT_EQ(f.cycles, s.cycles);
        }
        vxm_bullet_rig_reset();
        fixtures(S);
        const uint32_t rec = put_new(15, 50, false);
        ASSERT_EQ(vxm_bullet_frame(S.table + 4 * 15).code, 0);
        EXPECT_EQ(vxm_rig_r8(rec + R::target_dir), 6u);   // (50 + 20) & 63
    }
}

TEST(BulletInit, TheProcessorHandsOnTheCodeOffset) {
    // New type-0 bullets (jump step) and a type-10 bullet with the call flag, all at
    // dir 0x43 (frame 1 of the set's first frame table, code 0x1001).
    for (const BulletSet* set : kSets) {
        const BulletSet& S = *set;
        SCOPED_TRACE(S.name);
        vxm_bullet_rig_reset();
        fixtures(S);
        vxm_bullet_velocity_fixture(S.vel_offsets);
        vxm_rig_w16(w_bullet_code_base, 0);
        for (uint32_t n = 0; n < S.records; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
        const VxmBulletSpec jump = {.status = 0x8100, .x = 0x2000, .y = 0x1800, .dir = 0x43};
        VxmBulletSpec call = jump;
        call.status = 0x8180 | 10;

        vxm_bullet_put(0, jump);
        vxm_bullet_put(1, jump);
        VxmBulletFrame f = vxm_bullet_frame(S.processor);
        ASSERT_EQ(f.code, 0);
        ASSERT_EQ(f.sprites.size(), 2u);
        EXPECT_EQ(f.sprites[0].code, 0x1001u);
        EXPECT_EQ(f.sprites[1].code, 0x1001u + 36);
        EXPECT_EQ(vxm_rig_r16(w_bullet_code_base), 72u);

        // The next frame goes on from 72; the call-step bullet takes the current offset and
        // leaves it.
        vxm_bullet_put(0, {.status = 0, .x = 0xFFFF});
        vxm_bullet_put(1, {.status = 0, .x = 0xFFFF});
        vxm_bullet_put(2, jump);
        vxm_bullet_put(3, call);
        vxm_bullet_put(4, jump);
        f = vxm_bullet_frame(S.processor);
        ASSERT_EQ(f.code, 0);
        ASSERT_EQ(f.sprites.size(), 3u);
        EXPECT_EQ(f.sprites[0].code, 0x1001u + 72);
        EXPECT_EQ(f.sprites[1].code, 0x1001u);
        EXPECT_EQ(f.sprites[2].code, 0x1001u);
        EXPECT_EQ(vxm_rig_r16(w_bullet_code_base), 36u);
        for (uint32_t n : {2u, 3u, 4u}) EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(n)) & BULLET_NEW, 0u) << n;
        // The records keep their type's own codes, without the base.
        EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(2) + R::code), 0x83B0u);
        EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(4) + R::code), 0x83B0u);
        EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(3) + R::code), 0x84F3u);
        EXPECT_EQ(vxm_rig_r32(vxm_bullet_record(3) + R::handler), S.type10_handler);
    }
}
