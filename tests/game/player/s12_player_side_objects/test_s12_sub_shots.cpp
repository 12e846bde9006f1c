// The satellites' shots, fired through the kind handlers with a fresh press of button
// 1: the segments and the search count, the kind-3 directions and their folding, the
// kind-4 angles, the kind-5 shot's two dy steps, the frame steps, the stop at the end
// of the player's own list, and the kind-2 loop's own entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SLOT56 = 0x100E02;
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC, SUBS1 = 0x102D0C, SUBS2 = 0x102D4C;
constexpr uint32_t CTL1 = 0x104AEC, CTL2 = 0x104AEE;
constexpr uint32_t SHOTS1 = 0x102D8E, SHOTS2 = 0x10332E, POOL1 = 0x1038CE;
constexpr uint32_t SPRITES = 0x404000, COUNT = 0x10F000;
constexpr uint32_t KIND0 = 0x00E014, KIND1 = 0x00E018, KIND2 = 0x00E01C;
// The records' places: the first and the second record of the pair.
constexpr uint32_t X1 = 0x3000, Y1 = 0x5000, X2 = 0x6000, Y2 = 0x2000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t shot(uint32_t list, uint32_t index) { return list + 40 * index; }

// Kind-0 level record: direction table, then 0x11111111, 0x22222222, 0x33333344. Direction
// e: code list 0x3000 + 16e + {0, 1, 2}, dx 64 (e + 1), dy 64 (e + 2), size 0x0100 + e,
// offsets 0, longs 0x32000000 + e and 0x36000000 + e.
// Kind-1 level record: angle table, then 0x55667788. Angle entry e: code list 0x4000 +
// 16e + {0, 1, 2}, dx 64 (e + 1), dy 64 (e + 3), size 0x0200 + e, offsets 0, longs
// 0x16000000 + e, 0x20000000 + e, 0x32000000 + e, 0x36000000 + e.
// Kind-2 level record: code list 0x5000-0x5002, dx 0x100, dy 0x80, size 0x0303, offsets
// 0, 0x16161616, 0x20202020, word 0x2424, byte 0x26, direction 5, 0x32323232, 0x36363636.
void shot_tables() {
    for (uint32_t level = 0; level < 5; ++level) {
        vxm_test_rom_poke32(0x00ED6A + 4 * level, 0x0E1000);
        vxm_test_rom_poke32(0x00ED7E + 4 * level, 0x0E2000);
        vxm_test_rom_poke32(0x00ED92 + 4 * level, 0x0E3000);
    }
    vxm_test_rom_poke32(0x0E1000, 0x0E1100);
    vxm_test_rom_poke32(0x0E1004, 0x11111111);
    vxm_test_rom_poke32(0x0E1008, 0x22222222);
    vxm_test_rom_poke32(0x0E100C, 0x33333344);
    for (uint32_t e = 0; e < 17; ++e) {
        const uint32_t rec = 0x0E1200 + 0x20 * e, list = 0x0E1800 + 8 * e;
        vxm_test_rom_poke32(0x0E1100 + 4 * e, rec);
        vxm_test_rom_poke32(rec, list);
        vxm_test_rom_poke16(rec + 4, 64 * (e + 1));
        vxm_test_rom_poke16(rec + 6, 64 * (e + 2));
        vxm_test_rom_poke16(rec + 8, 0x0100 + e);
        vxm_test_rom_poke32(rec + 10, 0);
        vxm_test_rom_poke32(rec + 14, 0x32000000 + e);
        vxm_test_rom_poke32(rec + 18, 0x36000000 + e);
        for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(list + 2 * i, 0x3000 + 16 * e + i);
    }
    vxm_test_rom_poke32(0x0E2000, 0x0E2100);
    vxm_test_rom_poke32(0x0E2004, 0x55667788);
    for (uint32_t e = 0; e < 16; ++e) {
        const uint32_t rec = 0x0E2200 + 0x20 * e, list = 0x0E2800 + 8 * e;
        vxm_test_rom_poke32(0x0E2100 + 4 * e, rec);
        vxm_test_rom_poke32(rec, list);
        vxm_test_rom_poke16(rec + 4, 64 * (e + 1));
        vxm_test_rom_poke16(rec + 6, 64 * (e + 3));
        vxm_test_rom_poke16(rec + 8, 0x0200 + e);
        vxm_test_rom_poke32(rec + 10, 0);
        vxm_test_rom_poke32(rec + 14, 0x16000000 + e);
        vxm_test_rom_poke32(rec + 18, 0x20000000 + e);
        vxm_test_rom_poke32(rec + 22, 0x32000000 + e);
        vxm_test_rom_poke32(rec + 26, 0x36000000 + e);
        for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(list + 2 * i, 0x4000 + 16 * e + i);
    }
    const uint32_t k2 = 0x0E3000;
    vxm_test_rom_poke32(k2, 0x0E3100);
    vxm_test_rom_poke16(k2 + 4, 0x0100);
    vxm_test_rom_poke16(k2 + 6, 0x0080);
    vxm_test_rom_poke16(k2 + 8, 0x0303);
    vxm_test_rom_poke32(k2 + 10, 0);
    vxm_test_rom_poke32(k2 + 14, 0x16161616);
    vxm_test_rom_poke32(k2 + 18, 0x20202020);
    vxm_test_rom_poke16(k2 + 22, 0x2424);
    vxm_test_rom_poke8(k2 + 24, 0x26);
    vxm_test_rom_poke8(k2 + 25, 0x05);
    vxm_test_rom_poke32(k2 + 26, 0x32323232);
    vxm_test_rom_poke32(k2 + 30, 0x36363636);
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(0x0E3100 + 2 * i, 0x5000 + i);
}

struct Player {
    uint32_t record, subs, controls, slot, list, count_ptr;
    uint32_t d7;
};
constexpr Player PLAYER1 = {P1, SUBS1, CTL1, SLOT56, SHOTS1, w_p1_shot_script_ptr, 1};
constexpr Player PLAYER2 = {P2, SUBS2, CTL2, SLOT56 + 12, SHOTS2, w_p2_shot_script_ptr, 0};

void registers(const Player& p) {
    CPU.a[6] = p.subs;
    CPU.a[4] = p.record;
    CPU.a[3] = p.controls;
    CPU.a[5] = p.slot;
    CPU.d[7] = p.d7;
}

// A resting pair of kind `kind` (kind 0 lined up), radius 0 so the records keep the
// places above, a fresh press of button 1, shot level 1, search count `count`, both
// shot lists free, an even frame.
void begin(const Player& p, uint32_t kind, uint32_t count = 9) {
    vxm_rig_reset();
    shot_tables();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    vxm_rig_w16(p.record, 0x8000);
    vxm_rig_w16(p.record + 30, 0x0001);   // style 1: byte +31 = 1
    vxm_rig_w16(p.record + 32, 1);
    vxm_rig_w16(p.subs, kind == 0 ? 0x8403 : 0x8003);
    vxm_rig_w16(p.subs + 16, kind);
    vxm_rig_w32(p.subs + 6, X1 << 16 | Y1);
    vxm_rig_w32(p.subs + 38, X2 << 16 | Y2);
    vxm_rig_w8(p.subs + 28, 4);
    vxm_rig_w8(p.subs + 60, 4);
    vxm_rig_w8(p.controls + 1, 0x10);
    vxm_rig_w32(p.count_ptr, COUNT);
    vxm_rig_w16(COUNT, count);
    vxm_rig_w16(w_fx_level, 0x10);
    registers(p);
}
void phases(const Player& p, uint32_t first, uint32_t second) {
    vxm_rig_w8(p.subs + 29, first);
    vxm_rig_w8(p.subs + 61, second);
}
void take(uint32_t list, uint32_t from, uint32_t to) {
    for (uint32_t i = from; i < to; ++i) vxm_rig_w16(shot(list, i), 0x8000);
}
int fire(uint32_t entry) { return vxm_rig_call(entry); }

// The sprite entry i, as attr, code, x, y words.
std::vector<uint32_t> sprite(uint32_t i) {
    const uint32_t a = SPRITES + 16 * i;
    return {r16(a), r16(a + 2), r16(a + 4), r16(a + 6)};
}

}  // namespace

TEST(SubrecShots, SearchCountAndItsCap) {
    struct Case {
        uint32_t entry, fx, count, free_at;
        bool found;
    };
    const Case cases[] = {
        {KIND0, 0, 9, 5, true},  {KIND0, 0, 9, 6, false},  {KIND0, 0x10, 9, 9, true}, {KIND0, 0x10, 9, 10, false},
        {KIND1, 0, 9, 5, true},  {KIND1, 0, 9, 6, false},  {KIND1, 0x10, 9, 9, true}, {KIND1, 0x10, 9, 10, false},
        {KIND2, 0, 9, 4, true},  {KIND2, 0, 9, 5, false},  {KIND2, 0x10, 9, 9, true},
        {KIND0, 0, 0, 0, true},  {KIND0, 0, 0, 1, false},  {KIND1, 0, 0, 1, false},   {KIND2, 0x10, 0, 1, false},
        {KIND2, 0, 3, 3, true},  {KIND2, 0, 3, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " fx " + std::to_string(c.fx) + " count " + std::to_string(c.count) +
                     " free " + std::to_string(c.free_at));
        begin(PLAYER1, c.entry == KIND0 ? 0 : c.entry == KIND1 ? 1 : 2, c.count);
        vxm_rig_w16(w_fx_level, c.fx);
        phases(PLAYER1, 48, 16);
        // Segment 1 taken but for one record; kind 0's segment 2 free.
        take(SHOTS1, 0, c.entry == KIND0 ? 23 : 36);
        vxm_rig_w16(shot(SHOTS1, c.free_at), 0);
        ASSERT_EQ(fire(c.entry), 0);
        // The second record's shot, at its x.
        EXPECT_EQ(r16(shot(SHOTS1, c.free_at)) != 0, c.found);
        if (c.found) {
            EXPECT_EQ(r16(shot(SHOTS1, c.free_at) + 6) & 0xF000, X2 & 0xF000);
        }
    }
}

TEST(SubrecShots, KindZeroSegmentsBySecondPhase) {
    struct Case {
        const Player* p;
        uint32_t second_phase;
        uint32_t second_shot, first_shot;
    };
    const Case cases[] = {
        {&PLAYER1, 16, 0x102D8E, 0x103126}, {&PLAYER1, 48, 0x103126, 0x102D8E},
        {&PLAYER2, 16, 0x10332E, 0x1036C6}, {&PLAYER2, 48, 0x1036C6, 0x10332E},
        {&PLAYER1, 47, 0x102D8E, 0x103126}, {&PLAYER1, 15, 0x103126, 0x102D8E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p->d7) + " " + std::to_string(c.second_phase));
        begin(*c.p, 0);
        phases(*c.p, (c.second_phase + 32) & 63, c.second_phase);
        ASSERT_EQ(fire(KIND0), 0);
        EXPECT_EQ(r16(c.second_shot), 0x8003u);
        EXPECT_EQ(r16(c.second_shot + 6) & 0xF000, X2);
        EXPECT_EQ(r16(c.first_shot), 0x8003u);
        EXPECT_EQ(r16(c.first_shot + 6) & 0xF000, X1);
    }
}

TEST(SubrecShots, KindZeroFiresBothOrNone) {
    // The second record's segment (record 0 on) full: no shot, whatever the other holds;
    // its segment is not even searched, so the cost does not depend on it.
    uint64_t cycles[2];
    for (int other_full = 0; other_full < 2; ++other_full) {
        begin(PLAYER1, 0);
        phases(PLAYER1, 48, 16);
        take(SHOTS1, 0, 23);
        if (other_full) take(SHOTS1, 23, 36);
        CPU.cycles = 0;
        ASSERT_EQ(fire(KIND0), 0);
        cycles[other_full] = CPU.cycles;
        EXPECT_EQ(r16(shot(SHOTS1, 23)), other_full ? 0x8000u : 0u);
        EXPECT_EQ(r32(w_sprite_ptr), SPRITES + 32);   // the two records only
    }
    EXPECT_EQ(cycles[0], cycles[1]);
    // The second record's segment free, the first's full: no shot either.
    begin(PLAYER1, 0);
    phases(PLAYER1, 48, 16);
    take(SHOTS1, 23, 36);
    ASSERT_EQ(fire(KIND0), 0);
    EXPECT_EQ(r16(shot(SHOTS1, 0)), 0u);
    EXPECT_EQ(r32(w_sprite_ptr), SPRITES + 32);
}

TEST(SubrecShots, KindZeroDirectionsFoldPastTheHalfCircle) {
    struct Case {
        uint32_t phase, style;
        uint32_t entry;
        bool folded;
        uint32_t byte27;
    };
    const Case cases[] = {{63, 1, 0, false, 0x44}, {0, 1, 0, false, 0x44}, {31, 0, 16, false, 0x44},
                          {33, 1, 15, true, 0x44}, {33, 0, 15, true, 0xFE}, {2, 0, 1, false, 0x44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " style " + std::to_string(c.style));
        begin(PLAYER1, 0);
        vxm_rig_w16(P1 + 30, c.style);
        vxm_rig_w16(P1 + 32, 3);
        // The second record at `phase` (segment 1 when it is in 16-47, else segment 2).
        phases(PLAYER1, (c.phase + 32) & 63, c.phase);
        const bool seg1 = ((c.phase + 16) & 63) >= 32;
        const uint32_t s = seg1 ? shot(SHOTS1, 0) : shot(SHOTS1, 23);
        ASSERT_EQ(fire(KIND0), 0);
        const uint32_t e = c.entry;
        const int dy = 64 * (int)(e + 2) * (c.folded ? -1 : 1);
        EXPECT_EQ(r16(s), 0x8003u);
        EXPECT_EQ(r16(s + 2), c.folded ? 0x0634u : 0x0630u);
        EXPECT_EQ(r16(s + 4), 0x3000 + 16 * e + 2);       // frame step 4: the third code
        EXPECT_EQ(r16(s + 6), X2 + 64 * (e + 1));
        EXPECT_EQ(r16(s + 8), (uint32_t)(Y2 + dy) & 0xFFFF);
        EXPECT_EQ(r16(s + 10), 0x0100 + e);
        EXPECT_EQ(r32(s + 12), 0u);
        EXPECT_EQ(r32(s + 16), 0x11111111u);
        EXPECT_EQ(r32(s + 20), 0x22222222u);
        EXPECT_EQ(r32(s + 24) >> 8, 0x333333u);
        EXPECT_EQ(r8(s + 27), c.byte27);
        EXPECT_EQ(r16(s + 28), 6u);
        EXPECT_EQ(r8(s + 30), 0x06u);
        EXPECT_EQ(r8(s + 31), c.style);
        EXPECT_EQ(r32(s + 32), 0x32000000 + e);
        EXPECT_EQ(r32(s + 36), 0x36000000 + e);
        EXPECT_EQ(r8(SUBS1 + 32 + 28), 2u);
        // Drawn where the record is, after the two records: the second record's shot first.
        const std::vector<uint32_t> want = {r16(s + 2), r16(s + 4), (X2 + 64 * (e + 1)) >> 6, Y2 >> 6};
        EXPECT_EQ(sprite(2), want);
    }
}

TEST(SubrecShots, KindOneAnglesBySpreadPhase) {
    begin(PLAYER1, 1);
    vxm_rig_w8(P1 + 31, 0);
    phases(PLAYER1, 24, 246);   // with no side held both close by 4 before the shots
    ASSERT_EQ(fire(KIND1), 0);
    struct Want {
        uint32_t at, entry, attr, x, y, byte27;
        bool negated;
    };
    // The second record at 250: angle 6, entry 0, mirrored; the first at 20: entry 2.
    const Want wants[] = {{shot(SHOTS1, 0), 0, 0x0734, X2, Y2, 250, true},
                          {shot(SHOTS1, 11), 2, 0x0730, X1, Y1, 20, false}};
    int n = 0;
    for (const Want& w : wants) {
        SCOPED_TRACE(n);
        const int dy = 64 * (int)(w.entry + 3) * (w.negated ? -1 : 1);
        EXPECT_EQ(r16(w.at), 0x8004u);
        EXPECT_EQ(r16(w.at + 2), w.attr);
        EXPECT_EQ(r16(w.at + 4), 0x4000 + 16 * w.entry + 2);
        EXPECT_EQ(r16(w.at + 6), w.x + 64 * (w.entry + 1));
        EXPECT_EQ(r16(w.at + 8), (uint32_t)(w.y + dy) & 0xFFFF);
        EXPECT_EQ(r16(w.at + 10), 0x0200 + w.entry);
        EXPECT_EQ(r32(w.at + 16), 0x16000000 + w.entry);
        EXPECT_EQ(r32(w.at + 20), 0x20000000 + w.entry);
        EXPECT_EQ(r32(w.at + 24), 0x55667700 + w.byte27);
        EXPECT_EQ(r16(w.at + 28), 2u);
        EXPECT_EQ(r8(w.at + 30), 0x07u);
        EXPECT_EQ(r8(w.at + 31), 0u);
        EXPECT_EQ(r32(w.at + 32), 0x32000000 + w.entry);
        EXPECT_EQ(r32(w.at + 36), 0x36000000 + w.entry);
        // Drawn with dy already added.
        const std::vector<uint32_t> want = {w.attr, 0x4000 + 16 * w.entry + 2, (w.x + 64 * (w.entry + 1)) >> 6,
                                            ((uint32_t)(w.y + dy) >> 6) & 0x3FF};
        EXPECT_EQ(sprite(2 + (uint32_t)n), want);
        ++n;
    }
}

TEST(SubrecShots, KindTwoShotsMoveTwiceAndMirror) {
    begin(PLAYER1, 2);
    vxm_rig_w16(P1 + 32, 2);
    ASSERT_EQ(fire(KIND2), 0);
    struct Want {
        uint32_t at, attr, x, y, byte27;
        int sign;
    };
    const Want wants[] = {{shot(SHOTS1, 0), 0x0834, X2, Y2, 5, -1}, {shot(SHOTS1, 7), 0x0830, X1, Y1, 59, 1}};
    int n = 0;
    for (const Want& w : wants) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r16(w.at), 0x8005u);
        EXPECT_EQ(r16(w.at + 2), w.attr);
        EXPECT_EQ(r16(w.at + 4), 0x5002u);
        EXPECT_EQ(r16(w.at + 6), w.x + 0x100);
        EXPECT_EQ(r16(w.at + 8), (uint32_t)((int)w.y + 2 * 0x80 * w.sign));
        EXPECT_EQ(r16(w.at + 10), 0x0303u);
        EXPECT_EQ(r32(w.at + 12), 0u);
        EXPECT_EQ(r32(w.at + 16), 0x16161616u);
        EXPECT_EQ(r32(w.at + 20), 0x20202020u);
        EXPECT_EQ(r16(w.at + 24), 0x2424u);
        EXPECT_EQ(r8(w.at + 26), 0x26u);
        EXPECT_EQ(r8(w.at + 27), w.byte27);
        EXPECT_EQ(r16(w.at + 28), 4u);
        EXPECT_EQ(r8(w.at + 30), 0x08u);
        EXPECT_EQ(r8(w.at + 31), 1u);
        EXPECT_EQ(r32(w.at + 32), 0x32323232u);
        EXPECT_EQ(r32(w.at + 36), 0x36363636u);
        const std::vector<uint32_t> want = {w.attr, 0x5002, (w.x + 0x100) >> 6, (uint32_t)((int)w.y + 0x80 * w.sign) >> 6};
        EXPECT_EQ(sprite(2 + (uint32_t)n), want);
        ++n;
    }
}

TEST(SubrecShots, KindTwoSkipsOnlyTheFullSegmentsShot) {
    begin(PLAYER1, 2);
    take(SHOTS1, 0, 11);   // the second record's 10 records, and 7-10 of the first's
    ASSERT_EQ(fire(KIND2), 0);
    EXPECT_EQ(r16(shot(SHOTS1, 11)), 0x8005u);
    EXPECT_EQ(r16(shot(SHOTS1, 11) + 2), 0x0830u);   // the first record's
    EXPECT_EQ(r16(shot(SHOTS1, 12)), 0u);
    EXPECT_EQ(r8(SUBS1 + 32 + 28), 4u);             // the second record fired nothing
    EXPECT_EQ(r8(SUBS1 + 28), 2u);
}

TEST(SubrecShots, FrameStepsCycleThroughTheCodeList) {
    begin(PLAYER1, 2);
    const uint32_t codes[] = {0x5002, 0x5001, 0x5000, 0x5002};
    const uint32_t steps[] = {2, 0, 4, 2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (uint32_t k = 0; k < 72; ++k) vxm_rig_w16(shot(SHOTS1, k), 0);
        vxm_rig_w8(CTL1 + 1, 0x10);
        registers(PLAYER1);
        ASSERT_EQ(fire(KIND2), 0);
        EXPECT_EQ(r16(shot(SHOTS1, 0) + 4), codes[i]);
        EXPECT_EQ(r8(SUBS1 + 32 + 28), steps[i]);
        EXPECT_EQ(r8(SUBS1 + 28), steps[i]);
    }
}

TEST(SubrecShots, SearchStopsAtThePlayersLastRecord) {
    // Count 20 from record 23 would run on past record 35, into player 2's list (player
    // 1) or the pool cells behind the lists (player 2).
    struct Case {
        const Player* p;
        uint32_t beyond;
    };
    for (const Case& c : {Case{&PLAYER1, SHOTS2}, Case{&PLAYER2, POOL1}}) {
        SCOPED_TRACE(std::to_string(c.p->d7));
        begin(*c.p, 0, 20);
        phases(*c.p, 16, 48);   // the second record from segment 2
        take(c.p->list, 23, 36);
        if (c.p == &PLAYER1) take(c.beyond, 8, 36);
        ASSERT_EQ(fire(KIND0), 0);
        for (uint32_t a = c.beyond; a < c.beyond + 8 * 40; a += 2) ASSERT_EQ(r16(a), 0u) << std::hex << a;
        // Nothing found: kind 0 fires neither shot.
        EXPECT_EQ(r16(shot(c.p->list, 0)), 0u);
    }
    // Kind 1's search from record 11 stops at 35 too; the other record's shot still goes.
    begin(PLAYER1, 1, 30);
    take(SHOTS1, 11, 36);
    ASSERT_EQ(fire(KIND1), 0);
    EXPECT_EQ(r16(shot(SHOTS1, 0)), 0x8004u);
    for (uint32_t a = SHOTS2; a < SHOTS2 + 8 * 40; a += 2) ASSERT_EQ(r16(a), 0u) << std::hex << a;
}

namespace {
// The kind-2 firing code's registers at its loop head, the two saved registers pushed.
void loop_head_call() {
    CPU.a[7] -= 4;
    WL(CPU.a[7], 0x00ABCDEF);   // saved A6
    CPU.a[7] -= 4;
    WL(CPU.a[7], 0x00123456);   // saved A3
    vxm_dispatch(0x00F000);
}
}  // namespace

TEST(SubrecShots, KindTwoLoopHeadEntry) {
    begin(PLAYER1, 2);
    ASSERT_EQ(fire(KIND2), 0);
    std::vector<uint32_t> want;
    for (uint32_t a = SHOTS1; a < SHOTS1 + 36 * 40; a += 2) want.push_back(r16(a));
    const std::vector<uint32_t> s1 = sprite(2), s2 = sprite(3);

    begin(PLAYER1, 2);
    CPU.a[6] = SUBS1 + 32;
    CPU.a[2] = SHOTS1;
    CPU.d[4] = SHOTS1 + 7 * 40;
    CPU.a[3] = SHOTS1 + 36 * 40;
    CPU.d[5] = 1;
    CPU.d[6] = 9;
    ASSERT_EQ(vxm_rig_call_fn(loop_head_call), 0);
    std::vector<uint32_t> got;
    for (uint32_t a = SHOTS1; a < SHOTS1 + 36 * 40; a += 2) got.push_back(r16(a));
    EXPECT_EQ(got, want);
    EXPECT_EQ(sprite(0), s1);
    EXPECT_EQ(sprite(1), s2);
    EXPECT_EQ(CPU.a[3], 0x00123456u);
    EXPECT_EQ(CPU.a[6], 0x00ABCDEFu);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

namespace {
std::vector<uint32_t> jumped;
void note_jump(uint32_t target) { jumped.push_back(target); }
int loop_heads_seen(uint32_t entry) {
    vxm_rig_trace_entries(true);
    jumped.clear();
    vxm_test_jump_observer = note_jump;
    const int code = fire(entry);
    vxm_test_jump_observer = nullptr;
    vxm_rig_trace_entries(false);
    EXPECT_EQ(code, 0);
    int n = 0;
    for (uint32_t t : jumped) n += t == 0x00F000;
    return n;
}
}  // namespace

// The kind-2 firing code falls into its loop's head and its DBRA goes back there: a
// traced run sees 0x00F000 entered once for each record of the pair, a full segment
// included; kind 1's loop and a handler that does not fire enter it never.
TEST(SubrecShots, ATracedRunSeesTheKindTwoLoopHeadEnteredOnEachPass) {
    begin(PLAYER1, 2);
    EXPECT_EQ(loop_heads_seen(KIND2), 2);
    EXPECT_EQ(r16(shot(SHOTS1, 0)), 0x8005u);
    begin(PLAYER2, 2);
    take(SHOTS2, 0, 11);
    EXPECT_EQ(loop_heads_seen(KIND2), 2);
    EXPECT_EQ(r16(shot(SHOTS2, 11)), 0x8005u);
    begin(PLAYER1, 1);
    EXPECT_EQ(loop_heads_seen(KIND1), 0);
    EXPECT_EQ(r16(shot(SHOTS1, 0)), 0x8004u);
    begin(PLAYER1, 2);
    vxm_rig_w8(CTL1 + 1, 0);   // no press, no burst running
    EXPECT_EQ(loop_heads_seen(KIND2), 0);
    EXPECT_EQ(r16(shot(SHOTS1, 0)), 0u);
}
