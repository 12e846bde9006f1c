// The loops that call the sprite adder from registers once a sprite, with their turns
// passed in one step (s08_sprite_adders.h): the string print and the sprite grid's
// columns leave the machine as their calls one by one leave it, with the shortcuts on
// and off, up to a cycle limit that stops them inside and where the adder's plain path
// does not apply.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPrint = 0x00454C, kGridDraw = 0x04BFAC;
constexpr uint32_t kList = 0x400000;
constexpr uint32_t kRomString = 0x0FF000;   // a string in the program ROM
constexpr uint32_t kRamString = 0x108000;   // one in work RAM, which the passes leave to the calls
constexpr uint32_t kGridRecord = 0x100F02;

// Everything a pass may touch, and the stops at the cycle limit.
struct Machine {
    std::vector<uint8_t> work, sprites;
    uint32_t d[8], a[8];
    uint32_t sr;
    uint64_t cycles, check_points;
    uint32_t loop_pc, pc;
    std::vector<VxmRigStop> stops;
};
Machine capture(uint64_t start) {
    Machine m;
    m.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    m.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
    std::memcpy(m.d, CPU.d, sizeof m.d);
    std::memcpy(m.a, CPU.a, sizeof m.a);
    m.sr = vxm_sr_word();
    m.cycles = CPU.cycles - start;
    m.check_points = CPU.boundary_count;
    m.loop_pc = CPU.loop_pc;
    m.pc = CPU.pc;
    m.stops = vxm_rig_stops;
    for (VxmRigStop& s : m.stops) s.cycles -= start;
    return m;
}

void expect_same(const Machine& on, const Machine& off) {
    EXPECT_TRUE(on.work == off.work) << "work RAM";
    EXPECT_TRUE(on.sprites == off.sprites) << "sprite RAM";
    for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
    EXPECT_EQ(on.sr, off.sr);
    EXPECT_EQ(on.cycles, off.cycles);
    EXPECT_EQ(on.check_points, off.check_points);
    EXPECT_EQ(on.loop_pc, off.loop_pc);
    EXPECT_EQ(on.pc, off.pc);
    ASSERT_EQ(on.stops.size(), off.stops.size());
    for (size_t i = 0; i < on.stops.size(); ++i) {
        EXPECT_EQ(on.stops[i].loop_pc, off.stops[i].loop_pc) << "stop " << i;
        EXPECT_EQ(on.stops[i].cycles, off.stops[i].cycles) << "stop " << i;
        EXPECT_EQ(on.stops[i].check_points, off.stops[i].check_points) << "stop " << i;
    }
}

struct Case {
    const char* what;
    uint32_t entry;
    std::function<void()> arrange;
    uint64_t limit;      // cycles from the call to the limit; 0: none within the call
    bool passed;         // the shortcuts' run passes turns in one step
};

// The call with the shortcuts as given; the passes made in one step counted into `passes`.
Machine run(const Case& c, bool shortcuts, uint64_t* passes) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 100000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    c.arrange();
    vxm_rig_stops.clear();
    const uint64_t start = CPU.cycles;
    if (c.limit) {
        vxm_test_frame_hook = vxm_rig_record_stop;
        CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
    }
    vxm_test_set_no_shortcuts(!shortcuts);
    const uint64_t before = vxm_one_step_passes;
    EXPECT_EQ(vxm_rig_call(c.entry), 0);
    *passes = vxm_one_step_passes - before;
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    return capture(start);
}

void print_registers(uint32_t string) {
    CPU.a[0] = string;
    CPU.d[1] = 0xAAAA1A30;
    CPU.d[2] = 0xBBBB5555;
    CPU.d[3] = 0xCCCC0800;
    CPU.d[4] = 0xDDDDFF00;   // the y words wrap past 0xFFFF
}
const std::vector<uint8_t> kText = {'V', 'E', 'X', 'M', 'O', 'O', 'R', ' ', 0x7F, 0xFF, 0x01, 'Z', 0};

void grid(uint32_t state) {
    const uint32_t words[6] = {0, 1245, state, 5, 64, 40};   // the grid's code, state and delays
    for (uint32_t i = 0; i < 6; ++i) vxm_rig_w16(kGridRecord + 4 + 2 * i, words[i]);
    vxm_rig_w16(w_frame_count, 1);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0xD0D00000u + (uint32_t)i;
    CPU.a[5] = kGridRecord;
}

}  // namespace

TEST(SpriteAdderCalls, PassedTurnsLeaveTheMachineAsTheCallsDo) {
    // A print turn costs 286 cycles: MOVE.B (A0)+ 8, BEQ.S not taken 8, SUBI.B 8, ANDI.W
    // 8, ADDI.W 8, JSR (xxx).L 20, the adder 192 (MOVEM.L of three 32, MOVEA.L (xxx).L 20,
    // five MOVE.W Dn,(A0)+ 40, two LSR.W #6 36, ADDQ.L 8, MOVE.L A0,(xxx).L 20, MOVEM.L
    // of three 36), RTS 16, ADDI.W 8, BRA.S 10; its check point, the BRA, comes 8 + 286k
    // cycles after the call's start (the MOVE.W #$0101,D5 first). A grid turn is the call,
    // ADDI.W and DBRA taken: 246 cycles, 16 to a column.
    const Case cases[] = {
        {"a string in ROM", kPrint, [] { vxm_test_rom_poke_bytes(kRomString, kText); print_registers(kRomString); }, 0,
         true},
        {"a string in ROM, the limit at the fifth turn's check point", kPrint,
         [] { vxm_test_rom_poke_bytes(kRomString, kText); print_registers(kRomString); }, 8 + 5 * 286, true},
        {"a string in ROM, the limit one cycle before the second turn's", kPrint,
         [] { vxm_test_rom_poke_bytes(kRomString, kText); print_registers(kRomString); }, 8 + 2 * 286 - 1, true},
        {"a string in ROM into a full list", kPrint,
         [] {
             vxm_test_rom_poke_bytes(kRomString, kText);
             print_registers(kRomString);
             vxm_rig_w32(w_sprite_ptr, kList + 0x4000 - 3 * 16);   // room for three
         },
         0, true},
        {"a string in work RAM", kPrint,
         [] {
             for (size_t i = 0; i < kText.size(); ++i) vxm_rig_w8(kRamString + (uint32_t)i, kText[i]);
             print_registers(kRamString);
         },
         0, false},
        {"the grid going up", kGridDraw, [] { grid(2); }, 0, true},
        {"the grid going down, the limit inside its ninth column", kGridDraw, [] { grid(0); }, 8 * 16 * 246 + 1000, true},
        {"the grid going up, its stack in sprite RAM's page", kGridDraw,
         [] {
             grid(2);
             CPU.a[7] = 0x404000;
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t passes_on = 0, passes_off = 0;
        const Machine on = run(c, true, &passes_on);
        const Machine off = run(c, false, &passes_off);
        expect_same(on, off);
        EXPECT_EQ(passes_off, 0u);
        if (c.passed) {
            EXPECT_GT(passes_on, 0u);
        }
        if (c.limit) {
            EXPECT_FALSE(off.stops.empty()) << "the limit lies inside the call";
        }
    }
}

// The hand-worked figures of the string in ROM: twelve turns and the end's MOVE.B, BEQ.S
// taken (10) and RTS; the limit at the fifth turn's check point stops it there.
TEST(SpriteAdderCalls, TheStringsTurnsCostWhatTheirInstructionsDo) {
    const Case whole = {"", kPrint, [] { vxm_test_rom_poke_bytes(kRomString, kText); print_registers(kRomString); },
                        0, true};
    uint64_t passes = 0;
    const Machine m = run(whole, true, &passes);
    EXPECT_EQ(m.cycles, 8 + 12 * 286 + 8 + 10 + 16u);
    EXPECT_EQ(m.check_points, 12u);
    EXPECT_EQ(m.a[0], kRomString + 13);
    EXPECT_EQ(m.d[4], 0xDDDD0000u | ((0xFF00 + 12 * 0x200) & 0xFFFF));
    EXPECT_EQ(m.pc, 0x05A7DCu) << "the adder is the routine last entered";
    Case stopped = whole;
    stopped.limit = 8 + 5 * 286;
    const Machine s = run(stopped, true, &passes);
    ASSERT_EQ(s.stops.size(), 1u);
    EXPECT_EQ(s.stops[0].loop_pc, 0x00456Au);
    EXPECT_EQ(s.stops[0].cycles, 8 + 5 * 286u);
    EXPECT_EQ(s.stops[0].check_points, 5u);
}
