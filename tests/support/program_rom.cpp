#include "support/program_rom.h"

#include <gtest/gtest.h>

#include "vxm_board.h"

namespace {

bool in_rom(uint32_t address, uint32_t length) {
    if (address < VXM_PROGRAM_ROM_SIZE && length <= VXM_PROGRAM_ROM_SIZE - address) return true;
    ADD_FAILURE() << "program ROM poke outside the ROM at 0x" << std::hex << address;
    return false;
}

}  // namespace

std::vector<uint8_t> vxm_test_program_image(uint32_t reset_sp, uint8_t fill) {
    std::vector<uint8_t> rom(VXM_PROGRAM_ROM_SIZE, fill);
    vxm_test_poke32(rom.data(), 0x000000, reset_sp);
    vxm_test_poke32(rom.data(), 0x000004, VXM_TEST_RESET_PC);
    vxm_test_poke32(rom.data(), VXM_TEST_LEVEL1_VECTOR, VXM_TEST_LEVEL1_HANDLER);
    return rom;
}

void vxm_test_poke8(uint8_t* rom, uint32_t address, uint32_t value) {
    if (in_rom(address, 1)) rom[address] = (uint8_t)value;
}

void vxm_test_poke16(uint8_t* rom, uint32_t address, uint32_t value) {
    if (!in_rom(address, 2)) return;
    rom[address] = (uint8_t)(value >> 8);
    rom[address + 1] = (uint8_t)value;
}

void vxm_test_poke32(uint8_t* rom, uint32_t address, uint32_t value) {
    if (!in_rom(address, 4)) return;
    vxm_test_poke16(rom, address, value >> 16);
    vxm_test_poke16(rom, address + 2, value & 0xFFFF);
}

void vxm_test_poke_bytes(uint8_t* rom, uint32_t address, const std::vector<uint8_t>& bytes) {
    if (!in_rom(address, (uint32_t)bytes.size())) return;
    for (size_t i = 0; i < bytes.size(); ++i) rom[address + i] = bytes[i];
}

uint32_t vxm_test_peek16(const uint8_t* rom, uint32_t address) {
    if (!in_rom(address, 2)) return 0;
    return (uint32_t)rom[address] << 8 | rom[address + 1];
}

uint32_t vxm_test_peek32(const uint8_t* rom, uint32_t address) {
    if (!in_rom(address, 4)) return 0;
    return vxm_test_peek16(rom, address) << 16 | vxm_test_peek16(rom, address + 2);
}

void vxm_test_program_sums(const uint8_t* rom, uint16_t* even_sum, uint16_t* odd_sum) {
    uint32_t even = 0, odd = 0;
    for (uint32_t a = 0; a < VXM_PROGRAM_ROM_SIZE; a += 2) {
        even += rom[a];
        odd += rom[a + 1];
    }
    *even_sum = (uint16_t)even;
    *odd_sum = (uint16_t)odd;
}

// With h1 l1 the bytes of the even-sum word, h2 l2 those of the odd-sum word, E and O
// the sums of all other even and odd bytes, the game requires (mod 0x10000):
//   even:  E + h1 + h2 = 256 h1 + l1,  i.e.  E + h2 = 255 h1 + l1
//   odd:   O + l1 + l2 = 256 h2 + l2,  i.e.  O + l1 = 256 h2          (l2 cancels)
// The odd equation fixes l1 = -O mod 256 and then h2. The even one leaves only h1, and
// 255 h1 reaches just 256 of the 65536 residues, so two even pad bytes p0, p1 join in:
//   p0 + p1 - 255 h1 = l1 - h2 - E, and p0 + p1 - 255 h1 spans -65025..510, every residue.
void vxm_test_program_balance(uint8_t* rom) {
    const uint32_t hi_even = VXM_TEST_SUM_EVEN_WORD, lo_even = VXM_TEST_SUM_EVEN_WORD + 1;
    const uint32_t hi_odd = VXM_TEST_SUM_ODD_WORD, lo_odd = VXM_TEST_SUM_ODD_WORD + 1;
    uint32_t e = 0, o = 0;
    for (uint32_t a = 0; a < VXM_PROGRAM_ROM_SIZE; a += 2) {
        if (a != hi_even && a != hi_odd && a != VXM_TEST_SUM_PAD0 && a != VXM_TEST_SUM_PAD1) e += rom[a];
        if (a + 1 != lo_even && a + 1 != lo_odd) o += rom[a + 1];
    }
    const uint32_t l1 = (0x100 - (o & 0xFF)) & 0xFF;
    const uint32_t h2 = ((o + l1) & 0xFFFF) >> 8;
    const uint32_t t = (l1 - h2 - e) & 0xFFFF;
    for (uint32_t h1 = 0; h1 < 256; ++h1) {
        const uint32_t s = (t + 255 * h1) & 0xFFFF;
        if (s > 510) continue;
        const uint32_t p0 = s < 255 ? s : 255;
        rom[VXM_TEST_SUM_PAD0] = (uint8_t)p0;
        rom[VXM_TEST_SUM_PAD1] = (uint8_t)(s - p0);
        rom[hi_even] = (uint8_t)h1;
        rom[lo_even] = (uint8_t)l1;
        rom[hi_odd] = (uint8_t)h2;
        return;
    }
    ADD_FAILURE() << "program checksum could not be balanced";
}

void vxm_test_rom_poke8(uint32_t address, uint32_t value) { vxm_test_poke8(vxm_program_rom, address, value); }
void vxm_test_rom_poke16(uint32_t address, uint32_t value) { vxm_test_poke16(vxm_program_rom, address, value); }
void vxm_test_rom_poke32(uint32_t address, uint32_t value) { vxm_test_poke32(vxm_program_rom, address, value); }
void vxm_test_rom_poke_bytes(uint32_t address, const std::vector<uint8_t>& bytes) {
    vxm_test_poke_bytes(vxm_program_rom, address, bytes);
}
void vxm_test_rom_balance() { vxm_test_program_balance(vxm_program_rom); }
