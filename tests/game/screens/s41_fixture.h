// What the end-of-loop pages' tests share: the task's record, the entry list, a sprite
// list in scratch work RAM and a reader for it.
#pragma once
#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace s41 {

constexpr uint32_t kRecord = 0x100002 + 64 * 59 + 2;   // slot 59's LoopEndRecord (A6)
constexpr uint32_t kFly = kRecord + 44, kPageBits = kRecord + 49;
constexpr uint32_t kList = 0x10BDF6;                   // the page entry list
constexpr uint32_t kSprites = 0x10D000;                // the tests' sprite list, in scratch work RAM

struct Sprite {
    uint32_t attr, code, x, y, size;
};
inline Sprite sprite(int i) {
    const uint32_t at = kSprites + 16 * (uint32_t)i;
    return {vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4), vxm_rig_r16(at + 6), vxm_rig_r16(at + 8)};
}
inline int sprites_written() { return (int)(vxm_rig_r32(w_sprite_ptr) - kSprites) / 16; }

inline const std::vector<uint8_t>& image() {
    static const std::vector<uint8_t> built = vxm_test_game_program();
    return built;
}
inline void copy_from_image(uint32_t from, uint32_t to) {
    vxm_test_rom_poke_bytes(from, std::vector<uint8_t>(image().begin() + from, image().begin() + to));
}

// The rig with the image's tables that the pages read: the label lines and code lists,
// the random table and the velocity tables (offsets, per-speed pointers, pair blocks).
inline void reset() {
    vxm_rig_reset();
    copy_from_image(LOOP_END_LABELS, 0x0412C8);
    copy_from_image(RANDOM_TAB128, RANDOM_TAB128 + 128);
    copy_from_image(0x059740, 0x059740 + 512);
    copy_from_image(0x05AAFA, 0x05AAFA + 1024);
    copy_from_image(vxm_test_peek32(image().data(), 0x05AAFA), vxm_test_peek32(image().data(), 0x05AAFA + 1020) + 264);
    vxm_rig_w32(w_sprite_base, kSprites);
    vxm_rig_w32(w_sprite_ptr, kSprites);
    CPU.a[6] = kRecord;
}

inline void put_entry(uint32_t at, uint32_t x, uint32_t y, uint32_t aux) {
    vxm_rig_w16(at, x);
    vxm_rig_w16(at + 2, y);
    vxm_rig_w16(at + 4, aux);
}

}  // namespace s41
