// Large object F's piece-request table (the wreck pieces of its six turrets, the tally, the
// cores forcing their sides down, side 2 thrown the other way) and its destructible parts
// 18-21 (flash, blink, animation, staging, the award order and the explosions).
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
// The address served is kTable plus the selector; kSpawn, kScore, kChain, kBegin and kStep are
// routines the tests look for in the call log, to check how often, in what order and with what
// registers they were entered.
constexpr uint32_t kTable = 0x038F06, kSpawn = 0x03622A, kParts = 0x03941C;
constexpr uint32_t kScore = 0x044094, kChain = 0x0440D2, kBegin = 0x053BCC, kStep = 0x053D28;
constexpr uint32_t kWreck = 0x93;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// Base of F's 32-byte records, so record n starts at head + 32 * n. Each arrange() sets it anew,
// so an address worked out from it has to be taken after that call.
uint32_t head = 0;

// F initialised at x 0x3800, y 0x1C40, the wreck type a claiming recording fake, the spawn
// block all 0xAA, both request words 0.
void arrange() {
    enemy_begin();
    head = enemy_large_f(kSlot);
    vxm_rig_w32(head + 6, 0x38001C40);
    vxm_rig_w16(head + 382, 0);
    // This word starts at 2 so that a core's fall shows as a drop to 1.
    vxm_rig_w16(head + 22, 2);
    enemy_fake_objtab_type_claiming(kWreck);
    // The 0xAA fill covers the 44 bytes of the block, so a byte the routine leaves alone can be
    // told from one it clears to 0.
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
}

// The main's dispatch of one request word: a JSR to the table + the selector.
int serve(uint32_t selector) {
    // The selector is a byte offset into the table: 12 enters at 0x038F06 + 12 = 0x038F12. Nothing
    // here touches the request words at head + 4 and head + 12, so a test that wants to see one
    // cleared writes it first.
    CPU.d[0] = selector;
    return enemy_large_f_call(kSlot, kTable + selector, head);
}

// One expected wreck piece: the words at +4 and +6 and the long at +26 of its spawn block.
struct Piece {
    uint16_t w4, w6;
    uint32_t l26;
};
const std::vector<Piece> kA = {{0x0E40, 0xE200, 0x80550000}, {0x02C0, 0xE800, 0x80530003}};
const std::vector<Piece> kB = {{0xFA00, 0xF000, 0x80530000}, {0xF400, 0xEC00, 0x80550001}, {0xEE00, 0xF200, 0x80530002},
                        {0xE800, 0xE800, 0x80540003}, {0xDD00, 0xE400, 0x80550004}};
// A core's own five pieces. They are thrown before any of kB, and kA is never added to them, even
// when the first part was still standing.
const std::vector<Piece> kCore = {{0x0980, 0xEFC0, 0x80550000}, {0xF400, 0xEDC0, 0x80530001}, {0x06C0, 0xE200, 0x80550000},
                           {0x02C0, 0xE800, 0x80530003}, {0x08C0, 0xD200, 0x80520003}};

std::vector<Piece> pieces(std::initializer_list<std::vector<Piece>> parts, bool side2) {
    std::vector<Piece> out;
    for (const auto& part : parts)
        for (Piece p : part) {
            // Side 2 differs only in the sign of the word at +6: 0xE200 becomes 0x10000 - 0xE200 =
            // 0x1E00, while +4 and +26 stay as on side 1.
            if (side2) p.w6 = (uint16_t)(0x10000 - p.w6);
            out.push_back(p);
        }
    return out;
}

// The spawn log against the pieces: block words +4, +6 and long +26, the position and the
// type in D2/D3, bytes +30..+43 never written.
void expect_pieces(const std::vector<Piece>& want) {
    // The blocks come from the recording fake and the registers from the entry log, so the caller
    // turns on entry tracing before serving. The two size checks also guard the indexing below; a
    // failed ASSERT leaves only this helper, and the calling test goes on.
    const auto& got = enemy_started();
    const auto spawns = enemy_logged_calls(kSpawn);
    ASSERT_EQ(got.size(), want.size());
    ASSERT_EQ(spawns.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& b = got[i].block;
        EXPECT_EQ((uint16_t)(b[4] << 8 | b[5]), want[i].w4);
        EXPECT_EQ((uint16_t)(b[6] << 8 | b[7]), want[i].w6);
        EXPECT_EQ((uint32_t)(b[26] << 24 | b[27] << 16 | b[28] << 8 | b[29]), want[i].l26);
        EXPECT_EQ(spawns[i].d[2], 0x38001C40u);
        EXPECT_EQ(spawns[i].d[3], 0x00930000u);
        for (uint32_t k = 30; k < 44; ++k) EXPECT_EQ(b[k], 0xAAu) << k;
    }
}

}  // namespace

TEST(LargeObjectFPieces, NoRequestChangesNothing) {
    arrange();
    vxm_rig_trace_entries(true);
    ASSERT_EQ(serve(0), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kSpawn), 0);
    EXPECT_EQ(r16(head + 382), 0u);
    EXPECT_EQ(r8(w_spawn_params), 0xAAu);
}

TEST(LargeObjectFPieces, TheFirstPartThrowsTwoPiecesAndCreditsThree) {
    arrange();
    vxm_rig_w16(head + 4, 4);
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(serve(4), 0);
    const uint64_t cycles = CPU.cycles - before;
    expect_pieces(pieces({kA}, false));
    // The full fill: +0, +8 and +16..+25 cleared, +12 = 0x20003900; the short one keeps them.
    for (const EnemyStarted& s : enemy_started()) {
        // Both pieces are built in the same spawn block. The second piece's short fill does not
        // write these bytes, so it passes only because the first piece's full fill left them
        // right.
        const auto& b = s.block;
        for (uint32_t k : {0u, 1u, 2u, 3u, 8u, 9u, 10u, 11u, 16u, 20u, 24u, 25u}) EXPECT_EQ(b[k], 0u) << k;
        EXPECT_EQ((uint32_t)(b[12] << 24 | b[13] << 16 | b[14] << 8 | b[15]), 0x20003900u);
    }
    EXPECT_EQ(enemy_objtab_records().size(), 2u);
    EXPECT_EQ(r16(head + 4), 0u);
    // The first part is worth 3 in the tally and the second 1, so a whole side comes to 4.
    EXPECT_EQ(r16(head + 382), 3u);
    EXPECT_EQ(CPU.a[6], head);
    EXPECT_EQ(CPU.d[2], 0x38001C40u);
    EXPECT_EQ(CPU.d[3], 0x00930000u);
    EXPECT_EQ(vxm_rig_returns_of(kSpawn), (std::vector<uint32_t>{0x038F56, 0x038F7E}));
    // BRA.W 10; full fill 168 (LEA 12, four CLR.L 20, CLR.W 12, two MOVE.W # 12, two MOVE.L
    // # 20), short fill 68 (two MOVE.W #,abs 20, MOVE.L #,abs 28), each spawn 46 (MOVE.L
    // d16,D2 16, MOVE.L #,D3 12, BSR.W 18); CLR.W d16 16, ADDQ.W d16 16, RTS 16: 386.
    EXPECT_EQ(cycles - vxm_rig_entry_cycles(kSpawn), 386u);
}

TEST(LargeObjectFPieces, ACoreForcesItsSideDownCreditingWhatWasNotCredited) {
    struct Case {
        bool a_down, b_down;
        size_t spawns;
        uint16_t tally;
    };
    // With both parts standing, the core adds 3 + 1 = 4 and throws 5 + 5 pieces. With both down it
    // adds nothing and throws its own 5. With only the first standing it adds 3, still with 5
    // pieces, as only the second part brings extra ones.
    for (const Case c : {Case{false, false, 10, 4}, Case{true, true, 5, 0}, Case{false, true, 5, 3}}) {
        SCOPED_TRACE(c.spawns + c.tally);
        arrange();
        vxm_rig_w16(head + 4, 12);
        if (c.a_down) {
            vxm_rig_w16(head + 32, 0x8080);
            // These values differ from the ones expected after the call, which shows that the core
            // rewrites the first part's longs at +16 and +20 even when that part is already down.
            vxm_rig_w32(head + 48, 0x000A3189);
            vxm_rig_w32(head + 52, 0x31A50001);
        }
        if (c.b_down) {
            vxm_rig_w16(head + 64, 0x8080);
            vxm_rig_w16(head + 80, 3);
        }
        vxm_rig_trace_entries(true);
        ASSERT_EQ(serve(12), 0);
        if (c.spawns == 10) expect_pieces(pieces({kCore, kB}, false));
        else expect_pieces(pieces({kCore}, false));
        EXPECT_EQ(r16(head + 22), 1u);
        EXPECT_EQ(r16(head + 382), c.tally);
        EXPECT_EQ(r16(head + 4), 0u);
        EXPECT_EQ(r16(head + 32), 0x8080u);
        EXPECT_EQ(r32(head + 48), 0x00060000u);
        EXPECT_EQ(r32(head + 52), 0x31A80000u);
        EXPECT_EQ(r16(head + 64), c.b_down || c.spawns == 10 ? 0x8080u : 0u);
        // A second part already down keeps its count of 3; only one that the core brings down
        // starts at 8.
        EXPECT_EQ(r16(head + 80), c.b_down ? 3u : 8u);
        // Side 2 untouched.
        EXPECT_EQ(r16(head + 128), 0x8000u);
        EXPECT_EQ(r16(head + 12), 0u);
    }
    // The return addresses of the ten spawns; the jump into rc_large_f_side1_part2_pieces is a check point.
    arrange();
    vxm_rig_w16(head + 4, 12);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(0x038F06, 0x039420);
    ASSERT_EQ(serve(12), 0);
    // The first five returns lie in the core's routine, entered at 0x039076. The last five lie in
    // the second part's routine at 0x038F8E, which the core shares instead of having a copy of its
    // pieces.
    EXPECT_EQ(vxm_rig_returns_of(kSpawn), (std::vector<uint32_t>{0x0390A8, 0x0390D0, 0x039106, 0x03912E, 0x039156,
                                                                0x038FC0, 0x038FE8, 0x039010, 0x039038, 0x039060}));
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x039192});
}

TEST(LargeObjectFPieces, SideTwoThrowsThePiecesTheOtherWay) {
    struct Case {
        uint16_t selector;
        std::vector<Piece> want;
        uint16_t tally;
    };
    // Side 2's selectors are side 1's plus 12: 16, 20 and 24 stand for 4, 8 and 12. Its records
    // lie 96 bytes further on, so the parts at head + 32 and head + 64 have their counterparts at
    // head + 128 and head + 160.
    const Case cases[] = {{16, pieces({kA}, true), 3}, {20, pieces({kB}, true), 1}, {24, pieces({kCore, kB}, true), 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        arrange();
        vxm_rig_w16(head + 4, 0x0008);   // side 1's word, never touched by side 2
        vxm_rig_w16(head + 12, c.selector);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(serve(c.selector), 0);
        expect_pieces(c.want);
        EXPECT_EQ(r16(head + 12), 0u);
        EXPECT_EQ(r16(head + 4), 8u);
        EXPECT_EQ(r16(head + 382), c.tally);
        EXPECT_EQ(r16(head + 32), 0x8000u);
        EXPECT_EQ(r16(head + 64), 0x8000u);
        if (c.selector == 24) {
            EXPECT_EQ(r16(head + 22), 1u);
            EXPECT_EQ(r16(head + 128), 0x8080u);
            EXPECT_EQ(r32(head + 144), 0x00060000u);
            EXPECT_EQ(r32(head + 148), 0x32600000u);
            EXPECT_EQ(r16(head + 160), 0x8080u);
            EXPECT_EQ(r16(head + 176), 8u);
        }
    }
}

TEST(LargeObjectFPieces, AFullObjectTableLosesThePiecesButNotTheCredit) {
    arrange();
    // The top bit marks each of the 60 entries of 64 bytes as taken, so no spawn finds a place.
    for (uint32_t i = 0; i < 60; ++i) vxm_rig_w16(w_object_table + 64 * i, 0x8000);
    vxm_rig_w16(head + 4, 8);
    ASSERT_EQ(serve(8), 0);
    EXPECT_TRUE(enemy_started().empty());
    EXPECT_EQ(r16(head + 4), 0u);
    EXPECT_EQ(r16(head + 382), 1u);
}

TEST(LargeObjectFPieces, TheFifteenEntriesRunThroughTheDispatcher) {
    // Seven table entries four bytes apart for selectors 0 to 24, the address 0x038F22 behind
    // them, the six piece routines, and the part routine at kParts.
    for (uint32_t pc : {0x038F06u, 0x038F0Au, 0x038F0Eu, 0x038F12u, 0x038F16u, 0x038F1Au, 0x038F1Eu, 0x038F22u,
                        0x038F24u, 0x038F8Eu, 0x039076u, 0x0391A0u, 0x03920Au, 0x0392F2u, 0x03941Cu})
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
    arrange();
    // Selector 2 points into the middle of the first four-byte entry. That is no known entry, so
    // the call stops and reports the address.
    EXPECT_EQ(serve(2), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x038F08u);
}

// ---- parts 18-21 -------------------------------------------------------------------
namespace {

constexpr uint32_t kPart18 = 576, kPart21 = 672;

// Part 18 standing at full strength (0x4000), not exploding, codes at offset 6, the
// object's history at (0x3000, 0x2000); player 1 present.
void arrange_part() {
    arrange();
    enemy_player(0, 0x2000, 0x2000);
    // The part takes its position from this long in record 9, not from the object's position at
    // head + 6.
    vxm_rig_w32(head + 308, 0x30002000);
    const uint32_t p = head + kPart18;
    vxm_rig_w8(p + 0, 0x80);
    vxm_rig_w8(p + 1, 0x00);
    vxm_rig_w8(p + 2, 0x20);
    vxm_rig_w16(p + 24, 0x4000);
    vxm_rig_w16(p + 26, 2);
    vxm_rig_w16(p + 28, 6);
    vxm_rig_w8(p + 31, 0);
    // Frame 1 is a blink frame, but at strength 0x4000 the part is above the blink limit, so its
    // colour stays at 0x20.
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w32(w_stage_ptr_a, 0x40C000);
    vxm_rig_w16(0x40C000, 0);
}

// A6 is passed one record before the part because the routine steps it on by 32 first. D6 holds
// the award handed on to kChain, D7 the strength at or below which the part blinks, and A3 the
// animation codes.
int part_call(uint32_t from = kPart18 - 32, uint32_t points = 0x2000) {
    CPU.d[6] = points;
    CPU.d[7] = 0x1C00;
    CPU.a[3] = LARGE_F_PART_CODES;
    return enemy_large_f_call(kSlot, kParts, head + from);
}

}  // namespace

TEST(LargeObjectFParts, AHitPartFlashesAndEarnsTenPointsAFrame) {
    arrange_part();
    const uint32_t p = head + kPart18;
    // The colour toggles on each hit frame: 0x20 goes to 0x12, then back to 0x20. The part is
    // arranged only once, so the second call also stages its entry 16 bytes behind the first, at
    // 0x40C010.
    for (uint32_t colour : {0x12u, 0x20u}) {
        enemy_hit(p, 0x10, 0x100);
        ASSERT_EQ(part_call(), 0);
        EXPECT_EQ(r8(p + 2), colour);
        EXPECT_EQ(r8(p) & 0x1C, 0u);
        EXPECT_EQ(r32(p + 6), 0x30002000u);
        EXPECT_EQ(CPU.a[6], p);
    }
    EXPECT_EQ(enemy_pending(0), 0x20u);
    EXPECT_EQ(enemy_pending(1), 0u);
    // Staged in each frame as the part stands: 0x8000, then +2..+15, the end word behind.
    EXPECT_EQ(r16(0x40C010), 0x8000u);
    EXPECT_EQ(r16(0x40C012), 0x2000u);
    EXPECT_EQ(r32(0x40C016), 0x30002000u);
    EXPECT_EQ(r16(0x40C020), 0u);
    EXPECT_EQ(r32(w_stage_ptr_a), 0x40C020u);
}

TEST(LargeObjectFParts, AWeakPartBlinksTwoFramesInSixteen) {
    struct Case {
        uint16_t strength, frame;
        uint32_t colour;
    };
    // The limit is inclusive: 0x1C00 blinks and 0x1C01 does not. Frames 0, 1 and 16 are blink
    // frames and frame 2 is not. Strength 0 still counts as standing.
    const Case cases[] = {{0x1C00, 0, 0x22}, {0x1C00, 16, 0x22}, {0x1C00, 2, 0x20}, {0x1C01, 0, 0x20}, {0x0000, 1, 0x22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength + c.frame);
        arrange_part();
        vxm_rig_w16(head + kPart18 + 24, c.strength);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(part_call(), 0);
        EXPECT_EQ(r8(head + kPart18 + 2), c.colour);
    }
}

TEST(LargeObjectFParts, TheAnimationStepsEveryFourthCall) {
    struct Case {
        uint16_t count, index;
        uint16_t code, count_after, index_after;
    };
    // The index is a byte offset into eight words and runs backwards: index 2 shows code 1 and
    // moves to 0, and index 0 shows code 0 and wraps to 14. A count of 0 steps and reloads 3; a
    // count of 1 only drops to 0 and leaves the code alone.
    const Case cases[] = {{0, 0, VXM_TEST_LARGE_F_PART_CODE, 3, 14}, {0, 2, VXM_TEST_LARGE_F_PART_CODE + 1, 3, 0},
                          {0, 14, VXM_TEST_LARGE_F_PART_CODE + 7, 3, 12}, {1, 6, 0x1234, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        arrange_part();
        vxm_rig_w16(head + kPart18 + 4, 0x1234);
        vxm_rig_w16(head + kPart18 + 26, c.count);
        vxm_rig_w16(head + kPart18 + 28, c.index);
        ASSERT_EQ(part_call(), 0);
        EXPECT_EQ(r16(head + kPart18 + 4), c.code);
        EXPECT_EQ(r16(head + kPart18 + 26), c.count_after);
        EXPECT_EQ(r16(head + kPart18 + 28), c.index_after);
    }
}

TEST(LargeObjectFParts, TheFatalHitAwardsThenExplodesOffItsPlace) {
    for (uint32_t offset : {0u, 12u}) {
        SCOPED_TRACE(offset);
        arrange_part();
        const uint32_t p = head + kPart18;
        vxm_rig_w8(p + 31, offset);
        // 0x4000 - 0x4001 wraps to 0xFFFF, which is negative as a word. One point less would leave
        // 0, and the part would stand.
        enemy_hit(p, 0x10, 0x4001);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(part_call(kPart18 - 32, 0x2000), 0);
        const auto& log = vxm_rig_entry_log();
        std::vector<uint32_t> order;
        for (const VxmRigCall& c : log)
            if (c.address == kScore || c.address == kChain || c.address == kBegin) order.push_back(c.address);
        EXPECT_EQ(order, (std::vector<uint32_t>{kScore, kChain, kBegin}));
        EXPECT_EQ(enemy_logged_calls(kChain)[0].d[0], 0x2000u);
        // D1 carries the hit bits, which tell the award whose shot it was.
        EXPECT_EQ(enemy_logged_calls(kChain)[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(vxm_rig_returns_of(kScore), std::vector<uint32_t>{0x039444});
        EXPECT_EQ(vxm_rig_returns_of(kChain), std::vector<uint32_t>{0x039462});
        // The byte at +31 is an offset into four-byte pairs of dx and dy, so 12 picks pair 3. The
        // explosion starts at the part's place plus that pair.
        const uint32_t i = offset / 4;
        EXPECT_EQ(r16(p + 6), (uint16_t)(0x3000 + vxm_test_large_f_part_dx(i)));
        EXPECT_EQ(r16(p + 8), (uint16_t)(0x2000 + vxm_test_large_f_part_dy(i)));
        EXPECT_NE(r8(p + 1) & 0x80, 0u);
    }
}

TEST(LargeObjectFParts, TheDefeatExplodesAStandingPartWithoutAward) {
    arrange_part();
    vxm_rig_w16(head + 2, 0xFFFC);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(part_call(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kScore), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kChain), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kBegin), 1);
    EXPECT_EQ(r16(head + kPart18 + 6), (uint16_t)(0x3000 + vxm_test_large_f_part_dx(0)));
}

TEST(LargeObjectFParts, AnExplodingPartOnlyTakesItsStep) {
    arrange_part();
    const uint32_t p = head + kPart18;
    vxm_rig_w8(p + 1, 0x80);
    vxm_rig_w32(p + 6, 0x11112222);
    enemy_hit(p, 0x10, 0x100);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(part_call(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kStep), 1);
    EXPECT_EQ(enemy_logged_calls(kStep)[0].d[4] & 0xFF, 0x80u);
    EXPECT_EQ(vxm_rig_entry_calls(kScore), 0);
    // The hit bit is still set because an exploding part branches off before hits are read and
    // cleared; that is also why no score is given.
    EXPECT_NE(r8(p) & 0x10, 0u);
}

TEST(LargeObjectFParts, FourCallsWalkFourPartsAndAFullListTakesNothing) {
    arrange_part();
    for (uint32_t k = 18; k <= 21; ++k) {
        vxm_rig_w8(head + 32 * k + 1, 0);
        vxm_rig_w16(head + 32 * k + 24, 0x4000);
    }
    // A6 is set once for all four calls: each leaves it on the part just handled, which is one
    // record before the next. The other registers are loaded again for each call.
    CPU.a[6] = head + kPart18 - 32;
    for (int i = 0; i < 4; ++i) {
        CPU.d[6] = 0x2000;
        CPU.d[7] = 0x1C00;
        CPU.a[3] = LARGE_F_PART_CODES;
        CPU.a[4] = head;
        ASSERT_EQ(vxm_rig_call(kParts), 0);
    }
    EXPECT_EQ(CPU.a[6], head + kPart21);
    EXPECT_EQ(r32(w_stage_ptr_a), 0x40C040u);
    // A full list: the same cycles, nothing written, the pointer kept.
    uint64_t cycles[2];
    for (int full = 0; full < 2; ++full) {
        arrange_part();
        // At 0x1FF0 bytes past the start the list counts as full.
        const uint32_t at = full ? 0x40C000 + 0x1FF0 : 0x40C000;
        vxm_rig_w32(w_stage_ptr_a, at);
        vxm_rig_w32(at, 0x5A5A5A5A);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(part_call(), 0);
        cycles[full] = CPU.cycles - before;
        EXPECT_EQ(r32(w_stage_ptr_a), full ? at : at + 16);
        if (full) { EXPECT_EQ(r32(at), 0x5A5A5A5Au); }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
    // LEA 8, MOVE.B d16,D4 12, BPL.S 10, MOVE.L d16,d16 28, MOVEQ 4, AND.B (A6) 8, BEQ.S 10;
    // MOVEQ 4, CMP.W d16 12, BCS.S 10 (strong); TST.W d16 12, BMI.S 8, MOVE.B D0,d16 12,
    // SUBQ.W d16 16, BCC.S 10; staging 144 (MOVEA.L abs 20, LEA 8, MOVE.W # 12, three
    // MOVE.L 20, MOVE.W 12, CLR.W 12, MOVE.L A0,abs 20); RTS 16: 324.
    EXPECT_EQ(cycles[0], 324u);
}
