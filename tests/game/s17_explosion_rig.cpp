/*
 * Builds a made-up explosion in ROM tables and work RAM, then runs one routine at a time on it and
 * reports the outcome. begin_rig comes first because it resets the rig; scripts and the record are
 * laid over its defaults, and each drive call then continues from the state the last one left.
 */
#include "s17_explosion_rig.h"

#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

uint32_t script_of(int kind) { return SCRIPTS + 0x100 * (uint32_t)kind; }

void put_script(int kind, const std::vector<uint16_t>& words) {
    // Scripts lie 0x100 bytes apart, so more than 128 words would run into the next kind's script.
    for (size_t i = 0; i < words.size(); ++i) vxm_test_rom_poke16(script_of(kind) + 2 * (uint32_t)i, words[i]);
}

void begin_rig() {
    vxm_rig_reset();
    for (int k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4 * k, script_of(k));
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2 * k, k == 15 ? 0x8000 : 4 * (k + 1));
    }
    for (uint32_t i = 0; i < VXM_SPRITE_RAM_SIZE; i += 2) {
        vxm_sprite_ram[i] = FILL >> 8;
        vxm_sprite_ram[i + 1] = FILL & 0xFF;
    }
    vxm_rig_w32(w_sprite_base, BANK1);
    vxm_rig_w32(w_sprite_ptr, BANK1);
    vxm_rig_w32(w_stage_ptr_a, LIST_A);
    vxm_rig_w32(w_stage_ptr_b, LIST_B);
    vxm_rig_w16(TASK, 0x800A);
    vxm_rig_w8(TASK + 4, 2);   // three parts
    vxm_rig_w32(TASK + 6, REC);
    for (uint32_t p = 0; p < 3; ++p) vxm_rig_w8(REC + 32 * p, 0x80);
    CPU.a[5] = TASK;
    CPU.a[6] = REC;
    vxm_rig_trace_entries(true);
}

void put_record(uint8_t flags, uint8_t colour, uint8_t attr_low, uint16_t code, uint16_t countdown,
                uint16_t blink, uint8_t speed, uint8_t dir) {
    // Flags 0x04 with colour 0x07 and a zero low byte give the first two words 0x8004 and 0x0700.
    const uint16_t head[8] = {(uint16_t)(0x8000 | flags), (uint16_t)(colour << 8 | attr_low), code, 0x2000, 0x3000,
                              0x0202, 0xFE00, 0xFE00};
    for (int i = 0; i < 8; ++i) vxm_rig_w16(REC + 2 * i, head[i]);
    vxm_rig_w16(REC + 16, countdown);
    vxm_rig_w16(REC + 18, 0x0A00);
    // The low four bits of the flags pick the kind, so flags 0x14 still use kind 4's script.
    vxm_rig_w32(REC + 20, script_of(flags & 15));
    vxm_rig_w16(REC + 24, blink);
    vxm_rig_w8(REC + 26, speed);
    vxm_rig_w8(REC + 27, dir);
}

int sounds() { return vxm_rig_entry_calls(SOUND_PLAY); }

bool drawn_since(uint32_t sprite, uint32_t a, uint32_t b) {
    return vxm_rig_r32(w_sprite_ptr) != sprite || vxm_rig_r32(w_stage_ptr_a) != a || vxm_rig_r32(w_stage_ptr_b) != b;
}

Row drive(uint32_t entry, bool odd) {
    vxm_rig_w8(w_frame_count + 1, odd ? 1 : 0);
    if (entry == STEP) rc_set_b(CPU.d[4], vxm_rig_r8(REC + 1));
    CPU.a[5] = TASK;
    CPU.a[6] = REC;
    // The pointers are saved before the call, since drawing is recognised only by one of them
    // having moved. The sound count in the row is a running total, not this frame's share.
    const uint32_t s = vxm_rig_r32(w_sprite_ptr), a = vxm_rig_r32(w_stage_ptr_a), b = vxm_rig_r32(w_stage_ptr_b);
    EXPECT_EQ(vxm_rig_call(entry), 0);
    return {(uint16_t)vxm_rig_r16(REC + 4), (uint16_t)vxm_rig_r16(REC + 16), drawn_since(s, a, b), sounds()};
}
