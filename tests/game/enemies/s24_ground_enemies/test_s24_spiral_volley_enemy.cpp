// The large spiral-volley enemy through the generic object task: its init and part-count
// guard, the arming, hits and damage, the phase index, the spiral volley and the turning
// sprites, the exit zone, the kill frame and the wreck up to its final blast or its
// off-screen end, with the layout's return addresses and check points.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 12;
constexpr uint32_t KIND = 0x71;
constexpr uint32_t INIT = 0x014E5E, UPDATE = 0x015114, TPL = 0x014EE4, WRECK_END = 0x01592A;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t PALETTE_LOAD = 0x049034, RANDOM2 = 0x057DA8, RANDOM = 0x057C84, RANDOM_WORD = 0x057FF6;
constexpr uint32_t FADE_04 = 0x048F28, FADE_14 = 0x049010, FADE_MASK = 0x0490CC;
constexpr uint32_t KILL_AWARD = 0x044010, SCORE_AWARD = 0x044094, BURST = 0x054084;
constexpr uint32_t SPAWN_STEP = 0x014E3C, FIRE_FINE = 0x050F94, SOUND = 0x06D7C8, STAGING_A = 0x05A8FA;
constexpr uint32_t CANCEL_ALL = 0x0595B8, TASK_START_BLOCK = 0x0581A8, OBJTAB_SPAWN = 0x03622A;
constexpr uint32_t SMALL_KIND = 0x4B, BLAST_KIND = 0x8A, DEBRIS_TYPE = 0x93;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint16_t PHASE0 = 6;   // part 4's phase index from the template
const std::vector<uint8_t> kStand = {0x40, 0x00};

uint16_t code_of(int n) { return (uint16_t)(0x1000 + 0x10 * n); }
int16_t phase_y(uint32_t k) { return (int16_t)(0x0010 * (k / 2 + 1)); }
int16_t phase_dx(uint32_t k) { return (int16_t)(0x0100 + 0x0010 * (k / 2)); }
int16_t phase_dy(uint32_t k) { return (int16_t)(-0x0200 - 0x0010 * (k / 2)); }

struct Spiral {
    uint32_t count_word = 15;
    uint16_t x = X, y = Y;
    uint8_t r1 = 0xF8, r2 = 0x3C;   // the init's two draws
};

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }

void prepare(const Spiral& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    std::vector<EnemyPartEntry> parts;
    for (int n = 0; n < 16; ++n) {
        uint32_t last = 0;
        if (n == 4) last = (uint32_t)PHASE0 << 16;
        const uint16_t code = n == 13 ? 0x6307 : n == 14 ? 0x6000 : n == 15 ? 0x6317 : code_of(n);
        // +30 of part 0: the explosion colour 0x2A
        if (n == 0) last = 0x00002A00;
        const uint32_t hp = (n == 9 || n == 10) ? 0 : 0x7FFF0000;   // the turning countdown 0
        parts.push_back({0x80002100, code, 0x0202, 0xFC00FC00, 0, 0xFC000400, hp, last});
    }
    enemy_template(TPL, parts, {0x8000});
    for (uint32_t k = 0; k <= 32; k += 2) {
        vxm_test_rom_poke16(SPIRAL_PHASE_Y + k, (uint16_t)phase_y(k));
        vxm_test_rom_poke16(SPIRAL_PHASE_XY + 2 * k, (uint16_t)phase_dx(k));
        vxm_test_rom_poke16(SPIRAL_PHASE_XY + 2 * k + 2, (uint16_t)phase_dy(k));
    }
    vxm_test_rom_poke16(SPIRAL_PALETTE, 0x0001);   // one block at offset 0x0A00
    vxm_test_rom_poke16(SPIRAL_PALETTE + 2, 0x0A00);
    vxm_test_rom_poke16(SPIRAL_PALETTE + 4, 0x000E);
    vxm_test_rom_poke16(SPIRAL_PALETTE + 6, 0xE000);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_fake_kind(SMALL_KIND);
    enemy_fake_kind(BLAST_KIND);
    enemy_fake_objtab_type(DEBRIS_TYPE);
    enemy_stage_path(0, 1, (uint32_t)s.x << 16 | (uint16_t)(s.y + 0xA00), kStand);
    enemy_player(0, 0x2000, 0x3000);
    // The init's two draws of rc_random_byte2 read the table at the index + 1 and + 2.
    vxm_rig_w8(w_random_index + 1, 0x40);
    vxm_test_rom_poke8(RANDOM_BYTES_B + 0x41, s.r1);
    vxm_test_rom_poke8(RANDOM_BYTES_B + 0x42, s.r2);
    enemy_task({SLOT, KIND, 0x00, 1});
}

EnemyPass start(const Spiral& s = Spiral{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

// Armed at once: the countdown at 1 runs out on the next update.
void arm() {
    vxm_rig_w16(task() + 26, 1);
    enemy_pass(SLOT);
}

// The staging entries' codes, in order.
std::vector<uint16_t> drawn(const EnemyPass& p) {
    std::vector<uint16_t> codes;
    for (const EnemySprite& e : p.staging_a) codes.push_back(e.w[2]);
    return codes;
}

void clear_bullets() {
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i, 0);
}

}  // namespace

// The init: the eight longs of the task, the spawn list behind the sixteen long entries,
// the palette load, the large-enemy flag, the arm directions and the turning sprites'
// first frames (0xF8 rounds up to frame 0, 0x3C to frame 4), and the path start.
TEST(SpiralVolleyEnemy, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    const uint32_t longs[8] = {0x7FFFFFFF, 0x008A0000, 0x80FF400E, 0, 0x001000A0, 0, 0, 0};
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(vxm_rig_r32(task() + 22 + 4 * i), longs[i]) << i;
    EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 16 * 28);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 24), 0xF8u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 25), 0x3Cu);
    EXPECT_EQ(vxm_rig_r16(part(9) + 4), 0x820Du);
    EXPECT_EQ(vxm_rig_r16(part(10) + 4), 0x821Du);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), (uint32_t)X << 16 | Y);
    EXPECT_EQ(vxm_rig_r32(part(15) + 6), (uint32_t)X << 16 | Y);
    const std::vector<VxmRigCall> loads = enemy_calls(p, PALETTE_LOAD);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].a[0], SPIRAL_PALETTE);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x014E6C});
    EXPECT_EQ(enemy_returns(p, PALETTE_LOAD), std::vector<uint32_t>{0x014EA0});
    EXPECT_EQ(enemy_returns(p, RANDOM2), (std::vector<uint32_t>{0x014EAE, 0x014EC8}));
    ASSERT_EQ(enemy_calls(p, PATH_START).size(), 1u);
    EXPECT_EQ(enemy_calls(p, INIT)[0].ret, enemy_calls(p, PATH_START)[0].ret);   // continued into
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, WRECK_END, {PATH_START}), 432u);
}

// The arming comes on update 138 with frozen frames left out; the arming fade starts on
// the update that leaves 58; then the five parts are 0xE1 with 0x7FFF hit points, the
// vitality 0x4C00 and parts 0-12 colour 33.
TEST(SpiralVolleyEnemy, Arming) {
    start();
    int fade_at = 0, armed_at = 0;
    for (int u = 1; u <= 141 && !armed_at; ++u) {
        enemy_motion_freeze(u >= 50 && u < 53 ? 1 : 0);   // three frozen frames
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        for (const VxmRigCall& c : enemy_calls(p, FADE_04)) {
            EXPECT_EQ(c.a[0], SPIRAL_FADE_ARM);
            EXPECT_EQ(c.ret, 0x0151C8u);
            fade_at = u;
        }
        if (vxm_rig_r32(task() + 22) == 0x4C00) armed_at = u;
    }
    EXPECT_EQ(fade_at, 3 + 138 - 58);
    EXPECT_EQ(armed_at, 3 + 138);
    for (int n : {0, 3, 4, 11, 12}) {
        EXPECT_EQ(vxm_rig_r8(part(n)), 0xE1u) << n;
        EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu) << n;
    }
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 33u) << n;
    EXPECT_EQ(vxm_rig_r8(part(13) + 2), 0x21u);
}

// Damage: the deepest drop of a frame counts, not the sum; hits before the arming and
// while leaving award but cost nothing and leave the colour alone.
TEST(SpiralVolleyEnemy, Damage) {
    start();
    // Not armed: a hit is scored, no damage, no flash.
    enemy_hit(part(3), 0x10, 0x40);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x7FFFFFFFu);
    EXPECT_EQ(vxm_rig_r8(part(3)) & 0x1C, 0u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 33u);

    arm();
    enemy_hit(part(0), 0x10, 0x10);
    enemy_hit(part(11), 0x08, 0x30);
    p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> awards = enemy_calls(p, KILL_AWARD);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(awards[0].a[6], part(0));
    EXPECT_EQ(awards[0].ret, 0x01525Eu);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x4C00u - 0x30u);
    for (int n : {0, 3, 4, 11, 12}) EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu) << n;

    // The frame whose speed byte is 9 starts the leaving and still scores and costs its
    // hits; from the next frame on the marks are only cleared and the hit points restored.
    vxm_rig_w8(part(0) + 26, 9);
    enemy_hit(part(4), 0x10, 0x100);
    p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 42), 1u);
    EXPECT_EQ(vxm_rig_r16(task() + 34), 1u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x4C00u - 0x130u);
    enemy_hit(part(4), 0x10, 0x100);
    p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(vxm_rig_r8(part(4)) & 0x1C, 0u);
    EXPECT_EQ(vxm_rig_r16(part(4) + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x4C00u - 0x130u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 33u);
}

// The flash turns 33 into 0x12 and 0x12 into 0x21 while the hits go on; the dark blink
// (colour 0 when w_frame_count & 14 is 0) shows at vitality 0x12FF, not at 0x1300.
TEST(SpiralVolleyEnemy, FlashAndBlink) {
    start();
    arm();
    const uint8_t flashes[3] = {0x12, 0x21, 0x12};
    for (uint8_t f : flashes) {
        enemy_hit(part(12), 0x10, 1);
        enemy_pass(SLOT);
        for (int n = 0; n <= 12; ++n) ASSERT_EQ(vxm_rig_r8(part(n) + 2), f) << n;
    }
    struct Case { uint32_t vitality; uint16_t frame; uint8_t colour; } const cases[] = {
        {0x12FF, 0x0010, 0}, {0x12FF, 0x0011, 0}, {0x12FF, 0x0012, 33}, {0x1300, 0x0010, 33}, {0x0000, 0x0020, 0},
    };
    for (const Case& c : cases) {
        vxm_rig_w32(task() + 22, c.vitality);
        vxm_rig_w16(w_frame_count, c.frame);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(5) + 2), c.colour) << std::hex << c.vitality << " " << c.frame;
    }
}

// The phase index: 128 unfrozen frames of waiting, then down by 2 a frame from 6 to its
// borrow, 8 and firing on; +32 := 0x400E. Leaving opens it by 2 a frame to 34, where it
// settles at 24 with the wait reloaded from +31 and +52 := 1. Parts 5, 6, 11 and 12 take
// the tables' offsets.
TEST(SpiralVolleyEnemy, PhaseIndex) {
    start();
    vxm_rig_w16(task() + 26, 0);   // no arming in the way
    for (int u = 0; u < 128; ++u) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 0u);
    EXPECT_EQ(vxm_rig_r16(part(4) + 28), PHASE0);
    const uint16_t ks[5] = {4, 2, 0, 8, 8};
    for (int i = 0; i < 5; ++i) {
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part(4) + 28), ks[i]) << i;
        EXPECT_EQ(vxm_rig_r16(task() + 36), i >= 3 ? 1u : 0u) << i;
    }
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0x400Eu);
    // The offsets of this frame (k = 8) on the body's position.
    EXPECT_EQ(vxm_rig_r16(part(11) + 8), (uint16_t)(Y + phase_y(8)));
    EXPECT_EQ(vxm_rig_r16(part(12) + 8), (uint16_t)(Y - phase_y(8)));
    EXPECT_EQ(vxm_rig_r16(part(5) + 6), (uint16_t)(X + phase_dx(8)));
    EXPECT_EQ(vxm_rig_r16(part(6) + 6), (uint16_t)(X + phase_dx(8)));
    EXPECT_EQ(vxm_rig_r16(part(5) + 8), (uint16_t)(Y + phase_dy(8)));
    EXPECT_EQ(vxm_rig_r16(part(6) + 8), (uint16_t)(Y - phase_dy(8)));

    vxm_rig_w8(part(0) + 26, 9);
    std::vector<uint16_t> seen;
    for (int u = 0; u < 14; ++u) {
        enemy_pass(SLOT);
        seen.push_back((uint16_t)vxm_rig_r16(part(4) + 28));
    }
    EXPECT_EQ(seen, (std::vector<uint16_t>{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 24, 24}));
    EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 0xFEu);   // reloaded with 0xFF, one frame counted
}

// One spiral volley: eight type-0 bullets from the gun less (0x2C0, 0x640), seven type-0x11
// bullets 0x640 below that, at the stated directions and speed offsets; then the arms turn
// by 0x0A14 (0xFFF0 gives 0x0A04), the sound 0x74, and the turning starts.
TEST(SpiralVolleyEnemy, Volley) {
    start();
    vxm_rig_w16(task() + 26, 0);
    vxm_rig_w16(task() + 36, 1);
    vxm_rig_w8(part(1) + 18, 0);
    vxm_rig_w16(part(1) + 24, 0xFFF0);   // d = 0xFF, e = 0xF0
    clear_bullets();
    EnemyPass p = enemy_pass(SLOT);
    std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 15u);
    struct Want { uint16_t type; uint8_t dir; int speed; } const want[15] = {
        {0, 0xFF, -7}, {0, 0x01, -6}, {0, 0x03, -5}, {0, 0x05, -4}, {0, 0x07, -3}, {0, 0x09, -2},
        {0, 0x8B, -1}, {0, 0x7F, 0},
        {0x11, 0xEF, -5}, {0x11, 0xEB, -4}, {0x11, 0xE7, -3}, {0x11, 0xE3, -2}, {0x11, 0x5F, -1},
        {0x11, 0x5B, 0}, {0x11, 0x70, 1},
    };
    const uint32_t first = (uint32_t)(X - 0x2C0) << 16 | (uint16_t)(Y - 0x640);
    const uint32_t second = (uint32_t)(X - 0x2C0) << 16 | (uint16_t)(Y + 0x640);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].type, want[i].type);
        EXPECT_EQ(b[i].dir, want[i].dir);
        EXPECT_EQ(b[i].speed_offset, want[i].speed);
        EXPECT_EQ(b[i].position, i < 8 ? first : second);
        EXPECT_TRUE(b[i].fine);
    }
    EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x0A04u);
    const std::vector<VxmRigCall> sounds = enemy_calls(p, SOUND);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().d[0] & 0xFFFF, 0x74u);
    EXPECT_EQ(sounds.back().ret, 0x0154BEu);
    EXPECT_EQ(vxm_rig_r16(task() + 50), 1u);
    EXPECT_EQ(enemy_returns(p, FIRE_FINE),
              (std::vector<uint32_t>{0x0153DC, 0x0153EA, 0x0153F8, 0x015406, 0x015414, 0x015422, 0x015432,
                                     0x015442, 0x015458, 0x015466, 0x015474, 0x015482, 0x015492, 0x0154A0,
                                     0x0154B0}));
}

// The second arm's y passes 0xFFFF without carrying into x.
TEST(SpiralVolleyEnemy, SecondArmWrapsInY) {
    Spiral s;
    s.y = 0xF000;
    start(s);
    vxm_rig_w16(task() + 26, 0);
    vxm_rig_w16(task() + 36, 1);
    vxm_rig_w8(part(1) + 18, 0);
    clear_bullets();
    enemy_pass(SLOT);
    std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 15u);
    EXPECT_EQ(b[8].position, (uint32_t)(X - 0x2C0) << 16 | (uint16_t)(0xF000 + 0x640));
    EXPECT_EQ(b[0].position, (uint32_t)(X - 0x2C0) << 16 | (uint16_t)(0xF000 - 0x640));
}

// Volleys every 17 open frames in bullet set A, 13 in set B; a frozen frame or a held
// bullet frame does not count. The turning sprites step every second frame from the
// first volley on, 0x824D wrapping to 0x820D.
TEST(SpiralVolleyEnemy, VolleyRhythmAndTurning) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        start();
        enemy_bullet_set(set);
        vxm_rig_w16(task() + 26, 0);
        vxm_rig_w16(task() + 36, 1);
        vxm_rig_w8(part(1) + 18, 0);
        vxm_rig_w16(part(9) + 4, 0x8249);
        std::vector<int> volleys;
        std::vector<uint16_t> codes;
        for (int u = 1; u <= 32; ++u) {
            vxm_rig_w16(w_bullet_hold, u == 5 ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            if (!enemy_calls(p, SOUND).empty()) volleys.push_back(u);
            if (u <= 6) codes.push_back((uint16_t)vxm_rig_r16(part(9) + 4));
        }
        if (set == 0) { EXPECT_EQ(volleys, (std::vector<int>{1, 19})); }
        else EXPECT_EQ(volleys, (std::vector<int>{1, 15, 28}));
        // Frame 1: the volley turns it on before the step, 0 borrows: 0x824D wraps;
        // 2: 1 -> 0; 3: a borrow; 4: 1 -> 0; 5: held; 6: a borrow.
        EXPECT_EQ(codes, (std::vector<uint16_t>{0x820D, 0x820D, 0x8211, 0x8211, 0x8211, 0x8215}));
    }
}

// The exit zone ends the object only after it has been outside: started inside, it lives
// on; once out and back in, the task ends and the flag goes to 0.
TEST(SpiralVolleyEnemy, ExitZone) {
    Spiral s;
    s.x = 0x9000;
    start(s);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 44), 0u);
    vxm_rig_w16(part(0) + 8, 0x3C00);   // y at the zone's edge: outside
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 44), 1u);
    vxm_rig_w16(part(0) + 8, 0x3BFF);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
    EXPECT_TRUE(p.staging_a.empty());
}

// The kill frame: 10000 points to the hitter, the destruction fade, all bullets cancelled,
// the burst from the body with its colour; parts 0-12 colour 34, no volley, parts 1-12
// drawn, the body and the flickers not.
TEST(SpiralVolleyEnemy, KillFrame) {
    start();
    arm();
    vxm_rig_w16(task() + 36, 1);
    vxm_rig_w8(part(1) + 18, 0);
    vxm_rig_w32(task() + 22, 0x20);
    vxm_rig_w16(w_frame_count, 0x0031);   // odd
    enemy_hit(part(3), 0x10, 0x21);
    clear_bullets();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0xFFFFFFFFu);
    const std::vector<VxmRigCall> score = enemy_calls(p, SCORE_AWARD);
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].d[0], 0x00010000u);
    EXPECT_EQ(score[0].d[1] & 0xFF, 0x10u);
    EXPECT_EQ(score[0].ret, 0x0152D4u);
    const std::vector<VxmRigCall> fades = enemy_calls(p, FADE_04);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].a[0], SPIRAL_FADE_KILL);
    EXPECT_NE(vxm_rig_r8(w_event_flags) & 0x80, 0u);
    const std::vector<VxmRigCall> bursts = enemy_calls(p, BURST);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].d[1], (uint32_t)X << 16 | Y);
    EXPECT_EQ(bursts[0].d[2], 0x00010030u);
    EXPECT_EQ(bursts[0].d[3], 0x0003002Au);
    EXPECT_EQ(bursts[0].ret, 0x01531Eu);
    EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    for (int n : {3, 4, 11, 12}) EXPECT_EQ(vxm_rig_r8(part(n)), 0x80u) << n;
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 34u) << n;
    EXPECT_TRUE(enemy_bullets().empty());
    std::vector<uint16_t> want;
    for (int n = 1; n <= 12; ++n) want.push_back(n == 9 ? 0x820D : n == 10 ? 0x821D : code_of(n));
    EXPECT_EQ(drawn(p), want);
}

namespace {

// The object destroyed on the previous frame, the destruction fade running.
void destroy() {
    start();
    arm();
    vxm_rig_w32(task() + 22, 0);
    enemy_hit(part(0), 0x10, 1);
    enemy_pass(SLOT);
    ASSERT_NE(vxm_rig_r8(part(0) + 1) & 0x80, 0u);
    vxm_rig_w16(w_fade, 4);
}

uint32_t pos0() { return vxm_rig_r32(part(0) + 6); }
uint16_t rword(uint32_t index) { return enemy_random_word(index & 127); }
uint8_t rbyte(uint32_t index) { return enemy_random_a(index & 255); }

}  // namespace

// While the fade runs: bullets cancelled, x - 16 a frame, a small explosion every eighth
// frame with the y spread halved, its block as stated; no debris, no colour rotation.
TEST(SpiralVolleyEnemy, WreckDuringTheFade) {
    destroy();
    vxm_rig_w16(w_frame_count, 0x0047);
    for (int u = 0; u < 9; ++u) {
        const uint16_t frame = (uint16_t)vxm_rig_r16(w_frame_count);
        const uint32_t before = pos0();
        const uint32_t index = vxm_rig_r8(w_random_index + 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(enemy_calls(p, CANCEL_ALL).size(), 1u);
        EXPECT_EQ(pos0(), before - 0x00100000u);
        EXPECT_TRUE(enemy_calls(p, FADE_MASK).empty());
        EXPECT_TRUE(enemy_calls(p, OBJTAB_SPAWN).empty());
        const std::vector<VxmRigCall> starts = enemy_calls(p, TASK_START_BLOCK);
        if ((frame & 7) != 0) {
            EXPECT_TRUE(starts.empty()) << frame;
            continue;
        }
        ASSERT_EQ(starts.size(), 1u);
        const uint16_t dy = (uint16_t)((int16_t)rword(index + 1) >> 1);
        const uint16_t dx = (uint16_t)((int16_t)rword(index + 2) >> 1);
        const uint32_t at = (uint32_t)(uint16_t)((before >> 16) - 16 + dx) << 16 | (uint16_t)(before + dy);
        EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
        EXPECT_EQ(starts[0].d[1], at);
        EXPECT_EQ(starts[0].d[2], 0u);
        EXPECT_EQ(starts[0].d[3], 0x4B000500u);
        EXPECT_EQ(starts[0].ret, 0x015846u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params), at);
        EXPECT_EQ(vxm_rig_r16(w_spawn_params + 4), 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 6), 0u);
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 10), (uint8_t)(rbyte(index + 3) + 16));
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 11), (uint8_t)(rbyte(index + 4) + 0x80));
        EXPECT_EQ(vxm_rig_r16(w_spawn_params + 12), 0x3000u);
        EXPECT_EQ(vxm_rig_r16(w_spawn_params + 14), 0x0122u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x00030000u);
        EXPECT_EQ(vxm_rig_r16(w_spawn_params + 20), 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params + 22), 0u);
    }
}

// After the fade: the colour rotation 0x000F0442 once, the sink speed +3 a frame, small
// explosions (0x4B000D00, full y spread, S = 32, L = 255) on even frames and debris of
// type 0x93 on odd ones; after 54 such frames the final blast, and eight frames later the
// end with the flag cleared.
TEST(SpiralVolleyEnemy, WreckSinkingAndFinalBlast) {
    destroy();
    vxm_rig_w16(w_fade, 0);
    vxm_rig_w16(w_frame_count, 0x0100);
    int blast_at = 0;
    for (int u = 1; u <= 54; ++u) {
        SCOPED_TRACE(u);
        const uint16_t frame = (uint16_t)vxm_rig_r16(w_frame_count);
        const uint32_t before = pos0();
        const uint16_t speed = (uint16_t)vxm_rig_r16(task() + 38);
        const uint32_t index = vxm_rig_r8(w_random_index + 1);
        for (int slot = 7; slot <= 54; ++slot)   // the started tasks gone, the group free
            if (slot != SLOT) vxm_rig_w16(w_task_records + 64 * slot, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 38), speed + 3);
        EXPECT_EQ(pos0(), before - ((uint32_t)speed << 16));
        const std::vector<VxmRigCall> masks = enemy_calls(p, FADE_MASK);
        EXPECT_EQ(masks.size(), u == 1 ? 1u : 0u);
        if (u == 1) { EXPECT_EQ(masks[0].d[0], 0x000F0442u); }
        const uint32_t moved = before - ((uint32_t)speed << 16);
        const std::vector<VxmRigCall> objs = enemy_calls(p, OBJTAB_SPAWN);
        std::vector<VxmRigCall> starts;   // the wreck's own starts, not the bursts'
        for (const VxmRigCall& c : enemy_calls(p, TASK_START_BLOCK))
            if (c.ret >= UPDATE && c.ret < WRECK_END) starts.push_back(c);
        const bool blast = !enemy_calls(p, BURST).empty();
        if (blast) {
            blast_at = u;
            const std::vector<VxmRigCall> bursts = enemy_calls(p, BURST);
            ASSERT_EQ(bursts.size(), 2u);
            for (const VxmRigCall& c : bursts) {
                EXPECT_EQ(c.d[1], moved);
                EXPECT_EQ(c.d[2], 0x00010030u);
                EXPECT_EQ(c.d[3], 34u);
            }
            EXPECT_EQ(enemy_returns(p, BURST), (std::vector<uint32_t>{0x015708, 0x01570E}));
            EXPECT_EQ(vxm_rig_r8(w_blast_attr), 0x2Au);
            EXPECT_EQ(vxm_rig_r8(w_blast_burst_off), 1u);
            ASSERT_GE(starts.size(), 1u);
            EXPECT_EQ(starts[0].d[3], 0x8A000000u);
            EXPECT_EQ(starts[0].d[1], moved);
            EXPECT_EQ(starts[0].d[2], 0x00010030u);
            bool found = false;
            for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) {
                if (t.kind != BLAST_KIND) continue;
                found = true;
                const uint32_t block0 = (uint32_t)t.block[0] << 24 | t.block[1] << 16 | t.block[2] << 8 | t.block[3];
                EXPECT_EQ(block0, moved - 0x04000000u);
            }
            EXPECT_TRUE(found);
            EXPECT_EQ(vxm_rig_r32(task() + 46), 0x00010008u);
            EXPECT_EQ(vxm_rig_r32(w_palette_rotate), 0u);
            const std::vector<VxmRigCall> flash = enemy_calls(p, FADE_14);
            ASSERT_EQ(flash.size(), 1u);
            EXPECT_EQ(flash[0].a[0], SPIRAL_FADE_KILL);
            starts.erase(starts.begin());
        }
        if ((frame & 1) == 0) {
            EXPECT_TRUE(objs.empty());
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0].d[3], 0x4B000D00u);
            if (!blast) {   // the bursts draw random numbers before it
                const uint16_t dy = rword(index + 1);
                EXPECT_EQ(starts[0].d[1] & 0xFFFF, (uint16_t)(moved + dy));
            }
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x000000FFu);
        } else {
            EXPECT_TRUE(starts.empty());
            ASSERT_EQ(objs.size(), 1u);
            EXPECT_EQ(objs[0].d[3], 0x00930000u);
            EXPECT_EQ(objs[0].ret, 0x0157D2u);
            if (!blast) {   // the bursts draw random numbers before it
                const uint16_t dy = rword(index + 1);
                const uint16_t dx = (uint16_t)((int16_t)rword(index + 2) >> 1);
                EXPECT_EQ(objs[0].d[2], (uint32_t)(uint16_t)((moved >> 16) + dx) << 16 | (uint16_t)(moved + dy));
                EXPECT_EQ(vxm_rig_r8(w_spawn_params + 10), (uint8_t)(rbyte(index + 3) + 16));
                EXPECT_EQ(vxm_rig_r8(w_spawn_params + 11), (uint8_t)(rbyte(index + 4) + 0x80));
            }
            EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0u);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 4), 0u);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 8), 0u);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 12), 0x3000u);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 14), 0x2201u);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 16), 0x000000FFu);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 20), 0u);
            EXPECT_EQ(vxm_rig_r32(w_spawn_params + 22), 0u);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 26), 0x801Du);
            EXPECT_EQ(vxm_rig_r16(w_spawn_params + 28), 0u);
        }
    }
    EXPECT_EQ(blast_at, 54);
    for (int u = 1; u <= 8; ++u) {
        SCOPED_TRACE(u);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, CANCEL_ALL).size(), 1u);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_EQ(p.status, u < 8 ? (0x8000u | SLOT) : 0u);
        // TST.B 12, BMI.W 10, JSR 20, TST.W 12, BEQ.S 8, SUBQ.W 16, BEQ.S 8, RTS 16.
        if (u == 1) { EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, WRECK_END), 102u); }
    }
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
}

// Drawing the wreck: parts 0-6, 11 and 12 shaken by 8 x a signed random byte on each axis
// and put back; parts 7-10 drawn as they lie; parts 13-15 never.
TEST(SpiralVolleyEnemy, WreckShake) {
    destroy();
    vxm_rig_w16(w_frame_count, 0x0041);   // no spawn during the fade
    const uint32_t index = vxm_rig_r8(w_random_index + 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.staging_a.size(), 13u);
    const int order[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    uint32_t draw = index;
    for (int i = 0; i < 13; ++i) {
        const int n = order[i];
        SCOPED_TRACE(n);
        const EnemySprite& e = p.staging_a[i];
        const uint16_t x = (uint16_t)vxm_rig_r16(part(n) + 6), y = (uint16_t)vxm_rig_r16(part(n) + 8);
        if (n >= 7 && n <= 10) {
            EXPECT_EQ(e.w[3], x);
            EXPECT_EQ(e.w[4], y);
            continue;
        }
        const int8_t sx = (int8_t)rbyte(++draw), sy = (int8_t)rbyte(++draw);
        EXPECT_EQ(e.w[3], (uint16_t)(x + 8 * sx));
        EXPECT_EQ(e.w[4], (uint16_t)(y + 8 * sy));
    }
    EXPECT_EQ(enemy_check_points_in(p, UPDATE, WRECK_END),
              (std::vector<uint32_t>{0x015856, 0x015856, 0x015856, 0x015856, 0x015856, 0x015856, 0x015856,
                                     0x015856, 0x015856, 0x015856, 0x015856, 0x0158C0, 0x0158C0, 0x0158C0,
                                     0x0158C0, 0x0158C0, 0x0158C0, 0x0158D0, 0x0158D0, 0x0158D0, 0x015904}));
}

// Off the screen at lower x (0xA000..0xDBFF) the wreck ends at once with the rotation off
// and the flag left set.
TEST(SpiralVolleyEnemy, WreckOffScreen) {
    struct Case { uint16_t x; bool ends; } const cases[] = {
        {0xA010, true}, {0xDC0F, true}, {0xDC10, false}, {0xA00F, false}, {0x3000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        destroy();
        vxm_rig_w16(w_frame_count, 0x0041);
        vxm_rig_w32(w_palette_rotate, 0x000F0442);
        vxm_rig_w16(part(0) + 6, c.x);   // less the sink speed 16 this frame
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : (0x8000u | SLOT));
        EXPECT_EQ(vxm_rig_r32(w_palette_rotate), c.ends ? 0u : 0x000F0442u);
        EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);
    }
}

// Both entries are the dispatcher's, and a living frame's calls push the layout's returns.
TEST(SpiralVolleyEnemy, LayoutPins) {
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
    start();
    vxm_rig_w16(w_frame_count, 0x0011);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x015122});
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x015356});
    const std::vector<uint32_t> r = enemy_returns(p, STAGING_A);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(std::vector<uint32_t>(r.begin(), r.begin() + 15),
              (std::vector<uint32_t>{0x01537A, 0x0154C8, 0x0154D2, 0x0154DC, 0x0154E6, 0x015586, 0x015590,
                                     0x01559A, 0x0155A4, 0x0155E2, 0x015620, 0x01562A, 0x015634, 0x015670,
                                     0x015680}));
    EXPECT_EQ(r[15], enemy_calls(p, UPDATE)[0].ret);   // part 15 by the jump: its return is the update's
    std::vector<uint32_t> checks(12, 0x015348);   // the colour loop
    checks.insert(checks.end(), 11, 0x015366);    // the position loop
    EXPECT_EQ(enemy_check_points_in(p, UPDATE, WRECK_END), checks);
}

// A frozen frame holds the phase wait, the volley countdown and the turning, but hits
// are still cleared and scored; the arming frame's new status bytes drop that frame's
// marks, so nothing is scored then.
TEST(SpiralVolleyEnemy, FrozenFramesAndTheArmingFrame) {
    start();
    vxm_rig_w16(task() + 36, 1);
    vxm_rig_w16(task() + 50, 1);
    vxm_rig_w8(part(1) + 18, 5);
    vxm_rig_w16(part(9) + 24, 0);
    vxm_rig_w16(task() + 26, 20);
    const uint8_t wait = (uint8_t)vxm_rig_r8(task() + 30);
    const uint16_t code9 = (uint16_t)vxm_rig_r16(part(9) + 4);
    enemy_motion_freeze(1);
    enemy_hit(part(11), 0x08, 4);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part(11)) & 0x1C, 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), wait);
    EXPECT_EQ(vxm_rig_r8(part(1) + 18), 5u);
    EXPECT_EQ(vxm_rig_r16(part(9) + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(part(9) + 4), code9);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 20u);
    enemy_motion_freeze(0);
    p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 30), (uint8_t)(wait - 1));
    EXPECT_EQ(vxm_rig_r8(part(1) + 18), 4u);
    EXPECT_EQ(vxm_rig_r16(part(9) + 4), (uint16_t)(code9 + 4));
    EXPECT_EQ(vxm_rig_r16(task() + 26), 19u);

    vxm_rig_w16(task() + 26, 1);
    enemy_hit(part(0), 0x10, 0x200);
    p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(vxm_rig_r8(part(0)), 0xE1u);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x4C00u);
}

// The spawn list falls due with the vitality: the step gets it in D0, a negative one on
// the kill frame.
TEST(SpiralVolleyEnemy, SpawnListCounter) {
    start();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(p, SPAWN_STEP).size(), 1u);
    EXPECT_EQ(enemy_calls(p, SPAWN_STEP)[0].d[0], 0x7FFFFFFFu);
    arm();
    vxm_rig_w32(task() + 22, 0x0100);
    enemy_hit(part(4), 0x10, 0x0101);
    p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(p, SPAWN_STEP).size(), 1u);
    EXPECT_EQ(enemy_calls(p, SPAWN_STEP)[0].d[0], 0xFFFFFFFFu);
}
