// The thirteen-part ground enemy with a volley gun through the generic object task: its
// init by stage and part-count guard, the shield, both kills, colours and blinking, the
// gun's start and slide-out, its volleys, stage 1's emergence, the freeze, the leave
// rule, and its turrets (loss, sweep, aim checks, pairs, sprite), with the pinned layout
// and cycles.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr int SLOT = 14;
constexpr uint32_t KIND = 0x74;
constexpr uint32_t INIT = 0x018EB8, UPDATE = 0x018F3A, LOSS = 0x0193F4, TURRET = 0x019490;
constexpr uint32_t EXPLODE_LOOP = 0x01A05C, START_LOOP = 0x01A16A;
constexpr uint32_t TPL = 0x0195E0, OTHER_LIST = 0x019734, EXPLOSIONS = 0x019086;
constexpr uint32_t SHOT_MUZZLES = 0x027D70, PAIR_MUZZLES_1 = 0x027B1E, PAIR_MUZZLES_2 = 0x027B5E;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WIDE = 0x05A342;
constexpr uint32_t TURN_SET = 0x01639A, TURN_STEP = 0x0163F0, LIST_STEP = 0x014E2C, ANIM3 = 0x0161E8;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, POOL = 0x04DCDA, FRAGMENTS = 0x01664E;
constexpr uint32_t EXPLODE_BEGIN = 0x053C64, EXPLODE_STEP = 0x053D28, SPRITE_OBJ = 0x05A7B0;
constexpr uint32_t VIEW = 0x05A2AC, VIEW_X = 0x05A2BA, DIR256 = 0x059C66, DIR64 = 0x059A58;
constexpr uint32_t FIRE = 0x050DDC, FIRE_FINE = 0x050F94, RANDOM2 = 0x057DA8, TAB64A = 0x057F4E;
constexpr uint32_t OBJTAB = 0x03622A, BLOCK93 = 0x0166B0, TASK_END = 0x048B0C;

// The body stands at (X, Y): the path start's y - 0xA00.
constexpr uint16_t X = 0x3000, Y = 0x2000;
const std::vector<uint8_t> kStand = {0x82, 0x00, 0x40, 0x00};

struct Enemy {
    uint16_t stage = 0;
    uint16_t hp = 0x0800;                        // the template's (stage 1 keeps it)
    uint8_t countdown = 3, reload = 5, start_delay = 0x10, gun_state = 0;
    uint8_t mode = 0x20, heading = 0x20, wait = 0x40, pairs_left = 2, pairs = 3;   // both turrets
    uint32_t turret_offsets = 0xFB00FA00;        // aim point = position - (0x100, 0x200)
    std::vector<uint8_t> script = kStand;
    uint32_t count_word = 12;
    std::vector<uint16_t> stage1_list = {0x8000, 0x8000};
};

uint16_t explosion_w0(uint32_t i) { return (uint16_t)(0x0003 + i); }
uint16_t explosion_w2(uint32_t i) { return (uint16_t)(0x3000 + i); }
uint32_t explosion_offset(uint32_t i) { return (0x0020u * (i + 1)) << 16 | (0x0010u * (i + 1)); }

void prepare(const Enemy& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_stage, s.stage);
    const uint32_t turret_last = (uint32_t)s.wait << 24 | (uint32_t)s.pairs_left << 8 | s.pairs;
    const uint32_t turret_mode = (uint32_t)s.mode << 8 | s.heading;
    std::vector<EnemyPartEntry> parts = {
        {0x80002200, 0x1000, 0x0303, 0xFC00FC00, 0xF8000800, 0xFC000400, (uint32_t)s.hp << 16 | 0x40, 0},
        {0x00002200, 0x1100, 0x0202, 0xFC00FC00},
    };
    for (int i = 0; i < 4; ++i) parts.push_back({0x00002600, 0x6000, 0x0202, 0xFC00FC00});
    for (uint16_t c : {0x1206, 0x1207}) parts.push_back({0x00002200, c, 0x0202, 0xFC00FC00});
    parts.push_back({0x80002200, 0x1308, 0x0202, 0xFC00FC00, 0, (uint32_t)s.countdown << 24 | (uint32_t)s.reload << 16, 0,
                     (uint32_t)s.start_delay << 24 | s.gun_state});
    for (uint16_t c : {0x1209, 0x120A}) parts.push_back({0x00002200, c, 0x0202, 0xFC00FC00});
    for (int i = 0; i < 2; ++i) parts.push_back({0x80002200, 0x822D, 0x0202, s.turret_offsets, 0, 0, turret_mode, turret_last});
    enemy_template(TPL, parts, s.stage1_list);
    vxm_test_rom_poke16(OTHER_LIST, 0x8000);
    vxm_test_rom_poke16(OTHER_LIST + 2, 0x8000);
    for (uint32_t i = 0; i < 9; ++i) {
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i, explosion_w0(i));
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i + 2, explosion_w2(i));
        vxm_test_rom_poke32(EXPLOSIONS + 8 * i + 4, explosion_offset(i));
    }
    enemy_muzzles(SHOT_MUZZLES, 16, 0);
    enemy_muzzles(PAIR_MUZZLES_1, 16, 16);
    enemy_muzzles(PAIR_MUZZLES_2, 16, 32);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_fake_objtab_type_claiming(0x93);
    enemy_stage_path(s.stage, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), s.script);
    enemy_player(0, 0x2000, 0x2000);
    std::vector<uint8_t> block;
    for (uint32_t i = 0; i < 40; ++i) block.push_back(enemy_block_byte(i));
    block[11] = 0x40;   // A5+27: the heading copy of a standing object, so no lean
    enemy_task({SLOT, KIND, 0x00, 1, 0, 0, block});
}

// Starts the enemy in SLOT and runs its first pass (the init and its first update).
EnemyPass start(const Enemy& s = Enemy{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t muzzle(uint32_t table_first, uint32_t fv) {
    const uint32_t n = fv / 4 + table_first;
    return (uint32_t)(uint16_t)enemy_muzzle_dx(n) << 16 | (uint16_t)enemy_muzzle_dy(n);
}
void clear_bullets() {
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i, 0);
}
std::vector<uint32_t> d0_of(const EnemyPass& p, uint32_t address) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : enemy_calls(p, address)) out.push_back(c.d[0]);
    return out;
}
// The codes of the pass's sprites, in order.
std::vector<uint16_t> codes(const EnemyPass& p) {
    std::vector<uint16_t> out;
    for (const EnemySprite& e : p.sprites) out.push_back(e.w[1]);
    return out;
}

}  // namespace

// The init by stage: stage 1 buries the body unarmed with its countdowns; the others arm
// it with 0x12AA hit points, the gun enabled after 0xC0 frames and the turrets' waits 8,
// and take the other spawn list.
TEST(VolleyGunCrawler, InitByStage) {
    struct Case {
        uint16_t stage;
        uint32_t list;
        uint16_t hp, box_right, grow, attr;
        uint8_t gun_status_bits, start_delay, wait;
    } const cases[] = {
        {0, OTHER_LIST, 0x12AA, 0x0822, 0, 0, 0x03, 0xC0, 8},
        {1, TPL + 4 * 28 + 9 * 16, 0x0800, 0xFB00, 64, 208, 0x00, 0x10, 0x40},
        {5, OTHER_LIST, 0x12AA, 0x0822, 0, 0, 0x03, 0xC0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Enemy s;
        s.stage = c.stage;
        s.script = {0x40, 0x00};
        prepare(s);
        vxm_test_rom_poke8(TPL, 0xA0);   // the body's template hittable: stage 1 clears it
        for (uint32_t off : {22u, 24u, 28u, 32u}) vxm_rig_w16(task() + off, 0x5A5A);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r32(task() + 54), c.list);
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.hp);
        EXPECT_EQ(vxm_rig_r16(part(0) + 18), c.box_right);
        EXPECT_EQ(vxm_rig_r8(part(8)) & 3u, c.gun_status_bits);
        // The first update counted the start delay and the turrets' waits once, and on
        // stage 1 (unarmed and standing) ran nothing of them.
        if (c.stage == 1) {
            EXPECT_EQ(vxm_rig_r16(task() + 34), c.grow);
            EXPECT_EQ(vxm_rig_r16(task() + 36), c.attr);
            EXPECT_EQ(vxm_rig_r8(part(8) + 28), c.start_delay);
            EXPECT_EQ(vxm_rig_r8(part(11) + 28), c.wait);
            EXPECT_EQ(vxm_rig_r8(part(0)) & 0x20u, 0u);
        } else {
            EXPECT_EQ(vxm_rig_r8(part(0)) & 0x20u, 0x20u);
            EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);     // the growth ran: 0 - 1, then 0 again
            EXPECT_EQ(vxm_rig_r16(task() + 36), 0xFFFFu);
            EXPECT_EQ(vxm_rig_r8(part(8) + 28), c.start_delay - 1u);
            EXPECT_EQ(vxm_rig_r8(part(11) + 28), c.wait - 1u);
            EXPECT_EQ(vxm_rig_r8(part(12) + 28), c.wait - 1u);
        }
        EXPECT_EQ(vxm_rig_r16(part(8) + 16), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);   // the update's window test set it
        for (uint32_t off : {24u, 28u, 32u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x018EC4});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x018F3A});
        EXPECT_EQ(enemy_calls(p, UPDATE).size(), 1u);   // the init ran into it
    }
}

// The shield: on stage 0 with turret 11 not yet fired, every hit frame leaves 0x3800,
// also after a hit that took the hit points below zero; with turret 11's bit 0, on stage
// 5 or with the cancel object's bit 0 the damage counts.
TEST(VolleyGunCrawler, Shield) {
    struct Case {
        uint16_t stage;
        bool fired, cancel_bit;
        uint16_t damage, expected;
    } const cases[] = {
        {0, false, false, 0x0100, 0x3800},
        {0, false, false, 0x5000, 0x3800},   // negative after the hit pass, back to 0x3800
        {0, true, false, 0x0100, 0x11AA},
        {5, false, false, 0x0100, 0x11AA},
        {0, false, true, 0x0100, 0x11AA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 100 + c.fired * 10 + c.cancel_bit);
        Enemy s;
        s.stage = c.stage;
        start(s);
        if (c.fired) vxm_rig_w8(part(11), vxm_rig_r8(part(11)) | 1);
        vxm_rig_w8(w_bullet_cancel_obj + 1, c.cancel_bit ? 1 : 0);
        for (int f = 0; f < 2; ++f) {
            const uint16_t before = (uint16_t)vxm_rig_r16(part(0) + 24);
            enemy_hit(part(0), 0x10, c.damage);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
            EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
            const uint16_t want = c.expected == 0x3800 ? 0x3800 : (uint16_t)(before - c.damage);
            EXPECT_EQ(vxm_rig_r16(part(0) + 24), want) << f;
            EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1Cu, 0u);
        }
    }
}

// The first kill (turrets standing): the chained award of 0x130, new hit points 0x3000
// (stage 5: 0x1000), the spawn list's pointer one word on, both turrets lost with their
// ten pieces each (stage 0, set A) and 11 parts drawn in the normal colours.
TEST(VolleyGunCrawler, FirstKill) {
    for (uint16_t stage : {0, 5}) {
        SCOPED_TRACE(stage);
        Enemy s;
        s.stage = stage;
        start(s);
        vxm_rig_w8(part(11), vxm_rig_r8(part(11)) | 1);   // the shield is down
        const uint32_t list = vxm_rig_r32(task() + 54);
        enemy_hit(part(0), 0x10, 0x2000);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x130u);
        EXPECT_EQ(chain[0].d[1] & 0xFFu, 0x10u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), stage == 5 ? 0x1000u : 0x3000u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), list + 2);
        EXPECT_EQ(enemy_returns(p, LOSS), (std::vector<uint32_t>{0x0190FC, 0x019104}));
        for (int t : {11, 12}) {
            EXPECT_NE(vxm_rig_r8(part(t) + 1) & 0x80u, 0u);
            EXPECT_EQ(vxm_rig_r8(part(t) + 30), 0x22u);
        }
        EXPECT_EQ(enemy_objtab_records().size(), stage == 5 ? 2u : 20u);
        EXPECT_EQ(p.sprites.size(), 11u);   // parts 0-10; the lost turrets draw nothing
        for (const EnemySprite& e : p.sprites) {
            const uint16_t colour = e.w[0] >> 8;
            EXPECT_TRUE(colour == 0x22 || colour == 0x26) << std::hex << colour;
        }
        for (int n = 0; n <= 12; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), (n >= 2 && n <= 5) ? 0x26u : 0x22u) << n;
        EXPECT_TRUE(enemy_calls(p, EXPLODE_BEGIN).empty());
    }
}

// The second kill (turrets lost): the chained award of 0x80, the four pool objects of
// kind 2 around the body, the fragment sets above and below it, and parts 0-8 exploding
// from the table; the next frame steps parts 0-8 and draws nothing of 9-12.
TEST(VolleyGunCrawler, SecondKill) {
    start();
    for (int t : {11, 12}) {
        vxm_rig_w8(part(t) + 1, 0x80);
        vxm_rig_w8(part(t), vxm_rig_r8(part(t)) | 1);   // as the loss leaves them
    }
    enemy_hit(part(0), 0x08, 0x2000);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(d0_of(p, KILL_CHAIN), std::vector<uint32_t>{0x80u});
    const std::vector<VxmRigCall> pools = enemy_calls(p, POOL);
    ASSERT_EQ(pools.size(), 4u);
    const uint16_t at[4][2] = {{X - 0x700, Y - 0x400}, {X - 0x700, Y + 0x400}, {X - 0x180, Y + 0x480}, {X - 0x180, Y - 0x480}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pools[i].d[0] & 0xFFFFu, 2u);
    const std::vector<EnemyCell> cells = enemy_cells(w_remains_pool, 36);
    ASSERT_EQ(cells.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i].x, at[i][0]) << i;
        EXPECT_EQ(cells[i].y, at[i][1]) << i;
    }
    const std::vector<VxmRigCall> frags = enemy_calls(p, FRAGMENTS);
    ASSERT_EQ(frags.size(), 2u);
    EXPECT_EQ(enemy_returns(p, FRAGMENTS), (std::vector<uint32_t>{0x01906A, 0x019074}));
    // Ten fragments a set: the first set below the body, the second above it.
    const std::vector<EnemyCell> pieces = enemy_cells(w_fragment_pool, 20);
    ASSERT_EQ(pieces.size(), 20u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].x, X) << i;
        EXPECT_EQ(pieces[i].y, i < 10 ? Y + 0x400 : Y - 0x400) << i;
    }
    ASSERT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 9u);
    for (uint32_t n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(vxm_rig_r8(part((int)n) + 1) & 0x80u, 0u);
        EXPECT_EQ(vxm_rig_r16(part((int)n) + 18), 0x0A04u);   // D6 = 4, then the start's 10 in its high byte
        EXPECT_EQ(vxm_rig_r16(part((int)n) + 26), explosion_w2(n));
        EXPECT_EQ(vxm_rig_r32(part((int)n) + 6), ((uint32_t)X << 16 | Y) + explosion_offset(n));
    }
    EXPECT_EQ(enemy_check_points_in(p, START_LOOP, START_LOOP + 0x2C), std::vector<uint32_t>(8, 0x01A190));
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    const std::vector<VxmRigCall> steps = enemy_calls(q, EXPLODE_STEP);
    ASSERT_EQ(steps.size(), 9u);
    for (uint32_t n = 0; n < 9; ++n) {
        EXPECT_EQ(steps[n].a[6], part((int)n));
        EXPECT_EQ(steps[n].d[4] & 0xFF, vxm_rig_r8(part((int)n) + 1));
    }
    EXPECT_EQ(enemy_check_points_in(q, EXPLODE_LOOP, EXPLODE_LOOP + 0x18), std::vector<uint32_t>(8, 0x01A06E));
    EXPECT_TRUE(enemy_calls(q, SCRIPT_RUN).empty());
    EXPECT_TRUE(enemy_calls(q, TURRET).empty());
    for (const EnemySprite& e : q.sprites) EXPECT_NE(e.w[1], 0x822Du);
}

// The colours: consecutive hit frames alternate 0x12 on all parts and the normal 0x22 /
// 0x26; with the turrets lost the body blinks at the limit (0x0400, stage 1 0x0C00) or
// below, never above nor with the turrets standing; a hit after a blink frame flashes.
TEST(VolleyGunCrawler, Palettes) {
    {
        start();
        vxm_rig_w8(part(11), vxm_rig_r8(part(11)) | 1);
        const uint8_t want[3][2] = {{0x12, 0x12}, {0x22, 0x26}, {0x12, 0x12}};
        for (int f = 0; f < 3; ++f) {
            enemy_hit(part(0), 0x10, 1);
            enemy_pass(SLOT);
            for (int n = 0; n <= 12; ++n)
                EXPECT_EQ(vxm_rig_r8(part(n) + 2), (n >= 2 && n <= 5) ? want[f][1] : want[f][0]) << f << " " << n;
        }
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x22u);
        EXPECT_EQ(vxm_rig_r8(part(3) + 2), 0x26u);
    }
    struct Case {
        uint16_t stage, hp;
        bool lost, blinks;
    } const cases[] = {
        {0, 0x0400, true, true}, {0, 0x0401, true, false}, {1, 0x0C00, true, true},
        {1, 0x0C01, true, false}, {0, 0x0100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 0x10000 + c.hp);
        Enemy s;
        s.stage = c.stage;
        start(s);
        if (c.lost) for (int t : {11, 12}) vxm_rig_w8(part(t) + 1, 0x80);
        vxm_rig_w8(part(11), vxm_rig_r8(part(11)) | 1);   // no shield
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w16(w_frame_count, 0x10);   // AND 14 = 0
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), c.blinks ? 0u : 0x22u);
        EXPECT_EQ(vxm_rig_r8(part(4) + 2), c.blinks ? 0u : 0x26u);
        if (c.blinks) {
            vxm_rig_w16(w_frame_count, 0x12);   // a hit frame after the blink, itself no blink frame
            enemy_hit(part(0), 0x10, 0);
            enemy_pass(SLOT);
            EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x12u);
            EXPECT_EQ(vxm_rig_r8(part(4) + 2), 0x12u);
        }
    }
}

// The gun on stage 0: the start delay 0xC0 runs out on the 193rd frame counting the
// init's, the first slide frame; +31 := 0x80 and +16 rises by 24 until the 70th slide
// frame sets 0x0600 and bit 0.
TEST(VolleyGunCrawler, GunSlidesOut) {
    start();   // frame 1
    for (int f = 2; f <= 192; ++f) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(8) + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(part(8) + 16), 0u);
    EXPECT_EQ(vxm_rig_r8(part(8) + 31), 0u);
    enemy_pass(SLOT);   // frame 193: the first slide frame
    EXPECT_EQ(vxm_rig_r8(part(8) + 28), 0u);
    EXPECT_EQ(vxm_rig_r8(part(8) + 31), 0x80u);
    EXPECT_EQ(vxm_rig_r16(part(8) + 16), 24u);
    for (int k = 2; k <= 69; ++k) {
        enemy_pass(SLOT);
        ASSERT_EQ(vxm_rig_r16(part(8) + 16), 24u * k) << k;
    }
    enemy_pass(SLOT);   // the 70th: 1680 reached
    EXPECT_EQ(vxm_rig_r16(part(8) + 16), 0x0600u);
    EXPECT_EQ(vxm_rig_r8(part(8) + 31), 0x81u);
}

// A bullet hold before the first slide frame keeps the gun in its start state; once +31
// is non-zero the hold no longer stops it.
TEST(VolleyGunCrawler, HoldBeforeTheSlideOnly) {
    Enemy s;
    s.stage = 0;
    start(s);
    vxm_rig_w8(part(8) + 28, 0);
    vxm_rig_w16(w_bullet_hold, 1);
    for (int f = 0; f < 3; ++f) {
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(8) + 28), 0u);
        EXPECT_EQ(vxm_rig_r16(part(8) + 16), 0u);
        EXPECT_EQ(vxm_rig_r8(part(8) + 31), 0u);
    }
    vxm_rig_w16(w_bullet_hold, 0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(8) + 16), 24u);
    vxm_rig_w16(w_bullet_hold, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(8) + 16), 48u);
}

namespace {
// The gun ready to fire on the coming frame: slid out, countdown 1.
void ready_gun(uint16_t y_of_gun = Y) {
    vxm_rig_w8(part(8) + 28, 0);
    vxm_rig_w8(part(8) + 31, 0x81);
    vxm_rig_w16(part(8) + 16, 0x0600);
    vxm_rig_w8(part(8) + 20, 1);
    (void)y_of_gun;
}
}  // namespace

// The volley: ten type-0x11 bullets from four muzzle points around part 8's unslid
// position; the target changes after it. Each group's aim is that group's first call of
// rc_dir_to_player_256, taken from its D1 on return (the fire calls' D1).
TEST(VolleyGunCrawler, Volley) {
    for (uint16_t y : {Y, (uint16_t)0x0200}) {
        SCOPED_TRACE(y);
        start();
        if (y != Y) {
            // The body low on the screen: y 0x0200 is the window's edge for the gun.
            vxm_rig_w16(part(0) + 8, y);
        }
        ready_gun();
        clear_bullets();
        const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> fires = enemy_calls(p, FIRE_FINE);
        ASSERT_EQ(fires.size(), 10u);
        EXPECT_EQ(enemy_calls(p, DIR256).size(), 4u);
        const uint32_t px = X, py = y;
        // The fourth point: the third's y + 0x0500 as a word.
        const uint32_t third = ((uint32_t)px << 16 | py) + 0x01FFFD80;
        const uint32_t fourth = (third & 0xFFFF0000u) | ((third + 0x0500) & 0xFFFF);
        // (dx, dy as one long, the speed word, the turn from the group's aim)
        struct Want {
            uint32_t pos;
            uint32_t d0;
            int turn;
        } const want[10] = {
            {(px + 0x440) << 16 | (py + 0x180), 0x00040011, 4},
            {(px + 0x440) << 16 | (py + 0x180), 0x00040011, -16},
            {(px + 0x440) << 16 | ((py + 0x180 + 0xFD00) & 0xFFFF), 0x00040011, -4},
            {(px + 0x440) << 16 | ((py + 0x180 + 0xFD00) & 0xFFFF), 0x00040011, 16},
            {(((uint32_t)px << 16 | py) + 0x01FFFD80), 0xFFFC0011, 0},
            {(((uint32_t)px << 16 | py) + 0x01FFFD80), 0xFFFC0011, -20},
            {(((uint32_t)px << 16 | py) + 0x01FFFD80), 0xFFFC0011, -40},
            {fourth, 0xFFFC0011, 0},
            {fourth, 0xFFFC0011, 20},
            {fourth, 0xFFFC0011, 40},
        };
        if (y == 0x0200) {
            // Below 0x280 the third point's long addition borrows into x: x + 0x1FF.
            EXPECT_EQ(want[4].pos >> 16, px + 0x1FFu);
        }
        static const int group_first[10] = {0, 0, 2, 2, 4, 4, 4, 7, 7, 7};
        uint32_t base[10];
        base[0] = (fires[0].d[1] - 4) & 0xFF;
        base[2] = (fires[2].d[1] + 4) & 0xFF;
        base[4] = fires[4].d[1] & 0xFF;
        base[7] = fires[7].d[1] & 0xFF;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fires[i].d[2], want[i].pos);
            EXPECT_EQ(fires[i].d[0], want[i].d0);
            EXPECT_EQ(fires[i].d[3], 0u);
            EXPECT_EQ(fires[i].d[1] & 0xFF, (base[group_first[i]] + want[i].turn) & 0xFF);
        }
        EXPECT_EQ(vxm_rig_r8(task() + 5), target ^ 1u);
        EXPECT_EQ(vxm_rig_r32(part(8) + 6), ((uint32_t)X + 0x0600) << 16 | y);   // restored, then slid for drawing
        EXPECT_EQ(vxm_rig_r8(part(8) + 20), 5u);   // reloaded
        EXPECT_EQ(enemy_bullets().size(), 10u);
    }
}

// No player at the first aim: no bullets, the target still changes. The gun outside the
// window: no volley, no change, the countdown reloaded.
TEST(VolleyGunCrawler, VolleyWithoutPlayerOrOutside) {
    start();
    ready_gun();
    enemy_player_absent(0);
    enemy_player_absent(1);
    const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, FIRE_FINE).empty());
    EXPECT_EQ(enemy_calls(p, DIR256).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 5), target ^ 1u);
    EXPECT_EQ(vxm_rig_r16(part(8) + 6), X + 0x0600u);

    start();
    ready_gun();
    vxm_rig_w16(part(0) + 8, 0x3E00);   // below the window's y range
    const uint8_t target2 = (uint8_t)vxm_rig_r8(task() + 5);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(q, VIEW), std::vector<uint32_t>{0x0192A0});
    EXPECT_TRUE(enemy_calls(q, DIR256).empty());
    EXPECT_EQ(vxm_rig_r8(task() + 5), target2);
    EXPECT_EQ(vxm_rig_r8(part(8) + 20), 5u);
}

// Stage 1: standing unarmed only the rolling parts are drawn and no turret steps; the
// first moving frame arms it for good. Counting armed frames from that one, the box
// grows from the 65th, reaches 3344 after 136 steps (A5+34 = 0xFFFF), and the 208th
// adds 16 to byte +3 of all thirteen parts.
TEST(VolleyGunCrawler, StageOneEmerges) {
    Enemy s;
    s.stage = 1;
    s.script = {0x40, 0x03, 0xC0, 0x01, 0x20, 0x01, 0x40, 0x00};   // stand 3 frames, move 1, stand
    EnemyPass p = start(s);
    EXPECT_EQ(codes(p), (std::vector<uint16_t>(4, 0x6000)));
    EXPECT_TRUE(enemy_calls(p, TURRET).empty());
    int frame = 1;
    while ((vxm_rig_r8(part(8)) & 1) == 0 && frame < 10) {
        p = enemy_pass(SLOT);
        ++frame;
        if ((vxm_rig_r8(part(8)) & 1) == 0) { EXPECT_EQ(p.sprites.size(), 4u); }
    }
    ASSERT_NE(vxm_rig_r8(part(8)) & 1, 0u);
    EXPECT_EQ(p.sprites.size(), 13u);   // the arming frame draws everything
    std::vector<uint8_t> low(13);
    for (int n = 0; n <= 12; ++n) low[n] = (uint8_t)vxm_rig_r8(part(n) + 3);
    // Armed frames counted from the next one.
    for (int k = 1; k <= 208; ++k) {
        const EnemyPass q = enemy_pass(SLOT);
        // The attribute step's loop over the thirteen parts: twelve check points.
        ASSERT_EQ(enemy_check_points_in(q, UPDATE, EXPLOSIONS), std::vector<uint32_t>(k == 208 ? 12 : 0, 0x018F62)) << k;
        const int16_t box = (int16_t)vxm_rig_r16(part(0) + 18);
        if (k <= 64) {
            ASSERT_EQ(box, (int16_t)0xFB00) << k;
            ASSERT_EQ(vxm_rig_r8(part(0)) & 0x20u, 0u) << k;
        } else if (k <= 200) {
            ASSERT_EQ(box, -1280 + 34 * (k - 64)) << k;
            ASSERT_NE(vxm_rig_r8(part(0)) & 0x20u, 0u) << k;
        }
        if (k == 200) { EXPECT_EQ(vxm_rig_r16(task() + 34), 0xFFFFu); }
        if (k == 207)
            for (int n = 0; n <= 12; ++n) { ASSERT_EQ(vxm_rig_r8(part(n) + 3), low[n]) << n; }
    }
    EXPECT_EQ((int16_t)vxm_rig_r16(part(0) + 18), 3344);
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 3), (uint8_t)(low[n] + 16)) << n;
}

// Frozen: every part drawn, no arming, no gun and no turret work.
TEST(VolleyGunCrawler, Frozen) {
    Enemy s;
    s.stage = 1;
    s.script = {0x82, 0x00, 0xC0, 0x01, 0x20, 0x00};
    prepare(s);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.sprites.size(), 13u);
    EXPECT_EQ(vxm_rig_r8(part(8)) & 1u, 0u);
    EXPECT_EQ(vxm_rig_r8(part(8) + 28), 0x10u);
    EXPECT_EQ(vxm_rig_r8(part(11) + 28), 0x40u);
    EXPECT_EQ(enemy_calls(p, TURRET).size(), 2u);
    EXPECT_TRUE(enemy_calls(p, VIEW_X).empty());
}

// The leave rule: outside the wide ground window before entering it the object stays;
// after it, the first frame outside ends the task without an award.
TEST(VolleyGunCrawler, LeaveRule) {
    Enemy s;
    prepare(s);
    enemy_pass(SLOT);
    vxm_rig_w16(part(0) + 6, 0x6800);   // x beyond 0x5FFF
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x018F98});
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(vxm_rig_r8(part(12)), 1u);

    prepare(s);
    EnemyPass q = enemy_pass(SLOT);   // init and first frame
    ASSERT_EQ(q.status, 0x8000u | SLOT);
    vxm_rig_w16(task() + 22, 0);
    vxm_rig_w16(part(0) + 6, 0x6800);
    EnemyPass r = enemy_pass(SLOT);
    EXPECT_EQ(r.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
}

namespace {

// One turret step of part t as the update runs it (A5, A6 = the turret, D6 = 1 or 2),
// with the entry trace and (when `checks`) the loop's check points recorded, which
// hands each of them to the frame hook; the sprite list reset first.
struct Step {
    int stop;
    uint64_t cycles;
    std::vector<uint32_t> check_points;
};
Step turret_step(int t, bool checks = true) {
    CPU.a[5] = task();
    CPU.a[6] = part(t);
    CPU.d[6] = (uint32_t)(t - 10);
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_trace_entries(false);
    vxm_rig_trace_entries(true);
    if (checks) vxm_rig_trace_check_points(TURRET, 0x019600);
    const uint64_t before = CPU.cycles;
    Step s;
    s.stop = vxm_rig_call(TURRET);
    s.cycles = CPU.cycles - before;
    s.check_points = vxm_rig_check_points();
    return s;
}
// The step's own cycles: less those of the routines it called.
uint64_t own(const Step& s) {
    return s.cycles - vxm_rig_entry_cycles(VIEW_X) - vxm_rig_entry_cycles(DIR64) - vxm_rig_entry_cycles(FIRE);
}
// A turret's mode, heading, wait and pairs, its status byte, the shot-test's difference.
void set_turret(int t, uint8_t mode, uint8_t heading, uint8_t wait, uint8_t pairs_left = 2, uint8_t pairs = 3) {
    vxm_rig_w8(part(t) + 26, mode);
    vxm_rig_w8(part(t) + 27, heading);
    vxm_rig_w8(part(t) + 28, wait);
    vxm_rig_w8(part(t) + 30, pairs_left);
    vxm_rig_w8(part(t) + 31, pairs);
}
void place_turret(int t, uint16_t x, uint16_t y) { vxm_rig_w32(part(t) + 6, (uint32_t)x << 16 | y); }

}  // namespace

// Lost: the step returns at once and draws nothing.
TEST(VolleyGunTurret, LostReturnsAtOnce) {
    start();
    vxm_rig_w8(part(11) + 1, 0x80);
    const Step s = turret_step(11);
    ASSERT_EQ(s.stop, 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK);
    EXPECT_EQ(s.cycles, 12u + 8u + 16u);   // TST.B d16, BPL.S not taken, RTS
}

// Frozen, the object unarmed, or the aim point outside the x window: mode and countdowns
// stand, and the sprite is at the unshifted position (off 0xFB00, 0xFA00).
TEST(VolleyGunTurret, IdleCases) {
    struct Case {
        int what;   // 0 frozen, 1 unarmed, 2 aim point x below 0x1C00, 3 above 0x4FFF
        uint16_t x;
    } const cases[] = {{0, 0x3000}, {1, 0x3000}, {2, 0x1C80}, {3, 0x5100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        if (c.what == 0) enemy_motion_freeze(1);
        if (c.what == 1) vxm_rig_w8(part(8), vxm_rig_r8(part(8)) & 0xFE);
        set_turret(11, 0x20, 0x20, 0);
        place_turret(11, c.x, 0x2000);
        const Step s = turret_step(11);
        ASSERT_EQ(s.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part(11) + 28), 0u);
        EXPECT_EQ(vxm_rig_r8(part(11) + 26), 0x20u);
        EXPECT_EQ(vxm_rig_r8(part(11) + 30), 2u);
        EXPECT_EQ(vxm_rig_r32(part(11) + 6), (uint32_t)c.x << 16 | 0x2000);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 16);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 4), (uint16_t)(c.x + 0xFB00) >> 6);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 6), 0x1A00u >> 6);
        EXPECT_EQ(vxm_rig_entry_calls(VIEW_X), c.what >= 2 ? 1 : 0);
    }
}

// The sprite written in place: x + off_x = 0x123F, y + off_y = 0x0FC0 give 0x0048 and
// 0x003F (the low word of one 32-bit shift, masked with 0x3FF), the attribute and code
// long and the size, and the pointer 16 on.
TEST(VolleyGunTurret, SpriteEntry) {
    start();
    enemy_motion_freeze(1);
    place_turret(12, 0x123F - 0xFB00 + 0x10000, 0x0FC0 - 0xFA00 + 0x10000);
    turret_step(12);
    EXPECT_EQ(vxm_rig_r32(ENEMY_SPRITE_BANK), vxm_rig_r32(part(12) + 2));
    EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 4), 0x0048u);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 6), 0x003Fu);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 8), 0x0202u);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 16);
}

// x + off_x = 0x8040 at the top of the range: 0x80401000 >> 6 = 0x02010040, shifted
// unsigned, so x 0x0201 and y 0x0040 (a signed shift would give x 0xFE01).
TEST(VolleyGunTurret, SpriteEntryShiftsTopOfRangePositionsUnsigned) {
    start();
    enemy_motion_freeze(1);
    place_turret(12, 0x8040 - 0xFB00 + 0x10000, 0x1000 - 0xFA00 + 0x10000);
    turret_step(12);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 4), 0x0201u);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 6), 0x0040u);
}

// Sweep frames: heading 0x1E after the turn gives frame value 0x1C and code 0x8229 for
// part 11 (D6 = 1), 0x20 and 0x822D for part 12 (D6 = 2); a negative off_y turns by -1.
TEST(VolleyGunTurret, SweepFrames) {
    struct Case {
        int part;
        uint32_t offsets;
        uint8_t before;
        uint16_t code;
    } const cases[] = {
        {11, 0xFB000600, 0x1D, 0x8229}, {12, 0xFB000600, 0x1D, 0x822D},
        {11, 0xFB00FA00, 0x1F, 0x8229}, {12, 0xFB00FA00, 0x1F, 0x822D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part * 100 + c.before);
        start();
        vxm_rig_w32(part(c.part) + 12, c.offsets);
        set_turret(c.part, 0xE0, c.before, 10);
        place_turret(c.part, 0x3000, 0x2000);
        turret_step(c.part);
        EXPECT_EQ(vxm_rig_r8(part(c.part) + 27), 0x1Eu);
        EXPECT_EQ(vxm_rig_r16(part(c.part) + 4), c.code);
        EXPECT_EQ(vxm_rig_r8(part(c.part) + 28), 9u);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 2), c.code);
    }
}

// The shot test on the byte NOT(+26) - +27 (heading 0x10 after the turn): 2 shoots after
// no check point, 254 after 126; 255 (127 check points) and 0 do not. A shot: type 8,
// speed offset -11, direction 0x10, from the aim point (0x2EFF, 0x2A00) + the single
// shot's muzzle of frame value 0x10, and status bit 0 set.
TEST(VolleyGunTurret, SweepShotTest) {
    struct Case {
        uint8_t test;
        bool shot;
        size_t checks;
    } const cases[] = {{2, true, 0}, {254, true, 126}, {255, false, 127}, {0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        start();
        clear_bullets();
        vxm_rig_w32(part(11) + 12, 0xFB000600);
        set_turret(11, (uint8_t)~(c.test + 0x10), 0x0F, 10);
        place_turret(11, 0x3000, 0x2000);
        vxm_rig_w8(part(11), vxm_rig_r8(part(11)) & 0xFE);
        const Step s = turret_step(11);
        ASSERT_EQ(s.stop, 0);
        EXPECT_EQ(s.check_points, std::vector<uint32_t>(c.checks, 0x019546));
        const std::vector<EnemyBullet> b = enemy_bullets();
        EXPECT_EQ(vxm_rig_r8(part(11)) & 1u, c.shot ? 1u : 0u);
        if (c.shot) {
            ASSERT_EQ(b.size(), 1u);
            EXPECT_EQ(b[0].type, 8u);
            EXPECT_EQ(b[0].speed_offset, -11);
            EXPECT_EQ(b[0].dir, 0x10u);
            EXPECT_EQ(b[0].position, 0x2EFF2A00u + muzzle(0, 0x10));
            EXPECT_EQ(vxm_rig_returns_of(FIRE), std::vector<uint32_t>{0x01956C});
        } else {
            EXPECT_TRUE(b.empty());
        }
        EXPECT_EQ(vxm_rig_r32(part(11) + 6), 0x30002000u);   // back from the aim point
    }
}

// The aim check without a player compares with the sprite code left in D1: heading 0x4F
// turns to 0x50, frame value 0x10 (code 0x821D), cut to 0x10: the difference 0x0D.
// With +23 = 0xF3 (its negation) the turret is aligned: +23 := 0, pair mode on frame
// value 0x10, its wait 8 less the pair step's 1. With +23 = 0 the sweep goes on and
// +23 := 0x0D. Both invert the target.
TEST(VolleyGunTurret, AimCheckWithoutPlayer) {
    for (uint8_t before : {0xF3, 0x00}) {
        SCOPED_TRACE(before);
        start();
        enemy_player_absent(0);
        enemy_player_absent(1);
        vxm_rig_w32(part(11) + 12, 0xFB000600);
        set_turret(11, 0xEF, 0x4F, 0);
        vxm_rig_w8(part(11) + 23, before);
        place_turret(11, 0x3000, 0x2000);
        const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
        turret_step(11);
        EXPECT_EQ(vxm_rig_r8(task() + 5), target ^ 1u);
        EXPECT_EQ(vxm_rig_r8(part(11) + 27), 0x10u);
        EXPECT_EQ(vxm_rig_returns_of(DIR64), std::vector<uint32_t>{0x019508});
        if (before == 0xF3) {
            EXPECT_EQ(vxm_rig_r8(part(11) + 23), 0u);
            EXPECT_EQ(vxm_rig_r8(part(11) + 26), 0x10u);
            EXPECT_EQ(vxm_rig_r8(part(11) + 28), 7u);
        } else {
            EXPECT_EQ(vxm_rig_r8(part(11) + 23), 0x0Du);
            EXPECT_EQ(vxm_rig_r8(part(11) + 26), 0xEFu);
            EXPECT_EQ(vxm_rig_r8(part(11) + 28), 0u);
        }
    }
}

// With a player: the heading that rc_dir_to_player_64 gives from the aim point aligns
// on difference 0.
TEST(VolleyGunTurret, AimCheckOnThePlayer) {
    start();
    // The direction from the aim point (0x2EFF, 0x2A00) to player 1, from a scratch part.
    const uint32_t scratch = ENEMY_SCRATCH;
    vxm_rig_w32(scratch + 6, 0x2EFF2A00);
    vxm_rig_w8(task() + 5, 0);
    CPU.a[5] = task();
    CPU.a[6] = scratch;
    ASSERT_EQ(vxm_rig_call(DIR64), 0);
    const uint8_t dir = (uint8_t)CPU.d[1];
    vxm_rig_w32(part(11) + 12, 0xFB000600);
    set_turret(11, 0xEF, (uint8_t)(dir - 1), 0);
    vxm_rig_w8(part(11) + 23, 0x55);
    place_turret(11, 0x3000, 0x2000);
    turret_step(11);
    EXPECT_EQ(vxm_rig_r8(part(11) + 23), 0u);
    EXPECT_EQ(vxm_rig_r8(part(11) + 26), (dir + 1u) & 0x3Cu);
    EXPECT_EQ(vxm_rig_r8(task() + 5), 1u);
}

// Through the update: the pair mode's end starts a sweep (+26 = NOT +27, +28 = 32); the
// first 32 sweep frames make no aim check, every frame from the 33rd does, each
// inverting the target; an aligned check leads to the first pair 8 frames later, then a
// pair every 4 frames, +31 of them: two type-4 bullets in the heading from the aim point
// plus the pair tables' muzzles of the frame value.
TEST(VolleyGunTurret, SweepAimAndPairs) {
    Enemy s;
    s.mode = 0x20;
    s.heading = 0x20;
    s.wait = 0;
    s.pairs_left = 0;
    s.pairs = 2;
    s.turret_offsets = 0xFB000600;
    prepare(s);
    enemy_player_absent(0);
    enemy_player_absent(1);
    EnemyPass p = enemy_pass(SLOT);   // the wait 8 of stage 0
    vxm_rig_w8(part(12) + 1, 0x80);   // only turret 11 works
    vxm_rig_w8(part(11) + 28, 0);
    p = enemy_pass(SLOT);             // the pair count is out: a sweep
    EXPECT_EQ(vxm_rig_r8(part(11) + 26), 0xDFu);
    EXPECT_EQ(vxm_rig_r8(part(11) + 28), 32u);
    EXPECT_EQ(vxm_rig_r8(part(11) + 30), 2u);
    // Aligned on the 33rd frame: its difference (the code's low byte less the heading)
    // negated into +23 beforehand.
    for (int f = 1; f <= 32; ++f) {
        p = enemy_pass(SLOT);
        ASSERT_TRUE(enemy_calls(p, DIR64).empty()) << f;
    }
    uint8_t h = (uint8_t)((vxm_rig_r8(part(11) + 27) + 1) & 0x3F);
    const uint8_t fv = (uint8_t)((h + 1) & 0x3C);
    vxm_rig_w8(part(11) + 23, (uint8_t)-(uint8_t)(0x0D + fv - h));
    const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, DIR64).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 5), target ^ 1u);
    ASSERT_EQ(vxm_rig_r8(part(11) + 26), fv);
    std::vector<int> pair_frames;
    for (int f = 1; f <= 16; ++f) {
        clear_bullets();
        p = enemy_pass(SLOT);
        const std::vector<EnemyBullet> b = enemy_bullets();
        if (b.empty()) continue;
        pair_frames.push_back(f);
        ASSERT_EQ(b.size(), 2u);
        const uint32_t aim = 0x2EFF2A00;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(b[i].type, 4u);
            EXPECT_EQ(b[i].speed_offset, 0);
            EXPECT_EQ(b[i].dir, h);
        }
        EXPECT_EQ(b[0].position, aim + muzzle(16, fv));
        EXPECT_EQ(b[1].position, aim + muzzle(32, fv));
    }
    EXPECT_EQ(pair_frames, (std::vector<int>{8, 12}));
    EXPECT_EQ(vxm_rig_r8(part(11) + 26), (uint8_t)~h);   // the third start began a sweep
}

// The turret loss by stage and bullet set: the first piece of type 0x93 at speed 5, and
// (stage 1, set A) three fans of three at speeds 14, 23 and 32 with +44 = 2, 1, 0 and
// directions the fan's rc_random_byte2 byte plus the piece's rc_random_tab64a byte.
TEST(VolleyGunTurret, LossPieces) {
    struct Case {
        uint16_t stage, set;
        size_t pieces;
    } const cases[] = {{1, 0, 10}, {5, 0, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 10 + c.set);
        Enemy s;
        s.stage = c.stage;
        start(s);
        enemy_bullet_set(c.set);
        for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64A + i, (uint8_t)(0x40 + i));
        vxm_rig_w16(w_random_index, 0x10);
        const uint32_t pos = 0x31002200;
        vxm_rig_w32(part(11) + 6, pos);
        vxm_rig_w8(part(11), vxm_rig_r8(part(11)) & 0xFE);
        CPU.a[5] = task();
        CPU.a[6] = part(11);
        vxm_rig_trace_entries(false);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(LOSS), 0);
        EXPECT_EQ(vxm_rig_r8(part(11) + 1) & 0x80u, 0x80u);
        EXPECT_EQ(vxm_rig_r8(part(11) + 30), 0x22u);
        EXPECT_EQ(vxm_rig_r8(part(11)) & 1u, 1u);
        const std::vector<EnemyObjtabRecord> r = enemy_objtab_records();
        ASSERT_EQ(r.size(), c.pieces);
        for (size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r[i].position, pos);
            EXPECT_EQ(r[i].type, 0x00930001u);
            EXPECT_EQ(r[i].l20, 0xFB00FA00u - 0xFC00FC00u);
            EXPECT_EQ(r[i].b30, 0x22u);
            EXPECT_EQ(r[i].b31, 1u);
            if (i == 0) {
                EXPECT_EQ(r[i].b26, 5u);
                EXPECT_EQ(r[i].b27, 0u);
                EXPECT_EQ(r[i].w42, 0x8010u);
                EXPECT_EQ(r[i].w44, 0u);
                continue;
            }
            const uint32_t fan = (uint32_t)(i - 1) / 3, piece = (uint32_t)(i - 1) % 3;
            const uint8_t base = enemy_random_b(0x11 + 4 * fan);
            const uint8_t add = (uint8_t)(0x40 + ((0x12 + 4 * fan + piece) & 63));
            EXPECT_EQ(r[i].w42, 0x8019u);
            EXPECT_EQ(r[i].b26, 14u + 9u * piece);
            EXPECT_EQ(r[i].w44, 2u - piece);
            EXPECT_EQ(r[i].b27, (uint8_t)(base + add));
        }
        const std::vector<EnemyStarted>& st = enemy_started();
        ASSERT_EQ(st.size(), c.pieces);
        for (const EnemyStarted& e : st) {
            EXPECT_EQ(e.a[0], 0x015A8Au);
            EXPECT_EQ(e.a[6], e.record);
        }
        EXPECT_EQ(vxm_rig_returns_of(BLOCK93), std::vector<uint32_t>{0x019404});
        if (c.pieces == 10) {
            std::vector<uint32_t> rets = vxm_rig_returns_of(OBJTAB);
            ASSERT_EQ(rets.size(), 10u);
            EXPECT_EQ(rets[0], 0x01942Au);
            EXPECT_EQ(rets[1], 0x019474u);
            EXPECT_EQ(vxm_rig_returns_of(RANDOM2), std::vector<uint32_t>(3, 0x019450));
            EXPECT_EQ(vxm_rig_returns_of(TAB64A), std::vector<uint32_t>(9, 0x019464));
        }
    }
}

namespace {
// A frame with every countdown of the body running (no growth, no attribute step) and
// both turrets waiting in pair mode.
void quiet_countdowns() {
    vxm_rig_w16(task() + 34, 0x0100);
    vxm_rig_w16(task() + 36, 0x0100);
    vxm_rig_w8(part(11) + 28, 0x40);
    vxm_rig_w8(part(12) + 28, 0x40);
}
constexpr uint32_t CODE_END = 0x019600;
}  // namespace

// The pinned layout of a plain frame: the calls' return addresses as the forms lay them
// out, part 11's turret step called and part 12's the update's tail.
TEST(VolleyGunCrawler, LayoutPins) {
    for (uint32_t e : {INIT, UPDATE, LOSS, TURRET}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    start();
    quiet_countdowns();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x018F8E});
    EXPECT_EQ(enemy_returns(p, TURN_SET), std::vector<uint32_t>{0x018F92});
    EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x018F98});
    EXPECT_EQ(enemy_returns(p, LIST_STEP), std::vector<uint32_t>{0x019172});
    EXPECT_EQ(enemy_returns(p, TURN_STEP), std::vector<uint32_t>{0x019176});
    EXPECT_EQ(enemy_returns(p, ANIM3), (std::vector<uint32_t>{0x0191EA, 0x0191F2, 0x0191FA, 0x019202}));
    // The rolling parts' animator ends in the sprite add, with the BSR's return.
    EXPECT_EQ(enemy_returns(p, SPRITE_OBJ),
              (std::vector<uint32_t>{0x0191EA, 0x0191F2, 0x0191FA, 0x019202, 0x019380, 0x01938A, 0x019394, 0x0193A6, 0x0193BC, 0x0193C6, 0x0193D0}));
    const std::vector<uint32_t> turrets = enemy_returns(p, TURRET);
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0], 0x0193DAu);
    EXPECT_EQ(enemy_returns(p, VIEW_X), (std::vector<uint32_t>{0x0194C8, 0x0194C8}));
    EXPECT_EQ(p.sprites.size(), 13u);
    EXPECT_TRUE(enemy_check_points_in(p, INIT, CODE_END).empty());
    // A hit frame's award, and the volley's calls.
    vxm_rig_w8(part(11), vxm_rig_r8(part(11)) | 1);
    enemy_hit(part(0), 0x10, 1);
    ready_gun();
    quiet_countdowns();
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(q, KILL_AWARD), std::vector<uint32_t>{0x018FBE});
    EXPECT_EQ(enemy_returns(q, VIEW), std::vector<uint32_t>{0x0192A0});
    EXPECT_EQ(enemy_returns(q, DIR256), (std::vector<uint32_t>{0x0192B6, 0x0192E4, 0x019314, 0x019346}));
    EXPECT_EQ(enemy_returns(q, FIRE_FINE), (std::vector<uint32_t>{0x0192CE, 0x0192D8, 0x0192F8, 0x019302, 0x019326,
                                                                  0x019330, 0x01933A, 0x019358, 0x019362, 0x01936C}));
}

// Own cycles from the forms (calls left out, their own instructions kept):
//   plain frame 1356: prologue 18, armed countdowns 64, script/turn/window calls 58,
//   entered 22, hit test 22, quiet colours 8, turret test and thirteen colours 126,
//   two BSR.W 36, places 350, standing 12, turret bob 36, rolling parts 112, gun tests
//   80 and start delay 22, drawing 390; and part 12's turret step (its tail), waiting
//   in pair mode, 462: lost and freeze tests 42, arming 36, push and aim point 64, x
//   window 32, mode 18, wait 22, restore 20, sprite 168, RTS 16;
//   volley frame 2222: the plain frame less the start delay's 22, with the gun's count,
//   reload and window test 184 and the volley 624;
//   second kill 808 (to the branch into the explosion-start loop); exploding frame 34.
TEST(VolleyGunCrawler, FrameCycles) {
    start();
    quiet_countdowns();
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END), 1356u + 462u);
    EXPECT_EQ(enemy_own_cycles(p, TURRET, INIT, CODE_END), 462u);

    ready_gun();
    quiet_countdowns();
    p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(p, FIRE_FINE).size(), 10u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END), 2222u + 462u);

    for (int t : {11, 12}) {
        vxm_rig_w8(part(t) + 1, 0x80);
        vxm_rig_w8(part(t), vxm_rig_r8(part(t)) | 1);
    }
    quiet_countdowns();
    enemy_hit(part(0), 0x10, 0x2000);
    p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 9u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END, {START_LOOP}), 808u);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END, {EXPLODE_LOOP}), 34u);
}

// The turret's own cycles from the forms: a pair 682, a sweep shot after the shot test
// on 254 (127 passes of SUBQ.B, BCS.W not taken and BNE.S, 3300) 4004, an aligned
// aim check 754.
TEST(VolleyGunTurret, StepCycles) {
    start();
    set_turret(11, 0x20, 0x20, 0);
    place_turret(11, 0x3000, 0x2000);
    Step s = turret_step(11);
    ASSERT_EQ(vxm_rig_entry_calls(FIRE), 2);
    EXPECT_EQ(vxm_rig_returns_of(FIRE), (std::vector<uint32_t>{0x0195BE, 0x0195CC}));
    EXPECT_EQ(own(s), 682u);

    start();
    vxm_rig_w32(part(11) + 12, 0xFB000600);
    set_turret(11, (uint8_t)~(254 + 0x10), 0x0F, 10);
    place_turret(11, 0x3000, 0x2000);
    s = turret_step(11, false);
    ASSERT_EQ(vxm_rig_entry_calls(FIRE), 1);
    EXPECT_EQ(own(s), 4004u);

    start();
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_w32(part(11) + 12, 0xFB000600);
    set_turret(11, 0xEF, 0x4F, 0);
    vxm_rig_w8(part(11) + 23, 0xF3);
    place_turret(11, 0x3000, 0x2000);
    s = turret_step(11);
    ASSERT_EQ(vxm_rig_r8(part(11) + 26), 0x10u);
    EXPECT_EQ(own(s), 754u);
}

// The loss on stage 1 with ten pieces: 1654 own cycles; its loops' check points.
TEST(VolleyGunTurret, LossCycles) {
    Enemy e;
    e.stage = 1;
    start(e);
    CPU.a[5] = task();
    CPU.a[6] = part(12);
    vxm_rig_trace_entries(false);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(LOSS, TURRET);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(LOSS), 0);
    const uint64_t n = CPU.cycles - before - vxm_rig_entry_cycles(BLOCK93) - vxm_rig_entry_cycles(OBJTAB) -
                       vxm_rig_entry_cycles(RANDOM2) - vxm_rig_entry_cycles(TAB64A);
    EXPECT_EQ(n, 1654u);
    std::vector<uint32_t> want;
    for (int fan = 0; fan < 3; ++fan) {
        want.push_back(0x019476);
        want.push_back(0x019476);
        if (fan < 2) want.push_back(0x01947A);
    }
    EXPECT_EQ(vxm_rig_check_points(), want);
}

// With the sprite bank full the turret writes no entry and leaves the pointer, at the
// same cycles.
TEST(VolleyGunTurret, FullSpriteListTakesNoTurret) {
    uint64_t cycles[2];
    const uint32_t full = ENEMY_SPRITE_BANK + 0x4000;
    for (int f = 0; f < 2; ++f) {
        start();
        enemy_motion_freeze(1);
        const uint32_t at = f ? full : ENEMY_SPRITE_BANK;
        for (uint32_t i = 0; i < 32; i += 2) vxm_rig_w16(at + i, 0x5A5A);
        CPU.a[5] = task();
        CPU.a[6] = part(11);
        CPU.d[6] = 1;
        vxm_rig_w32(w_sprite_ptr, at);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(TURRET), 0);
        cycles[f] = CPU.cycles - before;
        if (f) {
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), full);
            for (uint32_t i = 0; i < 32; i += 2) EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
        } else {
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), at + 16);
            EXPECT_EQ(vxm_rig_r16(at + 2), vxm_rig_r16(part(11) + 4));
        }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
    EXPECT_EQ(cycles[0], 12u + 10u + 16u + 10u + 168u + 16u);   // lost and freeze tests, the sprite, RTS
}

// A sweep from heading 0x08 (mode NOT 0x08): the turret turns one step a frame and
// shoots when it has turned by 2, 4 and 6 steps, each shot in the heading of its frame
// and setting status bit 0; pairs set it too.
TEST(VolleyGunTurret, SweepShootsEverySecondStep) {
    start();
    vxm_rig_w32(part(11) + 12, 0xFB000600);
    set_turret(11, (uint8_t)~0x08, 0x08, 40);
    std::vector<int> shots;
    for (int k = 1; k <= 6; ++k) {
        clear_bullets();
        vxm_rig_w8(part(11), vxm_rig_r8(part(11)) & 0xFE);
        place_turret(11, 0x3000, 0x2000);
        turret_step(11, false);
        const std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(vxm_rig_r8(part(11) + 27), 0x08u + k);
        EXPECT_EQ(vxm_rig_r8(part(11)) & 1u, b.empty() ? 0u : 1u) << k;
        if (b.empty()) continue;
        shots.push_back(k);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].dir, 0x08u + k);
        EXPECT_EQ(b[0].position, 0x2EFF2A00u + muzzle(0, (0x08u + k + 1) & 0x3C)) << k;
    }
    EXPECT_EQ(shots, (std::vector<int>{2, 4, 6}));
    set_turret(11, 0x20, 0x20, 0);
    vxm_rig_w8(part(11), vxm_rig_r8(part(11)) & 0xFE);
    turret_step(11, false);
    EXPECT_EQ(vxm_rig_entry_calls(FIRE), 2);
    EXPECT_EQ(vxm_rig_r8(part(11)) & 1u, 1u);
}
