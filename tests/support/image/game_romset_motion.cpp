// The program image's motion data: the velocity tables that every mover reads and the
// task class table's slot groups that every task starter reads. See game_romset.h.
#include <cmath>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// One pair block a speed, each the 33 pairs of the first octant's 256-step directions
// 0-32; the octant fix-ups turn them into the other seven.
constexpr uint32_t kPairBlocks = 0x0B0000;
constexpr uint32_t kPairs = 33;
constexpr uint32_t kSpeeds = 256;
// The player's fast flash effects pass 4 x (a random 0-127 + 4) as the speed, past the
// 256 speeds of the table: the table goes on to that speed, each pointer beyond speed
// 255 that of a block of zero pairs (the image's choice: such a flash stands still).
constexpr uint32_t kFastestSpeed = 4 * (127 + 4);
constexpr uint32_t kStillBlock = VXM_TEST_PLAY_POOL + 0x6200;
// Speed s moves 4s/64 pixel a frame; a pair's longs hold 16 x the delta.
constexpr double kDeltaPerSpeed = 4.0;

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// rc_velocity_64 and rc_velocity_256: the speed table's block addresses, the blocks'
// pairs (x = cos, y = sin of the direction, raster axes) and the direction-offset
// table, which gives a direction of an even octant the pair of its place in the octant
// and one of an odd octant the mirrored pair (the odd octants' fix-ups exchange x and y).
void vxm_test_velocity_tables_for_velocity(uint8_t* rom) {
    for (uint32_t s = 0; s < kSpeeds; ++s) {
        const uint32_t block = kPairBlocks + 8 * kPairs * s;
        vxm_test_poke32(rom, SPEED_PAIR_TABLE + 4 * s, block);
        for (uint32_t k = 0; k < kPairs; ++k) {
            const double a = 2 * kPi * k / 256.0, v = 16 * kDeltaPerSpeed * s;
            vxm_test_poke32(rom, block + 8 * k, (uint32_t)std::lround(v * std::cos(a)));
            vxm_test_poke32(rom, block + 8 * k + 4, (uint32_t)std::lround(v * std::sin(a)));
        }
    }
    for (uint32_t s = kSpeeds; s <= kFastestSpeed; ++s) vxm_test_poke32(rom, SPEED_PAIR_TABLE + 4 * s, kStillBlock);
    for (uint32_t k = 0; k < 2 * kPairs; ++k) vxm_test_poke32(rom, kStillBlock + 4 * k, 0);
    for (uint32_t d = 0; d < 256; ++d) {
        const uint32_t r = d & 31;
        const uint32_t pair = (d >> 5) & 1 ? 32 - r : r;
        vxm_test_poke16(rom, DIR_OFFSET_TABLE + 2 * d, 8 * pair);
    }
    // rc_velocity_64 does not mask its direction, and the title's sparks give it ones up
    // to 255: it then reads the word at 8 x direction, past the table into the code
    // behind it. Here those words are 0, the octant's first pair, except inside the
    // stages' path tables, the 64-step angle table and the 256-step octant bases, whose
    // words are read there instead.
    for (uint32_t d = 64; d < 256; ++d) {
        const uint32_t at = DIR_OFFSET_TABLE + 8 * d;
        if (at + 2 > PATH_OFFSET_TABLES && at < PATH_BASES + 4 * 6) continue;
        if (at + 2 > ANGLE_TABLE && at < ANGLE_TABLE + 2 * 16 * 8) continue;
        if (at + 2 > OCTANT_BASE_TABLE && at < OCTANT_BASE_TABLE + 2 * 8) continue;
        vxm_test_poke16(rom, at, 0);
    }
}

// rc_trail_corner_offset: the byte offset, in a speed's pair block, of each 64-step
// direction's pair: the 256-step direction four times it, mirrored in the odd octants as
// the velocity's direction-offset table has it (the octants' fix-ups exchange x and y).
void vxm_test_trail_dirs_for_trail_corner_offset(uint8_t* rom) {
    for (uint32_t d = 0; d < 64; ++d) {
        const uint32_t r = 4 * (d & 7);
        const uint32_t pair = (d >> 3) & 1 ? 32 - r : r;
        vxm_test_poke16(rom, TRAIL_DIR_TABLE + 2 * d, 8 * pair);
    }
}

// rc_task_start: the number of further slots of each slot's group (byte +7 of its
// entry; only a group's first slot is read). Slots 5-6 take the objects of obj_flags
// bit 7, slots 7-54 every other object (an explosion burst's eleven tasks among them);
// every other group is a single slot.
void vxm_test_slot_groups_for_task_start(uint8_t* rom) {
    for (uint32_t s = 0; s < TaskRecord.slot_count; ++s) {
        const uint32_t further = s == 5 ? 1 : s == 7 ? 47 : 0;
        vxm_test_poke16(rom, TaskClassTable + TaskClassEntry.size * s + TaskClassEntry.group_word, further);
    }
}
