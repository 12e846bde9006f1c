// The seven-part ground enemy with opening side parts through the generic object task:
// its init by kind, stage and part-count guard, the damage passed on from parts 4 and 6,
// the palettes and blinking, the opening cycle and its aimed bursts, the closing a
// template bit allows, the emerging on stage 1, the kill with its copy, spawns, thrown
// parts and wreck, the frames after it, the leave rule and the pinned layout.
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
constexpr uint32_t KIND = 0x6B, COPY_KIND = 0x9E;
constexpr uint32_t INIT = 0x01978A, UPDATE = 0x01985C, CODE_END = 0x019EE0;
constexpr uint32_t TPL = 0x019EE6, BLAST = 0x0198C6, POINT_Y = 0x019DAC, POINT_X = 0x019DB4, POINTS = 0x019DC2;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, PARTS_SYNC = 0x059DBA, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t TURN_SET = 0x01639A, TURN_STEP = 0x0163F0, WINDOW_WIDE = 0x05A342, VIEW = 0x05A2AC;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, REMAINS = 0x04DCDA, FRAGMENTS = 0x01664E;
constexpr uint32_t EXPLODE_BEGIN = 0x053C64, EXPLODE_STEP = 0x053D28, TASK_START = 0x0581A8;
constexpr uint32_t SPRITE_OBJ = 0x05A7B0, ANIM3 = 0x0161E8, SPAWN_LIST = 0x0166F2, TO_SCREEN = 0x05966E;
constexpr uint32_t AIM = 0x059A36, FIRE = 0x050DDC;
constexpr uint32_t SCRATCH_ROM = 0x0EB800;   // an explosion script of the tests' own

// The hull stands at (X, Y): the path start's y less 0xA00.
constexpr uint16_t X = 0x3000, Y = 0x2000;
const std::vector<uint8_t> kStand = {0x40, 0x00};

struct Opener {
    uint16_t hp = 0x0400;
    uint8_t shot = 0, shot_reload = 2, bursts = 2, idle = 0x7F, idle_reload = 0x20, phase = 0;
    std::vector<uint8_t> script = kStand;
    uint16_t stage = 0, progress = 200;
    uint32_t count_word = 6;
    uint16_t x = X;
};

// The firing points: x words 0x0010 x (i + 1), y words -0x0020 x (i + 1); point p takes
// the x word p % 7 and the y word (p / 7) * 2 + (p & 1), so each of the 14 has its own
// pair of offsets.
int16_t point_dx(uint32_t p) { return (int16_t)(0x0010 * (p % 7 + 1)); }
int16_t point_dy(uint32_t p) { return (int16_t)(-0x0020 * ((p / 7) * 2 + (p & 1) + 1)); }
constexpr uint16_t BLAST_DELAY = 3, BLAST_MOTION = 0x0C05;
constexpr uint32_t BLAST_OFFSET = 0x00400080;

void prepare(const Opener& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_stage, s.stage);
    enemy_bg_counter(s.progress);
    const uint32_t firing_last = (uint32_t)s.idle << 24 | (uint32_t)s.idle_reload << 16 | 0x1000 | s.phase;
    std::vector<EnemyPartEntry> parts = {
        {0xA0402D00, 0x1234, 0x0303, 0, 0xF8000800, 0xFC000400, (uint32_t)s.hp << 16, 0},
        {0x00402600, 0x6000, 0x0202, 0, 0, 0, 0, 0},
        {0x00402600, 0x6001, 0x0202, 0, 0, 0, 0, 0},
        {0x80502F00, 0x1300, 0x0202, 0, (uint32_t)s.shot << 24 | (uint32_t)s.shot_reload << 16,
         (uint32_t)s.bursts << 24 | (uint32_t)s.bursts << 16, 0, firing_last},
        {0xA0502D00, 0x1400, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000, 0x00001100},
        {0x00502F00, 0x1300, 0x0202, 0, 0, 0, 0, 0},
        {0xA0502D00, 0x1400, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000, 0x00001200},
    };
    enemy_template(TPL, parts);
    for (uint32_t i = 0; i < 7; ++i) vxm_test_rom_poke16(POINT_X + 2 * i, (uint16_t)(0x0010 * (i + 1)));
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(POINT_Y + 2 * i, (uint16_t)(-0x0020 * (int)(i + 1)));
    for (uint32_t p = 0; p < 14; ++p)
        vxm_test_rom_poke32(POINTS + 4 * p, (2 * (p % 7)) << 16 | (2 * ((p / 7) * 2 + (p & 1))));
    vxm_test_rom_poke16(BLAST, BLAST_DELAY);
    vxm_test_rom_poke16(BLAST + 2, BLAST_MOTION);
    vxm_test_rom_poke32(BLAST + 4, BLAST_OFFSET);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_kind(COPY_KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(s.stage, 1, (uint32_t)s.x << 16 | (uint16_t)(Y + 0xA00), s.script);
    enemy_player(0, 0x2000, 0x2000);
    enemy_task({SLOT, KIND, 0x01, 1});
}

EnemyPass start(const Opener& s = Opener{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint16_t rd(uint32_t offset) { return (uint16_t)vxm_rig_r16(task() + offset); }

// A pass's cycles in `entry` itself: its calls, and the routine it ends in by a jump
// (which returns where `entry` would), left out; the init's BRA into the update counts
// as the init's own code.
uint64_t own_cycles(const EnemyPass& p, uint32_t entry) {
    uint64_t n = enemy_own_cycles(p, entry, INIT, CODE_END);
    const VxmRigCall* e = nullptr;
    for (const VxmRigCall& c : p.calls)
        if (c.address == entry) {
            e = &c;
            break;
        }
    if (!e) return 0;
    for (const VxmRigCall& c : p.calls)
        if (&c != e && c.address != UPDATE && c.ret == e->ret && c.cycles_in >= e->cycles_in &&
            c.cycles_out <= e->cycles_out)
            n -= c.cycles_out - c.cycles_in;
    return n;
}

}  // namespace

// The init by kind and stage: the task's words, the start x, the script pointer handed
// to a copy (the path's script + 2), and on stage 1 before progress 106 the emerging:
// boxes 0xFB00, parts 0, 4 and 6 unhittable, the waits 64, a first idle of 120. The
// first frame runs in the same call.
TEST(SideOpener, InitByStageAndProgress) {
    struct Case {
        uint16_t stage, progress;
        bool emerging;
    } const cases[] = {{1, 105, true}, {1, 0, true}, {1, 106, false}, {0, 105, false}, {2, 105, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.progress);
        Opener s;
        s.stage = c.stage;
        s.progress = c.progress;
        prepare(s);
        enemy_watch(SCRIPT_RUN, task() + 18, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        // The init goes on into the update, whose return is the init's.
        ASSERT_EQ(enemy_calls(p, UPDATE).size(), 1u);
        EXPECT_EQ(enemy_calls(p, UPDATE)[0].ret, enemy_calls(p, INIT)[0].ret);
        EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
        ASSERT_EQ(p.watched.size(), 4u);                        // two script steps: init and update
        const uint32_t script = (uint32_t)p.watched[0] << 16 | p.watched[1];
        EXPECT_EQ(vxm_rig_r32(task() + 44), script + 2);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), (uint32_t)X << 16 | Y);
        EXPECT_EQ(rd(48), X);
        EXPECT_EQ(rd(22), 1u);   // inside the ground window on the first frame
        EXPECT_EQ(rd(24), 12u);
        EXPECT_EQ(rd(34), 0u);
        EXPECT_EQ(rd(36), 0u);
        EXPECT_EQ(rd(38), 3u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 4 * 28 + 3 * 16);   // the spawn list behind the template
        EXPECT_EQ(rd(42), c.emerging ? 1u : 0u);
        EXPECT_EQ(rd(40), c.emerging ? 1u : 0u);   // standing: still waiting
        for (int n : {0, 4, 6}) {
            EXPECT_EQ(vxm_rig_r16(part(n) + 18), c.emerging ? 0xFB00u : (n ? 0x0400u : 0x0800u)) << n;
            EXPECT_EQ(vxm_rig_r8(part(n)) & 0x20, c.emerging ? 0u : 0x20u) << n;
        }
        if (c.emerging) {
            EXPECT_EQ(rd(50), 64u);
            EXPECT_EQ(rd(52), 64u);
            EXPECT_EQ(vxm_rig_r8(part(3) + 28), 120u);   // no idle step while waiting
        } else {
            EXPECT_EQ(vxm_rig_r8(part(3) + 28), 0x7Eu);  // one idle step on the first frame
        }
    }
}

// A copy (kind 0x9E) starts where its block says (+22: x, then y; the init adds w_view_y,
// which the object task takes off again), with the block's script (+18) as its own and as
// the one it hands on, and no path.
TEST(SideOpener, CopyStartsFromItsBlock) {
    prepare(Opener{});
    const uint32_t script = SCRATCH_ROM + 0x40;
    vxm_test_rom_poke_bytes(script, {0x40, 0x00});
    std::vector<uint8_t> block(40, 0);
    block[2] = (uint8_t)(script >> 24);
    block[3] = (uint8_t)(script >> 16);
    block[4] = (uint8_t)(script >> 8);
    block[5] = (uint8_t)script;
    block[6] = 0x28, block[7] = 0x00, block[8] = 0x1C, block[9] = 0x40;
    enemy_view(0x0300, 0);
    enemy_task({SLOT, COPY_KIND, 0x81, 0, 0, 0, block});
    enemy_watch(SCRIPT_RUN, task() + 18, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_TRUE(enemy_calls(p, PATH_START).empty());
    ASSERT_EQ(enemy_calls(p, PARTS_SYNC).size(), 1u);
    EXPECT_EQ(enemy_calls(p, PARTS_SYNC)[0].ret, 0x0197B6u);
    ASSERT_GE(p.watched.size(), 2u);
    EXPECT_EQ((uint32_t)p.watched[0] << 16 | p.watched[1], script);
    EXPECT_EQ(vxm_rig_r32(task() + 44), script);
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), 0x28001C40u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x28001C40u + 0x0300);   // the sync copied the raised y
    EXPECT_EQ(rd(48), 0x2800u);
}

// The damage of a hit frame: what parts 4 and 6 lost since their last refill to 0x7FFF
// goes to the hull, an eighth of it (the rest dropped) when a player hit the hull itself;
// parts 4 and 6 are refilled. Hit points 0 live, -1 destroy.
TEST(SideOpener, DamageFromPartsFourAndSix) {
    struct Case {
        uint32_t bits0, bits4, bits6;
        uint16_t d4, d6, hp;
        uint16_t hp_after;
        bool destroyed;
    } const cases[] = {
        {0x10, 0, 0, 40, 24, 0x0400, 0x0400 - 8, false},
        {0x08, 0, 0, 40, 24, 0x0400, 0x0400 - 8, false},
        {0, 0x10, 0, 40, 24, 0x0400, 0x0400 - 64, false},
        {0x04, 0, 0, 40, 24, 0x0400, 0x0400 - 64, false},
        {0x08, 0, 0x08, 3, 4, 0x0400, 0x0400, false},
        {0, 0, 0x10, 40, 24, 64, 0, false},
        {0, 0, 0x10, 40, 24, 63, 0xFFFF, true},
        {0x10, 0x10, 0x10, 0, 0, 0x0400, 0x0400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits0 << " " << c.bits4 << " " << c.bits6 << " " << c.d4 << " " << c.d6);
        start();
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits0);
        enemy_hit(part(4), c.bits4, c.d4);
        enemy_hit(part(6), c.bits6, c.d6);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.hp_after);
        if (!c.destroyed) {   // an explosion start takes the word for its own
            EXPECT_EQ(vxm_rig_r16(part(4) + 24), 0x7FFFu);
            EXPECT_EQ(vxm_rig_r16(part(6) + 24), 0x7FFFu);
        }
        for (int n : {0, 4, 6}) EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u) << n;
        ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, c.bits0 | c.bits4 | c.bits6);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), c.destroyed ? 1u : 0u);
    }
}

// Palettes 0x2D (parts 0, 4, 6), 0x26 (1, 2) and 0x2F (3, 5): hit frames flash them to
// 0x12 and back (0 counting as the normal palette); below 960 hit points all are 0 on
// frames with (frame AND 14) = 0, hit frames too.
TEST(SideOpener, Palettes) {
    struct Case {
        uint8_t old0;
        uint32_t bits;
        uint16_t hp, frame;
        uint8_t p0, p1, p3;
    } const cases[] = {
        {0x2D, 0x10, 0x0400, 2, 0x12, 0x12, 0x12}, {0x12, 0x10, 0x0400, 2, 0x2D, 0x2D ^ 0x3F ^ 0x34, 0x2F ^ 0x3D ^ 0x3D},
        {0x00, 0x08, 0x0400, 2, 0x12, 0x12, 0x12}, {0x2D, 0x00, 0x0400, 0, 0x2D, 0x26, 0x2F},
        {0x2D, 0x00, 959, 0, 0, 0, 0},             {0x2D, 0x00, 959, 16, 0, 0, 0},
        {0x2D, 0x00, 959, 2, 0x2D, 0x26, 0x2F},    {0x2D, 0x00, 959, 1, 0, 0, 0},
        {0x2D, 0x00, 960, 0, 0x2D, 0x26, 0x2F},    {0x2D, 0x10, 959, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.old0 << " " << c.bits << " " << c.hp << " " << c.frame);
        start();
        vxm_rig_w8(part(0) + 2, c.old0);
        if (c.old0 == 0x12) {   // the previous hit frame's palettes
            vxm_rig_w8(part(1) + 2, 0x12);
            vxm_rig_w8(part(3) + 2, 0x12);
        }
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        for (int n : {0, 4, 6}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.p0) << n;
        for (int n : {1, 2}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.p1) << n;
        for (int n : {3, 5}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.p3) << n;
    }
}

// The first cycle, counted from the frame on which the idle timer runs out: parts 4 and 6
// spread by 48 a frame to 1024 from frame 24, parts 3 and 5 from frame 4 to 1024 on
// frame 27; after a pause of 16 frames the bursts begin on frame 42.
TEST(SideOpener, FirstOpeningCycle) {
    Opener s;
    s.shot_reload = 0x7F;   // one shot, on the first burst frame
    start(s);
    vxm_rig_w8(part(3) + 28, 0);
    for (int f = 1; f <= 44; ++f) {
        SCOPED_TRACE(f);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const uint16_t s46 = f < 24 ? (uint16_t)(48 * f) : 1024;
        const uint16_t s35 = f < 4 ? 0 : f < 27 ? (uint16_t)(48 * (f - 3)) : 1024;
        EXPECT_EQ(rd(34), s46);
        EXPECT_EQ(rd(36), s35);
        EXPECT_EQ(vxm_rig_r8(part(3) + 31) & 0x87, f < 24 ? 0x80u : f < 27 ? 0x82u : f < 42 ? 0x83u : 0x87u);
        EXPECT_EQ(enemy_calls(p, FIRE).size(), f == 42 ? 1u : 0u);
        EXPECT_EQ(enemy_calls(p, VIEW).size(), f >= 42 ? 1u : 0u);
        // Drawn spread: part 3 up and part 5 down by A5+36, part 4 up and 6 down by A5+34.
        const uint16_t y0 = (uint16_t)vxm_rig_r16(part(0) + 8);
        EXPECT_EQ(vxm_rig_r16(part(3) + 8), (uint16_t)(y0 - s35));
        EXPECT_EQ(vxm_rig_r16(part(5) + 8), (uint16_t)(y0 + s35));
        EXPECT_EQ(vxm_rig_r16(part(4) + 8), (uint16_t)(y0 - s46));
        EXPECT_EQ(vxm_rig_r16(part(6) + 8), (uint16_t)(y0 + s46));
    }
}

// The idle timer runs three times as fast while the hull heads at 0x20; no new cycle
// starts while bullets are held or the hull is unhittable.
TEST(SideOpener, IdleTimerAndStartConditions) {
    struct Case {
        uint8_t dir;
        uint8_t idle_after;      // after one update from 10
    } const cases[] = {{0x40, 9}, {0x20, 7}, {0x10, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.dir);
        Opener s;
        s.script = {0xC0, 0x00, c.dir, 0x00};
        start(s);
        vxm_rig_w8(part(3) + 28, 10);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(3) + 28), c.idle_after);
    }
    struct Start {
        uint16_t hold;
        uint8_t phase;
        bool hittable, opens;
    } const starts[] = {{0, 0, true, true}, {1, 0, true, false}, {1, 0x80, true, true}, {0, 0, false, false}};
    for (const Start& c : starts) {
        SCOPED_TRACE(testing::Message() << c.hold << " " << (int)c.phase << " " << c.hittable);
        start();
        vxm_rig_w8(part(3) + 28, 0);
        vxm_rig_w8(part(3) + 31, c.phase);
        if (!c.hittable) vxm_rig_w8(part(0), vxm_rig_r8(part(0)) & ~0x20u);
        vxm_rig_w16(w_bullet_hold, c.hold);
        enemy_pass(SLOT);
        EXPECT_EQ(rd(34), c.opens ? 48u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(3) + 28), 0u);   // the timer stays run out
    }
}

// The bursts: a shot each time part 3's countdown runs out, of bullet type 0x11 with speed
// offset 12 from the hull's position plus the firing point's offsets, toward the target
// player; seven points make a burst (0-6, then 7-13, then 0 again); after the last burst
// of a run the other player becomes the target, the burst count reloads and, with set A
// only, the next shot waits 54 frames. Without a player the shot is skipped but the
// point advances.
TEST(SideOpener, AimedBursts) {
    for (uint16_t set : {0, 1}) {
        for (bool player : {true, false}) {
            SCOPED_TRACE(testing::Message() << set << " " << player);
            Opener s;
            s.shot_reload = 1;
            start(s);
            enemy_bullet_set(set);
            if (!player) enemy_player_absent(0);
            vxm_rig_w8(part(3) + 28, 0);
            vxm_rig_w8(part(3) + 31, 0x87);   // opened, paused: bursts from the next frame
            const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
            const uint32_t hull = vxm_rig_r32(part(0) + 6);
            std::vector<uint32_t> shot_frames, shot_points;
            std::vector<VxmRigCall> fires;
            for (int f = 1; f <= 45; ++f) {
                const uint16_t point = (uint16_t)vxm_rig_r16(part(3) + 18);
                EnemyPass p = enemy_pass(SLOT);
                ASSERT_EQ(p.status, 0x8000u | SLOT);
                if (enemy_calls(p, AIM).size() == 1) {
                    const VxmRigCall aim = enemy_calls(p, AIM)[0];
                    const uint32_t n = point / 4;
                    EXPECT_EQ(aim.d[0] & 0xFFFF, (uint16_t)((hull >> 16) + point_dx(n))) << f;
                    EXPECT_EQ(aim.d[1] & 0xFFFF, (uint16_t)(hull + point_dy(n))) << f;
                    shot_frames.push_back((uint32_t)f);
                    shot_points.push_back(n);
                    for (const VxmRigCall& c : enemy_calls(p, FIRE)) fires.push_back(c);
                }
                if (f == 32) { EXPECT_EQ(vxm_rig_r8(task() + 5), target) << "before the run's last shot"; }
                if (f == 33) {   // the 14th shot ends the run
                    EXPECT_EQ(vxm_rig_r8(task() + 5), (uint32_t)(target ^ 1));
                    EXPECT_EQ(vxm_rig_r8(part(3) + 20), 2u);
                    EXPECT_EQ(vxm_rig_r8(part(3) + 16), set ? 7u : 54u);
                    EXPECT_EQ(vxm_rig_r16(part(3) + 18), 0u);
                }
            }
            // Shots every second frame within a burst (reload 1); after a burst's seventh
            // shot the countdown is 7, so the next burst's first shot comes 8 frames later.
            std::vector<uint32_t> want_frames, want_points;
            for (uint32_t k = 0; k < 7; ++k) want_frames.push_back(1 + 2 * k), want_points.push_back(k);
            for (uint32_t k = 0; k < 7; ++k) want_frames.push_back(21 + 2 * k), want_points.push_back(7 + k);
            if (set)
                for (uint32_t k = 0; k < 3; ++k) want_frames.push_back(41 + 2 * k), want_points.push_back(k);
            EXPECT_EQ(shot_frames, want_frames);
            EXPECT_EQ(shot_points, want_points);
            EXPECT_EQ(fires.size(), player ? shot_frames.size() : 0u);
            for (const VxmRigCall& c : fires) {
                EXPECT_EQ(c.d[0], 0x000C0011u);
                EXPECT_EQ(c.d[3], 0u);
                EXPECT_EQ(c.ret, 0x019E5Au);
            }
        }
    }
}

// The closing runs only with phase bit 3 from the template: with 0x08 the first opening
// frame writes 0x80 and the enemy never closes; with 0x0A the first spread is already
// done (bit 1), the pause ends on frame 42, parts 4 and 6 close from frame 57 (to -80 on
// frame 61), parts 3 and 5 from frame 63, and on frame 131 the cycle ends: phase 0, the
// idle timer reloaded, the phase timer 6. The next cycle writes 0x80 and does not close.
TEST(SideOpener, ClosingOnlyFromTheTemplate) {
    for (uint8_t phase : {0x08, 0x0A}) {
        SCOPED_TRACE((int)phase);
        Opener s;
        s.phase = phase;
        s.idle_reload = 5;
        s.shot_reload = 0x7F;
        start(s);
        vxm_rig_w8(part(3) + 28, 0);
        EXPECT_EQ(vxm_rig_r8(part(3) + 31), phase);
        for (int f = 1; f <= 140; ++f) {
            SCOPED_TRACE(f);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            const uint8_t ph = (uint8_t)vxm_rig_r8(part(3) + 31);
            if (phase == 0x08) {
                EXPECT_EQ(ph & 0x08, 0u);
                if (f >= 42) { EXPECT_EQ(enemy_calls(p, VIEW).size(), 1u); }
                continue;
            }
            EXPECT_EQ(enemy_calls(p, VIEW).size(), 0u);   // no bursts while it closes
            if (f < 57) { EXPECT_EQ(rd(34), 0u); }
            else if (f <= 60) { EXPECT_EQ(rd(34), (uint16_t)(-16 * (f - 56))); }
            else if (f < 137) { EXPECT_EQ(rd(34), 0u); }
            if (f == 42) { EXPECT_EQ(ph, 0x0Fu); }
            if (f == 57) { EXPECT_EQ(ph, 0x1Fu); }
            if (f == 61) { EXPECT_EQ(ph, 0x5Fu); }
            if (f >= 27 && f < 63) { EXPECT_EQ(rd(36), 1024u); }
            if (f >= 63 && f < 131) { EXPECT_EQ(rd(36), (uint16_t)(1024 - 16 * (f - 62))); }
            if (f == 130) { EXPECT_EQ(rd(36), (uint16_t)-64); }
            if (f == 131) {
                EXPECT_EQ(ph, 0u);
                EXPECT_EQ(rd(36), 0u);
                EXPECT_EQ(rd(38), 6u);
                EXPECT_EQ(vxm_rig_r8(part(3) + 28), 5u);
            }
            if (f > 131 && f < 137) { EXPECT_EQ(ph, 0u); }
            if (f == 137) { EXPECT_EQ(ph, 0x80u); }   // the idle of 5 ran out: a cycle that cannot close
        }
    }
}

// Emerging on stage 1: until the script gives a direction below 0x40 the wait holds and
// nothing fires; then 64 frames, after which the hull is hittable and its box's right
// edge grows by 34 a frame from 0xFB00 to 1814 (91 steps) and those of parts 4 and 6 to
// 794 (61 steps).
TEST(SideOpener, EmergingOnStageOne) {
    Opener s;
    s.stage = 1;
    s.progress = 105;
    s.script = {0x40, 0x05, 0xC0, 0x00, 0x10, 0x00};   // stand for 5 frames, then head 0x10
    start(s);
    int f0 = 0;
    for (int u = 1; u <= 240; ++u) {
        SCOPED_TRACE(u);
        const bool waiting = rd(40) != 0;
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        if (waiting && rd(40) == 0) f0 = u;
        if (!f0) {
            EXPECT_EQ(vxm_rig_r16(part(0) + 18), 0xFB00u);
            EXPECT_EQ(vxm_rig_r8(part(3) + 28), 120u);   // the firing state does not run
            continue;
        }
        const int k = u - f0;          // 0 on the frame the wait ends
        const int g0 = std::min(std::max(k - 63, 0), 91), g4 = std::min(std::max(k - 63, 0), 61);
        EXPECT_EQ((int16_t)vxm_rig_r16(part(0) + 18), -1280 + 34 * g0);
        EXPECT_EQ((int16_t)vxm_rig_r16(part(4) + 18), -1280 + 34 * g4);
        EXPECT_EQ((int16_t)vxm_rig_r16(part(6) + 18), -1280 + 34 * g4);
        for (int n : {0, 4, 6}) EXPECT_EQ((vxm_rig_r8(part(n)) & 0x20) != 0, k >= 64) << n;
        if (k < 64) { EXPECT_EQ(rd(50), (uint16_t)(63 - k)); }
        if (k >= 64 + 90) { EXPECT_EQ(rd(50), (uint16_t)(0xFFFF - (k - 154))); }
    }
    EXPECT_GT(f0, 4);
}

// The kill: the chained award with D0 = 0x72, a remains object of type 2 at the hull's
// x - 0x200, parts 4 and 6 marked destroyed, two fragment sets at y + 0x400 and y - 0x400,
// the upper group thrown by its table (+3 0x20, word +18 0x0A04), explosion-burst tasks
// of kind 5 after parts 4 and 6 with their blocks, the hull no longer hittable and the
// wreck (palette 0) drawn. Not emerging: no copy.
TEST(SideOpener, Destruction) {
    start();
    const uint32_t hull = vxm_rig_r32(part(0) + 6);
    uint32_t pos[7];
    for (int n = 3; n < 7; ++n) {
        vxm_rig_w8(part(n) + 30, (uint8_t)(0x40 + n));
        pos[n] = vxm_rig_r32(part(n) + 6);
    }
    enemy_hit(part(0), 0x10, 0x0401);
    enemy_watch(FRAGMENTS, part(0) + 6, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x72u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    std::vector<VxmRigCall> remains = enemy_calls(p, REMAINS);
    ASSERT_EQ(remains.size(), 1u);
    EXPECT_EQ(remains[0].d[0] & 0xFFFF, 2u);
    std::vector<EnemyCell> rem = enemy_cells(w_remains_pool, 36);
    ASSERT_EQ(rem.size(), 1u);
    EXPECT_EQ(rem[0].x, (uint16_t)((hull >> 16) - 0x200));
    EXPECT_EQ(rem[0].y, (uint16_t)hull);
    const uint16_t x = (uint16_t)(hull >> 16), y = (uint16_t)hull;
    EXPECT_EQ(p.watched, (std::vector<uint16_t>{x, (uint16_t)(y + 0x400), x, (uint16_t)(y - 0x400)}));
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), hull);
    struct Thrown {
        int n;
        uint16_t xw;
        uint32_t p;
        uint16_t delay;
    } const thrown[] = {{3, 0x0300, 0x01FFFA00, 0}, {4, 0xFD80, 0x01FFFA00, 2}, {5, 0x0300, 0x02000600, 1}, {6, 0xFD80, 0x02000600, 3}};
    std::vector<VxmRigCall> begins = enemy_calls(p, EXPLODE_BEGIN);
    ASSERT_EQ(begins.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Thrown& t = thrown[i];
        SCOPED_TRACE(t.n);
        EXPECT_EQ(begins[i].a[6], part(t.n));
        EXPECT_EQ(vxm_rig_r8(part(t.n) + 1) & 0x80, 0x80u);
        EXPECT_EQ(vxm_rig_r8(part(t.n) + 3), 0x20u);
        EXPECT_EQ(vxm_rig_r16(part(t.n) + 18), 0x0A04u);
        EXPECT_EQ(vxm_rig_r32(part(t.n) + 6), pos[t.n] + ((uint32_t)t.xw << 16) + t.p);
        if (t.delay) {
            EXPECT_EQ(vxm_rig_r16(part(t.n) + 16), t.delay - 1u);   // the first step counts the delay once
            EXPECT_EQ(vxm_rig_r8(part(t.n) + 2), 0u);               // hidden until it runs out
        }
    }
    std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(tasks.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const int n = i ? 6 : 4;
        SCOPED_TRACE(n);
        const EnemyTaskRecord& t = tasks[i];
        EXPECT_EQ(t.kind, 5u);
        EXPECT_EQ(t.obj_flags, 1u);
        EXPECT_EQ(t.path, i ? 0x0905u : 0x0904u);
        const uint32_t at = vxm_rig_r32(part(n) + 6);
        const std::vector<uint8_t> want = {(uint8_t)(at >> 24), (uint8_t)(at >> 16), (uint8_t)(at >> 8), (uint8_t)at,
                                           0x00, 0x04, 0xFA, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x01,
                                           (uint8_t)(0x40 + n), 0x00, 0x02, 0x00, 0x00};
        EXPECT_EQ(std::vector<uint8_t>(t.block.begin(), t.block.begin() + 20), want);
    }
    EXPECT_EQ(enemy_returns(p, TASK_START), (std::vector<uint32_t>{0x019AE2, 0x019B6C}));
    EXPECT_EQ(vxm_rig_r8(part(0)) & 0x60, 0u);
    for (int n : {4, 6}) EXPECT_EQ(vxm_rig_r8(part(n) + 1) & 0x80, 0x80u);
    // The wreck's sprites: parts 0, 1 and 2 in palette 0, the hull on the ground.
    std::vector<VxmRigCall> sprites = enemy_calls(p, SPRITE_OBJ);
    ASSERT_GE(sprites.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(sprites[sprites.size() - 3 + n].a[6], part(n));
        EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0u);
    }
    EXPECT_EQ(enemy_calls(p, TO_SCREEN).size(), 1u);
}

// The copy: while emerging a kill starts kind 0x9E (flags 0x81) in group 7 when the
// start x carried with the scroll reaches 0x2800 (set A) or 0x1400 (set B); its block
// holds the script handed on (+18) and the start (+22: that x, the hull's y).
TEST(SideOpener, CopyOnAKillWhileEmerging) {
    struct Case {
        uint16_t set, start_x;
        bool emerging, copy;
    } const cases[] = {
        {0, 0x2800, true, true},  {0, 0x27FF, true, false}, {1, 0x1400, true, true},
        {1, 0x13FF, true, false}, {0, 0x4000, false, false}, {0, 0x8000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set << " " << std::hex << c.start_x << " " << c.emerging);
        Opener s;
        s.stage = c.emerging ? 1 : 0;
        s.progress = 100;
        start(s);
        enemy_bullet_set(c.set);
        vxm_rig_w16(task() + 48, c.start_x);
        const uint32_t handed = vxm_rig_r32(task() + 44);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | 0x20);
        enemy_hit(part(0), 0x08, 0x0401);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(tasks.size(), c.copy ? 3u : 2u);
        if (!c.copy) continue;
        const EnemyTaskRecord& t = tasks[0];
        EXPECT_EQ(t.kind, 0x9Eu);
        EXPECT_EQ(t.obj_flags, 0x81u);
        EXPECT_EQ(t.path, 0u);
        const uint32_t y = vxm_rig_r16(part(0) + 8);
        const uint32_t script = (uint32_t)t.block[2] << 24 | t.block[3] << 16 | t.block[4] << 8 | t.block[5];
        EXPECT_EQ(script, handed);
        EXPECT_EQ((uint32_t)t.block[6] << 8 | t.block[7], c.start_x);
        EXPECT_EQ((uint32_t)t.block[8] << 8 | t.block[9], y);
        EXPECT_EQ(enemy_returns(p, TASK_START)[0], 0x019A20u);
    }
}

// After the kill the wreck counts down: drawn on the kill's frame and 12 more, on the
// 13th the hull starts exploding by the table at 0x0198C6; the upper group's explosions
// step every frame, each with D4 = its byte +1.
TEST(SideOpener, WreckThenHull) {
    start();
    enemy_hit(part(0), 0x10, 0x0401);
    enemy_pass(SLOT);
    for (int u = 1; u <= 13; ++u) {
        SCOPED_TRACE(u);
        const uint32_t hull = vxm_rig_r32(part(0) + 6);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<VxmRigCall> steps = enemy_calls(p, EXPLODE_STEP);
        ASSERT_GE(steps.size(), 4u);
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(steps[n].a[6], part(3 + n));
            EXPECT_EQ(steps[n].ret, 0x019874u);
        }
        EXPECT_EQ(enemy_check_points_in(p, UPDATE, 0x019880), std::vector<uint32_t>(3, 0x01987C));
        EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
        if (u < 13) {
            EXPECT_EQ(rd(24), (uint16_t)(12 - u));
            EXPECT_EQ(enemy_calls(p, TO_SCREEN).size(), 1u);
            EXPECT_TRUE(enemy_calls(p, EXPLODE_BEGIN).empty());
            continue;
        }
        EXPECT_EQ(rd(24), 0xFFFFu);
        EXPECT_TRUE(enemy_calls(p, TO_SCREEN).empty());
        ASSERT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 1u);
        EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN)[0].a[6], part(0));
        EXPECT_EQ(vxm_rig_r8(part(0) + 1) & 0x80, 0x80u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 3), 0x20u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 18), 0x0A04u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 16), BLAST_DELAY - 1u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 26), BLAST_MOTION);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), hull + BLAST_OFFSET);
    }
    // From then on the hull's own step runs after the upper group's, and returns.
    EnemyPass p = enemy_pass(SLOT);
    std::vector<VxmRigCall> steps = enemy_calls(p, EXPLODE_STEP);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[4].a[6], part(0));
    EXPECT_EQ(steps[4].d[4] & 0xFF, vxm_rig_r8(part(0) + 1) | 0u);
}

// An explosion step of the upper group that ends the task stops the frame there: no
// later part is stepped, the hull does not start exploding.
TEST(SideOpener, UpperGroupStepThatEndsTheTask) {
    start();
    enemy_hit(part(0), 0x10, 0x0401);
    enemy_pass(SLOT);
    vxm_rig_w16(task() + 24, 0);            // the wreck's last frame next
    vxm_test_rom_poke16(SCRATCH_ROM, 0x8000);   // an explosion script that ends at once
    vxm_test_rom_poke16(SCRATCH_ROM + 2, 0);
    vxm_test_rom_poke16(SCRATCH_ROM + 4, 0);
    vxm_rig_w8(part(3) + 1, 0x80);          // exploding, not held at the end
    vxm_rig_w16(part(3) + 16, 0);
    vxm_rig_w32(part(3) + 20, SCRATCH_ROM);
    vxm_rig_w16(part(3) + 4, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, EXPLODE_STEP).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, EXPLODE_BEGIN).empty());
    EXPECT_EQ(vxm_rig_r8(part(0)), 1u);
}

// Outside the wide ground window before entering it the enemy lives on; after entering,
// its first frame outside ends it without points.
TEST(SideOpener, LeaveRule) {
    Opener s;
    s.x = 0x7000;
    start(s);
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
        EXPECT_EQ(rd(22), 0u);
    }
    start();
    EXPECT_EQ(rd(22), 1u);
    vxm_rig_w16(part(0) + 6, 0x6000);
    enemy_hit(part(0), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    for (int n = 0; n < 7; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(enemy_pending(0), 0u);
    start();
    vxm_rig_w16(part(0) + 6, 0xF001);       // just inside the wide window's low-x edge
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
}

// The pinned layout: both entries are translated; a plain frame's calls push the
// addresses of the chosen forms.
TEST(SideOpener, LayoutPins) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    EnemyPass first = start();
    EXPECT_EQ(enemy_returns(first, PART_SETUP), std::vector<uint32_t>{0x019794});
    EXPECT_EQ(enemy_returns(first, PATH_START), std::vector<uint32_t>{0x0197C4});
    EXPECT_EQ(enemy_returns(first, SCRIPT_RUN), (std::vector<uint32_t>{0x0197DA, 0x019948}));
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x019948});
    EXPECT_EQ(enemy_returns(p, TURN_SET), std::vector<uint32_t>{0x01994C});
    EXPECT_EQ(enemy_returns(p, WINDOW_WIDE), std::vector<uint32_t>{0x019952});
    EXPECT_EQ(enemy_returns(p, TURN_STEP), std::vector<uint32_t>{0x019BB6});
    EXPECT_EQ(enemy_returns(p, ANIM3), (std::vector<uint32_t>{0x019C04, 0x019C0C}));
    EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x019D5C});
    std::vector<uint32_t> sprites = enemy_returns(p, SPRITE_OBJ);   // the side parts' first
    ASSERT_EQ(sprites.size(), 7u);
    EXPECT_EQ(std::vector<uint32_t>(sprites.begin() + 2, sprites.begin() + 6),
              (std::vector<uint32_t>{0x019D6A, 0x019D78, 0x019D82, 0x019D8C}));
    EXPECT_EQ(p.sprites.size(), 7u);
    EXPECT_TRUE(enemy_check_points_in(p, INIT, CODE_END).empty());
    // A hit frame and a kill frame.
    enemy_hit(part(0), 0x10, 1);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x01997E});
    enemy_hit(part(0), 0x10, 0x0401);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x0199DE});
    EXPECT_EQ(enemy_returns(p, REMAINS), std::vector<uint32_t>{0x019A2E});
    EXPECT_EQ(enemy_returns(p, FRAGMENTS), (std::vector<uint32_t>{0x019A4A, 0x019A54}));
    EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), (std::vector<uint32_t>{0x019A82, 0x019AAC, 0x019B0C, 0x019B36}));
    EXPECT_EQ(enemy_returns(p, TO_SCREEN), std::vector<uint32_t>{0x019EBA});
    sprites = enemy_returns(p, SPRITE_OBJ);
    ASSERT_GE(sprites.size(), 3u);
    EXPECT_EQ(sprites[sprites.size() - 3], 0x019ECCu);
    EXPECT_EQ(sprites[sprites.size() - 2], 0x019ED6u);
}

// A shot frame's returns and check points: the bursts lie behind the firing-point
// tables and branch back to the drawing.
TEST(SideOpener, ShotFramePins) {
    start();
    vxm_rig_w8(part(3) + 28, 0);
    vxm_rig_w8(part(3) + 31, 0x87);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x019E04});
    EXPECT_EQ(enemy_returns(p, AIM), std::vector<uint32_t>{0x019E48});
    EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x019E5A});
    EXPECT_EQ(enemy_check_points_in(p, INIT, CODE_END), std::vector<uint32_t>{0x019E76});
}

// Cycles of the init's pass and of the update's frames, from the forms, every call and
// the routine each ends in by a jump left out (the calls' own instructions kept):
//   init (stage 0) 350: template and list 44, kind test 26, path start and script copy
//     72, start x and first step 40, task words 128, stage test 30, BRA.S 10;
//   plain frame 1120: first-frame tests 74, scroll and emerge test 62, script, turn and
//     window 84, hit test 50, quiet palettes 12, blink test 26, seven palettes 84, BSR.W
//     18, places and shake 252, side parts 60, firing tests to the idle timer 108, drawing
//     290;
//   shot frame 1636: the plain frame less its idle timer (108), the timer run out 126,
//     the phase tests 132, the shot 366;
//   kill frame 1886: to the hit test 220, hit and damage 322, destruction 1152, wreck 192;
//   wreck frame 584 and the wreck's last frame 514 (the upper group's four steps 268).
TEST(SideOpener, FrameCycles) {
    EnemyPass first = start();
    ASSERT_EQ(first.status, 0x8000u | SLOT);
    EXPECT_EQ(own_cycles(first, INIT), 350u + 1120u);
    EnemyPass plain = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(plain, UPDATE), 1120u);
    vxm_rig_w8(part(3) + 28, 0);
    vxm_rig_w8(part(3) + 31, 0x87);
    EnemyPass shot = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(shot, FIRE).size(), 1u);
    EXPECT_EQ(own_cycles(shot, UPDATE), 1636u);
    start();
    enemy_hit(part(0), 0x10, 0x0401);
    EnemyPass kill = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(kill, KILL_CHAIN).size(), 1u);
    EXPECT_EQ(own_cycles(kill, UPDATE), 1886u);
    EnemyPass wreck = enemy_pass(SLOT);
    ASSERT_EQ(wreck.status, 0x8000u | SLOT);
    EXPECT_EQ(own_cycles(wreck, UPDATE), 584u);
    vxm_rig_w16(task() + 24, 0);
    EnemyPass last = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(last, EXPLODE_BEGIN).size(), 1u);
    EXPECT_EQ(own_cycles(last, UPDATE), 514u);
}

// The parts' places: parts 1 and 2 on the hull, parts 3-6 on it moved along x by the
// second turn offset, the bob added to parts 3 and 6 (D5) and 4 and 5 (D6); the hull's
// shake (A5+30) is the first turn offset plus the other phase of D5 while moving, and is
// added to the hull's x only for its sprite.
TEST(SideOpener, PlacesAndShake) {
    struct Case {
        uint8_t dir;
        uint8_t turn_a, turn_b;   // A5+28, A5+29 before the pass
        uint16_t frame;
        uint16_t upper_dx, bob35 /* parts 3, 6 */, bob46 /* parts 4, 5 */, shake;
    } const cases[] = {
        {0x40, 6, 9, 0, 0, 0, 0, 0x40},        // first offset, standing
        {0x10, 6, 9, 0, 0, 0, 0, 0x80},        // first offset, moving: + the other phase
        {0x10, 0, 5, 0, 0x40, 0, 0, 0x40},     // second offset moves the upper group
        {0x10, 0, 0, 0, 0, 0x40, 0, 0},        // bob on parts 3 and 6 (frame & 6 = 0)
        {0x10, 0, 0, 5, 0, 0, 0x40, 0x40},     // bob on parts 4 and 5, the hull's phase 0x40
        {0x40, 0, 0, 0, 0, 0, 0, 0},           // standing: no bob, no shake
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.dir << " " << (int)c.turn_a << " " << (int)c.turn_b << " " << c.frame);
        Opener s;
        s.script = {0xC0, 0x00, c.dir, 0x00};
        start(s);
        vxm_rig_w8(task() + 28, c.turn_a);
        vxm_rig_w8(task() + 29, c.turn_b);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const uint32_t hull = vxm_rig_r32(part(0) + 6);
        EXPECT_EQ(hull, (uint32_t)X << 16 | Y);   // the shake is taken off again
        EXPECT_EQ(rd(30), c.shake);
        for (int n : {1, 2}) EXPECT_EQ(vxm_rig_r32(part(n) + 6), hull) << n;
        const uint16_t x = (uint16_t)(hull >> 16);
        EXPECT_EQ(vxm_rig_r16(part(3) + 6), (uint16_t)(x + c.upper_dx + c.bob35));
        EXPECT_EQ(vxm_rig_r16(part(6) + 6), (uint16_t)(x + c.upper_dx + c.bob35));
        EXPECT_EQ(vxm_rig_r16(part(4) + 6), (uint16_t)(x + c.upper_dx + c.bob46));
        EXPECT_EQ(vxm_rig_r16(part(5) + 6), (uint16_t)(x + c.upper_dx + c.bob46));
        ASSERT_EQ(p.sprites.size(), 7u);
        EXPECT_EQ(p.sprites[2].w[2], (uint16_t)(((uint32_t)x + c.shake) >> 6));   // the hull after the side parts
        std::vector<VxmRigCall> lists = enemy_calls(p, SPAWN_LIST);
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].a[6], part(0));
    }
}

// While motion is frozen the firing state does not run.
TEST(SideOpener, FrozenMotionHoldsTheFiringState) {
    start();
    vxm_rig_w8(part(3) + 28, 10);
    enemy_motion_freeze(1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(3) + 28), 10u);
    enemy_motion_freeze(0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(3) + 28), 9u);
}
