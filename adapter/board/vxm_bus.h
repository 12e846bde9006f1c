// The board's 24-bit bus as the translated code sees it: big-endian throughout, address
// bits 24-31 ignored, odd word addresses served at the even address below.
//
// A read from program ROM or work RAM is one compare of its address and one load (the
// two lie side by side in one block, vxm_board.h). Every other access first looks up its
// 64 KiB page in one of two tables: a page whose bytes are plain memory (program ROM,
// work RAM, sprite RAM, and palette RAM for reads) is served inline from there; every
// other page goes to the full decoder in vxm_bus.cpp, which behaves identically for the
// mapped pages too, but for the word and long writes of the tile-map, palette and port
// pages and the word reads of the tile-map and port pages, which more tables hand to
// short readers and writers of their own.
// The write watch is folded into the write tables: while one is installed no page is
// plain and every word write goes to the decoder (every long one as two word writes), so
// every write reaches the watch.
#pragma once
#include <array>
#include <cstdint>

#include "vxm_board.h"

// The fast paths are forced inline: left to itself the compiler keeps out-of-line copies
// in the larger routines, and a call per access costs more than the access.
#define VXM_BUS_OP inline __attribute__((always_inline))

// Optional observer of bus writes, called before each vxm_bus_write8 and vxm_bus_write16
// (and so twice for a long) with the 24-bit address, the size (1 or 2) and the value.
// A word write is seen once, even where it is carried out as two byte writes.
typedef void (*VxmBusWriteWatch)(uint32_t address, int size, uint32_t value);
// Installs the watch (null removes it) and sets the write pages to match.
void vxm_bus_set_write_watch(VxmBusWriteWatch watch);
namespace vxm_bus_detail {
extern VxmBusWriteWatch write_watch;
}
// Inline: a loop that keeps a page's host bytes across its check points asks it at every
// turn (the frame's service, run at a check point, may install one).
inline VxmBusWriteWatch vxm_bus_write_watch() { return vxm_bus_detail::write_watch; }

// The page tables go on past the 256 pages, repeating them for every value of the
// ignored address bits 24-31, so that the inline paths find a page by the address's top
// 16 bits: one shift, with no mask, on every access.
constexpr uint32_t VXM_BUS_WIDE_PAGES = 0x10000;

// By page (address bits 16-23, or 16-31 as above): the host address of the page's first
// byte where its bytes are read, or written, as plain memory; null where the decoder
// serves it.
//
// The read pages never change (program ROM 0x00-0x0F, work RAM 0x10, sprite RAM 0x40 and
// palette RAM 0xC0; the VRAM windows have holes and mirrors within their pages and are
// decoded), so their table is a constant every routine sees: a read from a fixed address,
// the most common kind in the game's code, compiles to a load from the memory itself.
constexpr std::array<const uint8_t*, VXM_BUS_WIDE_PAGES> vxm_bus_read_pages() {
    std::array<const uint8_t*, VXM_BUS_WIDE_PAGES> t{};
    for (uint32_t top = 0; top < VXM_BUS_WIDE_PAGES; top += 0x100) {
        for (uint32_t i = 0; i < VXM_PROGRAM_ROM_SIZE >> 16; ++i) t[top + i] = vxm_program_rom + (i << 16);
        t[top + 0x10] = vxm_work_ram;
        t[top + 0x40] = vxm_sprite_ram;
        t[top + 0xC0] = vxm_palette_ram;
    }
    return t;
}
inline constexpr std::array<const uint8_t*, VXM_BUS_WIDE_PAGES> vxm_bus_read_page = vxm_bus_read_pages();
extern std::array<uint8_t*, VXM_BUS_WIDE_PAGES> vxm_bus_write_page;
// By page: what a word write is handed to where the page is not plain. The tile maps and
// the palette have short writers of their own (screen clears and fades write them by the
// thousand each frame), every other page the full decoder; while a write watch is
// installed, every page the full decoder, which calls the watch.
typedef void (*VxmBusWrite16Fn)(uint32_t address, uint32_t value);
extern std::array<VxmBusWrite16Fn, 256> vxm_bus_write16_page;
// By page: what a long write is handed to where it is no single store into a plain page.
// The tile maps and the palette have long writers of their own (block fills and palette
// uploads write them a long at a time), which store both words as the two word writes
// would; a long that leaves what its writer stores (the end of a layer's 32 KiB, layer
// 2's 16 KiB mirror, the page), every other page and every page while a write watch is
// installed take the split form.
typedef void (*VxmBusWrite32Fn)(uint32_t address, uint32_t value);
extern std::array<VxmBusWrite32Fn, 256> vxm_bus_write32_page;

// A word read of a page that is not plain, the address reduced to 24 bits and made even:
// handed on by its page to a short reader where it has one (the ports the game polls every
// frame, the tile maps), else to the full decoder. Out of line, and called as the decoder
// would be, so that the inline paths compile as they would for the decoder.
uint32_t vxm_bus_read16_unplain(uint32_t address);

// The full decoder; `address` is already reduced to 24 bits (and made even for word
// reads; word writes keep bit 0, which decides the sound-port and EEPROM cases).
uint32_t vxm_bus_read8_decode(uint32_t address);
uint32_t vxm_bus_read16_decode(uint32_t address);
uint32_t vxm_bus_read32_decode(uint32_t address);  // two word reads, high word first
void vxm_bus_write8_decode(uint32_t address, uint32_t value);
void vxm_bus_write16_decode(uint32_t address, uint32_t value);
// The host bytes that the word and long writes of [address, address + bytes) store
// their bytes into, high byte first, with nothing else to do: an even run inside one
// plain write page, or inside what one tile-map page stores (layers 0 and 1 the page's
// first 32 KiB, layer 2 one 16 KiB mirror of its VRAM); null anywhere else (the palette
// expands its colours, the ports decode) and while a write watch is installed. The
// bytes stay the run's for as long as no watch is installed. For a loop that writes a
// run it has checked once, instead of looking up each access's page.
uint8_t* vxm_bus_store_run(uint32_t address, uint32_t bytes);
// A long write as two word writes, high word first: each word's effects, and the watch's
// two calls, in the 68000's order.
void vxm_bus_write32_split(uint32_t address, uint32_t value);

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
// The inline paths reach a plain page's bytes through this one-byte record, not through
// unsigned char: a store through unsigned char may change any object, so after every
// RAM store the compiler would reload every register, flag and the cycle count of the
// CPU record, and could keep none of them in a host register across an access. A store
// of this record's type can change only memory of its own type or of character type, and
// every access to board memory is one of the two (the inline paths here, everything else
// byte-wise), so it still orders against them all. One type for every size, so that the
// inline paths' bytes, words and longs order among themselves too.
struct RamByte {
    uint8_t v;
};
VXM_BUS_OP const RamByte* ram(const uint8_t* p) { return reinterpret_cast<const RamByte*>(p); }
VXM_BUS_OP RamByte* ram(uint8_t* p) { return reinterpret_cast<RamByte*>(p); }
VXM_BUS_OP uint32_t ram_be16(const RamByte* p) { return (uint32_t)p[0].v << 8 | p[1].v; }
VXM_BUS_OP uint32_t ram_be32(const RamByte* p) {
    return (uint32_t)p[0].v << 24 | (uint32_t)p[1].v << 16 | (uint32_t)p[2].v << 8 | p[3].v;
}
VXM_BUS_OP void ram_put16(RamByte* p, uint32_t v) {
    p[0].v = (uint8_t)(v >> 8);
    p[1].v = (uint8_t)v;
}
VXM_BUS_OP void ram_put32(RamByte* p, uint32_t v) {
    p[0].v = (uint8_t)(v >> 24);
    p[1].v = (uint8_t)(v >> 16);
    p[2].v = (uint8_t)(v >> 8);
    p[3].v = (uint8_t)v;
}
// The page of an address, and the offset of a word or long inside it.
VXM_BUS_OP uint32_t page(uint32_t address) { return (address >> 16) & 0xFF; }
VXM_BUS_OP uint32_t even_offset(uint32_t address) { return address & 0xFFFE; }
// The index of an address's page in the page tables: bits 16-31, the page repeated.
VXM_BUS_OP uint32_t wide_page(uint32_t address) { return address >> 16; }

}  // namespace vxm_bus_detail

// Reads: program ROM and work RAM by one compare (vxm_board.h), the other plain pages
// by their table.
VXM_BUS_OP uint32_t vxm_bus_read8(uint32_t address) {
    if (address < VXM_LOW_MEMORY_SIZE) return vxm_bus_detail::ram(vxm_low_memory.program_rom)[address].v;
    if (const uint8_t* p = vxm_bus_read_page[vxm_bus_detail::wide_page(address)])
        return vxm_bus_detail::ram(p)[address & 0xFFFF].v;
    return vxm_bus_read8_decode(address & 0xFFFFFF);
}

VXM_BUS_OP uint32_t vxm_bus_read16(uint32_t address) {
    using namespace vxm_bus_detail;
    if (address < VXM_LOW_MEMORY_SIZE) return ram_be16(ram(vxm_low_memory.program_rom) + (address & ~1u));
    if (const uint8_t* p = vxm_bus_read_page[wide_page(address)]) return ram_be16(ram(p) + even_offset(address));
    return vxm_bus_read16_unplain(address & 0xFFFFFE);
}

// A long whose second word would leave the page is split (it wraps or reaches the next
// area).
VXM_BUS_OP uint32_t vxm_bus_read32(uint32_t address) {
    using namespace vxm_bus_detail;
    if (address < VXM_LOW_MEMORY_SIZE - 2) return ram_be32(ram(vxm_low_memory.program_rom) + (address & ~1u));
    const uint8_t* p = vxm_bus_read_page[wide_page(address)];
    if (p && even_offset(address) <= 0xFFFC) return ram_be32(ram(p) + even_offset(address));
    return vxm_bus_read32_decode(address & 0xFFFFFE);
}

VXM_BUS_OP void vxm_bus_write8(uint32_t address, uint32_t value) {
    if (uint8_t* p = vxm_bus_write_page[vxm_bus_detail::wide_page(address)]) {
        vxm_bus_detail::ram(p)[address & 0xFFFF].v = (uint8_t)value;
        return;
    }
    vxm_bus_write8_decode(address & 0xFFFFFF, value);
}

VXM_BUS_OP void vxm_bus_write16(uint32_t address, uint32_t value) {
    using namespace vxm_bus_detail;
    if (uint8_t* p = vxm_bus_write_page[wide_page(address)]) {
        ram_put16(ram(p) + even_offset(address), value);
        return;
    }
    vxm_bus_write16_page[page(address)](address & 0xFFFFFF, value);
}

// One store inside a plain page (the return addresses every call pushes), else the
// page's long writer: as two word writes, high word first.
VXM_BUS_OP void vxm_bus_write32(uint32_t address, uint32_t value) {
    using namespace vxm_bus_detail;
    uint8_t* p = vxm_bus_write_page[wide_page(address)];
    if (p && even_offset(address) <= 0xFFFC) {
        ram_put32(ram(p) + even_offset(address), value);
        return;
    }
    vxm_bus_write32_page[page(address)](address & 0xFFFFFF, value);
}
