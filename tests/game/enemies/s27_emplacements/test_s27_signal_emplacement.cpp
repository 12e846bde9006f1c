// The three-part emplacement that raises a signal when destroyed, through the generic
// object task: its init by bullet set and its part-count guard, the slide / hold /
// burst cycle step by step, the stop outside the x window, the hold on new cycles, the
// colours, the kill with its signal and pieces, the last frames, a full staging list,
// a vehicle woken in the same pass, and the pinned layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 5;
constexpr uint32_t KIND = 0x79, PIECE_TYPE = 0x93;
constexpr uint32_t INIT = 0x01BC88, UPDATE = 0x01BCD0, FOLLOWERS = 0x01BDA6, TPL = 0x01C002;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, WIDE = 0x05A342, TO_SCREEN = 0x05966E;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BLOCK93 = 0x0166B0, OBJTAB = 0x03622A;
constexpr uint32_t LIST = 0x014E2C, DIR256 = 0x059C66, FINE = 0x050F94, WINDOW_X = 0x05A2BA;
constexpr uint32_t STAGE_A = 0x05A8FA;
constexpr uint32_t SCROLL_X1 = w_scroll_frac + 4;

constexpr uint16_t X = 0x3000, Y = 0x2000;

struct Emplacement {
    uint16_t hp = 0x0400;
    uint8_t delay = 0, pause = 5;
    uint16_t bullet_set = 0;
    uint32_t count_word = 2;
    uint16_t x = X, y = Y;
};

uint16_t follower_w0(uint32_t i) { return (uint16_t)(0x0100 * i + 3); }
uint16_t follower_w1(uint32_t i) { return (uint16_t)(0x0020 + i); }
uint32_t follower_long(uint32_t i) { return 0x00110022u * (i + 1); }

void prepare(const Emplacement& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_bullet_set(s.bullet_set);
    std::vector<EnemyPartEntry> parts = {
        {0xA0002400, 0x1234, 0x0303, 0, 0xF8000800, 0xFC000400, (uint32_t)s.hp << 16,
         (uint32_t)s.delay << 24 | (uint32_t)s.pause << 16},
        {0x00002100, 0x1300, 0x0202, 0, 0, 0, 0, 0},
        {0x00002400, 0x1400, 0x0202, 0x00020004, 0, 0, 0, 0},
    };
    enemy_template(TPL, parts);
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_rom_poke16(FOLLOWERS + 8 * i, follower_w0(i));
        vxm_test_rom_poke16(FOLLOWERS + 8 * i + 2, follower_w1(i));
        vxm_test_rom_poke32(FOLLOWERS + 8 * i + 4, follower_long(i));
    }
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_fake_objtab_type(PIECE_TYPE);
    enemy_stage_path(0, 1, (uint32_t)s.x << 16 | (uint16_t)(s.y + 0xA00), {0x00, 0x00});
    enemy_player(0, 0x2000, 0x3000);
    enemy_task({SLOT, KIND, 0x01, 1});
}

EnemyPass start(const Emplacement& s = Emplacement{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }
void clear_bullets() {
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i, 0);
}

// The 256-step direction from (x, y) to the target player, as the library gives it.
uint8_t aim_from(uint16_t x, uint16_t y) {
    const uint32_t probe = ENEMY_SCRATCH + 0x400;
    vxm_rig_w32(probe + 6, at(x, y));
    CPU.a[5] = task();
    CPU.a[6] = probe;
    EXPECT_EQ(vxm_rig_call(DIR256), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

// The init: the three parts, the spawn list behind them, the task's words; with bullet
// set B the delay 0x60, the pause 0x10 and a slide step of 96; the body on its path.
TEST(SignalEmplacement, InitByBulletSet) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        Emplacement s;
        s.bullet_set = set;
        s.delay = 0x22;
        s.pause = 0x33;
        EnemyPass p = start(s);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 28 + 2 * 16);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 3u);
        EXPECT_EQ(vxm_rig_r16(task() + 30), 20u);
        EXPECT_EQ(vxm_rig_r16(task() + 32), set ? 96u : 32u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), set ? 0x60u : 0x22u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 29), set ? 0x10u : 0x33u);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), at(X, Y));
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01BC92});
        EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
        EXPECT_TRUE(p.staging_a.empty());
    }
}

// One cycle with a slide step of 32, one cycle step a frame from update 1: the slide
// 32 ... 1088 on steps 1-34, held there to step 36, 1024 in the holds, the ten-shot
// burst on step 43 alone, back 992 ... -64 on steps 51-84, held to step 86, which ends
// the cycle; the next starts pause + 1 frames later. Each frame draws the top, the body
// and the sliding part moved out by the slide.
TEST(SignalEmplacement, CycleSteps) {
    start();
    auto slide_at = [](int step) -> int {
        if (step <= 34) return 32 * step;
        if (step <= 35) return 1088;
        if (step <= 50) return 1024;
        if (step <= 84) return 1024 - 32 * (step - 50);
        if (step <= 85) return -64;
        return 0;
    };
    for (int step = 1; step <= 86 + 6; ++step) {
        SCOPED_TRACE(step);
        clear_bullets();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const int slide = (int16_t)vxm_rig_r16(task() + 26);
        std::vector<EnemyBullet> b = enemy_bullets();
        if (step <= 86) {
            EXPECT_EQ(slide, slide_at(step));
            EXPECT_EQ(b.size(), step == 43 ? 10u : 0u);
        } else if (step < 86 + 6) {
            EXPECT_EQ(slide, 0);                                // the pause of 5
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
        } else {
            EXPECT_EQ(slide, 32);                               // the next cycle's first step
        }
        if (step == 86) {
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 28), 3u);
            EXPECT_EQ(vxm_rig_r8(part(0) + 28), 5u);
            EXPECT_EQ(enemy_returns(p, WINDOW_X), std::vector<uint32_t>{0x01BFBC});
        }
        if (step == 36) {
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0x81u);
        }
        if (step == 43) {
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0x87u);
        }
        if (step == 51) {
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0x8Fu);
        }
        ASSERT_EQ(p.staging_a.size(), 3u);
        EXPECT_EQ(p.staging_a[0].w[3], (uint16_t)vxm_rig_r16(part(1) + 6));
        EXPECT_EQ(p.staging_a[1].w[3], X);
        EXPECT_EQ(p.staging_a[2].w[3], (uint16_t)(X - slide));
        EXPECT_EQ(p.staging_a[2].w[4], Y);
        EXPECT_EQ(p.staging_a[2].w[2], 0x1400u);
        EXPECT_EQ(p.staging_a[2].w[6], 0x0002u);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), at(X, Y));
        EXPECT_EQ(vxm_rig_r32(part(2) + 6), at((uint16_t)(X - slide), Y));
    }
}

// The burst: ten type-0 fine shots, set A one bullet each: three from (x - 0x40,
// y - 0x300) at D1, D1 - 3, D1 + 3, three from (x - 0x40, y + 0x300) likewise, two from
// (x + 0x1C0, y + 0x300) at D1 - 18, D1 + 18 and two from (x + 0x1C0, y - 0x300), each D1
// the aim from that point; the body back in place. No player at the first aim: none.
TEST(SignalEmplacement, BurstShots) {
    start();
    for (int step = 1; step < 43; ++step) enemy_pass(SLOT);
    clear_bullets();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), at(X, Y));
    std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 10u);
    struct Point {
        uint16_t x, y;
        std::vector<int> turns;
    } const points[] = {{X - 0x40, Y - 0x300, {0, -3, 3}},
                        {X - 0x40, Y + 0x300, {0, -3, 3}},
                        {X + 0x1C0, Y + 0x300, {-18, 18}},
                        {X + 0x1C0, Y - 0x300, {-18, 18}}};
    size_t i = 0;
    for (const Point& pt : points) {
        const uint8_t aim = aim_from(pt.x, pt.y);
        for (int t : pt.turns) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b[i].type, 0u);
            EXPECT_TRUE(b[i].fine);
            EXPECT_EQ(b[i].speed_offset, 0);
            EXPECT_EQ(b[i].position, at(pt.x, pt.y));
            EXPECT_EQ(b[i].dir, (uint8_t)(aim + t));
            ++i;
        }
    }
    EXPECT_EQ(enemy_returns(p, DIR256), (std::vector<uint32_t>{0x01BED4, 0x01BF02, 0x01BF2C, 0x01BF54}));
    EXPECT_EQ(enemy_returns(p, FINE), (std::vector<uint32_t>{0x01BEE6, 0x01BEEE, 0x01BEF6, 0x01BF10, 0x01BF18,
                                                             0x01BF20, 0x01BF3E, 0x01BF48, 0x01BF66, 0x01BF70}));
    // Without a player the burst fires nothing and the cycle goes on.
    start();
    for (int step = 1; step < 43; ++step) enemy_pass(SLOT);
    enemy_player_absent(0);
    enemy_player_absent(1);
    clear_bullets();
    p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_bullets().empty());
    EXPECT_EQ(enemy_calls(p, DIR256).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0x87u);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), at(X, Y));
}

// Bullet set B: the first step after the delay 0x60, 12-step slides of 96 (1152 held at
// 1088), and the pause 0x10.
TEST(SignalEmplacement, BulletSetBTiming) {
    Emplacement s;
    s.bullet_set = 1;
    start(s);
    int first = 0;
    for (int u = 1; u <= 0x61; ++u) {
        enemy_pass(SLOT);
        if (!first && vxm_rig_r16(task() + 26)) first = u;
    }
    EXPECT_EQ(first, 0x61);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 96u);
    for (int step = 2; step <= 12; ++step) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 1088u);   // 12 x 96 = 1152 clamps
    EXPECT_EQ(vxm_rig_r16(task() + 28), 2u);
}

// A cycle that ends with the body's x outside 0x1C00-0x4FFF stops the attacks for good;
// a bullet hold keeps an idle emplacement from starting a cycle, not a running one.
TEST(SignalEmplacement, StopsAndHolds) {
    {
        start();
        for (int step = 1; step < 86; ++step) enemy_pass(SLOT);
        vxm_rig_w16(part(0) + 6, 0x5000);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 31u);
        for (int u = 0; u < 20; ++u) {
            clear_bullets();
            enemy_pass(SLOT);
            EXPECT_TRUE(enemy_bullets().empty());
            EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        }
    }
    {
        start();
        vxm_rig_w16(w_bullet_hold, 1);
        for (int u = 0; u < 5; ++u) enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0u);   // a cycle step every frame, none taken
        vxm_rig_w16(w_bullet_hold, 0);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 32u);
        vxm_rig_w16(w_bullet_hold, 1);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 64u);
    }
    {
        start();
        vxm_rig_w16(w_motion_freeze, 1);
        for (int u = 0; u < 3; ++u) enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0u);
    }
}

// The palettes: hit frames flip (body and sliding part, top) to 0x12 / 0x12 from the
// normal 0x24 / 0x21 (0 counting as normal) and back; below 864 hit points all three are
// 0 on frames with (frame AND 14) = 0; 864 never.
TEST(SignalEmplacement, Palettes) {
    struct Case {
        uint8_t body, top;
        uint32_t bits;
        uint16_t hp, frame;
        uint8_t want_body, want_top;
    } const cases[] = {
        {0x24, 0x21, 0x10, 0x0400, 2, 0x12, 0x12}, {0x12, 0x12, 0x08, 0x0400, 2, 0x24, 0x21},
        {0x00, 0x00, 0x04, 0x0400, 2, 0x12, 0x12}, {0x24, 0x21, 0x00, 863, 0, 0x00, 0x00},
        {0x24, 0x21, 0x00, 863, 16, 0x00, 0x00},   {0x24, 0x21, 0x00, 863, 2, 0x24, 0x21},
        {0x24, 0x21, 0x00, 864, 0, 0x24, 0x21},    {0x24, 0x21, 0x10, 863, 0, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.body << " " << c.bits << " " << c.hp << " " << c.frame);
        Emplacement s;
        s.delay = 0x7F;
        start(s);
        vxm_rig_w8(part(0) + 2, c.body);
        vxm_rig_w8(part(1) + 2, c.top);
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), c.want_body);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), c.want_top);
        EXPECT_EQ(vxm_rig_r8(part(2) + 2), c.want_body);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
    }
}

// The kill: the chain award with 0x63, the signal by y + w_view_y + 0x0A00 (16 bits):
// below 0x2800 word 0, else word 1, the other untouched; eight type-0x93 pieces at
// (x, y - 0x400) with +26 = 0x8010 + the entry's first word, +28 its second and +4 its
// long, entry 7 first; status 0x8080; the frame still drawn in the normal colours, then
// 19 more frames drawn and the 20th ends the task.
TEST(SignalEmplacement, DestructionAndSignal) {
    struct Case {
        uint16_t view;
        bool word1;
    } const cases[] = {{(uint16_t)(0x27FF - 0x0A00 - Y), false}, {(uint16_t)(0x2800 - 0x0A00 - Y), true}, {0xE000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Emplacement s;
        s.delay = 0x7F;
        start(s);
        enemy_view(c.view, 0);
        vxm_rig_w16(c.word1 ? w_large_word0 : w_large_word1, 0x5555);
        enemy_hit(part(0), 0x08, 0x0401);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x63u);
        EXPECT_EQ(chain[0].d[1], 0x08u);
        EXPECT_EQ(vxm_rig_r16(w_large_word0), c.word1 ? 0x5555u : 1u);
        EXPECT_EQ(vxm_rig_r16(w_large_word1), c.word1 ? 1u : 0x5555u);
        const std::vector<EnemyStarted>& st = enemy_started();
        ASSERT_EQ(st.size(), 8u);
        for (uint32_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const uint32_t e = 7 - k;
            EXPECT_EQ(st[k].kind, PIECE_TYPE);
            EXPECT_EQ(vxm_rig_r32(st[k].record + 6), at(X, Y - 0x400));
            EXPECT_EQ(vxm_rig_r32(st[k].record + 60), 0x00930001u);
            const std::vector<uint8_t>& blk = st[k].block;
            ASSERT_GE(blk.size(), 44u);
            EXPECT_EQ(blk[26] << 8 | blk[27], (uint16_t)(0x8010 + follower_w0(e)));
            EXPECT_EQ(blk[28] << 8 | blk[29], follower_w1(e));
            EXPECT_EQ((uint32_t)blk[4] << 24 | blk[5] << 16 | blk[6] << 8 | blk[7], follower_long(e));
            EXPECT_EQ(blk[2] << 8 | blk[3], 4);   // the type-0x93 block's own words
            EXPECT_EQ(blk[15], 1);
        }
        EXPECT_EQ(enemy_returns(p, BLOCK93), std::vector<uint32_t>{0x01BD66});
        EXPECT_EQ(enemy_returns(p, OBJTAB), std::vector<uint32_t>(8, 0x01BD94));
        EXPECT_EQ(enemy_check_points_in(p, UPDATE, FOLLOWERS), std::vector<uint32_t>(7, 0x01BD94));
        EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x24u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x21u);
        EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x24u);
        EXPECT_EQ(p.staging_a.size(), 3u);
        for (int u = 1; u <= 20; ++u) {
            SCOPED_TRACE(u);
            vxm_rig_w8(part(0) + 28, 0);   // a cycle step would be due: a destroyed body runs none
            vxm_rig_w16(SCROLL_X1, 0x0040);
            const uint16_t x = (uint16_t)vxm_rig_r16(part(0) + 6);
            p = enemy_pass(SLOT);
            if (u < 20) {
                ASSERT_EQ(p.status, 0x8000u | SLOT);
                EXPECT_EQ(vxm_rig_r16(task() + 30), (uint32_t)(20 - u));
                EXPECT_EQ(vxm_rig_r16(part(0) + 6), (uint16_t)(x - 0x40));
                EXPECT_EQ(p.staging_a.size(), 3u);
                EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
                EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x24u);
            } else {
                EXPECT_EQ(p.status, 0u);
                for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
            }
        }
    }
}

// Outside the wide ground window before being inside: it stays; after: it ends.
TEST(SignalEmplacement, LeaveRule) {
    Emplacement s;
    s.x = 0x7000;
    start(s);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    vxm_rig_w16(part(0) + 6, X);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part(0) + 6, 0x7000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
}

// With staging list A full the sliding part is not written and the pointer stays, at
// the same cycles.
TEST(SignalEmplacement, FullStagingListTakesNoSlider) {
    uint64_t cycles[2];
    for (int f = 0; f < 2; ++f) {
        Emplacement s;
        s.delay = 0x7F;
        start(s);
        enemy_pass(SLOT);
        const uint32_t ptr = f ? 0x40C000 + 0x1FF0 : 0x40C000 + 0x100;
        CPU.a[5] = task();
        CPU.a[6] = part(0);
        // Enter at the drawing's own code through a pass with the list pointer placed.
        vxm_rig_w32(w_stage_ptr_a, ptr);
        vxm_rig_w16(ptr, 0x5A5A);
        vxm_rig_w16(ptr + 16, 0x5A5A);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(UPDATE), 0);
        cycles[f] = CPU.cycles - before;
        if (f) {
            // The top and the body are not taken either (the library's own guard).
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), ptr);
            EXPECT_EQ(vxm_rig_r16(ptr), 0x5A5Au);
        } else {
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), ptr + 48);
            EXPECT_EQ(vxm_rig_r16(ptr + 32), 0x8000u);
            EXPECT_EQ(vxm_rig_r16(ptr + 32 + 4), 0x1400u);
        }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
}

// An emplacement destroyed in slot 5 wakes the vehicle waiting for word 0 in slot 6 in
// the same pass.
TEST(SignalEmplacement, WakesAVehicleInTheSamePass) {
    Emplacement s;
    s.delay = 0x7F;
    s.y = 0x1800;   // its row with the view below 0x2800: word 0
    prepare(s);
    // The vehicle: eleven parts, the hull waiting for word 0.
    std::vector<EnemyPartEntry> vparts = {{0x80002D00, 0x1234, 0x0303, 0, 0xF8000800, 0xFC000400, 0x04000000, 0x7F100580}};
    for (int n = 1; n <= 10; ++n) vparts.push_back({0x00002600, 0x6000, 0x0202, 0, 0, 0, 0, 0x7F200303});
    enemy_template(SIGNAL_VEHICLE_TEMPLATE, vparts);
    enemy_kind(0x78, 10, 0x018994, 0x018A02);
    enemy_stage_path(0, 2, (uint32_t)0x3800 << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_task({6, 0x78, 0x00, 2});
    ASSERT_EQ(vxm_rig_pass({5, 6}), 0);   // both inits
    const uint32_t hull = vxm_rig_r32(enemy_record(6) + 6);
    ASSERT_EQ(vxm_rig_r8(hull + 31), 0x80u);
    ASSERT_EQ(vxm_rig_pass({5, 6}), 0);
    EXPECT_EQ(vxm_rig_r8(hull + 31), 0x80u);
    enemy_hit(part(0), 0x10, 0x0401);
    ASSERT_EQ(vxm_rig_pass({5, 6}), 0);
    EXPECT_EQ(vxm_rig_r16(w_large_word0), 1u);
    EXPECT_EQ(vxm_rig_r8(hull + 31), 0u);
    EXPECT_EQ(vxm_rig_r8(hull) & 0x20, 0x20u);
    EXPECT_EQ(vxm_rig_r16(enemy_record(6) + 34), 7u);
}

// The pinned layout: both entries translated and reached through the dispatcher; a
// quiet frame's calls push the addresses of their forms.
TEST(SignalEmplacement, LayoutPins) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Emplacement s;
    s.delay = 0x7F;
    start(s);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, TO_SCREEN), std::vector<uint32_t>{0x01BCE8});
    EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x01BCEE});
    EXPECT_EQ(enemy_returns(p, LIST), std::vector<uint32_t>{0x01BE0C});
    EXPECT_EQ(enemy_returns(p, STAGE_A), (std::vector<uint32_t>{0x01BFCE, 0x01BFD8}));
    EXPECT_TRUE(enemy_check_points_in(p, INIT, TPL).empty());
    enemy_hit(part(0), 0x10, 1);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x01BD14});
    enemy_hit(part(0), 0x10, 0x0400);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01BD3C});
}

// A plain frame's own cycles, from the forms (the calls' own instructions kept, their
// bodies left out): inside the window, no hit, hit points above the blink, the delay
// running: to the window test 62, entered 26, hit test 22, normal pair 18, blink test
// 26, three colour bytes 36, spawn list 18, places 48, freeze and delay tests 54, the
// drawing 228, RTS 16 = 554 (the drawing's inline entry 144 of it).
// The kill frame (signal word 1, eight pieces): to the hit test 88, hit test 24, hit
// frame 114, the award 24, the signal 74, the block 30, eight pieces 8 x 132 with the
// DBRA 84, status 12, then as a plain frame from the normal pair on 444 = 1950.
TEST(SignalEmplacement, FrameCycles) {
    Emplacement s;
    s.delay = 0x7F;
    start(s);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL), 554u);
    start(s);
    enemy_hit(part(0), 0x10, 0x0401);
    p = enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    ASSERT_EQ(vxm_rig_r16(w_large_word1), 1u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL), 1950u);
}
