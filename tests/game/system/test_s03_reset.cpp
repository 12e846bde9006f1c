// The reset routine from power-on, through the rig and through the adapter's run
// operation, against a test interrupt routine at the level-1 vector: the loop totals of
// the power-on, the calls in order with their return addresses, the boot wait, the RAM
// and checksum faults with their error wait and new power-on, and the main loop's slots,
// hit passes and way into the service mode.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "support/romset_builder.h"
#include "support/test_adapter_host.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_reset_reentry.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

// The service mode, whose first frame end ends the main-loop test.
constexpr uint32_t SERVICE_MODE = 0x04B02C;
constexpr uint32_t SERVICE_FIRST_FRAME_END = 0x04B04A;   // its set-up's rc_frame_sync

constexpr uint32_t TEXTS = 0x0F0000;        // free program ROM for the planted texts
constexpr uint32_t STACK_TOP = 0x110000;
constexpr uint16_t BUTTON1_HELD = 0xFFEF;   // latch word 0 with bit 4 low

// Text-layer cells of the planted fault messages: attribute, row and column.
constexpr uint32_t MSG_ATTR = 0x1200;
constexpr uint32_t CHECKSUM_MSG_CELL = 0x704000 + 4 * 256 + 4;    // row 4, column 1
constexpr uint32_t RAM_MSG_CELL = 0x704000 + 10 * 256 + 8;        // row 10, column 2
constexpr uint32_t RAM_DIGITS_CELL = 0x704788;

// ---- the ROM: empty texts, two fault messages, digit glyphs ---------------------------

void plant_text(uint32_t n, uint32_t cell, const char* text) {
    const uint32_t at = TEXTS + 16 * (n + 1);
    vxm_test_rom_poke16(MessageTable + 8 * n, MSG_ATTR);
    vxm_test_rom_poke16(MessageTable + 8 * n + 2, cell - 0x704000);
    vxm_test_rom_poke32(MessageTable + 8 * n + 4, at);
    std::vector<uint8_t> bytes(text, text + std::strlen(text));
    bytes.push_back(0x5C);
    vxm_test_rom_poke_bytes(at, bytes);
}

void plant_rom() {
    vxm_test_rom_poke8(TEXTS, 0x5C);
    for (uint32_t n = 0; n < 256; ++n) {
        vxm_test_rom_poke32(MessageTable + 8 * n, 0);
        vxm_test_rom_poke32(MessageTable + 8 * n + 4, TEXTS);
    }
    plant_text(0x8B, CHECKSUM_MSG_CELL, "CS");
    plant_text(0x84, RAM_MSG_CELL, "RAM");
    for (uint32_t d = 0; d < 16; ++d) vxm_test_rom_poke8(DigitGlyphTable + d, d);
    vxm_test_rom_balance();
}

// The two tiles a message character leaves in its cell, and a digit's upper tile.
uint32_t message_tile(char c) { return MSG_ATTR << 16 | (uint8_t)c; }
uint32_t digit_tile(uint32_t d) { return 0xFA000000u | (474 + 2 * d); }

// ---- the test interrupt routine ------------------------------------------------------

// Like the game's handler in what these tests need: the acknowledge, the vertical-blank
// flag, and on a finished frame the input words and a switch word of the test's choice.
// Taken after the status mark it is the sound chip's and does nothing but read its status.
uint32_t irq_switches;
int irq_vblanks;
uint64_t irq_first_cycles;
void (*irq_extra)();

void test_irq() {
    RC_CYC(16); (void)RW(0x800004);
    RC_CYC(16); const uint32_t status = RW(0x800000);
    RC_CYC(10);
    if ((status & 7) == 7) {
        RC_CYC(16); (void)RW(0x300002);
        vxm_rte_op();
        return;
    }
    if (irq_vblanks++ == 0) irq_first_cycles = CPU.cycles;
    RC_CYC(20); WB(w_vblank_flag, 0xFF);
    if (RB(w_frame_ready + 1) & 1) {
        RC_CYC(120);
        WB(w_frame_ready + 1, 0);
        WW(w_input0, ~RW(0xD00000) & 0xFFFF);
        WW(w_input1, ~RW(0xD00002) & 0xFFFF);
        WW(w_sys_switches, irq_switches);
    }
    if (irq_extra) irq_extra();
    vxm_rte_op();
}

// ---- task slots ----------------------------------------------------------------------

void idle_body(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry) + 4);
    vxm_rts_op();
}

// ---- the machine ---------------------------------------------------------------------

// The calls rc_reset makes are seen by the return addresses they push: at 0x10FFFC for
// its own calls, at 0x10FFF4 for the error wait's frame end (under the two saved
// registers). Each push is kept with the frame count and the native and shadow stack
// depths at that moment.
struct Push {
    uint32_t value;
    int frame;
    const void* native;
    int32_t shadow_top;
};
std::vector<Push> top_level_pushes;
int error_wait_frame_ends;
uint32_t pushed_high;

// Every power-on stores w_sprite_base once; the stacks are seen there too.
struct PowerOn {
    int frame;
    const void* native;
    int32_t shadow_top;
    uint32_t a7;
};
std::vector<PowerOn> power_ons;

// A work-RAM long that does not hold what is written: whenever its second word is
// written, the long's first byte gets a stray bit.
std::vector<uint32_t> faulty_longs;

void (*extra_watch)(uint32_t address, int size, uint32_t value);

void machine_watch(uint32_t address, int size, uint32_t value) {
    if (size != 2) return;
    if (address == STACK_TOP - 4 || address == STACK_TOP - 12) pushed_high = value;
    if (address == STACK_TOP - 2) {
        const uint32_t pushed = pushed_high << 16 | value;
        // The interrupt's zero long and the rig's sentinel are no calls of rc_reset.
        if (pushed != 0 && pushed != VXM_TEST_SENTINEL)
            top_level_pushes.push_back({pushed, vxm_rig.frames, __builtin_frame_address(0), CPU.shadow_top});
    }
    if (address == STACK_TOP - 10 && (pushed_high << 16 | value) == 0x00543C) ++error_wait_frame_ends;
    if (address == w_sprite_base && value == 0x0040)
        power_ons.push_back({vxm_rig.frames, __builtin_frame_address(0), CPU.shadow_top, CPU.a[7]});
    for (uint32_t a : faulty_longs)
        if (address == a + 2) vxm_work_ram[a & 0xFFFF] |= 0x01;
    if (extra_watch) extra_watch(address, size, value);
}

struct WatchGuard {
    ~WatchGuard() { vxm_bus_set_write_watch(nullptr); }
};

void arrange(uint16_t latch0 = 0xFFFF, uint16_t latch1 = 0xF7FF) {
    vxm_rig_reset();
    plant_rom();
    vxm_test_override(0x000622, test_irq);
    vxm_task_body_override(0, idle_body);
    vxm_task_body_override(60, idle_body);
    vxm_rig.latch[0] = latch0;
    vxm_rig.latch[1] = latch1;
    irq_switches = 0;
    irq_vblanks = 0;
    irq_first_cycles = 0;
    irq_extra = nullptr;
    top_level_pushes.clear();
    error_wait_frame_ends = 0;
    power_ons.clear();
    faulty_longs.clear();
    extra_watch = nullptr;
    vxm_bus_set_write_watch(machine_watch);
}

void call_reset() { vxm_call_reset(rc_reset); }
int run_from_power_on() { return vxm_rig_call_fn(call_reset); }

[[noreturn]] void stop() { longjmp(vxm_run_env, VXM_STOP_HOST); }

std::vector<uint32_t> top_level_returns() {
    std::vector<uint32_t> out;
    for (const Push& p : top_level_pushes) out.push_back(p.value);
    return out;
}
int count_pushes(uint32_t value) {
    int n = 0;
    for (const Push& p : top_level_pushes) n += p.value == value;
    return n;
}
const Push* first_push(uint32_t value) {
    for (const Push& p : top_level_pushes)
        if (p.value == value) return &p;
    return nullptr;
}

constexpr uint32_t POWER_ON_FIRST_CALL = 0x0053A0;   // rc_sprite_ram_clear's return
constexpr uint32_t BOOT_SECOND_PRINT = 0x0054F0, BOOT_WAIT_CALL = 0x005518, FADE_CALL = 0x005538;

}  // namespace

// ---- the loop totals -----------------------------------------------------------------

namespace {

struct Stamp {
    uint64_t cycles, checks;
};
Stamp now() { return {CPU.cycles, CPU.boundary_count}; }
Stamp step3, sprite_ptr_set, eeprom_ctrl_set;
std::vector<Stamp> watchdog;

void totals_watch(uint32_t address, int size, uint32_t value) {
    if (size != 2) return;
    if (address == 0x800020 && step3.cycles == 0) step3 = now();
    if (address == 0x800078 && watchdog.size() < 32770) watchdog.push_back(now());
    if (address == w_sprite_ptr + 2 && value == 0x4000) sprite_ptr_set = now();
    if (address == w_eeprom_ctrl && value == 0xCF00) {
        eeprom_ctrl_set = now();
        stop();
    }
}

}  // namespace

TEST(ResetRoutine, PowerOnLoopsRunToTheirStatedTotals) {
    arrange();
    WatchGuard guard;
    step3 = sprite_ptr_set = eeprom_ctrl_set = Stamp{0, 0};
    watchdog.clear();
    watchdog.reserve(32770);
    extra_watch = totals_watch;
    ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);

    // The delay: A7 load 12, SR write 16, the D0 load 8 and the delay's 400 x 8 +
    // 39,600 x 22 + 399 x 44 + 68 = 892,024, then the first write's own 20.
    EXPECT_EQ(400 * 8 + 39600 * 22 + 399 * 44 + 68, 892024);
    EXPECT_EQ(step3.cycles, 12u + 16 + 8 + 892024 + 20);
    EXPECT_EQ(step3.checks, 39600u + 399);

    ASSERT_EQ(watchdog.size(), 32770u);
    // Step 4's write, then the clear's first: the input read 16, LEA 12, MOVE.W 8, MOVEQ 4
    // and the turn's own write 20.
    EXPECT_EQ(watchdog[1].cycles - watchdog[0].cycles, 60u);
    int off_clear = 0, off_check = 0;
    for (size_t k = 1; k < 16384; ++k) off_clear += watchdog[k + 1].cycles - watchdog[k].cycles != 58;
    for (size_t k = 16385; k < 32768; ++k) off_check += watchdog[k + 1].cycles - watchdog[k].cycles != 68;
    EXPECT_EQ(off_clear, 0);
    EXPECT_EQ(off_check, 0);
    // Clear: from its first turn (20 before its write) to the check's first write, less
    // LEA 12, MOVE.W 8, BRA 10 and that write's 20.
    EXPECT_EQ(watchdog[16385].cycles - (watchdog[1].cycles - 20) - 50, 0x4000u * 58);
    EXPECT_EQ(watchdog[16385].checks - watchdog[1].checks, 0x3FFFu);
    // Check: to the sprite fill's first write, less JSR 18, LEA 12, BSR 18, MOVE.W 8,
    // MOVEQ 4 and the write's 20.
    EXPECT_EQ(watchdog[32769].cycles - (watchdog[16385].cycles - 20) - 80, 0x4000u * 68);
    EXPECT_EQ(watchdog[32769].checks - watchdog[16385].checks, 0x3FFFu);

    // Checksum: from the sprite pointer's store to the EEPROM copy's store, less MOVEA.W 8,
    // MOVE.L 12 and two MOVEQs before the loop, and after it the two word loads with their
    // compares and branches, TST.W, BEQ, MOVE.L, BEQ, the SR write and the store's 20.
    const uint64_t after = 16 + 4 + 8 + 16 + 4 + 10 + 16 + 10 + 20 + 10 + 16 + 20;
    EXPECT_EQ(eeprom_ctrl_set.cycles - sprite_ptr_set.cycles - 28 - after, 26214400u);
    EXPECT_EQ(eeprom_ctrl_set.checks - sprite_ptr_set.checks, 0x7FFFFu);
    EXPECT_EQ(vxm_rig_r16(w_checksum_error), 0u);
    EXPECT_EQ(vxm_rig_r32(w_ram_error_addr), 0u);
    EXPECT_EQ(irq_vblanks, 0);          // masked all along
}

namespace {
// A boundary with the registers the power-on loops use and the status word as it finds
// them: a loop that keeps them in host registers between its check points has them
// written back by the one that runs the boundary.
struct Boundary {
    uint32_t loop_pc;
    uint64_t cycles, checks;
    uint32_t d[5], a0, sr;
    bool operator==(const Boundary&) const = default;
};
std::vector<Boundary> boundaries;
uint64_t boundary_gap;
void record_boundary() {
    boundaries.push_back({CPU.loop_pc, CPU.cycles, CPU.boundary_count,
                          {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4]}, CPU.a[0], vxm_sr_word()});
    CPU.next_frame_cycle = CPU.cycles + boundary_gap;
}
void stop_at_eeprom_ctrl(uint32_t address, int size, uint32_t value) {
    if (size == 2 && address == w_eeprom_ctrl && value == 0xCF00) stop();
}
}  // namespace

// The power-on up to the EEPROM lines, once with the boundary at every check point (so
// that no loop passes turns in bulk) and once with one every 5,000 cycles: each boundary
// of the second comes at the first check point at or past its limit, as the first run
// shows, with the same registers and flags, and both end with the same cycles, check
// points and registers.
TEST(ResetRoutine, PowerOnBoundariesComeAtTheCheckPointsTheyComeAtTurnByTurn) {
    struct End {
        uint64_t cycles, checks;
        uint32_t d[4], a0, sr;
        std::vector<Boundary> boundaries;
    };
    End ends[2];
    const uint64_t gaps[2] = {1, 5000};
    uint64_t start = 0;
    for (int run = 0; run < 2; ++run) {
        arrange();
        extra_watch = stop_at_eeprom_ctrl;
        boundaries.clear();
        boundary_gap = gaps[run];
        vxm_test_frame_hook = record_boundary;
        start = CPU.cycles;
        CPU.next_frame_cycle = CPU.cycle_limit = start + gaps[run];
        ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);
        End& e = ends[run];
        e.cycles = CPU.cycles;
        e.checks = CPU.boundary_count;
        for (int i = 0; i < 4; ++i) e.d[i] = CPU.d[i];
        e.a0 = CPU.a[0];
        e.sr = vxm_sr_word();
        e.boundaries = boundaries;
    }
    EXPECT_EQ(ends[0].cycles, ends[1].cycles);
    EXPECT_EQ(ends[0].checks, ends[1].checks);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
    EXPECT_EQ(ends[0].a0, ends[1].a0);
    EXPECT_EQ(ends[0].sr, ends[1].sr);
    // Every check point of the first run was a boundary: one per check point.
    EXPECT_EQ(ends[0].boundaries.size(), ends[0].checks);
    const std::vector<Boundary>& all = ends[0].boundaries;
    int in_checksum = 0;
    uint64_t limit = start + gaps[1];
    size_t i = 0;
    for (const Boundary& b : ends[1].boundaries) {
        while (i < all.size() && all[i].cycles < limit) ++i;
        ASSERT_LT(i, all.size());
        EXPECT_EQ(b, all[i]) << "the boundary after the limit " << limit;
        in_checksum += b.loop_pc == 0x0053E0;
        limit = b.cycles + gaps[1];
    }
    // 524,288 turns of 50 cycles: a boundary every 100 turns.
    EXPECT_GT(in_checksum, 5000);
}

// ---- the boot screen and the boot wait -----------------------------------------------

namespace {
void stop_at_fade() {
    if (first_push(FADE_CALL)) stop();
}
}  // namespace

TEST(ResetRoutine, BootWaitEndsOnTheFirstFrameWithALowInputOrSwitchBit) {
    struct Case {
        const char* what;
        uint16_t latch0, latch1;
        uint32_t switches;   // written by the test interrupt routine
        int frames;
    };
    const Case cases[] = {
        {"nothing held", 0xFFFF, 0xF7FF, 0, 361},
        {"player 1 button 1 held", BUTTON1_HELD, 0xF7FF, 0, 1},
        {"player 2 up held", 0xFFFF, 0xF7FE, 0, 1},
        {"player 1 start held (bit 7)", 0xFF7F, 0xF7FF, 0, 361},
        {"test switch level in the event byte", 0xFFFF, 0xF7FF, 0x0004, 1},
        {"a level in the high byte only", 0xFFFF, 0xF7FF, 0x0100, 361},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.latch0, c.latch1);
        WatchGuard guard;
        irq_switches = c.switches;
        vxm_rig.on_frame = stop_at_fade;
        ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);
        EXPECT_EQ(count_pushes(BOOT_WAIT_CALL), c.frames);
    }
}

namespace {
// Rows of the text layer in the order the boot screen's characters reach them.
std::vector<uint32_t> text_rows;
void text_watch(uint32_t address, int size, uint32_t value) {
    if (size != 2 || value == 0 || (address & 0xFF0000) != 0x700000) return;
    const uint32_t row = (address & 0x3FFF) >> 8;
    if (text_rows.empty() || text_rows.back() != row) text_rows.push_back(row);
}
}  // namespace

TEST(ResetRoutine, BootScreenTypesItsMessagesInOrder) {
    arrange(BUTTON1_HELD);
    WatchGuard guard;
    // The k-th message of the boot screen gets row k and one character.
    const uint32_t order[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0x18, 0x19, 14};
    for (uint32_t k = 0; k < 17; ++k) plant_text(order[k], 0x704000 + 256 * k + 80, "A");
    vxm_test_rom_balance();
    text_rows.clear();
    extra_watch = text_watch;
    vxm_rig.on_frame = stop_at_fade;
    ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);
    std::vector<uint32_t> want;
    for (uint32_t k = 0; k < 17; ++k) want.push_back(k);
    EXPECT_EQ(text_rows, want);
    // Three frames after each character: from the call that types message 1 (the first
    // frame end may take one frame more, by where the frame mark falls) to the boot wait,
    // 16 characters.
    ASSERT_TRUE(first_push(BOOT_SECOND_PRINT) && first_push(BOOT_WAIT_CALL));
    EXPECT_EQ(first_push(BOOT_WAIT_CALL)->frame - first_push(BOOT_SECOND_PRINT)->frame, 16 * 3);
    EXPECT_EQ(count_pushes(BOOT_WAIT_CALL), 1);
}

// ---- faults --------------------------------------------------------------------------

namespace {
// The text cells of both messages and the eight digits, as they stood during the first
// error wait.
std::vector<uint32_t> cells_seen;
std::vector<uint32_t> cells_of_interest() {
    std::vector<uint32_t> cells = {CHECKSUM_MSG_CELL, CHECKSUM_MSG_CELL + 256, RAM_MSG_CELL,
                                   RAM_MSG_CELL + 256, RAM_MSG_CELL + 512};
    for (uint32_t k = 0; k < 8; ++k) cells.push_back(RAM_DIGITS_CELL - 256 * k);
    return cells;
}
size_t stop_at_power_on;
void snapshot_then_stop() {
    if (vxm_rig.frames == 130) {
        cells_seen.clear();
        for (uint32_t cell : cells_of_interest()) cells_seen.push_back(vxm_rig_cell(cell));
    }
    if (power_ons.size() >= stop_at_power_on) stop();
}

// Each power-on after a fault: 113 frame ends of error wait before it, the same stack
// depths as the first, and no boot screen.
void expect_repeated_power_ons(size_t count) {
    ASSERT_EQ(power_ons.size(), count);
    EXPECT_EQ(error_wait_frame_ends, 113 * (int)(count - 1));
    for (const PowerOn& p : power_ons) {
        EXPECT_EQ(p.native, power_ons[0].native);
        EXPECT_EQ(p.shadow_top, power_ons[0].shadow_top);
        EXPECT_EQ(p.a7, STACK_TOP);
    }
    EXPECT_EQ(count_pushes(0x0054C6), 0);   // the boot's first call
}
}  // namespace

TEST(ResetRoutine, RamFaultShowsTheLowestFailingLongAndItsAddress) {
    struct Case {
        std::vector<uint32_t> faults;
        uint32_t reported;
        uint32_t digits[8];   // lowest first
    };
    const Case cases[] = {
        {{0x10A000}, 0x10A000, {0, 0, 0, 0xA, 0, 1, 0, 0}},
        {{0x10B000, 0x10A000}, 0x10A000, {0, 0, 0, 0xA, 0, 1, 0, 0}},
        {{0x100000}, 0x100000, {0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        arrange();
        WatchGuard guard;
        faulty_longs = c.faults;
        stop_at_power_on = 2;
        vxm_rig.on_frame = snapshot_then_stop;
        ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);

        // The check of the second power-on found the fault again.
        EXPECT_EQ(vxm_rig_r32(w_ram_error_addr), c.reported);
        EXPECT_EQ(vxm_rig_r16(w_checksum_error), 0u);
        ASSERT_EQ(cells_seen.size(), 13u);
        EXPECT_EQ(cells_seen[0], 0u);                        // no checksum message
        EXPECT_EQ(cells_seen[2], message_tile('R'));
        EXPECT_EQ(cells_seen[3], message_tile('A'));
        EXPECT_EQ(cells_seen[4], message_tile('M'));
        for (int k = 0; k < 8; ++k) EXPECT_EQ(cells_seen[5 + k], digit_tile(c.digits[k])) << k;
        expect_repeated_power_ons(2);
    }
}

TEST(ResetRoutine, ChecksumFaultShowsOnlyItsMessageAndPowersOnAgainAndAgain) {
    for (bool with_ram_fault : {false, true}) {
        SCOPED_TRACE(with_ram_fault);
        arrange();
        WatchGuard guard;
        // One odd-addressed byte changed after the sums were balanced.
        vxm_test_rom_poke8(0x0F1001, vxm_rig_r8(0x0F1001) ^ 0x40);
        if (with_ram_fault) faulty_longs = {0x10A000};
        stop_at_power_on = 4;
        vxm_rig.frame_limit = 1000;
        vxm_rig.on_frame = snapshot_then_stop;
        ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);

        EXPECT_EQ(vxm_rig_r32(w_ram_error_addr), with_ram_fault ? 0x10A000u : 0u);
        ASSERT_EQ(cells_seen.size(), 13u);
        EXPECT_EQ(cells_seen[0], message_tile('C'));
        EXPECT_EQ(cells_seen[1], message_tile('S'));
        for (size_t i = 2; i < cells_seen.size(); ++i) EXPECT_EQ(cells_seen[i], 0u) << i;
        expect_repeated_power_ons(4);
    }
}

// ---- the power-on sequence and the main loop -----------------------------------------

namespace {

struct SlotRun {
    int pass, slot;
    uint32_t a5, a0, d0w, pc, jump_pc;
};
std::vector<SlotRun> slot_runs;
struct PassStart {
    uint32_t frame_count, hit_bit, fx_level;
};
std::vector<PassStart> passes;

void slot_body(RC_TAIL_SCOPE, uint32_t entry) {
    const int slot = (int)((entry - TaskClassTable) / 8);
    slot_runs.push_back({(int)passes.size() - 1, slot, CPU.a[5], CPU.a[0], CPU.d[0] & 0xFFFF, CPU.pc, CPU.jump_pc});
    RC_CYC(vxm_task_jump_cycles(entry) + 4);
    vxm_rts_op();
}

// Slot 0 runs first in every pass and sets up what the following passes test.
void slot0_body(RC_TAIL_SCOPE, uint32_t entry) {
    passes.push_back({vxm_rig_r16(w_frame_count), vxm_rig_r16(w_hit_player_bit), vxm_rig_r16(w_fx_level)});
    switch (passes.size() - 1) {
        case 0:
            vxm_rig_w16(w_task_records + 64 * 5, 0x8005);
            vxm_rig_w16(w_task_records + 64 * 6, 0xC006);   // suspended
            vxm_rig_w16(w_task_records + 64 * 7, 0x4007);   // not active
            vxm_rig_w16(w_task_records + 64 * 8, 0x8000);
            vxm_rig_w16(w_mode_bits, 0xFFFF);
            break;
        case 1: vxm_rig_w16(w_mode_bits, 0x0010); break;
        case 2:
            vxm_rig_w16(w_frame_count, 0xFFFE);
            vxm_rig_w16(w_mode_bits, 0x0025);
            break;
        case 4: vxm_rig_w16(w_task_index, 59); break;       // the walk goes on from 60
        case 5: vxm_rig_w16(w_test_hold, 119); break;
        case 6: vxm_rig_w16(w_test_hold, 120); break;
    }
    RC_TAIL_CALL(slot_body, entry);
}

struct BusWrite {
    uint32_t address, value;
    uint64_t cycles;
};
std::vector<BusWrite> sound_writes, eeprom_port_writes;
// The hit bit's store comes after the five address registers of the hit pass are set.
struct HitSetup {
    uint32_t bit, a[5];
};
std::vector<HitSetup> hit_setups;

void board_watch(uint32_t address, int size, uint32_t value) {
    if (size != 2) return;
    if (address >= 0x300000 && address <= 0x300003) sound_writes.push_back({address, value, CPU.cycles});
    if (address == 0xE00000) eeprom_port_writes.push_back({address, value, CPU.cycles});
    if (address == w_hit_player_bit && value != 0)
        hit_setups.push_back({value, {CPU.a[0], CPU.a[1], CPU.a[2], CPU.a[3], CPU.a[4]}});
}

void stop_in_service_mode() {
    if (first_push(SERVICE_FIRST_FRAME_END)) stop();
}

}  // namespace

TEST(ResetRoutine, PowerOnBootAndMainLoopPasses) {
    arrange(BUTTON1_HELD);
    WatchGuard guard;
    slot_runs.clear();
    passes.clear();
    sound_writes.clear();
    eeprom_port_writes.clear();
    hit_setups.clear();
    vxm_task_body_override(0, slot0_body);
    for (int slot : {5, 6, 7, 8, 60}) vxm_task_body_override(slot, slot_body);
    extra_watch = board_watch;
    vxm_rig.on_frame = stop_in_service_mode;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(run_from_power_on(), VXM_STOP_HOST);

    // The calls rc_reset makes, by their return addresses.
    std::vector<uint32_t> want = {0x0053A0, 0x0053A4, 0x0053A8, 0x0053AC, 0x0053B0,
                                  0x0054C6, 0x0054D4, 0x0054DA, 0x0054E0, 0x0054E8, 0x0054F0};
    want.insert(want.end(), 12, 0x0054FA);
    for (uint32_t r : {0x005506, 0x00550E, 0x005518, 0x005538, 0x000A86, 0x000A8C, 0x000A92}) want.push_back(r);
    const int slots_in_pass[7] = {4, 4, 4, 4, 2, 4, 4};
    const bool player2[7] = {false, true, false, true, false, true, false};
    for (int p = 0; p < 7; ++p) {
        want.push_back(0x000AA8);
        want.insert(want.end(), slots_in_pass[p], 0x000ACC);
        for (uint32_t r : {0x000AE4, 0x000AF0, 0x000AF6, 0x000AFC, 0x000B7C}) want.push_back(r);
        want.push_back(player2[p] ? 0x000BEC : 0x000BC0);
    }
    // The service mode's set-up: screen clear, default palette, frame end.
    for (uint32_t r : {0x04B03Eu, 0x04B044u, SERVICE_FIRST_FRAME_END}) want.push_back(r);
    EXPECT_EQ(top_level_returns(), want);
    EXPECT_EQ(power_ons.size(), 1u);

    // The board after the power-on: the interrupt acknowledge's word, the EEPROM lines,
    // the sound chip's registers, and the interrupt only after the last of them.
    EXPECT_EQ(vxm_video_regs[2], 0x01F0);
    EXPECT_EQ(vxm_video_regs[3], 0x0000);
    // After the EEPROM driver's own line changes of the settings read: the reset's copy of
    // w_eeprom_ctrl, then the coin reset's.
    size_t copy = 0;
    while (copy < eeprom_port_writes.size() && eeprom_port_writes[copy].value != 0xCF00) ++copy;
    ASSERT_LT(copy + 1, eeprom_port_writes.size());
    EXPECT_EQ(eeprom_port_writes[copy + 1].value, 0xC000u);
    EXPECT_LT(eeprom_port_writes[copy].cycles, sound_writes.at(0).cycles);
    ASSERT_GE(sound_writes.size(), 8u);
    const uint32_t sound[8][2] = {{0x300000, 0x80}, {0x300002, 0x88}, {0x300000, 0x81}, {0x300002, 0x01},
                                  {0x300000, 0xFE}, {0x300002, 0x00}, {0x300000, 0xFF}, {0x300002, 0xD0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(sound_writes[i].address, sound[i][0]) << i;
        EXPECT_EQ(sound_writes[i].value, sound[i][1]) << i;
    }
    EXPECT_GT(irq_first_cycles, sound_writes[7].cycles);
    EXPECT_EQ(vxm_rig_r32(w_sprite_base), 0x404000u);
    EXPECT_EQ(vxm_rig_r16(w_palette_rom_load), 15u);
    EXPECT_EQ(vxm_rig_r16(w_checksum_error), 0u);
    EXPECT_EQ(vxm_rig_r32(w_ram_error_addr), 0u);

    // The slots that ran: active and not suspended, entered at their table entries by the
    // computed call, with their registers.
    ASSERT_EQ(passes.size(), 7u);
    std::vector<SlotRun> expected_runs;
    for (int p = 0; p < 7; ++p)
        for (int slot : p == 4 ? std::vector<int>{0, 60} : std::vector<int>{0, 5, 8, 60})
            expected_runs.push_back({p, slot, w_task_records + 64u * slot, TaskClassTable, 8u * slot,
                                     TaskClassTable + 8u * slot, 0x000AC8});
    ASSERT_EQ(slot_runs.size(), expected_runs.size());
    for (size_t i = 0; i < slot_runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slot_runs[i].pass, expected_runs[i].pass);
        EXPECT_EQ(slot_runs[i].slot, expected_runs[i].slot);
        EXPECT_EQ(slot_runs[i].a5, expected_runs[i].a5);
        EXPECT_EQ(slot_runs[i].a0, expected_runs[i].a0);
        EXPECT_EQ(slot_runs[i].d0w, expected_runs[i].d0w);
        EXPECT_EQ(slot_runs[i].pc, expected_runs[i].pc);
        EXPECT_EQ(slot_runs[i].jump_pc, expected_runs[i].jump_pc);
    }

    // The frame count at each pass, and what the pass before left in the hit bit and
    // the effect level.
    const PassStart want_passes[7] = {{0, 0, 0},           {1, 0x1000, 0x30}, {2, 0x0800, 0x10},
                                      {0xFFFF, 0x1000, 0x20}, {0, 0x0800, 0x20}, {1, 0x1000, 0x20},
                                      {2, 0x0800, 0x20}};
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(passes[p].frame_count, want_passes[p].frame_count);
        EXPECT_EQ(passes[p].hit_bit, want_passes[p].hit_bit);
        EXPECT_EQ(passes[p].fx_level, want_passes[p].fx_level);
    }

    // The hit passes: player 1 on even counts, player 2 on odd ones.
    const uint32_t p1[5] = {0x102D8E, 0x103F0E, 0x103B4E, 0x103BAE, 0x102C8C};
    const uint32_t p2[5] = {0x10332E, 0x103F2E, 0x103E6E, 0x103ECE, 0x102CCC};
    ASSERT_EQ(hit_setups.size(), 7u);
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(hit_setups[p].bit, player2[p] ? 0x0800u : 0x1000u);
        for (int r = 0; r < 5; ++r) EXPECT_EQ(hit_setups[p].a[r], (player2[p] ? p2 : p1)[r]) << "A" << r;
    }

    // 119 let the pass run; 120 sent the next one into the service mode.
    EXPECT_EQ(vxm_rig_entry_calls(SERVICE_MODE), 1);
    EXPECT_EQ(vxm_rig_r16(w_test_hold), 0u);
    EXPECT_EQ(vxm_rig_r8(w_service_mode), 0xFFu);
}

// ---- through the adapter's run operation ---------------------------------------------

namespace {

VxmTestHost* run_host;
int first_pass_frame;
void record_first_pass(RC_TAIL_SCOPE, uint32_t entry) {
    if (first_pass_frame < 0) first_pass_frame = run_host->frame_ends;
    RC_TAIL_CALL(idle_body, entry);
}

// A run of the built-in adapter on the loaded synthetic set, the picture skipped.
int32_t run_adapter(VxmTestHost& host, int frames) {
    host.stop_at = frames;
    host.fast_forward.assign((size_t)frames, {1, 1});
    run_host = &host;
    vxm_test_frame_hook = nullptr;           // the adapter's own frame service
    vxm_set_nvram_dir(vxm_test_tmpdir("reset").c_str());
    vxm_set_start_blob(nullptr, 0);
    const HostCallbacks callbacks = vxm_test_host_callbacks(&host);
    const int32_t result = vxm_run(&callbacks, vxm_test_romset_default_path().c_str());
    vxm_host = nullptr;
    return result;
}

// How many vertical blanks of the error waits found the message on the text layer.
int vblanks_with_message;
void count_message() { vblanks_with_message += vxm_rig_cell(CHECKSUM_MSG_CELL) == message_tile('C'); }

}  // namespace

TEST(ResetRoutineRun, BootsIntoTheMainLoopSoonerWithAButtonHeld) {
    int first_pass[2];
    for (int held = 0; held < 2; ++held) {
        SCOPED_TRACE(held);
        arrange();
        WatchGuard guard;
        vxm_task_body_override(0, record_first_pass);
        first_pass_frame = -1;
        VxmTestHost host;
        if (held) host.p1_inputs.assign(800, INPUT_BTN1);
        EXPECT_EQ(run_adapter(host, 800), 0);
        EXPECT_TRUE(host.logs.empty());
        EXPECT_EQ(vxm_rig_r16(w_checksum_error), 0u);
        EXPECT_EQ(vxm_rig_r32(w_ram_error_addr), 0u);
        EXPECT_GT(vxm_rig_r16(w_frame_count), 0u);
        first_pass[held] = first_pass_frame;
    }
    EXPECT_GT(first_pass[0], 0);
    EXPECT_LT(first_pass[0], 800);
    EXPECT_GE(first_pass[0] - first_pass[1], 300);
}

TEST(ResetRoutineRun, ChangedProgramByteNeverReachesTheMainLoop) {
    arrange();
    WatchGuard guard;
    // b2.u26 holds the odd-addressed bytes of the program.
    vxm_test_rom_poke8(0x0F3001, vxm_rig_r8(0x0F3001) ^ 0x01);
    vxm_task_body_override(0, record_first_pass);
    first_pass_frame = -1;
    vblanks_with_message = 0;
    irq_extra = count_message;
    VxmTestHost host;
    EXPECT_EQ(run_adapter(host, 2000), 0);

    EXPECT_EQ(first_pass_frame, -1);
    EXPECT_EQ(count_pushes(0x0054C6), 0);   // the boot's first call
    EXPECT_EQ(count_pushes(0x000A92), 0);   // the main loop's game-flow restart
    ASSERT_GE(power_ons.size(), 5u);
    for (const PowerOn& p : power_ons) {
        EXPECT_EQ(p.native, power_ons[0].native);
        EXPECT_EQ(p.shadow_top, power_ons[0].shadow_top);
        EXPECT_EQ(p.a7, STACK_TOP);
    }
    // 113 frame ends before each new power-on; the run may stop inside the last wait.
    const int waits_done = 113 * (int)(power_ons.size() - 1);
    EXPECT_GE(error_wait_frame_ends, waits_done);
    EXPECT_LE(error_wait_frame_ends, waits_done + 113);
    // Every vertical blank taken (only the error waits lower the mask) saw the message.
    EXPECT_GE(irq_vblanks, 5 * 113);
    EXPECT_EQ(vblanks_with_message, irq_vblanks);
}

TEST(ResetRoutineRun, AllZeroProgramStopsAtTheFirstInterrupt) {
    arrange();
    WatchGuard guard;
    vxm_test_override_clear();               // the vector at 0x64 holds 0
    std::memset(vxm_program_rom, 0, VXM_PROGRAM_ROM_SIZE);
    VxmTestHost host;
    EXPECT_EQ(run_adapter(host, 2000), -1);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].first, FE_LOG_ERROR);
    EXPECT_EQ(host.logs[0].second, "untraced code at 000000 (indirect target missing from the trace)");
    EXPECT_LT(host.frame_ends, 2000);
    vxm_rig_reset();                         // the program image back for the next tests
}
