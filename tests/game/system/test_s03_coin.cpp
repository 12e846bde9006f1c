// Coins and credits: coins through the whole way (input latch, frame end, interrupt
// handler, coin service), the coinage and one-credit modes, the cap and lock-out, the
// counter pulses, the service credit, the coin reset's coinage tables and the coin jam
// with its soft reset.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint16_t IDLE0 = 0xFFFF, IDLE1 = 0xF7FF, COIN = 0x0100;  // latch words, active low
constexpr uint32_t EVENT_COIN1 = 0x0002, EVENT_COIN2 = 0x0010, EVENT_SERVICE = 0x0020;
constexpr uint32_t LEVEL_COIN1 = 0x0200, LEVEL_COIN2 = 0x1000;
constexpr uint32_t ONE_CREDIT_A_COIN = 0x0001;  // bit 0 of the options' low byte
constexpr uint32_t SOUND_START = 0x06D8BE, PRINT_MESSAGE = 0x057846;

void setup(uint32_t options) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_w16(w_options_a, options);
    // The coin error message, so that the jam screen prints something short.
    vxm_test_rom_poke16(MessageTable + 8 * 0x8E, 0x0F00);
    vxm_test_rom_poke16(MessageTable + 8 * 0x8E + 2, 0x0400);
    vxm_test_rom_poke32(MessageTable + 8 * 0x8E + 4, 0x003000);
    vxm_test_rom_poke_bytes(0x003000, {'J', 'A', 'M', 0x5C});
    vxm_rig_trace_entries(true);
}

void coinage(uint32_t table, uint32_t index, uint32_t coins, uint32_t credits) {
    vxm_test_rom_poke16(table + 4 * index, coins);
    vxm_test_rom_poke16(table + 4 * index + 2, credits);
}

// One serviced vertical blank: the frame end marks the frame ready, and the handler
// serves the next frame mark's vertical blank with these latch words.
int serviced(uint16_t latch0, uint16_t latch1 = IDLE1) {
    vxm_rig.latch[0] = latch0;
    vxm_rig.latch[1] = latch1;
    return vxm_rig_call(0x05718E);
}

// Coins on one chute, each switch on for two serviced vertical blanks and then off.
void insert_coins(int chute, int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t l0 = chute == 1 ? IDLE0 & ~COIN : IDLE0;
        const uint16_t l1 = chute == 2 ? IDLE1 & ~COIN : IDLE1;
        ASSERT_EQ(serviced(l0, l1), 0);
        ASSERT_EQ(serviced(l0, l1), 0);
        ASSERT_EQ(serviced(IDLE0), 0);
    }
}

// The coin service called on its own, as one serviced vertical blank with these
// switch levels and events.
int service(uint32_t switches) {
    vxm_rig_w16(w_sys_switches, switches);
    return vxm_rig_call(0x03FCCE);
}

int coin_sounds() {
    int n = 0;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == SOUND_START) {
            EXPECT_EQ(c.d[0] & 0xFFFF, 0u) << "the coin sound is sound 0";
            ++n;
        }
    return n;
}

std::vector<uint32_t> port_writes;
void watch_port(uint32_t address, int size, uint32_t value) {
    if (address == 0xE00000 && size == 2) port_writes.push_back(value);
}

}  // namespace

TEST(CoinService, OneCreditACoinWhateverTheCoinageWithTheChuteMarked) {
    setup(ONE_CREDIT_A_COIN);
    coinage(COINAGE_TABLE_1, 0, 2, 1);
    coinage(COINAGE_TABLE_2, 0, 2, 1);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    insert_coins(1, 3);
    EXPECT_EQ(vxm_rig_r16(w_credits), 3u);
    EXPECT_EQ(vxm_rig_r16(w_credits_seen), 2u);
    EXPECT_EQ(coin_sounds(), 3);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0x0001u);
    EXPECT_EQ(vxm_rig_r16(w_coin_total), 3u);
    EXPECT_EQ(vxm_rig_r16(w_coin1_count), 0u);
    insert_coins(2, 1);
    EXPECT_EQ(vxm_rig_r16(w_credits), 4u);
    EXPECT_EQ(coin_sounds(), 4);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0x0003u);
}

TEST(CoinService, CoinageTwoCoinsForOneCredit) {
    setup(0);
    coinage(COINAGE_TABLE_1, 0, 2, 1);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    insert_coins(1, 1);
    EXPECT_EQ(vxm_rig_r16(w_credits), 0u);
    EXPECT_EQ(vxm_rig_r16(w_coin1_count), 1u);
    EXPECT_EQ(vxm_rig_r16(w_coin_total), 1u);
    EXPECT_EQ(coin_sounds(), 1);
    insert_coins(1, 1);
    EXPECT_EQ(vxm_rig_r16(w_credits), 1u);
    EXPECT_EQ(vxm_rig_r16(w_credits_seen), 0u);
    EXPECT_EQ(vxm_rig_r16(w_coin1_count), 0u);
    EXPECT_EQ(coin_sounds(), 2);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), 0u);
}

TEST(CoinService, CoinageBatchesTheCapAndTheLockOut) {
    struct Case {
        const char* what;
        uint32_t coins, credits;   // the chute's coinage
        uint32_t start, inserted;
        uint32_t credits_after, count_after;
        bool locked;
        size_t port_writes;  // in the last call: counter pulses, and each lock-out
    };
    const Case cases[] = {
        {"one of two coins", 2, 1, 0, 1, 0, 1, false, 1},
        {"two of two coins", 2, 1, 0, 2, 1, 0, false, 1},
        {"one coin, two credits", 1, 2, 3, 1, 5, 0, false, 1},
        {"one credit at eight: nine, locked out twice", 1, 1, 8, 1, 9, 0, true, 3},
        {"three credits at eight: cut to nine", 1, 3, 8, 1, 9, 0, true, 3},
        {"a batch of zero coins never completes", 0, 5, 0, 3, 0, 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(0);
        coinage(COINAGE_TABLE_1, 0, c.coins, c.credits);
        ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
        vxm_rig_w16(w_credits, c.start);
        for (uint32_t i = 0; i + 1 < c.inserted; ++i) ASSERT_EQ(service(EVENT_COIN1), 0);
        port_writes.clear();
        vxm_bus_set_write_watch(watch_port);
        const int code = service(EVENT_COIN1);
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(port_writes.size(), c.port_writes);
        EXPECT_EQ(vxm_rig_r16(w_credits), c.credits_after);
        EXPECT_EQ(vxm_rig_r16(w_coin1_count), c.count_after);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, c.locked ? 0u : 0xC000u);
        EXPECT_EQ(coin_sounds(), (int)c.inserted);
    }
}

TEST(CoinService, TenCoinsGiveNineCreditsAndLockTheCoinsOut) {
    setup(ONE_CREDIT_A_COIN);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    insert_coins(1, 8);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, 0xC000u);
    port_writes.clear();
    vxm_bus_set_write_watch(watch_port);
    insert_coins(1, 1);
    vxm_bus_set_write_watch(nullptr);
    EXPECT_EQ(vxm_rig_r16(w_credits), 9u);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, 0u);
    ASSERT_FALSE(port_writes.empty());
    EXPECT_EQ(port_writes.back() & 0xC000, 0u);
    insert_coins(1, 1);
    EXPECT_EQ(vxm_rig_r16(w_credits), 9u);
    EXPECT_EQ(vxm_rig_r16(w_credits_seen), 9u);
    EXPECT_EQ(vxm_rig_r16(w_coin_total), 10u);
    EXPECT_EQ(coin_sounds(), 10);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, 0u);
}

TEST(CoinService, BothChutesInOneBlankAreCountedChuteOneFirst) {
    struct Case {
        const char* what;
        uint32_t options;
        uint32_t credits, seen, port_base;
        std::vector<uint32_t> sound_returns;   // pushed by the two coin sounds' calls
    };
    const Case cases[] = {
        {"one credit a coin", ONE_CREDIT_A_COIN, 2, 1, 0x0003, {0x03FE96, 0x03FEC8}},
        {"coinage one and two credits", 0, 3, 1, 0, {0x03FD1C, 0x03FD62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(c.options);
        coinage(COINAGE_TABLE_1, 0, 1, 1);
        coinage(COINAGE_TABLE_2, 0, 1, 2);
        ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
        vxm_rig_w16(w_coin1_hold, 5);
        vxm_rig_w16(w_coin2_hold, 7);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(service(EVENT_COIN1 | EVENT_COIN2), 0);
        EXPECT_EQ(vxm_rig_returns_of(SOUND_START), c.sound_returns);
        EXPECT_EQ(vxm_rig_returns_of(0x03FEF0), std::vector<uint32_t>{0x03FCF4});
        EXPECT_EQ(vxm_rig_r16(w_credits), c.credits);
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), c.seen);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_port_base), c.port_base);
        EXPECT_EQ(vxm_rig_r16(w_coin1_hold), 0u);
        EXPECT_EQ(vxm_rig_r16(w_coin2_hold), 0u);
        EXPECT_EQ(vxm_rig_r16(w_coin_total), 2u);
        EXPECT_EQ(coin_sounds(), 2);
    }
}

TEST(CoinService, CounterPulsesAreOneBlankLongAndSeventyOneBlanksApart) {
    setup(0);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    vxm_rig_w16(w_coin1_pulses, 3);
    vxm_rig_w16(w_coin2_pulses, 2);
    std::vector<int> chute1, chute2;
    for (int call = 1; call <= 150; ++call) {
        ASSERT_EQ(service(0), 0);
        const uint32_t ctrl = vxm_rig_r16(w_eeprom_ctrl);
        if (ctrl & 0x1000) chute1.push_back(call);
        if (ctrl & 0x2000) chute2.push_back(call);
    }
    EXPECT_EQ(chute1, (std::vector<int>{1, 72, 143}));
    EXPECT_EQ(chute2, (std::vector<int>{1, 72}));
    EXPECT_EQ(vxm_rig_r16(w_coin1_pulses), 0u);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, 0xC000u);
}

TEST(CoinService, ServiceEventGivesACreditEvenWhenLockedOut) {
    struct Case {
        const char* what;
        uint32_t credits, ctrl, switches, hold1;
        uint32_t credits_after;
    };
    const Case cases[] = {
        {"locked out", 3, 0x0000, EVENT_SERVICE, 0, 4},
        {"at nine: cut again", 9, 0x0000, EVENT_SERVICE, 0, 9},
        {"at nine with a jam in the same call: not cut", 9, 0x0000, EVENT_SERVICE | LEVEL_COIN1, 31, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(0);
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_w16(w_eeprom_ctrl, c.ctrl);
        vxm_rig_w16(w_coin1_hold, c.hold1);
        ASSERT_EQ(service(c.switches), 0);
        EXPECT_EQ(vxm_rig_r16(w_credits), c.credits_after);
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), c.credits);
        EXPECT_EQ(coin_sounds(), 1);
        EXPECT_EQ(vxm_rig_returns_of(SOUND_START), std::vector<uint32_t>{0x03FCE0});
    }
}

TEST(CoinReset, TakesEachChutesCoinageByItsOptionBitsAndTheSelector) {
    struct Case {
        const char* what;
        uint32_t options, selector;
        uint32_t entry1, entry2;   // long index into each table
    };
    const Case cases[] = {
        {"bits 4-5 = 2, selector 0: the third long", 0x0020, 0, 2, 0},
        {"bits 4-5 = 1, bits 6-7 = 3, selector 0x10", 0x00D0, 0x0010, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(c.options);
        vxm_test_rom_poke16(COIN_TABLE_SELECT, c.selector);
        for (uint32_t i = 0; i < 8; ++i) {
            coinage(COINAGE_TABLE_1, i, 0x10 + i, 0x20 + i);
            coinage(COINAGE_TABLE_2, i, 0x30 + i, 0x40 + i);
        }
        vxm_rig_w16(w_credits, 5);
        vxm_rig_w16(w_credits_seen, 4);
        vxm_rig_w16(w_coin1_count, 3);
        vxm_rig_w16(w_coin2_count, 3);
        port_writes.clear();
        vxm_bus_set_write_watch(watch_port);
        const int code = vxm_rig_call(0x03FDBA);
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(vxm_rig_r32(w_coin1_rate), (0x10 + c.entry1) << 16 | (0x20 + c.entry1));
        EXPECT_EQ(vxm_rig_r32(w_coin2_rate), (0x30 + c.entry2) << 16 | (0x40 + c.entry2));
        EXPECT_EQ(vxm_rig_r16(w_coin1_count), 0u);
        EXPECT_EQ(vxm_rig_r16(w_coin2_count), 0u);
        EXPECT_EQ(vxm_rig_r16(w_credits), 0u);
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), 0u);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl), 0xC000u);
        EXPECT_EQ(port_writes, (std::vector<uint32_t>{0xC000}));
    }
}

TEST(CoinJamCheck, HoldsCountWhileTheLinesAreOnAndStayWhenOff) {
    struct Case {
        const char* what;
        uint32_t levels, hold1, hold2;
        uint32_t hold1_after, hold2_after;
    };
    const Case cases[] = {
        {"chute 1 on", LEVEL_COIN1, 30, 0, 31, 0},
        {"chute 2 on", LEVEL_COIN2, 4, 30, 4, 31},
        {"both on", LEVEL_COIN1 | LEVEL_COIN2, 10, 20, 11, 21},
        {"both off: the holds stay", 0, 12, 13, 12, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(0);
        vxm_rig_w16(w_sys_switches, c.levels);
        vxm_rig_w16(w_coin1_hold, c.hold1);
        vxm_rig_w16(w_coin2_hold, c.hold2);
        CPU.d[0] = 0x00018000;
        CPU.flag_c = 1;
        ASSERT_EQ(vxm_rig_call(0x03FEF0), 0);
        EXPECT_EQ(vxm_rig_r16(w_coin1_hold), c.hold1_after);
        EXPECT_EQ(vxm_rig_r16(w_coin2_hold), c.hold2_after);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_n, 1);  // N and Z from D0.w
        EXPECT_EQ(CPU.flag_z, 0);
        EXPECT_EQ(vxm_rig_r16(w_error_mode), 0u);
    }
}

TEST(CoinJamCheck, JamShowsTheCoinErrorAndMarksItsChute) {
    struct Case {
        const char* what;
        uint32_t switches;
        uint32_t hold, mode, flags;
    };
    const Case cases[] = {
        {"chute 1, with a chute 2 coin in the same blank", LEVEL_COIN1 | EVENT_COIN2, w_coin1_hold, 3, 0x0800},
        {"chute 2", LEVEL_COIN2, w_coin2_hold, 4, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(ONE_CREDIT_A_COIN);
        ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
        vxm_rig_w16(c.hold, 31);
        ASSERT_EQ(service(c.switches), 0);
        EXPECT_EQ(vxm_rig_r16(w_error_mode), c.mode);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), c.flags);
        EXPECT_EQ(vxm_rig_r16(c.hold), 32u);
        EXPECT_EQ(vxm_rig_r16(w_credits), 0u);  // no coin counted in the blank of a jam
        EXPECT_EQ(coin_sounds(), 0);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, 0u);
        EXPECT_EQ(vxm_rig_returns_of(0x0496E0), std::vector<uint32_t>{0x03FF56});
        EXPECT_EQ(vxm_rig_returns_of(0x0575B8), std::vector<uint32_t>{0x03FF5C});
        EXPECT_EQ(vxm_rig_returns_of(0x05718E), std::vector<uint32_t>{0x03FF62});
        EXPECT_EQ(vxm_rig_returns_of(PRINT_MESSAGE), std::vector<uint32_t>{0x03FF6C});
        ASSERT_EQ(vxm_rig_entry_calls(PRINT_MESSAGE), 1);
        for (const VxmRigCall& s : vxm_rig_entry_log()) {
            if (s.address != PRINT_MESSAGE) continue;
            EXPECT_EQ(s.d[0] & 0xFFFF, 0x8Eu);
        }
        // The frame end waited one vertical blank, which nested in this one and, with
        // bit 13 set, uploaded the ROM palette banks but ran no coin service.
        EXPECT_EQ(vxm_rig.frames, 1);
        EXPECT_EQ(vxm_rig_r16(w_palette_rom_load), 0u);
    }
}

namespace {
int held_frames;
std::vector<uint32_t> flow_writes;
void hold_coin_latch() { vxm_input_latch_set(vxm_rig.frames <= held_frames ? IDLE0 & ~COIN : IDLE0, IDLE1); }
void watch_flow(uint32_t address, int size, uint32_t value) {
    if (address == w_flow_flags && size == 1) flow_writes.push_back(value);
}
}  // namespace

TEST(CoinJam, Held31IsOneCoinAnd32IsAJamEndingInASoftResetAfterRelease) {
    setup(ONE_CREDIT_A_COIN);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    held_frames = 31;
    vxm_rig.on_frame = hold_coin_latch;
    for (int i = 0; i < 33; ++i) ASSERT_EQ(vxm_rig_call(0x05718E), 0);
    EXPECT_EQ(vxm_rig_r16(w_credits), 1u);
    EXPECT_EQ(vxm_rig_r16(w_error_mode), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(PRINT_MESSAGE), 0);

    setup(ONE_CREDIT_A_COIN);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    held_frames = 32;
    vxm_rig.on_frame = hold_coin_latch;
    flow_writes.clear();
    vxm_bus_set_write_watch(watch_flow);
    int calls = 0, code = 0;
    while (code == 0 && calls < 40) {
        ++calls;
        code = vxm_rig_call(0x05718E);
    }
    vxm_bus_set_write_watch(nullptr);
    // The frame end that the jam interrupted waits for the release (frame 33), then
    // resets: the jump to the reset routine ends the call.
    ASSERT_EQ(code, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x0052EAu);
    EXPECT_EQ(calls, 32);
    EXPECT_EQ(vxm_rig.frames, 33);
    EXPECT_EQ(vxm_rig_entry_calls(PRINT_MESSAGE), 1);
    EXPECT_EQ(vxm_rig_r16(w_error_mode), 3u);
    EXPECT_EQ(vxm_rig_r16(w_credits), 0u);
    // Bit 13 for the screen, bit 11 for chute 1 left after it, then the soft reset.
    EXPECT_EQ(flow_writes, (std::vector<uint32_t>{0x20, 0x00, 0x08, 0x00, 0x20, 0x00}));
    EXPECT_EQ(vxm_rig_r16(w_sys_switches), 0u);
    EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl) & 0xC000, 0u);
}

// A serviced vertical blank with no event, in the coinage mode, from the instruction
// times: BTST #5 20, BEQ.S taken 10, BSR 18 and the jam check (BTST 20, BEQ.S taken 10
// twice, TST.W D0 4, RTS 16), BCS.W not taken 12, BTST 20, BNE.W not taken 12, two BTSTs
// with taken BEQ.Ss (20 + 10 each), CMPI.W #8 20, BLS.S taken 10, the BRA.W over the
// coin reset and the tables 10, two idle counter pulses (TST.W 16, BEQ.S taken 10,
// twice each), CMPI.W #9 20, BNE.S taken 10, RTS 16.
TEST(CoinService, AnIdleBlankCostsItsInstructionTimesWithTheBranchOverTheTables) {
    setup(0);
    ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
    CPU.cycles = 0;
    ASSERT_EQ(service(0), 0);
    EXPECT_EQ(CPU.cycles, 20u + 10 + 18 + (20 + 10 + 20 + 10 + 4 + 16) + 12 + 20 + 12 + 2 * (20 + 10) + 20 + 10 +
                              10 + 2 * (16 + 10 + 16 + 10) + 20 + 10 + 16);
}

namespace {
std::vector<uint32_t> coin_check_points;  // loop_pc at the coin service's own check points
void record_coin_check_point() {
    if (CPU.loop_pc >= 0x03FCCE && CPU.loop_pc < 0x040038) coin_check_points.push_back(CPU.loop_pc);
    CPU.next_frame_cycle = CPU.cycles + 1;  // so the next check point comes back here
}
}  // namespace

// The paths through the credit test and the BRA.W at 0x03FDB6 to the counter pulses,
// with the coin service's own cycles (the coin sound's call taken out) and its check
// points. Common start: BTST #5 20, BEQ.S taken 10, BSR 18, the jam check without
// lines 80, BCS.W not taken 12, BTST #0 20 (160). The end with idle pulses: two idle
// counters 2 x (16 + 10 + 16 + 10), CMPI.W #9 20, then BNE.S taken 10 and RTS 16, or
// at nine BNE.S not taken 8, ANDI.W 24, MOVE.W to the port 28 and RTS 16.
TEST(CoinService, PathsThroughTheCreditTestCostTheirInstructionsAndPassTheirCheckPoints) {
    struct Case {
        const char* what;
        uint32_t options, credits, switches;
        uint64_t cycles;
        std::vector<uint32_t> check_points;
    };
    const Case cases[] = {
        // BNE.W not taken 12, two BTSTs with taken BEQ.Ss 60, CMPI.W #8 20, BLS.S not
        // taken 8, MOVE.W #9 20, ANDI.W 24, MOVE.W 28, BRA.W 10, pulses, the lock-out again.
        {"coinage above eight: cut to nine, locked out twice", 0, 12, 0,
         160 + 12 + 60 + 20 + 8 + 20 + 24 + 28 + 10 + 104 + 20 + 8 + 24 + 28 + 16, {}},
        // BNE.W taken 10, BTST #1 and BEQ.S taken 30, BTST #4 20 and BEQ.W taken 10 back
        // to the credit test, CMPI.W #8 20, BLS.S taken 10, BRA.W 10.
        {"one credit a coin, no coin: back from 0x03FEB6", ONE_CREDIT_A_COIN, 3, 0,
         160 + 10 + 30 + 20 + 10 + 20 + 10 + 10 + 104 + 20 + 10 + 16, {0x03FEB6}},
        // As above to BTST #4, then BEQ.W not taken 12, CLR.W 20, MOVEQ 4, JSR 20, ADDQ.W
        // 20 twice, ORI.W 24, MOVE.W 28, ADDQ.W 20, BRA.W 10 back to the credit test, 20 +
        // 10 + 10 to the pulses; chute 2's counter starts its pulse: TST.W 16, BEQ.S taken
        // 10, TST.W 16, BEQ.S not taken 8, BSET 24, MOVE.W 28, SUBQ.W 20, MOVE.W #70 20.
        {"one credit a coin, chute 2: back from 0x03FEEC", ONE_CREDIT_A_COIN, 3, EVENT_COIN2,
         160 + 10 + 30 + 20 + 12 + 20 + 4 + 20 + 20 + 20 + 24 + 28 + 20 + 10 + 20 + 10 + 10 + 52 +
             (16 + 10 + 16 + 8 + 24 + 28 + 20 + 20) + 20 + 10 + 16,
         {0x03FEEC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(c.options);
        ASSERT_EQ(vxm_rig_call(0x03FDBA), 0);
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_trace_entries(true);
        coin_check_points.clear();
        vxm_test_frame_hook = record_coin_check_point;
        CPU.next_frame_cycle = CPU.cycle_limit = 0;
        CPU.cycles = 0;
        ASSERT_EQ(service(c.switches), 0);
        EXPECT_EQ(CPU.cycles - vxm_rig_entry_cycles(SOUND_START), c.cycles);
        EXPECT_EQ(coin_check_points, c.check_points);
    }
}
