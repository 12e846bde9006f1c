// The large ground structure: its five sprites, the flash of its own sprite only, the kill
// with its bonus item, bursts and eighteen object-table pieces from x - 0x400, and the
// 32-frame wreck.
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

constexpr uint32_t INIT = 0x01D7CC, UPDATE = 0x01D7EC, TEMPLATE = 0x01D9B8, DEBRIS = 0x01D912;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C, PART_BURST = 0x02E44E;
constexpr uint32_t OBJTAB_SPAWN = 0x03622A, BLOCK93 = 0x0166B0, SCREEN_X = 0x05966E;
constexpr uint32_t ADD_REGS = 0x05A7DC, ADD_OBJ = 0x05A7B0;
constexpr uint32_t KIND = 0x42;
constexpr int SLOT = 10;

// Debris entry i: word 0x0100 + i (added to 0x8010), word 0x0040 + i, long 0x4400A000 + i.
void debris_table() {
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_rom_poke16(DEBRIS + 8 * i, 0x0100 + i);
        vxm_test_rom_poke16(DEBRIS + 8 * i + 2, 0x0040 + i);
        vxm_test_rom_poke32(DEBRIS + 8 * i + 4, 0x4400A000 + i);
    }
}

// One long entry: colour 0x29, attribute low byte 0, code 0x0B0B, size 0x0303, display
// offsets (0x0100, 0x0200), hp `hp`; the part at (0x3000, 0x1600) by stage 0's path 1.
EnemyPass start(uint16_t hp = 0x0800, uint16_t x = 0x3000) {
    enemy_begin();
    enemy_template(TEMPLATE, {{0xC0002900, 0x0B0B, 0x0303, 0x01000200, 0xFC000400, 0xFC000400, (uint32_t)hp << 16}},
                   {});
    debris_table();
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_fake_objtab_type_claiming(0x93);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | 0x2000, {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The init: wreck countdown 32, the long +32 = 0x000147F0, nothing drawn. Own cycles:
// LEA (PC) 8, JSR 20, MOVE.W #,d16 16, MOVE.L #,d16 24, JMP 12: 80.
TEST(GroundStructure, Init) {
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 32u);
    EXPECT_EQ(vxm_rig_r32(enemy_record(SLOT) + 32), 0x000147F0u);
    EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01D7D6});
    EXPECT_EQ(enemy_call_own_cycles(INIT, enemy_record(SLOT), part(), {PART_SETUP, PATH_START}), 80u);
}

// Five sprites a frame in this order; only the fourth, the part's own, takes the display
// offsets and the flash. x and y sums are 16-bit, shifted logically to pixels.
TEST(GroundStructure, FiveSprites) {
    struct Case {
        uint16_t x;
        uint32_t bits;
        uint8_t colour;   // of the part's own sprite
    } const cases[] = {{0x3000, 0, 0x29}, {0x3000, 0x10, 0x12}, {0x0A00, 0, 0x29}};
    for (const Case& c : cases) {
        start(0x0800, c.x);
        enemy_hit(part(), c.bits, c.bits ? 1 : 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 5u);
        const uint16_t x = c.x, y = 0x1600;
        const uint16_t want[5][5] = {
            {0x2920, 0x6E23, (uint16_t)((uint16_t)(x - 0x0E00) >> 6), (uint16_t)((y - 0x0E00) >> 6), 0x0602},
            {0x2920, 0x6E2F, (uint16_t)((uint16_t)(x - 0x0E00) >> 6), (uint16_t)((y + 0x0600) >> 6), 0x0602},
            {0x2920, 0x6E3B, (uint16_t)((uint16_t)(x + 0x0600) >> 6), (uint16_t)((y - 0x0600) >> 6), 0x0203},
            {(uint16_t)(c.colour << 8), 0x0B0B, (uint16_t)((x + 0x0100) >> 6), (uint16_t)((y + 0x0200) >> 6), 0x0303},
            {0x3020, 0x6E1D, (uint16_t)((uint16_t)(x - 0x0A00) >> 6), (uint16_t)((y - 0x0400) >> 6), 0x0302},
        };
        for (int s = 0; s < 5; ++s)
            for (int w = 0; w < 5; ++w) EXPECT_EQ(p.sprites[s].w[w], want[s][w]) << c.x << " sprite " << s << " word " << w;
        // The fifth continues into the adder: its return is the update's own.
        const std::vector<uint32_t> regs = enemy_returns(p, ADD_REGS);
        ASSERT_EQ(regs.size(), 4u);
        EXPECT_EQ(std::vector<uint32_t>(regs.begin(), regs.begin() + 3), (std::vector<uint32_t>{0x01D942, 0x01D954, 0x01D972}));
        EXPECT_EQ(enemy_returns(p, ADD_OBJ), std::vector<uint32_t>{0x01D978});
        const std::vector<VxmRigCall> update = enemy_calls(p, UPDATE);
        ASSERT_EQ(update.size(), 1u);
        EXPECT_EQ(regs[3], update[0].ret);
    }
}

// The kill: the chain award 0x220; from x - 0x400 the bonus item (only at a count of
// exactly 6 with record 0 of the cancel objects inactive), two bursts with A2 = the part
// and D6.w = a 128-table value, six pieces from the debris table's entries 5 down to 0
// and twelve more; x restored, the wreck mark, colour 0x29 and five sprites drawn.
TEST(GroundStructure, KillEffects) {
    struct Case {
        uint16_t count, cancel;
        bool item;
    } const cases[] = {{6, 0, true}, {5, 0, false}, {7, 0, false}, {6, 0x8001, false}, {0x0106, 0, false}};
    for (const Case& c : cases) {
        start(0x0001);
        vxm_rig_w16(w_target_kill_count, c.count);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        // The draws from index 0: the first burst's size at 1; each burst draws one more
        // number in each of its eleven passes (2-12, 14-24: the rig's steering table
        // skips no pass); the second size at 13; then per piece a 64-table byte (25, 27,
        // ...) and a byte of the second table (26, 28, ...).
        vxm_rig_w16(w_random_index, 0);
        for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, (uint8_t)(0x70 + i));
        for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_B + i, (uint8_t)(0x90 + i));
        enemy_watch(PART_BURST, part() + 6, 1);
        const uint32_t a = part();
        enemy_hit(a, 0x10, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x220u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(chain[0].ret, 0x01D84Cu);
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), c.item ? 1u : 0u) << c.count << " " << c.cancel;
        if (c.item) {
            EXPECT_EQ(items[0].status, 0x800Au);
            EXPECT_EQ(items[0].x, 0x2C00u);
            EXPECT_EQ(items[0].y, 0x1600u);
            EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{0x01D870});
        }
        const std::vector<VxmRigCall> bursts = enemy_calls(p, PART_BURST);
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_EQ(bursts[0].a[2], a);
        EXPECT_EQ(bursts[1].a[2], a);
        EXPECT_EQ(bursts[0].d[6] & 0xFFFF, enemy_random_tab128(1));
        EXPECT_EQ(bursts[1].d[6] & 0xFFFF, enemy_random_tab128(13));
        EXPECT_EQ(p.watched, (std::vector<uint16_t>{0x2C00, 0x2C00}));
        EXPECT_EQ(bursts[0].ret, 0x01D880u);
        EXPECT_EQ(bursts[1].ret, 0x01D88Eu);
        EXPECT_EQ(enemy_returns(p, BLOCK93), std::vector<uint32_t>{0x01D892});
        std::vector<uint32_t> spawns(6, 0x01D8C2);
        spawns.insert(spawns.end(), 12, 0x01D90E);
        EXPECT_EQ(enemy_returns(p, OBJTAB_SPAWN), spawns);
        const std::vector<EnemyObjtabRecord> r = enemy_objtab_records();
        ASSERT_EQ(r.size(), 18u);
        for (uint32_t i = 0; i < 18; ++i) {
            EXPECT_EQ(r[i].position, 0x2C001600u) << i;
            EXPECT_EQ(r[i].type, 0x00930001u) << i;
            EXPECT_EQ(vxm_rig_r8(r[i].address + 58), 0x30u) << i;
            if (i < 6) {
                const uint32_t entry = 5 - i;
                EXPECT_EQ(r[i].w42, 0x8110u + entry) << i;
                EXPECT_EQ(r[i].w44, 0x0040u + entry) << i;
                EXPECT_EQ(r[i].l20, 0x4400A000u + entry) << i;
            } else {
                const uint32_t k = i - 6;
                EXPECT_EQ(r[i].l20, 0u) << i;
                EXPECT_EQ(r[i].w42, 0x801Du) << i;
                EXPECT_EQ(r[i].w44, 8u + 2 * k) << i;
                // 0x20 + 2 x (0x70 + 25 + 2k), 8-bit; then the byte 0x90 + 26 + 2k.
                EXPECT_EQ(r[i].b26, (uint8_t)(0x32 + 4 * k)) << i;
                EXPECT_EQ(r[i].b27, (uint8_t)(0xAA + 2 * k)) << i;
            }
        }
        EXPECT_EQ(enemy_check_points_in(p, 0x01D7CC, 0x01D9D6).size(), 5u + 11u);
        EXPECT_EQ(vxm_rig_r16(a + 6), 0x3000u);
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x29u);
        ASSERT_EQ(p.sprites.size(), 5u);
        EXPECT_EQ(p.sprites[3].w[0], 0x2900u);
        EXPECT_EQ(p.sprites[0].w[2], (0x3000u - 0x0E00) >> 6);
    }
}

// The loops' check points in order: the debris loop's DBRA five times, the twelve
// pieces' eleven times. A full object table still asks for all eighteen spawns.
TEST(GroundStructure, LoopsAndFullObjectTable) {
    start(0x0001);
    for (uint32_t i = 0; i < 60; ++i) vxm_rig_w16(w_object_table + 64 * i, 0x8001);
    enemy_hit(part(), 0x08, 2);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    std::vector<uint32_t> want(5, 0x01D8C2);
    want.insert(want.end(), 11, 0x01D90E);
    EXPECT_EQ(enemy_check_points_in(p, 0x01D7CC, 0x01D9D6), want);
    EXPECT_EQ(enemy_returns(p, OBJTAB_SPAWN).size(), 18u);
    EXPECT_TRUE(enemy_started().empty());
    EXPECT_EQ(vxm_rig_r16(part() + 6), 0x3000u);
    EXPECT_EQ(p.sprites.size(), 5u);
}

// The wreck: drawn in the kill frame and 31 more; the 32nd frame after the kill ends the
// task undrawn.
TEST(GroundStructure, WreckCountdown) {
    start(0x0001);
    enemy_hit(part(), 0x10, 2);
    ASSERT_EQ(enemy_pass(SLOT).sprites.size(), 5u);
    for (int f = 1; f < 32; ++f) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.status, 0x8000u | SLOT) << f;
        ASSERT_EQ(q.sprites.size(), 5u) << f;
    }
    EnemyPass e = enemy_pass(SLOT);
    EXPECT_EQ(e.status, 0u);
    EXPECT_TRUE(e.sprites.empty());
}

// A live, unhit frame's own cycles: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8, CMPI 8,
// BCS 10, MOVEQ 4, AND.B 8, BNE 8, MOVE.B # 16, BRA 10; the first sprite's MOVE.W #
// three times 8, MOVE.W d16 twice 12, SUBI.W twice 8, JSR 20 (84); the second MOVE.W #
// 8, MOVE.W d16 12, ADDI.W 8, JSR 20 (48); the third 8, 12, 8, 12, 8, 8, JSR 20 (76);
// JSR 20; the fifth 8, 8, 12, 8, 12, 8, 8, JMP 12 (76): 430.
TEST(GroundStructure, LiveFrameCycles) {
    start();
    EXPECT_EQ(enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(), {SCREEN_X, ADD_REGS, ADD_OBJ}), 430u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01D804});
}
