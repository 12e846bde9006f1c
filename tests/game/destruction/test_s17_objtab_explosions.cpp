// Explosion objects of the object table (the drifting, cell-clearing and tile-clearing
// kinds) and the tile-clearing task object's per-frame routine: the inits, the explosion
// start each kind shares, the waits, the movement, the layer-1 cell clears (logged by the
// bus write watch in order), check points and cycles, and runs through rc_objtab_spawn
// and rc_objtab_update. Explosion kind 4's script is synthetic (s17_explosion_rig.h); the
// bonus and fragment spawns, the velocity and the step are the translated routines.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "s17_explosion_rig.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DRIFT_INIT = 0x05432E, DRIFT_UPDATE = 0x0543E6, CELLS_UPDATE = 0x054528,
                   TASK_TILE_UPDATE = 0x05466A, TILE_INIT = 0x05473E, TILE_UPDATE = 0x054800,
                   CELLS_INIT = 0x05446E, SPAWN = 0x03622A, PASS = 0x036280;
constexpr uint32_t BONUS = 0x04D12C, FRAGMENTS = 0x04E016, VELOCITY = 0x059980;
constexpr uint8_t KIND = 4;
constexpr uint16_t CODE1 = 0x0401, CODE2 = 0x0402, CODE3 = 0x0403;
constexpr uint16_t BLINK = 0x0302;              // kind 4's blink word
constexpr uint32_t R = w_object_table + 64 * 3;  // the record under test
constexpr uint32_t MAP = 0x600000;
constexpr uint32_t TYPE = 0x95;                  // an object type for the runs through the table
constexpr uint16_t VIEW_DY = 0x0040;

// Kind 4's scripts: frames of two steps each, coloured from the start, or never coloured.
const std::vector<uint16_t> kColoured = {0x801C, 0x0700, 1, CODE1, 1, CODE2, 1, CODE3, 1, CODE1,
                                         1, CODE2, 1, CODE3, 1, CODE1, 1, CODE2, 1, CODE3, 1, CODE1};
const std::vector<uint16_t> kUncoloured = {1, CODE1, 1, CODE2, 1, CODE3};

// The record's fields that the tests set; the kinds read some of the same bytes under
// other names (see the comments of put()).
struct Rec {
    uint16_t status = 0;              // word +0 as a per-frame routine finds it
    uint16_t status_src = 0x8090 | KIND;
    uint32_t at = 0x20003000, offset = 0;
    uint16_t countdown = 5, sel = 0x0A0B;
    uint8_t speed = 0, dir = 0x56, attr = 0x0C, bonus = 0, frag_attr = 0x2B, frags = 0;
    uint32_t frag_args = 0x00014005;
    uint16_t w36 = 0;                 // drifting: acceleration countdown and period; tile: clear countdown
    uint32_t w38 = 0;                 // drifting: acceleration; tile: status (high word), delay (low word)
    uint16_t delay = 0;               // drifting: +44
    uint32_t vel = 0, saved = 0;      // drifting: +46, +50
    uint32_t cell_addr = 0;
    uint16_t cell_count = 0, ground = 0;
};

// The record over a pattern that shows which bytes the routines write; word +0 as given,
// +60 the type long.
void put(const Rec& r) {
    for (uint32_t i = 0; i < 64; i += 2) vxm_rig_w16(R + i, 0xA000 | i);
    vxm_rig_w16(R, r.status);
    vxm_rig_w32(R + 6, r.at);
    vxm_rig_w16(R + 16, r.countdown);
    vxm_rig_w16(R + 18, r.sel);
    vxm_rig_w32(R + 20, r.offset);
    vxm_rig_w8(R + 26, r.speed);
    vxm_rig_w8(R + 27, r.dir);
    vxm_rig_w8(R + 28, r.attr);
    vxm_rig_w8(R + 29, r.bonus);
    vxm_rig_w8(R + 30, r.frag_attr);
    vxm_rig_w8(R + 31, r.frags);
    vxm_rig_w32(R + 32, r.frag_args);
    vxm_rig_w16(R + 36, r.w36);
    vxm_rig_w32(R + 38, r.w38);
    vxm_rig_w16(R + 42, r.status_src);
    vxm_rig_w16(R + 44, r.delay);
    vxm_rig_w32(R + 46, r.vel);
    vxm_rig_w32(R + 50, r.saved);
    vxm_rig_w32(R + 54, r.cell_addr);
    vxm_rig_w16(R + 58, r.cell_count);
    vxm_rig_w16(R + 60, TYPE);
    vxm_rig_w16(R + 62, r.ground);
}
// The tile-clearing kind's status, start delay and clear countdown.
void put_tile(Rec r, uint16_t status_src, uint16_t delay, uint16_t count) {
    r.w38 = (uint32_t)status_src << 16 | delay;
    r.w36 = count;
    put(r);
}

// An exploding record as the explosion start leaves it, with the coloured script running.
Rec exploding() {
    Rec r;
    r.status = 0x8090 | KIND;
    return r;
}
void put_exploding(const Rec& r) {
    put(r);
    vxm_rig_w8(R + 1, 0x80 | 0x10 | KIND);
    vxm_rig_w8(R + 2, 0x07);
    vxm_rig_w16(R + 4, CODE1);
    vxm_rig_w16(R + 10, 0x0101);
    vxm_rig_w32(R + 12, 0xFE00FE00);
    vxm_rig_w16(R + 16, 0);
    vxm_rig_w32(R + 20, script_of(KIND) + 8);
    vxm_rig_w16(R + 24, 0);
}

// The check points of these routines only (the pools' scans have their own).
std::vector<uint32_t> own_check_points() {
    std::vector<uint32_t> v;
    for (uint32_t pc : vxm_rig_check_points())
        if (pc >= 0x05432E && pc < 0x05490E) v.push_back(pc);
    return v;
}

// begin_rig's machine with kind 4's blink word and script, the velocity tables giving
// (0x0123, 0xFF00) at every speed in octant 0, the view delta and A6 = R; the bus write
// watch and the check-point trace armed.
void arrange(const std::vector<uint16_t>& script = kColoured) {
    begin_rig();
    vxm_test_frame_hook = nullptr;
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * KIND, BLINK);
    put_script(KIND, script);
    for (int s = 0; s < 256; ++s) vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, 0x0C8000);
    for (int d = 0; d < 64; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, 0x0010);
    vxm_test_rom_poke32(0x0C8010, 0x00001230);
    vxm_test_rom_poke32(0x0C8014, 0xFFFFF000);
    vxm_rig_w16(w_view_y_delta, VIEW_DY);
    for (uint32_t a = w_object_table; a < w_object_table + 60 * 64; a += 2) vxm_rig_w16(a, 0);
    CPU.a[6] = R;
}

int call(uint32_t entry, uint32_t a6 = R) {
    CPU.a[5] = TASK;
    CPU.a[6] = a6;
    return vxm_rig_call(entry);
}

const VxmRigCall* entry_of(uint32_t address, int nth = 0) {
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == address && nth-- == 0) return &e;
    return nullptr;
}

uint64_t callees() {
    uint64_t n = 0;
    for (uint32_t a : {BONUS, FRAGMENTS, BEGIN_KEEP_ATTR, VELOCITY, STEP, ADVANCE, LAYER_SCROLL_X})
        n += vxm_rig_entry_cycles(a);
    return n;
}

// ---- the cell writes ------------------------------------------------------------------

struct Write {
    uint32_t address;
    uint64_t boundary;
};
std::vector<Write> writes;
void watch(uint32_t address, int size, uint32_t) {
    // A long is two word writes, the high word first: one entry for both.
    if (size == 2 && address >= 0x500000 && address < 0x700000 && (address & 2) == 0)
        writes.push_back({address, CPU.boundary_count});
}
// Every VRAM byte 0xFF, the write log empty.
void fill_vram() {
    std::memset(vxm_vram, 0xFF, VXM_VRAM_SIZE);
    writes.clear();
    vxm_bus_set_write_watch(watch);
}
int zero_longs_in_vram() {
    int n = 0;
    for (uint32_t i = 0; i < VXM_VRAM_SIZE; i += 4)
        n += vxm_vram[i] == 0 && vxm_vram[i + 1] == 0 && vxm_vram[i + 2] == 0 && vxm_vram[i + 3] == 0;
    return n;
}

// The x, y words of the cell at row r, column c (a little inside it).
uint32_t cell_pos(int r, int c) { return (uint32_t)(c * 1024 + 0x100) << 16 | (uint32_t)(r * 1024 + 0x80); }

}  // namespace

// ---- the object table -------------------------------------------------------------------

// Through rc_objtab_spawn: the init runs on the first free record with D0.w = the records
// after it and the spawner's A5; through rc_objtab_update every record's per-frame
// routine comes with A6 = that record and D7.w = the records after it, which holds only
// while each update keeps both.
TEST(ObjtabExplosion, RunsThroughTheObjectTable) {
    arrange();
    vxm_test_rom_poke32(ObjectTypeTable + 8 * TYPE, DRIFT_INIT);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * TYPE + 4, DRIFT_UPDATE);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0);
    vxm_rig_w16(w_spawn_params + 26, 0x8090 | KIND);   // +42 status
    vxm_rig_w16(w_spawn_params + 28, 2);                // +44 delay
    vxm_rig_w8(w_spawn_params + 12, 0x0C);              // +28 attribute
    for (uint32_t n : {0u, 1u, 2u}) vxm_rig_w16(w_object_table + 64 * n, 0x8000);   // taken
    vxm_rig_trace_entries(true);
    for (int i = 0; i < 3; ++i) {
        CPU.a[5] = TASK;
        CPU.d[2] = 0x20003000;
        CPU.d[3] = TYPE << 16;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    }
    ASSERT_EQ(vxm_rig_entry_calls(DRIFT_INIT), 3);
    for (int i = 0; i < 3; ++i) {
        const VxmRigCall* e = entry_of(DRIFT_INIT, i);
        EXPECT_EQ(e->a[6], w_object_table + 64 * (3 + i));
        EXPECT_EQ(e->d[0] & 0xFFFF, 59u - (3 + i));
        EXPECT_EQ(e->a[5], TASK);
        EXPECT_EQ(vxm_rig_r16(w_object_table + 64 * (3 + i)), 0x8090u | KIND);
    }
    for (uint32_t n : {0u, 1u, 2u}) vxm_rig_w16(w_object_table + 64 * n, 0);
    ASSERT_EQ(vxm_rig_call(PASS), 0);
    ASSERT_EQ(vxm_rig_entry_calls(DRIFT_UPDATE), 3);
    for (int i = 0; i < 3; ++i) {
        const VxmRigCall* e = entry_of(DRIFT_UPDATE, i);
        EXPECT_EQ(e->a[6], w_object_table + 64 * (3 + i));
        EXPECT_EQ(e->d[7] & 0xFFFF, 59u - (3 + i));
        EXPECT_EQ(vxm_rig_r16(w_object_table + 64 * (3 + i) + 52), 0x3000u - VIEW_DY);   // saved y
    }
    // The second pass ends the delay: each goes off, its first frame in that pass.
    ASSERT_EQ(vxm_rig_call(PASS), 0);
    EXPECT_EQ(vxm_rig_entry_calls(STEP), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vxm_rig_r16(w_object_table + 64 * (3 + i) + 4), CODE1);
}

// An object type whose init long is the untranslated cells init stops the run there.
TEST(ObjtabExplosion, TheCellsInitIsUntraced) {
    arrange();
    vxm_test_rom_poke32(ObjectTypeTable + 8 * TYPE, CELLS_INIT);
    CPU.d[2] = 0x20003000;
    CPU.d[3] = TYPE << 16;
    EXPECT_EQ(vxm_rig_call(SPAWN), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, CELLS_INIT);
}

// The entries have real dispatcher cases; the cells init, the three starts and the
// operand words after the inits' first instruction have none.
TEST(ObjtabExplosion, DispatchCases) {
    for (uint32_t a : {SPAWN, PASS, DRIFT_INIT, DRIFT_UPDATE, CELLS_UPDATE, TASK_TILE_UPDATE, TILE_INIT, TILE_UPDATE}) {
        SCOPED_TRACE(a);
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == a) real = vxm_routine_info[i].real != 0;
        EXPECT_TRUE(real);
    }
    for (uint32_t a : {CELLS_INIT, 0x05439Au, 0x0544DCu, 0x0547B4u, 0x054330u, 0x054470u, 0x054740u}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(vxm_routine_lookup(a), nullptr);
    }
}

// ---- the explosion start ------------------------------------------------------------------

// Every path into the start: blink word and script of the kind, code 0, size 0x0101,
// offsets -8 pixels, no colour, bit 7 of +1; the status high byte, the countdown (5, which
// the step then counts to 4: no script read), +18 and the speed word kept; the step runs
// in the same call with D4 = the status word.
TEST(ObjtabExplosion, StartWritesTheExplosionStateAndRunsTheFirstStep) {
    struct Case {
        const char* name;
        uint32_t entry;
        bool tile;
        bool waiting;   // a per-frame routine at the end of its delay
    };
    const Case cases[] = {
        {"drift init", DRIFT_INIT, false, false},  {"tile init", TILE_INIT, true, false},
        {"drift update", DRIFT_UPDATE, false, true}, {"cells update", CELLS_UPDATE, false, true},
        {"tile update", TILE_UPDATE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange();
        Rec r;
        r.status = c.waiting ? 0xC114 : 0;
        r.status_src = 0xC114;   // high byte 0xC1; low byte: park, kind 4
        r.speed = c.waiting ? 0x12 : 0;
        r.dir = c.waiting ? 0x34 : 0x56;
        r.saved = r.at;
        if (c.tile) put_tile(r, 0xC114, c.waiting ? 1 : 0, 0);
        else {
            r.delay = c.waiting ? 1 : 0;
            put(r);
        }
        if (c.waiting && c.tile) vxm_rig_w32(R + 46, r.at);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(c.entry), 0);
        EXPECT_EQ(vxm_rig_r16(R), 0xC194u);
        EXPECT_EQ(vxm_rig_r8(R + 2), 0u);
        EXPECT_EQ(vxm_rig_r8(R + 3), c.waiting ? 0x02u : 0x0Cu);   // the init's, or the pattern's
        EXPECT_EQ(vxm_rig_r16(R + 4), 0u);
        EXPECT_EQ(vxm_rig_r16(R + 10), 0x0101u);
        EXPECT_EQ(vxm_rig_r32(R + 12), 0xFE00FE00u);
        EXPECT_EQ(vxm_rig_r16(R + 16), 4u);
        EXPECT_EQ(vxm_rig_r16(R + 18), 0x0A0Bu);
        EXPECT_EQ(vxm_rig_r32(R + 20), script_of(KIND));
        EXPECT_EQ(vxm_rig_r16(R + 24), BLINK);
        EXPECT_EQ(vxm_rig_r16(R + 26), c.waiting ? 0x1234u : 0x0056u);
        ASSERT_EQ(vxm_rig_entry_calls(STEP), 1);
        EXPECT_EQ(entry_of(STEP)->d[4] & 0xFFFF, 0xC194u);
        EXPECT_EQ(sounds(), 0);
    }
}

// Countdown 0 in the block: the first step reads the first frame and plays the sound.
TEST(ObjtabExplosion, FirstStepReadsTheScriptWithoutACountdown) {
    for (uint32_t init : {DRIFT_INIT, TILE_INIT}) {
        SCOPED_TRACE(init);
        arrange();
        Rec r;
        r.countdown = 0;
        if (init == TILE_INIT) put_tile(r, 0x8090 | KIND, 0, 0);
        else put(r);
        ASSERT_EQ(call(init), 0);
        EXPECT_EQ(vxm_rig_r16(R + 4), CODE1);
        EXPECT_EQ(vxm_rig_r8(R + 2), 0x07u);
        EXPECT_EQ(sounds(), 1);
    }
}

// Only the drifting init, and only for a ground object (+62 not 0), follows the scroll.
TEST(ObjtabExplosion, OnlyTheDriftingInitSetsScrollFollowing) {
    struct Case {
        uint32_t init;
        uint16_t ground;
        uint8_t flags;
    };
    const Case cases[] = {{DRIFT_INIT, 0, 0x94}, {DRIFT_INIT, 1, 0xD4}, {DRIFT_INIT, 0x8000, 0xD4}, {TILE_INIT, 1, 0x94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        SCOPED_TRACE(c.ground);
        arrange();
        Rec r;
        r.ground = c.ground;
        if (c.init == TILE_INIT) put_tile(r, 0x8090 | KIND, 0, 0);
        else put(r);
        ASSERT_EQ(call(c.init), 0);
        EXPECT_EQ(vxm_rig_r8(R + 1), c.flags);
    }
}

// ---- the inits ------------------------------------------------------------------------------

// Position, velocity, the 64-step direction and the saved position of a waiting record.
TEST(ObjtabExplosion, InitsPlaceTheRecordAndTakeItsVelocity) {
    struct Case {
        const char* name;
        uint32_t init;
        uint32_t at, offset;
        uint8_t speed;
        uint32_t pos;            // x, y after the init
        int velocity_calls;
        uint32_t vel;            // drifting +46, tile +42
        uint16_t w26;            // word +26 after
        uint8_t b34;             // byte +34 after (0x40, the fragment long's: not written)
    };
    const Case cases[] = {
        {"drift, carry into x", DRIFT_INIT, 0x1000FFF0, 0x00000020, 0, 0x10010010, 1, 0x0123FF00, 0x0014, 0x40},
        {"tile, no carry", TILE_INIT, 0x1000FFF0, 0x00000020, 0, 0x10000010, 0, 0x00000000, 0x0014, 0x40},
        {"drift, both words", DRIFT_INIT, 0x20003000, 0xFF000100, 0, 0x1F003100, 1, 0x0123FF00, 0x0014, 0x40},
        {"tile, both words", TILE_INIT, 0x20003000, 0xFF000100, 0, 0x1F003100, 0, 0x00000000, 0x0014, 0x40},
        {"drift, speed", DRIFT_INIT, 0x20003000, 0, 0x12, 0x20003000, 1, 0x0123FF00, 0x0000, 0x05},
        {"tile, speed", TILE_INIT, 0x20003000, 0, 0x12, 0x20003000, 1, 0x0123FF00, 0x0000, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange();
        Rec r;
        r.at = c.at;
        r.offset = c.offset;
        r.speed = c.speed;
        r.dir = 0x14;
        const bool tile = c.init == TILE_INIT;
        if (tile) put_tile(r, 0x8090 | KIND, 3, 0);
        else {
            r.delay = 3;
            put(r);
        }
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(c.init), 0);
        EXPECT_EQ(vxm_rig_r32(R + 6), c.pos);
        EXPECT_EQ(vxm_rig_r32(R + (tile ? 46 : 50)), c.pos);   // saved for the delay
        EXPECT_EQ(vxm_rig_r32(R + (tile ? 42 : 46)), c.vel);
        EXPECT_EQ(vxm_rig_r16(R + 26), c.w26);
        EXPECT_EQ(vxm_rig_r8(R + 34), c.b34);
        ASSERT_EQ(vxm_rig_entry_calls(VELOCITY), c.velocity_calls);
        if (c.velocity_calls) {
            EXPECT_EQ(entry_of(VELOCITY)->d[0], c.speed);
            EXPECT_EQ(entry_of(VELOCITY)->d[1], c.speed ? 0x14u : 0u);
            EXPECT_EQ(vxm_rig_returns_of(VELOCITY), std::vector<uint32_t>{tile ? 0x054786u : 0x05436Eu});
        }
        EXPECT_EQ(vxm_rig_entry_calls(STEP), 0);
        EXPECT_EQ(vxm_rig_r16(R), 0x8090u | KIND);
    }
}

// The tile-clearing init frees a record at x 0x7800 or beyond (unsigned) before anything.
TEST(ObjtabExplosion, TileInitFreesTheFarRight) {
    for (uint32_t x : {0x77FFu, 0x7800u, 0x8000u, 0xFFFFu}) {
        SCOPED_TRACE(x);
        arrange();
        Rec r;
        r.at = (x - 0x10) << 16 | 0x3000;
        r.offset = 0x00100000;
        r.bonus = 1;
        r.frags = 1;
        put_tile(r, 0x8090 | KIND, 0, 0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(TILE_INIT), 0);
        const bool kept = x < 0x7800;
        EXPECT_EQ(vxm_rig_r16(R + 6), x);
        EXPECT_EQ(vxm_rig_r16(R), kept ? 0x8094u : 0u);
        EXPECT_EQ(vxm_rig_entry_calls(BONUS), kept ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(FRAGMENTS), kept ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(STEP), kept ? 1 : 0);
    }
}

// The inits spawn the bonus byte's low three bits, the per-frame routines the whole byte;
// the fragments take the long +32; each call returns to the address after its JSR.
TEST(ObjtabExplosion, BonusAndFragments) {
    struct Case {
        uint32_t entry;
        bool tile, waiting;
        uint8_t bonus;
        uint32_t kind;
        uint32_t bonus_ret, frag_ret;
    };
    const Case cases[] = {
        {DRIFT_INIT, false, false, 0x09, 1, 0x05438A, 0x05439A},
        {DRIFT_INIT, false, false, 0x08, 0, 0x05438A, 0x05439A},
        {TILE_INIT, true, false, 0x09, 1, 0x0547A4, 0x0547B4},
        {DRIFT_UPDATE, false, true, 0x09, 9, 0x054456, 0x05446A},
        {CELLS_UPDATE, false, true, 0x08, 8, 0x0545B8, 0x0545CC},
        {TILE_UPDATE, true, true, 0x09, 9, 0x0548F6, 0x05490A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.bonus);
        arrange();
        Rec r;
        r.bonus = c.bonus;
        r.frags = 1;
        r.saved = r.at;
        if (c.waiting) r.status = 0x8090 | KIND;
        if (c.tile) {
            put_tile(r, 0x8090 | KIND, c.waiting ? 1 : 0, 0);
            vxm_rig_w32(R + 46, r.at);
        } else {
            r.delay = c.waiting ? 1 : 0;
            put(r);
        }
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(c.entry), 0);
        ASSERT_EQ(vxm_rig_entry_calls(BONUS), 1);
        EXPECT_EQ(entry_of(BONUS)->d[0] & 0xFFFF, c.kind);
        EXPECT_EQ(entry_of(BONUS)->a[6], R);
        ASSERT_EQ(vxm_rig_entry_calls(FRAGMENTS), 1);
        EXPECT_EQ(entry_of(FRAGMENTS)->d[0], 0x00014005u);
        EXPECT_EQ(vxm_rig_returns_of(BONUS), std::vector<uint32_t>{c.bonus_ret});
        EXPECT_EQ(vxm_rig_returns_of(FRAGMENTS), std::vector<uint32_t>{c.frag_ret});
        EXPECT_EQ(vxm_rig_entry_calls(STEP), 1);
    }
}

// ---- waiting --------------------------------------------------------------------------------

// Delay n: the record goes off in its n-th per-frame call, at the saved position, which
// followed the view; a ground drifting record moves x +6 with the layer scroll meanwhile
// but goes off at the saved x.
TEST(ObjtabExplosion, WaitingThenGoingOff) {
    for (uint32_t update : {DRIFT_UPDATE, CELLS_UPDATE}) {
        for (uint16_t ground : {0, 1}) {
            SCOPED_TRACE(update);
            SCOPED_TRACE(ground);
            arrange();
            vxm_rig_w16(w_scroll_frac + 4, 0x0085);   // the word byte +19 picks: 0x80 in whole pixels
            Rec r;
            r.status = 0x8090 | KIND;
            r.sel = 0x0A04;
            r.ground = ground;
            r.delay = 3;
            r.saved = 0x20003000;
            put(r);
            vxm_rig_trace_entries(true);
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                ASSERT_EQ(call(update), 0);
                EXPECT_EQ(vxm_rig_entry_calls(STEP), n == 3 ? 1 : 0);
                EXPECT_EQ(vxm_rig_r16(R + 52), 0x3000u - n * VIEW_DY);
                EXPECT_EQ(vxm_rig_r16(R + 50), 0x2000u);
                if (n < 3) {
                    EXPECT_EQ(vxm_rig_r16(R + 6), ground ? 0x2000u - n * 0x80 : 0x2000u);
                }
            }
            EXPECT_EQ(vxm_rig_r32(R + 6), 0x20003000u - 3 * VIEW_DY);
            EXPECT_EQ(vxm_rig_r16(R + 44), 0u);
        }
    }
}

// The tile-clearing kind's wait: its saved x follows the layer scroll through the whole
// word +18 (not only byte +19); at the delay's end a saved x of 0x7800 or more frees it.
TEST(ObjtabExplosion, TileWaitFollowsTheScrollByTheWholeWord) {
    struct Case {
        uint16_t sel;
        uint32_t scroll_at;
        uint16_t saved_x;
        bool freed;
    };
    const Case cases[] = {
        {0x0004, w_scroll_frac + 4, 0x2000, false},
        {0x0102, w_scroll_frac + 0x102, 0x2000, false},
        {0x0004, w_scroll_frac + 4, 0x78C5, true},    // 0x78C5 - 0xC0 = 0x7805
        {0x0004, w_scroll_frac + 4, 0x78BF, false},   // 0x78BF - 0xC0 = 0x77FF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sel);
        SCOPED_TRACE(c.saved_x);
        arrange();
        vxm_rig_w16(w_scroll_frac + 4, 0x1111);
        vxm_rig_w16(w_scroll_frac + 2, 0x2222);
        vxm_rig_w16(c.scroll_at, 0x00E5);   // 0xC0 in whole pixels
        Rec r;
        r.status = 0x8090 | KIND;
        r.sel = c.sel;
        r.ground = 1;
        r.bonus = 1;
        put_tile(r, 0x8090 | KIND, 1, 0);
        vxm_rig_w32(R + 46, (uint32_t)c.saved_x << 16 | 0x3000);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(TILE_UPDATE), 0);
        EXPECT_EQ(vxm_rig_r16(R + 46), (uint32_t)(c.saved_x - 0xC0));
        EXPECT_EQ(vxm_rig_r16(R + 48), 0x3000u - VIEW_DY);
        EXPECT_EQ(vxm_rig_r16(R), c.freed ? 0u : 0x8094u);
        EXPECT_EQ(vxm_rig_entry_calls(BONUS), c.freed ? 0 : 1);
        EXPECT_EQ(vxm_rig_entry_calls(STEP), c.freed ? 0 : 1);
        if (!c.freed) {
            EXPECT_EQ(vxm_rig_r32(R + 6), (uint32_t)(c.saved_x - 0xC0) << 16 | (0x3000u - VIEW_DY));
        }
    }
}

// ---- exploding ------------------------------------------------------------------------------

// Start delay 0: the first per-frame call already moves the record and runs the second
// step. The acceleration acts when its countdown borrows: period 0 every frame, period 3
// every fourth; the velocity is applied after it.
TEST(ObjtabExplosion, DriftAccelerationAtItsPeriod) {
    for (uint32_t update : {DRIFT_UPDATE, CELLS_UPDATE}) {
        for (uint8_t period : {0, 3}) {
            SCOPED_TRACE(update);
            SCOPED_TRACE(period);
            arrange();
            Rec r = exploding();
            r.w36 = period;              // countdown 0, period
            r.w38 = 0x00010002;          // ax 1, ay 2
            r.vel = 0x00100020;
            put_exploding(r);
            uint16_t vx = 0x10, vy = 0x20, x = 0x2000, y = 0x3000;
            for (int n = 1; n <= 8; ++n) {
                SCOPED_TRACE(n);
                ASSERT_EQ(call(update), 0);
                if (period == 0 || n % 4 == 1) { vx -= 1; vy -= 2; }
                x += vx;
                y += vy;
                EXPECT_EQ(vxm_rig_r16(R + 46), vx);
                EXPECT_EQ(vxm_rig_r16(R + 48), vy);
                EXPECT_EQ(vxm_rig_r16(R + 6), x);
                EXPECT_EQ(vxm_rig_r16(R + 8), y);
            }
        }
    }
}

// A script that sets no colour: the record is freed by the first per-frame call after
// its explosion began, undrawn.
TEST(ObjtabExplosion, NoColourFreesTheRecord) {
    struct Case {
        uint32_t init, update;
    };
    for (const Case& c : {Case{DRIFT_INIT, DRIFT_UPDATE}, Case{TILE_INIT, TILE_UPDATE}}) {
        SCOPED_TRACE(c.init);
        arrange(kUncoloured);
        Rec r;
        r.countdown = 0;
        if (c.init == TILE_INIT) put_tile(r, 0x8090 | KIND, 0, 0);
        else put(r);
        ASSERT_EQ(call(c.init), 0);
        EXPECT_EQ(vxm_rig_r16(R), 0x8094u);
        const uint32_t sprite = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(call(c.update), 0);
        EXPECT_EQ(vxm_rig_r16(R), 0u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), sprite);
    }
    // The cells kind, going off in a per-frame call.
    arrange(kUncoloured);
    Rec r;
    r.status = 0x8090 | KIND;
    r.delay = 1;
    r.countdown = 0;
    r.saved = r.at;
    put(r);
    ASSERT_EQ(call(CELLS_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r16(R), 0x8094u);
    ASSERT_EQ(call(CELLS_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r16(R), 0u);
}

// The cells kind advances its script one entry every call, whatever the durations.
TEST(ObjtabExplosion, CellsKindAdvancesEveryCall) {
    arrange({0x801C, 0x0700, 50, CODE1, 50, CODE2, 50, CODE3});
    put_exploding(exploding());
    ASSERT_EQ(call(CELLS_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r16(R + 4), CODE2);
    ASSERT_EQ(call(CELLS_UPDATE), 0);
    EXPECT_EQ(vxm_rig_r16(R + 4), CODE3);
    ASSERT_EQ(call(DRIFT_UPDATE), 0);   // the drifting kind counts the duration down
    EXPECT_EQ(vxm_rig_r16(R + 4), CODE3);
    EXPECT_EQ(vxm_rig_r16(R + 16), 49u);
}

// ---- clears ---------------------------------------------------------------------------------

// The eight longs of one clear, in order, as offsets from the map (negative: below it);
// all in one boundary count; nothing else in VRAM changes (the writes below 0x600000 are
// unmapped).
TEST(ObjtabExplosion, CellClearsInOrder) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t pos;
        uint32_t scroll;   // layer 1: x, y in whole pixels
        std::vector<int32_t> offsets;
    };
    const Case cases[] = {
        {"task, (1, 2)", TASK_TILE_UPDATE, 0x04000800, 0,
         {0x184, 0x104, 0x084, 0x004, 0x180, 0x100, 0x080, 0x000}},
        {"task, scrolled (16, 8)", TASK_TILE_UPDATE, 0x04000800, 0x00100008,
         {0x188, 0x108, 0x088, 0x008, 0x184, 0x104, 0x084, 0x004}},
        {"task, row 31 column 5", TASK_TILE_UPDATE, cell_pos(31, 5), 0,
         {0x1014, 0xF94, 0xF14, 0xE94, 0x1010, 0xF90, 0xF10, 0xE90}},
        {"task, row 4 column 0", TASK_TILE_UPDATE, cell_pos(4, 0), 0,
         {0x280, 0x200, 0x180, 0x100, 0x27C, 0x1FC, 0x17C, 0x0FC}},
        {"task, row 0 column 0", TASK_TILE_UPDATE, cell_pos(0, 0), 0,
         {0x080, 0x000, -0x080, -0x100, 0x107C, 0xFFC, 0xF7C, 0xEFC}},
        {"object, (1, 2)", TILE_UPDATE, 0x04000800, 0,
         {0x104, 0x084, 0x004, 0x184, 0x100, 0x080, 0x000, 0x180}},
        {"object, row 31 column 5", TILE_UPDATE, cell_pos(31, 5), 0,
         {0xF94, 0xF14, 0xE94, 0x014, 0xF90, 0xF10, 0xE90, 0x010}},
        {"object, row 4 column 0", TILE_UPDATE, cell_pos(4, 0), 0,
         {0x200, 0x180, 0x100, 0x280, 0x2FC, 0x27C, 0x1FC, 0x37C}},
        {"object, row 5 column 0", TILE_UPDATE, cell_pos(5, 0), 0,
         {0x280, 0x200, 0x180, 0x300, 0x27C, 0x1FC, 0x17C, 0x2FC}},
        {"object, row 0 column 1", TILE_UPDATE, cell_pos(0, 1), 0,
         {0x004, -0x07C, -0x0FC, 0x084, 0x000, -0x080, -0x100, 0x080}},
        {"object, x and y wrap", TILE_UPDATE, 0xFC00FC00, 0x00100010,
         {0x000, -0x080, -0x100, 0x080, 0x0FC, 0x07C, -0x004, 0x17C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange();
        vxm_rig_w32(w_scroll + 4, c.scroll);
        uint32_t a6 = R;
        if (c.entry == TASK_TILE_UPDATE) {
            a6 = REC;
            vxm_rig_w8(TASK + 4, 0);
            vxm_rig_w8(TASK + 15, 0);
            vxm_rig_w16(TASK + 36, 1);
            put_record(0x90 | KIND, 0x07, 0x00, CODE1, 5);
            vxm_rig_w32(REC + 6, c.pos);
        } else {
            Rec r = exploding();
            r.at = c.pos;
            put_tile(r, 0, 0, 1);
            vxm_rig_w16(R, r.status);
        }
        fill_vram();
        const int calls = call(c.entry, a6);
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(calls, 0);
        std::vector<int32_t> got;
        for (const Write& w : writes) got.push_back((int32_t)w.address - (int32_t)MAP);
        EXPECT_EQ(got, c.offsets);
        for (const Write& w : writes) EXPECT_EQ(w.boundary, writes[0].boundary);
        int in_vram = 0;
        for (int32_t o : c.offsets) in_vram += o >= 0;
        EXPECT_EQ(zero_longs_in_vram(), in_vram);
        EXPECT_EQ(vxm_rig_r16(c.entry == TASK_TILE_UPDATE ? TASK + 36 : R + 36), 0u);
    }
}

// A countdown of n clears in the n-th exploding call, once; 0 never. The cells kind
// clears the 2 x 2 block at its +54, whatever layer it lies in.
TEST(ObjtabExplosion, ClearCountdowns) {
    struct Case {
        uint32_t entry;
        uint16_t count;
    };
    const Case cases[] = {{TILE_UPDATE, 0}, {TILE_UPDATE, 1}, {TILE_UPDATE, 3}, {TASK_TILE_UPDATE, 0},
                          {TASK_TILE_UPDATE, 2}, {CELLS_UPDATE, 0}, {CELLS_UPDATE, 1}, {CELLS_UPDATE, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.count);
        arrange();
        uint32_t a6 = R;
        Rec r = exploding();
        r.at = 0x04000800;
        if (c.entry == TASK_TILE_UPDATE) {
            a6 = REC;
            vxm_rig_w8(TASK + 15, 0);
            vxm_rig_w16(TASK + 36, c.count);
            put_record(0x90 | KIND, 0x07, 0x00, CODE1, 5);
            vxm_rig_w32(REC + 6, r.at);
        } else if (c.entry == TILE_UPDATE) {
            put_tile(r, 0, 0, c.count);
            vxm_rig_w16(R, r.status);
            vxm_rig_w8(R + 2, 0x07);
        } else {
            r.cell_addr = 0x500400;   // layer 0
            r.cell_count = c.count;
            put_exploding(r);
        }
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            fill_vram();
            const int stop = call(c.entry, a6);
            vxm_bus_set_write_watch(nullptr);
            ASSERT_EQ(stop, 0);
            const bool now = n == c.count;
            EXPECT_EQ(writes.size(), now ? (c.entry == CELLS_UPDATE ? 4u : 8u) : 0u);
            if (now && c.entry == CELLS_UPDATE) {
                std::vector<uint32_t> got;
                for (const Write& w : writes) got.push_back(w.address);
                EXPECT_EQ(got, (std::vector<uint32_t>{0x500400, 0x500404, 0x500480, 0x500484}));
                EXPECT_EQ(zero_longs_in_vram(), 4);
            }
        }
    }
}

// ---- check points and cycles ----------------------------------------------------------------

// Each path's own cycles (the callees taken out) and its check points, from the forms in
// the routines' comments; the sums are worked in the comments here.
TEST(ObjtabExplosion, CheckPointsAndCyclesOfEachPath) {
    enum Setup { INIT, WAIT_LAST, WAIT, EXPLODING, EXPLODING_TILE, TASK_EXPLODING, TASK_WAIT, TASK_LAST };
    struct Case {
        const char* name;
        uint32_t entry;
        Setup setup;
        uint8_t speed, bonus, frags;
        uint16_t count;    // tile countdown, cells countdown; accel countdown byte (drifting)
        uint32_t at;
        uint64_t cycles;
        std::vector<uint32_t> check_points;
    };
    // The start from BSET to JMP: 20 + 8 + 4 + 4 + 4 + 12 + 22 + 4 + 12 + 30 + 16 + 16 + 24 + 16 + 12.
    constexpr uint64_t S = 204;
    // The layer-1 cell: 24 + 20 + 18 + 4 + 4 + 14 + 8 + 4 + 18 + 4 + 4 + 22 + 8 + 8 + 4 + 4 + 12 + 12.
    constexpr uint64_t CELL = 192;
    const Case cases[] = {
        // status 16, attr 20, MOVE.L 16, ADD.L 24, TST 12, BEQ 10, MOVEQs 16, MOVE.B 12, BEQ 10,
        // JSR 20, MOVEM 20, TST 12, BNE 8, MOVE.B 12, BEQ 10, TST 12, BEQ 10, start
        {"drift init", DRIFT_INIT, INIT, 0, 0, 0, 0, 0x20003000, 240 + S, {0x0543D8}},
        // speed: BEQ 8, MOVE.B 12, MOVE.B 4, LSR 10, MOVE.B 12, CLR 16 (+52); bonus 12 + 8 + 8 + 20
        // (+26); fragments 12 + 8 + 16 + 20 (+34)
        {"drift init, all", DRIFT_INIT, INIT, 0x12, 9, 1, 0, 0x20003000, 240 + S + 52 + 26 + 34, {0x0543D8}},
        // ... TST 12, BNE 10, MOVE.L 28, RTS 16
        {"drift init, waiting", DRIFT_INIT, WAIT, 0, 0, 0, 0, 0x20003000, 188 + 10 + 28 + 16, {}},
        // TST 12, BNE 10, TST 12, BEQ 10, MOVE.W 16, SUB.W 16, SUBQ 16, BNE back 10, RTS 16
        {"drift update, waiting", DRIFT_UPDATE, WAIT, 0, 0, 0, 0, 0x20003000, 118, {0x054440}},
        // ... SUBQ 16, BNE 8, MOVE.L 28, MOVEQ 4, MOVE.B 12, BEQ 10, TST 12, BEQ.W 10, start
        {"drift update, going off", DRIFT_UPDATE, WAIT_LAST, 0, 0, 0, 0, 0x20003000, 176 + S, {0x05445A, 0x0543D8}},
        // fragments: BEQ.W 12, MOVEQ 4, MOVE.L 16, JSR 20, BRA.W 10
        {"drift update, going off, fragments", DRIFT_UPDATE, WAIT_LAST, 0, 0, 1, 0, 0x20003000, 176 + S + 52,
         {0x05446A, 0x0543D8}},
        // TST 12, BNE 8, SUBQ 16, BCC 10, MOVE.L 16, ADD 16, SWAP 4, ADD 16, MOVE.W 8, JSR 20,
        // TST 12, BNE 10, RTS 16
        {"drift update, exploding", DRIFT_UPDATE, EXPLODING, 0, 0, 0, 1, 0x20003000, 164, {}},
        // acceleration: BCC 8, MOVE.B 20, MOVE.L 16, SUB 16, SWAP 4, SUB 16 (+70)
        {"drift update, accelerating", DRIFT_UPDATE, EXPLODING, 0, 0, 0, 0, 0x20003000, 234, {}},
        {"cells update, waiting", CELLS_UPDATE, WAIT, 0, 0, 0, 0, 0x20003000, 118, {0x0545A2}},
        {"cells update, going off", CELLS_UPDATE, WAIT_LAST, 0, 0, 0, 0, 0x20003000, 176 + S, {0x0545BC, 0x05451A}},
        {"cells update, going off, fragments", CELLS_UPDATE, WAIT_LAST, 0, 0, 1, 0, 0x20003000, 176 + S + 52,
         {0x0545CC, 0x05451A}},
        // drifting's 164 with TST 12, BEQ 10
        {"cells update, no clear", CELLS_UPDATE, EXPLODING, 0, 0, 0, 0x001, 0x20003000, 164 + 22, {}},
        // TST 12, BEQ 8, SUBQ 16, BNE 8, MOVEA 16, MOVEQ 4, MOVE.L 12 + 16 + 16 + 16
        {"cells update, clearing", CELLS_UPDATE, EXPLODING, 0, 0, 0, 0x101, 0x20003000, 164 + 124, {}},
        // status 16, attr 20, MOVE.L 16, ADD.W 16, SWAP 4, ADD.W 16, CMPI 16, BCS 10, MOVEQs 16,
        // MOVE.B 12, BEQ 10, MOVE.W 12 + 12, TST 12, BNE 8, MOVE.B 12, BEQ 10, TST 12, BEQ 10, start
        {"tile init", TILE_INIT, INIT, 0, 0, 0, 0, 0x20003000, 240 + S, {0x0547F2}},
        // CMPI 16, BCS 8, CLR 12, RTS 16
        {"tile init, refused", TILE_INIT, INIT, 0, 0, 0, 0, 0x78003000, 104 + 8 + 12 + 16, {}},
        // TST 12, BNE.W 10, TST 12, BEQ 10, MOVE.W 16, SUB 16, SUBQ 16, BNE back 10, RTS 16
        {"tile update, waiting", TILE_UPDATE, WAIT, 0, 0, 0, 0, 0x20003000, 118, {0x0548D4}},
        // ... SUBQ 16, BNE 8, CMPI 16, BCS 10, MOVE.L 28, MOVEQ 4, MOVE.B 12, BEQ 10, TST 12,
        // BEQ.W 10, start
        {"tile update, going off", TILE_UPDATE, WAIT_LAST, 0, 0, 0, 0, 0x20003000, 202 + S, {0x0548FA, 0x0547F2}},
        {"tile update, going off, fragments", TILE_UPDATE, WAIT_LAST, 0, 0, 1, 0, 0x20003000, 202 + S + 52,
         {0x05490A, 0x0547F2}},
        // TST 12, BNE.W 12, TST 12, BEQ.W 10, MOVE.W 8, JSR 20, TST 12, BNE 10, RTS 16
        {"tile update, no clear", TILE_UPDATE, EXPLODING_TILE, 0, 0, 0, 0, 0x20003000, 112, {}},
        // TST 12, BNE.W 12, TST 12, BEQ.W 12, SUBQ 16, BNE.W 12; cell; 12 + 16 + 16, row below
        // 4 + 8 + 8 + 4 + 12; TST.B 4, BNE 10, SUBQ 4, ANDI 8, LEA 12; the same 80; tail 66
        {"tile update, clearing", TILE_UPDATE, EXPLODING_TILE, 0, 0, 0, 1, 0x04000800, 76 + CELL + 80 + 38 + 80 + 66, {}},
        // column 0: BNE 8, ADDI 8, ANDI 8, SUBQ 4, BRA 10 in place of BNE 10, SUBQ 4 (+24)
        {"tile update, clearing column 0", TILE_UPDATE, EXPLODING_TILE, 0, 0, 0, 1, 0x00000800,
         76 + CELL + 80 + 62 + 80 + 66, {}},
        // TST 12, BNE 8, TST 12, BEQ 10, MOVE.W 8, JMP 12
        {"task update, no clear", TASK_TILE_UPDATE, TASK_EXPLODING, 0, 0, 0, 0, 0x04000800, 62, {0x0546DA}},
        // TST 12, BNE 8, TST 12, BEQ 8, SUBQ 16, BNE 8; cell; 16 + 12 + 16 + 16; SUBQ 4, ANDI 8,
        // LEA 12; 60; MOVE.W 8, JMP 12
        {"task update, clearing", TASK_TILE_UPDATE, TASK_EXPLODING, 0, 0, 0, 1, 0x04000800, 64 + CELL + 60 + 24 + 60 + 20,
         {0x0546DA}},
        // TST 12, BNE 10, BTST 16, BEQ 10, SUBQ 16, BNE 10, RTS 16
        {"task update, waiting", TASK_TILE_UPDATE, TASK_WAIT, 0, 0, 0, 0, 0x04000800, 90, {}},
        // ... SUBQ 16, BNE 8, BTST 16, BNE 8, MOVE.L 16, ADD 12, SWAP 4, ADD 12, SWAP 4, MOVE.L 16,
        // MOVEQ 4, MOVE.B 12, BEQ 10, TST 12, BEQ 10, JMP 12
        {"task update, going off", TASK_TILE_UPDATE, TASK_LAST, 0, 0, 0, 0, 0x04000800, 72 + 24 + 64 + 26 + 22 + 12,
         {0x054736}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange();
        uint32_t a6 = R;
        Rec r;
        r.at = c.at;
        r.speed = c.speed;
        r.bonus = c.bonus;
        r.frags = c.frags;
        r.saved = c.at;
        const bool tile = c.entry == TILE_INIT || c.entry == TILE_UPDATE;
        switch (c.setup) {
            case INIT:
            case WAIT:
            case WAIT_LAST:
                if (c.setup != INIT) r.status = 0x8090 | KIND;
                if (tile) {
                    put_tile(r, 0x8090 | KIND, c.setup == WAIT ? 3 : c.setup == WAIT_LAST ? 1 : 0, 0);
                    vxm_rig_w32(R + 46, c.at);
                } else {
                    r.delay = c.setup == WAIT ? 3 : c.setup == WAIT_LAST ? 1 : 0;
                    put(r);
                }
                break;
            case EXPLODING:
                r.status = 0x8090 | KIND;
                r.w36 = c.count & 0xFF;                       // acceleration countdown byte
                r.cell_count = c.count >> 8;
                r.cell_addr = 0x500400;
                put_exploding(r);
                vxm_rig_w8(R + 36, c.count & 0xFF);
                break;
            case EXPLODING_TILE:
                r.status = 0x8090 | KIND;
                put_tile(r, 0, 0, c.count);
                vxm_rig_w16(R, r.status);
                vxm_rig_w8(R + 2, 0x07);
                break;
            case TASK_EXPLODING:
            case TASK_WAIT:
            case TASK_LAST:
                a6 = REC;
                vxm_rig_w8(TASK + 4, 0);
                vxm_rig_w8(TASK + 13, 0);
                vxm_rig_w8(TASK + 15, c.setup == TASK_EXPLODING ? 0 : c.setup == TASK_WAIT ? 3 : 1);
                vxm_rig_w16(TASK + 36, c.count);
                vxm_rig_w8(TASK + 29, 0);
                vxm_rig_w8(TASK + 30, 0);
                put_record(0x90 | KIND, 0x07, 0x00, CODE1, 5);
                vxm_rig_w32(REC + 6, c.at);
                break;
        }
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points();
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(call(c.entry, a6), 0);
        vxm_test_frame_hook = nullptr;
        EXPECT_EQ(CPU.cycles - before - callees(), c.cycles);
        EXPECT_EQ(own_check_points(), c.check_points);
    }
}

// ---- the synthetic image ----------------------------------------------------------------

// On the image's explosion tables: the spawn draws the script's first code at once, each
// code stays four passes, and the pass that reads the end parks the record, which the
// drifting kind then frees: 12 passes, a sprite in each but the last.
TEST(ObjtabExplosion, RunsItsCourseOnTheSyntheticImage) {
    arrange();
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * 0x7F, DRIFT_INIT);
    vxm_test_rom_poke32(ObjectTypeTable + 8 * 0x7F + 4, DRIFT_UPDATE);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0);
    vxm_rig_w16(w_spawn_params + 26, 0x8090 | KIND);
    vxm_rig_w16(w_view_y_delta, 0);
    CPU.d[2] = 0x20003000;
    CPU.d[3] = 0x7F << 16;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    const uint32_t rec = w_object_table;
    std::vector<uint16_t> codes = {(uint16_t)vxm_rig_r16(rec + 4)};
    int passes = 0;
    while (vxm_rig_r16(rec) != 0 && passes < 40) {
        const uint32_t sprite = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(vxm_rig_call(PASS), 0);
        ++passes;
        if (vxm_rig_r32(w_sprite_ptr) != sprite) codes.push_back((uint16_t)vxm_rig_r16(rec + 4));
    }
    EXPECT_EQ(passes, 12);
    const std::vector<uint16_t> expected = {0x0100, 0x0100, 0x0100, 0x0100, 0x0101, 0x0101,
                                            0x0101, 0x0101, 0x0102, 0x0102, 0x0102, 0x0102};
    EXPECT_EQ(codes, expected);
}
