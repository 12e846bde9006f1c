// Group 7's decelerating four-way shooter (its flight, spin, volleys, hits, cancel and
// freeze) and the four bonus-carrying ground objects (flash, kill, drops, freeze).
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

constexpr uint32_t SH_INIT = 0x020EB2, SH_UPDATE = 0x020F00;
constexpr uint32_t PART_SETUP = 0x059F28, OBJ_MOVE = 0x05968A, WINDOW = 0x05A322, SCORE = 0x044094;
constexpr uint32_t FIRE = 0x050DA0, PARTS_CLEAR = 0x053BD2, EXPLODE_STEP = 0x053D28;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, FRAGMENTS = 0x04E016;
constexpr uint32_t BONUS = 0x04D12C, REMAINS = 0x04DCDA, EXPLODE_BEGIN = 0x053BCC, STAGING_A = 0x05A8FA;
constexpr uint32_t SCREEN_X = 0x05966E, SCRIPT_RUN = 0x059DEA, PART_INIT = 0x02C77E, PATH_START = 0x059D3E;
constexpr uint32_t TEMPLATE = 0x029662, PATTERN = 0x0299E4;
constexpr int SLOT = 12;

uint16_t pattern_code(uint32_t i) { return (uint16_t)(0x0A00 + 0x11 * i); }

// Every explosion kind: no sound, no blink, a script that shows 0x0E0E for ever.
void explosions() {
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4 * k, ENEMY_PATH_AREA + 0xF00);
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2 * k, 0x8000);
    }
    const uint16_t script[] = {0x7FFF, 0x0E0E};
    for (uint32_t i = 0; i < 2; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
}

struct Launch {
    uint8_t speed = 40, base = 62, dir = 0;
    uint16_t hp = 3;
    uint32_t count_word = 0;
};

// The shooter launched at (0x3000, 0x2000) in direction `dir`; returns the init's pass.
EnemyPass launch(const Launch& l) {
    enemy_begin();
    enemy_bullet_descriptors();
    explosions();
    std::vector<EnemyPartEntry> parts = {
        {0xA1003600, 0x0111, 0x0101, 0xFE00FE00, 0xFE000200, 0xFE000200, (uint32_t)l.hp << 16 | (uint32_t)l.speed << 8, 0}};
    for (uint32_t n = 0; n < l.count_word; ++n) parts.push_back({0x00002000, (uint16_t)(0x0200 + n), 0x0101});
    enemy_template(TEMPLATE, parts, {});
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke16(PATTERN + 2 * i, pattern_code(i));
    enemy_kind(0xBB, l.count_word, SH_INIT, SH_UPDATE);
    std::vector<uint8_t> block(40, 0);
    block[0] = 0x30, block[1] = 0x00, block[2] = 0x20, block[3] = 0x00;
    block[4] = 0x5A, block[5] = l.dir, block[14] = l.base;
    enemy_task({SLOT, 0xBB, 0x00, 0, 0, 0, block});
    return enemy_pass(SLOT);
}

uint32_t shooter() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

// Back to the launch point, so that a long flight stays in the window.
void recentre() { vxm_rig_w32(shooter() + 6, 0x30002000); }

}  // namespace

// The init: the part from the template at the spawner's position and direction, a still
// pattern, spin 2, the block's byte 4 into +26, +24 0x0810, +56 cleared; nothing drawn.
TEST(DeceleratingShooter, Init) {
    EnemyPass p = launch({.dir = 0x2C});
    ASSERT_EQ(p.stop, 0);
    const uint32_t a = shooter(), t = task();
    EXPECT_EQ(vxm_rig_r32(a + 6), 0x30002000u);
    EXPECT_EQ(vxm_rig_r8(a + 27), 0x2Cu);
    EXPECT_EQ(vxm_rig_r8(a + 26), 40u);
    EXPECT_EQ(vxm_rig_r16(a + 4), 0x0111u);
    EXPECT_EQ(vxm_rig_r16(t + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(t + 40), 2u);
    EXPECT_EQ(vxm_rig_r8(t + 26), 0x5Au);
    EXPECT_EQ(vxm_rig_r16(t + 24), 0x0810u);
    EXPECT_EQ(vxm_rig_r16(t + 56), 0u);
    EXPECT_EQ(vxm_rig_r8(t + 30), 62u);
    EXPECT_TRUE(p.staging_b.empty());
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x020EBE});
}

// The init's own cycles: LEA (xxx).L 12, JSR 20, MOVE.L d16,d16 28, MOVE.B d16,d16 20,
// CLR.W 16, MOVE.W # 16, MOVE.B d16,d16 20, MOVE.W # 16, CLR.W 16, RTS 16: 180.
TEST(DeceleratingShooter, InitCycles) {
    launch({});
    EXPECT_EQ(enemy_call_own_cycles(SH_INIT, task(), shooter(), {PART_SETUP}), 180u);
}

// Speed 40 falls by one on even frames (update n runs on frame n) to 4 at the 36th even
// frame and stays; the spin step becomes 4 at the 8th even frame (speed 32) and 8 at
// the 33rd (speed 7).
TEST(DeceleratingShooter, FlightSlowsAndSpins) {
    launch({});
    struct Expect {
        uint32_t update;
        uint8_t speed;
        uint16_t spin;
    } const expect[] = {{1, 40, 2}, {2, 39, 2}, {3, 39, 2}, {15, 33, 2}, {16, 32, 4}, {17, 32, 4},
                        {64, 8, 4}, {66, 7, 8}, {71, 5, 8}, {72, 4, 8}, {74, 4, 8}, {90, 4, 8}};
    size_t next = 0;
    for (uint32_t n = 1; n <= 90; ++n) {
        recentre();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT) << n;
        if (next < std::size(expect) && expect[next].update == n) {
            EXPECT_EQ(vxm_rig_r8(shooter() + 26), expect[next].speed) << n;
            EXPECT_EQ(vxm_rig_r16(task() + 40), expect[next].spin) << n;
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(expect));
}

// A template speed of 4 stays, with spin 2; one below 4 runs down through 0 to 255 and
// on, passing 32 and 7.
TEST(DeceleratingShooter, SlowTemplates) {
    launch({.speed = 4});
    for (uint32_t n = 1; n <= 20; ++n) {
        recentre();
        enemy_pass(SLOT);
    }
    EXPECT_EQ(vxm_rig_r8(shooter() + 26), 4u);
    EXPECT_EQ(vxm_rig_r16(task() + 40), 2u);
    launch({.speed = 2});
    for (uint32_t n = 1; n <= 6; ++n) {   // even updates 2, 4, 6: 1, 0, 255
        recentre();
        enemy_pass(SLOT);
    }
    EXPECT_EQ(vxm_rig_r8(shooter() + 26), 255u);
    for (uint32_t n = 7; n <= 6 + 2 * 223; ++n) {   // 223 even frames more: 32
        recentre();
        enemy_pass(SLOT);
    }
    EXPECT_EQ(vxm_rig_r8(shooter() + 26), 32u);
    EXPECT_EQ(vxm_rig_r16(task() + 40), 4u);
}

// The volley: on even frames only, four bullets of type 0x25 at speed offset 1 from the
// part's position, no parent, at the new base b' = b + spin and b' + 16, + 32, + 48, each
// AND 63; byte +24 one lower after it.
TEST(DeceleratingShooter, VolleyOnEvenFrames) {
    struct Case {
        uint8_t base;
        std::vector<uint32_t> dirs;
    } const cases[] = {{62, {0, 16, 32, 48}}, {60, {62, 14, 30, 46}}, {5, {7, 23, 39, 55}}};
    for (const Case& c : cases) {
        launch({.base = c.base});
        recentre();
        EnemyPass odd = enemy_pass(SLOT);   // update 1
        EXPECT_TRUE(enemy_calls(odd, FIRE).empty());
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x08u);
        const uint32_t pos = vxm_rig_r32(shooter() + 6);
        recentre();
        EnemyPass even = enemy_pass(SLOT);   // update 2
        const uint32_t moved = vxm_rig_r32(shooter() + 6);
        std::vector<uint32_t> dirs;
        for (const VxmRigCall& call : enemy_calls(even, FIRE)) {
            dirs.push_back(call.d[1] & 0xFF);
            EXPECT_EQ(call.d[0], 0x00010025u);
            EXPECT_EQ(call.d[2], moved);
            EXPECT_EQ(call.d[3], 0u);
        }
        EXPECT_EQ(dirs, c.dirs) << (int)c.base;
        EXPECT_EQ(vxm_rig_r8(task() + 30), c.dirs[0]);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x07u);
        EXPECT_EQ(enemy_returns(even, FIRE), (std::vector<uint32_t>{0x021004, 0x021004, 0x021004, 0x021004}));
        EXPECT_EQ(enemy_bullets().size(), 4u);
        (void)pos;
    }
}

// Every frame one entry of staging list B: the flag, the part's words +2..+15, the end
// word behind; the code steps through the pattern by the spin.
TEST(DeceleratingShooter, DrawsIntoStagingB) {
    launch({});
    for (uint32_t n = 1; n <= 3; ++n) {
        recentre();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.staging_b.size(), 1u) << n;
        const EnemySprite& s = p.staging_b[0];
        const uint32_t pos = vxm_rig_r32(shooter() + 6);
        const std::vector<uint16_t> want = {0x8000, 0x3600, pattern_code(n - 1), (uint16_t)(pos >> 16),
                                            (uint16_t)pos, 0x0101, 0xFE00, 0xFE00};
        EXPECT_EQ(std::vector<uint16_t>(s.w, s.w + 8), want) << n;
        EXPECT_EQ(vxm_rig_r16(0x40E000 + 16), 0u);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_TRUE(p.sprites.empty());
    }
}

// Colour 0x36 without a hit, XOR 0x24 on a hit frame (0x12, and back); the marks taken;
// no award while the hit points hold.
TEST(DeceleratingShooter, HitsFlash) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x36, 0x10, 0x12}, {0x12, 0x08, 0x36}, {0x12, 0x00, 0x36}, {0x36, 0x18, 0x12}};
    for (const Case& c : cases) {
        launch({});
        const uint32_t a = shooter();
        vxm_rig_w8(a + 2, c.old_colour);
        enemy_hit(a, c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        EXPECT_TRUE(enemy_calls(p, SCORE).empty());
        EXPECT_EQ(vxm_rig_r8(a + 1) & 0x80, 0u);
        ASSERT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(p.staging_b[0].w[1] >> 8, c.colour);
    }
}

// The end of a live shooter: a destroying hit pays 0x30 to the hitting players; a bullet
// cancel blows it up without points, and wins over a destroying hit of the same frame.
// Either way the parts after the first are released, the count byte is 0, the part is
// destroyed and neither fires nor is drawn alive that frame.
TEST(DeceleratingShooter, DestroyedOrCancelled) {
    struct Case {
        uint32_t bits;
        uint8_t events;
        uint32_t pending1, pending2;
    } const cases[] = {{0x10, 0x00, 0x30, 0}, {0x18, 0x00, 0x30, 0x30}, {0x00, 0x80, 0, 0}, {0x10, 0x80, 0, 0}};
    for (const Case& c : cases) {
        launch({.hp = 0, .count_word = 2});
        enemy_player(0, 0x3000, 0x3800);
        enemy_player(1, 0x3400, 0x3800);
        const uint32_t a = shooter();
        enemy_event_flags(c.events);
        if (c.bits) enemy_hit(a, c.bits, 1);
        recentre();
        vxm_rig_w16(w_frame_count, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_pending(0), c.pending1);
        EXPECT_EQ(enemy_pending(1), c.pending2);
        EXPECT_NE(vxm_rig_r8(a + 1) & 0x80, 0u);
        EXPECT_EQ(vxm_rig_r8(a + 32), 1u);
        EXPECT_EQ(vxm_rig_r8(a + 64), 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 4), 0u);
        // The wreck keeps its speed and direction, and its size: 40, less one by the update
        // unless a cancel skipped the slowing, less one by the explosion's first step on
        // this even frame.
        EXPECT_EQ(vxm_rig_r8(a + 26), c.events ? 39u : 38u);
        EXPECT_EQ(vxm_rig_r8(a + 27), 0u);
        EXPECT_EQ(vxm_rig_r16(a + 10), 0x0101u);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
        EXPECT_TRUE(p.staging_b.empty());
        EXPECT_EQ(enemy_returns(p, PARTS_CLEAR), std::vector<uint32_t>{0x053C64});
        if (c.pending1) { EXPECT_EQ(enemy_returns(p, SCORE), std::vector<uint32_t>{0x020F92}); }
        // The wreck's next frame runs the explosion step.
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 1u);
        for (uint32_t ret : enemy_returns(q, OBJ_MOVE)) EXPECT_NE(ret, 0x020F42u);   // only the wreck's drift
        enemy_event_flags(0);
    }
}

// Frozen: no move, marks kept, no flash; drawn, and the four fire calls on even frames,
// which set A refuses. A frozen wreck is drawn with the pattern's code too.
TEST(DeceleratingShooter, Frozen) {
    launch({});
    const uint32_t a = shooter();
    enemy_hit(a, 0x10, 1);
    enemy_motion_freeze(1);
    vxm_rig_w16(w_frame_count, 2);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r32(a + 6), 0x30002000u);
    EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0x10u);
    EXPECT_EQ(vxm_rig_r8(a + 26), 40u);
    EXPECT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(enemy_calls(p, FIRE).size(), 4u);
    EXPECT_TRUE(enemy_bullets().empty());
    EnemyPass odd = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(odd, FIRE).empty());
    // A wreck: destroyed by a cancel, then frozen.
    launch({});
    enemy_event_flags(0x80);
    enemy_pass(SLOT);
    enemy_event_flags(0);
    ASSERT_NE(vxm_rig_r8(shooter() + 1) & 0x80, 0u);
    enemy_motion_freeze(1);
    vxm_rig_w16(task() + 22, 6);
    EnemyPass w = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(w, EXPLODE_STEP).empty());
    EXPECT_EQ(vxm_rig_r16(shooter() + 4), pattern_code(3));
    EXPECT_EQ(w.staging_b.size(), 1u);
}

// Outside the ground window the task ends, without award or explosion.
TEST(DeceleratingShooter, LeavesTheWindow) {
    launch({.hp = 0});
    enemy_player(0, 0x3000, 0x3800);
    const uint32_t a = shooter();
    vxm_rig_w16(a + 6, 0x6000);
    enemy_hit(a, 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_pending(0), 0u);
    EXPECT_TRUE(p.staging_b.empty());
    EXPECT_TRUE(enemy_calls(p, SCORE).empty());
}

// One live even frame's own cycles: TST.W (xxx).L 16, BNE.W 12, MOVE.B 12, OR.B (xxx).L 16,
// BPL 10, CMPI.B 16, BEQ 8, BTST (xxx).L 20, BNE 8, SUBQ.B 16, JSR 20, CMPI 16, BNE 10,
// CMPI 16, BNE 10, JSR 20, BCC 10, MOVEQ 4, AND.B 8, BNE 8, MOVE.B # 16, BRA 10 (282);
// the pattern LEA 12, MOVE.W 12, MOVE.W d8,d16 22, ADD.W 12, ANDI.W 8, MOVE.W 12 (78);
// the entry MOVEA.L 20, LEA 8, MOVE.W # 12, MOVE.L 3 x 20, MOVE.W 12, CLR.W 12,
// MOVE.L 20 (144); BTST 20, BNE 8, MOVE.B 12, ADD.B 12, ANDI.B 8, MOVE.B 12, MOVE.L # 12,
// MOVE.L 16, MOVEQ 4, MOVEQ 4 (108); 4 x (JSR 20, ADDI.B 8, ANDI.B 8) 144, DBRA 3 x 10 + 14,
// SUBQ.B 16, RTS 16 (220): 832. A full list B takes nothing at the same cycles.
TEST(DeceleratingShooter, LiveFrameCycles) {
    struct Case {
        uint32_t ptr;
        bool written;
    } const cases[] = {{0x40E000, true}, {0x40E000 + 0x1FF0, false}};
    for (const Case& c : cases) {
        launch({});
        vxm_rig_w16(w_frame_count, 2);
        vxm_rig_w32(w_stage_ptr_b, c.ptr);
        vxm_rig_w32(c.ptr, 0x55555555);
        vxm_rig_trace_check_points(0x020EB2, 0x021016);
        EXPECT_EQ(enemy_call_own_cycles(SH_UPDATE, task(), shooter(), {OBJ_MOVE, WINDOW, FIRE}), 832u);
        EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x02100C, 0x02100C, 0x02100C}));
        EXPECT_EQ(vxm_rig_returns_of(OBJ_MOVE), std::vector<uint32_t>{0x020F42});
        EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x020F64});
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), c.ptr + (c.written ? 16 : 0));
        EXPECT_EQ(vxm_rig_r32(c.ptr), c.written ? 0x80003600u : 0x55555555u);
    }
}

// ---- the bonus carriers ---------------------------------------------------------------

namespace {

struct Copy {
    uint32_t init, update, entry, shift;
    uint8_t colour, flash;
    bool scripted;
};
constexpr Copy kCopies[] = {{0x021BBA, 0x021BEA, 0x021BCE, 0x000, 0x24, 0x36, false},
                            {0x021C74, 0x021CA4, 0x021C88, 0x0BA, 0x2A, 0x38, false},
                            {0x021D2E, 0x021D5E, 0x021D42, 0x174, 0x24, 0x36, false},
                            {0x021DE8, 0x021E18, 0x021DFC, 0x22E, 0x28, 0x3A, true}};

// Copy c on path 2 of stage 0 at (0x3000, 0x2A00): y 0x2000 after the path start. Its
// script drives at speed 3 in direction 0 for ever.
EnemyPass carrier(const Copy& c, uint16_t hp = 2) {
    enemy_begin();
    explosions();
    for (uint32_t i = 0; i < 36; ++i) vxm_rig_w16(w_remains_pool + 32 * i, 0);
    vxm_test_rom_poke32(c.entry, 0xA1002400);
    vxm_test_rom_poke16(c.entry + 4, (uint16_t)(0x0700 + c.shift));
    vxm_test_rom_poke16(c.entry + 6, 0x0202);
    vxm_test_rom_poke32(c.entry + 8, 0xFC00FC00);
    vxm_test_rom_poke32(c.entry + 12, 0xFC000400);
    vxm_test_rom_poke32(c.entry + 16, 0xFC000400);
    vxm_test_rom_poke32(c.entry + 20, (uint32_t)hp << 16);
    vxm_test_rom_poke32(c.entry + 24, 0x25);
    enemy_kind(0xE4, 0, c.init, c.update);
    enemy_stage_path(0, 2, 0x30002A00, {0xC3, 0x00, 0x00});
    enemy_task({SLOT, 0xE4, 0x01, 2});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The init: part 0 from the copy's entry (its code), at the path's start with y moved
// by -0xA00; the part setup's call returns into the init.
TEST(BonusCarriers, Init) {
    for (const Copy& c : kCopies) {
        EnemyPass p = carrier(c);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x0700 + c.shift);
        EXPECT_EQ(vxm_rig_r32(part() + 6), 0x30002000u);
        EXPECT_EQ(vxm_rig_r16(part() + 24), 2u);
        EXPECT_EQ(vxm_rig_r8(task() + 63), 1u);
        EXPECT_EQ(enemy_returns(p, PART_INIT), std::vector<uint32_t>{0x021BC8 + c.shift});
        EXPECT_TRUE(p.staging_a.empty());
    }
}

// The init's own cycles: LEA (xxx).L 12, MOVEQ 4, JSR 20, JMP 12: 48.
TEST(BonusCarriers, InitCycles) {
    for (const Copy& c : kCopies) {
        carrier(c);
        EXPECT_EQ(enemy_call_own_cycles(c.init, task(), part(), {PART_INIT, PATH_START}), 48u);
    }
}

// Hit frames toggle the colour with the copy's flash value (0x12 after the copy's colour),
// each with the per-hit award; the first frame without a hit sets the copy's colour.
TEST(BonusCarriers, HitsFlash) {
    for (const Copy& c : kCopies) {
        carrier(c, 10);
        const uint32_t a = part();
        const uint32_t bits[] = {0x00, 0x10, 0x08, 0x00, 0x10};
        const uint8_t after[] = {c.colour, 0x12, c.colour, c.colour, 0x12};
        for (int f = 0; f < 5; ++f) {
            enemy_hit(a, bits[f], bits[f] ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_EQ(vxm_rig_r8(a + 2), after[f]) << c.init << " frame " << f;
            EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
            EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), bits[f] ? 1u : 0u);
            EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
            ASSERT_EQ(p.staging_a.size(), 1u);
            EXPECT_EQ(p.staging_a[0].w[1] >> 8, after[f]);
        }
    }
}

// The destroying frame: the hit award, the chain award 0x12 with the hit's marks (0x13 in
// all on a fresh tally), five type-0 fragments, bonus item 8 in the pool's first cell, a
// remains cell of type 0x80, byte +1 0xC3, byte +19 4, and no live sprite.
TEST(BonusCarriers, Destroyed) {
    for (const Copy& c : kCopies) {
        carrier(c, 0);
        enemy_player(0, 0x3000, 0x3800);
        const uint32_t a = part();
        enemy_hit(a, 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        std::vector<uint32_t> order;
        for (const VxmRigCall& call : p.calls)
            if (call.address == KILL_AWARD || call.address == KILL_CHAIN || call.address == FRAGMENTS ||
                call.address == BONUS || call.address == REMAINS || call.address == EXPLODE_BEGIN)
                order.push_back(call.address);
        EXPECT_EQ(order, (std::vector<uint32_t>{KILL_AWARD, KILL_CHAIN, FRAGMENTS, BONUS, REMAINS, EXPLODE_BEGIN}));
        const VxmRigCall chain = enemy_calls(p, KILL_CHAIN).at(0);
        EXPECT_EQ(chain.d[0], 0x12u);
        EXPECT_EQ(chain.d[1] & 0xFF, 0x10u);
        EXPECT_EQ(enemy_calls(p, FRAGMENTS).at(0).d[0], 0x00040000u);
        EXPECT_EQ(enemy_calls(p, BONUS).at(0).d[0], 8u);
        EXPECT_EQ(enemy_calls(p, REMAINS).at(0).d[0] & 0xFFFF, 0x0080u);
        EXPECT_EQ(enemy_pending(0), 0x13u);
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 5u);
        const std::vector<EnemyCell> items = enemy_cells(w_bonus_pool, 150);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].address, 0x10AB36u);
        EXPECT_EQ(items[0].status, 0x8008u);
        const std::vector<EnemyCell> remains = enemy_cells(w_remains_pool, 36);
        ASSERT_EQ(remains.size(), 1u);
        EXPECT_EQ(remains[0].status, 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 1), 0xC3u);
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u);
        EXPECT_TRUE(enemy_calls(p, STAGING_A).empty());
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x021C36 + c.shift});
        EXPECT_EQ(enemy_returns(p, REMAINS), std::vector<uint32_t>{0x021C54 + c.shift});
        // Exploding: neither window- nor hit-tested, even out of the window and hit.
        vxm_rig_w16(a + 6, 0x6000);
        enemy_hit(a, 0x10, 1);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(q.status, 0x8000u | SLOT);
        EXPECT_TRUE(enemy_calls(q, WINDOW).empty());
        EXPECT_TRUE(enemy_calls(q, KILL_AWARD).empty());
        EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 1u);
    }
}

// Frozen: copy 4's script stands (no scroll either), copies 1-3 follow the layer-1 x
// scroll (0x0165 in whole pixels: 0x0140). Live, copy 4 drives on its script.
TEST(BonusCarriers, FrozenAndMoving) {
    for (const Copy& c : kCopies) {
        carrier(c);
        vxm_rig_w16(w_scroll_frac + 4, 0x0165);
        enemy_motion_freeze(1);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(part() + 6), c.scripted ? 0x30002000u : 0x2EC02000u) << c.init;
        enemy_motion_freeze(0);
        vxm_rig_w16(w_scroll_frac + 4, 0);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, c.scripted ? SCRIPT_RUN : SCREEN_X).size(), 1u);
        EXPECT_TRUE(enemy_calls(p, c.scripted ? SCREEN_X : SCRIPT_RUN).empty());
    }
}

// Outside the ground window: the task ends, no award, nothing drawn.
TEST(BonusCarriers, LeavesTheWindow) {
    for (const Copy& c : kCopies) {
        carrier(c, 0);
        enemy_player(0, 0x3000, 0x3800);
        vxm_rig_w16(part() + 6, 0x6000);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(enemy_pending(0), 0u);
        EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
        EXPECT_TRUE(p.staging_a.empty());
    }
}

// One live, unhit frame's own cycles: MOVE.B 12, BPL 10, JSR 20, JSR 20, BCC 10, MOVEQ 4,
// AND.B 8, BNE 8, MOVE.B # 16, BRA 10, JMP 12: 130.
TEST(BonusCarriers, LiveFrameCycles) {
    for (const Copy& c : kCopies) {
        carrier(c);
        const uint32_t motion = c.scripted ? SCRIPT_RUN : SCREEN_X;
        EXPECT_EQ(enemy_call_own_cycles(c.update, task(), part(), {motion, WINDOW, STAGING_A}), 130u);
        EXPECT_EQ(vxm_rig_returns_of(motion), std::vector<uint32_t>{0x021BFC + c.shift});
        EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{0x021C02 + c.shift});
    }
}

// The ten entries run through the dispatcher as translated routines.
TEST(BonusCarriers, EntriesAreTranslated) {
    for (uint32_t e : {SH_INIT, SH_UPDATE}) EXPECT_TRUE(enemy_translated(e));
    for (const Copy& c : kCopies) {
        EXPECT_TRUE(enemy_translated(c.init));
        EXPECT_TRUE(enemy_translated(c.update));
    }
}
