// The program image's data of the spark-gather child. See game_romset_spark_gather.h.
#include "support/image/game_romset_spark_gather.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// A short-form template entry: status and attribute long (bit 31 clear), code, size,
// offsets, and the long for +28 (0: a spark not started).
void short_template(uint8_t* rom, uint32_t at, uint32_t attr, uint32_t code) {
    vxm_test_poke32(rom, at + 0, attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, VXM_TEST_SPARK_SIZE);
    vxm_test_poke32(rom, at + 8, VXM_TEST_SPARK_OFFSETS);
    vxm_test_poke32(rom, at + 12, 0);
}

void frame_entry(uint8_t* rom, uint32_t at, uint32_t table, uint32_t i) {
    vxm_test_poke16(rom, at, vxm_test_spark_frame_code(table, i));
    vxm_test_poke32(rom, at + 2, vxm_test_spark_frame_offsets(table, i));
    vxm_test_poke16(rom, at + 6, vxm_test_spark_frame_size(table));
}

void pair_table(uint8_t* rom, uint32_t at, uint32_t first_table) {
    for (uint32_t i = 0; i < 10; ++i) {
        frame_entry(rom, at + 16 * i, first_table, i);
        frame_entry(rom, at + 16 * i + 8, first_table + 1, i);
    }
}

}  // namespace

// rc_obj_task: kind 0x50's entry; the init fills seven parts.
void vxm_test_spark_gather_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SPARK_GATHER_KIND, 0x02BF80, 0x02C028, VXM_TEST_SPARK_GATHER_COUNT);
}

// rc_spark_gather_init: part 0, the centre, shown from the first opening code on.
void vxm_test_centre_template_for_spark_gather_init(uint8_t* rom) {
    short_template(rom, SPARK_CENTRE_TEMPLATE, VXM_TEST_SPARK_CENTRE_ATTR, VXM_TEST_SPARK_CENTRE_CODE);
}

// rc_spark_gather_init: each spark.
void vxm_test_spark_template_for_spark_gather_init(uint8_t* rom) {
    short_template(rom, SPARK_TEMPLATE, VXM_TEST_SPARK_ATTR, VXM_TEST_SPARK_CODE);
}

// rc_spark_gather_update: part 1's eleven frames of phase 2.
void vxm_test_part1_frames_for_spark_gather_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 11; ++i) frame_entry(rom, SPARK_PART1_FRAMES + 8 * i, 0, i);
}

// rc_spark_gather_update: the ten frames of parts 1 and 2 in phase 3.
void vxm_test_pair_frames_for_spark_gather_update(uint8_t* rom) { pair_table(rom, SPARK_PAIR_FRAMES, 1); }
void vxm_test_mirrored_pair_frames_for_spark_gather_update(uint8_t* rom) {
    pair_table(rom, SPARK_PAIR_FRAMES_MIRRORED, 3);
}

// rc_spark_gather_update: part 3's eleven boxes.
void vxm_test_hit_boxes_for_spark_gather_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 11; ++i) {
        vxm_test_poke32(rom, SPARK_HIT_BOXES + 8 * i, vxm_test_spark_box_x(i));
        vxm_test_poke32(rom, SPARK_HIT_BOXES + 8 * i + 4, vxm_test_spark_box_y(i));
    }
}
