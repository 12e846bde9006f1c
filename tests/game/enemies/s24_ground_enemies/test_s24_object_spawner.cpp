// The script-driven object spawner through the generic object task: its parameters with
// and without the marker word, the spawn timing over frozen frames, the count (a full
// group included), the ground window, what the started tasks receive, the return
// addresses, the check point and the cycles.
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

constexpr int SLOT = 5;   // outside group 7
constexpr uint32_t KIND = 0x32, STARTED = 0x44;
constexpr uint32_t INIT = 0x01672A, UPDATE = 0x016774, TEMPLATE = 0x0167E0;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCREEN_X = 0x05966E, WINDOW = 0x05A322;
constexpr uint32_t TASK_START = 0x0581A8, TASK_END = 0x048B0C;
constexpr uint16_t X = 0x3000, Y = 0x2000;   // the part after the path start's y - 0xA00
constexpr uint8_t kPattern = 0x61;           // w_spawn_params before the passes: 0x61 + i

struct Params {
    bool marker = false;
    uint16_t marker_word = 0x0002;
    uint16_t kind = STARTED, count = 0, interval = 0;   // words; only the low bytes count
    uint16_t x = X;
};

// The script's first address: the path's position long lies in front of it.
uint32_t script_at = 0;

// Starts the spawner on stage 0's path 1 and runs its first pass (the init).
EnemyPass start(const Params& s) {
    enemy_begin();
    enemy_template(TEMPLATE, {{0x80000000, 0x0000, 0x0101, 0, 0, 0, 0, 0x12345678}});
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_kind(s.kind & 0xFF);
    std::vector<uint16_t> words;
    if (s.marker) words.push_back(s.marker_word);
    for (uint16_t w : {s.kind, s.count, s.interval, (uint16_t)0x1040}) words.push_back(w);
    std::vector<uint8_t> script;
    for (uint16_t w : words) {
        script.push_back((uint8_t)(w >> 8));
        script.push_back((uint8_t)w);
    }
    enemy_stage_path(0, 1, (uint32_t)s.x << 16 | (Y + 0xA00), script);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, (uint8_t)(kPattern + i));
    enemy_task({SLOT, KIND, 0x00, 1});
    EnemyPass p = enemy_pass(SLOT);
    script_at = vxm_rig_r32(enemy_record(SLOT) + 18) - 2 * (uint32_t)(words.size() - 1);
    return p;
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }
size_t spawned() { return enemy_tasks(6, 54, SLOT).size(); }

}  // namespace

// The parameters: kind, count and interval from the low bytes of the script's words, after
// a marker word whose low byte is 2, which also stops the scroll follow; the script
// pointer after them.
TEST(ObjectSpawner, Parameters) {
    struct Case {
        bool marker;
        uint16_t marker_word, kind, count, interval;
    } const cases[] = {
        {false, 0, 0x1244, 0x3403, 0x5605},
        {true, 0x0002, 0x0044, 0x0000, 0x0001},
        {true, 0xAB02, 0xFF44, 0x8001, 0x00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker_word);
        Params s;
        s.marker = c.marker;
        s.marker_word = c.marker_word;
        s.kind = c.kind;
        s.count = c.count;
        s.interval = c.interval;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.kind & 0xFFu);
        EXPECT_EQ(vxm_rig_r16(task() + 24), c.count & 0xFFu);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.interval & 0xFFu);
        EXPECT_EQ(vxm_rig_r32(task() + 18), script_at + (c.marker ? 8 : 6));
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.marker ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(part() + 2), 0u);
        EXPECT_EQ(vxm_rig_r32(part() + 6), (uint32_t)X << 16 | Y);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x016736});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01673C});
        EXPECT_EQ(spawned(), 0u);
        // The scroll: x follows it without the marker only.
        vxm_rig_w16(w_scroll_frac + 4, 0x0080);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 6), c.marker ? X : X - 0x80u);
    }
}

// The first spawn on the first unfrozen update, then one every i + 1 unfrozen updates;
// frozen updates count nothing.
TEST(ObjectSpawner, SpawnTiming) {
    struct Case {
        uint16_t interval;
        std::vector<bool> frozen, spawns;
    } const cases[] = {
        {0, {false, false, true, false}, {true, true, false, true}},
        {2, {false, false, false, false, false, false, false}, {true, false, false, true, false, false, true}},
        {1, {true, true, false, true, false, false}, {false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        Params s;
        s.interval = c.interval;
        start(s);
        size_t total = 0;
        for (size_t u = 0; u < c.frozen.size(); ++u) {
            enemy_motion_freeze(c.frozen[u] ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            total += c.spawns[u] ? 1 : 0;
            EXPECT_EQ(spawned(), total) << c.interval << " " << u;
            EXPECT_EQ(enemy_calls(p, TASK_START).size(), c.spawns[u] ? 1u : 0u) << c.interval << " " << u;
        }
    }
}

// A started task: kind, obj_flags 1, path 0, the frame's D1 and D2, the script after the
// parameters at +18, the position at +22, the rest of the block as it stood.
TEST(ObjectSpawner, StartedTask) {
    for (bool marker : {false, true}) {
        Params s;
        s.marker = marker;
        start(s);
        CPU.d[1] = 0x11223344;
        CPU.d[2] = 0x55667788;
        EnemyPass p = enemy_pass(SLOT);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(6, 54, SLOT);
        ASSERT_EQ(tasks.size(), 1u);
        const EnemyTaskRecord& t = tasks[0];
        EXPECT_EQ(t.slot, 7);
        EXPECT_EQ(t.kind, STARTED);
        EXPECT_EQ(t.obj_flags, 1u);
        EXPECT_EQ(t.path, 0u);
        EXPECT_EQ(t.d1, 0x11223344u);
        EXPECT_EQ(t.d2, 0x55667788u);
        const uint32_t cmd = (uint32_t)t.block[2] << 24 | t.block[3] << 16 | t.block[4] << 8 | t.block[5];
        const uint32_t pos = (uint32_t)t.block[6] << 24 | t.block[7] << 16 | t.block[8] << 8 | t.block[9];
        EXPECT_EQ(cmd, script_at + (marker ? 8 : 6));
        EXPECT_EQ(pos, vxm_rig_r32(part() + 6));
        for (uint32_t i : {0u, 1u}) EXPECT_EQ(t.block[i], (uint8_t)(kPattern + i));
        for (uint32_t i = 10; i < 40; ++i) EXPECT_EQ(t.block[i], (uint8_t)(kPattern + i)) << i;
        EXPECT_EQ(enemy_returns(p, SCREEN_X), marker ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x016780});
        EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x016786});
        EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x0167D2});
    }
}

// The count: c spawns end the spawner in the frame of the last (with the check point of
// the branch back to the end), 0 never ends it, and a start that finds group 7 full
// counts all the same.
TEST(ObjectSpawner, Count) {
    struct Case {
        uint16_t count;
        bool group_full;
        int frames;       // updates run
        int ends_in;      // the update that ends it (0: none)
    } const cases[] = {{1, false, 3, 1}, {3, false, 5, 3}, {0, false, 40, 0}, {2, true, 4, 2}, {0x0101, false, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Params s;
        s.count = c.count;
        start(s);
        if (c.group_full)
            for (int slot = 7; slot <= 54; ++slot) vxm_rig_w16(enemy_record(slot), 0x8000 | slot);
        for (int u = 1; u <= c.frames; ++u) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (u == c.ends_in) {
                EXPECT_EQ(p.status, 0u) << u;
                EXPECT_EQ(enemy_calls(p, TASK_START).size(), 1u) << u;
                EXPECT_EQ(enemy_check_points_in(p, UPDATE, TEMPLATE), std::vector<uint32_t>{0x0167DC}) << u;
                EXPECT_EQ(vxm_rig_r8(part()), 1u) << u;
                break;
            }
            EXPECT_EQ(p.status, 0x8000u | SLOT) << u;
            EXPECT_TRUE(enemy_check_points_in(p, UPDATE, TEMPLATE).empty()) << u;
        }
        if (!c.group_full) {
            EXPECT_EQ(spawned(), (size_t)(c.ends_in ? c.ends_in : c.frames));
        }
    }
}

// Outside the ground window before it has been inside, it keeps spawning; inside it
// marks the part; outside after that, the task ends before the freeze test.
TEST(ObjectSpawner, GroundWindow) {
    Params s;
    s.x = 0x7000;
    start(s);
    for (int u = 0; u < 3; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 2), 0u);
    }
    EXPECT_EQ(spawned(), 3u);
    vxm_rig_w16(part() + 6, X);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 2), 1u);
    EXPECT_EQ(spawned(), 4u);
    vxm_rig_w16(part() + 6, 0x7000);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(spawned(), 4u);
}

// Cycles of the init and of a spawning frame.
TEST(ObjectSpawner, Cycles) {
    // MOVEA 4, LEA 8, 2 x JSR 20, MOVEA.L 16, MOVE.W #,D1 8, MOVE.W (A0)+ 8, AND 4, CMPI 8,
    // BNE 10 taken: 106; MOVE.W 12, then 2 x (MOVE.W (A0)+ 8, AND 4, MOVE.W 12), MOVE.L 16,
    // RTS 16: 92. With the marker: BNE 8, MOVE.W #1,4(A6) 16, MOVE.W 8, AND 4: 28 more.
    Params s;
    EXPECT_EQ(enemy_own_cycles(start(s), INIT, INIT, TEMPLATE), 106u + 92);
    s.marker = true;
    EXPECT_EQ(enemy_own_cycles(start(s), INIT, INIT, TEMPLATE), 104u + 28 + 92);
    // TST 12, BNE 8, 2 x JSR 20, BCC 10, MOVE.W #1 16, TST.W abs 16, BNE 8, SUBQ.B 16,
    // BCC 8, MOVE.B 20, 2 x MOVE.L d16,abs 32, MOVEQ 4, MOVEQ 4, MOVE.B 12, LSL.W #8 22,
    // ADDQ 4, SWAP 4, JSR 20, TST 12, BEQ 10, RTS 16.
    s.marker = false;
    start(s);
    EXPECT_EQ(enemy_own_cycles(enemy_pass(SLOT), UPDATE, INIT, TEMPLATE), 326u);
}

// Both entries are translated routines of the dispatcher (the passes above reach them
// through it).
TEST(ObjectSpawner, EntriesAreTranslated) {
    for (uint32_t entry : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
