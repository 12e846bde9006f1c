// The random-spread ground gun: its fire interval, the fire rhythm of the 64-frame
// halves, the spread shot, the flash, the window margin, and the kill that explodes it
// and throws nine object-table pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x01D4F8, UPDATE = 0x01D51E, TEMPLATE = 0x01D614;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, EXPLODE_BEGIN = 0x053BCC, EXPLODE_STEP = 0x053D28;
constexpr uint32_t SCREEN_X = 0x05966E, WINDOW = 0x05A2AC, RANDOM_A = 0x057C84, FIRE = 0x050DDC;
constexpr uint32_t OBJTAB_SPAWN = 0x03622A, BLOCK93 = 0x0166B0;
constexpr uint32_t KIND = 0x40;
constexpr int SLOT = 12;

// One long entry: colour 0x29, code 0x0C6C, hp `hp`, countdown `countdown` and interval
// `interval` in the long +28.
void gun_template(uint16_t hp, uint8_t countdown, uint8_t interval) {
    enemy_template(TEMPLATE, {{0xC0002900, 0x0C6C, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16,
                               (uint32_t)countdown << 24 | (uint32_t)interval << 16}},
                   {});
}

// A gun on stage 0's path 1 at (x, y) (the part's y is y - 0xA00), through its init.
EnemyPass start(uint16_t hp = 0x0400, uint8_t countdown = 5, uint8_t interval = 10, uint16_t level = 0,
                uint16_t x = 0x3000, uint16_t y = 0x2000) {
    enemy_begin();
    enemy_bullet_descriptors();
    gun_template(hp, countdown, interval);
    enemy_difficulty(0, level, 0);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | y, {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

// Explosion kind 0: no sound, a script showing the code 0x0A0A first.
void explosion_script() {
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0x8000);
    const uint16_t script[] = {0, 0x0A0A, 2, 0x0A0B};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
}

// Every random byte of the first table `value`.
void random_a_all(uint8_t value) {
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, value);
}

}  // namespace

// The interval: max(+29 - level's low byte, 0) + 3, 8-bit; the level's high byte is not
// read. The init draws nothing and ends in the path start.
TEST(RandomSpreadGun, FireInterval) {
    struct Case {
        uint8_t interval;
        uint16_t level;
        uint8_t want;
    } const cases[] = {{10, 4, 9},     {10, 10, 3},   {10, 12, 3},   {0xFD, 0, 0},    {0xFE, 0, 1},
                       {10, 0x0104, 9}, {0, 0, 3},     {0, 1, 3},     {0xFC, 0, 0xFF}, {0x80, 0x7F, 4}};
    for (const Case& c : cases) {
        EnemyPass p = start(0x0400, 5, c.interval, c.level);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.want) << (int)c.interval << " " << c.level;
        EXPECT_EQ(vxm_rig_r8(part() + 28), 5u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01D502});
    }
}

// The init's own cycles: LEA (PC) 8, JSR 20, MOVE.W abs.L,D0 16, SUB.B D0,d16 16, then
// BCC taken 10, or not taken 8 with CLR.B d16 16; ADDQ.B d16 16, JMP 12: 98 or 112.
TEST(RandomSpreadGun, InitCycles) {
    struct Case {
        uint16_t level;
        uint64_t cycles;
    } const cases[] = {{4, 98}, {12, 112}};
    for (const Case& c : cases) {
        start(0x0400, 5, 10, c.level);
        vxm_rig_w8(part() + 29, 10);
        const uint64_t own = enemy_call_own_cycles(INIT, enemy_record(SLOT), part(), {PART_SETUP, PATH_START});
        EXPECT_EQ(own, c.cycles) << c.level;
        EXPECT_EQ(vxm_rig_returns_of(PART_SETUP), std::vector<uint32_t>{0x01D502});
    }
}

// The fire rhythm: frames with bit 6 of the frame count set hold the countdown; in the
// others it counts down and, when it borrows, reloads from the interval and fires when
// the part is inside the window (a chance outside is lost).
TEST(RandomSpreadGun, FireRhythm) {
    struct Case {
        uint16_t frame;
        uint8_t countdown;
        uint16_t x;            // the part's x on the frame (0x1000: left of the window)
        uint8_t after;
        bool fires;
    } const cases[] = {
        {0x0040, 0, 0x3000, 0, false},   {0x007F, 3, 0x3000, 3, false}, {0x00C0, 0, 0x3000, 0, false},
        {0x0000, 3, 0x3000, 2, false},   {0x003F, 1, 0x3000, 0, false}, {0x0000, 0, 0x3000, 9, true},
        {0x0080, 0, 0x3000, 9, true},    {0x0100, 0, 0x3000, 9, true},  {0x0000, 0, 0x1000, 9, false},
        {0x0000, 0xFF, 0x3000, 0xFE, false},
    };
    for (const Case& c : cases) {
        start(0x0400, 5, 10, 4);   // interval 9
        const uint32_t a = part();
        vxm_rig_w8(a + 28, c.countdown);
        vxm_rig_w16(a + 6, c.x);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 28), c.after) << c.frame << " " << (int)c.countdown;
        EXPECT_EQ(enemy_calls(p, FIRE).size(), c.fires ? 1u : 0u) << c.frame << " " << (int)c.countdown;
        EXPECT_EQ(enemy_bullets().size(), c.fires ? 1u : 0u);
        EXPECT_EQ(p.sprites.size(), 1u);
    }
}

// The shot: D1 = 32 + (the random byte ASR 1), 8-bit in a register whose upper bytes
// are 0; D0 = 0x11; D2 = the position long less 0x02800000 (x - 0x280); D3 = 0. One
// bullet of type 17 in that direction.
TEST(RandomSpreadGun, SpreadShot) {
    struct Case {
        uint8_t random;
        uint32_t dir;
    } const cases[] = {{0x00, 0x20}, {0x7F, 0x5F}, {0x80, 0xE0}, {0xFF, 0x1F}, {0x41, 0x40}, {0xBF, 0xFF}};
    for (const Case& c : cases) {
        start();
        const uint32_t a = part();
        random_a_all(c.random);
        vxm_rig_w8(a + 28, 0);
        vxm_rig_w16(w_frame_count, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        ASSERT_EQ(fire.size(), 1u);
        EXPECT_EQ(fire[0].d[1], c.dir) << (int)c.random;
        EXPECT_EQ(fire[0].d[0], 0x11u);
        EXPECT_EQ(fire[0].d[2], 0x2D801600u);   // (0x3000, 0x1600)
        EXPECT_EQ(fire[0].d[3], 0u);
        EXPECT_EQ(fire[0].ret, 0x01D60Eu);
        EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01D5ECu});
        EXPECT_EQ(enemy_returns(p, RANDOM_A), std::vector<uint32_t>{0x01D5F6u});
        const std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].type, 17u);
        EXPECT_EQ(b[0].dir, c.dir);
        EXPECT_EQ(b[0].speed_offset, 0);
    }
}

// Colours: 0x29 without hits, the old colour XOR 0x3B on a hit frame; a hit that leaves
// hp at 0 or above still runs the fire step in that frame; the hit bits are taken.
TEST(RandomSpreadGun, FlashAndFireOnHitFrames) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint16_t hp;          // before the hit of 1
        uint8_t colour;
    } const cases[] = {{0x29, 0x10, 0x0400, 0x12}, {0x12, 0x08, 0x0001, 0x29}, {0x12, 0x00, 0x0400, 0x29},
                       {0x29, 0x04, 0x0001, 0x12}};
    for (const Case& c : cases) {
        start();
        const uint32_t a = part();
        vxm_rig_w8(a + 2, c.old_colour);
        vxm_rig_w16(a + 24, c.hp);
        enemy_hit(a, c.bits, 1);
        vxm_rig_w8(a + 28, 0);
        vxm_rig_w16(w_frame_count, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, FIRE).size(), 1u);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, c.colour);
    }
}

// A destroyed part goes on in the explosion step alone (the window margin of the three
// ground types is tested in test_s28_ground_window.cpp).
TEST(RandomSpreadGun, ExplosionStep) {
    start();
    explosion_script();
    vxm_rig_w8(part() + 1, 0x80);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, EXPLODE_STEP).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, SCREEN_X).empty());
    EXPECT_TRUE(enemy_calls(p, FIRE).empty());
}

// One live, unhit frame's own cycles, the countdown held (bit 6 set): MOVE.B 12, BPL 10,
// JSR 20, MOVE.W 12, ADDI 8, CMPI 8, BCS 10, MOVEQ 4, AND.B 8, BNE 8, MOVE.B # 16,
// BRA 10, BTST #,abs.L 20, BNE 10; the sprite MOVEA 16, MOVEA 20, MOVE.L 24, twice
// (12 + 12 + 18 + 8), MOVE.W 16, ADDQ 8, MOVE.L 20; RTS 16: 376. A counting frame
// without a borrow: BNE 8, SUBQ.B d16 16, BCC 10 in place of BNE 10: 400.
TEST(RandomSpreadGun, LiveFrameCycles) {
    struct Case {
        uint16_t frame;
        uint64_t cycles;
    } const cases[] = {{0x0040, 376}, {0x0000, 400}};
    for (const Case& c : cases) {
        start();
        vxm_rig_w16(w_frame_count, c.frame);
        const uint64_t own = enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(), {SCREEN_X});
        EXPECT_EQ(own, c.cycles) << c.frame;
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01D530});
    }
}

// The kill: the hit award, the chain award 0x41 with the same bits, +19 = 4, the explosion
// begun before the nine spawns, which the explosion's first step draws; three fans of
// three pieces with +26 = 14, 23, 32, +44 = 2, 1, 0, +42 = 0x8019 and +27 = the fan's
// byte of the second table plus a byte of the first 64-table.
// A type-0x93 init that leaves D1 changed changes nothing: D1 is kept around each spawn.
TEST(RandomSpreadGun, KillThrowsNinePieces) {
    for (bool clobbers : {false, true}) {
        SCOPED_TRACE(clobbers ? "an init that changes D1" : "an init that keeps D1");
        start(0x0001);
        explosion_script();
        if (clobbers) enemy_fake_objtab_type_claiming_d1(0x93);
        else enemy_fake_objtab_type_claiming(0x93);
        // The draws from index 0: the fans' bytes at 1, 5 and 9, the pieces' at 2-4, 6-8, 10-12.
        vxm_rig_w16(w_random_index, 0);
        const uint8_t fan[3] = {0x40, 0x80, 0xF8};
        const uint8_t piece[9] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0A, 0x0B, 0x0C};
        for (uint32_t f = 0; f < 3; ++f) {
            vxm_test_rom_poke8(RANDOM_BYTES_B + 1 + 4 * f, fan[f]);
            for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke8(RANDOM_TAB64A + 2 + 4 * f + i, piece[3 * f + i]);
        }
        const uint32_t a = part();
        enemy_hit(a, 0x10, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        int order = 0, award_at = -1, chain_at = -1, begin_at = -1, first_spawn = -1;
        for (const VxmRigCall& call : p.calls) {
            if (call.address == KILL_AWARD) award_at = order;
            if (call.address == KILL_CHAIN) {
                chain_at = order;
                EXPECT_EQ(call.d[0], 0x41u);
                EXPECT_EQ(call.d[1] & 0xFF, 0x10u);
            }
            if (call.address == EXPLODE_BEGIN) begin_at = order;
            if (call.address == OBJTAB_SPAWN && first_spawn < 0) first_spawn = order;
            ++order;
        }
        EXPECT_LT(award_at, chain_at);
        EXPECT_LT(chain_at, begin_at);
        EXPECT_LT(begin_at, first_spawn);
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u);
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01D570});
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>{0x01D57C});
        EXPECT_EQ(enemy_returns(p, BLOCK93), std::vector<uint32_t>{0x01D580});
        EXPECT_EQ(enemy_returns(p, OBJTAB_SPAWN), std::vector<uint32_t>(9, 0x01D5C4));
        const uint8_t dirs[9] = {0x41, 0x42, 0x43, 0x84, 0x85, 0x86, 0x02, 0x03, 0x04};
        const std::vector<EnemyObjtabRecord> r = enemy_objtab_records();
        ASSERT_EQ(r.size(), 9u);
        for (uint32_t i = 0; i < 9; ++i) {
            EXPECT_EQ(r[i].b26, 14u + 9 * (i % 3)) << i;
            EXPECT_EQ(r[i].w44, 2u - i % 3) << i;
            EXPECT_EQ(r[i].w42, 0x8019u) << i;
            EXPECT_EQ(r[i].b27, dirs[i]) << i;
            EXPECT_EQ(r[i].type, 0x00930001u) << i;
            EXPECT_EQ(r[i].position, 0x30001600u) << i;
        }
        // The loops' DBRAs: the pieces' twice a fan, the fans' twice.
        const uint32_t P = 0x01D5C6, F = 0x01D5CA;
        EXPECT_EQ(enemy_check_points_in(p, 0x01D4F8, 0x01D700), (std::vector<uint32_t>{P, P, F, P, P, F, P, P}));
        // No sprite output of the gun's own: the explosion's first step draws the part.
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x0A0Au);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
    }
}

// A full object table: the nine spawns are all asked for and each writes nothing.
TEST(RandomSpreadGun, FullObjectTableStillTriesAllNine) {
    start(0x0001);
    explosion_script();
    enemy_fake_objtab_type_claiming(0x93);
    for (uint32_t i = 0; i < 60; ++i) vxm_rig_w16(w_object_table + 64 * i, 0x8001);
    enemy_hit(part(), 0x08, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, OBJTAB_SPAWN), std::vector<uint32_t>(9, 0x01D5C4));
    EXPECT_TRUE(enemy_started().empty());
    for (const EnemyObjtabRecord& r : enemy_objtab_records()) EXPECT_EQ(r.status, 0x8001u);
}

// The six entries of the three ground types are translated routines the dispatcher
// finds (the other tests enter each of them by address, through vxm_dispatch).
TEST(RandomSpreadGun, SixEntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE, 0x01D7CCu, 0x01D7ECu, 0x01D9D6u, 0x01DA10u}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
    start();
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(vxm_rig_entry_calls(INIT), 1);
}
