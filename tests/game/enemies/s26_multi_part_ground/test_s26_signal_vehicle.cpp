// The eleven-part ground vehicle with a homing turret through the generic object task:
// its init by stage and level and its part-count guard, the wait for a signal word, the
// hold on its hit points after waking, the hull gun's bursts, the turret's fans, the
// colours, the kill with its spawns and follow-up task, the wreck, the leave rule and
// the pinned layout and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 14;
constexpr uint32_t KIND = 0x78, FOLLOW_KIND = 0x1D;
constexpr uint32_t INIT = 0x018994, UPDATE = 0x018A02, TPL = 0x018DE0, MUZZLES = 0x027D70;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WIDE = 0x05A342;
constexpr uint32_t TO_SCREEN = 0x05966E, TURNS = 0x01639A, OFFSETS = 0x0163F0, LIST = 0x014E2C;
constexpr uint32_t ANIM = 0x0161E8, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C;
constexpr uint32_t REMAINS = 0x04DCDA, TASK_BLOCK = 0x0581A8, SPRITE_OBJ = 0x05A7B0, FIRE = 0x050DDC;
constexpr uint32_t HOME = 0x059BE8, VIEW = 0x05A2AC;
constexpr uint32_t SCROLL_X1 = w_scroll_frac + 4;   // layer 1's x movement this frame

// The hull stands at (X, Y): the path start's y - 0xA00.
constexpr uint16_t X = 0x3000, Y = 0x2000;
const std::vector<uint8_t> kStand = {0x40, 0x00};

struct Vehicle {
    uint16_t hp = 0x0400;
    uint8_t gun_timer = 0x7F, gun_pause = 0x10, follow_path = 0x05, selector = 0x00;
    uint8_t step = 0x7F, pause = 0x20, fans_left = 3, fans = 3;
    std::vector<uint8_t> script = kStand;
    uint16_t stage = 0;
    uint32_t count_word = 10;
};

// Everything a start needs, up to the task's first pass.
void prepare(const Vehicle& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_stage, s.stage);
    const uint32_t hull_last = (uint32_t)s.gun_timer << 24 | (uint32_t)s.gun_pause << 16 | (uint32_t)s.follow_path << 8 | s.selector;
    const uint32_t turret_last = (uint32_t)s.step << 24 | (uint32_t)s.pause << 16 | (uint32_t)s.fans_left << 8 | s.fans;
    std::vector<EnemyPartEntry> parts = {
        {0x80002D00, 0x1234, 0x0303, 0, 0xF8000800, 0xFC000400, (uint32_t)s.hp << 16, hull_last},
    };
    for (int n = 1; n <= 6; ++n) parts.push_back({0x00002600, 0x6000, 0x0202, 0, 0, 0, 0, 0x00020000});
    for (uint16_t code : {0x1300, 0x1400, 0x1500}) parts.push_back({0x00002D00, code, 0x0202, 0, 0, 0, 0, 0});
    parts.push_back({0x00002D00, 0x824D, 0x0202, 0xFC00FC00, 0, 0, 0, turret_last});
    enemy_template(TPL, parts);
    enemy_muzzles(MUZZLES);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_fake_kind(FOLLOW_KIND);
    enemy_stage_path(s.stage, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), s.script);
    enemy_player(0, 0x2000, 0x2000);
    enemy_task({SLOT, KIND, 0x00, 1});
}

EnemyPass start(const Vehicle& s = Vehicle{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
void clear_bullets() {
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i, 0);
}
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }

}  // namespace

// The init: the level's cuts of the four timer bytes (8-bit, wrapping), the volley
// counter 5/5, the turret tracking at 0x20, the task's words, stage 5's hit points, and
// the hull placed on its path; the init returns through the path start.
TEST(SignalVehicle, InitByStageAndLevel) {
    struct Case {
        uint16_t stage, level, half, excess;
        uint8_t gun_timer, gun_pause, step, pause;   // template
        uint8_t want_timer, want_pause, want_step, want_tpause;
        uint16_t hp;
    } const cases[] = {
        {0, 0, 0, 0, 0x30, 0x40, 0x20, 0x30, 0x30, 0x40, 0x20, 0x30, 0x0400},
        {0, 3, 1, 4, 0x30, 0x40, 0x20, 0x30, 0x2D, 0x3F, 0x1D, 0x2C, 0x0400},
        {1, 5, 2, 0, 0x02, 0x01, 0x04, 0x00, 0xFD, 0xFF, 0xFF, 0x00, 0x0400},
        {5, 0, 0, 0, 0x30, 0x40, 0x20, 0x30, 0x30, 0x40, 0x20, 0x30, 0x0C00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.level);
        Vehicle s;
        s.stage = c.stage;
        s.gun_timer = c.gun_timer;
        s.gun_pause = c.gun_pause;
        s.step = c.step;
        s.pause = c.pause;
        prepare(s);
        enemy_difficulty(c.level, c.half, c.excess);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), c.want_timer);
        EXPECT_EQ(vxm_rig_r8(part(0) + 29), c.want_pause);
        EXPECT_EQ(vxm_rig_r8(part(10) + 28), c.want_step);
        EXPECT_EQ(vxm_rig_r8(part(10) + 29), c.want_tpause);
        EXPECT_EQ(vxm_rig_r16(part(1) + 16), 0x0505u);
        EXPECT_EQ(vxm_rig_r16(part(10) + 26), 0xFF20u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.hp);
        EXPECT_EQ(vxm_rig_r8(part(0) + 27), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 18u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 28 + 10 * 16);   // behind one long and ten short entries
        for (int n = 0; n <= 10; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), at(X, Y)) << n;
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01899E});
        ASSERT_EQ(enemy_calls(p, PATH_START).size(), 1u);
        EXPECT_TRUE(p.sprites.empty());
    }
}

// Waiting for word 0 (selector 0x80) or word 1 (0x01): unhittable every frame, carried by
// the ground scroll only (its script would drive it), silent with both guns due; the
// other word does not wake it. On the frame its word turns 1 it is awake, hittable and
// moving, and its hit points read 0x1800 on that frame and the seven after.
TEST(SignalVehicle, WaitsForItsWord) {
    struct Case {
        uint8_t selector;
        uint32_t word, other;
    } const cases[] = {{0x80, w_large_word0, w_large_word1}, {0x01, w_large_word1, w_large_word0}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.selector);
        Vehicle s;
        s.selector = c.selector;
        s.gun_timer = 0;
        s.step = 0;
        s.script = {0xC0, 0x10, 0x20, 0x00};
        start(s);
        vxm_rig_w16(c.other, 1);
        for (int u = 0; u < 4; ++u) {
            SCOPED_TRACE(u);
            vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | 0x20);
            vxm_rig_w16(SCROLL_X1, 0x0045);
            const uint16_t x = (uint16_t)vxm_rig_r16(part(0) + 6);
            clear_bullets();
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r8(part(0)) & 0x20, 0u);
            EXPECT_EQ(vxm_rig_r16(part(0) + 6), (uint16_t)(x - 0x40));
            EXPECT_EQ(vxm_rig_r16(part(0) + 8), Y);
            EXPECT_TRUE(enemy_bullets().empty());
            EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
            EXPECT_EQ(vxm_rig_r8(part(0) + 31), c.selector);
            EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);   // inside the ground window
            EXPECT_EQ(p.sprites.size(), 11u);
        }
        vxm_rig_w16(SCROLL_X1, 0);
        vxm_rig_w16(c.word, 1);
        for (int u = 0; u < 10; ++u) {
            SCOPED_TRACE(u);
            vxm_rig_w16(part(0) + 24, 0x0100);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r8(part(0) + 31), 0u);
            EXPECT_EQ(vxm_rig_r8(part(0)) & 0x20, 0x20u);
            EXPECT_EQ(enemy_calls(p, SCRIPT_RUN).size(), 1u);
            EXPECT_EQ(vxm_rig_r16(part(0) + 24), u < 8 ? 0x1800u : 0x0100u);
            EXPECT_EQ(vxm_rig_r16(task() + 34), u < 8 ? 7u - u : 0u);
        }
    }
}

// A waiting vehicle outside the ground window before it was ever inside stays; once it
// has been inside, its first frame outside ends it without points. An active one the
// same, and a hit taken outside before entering is still scored.
TEST(SignalVehicle, LeaveRule) {
    for (uint8_t selector : {0x80, 0x00}) {
        SCOPED_TRACE((int)selector);
        Vehicle s;
        s.selector = selector;
        start(s);
        vxm_rig_w16(part(0) + 6, 0x7000);
        if (selector == 0) enemy_hit(part(0), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), selector ? 0u : 1u);
        vxm_rig_w16(part(0) + 6, X);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        vxm_rig_w16(part(0) + 6, 0x7000);
        const uint32_t points = enemy_pending(0);
        if (selector == 0) enemy_hit(part(0), 0x10, 1);
        p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        for (int n = 0; n <= 10; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
        EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
        EXPECT_EQ(enemy_pending(0), points);
    }
}

// The hull gun: volleys on updates 1, 8, 15, 22, 29 and 36, two type-3 bullets each in
// direction 32 at (x + 0x80, y - 0x500) and (x + 0x80, y + 0x4C0), 0x100 further left on
// volleys 1, 3 and 5 (the counter then 4, 2, 0); the sixth reloads the counter and the
// pause 0x10, so the next burst starts on update 36 + 0x11.
TEST(SignalVehicle, HullGunBursts) {
    Vehicle s;
    s.gun_timer = 0;
    start(s);
    const std::vector<int> volleys = {1, 8, 15, 22, 29, 36, 53};
    int volley = 0;
    for (int u = 1; u <= 53; ++u) {
        SCOPED_TRACE(u);
        clear_bullets();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<EnemyBullet> b = enemy_bullets();
        if (volley < (int)volleys.size() && u == volleys[volley]) {
            ++volley;
            const uint16_t x = (uint16_t)(X + 0x80 - ((volley & 1) ? 0x100 : 0));
            ASSERT_EQ(b.size(), 2u);
            EXPECT_EQ(b[0].position, at(x, Y - 0x500));
            EXPECT_EQ(b[1].position, at(x, Y + 0x4C0));
            for (const EnemyBullet& e : b) {
                EXPECT_EQ(e.type, 3u);
                EXPECT_EQ(e.dir, 32u);
                EXPECT_EQ(e.speed_offset, 0);
                EXPECT_EQ(e.parent, 0u);
            }
            EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x018CA2, 0x018CAC}));
        } else {
            EXPECT_TRUE(b.empty());
        }
        if (u == 36) {
            EXPECT_EQ(vxm_rig_r8(part(1) + 16), 5u);
            EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0x10u);
        }
    }
    EXPECT_EQ(volley, 7);
}

// The turret with three fans a burst: steps 8 frames apart; the first locks the aim A on
// the tracked sector and fires type 35 at A, A + 1, A - 1 from the pivot plus the muzzle
// of A; the next two widen by 1 each; the fourth fires nothing, tracks again, reloads
// the fans and the step timer from the pause and hands the aim to the other player.
TEST(SignalVehicle, TurretFans) {
    Vehicle s;
    s.step = 0;
    s.pause = 0x20;
    start(s);
    const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
    uint8_t aim = 0;
    for (int u = 1; u <= 26; ++u) {
        SCOPED_TRACE(u);
        clear_bullets();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<EnemyBullet> b = enemy_bullets();
        const uint32_t pivot = vxm_rig_r32(part(10) + 6);   // restored after the shots
        if (u == 1) {
            aim = (uint8_t)vxm_rig_r8(part(10) + 26);
            EXPECT_EQ(aim, (vxm_rig_r8(part(10) + 27) + 2) & 0x3C);
        }
        if (u == 1 || u == 9 || u == 17) {
            const int n = (u - 1) / 8 + 1;
            ASSERT_EQ(b.size(), 3u);
            const uint8_t dirs[3] = {aim, (uint8_t)(aim + n), (uint8_t)(aim - n)};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(b[i].type, 35u);
                EXPECT_EQ(b[i].dir, dirs[i]);
                EXPECT_EQ(b[i].position, pivot + enemy_muzzle(aim / 4));
            }
            EXPECT_EQ(vxm_rig_r8(part(10) + 26), aim);
            EXPECT_EQ(vxm_rig_r8(part(10) + 30), (uint32_t)(3 - n));
            EXPECT_EQ(vxm_rig_r8(part(10) + 28), 7u);
            EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x018DB4, 0x018DBC, 0x018DC6}));
        } else {
            EXPECT_TRUE(b.empty());
        }
        if (u == 25) {
            EXPECT_EQ(vxm_rig_r8(part(10) + 26), 0xFFu);
            EXPECT_EQ(vxm_rig_r8(part(10) + 30), 3u);
            EXPECT_EQ(vxm_rig_r8(part(10) + 28), 0x20u);
            EXPECT_EQ(vxm_rig_r8(task() + 5), (uint32_t)(target ^ 1));
        }
    }
}

// The palettes of the eleven parts: hull, body and turret D0, the treads D2. Hit frames
// flip the previous colours to 0x12 (0 counting as the normal pair); quiet frames show
// 0x2D / 0x26; below 0x600 hit points all are 0 when (frame AND 14) = 0, hit frames too.
TEST(SignalVehicle, Palettes) {
    struct Case {
        uint8_t hull, tread;   // before
        uint32_t bits;
        uint16_t hp, frame;
        uint8_t want_hull, want_tread;
    } const cases[] = {
        {0x2D, 0x26, 0x10, 0x0800, 2, 0x12, 0x12}, {0x12, 0x12, 0x08, 0x0800, 2, 0x2D, 0x26},
        {0x00, 0x00, 0x10, 0x0800, 2, 0x12, 0x12}, {0x2D, 0x26, 0x00, 0x0800, 0, 0x2D, 0x26},
        {0x2D, 0x26, 0x00, 0x05FF, 0, 0x00, 0x00}, {0x2D, 0x26, 0x00, 0x05FF, 17, 0x00, 0x00},
        {0x2D, 0x26, 0x00, 0x05FF, 2, 0x2D, 0x26}, {0x2D, 0x26, 0x00, 0x0600, 0, 0x2D, 0x26},
        {0x2D, 0x26, 0x10, 0x05FF, 0, 0x00, 0x00}, {0x2D, 0x26, 0x10, 0x0000, 2, 0x12, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.hull << " " << c.bits << " " << c.hp << " " << c.frame);
        start();
        vxm_rig_w8(part(0) + 2, c.hull);
        vxm_rig_w8(part(1) + 2, c.tread);
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        for (int n = 0; n <= 10; ++n) {
            const bool tread = n >= 1 && n <= 6;
            EXPECT_EQ(vxm_rig_r8(part(n) + 2), tread ? c.want_tread : c.want_hull) << n;
        }
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
    }
}

// The kill: the chain award with D0 = 0x86, five type-2 bonus items at (x + 0x340, y),
// (x, y + 0x500), (x, y - 0x500), (x - 0x480, y + 0x300), (x - 0x480, y - 0x300), one
// type-2 pool object, and a group-7 task of kind 0x1D on path byte +30 with the block's
// position 16 pixels right of the hull and word +4 = 4; nothing drawn, the hull back in
// place, destroyed, its box word 4 and its guns stopped. Then the wreck in the normal
// colours with the ground for 18 frames; the 19th ends the task.
TEST(SignalVehicle, DestructionAndWreck) {
    Vehicle s;
    start(s);
    enemy_hit(part(0), 0x10, 0x0401);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x86u);
    EXPECT_EQ(chain[0].d[1], 0x10u);
    std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
    ASSERT_EQ(bonus.size(), 5u);
    for (const VxmRigCall& c : bonus) EXPECT_EQ(c.d[0] & 0xFFFF, 2u);
    EXPECT_EQ(enemy_returns(p, BONUS), (std::vector<uint32_t>{0x018AE8, 0x018AFC, 0x018B0A, 0x018B1E, 0x018B2C}));
    std::vector<EnemyItem> items = enemy_bonus_items();
    const std::vector<uint32_t> want = {at(X + 0x340, Y), at(X, Y + 0x500), at(X, Y - 0x500), at(X - 0x480, Y + 0x300),
                                        at(X - 0x480, Y - 0x300)};
    ASSERT_EQ(items.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(at(items[i].x, items[i].y), want[i]) << i;
    std::vector<VxmRigCall> remains = enemy_calls(p, REMAINS);
    ASSERT_EQ(remains.size(), 1u);
    EXPECT_EQ(remains[0].d[0] & 0xFF, 2u);
    EXPECT_EQ(remains[0].ret, 0x018B38u);
    std::vector<EnemyCell> cells = enemy_cells(w_remains_pool, 36);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(at(cells[0].x, cells[0].y), at(X, Y));
    std::vector<EnemyTaskRecord> tasks = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].slot, 7);
    EXPECT_EQ(tasks[0].kind, FOLLOW_KIND);
    EXPECT_EQ(tasks[0].obj_flags, 0u);
    EXPECT_EQ(tasks[0].path, 0x05u);
    EXPECT_EQ((uint32_t)tasks[0].block[0] << 24 | tasks[0].block[1] << 16 | tasks[0].block[2] << 8 | tasks[0].block[3],
              at(X + 0x400, Y));
    EXPECT_EQ((uint32_t)tasks[0].block[4] << 8 | tasks[0].block[5], 4u);
    EXPECT_EQ(enemy_returns(p, TASK_BLOCK), std::vector<uint32_t>{0x018B5E});
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), at(X, Y));
    EXPECT_EQ(vxm_rig_r8(part(0) + 1) & 0x80, 0x80u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 18), 4u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 31), 1u);
    for (int u = 1; u <= 19; ++u) {
        SCOPED_TRACE(u);
        vxm_rig_w16(SCROLL_X1, 0x0040);
        clear_bullets();
        vxm_rig_w8(part(0) + 28, 0);   // the hull gun's timer due: a wreck fires nothing
        const uint16_t x = (uint16_t)vxm_rig_r16(part(0) + 6);
        p = enemy_pass(SLOT);
        EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
        if (u < 19) {
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(vxm_rig_r16(part(0) + 6), (uint16_t)(x - 0x40));
            EXPECT_EQ(vxm_rig_r16(task() + 24), (uint32_t)(18 - u));
            EXPECT_EQ(p.sprites.size(), 11u);
            EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x2Du);
            EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x26u);
            EXPECT_TRUE(enemy_bullets().empty());
            EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
        } else {
            EXPECT_EQ(p.status, 0u);
            for (int n = 0; n <= 10; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
        }
    }
}

// Hit points of exactly 0 after a hit: not destroyed.
TEST(SignalVehicle, ZeroHitPointsLive) {
    start();
    enemy_hit(part(0), 0x08, 0x0400);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
    EXPECT_EQ(vxm_rig_r8(part(0) + 1) & 0x80, 0u);
}

// The pinned layout: both entries are translated and run through the dispatcher; an
// active frame's calls push the addresses of their forms.
TEST(SignalVehicle, LayoutPins) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Vehicle gun;
    gun.gun_timer = 0;
    start(gun);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x018A78});
    EXPECT_EQ(enemy_returns(p, TURNS), std::vector<uint32_t>{0x018A7C});
    EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x018A82});
    EXPECT_EQ(enemy_returns(p, LIST), std::vector<uint32_t>{0x018BBC});
    EXPECT_EQ(enemy_returns(p, OFFSETS), std::vector<uint32_t>{0x018BC0});
    EXPECT_EQ(enemy_returns(p, ANIM),
              (std::vector<uint32_t>{0x018C26, 0x018C2E, 0x018C36, 0x018C3E, 0x018C46, 0x018C4E}));
    std::vector<VxmRigCall> anim = enemy_calls(p, ANIM);
    ASSERT_EQ(anim.size(), 6u);
    const int order[6] = {1, 2, 3, 5, 4, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(anim[i].a[6], part(order[i])) << i;
    // The treads reach the sprite writer through the animator's tail.
    EXPECT_EQ(enemy_returns(p, SPRITE_OBJ),
              (std::vector<uint32_t>{0x018C26, 0x018C2E, 0x018C36, 0x018C3E, 0x018C46, 0x018C4E, 0x018CB6, 0x018CC0,
                                     0x018CD2, 0x018CE0, 0x018DD0}));
    std::vector<VxmRigCall> sprites = enemy_calls(p, SPRITE_OBJ);
    ASSERT_EQ(sprites.size(), 11u);
    const int drawn[5] = {7, 8, 0, 9, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sprites[6 + i].a[6], part(drawn[i])) << i;
    EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x018C7C});
    EXPECT_TRUE(enemy_check_points_in(p, INIT, TPL).empty());
    // Waiting: the scroll and the window test from their own forms.
    Vehicle s;
    s.selector = 0x80;
    start(s);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, TO_SCREEN), std::vector<uint32_t>{0x018A2C});
    EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x018A48});
    // Frame 0: the turret homes.
    vxm_rig_w16(w_frame_count, 0);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, HOME), std::vector<uint32_t>{0x018D1E});
}

// A plain frame's own cycles, from the forms (the calls' own instructions kept, their
// bodies left out): active and standing, no hit, hit points above the blink, the hull
// gun's timer running, the turret tracking on an odd frame with its step timer running.
//   destroyed and waiting tests 44, wake hold 22, script/turn/window calls 58, entered
//   and the branch to the hit test 34, hit test 22, colours and blink test 34, eleven
//   colour bytes 132, two BSR.W 36, places 328 (P 16, treads 96, lean and bob 216), tread
//   animation 156 + 16, hull gun 46, drawing 172, turret 394 (tests 52, pivot 80,
//   tracking 50, sector 56, hull test 40, flow flags 30, step 26, restore 24, sprite 20,
//   RTS 16) = 1494.
// The kill frame's own cycles: to the hit test 158, hit frame 138, the award 32, the five
// items 308, the pool object 24, the follow-up's block and start 116, the end 52,
// RTS 16 = 844 (a frame without drawing).
TEST(SignalVehicle, FrameCycles) {
    start();
    vxm_rig_w16(part(0) + 24, 0x0800);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    ASSERT_EQ(vxm_rig_r8(part(0) + 27), 0x40u);
    ASSERT_EQ(vxm_rig_r16(w_frame_count) & 1, 0u);   // the pass ran on an odd frame
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL), 1494u);
    start();
    enemy_hit(part(0), 0x10, 0x0401);
    p = enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r8(part(0) + 1) & 0x80, 0x80u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL), 844u);
}
