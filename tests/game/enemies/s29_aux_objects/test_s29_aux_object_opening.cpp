// The auxiliary multi-part object's init (its fields, the x take-back, the order of the
// text fill and the path start, the blackened block, the short task it refuses) and its
// opening step (the first frame's two blocks, the four fades in their order, the colour
// animation and its wrap, the loads of the last frames), with their return addresses,
// check points and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t OPENING = 0x01FDE2;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, TEXT_FILL = 0x01FD3A;
constexpr uint32_t FILL_BLACK = 0x049AE6, LOAD_WORDS = 0x0490A4, FADE_04 = 0x048F28;
constexpr uint32_t LOADS = 0x01FFAC;
constexpr uint32_t GROUP1_BLOCK5 = 0x10ED92, GROUP1_BLOCK6 = 0x10EDB2;

using namespace aux_fields;
uint32_t task16(uint32_t at) { return vxm_rig_r16(aux_record() + at); }
uint32_t task32(uint32_t at) { return vxm_rig_r32(aux_record() + at); }

}  // namespace

// The fields of the task and of the parts, the template's parts in place, the event bits
// and the cleared word.
TEST(AuxObjectInit, WritesTheTaskAndPartFields) {
    aux_begin();
    vxm_rig_w8(w_event_flags, 0x40);
    vxm_rig_w16(w_aux_start_word, 0x1234);
    EnemyPass p = aux_start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | AUX_SLOT);
    EXPECT_EQ(vxm_rig_r8(w_event_flags), 0x45u);
    EXPECT_EQ(vxm_rig_r16(w_aux_start_word), 0u);
    struct Field {
        uint32_t at, size, value;
    } const task[] = {{22, 4, 0x00038000}, {26, 2, 0},      {28, 2, 300}, {32, 4, 0x3C002800},
                      {36, 2, 0},          {40, 2, 0},      {42, 2, 8},   {44, 2, 0},
                      {46, 4, 0},          {50, 4, 0x01FFAC}};
    for (const Field& f : task) {
        SCOPED_TRACE(f.at);
        EXPECT_EQ(f.size == 4 ? task32(f.at) : task16(f.at), f.value);
    }
    // The spawn list: behind one long entry for part 0, five for the body parts and
    // fifteen short ones.
    EXPECT_EQ(task32(54), 0x01F10Eu + 28 + 5 * 28 + 15 * 16);
    EXPECT_EQ(r32(12, 16), 0x0001A400u);
    const uint16_t times[] = {250, 200, 150, 100};
    for (int n = 4; n <= 7; ++n) EXPECT_EQ(r16(n, 26), times[n - 4]) << n;
    // The body parts come from the template hit-testable (0xC0) and leave the init
    // plainly active; the other bytes of their first long are the template's.
    for (int n : {8, 9, 10, 11, 16}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r8(n, 0), 0x80u);
        EXPECT_EQ(r8(n, 1), 0x00u);
        EXPECT_EQ(r16(n, 2), 0x2000u + (uint32_t)n);
        EXPECT_EQ(r16(n, 4), 0x7100u + (uint32_t)n);
    }
    EXPECT_EQ(r16(0, 0), 0x8010u);
    EXPECT_EQ(r16(20, 4), 0x7114u);
}

// x 0x8800 or more is taken back by 0x8800, the rest stays; the position copies into
// parts 14, 15 (+16..+28), 2 and 3 (+20..+28) are taken before it, and every other part
// holds the path position from the path start.
TEST(AuxObjectInit, TakesBackXAndCopiesThePositionBeforeIt) {
    struct Case {
        uint16_t x, x_after;
    } const cases[] = {{0x8800, 0x0000}, {0x87FF, 0x87FF}, {0x9000, 0x0800}, {0xFFFF, 0x77FF}, {0x3000, 0x3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        aux_begin(20, (uint32_t)c.x << 16 | 0x1000);
        ASSERT_EQ(aux_start().stop, 0);
        // The path start puts y at 0x1000 - 0xA00.
        const uint32_t position = (uint32_t)c.x << 16 | 0x0600;
        EXPECT_EQ(r32(0, 6), (uint32_t)c.x_after << 16 | 0x0600);
        for (uint32_t at : {16u, 20u, 24u, 28u}) {
            EXPECT_EQ(r32(14, at), position) << at;
            EXPECT_EQ(r32(15, at), position) << at;
        }
        for (uint32_t at : {20u, 24u, 28u}) {
            EXPECT_EQ(r32(2, at), position) << at;
            EXPECT_EQ(r32(3, at), position) << at;
        }
        EXPECT_EQ(r32(20, 6), position);
        EXPECT_EQ(r32(2, 16), 0u);
    }
}

// The calls in their order with their return addresses: the text fill before the path
// start; the block (group 1, block 5) black and marked; the init's own cycles.
TEST(AuxObjectInit, CallsItsHelpersInOrderAndBlackensOneBlock) {
    aux_begin();
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(GROUP1_BLOCK5 + 2 * i, 0x1111 + i);
    vxm_rig_w16(GROUP1_BLOCK5 + 32, 0x2222);
    for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, 0);
    EnemyPass p = aux_start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01E976});
    EXPECT_EQ(enemy_returns(p, TEXT_FILL), std::vector<uint32_t>{0x01E9E8});
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01EA0C});
    EXPECT_EQ(enemy_returns(p, FILL_BLACK), std::vector<uint32_t>{0x01EA6A});
    EXPECT_LT(enemy_call_index(p, TEXT_FILL), enemy_call_index(p, PATH_START));
    EXPECT_EQ(enemy_calls(p, PART_SETUP)[0].a[0], 0x01F10Eu);
    const VxmRigCall black = enemy_calls(p, FILL_BLACK)[0];
    EXPECT_EQ(black.d[0], 0x000104A0u);
    EXPECT_EQ(black.d[1] & 0xFFFF, 0u);
    EXPECT_EQ(black.a[0], GROUP1_BLOCK5);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(vxm_rig_r16(GROUP1_BLOCK5 + 2 * i), 0u) << i;
    EXPECT_EQ(vxm_rig_r16(GROUP1_BLOCK5 + 32), 0x2222u);
    EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4), 0x00000020u);
    // The text layer holds the blank tile.
    EXPECT_EQ(vxm_rig_text_cell(30, 0), 0x40000009u);
    EXPECT_EQ(vxm_rig_text_cell(59, 39), 0x40000009u);
    EXPECT_TRUE(enemy_check_points_in(p, AUX_INIT, AUX_UPDATE).empty());
    // Worked out from the instruction times, x below 0x8800 (the take-back undone).
    EXPECT_EQ(enemy_own_cycles(p, AUX_INIT, AUX_INIT, AUX_UPDATE), 870u);
}

// F = 1: only the two blocks (group 2 block 28, group 3 block 18) go black, the second
// as the routine's tail; no fade is tried and the flags stay.
TEST(AuxObjectOpening, FirstFrameBlackensTwoBlocks) {
    aux_begin();
    aux_direct();
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_rig_w16(0x10F472 + 2 * i, 0x3333);
        vxm_rig_w16(0x10F732 + 2 * i, 0x4444);
    }
    CPU.d[0] = 0xABCD0001;
    ASSERT_EQ(aux_call(OPENING, 0), 0);
    const auto black = aux_calls(FILL_BLACK);
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0].d[0], 0x00010B80u);
    EXPECT_EQ(black[0].a[0], 0x10F472u);
    EXPECT_EQ(black[0].ret, 0x01FDFCu);
    EXPECT_EQ(black[1].d[0], 0x00010E40u);
    EXPECT_EQ(black[1].a[0], 0x10F732u);
    EXPECT_EQ(black[1].d[1] & 0xFFFF, 0u);
    for (uint32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(vxm_rig_r16(0x10F472 + 2 * i), 0u);
        EXPECT_EQ(vxm_rig_r16(0x10F732 + 2 * i), 0u);
    }
    EXPECT_TRUE(aux_calls(FADE_04).empty());
    EXPECT_EQ(r8(0, 10), 0u);
}

// The fades: bit 2's source until it starts (from F = 0 on too, as under a freeze), then
// from frame 180 bits 4, 3 and 1 with their sources; a running fade delays the flag; the
// last also restarts the counter.
TEST(AuxObjectOpening, StartsTheFadesInTheirOrder) {
    struct Case {
        uint16_t f;
        uint8_t flags;
        bool fade_runs;
        uint32_t source;
        uint8_t flags_after;
        uint16_t counter_after;
    } const cases[] = {
        {2, 0x00, false, 0x01FFA2, 0x04, 2},     {2, 0x00, true, 0x01FFA2, 0x00, 2},
        {0, 0x00, false, 0x01FFA2, 0x04, 0},     {179, 0x00, false, 0x01FFA2, 0x04, 179},
        {180, 0x04, false, 0x01FF80, 0x14, 180}, {180, 0x04, true, 0x01FF80, 0x04, 180},
        {181, 0x14, false, 0x01FF5E, 0x1C, 181}, {181, 0x14, true, 0x01FF5E, 0x14, 181},
        {182, 0x1C, false, 0x01FEFC, 0x1E, 0},   {182, 0x1C, true, 0x01FEFC, 0x1C, 182},
        {0xFFFF, 0x1C, false, 0x01FEFC, 0x1E, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        SCOPED_TRACE(c.flags);
        aux_begin();
        aux_direct();
        vxm_rig_w8(aux_part(0) + 10, c.flags);
        vxm_rig_w16(aux_record() + 26, c.f);
        vxm_rig_w32(w_fade, c.fade_runs ? 0x00100000 : 0);
        CPU.d[0] = c.f;
        ASSERT_EQ(aux_call(OPENING, 0), 0);
        const auto fades = aux_calls(FADE_04);
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_EQ(fades[0].a[0], c.source);
        EXPECT_EQ(r8(0, 10), c.flags_after);
        EXPECT_EQ(task16(26), c.counter_after);
        EXPECT_TRUE(aux_calls(LOAD_WORDS).empty());
        EXPECT_EQ(vxm_rig_r16(w_fade), c.fade_runs ? 0x0010u : 0x0004u);
    }
}

// Below frame 180 (bit 2 set): blocks 6-11 of group 1 black (D0 = 0x604C0, D1 = 5),
// then the pair at +50 and 120 bytes on, +50 advanced by 8 and wrapped from the
// fifteenth entry; from frame 165 the first F - 164 pairs as well.
TEST(AuxObjectOpening, AnimatesTheColourLoads) {
    struct Case {
        uint16_t f;
        uint32_t pair;            // the entry +50 points at
        uint32_t pointer_after;
        size_t loads;
        std::set<uint32_t> loaded;   // the entries whose colour is in the buffer afterwards
    } const cases[] = {
        {10, 3, LOADS + 32, 2, {3, 18}},
        {164, 14, LOADS, 2, {14, 29}},
        {165, 5, LOADS + 48, 4, {5, 20, 0, 15}},
        {167, 7, LOADS + 64, 8, {7, 22, 0, 15, 1, 16, 2, 17}},
        {179, 0, LOADS + 8, 32, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                             15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        aux_begin();
        aux_direct();
        vxm_rig_w8(aux_part(0) + 10, 0x04);
        vxm_rig_w16(aux_record() + 26, c.f);
        vxm_rig_w32(aux_record() + 50, LOADS + 8 * c.pair);
        for (uint32_t i = 0; i < 6 * 16; ++i) vxm_rig_w16(GROUP1_BLOCK6 + 2 * i, 0x7777);
        vxm_rig_w16(GROUP1_BLOCK6 + 6 * 32, 0x5555);
        CPU.d[0] = c.f;
        ASSERT_EQ(aux_call(OPENING, 0), 0);
        const auto black = aux_calls(FILL_BLACK);
        ASSERT_EQ(black.size(), 1u);
        EXPECT_EQ(black[0].d[0], 0x000604C0u);
        EXPECT_EQ(black[0].d[1] & 0xFFFF, 5u);
        EXPECT_EQ(black[0].a[0], GROUP1_BLOCK6);
        const auto loads = aux_calls(LOAD_WORDS);
        ASSERT_GE(loads.size(), 2u);
        EXPECT_EQ(loads[0].a[0], LOADS + 8 * c.pair);
        EXPECT_EQ(loads[1].a[0], LOADS + 8 * c.pair + 120);
        EXPECT_EQ(loads.size(), c.loads);
        EXPECT_EQ(task32(50), c.pointer_after);
        // Colour k of blocks 6-7 is entry k's colour 0x0100 + k, or black.
        for (uint32_t k = 0; k < 32; ++k)
            EXPECT_EQ(vxm_rig_r16(GROUP1_BLOCK6 + 2 * k), c.loaded.count(k) ? 0x0100u + k : 0u) << k;
        for (uint32_t i = 32; i < 6 * 16; ++i) EXPECT_EQ(vxm_rig_r16(GROUP1_BLOCK6 + 2 * i), 0u) << i;
        EXPECT_EQ(vxm_rig_r16(GROUP1_BLOCK6 + 6 * 32), 0x5555u);
        EXPECT_TRUE(aux_calls(FADE_04).empty());
    }
}

// The return addresses of the opening's calls, the loop's check point over the last
// frames' loads, and the cycles of a frame of the animation, worked out from the
// instruction times.
TEST(AuxObjectOpening, ReturnsCheckPointsAndCycles) {
    aux_begin();
    aux_direct();
    vxm_rig_w8(aux_part(0) + 10, 0x04);
    vxm_rig_w16(aux_record() + 26, 166);
    vxm_rig_w32(aux_record() + 50, LOADS);
    CPU.d[0] = 166;
    vxm_rig_trace_check_points(OPENING, 0x01FEFC);
    ASSERT_EQ(aux_call(OPENING, 0), 0);
    EXPECT_EQ(aux_calls(FILL_BLACK)[0].ret, 0x01FE46u);
    std::vector<uint32_t> rets;
    for (const VxmRigCall& c : aux_calls(LOAD_WORDS)) rets.push_back(c.ret);
    EXPECT_EQ(rets, (std::vector<uint32_t>{0x01FE52, 0x01FE5C, 0x01FE84, 0x01FE8E, 0x01FE84, 0x01FE8E}));
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x01FE90});

    struct Fade {
        uint8_t flags;
        uint16_t f;
        uint32_t ret;
    } const fades[] = {{0x00, 2, 0x01FE22}, {0x04, 180, 0x01FEA8}, {0x14, 180, 0x01FEC4}, {0x1C, 180, 0x01FEE0}};
    for (const Fade& f : fades) {
        aux_direct();
        vxm_rig_w8(aux_part(0) + 10, f.flags);
        vxm_rig_w32(w_fade, 0);
        CPU.d[0] = f.f;
        ASSERT_EQ(aux_call(OPENING, 0), 0);
        EXPECT_EQ(aux_calls(FADE_04)[0].ret, f.ret) << (int)f.flags;
    }

    aux_direct();
    vxm_rig_w8(aux_part(0) + 10, 0x04);
    vxm_rig_w16(aux_record() + 26, 10);
    vxm_rig_w32(aux_record() + 50, LOADS);
    CPU.d[0] = 10;
    EXPECT_EQ(enemy_call_own_cycles(OPENING, aux_record(), aux_part(0), {FILL_BLACK, LOAD_WORDS}), 270u);
}
