// Large object B's destruction pass: the first frame's set-up, the drift to the
// destination and away, the script, each flag's effect (the fades, the spreads, the big
// bursts and the debris of the three anchors), the spread layout, the drawing by the
// flags, the last frame and one frame's cycles.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kKind = 0x7E;
constexpr uint32_t kMain = 0x02EBF4;
constexpr uint32_t kB = w_part_pool_a;
constexpr uint32_t kColours = 0x0DC200;            // the palettes' colours
constexpr uint32_t kPaletteLoad = 0x049034, kFade04 = 0x048F28, kFade14 = 0x049010, kFade20 = 0x048DFA;
constexpr uint32_t kDebris = 0x0311DC, kWipe = 0x0318CE, kDefeat = 0x01FDB8;
constexpr uint32_t kDebrisTable = 0x030EFA;

uint32_t part(int n) { return kB + 32 * (uint32_t)n; }
uint32_t pos(int n) { return vxm_rig_r32(part(n) + 6); }
uint32_t task() { return enemy_record(kSlot); }

// Debris entry i: byte 0 = i, byte 1 (the direction add) 0x10 + i, bytes 2-15 0xC0 + k,
// the last word 0x0100 + i.
void debris_entries() {
    for (uint32_t i = 0; i < 41; ++i) {
        const uint32_t at = kDebrisTable + 18 * i;
        vxm_test_rom_poke8(at, i);
        vxm_test_rom_poke8(at + 1, 0x10 + i);
        for (uint32_t k = 2; k < 16; ++k) vxm_test_rom_poke8(at + k, 0xC0 + k);
        vxm_test_rom_poke16(at + 16, 0x0100 + i);
    }
}

// B destroyed in the frame before: part 0's byte +1 0x80, its 26 cells at their alive
// codes, part 0 at (0x3000, 0x1E00), the halves spread by 0x100 (part 13's side) and
// 0x200 (part 12's) in x, parts 12 and 13 where that puts them, a script that has ended
// (`set_up`: the first frame's set-up done already, speed 0), w_spawn_params 0xAA.
void b_destroyed(bool set_up = true) {
    enemy_begin();
    debris_entries();
    vxm_test_rom_poke32(LARGE_B_WRECK_PALETTE_A, 0x00010200);
    vxm_test_rom_poke32(LARGE_B_WRECK_PALETTE_A + 4, kColours);
    vxm_test_rom_poke32(LARGE_B_WRECK_PALETTE_B, 0x00010220);
    vxm_test_rom_poke32(LARGE_B_WRECK_PALETTE_B + 4, kColours);
    vxm_test_rom_poke16(LARGE_B_SCRIPT, 0xFFFF);
    enemy_kind(kKind, 25, 0x02E7D8, kMain);
    const uint32_t r = enemy_task_running({kSlot, kKind, 0, 0}, 25, kB);
    for (int n = 0; n < 26; ++n) {
        vxm_rig_w8(part(n), 0xE1);
        vxm_rig_w8(part(n) + 2, 36);
        vxm_rig_w16(part(n) + 4, 0x0600 + (uint32_t)n);
        vxm_rig_w16(part(n) + 10, 0x0101);
    }
    vxm_rig_w8(part(0) + 1, 0x80);
    vxm_rig_w32(part(0) + 6, 0x30001E00);
    vxm_rig_w16(kB + 614, 0x0100);
    vxm_rig_w16(kB + 618, 0x0200);
    vxm_rig_w32(part(12) + 6, 0x2E001E00);
    vxm_rig_w32(part(13) + 6, 0x2F001E00);
    vxm_rig_w8(r + 52, set_up ? 0x02 : 0x00);
    vxm_rig_w16(part(0) + 26, 0x0020);
    vxm_rig_w16(kB + 622, 0x3200);
    for (uint32_t i = 0; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
}

// The flags word and the three counters as the set-up leaves them, with `flags`.
void flags(uint32_t f, uint32_t counters = 3) {
    vxm_rig_w16(kB + 610, f);
    vxm_rig_w8(kB + 612, counters);
    vxm_rig_w8(kB + 613, counters);
    vxm_rig_w8(kB + 624, counters);
}

EnemyPass frame() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0);
    return p;
}

// The debris tasks a frame started, read from their records and then freed.
struct Debris {
    uint32_t entry;                    // the debris entry's index
    uint32_t anchor_pos, velocity;
    uint8_t dir;                       // block +11
    uint16_t path;                     // the entry's last word
};
std::vector<Debris> take_debris() {
    std::vector<Debris> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) {
        EXPECT_EQ(t.kind, 0x4Bu);
        const std::vector<uint8_t>& b = t.block;
        out.push_back({b[10], (uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3],
                       (uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], b[11], t.path});
        vxm_rig_w16(enemy_record(t.slot), 0);
    }
    return out;
}

}  // namespace

TEST(LargeObjectBDestruction, TheFirstFrameSetsUpOnceTheWreckPalettesColoursAndStartValues) {
    b_destroyed(false);
    vxm_test_rom_poke32(LARGE_B_SCRIPT, 0x00051000);   // due in five frames
    for (uint32_t off = 610; off < 640; ++off) vxm_rig_w8(kB + off, 0x5A);
    EnemyPass p = frame();
    const std::vector<VxmRigCall> loads = enemy_calls(p, kPaletteLoad);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].a[0], LARGE_B_WRECK_PALETTE_A);
    EXPECT_EQ(loads[1].a[0], LARGE_B_WRECK_PALETTE_B);
    EXPECT_EQ(enemy_returns(p, kPaletteLoad), (std::vector<uint32_t>{0x02F516, 0x02F522}));
    EXPECT_EQ(vxm_rig_r8(part(4) + 2), 37u);
    EXPECT_EQ(vxm_rig_r8(part(5) + 2), 37u);
    EXPECT_EQ(vxm_rig_r8(part(17) + 2), 38u);
    EXPECT_EQ(vxm_rig_r8(part(18) + 2), 38u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 36u);
    for (int n = 0; n <= 18; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 0x80u) << n;
    for (int n = 19; n <= 25; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 0xE1u) << n;
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 5u);
    EXPECT_EQ(vxm_rig_r8(task() + 52), 0x02u);
    struct Field {
        uint32_t off, bytes, value;
    };
    const Field start[] = {{610, 2, 0},  {612, 1, 3},   {613, 1, 3},      {614, 2, 0},   {616, 2, 0},
                           {618, 2, 0},  {620, 2, 0},   {622, 2, 0x3200}, {624, 1, 3},   {626, 2, 1},
                           {628, 2, 0},  {630, 1, 0},   {631, 1, 0},      {632, 2, 0},   {634, 2, 120},
                           {636, 2, 0},  {638, 1, 0}};
    for (const Field& f : start)
        EXPECT_EQ(f.bytes == 1 ? vxm_rig_r8(kB + f.off) : vxm_rig_r16(kB + f.off), f.value) << f.off;
    // Never again.
    vxm_rig_w8(part(4) + 2, 36);
    vxm_rig_w8(part(6), 0xE1);
    p = frame();
    EXPECT_TRUE(enemy_calls(p, kPaletteLoad).empty());
    EXPECT_EQ(vxm_rig_r8(part(4) + 2), 36u);
    EXPECT_EQ(vxm_rig_r8(part(6)), 0xE1u);
    EXPECT_EQ(vxm_rig_r16(kB + 626), 2u);
}

TEST(LargeObjectBDestruction, WithinThirtyTwoOfTheDestinationItMovesOnToTheFarSideAtSpeedOne) {
    for (uint32_t dx : {31u, 32u}) {
        SCOPED_TRACE(dx);
        b_destroyed();
        vxm_rig_w16(part(0) + 26, 0x0000);             // speed 0: it stays where it is
        enemy_view(0x0100, 0);
        vxm_rig_w32(part(0) + 6, (0x3200 + dx) << 16 | 0x1D00);
        const EnemyPass p = frame();
        const bool near = dx < 32;
        EXPECT_EQ(vxm_rig_r16(kB + 622), near ? 0xEC00u : 0x3200u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 26), near ? 1u : 0u);
        // The direction of this frame is still the one to the old point.
        const std::vector<VxmRigCall> dir = enemy_calls(p, 0x059A64);
        ASSERT_EQ(dir.size(), 1u);
        EXPECT_EQ(dir[0].d[2] & 0xFFFF, 0x3200u);
        EXPECT_EQ(dir[0].d[3] & 0xFFFF, 0x1D00u);
        EXPECT_EQ(dir[0].ret, 0x02F5D0u);
    }
}

TEST(LargeObjectBDestruction, AScriptEntryActsWhenItsFramesHaveBeenCounted) {
    b_destroyed(false);
    // At once (frames 0); after three more frames; then the end.
    const uint16_t script[] = {0, 0x1000, 3, 0x0800, 0x8000, 0x0400};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(LARGE_B_SCRIPT + 2 * i, script[i]);
    struct After {
        uint32_t flags, offset, count;
    };
    const After want[] = {{0x1000, 4, 0}, {0x1000, 4, 1}, {0x1000, 4, 2}, {0x1000, 4, 3},
                          {0x0800, 8, 0}, {0x0800, 8, 0}, {0x0800, 8, 0}};
    for (const After& w : want) {
        frame();
        EXPECT_EQ(vxm_rig_r16(kB + 610), w.flags);
        EXPECT_EQ(vxm_rig_r16(kB + 628), w.offset);
        EXPECT_EQ(vxm_rig_r16(kB + 626), w.count);
    }
}

TEST(LargeObjectBDestruction, FlagFifteenFadesOnceAndFlagsThirteenAndFourteenSpreadEveryEighthFrame) {
    b_destroyed();
    vxm_test_rom_poke32(LARGE_B_FADE, 0x00000000);
    flags(0x8000 | 0x6000);
    for (uint32_t off : {614u, 618u}) vxm_rig_w16(kB + off, 0);
    vxm_rig_w16(w_frame_count, 8);
    EnemyPass p = frame();
    const std::vector<VxmRigCall> fade = enemy_calls(p, kFade04);
    ASSERT_EQ(fade.size(), 1u);
    EXPECT_EQ(fade[0].a[0], LARGE_B_FADE);
    EXPECT_EQ(fade[0].ret, 0x02F612u);
    EXPECT_EQ(vxm_rig_r16(kB + 610), 0x6000u);
    EXPECT_EQ(vxm_rig_r16(kB + 614), 64u);
    EXPECT_EQ(vxm_rig_r16(kB + 616), 32u);
    EXPECT_EQ(vxm_rig_r16(kB + 618), 64u);
    EXPECT_EQ(vxm_rig_r16(kB + 620), 16u);
    for (int f = 9; f < 16; ++f) {
        p = frame();
        EXPECT_TRUE(enemy_calls(p, kFade04).empty());
    }
    EXPECT_EQ(vxm_rig_r16(kB + 614), 64u);
    frame();                                         // frame count 16
    EXPECT_EQ(vxm_rig_r16(kB + 614), 128u);
    EXPECT_EQ(vxm_rig_r16(kB + 616), 64u);
    EXPECT_EQ(vxm_rig_r16(kB + 618), 128u);
    EXPECT_EQ(vxm_rig_r16(kB + 620), 32u);
}

TEST(LargeObjectBDestruction, FlagsFiveSixAndSevenBurstAtTheirAnchorFadeAndMaskTheFlags) {
    struct Case {
        uint32_t flags, after;
        uint32_t first_entry, count, anchor, velocity, fade, fade_a0;
    };
    const Case cases[] = {
        {0x1820, 0x0800, 17, 8, 0x2F001E00, 0x0000F000, kFade14, LARGE_B_FADE_BURST},
        {0x0440, 0x0400, 17, 8, 0x2E001E00, 0x00000F00, kFade14, LARGE_B_FADE_BURST},
        {0x1880, 0x1800, 25, 16, 0x2E001E00, 0x00000020, kFade20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        b_destroyed();
        flags(c.flags);
        const EnemyPass p = frame();
        const std::vector<Debris> d = take_debris();
        ASSERT_EQ(d.size(), c.count);
        for (uint32_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(d[i].entry, c.first_entry + i) << i;
            EXPECT_EQ(d[i].anchor_pos, c.anchor) << i;
            EXPECT_EQ(d[i].velocity, c.velocity) << i;
            EXPECT_EQ(d[i].path, 0x0100u + c.first_entry + i) << i;
            // No D0 of its own: the script's end word (0xFFFF) for the first, the 7 that
            // the debris start leaves for the others.
            EXPECT_EQ(d[i].dir, (uint8_t)((i == 0 ? 0xFF : 7) + 0x10 + c.first_entry + i)) << i;
        }
        const std::vector<VxmRigCall> fade = enemy_calls(p, c.fade);
        ASSERT_EQ(fade.size(), 1u);
        if (c.fade_a0) { EXPECT_EQ(fade[0].a[0], c.fade_a0); }
        EXPECT_EQ(vxm_rig_r16(kB + 610), c.after);
    }
}

TEST(LargeObjectBDestruction, TheDebrisFlagsSpawnOnTheirFramesFromTheirAnchors) {
    struct Spawn {
        uint32_t frame_count, entry, anchor, velocity;
    };
    struct Case {
        const char* name;
        uint32_t flags, tab64c;
        std::vector<Spawn> want;
    };
    const uint32_t p13 = 0x2F001E00, p12 = 0x2E001E00, p0 = 0x30001E00;
    auto bursts = [](uint32_t anchor, uint32_t velocity, uint32_t first) {
        std::vector<Spawn> s;
        for (uint32_t f : {0u, 4u, 8u})
            for (uint32_t i = 0; i < 5; ++i) s.push_back({f, first + i, anchor, velocity});
        return s;
    };
    std::vector<Case> cases;
    // Flag 0: three bursts of five four frames apart, then one every eighth frame.
    std::vector<Spawn> w = bursts(p13, 0x08FFF100, 0);
    for (uint32_t f : {16u, 24u, 32u}) w.push_back({f, 5, p13, 0x08FFF100});
    cases.push_back({"flag 0", 0x0001, 0, w});
    // Flag 2: the same from part 12, the bursts and the single spawns at their own speeds.
    w = bursts(p12, 0x00900F00, 0);
    for (uint32_t f : {16u, 24u, 32u}) w.push_back({f, 5, p12, 0x09000F00});
    cases.push_back({"flag 2", 0x0004, 0, w});
    // Flag 4: from part 0, the single spawns every sixteenth frame.
    w = bursts(p0, 0x04000000, 9);
    for (uint32_t f : {16u, 32u}) w.push_back({f, 14, p0, 0x04000000});
    cases.push_back({"flag 4", 0x0010, 0, w});
    // Flag 1: every eighth frame, and on every frame that draws 11.
    w.clear();
    for (uint32_t f = 0; f < 34; ++f) {
        w.push_back({f, 7, p13, 0xFC00E900});
        if (f % 8 == 0) w.push_back({f, 6, p13, 0xFC00E900});
    }
    cases.push_back({"flag 1 drawing 11", 0x0002, 11, w});
    w.clear();
    for (uint32_t f : {0u, 8u, 16u, 24u, 32u}) w.push_back({f, 6, p13, 0xFC00E900});
    cases.push_back({"flag 1", 0x0002, 0, w});
    // Flag 3 from part 12; flags 2 and 3 together: flag 3 also on flag 2's burst frames.
    w.clear();
    for (uint32_t f : {0u, 8u, 16u, 24u, 32u}) w.push_back({f, 6, p12, 0xFC001400});
    cases.push_back({"flag 3", 0x0008, 0, w});
    w.clear();
    for (uint32_t f = 0; f < 34; ++f) {
        if (f == 0 || f == 4 || f == 8)
            for (uint32_t i = 0; i < 5; ++i) w.push_back({f, i, p12, 0x00900F00});
        if (f >= 16 && f % 8 == 0) w.push_back({f, 5, p12, 0x09000F00});
        w.push_back({f, 15, p12, 0xFC001400});
        if (f % 8 == 0) w.push_back({f, 6, p12, 0xFC001400});
    }
    cases.push_back({"flags 2 and 3 drawing 11", 0x000C, 11, w});
    // Flags 0 and 1 together: flag 1 does nothing on flag 0's burst frames.
    w.clear();
    for (uint32_t f = 0; f < 34; ++f) {
        if (f == 0 || f == 4 || f == 8) {
            for (uint32_t i = 0; i < 5; ++i) w.push_back({f, i, p13, 0x08FFF100});
            continue;
        }
        if (f >= 16 && f % 8 == 0) w.push_back({f, 5, p13, 0x08FFF100});
        w.push_back({f, 7, p13, 0xFC00E900});
        if (f % 8 == 0) w.push_back({f, 6, p13, 0xFC00E900});
    }
    cases.push_back({"flags 0 and 1 drawing 11", 0x0003, 11, w});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b_destroyed();
        for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64C + i, c.tab64c);
        flags(c.flags);
        std::vector<Spawn> got;
        for (uint32_t f = 0; f < 34; ++f) {
            frame();
            for (const Debris& d : take_debris()) got.push_back({f, d.entry, d.anchor_pos, d.velocity});
        }
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].frame_count, c.want[i].frame_count) << i;
            EXPECT_EQ(got[i].entry, c.want[i].entry) << i;
            EXPECT_EQ(got[i].anchor, c.want[i].anchor) << i;
            EXPECT_EQ(got[i].velocity, c.want[i].velocity) << i;
        }
    }
}

TEST(LargeObjectBDestruction, EachBurstSpawnTakesAFreshRandomByteAsItsDirectionOffset) {
    b_destroyed();
    flags(0x0001);
    vxm_rig_w16(w_random_index, 0x0010);
    const EnemyPass p = frame();
    const std::vector<Debris> d = take_debris();
    ASSERT_EQ(d.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(d[i].dir, (uint8_t)(enemy_random_a(0x11 + i) + 0x10 + i)) << i;
    const std::vector<uint32_t> rets = enemy_returns(p, kDebris);
    EXPECT_EQ(rets, std::vector<uint32_t>(5, 0x02F720));
}

TEST(LargeObjectBDestruction, TheSpreadLayoutMovesTheHalvesApartAndTheRearPartsByLongAdditions) {
    b_destroyed();
    flags(0);
    vxm_rig_w16(part(0) + 26, 0x0000);
    vxm_rig_w32(part(0) + 6, 0x3000F400);
    vxm_rig_w16(kB + 614, 0x0100);                   // D4, D5: parts 5, 7, 10, 13, 16, 18
    vxm_rig_w16(kB + 616, 0x0080);
    vxm_rig_w16(kB + 618, 0x0200);                   // D6, D7: parts 4, 6, 9, 12, 15, 17
    vxm_rig_w16(kB + 620, 0x0040);
    vxm_rig_w16(task() + 38, 0x0010);
    vxm_rig_w16(task() + 40, 0x0020);
    frame();
    for (int n : {4, 6, 12, 17}) EXPECT_EQ(pos(n), 0x2E00F440u) << n;
    for (int n : {5, 7, 13, 18}) EXPECT_EQ(pos(n), 0x2F00F380u) << n;
    // 0xF400 + 0x0E00 carries one into x: 0x3000 + 0x0801 + 0x10 - 0x200.
    EXPECT_EQ(pos(9), 0x36110240u);
    // 0xF400 + 0xF200 carries too: 0x3000 + 0x0800 + 0x20 - 0x100, y 0xE600 - 0x80.
    EXPECT_EQ(pos(10), 0x3720E580u);
    EXPECT_EQ(pos(14), 0x3000F400u);
    // 0x3000 + 0xF201 - 0x200 (0x2001), y 0x0200 + 0x40; 0x3000 + 0xF200 - 0x100, 0xE600 - 0x80.
    EXPECT_EQ(pos(15), 0x20010240u);
    EXPECT_EQ(pos(16), 0x2100E580u);
}

TEST(LargeObjectBDestruction, FlagTenDrawsTheBodyAndFlagsTwelveAndElevenItsHalves) {
    struct Case {
        uint32_t flags;
        std::vector<int> staged;
    };
    const Case cases[] = {
        {0x0400, {2, 3, 8, 11, 14}},
        {0x1400, {2, 3, 8, 11, 5, 7, 10, 13, 16, 18, 14}},
        {0x0C00, {2, 3, 8, 11, 4, 6, 9, 12, 15, 17, 14}},
        {0x1C00, {2, 3, 8, 11, 5, 7, 10, 13, 16, 18, 4, 6, 9, 12, 15, 17, 14}},
        {0x1800, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        b_destroyed();
        flags(c.flags);
        const EnemyPass p = frame();
        if (c.staged.empty()) {
            EXPECT_TRUE(p.sprites.empty());
        } else {
            ASSERT_EQ(p.sprites.size(), 1u);
            EXPECT_EQ(p.sprites[0].w[1], 0x0601u);
        }
        ASSERT_EQ(p.staging_a.size(), c.staged.size());
        for (size_t i = 0; i < c.staged.size(); ++i) EXPECT_EQ(p.staging_a[i].w[2], 0x0600u + c.staged[i]) << i;
        EXPECT_TRUE(p.staging_b.empty());
    }
}

TEST(LargeObjectBDestruction, TheFinalCountdownEndsWithTheDefeatFlagsAndReleasesEveryCell) {
    b_destroyed();
    flags(0x0600);                                   // the countdown and the drawing
    vxm_rig_w16(kB + 634, 2);
    enemy_player(0, 0x2000, 0x3000);
    EnemyPass p = frame();
    EXPECT_EQ(vxm_rig_r16(kB + 634), 1u);
    EXPECT_TRUE(enemy_calls(p, kDefeat).empty());
    EXPECT_FALSE(p.staging_a.empty());
    p = frame();
    EXPECT_EQ(enemy_returns(p, kDefeat), (std::vector<uint32_t>{0x02F894}));
    EXPECT_EQ(p.status, 0u);
    for (int n = 0; n < 26; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x08, 0x08u);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags) & 0x01, 0x01u);
    EXPECT_EQ(vxm_rig_r8(w_player1) & 0x20, 0x20u);
}

TEST(LargeObjectBDestruction, TheWipeRunsInThePassAndHandsOverToTheCountdownAndTheBigBurst) {
    b_destroyed();
    flags(0x0100);
    vxm_rig_w16(kB + 634, 120);
    for (int f = 0; f < 10; ++f) {
        const EnemyPass p = frame();
        EXPECT_EQ(enemy_returns(p, kWipe), (std::vector<uint32_t>{0x02F880})) << f;
    }
    // The tenth step set flags 9 and 7, and the countdown took its first step in the same
    // frame; the big burst follows on the next frame and takes its own bits off (0xFB4F),
    // flag 9 stays.
    EXPECT_EQ(vxm_rig_r16(kB + 610), 0x0280u);
    EXPECT_EQ(vxm_rig_r16(kB + 634), 119u);
    EXPECT_TRUE(take_debris().empty());
    frame();
    EXPECT_EQ(take_debris().size(), 16u);
    EXPECT_EQ(vxm_rig_r16(kB + 610), 0x0200u);
    EXPECT_EQ(vxm_rig_r16(kB + 634), 118u);
}

TEST(LargeObjectBDestruction, AFrameWithoutFlagsCostsTheHandWorkedTotal) {
    b_destroyed();
    flags(0);
    const EnemyPass p = frame();
    // TST.B 12, BMI.W 10, BSET 20, BNE.W 10, JSR 20, MOVE.W 12, MOVE.W #imm 8, SUB.W abs
    // 16, JSR 20, CMPI.W 8, BGE.S 10, JSR 20, MOVE.B 12, LEA 12, MOVE.W 12, MOVE.W
    // indexed 14, BMI.S 10, 11 x (BTST 16, Bcc 10), BSR 18, BTST 16, BEQ.S 10, MOVE.L 16,
    // the history view 92, the segments 268, the shift 276, the spread 480, BTST 16,
    // BEQ.W 10, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kMain, kMain, 0x02FAC6), 1730u);
}
