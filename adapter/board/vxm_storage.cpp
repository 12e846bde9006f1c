/*
 * Defines the board's shared state as plain globals: CPU, memories, registers and decoded
 * graphics, which the sound and video code access directly.
 */
#include "vxm_board.h"
#include "vxm_cpu.h"

CpuState vxm_cpu;
#ifdef VXM_COUNT_INSTRUCTIONS
uint64_t vxm_insn_count, vxm_insn_bulk_count;
#endif

VxmLowMemory vxm_low_memory;
uint8_t vxm_sprite_ram[VXM_SPRITE_RAM_SIZE];
uint8_t vxm_vram[VXM_VRAM_SIZE];
uint8_t vxm_palette_ram[VXM_PALETTE_RAM_SIZE];

uint16_t vxm_video_regs[64];
// Three words a layer, so layer 2 starts at index 6.
uint16_t vxm_layer_ctrl[9];
int32_t vxm_vblank_irq;
int32_t vxm_sound_irq;
uint64_t vxm_vblank_status_cycle;
// Every bit starts set except bit 11 of the second word.
uint16_t vxm_input_latch[2] = {0xFFFF, 0xF7FF};

uint32_t vxm_palette_argb[VXM_PALETTE_COLOURS];
uint32_t vxm_frame_buffer[VXM_SCREEN_W * VXM_SCREEN_H];

uint8_t vxm_sprite_pixels[VXM_SPRITE_PIXELS_SIZE];
// One byte per pixel; changed tiles need vxm_layer_classify, or rows draw by their old kinds.
uint8_t vxm_layer_tiles0[VXM_LAYER01_TILES * 64];
uint8_t vxm_layer_tiles1[VXM_LAYER01_TILES * 64];
uint8_t vxm_layer_tiles2[VXM_LAYER2_TILES * 64];
uint32_t vxm_layer_tile_count[3];
uint8_t vxm_sample_rom[VXM_SAMPLE_ROM_SIZE];
uint32_t vxm_sample_rom_size;
uint8_t vxm_default_eeprom[VXM_EEPROM_IMAGE_SIZE];
