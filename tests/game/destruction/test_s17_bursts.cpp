// Explosion bursts (eleven explosion-object tasks in group 7) and debris spawns (one
// object-table object per table entry): the blocks each task and object receives, the
// random draws, the player word, the registers, check points and cycles, and runs of the
// started objects through the generic object task and the object table.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "s17_explosion_rig.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t BURST = 0x054084, BURST_ALT = 0x05408E, DEBRIS_A = 0x05490E, DEBRIS_B = 0x0549A2,
                   DEBRIS_C = 0x054A12;
constexpr uint32_t RANDOM = 0x057C84, RANDOM2 = 0x057DA8, TASK_START = 0x0581A8, SPAWN = 0x03622A,
                   PASS = 0x036280;
constexpr int FIRST_SLOT = 7, TASKS = 11;
constexpr uint32_t FAKE_INIT = 0x070400, FAKE_UPDATE = 0x070500;
constexpr uint32_t DEBRIS_TYPE = 0x95;
constexpr uint32_t TILE_INIT = 0x05473E, TILE_UPDATE = 0x054800;
constexpr uint32_t TALLY1 = 0x1017D0, TALLY2 = 0x1017FA;

uint32_t slot_record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// Table A byte i = 0x35 i, table B byte i = 0x4B i + 7 (both every value once).
uint8_t table_a(uint32_t i) { return (uint8_t)(i * 0x35); }

// The rig with the random tables, group 7 of 11 free slots over a pattern, the spawn
// block 0xAA throughout and the random index at `index`.
void arrange_burst(uint8_t index = 0) {
    begin_rig();
    for (uint32_t i = 0; i < 256; ++i) {
        vxm_test_rom_poke8(RANDOM_BYTES_A + i, table_a(i));
        vxm_test_rom_poke8(RANDOM_BYTES_B + i, (i * 0x4B + 7) & 0xFF);
    }
    vxm_test_rom_poke16(TaskClassTable + 8 * FIRST_SLOT + 6, 0x0000 | (TASKS - 1));
    for (uint32_t a = slot_record(FIRST_SLOT); a < slot_record(FIRST_SLOT + TASKS); ++a) vxm_rig_w8(a, 0x5C);
    for (int s = 0; s < TASKS; ++s) vxm_rig_w16(slot_record(FIRST_SLOT + s), 0);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    vxm_rig_w16(w_random_index, index);
}

struct Task {
    uint8_t speed;
    uint16_t frag_word;
    uint8_t flags, delay;
};
const Task kTasks[TASKS] = {
    {0xFB, 0x00FF, 0x00, 0x00}, {0xF9, 0x00FE, 0x0E, 0x01}, {0xF6, 0x00FD, 0x00, 0x02}, {0xF2, 0x00FC, 0x0E, 0x03},
    {0xEE, 0x00FF, 0x00, 0x06}, {0xEA, 0x00FE, 0x0E, 0x08}, {0xE4, 0x00FD, 0x00, 0x0A}, {0xDE, 0x00FC, 0x0F, 0x0C},
    {0xD8, 0x00FF, 0x0E, 0x0E}, {0xD2, 0x00FE, 0x0F, 0x10}, {0xCC, 0x00FD, 0x0F, 0x12},
};
const std::vector<uint32_t> kStartReturns = {0x0540D4, 0x0540F8, 0x05411C, 0x054140, 0x054164, 0x054188,
                                             0x0541A0, 0x0541C4, 0x0541E8, 0x05420C, 0x054222};
const std::vector<uint32_t> kDrawReturns = {0x0540AE, 0x0540E2, 0x054106, 0x05412A, 0x05414E,
                                            0x054172, 0x0541AE, 0x0541D2, 0x0541F6};

std::vector<uint32_t> check_points_at(uint32_t pc) {
    std::vector<uint32_t> v;
    for (uint32_t p : vxm_rig_check_points())
        if (p == pc) v.push_back(p);
    return v;
}

}  // namespace

// ---- bursts -------------------------------------------------------------------------------

// One row per started task (its record +4..+55) for the drawn base and for the switch
// set and clear: the block and D3's low word as each task's row gives them, directions
// worked out from the tables (base 0x52 AND 63 = 0x12; draws 0x6A, 0x9F, 0xD4, 0x09, 0x3E,
// 0x73, then 0xA8, 0xDD, 0x12 give +0x1A, -0x19, -0x0B, +2, +0x0F, +0x1C, -0x16, -9, +4).
TEST(ExplosionBurst, EachTaskGetsItsBlock) {
    const uint8_t dirs[TASKS] = {0x2C, 0xF9, 0x07, 0x14, 0x21, 0x2E, 0x12, 0xFC, 0x09, 0x16, 0x12};
    for (uint32_t d2 : {0x00010030u, 0x00000030u}) {
        SCOPED_TRACE(d2);
        arrange_burst();
        vxm_rig_trace_entries(true);
        CPU.d[1] = 0x12345678;
        CPU.d[2] = d2;
        CPU.d[3] = 0x000A0020;
        ASSERT_EQ(vxm_rig_call(BURST), 0);
        const bool frags = d2 >> 16 != 0;
        for (int t = 0; t < TASKS; ++t) {
            SCOPED_TRACE(t + 1);
            const uint32_t r = slot_record(FIRST_SLOT + t);
            EXPECT_EQ(vxm_rig_r16(r), 0x8000u | (FIRST_SLOT + t));
            EXPECT_EQ(vxm_rig_r32(r + 4), 0x12345678u);
            EXPECT_EQ(vxm_rig_r32(r + 8), d2 << 16 | d2 >> 16);
            EXPECT_EQ(vxm_rig_r32(r + 12), 0x05000000u | kTasks[t].flags << 8 | kTasks[t].delay);
            EXPECT_EQ(vxm_rig_r32(r + 16), 0x12345678u);
            EXPECT_EQ(vxm_rig_r16(r + 20), 0u);
            EXPECT_EQ(vxm_rig_r32(r + 22), 0u);
            EXPECT_EQ(vxm_rig_r8(r + 26), kTasks[t].speed);
            EXPECT_EQ(vxm_rig_r8(r + 27), dirs[t]);
            EXPECT_EQ(vxm_rig_r8(r + 28), 0x30u);
            EXPECT_EQ(vxm_rig_r8(r + 29), 0u);
            EXPECT_EQ(vxm_rig_r8(r + 30), frags ? 1u : 0u);
            EXPECT_EQ(vxm_rig_r8(r + 31), frags ? 0x20u : 0xAAu);
            EXPECT_EQ(vxm_rig_r16(r + 32), frags ? 0x000Au : 0xAAAAu);
            EXPECT_EQ(vxm_rig_r16(r + 34), t == 0 && !frags ? 0xAAAAu : kTasks[t].frag_word);
            for (uint32_t b = 36; b < 56; ++b) EXPECT_EQ(vxm_rig_r8(r + b), 0xAAu);
        }
        EXPECT_EQ(vxm_rig_returns_of(TASK_START), kStartReturns);
        EXPECT_EQ(vxm_rig_returns_of(RANDOM), kDrawReturns);
        EXPECT_EQ(vxm_rig_returns_of(RANDOM2), std::vector<uint32_t>{0x05408A});
        for (const auto& e : vxm_rig_entry_log()) {
            if (e.address == TASK_START) {
                EXPECT_EQ(e.d[0] & 0xFFFF, 7u);
            }
        }
        EXPECT_EQ(vxm_rig_r8(w_random_index + 1), 10u);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, 7u);
        EXPECT_EQ(CPU.d[1], 0x12345678u);
        EXPECT_EQ(CPU.d[2], d2);
        EXPECT_EQ(CPU.d[3], 0x000A0020u);
        EXPECT_EQ(CPU.d[6] & 0xFF, 0x12u);
    }
}

// The second entry takes D0's whole low byte as the base and draws nine bytes: a draw of
// 0x80 on base 0x20 gives 0x00; tasks 7 and 11 get the base itself.
TEST(ExplosionBurst, SecondEntryTakesTheBaseFromD0) {
    arrange_burst(0x7E);   // task 1 draws byte 0x7F (0x4B), task 2 byte 0x80 (0x80), task 3 0x81 (0xB5)
    CPU.d[0] = 0x12345620;
    CPU.d[1] = 0x20003000;
    CPU.d[2] = 0x00000030;
    CPU.d[3] = 0;
    ASSERT_EQ(vxm_rig_call(BURST_ALT), 0);
    EXPECT_EQ(table_a(0x80), 0x80);
    EXPECT_EQ(vxm_rig_r8(slot_record(FIRST_SLOT) + 27), 0x32u);
    EXPECT_EQ(vxm_rig_r8(slot_record(FIRST_SLOT + 1) + 27), 0x00u);
    EXPECT_EQ(vxm_rig_r8(slot_record(FIRST_SLOT + 2) + 27), 0x0Du);
    EXPECT_EQ(vxm_rig_r8(slot_record(FIRST_SLOT + 6) + 27), 0x20u);
    EXPECT_EQ(vxm_rig_r8(slot_record(FIRST_SLOT + 10) + 27), 0x20u);
    EXPECT_EQ(vxm_rig_r8(w_random_index + 1), 0x7Eu + 9);
}

// Room for three tasks: tasks 1-3 start, the busy slots keep their records, the draws
// all happen, and task 11 is still started with 0x0F12.
TEST(ExplosionBurst, AFullGroupStartsFewerTasks) {
    arrange_burst();
    for (int s = 3; s < TASKS; ++s) vxm_rig_w16(slot_record(FIRST_SLOT + s), 0x8000);
    vxm_rig_trace_entries(true);
    CPU.d[1] = 0x20003000;
    CPU.d[2] = 0x00000030;
    CPU.d[3] = 0;
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(vxm_rig_r32(slot_record(FIRST_SLOT + s) + 12), 0x05000000u | kTasks[s].flags << 8 | kTasks[s].delay);
    for (int s = 3; s < TASKS; ++s) {
        EXPECT_EQ(vxm_rig_r16(slot_record(FIRST_SLOT + s)), 0x8000u);
        EXPECT_EQ(vxm_rig_r8(slot_record(FIRST_SLOT + s) + 12), 0x5Cu);
    }
    EXPECT_EQ(vxm_rig_entry_calls(TASK_START), TASKS);
    uint32_t last_d3 = 0;
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == TASK_START) last_d3 = e.d[3];
    EXPECT_EQ(last_d3, 0x05000F12u);
    EXPECT_EQ(vxm_rig_r8(w_random_index + 1), 10u);
}

// The burst's own cycles (the eleven starts and the draws taken out). No check point of
// its own.
//   JSR 20, ANDI 8; MOVE.L 4, MOVE.B 4, MOVEQ 4, LEA 12, MOVE.L 12, MOVE.W 8, MOVE.L 12,
//   MOVEA 4 (60); task 1: MOVE.B 12, MOVE.B 8, JSR 20, ASR 10, ADD.B 12, MOVE.B 8, MOVE.B 8,
//   SWAP 4, MOVE.B 8, BEQ 8 (switch set), MOVE.B 8, SWAP 4, MOVE.W 8, MOVE.W 12, MOVEQ 4,
//   MOVE.L 12, JSR 20 (166); tasks 2-6 and 8-10: MOVEA 4, MOVE.B 12, MOVE.B 8, JSR 20, ASR 10,
//   ADD.B 12, MOVE.W 16, MOVEQ 4, MOVE.W 8, JSR 20 (114); tasks 7 and 11: MOVEA 4, MOVE.B 12,
//   MOVE.B 8, MOVE.W 16, MOVE.W 8 or ADDQ 4, JSR 20 (68, 64); SWAP 4, MOVE.L 4, RTS 16 (24)
TEST(ExplosionBurst, CyclesOfBothEntries) {
    for (uint32_t entry : {BURST, BURST_ALT}) {
        SCOPED_TRACE(entry);
        arrange_burst();
        vxm_rig_trace_entries(true);
        CPU.d[1] = 0x20003000;
        CPU.d[2] = 0x00010030;
        CPU.d[3] = 0x000A0020;
        vxm_rig_trace_check_points();
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(entry), 0);
        vxm_test_frame_hook = nullptr;
        const uint64_t own = CPU.cycles - before - vxm_rig_entry_cycles(TASK_START) - vxm_rig_entry_cycles(RANDOM) -
                             vxm_rig_entry_cycles(RANDOM2);
        const uint64_t body = 60 + 166 + 8 * 114 + 68 + 64 + 24;
        EXPECT_EQ(own, entry == BURST ? 28 + body : body);
        for (uint32_t pc : vxm_rig_check_points()) EXPECT_FALSE(pc >= 0x054084 && pc < 0x054228);
    }
}

// The started tasks through the generic object task, kind 5 being the fixed explosion
// object: each task's first frame comes in pass 1 + its delay.
TEST(ExplosionBurst, EachTaskGoesOffAfterItsDelay) {
    arrange_burst();
    for (int k : {0, 14, 15}) put_script(k, {30, 0x0401, 30, 0x0402});
    vxm_test_rom_poke32(ObjectTypeTable + 8 * 5, EXPLOSION_OBJ_COUNT);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * 5 + 4, 0x053FF6);
    vxm_test_rom_poke16(EXPLOSION_OBJ_COUNT, 0x0000);
    for (uint32_t a = w_part_pool_a; a < w_part_pool_a + 114 * 32; a += 2) vxm_rig_w16(a, 0);
    CPU.d[1] = 0x20003000;
    CPU.d[2] = 0x00000030;
    CPU.d[3] = 0;
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    vxm_rig_trace_entries(true);
    std::vector<int> first(TASKS, 0);
    std::vector<int> slots;
    for (int s = 0; s < TASKS; ++s) slots.push_back(FIRST_SLOT + s);
    for (int pass = 1; pass <= 20; ++pass) {
        const size_t seen = vxm_rig_entry_log().size();
        ASSERT_EQ(vxm_rig_pass(slots), 0);
        const auto& log = vxm_rig_entry_log();
        for (size_t i = seen; i < log.size(); ++i) {
            if (log[i].address != BEGIN_KEEP_ATTR) continue;
            const int t = (int)((log[i].a[5] - slot_record(FIRST_SLOT)) / 64);
            if (t >= 0 && t < TASKS && !first[t]) first[t] = pass;
        }
    }
    for (int t = 0; t < TASKS; ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_EQ(first[t], 1 + kTasks[t].delay);
    }
}

// ---- debris -------------------------------------------------------------------------------

namespace {

struct Seen {
    uint8_t rec[64];
    uint32_t d7, a5;
};
std::vector<Seen> seen;

// The debris type's init: notes the record, takes it (bit 15) and spoils every register
// but the ones the spawn restores and D7 and A5.
void fake_init() {
    Seen s{};
    for (uint32_t i = 0; i < 64; ++i) s.rec[i] = (uint8_t)vxm_bus_read8(CPU.a[6] + i);
    s.d7 = CPU.d[7];
    s.a5 = CPU.a[5];
    seen.push_back(s);
    vxm_bus_write16(CPU.a[6], vxm_bus_read16(CPU.a[6]) | 0x8000);
    CPU.d[0] = CPU.d[1] = CPU.d[4] = CPU.d[5] = CPU.d[6] = 0xDEADBEEF;
    CPU.a[0] = CPU.a[1] = CPU.a[2] = CPU.a[3] = CPU.a[4] = 0xDEADBEEF;
    vxm_rts_op();
}
void fake_update() { vxm_rts_op(); }

struct Debris {
    const char* name;
    uint32_t entry, table;
    int count;
    uint16_t w20;
    uint32_t player_at;   // record offset of the player word
    uint32_t dbf;
};
const Debris kDebris[] = {
    {"a", DEBRIS_A, 0x054A82, 47, 8, 50, 0x054994},
    {"b", DEBRIS_B, 0x054BFA, 45, 12, 52, 0x054A04},
    {"c", DEBRIS_C, 0x054D62, 24, 16, 50, 0x054A74},
};

uint32_t entry_first(uint32_t j) { return 0x01000000 + j * 0x00010203; }
uint32_t entry_second(uint32_t j) { return 0x80000000 + j * 0x00030405; }

// The rig with an empty object table, type 0x95's fake init, the three tables of
// distinct entries, the block 0xAA throughout, A5 = TASK with long +60 0x13579BDF and
// A6 = REC at (0x2000, 0x3000) with byte +30 0x6E.
void arrange_debris() {
    begin_rig();
    seen.clear();
    vxm_test_rom_poke32(ObjectTypeTable + 8 * DEBRIS_TYPE, FAKE_INIT);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * DEBRIS_TYPE + 4, FAKE_UPDATE);
    vxm_test_override(FAKE_INIT, fake_init);
    vxm_test_override(FAKE_UPDATE, fake_update);
    for (const Debris& d : kDebris)
        for (int j = 0; j < d.count; ++j) {
            vxm_test_rom_poke32(d.table + 8 * (uint32_t)j, entry_first((uint32_t)j));
            vxm_test_rom_poke32(d.table + 8 * (uint32_t)j + 4, entry_second((uint32_t)j));
        }
    for (uint32_t a = w_object_table; a < w_object_table + 60 * 64; a += 2) vxm_rig_w16(a, 0);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    vxm_rig_w32(TASK + 60, 0x13579BDF);
    vxm_rig_w32(REC + 6, 0x20003000);
    vxm_rig_w8(REC + 30, 0x6E);
    vxm_rig_w16(TALLY1, 5);
    vxm_rig_w16(TALLY2, 5);
}

void set_regs(uint32_t d2) {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    CPU.d[2] = d2;
    for (int i = 0; i < 5; ++i) CPU.a[i] = 0x00A00000u + 0x10u * (uint32_t)i;
    CPU.a[5] = TASK;
    CPU.a[6] = REC;
}

uint32_t rec_l(const Seen& s, uint32_t at) {
    return (uint32_t)s.rec[at] << 24 | (uint32_t)s.rec[at + 1] << 16 | (uint32_t)s.rec[at + 2] << 8 | s.rec[at + 3];
}
uint32_t rec_w(const Seen& s, uint32_t at) { return (uint32_t)s.rec[at] << 8 | s.rec[at + 1]; }

}  // namespace

// Each spawn in table order receives the block: position, the entry's two longs, the
// fixed words, the destroyed object's byte +30, the type long; every register and the
// task's long +60 come back.
TEST(DebrisSpawn, OneObjectPerEntryWithItsBlock) {
    for (const Debris& d : kDebris) {
        SCOPED_TRACE(d.name);
        arrange_debris();
        set_regs(0x00000010);
        uint32_t before_d[8], before_a[8];
        std::memcpy(before_d, CPU.d, sizeof before_d);
        std::memcpy(before_a, CPU.a, sizeof before_a);
        ASSERT_EQ(vxm_rig_call(d.entry), 0);
        ASSERT_EQ((int)seen.size(), d.count);
        for (int j = 0; j < d.count; ++j) {
            SCOPED_TRACE(j);
            const Seen& s = seen[(size_t)j];
            EXPECT_EQ(rec_l(s, 6), 0x20003000u);
            EXPECT_EQ(rec_w(s, 16), 0u);
            EXPECT_EQ(rec_w(s, 18), 4u);
            EXPECT_EQ(rec_l(s, 20), entry_first((uint32_t)j));
            EXPECT_EQ(rec_l(s, 24), 0u);
            EXPECT_EQ(s.rec[28], 0x20u);
            EXPECT_EQ(s.rec[29], 0u);
            EXPECT_EQ(s.rec[30], 0x6Eu);
            EXPECT_EQ(s.rec[31], 0u);
            EXPECT_EQ(rec_l(s, 32), 0u);
            EXPECT_EQ(rec_w(s, 36), d.w20);
            EXPECT_EQ(rec_l(s, 38), entry_second((uint32_t)j));
            EXPECT_EQ(rec_l(s, 60), 0x00950001u);
            EXPECT_EQ(s.d7 & 0xFFFF, (uint32_t)(d.count - 1 - j));
            EXPECT_EQ(s.a5, TASK);
        }
        EXPECT_EQ(std::memcmp(before_d, CPU.d, sizeof before_d), 0);
        EXPECT_EQ(std::memcmp(before_a, CPU.a, sizeof before_a), 0);
        EXPECT_EQ(vxm_rig_r32(TASK + 60), 0x13579BDFu);
    }
}

// The player word: spawn a drops a player's bit while that player's tally word is 0;
// b and c add bit 10. b's word lands at +52, and +50 keeps what the block held.
TEST(DebrisSpawn, PlayerWord) {
    struct Case {
        uint32_t entry;
        uint16_t d2, tally1, tally2;
        uint16_t word;
        uint32_t at;
    };
    const Case cases[] = {
        {DEBRIS_A, 0x0018, 0, 5, 0x0008, 50}, {DEBRIS_A, 0x0018, 5, 0, 0x0010, 50},
        {DEBRIS_A, 0x0018, 5, 5, 0x0018, 50}, {DEBRIS_A, 0x0018, 0, 0, 0x0000, 50},
        {DEBRIS_A, 0x0000, 0, 0, 0x0000, 50}, {DEBRIS_A, 0x0010, 0, 0, 0x0000, 50},
        {DEBRIS_A, 0x0004, 0, 0, 0x0004, 50}, {DEBRIS_C, 0x0010, 0, 0, 0x0410, 50},
        {DEBRIS_C, 0x0000, 5, 5, 0x0400, 50}, {DEBRIS_B, 0x0010, 0, 0, 0x0410, 52},
        {DEBRIS_B, 0x0018, 0, 0, 0x0418, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.d2);
        arrange_debris();
        vxm_rig_w16(TALLY1, c.tally1);
        vxm_rig_w16(TALLY2, c.tally2);
        set_regs(0xABCD0000u | c.d2);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(rec_w(seen[0], c.at), c.word);
        if (c.at == 52) {
            EXPECT_EQ(rec_w(seen[0], 50), 0xAAAAu);
        } else {
            EXPECT_EQ(rec_w(seen[0], 52), 0xAAAAu);
        }
        EXPECT_EQ(CPU.d[2], 0xABCD0000u | c.d2);
    }
}

// A full object table: every entry is still read (the cursor ends behind the table),
// nothing is spawned, and the loop passes its DBF check point count - 1 times.
TEST(DebrisSpawn, AFullTableStillReadsEveryEntry) {
    for (const Debris& d : kDebris) {
        SCOPED_TRACE(d.name);
        arrange_debris();
        for (uint32_t a = w_object_table; a < w_object_table + 60 * 64; a += 64) vxm_rig_w16(a, 0x8000);
        set_regs(0);
        vxm_rig_trace_check_points();
        ASSERT_EQ(vxm_rig_call(d.entry), 0);
        vxm_test_frame_hook = nullptr;
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(check_points_at(d.dbf), std::vector<uint32_t>((size_t)d.count - 1, d.dbf));
        // The last entry's longs are the block's.
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 4), entry_first((uint32_t)d.count - 1));
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 22), entry_second((uint32_t)d.count - 1));
        EXPECT_EQ(vxm_rig_r32(TASK + 60), 0x13579BDFu);
    }
}

// Each spawn's return address is the DBF's PC; the routines' own cycles with the spawns
// taken out.
//   MOVEM 128, MOVE.L 24; LEA 12, MOVEQ 4, MOVE.W 8, MOVE.W 12, ADDQ 8, MOVE.L 12, MOVE.B 12,
//   MOVE.B 8, MOVE.B 16, MOVE.B 8, MOVE.L 12, MOVE.W 12 (124); a with D2 = 0: TST 4, BEQ 10;
//   b, c: BSET 12; MOVE.W 12; MOVE.L 24, MOVEQ 4; a turn: MOVEA 16, MOVE.L 28, 28,
//   MOVE.L 16, MOVE.L 16, MOVE.L 12, JSR 20 (136), DBF 10 (14 for the last); MOVE.L 24,
//   MOVEM 132, RTS 16.
TEST(DebrisSpawn, ReturnsAndCycles) {
    for (const Debris& d : kDebris) {
        SCOPED_TRACE(d.name);
        arrange_debris();
        vxm_rig_trace_entries(true);
        set_regs(0);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(d.entry), 0);
        EXPECT_EQ(vxm_rig_returns_of(SPAWN), std::vector<uint32_t>((size_t)d.count, d.dbf));
        const uint64_t own = CPU.cycles - before - vxm_rig_entry_cycles(SPAWN);
        const uint64_t player = d.entry == DEBRIS_A ? 14 : 12;
        const uint64_t turns = (uint64_t)d.count * 136 + (uint64_t)(d.count - 1) * 10 + 14;
        EXPECT_EQ(own, 152 + 124 + player + 12 + 28 + turns + 24 + 132 + 16);
    }
}

// The debris type as the tile-clearing object-table kind, its entries status 0x8090 and
// delay 0: every object goes off in the spawn and clears its layer-1 cells in its w20-th
// per-frame call.
TEST(DebrisSpawn, ObjectsExplodeAndClearTheirCells) {
    arrange_debris();
    put_script(0, {0x801C, 0x0700, 40, 0x0401, 0x8000, 0, 0x0401});
    vxm_test_rom_poke32(ObjectTypeTable + 8 * DEBRIS_TYPE, TILE_INIT);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * DEBRIS_TYPE + 4, TILE_UPDATE);
    for (int j = 0; j < 24; ++j) {
        // One cell apart along row 4 from column 1: x 0x0400 + 0x400 j, y 0x1000, from the
        // destroyed object's (0x2000, 0x3000).
        const uint32_t dx = (uint32_t)(j * 0x400 - 0x1C00) & 0xFFFF, dy = 0xE000;
        vxm_test_rom_poke32(0x054D62 + 8 * (uint32_t)j, dx << 16 | dy);
        vxm_test_rom_poke32(0x054D62 + 8 * (uint32_t)j + 4, 0x80900000);
    }
    vxm_rig_w16(w_view_y_delta, 0);
    std::memset(vxm_vram, 0xFF, VXM_VRAM_SIZE);
    set_regs(0);
    ASSERT_EQ(vxm_rig_call(DEBRIS_C), 0);
    for (int n = 0; n < 24; ++n) EXPECT_EQ(vxm_rig_r16(w_object_table + 64 * (uint32_t)n), 0x8090u);
    for (int pass = 1; pass <= 16; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(vxm_rig_cell(0x600000 + 4 * 128 + 4 * 5), 0xFFFFFFFFu);
        ASSERT_EQ(vxm_rig_call(PASS), 0);
    }
    // Row 4, columns 0-23 and the rows around them: the x from 0x0400 (column 1) on.
    for (int c = 1; c <= 23; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(vxm_rig_cell(0x600000 + 4 * 128 + 4 * (uint32_t)c), 0u);
        EXPECT_EQ(vxm_rig_cell(0x600000 + 3 * 128 + 4 * (uint32_t)c), 0u);
        EXPECT_EQ(vxm_rig_cell(0x600000 + 5 * 128 + 4 * (uint32_t)c), 0u);
    }
    EXPECT_EQ(vxm_rig_cell(0x600000 + 6 * 128 + 4 * 5), 0xFFFFFFFFu);
}

TEST(ExplosionBurst, DispatchCases) {
    for (uint32_t a : {BURST, BURST_ALT, DEBRIS_A, DEBRIS_B, DEBRIS_C}) {
        SCOPED_TRACE(a);
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == a) real = vxm_routine_info[i].real != 0;
        EXPECT_TRUE(real);
    }
}

// ---- the synthetic image ------------------------------------------------------------------

// On the image's tables: a burst fills group 7's eleven slots; debris a puts 47 tile-
// clearing objects into the table, which clear their cells (the one at the centre among
// them) and are all gone once their scripts end.
TEST(DebrisSpawn, RunsItsCourseOnTheSyntheticImage) {
    arrange_burst();
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_test_override_clear();
    CPU.d[1] = 0x20003000;
    CPU.d[2] = 0x00000030;
    CPU.d[3] = 0;
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    for (int s = 0; s < TASKS; ++s) EXPECT_EQ(vxm_rig_r16(slot_record(FIRST_SLOT + s)), 0x8000u | (FIRST_SLOT + s));

    for (uint32_t a = w_object_table; a < w_object_table + 60 * 64; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w16(w_view_y_delta, 0);
    vxm_rig_w32(w_scroll + 4, 0);
    std::memset(vxm_vram, 0xFF, VXM_VRAM_SIZE);
    vxm_rig_w32(REC + 6, 0x20003000);   // column 8, row 12
    set_regs(0);
    ASSERT_EQ(vxm_rig_call(DEBRIS_A), 0);
    int spawned = 0;
    for (uint32_t n = 0; n < 60; ++n) spawned += (vxm_rig_r16(w_object_table + 64 * n) & 0x8000) != 0;
    EXPECT_EQ(spawned, 47);
    int passes = 0;
    for (bool live = true; live && passes < 100; ++passes) {
        ASSERT_EQ(vxm_rig_call(PASS), 0);
        live = false;
        for (uint32_t n = 0; n < 60; ++n) live |= (vxm_rig_r16(w_object_table + 64 * n) & 0x8000) != 0;
    }
    EXPECT_LT(passes, 100);
    EXPECT_EQ(vxm_rig_cell(0x600000 + 12 * 128 + 8 * 4), 0u);
    EXPECT_EQ(vxm_rig_cell(0x600000 + 12 * 128 + 30 * 4), 0xFFFFFFFFu);
}
