// Both bullet sets on the synthetic game image: every type fired through its set's
// entries from the image's descriptors, then walked by the set's processor frame by
// frame on the image's frame, direction, code and velocity tables.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "s15_bullets.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

void arrange() {
    vxm_rig_reset();
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_rig.frame_limit = 100000;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w16(w_fx_level, 1);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_rig_w16(vxm_bullet_record(n) + 6, BULLET_FREE_X);
}

}  // namespace

// Each set's 40 types fired from the middle of the screen, each in its own direction,
// then 240 frames of the set's processor: every bullet is alive after the first frame
// and no type's tables lead the processor outside the translation.
TEST(BulletsImage, EveryTypeOfBothSetsFiresAndRuns) {
    struct Set {
        uint32_t set_word, fire, process;
    };
    const Set sets[] = {{0, 0x050DDC, 0x051390}, {1, 0x054E22, 0x0552EA}};
    for (const Set& set : sets) {
        SCOPED_TRACE(set.set_word);
        arrange();
        vxm_rig_w16(w_bullet_set, set.set_word);
        for (uint32_t t = 0; t < 40; ++t) {
            CPU.d[0] = t;
            CPU.d[1] = (t * 7) & 63;
            CPU.d[2] = 0x28001E00;
            CPU.d[3] = 0;
            CPU.d[4] = 0;
            ASSERT_EQ(vxm_rig_call(set.fire), 0) << t << std::hex << " " << vxm_untraced_target;
            EXPECT_EQ(CPU.flag_c, 0) << t;
        }
        for (int f = 0; f < 240; ++f) {
            vxm_rig_w32(w_sprite_ptr, 0x400000);
            ASSERT_EQ(vxm_rig_call(set.process), 0) << "frame " << f << std::hex << " " << vxm_untraced_target;
            if (f == 0) {
                int live = 0;
                for (uint32_t n = 0; n < BULLET_RECORDS; ++n) live += (vxm_rig_r16(vxm_bullet_record(n)) & 0x8000) != 0;
                EXPECT_EQ(live, 40);
            }
        }
    }
}
