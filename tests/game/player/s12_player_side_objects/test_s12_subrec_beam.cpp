// The attack state's beam upkeep of both styles and the start-up cell: growth and the
// end effect in cell 20, the stopped beam, the tip delay, the segments and their code
// offset, the renewed power word, the style-1 forms and the style-0 force words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t STEP = 0x00E5E6, STEP_S1 = 0x00E79C;
constexpr uint32_t SLOT56 = 0x100E02, SLOT57 = 0x100E42;
constexpr uint32_t SUB1 = 0x102D0C, P1 = 0x102C8C;
constexpr uint32_t POOL1 = 0x1038CE, BEAM1 = 0x103F0E, TIP1 = 0x103F4E;
constexpr uint32_t END1 = 0x10E880, DX1 = 0x10E87C, FORCE1 = 0x101938;
constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t CELL20 = POOL1 + 20 * 32;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t cell(int n) { return POOL1 + 32u * (uint32_t)n; }
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }

// A two-level table entry for kind 1, level 2: table + 4 -> `inner`, inner + 8 -> `leaf`.
void kind1_level2(uint32_t table, uint32_t inner, uint32_t leaf) {
    vxm_test_rom_poke32(table + 4, inner);
    vxm_test_rom_poke32(inner + 8, leaf);
}
void bytes_from(uint32_t at, uint32_t count, uint32_t first) {
    for (uint32_t i = 0; i < count; ++i) vxm_test_rom_poke8(at + i, first + i);
}

// Player 1, variant 0, style 0, level 2, ship at (0x3000, 0x2800), moving 0x80 in x;
// the first sub-record (kind 1, beam on, cells 20 not yet placed) at (0x3400, 0x2C00);
// the beam armed, ending at 0x5400, its power 0x0100; the segment code offset 4.
// Style 0 tables: end effect 0x0E1100 (x correction 0x0100), segment 0x0E1300 (code
// 0x2000), limit 0x10 step 4, end byte 0x5A. Style 1: end effect 0x0E1600, segment
// 0x0E1800 (code 0x3000), limit 0x20 step 8.
void setup() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(P1, 0x8000);
    vxm_rig_w32(P1 + 6, 0x30002800);
    vxm_rig_w16(P1 + 34, 2);
    vxm_rig_w16(SUB1, 0xA003);
    vxm_rig_w16(SUB1 + 2, 0x0C00);
    vxm_rig_w32(SUB1 + 6, 0x34002C00);
    vxm_rig_w16(SUB1 + 16, 1);
    vxm_rig_w16(BEAM1, 0x8000);
    vxm_rig_w16(BEAM1 + 14, 0x0100);
    vxm_rig_w16(BEAM1 + 16, 0x5400);
    vxm_rig_w16(BEAM1 + 18, 0x1111);
    vxm_rig_w16(BEAM1 + 28, 0x0100);
    vxm_rig_w16(DX1, 0x0080);
    vxm_rig_w16(SLOT56 + 30, 4);

    kind1_level2(0x00EA04, 0x0E1000, 0x0E1100);
    bytes_from(0x0E1100, 26, 0x40);
    vxm_test_rom_poke16(0x0E1100 + 4, 0x0100);
    kind1_level2(0x00E974, 0x0E1200, 0x0E1300);
    vxm_test_rom_poke32(0x0E1300, 0x80010A0B);
    vxm_test_rom_poke16(0x0E1304, 0x2000);
    bytes_from(0x0E1306, 18, 0x60);
    kind1_level2(0x00EA94, 0x0E1400, 0x00100004);
    vxm_test_rom_poke8(0x00E796 + 2, 0x5A);

    kind1_level2(0x00EA4C, 0x0E1500, 0x0E1600);
    bytes_from(0x0E1600, 25, 0x40);
    vxm_test_rom_poke16(0x0E1600 + 4, 0x0100);
    kind1_level2(0x00E9BC, 0x0E1700, 0x0E1800);
    vxm_test_rom_poke32(0x0E1800, 0x80020C0D);
    vxm_test_rom_poke16(0x0E1804, 0x3000);
    bytes_from(0x0E1806, 18, 0x90);
    vxm_test_rom_poke32(0x00EADC + 8, 0x00200008);
}

int run(uint32_t routine) {
    CPU.a[4] = P1;
    CPU.a[5] = SLOT56;
    CPU.a[6] = SUB1;
    CPU.d[7] = 1;
    return vxm_rig_call(routine);
}

}  // namespace

TEST(SubrecBeam, FirstGrowthPlacesTheEndEffectAndDrawsWithoutASegment) {
    setup();
    vxm_rig_w16(P1, 0x8080);   // byte +1 bit 7: the record is normally not drawn
    ASSERT_EQ(run(STEP), 0);
    EXPECT_EQ(r32(BEAM1 + 2), 0x38002800u);
    EXPECT_EQ(r16(BEAM1 + 6), 0x0400u);
    EXPECT_EQ(r8(BEAM1 + 1), 0x01u);
    EXPECT_EQ(r8(SUB1 + 1), 0x83u);
    EXPECT_EQ(r16(CELL20), 0x8005u);
    EXPECT_EQ(r32(CELL20 + 2), 0x40414243u);
    EXPECT_EQ(r32(CELL20 + 6), 0x34002C00u);
    for (uint32_t i = 0; i < 19; ++i) EXPECT_EQ(r8(CELL20 + 10 + i), 0x46 + i) << i;
    EXPECT_EQ(r8(CELL20 + 29), 1u);
    EXPECT_EQ(r8(CELL20 + 30), 0x0Cu);
    EXPECT_EQ(r8(CELL20 + 31), 0x5Au);
    EXPECT_EQ(r16(cell(0)), 0u);
    EXPECT_EQ(r16(SLOT56 + 30), 4u);
    ASSERT_EQ(sprites_added(), 1u);
    EXPECT_EQ(r16(SPRITES + 2), 0u);   // the sub-record's code
}

TEST(SubrecBeam, GrowthStopAndTipDelayByCase) {
    struct Case {
        const char* name;
        bool placed_before;     // BeamRecord byte +1 bit 0
        bool cell20_mark;       // sub-record byte +1 bit 7
        uint32_t beam_status, off_screen, end_x, countdown;
        // expected
        uint32_t length, cell20_status, sub_byte1, countdown_out, end_word, end_copy, power;
    };
    const Case cases[] = {
        {"second growth places cell 20 and a segment", true, false, 0x8000, 0, 0x5400, 0,
         0x0400, 0x8085, 0x83, 0, 0, 0x1111, 0x0100},   // marked in byte +1 bit 7
        {"cell 20 placed: only growth", true, true, 0x8000, 0, 0x5400, 0,
         0x0400, 0, 0x83, 0, 0, 0x1111, 0x0100},
        {"tip delay holds the growth", true, true, 0x8000, 0, 0x5400, 3,
         0x0000, 0, 0x83, 2, 0, 0x1111, 0x0100},
        {"tip delay ends: grows", true, true, 0x8000, 0, 0x5400, 1,
         0x0400, 0, 0x83, 0, 0, 0x1111, 0x0100},
        {"off the screen: held at the end x", true, true, 0x8000, 1, 0x5400, 0,
         0x1C00, 0, 0x03, 0, 0x5400, 0x5400, 0x0100},
        {"blocked behind the base: length 0", true, true, 0x9001, 1, 0x3000, 0,
         0x0000, 0, 0x03, 0, 0x3000, 0x3000, 0x0077},
        {"blocked ahead of the base", true, true, 0x9001, 0, 0x4000, 0,
         0x0800, 0, 0x03, 0, 0x4000, 0x4000, 0x0077},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setup();
        vxm_rig_w16(BEAM1, c.beam_status | (c.placed_before ? 1 : 0));
        vxm_rig_w16(BEAM1 + 12, c.off_screen);
        vxm_rig_w16(BEAM1 + 16, c.end_x);
        vxm_rig_w16(BEAM1 + 28, 0x0077);   // renews the power word only where blocked
        vxm_rig_w16(TIP1 + 22, c.countdown);
        if (c.cell20_mark) vxm_rig_w8(SUB1 + 1, 0x83);
        ASSERT_EQ(run(STEP), 0);
        EXPECT_EQ(r16(BEAM1 + 6), c.length);
        EXPECT_EQ(r16(CELL20), c.cell20_status);
        EXPECT_EQ(r8(SUB1 + 1), c.sub_byte1);
        EXPECT_EQ(r16(TIP1 + 22), c.countdown_out);
        EXPECT_EQ(r16(END1), c.end_word);
        EXPECT_EQ(r16(BEAM1 + 18), c.end_copy);
        EXPECT_EQ(r16(BEAM1 + 14), c.power);
        EXPECT_EQ(r16(BEAM1 + 12), 0u + (c.beam_status == 0x8000 ? c.off_screen : 0));
        // A segment every time but on the first growth.
        EXPECT_EQ(r16(cell(0)), 0x8001u);
        EXPECT_EQ(sprites_added(), 1u);
        if (c.cell20_status) {
            // x := end copy + 0x200 - the x correction 0x100.
            EXPECT_EQ(r16(CELL20 + 6), 0x1211u);
        }
    }
}

TEST(SubrecBeam, SegmentGoesIntoTheFirstFreeCellAndStepsTheCodeOffset) {
    setup();
    vxm_rig_w16(BEAM1, 0x8001);
    vxm_rig_w8(SUB1 + 1, 0x83);
    vxm_rig_w16(cell(0), 0x8003);
    vxm_rig_w16(cell(1), 0x9000);
    vxm_rig_w16(cell(3), 0x0000);
    ASSERT_EQ(run(STEP), 0);
    const uint32_t c2 = cell(2);
    EXPECT_EQ(r32(c2), 0x80010A0Bu);
    EXPECT_EQ(r16(c2 + 4), 0x2004u);
    EXPECT_EQ(r16(c2 + 6), 0x3480u);   // 0x3400 - (0x0080 - 0x0100)
    EXPECT_EQ(r16(c2 + 8), 0x2C00u);
    for (uint32_t i = 0; i < 18; ++i) EXPECT_EQ(r8(c2 + 10 + i), 0x60 + i) << i;
    EXPECT_EQ(r8(c2 + 28), 8u);
    EXPECT_EQ(r8(c2 + 29), 1u);
    EXPECT_EQ(r16(c2 + 30), 0x0A0Bu);
    EXPECT_EQ(r16(cell(3)), 0u);
    EXPECT_EQ(r16(SLOT56 + 30), 8u);

    struct Case {
        uint32_t offset_in, busy_cells, offset_out;
    };
    const Case cases[] = {
        {0x000C, 0, 0x0000},    // meets the limit 0x10
        {0x000E, 0, 0x0012},    // steps past it and keeps counting
        {0xFFFE, 0, 0x0002},    // wraps at 16 bits
        {0x0004, 23, 0x0004},   // no free cell: no segment, no step
        {0x0004, 22, 0x0008},   // cell 22 is the last one taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset_in) + "/" + std::to_string(c.busy_cells));
        setup();
        vxm_rig_w16(BEAM1, 0x8001);
        vxm_rig_w8(SUB1 + 1, 0x83);
        vxm_rig_w16(SLOT56 + 30, c.offset_in);
        for (uint32_t i = 0; i < c.busy_cells; ++i) vxm_rig_w16(cell((int)i), 0x8000);
        vxm_rig_w16(cell(23), 0);
        ASSERT_EQ(run(STEP), 0);
        EXPECT_EQ(r16(SLOT56 + 30), c.offset_out);
        EXPECT_EQ(r16(cell(23)), 0u);
        if (c.busy_cells < 23) {
            EXPECT_EQ(r16(cell((int)c.busy_cells) + 4), (0x2000 + c.offset_in) & 0xFFFF);
        }
    }
}

TEST(SubrecBeam, PowerWordIsRenewedWhenBlockedOrLeftNegative) {
    struct Case {
        uint32_t beam_status, power_in, power_out;
    };
    const Case cases[] = {{0x8001, 0xFFF0, 0x0077}, {0x8001, 0x0005, 0x0005}, {0x9001, 0x0005, 0x0077}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.beam_status) + "/" + std::to_string(c.power_in));
        for (uint32_t routine : {STEP, STEP_S1}) {
            setup();
            vxm_rig_w16(P1 + 30, routine == STEP ? 0 : 1);
            vxm_rig_w16(BEAM1, c.beam_status);
            vxm_rig_w16(BEAM1 + 14, c.power_in);
            vxm_rig_w16(BEAM1 + 28, 0x0077);
            vxm_rig_w8(SUB1 + 1, 0x83);
            ASSERT_EQ(run(routine), 0);
            EXPECT_EQ(r16(BEAM1 + 14), c.power_out);
        }
    }
}

TEST(SubrecBeam, WithTheBeamOffOnlyTheRecordAndVariantOnesGlowAreDrawn) {
    struct Case {
        uint32_t variant, player_status, frame, sprites;
    };
    const Case cases[] = {{0, 0x8000, 1, 1}, {1, 0x8000, 1, 2}, {1, 0x8000, 2, 1}, {1, 0x8080, 1, 1},
                          {0, 0x8080, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + "/" + std::to_string(c.player_status) + "/" +
                     std::to_string(c.frame));
        for (uint32_t routine : {STEP, STEP_S1}) {
            setup();
            vxm_rig_w16(SUB1, 0x8003);
            vxm_rig_w16(P1, c.player_status);
            vxm_rig_w16(P1 + 28, c.variant);
            vxm_rig_w16(w_frame_count, c.frame);
            ASSERT_EQ(run(routine), 0);
            EXPECT_EQ(sprites_added(), c.sprites);
            EXPECT_EQ(r32(BEAM1 + 2), 0u);
            EXPECT_EQ(r16(CELL20), 0u);
            EXPECT_EQ(CPU.a[7], 0x110000u);
        }
    }
}

TEST(SubrecBeam, StyleOneEndEffectIsKindNineAndItsTablesGoByLevel) {
    struct Case {
        uint32_t sub_x;
        uint32_t cell_x, byte28, word24;
    };
    // Template 0x0E1600: bytes 0x40.. with the x correction 0x0100 at +4; +24 from the
    // template is 0x5455, +26 is 0x5657, the last byte 0x58.
    const Case cases[] = {{0x1200, 0x1300, 5, 0x5455}, {0x1400, 0x1500, 0, 0x5657}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub_x);
        setup();
        vxm_rig_w16(P1 + 30, 1);
        vxm_rig_w16(SUB1 + 6, c.sub_x);
        ASSERT_EQ(run(STEP_S1), 0);
        EXPECT_EQ(r16(CELL20), 0x8009u);
        EXPECT_EQ(r32(CELL20 + 2), 0x40414243u);
        EXPECT_EQ(r16(CELL20 + 6), c.cell_x);
        EXPECT_EQ(r16(CELL20 + 8), 0x2C00u);
        EXPECT_EQ(r8(CELL20 + 10), 0x46u);
        EXPECT_EQ(r16(CELL20 + 24), c.word24);
        EXPECT_EQ(r16(CELL20 + 26), 0x5657u);
        EXPECT_EQ(r8(CELL20 + 28), c.byte28);
        EXPECT_EQ(r8(CELL20 + 29), 1u);
        EXPECT_EQ(r8(CELL20 + 30), 0x0Cu);
        EXPECT_EQ(r8(CELL20 + 31), 0x58u);
        EXPECT_EQ(r16(cell(0)), 0u);
    }
    // Later growth: +24 := +26, +28 := 0, x from the end copy; the style-1 segment and
    // its limit and step by level.
    setup();
    vxm_rig_w16(P1 + 30, 1);
    vxm_rig_w16(BEAM1, 0x8001);
    vxm_rig_w16(SUB1 + 6, 0x1200);
    ASSERT_EQ(run(STEP_S1), 0);
    EXPECT_EQ(r16(CELL20 + 24), 0x5657u);
    EXPECT_EQ(r8(CELL20 + 28), 0u);
    EXPECT_EQ(r16(CELL20 + 6), 0x1211u);
    EXPECT_EQ(r8(CELL20 + 1), 0x89u);
    EXPECT_EQ(r32(cell(0)), 0x80020C0Du);
    EXPECT_EQ(r16(cell(0) + 4), 0x3004u);
    EXPECT_EQ(r8(cell(0) + 10), 0x90u);
    EXPECT_EQ(r16(SLOT56 + 30), 12u);
}

TEST(SubrecBeam, ForcedStyleOneRunsTheStyleZeroUpkeep) {
    struct Case {
        const char* name;
        uint32_t beam_status;
        uint8_t sub_byte1;
    };
    const Case cases[] = {{"first growth", 0x8000, 0x03}, {"second growth", 0x8001, 0x03},
                          {"segment only", 0x8001, 0x83}, {"blocked", 0x9001, 0x83}};
    const uint32_t areas[][2] = {{POOL1, 25 * 32}, {BEAM1, 64}, {SUB1, 64}, {SLOT56, 64},
                                 {SLOT57, 64}, {END1, 2}, {SPRITES, 64}, {w_sprite_ptr, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> seen[2];
        for (int forced = 0; forced < 2; ++forced) {
            setup();
            vxm_rig_w16(BEAM1, c.beam_status);
            vxm_rig_w16(BEAM1 + 16, 0x4000);
            vxm_rig_w8(SUB1 + 1, c.sub_byte1);
            vxm_rig_w16(P1 + 30, forced);
            vxm_rig_w16(FORCE1, forced);
            ASSERT_EQ(run(forced ? STEP_S1 : STEP), 0);
            for (const auto& area : areas)
                for (uint32_t a = area[0]; a < area[0] + area[1]; ++a) seen[forced].push_back(r8(a));
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_NE(r16(cell(0)), 0x8002u);   // not the style-1 segment
    }
}

TEST(SubrecBeam, StartUpCellOfStyleOneAndItsForcedStyleZeroForm) {
    struct Case {
        uint32_t force;
    };
    for (const Case c : {Case{0}, Case{1}}) {
        SCOPED_TRACE(c.force);
        setup();
        // Player 2: level 3, variant 2, kind 1.
        const uint32_t sub2 = 0x102D4C, p2 = 0x102CCC, cell21 = 0x103BEE + 21 * 32;
        vxm_rig_w16(p2 + 28, 2);
        vxm_rig_w16(p2 + 30, 1);
        vxm_rig_w16(p2 + 34, 3);
        vxm_rig_w16(sub2 + 16, 1);
        vxm_rig_w16(0x10193A, c.force);
        vxm_test_rom_poke32(0x00EB2C + 12, 0x0E1900);
        bytes_from(0x0E1900, 26, 0xA0);
        vxm_test_rom_poke32(0x00EAF0 + 4 + 36, 0x0E1A00);
        bytes_from(0x0E1A00, 28, 0x10);
        CPU.a[4] = p2;
        CPU.a[5] = SLOT56 + 12;
        CPU.a[6] = sub2;
        CPU.d[7] = 0;
        ASSERT_EQ(vxm_rig_call(0x00E57C), 0);
        if (c.force == 0) {
            EXPECT_EQ(r32(cell21), 0xA0A1A4A3u);   // attr high byte + variant
            EXPECT_EQ(r16(cell21 + 4), 0xA4A5u);
            EXPECT_EQ(r16(SLOT57 + 8), 0xA6A7u);
            for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(r8(cell21 + 10 + i), 0xA8 + i) << i;
            EXPECT_EQ(r16(cell21 + 28), 0xB8B9u);
            EXPECT_EQ(r16(cell21 + 30), 40u);
        } else {
            EXPECT_EQ(r32(cell21), 0x10111213u);
            EXPECT_EQ(r16(cell21 + 4), 0x1415u);
            EXPECT_EQ(r16(SLOT57 + 8), 0x1617u);
            for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(r8(cell21 + 10 + i), 0x18 + i) << i;
            EXPECT_EQ(r32(cell21 + 28), 0x28292A2Bu);
        }
        EXPECT_EQ(r8(cell21 + 26), 0u);
        EXPECT_EQ(r8(cell21 + 27), 12u);
        EXPECT_EQ(r32(cell21 + 6), 0u);
        EXPECT_EQ(r16(SLOT57 + 4), 0u);
    }
}

namespace {

// What a beam step leaves.
using ScanOutcome = VxmRigRunEnd;
ScanOutcome scan_outcome(uint32_t routine, uint32_t busy, bool shortcuts, uint64_t limit) {
    setup();
    vxm_rig_w16(BEAM1, 0x8001);
    vxm_rig_w8(SUB1 + 1, 0x83);
    for (uint32_t i = 0; i < busy; ++i) vxm_rig_w16(cell((int)i), 0x8000 | i);
    vxm_rig_w16(cell(23), 0);
    return vxm_rig_run_end(shortcuts, limit, [&] { return run(routine); });
}

}  // namespace

// The segment scan's turns over cells in use, made in one step, leave what they leave
// one by one, in both styles, with every cell in use (the DBRA expiring) and with cycle
// limits before, inside and after the scan. Each cell in use costs one turn of TST.W (A0)
// 8, BPL.S not taken 8, LEA 32(A0) 8 and DBRA taken 10: 34 cycles and a check point.
TEST(SubrecBeam, TheSegmentScanInOneStepLeavesWhatItsTurnsLeave) {
    for (uint32_t routine : {STEP, STEP_S1}) {
        const ScanOutcome none = scan_outcome(routine, 0, true, 0);
        for (uint32_t busy : {0u, 1u, 5u, 8u, 9u, 16u, 20u, 22u, 23u}) {
            for (uint64_t limit : {0u, 300u, 400u, 500u, 600u, 900u}) {
                SCOPED_TRACE(std::to_string(routine) + ", " + std::to_string(busy) + " cells in use, limit " +
                             std::to_string(limit));
                const ScanOutcome on = scan_outcome(routine, busy, true, limit);
                const ScanOutcome off = scan_outcome(routine, busy, false, limit);
                EXPECT_TRUE(on.work == off.work) << "work RAM";
                EXPECT_TRUE(on.sprites == off.sprites) << "sprite RAM";
                for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
                for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
                EXPECT_EQ(on.sr, off.sr);
                EXPECT_EQ(on.loop_pc, off.loop_pc);
                EXPECT_EQ(on.cycles, off.cycles);
                EXPECT_EQ(on.check_points, off.check_points);
                EXPECT_EQ(off.passes, 0u);
                ASSERT_EQ(on.stops.size(), off.stops.size());
                for (size_t i = 0; i < on.stops.size(); ++i) {
                    EXPECT_EQ(on.stops[i].cycles, off.stops[i].cycles);
                    EXPECT_EQ(on.stops[i].loop_pc, off.stops[i].loop_pc);
                    EXPECT_EQ(on.stops[i].check_points, off.stops[i].check_points);
                }
                if (limit == 0 && busy >= 2 && busy < 23) {
                    EXPECT_GT(on.passes, none.passes) << "the turns passed in one step";
                    EXPECT_EQ(on.cycles, none.cycles + 34 * busy);
                    EXPECT_EQ(on.check_points, none.check_points + busy);
                }
            }
        }
    }
}
