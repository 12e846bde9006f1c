// The drawing of part pool C's head object: which cells and fixed pairs are written on
// which flags, the entry format, the registers it leaves, its cycles and the full bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DRAW = 0x020D1C;
constexpr uint32_t POOL = 0x10D696, COUNT = 0x10E7DC;
constexpr uint32_t BANK1 = 0x404000;
constexpr uint16_t FILL = 0xA5A5;
constexpr uint32_t START = BANK1 + 16 * 3;   // three entries already in the list

uint32_t cell(int n) { return POOL + 32u * (uint32_t)n; }

// Cell n carries code 0x5E00 + n so that the order of the entries shows; its position
// gives pixel (0x40 + n, 0x80 + n) with the offsets of -8 pixels.
void put_cell(int n) {
    const uint32_t c = cell(n);
    vxm_rig_w16(c + 0, 0x8000);
    vxm_rig_w16(c + 2, 0x1930);
    vxm_rig_w16(c + 4, 0x5E00 + (uint32_t)n);
    vxm_rig_w16(c + 6, 0x1200 + 0x40u * (uint32_t)n);
    vxm_rig_w16(c + 8, 0x2200 + 0x40u * (uint32_t)n);
    vxm_rig_w16(c + 10, 0x0101);
    vxm_rig_w16(c + 12, 0xFE00);
    vxm_rig_w16(c + 14, 0xFE00);
}

// Power-on rig, bank 1 being built from entry 3, all 73 cells filled and active; cell 0
// marked and given `flags` in its first byte (bits 2 and 3), pictures A and B their bit
// 1 when asked, picture B's delay word `b_delay`, the formation count `count`.
void begin(uint32_t flags, bool a, bool b, uint32_t b_delay, uint32_t count) {
    vxm_rig_reset();
    for (uint32_t i = 0; i < VXM_SPRITE_RAM_SIZE; i += 2) {
        vxm_sprite_ram[i] = FILL >> 8;
        vxm_sprite_ram[i + 1] = FILL & 0xFF;
    }
    vxm_rig_w32(w_sprite_base, BANK1);
    vxm_rig_w32(w_sprite_ptr, START);
    for (int n = 0; n < 73; ++n) put_cell(n);
    vxm_rig_w8(cell(0), 0x82 | flags);
    if (a) vxm_rig_w8(cell(71), 0x82);
    if (b) vxm_rig_w8(cell(72), 0x82);
    vxm_rig_w16(cell(72) + 16, b_delay);
    vxm_rig_w16(COUNT, count);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x1000u * (uint32_t)i;
}

// The code words of the entries written from START on, up to the pointer.
std::vector<uint16_t> codes() {
    std::vector<uint16_t> out;
    for (uint32_t p = START; p < vxm_rig_r32(w_sprite_ptr); p += 16) out.push_back((uint16_t)vxm_rig_r16(p + 2));
    return out;
}

std::vector<uint16_t> pieces() {
    std::vector<uint16_t> v;
    for (int n = 0; n <= 70; ++n) v.push_back((uint16_t)(0x5E00 + n));
    return v;
}

std::vector<uint16_t> operator+(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<uint16_t> PAIR = {0x5E9D, 0x5E9D};
const std::vector<uint16_t> PICTURE_A = {0x5E47}, PICTURE_B = {0x5E48};

void expect_entry(int index, uint16_t attr, uint16_t code, uint16_t x, uint16_t y, uint16_t size) {
    const VxmRigSprite s = vxm_rig_sprite(1, index);
    EXPECT_EQ(s.word[0], attr) << "entry " << index;
    EXPECT_EQ(s.word[1], code) << "entry " << index;
    EXPECT_EQ(s.word[2], x) << "entry " << index;
    EXPECT_EQ(s.word[3], y) << "entry " << index;
    EXPECT_EQ(s.word[4], size) << "entry " << index;
    for (int w = 5; w < 8; ++w) EXPECT_EQ(s.word[w], FILL) << "entry " << index << " word " << w;
}

}  // namespace

TEST(FormationDraw, FlagsChooseTheCellsAndPairsDrawn) {
    struct Case {
        const char* what;
        uint32_t flags;
        bool a, b;
        uint32_t b_delay, count;
        std::vector<uint16_t> want;
        uint64_t cycles, check_points;
    };
    const std::vector<uint16_t> none;
    const Case cases[] = {
        {"on their way: the pieces; bit 3 has no effect", 0x08, false, false, 0, 5, pieces(), 10590, 70},
        {"on their way: the pieces, then the second pair", 0x0C, false, false, 0, 0x8000,
         pieces() + PAIR, 10708, 70},
        {"all arrived, B's delay running: pieces, both pairs, both pictures", 0x0C, true, true, 1, 0,
         pieces() + PAIR + PAIR + PICTURE_A + PICTURE_B, 11128, 70},
        {"all arrived, B's delay running, no flags: the pieces", 0x00, false, false, 3, 0, pieces(), 10624, 70},
        {"all arrived, B's delay over: no pieces, no pairs", 0x0C, false, false, 0, 0, none, 208, 0},
        {"all arrived, B's delay over: the pictures only", 0x0C, true, true, 0, 0, PICTURE_A + PICTURE_B, 476, 0},
        {"picture B alone", 0x00, false, true, 0, 0, PICTURE_B, 342, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.flags, c.a, c.b, c.b_delay, c.count);
        ASSERT_EQ(vxm_rig_call(DRAW), 0);
        EXPECT_EQ(codes(), c.want);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), START + 16 * (uint32_t)c.want.size());
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.boundary_count, c.check_points);
        // Entries 0-2 of the bank are untouched.
        for (int w = 0; w < 8; ++w) EXPECT_EQ(vxm_rig_sprite(1, 2).word[w], FILL);
    }
}

TEST(FormationDraw, EntriesCarryTheCellsSpriteFieldsAndTheFixedPairs) {
    begin(0x0C, true, true, 2, 0);
    // A piece that has left the band (bit 0) is drawn all the same.
    vxm_rig_w8(cell(70), 0x81);
    // Sums wrap as 16-bit values and shift logically: 0x0100 - 0x0200 -> 0xFF00 -> 0x3FC;
    // 0x0740 - 0x0200 -> 0x0540 -> 0x15; 0xFFE5 + 0x0080 -> 0x0065 -> 1, its low bits kept out of y
    // (0x3300 - 0x1000 -> 0x2300 -> 0x8C).
    vxm_rig_w16(cell(1) + 2, 0x1904);
    vxm_rig_w32(cell(1) + 6, 0x01000740);
    vxm_rig_w16(cell(1) + 10, 0x0208);
    vxm_rig_w32(cell(1) + 12, 0xFE00FE00);
    vxm_rig_w32(cell(72) + 6, 0xFFE53300);
    vxm_rig_w32(cell(72) + 12, 0x0080F000);
    vxm_rig_w16(cell(72) + 10, 0x020B);
    ASSERT_EQ(vxm_rig_call(DRAW), 0);
    expect_entry(3, 0x1930, 0x5E00, 0x40, 0x80, 0x0101);
    expect_entry(4, 0x1904, 0x5E01, 0x3FC, 0x15, 0x0208);
    expect_entry(3 + 70, 0x1930, 0x5E46, 0x40 + 70, 0x80 + 70, 0x0101);
    expect_entry(74, 0x0004, 0x5E9D, 0xD2, 0xC3, 0x0202);
    expect_entry(75, 0x000C, 0x5E9D, 0x9E, 0xC3, 0x0202);
    expect_entry(76, 0x0000, 0x5E9D, 0xD2, 0x0D, 0x0202);
    expect_entry(77, 0x0008, 0x5E9D, 0x9E, 0x0D, 0x0202);
    expect_entry(78, 0x1930, 0x5E47, 0x40 + 71, 0x80 + 71, 0x0101);
    expect_entry(79, 0x1930, 0x5E48, 0x001, 0x08C, 0x020B);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 80);
    // The registers: D0 = picture B's position long, D7 past the loop, A1 behind B's head,
    // A2 the pool, A6 picture B, A0 the new pointer; the rest kept.
    EXPECT_EQ(CPU.d[0], 0x0001008Cu);
    EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
    EXPECT_EQ(CPU.a[0], BANK1 + 16 * 80);
    EXPECT_EQ(CPU.a[1], cell(72) + 16);
    EXPECT_EQ(CPU.a[2], POOL);
    EXPECT_EQ(CPU.a[6], cell(72));
    for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1));
    for (int i = 3; i < 6; ++i) EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x1000u * (uint32_t)i);
    // Cells are only read.
    EXPECT_EQ(vxm_rig_r16(cell(0)), 0x8E00u);
    EXPECT_EQ(vxm_rig_r16(COUNT), 0u);
}

TEST(FormationDraw, InactiveOrUnmarkedHeadDrawsNothing) {
    struct Case {
        const char* what;
        uint32_t head;   // word +0 of cell 0
        uint64_t cycles;
    };
    const Case cases[] = {
        {"inactive, every flag set", 0x0E00, 50},
        {"active, without the drawing mark", 0x800C, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(0x0C, true, true, 1, 7);
        vxm_rig_w16(cell(0), c.head);
        ASSERT_EQ(vxm_rig_call(DRAW), 0);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), START);
        for (int w = 0; w < 8; ++w) EXPECT_EQ(vxm_rig_sprite(1, 3).word[w], FILL);
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.a[6], POOL);
        EXPECT_EQ(CPU.a[2], POOL);
        EXPECT_EQ(CPU.a[0], 0x00A00000u);
        EXPECT_EQ(CPU.d[7], 0x88888888u);
    }
}

TEST(FormationDraw, FullBankTakesNoMoreEntriesAndKeepsThePointer) {
    // Room for two entries: pieces 0 and 1, nothing after them; same cycles as with room.
    begin(0x0C, true, true, 1, 0);
    const uint32_t near_end = BANK1 + 16 * 1022;
    vxm_rig_w32(w_sprite_ptr, near_end);
    ASSERT_EQ(vxm_rig_call(DRAW), 0);
    EXPECT_EQ(vxm_rig_sprite(1, 1022).word[1], 0x5E00);
    EXPECT_EQ(vxm_rig_sprite(1, 1023).word[1], 0x5E01);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 0x4000);
    EXPECT_EQ(CPU.a[0], BANK1 + 0x4000);
    EXPECT_EQ(CPU.cycles, 11128u);
    // The next bank (the staging lists) is untouched.
    for (uint32_t w = 0; w < 8; ++w) EXPECT_EQ(vxm_rig_r16(BANK1 + 0x4000 + 2 * w), FILL);
}

namespace {
// What a run shows at a check point or at its end.
struct Look {
    uint32_t loop_pc;
    uint64_t cycles, check_points;
    uint32_t d0, d7, a0, a1, a6;
    int n, z, v, c, x;
    bool operator==(const Look&) const = default;
};
std::vector<Look> looks;
uint64_t look_start, look_checks, look_gap;
Look look() {
    return {CPU.loop_pc, CPU.cycles - look_start, CPU.boundary_count - look_checks, CPU.d[0], CPU.d[7], CPU.a[0],
            CPU.a[1], CPU.a[6], CPU.flag_n, CPU.flag_z, CPU.flag_v, CPU.flag_c, CPU.flag_x};
}
void record_look() {
    looks.push_back(look());
    CPU.next_frame_cycle = CPU.cycles + look_gap;
}
void ignore_write(uint32_t, int, uint32_t) {}
}  // namespace

// The pieces passed in one step where no check point of theirs can stop the run, and run
// one by one under a write watch: the same stops, registers, flags and entries, with a
// stop at every check point, at every 1000 cycles and at none. To the first piece: LEA
// 12, MOVEA 4, TST.W 8, BPL.S 8, BTST 12, BEQ.S 8, MOVEA.L (xxx).L 20, TST.W 16, BEQ.S 8,
// MOVEQ 4 (100); a piece: LEA 8, MOVE.L 20, MOVE.L 12, MOVE.W 16, SWAP 4, ADD.W 8, SWAP 4, ADD.W 8,
// LSR.L #6 20, ANDI.W 8, MOVE.L 12, ADDQ.L 8, LEA 8 and the DBRA taken 10 (146), its
// check point after it. The last taken piece's (index 69) comes at 100 + 70 x 146; the last
// piece's position long is 0x008600C6 (x 0x2380 - 0x200, y 0x3380 - 0x200, over 64),
// its bit 5 below the shift clear.
TEST(FormationDraw, PiecesInOneStepStopWhereTheyStopOneByOne) {
    for (const uint64_t gap : {1u, 1000u, 0u}) {
        std::vector<Look> seen[2];
        std::vector<uint16_t> drawn[2];
        for (int watched = 0; watched < 2; ++watched) {
            SCOPED_TRACE(std::to_string(gap) + (watched ? ", written out" : ", in one step"));
            begin(0, false, false, 0, 1);
            looks.clear();
            look_gap = gap;
            look_start = CPU.cycles;
            look_checks = CPU.boundary_count;
            vxm_test_frame_hook = record_look;
            CPU.next_frame_cycle = CPU.cycle_limit = gap ? CPU.cycles + 1 : UINT64_MAX;
            if (watched) vxm_bus_set_write_watch(ignore_write);
            const int rc = vxm_rig_call(DRAW);
            vxm_bus_set_write_watch(nullptr);
            vxm_test_frame_hook = nullptr;
            CPU.next_frame_cycle = CPU.cycle_limit = UINT64_MAX;
            ASSERT_EQ(rc, 0);
            seen[watched] = looks;
            seen[watched].push_back(look());
            drawn[watched] = codes();
            EXPECT_EQ(drawn[watched], pieces());
            const Look& end = seen[watched].back();
            EXPECT_EQ(end.check_points, 70u);
            EXPECT_EQ(end.d0, 0x008600C6u);
            EXPECT_EQ(end.a0, START + 16 * 71);
            EXPECT_EQ(end.a6, cell(71));
            EXPECT_EQ(end.x, 0);
            if (gap == 1) {
                ASSERT_EQ(looks.size(), 70u);
                EXPECT_EQ(looks[0].cycles, 100u + 146u);
                EXPECT_EQ(looks[69].cycles, 100u + 70u * 146u);
                EXPECT_EQ(looks[0].a1, cell(0) + 16);
                EXPECT_EQ(looks[0].d7 & 0xFFFF, 69u);
            }
        }
        EXPECT_EQ(seen[0], seen[1]);
    }
}
