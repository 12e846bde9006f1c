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

// Part 0, the controller, in the long form: its first pause of 120 frames, a kind byte
// no slot has, two pods attached, the level clock at 360, and the pods' release after
// four of the parts that count it (the twin guns and the hatches). The core (part 22) in
// the long form with 0x7FFF hit points and its attack bit clear (part 22's byte +1 bit 0
// clear). The armed parts in the long form, each a 32 x 32 picture whose hit box is its
// picture: the hatches (14, 15) closed, with a budget of 12 counted hits, waiting 60
// frames at first and 90 after each closing; the phase-two turrets (16-19), the twin-gun
// turrets (20, 21) and the rotating guns (23, 24, the first turning up, the second down)
// with their hit points, directions and timers. The other parts short, each a 16 x 16
// picture at its own offset around the controller. The damage spawn list: two attached
// effects, at 0x18000 and 0x8000 of vitality.
void vxm_test_templates_for_type_a_init(uint8_t* rom) {
    // Status and attribute long, code, display offsets (x, y), hit points, the bytes +26
    // to +29.
    struct Armed {
        uint32_t k;
        uint32_t status_attr, code;
        int16_t dx, dy;
        uint16_t hp;
        uint8_t b26, b27, b28, b29;
    };
    static const Armed armed[] = {
        {14, 0x80002D00, 0x6968, -0x0400, -0x1400, 0x0C00, 12, 3, 60, 90},
        {15, 0x80002D00, 0x6968, -0x0400, 0x0C00, 0x0C00, 12, 3, 60, 90},
        {16, 0x80002F00, 0x81CD, -0x1400, -0x1000, 0x1800, 0, 0x20, 30, 60},
        {17, 0x80002F00, 0x81CD, -0x1400, 0x0800, 0x1800, 0, 0x20, 45, 60},
        {18, 0x80002F00, 0x81CD, 0x0400, -0x1000, 0x1800, 0, 0x20, 60, 60},
        {19, 0x80002F00, 0x81CD, 0x0400, 0x0800, 0x1800, 0, 0x20, 75, 60},
        {20, 0x80002F00, 0x820D, -0x2400, -0x0C00, 0x1000, 0, 0x20, 40, 70},
        {21, 0x80002F00, 0x820D, -0x2400, 0x0400, 0x1000, 0, 0x20, 75, 70},
        {23, 0x80042F00, 0x828D, 0x1400, -0x1800, 0x2C00, 0, 0x80, 2, 1},
        {24, 0x80002F00, 0x828D, 0x1400, 0x1000, 0x2C00, 0, 0x80, 1, 2},
    };
    uint32_t at = TYPE_A_TEMPLATE;
    put_long(rom, at, 0x80000000, 0x0000, 120, 0xFF000200, 0, 360u << 16, 4u << 16, 0);
    at += 28;
    for (uint32_t k = 1; k < 29; ++k) {
        const Armed* a = nullptr;
        for (const Armed& e : armed)
            if (e.k == k) a = &e;
        if (a) {
            const uint32_t offsets = (uint32_t)(uint16_t)a->dx << 16 | (uint16_t)a->dy;
            const uint32_t box_x = (uint32_t)(uint16_t)(a->dx + 0x0800) << 16 | (uint16_t)-a->dx;
            const uint32_t box_y = (uint32_t)(uint16_t)(a->dy + 0x0800) << 16 | (uint16_t)-a->dy;
            put_long(rom, at, a->status_attr, a->code, 0x0202, offsets, box_x, box_y,
                     (uint32_t)a->hp << 16 | (uint32_t)a->b26 << 8 | a->b27, (uint32_t)a->b28 << 24 | (uint32_t)a->b29 << 16);
            at += 28;
        } else if (k == 22) {
            put_long(rom, at, 0x80002D00, VXM_TEST_TYPE_A_CORE_CODE, 0x0202, 0xFC00FC00, 0x04000400, 0x04000400,
                     0x7FFF0000, 0);
            at += 28;
        } else {
            const uint32_t code = 0x6E20 + k;
            const int32_t dx = ((int32_t)(k % 6) - 3) * 0x0400, dy = ((int32_t)(k / 6) - 2) * 0x0400;
            const uint32_t offsets = (uint32_t)(uint16_t)dx << 16 | (uint16_t)dy;
            put_short(rom, at, 0x00002C00 + (k & 0x0F), code, 0x0101, offsets, 0);
            at += 16;
        }
    }
    const uint32_t list[][3] = {{0x00018000, 3, 0x00000000}, {0x00008000, 3, 0x00000100}};
    for (const auto& e : list) {
        vxm_test_poke32(rom, at, e[0]);
        vxm_test_poke16(rom, at + 4, e[1]);
        vxm_test_poke32(rom, at + 6, e[2]);
        at += 10;
    }
    vxm_test_poke32(rom, at, 0xFFFFFFFF);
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
