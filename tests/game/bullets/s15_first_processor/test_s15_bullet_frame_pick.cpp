// The bullet frame pickers of both sets: the frame chosen by a direction of either kind,
// what it does to the record, the one sprite entry it writes through rc_sprite_add_obj,
// and its cost.
#include <gtest/gtest.h>

#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"

namespace {

// One picker under test: `entry` is the routine's address and `frames` the ROM table handed to it
// in A1, eight bytes a frame, with the code at +2, dy at +4 and dx at +6.
struct Set {
    const char* name;
    uint32_t entry, frames;
};
const Set kSets[] = {
    {"set A", 0x05162E, 0x052BEC},
    {"set B", 0x055588, 0x056A4E},
};

constexpr uint16_t kAttr = 0x3001, kX = 0x2000, kY = 0x1800, kSize = 0x0102;
constexpr uint16_t kOffX = 0xFE00, kOffY = 0xFC00;

}  // namespace

TEST(BulletFramePick, FrameByDirectionAndItsEffectOnTheRecord) {
    namespace R = BulletRecord;
    // A 256-step direction goes to the nearest of 32 frames, (dir + 4) / 8 mod 32: 251 gives 255 /
    // 8 = 31, while 252 reaches 256 and wraps to 0. A 64-step direction is halved with the
    // remainder dropped, so 2 and 3 both give 1, and 70 counts as 6 and gives 3.
    struct Case {
        bool fine;
        uint8_t dir;
        uint32_t frame;
        uint16_t px;   // ((x - frame + 0xFE00) mod 65536) >> 6 by hand
    };
    const Case cases[] = {
        {true, 252, 0, 120}, {true, 255, 0, 120}, {true, 0, 0, 120}, {true, 3, 0, 120},
        {true, 251, 31, 119}, {true, 4, 1, 119}, {true, 12, 2, 119},
        {false, 2, 1, 119}, {false, 3, 1, 119}, {false, 0, 0, 120}, {false, 63, 31, 119},
        {false, 70, 3, 119},   // bits 6 and 7 ignored
    };
    for (const Set& set : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << set.name << (c.fine ? " 256" : " 64") << " steps, direction "
                                            << (int)c.dir);
            vxm_bullet_rig_reset();
            vxm_bullet_frames_fixture(set.frames);
            const uint32_t rec = vxm_bullet_put(17, {.status = (uint16_t)(0x8100 | (c.fine ? BULLET_DIR256 : 0)),
                                                     .attr = kAttr, .code = 0x7777, .x = kX, .y = kY,
                                                     .size = kSize, .off_x = kOffX, .off_y = kOffY, .dir = c.dir});
            CPU.a[6] = rec;
            CPU.a[1] = set.frames;
            // The high word is all ones to show that only the low word, 72 (0x48), enters the
            // code.
            CPU.d[1] = 0xFFFF0000 | 72;
            const VxmBulletFrame f = vxm_bullet_frame(set.entry);
            ASSERT_EQ(f.code, 0);
            // The record's attr keeps its own bits and gains 0x0004 on odd frames, whereas its old
            // code 0x7777 is replaced outright.
            const uint16_t attr = (uint16_t)(kAttr | ((c.frame & 1) ? 0x0004 : 0));
            const uint16_t code = (uint16_t)(0x1048 + c.frame);
            EXPECT_EQ(vxm_rig_r16(rec + R::attr), attr);
            EXPECT_EQ(vxm_rig_r16(rec + R::code), code);
            EXPECT_EQ(vxm_rig_r16(rec + R::x), kX - c.frame);
            EXPECT_EQ(vxm_rig_r16(rec + R::y), kY + c.frame);
            EXPECT_EQ(vxm_rig_r16(rec + R::status), 0x8100u | (c.fine ? BULLET_DIR256 : 0));
            ASSERT_EQ(f.sprites.size(), 1u);
            // The display y is 80 for every frame: 0x1800 + 0xFC00 wraps to 0x1400, and adding at
            // most 31 to it leaves the result of the shift by 6 unchanged.
            EXPECT_EQ(f.sprites[0], (VxmBulletSprite{attr, code, c.px, 80, kSize}));
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), VXM_BULLET_RIG_BANK + 16);
            // The cost depends on the kind of direction alone, 4 cycles more for 256 steps, and
            // not on the frame chosen.
            EXPECT_EQ(f.cycles, c.fine ? 358u : 354u);
            EXPECT_EQ(CPU.boundary_count, 0u);
            EXPECT_EQ(CPU.a[6], rec);
            EXPECT_EQ(CPU.a[0], VXM_BULLET_RIG_BANK + 16);
        }
    }
}

TEST(BulletFramePick, CodeOffsetAndPositionWrapIn16Bits) {
    namespace R = BulletRecord;
    for (const Set& set : kSets) {
        SCOPED_TRACE(set.name);
        vxm_bullet_rig_reset();
        vxm_bullet_frames_fixture(set.frames);
        // Direction 10 is read in 64 steps here, so 10 / 2 = 5 selects the entry at byte 40 of the
        // table.
        vxm_test_rom_poke16(set.frames + 8 * 5 + 2, 0x8000);   // frame 5's code
        vxm_test_rom_poke16(set.frames + 8 * 5 + 4, 0x0010);   // dy
        vxm_test_rom_poke16(set.frames + 8 * 5 + 6, 0xFFF0);   // dx -16
        const uint32_t rec = vxm_bullet_put(0, {.x = 0x0008, .y = 0xFFF8, .dir = 10});
        CPU.a[6] = rec;
        CPU.a[1] = set.frames;
        CPU.d[1] = 72;
        const VxmBulletFrame f = vxm_bullet_frame(set.entry);
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x8048u);
        // 0x0008 - 16 wraps below zero to 0xFFF8, and y goes the other way: 0xFFF8 + 0x10 drops
        // its carry and leaves 8.
        EXPECT_EQ(vxm_rig_r16(rec + R::x), 0xFFF8u);
        EXPECT_EQ(vxm_rig_r16(rec + R::y), 0x0008u);
        ASSERT_EQ(f.sprites.size(), 1u);
        EXPECT_EQ(f.sprites[0].x, 0x3FFu);   // 0xFFF8 >> 6
        EXPECT_EQ(f.sprites[0].y, 0u);
    }
}
