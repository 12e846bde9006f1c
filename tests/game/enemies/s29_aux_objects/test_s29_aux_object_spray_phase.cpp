// The spray phase of the auxiliary multi-part object: its start, a whole phase call by
// call (sprays on odd calls, aimed shots on calls 129 + 25k, the silent ending call 421,
// the pause 256 - 2L), a spray shot's scatter, speed and side from the random draws and
// the side bit, the window and the missing player; cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPRAY = 0x020384;
constexpr uint32_t FIRE_FINE = 0x050F94, FIRE_FAST_FINE = 0x050F58, TAB128 = 0x057EBA, DIR = 0x059C66;
constexpr uint32_t WINDOW_TEST = 0x05A2AC;

using namespace aux_fields;

// The object with part 16 at (0x3000, 0x2000), player 1 below it, level `level`.
void spray_begin(uint16_t level = 0) {
    aux_begin();
    aux_direct();
    enemy_bullet_descriptors();
    vxm_rig_w32(aux_part(16) + 6, 0x30002000);
    enemy_player(0, 0x3000, 0x3000);
    vxm_rig_w16(w_level, level);
}

}  // namespace

// The first call: part 16 bit 7, the target toggled, 420 calls (419 left after it), the
// spray countdown 0 (reload 1) used at once, the aimed countdown 128 - 1 (reload 24).
TEST(AuxObjectSpray, Start) {
    spray_begin();
    vxm_rig_w8(aux_record() + 5, 0x00);
    ASSERT_EQ(aux_call(SPRAY, 0), 0);
    EXPECT_EQ(r8(16, 1), 0x81u);
    EXPECT_EQ(vxm_rig_r8(aux_record() + 5), 0x01u);
    EXPECT_EQ(r16(0, 24), 419u);
    EXPECT_EQ(r8(16, 28), 1u);
    EXPECT_EQ(r8(16, 29), 1u);
    EXPECT_EQ(r8(16, 26), 127u);
    EXPECT_EQ(r8(16, 27), 24u);
    EXPECT_EQ(aux_calls(FIRE_FINE).size(), 1u);
}

// A whole phase: 210 spray shots on the odd calls 1-419, twelve aimed shots on calls
// 129, 154, ..., 404 (D0 0x00080019 from x - 0x2C0), the target toggled at the start and
// after each; call 421 fires nothing and ends the phase with the pause 256 - 2L.
TEST(AuxObjectSpray, AWholePhase) {
    for (uint16_t level : {0, 63}) {
        SCOPED_TRACE(level);
        spray_begin(level);
        vxm_rig_w8(aux_record() + 5, 0x00);
        std::vector<int> sprays, aimed;
        for (int call = 1; call <= 421; ++call) {
            ASSERT_EQ(aux_call(SPRAY, 0), 0);
            if (!aux_calls(FIRE_FINE).empty()) sprays.push_back(call);
            for (const VxmRigCall& c : aux_calls(FIRE_FAST_FINE)) {
                aimed.push_back(call);
                EXPECT_EQ(c.d[0], 0x00080019u);
                EXPECT_EQ(c.d[2], 0x2D402000u);
                EXPECT_EQ(c.d[3], 0u);
                EXPECT_EQ(c.ret, 0x02045Au);
            }
            if (call == 420) {
                EXPECT_EQ(r8(16, 1) & 0x80, 0x80u);
            }
        }
        ASSERT_EQ(sprays.size(), 210u);
        EXPECT_EQ(sprays.front(), 1);
        EXPECT_EQ(sprays.back(), 419);
        std::vector<int> want;
        for (int k = 0; k < 12; ++k) want.push_back(129 + 25 * k);
        EXPECT_EQ(aimed, want);
        EXPECT_EQ(vxm_rig_r8(aux_record() + 5) & 1, 1u);   // 13 toggles
        EXPECT_EQ(r16(0, 28), 256u - 2 * level);
        EXPECT_EQ(r8(16, 1), 0u);
    }
}

// A spray shot: direction aim + (tab128 - 32), D0 = (-(tab64a + 11)) << 16 | 5, from
// (x - 0x140, y + 0x340), or y - 0x340 when the call set the side bit. The draws read
// index+1 and index+2 of the tables.
TEST(AuxObjectSpray, ScatterSpeedAndSide) {
    struct Case {
        uint8_t side_before, scatter, speed;
        uint32_t d0, d2;
        int turn;
    } const cases[] = {{0x00, 0x30, 5, 0xFFF00005, 0x2EC01CC0, +0x10},
                       {0x01, 0x10, 0, 0xFFF50005, 0x2EC02340, -0x10},
                       {0x00, 0x20, 63, 0xFFB60005, 0x2EC01CC0, 0}};
    // The two table bytes the draws read, put back afterwards for the other tests.
    const uint32_t scatter_at = RANDOM_TAB128 + 0x11, speed_at = RANDOM_TAB64A + 0x12;
    const uint32_t scatter_was = vxm_rig_r8(scatter_at), speed_was = vxm_rig_r8(speed_at);
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.scatter);
        spray_begin();
        w8(16, 1, 0x80 | c.side_before);
        w16(0, 24, 100);
        w16(16, 28, 0x0001);
        w16(16, 26, 0x0518);
        vxm_rig_w16(w_random_index, 0x0010);
        vxm_test_rom_poke8(scatter_at, c.scatter);
        vxm_test_rom_poke8(speed_at, c.speed);
        ASSERT_EQ(aux_call(SPRAY, 0), 0);
        const auto shots = aux_calls(FIRE_FINE);
        ASSERT_EQ(shots.size(), 1u);
        const uint32_t aim = aux_calls(TAB128)[0].d[1] & 0xFF;
        EXPECT_EQ(shots[0].d[1] & 0xFF, (uint32_t)(uint8_t)(aim + c.turn));
        EXPECT_EQ(shots[0].d[0], c.d0);
        EXPECT_EQ(shots[0].d[2], c.d2);
        EXPECT_EQ(shots[0].d[3], 0u);
        EXPECT_EQ(shots[0].ret, 0x020426u);
        EXPECT_EQ(r8(16, 1), 0x80u | (c.side_before ^ 1));
    }
    vxm_test_rom_poke8(scatter_at, scatter_was);
    vxm_test_rom_poke8(speed_at, speed_was);
}

// Outside the window the spray's reload and side change happen, nothing is fired. With
// no player the spray call returns at once, leaving the aimed countdown at 0; on the
// next call the aimed shot reloads and is lost, the target not toggled.
TEST(AuxObjectSpray, WindowAndNoPlayer) {
    spray_begin();
    vxm_rig_w32(aux_part(16) + 6, 0x10002000);
    w8(16, 1, 0x80);
    w16(0, 24, 100);
    w16(16, 28, 0x0001);
    w16(16, 26, 0x0518);
    ASSERT_EQ(aux_call(SPRAY, 0), 0);
    EXPECT_EQ(r8(16, 1), 0x81u);
    EXPECT_EQ(r8(16, 28), 1u);
    EXPECT_TRUE(aux_calls(DIR).empty());
    EXPECT_TRUE(aux_calls(FIRE_FINE).empty());

    spray_begin();
    enemy_player_absent(0);
    enemy_player_absent(1);
    w8(16, 1, 0x80);
    w16(0, 24, 100);
    w16(16, 28, 0x0001);   // a spray due now
    w16(16, 26, 0x0018);   // and the aimed shot too
    vxm_rig_w8(aux_record() + 5, 0x00);
    ASSERT_EQ(aux_call(SPRAY, 0), 0);
    EXPECT_EQ(r8(16, 26), 0u);
    EXPECT_EQ(aux_calls(WINDOW_TEST).size(), 1u);
    ASSERT_EQ(aux_call(SPRAY, 0), 0);
    EXPECT_EQ(r8(16, 26), 24u);
    EXPECT_EQ(aux_calls(DIR).size(), 1u);
    EXPECT_EQ(aux_calls(DIR)[0].ret, 0x020440u);
    EXPECT_TRUE(aux_calls(FIRE_FAST_FINE).empty());
    EXPECT_EQ(vxm_rig_r8(aux_record() + 5), 0x00u);
}

// A call with nothing due: 132 cycles from the instruction times.
TEST(AuxObjectSpray, Cycles) {
    spray_begin();
    w8(16, 1, 0x80);
    w16(0, 24, 100);
    w16(16, 28, 0x0100);
    w16(16, 26, 0x0518);
    EXPECT_EQ(aux_own_cycles(SPRAY, 0, 0x020462), 132u);
}
