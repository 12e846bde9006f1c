// The sound test's helpers: a sample started straight on voice 1, the timed music
// sequence over a planted tune list, and the tile-block fill that keeps its registers.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr uint32_t SAMPLE_START = 0x06D5B6, SEQUENCE_STEP = 0x06DBA0, FILL = 0x06DEF6;
constexpr uint32_t MUSIC_START = 0x06D208, VOLUME_SET = 0x06D72C, STOP_ALL = 0x06D822;
constexpr uint32_t DESCRIPTORS = 0x0E0000;
constexpr uint32_t TUNE_HIGH = 0x704E4C, TUNE_LOW = 0x704F4C, BLANK = 0xC0400020;

struct ChipWrite {
    uint32_t reg, value;
    bool operator==(const ChipWrite& o) const { return reg == o.reg && value == o.value; }
};
std::vector<ChipWrite> chip_writes;
uint32_t selected;
void watch_chip(uint32_t address, int size, uint32_t value) {
    if (size != 2) return;
    if (address == 0x300000) selected = value & 0xFF;
    if (address == 0x300002) chip_writes.push_back({selected, value & 0xFF});
}

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00C00000u + 0x100u * (uint32_t)i;
}
// Every register as seeded but those of `changed` (bit i = D i, bit 8 + i = A i).
void expect_registers(uint32_t changed) {
    for (int i = 0; i < 8; ++i) {
        if (!(changed >> i & 1)) {
            EXPECT_EQ(CPU.d[i], 0x01010101u * (uint32_t)(i + 1)) << "D" << i;
        }
    }
    for (int i = 0; i < 7; ++i) {
        if (!(changed >> (8 + i) & 1)) {
            EXPECT_EQ(CPU.a[i], 0x00C00000u + 0x100u * (uint32_t)i) << "A" << i;
        }
    }
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

struct Entry {
    uint16_t wait, tune, time, mode;
};
constexpr Entry END = {0x8000, 0xEEEE, 0xEEEE, 0xEEEE};
void plant_list(const std::vector<Entry>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const uint32_t at = MusicSequenceList + 8 * (uint32_t)i;
        vxm_test_rom_poke16(at, list[i].wait);
        vxm_test_rom_poke16(at + 2, list[i].tune);
        vxm_test_rom_poke16(at + 4, list[i].time);
        vxm_test_rom_poke16(at + 6, list[i].mode);
        const uint32_t n = list[i].tune & 0xFF;
        vxm_test_rom_poke32(VoiceDescriptorTable + 4 * n, DESCRIPTORS + 16 * n);
        vxm_test_rom_poke_bytes(DESCRIPTORS + 16 * n, {0xA0, (uint8_t)n, 0x60, 0x08, 0, 1, 0, 0, 2, 0});
    }
}

// What the calls of the sequence did, in order: "start N" for a tune started (music start
// entered with D0.b = N), "level L" for a volume write, "stop" for a stop of all sound
// and "end" when the call cleared the running bits.
struct Event {
    int call;
    std::string what;
    bool operator==(const Event& o) const { return call == o.call && what == o.what; }
};
std::ostream& operator<<(std::ostream& os, const Event& e) { return os << e.call << ": " << e.what; }
std::vector<Event> events_of(int call, size_t from) {
    std::vector<Event> out;
    const auto& log = vxm_rig_entry_log();
    for (size_t i = from; i < log.size(); ++i) {
        const uint32_t d0 = log[i].d[0] & 0xFF;
        if (log[i].address == MUSIC_START) out.push_back({call, "start " + std::to_string(d0)});
        if (log[i].address == VOLUME_SET) out.push_back({call, "level " + std::to_string(d0)});
        if (log[i].address == STOP_ALL) out.push_back({call, "stop"});
    }
    return out;
}
// Runs the sequence from the sound test's start (bit 7 set) until a call ends it.
std::vector<Event> run_sequence(int max_calls) {
    std::vector<Event> events;
    vxm_rig_w8(w_mseq_flags, 0x80);
    for (int call = 1; call <= max_calls; ++call) {
        const size_t from = vxm_rig_entry_log().size();
        EXPECT_EQ(vxm_rig_call(SEQUENCE_STEP), 0);
        for (const Event& e : events_of(call, from)) events.push_back(e);
        if (!(vxm_rig_r8(w_mseq_flags) & 0x81)) {
            events.push_back({call, "end"});
            break;
        }
    }
    return events;
}

void setup() {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig_trace_entries(true);
}

}  // namespace

TEST(Voice1SampleStart, ProgramsVoiceOneFromTheSampleTableAndLeavesItsSlotFree) {
    struct Case {
        const char* what;
        std::vector<uint8_t> descriptor;
        std::vector<ChipWrite> expected;
    };
    const Case cases[] = {
        {"one-shot", {0xC0, 0x21, 0x70, 0x03, 0x02, 0x10, 0x20, 0x02, 0x18, 0x40},
         {{5, 0}, {4, 0x21}, {6, 0x70}, {7, 0x03}, {0x24, 0x02}, {0x44, 0x10}, {0x64, 0x20},
          {0x27, 0x02}, {0x47, 0x18}, {0x67, 0x40}, {0xFE, 0xFF}, {0xFF, 0xD0}, {5, 0xC0}}},
        {"looped", {0xD0, 0x21, 0x70, 0x03, 0x02, 0x10, 0x20, 0x02, 0x11, 0x00, 0x02, 0x17, 0x00, 0x02, 0x18, 0x40},
         {{5, 0}, {4, 0x21}, {6, 0x70}, {7, 0x03}, {0x24, 0x02}, {0x44, 0x10}, {0x64, 0x20},
          {0x25, 0x02}, {0x45, 0x11}, {0x65, 0x00}, {0x26, 0x02}, {0x46, 0x17}, {0x66, 0x00},
          {0x27, 0x02}, {0x47, 0x18}, {0x67, 0x40}, {0xFE, 0xFF}, {0xFF, 0xD0}, {5, 0xD0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        vxm_test_rom_poke32(SampleDescriptorTable + 4 * 3, DESCRIPTORS + 0x100);
        vxm_test_rom_poke_bytes(DESCRIPTORS + 0x100, c.descriptor);
        vxm_test_rom_poke32(VoiceDescriptorTable + 4 * 3, DESCRIPTORS + 0x200);   // not this one
        seed_registers();
        CPU.d[0] = 0xABCD1203u;
        chip_writes.clear();
        vxm_bus_set_write_watch(watch_chip);
        ASSERT_EQ(vxm_rig_call(SAMPLE_START), 0);
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(chip_writes, c.expected);
        expect_registers(0x0209);   // D0, D3, A1
        EXPECT_EQ(vxm_rig_r16(w_voice_slots), 0u);
        EXPECT_EQ(vxm_snd_chip().voice[1].playing, 1);
        EXPECT_EQ(vxm_snd_chip().voice[1].start, 0x042040);

        // A script effect finds voice 1 free and takes it at once.
        vxm_test_rom_poke32(VoiceDescriptorTable + 4 * 9, DESCRIPTORS + 0x300);
        vxm_test_rom_poke_bytes(DESCRIPTORS + 0x300, {0xC0, 0x33, 0x44, 0x08, 0, 1, 0, 0, 2, 0});
        CPU.d[0] = 0x0109;
        ASSERT_EQ(vxm_rig_call(0x06CE86), 0);
        EXPECT_EQ(vxm_rig_r16(w_voice_slots), 0x8109u);
        EXPECT_EQ(vxm_snd_chip().voice[1].fnum, 0x33);
    }
}

TEST(MusicSequenceStep, EntriesWaitPlayAndEndAsTheirFieldsSay) {
    struct Case {
        const char* what;
        std::vector<Entry> list;
        std::vector<Event> expected;
    };
    std::vector<Event> fade = {{1, "start 4"}};
    for (int k = 0; k < 255; ++k) fade.push_back({1 + k, "level " + std::to_string(255 - k)});
    fade.push_back({255, "stop"});
    fade.push_back({255, "end"});
    const Case cases[] = {
        {"first wait 0, play time 5, stop", {{0, 0x1A, 5, 1}, END}, {{1, "start 26"}, {6, "stop"}, {6, "end"}}},
        {"play time 0, stop, next wait 3", {{0, 0x02, 0, 1}, {3, 0x0103, 0, 2}, END},
         {{1, "start 2"}, {1, "stop"}, {5, "start 3"}, {5, "stop"}, {5, "end"}}},
        {"play time 0, fade", {{0, 0x04, 0, 0}, END}, fade},
        {"wait 1, play time 3, stop", {{1, 0x05, 3, 1}, END}, {{2, "start 5"}, {5, "stop"}, {5, "end"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        plant_list(c.list);
        EXPECT_EQ(run_sequence(400), c.expected);
        EXPECT_EQ(vxm_rig_r8(w_mseq_flags), 0u);
        EXPECT_EQ(vxm_rig_r32(TUNE_HIGH), BLANK);
        EXPECT_EQ(vxm_rig_r32(TUNE_LOW), BLANK);
    }
}

TEST(MusicSequenceStep, TheFirstCallShowsTheTuneAndStartsItWithoutTheMusicWord) {
    setup();
    plant_list({{0, 0x031A, 2, 1}, {0, 0x0C, 1, 1}, END});
    vxm_rig_w16(w_music_word, 0x8055);
    vxm_rig_w8(w_mseq_flags, 0x80);
    seed_registers();
    chip_writes.clear();
    vxm_bus_set_write_watch(watch_chip);
    ASSERT_EQ(vxm_rig_call(SEQUENCE_STEP), 0);
    vxm_bus_set_write_watch(nullptr);
    EXPECT_EQ(vxm_rig_r32(TUNE_HIGH), 0x40000031u);
    EXPECT_EQ(vxm_rig_r32(TUNE_LOW), 0x40000041u);
    EXPECT_EQ(vxm_rig_r16(w_music_word), 0x8055u);
    EXPECT_EQ(vxm_rig_r8(w_mseq_flags), 0x85u);   // running, set up, playing
    EXPECT_EQ(vxm_rig_r16(w_mseq_time), 1u);      // 2, and counted once in this call
    EXPECT_EQ(chip_writes.back(), (ChipWrite{1, 0xA0}));
    EXPECT_EQ(vxm_snd_chip().voice[0].fnum, 0x1A);
    expect_registers(0x0109 | 0x0200);   // D0, D3, A0, A1

    // A call that starts nothing changes only D0 and A0.
    seed_registers();
    ASSERT_EQ(vxm_rig_call(SEQUENCE_STEP), 0);
    expect_registers(0x0101);

    // On to the second entry, whose digits replace the first's; after the end mark a new
    // start begins at the first entry again.
    for (int n = 0; n < 2; ++n) ASSERT_EQ(vxm_rig_call(SEQUENCE_STEP), 0);
    EXPECT_EQ(vxm_rig_r32(TUNE_HIGH), 0x40000030u);
    EXPECT_EQ(vxm_rig_r32(TUNE_LOW), 0x40000043u);
    ASSERT_EQ(vxm_rig_call(SEQUENCE_STEP), 0);
    EXPECT_EQ(vxm_rig_r8(w_mseq_flags), 0u);
    vxm_rig_w8(w_mseq_flags, 0x80);
    const size_t from = vxm_rig_entry_log().size();
    ASSERT_EQ(vxm_rig_call(SEQUENCE_STEP), 0);
    EXPECT_EQ(events_of(1, from), (std::vector<Event>{{1, "start 26"}}));
    EXPECT_EQ(vxm_rig_r16(w_mseq_offset), 0u);
}

TEST(TileBlockFill128Saved, FillsColumnsDownwardCellsAcrossAndKeepsEveryRegister) {
    struct Case {
        const char* what;
        uint32_t columns_m1, cells_m1, first;
        uint32_t low, high;   // the longs from low to high (exclusive) are filled
        int writes;
    };
    const Case cases[] = {
        {"the 32 x 32 block of layer 0", 31, 31, 0x50007C, 0x500000, 0x501000, 1024},
        {"one cell", 0, 0, 0x500204, 0x500204, 0x500208, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t a = 0x500000; a < 0x501000 + 0x100; a += 4) vxm_rig_w32(a, 0x5A5A5A5A);
        seed_registers();
        CPU.d[0] = 0x12345678u;
        CPU.d[6] = 0xFFFF0000u | c.cells_m1;
        CPU.d[7] = 0xEEEE0000u | c.columns_m1;
        CPU.a[0] = c.first;
        const uint32_t d0 = CPU.d[0], d6 = CPU.d[6], d7 = CPU.d[7];
        ASSERT_EQ(vxm_rig_call(FILL), 0);
        int filled = 0;
        for (uint32_t a = 0x500000; a < 0x501000 + 0x100; a += 4) {
            const bool inside = a >= c.low && a < c.high;
            EXPECT_EQ(vxm_rig_r32(a), inside ? 0x12345678u : 0x5A5A5A5Au) << std::hex << a;
            filled += vxm_rig_r32(a) == 0x12345678u;
        }
        EXPECT_EQ(filled, c.writes);
        EXPECT_EQ(CPU.d[0], d0);
        EXPECT_EQ(CPU.d[6], d6);
        EXPECT_EQ(CPU.d[7], d7);
        EXPECT_EQ(CPU.a[0], c.first);
        expect_registers(0x01C1);   // D0, D6, D7 and A0 were set by the test
    }
}

namespace {
struct FillBoundary {
    uint32_t loop_pc;
    uint64_t at;   // cycles since the call
    bool operator==(const FillBoundary&) const = default;
};
std::vector<FillBoundary> fill_boundaries;
uint64_t fill_start, fill_gap;
int fill_watched_writes;
void count_fill_write(uint32_t address, int, uint32_t) { fill_watched_writes += (address >> 16) == 0x50; }
bool fill_watch_at_first_boundary;
void record_fill_boundary() {
    fill_boundaries.push_back({CPU.loop_pc, CPU.cycles - fill_start});
    CPU.next_frame_cycle = CPU.cycles + fill_gap;
    if (fill_watch_at_first_boundary && fill_boundaries.size() == 1) vxm_bus_set_write_watch(count_fill_write);
}
}  // namespace

// Two columns of three cells, with a boundary at every check point, with one 45 cycles
// after the last, with none, with none under a write watch, and with a watch installed
// at the first boundary (the five longs after it seen as ten words): each ends with the
// cycles, check points, registers and cells of the instruction-by-instruction count.
// MOVEM push 88, per column MOVEA 4 + MOVE 4 + 3 x (MOVE.L 12 + LEA 8) + 2 DBRAs taken
// (10) + one out (14) + SUBQ 8, outer DBRA 10 then 14, MOVEM pop 92, RTS 16: 440. The
// check points, at their turn's end: 126, 156 (cells 1 and 2), 208 (the outer DBRA),
// 246 and 276.
TEST(TileBlockFill, BoundariesComeAtTheCheckPointsTheyComeAtTurnByTurn) {
    const std::vector<FillBoundary> every = {
        {0x06DF04, 126}, {0x06DF04, 156}, {0x06DF0A, 208}, {0x06DF04, 246}, {0x06DF04, 276}};
    struct Case {
        const char* what;
        uint64_t gap;     // cycles from one boundary to the next limit; 0: no boundary
        bool watched;
        std::vector<FillBoundary> boundaries;
        bool watched_from_first = false;
        int words_seen = 0;
    };
    const Case cases[] = {
        {"every check point", 1, false, every},
        {"45 cycles on", 45, false, {{0x06DF04, 126}, {0x06DF0A, 208}, {0x06DF04, 276}}},
        {"none", 0, false, {}},
        {"none, under a write watch", 0, true, {}, false, 2 * 6},
        {"every check point, a watch from the first", 1, false, every, true, 2 * 5},
    };
    const uint32_t cells[] = {0x500104, 0x500184, 0x500204, 0x500100, 0x500180, 0x500200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t a = 0x500000; a < 0x500300; a += 4) vxm_rig_w32(a, 0x5A5A5A5A);
        seed_registers();
        CPU.d[0] = 0x89000242u;
        CPU.d[6] = 0xFFFF0002u;
        CPU.d[7] = 0xEEEE0001u;
        CPU.a[0] = 0x500104;
        fill_boundaries.clear();
        fill_gap = c.gap;
        fill_start = CPU.cycles;
        vxm_test_frame_hook = record_fill_boundary;
        CPU.next_frame_cycle = CPU.cycle_limit = c.gap ? fill_start + 1 : UINT64_MAX;
        fill_watched_writes = 0;
        fill_watch_at_first_boundary = c.watched_from_first;
        if (c.watched) vxm_bus_set_write_watch(count_fill_write);
        const uint64_t checks = CPU.boundary_count;
        const int rc = vxm_rig_call(FILL);
        vxm_bus_set_write_watch(nullptr);
        vxm_test_frame_hook = nullptr;
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(CPU.cycles - fill_start, 440u);
        EXPECT_EQ(CPU.boundary_count - checks, 5u);
        EXPECT_EQ(fill_boundaries, c.boundaries);
        EXPECT_EQ(fill_watched_writes, c.words_seen);
        for (const uint32_t a : cells) EXPECT_EQ(vxm_rig_r32(a), 0x89000242u) << std::hex << a;
        int filled = 0;
        for (uint32_t a = 0x500000; a < 0x500300; a += 4) filled += vxm_rig_r32(a) == 0x89000242u;
        EXPECT_EQ(filled, 6);
        EXPECT_EQ(CPU.d[5], 0x06060606u);   // saved and restored around the fill
        EXPECT_EQ(CPU.a[1], 0x00C00100u);
        EXPECT_EQ(CPU.d[6], 0xFFFF0002u);
        EXPECT_EQ(CPU.d[7], 0xEEEE0001u);
        EXPECT_EQ(CPU.a[0], 0x500104u);
    }
}

// The whole fill passed in one step where its cells lie in layer 0's or layer 1's tile
// map or in work RAM (one pass), against the fill with the shortcuts off: the same cells,
// registers, flags, cycles, check points and last check point. The text layer's cells
// go through its own writer column by column (a pass a column). The 32 x 32 block costs
// MOVEM push 88 + 32 columns x (MOVEA 4 + MOVE 4 + 32 x (MOVE.L 12 + LEA 8) + 31 DBRAs
// taken 10 + one out 14 + SUBQ 8) + 31 outer DBRAs 10 + one out 14 + MOVEM pop 92 + RTS
// 16 = 31880, with 32 x 31 + 31 = 1023 check points, the last the inner DBRA; three
// columns of one cell cost 88 + 3 x 50 + 2 x 10 + 14 + 92 + 16 = 380, with two check
// points, the last the outer DBRA.
TEST(TileBlockFill128Saved, TheWholeFillInOneStepEndsAsTurnByTurn) {
    struct Case {
        const char* what;
        uint32_t first, columns_m1, cells_m1;
        uint64_t passes, cycles, checks;
        uint32_t last_check;
        uint32_t unstored = 0;   // cells where no memory holds the long
    };
    const Case cases[] = {
        {"the 32 x 32 block of layer 0", 0x50007C, 31, 31, 1, 31880, 1023, 0x06DF04},
        {"a block of layer 1", 0x601010, 3, 7, 1, 0, 0, 0x06DF04},
        {"a block of work RAM", 0x108010, 2, 4, 1, 0, 0, 0x06DF04},
        {"three columns of one cell", 0x500208, 2, 0, 1, 380, 2, 0x06DF0A},
        {"the text layer, column by column", 0x700100, 2, 3, 3, 0, 0, 0x06DF04},
        // Its first two columns in layer 0, the third's top cell below the layer's page
        // (where nothing is stored): the fill runs as written, the columns' turns inside
        // the page a pass each, the top cell's MOVE.L and DBRA as written.
        {"a block reaching below layer 0", 0x500004, 2, 3, 3, 0, 0, 0x06DF04, 1},
    };
    struct End {
        std::vector<uint8_t> vram, work;
        uint32_t d[8], a[8], sr, loop_pc;
        uint64_t cycles, checks, passes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        End ends[2];
        for (const bool shortcuts : {false, true}) {
            vxm_rig_reset();
            for (uint32_t a = 0x108000; a < 0x108400; a += 4) vxm_rig_w32(a, 0x5A5A5A5A);
            seed_registers();
            CPU.d[0] = 0x80000242u;
            CPU.d[6] = 0xFFFF0000u | c.cells_m1;
            CPU.d[7] = 0xEEEE0000u | c.columns_m1;
            CPU.a[0] = c.first;
            CPU.loop_pc = 0x123456;
            vxm_test_set_no_shortcuts(!shortcuts);
            const uint64_t start = CPU.cycles, checks = CPU.boundary_count, passes = vxm_one_step_passes;
            const int rc = vxm_rig_call(FILL);
            End& e = ends[shortcuts];
            e.passes = vxm_one_step_passes - passes;
            vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
            ASSERT_EQ(rc, 0);
            e.vram.assign(vxm_vram, vxm_vram + VXM_VRAM_SIZE);
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            std::copy(CPU.d, CPU.d + 8, e.d);
            std::copy(CPU.a, CPU.a + 8, e.a);
            e.sr = vxm_sr_word();
            e.loop_pc = CPU.loop_pc;
            e.cycles = CPU.cycles - start;
            e.checks = CPU.boundary_count - checks;
        }
        const End &off = ends[0], &on = ends[1];
        EXPECT_EQ(off.passes, 0u);
        EXPECT_EQ(on.passes, c.passes);
        EXPECT_TRUE(on.vram == off.vram);
        EXPECT_TRUE(on.work == off.work);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
        EXPECT_EQ(on.sr, off.sr);
        EXPECT_EQ(on.cycles, off.cycles);
        EXPECT_EQ(on.checks, off.checks);
        EXPECT_EQ(on.loop_pc, c.last_check);
        EXPECT_EQ(off.loop_pc, c.last_check);
        if (c.cycles) {
            EXPECT_EQ(on.cycles, c.cycles);
            EXPECT_EQ(on.checks, c.checks);
        }
        // Every cell of the block holds the long.
        uint32_t filled = 0;
        for (uint32_t j = 0; j <= c.columns_m1; ++j)
            for (uint32_t i = 0; i <= c.cells_m1; ++i) filled += vxm_rig_r32(c.first - 4 * j + 0x80 * i) == 0x80000242u;
        EXPECT_EQ(filled, (c.columns_m1 + 1) * (c.cells_m1 + 1) - c.unstored);
    }
}
