// Large object type A's flickering decorations (parts 12, 13), called as the part pass
// calls them: nothing on even frames, one sprite and one step of the four-code cycle on
// odd frames, whatever the status; a code off the cycle counts on; the cost.
#include <gtest/gtest.h>

#include <cstdint>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t DECORATION = 0x02E114;
constexpr uint32_t D = w_part_pool_a + 12 * 32;

// The decoration at (0x3000, 0x2000) with display offsets (0x0100, -0x0200), attribute
// 0x2C05, size 0x0101.
void begin(uint8_t status, uint16_t code, uint16_t frame) {
    enemy_begin();
    enemy_task({SLOT, 0x4A, 0, 0});
    vxm_rig_w8(D, status);
    vxm_rig_w8(D + 1, status & 0x80);
    vxm_rig_w16(D + 2, 0x2C05);
    vxm_rig_w16(D + 4, code);
    vxm_rig_w32(D + 6, 0x30002000);
    vxm_rig_w16(D + 10, 0x0101);
    vxm_rig_w32(D + 12, 0x0100FE00);
    vxm_rig_w16(w_frame_count, frame);
}

}  // namespace

TEST(TypeADecorations, OddFramesStepAndDraw) {
    struct Case {
        const char* what;
        uint8_t status;
        uint16_t code, frame;
        uint16_t code_after;
        size_t sprites;
    } const cases[] = {
        {"even frame", 0x80, 0x6378, 2, 0x6378, 0},
        {"even frame, status 0", 0x00, 0x637A, 0x100, 0x637A, 0},
        {"odd frame", 0x80, 0x6378, 3, 0x637A, 1},
        {"odd frame, destroyed bit", 0x80, 0x637C, 3, 0x637E, 1},
        {"odd frame, status 0", 0x00, 0x637C, 0x101, 0x637E, 1},
        {"the cycle closes", 0x80, 0x637E, 5, 0x6378, 1},
        {"off the cycle: no wrap", 0x80, 0x6379, 5, 0x637B, 1},
        {"off the cycle, past the end", 0x80, 0x637F, 5, 0x6381, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.status, c.code, c.frame);
        vxm_rig_w16(w_motion_freeze, 1);
        vxm_rig_w8(w_event_flags, 0x80);
        const EnemyPass p = enemy_part_call(DECORATION, enemy_record(SLOT), D);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(D + 4), c.code_after);
        ASSERT_EQ(p.sprites.size(), c.sprites);
        EXPECT_TRUE(p.staging_a.empty());
        if (!c.sprites) continue;
        EXPECT_EQ(p.sprites[0].w[0], 0x2C05u);
        EXPECT_EQ(p.sprites[0].w[1], c.code_after);
        EXPECT_EQ(p.sprites[0].w[2], (0x3000u + 0x0100u) >> 6);
        EXPECT_EQ(p.sprites[0].w[3], (0x2000u - 0x0200u) >> 6);
        EXPECT_EQ(p.sprites[0].w[4], 0x0101u);
    }
}

// An odd frame in the cycle: BTST 20, BNE.S 10, ADDQ.W 16, CMPI.W 16, BNE.S 10, the draw
// 176, RTS 16 = 264; an even frame: BTST 20, BNE.S 8, RTS 16 = 44.
TEST(TypeADecorations, Costs) {
    for (uint16_t frame : {3, 2}) {
        SCOPED_TRACE(frame);
        begin(0x80, 0x6378, frame);
        const EnemyPass p = enemy_part_call(DECORATION, enemy_record(SLOT), D);
        const auto entries = enemy_calls(p, DECORATION);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].cycles_out - entries[0].cycles_in, frame & 1 ? 264u : 44u);
    }
}
