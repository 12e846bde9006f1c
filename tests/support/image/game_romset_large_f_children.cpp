// The program image's data of large object F's children and effects: the turning
// shooter's sprite tables, the fan shooter, both drift particle types and the explosion
// column. Which kind or object-table type names each is the ROM set's choice; the
// image takes the ones F's spawns and H's exhaust name.
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFanInit = 0x03A62E, kFanUpdate = 0x03A69A;
constexpr uint32_t kDriftInitA = 0x03A982, kDriftFrameA = 0x03A9E2;
constexpr uint32_t kDriftInitB = 0x03AD34, kDriftFrameB = 0x03AD9A;
constexpr uint32_t kColumnInit = 0x03AA6A, kColumnFrame = 0x03ACC2;
constexpr uint32_t kFacings = 32, kPhases = 4;

}  // namespace

// rc_turning_shooter_update (and H's turning gun): the main sprite's attribute and code long and its
// offsets long by facing entry.
void vxm_test_facings_for_turning_shooter_update(uint8_t* rom) {
    for (uint32_t e = 0; e < kFacings; ++e) {
        vxm_test_poke32(rom, TURNING_SHOOTER_FACINGS + 8 * e, vxm_test_turning_facing_look(e));
        vxm_test_poke32(rom, TURNING_SHOOTER_FACINGS + 8 * e + 4, vxm_test_turning_facing_offsets(e));
    }
}

// rc_turning_shooter_update: the second sprite's attribute by facing entry.
void vxm_test_second_attrs_for_turning_shooter_update(uint8_t* rom) {
    for (uint32_t e = 0; e < kFacings; ++e)
        vxm_test_poke16(rom, TURNING_SHOOTER_SECOND_ATTRS + 2 * e, vxm_test_turning_second_attr(e));
}

// rc_turning_shooter_update: the second sprite's code by facing entry and phase.
void vxm_test_second_codes_for_turning_shooter_update(uint8_t* rom) {
    for (uint32_t e = 0; e < kFacings; ++e)
        for (uint32_t i = 0; i < kPhases; ++i)
            vxm_test_poke16(rom, TURNING_SHOOTER_SECOND_CODES + 8 * e + 2 * i, vxm_test_turning_second_code(e, i));
}

// rc_turning_shooter_update: the second sprite's size by facing entry and phase.
void vxm_test_second_sizes_for_turning_shooter_update(uint8_t* rom) {
    for (uint32_t e = 0; e < kFacings; ++e)
        for (uint32_t i = 0; i < kPhases; ++i)
            vxm_test_poke16(rom, TURNING_SHOOTER_SECOND_SIZES + 8 * e + 2 * i, vxm_test_turning_second_size(i));
}

// rc_turning_shooter_update: the second sprite's place beside the record by facing entry and phase.
void vxm_test_second_offsets_for_turning_shooter_update(uint8_t* rom) {
    for (uint32_t e = 0; e < kFacings; ++e)
        for (uint32_t i = 0; i < kPhases; ++i)
            vxm_test_poke32(rom, TURNING_SHOOTER_SECOND_OFFSETS + 16 * e + 4 * i, vxm_test_turning_second_offset(e, i));
}

// rc_obj_task: the fan shooter's ObjectTypeTable entry under the kind F's part 7 starts;
// one record.
void vxm_test_fan_shooter_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_FAN_SHOOTER_KIND, kFanInit, kFanUpdate, 0);
}

// rc_large_f_fan_shooter_init: active and hit-testable, no explosion flags (the explosion ends the task),
// colour 0x24, closed two opening steps above its last look, 32 x 32 centred with a
// 32 x 32 hit box, its strength, drift direction 0x20; the first opening step after 4
// frames, the three-bullet fan first, the entry countdown.
void vxm_test_template_for_fan_shooter_init(uint8_t* rom) {
    vxm_test_put_long_entry(rom, FAN_SHOOTER_TEMPLATE, 0xC0002430, VXM_TEST_FAN_SHOOTER_CODE, 0x0202,
                            {0xFC00FC00, 0xFC000400, 0xFC000400, VXM_TEST_FAN_SHOOTER_STRENGTH << 16 | 0x0020,
                             0x03000000 | VXM_TEST_FAN_SHOOTER_ENTRY});
}

// rc_obj_task: drift particle A's ObjectTypeTable entry under the kind of F's small
// blasts; one record.
void vxm_test_drift_particle_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_DRIFT_PARTICLE_KIND, kDriftInitA, kDriftFrameA, 0);
}

// rc_objtab_spawn and rc_objtab_update: drift particle B's entry under H's exhaust type;
// an object-table type's init long is its init itself.
void vxm_test_drift_particle_type_for_objtab_spawn(uint8_t* rom) {
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_DRIFT_PARTICLE_TYPE, kDriftInitB);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_DRIFT_PARTICLE_TYPE + 4, kDriftFrameB);
}

// rc_large_f_drift_particle_a_init and rc_large_f_drift_particle_b_init: active, not hit-testable, colour 0x18, 16 x 16 centred, five
// code steps before the last code, the first step in the third frame.
void vxm_test_template_for_drift_particle_inits(uint8_t* rom) {
    vxm_test_put_long_entry(rom, DRIFT_PARTICLE_TEMPLATE, 0x80001830, VXM_TEST_DRIFT_PARTICLE_CODE, 0x0101,
                            {0xFE00FE00, 0, 0, 0, VXM_TEST_DRIFT_PARTICLE_COUNTDOWN << 16});
}

// rc_obj_task: the explosion column's ObjectTypeTable entry under the kind of F's
// destroyed sequence, seven parts (count word 6).
void vxm_test_explosion_column_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_EXPLOSION_COLUMN_KIND, kColumnInit, kColumnFrame, 6);
}
