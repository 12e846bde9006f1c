// The turning gun, run as a generic object task: its init (template, heading towards the
// preferred present player, velocity), the move and the outer window, the hits, the shot
// along the heading, the turn on even frames, the body and overlay sprites from the heading's
// tables, the explosion and the full sprite list.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 14;
constexpr uint32_t kKind = VXM_TEST_GUN_OBJECT_KIND;
constexpr uint32_t kInit = 0x03F4BA, kUpdate = 0x03F54A;
constexpr uint32_t kAlloc = 0x054E22, kVelocity64 = 0x0596C4, kDirToObj = 0x059A5E, kClear = 0x053BD2,
                   kBeginKeep = 0x053C64, kAdvance = 0x053D2E;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

uint32_t task() { return enemy_record(kSlot); }
uint32_t cell() { return enemy_part(kSlot, 0); }

// The sprite tables by heading pair j and phase p, every word its own.
uint16_t body_attr(uint32_t j) { return (uint16_t)(0x7700 + j); }
uint16_t body_code(uint32_t j) { return (uint16_t)(0x7000 + j); }
uint32_t body_offsets(uint32_t j) { return 0xFF00FE00u + (j << 16) + j; }
uint16_t over_attr(uint32_t j) { return (uint16_t)(0x1500 + j); }
uint16_t over_code(uint32_t j, uint32_t p) { return (uint16_t)(0x7400 + 4 * j + p); }
uint16_t over_size(uint32_t j, uint32_t p) { return (uint16_t)(0x0100 + 4 * j + p); }
uint16_t over_dx(uint32_t j, uint32_t p) { return (uint16_t)(0x0100 + 16 * j + 4 * p); }
uint16_t over_dy(uint32_t j, uint32_t p) { return (uint16_t)(0xF000 + 16 * j + 4 * p); }

void sprite_tables() {
    for (uint32_t j = 0; j < 32; ++j) {
        vxm_test_rom_poke16(TURNING_SHOOTER_FACINGS + 8 * j, body_attr(j));
        vxm_test_rom_poke16(TURNING_SHOOTER_FACINGS + 8 * j + 2, body_code(j));
        vxm_test_rom_poke32(TURNING_SHOOTER_FACINGS + 8 * j + 4, body_offsets(j));
        vxm_test_rom_poke16(TURNING_SHOOTER_SECOND_ATTRS + 2 * j, over_attr(j));
        for (uint32_t p = 0; p < 4; ++p) {
            vxm_test_rom_poke16(TURNING_SHOOTER_SECOND_CODES + 8 * j + 2 * p, over_code(j, p));
            vxm_test_rom_poke16(TURNING_SHOOTER_SECOND_SIZES + 8 * j + 2 * p, over_size(j, p));
            vxm_test_rom_poke16(TURNING_SHOOTER_SECOND_OFFSETS + 16 * j + 4 * p, over_dx(j, p));
            vxm_test_rom_poke16(TURNING_SHOOTER_SECOND_OFFSETS + 16 * j + 4 * p + 2, over_dy(j, p));
        }
    }
}

// The gun started with speed, direction and start in its block, task byte +5 `prefer`,
// the players as given (x 0 = absent), the explosion script five frames long.
void arrange(uint16_t p1x, uint16_t p2x, uint8_t prefer = 0, uint8_t speed = 0x0C, uint8_t dir = 0x05,
             uint32_t pos = 0x20001800) {
    enemy_begin();
    enemy_explosion_script({4, 0x7777, 0x8000});
    sprite_tables();
    enemy_kind(kKind, 0, kInit, kUpdate);
    vxm_test_template_for_gun_object_init(vxm_program_rom);
    if (p1x) enemy_player(0, p1x, 0x1000); else enemy_player_absent(0);
    if (p2x) enemy_player(1, p2x, 0x3000); else enemy_player_absent(1);
    enemy_task({kSlot, kKind, 0, 0, 0, 0,
                {speed, dir, (uint8_t)(pos >> 24), (uint8_t)(pos >> 16), (uint8_t)(pos >> 8), (uint8_t)pos}});
    vxm_rig_w8(task() + 5, prefer);
    vxm_rig_w16(task() + 26, 0x5555);
}

EnemyPass frame() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

// The 64-step direction from the gun's cell to the player record.
uint32_t dir_to(uint32_t player) {
    CPU.a[6] = cell();
    CPU.a[0] = player;
    EXPECT_EQ(vxm_rig_call(kDirToObj), 0);
    return CPU.d[1] & 0xFF;
}

// The gun flying, its init done: standing still (velocity 0) at (x, y), heading `h`,
// nothing frozen, w_frame_count `f` for the next pass.
void flying(uint16_t x, uint16_t y, uint8_t h, uint16_t f, bool players = true) {
    arrange(players ? 0x3000 : 0, 0);
    ASSERT_EQ(frame().stop, 0);
    vxm_rig_w32(task() + 22, 0);
    vxm_rig_w16(cell() + 6, x);
    vxm_rig_w16(cell() + 8, y);
    vxm_rig_w8(task() + 33, h);
    vxm_rig_w16(w_frame_count, f);
}

// The cell's drift speed, delay word and x when the explosion's entry sequence begins.
uint32_t at_clear[3];
void note_clear(uint32_t entry) {
    if (entry != kClear) return;
    at_clear[0] = r8(cell() + 26);
    at_clear[1] = r16(cell() + 16);
    at_clear[2] = r16(cell() + 6);
}

}  // namespace

TEST(TurningGunObject, InitTakesTheTemplateAimsAtThePreferredPlayerAndSetsItsVelocity) {
    struct Case {
        uint16_t p1x, p2x;
        uint8_t prefer;
        int aim;                 // 0 player 1, 1 player 2, -1 the template's heading
    };
    const Case cases[] = {{0x3000, 0x1000, 0, 0}, {0x3000, 0x1000, 1, 1}, {0x3000, 0, 1, 0},
                          {0, 0x1000, 0, 1},      {0, 0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1x << " " << c.p2x << " " << (int)c.prefer);
        enemy_begin();
        CPU.d[0] = 0x0C;
        CPU.d[1] = 0x05;
        ASSERT_EQ(vxm_rig_call(kVelocity64), 0);
        const uint32_t vx = CPU.d[2] & 0xFFFF, vy = CPU.d[3] & 0xFFFF;
        // The generic task's first run takes the cell and sets +5; the init is called again
        // directly with the preference of the case.
        arrange(c.p1x, c.p2x, c.prefer);
        ASSERT_EQ(frame().stop, 0);
        const uint32_t t = task(), k = cell();
        vxm_rig_w8(t + 5, c.prefer);
        vxm_rig_w16(t + 26, 0x5555);
        for (uint32_t off = 0; off < 32; ++off) vxm_rig_w8(k + off, 0xEE);
        CPU.a[5] = t;
        CPU.a[6] = k;
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        EnemyPass p;
        p.calls = vxm_rig_entry_log();
        if (c.aim < 0) {
            // LEA 8, MOVEA 4, MOVE.L 20, MOVE.W 12, MOVE.L 16(A5) 24, five MOVE.L 100,
            // MOVE.W 12, CLR.W 16, MOVE.B 12, two LEA abs 24, TST.B 12, BEQ.S taken 10,
            // TST.W 8, BMI.S 8, MOVEA 4, TST.W 8, BPL.S taken 10, MOVE.B 12, two MOVEQ 8,
            // four MOVE.B 48, JSR 20, two MOVE.W 24, RTS 16.
            EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kVelocity64), 420u);
        }
        EXPECT_EQ(r32(k + 0), 0xC0003430u);
        EXPECT_EQ(r16(k + 4), VXM_TEST_GUN_OBJECT_CODE);
        EXPECT_EQ(r32(k + 6), 0x20001800u);
        const uint32_t rest[4] = {0x0202FC00, 0xFC000400, 0x04000400, 0x04000004};
        for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(r32(k + 10 + 4 * i), rest[i]) << i;
        EXPECT_EQ(r16(k + 24), 4u);
        EXPECT_EQ(r8(k + 26), 0x0Cu);
        EXPECT_EQ(r8(k + 27), 0x05u);
        EXPECT_EQ(r16(k + 30), 0u);
        EXPECT_EQ(r16(t + 26), 0u);
        EXPECT_EQ(r16(t + 22), vx);
        EXPECT_EQ(r16(t + 24), vy);
        EXPECT_EQ(enemy_calls(p, kDirToObj).size(), c.aim < 0 ? 0u : 1u);
        const uint32_t heading = r8(t + 33);
        const uint32_t want = c.aim < 0 ? 0x15 : dir_to(c.aim ? w_player2 : w_player1);
        EXPECT_EQ(heading, want);
    }
}

TEST(TurningGunObject, MovesUnlessFrozenAndLeavesPastTheOuterWindow) {
    struct Case {
        uint16_t x, y, freeze;
        uint32_t v;            // velocity long (dx high, dy low)
        bool ends;
    };
    // View y 0x0100: y + 0x0400 + 0x0100 - 0xF600 below 0x5800 for y up to 0x48FF.
    const Case cases[] = {
        {0x4FF0, 0x1000, 0, 0x000F0000, false}, {0x4FF0, 0x1000, 0, 0x00100000, true},
        {0x4FF0, 0x1000, 1, 0x00100000, false}, {0xFC10, 0x1000, 0, 0xFFF00000, false},
        {0xFC10, 0x1000, 0, 0xFFEF0000, true},  {0x2000, 0x48F0, 0, 0x0000000F, false},
        {0x2000, 0x48F0, 0, 0x00000010, true},  {0x2000, 0xF110, 0, 0x0000FFF0, false},
        {0x2000, 0xF110, 0, 0x0000FFEF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y << " " << c.v);
        flying(c.x, c.y, 0, 1);
        enemy_view(0x0100, 0);
        vxm_rig_w32(task() + 22, c.v);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        enemy_hit(cell(), 0x10, 1);
        const EnemyPass p = frame();
        const uint16_t x = c.freeze ? c.x : (uint16_t)(c.x + (c.v >> 16));
        const uint16_t y = c.freeze ? c.y : (uint16_t)(c.y + c.v);
        EXPECT_EQ(r16(cell() + 6), x);
        EXPECT_EQ(r16(cell() + 8), y);
        if (c.ends) {
            EXPECT_EQ(r16(task()), 0u);
            EXPECT_EQ(r8(cell()), 1u);
            EXPECT_EQ(r8(cell() + 2), 0x34u);
            EXPECT_TRUE(p.sprites.empty());
        } else {
            EXPECT_NE(r16(task()), 0u);
            EXPECT_EQ(r8(cell() + 2), 0x12u);
            EXPECT_EQ(p.sprites.size(), 1u);
        }
    }
}

TEST(TurningGunObject, HitsFlashItAndShotDownOrCalledOffItExplodes) {
    flying(0x2000, 0x1000, 0, 1);
    const uint8_t want[4] = {0x12, 0x34, 0x12, 0x34};
    const bool hit[4] = {true, true, true, false};
    for (int f = 0; f < 4; ++f) {
        if (hit[f]) enemy_hit(cell(), 0x08, 1);
        frame();
        EXPECT_EQ(r8(cell() + 2), want[f]) << f;
        EXPECT_EQ(r8(cell()) & 0x1C, 0u) << f;
    }
    EXPECT_EQ(r16(cell() + 24), 1u);
    enemy_hit(cell(), 0x10, 1);
    EnemyPass p = frame();
    EXPECT_EQ(r16(cell() + 24), 0u);
    EXPECT_EQ(r8(cell() + 1) & 0x80, 0u);
    EXPECT_EQ(r8(cell() + 2), 0x12u);
    // Negative: the explosion, the colour not stored, no bullet.
    vxm_rig_w16(w_frame_count, 4);
    enemy_hit(cell(), 0x10, 1);
    vxm_rig_entry_listener = note_clear;
    p = frame();
    vxm_rig_entry_listener = nullptr;
    EXPECT_EQ(at_clear[0], 32u);
    EXPECT_EQ(at_clear[1], 0u);
    EXPECT_EQ(enemy_returns(p, kClear), std::vector<uint32_t>{kBeginKeep});
    EXPECT_EQ(enemy_calls(p, kBeginKeep).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, kAlloc).empty());
    // Then only the explosion's next entry each frame, D4 its byte +1, to the end.
    int frames = 0;
    while (r16(task()) != 0 && frames < 20) {
        const uint32_t b1 = r8(cell() + 1);
        p = frame();
        const auto steps = enemy_calls(p, kAdvance);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].d[4] & 0xFF, b1);
        EXPECT_TRUE(enemy_calls(p, kAlloc).empty());
        // MOVE.B 12, BPL.S not taken 8, JMP 12.
        EXPECT_EQ(enemy_own_cycles(p, kUpdate, kUpdate, 0x03F716, {kAdvance}), 32u);
        ++frames;
    }
    EXPECT_EQ(r16(task()), 0u);
    // The large object's word: at once, wherever it is.
    flying(0x6000, 0x1000, 0, 0);
    vxm_rig_w16(w_large_word0, 1);
    vxm_rig_entry_listener = note_clear;
    p = frame();
    vxm_rig_entry_listener = nullptr;
    EXPECT_EQ(at_clear[2], 0x6000u);
    EXPECT_EQ(enemy_returns(p, kClear), std::vector<uint32_t>{kBeginKeep});
    EXPECT_EQ(at_clear[0], 32u);
    EXPECT_TRUE(enemy_calls(p, kAlloc).empty());
}

TEST(TurningGunObject, FiresEveryFourthFrameAlongItsHeadingToSixteenSteps) {
    struct Case {
        uint16_t x, frame;
        uint8_t heading;
        int dir;               // -1: no shot
    };
    const Case cases[] = {{0x1400, 4, 62, 0}, {0x1400, 4, 63, 0}, {0x1400, 8, 1, 0},  {0x1400, 8, 2, 4},
                          {0x1400, 8, 13, 12}, {0x1400, 8, 14, 16}, {0x13FF, 8, 2, -1}, {0x1400, 5, 2, -1},
                          {0x1400, 6, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.frame << " " << (int)c.heading);
        flying(c.x, 0x1000, c.heading, c.frame, false);
        const EnemyPass p = frame();
        const auto shots = enemy_calls(p, kAlloc);
        if (c.dir < 0) {
            EXPECT_TRUE(shots.empty());
            continue;
        }
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].d[0], 0x00010005u);
        EXPECT_EQ(shots[0].d[1] & 0xFF, (uint32_t)c.dir);
        EXPECT_EQ(shots[0].d[2], (uint32_t)c.x << 16 | 0x1000);
        EXPECT_EQ(shots[0].d[3], 0u);
    }
    // Frozen: it still tries.
    flying(0x1400, 0x1000, 2, 4, false);
    vxm_rig_w16(w_motion_freeze, 1);
    EXPECT_EQ(enemy_calls(frame(), kAlloc).size(), 1u);
}

TEST(TurningGunObject, TurnsOneStepOnEvenFramesAlongTheShorterWay) {
    flying(0x2000, 0x1000, 0, 0);
    const uint32_t t = dir_to(w_player1);
    struct Case {
        uint32_t h, want;
        uint16_t frame;
    };
    const Case cases[] = {{t, t, 0},
                          {(t - 1) & 63, t, 0},
                          {(t + 1) & 63, (t + 0) & 63, 0},
                          {(t - 31) & 63, (t - 30) & 63, 0},
                          {(t - 32) & 63, (t - 33) & 63, 0},
                          {(t + 5) & 63, (t + 4) & 63, 2},
                          {(t + 5) & 63, (t + 5) & 63, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.frame);
        flying(0x2000, 0x1000, (uint8_t)c.h, c.frame);
        frame();
        EXPECT_EQ(r8(task() + 33), c.want);
    }
    // Nobody to aim at: no turn.
    flying(0x2000, 0x1000, 7, 0, false);
    const EnemyPass p = frame();
    EXPECT_EQ(r8(task() + 33), 7u);
    EXPECT_TRUE(enemy_calls(p, kDirToObj).empty());
}

TEST(TurningGunObject, ShowsTheBodyOfItsHeadingAndOnEvenFramesTheOverlay) {
    flying(0x2000, 0x1000, 0, 0, false);
    const uint32_t x = 0x2000, y = 0x1000;
    const uint32_t phases[6] = {6, 6, 4, 4, 2, 2};
    const uint8_t headings[6] = {9, 9, 40, 40, 63, 63};
    uint32_t last_j = 4;   // the frame of heading 9, drawn on frame 0
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        const bool even = (f & 1) == 0;
        vxm_rig_w8(task() + 33, headings[f]);
        const EnemyPass p = frame();
        const uint32_t j = even ? headings[f] >> 1 : last_j;
        ASSERT_EQ(p.sprites.size(), even ? 2u : 1u);
        // The colour byte stays; the table gives the rest of the attribute, the code and the offsets.
        const uint32_t offs = body_offsets(j);
        const uint16_t body[5] = {(uint16_t)(0x3400 | (body_attr(j) & 0xFF)), body_code(j),
                                  (uint16_t)(((x + (offs >> 16)) & 0xFFFF) >> 6),
                                  (uint16_t)(((y + (offs & 0xFFFF)) & 0xFFFF) >> 6), 0x0202};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p.sprites[0].w[i], body[i]) << i;
        if (even) {
            const uint32_t ph = phases[f] / 2;
            const uint16_t over[5] = {over_attr(j), over_code(j, ph),
                                      (uint16_t)(((x + over_dx(j, ph)) & 0xFFFF) >> 6),
                                      (uint16_t)(((y + over_dy(j, ph)) & 0xFFFF) >> 6), over_size(j, ph)};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(p.sprites[1].w[i], over[i]) << i;
            last_j = j;
        }
        EXPECT_EQ(r16(task() + 26), phases[f]);
    }
    // The phase runs 6, 4, 2, 0 and round again.
    for (uint32_t want : {0u, 0u, 6u}) {
        frame();
        EXPECT_EQ(r16(task() + 26), want);
    }
}

// Sums at the top of the word's range are shifted unsigned. Heading 9 (pair 4), phase 6:
// the body at x 0xFC10 + 0xFF04 = 0xFB14 (wrapped), 0x03EC in pixels, y 0x0100 + 0xFE04 =
// 0xFF04, 0x03FC; the overlay at 0xFC10 + 0x014C = 0xFD5C, 0x03F5, and 0x0100 + 0xF04C =
// 0xF14C, 0x03C5 (a signed shift would give 0xFFEC, 0xFFFC, 0xFFF5 and 0xFFC5).
TEST(TurningGunObject, TheSpritesShiftTopOfRangePositionsUnsigned) {
    flying(0xFC10, 0x0100, 9, 0, false);
    const EnemyPass p = frame();
    ASSERT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(r16(task() + 26), 6u);
    EXPECT_EQ(p.sprites[0].w[2], 0x03ECu);
    EXPECT_EQ(p.sprites[0].w[3], 0x03FCu);
    EXPECT_EQ(p.sprites[1].w[2], 0x03F5u);
    EXPECT_EQ(p.sprites[1].w[3], 0x03C5u);
}

TEST(TurningGunObject, AFullSpriteListTakesNothingAtTheSameCycles) {
    for (uint16_t f : {0, 1}) {
        SCOPED_TRACE(f);
        uint64_t cycles[2];
        for (int full = 0; full < 2; ++full) {
            flying(0x2000, 0x1000, 9, f, false);
            const uint32_t end = r32(w_sprite_base) + 0x4000;
            const uint32_t at = full ? end : ENEMY_SPRITE_BANK;
            vxm_rig_w32(w_sprite_ptr, at);
            vxm_rig_w32(at, 0x12345678);
            CPU.a[5] = task();
            CPU.a[6] = cell();
            const uint64_t t0 = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(kUpdate), 0);
            cycles[full] = CPU.cycles - t0;
            EXPECT_EQ(r32(w_sprite_ptr), full ? at : at + (f ? 16u : 32u));
            if (full) {
                EXPECT_EQ(r32(at), 0x12345678u);
            }
        }
        EXPECT_EQ(cycles[0], cycles[1]);
    }
}

TEST(TurningGunObject, BothEntriesAreTranslated) {
    EXPECT_TRUE(enemy_translated(kInit));
    EXPECT_TRUE(enemy_translated(kUpdate));
}
