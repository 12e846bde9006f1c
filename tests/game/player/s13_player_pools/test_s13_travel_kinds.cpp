// The travelling kinds 5 and 9 of the per-player pools, the kind-6 handlers, and the
// entries inside the kind-5 and beam-cell code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t SLOT57 = 0x100E42;
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC, SUB1 = 0x102D0C;
constexpr uint32_t POOL1 = 0x1038CE, POOL2 = 0x103BEE;
constexpr uint32_t BEAM1 = 0x103F0E, BEAM2 = 0x103F2E, TIP1 = 0x103F4E, TIP2 = 0x103F6E;
constexpr uint32_t HIDE1 = 0x103FF8, HIDE2 = 0x103FFA;
constexpr uint32_t DX1 = 0x10E87C, DX2 = 0x10E87E, END1 = 0x10E880;
constexpr uint32_t SPAWN = 0x04F3C0, BEAM_START_K6 = 0x010436;
constexpr uint32_t K5_P1 = 0x00FF9A, K5_P2 = 0x00FFB4, K9_P1 = 0x01029A, K9_P2 = 0x0102B4;
constexpr uint32_t K6_P1 = 0x010098, K6_P2 = 0x0100D8;
constexpr uint32_t SCRIPT = 0x0E0000;

uint32_t cell(uint32_t pool, int n) { return pool + 32u * (uint32_t)n; }
uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }
uint32_t sprite_word(int n, int w) { return r16(SPRITES + 16u * (uint32_t)n + 2u * (uint32_t)w); }

// Players at y 0x2800 / 0x3000, speeds 0x0010 / 0x0020.
void begin() {
    vxm_rig_reset();
    vxm_rig_trace_entries(true);
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    vxm_rig_w16(P1 + 8, 0x2800);
    vxm_rig_w16(P2 + 8, 0x3000);
    vxm_rig_w16(DX1, 0x0010);
    vxm_rig_w16(DX2, 0x0020);
}

// The slot-57 walk's registers for record A6.
void enter(uint32_t a6) {
    CPU.a[5] = SLOT57;
    CPU.a[6] = a6;
    CPU.d[7] = 0x55550013;
    CPU.d[0] = r16(a6);
    CPU.d[1] = 4u * (r16(a6) & 15);
}

int run(uint32_t handler, uint32_t a6) {
    enter(a6);
    const int code = vxm_rig_call(handler);
    EXPECT_EQ(CPU.a[6], a6);
    EXPECT_EQ(CPU.d[7], 0x55550013u);
    return code;
}

struct Travel {
    uint32_t status = 0x8005, x = 0x2000, toggle = 0x0003, countdown = 0, marker = 1, mask = 0;
};

// A travelling record: attribute 0x1234, code 0x0100, size 0x0202, offsets (0x0040, 0).
uint32_t put_travel(uint32_t at, const Travel& t) {
    vxm_rig_w16(at + 0, t.status);
    vxm_rig_w16(at + 2, 0x1234);
    vxm_rig_w16(at + 4, 0x0100);
    vxm_rig_w16(at + 6, t.x);
    vxm_rig_w16(at + 8, 0);
    vxm_rig_w16(at + 10, 0x0202);
    vxm_rig_w32(at + 12, 0x00400000);
    vxm_rig_w16(at + 24, 0);
    vxm_rig_w16(at + 26, t.toggle);
    vxm_rig_w8(at + 28, t.countdown);
    vxm_rig_w8(at + 29, t.marker);
    vxm_rig_w8(at + 31, t.mask);
    return at;
}

}  // namespace

TEST(TravelKind5, MovesOnThePlayersLineTogglesItsCodeAndIsDrawn) {
    struct Case {
        uint32_t handler, pool, x, y, marker;
    };
    // Player 2's handler with a player-1 marker: speed and y are the handler's.
    const Case cases[] = {{K5_P1, POOL1, 0x2410, 0x2800, 1}, {K5_P2, POOL2, 0x2420, 0x3000, 0},
                          {K5_P2, POOL2, 0x2420, 0x3000, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.handler);
        begin();
        Travel t;
        t.marker = k.marker;
        t.countdown = 2;
        const uint32_t c = put_travel(cell(k.pool, 4), t);
        ASSERT_EQ(run(k.handler, c), 0);
        EXPECT_EQ(r16(c + 6), k.x);
        EXPECT_EQ(r16(c + 8), k.y);
        EXPECT_EQ(r16(c + 4), 0x0103u);
        EXPECT_EQ(r8(c + 28), 1u);
        EXPECT_EQ(r16(c + 24), 0u);
        ASSERT_EQ(sprites_added(), 1u);
        EXPECT_EQ(sprite_word(0, 0), 0x1234u);
        EXPECT_EQ(sprite_word(0, 1), 0x0103u);
        EXPECT_EQ(sprite_word(0, 2), (k.x + 0x40) >> 6);
        EXPECT_EQ(sprite_word(0, 3), k.y >> 6);
        EXPECT_EQ(sprite_word(0, 4), 0x0202u);
        // Two cells for this record, the call returning to the body's inner entry.
        ASSERT_EQ(vxm_rig_entry_calls(SPAWN), 1);
        EXPECT_EQ(vxm_rig_returns_of(SPAWN)[0], 0x010000u);
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address != SPAWN) continue;
            EXPECT_EQ(e.d[1], 1u);
            EXPECT_EQ(e.a[6], c);
        }
        // The countdown's last step hands +26 to +24.
        ASSERT_EQ(run(k.handler, c), 0);
        EXPECT_EQ(r8(c + 28), 0u);
        EXPECT_EQ(r16(c + 24), 0x0003u);
        ASSERT_EQ(run(k.handler, c), 0);
        EXPECT_EQ(r8(c + 28), 0u);
    }
}

TEST(TravelKind5, SpawnMaskBit7AndTheFarEdge) {
    struct Case {
        uint32_t status, mask, frame, x;
        int spawns;
        bool leaves;
    };
    const Case cases[] = {
        {0x8005, 0, 7, 0x2000, 1, false}, {0x8005, 1, 2, 0x2000, 1, false}, {0x8005, 1, 3, 0x2000, 0, false},
        {0x8005, 3, 4, 0x2000, 1, false}, {0x8005, 3, 6, 0x2000, 0, false}, {0x8085, 0, 0, 0x2000, 0, false},
        {0x8005, 0, 0, 0x57FF - 0x410, 1, false}, {0x8005, 0, 0, 0x5800 - 0x410, 1, true},
        {0x8005, 0, 0, 0xFC00, 1, false},   // wraps to 0x0010
        {0x8005, 0, 0, 0x7000, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.mask) + " " + std::to_string(k.frame) + " " + std::to_string(k.x));
        begin();
        vxm_rig_w16(w_frame_count, k.frame);
        Travel t;
        t.status = k.status;
        t.mask = k.mask;
        t.x = k.x;
        const uint32_t c = put_travel(cell(POOL1, 2), t);
        ASSERT_EQ(run(K5_P1, c), 0);
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN), k.spawns);
        EXPECT_EQ(r16(c) == 0, k.leaves);
        EXPECT_EQ(sprites_added(), k.leaves ? 0u : 1u);
        EXPECT_EQ(r16(BEAM1 + 12), k.leaves ? 1u : 0u);
        EXPECT_EQ(r8(BEAM1 + 1), k.leaves ? 1u : 0u);
    }
}

TEST(TravelKind5, FarEdgeMarkIsGivenOnceToTheMarkersBeam) {
    begin();
    Travel t;
    t.x = 0x5800;
    t.marker = 0;   // player 2's beam, from player 1's pool and handler
    uint32_t c = put_travel(cell(POOL1, 0), t);
    ASSERT_EQ(run(K5_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r16(BEAM2), 0x0001u);
    EXPECT_EQ(r16(BEAM2 + 12), 1u);
    EXPECT_EQ(r16(BEAM1 + 12), 0u);
    // A second segment at the edge: the mark stays as it is, bit 0 included.
    vxm_rig_w16(BEAM2, 0x8000);
    c = put_travel(cell(POOL1, 1), t);
    ASSERT_EQ(run(K5_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r16(BEAM2), 0x8000u);
    EXPECT_EQ(r16(BEAM2 + 12), 1u);
}

TEST(TravelKind5, BlockedBeamHoldsTheSegmentUntilTheTipRuns) {
    begin();
    vxm_rig_w16(BEAM1, 0x9000);   // bit 12: blocked
    Travel t;
    const uint32_t c = put_travel(cell(POOL1, 3), t);
    ASSERT_EQ(run(K5_P1, c), 0);
    EXPECT_EQ(r16(c), 0x8105u);
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
    EXPECT_EQ(sprites_added(), 1u);
    // Held: it moves, spawns nothing and is not tested against the edge.
    vxm_rig_w16(BEAM1, 0);
    vxm_rig_w16(c + 6, 0x6000);
    ASSERT_EQ(run(K5_P1, c), 0);
    EXPECT_EQ(r16(c), 0x8105u);
    EXPECT_EQ(r16(c + 6), 0x6410u);
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
    EXPECT_EQ(r16(BEAM1 + 12), 0u);
    EXPECT_EQ(sprites_added(), 2u);
    // The handler's own tip becomes active: the held segment is freed, undrawn.
    vxm_rig_w16(TIP1, 0x8000);
    ASSERT_EQ(run(K5_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(sprites_added(), 2u);
    // Blocked with the tip already active: freed on its first pass.
    const uint32_t d = put_travel(cell(POOL1, 4), t);
    vxm_rig_w16(BEAM1, 0x1000);
    ASSERT_EQ(run(K5_P1, d), 0);
    EXPECT_EQ(r16(d), 0u);
}

TEST(TravelKind5, HideWordOfTheMarkersPlayerStopsOnlyTheDrawing) {
    struct Case {
        uint32_t marker, hide;
        bool drawn;
    };
    const Case cases[] = {{1, HIDE1, false}, {1, HIDE2, true}, {0, HIDE2, false}, {0, HIDE1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.marker) + " " + std::to_string(k.hide));
        begin();
        vxm_rig_w16(k.hide, 1);
        Travel t;
        t.marker = k.marker;
        t.countdown = 1;
        const uint32_t c = put_travel(cell(POOL1, 0), t);
        ASSERT_EQ(run(K5_P1, c), 0);
        EXPECT_EQ(sprites_added(), k.drawn ? 1u : 0u);
        EXPECT_EQ(r16(c + 6), 0x2410u);
        EXPECT_EQ(r16(c + 24), 0x0003u);
        EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
    }
}

TEST(TravelKind9, StartingPictureWhileTheCountdownRunsThenItsOwnSprite) {
    for (uint32_t handler : {K9_P1, K9_P2}) {
        SCOPED_TRACE(handler);
        begin();
        const bool p1 = handler == K9_P1;
        Travel t;
        t.status = 0x8009;
        t.countdown = 3;
        t.mask = 0x05;        // the code toggle
        t.toggle = 0x0777;    // the value for +24
        const uint32_t c = put_travel(cell(p1 ? POOL1 : POOL2, 7), t);
        const uint32_t y = p1 ? 0x2800 : 0x3000, dx = p1 ? 0x0410 : 0x0420;
        const uint32_t codes[] = {0x0105, 0x0100, 0x0105, 0x0100};
        for (uint32_t pass = 0; pass < 4; ++pass) {
            SCOPED_TRACE(pass);
            vxm_rig_w32(w_sprite_ptr, SPRITES);
            ASSERT_EQ(run(handler, c), 0);
            const uint32_t x = 0x2000 + dx * (pass + 1);
            EXPECT_EQ(r16(c + 4), codes[pass]);
            EXPECT_EQ(vxm_rig_entry_calls(SPAWN), (int)pass + 1);
            ASSERT_EQ(sprites_added(), 1u);
            if (pass < 2) {
                EXPECT_EQ(sprite_word(0, 0), 0x1234u);
                EXPECT_EQ(sprite_word(0, 1), 0xC6F1u);
                EXPECT_EQ(sprite_word(0, 2), (x - 0x1000) >> 6);
                EXPECT_EQ(sprite_word(0, 3), (y - 0x0A00) >> 6);
                EXPECT_EQ(sprite_word(0, 4), 0x0805u);
                EXPECT_EQ(r16(c + 24), 0u);
            } else {
                EXPECT_EQ(sprite_word(0, 1), codes[pass]);
                EXPECT_EQ(sprite_word(0, 2), (x + 0x40) >> 6);
                EXPECT_EQ(sprite_word(0, 3), y >> 6);
                EXPECT_EQ(sprite_word(0, 4), 0x0202u);
                EXPECT_EQ(r16(c + 24), 0x0777u);
            }
        }
        EXPECT_EQ(r8(c + 28), 0u);
    }
}

TEST(TravelKind9, SpawnsEveryPassUnlessBit7HeldOrHidden) {
    begin();
    vxm_rig_w16(w_frame_count, 3);
    Travel t;
    t.status = 0x8009;
    t.mask = 0xFF;   // a spawn mask would stop this; kind 9 has none
    uint32_t c = put_travel(cell(POOL1, 0), t);
    ASSERT_EQ(run(K9_P1, c), 0);
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
    t.status = 0x8089;
    c = put_travel(cell(POOL1, 1), t);
    ASSERT_EQ(run(K9_P1, c), 0);
    EXPECT_EQ(vxm_rig_entry_calls(SPAWN), 1);
    // Hidden with the countdown running: neither picture is drawn.
    vxm_rig_w16(HIDE1, 1);
    t.status = 0x8009;
    t.countdown = 2;
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    c = put_travel(cell(POOL1, 2), t);
    ASSERT_EQ(run(K9_P1, c), 0);
    EXPECT_EQ(sprites_added(), 0u);
    EXPECT_EQ(r8(c + 28), 1u);
    // The far edge frees it and marks the beam.
    t.x = 0x5400;
    c = put_travel(cell(POOL1, 3), t);
    ASSERT_EQ(run(K9_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r16(BEAM1 + 12), 1u);
}

// ---- kind 6 ------------------------------------------------------------------------

namespace {

void put_step(uint32_t at, uint32_t control, uint32_t code, uint32_t step, uint32_t size, uint32_t offsets) {
    vxm_test_rom_poke8(at, control);
    vxm_test_rom_poke16(at + 2, code);
    vxm_test_rom_poke16(at + 4, step);
    vxm_test_rom_poke16(at + 6, size);
    vxm_test_rom_poke32(at + 8, offsets);
}

// A scripted kind-6 record of player 1 at script offset 4 (the table's second long).
uint32_t scripted(uint32_t at) {
    vxm_test_rom_poke32(0x01015A + 4, SCRIPT);
    vxm_rig_w32(SUB1 + 6, 0x10002000);
    vxm_rig_w16(at + 0, 0x8046);
    vxm_rig_w16(at + 2, 0x0101);
    vxm_rig_w8(at + 26, 1);
    vxm_rig_w8(at + 27, 4);
    vxm_rig_w8(at + 29, 0);
    return at;
}

}  // namespace

TEST(Kind6, ScriptWithTwoEndStepEntriesStartsTheBeamTwice) {
    begin();
    put_step(SCRIPT, 0x83, 0x2001, 0x0010, 0x0303, 0x00100020);
    put_step(SCRIPT + 12, 0x05, 0x2002, 0x0020, 0x0303, 0x00100020);
    put_step(SCRIPT + 24, 0xFF, 0x2003, 0x0030, 0x0303, 0x00100020);
    put_step(SCRIPT + 36, 0x80, 0x2004, 0x0040, 0x0303, 0x00100020);
    vxm_rig_w16(HIDE1, 1);   // the scripted form is drawn all the same
    const uint32_t c = scripted(cell(POOL1, 21));
    const uint32_t controls[] = {0x7C, 0x05, 0x00};
    for (uint32_t pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        vxm_rig_w32(w_sprite_ptr, SPRITES);
        vxm_rig_w16(cell(POOL1, 23), 0);
        vxm_rig_w16(cell(POOL1, 24), 0);
        ASSERT_EQ(run(K6_P1, c), 0);
        EXPECT_EQ(r8(c + 28), controls[pass]);
        EXPECT_EQ(r16(c + 4), 0x2001 + pass);
        EXPECT_EQ(r16(SLOT57 + 4), 0x0010 * (pass + 1));
        EXPECT_EQ(r16(c + 6), 0x1000 + 0x0010 * (pass + 1));
        EXPECT_EQ(sprites_added(), 1u);
        const bool end_step = pass != 1;
        EXPECT_EQ(r16(cell(POOL1, 23)), end_step ? 0x8007u : 0u);
        EXPECT_EQ(r16(cell(POOL1, 24)), end_step ? 0x8008u : 0u);
    }
    EXPECT_EQ(vxm_rig_entry_calls(BEAM_START_K6), 2);
    EXPECT_EQ(r16(BEAM1), 0x8000u);
    // The end entry: freed, undrawn, with the control byte's complement left behind.
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    ASSERT_EQ(run(K6_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r8(c + 28), 0x7Fu);
    EXPECT_EQ(sprites_added(), 0u);
}

TEST(Kind6, TravellingSegmentAtTheStopXWithTheTipActiveLeavesItAlone) {
    begin();
    vxm_rig_w16(END1, 0x3000);
    vxm_rig_w16(TIP1, 0x8000);
    vxm_rig_w16(TIP1 + 6, 0x1234);
    vxm_rig_w16(TIP1 + 22, 3);
    const uint32_t c = cell(POOL1, 5);
    vxm_rig_w16(c, 0x8006);
    vxm_rig_w16(c + 6, 0x2C00);   // reaches 0x3010
    vxm_rig_w8(c + 29, 1);
    ASSERT_EQ(run(K6_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r16(TIP1), 0x8000u);
    EXPECT_EQ(r16(TIP1 + 6), 0x1234u);
    EXPECT_EQ(sprites_added(), 0u);
    // Player 2's handler through its table entry, hidden: it moves by player 2's speed
    // and is not drawn.
    vxm_rig_w16(HIDE2, 1);
    vxm_rig_w16(0x10E882, 0x5000);
    vxm_rig_w16(TIP2, 0x8000);
    vxm_rig_w16(TIP2 + 6, 0x4000);
    vxm_rig_w16(TIP2 + 22, 3);
    const uint32_t d = cell(POOL2, 5);
    vxm_rig_w16(d, 0x8006);
    vxm_rig_w16(d + 6, 0x1000);
    vxm_rig_w8(d + 29, 0);
    ASSERT_EQ(run(0x00FACC, d), 0);
    EXPECT_EQ(r16(d + 6), 0x1420u);
    EXPECT_EQ(r16(d + 8), 0x3000u);
    EXPECT_EQ(r16(d), 0x8006u);
    EXPECT_EQ(sprites_added(), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(K6_P2), 1);
}

// ---- entries inside the handlers' code ---------------------------------------------

TEST(PoolInnerEntries, OrIntoD6ThenUntraced) {
    begin();
    const uint32_t c = put_travel(cell(POOL1, 0), Travel{});
    enter(c);
    CPU.d[6] = 0x12345681;
    CPU.flag_c = CPU.flag_v = 1;
    EXPECT_EQ(vxm_rig_call(0x010002), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x010006u);
    EXPECT_EQ(CPU.d[6], 0x123456C1u);
    EXPECT_EQ(CPU.flag_n, 1u);
    EXPECT_EQ(CPU.flag_z, 0u);
    EXPECT_EQ(CPU.flag_c, 0u);
    EXPECT_EQ(CPU.flag_v, 0u);
}

TEST(PoolInnerEntries, RestOfTheKind5Body) {
    struct Case {
        uint32_t entry, x, d0;
        int carry;
        bool freed;
    };
    const Case cases[] = {
        {0x010000, 0x5800, 0, 0, true},    {0x010000, 0x57FF, 0, 0, false},
        {0x010004, 0x0000, 0x5800, 0, true}, {0x010004, 0x7000, 0x1000, 0, false},
        {0x010008, 0x0000, 0, 1, true},    {0x010008, 0x7000, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.entry) + " " + std::to_string(k.x));
        begin();
        Travel t;
        t.x = k.x;
        const uint32_t c = put_travel(cell(POOL1, 0), t);
        enter(c);
        CPU.a[0] = BEAM1;
        CPU.a[1] = TIP1;
        CPU.d[0] = k.d0;
        CPU.flag_c = (uint32_t)k.carry;
        ASSERT_EQ(vxm_rig_call(k.entry), 0);
        EXPECT_EQ(r16(c) == 0, k.freed);
        EXPECT_EQ(r16(BEAM1 + 12), k.freed ? 1u : 0u);
        EXPECT_EQ(r16(c + 6), k.x);   // nothing moves here
        EXPECT_EQ(sprites_added(), k.freed ? 0u : 1u);
    }
    // A second cell at the edge leaves the mark as it is.
    begin();
    vxm_rig_w16(BEAM1 + 12, 1);
    vxm_rig_w8(BEAM1 + 1, 0);
    Travel t;
    t.x = 0x6000;
    const uint32_t c = put_travel(cell(POOL1, 1), t);
    enter(c);
    ASSERT_EQ(vxm_rig_call(0x010000), 0);
    EXPECT_EQ(r16(c), 0u);
    EXPECT_EQ(r8(BEAM1 + 1), 0u);
    EXPECT_EQ(r16(BEAM1 + 12), 1u);
}

// Whether the spawn call returns to 0x010000 or one of the two branches past it lands
// there, the kind-5 handler goes on through the instruction at 0x010000 and the two
// after it: a traced run sees the three entries entered, in that order. A held segment
// goes round them; entered at the edge add, only the branch after it is entered.
TEST(PoolInnerEntries, ATracedRunSeesTheKind5BodyEnteredPastTheSpawn) {
    struct Case {
        uint32_t status, mask, frame;
        int spawns;
        std::vector<uint32_t> want;
    };
    const std::vector<uint32_t> all = {0x010000, 0x010004, 0x010008};
    const Case cases[] = {{0x8005, 0, 0, 1, all}, {0x8085, 0, 0, 0, all}, {0x8005, 1, 3, 0, all}, {0x8105, 0, 0, 0, {}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        for (uint32_t handler : {K5_P1, K5_P2}) {
            begin();
            vxm_rig_w16(w_frame_count, k.frame);
            Travel t;
            t.status = k.status;
            t.mask = k.mask;
            const uint32_t c = put_travel(cell(handler == K5_P1 ? POOL1 : POOL2, 2), t);
            vxm_rig_trace_jumps(true);
            ASSERT_EQ(run(handler, c), 0);
            EXPECT_EQ(vxm_rig_jumps(), k.want);
            vxm_rig_trace_jumps(false);
            EXPECT_EQ(vxm_rig_entry_calls(SPAWN), k.spawns);
            EXPECT_EQ(sprites_added(), 1u);
        }
    }
    begin();
    const uint32_t c = put_travel(cell(POOL1, 0), Travel{});
    enter(c);
    CPU.a[0] = BEAM1;
    CPU.a[1] = TIP1;
    CPU.d[0] = 0x1000;
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(vxm_rig_call(0x010004), 0);
    EXPECT_EQ(vxm_rig_jumps(), std::vector<uint32_t>{0x010008});
    vxm_rig_trace_jumps(false);
    // Without the trace nothing is reported.
    begin();
    const uint32_t d = put_travel(cell(POOL1, 1), Travel{});
    vxm_rig_trace_jumps(true);
    vxm_rig_trace_entries(false);   // the recorder stays, the trace goes
    ASSERT_EQ(run(K5_P1, d), 0);
    EXPECT_TRUE(vxm_rig_jumps().empty());
    vxm_rig_trace_jumps(false);
}

TEST(PoolInnerEntries, StartUpAddAndPlayer2SegmentWithTheGivenDx) {
    begin();
    const uint32_t c = cell(POOL1, 21);
    vxm_rig_w16(c + 2, 0x0A0A);
    vxm_rig_w16(c + 4, 0x1111);
    vxm_rig_w16(c + 6, 0x1000);
    vxm_rig_w16(c + 8, 0x0800);
    vxm_rig_w16(c + 10, 0x0101);
    enter(c);
    CPU.d[0] = 0xFFFF0123;
    ASSERT_EQ(vxm_rig_call(0x00FD00), 0);
    EXPECT_EQ(r16(c + 6), 0x1123u);
    ASSERT_EQ(sprites_added(), 1u);
    EXPECT_EQ(sprite_word(0, 1), 0x1111u);
    EXPECT_EQ(sprite_word(0, 2), 0x1123u >> 6);

    // 0x010078: ROR.W D4,D6 (count mod 64), then player 2's segment mode with D0.w as dx.
    struct Case {
        uint32_t d4, d6, want;
    };
    const Case cases[] = {{4, 0xABCD0001, 0xABCD1000}, {68, 0xABCD0001, 0xABCD1000}, {0, 0x00008001, 0x00008001}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d4);
        begin();
        vxm_rig_w16(0x10E882, 0x5000);   // player 2's stop x
        vxm_rig_w16(TIP2, 0x8000);
        vxm_rig_w16(TIP2 + 6, 0x4000);
        vxm_rig_w16(TIP2 + 22, 3);
        const uint32_t d = cell(POOL2, 3);
        vxm_rig_w16(d, 0x8000);
        vxm_rig_w16(d + 6, 0x1000);
        vxm_rig_w8(d + 29, 0);
        enter(d);
        CPU.d[0] = 0x00000100;
        CPU.d[4] = k.d4;
        CPU.d[6] = k.d6;
        ASSERT_EQ(vxm_rig_call(0x010078), 0);
        EXPECT_EQ(CPU.d[6], k.want);
        EXPECT_EQ(r16(d + 6), 0x1500u);   // + D0.w + 0x400, not player 2's speed 0x20
        EXPECT_EQ(r16(d + 8), 0x3000u);
        EXPECT_EQ(sprites_added(), 1u);
    }
}

// The synthetic image's kind-6 script: three steps ahead of the satellite, the beam
// start, the end; the cells of the beam start take the variant's attribute, and a tip
// started for variant 1 shows that variant's ship codes.
TEST(Kind6, SyntheticImageScriptRunsToTheBeamStartAndTheEnd) {
    begin();
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_rig_w16(P1 + 28, 1);
    vxm_rig_w32(SUB1 + 6, 0x10002000);
    const uint32_t c = cell(POOL1, 21);
    vxm_rig_w16(c, 0x8046);
    vxm_rig_w8(c + 26, 1);
    vxm_rig_w8(c + 27, 8);   // level 2
    const uint32_t xs[] = {0x1100, 0x1200, 0x1300, 0x1300};
    for (uint32_t pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(run(K6_P1, c), 0);
        EXPECT_EQ(r16(c + 4), 0x0100 + pass);
        EXPECT_EQ(r16(c + 6), xs[pass]);
    }
    EXPECT_EQ(vxm_rig_entry_calls(BEAM_START_K6), 1);
    EXPECT_EQ(r16(cell(POOL1, 23) + 2), 0x0130u);
    ASSERT_EQ(run(K6_P1, c), 0);
    EXPECT_EQ(r16(c), 0u);

    // A travelling segment at the stop x starts the idle tip with variant 1's list.
    vxm_rig_w16(END1, 0x3000);
    vxm_rig_w16(P1 + 34, 2);
    vxm_rig_w16(TIP1 + 22, 3);   // the player code's hold countdown
    const uint32_t d = cell(POOL1, 6);
    vxm_rig_w16(d, 0x8006);
    vxm_rig_w16(d + 6, 0x2C00);
    vxm_rig_w8(d + 29, 1);
    ASSERT_EQ(run(K6_P1, d), 0);
    ASSERT_EQ(r16(TIP1), 0x8000u);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    ASSERT_EQ(vxm_rig_call(0x010614), 0);
    EXPECT_EQ(r16(TIP1 + 4), 0x0100u + 20);
    EXPECT_EQ(r16(TIP1 + 10), 0x0101u);
}
