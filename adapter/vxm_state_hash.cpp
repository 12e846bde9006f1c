// The state hash that save states compare: FNV-1a over the whole emulated machine.
#include <cstdint>

#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_eeprom.h"
#include "vxm_sound.h"

namespace {

// The start value is this system's own, not FNV's usual offset basis: hashes in saved
// states depend on it.
constexpr uint64_t kStart = 0x14650fb0739d0383ull;
constexpr uint64_t kPrime = 0x100000001b3ull;

struct Fnv {
    uint64_t h = kStart;
    void bytes(const uint8_t* p, uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) h = (h ^ p[i]) * kPrime;
    }
    // Values go in low byte first, whatever the host's byte order.
    void value(uint64_t v, int size) {
        for (int i = 0; i < size; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * kPrime;
    }
};

}  // namespace

uint64_t vxm_state_hash() {
    Fnv f;
    f.bytes(vxm_work_ram, VXM_WORK_RAM_SIZE);
    f.bytes(vxm_sprite_ram, VXM_SPRITE_RAM_SIZE);
    f.bytes(vxm_vram, VXM_VRAM_SIZE);
    f.bytes(vxm_palette_ram, VXM_PALETTE_RAM_SIZE);
    for (uint16_t w : vxm_video_regs) f.value(w, 2);
    for (uint16_t w : vxm_layer_ctrl) f.value(w, 2);
    const CpuState& c = vxm_cpu;
    for (uint32_t r : c.d) f.value(r, 4);
    for (uint32_t r : c.a) f.value(r, 4);
    const int32_t words[] = {c.flag_x, c.flag_n, c.flag_z, c.flag_v,
                             c.flag_c, c.sr,     vxm_vblank_irq, vxm_sound_irq};
    for (int32_t v : words) f.value((uint32_t)v, 4);
    f.value(c.cycles, 8);
    f.value(c.next_frame_cycle, 8);
    f.value(c.boundary_count, 8);
    const int32_t coins[] = {vxm_coin_pulse[0], vxm_coin_pulse[1], vxm_coin_prev[0],
                             vxm_coin_prev[1]};
    for (int32_t v : coins) f.value((uint32_t)v, 4);
    uint8_t eeprom[VXM_EEPROM_IMAGE_SIZE];
    vxm_eeprom_export(eeprom);
    f.bytes(eeprom, sizeof eeprom);
    f.value(vxm_snd_state_hash(), 8);
    return f.h;
}
