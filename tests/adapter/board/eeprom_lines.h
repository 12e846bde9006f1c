// Drives the EEPROM's control lines the way the game does: one control write per line
// change, data sampled on the rising clock edge with chip select high.
#pragma once
#include <cstdint>
#include <vector>

#include "vxm_eeprom.h"

namespace eeprom_lines {

inline void lines(int cs, int clk, int di) { vxm_eeprom_control_write((uint32_t)(cs << 1 | clk << 2 | di << 3)); }

// One bit clocked in; returns data out after the rising edge.
inline int clock_bit(int di) {
    lines(1, 0, di);
    lines(1, 1, di);
    return vxm_eeprom_data_out();
}

inline void send(uint32_t bits, int count) {
    for (int i = count - 1; i >= 0; --i) clock_bit((int)(bits >> i & 1));
}

// Start bit, two opcode bits, six address bits.
inline void command(int opcode, int address) {
    clock_bit(1);
    send((uint32_t)(opcode << 6 | (address & 0x3F)), 8);
}

inline void deselect() { lines(0, 0, 0); }

inline void ewen() { command(0, 0x30); deselect(); }
inline void ewds() { command(0, 0x00); deselect(); }
inline void write_cell(int address, uint16_t value) { command(1, address); send(value, 16); deselect(); }
inline void write_all(uint16_t value) { command(0, 0x10); send(value, 16); deselect(); }

inline uint16_t read_cell(int address) {
    command(2, address);
    uint16_t v = 0;
    for (int i = 0; i < 16; ++i) v = (uint16_t)(v << 1 | clock_bit(0));
    deselect();
    return v;
}

inline std::vector<uint8_t> exported() {
    std::vector<uint8_t> out(128);
    vxm_eeprom_export(out.data());
    return out;
}

}  // namespace eeprom_lines
