// The players' effect pools: the four spawns through the shared search, the fill of
// each type from seeded random draws, and the pass with the handlers' lives.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Four spawn entries that share one search. BY_D7 takes the type from D0 and picks the pool by D7;
// BY_A6 picks it by byte +29 of the spawner and takes the cell count less one in D1; FIRST and
// SECOND fill one cell in player 1's or player 2's pool. All but BY_D7 fill type 0.
constexpr uint32_t BY_D7 = 0x04F37E, BY_A6 = 0x04F3C0, FIRST = 0x04F3DA, SECOND = 0x04F3EA;
constexpr uint32_t PASS = 0x04F458, INIT = 0x04F77E;
// The two velocity routines. VEL64 is called with a direction of 64 steps and VEL256 with one of
// 256; both take the speed in D0 and the direction in D1.
constexpr uint32_t VEL64 = 0x0596C4, VEL256 = 0x059980;
// The start lies well inside the smallest table of 64 bytes, so the few draws of one fill do not
// wrap.
constexpr uint16_t RANDOM_START = 0x20;
constexpr uint32_t SPAWNER = POOL_SCRATCH;
constexpr uint32_t CANCEL = w_bullet_cancel_obj;

uint32_t cell1(int i) { return w_fx_pool1 + 32 * (uint32_t)i; }
uint32_t cell2(int i) { return w_fx_pool2 + 32 * (uint32_t)i; }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }

// Template of type t: attribute 0x0740 + t, code 0x2000 + 0x100 t, size 0x0100 + t,
// offsets 0xFF00 - t and 0xFE00 - t.
uint16_t tpl_code(uint32_t t) { return (uint16_t)(0x2000 + 0x100 * t); }
// Writes the ten bytes of a template and its pointer in the type table. The code is a parameter
// because one life test needs a code of its own.
void put_template(uint32_t t, uint16_t code) {
    const uint32_t a = PLAYER_FX_TEMPLATES + 10 * t;
    vxm_test_rom_poke32(PlayerFxTypeTable + 4 * t, a);
    vxm_test_rom_poke16(a, 0x0740 + t);
    vxm_test_rom_poke16(a + 2, code);
    vxm_test_rom_poke16(a + 4, 0x0100 + t);
    vxm_test_rom_poke16(a + 6, 0xFF00 - t);
    vxm_test_rom_poke16(a + 8, 0xFE00 - t);
}

uint8_t tab128(uint32_t i) { return (uint8_t)((i * 3 + 1) & 0x7F); }
uint8_t dir_byte(uint32_t i) { return (uint8_t)((i * 5 + 2) & 0x3F); }
// Numbers the words in table order, so the value read tells which offset was used: -256 gives
// 0x0300 and 254 gives 0x03FF.
uint16_t spark_word(int32_t off) { return (uint16_t)(0x0300 + (uint32_t)(off + 256) / 2); }

void begin() {
    pool_begin();
    for (uint32_t t = 0; t < 8; ++t) put_template(t, tpl_code(t));
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(RANDOM_TAB128 + i, tab128(i));
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(PLAYER_FX_DIRS + i, dir_byte(i));
    // One run of words covers both spark tables (they overlap); the type table below them
    // is written again after it.
    for (int32_t off = -256; off < 256 + 30; off += 2)
        vxm_test_rom_poke16((uint32_t)((int32_t)PLAYER_FX_SPARK_CODES + off), spark_word(off));
    for (uint32_t t = 0; t < 8; ++t) vxm_test_rom_poke32(PlayerFxTypeTable + 4 * t, PLAYER_FX_TEMPLATES + 10 * t);
    vxm_rig_w16(w_random_index, RANDOM_START);
    // With level 0x10 a search covers all 30 cells of a pool; with level 0 it stops after 15.
    vxm_rig_w16(w_fx_level, 0x10);
    vxm_rig_w16(w_bullet_set, 0);
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w32(SPAWNER + 6, 0x30002000);   // x 0x3000, y 0x2000
    vxm_rig_w8(SPAWNER + 27, 0x05);         // direction
    vxm_rig_w8(SPAWNER + 29, 0);
    vxm_rig_w8(SPAWNER + 30, 0x12);         // colour
    vxm_rig_w8(CANCEL + 2, 0x0C);
    vxm_rig_w16(CANCEL + 8, 0x1A40);
    vxm_rig_w16(w_cancel_reach, 0x2800);
}

// The draws of one fill in order: draw k reads its table at the start index + k.
void draws(std::initializer_list<std::pair<uint32_t, uint8_t>> seq) {
    // The index is advanced before each read, so the first draw uses 0x21. Each table wraps at its
    // own size, hence the three masks.
    uint32_t k = 1;
    for (const auto& [table, value] : seq) {
        const uint32_t mask = table == RANDOM_TAB128 ? 127 : table == PLAYER_FX_DIRS ? 63 : 255;
        vxm_test_rom_poke8(table + ((RANDOM_START + k) & mask), value);
        ++k;
    }
}

// rc_pool_cf16_init for the cell, as the search calls it.
int fill(uint32_t cell, uint32_t type, uint32_t d4 = 0, uint32_t d5 = 0, uint32_t d6 = 0) {
    // D4 to D6 serve particular types: type 3 takes its colour from D4 and its turn from D5, and
    // the sparks choose their direction rule by the low byte of D6. Tracing is on so that entry_of
    // can read the velocity call's registers afterwards.
    CPU.a[0] = cell;
    CPU.a[6] = SPAWNER;
    CPU.d[0] = type;
    CPU.d[4] = d4;
    CPU.d[5] = d5;
    CPU.d[6] = d6;
    vxm_rig_trace_entries(true);
    return vxm_rig_call(INIT);
}

// The registers one traced call of `address` was entered with (the last one).
const VxmRigCall* entry_of(uint32_t address) {
    // Stays null if the routine was not entered, so a test has to check the result before it reads
    // the registers.
    const VxmRigCall* found = nullptr;
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == address) found = &e;
    return found;
}

int spawn(uint32_t entry, uint32_t d0, uint32_t d1, uint32_t d7 = 0) {
    CPU.a[6] = SPAWNER;
    CPU.d[0] = d0;
    CPU.d[1] = d1;
    CPU.d[7] = d7;
    vxm_rig_trace_entries(true);
    return vxm_rig_call(entry);
}

std::vector<uint32_t> filled_cells() {
    // The search enters INIT once for each cell it fills, with the cell in A0, so the trace gives
    // the cells in the order of filling.
    std::vector<uint32_t> out;
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == INIT) out.push_back(e.a[0]);
    return out;
}

// A cell of the pass written directly: status, then words from +2; the rest zero.
void put_cell(uint32_t cell, std::initializer_list<uint16_t> words) {
    for (uint32_t off = 0; off < 32; off += 2) vxm_rig_w16(cell + off, 0);
    uint32_t off = 0;
    for (uint16_t w : words) {
        vxm_rig_w16(cell + off, w);
        off += 2;
    }
}

PoolPass pass(uint16_t frame = 1, uint16_t delta = 0) { return pool_pass(PASS, {frame, delta, 1}); }

}  // namespace

TEST(PlayerFxSearch, PoolRangeAndCount) {
    struct Case {
        const char* name;
        uint32_t entry, d0, d1, d7;
        uint8_t a6_29;
        uint16_t level, bullet_set;
        int busy;                            // cells 0..busy-1 of both pools busy
        uint32_t pool;                       // the pool searched
        std::vector<int> cells;              // cells filled, in order
        bool carry;
    };
    // D7 35 leads to player 2's pool, and 36, 50 and 71 to player 1's. BY_D7 asks for two cells
    // with bullet set 0, and with 0xFD it fills each free cell in range. BY_A6 asks for D1 + 1
    // cells. Carry is expected where the search ran to the end of its range and the last cell was
    // busy, even if it filled one earlier: two asked for, only cell 13 of 15 free.
    const Case cases[] = {
        {"level 0: the first 15 cells only", FIRST, 0, 0, 0, 0, 0x00, 0, 15, w_fx_pool1, {}, true},
        {"level 0: cell 14 is the last", FIRST, 0, 0, 0, 0, 0x00, 0, 14, w_fx_pool1, {14}, false},
        {"level 0x10: cell 15 on", FIRST, 0, 0, 0, 0, 0x10, 0, 15, w_fx_pool1, {15}, false},
        {"second: player 2's pool", SECOND, 0, 0, 0, 0, 0x10, 0, 3, w_fx_pool2, {3}, false},
        {"by D7 36: player 1's pool", BY_D7, 4, 0, 36, 0, 0x10, 0, 2, w_fx_pool1, {2, 3}, false},
        {"by D7 35: player 2's pool", BY_D7, 4, 0, 35, 0, 0x10, 0, 2, w_fx_pool2, {2, 3}, false},
        {"by D7 set B: every free cell", BY_D7, 7, 0, 71, 0, 0x00, 0xFD, 10, w_fx_pool1, {10, 11, 12, 13, 14}, false},
        {"by A6 byte 29 0: player 2's", BY_A6, 9, 1, 0, 0, 0x10, 0, 1, w_fx_pool2, {1, 2}, false},
        {"by A6 byte 29 set: player 1's", BY_A6, 9, 0, 0, 1, 0x10, 0, 1, w_fx_pool1, {1}, false},
        {"two asked, one free, not the last", BY_A6, 0, 1, 0, 1, 0x00, 0, 13, w_fx_pool1, {13}, true},
        {"none free: carry", BY_D7, 6, 0, 50, 0, 0x10, 0, 30, w_fx_pool1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        vxm_rig_w16(w_fx_level, c.level);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w8(SPAWNER + 29, c.a6_29);
        // Both pools get the same busy cells, so a search of the wrong pool fills a cell of the
        // same number but at another address.
        for (int i = 0; i < c.busy; ++i) {
            put_cell(cell1(i), {0x8000});
            put_cell(cell2(i), {0x8000});
        }
        // The case's name turns this on: cell 14 is made busy so that 13 is the only free cell
        // among the first 15. These words must stay in the name for the case to work.
        if (std::string(c.name).find("not the last") != std::string::npos) put_cell(cell1(14), {0x8000});
        for (int r = 2; r <= 6; ++r) CPU.d[r] = 0x33330000u + (uint32_t)r;
        for (int r = 0; r <= 5; ++r) CPU.a[r] = 0x44440000u + (uint32_t)r;
        ASSERT_EQ(spawn(c.entry, c.d0, c.d1, c.d7), 0);
        std::vector<uint32_t> want;
        for (int i : c.cells) want.push_back(c.pool + 32u * (uint32_t)i);
        EXPECT_EQ(filled_cells(), want);
        for (const auto& e : vxm_rig_entry_log()) {
            if (e.address != INIT) continue;
            EXPECT_EQ(e.a[6], SPAWNER);
            // The type word handed to the fill: BY_D7 passes its D0 on, while the others pass 0
            // whatever D0 holds, as with the 9 in two of the BY_A6 cases.
            EXPECT_EQ(e.d[0] & 0xFFFF, c.entry == BY_D7 ? c.d0 : 0u);
        }
        // Nothing else written: the cells behind the range stay free.
        if (c.level == 0) {
            EXPECT_EQ(r16(c.pool + 32 * 15), 0u);
        }
        EXPECT_EQ(CPU.flag_c != 0, c.carry);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.d[7], c.d7);
        for (int r = 2; r <= 6; ++r) EXPECT_EQ(CPU.d[r], 0x33330000u + (uint32_t)r);
        for (int r = 0; r <= 5; ++r) EXPECT_EQ(CPU.a[r], 0x44440000u + (uint32_t)r);
        EXPECT_EQ(CPU.a[6], SPAWNER);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(PlayerFxSearch, BulletSetAAsksForTwoCells) {
    begin();
    // D1 is 0 here, so the second cell is due to the bullet set and not to a count in D1.
    ASSERT_EQ(spawn(BY_D7, 4, 0, 40), 0);
    EXPECT_EQ(filled_cells(), (std::vector<uint32_t>{cell1(0), cell1(1)}));
    EXPECT_FALSE(CPU.flag_c);
    EXPECT_EQ(r16(cell1(2)), 0u);
}

TEST(PlayerFxSearch, TheCarryWriteLetsAPendingInterruptIn) {
    for (bool none_free : {true, false}) {
        SCOPED_TRACE(none_free);
        begin();
        if (none_free)
            for (int i = 0; i < 30; ++i) put_cell(cell1(i), {0x8000});
        CPU.sr = 0x20;   // mask 0
        // The slice limit and the next frame are put out of reach, so a limit below the cycle
        // count after the call can only come from the SR write that finds the vertical blank
        // pending.
        CPU.cycle_limit = ~0ull >> 1;
        CPU.next_frame_cycle = CPU.cycle_limit;
        vxm_vblank_irq = 1;
        ASSERT_EQ(spawn(FIRST, 0, 0), 0);
        // The return's SR write ended the slice: the limit is where the write left cycles.
        EXPECT_LT(CPU.cycle_limit, CPU.cycles);
        EXPECT_EQ(CPU.cycles - CPU.cycle_limit, 16u);   // the RTS after it
        EXPECT_EQ(CPU.flag_c != 0, none_free);
        vxm_vblank_irq = 0;
    }
}

TEST(PlayerFxFill, CommonFieldsAndTypeZeroDraws) {
    begin();
    // Byte 0x90 (negative): turn 40; base direction 30 -> 6; tab128 9 -> speed 13.
    draws({{RANDOM_BYTES_A, 0x90}, {PLAYER_FX_DIRS, 30}, {RANDOM_TAB128, 9}});
    const uint32_t c = cell1(4);
    // Each word but the status holds 0xAAAA, so a word that the fill leaves alone can be told from
    // one it sets to 0.
    put_cell(c, {0, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA});
    // The fill gives back D0 to D2 with their low words extended by sign: 0x0001FFFF returns as
    // 0xFFFFFFFF and 0x12348001 as 0xFFFF8001. The 0x00010000 passed as type also shows that only
    // its low word counts.
    CPU.d[1] = 0x0001FFFF;
    CPU.d[2] = 0x12348001;
    ASSERT_EQ(fill(c, 0x00010000), 0);
    EXPECT_EQ(r16(c), 0x8000u);
    EXPECT_EQ(r16(c + 2), 0x1240u);                  // colour from the spawner, template low byte
    EXPECT_EQ(r16(c + 4), tpl_code(0));
    EXPECT_EQ(vxm_rig_r32(c + 6), 0x30002000u);
    EXPECT_EQ(r16(c + 10), 0x0100u);
    EXPECT_EQ(vxm_rig_r32(c + 12), 0xFF00FE00u);
    EXPECT_EQ(r8(c + 27), 0x05u);
    EXPECT_EQ(r8(c + 30), 4u);
    EXPECT_EQ(r8(c + 31), 0xAAu);                    // not written
    EXPECT_EQ(r16(c + 16), 0xAAAAu);
    EXPECT_EQ(r16(c + 22), 0xAAAAu);
    const VxmRigCall* v = entry_of(VEL64);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->d[0] & 0xFFFF, 13u);
    EXPECT_EQ(v->d[1] & 0xFFFF, 6u);
    EXPECT_EQ(r16(c + 18), pool_vx(13));             // octant 0: the pair as it is
    EXPECT_EQ(r16(c + 20), pool_vy(13));
    EXPECT_EQ(r16(w_random_index), RANDOM_START + 3u);
    // D0-D2 as their entry low words extended by sign.
    EXPECT_EQ(CPU.d[0], 0u);
    EXPECT_EQ(CPU.d[1], 0xFFFFFFFFu);
    EXPECT_EQ(CPU.d[2], 0xFFFF8001u);
    EXPECT_EQ(CPU.a[0], c);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(PlayerFxFill, DrawOrderOfEveryType) {
    struct Case {
        const char* name;
        uint32_t type, d4, d5, d6;
        std::vector<std::pair<uint32_t, uint8_t>> seq;
        uint32_t vel, speed, dir;
        uint32_t draws;
    };
    // The sums behind the expected values. Type 0: direction (50 + 24) & 63 = 10, speed 0x7F + 4 =
    // 0x83. Type 3: direction (0x21 + 0xF0) & 0xFF = 0x11. Type 1: speed (10 + 4) x 4 = 56. Type
    // 2: direction (30 + 40) & 63 = 6, speed 0x70 + 24 = 0x88. Sparks add 8 to the speed draw;
    // with the spawner's direction 7, D6.b 4 gives (62 + 7) & 63 = 5 and D6.b 6 gives 62 x 4 + 7 =
    // 0xFF.
    const Case cases[] = {
        {"type 0, positive byte: turn 24", 0, 0, 0, 0,
         {{RANDOM_BYTES_A, 0x10}, {PLAYER_FX_DIRS, 50}, {RANDOM_TAB128, 0x7F}}, VEL64, 0x83, 10, 3},
        {"type 3: turn by D5, 256 steps", 3, 0x09, 0xF0, 0,
         {{PLAYER_FX_DIRS, 0x21}, {RANDOM_TAB128, 0x7E}}, VEL256, 0x82, 0x11, 2},
        {"type 1: turn 8, four times the speed", 1, 0, 0, 0,
         {{RANDOM_BYTES_A, 0x00}, {RANDOM_BYTES_A, 0x7F}, {PLAYER_FX_DIRS, 60}, {RANDOM_TAB128, 10}}, VEL64, 56, 4, 4},
        {"type 1: turn 56", 1, 0, 0, 0,
         {{RANDOM_BYTES_A, 0x00}, {RANDOM_BYTES_A, 0x80}, {PLAYER_FX_DIRS, 10}, {RANDOM_TAB128, 1}}, VEL64, 20, 2, 4},
        {"type 2: turn 40, speed + 24", 2, 0, 0, 0,
         {{RANDOM_BYTES_A, 0x00}, {RANDOM_BYTES_A, 0xFF}, {PLAYER_FX_DIRS, 30}, {RANDOM_TAB128, 0x70}}, VEL64, 0x88, 6, 4},
        {"sparks, D6.b 4: turned by the spawner's direction", 4, 0, 0, 0x1234FF04,
         {{RANDOM_TAB128, 3}, {PLAYER_FX_DIRS, 62}, {RANDOM_BYTES_A, 1}, {RANDOM_BYTES_A, 2}}, VEL64, 11, 5, 4},
        {"sparks, D6.b 6: base x 4 + the spawner's, 256 steps", 6, 0, 0, 0x06,
         {{RANDOM_TAB128, 3}, {PLAYER_FX_DIRS, 62}, {RANDOM_BYTES_A, 1}, {RANDOM_BYTES_A, 2}}, VEL256, 11, 0xFF, 4},
        {"sparks, D6.b 5: the base alone", 7, 0, 0, 0x05,
         {{RANDOM_TAB128, 28}, {PLAYER_FX_DIRS, 62}, {RANDOM_BYTES_A, 1}, {RANDOM_BYTES_A, 2}}, VEL64, 36, 62, 4},
        {"sparks: speed 27 + 8", 5, 0, 0, 0x05,
         {{RANDOM_TAB128, 27}, {PLAYER_FX_DIRS, 1}, {RANDOM_BYTES_A, 1}, {RANDOM_BYTES_A, 2}}, VEL64, 35, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        vxm_rig_w8(SPAWNER + 27, 0x07);
        // The same pokes as in draws(), repeated because a case keeps its sequence in a vector and
        // draws() takes an initializer list. Each value sits at the place of its turn, so the
        // results depend on the order of the draws.
        uint32_t k = 1;
        for (const auto& [table, value] : c.seq) {
            const uint32_t mask = table == RANDOM_TAB128 ? 127 : table == PLAYER_FX_DIRS ? 63 : 255;
            vxm_test_rom_poke8(table + ((RANDOM_START + k) & mask), value);
            ++k;
        }
        ASSERT_EQ(fill(cell1(0), c.type, c.d4, c.d5, c.d6), 0);
        const VxmRigCall* v = entry_of(c.vel);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->d[0] & 0xFFFF, c.speed);
        EXPECT_EQ(v->d[1] & 0xFFFF, c.dir);
        // One fill must use one velocity routine and leave the other alone, since the two read the
        // direction on different scales.
        EXPECT_EQ(vxm_rig_entry_calls(c.vel == VEL64 ? VEL256 : VEL64), 0);
        EXPECT_EQ(r16(w_random_index), RANDOM_START + c.draws);
        if (c.type >= 4) {
            EXPECT_EQ(r8(cell1(0) + 26), c.speed);
        }
    }
}

TEST(PlayerFxFill, TypeThreeColours) {
    begin();
    ASSERT_EQ(fill(cell1(0), 3, 0xAB09, 0, 0), 0);
    // The low bits of the status hold 4 x type, 0x0C for type 3. The colour checked next is the
    // low byte of D4, so the 0xAB above it is dropped.
    EXPECT_EQ(r16(cell1(0)), 0x800Cu);
    EXPECT_EQ(r8(cell1(0) + 2), 0x09u);
    // 9 ^ 0x0F is 6, the other colour that TypeThreeAlternatesItsColour sees.
    EXPECT_EQ(r8(cell1(0) + 28), 0x0Fu);
    EXPECT_EQ(r8(cell1(0) + 30), 4u);
}

TEST(PlayerFxFill, CancelFlashesStartAtTheBeamsReach) {
    struct Case {
        uint32_t type;
        uint16_t variant;
        uint8_t byte;               // the first random byte
        uint16_t code, next_variant;
    };
    const uint16_t t1 = tpl_code(1), t2 = tpl_code(2);
    // The variant is an offset added to the template's code, and each fill moves it on by 14: 0,
    // 14, 28 and back to 0. Types 1 and 2 keep separate counters, so the other one must not move.
    const Case cases[] = {
        {1, 0, 0x00, t1, 14}, {1, 14, 0x80, (uint16_t)(t1 + 14), 28}, {1, 28, 0x01, (uint16_t)(t1 + 28), 0},
        {2, 0, 0x00, t2, 14}, {2, 28, 0xC0, (uint16_t)(t2 + 28), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.variant));
        begin();
        const uint32_t variant = c.type == 1 ? w_fx_variant1 : w_fx_variant2;
        const uint32_t other = c.type == 1 ? w_fx_variant2 : w_fx_variant1;
        vxm_rig_w16(variant, c.variant);
        vxm_rig_w16(other, 0x1111);
        vxm_test_rom_poke8(RANDOM_BYTES_A + RANDOM_START + 1, c.byte);
        const uint32_t cell = cell2(29);
        put_cell(cell, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xBBBB, 0xBBBB, 0xBBBB, 0xBBBB, 0xBBBB, 0xBBBB});
        ASSERT_EQ(fill(cell, c.type), 0);
        EXPECT_EQ(r16(cell), 0x8000u | 4 * c.type);
        // Colour of the cancel object, attribute low byte + 8 after a negative byte.
        EXPECT_EQ(r16(cell + 2), (uint16_t)(0x0C00 | (0x40 + c.type + (c.byte & 0x80 ? 8 : 0))));
        // These two types do not start at the spawner: x is the beam's reach and y is the cancel
        // object's.
        EXPECT_EQ(r16(cell + 6), 0x2800u);
        EXPECT_EQ(r16(cell + 8), 0x1A40u);
        EXPECT_EQ(r16(cell + 4), c.code);
        EXPECT_EQ(r16(variant), c.next_variant);
        EXPECT_EQ(r16(other), 0x1111u);
        if (c.type == 1) {
            // Type 1 also prepares a second sprite, with its code at +24, its size at +26 and its
            // offset at +28. The code at +4 stays for the main sprite.
            EXPECT_EQ(r16(cell + 24), (uint16_t)(c.code + 4));
            EXPECT_EQ(r16(cell + 26), 0x0202u);
            EXPECT_EQ(vxm_rig_r32(cell + 28), 0xFC00FC00u);
            EXPECT_EQ(vxm_rig_r32(cell + 20), 0x01020005u);
        } else {
            // Type 2 prepares a countdown: +28 starts at code - 1, +24 holds its bound at code -
            // 6, and +26 is the code of the closing frame.
            EXPECT_EQ(r16(cell + 28), (uint16_t)(c.code - 1));
            EXPECT_EQ(r16(cell + 24), (uint16_t)(c.code - 6));
            EXPECT_EQ(r16(cell + 26), (uint16_t)(c.code - 9));
            EXPECT_EQ(vxm_rig_r32(cell + 20), 0xBBBBBBBBu);   // not written
        }
        EXPECT_EQ(r16(w_random_index), RANDOM_START + 4u);
    }
}

TEST(PlayerFxFill, SparksStartFourStepsOutWithCodeAndLifeByARandomByte) {
    struct Case {
        uint8_t byte1, byte2;
        int32_t index;              // 2 x the first byte, signed
        uint16_t code;              // the word at the codes' base + index
        uint16_t attr, status;
        uint8_t saved;              // byte +29
    };
    // 256 below the codes' base lies the type table: entry 4's high word.
    const uint16_t below = (uint16_t)((PLAYER_FX_TEMPLATES + 40) >> 16);
    // The first byte is doubled as a signed number: 0x80 gives -256, 0x7F gives 254 and 0x05 gives
    // 10. The second byte's sign picks the colour mode. Positive leaves status bit 13 clear, adds
    // 4 to the attribute (0x46 to 0x4A) and saves 0x0E; negative sets bit 13 and saves the
    // spawner's colour 0x12.
    const Case cases[] = {
        {0x80, 0x00, -256, below, 0x124A, 0x801C, 0x0E},
        {0x7F, 0x80, 254, spark_word(254), 0x1246, 0xA01C, 0x12},
        {0x05, 0xFF, 10, spark_word(10), 0x1246, 0xA01C, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        begin();
        // tab128 0 -> speed 8; base direction 2 -> 64-step direction 2 (octant 0).
        draws({{RANDOM_TAB128, 0}, {PLAYER_FX_DIRS, 2}, {RANDOM_BYTES_A, c.byte1}, {RANDOM_BYTES_A, c.byte2}});
        const uint32_t cell = cell1(7);
        ASSERT_EQ(fill(cell, 6, 0, 0, 0x05), 0);
        EXPECT_EQ(r16(cell), c.status);
        EXPECT_EQ(r16(cell + 2), c.attr);
        EXPECT_EQ(r16(cell + 18), pool_vx(8));
        EXPECT_EQ(r16(cell + 20), pool_vy(8));
        EXPECT_EQ(r16(cell + 6), (uint16_t)(0x3000 + 4 * pool_vx(8)));
        EXPECT_EQ(r16(cell + 8), (uint16_t)(0x2000 + 4 * pool_vy(8)));
        EXPECT_EQ(r8(cell + 26), 8u);
        EXPECT_EQ(r8(cell + 28), 0x0Fu);
        EXPECT_EQ(r8(cell + 29), c.saved);
        EXPECT_EQ(r16(cell + 4), c.code);
        // This word is read 30 bytes past the code's place in the table. Its high byte is the
        // cell's timer and its low byte the group count that the passes use up.
        EXPECT_EQ(r16(cell + 30), spark_word(c.index + 30));
        EXPECT_EQ(r16(w_random_index), RANDOM_START + 4u);
    }
}

namespace {

// Type-0 cell at (x, y) moving by (dx, dy), frame timer t: template-like head.
void type0_cell(uint32_t cell, uint16_t x, uint16_t y, uint16_t dx, uint16_t dy, uint16_t code = 0x2000,
                uint8_t timer = 4) {
    // The move words sit at +18 and +20, and the timer is the high byte of the word at +30.
    put_cell(cell, {0x8000, 0x0740, code, x, y, 0x0101, 0x0040, 0x0080, 0, dx, dy, 0, 0, 0, 0, (uint16_t)(timer << 8)});
}

// The sum wraps at 16 bits before the shift by 6, because an offset can be negative: 0x2000 +
// 0xFF00 gives 0x1F00 and then 0x7C.
uint16_t sx(uint32_t x, uint32_t off) { return (uint16_t)(((x + off) & 0xFFFF) >> 6); }
uint16_t sy(uint32_t y, uint32_t off) { return (uint16_t)((((y + off) & 0xFFFF) >> 6) & 0x3FF); }

}  // namespace

TEST(PlayerFxPass, FlowStateElevenStopsEverything) {
    begin();
    type0_cell(cell1(0), 0x1000, 0x2000, 0x10, 0x20);
    type0_cell(cell2(29), 0x1000, 0x2000, 0x10, 0x20);
    vxm_rig_w16(w_flow_state, 11);
    // A scroll delta of 0x40 is passed as well, so that y would change if only the scroll step
    // still ran.
    const PoolPass p = pass(1, 0x40);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(p.sprites.empty());
    for (uint32_t c : {cell1(0), cell2(29)}) {
        EXPECT_EQ(r16(c + 6), 0x1000u);
        EXPECT_EQ(r16(c + 8), 0x2000u);
        EXPECT_EQ(r8(c + 30), 4u);
    }
    vxm_rig_w16(w_flow_state, 10);
    // The same two cells are drawn in state 10, which shows that they were live and that the state
    // alone held them.
    EXPECT_EQ(pass(1, 0x40).sprites.size(), 2u);
}

TEST(PlayerFxPass, ScrollMoveWindowAndDraw) {
    struct Case {
        const char* name;
        uint16_t status;
        uint16_t x, dx;
        bool drawn;
    };
    // The move words are +18/+20 for types 0, 3 and 4-7, +16/+18 for types 1 and 2.
    const Case cases[] = {
        {"type 0 inside", 0x8000, 0x53C0, 0x003F, true},
        {"type 0 past the right edge", 0x8000, 0x53C0, 0x0040, false},
        {"type 0 wrapped below 0", 0x8000, 0x0010, 0xFFE0, false},
        {"type 3 past the right edge", 0x800C, 0x5000, 0x0400, false},
        {"sparks inside", 0x801C, 0x0000, 0x0000, true},
        {"sparks wrapped", 0x801C, 0x0000, 0xFFFF, false},
        {"type 1 inside", 0x8004, 0x2000, 0x0100, true},
        {"type 1 past the right edge", 0x8004, 0x5300, 0x0100, false},
        {"type 2, path A", 0x8008, 0x2000, 0x0100, true},
        {"type 2, path A wrapped", 0x8008, 0x0000, 0xFFC0, false},
        {"type 2, path B", 0x8408, 0x2000, 0x0100, true},
        {"type 2, path B past the right edge", 0x8408, 0x5400, 0x0000, false},
    };
    // After the move x must lie in 0 to 0x53FF: 0x53C0 + 0x3F stays, and 0x53C0 + 0x40 = 0x5400 is
    // freed. A move below 0 wraps to a large value, 0x0010 + 0xFFE0 = 0xFFF0, and is freed too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        // True for types 1 and 2, going by the type bits of the status; they keep their move words
        // two bytes earlier than the others.
        const bool b = (c.status & 0x3C) == 4 || (c.status & 0x3C) == 8;
        const uint16_t dy = 0x0030;
        // Type 1 with its start delay running (+21 = 2); type 2 counting down (+28 > +24).
        put_cell(cell1(5), {c.status, 0x0745, 0x3000, c.x, 0x2000, 0x0101, 0x0040, 0x0080,
                            b ? c.dx : (uint16_t)0, b ? dy : c.dx, b ? (uint16_t)0x0102 : dy, 5,
                            0x2F00, 0x2E00, 0x3005, 0x0F03});
        const PoolPass p = pass(1, 0x100);
        ASSERT_EQ(p.stop, 0);
        // The scroll is taken off y only: 0x2000 - 0x100 + 0x30 = 0x1F30. A freed cell has moved
        // as well, so both values are checked in each case.
        const uint16_t x = (uint16_t)(c.x + c.dx), y = (uint16_t)(0x2000 - 0x100 + dy);
        EXPECT_EQ(r16(cell1(5) + 8), y);                        // scrolled before the handler
        EXPECT_EQ(r16(cell1(5) + 6), x);
        EXPECT_EQ(r16(cell1(5)) == 0, !c.drawn);
        ASSERT_EQ(p.sprites.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        const PoolEntry& e = p.sprites[0];
        if ((c.status & 0x3C) == 4) {   // bit 8 set by the toggle: the second sprite
            // The second sprite takes its code from +24, its size from +26 and the word at +28 as
            // offset for both coordinates. The other sprites use the offsets at +12 and +14.
            EXPECT_EQ(e.w[1], 0x2F00u);
            EXPECT_EQ(e.w[2], sx(x, 0x3005));
            EXPECT_EQ(e.w[3], sy(y, 0x3005));
            EXPECT_EQ(e.w[4], 0x2E00u);
        } else {
            EXPECT_EQ(e.w[2], sx(x, 0x40));
            EXPECT_EQ(e.w[3], sy(y, 0x80));
            EXPECT_EQ(e.w[4], 0x0101u);
        }
    }
}

TEST(PlayerFxLife, TypeZeroShowsTwoCodesAndEnds) {
    begin();
    // The timer of 4 lets this code show for three passes. The fourth pass steps it to 0x1E96,
    // which shows for twenty passes until the 24th frees the cell.
    put_template(0, 0x1E95);
    // Turn 24 from base 40: direction 0; speed 4.
    draws({{RANDOM_BYTES_A, 0x10}, {PLAYER_FX_DIRS, 40}, {RANDOM_TAB128, 0}});
    ASSERT_EQ(spawn(FIRST, 0, 0), 0);
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        const PoolPass p = pass();
        if (n == 24) {
            EXPECT_TRUE(p.sprites.empty());
            EXPECT_EQ(r16(cell1(0)), 0u);
            break;
        }
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], n <= 3 ? 0x1E95u : 0x1E96u);
        EXPECT_EQ(r16(cell1(0) + 6), (uint16_t)(0x3000 + n * pool_vx(4)));
    }
}

TEST(PlayerFxLife, TypeOneFlash) {
    begin();
    draws({{RANDOM_BYTES_A, 0}, {RANDOM_BYTES_A, 0}, {PLAYER_FX_DIRS, 56}, {RANDOM_TAB128, 0}});
    ASSERT_EQ(fill(cell1(0), 1), 0);
    const uint16_t c = tpl_code(1), dx = pool_vx(16);
    struct Pass {
        uint16_t code, size;
        bool second;
    };
    // Odd passes show the second sprite and even passes the main one. In the first pair the two
    // differ in code and size; the later pairs share a code, c + 8, c + 10 and c + 12, before the
    // ninth pass frees the cell.
    const Pass want[] = {
        {(uint16_t)(c + 4), 0x0202, true},   {c, 0x0101, false},
        {(uint16_t)(c + 8), 0x0101, true},   {(uint16_t)(c + 8), 0x0101, false},
        {(uint16_t)(c + 10), 0x0101, true},  {(uint16_t)(c + 10), 0x0101, false},
        {(uint16_t)(c + 12), 0x0101, true},  {(uint16_t)(c + 12), 0x0101, false},
    };
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const PoolPass p = pass();
        if (n == 9) {
            EXPECT_TRUE(p.sprites.empty());
            EXPECT_EQ(r16(cell1(0)), 0u);
            break;
        }
        ASSERT_EQ(p.sprites.size(), 1u);
        const Pass& w = want[n - 1];
        const uint32_t x = 0x2800 + (uint32_t)n * dx;
        EXPECT_EQ(p.sprites[0].w[1], w.code);
        EXPECT_EQ(p.sprites[0].w[4], w.size);
        // The second sprite starts with its own offset 0xFC00 and the main one with the template's
        // 0xFF00 - 1; from the third pass on both use 0xFE00.
        const uint32_t off = n == 1 ? 0xFC00 : n == 2 ? 0xFEFF : 0xFE00;
        EXPECT_EQ(p.sprites[0].w[2], sx(x, off)) << w.second;
    }
}

TEST(PlayerFxLife, TypeTwoCountsDownAndBecomesTypeOne) {
    begin();
    // Type 1's counter is set to 14 to show that the conversion uses it: the new code is
    // tpl_code(1) + 14, and the counter then stands at 28.
    vxm_rig_w16(w_fx_variant1, 14);
    draws({{RANDOM_BYTES_A, 0}, {RANDOM_BYTES_A, 0}, {PLAYER_FX_DIRS, 40}, {RANDOM_TAB128, 0}});
    ASSERT_EQ(fill(cell1(0), 2), 0);
    const uint16_t c = tpl_code(2);
    type0_cell(cell1(1), 0x1000, 0x2000, 0, 0);   // after it: waits once the cell converts
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const PoolPass p = pass();
        ASSERT_EQ(p.sprites.size(), 2u);
        // Passes 1 to 4 count the code down from c - 1 to c - 4. The fifth is the closing frame,
        // with code c - 9, size 0x0202 and offset 0xFC00.
        EXPECT_EQ(p.sprites[0].w[1], (uint16_t)(n < 5 ? c - n : c - 9));
        EXPECT_EQ(p.sprites[0].w[4], n < 5 ? 0x0102u : 0x0202u);
        EXPECT_EQ(p.sprites[0].w[3], sy(0x1A40 + (uint32_t)n * pool_vy(24), n < 5 ? 0xFDFE : 0xFC00));
    }
    const uint16_t attr = r16(cell1(0) + 2);
    const uint32_t xy = vxm_rig_r32(cell1(0) + 6);
    const uint8_t timer = r8(cell1(1) + 30);
    // The sixth pass converts the cell and draws nothing, not even the cell behind it. The delta
    // of 0x40 tells the scroll, which has been done by then, from the move, which is left out.
    const PoolPass p = pass(1, 0x40);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(r16(cell1(0)), 0x8004u);
    EXPECT_EQ(r16(cell1(0) + 2), attr);
    EXPECT_EQ(vxm_rig_r32(cell1(0) + 6), xy - 0x40);       // scrolled, not moved
    EXPECT_EQ(r16(cell1(0) + 4), (uint16_t)(tpl_code(1) + 14));
    EXPECT_EQ(r16(cell1(0) + 10), 0x0101u);
    EXPECT_EQ(vxm_rig_r32(cell1(0) + 12), 0xFEFFFDFFu);
    EXPECT_EQ(r16(cell1(0) + 16), pool_vx(24));
    EXPECT_EQ(r16(cell1(0) + 18), pool_vy(24));
    EXPECT_EQ(vxm_rig_r32(cell1(0) + 20), 0x01020005u);
    EXPECT_EQ(r16(cell1(0) + 24), (uint16_t)(tpl_code(1) + 18));
    EXPECT_EQ(r16(cell1(0) + 26), 0x0202u);
    EXPECT_EQ(vxm_rig_r32(cell1(0) + 28), 0xFC00FC00u);
    EXPECT_EQ(r16(w_fx_variant1), 28u);
    EXPECT_EQ(r16(cell1(1) + 8), 0x2000u);                 // the next cell: no scroll, no step
    EXPECT_EQ(r8(cell1(1) + 30), timer);
    // From the next frame a fresh type-1 life: the second sprite first.
    const PoolPass q = pass();
    ASSERT_EQ(q.sprites.size(), 2u);
    EXPECT_EQ(q.sprites[0].w[1], (uint16_t)(tpl_code(1) + 18));
    EXPECT_EQ(q.sprites[0].w[4], 0x0202u);
}

TEST(PlayerFxLife, AConversionInPoolOneEndsThePassForBothPools) {
    begin();
    // Cell 3 in its closing frame with bit 8 set: this pass converts it.
    put_cell(cell1(3), {0x8308, 0x0742, 0x3000, 0x2000, 0x2000, 0x0202, 0, 0, 0, 0, 0, 0, 0x2FF0, 0x2FF7, 0x2FF0, 0});
    // One cell before the converting one, one right after it, and both ends of pool 2. Only the
    // one before it may move and be drawn.
    type0_cell(cell1(2), 0x1000, 0x2000, 0x10, 0x10);
    type0_cell(cell1(4), 0x1000, 0x2000, 0x10, 0x10);
    type0_cell(cell2(0), 0x1000, 0x2000, 0x10, 0x10);
    type0_cell(cell2(29), 0x1000, 0x2000, 0x10, 0x10);
    const uint32_t a7 = CPU.a[7];
    const PoolPass p = pass(1, 0x40);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(r16(cell1(2) + 8), 0x2000u - 0x40 + 0x10);
    EXPECT_EQ(r16(cell1(3)), 0x8004u);
    for (uint32_t c : {cell1(4), cell2(0), cell2(29)}) {
        EXPECT_EQ(r16(c + 6), 0x1000u);
        EXPECT_EQ(r16(c + 8), 0x2000u);
        EXPECT_EQ(r8(c + 30), 4u);
    }
    EXPECT_EQ(CPU.a[7], a7);
    // A6 is left on the cell that converted, not past the end of the pools.
    EXPECT_EQ(CPU.a[6], cell1(3));
}

TEST(PlayerFxLife, SparksFlashAndPace) {
    begin();
    // Colour mode clear: 5, flashing 15 in passes 14, 21 and 28.
    put_cell(cell1(0), {0x801C, 0x0746, 0x3000, 0x3000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0x0800, 0x0F0E, 0x0505});
    uint16_t code = 0x3000;
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE(n);
        const PoolPass p = pass();
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, n == 14 || n == 21 || n == 28 ? 15u : 5u);
        // Five groups left: the code steps every other pass, from the second on; the
        // first group of 6 steps and the later ones of 4 each end with an extra step of 8.
        if (n % 2 == 0) code = (uint16_t)(code + 1 + (n % 8 == 4 && n > 4 ? 8 : 0));
        EXPECT_EQ(p.sprites[0].w[1], code);
    }
    // Three groups have ended, at passes 12, 20 and 28, so two of the five are left.
    EXPECT_EQ(r8(cell1(0) + 31), 2u);
    // Colour mode set: the spawner's colour, 15 on frames whose bit 3 is clear.
    put_cell(cell2(0), {0xA01C, 0x0746, 0x3000, 0x3000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0x0800, 0x0F12, 0x0505});
    vxm_rig_w16(cell1(0), 0);
    EXPECT_EQ(pass(0x0103).sprites.at(0).w[0] >> 8, 0x0Fu);
    EXPECT_EQ(pass(0x0109).sprites.at(0).w[0] >> 8, 0x12u);
}

TEST(PlayerFxLife, SparksWithoutGroupsEndWhenTheirTimerRunsOut) {
    begin();
    // Timer 3 and group count 0. With no groups left the code steps on each pass, and the fourth
    // pass frees the cell.
    put_cell(cell2(10), {0x801C, 0x0746, 0x3000, 0x3000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0x0800, 0x0F0E, 0x0300});
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const PoolPass p = pass();
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[1], 0x3000u + (uint32_t)n);
    }
    EXPECT_TRUE(pass().sprites.empty());
    EXPECT_EQ(r16(cell2(10)), 0u);
}

TEST(PlayerFxLife, TypeThreeAlternatesItsColour) {
    begin();
    ASSERT_EQ(fill(cell1(0), 3, 0x09, 0, 0), 0);
    vxm_rig_w32(cell1(0) + 18, 0);   // keep it in place
    const uint32_t want[] = {6, 9, 6, 9};
    for (uint32_t w : want) EXPECT_EQ(pass().sprites.at(0).w[0] >> 8, w);
}

// The native depth is compared among the entries of one body: the two bodies' own paths
// from the walk's jump (a handler's branch, a tail body) may differ in frame size with the
// compiler's inlining, while a walk that nested would take every record deeper.
TEST(PlayerFxPass, SixtyLiveCellsAtOneNativeDepth) {
    // Static, because the observer is a lambda without a capture, which can use static variables
    // but not plain locals. They outlive the test body, so they are cleared before use.
    static std::vector<uintptr_t> depths, depths_t1;
    depths.clear();
    depths_t1.clear();
    begin();
    // Pool 1 holds type 0 and pool 2 type 1, 30 cells each, none moving and all inside the window,
    // so each is drawn and none ends the walk early.
    for (int i = 0; i < 30; ++i) {
        type0_cell(cell1(i), 0x1000, 0x2000, 0, 0);
        put_cell(cell2(i), {0x8004, 0x0741, 0x3000, 0x1000, 0x2000, 0x0101, 0, 0, 0, 0, 0x0102, 5, 0x3004, 0x0202, 0xFC00, 0xFC00});
    }
    const uint32_t a7 = CPU.a[7];
    const int32_t top = CPU.shadow_top;
    CPU.trace_enabled = 1;
    vxm_test_entry_observer = [](uint32_t entry) {
        if (entry == 0x04F512) depths.push_back((uintptr_t)__builtin_frame_address(0));
        if (entry == 0x04F5AE) depths_t1.push_back((uintptr_t)__builtin_frame_address(0));
    };
    const PoolPass p = pass();
    CPU.trace_enabled = 0;
    // The observer is global; left in place it would go on recording in later tests.
    vxm_test_entry_observer = nullptr;
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(depths.size(), 30u);
    ASSERT_EQ(depths_t1.size(), 30u);
    for (uintptr_t d : depths) EXPECT_EQ(d, depths[0]);
    for (uintptr_t d : depths_t1) EXPECT_EQ(d, depths_t1[0]);
    EXPECT_EQ(p.sprites.size(), 60u);
    EXPECT_EQ(CPU.a[7], a7);
    EXPECT_EQ(CPU.shadow_top, top);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    // One walk covers both pools as 60 cells in a row, so it ends 60 x 32 bytes past the start of
    // pool 1.
    EXPECT_EQ(CPU.a[6], w_fx_pool1 + 60 * 32);
}

TEST(PlayerFxPass, TheTemplateEntriesStayUntraced) {
    begin();
    // This address is where the first template's words lie, so a direct call stops and reports the
    // address itself as the target.
    EXPECT_EQ(vxm_rig_call(0x04FACA), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x04FACAu);
}

TEST(PlayerFxPass, EveryHandlerGoesOnAtItsOwnCheckPoint) {
    struct Case {
        const char* name;
        std::vector<uint16_t> words;
        uint32_t branch;   // the last check point: the handler's next-cell step into cell 59
    };
    const Case cases[] = {
        {"type 0 drawn", {0x8000, 0x0740, 0x3000, 0x1000, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0400}, 0x04F570},
        {"type 0 freed", {0x8000, 0x0740, 0x3000, 0x5400, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0400}, 0x04F57C},
        {"type 1, second sprite", {0x8004, 0x0741, 0x3000, 0x1000, 0x2000, 0x0101, 0, 0, 0, 0, 0x0102, 5, 0x3004, 0x0202, 0xFC00, 0xFC00}, 0x04F6FE},
        {"type 1, main sprite", {0x8104, 0x0741, 0x3000, 0x1000, 0x2000, 0x0101, 0, 0, 0, 0, 0x0102, 5, 0x3004, 0x0202, 0xFC00, 0xFC00}, 0x04F69C},
        {"type 2 freed on path B", {0x8408, 0x0742, 0x3000, 0x5400, 0x2000, 0x0101, 0, 0, 0, 0, 0, 0, 0x2000, 0, 0x3000, 0}, 0x04F6A8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        // Cell 58 of the walk's 60, counted from 0. Its step leads to the last cell, so the check
        // point it passes is the last one and stays in loop_pc.
        const uint32_t cell = cell2(28);
        for (uint32_t off = 0; off < 32; off += 2) vxm_rig_w16(cell + off, c.words[off / 2]);
        const PoolPass p = pass();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(CPU.loop_pc, c.branch);
        EXPECT_EQ(p.check_points, 59u + (c.branch == 0x04F6A8 ? 1u : 0u));   // path B's branch back to the free
    }
}
