// The program image's data of the spark-gather child (kind 0x50): its two part templates,
// its animation and hit-box tables and its kind (game_romset_spark_gather.cpp). Its
// starter is the auxiliary object's jab cycle, which hands it the anchor in its block;
// no spawn list starts it. vxm_test_game_program() calls these.
#pragma once
#include <cstdint>

// The kind, as its starter numbers it, and the count word: seven parts.
constexpr uint32_t VXM_TEST_SPARK_GATHER_KIND = 0x50;
constexpr uint32_t VXM_TEST_SPARK_GATHER_COUNT = 6;

// The image's choices. The templates: attribute and picture of the centre and of a spark
// (byte +3 of both has bit 2 clear, so a mirrored parent's +4 sets it), no state byte.
constexpr uint32_t VXM_TEST_SPARK_CENTRE_ATTR = 0x3630, VXM_TEST_SPARK_ATTR = 0x3530;
constexpr uint32_t VXM_TEST_SPARK_CENTRE_CODE = 0x85E4, VXM_TEST_SPARK_CODE = 0x8700;
constexpr uint32_t VXM_TEST_SPARK_SIZE = 0x0202, VXM_TEST_SPARK_OFFSETS = 0xFC00FC00;

// Entry i of a frame table: a code word, a display-offset long and a size word, every
// code and offset distinct from every other table's. Table 0 is part 1's table of phase
// 2; tables 1 and 2 are parts 1 and 2 of the pair table, 3 and 4 the same mirrored.
inline uint16_t vxm_test_spark_frame_code(uint32_t table, uint32_t i) { return (uint16_t)(0x8800 + 0x20 * table + i); }
inline uint32_t vxm_test_spark_frame_offsets(uint32_t table, uint32_t i) {
    return (0xF000u + 0x20 * table + i) << 16 | (0xE000u + 0x20 * table + i);
}
inline uint16_t vxm_test_spark_frame_size(uint32_t table) { return (uint16_t)(0x0301 + 0x0100 * (table & 1) + (table >> 1)); }
// Entry i of the hit-box table: the long for part 3 +16 (left, right), then +20 (top, bottom).
inline uint32_t vxm_test_spark_box_x(uint32_t i) { return (0x0100u + i) << 16 | (0x0200u + i); }
inline uint32_t vxm_test_spark_box_y(uint32_t i) { return (0x0300u + i) << 16 | (0x0400u + i); }

void vxm_test_spark_gather_kind_for_obj_task(uint8_t* rom);
void vxm_test_centre_template_for_spark_gather_init(uint8_t* rom);
void vxm_test_spark_template_for_spark_gather_init(uint8_t* rom);
void vxm_test_part1_frames_for_spark_gather_update(uint8_t* rom);
void vxm_test_pair_frames_for_spark_gather_update(uint8_t* rom);
void vxm_test_mirrored_pair_frames_for_spark_gather_update(uint8_t* rom);
void vxm_test_hit_boxes_for_spark_gather_update(uint8_t* rom);
