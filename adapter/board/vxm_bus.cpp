// The board's memory map: every area the 68000 can reach, decoded by range in a fixed
// order. Addresses arrive reduced to 24 bits.
#include "vxm_bus.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "vxm_cpu.h"
#include "vxm_eeprom.h"
#include "vxm_palette.h"
#include "vxm_sound.h"

VxmBusWriteWatch vxm_bus_detail::write_watch;

namespace {

using vxm_bus_detail::write_watch;

// The plain pages for writes: work RAM 0x10 and sprite RAM 0x40 (palette writes expand
// the colour, ROM writes are dropped), in every repeat of the 256 pages.
constexpr std::array<uint8_t*, VXM_BUS_WIDE_PAGES> write_pages() {
    std::array<uint8_t*, VXM_BUS_WIDE_PAGES> t{};
    for (uint32_t top = 0; top < VXM_BUS_WIDE_PAGES; top += 0x100) {
        t[top + 0x10] = vxm_work_ram;
        t[top + 0x40] = vxm_sprite_ram;
    }
    return t;
}

void plain_write_pages(bool on) {
    for (uint32_t top = 0; top < VXM_BUS_WIDE_PAGES; top += 0x100) {
        vxm_bus_write_page[top + 0x10] = on ? vxm_work_ram : nullptr;
        vxm_bus_write_page[top + 0x40] = on ? vxm_sprite_ram : nullptr;
    }
}

// The word writers of the tile-map and palette pages, for `a` inside their page: the
// stores the full decoder makes there, without its watch test and its search for the
// area. Layers 0 and 1 fill the first 32 KiB of their windows; the rest of the window
// goes on to the decoder, which reports it.
// The decoder out of line: inlined, its frame would be set up for the plain store too.
[[gnu::noinline]] void write16_beyond_layer(uint32_t a, uint32_t value) { vxm_bus_write16_decode(a, value); }
void write16_layer0(uint32_t a, uint32_t value) {
    if ((a & 0xFFFF) >= 0x8000) return write16_beyond_layer(a, value);
    vxm_bus_detail::put16(vxm_vram + (a & 0x7FFE), value);
}
void write16_layer1(uint32_t a, uint32_t value) {
    if ((a & 0xFFFF) >= 0x8000) return write16_beyond_layer(a, value);
    vxm_bus_detail::put16(vxm_vram + 0x8000 + (a & 0x7FFE), value);
}
void write16_layer2(uint32_t a, uint32_t value) {
    vxm_bus_detail::put16(vxm_vram + 0x10000 + (a & 0x3FFE), value);
}
void write16_palette(uint32_t a, uint32_t value) { vxm_palette_store((a >> 1) & 0x7FFF, value); }

// The long writers of the same pages: both words' stores at once where the long lies
// inside what the page's word writer stores (an odd address is served at the even one
// below, as each word is); elsewhere the split form, which takes each word to the writer
// or the decoder that it reaches.
void write32_layer0(uint32_t a, uint32_t value) {
    if (vxm_bus_detail::even_offset(a) > 0x7FFC) return vxm_bus_write32_split(a, value);
    vxm_bus_detail::put32(vxm_vram + (a & 0x7FFE), value);
}
void write32_layer1(uint32_t a, uint32_t value) {
    if (vxm_bus_detail::even_offset(a) > 0x7FFC) return vxm_bus_write32_split(a, value);
    vxm_bus_detail::put32(vxm_vram + 0x8000 + (a & 0x7FFE), value);
}
// Layer 2's second word wraps to the start of its 16 KiB at the end of each mirror.
void write32_layer2(uint32_t a, uint32_t value) {
    if ((a & 0x3FFE) > 0x3FFC) return vxm_bus_write32_split(a, value);
    vxm_bus_detail::put32(vxm_vram + 0x10000 + (a & 0x3FFE), value);
}
void write32_palette(uint32_t a, uint32_t value) {
    if (vxm_bus_detail::even_offset(a) > 0xFFFC) return vxm_bus_write32_split(a, value);
    const uint32_t colour = (a >> 1) & 0x7FFF;
    vxm_palette_store(colour, value >> 16);
    vxm_palette_store(colour + 1, value & 0xFFFF);
}

constexpr uint32_t UNMAPPED_REPORTS = 16;  // lines printed per reset; later ones only count

uint32_t unmapped_count;

void unmapped(const char* kind, uint32_t a) {
    if (unmapped_count < UNMAPPED_REPORTS) std::fprintf(stderr, "bus: unmapped %s %06x\n", kind, a);
    ++unmapped_count;
}

// Byte-addressed memories other than the program ROM: the array and index for A, or null.
uint8_t* ram_byte(uint32_t a) {
    switch (a >> 16) {
    case 0x10: return &vxm_work_ram[a & 0xFFFF];
    case 0x40: return &vxm_sprite_ram[a & 0xFFFF];
    case 0x50: return (a & 0xFFFF) < 0x8000 ? &vxm_vram[a & 0x7FFF] : nullptr;
    case 0x60: return (a & 0xFFFF) < 0x8000 ? &vxm_vram[0x8000 + (a & 0x7FFF)] : nullptr;
    // Layer 2 has 16 KiB of VRAM seen four times over its 64 KiB window.
    case 0x70: return &vxm_vram[0x10000 + (a & 0x3FFF)];
    case 0xC0: return &vxm_palette_ram[a & 0xFFFF];
    }
    return nullptr;
}

// Layer control windows 0x900000, 0xA00000, 0xB00000: the layer, or -1.
int ctrl_layer(uint32_t a) {
    const uint32_t page = a >> 16;
    if (page < 0x90 || page > 0xB0 || (page & 0x0F) != 0 || (a & 0xFFFF) > 5) return -1;
    return (int)((page >> 4) - 9);
}

inline bool in_sound_ports(uint32_t a) { return a >= 0x300000 && a <= 0x300003; }
inline bool in_irq_status(uint32_t a) { return a >= 0x800000 && a <= 0x800007; }
inline bool in_video_regs(uint32_t a) { return a >= 0x800000 && a <= 0x80007F; }
inline bool in_input_ports(uint32_t a) { return a >= 0xD00000 && a <= 0xD00003; }

inline uint32_t byte_of(uint32_t word, uint32_t a) { return (a & 1) ? word & 0xFF : word >> 8; }

uint16_t input_word(uint32_t a) {
    if (!(a & 2)) return vxm_input_latch[0];
    // Bit 11 of player 2's word is the EEPROM's data-out line.
    return (uint16_t)((vxm_input_latch[1] & ~0x0800) | (vxm_eeprom_data_out() ? 0x0800 : 0));
}

// The word readers and writers of the ports that the game reads or writes every frame
// (the interrupt status, the video registers, the layers' control words, the inputs) and
// of the tile maps' reads, for `a` inside their page: what the full decoder does there,
// without its search for the area; the rest of each page goes on to the decoder. Reads
// arrive even.
uint32_t read16_tile_map0(uint32_t a) {
    if ((a & 0xFFFF) >= 0x8000) return vxm_bus_read16_decode(a);
    return vxm_bus_detail::be16(vxm_vram + (a & 0x7FFE));
}
uint32_t read16_tile_map1(uint32_t a) {
    if ((a & 0xFFFF) >= 0x8000) return vxm_bus_read16_decode(a);
    return vxm_bus_detail::be16(vxm_vram + 0x8000 + (a & 0x7FFE));
}
uint32_t read16_tile_map2(uint32_t a) { return vxm_bus_detail::be16(vxm_vram + 0x10000 + (a & 0x3FFE)); }
uint32_t read16_irq_status(uint32_t a) {
    if ((a & 0xFFFF) > 7) return vxm_bus_read16_decode(a);
    return vxm_irq_status_read((a >> 1) & 3);
}
template <int layer>
uint32_t read16_layer_ctrl(uint32_t a) {
    if ((a & 0xFFFF) > 5) return vxm_bus_read16_decode(a);
    return vxm_layer_ctrl[3 * layer + ((a >> 1) & 3)];
}
uint32_t read16_inputs(uint32_t a) {
    if ((a & 0xFFFF) > 3) return vxm_bus_read16_decode(a);
    return input_word(a);
}
void write16_video(uint32_t a, uint32_t value) {
    if ((a & 0xFFFF) > 0x7F) return vxm_bus_write16_decode(a, value);
    vxm_video_regs[(a >> 1) & 0x3F] = (uint16_t)value;
}
template <int layer>
void write16_layer_ctrl(uint32_t a, uint32_t value) {
    if ((a & 0xFFFF) > 5) return vxm_bus_write16_decode(a, value);
    vxm_layer_ctrl[3 * layer + ((a >> 1) & 3)] = (uint16_t)value;
}

typedef uint32_t (*Read16Fn)(uint32_t address);
constexpr std::array<Read16Fn, 256> read16_pages() {
    std::array<Read16Fn, 256> t{};
    for (Read16Fn& f : t) f = vxm_bus_read16_decode;
    t[0x50] = read16_tile_map0;
    t[0x60] = read16_tile_map1;
    t[0x70] = read16_tile_map2;
    t[0x80] = read16_irq_status;
    t[0x90] = read16_layer_ctrl<0>;
    t[0xA0] = read16_layer_ctrl<1>;
    t[0xB0] = read16_layer_ctrl<2>;
    t[0xD0] = read16_inputs;
    return t;
}

constexpr std::array<VxmBusWrite16Fn, 256> write16_pages(bool watched) {
    std::array<VxmBusWrite16Fn, 256> t{};
    for (VxmBusWrite16Fn& f : t) f = vxm_bus_write16_decode;
    if (!watched) {
        t[0x50] = write16_layer0;
        t[0x60] = write16_layer1;
        t[0x70] = write16_layer2;
        t[0xC0] = write16_palette;
        t[0x80] = write16_video;
        t[0x90] = write16_layer_ctrl<0>;
        t[0xA0] = write16_layer_ctrl<1>;
        t[0xB0] = write16_layer_ctrl<2>;
    }
    return t;
}

constexpr std::array<VxmBusWrite32Fn, 256> write32_pages(bool watched) {
    std::array<VxmBusWrite32Fn, 256> t{};
    for (VxmBusWrite32Fn& f : t) f = vxm_bus_write32_split;
    if (!watched) {
        t[0x50] = write32_layer0;
        t[0x60] = write32_layer1;
        t[0x70] = write32_layer2;
        t[0xC0] = write32_palette;
    }
    return t;
}

constexpr std::array<Read16Fn, 256> read16_page = read16_pages();

// Word writes that are carried out as two byte writes report themselves to the watch once.
int watch_suspended;

}  // namespace

constinit std::array<uint8_t*, VXM_BUS_WIDE_PAGES> vxm_bus_write_page = write_pages();
constinit std::array<VxmBusWrite16Fn, 256> vxm_bus_write16_page = write16_pages(false);
constinit std::array<VxmBusWrite32Fn, 256> vxm_bus_write32_page = write32_pages(false);

void vxm_bus_set_write_watch(VxmBusWriteWatch watch) {
    write_watch = watch;
    plain_write_pages(watch == nullptr);
    vxm_bus_write16_page = write16_pages(watch != nullptr);
    vxm_bus_write32_page = write32_pages(watch != nullptr);
}

uint8_t* vxm_bus_store_run(uint32_t address, uint32_t bytes) {
    const uint32_t a = address & 0xFFFFFF, at = a & 0xFFFF;
    if (write_watch || bytes == 0 || (a & 1)) return nullptr;
    const uint64_t end = (uint64_t)at + bytes;
    if (uint8_t* plain = vxm_bus_write_page[a >> 16]) return end <= 0x10000 ? plain + at : nullptr;
    switch (a >> 16) {
    case 0x50: return end <= 0x8000 ? vxm_vram + at : nullptr;
    case 0x60: return end <= 0x8000 ? vxm_vram + 0x8000 + at : nullptr;
    case 0x70: return (uint64_t)(at & 0x3FFF) + bytes <= 0x4000 ? vxm_vram + 0x10000 + (at & 0x3FFF) : nullptr;
    }
    return nullptr;
}

uint32_t vxm_bus_read16_unplain(uint32_t a) { return read16_page[a >> 16](a); }

uint32_t vxm_bus_read8_decode(uint32_t a) {
    if (a < VXM_PROGRAM_ROM_SIZE) return vxm_program_rom[a];
    if (const uint8_t* p = ram_byte(a)) return *p;
    if (in_sound_ports(a)) return (a & 1) ? vxm_snd_read((a >> 1) & 1) & 0xFF : 0;
    if (in_irq_status(a)) return byte_of(vxm_irq_status_read((a >> 1) & 3), a);
    const int layer = ctrl_layer(a);
    if (layer >= 0) return byte_of(vxm_layer_ctrl[3 * layer + ((a >> 1) & 3)], a);
    if (in_input_ports(a)) return byte_of(input_word(a), a);
    unmapped("read8", a);
    return 0;
}

uint32_t vxm_bus_read16_decode(uint32_t a) {
    if (a < VXM_PROGRAM_ROM_SIZE) return vxm_bus_detail::be16(vxm_program_rom + a);
    switch (a >> 16) {
    case 0x10: return vxm_bus_detail::be16(vxm_work_ram + (a & 0xFFFF));
    case 0x40: return vxm_bus_detail::be16(vxm_sprite_ram + (a & 0xFFFF));
    case 0xC0: return vxm_bus_detail::be16(vxm_palette_ram + (a & 0xFFFF));
    // The tile maps, read whole: the same bytes the two byte reads would give.
    case 0x50: if ((a & 0xFFFF) < 0x8000) return vxm_bus_detail::be16(vxm_vram + (a & 0x7FFF)); break;
    case 0x60: if ((a & 0xFFFF) < 0x8000) return vxm_bus_detail::be16(vxm_vram + 0x8000 + (a & 0x7FFF)); break;
    case 0x70: return vxm_bus_detail::be16(vxm_vram + 0x10000 + (a & 0x3FFF));
    }
    // One status read for the whole word, so its acknowledge happens once.
    if (in_irq_status(a)) return vxm_irq_status_read((a >> 1) & 3);
    // The layers' control words and the input ports, read whole: the bytes the two byte
    // reads would give (the game polls them every frame).
    const int layer = ctrl_layer(a);
    if (layer >= 0) return vxm_layer_ctrl[3 * layer + ((a >> 1) & 3)];
    if (in_input_ports(a)) return input_word(a);
    const uint32_t high = vxm_bus_read8_decode(a);
    return high << 8 | vxm_bus_read8_decode(a + 1);
}

void vxm_bus_write32_split(uint32_t address, uint32_t value) {
    vxm_bus_write16(address, value >> 16);
    vxm_bus_write16(address + 2, value & 0xFFFF);
}

uint32_t vxm_bus_read32_decode(uint32_t a) {
    const uint32_t high = vxm_bus_read16(a);
    return high << 16 | vxm_bus_read16(a + 2);
}

void vxm_bus_write8_decode(uint32_t a, uint32_t value) {
    if (write_watch && !watch_suspended) write_watch(a, 1, value & 0xFF);
    const uint8_t byte = (uint8_t)value;
    if (a < VXM_PROGRAM_ROM_SIZE) return;  // ROM: dropped without a report
    if (uint8_t* p = ram_byte(a)) {
        *p = byte;
        if ((a >> 16) == 0xC0) vxm_palette_write((a >> 1) & 0x7FFF);
        return;
    }
    if (in_sound_ports(a)) {
        if (a & 1) vxm_snd_write((a >> 1) & 1, byte);
        return;
    }
    if (in_video_regs(a)) {
        uint16_t& w = vxm_video_regs[(a >> 1) & 0x3F];
        w = (a & 1) ? (uint16_t)((w & 0xFF00) | byte) : (uint16_t)((w & 0x00FF) | byte << 8);
        return;
    }
    const int layer = ctrl_layer(a);
    if (layer >= 0) {
        vxm_layer_ctrl_write(layer, a & 7, byte, !(a & 1));
        return;
    }
    if (a == 0xE00000) {
        vxm_eeprom_control_write(byte);
        return;
    }
    unmapped("write8", a);
}

void vxm_bus_write16_decode(uint32_t a, uint32_t value) {
    if (write_watch && !watch_suspended) write_watch(a, 2, value & 0xFFFF);
    // The memories first: the tile maps and the palette take most of the words that come
    // here. Each case is a page of its own, so the order changes nothing else.
    switch (a >> 16) {
    case 0x10: vxm_bus_detail::put16(vxm_work_ram + (a & 0xFFFE), value); return;
    case 0x40: vxm_bus_detail::put16(vxm_sprite_ram + (a & 0xFFFE), value); return;
    case 0xC0: vxm_palette_store((a >> 1) & 0x7FFF, value); return;
    // Screen clears write the tile maps a word at a time: store it whole.
    case 0x50:
        if ((a & 0xFFFF) < 0x8000) { vxm_bus_detail::put16(vxm_vram + (a & 0x7FFE), value); return; }
        break;
    case 0x60:
        if ((a & 0xFFFF) < 0x8000) { vxm_bus_detail::put16(vxm_vram + 0x8000 + (a & 0x7FFE), value); return; }
        break;
    case 0x70: vxm_bus_detail::put16(vxm_vram + 0x10000 + (a & 0x3FFE), value); return;
    }
    if (a == 0xE00000) {
        // The control lines sit in the word's high byte: bits 9-11 are CS, clock and DI.
        vxm_eeprom_control_write((value >> 8) & 0xFF);
        return;
    }
    if (in_sound_ports(a)) {
        // The chip sits on the low data lines, so a word write reaches it with its low byte.
        if (!(a & 1)) vxm_snd_write((a & 2) ? 1 : 0, value & 0xFF);
        return;
    }
    if (in_video_regs(a)) {
        vxm_video_regs[(a >> 1) & 0x3F] = (uint16_t)value;
        return;
    }
    // The layers' scroll and control words, written every frame: stored whole, as its two
    // byte writes would leave it.
    const int layer = ctrl_layer(a);
    if (layer >= 0) {
        vxm_layer_ctrl[3 * layer + ((a >> 1) & 3)] = (uint16_t)value;
        return;
    }
    ++watch_suspended;
    vxm_bus_write8_decode(a & 0xFFFFFE, (value >> 8) & 0xFF);
    vxm_bus_write8_decode(a | 1, value & 0xFF);
    --watch_suspended;
}

uint16_t vxm_irq_status_read(int n) {
    // Bits 0 and 1 are active-low request lines; nothing on this board drives bit 1.
    uint16_t word = 0x0002;
    if (!vxm_vblank_irq) word |= 0x0001;
    if (n == 0 && vxm_cpu.cycles >= vxm_vblank_status_cycle) word |= 0x0004;
    if (n == 2) vxm_vblank_irq = 0;
    return word;
}

void vxm_layer_ctrl_write(int layer, uint32_t offset, uint32_t value, int high) {
    if (layer < 0 || layer > 2 || offset > 5) return;
    uint16_t& w = vxm_layer_ctrl[3 * layer + offset / 2];
    const uint16_t b = (uint16_t)(value & 0xFF);
    w = high ? (uint16_t)((w & 0x00FF) | b << 8) : (uint16_t)((w & 0xFF00) | b);
}

void vxm_input_latch_set(uint16_t word0, uint16_t word1) {
    vxm_input_latch[0] = word0;
    vxm_input_latch[1] = word1;
}

int vxm_irq_pending() { return (vxm_vblank_irq || vxm_sound_irq) ? 1 : 0; }

void vxm_irq_check() {
    if (vxm_irq_pending() && (vxm_cpu.sr & 7) == 0) vxm_cpu.cycle_limit = vxm_cpu.cycles;
}

void vxm_board_reset() {
    std::memset(vxm_work_ram, 0, sizeof vxm_work_ram);
    std::memset(vxm_sprite_ram, 0, sizeof vxm_sprite_ram);
    std::memset(vxm_vram, 0, sizeof vxm_vram);
    std::memset(vxm_palette_ram, 0, sizeof vxm_palette_ram);
    std::memset(vxm_video_regs, 0, sizeof vxm_video_regs);
    std::memset(vxm_layer_ctrl, 0, sizeof vxm_layer_ctrl);
    vxm_vblank_irq = 0;
    vxm_sound_irq = 0;
    vxm_vblank_status_cycle = 0;
    vxm_input_latch_set(0xFFFF, 0xF7FF);
    unmapped_count = 0;
}
