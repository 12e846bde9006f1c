// The program image's data of large object G: its kind, its fighting template with the
// scheduled-spawn list behind it, and the tables of its arrival (the arrival template,
// the ring's start angles, the appearance, both approaches' targets and speeds, the six
// palette requests, their colours and the second approach's fade), the waypoints of its
// default movement and its turret guns' muzzles.
#include <algorithm>
#include <iterator>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x03AE0A, kMain = 0x03AF0E;
constexpr uint32_t kParts = VXM_TEST_LARGE_G_PARTS;    // parts 0-27
// The one block of 16 colours that all six palette requests load and that the fade
// turns toward: the 32 bytes between the last request and the fade source.
constexpr uint32_t kColours = G_ARRIVAL_PALETTES + 32;
constexpr uint32_t kFirstBlock = 20;                   // group 1, blocks 20-25

// One long template entry: status and attribute long, code, size, offsets, the three
// longs of the long form (+16, +20, +24) and the last long (+28).
void entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size, uint32_t offsets,
           uint32_t last, const uint32_t (&more)[3] = {0, 0, 0}) {
    vxm_test_poke32(rom, at, status_attr | 0x80000000u);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, offsets);
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke32(rom, at + 12 + 4 * i, more[i]);
    vxm_test_poke32(rom, at + 24, last);
}

// The fighting template's fields that no phase writes, by part: the status-and-attribute
// long (+1 flags, +2 attribute with the flip bit 2 for the second of a pair), the display
// offsets, the longs +16, +20, +24 and the last long +28.
struct FightingPart {
    uint32_t part, status_attr, offsets, l16, l20, l24, last;
};
constexpr FightingPart kFightingParts[] = {
    // Phase 0 first (12 + 4 wraps), after a pause of 60; flags bit 4: its explosion parks at
    // the script's end, so that the 121 destroyed frames run out.
    {0, 0x00100C0C, 0, 0, 0, 0, 0x003C0000},
    // Part 6 blows up in the end sequence when its count (199 down to 1) meets its word
    // +26, after the last throws (the count below 40). Part 5 keeps 0, which no count meets,
    // part 4's +26 is written by the fight, and part 7's holds the hatch's volley spacing.
    {6, 0x00002200, 0xF000F000, 0, 0, 25, 0},
    {7, 0x00002200, 0xF000F000, 0, 0, 0x00006F6B, 0x00100000},        // the hatch shut, volleys 17 apart
    {8, 0x00002200, 0xF000F000, 0x05050303, 0x0004FFFC, 0, 0},        // ring spells, turret 24's bursts of 6
    {9, 0x00002200, 0xF000F000, 0x05050000, 0, 0, 0},                 // turret 25's bursts of 6
    {12, 0x00012200, 0xF000F000, 0, 0, 0, 0x00070808},                // scissor guns on, bursts of 8
    {13, 0x00012204, 0xF000F000, 0, 0, 0, 0x00070808},
    {19, 0x00002204, 0xF000F000, 0, 0, 0, 0},                         // the second arm flipped
    {20, 0x00002200, 0xFC00FC00, 0x00030002, 0, 0, 0},                // the guns unshifted, sweeps of 3 by 2
    {21, 0x00002200, 0xFC00FC00, 0x00030002, 0, 0, 0},
    {23, 0x00002204, 0xF000F000, 0, 0, 0, 0},                         // the second side gun flipped
    {25, 0x00002204, 0xF000F000, 0, 0, 0, 0},                         // the second turret flipped
    {26, 0x00002200, 0xFC00FC00, 0, 0, 0, 0},                         // the turret guns unshifted
    {27, 0x00002200, 0xFC00FC00, 0, 0, 0, 0},
};

constexpr uint32_t kHittable[] = {7, 10, 11, 12, 13, 16, 17, 18, 19, 24, 25};
constexpr uint32_t kBoxed[] = {7, 10, 11, 16, 17, 18, 19};

void palette_request(uint8_t* rom, uint32_t at, uint32_t block) {
    vxm_test_poke32(rom, at, 1u << 16 | 1u << 10 | block << 5);
    vxm_test_poke32(rom, at + 4, kColours);
}

}  // namespace

// rc_obj_task: G's ObjectTypeTable entry, 28 parts (count word 27).
void vxm_test_large_g_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_LARGE_G_KIND, kInit, kMain, kParts - 1);
}

// rc_large_g_init: 28 long entries, then the scheduled-spawn list's end (a negative time).
// Part 0 is active with its control byte +31 clear (so the arrival plays); part k shows
// code VXM_TEST_LARGE_G_CODE + k, 32 x 32 and centred; the emitters' parts carry the
// fields of kFightingParts and the eleven hittable parts full hit points.
void vxm_test_template_for_large_g_init(uint8_t* rom) {
    for (uint32_t k = 0; k < kParts; ++k) {
        const uint32_t at = G_TEMPLATE + 28 * k;
        const uint32_t code = k == 0 ? 0 : VXM_TEST_LARGE_G_CODE + k, size = k == 0 ? 0 : 0x0202;
        // The hittable parts start with full hit points (+24 = 0x7FFF): the body takes each
        // hit frame's worst loss from them.
        // Those whose routines leave +16..+23 alone get a box 0x1000 out each way.
        const bool hittable = std::find(std::begin(kHittable), std::end(kHittable), k) != std::end(kHittable);
        const bool boxed = std::find(std::begin(kBoxed), std::end(kBoxed), k) != std::end(kBoxed);
        const uint32_t points = hittable ? 0x7FFF0000u : 0, box = boxed ? 0x10001000u : 0;
        entry(rom, at, k == 0 ? 0 : 0x00002200, code, size, k == 0 ? 0 : 0xF000F000, 0, {box, box, points});
        for (const FightingPart& f : kFightingParts)
            if (f.part == k)
                entry(rom, at, f.status_attr, code, size, f.offsets, f.last, {f.l16 | box, f.l20 | box, f.l24 | points});
    }
    vxm_test_poke32(rom, G_TEMPLATE + 28 * kParts, 0xFFFFFFFF);
}

// rc_large_g_main's arrival: the arrival template (part 0 with its stage bits clear; part k
// active, code VXM_TEST_LARGE_G_ARRIVAL_CODE + k, its appearance counter 0; the body
// parts 10 and 11 drawn by index while the ring is small, part 10 the overlay's), the
// ring's start angles spread round the ring, fourteen appearance entries and the end,
// the targets on a 7 x 4 grid round part 0 (the first approach 0x0800 further out to
// each side), the start speeds 8 and 4.
void vxm_test_arrival_for_large_g_main(uint8_t* rom) {
    for (uint32_t k = 0; k < kParts; ++k) {
        const uint32_t at = G_ARRIVAL_TEMPLATE + 28 * k;
        if (k == 0) {
            entry(rom, at, 0, 0, 0, 0, 0);
            continue;
        }
        const bool body = k == VXM_TEST_LARGE_G_OVERLAY_PART || k == VXM_TEST_LARGE_G_OVERLAY_PART + 1;
        const uint32_t code = k == VXM_TEST_LARGE_G_OVERLAY_PART ? 0x6EA9 : VXM_TEST_LARGE_G_ARRIVAL_CODE + k;
        entry(rom, at, body ? 0x00042200 : 0x00002200, code, 0x0202, 0xF000F000, 0);
    }
    for (uint32_t k = 1; k < kParts; ++k) vxm_test_poke8(rom, G_ARRIVAL_ANGLES + k - 1, (uint8_t)(256 * (k - 1) / 27));
    for (uint32_t i = 0; i < 14; ++i) {
        const uint32_t at = G_APPEARANCE + 8 * i;
        vxm_test_poke16(rom, at, VXM_TEST_LARGE_G_APPEAR_CODE + i);
        vxm_test_poke16(rom, at + 2, 0xFC00);
        vxm_test_poke16(rom, at + 4, 0xFC00);
        vxm_test_poke16(rom, at + 6, 0x0202);
    }
    vxm_test_poke16(rom, G_APPEARANCE + 8 * 14, 0);
    for (uint32_t k = 1; k < kParts; ++k) {
        const int32_t dx = ((int32_t)((k - 1) % 7) - 3) * 0x0600, dy = ((int32_t)((k - 1) / 7) - 2) * 0x0600;
        vxm_test_poke32(rom, G_TARGETS + 4 * (k - 1), (uint32_t)(dx * 65536 + dy));
        vxm_test_poke32(rom, G_TARGETS_FIRST + 4 * (k - 1), (uint32_t)((dx < 0 ? -0x0800 : 0x0800) * 65536));
        vxm_test_poke8(rom, G_SPEEDS_FIRST + k - 1, 8);
        vxm_test_poke8(rom, G_SPEEDS_SECOND + k - 1, 4);
    }
}

// rc_large_g_main's arrival set-up and its second approach: six palette requests of one block
// each (group 1, blocks 20-25), the colours they load, and the fade's source: pace 1,
// block 22 toward the same colours.
void vxm_test_palettes_for_large_g_arrival(uint8_t* rom) {
    palette_request(rom, G_PALETTE_A, kFirstBlock);
    palette_request(rom, G_PALETTE_B, kFirstBlock + 1);
    for (uint32_t i = 0; i < 4; ++i) palette_request(rom, G_ARRIVAL_PALETTES + 8 * i, kFirstBlock + 2 + i);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, kColours + 2 * i, (uint16_t)(0x0842 + 0x0021 * i));
    vxm_test_poke16(rom, G_APPROACH_FADE, 1);
    vxm_test_poke32(rom, G_APPROACH_FADE + 2, 1u << 16 | (0x400 + 32 * (kFirstBlock + 2)));
    vxm_test_poke32(rom, G_APPROACH_FADE + 6, kColours);
}

// rc_large_g_thrower: the 16 status bytes that the objects of the end sequence's throws draw from
// (ORed with 0x10). The first eight are explosion kinds 0 to 7, the image's choice. Bytes
// 8-15 lie on the final burst's code, which the thrower reads as data: they are written
// as 0, as the plain image has them, so that every variant reads the same there (as C's
// pattern overrun is).
void vxm_test_throw_bytes_for_large_g_thrower(uint8_t* rom) {
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke8(rom, G_THROW_BYTES + i, i < 8 ? i : 0);
}

// rc_large_g_default_pattern and rc_large_g_staged_chase: nine waypoints {target x, target y in the shifted frame, hold,
// speed cap}, each word distinct: a tour of the upper half of the screen, holds of 0 to
// 80 frames and caps of 4 to 12.
void vxm_test_waypoints_for_large_g_patterns(uint8_t* rom) {
    static const uint16_t kWaypoints[9][4] = {
        {0x3000, 0x2400, 0x0010, 0x0006}, {0x4800, 0x2A00, 0x0000, 0x000A}, {0x3C00, 0x3200, 0x0028, 0x0004},
        {0x2A00, 0x2C00, 0x0003, 0x000C}, {0x4E00, 0x2200, 0x0050, 0x0008}, {0x3600, 0x1C00, 0x0001, 0x0005},
        {0x4200, 0x3400, 0x001E, 0x0007}, {0x2E00, 0x2000, 0x0002, 0x0009}, {0x3A00, 0x2600, 0x0040, 0x000B},
    };
    for (uint32_t i = 0; i < 9; ++i)
        for (uint32_t w = 0; w < 4; ++w) vxm_test_poke16(rom, G_WAYPOINTS + 8 * i + 2 * w, kWaypoints[i][w]);
}

// rc_large_g_turret_gun: the turret guns' 16 muzzle longs by sector, a point 0x0300 out along the
// sector's middle direction (x high word, y low word, added as one long).
void vxm_test_muzzles_for_large_g_turret_guns(uint8_t* rom) {
    static const int16_t kDx[16] = {0, 0x0120, 0x0220, 0x02C0, 0x0300, 0x02C0, 0x0220, 0x0120,
                                    0, -0x0120, -0x0220, -0x02C0, -0x0300, -0x02C0, -0x0220, -0x0120};
    for (uint32_t i = 0; i < 16; ++i) {
        const int16_t dx = kDx[i], dy = kDx[(i + 12) % 16];
        vxm_test_poke32(rom, G_TURRET_GUN_MUZZLES + 4 * i, (uint32_t)(uint16_t)dx << 16 | (uint16_t)dy);
    }
}
