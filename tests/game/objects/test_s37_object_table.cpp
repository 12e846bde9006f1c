// The object table: the spawn into the first free record (block copy, type long, the
// kind's init at once, D2/D3/A6 kept) and the per-frame pass (view move, then the kind's
// update, free records passed over). The kinds' routines are fakes at addresses of the
// test's own, entered through the dispatcher as the table's JSRs enter them.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPAWN = 0x03622A, UPDATE = 0x036280;
constexpr uint32_t TABLE_END = 0x106836;
constexpr uint32_t kInit = 0x070000, kUpdate = 0x070100;
constexpr uint32_t kKind = 0x93, kOtherKind = 0x95;
constexpr uint32_t kOtherInit = 0x070200, kOtherUpdate = 0x070300;

uint32_t record(int n) { return w_object_table + 64 * (uint32_t)n; }

struct Seen {
    uint32_t address;
    uint32_t d[8], a[8];
    uint32_t pushed;   // the return address on the 68000 stack
    uint16_t y;        // the record's y word at entry
};
std::vector<Seen> seen;
bool init_takes = true;   // the fake init sets bit 15 of the record's status

void note(uint32_t address) {
    Seen s{};
    s.address = address;
    for (int i = 0; i < 8; ++i) { s.d[i] = CPU.d[i]; s.a[i] = CPU.a[i]; }
    s.pushed = vxm_bus_read32(CPU.a[7]);
    s.y = (uint16_t)vxm_bus_read16(CPU.a[6] + 8);
    seen.push_back(s);
}
// An init and an update that change every register the table may not rely on.
void clobber() {
    CPU.d[0] = CPU.d[1] = CPU.d[3] = 0xDEADBEEF;
    CPU.a[0] = CPU.a[1] = 0xDEADBEEF;
}
void fake_init() {
    note(kInit);
    if (init_takes) vxm_bus_write16(CPU.a[6], 0x8000 | kKind);
    CPU.d[2] = 0xDEADBEEF;
    CPU.a[6] = 0xDEADBEEF;
    clobber();
    vxm_rts_op();
}
void fake_other_init() { note(kOtherInit); vxm_rts_op(); }
void fake_update() { note(kUpdate); clobber(); vxm_rts_op(); }
void fake_other_update() { note(kOtherUpdate); clobber(); vxm_rts_op(); }

// The table with every record free (status 0) over a pattern, the two kinds' entries and
// a spawn block of distinct bytes.
void arrange() {
    vxm_rig_reset();
    seen.clear();
    init_takes = true;
    vxm_test_rom_poke32(ObjectTypeTable + 8 * kKind, kInit);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * kKind + 4, kUpdate);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * kOtherKind, kOtherInit);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * kOtherKind + 4, kOtherUpdate);
    vxm_test_override(kInit, fake_init);
    vxm_test_override(kUpdate, fake_update);
    vxm_test_override(kOtherInit, fake_other_init);
    vxm_test_override(kOtherUpdate, fake_other_update);
    for (int n = 0; n < 60; ++n) {
        for (uint32_t off = 0; off < 64; off += 2) vxm_rig_w16(record(n) + off, 0x5A00 | off);
        vxm_rig_w16(record(n), 0);
    }
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xC0 + i);
    vxm_rig_w16(w_view_y_delta, 0x0010);
    CPU.a[5] = 0x100002 + 64 * 20;
    CPU.a[6] = 0x104AF6;
    CPU.d[2] = 0x12345678;
    CPU.d[3] = kKind << 16 | 1;
}

}  // namespace

// 60 records in use: nothing written, no init; MOVEQ 4 + LEA 12, then per record TST 8,
// BPL 8 and LEA 8, DBRA 10 x 59 + 14, RTS 16; 59 check points at the DBRA.
TEST(ObjtabSpawn, AFullTableDropsTheObject) {
    arrange();
    for (int n = 0; n < 60; ++n) vxm_rig_w16(record(n), 0x8000);
    std::vector<uint16_t> before;
    for (uint32_t a = record(0); a < TABLE_END; a += 2) before.push_back((uint16_t)vxm_rig_r16(a));
    vxm_rig_trace_check_points();
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_EQ(CPU.cycles - c0, 16u + 60 * 24 + 59 * 10 + 14 + 16);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(59, 0x03623A));
    EXPECT_TRUE(seen.empty());
    std::vector<uint16_t> after;
    for (uint32_t a = record(0); a < TABLE_END; a += 2) after.push_back((uint16_t)vxm_rig_r16(a));
    EXPECT_EQ(after, before);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(CPU.a[0], TABLE_END);
    EXPECT_EQ(CPU.d[2], 0x12345678u);
    EXPECT_EQ(CPU.d[3], kKind << 16 | 1);
    EXPECT_EQ(CPU.a[6], 0x104AF6u);
}

// The first record with bit 15 clear (0x7FFF too) takes the object: position, block,
// type long; the kind's init runs at once with the record, and D2, D3 and A6 come back.
TEST(ObjtabSpawn, TakesTheFirstFreeRecordAndRunsTheInit) {
    arrange();
    for (int n = 0; n < 3; ++n) vxm_rig_w16(record(n), 0x8001);
    vxm_rig_w16(record(3), 0x7FFF);
    const uint32_t r = record(3);
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    ASSERT_EQ(seen.size(), 1u);
    const Seen& s = seen[0];
    EXPECT_EQ(s.address, kInit);
    EXPECT_EQ(s.a[6], r);
    EXPECT_EQ(s.a[5], 0x100002u + 64 * 20);
    EXPECT_EQ(s.a[0], (uint32_t)ObjectTypeTable);
    EXPECT_EQ(s.a[1], kInit);
    EXPECT_EQ(s.d[0] & 0xFFFF, 56u);
    EXPECT_EQ(s.d[2], 0x12345678u);
    EXPECT_EQ(s.pushed, 0x03627Au);
    EXPECT_EQ(vxm_rig_r16(r), 0x8000u | kKind);   // written by the init only
    EXPECT_EQ(vxm_rig_r32(r + 2), 0x5A025A04u);
    EXPECT_EQ(vxm_rig_r32(r + 6), 0x12345678u);
    EXPECT_EQ(vxm_rig_r16(r + 10), 0x5A0Au);
    EXPECT_EQ(vxm_rig_r32(r + 12), 0x5A0C5A0Eu);
    for (uint32_t i = 0; i < 44; ++i) EXPECT_EQ(vxm_rig_r8(r + 16 + i), 0xC0 + i) << i;
    EXPECT_EQ(vxm_rig_r16(r + 60), kKind);
    EXPECT_EQ(vxm_rig_r16(r + 62), 1u);
    EXPECT_EQ(vxm_rig_r16(record(4)), 0u);
    for (uint32_t i = 0; i < 44; ++i) EXPECT_EQ(vxm_rig_r8(w_spawn_params + i), 0xC0 + i) << i;
    EXPECT_EQ(CPU.d[2], 0x12345678u);
    EXPECT_EQ(CPU.d[3], kKind << 16 | 1);
    EXPECT_EQ(CPU.a[6], 0x104AF6u);
    // Search 16 + 3 x (24 + 10) + TST 8 + BPL 10; MOVEM 32, MOVEA 4, ADDQ 8, MOVE.L 12,
    // ADDQ 8, LEA 12, 11 x MOVE.L 20, MOVE.L 12, SWAP 4, LSL 12, LEA 12, MOVEA.L 18,
    // JSR 16; MOVEM 36, RTS 16. The fake init costs its RTS.
    EXPECT_EQ(CPU.cycles - c0, 16u + 3 * 34 + 18 + 32 + 4 + 8 + 12 + 8 + 12 + 220 + 12 + 4 + 12 + 12 + 18 + 16 +
                                   16 + 36 + 16);
}

// The kind word picks entry 8 x kind; two spawns with one byte of the block changed
// between them differ only in that byte; an init that leaves bit 15 clear leaves the
// record free for the next spawn.
TEST(ObjtabSpawn, KindsBlocksAndAnInitThatDoesNotTake) {
    arrange();
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    vxm_rig_w8(w_spawn_params + 7, 0x11);
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    for (uint32_t off = 0; off < 64; ++off) {
        if (off != 16 + 7) {
            EXPECT_EQ(vxm_rig_r8(record(0) + off), vxm_rig_r8(record(1) + off)) << off;
        }
    }
    EXPECT_EQ(vxm_rig_r8(record(0) + 23), 0xC7u);
    EXPECT_EQ(vxm_rig_r8(record(1) + 23), 0x11u);
    CPU.d[3] = kOtherKind << 16;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);   // the other init sets no status
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].address, kOtherInit);
    EXPECT_EQ(seen[2].a[6], record(2));
    EXPECT_EQ(vxm_rig_r16(record(2) + 60), kOtherKind);
    EXPECT_EQ(vxm_rig_r16(record(2) + 62), 0u);
    CPU.d[3] = kKind << 16;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_EQ(seen[3].a[6], record(2));
    EXPECT_EQ(seen[1].d[0] & 0xFFFF, 58u);
}

// The pass: records in use move with the view, then run their kind's update with
// A6 = the record, D7.w = 59 - n, D0.w = kind x 8, return 0x362A8; free records are
// neither moved nor run. 59 check points at the DBRA.
TEST(ObjtabUpdate, RunsEveryRecordInUseAfterTheViewMove) {
    struct Case {
        uint16_t delta;
    };
    for (const Case c : {Case{0x0010}, Case{0x0000}, Case{0xFFF0}}) {
        SCOPED_TRACE(c.delta);
        arrange();
        vxm_rig_w16(w_view_y_delta, c.delta);
        const int used[] = {0, 5, 59};
        for (int n : used) {
            vxm_rig_w16(record(n), 0x8000 | (uint32_t)n);
            vxm_rig_w16(record(n) + 60, n == 5 ? kOtherKind : kKind);
            vxm_rig_w16(record(n) + 8, 0x1000 + n);
        }
        vxm_rig_w16(record(7), 0x7FFF);
        vxm_rig_trace_check_points();
        ASSERT_EQ(vxm_rig_call(UPDATE), 0);
        EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(59, 0x0362AC));
        ASSERT_EQ(seen.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const int n = used[i];
            SCOPED_TRACE(n);
            const Seen& s = seen[i];
            EXPECT_EQ(s.address, n == 5 ? kOtherUpdate : kUpdate);
            EXPECT_EQ(s.a[6], record(n));
            EXPECT_EQ(s.d[7] & 0xFFFF, 59u - n);
            EXPECT_EQ(s.d[0] & 0xFFFF, 8 * (n == 5 ? kOtherKind : kKind));
            EXPECT_EQ(s.a[0], (uint32_t)ObjectTypeTable);
            EXPECT_EQ(s.pushed, 0x0362A8u);
            EXPECT_EQ(s.y, (uint16_t)(0x1000 + n - c.delta));
            EXPECT_EQ(vxm_rig_r16(record(n) + 8), (uint16_t)(0x1000 + n - c.delta));
        }
        EXPECT_EQ(vxm_rig_r16(record(7) + 8), 0x5A08u);
        EXPECT_EQ(vxm_rig_r16(record(6) + 8), 0x5A08u);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.a[6], TABLE_END);
    }
}

// MOVEQ 4, LEA 12; a free record TST 8, BPL 10, LEA 8; one in use TST 8, BPL 8, MOVE.W 16,
// SUB.W 16, MOVE.W 12, LSL 12, LEA 12, MOVEA.L 18, JSR 16 (the fake's RTS 16), LEA 8;
// DBRA 10 x 59 + 14; RTS 16.
TEST(ObjtabUpdate, CyclesOfThePass) {
    arrange();
    vxm_rig_w16(record(10), 0x8000);
    vxm_rig_w16(record(10) + 60, kKind);
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    EXPECT_EQ(CPU.cycles - c0, 16u + 59 * 26 + (8 + 8 + 16 + 16 + 12 + 12 + 12 + 18 + 16 + 16 + 8) + 590 + 14 + 16);
}

TEST(ObjectTable, BothEntriesHaveDispatchCases) {
    EXPECT_NE(vxm_routine_lookup(SPAWN), nullptr);
    EXPECT_NE(vxm_routine_lookup(UPDATE), nullptr);
}
