// The ground battery with twin pods: its init and part guard, hits armed and unarmed,
// colours, the pods' places, the body's frames, the ring, the pod sequence with its
// spread phase, the kill with its burst tasks and the wreck.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s25_ground_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x017F04, UPDATE = 0x017F2A, CODE_END = BATTERY_TEMPLATE;
constexpr uint32_t KIND = 0x44;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW = 0x05A322;
constexpr uint32_t VIEW = 0x05A2AC, SCREEN_X = 0x05966E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t POOL = 0x04DCDA, BLOCK7 = 0x016676, TASK_START = 0x0581A8, DIR64 = 0x059A58;
constexpr uint32_t FIRE = 0x050DDC, SPRITE_OBJ = 0x05A7B0, SPRITE_REGS = 0x05A7DC, TASK_END = 0x048B0C;
constexpr int SLOT = 11;
constexpr uint16_t X = 0x3000, Y = 0x2000, HP = 0x0600;
constexpr uint8_t NORMAL = 0x2E, FLASH = NORMAL ^ 0x3C;

struct Battery {
    uint8_t ring = 0x7F, ring_reload = 0x30, armed = 1;
    uint8_t idle = 0x7F, idle_reload = 0x40;
    std::vector<uint16_t> codes = {0x9001, 0x9002, 0xFFFF, 0x9003, 0};
    uint32_t count_word = 2;
};

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t ring_offset(uint32_t i) { return (0x0010u * (i + 1)) << 16 | (0x0100u + 0x0008u * i); }
uint32_t spread_offset(uint32_t i) { return (0x0040u * (i + 1)) << 16 | (0x0020u * (i + 1)); }

void prepare(const Battery& b) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_template(BATTERY_TEMPLATE,
                   {{0xA0002E00, 0x8C76, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400, (uint32_t)HP << 16,
                     (uint32_t)b.ring << 24 | (uint32_t)b.ring_reload << 16 | b.armed},
                    {0x00002E00, 0x9000, 0x0101, 0xFE00FE00, 0, 0, 0,
                     (uint32_t)b.idle << 24 | (uint32_t)b.idle_reload << 16},
                    {0x00002E00, 0x9000, 0x0101, 0xFE00FE00, 0, 0, 0, 0x00080000}});
    for (uint32_t i = 0; i < b.codes.size(); ++i) vxm_test_rom_poke16(BATTERY_POD_CODES + 2 * i, b.codes[i]);
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke32(BATTERY_SPREAD_OFFSETS + 4 * i, spread_offset(i));
    for (uint32_t i = 0; i < 14; ++i) {
        vxm_test_rom_poke16(BATTERY_RING + 8 * i, (uint16_t)(i & 3) - 1u);
        vxm_test_rom_poke16(BATTERY_RING + 8 * i + 2, 4 * i);
        vxm_test_rom_poke32(BATTERY_RING + 8 * i + 4, ring_offset(i));
    }
    enemy_burst_table(BATTERY_BURSTS, 7, 3);
    enemy_kind(KIND, b.count_word, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_player(0, 0x2000, 0x2000);
    enemy_fake_kind(5);
    enemy_task({SLOT, KIND, 0x01, 1});
}

EnemyPass start(const Battery& b = Battery{}) {
    prepare(b);
    return enemy_pass(SLOT);
}

size_t shots(const EnemyPass& p) { return enemy_calls(p, FIRE).size(); }

}  // namespace

// The init: the flags clear, the wreck's 20 frames, the spawn list behind the three
// entries (28 + 16 + 16 bytes); its own cycles LEA 8, JSR 20, MOVE.L 16, two CLR.W 32,
// MOVE.W # 16, JMP 12: 104.
TEST(PodBattery, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 20u);
    EXPECT_EQ(vxm_rig_r32(task() + 54), BATTERY_TEMPLATE + 60);
    EXPECT_EQ(vxm_rig_r8(task() + 63), 1u);
    for (int n = 1; n < 3; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), (uint32_t)X << 16 | Y) << n;
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x017F0E});
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END, {PATH_START}), 104u);
    EXPECT_TRUE(p.sprites.empty());
}

// Colours of all three parts: 0x2E; 0 on blink frames below hp 0x555; a hit flashes by
// XOR 0x3C from the old colour, 0 counting as 0x2E. Unarmed, a hit costs nothing: the
// hit points go back to 0x2000 and it never dies. hp exactly 0 lives.
TEST(PodBattery, HitsAndColours) {
    struct Case {
        uint8_t armed;
        uint16_t hp, damage, frame;
        uint8_t before;
        uint8_t colour;
        uint16_t hp_after;
        bool award, wreck;
    } const cases[] = {
        {1, 0x0555, 0, 0x10, NORMAL, NORMAL, 0x0555, false, false},
        {1, 0x0554, 0, 0x10, NORMAL, 0, 0x0554, false, false},
        {1, 0x0554, 0, 0x12, NORMAL, NORMAL, 0x0554, false, false},
        {1, 0x0600, 0x10, 0x10, NORMAL, FLASH, 0x05F0, true, false},
        {1, 0x0600, 0x10, 0x10, FLASH, NORMAL, 0x05F0, true, false},
        {1, 0x0600, 0x10, 0x10, 0, FLASH, 0x05F0, true, false},
        {1, 0x0010, 0x10, 0x10, NORMAL, FLASH, 0, true, false},
        {0, 0x0600, 0x700, 0x10, NORMAL, FLASH, 0x2000, true, false},
        {0, 0x0600, 0x10, 0x10, 0, FLASH, 0x2000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp * 0x10000 + c.damage * 0x10 + c.armed);
        Battery b;
        b.armed = c.armed;
        start(b);
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0) + 2, c.before);
        vxm_rig_w16(w_frame_count, c.frame);
        if (c.damage) enemy_hit(part(0), 0x10, c.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.colour) << n;
        EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.hp_after);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.award ? 1u : 0u);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
    }
}

// The pods stand 16 pixels right of the body, 24 above and below; the body shows four
// frames 25 codes apart, one a frame; the drawing is the body, then pods 2 and 3, the
// last the update's tail.
TEST(PodBattery, PlacesFramesAndDrawing) {
    start();
    const uint16_t frames[5] = {0x8C8F, 0x8CA8, 0x8CC1, 0x8C76, 0x8C8F};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(0) + 4), frames[n]);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), (uint32_t)(X + 0x400) << 16 | (uint16_t)(Y - 0x600));
        EXPECT_EQ(vxm_rig_r32(part(2) + 6), (uint32_t)(X + 0x400) << 16 | (uint16_t)(Y + 0x600));
        ASSERT_EQ(p.sprites.size(), 3u);
        EXPECT_EQ(p.sprites[0].w[1], frames[n]);
        EXPECT_EQ(enemy_returns(p, SPRITE_OBJ).size(), 3u);
        EXPECT_EQ(enemy_returns(p, SPRITE_OBJ)[0], 0x0182A4u);
        EXPECT_EQ(enemy_returns(p, SPRITE_OBJ)[1], 0x0182D6u);
    }
}

// The ring: when body +28 runs out and the body is in view, fourteen type-17 bullets in
// table order (speed offset in D0's high word, direction, body + offset), +28 reloaded
// from +29; out of view none, the countdown reloaded all the same. Its loop's check
// point is its DBRA.
TEST(PodBattery, Ring) {
    for (bool in_view : {true, false}) {
        SCOPED_TRACE(in_view);
        Battery b;
        b.ring = 1;
        start(b);
        if (!in_view) vxm_rig_w16(part(0) + 8, 0x0100);   // y 4 pixels
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(shots(p), 0u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0u);
        p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0x30u);
        EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x01827A});
        if (!in_view) {
            EXPECT_EQ(shots(p), 0u);
            continue;
        }
        const uint32_t body = vxm_rig_r32(part(0) + 6);
        std::vector<VxmRigCall> s = enemy_calls(p, FIRE);
        ASSERT_EQ(s.size(), 14u);
        for (uint32_t i = 0; i < 14; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s[i].d[0], (uint32_t)(uint16_t)((i & 3) - 1) << 16 | 17u);
            EXPECT_EQ(s[i].d[1] & 0xFFFF, 4 * i);
            EXPECT_EQ(s[i].d[2], body + ring_offset(i));
            EXPECT_EQ(s[i].d[3], 0u);
            EXPECT_EQ(s[i].ret, 0x01829Au);
        }
        EXPECT_EQ(enemy_check_points_in(p, INIT, CODE_END), std::vector<uint32_t>(13, 0x01829A));
        EXPECT_EQ(enemy_bullets().size(), 14u);
    }
}

// The pod sequence from an idle countdown run out on update 1: codes every 3 frames
// (updates 1, 4), the 0xFFFF word on 7 (codes kept) starting a spread phase whose nine
// volleys of two type-35 bullets come on 23 and every 9 frames to 95, with speed
// offsets 4, 0, -4 and an aim every third; the code steps resume on 111 and the 0 word
// on 114 ends the sequence with a ring in that frame. No ring runs during the sequence.
TEST(PodBattery, PodSequence) {
    Battery b;
    b.idle = 0;
    b.ring = 5;
    start(b);
    std::vector<int> volleys, codes_at;
    std::vector<uint32_t> speeds;
    int ring_at = 0;
    uint16_t code = vxm_rig_r16(part(1) + 4);
    for (int n = 1; n <= 116; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        std::vector<VxmRigCall> s = enemy_calls(p, FIRE);
        if (s.size() == 2) {
            volleys.push_back(n);
            speeds.push_back(s[0].d[0]);
            EXPECT_EQ(s[1].d[0], s[0].d[0]);
            EXPECT_EQ(enemy_calls(p, DIR64).size(), (volleys.size() % 3 == 1) ? 2u : 0u);
            const uint32_t step = 4 * ((volleys.size() - 1) % 3);
            EXPECT_EQ(s[0].d[2], vxm_rig_r32(part(1) + 6) + spread_offset(step / 4));
            EXPECT_EQ(s[1].d[2], vxm_rig_r32(part(2) + 6) + spread_offset(3 + step / 4));
            EXPECT_EQ(s[0].d[1] & 0xFF, vxm_rig_r8(part(1) + 27));
            EXPECT_EQ(s[1].d[1] & 0xFF, vxm_rig_r8(part(2) + 27));
            EXPECT_EQ(s[0].ret, 0x0181FEu);
            EXPECT_EQ(s[1].ret, 0x018230u);
        } else if (s.size() == 14) {
            ring_at = n;
        } else {
            EXPECT_TRUE(s.empty());
        }
        const uint16_t now = vxm_rig_r16(part(1) + 4);
        EXPECT_EQ(vxm_rig_r16(part(2) + 4), now);
        if (now != code || (n == 7)) codes_at.push_back(n);
        code = now;
        if (n == 7) {
            EXPECT_EQ(now, 0x9002u);
            EXPECT_EQ(vxm_rig_r8(part(1) + 1) & 0x81, 0x81u);
            EXPECT_EQ(vxm_rig_r8(part(2) + 28), 15u);
        }
        if (n == 95) {
            EXPECT_EQ(vxm_rig_r8(part(1) + 1) & 0x81, 0x80u);
            EXPECT_EQ(vxm_rig_r8(part(1) + 30), 15u);
            EXPECT_EQ(vxm_rig_r8(part(2) + 29), 8u);
        }
        if (n == 114) {
            EXPECT_EQ(vxm_rig_r8(part(1) + 1) & 0x81, 0u);
            EXPECT_EQ(vxm_rig_r8(part(1) + 28), 0x40u);
            EXPECT_EQ(vxm_rig_r8(part(1) + 31), 0u);
        }
    }
    EXPECT_EQ(volleys, (std::vector<int>{23, 32, 41, 50, 59, 68, 77, 86, 95}));
    const uint32_t f = 0x00040023, z = 0x00000023, m = 0xFFFC0023;
    EXPECT_EQ(speeds, (std::vector<uint32_t>{f, z, m, f, z, m, f, z, m}));
    EXPECT_EQ(codes_at, (std::vector<int>{1, 4, 7, 111}));
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x9003u);
    EXPECT_EQ(ring_at, 114);
}

// A pod out of view in a spread volley fires nothing; the other still fires. With no
// player the aiming volley keeps the pods' directions.
TEST(PodBattery, SpreadPodsOutOfViewOrUnaimed) {
    struct Case {
        bool player;
        uint16_t body_y;
        size_t shots;
    } const cases[] = {{true, 0x0700, 1}, {false, Y, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body_y);
        Battery b;
        b.idle = 0;
        b.codes = {0xFFFF, 0};
        start(b);
        if (!c.player) enemy_player_absent(0);
        vxm_rig_w8(part(1) + 27, 0x11);
        vxm_rig_w8(part(2) + 27, 0x22);
        for (int n = 1; n <= 16; ++n) enemy_pass(SLOT);
        vxm_rig_w16(part(0) + 8, c.body_y);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        std::vector<VxmRigCall> s = enemy_calls(p, FIRE);
        ASSERT_EQ(s.size(), c.shots);
        if (c.shots == 1) {
            EXPECT_EQ(s[0].ret, 0x018230u);   // pod 3's
            continue;
        }
        EXPECT_EQ(s[0].d[1] & 0xFF, 0x11u);
        EXPECT_EQ(s[1].d[1] & 0xFF, 0x22u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 0x11u);
    }
}

// The kill: chain 0x30, pool type 2, seven kind-5 tasks from burst entries 6 down to 0
// (path word into D3's low word, block +6 the long, +10 the word), the wreck's status
// 0x8080, pod codes 0x8CF2 and sizes 0x0201, pod 2's off_y + 0x400 (pod 3's kept), the
// overlay 0x8CF4 at (x - 0x600, y - 0x200); the wreck rides layer 1, does not attack
// and ends on the 20th frame after the kill.
TEST(PodBattery, KillAndWreck) {
    Battery b;
    b.ring = 1;
    start(b);
    const uint16_t off2 = vxm_rig_r16(part(1) + 14), off3 = vxm_rig_r16(part(2) + 14);
    enemy_hit(part(0), 0x10, HP + 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0] & 0xFF, 0x30u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0x1C, 0x10u);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x017FA2});
    EXPECT_EQ(enemy_calls(p, POOL)[0].d[0] & 0xFF, 2u);
    EXPECT_EQ(enemy_returns(p, POOL), std::vector<uint32_t>{0x017FAA});
    EXPECT_EQ(enemy_returns(p, BLOCK7), std::vector<uint32_t>{0x017FAE});
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>(7, 0x017FC2));
    EXPECT_EQ(enemy_check_points_in(p, INIT, CODE_END), std::vector<uint32_t>(6, 0x017FC6));
    const uint32_t body = vxm_rig_r32(part(0) + 6);
    std::vector<EnemyTaskRecord> t = enemy_tasks(5, 54, SLOT);
    ASSERT_EQ(t.size(), 7u);
    for (uint32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const uint32_t e = 6 - k;
        EXPECT_EQ(t[k].kind, 5u);
        EXPECT_EQ(t[k].obj_flags, 1u);
        EXPECT_EQ(t[k].path, enemy_burst_path(3, e));
        const std::vector<uint8_t>& bl = t[k].block;
        EXPECT_EQ((uint32_t)bl[0] << 24 | bl[1] << 16 | bl[2] << 8 | bl[3], body);
        EXPECT_EQ((uint32_t)bl[6] << 24 | bl[7] << 16 | bl[8] << 8 | bl[9], enemy_burst_long(3, e));
        EXPECT_EQ((uint16_t)(bl[10] << 8 | bl[11]), enemy_burst_word(3, e));
    }
    EXPECT_EQ(vxm_rig_r16(part(0)), 0x8080u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
    for (int n : {1, 2}) {
        EXPECT_EQ(vxm_rig_r16(part(n) + 4), 0x8CF2u) << n;
        EXPECT_EQ(vxm_rig_r16(part(n) + 10), 0x0201u) << n;
    }
    EXPECT_EQ(vxm_rig_r16(part(1) + 14), (uint16_t)(off2 + 0x400));
    EXPECT_EQ(vxm_rig_r16(part(2) + 14), off3);
    EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x8C76u);
    EXPECT_EQ(shots(p), 0u);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), NORMAL);
    ASSERT_EQ(p.sprites.size(), 4u);
    EXPECT_EQ(p.sprites[1].w[1], 0x8CF4u);
    EXPECT_EQ(p.sprites[1].w[2], (uint16_t)(X - 0x600) >> 6);
    EXPECT_EQ(p.sprites[1].w[3], (uint16_t)(Y - 0x200) >> 6);
    EXPECT_EQ(p.sprites[1].w[4], 0x0401u);
    EXPECT_EQ(enemy_returns(p, SPRITE_REGS), std::vector<uint32_t>{0x0182CC});
    for (int f = 1; f <= 20; ++f) {
        SCOPED_TRACE(f);
        vxm_rig_w8(part(0) + 28, 0);
        EnemyPass w = enemy_pass(SLOT);
        ASSERT_EQ(w.stop, 0);
        EXPECT_TRUE(enemy_calls(w, SCRIPT_RUN).empty());
        EXPECT_TRUE(enemy_calls(w, FIRE).empty());
        if (f < 20) {
            EXPECT_EQ(w.status, 0x8000u | SLOT);
            EXPECT_EQ(enemy_returns(w, SCREEN_X), std::vector<uint32_t>{0x017F36});
            EXPECT_EQ(w.sprites.size(), 4u);
            EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x8C76u);
        } else {
            EXPECT_EQ(w.status, 0u);
            EXPECT_EQ(enemy_calls(w, TASK_END).size(), 1u);
        }
    }
}

// The leave rule: a start outside the ground window lives; once inside, the first frame
// outside ends the task.
TEST(PodBattery, LeaveRule) {
    start();
    s25_expect_leave_rule(SLOT, task(), part(0), X, WINDOW, 0x017F4E);
}

// A plain frame's own cycles (unarmed, no hit, hp high, in view): 534 =
//   prologue 22, script and window calls 40, entered 26, hit test 22, quiet colour and
//   blink test 30, colours 36, pod places 56 + 80, spawn list BSR 18, frame step
//   22 + 20 + 16 + 10, attack tests 46, body JSR 20, wreck test 22, pods 8 + 20 + 8 + 12.
TEST(PodBattery, PlainFrameCycles) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Battery b;
    b.armed = 0;
    start(b);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x017F48});
    // The last pod is the update's tail: its routine's cycles are not the update's.
    const VxmRigCall& tail = enemy_calls(p, SPRITE_OBJ).back();
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END) - (tail.cycles_out - tail.cycles_in), 534u);
}
