// The two destruction markers: their index, the code cycles and drawing frames, the
// lifetime count while the partner's bit is set, and the dispatch of the group's twelve
// entries.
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

constexpr uint32_t FIRST_INIT = 0x01DAF8, FIRST_UPDATE = 0x01DB32;
constexpr uint32_t SECOND_INIT = 0x01DBB0, SECOND_UPDATE = 0x01DBC0;
constexpr uint32_t FIRST_KIND = 0x48, SECOND_KIND = 0x4A;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCREEN_X = 0x05966E;
constexpr uint32_t SPRITE_REGS = 0x05A7DC;
constexpr int SLOT = 20;

bool first(uint32_t kind) { return kind == FIRST_KIND; }
uint32_t marks_byte(uint32_t kind) { return first(kind) ? w_destroyed_marks + 1 : w_destroyed_marks; }

// One short entry each: colour 0x26, display offsets (0x100, 0x80), codes 0x6B68 and
// 0x6B86, the lifetime `life` in the low word of the last long.
void templates(uint16_t life) {
    enemy_template(0x01DB9E, {{0x00002600, 0x6B68, 0x0202, 0x01000080, 0, 0, 0, life}}, {});
    enemy_template(0x01DC2A, {{0x00002600, 0x6B86, 0x0202, 0x01000080, 0, 0, 0, life}}, {});
}

// A marker of `kind` on stage 0's path 1 at (0x3000, 0x1600), started with the
// background counter at `count`, through its init frame (frame 0).
EnemyPass start(uint32_t kind, uint16_t count = 100, uint16_t life = 5) {
    enemy_begin();
    templates(life);
    enemy_kind(FIRST_KIND, 0, FIRST_INIT, FIRST_UPDATE);
    enemy_kind(SECOND_KIND, 0, SECOND_INIT, SECOND_UPDATE);
    enemy_bg_counter(count);
    enemy_stage_path(0, 1, 0x30002000, {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The first marker's index as the firing indexed target's (1, 2, 3), the second's as the
// marking type's (0 to 3), through the code at 0x01CD4E: one check point on the way.
TEST(DestructionMarkers, IndexByBackgroundCounter) {
    struct Case {
        uint32_t kind;
        uint16_t count, index;
    } const cases[] = {
        {FIRST_KIND, 0, 1},    {FIRST_KIND, 60, 1},   {FIRST_KIND, 61, 2},   {FIRST_KIND, 80, 2},
        {FIRST_KIND, 81, 3},   {SECOND_KIND, 278, 0}, {SECOND_KIND, 279, 1}, {SECOND_KIND, 294, 1},
        {SECOND_KIND, 295, 2}, {SECOND_KIND, 308, 2}, {SECOND_KIND, 309, 3},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(c.kind, c.count);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 22), c.index) << std::hex << c.kind << " " << std::dec << c.count;
        EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{first(c.kind) ? 0x01DB04u : 0x01DBBCu});
        EXPECT_EQ(enemy_check_points_in(p, 0x01CD00, 0x01DD00),
                  first(c.kind) ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x01DBBC});
    }
}

// The first marker draws on odd frames only, advancing its code by 6 before it draws
// (five codes in turn); the second draws every frame and advances by 2 on even frames
// (seven codes, two frames each). Each drawn frame puts the extra sprite first, at the
// marker's offsets from x/y and without the display offsets, then the part's own.
TEST(DestructionMarkers, CodesAndDrawingFrames) {
    struct Case {
        uint32_t kind;
        std::vector<uint16_t> codes;   // the code drawn on updates 1, 2, ... (0: nothing drawn)
        uint16_t attr, size;
        uint16_t ex, ey;               // the extra sprite's x and y in pixels
    } const cases[] = {
        {FIRST_KIND,
         {0x6B6E, 0, 0x6B74, 0, 0x6B7A, 0, 0x6B80, 0, 0x6B68, 0, 0x6B6E, 0},
         0x3224, 0x0203, (0x3000 - 0x400) >> 6, (uint16_t)(0x1600 - 0x2E00) >> 6},
        {SECOND_KIND,
         {0x6B86, 0x6B88, 0x6B88, 0x6B8A, 0x6B8A, 0x6B8C, 0x6B8C, 0x6B8E, 0x6B8E, 0x6B90, 0x6B90, 0x6B92, 0x6B92,
          0x6B86, 0x6B86, 0x6B88},
         0x3024, 0x0102, (0x3000 - 0x200) >> 6, (uint16_t)(0x1600 - 0x1800) >> 6},
    };
    for (const Case& c : cases) {
        start(c.kind);
        for (size_t f = 0; f < c.codes.size(); ++f) {
            SCOPED_TRACE(testing::Message() << std::hex << c.kind << " update " << std::dec << f + 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            if (c.codes[f] == 0) {
                EXPECT_TRUE(p.sprites.empty());
                continue;
            }
            ASSERT_EQ(p.sprites.size(), 2u);
            const uint16_t extra[5] = {c.attr, c.codes[f], c.ex, c.ey, c.size};
            const uint16_t own[5] = {0x2600, c.codes[f], (0x3000 + 0x100) >> 6, (0x1600 + 0x80) >> 6, 0x0202};
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(p.sprites[0].w[i], extra[i]) << i;
                EXPECT_EQ(p.sprites[1].w[i], own[i]) << i;
            }
        }
    }
}

// The lifetime: N frames that see the bit end the marker in the N-th, without drawing; a
// bit already set at the start counts from the first update; a lifetime of 0 wraps to
// 0xFFFF. The other byte's bit of the same index does not count.
TEST(DestructionMarkers, LifetimeWhileTheBitIsSet) {
    struct Case {
        uint16_t life;
        int frames;       // the update that ends it (0: alive after 8)
        uint16_t left;    // the lifetime word after 8 updates when alive
    } const cases[] = {{1, 1, 0}, {2, 2, 0}, {5, 5, 0}, {0, 0, 0xFFF8}, {20, 0, 12}};
    for (uint32_t kind : {FIRST_KIND, SECOND_KIND}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << kind << " life " << std::dec << c.life);
            start(kind, 100, c.life);
            const uint16_t index = (uint16_t)vxm_rig_r16(enemy_record(SLOT) + 22);
            vxm_rig_w8(marks_byte(kind), 1u << index);
            int ended = 0;
            for (int f = 1; f <= 8 && !ended; ++f) {
                EnemyPass p = enemy_pass(SLOT);
                ASSERT_EQ(p.stop, 0);
                if (p.status == 0) {
                    ended = f;
                    EXPECT_TRUE(p.sprites.empty());
                }
            }
            EXPECT_EQ(ended, c.frames);
            if (!ended) { EXPECT_EQ(vxm_rig_r16(part() + 30), c.left); }
        }
        // The same bit in the other byte: no count.
        start(kind, 100, 1);
        const uint16_t index = (uint16_t)vxm_rig_r16(enemy_record(SLOT) + 22);
        vxm_rig_w8(first(kind) ? w_destroyed_marks : w_destroyed_marks + 1, 0xFF);
        vxm_rig_w8(marks_byte(kind), (uint8_t)~(1u << index));
        for (int f = 1; f <= 4; ++f) EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 30), 1u);
    }
}

// A cleared bit halts the count where it stands; set again, the count goes on from there.
TEST(DestructionMarkers, ClearedBitHaltsTheCount) {
    for (uint32_t kind : {FIRST_KIND, SECOND_KIND}) {
        start(kind, 100, 5);
        const uint8_t bit = (uint8_t)(1u << vxm_rig_r16(enemy_record(SLOT) + 22));
        const uint8_t pattern[] = {1, 1, 0, 0, 0, 1, 1};   // the bit on each update
        const uint16_t after[] = {4, 3, 3, 3, 3, 2, 1};
        for (int f = 0; f < 7; ++f) {
            vxm_rig_w8(marks_byte(kind), pattern[f] ? bit : 0);
            ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT) << f;
            EXPECT_EQ(vxm_rig_r16(part() + 30), after[f]) << std::hex << kind << " " << f;
        }
        vxm_rig_w8(marks_byte(kind), bit);
        EXPECT_EQ(enemy_pass(SLOT).status, 0u);
    }
}

// The margin: x + 0xC00 at 0xF800 or more (x from 0xEC00 to 0xF3FF) ends the marker.
TEST(DestructionMarkers, WindowMargin) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEC00, true}, {0xF3FF, true}, {0xEBFF, false}, {0xF400, false}};
    for (uint32_t kind : {FIRST_KIND, SECOND_KIND}) {
        for (const Case& c : cases) {
            start(kind);
            vxm_rig_w16(part() + 6, c.x);
            vxm_rig_w16(w_frame_count, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << std::hex << kind << " " << c.x;
            EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 2u);
        }
    }
}

// Own cycles of a frame without the bit (the screen conversion and the register sprite
// apart). Both: JSR 20, MOVE.W 12, ADDI 8, CMPI 8, BLS 10, MOVE.W 12, BTST Dn,abs.L 16,
// BEQ 10 (96). First marker, odd frame: BTST #,abs.L 20, BEQ 8, ADDQ.W 16, CMPI.W 16,
// BNE 10, BTST 20, BNE 10, the registers MOVE.W # 8, three MOVE.W d16 12, two SUBI.W 8,
// MOVE.W # 8 (68), JSR 20, the sprite 204, RTS 16: 504; even frame: BTST 20, BEQ 10,
// BTST 20, BNE 8, RTS 16: 170. Second marker, odd frame: BTST 20, BNE 10, the registers
// 68, JSR 20, sprite 204, RTS 16: 434; even frame: BTST 20, BNE 8, ADDQ 16, CMPI 16,
// BNE 10, then as the odd frame: 474.
TEST(DestructionMarkers, FrameCycles) {
    struct Case {
        uint32_t kind, update;
        uint16_t frame;
        uint64_t cycles;
        std::vector<uint32_t> sprite_returns;
    } const cases[] = {
        {FIRST_KIND, FIRST_UPDATE, 1, 504, {0x01DBAE}},  {FIRST_KIND, FIRST_UPDATE, 2, 170, {}},
        {SECOND_KIND, SECOND_UPDATE, 1, 434, {0x01DC30}}, {SECOND_KIND, SECOND_UPDATE, 2, 474, {0x01DC30}},
    };
    for (const Case& c : cases) {
        start(c.kind);
        vxm_rig_w16(w_frame_count, c.frame);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.update), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(SCREEN_X) - vxm_rig_entry_cycles(SPRITE_REGS), c.cycles)
            << std::hex << c.kind << " frame " << c.frame;
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X),
                  std::vector<uint32_t>{first(c.kind) ? 0x01DB38u : 0x01DBC6u});
        EXPECT_EQ(vxm_rig_returns_of(SPRITE_REGS), c.sprite_returns);
    }
}

// The inits' own cycles (part setup and path start apart). First marker: LEA (xxx).L 12,
// JSR 20, MOVE.W #,d16 16, CMPI.W #,abs.L 20, then a low count BHI 8, MOVE.W 16, BRA 10;
// a middle one BHI 10, CMPI 20, BHI 8, MOVE.W 16; a high one BHI 10, CMPI 20, BHI 10;
// JMP 12. Second marker: LEA 12, JSR 20, BRA.W 10 and the marking init's index code (82,
// 112, 132 or 118 for index 0 to 3).
TEST(DestructionMarkers, InitCycles) {
    struct Case {
        uint32_t kind;
        uint16_t count;
        uint64_t cycles;
    } const cases[] = {
        {FIRST_KIND, 50, 114},   {FIRST_KIND, 70, 134},   {FIRST_KIND, 90, 120},   {SECOND_KIND, 100, 124},
        {SECOND_KIND, 280, 154}, {SECOND_KIND, 300, 174}, {SECOND_KIND, 400, 160},
    };
    for (const Case& c : cases) {
        start(c.kind, c.count);
        CPU.a[5] = enemy_record(SLOT);
        CPU.a[6] = part();
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(first(c.kind) ? FIRST_INIT : SECOND_INIT), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PATH_START), c.cycles)
            << std::hex << c.kind << " " << std::dec << c.count;
    }
}

// The twelve entries of the indexed targets, the marking and linked types and the
// markers are translated routines the dispatcher finds; the shared index code at
// 0x01CD4E is no entry of its own.
TEST(DestructionMarkers, EntriesDispatch) {
    for (uint32_t pc : {0x01CAF4u, 0x01CB3Cu, 0x01CC5Au, 0x01CC94u, 0x01CD42u, 0x01CD8Eu, 0x01CE38u, 0x01CE48u,
                        0x01DAF8u, 0x01DB32u, 0x01DBB0u, 0x01DBC0u}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
    EXPECT_FALSE(enemy_translated(0x01CD4E));
    // Through the dispatcher: a marker's update entered by its address draws its frame.
    start(SECOND_KIND);
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = part();
    ASSERT_EQ(vxm_rig_call(SECOND_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 32);
}
