// The emulated board's storage: memories in 68000 byte order (big-endian words),
// register files as host 16-bit words, and the pixel and sample data that the ROM-set
// loader builds. All static and fixed in size; defined in vxm_storage.cpp.
#pragma once
#include <cstdint>

constexpr uint32_t VXM_PROGRAM_ROM_SIZE = 0x100000;
constexpr uint32_t VXM_WORK_RAM_SIZE = 0x10000;
constexpr uint32_t VXM_SPRITE_RAM_SIZE = 0x10000;
constexpr uint32_t VXM_VRAM_SIZE = 0x18000;          // layer 0, layer 1, layer 2 in that order
constexpr uint32_t VXM_PALETTE_RAM_SIZE = 0x10000;
constexpr uint32_t VXM_PALETTE_COLOURS = 32768;
constexpr uint32_t VXM_SPRITE_PIXELS_SIZE = 0x1000000;
constexpr uint32_t VXM_LAYER01_TILES = 65536;        // 4-bit pixels
constexpr uint32_t VXM_LAYER2_TILES = 32768;         // 8-bit pixels
constexpr uint32_t VXM_SAMPLE_ROM_SIZE = 0x400000;
constexpr uint32_t VXM_EEPROM_IMAGE_SIZE = 128;
constexpr int VXM_SCREEN_W = 320, VXM_SCREEN_H = 240;

// Memories the bus maps. Program ROM and work RAM lie side by side in one block, in the
// order of their bus addresses (0x000000-0x0FFFFF and 0x100000-0x10FFFF), so that a read
// from either is one compare of its address and one load from the block.
constexpr uint32_t VXM_LOW_MEMORY_SIZE = VXM_PROGRAM_ROM_SIZE + VXM_WORK_RAM_SIZE;
struct VxmLowMemory {
    uint8_t program_rom[VXM_PROGRAM_ROM_SIZE];
    uint8_t work_ram[VXM_WORK_RAM_SIZE];
};
static_assert(sizeof(VxmLowMemory) == VXM_LOW_MEMORY_SIZE, "no gap between ROM and work RAM");
extern VxmLowMemory vxm_low_memory;
inline constexpr auto& vxm_program_rom = vxm_low_memory.program_rom;
inline constexpr auto& vxm_work_ram = vxm_low_memory.work_ram;
extern uint8_t vxm_sprite_ram[VXM_SPRITE_RAM_SIZE];
extern uint8_t vxm_vram[VXM_VRAM_SIZE];
extern uint8_t vxm_palette_ram[VXM_PALETTE_RAM_SIZE];

// Register files and board variables.
extern uint16_t vxm_video_regs[64];
extern uint16_t vxm_layer_ctrl[9];       // layer n's control word k at 3n + k
extern int32_t vxm_vblank_irq;
extern int32_t vxm_sound_irq;
extern uint64_t vxm_vblank_status_cycle;
extern uint16_t vxm_input_latch[2];

// Video output: palette expanded to 0x00RRGGBB by every palette write, and the frame.
extern uint32_t vxm_palette_argb[VXM_PALETTE_COLOURS];
extern uint32_t vxm_frame_buffer[VXM_SCREEN_W * VXM_SCREEN_H];

// Built by the ROM-set loader: one pixel per byte, 64 bytes per 8x8 tile.
extern uint8_t vxm_sprite_pixels[VXM_SPRITE_PIXELS_SIZE];
extern uint8_t vxm_layer_tiles0[VXM_LAYER01_TILES * 64];
extern uint8_t vxm_layer_tiles1[VXM_LAYER01_TILES * 64];
extern uint8_t vxm_layer_tiles2[VXM_LAYER2_TILES * 64];
extern uint32_t vxm_layer_tile_count[3];
extern uint8_t vxm_sample_rom[VXM_SAMPLE_ROM_SIZE];
extern uint32_t vxm_sample_rom_size;
extern uint8_t vxm_default_eeprom[VXM_EEPROM_IMAGE_SIZE];
