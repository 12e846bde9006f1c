// The level-1 interrupt handler, entered the way the runtime enters it at a check point:
// the sound-chip path, vertical blanks with and without a finished frame, the sprite
// bank flip, scrolls, palette uploads, inputs and switch events, the test-switch hold,
// the demo band, and the second entry at the dirty-mask write-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_test_hooks.h"
#include "vxm_video.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SCROLL_TABLE = 0x00572A;
constexpr uint16_t IDLE0 = 0xFFFF, IDLE1 = 0xF7FF;   // input latch words, nothing pressed
constexpr uint16_t START = 0x0080, COIN = 0x0100, TEST = 0x0200;  // active-low latch bits

void boundary_then_pop_sentinel() {
    vxm_boundary();
    CPU.a[7] += 4;
    --CPU.shadow_top;
}

void setup() {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig_trace_entries(true);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_w32(w_scroll_table, SCROLL_TABLE);
    CPU.sr = 0x20;  // interrupt mask 0
}

// A check point early in a frame with the vertical blank pending: the runtime enters
// the handler, which runs before the status mark.
int vblank(bool frame_ready) {
    if (frame_ready) vxm_rig_w16(w_frame_ready, 1);
    CPU.cycles = 1000;
    CPU.next_frame_cycle = VXM_FRAME_CYCLES;
    vxm_vblank_irq = 1;
    vxm_vblank_status_cycle = 32000;
    return vxm_rig_call_fn(boundary_then_pop_sentinel);
}

// Distinct values in every register the handler saves, and flags in the status word.
void fill_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11110000u * (i + 1) + 0x0101u * (i + 3);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00200000u + 0x1234u * (i + 1);
    CPU.flag_x = 1;
    CPU.flag_c = 1;
}
void expect_registers_kept() {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11110000u * (i + 1) + 0x0101u * (i + 3)) << "D" << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x00200000u + 0x1234u * (i + 1)) << "A" << i;
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(vxm_sr_word(), 0x2011u);
    EXPECT_EQ(CPU.shadow_top, 0);
}

void sound_reg(int r, uint32_t v) {
    vxm_snd_write(0, (uint32_t)r);
    vxm_snd_write(1, v);
}
// Plays a 16-nibble ADPCM sample on each voice, long enough ago for all to have ended.
void end_voices(const std::vector<int>& voices) {
    sound_reg(0xFE, 0xFF);
    sound_reg(0xFF, 0x90);
    for (int v : voices) {
        sound_reg(v << 2, 0xFF);
        for (int k = 0; k < 3; ++k) sound_reg(0x20 * (k + 1) | v << 2, k == 2 ? 0x10 : 0);
        for (int k = 0; k < 3; ++k) sound_reg(0x20 * (k + 1) | v << 2 | 3, k == 2 ? 0x18 : 0);
        sound_reg(0x01 | v << 2, 0xA0);
    }
    CPU.cycles = 100000;
    vxm_snd_catch_up();
}

}  // namespace

TEST(Level1Irq, SoundChipInterruptFreesOnlyTheVoicesThatEnded) {
    setup();
    end_voices({0, 2, 5});
    ASSERT_EQ(vxm_snd_chip().status, 0x25);
    ASSERT_EQ(vxm_sound_irq, 1);
    for (uint32_t v = 1; v <= 7; ++v) vxm_rig_w16(w_voice_slots + 2 * (v - 1), 0x8300 | v);
    vxm_rig_w16(w_music_word, 0x8001);
    vxm_rig_w16(w_vblank_count, 41);
    vxm_rig_w16(w_frame_ready, 1);
    vxm_vblank_status_cycle = 0;  // long past the status mark
    fill_registers();
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call_fn(boundary_then_pop_sentinel), 0);

    for (uint32_t v = 1; v <= 7; ++v)
        EXPECT_EQ(vxm_rig_r16(w_voice_slots + 2 * (v - 1)), (v == 2 || v == 5) ? 0u : 0x8300u | v) << v;
    EXPECT_EQ(vxm_rig_r16(w_music_word), 0x8001u);
    EXPECT_EQ(vxm_sound_irq, 0);
    EXPECT_EQ(vxm_rig_r16(w_vblank_flag), 0u);
    EXPECT_EQ(vxm_rig_r16(w_vblank_count), 41u);
    EXPECT_EQ(vxm_rig_r16(w_frame_ready), 1u);
    EXPECT_EQ(vxm_rig_entry_calls(0x06CDF8), 0);
    expect_registers_kept();
    // Entry; MOVEM; two status reads; three bit tests with untaken BEQ.Ws; the chip read
    // and the loop set-up (MOVEQ, LEA, MOVEQ); seven turns of BTST, BEQ.S, ADDQ to A0 and
    // ADDQ to D6, the branch taken (10) on five of them and untaken (8) with the CLR (12)
    // on voices 2 and 5; six DBRAs taken and one expired; MOVEM back; RTE.
    const uint64_t turns = 5 * (6 + 10 + 8 + 4) + 2 * (6 + 8 + 12 + 8 + 4) + 6 * 10 + 14;
    EXPECT_EQ(CPU.cycles - before,
              44u + 128 + 16 + 16 + 3 * (10 + 12) + (16 + 4 + 12 + 4) + turns + 132 + 20);
}

TEST(Level1Irq, VerticalBlankWithoutAFinishedFrameDoesOnlyFlagCountersAndSound) {
    setup();
    vxm_rig_w16(w_vblank_count, 0xFFFF);
    vxm_rig_w16(w_random_index, 0x12FF);
    vxm_rig_w32(w_palette_dirty, 0x80000000);
    vxm_rig_w16(w_sys_switches, 0x0200);            // coin 1 on at the last flip
    vxm_rig_w16(w_coin1_hold, 5);
    vxm_rig_w16(0x100F42, 0xBEEF);
    vxm_input_latch_set(IDLE0 & ~(COIN | START | 0x0001), IDLE1);
    fill_registers();
    ASSERT_EQ(vblank(false), 0);

    EXPECT_EQ(vxm_rig_r16(w_vblank_flag), 0xFF00u);
    EXPECT_EQ(vxm_rig_r16(w_vblank_count), 0u);
    EXPECT_EQ(vxm_rig_r16(w_random_index), 0x1200u);  // the low byte wraps alone
    EXPECT_EQ(vxm_rig_entry_calls(0x06CDF8), 1);
    EXPECT_EQ(vxm_rig_r16(0x100F42), 0u);
    EXPECT_EQ(vxm_video_regs[2], 0x01F0u);           // the acknowledge
    EXPECT_EQ(vxm_video_regs[0x3C], 0x0003u);        // the watchdog gets the status word
    // Nothing of the frame-ready work.
    EXPECT_EQ(vxm_rig_r8(w_sprite_bank), 0u);
    EXPECT_EQ(vxm_rig_r32(w_sprite_base), 0x404000u);
    EXPECT_EQ(vxm_video_regs[4], 0u);
    EXPECT_EQ(vxm_rig_r16(w_input0), 0u);
    EXPECT_EQ(vxm_rig_r16(w_sys_switches), 0x0200u);
    EXPECT_EQ(vxm_rig_r16(w_coin1_hold), 5u);
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty), 0x80000000u);
    expect_registers_kept();
    // Entry, MOVEM, two reads, the tests (the third BEQ.W taken), the flag, the watchdog,
    // BCLR and its taken BEQ.W; the band test (not state 5); the acknowledge; JSR and the
    // driver step; MOVEM; the two counters; RTE.
    EXPECT_EQ(CPU.cycles - 1000, 44u + 128 + 32 + (10 + 12 + 10 + 12 + 10 + 10) + 20 + 16 + 24 + 10 +
                                     (20 + 10) + (16 + 20 + 20) + 20 + vxm_rig_entry_cycles(0x06CDF8) + 132 +
                                     20 + 20 + 20);
}

// The frame-ready path with nothing to move or copy: bank 0 flips to bank 1, the six
// scroll fractions are 0, no palette block is dirty, no ROM banks, a fade running, the
// test switch released, the coin service held by the service mode, flow state 0.
TEST(Level1Irq, VerticalBlankWithAFinishedFrameCostsItsInstructionTimes) {
    setup();
    vxm_rig_w16(w_fade, 1);
    vxm_rig_w16(w_service_mode, 0xFF00);
    vxm_input_latch_set(IDLE0, IDLE1);
    ASSERT_EQ(vblank(true), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_base), 0x400000u);
    // Entry 44, MOVEM 128, two status reads 32, the source tests (BTST 10 and BEQ.W 12
    // twice, BTST 10 and BEQ.W taken 10); the flag 20, the watchdog 16, BCLR 24 and BEQ.W
    // not taken 12.
    const uint64_t head = 44 + 128 + 32 + (10 + 12 + 10 + 12 + 10 + 10) + 20 + 16 + 24 + 12;
    // BCLR 24, BEQ.S taken 10; BSET 24, two MOVE.L #imm,abs 28, MOVE.W #imm,abs 20; the
    // list pointer MOVE.L abs,abs 36.
    const uint64_t flip = 24 + 10 + 24 + 28 + 28 + 20 + 36;
    // Two LEAs 24; four forward axes (MOVE.W (A0) 8, ANDI.W (A0)+ 16, LSR.W #6 18, ADD.W
    // to (A1) 12, ANDI.W (A1)+ 16) and two layer-1 axes with BPL.S taken 10 as well;
    // MOVEA.L abs 20, LEA 12, six control words (MOVE.W (A0)+ 8, ADD.W (A1)+ 8, MOVE.W to
    // abs 16), LEA 12 and three MOVE.L (A0)+,(A1)+ 20.
    const uint64_t scroll = 24 + 4 * 70 + 2 * 80 + 20 + 12 + 6 * 32 + 12 + 3 * 20;
    // Three LEAs 36, MOVE.W #3,D7 8; four groups of MOVE.L (A1)+ 12, BEQ.S taken 10, two
    // LEA d16 8 + 8, DBRA 10 (14 the last); the ROM banks' and the cycling's tests, 26 each.
    const uint64_t palette = 36 + 8 + 4 * (12 + 10 + 8 + 8) + 3 * 10 + 14 + 26 + 26;
    // The option copy 28, the levels and inputs (16, 16, NOT 4, 16, LSL #1 8, ANDI 8, 16,
    // NOT 4, 16, LSL #4 14, ANDI 8, OR 4, 16), the events (LSR #8 22, two EORI.B and an
    // ORI.B 8 each, AND.B 4, MOVE.B 16), the second copy 28, BCLR 24; the released test
    // switch (BTST 20, BEQ.S 8, MOVE.W 16, BTST #11 10, BEQ.S 8, CLR.W 20, BRA.S 10).
    const uint64_t inputs = 28 + (16 + 16 + 4 + 16 + 8 + 8 + 16 + 4 + 16 + 14 + 8 + 4 + 16) +
                            (22 + 8 + 8 + 8 + 4 + 16) + 28 + 24 + (20 + 8 + 16 + 10 + 8 + 20 + 10);
    // The service-mode test 16 + 10; the band test 20 + 10; the acknowledge 16 + 20 + 20;
    // JSR 20 and the sound tick; MOVEM 132; the two counters 20 + 20; RTE 20.
    const uint64_t tail = 26 + 30 + 56 + 20 + vxm_rig_entry_cycles(0x06CDF8) + 132 + 20 + 20 + 20;
    EXPECT_EQ(CPU.cycles - 1000, head + flip + scroll + palette + inputs + tail);
}

TEST(Level1Irq, FlipsAlternateTheSpriteBanks) {
    setup();
    struct Expect {
        uint32_t bank, base, limit, video;
    };
    const Expect flips[] = {{1, 0x400000, 0x403140, 1}, {0, 0x404000, 0x407140, 0}, {1, 0x400000, 0x403140, 1}};
    for (const Expect& e : flips) {
        vxm_rig_w32(w_sprite_ptr, 0x404560);  // advanced by the game's sprite output
        ASSERT_EQ(vblank(true), 0);
        EXPECT_EQ(vxm_rig_r8(w_sprite_bank), e.bank);
        EXPECT_EQ(vxm_rig_r32(w_sprite_base), e.base);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), e.base);
        EXPECT_EQ(vxm_rig_r32(w_sprite_limit), e.limit);
        EXPECT_EQ(vxm_video_regs[4], e.video);
        EXPECT_EQ(vxm_rig_r16(w_frame_ready), 0u);
    }
}

TEST(Level1Irq, ScrollsStepByTheirFractionsAndReachTheControlWordsOneFlipLater) {
    setup();
    struct Axis {
        const char* what;
        uint16_t position, fraction;           // before the flip
        uint16_t position_after, fraction_after;
    };
    const Axis axes[6] = {
        {"layer 0 x: 197 is 3 pixels and 5 left", 10, 197, 13, 5},
        {"layer 0 y: 0x1FF plus 1 wraps to 0", 0x1FF, 64, 0, 0},
        {"layer 1 x: -197 is 3 pixels back and -5 left", 2, 0xFF3B, 0x1FF, 0xFFFB},
        {"layer 1 y: forward as the others", 100, 130, 102, 2},
        {"layer 2 x: bit 15 is no sign", 1, 0xFFC0, 0, 0},
        {"layer 2 y: less than a pixel", 7, 63, 7, 63},
    };
    const uint16_t sent[6] = {0x0011, 0x0022, 0x0033, 0x0044, 0x0055, 0x0066};
    const uint16_t offsets[6] = {0x0100, 0x0200, 0xFFF0, 0x0001, 0x0010, 0x8000};
    for (int i = 0; i < 6; ++i) {
        vxm_rig_w16(w_scroll + 2 * i, axes[i].position);
        vxm_rig_w16(w_scroll_frac + 2 * i, axes[i].fraction);
        vxm_rig_w16(w_scroll_sent + 2 * i, sent[i]);
        vxm_test_rom_poke16(SCROLL_TABLE + 2 * i, offsets[i]);
    }
    const uint32_t control[6] = {0x900000, 0x900002, 0xA00000, 0xA00002, 0xB00000, 0xB00002};

    ASSERT_EQ(vblank(true), 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(axes[i].what);
        EXPECT_EQ(vxm_rig_r16(w_scroll + 2 * i), axes[i].position_after);
        EXPECT_EQ(vxm_rig_r16(w_scroll_frac + 2 * i), axes[i].fraction_after);
        EXPECT_EQ(vxm_rig_r16(control[i]), (uint16_t)(sent[i] + offsets[i]));
        EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 2 * i), axes[i].position_after);
    }
    // The positions of this flip reach the board at the next one.
    for (int i = 0; i < 6; ++i) vxm_rig_w16(w_scroll_frac + 2 * i, 0);
    ASSERT_EQ(vblank(true), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(vxm_rig_r16(control[i]), (uint16_t)(axes[i].position_after + offsets[i])) << axes[i].what;
}

namespace {
std::vector<uint32_t> palette_writes;
std::vector<uint32_t> mask_writes;
void watch_palette(uint32_t address, int, uint32_t) {
    if (address >= 0xC00000 && address < 0xC10000) palette_writes.push_back(address);
    if (address >= w_palette_dirty && address < w_palette_dirty + 16) mask_writes.push_back(address);
}
uint32_t buffer_word(uint32_t g, uint32_t b, uint32_t i) { return 0x1000 * g + 0x20 * b + i; }
}  // namespace

TEST(Level1Irq, PaletteUploadCopiesOnlyTheMarkedBlocksLastBlockFirst) {
    setup();
    for (uint32_t g = 0; g < 4; ++g)
        for (uint32_t b = 0; b < 32; ++b)
            for (uint32_t i = 0; i < 16; ++i)
                vxm_rig_w16(w_palette_buf + 0x400 * g + 0x20 * b + 2 * i, buffer_word(g, b, i));
    vxm_rig_w32(w_palette_dirty + 4, 0x80000001);  // group 1, blocks 31 and 0
    palette_writes.clear();
    mask_writes.clear();
    vxm_bus_set_write_watch(watch_palette);
    const int code = vblank(true);
    vxm_bus_set_write_watch(nullptr);
    ASSERT_EQ(code, 0);

    for (uint32_t b = 0; b < 32; ++b)
        for (uint32_t i = 0; i < 16; ++i)
            EXPECT_EQ(vxm_rig_r16(0xC04000 + 0x200 * b + 2 * i), (b == 0 || b == 31) ? buffer_word(1, b, i) : 0u)
                << "block " << b << " colour " << i;
    EXPECT_EQ(vxm_rig_r16(0xC00000), 0u);
    EXPECT_EQ(vxm_rig_r16(0xC08000), 0u);
    ASSERT_GE(palette_writes.size(), 32u);
    EXPECT_EQ(palette_writes.front(), 0xC07E00u);   // block 31 first
    EXPECT_EQ(palette_writes[16], 0xC04000u);       // then block 0
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4), 0u);
    // Only the long of the group that had marks is written back.
    EXPECT_EQ(mask_writes, (std::vector<uint32_t>{w_palette_dirty + 4, w_palette_dirty + 6}));
}

TEST(Level1Irq, RomPaletteBanksLandOn516ByteSteps) {
    struct Case {
        uint32_t load;   // w_palette_rom_load
        int banks;       // banks copied
    };
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{15, 16}}) {
        SCOPED_TRACE(c.load);
        setup();
        for (uint32_t a = PALETTE_ROM_BANKS; a < PALETTE_ROM_BANKS + 512 * 16; a += 2)
            vxm_test_rom_poke16(a, (a >> 1) & 0x7FFF);
        vxm_rig_w16(w_palette_rom_load, c.load);
        ASSERT_EQ(vblank(true), 0);
        EXPECT_EQ(vxm_rig_r16(w_palette_rom_load), 0u);
        for (uint32_t k = 0; k < 16; ++k) {
            const uint32_t dest = 0xC0A020 + 516 * k, src = PALETTE_ROM_BANKS + 512 * k;
            const bool copied = (int)k < c.banks;
            EXPECT_EQ(vxm_rig_r16(dest), copied ? (src >> 1) & 0x7FFF : 0u) << "bank " << k;
            EXPECT_EQ(vxm_rig_r16(dest + 478), copied ? ((src + 478) >> 1) & 0x7FFF : 0u) << "bank " << k;
            EXPECT_EQ(vxm_rig_r16(dest + 480), 0u) << "after bank " << k;
        }
    }
}

TEST(Level1Irq, SevenColoursCycleEveryFourthFrameWhileNoFadeRuns) {
    struct Case {
        uint32_t fade, frame_count;
        bool rotates;
    };
    const Case cases[] = {{0, 0, true}, {0, 8, true}, {0, 1, false}, {0, 6, false}, {0x10, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fade " << c.fade << " frame " << c.frame_count);
        setup();
        vxm_rig_w16(w_fade, c.fade);
        vxm_rig_w16(w_frame_count, c.frame_count);
        for (uint32_t i = 0; i < 9; ++i) vxm_rig_w16(0xC08C10 + 2 * i, 0x100 + i);  // colours 8-16
        ASSERT_EQ(vblank(true), 0);
        const uint32_t rotated[9] = {0x100, 0x107, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x108};
        for (uint32_t i = 0; i < 9; ++i)
            EXPECT_EQ(vxm_rig_r16(0xC08C10 + 2 * i), c.rotates ? rotated[i] : 0x100 + i) << "colour " << 8 + i;
    }
}

TEST(Level1Irq, InputWordsSwitchLevelsAndEvents) {
    struct Flip {
        const char* what;
        uint16_t latch0, latch1;
        uint16_t input0, input1;   // input1 without bit 11, the EEPROM line
        uint16_t switches;         // levels << 8 | events
        uint16_t test_hold;
    };
    const Flip flips[] = {
        {"coin 1 goes on", IDLE0 & ~COIN, IDLE1, 0x0100, 0x0000, 0x0200, 0},
        {"still on, start 1 pressed", IDLE0 & ~(COIN | START), IDLE1, 0x0180, 0x0000, 0x0301, 0},
        {"coin 1 released, test held", IDLE0 & ~TEST, IDLE1, 0x0200, 0x0000, 0x0006, 1},
        {"coin 2 and start 2", IDLE0 & ~TEST, IDLE1 & ~(COIN | START), 0x0200, 0x0180, 0x180C, 2},
        {"coin 2 released, bit 9 of word 1 on", IDLE0, IDLE1 & ~TEST, 0x0000, 0x0200, 0x2030, 0},
        {"bit 9 of word 1 still on", IDLE0, IDLE1 & ~TEST, 0x0000, 0x0200, 0x2000, 0},
        {"controls and buttons", IDLE0 & ~0x007F, IDLE1 & ~0x0455, 0x007F, 0x0455, 0x0000, 0},
    };
    setup();
    vxm_rig_w16(w_options_a, 0x00B5);
    vxm_rig_w16(w_options_b, 0x0042);
    for (const Flip& f : flips) {
        SCOPED_TRACE(f.what);
        vxm_input_latch_set(f.latch0, f.latch1);
        ASSERT_EQ(vblank(true), 0);
        EXPECT_EQ(vxm_rig_r16(w_input0), f.input0);
        EXPECT_EQ(vxm_rig_r16(w_input1) & ~0x0800u, f.input1);
        EXPECT_EQ(vxm_rig_r16(w_sys_switches), f.switches);
        EXPECT_EQ(vxm_rig_r16(w_test_hold), f.test_hold);
    }
    EXPECT_EQ(vxm_rig_r16(w_options_a_copy), 0x00B5u);
    EXPECT_EQ(vxm_rig_r16(w_options_b_copy), 0x0042u);
}

TEST(Level1Irq, TestHoldCountsTo120AndDropsAtTheFirstFlipAfterRelease) {
    setup();
    vxm_input_latch_set(IDLE0 & ~TEST, IDLE1);
    for (uint32_t n = 1; n <= 125; ++n) {
        ASSERT_EQ(vblank(true), 0);
        ASSERT_EQ(vxm_rig_r16(w_test_hold), n < 120 ? n : 120u) << n;
    }
    vxm_input_latch_set(IDLE0, IDLE1);
    ASSERT_EQ(vblank(false), 0);  // no finished frame: no change
    EXPECT_EQ(vxm_rig_r16(w_test_hold), 120u);
    ASSERT_EQ(vblank(true), 0);
    EXPECT_EQ(vxm_rig_r16(w_test_hold), 0u);
    // Released, but with bit 11 of the word clear, the count goes on.
    vxm_input_latch_set(IDLE0 & ~0x0800, IDLE1);
    ASSERT_EQ(vblank(true), 0);
    EXPECT_EQ(vxm_rig_r16(w_test_hold), 1u);
}

TEST(Level1Irq, CoinServiceRunsOnlyOutsideServiceModeAndTheJamScreen) {
    struct Case {
        const char* what;
        uint32_t address, value;
        uint32_t credits;
    };
    const Case cases[] = {
        {"normal", 0, 0, 1},
        {"service mode", w_service_mode, 0xFF00, 0},
        {"jam screen, bit 13", w_flow_flags, 0x2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        vxm_rig_trace_entries(true);
        vxm_rig_w8(w_option_flags, 0x01);  // one credit a coin
        if (c.address) vxm_rig_w16(c.address, c.value);
        vxm_input_latch_set(IDLE0 & ~COIN, IDLE1);
        ASSERT_EQ(vblank(true), 0);
        vxm_input_latch_set(IDLE0, IDLE1);
        ASSERT_EQ(vblank(true), 0);
        EXPECT_EQ(vxm_rig_r16(w_sys_switches), 0x0002u);  // the release is formed either way
        EXPECT_EQ(vxm_rig_r16(w_credits), c.credits);
        EXPECT_EQ(vxm_rig_entry_calls(0x06D8BE), (int)c.credits);
        // The return addresses the handler's calls push: the coin service on both
        // vertical blanks unless held, the sound tick on both always.
        EXPECT_EQ(vxm_rig_returns_of(0x03FCCE), std::vector<uint32_t>(c.address ? 0 : 2, 0x000A12));
        EXPECT_EQ(vxm_rig_returns_of(0x06CDF8), std::vector<uint32_t>(2, 0x000A6E));
    }
}

TEST(Level1Irq, DemoBandMovesThroughNineteenPlacesInFlowStateFive) {
    struct Case {
        uint32_t state, band;
        bool ready;
        uint32_t band_after;
    };
    const Case cases[] = {{5, 0, true, 1}, {5, 18, true, 0}, {5, 7, false, 8}, {4, 7, true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " band " << c.band);
        setup();
        for (uint32_t i = 0; i < 40; ++i) vxm_test_rom_poke16(DEMO_BAND_TABLE + 2 * i, 0x2000 + i);
        for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(0xC08842 + 2 * i, 0x7FFF);
        vxm_rig_w16(w_flow_state, c.state);
        vxm_rig_w16(w_demo_band, c.band);
        ASSERT_EQ(vblank(c.ready), 0);
        EXPECT_EQ(vxm_rig_r16(w_demo_band), c.band_after);
        const bool runs = c.state == 5;
        EXPECT_EQ(vxm_rig_r16(0xC08842), runs ? 0u : 0x7FFFu);
        for (uint32_t i = 0; i < 14; ++i)
            EXPECT_EQ(vxm_rig_r16(0xC08844 + 2 * i), runs ? 0x2000 + c.band + i : 0x7FFFu) << "colour " << 34 + i;
        EXPECT_EQ(vxm_rig_r16(0xC08860), 0x7FFFu);
    }
}

TEST(Level1Irq, SoundRequestBeforeTheStatusMarkTakesTheVerticalBlankPathAgainAndAgain) {
    setup();
    end_voices({3});
    ASSERT_EQ(vxm_sound_irq, 1);
    vxm_rig_w16(w_voice_slots + 4, 0x8103);
    vxm_rig_w16(w_frame_ready, 1);
    vxm_vblank_status_cycle = 200000;  // the mark is still ahead
    ASSERT_EQ(vxm_rig_call_fn(boundary_then_pop_sentinel), 0);
    // The request stays pending, so the boundary enters the handler as often as it may.
    EXPECT_EQ(vxm_sound_irq, 1);
    EXPECT_EQ(vxm_rig_r16(w_vblank_count), 16u);
    EXPECT_EQ(vxm_rig_entry_calls(0x06CDF8), 16);
    EXPECT_EQ(vxm_rig_r16(w_voice_slots + 4), 0x8103u);
    EXPECT_EQ(vxm_rig_r8(w_sprite_bank), 1u);  // the frame-ready work happened once
    EXPECT_EQ(vxm_rig_r16(w_vblank_flag), 0xFF00u);
}

namespace {
// Inside the handler as the palette upload leaves group 1: the interrupt's frame and
// the saved registers on the stack, the upload's registers at the write-back.
void enter_at_write_back() {
    CPU.a[7] -= 4;
    vxm_bus_write32(CPU.a[7], 0);
    CPU.a[7] -= 2;
    vxm_bus_write16(CPU.a[7], vxm_sr_word());
    vxm_movem_push(0x7FFF, 4);
    CPU.sr = 0x21;
    CPU.d[0] = 0;
    CPU.d[7] = 2;
    CPU.a[0] = 0xC04000;
    CPU.a[1] = w_palette_dirty + 8;
    CPU.a[2] = w_palette_buf + 0x400;
    vxm_dispatch(0x000804);
    CPU.a[7] += 4;
    --CPU.shadow_top;
}
}  // namespace

TEST(Level1Irq, SecondEntryFinishesTheVerticalBlankFromTheWriteBack) {
    setup();
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(w_palette_buf + 0x800 + 0x20 * 3 + 2 * i, 0x4000 + i);
    vxm_rig_w32(w_palette_dirty, 0xFFFFFFFF);
    vxm_rig_w32(w_palette_dirty + 4, 0x12345678);
    vxm_rig_w32(w_palette_dirty + 8, 0x00000008);   // group 2, block 3
    vxm_rig_w16(w_vblank_count, 6);
    fill_registers();
    ASSERT_EQ(vxm_rig_call_fn(enter_at_write_back), 0);
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty), 0xFFFFFFFFu);
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4), 0u);
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 8), 0u);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(vxm_rig_r16(0xC08000 + 0x200 * 3 + 2 * i), 0x4000 + i);
    EXPECT_EQ(vxm_rig_r16(w_vblank_count), 7u);
    EXPECT_EQ(vxm_rig_entry_calls(0x06CDF8), 1);
    expect_registers_kept();
}

// The write-back of a group's long is the second entry's first instruction: the upload
// runs on into it after each group that had marks, and only then; a trace sees the entry
// entered each time. Entered there itself, the handler is that entry's call, and the
// write-back of a later marked group is again a run into it.
TEST(Level1Irq, EveryWriteBackOfAMarkedGroupRunsIntoTheSecondEntry) {
    struct Case {
        uint32_t dirty[4];   // w_palette_dirty, by group
        int write_backs;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},
        {{0, 0x80000001, 0, 0}, 1},
        {{0x00000001, 0, 0x00010000, 0}, 2},
        {{0xFFFFFFFF, 0x00000100, 0x40000000, 0x00000002}, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.write_backs);
        setup();
        for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, k.dirty[g]);
        vxm_rig_trace_jumps(true);
        ASSERT_EQ(vblank(true), 0);
        EXPECT_EQ(vxm_rig_jumps_to(0x000804), k.write_backs);
        EXPECT_EQ(vxm_rig_entry_calls(0x000804), 0);
        for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4 * g), 0u);
    }

    setup();
    vxm_rig_w32(w_palette_dirty + 8, 0x00000008);   // group 2, after the entry's group 1
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(vxm_rig_call_fn(enter_at_write_back), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x000804), 1);
    EXPECT_EQ(vxm_rig_jumps_to(0x000804), 1);
}

// The whole way from the default palette load: the frame end marks the frame ready, the
// next vertical blank uploads every block and then the ROM banks, and the frame drawn
// after it shows the backdrop from its ROM word.
TEST(Level1Irq, DefaultPaletteReachesPaletteRamAtTheFirstServicedVerticalBlank) {
    setup();
    CPU.sr = 0x27;
    for (uint32_t a = 0x0F7800; a < 0x100000; a += 2) vxm_test_rom_poke16(a, (a >> 1) & 0x7FFF);
    const uint32_t backdrop_rom = 0x0F8000 + 512 * 63;  // bank 127, colour 0
    vxm_test_rom_poke16(backdrop_rom, 0x7C10);         // green 31, red 0, blue 16
    ASSERT_EQ(vxm_rig_call(0x0496E0), 0);
    vxm_rig_w16(w_palette_rom_load, 15);
    vxm_rig_w16(w_frame_count, 1);  // no colour cycling in this vertical blank
    ASSERT_EQ(vxm_rig_call(0x05718E), 0);
    ASSERT_EQ(vxm_rig.frames, 1);

    auto in_rom_bank = [](uint32_t address) {
        for (uint32_t k = 0; k < 16; ++k)
            if (address >= 0xC0A020 + 516 * k && address < 0xC0A020 + 516 * k + 480) return true;
        return false;
    };
    for (uint32_t n = 0; n < 128; ++n) {
        const uint32_t g = n / 32, b = n % 32;
        const uint32_t src = n < 64 ? 0x0F7800 + 0x20 * n : 0x0F8000 + 512 * (n - 64);
        for (uint32_t i = 0; i < 16; ++i) {
            const uint32_t dest = 0xC00000 + 0x4000 * g + 0x200 * b + 2 * i;
            if (in_rom_bank(dest)) continue;
            ASSERT_EQ(vxm_rig_r16(dest), vxm_rig_r16(src + 2 * i)) << "block " << n << " colour " << i;
        }
    }
    for (uint32_t k = 0; k < 16; ++k)
        for (uint32_t i = 0; i < 480; i += 2)
            ASSERT_EQ(vxm_rig_r16(0xC0A020 + 516 * k + i), vxm_rig_r16(PALETTE_ROM_BANKS + 512 * k + i))
                << "bank " << k << " byte " << i;
    // Block (2, 18) starts where bank 1 ends: the bank, copied later, wins there.
    EXPECT_EQ(vxm_rig_r16(0xC0A400), vxm_rig_r16(0x0FA3FC));
    EXPECT_EQ(vxm_rig_r16(0xC0A404), vxm_rig_r16(0x0FA404));
    for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4 * g), 0u);

    for (int layer = 0; layer < 3; ++layer) vxm_layer_ctrl[3 * layer + 2] = 0x10;  // layers off
    vxm_video_render();
    EXPECT_EQ(vxm_frame_buffer[120 * 320 + 160], 0x0000FF84u);
    EXPECT_EQ(vxm_frame_buffer[239 * 320 + 319], 0x0000FF84u);
}

namespace {

// Each check point the handler passes while every one is made a boundary (the frame mark
// moved to the next cycle each time), or the one stop at a limit.
struct Boundary {
    uint32_t loop_pc, sr;
    uint64_t cycles, checks;
    bool operator==(const Boundary&) const = default;
};
std::vector<Boundary> upload_boundaries;
bool boundary_every_check_point;
void record_upload_boundary() {
    upload_boundaries.push_back({CPU.loop_pc, vxm_sr_word(), CPU.cycles, CPU.boundary_count});
    CPU.next_frame_cycle = boundary_every_check_point ? CPU.cycles + 1 : CPU.cycles + 100000000;
}

struct UploadEnd {
    uint32_t d[8], a[8], sr;
    uint64_t cycles, checks;
    std::vector<uint8_t> work, palette;
    std::vector<uint32_t> argb;
    std::vector<Boundary> boundaries;
};

// A finished frame's vertical blank with the given dirty longs: as it comes (limit 0: the
// frame's end far off), traced, or with a limit `limit` cycles after the handler's entry
// (1: a boundary at every check point).
enum class Upload { plain, traced, limit };
UploadEnd upload(const uint32_t (&dirty)[4], Upload how, uint64_t limit = 0, bool shortcuts = true) {
    setup();
    vxm_test_set_no_shortcuts(!shortcuts);
    vxm_rig_trace_entries(how == Upload::traced);
    for (uint32_t g = 0; g < 4; ++g) {
        vxm_rig_w32(w_palette_dirty + 4 * g, dirty[g]);
        for (uint32_t b = 0; b < 32; ++b)
            for (uint32_t i = 0; i < 16; ++i)
                vxm_rig_w16(w_palette_buf + 0x400 * g + 0x20 * b + 2 * i, buffer_word(g, b, i));
    }
    fill_registers();
    vxm_rig_w16(w_frame_ready, 1);
    CPU.cycles = 1000;
    CPU.next_frame_cycle = VXM_FRAME_CYCLES;
    vxm_vblank_irq = 1;
    vxm_vblank_status_cycle = 32000;
    upload_boundaries.clear();
    if (how == Upload::limit) {
        // The handler is entered 44 cycles after the check point that takes it.
        boundary_every_check_point = limit == 1;
        vxm_test_frame_hook = record_upload_boundary;
        CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 44 + limit;
    }
    EXPECT_EQ(vxm_rig_call_fn(boundary_then_pop_sentinel), 0);
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    UploadEnd e;
    std::copy(CPU.d, CPU.d + 8, e.d);
    std::copy(CPU.a, CPU.a + 8, e.a);
    e.sr = vxm_sr_word();
    e.cycles = CPU.cycles;
    e.checks = CPU.boundary_count;
    e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    e.palette.assign(vxm_palette_ram, vxm_palette_ram + VXM_PALETTE_RAM_SIZE);
    e.argb.assign(vxm_palette_argb, vxm_palette_argb + VXM_PALETTE_COLOURS);
    e.boundaries = upload_boundaries;
    return e;
}

void expect_same_end(const UploadEnd& want, const UploadEnd& e) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e.d[i], want.d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e.a[i], want.a[i]) << "A" << i;
    EXPECT_EQ(e.sr, want.sr);
    EXPECT_EQ(e.cycles, want.cycles);
    EXPECT_EQ(e.checks, want.checks);
    EXPECT_TRUE(e.work == want.work);
    EXPECT_TRUE(e.palette == want.palette);
    EXPECT_TRUE(e.argb == want.argb);
}

}  // namespace

// The upload as it comes (the clean blocks between marks passed in one step, the blocks
// stored straight into the palette) against the same upload traced, which runs every
// turn as written and every word through the bus: the same end in everything.
TEST(Level1Irq, PaletteUploadEndsAlikeAsItComesAndTraced) {
    const uint32_t cases[][4] = {
        {0, 0x80000001, 0, 0},
        {0x00000001, 0, 0x00010000, 0},
        {0xFFFFFFFF, 0x00000100, 0x40000000, 0x00000002},
        {0x7FFFFFFE, 0, 0, 0x80000000},
    };
    for (const auto& dirty : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << dirty[0] << " " << dirty[1] << " " << dirty[2] << " " << dirty[3]);
        const UploadEnd plain = upload(dirty, Upload::plain);
        expect_same_end(plain, upload(dirty, Upload::traced));
        for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4 * g), 0u);
    }
    // Group 0 with block 31 only against blocks 31 and 30: block 30 as a clean turn,
    // LSL.L #1 10 + BCC.S taken 10 + DBRA 10 = 30, against a marked one, LSL.L #1 10 +
    // BCC.S 8 + MOVE.W 4 + LSL.W #5 16 + LEA 12 + LSL.W #4 14 + LEA 12 + 8 x MOVE.L 20 +
    // DBRA 10 = 246.
    const uint32_t one[4] = {0x80000000, 0, 0, 0}, two[4] = {0xC0000000, 0, 0, 0};
    const UploadEnd a = upload(one, Upload::plain), b = upload(two, Upload::plain);
    EXPECT_EQ(b.cycles - a.cycles, 246u - 30u);
    EXPECT_EQ(b.checks, a.checks);
}

// A limit inside a run of clean blocks stops the upload at the first check point at or
// past it, as the run with a boundary at every check point shows, and every run ends
// alike.
TEST(Level1Irq, PaletteUploadStopsAtTheFirstCheckPointPastItsLimit) {
    const uint32_t dirty[4] = {0x80000001, 0, 0x00010000, 0};
    const UploadEnd every = upload(dirty, Upload::limit, 1);
    const UploadEnd plain = upload(dirty, Upload::plain);
    expect_same_end(plain, every);
    ASSERT_EQ(every.boundaries.size(), every.checks);
    // Limits at the block DBRAs of group 0's clean run, and a cycle past one.
    std::vector<uint64_t> limits;
    for (const Boundary& b : every.boundaries)
        if (b.loop_pc == 0x000800 && limits.size() < 40) limits.push_back(b.cycles - 1000 - 44 + (limits.size() % 2));
    ASSERT_GE(limits.size(), 30u);
    for (const uint64_t limit : {limits[1], limits[2], limits[10], limits[29]}) {
        SCOPED_TRACE(limit);
        const UploadEnd e = upload(dirty, Upload::limit, limit);
        expect_same_end(plain, e);
        ASSERT_EQ(e.boundaries.size(), 1u);
        size_t i = 0;
        while (i < every.boundaries.size() && every.boundaries[i].cycles < 1000 + 44 + limit) ++i;
        ASSERT_LT(i, every.boundaries.size());
        EXPECT_EQ(e.boundaries[0], every.boundaries[i]);
    }
}

// The upload with the shortcuts on against the upload with them off, every turn as
// written and every long through the bus: the same end in everything. A group whose
// turns all fit below the limit is passed in one step (one pass: its marked blocks'
// bytes copied into palette RAM and their colours expanded); with a limit inside group
// 0 its turns run as written, each marked block's eight MOVE.Ls passed in one step, and
// the boundary comes at the same check point.
TEST(Level1Irq, PaletteUploadEndsAlikeWithTheShortcutsOnAndOff) {
    const uint32_t cases[][4] = {
        {0xFFFFFFFF, 0, 0, 0},
        {0x80000001, 0x00000100, 0x40000000, 0xFFFFFFFF},
        {0x7FFFFFFE, 0, 0x00010000, 0x80000000},
    };
    // The passes of the rest of the vertical blank, with no block marked.
    const uint32_t none[4] = {0, 0, 0, 0};
    uint64_t passes = vxm_one_step_passes;
    (void)upload(none, Upload::plain);
    const uint64_t elsewhere = vxm_one_step_passes - passes;
    for (const auto& dirty : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << dirty[0] << " " << dirty[1] << " " << dirty[2] << " " << dirty[3]);
        uint32_t groups = 0;
        for (const uint32_t d : dirty) groups += d != 0;
        passes = vxm_one_step_passes;
        const UploadEnd off = upload(dirty, Upload::plain, 0, false);
        EXPECT_EQ(vxm_one_step_passes - passes, 0u);
        passes = vxm_one_step_passes;
        const UploadEnd on = upload(dirty, Upload::plain);
        EXPECT_EQ(vxm_one_step_passes - passes, elsewhere + groups);
        expect_same_end(off, on);
        // The limit a few turns into group 0 (the handler's first check point comes later).
        const uint64_t limit = 400;
        const UploadEnd stopped_off = upload(dirty, Upload::limit, limit, false);
        passes = vxm_one_step_passes;
        const UploadEnd stopped_on = upload(dirty, Upload::limit, limit);
        EXPECT_GT(vxm_one_step_passes - passes, elsewhere + groups - 1);
        expect_same_end(stopped_off, stopped_on);
        EXPECT_EQ(stopped_on.boundaries, stopped_off.boundaries);
        ASSERT_EQ(stopped_on.boundaries.size(), 1u);
        EXPECT_EQ(stopped_on.boundaries[0].loop_pc, 0x000800u);
    }
}
