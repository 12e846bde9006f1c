// The scroll request of the player tasks (position follow for a lone player, movement
// follow with its locks and merging) and the bank's step back to level. Targets and
// pushes are worked out by hand from the play range and the three-eighths push.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SCROLL_FOLLOW = 0x007B6E, TOWARD_ZERO = 0x007B44;
constexpr uint32_t VIEW = 0x10006A;
constexpr uint32_t LOCKS = 0x104AF4;

void set_player(uint32_t rec, uint32_t status, uint32_t y, uint32_t move_y) {
    vxm_rig_w16(rec + 0, status);
    vxm_rig_w16(rec + 8, y);
    vxm_rig_w16(rec + 48, move_y);
}

TEST(ScrollFollow, ALonePlayersPositionSetsTheRequestFromTheViewPosition) {
    struct Case {
        uint32_t y, target;
    };
    const Case cases[] = {
        {0x0380, 0xF600}, {0x3880, 0x0A00}, {0x3C00, 0x0B40}, {0x0200, 0xF580}, {0, 0xF4C0}, {0x1E00, 0},
        // 169 units of y to a pixel of view: 168 either side of the middle is not yet one,
        // 169 is; 0x3840 is 6720 = 39 x 169 + 129 above the middle.
        {0x1EA8, 0}, {0x1EA9, 0x0040}, {0x1D58, 0}, {0x1D57, 0xFFC0}, {0x3840, 0x09C0},
    };
    for (int lone : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << lone << " y " << std::hex << c.y);
            vxm_rig_reset();
            const uint32_t rec = lone == 1 ? w_player1 : w_player2;
            const uint32_t other = lone == 1 ? w_player2 : w_player1;
            set_player(rec, 0x8020, c.y, 0x0055);
            set_player(other, 0x0100, 0x1000, 0x0040);    // down, not present
            vxm_rig_w16(VIEW, 0x0140);
            vxm_rig_w16(w_view_request, 0x7777);
            vxm_rig_w8(LOCKS, 0xC0);
            CPU.a[6] = rec;
            ASSERT_EQ(vxm_rig_call(SCROLL_FOLLOW), 0);
            EXPECT_EQ(vxm_rig_r16(w_view_request), (c.target - 0x0140) & 0xFFFF);
            EXPECT_EQ(vxm_rig_r16(rec + 48), 0x0055u);
            EXPECT_EQ(vxm_rig_r16(rec + 0), 0x8020u);
            EXPECT_EQ(vxm_rig_r8(LOCKS), 0xC0u);
        }
    }
}

struct MoveCase {
    uint32_t follow_mode;            // w_scroll_follow_mode
    uint32_t p2_status;              // player 1 is present
    uint32_t move_y, request, locks;
    uint32_t want_request;
    bool moving;
};

TEST(ScrollFollow, MovementPushesTheViewAndMergesWithTheRequest) {
    const MoveCase cases[] = {
        // pushes of about three eighths, rounded toward minus infinity
        {1, 0x8000, 0x0040, 0, 0, 0x0018, true},
        {1, 0x8000, 0xFFFF, 0, 0, 0xFFFE, true},
        {1, 0x8000, 0xFFFC, 0, 0, 0xFFFE, true},
        {1, 0x8000, 0x0100, 0, 0, 0x0060, true},
        {1, 0x8000, 0x0003, 0x1234, 0, 0x1234, true},
        {1, 0x8000, 0x0000, 0x1234, 0, 0x1234, false},
        // the same way keeps the larger push, opposite ways add up
        {1, 0x8000, 0x0040, 0x0020, 0, 0x0020, true},
        {1, 0x8000, 0x0040, 0x0010, 0, 0x0018, true},
        {1, 0x8000, 0xFFC0, 0x0010, 0, 0xFFF8, true},     // -0x18 onto 0x10
        {1, 0x8000, 0xFFC0, 0xFFF0, 0, 0xFFE8, true},     // -0x18 onto -0x10
        {1, 0x8000, 0xFFC0, 0xFFE0, 0, 0xFFE0, true},     // -0x18 onto -0x20
        {1, 0x8000, 0x0040, 0xFFF0, 0, 0x0008, true},
        // the edge locks: bit 7 stops positive pushes, bit 6 negative ones
        {1, 0x8000, 0x0040, 0, 0x80, 0, true},
        {1, 0x8000, 0x0040, 0, 0x40, 0x0018, true},
        {1, 0x8000, 0xFFC0, 0x0005, 0x40, 0x0005, true},
        {1, 0x8000, 0xFFC0, 0, 0x80, 0xFFE8, true},
        // two players present, or none, follow movement without the mode word
        {0, 0x8000, 0x0040, 0, 0, 0x0018, true},
        {0, 0x8000, 0x0000, 0x0044, 0, 0x0044, false},
        // the mode word makes even a lone player's view follow movement
        {1, 0x0000, 0x0040, 0, 0, 0x0018, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "mode " << c.follow_mode << " move_y " << c.move_y
                                        << " request " << c.request << " locks " << c.locks);
        vxm_rig_reset();
        set_player(w_player1, 0x8000 | (c.moving ? 0 : 0x20), 0x0380, c.move_y);
        set_player(w_player2, c.p2_status, 0x1000, 0x0700);
        vxm_rig_w16(w_scroll_follow_mode, c.follow_mode);
        vxm_rig_w16(w_view_request, c.request);
        vxm_rig_w8(LOCKS, c.locks);
        vxm_rig_w16(VIEW, 0x0300);
        CPU.a[6] = w_player1;
        ASSERT_EQ(vxm_rig_call(SCROLL_FOLLOW), 0);
        EXPECT_EQ(vxm_rig_r16(w_view_request), c.want_request);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 48), 0u);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 0), 0x8000u | (c.moving ? 0x20u : 0u));
        EXPECT_EQ(vxm_rig_r16(w_player2 + 48), 0x0700u);
        EXPECT_EQ(vxm_rig_r8(LOCKS), c.locks);
    }
}

TEST(ScrollFollow, TheBankStepsOneUnitTowardLevel) {
    struct Case {
        uint32_t before, after, d0;
    };
    const Case cases[] = {
        {8, 7, 0x0000FFFF}, {1, 0, 0x0000FFFF}, {0xFFF8, 0xFFF9, 1}, {0xFFFF, 0, 1}, {0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        vxm_rig_reset();
        vxm_rig_w16(w_player1 + 22, 0x1111);
        vxm_rig_w16(w_player1 + 24, c.before);
        vxm_rig_w16(w_player1 + 26, 0x2222);
        CPU.a[6] = w_player1;
        CPU.d[0] = 0xABCD1234;
        ASSERT_EQ(vxm_rig_call(TOWARD_ZERO), 0);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 24), c.after);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 22), 0x1111u);
        EXPECT_EQ(vxm_rig_r16(w_player1 + 26), 0x2222u);
    }
}

}  // namespace
