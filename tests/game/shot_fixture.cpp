/*
 * Builds the tables and records that one pass of the shot loop reads, then runs that pass and
 * collects the sprites it wrote. Velocities go through a pointer table to per-speed blocks, so
 * tests can change a pair or redirect every speed at once. shot_begin comes first, because it
 * resets the rig and would undo earlier setup.
 */
#include "shot_fixture.h"

#include "s22_shot_loop.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

void shot_begin() {
    vxm_rig_reset();
    for (uint32_t s = 0; s < 256; ++s) {
        vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, SHOT_VELOCITY_AREA + 0x40 * s);
        for (uint32_t k = 0; k < 8; ++k) {
            vxm_test_rom_poke32(SHOT_VELOCITY_AREA + 0x40 * s + 8 * k, 0x0111u << 4);
            vxm_test_rom_poke32(SHOT_VELOCITY_AREA + 0x40 * s + 8 * k + 4, 0x0222u << 4);
        }
    }
    // Directions repeat every eight entries: direction 0x13 gives byte offset 24, pair 3.
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, 8 * (d % 8));
    for (uint32_t a = w_p1_shot_list; a < w_p1_shot_list + 72 * 40; a += 2) vxm_rig_w16(a, 0);
    for (uint32_t a = w_fx_pool1; a < w_fx_pool1 + 60 * 32; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w32(w_sprite_base, SHOT_SPRITE_BANK);
    vxm_rig_w32(w_sprite_ptr, SHOT_SPRITE_BANK);
    vxm_rig_w16(w_flow_state, 0);
    vxm_rig_w16(w_view_y_delta, 0);
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w16(w_bullet_set, 0);
    vxm_rig_w16(w_fx_level, 0x10);
}

void shot_velocity(uint32_t speed, uint32_t index, uint16_t dx, uint16_t dy) {
    const uint32_t pair = SHOT_VELOCITY_AREA + 0x40 * speed + 8 * (index % 8);
    // Sign-extended before the shift, so 0xFF80 is stored as 0xFFFFF800.
    vxm_test_rom_poke32(pair, (uint32_t)(int32_t)(int16_t)dx << 4);
    vxm_test_rom_poke32(pair + 4, (uint32_t)(int32_t)(int16_t)dy << 4);
}

uint32_t shot_record(int n) { return w_p1_shot_list + 40 * (uint32_t)n; }

// Takes at most 20 words; more would run into the next record.
uint32_t shot_put(int n, std::initializer_list<uint16_t> words) {
    const uint32_t rec = shot_record(n);
    for (uint32_t off = 0; off < 40; off += 2) vxm_rig_w16(rec + off, 0);
    uint32_t off = 0;
    for (uint16_t w : words) {
        vxm_rig_w16(rec + off, w);
        off += 2;
    }
    return rec;
}

ShotFrame shot_frame() {
    ShotFrame f;
    // The filler makes a word the loop skipped read back as 0xEEEE. Records are left alone, so
    // their state carries into the next call.
    for (uint32_t a = SHOT_SPRITE_BANK; a < SHOT_SPRITE_BANK + 0x4000; a += 2) vxm_rig_w16(a, 0xEEEE);
    vxm_rig_w32(w_sprite_ptr, SHOT_SPRITE_BANK);
    const uint64_t c0 = vxm_cpu.cycles;
    f.stop = vxm_rig_call_fn([] { vxm_shot_loop(RcCallScope{}); });
    f.cycles = vxm_cpu.cycles - c0;
    for (uint32_t a = SHOT_SPRITE_BANK; a < vxm_rig_r32(w_sprite_ptr); a += 16) {
        ShotSprite s;
        for (int i = 0; i < 8; ++i) s.w[i] = (uint16_t)vxm_rig_r16(a + 2 * i);
        f.sprites.push_back(s);
    }
    return f;
}

uint16_t shot_w(int n, uint32_t off) { return (uint16_t)vxm_rig_r16(shot_record(n) + off); }

namespace {
constexpr uint32_t kImpactBlocks = 0x0C8000;
constexpr uint32_t kStillPairs = 0x0CC000;   // a block of zero velocities
}  // namespace

// Table 1, offset 8 gives 0x3120. Codes stay distinct only below offset 64, where table 0 reaches
// table 1's 0x3100.
uint16_t shot_impact_code(uint32_t t, uint32_t o) { return (uint16_t)(0x3000 + 0x100 * t + 0x10 * (o / 4)); }

void shot_impact_tables(const uint32_t tables[3], uint32_t offsets) {
    for (uint32_t t = 0; t < 3; ++t) {
        for (uint32_t o = 0; o < offsets; o += 4) {
            // Blocks are 8 bytes apart, so 128 offset bytes fill a table's 0x100.
            const uint32_t block = kImpactBlocks + 0x100 * t + 2 * o;
            vxm_test_rom_poke32(tables[t] + o, block);
            vxm_test_rom_poke16(block, shot_impact_code(t, o));
            vxm_test_rom_poke16(block + 2, 0x0300 + o);
            vxm_test_rom_poke16(block + 4, 0x0040 * (o / 4));
            vxm_test_rom_poke16(block + 6, 0x0080 * (o / 4));
        }
    }
}

void shot_sparks_still() {
    for (uint32_t a = kStillPairs; a < kStillPairs + 64; a += 4) vxm_test_rom_poke32(a, 0);
    // Pairs set by shot_velocity are no longer reached until shot_begin restores the pointers.
    for (uint32_t s = 0; s < 256; ++s) vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, kStillPairs);
}
