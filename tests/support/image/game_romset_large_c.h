// The program image's data of large object C's kinds: the launched shell, the animated
// tile block and the two large explosion objects (game_romset_large_c.cpp). None of the
// four goes into a spawn list: their starters (large object C, large object E and their
// enemy types) bring them. vxm_test_game_program() calls these.
#pragma once
#include <cstdint>

// The kinds, as their starters number them.
constexpr uint32_t VXM_TEST_SHELL_KIND = 0x71;
constexpr uint32_t VXM_TEST_TILE_BLOCK_KIND = 0x73;
constexpr uint32_t VXM_TEST_BLAST_KIND = 0x8A;
constexpr uint32_t VXM_TEST_BLAST_E_KIND = 0x90;
// The image's choices for the shell's part (hit points, extra lives on the first stage,
// its sprite), the three muzzle-flash codes and the tile block's four start codes.
constexpr uint32_t VXM_TEST_SHELL_HIT_POINTS = 4;
constexpr uint32_t VXM_TEST_SHELL_EXTRA_LIVES = 1;
constexpr uint32_t VXM_TEST_SHELL_CODE = 0x0100;
constexpr uint32_t VXM_TEST_SHELL_FLASH_CODES[3] = {0x0100, 0x0114, 0x0128};
constexpr uint32_t VXM_TEST_TILE_BLOCK_CODES[4] = {0x0900, 0x1900, 0x2900, 0x3FF8};

void vxm_test_shell_kind_for_obj_task(uint8_t* rom);
void vxm_test_tile_block_kind_for_obj_task(uint8_t* rom);
void vxm_test_blast_kind_for_obj_task(uint8_t* rom);
void vxm_test_blast_e_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_shell_init(uint8_t* rom);
void vxm_test_flash_codes_for_shell_init(uint8_t* rom);
void vxm_test_start_codes_for_tile_block_init(uint8_t* rom);
