// The program image's data of large object F: its kind, its part template with the
// scheduled-spawn list behind it, its three palettes and the layer-0 strip table.
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_f.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x0362B4, kMain = 0x036970;
// The image's colours of F's three palette loads, one block each, in scratch ROM.
constexpr uint32_t kColours = 0x0D8E00;

}  // namespace

// rc_obj_task: F's ObjectTypeTable entry, thirty records (count word 29).
void vxm_test_large_f_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_LARGE_F_KIND, kInit, kMain, VXM_TEST_LARGE_F_RECORDS - 1);
}

// rc_large_f_init: thirty long entries. The head (record 0) is active with phase word 0 and two
// standing cores (+22); guns 1-5 and side 2's core (records 1-6) have a box over their
// sprite, their strength, an animation delay of 0 and the code index 18; record 8 holds the destroyed
// sequence's countdown, record 22 the drift's clear countdown, record 28 its script and its
// two runs; the other records have their own code (every entry long, so +16..+27 come
// from it). Record 26 holds the state timers, record 29 the turrets' fire countdowns and
// their reloads and state 2's counters. Behind the entries the scheduled-spawn list, empty.
// The image's choices that let the scripted bot play F through:
// - record 7, the core, has a 32 x 32 box on its point (a shot passes a part with none);
// - records 10 and 27 of the core group start at the lowest strength, 0x8000, the group's
//   others at 0: the first frame with hits on the group takes 0x7FFF less each strength
//   from the vitality, 0x37FFB and the hits, and the frames after it take only their hits,
//   so that a few hits more beat F (the init's vitality, 0x38000, is beyond the bot's
//   shots of one unit each);
// - records 12-21 park at the end of their explosions (bit 4 of +1), so the explosions of
//   the defeat do not end F's task before its drift and destroyed sequence;
// - state 2's count of passes (record 29 +29) is 1: its first pass leads to state 3.
void vxm_test_template_for_large_f_init(uint8_t* rom) {
    for (uint32_t k = 0; k < VXM_TEST_LARGE_F_RECORDS; ++k) {
        const uint32_t at = LARGE_F_TEMPLATE + 28 * k;
        if (k == 0) {
            vxm_test_put_long_entry(rom, at, 0x80000000, 0, 0, {0, 0, VXM_TEST_LARGE_F_CORES, 0, 0});
        } else if (k == 26) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, 0x01000140, 0x01803C00, 0x02000000, 0});
        } else if (k >= 1 && k <= 6) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, vxm_test_large_f_gun_box_x(k), vxm_test_large_f_gun_box_y(k),
                   VXM_TEST_LARGE_F_GUN_STRENGTH << 16, 18u << 16});
        } else if (k == 7) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, 0x04000400, 0x04000400, 0, 0});
        } else if (k == 10 || k == 27) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, 0, 0, VXM_TEST_LARGE_F_CORE_STRENGTH << 16, 0});
        } else if (k == 8) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, 0, 0, VXM_TEST_LARGE_F_END_FRAMES << 16, 0});
        } else if (k == 22) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, 0, 0, 0, VXM_TEST_LARGE_F_CLEAR_FRAMES});
        } else if (k == 28) {
            vxm_test_put_long_entry(rom, at, 0x80002200, VXM_TEST_LARGE_F_CODE + k, 0x0202,
                                    {0xF000F000, LARGE_F_ARM_SCRIPT >> 16, (LARGE_F_ARM_SCRIPT & 0xFFFF) << 16, 2u << 16, 0});
        } else if (k == 29) {
            vxm_test_put_long_entry(rom, at, 0x80001020, 0x1828, 0x2030,
                                    {0x18382040, 0x28480000, 0, 0x00000608, 0x08010000});
        } else {
            const uint32_t park = k >= 12 && k <= 21 ? 0x00100000 : 0;
            vxm_test_put_long_entry(rom, at, 0x80002200 | park, VXM_TEST_LARGE_F_CODE + k, 0x0202, {0xF000F000, 0, 0, 0, 0});
        }
    }
    vxm_test_poke32(rom, LARGE_F_TEMPLATE + 28 * VXM_TEST_LARGE_F_RECORDS, 0xFFFFFFFF);
}

// rc_large_f_init: the three palette loads (one block each in palette group 1, blocks 16-18) and
// their colours: block b's colour i is 0x0111 x (b + 1) + i.
void vxm_test_palettes_for_large_f_init(uint8_t* rom) {
    const uint32_t loads[3] = {LARGE_F_PALETTE_A, LARGE_F_PALETTE_B, LARGE_F_PALETTE_C};
    for (uint32_t b = 0; b < 3; ++b) {
        vxm_test_poke32(rom, loads[b], 1u << 16 | (0x400 + 32 * (16 + b)));
        vxm_test_poke32(rom, loads[b] + 4, kColours + 32 * b);
        for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, kColours + 32 * b + 2 * i, 0x0111 * (b + 1) + i);
    }
}

// rc_large_f_main: the first tile code of each of the nine layer-0 strips.
void vxm_test_strips_for_large_f_main(uint8_t* rom) {
    for (uint32_t i = 0; i < 9; ++i) vxm_test_poke16(rom, LARGE_F_STRIPS + 2 * i, 0x3300 + 0x28 * i);
}

// rc_obj_task: the turning shooter's ObjectTypeTable entry; one record.
void vxm_test_turning_shooter_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TURNING_SHOOTER_KIND, 0x039E9C, 0x039F2E, 0);
}

// rc_turning_shooter_init: the turning shooter's one long entry: active and hit-testable, no explosion
// flags (its explosion ends the task), attribute high byte 0x34, a 32 x 32 sprite centred
// by its offsets with a 32 x 32 hit box, its strength, speed 0 and the template's
// direction (the facing when no player is present).
void vxm_test_template_for_turning_shooter_init(uint8_t* rom) {
    vxm_test_put_long_entry(rom, TURNING_SHOOTER_TEMPLATE, 0xC0003400, VXM_TEST_TURNING_SHOOTER_CODE, 0x0202,
                            {0xFC00FC00, 0xFC000400, 0xFC000400,
                             VXM_TEST_TURNING_SHOOTER_STRENGTH << 16 | VXM_TEST_TURNING_SHOOTER_DIR, 0});
}

// rc_large_f_main's records 22 and 23: the four animation scripts that F's states hand them,
// steps of (frames, code) ending in 0xFFFF. Each script's codes are its own.
void vxm_test_part_scripts_for_large_f_main(uint8_t* rom) {
    struct Script {
        uint32_t at, code;
    };
    const Script scripts[] = {{LARGE_F_SCRIPT_STATION, VXM_TEST_LARGE_F_STATION_CODE},
                              {LARGE_F_SCRIPT_22, VXM_TEST_LARGE_F_SCRIPT22_CODE},
                              {LARGE_F_SCRIPT_23, VXM_TEST_LARGE_F_SCRIPT23_CODE},
                              {LARGE_F_SCRIPT_VOLLEYS, VXM_TEST_LARGE_F_VOLLEY_CODE}};
    for (const Script& s : scripts) {
        for (uint32_t i = 0; i < VXM_TEST_LARGE_F_SCRIPT_STEPS; ++i) {
            vxm_test_poke16(rom, s.at + 4 * i, i + 1);   // step i shows for i + 2 frames
            vxm_test_poke16(rom, s.at + 4 * i + 2, s.code + i);
        }
        vxm_test_poke16(rom, s.at + 4 * VXM_TEST_LARGE_F_SCRIPT_STEPS, 0xFFFF);
    }
}

// rc_fade_start_04 from F's state 3 and its defeat drift: the fade source (pace 0, F's first
// palette block of group 1, F's own colours).
void vxm_test_fade_for_large_f_station(uint8_t* rom) {
    vxm_test_poke16(rom, LARGE_F_FADE_SOURCE, 0);
    vxm_test_poke32(rom, LARGE_F_FADE_SOURCE + 2, 1u << 16 | (0x400 + 32 * 16));
    vxm_test_poke32(rom, LARGE_F_FADE_SOURCE + 6, kColours);
}

// rc_large_f_rear_part_step: the explosion offsets of parts 18-21 (distinct dx and dy words) and their
// eight sprite codes.
void vxm_test_part_tables_for_large_f_parts(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_poke16(rom, LARGE_F_PART_OFFSETS + 4 * i, vxm_test_large_f_part_dx(i));
        vxm_test_poke16(rom, LARGE_F_PART_OFFSETS + 4 * i + 2, vxm_test_large_f_part_dy(i));
    }
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, LARGE_F_PART_CODES + 2 * i, VXM_TEST_LARGE_F_PART_CODE + i);
}

// rc_large_f_main's part pass: the cores' ten codes, record 7's four and the forty turns of the
// state-4 fan.
void vxm_test_centre_tables_for_large_f_main(uint8_t* rom) {
    for (uint32_t i = 0; i < 10; ++i) vxm_test_poke16(rom, LARGE_F_CORE_CODES + 2 * i, VXM_TEST_LARGE_F_CORE_CODE + i);
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, LARGE_F_CENTRE_CODES + 2 * i, VXM_TEST_LARGE_F_CENTRE_CODE + i);
    for (uint32_t i = 0; i < 40; ++i) vxm_test_poke16(rom, LARGE_F_WOBBLE + 2 * i, vxm_test_large_f_wobble(i));
}

// rc_large_f_main's rear records: record 8's twelve codes, record 11's six, the three direction
// sweeps of record 11's volleys and the eight 34-byte frames of each wing.
void vxm_test_rear_tables_for_large_f_main(uint8_t* rom) {
    for (uint32_t i = 0; i < 12; ++i) vxm_test_poke16(rom, LARGE_F_REAR_CODES + 2 * i, VXM_TEST_LARGE_F_REAR_CODE + i);
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, LARGE_F_GUN_CODES + 2 * i, VXM_TEST_LARGE_F_GUN_CODE + i);
    const uint32_t sweeps[3] = {LARGE_F_SWEEP1, LARGE_F_SWEEP2, LARGE_F_SWEEP3};
    const uint32_t sizes[3] = {32, 32, 56};
    for (uint32_t k = 0; k < 3; ++k)
        for (uint32_t i = 0; i < sizes[k]; ++i) vxm_test_poke8(rom, sweeps[k] + i, vxm_test_large_f_sweep(k, i));
    const uint32_t wings[2] = {LARGE_F_WING1_FRAMES, LARGE_F_WING2_FRAMES};
    for (uint32_t w = 0; w < 2; ++w)
        for (uint32_t f = 0; f < 8; ++f)
            for (uint32_t j = 0; j < 17; ++j) vxm_test_poke16(rom, wings[w] + 34 * f + 2 * j, vxm_test_large_f_wing_word(w, f, j));
}

// rc_large_f_main: the body picture's 24 frames (delay word, first tile code), the opening frame
// 0x32E1 among them, and the code tables of guns 1 and 4 and of guns 2 and 5.
void vxm_test_body_tables_for_large_f_main(uint8_t* rom) {
    for (uint32_t i = 0; i < 24; ++i) {
        vxm_test_poke16(rom, LARGE_F_BODY_FRAMES + 4 * i, vxm_test_large_f_frame_delay(i));
        vxm_test_poke16(rom, LARGE_F_BODY_FRAMES + 4 * i + 2, vxm_test_large_f_frame_code(i));
    }
    for (uint32_t i = 0; i < 10; ++i) {
        vxm_test_poke16(rom, LARGE_F_FAN_GUN_CODES + 2 * i, VXM_TEST_LARGE_F_FAN_GUN_CODE + i);
        vxm_test_poke16(rom, LARGE_F_PAIR_GUN_CODES + 2 * i, VXM_TEST_LARGE_F_PAIR_GUN_CODE + i);
    }
}

// rc_large_f_main's opened body, drift and end: the arm's steps (three out, then the end
// mark), the thirty ring offsets, record 28's script (three entries and the last), the
// fades' sources at the end and at the closing, and the last palette load.
void vxm_test_opened_tables_for_large_f_main(uint8_t* rom) {
    const uint16_t steps[4] = {0x0400, 0x0800, 0x0C00, 0xFFFF};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, LARGE_F_ARM_STEPS + 2 * i, steps[i]);
    for (uint32_t i = 0; i < 30; ++i) vxm_test_poke32(rom, LARGE_F_RING_OFFSETS + 4 * i, vxm_test_large_f_ring_offset(i));
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t at = LARGE_F_ARM_SCRIPT + 8 * i;
        vxm_test_poke16(rom, at, i < 3 ? VXM_TEST_LARGE_F_ARM_SCRIPT_CODE + i : 0xC3B4);
        vxm_test_poke16(rom, at + 2, 0x0202);
        vxm_test_poke32(rom, at + 4, 0xF800F800);
    }
    for (uint32_t source : {LARGE_F_DESTROYED_FADE, LARGE_F_CLOSING_FADE}) {
        vxm_test_poke16(rom, source, 0);
        vxm_test_poke32(rom, source + 2, 1u << 16 | (0x400 + 32 * 17));
        vxm_test_poke32(rom, source + 6, kColours + 32);
    }
    vxm_test_poke32(rom, LARGE_F_PALETTE_END, 1u << 16 | (0x400 + 32 * 18));
    vxm_test_poke32(rom, LARGE_F_PALETTE_END + 4, kColours + 64);
}
