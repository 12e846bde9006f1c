// Large object type A after its fight: the wreck and destroyed stages frame by frame,
// the effect starters' blocks, the three bursts, the fade steps and the delay loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "enemy_fixture.h"
#include "s34_type_a.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t KIND = 0x4A;
constexpr uint32_t INIT = 0x02C814, MAIN = 0x02C8CE, WRECK = 0x02E350;
constexpr uint32_t FADE_UP = 0x02C6EE, PAL_LOAD = 0x049034, PAL_FILL = 0x04906A, VELOCITY = 0x059980;
constexpr uint32_t STAGING_A = 0x05A8FA, RANDOM_BYTE = 0x057C84, TASK_START = 0x0581A8;
constexpr uint32_t END_TASKS = 0x02E798, RATE_BURST = 0x02E430, PART_BURST = 0x02E44E;
constexpr uint32_t E540 = 0x02E540, E5C0 = 0x02E5C0, E5FE = 0x02E5FE, E696 = 0x02E696;
constexpr uint32_t E724 = 0x02E724, E750 = 0x02E750, E75A = 0x02E75A, DELAY = 0x02E786;
constexpr uint16_t PX = 0x3000, PY = 0x2A00;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }

// The object up to its first pass (the init), the core in the long form with offsets
// (0xFE00, 0xFE00), the script releasing it at once.
void start() {
    enemy_begin();
    enemy_type_a_palettes();
    std::vector<EnemyPartEntry> parts;
    for (uint32_t k = 0; k < 29; ++k) parts.push_back({0x00002C00u + k, (uint16_t)(0x6000 + k), 0x0101, 0});
    parts[0] = {0x80000000, 0, 200, 0xFF000200, 0, 360u << 16, 0x00040000, 0};   // the pods stay attached
    parts[22] = {0x80002D00u, 0x6E00, 0x0202, 0xFE00FE00, 0, 0, 0x7FFF0000, 0};
    enemy_template(TYPE_A_TEMPLATE, parts);
    enemy_kind(KIND, 28, INIT, MAIN);
    enemy_stage_path(0, 2, (uint32_t)PX << 16 | PY, {0x84, 0x01, 0x40, 0x00});
    enemy_player(0, 0x2000, 0x2000);
    enemy_task({SLOT, KIND, 0x00, 2});
    enemy_type_a_part_calls_listen();
    enemy_pass(SLOT);
}

// The slot group 7 emptied but for the object's own slot, so that every start finds room.
void free_group7() {
    for (int s = 7; s <= 54; ++s)
        if (s != SLOT) vxm_rig_w16(enemy_record(s), 0);
}

// A direct call of a defeat routine with A5 = the task and A6 = part 0.
int call(uint32_t entry) {
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    vxm_rig_trace_entries(true);
    return vxm_rig_call(entry);
}

// The velocity that rc_velocity_256 gives for a speed and direction (words dx, dy).
std::pair<uint16_t, uint16_t> velocity(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    vxm_rig_call(VELOCITY);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}

std::vector<uint8_t> block() {
    std::vector<uint8_t> v;
    for (uint32_t i = 0; i < 20; ++i) v.push_back((uint8_t)vxm_rig_r8(w_spawn_params + i));
    return v;
}

}  // namespace

// The sequence frame by frame from the frame the fight ended (frame 0). The random bytes
// are never 0, so no burst comes in the wreck stage.
TEST(TypeADefeat, SequenceFrameByFrame) {
    start();
    for (int i = 0; i < 40; ++i) enemy_pass(SLOT);
    vxm_rig_w16(task() + 32, 300);                // the burst load
    vxm_rig_w32(task() + 22, 1);
    vxm_rig_w8(part(22), 0xA1 | 0x10);
    vxm_rig_w16(part(22) + 24, 0x7FF0);
    EnemyPass end = enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r8(w_event_flags) & 0xC0, 0xC0u);
    std::map<uint32_t, std::vector<std::pair<uint32_t, int>>> fades;   // colours -> (index, countdown)
    for (int f = 1; f <= 400; ++f) {
        SCOPED_TRACE(f);
        free_group7();
        enemy_type_a_part_calls_clear();
        const bool even = (vxm_rig_r16(w_frame_count) & 1) == 0;
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const int16_t countdown = (int16_t)vxm_rig_r16(task() + 28);
        for (const VxmRigCall& c : enemy_calls(p, FADE_UP)) fades[c.a[1]].push_back({c.d[0] & 0xFF, countdown});
        const size_t starts = enemy_calls(p, TASK_START).size();
        const bool drawn = !enemy_type_a_part_calls().empty();
        if (f <= 239) {
            EXPECT_EQ(countdown, 240 - f);
            // The core for 24 frames; the pods and their barrels every frame.
            EXPECT_EQ(p.staging_a.size(), (f <= 24 ? 1u : 0u) + 6u);
            const bool debris = countdown >= 20 && countdown % 4 == 0;
            EXPECT_EQ(starts, debris ? 1u : 0u);
            EXPECT_EQ(enemy_calls(p, RANDOM_BYTE).size(), debris ? 1u : 0u);
            EXPECT_EQ(enemy_calls(p, RATE_BURST).size(), 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 32), countdown >= 20 ? 300u - f : 300u - 220u);
            EXPECT_TRUE(drawn);
            // The body, the guns, hatches and turrets (the decorations on odd frames), not the core.
            EXPECT_EQ(p.sprites.size(), even ? 15u : 17u);
        } else if (f == 240) {
            EXPECT_EQ(countdown, 150);
            EXPECT_EQ(enemy_calls(p, PAL_FILL).size(), 1u);
            EXPECT_EQ(enemy_calls(p, PAL_FILL)[0].a[0], 0x02E518u);
            EXPECT_EQ(vxm_rig_r8(part(0) + 1) & 0x80, 0x80u);
            EXPECT_EQ(starts, 0u);
        } else if (f <= 390) {
            EXPECT_EQ(countdown, 390 - f);
            EXPECT_EQ(enemy_calls(p, E5FE).size(), countdown >= 110 && even ? 1u : 0u);
            EXPECT_EQ(drawn, countdown >= 144 || (countdown > 138 && !even));
            EXPECT_EQ(enemy_calls(p, DELAY).size(), countdown <= 138 ? 1u : 0u);
            EXPECT_EQ(enemy_calls(p, END_TASKS).size(), countdown == 138 ? 1u : 0u);
            EXPECT_EQ(enemy_calls(p, E540).size(), countdown == 138 ? 1u : 0u);
            EXPECT_EQ(enemy_calls(p, E696).size(), countdown == 112 ? 1u : 0u);
            EXPECT_EQ(enemy_calls(p, E5C0).size(), countdown == 112 ? 1u : 0u);
            if (countdown <= 138) { EXPECT_TRUE(p.sprites.empty());
        }
            if (countdown == 138) {
                EXPECT_EQ(vxm_rig_r8(task() + 31), 5u);   // 6, less this frame's step
                EXPECT_EQ(starts, 5u);
           
            }
            if (countdown == 112) { EXPECT_EQ(enemy_calls(p, PART_BURST).size(), 3u); }
        } else {
            EXPECT_EQ(countdown, 390 - f);
            EXPECT_EQ(p.calls.back().address, MAIN);
            EXPECT_EQ(vxm_rig_r8(w_player1) & 0x20, 0x20u);
            EXPECT_EQ(vxm_rig_r8(w_player2) & 0x20, 0x20u);
            EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x08, 0x08u);
            EXPECT_EQ(vxm_rig_r8(w_flow_flags) & 0x01, 0x01u);
            EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), 1u);
            EXPECT_TRUE(p.sprites.empty());
            EXPECT_EQ(p.status & 0x8000, 0x8000u);
            vxm_rig_w8(w_flow_flags, 0);
        }
    }
    // The glow at its first destroyed frame and then every eighth; the wreck's regular
    // steps from the sixth frame after 138, and one at index 15 at 138.
    std::vector<std::pair<uint32_t, int>> glow = {{0, 150}}, wreck = {{0, 150}, {15, 138}};
    for (uint32_t i = 0; i < 15; ++i) glow.push_back({i + 1, 149 - 8 * (int)i});
    for (uint32_t i = 0; i < 15; ++i) wreck.push_back({i + 1, 132 - 8 * (int)i});
    EXPECT_EQ(fades[0x0F7BE0], glow);
    EXPECT_EQ(fades[0x0FF200], wreck);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 16u);
    EXPECT_EQ(vxm_rig_r8(task() + 34), 16u);
    (void)end;
}

// The burst in the wreck stage: only when the random byte is 0 and the load is below 70;
// it comes 24 pixels behind the core, whose position is back afterwards.
TEST(TypeADefeat, WreckBurstWhenTheRandomByteIsZero) {
    struct Case {
        uint16_t load;
        size_t bursts;
    } const cases[] = {{69, 1}, {70, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        start();
        vxm_rig_w8(w_event_flags, 0x80);
        vxm_rig_w16(task() + 28, 101);
        vxm_rig_w16(task() + 32, c.load + 1);
        vxm_rig_w16(w_random_index, 0x0040);
        vxm_test_rom_poke8(RANDOM_BYTES_A + 0x41, 0);
        vxm_rig_w32(part(22) + 6, 0x30002000);
        free_group7();
        ASSERT_EQ(call(WRECK), 0);
        const auto bursts = enemy_logged_calls(PART_BURST);
        ASSERT_EQ(bursts.size(), c.bursts);
        if (c.bursts) {
            EXPECT_EQ(bursts[0].a[2], part(22));
            EXPECT_EQ(vxm_rig_r16(task() + 32), c.load + 60u);
       
        }
        EXPECT_EQ(vxm_rig_r32(part(22) + 6), 0x30002000u);
        EXPECT_EQ(enemy_logged_calls(RATE_BURST).size(), 1u);
        EXPECT_EQ(vxm_rig_returns_of(RATE_BURST), (std::vector<uint32_t>{0x02E3A6}));
    }
}

// The blocks of the four starters. Core at (0x3000, 0x2000), offsets (0xFE00, 0xFE00):
// S = 0x30002000 + 0xFE00FE00 - 0x0200FA00 = 0x2C002400. The direction draw's byte is
// 0x00, the speed 0x20; the path draw's byte 0x05.
TEST(TypeADefeat, StartersBlocks) {
    start();
    const auto v = velocity(0x20, 0);
    const uint16_t dx = v.first, dy = v.second;
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t position;
        uint32_t l4_l6_high;   // bytes +4..+7
        uint16_t w8;           // bytes +8..+9
        uint16_t w10;
        uint32_t l16;
        uint32_t d3;
        size_t starts;
    };
    const uint16_t tx = (uint16_t)(0x2C00 + ((int16_t)dx >> 1)), ty = (uint16_t)(0x2400 + dy);
    const uint16_t fx = (uint16_t)(0x2C00 + 3 * dx), fy = (uint16_t)(0x2400 + 3 * dy);
    const Case cases[] = {
        {"debris step", WRECK, (uint32_t)tx << 16 | ty, 0, 0, 0x1000, 0, 0x05000123u, 1},
        {"thrown debris", E5FE, (uint32_t)fx << 16 | fy, 0, 0, 0, 0, 0x05000456u, 1},
        {"one effect", E5C0, 0x30002000, 0x0004F880, 0x0000, 0, 0x00010000, 0x05010500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        vxm_rig_w16(task() + 28, 101);
        vxm_rig_w32(part(22) + 6, 0x30002000);
        // The wreck stage's burst draw comes first.
        vxm_rig_w16(w_random_index, c.entry == WRECK ? 0x003F : 0x0040);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x41, 0x00);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x42, 0x20);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x43, 0x05);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x44, 0x05);   // the throw's path draw after its tab128 draw
        vxm_test_rom_poke16(TYPE_A_DEBRIS_PATHS + 4, 0x0123);
        vxm_test_rom_poke16(TYPE_A_THROW_PATHS + 4, 0x0456);
        free_group7();
        ASSERT_EQ(call(c.entry), 0);
        const std::vector<uint8_t> b = block();
        EXPECT_EQ((uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], c.position);
        EXPECT_EQ((uint32_t)b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7], c.l4_l6_high);
        EXPECT_EQ((uint32_t)b[12] << 24 | b[13] << 16 | b[14] << 8 | b[15], 0x30000127u);
        EXPECT_EQ((uint32_t)b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19], c.l16);
        if (c.entry != E5FE) { EXPECT_EQ((uint32_t)b[10] << 8 | b[11], c.w10); }
        const auto starts = enemy_logged_calls(TASK_START);
        ASSERT_EQ(starts.size(), c.starts);
        EXPECT_EQ(starts[0].d[3], c.d3);
        EXPECT_EQ(starts[0].d[0], 7u);
        if (c.entry == WRECK) {
            EXPECT_EQ(starts[0].d[1], 0u);                     // octant 0 of direction 0
            EXPECT_EQ(starts[0].d[2] & 0xFFFF, (uint32_t)(uint16_t)((int16_t)dx >> 1));
       
        }
        if (c.entry == E5FE) {
            EXPECT_EQ(b[10], enemy_random_tab128(0x43));     // the tab128 draw
            EXPECT_EQ(b[11], 0u);                             // direction 0 >> 2
            EXPECT_EQ(starts[0].d[1] & 0xFFFF, 0u);
            EXPECT_EQ(starts[0].d[2] & 0xFFFF, (uint32_t)(uint16_t)(2 * dx));
       
        }
    }
}

// The thrown position borrows from x unless y + 0x0600 carries out: y 0x1000 gives
// x - 0x201, y 0xFA00 gives x - 0x200.
TEST(TypeADefeat, ThrownPositionCarry) {
    struct Case {
        uint16_t y, x_less;
    } const cases[] = {{0x1000, 0x201}, {0xFA00, 0x200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        start();
        const auto v = velocity(0x20, 0);
        vxm_rig_w16(task() + 28, 101);
        vxm_rig_w32(part(22) + 6, 0x3000u << 16 | c.y);
        vxm_rig_w32(part(22) + 12, 0);
        vxm_rig_w16(w_random_index, 0x003F);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x41, 0x00);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x42, 0x20);
        free_group7();
        ASSERT_EQ(call(WRECK), 0);
        EXPECT_EQ(vxm_rig_r16(w_spawn_params), (uint16_t)(0x3000 - c.x_less + ((int16_t)v.first >> 1)));
    }
}

// Five effect tasks from the table, entries 4 down to 0: path word, block +6 long and
// +10 word; with the group full the five passes still run.
TEST(TypeADefeat, FiveEffectsFromTheTable) {
    start();
    enemy_burst_table(TYPE_A_EFFECTS, 5, 3);
    free_group7();
    vxm_rig_w32(part(22) + 6, 0x31002100);
    ASSERT_EQ(call(E540), 0);
    const auto tasks = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(tasks.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        const EnemyTaskRecord& t = tasks[i];
        const uint32_t e = 4 - i;
        EXPECT_EQ(t.kind, 5u);
        EXPECT_EQ(t.obj_flags, 1u);
        EXPECT_EQ(t.path, enemy_burst_path(3, e));
        const uint32_t l6 = (uint32_t)t.block[6] << 24 | t.block[7] << 16 | t.block[8] << 8 | t.block[9];
        EXPECT_EQ(l6, enemy_burst_long(3, e));
        EXPECT_EQ((uint32_t)t.block[10] << 8 | t.block[11], enemy_burst_word(3, e));
        EXPECT_EQ((uint32_t)t.block[0] << 24 | t.block[1] << 16 | t.block[2] << 8 | t.block[3], 0x31002100u);
        EXPECT_EQ((uint32_t)t.block[4] << 8 | t.block[5], 4u);
    }
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    enemy_fill_task_group7(SLOT, 0x33);
    ASSERT_EQ(call(E540), 0);
    EXPECT_EQ(enemy_logged_calls(TASK_START).size(), 5u);
    EXPECT_EQ(vxm_rig_returns_of(TASK_START), (std::vector<uint32_t>(5, 0x02E58C)));
    EXPECT_EQ(CPU.flag_c, 1u);
}

// rc_type_a_debris_throw draws the speed until a byte of 16 or more: at most 256 draws, then the last.
TEST(TypeADefeat, ThrownSpeedDrawsAreBounded) {
    struct Case {
        const char* what;
        uint8_t fill;
        size_t draws;
    } const cases[] = {{"every byte below 16", 0x0F, 1 + 256 + 1}, {"every byte 16", 0x10, 1 + 1 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_B + i, c.fill);
        free_group7();
        vxm_rig_trace_check_points();
        ASSERT_EQ(call(E5FE), 0);
        EXPECT_EQ(enemy_logged_calls(0x057DA8).size(), c.draws);
        const auto v = enemy_logged_calls(VELOCITY);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].d[0] & 0xFF, c.fill);
        size_t back = 0;
        for (uint32_t at : vxm_rig_check_points()) back += at == 0x02E61A;
        EXPECT_EQ(back, c.fill < 16 ? 255u : 0u);
    }
}

// The three bursts: the row 0x02E6EA + 3 x (r & 6), sizes from its words 2, 1, 0; the
// first direction 3 x (r & 6), then the 7 that a burst leaves; each centre at twice the
// speed-128 step less 0x1400 in x; the core back after each burst.
TEST(TypeADefeat, ThreeBursts) {
    start();
    for (uint32_t i = 0; i < 12; ++i) vxm_test_rom_poke16(TYPE_A_BURST_SIZES + 2 * i, 0x0100 + 0x11 * i);
    vxm_rig_w16(w_random_index, 0x0040);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x41, 0x07);     // r & 6 = 6: row 18 bytes on, direction 18
    vxm_rig_w32(part(22) + 6, 0x30002000);
    free_group7();
    const auto v18 = velocity(0x80, 18), v7 = velocity(0x80, 7);
    std::vector<uint32_t> centres;
    ASSERT_EQ(call(E696), 0);
    const auto bursts = enemy_logged_calls(PART_BURST);
    ASSERT_EQ(bursts.size(), 3u);
    const uint32_t row = 9;   // 18 bytes = word 9
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(bursts[i].d[6] & 0xFF, (0x0100 + 0x11 * (row + 2 - i)) & 0xFFu) << i;
    const auto vel = enemy_logged_calls(VELOCITY);
    ASSERT_EQ(vel.size(), 3u);
    EXPECT_EQ(vel[0].d[1] & 0xFFFF, 18u);
    EXPECT_EQ(vel[1].d[1] & 0xFFFF, 7u);
    EXPECT_EQ(vel[2].d[1] & 0xFFFF, 7u);
    for (const VxmRigCall& c : vel) EXPECT_EQ(c.d[0] & 0xFFFF, 0x80u);
    EXPECT_EQ(vxm_rig_r32(part(22) + 6), 0x30002000u);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    (void)v18;
    (void)v7;
}

// The fade steps: a step loads the block brightened by its index and counts the index
// up; index 16 does nothing, again and again; rc_type_a_glow_fade_every_eighth steps at once with divider 0
// and reloads 7, then every eighth call.
TEST(TypeADefeat, FadeSteps) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t index_at;
        uint8_t index, divider;
        bool steps;
        uint8_t divider_after;
        uint32_t colours, desc;
    } const cases[] = {
        {"wreck step", E724, 30, 3, 0, true, 0, 0x0FF200, 0x02E712},
        {"wreck done", E724, 30, 16, 0, false, 0, 0, 0},
        {"glow step", E75A, 34, 3, 0, true, 0, 0x0F7BE0, 0x02E70A},
        {"glow done", E75A, 34, 16, 0, false, 0, 0, 0},
        {"divided, first call", E750, 34, 3, 0, true, 7, 0x0F7BE0, 0x02E70A},
        {"divided, waiting", E750, 34, 3, 5, false, 4, 0, 0},
        {"divided, done", E750, 34, 16, 0, false, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        vxm_rig_w8(task() + c.index_at, c.index);
        vxm_rig_w8(task() + 35, c.divider);
        for (int n = 0; n < 2; ++n) {
            vxm_rig_w8(task() + c.index_at, c.index);
            if (c.entry == E750) vxm_rig_w8(task() + 35, c.divider);
            ASSERT_EQ(call(c.entry), 0);
            const auto ups = enemy_logged_calls(FADE_UP);
            ASSERT_EQ(ups.size(), c.steps ? 1u : 0u);
            EXPECT_EQ(vxm_rig_r8(task() + c.index_at), c.steps ? c.index + 1u : c.index);
            if (c.entry == E750) { EXPECT_EQ(vxm_rig_r8(task() + 35), c.divider_after); }
            if (c.steps) {
                EXPECT_EQ(ups[0].a[1], c.colours);
                EXPECT_EQ(ups[0].d[0] & 0xFFFF, c.index);
                ASSERT_EQ(enemy_logged_calls(PAL_LOAD).size(), 1u);
                EXPECT_EQ(enemy_logged_calls(PAL_LOAD)[0].a[0], c.desc);
           
            }
        }
    }
}

// The delay: 8 + 3584 x 26 + 30 + 16 = 93,238 cycles, 3584 check points at 0x02E792,
// D0.w = 0xFFFF; a frame limit inside it completes that frame and the loop goes on.
TEST(TypeADefeat, DelayLoopCostsItsCycles) {
    start();
    vxm_rig_trace_check_points();
    const uint64_t before = CPU.cycles;
    CPU.d[0] = 0x12340000;
    ASSERT_EQ(call(DELAY), 0);
    EXPECT_EQ(CPU.cycles - before, 93238u);
    EXPECT_EQ(CPU.d[0], 0x1234FFFFu);
    EXPECT_EQ(vxm_rig_check_points().size(), 3584u);
    for (uint32_t at : vxm_rig_check_points()) ASSERT_EQ(at, 0x02E792u);
    vxm_rig_reset();
    const int frames = vxm_rig.frames;
    CPU.cycles = CPU.next_frame_cycle - 50000;
    ASSERT_EQ(vxm_rig_call(DELAY), 0);
    EXPECT_EQ(vxm_rig.frames, frames + 1);
}

// Own cycles of rc_type_a_core_effect: LEA (xxx).L 12, MOVE.L d(A6),(A0)+ 24, MOVE.W #,(A0)+ 12,
// MOVE.L #,(A0)+ 20, CLR.W (A0)+ 12, three MOVE.B #,(A0)+ 12 and CLR.B (A0)+ 12,
// MOVE.L #,(A0)+ 20, MOVEQ 4, MOVE.L #,D3 12, JMP (xxx).L 12 = 176; of rc_type_a_wreck_fade_step on a
// step: CMPI.B 16, BEQ.S 8, MOVEQ 4, MOVE.B 12, LEA 12, BSR 18, LEA 12, JSR 20,
// ADDQ.B 16, RTS 16 = 134 (rc_type_a_glow_fade_step the same); of rc_type_a_glow_fade_every_eighth waiting: SUBQ.B 16,
// BCC.S 10, RTS 16 = 42; of rc_type_a_wreck_stage from countdown 230: SUBQ.W 16, BEQ.W 12, CMPI.W
// 16, BCS.S 8, LEA 8, JSR 20, LEA 8, CMPI.W 16, BCS.W 12, TST.W 12, BEQ.S 10, MOVEQ 4,
// AND.W 12, BNE.W 10, RTS 16 = 180; of the main on a defeat-flag frame: BTST 16, BNE.W
// 10, SUBQ.W 16, BPL.S 8, four BSET #,(xxx).L 24, MOVE.W #,(xxx).L 20, RTS 16 = 182.
TEST(TypeADefeat, OwnCycles) {
    start();
    free_group7();
    EXPECT_EQ(enemy_call_own_cycles(E5C0, task(), part(0), {TASK_START}), 176u);
    vxm_rig_w8(task() + 30, 2);
    EXPECT_EQ(enemy_call_own_cycles(E724, task(), part(0), {FADE_UP, PAL_LOAD}), 134u);
    vxm_rig_w8(task() + 35, 3);
    EXPECT_EQ(enemy_call_own_cycles(E750, task(), part(0), {}), 42u);
    vxm_rig_w8(task() + 34, 2);
    EXPECT_EQ(enemy_call_own_cycles(E75A, task(), part(0), {FADE_UP, PAL_LOAD}), 134u);
    vxm_rig_w16(task() + 28, 230);
    vxm_rig_w16(task() + 32, 0);
    EXPECT_EQ(enemy_call_own_cycles(WRECK, task(), part(0), {STAGING_A}), 180u);
    vxm_rig_w8(part(0) + 1, 0x80);
    vxm_rig_w16(task() + 28, 0);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, MAIN, 0x02C8CE, 0x02CEA2), 182u);
}
