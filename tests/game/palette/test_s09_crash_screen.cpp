// The crash screen: the registers saved on arrival, the heading and captions, the label,
// register and stack-frame fields, the hand-over to the memory viewer, one frame end and
// the restart at the reset routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_reset_reentry.h"
#include "vxm_runtime.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t ENTRIES[5] = {0x049DF4, 0x049E0E, 0x049E28, 0x049E42, 0x049E5C};
constexpr uint32_t PRINT = 0x057846, FRAME_END = 0x05718E, VIEWER = 0x049B24;
constexpr uint32_t REGS = 0x100F4E, MV = 0x10178A;
constexpr uint32_t kText = 0x0EFF00;   // a one-character message text for every entry

uint32_t digit_tile(uint32_t d) { return d < 10 ? 0xC0000030 + d : 0xC0000037 + d; }

// Acknowledges and sets the vertical-blank flag, as the game's handler does for the frame end.
void test_irq_handler() {
    RC_CYC(16); (void)RW(0x800004);
    RC_CYC(20); WB(w_vblank_flag, 0xFF);
    vxm_rte_op();
}

void setup() {
    vxm_rig_reset();
    vxm_test_override(0x000622, test_irq_handler);
    vxm_test_rom_poke8(kText, 'X');
    vxm_test_rom_poke8(kText + 1, 0x5C);
    for (uint32_t m = 0xAD; m <= 0xB5; ++m) {
        vxm_test_rom_poke16(MessageTable + 8 * m, 0x0100);
        vxm_test_rom_poke16(MessageTable + 8 * m + 2, 0x0000);
        vxm_test_rom_poke32(MessageTable + 8 * m + 4, kText);
    }
    vxm_test_rom_poke32(0x049F88 + 14, 0x00100000);   // region 1: work RAM
    vxm_test_rom_poke32(0x049F88 + 28, 0xFFFFFFFF);   // above every address
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_trace_entries(true);
}

// Registers on arrival: D3 = 0x0012ABCD, the others distinct; A7 = `a7` after the call's push.
void arrive_with(uint32_t a7) {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0xD0D0D0D0u + (uint32_t)i;
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0xA0A0A0A0u + (uint32_t)i;
    CPU.d[3] = 0x0012ABCD;
    CPU.a[7] = a7 + 4;
}

std::vector<const VxmRigCall*> calls_of(uint32_t address) {
    std::vector<const VxmRigCall*> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == address) out.push_back(&e);
    return out;
}

void expect_hex(uint32_t cell, uint32_t value, int digits) {
    for (int i = 0; i < digits; ++i) {
        const uint32_t d = (value >> (4 * (digits - 1 - i))) & 15;
        EXPECT_EQ(vxm_rig_cell(cell + 256 * (uint32_t)i), digit_tile(d)) << "digit " << i << " of " << std::hex << value;
    }
}

int reset_entries;
int stop_in_reset;
uint32_t crash_entry;
void test_reset() {
    if (reset_entries++ == 0) {
        vxm_dispatch(crash_entry);
        return;
    }
    stop_in_reset = 1;
    RC_UNTRACED(0x0052EA);
}
void run_reset() { vxm_call_reset(test_reset); }

}  // namespace

TEST(CrashScreen, SavesPrintsHandsOverAndRestarts) {
    setup();
    arrive_with(0x0010FFE0);
    for (uint32_t m = 1; m < 6; ++m) vxm_rig_w16(0x10FFE2 + 2 * m, 0x1111 * m);
    const uint32_t arrival_d[8] = {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4], CPU.d[5], CPU.d[6], CPU.d[7]};
    const uint32_t arrival_a[7] = {CPU.a[0], CPU.a[1], CPU.a[2], CPU.a[3], CPU.a[4], CPU.a[5], CPU.a[6]};
    EXPECT_EQ(vxm_rig_call(0x049E28), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x0052EAu);   // the jump to the reset routine

    // The registers of the moment of arrival, A7 included.
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(vxm_rig_r32(REGS + 4 * i), arrival_d[i]) << "D" << i;
    for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(vxm_rig_r32(REGS + 32 + 4 * i), arrival_a[i]) << "A" << i;
    EXPECT_EQ(vxm_rig_r32(REGS + 60), 0x0010FFE0u);

    // Heading 0xAF, then the four captions; the first call's return address lies at
    // 0x10F8EE, below the screen's own stack at 0x10F8F2.
    const auto prints = calls_of(PRINT);
    ASSERT_EQ(prints.size(), 5u);
    const uint32_t messages[5] = {0xAF, 0xB2, 0xB3, 0xB4, 0xB5};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(prints[i]->d[0] & 0xFFFF, messages[i]) << i;
    EXPECT_EQ(prints[0]->a[7], 0x10F8EEu);
    EXPECT_EQ(prints[0]->ret, 0x049E28u + 24);

    // Labels: "D" and "A" with the register digit.
    for (uint32_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(vxm_rig_cell(0x705394 - 4 * n), 0xC6000024u);
        EXPECT_EQ(vxm_rig_cell(0x705494 - 4 * n), 0xC6000010u + n);
        EXPECT_EQ(vxm_rig_cell(0x705374 - 4 * n), 0xC6000021u);
        EXPECT_EQ(vxm_rig_cell(0x705474 - 4 * n), 0xC6000010u + n);
    }
    EXPECT_EQ(vxm_rig_cell(0x705388), 0xC6000024u);
    EXPECT_EQ(vxm_rig_cell(0x705488), 0xC6000013u);
    // D3's eight digits from 0x705588, then every other register's.
    const uint32_t d3_tiles[8] = {0xC0000030, 0xC0000030, 0xC0000031, 0xC0000032,
                                  0xC0000041, 0xC0000042, 0xC0000043, 0xC0000044};
    for (uint32_t j = 0; j < 8; ++j) EXPECT_EQ(vxm_rig_cell(0x705588 + 256 * j), d3_tiles[j]) << j;
    for (uint32_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        expect_hex(0x705594 - 4 * i, i < 8 ? arrival_d[i] : i < 15 ? arrival_a[i - 8] : 0x0010FFE0, 8);
    }
    // The six frame words above the saved A7: the low word of the pushed return first.
    expect_hex(0x704D90, VXM_TEST_SENTINEL & 0xFFFF, 4);
    for (uint32_t m = 1; m < 6; ++m) expect_hex(0x704D90 - 4 * m, 0x1111 * m, 4);

    // The viewer, set up afresh on the saved stack pointer, then one frame end.
    ASSERT_EQ(vxm_rig_entry_calls(VIEWER), 1);
    EXPECT_EQ(vxm_rig_r8(MV), 0x80u);
    EXPECT_EQ(vxm_rig_r32(MV + 2), 0x0010FFE0u);
    expect_hex(0x70411C, 0x0010FFE0, 8);
    EXPECT_EQ(vxm_rig_entry_calls(FRAME_END), 1);
    EXPECT_EQ(vxm_rig.frames, 1);
}

TEST(CrashScreen, EntryPrintsItsOwnHeading) {
    for (uint32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        setup();
        arrive_with(0x0010FFE0);
        EXPECT_EQ(vxm_rig_call(ENTRIES[k]), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, 0x0052EAu);
        const auto prints = calls_of(PRINT);
        ASSERT_EQ(prints.size(), 5u);
        EXPECT_EQ(prints[0]->d[0] & 0xFFFF, 0xADu + k);
        EXPECT_EQ(prints[0]->ret, ENTRIES[k] + 24);
        EXPECT_EQ(prints[1]->d[0] & 0xFFFF, 0xB2u);
        EXPECT_EQ(vxm_rig_entry_calls(FRAME_END), 1);
    }
}

TEST(CrashScreen, LowStackPointerShowsTheViewerInWorkRam) {
    setup();
    arrive_with(0x00008000);
    EXPECT_EQ(vxm_rig_call(0x049E28), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_rig_r32(REGS + 60), 0x00008000u);
    EXPECT_EQ(vxm_rig_r32(MV + 2), 0x0010126Eu);
    expect_hex(0x70411C, 0x0010126E, 8);
}

TEST(CrashScreen, ControlsHeldOnArrivalCountAsPressed) {
    struct Case {
        const char* what;
        uint32_t pressed;
        uint32_t address, cursor_x;
    };
    const Case cases[] = {
        {"button 3 and up", 0x41, 0x1010FFE0, 0},
        {"button 3 and down", 0x42, 0xF010FFE0, 0},
        {"right alone", 0x08, 0x0010FFE0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        arrive_with(0x0010FFE0);
        vxm_input_latch_set(0xFFFF, (uint16_t)~c.pressed);
        EXPECT_EQ(vxm_rig_call(0x049E28), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_rig_r32(MV + 2), c.address);
        EXPECT_EQ(vxm_rig_r16(MV + 6), c.cursor_x);
        // The cursor sprite (frame counter 0: shown) is in the list the frame end closed.
        const VxmRigSprite s = vxm_rig_sprite(1, 0);
        EXPECT_EQ(s.word[1], 0x0400);
        EXPECT_EQ(s.word[3], 8 * c.cursor_x + 4);
    }
}

TEST(CrashScreen, EndsInTheResetRoutinesRestart) {
    setup();
    arrive_with(0x0010FFE0);
    reset_entries = 0;
    stop_in_reset = 0;
    crash_entry = 0x049E5C;
    EXPECT_EQ(vxm_rig_call_fn(run_reset), VXM_STOP_UNTRACED);
    EXPECT_EQ(reset_entries, 2);
    EXPECT_EQ(stop_in_reset, 1);
    EXPECT_EQ(CPU.shadow_top, 0);
    EXPECT_EQ(vxm_rig_entry_calls(FRAME_END), 1);
}
