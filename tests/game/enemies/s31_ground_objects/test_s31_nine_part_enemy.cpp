// The nine-part enemy driven by a looping timeline: its init, the timeline, the hits
// relayed from part 3, the drawing, the spread, the aims, salvos and stream, the
// launches and part 4's opening, loop and closing, the kill and the end, through the
// generic object task.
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
constexpr uint32_t KIND = 0x7F, CHILD_KIND = 0xA0;
constexpr uint32_t INIT = 0x02549E, UPDATE = 0x02560A;
constexpr uint32_t TEMPLATES = 0x025548, SPAWNS = 0x0255D0, TIMELINE = 0x0255FA, OPENING = 0x025CB4,
                   LAUNCHES = 0x025CCC;
constexpr uint32_t ENTRY_OFFSETS[7] = {0, 28, 44, 60, 88, 104, 120};
constexpr uint32_t SETUP_N = 0x059F2E, PATH = 0x059D3E, AWARD = 0x044010, CHAIN = 0x0440D2,
                   FRAGMENTS = 0x04E016, TASK_END = 0x048B0C, EXPLODE_BEGIN = 0x053BCC, KEEP = 0x053C64,
                   EXPLODE_STEP = 0x053D28, STAGING_B = 0x05A9EE, FIRE = 0x050DDC, DIR_POINT = 0x059A36,
                   RANDOM = 0x057C84, START_BLOCK = 0x0581A8, SPAWN_LIST = 0x02C592;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }
uint32_t at_xy(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }

// Part n's entry: long ones for the hit parts 0 and 3 (status 0xC0, hit points), short
// ones (made active by the set-up) for the rest; colour 0x2A, the low byte n; the code.
void entry(uint32_t n, uint16_t code, uint16_t hp, uint32_t last) {
    const uint32_t at = TEMPLATES + ENTRY_OFFSETS[n];
    const bool hit = n == 0 || n == 3;
    vxm_test_rom_poke32(at, (hit ? 0xC0000000u : 0) | 0x2A00 | n);
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFF00FF00);
    if (hit) {
        vxm_test_rom_poke32(at + 12, 0xFC000400);
        vxm_test_rom_poke32(at + 16, 0xFC000400);
        vxm_test_rom_poke32(at + 20, (uint32_t)hp << 16);
        vxm_test_rom_poke32(at + 24, last);
    } else {
        vxm_test_rom_poke32(at + 12, last);
   
    }
}

struct Nine {
    uint16_t hp = 0x0400;
    uint32_t stream_offsets = 0;            // part 3's last long: +28/+29 the stream's first offsets
    std::vector<uint16_t> timeline = {0x7FFF, 0x8000};   // frame word, flag word ...; inert
    uint32_t count_word = 8;
    uint32_t position = POS;
};

void nine_begin(const Nine& c) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_explosion_scripts({0, 0x0E0E, 0x8000});
    entry(0, 0x1000, c.hp, 0);
    entry(1, 0x8E7D, 0, 0);
    entry(2, 0x8E8F, 0, 0);
    entry(3, 0x3000, 0x7FFF, c.stream_offsets);
    entry(4, 0x4000, 0, 0);
    entry(5, 0x5000, 0, 0);
    entry(6, 0x6000, 0, 0);
    vxm_test_rom_poke16(SPAWNS, 0x8000);
    for (size_t i = 0; i < c.timeline.size(); ++i) vxm_test_rom_poke16(TIMELINE + 2 * (uint32_t)i, c.timeline[i]);
    for (uint32_t k = 0; k < 3; ++k) {
        vxm_test_rom_poke16(OPENING + 8 * k, (uint16_t)(0x8EA0 + k));
        vxm_test_rom_poke16(OPENING + 8 * k + 2, (uint16_t)(0x0300 + k));
        vxm_test_rom_poke32(OPENING + 8 * k + 4, 0xF800F800 + k);
    }
    for (uint32_t i = 0; i < 32; ++i) vxm_test_rom_poke8(LAUNCHES + i, i % 2);   // a child every second step
    enemy_kind(KIND, c.count_word, INIT, UPDATE);
    enemy_stage_path(0, 3, c.position + 0xA00, {0x40, 0});
    enemy_player(0, X, 0x0800);
    enemy_task({SLOT, KIND, 0, 3});
}

// Passes of updates up to `last` (w_frame_count = n on update n).
void run_to(int last) {
    while ((int)vxm_rig_r16(w_frame_count) <= last) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
}

}  // namespace

// Init: part 0 from its entry and on its path first (the path copies its place into the
// other eight, which keep it), then parts 1-5 and the spare entry three times; the
// words cleared, +54 the spawn list, no behaviour; A6 at part 8 on return. 582 own
// cycles with the spare loop's two check points.
TEST(NinePartEnemy, InitPlacesPartZeroFirst) {
    Nine c;
    nine_begin(c);
    for (uint32_t off : {22u, 24u, 26u, 48u, 50u, 52u}) vxm_rig_w16(task() + off, 0xFFFF);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> setups = enemy_calls(p, SETUP_N);
    ASSERT_EQ(setups.size(), 9u);
    for (uint32_t n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(setups[n].a[0], TEMPLATES + ENTRY_OFFSETS[n < 6 ? n : 6]);
        EXPECT_EQ(setups[n].a[6], part((int)n));
        EXPECT_EQ(setups[n].d[7] & 0xFFFF, 0u);
        EXPECT_EQ(vxm_rig_r32(part((int)n) + 6), POS);
    }
    EXPECT_LT(enemy_call_index(p, SETUP_N), enemy_call_index(p, PATH));
    EXPECT_EQ(enemy_returns(p, PATH), std::vector<uint32_t>{0x0254B2});
    EXPECT_EQ(enemy_returns(p, SETUP_N), (std::vector<uint32_t>{0x0254AC, 0x0254C4, 0x0254D6, 0x0254E8, 0x0254FA,
                                                                 0x02550C, 0x025520, 0x025520, 0x025520}));
    EXPECT_EQ(vxm_rig_r16(part(6) + 4), 0x6000u);
    EXPECT_EQ(vxm_rig_r16(part(8) + 4), 0x6000u);
    for (uint32_t off : {22u, 24u, 26u, 48u, 50u, 52u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r32(task() + 54), SPAWNS);
    EXPECT_EQ(enemy_check_points_in(p, INIT, TEMPLATES), (std::vector<uint32_t>{0x025520, 0x025520}));
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, TEMPLATES), 582u);

    nine_begin(c);   // a call of its own: A6 at part 8 afterwards
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    CPU.a[5] = task();
    CPU.a[6] = part();
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.a[6], part(8));
}

// The timeline: entries of one frame number act together (OR into +52), the first live
// frame is frame 0, a restart entry makes the next frame frame 0 again; frozen, it
// stands; an entry whose frame the counter has passed waits for the 16-bit wrap. Each
// entry taken is one check point of the walk.
TEST(NinePartEnemy, TimelineByFrameNumbers) {
    Nine c;
    c.timeline = {0, 0x0100, 0, 0x0200, 3, 0x0400, 5, 0x8000};
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    struct Frame {
        bool frozen;
        uint16_t flags, at, counter;
        int taken;
    } const frames[] = {
        {false, 0x0300, 8, 1, 2}, {false, 0x0300, 8, 2, 0}, {true, 0x0300, 8, 2, 0},  {false, 0x0300, 8, 3, 0},
        {false, 0x0700, 12, 4, 1}, {false, 0x0700, 12, 5, 0}, {false, 0x0700, 0, 0, 0}, {false, 0x0700, 8, 1, 2},
    };
    for (size_t i = 0; i < sizeof frames / sizeof frames[0]; ++i) {
        SCOPED_TRACE(i);
        const Frame& f = frames[i];
        enemy_motion_freeze(f.frozen);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 52), f.flags);
        EXPECT_EQ(vxm_rig_r16(task() + 48), f.at);
        EXPECT_EQ(vxm_rig_r16(task() + 50), f.counter);
        EXPECT_EQ(enemy_check_points_in(p, UPDATE, OPENING), std::vector<uint32_t>((size_t)f.taken, 0x02589C));
    }

    c.timeline = {2, 0x0100, 1, 0x0200, 0, 0x8000};   // the second entry's frame is passed
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    run_to(8);
    EXPECT_EQ(vxm_rig_r16(task() + 48), 4u);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 0x0100u);
    vxm_rig_w16(task() + 50, 0xFFFE);
    for (uint16_t counter : {0xFFFE, 0xFFFF, 0, 1}) {
        SCOPED_TRACE(counter);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 52), counter == 1 ? 0x0300u : 0x0100u);
    }
}

// Hits: the bits of parts 0 and 3 together; part 3's drop below 0x7FFF comes off part 0
// (part 3 back at 0x7FFF); the award with D0 0xFFFF7FFF and D7 the drop; parts 0 and 1
// 0x12 on a hit frame, 0 otherwise (the blink test against 0x0AAA gives 0 too).
TEST(NinePartEnemy, HitsRelayedFromPartThree) {
    struct Case {
        int part;
        uint16_t damage;
        uint16_t hp_after;
        uint32_t d7;
    } const cases[] = {{3, 0x30, 0x03D0, 0x30}, {0, 0x30, 0x03D0, 0}, {3, 0, 0x0400, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.part);
        Nine c;
        nine_begin(c);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0u);
        enemy_hit(part(k.part), 0x08, k.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> a = enemy_calls(p, AWARD);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].d[0], 0xFFFF7FFFu);
        EXPECT_EQ(a[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(a[0].d[7] & 0xFFFF, k.d7);
        EXPECT_EQ(a[0].ret, 0x0256C0u);
        EXPECT_EQ(vxm_rig_r16(part() + 24), k.hp_after);
        EXPECT_EQ(vxm_rig_r16(part(3) + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part(3)) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x12u);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0u);
    }
}

// Drawing into staging list B each live frame: part 1 twice (its code 0x8E81 ... 0x8E8D
// by 4, the copy 0xB80 up), part 0, part 2 twice (0x8E91 ... 0x8E95 by 2, the copy
// 0x2400 up).
TEST(NinePartEnemy, DrawsPartsOneZeroTwo) {
    Nine c;
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    const uint16_t codes1[5] = {0x8E81, 0x8E85, 0x8E89, 0x8E8D, 0x8E81};
    const uint16_t codes2[5] = {0x8E91, 0x8E93, 0x8E95, 0x8E91, 0x8E93};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemySprite>& s = p.staging_b;
        ASSERT_EQ(s.size(), 5u);
        for (int i : {0, 1}) {
            EXPECT_EQ(s[i].w[2], codes1[n]);
            EXPECT_EQ(s[i].w[1], 0x0001u);
            EXPECT_EQ(s[i].w[3], X);
        }
        EXPECT_EQ(s[0].w[4], Y);
        EXPECT_EQ(s[1].w[4], Y - 0xB80);
        EXPECT_EQ(s[2].w[2], 0x1000u);
        EXPECT_EQ(s[2].w[4], Y);
        for (int i : {3, 4}) EXPECT_EQ(s[i].w[2], codes2[n]);
        EXPECT_EQ(s[3].w[4], Y);
        EXPECT_EQ(s[4].w[4], (uint16_t)(Y - 0x2400));
        EXPECT_EQ(enemy_returns(p, STAGING_B), (std::vector<uint32_t>{0x025832, 0x025838, 0x025848, 0x025864, 0x02586A}));
        EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x025816});
    }
}

// Bit 0: five volleys on frames with w_frame_count & 7 = 0, six type-7 bullets at speed
// offset 8, from part 0's place plus (0x280, 0xAC0), (0x3C0, 0xB40), (0x480, 0xCC0),
// (0x280, -0xAC0), (0x3C0, -0xB40), (0x480, -0xCC0) in directions 32, 28, 24, 32, 36,
// 40; the fifth clears the bit and part 0's counter.
TEST(NinePartEnemy, SpreadOfSix) {
    Nine c;
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0001);
    const int16_t dx[6] = {0x280, 0x3C0, 0x480, 0x280, 0x3C0, 0x480};
    const int16_t dy[6] = {0xAC0, 0xB40, 0xCC0, -0xAC0, -0xB40, -0xCC0};
    const uint8_t dirs[6] = {32, 28, 24, 32, 36, 40};
    size_t fired = 0;
    for (int n = 1; n <= 48; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemyBullet> b = enemy_bullets();
        const bool volley = n % 8 == 0 && n <= 40;
        ASSERT_EQ(b.size(), fired + (volley ? 6u : 0u));
        for (size_t i = 0; volley && i < 6; ++i) {
            EXPECT_EQ(b[fired + i].type, 7u);
            EXPECT_EQ(b[fired + i].speed_offset, 8);
            EXPECT_EQ(b[fired + i].dir, dirs[i]) << i;
            EXPECT_EQ(b[fired + i].position, at_xy(X + dx[i], Y + dy[i])) << i;
        }
        if (volley && n == 8) {
            EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x0258DA, 0x0258E8, 0x0258F6, 0x025904, 0x025912,
                                                                     0x025920}));
        }
        fired = b.size();
        EXPECT_EQ(vxm_rig_r8(part() + 28), n < 40 ? (uint32_t)(n / 8) : 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 53), n < 40 ? 1u : 0u);
    }
}

namespace {

// The 64-step direction from (x, y) to the target player, by the library's own call.
uint8_t dir_from(uint16_t x, uint16_t y) {
    CPU.a[5] = task();
    CPU.d[0] = x;
    CPU.d[1] = y;
    if (vxm_rig_call(DIR_POINT) != 0) return 0xFF;
    return (uint8_t)CPU.d[1];
}

}  // namespace

// Bits 1-3: the aims from (x, y + 0x300) and (x, y - 0x300) into part 1's +28 and +29
// (no player: retried every frame, no bullet); three salvos of table B (type 5) on the
// frames with w_frame_count & 7 = 0; the third arms the stream (0x20 frames, speed
// offset 0x20); 25 volleys every 4th frame at speed offsets 0x20, 0x1E ... -0x10, the
// aims plus part 3's offsets: the first ones for volleys 1-11, then two random bytes
// shifted right by 2 (volleys 12-16), by 1 (17-21), and whole (22-25). The bits, the
// counters and the words +28 of parts 1-3 are 0 at the end.
TEST(NinePartEnemy, AimsSalvosAndStream) {
    Nine c;
    c.stream_offsets = 0x03FD0000;   // +28 = 3, +29 = -3: the first offsets
    nine_begin(c);
    enemy_player_absent(0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0002);
    for (int n = 1; n <= 3; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, DIR_POINT).size(), 1u) << n;   // the first fails, the second is not tried
        EXPECT_EQ(vxm_rig_r8(task() + 53), 2u);
    }
    enemy_player(0, X, 0x0800);
    const uint8_t aim0 = dir_from(X, Y + 0x300), aim1 = dir_from(X, Y - 0x300);
    EnemyPass a = enemy_pass(SLOT);   // 4
    EXPECT_EQ(enemy_returns(a, DIR_POINT), (std::vector<uint32_t>{0x025950, 0x025968}));
    EXPECT_EQ(vxm_rig_r8(part(1) + 28), aim0);
    EXPECT_EQ(vxm_rig_r8(part(1) + 29), aim1);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 4u);
    const int16_t bx[4] = {0, -0x140, -0x140, 0}, by[4] = {0x300, 0x480, -0x480, -0x300};
    size_t fired = 0;
    int volley = 0;
    uint8_t off0 = 3, off1 = 0xFD;
    for (int n = 5; n <= 160; ++n) {
        SCOPED_TRACE(n);
        const uint8_t index = (uint8_t)vxm_rig_r8(w_random_index + 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemyBullet> b = enemy_bullets();
        const bool salvo = n == 8 || n == 16 || n == 24;
        const bool stream = n >= 56 && n <= 152 && n % 4 == 0;
        ASSERT_EQ(b.size(), fired + (salvo || stream ? 4u : 0u));
        if (stream) ++volley;
        for (size_t i = 0; (salvo || stream) && i < 4; ++i) {
            const EnemyBullet& x = b[fired + i];
            EXPECT_EQ(x.type, 5u);
            EXPECT_EQ(x.position, at_xy(X + bx[i], Y + by[i])) << i;
            EXPECT_EQ(x.speed_offset, salvo ? 0 : 0x20 - 2 * (volley - 1)) << i;
            const uint8_t d = i < 2 ? (uint8_t)(aim0 + (stream ? off0 : 0)) : (uint8_t)(aim1 + (stream ? off1 : 0));
            EXPECT_EQ(x.dir, d) << i;
        }
        fired = b.size();
        if (stream && volley >= 11 && volley < 25) {
            const int shift = volley < 16 ? 2 : volley < 21 ? 1 : 0;
            const std::vector<VxmRigCall> r = enemy_calls(p, RANDOM);
            ASSERT_EQ(r.size(), 2u);
            off0 = (uint8_t)((int8_t)enemy_random_a((uint8_t)(index + 1)) >> shift);
            off1 = (uint8_t)((int8_t)enemy_random_a((uint8_t)(index + 2)) >> shift);
            EXPECT_EQ(vxm_rig_r8(part(3) + 28), off0);
            EXPECT_EQ(vxm_rig_r8(part(3) + 29), off1);
        } else if (stream && volley < 25) {
            EXPECT_TRUE(enemy_calls(p, RANDOM).empty());
       
        }
        if (n == 24) {
            EXPECT_EQ(vxm_rig_r8(task() + 53), 8u);
            EXPECT_EQ(vxm_rig_r8(part() + 29), 0u);
            EXPECT_EQ(vxm_rig_r8(part(2) + 28), 0x1Fu);   // the stream's delay counts on this frame
            EXPECT_EQ(vxm_rig_r16(part(3) + 26), 0x20u);
       
        }
    }
    EXPECT_EQ(volley, 25);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0u);
    for (int k : {1, 2, 3}) EXPECT_EQ(vxm_rig_r16(part(k) + 28), 0u) << k;
}

// Bits 4-7, frozen or not: 32 launch steps every 4th frame, a child of kind 0xA0 where
// the table's byte is 0 (block +0 part 0's place - 0x0C000000, +4 0x2020); then part 4
// through the three opening entries (the frame the third is shown bit 6 draws it again),
// the codes 0x8EBB, 0x8EC3, 0x8ECB 32 times at x - 0x1A00, and 0x8ED3, 0x8EDB, 0x8EE3;
// afterwards undrawn, with status 0xE1, its hit box and 0x7FFF.
TEST(NinePartEnemy, LaunchesThenPartFourOpensLoopsAndCloses) {
    Nine c;
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0010);
    enemy_motion_freeze(1);
    std::vector<uint16_t> drawn;   // part 4's codes in order
    std::vector<int> launches;
    for (int n = 1; n <= 236; ++n) {
        SCOPED_TRACE(n);
        const size_t before = enemy_tasks(7, 54, SLOT).size();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (enemy_tasks(7, 54, SLOT).size() > before) launches.push_back(n);
        for (size_t i = 5; i < p.staging_b.size(); ++i) {
            drawn.push_back(p.staging_b[i].w[2]);
            const bool loop = p.staging_b[i].w[2] >= 0x8EBB;
            EXPECT_EQ(p.staging_b[i].w[3], (uint16_t)(loop ? X - 0x1A00 : X));
        }
        if (n == 130) { EXPECT_EQ(p.staging_b.size(), 7u); }   // the last opening step and the first loop picture
    }
    std::vector<int> want_launches;
    for (int s = 0; s < 32; s += 2) want_launches.push_back(4 * (s + 1));
    EXPECT_EQ(launches, want_launches);
    const EnemyTaskRecord child = enemy_tasks(7, 54, SLOT)[0];
    EXPECT_EQ(child.kind, CHILD_KIND);
    EXPECT_EQ(child.obj_flags, 0u);
    EXPECT_EQ((uint32_t)child.block[0] << 24 | child.block[1] << 16 | child.block[2] << 8 | child.block[3],
              POS - 0x0C000000);
    EXPECT_EQ(child.block[4] << 8 | child.block[5], 0x2020);
    std::vector<uint16_t> want = {0x8EA0, 0x8EA1, 0x8EA2};
    for (int l = 0; l < 32; ++l)
        for (uint16_t code : {0x8EBB, 0x8EC3, 0x8ECB}) want.push_back(code);
    for (uint16_t code : {0x8ED3, 0x8EDB, 0x8EE3}) want.push_back(code);
    EXPECT_EQ(drawn, want);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0u);
    EXPECT_EQ(vxm_rig_r8(part(4)), 0xE1u);
    EXPECT_EQ(vxm_rig_r32(part(4) + 16), 0x0F000F00u);
    EXPECT_EQ(vxm_rig_r32(part(4) + 20), 0x01400140u);
    EXPECT_EQ(vxm_rig_r16(part(4) + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r16(part(4) + 10), 0x0801u);
    EXPECT_EQ(vxm_rig_r32(part(4) + 12), 0xF000FE00u);
}

// Kill: chain 0x300, two fragments of type 1 and two of type 2, part 0 0x600 on (+1
// 0x55, +19 4), parts 1-6 from that place at their offsets with the table's +1, delay
// and +18 (kept: parts 4-6 follow layer 0's x); no colour, no drawing, no behaviour on
// that frame. The task ends on the frame the colours of parts 0-6 are all 0.
TEST(NinePartEnemy, KillIntoSevenPieces) {
    Nine c;
    c.hp = 5;
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 52, 0x0001);
    while (vxm_rig_r16(w_frame_count) % 8) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int k = 0; k < 7; ++k) vxm_rig_w8(part(k) + 2, 0x2A);
    enemy_hit(part(3), 0x10, 6);
    EnemyPass p = enemy_pass(SLOT);   // a spread frame: none fired
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x300u);
    EXPECT_EQ(chain[0].ret, 0x0256D6u);
    const std::vector<VxmRigCall> frags = enemy_calls(p, FRAGMENTS);
    ASSERT_EQ(frags.size(), 2u);
    EXPECT_EQ(frags[0].d[0], 0x00010001u);
    EXPECT_EQ(frags[1].d[0], 0x00010002u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 4u);
    EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>{0x025722});
    const std::vector<uint32_t> keeps = enemy_returns(p, KEEP);
    ASSERT_EQ(keeps.size(), 6u);
    EXPECT_EQ(std::vector<uint32_t>(keeps.begin(), keeps.end() - 1),
              (std::vector<uint32_t>{0x025746, 0x02576A, 0x02578E, 0x0257B0, 0x0257D0}));
    EXPECT_TRUE(p.staging_b.empty());
    EXPECT_TRUE(enemy_bullets().empty());
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Au);
    const uint16_t px = X + 0x600;
    struct Piece {
        uint8_t flags;
        uint16_t delay;
        uint8_t scroll;
        uint32_t position;
    } const pieces[7] = {
        {0xD5, 0, 4, at_xy(px, Y)},
        {0xF5, 6, 4, at_xy(px - 0x400, Y - 0x600)},  {0xF5, 12, 4, at_xy(px - 0x600, Y + 0x600)},
        {0xF3, 12, 4, at_xy(px + 0x400, Y + 0xE00)}, {0xF3, 1, 0, at_xy(px + 0x200, Y + 0xA00)},
        {0xF3, 0, 0, at_xy(px - 0x200, Y - 0xA00)},  {0xF3, 1, 0, at_xy(px + 0x200, Y - 0xE00)},
    };
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r8(part(k) + 1), pieces[k].flags);
        EXPECT_EQ(vxm_rig_r8(part(k) + 19), pieces[k].scroll);
        EXPECT_EQ(vxm_rig_r32(part(k) + 6), pieces[k].position);
        if (k) { EXPECT_EQ(vxm_rig_r16(part(k) + 16), k == 5 ? 0u : pieces[k].delay - 1u); }   // kept, one step on
    }
    int frames = 0;
    for (; frames < 40; ++frames) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        if (q.status == 0) break;
        EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 7u);
        EXPECT_EQ(enemy_check_points_in(q, UPDATE, OPENING), std::vector<uint32_t>(5, 0x025644));
    }
    EXPECT_LT(frames, 40);
}

// Outside x -0x1E00..0x6DFF before it has been inside: it lives on; once inside, leaving
// ends the task at once (no award, nothing drawn).
TEST(NinePartEnemy, LeavingTheRangeAfterEnteringEnds) {
    Nine c;
    c.position = at_xy(0xDF00, Y);
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass a = enemy_pass(SLOT);
    EXPECT_EQ(a.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    vxm_rig_w16(part() + 6, 0xE200);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 1u);
    vxm_rig_w16(part() + 6, 0x6E00);
    enemy_hit(part(), 0x10, 1);
    EnemyPass b = enemy_pass(SLOT);
    EXPECT_EQ(b.status, 0u);
    EXPECT_TRUE(enemy_calls(b, AWARD).empty());
    EXPECT_TRUE(b.staging_b.empty());
}

// A frozen frame without a hit or behaviours: 772 own cycles.
TEST(NinePartEnemy, FrozenFrameCycles) {
    Nine c;
    nine_begin(c);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, UPDATE, OPENING), 772u);
}
