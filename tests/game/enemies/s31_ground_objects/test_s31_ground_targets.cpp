// The four ground types with the shared init form: the countdown target (its drop after
// the kill), the bonus and fragment targets (their kills, explosions and effect tasks)
// and the sliding-gun emplacement (slide, shots, relayed damage, kill), through the
// generic object task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t COUNTDOWN_INIT = 0x0246BA, COUNTDOWN_UPDATE = 0x0246E8, COUNTDOWN_TPL = 0x0246CC;
constexpr uint32_t BONUS_INIT = 0x02479A, BONUS_UPDATE = 0x024808, BONUS_TPL = 0x0247AC;
constexpr uint32_t FRAGMENT_INIT = 0x024898, FRAGMENT_UPDATE = 0x0248C6, FRAGMENT_TPL = 0x0248AA;
constexpr uint32_t GUN_INIT = 0x024948, GUN_UPDATE = 0x0249B2, GUN_TPL = 0x02497A;
constexpr uint32_t BURSTS = 0x0247C8, SHOT_OFFSETS = 0x024B42;
constexpr uint32_t SETUP = 0x059F28, AWARD = 0x044010, CHAIN = 0x0440D2, BONUS = 0x04D12C, FRAGMENTS = 0x04E016,
                   BURST7 = 0x01C2A0, TASK_END = 0x048B0C, EXPLODE_BEGIN = 0x053BCC, EXPLODE_STEP = 0x053D28,
                   BLOCK = 0x02C7E4, START_BLOCK = 0x0581A8, FIRE = 0x050DDC, WINDOW_X = 0x05A2BA,
                   STAGING_A = 0x05A8FA, SPRITE = 0x05A7B0;

constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

// Every explosion kind: no sound, no blink, one frame of 0x0E0E, then the end command.
void explosions() {
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4 * k, ENEMY_PATH_AREA + 0xF00);
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2 * k, 0x8000);
    }
    const uint16_t script[] = {0, 0x0E0E, 0x8000};
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
}

struct Type {
    const char* name;
    uint32_t kind, init, update, tpl;
    uint8_t normal;
};
const Type COUNTDOWN = {"countdown", 0x73, COUNTDOWN_INIT, COUNTDOWN_UPDATE, COUNTDOWN_TPL, 0x25};
const Type BONUS_TARGET = {"bonus", 0x74, BONUS_INIT, BONUS_UPDATE, BONUS_TPL, 0x28};
const Type FRAGMENT_TARGET = {"fragment", 0x75, FRAGMENT_INIT, FRAGMENT_UPDATE, FRAGMENT_TPL, 0x29};
const Type* const TARGETS[] = {&COUNTDOWN, &BONUS_TARGET, &FRAGMENT_TARGET};

// Burst entry i: the long 0x0A0B0C00 + i, the words 0x1100 + 0x10 i + w, the path word
// 0x0700 + i.
void bursts(uint32_t at, uint32_t entries) {
    for (uint32_t i = 0; i < entries; ++i) {
        vxm_test_rom_poke32(at + 16 * i, 0x0A0B0C00u + i);
        for (uint32_t w = 0; w < 5; ++w) vxm_test_rom_poke16(at + 16 * i + 4 + 2 * w, (uint16_t)(0x1100 + 0x10 * i + w));
        vxm_test_rom_poke16(at + 16 * i + 14, (uint16_t)(0x0700 + i));
    }
}

// One target on stage 0's path 3 at (x, y), colour 0x2A, byte +1 `flags`, hit points
// `hp`, countdown word `countdown` and byte +30 0x3C; player 1 below it.
void target_begin(const Type& t, uint16_t hp, uint16_t countdown = 3, uint16_t x = X, uint16_t y = Y,
                  uint8_t flags = 0) {
    enemy_begin();
    explosions();
    enemy_template(t.tpl,
                   {{0xC0002A00u | (uint32_t)flags << 16, 0x4444, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400,
                     (uint32_t)hp << 16, (uint32_t)countdown << 16 | 0x3C00}},
                   {});
    bursts(BURSTS, 4);
    enemy_kind(t.kind, 0, t.init, t.update);
    enemy_stage_path(0, 3, ((uint32_t)x << 16) | (uint16_t)(y + 0xA00), {0x40, 0});
    enemy_player(0, x, (uint16_t)(y + 0x1800));
    enemy_task({SLOT, t.kind, 0, 3});
    vxm_rig_trace_entries(true);
}

// What a kill frame drew: the sprite list for the countdown and bonus targets, staging
// list A for the fragment target.
size_t drawn(const Type& t, const EnemyPass& p) { return &t == &FRAGMENT_TARGET ? p.staging_a.size() : p.sprites.size(); }

}  // namespace

// The family inits: the template through rc_part_setup (A0 its address, returning to the
// word after the JSR), then the path start. LEA 12 + JSR 20 + JMP 12 = 44 own cycles.
TEST(FamilyGroundTargets, FamilyInitsPlaceTheTemplate) {
    const uint32_t rets[3] = {0x0246C6, 0x0247A6, 0x0248A4};
    for (int i = 0; i < 3; ++i) {
        const Type& t = *TARGETS[i];
        SCOPED_TRACE(t.name);
        target_begin(t, 5);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> setups = enemy_calls(p, SETUP);
        ASSERT_EQ(setups.size(), 1u);
        EXPECT_EQ(setups[0].a[0], t.tpl);
        EXPECT_EQ(setups[0].ret, rets[i]);
        EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x4444u);
        EXPECT_EQ(vxm_rig_r16(part() + 24), 5u);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 3u);
        EXPECT_EQ(enemy_own_cycles(p, t.init, t.init, t.init + 18, {0x059D3E}), 44u);
    }
}

// Flashes: 0x12 on every hit frame the target survives (set, not toggled: two in a row
// stay 0x12), its own colour otherwise; a hit that leaves 0 does not kill. Each hit
// frame awards with the bits, returning behind the JSR.
TEST(FamilyGroundTargets, HitsFlashAndZeroDoesNotKill) {
    const uint32_t award_rets[3] = {0x024752, 0x024838, 0x0248F6};
    struct Frame {
        uint8_t bits;
        uint16_t damage;
        bool flash;
    } const frames[] = {{0, 0, false}, {0x10, 1, true}, {0x08, 1, true}, {0, 0, false}, {0x14, 2, true}, {0, 0, false}};
    for (int i = 0; i < 3; ++i) {
        const Type& t = *TARGETS[i];
        SCOPED_TRACE(t.name);
        target_begin(t, 4);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        for (const Frame& f : frames) {
            if (f.bits) enemy_hit(part(), f.bits, f.damage);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(part() + 2), f.flash ? 0x12u : t.normal);
            EXPECT_EQ(drawn(t, p), 1u);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
            const std::vector<VxmRigCall> awards = enemy_calls(p, AWARD);
            ASSERT_EQ(awards.size(), f.bits ? 1u : 0u);
            if (f.bits) {
                EXPECT_EQ(awards[0].d[1] & 0xFF, f.bits);
                EXPECT_EQ(awards[0].ret, award_rets[i]);
           
            }
            EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
        }
        EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
    }
}

// The window test: the countdown target's sees x before the frame's scroll step (x
// 0x6000, one pixel of scroll: outside), the others' after it (0x5FC0: inside); at
// 0x6040 all three end, undrawn and without an award.
TEST(FamilyGroundTargets, WindowTestAgainstTheScrollStep) {
    struct Case {
        const Type* t;
        uint16_t x;
        bool ends;
    } const cases[] = {{&COUNTDOWN, 0x6000, true},       {&BONUS_TARGET, 0x6000, false},
                       {&FRAGMENT_TARGET, 0x6000, false}, {&COUNTDOWN, 0x5FFF, false},
                       {&BONUS_TARGET, 0x6040, true},     {&FRAGMENT_TARGET, 0x6040, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name);
        SCOPED_TRACE(c.x);
        target_begin(*c.t, 4, 3, c.x);
        vxm_rig_w16(w_scroll_frac + 4, 0x0045);   // one pixel: 0x40
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT);
        EXPECT_EQ(drawn(*c.t, p), c.ends ? 0u : 1u);
        if (!c.ends) { EXPECT_EQ(vxm_rig_r16(part() + 6), (uint16_t)(c.x - 0x40)); }
    }
}

// Countdown target's kill: chain 0x35, five type-0 fragments, the seven-task burst (status
// 0x8080), drawn with 0x25. With countdown n it is drawn on the n - 1 frames after, then
// the four type-2 items at x0 + 0x2C0, + 0x780, - 0x200, - 0x6C0 (x0 the x the previous
// frame's scroll step left: one pixel a frame here) and the end, undrawn. Out of the
// window after the kill, it still waits for its countdown.
TEST(CountdownTarget, KillThenDropAfterTheCountdown) {
    for (uint16_t n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        target_begin(COUNTDOWN, 0, n);
        vxm_rig_w16(w_scroll_frac + 4, 0x0040);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        enemy_hit(part(), 0x18, 1);
        EnemyPass k = enemy_pass(SLOT);
        ASSERT_EQ(k.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(k, CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x35u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x18u);
        EXPECT_EQ(chain[0].ret, 0x024764u);
        const std::vector<VxmRigCall> frags = enemy_calls(k, FRAGMENTS);
        ASSERT_EQ(frags.size(), 1u);
        EXPECT_EQ(frags[0].d[0], 0x00040000u);
        EXPECT_EQ(frags[0].ret, 0x024770u);
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 5u);
        EXPECT_EQ(enemy_returns(k, BURST7), std::vector<uint32_t>{0x024776});
        EXPECT_EQ(enemy_tasks(5, 54, SLOT).size(), 7u);
        EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x25u);
        ASSERT_EQ(k.sprites.size(), 1u);
        vxm_rig_w16(part() + 6, 0x7000);   // outside the window from here on
        uint16_t x0 = 0x7000;
        for (uint16_t f = 1; f < n; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(p.sprites.size(), 1u);
            EXPECT_TRUE(enemy_bonus_items().empty());
            x0 = (uint16_t)(x0 - 0x40);
        }
        EnemyPass d = enemy_pass(SLOT);
        ASSERT_EQ(d.stop, 0);
        EXPECT_EQ(d.status, 0u);
        EXPECT_TRUE(d.sprites.empty());
        EXPECT_EQ(enemy_returns(d, BONUS), (std::vector<uint32_t>{0x024704, 0x024712, 0x024720, 0x02472E}));
        for (const VxmRigCall& e : enemy_calls(d, BONUS)) EXPECT_EQ(e.d[0] & 0xFFFF, 2u);
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), 4u);
        const uint16_t want[4] = {(uint16_t)(x0 + 0x2C0), (uint16_t)(x0 + 0x780), (uint16_t)(x0 - 0x200),
                                  (uint16_t)(x0 - 0x6C0)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(items[i].status, 0x8002u);
            EXPECT_EQ(items[i].x, want[i]);
            EXPECT_EQ(items[i].y, Y);
        }
        EXPECT_EQ(enemy_calls(d, TASK_END).size(), 1u);
    }
}

// Bonus target's kill: chain 0x32; a kind-6 item at (x - 0x200, y + 0x200) from one long
// subtraction (y 0xFE00: no borrow, x - 0x1FF), the position restored; +19 = 4 for the
// explosion, begun behind its JSR; four kind-5 tasks from the table with D3 = 0x0501 and
// the entry's path word, their blocks from the position and the entry. The kill frame is
// drawn once, by the explosion.
TEST(BonusTarget, KillDropsTheItemAndStartsTheBurst) {
    struct Case {
        uint16_t y, item_x, item_y;
    } const cases[] = {{Y, X - 0x200, Y + 0x200}, {0xFE00, X - 0x1FF, 0x0000}, {0xFDFF, X - 0x200, 0xFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        target_begin(BONUS_TARGET, 1, 3, X, c.y);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        enemy_hit(part(), 0x10, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x32u);
        EXPECT_EQ(chain[0].ret, 0x02484Au);
        const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
        ASSERT_EQ(bonus.size(), 1u);
        EXPECT_EQ(bonus[0].d[0] & 0xFFFF, 6u);
        EXPECT_EQ(bonus[0].ret, 0x02485Au);
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].x, c.item_x);
        EXPECT_EQ(items[0].y, c.item_y);
        EXPECT_EQ(vxm_rig_r32(part() + 6), ((uint32_t)X << 16) | c.y);
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>{0x02486E});
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_EQ(p.sprites.size(), 1u);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(5, 54, SLOT);
        ASSERT_EQ(tasks.size(), 4u);
        for (uint32_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tasks[i].kind, 5u);
            EXPECT_EQ(tasks[i].obj_flags, 1u);
            EXPECT_EQ(tasks[i].path, 0x0700u + i);
            const std::vector<uint8_t> head = {(uint8_t)(X >> 8), (uint8_t)X, (uint8_t)(c.y >> 8), (uint8_t)c.y, 0, 0,
                                               0x0A, 0x0B, 0x0C, (uint8_t)i};
            EXPECT_EQ(std::vector<uint8_t>(tasks[i].block.begin(), tasks[i].block.begin() + 10), head);
            for (uint32_t w = 0; w < 5; ++w)
                EXPECT_EQ(tasks[i].block[10 + 2 * w] << 8 | tasks[i].block[11 + 2 * w], 0x1100 + 0x10 * i + w);
        }
        // Exploding: only the explosion's step, neither window nor hit test; it ends the task.
        vxm_rig_w16(part() + 6, 0x7000);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 1u);
        EXPECT_TRUE(enemy_calls(q, AWARD).empty());
        EXPECT_EQ(q.status, 0u);
    }
}

// Fragment target's kill: chain 0x42, five type-0 fragments, the position untouched, the
// same four tasks; alive it draws into staging list A (0x8000, the record's words +2 to
// +15 unshifted, the end word 0), never into the sprite list.
TEST(FragmentTarget, KillAndStagingListA) {
    target_begin(FRAGMENT_TARGET, 1);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    EnemyPass a = enemy_pass(SLOT);
    ASSERT_EQ(a.staging_a.size(), 1u);
    EXPECT_TRUE(a.sprites.empty());
    const uint16_t want[8] = {0x8000, 0x2900, 0x4444, X, Y, 0x0202, 0xFF00, 0xFF00};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(a.staging_a[0].w[w], want[w]) << w;
    EXPECT_EQ(vxm_rig_r16(vxm_rig_r32(w_stage_ptr_a)), 0u);
    enemy_hit(part(), 0x08, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x42u);
    EXPECT_EQ(chain[0].ret, 0x024908u);
    EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x024914});
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00040000u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 5u);
    EXPECT_TRUE(enemy_calls(p, BONUS).empty());
    EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>{0x024920});
    EXPECT_EQ(vxm_rig_r32(part() + 6), POS);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_EQ(enemy_tasks(5, 54, SLOT).size(), 4u);
    EXPECT_EQ(enemy_returns(p, START_BLOCK), (std::vector<uint32_t>(4, 0x02C80C)));
    EXPECT_EQ(enemy_calls(p, BLOCK).size(), 1u);
}

// One frame without a hit of each target: 122 own cycles (12 + 10 for the destroyed test,
// JSR 20 and, for the exploding two, JSR 20 more for the scroll step before the window
// test, BCC 10, MOVEQ 4 + AND 8 + BEQ 10, MOVEQ 4, MOVE.B 12 and the sprite's JMP 12 or,
// for the countdown target, JSR 20 + JMP 12).
TEST(FamilyGroundTargets, QuietFrameCycles) {
    for (const Type* t : TARGETS) {
        SCOPED_TRACE(t->name);
        target_begin(*t, 4);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_own_cycles(p, t->update, t->update, t->update + 0xA0, {SPRITE, STAGING_A}), 122u);
    }
}

// ---- the emplacement ------------------------------------------------------------------

namespace {

struct Gun {
    uint8_t wait = 8, reload = 0x10;
    uint16_t level = 0, hp = 0x40, gun_hp = 0x7FFF;
    uint32_t count_word = 1;
    bool player = true;
};

uint32_t shot_offset(uint32_t k) { return 0x01000000u * (k + 1) + 0x0010 * (k + 1); }

void gun_begin(const Gun& g) {
    enemy_begin();
    explosions();
    vxm_rig_w16(w_level, g.level);
    enemy_template(GUN_TPL,
                   {{0xC0002A00, 0x5555, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400, (uint32_t)g.hp << 16,
                     (uint32_t)g.wait << 24 | (uint32_t)g.reload << 16},
                    {0xC0002B00, 0x5556, 0x0202, 0xFF00FF00, 0xFC000400, 0xFC000400, (uint32_t)g.gun_hp << 16, 0}},
                   {});
    for (uint32_t k = 0; k < 6; ++k) vxm_test_rom_poke32(SHOT_OFFSETS + 4 * k, shot_offset(k));
    enemy_kind(0x76, g.count_word, GUN_INIT, GUN_UPDATE);
    enemy_stage_path(0, 3, ((uint32_t)X << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    if (g.player) enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, 0x76, 0, 3});
    vxm_rig_trace_entries(true);
}

}  // namespace

// Init: the level byte comes off both timer bytes (0x10 - 0x20 = 0xF0, 0x08 - 0x20 =
// 0xE8), the slide 0, the phase word 1. Own cycles: LEA 12, JSR 20, MOVE.W 16, two SUB.B
// 16 each, CLR.W 16, MOVE.W #1 16, JMP 12 = 124.
TEST(SlidingGun, InitTakesTheLevelOffTheTimers) {
    Gun g;
    g.level = 0x0320;
    gun_begin(g);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0xE8u);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0xF0u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x5556u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), POS);
    EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x024954});
    EXPECT_EQ(enemy_own_cycles(p, GUN_INIT, GUN_INIT, 0x02497A, {0x059D3E}), 124u);
}

// The cycle, wait 8 (w_frame_count = n on update n): updates 1-8 count the wait down, 9-32
// slide the gun out by 0x40 to 0x600 (phase 2 on 32, the wait reloaded, the first shot in
// that frame since 32 & 7 = 0), shots on 32, 40, ..., 72 from the offsets in order, the
// sixth frame already sliding in, 72-95 sliding in, the wait from 96. The gun's y is the
// body's less the previous frame's slide. Both parts in staging list A.
TEST(SlidingGun, SlidesFiresSixAndSlidesBack) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        Gun g;
        g.player = player;
        gun_begin(g);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        const uint8_t aim = player ? enemy_dir_to_player_64(SLOT) : 0;
        std::vector<int> shots;
        for (int n = 1; n <= 100; ++n) {
            SCOPED_TRACE(n);
            const uint16_t before = vxm_rig_r16(task() + 22);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r16(part(1) + 8), (uint16_t)(Y - before));
            ASSERT_EQ(p.staging_a.size(), 2u);
            uint16_t slide = n <= 8 ? 0 : n <= 32 ? 0x40 * (n - 8) : n < 72 ? 0x600 : n <= 95 ? 0x600 - 0x40 * (n - 71) : 0;
            EXPECT_EQ(vxm_rig_r16(task() + 22), slide);
            const uint8_t phase = n < 32 ? 1 : n < 72 ? 2 : n < 95 ? 4 : 1;
            EXPECT_EQ(vxm_rig_r8(task() + 25), phase);
            if (n <= 8) { EXPECT_EQ(vxm_rig_r8(part() + 28), 8u - n); }
            if (n == 32) { EXPECT_EQ(vxm_rig_r8(part() + 28), 0x10u); }
            if (n >= 96) { EXPECT_EQ(vxm_rig_r8(part() + 28), 0x10u - (n - 95)); }
            for (const VxmRigCall& e : enemy_calls(p, FIRE)) {
                const uint32_t k = (uint32_t)shots.size();
                shots.push_back(n);
                EXPECT_EQ(e.ret, 0x024B06u);
                EXPECT_EQ(e.d[0], 0u);
                EXPECT_EQ(e.d[1] & 0xFF, aim);
                EXPECT_EQ(e.d[2], POS + shot_offset(k));
                EXPECT_EQ(e.d[3], 0u);
            }
            if (n >= 32 && n <= 72 && (n & 7) == 0) { EXPECT_EQ(enemy_returns(p, WINDOW_X), std::vector<uint32_t>{0x024AE0}); }
        }
        EXPECT_EQ(shots, player ? (std::vector<int>{32, 40, 48, 56, 64, 72}) : std::vector<int>{});
    }
}

// Outside the x window (x 0x1B00, inside the ground window) the six offsets are used up
// without a shot; frozen, the phase work stands while hits and drawing go on.
TEST(SlidingGun, OutsideTheWindowAndFrozen) {
    Gun g;
    g.wait = 0;
    gun_begin(g);
    enemy_stage_path(0, 3, ((uint32_t)0x1B00 << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_task({SLOT, 0x76, 0, 3});
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    int fired = 0;
    for (int n = 1; n <= 72; ++n) fired += (int)enemy_calls(enemy_pass(SLOT), FIRE).size();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 4u);
    enemy_motion_freeze(1);
    const uint16_t slide = vxm_rig_r16(task() + 22);
    enemy_hit(part(1), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), slide);
    EXPECT_EQ(p.staging_a.size(), 2u);
    EXPECT_EQ(enemy_calls(p, AWARD).size(), 1u);
}

// Hits: either part's bits flash both (XOR 0x3F and 0x3D: 0x2D/0x2F and 0x12/0x12
// alternate), a quiet frame sets 0x2D/0x2F; the gun's loss below 0x7FFF comes off the
// body and the gun is back at 0x7FFF after every hit frame.
TEST(SlidingGun, HitsFlashAndRelayTheGunsDamage) {
    Gun g;
    g.hp = 0x40;
    gun_begin(g);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    struct Frame {
        int part;
        uint8_t bits;
        uint16_t damage;
        uint8_t body, gun;
        uint16_t hp;
    } const frames[] = {
        {0, 0, 0, 0x2D, 0x2F, 0x40},    {1, 0x10, 5, 0x12, 0x12, 0x3B}, {0, 0x08, 3, 0x2D, 0x2F, 0x38},
        {1, 0x04, 0x10, 0x12, 0x12, 0x28}, {0, 0, 0, 0x2D, 0x2F, 0x28},
    };
    for (const Frame& f : frames) {
        if (f.bits) enemy_hit(part(f.part), f.bits, f.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), f.body);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), f.gun);
        EXPECT_EQ(vxm_rig_r16(part() + 24), f.hp);
        EXPECT_EQ(vxm_rig_r16(part(1) + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part(1)) & 0x1C, 0u);
        const std::vector<VxmRigCall> awards = enemy_calls(p, AWARD);
        ASSERT_EQ(awards.size(), f.bits ? 1u : 0u);
        if (f.bits) { EXPECT_EQ(awards[0].d[1] & 0xFF, f.bits); }
    }
}

// A hit on the gun alone kills: chain 0x49, a type-2 item, five fragments; body +1 0x52
// and gun +1 0x73 (bit 7 from the explosion start), both +19 = 4, the gun's explosion
// begun last by the tail. The task ends on the first frame both colours are 0; until
// then both parts are stepped each frame.
TEST(SlidingGun, KillThroughTheGun) {
    Gun g;
    g.hp = 4;
    gun_begin(g);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_hit(part(1), 0x10, 5);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x49u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    EXPECT_EQ(chain[0].ret, 0x024A50u);
    EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{0x024A58});
    EXPECT_EQ(enemy_calls(p, BONUS)[0].d[0] & 0xFFFF, 2u);
    EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x024A64});
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00040000u);
    const std::vector<VxmRigCall> begins = enemy_calls(p, EXPLODE_BEGIN);
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0].a[6], part());
    EXPECT_EQ(begins[0].ret, 0x024A76u);
    EXPECT_EQ(begins[1].a[6], part(1));
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xD2u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 1), 0xF3u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 19), 4u);
    // The script's end parks each part (bit 4) with colour 0; the frame after, the end.
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 2u);
    EXPECT_EQ(enemy_returns(q, EXPLODE_STEP)[0], 0x0249CEu);
    EXPECT_EQ(q.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0u);
    EnemyPass r = enemy_pass(SLOT);
    EXPECT_EQ(r.status, 0u);
    EXPECT_TRUE(enemy_calls(r, EXPLODE_STEP).empty());
    EXPECT_EQ(enemy_calls(r, TASK_END).size(), 1u);
}

// A frozen quiet frame: 272 own cycles (MOVE.B 12, BPL 10, JSR 20, MOVE.L 28, MOVE.W 12,
// SUB.W 16, JSR 20, BCC 10, MOVE.B 8, OR.B 12, ANDI.B 8, BNE 8, two MOVE.B #16, BRA 10,
// TST.W 16, BNE.W 10, JSR 20, LEA 8, JMP 12).
TEST(SlidingGun, FrozenFrameCycles) {
    Gun g;
    gun_begin(g);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    // The body's staging call returns into the routine; the gun's, its tail, is taken off.
    const std::vector<VxmRigCall> staged = enemy_calls(p, STAGING_A);
    ASSERT_EQ(staged.size(), 2u);
    EXPECT_EQ(staged[0].ret, 0x024B34u);
    EXPECT_EQ(enemy_own_cycles(p, GUN_UPDATE, GUN_UPDATE, SHOT_OFFSETS) - (staged[1].cycles_out - staged[1].cycles_in),
              272u);
}

// The eight entry points are translated routines of the dispatcher.
TEST(FamilyGroundTargets, EntriesAreTranslated) {
    enemy_begin();
    for (uint32_t e : {COUNTDOWN_INIT, COUNTDOWN_UPDATE, BONUS_INIT, BONUS_UPDATE, FRAGMENT_INIT, FRAGMENT_UPDATE,
                       GUN_INIT, GUN_UPDATE})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}

// Task group 7 full: the kills of the countdown and bonus targets start no task, and the
// rest goes on: the countdown target still takes 0x8080 and is drawn, the bonus target
// still drops its item and explodes.
TEST(FamilyGroundTargets, FullTaskGroupStartsNothing) {
    for (const Type* t : {&COUNTDOWN, &BONUS_TARGET}) {
        SCOPED_TRACE(t->name);
        target_begin(*t, 0);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        enemy_fill_task_group7(SLOT, 0x01);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(tasks.size(), 47u);
        for (const EnemyTaskRecord& r : tasks) EXPECT_EQ(r.kind, 0x01u);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(enemy_calls(p, START_BLOCK).size(), t == &COUNTDOWN ? 7u : 4u);
        if (t == &COUNTDOWN) {
            EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
            EXPECT_EQ(p.sprites.size(), 1u);
        } else {
            EXPECT_EQ(enemy_bonus_items().size(), 1u);
            EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
       
        }
    }
}
