// Group 7's twin-turret craft with opening side pods: the init, the placement of its parts,
// the schedule, the pod sequence and its volleys, the turret burst and aim, hits passed
// from the pods to the core, the extra sprites and the drawing order, the kill with its
// four parked explosions, and the window's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s30_pass_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

using s30_checks::own_cycles;
using s30_checks::words;

constexpr int SLOT = 18;
constexpr uint32_t KIND = 0x2E;
constexpr uint32_t INIT = 0x022740, UPDATE = 0x02283A;
constexpr uint32_t CORE = 0x0227D6, POD = 0x0227F2, SHADOW_PART = 0x02280E, TURRET = 0x02281E, SCHEDULE = 0x02282E;
constexpr uint32_t BARRELS_1 = 0x028058, BARRELS_2 = 0x028098;
constexpr uint32_t PART_INIT = 0x02C77E, AWARD = 0x044010, CHAIN = 0x0440D2, FRAGMENTS = 0x04E016, FIRE = 0x050DDC,
                   STAGING_B = 0x05A9EE, SHADOW = 0x05A090, HOME = 0x059BE8, EXPLODE_STEP = 0x053D28,
                   EXPLODE_BEGIN = 0x053BCC, TASK_END = 0x048B0C;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint16_t CORE_CODE = 0x1111, POD_CODE = 0x2222, SHADOW_CODE = 0x3333;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }
uint32_t barrel2(uint32_t i) { return 0x00300040u * (i + 1); }

// A long part entry: status 0xA1, attribute `attr`, the code, 32 x 32 centred, the hit
// points.
void long_entry(uint32_t entry, uint16_t attr, uint16_t code, uint16_t hp) {
    vxm_test_rom_poke32(entry, 0xA1000000u | attr);
    vxm_test_rom_poke16(entry + 4, code);
    vxm_test_rom_poke16(entry + 6, 0x0202);
    vxm_test_rom_poke32(entry + 8, 0xFC00FC00);
    vxm_test_rom_poke32(entry + 12, 0xFC000400);
    vxm_test_rom_poke32(entry + 16, 0xFC000400);
    vxm_test_rom_poke32(entry + 20, (uint32_t)hp << 16);
    vxm_test_rom_poke32(entry + 24, 0);
}
void short_entry(uint32_t entry, uint16_t attr, uint16_t code) {
    vxm_test_rom_poke32(entry, attr);
    vxm_test_rom_poke16(entry + 4, code);
    vxm_test_rom_poke16(entry + 6, 0x0101);
    vxm_test_rom_poke32(entry + 8, 0xFE00FE00);
    vxm_test_rom_poke32(entry + 12, 0);
}

struct Start {
    uint16_t hp = 100;
    uint32_t count_word = 5;
    uint16_t x = X, y = Y;
    std::vector<uint16_t> schedule = {0, 0x0101, 40, 0x0002, 80, 0xFFFF};
    bool player = false;
};

void setup(const Start& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    long_entry(CORE, 0x4030, CORE_CODE, s.hp);
    long_entry(POD, 0x4130, POD_CODE, 0x7FFF);
    short_entry(SHADOW_PART, 0x3F20, SHADOW_CODE);
    short_entry(TURRET, 0x4230, 0x4444);
    for (uint32_t i = 0; i < s.schedule.size(); ++i) vxm_test_rom_poke16(SCHEDULE + 2 * i, s.schedule[i]);
    enemy_muzzles(BARRELS_1);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(BARRELS_2 + 4 * i, barrel2(i));
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    for (uint32_t st = 0; st < 8; ++st) enemy_stage_path(st, 3, at(s.x, (uint16_t)(s.y + 0xA00)), {0x40, 0x00});
    if (s.player) enemy_player(0, 0x1000, 0x3800);
    vxm_rig_w16(w_fx_budget, 100);
    enemy_task({SLOT, KIND, 0x00, 3});
}

EnemyPass start(const Start& s = {}) {
    setup(s);
    return enemy_pass(SLOT);
}

std::vector<VxmRigCall> shots_of_type(const EnemyPass& p, uint32_t type) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : enemy_calls(p, FIRE))
        if ((c.d[0] & 0xFFFF) == type) out.push_back(c);
    return out;
}

// Whether a staging list holds a turret (codes 0x828D + 4 k) or one of the extra sprites
// (attributes 0x3230, 0x3234).
bool turret_or_extras(const std::vector<EnemySprite>& list) {
    for (const EnemySprite& s : list)
        if ((s.w[2] >= 0x828D && s.w[2] < 0x82CD) || s.w[1] == 0x3230 || s.w[1] == 0x3234) return true;
    return false;
}

// The 64-step direction from part 4 to the target player.
uint8_t turret_target() {
    const uint32_t core = vxm_rig_r32(part() + 6);
    vxm_rig_w32(part() + 6, vxm_rig_r32(part(4) + 6));
    const uint8_t d = enemy_dir_to_player_64(SLOT);
    vxm_rig_w32(part() + 6, core);
    return d;
}

}  // namespace

// The init: the six parts from their entries in order (the pods from one, the turrets from
// one), part 2's attribute low byte 0x30 + 4; +30 = +32 = 16, the other counters 0; all
// six on the path; 364 own cycles (4 x (LEA 12, MOVEQ 4, JSR 20), 2 x (MOVEQ 4, JSR 20),
// ADDQ.B 16, 7 x CLR.W 16, 2 x MOVE.W # 16, JMP 12).
TEST(PodCraft, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    const std::vector<VxmRigCall> inits = enemy_calls(p, PART_INIT);
    ASSERT_EQ(inits.size(), 6u);
    const uint32_t entries[6] = {CORE, POD, POD, SHADOW_PART, TURRET, TURRET};
    const uint32_t rets[6] = {0x02274E, 0x02275C, 0x022764, 0x022776, 0x022784, 0x02278C};
    for (uint32_t n = 0; n < 6; ++n) {
        EXPECT_EQ(inits[n].a[0], entries[n]) << n;
        EXPECT_EQ(inits[n].d[0] & 0xFFFF, n);
        EXPECT_EQ(inits[n].ret, rets[n]);
        EXPECT_EQ(vxm_rig_r32(part((int)n) + 6), at(X, Y)) << n;
    }
    EXPECT_EQ(vxm_rig_r8(part(1) + 3), 0x30u);
    EXPECT_EQ(vxm_rig_r8(part(2) + 3), 0x34u);
    for (uint32_t f : {22u, 24u, 26u, 28u, 48u, 50u, 52u}) EXPECT_EQ(vxm_rig_r16(task() + f), 0u) << f;
    EXPECT_EQ(vxm_rig_r16(task() + 30), 16u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 16u);
    EXPECT_EQ(own_cycles(p, INIT), 364u);
}

// The placement, in 16-bit words: the pods at (x - 0x600, y + 0xA00 + pod 1's offset) and
// (x - 0x600, y - 0xA00 - pod 2's offset), part 3 on part 0, the turrets at (x + 0x600,
// y +/- 0x580); a y that wraps carries nothing into x.
TEST(PodCraft, Placement) {
    struct Case {
        uint16_t y;
    } const cases[] = {{Y}, {0xF900}, {0x0400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        start({.schedule = {0, 0, 80, 0xFFFF}});
        vxm_rig_w32(part() + 6, at(X, c.y));
        vxm_rig_w16(task() + 24, 0x100);
        vxm_rig_w16(task() + 26, 0x180);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), at(X - 0x600, (uint16_t)(c.y + 0xB00)));
        EXPECT_EQ(vxm_rig_r32(part(2) + 6), at(X - 0x600, (uint16_t)(c.y - 0xB80)));
        EXPECT_EQ(vxm_rig_r32(part(3) + 6), at(X, c.y));
        EXPECT_EQ(vxm_rig_r32(part(4) + 6), at(X + 0x600, (uint16_t)(c.y + 0x580)));
        EXPECT_EQ(vxm_rig_r32(part(5) + 6), at(X + 0x600, (uint16_t)(c.y - 0x580)));
    }
}

// The pods under the schedule (0, 0x0101), (40, 0x0002), (80, end): out 64 a frame on
// updates 1-8 to 0x200, the pause counted 8-23 (15 at the end of update 8), volleys on
// 24, 32, 40 and 48: type-7 pairs without a parent from (x - 0x600, y + 0xA80) then
// (x - 0x600, y - 0xA80), directions (40, 24), (36, 28), (32, 32), (28, 36); closing on
// 48-55 to 0; again from update 82. The schedule walk's backward branch is a check point.
TEST(PodCraft, PodSequence) {
    start();
    std::vector<int> volleys;
    for (int n = 1; n <= 89; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint16_t out = (uint16_t)vxm_rig_r16(task() + 26);
        EXPECT_EQ(vxm_rig_r16(task() + 24), out);
        const uint16_t want = n <= 8    ? (uint16_t)(64 * n)
                              : n < 48  ? (uint16_t)0x200
                              : n <= 55 ? (uint16_t)(0x200 - 64 * (n - 47))
                              : n < 82  ? (uint16_t)0
                                        : (uint16_t)(64 * (n - 81));
        EXPECT_EQ(out, want);
        if (n == 8) {
            EXPECT_EQ(vxm_rig_r16(task() + 28), 15u);
        }
        if (n == 55) {
            EXPECT_EQ(vxm_rig_r16(task() + 52) & 0x0F01, 0u);
        }
        const bool walked = std::find(p.check_points.begin(), p.check_points.end(), 0x022A1Eu) != p.check_points.end();
        EXPECT_EQ(walked, n == 1 || n == 41 || n == 82) << n;
        const std::vector<VxmRigCall> fire = shots_of_type(p, 7);
        if (fire.empty()) continue;
        volleys.push_back(n);
        ASSERT_EQ(fire.size(), 2u);
        const uint8_t spread = (uint8_t)(8 - 4 * (volleys.size() - 1));
        EXPECT_EQ(fire[0].d[1] & 0xFF, (uint8_t)(32 + spread));
        EXPECT_EQ(fire[1].d[1] & 0xFF, (uint8_t)(32 - spread));
        EXPECT_EQ(fire[0].d[2], at(X - 0x600, Y + 0xA80));
        EXPECT_EQ(fire[1].d[2], at(X - 0x600, Y - 0xA80));
        for (const VxmRigCall& f : fire) EXPECT_EQ(f.d[3], 0u);
        EXPECT_EQ(enemy_returns(p, FIRE).front(), 0x022AAEu);
    }
    EXPECT_EQ(volleys, (std::vector<int>{24, 32, 40, 48}));
}

// The schedule: entries due on one frame take effect together; after the end entry the
// clock is 0 on the next frame.
TEST(PodCraft, ScheduleEntriesOfOneFrame) {
    start({.schedule = {3, 0x0002, 3, 0x1000, 5, 0xFFFF}});
    for (int n = 1; n <= 3; ++n) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 0u);
    enemy_pass(SLOT);   // update 4 meets both entries of frame 3
    EXPECT_EQ(vxm_rig_r16(task() + 52), 0x1002u);
    EXPECT_EQ(vxm_rig_r16(task() + 48), 8u);
    enemy_pass(SLOT);
    enemy_pass(SLOT);   // update 6 meets the end entry
    EXPECT_EQ(vxm_rig_r16(task() + 48), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 50), 0u);
}

// The turret burst on even updates 42-72: 16 volleys of four type-0 shots, speed offsets
// 16, 14, ... -14, each turret from its position + barrel 1 [k] then + barrel 2 [k], k =
// (direction + 2) & 0x3C; after it both counters are 16 again. Without a player the
// turrets keep their direction (0x13, k = 0x14), part 5 copies it and its code 0x828D + k.
TEST(PodCraft, TurretBurstWithoutPlayer) {
    start();
    vxm_rig_w8(part(4) + 27, 0x13);
    std::vector<int> volleys;
    for (int n = 1; n <= 80; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(4) + 27), 0x13u);
        EXPECT_EQ(vxm_rig_r8(part(5) + 27), 0x13u);
        EXPECT_EQ(vxm_rig_r16(part(4) + 4), 0x828D + 0x14u);
        EXPECT_EQ(vxm_rig_r16(part(5) + 4), 0x828D + 0x14u);
        const std::vector<VxmRigCall> fire = shots_of_type(p, 0);
        if (fire.empty()) continue;
        volleys.push_back(n);
        ASSERT_EQ(fire.size(), 4u);
        const uint32_t speed = (uint32_t)(16 - 2 * (int)(volleys.size() - 1)) & 0xFFFF;
        const uint32_t t4 = vxm_rig_r32(part(4) + 6), t5 = vxm_rig_r32(part(5) + 6);
        const uint32_t from[4] = {t4 + enemy_muzzle(5), t4 + barrel2(5), t5 + enemy_muzzle(5), t5 + barrel2(5)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(fire[i].d[0], speed << 16);
            EXPECT_EQ(fire[i].d[1] & 0xFF, 0x13u);
            EXPECT_EQ(fire[i].d[2], from[i]);
            EXPECT_EQ(fire[i].d[3], 0u);
        }
        if (n == 42) {
            EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x022B3A, 0x022B4E, 0x022B3A, 0x022B4E}));
            EXPECT_EQ(std::count(p.check_points.begin(), p.check_points.end(), 0x022B52u), 1);
        }
    }
    std::vector<int> want;
    for (int n = 42; n <= 72; n += 2) want.push_back(n);
    EXPECT_EQ(volleys, want);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 16u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 16u);
    EXPECT_EQ(vxm_rig_r8(task() + 53) & 2, 0u);
}

// With a player part 4 turns one step a frame toward it (and holds on target); part 5
// takes its direction and code each frame.
TEST(PodCraft, TurretsAim) {
    start({.player = true});
    enemy_pass(SLOT);   // the turrets take their places
    const uint8_t target = turret_target();
    uint8_t dir = (uint8_t)vxm_rig_r8(part(4) + 27);
    ASSERT_NE(dir, target);
    for (int n = 0; n < 40; ++n) {
        enemy_pass(SLOT);
        const uint8_t now = (uint8_t)vxm_rig_r8(part(4) + 27);
        if (dir != target) {
            EXPECT_TRUE((uint8_t)((now - dir) & 63) == 1 || (uint8_t)((dir - now) & 63) == 1) << n;
        } else {
            EXPECT_EQ(now, target);
        }
        EXPECT_EQ(vxm_rig_r8(part(5) + 27), now);
        EXPECT_EQ(vxm_rig_r16(part(5) + 4), 0x828D + ((now + 2) & 0x3Cu));
        dir = now;
    }
    EXPECT_EQ(dir, target);
}

// Hits: H is parts 0-2's marks (cleared); the award with A6 = part 0 and D1 = H; pods hit
// by 3 and 2 lower the core by 5 more and are back at 0x7FFF; a frame without marks leaves
// the pods' hit points; colours of parts 0, 1, 2, 4 and 5 0x23, 0x12 on hit frames (two in
// a row: 0x12, 0x23); the core at exactly 0 lives, below it is destroyed.
TEST(PodCraft, HitsGoToTheCore) {
    start({.hp = 100});
    enemy_pass(SLOT);
    enemy_hit(part(1), 0x10, 3);
    enemy_hit(part(2), 0x08, 2);
    EnemyPass p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> award = enemy_calls(p, AWARD);
    ASSERT_EQ(award.size(), 1u);
    EXPECT_EQ(award[0].a[6], part());
    EXPECT_EQ(award[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(award[0].ret, 0x022928u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 95u);
    for (int n : {1, 2}) EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu);
    for (int n : {0, 1, 2}) EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u);
    for (int n : {0, 1, 2, 4, 5}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x12u) << n;
    EXPECT_NE(vxm_rig_r8(part(3) + 2), 0x12u);
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x23u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 94u);
    vxm_rig_w16(part(1) + 24, 0x7000);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7000u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 94u);
    for (int n : {0, 1, 2, 4, 5}) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x23u) << n;
    // Exactly 0 after the pods' loss lives on; one more point destroys it.
    vxm_rig_w16(part(1) + 24, 0x7FFF);
    enemy_hit(part(1), 0x10, 94);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
    enemy_hit(part(2), 0x08, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0x80u);
}

// Drawing: on even frames three staging-B entries first (0x3230, 0x6383 + 4 s, x + 0x800,
// 0x0202, offsets 0xFC00; 0x3230 / 0x3234, 0x64A3 + s, y + / - 0xA00, 0x0101, 0xFE00;
// s = 0-5, one step an even frame), then parts 2, 1, 0, 4 and 5 (on odd frames those
// alone); part 3's shadow on odd frames only.
TEST(PodCraft, DrawingOrder) {
    start({.schedule = {0, 0, 200, 0xFFFF}});
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(enemy_calls(p, SHADOW).size(), 1u);
        EXPECT_EQ(enemy_calls(p, SHADOW)[0].a[6], part(3));
        EXPECT_EQ(p.staging_a.size(), n % 2 ? 1u : 0u);
        const size_t extras = n % 2 ? 0 : 3;
        ASSERT_EQ(p.staging_b.size(), extras + 5);
        if (extras) {
            const uint16_t s = (uint16_t)((n / 2 - 1) % 6);
            EXPECT_EQ(words(p.staging_b[0]),
                      (std::vector<uint16_t>{0x8000, 0x3230, (uint16_t)(0x6383 + 4 * s), X + 0x800, Y, 0x0202, 0xFC00, 0xFC00}));
            EXPECT_EQ(words(p.staging_b[1]),
                      (std::vector<uint16_t>{0x8000, 0x3230, (uint16_t)(0x64A3 + s), X, Y + 0xA00, 0x0101, 0xFE00, 0xFE00}));
            EXPECT_EQ(words(p.staging_b[2]),
                      (std::vector<uint16_t>{0x8000, 0x3234, (uint16_t)(0x64A3 + s), X, Y - 0xA00, 0x0101, 0xFE00, 0xFE00}));
            EXPECT_EQ(vxm_rig_r16(task() + 22), (uint16_t)((s + 1) % 6));
        }
        const uint16_t codes[5] = {POD_CODE, POD_CODE, CORE_CODE, 0x828D, 0x828D};
        const uint16_t attrs[5] = {0x2334, 0x2330, 0x2330, 0x2330, 0x2330};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(p.staging_b[extras + i].w[2], codes[i]) << i;
            EXPECT_EQ(p.staging_b[extras + i].w[1], attrs[i]) << i;
        }
        EXPECT_EQ(p.staging_b[extras + 4].w[4], (uint16_t)(Y - 0x580));
        if (n == 2) {
            EXPECT_EQ(enemy_returns(p, STAGING_B),
                      (std::vector<uint32_t>{0x022B84, 0x022BB2, 0x022BDE, 0x022C20, 0x022C2A, 0x022C34, 0x022C56}));
        }
    }
}

// A quiet odd frame (no schedule entry due, no phase, no hit, no player): 1052 own cycles,
// worked out instruction by instruction; the window test and home calls return to
// 0x0228D8 and 0x022C3E.
TEST(PodCraft, QuietFrameCycles) {
    start();
    vxm_rig_w16(task() + 50, 5);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, UPDATE), 1052u);
    EXPECT_EQ(enemy_returns(p, HOME), std::vector<uint32_t>{0x022C3E});
}

// The destroying frame: the chain award 0x66 with H, ten fragments of type 1, part 0
// exploding at (x - 0x200, y + 0x400) and put back, parts 1-3 at x + 0x200, bytes +1 0xD5
// and 0xF3; nothing else that frame. Afterwards no schedule step, no turret, parts 4 and 5
// never drawn; the four parts step their explosions until all four colour bytes are 0.
TEST(PodCraft, KillAndEnd) {
    start({.hp = 0, .schedule = {0, 0, 200, 0xFFFF}});
    enemy_pass(SLOT);
    const uint32_t pods[3] = {vxm_rig_r32(part(1) + 6), vxm_rig_r32(part(2) + 6), vxm_rig_r32(part(3) + 6)};
    const uint16_t clock = (uint16_t)vxm_rig_r16(task() + 50);
    enemy_watch(EXPLODE_BEGIN, part() + 6, 2);
    enemy_hit(part(), 0x10, 1);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(k, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x66u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    const std::vector<VxmRigCall> frags = enemy_calls(k, FRAGMENTS);
    ASSERT_EQ(frags.size(), 1u);
    EXPECT_EQ(frags[0].d[0], 0x00090001u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 10u);
    const std::vector<VxmRigCall> begin = enemy_calls(k, EXPLODE_BEGIN);
    ASSERT_EQ(begin.size(), 4u);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(begin[n].a[6], part(n));
    EXPECT_EQ(std::vector<uint16_t>(k.watched.begin(), k.watched.begin() + 2),
              (std::vector<uint16_t>{X - 0x200, Y + 0x400}));
    EXPECT_EQ(vxm_rig_r32(part() + 6), at(X, Y));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), pods[n - 1] + 0x02000000u) << n;
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD5u);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 1), 0xF3u) << n;
    EXPECT_EQ(vxm_rig_r16(task() + 50), clock);
    EXPECT_FALSE(turret_or_extras(k.staging_b));
    EXPECT_TRUE(enemy_calls(k, FIRE).empty());
    // Exploding: the four parts step, each with its own byte +1 in D4; no schedule, no
    // turret, no shots; then the end on the first frame all four colours are 0.
    for (int f = 0; f < 3; ++f) {
        EnemyPass e = enemy_pass(SLOT);
        EXPECT_EQ(e.status, 0x8000u | SLOT);
        const std::vector<VxmRigCall> steps = enemy_calls(e, EXPLODE_STEP);
        ASSERT_EQ(steps.size(), 4u);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(steps[n].a[6], part(n));
        EXPECT_EQ(std::count(e.check_points.begin(), e.check_points.end(), 0x02286Au), 2);
        EXPECT_TRUE(enemy_calls(e, FIRE).empty());
        EXPECT_TRUE(enemy_calls(e, HOME).empty());
        EXPECT_FALSE(turret_or_extras(e.staging_b));
        EXPECT_EQ(vxm_rig_r16(task() + 50), clock);
    }
    for (int n = 0; n < 3; ++n) vxm_rig_w8(part(n) + 2, 0);
    vxm_rig_w8(part(3) + 2, 0x20);
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    vxm_rig_w8(part(3) + 2, 0);
    EnemyPass f = enemy_pass(SLOT);
    EXPECT_EQ(f.status, 0u);
    EXPECT_TRUE(enemy_calls(f, EXPLODE_STEP).empty());
}

// Part 5's append asks for room: with staging list B full after part 4 nothing is written
// and the pointer stays; one entry more of room takes part 5 at the list's last slot.
TEST(PodCraft, SecondTurretNeedsRoomInStagingB) {
    constexpr uint32_t LIST_B = 0x40E000, LAST = LIST_B + 0x1FF0;
    for (bool room : {false, true}) {
        SCOPED_TRACE(room);
        start({.schedule = {0, 0, 200, 0xFFFF}});
        enemy_pass(SLOT);
        enemy_pass(SLOT);   // w_frame_count is 3 now: an odd frame, no extra sprites
        for (uint32_t a = LAST - 14; a < LAST + 16; a += 2) vxm_rig_w16(a, 0x5A5A);
        const uint32_t from = LAST - 16 * (room ? 5 : 4);
        vxm_rig_w32(w_stage_ptr_b, from);
        CPU.a[5] = task();
        CPU.a[6] = part();
        ASSERT_EQ(vxm_rig_call(UPDATE), 0);
        if (room) {
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), LAST);
            EXPECT_EQ(vxm_rig_r16(LAST - 16), 0x8000u);
            EXPECT_EQ(vxm_rig_r16(LAST - 16 + 8), (uint16_t)(Y - 0x580));
            EXPECT_EQ(vxm_rig_r16(LAST), 0u);
        } else {
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), LAST);
            EXPECT_EQ(vxm_rig_r16(LAST), 0u);   // the end word part 4's entry left
            for (uint32_t a = LAST + 2; a < LAST + 16; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0x5A5Au) << std::hex << a;
        }
    }
}

// Outside the wide ground window while alive it ends at once, unpaid even with marks.
TEST(PodCraft, LeavingTheWindowEndsIt) {
    start();
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 6, 0x6400);
    enemy_hit(part(), 0x10, 200);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, AWARD).empty());
    EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    EXPECT_TRUE(p.staging_b.empty());
}

// Both entries are translated routines of the dispatcher.
TEST(PodCraft, Dispatch) {
    enemy_begin();
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
}
