// The nine-part enemy with opening halves through the generic object task: the init by
// stage and bullet set, the guard, the one-vitality damage, the attack cycle's frames and
// shots, the holds (outside the view, bullets held, frozen), colours and drawing, the
// destruction sequences of stage 0 and stage 5, the leave rule and the one flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 16, UNIT_SLOT = 12;
constexpr uint32_t KIND = 0x89, UNIT_KIND = 0x88;
constexpr uint32_t INIT = 0x01B372, UPDATE = 0x01B3FC, TPL = 0x01B8D6, LIST5 = 0x01B9C4, BURSTS = 0x01B4F8;
constexpr uint32_t UNIT_INIT = 0x01ABE4, UNIT_UPDATE = 0x01AC28;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, TASK_END = 0x048B0C, TASK_START = 0x0581A8;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, FIRE = 0x050DDC, VIEW = 0x05A2AC;
constexpr uint32_t SPAWN_STEP = 0x014E2C, MOVE = 0x05968A, STAGING_A = 0x05A8FA, STAGING_B = 0x05A9EE;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint8_t PATH_BYTE = 0x37;

struct Halves {
    uint8_t wait = 0x30, reload = 0x10;
    uint16_t stage = 0, bullet_set = 0;
    uint32_t count_word = 8;
    uint8_t hidden7 = 0, hidden8 = 0;   // byte +1 of parts 7 and 8
    std::vector<EnemySpawnEntry> spawn = {};
};

void prepare(const Halves& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_stage, s.stage);
    enemy_bullet_set(s.bullet_set);
    const uint32_t hit = 0xA0002D30;
    enemy_template(TPL, {
        {hit, 0x6B00, 0x0404, 0, 0xF800F800, 0x08000800, 0x7FFF0000, (uint32_t)PATH_BYTE << 8},
        {0x00002D30, 0x6383, 0x0202, 0},
        {0x00002D30, 0x6387, 0x0202, 0},
        {0x00002D30, 0x64A3, 0x0202, 0},
        {0x00002D30, 0x64A4, 0x0202, 0},
        {hit, 0x6B10, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000, 0},
        {0x00002D30, 0x6B14, 0x0202, 0},
        {hit | (uint32_t)s.hidden7 << 16, 0x6B18, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000,
         (uint32_t)s.wait << 24 | (uint32_t)s.reload << 16},
        {hit | (uint32_t)s.hidden8 << 16, 0x6B1C, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000, 0},
    }, enemy_spawn_list(s.spawn));
    vxm_test_rom_poke16(LIST5, 0x8000);
    enemy_burst_table(BURSTS, 18, 3);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(s.stage, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_player(0, X, 0x3800);
    enemy_task({SLOT, KIND, 0x01, 1});
}

EnemyPass start(const Halves& s = Halves{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }
int16_t half() { return (int16_t)vxm_rig_r16(task() + 26); }
void clear_group7() {
    for (int slot = 7; slot <= 54; ++slot)
        if (slot != SLOT) vxm_rig_w16(enemy_record(slot), 0);
}

}  // namespace

// The init by stage and bullet set (A5+30, vulnerable, vitality, part 7's countdown and
// reload, the list), the words, the flag; the first frame runs in the init's pass and
// counts part 7's countdown once.
TEST(OpeningHalves, InitByStageAndSet) {
    struct Case {
        uint16_t stage, set;
        uint16_t countdown, vulnerable, vitality;
        uint8_t wait, reload;
        uint32_t list;
    } const cases[] = {
        {0, 0, 150, 0, 0x6000, 0x30, 0x10, TPL + 4 * 28 + 5 * 16},
        {0, 1, 150, 0, 0x7FFF, 0x40, 0x28, TPL + 4 * 28 + 5 * 16},
        {5, 0, 21, 1, 0x1C00, 0x20, 0x20, LIST5},
        {5, 1, 21, 1, 0x1C00, 0x20, 0x20, LIST5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.set);
        Halves s;
        s.stage = c.stage;
        s.bullet_set = c.set;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 3u);
        EXPECT_EQ(vxm_rig_r16(task() + 30), c.countdown);
        EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), c.vulnerable);
        EXPECT_EQ(vxm_rig_r16(task() + 36), c.vitality);
        EXPECT_EQ(vxm_rig_r16(task() + 38), c.vitality);
        EXPECT_EQ(vxm_rig_r8(part(7) + 28), (uint8_t)(c.wait - 1));
        EXPECT_EQ(vxm_rig_r8(part(7) + 29), c.reload);
        EXPECT_EQ(vxm_rig_r32(task() + 54), c.list);
        EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01B37E});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01B3FC});
        EXPECT_EQ(p.staging_b.size(), 5u);   // frame 0: parts 0, 5, 6, 7, 8
    }
}

// Damage of one frame (vulnerable): the larger of the hit parts' damages, not the sum;
// the four hp words 0x7FFF after. Not vulnerable: the vitality back to its start.
TEST(OpeningHalves, DamageTakesTheLargest) {
    struct Case {
        std::vector<std::pair<int, uint16_t>> hits;
        bool vulnerable;
        uint16_t vitality;
    } const cases[] = {
        {{{0, 0x100}, {5, 0x180}}, true, 0x6000 - 0x180},
        {{{0, 0x200}, {5, 0x080}}, true, 0x6000 - 0x200},
        {{{7, 0x040}, {8, 0x050}}, true, 0x6000 - 0x050},
        {{{8, 0x300}}, true, 0x6000 - 0x300},
        {{{0, 0x100}, {5, 0x180}}, false, 0x6000},
    };
    for (const Case& c : cases) {
        start();
        vxm_rig_w16(task() + 34, c.vulnerable ? 1 : 0);
        vxm_rig_w16(task() + 36, c.vulnerable ? 0x6000 : 0x5000);   // not vulnerable: back to +38
        vxm_rig_w16(task() + 38, 0x6000);
        for (const auto& h : c.hits) enemy_hit(part(h.first), 0x10, h.second);
        enemy_watch(SPAWN_STEP, part(0) + 24, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 36), c.vitality);
        for (int n : {0, 5, 7, 8}) {
            EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu) << n;
            EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u) << n;
        }
        ASSERT_EQ(p.watched.size(), 1u);
        EXPECT_EQ(p.watched[0], c.vitality);   // part 0's hp during the spawn-list step
        ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    }
}

// The cycle with the countdown at 0, frame 0 first: the halves' offset by frame, the
// type-13 shots (direction 32, parent part 0) on frames 49 and 50 at their offsets, the
// closing, the end on frame 140, the next start on 141 + R; vulnerable from frame 49.
TEST(OpeningHalves, CycleFrames) {
    Halves s;
    s.wait = 0;
    s.reload = 7;
    prepare(s);
    std::vector<int16_t> halves;
    std::vector<int> shots;
    size_t before = 0;
    for (int f = 0; f <= 150; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        halves.push_back(half());
        const std::vector<EnemyBullet> b = enemy_bullets();
        if (b.size() != before) {
            ASSERT_EQ(b.size() - before, 1u);
            shots.push_back(f);
            EXPECT_EQ(b.back().type, 13u);
            EXPECT_EQ(b.back().dir, 32u);
            EXPECT_EQ(b.back().speed_offset, 0);
            EXPECT_EQ(b.back().parent, part(0));
            EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x01B7DC});
            before = b.size();
        }
        if (f == 48) { EXPECT_EQ(vxm_rig_r16(task() + 34), 0u); }
        if (f == 49) { EXPECT_EQ(vxm_rig_r16(task() + 34), 1u); }
        // The halves drawn apart by the offset.
        const size_t n = p.staging_b.size();
        ASSERT_GE(n, 2u);
        EXPECT_EQ(p.staging_b[n - 2].w[4], (uint16_t)(Y - half())) << f;
        EXPECT_EQ(p.staging_b[n - 1].w[4], (uint16_t)(Y + half())) << f;
    }
    for (int f = 0; f <= 7; ++f) EXPECT_EQ(halves[f], 128 * (f + 1)) << f;
    EXPECT_EQ(halves[8], 1088);
    EXPECT_EQ(halves[9], 1088);
    for (int f = 10; f <= 129; ++f) EXPECT_EQ(halves[f], 1024) << f;
    for (int f = 130; f <= 137; ++f) EXPECT_EQ(halves[f], 896 - 128 * (f - 130)) << f;
    EXPECT_EQ(halves[138], -64);
    EXPECT_EQ(halves[139], -64);
    EXPECT_EQ(halves[140], 0);
    for (int f = 141; f <= 147; ++f) EXPECT_EQ(halves[f], 0) << f;
    EXPECT_EQ(halves[148], 128);   // 141 + R
    EXPECT_EQ(shots, (std::vector<int>{49, 50}));
    const std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].position, at(X - 0x341, Y - 0x5C0));
    EXPECT_EQ(b[1].position, at(X - 0x340, Y + 0x580));
}

// Outside the view while firing: vulnerable, waiting open; the first shot comes inside,
// with the first offset. Bullets held before the first cycle: no cycle and no
// vulnerability; a cycle already running goes on. Frozen: no countdown, no cycle;
// damage and drawing go on.
TEST(OpeningHalves, Holds) {
    Halves s;
    s.wait = 0;
    start(s);
    for (int f = 1; f <= 48; ++f) enemy_pass(SLOT);
    vxm_rig_w16(part(0) + 6, 0x5400);   // inside the ground window, outside the view
    for (int f = 49; f <= 60; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x01B7AE});
    }
    EXPECT_TRUE(enemy_bullets().empty());
    EXPECT_EQ(vxm_rig_r16(task() + 34), 1u);
    EXPECT_EQ(half(), 1024);
    vxm_rig_w16(part(0) + 6, X);
    enemy_pass(SLOT);
    ASSERT_EQ(enemy_bullets().size(), 1u);
    EXPECT_EQ(enemy_bullets()[0].position, at(X - 0x341, Y - 0x5C0));

    start(s);
    vxm_rig_w16(w_bullet_hold, 1);
    for (int f = 1; f <= 60; ++f) enemy_pass(SLOT);
    EXPECT_EQ(half(), 1024);   // frame 0 started the cycle before the hold: it runs on
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0xA7u);
    s.wait = 5;
    start(s);
    vxm_rig_w16(w_bullet_hold, 1);
    for (int f = 1; f <= 60; ++f) enemy_pass(SLOT);
    EXPECT_EQ(half(), 0);
    EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);
    enemy_hit(part(0), 0x10, 0x100);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0x6000u);

    start(s);
    enemy_motion_freeze(1);
    for (int f = 1; f <= 10; ++f) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(7) + 28), 4u);
    vxm_rig_w16(task() + 34, 1);
    enemy_hit(part(5), 0x10, 0x100);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0x6000u - 0x100u);
    EXPECT_EQ(p.staging_b.size(), 9u);   // update 11, an odd frame
}

// Colours of parts 0 and 5-8: 45; hit frames alternate 18 and 45; below 0x1800 (0x0700 on
// stage 5) 0 on the frames with w_frame_count AND 14 = 0. Parts 1-4 only on odd frames;
// a half with byte +1 bit 7 is not drawn.
TEST(OpeningHalves, ColoursAndDrawing) {
    struct Case {
        uint16_t stage, vitality;
        bool hits;
        std::vector<uint8_t> colours;   // frames 14 to 18
    } const cases[] = {
        {0, 0x1800, false, {45, 45, 45, 45, 45}},
        {0, 0x17FF, false, {45, 45, 0, 0, 45}},
        {0, 0x6000, true, {18, 45, 18, 45, 18}},
        {5, 0x0700, false, {45, 45, 45, 45, 45}},
        {5, 0x06FF, false, {45, 45, 0, 0, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.vitality << " " << c.hits);
        Halves s;
        s.stage = c.stage;
        start(s);
        vxm_rig_w16(task() + 34, 0);
        vxm_rig_w16(task() + 36, c.vitality);
        vxm_rig_w16(task() + 38, c.vitality);
        std::vector<uint8_t> colours;
        for (int f = 1; f <= 18; ++f) {
            if (c.hits && f >= 14) enemy_hit(part(0), 0x08, 0);
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_EQ(p.staging_b.size(), (f & 1) ? 9u : 5u) << f;
            if (f < 14) continue;
            colours.push_back(vxm_rig_r8(part(0) + 2));
            for (int k : {5, 6, 7, 8}) EXPECT_EQ(vxm_rig_r8(part(k) + 2), colours.back()) << k;
        }
        EXPECT_EQ(colours, c.colours);
    }
    for (int hidden : {7, 8}) {
        Halves s;
        (hidden == 7 ? s.hidden7 : s.hidden8) = 0x80;
        EnemyPass p = start(s);
        ASSERT_EQ(p.staging_b.size(), 4u) << hidden;
        EXPECT_EQ(p.staging_b.back().w[2], hidden == 7 ? 0x6B1Cu : 0x6B18u);
        EXPECT_EQ(vxm_rig_r16(part(hidden) + 8), Y);
    }
}

// Leaving the ground window after entering: the flag 0, the task ended. Before
// entering it stays. With a fan-volley unit alive too, this end clears the one flag.
TEST(OpeningHalves, LeaveRuleAndTheOneFlag) {
    start();
    enemy_kind(UNIT_KIND, 7, UNIT_INIT, UNIT_UPDATE);
    enemy_template(FAN_UNIT_TEMPLATE, {
        {0xA0002B30, 0x6A00, 0x0303, 0, 0, 0, 0x30000000, 0x30400000},
        {0x80002B30, 0x6383, 0x0202, 0, 0, 0, 0, 0}, {0x00002B30, 0x6387, 0x0202, 0},
        {0x00002B30, 0x638B, 0x0202, 0},
        {0x80002B30, 0x820D, 0x0202, 0xFC00FC00, 0x0102FF00, 0x01010000, 0x7FFF0010, 0x7F050000},
        {0x80002B30, 0x820D, 0x0202, 0xFC00FC00, 0x0102FF00, 0x01010000, 0x7FFF0010, 0x7F050000},
        {0xA0002B30, 0x6A10, 0x0202, 0, 0, 0, 0x7FFF0000, 0},
        {0xA0002B30, 0x6A14, 0x0202, 0, 0, 0, 0x7FFF0000, 0},
    });
    enemy_task({UNIT_SLOT, UNIT_KIND, 0x01, 1});
    ASSERT_EQ(enemy_pass(UNIT_SLOT).status, 0x8000u | UNIT_SLOT);
    vxm_rig_w16(part(0) + 6, 0x6000);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_returns(p, TASK_END).size(), 1u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
    EXPECT_EQ(vxm_rig_r16(enemy_record(UNIT_SLOT)), 0x8000u | UNIT_SLOT);

    Halves s;
    prepare(s);
    enemy_stage_path(0, 1, (uint32_t)0x6000 << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    for (int f = 0; f <= 3; ++f) EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
}

// The kill on stage 0: the chained award 0x120, the hit parts inert, the destroyed word
// and the drift, the bullet cancel bit (cleared on the next frame); small explosion
// tasks on destroyed frames 1, 4, ... 100 (34), the burst of 18 on 130, the parts in
// staging list A up to 150 while part 0 drifts at speed 1, nothing drawn from 151, the
// end on 230.
TEST(OpeningHalves, DestructionStage0) {
    start();
    vxm_rig_w16(task() + 34, 1);
    vxm_rig_w16(task() + 36, 0x0100);
    enemy_hit(part(5), 0x10, 0x0101);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.status, 0x8000u | SLOT);
    const std::vector<VxmRigCall> chain = enemy_calls(k, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x120u);
    EXPECT_EQ(chain[0].d[1] & 0xFFFF, 0x10u);
    EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    for (int n : {5, 7, 8}) EXPECT_EQ(vxm_rig_r8(part(n)), 0x80u) << n;
    EXPECT_EQ(vxm_rig_r16(part(0) + 26), 0x0120u);
    EXPECT_NE(vxm_rig_r8(w_event_flags) & 0x80, 0u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 45u);

    std::vector<int> small_frames;
    int burst_frame = -1;
    for (int f = 1; f <= 230; ++f) {
        const uint32_t x0 = vxm_rig_r16(part(0) + 6);
        const uint8_t index = vxm_rig_r8(w_random_index + 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (f == 1) { EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x80, 0u); }
        if (f < 230) { ASSERT_EQ(p.status, 0x8000u | SLOT) << f; }
        const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 54, SLOT);
        if (f <= 150) {
            EXPECT_EQ(p.staging_a.size(), 5u) << f;
            EXPECT_EQ(enemy_calls(p, MOVE).size(), 1u) << f;
            EXPECT_NE(vxm_rig_r16(part(0) + 6), x0) << f;
        } else {
            EXPECT_TRUE(p.staging_a.empty()) << f;
            EXPECT_TRUE(p.staging_b.empty()) << f;
        }
        if (t.size() == 1 && f != 130) {
            small_frames.push_back(f);
            const EnemyTaskRecord& r = t[0];
            EXPECT_EQ(r.kind, 5u);
            EXPECT_EQ(r.obj_flags, 0u);
            EXPECT_EQ(r.block[12], 48u);
            EXPECT_EQ((uint16_t)(r.block[0] << 8 | r.block[1]), (uint16_t)(x0 - 0x600)) << f;
            // The draws in order: the path's sign, +6, +8, and for path 0x0D00 the pace
            // (8 + random_b & 31) and the tab128 byte.
            const uint8_t i1 = index + 1, i2 = index + 2, i3 = index + 3, i4 = index + 4, i5 = index + 5;
            const bool alt = enemy_random_a(i1) & 0x80;
            EXPECT_EQ(r.path, alt ? 0x0D00u : 0x0300u);
            EXPECT_EQ(r.block[6], enemy_random_a(i2));
            EXPECT_EQ(r.block[7], 0u);
            EXPECT_EQ(r.block[8], enemy_random_a(i3));
            EXPECT_EQ(r.block[9], 0u);
            if (alt) {
                EXPECT_EQ(r.block[10], (uint8_t)(8 + (enemy_random_b(i4) & 31)));
                EXPECT_EQ(r.block[11], enemy_random_tab128(i5 & 127));
            }
            EXPECT_EQ(r.block[15], PATH_BYTE);   // part 0's byte +30
        }
        if (f == 130) {
            burst_frame = f;
            ASSERT_EQ(t.size(), 18u);
            // Slot order is start order: entry 17 first.
            for (size_t j = 0; j < 18; ++j) {
                const uint32_t e = 17 - (uint32_t)j;
                EXPECT_EQ(t[j].kind, 5u);
                EXPECT_EQ(t[j].path, enemy_burst_path(3, e)) << e;
                const uint32_t l = (uint32_t)t[j].block[6] << 24 | t[j].block[7] << 16 | t[j].block[8] << 8 | t[j].block[9];
                EXPECT_EQ(l, enemy_burst_long(3, e)) << e;
                EXPECT_EQ((uint16_t)(t[j].block[10] << 8 | t[j].block[11]), enemy_burst_word(3, e)) << e;
                EXPECT_EQ(t[j].block[12], 48u);
                if (e <= 8) {
                    EXPECT_EQ(t[j].block[16] << 8 | t[j].block[17], 1) << e;
                    EXPECT_EQ(t[j].block[18], t[j].block[11]) << e;
                    EXPECT_EQ(t[j].block[19], 0xFFu) << e;
                } else {
                    EXPECT_EQ(t[j].block[16] << 8 | t[j].block[17], 1) << e;   // rc_spawn_block_task7's
                    EXPECT_EQ(t[j].block[18], 0u) << e;
                    EXPECT_EQ(t[j].block[19], 0u) << e;
                }
            }
        }
        clear_group7();
    }
    std::vector<int> expected;
    for (int f = 1; f <= 100; f += 3) expected.push_back(f);
    EXPECT_EQ(small_frames, expected);
    EXPECT_EQ(burst_frame, 130);
    EXPECT_EQ(vxm_rig_r16(task()), 0u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
}

// Stage 5's kill: no bullet cancel, no small explosions, the burst of 9 (entries 17-9)
// on destroyed frame 1, drawing for 21 destroyed frames, the end on the 101st.
TEST(OpeningHalves, DestructionStage5) {
    Halves s;
    s.stage = 5;
    start(s);
    vxm_rig_w16(task() + 36, 0x0100);
    enemy_hit(part(0), 0x10, 0x0101);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x80, 0u);
    for (int f = 1; f <= 101; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 54, SLOT);
        if (f == 1) {
            ASSERT_EQ(t.size(), 9u);
            for (size_t j = 0; j < 9; ++j) EXPECT_EQ(t[j].path, enemy_burst_path(3, 17 - (uint32_t)j));
        } else {
            EXPECT_TRUE(t.empty()) << f;
        }
        EXPECT_EQ(p.staging_a.size(), f <= 21 ? 5u : 0u) << f;
        EXPECT_EQ(p.status, f < 101 ? (0x8000u | SLOT) : 0u) << f;
        clear_group7();
    }
}

// Every entry is translated; a first-shot frame's own cycles (frame 49, inside, no hit),
// 1242 from the forms: prologue 22, script and window calls 40, entered 26, the quiet
// damage test 74, colour 120, spawn list, places and animated parts 318, the cycle's
// start tests 122, the opening's bit 26, the hold's end 88, the shot 172, drawing 234.
TEST(OpeningHalves, ShotFrameCycles) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Halves s;
    s.wait = 0;
    start(s);
    for (int f = 1; f <= 48; ++f) enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_bullets().size(), 1u);
    const std::vector<VxmRigCall> adds = enemy_calls(p, STAGING_B);
    ASSERT_EQ(adds.size(), 9u);   // an odd frame: the four animated parts too
    EXPECT_EQ(adds[8].ret, enemy_calls(p, UPDATE)[0].ret);   // part 8's add is the frame's end
    const uint64_t tail = adds[8].cycles_out - adds[8].cycles_in;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL) - tail, 1242u);
    EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x01B7AE});
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x01B6C4});
}

// A small-explosion frame's own cycles (destroyed frame 1, a positive first draw), 1238:
//   destroyed test 24, cancel bit 24, countdown 26, small-explosion test 24, divider 40,
//   block call 18, block fields 48, the draws and their fields 126, the path test 18,
//   task start 24, burst test 26, move 30, damage 74, colour 120, spawn list and places
//   318, the cycle's countdown 54, drawing into list A 244.
TEST(OpeningHalves, SmallExplosionFrameCycles) {
    start();
    vxm_rig_w16(task() + 34, 1);
    vxm_rig_w16(task() + 36, 0x0100);
    enemy_hit(part(5), 0x10, 0x0101);
    enemy_pass(SLOT);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, 0x11);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_tasks(7, 54, SLOT).size(), 1u);
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x01B496});
    EXPECT_EQ(enemy_returns(p, MOVE), std::vector<uint32_t>{0x01B58E});
    const std::vector<VxmRigCall> adds = enemy_calls(p, STAGING_A);
    ASSERT_EQ(adds.size(), 5u);
    const uint64_t tail = adds[4].cycles_out - adds[4].cycles_in;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL) - tail, 1238u);
}

// The large burst's frame (destroyed frame 130, stage 0), 4118: destroyed test 24,
// cancel bit 24, countdown 26, small-explosion test 26, burst test 24, block call 18,
// block, kind, counter and table 40; entries 17-9 130 each (the loads 86, the start 24,
// the branch over the extra fields 10, DBRA 10), entries 8-0 198 each (the stage test and
// the three fields 88 more) with eight DBRA turns and the last 14; the BRA.W over the
// table 10, move 30, damage 74, colour 120, spawn list and places 318, the cycle's
// countdown run out on a destroyed body 94, drawing into list A 244.
TEST(OpeningHalves, BurstFrameCycles) {
    start();
    vxm_rig_w16(task() + 34, 1);
    vxm_rig_w16(task() + 36, 0x0100);
    enemy_hit(part(5), 0x10, 0x0101);
    enemy_pass(SLOT);
    for (int f = 1; f <= 129; ++f) {
        enemy_pass(SLOT);
        clear_group7();
    }
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_tasks(7, 54, SLOT).size(), 18u);
    EXPECT_EQ(enemy_check_points_in(p, INIT, TPL).size(), 17u);
    const std::vector<VxmRigCall> adds = enemy_calls(p, STAGING_A);
    ASSERT_EQ(adds.size(), 5u);
    const uint64_t tail = adds[4].cycles_out - adds[4].cycles_in;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL) - tail, 4118u);
}
