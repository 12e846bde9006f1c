// The ground vehicle with six-bullet volleys through the generic object task: its init
// and part-count guard, the entered flag, colours and blinking, the launcher's cycle,
// the volley and the frames without one, the rolling side sprites, the kill and the
// spawn list, the cycles of a quiet frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 12;
constexpr uint32_t KIND = 0x7A;
constexpr uint32_t INIT = 0x013350, UPDATE = 0x0133E2, TPL = 0x013398;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW = 0x05A322;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, REMAINS = 0x04DCDA, OBJTAB = 0x03622A;
constexpr uint32_t SPAWN_STEP = 0x014E2C, SPRITE_OBJ = 0x05A7B0, SPRITE_REGS = 0x05A7DC;
constexpr uint32_t NEAR = 0x014D8E, AIM = 0x059A36, FIRE = 0x050DDC;

// The body stands at (X, Y) after the path start's y - 0xA00.
constexpr uint16_t X = 0x3000, Y = 0x2000;

// Scripts: the path's 0x82 entry with 0 sets the body's status bit 5 (hittable, may
// fire), with 1 clears it; then the MoveScript.
const std::vector<uint8_t> kStandFiring = {0x82, 0x00, 0x40, 0x00};
const std::vector<uint8_t> kStandQuiet = {0x82, 0x01, 0x40, 0x00};

struct Vehicle {
    uint16_t hp = 0x0400;
    uint8_t count = 0x7F, reload = 0x7F;     // the launcher's fire countdown and reload
    std::vector<uint8_t> script = kStandFiring;
    uint16_t x = X, y = Y;
    uint16_t level = 0;
    std::vector<uint16_t> spawn = {0x8000};
    uint32_t count_word = 1;
};

// Starts the vehicle in SLOT and runs its first pass (the init).
EnemyPass start(const Vehicle& s = Vehicle{}) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_level, s.level);
    enemy_template(TPL,
                   {{0x80002C20, 0x1234, 0x0303, 0, 0xFC000400, 0xFC000400, (uint32_t)s.hp << 16, 0},
                    {0x80002C20, 0xA566, 0x0202, 0, 0x00010000, (uint32_t)s.count << 24 | (uint32_t)s.reload << 16, 0, 0}},
                   s.spawn);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)s.x << 16 | (uint16_t)(s.y + 0xA00), s.script);
    enemy_task({SLOT, KIND, 0x00, 1});
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t body() { return enemy_part(SLOT, 0); }
uint32_t launcher() { return enemy_part(SLOT, 1); }

// The launcher in its closing state with the step timer far from a step, the wait over
// and the countdown at `count`.
void closing(uint8_t count) {
    vxm_rig_w8(task() + 24, 0);
    vxm_rig_w16(launcher() + 16, 5);
    vxm_rig_w16(launcher() + 18, 1);
    vxm_rig_w8(launcher() + 20, count);
}

std::vector<std::string> warnings;
void record_log(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) warnings.emplace_back(text);
}
const HostCallbacks kHost = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};

}  // namespace

// The init: the task's words from +22 on, the reload less the attack level's low byte
// (8-bit), the spawn list behind the two entries, the template's launcher fields.
TEST(VolleyVehicle, InitFields) {
    struct Case {
        uint16_t level;
        uint8_t reload;
    } const cases[] = {{0x0000, 0x40}, {0x0005, 0x3B}, {0x003F, 0x01}, {0x0141, 0xFF}};
    for (const Case& c : cases) {
        Vehicle s;
        s.level = c.level;
        s.count = 0x12;
        s.reload = 0x34;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const uint32_t t = task();
        const uint16_t want[12] = {0x0000, (uint16_t)(0x1000 | c.reload), 0x2610, 0xA5DE, 0xF600, 0xFA00,
                                   0x2614, 0xA5DE, 0xF601, 0x0000, 0x0001, 0xA5E7};
        for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(vxm_rig_r16(t + 22 + 2 * i), want[i]) << c.level << " +" << 22 + 2 * i;
        EXPECT_EQ(vxm_rig_r32(t + 54), TPL + 56);
        EXPECT_EQ(vxm_rig_r32(launcher() + 16), 0x00010000u);
        EXPECT_EQ(vxm_rig_r16(launcher() + 20), 0x1234u);
        EXPECT_EQ(vxm_rig_r32(launcher() + 6), (uint32_t)X << 16 | Y);   // the path start's copy
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01335C});
        EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);   // by the jump: the init's own return
        EXPECT_TRUE(p.sprites.empty());
    }
}

// Outside the ground window before it has been inside, the vehicle moves, draws and
// takes hits; once it has been inside, its first frame outside ends it before the hit
// test: both parts released, nothing drawn, no award.
TEST(VolleyVehicle, EnteredFlag) {
    Vehicle outside;
    outside.x = 0x7000;
    outside.script = {0x82, 0x00, 0xC0, 0x01, 0x20, 0x00};
    start(outside);
    for (int f = 0; f < 3; ++f) {
        const uint16_t x = (uint16_t)vxm_rig_r16(body() + 6);
        enemy_hit(body(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
        EXPECT_NE(vxm_rig_r16(body() + 6), x) << f;
        EXPECT_EQ(p.sprites.size(), 4u) << f;
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u) << f;
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u) << f;
    }

    start();
    ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(body() + 6, 0x7000);
    enemy_hit(body(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(vxm_rig_r8(body()), 1u);
    EXPECT_EQ(vxm_rig_r8(launcher()), 1u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
}

// The colour both parts take: the flash XOR 0x3E on a hit frame (0 counting as 0x2C),
// else 0x2C, or 0 on 2 frames in 16 below 0x180 hit points. A weapon-kind hit costs
// 0x80 more; 0 hit points live. Part 1's own hit flags are never read.
TEST(VolleyVehicle, ColoursAndHitPoints) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint16_t hp;           // after the hit pass
        uint16_t frame;
        uint8_t colour;
        uint16_t hp_after;
    } const cases[] = {
        {0x2C, 0x10, 0x0300, 2, 0x12, 0x0300}, {0x12, 0x08, 0x0300, 2, 0x2C, 0x0300},
        {0x00, 0x10, 0x0300, 2, 0x12, 0x0300}, {0x2C, 0x14, 0x0300, 2, 0x12, 0x0280},
        {0x2C, 0x04, 0x0080, 2, 0x12, 0x0000}, {0x2C, 0x10, 0x0000, 0, 0x12, 0x0000},
        {0x2C, 0x00, 0x017F, 0, 0x00, 0x017F}, {0x2C, 0x00, 0x017F, 1, 0x00, 0x017F},
        {0x2C, 0x00, 0x017F, 2, 0x2C, 0x017F}, {0x2C, 0x00, 0x017F, 16, 0x00, 0x017F},
        {0x2C, 0x00, 0x0180, 0, 0x2C, 0x0180}, {0x00, 0x00, 0x0300, 0, 0x2C, 0x0300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.old_colour << " " << c.bits << " " << c.hp << " "
                                        << c.frame);
        start();
        vxm_rig_w8(body() + 2, c.old_colour);
        vxm_rig_w8(body(), vxm_rig_r8(body()) | c.bits);
        vxm_rig_w16(body() + 24, c.hp);
        vxm_rig_w8(launcher(), vxm_rig_r8(launcher()) | 0x18);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(body() + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(launcher() + 2), c.colour);
        EXPECT_EQ(vxm_rig_r16(body() + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r8(body()) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(launcher()) & 0x1C, 0x18u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        for (const VxmRigCall& call : enemy_calls(p, KILL_AWARD)) EXPECT_EQ(call.d[1] & 0x1C, c.bits);
        EXPECT_EQ(enemy_returns(p, KILL_AWARD), c.bits ? std::vector<uint32_t>{0x013414} : std::vector<uint32_t>{});
    }
}

// The launcher's cycle, update by update: the first wait of 0x10 frames, opening by 4
// every second frame to 0xA5DA, two flash frames with the extra sprite, closing by 4
// every second frame to 0xA566 with a fire check (the countdown's step) on each closing
// frame but the last, then the wait again with its reload: 0x40 at attack level 0, 1 at
// level 0x3F.
TEST(VolleyVehicle, LauncherCycle) {
    struct Mark {
        int update;
        uint16_t code;
        uint8_t wait, count;
        uint16_t closing, flash;     // part 1 +18, task +44
        uint16_t extra;              // the flash sprite's code, 0: none
    };
    struct Case {
        uint16_t level;
        std::vector<Mark> marks;
    } const cases[] = {
        {0x00,
         {{1, 0xA566, 0x0F, 0x7F, 0, 0xA5E7, 0},   {16, 0xA566, 0x00, 0x7F, 0, 0xA5E7, 0},
          {17, 0xA566, 0x00, 0x7F, 0, 0xA5E7, 0},  {18, 0xA56A, 0x00, 0x7F, 0, 0xA5E7, 0},
          {20, 0xA56E, 0x00, 0x7F, 0, 0xA5E7, 0},  {73, 0xA5D6, 0x00, 0x7F, 0, 0xA5E7, 0},
          {74, 0xA5DA, 0x00, 0x7F, 0, 0xA5E7, 0},  {75, 0xA5DA, 0x00, 0x7F, 0, 0xA5E8, 0xA5E8},
          {76, 0xA5DA, 0x00, 0x7F, 0, 0xA5E9, 0xA5E9}, {77, 0xA5DA, 0x00, 0x7E, 1, 0xA5E9, 0},
          {78, 0xA5DA, 0x00, 0x7D, 1, 0xA5E9, 0},  {79, 0xA5D6, 0x00, 0x7C, 1, 0xA5E9, 0},
          {134, 0xA56A, 0x00, 0x45, 1, 0xA5E9, 0}, {135, 0xA566, 0x40, 0x45, 0, 0xA5E7, 0},
          {136, 0xA566, 0x3F, 0x45, 0, 0xA5E7, 0}, {199, 0xA566, 0x00, 0x45, 0, 0xA5E7, 0},
          {201, 0xA56A, 0x00, 0x45, 0, 0xA5E7, 0}}},
        {0x3F,
         {{135, 0xA566, 0x01, 0x45, 0, 0xA5E7, 0}, {136, 0xA566, 0x00, 0x45, 0, 0xA5E7, 0},
          {137, 0xA566, 0x00, 0x45, 0, 0xA5E7, 0}, {138, 0xA56A, 0x00, 0x45, 0, 0xA5E7, 0}}},
    };
    for (const Case& c : cases) {
        Vehicle s;
        s.level = c.level;
        start(s);
        size_t next = 0;
        for (int u = 1; next < c.marks.size(); ++u) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT) << u;
            const Mark& m = c.marks[next];
            if (m.update != u) continue;
            ++next;
            SCOPED_TRACE(testing::Message() << "level " << c.level << " update " << u);
            EXPECT_EQ(vxm_rig_r16(launcher() + 4), m.code);
            EXPECT_EQ(vxm_rig_r8(task() + 24), m.wait);
            EXPECT_EQ(vxm_rig_r8(launcher() + 20), m.count);
            EXPECT_EQ(vxm_rig_r16(launcher() + 18), m.closing);
            EXPECT_EQ(vxm_rig_r16(task() + 44), m.flash);
            ASSERT_EQ(p.sprites.size(), m.extra ? 5u : 4u);
            const EnemySprite& part1 = p.sprites[3];
            EXPECT_EQ(part1.w[1], m.code);
            if (m.extra) {
                const uint16_t want[5] = {0x3210, m.extra, (X + 0x300) >> 6, (Y - 0x300) >> 6, 0x0101};
                for (int i = 0; i < 5; ++i) EXPECT_EQ(p.sprites[4].w[i], want[i]) << i;
                EXPECT_EQ(enemy_returns(p, SPRITE_OBJ), (std::vector<uint32_t>{0x0134E0, 0x0135BE}));
            }
        }
    }
}

// A volley: six fire calls in one frame, aimed from P = (x + 0x4C0, y - 0x100) (word
// sums) at player 1 straight along x beyond P (direction 36 from the seeded angle table).
// The second three start from the position long less 0x06000100 and less 0x04000400
// (a borrow out of y lowers x), the last with 0x600 more y. The countdown is reloaded.
TEST(VolleyVehicle, VolleyOfSix) {
    struct Shot {
        uint32_t d0;
        uint16_t dir;
        uint32_t at;
    };
    struct Case {
        uint16_t y;
        uint32_t aim;                  // P as a long
        std::vector<Shot> shots;
    } const cases[] = {
        {0x2000, 0x34C01F00,
         {{0xFFFB0021, 36, 0x34C01F00}, {0xFFFB0021, 32, 0x34C01F00}, {0xFFFB0021, 40, 0x34C01F00},
          {0xFFF90023, 37, 0x2A001F00}, {0xFFF90023, 33, 0x2C001C00}, {0xFFF90023, 39, 0x2C002200}}},
        {0x0300, 0x34C00200,
         {{0xFFFB0021, 36, 0x34C00200}, {0xFFFB0021, 32, 0x34C00200}, {0xFFFB0021, 40, 0x34C00200},
          {0xFFF90023, 37, 0x2A000200}, {0xFFF90023, 33, 0x2BFFFF00}, {0xFFF90023, 39, 0x2BFF0500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Vehicle s;
        s.y = c.y;
        s.reload = 0x22;
        start(s);
        enemy_player(0, 0x5000, (uint16_t)c.aim);
        closing(0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> aims = enemy_calls(p, AIM);
        ASSERT_EQ(aims.size(), 1u);
        EXPECT_EQ(aims[0].d[0] & 0xFFFF, c.aim >> 16);
        EXPECT_EQ(aims[0].d[1] & 0xFFFF, c.aim & 0xFFFF);
        EXPECT_EQ(aims[0].a[6], launcher());
        const std::vector<VxmRigCall> fires = enemy_calls(p, FIRE);
        ASSERT_EQ(fires.size(), c.shots.size());
        for (size_t i = 0; i < fires.size(); ++i) {
            EXPECT_EQ(fires[i].d[0], c.shots[i].d0) << i;
            EXPECT_EQ(fires[i].d[1] & 0xFFFF, c.shots[i].dir) << i;
            EXPECT_EQ(fires[i].d[2], c.shots[i].at) << i;
            EXPECT_EQ(fires[i].d[3], 0u) << i;
        }
        EXPECT_EQ(enemy_returns(p, FIRE),
                  (std::vector<uint32_t>{0x01366A, 0x013672, 0x01367A, 0x013692, 0x0136A4, 0x0136B0}));
        EXPECT_EQ(enemy_returns(p, NEAR), std::vector<uint32_t>{0x01363A});
        EXPECT_EQ(enemy_returns(p, AIM), std::vector<uint32_t>{0x013658});
        EXPECT_EQ(enemy_bullets().size(), 6u);
        EXPECT_EQ(vxm_rig_r8(launcher() + 20), 0x22u);
        EXPECT_EQ(p.sprites.size(), 4u);
    }
}

// Frames without a volley: with status bit 5 clear the countdown stands; with the
// countdown not run out it only steps; with a near player, the bullet hold, the freeze
// or no player it is reloaded all the same.
TEST(VolleyVehicle, FramesWithoutAVolley) {
    struct Case {
        const char* name;
        bool may_fire;
        uint8_t count;
        uint16_t player_x;           // 0: no player
        uint16_t hold, freeze;
        uint8_t count_after;
        bool near_called;
    } const cases[] = {
        {"bit 5 clear", false, 0, 0x5000, 0, 0, 0, false},
        {"countdown running", true, 3, 0x5000, 0, 0, 2, false},
        {"near player", true, 0, 0x3400, 0, 0, 0x22, true},
        {"bullet hold", true, 0, 0x5000, 1, 0, 0x22, false},
        {"frozen", true, 0, 0x5000, 0, 1, 0x22, false},
        {"no player", true, 0, 0, 0, 0, 0x22, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vehicle s;
        s.script = c.may_fire ? kStandFiring : kStandQuiet;
        s.reload = 0x22;
        start(s);
        if (c.player_x) enemy_player(0, c.player_x, 0x1F00);
        vxm_rig_w16(w_bullet_hold, c.hold);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        closing(c.count);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
        EXPECT_EQ(vxm_rig_r8(launcher() + 20), c.count_after);
        EXPECT_EQ(!enemy_calls(p, NEAR).empty(), c.near_called);
        EXPECT_EQ(p.sprites.size(), 4u);
    }
}

// The side sprites at size 0x301 beside the body, and their frame: it rolls every second
// frame while the body moves, down (through the wrap of 0xA5DB to 0xA5E4) in direction 0
// and up in any other, never while standing or frozen.
TEST(VolleyVehicle, RollingSideSprites) {
    struct Case {
        const char* name;
        std::vector<uint8_t> script;
        uint16_t freeze;
        std::vector<uint16_t> codes;   // after updates 1..8
    } const cases[] = {
        {"direction 0", {0x82, 0x01, 0xC0, 0x01, 0x00, 0x00}, 0,
         {0xA5DE, 0xA5E4, 0xA5E4, 0xA5E1, 0xA5E1, 0xA5DE, 0xA5DE, 0xA5E4}},
        {"direction 16", {0x82, 0x01, 0xC0, 0x01, 0x10, 0x00}, 0,
         {0xA5DE, 0xA5E1, 0xA5E1, 0xA5E4, 0xA5E4, 0xA5DE, 0xA5DE, 0xA5E1}},
        {"standing", {0x82, 0x01, 0x40, 0x00}, 0, std::vector<uint16_t>(8, 0xA5DE)},
        {"frozen", {0x82, 0x01, 0xC0, 0x01, 0x10, 0x00}, 1, std::vector<uint16_t>(8, 0xA5DE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vehicle s;
        s.script = c.script;
        start(s);
        enemy_motion_freeze(c.freeze);
        for (size_t u = 0; u < c.codes.size(); ++u) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT) << u;
            EXPECT_EQ(vxm_rig_r16(task() + 28), c.codes[u]) << u;
            EXPECT_EQ(vxm_rig_r16(task() + 36), c.codes[u]) << u;
            ASSERT_EQ(p.sprites.size(), 4u) << u;
            const uint16_t x = (uint16_t)vxm_rig_r16(body() + 6), y = (uint16_t)vxm_rig_r16(body() + 8);
            const uint16_t side1[5] = {0x2610, c.codes[u], (uint16_t)(((x + 0xF600) & 0xFFFF) >> 6),
                                       (uint16_t)(((y + 0xFA00) & 0xFFFF) >> 6), 0x0301};
            const uint16_t side2[5] = {0x2614, c.codes[u], (uint16_t)(((x + 0xF601) & 0xFFFF) >> 6),
                                       (uint16_t)(y >> 6), 0x0301};
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(p.sprites[1].w[i], side1[i]) << u << " " << i;
                EXPECT_EQ(p.sprites[2].w[i], side2[i]) << u << " " << i;
            }
            EXPECT_EQ(enemy_returns(p, SPRITE_REGS), (std::vector<uint32_t>{0x013550, 0x01356E}));
        }
    }
}

// The kill: the chain award of 0x41 with the hit's flags, one effect of type 1 at the
// body, three type-0x93 objects whose blocks follow the table (bytes +30 on as the block
// held them), the task ended and nothing drawn.
TEST(VolleyVehicle, Kill) {
    Vehicle s;
    s.hp = 0x0010;
    start(s);
    enemy_fake_objtab_type(0x93);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0x60 + i);
    enemy_hit(body(), 0x08, 0x20);
    const uint32_t position = vxm_rig_r32(body() + 6);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(vxm_rig_r8(body()), 1u);
    EXPECT_EQ(vxm_rig_r8(launcher()), 1u);
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x41u);
    EXPECT_EQ(chain[0].d[1] & 0x1C, 0x08u);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01343C});
    const std::vector<VxmRigCall> remains = enemy_calls(p, REMAINS);
    ASSERT_EQ(remains.size(), 1u);
    EXPECT_EQ(remains[0].d[0], 1u);
    EXPECT_EQ(remains[0].ret, 0x013444u);
    const std::vector<EnemyCell> cells = enemy_cells(w_remains_pool, 36);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].status, 0x8001u);
    EXPECT_EQ((uint32_t)cells[0].x << 16 | cells[0].y, position);
    EXPECT_EQ(enemy_returns(p, OBJTAB), (std::vector<uint32_t>{0x01347A, 0x013494, 0x0134AC}));
    struct Spawn {
        uint8_t at4[4], at26[4];
    } const spawns[3] = {{{0xFF, 0xFF, 0xFC, 0x00}, {0x80, 0x53, 0x00, 0x00}},
                         {{0xFC, 0x00, 0x00, 0x00}, {0x80, 0x50, 0x00, 0x01}},
                         {{0x04, 0x00, 0x00, 0x00}, {0x80, 0x52, 0x00, 0x02}}};
    const std::vector<EnemyStarted>& started = enemy_started();
    ASSERT_EQ(started.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const EnemyStarted& o = started[k];
        EXPECT_EQ(o.kind, 0x93u);
        EXPECT_EQ(vxm_rig_r32(o.record + 6), position);
        EXPECT_EQ(vxm_rig_r32(o.record + 60), 0x00930001u);
        std::vector<uint8_t> want = {0, 0, 0, 4};
        want.insert(want.end(), spawns[k].at4, spawns[k].at4 + 4);
        want.insert(want.end(), {0, 0, 0, 0, 0, 0, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        want.insert(want.end(), spawns[k].at26, spawns[k].at26 + 4);
        for (uint32_t i = 30; i < 44; ++i) want.push_back((uint8_t)(0x60 + i));
        EXPECT_EQ(o.block, want);
    }
}

// The spawn list runs against the body's hit points: an entry falls due on the frame the
// hit points reach its time, one entry a frame.
TEST(VolleyVehicle, SpawnListFollowsTheBody) {
    Vehicle s;
    s.spawn = enemy_spawn_list({{0x0300, 3, 0x00100020}, {0x0100, 4, 0x00300040}});
    start(s);
    struct Step {
        uint16_t hp;
        std::vector<uint16_t> types;
    } const steps[] = {{0x0301, {}}, {0x0300, {0x8003}}, {0x0200, {0x8003}}, {0x0101, {0x8003}}, {0x0100, {0x8003, 0x8004}}};
    for (const Step& st : steps) {
        vxm_rig_w16(body() + 24, st.hp);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<uint16_t> types;
        for (const EnemyCell& cell : enemy_cells(w_attached_fx, 40)) {
            types.push_back(cell.status);
            EXPECT_EQ(cell.l16, body());
        }
        EXPECT_EQ(types, st.types) << st.hp;
        EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x0134D4});
    }
}

// The cycles: the init's own (MOVEA.L 4, LEA (PC) 8, JSR 20, MOVE.L A0,d16 16, LEA d16
// 8, MOVE.L #,(A0)+ 20, MOVE.W abs.L 16, SUB.B D0,d16 16, five MOVE.L #,(A0)+ 100, JMP
// 12: 220); a quiet update's own with the launcher waiting: JSR 20 twice, BCC 10,
// MOVE.W #,d16 16, MOVEQ 4, AND.B 8, BEQ.W 10, MOVEQ 4, CMPI.W 16, BCC 10, MOVE.B 12
// twice, BSR 18, MOVE.L d16,d16 28, JSR 20, TST.W abs.L 16, BNE 8, MOVE.B 12, CMPI.B 8,
// BCC 10, the first side sprite (MOVE.W # 8, six d16 words 72, JSR 20) 100, the second 92,
// LEA 8, TST.B 12, BEQ 8, SUBQ.B 16, BRA 10, JMP 12: 520.
TEST(VolleyVehicle, Cycles) {
    start();
    CPU.a[5] = task();
    CPU.a[6] = body();
    vxm_rig_trace_entries(true);
    uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PATH_START), 220u);

    start();
    CPU.a[5] = task();
    CPU.a[6] = body();
    vxm_rig_trace_entries(true);
    before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    uint64_t callees = 0;
    for (uint32_t e : {SCRIPT_RUN, WINDOW, SPAWN_STEP, SPRITE_OBJ, SPRITE_REGS}) callees += vxm_rig_entry_cycles(e);
    EXPECT_EQ(CPU.cycles - before - callees, 520u);
    EXPECT_EQ(vxm_rig_returns_of(SCRIPT_RUN), std::vector<uint32_t>{0x0133E8});
    EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x0133EE});
}

// Both entries run through the dispatcher as translated routines.
TEST(VolleyVehicle, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == pc) real = vxm_routine_info[i].real == 1;
        EXPECT_TRUE(real) << std::hex << pc;
    }
    start();
    CPU.a[5] = task();
    CPU.a[6] = body();
    EXPECT_EQ(vxm_rig_call(UPDATE), 0);
    EXPECT_EQ(vxm_rig_r16(task()), 0x8000u | SLOT);
}
