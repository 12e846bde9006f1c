// 1 MiB program-ROM images for tests, in 68000 byte order (the byte at address A is
// image[A], words and longs big-endian), and pokes into the loaded vxm_program_rom.
//
//   std::vector<uint8_t> rom = vxm_test_program_image();   // vectors set, rest zero
//   vxm_test_poke16(rom.data(), 0x003C44, 0x1234);          // any table the test needs
//   vxm_test_program_balance(rom.data());                   // the game's checksum passes
//
// After vxm_test_romset_load_default() a test may instead poke the loaded ROM directly
// with vxm_test_rom_poke16() and friends, then call vxm_test_rom_balance().
#pragma once
#include <cstdint>
#include <vector>

constexpr uint32_t VXM_TEST_RESET_SP = 0x00110000;      // top of work RAM
constexpr uint32_t VXM_TEST_RESET_PC = 0x0052EA;        // the reset routine
constexpr uint32_t VXM_TEST_LEVEL1_VECTOR = 0x000064;
constexpr uint32_t VXM_TEST_LEVEL1_HANDLER = 0x000622;
// The words the reset routine compares with the 16-bit sums of all even-addressed and
// of all odd-addressed bytes of the 1 MiB ROM (their own bytes included).
constexpr uint32_t VXM_TEST_SUM_EVEN_WORD = 0x0052E2;
constexpr uint32_t VXM_TEST_SUM_ODD_WORD = 0x0052E6;
// The two even bytes next to those words that vxm_test_program_balance also sets: the
// words alone cannot balance every image (see program_rom.cpp).
constexpr uint32_t VXM_TEST_SUM_PAD0 = 0x0052E0;
constexpr uint32_t VXM_TEST_SUM_PAD1 = 0x0052E4;

// A zero image (or one of `fill` bytes) with the reset stack pointer long at 0, the reset
// PC long at 4 (VXM_TEST_RESET_PC) and the level-1 vector long at 0x64 (0x00000622). Not
// balanced.
std::vector<uint8_t> vxm_test_program_image(uint32_t reset_sp = VXM_TEST_RESET_SP, uint8_t fill = 0);

// Big-endian stores and loads into a 1 MiB image at a 68000 address (below 0x100000;
// anything else fails the running test and changes nothing).
void vxm_test_poke8(uint8_t* rom, uint32_t address, uint32_t value);
void vxm_test_poke16(uint8_t* rom, uint32_t address, uint32_t value);
void vxm_test_poke32(uint8_t* rom, uint32_t address, uint32_t value);
void vxm_test_poke_bytes(uint8_t* rom, uint32_t address, const std::vector<uint8_t>& bytes);
uint32_t vxm_test_peek16(const uint8_t* rom, uint32_t address);
uint32_t vxm_test_peek32(const uint8_t* rom, uint32_t address);

// The two 16-bit wrap-around sums the reset routine computes.
void vxm_test_program_sums(const uint8_t* rom, uint16_t* even_sum, uint16_t* odd_sum);

// Sets the two checksum words and the two pad bytes so that the even-byte sum equals
// the word at 0x0052E2 and the odd-byte sum the word at 0x0052E6. The low byte of the
// word at 0x0052E6 is left as it is (it adds to both sides of its own equation).
void vxm_test_program_balance(uint8_t* rom);

// The same operations on the loaded vxm_program_rom.
void vxm_test_rom_poke8(uint32_t address, uint32_t value);
void vxm_test_rom_poke16(uint32_t address, uint32_t value);
void vxm_test_rom_poke32(uint32_t address, uint32_t value);
void vxm_test_rom_poke_bytes(uint32_t address, const std::vector<uint8_t>& bytes);
void vxm_test_rom_balance();
