// The exploding ground target: its template by kind, its flash, the window margin and
// the kill that moves it by its explosion offset before it explodes there.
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

constexpr uint32_t INIT = 0x01C41A, UPDATE = 0x01C446;
constexpr uint32_t PART_SETUP = 0x059F28, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t EXPLODE_BEGIN = 0x053BCC, SCREEN_X = 0x05966E;
constexpr int SLOT = 14;

// Three templates told apart by their codes; explosion offset (the long +26) 0x00000900.
void templates() {
    enemy_template(0x01C4C6, {{0xC0002000, 0x0C6C, 0x0101, 0, 0xFC000400, 0xFC000400, 0x01000000, 0x09000000}}, {});
    enemy_template(0x01C4E2, {{0xC0002000, 0x0E2E, 0x0101, 0, 0xFC000400, 0xFC000400, 0x01000000, 0x09000000}}, {});
    enemy_template(0x01C4FE, {{0xC0002000, 0x0FEF, 0x0101, 0, 0xFC000400, 0xFC000400, 0x01000000, 0x09000000}}, {});
}

EnemyPass start(uint32_t kind, uint16_t x = 0x3000, uint16_t y = 0x2A00) {
    enemy_begin();
    templates();
    enemy_kind(kind, 0, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | y, {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// Kinds 21 and 22 take their own templates, every other kind the default; the init draws
// nothing and leaves +54 alone.
TEST(GroundTarget, TemplateByKind) {
    struct Case {
        uint32_t kind;
        uint16_t code;
    } const cases[] = {{21, 0x0E2E}, {22, 0x0FEF}, {20, 0x0C6C}, {23, 0x0C6C}, {0x45, 0x0C6C}};
    for (const Case& c : cases) {
        EnemyPass p = start(c.kind);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code) << c.kind;
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(vxm_rig_r32(enemy_record(SLOT) + 54), 0xD6D7EEEEu);   // the block's last bytes and the pattern behind them
        EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01C43E});
    }
}

// Colour 0x20 without hits, XOR 0x32 on a hit frame (also from 0x12 back to 0x20);
// the hit bits are taken.
TEST(GroundTarget, FlashOnHits) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x20, 0x10, 0x12}, {0x12, 0x08, 0x20}, {0x12, 0x00, 0x20}, {0x20, 0x04, 0x12}};
    for (const Case& c : cases) {
        start(40);
        const uint32_t a = part();
        vxm_rig_w8(a + 2, c.old_colour);
        enemy_hit(a, c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, c.colour);
    }
}

// The margin: x + 0x800 (16-bit) above 0xF7FF ends the task.
TEST(GroundTarget, WindowMargin) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xF000, true}, {0xF7FF, true}, {0xEFFF, false}, {0xF800, false}, {0x3000, false}};
    for (const Case& c : cases) {
        start(40);
        vxm_rig_w16(part() + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << c.x;
        EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u) << c.x;
    }
}

// The kill: the hit award, then the kill award 0x15 with the same bits, +18 = 4, the
// position moved by +26 as one long (y 0xF800 + 0x900 carries into x), then the
// explosion begins at the moved place in the same frame.
TEST(GroundTarget, KillMovesThenExplodes) {
    for (uint32_t kind : {21u, 22u, 40u}) {
        start(kind, 0x3000, 0x0200);   // y 0x0200 - 0xA00 = 0xF800
        // Explosion kind 0: no sound, its script (behind the six stages' paths) showing
        // the code 0x0A0A first.
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0x8000);
        const uint16_t script[] = {0, 0x0A0A, 2, 0x0A0B};
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
        const uint32_t a = part();
        ASSERT_EQ(vxm_rig_r16(a + 8), 0xF800u);
        vxm_rig_w16(a + 24, 0);
        enemy_hit(a, 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        int order = 0, award_at = -1, chain_at = -1, begin_at = -1;
        for (const VxmRigCall& call : p.calls) {
            if (call.address == KILL_AWARD) {
                award_at = order;
                EXPECT_EQ(call.d[1] & 0xFF, 0x08u);
            }
            if (call.address == KILL_CHAIN) {
                chain_at = order;
                EXPECT_EQ(call.d[0], 0x15u);
                EXPECT_EQ(call.d[1] & 0xFF, 0x08u);
            }
            if (call.address == EXPLODE_BEGIN) begin_at = order;
            ++order;
        }
        EXPECT_LT(award_at, chain_at);
        EXPECT_LT(chain_at, begin_at);
        EXPECT_EQ(vxm_rig_r16(a + 6), 0x3001u) << kind;
        EXPECT_EQ(vxm_rig_r16(a + 8), 0x0100u) << kind;
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u);
        EXPECT_NE(vxm_rig_r8(a + 1) & 0x80, 0u);   // destroyed
        EXPECT_EQ(vxm_rig_r8(a) & 0x40, 0u);       // off the hit test
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01C498});
        // Drawn once, by the explosion's first step, at the moved place: x 0x3001 and
        // y 0x0100 in pixels.
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x0A0Au);
        EXPECT_EQ(p.sprites[0].w[2], 0x3001u >> 6);
        EXPECT_EQ(p.sprites[0].w[3], 0x0100u >> 6);
    }
}

// One live, unhit frame's own cycles: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8,
// CMPI 8, BLS 10, MOVEQ 4, AND.B 8, BNE 8, MOVE.B # 16, BRA 10; the sprite MOVEA 16,
// MOVEA 20, MOVE.L 24, twice (12 + 12 + 18 + 8), MOVE.W 16, ADDQ 8, MOVE.L 20; RTS 16: 346.
// The same with the sprite bank full: nothing written, the pointer kept, the same cycles.
TEST(GroundTarget, LiveFrameCycles) {
    struct Case {
        uint32_t ptr;
        uint32_t written;
    } const cases[] = {{ENEMY_SPRITE_BANK, 1}, {ENEMY_SPRITE_BANK + 0x4000, 0}};
    for (const Case& c : cases) {
        start(40);
        vxm_rig_w32(w_sprite_ptr, c.ptr);
        vxm_rig_w32(c.ptr, 0x55555555);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(UPDATE), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(SCREEN_X), 346u);
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01C458});
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), c.ptr + 16 * c.written);
        EXPECT_EQ(vxm_rig_r32(c.ptr), c.written ? 0x20000C6Cu : 0x55555555u);
    }
}

// The init's own cycles (the part setup and the path start it continues into apart):
// LEA (PC) 8, CMPI.B #,d16 16, then kind 21: BNE 8, LEA 8, BRA 10; kind 22: BNE 10,
// CMPI 16, BNE 8, LEA 8; any other: BNE 10, CMPI 16, BNE 10; then JSR 20, JMP 12.
TEST(GroundTarget, InitCycles) {
    constexpr uint32_t PATH_START = 0x059D3E;
    struct Case {
        uint32_t kind;
        uint64_t cycles;
    } const cases[] = {{21, 82}, {22, 98}, {40, 92}};
    for (const Case& c : cases) {
        start(c.kind);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(INIT), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PATH_START), c.cycles)
            << c.kind;
        EXPECT_EQ(vxm_rig_returns_of(PART_SETUP), std::vector<uint32_t>{0x01C43E});
    }
}
