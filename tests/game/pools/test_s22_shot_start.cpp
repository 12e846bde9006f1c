// The shot start handlers of both tables, one shot-loop call a frame: kinds 0-2 drawn
// twice and started on the second pass, kind 3 started undrawn, kind 4 on into kind 12
// in the same pass, kinds 5-7 with a 64-step direction and drawn once.
#include <gtest/gtest.h>

#include "shot_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The code-offset tables as the tests seed them: word i of table t is
// 0x0010 (i + 1) + 0x0100 t, so each table holds its own values.
const uint32_t kCodeTables[6] = {SHOT_K0_CODE_OFFSETS,     SHOT_K1_CODE_OFFSETS,     SHOT_K2_CODE_OFFSETS,
                                 SHOT_K0_CODE_OFFSETS_F11, SHOT_K1_CODE_OFFSETS_F11, SHOT_K2_CODE_OFFSETS_F11};

void begin(uint32_t flow_state) {
    shot_begin();
    for (uint32_t t = 0; t < 6; ++t)
        for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(kCodeTables[t] + 2 * i, 0x0010 * (i + 1) + 0x0100 * t);
    vxm_rig_w16(w_flow_state, flow_state);
}

// A record as a creator leaves it: attribute 0x0624 (flip bit set), code 0x0100,
// x 0x2000, y 0x3000, size 0x0101, offsets 0xFE00 / 0xFF00, box 0x0111 / 0x0333,
// power 0x0010, then the words at +26 (speed, dir), +28 (anim_index, code_flag), +30
// (tag, move_mode) and the pending code, size and offsets 0xFC00 / 0xFD00.
uint32_t put_new(int n, uint16_t status, uint16_t w26, uint16_t w28, uint16_t w30, uint16_t code, uint16_t size) {
    return shot_put(n, {status, 0x0624, 0x0100, 0x2000, 0x3000, 0x0101, 0xFE00, 0xFF00, 0x0111, 0x0333, 0x4444,
                        0x5555, 0x0010, w26, w28, w30, code, size, 0xFC00, 0xFD00});
}

}  // namespace

TEST(ShotStart, KindsZeroToTwoDrawTwiceAndStartOnTheSecondPass) {
    struct Case {
        uint32_t flow_state, kind, table;
    };
    const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {11, 0, 3}, {11, 1, 4}, {11, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flow " << c.flow_state << " kind " << c.kind);
        begin(c.flow_state);
        shot_velocity(3, 0x10, 0x0123, 0xFF80);
        // anim_index 4 and code_flag 1: the table's third word.
        put_new(0, (uint16_t)(0x8000 + c.kind), 0x0310, 0x0401, 0x0700, 0x0240, 0x0202);

        ShotFrame f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        ASSERT_EQ(f.sprites.size(), 1u);
        // As built: (0x2000 + 0xFE00) >> 6 = 0x78, (0x3000 + 0xFF00) >> 6 = 0xBC; the last
        // six bytes of the entry untouched.
        const uint16_t first[8] = {0x0624, 0x0100, 0x0078, 0x00BC, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.sprites[0].w[i], first[i]) << i;
        EXPECT_EQ(shot_w(0, 0), 0x8040u + c.kind);
        EXPECT_EQ(shot_w(0, 2), 0x0620u);
        const uint16_t kept[][2] = {{4, 0x0100}, {10, 0x0101}, {12, 0xFE00}, {14, 0xFF00}, {16, 0x0111},
                                    {32, 0x0240}, {34, 0x0202}, {36, 0xFC00}, {38, 0xFD00}};
        for (const auto& k : kept) EXPECT_EQ(shot_w(0, k[0]), k[1]) << k[0];

        f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        ASSERT_EQ(f.sprites.size(), 1u);
        EXPECT_EQ(f.sprites[0].w[0], 0x0620u);   // drawn with the flip inverted, before the set-up
        EXPECT_EQ(f.sprites[0].w[1], 0x0100u);
        EXPECT_EQ(shot_w(0, 0), 0x8048u + c.kind);
        EXPECT_EQ(shot_w(0, 2), 0x0624u);        // the flip back where it was
        EXPECT_EQ(shot_w(0, 4), 0x0240u + 0x0030 + 0x0100 * c.table);
        EXPECT_EQ(shot_w(0, 10), 0x0202u);
        EXPECT_EQ(shot_w(0, 12), 0xFC00u);
        EXPECT_EQ(shot_w(0, 14), 0xFD00u);
        EXPECT_EQ(shot_w(0, 16), 0x0333u);
        EXPECT_EQ(shot_w(0, 32), 0x0123u);
        EXPECT_EQ(shot_w(0, 34), 0xFF80u);
        EXPECT_EQ(shot_w(0, 6), 0x2000u);        // the start handler moves nothing
        EXPECT_EQ(shot_w(0, 8), 0x3000u);
        const uint16_t untouched[][2] = {{20, 0x4444}, {22, 0x5555}, {24, 0x0010}, {26, 0x0310}, {28, 0x0401}, {30, 0x0700}};
        for (const auto& u : untouched) EXPECT_EQ(shot_w(0, u[0]), u[1]) << u[0];
    }
}

TEST(ShotStart, KindZeroCodeAndVelocityBySetUpBytes) {
    struct Case {
        uint16_t w28, w30, pending;   // anim_index and code_flag, tag and move_mode, pending code
        uint16_t code, dx, dy;        // normal table; the twin's code adds 0x0300 with code_flag set
    };
    const Case cases[] = {
        {0x0400, 0x0000, 0x0240, 0x0240, 0x0123, 0xFF80},   // code_flag 0: word +32 exactly
        {0x0A01, 0x0000, 0xFFF0, 0x0050, 0x0123, 0xFF80},   // 0xFFF0 + 0x0060, modulo 65536
        {0x0001, 0x0001, 0x0240, 0x0250, 0x0240, 0x0202},   // move_mode: +32 / +34 keep code and size
    };
    for (uint32_t flow_state : {0u, 11u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "flow " << flow_state << " +28 " << c.w28 << " +30 " << c.w30);
            begin(flow_state);
            shot_velocity(3, 0x10, 0x0123, 0xFF80);
            put_new(0, 0x8000, 0x0310, c.w28, c.w30, c.pending, 0x0202);
            ASSERT_EQ(shot_frame().stop, 0);
            ASSERT_EQ(shot_frame().stop, 0);
            const uint16_t twin = (flow_state == 11 && (c.w28 & 0xFF)) ? 0x0300 : 0;
            EXPECT_EQ(shot_w(0, 4), (uint16_t)(c.code + twin));
            EXPECT_EQ(shot_w(0, 16), 0x0333u);
            EXPECT_EQ(shot_w(0, 32), c.dx);
            EXPECT_EQ(shot_w(0, 34), c.dy);
        }
    }
}

TEST(ShotStart, KindThreeStartsUndrawnWithStepWordOrVelocity) {
    for (uint32_t flow_state : {0u, 11u}) {
        SCOPED_TRACE(flow_state);
        begin(flow_state);
        shot_velocity(5, 8, 0x0040, 0xFFC0);
        put_new(0, 0x8003, 0x1280, 0x0004, 0x0001, 0x0240, 0x0202);   // move_mode set
        put_new(1, 0x8003, 0x0508, 0x0004, 0x0000, 0x0241, 0x0203);   // speed 5, direction 8
        const ShotFrame f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        EXPECT_TRUE(f.sprites.empty());
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(shot_w(n, 0), 0x800Bu);    // bit 6 untouched
            EXPECT_EQ(shot_w(n, 2), 0x0624u);    // the flip untouched
            EXPECT_EQ(shot_w(n, 12), 0xFC00u);
            EXPECT_EQ(shot_w(n, 14), 0xFD00u);
            EXPECT_EQ(shot_w(n, 16), 0x0333u);
        }
        EXPECT_EQ(shot_w(0, 4), 0x0240u);
        EXPECT_EQ(shot_w(0, 10), 0x0202u);
        EXPECT_EQ(shot_w(0, 26), 0x0094u);       // 0x1280 >> 5
        EXPECT_EQ(shot_w(0, 32), 0x0240u);
        EXPECT_EQ(shot_w(0, 34), 0x0202u);
        EXPECT_EQ(shot_w(1, 4), 0x0241u);
        EXPECT_EQ(shot_w(1, 10), 0x0203u);
        EXPECT_EQ(shot_w(1, 26), 0x0508u);
        EXPECT_EQ(shot_w(1, 32), 0x0040u);
        EXPECT_EQ(shot_w(1, 34), 0xFFC0u);
    }
}

TEST(ShotStart, KindFourFliesAsKindTwelveInTheSamePass) {
    for (uint32_t flow_state : {0u, 11u}) {
        SCOPED_TRACE(flow_state);
        begin(flow_state);
        shot_velocity(2, 4, 0x0100, 0xFF00);
        put_new(0, 0x8004, 0x0204, 0x0004, 0x0001, 0x0240, 0x0202);   // move_mode set: ignored
        put_new(1, 0x8004, 0x0204, 0x0004, 0x0000, 0x0241, 0x0203);
        vxm_rig_w16(shot_record(1) + 6, 0x5780);                      // 0x5780 + 0x0100: off the field
        const ShotFrame f = shot_frame();
        ASSERT_EQ(f.stop, 0);
        EXPECT_EQ(shot_w(0, 0), 0x800Cu);
        EXPECT_EQ(shot_w(0, 32), 0x0100u);
        EXPECT_EQ(shot_w(0, 34), 0xFF00u);
        EXPECT_EQ(shot_w(0, 16), 0x0111u);       // +16 untouched
        EXPECT_EQ(shot_w(0, 6), 0x2100u);        // the kind-12 flight step of this pass
        EXPECT_EQ(shot_w(0, 8), 0x2F00u);
        EXPECT_EQ(shot_w(1, 0), 0u);             // freed in the frame of its start
        ASSERT_EQ(f.sprites.size(), 1u);
        // Flight appearance: code 0x0240, size 0x0202, (0x2100 + 0xFC00) >> 6 = 0x74,
        // (0x2F00 + 0xFD00) >> 6 = 0xB0.
        const uint16_t want[5] = {0x0624, 0x0240, 0x0074, 0x00B0, 0x0202};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.sprites[0].w[i], want[i]) << i;
    }
}

TEST(ShotStart, KindsFiveToSevenUseSixtyFourDirectionsAndDrawOnce) {
    for (uint32_t flow_state : {0u, 11u}) {
        for (uint16_t kind : {5, 6, 7}) {
            SCOPED_TRACE(testing::Message() << "flow " << flow_state << " kind " << kind);
            begin(flow_state);
            // Direction byte 0xC5 is 5 of 64: the pair of index 4 x 5 = 20.
            shot_velocity(1, 20, 0x0030, 0x0050);
            put_new(0, (uint16_t)(0x8000 + kind), 0x01C5, 0x0004, 0x0001, 0x0240, 0x0202);
            const ShotFrame f = shot_frame();
            ASSERT_EQ(f.stop, 0);
            EXPECT_EQ(shot_w(0, 0), 0x8008u + kind);
            EXPECT_EQ(shot_w(0, 32), 0x0030u);
            EXPECT_EQ(shot_w(0, 34), 0x0050u);
            EXPECT_EQ(shot_w(0, 16), 0x0111u);
            EXPECT_EQ(shot_w(0, 6), 0x2000u);
            ASSERT_EQ(f.sprites.size(), 1u);
            // After the set-up: (0x2000 + 0xFC00) >> 6 = 0x70, (0x3000 + 0xFD00) >> 6 = 0xB4.
            const uint16_t want[5] = {0x0624, 0x0240, 0x0070, 0x00B4, 0x0202};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(f.sprites[0].w[i], want[i]) << i;
        }
    }
}
