// The serial protocol of the board's EEPROM, bit by bit as the game clocks it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "eeprom_lines.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"

using namespace eeprom_lines;

namespace {

// Cells 0..63 hold 0x0100 + n, except cell 5 = 0x8001; no file is involved.
class EepromProtocol : public testing::Test {
protected:
    void SetUp() override {
        uint8_t image[128];
        for (int i = 0; i < 64; ++i) {
            image[2 * i] = 0x01;
            image[2 * i + 1] = (uint8_t)i;
        }
        image[10] = 0x80;
        image[11] = 0x01;
        vxm_eeprom_set_path("");
        ASSERT_EQ(1, vxm_eeprom_set_override(image, 128));
        vxm_eeprom_load();
    }
    void TearDown() override { vxm_eeprom_set_override(nullptr, 0); }
};

}  // namespace

TEST_F(EepromProtocol, ReadGivesTheDummyZeroThenTheCellMostSignificantBitFirst) {
    EXPECT_EQ(1, vxm_eeprom_data_out());
    command(2, 5);
    EXPECT_EQ(0, vxm_eeprom_data_out());
    std::vector<int> bits;
    for (int i = 0; i < 16; ++i) bits.push_back(clock_bit(0));
    const std::vector<int> want = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(want, bits);
    // The seventeenth edge ends the read; its data-in bit is no start bit, so the eight
    // bits that follow are ignored instead of forming a READ.
    EXPECT_EQ(1, clock_bit(1));
    send(2 << 6 | 5, 8);
    EXPECT_EQ(1, vxm_eeprom_data_out());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(1, clock_bit(0));
}

TEST_F(EepromProtocol, LeadingZerosBeforeTheStartBitAreIgnored) {
    send(0, 5);
    EXPECT_EQ(0x8001, read_cell(5));
    send(0, 3);
    EXPECT_EQ(0x012A, read_cell(42));
}

TEST_F(EepromProtocol, DroppingChipSelectResetsAtOnce) {
    clock_bit(1);
    send(0b1000, 4);   // half a READ command
    deselect();
    EXPECT_EQ(0x0107, read_cell(7));

    command(2, 5);
    clock_bit(0);      // first data bit: 1
    EXPECT_EQ(1, vxm_eeprom_data_out());
    clock_bit(0);      // second: 0
    EXPECT_EQ(0, vxm_eeprom_data_out());
    deselect();
    EXPECT_EQ(1, vxm_eeprom_data_out());
    EXPECT_EQ(0x8001, read_cell(5));
}

TEST_F(EepromProtocol, ClockEdgeWithChipSelectRiseInOneWriteCounts) {
    // From idle (select and clock low) one write raises select, clock and data in: the
    // start bit. Select then stays high, so raising it does not reset anything.
    lines(1, 1, 1);
    send(2 << 6 | 5, 8);
    EXPECT_EQ(0, vxm_eeprom_data_out());
    uint16_t v = 0;
    for (int i = 0; i < 16; ++i) v = (uint16_t)(v << 1 | clock_bit(0));
    EXPECT_EQ(0x8001, v);
}

TEST_F(EepromProtocol, OnlyRisingEdgesWithSelectHighShift) {
    // Clock high twice, clock edges with select low: none of them moves the protocol.
    lines(1, 0, 1);
    lines(1, 1, 1);   // start bit
    lines(1, 1, 1);   // still high: no edge
    lines(0, 0, 0);   // select drops: reset
    lines(0, 1, 1);   // edge with select low
    lines(0, 0, 1);
    EXPECT_EQ(0x0109, read_cell(9));
}

TEST_F(EepromProtocol, OtherBitsOfThePortAreIgnored) {
    // The game's port word also carries coin-counter and lock-out bits (bits 0, 4-7 of
    // the byte); a READ with all of them set reads the same cell.
    auto write = [](int cs, int clk, int di) {
        vxm_eeprom_control_write(0xF1u | (uint32_t)(cs << 1 | clk << 2 | di << 3) | 0xFFFF00u);
    };
    const uint32_t bits = 1u << 8 | 2u << 6 | 5;   // start bit, READ, cell 5
    for (int i = 8; i >= 0; --i) {
        write(1, 0, (int)(bits >> i & 1));
        write(1, 1, (int)(bits >> i & 1));
    }
    uint16_t v = 0;
    for (int i = 0; i < 16; ++i) {
        write(1, 0, 0);
        write(1, 1, 0);
        v = (uint16_t)(v << 1 | vxm_eeprom_data_out());
    }
    EXPECT_EQ(0x8001, v);
}

TEST_F(EepromProtocol, WritesNeedWriteEnable) {
    struct Step {
        const char* what;
        void (*run)();
        int cell;
        uint16_t expected;
    };
    const Step steps[] = {
        {"WRITE while disabled", [] { write_cell(3, 0x1234); }, 3, 0x0103},
        {"ERASE while disabled", [] { command(3, 3); deselect(); }, 3, 0x0103},
        {"ERAL while disabled", [] { command(0, 0x20); deselect(); }, 9, 0x0109},
        {"WRAL while disabled", [] { write_all(0x5555); }, 9, 0x0109},
        {"EWEN then WRITE", [] { ewen(); write_cell(3, 0x1234); }, 3, 0x1234},
        {"ERASE", [] { command(3, 3); deselect(); }, 3, 0xFFFF},
        {"WRITE cell 63", [] { write_cell(63, 0xA5A5); }, 63, 0xA5A5},
        {"EWDS then WRITE", [] { ewds(); write_cell(63, 0x0000); }, 63, 0xA5A5},
        {"EWEN then WRAL", [] { ewen(); write_all(0x2468); }, 17, 0x2468},
        {"ERAL", [] { command(0, 0x20); deselect(); }, 40, 0xFFFF},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(1, vxm_eeprom_data_out());
        EXPECT_EQ(s.expected, read_cell(s.cell));
    }
}

TEST_F(EepromProtocol, WriteAllSetsEveryCell) {
    ewen();
    write_all(0x0F0F);
    const std::vector<uint8_t> img = exported();
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(0x0F, img[2 * i]);
        EXPECT_EQ(0x0F, img[2 * i + 1]);
    }
}

TEST_F(EepromProtocol, LoadResetsTheSerialStateAndWriteEnable) {
    ewen();
    command(2, 5);   // in the middle of a READ, data out low
    EXPECT_EQ(0, vxm_eeprom_data_out());
    vxm_eeprom_load();
    EXPECT_EQ(1, vxm_eeprom_data_out());
    write_cell(5, 0x0000);   // enable was dropped by the load
    EXPECT_EQ(0x8001, read_cell(5));
}
