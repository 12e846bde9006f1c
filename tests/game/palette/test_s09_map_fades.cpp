// The paced map fades through rc_fade_step, compared with the closed forms of each type
// after every step, and the map adjusters' registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FADE_STEP = 0x0490D4;
constexpr uint32_t SOURCE = 0x100400;    // scratch work RAM: the fade source record
constexpr uint32_t COLOURS = 0x0C0000;   // source colours in the ROM

uint32_t rgb(uint32_t g, uint32_t r, uint32_t b) { return g << 10 | r << 5 | b; }
// Colour i of a run that holds every component value: blue i, red 31 - i, green 7i mod 32;
// bit 15 set on the odd ones, which the fades must drop.
uint32_t sample(uint32_t i) { return (i & 1) << 15 | rgb((7 * i) % 32, 31 - i, i); }
uint32_t map_colour(uint32_t v, uint32_t (*f)(uint32_t c)) {
    return rgb(f((v >> 10) & 31), f((v >> 5) & 31), f(v & 31));
}
int k_now;
uint32_t from_black(uint32_t c) { return (uint32_t)std::max(0, (int)c - (31 - k_now)); }
uint32_t from_white(uint32_t c) { return (uint32_t)std::min(31, (int)c + (31 - k_now)); }
uint32_t darker(uint32_t c) { return (uint32_t)std::max(0, (int)c - k_now); }

int step() { return vxm_rig_call(FADE_STEP); }

void source_record(uint32_t range, uint32_t colours) {
    vxm_rig_w16(SOURCE, 0);
    vxm_rig_w32(SOURCE + 2, range);
    vxm_rig_w32(SOURCE + 6, colours);
}

}  // namespace

TEST(MapFades, EachStepShowsTheTypesClosedForm) {
    struct Case {
        const char* what;
        uint32_t starter;   // 0: the record is written by the test (type 0x28)
        uint32_t type;
        bool in_place;
        uint32_t (*f)(uint32_t c);
    };
    const Case cases[] = {
        {"0x10 from black", 0x048FCE, 0x10, false, from_black},
        {"0x14 from white", 0x049010, 0x14, false, from_white},
        {"0x28 from white, M[0] kept", 0, 0x28, false, from_white},
        {"0x08 darker", 0x048F58, 0x08, true, darker},
        {"0x24 darker", 0x048F7E, 0x24, true, darker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        // Blocks (0, 1) and (0, 2): 32 colours.
        for (uint32_t i = 0; i < 32; ++i) {
            vxm_test_rom_poke16(COLOURS + 2 * i, sample(i));
            vxm_rig_w16(w_palette_buf + 0x20 + 2 * i, c.in_place ? sample(i) : 0x1234);
        }
        source_record(0x00020020, COLOURS);
        if (c.starter) {
            CPU.a[0] = SOURCE;
            ASSERT_EQ(vxm_rig_call(c.starter), 0);
        } else {
            vxm_rig_w16(w_fade, 0x28);
            vxm_rig_w16(w_fade + 2, 0x0500);   // M[0] = 5, progress 0
            for (uint32_t e = 1; e < 32; ++e) vxm_rig_w16(w_fade + 2 + 2 * e, 0x1F00);
            vxm_rig_w32(w_fade + 66, SOURCE);
        }
        for (k_now = 1; k_now <= 31; ++k_now) {
            SCOPED_TRACE(k_now);
            for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, 0);
            ASSERT_EQ(step(), 0);
            for (uint32_t i = 0; i < 32; ++i) {
                const uint32_t v = vxm_rig_r16(w_palette_buf + 0x20 + 2 * i);
                uint32_t want = map_colour(sample(i), c.f);
                if (c.type == 0x28) {   // component 0 shows M[0]
                    const uint32_t g = (sample(i) >> 10) & 31, r = (sample(i) >> 5) & 31, b = sample(i) & 31;
                    want = rgb(g ? from_white(g) : 5, r ? from_white(r) : 5, b ? from_white(b) : 5);
                }
                ASSERT_EQ(v, want) << i;
            }
            EXPECT_EQ(vxm_rig_r32(w_palette_dirty), 0x00000006u);
            if (c.type == 0x14 && k_now == 1) { EXPECT_EQ(vxm_rig_r8(w_fade + 2), 30u); }
        }
        if (c.type == 0x14) { EXPECT_EQ(vxm_rig_r16(w_fade + 2), 0x00F8u); }
        if (c.type == 0x28) { EXPECT_EQ(vxm_rig_r8(w_fade + 2), 5u); }
        ASSERT_EQ(step(), 0);
        EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    }
}

TEST(MapFades, WhiteTurnsBlackAfterThe31stDarkeningStep) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(w_palette_buf + 0x800 + 2 * i, 0x7FFF);
    source_record(0x00010800, 0);
    CPU.a[0] = SOURCE;
    ASSERT_EQ(vxm_rig_call(0x048F58), 0);
    for (int k = 1; k <= 31; ++k) {
        ASSERT_EQ(step(), 0);
        EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x800), k == 31 ? 0u : rgb(31 - k, 31 - k, 31 - k)) << k;
    }
}

TEST(MapFades, SourceBlocksFollowEvery32BytesOrEvery512FromGroupTwoOn) {
    struct Case {
        uint32_t range;
        uint32_t stride;
    };
    for (const Case c : {Case{0x00020820, 512}, Case{0x00020020, 32}}) {
        SCOPED_TRACE(c.stride);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        for (uint32_t a = COLOURS; a < COLOURS + 0x400; a += 2) vxm_test_rom_poke16(a, 0);
        for (uint32_t i = 0; i < 16; ++i) {
            vxm_test_rom_poke16(COLOURS + 2 * i, 0x7FFF);
            vxm_test_rom_poke16(COLOURS + c.stride + 2 * i, rgb(31, 0, 0));
        }
        source_record(c.range, COLOURS);
        CPU.a[0] = SOURCE;
        ASSERT_EQ(vxm_rig_call(0x048FCE), 0);   // type 0x10: step 1 shows only 31s, as 1
        ASSERT_EQ(step(), 0);
        const uint32_t first = w_palette_buf + (c.range & 0xFFFF);
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_EQ(vxm_rig_r16(first + 2 * i), rgb(1, 1, 1)) << i;
            EXPECT_EQ(vxm_rig_r16(first + 32 + 2 * i), rgb(1, 0, 0)) << i;
        }
    }
}

// A step's copy leaves X from its last colour: the ADD.W D2,D2 that takes the blue
// index shifts the colour's bit 15 out, and nothing after it in the step touches X.
TEST(MapFades, TheStepLeavesXFromTheLastColoursBit15) {
    for (const uint32_t top : {0x8000u, 0x0000u}) {
        SCOPED_TRACE(top);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        for (uint32_t i = 0; i < 32; ++i) vxm_test_rom_poke16(COLOURS + 2 * i, rgb(31, 31, 31));
        vxm_test_rom_poke16(COLOURS + 2 * 31, top | rgb(31, 0, 31));
        source_record(0x00020020, COLOURS);
        CPU.a[0] = SOURCE;
        ASSERT_EQ(vxm_rig_call(0x048FCE), 0);   // type 0x10: step 1 shows only 31s, as 1
        CPU.flag_x = top ? 0 : 1;
        ASSERT_EQ(step(), 0);
        EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x20 + 2 * 31), rgb(1, 0, 1));
        EXPECT_EQ((uint32_t)CPU.flag_x, top ? 1u : 0u);
    }
}

// Each adjuster changes D0.w, A1 and its own D1 setting, nothing else.
TEST(MapAdjusters, ChangeTheirEntriesAndOnlyTheirRegisters) {
    struct Case {
        const char* what;
        uint32_t address;
        uint32_t progress;
        int d1;            // -1: D1 from the caller (0x0100), else the value it sets
        int first, last;   // the entries changed, first to last
        int delta;
    };
    const Case cases[] = {
        {"top_add40, n = 3", 0x049386, 24, 0x40, 29, 31, 0x40},
        {"top_add, n = 2", 0x04938A, 16, -1, 30, 31, 0x100},
        {"low_sub40, n = 4", 0x0493A0, 32, 0x40, 1, 3, -0x40},
        {"low_sub, n = 3", 0x0493A4, 24, -1, 1, 2, -0x100},
        {"low_sub, n = 1", 0x0493A4, 8, -1, 1, 0, 0},
        {"sub100, n = 2", 0x0495F2, 16, 0x100, 0, 1, -0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t e = 0; e < 32; ++e) vxm_rig_w16(w_fade + 2 + 2 * e, 0x1000 + e);
        vxm_rig_w8(w_fade + 3, c.progress);
        CPU.a[0] = w_fade + 2;
        for (int r = 0; r < 8; ++r) CPU.d[r] = 0x01010101u * (r + 1);
        CPU.d[1] = 0x22220100;
        for (int r = 2; r < 7; ++r) CPU.a[r] = 0x00200000u + r;
        ASSERT_EQ(vxm_rig_call(c.address), 0);
        for (int e = 0; e < 32; ++e) {
            uint32_t want = e == 0 ? 0x1000 | c.progress : 0x1000 + e;
            if (e >= c.first && e <= c.last) want = (want + c.delta) & 0xFFFF;
            EXPECT_EQ(vxm_rig_r16(w_fade + 2 + 2 * e), want) << e;
        }
        EXPECT_EQ(CPU.d[0] >> 16, 0x0101u);
        EXPECT_EQ(CPU.d[1], c.d1 < 0 ? 0x22220100u : 0x22220000u | c.d1);
        for (int r = 2; r < 8; ++r) EXPECT_EQ(CPU.d[r], 0x01010101u * (r + 1)) << r;
        EXPECT_EQ(CPU.a[0], w_fade + 2);
        for (int r = 2; r < 7; ++r) EXPECT_EQ(CPU.a[r], 0x00200000u + r);
    }
}

namespace {

struct Boundary {
    uint32_t loop_pc, sr;
    uint64_t cycles, checks;
    bool operator==(const Boundary&) const = default;
};
std::vector<Boundary> step_boundaries;
bool boundary_every_check_point;
void record_step_boundary() {
    step_boundaries.push_back({CPU.loop_pc, vxm_sr_word(), CPU.cycles, CPU.boundary_count});
    CPU.next_frame_cycle = boundary_every_check_point ? CPU.cycles + 1 : CPU.cycles + 100000000;
}

// A watch installed at the copy's first check point, counting the words stored into the
// run's 32 colours after it.
uint32_t watched_run;
int watched_run_words;
void count_run_word(uint32_t address, int size, uint32_t) {
    watched_run_words += size == 2 && address - watched_run < 2 * 32;
}
void watch_from_the_first_copy_check_point() {
    record_step_boundary();
    if (CPU.loop_pc == 0x049376 && !vxm_bus_write_watch()) vxm_bus_set_write_watch(count_run_word);
}

struct StepEnd {
    uint32_t d[8], a[8], sr;
    uint64_t cycles, checks;
    std::vector<uint8_t> work;
    std::vector<Boundary> boundaries;
};

// Step 1 of a fade over `range` started by `starter`: type 0x10 (source colours in the
// ROM, each block's own) or type 0x08 (the buffer's colours remapped in place); as it
// comes, traced, or with a limit `limit` cycles after the step's call (1: a boundary at
// every check point), or with one at every check point and a watch installed at the
// copy's first.
enum class How { plain, traced, limit, watched };
constexpr uint32_t START_FROM_BLACK = 0x048FCE, START_DARKER = 0x048F58;
StepEnd fade_step(uint32_t range, How how, uint64_t limit = 0, uint32_t starter = START_FROM_BLACK) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    for (uint32_t i = 0; i < 0x240; ++i) vxm_test_rom_poke16(COLOURS + 2 * i, sample(i % 32) ^ i);
    for (uint32_t i = 0; i < 0x800; ++i) vxm_rig_w16(w_palette_buf + 2 * i, sample(i % 32) ^ (3 * i));
    source_record(range, COLOURS);
    CPU.a[0] = SOURCE;
    EXPECT_EQ(vxm_rig_call(starter), 0);
    for (int r = 0; r < 8; ++r) CPU.d[r] = 0x01010101u * (r + 1);
    CPU.flag_x = 1;
    step_boundaries.clear();
    vxm_rig_trace_entries(how == How::traced);
    const uint64_t start = CPU.cycles, checks = CPU.boundary_count;
    if (how == How::limit || how == How::watched) {
        boundary_every_check_point = limit == 1;
        vxm_test_frame_hook = how == How::watched ? watch_from_the_first_copy_check_point : record_step_boundary;
        CPU.next_frame_cycle = CPU.cycle_limit = start + limit;
    }
    EXPECT_EQ(step(), 0);
    vxm_bus_set_write_watch(nullptr);
    StepEnd e;
    std::copy(CPU.d, CPU.d + 8, e.d);
    std::copy(CPU.a, CPU.a + 8, e.a);
    e.sr = vxm_sr_word();
    e.cycles = CPU.cycles - start;
    e.checks = CPU.boundary_count - checks;
    e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    for (Boundary& b : step_boundaries) {
        b.cycles -= start;
        b.checks -= checks;
    }
    e.boundaries = step_boundaries;
    return e;
}

void expect_same_end(const StepEnd& want, const StepEnd& e) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e.d[i], want.d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e.a[i], want.a[i]) << "A" << i;
    EXPECT_EQ(e.sr, want.sr);
    EXPECT_EQ(e.cycles, want.cycles);
    EXPECT_EQ(e.checks, want.checks);
    EXPECT_TRUE(e.work == want.work);
}

}  // namespace

// The copy as it comes (all of it in one step) against the copy traced and with a
// boundary at every check point, which run it turn by turn: the same colours, registers,
// flags, cycles and check points, with the source blocks 32 bytes apart and 512 apart.
// Then limits at the copy's check points (and a cycle past them) stop it at the first
// check point at or past the limit, and past the last one nothing stops it.
TEST(MapFades, TheCopyEndsAlikeAsItComesAndTurnByTurnAndStopsWhereItsLimitFalls) {
    for (const uint32_t range : {0x00020020u, 0x00030820u, 0x00010000u}) {
        SCOPED_TRACE(testing::Message() << std::hex << range);
        // In place: each colour read, then written where it was read.
        const StepEnd in_place = fade_step(range, How::plain, 0, START_DARKER);
        expect_same_end(in_place, fade_step(range, How::traced, 0, START_DARKER));
        expect_same_end(in_place, fade_step(range, How::limit, 1, START_DARKER));
        const StepEnd plain = fade_step(range, How::plain);
        expect_same_end(plain, fade_step(range, How::traced));
        const StepEnd every = fade_step(range, How::limit, 1);
        expect_same_end(plain, every);
        ASSERT_EQ(every.boundaries.size(), every.checks);
        std::vector<uint64_t> copy;   // the copy's check points: 15 a block, one between blocks
        for (const Boundary& b : every.boundaries)
            if (b.loop_pc == 0x049376 || b.loop_pc == 0x049384) copy.push_back(b.cycles);
        ASSERT_EQ(copy.size(), 16u * (range >> 16) - 1);
        for (const uint64_t limit : {copy.front(), copy[copy.size() / 2] + 1, copy.back(), copy.back() + 1}) {
            SCOPED_TRACE(limit);
            const StepEnd e = fade_step(range, How::limit, limit);
            expect_same_end(plain, e);
            size_t i = 0;
            while (i < every.boundaries.size() && every.boundaries[i].cycles < limit) ++i;
            // Past the copy's last check point the step has none left.
            ASSERT_EQ(e.boundaries.size(), i < every.boundaries.size() ? 1u : 0u);
            if (i < every.boundaries.size()) {
                EXPECT_EQ(e.boundaries[0], every.boundaries[i]);
            }
        }
        // Each colour of the run went through the map (step 1 from black: all 31s show 1).
        const uint32_t first = w_palette_buf + (range & 0xFFFF);
        EXPECT_EQ(vxm_rig_r16(first), map_colour(sample(0), [](uint32_t c) { return c == 31 ? 1u : 0u; }));
    }
}

// A write watch installed at a check point inside the copy sees every colour the turns
// after it store (31 of a two-block run's 32), and the copy ends as without it.
TEST(MapFades, AWatchInstalledDuringTheCopySeesEveryColourStoredAfterIt) {
    for (const uint32_t start : {START_FROM_BLACK, START_DARKER}) {
        const uint32_t range = 0x00020020u;
        SCOPED_TRACE(testing::Message() << std::hex << start);
        const StepEnd plain = fade_step(range, How::plain, 0, start);
        watched_run = w_palette_buf + (range & 0xFFFF);
        watched_run_words = 0;
        expect_same_end(plain, fade_step(range, How::watched, 1, start));
        EXPECT_EQ(watched_run_words, 31);
    }
}
