// Trails: the request finder, the update pass's creation, waiting requests and cancel,
// the corner offset through its eight octant entries, and one trail's whole life of 176
// passes against a parent that moves. Synthetic ROM: every speed's pointer in the table
// at 0x05AAFA leads to one pair block, and the direction tables are zero, so a velocity
// or corner offset depends on the octant alone.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Calls the trail routines by address on a table of 15 eight-byte requests and one of 15 records
// of 64 bytes, and checks records, sprites, flags and cycle costs. arrange() resets the rig and
// fixes the pair from which velocities and corner offsets are derived; post() then writes a
// request, and update() lets the pass turn it into a record and step the live ones, returning the
// sprites drawn. Some tests write a record straight into a later phase, while one follows a trail
// from request to release. Records and parent values must be written after arrange(), which starts
// afresh.
constexpr uint32_t kFind = 0x0507E2, kUpdate = 0x0507FE, kStep = 0x0508BC, kCorner = 0x050C52;
constexpr uint32_t kVelocity = 0x059980, kAddObj = 0x05A7B0, kAddRegs = 0x05A7DC;
constexpr uint32_t kSpeedPointers = 0x05AAFA, kTrailDirs = 0x050CA0, kBlock = 0x070000;
constexpr uint32_t kReq = 0x10E74E, kRec = 0x10DFB6, kRecEnd = 0x10E376;
constexpr uint32_t kParent = 0x104AF6;
constexpr uint32_t kList = 0x400000;

uint32_t req(int n) { return kReq + 8 * (uint32_t)n; }
uint32_t rec(int n) { return kRec + 64 * (uint32_t)n; }

// Every speed and radius leads to kBlock, whose first pair is (x, y).
void arrange(uint32_t pair_x = 0x00001230, uint32_t pair_y = 0xFFFFF8C0) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 100000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    // The table is filled to the end because flight speeds run down from 252 in steps of 3 and the
    // corner radius indexes the same pointers.
    for (uint32_t s = 0; s < 256; ++s) vxm_test_rom_poke32(kSpeedPointers + 4 * s, kBlock);
    vxm_test_rom_poke32(kBlock, pair_x);
    vxm_test_rom_poke32(kBlock + 4, pair_y);
    vxm_rig_w32(kParent + 6, 0x40002000);
}

// The first long is the parent's address and marks the entry as used, zero meaning free. The
// second packs the x offset into its upper word and the y offset into its lower.
void post(int n, uint32_t parent, uint32_t offsets) {
    vxm_rig_w32(req(n), parent);
    vxm_rig_w32(req(n) + 4, offsets);
}

int update() {
    // The list starts over before the pass, so the pointer's advance, at 16 bytes a sprite, counts
    // this pass alone.
    vxm_rig_w32(w_sprite_ptr, kList);
    EXPECT_EQ(vxm_rig_call(kUpdate), 0);
    return (int)((vxm_rig_r32(w_sprite_ptr) - kList) / 16);
}

std::vector<uint32_t> writes;
void watch(uint32_t address, int, uint32_t) { writes.push_back(address); }

}  // namespace

TEST(TrailSlotFind, GivesTheFirstFreeEntryOrCarryWhenAllAreUsed) {
    struct Case {
        int free_entry;   // -1: none
        uint32_t a0, d0;
        int c, x, n, z;
        uint64_t cycles;
    };
    // D0 counts down from 14: it is 14 for entry 0, 0 for entry 14 and 0xFFFF once the search runs
    // out. An entry passed over costs 38 cycles. With none free, A0 stands just past the table.
    const Case cases[] = {
        {14, 0x10E7BE, 0, 0, 0, 0, 1, 58 + 38 * 14},
        {0, 0x10E74E, 14, 0, 0, 0, 0, 58},
        {-1, 0x10E7C6, 0xFFFF, 1, 1, 1, 0, 622},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free_entry);
        arrange();
        for (int n = 0; n < 15; ++n)
            if (n != c.free_entry) post(n, 0x00100000, 0);
        for (int i = 1; i < 8; ++i) CPU.d[i] = 0xD0000000u + (uint32_t)i;
        // D0 is compared as a full long, so this marked upper half has to be gone afterwards.
        CPU.d[0] = 0x12340000;
        CPU.a[1] = 0x00A1A1A1;
        // With all entries used X starts clear and must be set; in the other cases it starts set
        // and must stay so.
        CPU.flag_x = c.x ? 0 : 1;
        CPU.flag_v = 1;
        ASSERT_EQ(vxm_rig_call(kFind), 0);
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.flag_c, c.c);
        EXPECT_EQ(CPU.flag_n, c.n);
        EXPECT_EQ(CPU.flag_z, c.z);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_x, 1);                                      // set, or left as it was
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0xD0000000u + (uint32_t)i);
        EXPECT_EQ(CPU.a[1], 0x00A1A1A1u);
        EXPECT_EQ(CPU.cycles, c.cycles);
    }
}

TEST(TrailCreation, WritesTheRecordFromTheRequestAndClearsTheRequest) {
    arrange(0, 0);                                                   // no movement
    vxm_rig_w32(kParent + 6, 0x40001000);
    // A marker in a word that creation and the first step must leave alone.
    vxm_rig_w16(rec(0) + 46, 0xBEEF);
    post(0, kParent, 0x04800010);
    update();
    struct Field {
        uint32_t offset;
        int size;
        uint32_t value;
    };
    // After creation and the first step (speed 252, turn -1, history started).
    const Field fields[] = {
        {0, 2, 0xA000},   {2, 2, 0x1B30},   {4, 2, 0x427E},   {6, 4, 0x44801010}, {10, 2, 0x0202},
        {12, 4, 0xFC00FC00}, {16, 4, kParent}, {20, 2, 48},   {22, 4, 0x04800010}, {26, 1, 0xFC},
        {27, 1, 0x5F},    {28, 1, 0},       {29, 1, 0xFF},    {30, 1, 2},        {31, 1, 3},
        {32, 4, 0x80001B30}, {36, 4, 0x42DEE828}, {40, 2, 1}, {42, 4, 0x01010101}, {46, 2, 0xBEEF},
        {48, 4, 0x40001000}, {52, 4, 0x40001000}, {56, 4, 0x40001000}, {60, 4, 0x40001000},
    };
    // The position at +6 is parent plus offset, 0x4480 and 0x1010, while the four history longs
    // from +48 hold the bare parent place: the first pass flies the head from there, not from the
    // anchor.
    for (const Field& f : fields) {
        const uint32_t a = rec(0) + f.offset;
        const uint32_t v = f.size == 1 ? vxm_rig_r8(a) : f.size == 2 ? vxm_rig_r16(a) : vxm_rig_r32(a);
        EXPECT_EQ(v, f.value) << "+" << f.offset;
    }
    EXPECT_EQ(vxm_rig_r32(req(0)), 0u);
    EXPECT_EQ(vxm_rig_r32(req(0) + 4), 0u);
    EXPECT_EQ(vxm_rig_r16(rec(1)), 0u);
}

TEST(TrailCreation, TheAnchorInTheLowerHalfTurnsTheSpiralTheOtherWay) {
    struct Case {
        uint32_t parent_y, offset_y;
        uint32_t dir_after_step, turn;
    };
    // Parent y plus offset y decides, with the border at 0x1E00; 0xFF00 + 0x0200 wraps to 0x0100
    // and so falls below it. Below the border direction 0x60 turns by -1 to 0x5F, from the border
    // on 0xA0 turns by +1 to 0xA1.
    const Case cases[] = {
        {0x1DFF, 0, 0x5F, 0xFF}, {0x1E00, 0, 0xA1, 0x01}, {0xFF00, 0x0200, 0x5F, 0xFF}, {0x1D00, 0x0100, 0xA1, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.parent_y << " " << c.offset_y);
        arrange(0, 0);
        vxm_rig_w32(kParent + 6, 0x30000000 | c.parent_y);
        post(0, kParent, c.offset_y);
        update();
        EXPECT_EQ(vxm_rig_r8(rec(0) + 27), c.dir_after_step);
        EXPECT_EQ(vxm_rig_r8(rec(0) + 29), c.turn);
        EXPECT_EQ(vxm_rig_r8(rec(0) + 26), 0xFCu);
        EXPECT_EQ(vxm_rig_r8(rec(0) + 28), 0u);
    }
}

TEST(TrailRequests, AreTakenFromEntryZeroUpToTheFirstFreeOneAndWaitForAFreeRecord) {
    // Entries 0 and 2, entry 1 free: entry 0 alone.
    {
        arrange();
        post(0, kParent, 0);
        post(2, kParent, 0x00000100);
        update();
        EXPECT_EQ(vxm_rig_r16(rec(0)) & 0x8000, 0x8000u);
        EXPECT_EQ(vxm_rig_r16(rec(1)), 0u);
        EXPECT_EQ(vxm_rig_r32(req(0)), 0u);
        EXPECT_EQ(vxm_rig_r32(req(2)), kParent);
        EXPECT_EQ(vxm_rig_r32(req(2) + 4), 0x00000100u);
    }
    // Records 0-13 live (arrived, blinking), two requests: record 14 takes the first.
    {
        arrange();
        for (int n = 0; n < 14; ++n) {
            vxm_rig_w16(rec(n), 0x9100);
            vxm_rig_w32(rec(n) + 16, kParent);
            vxm_rig_w16(rec(n) + 20, 40);
        }
        post(0, kParent, 0);
        post(1, kParent, 0x00000200);
        // A zero status means a free record, so a scan running past record 14 would take this
        // block for one, and the watch would show the write.
        for (uint32_t a = kRecEnd; a < kRecEnd + 64; a += 4) vxm_rig_w32(a, 0);
        writes.clear();
        vxm_bus_set_write_watch(watch);
        update();
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(vxm_rig_r16(rec(14)) & 0x8000, 0x8000u);
        EXPECT_EQ(vxm_rig_r32(req(0)), 0u);
        EXPECT_EQ(vxm_rig_r32(req(1)), kParent);
        EXPECT_EQ(vxm_rig_r32(req(1) + 4), 0x00000200u);
        for (uint32_t a : writes) EXPECT_FALSE(a >= kRecEnd && a < kRecEnd + 64) << std::hex << a;
        // The waiting request now sits behind the free entry 0: a free record does not
        // reach it.
        vxm_rig_w16(rec(3), 0);
        update();
        EXPECT_EQ(vxm_rig_r32(req(1)), kParent);
        EXPECT_EQ(vxm_rig_r16(rec(3)), 0u);
    }
    // All 15 live: the request waits, and the pass after record 7 frees takes it.
    {
        arrange();
        for (int n = 0; n < 15; ++n) {
            vxm_rig_w16(rec(n), 0x9100);
            vxm_rig_w32(rec(n) + 16, kParent);
            vxm_rig_w16(rec(n) + 20, 40);
        }
        post(0, kParent, 0x00000300);
        // With no record free, neither long of the request may change.
        update();
        EXPECT_EQ(vxm_rig_r32(req(0)), kParent);
        EXPECT_EQ(vxm_rig_r32(req(0) + 4), 0x00000300u);
        // Clearing the status word is enough to free a record; the request still in entry 0 then
        // gets it.
        vxm_rig_w16(rec(7), 0);
        update();
        EXPECT_EQ(vxm_rig_r32(req(0)), 0u);
        EXPECT_EQ(vxm_rig_r16(rec(7)) & 0x8000, 0x8000u);
        EXPECT_EQ(vxm_rig_r32(rec(7) + 22), 0x00000300u);
    }
}

// Bit 7 of the event flags makes the pass clear the requests in full, but in a record just the two
// status words at +0 and +32. The other fields keep old values, so they mean nothing while the
// status is zero.
TEST(TrailUpdate, TheCancelEventEmptiesBothTablesAndStepsNothing) {
    arrange();
    vxm_rig_trace_entries(true);
    for (int n = 0; n < 15; ++n) {
        post(n, kParent, 0x11112222);
        vxm_rig_w16(rec(n), 0x8000);
        vxm_rig_w16(rec(n) + 2, 0x1B30);
        vxm_rig_w16(rec(n) + 32, 0x8000);
        vxm_rig_w16(rec(n) + 34, 0x1B30);
    }
    vxm_rig_w8(w_event_flags, 0x80);
    EXPECT_EQ(update(), 0);
    for (int n = 0; n < 15; ++n) {
        EXPECT_EQ(vxm_rig_r32(req(n)), 0u) << n;
        EXPECT_EQ(vxm_rig_r32(req(n) + 4), 0u) << n;
        EXPECT_EQ(vxm_rig_r16(rec(n)), 0u) << n;
        EXPECT_EQ(vxm_rig_r16(rec(n) + 32), 0u) << n;
        EXPECT_EQ(vxm_rig_r16(rec(n) + 2), 0x1B30u) << n;       // only the status words
        EXPECT_EQ(vxm_rig_r16(rec(n) + 34), 0x1B30u) << n;
    }
    EXPECT_EQ(vxm_rig_entry_calls(kStep), 0);
    EXPECT_EQ(CPU.cycles, 1520u);
}

TEST(TrailUpdate, AnEmptyPassCosts648Cycles) {
    arrange();
    EXPECT_EQ(update(), 0);
    EXPECT_EQ(CPU.cycles, 648u);
}

// The direction divided by 8 picks one of eight entries, which swap or negate the halved pair to
// turn it into that octant.
TEST(TrailCornerOffset, EachOctantEntryFixesTheHalvedPairThroughOneCheckPointAtItsOwnPc) {
    struct Case {
        int octant;
        uint32_t d3, d4;
        uint64_t cycles;
    };
    // The pair (0x120, 0xFFFFFF40) halved: D3 = 0x90, D4 = 0xFFFFFFA0.
    const Case cases[] = {
        {0, 0x00000090, 0xFFFFFFA0, 172}, {1, 0xFFFFFFA0, 0x00000090, 178}, {2, 0xFFFF0060, 0x00000090, 182},
        {3, 0x0000FF70, 0xFFFFFFA0, 176}, {4, 0x0000FF70, 0xFFFF0060, 180}, {5, 0xFFFF0060, 0x0000FF70, 186},
        {6, 0xFFFFFFA0, 0x0000FF70, 182}, {7, 0x00000090, 0xFFFF0060, 176},
    };
    // Octant 1 swaps the pair, 3 negates the first value and 4 negates both. Negation works on the
    // low word and leaves the upper half as it was: 0xFFFFFFA0 becomes 0xFFFF0060, and 0x90
    // becomes 0x0000FF70. A caller can therefore rely on the low words alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.octant);
        arrange();
        vxm_test_rom_poke32(kSpeedPointers + 4 * 77, 0x070100);      // radius 77's block
        const uint32_t dir = 8 * (uint32_t)c.octant + 3;
        vxm_test_rom_poke16(kTrailDirs + 2 * dir, 0x0010);           // its pair 16 bytes in
        vxm_test_rom_poke32(0x070110, 0x00000120);
        vxm_test_rom_poke32(0x070114, 0xFFFFFF40);
        // The marked upper halves show that radius and direction are read as words, and D6 still
        // has its mark at the end.
        CPU.d[3] = 0xAAAA0000 | 77;
        CPU.d[6] = 0xBBBB0000 | dir;
        const uint64_t boundaries = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(kCorner), 0);
        EXPECT_EQ(CPU.d[3], c.d3);
        EXPECT_EQ(CPU.d[4], c.d4);
        // Twice the octant is the distance from the first entry, 0x050C90, as the entries lie two
        // bytes apart.
        EXPECT_EQ(CPU.d[6], 0xBBBB0000u | (2u * (uint32_t)c.octant));
        // A2 and A3 end just past what was read: one word of the direction table and the two longs
        // of the pair at 0x070110.
        EXPECT_EQ(CPU.a[2], kTrailDirs + 2 * dir + 2);
        EXPECT_EQ(CPU.a[3], 0x070118u);
        EXPECT_EQ(CPU.boundary_count - boundaries, 1u);
        EXPECT_EQ(CPU.loop_pc, 0x050C90u + 2 * (uint32_t)c.octant);
        EXPECT_EQ(CPU.cycles, c.cycles);
    }
}

TEST(TrailStep, FlightAndEndPassesCostTheirInstructions) {
    // A flight pass with the history started, w_frame_count & 3 = 3 and no code step:
    // 440 cycles besides the velocity and the head.
    arrange();
    vxm_rig_trace_entries(true);
    vxm_rig_w16(rec(0), 0xA000);
    vxm_rig_w32(rec(0) + 16, kParent);
    // Bytes +26 to +29 in one write: speed 0x90, direction 0x60, 1 at +28 and turn +1.
    vxm_rig_w32(rec(0) + 26, 0x90600101);
    vxm_rig_w16(w_frame_count, 3);
    CPU.a[6] = rec(0);
    ASSERT_EQ(vxm_rig_call(kStep), 0);
    // The callees' cycles are taken off, so the figure stays valid whatever the velocity and
    // sprite routines cost.
    EXPECT_EQ(CPU.cycles - vxm_rig_entry_cycles(kVelocity) - vxm_rig_entry_cycles(kAddObj), 440u);
    EXPECT_EQ(vxm_rig_entry_calls(kAddRegs), 0);
    // The end of the final phase: 322 cycles, nothing drawn.
    arrange();
    vxm_rig_w16(rec(0), 0x9300);
    vxm_rig_w16(rec(0) + 32, 0x8000);
    vxm_rig_w32(rec(0) + 16, kParent);
    // 0x42D6 is the last of the four closing codes, 0x42CA + 4 * 3. With 0 at +30 this pass would
    // step beyond it, and the trail ends instead.
    vxm_rig_w16(rec(0) + 4, 0x42D6);
    vxm_rig_w8(rec(0) + 30, 0);
    CPU.a[6] = rec(0);
    ASSERT_EQ(vxm_rig_call(kStep), 0);
    EXPECT_EQ(CPU.cycles, 322u);
    EXPECT_EQ(vxm_rig_r16(rec(0)), 0u);
    EXPECT_EQ(vxm_rig_r16(rec(0) + 32), 0u);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), kList);
    EXPECT_EQ(CPU.a[6], rec(0));
}

namespace {

// The head code after pass p, from the lifecycle.
uint32_t head_code(int p) {
    // Pass 1 shows 0x427E, passes 2 and 3 show 0x4282, and 0x427E returns at pass 16.
    if (p <= 85) return 0x427E + 4 * (uint32_t)((p / 2) % 8);
    if (p <= 87) return 0x429E;
    // Eight codes, three passes each up to the last: 0x42BE starts at pass 109 and is held to 113
    // by the next line.
    if (p <= 109) return 0x42A2 + 4 * (uint32_t)((p - 88) / 3);
    if (p <= 113) return 0x42BE;
    if (p <= 115) return 0x42C2;
    if (p <= 161) return ((p - 116) / 2) % 2 == 0 ? 0x42C6 : 0x42C2;
    if (p <= 163) return 0x42BE;
    return 0x42CA + 4 * (uint32_t)((p - 164) / 3);
}

// Sprites of pass p with w_frame_count = p - 1 in it.
int sprite_count(int p) {
    if (p == 176) return 0;
    // The head and its four corners.
    if (p >= 86) return 5;
    const int f = (p - 1) & 3;
    // Pass 1 has remainder 0 and draws two afterimages, the offset sprite and the head.
    return f == 0 ? 4 : f == 1 ? 2 : 1;
}

}  // namespace

TEST(TrailLife, OneTrailRunsItsFourPhasesIn176PassesFollowingItsParent) {
    arrange();
    post(0, kParent, 0x04800000);                              // anchor = parent + (0x480, 0)
    uint32_t parent = 0x40002000;                              // y 0x2000: direction 0xA0, turn +1
    uint32_t anchor_before = parent;                           // pass 1 starts from the parent
    std::vector<uint32_t> corner_codes(177);
    for (int p = 1; p <= 176; ++p) {
        SCOPED_TRACE(p);
        // Adds 0x40 to x and 0x10 to y in one long. Eight moves raise y by 0x80 in all, so it does
        // not carry into x.
        if (p % 20 == 0) parent += 0x00400010;                 // the parent moves now and then
        vxm_rig_w32(kParent + 6, parent);
        vxm_rig_w16(w_frame_count, (uint32_t)(p - 1));
        // Read before the pass, to tell a shifted history from an untouched one.
        const uint32_t history_before[4] = {vxm_rig_r32(rec(0) + 48), vxm_rig_r32(rec(0) + 52),
                                            vxm_rig_r32(rec(0) + 56), vxm_rig_r32(rec(0) + 60)};
        const int sprites = update();
        // An assert, because the head is looked up below at index sprites - 1.
        ASSERT_EQ(sprites, sprite_count(p));
        if (p == 176) {
            EXPECT_EQ(vxm_rig_r16(rec(0)), 0u);
            EXPECT_EQ(vxm_rig_r16(rec(0) + 32), 0u);
            continue;
        }
        ASSERT_EQ(vxm_rig_r16(rec(0) + 4), head_code(p));
        const uint32_t anchor = (((parent >> 16) + 0x0480) & 0xFFFF) << 16 | (parent & 0xFFFF);
        ASSERT_EQ(vxm_rig_r32(rec(0) + 6), anchor);             // dragged along in every phase
        corner_codes[p] = vxm_rig_r16(rec(0) + 36);
        if (p <= 85) {
            // The head: the previous anchor plus nine times this pass's velocity.
            const uint32_t speed = 255 - 3 * (uint32_t)p, dir = (0xA0 + (uint32_t)p) & 0xFF;
            // The expected velocity comes from the routine itself. The cycle count is put back so
            // that this extra call does not show in it.
            const uint64_t cycles = CPU.cycles;
            CPU.d[0] = speed;
            CPU.d[1] = dir;
            ASSERT_EQ(vxm_rig_call(kVelocity), 0);
            CPU.cycles = cycles;
            const uint32_t x = ((anchor_before >> 16) + 9 * CPU.d[2]) & 0xFFFF;
            const uint32_t y = ((anchor_before & 0xFFFF) + 9 * CPU.d[3]) & 0xFFFF;
            // In flight the head is written last, after its afterimages; in the final phase it
            // comes first.
            const VxmRigSprite head = vxm_rig_sprite(0, sprites - 1);
            EXPECT_EQ(head.word[0], 0x1B30u);
            // 0xFC00 is -0x400, the draw offset that creation stores at +12, and amounts to 16
            // after the shift.
            EXPECT_EQ(head.word[2], ((x + 0xFC00) & 0xFFFF) >> 6);
            EXPECT_EQ(head.word[3], ((y + 0xFC00) & 0xFFFF) >> 6);
            // The history: shifted on even frames, the head's place in front.
            const uint32_t head_xy = x << 16 | y;
            const bool even = ((p - 1) & 1) == 0;
            if (p == 1) {
                // A new history has no past, so its four places start with the head's.
                for (int i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r32(rec(0) + 48 + 4 * (uint32_t)i), head_xy);
            } else if (even) {
                EXPECT_EQ(vxm_rig_r32(rec(0) + 48), head_xy);
                // An older place takes over its neighbour's former value, and the oldest value
                // drops out.
                EXPECT_EQ(vxm_rig_r32(rec(0) + 52), history_before[0]);
                EXPECT_EQ(vxm_rig_r32(rec(0) + 60), history_before[2]);
            } else {
                for (int i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r32(rec(0) + 48 + 4 * (uint32_t)i), history_before[i]);
            }
            if (p == 1) {
                // Afterimages: head code 0x427E + 0x4F6 = 0x4774 shows as 0x4794, then 0x4790.
                EXPECT_EQ(vxm_rig_sprite(0, 0).word[1], 0x4794u);
                EXPECT_EQ(vxm_rig_sprite(0, 1).word[1], 0x4790u);
                EXPECT_EQ(vxm_rig_sprite(0, 2).word[1], 0x42DAu);   // the offset sprite
                // 0x300 on both axes, 12 after the shift, measured from the head's place without
                // its draw offset.
                EXPECT_EQ(vxm_rig_sprite(0, 2).word[2], ((x + 0x300) & 0xFFFF) >> 6);
                EXPECT_EQ(vxm_rig_sprite(0, 2).word[3], ((y + 0x300) & 0xFFFF) >> 6);
            }
        }
        // The next pass flies its head from where the anchor stood at the end of this one, so the
        // head trails a moving parent by a pass.
        anchor_before = anchor;
    }
    // Corner codes: cycling 0x42DE-0x42E1 while converging and blinking, left as the
    // blinking phase left them in 162-163, then 0x4798-0x479B three passes each.
    EXPECT_EQ(corner_codes[86], 0x42DEu);
    EXPECT_EQ(corner_codes[87], 0x42DFu);
    // 0x42DE lasts a single pass at first, then the codes change every two: 87 and 88 show 0x42DF,
    // and 161 shows 0x42E0.
    for (int p = 86; p <= 161; ++p) EXPECT_EQ(corner_codes[p], 0x42DEu + (uint32_t)(((p - 85) / 2) % 4)) << p;
    EXPECT_EQ(corner_codes[162], corner_codes[161]);
    EXPECT_EQ(corner_codes[163], corner_codes[161]);
    for (int p = 164; p <= 175; ++p) EXPECT_EQ(corner_codes[p], 0x4798u + (uint32_t)((p - 164) / 3)) << p;
}

TEST(TrailLife, CornerSpritesConvergeAlongTheDiagonalsAndStandRoundTheHeadAtTheEnd) {
    // Converging, radius 232 - 8 = 224: the pair (0x1230, 0xF8C0) halved is D3 = 0x918,
    // D4 = 0xFFFFFC60; directions 40, 56, 8, 24 lie in the octants 5, 7, 1 and 3.
    arrange();
    vxm_rig_w16(rec(0), 0x9000);                               // arrived, converging
    vxm_rig_w32(rec(0) + 16, kParent);
    vxm_rig_w32(rec(0) + 22, 0);
    vxm_rig_w32(rec(0) + 36, 0x42DEE800);
    vxm_rig_w16(rec(0) + 40, 1);
    vxm_rig_w8(rec(0) + 30, 2);
    vxm_rig_w32(kParent + 6, 0x40002000);
    ASSERT_EQ(update(), 5);
    struct Corner {
        uint16_t attr, x, y;
    };
    // A coordinate is corner offset plus anchor plus 0x200 or 0xFA00, which is -0x600. For the
    // first corner's x, 0x03A0 + 0x4000 + 0x200 = 0x45A0 gives 0x116. The mask drops the carry out
    // of 16 bits: its y sums to 0x118E8, shifts to 0x463 and is cut to 0x63.
    const Corner converging[4] = {
        {0x1B38, (0x03A0 + 0x4000 + 0x200) >> 6, (0xF6E8 + 0x2000 + 0x200) >> 6 & 0x3FF},   // (-D4, -D3)
        {0x1B30, (0x0918 + 0x4000 + 0xFA00) >> 6 & 0x3FF, (0x03A0 + 0x2000 + 0x200) >> 6},   // (D3, -D4)
        {0x1B34, (0xFC60 + 0x4000 + 0xFA00) >> 6 & 0x3FF, (0x0918 + 0x2000 + 0xFA00) >> 6 & 0x3FF},   // (D4, D3)
        {0x1B3C, (0xF6E8 + 0x4000 + 0x200) >> 6 & 0x3FF, (0xFC60 + 0x2000 + 0xFA00) >> 6 & 0x3FF},   // (-D3, D4)
    };
    for (int k = 0; k < 4; ++k) {
        const VxmRigSprite s = vxm_rig_sprite(0, 1 + k);
        EXPECT_EQ(s.word[0], converging[k].attr) << k;
        EXPECT_EQ(s.word[1], 0x42DEu) << k;
        EXPECT_EQ(s.word[2], converging[k].x) << k;
        EXPECT_EQ(s.word[3], converging[k].y) << k;
        EXPECT_EQ(s.word[4], 0x0101u) << k;
    }
    // The radius byte has gone from 232 to 224, 8 less for one converging pass.
    EXPECT_EQ(vxm_rig_r8(rec(0) + 38), 0xE0u);
    // Final: the corners stand at fixed offsets round the anchor.
    arrange();
    vxm_rig_w16(rec(0), 0x9300);
    vxm_rig_w32(rec(0) + 16, kParent);
    vxm_rig_w32(rec(0) + 22, 0);
    vxm_rig_w16(rec(0) + 4, 0x42CA);
    vxm_rig_w16(rec(0) + 30, 0x0201);                          // no step this pass
    vxm_rig_w16(rec(0) + 36, 0x4798);
    vxm_rig_w32(kParent + 6, 0x40002000);
    ASSERT_EQ(update(), 5);
    // The anchor lies at 0x100, 0x80 after the shift, and a corner stands 8 beyond or 24 before it
    // on either axis: 0x4200 gives 0x108, 0x3A00 gives 0xE8. These are the converging sums with a
    // corner offset of zero.
    const Corner standing[4] = {
        {0x1B38, 0x4200 >> 6, 0x2200 >> 6}, {0x1B30, 0x3A00 >> 6, 0x2200 >> 6},
        {0x1B34, 0x3A00 >> 6, 0x1A00 >> 6}, {0x1B3C, 0x4200 >> 6, 0x1A00 >> 6},
    };
    for (int k = 0; k < 4; ++k) {
        const VxmRigSprite s = vxm_rig_sprite(0, 1 + k);
        EXPECT_EQ(s.word[0], standing[k].attr) << k;
        EXPECT_EQ(s.word[1], 0x4798u) << k;
        EXPECT_EQ(s.word[2], standing[k].x) << k;
        EXPECT_EQ(s.word[3], standing[k].y) << k;
    }
    EXPECT_EQ(vxm_rig_sprite(0, 0).word[1], 0x42CAu);          // the head first
}

TEST(TrailDispatch, TheTwelveEntriesHaveCasesAndTwoInnerAddressesNone) {
    for (uint32_t pc : {0x0507E2u, 0x0507FEu, 0x0508BCu, 0x050C52u, 0x050C90u, 0x050C92u, 0x050C94u, 0x050C96u,
                        0x050C98u, 0x050C9Au, 0x050C9Cu, 0x050C9Eu}) {
        SCOPED_TRACE(pc);
        arrange(0, 0);
        // One set of inputs serves the different routines: the step takes its record from A6, and
        // the corner offset takes radius and direction from D3 and D6.
        CPU.a[6] = rec(0);
        vxm_rig_w16(rec(0), 0x9300);                           // a final-phase record for the step
        vxm_rig_w32(rec(0) + 16, kParent);
        CPU.d[3] = 0;
        CPU.d[6] = 0;
        EXPECT_EQ(vxm_rig_call(pc), 0);
    }
    // The first address lies two bytes into the update pass, the second inside the corner routine.
    // A call to either has to stop as untraced instead of running from the middle.
    for (uint32_t pc : {0x050800u, 0x050C7Cu}) {
        SCOPED_TRACE(pc);
        arrange();
        EXPECT_EQ(vxm_rig_call(pc), VXM_STOP_UNTRACED);
    }
}
