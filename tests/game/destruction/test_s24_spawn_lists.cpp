// The four spawn-list steps: when an entry falls due against its counter, one entry per
// call, the end marker, the full attached-effect pool, the part offsets, the shared
// entry readings' check point and the steps' own cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t LIST = 0x0DC000;           // the ROM list the tests write
constexpr uint32_t DESCRIPTORS = 0x0DC800;    // type t's 16-byte descriptor at + 16 t
constexpr uint32_t SPAWN = 0x04FB6E;
constexpr int SLOT = 9;
constexpr uint32_t PART = ENEMY_SCRATCH;      // the task's first part; A6

struct Form {
    const char* name;
    uint32_t entry;
    uint32_t time_bytes;   // 2 or 4
    bool offsets;
    uint32_t size;         // of an entry
};
const Form W{"word", 0x014E2C, 2, false, 8};
const Form L{"long", 0x014E3C, 4, false, 10};
const Form WP{"word with part offsets", 0x0166F2, 2, true, 10};
const Form LP{"long with part offsets", 0x016718, 4, true, 12};
const Form FORMS[4] = {W, L, WP, LP};

struct Entry {
    uint32_t time;
    uint16_t type;
    uint16_t offset;
    uint32_t param;
};

// The list from LIST: the entries, then an end marker.
void put_list(const Form& f, const std::vector<Entry>& entries) {
    uint32_t at = LIST;
    for (const Entry& e : entries) {
        if (f.time_bytes == 2) vxm_test_rom_poke16(at, e.time);
        else vxm_test_rom_poke32(at, e.time);
        at += f.time_bytes;
        vxm_test_rom_poke16(at, e.type);
        at += 2;
        if (f.offsets) {
            vxm_test_rom_poke16(at, e.offset);
            at += 2;
        }
        vxm_test_rom_poke32(at, e.param);
        at += 4;
    }
    if (f.time_bytes == 2) vxm_test_rom_poke16(at, 0x8000);
    else vxm_test_rom_poke32(at, 0x80000000);
}

uint32_t record() { return enemy_record(SLOT); }
uint32_t cell(int i) { return w_attached_fx + 32 * (uint32_t)i; }
uint32_t part(int n) { return PART + 32 * (uint32_t)n; }

// Slot 9 with its list at LIST and its first part at PART; three parts at distinct places.
void begin(const Form& f, const std::vector<Entry>& entries) {
    enemy_begin();
    for (uint32_t t = 0; t < 26; ++t) {
        vxm_test_rom_poke32(ATTACHED_FX_DESCRIPTORS + 4 * t, DESCRIPTORS + 16 * t);
        for (uint32_t i = 0; i < 16; i += 2) vxm_test_rom_poke16(DESCRIPTORS + 16 * t + i, 0x0100 * t + i + 2);
    }
    put_list(f, entries);
    enemy_task({SLOT, 0x40, 0, 0});
    vxm_rig_w32(record() + 6, PART);
    vxm_rig_w32(record() + 54, LIST);
    for (int n = 0; n < 3; ++n) vxm_rig_w32(part(n) + 6, 0x10002000u + 0x01000100u * (uint32_t)n);
    CPU.a[5] = record();
    CPU.a[6] = PART;
}

// The counter each form compares: hit points of A6, D0 (which a firing entry changes,
// so its caller hands it over on every call), or TaskRecord +22.
uint32_t counter_in_d0;
void set_counter(const Form& f, uint32_t value) {
    if (f.entry == W.entry || f.entry == WP.entry) vxm_rig_w16(PART + 24, value);
    else if (f.entry == L.entry) counter_in_d0 = value;
    else vxm_rig_w32(record() + 22, value);
}

int step(const Form& f) {
    CPU.a[5] = record();
    CPU.a[6] = PART;
    if (f.entry == L.entry) CPU.d[0] = counter_in_d0;
    return vxm_rig_call(f.entry);
}

uint32_t spawn_list() { return vxm_rig_r32(record() + 54); }
// The register the time is left in: D0.w, D1 or D0.
uint32_t time_reg(const Form& f) {
    if (f.entry == L.entry) return CPU.d[1];
    if (f.entry == LP.entry) return CPU.d[0];
    return CPU.d[0] & 0xFFFF;
}

}  // namespace

TEST(SpawnListStep, DueWhenTheTimeReachesTheCounter) {
    struct Case {
        const char* what;
        uint32_t time_w, time_l;      // the entry's time in the word and long forms
        uint32_t counter_w, counter_l;
        bool due;
    };
    const Case cases[] = {
        {"equal", 0x0120, 0x00012000, 0x0120, 0x00012000, true},
        {"above the counter", 0x0121, 0x00012001, 0x0120, 0x00012000, true},
        {"below the counter", 0x011F, 0x00011FFF, 0x0120, 0x00012000, false},
        {"time 0 at counter 0", 0, 0, 0, 0, true},
        {"time 0 at counter 1", 0, 0, 1, 1, false},
        {"the latest time against a negative counter", 0x7FFF, 0x7FFFFFFF, 0x8000, 0x80000000, false},
        {"the latest time against the counter's last", 0x7FFF, 0x7FFFFFFF, 0xFFFF, 0xFFFFFFFF, false},
    };
    for (const Form& f : FORMS)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.what);
            const uint32_t time = f.time_bytes == 2 ? c.time_w : c.time_l;
            begin(f, {{time, 3, 0, 0x00112233}});
            set_counter(f, f.time_bytes == 2 ? c.counter_w : c.counter_l);
            ASSERT_EQ(step(f), 0);
            EXPECT_EQ(CPU.flag_c, !c.due);
            EXPECT_EQ(spawn_list(), c.due ? LIST + f.size : LIST);
            EXPECT_EQ(vxm_rig_r16(cell(0)), c.due ? 0x8003u : 0u);
            if (!c.due) {
                EXPECT_EQ(time_reg(f), time);
                EXPECT_EQ(CPU.a[0], LIST + f.time_bytes);
            }
        }
}

TEST(SpawnListStep, OneEntryPerCallInListOrder) {
    for (const Form& f : FORMS) {
        SCOPED_TRACE(f.name);
        begin(f, {{0x300, 1, 0, 0x0A}, {0x200, 2, 0, 0x0B}, {0x100, 4, 0, 0x0C}});
        set_counter(f, 0x50);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(step(f), 0);
            EXPECT_EQ(spawn_list(), LIST + (uint32_t)(k + 1) * f.size) << k;
            EXPECT_EQ(vxm_rig_r32(cell(k) + 20), 0x0Au + (uint32_t)k) << k;
        }
        EXPECT_EQ(vxm_rig_r16(cell(0)), 0x8001u);
        EXPECT_EQ(vxm_rig_r16(cell(1)), 0x8002u);
        EXPECT_EQ(vxm_rig_r16(cell(2)), 0x8004u);
        // The fourth call meets the end marker.
        ASSERT_EQ(step(f), 0);
        EXPECT_EQ(spawn_list(), LIST + 3 * f.size);
        EXPECT_EQ(vxm_rig_r16(cell(3)), 0u);
    }
}

TEST(SpawnListStep, EndMarkerNeverAdvances) {
    for (const Form& f : FORMS) {
        SCOPED_TRACE(f.name);
        begin(f, {});
        set_counter(f, 0);
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(step(f), 0);
            EXPECT_FALSE(CPU.flag_c);
            EXPECT_TRUE(CPU.flag_n);
            EXPECT_EQ(spawn_list(), LIST);
            EXPECT_EQ(time_reg(f), f.time_bytes == 2 ? 0x8000u : 0x80000000u);
            EXPECT_EQ(CPU.a[0], LIST + f.time_bytes);
        }
        EXPECT_EQ(vxm_rig_r16(cell(0)), 0u);
    }
}

TEST(SpawnListStep, DueEntrySpawnsOnItsParentPart) {
    struct Case {
        const Form* f;
        uint16_t offset;
        int parent;   // part number
    };
    const Case cases[] = {
        {&W, 0, 0}, {&L, 0, 0}, {&WP, 0x0040, 2}, {&LP, 0x0040, 2}, {&WP, 0x0020, 1}, {&LP, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f->name) + " offset " + std::to_string(c.offset));
        begin(*c.f, {{0x10, 6, c.offset, 0x00400080}});
        set_counter(*c.f, 0x10);
        CPU.d[3] = 0x33333333;
        ASSERT_EQ(step(*c.f), 0);
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_EQ(vxm_rig_r16(cell(0)), 0x8006u);
        EXPECT_EQ(vxm_rig_r32(cell(0) + 6), vxm_rig_r32(part(c.parent) + 6));
        EXPECT_EQ(vxm_rig_r32(cell(0) + 16), part(c.parent));
        EXPECT_EQ(vxm_rig_r32(cell(0) + 20), 0x00400080u);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, 6u);
        EXPECT_EQ(CPU.d[1], part(c.parent));
        EXPECT_EQ(CPU.d[2], 0x00400080u);
        EXPECT_EQ(CPU.d[3], 0u);
        EXPECT_EQ(CPU.a[0], cell(0) + 28);
    }
}

TEST(SpawnListStep, FullPoolLosesTheEntry) {
    for (const Form& f : FORMS) {
        SCOPED_TRACE(f.name);
        begin(f, {{0x10, 5, 0x0020, 0x01020304}, {0x08, 7, 0, 0x05060708}});
        for (int i = 0; i < 40; ++i) vxm_rig_w16(cell(i), 0x8001);
        set_counter(f, 0x08);
        CPU.d[4] = 0x12345678;
        ASSERT_EQ(step(f), 0);
        EXPECT_TRUE(CPU.flag_c);
        EXPECT_EQ(spawn_list(), LIST + f.size);
        EXPECT_EQ(CPU.d[4], 0x0000FFFFu);
        EXPECT_EQ(CPU.a[0], 0x10C976u);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, 5u);
        EXPECT_EQ(CPU.d[2], 0x01020304u);
        for (int i = 0; i < 40; ++i) EXPECT_EQ(vxm_rig_r16(cell(i)), 0x8001u) << i;
        // With a cell free again the next entry fires; the lost one stays lost.
        vxm_rig_w16(cell(3), 0);
        ASSERT_EQ(step(f), 0);
        EXPECT_EQ(vxm_rig_r16(cell(3)), 0x8007u);
        EXPECT_EQ(spawn_list(), LIST + 2 * f.size);
    }
}

// Own cycles: everything but the spawn (whose cycles include its RTS, which ends the
// step); the not-due path ends in the step's own RTS.
TEST(SpawnListStep, CyclesAndCheckPoints) {
    struct Case {
        const Form* f;
        bool due;
        uint64_t own;
        std::vector<uint32_t> check_points;
    };
    const Case cases[] = {
        // MOVEA.L 16, MOVE (A0)+ 8/12, BMI 8, CMP 12/6/18, BCS 8, (BRA 10), reading, JMP 12.
        {&W, true, 126, {}},
        {&L, true, 114, {}},
        {&WP, true, 132, {}},
        {&LP, true, 152, {0x016726}},
        {&W, false, 70, {}},
        {&LP, false, 80, {0x016724}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f->name) + (c.due ? " due" : " not due"));
        begin(*c.f, {{0x40, 2, 0x0020, 0x11}});
        set_counter(*c.f, c.due ? 0x40 : 0x41);
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(0x014000, 0x017000);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(step(*c.f), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(SPAWN), c.own);
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN), c.due ? 1 : 0);
        EXPECT_EQ(vxm_rig_check_points(), c.check_points);
    }
}
