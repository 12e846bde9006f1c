// The program image's tables of the bullet tester and the scripted twin-gun gunship. See
// game_romset.h. Their kinds are the image's choice (two free entries of the
// ObjectTypeTable); the gunship flies in from a path whose script first stores its
// state word, since nothing in its code sets the bits that show the hull and flames and
// arm the guns.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTesterInit = 0x029412, kTesterUpdate = 0x02943C;
constexpr uint32_t kGunshipInit = 0x02AB60, kGunshipUpdate = 0x02AC38;
constexpr uint32_t kFrameEntries = 13;   // frames 0-12: the init's 11 and 12 and those below

// A part entry of the long form: its eight fields in template order.
struct LongEntry {
    uint32_t status_attr;
    uint16_t code, size;
    uint32_t offsets, box_lr, box_tb, l24, l28;
};
void put_entry(uint8_t* rom, uint32_t at, const LongEntry& e) {
    vxm_test_poke32(rom, at, e.status_attr);
    vxm_test_poke16(rom, at + 4, e.code);
    vxm_test_poke16(rom, at + 6, e.size);
    uint32_t field = at + 4;
    for (uint32_t v : {e.offsets, e.box_lr, e.box_tb, e.l24, e.l28}) vxm_test_poke32(rom, field += 4, v);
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
    put_entry(rom, 0x0293F4, {0x80002C00, 0x8530, 0x0101, 0xFE00FE00, 0, 0, 0x7FFF0000, 0});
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
    put_entry(rom, 0x02AB32, {0xC0002A00, 0x8540, 0x0303, 0xE800E800, 0xF4000C00, 0xF4000C00, 0x00600C00, 0});
    vxm_test_poke32(rom, 0x02AB4E, 0x00002B00);   // bit 31 clear: the short form
    vxm_test_poke16(rom, 0x02AB52, 0x8550);
    vxm_test_poke16(rom, 0x02AB54, 0x0101);
    vxm_test_poke32(rom, 0x02AB56, 0xFE00FE00);
    vxm_test_poke32(rom, 0x02AB5A, 0);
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
