// The charge beam's cells of the per-player pools: the start-up script with the beam
// start, the segments with the beam tip, the cells on the player, the kind-table entries
// and the second entry into the kind-2 start-up steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t SLOT57 = 0x100E42;
constexpr uint32_t DISP1 = 0x100E46, DISP2 = 0x100E4A;
constexpr uint32_t SUB1 = 0x102D0C, SUB2 = 0x102D4C;
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC;
constexpr uint32_t POOL1 = 0x1038CE, POOL2 = 0x103BEE;
constexpr uint32_t BEAM1 = 0x103F0E, BEAM2 = 0x103F2E, TIP1 = 0x103F4E, TIP2 = 0x103F6E;
constexpr uint32_t HIDE1 = 0x103FF8, HIDE2 = 0x103FFA;
constexpr uint32_t END1 = 0x10E880, END2 = 0x10E882, DX1 = 0x10E87C, DX2 = 0x10E87E;
constexpr uint32_t SOUND_START = 0x06D8BE;
constexpr uint32_t SCRIPT = 0x0E0000;   // a start-up script in scratch program ROM

uint32_t cell(uint32_t pool, int n) { return pool + 32u * (uint32_t)n; }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
// D0.w of the first call of the sound starter since the trace was switched on.
uint32_t sound_value() {
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == SOUND_START) return e.d[0] & 0xFFFF;
    return 0xFFFFFFFFu;
}
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }

void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
}

// The slot-57 task's registers for cell A6.
void enter(uint32_t a6) {
    CPU.a[5] = SLOT57;
    CPU.a[6] = a6;
    CPU.d[7] = 0x55550017;
    CPU.d[0] = r16(a6);
    CPU.d[1] = 4u * (r16(a6) & 15);
}

void put_step(uint32_t at, uint32_t flags, uint32_t code, uint32_t disp, uint32_t size, uint32_t offsets) {
    vxm_test_rom_poke8(at, flags);
    vxm_test_rom_poke16(at + 2, code);
    vxm_test_rom_poke16(at + 4, disp);
    vxm_test_rom_poke16(at + 6, size);
    vxm_test_rom_poke32(at + 8, offsets);
}

// Player 1 at (0x3000, 0x2800), variant 1, style 1, level 2; its first sub-record at
// (0x1000, 0x2000); player 2 at (0x5000, 0x4800), variant 2, style 0, its sub-record at
// (0x1100, 0x2100). The attr tables give 0x0A0B / 0x0C0D to variant 1, 0x0E0F / 0x1011
// to variant 2.
void players() {
    vxm_rig_w32(P1 + 6, 0x30002800);
    vxm_rig_w16(P1 + 28, 1);
    vxm_rig_w16(P1 + 30, 1);
    vxm_rig_w16(P1 + 34, 2);
    vxm_rig_w32(SUB1 + 6, 0x10002000);
    vxm_rig_w32(P2 + 6, 0x50004800);
    vxm_rig_w16(P2 + 28, 2);
    vxm_rig_w16(P2 + 30, 0);
    vxm_rig_w16(P2 + 34, 3);
    vxm_rig_w32(SUB2 + 6, 0x11002100);
    vxm_test_rom_poke16(0x010430 + 2, 0x0A0B);
    vxm_test_rom_poke16(0x010430 + 4, 0x0E0F);
    vxm_test_rom_poke16(0x0104EC + 2, 0x0C0D);
    vxm_test_rom_poke16(0x0104EC + 4, 0x1011);
}

// A start-up cell of the given kind at level 2 (script offset 8), marker `marker`, with
// its script [0x00, 0x81, 0x80] at SCRIPT through the kind's table.
void startup_cell(uint32_t at, uint32_t kind, uint32_t table, uint32_t marker) {
    vxm_test_rom_poke32(table + 8, SCRIPT);
    put_step(SCRIPT, 0x00, 0x1111, 0x0123, 0x0202, 0x00400080);
    put_step(SCRIPT + 12, 0x81, 0x2222, 0x0200, 0x0303, 0x00100020);
    put_step(SCRIPT + 24, 0x80, 0x3333, 0x0777, 0x0404, 0x00300030);
    vxm_rig_w16(at + 0, 0x8040 | kind);
    vxm_rig_w16(at + 2, 0x1234);
    vxm_rig_w32(at + 20, 0xAABBCCDD);
    vxm_rig_w16(at + 24, 0x0064);
    vxm_rig_w8(at + 26, marker);
    vxm_rig_w8(at + 27, 8);
    vxm_rig_w8(at + 29, 0);
}

TEST(BeamStartup, Kind0Player1RunsItsScriptAndStartsTheBeam) {
    begin();
    players();
    const uint32_t c = cell(POOL1, 21);
    startup_cell(c, 0, 0x00FD0A, 1);
    // Fields the beam start leaves as they were.
    vxm_rig_w16(BEAM1 + 16, 0x6B6B);
    vxm_rig_w16(BEAM1 + 30, 0x7C7C);
    vxm_rig_w32(cell(POOL1, 23) + 6, 0x01020304);
    vxm_rig_w16(cell(POOL1, 24) + 4, 0x4D4D);

    // Pass 1: an ordinary step, drawn at the sub-record's x plus the displacement.
    enter(c);
    ASSERT_EQ(vxm_rig_call(0x00FA8C), 0);
    EXPECT_EQ(r16(c + 6), 0x1123u);
    EXPECT_EQ(r16(c + 8), 0x2000u);
    EXPECT_EQ(r16(c + 4), 0x1111u);
    EXPECT_EQ(r16(c + 10), 0x0202u);
    EXPECT_EQ(r32(c + 12), 0x00400080u);
    EXPECT_EQ(r16(DISP1), 0x0123u);
    EXPECT_EQ(r8(c + 28), 0x00u);
    EXPECT_EQ(r8(c + 29), 1u);
    EXPECT_EQ(r16(BEAM1), 0u);
    ASSERT_EQ(sprites_added(), 1u);
    EXPECT_EQ(r32(SPRITES), 0x12341111u);
    EXPECT_EQ(CPU.a[6], c);
    EXPECT_EQ(CPU.d[7], 0x55550017u);

    // Pass 2: flag 0x81 starts the beam, then the step applies and the cell is drawn.
    vxm_rig_trace_entries(true);
    enter(c);
    ASSERT_EQ(vxm_rig_call(0x00FA8C), 0);
    EXPECT_EQ(r16(BEAM1 + 0), 0x8000u);
    EXPECT_EQ(r32(BEAM1 + 2), 0x38002800u);
    EXPECT_EQ(r16(BEAM1 + 6), 0u);
    EXPECT_EQ(r32(BEAM1 + 8), 0xAABBCCDDu);
    EXPECT_EQ(r16(BEAM1 + 12), 0u);
    EXPECT_EQ(r16(BEAM1 + 14), 0x0064u);
    EXPECT_EQ(r16(BEAM1 + 24), 1u);
    EXPECT_EQ(r16(BEAM1 + 26), 1u);
    EXPECT_EQ(r16(BEAM1 + 28), 0x0064u);
    EXPECT_EQ(r16(BEAM1 + 16), 0x6B6Bu);
    EXPECT_EQ(r16(BEAM1 + 30), 0x7C7Cu);
    const uint32_t ship = cell(POOL1, 23), glow = cell(POOL1, 24);
    const uint32_t ship_words[] = {0x8003, 0x0A0B, 0x1B1B, 0x0102, 0x0304, 0x0303, 0xFC00, 0xFA00,
                                   0x0E00, 0x0400, 0x0400, 0x0400, 0x0064, 0x0108, 0x0002};
    for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(r16(ship + 2 * i), ship_words[i]) << "cell 23 +" << 2 * i;
    EXPECT_EQ(r16(glow + 0), 0x8004u);
    EXPECT_EQ(r16(glow + 2), 0x0A0Bu);
    EXPECT_EQ(r16(glow + 4), 0x4D4Du);
    EXPECT_EQ(r16(glow + 26), 4u);
    EXPECT_EQ(r16(glow + 28), 0x0108u);
    EXPECT_EQ(r16(glow + 30), 0xFFFFu);
    EXPECT_EQ(r8(SUB1) & 0x20, 0x20u);
    ASSERT_EQ(vxm_rig_entry_calls(SOUND_START), 1);
    EXPECT_EQ(sound_value(), 0x18u);
    EXPECT_EQ(r8(c + 28), 0x7Eu);
    EXPECT_EQ(r16(c + 4), 0x2222u);
    EXPECT_EQ(r16(c + 6), 0x1200u);
    EXPECT_EQ(r8(c + 29), 2u);
    EXPECT_EQ(sprites_added(), 2u);

    // Pass 3: the end step frees the cell; it has taken the sub-record's place only.
    vxm_rig_w32(SUB1 + 6, 0x10802080);
    enter(c);
    ASSERT_EQ(vxm_rig_call(0x00FA8C), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r8(c + 28), 0x7Fu);
    EXPECT_EQ(r32(c + 6), 0x10802080u);
    EXPECT_EQ(r16(c + 4), 0x2222u);
    EXPECT_EQ(r16(c + 10), 0x0303u);
    EXPECT_EQ(r8(c + 29), 2u);
    EXPECT_EQ(r16(DISP1), 0x0200u);
    EXPECT_EQ(sprites_added(), 2u);
}

// Kinds 1 and 2 of both players read their own tables, displacement words and sounds.
TEST(BeamStartup, EachKindRunsItsOwnTable) {
    struct Case {
        uint32_t entry, kind, table, pool, disp, sound, sub;
    };
    const Case cases[] = {
        {0x00FA90, 1, 0x00FDB2, POOL1, DISP1, 0x1C, SUB1}, {0x00FA94, 2, 0x00FE5A, POOL1, DISP1, 0x20, SUB1},
        {0x00FAB4, 0, 0x00FD0A, POOL2, DISP2, 0x24, SUB2}, {0x00FAB8, 1, 0x00FDB2, POOL2, DISP2, 0x28, SUB2},
        {0x00FABC, 2, 0x00FE5A, POOL2, DISP2, 0x2C, SUB2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        begin();
        players();
        const uint32_t c = cell(k.pool, 21);
        startup_cell(c, k.kind, k.table, k.pool == POOL1 ? 1 : 0);
        vxm_rig_w8(c + 29, 1);   // straight to the beam-start step
        vxm_rig_trace_entries(true);
        enter(c);
        ASSERT_EQ(vxm_rig_call(k.entry), 0);
        EXPECT_EQ(r16(c + 4), 0x2222u);
        EXPECT_EQ(r16(k.disp), 0x0200u);
        EXPECT_EQ(r32(c + 6), (r32(k.sub + 6) + 0x02000000u));
        EXPECT_EQ(r8(k.sub) & 0x20, 0x20u);
        ASSERT_EQ(vxm_rig_entry_calls(SOUND_START), 1);
        EXPECT_EQ(sound_value(), k.sound);
        EXPECT_EQ(sprites_added(), 1u);
    }
}

// The marker chooses the beam and the cells; A4 and the sound come from the handler.
TEST(BeamStart, Player2CellWithMarker1ArmsPlayer1sBeam) {
    begin();
    players();
    const uint32_t c = cell(POOL2, 21);
    startup_cell(c, 0, 0x00FD0A, 1);
    vxm_rig_w8(c + 29, 1);
    vxm_rig_trace_entries(true);
    enter(c);
    ASSERT_EQ(vxm_rig_call(0x00FAB4), 0);
    EXPECT_EQ(r16(BEAM1), 0x8000u);
    EXPECT_EQ(r16(BEAM2), 0u);
    EXPECT_EQ(r16(cell(POOL1, 23)), 0x8003u);
    EXPECT_EQ(r16(cell(POOL2, 23)), 0u);
    EXPECT_EQ(r8(SUB2) & 0x20, 0x20u);
    EXPECT_EQ(r8(SUB1) & 0x20, 0u);
    EXPECT_EQ(sound_value(), 0x24u);
    EXPECT_EQ(vxm_rig_entry_calls(SOUND_START), 1);
}

TEST(BeamStart, RegistersAndTheKind6Column) {
    begin();
    players();
    const uint32_t c = cell(POOL2, 21);
    startup_cell(c, 6, 0x01015A, 0);   // marker 0: player 2, variant 2, style 0
    const uint32_t keep_a[] = {0x00A00000, 0x00A11111, 0, 0, SUB2};
    for (int i = 0; i < 5; ++i) CPU.a[i] = keep_a[i];
    CPU.a[6] = c;
    CPU.d[4] = 0x44444444;
    CPU.d[5] = 0x777700A0;
    CPU.d[7] = 0x77777777;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(0x010436), 0);
    EXPECT_EQ(CPU.a[0], 0x00A00000u);
    EXPECT_EQ(CPU.a[1], 0x00A11111u);
    EXPECT_EQ(CPU.a[4], SUB2);
    EXPECT_EQ(CPU.a[6], c);
    EXPECT_EQ(CPU.d[4], 0x44444444u);
    EXPECT_EQ(CPU.d[5], 0x777700A0u);
    EXPECT_EQ(CPU.d[7], 0x77777777u);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0x0064u);
    EXPECT_EQ(CPU.d[1], 0x58004800u);
    EXPECT_EQ(CPU.d[2] & 0xFFFF, 8u);
    EXPECT_EQ(CPU.d[3], 0u);
    const uint32_t ship = cell(POOL2, 23), glow = cell(POOL2, 24);
    const uint32_t ship_words[] = {0x8007, 0x1011, 0x1B51};
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(r16(ship + 2 * i), ship_words[i]);
    const uint32_t tail[] = {0x0404, 0xFA00, 0xF800, 0x0E00, 0x0600, 0x0600, 0x0600, 0x0064, 0x0008, 0x0002};
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(r16(ship + 10 + 2 * i), tail[i]) << "cell 23 +" << 10 + 2 * i;
    EXPECT_EQ(r16(glow), 0x8008u);
    EXPECT_EQ(r16(glow + 2), 0x1011u);
    EXPECT_EQ(r16(glow + 26), 8u);
    EXPECT_EQ(r16(glow + 28), 0x0008u);
    EXPECT_EQ(r16(glow + 30), 0xFFFFu);
    EXPECT_EQ(r32(BEAM2 + 2), 0x58004800u);
    EXPECT_EQ(r16(BEAM2 + 24), 2u);
    EXPECT_EQ(r16(BEAM2 + 26), 0u);
}

// 0x00FE00: the kind-2 steps from the cell's placement on, with the prologue's registers.
TEST(BeamStartup, SecondEntryIntoKind2) {
    begin();
    players();
    const uint32_t c = cell(POOL1, 21);
    startup_cell(c, 2, 0x00FE5A, 1);
    vxm_rig_w8(c + 29, 1);
    vxm_rig_trace_entries(true);
    CPU.a[5] = SLOT57;
    CPU.a[6] = c;
    CPU.d[0] = 0x0A000B00;
    CPU.a[1] = DISP2;
    CPU.a[4] = SUB2;
    CPU.d[5] = 0x2C;
    ASSERT_EQ(vxm_rig_call(0x00FE00), 0);
    EXPECT_EQ(r16(c + 6), 0x0C00u);
    EXPECT_EQ(r16(c + 8), 0x0B00u);
    EXPECT_EQ(r16(DISP2), 0x0200u);
    EXPECT_EQ(r16(DISP1), 0u);
    EXPECT_EQ(r8(SUB2) & 0x20, 0x20u);
    EXPECT_EQ(r16(BEAM1), 0x8000u);
    EXPECT_EQ(sound_value(), 0x2Cu);
    EXPECT_EQ(sprites_added(), 1u);
}

// Both prologues of kind 2 arrive at the shared start-up steps (player 1's by its
// branch, player 2's by falling in), and kind 0's start-up mode falls into its last add
// whenever a step is applied: a traced run sees 0x00FE00 and 0x00FD00 entered there.
// Kind 1's code has no entry of its own on the way, kind 0's end step frees the cell
// before the add, and segment mode goes past both.
TEST(BeamStartup, ATracedRunSeesTheSharedStepsAndTheLastAddEntered) {
    struct Case {
        uint32_t handler, kind, table, pool;
        uint32_t step;   // 0: an ordinary step; 2: the end step
        bool segment;
        std::vector<uint32_t> want;
    };
    const Case cases[] = {
        {0x00FC76, 0, 0x00FD0A, POOL1, 0, false, {0x00FD00}}, {0x00FC94, 0, 0x00FD0A, POOL2, 0, false, {0x00FD00}},
        {0x00FC76, 0, 0x00FD0A, POOL1, 2, false, {}},         {0x00FD1E, 1, 0x00FDB2, POOL1, 0, false, {}},
        {0x00FD3C, 1, 0x00FDB2, POOL2, 0, false, {}},         {0x00FDC6, 2, 0x00FE5A, POOL1, 0, false, {0x00FE00}},
        {0x00FDE4, 2, 0x00FE5A, POOL2, 0, false, {0x00FE00}}, {0x00FDC6, 2, 0x00FE5A, POOL1, 2, false, {0x00FE00}},
        {0x00FC76, 0, 0x00FD0A, POOL1, 0, true, {}},          {0x00FDE4, 2, 0x00FE5A, POOL2, 0, true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.handler) + " step " + std::to_string(k.step) + (k.segment ? " segment" : ""));
        begin();
        players();
        const uint32_t c = cell(k.pool, 21);
        startup_cell(c, k.kind, k.table, k.pool == POOL1 ? 1 : 0);
        vxm_rig_w8(c + 29, k.step);
        if (k.segment) {
            vxm_rig_w16(c, 0x8000 | k.kind);
            vxm_rig_w16(c + 6, 0x1000);
            vxm_rig_w16(END1, 0x5000);
            vxm_rig_w16(END2, 0x5000);
        }
        vxm_rig_trace_entries(true);
        enter(c);
        vxm_rig_trace_jumps(true);
        ASSERT_EQ(vxm_rig_call(k.handler), 0);
        std::vector<uint32_t> seen;
        for (uint32_t t : vxm_rig_jumps())
            if (t == 0x00FD00 || t == 0x00FE00) seen.push_back(t);
        vxm_rig_trace_jumps(false);
        EXPECT_EQ(seen, k.want);
        EXPECT_EQ(r16(c) == 0, !k.segment && k.step == 2);
    }
}

TEST(BeamStartup, StepIndexWrapsAfter256Steps) {
    begin();
    players();
    const uint32_t c = cell(POOL1, 21);
    startup_cell(c, 0, 0x00FD0A, 1);
    put_step(SCRIPT + 255 * 12, 0x00, 0x0FFF, 0, 0x0101, 0);
    vxm_rig_w8(c + 29, 255);
    enter(c);
    ASSERT_EQ(vxm_rig_call(0x00FA8C), 0);
    EXPECT_EQ(r16(c + 4), 0x0FFFu);
    EXPECT_EQ(r8(c + 29), 0u);
}

// ---- segments ----------------------------------------------------------------------

struct Segment {
    uint32_t x = 0x1000, marker = 1, dx = 0x0010;
    uint32_t end = 0x5000, tip_status = 0x8000, tip_x = 0x4000, countdown = 3, beam0 = 0;
    uint32_t hide1 = 0, hide2 = 0;
    int x_flag = 0;   // X as the segment finds it
    uint32_t at = 0;  // the cell, where not the pool's cell 5
};

void segment_scene(const Segment& s, uint32_t c);

// A segment in player 1's pool cell 5 run by the kind-0 entry of `entry`.
uint32_t run_segment(const Segment& s, uint32_t entry = 0x00FA8C, uint64_t* boundaries = nullptr,
                     bool shortcuts = true) {
    begin();
    players();
    const uint32_t c = s.at ? s.at : cell(entry >= 0x00FAB4 ? POOL2 : POOL1, 5);
    segment_scene(s, c);
    enter(c);
    const uint64_t before = CPU.boundary_count;
    CPU.flag_x = s.x_flag;
    vxm_test_set_no_shortcuts(!shortcuts);
    EXPECT_EQ(vxm_rig_call(entry), 0);
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    if (boundaries) *boundaries = CPU.boundary_count - before;
    EXPECT_EQ(CPU.a[6], c);
    EXPECT_EQ(CPU.d[7], 0x55550017u);
    return c;
}

// The segment's cell at `c` (kind 0) and the records and tables its way reads.
void segment_scene(const Segment& s, uint32_t c) {
    vxm_rig_w16(c, 0x8000);
    vxm_rig_w16(c + 2, 0x4321);
    vxm_rig_w16(c + 6, s.x);
    vxm_rig_w32(c + 20, 0x11223344);
    vxm_rig_w8(c + 29, s.marker);
    vxm_rig_w16(DX1, s.dx);
    vxm_rig_w16(DX2, 0x0020);
    vxm_rig_w16(END1, s.end);
    vxm_rig_w16(END2, s.end);
    for (uint32_t tip : {TIP1, TIP2}) {
        vxm_rig_w16(tip, s.tip_status);
        vxm_rig_w16(tip + 6, s.tip_x);
        vxm_rig_w16(tip + 22, s.countdown);
    }
    vxm_rig_w8(BEAM1, s.beam0);
    vxm_rig_w8(BEAM2, s.beam0);
    vxm_rig_w16(HIDE1, s.hide1);
    vxm_rig_w16(HIDE2, s.hide2);
    vxm_test_rom_poke32(0x010752 + 20 * 1 + 4 * 2, 0x00ABC000);   // player 1: variant 1, level 2
    vxm_test_rom_poke32(0x010752 + 20 * 2 + 4 * 3, 0x00ABC100);   // player 2: variant 2, level 3
    vxm_test_rom_poke32(0x01096E + 4 * 2, 0x00ABC200);            // style 1, level 2
}

TEST(BeamSegment, RunsForwardOnThePlayersLine) {
    uint64_t b = 0;
    const uint32_t c = run_segment(Segment{}, 0x00FA8C, &b);
    EXPECT_EQ(r16(c + 6), 0x1410u);
    EXPECT_EQ(r16(c + 8), 0x2800u);
    EXPECT_EQ(r16(c), 0x8000u);
    EXPECT_EQ(r32(BEAM1 + 8), 0x11223344u);
    EXPECT_EQ(r16(TIP1 + 6), 0x4000u);
    EXPECT_EQ(sprites_added(), 1u);
    EXPECT_EQ(r32(SPRITES), 0x43210000u | r16(c + 4));
    EXPECT_EQ(b, 1u);   // the jump back to the end test with the countdown running
}

// The segment's add to its x is the last instruction before a hidden segment's RTS to
// set X: the carry out of the 16-bit sum x + dx + $400 (here $410).
TEST(BeamSegment, HiddenSegmentReturnsTheCarryOfItsAdvanceInX) {
    struct Case {
        uint32_t x, moved;
        int x_before, x_after;
    };
    const Case cases[] = {{0xFC00, 0x0010, 0, 1}, {0xFBF0, 0x0000, 0, 1}, {0x1000, 0x1410, 1, 0},
                          {0xFBEF, 0xFFFF, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        Segment s;
        s.x = k.x;
        s.hide1 = 1;
        s.x_flag = k.x_before;
        s.tip_x = 0xFFFF;
        s.end = 0xFFFF;
        const uint32_t c = run_segment(s);
        EXPECT_EQ(r16(c + 6), k.moved);
        EXPECT_EQ(CPU.flag_x, k.x_after);
        EXPECT_EQ(sprites_added(), 0u);
    }
}

TEST(BeamSegment, ScreenEdge) {
    struct Case {
        uint32_t x;
        bool ends;
    };
    const Case cases[] = {{0x57FF - 0x0410, false}, {0x5800 - 0x0410, true}, {0x8000 - 0x0410, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        Segment s;
        s.x = k.x;
        s.end = 0xFFFF;
        s.tip_x = 0xFFFF;
        uint64_t b = 0;
        const uint32_t c = run_segment(s, 0x00FA8C, &b);
        EXPECT_EQ(r16(c) == 0, k.ends);
        EXPECT_EQ(r8(BEAM1 + 1) & 1, k.ends ? 1u : 0u);
        EXPECT_EQ(r16(BEAM1 + 12), k.ends ? 1u : 0u);
        EXPECT_EQ(sprites_added(), k.ends ? 0u : 1u);
        if (k.ends) {
            EXPECT_EQ(b, 1u);
        }
    }
    // A later segment finds the beam marked and changes nothing of it.
    Segment s;
    s.x = 0x5800;
    run_segment(s);
    vxm_rig_w8(BEAM1 + 1, 0);
    vxm_rig_w16(cell(POOL1, 6), 0x8000);
    vxm_rig_w16(cell(POOL1, 6) + 6, 0x5800);
    vxm_rig_w8(cell(POOL1, 6) + 29, 1);
    enter(cell(POOL1, 6));
    ASSERT_EQ(vxm_rig_call(0x00FA8C), 0);
    EXPECT_EQ(r8(BEAM1 + 1), 0u);
    EXPECT_EQ(r16(BEAM1 + 12), 1u);
    EXPECT_EQ(r16(cell(POOL1, 6)), 0u);
}

TEST(BeamSegment, BlockedBeamKeepsTheTipAlive) {
    Segment s;
    s.beam0 = 0x10;
    s.countdown = 0;
    uint64_t b = 0;
    run_segment(s, 0x00FA8C, &b);
    EXPECT_EQ(r16(TIP1 + 22), 5u);
    EXPECT_EQ(r16(TIP1), 0x8000u);
    EXPECT_EQ(sprites_added(), 1u);
    EXPECT_EQ(b, 0u);
}

// Player 1 has style 1 (the style-1 list by level); player 2 style 0, variant 2, level 3.
TEST(BeamSegment, AtTheEndWithTheTipIdleItStartsThere) {
    struct Case {
        uint32_t marker, tip, list;
    };
    for (const Case& k : {Case{1, TIP1, 0x00ABC200}, Case{0, TIP2, 0x00ABC100}}) {
        SCOPED_TRACE(k.marker);
        Segment s;
        s.x = 0x4C00;   // reaches 0x5010, past the end 0x5000
        s.marker = k.marker;
        s.tip_status = 0;
        s.tip_x = 0;
        const uint32_t c = run_segment(s);
        EXPECT_EQ(r16(c), 0u);
        EXPECT_EQ(r16(k.tip), 0x8000u);
        EXPECT_EQ(r16(k.tip + 6), 0x5000u);
        EXPECT_EQ(r16(k.tip + 8), 0x2800u);
        EXPECT_EQ(r32(k.tip + 18), k.list);
        EXPECT_EQ(r16(k.tip == TIP1 ? TIP2 : TIP1), 0u);
        EXPECT_EQ(sprites_added(), 0u);
    }
}

TEST(BeamSegment, AtTheEndWithTheTipActiveItEndsAlone) {
    Segment s;
    s.x = 0x4C00;
    s.tip_x = 0x1234;
    const uint32_t c = run_segment(s);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r16(TIP1 + 6), 0x1234u);
    EXPECT_EQ(r32(TIP1 + 18), 0u);
    EXPECT_EQ(sprites_added(), 0u);
}

TEST(BeamSegment, AtOrPastTheTipTheTipMoves) {
    for (uint32_t tip_x : {0x1410u, 0x1000u}) {
        Segment s;
        s.tip_x = tip_x;
        run_segment(s);
        EXPECT_EQ(r16(TIP1 + 6), 0x1410u);
        EXPECT_EQ(r16(TIP1 + 8), 0x2800u);
        EXPECT_EQ(r32(TIP1 + 18), 0x00ABC200u);
        EXPECT_EQ(sprites_added(), 1u);
    }
    Segment s;
    s.tip_x = 0x1411;
    run_segment(s);
    EXPECT_EQ(r16(TIP1 + 6), 0x1411u);
}

TEST(BeamSegment, UnblockedWithTheCountdownOutTheTipGoesIdle) {
    Segment s;
    s.x = 0x4C00;   // beyond the end, yet drawn: the end test is skipped
    s.countdown = 0;
    uint64_t b = 0;
    const uint32_t c = run_segment(s, 0x00FA8C, &b);
    EXPECT_EQ(r16(TIP1), 0u);
    EXPECT_EQ(r16(c), 0x8000u);
    EXPECT_EQ(sprites_added(), 1u);
    EXPECT_EQ(b, 0u);
}

TEST(BeamSegment, MarkerChoosesBeamTipEndAndDrawBlock) {
    Segment s;
    s.marker = 0;
    s.hide1 = 1;   // player 1's block does not hide a marker-0 segment
    const uint32_t c = run_segment(s);
    EXPECT_EQ(r16(c + 6), 0x1410u);   // player 1's dx
    EXPECT_EQ(r16(c + 8), 0x2800u);   // and y
    EXPECT_EQ(r32(BEAM2 + 8), 0x11223344u);
    EXPECT_EQ(r32(BEAM1 + 8), 0u);
    EXPECT_EQ(sprites_added(), 1u);
}

TEST(BeamSegment, DrawBlocks) {
    struct Case {
        uint32_t marker, hide1, hide2;
        bool drawn;
        uint64_t boundaries;   // the countdown's jump back, and player 2's hidden exit
    };
    const Case cases[] = {{1, 1, 0, false, 1}, {1, 0, 1, true, 1}, {0, 0, 1, false, 2}, {0, 1, 0, true, 1}};
    for (const Case& k : cases) {
        Segment s;
        s.marker = k.marker;
        s.hide1 = k.hide1;
        s.hide2 = k.hide2;
        uint64_t b = 0;
        run_segment(s, 0x00FAB8, &b);   // player 2's kind-1 handler: its dx 0x20 and y
        EXPECT_EQ(r16(cell(POOL2, 5) + 6), 0x1420u);
        EXPECT_EQ(r16(cell(POOL2, 5) + 8), 0x4800u);
        EXPECT_EQ(sprites_added(), k.drawn ? 1u : 0u);
        EXPECT_EQ(b, k.boundaries);
    }
}

TEST(BeamTipStart, RegistersOut) {
    begin();
    vxm_test_rom_poke32(0x010752 + 40 + 12, 0x00C0FFEE);
    vxm_rig_w16(cell(POOL1, 3) + 8, 0x2468);
    CPU.a[0] = TIP1;
    CPU.a[6] = cell(POOL1, 3);
    CPU.d[1] = 0x00003000;
    CPU.d[3] = 3;
    CPU.d[4] = 2;
    CPU.d[5] = 0;
    ASSERT_EQ(vxm_rig_call(0x0105E2), 0);
    EXPECT_EQ(r16(TIP1), 0x8000u);
    EXPECT_EQ(r16(TIP1 + 6), 0x3000u);
    EXPECT_EQ(r16(TIP1 + 8), 0x2468u);
    EXPECT_EQ(r32(TIP1 + 18), 0x00C0FFEEu);
    EXPECT_EQ(CPU.d[3] & 0xFFFF, 12u);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 40u);
    EXPECT_EQ(CPU.d[5] & 0xFFFF, 8u);
    EXPECT_EQ(CPU.a[0], TIP1 + 22);
    EXPECT_EQ(CPU.a[1], 0x010752u + 40 + 12 + 4);
}

// ---- cells on the player -----------------------------------------------------------

void ship_cell(uint32_t at, uint32_t status, uint32_t code, uint32_t marker) {
    vxm_rig_w16(at, status);
    vxm_rig_w16(at + 2, 0x0A0B);
    vxm_rig_w16(at + 4, code);
    vxm_rig_w16(at + 10, 0x0303);
    vxm_rig_w8(at + 26, marker);
    vxm_rig_w8(at + 27, 12);
}

TEST(ShipCell, CodeCycleOnOddPassesOnly) {
    struct Case {
        uint32_t entry, status, frame, code, next;
        bool drawn;
    };
    const Case cases[] = {
        {0x00FA98, 0x8003, 0, 0x1B1B, 0x1B1B, false}, {0x00FA98, 0x8003, 1, 0x1B1B, 0x1B24, true},
        {0x00FA98, 0x8003, 1, 0x1B48, 0x1B1B, true},  {0x00FA98, 0x8003, 1, 0x1B4A, 0x1B53, true},
        {0x00FA98, 0x8003, 1, 0xFFFC, 0x0005, true},  {0x00FAA8, 0x8007, 1, 0x1BA1, 0x1B51, true},
        {0x00FAA8, 0x8007, 1, 0x1B51, 0x1B61, true},  {0x00FAA8, 0x8007, 0, 0x1B51, 0x1B51, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        begin();
        players();
        vxm_rig_w16(w_frame_count, k.frame);
        const uint32_t c = cell(POOL1, 23);
        ship_cell(c, k.status, k.code, 1);
        enter(c);
        ASSERT_EQ(vxm_rig_call(k.entry), 0);
        EXPECT_EQ(r32(c + 6), 0x30002800u);
        EXPECT_EQ(r16(c + 4), k.next);
        EXPECT_EQ(sprites_added(), k.drawn ? 1u : 0u);
        EXPECT_EQ(CPU.a[6], c);
        EXPECT_EQ(CPU.d[7], 0x55550017u);
    }
}

// Player 2's kind-3 cell at level 3: only its marker byte +26 chooses the draw block.
TEST(ShipCell, MarkerChoosesTheDrawBlock) {
    struct Case {
        uint32_t entry, hide1, hide2;
        bool drawn;
        uint64_t boundaries;
    };
    const Case cases[] = {{0x00FAC0, 1, 0, true, 0}, {0x00FAC0, 0, 1, false, 1},
                          {0x00FAD0, 1, 0, true, 0}, {0x00FAD0, 0, 1, false, 1}};
    for (const Case& k : cases) {
        begin();
        players();
        vxm_rig_w16(w_frame_count, 1);
        vxm_rig_w16(HIDE1, k.hide1);
        vxm_rig_w16(HIDE2, k.hide2);
        const uint32_t c = cell(POOL2, 23);
        ship_cell(c, k.entry == 0x00FAC0 ? 0x8003 : 0x8007, 0x1B1B, 0);
        enter(c);
        const uint64_t before = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(k.entry), 0);
        EXPECT_EQ(r32(c + 6), 0x50004800u);
        EXPECT_EQ(sprites_added(), k.drawn ? 1u : 0u);
        EXPECT_EQ(CPU.boundary_count - before, k.boundaries);
    }
    // Player 1's hidden exit is no check point.
    begin();
    players();
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(HIDE1, 1);
    ship_cell(cell(POOL1, 23), 0x8003, 0x1B1B, 1);
    enter(cell(POOL1, 23));
    const uint64_t before = CPU.boundary_count;
    ASSERT_EQ(vxm_rig_call(0x00FA98), 0);
    EXPECT_EQ(sprites_added(), 0u);
    EXPECT_EQ(CPU.boundary_count - before, 0u);
}

// Frame entries for levels 0 and 2, variant 1 (+26 = 4): step 3 then 5.
void frame_table(uint32_t table) {
    const uint16_t level0[10] = {0x0202, 0x0010, 0x0020, 3, 0, 0, 0x0109, 0x0100, 0, 0};
    const uint16_t level2[10] = {0x0404, 0x0030, 0x0040, 5, 0, 0, 0x021E, 0x0200, 0, 0};
    for (uint32_t i = 0; i < 10; ++i) {
        vxm_test_rom_poke16(table + 2 * i, level0[i]);
        vxm_test_rom_poke16(table + 40 + 2 * i, level2[i]);
    }
}

TEST(GlowCell, LoadsOnALevelChangeAndCycles) {
    struct Case {
        uint32_t entry, status, table, pool, sub, player;
    };
    const Case cases[] = {{0x00FA9C, 0x8004, 0x00FF36, POOL1, SUB1, P1}, {0x00FAC4, 0x8004, 0x00FF36, POOL2, SUB2, P2},
                          {0x00FAAC, 0x8008, 0x010236, POOL1, SUB1, P1}, {0x00FAD4, 0x8008, 0x010236, POOL2, SUB2, P2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        begin();
        players();
        frame_table(k.table);
        vxm_rig_w16(k.player + 34, 0);
        const uint32_t c = cell(k.pool, 24);
        vxm_rig_w16(c, k.status);
        vxm_rig_w16(c + 2, 0x0A0B);
        vxm_rig_w16(c + 26, 4);
        vxm_rig_w16(c + 28, k.pool == POOL1 ? 0x0108 : 0x000C);
        vxm_rig_w16(c + 30, 0xFFFF);
        // A new cell loads level 0 and draws start + step.
        enter(c);
        ASSERT_EQ(vxm_rig_call(k.entry), 0);
        EXPECT_EQ(r32(c + 6), r32(k.sub + 6));
        EXPECT_EQ(r16(c + 30), 0u);
        EXPECT_EQ(r16(c + 10), 0x0202u);
        EXPECT_EQ(r32(c + 12), 0x00100020u);
        EXPECT_EQ(r16(c + 16), 3u);
        EXPECT_EQ(r32(c + 18), 0x01090100u);
        EXPECT_EQ(r16(c + 4), 0x0103u);
        EXPECT_EQ(sprites_added(), 1u);
        // Two passes on: 0x0106, then 0x0109 is the end and wraps to the start.
        for (uint32_t expect : {0x0106u, 0x0100u}) {
            enter(c);
            ASSERT_EQ(vxm_rig_call(k.entry), 0);
            EXPECT_EQ(r16(c + 4), expect);
        }
        // A level change reloads on the next pass.
        vxm_rig_w16(k.player + 34, 2);
        enter(c);
        ASSERT_EQ(vxm_rig_call(k.entry), 0);
        EXPECT_EQ(r16(c + 30), 2u);
        EXPECT_EQ(r16(c + 10), 0x0404u);
        EXPECT_EQ(r16(c + 4), 0x0205u);
        EXPECT_EQ(sprites_added(), 4u);
    }
}

TEST(GlowCell, HiddenByItsMarkersBlock) {
    struct Case {
        uint32_t marker, hide1, hide2;
        bool drawn;
        uint64_t boundaries;
    };
    const Case cases[] = {{1, 1, 0, false, 0}, {1, 0, 1, true, 0}, {0, 0, 1, false, 1}, {0, 1, 0, true, 0}};
    for (const Case& k : cases) {
        begin();
        players();
        frame_table(0x00FF36);
        vxm_rig_w16(P1 + 34, 0);
        vxm_rig_w16(HIDE1, k.hide1);
        vxm_rig_w16(HIDE2, k.hide2);
        const uint32_t c = cell(POOL1, 24);
        vxm_rig_w16(c, 0x8004);
        vxm_rig_w16(c + 26, 4);
        vxm_rig_w8(c + 28, k.marker);
        vxm_rig_w16(c + 30, 0xFFFF);
        enter(c);
        const uint64_t before = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(0x00FA9C), 0);
        EXPECT_EQ(r16(c + 4), 0x0103u);
        EXPECT_EQ(sprites_added(), k.drawn ? 1u : 0u);
        EXPECT_EQ(CPU.boundary_count - before, k.boundaries);
    }
}

// ---- kind-table entries ------------------------------------------------------------

// Each entry costs its branch's 10 cycles more than the handler it leads to.
TEST(PoolKindTable, EntriesCostTheirBranch) {
    struct Case {
        uint32_t entry, handler, status, pool;
    };
    const Case cases[] = {
        {0x00FA8C, 0x00FC76, 0x8040, POOL1}, {0x00FA90, 0x00FD1E, 0x8000, POOL1}, {0x00FA94, 0x00FDC6, 0x8040, POOL1},
        {0x00FA98, 0x00FE6E, 0x8003, POOL1}, {0x00FA9C, 0x00FEBA, 0x8004, POOL1}, {0x00FAA8, 0x01016E, 0x8007, POOL1},
        {0x00FAAC, 0x0101BA, 0x8008, POOL1}, {0x00FAB4, 0x00FC94, 0x8000, POOL2}, {0x00FAB8, 0x00FD3C, 0x8040, POOL2},
        {0x00FABC, 0x00FDE4, 0x8000, POOL2}, {0x00FAC0, 0x00FE76, 0x8003, POOL2}, {0x00FAC4, 0x00FEC8, 0x8004, POOL2},
        {0x00FAD0, 0x010176, 0x8007, POOL2}, {0x00FAD4, 0x0101C8, 0x8008, POOL2},
        {0x00FAA4, 0x010098, 0x8040, POOL1}, {0x00FACC, 0x0100D8, 0x8000, POOL2},
        {0x00FAA0, 0x00FF9A, 0x8005, POOL1}, {0x00FAC8, 0x00FFB4, 0x8005, POOL2},
        {0x00FAB0, 0x01029A, 0x8009, POOL1}, {0x00FAD8, 0x0102B4, 0x8009, POOL2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        uint64_t cycles[2];
        const uint32_t targets[2] = {k.entry, k.handler};
        for (int i = 0; i < 2; ++i) {
            begin();
            players();
            vxm_rig_w16(w_frame_count, 1);
            frame_table(0x00FF36);
            frame_table(0x010236);
            const uint32_t c = cell(k.pool, 21);
            startup_cell(c, k.status & 15, 0x00FD0A, 1);
            startup_cell(c, k.status & 15, 0x00FDB2, 1);
            startup_cell(c, k.status & 15, 0x00FE5A, 1);
            startup_cell(c, k.status & 15, 0x01015A, 1);
            vxm_rig_w16(c, k.status);
            vxm_rig_w16(c + 30, 0xFFFF);
            enter(c);
            const uint64_t start = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(targets[i]), 0);
            cycles[i] = CPU.cycles - start;
        }
        EXPECT_EQ(cycles[0], cycles[1] + 10);
    }
}

}  // namespace

namespace {
void ignore_segment_write(uint32_t, int, uint32_t) {}
}  // namespace

// Segment mode with its fields read and written straight in work RAM (no write watch)
// and by the bus (a write watch installed): the same work RAM, registers, flags, cycles
// and check points on each of the mode's ways, player 1's and player 2's entries.
TEST(BeamSegment, FieldsStraightInWorkRamLeaveWhatTheBusLeaves) {
    struct Case {
        const char* what;
        Segment s;
        uint32_t entry;
    };
    std::vector<Case> cases = {{"on its way", Segment{}, 0x00FA8C}, {"player 2's", Segment{}, 0x00FAB4}};
    Case c{"blocked", Segment{}, 0x00FA8C};
    c.s.beam0 = 0x10, c.s.countdown = 0;
    cases.push_back(c);
    c = {"at the end, the tip idle", Segment{}, 0x00FA8C};
    c.s.x = 0x4C00, c.s.tip_status = 0, c.s.tip_x = 0;
    cases.push_back(c);
    c = {"at the end, the tip active", Segment{}, 0x00FA8C};
    c.s.x = 0x4C00, c.s.tip_x = 0x1234;
    cases.push_back(c);
    c = {"past the tip", Segment{}, 0x00FA8C};
    c.s.tip_x = 0x1000;
    cases.push_back(c);
    c = {"the countdown out", Segment{}, 0x00FA8C};
    c.s.countdown = 0;
    cases.push_back(c);
    c = {"hidden", Segment{}, 0x00FA8C};
    c.s.hide1 = 1, c.s.x = 0xFC00;
    cases.push_back(c);
    c = {"at the screen edge", Segment{}, 0x00FA8C};
    c.s.x = 0x5400;
    cases.push_back(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> ram[2];
        std::vector<uint64_t> state[2];
        for (int watched = 0; watched < 2; ++watched) {
            if (watched) vxm_bus_set_write_watch(ignore_segment_write);
            uint64_t b = 0;
            run_segment(k.s, k.entry, &b);
            vxm_bus_set_write_watch(nullptr);
            for (uint32_t a = 0x100000; a < 0x110000; ++a) ram[watched].push_back((uint8_t)vxm_rig_r8(a));
            state[watched] = {CPU.cycles, b, sprites_added(), (uint64_t)CPU.flag_n, (uint64_t)CPU.flag_z,
                              (uint64_t)CPU.flag_v, (uint64_t)CPU.flag_c, (uint64_t)CPU.flag_x};
            for (int i = 0; i < 8; ++i) state[watched].push_back(CPU.d[i]), state[watched].push_back(CPU.a[i]);
        }
        EXPECT_EQ(state[0], state[1]);
        EXPECT_TRUE(ram[0] == ram[1]);
    }
}

namespace {

// What a segment's run leaves: memory, registers, flags, cycles and check points.
struct SegmentOutcome {
    std::vector<uint8_t> work, sprites;
    uint32_t d[8], a[8], sr, loop_pc, pc;
    uint64_t cycles, check_points, passes;
};
SegmentOutcome segment_outcome(const Segment& s, uint32_t entry, bool shortcuts) {
    SegmentOutcome o;
    const uint64_t passes = vxm_one_step_passes;
    uint64_t b = 0;
    run_segment(s, entry, &b, shortcuts);
    o.passes = vxm_one_step_passes - passes;
    o.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    o.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
    for (int i = 0; i < 8; ++i) o.d[i] = CPU.d[i], o.a[i] = CPU.a[i];
    o.sr = vxm_sr_word();
    o.loop_pc = CPU.loop_pc;
    o.pc = CPU.pc;
    o.cycles = CPU.cycles;
    o.check_points = b;
    return o;
}

}  // namespace

// The segment's usual way (inside the screen, not blocked, the tip's countdown out, not
// hidden, drawn) made in one step leaves what its instructions one by one leave, by
// either player's records and entries; the other ways, and a cell outside the pools, run
// as written. From the kind-table entry the way costs, for player 1's records, the BRA
// 10, BTST #6,D0 10, BEQ.W taken 10, MOVE.W (xxx).L,D0 16, ADDI.W 8, ADD.W D0,6(A6) 16,
// MOVE.W 6(A6),D0 12, MOVE.W (xxx).L,8(A6) 24, BRA.W 10, CMPI.W 8, BCC.W 12, TST.B 12,
// BEQ.S 8, the records' four MOVE.W (xxx).L 64, two EXT.L 8 and two LEA (xxx).L 24, BRA
// 10, MOVE.L 20(A6),8(A2) 28, BTST #4,(A2) 12, BEQ.S taken 10, TST.W 22(A0) 12, BNE.S 8,
// CLR.W (A0) 12, BRA.S 10, TST.B 12, BEQ.S 8, TST.W (xxx).L 16, BEQ.S taken 10,
// JMP (xxx).L 12 and the sprite adder with its RTS 180: 592. Player 2's records take the
// BEQ.S after each marker test (10, not 8) and leave out the BRA and the second BEQ.S's
// taken cost (a BNE.S not taken, 8): 584. The sprite adder's own path counts a pass in
// one step of its own wherever it runs.
TEST(BeamSegment, TheUsualWayInOneStepLeavesWhatItsInstructionsLeave) {
    struct Case {
        const char* what;
        Segment s;
        uint32_t entry;
        bool passed, drawn;
        uint64_t cycles;   // from the entry, where worked out above
    };
    std::vector<Case> cases;
    Segment usual;
    usual.countdown = 0;
    cases.push_back({"player 1's", usual, 0x00FA8C, true, true, 592});
    Case c{"player 2's records by player 1's entry", usual, 0x00FA8C, true, true, 584};
    c.s.marker = 0, c.s.hide1 = 1;
    cases.push_back(c);
    cases.push_back({"player 1's records by player 2's entry", usual, 0x00FAB4, true, true, 592});
    cases.push_back({"player 2's kind 1", usual, 0x00FAB8, true, true, 0});
    cases.push_back({"player 1's kind 6", usual, 0x00FAA4, true, true, 0});
    c = {"the x wrapping past 0xFFFF, X set", usual, 0x00FA8C, true, true, 592};
    c.s.x = 0xFBF0;
    cases.push_back(c);
    c = {"X clear before and after", usual, 0x00FA8C, true, true, 592};
    c.s.x_flag = 1;
    cases.push_back(c);
    c = {"the countdown running", usual, 0x00FA8C, false, true, 0};
    c.s.countdown = 3;
    cases.push_back(c);
    c = {"blocked", usual, 0x00FA8C, false, true, 0};
    c.s.beam0 = 0x10;
    cases.push_back(c);
    c = {"hidden", usual, 0x00FA8C, false, false, 0};
    c.s.hide1 = 1;
    cases.push_back(c);
    c = {"at the screen edge", usual, 0x00FA8C, false, false, 0};
    c.s.x = 0x5800 - 0x0410;
    cases.push_back(c);
    c = {"a cell outside the pools", usual, 0x00FA8C, false, true, 0};
    c.s.at = 0x108000;
    cases.push_back(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const SegmentOutcome on = segment_outcome(k.s, k.entry, true);
        const SegmentOutcome off = segment_outcome(k.s, k.entry, false);
        EXPECT_TRUE(on.work == off.work) << "work RAM";
        EXPECT_TRUE(on.sprites == off.sprites) << "sprite RAM";
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
        EXPECT_EQ(on.sr, off.sr);
        EXPECT_EQ(on.cycles, off.cycles);
        EXPECT_EQ(on.check_points, off.check_points);
        EXPECT_EQ(on.loop_pc, off.loop_pc);
        EXPECT_EQ(on.pc, off.pc);
        EXPECT_EQ(off.passes, 0u);
        EXPECT_EQ(on.passes, (k.passed ? 1u : 0u) + (k.drawn ? 1u : 0u));
        if (k.cycles) {
            EXPECT_EQ(on.cycles, k.cycles);
        }
    }
}

namespace {

constexpr uint32_t HELD = 0x10E856;

struct WalkCell {
    uint32_t pool;
    int n;
    uint32_t status;
};

// One pass of the slot-57 task, both players present and the services after the walk held
// to drawing nothing, over the segments `cells` of the scene `s` (every other record free,
// its scene left in place), with the flow state `flow`; what it leaves, with the shortcuts
// on or off and a cycle limit `limit` cycles on (0: none).
VxmRigRunEnd walk_end(const Segment& s, const std::vector<WalkCell>& cells, uint32_t flow, bool shortcuts,
                      uint64_t limit) {
    begin();
    players();
    vxm_rig_w16(SLOT57, 0x8039);
    vxm_rig_w16(P1, 0x8000);
    vxm_rig_w16(P2, 0x8000);
    vxm_rig_w8(HELD + 1, 0x0C);
    vxm_rig_w16(0x1017B2, 1);
    vxm_rig_w16(w_flow_state, flow);
    segment_scene(s, cell(POOL1, 5));
    vxm_rig_w16(cell(POOL1, 5), 0);
    vxm_rig_w16(w_frame_count, 1);
    frame_table(0x00FF36);
    frame_table(0x010236);
    for (const WalkCell& w : cells) {
        const uint32_t c = cell(w.pool, w.n);
        if ((w.status & 15) > 2 || (w.status & 0x40)) {
            // Another kind, or a start-up cell: as the kind-table entries are run above.
            for (const uint32_t table : {0x00FD0Au, 0x00FDB2u, 0x00FE5Au, 0x01015Au})
                startup_cell(c, w.status & 15, table, 1);
            vxm_rig_w16(c, w.status);
            vxm_rig_w16(c + 30, 0xFFFF);
            continue;
        }
        segment_scene(s, c);
        vxm_rig_w16(c, w.status);
        vxm_rig_w16(c + 2, 0xFFFF);
    }
    return vxm_rig_run_end(shortcuts, limit, [] { return vxm_rig_pass({57}); });
}

}  // namespace

// The pool walk's turn of a segment on its usual way, made in one step from the record's
// status read to the sprite adder, leaves what the instructions one by one leave: work
// and sprite RAM, registers, flags, cycles, check points and the stops at a cycle limit,
// with either player's pool and kinds 0, 1 and 2, with the flow scripted, and where the
// segment does not take the way (it then goes on through the table as written); so does
// the head in one step of a start-up cell's turn and of the other kinds' (3-9), which
// then enter their kind's handler. The turn
// of player 1's kind-0 segment costs MOVE.W (A6),D0 8, BEQ.S not taken 8,
// CMPI.W #11,(xxx).L 20, BNE.S taken 10, MOVEQ 4, AND.W 4, two ADD.W 8, JSR d8(PC,D1.W)
// 22, the 592 of its way from the kind entry on (with the sprite adder and its RTS),
// LEA 32(A6),A6 8 and DBRA taken 10: 694, 658 more than a free record's 36. With the
// flow scripted the BNE.S is not taken (8) and BCLR #4,3(A6) (20) runs: 676 more.
TEST(BeamSegment, AWalkTurnOnTheUsualWayInOneStepLeavesWhatItsInstructionsLeave) {
    // The tip idle already, as the way leaves it, so that what runs after the walk costs
    // the same with the segment and without.
    Segment usual;
    usual.countdown = 0, usual.tip_status = 0;
    struct Case {
        const char* what;
        Segment s;
        std::vector<WalkCell> cells;
        uint32_t flow;
        bool passed;
        uint64_t more;   // cycles over a walk of free records, where worked out above
    };
    std::vector<Case> cases;
    cases.push_back({"player 1's kind 0", usual, {{POOL1, 5, 0x8000}}, 0, true, 658});
    cases.push_back({"the flow scripted", usual, {{POOL1, 5, 0x8000}}, 11, true, 676});
    cases.push_back({"both pools, kinds 0, 1 and 2",
                     usual,
                     {{POOL1, 0, 0x8000}, {POOL1, 7, 0x8001}, {POOL1, 24, 0x8002}, {POOL2, 3, 0x8001},
                      {POOL2, 10, 0x8002}, {POOL2, 11, 0x8000}},
                     0,
                     true,
                     0});
    Case c{"the countdown running", usual, {{POOL1, 5, 0x8000}, {POOL2, 6, 0x8002}}, 0, false, 0};
    c.s.countdown = 3;
    cases.push_back(c);
    c = {"hidden", usual, {{POOL1, 5, 0x8001}}, 0, false, 0};
    c.s.hide1 = 1;
    cases.push_back(c);
    c = {"at the screen edge", usual, {{POOL2, 5, 0x8000}}, 11, false, 0};
    c.s.x = 0x5400;
    cases.push_back(c);
    cases.push_back({"start-up cells and the other kinds of both tables",
                     usual,
                     {{POOL1, 2, 0x8003}, {POOL1, 4, 0x8004}, {POOL1, 6, 0x8005}, {POOL1, 8, 0x8007},
                      {POOL1, 10, 0x8008}, {POOL1, 12, 0x8009}, {POOL1, 21, 0x8041}, {POOL2, 1, 0x8003},
                      {POOL2, 3, 0x8004}, {POOL2, 5, 0x8005}, {POOL2, 7, 0x8007}, {POOL2, 9, 0x8008},
                      {POOL2, 11, 0x8009}, {POOL2, 21, 0x8042}},
                     11,
                     false,
                     0});
    for (const Case& k : cases) {
        for (const uint64_t limit : {0u, 1u, 700u, 2600u}) {
            SCOPED_TRACE(std::string(k.what) + ", limit " + std::to_string(limit));
            const VxmRigRunEnd on = walk_end(k.s, k.cells, k.flow, true, limit);
            const VxmRigRunEnd off = walk_end(k.s, k.cells, k.flow, false, limit);
            EXPECT_TRUE(on.work == off.work) << "work RAM";
            EXPECT_TRUE(on.sprites == off.sprites) << "sprite RAM";
            for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
            EXPECT_EQ(on.sr, off.sr);
            EXPECT_EQ(on.cycles, off.cycles);
            EXPECT_EQ(on.check_points, off.check_points);
            EXPECT_EQ(on.loop_pc, off.loop_pc);
            EXPECT_EQ(on.pc, off.pc);
            EXPECT_EQ(on.jump_pc, off.jump_pc);
            ASSERT_EQ(on.stops.size(), off.stops.size());
            for (size_t i = 0; i < on.stops.size(); ++i) {
                EXPECT_EQ(on.stops[i].loop_pc, off.stops[i].loop_pc);
                EXPECT_EQ(on.stops[i].cycles, off.stops[i].cycles);
                EXPECT_EQ(on.stops[i].check_points, off.stops[i].check_points);
            }
            EXPECT_EQ(off.passes, 0u);
            const VxmRigRunEnd none = walk_end(k.s, {}, k.flow, true, limit);
            // The head and the way count a pass each, on top of the free runs' and the
            // sprite adder's.
            if (k.passed) {
                EXPECT_GE(on.passes, none.passes + 2 * k.cells.size());
            }
            if (k.more) {
                EXPECT_EQ(on.cycles - none.cycles, k.more);
                EXPECT_EQ(off.cycles - walk_end(k.s, {}, k.flow, false, limit).cycles, k.more);
            }
        }
    }
}
