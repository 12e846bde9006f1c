// The attached-effect pool's descriptors in the synthetic program image. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The descriptors, 16 bytes a type, in the play pool's free space (the image's choice).
constexpr uint32_t ATTACHED_FX_RECORDS = VXM_TEST_PLAY_POOL + 0x6000;
constexpr uint32_t kTypes = 26;

// Each type's frame loop as its handler steps it: the first code (the one it restarts
// at) and the step. The handlers test the code for equality with the loop's wrap code,
// so a code off that grid would never restart.
struct Loop {
    uint16_t code, step;
};
constexpr Loop kLoop4Low = {0x40C0, 4};    // 0x40C0-0x40CC
constexpr Loop kLoop4High = {0x40D0, 4};   // 0x40D0-0x40DC
constexpr Loop kLoop6Low = {0x40E0, 6};    // 0x40E0-0x40F2
constexpr Loop kLoop6High = {0x40F8, 6};   // 0x40F8-0x410A
constexpr Loop kLoop12Low = {0x4110, 12};  // 0x4110-0x4164
constexpr Loop kLoop12High = {0x4170, 12}; // 0x4170-0x41C4

constexpr Loop kLoops[kTypes] = {
    kLoop4Low,  kLoop6Low,  kLoop12Low,                // 0, 1, 2: timed into the next, then endless
    kLoop4High, kLoop6High, kLoop12High,               // 3, 4, 5: grid 1, steady
    kLoop4Low,  kLoop6Low,  kLoop12Low,                // 6, 7, 8: grid 1, y smaller
    kLoop4Low,  kLoop6Low,  kLoop12Low,                // 9, 10, 11: grid 1, y larger
    kLoop4High, kLoop6High, kLoop12High,               // 12, 13, 14: grid 2, steady
    kLoop4Low,  kLoop6Low,  kLoop12Low,                // 15, 16, 17: grid 2, y smaller
    kLoop4Low,  kLoop6Low,  kLoop12Low,                // 18, 19, 20: grid 2, y larger
    kLoop4Low,  kLoop6Low,  kLoop4Low,                 // 21, 22, 23 (timed into 22)
    kLoop4Low,  kLoop6Low,                             // 24, 25
};

// A stage of 40 frames (five turns of a four-code loop) and a row hold of 16, the
// image's choice, so that the effects change type within a fight (a stage of 0 would
// last 65536 frames): a type-0 effect shows types 0 and 1 for 40 frames each before it
// settles in type 2, a watching effect waits 16 frames before it follows its parent's
// motion, and one that stays still grows a column every 40 frames.
constexpr uint16_t kStageTime = 40;
constexpr uint16_t kHoldTime = 16;

}  // namespace

// rc_attached_fx_spawn: the pointer table and one descriptor a type (the image's
// choice): a 16 x 16 picture 8 pixels up and left of its place, starting on the first
// code of its own type's loop with that loop's step as the start stride (so the stagger
// of the fill phase keeps the code on the loop, at most three steps in), the stage time
// and hold time above. Types that count no stage or hold leave those words unread.
void vxm_test_descriptors_for_attached_fx_spawn(uint8_t* rom) {
    for (uint32_t t = 0; t < kTypes; ++t) {
        const uint32_t at = ATTACHED_FX_RECORDS + 16 * t;
        vxm_test_poke32(rom, ATTACHED_FX_DESCRIPTORS + 4 * t, at);
        vxm_test_poke16(rom, at, 0x0010);            // attribute
        vxm_test_poke16(rom, at + 2, kLoops[t].code);
        vxm_test_poke16(rom, at + 4, 0x0101);        // size
        vxm_test_poke16(rom, at + 6, 0xFE00);        // x offset
        vxm_test_poke16(rom, at + 8, 0xFE00);        // y offset
        vxm_test_poke16(rom, at + 10, kStageTime);   // timer
        vxm_test_poke16(rom, at + 12, kHoldTime);    // settle timer
        vxm_test_poke16(rom, at + 14, kLoops[t].step);
    }
}
