// The program image's tables of the bullet tester and the scripted twin-gun gunship. See
// game_romset.h. Their kinds are the image's choice (two free entries of the
// ObjectTypeTable); the gunship flies in from a path whose script first stores its
// state word, since nothing in its code sets the bits that show the hull and flames and
// arm the guns.
#include <cstdint>
#include <initializer_list>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTesterInit = 0x029412, kTesterUpdate = 0x02943C;
constexpr uint32_t kGunshipInit = 0x02AB60, kGunshipUpdate = 0x02AC38;
constexpr uint32_t kFrameEntries = 13;   // frames 0-12: the init's 11 and 12 and those below

// Words from `at`, in order.
void put_words(uint8_t* rom, uint32_t at, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        vxm_test_poke16(rom, at, w);
        at += 2;
    }
}

}  // namespace

// rc_obj_task: the tester with one part (count word 0), the gunship with four (3).
void vxm_test_group10_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_BULLET_TESTER_KIND, kTesterInit, kTesterUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_GUNSHIP_KIND, kGunshipInit, kGunshipUpdate, 3);
}

// rc_029412: the tester's sprite: active, not a target, colour 0x2C, 16 x 16 centred,
// speed 0, so player 2's stick turns it without moving it.
void vxm_test_template_for_bullet_tester_init(uint8_t* rom) {
    put_words(rom, 0x0293F4, {0x8000, 0x2C00, 0x8530, 0x0101, 0xFE00, 0xFE00, 0, 0, 0, 0, 0x7FFF, 0, 0, 0});
}

// rc_02943c: six frame masks; the first fires once in 64 frames.
void vxm_test_cadences_for_bullet_tester_update(uint8_t* rom) {
    const uint16_t masks[6] = {0x003F, 0x001F, 0x000F, 0x0007, 0x0003, 0x0001};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, 0x029430 + 2 * i, masks[i]);
}

// rc_02ab60: the hull (also the overlay's start): active and a target whose hits count
// (bit 6), colour 0x2A, 48 x 48 with its hit box, 0x60 hit points, speed 12; the flames'
// short entry (made active by the fill): colour 0x2B, 16 x 16.
void vxm_test_templates_for_gunship_init(uint8_t* rom) {
    put_words(rom, 0x02AB32, {0xC000, 0x2A00, 0x8540, 0x0303, 0xE800, 0xE800, 0xF400, 0x0C00, 0xF400, 0x0C00,
                              0x0060, 0x0C00, 0, 0});
    // Bit 15 of the first word clear: the short form.
    put_words(rom, 0x02AB4E, {0x0000, 0x2B00, 0x8550, 0x0101, 0xFE00, 0xFE00, 0, 0});
}

// rc_02ac38: frame entries (code, display offsets, size); the hull's and the overlay's
// codes stay among the image's framed sprites.
void vxm_test_frames_for_gunship_update(uint8_t* rom) {
    for (uint32_t i = 0; i < kFrameEntries; ++i) {
        vxm_test_poke16(rom, 0x02AECC + 8 * i, 0x8540 + 4 * i);
        vxm_test_poke32(rom, 0x02AECC + 8 * i + 2, 0xE800E800);
        vxm_test_poke16(rom, 0x02AECC + 8 * i + 6, 0x0303);
    }
}

// rc_timed_byte_script: at time 4 the overlay's colour byte and the hull's code low byte,
// at time 16 a print of D2 at column 20, at time 40 the flames' colour bytes (part 2 +2
// and part 3 +2 by offsets 66 and 98); then the end.
void vxm_test_script_for_gunship_update(uint8_t* rom) {
    vxm_test_poke_bytes(rom, 0x02AF7C,
                        {4, 0x0C, 34, 0x2E, 4, 0x00, 5, 0x44, 16, 0x14, 40, 0x0C, 66, 0x2D, 40, 0x0C, 98, 0x2D,
                         0xFF, 0xFF});
}
