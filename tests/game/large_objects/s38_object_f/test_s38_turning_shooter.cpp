// F's turning shooter's init through the generic object task: the start beside pool B's
// first cell, the facing towards the preferred present player, the other one, or the
// template's direction, the spawner's speed and direction and their velocity.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xCA;   // any kind: the image's choice
constexpr uint32_t kInit = 0x039E9C, kUpdate = 0x039F2E;
constexpr uint32_t kPartSetup = 0x059F28, kDirToObj = 0x059A5E, kVelocity64 = 0x0596C4;
constexpr int kSlot = 11;
constexpr uint8_t kSpeed = 20, kDir = 0x25;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// The generic object task picks the target player (byte A5+5) itself before the init.
void arrange() {
    enemy_begin();
    enemy_kind(kKind, 0, kInit, kUpdate);
    vxm_test_template_for_turning_shooter_init(vxm_program_rom);
    vxm_rig_w32(w_part_pool_b + 6, 0x20001000);   // the anchor
    std::vector<uint8_t> block(40, 0);
    block[0] = kSpeed;
    block[1] = kDir;
    enemy_task({kSlot, kKind, 0x00, 3, 0, 0, block});
}
uint32_t preferred(uint32_t task) { return vxm_rig_r8(task + 5) ? w_player2 : w_player1; }
uint32_t other(uint32_t task) { return vxm_rig_r8(task + 5) ? w_player1 : w_player2; }

// The velocity and direction that the real routines give.
std::pair<uint16_t, uint16_t> velocity64(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(kVelocity64), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}
uint8_t dir_to(uint32_t part, uint32_t player) {
    CPU.a[6] = part;
    CPU.a[0] = player;
    EXPECT_EQ(vxm_rig_call(kDirToObj), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

TEST(TurningShooter, InitStartsBesideTheAnchorWithTheSpawnersMotion) {
    arrange();
    enemy_player(0, 0x3000, 0x2000);
    enemy_player(1, 0x1000, 0x0800);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t task = enemy_record(kSlot), part = enemy_part(kSlot, 0);
    EXPECT_EQ(r32(part + 6), 0x22801000u);
    EXPECT_EQ(r16(task + 26), 0u);
    EXPECT_EQ(r8(part + 26), kSpeed);
    EXPECT_EQ(r8(part + 27), kDir);
    EXPECT_EQ(r8(part + 2), 0x34u);
    EXPECT_EQ(r16(part + 24), VXM_TEST_TURNING_SHOOTER_STRENGTH);
    // The velocity from the spawner's bytes, unmasked.
    const auto calls = enemy_calls(p, kVelocity64);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].d[0], kSpeed);
    EXPECT_EQ(calls[0].d[1], kDir);
    const auto v = velocity64(kSpeed, kDir);
    EXPECT_EQ(r16(task + 22), v.first);
    EXPECT_EQ(r16(task + 24), v.second);
    // The facing towards the preferred player, both being present.
    const uint8_t facing = dir_to(part, preferred(task));
    for (uint32_t off : {32u, 33u, 34u}) EXPECT_EQ(r8(task + off), facing) << off;
    EXPECT_EQ(enemy_calls(p, kDirToObj)[0].a[0], preferred(task));
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x039EA8});
    EXPECT_EQ(enemy_returns(p, kDirToObj), std::vector<uint32_t>{0x039EE4});
    EXPECT_EQ(enemy_returns(p, kVelocity64), std::vector<uint32_t>{0x039F08});
}

TEST(TurningShooter, InitAimsAtThePreferredPresentPlayerOrKeepsTheTemplatesDirection) {
    struct Case {
        bool p1, p2;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        arrange();
        if (c.p1) enemy_player(0, 0x3000, 0x2000); else enemy_player_absent(0);
        if (c.p2) enemy_player(1, 0x1000, 0x0800); else enemy_player_absent(1);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const uint32_t task = enemy_record(kSlot), part = enemy_part(kSlot, 0);
        const bool preferred_present = (preferred(task) == w_player1) ? c.p1 : c.p2;
        const bool other_present = (other(task) == w_player1) ? c.p1 : c.p2;
        const uint32_t aimed = preferred_present ? preferred(task) : other_present ? other(task) : 0;
        const auto aims = enemy_calls(p, kDirToObj);
        if (aimed == 0) {
            EXPECT_TRUE(aims.empty());
            for (uint32_t off : {32u, 33u, 34u}) EXPECT_EQ(r8(task + off), VXM_TEST_TURNING_SHOOTER_DIR) << off;
        } else {
            ASSERT_EQ(aims.size(), 1u) << c.p1 << c.p2;
            EXPECT_EQ(aims[0].a[0], aimed) << c.p1 << c.p2;
            const uint8_t facing = dir_to(part, aimed);
            for (uint32_t off : {32u, 33u, 34u}) EXPECT_EQ(r8(task + off), facing) << off;
        }
    }
}

TEST(TurningShooter, InitOwnCost) {
    // Nobody present: 344 cycles with target byte 0 (BEQ taken), 348 with it set (BEQ not taken and the EXG).
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, TURNING_SHOOTER_TEMPLATE),
              vxm_rig_r8(enemy_record(kSlot) + 5) ? 348u : 344u);
}

// ---- the update ----------------------------------------------------------------------

namespace {

constexpr uint32_t kAdvance = 0x053D2E, kPartsClear = 0x053BD2, kBeginKeep = 0x053C64, kTaskEnd = 0x048B0C;
constexpr uint32_t kBulletAlloc = 0x054E22;
constexpr uint32_t kBankEnd = ENEMY_SPRITE_BANK + 0x4000;

uint32_t task_of() { return enemy_record(kSlot); }
uint32_t part_of() { return enemy_part(kSlot, 0); }

// After the init (players absent, so the facing is the template's): the record at (x, y)
// with the velocity (vx, vy), the facing `facing`, the colour 0x34; the sprite tables on
// the image.
void flying(uint16_t x, uint16_t y, uint16_t vx = 0, uint16_t vy = 0, uint8_t facing = 10) {
    arrange();
    vxm_test_facings_for_turning_shooter_update(vxm_program_rom);
    vxm_test_second_attrs_for_turning_shooter_update(vxm_program_rom);
    vxm_test_second_codes_for_turning_shooter_update(vxm_program_rom);
    vxm_test_second_sizes_for_turning_shooter_update(vxm_program_rom);
    vxm_test_second_offsets_for_turning_shooter_update(vxm_program_rom);
    enemy_player_absent(0);
    enemy_player_absent(1);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    const uint32_t task = task_of(), part = part_of();
    vxm_rig_w16(part + 6, x);
    vxm_rig_w16(part + 8, y);
    vxm_rig_w16(task + 22, vx);
    vxm_rig_w16(task + 24, vy);
    vxm_rig_w8(task + 33, facing);
}
EnemyPass frame(uint16_t fc) {
    vxm_rig_w16(w_frame_count, fc);
    for (uint32_t i = 0; i < 64; ++i) vxm_rig_w8(ENEMY_SPRITE_BANK + i, 0xEE);
    return enemy_pass(kSlot);
}
bool ended(const EnemyPass& p) { return p.status == 0 && vxm_rig_r8(part_of()) == 1; }

}  // namespace

TEST(TurningShooter, MovesByWordsAndEndsOnceOutOfItsWindows) {
    struct Case {
        uint16_t x, y;       // before the move of (0x10, -0x10)
        bool ends;
    };
    // x stays in -0x400..0x4FFF; y + w_view_y (0x100) in -0xE00..0x49FF.
    const Case cases[] = {
        {0x4FEF, 0x2010, false}, {0x4FF0, 0x2010, true},  {0xFBF0, 0x2010, false}, {0xFBEF, 0x2010, true},
        {0x2000, 0x490F, false}, {0x2000, 0x4910, true},  {0xF000, 0x2010, true},  {0x2000, 0xF110, false},
        {0x2000, 0xF10F, true},  {0xFFF8, 0x0008, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y);
        flying(c.x, c.y, 0x0010, 0xFFF0);
        enemy_view(0x0100, 0);
        const EnemyPass p = frame(1);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(ended(p), c.ends);
        EXPECT_EQ(enemy_calls(p, kTaskEnd).size(), c.ends ? 1u : 0u);
        if (c.ends) {
            EXPECT_TRUE(p.sprites.empty());
            continue;
        }
        EXPECT_EQ(vxm_rig_r16(part_of() + 6), (uint16_t)(c.x + 0x10));
        EXPECT_EQ(vxm_rig_r16(part_of() + 8), (uint16_t)(c.y - 0x10));
        EXPECT_EQ(p.sprites.size(), 1u);
    }
}

TEST(TurningShooter, HitsFlashAndANegativeStrengthExplodesAtOnce) {
    struct Case {
        const char* what;
        uint8_t marks, colour;
        uint16_t strength;
        bool explodes;
        uint8_t colour_after;
    };
    const Case cases[] = {
        {"no hit", 0x00, 0x12, 5, false, 0x34},
        {"a hit", 0x10, 0x34, 5, false, 0x12},
        {"the next hit", 0x08, 0x12, 0, false, 0x34},
        {"a hit below 0", 0x14, 0x34, 0xFFFF, true, 0x34},
        {"a flashing one below 0", 0x10, 0x12, 0xFFF0, true, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flying(0x2000, 0x1000);
        const uint32_t part = part_of();
        vxm_rig_w8(part, 0xC0 | c.marks);
        vxm_rig_w8(part + 2, c.colour);
        vxm_rig_w16(part + 24, c.strength);
        enemy_watch(kBeginKeep, part, 14);   // the record as the explosion gets it
        const EnemyPass p = frame(16);   // a firing frame
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, kBulletAlloc).size(), c.explodes ? 0u : 1u);
        EXPECT_EQ(vxm_rig_r8(part + 1) >> 7, c.explodes ? 1u : 0u);
        if (!c.explodes) {
            EXPECT_EQ(vxm_rig_r8(part + 2), c.colour_after);
            EXPECT_EQ(vxm_rig_r8(part), 0xC0u);
            continue;
        }
        // The clear of the other parts, then the explosion's start, given the colour as it
        // was, the marks cleared, the countdown 0 and the drift speed 32; none of its own
        // sprites.
        EXPECT_EQ(enemy_calls(p, kPartsClear).size(), 1u);
        ASSERT_EQ(enemy_calls(p, kBeginKeep).size(), 1u);
        EXPECT_EQ(enemy_calls(p, kBeginKeep)[0].a[6], part);
        ASSERT_EQ(p.watched.size(), 14u);
        EXPECT_EQ(p.watched[0] >> 8, 0xC0u);
        EXPECT_EQ(p.watched[1] >> 8, c.colour_after);
        EXPECT_EQ(p.watched[8], 0u);
        EXPECT_EQ(p.watched[13] >> 8, 32u);
        for (const EnemySprite& s : p.sprites) EXPECT_NE(s.w[1], VXM_TEST_TURNING_SHOOTER_CODE);
        EXPECT_NE(p.status, 0u);
    }
}

TEST(TurningShooter, FiresEvery16FramesAlongItsFacingOutsideTheFirst32Pixels) {
    struct Case {
        uint16_t fc, x;
        bool fires;
    };
    const Case cases[] = {
        {16, 0x0800, true}, {16, 0x07FF, false}, {16, 0xFE00, true}, {8, 0x2000, false}, {32, 0x2000, true}, {17, 0x2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fc << " " << std::hex << c.x);
        flying(c.x, 0x1234, 0, 0, 10);
        const EnemyPass p = frame(c.fc);
        ASSERT_EQ(p.stop, 0);
        const auto shots = enemy_calls(p, kBulletAlloc);
        ASSERT_EQ(shots.size(), c.fires ? 1u : 0u);
        if (!c.fires) continue;
        EXPECT_EQ(shots[0].d[0], 0xFFFE0005u);
        EXPECT_EQ(shots[0].d[1], 10u);
        EXPECT_EQ(shots[0].d[2], (uint32_t)c.x << 16 | 0x1234);
        EXPECT_EQ(shots[0].d[3], 0u);
        EXPECT_EQ(shots[0].ret, 0x039FD6u);
    }
}

TEST(TurningShooter, TurnsOneStepOnEvenFramesTowardsTheChosenPlayer) {
    // Two places of player 1 seen from (0x2000, 0x2000): one in directions 1-30, one in
    // 34-62, as the direction finder gives them.
    struct Place {
        uint16_t x, y;
    };
    const Place around[8] = {{0x3000, 0x2000}, {0x3000, 0x3000}, {0x2000, 0x3000}, {0x1000, 0x3000},
                             {0x1000, 0x2000}, {0x1000, 0x1000}, {0x2000, 0x1000}, {0x3000, 0x1000}};
    Place low_at{}, high_at{};
    uint8_t low = 0xFF, high = 0xFF;
    for (const Place& a : around) {
        flying(0x2000, 0x2000);
        enemy_player(0, a.x, a.y);
        const uint8_t d = dir_to(part_of(), w_player1);
        if (d >= 1 && d <= 30 && low == 0xFF) { low = d; low_at = a; }
        if (d >= 34 && d <= 62 && high == 0xFF) { high = d; high_at = a; }
    }
    ASSERT_NE(low, 0xFF);
    ASSERT_NE(high, 0xFF);
    struct Case {
        const char* what;
        bool p1, p2;
        uint8_t target_byte;
        bool high_target;      // player 1 at the second position
        int facing;            // -1: relative to the target, by `d`
        int d;
        uint16_t fc;
        int expect;            // -1: unchanged
    };
    const Case cases[] = {
        {"facing it", true, false, 0, false, -1, 0, 2, -1},
        {"one short", true, false, 0, false, -1, 1, 2, +1},
        {"31 short", true, false, 0, false, -1, 31, 2, +1},
        {"exactly opposite", true, false, 0, false, -1, 32, 2, -2},
        {"one past", true, false, 0, false, -1, 63, 2, -2},
        {"63 to 0", true, false, 0, false, 63, 0, 2, 0},
        {"0 to 63", true, false, 0, true, 0, 0, 2, 63},
        {"odd frame", true, false, 0, false, -1, 1, 3, -1},
        {"nobody", false, false, 0, false, -1, 1, 2, -1},
        {"the other one when the preferred is absent", true, false, 1, false, -1, 1, 2, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t target = c.high_target ? high : low;
        const uint8_t facing = c.facing >= 0 ? (uint8_t)c.facing : (uint8_t)((target - c.d) & 63);
        flying(0x2000, 0x2000, 0, 0, facing);
        vxm_rig_w8(task_of() + 5, c.target_byte);
        if (c.p1) enemy_player(0, c.high_target ? high_at.x : low_at.x, c.high_target ? high_at.y : low_at.y);
        if (c.p2) enemy_player(1, 0x3000, 0x3000);
        const EnemyPass p = frame(c.fc);
        ASSERT_EQ(p.stop, 0);
        const uint8_t want = c.expect == -1   ? facing
                             : c.expect == +1 ? (uint8_t)((facing + 1) & 63)
                             : c.expect == -2 ? (uint8_t)((facing - 1) & 63)
                                              : (uint8_t)c.expect;
        EXPECT_EQ(vxm_rig_r8(task_of() + 33), want) << (int)facing << " to " << (int)target;
        EXPECT_EQ(enemy_calls(p, kDirToObj).size(), (c.p1 || c.p2) && c.fc % 2 == 0 ? 1u : 0u);
        if (c.fc % 2 == 0 && c.p1) {
            EXPECT_EQ(enemy_calls(p, kDirToObj)[0].a[0], w_player1);
            EXPECT_EQ(enemy_returns(p, kDirToObj), std::vector<uint32_t>{0x03A034});
        }
    }
}

TEST(TurningShooter, AShotLeavesAlongTheFacingHeldBeforeTheFramesTurn) {
    flying(0x2000, 0x2000);
    enemy_player(0, 0x3000, 0x3000);
    const uint8_t target = dir_to(part_of(), w_player1);
    flying(0x2000, 0x2000, 0, 0, (uint8_t)((target - 5) & 63));
    enemy_player(0, 0x3000, 0x3000);
    const EnemyPass p = frame(16);
    ASSERT_EQ(enemy_calls(p, kBulletAlloc).size(), 1u);
    EXPECT_EQ(enemy_calls(p, kBulletAlloc)[0].d[1], (uint32_t)((target - 5) & 63));
    EXPECT_EQ(vxm_rig_r8(task_of() + 33), (uint32_t)((target - 4) & 63));
}

TEST(TurningShooter, DrawsItsFacingsLookEveryFrameAndTheSecondSpriteOnEvenFrames) {
    flying(0x2000, 0x1000, 0, 0, 12);
    const uint32_t task = task_of(), part = part_of();
    // Odd frame: the record as the template left it, nothing else; bytes +10..+15 of the
    // entry unwritten. x (0x2000 + 0xFC00) >> 6 = 0x70, y (0x1000 + 0xFC00) >> 6 = 0x30.
    EnemyPass p = frame(1);
    ASSERT_EQ(p.sprites.size(), 1u);
    const uint16_t odd[8] = {0x3400, VXM_TEST_TURNING_SHOOTER_CODE, 0x70, 0x30, 0x0202, 0xEEEE, 0xEEEE, 0xEEEE};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(p.sprites[0].w[w], odd[w]) << w;
    EXPECT_EQ(vxm_rig_r16(task + 26), 0u);
    // Even frame, facing 12 (entry 6): attribute low byte 0x30 and code 0x7216 under the
    // kept colour 0x34, offsets (0xFC06, 0xFBFA): x 0x1C06 >> 6 = 0x70, y 0x0BFA >> 6 =
    // 0x2F. Then the phase 6: attribute 0x2630, code 0x731B, at (0x2000 + 0x01C6,
    // 0x1000 + 0xFE3A) = 0x87, 0x38, size 0x0104.
    p = frame(2);
    ASSERT_EQ(p.sprites.size(), 2u);
    const uint16_t main_sprite[8] = {0x3430, 0x7216, 0x70, 0x2F, 0x0202, 0xEEEE, 0xEEEE, 0xEEEE};
    const uint16_t second[8] = {0x2630, 0x731B, 0x87, 0x38, 0x0104, 0xEEEE, 0xEEEE, 0xEEEE};
    for (int w = 0; w < 8; ++w) {
        EXPECT_EQ(p.sprites[0].w[w], main_sprite[w]) << w;
        EXPECT_EQ(p.sprites[1].w[w], second[w]) << w;
    }
    EXPECT_EQ(vxm_rig_r32(part + 2), 0x34307216u);
    EXPECT_EQ(vxm_rig_r32(part + 12), 0xFC06FBFAu);
    EXPECT_EQ(vxm_rig_r16(task + 26), 6u);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 32);
    // The phase runs 4, 2, 0, 6 on the following even frames; odd frames leave it.
    const uint16_t codes[4] = {0x731A, 0x7319, 0x7318, 0x731B}, sizes[4] = {0x0103, 0x0102, 0x0101, 0x0104};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame((uint16_t)(3 + 2 * i)).sprites.size(), 1u);
        p = frame((uint16_t)(4 + 2 * i));
        ASSERT_EQ(p.sprites.size(), 2u);
        EXPECT_EQ(p.sprites[1].w[1], codes[i]) << i;
        EXPECT_EQ(p.sprites[1].w[4], sizes[i]) << i;
    }
    // Facing 13 shares entry 6.
    vxm_rig_w8(task + 33, 13);
    p = frame(20);
    ASSERT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(p.sprites[0].w[1], 0x7216u);
}

TEST(TurningShooter, FsDefeatExplodesItBeforeItMovesEvenOutsideItsWindows) {
    flying(0x6000, 0x1000, 0x0010, 0);
    vxm_rig_w16(w_large_obj_defeated, 1);
    enemy_watch(kBeginKeep, part_of(), 14);
    const EnemyPass p = frame(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_NE(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, kTaskEnd).empty());
    EXPECT_EQ(vxm_rig_r8(part_of() + 1) >> 7, 1u);
    ASSERT_EQ(p.watched.size(), 14u);
    EXPECT_EQ(p.watched[3], 0x6000u) << "not moved";
    EXPECT_EQ(p.watched[8], 0u);
    EXPECT_EQ(p.watched[13] >> 8, 32u);
    EXPECT_EQ(enemy_calls(p, kBeginKeep).size(), 1u);
    EXPECT_EQ(enemy_returns(p, kPartsClear), std::vector<uint32_t>{0x053C64});
}

TEST(TurningShooter, AnExplodingShooterOnlyReadsItsNextScriptEntry) {
    flying(0x2000, 0x1000, 0x0010, 0x0010);
    vxm_rig_w8(part_of() + 1, 0x80);
    vxm_rig_w16(w_large_obj_defeated, 1);
    const EnemyPass p = frame(16);
    ASSERT_EQ(p.stop, 0);
    const auto steps = enemy_calls(p, kAdvance);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].d[4] & 0xFF, 0x80u);
    EXPECT_EQ(steps[0].a[6], part_of());
    EXPECT_TRUE(enemy_calls(p, kBulletAlloc).empty());
    EXPECT_TRUE(enemy_calls(p, kBeginKeep).empty());
    EXPECT_TRUE(enemy_calls(p, kDirToObj).empty());
}

TEST(TurningShooter, AFullSpriteListTakesNothingAtTheSameCycles) {
    // An even frame: the main sprite in the last entry, then no room for the second; and
    // a list already full.
    const uint32_t at[3] = {ENEMY_SPRITE_BANK, kBankEnd - 16, kBankEnd};
    uint64_t cycles[3];
    for (int i = 0; i < 3; ++i) {
        flying(0x2000, 0x1000, 0, 0, 12);
        for (uint32_t b = 0; b < 32; ++b) vxm_rig_w8(kBankEnd - 16 + b, 0x55);
        vxm_rig_w16(w_frame_count, 2);
        cycles[i] = enemy_call_own_cycles(kUpdate, task_of(), part_of(), {}, at[i]);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), i == 0 ? at[0] + 32 : kBankEnd) << i;
        EXPECT_EQ(vxm_rig_r16(kBankEnd), 0x5555u) << i;   // nothing past the bank
        if (i == 1) { EXPECT_EQ(vxm_rig_r16(kBankEnd - 14), 0x7216u); }
        if (i == 2) { EXPECT_EQ(vxm_rig_r16(kBankEnd - 14), 0x5555u); }
    }
    EXPECT_EQ(cycles[1], cycles[0]);
    EXPECT_EQ(cycles[2], cycles[0]);
}

TEST(TurningShooter, UpdateOwnCost) {
    // An odd frame inside both windows, no hit, no shot: the checks 46, the move 56, the
    // windows 102, the hit test 22, the colour 16, the fire test 30, the parity 28, the
    // sprite 188, RTS 16.
    flying(0x2000, 0x1000);
    const EnemyPass p = frame(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, kUpdate, kUpdate, 0x03A0FA), 504u);
}
