// Group 7's animated spawner of kind 0xBB (its init, the closed and opening pictures, the
// start, the open picture and its particles, the x bound, a full group) and the cycling
// launcher of kind 0xA2 (its init, the cycle's timing and sprites, the freeze, the end of
// a cycle, the window and a full group).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s30_pass_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

using s30_checks::own_cycles;
using s30_checks::words;

constexpr int SLOT = 18;
constexpr uint32_t SPAWNER = 0x2C, LAUNCHER = 0x2D;
constexpr uint32_t SP_INIT = 0x02207A, SP_UPDATE = 0x02210C, LA_INIT = 0x0222F6, LA_UPDATE = 0x022332;
constexpr uint32_t ENTRY = 0x022322, PARTICLES = 0x0222AC;
constexpr uint32_t PHASE0 = 0x022612, PHASE1 = 0x022630, PHASE2 = 0x02264E, PHASE3 = 0x022676, PHASE6 = 0x0226F6;
constexpr uint32_t PART_INIT = 0x02C77E, SPRITE_REGS = 0x05A7DC, SPRITE = 0x05A7B0, RANDOM = 0x057FF6,
                   TASK_START = 0x0581A8, TASK_END = 0x048B0C, WINDOW = 0x05A322;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POSITION = (uint32_t)X << 16 | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

// The particle table: step k's code 0x7700 + k, size 0x0100 + k, offsets (0x40 k, -0x80 k).
uint16_t particle_code(uint32_t k) { return (uint16_t)(0x7700 + k); }
int16_t particle_dx(uint32_t k) { return (int16_t)(0x40 * k); }
int16_t particle_dy(uint32_t k) { return (int16_t)(-0x80 * (int)k); }

// Both types' short part entry: status 0x00, attribute 0x2A30, code 0x1234, 32 x 32 with
// the display offsets (-0x400, -0x400).
void common(uint32_t kind, uint32_t count_word, uint32_t init, uint32_t update, uint16_t x) {
    enemy_begin();
    vxm_test_rom_poke32(ENTRY, 0x00002A30);
    vxm_test_rom_poke16(ENTRY + 4, 0x1234);
    vxm_test_rom_poke16(ENTRY + 6, 0x0202);
    vxm_test_rom_poke32(ENTRY + 8, 0xFC00FC00);
    vxm_test_rom_poke32(ENTRY + 12, 0x5A5A5A5A);
    enemy_kind(kind, count_word, init, update);
    for (uint32_t st = 0; st < 8; ++st) enemy_stage_path(st, 3, (uint32_t)x << 16 | (uint16_t)(Y + 0xA00), {0x00, 0x00});
    enemy_task({SLOT, kind, 0x00, 3});
}

// ---- the animated spawner -----------------------------------------------------------

struct SpawnerStart {
    uint32_t count_word = 1;
    uint16_t x = X;
};

EnemyPass spawner(const SpawnerStart& s = {}) {
    common(SPAWNER, s.count_word, SP_INIT, SP_UPDATE, s.x);
    for (uint32_t k = 0; k < 9; ++k) {
        vxm_test_rom_poke16(PARTICLES + 8 * k, particle_code(k));
        vxm_test_rom_poke16(PARTICLES + 8 * k + 2, (uint16_t)(0x0100 + k));
        vxm_test_rom_poke16(PARTICLES + 8 * k + 4, (uint16_t)particle_dx(k));
        vxm_test_rom_poke16(PARTICLES + 8 * k + 6, (uint16_t)particle_dy(k));
    }
    // The two cells the init takes, free but full of old bytes.
    for (uint32_t at = 1; at < 64; ++at) vxm_rig_w8(w_part_pool_a + at, at == 32 ? 0 : 0xEE);
    return enemy_pass(SLOT);
}

// The body halves a frame draws: (attribute, code, x, y, size) from the position (x, y).
std::vector<std::vector<uint16_t>> halves(uint16_t code, uint16_t x = X, uint16_t y = Y) {
    const uint16_t px = (uint16_t)((x - 0xC00) >> 6);
    return {{0x0830, code, px, (uint16_t)((y - 0x1000) >> 6), 0x0604},
            {0x0834, code, px, (uint16_t)(y >> 6), 0x0604}};
}
std::vector<std::vector<uint16_t>> heads(const std::vector<EnemySprite>& sprites) {
    std::vector<std::vector<uint16_t>> out;
    for (const EnemySprite& e : sprites) out.push_back({e.w[0], e.w[1], e.w[2], e.w[3], e.w[4]});
    return out;
}

// Passes up to and including update `n`.
void run_to(int n) {
    while ((int)vxm_rig_r16(w_frame_count) <= n) enemy_pass(SLOT);
}

// ---- the cycling launcher -----------------------------------------------------------

EnemyPass launcher(uint16_t x = X) {
    common(LAUNCHER, 0, LA_INIT, LA_UPDATE, x);
    for (uint32_t k = 0; k < 15; ++k) {
        vxm_test_rom_poke16(PHASE0 + 2 * k, (uint16_t)(0x6000 + k));
        vxm_test_rom_poke16(PHASE1 + 2 * k, (uint16_t)(0x6100 + k));
    }
    for (uint32_t k = 0; k < 20; ++k) vxm_test_rom_poke16(PHASE2 + 2 * k, (uint16_t)(0x6200 + k));
    for (uint32_t k = 0; k < 16; ++k) {
        const uint16_t e[4] = {(uint16_t)(0x6300 + k), (uint16_t)(0x0200 + k), (uint16_t)k, (uint16_t)(-2 * (int)k)};
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(PHASE3 + 8 * k + 2 * i, e[i]);
    }
    for (uint32_t k = 0; k < 9; ++k) {
        const uint16_t e[4] = {(uint16_t)(0x6600 + k), (uint16_t)(0x0300 + k), (uint16_t)(-(int)k), (uint16_t)(3 * k)};
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(PHASE6 + 8 * k + 2 * i, e[i]);
    }
    return enemy_pass(SLOT);
}

// The launcher's sprite base in pixels: its position with the entry's display offsets.
constexpr uint16_t BX = (X - 0x400) >> 6, BY = (Y - 0x400) >> 6;

// Its phase bits (+53) and the task word +22 after each of updates 1 to `n`, and the
// updates on which it started an object.
struct LauncherLife {
    std::vector<uint8_t> phase;
    std::vector<uint16_t> frame;
    std::vector<int> starts;
    std::vector<std::vector<std::vector<uint16_t>>> sprites;
};
LauncherLife live(int n) {
    LauncherLife l{{0}, {0}, {}, {{}}};
    for (int u = 1; u <= n; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        l.phase.push_back((uint8_t)vxm_rig_r8(task() + 53));
        l.frame.push_back((uint16_t)vxm_rig_r16(task() + 22));
        if (!enemy_calls(p, TASK_START).empty()) l.starts.push_back(u);
        l.sprites.push_back(heads(p.sprites));
    }
    return l;
}

}  // namespace

// The spawner's init: part 0 from the entry; part 1's status word 0x8000 and its other
// bytes 0 (its position then the path start's); +22 = 16, +24 = 0x95DD, +53 = 1; 288 own
// cycles (LEA 12, MOVEQ 4, JSR 20, MOVE.L # 24, 7 x CLR.L 24, MOVE.B # 16, 2 x MOVE.W # 16,
// JMP 12).
TEST(AnimatedSpawner, Init) {
    EnemyPass p = spawner();
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(part() + 2), 0x2A301234u);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x80, 0x80u);
    EXPECT_EQ(vxm_rig_r16(part(1)), 0x8000u);
    for (uint32_t at = 2; at < 32; ++at) {
        if (at >= 6 && at < 10) continue;
        EXPECT_EQ(vxm_rig_r8(part(1) + at), 0u) << at;
    }
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), POSITION);
    EXPECT_EQ(vxm_rig_r32(part() + 6), POSITION);
    EXPECT_EQ(vxm_rig_r8(task() + 22), 16u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0x95DDu);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 1u);
    EXPECT_EQ(enemy_returns(p, PART_INIT), std::vector<uint32_t>{0x022088});
    EXPECT_EQ(own_cycles(p, SP_INIT), 288u);
}

// The body: nothing on odd frames; code 0x95C5 on even ones to update 16 (the closed
// phase counts every frame and ends there); 0x95DD + 24 k on updates 18-80; the start on
// update 80 after its halves: group 5 (slot 5), kind 0xBB, flags 0x80, path 0, the
// position at +16, and D1/D2 as the halves left them (+6 = 0x0834, +10 = 0x98C5); then
// 0x98DD from update 82. Update 2 costs 338 own cycles.
TEST(AnimatedSpawner, Phases) {
    spawner();
    for (int n = 1; n <= 84; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        std::vector<std::vector<uint16_t>> body = heads(p.sprites);
        if (n >= 82) body.erase(body.begin(), body.begin() + 3);   // the particles come first
        if (n % 2) {
            EXPECT_TRUE(body.empty());
        } else if (n <= 16) {
            EXPECT_EQ(body, halves(0x95C5));
        } else if (n <= 80) {
            EXPECT_EQ(body, halves((uint16_t)(0x95DD + 24 * (n - 18) / 2)));
        } else {
            EXPECT_EQ(body, halves(0x98DD));
        }
        EXPECT_EQ(vxm_rig_r8(task() + 53), n < 16 ? 1u : n < 80 ? 2u : 0x0Cu);
        const std::vector<EnemyTaskRecord> started = enemy_tasks(5, 54, SLOT);
        ASSERT_EQ(started.size(), n < 80 ? 0u : 1u);
        if (n == 2) {
            EXPECT_EQ(own_cycles(p, SP_UPDATE), 338u);
            EXPECT_EQ(enemy_returns(p, SPRITE_REGS), (std::vector<uint32_t>{0x02226E, 0x02227C}));
        }
        if (n == 18) {
            EXPECT_EQ(enemy_returns(p, SPRITE_REGS), (std::vector<uint32_t>{0x02220C, 0x02221A}));
        }
        if (n == 80) {
            EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x02224A});
            const EnemyTaskRecord& t = started[0];
            EXPECT_EQ(t.slot, 5);
            EXPECT_EQ(t.kind, 0xBBu);
            EXPECT_EQ(t.obj_flags, 0x80u);
            EXPECT_EQ(t.path, 0u);
            EXPECT_EQ(t.d1 & 0xFFFF, 0x0834u);
            EXPECT_EQ(t.d2 & 0xFFFF, 0x98C5u);
            EXPECT_EQ((uint32_t)t.block[0] << 24 | t.block[1] << 16 | t.block[2] << 8 | t.block[3], POSITION);
        }
    }
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0x98DDu);
}

// With w_frame_count one ahead (update n runs on frame n + 1) the opening draws on the odd
// updates and the start comes on update 79.
TEST(AnimatedSpawner, StartFollowsTheFrameCount) {
    spawner();
    vxm_rig_w16(w_frame_count, 2);
    int start = 0;
    for (int n = 1; n <= 82 && start == 0; ++n)
        if (!enemy_calls(enemy_pass(SLOT), TASK_START).empty()) start = n;
    EXPECT_EQ(start, 79);
}

// The particles: placed on update 81 (not drawn) at the position plus each of two random
// words shifted right by 2 (arithmetically: 0x8080 gives -0x1FE0), one record after the
// other; from update 82 drawn every frame with attribute 0x0830 and their step's code,
// size and offsets, stepped on even frames; at 72 the word +0 is cleared (after update
// 98's step) and the particle is placed again on update 99. Their y follows the view's
// delta, their x not the layer scroll (part 0's does).
TEST(AnimatedSpawner, Particles) {
    spawner();
    run_to(80);
    vxm_rig_w16(w_random_index, 126);   // the draws take words 127 (0x8080), 0, 1, 2, 3, 4
    EnemyPass placed = enemy_pass(SLOT);
    EXPECT_TRUE(placed.sprites.empty());
    EXPECT_EQ(enemy_returns(placed, RANDOM),
              (std::vector<uint32_t>{0x02218E, 0x02219A, 0x02218E, 0x02219A, 0x02218E, 0x02219A}));
    const int16_t draws[6] = {-0x1FE0, 0x0040, 0x0080, 0x00C0, 0x0101, 0x0141};
    std::vector<uint32_t> at;
    for (int k = 0; k < 3; ++k) {
        const uint32_t r = part(1) + 2 + 8 * k;
        EXPECT_EQ(vxm_rig_r16(r), 0x8000u);
        EXPECT_EQ(vxm_rig_r16(r + 2), 0u);
        EXPECT_EQ(vxm_rig_r16(r + 4), (uint16_t)(X + draws[2 * k]));
        EXPECT_EQ(vxm_rig_r16(r + 6), (uint16_t)(Y + draws[2 * k + 1]));
        at.push_back(vxm_rig_r32(r + 4));
    }
    EXPECT_NE(std::find(placed.check_points.begin(), placed.check_points.end(), 0x0221A2u), placed.check_points.end());
    vxm_rig_w16(w_scroll_frac + 4, 0x0080);   // two pixels a frame
    enemy_view(0, 0x0010);
    for (int n = 82; n <= 100; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        const size_t drawn = n == 99 ? 0 : 3;
        ASSERT_EQ(p.sprites.size(), drawn + (n % 2 ? 0 : 2));
        const uint32_t step = n == 100 ? 0 : (uint32_t)(n - 81) / 2;   // 82: 0, 83-84: 1, ... 97-98: 8
        for (size_t k = 0; k < drawn; ++k) {
            const uint16_t x = (uint16_t)(at[k] >> 16), y = (uint16_t)(at[k] - 0x10 * (n == 100 ? 1 : n - 81));
            if (n == 100) break;   // re-placed on 99 at new random places
            EXPECT_EQ(heads({p.sprites[k]})[0],
                      (std::vector<uint16_t>{0x0830, particle_code(step), (uint16_t)((uint16_t)(x + particle_dx(step)) >> 6),
                                             (uint16_t)((uint16_t)(y + particle_dy(step)) >> 6), (uint16_t)(0x0100 + step)}));
        }
        if (n == 98) {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(vxm_rig_r16(part(1) + 2 + 8 * k), 0u);
        }
        if (n == 99) {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(vxm_rig_r8(part(1) + 2 + 8 * k), 0x80u);
        }
    }
    EXPECT_EQ(vxm_rig_r16(part() + 6), (uint16_t)(X - 19 * 0x80));
}

// The x bound after the layer scroll: -0x1000 stays (and draws), -0x1001 ends before
// anything is drawn.
TEST(AnimatedSpawner, EndsPastTheLowXBound) {
    for (uint16_t x : {0xF040, 0xF03F}) {
        SCOPED_TRACE(x);
        spawner();
        enemy_pass(SLOT);                          // update 1, odd: no body
        vxm_rig_w16(part() + 6, x);
        vxm_rig_w16(w_scroll_frac + 4, 0x007F);   // one whole pixel
        EnemyPass p = enemy_pass(SLOT);
        if (x == 0xF040) {
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r16(part() + 6), 0xF000u);
            EXPECT_EQ(p.sprites.size(), 2u);
        } else {
            EXPECT_EQ(p.status, 0u);
            EXPECT_TRUE(p.sprites.empty());
            EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        }
    }
}

// Group 5 full: nothing starts on update 80 (nor later), and the spawner opens all the same.
TEST(AnimatedSpawner, FullGroupStartsNothing) {
    spawner();
    enemy_fill_task_group(5, SLOT, 0x77);
    run_to(90);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0x0Cu);
    for (const EnemyTaskRecord& t : enemy_tasks(5, 54, SLOT)) EXPECT_EQ(t.kind, 0x77u);
}

// The launcher's init: its part from the entry, +22 = +24 = 0, +26 = 0x1010, +36 = 0,
// +52 = 0x20; 128 own cycles (LEA 12, MOVEQ 4, JSR 20, 3 x CLR.W 16, 2 x MOVE.W # 16, JMP 12).
TEST(CyclingLauncher, Init) {
    EnemyPass p = launcher();
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(part() + 2), 0x2A301234u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), POSITION);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0x1010u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 0x20u);
    EXPECT_EQ(enemy_returns(p, PART_INIT), std::vector<uint32_t>{0x022304});
    EXPECT_EQ(own_cycles(p, LA_INIT), 128u);
}

// The cycle: the wait is over on update 16, which runs phase 0; phase 1 from 31, phase 2
// from 46 (even frames), phase 3 set on 84, the start on 116 with phase 4 set, phase 6 on
// 148 (drawn that frame), its end on 164 with phase 0 drawn that frame; the next start on
// 264. Update 1 costs 288 own cycles.
TEST(CyclingLauncher, CycleTiming) {
    launcher();
    const LauncherLife l = live(270);
    EXPECT_EQ(l.starts, (std::vector<int>{116, 264}));
    struct Mark {
        int update;
        uint8_t phase;
        uint16_t frame;
    } const marks[] = {
        {15, 0x20, 0}, {16, 0x01, 2}, {29, 0x01, 28}, {30, 0x02, 0}, {31, 0x02, 2}, {45, 0x04, 0},
        {46, 0x04, 2}, {47, 0x04, 2}, {84, 0x0C, 24}, {115, 0x0C, 38}, {116, 0x14, 24}, {147, 0x14, 38},
        {148, 0x40, 8}, {163, 0x40, 64}, {164, 0x01, 2}, {177, 0x01, 28}, {178, 0x02, 0}, {179, 0x02, 2},
    };
    for (const Mark& m : marks) {
        EXPECT_EQ(l.phase[m.update], m.phase) << m.update;
        EXPECT_EQ(l.frame[m.update], m.frame) << m.update;
    }
    EXPECT_EQ(vxm_rig_r8(task() + 52), 0x80u);   // phase 3 started in the second cycle
}

// With w_frame_count one ahead the starts come on updates 117 and 265.
TEST(CyclingLauncher, StartsFollowTheFrameCount) {
    launcher();
    vxm_rig_w16(w_frame_count, 2);
    EXPECT_EQ(live(270).starts, (std::vector<int>{117, 265}));
}

// What each phase draws: phase 0 two 0x0A30 sprites of one code at (x - 9, y - 43) and
// (x - 54, y - 51) (stage counter 0), size 0x0101; phase 1 0x0830 at (-25, -16), 0x0102;
// phase 2 0x1A30 at (-24, -24), 0x0303; phase 3 0x3230 from its table; phase 4 0x3230,
// 0xAFDA at (+16, -40), 0x0505; phase 6 0x1A30 from its table. The start: group 7, kind
// 0xA2, no flags, path 0, the position 48 pixels further along x.
TEST(CyclingLauncher, Sprites) {
    launcher();
    const LauncherLife l = live(164);
    using S = std::vector<uint16_t>;
    auto p0 = [](uint16_t k) { return std::vector<S>{{0x0A30, (uint16_t)(0x6000 + k), BX - 9, BY - 43, 0x0101},
                                                     {0x0A30, (uint16_t)(0x6000 + k), BX - 54, BY - 51, 0x0101}}; };
    auto p1 = [](uint16_t k) { return S{0x0830, (uint16_t)(0x6100 + k), BX - 25, BY - 16, 0x0102}; };
    auto p2 = [](uint16_t k) { return S{0x1A30, (uint16_t)(0x6200 + k), BX - 24, BY - 24, 0x0303}; };
    auto p3 = [](uint16_t k) { return S{0x3230, (uint16_t)(0x6300 + k), (uint16_t)(BX + k), (uint16_t)(BY - 2 * k),
                                        (uint16_t)(0x0200 + k)}; };
    auto p6 = [](uint16_t k) { return S{0x1A30, (uint16_t)(0x6600 + k), (uint16_t)(BX - k), (uint16_t)(BY + 3 * k),
                                        (uint16_t)(0x0300 + k)}; };
    const S p4 = {0x3230, 0xAFDA, BX + 16, BY - 40, 0x0505};
    EXPECT_TRUE(l.sprites[15].empty());
    EXPECT_EQ(l.sprites[16], p0(0));
    EXPECT_EQ(l.sprites[30], p0(14));
    EXPECT_EQ(l.sprites[31], std::vector<S>{p1(0)});
    EXPECT_EQ(l.sprites[45], std::vector<S>{p1(14)});
    EXPECT_EQ(l.sprites[46], std::vector<S>{p2(0)});
    EXPECT_TRUE(l.sprites[47].empty());
    EXPECT_EQ(l.sprites[84], std::vector<S>{p2(19)});
    EXPECT_EQ(l.sprites[85], std::vector<S>{p3(0)});
    EXPECT_EQ(l.sprites[86], (std::vector<S>{p3(0), p2(12)}));
    EXPECT_EQ(l.sprites[87], std::vector<S>{p3(1)});
    EXPECT_EQ(l.sprites[116], (std::vector<S>{p3(15), p2(19)}));
    EXPECT_EQ(l.sprites[117], std::vector<S>{});
    EXPECT_EQ(l.sprites[118], (std::vector<S>{p4, p2(12)}));
    EXPECT_EQ(l.sprites[148], (std::vector<S>{p4, p6(0)}));
    EXPECT_EQ(l.sprites[164], (std::vector<S>{p6(8), p0(0)[0], p0(0)[1]}));
    launcher();
    for (int n = 1; n < 116; ++n) enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x022446});
    const std::vector<EnemyTaskRecord> started = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].slot, 7);
    EXPECT_EQ(started[0].kind, 0xA2u);
    EXPECT_EQ(started[0].obj_flags, 0u);
    EXPECT_EQ(started[0].path, 0u);
    EXPECT_EQ((uint32_t)started[0].block[0] << 24 | started[0].block[1] << 16 | started[0].block[2] << 8 |
                  started[0].block[3],
              POSITION + 0x0C000000u);
}

// Phase 0's y offsets by the stage counter (signed greater-than tests): 80 and 81, 128 and
// 129, 152 and 153 give (43, 51), (-27, -35), (-27, -35), (43, 51), (43, 51), (-27, -35).
TEST(CyclingLauncher, PhaseZeroOffsetsByTheStageCounter) {
    struct Case {
        uint16_t counter;
        int16_t d7, d6;
    } const cases[] = {{80, 43, 51}, {81, -27, -35}, {128, -27, -35}, {129, 43, 51}, {152, 43, 51}, {153, -27, -35},
                       {0xFFFF, 43, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        launcher();
        enemy_bg_counter(c.counter);
        vxm_rig_w16(task() + 52, 0x0001);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.sprites.size(), 2u);
        EXPECT_EQ(p.sprites[0].w[3], (uint16_t)(BY - c.d7));
        EXPECT_EQ(p.sprites[1].w[3], (uint16_t)(BY - c.d6));
        EXPECT_EQ(enemy_returns(p, SPRITE), (std::vector<uint32_t>{0x022596, 0x0225B6}));
    }
}

// Update 1 (the wait alone): 288 own cycles (2 x JSR 20, BCC.S 10, MOVE.W # 16, BTST 16,
// BEQ.S 8, SUBQ.B 16, BNE.S 10, 5 x (BTST 16, BEQ.S 10), BTST 16, BEQ.W 10, RTS 16).
TEST(CyclingLauncher, WaitFrameCycles) {
    launcher();
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(p, LA_UPDATE), 288u);
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x02233E});
}

// The motion freeze holds phase 4 alone: its count stands while phase 2 goes on.
TEST(CyclingLauncher, FreezeHoldsThePhaseFourCount) {
    launcher();
    for (int n = 1; n <= 120; ++n) enemy_pass(SLOT);
    const uint16_t count = (uint16_t)vxm_rig_r16(task() + 24), frame = (uint16_t)vxm_rig_r16(task() + 22);
    enemy_motion_freeze(1);
    for (int n = 121; n <= 128; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.sprites.size(), n % 2 ? 0u : 2u) << n;
    }
    EXPECT_EQ(vxm_rig_r16(task() + 24), count);
    EXPECT_NE(vxm_rig_r16(task() + 22), frame);
    enemy_motion_freeze(0);
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 24), count + 1u);
}

// At phase 6's end x 0x1E00 begins the next cycle; 0x1DFF ends the launcher after its last
// sprite.
TEST(CyclingLauncher, CycleEndByX) {
    for (uint16_t x : {0x1E00, 0x1DFF}) {
        SCOPED_TRACE(x);
        launcher(x);
        vxm_rig_w16(task() + 52, 0x0040);
        vxm_rig_w16(task() + 22, 64);
        EnemyPass p = enemy_pass(SLOT);   // update 1, odd: nothing
        EXPECT_TRUE(p.sprites.empty());
        p = enemy_pass(SLOT);
        ASSERT_FALSE(p.sprites.empty());
        EXPECT_EQ(p.sprites[0].w[1], 0x6608u);
        if (x == 0x1E00) {
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r16(task() + 52), 1u);
            EXPECT_EQ(p.sprites.size(), 3u);
        } else {
            EXPECT_EQ(p.status, 0u);
            EXPECT_EQ(p.sprites.size(), 1u);
            EXPECT_EQ(enemy_returns(p, TASK_END).size(), 1u);
        }
    }
}

// Outside the ground window it lives (and cycles) until it has been inside; then leaving
// ends it before it draws.
TEST(CyclingLauncher, WindowEndsOnlyAfterComingIn) {
    launcher(0x6400);
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0x01u);
    vxm_rig_w16(part() + 6, X);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 1u);
    vxm_rig_w16(part() + 6, 0x6400);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.sprites.empty());
}

// Group 7 full: no start at phase 3's end, and the cycle goes on into phase 4.
TEST(CyclingLauncher, FullGroupStartsNothing) {
    launcher();
    enemy_fill_task_group7(SLOT, 0x77);
    for (int n = 1; n <= 116; ++n) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0x14u);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) EXPECT_EQ(t.kind, 0x77u);
}

// The four entries are translated routines of the dispatcher.
TEST(CyclingLauncher, Dispatch) {
    enemy_begin();
    for (uint32_t e : {SP_INIT, SP_UPDATE, LA_INIT, LA_UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
