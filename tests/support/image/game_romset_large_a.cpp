// The program image's large object type A: its object kind and count word, the 29 part
// templates with the damage spawn list behind them, its palette descriptors, the kind table of its pattern
// slots and the tables of its defeat effects. Values are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x02C814, kMain = 0x02C8CE;

// One template entry in the short form (16 bytes): status and attribute long (bit 31
// clear; the setup sets bit 7), code, size, display offsets, the long +28.
void put_short(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size, uint32_t offsets,
               uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, last);
}

// One entry in the long form (28 bytes): the longs +12, +16, +20, +24 and +28 given.
void put_long(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size, uint32_t l12,
              uint32_t l16, uint32_t l20, uint32_t l24, uint32_t l28) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, l12);
    vxm_test_poke32(rom, at + 12, l16);
    vxm_test_poke32(rom, at + 16, l20);
    vxm_test_poke32(rom, at + 20, l24);
    vxm_test_poke32(rom, at + 24, l28);
}

// A PaletteLoadDesc: the range (count in the high word, byte offset of the first block
// in the buffer in the low word), then the source.
void put_load(uint8_t* rom, uint32_t at, uint32_t blocks, uint32_t offset, uint32_t source) {
    vxm_test_poke32(rom, at, blocks << 16 | offset);
    vxm_test_poke32(rom, at + 4, source);
}

// The object's blocks: group 1, blocks 24-28.
constexpr uint32_t kBlock = 0x400 + 32 * 24;

}  // namespace

void vxm_test_type_a_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TYPE_A_KIND, kInit, kMain, 28);
}

// The 29 part templates, laid out around the controller in 32-pixel cells (x runs up
// the screen toward the object's back, y across; offsets are the pictures' corners).
// Part 0, the controller, in the long form: its first pause of 120 frames, a kind byte
// no slot has, two pods attached, the level clock at 360, and the pods' release after
// four of the parts that count it (the twin guns and the hatches). The core (part 22,
// its attack bit clear) at the centre with 0x7FFF hit points; the body (1-5) behind it.
// The armed parts in the long form, each a 32 x 32 picture whose hit box is its
// picture: the hatches (14, 15) beside the core, closed, with a budget of 12 counted
// hits, waiting 60 frames at first and 90 after each closing; the phase-two turrets
// (16-19), the twin-gun turrets (20, 21) and the rotating guns (23, 24, the first
// turning up, the second down) with their hit points, directions and timers. The gun
// pods at the sides (6, and 7 mirrored by attribute bit 2), each with its second record
// in front (8, 9: the gun's cadence) and its third (10, 11: the barrel's timers, a
// burst of 4, and a hit box over the barrel). The decorations (12, 13) cycle from
// 0x6378 and 0x637A. Parts 25-28 are placed only. The damage spawn list: two attached
// effects, at 0x18000 and 0x8000 of vitality.
void vxm_test_templates_for_type_a_init(uint8_t* rom) {
    // The long form's fields: status and attribute long, code, size, display offsets in
    // pixels (x, y), hit box (+16 and +18 toward greater and smaller x, +20 and +22 in
    // y; 0: the picture's), the longs +24 and +28.
    struct Part {
        uint32_t k;
        uint32_t status_attr, code, size;
        int dx, dy;
        uint32_t l24, l28;
        uint32_t box_x = 0, box_y = 0;
    };
    static const Part parts[] = {
        {6, 0x80002D00, 0x6C10, 0x0202, -16, 48, 0x30000E00, 40u << 24 | 50u << 16},
        {7, 0x80002D04, 0x6C10, 0x0202, -16, -80, 0x3000F200, 55u << 24 | 50u << 16},
        {8, 0x80002900, 0x6C14, 0x0101, -32, 56, 0x7FFF0002, 4u << 16 | 30},
        {9, 0x80002904, 0x6C14, 0x0101, -32, -72, 0x7FFF0002, 4u << 16 | 30},
        {10, 0x80000000, 0x5A50, 0x0004, 0, 0, 0x7FFF0000, 0, 0x0C00FC00, 0x1600F200},
        {11, 0x80000000, 0x6450, 0x0004, 0, 0, 0x7FFF0000, 0, 0x0C00FC00, 0xF2001600},
        {14, 0x80002D00, 0x6968, 0x0202, -16, -48, 0x0C000C03, 60u << 24 | 90u << 16},
        {15, 0x80002D00, 0x6968, 0x0202, -16, 16, 0x0C000C03, 60u << 24 | 90u << 16},
        {16, 0x80002F00, 0x81CD, 0x0202, 16, 48, 0x18000020, 30u << 24 | 60u << 16},
        {17, 0x80002F00, 0x81CD, 0x0202, 16, -80, 0x18000020, 45u << 24 | 60u << 16},
        {18, 0x80002F00, 0x81CD, 0x0202, 48, 48, 0x18000020, 60u << 24 | 60u << 16},
        {19, 0x80002F00, 0x81CD, 0x0202, 48, -80, 0x18000020, 75u << 24 | 60u << 16},
        {20, 0x80002F00, 0x820D, 0x0202, -48, -48, 0x10000020, 40u << 24 | 70u << 16},
        {21, 0x80002F00, 0x820D, 0x0202, -48, 16, 0x10000020, 75u << 24 | 70u << 16},
        {22, 0x80002D00, VXM_TEST_TYPE_A_CORE_CODE, 0x0202, -16, -16, 0x7FFF0000, 0},
        {23, 0x80042F00, 0x828D, 0x0202, -48, -80, 0x2C000080, 2u << 24 | 1u << 16},
        {24, 0x80002F00, 0x828D, 0x0202, -48, 48, 0x2C000080, 1u << 24 | 2u << 16},
    };
    // The short form's: the body behind the core, the decorations, the placed parts.
    struct Plain {
        uint32_t k, code, size;
        int dx, dy;
    };
    static const Plain plain[] = {
        {1, 0x6E21, 0x0202, 16, -16}, {2, 0x6E22, 0x0202, 16, -48}, {3, 0x6E23, 0x0202, 16, 16},
        {4, 0x6E24, 0x0202, 48, -16}, {5, 0x6E25, 0x0202, 48, -48}, {12, 0x6378, 0x0101, 56, 24},
        {13, 0x637A, 0x0101, 56, -40}, {25, 0x6E39, 0x0101, 0, 0},  {26, 0x6E3A, 0x0101, 0, 0},
        {27, 0x6E3B, 0x0101, 0, 0},    {28, 0x6E3C, 0x0101, 0, 0},
    };
    const auto offsets = [](int dx, int dy) { return (uint32_t)(uint16_t)(dx * 64) << 16 | (uint16_t)(dy * 64); };
    uint32_t at = TYPE_A_TEMPLATE;
    put_long(rom, at, 0x80000000, 0x0000, 120, 0xFF000200, 0, 360u << 16, 4u << 16, 0);
    at += 28;
    for (uint32_t k = 1; k < 29; ++k) {
        for (const Part& p : parts) {
            if (p.k != k) continue;
            const int w = 16 * (int)(p.size >> 8), h = 16 * (int)(p.size & 0xFF);
            const uint32_t box_x = p.box_x ? p.box_x : offsets(p.dx + w, -p.dx);
            const uint32_t box_y = p.box_y ? p.box_y : offsets(p.dy + h, -p.dy);
            put_long(rom, at, p.status_attr, p.code, p.size, offsets(p.dx, p.dy), box_x, box_y, p.l24, p.l28);
            at += 28;
        }
        for (const Plain& p : plain) {
            if (p.k != k) continue;
            put_short(rom, at, 0x00002C00 + (k & 0x0F), p.code, p.size, offsets(p.dx, p.dy), 0);
            at += 16;
        }
    }
    // The effects' variant: the second grid's first type in place of the first grid's.
    const uint32_t type = vxm_test_effects() ? 12 : 3;
    const uint32_t list[][3] = {{0x00018000, type, 0x00000000}, {0x00008000, type, 0x00000100}};
    for (const auto& e : list) {
        vxm_test_poke32(rom, at, e[0]);
        vxm_test_poke16(rom, at + 4, e[1]);
        vxm_test_poke32(rom, at + 6, e[2]);
        at += 10;
    }
    vxm_test_poke32(rom, at, 0xFFFFFFFF);
}

// A released pod's list: six objects sent toward lower x, fanned across, then the zero
// long; the path words of a destroyed pod's explosion tasks (indices of kind 5's paths).
void vxm_test_lists_for_type_a_pods(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i)
        vxm_test_poke32(rom, TYPE_A_POD_RELEASE + 4 * i, 0xFE000000u | (uint16_t)(0x0100 * (int)i - 0x0280));
    vxm_test_poke32(rom, TYPE_A_POD_RELEASE + 24, 0);
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, TYPE_A_POD_BLAST_PATHS + 2 * i, i);
}

// A hatch's volley: eight bullets fanned about the direction toward lower x (32 of 64),
// at speed offsets 0 and 2 in turn, from points a little above and below the aim point.
void vxm_test_volley_for_type_a_hatches(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_poke16(rom, TYPE_A_HATCH_VOLLEY + 8 * i, (uint16_t)(2 * (i & 1)));
        vxm_test_poke16(rom, TYPE_A_HATCH_VOLLEY + 8 * i + 2, (uint16_t)(25 + 2 * i));
        vxm_test_poke16(rom, TYPE_A_HATCH_VOLLEY + 8 * i + 4, 0);
        vxm_test_poke16(rom, TYPE_A_HATCH_VOLLEY + 8 * i + 6, (uint16_t)(0x0100 * (int)i - 0x0380));
    }
}

// The loads of the init (three darkened blocks from w_pal16_buf and the main block from
// the wreck colours), the two brightening loads and the fill of the wreck's last frame.
// The five colour blocks themselves are the default palette's writer's.
void vxm_test_palettes_for_type_a_init(uint8_t* rom) {
    put_load(rom, TYPE_A_LOAD_MAIN, 1, kBlock, TYPE_A_WRECK_COLOURS);
    put_load(rom, TYPE_A_LOAD_FIRST, 1, kBlock + 32, w_pal16_buf);
    put_load(rom, TYPE_A_LOAD_SECOND, 1, kBlock + 64, w_pal16_buf);
    put_load(rom, TYPE_A_LOAD_THIRD, 1, kBlock + 96, w_pal16_buf);
    put_load(rom, TYPE_A_LOAD_GLOW, 1, kBlock + 128, w_pal16_buf);
    put_load(rom, TYPE_A_LOAD_WRECK, 1, kBlock, w_pal16_buf);
    vxm_test_poke32(rom, TYPE_A_FILL, 1u << 16 | (kBlock + 32));
    vxm_test_poke16(rom, TYPE_A_FILL + 4, 0x0421);
}

// Four kinds over the eight slots, two slots each.
void vxm_test_kinds_for_type_a_attack_cycle(uint8_t* rom) {
    for (uint32_t s = 0; s < 8; ++s) vxm_test_poke8(rom, TYPE_A_KINDS + s, 1 + s / 2);
}

// The debris and throw path words (indices of kind 5's paths), the five effects of the
// end of the enemy tasks, the burst sizes.
void vxm_test_tables_for_type_a_defeat(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, TYPE_A_DEBRIS_PATHS + 2 * i, i & 3);
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, TYPE_A_THROW_PATHS + 2 * i, i);
    for (uint32_t i = 0; i < 5; ++i) {
        vxm_test_poke16(rom, TYPE_A_EFFECTS + 8 * i, i & 3);
        vxm_test_poke32(rom, TYPE_A_EFFECTS + 8 * i + 2, 0xFC000000u + 0x00800000u * i);
        vxm_test_poke16(rom, TYPE_A_EFFECTS + 8 * i + 6, 0x0200 + 0x10 * i);
    }
    for (uint32_t i = 0; i < 12; ++i) vxm_test_poke16(rom, TYPE_A_BURST_SIZES + 2 * i, 24 + 2 * i);
}
