// The board's memory map as the translated code reaches it through the six bus
// operations: areas, mirrors, odd addresses, register files, interrupt status, ports and
// the reports of unmapped accesses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_sound.h"

namespace {

// Puts the board into a known state before a case. The cases write the memories directly and check
// single bytes, so anything left by an earlier case could make a wrong store look right.
void fresh_board() {
    vxm_board_reset();
    vxm_snd_reset();
    // The board reset keeps the program ROM, as ResetGivesPowerOnState checks, so the ROM has to
    // be cleared by hand.
    std::memset(vxm_program_rom, 0, sizeof vxm_program_rom);
    // Starting from zero lets a test show that a colour was not touched, as the long write at the
    // palette's end does for colour 0.
    std::memset(vxm_palette_argb, 0, sizeof vxm_palette_argb);
    vxm_cpu.cycles = 0;
    vxm_bus_set_write_watch(nullptr);
}

// gtest calls SetUp once per test, not once per table row. Tests that loop over cases therefore
// call fresh_board or vxm_board_reset themselves wherever rows must not influence each other.
class Bus : public testing::Test {
protected:
    void SetUp() override { fresh_board(); }
    // The watch lives outside the fixture object, so one left installed would go on calling into
    // this file from tests run later in the same process.
    void TearDown() override { vxm_bus_set_write_watch(nullptr); }
};

struct EdgeCase {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the cases work on the
    // global board state. The lambda's return type must also be exactly uint32_t, which is why
    // narrower values are cast before they are returned.
    uint32_t (*run)();  // sets up, performs the accesses, returns what is checked
    // Where a case checks several things, they are packed into one number, for example a register
    // in the upper bits and a flag in the lowest byte.
    uint32_t expected;
};

// Most rows touch the bus on one side only: they fill a host array and read through the bus, or
// write through the bus and look at the array. A mapping that is wrong in the same way for reads
// and writes would pass a plain round trip, but not this. The host offsets also show the layout of
// vxm_vram: layer 0 at 0, layer 1 at 0x8000 and layer 2 at 0x10000, where 16 KiB repeat through
// its page.
const EdgeCase edge_cases[] = {
    // Odd addresses: words and longs are served at the even address below.
    {"word read of 0x100001 is the word at 0x100000",
     [] { vxm_work_ram[0] = 0x12; vxm_work_ram[1] = 0x34; return vxm_bus_read16(0x100001); }, 0x1234},
    {"word read of odd ROM address",
     [] { vxm_program_rom[0x40] = 0xAB; vxm_program_rom[0x41] = 0xCD; return vxm_bus_read16(0x000041); }, 0xABCD},
    {"word read of odd sprite RAM address",
     [] { vxm_sprite_ram[0x10] = 0x56; vxm_sprite_ram[0x11] = 0x78; return vxm_bus_read16(0x400011); }, 0x5678},
    {"word read of odd palette address",
     [] { vxm_palette_ram[0x20] = 0x7F; vxm_palette_ram[0x21] = 0xFE; return vxm_bus_read16(0xC00021); }, 0x7FFE},
    {"word read of odd layer-0 VRAM address",
     [] { vxm_vram[0x0124] = 0x9A; vxm_vram[0x0125] = 0xBC; return vxm_bus_read16(0x500125); }, 0x9ABC},
    {"word write to 0x400003 stores at 0x400002 and 0x400003",
     [] { vxm_bus_write16(0x400003, 0xBEEF); return (uint32_t)vxm_sprite_ram[2] << 8 | vxm_sprite_ram[3]; }, 0xBEEF},
    {"word write to odd work RAM leaves the next byte alone",
     [] { vxm_work_ram[0x12] = 0x11; vxm_bus_write16(0x100011, 0xA1B2); return (uint32_t)vxm_work_ram[0x12]; }, 0x11},
    {"long read of odd work RAM address",
     [] { for (int i = 0; i < 4; ++i) vxm_work_ram[0x20 + i] = (uint8_t)(0x10 * (i + 1));
          // The bytes at 0x20 to 0x23 are 10, 20, 30 and 40. Reading from 0x21 itself would start
          // with 20, so the expected value proves the rounding down.
          return vxm_bus_read32(0x100021); }, 0x10203040},
    {"long write is high word first, big-endian",
     [] { vxm_bus_write32(0x100030, 0x11223344);
          // Putting the four bytes together by hand keeps the check independent of the bus's own
          // reads and of the host's byte order.
          return (uint32_t)vxm_work_ram[0x30] << 24 | vxm_work_ram[0x31] << 16 | vxm_work_ram[0x32] << 8 |
                 vxm_work_ram[0x33]; }, 0x11223344},
    {"long read across the end of the ROM continues in work RAM",
     [] { vxm_program_rom[0xFFFFE] = 0x12; vxm_program_rom[0xFFFFF] = 0x34;
          // Each half of the long is decoded at its own address: 0x0FFFFE is the ROM's last word
          // and gives 0x1234, and 0x100000 is work RAM's first and gives 0x5678.
          vxm_work_ram[0] = 0x56; vxm_work_ram[1] = 0x78; return vxm_bus_read32(0x0FFFFE); }, 0x12345678},
    {"long read across the end of work RAM gets 0 for the unmapped half",
     [] { vxm_work_ram[0xFFFE] = 0xAA; vxm_work_ram[0xFFFF] = 0xBB; return vxm_bus_read32(0x10FFFE); }, 0xAABB0000},

    // IRQ_STATUS: byte reads perform the status read, word 2 acknowledges.
    {"byte read of 0x800004 returns the high byte 0",
     [] { vxm_vblank_irq = 1; return vxm_bus_read8(0x800004); }, 0x00},
    {"byte read of 0x800004 clears the vertical-blank request",
     [] { vxm_vblank_irq = 1; vxm_bus_read8(0x800004); return (uint32_t)vxm_vblank_irq; }, 0},
    {"byte read of 0x800005 while pending shows bit 0 low",
     [] { vxm_vblank_irq = 1; return vxm_bus_read8(0x800005); }, 0x02},
    {"word 2 twice: pending, then acknowledged",
     [] { vxm_vblank_irq = 1; const uint32_t first = vxm_bus_read16(0x800004);
          // The first read gets its own statement because C++ does not fix the order in which the
          // operands of | are evaluated. It returns 2, with bit 0 low for the pending request, and
          // clears that request, so the second returns 3.
          return first << 16 | vxm_bus_read16(0x800004); }, 0x00020003},
    {"word 0 does not acknowledge",
     [] { vxm_vblank_irq = 1; vxm_bus_read16(0x800000); vxm_bus_read8(0x800001);
          // Word 0 is read in both widths, and the request must still be 1 afterwards; only word 2
          // may clear it.
          return (uint32_t)vxm_vblank_irq; }, 1},
    {"word 0 before the status mark while pending",
     [] { vxm_vblank_irq = 1; vxm_vblank_status_cycle = 1000; vxm_cpu.cycles = 999;
          // Cycle 999 is one short of the mark, so bit 2 stays clear, and the pending request
          // holds bit 0 low, which leaves 2. The next case reaches cycle 1000 with nothing pending
          // and reads 7.
          return vxm_bus_read16(0x800000); }, 0x0002},
    {"word 0 at the status mark",
     [] { vxm_vblank_status_cycle = 1000; vxm_cpu.cycles = 1000; return vxm_bus_read16(0x800000); }, 0x0007},
    {"words 1 and 3 never show the status mark",
     [] { return vxm_bus_read16(0x800002) << 16 | vxm_bus_read16(0x800006); }, 0x00030003},
    {"writes to 0x800004 land in VIDEO_REGS word 2, not in the status",
     [] { vxm_vblank_irq = 1; vxm_bus_write16(0x800004, 0x5555);
          // The register goes above the flag, so 0x555501 means that the write was stored and that
          // the request survived it.
          return (uint32_t)vxm_video_regs[2] << 8 | (uint32_t)vxm_vblank_irq; }, 0x555501},
    {"VIDEO_REGS byte writes: odd low byte, even high byte",
     [] { vxm_bus_write8(0x800079, 0x34); vxm_bus_write8(0x800078, 0x12); return (uint32_t)vxm_video_regs[0x3C]; },
     0x1234},

    // The VRAM block and the layer-2 mirror.
    {"layer-2 byte 0x704123 is byte 0x700123",
     [] { vxm_vram[0x10123] = 0x5A; return vxm_bus_read8(0x704123); }, 0x5A},
    {"a write to 0x70C123 reads back at 0x700123",
     [] { vxm_bus_write8(0x70C123, 0x77); return vxm_bus_read8(0x700123); }, 0x77},
    {"layer-2 word write through the mirror",
     [] { vxm_bus_write16(0x70BFFE, 0x1357); return (uint32_t)vxm_vram[0x13FFE] << 8 | vxm_vram[0x13FFF]; }, 0x1357},
    {"layer 1 VRAM is the second 32 KiB of the block",
     [] { vxm_bus_write8(0x607FFF, 0x99); return (uint32_t)vxm_vram[0xFFFF]; }, 0x99},
    {"layer 0 VRAM ends at 0x507FFF",
     [] { vxm_vram[0] = 0x42; return vxm_bus_read8(0x508000); }, 0},
    {"layer-0 word write to an odd address stores at the even one below",
     [] { vxm_bus_write16(0x507FFF, 0xA1B2); return (uint32_t)vxm_vram[0x7FFE] << 8 | vxm_vram[0x7FFF]; }, 0xA1B2},
    {"layer-1 word write lands in the second 32 KiB",
     [] { vxm_bus_write16(0x600002, 0x2468); return (uint32_t)vxm_vram[0x8002] << 8 | vxm_vram[0x8003]; }, 0x2468},
    {"layer-2 word write with address bits 24-31 set",
     [] { vxm_bus_write16(0xFF700002, 0x1234); return (uint32_t)vxm_vram[0x10002] << 8 | vxm_vram[0x10003]; }, 0x1234},
    {"word writes past the first 32 KiB of layers 0 and 1 store nothing",
     [] { vxm_bus_write16(0x508000, 0xFFFF); vxm_bus_write16(0x60C002, 0xFFFF);
          // The bytes checked are those a wrong wrap would reach. Cut to 32 KiB, 0x508000 would
          // land on bytes 0 and 1, and 0x60C002 on 0x8000 + 0x4002 = 0xC002, or on 0x4002 if layer
          // 1's base were lost as well.
          return (uint32_t)vxm_vram[0] | vxm_vram[1] | vxm_vram[0xC002] | vxm_vram[0xC003] | vxm_vram[0x4002]; }, 0},

    // Layer control words: three per layer, layer-major.
    {"layer 1 word 1 by two byte writes",
     [] { vxm_bus_write8(0xA00002, 0x12); vxm_bus_write8(0xA00003, 0x34); return (uint32_t)vxm_layer_ctrl[4]; }, 0x1234},
    {"layer 2 word 2 by a word write",
     [] { vxm_bus_write16(0xB00004, 0xBEEF); return (uint32_t)vxm_layer_ctrl[8]; }, 0xBEEF},
    {"layer 0 word 2 by a word write to its odd address",
     [] { vxm_bus_write16(0x900005, 0x5AA5); return (uint32_t)vxm_layer_ctrl[2]; }, 0x5AA5},
    {"layer 2 word 0 by a word write with address bits 24-31 set",
     [] { vxm_bus_write16(0xFFB00000, 0x1357); return (uint32_t)vxm_layer_ctrl[6]; }, 0x1357},
    {"a word write beyond the layer's three words stores nothing",
     [] { vxm_bus_write16(0xA00006, 0xFFFF); return (uint32_t)vxm_layer_ctrl[5] | vxm_layer_ctrl[6]; }, 0},
    {"layer 0 word 1 read back",
     [] { vxm_layer_ctrl[1] = 0xCAFE; return vxm_bus_read16(0x900002); }, 0xCAFE},
    {"layer 1 word 2 read whole",
     [] { vxm_layer_ctrl[5] = 0xA55A; return vxm_bus_read16(0xA00004); }, 0xA55A},
    {"a word read beyond the layer's three words is unmapped",
     [] { vxm_layer_ctrl[2] = 0x1111; vxm_layer_ctrl[3] = 0x2222; return vxm_bus_read16(0x900006); }, 0},
    {"layer 2 word 0 low byte read",
     [] { vxm_layer_ctrl[6] = 0x0123; return vxm_bus_read8(0xB00001); }, 0x23},
    {"a byte beyond the layer's three words is unmapped",
     [] { vxm_bus_write8(0x900006, 0xFF); return vxm_bus_read8(0x900006) << 16 | vxm_layer_ctrl[2] | vxm_layer_ctrl[3]; }, 0},

    // Sound ports: byte accesses on the odd addresses, word writes with the low byte.
    {"word write of 0x0042 to 0x300000 selects register 0x42",
     [] { vxm_bus_write16(0x300000, 0x0042); return (uint32_t)vxm_snd_chip().selected; }, 0x42},
    {"byte write to 0x300001 selects a register",
     [] { vxm_bus_write8(0x300001, 0x17); return (uint32_t)vxm_snd_chip().selected; }, 0x17},
    {"word write to 0x300001 does nothing",
     [] { vxm_bus_write8(0x300001, 0x11); vxm_bus_write16(0x300001, 0x0042); return (uint32_t)vxm_snd_chip().selected; },
     0x11},
    {"byte write to 0x300000 does nothing",
     [] { vxm_bus_write8(0x300001, 0x11); vxm_bus_write8(0x300000, 0x42); return (uint32_t)vxm_snd_chip().selected; },
     0x11},
    {"word write to 0x300002 writes the low byte to the selected register",
     [] { vxm_bus_write16(0x300000, 0x0002); vxm_bus_write16(0x300002, 0x1280);
          // Register 2 holds voice 0's level. Of the word 0x1280 only the low byte 0x80 may
          // arrive, since the port takes its data from the odd address.
          return (uint32_t)vxm_snd_chip().voice[0].level; }, 0x80},
    {"byte write to 0x300003 writes the selected register",
     [] { vxm_bus_write8(0x300001, 0x06); vxm_bus_write8(0x300003, 0x33);
          // Register 6 reaches the level of voice 1, four registers after that of voice 0.
          return (uint32_t)vxm_snd_chip().voice[1].level; }, 0x33},
    {"read-back port with memory disabled reads 0xFF, the even byte 0",
     [] { return vxm_bus_read8(0x300001) << 8 | vxm_bus_read8(0x300000); }, 0xFF00},

    // Input latches.
    {"input word 0 is player 1's latch",
     [] { vxm_input_latch_set(0x1234, 0xF7FF); return vxm_bus_read16(0xD00000); }, 0x1234},
    {"input word 2 read whole is its two bytes",
     [] { vxm_input_latch_set(0xFFFF, 0x1234); const uint32_t w = vxm_bus_read16(0xD00002);
          // Reading the same word as two bytes gives a second answer to compare with the whole
          // read.
          const uint32_t bytes = vxm_bus_read8(0xD00002) << 8 | vxm_bus_read8(0xD00003);
          // The upper half is zero only when both reads agree in every bit. The lower half
          // compares with the latch value but leaves out bit 11, which this case does not tie to
          // the value that was set.
          return (w ^ bytes) << 16 | (w & 0xF7FF); }, 0x1234},
    {"input byte 0xD00003 is the low byte of player 2's word",
     [] { vxm_input_latch_set(0xFFFF, 0xF75A); return vxm_bus_read8(0xD00003); }, 0x5A},
    {"a write to 0xD00000 does not change the latches",
     [] { vxm_bus_write16(0xD00000, 0x0000); vxm_bus_write8(0xD00003, 0x00);
          // Nothing sets the latches here, so both must still hold their reset values, 0xFFFF and
          // 0xF7FF.
          return (uint32_t)vxm_input_latch[0] << 16 | vxm_input_latch[1]; }, 0xFFFFF7FF},

    // Program ROM and the palette.
    {"ROM writes are ignored",
     [] { vxm_program_rom[0x10] = 0x4E; vxm_bus_write16(0x000010, 0xFFFF); vxm_bus_write8(0x000011, 0);
          // All three write widths are tried on the same word. The byte at 0x11 was cleared by
          // fresh_board, so the word must still read 0x4E00.
          vxm_bus_write32(0x000010, 0); return vxm_bus_read16(0x000010); }, 0x4E00},
    {"a palette word write expands the colour",
     [] { vxm_bus_write16(0xC00002, 0x7FFF); return vxm_palette_argb[1]; }, 0x00FFFFFF},
    {"a palette word write to the last odd address expands the last colour",
     [] { vxm_bus_write16(0xC0FFFF, 0x7C00); return vxm_palette_argb[0x7FFF]; }, 0x0000FF00},
    {"a palette byte write expands the colour",
     [] { vxm_bus_write8(0xC00005, 0x21); vxm_bus_write8(0xC00004, 0x04); return vxm_palette_argb[2]; }, 0x00080808},

    // Address bits 24-31 are ignored.
    {"read 16 MiB above 0x100000 is work RAM byte 0",
     [] { vxm_work_ram[0] = 0xA5; return vxm_bus_read8(0x01100000); }, 0xA5},
    {"word write with the top byte set lands in work RAM",
     [] { vxm_bus_write16(0xFF100002, 0xBEEF); return (uint32_t)vxm_work_ram[2] << 8 | vxm_work_ram[3]; }, 0xBEEF},
    {"long read at 0xFFFFFFFE wraps to the ROM start for its second word",
     [] { vxm_program_rom[0] = 0x00; vxm_program_rom[1] = 0x10; return vxm_bus_read32(0xFFFFFFFE); }, 0x00000010},
    {"wrapped sprite RAM write",
     [] { vxm_bus_write8(0x80400005, 0x66); return (uint32_t)vxm_sprite_ram[5]; }, 0x66},
    {"wrapped IRQ_STATUS word 2 read still acknowledges",
     [] { vxm_vblank_irq = 1; vxm_bus_read16(0x12800004); return (uint32_t)vxm_vblank_irq; }, 0},

    // The ends of the pages' short readers and writers.
    {"layer 1's last stored word read whole",
     [] { vxm_vram[0xFFFE] = 0x12; vxm_vram[0xFFFF] = 0x34; return vxm_bus_read16(0x607FFF); }, 0x1234},
    {"layer 1's unstored half reads 0",
     [] { std::memset(vxm_vram, 0x55, sizeof vxm_vram); return vxm_bus_read16(0x608000); }, 0},
    {"layer 2's fourth mirror reads its VRAM",
     [] { vxm_vram[0x10002] = 0xAB; vxm_vram[0x10003] = 0xCD; return vxm_bus_read16(0x70C002); }, 0xABCD},
    {"layer 2's control word 2 read whole",
     [] { vxm_layer_ctrl[8] = 0x7E57; return vxm_bus_read16(0xFFB00004); }, 0x7E57},
    {"no input word past the second",
     [] { vxm_input_latch_set(0x1234, 0x5678); return vxm_bus_read16(0xD00004); }, 0},
    {"no status word past the fourth",
     [] { vxm_vblank_irq = 1; return vxm_bus_read16(0x800008) << 4 | vxm_vblank_irq; }, 1},
    {"the last video register written whole",
     [] { vxm_bus_write16(0x80007E, 0x1357); return (uint32_t)vxm_video_regs[0x3F]; }, 0x1357},
    {"no video register past the last",
     [] { vxm_bus_write16(0x800080, 0x1357); return (uint32_t)vxm_video_regs[0] | vxm_video_regs[0x3F]; }, 0},
    {"an odd word write to layer 1's control words",
     [] { vxm_bus_write16(0xA00003, 0x2468); return (uint32_t)vxm_layer_ctrl[4]; }, 0x2468},
};

}  // namespace

// Runs the table row by row. A failing row is reported with its description and the loop goes on,
// so one run shows each row that is wrong.
TEST_F(Bus, EdgeCases) {
    for (const EdgeCase& c : edge_cases) {
        fresh_board();
        // gtest allows one stderr capture at a time, so each must be ended by GetCapturedStderr
        // before the next begins. The text is dropped here because the reports have tests of their
        // own.
        testing::internal::CaptureStderr();  // some cases touch unmapped addresses on purpose
        const uint32_t got = c.run();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, c.expected) << c.what << std::hex << " (got 0x" << got << ")";
    }
}

// Each kind of state is first given a value that differs from its reset value, since a check of
// memory that was already zero would prove nothing.
TEST_F(Bus, ResetGivesPowerOnState) {
    std::memset(vxm_work_ram, 0x55, sizeof vxm_work_ram);
    std::memset(vxm_sprite_ram, 0x55, sizeof vxm_sprite_ram);
    std::memset(vxm_vram, 0x55, sizeof vxm_vram);
    std::memset(vxm_palette_ram, 0x55, sizeof vxm_palette_ram);
    vxm_program_rom[7] = 0x77;
    vxm_video_regs[63] = 1;
    vxm_layer_ctrl[8] = 1;
    vxm_vblank_irq = vxm_sound_irq = 1;
    // With the mark still at 12345 and the cycle count at 10, word 0 would lack bit 2 and read 3
    // instead of the 7 expected below.
    vxm_vblank_status_cycle = 12345;
    vxm_input_latch_set(0, 0);
    vxm_cpu.cycles = 10;

    vxm_board_reset();

    EXPECT_EQ(vxm_bus_read16(0x800000), 0x0007u);
    EXPECT_EQ(vxm_irq_pending(), 0);
    // The values are joined with |, so a single leftover 0x55 makes the result non-zero. Byte
    // 0x17FFF lies above 0x13FFF, the last one layer 2 can reach, which shows that the reset also
    // clears VRAM the bus does not serve.
    EXPECT_EQ(vxm_work_ram[0xFFFF] | vxm_sprite_ram[0] | vxm_vram[0x17FFF] | vxm_palette_ram[0x8000], 0);
    EXPECT_EQ(vxm_video_regs[63] | vxm_layer_ctrl[8], 0);
    EXPECT_EQ(vxm_input_latch[0], 0xFFFF);
    // The second latch starts with bit 11 low, unlike the first, although both were set to 0
    // before the reset.
    EXPECT_EQ(vxm_input_latch[1], 0xF7FF);
    EXPECT_EQ(vxm_program_rom[7], 0x77) << "the ROM survives a board reset";
}

// The flags are set directly, without going through video or sound. With both set the answer must
// still be exactly 1, so adding the two would fail.
TEST_F(Bus, IrqPendingFollowsEitherSource) {
    const struct {
        int vblank, sound, pending;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (const auto& c : cases) {
        vxm_vblank_irq = c.vblank;
        vxm_sound_irq = c.sound;
        EXPECT_EQ(vxm_irq_pending(), c.pending) << c.vblank << c.sound;
    }
}

// An unmapped word read falls apart into two byte reads, the even address first, and each leaves
// its own line. The address is the one just past the fourth status word.
TEST_F(Bus, UnmappedWordReadReportsBothBytes) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(vxm_bus_read16(0x800008), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "bus: unmapped read8 800008\nbus: unmapped read8 800009\n");
}

TEST_F(Bus, UnmappedReportsOfEachKind) {
    const struct {
        // The pointer returns void, so the reading lambdas drop their value; only the report
        // counts here.
        void (*access)();
        const char* report;
    } cases[] = {
        {[] { vxm_bus_read8(0xE00000); }, "bus: unmapped read8 e00000\n"},
        {[] { vxm_bus_read8(0x80007F); }, "bus: unmapped read8 80007f\n"},
        {[] { vxm_bus_write8(0xE00001, 1); }, "bus: unmapped write8 e00001\n"},
        {[] { vxm_bus_write8(0xD00001, 1); }, "bus: unmapped write8 d00001\n"},
        {[] { vxm_bus_write16(0x200000, 1); }, "bus: unmapped write8 200000\nbus: unmapped write8 200001\n"},
        {[] { vxm_bus_write16(0x508000, 1); }, "bus: unmapped write8 508000\nbus: unmapped write8 508001\n"},
        {[] { vxm_bus_write16(0x60FFFE, 1); }, "bus: unmapped write8 60fffe\nbus: unmapped write8 60ffff\n"},
        {[] { vxm_bus_read8(0x1200000); }, "bus: unmapped read8 200000\n"},
        {[] { vxm_bus_read8(0x300000); }, ""},   // the even sound-port byte is mapped
        {[] { vxm_bus_write8(0x000000, 1); }, ""},  // ROM writes are dropped silently
    };
    for (const auto& c : cases) {
        // Reports are limited per reset, so resetting before each row keeps the printed text
        // independent of how many rows come before it.
        vxm_board_reset();
        testing::internal::CaptureStderr();
        c.access();
        // The comparison is exact, so an additional line fails as well, and the rows with an empty
        // text prove silence. The report carries the address after bits 24-31 are dropped:
        // 0x1200000 is printed as 200000.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    }
}

TEST_F(Bus, OnlySixteenUnmappedAccessesArePrintedPerReset) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 8; ++i) vxm_bus_read8(0x200000 + i);
    // Eight reads and eight writes together use up the sixteen lines, so both kinds draw on one
    // shared count.
    for (int i = 0; i < 8; ++i) vxm_bus_write8(0x200000 + i, 0);
    const std::string first = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 16);

    testing::internal::CaptureStderr();
    vxm_bus_read8(0x200010);
    // The word write would print two lines if writes still had some allowance of their own.
    vxm_bus_write16(0x200020, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The reset must refill the allowance, which the next unmapped read shows by printing again.
    vxm_board_reset();
    testing::internal::CaptureStderr();
    vxm_bus_read8(0x200030);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bus: unmapped read8 200030\n");
}

namespace {

struct WatchedWrite {
    uint32_t address;
    int size;
    uint32_t value;
    // The defaulted comparison covers the three fields in order and is what lets EXPECT_EQ compare
    // whole vectors of writes.
    bool operator==(const WatchedWrite&) const = default;
};
// The watch is a plain function pointer and cannot carry a context, so the record has to be
// global. Each user clears it before the accesses it wants to see.
std::vector<WatchedWrite> watched;
void record_write(uint32_t address, int size, uint32_t value) { watched.push_back({address, size, value}); }

}  // namespace

TEST_F(Bus, WriteWatchSeesEachWriteOnceBeforeItHappens) {
    // Static, because the lambda that fills it has no captures and can reach only variables with
    // static lifetime.
    static uint8_t seen_before;
    const struct {
        const char* what;
        void (*access)();
        // The watch gets the value cut to the size of the write, so a byte write of 0x1AB is seen
        // as 0xAB. An odd word address is passed on as given: 0xC00011 stays odd although the
        // store goes to the even address below.
        std::vector<WatchedWrite> expected;
    } cases[] = {
        {"byte to work RAM", [] { vxm_bus_write8(0x100005, 0x1AB); }, {{0x100005, 1, 0xAB}}},
        {"word to a write-only video register", [] { vxm_bus_write16(0x800078, 0x12345); }, {{0x800078, 2, 0x2345}}},
        {"word carried out as two byte writes", [] { vxm_bus_write16(0x900002, 0xABCD); }, {{0x900002, 2, 0xABCD}}},
        {"word to a tile map", [] { vxm_bus_write16(0x500010, 0xABCD); }, {{0x500010, 2, 0xABCD}}},
        {"word to the palette", [] { vxm_bus_write16(0xC00011, 0x17FFF); }, {{0xC00011, 2, 0x7FFF}}},
        {"long is two words", [] { vxm_bus_write32(0x100010, 0x11223344); },
         {{0x100010, 2, 0x1122}, {0x100012, 2, 0x3344}}},
        {"address bits 24-31 are dropped", [] { vxm_bus_write8(0xFF400000, 1); }, {{0x400000, 1, 1}}},
        {"word to work RAM with bits 24-31 set", [] { vxm_bus_write16(0xAB100020, 0x1234); }, {{0x100020, 2, 0x1234}}},
        {"long to sprite RAM with bits 24-31 set", [] { vxm_bus_write32(0x01400010, 0xA1B2C3D4); },
         {{0x400010, 2, 0xA1B2}, {0x400012, 2, 0xC3D4}}},
        {"dropped ROM writes are seen too", [] { vxm_bus_write16(0x000100, 7); }, {{0x000100, 2, 7}}},
    };
    // The watch stays installed for the whole table. The rows need no fresh board, because they
    // check what the watch is told and not what the memories hold.
    vxm_bus_set_write_watch(record_write);
    for (const auto& c : cases) {
        watched.clear();
        c.access();
        EXPECT_EQ(watched, c.expected) << c.what;
    }
    // The watch runs before the store: it sees the old memory.
    vxm_work_ram[0x40] = 0x99;
    // Installing a second watch replaces record_write, so the writes below no longer reach the
    // record.
    vxm_bus_set_write_watch([](uint32_t, int, uint32_t) { seen_before = vxm_work_ram[0x40]; });
    vxm_bus_write8(0x100040, 0x11);
    // The two checks belong together: the watch saw the old 0x99, and the new 0x11 was stored once
    // it had returned.
    EXPECT_EQ(seen_before, 0x99);
    EXPECT_EQ(vxm_work_ram[0x40], 0x11);
    // Removed, the memories are written plainly again, and nothing is seen.
    vxm_bus_set_write_watch(record_write);
    // Installing and then removing a watch tests the way back to the unwatched paths, not just a
    // bus that has had none.
    vxm_bus_set_write_watch(nullptr);
    watched.clear();
    vxm_bus_write16(0x100020, 0x1234);
    vxm_bus_write32(0x400010, 0xA1B2C3D4);
    vxm_bus_write16(0x500020, 0x5678);
    vxm_bus_write16(0xFF100030, 0x4321);
    vxm_bus_write8(0x80400031, 0x77);
    EXPECT_TRUE(watched.empty());
    // The word 0x4321 was written to 0xFF100030, so after bits 24-31 are dropped its high byte
    // 0x43 lies at offset 0x30 and 0x21 follows.
    EXPECT_EQ(vxm_work_ram[0x30], 0x43);
    EXPECT_EQ(vxm_work_ram[0x31], 0x21);
    EXPECT_EQ(vxm_sprite_ram[0x31], 0x77);
    EXPECT_EQ(vxm_vram[0x20], 0x56);
    EXPECT_EQ(vxm_work_ram[0x20], 0x12);
    // This is the last byte of the long written to 0x400010, so it shows that the second word was
    // stored too.
    EXPECT_EQ(vxm_sprite_ram[0x13], 0xD4);
}

TEST_F(Bus, FastPathsAgreeWithTheFullDecoder) {
    // Each area gets a different multiplier and offset, so a read served from the wrong area or a
    // neighbouring address is likely to give a different value. The last 64 bytes are filled
    // because the shortcuts must hand over to the decoder at the page ends.
    for (uint32_t i = 0; i < 64; ++i) {
        vxm_work_ram[0xFFC0 + i] = (uint8_t)(i * 7 + 1);
        vxm_program_rom[0xFFFC0 + i] = (uint8_t)(i * 5 + 3);
    }
    for (uint32_t i = 0; i < 64; ++i) {
        vxm_sprite_ram[0xFFC0 + i] = (uint8_t)(i * 3 + 2);
        vxm_palette_ram[0xFFC0 + i] = (uint8_t)(i * 11 + 5);
        vxm_sprite_ram[i] = (uint8_t)(i + 9);
    }
    // The list covers both sides of the border between ROM and work RAM, odd addresses, the last
    // words of the pages and the same places with bits 24-31 set. 0x110FFFE, for example, is work
    // RAM's last word again.
    const uint32_t addresses[] = {0x100000, 0x10FFC1, 0x10FFFC, 0x10FFFD, 0x10FFFE, 0x10FFFF,
                                  0x0FFFC0, 0x0FFFFD, 0x0FFFFE, 0x0FFFFF, 0x1000000, 0x110FFFE,
                                  0x00FFFE, 0x400000, 0x40FFFC, 0x40FFFE, 0x40FFFF, 0xC0FFC3,
                                  0xC0FFFE, 0x3FFFFE, 0x4400002, 0xFFC0FFC3, 0x80100000, 0xFF0FFFFE};
    // Some of the longs run out of their area and reach unmapped addresses, whose reports are not
    // the subject here.
    testing::internal::CaptureStderr();
    for (uint32_t address : addresses) {
        const uint32_t a = address & 0xFFFFFF;
        EXPECT_EQ(vxm_bus_read8(address), vxm_bus_read8_decode(a)) << std::hex << address;
        // The decoder is handed an address already cut to 24 bits and made even, steps which the
        // bus call has to do itself: 0x10FFC1 must match the decoder's answer for 0x10FFC0.
        EXPECT_EQ(vxm_bus_read16(address), vxm_bus_read16_decode(a & ~1u)) << std::hex << address;
        EXPECT_EQ(vxm_bus_read32(address), vxm_bus_read32_decode(a & ~1u)) << std::hex << address;
    }
    testing::internal::GetCapturedStderr();
}

// The inline write paths (work RAM, sprite RAM, whole longs into work RAM) leave the
// memory as the full decoder's word and byte writes do: at both ends of each area, at
// odd addresses, with address bits 24-31 set and where a long leaves work RAM.
TEST_F(Bus, WritePathsAgreeWithTheFullDecoder) {
    // Addresses just outside the areas are included as well: a shortcut with a limit off by one
    // would change memory there, while the decoder leaves it alone.
    const uint32_t addresses[] = {0x100000, 0x100001, 0x10FFFC, 0x10FFFD, 0x10FFFE, 0x10FFFF,
                                  0x0FFFFE, 0x0FFFFF, 0x110000, 0x400000, 0x40FFFD, 0x40FFFE,
                                  0x3FFFFE, 0x410000, 0x1100002, 0xFF40FFFC, 0xFFFFFFFE};
    struct Memory {
        std::vector<uint8_t> work, sprite;
    };
    // Copies both memories whole, so a byte changed far away from the target is found too.
    auto snapshot = [] {
        return Memory{{vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE},
                      {vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE}};
    };
    // Gives both memories the same known contents before each write. Without this, the decoder's
    // run would start from what the bus write left behind, and a store it missed would go
    // unnoticed.
    auto pattern = [] {
        for (uint32_t i = 0; i < VXM_WORK_RAM_SIZE; ++i) vxm_work_ram[i] = (uint8_t)(i * 3 + 1);
        for (uint32_t i = 0; i < VXM_SPRITE_RAM_SIZE; ++i) vxm_sprite_ram[i] = (uint8_t)(i * 5 + 2);
    };
    testing::internal::CaptureStderr();
    for (uint32_t address : addresses) {
        const uint32_t a = address & 0xFFFFFF;
        pattern();
        vxm_bus_write8(address, 0xA5);
        const Memory byte = snapshot();
        pattern();
        vxm_bus_write8_decode(a, 0xA5);
        // Whole vectors are compared inside EXPECT_TRUE, so a failure prints the width and the
        // address and not the contents of two memories.
        EXPECT_TRUE(snapshot().work == byte.work && snapshot().sprite == byte.sprite) << "byte " << std::hex << address;

        pattern();
        vxm_bus_write16(address, 0xBEEF);
        const Memory word = snapshot();
        pattern();
        // Unlike the read comparison, the decoder gets the odd address here, so its own rounding
        // is compared with that of the inline path.
        vxm_bus_write16_decode(a, 0xBEEF);
        EXPECT_TRUE(snapshot().work == word.work && snapshot().sprite == word.sprite) << "word " << std::hex << address;

        pattern();
        vxm_bus_write32(address, 0x11223344);
        const Memory along = snapshot();
        pattern();
        vxm_bus_write16_decode(a, 0x1122);
        // The second word's address is cut to 24 bits after the addition, so the long at
        // 0xFFFFFFFE puts its second word at address 0, in the ROM. The long at 0x0FFFFE does the
        // opposite: its first word is dropped by the ROM and its second lands in work RAM.
        vxm_bus_write16_decode((address + 2) & 0xFFFFFF, 0x3344);
        EXPECT_TRUE(snapshot().work == along.work && snapshot().sprite == along.sprite) << "long " << std::hex << address;
    }
    testing::internal::GetCapturedStderr();
}

// Long writes into the tile maps and the palette: both words where the two word writes
// put them, the high word first, and where the second word leaves what the device
// stores (a layer's 32 KiB, layer 2's 16 KiB mirror, the page) it goes where a word
// written there goes, with that word's report.
TEST_F(Bus, LongWritesIntoTheDevicesStoreEachWordWhereItsWordWriteWould) {
    const struct {
        const char* what;
        uint32_t address, value;
        // These point into the host arrays, so the checks do not depend on the bus's reads.
        const uint8_t *high, *low;   // where the high and low word's bytes land; low null: unmapped
        const char* report;
    } cases[] = {
        {"inside layer 0", 0x500100, 0x11223344, vxm_vram + 0x100, vxm_vram + 0x102, ""},
        {"layer 0's last long", 0x507FFC, 0x11223344, vxm_vram + 0x7FFC, vxm_vram + 0x7FFE, ""},
        {"past layer 0's stored half", 0x507FFE, 0x11223344, vxm_vram + 0x7FFE, nullptr,
         "bus: unmapped write8 508000\nbus: unmapped write8 508001\n"},
        {"odd layer 1 address, served at the even one", 0x600101, 0xA1B2C3D4, vxm_vram + 0x8100, vxm_vram + 0x8102, ""},
        {"layer 1's last long", 0x607FFC, 0xA1B2C3D4, vxm_vram + 0xFFFC, vxm_vram + 0xFFFE, ""},
        {"layer 2's mirror end: the second word wraps", 0x707FFE, 0x55667788, vxm_vram + 0x13FFE, vxm_vram + 0x10000, ""},
        {"layer 2 at a mirror's start", 0x70C000, 0x55667788, vxm_vram + 0x10000, vxm_vram + 0x10002, ""},
        {"layer 2's page end: the second word leaves", 0x70FFFE, 0x55667788, vxm_vram + 0x13FFE, nullptr,
         "bus: unmapped write8 710000\nbus: unmapped write8 710001\n"},
        {"address bits 24-31 set", 0xFF500010, 0x0BADF00D, vxm_vram + 0x10, vxm_vram + 0x12, ""},
        {"the palette", 0xC00004, 0x7FFF03E0, vxm_palette_ram + 4, vxm_palette_ram + 6, ""},
        {"the palette's page end", 0xC0FFFE, 0x7C00001F, vxm_palette_ram + 0xFFFE, nullptr,
         "bus: unmapped write8 c10000\nbus: unmapped write8 c10001\n"},
        {"work RAM's page end", 0x10FFFE, 0x12345678, vxm_work_ram + 0xFFFE, nullptr,
         "bus: unmapped write8 110000\nbus: unmapped write8 110001\n"},
    };
    // Layer 2 repeats every 0x4000 bytes, which explains its rows. 0x707FFE has offset 0x3FFE in
    // its mirror and lands at 0x13FFE; two bytes on, the offset is 0 again and the word lands at
    // 0x10000. At 0x70FFFE the next word is already outside the page, so it does not wrap but is
    // reported as unmapped.
    for (const auto& c : cases) {
        // The fresh board clears the memories and also refills the count of reports, so every row
        // can print its full text.
        fresh_board();
        testing::internal::CaptureStderr();
        vxm_bus_write32(c.address, c.value);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report) << c.what;
        EXPECT_EQ((uint32_t)c.high[0] << 8 | c.high[1], c.value >> 16) << c.what;
        // For a second word that leaves the device there are no bytes to look at; the report
        // checked above stands for it.
        if (c.low) {
            EXPECT_EQ((uint32_t)c.low[0] << 8 | c.low[1], c.value & 0xFFFF) << c.what;
        }
    }
    // The palette's colours are expanded, both of them: 0x7FFF white, 0x03E0 full red,
    // and at the page end 0x7C00 full green into the last colour.
    fresh_board();
    // A colour takes two bytes, so offset 4 is colour 2 and the second word goes to colour 3.
    vxm_bus_write32(0xC00004, 0x7FFF03E0);
    EXPECT_EQ(vxm_palette_argb[2], 0x00FFFFFFu);
    EXPECT_EQ(vxm_palette_argb[3], 0x00FF0000u);
    testing::internal::CaptureStderr();
    vxm_bus_write32(0xC0FFFE, 0x7C00001F);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(vxm_palette_argb[0x7FFF], 0x0000FF00u);
    // Had the second word, 0x001F, wrapped to the start of the palette, colour 0 would no longer
    // be zero.
    EXPECT_EQ(vxm_palette_argb[0], 0u) << "the second word left the palette";
}

// Long writes to the ports are two word writes, high word first: the sound chip's
// register is selected by the first word and written by the second; the layer control
// and video words take one word each.
TEST_F(Bus, LongWritesToThePortsAreTwoWordWritesInOrder) {
    const struct {
        const char* what;
        uint32_t address, value;
        // Reads the outcome back from the device's own state and packs it into one number, as in
        // the table of edge cases.
        uint32_t (*result)();
        uint32_t expected;
    } cases[] = {
        {"sound: register 2 selected, then its level", 0x300000, 0x00021280,
         [] { return (uint32_t)vxm_snd_chip().selected << 8 | vxm_snd_chip().voice[0].level; }, 0x0280},
        {"layer 0's first two control words", 0x900000, 0x12345678,
         [] { return (uint32_t)vxm_layer_ctrl[0] << 16 | vxm_layer_ctrl[1]; }, 0x12345678},
        {"video registers 8 and 9", 0x800010, 0xCAFE0042,
         [] { return (uint32_t)vxm_video_regs[8] << 16 | vxm_video_regs[9]; }, 0xCAFE0042},
    };
    // In the sound row the word 0x0002 goes to 0x300000 and selects register 2, then 0x1280 goes
    // to 0x300002 and stores 0x80, giving 0x0280. With the words the other way round, the 0x80
    // would be written before register 2 was selected, and voice 0's level would stay 0. The video
    // row uses byte offset 0x10, which is register 8.
    for (const auto& c : cases) {
        fresh_board();
        vxm_bus_write32(c.address, c.value);
        EXPECT_EQ(c.result(), c.expected) << c.what;
    }
}

// With a watch installed the long writers of the tile maps and the palette step aside:
// the watch sees both words, high first, each before its store, and the stores are
// those of the unwatched bus.
TEST_F(Bus, WatchedLongWritesIntoTheDevicesAreSeenAsTwoWords) {
    static std::vector<uint32_t> old_high;   // the high word's old memory, as each call saw it
    const struct {
        const char* what;
        uint32_t address;
        const uint8_t* high;
    } cases[] = {
        {"layer 0", 0x500040, vxm_vram + 0x40},
        {"layer 1, odd", 0x600041, vxm_vram + 0x8040},
        {"layer 2's mirror end", 0x703FFE, vxm_vram + 0x13FFE},
        {"the palette", 0xC00040, vxm_palette_ram + 0x40},
    };
    // Tells the watch where the current row's high word lands. It is static for the same reason as
    // old_high: the watch has no captures to carry it.
    static const uint8_t* seen_at;
    for (const auto& c : cases) {
        fresh_board();
        seen_at = c.high;
        old_high.clear();
        watched.clear();
        vxm_bus_set_write_watch([](uint32_t address, int size, uint32_t value) {
            record_write(address, size, value);
            // The host bytes are read at each call, so the list shows how far the stores had come
            // at that moment.
            old_high.push_back((uint32_t)seen_at[0] << 8 | seen_at[1]);
        });
        vxm_bus_write32(c.address, 0x12345678);
        vxm_bus_set_write_watch(nullptr);
        const uint32_t a = c.address & 0xFFFFFF;
        // The addresses are compared as written, so for 0x600041 the two words are seen at
        // 0x600041 and 0x600043, although they are stored at the even addresses below.
        EXPECT_EQ(watched, (std::vector<WatchedWrite>{{a, 2, 0x1234}, {a + 2, 2, 0x5678}})) << c.what;
        // At the first call the high word must still be 0, and at the second already 0x1234.
        // Announcing both words before storing either would give 0 twice.
        EXPECT_EQ(old_high, (std::vector<uint32_t>{0, 0x1234})) << c.what << ": the high word stored between the calls";
        EXPECT_EQ((uint32_t)c.high[0] << 8 | c.high[1], 0x1234u) << c.what;
    }
}

// The host bytes of a run of plain stores: where every word and long written inside the
// run is a store of its bytes, and only there.
TEST_F(Bus, StoreRunsAreTheHostBytesOfPlainStoresOnly) {
    const struct {
        const char* what;
        // The length is in bytes, and the end is exclusive: 0x10 bytes from 0x10FFF0 end exactly
        // at 0x110000 and are accepted, while 0x11 reach one byte too far.
        uint32_t address, bytes;
        // Null means that there is no such run and the caller has to write through the bus.
        // Crossing a mirror's end gives null although both sides are stored, because 0x703FFC goes
        // to 0x13FFC while 0x704000 goes back to 0x10000, so the host bytes are not in one piece.
        const uint8_t* expected;
    } cases[] = {
        {"work RAM", 0x100010, 0x20, vxm_work_ram + 0x10},
        {"work RAM up to its page end", 0x10FFF0, 0x10, vxm_work_ram + 0xFFF0},
        {"work RAM past its page end", 0x10FFF0, 0x11, nullptr},
        {"sprite RAM with bits 24-31 set", 0xFF400100, 4, vxm_sprite_ram + 0x100},
        {"layer 0 up to the end of its 32 KiB", 0x507F00, 0x100, vxm_vram + 0x7F00},
        {"layer 0 past them", 0x507F00, 0x101, nullptr},
        {"layer 1", 0x600200, 0x80, vxm_vram + 0x8200},
        {"layer 1 in its unstored half", 0x608000, 4, nullptr},
        {"layer 2's second mirror", 0x704010, 0x3FF0, vxm_vram + 0x10010},
        {"layer 2 across a mirror's end", 0x703FFC, 8, nullptr},
        {"the palette expands its colours", 0xC00000, 4, nullptr},
        {"program ROM drops its writes", 0x000100, 4, nullptr},
        {"an odd start", 0x100011, 4, nullptr},
        {"nothing", 0x100010, 0, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(vxm_bus_store_run(c.address, c.bytes), c.expected) << c.what;
    // With a watch installed every write must reach it: no run anywhere.
    vxm_bus_set_write_watch(record_write);
    // The same address gave a run in the table above, so only the installed watch can be the
    // reason for the null.
    EXPECT_EQ(vxm_bus_store_run(0x100010, 4), nullptr);
    EXPECT_EQ(vxm_bus_store_run(0x500010, 4), nullptr);
    vxm_bus_set_write_watch(nullptr);
    // Removing the watch must bring the runs back, so the refusal may not outlast it.
    EXPECT_EQ(vxm_bus_store_run(0x500010, 4), vxm_vram + 0x10);
}
