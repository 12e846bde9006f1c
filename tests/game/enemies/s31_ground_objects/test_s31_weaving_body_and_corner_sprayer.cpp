// The weaving body (its init, the appearance, the position store and the sprites drawn
// from it, the weave, the rings, the flashes, the kill into three pieces and the end)
// and the corner sprayer (its init for a path and for a block start, the hold, the
// corner sprays and aimed bursts, the colours, the damaged state, the kill and the end),
// through the generic object task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t WEAVER_KIND = 0x7D, SPRAYER_KIND = 0x7E;
constexpr uint32_t WEAVER_INIT = 0x024D28, WEAVER_UPDATE = 0x024E2C, SPRAYER_INIT = 0x025D42,
                   SPRAYER_UPDATE = 0x025E14;
constexpr uint32_t WEAVER_ENTRY = 0x024DCA, FLAME_FRAMES = 0x024DE6, FLAME_SHIFTS = 0x024E16;
constexpr uint32_t SPRAYER_TPL = 0x025DBC, SPRAYER_LIST = 0x025DE8, SPRAYER_LATE = 0x025DFE;
constexpr uint32_t PART_INIT = 0x02C77E, SETUP = 0x059F28, PATH = 0x059D3E, SYNC = 0x059DBA, AWARD = 0x044010,
                   CHAIN = 0x0440D2, FRAGMENTS = 0x04E016, POOL_6836 = 0x04DCDA, TASK_END = 0x048B0C,
                   EXPLODE_BEGIN = 0x053BCC, EXPLODE_STEP = 0x053D28, STAGING_B = 0x05A9EE, SPRITE = 0x05A7B0,
                   FIRE = 0x050DDC, FIRE_FAST = 0x050DA0, FIRE_FAST_FINE = 0x050F58, SPAWN_LIST = 0x02C592,
                   START_BLOCK = 0x0581A8, GROUND_WINDOW = 0x05A322;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }
uint32_t at_xy(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }
uint32_t entry_xy(const EnemySprite& e) { return at_xy(e.w[3], e.w[4]); }

// ---- the weaving body ------------------------------------------------------------------

struct Weaver {
    uint8_t status = 0x80;            // active, out of the hit test until the appearance ends
    uint16_t hp = 0x40;
    uint8_t speed = 2, dir = 0x3E;    // the first moving frame turns it to direction 0
    uint8_t wait = 0x10, reload = 0x08;
    uint16_t level_half = 0;
    uint16_t x = X, y = Y;
    uint32_t count_word = 2;
};

// Flame frame k: code 0x7100 + k, size 0x0300 + k, offsets 0xF100, 0xF200 + k; its shift
// 0x40 (k + 1).
uint16_t flame_shift(uint32_t k) { return (uint16_t)(0x40 * (k + 1)); }

void weaver_begin(const Weaver& c) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_explosion_scripts({0, 0x0E0E, 0x8000});
    vxm_rig_w16(w_level_half, c.level_half);
    vxm_test_rom_poke32(ENEMY_VELOCITY_AREA, 0);   // speed 0 stands: a weave without dy
    vxm_test_rom_poke32(ENEMY_VELOCITY_AREA + 4, 0);
    vxm_test_rom_poke32(WEAVER_ENTRY, (uint32_t)c.status << 24 | 0x2A07);
    vxm_test_rom_poke16(WEAVER_ENTRY + 4, 0x1111);
    vxm_test_rom_poke16(WEAVER_ENTRY + 6, 0x0202);
    vxm_test_rom_poke32(WEAVER_ENTRY + 8, 0xFF00FF00);
    vxm_test_rom_poke32(WEAVER_ENTRY + 12, 0xFC000400);
    vxm_test_rom_poke32(WEAVER_ENTRY + 16, 0xFC000400);
    vxm_test_rom_poke32(WEAVER_ENTRY + 20, (uint32_t)c.hp << 16 | (uint32_t)c.speed << 8 | c.dir);
    vxm_test_rom_poke32(WEAVER_ENTRY + 24, (uint32_t)c.wait << 24 | (uint32_t)c.reload << 16);
    for (uint32_t k = 0; k < 6; ++k) {
        vxm_test_rom_poke16(FLAME_FRAMES + 8 * k, (uint16_t)(0x7100 + k));
        vxm_test_rom_poke16(FLAME_FRAMES + 8 * k + 2, (uint16_t)(0x0300 + k));
        vxm_test_rom_poke32(FLAME_FRAMES + 8 * k + 4, 0xF100F200 + k);
        vxm_test_rom_poke16(FLAME_SHIFTS + 2 * k, flame_shift(k));
    }
    enemy_kind(WEAVER_KIND, c.count_word, WEAVER_INIT, WEAVER_UPDATE);
    enemy_player(0, X, 0x5000);
    const std::vector<uint8_t> block = {(uint8_t)(c.x >> 8), (uint8_t)c.x, (uint8_t)(c.y >> 8), (uint8_t)c.y};
    enemy_task({SLOT, WEAVER_KIND, 0, 0, 0, 0, block});
}

// The 80 appearance frames (updates 1-80) after the init.
void weaver_to_main() {
    for (int n = 1; n <= 80; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0) << n;
    ASSERT_EQ(vxm_rig_r8(task() + 53), 0x0Eu);
}

const uint32_t STORE[13] = {34, 38, 42, 46, 50, 54, 58, 66, 70, 74, 78, 82, 86};

}  // namespace

// Init: the three records from the one entry (D0 0, 1, 2); the block's position in the
// body, the thirteen store longs and +30; the task's words; the wait bytes less the half
// level's low byte, 8 bits with no bound (a larger byte wraps). 516 own cycles.
TEST(WeavingBody, InitFillsRecordsAndStore) {
    struct Case {
        uint16_t level_half;
        uint8_t wait, reload;
    } const cases[] = {{0x0305, 0x0B, 0x03}, {0x0040, 0xD0, 0xC8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level_half);
        Weaver c;
        c.level_half = k.level_half;
        weaver_begin(c);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> inits = enemy_calls(p, PART_INIT);
        ASSERT_EQ(inits.size(), 3u);
        for (uint32_t n = 0; n < 3; ++n) {
            EXPECT_EQ(inits[n].a[0], WEAVER_ENTRY);
            EXPECT_EQ(inits[n].d[0] & 0xFFFF, n);
        }
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1111u);
        EXPECT_EQ(vxm_rig_r16(part(1)), 0x8000u);   // the store's records keep their status words
        EXPECT_EQ(vxm_rig_r16(part(2)), 0x8000u);
        EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x024D36, 0x024D3E, 0x024D46}));
        EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
        for (uint32_t at : STORE) EXPECT_EQ(vxm_rig_r32(part() + at), POS) << at;
        EXPECT_EQ(vxm_rig_r32(task() + 30), POS);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0x20u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0x6D04u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0x0400u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 36), 0x2130u);
        EXPECT_EQ(vxm_rig_r16(task() + 52), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 28), k.wait);
        EXPECT_EQ(vxm_rig_r8(part() + 29), k.reload);
        EXPECT_EQ(enemy_own_cycles(p, WEAVER_INIT, WEAVER_INIT, WEAVER_ENTRY), 516u);
    }
}

// The appearance: never at the body's own place, both entries 8 pixels beyond its x; the
// template's copy once the countdown is below 16, the flashing one (attribute byte 0x32,
// the appearance's code) on even frames. 32 countdown steps on even frames, then the code
// steps of 0x14, the first in the frame of the last countdown step; the ninth (frame 80)
// ends it with the body's new status, code, size and offsets.
TEST(WeavingBody, AppearanceBesideItsPlace) {
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    struct Row {
        int frame;
        bool copy, flash;
        uint16_t code, countdown, code_after;
    } const rows[] = {
        {1, false, false, 0, 0x20, 0x6D04},      {2, false, true, 0x6D04, 0x1F, 0x6D04},
        {34, false, true, 0x6D04, 0x0F, 0x6D04}, {35, true, false, 0, 0x0F, 0x6D04},
        {36, true, true, 0x6D04, 0x0E, 0x6D04},  {63, true, false, 0, 0x01, 0x6D04},
        {64, true, true, 0x6D04, 0, 0x6D18},     {65, true, false, 0, 0, 0x6D18},
        {66, true, true, 0x6D18, 0, 0x6D2C},     {80, true, true, 0x6DA4, 0, 0x6DB8},
    };
    size_t r = 0;
    for (int n = 1; n <= 80; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        for (const EnemySprite& e : p.staging_b) EXPECT_EQ(e.w[3], X + 0x200);
        if (r == sizeof rows / sizeof rows[0] || rows[r].frame != n) continue;
        const Row& w = rows[r++];
        ASSERT_EQ(p.staging_b.size(), (size_t)w.copy + w.flash);
        if (w.copy) {
            const EnemySprite& e = p.staging_b[0];
            EXPECT_EQ(e.w[1], 0x2107u);
            EXPECT_EQ(e.w[2], 0x1111u);
            EXPECT_EQ(e.w[4], Y);
            EXPECT_EQ(e.w[5], 0x0202u);
       
        }
        if (w.flash) {
            const EnemySprite& e = p.staging_b.back();
            EXPECT_EQ(e.w[1], 0x3207u);
            EXPECT_EQ(e.w[2], w.code);
       
        }
        EXPECT_EQ(vxm_rig_r16(task() + 22), w.countdown);
        EXPECT_EQ(vxm_rig_r16(task() + 24), w.code_after);
        EXPECT_EQ(vxm_rig_r8(task() + 53), n == 80 ? 0x0Eu : 0x01u);
    }
    EXPECT_EQ(vxm_rig_r8(part()), 0xE1u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x6F43u);
    EXPECT_EQ(vxm_rig_r16(part() + 10), 0x0203u);
    EXPECT_EQ(vxm_rig_r32(part() + 12), 0xFC00FA00u);
    EXPECT_EQ(enemy_pass(SLOT).staging_b.size(), 16u);
}

// Frozen frames count nothing and still draw; hits are read during the appearance (the
// body and the extras' attribute XOR 0x33, 0x21 again on the next quiet frame).
TEST(WeavingBody, AppearanceFrozenAndHit) {
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);   // 1
    enemy_motion_freeze(1);
    for (int n = 2; n <= 3; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.staging_b.size(), n == 2 ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0x20u);
    }
    enemy_motion_freeze(0);
    enemy_hit(part(), 0x10, 1);
    EnemyPass h = enemy_pass(SLOT);   // 4
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0x1Fu);
    ASSERT_EQ(enemy_calls(h, AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(h, AWARD)[0].d[1] & 0xFF, 0x10u);
    EXPECT_EQ(enemy_returns(h, AWARD), std::vector<uint32_t>{0x024F50});
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(task() + 36), 0x12u);
    EXPECT_EQ(h.staging_b[0].w[1], 0x3207u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x21u);
    EXPECT_EQ(vxm_rig_r8(task() + 36), 0x21u);
}

// The store over three frames of a body that stands (the appearance): flames 8 pixels
// on, the inner chain sprites (+0x600, +-0x600), the middle ones 0x500 behind the inner
// ones of the frame before, the outer ones (-0x400, -+0x200) from the middle ones of the
// frame before; the trail moved down a place with its own steps.
TEST(WeavingBody, StoreRebuiltFromThePreviousFrame) {
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    // Per frame: trail 34..50, flames 54, 58, inner 66, 70, middle 74, 78, outer 82, 86.
    const uint32_t want[3][13] = {
        {at_xy(X - 0x280, Y), at_xy(X - 0x80, Y), at_xy(X - 0xC0, Y), at_xy(X - 0x40, Y), POS,
         at_xy(X + 0x200, Y), at_xy(X + 0x200, Y), at_xy(X + 0x600, Y + 0x600), at_xy(X + 0x600, Y - 0x600),
         at_xy(X - 0x500, Y), at_xy(X - 0x500, Y), at_xy(X - 0x400, Y - 0x200), at_xy(X - 0x400, Y + 0x200)},
        {at_xy(X - 0x280, Y), at_xy(X - 0x300, Y), at_xy(X - 0x140, Y), at_xy(X - 0x100, Y), at_xy(X - 0x40, Y),
         at_xy(X + 0x200, Y), at_xy(X + 0x200, Y), at_xy(X + 0x600, Y + 0x600), at_xy(X + 0x600, Y - 0x600),
         at_xy(X + 0x100, Y + 0x600), at_xy(X + 0x100, Y - 0x600), at_xy(X - 0x900, Y - 0x200),
         at_xy(X - 0x900, Y + 0x200)},
        {at_xy(X - 0x280, Y), at_xy(X - 0x300, Y), at_xy(X - 0x3C0, Y), at_xy(X - 0x180, Y), at_xy(X - 0x100, Y),
         at_xy(X + 0x200, Y), at_xy(X + 0x200, Y), at_xy(X + 0x600, Y + 0x600), at_xy(X + 0x600, Y - 0x600),
         at_xy(X + 0x100, Y + 0x600), at_xy(X + 0x100, Y - 0x600), at_xy(X - 0x300, Y + 0x400),
         at_xy(X - 0x300, Y - 0x400)},
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        for (uint32_t i = 0; i < 13; ++i) EXPECT_EQ(vxm_rig_r32(part() + STORE[i]), want[n][i]) << STORE[i];
        EXPECT_EQ(vxm_rig_r32(task() + 30), POS);
    }
}

// With the view's y step 0x100: the body's y goes down by it before the update, the
// store is built from the place +30 held, the trail longs less the step, the chains and
// flames without it.
TEST(WeavingBody, StoreAndTheViewStep) {
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_view(0, 0x100);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    const uint16_t ty = Y - 0x100;
    const uint32_t want[13] = {at_xy(X - 0x280, ty),         at_xy(X - 0x80, ty),         at_xy(X - 0xC0, ty),
                               at_xy(X - 0x40, ty),          at_xy(X, ty),                at_xy(X + 0x200, Y),
                               at_xy(X + 0x200, Y),          at_xy(X + 0x600, Y + 0x600), at_xy(X + 0x600, Y - 0x600),
                               at_xy(X - 0x500, Y),          at_xy(X - 0x500, Y),         at_xy(X - 0x400, Y - 0x200),
                               at_xy(X - 0x400, Y + 0x200)};
    for (uint32_t i = 0; i < 13; ++i) EXPECT_EQ(vxm_rig_r32(part() + STORE[i]), want[i]) << STORE[i];
    EXPECT_EQ(vxm_rig_r32(task() + 30), at_xy(X, ty));
}

// The main frames: two flames (attributes 0x3030 and 0x3034, frame record n / 2 of the
// table, the y offset plus and minus its shift, a new frame every frame), the chains, the
// body itself, the side sprites, the trail with the highlighted sprite (attribute
// 0x3230, its second code) moving on every frame with w_frame_count & 3 = 0.
TEST(WeavingBody, MainFramesDrawSixteenEntries) {
    Weaver c;
    c.speed = 0;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    weaver_to_main();
    struct Chain {
        uint16_t attr, code;
        uint32_t store;
        uint16_t size;
        uint32_t offsets;
    } const chains[6] = {{0x2130, 0x6F4F, 82, 0x0101, 0xFE00FE00}, {0x2134, 0x6F4F, 86, 0x0101, 0xFE00FE00},
                         {0x2130, 0x6F4D, 74, 0x0102, 0xFE00FC00}, {0x2134, 0x6F4D, 78, 0x0102, 0xFE00FC00},
                         {0x2130, 0x6F49, 66, 0x0202, 0xFC00FC00}, {0x2134, 0x6F49, 70, 0x0202, 0xFC00FC00}};
    const uint16_t trail_codes[5][2] = {{0x6F3E, 0x6F40}, {0x6F3C, 0x6F3D}, {0x6F3A, 0x6F3B}, {0x6F38, 0x6F39},
                                        {0x6F36, 0x6F37}};
    const int highlight_from[6] = {81, 85, 89, 93, 97, 101};   // the sprite highlighted from these frames
    for (int n = 81; n <= 101; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemySprite>& s = p.staging_b;
        ASSERT_EQ(s.size(), 16u);
        const uint32_t k = (uint32_t)(n - 81) % 6;
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(s[f].w[1], f ? 0x3034u : 0x3030u);
            EXPECT_EQ(s[f].w[2], 0x7100 + k);
            EXPECT_EQ(entry_xy(s[f]), vxm_rig_r32(part() + (f ? 58 : 54)));
            EXPECT_EQ(s[f].w[5], 0x0300 + k);
            EXPECT_EQ(s[f].w[6], 0xF100u);
            EXPECT_EQ(s[f].w[7], (uint16_t)(f ? 0xF200 + k - flame_shift(k) : 0xF200 + k + flame_shift(k)));
        }
        for (int e = 0; e < 6; ++e) {
            const EnemySprite& x = s[2 + e];
            EXPECT_EQ(x.w[1], chains[e].attr) << e;
            EXPECT_EQ(x.w[2], chains[e].code) << e;
            EXPECT_EQ(entry_xy(x), vxm_rig_r32(part() + chains[e].store)) << e;
            EXPECT_EQ(x.w[5], chains[e].size) << e;
            EXPECT_EQ((uint32_t)x.w[6] << 16 | x.w[7], chains[e].offsets) << e;
        }
        const uint16_t bx = (uint16_t)vxm_rig_r16(part() + 6), by = (uint16_t)vxm_rig_r16(part() + 8);
        EXPECT_EQ(s[8].w[1], 0x2107u);
        EXPECT_EQ(s[8].w[2], 0x6F43u);
        EXPECT_EQ(entry_xy(s[8]), at_xy(bx, by));
        EXPECT_EQ(s[8].w[5], 0x0203u);
        EXPECT_EQ((uint32_t)s[8].w[6] << 16 | s[8].w[7], 0xFC00FA00u);
        for (int e = 0; e < 2; ++e) {
            const EnemySprite& x = s[9 + e];
            EXPECT_EQ(x.w[1], e ? 0x2134u : 0x2130u);
            EXPECT_EQ(x.w[2], 0x6F42u);
            EXPECT_EQ(entry_xy(x), at_xy(bx + 0x400, e ? by - 0x200 : by + 0x200));
            EXPECT_EQ(x.w[5], 0x0101u);
            EXPECT_EQ((uint32_t)x.w[6] << 16 | x.w[7], 0xFE00FE00u);
        }
        int h = 0;
        while (h < 5 && n >= highlight_from[h + 1]) ++h;
        h %= 5;
        for (int e = 0; e < 5; ++e) {
            const EnemySprite& x = s[11 + e];
            EXPECT_EQ(x.w[1], e == h ? 0x3230u : 0x2130u) << e;
            EXPECT_EQ(x.w[2], trail_codes[e][e == h]) << e;
            EXPECT_EQ(entry_xy(x), vxm_rig_r32(part() + 34 + 4 * (uint32_t)e)) << e;
            EXPECT_EQ(x.w[5], e ? 0x0101u : 0x0102u) << e;
        }
    }
}

// Moving (main phase, unfrozen): direction + 2 (0x3E turns to 0, then 2, 4, 6: the first
// octant, where the fixture's dy is enemy_vy(speed)), y + that dy only, x + 0x10, y 0x40
// toward the target player's y, none when equal; with no player, toward the y that
// player 1's record holds. Frozen: nothing moves.
TEST(WeavingBody, WeavesAndClosesOnThePlayer) {
    const uint16_t dy = enemy_vy(2);
    struct Case {
        const char* name;
        int player_y;                 // -1: no player
        int step;                     // the closing step per frame
    } const cases[] = {{"below", 0x5000, 0x40}, {"above", 0x0800, -0x40}, {"level", Y + enemy_vy(2), 0},
                       {"none", -1, -0x40}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Weaver c;
        weaver_begin(c);
        if (k.player_y < 0)
            enemy_player_absent(0);
        else
            enemy_player(0, X, (uint16_t)k.player_y);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        weaver_to_main();
        uint16_t x = X, y = Y;
        for (int n = 0; n < (k.step ? 4 : 1); ++n) {
            ASSERT_EQ(enemy_pass(SLOT).stop, 0);
            x = (uint16_t)(x + 0x10);
            y = (uint16_t)(y + dy + k.step);
            EXPECT_EQ(vxm_rig_r8(part() + 27), 2u * n) << n;
            EXPECT_EQ(vxm_rig_r16(part() + 6), x) << n;
            EXPECT_EQ(vxm_rig_r16(part() + 8), y) << n;
        }
    }
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    weaver_to_main();
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x3Eu);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0x10u);
    EXPECT_EQ(p.staging_b.size(), 16u);
}

// The rings: the wait of the template's 0x10 frames from frame 81 runs out on frame 96,
// a multiple of 4, which fires the first ring; the second 4 frames later; then a wait of
// the reload's 8 frames and the next pair on frames 108 and 112. Each ring: 16 type-7
// bullets from the body's place in directions 0, 4 ... 60, at speed offset 0 in set A
// (+4 in set B); 15 check points of its loop.
TEST(WeavingBody, TwoRingsAfterEachWait) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        Weaver c;
        c.speed = 0;
        weaver_begin(c);
        enemy_bullet_set(set);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        weaver_to_main();
        size_t fired = 0;
        for (int n = 81; n <= 113; ++n) {
            SCOPED_TRACE(n);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            const std::vector<EnemyBullet> b = enemy_bullets();
            const bool ring = n == 96 || n == 100 || n == 108 || n == 112;
            ASSERT_EQ(b.size(), fired + (ring ? 16u : 0u));
            if (!ring) continue;
            const uint32_t body = vxm_rig_r32(part() + 6);
            for (uint32_t i = 0; i < 16; ++i) {
                const EnemyBullet& x = b[fired + i];
                EXPECT_EQ(x.type, 7u);
                EXPECT_EQ(x.dir, 4 * i);
                EXPECT_EQ(x.speed_offset, set ? 4 : 0);
                EXPECT_EQ(x.position, body);
                EXPECT_EQ(x.parent, 0u);
                EXPECT_FALSE(x.fine);
            }
            fired = b.size();
            EXPECT_EQ(enemy_returns(p, FIRE_FAST), std::vector<uint32_t>(16, 0x025092));
            EXPECT_EQ(enemy_check_points_in(p, WEAVER_UPDATE, 0x02541E), std::vector<uint32_t>(15, 0x025094));
            EXPECT_EQ(vxm_rig_r8(task() + 53), n == 100 || n == 112 ? 0x0Eu : 0x16u);
        }
    }
}

// Hit frames XOR the body's colour and the extras' attribute byte with 0x33 (0x21, 0x12,
// 0x21); a frame without a hit writes 0x21; a hit leaving 0 does not kill.
TEST(WeavingBody, HitsFlash) {
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    weaver_to_main();
    struct Frame {
        uint8_t bits;
        uint16_t damage;
        uint8_t colour;
    } const frames[] = {{0x10, 1, 0x12}, {0x08, 1, 0x21}, {0x10, 1, 0x12}, {0, 0, 0x21}, {0x10, 0x3D, 0x12}};
    for (const Frame& f : frames) {
        if (f.bits) enemy_hit(part(), f.bits, f.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), f.colour);
        EXPECT_EQ(vxm_rig_r8(task() + 36), f.colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, AWARD).size(), f.bits ? 1u : 0u);
        EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    }
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
}

// Kill (on the first appearance frame): chain award 0x100, five fragments of type 0 and
// five of type 1, three pieces: the body (+1 0x55), the second record from the second
// trail long + 0x02000600 and the third from the inner chain long + 0x01FFFA00 (+1 0x73
// each, +19 = 4), as 32-bit sums. Then the three steps a frame until all three colours
// are 0.
TEST(WeavingBody, KillIntoThreePiecesAndTheEnd) {
    struct Case {
        uint16_t y;
        uint32_t second, third;
    } const cases[] = {
        {Y, at_xy(X + 0x180, Y + 0x600), at_xy(X + 0x800, Y - 0xC00)},
        {0xFB00, at_xy(X + 0x181, 0x0100), at_xy(X + 0x800, 0xEF00)},   // the second's y carries into x
        {0x0800, at_xy(X + 0x180, 0x0E00), at_xy(X + 0x7FF, 0xFC00)},   // the third's does not
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        Weaver c;
        c.y = k.y;
        c.hp = 2;
        weaver_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        enemy_hit(part(), 0x08, 3);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x100u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(chain[0].ret, 0x024F70u);
        const std::vector<VxmRigCall> frags = enemy_calls(p, FRAGMENTS);
        ASSERT_EQ(frags.size(), 2u);
        EXPECT_EQ(frags[0].d[0], 0x00040000u);
        EXPECT_EQ(frags[1].d[0], 0x00040001u);
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), (std::vector<uint32_t>{0x024F7C, 0x024F88}));
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 10u);
        const std::vector<VxmRigCall> begins = enemy_calls(p, EXPLODE_BEGIN);
        ASSERT_EQ(begins.size(), 3u);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(begins[n].a[6], part(n)) << n;
        EXPECT_EQ(begins[0].ret, 0x024F9Eu);
        EXPECT_EQ(begins[1].ret, 0x024FC0u);
        EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD5u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 1), 0xF3u);
        EXPECT_EQ(vxm_rig_r8(part(2) + 1), 0xF3u);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 19), 4u) << n;
        EXPECT_EQ(vxm_rig_r32(part() + 6), at_xy(X, k.y));
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), k.second);
        EXPECT_EQ(vxm_rig_r32(part(2) + 6), k.third);
        EXPECT_TRUE(enemy_calls(p, STAGING_B).empty());
        EnemyPass q = enemy_pass(SLOT);   // the scripts end: all three parked
        ASSERT_EQ(q.stop, 0);
        ASSERT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 3u);
        EXPECT_EQ(enemy_returns(q, EXPLODE_STEP)[0], 0x024E4Cu);
        EXPECT_EQ(enemy_returns(q, EXPLODE_STEP)[1], 0x024E5Au);
        EXPECT_EQ(q.status, 0x8000u | SLOT);
        EnemyPass r = enemy_pass(SLOT);
        EXPECT_EQ(r.status, 0u);
        EXPECT_TRUE(enemy_calls(r, EXPLODE_STEP).empty());
        EXPECT_EQ(enemy_calls(r, TASK_END).size(), 1u);
    }
}

// Leaving the ground window ends the task in the appearance and in the main phase, with
// no award and nothing drawn.
TEST(WeavingBody, LeavingTheGroundWindowEnds) {
    for (bool main : {false, true}) {
        SCOPED_TRACE(main);
        Weaver c;
        weaver_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        if (main) weaver_to_main();
        vxm_rig_w16(part() + 6, 0x6000);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(enemy_returns(p, GROUND_WINDOW), std::vector<uint32_t>{0x024F36});
        EXPECT_TRUE(enemy_calls(p, AWARD).empty());
        EXPECT_TRUE(p.staging_b.empty());
    }
}

// An odd appearance frame: the store, the window test, a quiet frame, the phase tests,
// no entry: 1044 own cycles.
TEST(WeavingBody, AppearanceFrameCycles) {
    Weaver c;
    weaver_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(p.staging_b.empty());
    EXPECT_EQ(enemy_own_cycles(p, WEAVER_UPDATE, WEAVER_UPDATE, 0x02541E), 1044u);
}

// ---- the corner sprayer ----------------------------------------------------------------

namespace {

struct Sprayer {
    uint16_t hp = 0x300;
    uint16_t stage = 0;               // w_bg_counter at init
    uint32_t count_word = 1;
    uint16_t y = Y;
    std::vector<uint8_t> script = {0x40, 0};   // standing
    std::vector<uint16_t> list = {0x0100, 0x0003, 0x0000, 0x0011, 0x0000,   // thresholds 0x100 and 0x80
                                  0x0080, 0x0004, 0x0000, 0x0022, 0x0020, 0x8000};
};

void sprayer_begin(const Sprayer& c) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_explosion_scripts({0, 0x0E0E, 0x8000});
    enemy_bg_counter(c.stage);
    EnemyPartEntry body{0xC0002A05, 0x8E01, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400, (uint32_t)c.hp << 16};
    EnemyPartEntry second{0x00002A06, 0x4444, 0x0101, 0xFE00FE00};
    enemy_template(SPRAYER_TPL, {body, second}, c.list);
    enemy_kind(SPRAYER_KIND, c.count_word, SPRAYER_INIT, SPRAYER_UPDATE);
    enemy_stage_path(0, 3, at_xy(X, (uint16_t)(c.y + 0xA00)), c.script);
    enemy_player(0, X, 0x4000);
    enemy_task({SLOT, SPRAYER_KIND, 0, 3});
}

// The corners' offsets (x, y) and direction bases; the burst's offsets.
const int16_t CORNER_DX[4] = {0x680, 0x680, -0x280, -0x280}, CORNER_DY[4] = {-0x500, 0x500, 0x500, -0x500};
const uint8_t CORNER_BASE[4] = {0x38, 0x08, 0x18, 0x28};
const int16_t BURST_DX[4] = {0x6C0, -0x180, 0x280, 0x280}, BURST_DY[4] = {0, 0, 0x400, -0x400};

}  // namespace

// Init: both parts from the templates, +54 just past them; +52 = 2, the counters and the
// speed offset cleared, +22 = 0x0008, +24 = 0x20; the path start (D3-less: no block
// position). The progress word 0xB0 or more (signed) gives 0x400 hit points and the late
// list; 0xAF and 0x8000 keep the template's. 212 own cycles.
TEST(CornerSprayer, InitByTheStageProgress) {
    struct Case {
        uint16_t stage;
        uint16_t hp;
        uint32_t list;
    } const cases[] = {{0xAF, 0x300, SPRAYER_LIST}, {0xB0, 0x400, SPRAYER_LATE}, {0x8000, 0x300, SPRAYER_LIST}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stage);
        Sprayer c;
        c.stage = k.stage;
        sprayer_begin(c);
        for (uint32_t off : {26u, 28u, 30u}) vxm_rig_w16(task() + off, 0xFFFF);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x025D4E});
        EXPECT_EQ(enemy_calls(p, SETUP)[0].a[0], SPRAYER_TPL);
        EXPECT_EQ(vxm_rig_r32(task() + 54), k.list);
        EXPECT_EQ(vxm_rig_r16(part() + 24), k.hp);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x4444u);
        EXPECT_EQ(vxm_rig_r16(task() + 52), 2u);
        for (uint32_t off : {26u, 28u, 30u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0x0008u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x20u);
        EXPECT_EQ(enemy_calls(p, PATH).size(), 1u);
        EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), POS);
        if (k.stage == 0xAF) { EXPECT_EQ(enemy_own_cycles(p, SPRAYER_INIT, SPRAYER_INIT, SPRAYER_TPL, {PATH}), 212u); }
    }
}

// Kind 0xBD: the position from the block's +6 (TaskRecord +22) with y + w_view_y, the
// commands at the block's +2 long, no path; the parts synchronised.
TEST(CornerSprayer, InitForKindBDFromTheBlock) {
    Sprayer c;
    sprayer_begin(c);
    enemy_view(0x0100, 0);
    const uint32_t commands = ENEMY_PATH_AREA + 0x800;
    vxm_test_rom_poke16(commands, 0x4000);
    const std::vector<uint8_t> block = {0x12, 0x34, (uint8_t)(commands >> 24), (uint8_t)(commands >> 16),
                                        (uint8_t)(commands >> 8), (uint8_t)commands, 0x28, 0x00, 0x1C, 0x00};
    enemy_kind(0xBD, 1, SPRAYER_INIT, SPRAYER_UPDATE);
    enemy_task({SLOT, 0xBD, 0, 3, 0, 0, block});
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(enemy_calls(p, PATH).empty());
    EXPECT_EQ(enemy_calls(p, SYNC).size(), 1u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x28001D00u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x28001D00u);
    EXPECT_EQ(vxm_rig_r32(task() + 18), commands);
    EXPECT_EQ(vxm_rig_r16(task() + 16), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0x0008u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0x20u);
    EXPECT_EQ(vxm_rig_r8(task() + 63), 1u);
}

// Firing from the first update: 32 frames of hold; the spray's eight volleys on the
// frames with w_frame_count & 7 = 0 (40 ... 96), four type-0 bullets at the corners,
// directions (base + volley - 1) & 0x3F; the bursts from the frame of the last volley,
// every 4th frame (96 ... 156), four aimed type-0x18 bullets in 256 steps at speed
// offsets 0, 2 ... 0x1E; then 16 frames of delay and the spray again from its counters'
// 0 (frame 176).
TEST(CornerSprayer, HoldSpraysAndBursts) {
    Sprayer c;
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    const uint8_t aim = enemy_dir_to_player_256(SLOT);
    size_t fired = 0;
    for (int n = 1; n <= 180; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemyBullet> b = enemy_bullets();
        const int volley = n >= 40 && n <= 96 && n % 8 == 0 ? (n - 32) / 8 : n == 176 ? 1 : 0;
        const int burst = n >= 96 && n <= 156 && n % 4 == 0 ? (n - 96) / 4 + 1 : 0;
        ASSERT_EQ(b.size(), fired + 4u * (volley != 0) + 4u * (burst != 0));
        if (n <= 32) { EXPECT_EQ(vxm_rig_r8(task() + 24), (uint32_t)(32 - n)); }
        for (int i = 0; volley && i < 4; ++i) {
            const EnemyBullet& x = b[fired + i];
            EXPECT_EQ(x.type, 0u);
            EXPECT_EQ(x.dir, (CORNER_BASE[i] + volley - 1) & 0x3F) << i;
            EXPECT_EQ(x.speed_offset, 0);
            EXPECT_EQ(x.position, at_xy(X + CORNER_DX[i], Y + CORNER_DY[i])) << i;
            EXPECT_FALSE(x.fine);
        }
        if (volley) fired += 4;
        for (int i = 0; burst && i < 4; ++i) {
            const EnemyBullet& x = b[fired + i];
            EXPECT_EQ(x.type, 0x18u);
            EXPECT_EQ(x.dir, aim);
            EXPECT_EQ(x.speed_offset, 2 * (burst - 1));
            EXPECT_EQ(x.position, at_xy(X + BURST_DX[i], Y + BURST_DY[i])) << i;
            EXPECT_TRUE(x.fine);
        }
        if (burst) {
            fired += 4;
            EXPECT_EQ(enemy_returns(p, FIRE_FAST_FINE), (std::vector<uint32_t>{0x02603A, 0x026046, 0x026052, 0x02605C}));
       
        }
        if (volley == 1 && n == 40) {
            EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x025F3E, 0x025F62, 0x025F88, 0x025FAC}));
        }
        if (n == 96) { EXPECT_EQ(vxm_rig_r16(task() + 22), 0x100Fu); }
        if (n == 156) { EXPECT_EQ(vxm_rig_r16(task() + 22), 0x1008u); }
    }
}

// The second bullet set: each corner fires a second bullet 8 steps on.
TEST(CornerSprayer, SecondSetDoublesTheCorners) {
    Sprayer c;
    sprayer_begin(c);
    enemy_bullet_set(1);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int n = 1; n <= 39; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass p = enemy_pass(SLOT);   // 40
    const std::vector<VxmRigCall> shots = enemy_calls(p, FIRE);
    ASSERT_EQ(shots.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shots[2 * i].d[1] & 0xFF, CORNER_BASE[i]) << i;
        EXPECT_EQ(shots[2 * i + 1].d[1] & 0xFF, CORNER_BASE[i] + 8u) << i;
        EXPECT_EQ(shots[2 * i].d[2], shots[2 * i + 1].d[2]) << i;
        EXPECT_EQ(shots[2 * i + 1].ret, (std::vector<uint32_t>{0x025F4E, 0x025F72, 0x025F98, 0x025FBC})[i]);
    }
}

// Outside the x window the spray counts a step every frame and fires nothing, so a spray
// spent outside ends after 8 frames; no player: the bursts' steps count without
// bullets. The long sums pass a y wrap on to x (part 0's y 0x300).
TEST(CornerSprayer, WindowPlayerAndTheWrap) {
    Sprayer c;
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int n = 1; n <= 32; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(part() + 6, 0x1A00);
    for (int n = 33; n <= 40; ++n) {
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 23), n == 40 ? 0x0Fu : (uint32_t)(40 - n)) << n;
        EXPECT_EQ(vxm_rig_r8(task() + 26), n == 40 ? 0u : (uint32_t)(n - 32)) << n;
    }
    EXPECT_TRUE(enemy_bullets().empty());
    vxm_rig_w16(part() + 6, X);
    enemy_player_absent(0);
    for (int n = 41; n <= 100; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_TRUE(enemy_bullets().empty());
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0x1008u);   // sixteen steps, every fourth frame 40 ... 100

    Sprayer w;
    w.y = 0x0300;
    sprayer_begin(w);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int n = 1; n <= 40; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    const std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].position, at_xy(X + 0x67F, 0xFE00));
    EXPECT_EQ(b[1].position, at_xy(X + 0x67F, 0x0800));
    EXPECT_EQ(b[2].position, at_xy(X - 0x281, 0x0800));
    EXPECT_EQ(b[3].position, at_xy(X - 0x281, 0xFE00));
}

// The colour of both parts: a hit XOR 0x36 with 0 counting as 0x24 (0x12, 0x24, 0x12);
// quiet 0x24, or 0 below 0x180 hit points (unsigned) on frames with w_frame_count & 14 =
// 0; a hit after such a 0 gives 0x12.
TEST(CornerSprayer, Colours) {
    struct Frame {
        int frame;
        uint16_t hp;
        uint8_t bits;
        uint8_t colour;
    } const frames[] = {{1, 0x300, 0, 0x24},     {2, 0x300, 0x10, 0x12}, {3, 0x300, 0x10, 0x24}, {4, 0x300, 0x08, 0x12},
                        {5, 0x300, 0, 0x24},     {14, 0x17F, 0, 0x24},   {15, 0x17F, 0, 0x24},    {16, 0x17F, 0, 0},
                        {17, 0x17F, 0x10, 0x12}, {18, 0x17F, 0, 0x24},   {32, 0x180, 0, 0x24},    {33, 0x17F, 0, 0}};
    Sprayer c;
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    size_t r = 0;
    for (int n = 1; n <= 33; ++n) {
        SCOPED_TRACE(n);
        vxm_rig_w8(task() + 24, 0x7F);   // held: no firing
        const bool row = frames[r].frame == n;
        vxm_rig_w16(part() + 24, row ? frames[r].hp : 0x300);
        if (row && frames[r].bits) enemy_hit(part(), frames[r].bits, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (!row) continue;
        const Frame& f = frames[r++];
        EXPECT_EQ(vxm_rig_r8(part() + 2), f.colour);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), f.colour);
        const std::vector<VxmRigCall> a = enemy_calls(p, AWARD);
        ASSERT_EQ(a.size(), f.bits ? 1u : 0u);
        if (!f.bits) continue;
        EXPECT_EQ(a[0].d[1] & 0xFF, f.bits);
        EXPECT_EQ(a[0].ret, 0x025E6Eu);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
    }
}

// Damaged (below 0x200 signed, tested after part 0 is drawn): part 1 drawn at x + 0x200
// from then on; three kind-5 tasks on the first such frame only (D3 0x05013000, then
// 0x05010300 twice; block +0 part 0's position, +6 0, 0x01FFFC00, 0xFC000000, +12..+15
// 0x30, 0, 1, 0x24, the rest of +0..+19 0). From the first frame damaged, the count step
// of the bursts runs every frame: the one spray volley already due (frame 40) is all it
// ever fires.
TEST(CornerSprayer, DamagedStartsThreeBurstsAndItsFireDiesOut) {
    Sprayer c;
    c.hp = 0x201;
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass a = enemy_pass(SLOT);
    EXPECT_EQ(a.sprites.size(), 1u);
    EXPECT_TRUE(enemy_tasks(5, 54, SLOT).empty());
    enemy_hit(part(), 0x10, 2);
    EnemyPass p = enemy_pass(SLOT);   // frame 2
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(p.sprites[1].w[1], 0x4444u);
    EXPECT_EQ(p.sprites[1].w[2], (uint16_t)(((X + 0x200 + 0xFE00) & 0xFFFF) >> 6));
    EXPECT_EQ(enemy_returns(p, START_BLOCK), (std::vector<uint32_t>{0x0260CA, 0x0260E0, 0x0260F0}));
    const std::vector<EnemyTaskRecord> t = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(t.size(), 3u);
    const uint32_t d3[3] = {0x05013000, 0x05010300, 0x05010300};
    const uint32_t offsets[3] = {0, 0x01FFFC00, 0xFC000000};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((uint32_t)t[i].kind << 24 | (uint32_t)t[i].obj_flags << 16 | t[i].path, d3[i]);
        const std::vector<uint8_t> want = {0x30, 0x00, 0x20, 0x00, 0, 0, (uint8_t)(offsets[i] >> 24),
                                           (uint8_t)(offsets[i] >> 16), (uint8_t)(offsets[i] >> 8),
                                           (uint8_t)offsets[i], 0, 0, 0x30, 0, 1, 0x24, 0, 0, 0, 0};
        EXPECT_EQ(std::vector<uint8_t>(t[i].block.begin(), t[i].block.begin() + 20), want);
    }
    EXPECT_EQ(vxm_rig_r8(task() + 53) & 1, 1u);
    for (int n = 3; n <= 300; ++n) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0) << n;
        ASSERT_EQ(q.sprites.size(), 2u) << n;
        EXPECT_TRUE(enemy_calls(q, START_BLOCK).empty()) << n;
        EXPECT_EQ(enemy_bullets().size(), n < 40 ? 0u : 4u) << n;
    }
}

// Kill: chain 0x52, one type-1 cell of the effect pool, part 0's explosion (+1 0x55) and
// part 1's from its place + 0x05FFFE00 (+1 0x73), both +19 = 4; no colour written. Then
// both steps a frame until both colours are 0. Leaving the ground window ends it at once.
TEST(CornerSprayer, KillAndEnd) {
    Sprayer c;
    c.hp = 1;
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);   // frame 1 blinks (few hit points)
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x24u);
    enemy_hit(part(), 0x10, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x52u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    EXPECT_EQ(chain[0].ret, 0x025E88u);
    EXPECT_EQ(enemy_returns(p, POOL_6836), std::vector<uint32_t>{0x025E90});
    EXPECT_EQ(enemy_calls(p, POOL_6836)[0].d[0] & 0xFFFF, 1u);
    EXPECT_EQ(enemy_cells(w_remains_pool, 36).size(), 1u);
    const std::vector<VxmRigCall> begins = enemy_calls(p, EXPLODE_BEGIN);
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0].ret, 0x025EA2u);
    EXPECT_EQ(begins[1].a[6], part(1));
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD5u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 1), 0xF3u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 19), 4u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), at_xy(X + 0x800, Y - 0x200));
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x24u);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 2u);
    EXPECT_EQ(enemy_returns(q, EXPLODE_STEP)[0], 0x025E30u);
    EXPECT_EQ(q.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_pass(SLOT).status, 0u);

    sprayer_begin(Sprayer{});
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(part() + 6, 0x6000);
    EnemyPass w = enemy_pass(SLOT);
    EXPECT_EQ(w.status, 0u);
    EXPECT_TRUE(w.sprites.empty());
    EXPECT_EQ(enemy_returns(w, GROUND_WINDOW), std::vector<uint32_t>{0x025E56});
}

// Frozen: only the motion script stands; the hold and the spawn list go on, one entry a
// frame. The body's four codes 0x8E01 ... 0x8E31 in turn.
TEST(CornerSprayer, FrozenSpawnListAndCodes) {
    Sprayer c;
    c.hp = 0x50;   // both thresholds due (damaged too)
    c.script = {0xC0, 0x08, 0x00, 0x00};
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_motion_freeze(1);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
        EXPECT_EQ(vxm_rig_r8(task() + 24), (uint32_t)(32 - n));
        EXPECT_EQ(vxm_rig_r32(task() + 54), SPRAYER_LIST + 10 * (uint32_t)(n < 2 ? n : 2));
        EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x025EE4});
        EXPECT_EQ(p.sprites[0].w[1], (uint16_t)(0x8E01 + 0x10 * (n % 4)));
    }
    enemy_motion_freeze(0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_NE(vxm_rig_r32(part() + 6), POS);
}

// A hold frame: 368 own cycles.
TEST(CornerSprayer, HoldFrameCycles) {
    Sprayer c;
    sprayer_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, SPRAYER_UPDATE, SPRAYER_UPDATE, 0x0260FA), 368u);
}

// The four entry points are translated routines of the dispatcher.
TEST(WeavingBodyAndCornerSprayer, EntriesAreTranslated) {
    enemy_begin();
    for (uint32_t e : {WEAVER_INIT, WEAVER_UPDATE, SPRAYER_INIT, SPRAYER_UPDATE})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
