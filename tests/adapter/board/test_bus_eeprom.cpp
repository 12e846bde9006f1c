// The EEPROM's lines on the bus: control writes at 0xE00000 (a byte, or a word's high
// byte) and data out as bit 11 of input word 1. Driven here with the start of a READ
// command, which pulls data out low after its eighth command bit.
#include <gtest/gtest.h>

#include "vxm_board.h"
#include "vxm_bus.h"

namespace {

constexpr uint32_t CS = 0x02, CLK = 0x04, DI = 0x08;  // control lines in the byte

void control_by_byte(uint32_t lines) { vxm_bus_write8(0xE00000, lines); }
void control_by_word(uint32_t lines) { vxm_bus_write16(0xE00000, lines << 8 | 0x00FF); }

}  // namespace

TEST(BusEeprom, ControlWritesReachTheChipAndDataOutReachesInputWord1) {
    const struct {
        const char* what;
        void (*control)(uint32_t lines);
    } forms[] = {{"byte writes", control_by_byte}, {"word writes", control_by_word}};
    vxm_board_reset();
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        form.control(0);  // chip select low: the chip idles with data out high
        EXPECT_EQ(vxm_bus_read16(0xD00002), 0xFFFFu);

        // Chip select, clock and data in rise in one write: that edge is the start bit.
        form.control(CS | CLK | DI);
        // READ (opcode 10) of cell 5 (000101).
        const int command[8] = {1, 0, 0, 0, 0, 1, 0, 1};
        for (int bit : command) {
            form.control(CS | (bit ? DI : 0));
            form.control(CS | CLK | (bit ? DI : 0));
        }
        // The dummy 0 before the cell's bits; the latch holds bit 11 at 0, the line
        // replaces it, and the other bits are the latch's.
        EXPECT_EQ(vxm_bus_read16(0xD00002), 0xF7FFu);
        EXPECT_EQ(vxm_bus_read8(0xD00002), 0xF7u);
        vxm_input_latch_set(0xFFFF, 0x0000);
        EXPECT_EQ(vxm_bus_read16(0xD00002), 0x0000u);
        vxm_input_latch_set(0xFFFF, 0xF7FF);

        form.control(0);  // dropping chip select ends the command, data out returns high
        EXPECT_EQ(vxm_bus_read16(0xD00002), 0xFFFFu);
        vxm_input_latch_set(0xFFFF, 0x0000);
        EXPECT_EQ(vxm_bus_read16(0xD00002), 0x0800u);
        vxm_input_latch_set(0xFFFF, 0xF7FF);
    }
}
