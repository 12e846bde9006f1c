// The task slot library: starts in slot groups of several sizes and occupations, the
// block copy, suspension and resumption of a group, and ending tasks by slot or status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// The task table's group byte of a slot; the high byte of the word is set too, to show
// that only the low byte counts.
void set_group(int slot, uint32_t further_slots) {
    vxm_test_rom_poke16(TaskClassTable + 8 * (uint32_t)slot + 6, 0xA500 | further_slots);
}

// Every record byte gets a value of its own, so a stray write shows.
void fill_records() {
    for (uint32_t a = w_task_records; a < w_task_records + 61 * 64; ++a)
        vxm_rig_w8(a, (a * 7 + 3) & 0xFF);
    for (int slot = 0; slot < 61; ++slot) vxm_rig_w16(record(slot), 0);
}

std::vector<uint8_t> snapshot(uint32_t from, uint32_t size) {
    std::vector<uint8_t> bytes(size);
    for (uint32_t i = 0; i < size; ++i) bytes[i] = (uint8_t)vxm_rig_r8(from + i);
    return bytes;
}

void set_args() {
    CPU.d[0] = 0xFFFF0000;   // the slot goes in below
    CPU.d[1] = 0x11223344;
    CPU.d[2] = 0x55667788;
    CPU.d[3] = 0x99AABBCC;
    CPU.d[4] = 0x4D4D0000;
    CPU.d[5] = 0x5E5E0000;
}

}  // namespace

// Cycles, from the instruction times: 92 to set up the scan, 38 per busy record passed,
// 98 to write the header and return at a free one; a full group ends with 42 for its
// last record and 36 for the carry and the return.
TEST(TaskStart, TakesTheLowestFreeSlotOfItsGroup) {
    struct Case {
        const char* what;
        int first;
        uint32_t further;
        std::vector<uint32_t> statuses;   // of the group's records and the one after it
        int taken;                        // slot, or -1 for a full group
    };
    const Case cases[] = {
        {"all free: the first slot", 5, 3, {0, 0, 0, 0, 0}, 5},
        {"first busy, the rest free", 5, 3, {0x8005, 0, 0, 0, 0}, 6},
        {"only bit 15 counts as busy", 5, 3, {0x8005, 0xBFFF, 0x3FFF, 0, 0}, 7},
        {"suspended but free", 5, 3, {0x8005, 0x8006, 0x4007, 0, 0}, 7},
        {"the last slot of the group", 5, 3, {0x8005, 0x8006, 0x8007, 0x0008, 0}, 8},
        {"full", 5, 3, {0x8005, 0x8006, 0x8007, 0xC008, 0}, -1},
        {"a group of one, free", 20, 0, {0x0014, 0}, 20},
        {"a group of one tests one record", 20, 0, {0x8014, 0}, -1},
        {"slot 60 alone", 60, 0, {0}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_records();
        set_group(c.first, c.further);
        for (size_t i = 0; i < c.statuses.size(); ++i)
            if (c.first + (int)i < 61) vxm_rig_w16(record(c.first + (int)i), c.statuses[i]);
        const std::vector<uint8_t> before = snapshot(w_task_records, 61 * 64);
        set_args();
        CPU.d[0] |= (uint32_t)c.first;
        ASSERT_EQ(vxm_rig_call(0x058166), 0);

        EXPECT_EQ(CPU.d[0], 0xFFFF0000u | (uint32_t)c.first);
        EXPECT_EQ(CPU.d[1], 0x11223344u);
        EXPECT_EQ(CPU.d[2], 0x55667788u);
        EXPECT_EQ(CPU.d[3], 0x99AABBCCu);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        if (c.taken < 0) {
            EXPECT_EQ(CPU.flag_c, 1);
            EXPECT_EQ(snapshot(w_task_records, 61 * 64), before);
            const uint32_t after = (uint32_t)c.first + c.further + 1;
            EXPECT_EQ(CPU.d[4], 0x4D4D0000u | after);
            EXPECT_EQ(CPU.d[5], 0x5E5EFFFFu);
            EXPECT_EQ(CPU.a[0], record((int)after));
            EXPECT_EQ(CPU.cycles, 92u + 38 * c.further + 42 + 36);
            continue;
        }
        const uint32_t r = record(c.taken);
        const uint32_t passed = (uint32_t)(c.taken - c.first);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_n, 1);                       // from the last long written, D3
        EXPECT_EQ(vxm_rig_r16(r + TaskRecord.status), 0x8000u + (uint32_t)c.taken);
        EXPECT_EQ(vxm_rig_r8(r + TaskRecord.flags), 0u);
        EXPECT_EQ(vxm_rig_r8(r + TaskRecord.class_byte), 0u);
        EXPECT_EQ(vxm_rig_r32(r + TaskRecord.start_d1), 0x11223344u);
        EXPECT_EQ(vxm_rig_r32(r + TaskRecord.start_d2), 0x55667788u);
        EXPECT_EQ(vxm_rig_r32(r + TaskRecord.start_d3), 0x99AABBCCu);
        std::vector<uint8_t> expected = before;
        const std::vector<uint8_t> header = snapshot(r, 16);
        std::copy(header.begin(), header.end(), expected.begin() + (r - w_task_records));
        EXPECT_EQ(snapshot(w_task_records, 61 * 64), expected);   // +16..+63 and others kept
        EXPECT_EQ(CPU.a[0], r + 16);
        EXPECT_EQ(CPU.d[4], 0x4D4D8000u + (uint32_t)c.taken);
        EXPECT_EQ(CPU.d[5], 0x5E5E0000u | (c.further - passed));
        EXPECT_EQ(CPU.cycles, 92u + 38 * passed + 98);
        EXPECT_EQ(CPU.boundary_count, passed);          // the scan's back edges are check points
    }
}

TEST(TaskStart, NoArgsClearsTheArgumentsFirst) {
    vxm_rig_reset();
    fill_records();
    set_group(2, 1);
    vxm_rig_w16(record(2), 0x8002);
    set_args();
    CPU.d[0] = 2;
    ASSERT_EQ(vxm_rig_call(0x058160), 0);
    EXPECT_EQ(CPU.d[1] | CPU.d[2] | CPU.d[3], 0u);
    EXPECT_EQ(vxm_rig_r16(record(3)), 0x8003u);
    EXPECT_EQ(vxm_rig_r16(record(3) + 2), 0u);
    for (uint32_t off = 4; off < 16; off += 4) EXPECT_EQ(vxm_rig_r32(record(3) + off), 0u);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(CPU.flag_z, 1);
    EXPECT_EQ(CPU.cycles, 12u + 92 + 38 + 98);
}

TEST(TaskStart, WithBlockCopiesFortyBytesOfTheSpawnBlock) {
    vxm_rig_reset();
    fill_records();
    set_group(7, 47);
    vxm_rig_w16(record(7), 0x8007);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0x80 + i);
    const std::vector<uint8_t> block = snapshot(w_spawn_params, 44);
    const std::vector<uint8_t> tail = snapshot(record(8) + 56, 8);
    set_args();
    CPU.d[0] = 7;
    CPU.a[1] = 0x12345678;
    ASSERT_EQ(vxm_rig_call(0x0581A8), 0);

    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(CPU.flag_n, 1);   // the last long moved, 0xA4A5A6A7
    EXPECT_EQ(vxm_rig_r16(record(8)), 0x8008u);
    EXPECT_EQ(vxm_rig_r32(record(8) + 12), 0x99AABBCCu);
    const std::vector<uint8_t> copied(block.begin(), block.begin() + 40);
    EXPECT_EQ(snapshot(record(8) + 16, 40), copied);
    EXPECT_EQ(snapshot(record(8) + 56, 8), tail);
    EXPECT_EQ(snapshot(w_spawn_params, 44), block);
    EXPECT_EQ(CPU.a[0], record(8) + 56);
    EXPECT_EQ(CPU.a[1], w_spawn_params + 40);
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[3], 0x99AABBCCu);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(vxm_rig_r32(0x110000 - 8), 0x0581AAu);   // its inner call's return, below the rig's
    EXPECT_EQ(CPU.cycles, 18u + (92 + 38 + 98) + 8 + 12 + 10 * 20 + 16);
}

TEST(TaskStart, WithBlockOnAFullGroupWritesNothing) {
    vxm_rig_reset();
    fill_records();
    set_group(7, 1);
    vxm_rig_w16(record(7), 0x8007);
    vxm_rig_w16(record(8), 0x8008);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, i);
    const std::vector<uint8_t> before = snapshot(w_task_records, 61 * 64);
    const std::vector<uint8_t> block = snapshot(w_spawn_params, 44);
    set_args();
    CPU.d[0] = 7;
    CPU.a[1] = 0x12345678;
    ASSERT_EQ(vxm_rig_call(0x0581A8), 0);
    EXPECT_EQ(CPU.flag_c, 1);
    EXPECT_EQ(snapshot(w_task_records, 61 * 64), before);
    EXPECT_EQ(snapshot(w_spawn_params, 44), block);
    EXPECT_EQ(CPU.a[1], 0x12345678u);
    EXPECT_EQ(CPU.d[5] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(CPU.cycles, 18u + (92 + 38 + 42 + 36) + 10 + 16);
}

TEST(TaskStart, AKilledSlotStartedAgainKeepsOnlyItsClassBytes) {
    vxm_rig_reset();
    fill_records();
    set_group(30, 0);
    set_args();
    CPU.d[0] = 30;
    ASSERT_EQ(vxm_rig_call(0x058166), 0);
    vxm_rig_w16(record(30) + 2, 0xFFFF);               // the task ran: flags and byte +3 set
    const std::vector<uint8_t> body = snapshot(record(30) + 16, 48);
    CPU.d[0] = 0x801E;                                  // its status word
    ASSERT_EQ(vxm_rig_call(0x05821C), 0);
    EXPECT_EQ(vxm_rig_r16(record(30)), 0u);
    CPU.d[0] = 30;
    CPU.d[1] = 1;
    CPU.d[2] = 2;
    CPU.d[3] = 3;
    ASSERT_EQ(vxm_rig_call(0x058166), 0);
    EXPECT_EQ(vxm_rig_r16(record(30)), 0x801Eu);
    EXPECT_EQ(vxm_rig_r16(record(30) + 2), 0u);
    EXPECT_EQ(vxm_rig_r32(record(30) + 4), 1u);
    EXPECT_EQ(vxm_rig_r32(record(30) + 8), 2u);
    EXPECT_EQ(vxm_rig_r32(record(30) + 12), 3u);
    EXPECT_EQ(snapshot(record(30) + 16, 48), body);
}

// Suspend: 88 to set up, 34 per record and 4 more for the last, 16 for the return; the
// resume mirrors it.
TEST(TaskGroup, SuspendAndResumeTouchOnlyBit14OfTheGroup) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<uint32_t> before, after;   // statuses of slots 10-13
    };
    const Case cases[] = {
        {"suspend", 0x0581C8, {0x800A, 0x0000, 0xC00C, 0x800D}, {0xC00A, 0x4000, 0xC00C, 0x800D}},
        {"resume", 0x0581F2, {0xC00A, 0x4000, 0x800C, 0xC00D}, {0x800A, 0x0000, 0x800C, 0xC00D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_records();
        set_group(10, 2);
        for (int i = 0; i < 4; ++i) vxm_rig_w16(record(10 + i), c.before[i]);
        std::vector<uint8_t> expected = snapshot(w_task_records, 61 * 64);
        for (int i = 0; i < 4; ++i)
            expected[record(10 + i) - w_task_records] = (uint8_t)(c.after[i] >> 8);
        CPU.d[0] = 10;
        CPU.d[1] = 0x01010101;
        CPU.d[2] = 0x22220000;
        CPU.d[3] = 0x33330000;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(snapshot(w_task_records, 61 * 64), expected);
        EXPECT_EQ(CPU.d[0], 10u);
        EXPECT_EQ(CPU.d[1], 0x01010101u);
        EXPECT_EQ(CPU.d[2], 0x2222FFFFu);
        EXPECT_EQ(CPU.d[3], 0x33330000u + 640);
        EXPECT_EQ(CPU.a[0], record(13));
        EXPECT_EQ(CPU.cycles, 88u + 34 * 3 + 4 + 16);
        EXPECT_EQ(CPU.boundary_count, 2u);
    }
}

TEST(TaskGroup, TheMainLoopSkipsASuspendedGroupUntilItIsResumed) {
    static std::vector<uint32_t> ran;
    vxm_rig_reset();
    ran.clear();
    set_group(1, 1);
    for (int slot : {1, 2, 3}) {
        vxm_rig_w16(record(slot), 0x8000 | slot);
        vxm_test_override(TaskClassTable + 8 * (uint32_t)slot, [] {
            ran.push_back(CPU.a[5]);
            vxm_rts_op();
        });
    }
    CPU.d[0] = 1;
    ASSERT_EQ(vxm_rig_call(0x0581C8), 0);
    ASSERT_EQ(vxm_rig_pass({1, 2, 3}), 0);
    EXPECT_EQ(ran, std::vector<uint32_t>{record(3)});
    ran.clear();
    CPU.d[0] = 1;
    ASSERT_EQ(vxm_rig_call(0x0581F2), 0);
    ASSERT_EQ(vxm_rig_pass({1, 2, 3}), 0);
    EXPECT_EQ(ran, (std::vector<uint32_t>{record(1), record(2), record(3)}));
}

// Kill: 28 for the mask and the compare; the running task's own record 36 more, another
// slot's 68 more.
TEST(TaskKill, BySlotOrStatusWordAndTheRunningTaskThroughA5) {
    struct Case {
        const char* what;
        uint32_t d0;
        uint32_t running;     // w_task_index
        int cleared;          // the slot whose status is cleared
        bool own;
    };
    const Case cases[] = {
        {"slot number", 12, 40, 12, false},
        {"status word", 0x800C, 40, 12, false},
        {"suspended status word", 0xC00C, 40, 12, false},   // bit 14 stays in D0, shifted out of D1
        {"the running slot", 40, 40, 9, true},
        {"the running slot's status word", 0x8028, 40, 9, true},
        {"slot 0 outside the walk", 0, 0, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_records();
        for (int slot = 0; slot < 61; ++slot) vxm_rig_w16(record(slot), 0x8000 | slot);
        vxm_rig_w16(w_task_index, c.running);
        const std::vector<uint8_t> before = snapshot(w_task_records, 61 * 64);
        CPU.d[0] = 0xABCD0000 | c.d0;
        CPU.d[1] = 0x77777777;
        CPU.a[5] = record(9);   // the running handler's record as A5 holds it
        ASSERT_EQ(vxm_rig_call(0x05821C), 0);

        const uint32_t slot = c.d0 & 0x7FFF;
        std::vector<uint8_t> expected = before;
        const uint32_t off = record(c.cleared) - w_task_records;
        expected[off] = expected[off + 1] = 0;
        EXPECT_EQ(snapshot(w_task_records, 61 * 64), expected);
        EXPECT_EQ(CPU.d[0], 0xABCD0000u | slot);
        EXPECT_EQ(CPU.flag_z, 1);
        EXPECT_EQ(CPU.flag_c, 0);
        if (c.own) {
            EXPECT_EQ(CPU.a[0], w_task_records);
            EXPECT_EQ(CPU.d[1], 0x77777777u);
            EXPECT_EQ(CPU.cycles, 28u + 36);
        } else {
            EXPECT_EQ(CPU.a[0], record(c.cleared));
            EXPECT_EQ(CPU.d[1], 0x77770000u | ((slot << 6) & 0xFFFF));
            EXPECT_EQ(CPU.cycles, 28u + 68);
        }
    }
}
