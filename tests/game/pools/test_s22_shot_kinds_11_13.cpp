// The running shot kinds 11-13 of both tables, one shot-loop call a frame: flight and
// bounds, the impact with its effect spawn and five drawn frames, kind 11's pull-back
// and step word, and the twins that have no impact.
#include <gtest/gtest.h>

#include <vector>

#include "shot_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPAWN = 0x04F37E;
const uint32_t kImpactTables[3] = {SHOT_K11_IMPACTS, SHOT_K12_IMPACTS, SHOT_K13_IMPACTS};

void begin(uint32_t flow_state) {
    shot_begin();
    shot_impact_tables(kImpactTables, 16);
    shot_sparks_still();
    vxm_rig_w16(w_flow_state, flow_state);
}

// An effect cell taken by a spark: active, wherever the fill put its type.
bool spark_at(uint32_t pool, int i) { return (vxm_rig_r16(pool + 32 * (uint32_t)i) & 0x8000) != 0; }

// A running record: attribute 0x0520, code 0x0400, x, y, size 0x0101, no offsets, the
// step word +26, word +28, tag 0x33 with move_mode, dx and dy.
uint32_t put_running(int n, uint16_t status, uint16_t x, uint16_t y, uint16_t w26, uint16_t w28, uint16_t move_mode,
                     uint16_t dx, uint16_t dy) {
    return shot_put(n, {status, 0x0520, 0x0400, x, y, 0x0101, 0, 0, 0, 0, 0, 0, 0x0010, w26, w28,
                        (uint16_t)(0x3300 | move_mode), dx, dy});
}

uint16_t cell_w(uint32_t pool, int i, uint32_t off) { return (uint16_t)vxm_rig_r16(pool + 32 * (uint32_t)i + off); }

}  // namespace

TEST(ShotKinds11To13, FlightDrawsOrFreesByTheBounds) {
    struct Case {
        uint16_t kind, x, dx, y, dy;
        bool drawn;
        uint16_t x_after, y_after;
    };
    const Case cases[] = {
        {11, 0x5700, 0x00FF, 0x2000, 0x0010, true, 0x57FF, 0x2010},
        {11, 0x5700, 0x0100, 0x2000, 0x0010, false, 0x5800, 0x2010},
        {11, 0x0010, 0xFFE0, 0x2000, 0x0010, false, 0xFFF0, 0x2010},
        {11, 0x1000, 0x0000, 0x7000, 0x1000, true, 0x1000, 0x8000},   // never freed for its y
        {12, 0x1000, 0x0010, 0xF900, 0xFF00, true, 0x1010, 0xF800},
        {12, 0x1000, 0x0010, 0x4300, 0x00FF, true, 0x1010, 0x43FF},
        {12, 0x1000, 0x0010, 0xF900, 0xFEFF, false, 0x1000, 0xF7FF},  // x not moved
        {12, 0x1000, 0x0010, 0x4300, 0x0100, false, 0x1000, 0x4400},
        {12, 0x57F0, 0x0010, 0x2000, 0x0000, false, 0x5800, 0x2000},
        {13, 0x1000, 0x0010, 0xF900, 0xFF00, true, 0x1010, 0xF800},
        {13, 0x1000, 0x0010, 0x4300, 0x0100, false, 0x1000, 0x4400},
        {13, 0x57F0, 0x000F, 0x2000, 0x0000, true, 0x57FF, 0x2000},
    };
    for (uint32_t flow_state : {0u, 11u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "flow " << flow_state << " kind " << c.kind << " x " << c.x << " y "
                                            << c.y);
            begin(flow_state);
            put_running(0, (uint16_t)(0x8000 + c.kind), c.x, c.y, 0x7777, 0x0002, 0, c.dx, c.dy);
            put_running(1, 0x800C, 0x1000, 0x1000, 0, 0x0002, 0, 0, 0);   // the loop goes on after it
            const ShotFrame f = shot_frame();
            ASSERT_EQ(f.stop, 0);
            EXPECT_EQ(shot_w(0, 6), c.x_after);
            EXPECT_EQ(shot_w(0, 8), c.y_after);
            // Kind 11 marks each flight step with status bit 8, kinds 12 and 13 do not.
            const uint16_t flown = c.kind == 11 ? 0x0100 : 0;
            EXPECT_EQ(shot_w(0, 0), c.drawn ? (uint16_t)(0x8000 + c.kind + flown) : 0u);
            ASSERT_EQ(f.sprites.size(), c.drawn ? 2u : 1u);
            if (c.drawn) {
                EXPECT_EQ(f.sprites[0].w[0], 0x0520u);
                EXPECT_EQ(f.sprites[0].w[1], 0x0400u);
                EXPECT_EQ(f.sprites[0].w[2], c.x_after >> 6);
                EXPECT_EQ(f.sprites[0].w[3], c.y_after >> 6);
                EXPECT_EQ(f.sprites[0].w[4], 0x0101u);
                EXPECT_EQ(f.sprites[0].w[5], 0xEEEEu);
            }
        }
    }
}

TEST(ShotKinds11To13, KindElevenWithMoveModeStepsXByTheWord) {
    for (uint32_t flow_state : {0u, 11u}) {
        SCOPED_TRACE(flow_state);
        begin(flow_state);
        put_running(0, 0x800B, 0x1000, 0x2000, 0x0094, 0x0002, 1, 0x0300, 0x0300);
        ASSERT_EQ(shot_frame().stop, 0);
        EXPECT_EQ(shot_w(0, 6), 0x1094u);
        EXPECT_EQ(shot_w(0, 8), 0x2000u);
        EXPECT_EQ(shot_w(0, 0), 0x810Bu);
    }
}

// Struck under the normal table: one spawn, the impact picture on the impact-start frame
// (after this frame's move) and four more frames in place, freed undrawn on the sixth.
TEST(ShotKinds11To13, ImpactSparksThenFiveFramesThenFree) {
    struct Case {
        uint16_t kind, w28;
        uint32_t offset;
        uint16_t step, effect, colour;
    };
    const Case cases[] = {
        {11, 0x0002, 0, 1, 6, 6},  {11, 0x0004, 4, 4, 6, 6}, {11, 0x000C, 12, 4, 6, 6}, {11, 0x0100, 0, 4, 6, 6},
        {12, 0x0002, 0, 1, 6, 7},  {12, 0x0004, 4, 4, 6, 7}, {13, 0x0002, 0, 1, 4, 8},  {13, 0x000C, 12, 4, 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " +28 " << c.w28);
        begin(0);
        const uint32_t t = c.kind - 11u;
        put_running(0, (uint16_t)(0x9100 + c.kind), 0x1000, 0x2000, 0, c.w28, 0, 0x0040, 0xFFC0);
        vxm_rig_trace_entries(true);
        const uint16_t code = shot_impact_code(t, c.offset);
        // x 0x1040 and y 0x1FC0 after the move, plus the block's offsets.
        const uint16_t sx = (uint16_t)((0x1040 + 0x40 * (c.offset / 4)) >> 6);
        const uint16_t sy = (uint16_t)((0x1FC0 + 0x80 * (c.offset / 4)) >> 6);
        for (int frame = 1; frame <= 6; ++frame) {
            SCOPED_TRACE(frame);
            const ShotFrame f = shot_frame();
            ASSERT_EQ(f.stop, 0);
            if (frame == 6) {
                EXPECT_TRUE(f.sprites.empty());
                EXPECT_EQ(shot_w(0, 0), 0u);
                break;
            }
            ASSERT_EQ(f.sprites.size(), 1u);
            EXPECT_EQ(f.sprites[0].w[0], 0x0020u | (c.colour << 8));
            EXPECT_EQ(f.sprites[0].w[1], (uint16_t)(code + (frame - 1) * c.step));
            EXPECT_EQ(f.sprites[0].w[2], sx);
            EXPECT_EQ(f.sprites[0].w[3], sy);
            EXPECT_EQ(f.sprites[0].w[4], 0x0300u + c.offset);
            EXPECT_EQ(shot_w(0, 0), 0x9120u + c.kind);
            EXPECT_EQ(shot_w(0, 36), 5u - frame);
        }
        const auto& log = vxm_rig_entry_log();
        std::vector<VxmRigCall> spawns;
        for (const auto& e : log)
            if (e.address == SPAWN) spawns.push_back(e);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].d[0], c.effect);
        EXPECT_EQ(spawns[0].d[7] & 0xFFFF, 71u);
        EXPECT_EQ(spawns[0].a[6], shot_record(0));
        // Player 1's pool: the effect where the shot was struck, before the move.
        EXPECT_TRUE(spark_at(w_fx_pool1, 0));
        EXPECT_EQ(cell_w(w_fx_pool1, 0, 6), 0x1000u);
        EXPECT_FALSE(spark_at(w_fx_pool2, 0));
    }
}

TEST(ShotKinds11To13, PlayerTwosImpactSparksIntoItsOwnPool) {
    begin(0);
    put_running(36, 0x910C, 0x1000, 0x2000, 0, 0x0002, 0, 0, 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(shot_frame().stop, 0);
    ASSERT_EQ(vxm_rig_entry_calls(SPAWN), 1);
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == SPAWN) {
            EXPECT_EQ(e.d[7] & 0xFFFF, 35u);
        }
    EXPECT_TRUE(spark_at(w_fx_pool2, 0));
    EXPECT_FALSE(spark_at(w_fx_pool1, 0));
}

TEST(ShotKinds11To13, KindElevenImpactStartPullsBackAndLosesItsStepsLowByte) {
    struct Case {
        uint16_t status, w26, move_mode;
        uint16_t effect_x, x_after, w26_after;
    };
    const Case cases[] = {
        {0x900B, 0x0000, 0, 0x0C00, 0x0C40, 0x0000},   // struck before its first flight step
        {0x910B, 0x0000, 0, 0x1000, 0x1040, 0x0000},   // struck later: no pull-back
        {0x910B, 0x0094, 1, 0x1000, 0x1000, 0x0000},   // the step becomes 0: no move
        {0x910B, 0x0180, 1, 0x1000, 0x1100, 0x0100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " +26 " << c.w26);
        begin(0);
        put_running(0, c.status, 0x1000, 0x2000, c.w26, 0x0002, c.move_mode, 0x0040, 0xFFC0);
        ASSERT_EQ(shot_frame().stop, 0);
        EXPECT_TRUE(spark_at(w_fx_pool1, 0));
        EXPECT_EQ(cell_w(w_fx_pool1, 0, 6), c.effect_x);
        EXPECT_EQ(vxm_rig_r8(w_fx_pool1 + 27), c.w26_after & 0xFFu);   // the spawn saw the cleared byte
        EXPECT_EQ(shot_w(0, 6), c.x_after);
        EXPECT_EQ(shot_w(0, 26), c.w26_after);
        EXPECT_EQ(shot_w(0, 0), 0x912Bu);
    }
}

TEST(ShotKinds11To13, ImpactStartFreedByTheBoundsHasSpawnedItsEffect) {
    begin(0);
    put_running(0, 0x910B, 0x57F0, 0x2000, 0, 0x0002, 0, 0x0040, 0);
    const ShotFrame f = shot_frame();
    ASSERT_EQ(f.stop, 0);
    EXPECT_TRUE(f.sprites.empty());
    EXPECT_EQ(shot_w(0, 0), 0u);
    EXPECT_TRUE(spark_at(w_fx_pool1, 0));
}

TEST(ShotKinds11To13, ImpactGoesOnWithTheEffectPoolFull) {
    begin(0);
    for (int i = 0; i < 30; ++i) vxm_rig_w16(w_fx_pool1 + 32 * (uint32_t)i, 0x8000);
    put_running(0, 0x910D, 0x1000, 0x2000, 0, 0x0002, 0, 0, 0);
    int drawn = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        const ShotFrame f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        drawn += (int)f.sprites.size();
    }
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(shot_w(0, 0), 0u);
    EXPECT_EQ(cell_w(w_fx_pool1, 29, 0), 0x8000u);
}

TEST(ShotKinds11To13, TwinsHaveNoImpact) {
    begin(11);
    put_running(0, 0x910C, 0x1000, 0x2000, 0, 0x0002, 0, 0x0040, 0);   // struck kind 12: freed
    put_running(1, 0x910D, 0x1000, 0x2000, 0, 0x0002, 0, 0x0040, 0);   // struck kind 13: freed
    put_running(2, 0x912C, 0x1000, 0x2000, 0, 0x0002, 0, 0x0040, 0);   // kind 12 in its impact: freed
    put_running(3, 0x900B, 0x1000, 0x2000, 0, 0x0002, 0, 0x0040, 0);   // struck kind 11 flies on
    vxm_rig_trace_entries(true);
    const ShotFrame f = shot_frame();
    ASSERT_EQ(f.stop, 0);
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 0);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(shot_w(n, 0), 0u) << n;
    EXPECT_EQ(shot_w(3, 0), 0x910Bu);
    EXPECT_EQ(shot_w(3, 6), 0x1040u);
    ASSERT_EQ(f.sprites.size(), 1u);
    EXPECT_EQ(f.sprites[0].w[1], 0x0400u);
    EXPECT_FALSE(spark_at(w_fx_pool1, 0));
}

// A kind-11 impact under way when the flow state becomes 11 flies with its impact
// picture and its countdown standing, and resumes the countdown under the normal table.
TEST(ShotKinds11To13, KindElevenImpactStandsStillInTheTwin) {
    begin(11);
    shot_put(0, {0x912B, 0x0630, 0x3001, 0x1000, 0x2000, 0x0300, 0, 0, 0, 0, 0, 0, 0x0010, 0, 0x0002, 0x3300,
                 0x0040, 0xFFC0, 2});
    ShotFrame f = shot_frame();
    ASSERT_EQ(f.stop, 0);
    EXPECT_EQ(shot_w(0, 36), 2u);
    EXPECT_EQ(shot_w(0, 4), 0x3001u);
    EXPECT_EQ(shot_w(0, 6), 0x1040u);
    EXPECT_EQ(shot_w(0, 8), 0x1FC0u);
    ASSERT_EQ(f.sprites.size(), 1u);
    EXPECT_EQ(f.sprites[0].w[1], 0x3001u);
    EXPECT_EQ(f.sprites[0].w[4], 0x0300u);

    vxm_rig_w16(w_flow_state, 0);
    for (uint16_t timer : {1, 0}) {
        f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        EXPECT_EQ(shot_w(0, 36), timer);
        EXPECT_EQ(shot_w(0, 6), 0x1040u);
        ASSERT_EQ(f.sprites.size(), 1u);
        EXPECT_EQ(f.sprites[0].w[1], 0x3001u + (2u - timer));
    }
    f = shot_frame();
    EXPECT_TRUE(f.sprites.empty());
    EXPECT_EQ(shot_w(0, 0), 0u);
}
