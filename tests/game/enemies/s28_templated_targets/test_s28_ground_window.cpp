// The window margin that the random-spread gun, the large ground structure and the counted
// ground target share: x + 0xC00 (16-bit) at or above 0xF800, i.e. x from 0xEC00 to
// 0xF3FF, ends the task undrawn; any other x keeps it and draws it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 13;

struct GroundType {
    const char* name;
    uint32_t init, update, template_at;
    size_t sprites;   // drawn a live frame
};
const GroundType kTypes[] = {
    {"gun", 0x01D4F8, 0x01D51E, 0x01D614, 1},
    {"structure", 0x01D7CC, 0x01D7EC, 0x01D9B8, 5},
    {"counted target", 0x01D9D6, 0x01DA10, 0x01DADA, 1},
};

}  // namespace

TEST(GroundWindow, MarginOfTheThreeTypes) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xEC00, true}, {0xF3FF, true}, {0xF000, true}, {0xEBFF, false}, {0xF400, false},
                       {0x3000, false}};
    for (const GroundType& t : kTypes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << t.name << " x " << std::hex << c.x);
            enemy_begin();
            enemy_template(t.template_at,
                           {{0xC0002900, 0x0C6C, 0x0101, 0, 0xFC000400, 0xFC000400, 0x04000000, 0x05100000}}, {});
            enemy_kind(0x44, 0, t.init, t.update);
            enemy_stage_path(0, 1, 0x30002000, {0x10, 0x05});
            enemy_task({SLOT, 0x44, 0x01, 1});
            ASSERT_EQ(enemy_pass(SLOT).stop, 0);
            vxm_rig_w16(enemy_part(SLOT, 0) + 6, c.x);
            vxm_rig_w16(w_frame_count, 0x40);   // the gun holds its fire
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT);
            EXPECT_EQ(p.sprites.size(), c.ends ? 0u : t.sprites);
        }
    }
}
