// The board set-up services: the settings read with the flip choice, the video registers
// and layer control words it selects, the parked sprite banks and the tile-memory clear,
// each with its registers and its cycles worked out from its instructions.
#include <gtest/gtest.h>

#include <vector>

#include <cstring>

#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"
#include "vxm_video.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SETTINGS_LOAD = 0x00553E, VIDEO_REGS_INIT = 0x00558A, LAYER_CTRL_INIT = 0x0056CC;
constexpr uint32_t SPRITE_RAM_CLEAR = 0x00573C, SPRITE_BANK_FILL = 0x00575E, LAYER_VRAM_CLEAR = 0x00578A;

// The watchdog write and the input read at the head of the routines and of every loop
// turn: MOVE.W #imm,(xxx).L + MOVE.W (xxx).L,Dn.
constexpr uint64_t kWatchdogInput = 20 + 16;

// An EEPROM image holding the settings block: word 0 its length 12, word 1 its word
// sum, words 4-9 the twelve bytes.
void load_eeprom_settings(const uint8_t (&settings)[12]) {
    uint8_t image[VXM_EEPROM_IMAGE_SIZE] = {};
    uint32_t sum = 0;
    for (int i = 0; i < 12; ++i) image[8 + i] = settings[i];
    for (int i = 0; i < 6; ++i) sum += (uint32_t)settings[2 * i] << 8 | settings[2 * i + 1];
    image[1] = 12;
    image[2] = (uint8_t)(sum >> 8);
    image[3] = (uint8_t)sum;
    vxm_eeprom_set_override(image, sizeof image);
    vxm_eeprom_load();
}

void restore_eeprom() {
    vxm_eeprom_set_override(nullptr, 0);
    vxm_eeprom_load();
}

// The EEPROM driver's call from rc_settings_load, seen at its return address's push
// (at 0x10FFF8 under the rig's sentinel): the registers it is given and the cycles then,
// and the cycles at the first store after its return.
struct DriverCall {
    int calls;
    uint32_t d0, d1, a0;
    uint64_t cycles_at_call, cycles_at_next_store;
};
DriverCall driver;
void driver_watch(uint32_t address, int size, uint32_t value) {
    if (size == 2 && address == 0x10FFFA && value == 0x5556) {
        ++driver.calls;
        driver.d0 = CPU.d[0];
        driver.d1 = CPU.d[1];
        driver.a0 = CPU.a[0];
        driver.cycles_at_call = CPU.cycles;
    }
    if (size == 1 && address == w_option_flags) driver.cycles_at_next_store = CPU.cycles;
}

void fill_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00100800u + 0x10u * (uint32_t)i;
}

}  // namespace

TEST(BoardSetup, OptionBitOneChoosesTheFlipFlagVideoWordsAndScrollTable) {
    struct Case {
        uint8_t option_byte;     // setting byte 1
        uint32_t flip_flag;
        uint16_t video0, video1;
        uint32_t scroll_table;
    };
    const Case cases[] = {
        {0x00, 0xFF, 0x0183, 0x0001, 0x00571A},
        {0xFD, 0xFF, 0x0183, 0x0001, 0x00571A},
        {0x02, 0x00, 0x81BD, 0x80F0, 0x00572A},
        {0xFF, 0x00, 0x81BD, 0x80F0, 0x00572A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option_byte);
        vxm_rig_reset();
        const uint8_t settings[12] = {0x5A, c.option_byte, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        load_eeprom_settings(settings);
        vxm_rig_w8(w_options_a, 0xA1);                 // the high bytes are not written
        vxm_rig_w8(w_options_b, 0xB2);
        vxm_rig_w8(w_flip_flag + 1, 0x77);             // cleared with the flag's word
        fill_registers();
        driver = DriverCall{};
        vxm_bus_set_write_watch(driver_watch);
        const int code = vxm_rig_call(SETTINGS_LOAD);
        vxm_bus_set_write_watch(nullptr);
        restore_eeprom();
        ASSERT_EQ(code, 0);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(vxm_rig_r8(w_settings + i), settings[i]) << i;
        EXPECT_EQ(vxm_rig_r16(w_options_a), 0xA100u | c.option_byte);
        EXPECT_EQ(vxm_rig_r16(w_options_b), 0xB25Au);
        EXPECT_EQ(vxm_rig_r16(w_flip_flag), c.flip_flag << 8);
        ASSERT_EQ(driver.calls, 1);
        EXPECT_EQ(driver.d0, 1u);                      // read a block
        EXPECT_EQ(driver.d1, 12u);                     // of 12 bytes
        EXPECT_EQ(driver.a0, w_settings);
        // Up to the call: the delay's 8, 61,440 taken DBRAs at 10 and the expiry at 14,
        // LEA, two MOVEQs and the JSR. From the driver's return: the two byte moves,
        // CLR.W, BTST and the branch, RTS.
        const bool flag_set = c.flip_flag != 0;
        EXPECT_EQ(driver.cycles_at_call, 8u + 61440 * 10 + 14 + 12 + 4 + 4 + 20);
        EXPECT_EQ(CPU.cycles - driver.cycles_at_next_store,
                  28u + 20 + 20 + (flag_set ? 8 + 20 : 10) + 16);
        EXPECT_GE(CPU.boundary_count, 61440u);         // the driver may have check points too
        EXPECT_EQ(CPU.d[2], 0x33333333u);
        EXPECT_EQ(CPU.a[1], 0x00100810u);

        // The layer control words and the scroll table by the flag.
        for (uint16_t& w : vxm_layer_ctrl) w = 0x1234;
        fill_registers();
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(LAYER_CTRL_INIT), 0);
        EXPECT_EQ(vxm_rig_r32(w_scroll_table), c.scroll_table);
        EXPECT_EQ(CPU.a[0], c.scroll_table);
        EXPECT_EQ(CPU.d[0], 1u);
        EXPECT_EQ(CPU.d[4], 0x5555FFFFu);              // the input word, unused
        for (int layer = 0; layer < 3; ++layer) {
            EXPECT_EQ(vxm_rig_r16(w_layer_flags + 2 * layer), 1u) << layer;
            EXPECT_EQ(vxm_layer_ctrl[3 * layer + 2], 1) << layer;
            EXPECT_EQ(vxm_layer_ctrl[3 * layer], 0x1234) << layer;
            EXPECT_EQ(vxm_layer_ctrl[3 * layer + 1], 0x1234) << layer;
        }
        // LEA, TST.B, BNE (taken with the flag set, else not and the second LEA),
        // MOVE.L A0, MOVEQ, six word moves, RTS.
        EXPECT_EQ(CPU.cycles - before,
                  kWatchdogInput + 8 + 16 + (flag_set ? 10 : 8 + 8) + 20 + 4 + 6 * 16 + 16);

        // The video registers by the flag.
        for (uint16_t& w : vxm_video_regs) w = 0xAAAA;
        const uint64_t video_start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(VIDEO_REGS_INIT), 0);
        uint16_t want[64];
        for (uint16_t& w : want) w = 0xAAAA;
        want[0] = c.video0;
        want[1] = c.video1;
        want[2] = want[3] = want[4] = 0;
        want[5] = 0x0F00;
        for (int i = 6; i <= 18; ++i) want[i] = 0;       // 0x80000C-0x800024
        for (int i = 56; i <= 60; ++i) want[i] = 0;      // 0x800070-0x800078
        want[61] = 0x0069;
        want[62] = 0x001A;                               // the last of the ten values
        for (int i = 0; i < 64; ++i) EXPECT_EQ(vxm_video_regs[i], want[i]) << "word " << i;
        EXPECT_EQ(CPU.d[0], 1u);
        // TST.B and BEQ (not taken and the BRA with the flag set), two, then 33 word
        // writes, RTS.
        EXPECT_EQ(CPU.cycles - video_start,
                  kWatchdogInput + 16 + (flag_set ? 8 + 10 : 10) + 2 * 20 + 33 * 20 + 16);
    }
}

TEST(BoardSetup, SpriteRamClearParksEveryEntryOfTheFourBanks) {
    vxm_rig_reset();
    std::memset(vxm_sprite_ram, 0x5A, sizeof vxm_sprite_ram);
    fill_registers();
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(SPRITE_RAM_CLEAR), 0);
    EXPECT_EQ(vxm_rig_returns_of(SPRITE_BANK_FILL),
              (std::vector<uint32_t>{0x005744, 0x00574C, 0x005754, 0x00575C}));
    const uint16_t parked[8] = {0, 0, 0x02A0, 0x02A0, 0x0101, 0, 0, 0};
    int wrong = 0;
    for (int bank = 0; bank < 4; ++bank)
        for (int i = 0; i < 1024; ++i) {
            const VxmRigSprite s = vxm_rig_sprite(bank, i);
            wrong += std::memcmp(s.word, parked, sizeof parked) != 0;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(CPU.a[0], 0x410000u);
    EXPECT_EQ(CPU.d[0], 0x1111FFFFu);
    EXPECT_EQ(CPU.d[1], 0u);
    EXPECT_EQ(CPU.d[2], 0x33333333u);
    // Per bank: LEA, BSR; the fill: MOVE.W, MOVEQ, 1024 turns of 104 cycles, 1023 taken
    // DBRAs and the expiry, RTS. Then the RTS of the clear.
    const uint64_t fill = 8 + 4 + 1024 * 104 + 1023 * 10 + 14 + 16;
    EXPECT_EQ(CPU.cycles, 4 * (12 + 18 + fill) + 16);
    EXPECT_EQ(CPU.boundary_count, 4u * 1023);
    // A parked list draws nothing.
    vxm_video_vblank();
    EXPECT_EQ(vxm_sprite_count, 0);
}

TEST(BoardSetup, SpriteBankFillParksOnlyTheBankAtA0) {
    vxm_rig_reset();
    std::memset(vxm_sprite_ram, 0x5A, sizeof vxm_sprite_ram);
    CPU.a[0] = 0x404000;
    ASSERT_EQ(vxm_rig_call(SPRITE_BANK_FILL), 0);
    EXPECT_EQ(CPU.a[0], 0x408000u);
    for (int bank : {0, 2, 3}) {
        EXPECT_EQ(vxm_rig_sprite(bank, 0).word[0], 0x5A5A) << bank;
        EXPECT_EQ(vxm_rig_sprite(bank, 1023).word[7], 0x5A5A) << bank;
    }
    EXPECT_EQ(vxm_rig_sprite(1, 0).word[2], 0x02A0);
    EXPECT_EQ(vxm_rig_sprite(1, 1023).word[4], 0x0101);
    EXPECT_EQ(vxm_rig_sprite(1, 1023).word[7], 0);
}

TEST(BoardSetup, LayerVramClearLeavesTheFirstHalvesOfLayersZeroAndOne) {
    vxm_rig_reset();
    std::memset(vxm_vram, 0x77, sizeof vxm_vram);
    fill_registers();
    ASSERT_EQ(vxm_rig_call(LAYER_VRAM_CLEAR), 0);
    struct Range {
        uint32_t from, to;   // bus addresses, end excluded
        uint8_t value;
    };
    const Range ranges[] = {
        {0x500000, 0x504000, 0x77}, {0x504000, 0x508000, 0x00},
        {0x600000, 0x604000, 0x77}, {0x604000, 0x608000, 0x00},
        {0x700000, 0x704000, 0x00},
    };
    for (const Range& r : ranges) {
        int wrong = 0;
        for (uint32_t a = r.from; a < r.to; ++a) wrong += vxm_rig_r8(a) != r.value;
        EXPECT_EQ(wrong, 0) << std::hex << r.from;
    }
    EXPECT_EQ(CPU.a[0], 0x708000u);
    EXPECT_EQ(CPU.d[0], 0x1111FFFFu);
    EXPECT_EQ(CPU.d[1], 0u);
    // Three loops of LEA, MOVE.W, MOVEQ and turns of 48 cycles with their DBRAs; RTS.
    const uint64_t turn = kWatchdogInput + 12;
    const uint64_t loop4k = 12 + 8 + 4 + 4096 * turn + 4095 * 10 + 14;
    const uint64_t loop8k = 12 + 8 + 4 + 8192 * turn + 8191 * 10 + 14;
    EXPECT_EQ(CPU.cycles, 2 * loop4k + loop8k + 16);
    EXPECT_EQ(CPU.boundary_count, 4095u + 4095u + 8191u);
}
