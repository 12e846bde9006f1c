// The two wreck targets and their shared burst routine: the first frame, colours and
// blinking, the kill's awards and burst tasks, the wreck countdown and its bonus items.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT1 = 0x01C05A, UPDATE1 = 0x01C078, INIT2 = 0x01C1B6, UPDATE2 = 0x01C1F4;
constexpr uint32_t BURST7 = 0x01C2A0;
constexpr uint32_t KIND1 = 0x30, KIND2 = 0x31;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, FRAGMENTS = 0x04E016, TASK_START = 0x0581A8;
constexpr uint32_t BONUS = 0x04D12C, SCREEN_X = 0x05966E, WINDOW = 0x05A342, SPAWN_STEP = 0x014E2C;
constexpr uint32_t SPAWN_BLOCK7 = 0x016676;
constexpr int SLOT = 9;

// One long entry: active and hit-testable, colour 47, hp `hp`; an empty spawn list.
void templates(uint16_t hp) {
    for (uint32_t at : {0x01C17Eu, 0x01C334u})
        enemy_template(at, {{0xC0002F00, 0x4321, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16}});
}

// Burst table entry i: path word 0x0100 + i, long 0x11110000 + i (first table) or
// 0x0200 + i, 0x22220000 + i (second), and a last word that nobody reads.
void burst_tables() {
    enemy_burst_table(0x01C11A, 7, 1);
    enemy_burst_table(0x01C2D0, 7, 2);
}

// A target of kind `kind` started on stage 0's path 1 at (x, y) and run through its first
// pass (the init; the first type's update too).
EnemyPass start(uint32_t kind, uint16_t x, uint16_t y, uint16_t hp = 0x0800) {
    enemy_begin();
    templates(hp);
    burst_tables();
    enemy_kind(KIND1, 0, INIT1, UPDATE1);
    enemy_kind(KIND2, 0, INIT2, UPDATE2);
    enemy_fake_kind(5);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | y, {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

// Cycles spent inside the traced calls of these routines.
uint64_t callee_cycles(std::initializer_list<uint32_t> entries) {
    uint64_t callees = 0;
    for (uint32_t e : entries) callees += vxm_rig_entry_cycles(e);
    return callees;
}

// The routine at `entry` called once with A5 and A6 the target's, its cycles less those
// spent inside the calls of `callees`.
uint64_t own_cycles(uint32_t entry, std::initializer_list<uint32_t> callees) {
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    return CPU.cycles - before - callee_cycles(callees);
}

}  // namespace

// The first type draws on its init frame (its path start returns into the update), the
// second from its next frame on.
TEST(WreckTargets, FirstFrames) {
    EnemyPass p = start(KIND1, 0x3000, 0x2000);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01C064});
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01C078});
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 20u);
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), 1u);   // seen inside the window
    EXPECT_EQ(vxm_rig_r32(enemy_record(SLOT) + 54), 0x01C17Eu + 28);
    ASSERT_EQ(p.sprites.size(), 1u);
    // y: 0x2000 - 0xA00 from the path start; pixels are the 1/64 units >> 6.
    const uint16_t want[5] = {0x2F00, 0x4321, 0x3000 >> 6, 0x1600 >> 6, 0x0101};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.sprites[0].w[i], want[i]) << i;

    EnemyPass q = start(KIND2, 0x3000, 0x4000);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(enemy_returns(q, PART_SETUP), std::vector<uint32_t>{0x01C1C0});
    EXPECT_EQ(enemy_returns(q, PATH_START), std::vector<uint32_t>{0x01C1D4});
    EXPECT_TRUE(q.sprites.empty());
    EnemyPass r = enemy_pass(SLOT);
    EXPECT_EQ(r.sprites.size(), 1u);
}

// The second type's side choice: y + 0xA00 at most 0x27FF (16-bit) flips the part.
TEST(WreckTargets, SecondTypeFlipsLowParts) {
    struct Case {
        uint16_t path_y;   // the part's y is this - 0xA00
        bool flipped;
    } const cases[] = {{0x0A00, true}, {0x0000, true}, {0x27FF, true}, {0x2800, false}, {0x4000, false},
                        {0xFFFF, false}};
    for (const Case& c : cases) {
        start(KIND2, 0x3000, c.path_y);
        const uint32_t a = part();
        EXPECT_EQ(vxm_rig_r8(a + 3), c.flipped ? 4u : 0u) << c.path_y;
        EXPECT_EQ(vxm_rig_r16(a + 20), c.flipped ? 0x0700u : 0xFC00u) << c.path_y;
        EXPECT_EQ(vxm_rig_r16(a + 22), c.flipped ? 0x0600u : 0x0400u) << c.path_y;
    }
}

// Colours of later frames: the flash on a hit frame, 47 otherwise, 0 on the blink frames
// while hp (unsigned) is below 0x400; the hit bits are taken in every case.
TEST(WreckTargets, ColoursAndBlinking) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint16_t hp;          // after the hit
        uint16_t frame;
        uint8_t colour;
    } const cases[] = {
        {0x2F, 0x10, 0x0800, 1, 0x12}, {0x00, 0x08, 0x0800, 1, 0x12}, {0x12, 0x04, 0x0800, 1, 0x2F},
        {0x12, 0x00, 0x0800, 1, 0x2F}, {0x2F, 0x00, 0x03FF, 0, 0x00}, {0x2F, 0x00, 0x03FF, 1, 0x00},
        {0x2F, 0x00, 0x03FF, 2, 0x2F}, {0x2F, 0x00, 0x03FF, 16, 0x00}, {0x2F, 0x00, 0x0400, 0, 0x2F},
        {0x2F, 0x10, 0x03FF, 0, 0x00}, {0x2F, 0x00, 0x0000, 0, 0x00}, {0x2F, 0x00, 0xFFFF, 0, 0x2F},
        {0x2F, 0x00, 0x8000, 1, 0x2F},
    };
    for (uint32_t init : {INIT1, INIT2}) {
        for (const Case& c : cases) {
            start(init == INIT1 ? KIND1 : KIND2, 0x3000, 0x2000);
            const uint32_t a = part();
            vxm_rig_w8(a + 2, c.old_colour);
            vxm_rig_w8(a, vxm_rig_r8(a) | c.bits);
            vxm_rig_w16(a + 24, c.hp);
            vxm_rig_w16(w_frame_count, c.frame);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(a + 2), c.colour) << std::hex << init << " " << (int)c.old_colour << " " << c.hp;
            EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
            EXPECT_EQ(p.status, 0x8000u | SLOT);
        }
    }
}

// One live, unhit frame of the first type, its own cycles (callees apart): MOVE.B 12,
// BPL 10, JSR 20, JSR 20, BCC 10, MOVE.W #,d 16, MOVEQ 4, AND.B 8, BNE 8, MOVEQ 4,
// BRA 10, CMPI 16, BCC 10, MOVE.B 12, BSR 18; the sprite MOVEA 16, MOVEA 20, MOVE.L 24,
// twice (12 + 12 + 18 + 8), MOVE.W 16, ADDQ 8, MOVE.L 20; RTS 16: 398.
TEST(WreckTargets, LiveFrameCycles) {
    start(KIND1, 0x3000, 0x2000);
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(UPDATE1), 0);
    const uint64_t total = CPU.cycles - before;
    const uint64_t callees = callee_cycles({SCREEN_X, WINDOW, SPAWN_STEP});
    EXPECT_EQ(total - callees, 398u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01C08C});
    EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x01C092});
    EXPECT_EQ(vxm_rig_returns_of(SPAWN_STEP), std::vector<uint32_t>{0x01C122});
}

// Leaving the window ends the task only after the part was seen inside.
TEST(WreckTargets, WindowWithTheSeenFlag) {
    struct Case {
        uint16_t seen;
        bool ends;
    } const cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        start(KIND1, 0x3000, 0x2000);
        vxm_rig_w16(part() + 6, 0x7000);
        vxm_rig_w16(enemy_record(SLOT) + 22, c.seen);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT);
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u);
    }
}

// The kill: the hit award, then the kill award with the same bits; the first type's two
// fragments and seven burst tasks from entries 6 down to 0, the second's through the
// burst routine with its block moved; both take the wreck mark and colour 47.
TEST(WreckTargets, KillAwardsAndBurstTasks) {
    struct Case {
        uint32_t kind;
        uint32_t value;
        uint32_t table_long, path_word;
        uint16_t block_x;     // the block's x against the part's 0x3000
        uint32_t block16;
        uint32_t loop_from;   // the burst loop's DBRA
    } const cases[] = {
        {KIND1, 0x100, 0x11110000, 0x0100, 0x3000, 0x00010000, 0x01C0FC},
        {KIND2, 0x59, 0x22220000, 0x0200, 0x2C00, 0x00020000, 0x01C2C6},
    };
    for (const Case& c : cases) {
        start(c.kind, 0x3000, 0x4000, 0);
        const uint32_t a = part();
        enemy_hit(a, 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint32_t* award = nullptr;
        uint32_t chain_d0 = 0, chain_d1 = 0;
        int order = 0, award_at = -1, chain_at = -1;
        for (const VxmRigCall& call : p.calls) {
            if (call.address == KILL_AWARD) { award = &call.d[1]; award_at = order; }
            if (call.address == KILL_CHAIN) { chain_d0 = call.d[0]; chain_d1 = call.d[1]; chain_at = order; }
            ++order;
        }
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(*award & 0xFF, 0x10u);
        EXPECT_LT(award_at, chain_at);
        EXPECT_EQ(chain_d0, c.value);
        EXPECT_EQ(chain_d1 & 0xFF, 0x10u);
        if (c.kind == KIND1) {
            EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x01C0E4});
            for (const VxmRigCall& call : p.calls)
                if (call.address == FRAGMENTS) { EXPECT_EQ(call.d[0], 0x00010000u); }
        }
        // The group of slot 7 fills from its first free record: 7, 8, then 10 on.
        std::vector<uint32_t> started;
        for (int slot = 7; slot <= 54; ++slot)
            if (slot != SLOT && vxm_rig_r16(enemy_record(slot)) != 0) started.push_back(enemy_record(slot));
        ASSERT_EQ(started.size(), 7u);
        for (uint32_t i = 0; i < 7; ++i) {
            const uint32_t r = started[i], entry = 6 - i;
            EXPECT_EQ(vxm_rig_r8(r + 12), 5u);
            EXPECT_EQ(vxm_rig_r8(r + 13), 0x01u);
            EXPECT_EQ(vxm_rig_r16(r + 14), c.path_word + entry);
            EXPECT_EQ(vxm_rig_r32(r + 22), c.table_long + entry);
            EXPECT_EQ(vxm_rig_r16(r + 16), c.block_x);
            EXPECT_EQ(vxm_rig_r32(r + 32), c.block16);
        }
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x2Fu);
        EXPECT_EQ(p.sprites.size(), 1u);
        // DBRA: six turns back, the seventh falls through; no other check point of the
        // group's code on this frame.
        std::vector<uint32_t> own;
        for (uint32_t cp : p.check_points)
            if (cp >= 0x01C000 && cp < 0x01C600) own.push_back(cp);
        EXPECT_EQ(own, std::vector<uint32_t>(6, c.loop_from));
    }
}

// The burst routine's registers: D0 = 7, D3 = 0x0501 : the word of entry 0; the block's
// x moved by -0x400 and +16 = 0x00020000; the wreck mark.
TEST(WreckTargets, BurstRoutineRegisters) {
    start(KIND2, 0x3000, 0x4000);
    CPU.a[6] = part();
    CPU.a[5] = enemy_record(SLOT);
    ASSERT_EQ(vxm_rig_call(BURST7), 0);
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[3], 0x05010200u);
    EXPECT_EQ(vxm_rig_r16(w_spawn_params), 0x2C00u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x00020000u);
    EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
}

// The wreck stays 19 frames after the kill frame, drawn; on the 20th nothing is drawn,
// the items drop and the task ends.
TEST(WreckTargets, WreckCountdownAndItems) {
    struct Case {
        uint32_t kind;
        uint16_t path_y;
        std::vector<uint16_t> xs;
        uint16_t y;      // the item row's y
        uint32_t type;
    } const cases[] = {
        {KIND1, 0x4000, {0x2C00}, 0x3600, 6},
        {KIND2, 0x4000, {0x2700, 0x2D00, 0x3300, 0x3900}, 0x3200, 2},
        {KIND2, 0x1000, {0x2700, 0x2D00, 0x3300, 0x3900}, 0x0A00, 2},   // flipped: y + 0x400
    };
    for (const Case& c : cases) {
        start(c.kind, 0x3000, c.path_y, 0);
        const uint32_t a = part();
        enemy_hit(a, 0x08, 1);
        ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
        for (int f = 1; f < 20; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.sprites.size(), 1u) << f;
            ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
        }
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(p.status, 0u);
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), c.xs.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].status, 0x8000u | c.type) << i;
            EXPECT_EQ(items[i].x, c.xs[i]) << i;
            EXPECT_EQ(items[i].y, c.y) << i;
        }
    }
}

// The ten entries of the group are translated routines the dispatcher finds.
TEST(WreckTargets, EntriesDispatch) {
    for (uint32_t pc : {0x01C000u, INIT1, UPDATE1, INIT2, UPDATE2, BURST7, 0x01C36Cu, 0x01C3B2u, 0x01C41Au,
                        0x01C446u}) {
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == pc) real = vxm_routine_info[i].real == 1;
        EXPECT_TRUE(real) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
    enemy_begin();
    EXPECT_EQ(vxm_rig_call(0x01C000), 0);   // the data entry: nothing but its return
}

// The inits' own cycles (callees apart). Both: LEA (PC) 8, JSR 20, MOVE.L A0,d16 16,
// CLR.W d16 16, MOVE.W #,d16 16, JSR 20: 96. The first runs on into its update's live
// frame (398 as above): 494. The second: MOVE.W d16,D1 12, ADDI.W 8, CMPI.W 8, then
// BHI taken 10, RTS 16: 150; or, flipped, BHI 8, ADDQ.B d16 16, MOVE.W # twice 16 + 16,
// RTS 16: 196.
TEST(WreckTargets, InitCycles) {
    struct Case {
        uint32_t kind, init;
        uint16_t path_y;
        uint64_t cycles;
        std::initializer_list<uint32_t> callees;
    } const cases[] = {
        {KIND1, INIT1, 0x2000, 494, {PART_SETUP, PATH_START, SCREEN_X, WINDOW, SPAWN_STEP}},
        {KIND2, INIT2, 0x4000, 150, {PART_SETUP, PATH_START}},
        {KIND2, INIT2, 0x1000, 196, {PART_SETUP, PATH_START}},
    };
    for (const Case& c : cases) {
        start(c.kind, 0x3000, c.path_y);
        EXPECT_EQ(own_cycles(c.init, c.callees), c.cycles) << std::hex << c.init << " " << c.path_y;
    }
}

// The second type's live, unhit frame: the first type's steps with their forms, 398.
TEST(WreckTargets, SecondTypeLiveFrameCycles) {
    start(KIND2, 0x3000, 0x4000);
    EXPECT_EQ(own_cycles(UPDATE2, {SCREEN_X, WINDOW, SPAWN_STEP}), 398u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01C208});
    EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x01C20E});
    EXPECT_EQ(vxm_rig_returns_of(SPAWN_STEP), std::vector<uint32_t>{0x01C270});
}

// The burst routine's own cycles: BSR 18, SUBI.W #,abs.L 24, MOVE.W #,d16 16, MOVEQ 4;
// seven turns of MOVE.W 4, LSL.W #3 12, LEA (PC,Xn) 12, MOVE.W (A1)+ 8, MOVE.L (A1),(A2)
// 20, JSR 20 (76), with DBRA six times 10 and once 14; MOVE.W #,(A6) 12, RTS 16: 696.
TEST(WreckTargets, BurstRoutineCycles) {
    start(KIND2, 0x3000, 0x4000);
    EXPECT_EQ(own_cycles(BURST7, {SPAWN_BLOCK7, TASK_START}), 696u);
    EXPECT_EQ(vxm_rig_returns_of(SPAWN_BLOCK7), std::vector<uint32_t>{0x01C2A4});
    EXPECT_EQ(vxm_rig_returns_of(TASK_START), std::vector<uint32_t>(7, 0x01C2C6));
}

// With task group 7 full, or with only a few records free, the starts that find no
// record are left out: the free records take entries 6, 5, ... in turn, the taken
// records stay as they were, all seven starts are still asked for, and the kill ends
// as always (awards, wreck mark, colour 47, drawn).
TEST(WreckTargets, FullTaskGroupAtTheKill) {
    struct Case {
        std::vector<int> free_slots;
    } const cases[] = {{{}}, {{40, 41, 42}}, {{7}}};
    for (uint32_t kind : {KIND1, KIND2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << kind << " free " << c.free_slots.size());
            start(kind, 0x3000, 0x4000, 0);
            for (int slot = 7; slot <= 54; ++slot) {
                if (slot == SLOT) continue;
                bool free = false;
                for (int f : c.free_slots) free = free || f == slot;
                vxm_rig_w16(enemy_record(slot), free ? 0 : 0x8000 | (uint32_t)slot);
                vxm_rig_w8(enemy_record(slot) + 12, free ? 0 : 0x77);
            }
            const uint32_t a = part();
            enemy_hit(a, 0x10, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(enemy_returns(p, KILL_CHAIN).size(), 1u);
            EXPECT_EQ(enemy_returns(p, TASK_START).size(), 7u);
            std::vector<EnemyTaskRecord> bursts;
            for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) {
                if (t.kind == 0x77) {
                    EXPECT_EQ(t.status, 0x8000u | (uint32_t)t.slot);
                } else {
                    bursts.push_back(t);
                }
            }
            ASSERT_EQ(bursts.size(), c.free_slots.size());
            const uint32_t tag = kind == KIND1 ? 1 : 2;
            for (size_t i = 0; i < bursts.size(); ++i) {
                EXPECT_EQ(bursts[i].slot, c.free_slots[i]);
                EXPECT_EQ(bursts[i].kind, 5u);
                EXPECT_EQ(bursts[i].path, enemy_burst_path(tag, 6 - (uint32_t)i));
            }
            EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
            EXPECT_EQ(vxm_rig_r8(a + 2), 0x2Fu);
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(p.sprites.size(), 1u);
        }
    }
}

// The spawn list: an entry is due once the hit points (unsigned) are not above its
// threshold, and one entry at most is taken per frame, so two entries due at once come
// out on two frames; a negative hp, taken unsigned, is above every threshold.
TEST(WreckTargets, SpawnListOneEntryPerFrame) {
    // A target with three entries (thresholds 0x600, 0x500, 0x300; effect types 3, 4, 5)
    // and hp 0x800, through its first frame.
    auto begin = [](uint32_t kind) {
        enemy_begin();
        const std::vector<uint16_t> list =
            enemy_spawn_list({{0x0600, 3, 0x00400080}, {0x0500, 4, 0x00100020}, {0x0300, 5, 0x00300010}});
        for (uint32_t at : {0x01C17Eu, 0x01C334u})
            enemy_template(at, {{0xC0002F00, 0x4321, 0x0101, 0, 0xFC000400, 0xFC000400, 0x0800u << 16}}, list);
        enemy_burst_table(0x01C11A, 7, 1);
        enemy_burst_table(0x01C2D0, 7, 2);
        enemy_kind(KIND1, 0, INIT1, UPDATE1);
        enemy_kind(KIND2, 0, INIT2, UPDATE2);
        enemy_stage_path(0, 1, 0x30004000, {0x10, 0x05});
        enemy_task({SLOT, kind, 0x01, 1});
        enemy_pass(SLOT);
    };
    struct Step {
        uint16_t hp;
        std::vector<uint16_t> types;   // the attached effects' status words after the frame
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } const cases[] = {
        {"one by one",
         {{0x0601, {}}, {0x0600, {0x8003}}, {0x0500, {0x8003, 0x8004}}, {0x0400, {0x8003, 0x8004}},
          {0x0200, {0x8003, 0x8004, 0x8005}}, {0x0100, {0x8003, 0x8004, 0x8005}}}},
        {"all due at once",
         {{0x0100, {0x8003}}, {0x0100, {0x8003, 0x8004}}, {0x0100, {0x8003, 0x8004, 0x8005}},
          {0x0100, {0x8003, 0x8004, 0x8005}}}},
        {"the wreck's negative hp", {{0xFFFF, {}}, {0xFFFF, {}}}},
    };
    for (uint32_t kind : {KIND1, KIND2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << kind << " " << c.name);
            begin(kind);
            const uint32_t a = part();
            for (const Step& s : c.steps) {
                vxm_rig_w16(a + 24, s.hp);
                EnemyPass p = enemy_pass(SLOT);
                ASSERT_EQ(p.stop, 0);
                std::vector<uint16_t> types;
                for (const EnemyCell& cell : enemy_cells(w_attached_fx, 40)) {
                    types.push_back(cell.status);
                    EXPECT_EQ(cell.l16, a);
                }
                EXPECT_EQ(types, s.types) << s.hp;
            }
        }
    }
}

// Hit points exactly 0 after a hit are no kill: the hit award only, no kill award, no
// burst task, no wreck mark; the flash shows and the part stays hit-testable.
TEST(WreckTargets, HpZeroIsNoKill) {
    for (uint32_t kind : {KIND1, KIND2}) {
        start(kind, 0x3000, 0x4000, 1);
        const uint32_t a = part();
        enemy_hit(a, 0x08, 1);
        vxm_rig_w16(w_frame_count, 2);   // no blink frame
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, KILL_AWARD).size(), 1u) << kind;
        EXPECT_TRUE(enemy_returns(p, KILL_CHAIN).empty()) << kind;
        EXPECT_TRUE(enemy_returns(p, TASK_START).empty()) << kind;
        EXPECT_TRUE(enemy_tasks(7, 54, SLOT).empty()) << kind;
        EXPECT_EQ(vxm_rig_r16(a) & 0xFFE3, 0xC000u) << kind;
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x12u) << kind;
    }
}
