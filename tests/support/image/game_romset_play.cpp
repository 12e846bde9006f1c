// The program image's tables of play: the player carrier that every stage's spawn list
// starts first (its object kind, part template and slide script) and the stages' motion
// paths, and the stick directions of the ships. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Where the paths lie, clear of every other table of the image.
// One offset table for every stage, in clear room below the rows' paths: the enemy rows
// outgrew the 128 words in front of PATHS, and this holds 1024.
constexpr uint32_t PATH_OFFSETS = VXM_TEST_PLAY_POOL + 0x6800;
constexpr uint32_t PATHS = VXM_TEST_PLAY_POOL + 0x0100;
// The enemy rows' paths, at offsets from PATHS: clear room above the second bullet set's
// descriptors (the rows outgrew the 0x300 bytes below them), still within a positive word
// offset of PATHS.
constexpr uint32_t ROW_PATHS = VXM_TEST_PLAY_POOL + 0x7000;
constexpr int kPathStages = 6;                                    // the path tables' stages 0-5

// The carrier's part count word, in front of its init code.
constexpr uint32_t CARRIER_COUNT = 0x04A77A;
constexpr uint32_t CARRIER_UPDATE = 0x04A90C;

// The carrier stands just off the low edge of the screen (its x inside the range in
// which it ends), the ships ride 0x3100 above it, low on the screen where the players'
// tasks would start them, one 18 pixels to either side of the middle line.
constexpr uint32_t CARRIER_X = 0xDB00, CARRIER_Y = 0x1E00;
constexpr uint32_t SHIP_OFFSET = 0x3100;

// Template entries in the two forms of rc_part_setup: a short one (the first long, the
// code, the size word into +10, the offsets long into +12) and a long one (bit 31 of the
// first long; the longs +16 to +28 follow).
uint32_t put_short(uint8_t* rom, uint32_t at, uint32_t first, uint32_t code, uint32_t size, uint32_t offsets) {
    vxm_test_poke32(rom, at, first);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, 0);
    return at + 16;
}
uint32_t put_long(uint8_t* rom, uint32_t at, uint32_t first, uint32_t code, uint32_t size, uint32_t offsets,
                  uint32_t l16, uint32_t l20, uint32_t l24, uint32_t l28) {
    vxm_test_poke32(rom, at, first);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    const uint32_t longs[5] = {offsets, l16, l20, l24, l28};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_poke32(rom, at + 8 + 4 * i, longs[i]);
    return at + 28;
}

}  // namespace

// rc_obj_task: the carrier's ObjectTypeTable entry (init long at its count word, six
// parts; update long at its per-frame routine).
void vxm_test_carrier_kind_for_obj_task(uint8_t* rom) {
    vxm_test_poke16(rom, CARRIER_COUNT, 5);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_CARRIER_KIND, CARRIER_COUNT);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_CARRIER_KIND + 4, CARRIER_UPDATE);
}

// rc_carrier_init: the six parts through rc_part_setup. The body; bay 1 (player 1, a
// countdown of 30 frames, its code two opening steps short of the open code) and its
// ship (moved 0x10 a frame by the countdown, carried SHIP_OFFSET above the body, its
// position written to player 1's x/y long); the same for player 2 with a countdown of
// 40 frames; the light part (counter 1 at 1 with code 1 0x6F15, counter 2 at 0 with
// code 2 0x6EE9).
void vxm_test_template_for_carrier_init(uint8_t* rom) {
    uint32_t t = CARRIER_TEMPLATE;
    t = put_short(rom, t, 0x00002000, 0x6000, 0x0101, 0);
    t = put_long(rom, t, 0x80002130, 0x65AB, 0x0303, 0x00000100, 0x00000000, 30u << 16, 0, 0);
    t = put_long(rom, t, 0x80001111, 0x2222, 0x0202, 0, 0x00100000, w_player1 >> 16,
                 (w_player1 + 6) << 16, SHIP_OFFSET);
    t = put_long(rom, t, 0x80002134, 0x65AB, 0x0303, 0x00000200, 0x00000001, 40u << 16, 0, 0);
    t = put_long(rom, t, 0x80003333, 0x4444, 0x0202, 0, 0xFFF00000, w_player2 >> 16,
                 (w_player2 + 6) << 16, SHIP_OFFSET);
    put_short(rom, t, 0x00000001, 0x6F15, 0x0000, 0x6EE90000);
}

// rc_carrier_bay_step: the ship slides 0x100 out of its bay in two steps, is drawn over
// the carrier from the first zero word, slides 0x100 more and is done at the second.
void vxm_test_slide_script_for_carrier_bay_step(uint8_t* rom) {
    const uint32_t words[] = {0x0080, 0x0080, 0x0000, 0x0080, 0x0080, 0x0000};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, CARRIER_SLIDE_SCRIPT + 2 * i, words[i]);
}

// rc_motion_path_start and rc_motion_script_run: every stage's path 0 is the carrier's,
// the enemy rows' paths follow it (vxm_test_enemy_paths); the path start's code word
// that it reads as a seventh stage's base is 0, as below.
// It starts at (CARRIER_X, CARRIER_Y) with no prefix; its script stands facing 0x60 for a
// frame (the arrival), then heads down the screen (direction 0x20, towards lower x) for
// ever, so that it leaves at once once both ships are launched. Written after the
// velocity tables: the words that the title's sparks read past the direction-offset
// table (vxm_test_velocity_tables_for_velocity) include these longs' low words, which
// the pool's place keeps small.
void vxm_test_paths_for_motion_path_start(uint8_t* rom) {
    vxm_test_poke16(rom, PATH_OFFSETS + 2 * VXM_TEST_CARRIER_PATH, 0);
    vxm_test_poke16(rom, PATHS, CARRIER_X);
    vxm_test_poke16(rom, PATHS + 2, CARRIER_Y);
    vxm_test_poke_bytes(rom, PATHS + 4, {0x60, 0x01, 0x20, 0x00});
    vxm_test_enemy_paths(rom, PATH_OFFSETS, PATHS, ROW_PATHS);
    for (uint32_t st = 0; st < kPathStages; ++st) {
        vxm_test_poke32(rom, PATH_OFFSET_TABLES + 4 * st, PATH_OFFSETS);
        vxm_test_poke32(rom, PATH_BASES + 4 * st, PATHS);
    }
    // The second loop's last stage (w_stage 6) reads both tables one long past their six
    // entries: its offset table is PATH_BASES' first long (PATHS), its base the long at
    // the path start's own entry, which is the game's code there. The image carries no
    // code, so it writes what the plain image has in that place: the high word 0 (the low
    // word is another table's, 0 too). Every variant and fill then reads the same base
    // there, and the stage's paths start from the same places; none of the image's
    // stages gets a seventh table entry of its own, since the game has none.
    vxm_test_poke16(rom, PATH_BASES + 4 * kPathStages, 0);
}

// The player tasks' movement step: the 64-step direction of each combination of the
// stick's up, down, left and right levels (bits 0-3). Up runs toward higher raster x,
// right toward higher raster y; opposite levels cancel, and bit 7 stands for no
// movement.
void vxm_test_stick_dirs_for_ship_move(uint8_t* rom) {
    const uint8_t none = 0x80;
    const uint8_t dirs[16] = {none, 0,  32, none, 48, 56, 40, 48,
                              16,   8,  24, 16,   none, 0, 32, none};
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke8(rom, STICK_DIRS + i, dirs[i]);
}

namespace {

constexpr uint32_t SHOT_FRAMES = VXM_TEST_PLAY_POOL + 0x0200;      // 3 codes by shot_frame
constexpr uint32_t SHOT_TEMPLATES = VXM_TEST_PLAY_POOL + 0x0300;   // 6 tables x 5 levels, 36 bytes each
constexpr uint32_t SHOT_TEMPLATE_BYTES = 36;
// The template tables by variant, mode 0 then mode non-zero.
constexpr uint32_t SHOT_TEMPLATE_TABLES[6] = {0x0069C8, 0x0069DC, 0x0069F0, 0x006A04, 0x006A18, 0x006A2C};
constexpr uint32_t SHOT_CODE = 0x0240;

}  // namespace

// rc_player_shots_type0/1/2 and the shot initialisers: a template for each variant, mode
// and level. The shots are 16 x 16 sprites of the bullet pictures from code 0x0240 (the
// three frame phases one code apart), in colour 0x31, starting 16 pixels ahead of the
// ship (higher x) and one pixel to the right for each variant; a hit box of 16 pixels
// and the level + 1 as power; mode 0 flies at speed 0x30 in direction 0 (toward higher
// x), the other mode steps 0x0300 a frame along x. The first visit of the slot-55 pass
// takes code 0x0240 and size 0x0101 from +28 and the display offsets -8 pixels from +32.
void vxm_test_shot_templates_for_player_shots(uint8_t* rom) {
    for (uint32_t f = 0; f < 3; ++f) vxm_test_poke16(rom, SHOT_FRAMES + 2 * f, SHOT_CODE + f);
    for (uint32_t t = 0; t < 6; ++t)
        for (uint32_t level = 0; level < 5; ++level) {
            const uint32_t at = SHOT_TEMPLATES + SHOT_TEMPLATE_BYTES * (5 * t + level);
            const uint32_t variant = t % 3;
            const bool mode0 = t < 3;
            vxm_test_poke32(rom, SHOT_TEMPLATE_TABLES[t] + 4 * level, at);
            vxm_test_poke32(rom, at, SHOT_FRAMES);
            vxm_test_poke16(rom, at + 4, 0x3130);
            vxm_test_poke16(rom, at + 6, 0x0400);
            vxm_test_poke16(rom, at + 8, 0x0040 * variant);
            for (uint32_t b = 10; b < 16; ++b) vxm_test_poke8(rom, at + b, 0);
            vxm_test_poke32(rom, at + 16, 0xFE000200);     // the hit box: x from -8 to +8 pixels
            vxm_test_poke32(rom, at + 20, 0xFE000200);     // and y
            vxm_test_poke16(rom, at + 24, level + 1);
            vxm_test_poke16(rom, at + 26, mode0 ? 0x3000 : 0x0300);
            vxm_test_poke32(rom, at + 28, SHOT_CODE << 16 | 0x0101);
            vxm_test_poke32(rom, at + 32, 0xFE00FE00);
        }
}

// rc_player1_task / rc_player2_task and the weapon programs: at every shot-count pointer
// of the player tables (game_romset_demo.cpp, which must have run), the count N of each
// weapon level 0-4: 1, 2, 2, 3, 3.
void vxm_test_shot_counts_for_player_shots(uint8_t* rom) {
    const uint32_t counts[5] = {1, 2, 2, 3, 3};
    auto put = [&](uint32_t pointer_at) {
        const uint32_t words = vxm_test_peek32(rom, pointer_at);
        for (uint32_t level = 0; level < 5; ++level) vxm_test_poke16(rom, words + 2 * level, counts[level]);
    };
    for (uint32_t v = 0; v < 3; ++v) {
        for (uint32_t table : {SHOT_COUNT_PTRS_MODE0, SHOT_COUNT_PTRS_MODE1})
            for (uint32_t second = 0; second < 2; ++second) put(table + 12 * second + 4 * v);
        put(SHOT_COUNT_PTRS_TYPE_A + 4 * v);
        put(SHOT_COUNT_PTRS_TYPE_B + 4 * v);
    }
}

// The player tasks' bomb step: the sounds of the normal bomb (0x007B56) and of the
// special one (0x007B62) by ship variant, each stopping nothing and starting sound 2
// (the noise; the words are 4 x the sound number).
void vxm_test_bomb_sounds_for_player_bomb(uint8_t* rom) {
    for (uint32_t table : {0x007B56u, 0x007B62u})
        for (uint32_t v = 0; v < 3; ++v) {
            vxm_test_poke16(rom, table + 4 * v, 0);
            vxm_test_poke16(rom, table + 4 * v + 2, 4 * 2);
        }
}

// The player tasks' movement step during the special bomb: the ship's picture shakes a
// pixel to either side, by the shake index's 24 words.
void vxm_test_shake_offsets_for_ship_move(uint8_t* rom) {
    for (uint32_t k = 0; k < 24; ++k) vxm_test_poke16(rom, SHAKE_OFFSETS + 2 * k, k & 1 ? 0x0040 : 0xFFC0);
}

namespace {

constexpr uint32_t DOWN_FRAMES = VXM_TEST_PLAY_POOL + 0x0800;

}  // namespace

// The player tasks' down sequence: for every variant the same explosion animation, four
// frames of 6 frames each on the bullet pictures from code 0x0250 (2 x 2 tiles,
// centred), the last with code 0; the downed ship's path, three frames of 20 frames on
// the composite code 0x796F that the death start sets (3 x 3 tiles, offsets -24 pixels),
// then the end entry (a negative first word).
void vxm_test_down_tables_for_ship_down(uint8_t* rom) {
    for (uint32_t v = 0; v < 3; ++v) vxm_test_poke32(rom, DOWN_ANIMS + 4 * v, DOWN_FRAMES);
    for (uint32_t f = 0; f < 4; ++f) {
        const uint32_t at = DOWN_FRAMES + 10 * f;
        vxm_test_poke16(rom, at, 6);
        vxm_test_poke16(rom, at + 2, f < 3 ? 0x0250 + 4 * f : 0);
        vxm_test_poke16(rom, at + 4, 0x0202);
        vxm_test_poke32(rom, at + 6, 0xFC00FC00);
    }
    for (uint32_t e = 0; e < 3; ++e) {
        const uint32_t at = DOWN_PATH + 12 * e;
        vxm_test_poke16(rom, at, 0x796F);
        vxm_test_poke16(rom, at + 2, 0x0303);
        vxm_test_poke32(rom, at + 4, 0xFA00FA00);
        vxm_test_poke32(rom, at + 8, 20u << 16);
    }
    vxm_test_poke16(rom, DOWN_PATH + 36, 0xFFFF);
    for (uint32_t b = 2; b < 12; ++b) vxm_test_poke8(rom, DOWN_PATH + 36 + b, 0);
}

// rc_shadow_a_* and rc_shadow_b_*: no stage's shadows probe the background (every stage
// handler long 0), so every shadow goes straight to its staging list; on the ground-probe
// variants the first stage's shadows probe it.
void vxm_test_shadow_stages_for_shadows(uint8_t* rom) {
    for (uint32_t st = 0; st < 7; ++st) {
        vxm_test_poke32(rom, SHADOW_A_STAGE_HANDLERS + 4 * st, vxm_test_ground_probe(SHADOW_A_STAGE_HANDLERS, st));
        vxm_test_poke32(rom, SHADOW_B_STAGE_HANDLERS + 4 * st, vxm_test_ground_probe(SHADOW_B_STAGE_HANDLERS, st));
    }
}

// rc_bg_tile_at: the tile maps of layer 0 (0x500000) and layer 1 (0x600000), the
// board's, which the probe reads with their layers' scroll longs.
void vxm_test_map_bases_for_bg_tile_at(uint8_t* rom) {
    vxm_test_poke32(rom, BG_MAP_BASES, 0x500000);
    vxm_test_poke32(rom, BG_MAP_BASES + 4, 0x600000);
}

// rc_player_sparks_burst: the first code of a new spark, 0x7D02-0x7D09 round the table,
// so that a spark runs through one to eight pictures before its code reaches 0x7D0A,
// which frees it.
void vxm_test_spark_codes_for_player_sparks(uint8_t* rom) {
    for (uint32_t k = 0; k < 32; ++k) vxm_test_poke16(rom, SPARK_CODES + 2 * k, 0x7D02 + k % 8);
}
