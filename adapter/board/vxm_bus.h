// The board's 24-bit bus as the translated code sees it: big-endian throughout, address
// bits 24-31 ignored, odd word addresses served at the even address below.
//
// Program ROM and work RAM carry nearly all of the translated code's memory traffic, so
// their accesses are decided here inline by one range test, as are the word writes into
// SPRITE_RAM that every sprite costs; every other address goes to the full decoder in
// vxm_bus.cpp, which behaves identically for these ranges too.
#pragma once
#include <cstdint>

#include "vxm_board.h"

// The fast paths are forced inline: left to itself the compiler keeps out-of-line copies
// in the larger routines, and a call per access costs more than the access.
#define VXM_BUS_OP inline __attribute__((always_inline))

// Optional observer of bus writes, called before each vxm_bus_write8 and vxm_bus_write16
// (and so twice for a long) with the 24-bit address, the size (1 or 2) and the value.
// A word write is seen once, even where it is carried out as two byte writes.
typedef void (*VxmBusWriteWatch)(uint32_t address, int size, uint32_t value);
extern VxmBusWriteWatch vxm_bus_write_watch;

// The full decoder; `address` is already reduced to 24 bits (and made even for word
// reads; word writes keep bit 0, which decides the sound-port and EEPROM cases).
uint32_t vxm_bus_read8_decode(uint32_t address);
uint32_t vxm_bus_read16_decode(uint32_t address);
uint32_t vxm_bus_read32_decode(uint32_t address);  // two word reads, high word first
void vxm_bus_write8_decode(uint32_t address, uint32_t value);
void vxm_bus_write16_decode(uint32_t address, uint32_t value);

// IRQ_STATUS word n (0-3); reading word 2 acknowledges the vertical-blank request.
uint16_t vxm_irq_status_read(int n);
// Replaces one byte of a layer control word: layer 0-2, byte offset 0-5 (above 5 ignored),
// `high` nonzero for the even (high) byte.
void vxm_layer_ctrl_write(int layer, uint32_t offset, uint32_t value, int high);
void vxm_input_latch_set(uint16_t word0, uint16_t word1);
int vxm_irq_pending();
// A pending interrupt the mask lets through ends the running slice at the next check
// point.
void vxm_irq_check();
// Power-on state of the board storage; program ROM, expanded palette, frame buffer,
// sound chip and EEPROM are left alone.
void vxm_board_reset();

namespace vxm_bus_detail {

VXM_BUS_OP uint32_t be16(const uint8_t* p) { return (uint32_t)p[0] << 8 | p[1]; }
VXM_BUS_OP uint32_t be32(const uint8_t* p) {
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
VXM_BUS_OP void put16(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}
VXM_BUS_OP void put32(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}
// The offset of a 24-bit address inside work RAM (0x100000-0x10FFFF) or sprite RAM
// (0x400000-0x40FFFF) when it is below 0x10000, any larger value when it lies outside:
// one subtraction and one comparison decide the range. A mask of 0xFFFFFE makes the
// offset even as well, for the word and long accesses.
VXM_BUS_OP uint32_t ram_offset(uint32_t address, uint32_t base, uint32_t mask = 0xFFFFFF) {
    return (address - base) & mask;
}
VXM_BUS_OP bool in_work_ram(uint32_t a) { return ram_offset(a, 0x100000) < 0x10000; }
VXM_BUS_OP bool in_sprite_ram(uint32_t a) { return ram_offset(a, 0x400000) < 0x10000; }

}  // namespace vxm_bus_detail

VXM_BUS_OP uint32_t vxm_bus_read8(uint32_t address) {
    using namespace vxm_bus_detail;
    const uint32_t ram = ram_offset(address, 0x100000);
    if (ram < 0x10000) return vxm_work_ram[ram];
    const uint32_t a = address & 0xFFFFFF;
    if (a < VXM_PROGRAM_ROM_SIZE) return vxm_program_rom[a];
    return vxm_bus_read8_decode(a);
}

VXM_BUS_OP uint32_t vxm_bus_read16(uint32_t address) {
    using namespace vxm_bus_detail;
    const uint32_t ram = ram_offset(address, 0x100000, 0xFFFFFE);
    if (ram < 0x10000) return be16(vxm_work_ram + ram);
    const uint32_t a = address & 0xFFFFFE;
    if (a < VXM_PROGRAM_ROM_SIZE) return be16(vxm_program_rom + a);
    return vxm_bus_read16_decode(a);
}

VXM_BUS_OP uint32_t vxm_bus_read32(uint32_t address) {
    using namespace vxm_bus_detail;
    // A long whose second word would leave the range is split (it wraps or hits the
    // next area).
    const uint32_t ram = ram_offset(address, 0x100000, 0xFFFFFE);
    if (ram <= 0xFFFC) return be32(vxm_work_ram + ram);
    const uint32_t a = address & 0xFFFFFE;
    if (a <= VXM_PROGRAM_ROM_SIZE - 4) return be32(vxm_program_rom + a);
    return vxm_bus_read32_decode(a);
}

VXM_BUS_OP void vxm_bus_write8(uint32_t address, uint32_t value) {
    using namespace vxm_bus_detail;
    const uint32_t ram = ram_offset(address, 0x100000);
    if (ram < 0x10000 && !vxm_bus_write_watch) {
        vxm_work_ram[ram] = (uint8_t)value;
        return;
    }
    vxm_bus_write8_decode(address & 0xFFFFFF, value);
}

VXM_BUS_OP void vxm_bus_write16(uint32_t address, uint32_t value) {
    using namespace vxm_bus_detail;
    if (!vxm_bus_write_watch) {
        const uint32_t ram = ram_offset(address, 0x100000, 0xFFFFFE);
        if (ram < 0x10000) {
            put16(vxm_work_ram + ram, value);
            return;
        }
        const uint32_t sprite = ram_offset(address, 0x400000, 0xFFFFFE);
        if (sprite < 0x10000) {
            put16(vxm_sprite_ram + sprite, value);
            return;
        }
    }
    vxm_bus_write16_decode(address & 0xFFFFFF, value);
}

// Two word writes, high word first; a long inside work RAM with no watch set is stored
// at once (the return addresses every call pushes).
VXM_BUS_OP void vxm_bus_write32(uint32_t address, uint32_t value) {
    using namespace vxm_bus_detail;
    const uint32_t ram = ram_offset(address, 0x100000, 0xFFFFFE);
    if (ram <= 0xFFFC && !vxm_bus_write_watch) {
        put32(vxm_work_ram + ram, value);
        return;
    }
    vxm_bus_write16(address, value >> 16);
    vxm_bus_write16(address + 2, value & 0xFFFF);
}
