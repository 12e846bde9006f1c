// The explosion column through the generic object task (frame 0 is the init's): the seven
// parts' fields and their explosion starts with the fragments between them, the timeline
// of their first script reads, the layer-1 wipe, the steps of each frame, the guard of a
// short count word and the stop after a step that ends the task.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xD1;   // any kind: the image's choice
constexpr uint32_t kInit = 0x03AA6A, kFrame = 0x03ACC2;
constexpr uint32_t kFragment = 0x04E016, kBeginKeep = 0x053C64, kStep = 0x053D28, kLayer1Clear = 0x057574,
                   kSoundPlay = 0x06D7C8, kTaskEnd = 0x048B0C;
constexpr int kSlot = 16;
constexpr uint16_t kSound = 0x0021;           // the type-4 explosion's first sound
constexpr uint32_t kLayer1 = 0x600000;

uint32_t part(int k) { return enemy_part(kSlot, 0) + 32 * (uint32_t)k; }

// The column started at (0xF800, 0x1800), the image's explosion scripts with a sound for
// type 4, the layer-1 map marked.
void arrange(uint32_t count_word = 6) {
    enemy_begin();
    enemy_kind(kKind, count_word, kInit, kFrame);
    vxm_test_explosion_tables_for_objtab_explode_start(vxm_program_rom);
    vxm_test_explosion_sounds_for_explode_step(vxm_program_rom);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 8, kSound);
    std::vector<uint8_t> block(40, 0);
    block[0] = 0xF8;
    block[2] = 0x18;
    block[6] = 0xAB;
    block[7] = 0xCD;
    enemy_task({kSlot, kKind, 0x00, 3, 0, 0, block});
    for (uint32_t i = 0; i < 1024; ++i) vxm_rig_w32(kLayer1 + 4 * i, 0x12340000 | i);
}

// The cycles of `entry`'s run less those of its (not nested) calls of `callees`.
uint64_t own_less(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> callees) {
    const VxmRigCall* e = nullptr;
    for (const VxmRigCall& c : p.calls)
        if (c.address == entry) { e = &c; break; }
    if (!e) return 0;
    uint64_t n = e->cycles_out - e->cycles_in;
    uint64_t covered_to = 0;
    for (const VxmRigCall& c : p.calls) {
        if (&c == e || c.cycles_in < e->cycles_in || c.cycles_out > e->cycles_out || c.cycles_in < covered_to) continue;
        for (uint32_t a : callees)
            if (c.address == a) {
                n -= c.cycles_out - c.cycles_in;
                covered_to = c.cycles_out;
            }
    }
    return n;
}

}  // namespace

TEST(ExplosionColumn, InitLinesThePartsUpAndStartsEachExplosionWithItsFields) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    const uint32_t first = part(0);
    arrange();
    enemy_watch(kBeginKeep, first, 112);   // all seven records, at each explosion start
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(part(0), first);
    const uint16_t xs[7] = {0x0400, 0x0000, 0xFC00, 0xF800, 0xF400, 0xF000, 0xEC00};
    const uint16_t delays[7] = {0, 4, 16, 8, 12, 20, 24};
    const uint16_t motions[7] = {0x1A01, 0x143D, 0x0E02, 0x0000, 0x0E1F, 0x1423, 0x1A1D};
    ASSERT_EQ(p.watched.size(), 7u * 112);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(testing::Message() << "part " << k);
        const uint16_t* w = &p.watched[112 * k + 16 * k];   // part k as its start finds it
        EXPECT_EQ(w[0], k == 0 ? 0x8014u : 0x8034u);
        EXPECT_EQ(w[1], 0x0020u);
        EXPECT_EQ(w[3], xs[k]);
        EXPECT_EQ(w[4], 0x1800u);
        EXPECT_EQ(w[8], delays[k]);
        EXPECT_EQ(w[13], motions[k]);
        EXPECT_EQ(w[15] >> 8, 0x20u);
    }
    EXPECT_EQ(vxm_rig_r16(enemy_record(kSlot) + 22), 6u);
    // Part 0's countdown ran out in the start frame; the others counted once.
    for (int k = 1; k < 7; ++k) EXPECT_EQ(vxm_rig_r16(part(k) + 16), delays[k] - 1u) << k;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 1) >> 7, 1u) << k;
}

TEST(ExplosionColumn, FragmentsAndStartsComeInTheirOrderEachAtItsPart) {
    arrange();
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    struct Seen {
        uint32_t address, a6, d0, ret;
    };
    std::vector<Seen> seen;
    for (const VxmRigCall& c : p.calls)
        if (c.address == kFragment || c.address == kBeginKeep) seen.push_back({c.address, c.a[6], c.d[0], c.ret});
    std::vector<Seen> want;
    auto triple = [&](int k, uint32_t ret) {
        for (uint32_t t = 0; t < 3; ++t) want.push_back({kFragment, part(k), 0x10002u + t, ret + 8 * t});
    };
    triple(0, 0x03AB98);
    for (int k = 0; k < 6; ++k) {
        want.push_back({kBeginKeep, part(k), 0, 0x03ABAE + 38 * (uint32_t)k});
        triple(k, 0x03ABBA + 38 * (uint32_t)k);
    }
    want.push_back({kBeginKeep, part(6), 0, 0x048AAE});   // the tail: back to the object task
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].address, want[i].address);
        EXPECT_EQ(seen[i].a6, want[i].a6);
        if (want[i].address == kFragment) { EXPECT_EQ(seen[i].d0, want[i].d0); }
        EXPECT_EQ(seen[i].ret, want[i].ret);
    }
}

TEST(ExplosionColumn, AFullFragmentPoolStopsNoExplosion) {
    arrange();
    for (uint32_t c = 0; c < 20; ++c) vxm_rig_w16(w_fragment_pool + 32 * c, 0x8001);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, kFragment).size(), 21u);
    EXPECT_EQ(enemy_calls(p, kBeginKeep).size(), 7u);
    for (uint32_t c = 0; c < 20; ++c) EXPECT_EQ(vxm_rig_r16(w_fragment_pool + 32 * c), 0x8001u) << c;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(vxm_rig_r8(part(k) + 1) >> 7, 1u) << k;
}

TEST(ExplosionColumn, EachPartReadsItsScriptFirstInTheFrameOfItsCountdown) {
    arrange();
    const uint32_t first_read[7] = {0, 4, 16, 8, 12, 20, 24};
    int read_in[7] = {-1, -1, -1, -1, -1, -1, -1};
    std::vector<uint32_t> sounds_in;
    for (int f = 0; f <= 26; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        for (const VxmRigCall& c : enemy_calls(p, kSoundPlay)) {
            if ((c.d[0] & 0xFFFF) == kSound) sounds_in.push_back((uint32_t)f);
        }
        for (int k = 0; k < 7; ++k)
            if (read_in[k] < 0 && vxm_rig_r16(part(k) + 4) != 0) read_in[k] = f;
        if (f == 0) { ASSERT_EQ(enemy_calls(p, kSoundPlay).size(), 1u) << "part 0's, in the start frame"; }
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(read_in[k], (int)first_read[k]) << k;
    EXPECT_EQ(sounds_in, (std::vector<uint32_t>{0, 4, 8, 12, 16, 20, 24}));
}

TEST(ExplosionColumn, APartWhoseScriptGivesNoColourIsNeverDrawnOrMoved) {
    arrange();
    // Type 4's script without a colour: three frames of one code, then the end.
    const uint16_t script[5] = {3, 0x0100, 0x8000, 0, 0x0100};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xE00 + 2 * i, script[i]);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 16, ENEMY_PATH_AREA + 0xE00);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    std::vector<uint32_t> at;
    for (int k = 0; k < 7; ++k) at.push_back(vxm_rig_r32(part(k) + 6));
    for (int f = 1; f <= 40; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(p.sprites.empty()) << f;
        EXPECT_TRUE(p.staging_a.empty()) << f;
        EXPECT_TRUE(p.staging_b.empty()) << f;
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(vxm_rig_r32(part(k) + 6), at[k]) << k;
}

TEST(ExplosionColumn, LayerOneIsWipedInTheSixthFrameOnly) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    for (int f = 1; f <= 10; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, kLayer1Clear).size(), f == 6 ? 1u : 0u) << f;
        EXPECT_EQ(vxm_rig_r16(enemy_record(kSlot) + 22), f < 6 ? 6u - f : 0u) << f;
        if (f == 5) { EXPECT_EQ(vxm_rig_r32(kLayer1 + 4 * 1023), 0x123403FFu); }
        if (f == 6) {
            EXPECT_EQ(enemy_returns(p, kLayer1Clear), std::vector<uint32_t>{0x03ACD4});
            for (uint32_t i = 0; i < 1024; ++i) ASSERT_EQ(vxm_rig_r32(kLayer1 + 4 * i), 0u) << i;
        }
    }
}

TEST(ExplosionColumn, AColumnEndedBeforeItsSixthFrameNeverWipes) {
    arrange();
    for (int f = 0; f <= 3; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(enemy_calls(p, kLayer1Clear).empty()) << f;
    }
    vxm_rig_w16(enemy_record(kSlot), 0);
    for (int f = 4; f <= 10; ++f) EXPECT_TRUE(enemy_calls(enemy_pass(kSlot), kLayer1Clear).empty()) << f;
    EXPECT_EQ(vxm_rig_r32(kLayer1), 0x12340000u);
}

TEST(ExplosionColumn, EveryFrameStepsEachPartWithItsFlagsInD4) {
    arrange();
    for (int f = 0; f <= 30; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        if (f == 0) continue;
        const auto steps = enemy_calls(p, kStep);
        ASSERT_EQ(steps.size(), 7u) << f;
        const uint32_t back = enemy_calls(p, kFrame).at(0).ret;   // the last step is a tail
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(steps[k].a[6], part(k)) << f << " " << k;
            EXPECT_EQ(steps[k].d[4] & 0xFF, (k == 0 ? 0x94u : 0xB4u)) << f << " " << k;
            EXPECT_EQ(steps[k].ret, k < 6 ? 0x03ACDE + 14 * (uint32_t)k : back) << f << " " << k;
        }
    }
    // Every script has ended by now: the parts stay parked, hidden, and the task goes on.
    for (int f = 31; f <= 60; ++f) ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    EXPECT_NE(vxm_rig_r16(enemy_record(kSlot)), 0u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(vxm_rig_r8(part(k) + 2), 0u) << k;
        EXPECT_EQ(vxm_rig_r8(part(k) + 1) >> 7, 1u) << k;
        EXPECT_GT(vxm_rig_r16(part(k) + 16), 0x7F00u) << k;
    }
}

TEST(ExplosionColumn, AStepThatEndsTheTaskEndsTheFrame) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    // Part 2 at the end of a script, without its park bit: its step releases the parts.
    const uint16_t script[3] = {0x8000, 0, 0x0100};
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xE00 + 2 * i, script[i]);
    vxm_rig_w8(part(2) + 1, 0x84);
    vxm_rig_w16(part(2) + 16, 0);
    vxm_rig_w16(part(2) + 4, 0x0100);
    vxm_rig_w32(part(2) + 20, ENEMY_PATH_AREA + 0xE00);
    std::vector<uint32_t> delays;
    for (int k = 3; k < 9; ++k) {
        if (k >= 7) vxm_rig_w16(part(k) + 16, 0x0555);   // the records after the column
        delays.push_back(vxm_rig_r16(part(k) + 16));
    }
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, kStep).size(), 3u);
    for (int k = 3; k < 9; ++k) EXPECT_EQ(vxm_rig_r16(part(k) + 16), delays[k - 3]) << k;
}

TEST(ExplosionColumn, OwnCosts) {
    // Init: the fields 892, part 0's fragments 80, six starts with their fragments 108
    // each, the tail 12. Frame without the wipe: the test 22, part 0 32, parts 1-5 40
    // each, part 6 32.
    arrange();
    EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_less(p, kInit, {kFragment, kBeginKeep}), 1632u);
    for (int f = 1; f <= 6; ++f) ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_less(p, kFrame, {kStep}), 286u);
}

TEST(ExplosionColumn, TheEntriesRunThroughTheDispatcher) {
    for (uint32_t entry : {kInit, kFrame}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
