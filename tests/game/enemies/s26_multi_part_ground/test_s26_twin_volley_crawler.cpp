// The seven-part ground enemy with two volley turrets through the generic object task:
// its init by stage and part-count guard, the turrets' volleys, the stage-3 emergence,
// colours and blinking, the tread, the kill with its spawns and explosions, the
// explosion frames, the leave rule, a full sprite list and the pinned layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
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
constexpr uint32_t KIND = 0x70;
constexpr uint32_t INIT = 0x019FA8, UPDATE = 0x01A054, EXPLODE_LOOP = 0x01A05C, START_LOOP = 0x01A16A;
constexpr uint32_t TURRET = 0x01A2FA, SHOT_TAIL = 0x01A400, RING = 0x01A422;
constexpr uint32_t TPL = 0x01A468, EXPLOSIONS = 0x01A196, RING_OFFSETS = 0x01A448;
constexpr uint32_t MUZZLES_EVEN = 0x028058, MUZZLES_ODD = 0x028098;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW = 0x05A322;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C, REMAINS = 0x04DCDA;
constexpr uint32_t FRAGMENTS = 0x01664E, EXPLODE_BEGIN = 0x053C64, EXPLODE_STEP = 0x053D28;
constexpr uint32_t SPRITE_OBJ = 0x05A7B0, FIRE = 0x050DCE, HOME = 0x059BE8, VIEW = 0x05A2AC;
constexpr uint32_t RANDOM = 0x057FA2;
constexpr uint32_t TURN_COUNTERS = 0x01639A, SPAWN_STEP = 0x014E2C, TURN_OFFSETS = 0x0163F0;
constexpr uint8_t JITTER = 3;   // every byte of the 64-entry random table

// The body stands at (X, Y): the path start's y - 0xA00 and the init's x + 0x200.
constexpr uint16_t X = 0x3000, Y = 0x2000;
const std::vector<uint8_t> kStandArmed = {0x82, 0x00, 0x40, 0x00};
const std::vector<uint8_t> kStandUnarmed = {0x82, 0x01, 0x40, 0x00};

struct Crawler {
    uint16_t hp = 0x0400;
    uint8_t wait = 0x7F, pause = 4, shots_left = 6, shots = 6;   // both turrets
    std::vector<uint8_t> script = kStandArmed;
    uint16_t stage = 0;
    uint32_t count_word = 6;
    uint16_t x = X;
};

uint32_t ring_offset(uint32_t i) { return (0x0100u * (i + 1)) << 16 | (0x0040u * (i + 1)); }
uint16_t explosion_w0(uint32_t i) { return (uint16_t)(0x0002 + i); }
uint16_t explosion_w2(uint32_t i) { return (uint16_t)(0x2000 + i); }
uint32_t explosion_offset(uint32_t i) { return (0x0010u * (i + 1)) << 16 | (0x0008u * (i + 1)); }

// Everything a start needs, up to the task's first pass.
void prepare(const Crawler& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_stage, s.stage);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, JITTER);
    const uint32_t turret_last = (uint32_t)s.wait << 24 | (uint32_t)s.pause << 16 | (uint32_t)s.shots_left << 8 | s.shots;
    std::vector<EnemyPartEntry> parts = {
        {0x80002C20, 0x1234, 0x0303, 0, 0xFC000400, 0xFC000400, (uint32_t)s.hp << 16, 0},
        {0x80002C20, 0x6719, 0x0202, 0, 0xFC000400, 0xFC000400, 0, 0},
        {0x80002C20, 0x1300, 0x0202, 0, 0xFC000400, 0xFC000400, 0, 0},
        {0x80002C20, 0x1400, 0x0202, 0, 0xFC000400, 0xFC000400, 0, 0},
        {0x80002C20, 0x1500, 0x0202, 0, 0xFC000400, 0xFC000400, 0, 0},
        {0x80002C20, 0x828D, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400, 0, turret_last},
        {0x80002C20, 0x828D, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400, 0, turret_last},
    };
    enemy_template(TPL, parts);
    for (uint32_t i = 0; i < 7; ++i) {
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i, explosion_w0(i));
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i + 2, explosion_w2(i));
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i + 4, explosion_offset(i) >> 16);
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i + 6, explosion_offset(i) & 0xFFFF);
    }
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_rom_poke16(RING_OFFSETS + 4 * i, ring_offset(i) >> 16);
        vxm_test_rom_poke16(RING_OFFSETS + 4 * i + 2, ring_offset(i) & 0xFFFF);
    }
    enemy_muzzles(MUZZLES_EVEN, 16, 0);
    enemy_muzzles(MUZZLES_ODD, 16, 16);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(s.stage, 1, (uint32_t)(s.x - 0x200) << 16 | (uint16_t)(Y + 0xA00), s.script);
    enemy_player(0, 0x2000, 0x2000);
    enemy_task({SLOT, KIND, 0x00, 1});
}

// Starts the crawler in SLOT and runs its first pass (the init).
EnemyPass start(const Crawler& s = Crawler{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t muzzle(uint32_t table_first, uint32_t sector) {
    const uint32_t n = sector / 4 + table_first;
    return (uint32_t)(uint16_t)enemy_muzzle_dx(n) << 16 | (uint16_t)enemy_muzzle_dy(n);
}
void clear_bullets() {
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i, 0);
}

}  // namespace

// The init by stage: the turrets idle at heading 0x20 with their volley counts, the
// tread's timer word, the task's words, the body placed 0x200 right of its path start,
// and on stage 3 the buried body (box top 0xF780, unarmed) with the turrets' first waits.
TEST(TwinVolleyCrawler, InitByStage) {
    struct Case {
        uint16_t stage;
        uint16_t volleys5, volleys6;
        uint8_t wait5, wait6;
        uint16_t box_top, emerging, delay;
        bool armed;
    } const cases[] = {
        {0, 2, 2, 0x7F, 0x7F, 0xFC00, 0, 0, true},
        {1, 2, 2, 0x7F, 0x7F, 0xFC00, 0, 0, true},
        {3, 3, 4, 107, 32, 0xF780, 1, 12, false},
        {5, 4, 4, 0x7F, 0x7F, 0xFC00, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Crawler s;
        s.stage = c.stage;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), (uint32_t)X << 16 | Y);
        EXPECT_EQ(vxm_rig_r16(part(1) + 16), 0x0505u);
        EXPECT_EQ(vxm_rig_r16(part(5) + 16), c.volleys5);
        EXPECT_EQ(vxm_rig_r16(part(6) + 16), c.volleys6);
        EXPECT_EQ(vxm_rig_r8(part(5) + 28), c.wait5);
        EXPECT_EQ(vxm_rig_r8(part(6) + 28), c.wait6);
        for (int t : {5, 6}) {
            EXPECT_EQ(vxm_rig_r16(part(t) + 26), 0xFF20u);
            EXPECT_EQ(vxm_rig_r16(part(t) + 18), 0u);
        }
        EXPECT_EQ(vxm_rig_r16(part(0) + 20), c.box_top);
        EXPECT_EQ(vxm_rig_r16(task() + 42), c.emerging);
        if (c.stage == 3) {
            EXPECT_EQ(vxm_rig_r16(task() + 50), c.delay);
        }
        EXPECT_EQ((vxm_rig_r8(part(0)) & 0x20) != 0, c.armed);
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0u);
        for (uint32_t off : {22u, 24u, 28u, 32u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
        EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 7 * 28);   // the spawn list behind the seven long entries
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x019FB6});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x019FFE});
        EXPECT_TRUE(p.sprites.empty());   // the init returns without an update
    }
}

// A volley of six with bullet set A: the wait 2 runs out on update 3, one type-27 shot a
// frame on updates 3-8 with the speed offsets -2, 0, 1, 3, 4, 6, the muzzles of the odd
// table first, the direction the turret's heading plus the jitter less 1; update 9 ends
// the volley and flips status bit 1 of both turrets. Set B fires pairs 8 of 256 steps
// either side of 4 x the direction.
TEST(TwinVolleyCrawler, VolleyShots) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        Crawler s;
        s.wait = 2;
        start(s);
        enemy_bullet_set(set);
        // Only part 5 fires: part 6 waits long.
        vxm_rig_w8(part(6) + 28, 0x7F);
        const int offsets[6] = {-2, 0, 1, 3, 4, 6};
        const uint8_t status6 = (uint8_t)vxm_rig_r8(part(6));
        for (int u = 1; u <= 9; ++u) {
            SCOPED_TRACE(u);
            clear_bullets();
            const uint8_t status5 = (uint8_t)vxm_rig_r8(part(5));
            vxm_rig_trace_jumps(true);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            // Each shot runs on into the entry at its speed offset.
            EXPECT_EQ(vxm_rig_jumps_to(SHOT_TAIL), (u < 3 || u == 9) ? 0 : 1);
            EXPECT_EQ(vxm_rig_entry_calls(SHOT_TAIL), 0);
            std::vector<EnemyBullet> b = enemy_bullets();
            const uint8_t dir = (uint8_t)vxm_rig_r8(part(5) + 27);
            if (u < 3 || u == 9) {
                EXPECT_TRUE(b.empty());
            } else {
                const uint32_t sector = dir & 0x3C;
                const uint32_t first = ((6 - (u - 2)) & 1) ? 16 : 0;   // shots left after the step
                const uint32_t pos = vxm_rig_r32(part(5) + 6) + muzzle(first, sector);
                ASSERT_EQ(b.size(), set ? 2u : 1u);
                for (const EnemyBullet& e : b) {
                    EXPECT_EQ(e.type, 27u);
                    EXPECT_EQ(e.speed_offset, offsets[u - 3]);
                    EXPECT_EQ(e.position, pos);
                }
                const uint8_t d = (uint8_t)(dir + JITTER - 1);
                if (set == 0) {
                    EXPECT_EQ(b[0].dir, d);
                } else {
                    const uint8_t base = (uint8_t)((4 * d) & 0xFC);
                    std::vector<uint8_t> dirs = {b[0].dir, b[1].dir};
                    std::sort(dirs.begin(), dirs.end());
                    std::vector<uint8_t> want = {(uint8_t)(base - 8), (uint8_t)(base + 8)};
                    std::sort(want.begin(), want.end());
                    EXPECT_EQ(dirs, want);
                }
            }
            if (u == 9) {
                EXPECT_EQ(vxm_rig_r8(part(5) + 16), 1u);
                EXPECT_EQ(vxm_rig_r8(part(5) + 28), 4u);   // the pause
                EXPECT_EQ(vxm_rig_r8(part(5) + 30), 6u);
                EXPECT_EQ(vxm_rig_r8(part(5) + 26), 0xFFu);
                EXPECT_EQ(vxm_rig_r8(part(5)), (uint32_t)(status5 ^ 2));
                EXPECT_EQ(vxm_rig_r8(part(6)), (uint32_t)(status6 ^ 2));
            } else {
                EXPECT_EQ(vxm_rig_r8(part(5)), status5);
            }
        }
    }
}

// Two volleys allowed: after them the turret only turns. A hold loses the rest of a
// volley's shots, not its count; a turret right of x 0x5000 or an unarmed body stops the
// timers.
TEST(TwinVolleyCrawler, VolleyLimitsAndStops) {
    {
        Crawler s;
        s.wait = 0;
        s.pause = 1;
        s.shots_left = s.shots = 2;
        start(s);
        vxm_rig_w8(part(6) + 28, 0x7F);
        int shots = 0;
        for (int u = 0; u < 40; ++u) {
            clear_bullets();
            enemy_pass(SLOT);
            shots += (int)enemy_bullets().size();
        }
        EXPECT_EQ(shots, 4);
        EXPECT_EQ(vxm_rig_r16(part(5) + 16), 0x0202u);
    }
    {
        Crawler s;
        s.wait = 0;
        start(s);
        vxm_rig_w8(part(6) + 28, 0x7F);
        enemy_pass(SLOT);   // update 1: the volley's first frame and shot
        vxm_rig_w16(w_bullet_hold, 1);
        clear_bullets();
        enemy_pass(SLOT);
        EXPECT_TRUE(enemy_bullets().empty());
        EXPECT_EQ(vxm_rig_r16(part(5) + 18), 1u);
        vxm_rig_w16(w_bullet_hold, 0);
        for (int u = 0; u < 5; ++u) {
            clear_bullets();
            enemy_pass(SLOT);
            EXPECT_TRUE(enemy_bullets().empty()) << u;
        }
        EXPECT_EQ(vxm_rig_r8(part(5) + 16), 1u);   // the volley counted
        EXPECT_EQ(vxm_rig_r16(part(5) + 18), 0u);
    }
    for (int stop = 0; stop < 2; ++stop) {
        SCOPED_TRACE(stop);
        Crawler s;
        s.wait = 2;
        if (stop == 0) s.script = kStandUnarmed;
        start(s);
        if (stop == 1) {
            for (int t : {5, 6}) vxm_rig_w16(part(t) + 12, 0x2C00);   // shifted x 0x3000 + 0x2C00 - 0xFC00 = 0x6000
        }
        for (int u = 0; u < 6; ++u) {
            clear_bullets();
            enemy_pass(SLOT);
            EXPECT_TRUE(enemy_bullets().empty());
        }
        for (int t : {5, 6}) {
            EXPECT_EQ(vxm_rig_r8(part(t) + 28), 2u);
            EXPECT_EQ(vxm_rig_r8(part(t) + 30), 6u);
        }
    }
}

// Stage 3: the box top stays 0xF780 and the body unarmed through update 12; update 13
// arms it at -2089; it climbs by 87 a frame and the emergence ends on update 74 at 3218.
TEST(TwinVolleyCrawler, StageThreeEmergence) {
    Crawler s;
    s.stage = 3;
    start(s);
    for (int u = 1; u <= 75; ++u) {
        SCOPED_TRACE(u);
        enemy_pass(SLOT);
        const int16_t top = (int16_t)vxm_rig_r16(part(0) + 20);
        const bool armed = (vxm_rig_r8(part(0)) & 0x20) != 0;
        if (u <= 12) {
            EXPECT_EQ(top, (int16_t)0xF780);
            EXPECT_FALSE(armed);
        } else if (u == 13) {
            EXPECT_EQ(top, -2089);
            EXPECT_TRUE(armed);
        } else if (u == 74) {
            EXPECT_EQ(top, 3218);
            EXPECT_EQ(vxm_rig_r16(task() + 42), 0u);
        } else if (u == 75) {
            EXPECT_EQ(top, 3218);
        }
        if (u < 74) {
            EXPECT_EQ(vxm_rig_r16(task() + 42), 1u);
        }
    }
}

// The palette of all seven parts: hit frames alternate 0x2C and 0x12 (0 counting as
// 0x2C), quiet frames 0x2C; below 480 hit points, 0 on frames with (frame AND 14) = 0,
// hit frames too; 0 hit points live.
TEST(TwinVolleyCrawler, Palettes) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint16_t hp;          // after the hit pass
        uint16_t frame;
        uint8_t colour;
    } const cases[] = {
        {0x2C, 0x10, 0x0400, 2, 0x12}, {0x12, 0x08, 0x0400, 2, 0x2C}, {0x00, 0x10, 0x0400, 2, 0x12},
        {0x2C, 0x00, 0x0400, 0, 0x2C}, {0x2C, 0x00, 479, 0, 0x00},    {0x2C, 0x00, 479, 1, 0x00},
        {0x2C, 0x00, 479, 2, 0x2C},    {0x2C, 0x00, 479, 16, 0x00},   {0x2C, 0x00, 480, 0, 0x2C},
        {0x2C, 0x10, 479, 0, 0x00},    {0x2C, 0x10, 0, 2, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.old_colour << " " << c.bits << " " << c.hp << " " << c.frame);
        start();
        vxm_rig_w8(part(0) + 2, c.old_colour);
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        for (int n = 0; n < 7; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.colour) << n;
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
    }
}

// The kill on stage 0: the chain award with D0 = 0x57, eight bonus items around the body
// from the last offset to the first, two pool-6836 objects of kind 2 at (x - 0x400,
// y -/+ 0x480), two fragments at y + 0x400 and y - 0x400, and the seven explosions from
// the table with +18 = 0x0A04. Stage 3 lowers the attribute bytes first; stage 1 scatters
// no bonus.
TEST(TwinVolleyCrawler, Destruction) {
    for (uint16_t stage : {0, 1, 3}) {
        SCOPED_TRACE(stage);
        Crawler s;
        s.stage = stage;
        start(s);
        if (stage == 3) for (int u = 0; u < 13; ++u) enemy_pass(SLOT);
        const uint32_t pos = vxm_rig_r32(part(0) + 6);
        uint8_t attr_low[7];
        for (int n = 0; n < 7; ++n) attr_low[n] = (uint8_t)vxm_rig_r8(part(n) + 3);
        enemy_hit(part(0), 0x10, 0x0401);
        enemy_watch(FRAGMENTS, part(0) + 6, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0] & 0xFF, 0x57u);
        EXPECT_EQ(chain[0].ret, 0x01A0EEu);
        std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
        if (stage == 0) {
            ASSERT_EQ(bonus.size(), 8u);
            EXPECT_EQ(enemy_returns(p, RING), std::vector<uint32_t>{0x01A0FA});
            std::vector<EnemyItem> items = enemy_bonus_items();
            ASSERT_EQ(items.size(), 8u);
            for (uint32_t i = 0; i < 8; ++i) {
                const uint32_t at = pos + ring_offset(7 - i);   // entry 7 first
                EXPECT_EQ(bonus[i].d[0] & 0x7FFF, 2u) << i;
                EXPECT_EQ(bonus[i].ret, 0x01A43Cu);
                bool found = false;
                for (const EnemyItem& it : items) found |= it.x == (at >> 16) && it.y == (at & 0xFFFF);
                EXPECT_TRUE(found) << i;
            }
        } else {
            EXPECT_TRUE(bonus.empty());
        }
        std::vector<VxmRigCall> remains = enemy_calls(p, REMAINS);
        ASSERT_EQ(remains.size(), 2u);
        EXPECT_EQ(enemy_returns(p, REMAINS), (std::vector<uint32_t>{0x01A10E, 0x01A11A}));
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), (std::vector<uint32_t>{0x01A132, 0x01A13E}));
        for (const VxmRigCall& c : remains) EXPECT_EQ(c.d[0] & 0xFF, 2u);
        std::vector<EnemyCell> rem = enemy_cells(w_remains_pool, 36);
        ASSERT_EQ(rem.size(), 2u);
        ASSERT_EQ(p.watched.size(), 4u);   // the body's x and y at each fragment set
        const uint16_t x = (uint16_t)(pos >> 16), y = (uint16_t)pos;
        EXPECT_EQ(rem[0].x, (uint16_t)(x - 0x400));
        EXPECT_EQ(rem[0].y, (uint16_t)(y - 0x480));
        EXPECT_EQ(rem[1].x, (uint16_t)(x - 0x400));
        EXPECT_EQ(rem[1].y, (uint16_t)(y + 0x480));
        EXPECT_EQ(p.watched, (std::vector<uint16_t>{x, (uint16_t)(y + 0x400), x, (uint16_t)(y - 0x400)}));
        EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 7u);
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(vxm_rig_r8(part(n) + 1) & 0x80, 0x80u);
            EXPECT_EQ(vxm_rig_r16(part(n) + 16), explosion_w0(n) - 1u);   // the explosion start counts its delay once
            EXPECT_EQ(vxm_rig_r16(part(n) + 18), 0x0A04u);
            EXPECT_EQ(vxm_rig_r16(part(n) + 26), explosion_w2(n));
            EXPECT_EQ(vxm_rig_r32(part(n) + 6), pos + explosion_offset(n));
            EXPECT_EQ(vxm_rig_r8(part(n) + 3), (uint32_t)(uint8_t)(attr_low[n] - (stage == 3 ? 16 : 0)));
        }
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>(7, 0x01A18C));
        EXPECT_EQ(enemy_check_points_in(p, START_LOOP, START_LOOP + 0x2C), std::vector<uint32_t>(6, 0x01A190));
        EXPECT_TRUE(enemy_calls(p, SPRITE_OBJ).empty());
    }
}

// The explosion frames step each part with D4 = its byte +1 and stop at the step that
// ends the task.
TEST(TwinVolleyCrawler, ExplosionFramesStopAtTheEnd) {
    start();
    enemy_hit(part(0), 0x10, 0x0401);
    enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    std::vector<VxmRigCall> steps = enemy_calls(p, EXPLODE_STEP);
    ASSERT_EQ(steps.size(), 7u);
    for (uint32_t n = 0; n < 7; ++n) {
        EXPECT_EQ(steps[n].a[6], part(n));
        EXPECT_EQ(steps[n].ret, 0x01A066u);
    }
    EXPECT_EQ(enemy_check_points_in(p, EXPLODE_LOOP, EXPLODE_LOOP + 0x18), std::vector<uint32_t>(6, 0x01A06E));
    EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
    // A step that ends the task (status word 0 afterwards) is the loop's last: here the
    // status is 0 before the loop runs, as it is after such a step.
    const uint32_t status = vxm_rig_r16(task());
    for (uint32_t st : {status, 0u}) {
        SCOPED_TRACE(st);
        vxm_rig_w16(task(), st);
        CPU.a[5] = task();
        CPU.a[6] = part(0);
        CPU.d[7] = 6;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(EXPLODE_LOOP), 0);
        size_t steps = 0;
        for (const VxmRigCall& c : vxm_rig_entry_log()) steps += c.address == EXPLODE_STEP;
        vxm_rig_trace_entries(false);
        EXPECT_EQ(steps, st ? 7u : 1u);
    }
}

// Outside the ground window before entering it the crawler lives on; after entering,
// its first frame outside ends it without points.
TEST(TwinVolleyCrawler, LeaveRule) {
    Crawler s;
    s.x = 0x7000;
    start(s);
    for (int u = 0; u < 3; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    }
    start();
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part(0) + 6, 0x7000);
    enemy_hit(part(0), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    for (int n = 0; n < 7; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(enemy_pending(0), 0u);
}

// The tread: forward 0x6719, 0x6720, 0x6727 with heading bit 5 set, 0x6719 for 5 timer
// steps and the others for 4; backward without bit 5; still while standing.
TEST(TwinVolleyCrawler, TreadFrames) {
    struct Case {
        uint8_t dir;
        std::vector<uint16_t> codes;   // part 1's code after each of 14 updates
    } const cases[] = {
        {0x20, {0x6719, 0x6720, 0x6720, 0x6720, 0x6720, 0x6727, 0x6727, 0x6727, 0x6727, 0x6719, 0x6719, 0x6719,
                0x6719, 0x6719}},
        {0x10, {0x6719, 0x6727, 0x6727, 0x6727, 0x6727, 0x6720, 0x6720, 0x6720, 0x6720, 0x6719, 0x6719, 0x6719,
                0x6719, 0x6719}},
        {0x40, std::vector<uint16_t>(14, 0x6719)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.dir);
        Crawler s;
        s.script = {0x82, 0x00};
        for (uint8_t b : enemy_script_then_stand(0, c.dir, 100, 0x40)) s.script.push_back(b);
        start(s);
        vxm_rig_w16(part(1) + 28, 1);
        for (size_t u = 0; u < c.codes.size(); ++u) {
            enemy_pass(SLOT);
            EXPECT_EQ(vxm_rig_r16(part(1) + 4), c.codes[u]) << u;
        }
    }
}

// With the sprite bank full the turret step writes nothing and leaves the pointer, at
// the same cycles.
TEST(TwinVolleyCrawler, FullSpriteListTakesNoTurret) {
    start();
    enemy_pass(SLOT);
    uint64_t cycles[2];
    const uint32_t full = ENEMY_SPRITE_BANK + 0x4000;
    for (int f = 0; f < 2; ++f) {
        const uint32_t at = f ? full : ENEMY_SPRITE_BANK;
        for (uint32_t i = 0; i < 32; i += 2) vxm_rig_w16(at + i, 0x5A5A);
        CPU.a[5] = task();
        CPU.a[6] = part(5);
        vxm_rig_w32(w_sprite_ptr, at);
        vxm_rig_w16(w_frame_count, 1);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(TURRET), 0);
        cycles[f] = CPU.cycles - before;
        if (f) {
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), full);
            for (uint32_t i = 0; i < 32; i += 2) EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
        } else {
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), at + 16);
            EXPECT_EQ(vxm_rig_r16(at + 2), vxm_rig_r16(part(5) + 4));
        }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
}

// The pinned layout: every entry is translated, the update's calls push the addresses
// of its forms, a shot frame's turret returns and check points, and the bonus ring's.
TEST(TwinVolleyCrawler, LayoutPins) {
    for (uint32_t e : {INIT, UPDATE, EXPLODE_LOOP, START_LOOP, TURRET, SHOT_TAIL, RING}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Crawler s;
    s.wait = 0;
    start(s);
    vxm_rig_w8(part(6) + 28, 0x7F);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01A0A0});
    EXPECT_EQ(enemy_returns(p, TURN_COUNTERS), std::vector<uint32_t>{0x01A0A6});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01A0AC});
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x01A206});
    EXPECT_EQ(enemy_returns(p, TURN_OFFSETS), std::vector<uint32_t>{0x01A20C});
    // Parts 0-4 by JSR; each turret step ends by jumping into the sprite writer, whose
    // return is the step's: into the update after part 5, out of the update after part 6.
    const std::vector<uint32_t> sprite_returns = enemy_returns(p, SPRITE_OBJ);
    ASSERT_EQ(sprite_returns.size(), 7u);
    EXPECT_EQ(std::vector<uint32_t>(sprite_returns.begin(), sprite_returns.begin() + 6),
              (std::vector<uint32_t>{0x01A2C2, 0x01A2D0, 0x01A2DA, 0x01A2E4, 0x01A2EE, 0x01A2F6}));
    ASSERT_EQ(enemy_calls(p, UPDATE).size(), 1u);
    EXPECT_EQ(sprite_returns[6], enemy_calls(p, UPDATE)[0].ret);
    const std::vector<uint32_t> turret_returns = enemy_returns(p, TURRET);
    ASSERT_EQ(turret_returns.size(), 2u);
    EXPECT_EQ(turret_returns[0], 0x01A2F6u);
    EXPECT_EQ(turret_returns[1], enemy_calls(p, UPDATE)[0].ret);   // part 6's step is the update's tail
    EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x01A3D0});
    EXPECT_EQ(enemy_returns(p, RANDOM), std::vector<uint32_t>{0x01A3FA});
    EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x01A41E});
    EXPECT_EQ(enemy_check_points_in(p, TURRET, RING), std::vector<uint32_t>{0x01A41E});
    EXPECT_EQ(p.sprites.size(), 7u);
}

// A plain frame's own cycles, from the forms: standing, no hit, no emergence, no
// freeze, every call left out (the calls' own instructions kept). The update's own 858:
//   prologue 22, emergence test 22, script/turn/window calls 60, entered 26, hit test
//   22, quiet colour and blink 30, seven colour bytes 84, two JSR.L 40, places 292,
//   tread tests 50, drawing 64 + 112 + 34;
// and part 6's turret step, which the update runs into, on a frame without turning
// (w_frame_count 1) and with its wait running, 316:
//   freeze test 28, push and shift 80, turn test 30, sector and code 56, x and arming
//   tests 60, wait 26, restore 24, JMP 12;
// and the sprite writer that part 6's step jumps into, 164 and its RTS 16, whose return
// leaves the update.
TEST(TwinVolleyCrawler, PlainFrameCycles) {
    start();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    ASSERT_EQ(vxm_rig_r8(part(0) + 27), 0x40u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL), 858u + 316u + 180u);
    const std::vector<VxmRigCall> turrets = enemy_calls(p, TURRET);
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0].cycles_out - turrets[0].cycles_in, 316u + 180u);   // part 5's step and its sprite
    EXPECT_EQ(enemy_own_cycles(p, TURRET, INIT, TPL), 316u);
}

// Hit, death, explosion and shot frames, their own cycles from the forms (the calls'
// own instructions kept, the routines they enter left out):
// - a hit frame that leaves 1023 hit points: the plain frame's 858 less the quiet hit
//   test and colour (52) plus the hit path 138 (hit test 24, mark clear 16, award JSR
//   20, hit colour 30, hp test 22, blink 26), with part 6's step and sprite (316 + 180);
// - the death frame on stage 0, 604: prologue 22, emergence test 22, calls 60, entered
//   26, hit test 24, mark clear 16, award JSR 20, hit colour 30, hp test 24, chain 24,
//   stage test and ring call 42, the spawns 244, the stage-3 test 30, the loop's
//   registers 20; stage 1 skips the ring (stage test 26): 588; stage 3, on the update
//   after the emergence armed the body, adds the emergence step (122 for 22) and the
//   attribute loop (306 for 30): 964. The bonus ring's own 1100 (8 x 134 + 4 + 16 + 8)
//   and the explosion-start loop's 1100 (6 x 158 + 136 + 16), their check points;
// - the next frame: the update's 24 into the part-explosion loop, 482 (6 x 66 + 70 +
//   16), its check points;
// - part 5's turret step on the first shot of a volley (muzzle table of odd shots left)
//   720, on the second (even) 700, and on the frame that ends the volley 536.
TEST(TwinVolleyCrawler, HitDeathAndShotFrameCycles) {
    {
        start();
        enemy_hit(part(0), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x01A0D2});
        EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL), 944u + 316u + 180u);
    }
    struct Death {
        uint16_t stage;
        uint64_t update;
        size_t ring_points, attr_points;
    } const deaths[] = {{0, 604, 7, 0}, {1, 588, 0, 0}, {3, 964, 0, 6}};
    for (const Death& d : deaths) {
        SCOPED_TRACE(d.stage);
        Crawler s;
        s.stage = d.stage;
        start(s);
        if (d.stage == 3) for (int u = 0; u < 13; ++u) enemy_pass(SLOT);
        enemy_hit(part(0), 0x10, 0x0401);
        const uint32_t attr6 = vxm_rig_r16(part(6) + 2);
        enemy_watch(EXPLODE_BEGIN, part(6) + 2, 1);   // the last part's colour and attribute at each start
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        // The attribute bytes are lowered before the first explosion starts.
        ASSERT_EQ(p.watched.size(), 7u);
        EXPECT_EQ(p.watched[0] & 0xFF, (attr6 - (d.stage == 3 ? 16 : 0)) & 0xFF);
        EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL, {START_LOOP}), d.update);
        EXPECT_EQ(enemy_own_cycles(p, START_LOOP, INIT, TPL), 1100u);
        EXPECT_EQ(enemy_check_points_in(p, START_LOOP, START_LOOP + 0x2C), std::vector<uint32_t>(6, 0x01A190));
        EXPECT_EQ(enemy_check_points_in(p, RING, RING + 0x26), std::vector<uint32_t>(d.ring_points, 0x01A440));
        EXPECT_EQ(enemy_check_points_in(p, 0x01A14E, 0x01A160), std::vector<uint32_t>(d.attr_points, 0x01A15C));
        if (d.stage == 0) {
            EXPECT_EQ(enemy_own_cycles(p, RING, INIT, TPL), 1100u);
        }
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.status, 0x8000u | SLOT);
        EXPECT_EQ(enemy_own_cycles(q, UPDATE, INIT, TPL, {EXPLODE_LOOP}), 24u);
        EXPECT_EQ(enemy_own_cycles(q, EXPLODE_LOOP, INIT, TPL), 482u);
        EXPECT_EQ(enemy_check_points_in(q, EXPLODE_LOOP, EXPLODE_LOOP + 0x18), std::vector<uint32_t>(6, 0x01A06E));
    }
    {
        Crawler s;
        s.wait = 0;
        start(s);
        vxm_rig_w8(part(6) + 28, 0x7F);
        struct Shot {
            int update;
            uint64_t cycles;
            size_t bullets;
        } const shots[] = {{1, 720, 1}, {2, 700, 1}, {7, 536, 0}};
        int u = 0;
        for (const Shot& sh : shots) {
            SCOPED_TRACE(sh.update);
            EnemyPass p;
            while (u < sh.update) {
                clear_bullets();
                p = enemy_pass(SLOT);
                ++u;
            }
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(enemy_bullets().size(), sh.bullets);
            EXPECT_TRUE(enemy_calls(p, HOME).empty());
            EXPECT_EQ(enemy_own_cycles(p, TURRET, INIT, TPL), sh.cycles);
        }
    }
}

// Every entry of the type through the dispatcher: the bonus ring and the explosion-start
// loop called on their own (the loop with another table, part and count, as the larger
// types use it), and the dispatcher's entry inside the shot, jumped to with a saved
// position on top of the stack: it fires with the caller's D0 in place of -2, puts the
// saved position back and draws the turret there.
TEST(TwinVolleyCrawler, EntriesThroughTheDispatcher) {
    {
        start();
        const uint32_t pos = vxm_rig_r32(part(0) + 6);
        CPU.a[5] = task();
        CPU.a[6] = part(0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(RING), 0);
        EXPECT_EQ(vxm_rig_returns_of(BONUS), std::vector<uint32_t>(8, 0x01A43C));
        vxm_rig_trace_entries(false);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), pos);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), 8u);
        for (uint32_t i = 0; i < 8; ++i) {
            const uint32_t at = pos + ring_offset(7 - i);   // entry 7 first
            EXPECT_EQ(items[i].status, 0x8002u) << i;
            EXPECT_EQ(items[i].x, (uint16_t)(at >> 16)) << i;
            EXPECT_EQ(items[i].y, (uint16_t)at) << i;
        }
    }
    {
        start();
        const uint32_t pos = vxm_rig_r32(part(2) + 6);
        const uint32_t part4 = vxm_rig_r32(part(4) + 6);
        CPU.a[5] = task();
        CPU.a[6] = part(2);
        CPU.a[4] = EXPLOSIONS + 8;   // entries 1 and 2
        CPU.d[7] = 1;
        CPU.d[6] = 0x0123;
        ASSERT_EQ(vxm_rig_call(START_LOOP), 0);
        EXPECT_EQ(CPU.a[4], EXPLOSIONS + 24);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        for (uint32_t n = 2; n <= 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(vxm_rig_r8(part(n) + 1) & 0x80, 0x80u);
            EXPECT_EQ(vxm_rig_r8(part(n) + 19), 0x23u);
            EXPECT_EQ(vxm_rig_r16(part(n) + 26), explosion_w2(n - 1));
            EXPECT_EQ(vxm_rig_r32(part(n) + 6), pos + explosion_offset(n - 1));   // each from part 2's place
        }
        EXPECT_EQ(vxm_rig_r8(part(4) + 1) & 0x80, 0u);
        EXPECT_EQ(vxm_rig_r32(part(4) + 6), part4);
    }
    {
        start();
        clear_bullets();
        enemy_bullet_set(0);
        vxm_rig_w8(part(5) + 31, 6);
        vxm_rig_w8(part(5) + 30, 3);
        CPU.a[5] = task();
        CPU.a[6] = part(5);
        CPU.d[0] = 0;            // k = 0 + 6 - 3 = 3: speed offset 3 + 1
        CPU.d[1] = 0x0110;       // direction 0x10
        CPU.d[2] = 0x30002000;   // the muzzle's place
        vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
        const uint32_t sp = CPU.a[7];
        vxm_rig_trace_jumps(true);
        vxm_rig_trace_check_points(TURRET, RING);
        ASSERT_EQ(vxm_rig_call_fn([] {
                      CPU.a[7] -= 4;
                      vxm_rig_w32(CPU.a[7], 0x2A001800);   // the saved position
                      vxm_dispatch(SHOT_TAIL);
                  }),
                  0);
        EXPECT_EQ(vxm_rig_entry_calls(SHOT_TAIL), 1);
        EXPECT_EQ(vxm_rig_jumps_to(SHOT_TAIL), 0);
        EXPECT_EQ(vxm_rig_returns_of(FIRE), std::vector<uint32_t>{0x01A41E});
        EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x01A41E});
        vxm_rig_trace_entries(false);
        EXPECT_EQ(CPU.a[7], sp);
        std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].type, 27u);
        EXPECT_EQ(b[0].dir, 0x10u);
        EXPECT_EQ(b[0].speed_offset, 4);
        EXPECT_EQ(b[0].position, 0x30002000u);
        EXPECT_EQ(vxm_rig_r32(part(5) + 6), 0x2A001800u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 16);
        // x and y plus the turret's display offsets 0xFC00, in pixels
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 4), 0x2600u >> 6);
        EXPECT_EQ(vxm_rig_r16(ENEMY_SPRITE_BANK + 6), 0x1400u >> 6);
    }
}

// Volleys by stage, each of one shot: 2 and 2, stage 3 3 and 4, stage 5 4 and 4; then
// the turrets only turn (every fourth frame a homing step each, no more shots).
TEST(TwinVolleyCrawler, VolleyCountsByStage) {
    struct Case {
        uint16_t stage;
        uint32_t volleys5, volleys6;
    } const cases[] = {{0, 2, 2}, {3, 3, 4}, {5, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Crawler s;
        s.stage = c.stage;
        s.wait = 3;
        s.pause = 1;
        s.shots_left = s.shots = 1;
        start(s);
        size_t shots = 0;
        for (int u = 0; u < 250; ++u) {
            clear_bullets();
            ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
            shots += enemy_bullets().size();
        }
        EXPECT_EQ(shots, c.volleys5 + c.volleys6);
        EXPECT_EQ(vxm_rig_r8(part(5) + 16), c.volleys5);
        EXPECT_EQ(vxm_rig_r8(part(6) + 16), c.volleys6);
        for (int u = 0; u < 8; ++u) {
            clear_bullets();
            vxm_rig_w16(w_frame_count, 4 * 70 + u);
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_TRUE(enemy_bullets().empty());
            EXPECT_EQ(enemy_calls(p, HOME).size(), u % 4 == 0 ? 2u : 0u) << u;
        }
    }
}

// The right edge of the turrets' timers: shifted x 0x4FFF fires on update 3, 0x5000
// keeps the wait and the shots left as they were.
TEST(TwinVolleyCrawler, TimersStopFromShiftedX5000) {
    for (uint16_t offset_x : {0x1BFF, 0x1C00}) {   // x 0x3000 + offset - 0xFC00
        SCOPED_TRACE(offset_x);
        Crawler s;
        s.wait = 2;
        start(s);
        for (int t : {5, 6}) vxm_rig_w16(part(t) + 12, offset_x);
        size_t shots = 0;
        for (int u = 1; u <= 3; ++u) {
            clear_bullets();
            enemy_pass(SLOT);
            shots += enemy_bullets().size();
        }
        if (offset_x == 0x1BFF) {
            EXPECT_EQ(shots, 2u);   // one a turret
            EXPECT_EQ(vxm_rig_r8(part(5) + 30), 5u);
        } else {
            EXPECT_EQ(shots, 0u);
            for (int t : {5, 6}) {
                EXPECT_EQ(vxm_rig_r8(part(t) + 28), 2u);
                EXPECT_EQ(vxm_rig_r8(part(t) + 30), 6u);
            }
        }
    }
}

// Without a target player the turning frames (every fourth) skip the turret's timers:
// a wait of 3 runs out on update 4 with a player, the shot comes on update 4; without
// one update 4 is skipped and the shot comes on update 5. The other frames go on.
TEST(TwinVolleyCrawler, NoPlayerSkipsTheTurningFrames) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        Crawler s;
        s.wait = 3;
        start(s);
        if (!player) enemy_player_absent(0);
        int first = 0;
        for (int u = 1; u <= 6 && !first; ++u) {
            clear_bullets();
            enemy_pass(SLOT);
            if (!enemy_bullets().empty()) first = u;
        }
        EXPECT_EQ(first, player ? 4 : 5);
    }
}
