// The game's EEPROM driver: the operations rc_eeprom_command takes in D0.b and the
// 93C46 command words it clocks out (the top ten bits, bit 15 a leading zero).
#pragma once
#include <cstdint>

constexpr uint32_t EEPROM_OP_WRITE_BLOCK = 0;  // D1.b bytes from A0 into words 4..., then sum and count
constexpr uint32_t EEPROM_OP_READ_BLOCK = 1;   // D1.b bytes (0: the stored count) into A0, sum checked
constexpr uint32_t EEPROM_OP_COUNT_UP = 2;     // word 2 += 1
constexpr uint32_t EEPROM_OP_READ_WORD = 3;    // the word at D1 bits 0-5 into D7.w

constexpr uint32_t EEPROM_CMD_EWEN = 0x4C00;
constexpr uint32_t EEPROM_CMD_READ = 0x6000;   // OR word address << 6
constexpr uint32_t EEPROM_CMD_WRITE = 0x5000;  // OR word address << 6
