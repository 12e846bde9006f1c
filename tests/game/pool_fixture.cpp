/*
 * Seeds a small test machine for the pool routines and collects what one call of them writes.
 * pool_begin comes first: it resets the rig, fills the ROM tables and points the list pointers at
 * empty lists. pool_cell and pool_fill then lay out records, and pool_next_random can fix a coming
 * draw. pool_pass rewinds the lists, runs one entry and copies the results out, so passes can
 * follow one another on the same cells.
 */
#include "pool_fixture.h"

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStagingA = 0x40C000, kStagingB = 0x40E000;

// Stops at the first entry whose leading word has bit 15 clear. The bound of 0x2000 bytes, 512
// entries, equals the gap between the two lists, so reading list A cannot run on into list B's
// entries.
std::vector<PoolEntry> staged(uint32_t list) {
    std::vector<PoolEntry> out;
    for (uint32_t a = list; (vxm_rig_r16(a) & 0x8000) != 0 && a < list + 0x2000; a += 16) {
        PoolEntry e;
        for (int i = 0; i < 8; ++i) e.w[i] = (uint16_t)vxm_rig_r16(a + 2 * i);
        out.push_back(e);
    }
    return out;
}

}  // namespace

// 7 is odd, so the 256 bytes all differ although the sum wraps at 256.
uint8_t pool_random_a(uint32_t i) { return (uint8_t)(i * 7 + 3); }
uint8_t pool_random_tab64a(uint32_t i) { return (uint8_t)(0x40 + i * 5); }
uint16_t pool_descriptor_word(uint32_t kind, uint32_t off) {
    return (uint16_t)(0x1000 * ((off / 2) + 1) + 0x20 * kind + off);
}

void pool_begin() {
    vxm_rig_reset();
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, pool_random_a(i));
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64A + i, pool_random_tab64a(i));
    // A speed's long points at its own vx, vy pair, stored shifted left by 4: speed 2 has vx
    // 0x102, held as 0x1020.
    for (uint32_t s = 0; s < 256; ++s) {
        vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, POOL_VELOCITY_AREA + 8 * s);
        vxm_test_rom_poke32(POOL_VELOCITY_AREA + 8 * s, (uint32_t)pool_vx(s) << 4);
        vxm_test_rom_poke32(POOL_VELOCITY_AREA + 8 * s + 4, (uint32_t)pool_vy(s) << 4);
    }
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, 0);
    for (uint32_t k = 0; k <= 16; ++k) {
        vxm_test_rom_poke32(BONUS_DESCRIPTORS + 4 * k, POOL_DESCRIPTOR_AREA + 32 * k);
        for (uint32_t off = 0; off < 20; off += 2)
            vxm_test_rom_poke16(POOL_DESCRIPTOR_AREA + 32 * k + off, pool_descriptor_word(k, off));
    }
    for (uint32_t i = 0; i < 10; ++i) vxm_test_rom_poke16(POINTS_PICTURES + 2 * i, pool_points_picture(i));
    for (uint32_t v = 0; v < 6; ++v) vxm_test_rom_poke8(POINTS_ATTR_BYTES + v, pool_points_attr(v));
    for (uint32_t v = 0; v < 5; ++v) vxm_test_rom_poke16(POINTS_SECOND_CODES + 2 * v, pool_points_second(v));
    vxm_rig_w32(w_sprite_base, POOL_SPRITE_BANK);
    vxm_rig_w32(w_sprite_ptr, POOL_SPRITE_BANK);
    vxm_rig_w32(w_stage_ptr_a, kStagingA);
    vxm_rig_w32(w_stage_ptr_b, kStagingB);
    vxm_rig_w16(kStagingA, 0);
    vxm_rig_w16(kStagingB, 0);
    vxm_rig_w16(w_sprite_direct, 0);
}

uint32_t pool_cell(uint32_t base, uint32_t index, std::initializer_list<uint16_t> words) {
    const uint32_t cell = base + 32 * index;
    for (uint32_t off = 0; off < 32; off += 2) vxm_rig_w16(cell + off, pool_pattern(off));
    uint32_t off = 0;
    for (uint16_t w : words) {
        vxm_rig_w16(cell + off, w);
        off += 2;
    }
    return cell;
}

void pool_fill(uint32_t base, uint32_t count, uint16_t status) {
    for (uint32_t i = 0; i < count; ++i) pool_cell(base, i, {status});
}

void pool_next_random(uint32_t table, uint32_t mask, uint8_t value) {
    // The sum wraps as the table does: index 63 with mask 63 gives 0.
    const uint32_t next = (vxm_rig_r16(w_random_index) + 1) & 0xFF & mask;
    vxm_test_rom_poke8(table + next, value);
}

PoolPass pool_pass(uint32_t entry, PoolFrameWords words) {
    vxm_rig_w16(w_frame_count, words.frame);
    vxm_rig_w16(w_view_y_delta, words.view_delta);
    vxm_rig_w16(w_sprite_direct, words.sprite_direct);
    vxm_rig_w32(w_sprite_ptr, POOL_SPRITE_BANK);
    vxm_rig_w32(w_stage_ptr_a, kStagingA);
    vxm_rig_w32(w_stage_ptr_b, kStagingB);
    vxm_rig_w16(kStagingA, 0);
    vxm_rig_w16(kStagingB, 0);
    PoolPass p;
    // Taken after the set-up, so the differences cover the call alone.
    const uint64_t cycles = CPU.cycles, checks = CPU.boundary_count;
    p.stop = vxm_rig_call(entry);
    p.cycles = CPU.cycles - cycles;
    p.check_points = CPU.boundary_count - checks;
    for (uint32_t a = POOL_SPRITE_BANK; a < vxm_rig_r32(w_sprite_ptr); a += 16) {
        PoolEntry e;
        for (int i = 0; i < 8; ++i) e.w[i] = (uint16_t)vxm_rig_r16(a + 2 * i);
        p.sprites.push_back(e);
    }
    p.staging_a = staged(kStagingA);
    p.staging_b = staged(kStagingB);
    return p;
}
