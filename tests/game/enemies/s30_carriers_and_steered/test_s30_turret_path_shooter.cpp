// Group 7's path-following shooter with its turret and shadow: the init, the body's
// volleys, the turret's bursts, the side sprites, hits and the kill, through the generic
// object task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s30_pass_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

using s30_checks::own_cycles;
using s30_checks::words;
using s30_checks::calls_from;

constexpr int SLOT = 16;
constexpr uint32_t KIND = 0x62;
constexpr uint32_t INIT = 0x0230F8, UPDATE = 0x023172, TEMPLATE = 0x023136, END = 0x0233C8;
constexpr uint32_t SETUP = 0x059F28, PATH = 0x059D3E, SCRIPT = 0x059DEA, WINDOW = 0x05A322, AWARD = 0x044010,
                   CHAIN = 0x0440D2, FRAGMENTS = 0x04E016, STAGING_B = 0x05A9EE, SHADOW = 0x05A090,
                   DIR256 = 0x059C66, FINE = 0x050F94, HOME = 0x059BE8, WINX = 0x05A2BA, FIRE = 0x050DDC,
                   TASK_END = 0x048B0C;
constexpr uint16_t BODY_CODE = 0x4321;
constexpr uint16_t X = 0x3000, Y = 0x2000;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

struct Start {
    uint16_t hp = 20;
    uint8_t pause = 10, long_pause = 20, turret_delay = 6;   // template bytes
    uint16_t half = 2;                                         // w_level_half
    uint16_t x = X, y = Y;
    uint32_t count_word = 2;
    bool player = true;
};

void setup(const Start& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_difficulty(0, s.half, 0);
    vxm_rig_w16(w_fx_budget, 100);
    enemy_muzzles(SECTOR_MUZZLES);
    enemy_template(TEMPLATE,
                   {{0xA1004000, BODY_CODE, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400, (uint32_t)s.hp << 16,
                     (uint32_t)s.pause << 24 | (uint32_t)s.long_pause << 16},
                    {0x00004100, 0x1111, 0x0101, 0xFE00FE00, 0, 0, 0, (uint32_t)s.turret_delay << 24 | 0x00010000},
                    {0x00003F00, 0x2222, 0x0202, 0xFC00FC00}},
                   {});
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(0, 3, (uint32_t)s.x << 16 | (uint16_t)(s.y + 0xA00), {0x40, 0x00});
    if (s.player) enemy_player(0, s.x, s.y);
    enemy_task({SLOT, KIND, 0x00, 3});
}

EnemyPass start(const Start& s) {
    setup(s);
    return enemy_pass(SLOT);
}

}  // namespace

// Init, half level 2: the turret faces 32, the three delays less 2 (the turret's 6 -> 4,
// the pause 10 -> 8, the long pause 20 -> 18; 1 - 2 wraps to 0xFF), the guns' countdown
// and interval 0x2828, +22 = +24 = 0, +26 = 3; the path places all three parts; the
// template's call returns to 0x023104; 188 own cycles (LEA 12, JSR 20, MOVE.B # 16,
// MOVE.W abs 16, 3 x SUB.B 16, MOVE.W # 16, 2 x CLR.W 16, MOVE.W # 16, JMP 12).
TEST(PathShooter, Init) {
    struct Case {
        uint8_t pause, turret;
        uint8_t want_pause, want_turret;
    } const cases[] = {{10, 6, 8, 4}, {1, 2, 0xFF, 0}};
    for (const Case& c : cases) {
        EnemyPass p = start({.pause = c.pause, .turret_delay = c.turret});
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 32u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 28), c.want_turret);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.want_pause);
        EXPECT_EQ(vxm_rig_r8(part() + 29), 18u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0x2828u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 3u);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), (uint32_t)X << 16 | Y) << n;
        EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x023104});
        EXPECT_EQ(enemy_calls(p, PATH).size(), 1u);
        EXPECT_EQ(own_cycles(p, INIT), 188u);
    }
}

// The body's guns, pause 8: volleys on 48, 88 and 128, the next 18 + 40 later on 186;
// each four fine type-0x21 shots, speed offset -8, no parent, the aim (0: the player
// stands on the body) + 10, - 10 from (x - 0x4C0, y + 0x4C0), then from (x - 0x4C0,
// y - 0x4C0). Without a player none are fired but the volleys count all the same.
TEST(PathShooter, BodyVolleys) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        start({.player = player});
        std::vector<uint32_t> volleys, aims;
        for (uint32_t n = 1; n <= 190; ++n) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT) << n;
            if (!enemy_calls(p, DIR256).empty()) aims.push_back(n);
            const std::vector<VxmRigCall> fine = enemy_calls(p, FINE);
            if (fine.empty()) continue;
            volleys.push_back(n);
            ASSERT_EQ(fine.size(), 4u);
            const uint32_t from[4] = {0x2B4024C0, 0x2B4024C0, 0x2B401B40, 0x2B401B40};
            const uint8_t dirs[4] = {10, 246, 10, 246};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(fine[i].d[0], 0xFFF80021u);
                EXPECT_EQ(fine[i].d[1] & 0xFF, dirs[i]);
                EXPECT_EQ(fine[i].d[2], from[i]);
                EXPECT_EQ(fine[i].d[3], 0u);
            }
            EXPECT_EQ(enemy_returns(p, FINE), (std::vector<uint32_t>{0x023248, 0x023252, 0x023266, 0x023270}));
        }
        EXPECT_EQ(aims, (std::vector<uint32_t>{48, 88, 128, 186}));
        EXPECT_EQ(volleys, player ? aims : std::vector<uint32_t>{});
        EXPECT_EQ(vxm_rig_r16(task() + 26), 2u);
    }
}

// The second gun point below y 0x4C0: x - 0x4C1 (the borrow of y reaches x).
TEST(PathShooter, LowGunPointBorrowsFromX) {
    start({.y = 0x0400});
    for (uint32_t n = 1; n < 48; ++n) enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> fine = enemy_calls(p, FINE);
    ASSERT_EQ(fine.size(), 4u);
    EXPECT_EQ(fine[0].d[2], 0x2B4008C0u);
    EXPECT_EQ(fine[2].d[2], 0x2B3FFF40u);
}

// The turret at x + 0x100, wait 4: aims on 5-12, bursts on 12-24, 48-60, 84-96 and
// 120-132, each four type-0x24 shots at speed offset 4, no parent, one on each frame
// with w_frame_count & 3 = 0, along (+27 + 2) & 0x3C from the muzzle of that sector;
// 16 frames' wait between; after the fourth burst it aims only.
TEST(PathShooter, TurretBursts) {
    start({});
    std::vector<uint32_t> shots, homes;
    for (uint32_t n = 1; n <= 200; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), (uint32_t)(X + 0x100) << 16 | Y) << n;
        if (!enemy_calls(p, HOME).empty()) homes.push_back(n);
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        if (fire.empty()) continue;
        ASSERT_EQ(fire.size(), 1u);
        shots.push_back(n);
        const uint32_t sector = (vxm_rig_r8(part(1) + 27) + 2) & 0x3C;
        EXPECT_EQ(fire[0].d[0], 0x00040024u);
        EXPECT_EQ(fire[0].d[1] & 0xFF, sector);
        EXPECT_EQ(fire[0].d[2], ((uint32_t)(X + 0x100) << 16 | Y) + enemy_muzzle(sector / 4));
        EXPECT_EQ(fire[0].d[3], 0u);
        EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x02338A});
    }
    std::vector<uint32_t> want;
    for (uint32_t b : {12u, 48u, 84u, 120u})
        for (uint32_t k = 0; k < 4; ++k) want.push_back(b + 4 * k);
    EXPECT_EQ(shots, want);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 4u);
    // Aiming: 5-12, 41-48, 77-84, 113-120, then every frame from 149 on.
    std::vector<uint32_t> want_homes;
    for (uint32_t b : {5u, 41u, 77u, 113u})
        for (uint32_t k = 0; k < 8; ++k) want_homes.push_back(b + k);
    for (uint32_t n = 149; n <= 200; ++n) want_homes.push_back(n);
    EXPECT_EQ(homes, want_homes);
}

// Directions 62 and 63 count as sector 0: the turret's code 0x81CD and the shot's
// direction 0. Outside the x window (the turret at x 0x5100) the shots are skipped but
// counted.
TEST(PathShooter, TurretSectorAndWindow) {
    for (uint8_t dir : {62, 63}) {
        start({});
        for (uint32_t n = 1; n <= 15; ++n) enemy_pass(SLOT);
        vxm_rig_w8(part(1) + 27, dir);
        EnemyPass p = enemy_pass(SLOT);   // update 16: firing, no turn
        ASSERT_EQ(enemy_calls(p, FIRE).size(), 1u);
        EXPECT_EQ(enemy_calls(p, FIRE)[0].d[1] & 0xFF, 0u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x81CDu);
    }
    start({.x = 0x5000});
    size_t fired = 0, tests = 0;
    for (uint32_t n = 1; n <= 30; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        fired += enemy_calls(p, FIRE).size();
        tests += enemy_calls(p, WINX).size();
    }
    EXPECT_EQ(fired, 0u);
    EXPECT_EQ(tests, 4u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
}

// Drawing on update 2 (even: side frame 1): the body, the side sprites 0x691D + 1 at
// x - 0x600, y - / + 0x200, the turret with its sector's code; the shadow of part 2 on
// odd frames. Update 1 is 732 own cycles.
TEST(PathShooter, SpritesAndShadow) {
    start({});
    EnemyPass p1 = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(p1, UPDATE), 732u);
    ASSERT_EQ(enemy_calls(p1, SHADOW).size(), 1u);
    EXPECT_EQ(enemy_calls(p1, SHADOW)[0].a[6], part(2));
    EXPECT_EQ(p1.staging_a.size(), 1u);
    EXPECT_EQ(enemy_returns(p1, STAGING_B), (std::vector<uint32_t>{0x02320C, 0x0232A0, 0x0232D2, 0x0233BE}));
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(p.staging_a.empty());
    ASSERT_EQ(p.staging_b.size(), 4u);
    const uint8_t sector = (uint8_t)((vxm_rig_r8(part(1) + 27) + 2) & 0x3C);
    const std::vector<std::vector<uint16_t>> want = {
        {0x8000, 0x2E00, BODY_CODE, X, Y, 0x0202, 0xFC00, 0xFC00},
        {0x8000, 0x3230, 0x691E, X - 0x600, Y - 0x200, 0x0101, 0xFE00, 0xFE00},
        {0x8000, 0x3230, 0x691E, X - 0x600, Y + 0x200, 0x0101, 0xFE00, 0xFE00},
        {0x8000, 0x2E00, (uint16_t)(0x81CD + sector), X + 0x100, Y, 0x0101, 0xFE00, 0xFE00},
    };
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(words(p.staging_b[i]), want[i]) << i;
    for (uint16_t code : {0x691Fu, 0x6920u, 0x691Du}) {
        enemy_pass(SLOT);
        EXPECT_EQ(enemy_pass(SLOT).staging_b[1].w[2], code);
    }
}

// Hits colour parts 0 and 1: 0x12 on hit frames, 0x2E after; part 2 never. hp 0
// survives. The destroying frame: the chain award 0x66, five fragments of type 0 and
// five of type 1, byte +1 = 0xC5; no shot, sprite or shadow.
TEST(PathShooter, HitsAndKill) {
    start({.hp = 1});
    enemy_pass(SLOT);   // the colours set once (the template's are 0x40 and 0x41)
    enemy_hit(part(), 0x08, 1);
    EnemyPass h = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r8(part(2) + 2), 0x3Fu);
    EXPECT_EQ(enemy_calls(h, AWARD)[0].d[1] & 0xFF, 0x08u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Eu);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x2Eu);
    vxm_rig_w32(w_pending1, 0);
    enemy_hit(part(), 0x10, 1);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    EXPECT_LT(enemy_call_index(k, AWARD), enemy_call_index(k, CHAIN));
    EXPECT_EQ(enemy_calls(k, CHAIN)[0].d[0], 0x66u);
    const std::vector<VxmRigCall> frag = enemy_calls(k, FRAGMENTS);
    ASSERT_EQ(frag.size(), 2u);
    EXPECT_EQ(frag[0].d[0], 0x00040000u);
    EXPECT_EQ(frag[1].d[0], 0x00040001u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 10u);
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xC5u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_TRUE(enemy_calls(k, FIRE).empty());
    EXPECT_TRUE(enemy_calls(k, FINE).empty());
    EXPECT_EQ(calls_from(k, STAGING_B, UPDATE, END), 0u);
    EXPECT_TRUE(enemy_calls(k, SHADOW).empty());
}

// Outside the ground window: the object ends, unpaid.
TEST(PathShooter, OutsideTheWindowEnds) {
    start({});
    vxm_rig_w16(part() + 6, 0x6000);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, AWARD).empty());
    EXPECT_TRUE(enemy_calls(p, STAGING_B).empty());
}

TEST(PathShooter, EntriesAreTranslated) {
    enemy_begin();
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
}
