// The board's 24-bit bus as the translated code sees it: big-endian throughout.
#pragma once
#include <cstdint>

uint32_t vxm_bus_read8(uint32_t address);
uint32_t vxm_bus_read16(uint32_t address);
uint32_t vxm_bus_read32(uint32_t address);
void vxm_bus_write8(uint32_t address, uint32_t value);
void vxm_bus_write16(uint32_t address, uint32_t value);
void vxm_bus_write32(uint32_t address, uint32_t value);

int vxm_irq_pending();
void vxm_board_reset();
void vxm_input_latch_set(uint16_t word0, uint16_t word1);
