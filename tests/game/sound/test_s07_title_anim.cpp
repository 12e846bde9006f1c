// The title animation over synthetic title tables: the init's record and text picture,
// the spark spawn's limits, the order of the phases counted in frames, the sprites of
// each frame, the second title state, and the silent title with its voice key-offs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x06DDC2, SPAWN = 0x06DF14, STEP = 0x06DF88;
constexpr uint32_t PLAY_DIRECT = 0x06D356, KEY_OFF = 0x06D716, FADE_UP = 0x02C6EE;
constexpr uint32_t PALETTE_LOAD = 0x049034, FADE_START_14 = 0x049010, TEXT_FILL = 0x04893E;
constexpr uint32_t TITLE = 0x1054F6;
constexpr uint32_t SPARKS = TITLE + 30;
constexpr uint32_t BANK = 0x404000;
constexpr uint32_t BLOCKS = 0x0C0000, FRAMES = 0x0C1000, COLOURS = 0x0C2000;

// Every speed s has one pair, read for every direction: 16 x (s + 1), then 0. Direction 0
// moves x by s + 1; the downward direction 16 (its octant exchanges and negates) moves y
// by s + 1.
void plant_velocity() {
    for (uint32_t s = 0; s < 256; ++s) {
        vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, BLOCKS + 8 * s);
        vxm_test_rom_poke32(BLOCKS + 8 * s, 16 * (s + 1));
        vxm_test_rom_poke32(BLOCKS + 8 * s + 4, 0);
    }
}

// Bursts, animations, letters, origins (advance 1 step), palette descriptors loading one
// block each, and the step table with amount = index.
void plant_title_tables() {
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t b = TITLE_BURSTS + 16 * k;
        vxm_test_rom_poke16(b, 0x0100 + k);
        vxm_test_rom_poke16(b + 2, 0x1000);
        vxm_test_rom_poke16(b + 4, 0x0800);
        vxm_test_rom_poke16(b + 6, 0x0040);
        vxm_test_rom_poke16(b + 8, 0x0080);
        vxm_test_rom_poke16(b + 10, 0x0101);
        vxm_test_rom_poke32(TITLE_ANIMATIONS + 4 * k, FRAMES + 0x40 * k);
        for (uint32_t f = 0; f < 5; ++f) {
            const uint32_t a = FRAMES + 0x40 * k + 12 * f;
            vxm_test_rom_poke16(a, 0x0200 + 16 * k + f);
            vxm_test_rom_poke16(a + 2, 0x2000 + 0x100 * k);
            vxm_test_rom_poke16(a + 4, 0x1000);
            vxm_test_rom_poke16(a + 6, 0x0040 * f);
            vxm_test_rom_poke16(a + 8, 0);
            vxm_test_rom_poke16(a + 10, 0x0202);
        }
        vxm_test_rom_poke16(TITLE_SPARK_ORIGINS + 8 * k, 0x3000 + 0x100 * k);
        vxm_test_rom_poke16(TITLE_SPARK_ORIGINS + 8 * k + 2, 0x1800);
        vxm_test_rom_poke16(TITLE_SPARK_ORIGINS + 8 * k + 4, 0);
    }
    for (uint32_t i = 0; i < 10; ++i) vxm_test_rom_poke16(TITLE_LETTER_CODES + 2 * i, 0x0300 + i);
    const uint32_t descriptors[5][2] = {{TITLE_LOAD_COLOURS, 0x0000}, {TITLE_LOAD_FLASH, 0x0020},
                                        {TITLE_LOAD_START, 0x0040}, {TITLE_LOAD_FINAL_A, 0x0060},
                                        {TITLE_LOAD_FINAL_B, 0x0080}};
    for (const auto& d : descriptors) {
        vxm_test_rom_poke32(d[0], 0x00010000 | d[1]);
        const bool from_buffer = d[0] == TITLE_LOAD_COLOURS || d[0] == TITLE_LOAD_FLASH;
        vxm_test_rom_poke32(d[0] + 4, from_buffer ? w_pal16_buf : COLOURS);
    }
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_rom_poke16(PAL16_STEP_TABLE + 2 * i, i);
        vxm_test_rom_poke16(TITLE_FADE_IN_COLOURS + 2 * i, 0x7FFF);
        vxm_test_rom_poke16(TITLE_FLASH_COLOURS + 2 * i, 0x0000);
        vxm_test_rom_poke16(COLOURS + 2 * i, 0x1234);
    }
}

void setup() {
    vxm_rig_reset();
    vxm_snd_reset();
    plant_velocity();
    plant_title_tables();
    vxm_rig_w32(w_sprite_base, BANK);
}

// One frame: the frame counter as the main loop leaves it before pass n, the sprite list
// from the bank start; returns the sprites the frame added.
uint32_t step(int n) {
    vxm_rig_w16(w_frame_count, (uint32_t)(n - 1));
    vxm_rig_w32(w_sprite_ptr, BANK);
    EXPECT_EQ(vxm_rig_call(STEP), 0) << "frame " << n;
    EXPECT_EQ(CPU.a[6], TITLE);
    return (vxm_rig_r32(w_sprite_ptr) - BANK) / 16;
}

struct Event {
    int frame;
    std::string what;
    bool operator==(const Event& o) const { return frame == o.frame && what == o.what; }
};
std::ostream& operator<<(std::ostream& os, const Event& e) { return os << e.frame << ": " << e.what; }

// What a frame did through the routines it called, in call order.
void collect(int frame, size_t from, std::vector<Event>& out) {
    const auto& log = vxm_rig_entry_log();
    for (size_t i = from; i < log.size(); ++i) {
        const VxmRigCall& e = log[i];
        char text[40] = "";
        if (e.address == PLAY_DIRECT) snprintf(text, sizeof text, "voice %u/%u", e.d[0] & 0xFF, e.d[1] & 0xFF);
        if (e.address == KEY_OFF) snprintf(text, sizeof text, "off %u", e.d[0] & 0xFFFF);
        if (e.address == SPAWN) snprintf(text, sizeof text, "spawn");
        if (e.address == FADE_START_14 && e.a[0] == TITLE_FINAL_FADE) snprintf(text, sizeof text, "fade");
        if (e.address == FADE_UP && e.a[1] == TITLE_FLASH_COLOURS) snprintf(text, sizeof text, "flash %u", e.d[0] & 0xFFFF);
        if (e.address == FADE_UP && e.a[1] == TITLE_FADE_IN_COLOURS) snprintf(text, sizeof text, "fade-in %u", e.d[0] & 0xFFFF);
        if (e.address == PALETTE_LOAD && e.a[0] == TITLE_LOAD_FINAL_A) snprintf(text, sizeof text, "final A");
        if (e.address == PALETTE_LOAD && e.a[0] == TITLE_LOAD_FINAL_B) snprintf(text, sizeof text, "final B");
        if (e.address == TEXT_FILL) snprintf(text, sizeof text, "text %08X", e.d[0]);
        if (text[0]) out.push_back({frame, text});
    }
}

std::vector<Event> burst_events(int f) {
    return {{f, "voice 54/1"}, {f, "voice 54/2"}, {f, "voice 42/3"}, {f, "spawn"}, {f, "flash 15"},
            {f + 1, "flash 15"}, {f + 2, "flash 0"}, {f + 3, "flash 15"}};
}
std::vector<Event> animation_start(int f) {
    return {{f, "flash 0"}, {f, "voice 54/1"}, {f, "voice 54/2"}, {f, "voice 43/3"}, {f, "spawn"},
            {f + 1, "flash 15"}};
}
void append(std::vector<Event>& to, const std::vector<Event>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The byte at a record offset.
uint32_t rec8(uint32_t off) { return vxm_rig_r8(TITLE + off); }
uint32_t rec16(uint32_t off) { return vxm_rig_r16(TITLE + off); }

uint32_t live_sparks() {
    uint32_t n = 0;
    for (uint32_t i = 0; i < 250; ++i) n += vxm_rig_r8(SPARKS + 8 * i) >> 7;
    return n;
}

}  // namespace

TEST(TitleInit, SetsUpTheRecordClearsTheSparksAndLaysTheTitlePicture) {
    setup();
    for (uint32_t a = TITLE; a < TITLE + 2032; ++a) vxm_rig_w8(a, 0xA5);
    CPU.a[6] = 0;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.a[6], TITLE);
    struct Field {
        uint32_t off, width, value;
    };
    // +14: the downward steps of speeds 0, 8, ..., 152, each s + 1: 8 x 190 + 20.
    const Field fields[] = {{0, 2, 1},    {2, 2, 0},     {4, 2, 0},    {6, 2, 0},      {8, 2, 0},
                            {10, 2, 4},   {12, 2, 0},    {14, 2, 1540}, {16, 2, 0},    {18, 1, 152},
                            {19, 1, 0},   {20, 2, 16},   {22, 1, 0},   {23, 1, 0},     {24, 2, 1247},
                            {26, 2, 640}, {28, 1, 9},    {29, 1, 0}};
    for (const Field& f : fields) {
        EXPECT_EQ(f.width == 1 ? rec8(f.off) : rec16(f.off), f.value) << "+" << f.off;
    }
    uint32_t nonzero = 0;
    for (uint32_t a = SPARKS; a < SPARKS + 2000; ++a) nonzero += vxm_rig_r8(a) != 0;
    EXPECT_EQ(nonzero, 0u);
    EXPECT_EQ(vxm_rig_r8(SPARKS + 2000), 0xA5u);
    for (uint32_t k = 0; k < 40; ++k) {
        for (uint32_t j = 0; j < 30; ++j) {
            ASSERT_EQ(vxm_rig_cell(0x70409C - 4 * k + 256 * j), 0x1200238Cu + 30 * k + j) << k << "," << j;
        }
    }
    // Darkened by step 7: white becomes 24 in every component, in block 0.
    EXPECT_EQ(vxm_rig_r16(w_pal16_buf), 0x6318u);
    EXPECT_EQ(vxm_rig_r16(w_palette_buf), 0x6318u);
    EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x40), 0x1234u);
}

TEST(TitleSparks, OneSpawnGivesAtMost29AndOnlyFreeEntries) {
    struct Case {
        const char* what;
        std::vector<int> taken;   // entries alive before the spawn
        uint32_t spawned;
        uint32_t first_new;       // the entry the first new spark takes
    };
    std::vector<int> all_but_five;
    for (int i = 0; i < 250; ++i) {
        if (i < 100 || i > 104) all_but_five.push_back(i);
    }
    std::vector<int> every_other;
    for (int i = 0; i < 60; i += 2) every_other.push_back(i);
    const Case cases[] = {
        {"an empty table: 29", {}, 29, 0},
        {"every other entry taken: 29 between them", every_other, 29, 1},
        {"five free: only five", all_but_five, 5, 100},
        {"a full table: none", [] { std::vector<int> v; for (int i = 0; i < 250; ++i) v.push_back(i); return v; }(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        for (const int i : c.taken) vxm_rig_w16(SPARKS + 8 * (uint32_t)i, 0x8077);
        vxm_rig_w8(SPARKS + 2000, 0);   // the byte past the table stays free
        CPU.a[6] = TITLE;
        CPU.d[2] = 0xAAAA1000;
        CPU.d[3] = 0xBBBB2000;
        CPU.d[4] = 2;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        EXPECT_EQ(live_sparks(), (uint32_t)c.taken.size() + c.spawned);
        EXPECT_EQ(vxm_rig_r8(SPARKS + 2000), 0u);
        EXPECT_EQ(CPU.d[2], 0xAAAA1000u);
        EXPECT_EQ(CPU.d[3], 0xBBBB2000u);
        EXPECT_EQ(CPU.d[4], 2u);
        if (c.spawned) {
            const uint32_t e = SPARKS + 8 * c.first_new;
            EXPECT_EQ(vxm_rig_r16(e), 0x8000u);
            EXPECT_EQ(vxm_rig_r16(e + 2), 0x1000u + 3 * 9);   // three speed-8 steps of 9 along x
            EXPECT_EQ(vxm_rig_r16(e + 4), 0x2000u);
            EXPECT_EQ(vxm_rig_r8(e + 6), 32u);
            EXPECT_EQ(vxm_rig_r8(e + 7), 0u);
        }
        for (const int i : c.taken) EXPECT_EQ(vxm_rig_r16(SPARKS + 8 * (uint32_t)i), 0x8077u);
    }
}

TEST(TitleSparks, LifeIsThirtyTwoPlusTwoRandomBytesModulo256AndAlsoTheSpeed) {
    setup();
    // Spark 1 reads direction byte 1 and life bytes 2 and 3; spark 2 bytes 4, 5 and 6.
    vxm_test_rom_poke8(RANDOM_TAB128 + 1, 0x05);
    vxm_test_rom_poke8(RANDOM_TAB64C + 2, 200);
    vxm_test_rom_poke8(RANDOM_TAB64C + 3, 100);
    vxm_test_rom_poke8(RANDOM_TAB64C + 5, 0xE0);
    vxm_test_rom_poke8(RANDOM_TAB64C + 6, 0x02);
    vxm_rig_w16(w_random_index, 0);
    CPU.a[6] = TITLE;
    CPU.d[2] = 0x1000;
    CPU.d[3] = 0x2000;
    CPU.d[4] = 0;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_EQ(vxm_rig_r8(SPARKS + 7), 5u);
    EXPECT_EQ(vxm_rig_r8(SPARKS + 6), 76u);       // 332 - 256
    EXPECT_EQ(vxm_rig_r8(SPARKS + 8 + 6), 2u);    // 258 - 256: a short life

    // The second spark alone from here: each frame it moves by its life + 1 along x (the
    // synthetic speed table) and its life drops; at 0 it is freed after its last sprite.
    vxm_rig_w8(SPARKS, 0);
    for (uint32_t i = 2; i < 250; ++i) vxm_rig_w8(SPARKS + 8 * i, 0);
    vxm_rig_w16(SPARKS + 8 + 2, 0x1000);
    vxm_rig_w16(TITLE + 26, 100);                 // no cover
    struct Frame {
        uint32_t sprites, x, life;
    };
    const Frame frames[] = {{1, 0x1003, 1}, {1, 0x1005, 0}, {0, 0x1005, 0}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const Frame& f = frames[n - 1];
        ASSERT_EQ(step(n), f.sprites);
        EXPECT_EQ(vxm_rig_r16(SPARKS + 8 + 2), f.x);
        EXPECT_EQ(vxm_rig_r8(SPARKS + 8 + 6), f.life);
        if (f.sprites) {
            const VxmRigSprite s = vxm_rig_sprite(1, 0);
            EXPECT_EQ(s.word[0], 0x0630);
            EXPECT_EQ(s.word[1], 0x1E96);                          // 0x1E93 + 3 for a random 0
            EXPECT_EQ(s.word[2], (f.x - 0x200) >> 6);
            EXPECT_EQ(s.word[4], 0x0101);
        }
    }
    EXPECT_EQ(vxm_rig_r8(SPARKS + 8), 0u);
}

TEST(TitleStep, RunsThePhasesInTheirOrderFrameByFrame) {
    setup();
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    vxm_rig_trace_entries(true);
    std::vector<Event> events;
    // +1 and +0 after the frame, where a phase changes.
    struct Phase {
        int frame;
        uint32_t byte1, byte0;
    };
    const Phase phases[] = {{27, 0x01, 0x00}, {28, 0x02, 0x00}, {66, 0x02, 0x00}, {67, 0x00, 0x10},
                            {79, 0x00, 0x10}, {80, 0x0C, 0x0F}, {98, 0x0C, 0x0F}, {99, 0x8C, 0x0F},
                            {114, 0x8C, 0x0F}, {115, 0x1C, 0x0F}, {127, 0x1C, 0x0F}, {128, 0x2C, 0x0F},
                            {131, 0x2C, 0x0F}, {132, 0x4C, 0x0F}, {162, 0x4C, 0x0F}, {163, 0x0C, 0x0F}};
    size_t next_phase = 0;
    for (int n = 1; n <= 170; ++n) {
        const size_t from = vxm_rig_entry_log().size();
        step(n);
        collect(n, from, events);
        if (next_phase < std::size(phases) && phases[next_phase].frame == n) {
            EXPECT_EQ(rec8(1), phases[next_phase].byte1) << "frame " << n;
            EXPECT_EQ(rec8(0), phases[next_phase].byte0) << "frame " << n;
            ++next_phase;
        }
        if (n == 99) {
            EXPECT_EQ(rec16(14), 1u);               // the slide took off all but speed 0's step
        }
        if (n == 128) {
            EXPECT_EQ(rec16(6), 1792u);
        }
        if (n == 132) {
            EXPECT_EQ(rec16(6), 1344u);
        }
        if (n == 163) {
            EXPECT_EQ(rec16(16), 16u);
        }
    }
    std::vector<Event> expected;
    for (const int f : {1, 8, 15, 22}) append(expected, burst_events(f));
    append(expected, animation_start(29));
    append(expected, {{37, "off 1"}, {37, "off 2"}});
    append(expected, animation_start(38));
    append(expected, {{46, "off 1"}, {46, "off 2"}});
    append(expected, animation_start(48));
    append(expected, {{56, "off 1"}, {56, "off 2"}});
    append(expected, animation_start(58));
    append(expected, {{66, "off 1"}, {66, "off 2"}, {66, "voice 54/1"}, {66, "voice 54/2"}});
    append(expected, {{67, "flash 0"}, {67, "final A"}, {68, "flash 15"}, {68, "final B"}});
    append(expected, {{75, "off 1"}, {75, "off 2"}});
    append(expected, {{80, "fade"}, {80, "spawn"}, {80, "spawn"}, {80, "spawn"}, {80, "spawn"},
                      {80, "voice 34/3"}, {80, "text 1300283C"}});
    append(expected, {{81, "flash 0"}, {82, "flash 15"}});
    append(expected, {{132, "voice 54/1"}, {132, "voice 54/2"}});
    for (int k = 0; k < 16; ++k) expected.push_back({133 + 2 * k, "fade-in " + std::to_string(k)});
    EXPECT_EQ(events, expected);
}

TEST(TitleStep, DrawsItsSpritesFrameByFrame) {
    setup();
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    // Sparks live 32 frames here (random bytes 0). Logo 2, letters 10, a burst or an
    // animation frame 1, the final flash 2, a spark 1, the cover 352.
    struct Count {
        int frame;
        uint32_t sprites, sparks;
    };
    const Count counts[] = {{1, 30, 29},   {4, 30, 29},    {5, 29, 29},   {8, 59, 58},    {29, 146, 145},
                            {33, 117, 116}, {67, 90, 87},  {70, 60, 58},  {71, 58, 58},   {80, 145, 145},
                            {81, 157, 145}, {90, 128, 116}, {112, 12, 0}, {719, 12, 0},   {720, 364, 0},
                            {721, 364, 0}};
    size_t next = 0;
    for (int n = 1; n <= 721; ++n) {
        const uint32_t sprites = step(n);
        if (counts[next].frame != n) continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(sprites, counts[next].sprites);
        EXPECT_EQ(live_sparks(), counts[next].sparks);
        if (n == 1) {
            // The first burst: its code, moved by its offsets.
            const VxmRigSprite s = vxm_rig_sprite(1, 0);
            EXPECT_EQ(s.word[0], 0x0F30);
            EXPECT_EQ(s.word[1], 0x0100);
            EXPECT_EQ(s.word[2], 0x1040 >> 6);
            EXPECT_EQ(s.word[3], 0x0880 >> 6);
        }
        if (n == 720) {
            const VxmRigSprite first = vxm_rig_sprite(1, 12), last = vxm_rig_sprite(1, 12 + 351);
            EXPECT_EQ(first.word[0], 0x0D30);
            EXPECT_EQ(first.word[1], 1247);
            EXPECT_EQ(first.word[2], 0x4E00 >> 6);
            EXPECT_EQ(first.word[3], 0);
            EXPECT_EQ(last.word[2], 0xFA00 >> 6);   // -0x600 as a 16-bit word
            EXPECT_EQ(last.word[3], 0x3C00 >> 6);
        }
        ++next;
        if (next == std::size(counts)) break;
    }
    // The cover code steps down on even frames to 1243 and stays.
    const std::pair<int, uint32_t> codes[] = {{722, 1246}, {723, 1245}, {725, 1244}, {727, 1243}, {731, 1243}};
    for (int n = 722; n <= 731; ++n) {
        step(n);
        for (const auto& c : codes) {
            if (c.first == n) {
                EXPECT_EQ(rec16(24), c.second) << n;
            }
        }
    }
}

TEST(TitleStep, SecondTitleStateShowsTheLogoAndLettersAtOnceAndTheCoverAfter720) {
    setup();
    vxm_rig_w16(w_flow_state, 4);
    vxm_rig_w16(TITLE + 24, 1247);
    vxm_rig_w16(TITLE + 26, 720);
    for (int n = 1; n <= 720; ++n) {
        vxm_rig_w32(0x70409C, 0);
        const uint32_t sprites = step(n);
        ASSERT_EQ(sprites, n < 720 ? 12u : 364u) << n;
        ASSERT_EQ(vxm_rig_cell(0x70409C), 0x1300283Cu) << n;
    }
    EXPECT_EQ(vxm_rig_cell(0x70409C - 4 * 39 + 256 * 29), 0x1300283Cu + 30 * 39 + 29);
    const VxmRigSprite logo = vxm_rig_sprite(1, 0);
    EXPECT_EQ(logo.word[0], 0x1F30);
    EXPECT_EQ(logo.word[1], 0xAD98);
    for (uint32_t i = 0; i < 10; ++i) {
        const VxmRigSprite s = vxm_rig_sprite(1, 2 + (int)i);
        EXPECT_EQ(s.word[1], 0x0300 + i);
        EXPECT_EQ(s.word[2], 0x2400 >> 6);
        EXPECT_EQ(s.word[3], (0x0400 + 1344 * (9 - i)) >> 6) << i;
    }
    EXPECT_EQ(rec16(6), 1344u);
    EXPECT_EQ(rec8(18), 0u);
    EXPECT_EQ(rec16(14), 0u);
}

namespace {
struct ChipWrite {
    uint32_t reg, value;
};
std::vector<ChipWrite> chip_writes;
uint32_t selected;
void watch_chip(uint32_t address, int size, uint32_t value) {
    if (size != 2) return;
    if (address == 0x300000) selected = value & 0xFF;
    if (address == 0x300002) chip_writes.push_back({selected, value & 0xFF});
}
}  // namespace

TEST(TitleStep, SoundOffForAttractModeSilencesTheVoicesButKeysOneAndTwoOff) {
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        setup();
        if (silent) vxm_rig_w8(w_option_flags, 0x08);
        ASSERT_EQ(vxm_rig_call(INIT), 0);
        chip_writes.clear();
        vxm_bus_set_write_watch(watch_chip);
        for (int n = 1; n <= 140; ++n) step(n);
        vxm_bus_set_write_watch(nullptr);
        int key_offs[2] = {0, 0}, others = 0;
        for (const ChipWrite& w : chip_writes) {
            if ((w.reg == 5 || w.reg == 9) && w.value == 0) {
                ++key_offs[w.reg == 9];
            } else {
                ++others;
            }
        }
        if (silent) {
            // Only frames 37, 46, 56, 66 and 75 key both voices off: nothing else is written.
            EXPECT_EQ(key_offs[0], 5);
            EXPECT_EQ(key_offs[1], 5);
            EXPECT_EQ(others, 0);
        } else {
            EXPECT_GT(others, 0);
        }
    }
}

namespace {
struct StepBoundary {
    uint32_t loop_pc;
    uint64_t at;   // cycles since the call
    bool operator==(const StepBoundary&) const = default;
};
std::vector<StepBoundary> step_boundaries;
uint64_t step_start, step_gap;
void record_step_boundary() {
    step_boundaries.push_back({CPU.loop_pc, CPU.cycles - step_start});
    CPU.next_frame_cycle = CPU.cycles + step_gap;
}
}  // namespace

// Three live sparks among 247 free ones (the first, the 101st and the last), one frame,
// once with a boundary at every check point, once with one 500 cycles after the last and
// once with none: the same cycles, check points, sparks and sprites each time, and each
// boundary of the second at the first check point at or past its limit in the first.
// The walk's DBRA is taken 249 times: 249 of its check points.
TEST(TitleStep, SparkWalkBoundariesComeAtTheCheckPointsTheyComeAtTurnByTurn) {
    const uint32_t live[] = {0, 100, 249};
    const uint64_t gaps[] = {1, 500, 0};
    struct End {
        uint64_t cycles, checks;
        uint32_t sprites;
        std::vector<StepBoundary> boundaries;
    };
    std::vector<End> ends;
    for (const uint64_t gap : gaps) {
        SCOPED_TRACE(gap);
        setup();
        for (const uint32_t i : live) {
            vxm_rig_w16(SPARKS + 8 * i, 0x8000);
            vxm_rig_w16(SPARKS + 8 * i + 2, 0x1000);
            vxm_rig_w16(SPARKS + 8 * i + 4, 0x0800);
            vxm_rig_w16(SPARKS + 8 * i + 6, 0x0500);   // life 5, direction 0
        }
        vxm_rig_w16(TITLE + 26, 1);                      // the cover not yet due
        vxm_rig_w32(w_sprite_ptr, BANK);
        step_boundaries.clear();
        step_gap = gap;
        step_start = CPU.cycles;
        vxm_test_frame_hook = record_step_boundary;
        CPU.next_frame_cycle = CPU.cycle_limit = gap ? step_start + 1 : UINT64_MAX;
        const uint64_t checks = CPU.boundary_count;
        const int rc = vxm_rig_call(STEP);
        vxm_test_frame_hook = nullptr;
        ASSERT_EQ(rc, 0);
        ends.push_back({CPU.cycles - step_start, CPU.boundary_count - checks,
                        (vxm_rig_r32(w_sprite_ptr) - BANK) / 16, step_boundaries});
        EXPECT_EQ(ends.back().sprites, 3u);
        EXPECT_EQ(live_sparks(), 3u);
        for (const uint32_t i : live) {
            EXPECT_EQ(vxm_rig_r16(SPARKS + 8 * i + 2), 0x1006u) << i;   // speed 5 moves x by 6
            EXPECT_EQ(vxm_rig_r16(SPARKS + 8 * i + 4), 0x0800u) << i;
            EXPECT_EQ(vxm_rig_r8(SPARKS + 8 * i + 6), 4u) << i;
        }
    }
    const std::vector<StepBoundary>& all = ends[0].boundaries;
    EXPECT_EQ(all.size(), ends[0].checks);
    size_t in_walk = 0;
    for (const StepBoundary& b : all) in_walk += b.loop_pc == 0x06E53E;
    EXPECT_EQ(in_walk, 249u);
    for (const End& e : ends) {
        EXPECT_EQ(e.cycles, ends[0].cycles);
        EXPECT_EQ(e.checks, ends[0].checks);
    }
    EXPECT_TRUE(ends[2].boundaries.empty());
    uint64_t limit = 1;
    size_t i = 0;
    for (const StepBoundary& b : ends[1].boundaries) {
        while (i < all.size() && all[i].at < limit) ++i;
        ASSERT_LT(i, all.size());
        EXPECT_EQ(b, all[i]) << "the boundary after the limit " << limit;
        limit = b.at + 500;
    }
    EXPECT_GT(ends[1].boundaries.size(), 10u);
}

namespace {

// Two pairs for every speed s, both deltas nonzero and of either sign, the direction's
// offset choosing between them, so that every octant's exchange and negations show; and
// a random table with a zero draw every fifth entry.
void plant_spark_tables() {
    for (uint32_t s = 0; s < 256; ++s) {
        vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, BLOCKS + 16 * s);
        vxm_test_rom_poke32(BLOCKS + 16 * s, 16 * (s + 1));
        vxm_test_rom_poke32(BLOCKS + 16 * s + 4, (uint32_t)-(int32_t)(16 * (s + 2)));
        vxm_test_rom_poke32(BLOCKS + 16 * s + 8, (uint32_t)-(int32_t)(32 * (s + 1)));
        vxm_test_rom_poke32(BLOCKS + 16 * s + 12, 48 + 16 * s);
    }
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, (d & 8) ? 8 : 0);
    for (uint32_t k = 0; k < 64; ++k) vxm_test_rom_poke8(RANDOM_TAB64A + k, k % 5 == 0 ? 0 : (k * 37) & 0xFF);
}

// Sparks live three in four, with a run of free ones from 120 to 139; every ninth on its
// last life; all 64 directions; positions that wrap past 0xFFFF. With `last_free`, the
// last spark is free and the one before it live on life 0, whose SUBQ.B borrows: the X
// it sets stands at the walk's end (the last turn's TST.B leaves X alone).
void plant_sparks(bool last_free) {
    for (uint32_t i = 0; i < 250; ++i) {
        const uint32_t a = SPARKS + 8 * i;
        const bool live = i % 4 != 3 && (i < 120 || i >= 140);
        vxm_rig_w16(a, live ? 0x8000 : 0x0000);
        vxm_rig_w16(a + 2, 0x1000 + 0x40 * i);
        vxm_rig_w16(a + 4, 0xFF00 + 0x10 * i);
        vxm_rig_w8(a + 6, i % 9 == 0 ? 1 : 2 + i % 200);
        vxm_rig_w8(a + 7, (i * 7) & 63);
    }
    if (last_free) {
        vxm_rig_w16(SPARKS + 8 * 248, 0x8000);
        vxm_rig_w8(SPARKS + 8 * 248 + 6, 0);
        vxm_rig_w16(SPARKS + 8 * 249, 0x0000);
    }
}

using SparkEnd = VxmRigRunEnd;

// One frame of the spark walk alone (no phase running, the cover not due), with the
// shortcuts on or off and the limit `limit` cycles after the call (0: none).
SparkEnd spark_frame(bool shortcuts, uint64_t limit, uint32_t room, bool last_free = false) {
    setup();
    vxm_rig.frame_limit = 100000;
    plant_spark_tables();
    plant_sparks(last_free);
    vxm_rig_w16(TITLE + 26, 1);
    vxm_rig_w16(w_random_index, 0x0312);
    vxm_rig_w32(w_sprite_ptr, BANK + 0x4000 - 16 * room);
    for (int i = 0; i < 6; ++i) CPU.d[i] = 0xA1B20000u + 0x1111u * (uint32_t)i;
    return vxm_rig_run_end(shortcuts, limit, [] { return vxm_rig_call(STEP); });
}

}  // namespace

// The spark walk's live turns passed in one step (their velocity, random draw and
// sprite without the calls, the free records between by the free run) against the walk
// turn by turn with the shortcuts off: the same sparks, random index, stack bytes,
// sprites, registers, flags, cycles, check points and last routine, with no limit, with
// limits that stop the walk inside, and with a sprite list that fills up on the way.
// With no limit each of the 173 live sparks' turns is a pass of its own.
TEST(TitleStep, SparkWalkPassedEndsAsTurnByTurn) {
    const uint64_t whole = spark_frame(false, 0, 1024).cycles;
    struct Case {
        const char* what;
        uint64_t limit;
        uint32_t room;
        bool last_free = false;
    };
    const Case cases[] = {
        {"no limit", 0, 1024},
        {"the limit at the first check point", 1, 1024},
        {"the limit an eighth into the frame", whole / 8, 1024},
        {"the limit half-way", whole / 2 + 1, 1024},
        {"the limit seven eighths into the frame", whole * 7 / 8, 1024},
        {"room for ten sprites", 0, 10},
        {"the last spark free, a borrow before it", 0, 1024, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SparkEnd off = spark_frame(false, c.limit, c.room, c.last_free);
        const SparkEnd on = spark_frame(true, c.limit, c.room, c.last_free);
        if (c.last_free) {
            EXPECT_EQ(on.sr & 0x11, 0x10u) << "X of the borrow (the last TST.B clears C)";
        }
        EXPECT_EQ(off.passes, 0u);
        EXPECT_TRUE(on.work == off.work) << "work RAM";
        EXPECT_TRUE(on.sprites == off.sprites) << "sprite RAM";
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
        EXPECT_EQ(on.sr, off.sr);
        EXPECT_EQ(on.loop_pc, off.loop_pc);
        EXPECT_EQ(on.pc, off.pc);
        EXPECT_EQ(on.cycles, off.cycles);
        EXPECT_EQ(on.check_points, off.check_points);
        ASSERT_EQ(on.stops.size(), c.limit ? 1u : 0u);
        ASSERT_EQ(off.stops.size(), on.stops.size());
        for (size_t i = 0; i < on.stops.size(); ++i) {
            EXPECT_EQ(on.stops[i].loop_pc, off.stops[i].loop_pc) << "stop " << i;
            EXPECT_EQ(on.stops[i].cycles, off.stops[i].cycles) << "stop " << i;
            EXPECT_EQ(on.stops[i].check_points, off.stops[i].check_points) << "stop " << i;
        }
        const uint32_t live = c.last_free ? 172u : 173u;
        if (!c.limit) {
            EXPECT_GE(on.passes, live);
        }
        // The sprites the walk added: one per live spark, or as many as there was room for.
        EXPECT_EQ((vxm_rig_r32(w_sprite_ptr) - BANK) / 16, 1024u - c.room + std::min(c.room, live));
    }
}
