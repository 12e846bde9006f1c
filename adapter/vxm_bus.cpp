// Program ROM and work RAM only, until the full memory map is in.
#include "vxm_bus.h"

#include <cstring>

#include "vxm_board.h"

uint32_t vxm_bus_read8(uint32_t address) {
    const uint32_t a = address & 0xFFFFFF;
    if (a < 0x100000) return vxm_program_rom[a];
    if (a < 0x110000) return vxm_work_ram[a & 0xFFFF];
    return 0;
}

// Bit 0 is dropped, so an odd address reads the word around it: 0x100003 yields the bytes at
// 0x100002 and 0x100003, high byte first.
uint32_t vxm_bus_read16(uint32_t address) {
    const uint32_t a = address & 0xFFFFFE;
    return vxm_bus_read8(a) << 8 | vxm_bus_read8(a + 1);
}

uint32_t vxm_bus_read32(uint32_t address) {
    return vxm_bus_read16(address) << 16 | vxm_bus_read16(address + 2);
}

void vxm_bus_write8(uint32_t address, uint32_t value) {
    const uint32_t a = address & 0xFFFFFF;
    // Writes outside work RAM, program ROM included, are dropped.
    if (a >= 0x100000 && a < 0x110000) vxm_work_ram[a & 0xFFFF] = (uint8_t)value;
}

void vxm_bus_write16(uint32_t address, uint32_t value) {
    const uint32_t a = address & 0xFFFFFE;
    // The byte write's cast trims the higher bits: 0x1234 stores 0x12, then 0x34.
    vxm_bus_write8(a, value >> 8);
    vxm_bus_write8(a + 1, value);
}

void vxm_bus_write32(uint32_t address, uint32_t value) {
    vxm_bus_write16(address, value >> 16);
    vxm_bus_write16(address + 2, value & 0xFFFF);
}

int vxm_irq_pending() { return vxm_vblank_irq || vxm_sound_irq; }

// The input latch keeps its old words here; vxm_run sets it after this call.
void vxm_board_reset() {
    std::memset(vxm_work_ram, 0, sizeof vxm_work_ram);
    vxm_vblank_irq = vxm_sound_irq = 0;
}

// Both words are active low: a 0 bit means pressed.
void vxm_input_latch_set(uint16_t word0, uint16_t word1) {
    vxm_input_latch[0] = word0;
    vxm_input_latch[1] = word1;
}
