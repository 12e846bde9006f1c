// The running shot kinds 8-10 of both tables, one shot-loop call a frame: the toggled
// code, the flight and its x bound, the sprite entry, the impact with its pull-back,
// sparks and five drawn frames, the twins that only fly, and a weapon shot's whole life.
#include <gtest/gtest.h>

#include <vector>

#include "s22_shot_loop.h"
#include "shot_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPAWN = 0x04F37E;
const uint32_t kToggles[6] = {SHOT_K8_CODE_TOGGLES,     SHOT_K9_CODE_TOGGLES,     SHOT_K10_CODE_TOGGLES,
                              SHOT_K8_CODE_TOGGLES_F11, SHOT_K9_CODE_TOGGLES_F11, SHOT_K10_CODE_TOGGLES_F11};
const uint32_t kImpacts[3] = {SHOT_K8_IMPACTS, SHOT_K9_IMPACTS, SHOT_K10_IMPACTS};

// Toggle word i of table j (kinds 8-10, then their twins): 0x0100 (j + 1) + i + 1,
// the last word 0.
uint16_t toggle(uint32_t j, uint32_t i) { return i == 5 ? 0 : (uint16_t)(0x0100 * (j + 1) + i + 1); }

void begin(uint32_t flow_state) {
    shot_begin();
    for (uint32_t j = 0; j < 6; ++j)
        for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(kToggles[j] + 2 * i, toggle(j, i));
    shot_impact_tables(kImpacts, 12);
    shot_sparks_still();
    vxm_rig_w16(w_flow_state, flow_state);
}

// A running record: attribute 0x0520, code 0x0400, x, y, size 0x0101, offsets, the step
// word +26, anim_index, tag 0x33 with move_mode, dx and dy.
uint32_t put_running(int n, uint16_t status, uint16_t x, uint16_t y, uint16_t w26, uint8_t anim, uint16_t move_mode,
                     uint16_t dx, uint16_t dy, uint16_t off_x = 0, uint16_t off_y = 0) {
    return shot_put(n, {status, 0x0520, 0x0400, x, y, 0x0101, off_x, off_y, 0, 0, 0, 0, 0x0010, w26,
                        (uint16_t)(anim << 8), (uint16_t)(0x3300 | move_mode), dx, dy});
}

bool spark_at(uint32_t pool, int i) { return (vxm_rig_r16(pool + 32 * (uint32_t)i) & 0x8000) != 0; }
uint16_t cell_w(uint32_t pool, int i, uint32_t off) { return (uint16_t)vxm_rig_r16(pool + 32 * (uint32_t)i + off); }

}  // namespace

TEST(ShotKinds8To10, FlightTogglesTheCodeAndFreesPastTheFarEdge) {
    struct Case {
        uint16_t x, dx, y, dy, w26, move_mode;
        bool drawn;
        uint16_t x_after, y_after;
    };
    const Case cases[] = {
        {0x5700, 0x00FF, 0x2000, 0x0010, 0x7777, 0, true, 0x57FF, 0x2010},
        {0x5700, 0x0100, 0x2000, 0x0010, 0x7777, 0, false, 0x5800, 0x2010},
        {0x0010, 0xFFE0, 0x2000, 0x0010, 0x7777, 0, false, 0xFFF0, 0x2010},
        {0x1000, 0x0000, 0x7000, 0x1000, 0x7777, 0, true, 0x1000, 0x8000},   // never freed for its y
        {0x1000, 0x0300, 0x2000, 0x0300, 0x0094, 1, true, 0x1094, 0x2000},   // by the step word
    };
    for (uint32_t flow_state : {0u, 11u}) {
        for (uint16_t kind : {8, 9, 10}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "flow " << flow_state << " kind " << kind << " x " << c.x << " y "
                                                << c.y);
                begin(flow_state);
                const uint32_t j = kind - 8u + (flow_state == 11 ? 3 : 0);
                put_running(0, (uint16_t)(0x8000 + kind), c.x, c.y, c.w26, 4, c.move_mode, c.dx, c.dy);
                const ShotFrame f = shot_frame();
                ASSERT_EQ(f.stop, 0);
                EXPECT_EQ(shot_w(0, 6), c.x_after);
                EXPECT_EQ(shot_w(0, 8), c.y_after);
                EXPECT_EQ(shot_w(0, 0), c.drawn ? 0x8100u + kind : 0u);
                const uint16_t code = (uint16_t)(0x0400 ^ toggle(j, 2));
                EXPECT_EQ(shot_w(0, 4), code);
                ASSERT_EQ(f.sprites.size(), c.drawn ? 1u : 0u);
                if (c.drawn) {
                    EXPECT_EQ(f.sprites[0].w[1], code);
                    EXPECT_EQ(f.sprites[0].w[2], c.x_after >> 6);
                    EXPECT_EQ(f.sprites[0].w[3], c.y_after >> 6);
                }
            }
        }
    }
}

TEST(ShotKinds8To10, CodeAlternatesBetweenTwoValuesAndAZeroWordKeepsIt) {
    for (uint32_t flow_state : {0u, 11u}) {
        SCOPED_TRACE(flow_state);
        begin(flow_state);
        const uint32_t j = flow_state == 11 ? 3 : 0;
        put_running(0, 0x8008, 0x1000, 0x2000, 0, 2, 0, 0, 0);
        put_running(1, 0x8008, 0x1000, 0x2000, 0, 10, 0, 0, 0);   // the table's last word, 0
        const uint16_t a = 0x0400, b = (uint16_t)(0x0400 ^ toggle(j, 1));
        for (uint16_t want : {b, a, b, a}) {
            ASSERT_EQ(shot_frame().stop, 0);
            EXPECT_EQ(shot_w(0, 4), want);
            EXPECT_EQ(shot_w(1, 4), 0x0400u);
        }
    }
}

TEST(ShotKinds8To10, SpriteEntryAsTheObjectAdderWritesIt) {
    begin(0);
    vxm_rig_w32(w_sprite_ptr, SHOT_SPRITE_BANK);
    // x 0x0100 + 0xFE00 wraps to 0xFF00: pixel 0x3FC; y 0x2000 + 0x0140: 0x85.
    put_running(0, 0x8009, 0x0100, 0x2000, 0, 10, 0, 0, 0, 0xFE00, 0x0140);
    const ShotFrame f = shot_frame();
    ASSERT_EQ(f.stop, 0);
    ASSERT_EQ(f.sprites.size(), 1u);
    const uint16_t want[8] = {0x0520, 0x0400, 0x03FC, 0x0085, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.sprites[0].w[i], want[i]) << i;
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), SHOT_SPRITE_BANK + 16);
}

TEST(ShotKinds8To10, ImpactStartPullsBackSparksAndTakesTheImpactPicture) {
    struct Case {
        uint16_t kind, status;
        uint8_t anim;
        uint16_t move_mode, w26;
        uint16_t effect_x, x_after, effect, w26_after;
        uint32_t offset;
    };
    const Case cases[] = {
        {8, 0x9008, 2, 0, 0, 0x0800, 0x0840, 6, 0, 0},        // struck before its first running frame
        {9, 0x9009, 2, 0, 0, 0x0C00, 0x0C40, 6, 0, 0},
        {10, 0x900A, 2, 0, 0, 0x1000, 0x1040, 6, 0, 0},       // kind 10 never pulls back
        {8, 0x9108, 4, 0, 0, 0x1000, 0x1040, 6, 0, 4},        // struck later: no pull-back
        {9, 0x9109, 10, 0, 0, 0x1000, 0x1040, 6, 0, 8},
        {8, 0x9108, 6, 1, 0x0180, 0x1000, 0x1100, 7, 0x0100, 4},   // by the step word: type 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " status " << c.status);
        begin(0);
        const uint32_t t = c.kind - 8u;
        put_running(0, c.status, 0x1000, 0x2000, c.w26, c.anim, c.move_mode, 0x0040, 0xFFC0);
        vxm_rig_trace_entries(true);
        const ShotFrame f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        std::vector<VxmRigCall> spawns;
        for (const auto& e : vxm_rig_entry_log())
            if (e.address == SPAWN) spawns.push_back(e);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].d[0], c.effect);
        EXPECT_EQ(spawns[0].d[7] & 0xFFFF, 71u);
        EXPECT_TRUE(spark_at(w_fx_pool1, 0));
        EXPECT_FALSE(spark_at(w_fx_pool2, 0));
        EXPECT_EQ(cell_w(w_fx_pool1, 0, 6), c.effect_x);
        EXPECT_EQ(vxm_rig_r8(w_fx_pool1 + 27), c.w26_after & 0xFFu);
        EXPECT_EQ(shot_w(0, 0), (uint16_t)(c.status | 0x0020));
        EXPECT_EQ(shot_w(0, 2), (uint16_t)(0x0020 | (6 + t) << 8));
        EXPECT_EQ(shot_w(0, 4), shot_impact_code(t, c.offset));   // no toggle on this frame
        EXPECT_EQ(shot_w(0, 10), 0x0300u + c.offset);
        EXPECT_EQ(shot_w(0, 12), 0x0040u * (c.offset / 4));
        EXPECT_EQ(shot_w(0, 14), 0x0080u * (c.offset / 4));
        EXPECT_EQ(shot_w(0, 36), 4u);
        EXPECT_EQ(shot_w(0, 6), c.x_after);
        EXPECT_EQ(shot_w(0, 26), c.w26_after);
        ASSERT_EQ(f.sprites.size(), 1u);
        EXPECT_EQ(f.sprites[0].w[1], shot_impact_code(t, c.offset));
    }
}

// The impact's start ends in the BRA back to the flight: the interrupt there finds D0 the
// spark count's MOVEQ #6 and the MOVE.W #4,36(A6)'s flags (N, Z, V and C clear), not
// the zero offsets' MOVE.L's Z.
TEST(ShotKinds8To10, ImpactStartsCheckPointStacksTheTimersMoveFlags) {
    begin(0);
    put_running(0, 0x9008, 0x1000, 0x2000, 0, 2, 0, 0x0040, 0xFFC0);
    vxm_rig_interrupt_at(0x00933C + 58);
    ASSERT_EQ(shot_frame().stop, 0);
    EXPECT_EQ(shot_w(0, 36), 4u);
    EXPECT_EQ(vxm_rig_r32(vxm_rig_interrupts().empty() ? 0 : vxm_rig_interrupts()[0].a[6] + 12), 0u);
    ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
    const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
    EXPECT_EQ(i.d[0], 6u);
    EXPECT_EQ(i.sr & 0xFF0F, 0x2000u);
}

TEST(ShotKinds8To10, ImpactFramesStepTheCodeInPlaceThenFree) {
    struct Case {
        uint8_t anim;
        uint16_t step;
    };
    const Case cases[] = {{0, 4}, {6, 4}, {8, 9}, {10, 9}};
    for (uint16_t kind : {8, 9, 10}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " anim " << (int)c.anim);
            begin(0);
            put_running(0, (uint16_t)(0x9100 + kind), 0x1000, 0x2000, 0, c.anim, 0, 0x0040, 0xFFC0);
            const uint16_t first = shot_impact_code(kind - 8u, c.anim & 0x0C);
            const uint16_t sx = (uint16_t)((0x1040 + 0x40 * ((c.anim & 0x0C) / 4)) >> 6);
            for (int frame = 1; frame <= 6; ++frame) {
                SCOPED_TRACE(frame);
                const ShotFrame f = shot_frame();
                ASSERT_EQ(f.stop, 0);
                if (frame == 6) {
                    EXPECT_TRUE(f.sprites.empty());
                    EXPECT_EQ(shot_w(0, 0), 0u);
                    break;
                }
                EXPECT_EQ(shot_w(0, 36), 5u - frame);
                ASSERT_EQ(f.sprites.size(), 1u);
                EXPECT_EQ(f.sprites[0].w[1], (uint16_t)(first + (frame - 1) * c.step));
                EXPECT_EQ(f.sprites[0].w[2], sx);      // in place after the first frame's move
            }
        }
    }
}

TEST(ShotKinds8To10, ImpactStartPastTheEdgeIsFreedWithItsSparksAndAFullPoolChangesNothing) {
    begin(0);
    put_running(0, 0x9108, 0x57F0, 0x2000, 0, 0, 0, 0x0040, 0);
    ShotFrame f = shot_frame();
    ASSERT_EQ(f.stop, 0);
    EXPECT_TRUE(f.sprites.empty());
    EXPECT_EQ(shot_w(0, 0), 0u);
    EXPECT_TRUE(spark_at(w_fx_pool1, 0));

    begin(0);
    for (int i = 0; i < 30; ++i) vxm_rig_w16(w_fx_pool1 + 32 * (uint32_t)i, 0x8000);
    put_running(0, 0x910A, 0x1000, 0x2000, 0, 0, 0, 0, 0);
    int drawn = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        drawn += (int)f.sprites.size();
    }
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(shot_w(0, 0), 0u);
    EXPECT_EQ(cell_w(w_fx_pool1, 29, 0), 0x8000u);
}

TEST(ShotKinds8To10, TwinsFlyStruckShotsOnAndHoldAnImpactsCountdown) {
    for (uint16_t kind : {8, 9, 10}) {
        SCOPED_TRACE(kind);
        begin(11);
        const uint32_t j = kind - 8u + 3;
        put_running(0, (uint16_t)(0x9000 + kind), 0x1000, 0x2000, 0, 2, 0, 0x0040, 0);
        // An impact under way: countdown 2, impact code 0x3004.
        shot_put(1, {(uint16_t)(0x9120 + kind), 0x0620, 0x3004, 0x1000, 0x2000, 0x0300, 0, 0, 0, 0, 0, 0, 0x0010, 0,
                     0x0200, 0x3300, 0x0040, 0xFFC0, 2});
        vxm_rig_trace_entries(true);
        ShotFrame f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 0);
        EXPECT_FALSE(spark_at(w_fx_pool1, 0));
        EXPECT_EQ(shot_w(0, 0), 0x9100u + kind);
        EXPECT_EQ(shot_w(0, 6), 0x1040u);
        EXPECT_EQ(shot_w(1, 36), 2u);
        EXPECT_EQ(shot_w(1, 6), 0x1040u);
        EXPECT_EQ(shot_w(1, 8), 0x1FC0u);
        const uint16_t toggled = (uint16_t)(0x3004 ^ toggle(j, 1));
        EXPECT_EQ(shot_w(1, 4), toggled);
        ASSERT_EQ(f.sprites.size(), 2u);
        EXPECT_EQ(f.sprites[1].w[1], toggled);

        // Back under the normal table: the struck shot starts its impact, the other one
        // counts on from where it stood.
        vxm_rig_w16(w_flow_state, 0);
        f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
        EXPECT_EQ(shot_w(0, 36), 4u);
        EXPECT_EQ(shot_w(1, 36), 1u);
        EXPECT_EQ(shot_w(1, 4), (uint16_t)(toggled + 4));
        EXPECT_EQ(shot_w(1, 6), 0x1040u);
    }
}

// A weapon shot's life in player 2's list: two start passes, flight as kind 8, a hit
// between frames, sparks into player 2's pool, five impact frames, free.
TEST(ShotKinds8To10, WeaponShotOfPlayerTwoFromStartToImpactEnd) {
    begin(0);
    // Speed 0x40, above every spark's: the shot flies 4 pixels a frame along x.
    vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * 0x40, SHOT_VELOCITY_AREA + 0x40 * 0x40);
    shot_velocity(0x40, 0x08, 0x0100, 0x0000);
    vxm_test_rom_poke16(SHOT_K0_CODE_OFFSETS + 4, 0x0007);
    // Kind 0, anim_index 4 without code_flag: flight code 0x0240, size 0x0202.
    const uint32_t rec = shot_put(40, {0x8000, 0x0524, 0x0100, 0x1000, 0x3000, 0x0101, 0xFE00, 0xFE00, 0x0100,
                                       0x0300, 0x0200, 0x0200, 0x0010, 0x4008, 0x0400, 0x3300, 0x0240, 0x0202,
                                       0xFC00, 0xFC00});
    ShotFrame f = shot_frame();
    EXPECT_EQ(shot_w(40, 0), 0x8040u);
    f = shot_frame();
    EXPECT_EQ(shot_w(40, 0), 0x8048u);
    EXPECT_EQ(shot_w(40, 4), 0x0240u);
    EXPECT_EQ(shot_w(40, 32), 0x0100u);
    uint16_t x = 0x1000;
    for (uint16_t code : {(uint16_t)(0x0240 ^ toggle(0, 2)), (uint16_t)0x0240}) {
        f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        x = (uint16_t)(x + 0x0100);
        EXPECT_EQ(shot_w(40, 0), 0x8148u);
        EXPECT_EQ(shot_w(40, 4), code);
        EXPECT_EQ(shot_w(40, 6), x);
        ASSERT_EQ(f.sprites.size(), 1u);
    }
    vxm_rig_w16(rec, vxm_rig_r16(rec) | 0x1000);   // the collision pass on player 2's frame
    vxm_rig_trace_entries(true);
    int drawn = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        drawn += (int)f.sprites.size();
        if (frame == 1) {
            EXPECT_EQ(shot_w(40, 4), shot_impact_code(0, 4));
            EXPECT_TRUE(spark_at(w_fx_pool2, 0));
            EXPECT_FALSE(spark_at(w_fx_pool1, 0));
        }
    }
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(shot_w(40, 0), 0u);
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == SPAWN) {
            EXPECT_EQ(e.d[7] & 0xFFFF, 31u);
        }
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
}

// With the bank built to its last entry a flying shot writes nothing past it and leaves
// the pointer, and flies on as before.
TEST(ShotKinds8To10, FullSpriteBankTakesNoEntry) {
    begin(0);
    put_running(0, 0x8108, 0x1000, 0x2000, 0, 0, 0, 0x0040, 0);
    const uint32_t end = SHOT_SPRITE_BANK + 0x4000;
    for (uint32_t a = end; a < end + 16; a += 2) vxm_rig_w16(a, 0x5A5A);
    vxm_rig_w32(w_sprite_ptr, end);
    ASSERT_EQ(vxm_rig_call_fn([] { vxm_shot_loop(RcCallScope{}); }), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), end);
    for (uint32_t a = end; a < end + 16; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0x5A5Au) << a;
    EXPECT_EQ(shot_w(0, 6), 0x1040u);
    EXPECT_EQ(shot_w(0, 0), 0x8108u);
}
