// The turret volley of the auxiliary multi-part object: the muzzle sector from the
// direction and D6, the one point of all eight shots (the muzzle long added as one long),
// the directions from -35 to +35, the two sets' D0, part 0's status bit 1 around each
// call (set B's spread and three-speed forms), the window test; the return address, the
// loop's check points and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t VOLLEY = 0x0207FC;
constexpr uint32_t FIRE_FINE = 0x050F94, WINDOW_TEST = 0x05A2AC;
constexpr int TURRET = 17;

// The object with the turret part at `position` facing `dir`, part 0's status `status`.
void volley_begin(uint16_t bullet_set, uint32_t position, uint8_t dir, uint8_t status = 0x80) {
    aux_begin();
    aux_direct();
    enemy_bullet_descriptors();
    enemy_bullet_set(bullet_set);
    vxm_rig_w8(aux_part(0), status);
    vxm_rig_w32(aux_part(TURRET) + 6, position);
    vxm_rig_w8(aux_part(TURRET) + 27, dir);
}
int volley(uint8_t d6) {
    CPU.d[6] = 0x12345600u | d6;
    return aux_call(VOLLEY, TURRET);
}

}  // namespace

// Set A: eight calls from the muzzle point of sector ((dir + D6) & 0xFF) >> 4, type 0x11
// at speed offset +1, directions dir - 35 + 10 k (wrapping in the byte). The image's
// muzzle longs carry the borrow of a negative y offset into x: sector 3's 0x01EFFF00
// moves (0x3000, 0x2000) by (+0x1F0, -0x100), not by x + 0x1EF.
TEST(AuxObjectVolley, SetAEightShotsFromTheSectorsMuzzle) {
    struct Case {
        uint8_t dir, d6;
        uint32_t point;
        uint8_t first;
    } const cases[] = {
        {0x30, 4, 0x31F01F00, 0x0D},  // sector 3: (+0x1F0, -0x100)
        {0xF8, 8, 0x30001E00, 0xD5},  // 0x100 wraps to sector 0: (0, -0x200)
        {0xF7, 8, 0x2F001E10, 0xD4},  // sector 15: (-0x100, -0x1F0)
        {0x10, 4, 0x31001E10, 0xED},  // sector 1: (+0x100, -0x1F0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.dir);
        volley_begin(0, 0x30002000, c.dir);
        ASSERT_EQ(volley(c.d6), 0);
        const auto shots = aux_calls(FIRE_FINE);
        ASSERT_EQ(shots.size(), 8u);
        for (size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shots[k].d[0], 0x00010011u);
            EXPECT_EQ(shots[k].d[1] & 0xFF, (uint32_t)(uint8_t)(c.first + 10 * k));
            EXPECT_EQ(shots[k].d[2], c.point);
            EXPECT_EQ(shots[k].d[3], 0u);
            EXPECT_EQ(shots[k].ret, 0x02084Au);
            EXPECT_EQ(shots[k].a[0], aux_part(0));
        }
        const auto bullets = enemy_bullets();
        ASSERT_EQ(bullets.size(), 8u);
        EXPECT_EQ(bullets[7].dir, (uint8_t)(c.first + 70));
        EXPECT_EQ(bullets[7].speed_offset, 1);
        EXPECT_EQ(bullets[7].position, c.point);
        EXPECT_EQ(CPU.d[6], 0x12345600u | c.d6);
        EXPECT_EQ(CPU.a[6], aux_part(TURRET));
    }
}

// Set B: D0 = 0xFFFE0011 and part 0's status bit 1 set for each call: with obj_flags
// AND 0x81 = 0 each call fires its spread pair at 8 either side (16 bullets), with
// obj_flags 0x01 three bullets at speed offsets -2, +3, +8 (24). Bit 1 is clear
// afterwards, the other status bits as they were.
TEST(AuxObjectVolley, SetBSpreadForms) {
    struct Case {
        uint8_t obj_flags, status;
        size_t bullets;
    } const cases[] = {{0x00, 0x80, 16}, {0x00, 0x83, 16}, {0x01, 0x82, 24}, {0x80, 0x81, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.obj_flags);
        SCOPED_TRACE((int)c.status);
        volley_begin(1, 0x30002000, 0x30, c.status);
        vxm_rig_w8(aux_record() + 13, c.obj_flags);
        ASSERT_EQ(volley(4), 0);
        const auto shots = aux_calls(FIRE_FINE);
        ASSERT_EQ(shots.size(), 8u);
        EXPECT_EQ(shots[0].d[0], 0xFFFE0011u);
        const auto bullets = enemy_bullets();
        ASSERT_EQ(bullets.size(), c.bullets);
        if (c.bullets == 16) {
            EXPECT_EQ(bullets[0].dir, 0x0D - 8);
            EXPECT_EQ(bullets[1].dir, 0x0D + 8);
            EXPECT_EQ(bullets[15].dir, 0x53 + 8);
        } else {
            EXPECT_EQ(bullets[0].speed_offset, -2);
            EXPECT_EQ(bullets[1].speed_offset, 3);
            EXPECT_EQ(bullets[2].speed_offset, 8);
            EXPECT_EQ(bullets[23].dir, 0x53);
        }
        EXPECT_EQ(bullets[0].position, 0x31F01F00u);
        EXPECT_EQ(vxm_rig_r8(aux_part(0)), (uint32_t)(c.status & ~0x02));
    }
}

// Outside the window (y above 8 pixels, x left of 112) nothing is fired.
TEST(AuxObjectVolley, OutsideTheWindowNothing) {
    for (uint32_t position : {0x300001FFu, 0x1BFF2000u}) {
        SCOPED_TRACE(position);
        volley_begin(0, position, 0x30);
        ASSERT_EQ(volley(4), 0);
        EXPECT_EQ(aux_calls(WINDOW_TEST).size(), 1u);
        EXPECT_TRUE(aux_calls(FIRE_FINE).empty());
        EXPECT_TRUE(enemy_bullets().empty());
    }
}

// The window test's return address, the loop's seven turns back, and a set-A volley's
// own cycles: 194 to the loop, 8 x 60 in it with 7 DBRA turns (10) and the last (14),
// the RTS (16).
TEST(AuxObjectVolley, ReturnsCheckPointsAndCycles) {
    volley_begin(0, 0x30002000, 0x30);
    vxm_rig_trace_check_points(VOLLEY, 0x020858);
    ASSERT_EQ(volley(4), 0);
    EXPECT_EQ(aux_calls(WINDOW_TEST)[0].ret, 0x020802u);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(7, 0x020852));
    volley_begin(0, 0x30002000, 0x30);
    CPU.d[6] = 4;
    EXPECT_EQ(enemy_call_own_cycles(VOLLEY, aux_record(), aux_part(TURRET), {WINDOW_TEST, FIRE_FINE}), 774u);
}
