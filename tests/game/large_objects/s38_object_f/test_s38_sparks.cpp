// Large object F's sparks over the players' 200 spark records: the burst (free records
// nearest the start first, ten at most, the start-code offsets, the random timer, spread,
// direction and speed) and the run (animation step, expiry, the window, the drawn entry).
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Checks a burst that fills free spark records from random tables, and a run that steps, moves,
// frees and draws the live ones. arrange writes known values into those tables and clears the
// records, so each field of a new spark follows from w_random_index, which a test sets before it
// calls burst. The run tests skip the burst and write records with put, and staged_b reads back
// what was drawn.
constexpr uint32_t kRun = 0x03A872, kBurst = 0x03A8FA;
constexpr uint32_t kTab64a = 0x057F4E, kWord = 0x057FF6, kByte2 = 0x057DA8, kTab128 = 0x057EBA,
                   kVelocity = 0x059980, kStageRegs = 0x05AA24;
constexpr uint32_t kTable = w_player_sparks1, kRecords = 200;
constexpr uint32_t kHead = ENEMY_SCRATCH;   // the burst's centre: x 0x3000, y 0x1000
constexpr uint32_t kStagingB = 0x40E000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
// A record is 14 bytes: the live mark 0x8000 at 0, countdown at 2, reload at 3, code at 4, x at 6,
// y at 8 and the two velocity words at 10 and 12. The mark alone decides whether a record is free.
uint32_t rec(uint32_t n) { return kTable + 14 * n; }

// The random tables of this test, each entry its own value.
uint8_t tab64a(uint32_t i) { return (uint8_t)(0x40 + i); }
// Entries from 64 on have the top bit set, 64 x 0x0204 being 0x8100, so the upper half of the
// table gives negative spreads.
uint16_t word(uint32_t i) { return (uint16_t)(0x0204 * i); }
uint8_t byte2(uint32_t i) { return (uint8_t)(0x80 + i); }
// The values pass 0xFF at entry 10, which lets one burst draw speeds from both sides of the byte
// wrap.
uint8_t tab128(uint32_t i) { return (uint8_t)(0xF6 + i); }
uint16_t code(uint32_t j) { return (uint16_t)(0x6000 + 0x10 * j); }

void arrange() {
    enemy_begin();
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64A + i, tab64a(i));
    for (uint32_t i = 0; i < 128; ++i) {
        vxm_test_rom_poke16(RANDOM_WORDS + 2 * i, word(i));
        vxm_test_rom_poke8(RANDOM_TAB128 + i, tab128(i));
    }
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_B + i, byte2(i));
    // The 32 codes are reached by byte offsets 0 to 62, and each is 0x10 from the next, so a code
    // read back names its element.
    for (uint32_t j = 0; j < 32; ++j) vxm_test_rom_poke16(SPARK_CODES + 2 * j, code(j));
    for (uint32_t n = 0; n < kRecords; ++n)
        for (uint32_t b = 0; b < 14; b += 2) vxm_rig_w16(rec(n) + b, 0);
    vxm_rig_w16(kHead + 6, 0x3000);
    vxm_rig_w16(kHead + 8, 0x1000);
}

// The velocity pair that the real routine gives for (speed, direction).
std::pair<uint16_t, uint16_t> velocity(uint32_t speed, uint32_t dir) {
    // This goes through the same entry that the burst calls, so a test collects its logged calls
    // before using it.
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(kVelocity), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}

int burst() {
    CPU.a[6] = kHead;
    return vxm_rig_call(kBurst);
}

}  // namespace

TEST(LargeObjectFSparks, BurstIntoAnEmptyTableFillsTheFirstTen) {
    arrange();
    // The index is raised before each read, so from 0 the first draw is entry 1. Its low five bits
    // also choose where the start codes begin.
    vxm_rig_w16(w_random_index, 0x0000);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(burst(), 0);
    for (uint32_t n = 0; n < 10; ++n) EXPECT_EQ(r16(rec(n)), 0x8000u) << n;
    // The record after the tenth is free too and has to stay so, which shows the limit of ten.
    EXPECT_EQ(r16(rec(10)), 0u);
    // Five draws a spark.
    EXPECT_EQ(r16(w_random_index), 50u);
    // Offsets 2, 6, 14, 30, then 62 for ever: elements 1, 3, 7, 15, 31, 31, ...
    const uint32_t elements[10] = {1, 3, 7, 15, 31, 31, 31, 31, 31, 31};
    for (uint32_t n = 0; n < 10; ++n) EXPECT_EQ(r16(rec(n) + 4), code(elements[n])) << n;
    // Spark 0 drew tab64a at index 1, words at 2 and 3, byte2 at 4, tab128 at 5.
    EXPECT_EQ(r8(rec(0) + 2), 0x41u);
    // One draw sets both the countdown and the reload, so the first step takes as long as the
    // later ones.
    EXPECT_EQ(r8(rec(0) + 3), 0x41u);
    EXPECT_EQ(r16(rec(0) + 6), 0x1A04u);   // 0x3000 - 0x1800 + (0x0408 >> 1)
    EXPECT_EQ(r16(rec(0) + 8), 0x1183u);   // 0x1000 + (0x060C >> 2)
    const auto vel = vxm_rig_returns_of(kVelocity);
    ASSERT_EQ(vel.size(), 10u);
    EXPECT_EQ(vel[0], 0x03A96Cu);
    // The calls are picked out of the log to see the speed and direction each spark passed in.
    // Spark 1 uses draws 6 to 10, so its direction is entry 9, 0x89.
    std::vector<VxmRigCall> calls;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kVelocity) calls.push_back(c);
    EXPECT_EQ(calls[0].d[0] & 0xFFFF, 0x03u);   // (0xFB + 8) & 0xFF
    EXPECT_EQ(calls[0].d[1], 0x84u);
    EXPECT_EQ(calls[1].d[0] & 0xFFFF, 0x08u);   // tab128 at 10: 0x100 + 8
    EXPECT_EQ(calls[1].d[1], 0x89u);
    // The return addresses of the five draws.
    EXPECT_EQ(vxm_rig_returns_of(kTab64a)[0], 0x03A91Au);
    EXPECT_EQ(vxm_rig_returns_of(kWord)[0], 0x03A936u);
    EXPECT_EQ(vxm_rig_returns_of(kWord)[1], 0x03A948u);
    EXPECT_EQ(vxm_rig_returns_of(kByte2)[0], 0x03A956u);
    EXPECT_EQ(vxm_rig_returns_of(kTab128)[0], 0x03A960u);
    // Every record's velocity is the real routine's for its draws.
    const auto v0 = velocity(0x03, 0x84);
    EXPECT_EQ(r16(rec(0) + 10), v0.first);
    EXPECT_EQ(r16(rec(0) + 12), v0.second);
}

TEST(LargeObjectFSparks, BurstSpreadIsSignedAndWrapsInSixteenBits) {
    arrange();
    // The draws begin at 0x41. The 64-entry table wraps to entry 1, while the word table gives
    // entries 66 and 67, 0x8508 and 0x870C, both negative. A shift without sign would turn the
    // first into 0x4284 and put x at 0x5A84.
    vxm_rig_w16(w_random_index, 0x0040);   // low five bits 0 as well
    ASSERT_EQ(burst(), 0);
    EXPECT_EQ(r16(rec(0) + 4), code(1));
    EXPECT_EQ(r8(rec(0) + 2), 0x41u);        // tab64a index 0x41 & 63
    EXPECT_EQ(r16(rec(0) + 6), 0xDA84u);     // 0x1800 + (0x8508 asr 1 = 0xC284)
    EXPECT_EQ(r16(rec(0) + 8), 0xF1C3u);     // 0x1000 + (0x870C asr 2 = 0xE1C3)
}

TEST(LargeObjectFSparks, BurstTakesOnlyFreeRecordsNearestFirst) {
    arrange();
    for (uint32_t n = 0; n < kRecords; ++n) vxm_rig_w16(rec(n), 0x8000);
    for (uint32_t n : {5u, 100u, 199u}) vxm_rig_w16(rec(n), 0x0000);
    // A marker in a record that is in use, to show that the burst passes over it without writing.
    vxm_rig_w16(rec(3) + 4, 0x1234);
    vxm_rig_w16(w_random_index, 0x0000);
    ASSERT_EQ(burst(), 0);
    // Three sparks at five draws each make 15. The 197 records in use take no draw.
    EXPECT_EQ(r16(w_random_index), 15u);
    const uint32_t filled[3] = {5, 100, 199};
    // The start code moves on for each spark made, not for each record passed, so the gaps between
    // 5, 100 and 199 do not matter.
    const uint32_t elements[3] = {1, 3, 7};
    for (uint32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(r16(rec(filled[k])), 0x8000u);
        EXPECT_EQ(r16(rec(filled[k]) + 4), code(elements[k])) << filled[k];
    }
    EXPECT_EQ(r16(rec(3) + 4), 0x1234u);
    // A full table: nothing written, no draw.
    vxm_rig_w16(w_random_index, 0x0007);
    // The first burst has filled the last three free records, so the table is now full. New
    // markers in them would show a write.
    for (uint32_t n : {5u, 100u, 199u}) vxm_rig_w16(rec(n) + 4, 0x4321);
    ASSERT_EQ(burst(), 0);
    EXPECT_EQ(r16(w_random_index), 7u);
    for (uint32_t n : {5u, 100u, 199u}) EXPECT_EQ(r16(rec(n) + 4), 0x4321u);
}

TEST(LargeObjectFSparks, BurstOwnCost) {
    arrange();
    vxm_rig_w16(w_random_index, 0x0000);
    // The cycles of the listed routines are left out, so the figure changes when the burst's own
    // path changes and not when a random or velocity routine does.
    EXPECT_EQ(enemy_call_own_cycles(kBurst, 0, kHead, {kTab64a, kWord, kByte2, kTab128, kVelocity}), 3478u);
}

namespace {

// The fields follow the record's order from offset 2 on. The live mark is left out because put
// writes it.
struct Spark {
    uint8_t count, reload;
    uint16_t code, x, y, dx, dy;
};
struct RunCase {
    const char* what;
    Spark in;
    // This picks which of the next two fields counts: out for a record that stays, moved_x for one
    // that is freed.
    bool kept;
    Spark out;   // when kept: the record afterwards, drawn
    uint16_t moved_x;   // when freed: the x left in the record
};

std::vector<std::vector<uint16_t>> staged_b() {
    std::vector<std::vector<uint16_t>> out;
    // Entries are 16 bytes, and the first one whose leading word is zero ends the list.
    for (uint32_t at = kStagingB; r16(at) != 0; at += 16) {
        std::vector<uint16_t> e;
        for (uint32_t i = 0; i < 16; i += 2) e.push_back((uint16_t)r16(at + i));
        out.push_back(e);
    }
    return out;
}

void put(uint32_t n, const Spark& s) {
    vxm_rig_w16(rec(n), 0x8000);
    vxm_rig_w8(rec(n) + 2, s.count);
    vxm_rig_w8(rec(n) + 3, s.reload);
    vxm_rig_w16(rec(n) + 4, s.code);
    vxm_rig_w16(rec(n) + 6, s.x);
    vxm_rig_w16(rec(n) + 8, s.y);
    vxm_rig_w16(rec(n) + 10, s.dx);
    vxm_rig_w16(rec(n) + 12, s.dy);
}

}  // namespace

TEST(LargeObjectFSparks, RunStepsMovesExpiresAndDraws) {
    // A countdown of 0 moves the code on by one and reloads, any other value just falls by one.
    // Then y moves and is tested before x does. Both limits fit an unsigned comparison, so 0x0010
    // - 0x20 = 0xFFF0 and 0x7FF0 + 0x20 = 0x8010 are out at the bottom limit of 0x3C00 without a
    // test of their own.
    const RunCase cases[] = {
        {"reload 0 steps every frame", {0, 0, 0x1000, 0x2000, 0x1000, 0x20, 0x10}, true,
         {0, 0, 0x1001, 0x2020, 0x1010, 0x20, 0x10}, 0},
        {"counting down", {3, 5, 0x1000, 0x2000, 0x1000, 0xFFE0, 0xFFF0}, true,
         {2, 5, 0x1000, 0x1FE0, 0x0FF0, 0xFFE0, 0xFFF0}, 0},
        {"step reloads", {0, 5, 0x1000, 0x2000, 0x1000, 0, 0}, true, {5, 5, 0x1001, 0x2000, 0x1000, 0, 0}, 0},
        {"the code's end frees it unmoved", {0, 2, 0x7D09, 0x2000, 0x1000, 0x20, 0x10}, false, {}, 0x2000},
        {"y 0x3BFF is drawn", {1, 1, 0x1000, 0x2000, 0x3BFF, 0, 0}, true, {0, 1, 0x1000, 0x2000, 0x3BFF, 0, 0}, 0},
        {"y 0x3C00 frees before x moves", {1, 1, 0x1000, 0x2000, 0x3BF0, 0x40, 0x10}, false, {}, 0x2000},
        {"y wrapped past 0x8000", {1, 1, 0x1000, 0x2000, 0x7FF0, 0x40, 0x20}, false, {}, 0x2000},
        {"y above the top", {1, 1, 0x1000, 0x2000, 0x0010, 0x40, 0xFFE0}, false, {}, 0x2000},
        {"x 0x5400 frees", {1, 1, 0x1000, 0x53F0, 0x1000, 0x10, 0}, false, {}, 0x5400},
        {"x 0x53FF is drawn", {1, 1, 0x1000, 0x53FF, 0x1000, 0, 0}, true, {0, 1, 0x1000, 0x53FF, 0x1000, 0, 0}, 0},
    };
    for (const RunCase& c : cases) {
        arrange();
        put(0, c.in);
        ASSERT_EQ(vxm_rig_call(kRun), 0) << c.what;
        const auto staged = staged_b();
        if (c.kept) {
            EXPECT_EQ(r16(rec(0)), 0x8000u) << c.what;
            EXPECT_EQ(r8(rec(0) + 2), c.out.count) << c.what;
            EXPECT_EQ(r8(rec(0) + 3), c.out.reload) << c.what;
            EXPECT_EQ(r16(rec(0) + 4), c.out.code) << c.what;
            EXPECT_EQ(r16(rec(0) + 6), c.out.x) << c.what;
            EXPECT_EQ(r16(rec(0) + 8), c.out.y) << c.what;
            ASSERT_EQ(staged.size(), 1u) << c.what;
            // The drawn position is the moved one less 0x200 on both axes. In the first case x
            // goes from 0x2000 to 0x2020 and is drawn at 0x1E20.
            const std::vector<uint16_t> entry = {0x8000, 0x2330, c.out.code, (uint16_t)(c.out.x - 0x200),
                                                 (uint16_t)(c.out.y - 0x200), 0x0101, 0, 0};
            EXPECT_EQ(staged[0], entry) << c.what;
        } else {
            EXPECT_EQ(r16(rec(0)), 0u) << c.what;
            // The x left behind shows where the run gave up. It is still 0x2000 when the code or y
            // ended the spark, but 0x5400 when x itself did, because x is stored before its test.
            EXPECT_EQ(r16(rec(0) + 6), c.moved_x) << c.what;
            EXPECT_TRUE(staged.empty()) << c.what;
        }
    }
}

TEST(LargeObjectFSparks, RunCoversBothPlayersHalves) {
    arrange();
    put(0, {1, 1, 0x1000, 0x2000, 0x1000, 0, 0});
    // Records 150 and 199 lie in the second player's half, and 199 is the last of the table, so a
    // walk that stops early loses an entry.
    put(150, {1, 1, 0x2000, 0x3000, 0x2000, 0, 0});
    put(199, {1, 1, 0x3000, 0x4000, 0x3000, 0, 0});
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(kRun), 0);
    const auto staged = staged_b();
    ASSERT_EQ(staged.size(), 3u);
    EXPECT_EQ(staged[0][2], 0x1000u);
    EXPECT_EQ(staged[1][2], 0x2000u);
    EXPECT_EQ(staged[2][2], 0x3000u);
    // The same return address three times means that both halves are drawn by one call in one
    // loop.
    EXPECT_EQ(vxm_rig_returns_of(kStageRegs), (std::vector<uint32_t>{0x03A8D6, 0x03A8D6, 0x03A8D6}));
}

TEST(LargeObjectFSparks, RunOwnCost) {
    // One drawn record, 199 free ones: 20 + 238 + 198 x 36 + 40 + 16.
    arrange();
    put(0, {1, 1, 0x1000, 0x2000, 0x1000, 0, 0});
    // The 198 x 36 and the 40 are the free records. The last one costs 4 more because a DBRA that
    // runs out takes 14 cycles where a taken one takes 10. The final 16 is the return.
    EXPECT_EQ(enemy_call_own_cycles(kRun, 0, 0, {kStageRegs}), 7442u);
}

TEST(LargeObjectFSparks, TheRoutinesRunThroughTheDispatcher) {
    EXPECT_TRUE(enemy_translated(kRun));
    EXPECT_TRUE(enemy_translated(kBurst));
}

TEST(LargeObjectFSparks, ThePlayersRunSeesFsSparksAsItsOwn) {
    arrange();
    vxm_rig_w16(w_random_index, 0x0000);
    ASSERT_EQ(burst(), 0);
    put(150, {1, 1, 0x2000, 0x3000, 0x2000, 0, 0});
    // Player 1's run (task byte +7 = 0) takes the ten of the first half, player 2's the
    // record in the second, both in the players' own colour.
    for (uint32_t player = 0; player < 2; ++player) {
        // The staging list is emptied before each player's run, or the second count would include
        // the ten sparks of the first.
        vxm_rig_w32(w_stage_ptr_b, kStagingB);
        vxm_rig_w16(kStagingB, 0);
        vxm_rig_w8(ENEMY_SCRATCH + 0x100 + 7, player);
        CPU.a[5] = ENEMY_SCRATCH + 0x100;
        ASSERT_EQ(vxm_rig_call(0x0072C8), 0);
        const auto staged = staged_b();
        ASSERT_EQ(staged.size(), player == 0 ? 10u : 1u) << player;
        // The second word is 0x1430 here and 0x2330 in F's own run, so the colour comes from the
        // routine that draws and not from the record.
        EXPECT_EQ(staged[0][1], 0x1430u);
        EXPECT_EQ(staged[0][2], player == 0 ? code(1) : 0x2000u);
    }
}

TEST(LargeObjectFSparks, TheWalksKeepTheirCheckPoints) {
    arrange();
    vxm_rig_trace_check_points(0x03A872, 0x03A982);
    ASSERT_EQ(vxm_rig_call(kRun), 0);
    const auto run = vxm_rig_check_points();
    // The table is empty, so each of the 200 turns is a skip, and the last one leaves the loop
    // without a check point.
    ASSERT_EQ(run.size(), 199u);
    EXPECT_EQ(run[0], 0x03A8DEu);
    vxm_rig_trace_check_points(0x03A872, 0x03A982);
    vxm_rig_w16(w_random_index, 0x0000);
    // With the first four records taken, the burst fills 4 to 13, so skipped and filled records
    // both add to the count.
    for (uint32_t n = 0; n < 4; ++n) vxm_rig_w16(rec(n), 0x8000);
    ASSERT_EQ(burst(), 0);
    // Four records skipped, then nine sparks go on to the next record; the tenth returns.
    const auto b = vxm_rig_check_points();
    ASSERT_EQ(b.size(), 13u);
    EXPECT_EQ(b[0], 0x03A97Au);
}
