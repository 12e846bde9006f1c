// The fan and ring phase of the auxiliary multi-part object: the three variants by the
// sign of part 0's +5 (length, fan and ring intervals) over whole phases, the fans'
// directions in both bullet sets, the rings' 23 shots and their turning base, the
// window and the missing player, the pause 256 - 4L; cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FAN_RING = 0x020224;
constexpr uint32_t FIRE_FINE = 0x050F94, FIRE_FAST_FINE = 0x050F58, DIR = 0x059C66;

using namespace aux_fields;

// The object with part 16 at (0x3000, 0x2000), player 1 below it, half selector `half`.
void phase_begin(uint8_t half, uint16_t bullet_set = 0, uint16_t level = 0) {
    aux_begin();
    aux_direct();
    enemy_bullet_descriptors();
    enemy_bullet_set(bullet_set);
    vxm_rig_w32(aux_part(16) + 6, 0x30002000);
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w16(w_level, level);
    w8(0, 5, half);
    vxm_rig_w8(aux_record() + 5, 0x00);
}

}  // namespace

// Whole phases of the three variants: the calls with a fan and with a ring, the ending
// call (length + 1) silent, part 16's +26 word, the pause 256 - 4L.
TEST(AuxObjectFanRing, WholePhasesByVariant) {
    struct Case {
        uint8_t half;
        int length, fan_every, ring_every;
        uint16_t word26, level;
    } const cases[] = {{0x01, 256, 32, 36, 4, 0}, {0x80, 320, 32, 18, 4, 10}, {0x00, 440, 44, 18, 6, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.half);
        phase_begin(c.half, 0, c.level);
        std::vector<int> fans, rings, want_fans, want_rings;
        for (int call = 1; call <= c.length + 1; ++call) {
            ASSERT_EQ(aux_call(FAN_RING, 0), 0);
            const size_t fan_shots = aux_calls(FIRE_FAST_FINE).size(), ring_shots = aux_calls(FIRE_FINE).size();
            if (fan_shots) fans.push_back(call);
            if (ring_shots) rings.push_back(call);
            EXPECT_TRUE(fan_shots == 0 || fan_shots == 5) << call;
            EXPECT_TRUE(ring_shots == 0 || ring_shots == 23) << call;
            if (call == 1) {
                EXPECT_EQ(r16(16, 26), c.word26);
            }
        }
        for (int k = 1; k <= c.length; k += c.fan_every) want_fans.push_back(k);
        for (int k = 1; k <= c.length; k += c.ring_every) want_rings.push_back(k);
        EXPECT_EQ(fans, want_fans);
        EXPECT_EQ(rings, want_rings);
        EXPECT_EQ(r16(0, 28), 256u - 4 * c.level);
        EXPECT_EQ(r8(16, 1), 0u);
        // A toggle at the start and after every fan and ring.
        EXPECT_EQ(vxm_rig_r8(aux_record() + 5) & 1, (1 + fans.size() + rings.size()) & 1);
    }
}

// The first call's fan and ring: set A five shots aim - 12 ... + 12 (D0 0x00040018 from
// x - 0x2C0); set B fifteen at -45 ... -21, -12 ... +12, +21 ... +45; ring 0 of type 7
// from direction 128 - 121 = 7 by 11; part 16 +31 = 6, the ring base 142 after it.
TEST(AuxObjectFanRing, FanAndRingShots) {
    const int set_a[] = {-12, -6, 0, 6, 12};
    const int set_b[] = {-45, -39, -33, -27, -21, -12, -6, 0, 6, 12, 21, 27, 33, 39, 45};
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        phase_begin(0x01, set);
        ASSERT_EQ(aux_call(FAN_RING, 0), 0);
        const auto dirs = aux_calls(DIR);
        ASSERT_EQ(dirs.size(), 1u);
        const auto fan = aux_calls(FIRE_FAST_FINE);
        ASSERT_EQ(fan.size(), set ? 15u : 5u);
        // The aim: the first shot's direction less its offset.
        const uint8_t at = (uint8_t)(fan[0].d[1] - (set ? -45 : -12));
        for (size_t k = 0; k < fan.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fan[k].d[1] & 0xFF, (uint32_t)(uint8_t)(at + (set ? set_b[k] : set_a[k])));
            EXPECT_EQ(fan[k].d[0], 0x00040018u);
            EXPECT_EQ(fan[k].d[2], 0x2D402000u);
            EXPECT_EQ(fan[k].d[3], 0u);
        }
        EXPECT_EQ(fan[0].ret, set ? 0x0202F6u : 0x020310u);
        const auto ring = aux_calls(FIRE_FINE);
        ASSERT_EQ(ring.size(), 23u);
        for (size_t k = 0; k < 23; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(ring[k].d[0], 7u);
            EXPECT_EQ(ring[k].d[1] & 0xFF, (uint32_t)(uint8_t)(7 + 11 * k));
            EXPECT_EQ(ring[k].d[2], 0x2D402000u);
            EXPECT_EQ(ring[k].ret, 0x020354u);
        }
        EXPECT_EQ(r8(16, 31), 6u);
        EXPECT_EQ(r16(0, 20), 142u);
        EXPECT_EQ(vxm_rig_r8(aux_record() + 5), 0x01u);   // three toggles
    }
}

// Ring k starts at 7 + 14 k; a ring lost to the window leaves the base. The fan needs a
// player (lost without one: no toggle, +31 = 6 all the same); the ring does not.
TEST(AuxObjectFanRing, RingBaseWindowAndNoPlayer) {
    phase_begin(0x80);
    std::vector<uint32_t> firsts;
    for (int call = 1; call <= 8 * 18 + 1; ++call) {
        // Outside the window on the calls of rings 2 and 5.
        vxm_rig_w32(aux_part(16) + 6, (call == 37 || call == 91) ? 0x10002000 : 0x30002000);
        ASSERT_EQ(aux_call(FAN_RING, 0), 0);
        const auto ring = aux_calls(FIRE_FINE);
        if (!ring.empty()) firsts.push_back(ring[0].d[1] & 0xFF);
    }
    EXPECT_EQ(firsts, (std::vector<uint32_t>{7, 21, 35, 49, 63, 77, 91}));

    phase_begin(0x01);
    enemy_player_absent(0);
    enemy_player_absent(1);
    ASSERT_EQ(aux_call(FAN_RING, 0), 0);
    EXPECT_TRUE(aux_calls(FIRE_FAST_FINE).empty());
    EXPECT_EQ(aux_calls(FIRE_FINE).size(), 23u);
    EXPECT_EQ(r8(16, 31), 6u);
    EXPECT_EQ(r8(16, 28), 32u);
    EXPECT_EQ(vxm_rig_r8(aux_record() + 5), 0x00u);   // the start's and the ring's

    phase_begin(0x01);
    vxm_rig_w32(aux_part(16) + 6, 0x10002000);
    ASSERT_EQ(aux_call(FAN_RING, 0), 0);
    EXPECT_TRUE(aux_calls(DIR).empty());
    EXPECT_TRUE(aux_calls(FIRE_FINE).empty());
    EXPECT_EQ(r8(16, 31), 2u);
    EXPECT_EQ(r16(0, 20), 128u);
    EXPECT_EQ(vxm_rig_r8(aux_record() + 5), 0x01u);
}

// A call with nothing due: 132 cycles from the instruction times.
TEST(AuxObjectFanRing, Cycles) {
    phase_begin(0x01);
    w8(16, 1, 0x80);
    w16(0, 24, 100);
    w8(16, 28, 5);
    w8(0, 22, 5);
    EXPECT_EQ(aux_own_cycles(FAN_RING, 0, 0x020364), 132u);
}
