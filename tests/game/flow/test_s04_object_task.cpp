// The generic object task: the first run (cells, target, init and the ground object's
// move into screen space), the later passes (view compensation, then the kind's update)
// and the common end. The kinds' routines are fakes at addresses of the test's own.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Runs the object task on records and cells laid out by hand, with fake init and update routines
// that note the registers they were entered with. arrange must come first: it empties the notes,
// writes the type table entries, puts the fakes in place and fills the cells and the record. A
// test then adjusts single fields and either runs a pass over its slot or calls the common end
// directly. The notes in `seen` show which routine ran and with what; memory shows what the task
// did around it.
constexpr uint32_t kTypeTable = 0x015A8A;
// Pool a has 80 cells of 32 bytes, 0xA00 in all, so it ends exactly where pool b starts. Pool b's
// 34 cells end at 0x105936, the limit used by the loops over both pools.
constexpr uint32_t kPoolA = 0x104AF6, kPoolB = 0x1054F6;
// The init block starts with a word, the number of cells less one; the init code follows it, hence
// the 2 bytes between the addresses.
constexpr uint32_t kInitBlock = 0x070000, kInit = 0x070002;
constexpr uint32_t kUpdate = 0x070100, kOtherUpdate = 0x070200;
constexpr uint32_t kKind = 0x23, kOtherKind = 0x24;
constexpr uint32_t kViewY = 0x10E85A, kViewYDelta = 0x10E85C;
constexpr uint32_t kP1 = 0x102C8C, kP2 = 0x102CCC;

uint32_t record(int slot) { return 0x100002 + 64 * (uint32_t)slot; }
uint32_t cell(uint32_t pool, int n) { return pool + 32 * (uint32_t)n; }

struct Seen {
    int calls;
    uint32_t address;
    uint32_t d[8], a[8];
    uint32_t pushed;   // the return address on the 68000 stack
};
std::vector<Seen> seen;
bool init_ends = false;

void note(uint32_t address) {
    Seen s{};
    s.calls = (int)seen.size() + 1;
    s.address = address;
    for (int i = 0; i < 8; ++i) { s.d[i] = CPU.d[i]; s.a[i] = CPU.a[i]; }
    // Has to be read before the fake does its RTS, which takes this address off the stack.
    s.pushed = vxm_bus_read32(CPU.a[7]);
    seen.push_back(s);
}
// The init gives the first part its y, 0x5000, and may end the object itself.
void fake_init() {
    note(kInit);
    // Written through A6, so the value reaches the first part only if the task has already loaded
    // its cell address there.
    vxm_bus_write16(CPU.a[6] + 8, 0x5000);
    if (init_ends) vxm_bus_write16(CPU.a[5], 0);
    vxm_rts_op();
}
void fake_update() { note(kUpdate); vxm_rts_op(); }
void fake_other_update() { note(kOtherUpdate); vxm_rts_op(); }

// Slot `slot` started with the kind and flags; pool a's first cell taken; player 1 only.
void arrange(int slot, uint32_t kind, uint32_t flags, uint32_t cells_m1 = 2) {
    vxm_rig_reset();
    seen.clear();
    init_ends = false;
    vxm_test_rom_poke32(kTypeTable + 8 * kKind, kInitBlock);
    vxm_test_rom_poke32(kTypeTable + 8 * kKind + 4, kUpdate);
    // The other kind gets an update address but no init block: the test changes to it only after
    // the first run, when the init is no longer used.
    vxm_test_rom_poke32(kTypeTable + 8 * kOtherKind + 4, kOtherUpdate);
    vxm_test_rom_poke16(kInitBlock, cells_m1);
    vxm_test_override(kInit, fake_init);
    vxm_test_override(kUpdate, fake_update);
    vxm_test_override(kOtherUpdate, fake_other_update);
    for (uint32_t a = kPoolA; a < 0x105936; a += 2) vxm_rig_w16(a, 0x0011);
    for (int n = 1; n < 114; ++n) vxm_rig_w8(cell(kPoolA, n), 0);
    // With cell 0 taken, the first free run starts at cell 1, so a task that just took the pool's
    // start would be noticed.
    vxm_rig_w8(cell(kPoolA, 0), 0x80);
    const uint32_t r = record(slot);
    // Each word holds 0x7770 plus its offset, so an untouched field can be recognised: +6 and +8
    // read together as 0x77767778.
    for (uint32_t off = 2; off < 64; off += 2) vxm_rig_w16(r + off, 0x7770 + off);
    vxm_rig_w16(r, 0x8000 | (uint32_t)slot);
    // Bit 0 of byte +2 marks the first run as done; clear, it sends the next pass through the
    // init.
    vxm_rig_w16(r + 2, 0);
    vxm_rig_w8(r + 12, kind);
    vxm_rig_w8(r + 13, flags);
    vxm_rig_w16(kP1, 0x8000);
    vxm_rig_w16(kP2, 0x0000);
    vxm_rig_w16(kViewY, 0x0100);
    vxm_rig_w16(kViewYDelta, 0x0010);
}

}  // namespace

TEST(ObjTask, FirstRunTakesCellsAndTargetAndRunsTheInitOnly) {
    struct Case {
        const char* what;
        int slot;
        uint32_t flags;
        bool ends;
        uint32_t target;   // player 1 only is present
        uint32_t a0;
        uint32_t y;        // of the first part after the run
    };
    // Only a ground object that can move and is still alive after its init has the view position
    // taken off: 0x5000 - 0x0100 = 0x4F00. Bit 6, or bit 2, keeps y as the init wrote it. In odd
    // slot 9 player 2 is tried first and is absent, so the target becomes 0 while A0 still points
    // to player 2's record.
    const Case cases[] = {
        {"a ground object moves to the screen", 8, 0x01, false, 0, kP1, 0x4F00},
        {"not a ground object", 8, 0x00, false, 0, kP1, 0x5000},
        {"ground but fixed (bit 6)", 9, 0x41, false, 0, kP2, 0x5000},
        {"ground in pool a with bit 2", 9, 0x05, false, 0, kP2, 0x5000},
        {"ground, ended by its init", 8, 0x01, true, 0, kP1, 0x5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.slot, kKind, c.flags);
        init_ends = c.ends;
        const uint32_t r = record(c.slot);
        ASSERT_EQ(vxm_rig_pass({c.slot}), 0);
        ASSERT_EQ(seen.size(), 1u);   // the init, no update
        const Seen& s = seen[0];
        EXPECT_EQ(s.address, kInit);
        EXPECT_EQ(s.a[5], r);
        EXPECT_EQ(s.a[6], cell(kPoolA, 1));
        EXPECT_EQ(s.a[1], kInit);
        EXPECT_EQ(s.a[0], c.a0);
        EXPECT_EQ(s.d[0], c.target);
        EXPECT_EQ(s.d[7], 8 * kKind);
        // What the record held when the init ran.
        EXPECT_EQ(vxm_rig_r8(r + 2) & 1, 1u);
        // The count is stored less one: 2 stands for the three cells 1 to 3 that are marked 0x8000
        // below.
        EXPECT_EQ(vxm_rig_r8(r + 4), 2u);
        EXPECT_EQ(vxm_rig_r8(r + 5), c.target);
        EXPECT_EQ(vxm_rig_r32(r + 6), cell(kPoolA, 1));
        EXPECT_EQ(vxm_rig_r16(r + 10), 0x777Au);
        EXPECT_EQ(vxm_rig_r16(r + 62), 0u);
        EXPECT_EQ(vxm_rig_r16(r), c.ends ? 0u : 0x8000u | (uint32_t)c.slot);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(vxm_rig_r16(cell(kPoolA, n)), 0x8000u) << n;
        EXPECT_EQ(vxm_rig_r16(cell(kPoolA, 4)), 0x0011u);
        EXPECT_EQ(vxm_rig_r16(cell(kPoolA, 1) + 8), c.y);
    }
}

TEST(ObjTask, FirstRunWithoutKindOrCellsEndsTheTask) {
    struct Case {
        const char* what;
        uint32_t kind, flags;
        bool pool_full;
        std::vector<uint32_t> points;
    };
    // The two failures stop at different points. Kind 0 ends before the cell count is stored, so
    // +4 keeps its fill 0x77; with pool b full, +4 already holds 0 when the search fails. In both,
    // the cell pointer and the target are never written.
    const Case cases[] = {
        {"kind 0", 0, 0x00, false, {0x048AE0, 0x048A84}},
        {"no run in pool b", kKind, 0x80, true, {0x048AE0, 0x048A66, 0x048A9A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(8, c.kind, c.flags, 0);
        if (c.pool_full) {
            // Any value but 0 in byte +0 makes a cell unavailable, so 0x01 fills the pool as well
            // as 0x80 would.
            for (int n = 0; n < 34; ++n) vxm_rig_w8(cell(kPoolB, n), 0x01);
        }
        const uint32_t r = record(8);
        std::vector<uint16_t> pools;
        for (uint32_t a = kPoolA; a < 0x105936; a += 2) pools.push_back((uint16_t)vxm_rig_r16(a));
        vxm_rig_trace_check_points();
        ASSERT_EQ(vxm_rig_pass({8}), 0);
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(vxm_rig_r16(r), 0u);
        EXPECT_EQ(vxm_rig_r8(r + 2) & 1, 1u);
        EXPECT_EQ(vxm_rig_r8(r + 4), c.pool_full ? 0u : 0x77u);
        EXPECT_EQ(vxm_rig_r8(r + 5), 0x74u);   // no target chosen
        EXPECT_EQ(vxm_rig_r32(r + 6), 0x77767778u);
        std::vector<uint16_t> after;
        for (uint32_t a = kPoolA; a < 0x105936; a += 2) after.push_back((uint16_t)vxm_rig_r16(a));
        EXPECT_EQ(after, pools);
        // The scan's repeats over a full pool b: 34 check points at its one loop branch.
        std::vector<uint32_t> want{c.points.front()};
        if (c.pool_full) want.insert(want.end(), 34, 0x048A66);
        want.push_back(c.points.back());
        EXPECT_EQ(vxm_rig_check_points(), want);
    }
}

TEST(ObjTask, LaterPassesFollowTheViewThenRunTheKindsUpdate) {
    struct Case {
        const char* what;
        uint32_t flags;
        uint32_t y;
    };
    // The change of the view is taken off y, 0x3000 - 0x0010 = 0x2FF0, unless bit 6 or bit 2 is
    // set. Bit 0 makes no difference here, unlike in the first run.
    const Case cases[] = {
        {"plain", 0x00, 0x2FF0},
        {"ground objects too", 0x01, 0x2FF0},
        {"bit 6: fixed", 0x40, 0x3000},
        {"bit 2: fixed", 0x84, 0x3000},
        {"bit 7 alone moves", 0x80, 0x2FF0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(11, kKind, c.flags);
        const uint32_t r = record(11);
        // Marks the first run as done, so the pass takes the later path. That path allocates
        // nothing, which is why the cell pointer is set by hand.
        vxm_rig_w8(r + 2, 0x01);
        vxm_rig_w32(r + 6, cell(kPoolB, 2));
        vxm_rig_w16(cell(kPoolB, 2) + 8, 0x3000);
        // The second part gets the same y to show that the task moves the first part only.
        vxm_rig_w16(cell(kPoolB, 3) + 8, 0x3000);
        ASSERT_EQ(vxm_rig_pass({11}), 0);
        ASSERT_EQ(seen.size(), 1u);
        const Seen& s = seen[0];
        EXPECT_EQ(s.address, kUpdate);
        EXPECT_EQ(s.a[5], r);
        EXPECT_EQ(s.a[6], cell(kPoolB, 2));
        EXPECT_EQ(s.a[0], kTypeTable);
        EXPECT_EQ(s.a[1], kUpdate);
        EXPECT_EQ(s.d[0], 8 * kKind);
        EXPECT_EQ(s.pushed, 0x000ACCu);   // its RTS goes back to the main loop
        EXPECT_EQ(vxm_rig_r16(cell(kPoolB, 2) + 8), c.y);
        EXPECT_EQ(vxm_rig_r16(cell(kPoolB, 3) + 8), 0x3000u);
    }
}

TEST(ObjTask, TheKindByteIsReadAgainEveryPass) {
    arrange(12, kKind, 0x00);
    const uint32_t r = record(12);
    ASSERT_EQ(vxm_rig_pass({12}), 0);
    ASSERT_EQ(vxm_rig_pass({12}), 0);
    // The update is looked up from this byte in every pass, so the change takes effect at once and
    // without a new init.
    vxm_rig_w8(r + 12, kOtherKind);
    ASSERT_EQ(vxm_rig_pass({12}), 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].address, kInit);
    EXPECT_EQ(seen[1].address, kUpdate);
    EXPECT_EQ(seen[2].address, kOtherUpdate);
    EXPECT_EQ(seen[2].d[0], 8 * kOtherKind);
    // The first run made y 0x5000 (no ground object); two passes of 0x10 each.
    EXPECT_EQ(vxm_rig_r16(cell(kPoolA, 1) + 8), 0x4FE0u);
}

// Cycles: 16 + 4 + 4 + 12 to set up, 26 per released cell and 30 for the last, 12 for the
// CLR and 16 for the RTS. Both entries run the whole end.
TEST(ObjTaskEnd, ReleasesEveryCellAndClearsTheStatus) {
    for (uint32_t entry : {0x048B0Cu, 0x048B1Eu}) {
        SCOPED_TRACE(entry);
        arrange(20, kKind, 0x00);
        const uint32_t r = record(20);
        vxm_rig_w32(r + 6, cell(kPoolA, 10));
        vxm_rig_w8(r + 4, 2);
        // Cells 9 and 13 lie just outside the run of 10 to 12 and must keep their words, which
        // checks both ends of the loop.
        for (int n = 9; n <= 13; ++n) vxm_rig_w16(cell(kPoolA, n), 0xC35A);
        CPU.a[5] = r;
        CPU.d[0] = CPU.d[1] = 0xFFFFFFFF;
        vxm_rig_trace_check_points();
        ASSERT_EQ(vxm_rig_call(entry), 0);
        EXPECT_EQ(vxm_rig_r16(cell(kPoolA, 9)), 0xC35Au);
        // Only byte +0 changes, to 0x01, and the low byte 0x5A stays. A released cell is therefore
        // not yet free: free means 0 in that byte.
        for (int n = 10; n <= 12; ++n) EXPECT_EQ(vxm_rig_r16(cell(kPoolA, n)), 0x015Au) << n;
        EXPECT_EQ(vxm_rig_r16(cell(kPoolA, 13)), 0xC35Au);
        EXPECT_EQ(vxm_rig_r16(r), 0u);
        EXPECT_EQ(CPU.d[0], 1u);
        EXPECT_EQ(CPU.d[1], 0x0000FFFFu);
        EXPECT_EQ(CPU.a[6], cell(kPoolA, 13));
        // Three cells need two repeats of the loop, one check point each.
        EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x048B1E, 0x048B1E}));
        EXPECT_EQ(CPU.cycles, 36u + 26 * 2 + 30 + 12 + 16);
    }
}
