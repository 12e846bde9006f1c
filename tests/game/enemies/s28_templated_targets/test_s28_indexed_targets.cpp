// The two indexed ground targets: the index by the background counter, colours, the
// window margin, the kill limits and refills, the kill's awards, debris, item and mark
// bit, and the firing type's fans and their timer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FIRING_INIT = 0x01CAF4, FIRING_UPDATE = 0x01CB3C;
constexpr uint32_t PLAIN_INIT = 0x01CC5A, PLAIN_UPDATE = 0x01CC94;
constexpr uint32_t FIRING_KIND = 0x44, PLAIN_KIND = 0x45;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCREEN_X = 0x05966E;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C;
constexpr uint32_t DEBRIS_A = 0x05490E, DEBRIS_B = 0x0549A2, EXPLODE_BEGIN = 0x053BCC;
constexpr uint32_t BULLET_FIRE = 0x050DDC, WINDOW = 0x05A2AC, PLAYER_RANGE = 0x059F68;
constexpr int SLOT = 12;
constexpr uint16_t kNear = 0x1000;   // stage 0's firing distance

bool firing(uint32_t kind) { return kind == FIRING_KIND; }

// One long entry each: colour 0x2B or 0x24, hit points `hp`, fire countdown 5 and
// reload 9 in +28/+29.
void templates(uint16_t hp) {
    enemy_template(0x01CC3C, {{0xC0002B00, 0x0A10, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16, 0x05090000}},
                   {});
    enemy_template(0x01CD24, {{0xC0002400, 0x0A20, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16, 0x05090000}},
                   {});
}

// A target of `kind` on stage 0's path 1 at (x, y + 0xA00), started with the background
// counter at `count` and the bullet set `set`, through its init frame. Player 1 is
// present far from it, beyond stage 0's firing distance.
EnemyPass start(uint32_t kind, uint16_t x = 0x3000, uint16_t path_y = 0x2000, uint16_t hp = 0x0100,
                uint16_t count = 100, uint16_t set = 0) {
    enemy_begin();
    templates(hp);
    enemy_explosion_script({0, 0x0A0A, 2, 0x0A0B});   // shows 0x0A0A first
    enemy_kind(FIRING_KIND, 0, FIRING_INIT, FIRING_UPDATE);
    enemy_kind(PLAIN_KIND, 0, PLAIN_INIT, PLAIN_UPDATE);
    enemy_fake_objtab_type(0x95);
    enemy_bullet_descriptors();
    vxm_test_rom_poke16(STAGE_RANGE_TABLE, kNear);
    enemy_bg_counter(count);
    enemy_bullet_set(set);
    enemy_player(0, 0x0800, 0x3800);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | path_y, {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The index: firing type 1 (count 60 or less), 2 (to 80), 3 above; plain type 4 (202 or
// less), 5 (to 224), 6 above. The init draws nothing and leaves +54 alone.
TEST(IndexedTargets, IndexByBackgroundCounter) {
    struct Case {
        uint32_t kind;
        uint16_t count;
        uint16_t index;
    } const cases[] = {
        {FIRING_KIND, 0, 1},   {FIRING_KIND, 60, 1},  {FIRING_KIND, 61, 2},  {FIRING_KIND, 80, 2},
        {FIRING_KIND, 81, 3},  {FIRING_KIND, 0xFFFF, 3}, {PLAIN_KIND, 0, 4},  {PLAIN_KIND, 202, 4},
        {PLAIN_KIND, 203, 5},  {PLAIN_KIND, 224, 5},  {PLAIN_KIND, 225, 6},  {PLAIN_KIND, 0x8000, 6},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(c.kind, 0x3000, 0x2000, 0x100, c.count);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), c.index) << std::hex << c.kind << " " << c.count;
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{firing(c.kind) ? 0x01CB00u : 0x01CC66u});
    }
}

// Bullet set B at the init gives the firing type countdown 24 and period 32; set A and
// the plain type keep the template's 5 and 9.
TEST(IndexedTargets, FireTimerAtTheInit) {
    struct Case {
        uint32_t kind;
        uint16_t set;
        uint16_t timer;
    } const cases[] = {{FIRING_KIND, 0, 0x0509}, {FIRING_KIND, 1, 0x1820}, {FIRING_KIND, 0x8000, 0x1820},
                        {PLAIN_KIND, 1, 0x0509}};
    for (const Case& c : cases) {
        start(c.kind, 0x3000, 0x2000, 0x100, 100, c.set);
        EXPECT_EQ(vxm_rig_r16(part() + 28), c.timer) << std::hex << c.kind << " " << c.set;
    }
}

// Colours: the normal one without hits, the old one XOR the flash constant on a hit
// frame; the hit bits are taken.
TEST(IndexedTargets, ColoursAndFlash) {
    struct Case {
        uint32_t kind;
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {
        {FIRING_KIND, 0x2B, 0x10, 0x12}, {FIRING_KIND, 0x12, 0x08, 0x2B}, {FIRING_KIND, 0x12, 0x00, 0x2B},
        {FIRING_KIND, 0x00, 0x04, 0x39}, {PLAIN_KIND, 0x24, 0x10, 0x12},  {PLAIN_KIND, 0x12, 0x18, 0x24},
        {PLAIN_KIND, 0x55, 0x00, 0x24},
    };
    for (const Case& c : cases) {
        start(c.kind);
        const uint32_t a = part();
        vxm_rig_w8(a + 2, c.old_colour);
        enemy_hit(a, c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour) << std::hex << c.kind << " " << (int)c.old_colour;
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, c.colour);
    }
}

// The margin: x + 0xC00 (16-bit) at 0xF800 or more, x from 0xEC00 to 0xF3FF, ends the task.
TEST(IndexedTargets, WindowMargin) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEC00, true}, {0xF3FF, true}, {0xF000, true}, {0xEBFF, false}, {0xF400, false},
                        {0x3000, false}, {0x7FFF, false}};
    for (uint32_t kind : {FIRING_KIND, PLAIN_KIND}) {
        for (const Case& c : cases) {
            start(kind);
            vxm_rig_w16(part() + 6, c.x);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << std::hex << kind << " " << c.x;
            EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u) << std::hex << kind << " " << c.x;
        }
    }
}

// The kill limits: the firing type dies below x 0x4800 (signed, so a negative x dies too),
// the plain type below 0x4600 unsigned (a negative x is refused). A refused kill refills
// the hit points (0x80, 30), gives no kill award, and the frame goes on: the firing
// step counts and the part is drawn.
TEST(IndexedTargets, KillLimits) {
    struct Case {
        uint32_t kind;
        uint16_t x;
        bool dies;
        uint16_t refill;
    } const cases[] = {
        {FIRING_KIND, 0x47FF, true, 0}, {FIRING_KIND, 0x4800, false, 0x80}, {FIRING_KIND, 0xF400, true, 0},
        {FIRING_KIND, 0x1000, true, 0}, {FIRING_KIND, 0x7000, false, 0x80}, {PLAIN_KIND, 0x45FF, true, 0},
        {PLAIN_KIND, 0x4600, false, 30},  {PLAIN_KIND, 0xF400, false, 30},  {PLAIN_KIND, 0x8000, false, 30},
        {PLAIN_KIND, 0x0000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << " x " << c.x);
        start(c.kind, c.x, 0x2000, 1);
        const uint32_t a = part();
        vxm_rig_w8(a + 28, 3);
        enemy_hit(a, 0x10, 3);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, KILL_AWARD).size(), 1u);
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN).size(), c.dies ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(a + 1) & 0x80, c.dies ? 0x80u : 0u);
        if (!c.dies) {
            EXPECT_EQ(vxm_rig_r16(a + 24), c.refill);
            EXPECT_EQ(vxm_rig_r8(a + 28), firing(c.kind) ? 2u : 3u);
            ASSERT_EQ(p.sprites.size(), 1u);
            EXPECT_EQ(p.sprites[0].w[1], firing(c.kind) ? 0x0A10u : 0x0A20u);
        }
    }
}

// The kill, in order: hit award, kill award 0x90 with the same bits, the type's debris
// with D2.w = the bits, one type-7 item, the index bit in 0x10E743 (the other bits and
// the high byte kept), +19 = 4, the explosion begun and drawn in this frame.
TEST(IndexedTargets, KillEffects) {
    struct Case {
        uint32_t kind;
        uint16_t count;
        uint32_t bits;
        uint8_t marks_before, marks_after;
        uint32_t debris;
        std::vector<uint32_t> returns;   // the chain award's, the debris', the item's
    } const cases[] = {
        {FIRING_KIND, 10, 0x10, 0x00, 0x02, DEBRIS_A, {0x01CBA2, 0x01CBAA, 0x01CBB2}},
        {FIRING_KIND, 70, 0x08, 0x81, 0x85, DEBRIS_A, {0x01CBA2, 0x01CBAA, 0x01CBB2}},
        {FIRING_KIND, 300, 0x18, 0x08, 0x08, DEBRIS_A, {0x01CBA2, 0x01CBAA, 0x01CBB2}},
        {PLAIN_KIND, 202, 0x10, 0x01, 0x11, DEBRIS_B, {0x01CCFA, 0x01CD02, 0x01CD0A}},
        {PLAIN_KIND, 203, 0x08, 0xFF, 0xFF, DEBRIS_B, {0x01CCFA, 0x01CD02, 0x01CD0A}},
        {PLAIN_KIND, 225, 0x04, 0x80, 0xC0, DEBRIS_B, {0x01CCFA, 0x01CD02, 0x01CD0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << " count " << std::dec << c.count);
        start(c.kind, 0x3000, 0x2000, 1, c.count);
        vxm_rig_w8(w_destroyed_marks, 0x5A);
        vxm_rig_w8(w_destroyed_marks + 1, c.marks_before);
        const uint32_t a = part();
        enemy_hit(a, c.bits, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const int award = enemy_call_index(p, KILL_AWARD), chain = enemy_call_index(p, KILL_CHAIN);
        const int debris = enemy_call_index(p, c.debris), item = enemy_call_index(p, BONUS);
        const int begin = enemy_call_index(p, EXPLODE_BEGIN);
        EXPECT_GE(award, 0);
        EXPECT_LT(award, chain);
        EXPECT_LT(chain, debris);
        EXPECT_LT(debris, item);
        EXPECT_LT(item, begin);
        EXPECT_EQ(enemy_call_index(p, firing(c.kind) ? DEBRIS_B : DEBRIS_A), -1);
        for (const VxmRigCall& call : p.calls) {
            if (call.address == KILL_CHAIN) {
                EXPECT_EQ(call.d[0], 0x90u);
                EXPECT_EQ(call.d[1] & 0xFF, c.bits);
            }
            if (call.address == c.debris) { EXPECT_EQ(call.d[2] & 0xFFFF, c.bits); }
            if (call.address == BONUS) { EXPECT_EQ(call.d[0], 7u); }
        }
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{c.returns[0]});
        EXPECT_EQ(enemy_returns(p, c.debris), std::vector<uint32_t>{c.returns[1]});
        EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{c.returns[2]});
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].status, 0x8007u);
        EXPECT_EQ(vxm_rig_r8(w_destroyed_marks + 1), c.marks_after);
        EXPECT_EQ(vxm_rig_r8(w_destroyed_marks), 0x5Au);
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u);
        EXPECT_EQ(vxm_rig_r8(a + 1) & 0x80, 0x80u);
        EXPECT_EQ(vxm_rig_r8(a) & 0x40, 0u);
        EXPECT_TRUE(enemy_returns(p, BULLET_FIRE).empty());
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x0A0Au);
        // Later frames run the explosion step only, until its script ends the task.
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(enemy_returns(q, SCREEN_X).size(), 0u);
        EXPECT_EQ(enemy_returns(q, KILL_AWARD).size(), 0u);
    }
}

// The fan: type 0x11, no parent, from x - 0x600; set A three bullets (32 at y, 29 at
// y + 0x1C0, 35 at y - 0x1C0), set B two more (38 at y - 0x1C0, 26 at y + 0x1C0).
TEST(IndexedTargets, FanPoints) {
    struct Shot {
        uint32_t dir;
        uint16_t y;
        uint32_t ret;
    };
    const uint16_t y = 0x2000 - 0xA00;
    const std::vector<Shot> set_a = {{32, y, 0x01CBFA}, {29, (uint16_t)(y + 0x1C0), 0x01CC06},
                                     {35, (uint16_t)(y - 0x1C0), 0x01CC12}};
    std::vector<Shot> set_b = set_a;
    set_b.push_back({38, (uint16_t)(y - 0x1C0), 0x01CC22});
    set_b.push_back({26, (uint16_t)(y + 0x1C0), 0x01CC2E});
    for (uint16_t set : {0, 1}) {
        start(FIRING_KIND, 0x3000, 0x2000, 0x100, 100, set);
        vxm_rig_w8(part() + 28, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<Shot>& want = set ? set_b : set_a;
        const std::vector<VxmRigCall> shots = enemy_calls(p, BULLET_FIRE);
        ASSERT_EQ(shots.size(), want.size()) << set;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].d[0], 0x11u) << i;
            EXPECT_EQ(shots[i].d[3], 0u) << i;
            EXPECT_EQ(shots[i].d[1], want[i].dir) << i;
            EXPECT_EQ(shots[i].d[2], (uint32_t)(0x3000 - 0x600) << 16 | want[i].y) << i;
            EXPECT_EQ(shots[i].ret, want[i].ret) << i;
        }
        EXPECT_EQ(vxm_rig_r8(part() + 28), set ? 32u : 9u);   // reloaded
        EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01CBDA});
        EXPECT_EQ(enemy_returns(p, PLAYER_RANGE), std::vector<uint32_t>{0x01CBE2});
        EXPECT_EQ(p.sprites.size(), 1u);
    }
}

// With set B at the init the volleys come on updates 24, 56 and 88; the plain type never
// fires.
TEST(IndexedTargets, VolleyRhythm) {
    start(FIRING_KIND, 0x3000, 0x2000, 0x100, 100, 1);
    std::vector<int> volleys;
    for (int update = 1; update <= 100; ++update) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (!enemy_calls(p, BULLET_FIRE).empty()) volleys.push_back(update);
    }
    EXPECT_EQ(volleys, (std::vector<int>{24, 56, 88}));
    start(PLAIN_KIND);
    for (int update = 1; update <= 40; ++update) EXPECT_TRUE(enemy_calls(enemy_pass(SLOT), BULLET_FIRE).empty());
}

// A volley due while the part is outside the library window or a player is nearer than
// the stage's distance is skipped; the timer is reloaded all the same, so the next one
// comes a full period (9 frames) later.
TEST(IndexedTargets, SkippedVolleys) {
    struct Case {
        const char* name;
        uint16_t x, path_y;
        uint16_t player_x, player_y;
        bool fires;
    } const cases[] = {
        {"in view", 0x3000, 0x2000, 0x0800, 0x3800, true},
        {"x beyond the window", 0x5000, 0x2000, 0x0800, 0x3800, false},
        {"x before the window", 0x1BFF, 0x2000, 0x0800, 0x3800, false},
        {"y beyond the window", 0x3000, 0x4700, 0x0800, 0x0800, false},
        {"a player near", 0x3000, 0x2000, 0x3200, 0x1600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(FIRING_KIND, c.x, c.path_y);
        enemy_player(0, c.player_x, c.player_y);
        vxm_rig_w8(part() + 28, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, BULLET_FIRE).size(), c.fires ? 3u : 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 9u);
        for (int f = 1; f < 9; ++f) EXPECT_TRUE(enemy_calls(enemy_pass(SLOT), BULLET_FIRE).empty()) << f;
        EXPECT_EQ(vxm_rig_r8(part() + 28), 1u);
    }
}

// One live, unhit frame without a volley, its own cycles (the screen conversion apart):
// MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8, CMPI 8, BLS 10, MOVEQ 4, AND.B 8, BNE 8,
// MOVE.B # 16, BRA 10; the firing type's SUBQ.B 16, BNE 10; the sprite MOVEA 16,
// MOVEA 20, MOVE.L 24, twice (12 + 12 + 18 + 8), MOVE.W 16, ADDQ 8, MOVE.L 20; RTS 16:
// 372, the plain type (no firing step) 346.
TEST(IndexedTargets, LiveFrameCycles) {
    struct Case {
        uint32_t kind, update;
        uint64_t cycles;
    } const cases[] = {{FIRING_KIND, FIRING_UPDATE, 372}, {PLAIN_KIND, PLAIN_UPDATE, 346}};
    for (const Case& c : cases) {
        start(c.kind);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.update), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(SCREEN_X), c.cycles) << std::hex << c.kind;
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X),
                  std::vector<uint32_t>{firing(c.kind) ? 0x01CB4Eu : 0x01CCA6u});
    }
}

// The inits' own cycles (part setup and path start apart): LEA (xxx).L 12, JSR 20,
// MOVE.W #,d16 16, CMPI.W #,abs.L 20; then a low count BHI 8, MOVE.W 16, BRA 10; a middle
// one BHI 10, CMPI 20, BHI 8, MOVE.W 16; a high one BHI 10, CMPI 20, BHI 10; the firing
// type's TST.W abs.L 16 and BEQ 10 (set A) or 8 and MOVE.W 16 (set B); JMP 12.
TEST(IndexedTargets, InitCycles) {
    struct Case {
        uint32_t kind;
        uint16_t count, set;
        uint64_t cycles;
    } const cases[] = {
        {FIRING_KIND, 50, 0, 140}, {FIRING_KIND, 70, 0, 160}, {FIRING_KIND, 90, 0, 146},
        {FIRING_KIND, 90, 1, 160}, {PLAIN_KIND, 100, 0, 114}, {PLAIN_KIND, 210, 0, 134},
        {PLAIN_KIND, 250, 0, 120},
    };
    for (const Case& c : cases) {
        start(c.kind, 0x3000, 0x2000, 0x100, c.count, c.set);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(firing(c.kind) ? FIRING_INIT : PLAIN_INIT), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PATH_START), c.cycles)
            << std::hex << c.kind << " " << std::dec << c.count << " " << c.set;
    }
}
