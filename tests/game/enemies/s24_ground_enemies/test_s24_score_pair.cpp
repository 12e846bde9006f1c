// The two proximity-charged score pairs through the generic object task: the init's
// part entries and positions, the part-count guard, charging and draining by the
// players' distances, the pay-out of a full sprite, the extra sprites and their cycle,
// the scroll and the end, a full sprite list, the cycles and the layout of both copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 16;
constexpr uint32_t PART_INIT = 0x02C77E, DIST = 0x059FD6, SCORE = 0x044094, TASK_END = 0x048B0C;

struct Type {
    const char* name;
    uint32_t kind, init, update, entry, extras;
    uint16_t base, full;
    uint32_t shift;
};
const Type kTypes[2] = {
    {"first", 0x7E, 0x01499C, 0x014A02, 0x0149E6, 0x014B50, 0x8F81, 31, 0},
    {"second", 0x7F, 0x014B5E, 0x014BC4, 0x014BA8, 0x014D12, 0x8F5B, 33, 0x1C2},
};

// Every extra code distinct, two of them 0 (no sprite): cycles 2 and 8.
constexpr uint16_t kExtras[6] = {0x7100, 0, 0x7104, 0x7106, 0, 0x710A};

constexpr uint16_t X = 0x3000, Y = 0x2000, GAP = 0x0800;   // part 1 at X + GAP

// Starts a pair of type `t` in SLOT with the block giving part 0's position (x, y) and
// part 1's distance `gap`, `count` the count word, and runs its first pass (the init).
EnemyPass start(const Type& t, uint16_t x = X, uint16_t y = Y, uint16_t gap = GAP, uint16_t count = 1) {
    enemy_begin();
    // Long-form entry: status/attr, code, size, offsets (x -0x100, y -0x200), box, hp,
    // the last long.
    enemy_template(t.entry, {{0x80003A10, 0x0111, 0x0101, 0xFF00FE00, 0x11112222, 0x33334444, 0x55556666, 0x77778888}},
                   {});
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(t.extras + 2 * i, kExtras[i]);
    enemy_kind(t.kind, count, t.init, t.update);
    std::vector<uint8_t> block(40, 0xC5);
    block[0] = (uint8_t)(x >> 8), block[1] = (uint8_t)x, block[2] = (uint8_t)(y >> 8), block[3] = (uint8_t)y;
    block[4] = (uint8_t)(gap >> 8), block[5] = (uint8_t)gap;
    enemy_task({SLOT, t.kind, 0x01, 1, 0, 0, block});
    enemy_player_absent(0);
    enemy_player_absent(1);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t record(int n) { return task() + 22 + 10 * (uint32_t)n; }
uint32_t charge(int n) { return vxm_rig_r16(record(n)); }

// One pass with w_frame_count := `frame`.
EnemyPass frame(uint16_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

}  // namespace

// The init calls rc_part_init_indexed with D0 = 0, then 1, both with the part entry in
// A0; both records start uncharged, cycle a 0, cycle b 8, the long +6 0; both parts at
// the block's position, part 1 moved along x by the block's word +20.
TEST(ScorePair, InitFillsBothPartsFromOneEntry) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        EnemyPass p = start(t, 0xFF00, 0x1234, 0x0300);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const auto calls = enemy_calls(p, PART_INIT);
        ASSERT_EQ(calls.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(calls[i].d[0] & 0xFFFF, (uint32_t)i);
            EXPECT_EQ(calls[i].a[0], t.entry);
            EXPECT_EQ(calls[i].a[6], part(0));
        }
        EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x0149A8 + t.shift, 0x0149B0 + t.shift}));
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(vxm_rig_r32(record(n)), 0u) << n;
            EXPECT_EQ(vxm_rig_r16(record(n) + 4), 8u) << n;
            EXPECT_EQ(vxm_rig_r32(record(n) + 6), 0u) << n;
            EXPECT_EQ(vxm_rig_r32(part(n) + 2), 0x3A100111u) << n;
            EXPECT_EQ(vxm_rig_r32(part(n) + 12), 0xFF00FE00u) << n;
        }
        EXPECT_EQ(vxm_rig_r16(part(0) + 6), 0xFF00u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 8), 0x1234u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 6), 0x0200u);   // 0xFF00 + 0x300, 16 bits
        EXPECT_EQ(vxm_rig_r16(part(1) + 8), 0x1234u);
        EXPECT_TRUE(p.sprites.empty());
    }
}

// A sprite charges by one a frame while a present player is within 0x1400 (0x1400 near,
// 0x1401 far) and shows code base + charge; an absent player at the same place never
// charges it.
TEST(ScorePair, ChargesWhileAPresentPlayerIsNear) {
    struct Case {
        int player;      // 0 or 1; -1: player 1 absent at the near place
        uint16_t dx;
        bool near;
    } const cases[] = {{0, 0x1400, true}, {0, 0x1401, false}, {1, 0x1400, true}, {1, 0x1401, false},
                       {-1, 0x0000, false}};
    for (const Type& t : kTypes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(t.name);
            SCOPED_TRACE(c.dx);
            start(t);
            if (c.player >= 0) enemy_player(c.player, (uint16_t)(X - c.dx), Y);
            else vxm_rig_w16(w_player1 + 6, X), vxm_rig_w16(w_player1 + 8, Y);
            for (int f = 1; f <= 3; ++f) {
                EnemyPass p = frame((uint16_t)(2 * f));
                EXPECT_EQ(charge(0), c.near ? (uint32_t)f : 0u) << f;
                EXPECT_EQ(vxm_rig_r16(part(0) + 4), t.base + charge(0)) << f;
                EXPECT_EQ(charge(1), 0u) << f;   // part 1 lies 0x800 further on: far
                EXPECT_EQ(vxm_rig_r16(part(1) + 4), t.base);
                EXPECT_EQ(p.sprites.size(), 2u);
                EXPECT_TRUE(enemy_calls(p, SCORE).empty());
            }
        }
    }
}

// The frame that reaches the full charge only counts; from the next one on a full
// sprite pays D0 = 1 with D1 = 0x18 to two near players, 0x10 or 0x08 to one, each frame.
TEST(ScorePair, FullChargePaysTheNearPlayers) {
    struct Case {
        bool p1, p2;
        uint32_t bits;
    } const cases[] = {{true, true, 0x18}, {true, false, 0x10}, {false, true, 0x08}};
    for (const Type& t : kTypes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(t.name);
            SCOPED_TRACE(c.bits);
            start(t);
            enemy_player(0, (uint16_t)(X - (c.p1 ? 0x1000 : 0x3000)), Y);
            enemy_player(1, X, (uint16_t)(Y + (c.p2 ? 0x1400 : 0x1401)));
            vxm_rig_w16(record(0), (uint16_t)(t.full - 1));
            EnemyPass reach = frame(1);
            EXPECT_EQ(charge(0), t.full);
            EXPECT_TRUE(enemy_calls(reach, SCORE).empty());
            for (int f = 0; f < 2; ++f) {
                EnemyPass p = frame((uint16_t)(2 + f));
                const auto pays = enemy_calls(p, SCORE);
                ASSERT_EQ(pays.size(), 1u) << f;
                EXPECT_EQ(pays[0].d[0], 1u);
                EXPECT_EQ(pays[0].d[1], c.bits);
                EXPECT_EQ(pays[0].ret, 0x014A80 + t.shift);
                EXPECT_EQ(charge(0), t.full);
                EXPECT_EQ(vxm_rig_r16(part(0) + 4), (uint16_t)(t.base + t.full));
            }
        }
    }
}

// Far from everyone a sprite drains by one on frames with bit 0 of w_frame_count clear
// and stays at 0.
TEST(ScorePair, DrainsOnEvenFramesWhenNobodyIsNear) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        start(t);
        enemy_player(0, (uint16_t)(X - 0x1401), Y);
        vxm_rig_w16(record(0), 2);
        vxm_rig_w16(record(1), 1);
        const uint16_t frames[] = {0x0101, 0x0102, 0x0103, 0x0104, 0x0106};
        const uint16_t want0[] = {2, 1, 1, 0, 0};
        const uint16_t want1[] = {1, 0, 0, 0, 0};
        for (int f = 0; f < 5; ++f) {
            frame(frames[f]);
            EXPECT_EQ(charge(0), want0[f]) << f;
            EXPECT_EQ(charge(1), want1[f]) << f;
        }
    }
}

// A full sprite's extra sprites: on even frames both cycles step down by 2, to 10 after
// 0; the codes are the table's words at the cycles (0: no sprite). They sit at the raw
// position in pixels plus (6, -10) and (3, +12), without display offsets; the main
// sprite has them.
TEST(ScorePair, ExtraSpritesCycle) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        start(t, 0x3080, 0x2040);
        enemy_player(0, 0x2080, 0x2040);   // near part 0 only: it stays full and pays
        vxm_rig_w16(record(0), t.full);
        // Cycle a from 0, cycle b from 8 (the init's).
        struct Frame {
            uint16_t count;
            uint16_t a, b;
        } const frames[] = {{2, 10, 6}, {3, 10, 6}, {4, 8, 4}, {6, 6, 2}, {8, 4, 0}, {10, 2, 10}, {12, 0, 8}};
        for (const Frame& f : frames) {
            SCOPED_TRACE(f.count);
            EnemyPass p = frame(f.count);
            EXPECT_EQ(vxm_rig_r16(record(0) + 2), f.a);
            EXPECT_EQ(vxm_rig_r16(record(0) + 4), f.b);
            EXPECT_EQ(vxm_rig_r16(record(1) + 2), 0u);   // part 1 is not full: its cycles stand
            EXPECT_EQ(vxm_rig_r16(record(1) + 4), 8u);
            std::vector<EnemySprite> want;
            // Part 0: x 0x3080 + off 0xFF00 = 0x2F80 -> 0xBE; y 0x2040 + 0xFE00 = 0x1E40 -> 0x79.
            want.push_back({{0x3A10, (uint16_t)(t.base + t.full), 0x00BE, 0x0079, 0x0101}});
            // Raw pixels: x 0x3080 -> 0xC2, y 0x2040 -> 0x81.
            if (kExtras[f.a / 2]) want.push_back({{0x3A10, kExtras[f.a / 2], 0x00C8, 0x0077, 0x0101}});
            if (kExtras[f.b / 2]) want.push_back({{0x3A10, kExtras[f.b / 2], 0x00C5, 0x008D, 0x0101}});
            // Part 1: x 0x3880 + 0xFF00 = 0x3780 -> 0xDE.
            want.push_back({{0x3A10, t.base, 0x00DE, 0x0079, 0x0101}});
            ASSERT_EQ(p.sprites.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i)
                for (int w = 0; w < 5; ++w) EXPECT_EQ(p.sprites[i].w[w], want[i].w[w]) << i << " " << w;
        }
    }
}

// A y at the top of its range shifts unsigned into the extra sprites: 0x9040 -> 0x241,
// then -10 and +12 (a signed shift would give 0xFE41); the main sprites' y is cut to ten
// bits: 0x9040 + 0xFE00 = 0x8E40 -> 0x239.
TEST(ScorePair, ExtraSpritesShiftTopOfRangeYsUnsigned) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        start(t, 0x3080, 0x9040);
        enemy_player(0, 0x2080, 0x9040);
        vxm_rig_w16(record(0), t.full);
        const EnemyPass p = frame(2);   // cycles a 10, b 6
        const std::vector<EnemySprite> want = {{{0x3A10, (uint16_t)(t.base + t.full), 0x00BE, 0x0239, 0x0101}},
                                               {{0x3A10, kExtras[5], 0x00C8, 0x0237, 0x0101}},
                                               {{0x3A10, kExtras[3], 0x00C5, 0x024D, 0x0101}},
                                               {{0x3A10, t.base, 0x00DE, 0x0239, 0x0101}}};
        ASSERT_EQ(p.sprites.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            for (int w = 0; w < 5; ++w) EXPECT_EQ(p.sprites[i].w[w], want[i].w[w]) << i << " " << w;
    }
}

// Both parts follow layer 1's x scroll in whole pixels; part 1 loses w_view_y_delta
// (the object task takes it from part 0). The task ends when part 0's x, signed, is
// below -0xC00: 0xF3FF ends it, 0xF400 does not, whatever part 1's x.
TEST(ScorePair, ScrollAndEnd) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        start(t);
        vxm_rig_w16(w_scroll_frac + 4, 0x00BF);
        enemy_view(0, 0x0030);
        frame(2);
        EXPECT_EQ(vxm_rig_r16(part(0) + 6), X - 0x80);
        EXPECT_EQ(vxm_rig_r16(part(1) + 6), X + GAP - 0x80);
        EXPECT_EQ(vxm_rig_r16(part(0) + 8), Y - 0x30);
        EXPECT_EQ(vxm_rig_r16(part(1) + 8), Y - 0x30);
        struct Case {
            uint16_t x;
            bool ends;
        } const cases[] = {{0xF3FF, true}, {0xF400, false}, {0x8000, true}, {0x7FFF, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.x);
            start(t, 0x3000, Y, 0x3000);
            vxm_rig_w16(part(0) + 6, (uint16_t)(c.x + 0x40));
            vxm_rig_w16(part(1) + 6, 0x2000);
            vxm_rig_w16(w_scroll_frac + 4, 0x0040);
            EnemyPass p = frame(2);
            EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT);
            EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 2u);
            if (c.ends) {
                EXPECT_EQ(vxm_rig_r8(part(0)), 1u);
                EXPECT_EQ(vxm_rig_r8(part(1)), 1u);
            }
        }
    }
}

// With the sprite bank full a frame with both extra sprites writes nothing and leaves
// the pointer, at the same cycles.
TEST(ScorePair, FullSpriteList) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        start(t);
        enemy_player(0, X - 0x1000, Y);   // near part 0 only: it stays full
        const uint32_t full = ENEMY_SPRITE_BANK + 0x4000;
        uint64_t cycles[2];
        for (int f = 0; f < 2; ++f) {
            const uint32_t at = f ? full : ENEMY_SPRITE_BANK;
            for (uint32_t i = 0; i < 0x50; i += 2) vxm_rig_w16(at + i, 0x5A5A);
            vxm_rig_w16(record(0), t.full);
            vxm_rig_w32(record(0) + 2, 0x00080006);   // cycles 8 and 6 -> 6 and 4 on an even frame
            vxm_rig_w16(w_frame_count, 4);
            CPU.a[5] = task();
            CPU.a[6] = part(0);
            vxm_rig_w32(w_sprite_ptr, at);
            const uint64_t before = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(t.update), 0);
            cycles[f] = CPU.cycles - before;
            if (f) {
                EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), full);
                for (uint32_t i = 0; i < 0x50; i += 2) EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
            } else {
                EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), at + 4 * 16);
                EXPECT_EQ(vxm_rig_r16(at + 16 + 2), kExtras[3]);
                EXPECT_EQ(vxm_rig_r16(at + 32 + 2), kExtras[2]);
            }
        }
        EXPECT_EQ(cycles[0], cycles[1]);
    }
}

// Own cycles of a frame with both players absent, both sprites uncharged, nothing
// ending: the head 150 (MOVE.W abs 16, ANDI 8, SUB.W to d16 16 x 3, MOVE.W abs 16,
// CMPI.W d16 16, BGE 10, MOVEA.L abs 20, LEA 8, MOVEQ 4 x 2); each part 340 (LEA abs 12,
// JSR 20, MOVE.W 4, twice; CMP.W 4, BLS 10, CMPI 8, BHI 10, TST.W 8, BEQ 10, MOVE.W 8,
// ADDI 8, MOVE.W to d16 12, MOVE.L 24, MOVE.W 12, ADD.W 12, LSR 18, MOVE.W 8, the same
// with ANDI 8 for y, MOVE.W d16 to (A2)+ 16, ADDQ.L 8, CMP.W 8, BNE 10, LEA 8 x 2); the
// DBRA 10 then 14; MOVE.L A2,abs 20 and RTS 16: 890. The init's own: LEA 8, MOVEQ 4,
// JSR 20, MOVEQ 4, JSR 20, per part CLR.L 24 MOVE.W #,d16 16 CLR.L 24 MOVE.L 28,
// MOVE.W 12, ADD.W to d16 16, RTS 16: 284.
TEST(ScorePair, Cycles) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        start(t);
        vxm_rig_w16(w_frame_count, 3);
        EXPECT_EQ(enemy_call_own_cycles(t.update, task(), part(0), {DIST}), 890u);
        EXPECT_EQ(vxm_rig_returns_of(DIST),
                  (std::vector<uint32_t>{0x014A46 + t.shift, 0x014A54 + t.shift, 0x014A46 + t.shift, 0x014A54 + t.shift}));
        EXPECT_EQ(enemy_call_own_cycles(t.init, task(), part(0), {PART_INIT}), 284u);
    }
}

// The four entries are translated; the update's one check point is its DBRA over the
// parts, at 0x014B40 in the first copy and 0x1C2 above it in the second.
TEST(ScorePair, LayoutPins) {
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(enemy_translated(t.init));
        EXPECT_TRUE(enemy_translated(t.update));
        start(t);
        EnemyPass p = frame(2);
        EXPECT_EQ(enemy_check_points_in(p, 0x01499C, 0x014D1E), std::vector<uint32_t>{0x014B40 + t.shift});
    }
}
