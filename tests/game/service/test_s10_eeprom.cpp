// The EEPROM driver against the board's real serial EEPROM, its file in a scratch
// folder: block writes and reads with their sum, the refusals, count-up and word read,
// the bit-level routines' port words and costs, and the masked interrupts.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "s10_eeprom.h"
#include "support/game_rig.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

using Cells = std::array<uint16_t, 64>;

constexpr uint32_t kPort = 0xE00000;
constexpr uint64_t F = VXM_FRAME_CYCLES;

// The settings block used throughout: six words and their 16-bit sum.
constexpr uint8_t kBlock[12] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x01, 0x23, 0x45, 0x67};
constexpr uint16_t kWords[6] = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0123, 0x4567};
constexpr uint16_t kSum = 0x28E2;  // 0x1234 + 0x5678 + 0x9ABC + 0xDEF0 + 0x0123 + 0x4567, mod 0x10000

// Cells before a test: 0xC000 + index, so that every untouched cell is recognisable.
Cells marked_cells() {
    Cells c{};
    for (int i = 0; i < 64; ++i) c[i] = (uint16_t)(0xC000 + i);
    return c;
}

std::vector<uint32_t> port_writes;
void record_port(uint32_t address, int size, uint32_t value) {
    if (address == kPort && size == 2) port_writes.push_back(value);
}

// What a frame mark or an interrupt saw of the CPU.
struct Seen {
    uint64_t cycles, checkpoints;
    uint32_t d7, loop_pc;
    bool operator==(const Seen&) const = default;
};
Seen seen_now() { return {CPU.cycles, CPU.boundary_count, CPU.d[7], CPU.loop_pc}; }

int handler_entries;
std::vector<Seen> handler_seen;
void counting_handler() {
    ++handler_entries;
    handler_seen.push_back(seen_now());
    (void)RW(0x800004);  // acknowledge
    WW(w_vblank_count, RW(w_vblank_count) + 1);
    vxm_rte_op();
}

struct Regs {
    uint32_t d[8], a[8], sr;
};
Regs regs_now() {
    Regs r{};
    for (int i = 0; i < 8; ++i) r.d[i] = CPU.d[i], r.a[i] = CPU.a[i];
    r.sr = vxm_sr_word();
    return r;
}

class EepromDriver : public testing::Test {
protected:
    std::string nvram;

    void SetUp() override { fresh(); }
    // A new machine and EEPROM file; each case of a table starts here. One scratch
    // folder serves the whole process: every case writes the file afresh.
    void fresh() {
        vxm_rig_reset();
        static const std::string dir = vxm_test_tmpdir("eeprom-driver");
        nvram = dir + "/nvram.bin";
        vxm_eeprom_set_override(nullptr, 0);
        vxm_set_nvram_dir(dir.c_str());
        load(marked_cells());
        vxm_test_override(0x000622, counting_handler);
        handler_entries = 0;
        handler_seen.clear();
        port_writes.clear();
    }
    void TearDown() override {
        vxm_bus_set_write_watch(nullptr);
        vxm_nvram_dir[0] = 0;
        vxm_eeprom_set_path("");
    }

    // The EEPROM file as the next load finds it, then the load.
    void load(const Cells& cells) {
        uint8_t image[128];
        for (int i = 0; i < 64; ++i) image[2 * i] = (uint8_t)(cells[i] >> 8), image[2 * i + 1] = (uint8_t)cells[i];
        std::ofstream(nvram, std::ios::binary).write((const char*)image, 128);
        vxm_eeprom_load();
    }
    Cells file_cells() const {
        std::ifstream in(nvram, std::ios::binary);
        const std::vector<uint8_t> b(std::istreambuf_iterator<char>(in), {});
        Cells c{};
        for (int i = 0; i < 64 && 2 * i + 1 < (int)b.size(); ++i) c[i] = (uint16_t)(b[2 * i] << 8 | b[2 * i + 1]);
        return c;
    }
    static Cells chip_cells() {
        uint8_t image[128];
        vxm_eeprom_export(image);
        Cells c{};
        for (int i = 0; i < 64; ++i) c[i] = (uint16_t)(image[2 * i] << 8 | image[2 * i + 1]);
        return c;
    }

    // Calls the driver as a caller with interrupts enabled (unless `sr` says otherwise)
    // and every register set to something recognisable.
    Regs entry;
    int command(uint32_t op, uint32_t d1, uint32_t a0, uint32_t sr = 0x2013) {
        CPU.d[0] = 0x5A5A5A00 | op;
        CPU.d[1] = d1;
        for (int i = 2; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 0x10);
        CPU.a[0] = a0;
        for (int i = 1; i < 7; ++i) CPU.a[i] = 0x00200000u + 0x1111u * (uint32_t)i;
        vxm_sr_split(sr);
        entry = regs_now();
        return vxm_rig_call(0x04A474);
    }
    // Every register but D0.b (and the flags, which come from it) as on entry.
    void expect_restored_but_d0b() const {
        EXPECT_EQ(CPU.d[0] & 0xFFFFFF00u, entry.d[0] & 0xFFFFFF00u);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], entry.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], entry.a[i]) << "A" << i;
        EXPECT_EQ(vxm_sr_word() & 0xFF10, entry.sr & 0xFF10);  // system byte and X
        EXPECT_EQ(CPU.shadow_top, 0);
    }
    void expect_status(uint32_t status) const {
        EXPECT_EQ(CPU.d[0] & 0xFF, status);
        EXPECT_EQ(CPU.flag_z, status == 0);
        EXPECT_EQ(CPU.flag_n, status >= 0x80);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(vxm_rig_r8(w_eeprom_status), status);
    }

    static void put_buffer(const uint8_t* bytes, int n, uint32_t at = w_settings) {
        for (int i = 0; i < n; ++i) vxm_rig_w8(at + (uint32_t)i, bytes[i]);
    }
};

}  // namespace

TEST_F(EepromDriver, WritesTheSettingsBlockThenItsSumThenItsCount) {
    struct Case {
        const char* what;
        uint32_t d1;
        uint8_t after;             // the byte after the twelve
        uint16_t count;            // word 0
        int words;                 // words written from word 4 on
        uint16_t last;             // the last of them
        uint16_t sum;              // word 1
    };
    const Case cases[] = {
        {"12 bytes", 12, 0xEE, 12, 6, 0x4567, kSum},
        {"the upper byte of D1 is ignored", 0x010C, 0xEE, 12, 6, 0x4567, kSum},
        // The sixth word takes the byte after the block; the sum has all of it.
        {"11 bytes", 11, 0x99, 11, 6, 0x4599, (uint16_t)(kSum - 0x4567 + 0x4599)},
        {"1 byte", 1, 0xEE, 1, 1, 0x1234, 0x1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        put_buffer(kBlock, 12);
        if (c.d1 == 11) vxm_rig_w8(w_settings + 11, c.after);
        vxm_rig_w16(w_vblank_count, 7);
        ASSERT_EQ(command(EEPROM_OP_WRITE_BLOCK, c.d1, w_settings), 0);
        expect_status(0);
        expect_restored_but_d0b();

        Cells want = marked_cells();
        want[0] = c.count;
        want[1] = c.sum;
        for (int i = 0; i < c.words; ++i) want[4 + i] = i == c.words - 1 ? c.last : kWords[i];
        EXPECT_EQ(chip_cells(), want);
        EXPECT_EQ(file_cells(), want);

        // Many frames pass on the board, but not one interrupt is taken.
        if (c.words == 6) {
            EXPECT_GT(vxm_rig.frames, 20);
        }
        EXPECT_EQ(handler_entries, 0);
        EXPECT_EQ(vxm_rig_r16(w_vblank_count), 7u);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0xC000u);
    }
}

TEST_F(EepromDriver, ReadsTheBlockBackAndChecksItsSum) {
    struct Case {
        const char* what;
        uint32_t op, d1;
        uint16_t count, sum;       // words 0 and 1 in the EEPROM
        uint32_t status;
        int stored;                // bytes that reach the buffer
    };
    const uint32_t R = EEPROM_OP_READ_BLOCK;
    const Case cases[] = {
        {"12 bytes", R, 12, 12, kSum, 0, 12},
        {"sum one off: the bytes are still stored", R, 12, 12, kSum + 1, 0xFF, 12},
        {"count 0 takes the stored count", R, 0, 12, kSum, 0, 12},
        {"the upper byte of D1 is ignored", R, 0x010C, 0, kSum, 0, 12},
        // Eleven bytes: the sixth word is summed whole, only its high byte is stored.
        {"11 bytes", R, 11, 0, kSum, 0, 11},
        {"a stored count above 120", R, 0, 121, kSum, 0xFF, 0},
        {"an unknown operation reads", 0x87, 12, 0, kSum, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        Cells cells = marked_cells();
        cells[0] = c.count;
        cells[1] = c.sum;
        for (int i = 0; i < 6; ++i) cells[4 + i] = kWords[i];
        load(cells);
        const uint8_t blank[13] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        put_buffer(blank, 13);
        vxm_rig_w16(w_vblank_count, 7);
        ASSERT_EQ(command(c.op, c.d1, w_settings), 0);
        expect_status(c.status);
        expect_restored_but_d0b();
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(vxm_rig_r8(w_settings + (uint32_t)i), i < c.stored ? kBlock[i] : 0xEEu) << "byte " << i;
        EXPECT_EQ(chip_cells(), cells);
        if (c.stored == 12) {
            EXPECT_GT(vxm_rig.frames, 10);
        }
        EXPECT_EQ(handler_entries, 0);
        EXPECT_EQ(vxm_rig_r16(w_vblank_count), 7u);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0xC000u);
    }
}

TEST_F(EepromDriver, AWrittenBlockReadsBackIntoAClearedBuffer) {
    put_buffer(kBlock, 12);
    ASSERT_EQ(command(EEPROM_OP_WRITE_BLOCK, 12, w_settings), 0);
    expect_status(0);
    for (int i = 0; i < 12; ++i) vxm_rig_w8(w_settings + (uint32_t)i, 0);
    ASSERT_EQ(command(EEPROM_OP_READ_BLOCK, 12, w_settings), 0);
    expect_status(0);
    expect_restored_but_d0b();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(vxm_rig_r8(w_settings + (uint32_t)i), kBlock[i]) << "byte " << i;
}

TEST_F(EepromDriver, RefusesOddBuffersAndLongCountsWithoutTouchingTheLines) {
    struct Case {
        const char* what;
        uint32_t op, d1, a0;
        bool lines_move;           // write enable goes out before the zero count is seen
    };
    const Case cases[] = {
        {"write, 121 bytes", EEPROM_OP_WRITE_BLOCK, 121, w_settings, false},
        {"write, odd buffer", EEPROM_OP_WRITE_BLOCK, 12, w_settings + 1, false},
        {"read, 121 bytes", EEPROM_OP_READ_BLOCK, 121, w_settings, false},
        {"read, odd buffer", EEPROM_OP_READ_BLOCK, 12, w_settings + 1, false},
        {"another operation is a read", 7, 0xFF, w_settings, false},
        {"write, 0 bytes", EEPROM_OP_WRITE_BLOCK, 0x0100, w_settings, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        put_buffer(kBlock, 12);
        vxm_bus_set_write_watch(record_port);
        ASSERT_EQ(command(c.op, c.d1, c.a0), 0);
        vxm_bus_set_write_watch(nullptr);
        expect_status(0xFF);
        expect_restored_but_d0b();
        EXPECT_EQ(chip_cells(), marked_cells());
        EXPECT_EQ(file_cells(), marked_cells());
        for (int i = 0; i < 12; ++i) EXPECT_EQ(vxm_rig_r8(w_settings + (uint32_t)i), kBlock[i]);
        if (c.lines_move) {
            EXPECT_GT(CPU.boundary_count, 0u);
            // The two clocks after write enable leave the clock line high.
            ASSERT_FALSE(port_writes.empty());
            EXPECT_EQ(port_writes.back(), 0x0400u);
        } else {
            EXPECT_EQ(CPU.boundary_count, 0u);  // not one turn of a delay loop
            EXPECT_TRUE(port_writes.empty());
        }
        EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0xC000u);
    }
}

// The longest block, 120 bytes in words 4-63, goes out and comes back; 121 is refused
// (above), and so is a stored count of 121 (the read table): the limit is exactly 120.
TEST_F(EepromDriver, ABlockOfExactly120BytesIsWrittenAndReadBack) {
    uint8_t block[120];
    uint16_t sum = 0;
    for (int i = 0; i < 120; ++i) block[i] = (uint8_t)(i * 37 + 11);
    for (int i = 0; i < 120; i += 2) sum = (uint16_t)(sum + (block[i] << 8 | block[i + 1]));
    put_buffer(block, 120);
    ASSERT_EQ(command(EEPROM_OP_WRITE_BLOCK, 120, w_settings), 0);
    expect_status(0);
    const Cells written = chip_cells();
    EXPECT_EQ(written[0], 120u);
    EXPECT_EQ(written[1], sum);
    for (int w = 0; w < 60; ++w) EXPECT_EQ(written[4 + w], (uint16_t)(block[2 * w] << 8 | block[2 * w + 1])) << w;
    for (uint32_t count : {120u, 0u}) {   // given, and taken from word 0
        SCOPED_TRACE(count);
        for (int i = 0; i < 120; ++i) vxm_rig_w8(w_settings + (uint32_t)i, 0);
        ASSERT_EQ(command(EEPROM_OP_READ_BLOCK, count, w_settings), 0);
        expect_status(0);
        for (int i = 0; i < 120; ++i) ASSERT_EQ(vxm_rig_r8(w_settings + (uint32_t)i), block[i]) << "byte " << i;
    }
}

TEST_F(EepromDriver, CountUpAddsOneToWordTwoWithWrapAround) {
    for (uint16_t before : {(uint16_t)0x1233, (uint16_t)0xFFFF}) {
        SCOPED_TRACE(before);
        fresh();
        Cells cells = marked_cells();
        cells[2] = before;
        load(cells);
        ASSERT_EQ(command(EEPROM_OP_COUNT_UP, 0x12345678, 0x00300001), 0);
        expect_status(0);
        expect_restored_but_d0b();
        cells[2] = (uint16_t)(before + 1);
        EXPECT_EQ(chip_cells(), cells);
        EXPECT_EQ(file_cells(), cells);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_counter), (uint32_t)cells[2]);
    }
}

TEST_F(EepromDriver, ReadWordReturnsTheWordInD7AndLeavesThePortBaseBitsClear) {
    Cells cells = marked_cells();
    cells[3] = 0x8001;
    load(cells);
    vxm_rig_w16(w_eeprom_port_base, 0xC000);  // as the last block operation leaves it
    ASSERT_EQ(command(EEPROM_OP_READ_WORD, 0x43, 0x10129F), 0);
    EXPECT_EQ(CPU.d[7], (entry.d[7] & 0xFFFF0000u) | 0x8001u);
    EXPECT_EQ(CPU.d[0], entry.d[0]);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.d[i], entry.d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], entry.a[i]) << "A" << i;
    EXPECT_EQ(vxm_sr_word(), 0x2018u);  // the caller's mask and X; N from the word
    EXPECT_EQ(vxm_rig_r16(w_eeprom_lines), 0x8001u);
    EXPECT_EQ(vxm_rig_r8(w_eeprom_status), 0u);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0x0000u);
    EXPECT_EQ(chip_cells(), cells);
}

namespace {
// A glitch on the lines: one extra rising edge with data in high just before the
// rising edge number `glitch_edge` (counting those with chip select high), so that a
// word clocked in from there is stored as 1 followed by its first fifteen bits; the
// word's last bit, a 0 in the cases below, then falls on an idle chip.
int glitch_edge, edges;
uint32_t last_port;
bool injecting;
void glitch_watch(uint32_t address, int size, uint32_t v) {
    if (address != kPort || size != 2 || injecting) return;
    const bool rising = (v & 0x0600) == 0x0600 && !(last_port & 0x0400);
    last_port = v;
    if (rising && ++edges == glitch_edge) {
        injecting = true;
        vxm_bus_write16(kPort, 0x0E00);
        vxm_bus_write16(kPort, 0x0A00);
        injecting = false;
    }
}
}  // namespace

TEST_F(EepromDriver, AWordThatReadsBackDifferentFails) {
    struct Case {
        const char* what;
        uint32_t op;
        int edge;
        int cell;                  // the cell that changes
        uint16_t stored;           // and what it ends with
        uint16_t counter;          // w_eeprom_counter afterwards
    };
    const Case cases[] = {
        // Edges 1-10 are the write enable, 11-20 the WRITE of word 4, 21 its first bit.
        // The write stops at word 4: the later words and words 0 and 1 keep theirs.
        {"block write", EEPROM_OP_WRITE_BLOCK, 21, 4, 0x891A /* 0x8000 | 0x1234 >> 1 */, 0},
        // Edges 1-10 write enable, 11-20 READ of word 2, 21-37 its bits after the
        // leading zero, 38-47 the WRITE, 48 its first bit: 0x1234 lands as 0x891A, so
        // word 2 is written again with 0.
        {"count-up", EEPROM_OP_COUNT_UP, 48, 2, 0x0000, 0x1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        Cells cells = marked_cells();
        cells[2] = 0x1233;
        load(cells);
        put_buffer(kBlock, 12);
        glitch_edge = c.edge, edges = 0, last_port = 0, injecting = false;
        vxm_bus_set_write_watch(glitch_watch);
        ASSERT_EQ(command(c.op, 12, w_settings), 0);
        vxm_bus_set_write_watch(nullptr);
        expect_status(0xFF);
        expect_restored_but_d0b();  // the block write's byte count is off the stack again
        cells[c.cell] = c.stored;
        EXPECT_EQ(chip_cells(), cells);
        EXPECT_EQ(file_cells(), cells);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_counter), c.counter);
    }
}

TEST_F(EepromDriver, TheCallersInterruptMaskIsBackAfterwards) {
    struct Case {
        const char* what;
        uint32_t op, d1, sr;
        bool taken_after;          // the pending interrupt is taken at the caller's next check point
    };
    const Case cases[] = {
        {"read, mask 0", EEPROM_OP_READ_BLOCK, 2, 0x2000, true},
        {"read, mask 7", EEPROM_OP_READ_BLOCK, 2, 0x2700, false},
        {"word read, mask 0", EEPROM_OP_READ_WORD, 4, 0x2000, true},
        {"refused, mask 3", EEPROM_OP_READ_BLOCK, 200, 0x2300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        vxm_vblank_irq = 1;  // pending from the start
        ASSERT_EQ(command(c.op, c.d1, w_settings, c.sr), 0);
        EXPECT_EQ(handler_entries, 0);
        EXPECT_EQ(vxm_sr_word() >> 8, c.sr >> 8);
        // The next check point of the caller (here a delay's) takes the interrupt.
        ASSERT_EQ(vxm_rig_call(0x04A75A), 0);
        EXPECT_EQ(handler_entries > 0, c.taken_after);
    }
}

TEST_F(EepromDriver, DelayIs801TurnsThenTheWatchdog) {
    vxm_rig.latch[0] = 0xFEDC;
    vxm_input_latch_set(0xFEDC, 0xF7FF);
    vxm_video_regs[0x78 / 2] = 0x1234;
    CPU.d[7] = 0x89ABCDEF;
    CPU.flag_x = 1;
    ASSERT_EQ(vxm_rig_call(0x04A75A), 0);
    // MOVEM.L 16, MOVE.W #imm 8, 800 turns of 10 and the expiry 14, MOVEM.L 20,
    // CLR.W abs 20, MOVE.W abs,d16(A7) 24, RTS 16.
    EXPECT_EQ(CPU.cycles, 16u + 8 + 800 * 10 + 14 + 20 + 20 + 24 + 16);
    EXPECT_EQ(CPU.boundary_count, 800u);
    EXPECT_EQ(CPU.d[7], 0x89ABCDEFu);
    EXPECT_EQ(vxm_video_regs[0x78 / 2], 0u);
    // Stored below the stack pointer of the delay, which had the return address on top.
    EXPECT_EQ(vxm_rig_r16(0x110000 - 4 - 2), 0xFEDCu);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(vxm_sr_word(), 0x2718u);  // N from the input word, X untouched
}

namespace {
std::vector<Seen> marks_seen;
void note_mark() { marks_seen.push_back(seen_now()); }
}  // namespace

TEST_F(EepromDriver, DelayMeetsTheFrameMarkAtTheFirstCheckPointPastIt) {
    // The loop starts 24 cycles after the call (MOVEM.L, MOVE.W #imm); its k-th taken
    // turn ends 10k later, with D7.w = 0x320 - k. Its turns are the delay's only
    // check points, so a mark that falls later waits for the caller's next one.
    struct Case {
        const char* what;
        int64_t start;             // cycles at the call, from the mark
        bool met;
        int64_t at;                // cycles when the mark is met, from the mark
        uint64_t turns;            // taken turns by then
    };
    const Case cases[] = {
        {"inside turn 498", -5000, true, 4, 498},
        {"at the end of turn 300", -3024, true, 0, 300},
        {"passed before the loop starts: turn 1", -19, true, 15, 1},
        {"at the end of the last turn", -8024, true, 0, 800},
        {"during the expiry", -8025, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        marks_seen.clear();
        CPU.cycles = (uint64_t)((int64_t)F + c.start);
        CPU.d[7] = 0x55550000;
        vxm_rig.on_frame = note_mark;
        ASSERT_EQ(vxm_rig_call(0x04A75A), 0);
        if (c.met) {
            const Seen want{(uint64_t)((int64_t)F + c.at), c.turns, 0x55550000u | (uint32_t)(0x320 - c.turns), 0x04A762};
            EXPECT_EQ(marks_seen, std::vector<Seen>{want});
        } else {
            EXPECT_TRUE(marks_seen.empty());
        }
        EXPECT_EQ(CPU.cycles, (uint64_t)((int64_t)F + c.start) + 8118);
        EXPECT_EQ(CPU.boundary_count, 800u);
        EXPECT_EQ(CPU.d[7], 0x55550000u);
    }
}

TEST_F(EepromDriver, DelayTakesAnUnmaskedInterruptAtItsNextCheckPoint) {
    // Called with mask 0 and an interrupt pending: the handler (entry 44, RTE 20) runs
    // at the first turn, which ends 34 cycles after the call; turn k then ends at
    // start + 24 + 10k + 64, first at or past the mark for k = 492 (F + 8), where the
    // mark raises the next interrupt and it is taken at once.
    const uint64_t start = F - 5000;
    CPU.cycles = start;
    CPU.d[7] = 0x55550000;
    vxm_sr_split(0x2000);
    vxm_vblank_irq = 1;
    vxm_irq_check();
    marks_seen.clear();
    vxm_rig.on_frame = note_mark;
    ASSERT_EQ(vxm_rig_call(0x04A75A), 0);
    EXPECT_EQ(handler_seen, (std::vector<Seen>{{start + 34 + 44, 1, 0x5555031F, 0x04A762},
                                               {F + 8 + 44, 492, 0x55550000 | (0x320 - 492), 0x04A762}}));
    EXPECT_EQ(marks_seen, (std::vector<Seen>{{F + 8, 492, 0x55550000 | (0x320 - 492), 0x04A762}}));
    EXPECT_EQ(CPU.cycles, start + 8118 + 2 * 64);
    EXPECT_EQ(CPU.boundary_count, 800u);
    EXPECT_EQ(CPU.d[7], 0x55550000u);
}

TEST_F(EepromDriver, PortWritersOrInTheBase) {
    vxm_rig_w16(w_eeprom_port_base, 0x0003);  // the coin code's bits
    vxm_bus_set_write_watch(record_port);
    CPU.d[7] = 0x12340200;
    ASSERT_EQ(vxm_rig_call(0x04A73E), 0);
    CPU.d[4] = 0x56780E00;
    ASSERT_EQ(vxm_rig_call(0x04A74C), 0);
    EXPECT_EQ(port_writes, (std::vector<uint32_t>{0x0203, 0x0E03}));
    EXPECT_EQ(CPU.d[7], 0x12340203u);
    EXPECT_EQ(CPU.d[4], 0x56780E03u);
    EXPECT_EQ(CPU.cycles, 2u * (16 + 16 + 16));
}

TEST_F(EepromDriver, ClockAndReadBitMoveTheLinesInTwoDelayedSteps) {
    CPU.a[4] = w_eeprom_status;
    vxm_rig_w16(w_eeprom_lines, 0x0A00);
    CPU.d[4] = 0x44444444;
    vxm_bus_set_write_watch(record_port);
    ASSERT_EQ(vxm_rig_call(0x04A6D4), 0);
    EXPECT_EQ(port_writes, (std::vector<uint32_t>{0x0A00, 0x0E00}));
    EXPECT_EQ(vxm_rig_r16(w_eeprom_lines), 0u);
    EXPECT_EQ(CPU.d[4], 0x44444444u);
    // MOVE.L D4,-(A7) 12, MOVE.W 2(A4),D4 12, JSR port 20 + 48, JSR delay 20 + 8118,
    // MOVE.W 12, ORI.W 8, the port and the delay again, CLR.W 2(A4) 16, MOVE.L 12, RTS 16.
    EXPECT_EQ(CPU.cycles, 12u + 12 + 68 + 8138 + 12 + 8 + 68 + 8138 + 16 + 12 + 16);
    EXPECT_EQ(CPU.boundary_count, 1600u);

    // The chip is idle, so data out reads 1.
    port_writes.clear();
    CPU.cycles = 0;
    CPU.d[5] = 0x55550000;
    CPU.d[7] = 0x77777777;
    ASSERT_EQ(vxm_rig_call(0x04A702), 0);
    EXPECT_EQ(port_writes, (std::vector<uint32_t>{0x0200, 0x0600}));
    EXPECT_EQ(CPU.d[5], 0x55550001u);
    EXPECT_EQ(CPU.d[4], 0x44444444u);
    EXPECT_EQ(CPU.d[7], 0x77777777u);
    // MOVEM.L two 24, MOVE.W #imm 8, port 68, delay 8138, MOVE.W abs 16, ANDI.W 8,
    // MOVE.L #11 12, LSR.W D4 28, MOVE.W #imm 8, port 68, delay 8138, MOVEM.L 28, RTS 16.
    EXPECT_EQ(CPU.cycles, 24u + 8 + 68 + 8138 + 16 + 8 + 12 + 28 + 8 + 68 + 8138 + 28 + 16);
}

TEST_F(EepromDriver, CommandAndWordTransfersGoOutMostSignificantBitFirst) {
    // The data-in and clock words of one bit, then of the chip-select-low clocks.
    auto bit_pulses = [](std::vector<uint32_t>& v, int bit) {
        v.push_back(bit ? 0x0A00 : 0x0200);
        v.push_back(bit ? 0x0E00 : 0x0600);
    };
    CPU.a[4] = w_eeprom_status;

    // READ of word 4: 0x6100 = 0 1 10 000100 in its top ten bits.
    vxm_bus_set_write_watch(record_port);
    CPU.d[4] = 0x44444444, CPU.d[5] = 0x55555555, CPU.d[6] = 0x66666666;
    CPU.d[7] = 0x77776100;
    ASSERT_EQ(vxm_rig_call(0x04A644), 0);
    std::vector<uint32_t> want{0x0200};
    for (int bit : {0, 1, 1, 0, 0, 0, 0, 1, 0, 0}) bit_pulses(want, bit);
    EXPECT_EQ(port_writes, want);
    EXPECT_EQ(CPU.d[7], 0x77770184u);  // 0x6100 rotated left by ten
    EXPECT_EQ(CPU.d[4], 0x44444444u);
    EXPECT_EQ(CPU.d[5], 0x55555555u);
    EXPECT_EQ(CPU.d[6], 0x66666666u);

    // The chip now answers with word 4, after its leading zero.
    const Cells cells = marked_cells();
    port_writes.clear();
    ASSERT_EQ(vxm_rig_call(0x04A6A8), 0);
    EXPECT_EQ(CPU.d[7], 0x77770000u | cells[4]);
    EXPECT_EQ(CPU.d[4], 0x44440000u);
    EXPECT_EQ(CPU.d[6], 0x6666FFFFu);
    ASSERT_EQ(port_writes.size(), 2u * 17 + 6 + 1);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(port_writes[2 * i], 0x0200u);
        EXPECT_EQ(port_writes[2 * i + 1], 0x0600u);
    }
    EXPECT_EQ(port_writes.back(), 0x0000u);

    // A word out: sixteen bits, three clocks with chip select low, then all lines low.
    port_writes.clear();
    CPU.d[7] = 0x7777A001;
    ASSERT_EQ(vxm_rig_call(0x04A674), 0);
    want.clear();
    for (int bit : {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}) bit_pulses(want, bit);
    for (int i = 0; i < 3; ++i) want.push_back(0x0000), want.push_back(0x0400);
    want.push_back(0x0000);
    EXPECT_EQ(port_writes, want);
    EXPECT_EQ(CPU.d[7], 0x77770000u);
    EXPECT_EQ(CPU.d[5], 0x55550A00u);
    EXPECT_EQ(CPU.d[6], 0x6666FFFFu);
}
