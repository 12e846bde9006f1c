// The spawn scheduler of slot 4: the remains pool's pass first, the list chosen on the
// first run past every entry below the counter, every due entry started in list order in
// its group, and the entries that are due but not to be started consumed all the same.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kListTable = 0x04895E;
constexpr uint32_t kList = 0x071000, kWrongList = 0x072000;
constexpr uint32_t kScheduler = 0x100102;
constexpr uint32_t kPoolPass = 0x04DD0A;
constexpr uint32_t kD1 = 0xD1D10000;

uint32_t record(int slot) { return 0x100002 + 64 * (uint32_t)slot; }

struct Entry {
    uint32_t trigger, argument, d3;
};
void put_list(uint32_t at, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        vxm_test_rom_poke16(at, e.trigger);
        vxm_test_rom_poke16(at + 2, e.argument);
        vxm_test_rom_poke32(at + 4, e.d3);
        at += 8;
    }
}

// The scheduler's own check points; the pool pass has a loop of its own.
constexpr uint32_t kOwnFrom = 0x048992, kOwnTo = 0x048A2E;

// Stage 2 with the second bullet set: the list at table offset 32; every other table
// entry points at a list that would start kind 0x99. Groups: slots 5-6 and 7-10.
void arrange(const std::vector<Entry>& list, uint32_t counter) {
    vxm_rig_reset();
    for (uint32_t i = 0; i < 12; ++i) vxm_test_rom_poke32(kListTable + 4 * i, kWrongList);
    vxm_test_rom_poke32(kListTable + 32, kList);
    put_list(kWrongList, {{counter, 0x9999, 0x99000000}, {0x7FFF, 0, 0}});
    put_list(kList, list);
    vxm_test_rom_poke16(TaskClassTable + 8 * 5 + 6, 1);
    vxm_test_rom_poke16(TaskClassTable + 8 * 7 + 6, 3);
    for (uint32_t a = record(4); a < record(12); a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w16(kScheduler, 0x8004);
    vxm_rig_w16(w_stage, 2);
    vxm_rig_w16(w_bullet_set, 1);
    vxm_rig_w16(w_bg_counter, counter);
    // D1 is not set for a start: its high word is the caller's, its low word the status
    // of the pool pass's last cell.
    CPU.d[1] = 0xD1D1D1D1;
    vxm_rig_w16(w_remains_pool + 32 * 35, 0);
}

struct Started {
    int slot;
    uint32_t d1, argument, d3;
};
void expect_started(const std::vector<Started>& want) {
    for (const Started& s : want) {
        SCOPED_TRACE(s.slot);
        EXPECT_EQ(vxm_rig_r16(record(s.slot)), 0x8000u | (uint32_t)s.slot);
        EXPECT_EQ(vxm_rig_r32(record(s.slot) + 4), s.d1);
        EXPECT_EQ(vxm_rig_r16(record(s.slot) + 10), s.argument);
        EXPECT_EQ(vxm_rig_r32(record(s.slot) + 12), s.d3);
    }
}

}  // namespace

TEST(SpawnScheduler, StartsEveryDueEntryInListOrderAfterTheLowerOnes) {
    arrange({{0xFFF0, 0x1111, 0x01000000},
             {0x0004, 0x2222, 0x02000000},
             {0x0005, 0x3333, 0x23001234},
             {0x0005, 0x4444, 0x24800002},
             {0x0005, 0x5555, 0x25000003},
             {0x0009, 0x6666, 0x26000000},
             {0x7FFF, 0, 0}},
            5);
    vxm_rig_trace_check_points(kOwnFrom, kOwnTo);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_pass({4}), 0);
    expect_started({{7, kD1, 0x3333, 0x23001234},
                    {5, kD1, 0x4444, 0x24800002},
                    {8, kD1, 0x5555, 0x25000003}});
    for (int slot : {6, 9, 10}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0u) << slot;
    EXPECT_EQ(vxm_rig_r32(kScheduler + 4), kList + 5 * 8);
    EXPECT_EQ(vxm_rig_r8(kScheduler + 3) & 1, 1u);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x0489CE, 0x0489CE, 0x048A26, 0x048A26, 0x048A26}));
    // The pool pass came first: 12 for the table's jump and 20 for the JSR; A5 kept.
    ASSERT_EQ(vxm_rig_entry_calls(kPoolPass), 1);
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address != kPoolPass) continue;
        EXPECT_EQ(e.cycles_in, 32u);
        EXPECT_EQ(e.a[5], kScheduler);
    }

    // The counter unchanged: nothing more; the list is not chosen again.
    ASSERT_EQ(vxm_rig_pass({4}), 0);
    EXPECT_EQ(vxm_rig_r16(record(9)), 0u);
    EXPECT_EQ(vxm_rig_r32(kScheduler + 4), kList + 5 * 8);
    EXPECT_EQ(vxm_rig_entry_calls(kPoolPass), 2);

    vxm_rig_w16(w_bg_counter, 9);
    ASSERT_EQ(vxm_rig_pass({4}), 0);
    expect_started({{9, kD1, 0x6666, 0x26000000}});
    EXPECT_EQ(vxm_rig_r32(kScheduler + 4), kList + 6 * 8);
    EXPECT_EQ(vxm_rig_entry_calls(kPoolPass), 3);
}

TEST(SpawnScheduler, ConsumesDueEntriesThatMayNotStart) {
    struct Case {
        const char* what;
        uint32_t flags;   // obj_flags, byte +5 of the entry
        uint32_t p1, p2;  // status bytes of the player records
        uint32_t hold, attract, controller;
        int slot;         // started in, or -1
        uint32_t point;   // the loop's check point
    };
    const Case cases[] = {
        {"plain", 0x00, 0x00, 0x00, 0, 0x00, 0x00, 7, 0x048A26},
        {"bit 7: group 5", 0x80, 0x00, 0x00, 0, 0x00, 0x00, 5, 0x048A26},
        {"bit 1, both live", 0x02, 0x80, 0x80, 0, 0x00, 0x00, 7, 0x048A26},
        {"bit 1, player 1 only", 0x02, 0x80, 0x00, 0, 0x00, 0x00, -1, 0x048A04},
        {"bit 1, player 1 not live", 0x82, 0x81, 0x80, 0, 0x00, 0x00, -1, 0x048A04},
        {"held", 0x00, 0x00, 0x00, 1, 0x00, 0x00, -1, 0x048A0C},
        {"attract, controller preparing", 0x00, 0x00, 0x00, 0, 0x80, 0xFB, -1, 0x048A1E},
        {"attract, controller prepared", 0x00, 0x00, 0x00, 0, 0x80, 0x04, 7, 0x048A26},
        {"controller bit without attract", 0x00, 0x00, 0x00, 0, 0x7F, 0x00, 7, 0x048A26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t d3 = 0x31000007 | (c.flags << 16);
        arrange({{0x0040, 0x0ABC, d3}, {0x0041, 0, 0x32000000}}, 0x0040);
        vxm_rig_w8(w_player1, c.p1);
        vxm_rig_w8(w_player2, c.p2);
        vxm_rig_w16(w_spawn_hold, c.hold);
        vxm_rig_w8(w_flow_flags + 1, c.attract);
        vxm_rig_w8(0x100045, c.controller);
        vxm_rig_trace_check_points(kOwnFrom, kOwnTo);
        ASSERT_EQ(vxm_rig_pass({4}), 0);
        for (int slot = 5; slot <= 10; ++slot) {
            if (slot == c.slot) continue;
            EXPECT_EQ(vxm_rig_r16(record(slot)), 0u) << slot;
        }
        if (c.slot >= 0) {
            EXPECT_EQ(vxm_rig_r16(record(c.slot) + 10), 0x0ABCu);
            EXPECT_EQ(vxm_rig_r32(record(c.slot) + 12), d3);
        }
        EXPECT_EQ(vxm_rig_r32(kScheduler + 4), kList + 8);
        EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{c.point});
    }
}

// A full group refuses the start; the entry is lost and the next one is still started.
TEST(SpawnScheduler, AFullGroupLosesItsEntryOnly) {
    arrange({{0x0020, 0x0001, 0x41800000}, {0x0020, 0x0002, 0x42000000}, {0x7FFF, 0, 0}},
            0x0020);
    vxm_rig_w16(record(5), 0x8005);
    vxm_rig_w16(record(6), 0x8006);
    ASSERT_EQ(vxm_rig_pass({4}), 0);
    EXPECT_EQ(vxm_rig_r32(record(5) + 12), 0u);
    expect_started({{7, kD1, 0x0002, 0x42000000}});
    EXPECT_EQ(vxm_rig_r32(kScheduler + 4), kList + 16);
}
