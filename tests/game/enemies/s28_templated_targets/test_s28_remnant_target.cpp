// The stationary target with a remnant: its look by kind, colours, window, the remnant
// cell with its descriptor by kind, and the explosion at the moved place.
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

constexpr uint32_t INIT = 0x01CA00, UPDATE = 0x01CA34;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t EXPLODE_BEGIN = 0x053BCC, SCREEN_X = 0x05966E, REMNANT_SPAWN = 0x04DCDA;
constexpr int SLOT = 12;

// Template: colour 0x27, code 0x0FAF, box top/bottom 0x0300/0x0400, remnant offset
// 0x00000900. The descriptors: kind 63's picture 0x0633, the other 0x0644.
void tables() {
    enemy_template(0x01CAD6, {{0xC0002700, 0x0FAF, 0x0101, 0, 0xFC000400, 0x03000400, 0x01000000, 0x09000000}}, {});
    const uint16_t d63[5] = {0x3163, 0x0633, 0x0202, 0x0040, 0x0040};
    const uint16_t other[5] = {0x3264, 0x0644, 0x0303, 0x0080, 0x0080};
    for (uint32_t i = 0; i < 5; ++i) {
        vxm_test_rom_poke16(0x01CAC2 + 2 * i, d63[i]);
        vxm_test_rom_poke16(0x01CACC + 2 * i, other[i]);
    }
    // Explosion kind 0: no sound, a script showing 0x0A0A first.
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0x8000);
    const uint16_t script[] = {0, 0x0A0A, 2, 0x0A0B};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
}

EnemyPass start(uint32_t kind, uint16_t x = 0x3000, uint16_t y = 0x2000) {
    enemy_begin();
    tables();
    enemy_kind(kind, 0, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// Kind 64 keeps the template's code, box and offset; every other kind takes 0x63C8,
// 0x500/0x900 and 0x01FFFE00. The init draws nothing.
TEST(RemnantTarget, LookByKind) {
    struct Case {
        uint32_t kind;
        uint16_t code, top, bottom;
        uint32_t offset;
    } const cases[] = {{64, 0x0FAF, 0x0300, 0x0400, 0x00000900},
                       {63, 0x63C8, 0x0500, 0x0900, 0x01FFFE00},
                       {65, 0x63C8, 0x0500, 0x0900, 0x01FFFE00}};
    for (const Case& c : cases) {
        EnemyPass p = start(c.kind);
        ASSERT_EQ(p.stop, 0);
        const uint32_t a = part();
        EXPECT_EQ(vxm_rig_r16(a + 4), c.code) << c.kind;
        EXPECT_EQ(vxm_rig_r16(a + 20), c.top) << c.kind;
        EXPECT_EQ(vxm_rig_r16(a + 22), c.bottom) << c.kind;
        EXPECT_EQ(vxm_rig_r32(a + 26), c.offset) << c.kind;
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01CA0A});
    }
}

// Colour 0x27 without hits, XOR 0x35 on a hit frame; the hit bits are taken.
TEST(RemnantTarget, Colours) {
    struct Case {
        uint8_t old_colour, bits, colour;
    } const cases[] = {{0x27, 0x10, 0x12}, {0x12, 0x08, 0x27}, {0x12, 0x00, 0x27}};
    for (const Case& c : cases) {
        start(65);
        vxm_rig_w8(part() + 2, c.old_colour);
        enemy_hit(part(), c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, c.colour);
    }
}

// The window: x + 0xC00 (16-bit) at 0xF800 or more ends the task.
TEST(RemnantTarget, Window) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEBFF, false}, {0xF400, false}, {0xEC00, true}, {0xF3FF, true}};
    for (const Case& c : cases) {
        start(65);
        vxm_rig_w16(part() + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << c.x;
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u) << c.x;
    }
}

// The kill: the chain award 0x45; a remnant cell (type 7) at x - 0x200 and the part's
// y with kind 63's descriptor or the other; +18 = 4 (its low byte left as the scroll index); the explosion begins at the place
// plus the remnant offset as one long: y 0x0300 gives (x + 0x200, 0x0100), y 0x0100
// (x + 0x1FF, 0xFF00).
TEST(RemnantTarget, KillLeavesARemnantAndExplodes) {
    struct Case {
        uint32_t kind;
        uint16_t y;
        uint16_t code;     // the remnant's picture
        uint16_t ex, ey;   // where the explosion starts
    } const cases[] = {
        {63, 0x0300, 0x0633, 0x3200, 0x0100},
        {65, 0x0300, 0x0644, 0x3200, 0x0100},
        {63, 0x0100, 0x0633, 0x31FF, 0xFF00},
        {64, 0x0100, 0x0644, 0x3000, 0x0A00},   // the template's offset 0x900
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << std::hex << c.y);
        start(c.kind, 0x3000, c.y);
        const uint32_t a = part();
        vxm_rig_w16(a + 24, 0);
        enemy_hit(a, 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x45u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
        const std::vector<EnemyCell> cells = enemy_cells(w_remains_pool, 36);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].status, 0x8007u);
        EXPECT_EQ(cells[0].x, 0x2E00u);
        EXPECT_EQ(cells[0].y, c.y);
        EXPECT_EQ(vxm_rig_r16(cells[0].address + 4), c.code);
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u);   // the explosion start takes byte +18
        EXPECT_EQ(vxm_rig_r16(a + 6), c.ex);
        EXPECT_EQ(vxm_rig_r16(a + 8), c.ey);
        EXPECT_NE(vxm_rig_r8(a + 1) & 0x80, 0u);
        EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 1u);
        EXPECT_EQ(enemy_returns(p, REMNANT_SPAWN), std::vector<uint32_t>{0x01CAA4});
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01CA86});
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x0A0Au);
    }
}

// With no free cell in the pool the kill still awards, moves and explodes.
TEST(RemnantTarget, FullRemnantPool) {
    start(65, 0x3000, 0x0300);
    for (uint32_t i = 0; i < 36; ++i) vxm_rig_w16(w_remains_pool + 32 * i, 0x8003);
    const uint32_t a = part();
    vxm_rig_w16(a + 24, 0);
    enemy_hit(a, 0x08, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
    for (const EnemyCell& cell : enemy_cells(w_remains_pool, 36)) EXPECT_EQ(cell.status, 0x8003u);
    EXPECT_EQ(vxm_rig_r16(a + 6), 0x3200u);
    EXPECT_EQ(vxm_rig_r16(a + 8), 0x0100u);
    EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 1u);
}

// Cycles. The init's own: LEA 8, JSR 20, CMPI.B 16, then kind 64: BEQ 10, JMP 12 (66);
// else BEQ 8, MOVE.W #,d16 16 three times, MOVE.L #,d16 24, JMP 12 (136). A live unhit
// frame: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI.W 8, CMPI.W 8, BLS 10, MOVEQ 4,
// AND.B 8, BNE 8, MOVE.B #,d16 16, BRA 10; the sprite 204; RTS 16: 346.
TEST(RemnantTarget, Cycles) {
    struct Case {
        uint32_t kind;
        uint64_t cycles;
    } const cases[] = {{64, 66}, {63, 136}};
    for (const Case& c : cases) {
        start(c.kind);
        EXPECT_EQ(enemy_call_own_cycles(INIT, enemy_record(SLOT), part(), {PART_SETUP, PATH_START}), c.cycles);
    }
    start(65);
    EXPECT_EQ(enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(), {SCREEN_X}), 346u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01CA46});
}

TEST(RemnantTarget, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
