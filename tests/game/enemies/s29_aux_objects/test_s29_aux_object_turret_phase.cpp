// The turret phase of the auxiliary multi-part object: the start (part 16's bit 7, both
// turrets on and unarmed with their burst values, sixteen volleys), the running calls,
// the end only at exactly 0 with the pause 304 - 4L and the turrets off; cycles.
#include <gtest/gtest.h>

#include <cstdint>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t PHASE = 0x020630;

using namespace aux_fields;

}  // namespace

// The first call: part 16 +1 bit 7 set; each turret's +1 bit 0 set and bit 1 cleared
// (other bits kept), +16..+21 = 0, 1, 10, 10, 3, 5, +26 = 3, +28/+29 = 0x20; part 0's
// +24 = 16, the pause word untouched. A second call changes nothing.
TEST(AuxObjectTurretPhase, StartSwitchesTheTurretsOn) {
    aux_begin();
    aux_direct();
    w8(16, 1, 0x01);
    w8(17, 1, 0x42);
    w8(18, 1, 0x03);
    w16(0, 28, 0);
    for (int n : {17, 18}) w8(n, 26, 0x77);
    ASSERT_EQ(aux_call(PHASE, 0), 0);
    EXPECT_EQ(r8(16, 1), 0x81u);
    EXPECT_EQ(r8(17, 1), 0x41u);
    EXPECT_EQ(r8(18, 1), 0x01u);
    for (int n : {17, 18}) {
        SCOPED_TRACE(n);
        const uint8_t want[] = {0, 1, 10, 10, 3, 5};
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(r8(n, 16 + k), want[k]) << k;
        EXPECT_EQ(r8(n, 26), 3u);
        EXPECT_EQ(r8(n, 28), 0x20u);
        EXPECT_EQ(r8(n, 29), 0x20u);
    }
    EXPECT_EQ(r16(0, 24), 16u);
    EXPECT_EQ(r16(0, 28), 0u);
    w8(17, 18, 4);
    w16(0, 24, 9);
    ASSERT_EQ(aux_call(PHASE, 0), 0);
    EXPECT_EQ(r8(17, 18), 4u);
    EXPECT_EQ(r16(0, 24), 9u);
    EXPECT_EQ(r8(16, 1), 0x81u);
}

// A running phase ends only at a count of exactly 0: part 16 +1 := 0, the pause
// 304 - 4L, both turrets' bit 0 cleared (bit 1 kept).
TEST(AuxObjectTurretPhase, EndsOnlyAtZero) {
    struct Case {
        uint16_t left, level;
        bool ends;
        uint16_t pause;
    } const cases[] = {{0, 0, true, 304}, {0, 10, true, 264}, {0, 63, true, 52},
                       {1, 0, false, 7}, {0xFFFF, 0, false, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SCOPED_TRACE(c.level);
        aux_begin();
        aux_direct();
        w8(16, 1, 0x81);
        w8(17, 1, 0x03);
        w8(18, 1, 0x01);
        w16(0, 24, c.left);
        w16(0, 28, 7);
        vxm_rig_w16(w_level, c.level);
        ASSERT_EQ(aux_call(PHASE, 0), 0);
        EXPECT_EQ(r16(0, 28), c.pause);
        EXPECT_EQ(r8(16, 1), c.ends ? 0u : 0x81u);
        EXPECT_EQ(r8(17, 1), c.ends ? 0x02u : 0x03u);
        EXPECT_EQ(r8(18, 1), c.ends ? 0x00u : 0x01u);
        EXPECT_EQ(r16(0, 24), c.left);
    }
}

// Cycles, worked out from the instruction times: the start call 338, the ending call 180.
TEST(AuxObjectTurretPhase, Cycles) {
    aux_begin();
    aux_direct();
    EXPECT_EQ(aux_own_cycles(PHASE, 0, 0x0206C0), 338u);
    w16(0, 24, 0);
    EXPECT_EQ(aux_own_cycles(PHASE, 0, 0x0206C0), 180u);
}
