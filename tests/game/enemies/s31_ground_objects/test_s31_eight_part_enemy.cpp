// The eight-part enemy with five timed weapon mounts: its init, the entry flag, the
// colours, each mount's cycle and volleys, the flashes, the single shot with its child,
// the animation, the drawing, the damaged state, the kill into pieces and bonus items
// and the end, through the generic object task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t KIND = 0x7C;
constexpr uint32_t INIT = 0x0263FA, UPDATE = 0x02654E;
constexpr uint32_t TEMPLATE = 0x02645A, SPAWNS = 0x0264FE, TIMELINE = 0x02651E, MOUNT4_FRAMES = 0x027074,
                   MOUNT5_FRAMES = 0x0270E4, BOXES = 0x027154, MOUNT3_OFFSETS = 0x0271C4, CODE_END = 0x026FB8;
constexpr uint32_t SETUP = 0x059F28, PATH = 0x059D3E, AWARD = 0x044010, CHAIN = 0x0440D2, FRAGMENTS = 0x04E016,
                   POOL_6836 = 0x04DCDA, BONUS = 0x04D12C, KEEP = 0x053C64, EXPLODE_STEP = 0x053D28,
                   SPRITE = 0x05A7B0, STAGING_B = 0x05A9EE, FIRE = 0x050DDC, FIRE_FINE = 0x050F94,
                   FIRE_FAST = 0x050DA0, DIR256 = 0x059C66, START_BLOCK = 0x0581A8, RANDOM2 = 0x057DA8,
                   WINDOW_WIDE = 0x05A2C8;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }
uint32_t at_xy(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }
uint32_t entry_xy_of(const EnemySprite& e) { return at_xy(e.w[3], e.w[4]); }

struct Eight {
    uint16_t hp = 0x0C00;
    uint8_t wait = 0x10, reload = 0x08;
    uint16_t level = 0;
    std::vector<uint8_t> script = {0x40, 0};   // standing
    std::vector<uint16_t> timeline = {0x7FFF, 0x8000};
    uint32_t count_word = 7;
    uint32_t position = POS;
};

// Mount 4's and 5's frames (k by 8 x k) and the boxes.
uint16_t frame_code(int mount5, uint32_t k) { return (uint16_t)((mount5 ? 0x9100 : 0x9000) + k); }
uint32_t box_second(uint32_t k) { return 0x22220000u | (0x3300 + k); }

void eight_begin(const Eight& c) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_explosion_scripts({0, 0x0E0E, 0x8000});
    vxm_rig_w16(w_level, c.level);
    std::vector<EnemyPartEntry> parts;
    parts.push_back({0xC0002A00, 0x1000, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400, (uint32_t)c.hp << 16,
                     (uint32_t)c.wait << 24 | (uint32_t)c.reload << 16});
    parts.push_back({0x00002A07, 0x2000, 0x0101, 0xFE00FE00, 0, 0, 0, 0});
    for (int k = 2; k <= 4; ++k) parts.push_back({0x00002A07, (uint16_t)(0x2000 + k), 0x0101, 0xFE00FE00, 0, 0, 0, 1});
    for (int k = 5; k <= 6; ++k)
        parts.push_back({0x80002A07, (uint16_t)(0x2000 + k), 0x0101, 0xFE00FE00, 0x01000100, 0x01000100, 0x7FFF0000, 1});
    parts.push_back({0x00002A07, 0x2007, 0x0101, 0xFE00FE00, 0, 0, 0, 0});
    enemy_template(TEMPLATE, parts);
    for (size_t i = 0; i < c.timeline.size(); ++i) vxm_test_rom_poke16(TIMELINE + 2 * (uint32_t)i, c.timeline[i]);
    for (uint32_t k = 0; k < 14; ++k) {
        for (int m = 0; m < 2; ++m) {
            const uint32_t at = (m ? MOUNT5_FRAMES : MOUNT4_FRAMES) + 8 * k;
            vxm_test_rom_poke16(at, frame_code(m, k));
            vxm_test_rom_poke16(at + 2, (uint16_t)(0x0100 + k));
            vxm_test_rom_poke32(at + 4, 0xF000F000 + k);
        }
        vxm_test_rom_poke32(BOXES + 8 * k, 0x11110000 + k);
        vxm_test_rom_poke32(BOXES + 8 * k + 4, box_second(k));
    }
    for (uint32_t n = 0; n < 8; ++n) vxm_test_rom_poke32(MOUNT3_OFFSETS + 4 * n, 0x00100020 * (n + 1));
    enemy_kind(KIND, c.count_word, INIT, UPDATE);
    enemy_stage_path(0, 3, c.position + 0xA00, c.script);
    enemy_player(0, X, 0x0800);
    enemy_task({SLOT, KIND, 0, 3});
}

}  // namespace

// Init: the records from the templates, +54 the spawn list, the body's +28/+29 less the
// level's low byte, +26 = 0x20, the openings, flags and the timeline cleared; the path
// start. 324 own cycles.
TEST(EightPartEnemy, Init) {
    Eight c;
    c.level = 0x0103;
    eight_begin(c);
    for (uint32_t off : {22u, 24u, 28u, 30u, 32u, 34u, 36u, 38u, 40u, 48u, 50u, 52u}) vxm_rig_w16(task() + off, 0xFFFF);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x026406});
    EXPECT_EQ(enemy_calls(p, SETUP)[0].a[0], TEMPLATE);
    EXPECT_EQ(enemy_calls(p, PATH).size(), 1u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), SPAWNS);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0x0Du);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0x05u);
    EXPECT_EQ(vxm_rig_r8(task() + 26), 0x20u);
    for (uint32_t off : {22u, 24u, 28u, 30u, 32u, 34u, 36u, 38u, 40u, 48u, 50u, 52u})
        EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(vxm_rig_r32(part(k) + 6), POS) << k;
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, TEMPLATE, {PATH}), 324u);
}

// Entering: outside (x below -0x1E00, signed) before it has been at -0x1E00 or more it
// lives on; afterwards going below ends the task on that frame.
TEST(EightPartEnemy, EntryFlag) {
    Eight c;
    c.position = at_xy(0xDF00, Y);
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0u);
    vxm_rig_w16(part() + 6, 0xE200);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 1u);
    vxm_rig_w16(part() + 6, 0xE1FF);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.sprites.empty());
}

// The colour of records 0 and 2-6 (1 and 7 keep theirs): a hit XOR 0x3E with 0 counting
// as 0x2C (0x12, 0x2C, 0x12); quiet 0x2C, or 0 below 0x600 hit points (unsigned) on
// frames with w_frame_count & 14 = 0.
TEST(EightPartEnemy, Colours) {
    struct Frame {
        int frame;
        uint16_t hp;
        uint8_t bits, colour;
    } const frames[] = {{1, 0x0C00, 0, 0x2C},   {2, 0x0C00, 0x10, 0x12}, {3, 0x0C00, 0x08, 0x2C},
                        {4, 0x0C00, 0x10, 0x12}, {5, 0x0C00, 0, 0x2C},   {15, 0x05FF, 0, 0x2C},
                        {16, 0x05FF, 0, 0},      {17, 0x05FF, 0x10, 0x12}, {32, 0x0600, 0, 0x2C}};
    Eight c;
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    size_t r = 0;
    for (int n = 1; n <= 32; ++n) {
        SCOPED_TRACE(n);
        const bool row = frames[r].frame == n;
        vxm_rig_w16(part() + 24, row ? frames[r].hp : 0x0C00);
        if (row && frames[r].bits) enemy_hit(part(), frames[r].bits, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (!row) continue;
        const Frame& f = frames[r++];
        for (int k : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(vxm_rig_r8(part(k) + 2), f.colour) << k;
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x2Au);
        EXPECT_EQ(vxm_rig_r8(part(7) + 2), 0x2Au);
        EXPECT_EQ(enemy_calls(p, AWARD).size(), f.bits ? 1u : 0u);
        if (f.bits) { EXPECT_EQ(enemy_returns(p, AWARD), std::vector<uint32_t>{0x0265D0}); }
    }
}

namespace {

// One mount's cycle from frame 1 with its bit set: the frames of its state changes and
// volleys, worked out from its table (opening word, step, open value, state-2 timer,
// volleys, volley frames).
struct MountCase {
    const char* name;
    uint16_t bit;
    int record;
    uint32_t open;
    int opened, firing, last_volley, closing, shut;   // frames: state 2, state 4, state 8, 16, back to 1
    std::vector<int> volleys;
};

std::vector<int> every(int from, int step, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(from + step * i);
    return v;
}

}  // namespace

// Each mount over its states 1, 2, 4, 8, 16, each state seeing the one before in the
// same frame: opening on even frames, the state-2 timer, the volleys on its frames, the
// 16 frames of state 8, closing on even frames and the flag bit cleared at 0.
TEST(EightPartEnemy, MountCycles) {
    const MountCase cases[] = {
        {"mount 1", 0x0100, 2, 28, 10, 25, 144, 159, 168, every(32, 16, 8)},
        {"mount 2", 0x0200, 3, 30, 10, 25, 144, 159, 168, every(32, 16, 8)},
        {"mount 3", 0x0800, 4, 32, 14, 29, 60, 75, 88, every(30, 2, 16)},
        {"mount 4", 0x1000, 5, 24, 26, 41, 72, 87, 112, every(44, 4, 8)},
        {"mount 5", 0x2000, 6, 34, 26, 33, 96, 111, 136, every(36, 4, 16)},
    };
    for (const MountCase& m : cases) {
        SCOPED_TRACE(m.name);
        Eight c;
        eight_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        vxm_rig_w16(task() + 52, m.bit);
        const uint32_t state = part(m.record) + 31;
        std::vector<int> volleys;
        size_t bullets = 0, tasks = 0;
        for (int n = 1; n <= m.shut + 2; ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(enemy_pass(SLOT).stop, 0);
            const size_t b = enemy_bullets().size(), t = enemy_tasks(7, 54, SLOT).size();
            if (b > bullets || t > tasks) volleys.push_back(n);
            bullets = b;
            tasks = t;
            const uint8_t want = n < m.opened ? 1 : n < m.firing ? 2 : n < m.last_volley ? 4 : n < m.closing ? 8
                                 : n < m.shut ? 16 : 1;
            EXPECT_EQ(vxm_rig_r8(state), want);
            if (n == m.opened) { EXPECT_EQ(vxm_rig_r8(part(m.record) + 30), m.record == 6 ? 7u : 15u); }
            EXPECT_EQ(vxm_rig_r16(task() + 52) & 0xFF00, n < m.shut ? m.bit : 0u);
            if (n == m.shut) { EXPECT_EQ(vxm_rig_r16(task() + m.open), 0u); }
        }
        EXPECT_EQ(volleys, m.volleys);
    }
}

// Mount 1's and 2's volleys: an aimed type-0x18 bullet from the body's place + 0x240
// (mount 2: - 0x340), then two type-0 bullets at speed offset -2 from there + 0x02C00080
// (0x02BFFF80) in directions +38 (+40) and 4 more; +38 runs 40, 38, ... (+40 24, 26, ...)
// with or without a player; without one nothing is fired.
TEST(EightPartEnemy, PairMountVolleys) {
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        Eight c;
        eight_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        vxm_rig_w16(task() + 52, k ? 0x0200 : 0x0100);
        const uint8_t aim = enemy_dir_to_player_256(SLOT);
        size_t fired = 0;
        int volley = 0;
        for (int n = 1; n <= 144; ++n) {
            SCOPED_TRACE(n);
            if (n == 64) enemy_player_absent(0);
            if (n == 80) enemy_player(0, X, 0x0800);
            ASSERT_EQ(enemy_pass(SLOT).stop, 0);
            const std::vector<EnemyBullet> b = enemy_bullets();
            if (n >= 32 && n % 16 == 0) {
                ++volley;
                const uint8_t dir = (uint8_t)(k ? 24 + 2 * (volley - 1) : 40 - 2 * (volley - 1));
                EXPECT_EQ(vxm_rig_r8(task() + (k ? 40 : 38)), (uint8_t)(k ? dir + 2 : dir - 2));
                if (n == 64) {
                    EXPECT_EQ(b.size(), fired);
                    continue;
               
           
                }
                ASSERT_EQ(b.size(), fired + 3);
                const uint32_t aimed = k ? POS - 0x340 : POS + 0x240;
                EXPECT_EQ(b[fired].type, 0x18u);
                EXPECT_TRUE(b[fired].fine);
                EXPECT_EQ(b[fired].dir, aim);
                EXPECT_EQ(b[fired].position, aimed);
                for (int i = 1; i <= 2; ++i) {
                    EXPECT_EQ(b[fired + i].type, 0u);
                    EXPECT_EQ(b[fired + i].speed_offset, -2);
                    EXPECT_EQ(b[fired + i].dir, (uint8_t)(dir + 4 * (i - 1)));
                    EXPECT_EQ(b[fired + i].position, aimed + (k ? 0x02BFFF80u : 0x02C00080u));
                }
                fired = b.size();
            } else {
                EXPECT_EQ(b.size(), fired);
            }
        }
        EXPECT_EQ(vxm_rig_r8(task() + 41), k ? 40u : 0u);
    }
}

// Mount 3's volleys, every even frame: n = timer & 7, a type-5 bullet at speed offset -6
// in direction 8n from the body + 0x09FFF800 + the offset long n, and another from the
// body + 0x0A000600 + that long with its low word negated.
TEST(EightPartEnemy, MountThreeVolleys) {
    Eight c;
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0800);
    for (int n = 1; n <= 29; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int v = 0; v < 16; ++v) {
        SCOPED_TRACE(v);
        const size_t before = enemy_bullets().size();
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);   // an even frame
        const std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(b.size(), before + 2);
        const uint32_t n = (uint32_t)(16 - v) & 7;
        const uint32_t off = 0x00100020 * (n + 1);
        EXPECT_EQ(b[before].dir, 8 * n);
        EXPECT_EQ(b[before + 1].dir, 8 * n);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(b[before + i].type, 5u);
            EXPECT_EQ(b[before + i].speed_offset, -6);
        }
        EXPECT_EQ(b[before].position, POS + 0x09FFF800 + off);
        EXPECT_EQ(b[before + 1].position, POS + 0x0A000600 + (off & 0xFFFF0000u) + ((0x10000u - (off & 0xFFFF)) & 0xFFFF));
        if (v < 15) { ASSERT_EQ(enemy_pass(SLOT).stop, 0); }   // the odd frame between
    }
}

// Mounts 4 and 5: on their volley frames a kind-0x98 task at the place the timer's
// parity picks (odd: + 0xFCFFF500 / 0xFD000900, even: + 0xFCFFF780 / 0xFD000680), the
// place in record 7's +16 / +20; record 7's flash in staging list B on that frame and
// the two after it, codes 0x89DA, 0x89FE, 0x8A22, then the bit cleared. The start sets
// record 1's +28 / +30 to 0x1820.
TEST(EightPartEnemy, MountFourAndFiveTasksAndFlash) {
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        Eight c;
        eight_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        vxm_rig_w16(task() + 52, m ? 0x2000 : 0x1000);
        const int first = m ? 36 : 44;
        for (int n = 1; n < first; ++n) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(1) + (m ? 30 : 28)), 0x1820u);
        const uint8_t timer0 = m ? 16 : 8;
        for (int v = 0; v < 3; ++v) {
            for (int f = 0; f < 4; ++f) {
                SCOPED_TRACE(v * 4 + f);
                EnemyPass p = enemy_pass(SLOT);
                ASSERT_EQ(p.stop, 0);
                const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 54, SLOT);
                ASSERT_EQ(t.size(), (size_t)v + 1);
                const bool odd = (timer0 - v) & 1;
                const uint32_t place = POS + (m ? (odd ? 0xFD000900u : 0xFD000680u) : (odd ? 0xFCFFF500u : 0xFCFFF780u));
                if (f == 0) {
                    EXPECT_EQ(t[v].kind, 0x98u);
                    EXPECT_EQ(t[v].obj_flags, 0u);
                    EXPECT_EQ((uint32_t)t[v].block[0] << 24 | t[v].block[1] << 16 | t[v].block[2] << 8 | t[v].block[3], place);
                    EXPECT_EQ(vxm_rig_r32(part(7) + (m ? 20 : 16)), place);
                    EXPECT_EQ(enemy_returns(p, START_BLOCK), std::vector<uint32_t>{m ? 0x026CB8u : 0x026B94u});
               
                }
                if (f < 3) {
                    ASSERT_EQ(p.staging_b.size(), 1u);
                    EXPECT_EQ(p.staging_b[0].w[2], (uint16_t)(0x89DA + 36 * f));
                    EXPECT_EQ(entry_xy_of(p.staging_b[0]), place);
                    EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{m ? 0x026CE8u : 0x026BC4u});
                } else {
                    EXPECT_TRUE(p.staging_b.empty());
               
                }
                EXPECT_EQ(vxm_rig_r8(task() + 53) & (m ? 8 : 4), f < 2 ? (m ? 8u : 4u) : 0u);
            }
        }
    }
}

// The single shot (bit 10): a type-9 bullet in direction 32 from the body - 0x0A000100 and
// a kind-0xD0 task (block +0 the body's place, +4 0xF5FFFF00), the bit cleared that frame.
TEST(EightPartEnemy, SingleShotAndItsChild) {
    Eight c;
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0400);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].type, 9u);
    EXPECT_EQ(b[0].dir, 32u);
    EXPECT_EQ(b[0].position, POS - 0x0A000100);
    EXPECT_EQ(enemy_returns(p, FIRE_FAST), std::vector<uint32_t>{0x0269D8});
    const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].kind, 0xD0u);
    EXPECT_EQ(std::vector<uint8_t>(t[0].block.begin(), t[0].block.begin() + 8),
              (std::vector<uint8_t>{0x30, 0x00, 0x20, 0x00, 0xF5, 0xFF, 0xFF, 0x00}));
    EXPECT_EQ(vxm_rig_r16(task() + 52), 0u);
}

// Drawing: record 1 twice (code 0x8D14 + the animation index; the copy 36 pixels up with
// its attribute's low byte 4 less), the body, mounts 1 and 2 (code 0x8D5C + opening)
// unless fully open (10), mount 3 twice (0x8D68 + opening, the copy 56 pixels up),
// mounts 4 and 5 from their frame tables by opening, their boxes from the box table,
// mount 5's second long with its words exchanged.
TEST(EightPartEnemy, Drawing) {
    struct Case {
        uint16_t open1, open2, open3, open4, open5;
    } const cases[] = {{0, 0, 0, 0, 0}, {10, 4, 8, 16, 104}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.open1);
        Eight c;
        eight_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        vxm_rig_w16(task() + 28, k.open1);
        vxm_rig_w16(task() + 30, k.open2);
        vxm_rig_w16(task() + 32, k.open3);
        vxm_rig_w16(task() + 24, k.open4);
        vxm_rig_w16(task() + 34, k.open5);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        std::vector<uint16_t> codes;
        for (const EnemySprite& e : p.sprites) codes.push_back(e.w[1]);
        std::vector<uint16_t> want = {0x8D18, 0x8D18, 0x1000};   // the index stepped once, from 0 to 4
        if (k.open1 != 10) want.push_back((uint16_t)(0x8D5C + k.open1));
        if (k.open2 != 10) want.push_back((uint16_t)(0x8D5C + k.open2));
        want.insert(want.end(), {(uint16_t)(0x8D68 + k.open3), (uint16_t)(0x8D68 + k.open3), frame_code(0, k.open4 / 8),
                                 frame_code(1, k.open5 / 8)});
        ASSERT_EQ(codes, want);
        const std::vector<EnemySprite>& s = p.sprites;
        EXPECT_EQ(s[0].w[0], 0x2A07u);
        EXPECT_EQ(s[1].w[0], 0x2A03u);
        EXPECT_EQ(s[1].w[3], s[0].w[3] - 36u);
        const size_t m3 = want.size() - 4;
        EXPECT_EQ(s[m3].w[0], 0x2C07u);
        EXPECT_EQ(s[m3 + 1].w[0], 0x2C03u);
        EXPECT_EQ(s[m3 + 1].w[3], s[m3].w[3] - 56u);
        EXPECT_EQ(s[m3 + 2].w[4], 0x0100u + k.open4 / 8);
        EXPECT_EQ(vxm_rig_r32(part(5) + 16), 0x11110000u + k.open4 / 8);
        EXPECT_EQ(vxm_rig_r32(part(5) + 20), box_second(k.open4 / 8));
        EXPECT_EQ(vxm_rig_r32(part(6) + 16), 0x11110000u + k.open5 / 8);
        EXPECT_EQ(vxm_rig_r32(part(6) + 20), (box_second(k.open5 / 8) << 16) | (box_second(k.open5 / 8) >> 16));
        EXPECT_EQ(vxm_rig_r32(part(5) + 6), POS + 0x01FFF800);
        EXPECT_EQ(vxm_rig_r32(part(6) + 6), POS + 0x02000600);
        for (int r : {1, 2, 3, 4, 7}) EXPECT_EQ(vxm_rig_r32(part(r) + 6), POS) << r;
    }
}

// The animation: the rate mask by the speed byte (signed: up to 2 -> 7, 3-4 -> 3, 5-6 ->
// 1, more -> 0; a standing body keeps the mask), the index stepped on the frames the mask
// leaves: +2 round 0, 2, 4 at speed 0x20, else -2 round 4, 2, 0.
TEST(EightPartEnemy, AnimationRateAndIndex) {
    struct Case {
        uint8_t speed;
        uint8_t mask;
        std::vector<int> frames;          // the frames with a step, up to frame 16
        int up;
    } const cases[] = {{2, 7, {8, 16}, 0},         {0x80, 7, {8, 16}, 0},    {3, 3, {4, 8, 12, 16}, 0},
                       {4, 3, {4, 8, 12, 16}, 0},  {6, 1, every(2, 2, 8), 0}, {7, 0, every(1, 1, 16), 0},
                       {0x20, 0, every(1, 1, 16), 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed);
        Eight c;
        c.script = {0xC0, k.speed, 0x00, 0x00};
        eight_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        int index = 0;
        size_t f = 0;
        for (int n = 1; n <= 16; ++n) {
            SCOPED_TRACE(n);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(task() + 22), k.mask);
            if (f < k.frames.size() && k.frames[f] == n) {
                ++f;
                index = k.up ? (index + 2) % 6 : (index + 4) % 6;
           
            }
            EXPECT_EQ(vxm_rig_r8(task() + 23), (uint32_t)index);
            EXPECT_EQ(p.sprites[0].w[1], 0x8D14 + index);
        }
    }
    Eight c;   // standing: the mask stays
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w8(task() + 22, 3);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 22), 3u);
}

// Damaged from the frame the hit points fall below 0x800 (signed, after the mount step):
// the three kind-5 tasks at the end of that frame only (D3 0x05010000, 0x05010300 twice;
// block +6 0x04000200, 0x01FFFA00, 0xFBFFFE00; +12..+15 0x30, 0, 1, 0x2C); from then on
// one type-0x11 bullet a frame, unfrozen and inside the wide x window, in a random
// 256-step direction from the body - 0x100, no timeline or mounts, records 2-5 in their
// damaged frames, record 6 undrawn.
TEST(EightPartEnemy, DamagedSprayAndFrames) {
    Eight c;
    c.hp = 0x0801;
    c.timeline = {2, 0x0400, 0x7FFF, 0x8000};
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0100);
    enemy_hit(part(), 0x10, 2);
    EnemyPass p = enemy_pass(SLOT);   // 1: the mounts still step, then the bursts
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 3u);
    EXPECT_EQ(enemy_returns(p, START_BLOCK), (std::vector<uint32_t>{0x026E48, 0x026E5E, 0x026E6E}));
    const std::vector<EnemyTaskRecord> t = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(t.size(), 3u);
    const uint32_t d3[3] = {0x05010000, 0x05010300, 0x05010300};
    const uint32_t offsets[3] = {0x04000200, 0x01FFFA00, 0xFBFFFE00};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((uint32_t)t[i].kind << 24 | (uint32_t)t[i].obj_flags << 16 | t[i].path, d3[i]);
        const std::vector<uint8_t> want = {0x30, 0x00, 0x20, 0x00, 0, 0, (uint8_t)(offsets[i] >> 24),
                                           (uint8_t)(offsets[i] >> 16), (uint8_t)(offsets[i] >> 8),
                                           (uint8_t)offsets[i], 0, 0, 0x30, 0, 1, 0x2C, 0, 0, 0, 0};
        EXPECT_EQ(std::vector<uint8_t>(t[i].block.begin(), t[i].block.begin() + 20), want);
    }
    const uint8_t state = (uint8_t)vxm_rig_r8(part(2) + 31);
    const uint16_t open = (uint16_t)vxm_rig_r16(task() + 28);
    size_t fired = enemy_bullets().size();
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(n);
        if (n == 5) enemy_motion_freeze(1);
        if (n == 6) enemy_motion_freeze(0);
        if (n == 7) vxm_rig_w16(part() + 6, 0x0B00);
        if (n == 8) vxm_rig_w16(part() + 6, X);
        const uint8_t index = (uint8_t)vxm_rig_r8(w_random_index + 1);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_TRUE(enemy_calls(q, START_BLOCK).empty());
        const std::vector<EnemyBullet> b = enemy_bullets();
        const bool shot = n != 5 && n != 7;
        ASSERT_EQ(b.size(), fired + (shot ? 1u : 0u));
        if (shot) {
            EXPECT_EQ(b.back().type, 0x11u);
            EXPECT_TRUE(b.back().fine);
            EXPECT_EQ(b.back().speed_offset, 4);
            EXPECT_EQ(b.back().dir, enemy_random_b((uint8_t)(index + 1)));
            EXPECT_EQ(b.back().position, at_xy((uint16_t)vxm_rig_r16(part() + 6), Y) - 0x100);
       
        }
        fired = b.size();
        std::vector<uint16_t> codes;
        for (size_t i = 2; i < q.sprites.size(); ++i) codes.push_back(q.sprites[i].w[1]);
        EXPECT_EQ(codes, (std::vector<uint16_t>{0x1000, 0x8D88, 0x8D66, 0x8D66, 0x8D91}));
        EXPECT_EQ(q.sprites[3].w[4], 0x0303u);
        EXPECT_EQ(vxm_rig_r8(part(2) + 31), state);
        EXPECT_EQ(vxm_rig_r16(task() + 28), open);
        EXPECT_EQ(vxm_rig_r16(task() + 52) & 0x0400, 0u);   // the timeline's entry of frame 2 never came
    }
}

// Kill: chain 0x180, records 0-6 out of the hit test (status 0x80), four fragments of
// type 1, two type-2 cells of the effect pool at x - 0x400 and x + 0x400, kept
// explosions of the body and records 1-3 (delays 0, 2, 4, 7; the pieces from the body's
// place + 0x05FFFA00, 0xF8000400, 0xF9FFFE00), seven bonus items (D0 2 for the first,
// 0x8002 as left for the rest) around the body, which keeps the last one's place; then
// four steps a frame until the colours of records 0-3 are all 0.
TEST(EightPartEnemy, KillIntoPiecesAndItems) {
    Eight c;
    c.hp = 1;
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_hit(part(), 0x08, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x180u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(chain[0].ret, 0x0265F0u);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(vxm_rig_r8(part(k)), 0x80u) << k;
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00030001u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 4u);
    EXPECT_EQ(enemy_returns(p, POOL_6836), (std::vector<uint32_t>{0x026632, 0x026640}));
    const std::vector<EnemyCell> pool = enemy_cells(w_remains_pool, 36);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].x, X - 0x400);
    EXPECT_EQ(pool[1].x, X + 0x400);
    EXPECT_EQ(enemy_returns(p, KEEP), (std::vector<uint32_t>{0x026670, 0x026694, 0x0266B8, 0x0266DC}));
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD5u);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
    const uint32_t pieces[3] = {at_xy(X + 0x600, Y - 0x600), at_xy(X - 0x800, Y + 0x400), at_xy(X - 0x600, Y - 0x200)};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r8(part(k) + 1), 0xF3u);
        EXPECT_EQ(vxm_rig_r8(part(k) + 19), 4u);
        EXPECT_EQ(vxm_rig_r32(part(k) + 6), pieces[k - 1]);
    }
    const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
    ASSERT_EQ(bonus.size(), 7u);
    EXPECT_EQ(bonus[0].d[0] & 0xFFFF, 2u);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(bonus[i].d[0] & 0xFFFF, 0x8002u) << i;
    const std::vector<EnemyItem> items = enemy_bonus_items();
    ASSERT_EQ(items.size(), 7u);
    const int16_t ix[7] = {0, 0x400, -0x400, -0x200, -0x200, 0x200, 0x200};
    const int16_t iy[7] = {0, 0, 0, 0x400, -0x400, -0x400, 0x400};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i].x, (uint16_t)(X + ix[i])) << i;
        EXPECT_EQ(items[i].y, (uint16_t)(Y + iy[i])) << i;
    }
    EXPECT_EQ(vxm_rig_r32(part() + 6), at_xy(X + 0x200, Y + 0x400));
    int frames = 0;
    for (; frames < 20; ++frames) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        if (q.status == 0) break;
        EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 4u);
        const std::vector<uint32_t> r = enemy_returns(q, EXPLODE_STEP);
        EXPECT_EQ(std::vector<uint32_t>(r.begin(), r.begin() + 3), (std::vector<uint32_t>{0x026572, 0x026580, 0x02658E}));
    }
    EXPECT_LT(frames, 20);
}

// A frozen quiet frame of a standing body: 1382 own cycles (the tail into the sprite
// output left out).
TEST(EightPartEnemy, FrozenFrameCycles) {
    Eight c;
    eight_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);   // the script stands it: direction byte 0x40
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> s = enemy_calls(p, SPRITE);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, UPDATE, CODE_END) - (s[8].cycles_out - s[8].cycles_in), 1382u);
}
