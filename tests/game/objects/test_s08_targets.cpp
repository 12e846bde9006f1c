// Target player, live players and distances: the choice of the target, the masks and
// award bits by presence and availability, the level sums, the marks on players and on
// part pool A, and the distance approximation with its nearest-player and stage forms.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs the routines that choose a target player, report who is live, mark records and measure
// distances, and checks what they leave in registers, flags and memory. The tests plant status
// words and positions in the player records at P1 and P2 and, where a position matters, an object
// that A6 points to, then call a routine by its address through vxm_rig_call. Bit 15 of a status
// word means present and bit 8 unavailable, and the routines differ in whether they heed bit 8.
// Many registers are seeded with odd patterns so that a partial write shows.
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC;
constexpr uint32_t kTask = 0x100002 + 64 * 10;
constexpr uint32_t kObj = 0x105936;   // an ObjectTableRecord
// 0x8100 is bit 15 plus bit 8, so kUnavailable is still present: the target choice and the
// distances accept it, while the live mask, the award bits and the level sums leave it out.
constexpr uint32_t kAbsent = 0x0000, kLive = 0x8000, kUnavailable = 0x8100;

// Writes only the status at +0, x at +6 and y at +8; the level words at +32 and +34 and the mark
// at +62 keep what they held.
void put_player(uint32_t rec, uint32_t status, uint32_t x, uint32_t y) {
    vxm_rig_w16(rec, status);
    vxm_rig_w16(rec + 6, x);
    vxm_rig_w16(rec + 8, y);
}
// The distance routines find the object through A6, so this sets the register along with the
// position.
void put_obj(uint32_t x, uint32_t y) {
    vxm_rig_w16(kObj + 6, x);
    vxm_rig_w16(kObj + 8, y);
    CPU.a[6] = kObj;
}

}  // namespace

TEST(TargetPlayer, PreferredPresentAbsentAndNone) {
    struct Case {
        const char* name;
        uint32_t prefer, s1, s2;
        uint32_t a0, a1;
        int carry;
    };
    // The byte at +5 of the task decides, not distance: in the first row player 2 is 0x10 from the
    // object and player 1 0x2000 away on both axes, yet A0 gets P1. A0 is the chosen record and A1
    // the other; they change places only when the preferred player is absent and the other
    // present. With nobody present A0 still holds the preferred record, so a caller has to test
    // carry. 0x7FFF counts as absent because bit 15 is clear.
    const Case cases[] = {
        {"player 1 preferred and present, player 2 nearer", 0, kLive, kLive, P1, P2, 0},
        {"player 2 preferred and present", 1, kLive, kLive, P2, P1, 0},
        {"any non-zero byte prefers player 2", 0x80, kLive, kLive, P2, P1, 0},
        {"preferred absent, other present", 0, kAbsent, kLive, P2, P1, 0},
        {"preferred player 2 absent", 1, kLive, kAbsent, P1, P2, 0},
        {"none present", 0, kAbsent, 0x7FFF, P1, P2, 1},
        {"none present, player 2 preferred", 1, kAbsent, kAbsent, P2, P1, 1},
        {"unavailable preferred is still chosen", 0, kUnavailable, kLive, P1, P2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        put_obj(0x1000, 0x1000);
        put_player(P1, c.s1, 0x3000, 0x3000);
        put_player(P2, c.s2, 0x1000, 0x1010);
        vxm_rig_w8(kTask + 5, c.prefer);
        CPU.a[5] = kTask;
        ASSERT_EQ(vxm_rig_call(0x05A64A), 0);
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.a[1], c.a1);
        EXPECT_EQ(CPU.flag_c, c.carry);
        // N and V are pinned only for the answer that nobody is present.
        if (c.carry) {
            EXPECT_EQ(CPU.flag_n, 0);
            EXPECT_EQ(CPU.flag_v, 0);
        }
    }
}

TEST(LivePlayers, MaskAwardBitsAndMarksByPresenceAndAvailability) {
    struct Case {
        uint32_t s1, s2;
        uint32_t mask, award;
        uint32_t mark1, mark2;   // byte +62: marked for every present player
    };
    // The mask has 1 for player 1 and 2 for player 2, the award bits 0x10 and 0x08. An unavailable
    // player drops out of both but is still marked: the fifth row gives mask 2, award 0x08 and
    // 0xFF in both records.
    const Case cases[] = {
        {kLive, kLive, 3, 0x18, 0xFF, 0xFF},
        {kLive, kAbsent, 1, 0x10, 0xFF, 0x00},
        {kAbsent, kLive, 2, 0x08, 0x00, 0xFF},
        {kAbsent, kAbsent, 0, 0x00, 0x00, 0x00},
        {kUnavailable, kLive, 2, 0x08, 0xFF, 0xFF},
        {kLive, kUnavailable, 1, 0x10, 0xFF, 0xFF},
        {0x80FF & ~0x0100u, 0x7FFF, 1, 0x10, 0xFF, 0x00},   // only bits 15 and 8 count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s1) + "/" + std::to_string(c.s2));
        vxm_rig_reset();
        put_player(P1, c.s1, 0, 0);
        put_player(P2, c.s2, 0, 0);
        CPU.d[0] = 0xDEADBEEF;
        CPU.d[1] = 0x12345678;
        ASSERT_EQ(vxm_rig_call(0x05A688), 0);
        EXPECT_EQ(CPU.d[0], c.mask);
        // The mask routine leaves the high byte of player 2's status in the low byte of D1, so
        // 0x8100 gives 0x12345681. The award routine must keep D1 whole, hence the new seeds
        // before it.
        EXPECT_EQ(CPU.d[1], 0x12345600u | (c.s2 >> 8));
        CPU.d[0] = 0xDEADBEEF;
        CPU.d[1] = 0x12345678;
        ASSERT_EQ(vxm_rig_call(0x05A6AA), 0);
        EXPECT_EQ(CPU.d[0], c.award);
        EXPECT_EQ(CPU.d[1], 0x12345678u);
        ASSERT_EQ(vxm_rig_call(0x05A726), 0);
        EXPECT_EQ(vxm_rig_r8(P1 + 62), c.mark1);
        EXPECT_EQ(vxm_rig_r8(P2 + 62), c.mark2);
    }
}

TEST(LivePlayers, LargerLevelSumKeepsPlayerOneWhenBothAreNegative) {
    struct Case {
        const char* name;
        uint32_t s1, a1, b1, s2, a2, b2;
        uint32_t d0, d1;
    };
    // A sum adds the words at +32 and +34 in 16 bits; an absent or unavailable player counts as
    // -1. D1 ends with player 2's sum and D0 with the larger one, compared as signed, unless both
    // are negative: -2 + -3 = -5 then stays in D0 against player 2's -1. The upper words are
    // 0xFFFF throughout, so only the low word is the sum: 7 + 3 gives 0xFFFF000A.
    const Case cases[] = {
        {"player 1 -5, player 2 absent", kLive, 0xFFFE, 0xFFFD, kAbsent, 9, 9, 0xFFFFFFFB, 0xFFFFFFFF},
        {"player 1 absent, player 2 -5", kAbsent, 9, 9, kLive, 0xFFFB, 0, 0xFFFFFFFF, 0xFFFFFFFB},
        {"player 2 larger", kLive, 2, 3, kLive, 4, 4, 0xFFFF0008, 0xFFFF0008},
        {"player 1 larger", kLive, 7, 3, kLive, 4, 4, 0xFFFF000A, 0xFFFF0008},
        {"tie", kLive, 5, 0, kLive, 0, 5, 0xFFFF0005, 0xFFFF0005},
        {"player 2 unavailable", kLive, 1, 0, kUnavailable, 50, 50, 0xFFFF0001, 0xFFFFFFFF},
        {"player 1 negative, player 2 positive", kLive, 0xFFF0, 0, kLive, 0, 1, 0xFFFF0001, 0xFFFF0001},
        {"nobody", kAbsent, 1, 1, kAbsent, 1, 1, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        put_player(P1, c.s1, 0, 0);
        put_player(P2, c.s2, 0, 0);
        vxm_rig_w16(P1 + 32, c.a1);
        vxm_rig_w16(P1 + 34, c.b1);
        vxm_rig_w16(P2 + 32, c.a2);
        vxm_rig_w16(P2 + 34, c.b2);
        ASSERT_EQ(vxm_rig_call(0x05A6D6), 0);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.d[1], c.d1);
    }
}

TEST(LivePlayers, PartPoolMarksOnlyCellsWithBitFive) {
    struct Case {
        uint32_t s1, s2, bits;
    };
    // The bits go into the high byte of a marked cell's first word: 0xA001 with 0x18 becomes
    // 0xB801.
    for (const Case c : {Case{kLive, kLive, 0x18}, Case{kLive, kUnavailable, 0x10}, Case{kAbsent, kLive, 0x08}}) {
        SCOPED_TRACE(c.bits);
        vxm_rig_reset();
        put_player(P1, c.s1, 0, 0);
        put_player(P2, c.s2, 0, 0);
        for (uint32_t i = 0; i < 80; ++i) {
            const uint32_t cell = 0x104AF6 + 32 * i;
            vxm_rig_w16(cell, i % 3 == 0 ? 0xA001 : 0x8001);   // bit 5 of the byte on every third
            vxm_rig_w16(cell + 24, 0x1234);
        }
        // 80 cells of 32 bytes take 0xA00 bytes, and 0x104AF6 + 0xA00 is 0x1054F6. Bit 5 is set
        // here too, so a loop running one cell too far would change this word.
        vxm_rig_w16(0x1054F6, 0xA000);   // the cell after the pool is not touched
        vxm_rig_w16(0x1054F6 + 24, 0x1234);
        const uint64_t before = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(0x05A78C), 0);
        // The second pass tells setting bits from adding them: 0xB8 with 0x18 set again stays
        // 0xB8, while adding would give 0xD0.
        for (int pass = 0; pass < 2; ++pass) {
            for (uint32_t i = 0; i < 80; ++i) {
                const uint32_t cell = 0x104AF6 + 32 * i;
                const bool marked = i % 3 == 0;
                EXPECT_EQ(vxm_rig_r16(cell), marked ? (0xA001u | c.bits << 8) : 0x8001u) << i;
                EXPECT_EQ(vxm_rig_r16(cell + 24), marked ? 0xFFFFu : 0x1234u) << i;
            }
            // Run twice: the same bits again.
            if (pass == 0) {
                ASSERT_EQ(vxm_rig_call(0x05A78C), 0);
            }
        }
        EXPECT_EQ(vxm_rig_r16(0x1054F6), 0xA000u);
        EXPECT_EQ(vxm_rig_r16(0x1054F6 + 24), 0x1234u);
        EXPECT_EQ(CPU.a[0], 0x1054F6u);
        EXPECT_EQ(CPU.d[3] & 0xFFFF, 0xFFFFu);
        // One call passes 79 check points, one for each time the 80-turn loop goes back; the count
        // was read before the first of the two calls.
        EXPECT_EQ(CPU.boundary_count - before, 2u * 79);
    }
}

TEST(Distances, ToAPoint) {
    struct Case {
        const char* name;
        uint32_t ox, oy, px, py;
        uint32_t d0, d1;
        int z, n;
    };
    // The distance is the larger of |dx| and |dy| plus half the smaller, and D1 keeps that half:
    // 192 and 256 give 256 + 96 = 352, or 0x160, with 0x60 in D1.
    const Case cases[] = {
        {"dx 192, dy -256", 0x1000, 0x1000, 0x10C0, 0x0F00, 0x00000160, 0x00000060, 0, 0},
        {"same point", 0x1000, 0x1000, 0x1000, 0x1000, 0x00000000, 0x00000000, 1, 0},
        // 0x8000 stays 0x8000 after the negate and is the larger unsigned value.
        {"difference 0x8000", 0x8000, 0x0000, 0x0000, 0x0010, 0xFFFF8008, 0x00000008, 0, 1},
        // |dy| larger: the whole registers change places, upper words included.
        {"upper words exchange", 0x1000, 0xF000, 0x1010, 0xF100, 0xFFFF0108, 0x00000008, 0, 0},
        {"sum wraps", 0x0000, 0x0000, 0x8000, 0x8000, 0x0000C000, 0x00004000, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        put_obj(c.ox, c.oy);
        // The point is passed in the low words; the patterns above them let the checks show that
        // D2 and D3 come back whole.
        CPU.d[2] = 0xAAAA0000 | c.px;
        CPU.d[3] = 0xBBBB0000 | c.py;
        ASSERT_EQ(vxm_rig_call(0x059FE4), 0);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.d[2], 0xAAAA0000 | c.px);
        EXPECT_EQ(CPU.d[3], 0xBBBB0000 | c.py);
        EXPECT_EQ(CPU.flag_z, c.z);
        // Z and N follow the low word: 0xFFFF0108 gives N 0 and 0xFFFF8008 gives N 1. N set
        // therefore means a distance of 0x8000 or more, not a negative one.
        EXPECT_EQ(CPU.flag_n, c.n);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_v, 0);
    }
}

TEST(Distances, NearestPlayerTargetPlayerAndPlayerRecord) {
    struct Case {
        const char* name;
        uint32_t s1, x1, s2, x2;
        uint32_t nearest, d1, d2;   // D0.w, D1.w, D2.w after rc_dist_to_nearest_player
    };
    // Object at (0x2000, 0x2000), players on the same y.
    const Case cases[] = {
        {"tie keeps player 2", kLive, 0x2100, kLive, 0x1F00, 0x100, 0x100, 0x1F00},
        {"player 1 nearer", kLive, 0x2080, kLive, 0x1F00, 0x080, 0x080, 0x1F00},
        {"player 2 nearer", kLive, 0x2300, kLive, 0x1FC0, 0x040, 0x300, 0x1FC0},
        {"player 2 absent", kUnavailable, 0x2300, kAbsent, 0x2000, 0x300, 0x300, 0x2300},
        {"nobody", kAbsent, 0x2300, kAbsent, 0x2000, 0x7FFF, 0x7FFF, 0x5555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        put_obj(0x2000, 0x2000);
        put_player(P1, c.s1, c.x1, 0x2000);
        put_player(P2, c.s2, c.x2, 0x2000);
        // D1 ends with player 1's distance and D2 with the x of the last present player, player 2
        // coming second: at distances 0x300 and 0x40, D0 is 0x40, D1 0x300 and D2 0x1FC0. With
        // nobody present D2 keeps this seed.
        CPU.d[2] = CPU.d[3] = 0x5555;
        ASSERT_EQ(vxm_rig_call(0x059F88), 0);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.nearest);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.d1);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, c.d2);
        // A0 ends on P2 even when player 1 is nearer, so it does not identify the nearest player.
        EXPECT_EQ(CPU.a[0], P2);
        EXPECT_EQ(CPU.flag_c, 0);
    }

    // The player record entry: an absent record gives 0x7FFF and keeps D1-D3.
    vxm_rig_reset();
    put_obj(0x2000, 0x2000);
    put_player(P1, kAbsent, 0x2100, 0x2000);
    CPU.a[0] = P1;
    CPU.d[1] = 0x11111111;
    CPU.d[2] = 0x22222222;
    CPU.d[3] = 0x33333333;
    ASSERT_EQ(vxm_rig_call(0x059FD6), 0);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0x7FFFu);
    EXPECT_EQ(CPU.d[1], 0x11111111u);
    EXPECT_EQ(CPU.d[2], 0x22222222u);
    EXPECT_EQ(CPU.d[3], 0x33333333u);
    EXPECT_EQ(CPU.flag_z, 0);

    // The target player's distance: the preferred one even when the other is nearer.
    put_player(P1, kLive, 0x2400, 0x2000);
    // Player 1 is 0x400 away and player 2 only 0x10. There is no reset since the record check, so
    // its object and A6 still apply.
    put_player(P2, kLive, 0x2010, 0x2000);
    vxm_rig_w8(kTask + 5, 0);
    CPU.a[5] = kTask;
    ASSERT_EQ(vxm_rig_call(0x059FA4), 0);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0x400u);
    // D2 held 0x22222222 before the call, so comparing all 32 bits also requires a cleared upper
    // word.
    EXPECT_EQ(CPU.d[2], 0x2400u);
    EXPECT_EQ(CPU.a[0], P1);
    EXPECT_EQ(CPU.flag_c, 0);
    // With nobody present: carry set, D0 as it was.
    put_player(P1, kAbsent, 0, 0);
    put_player(P2, kAbsent, 0, 0);
    // Unlike the record entry, which answers 0x7FFF for an absent player, this one reports nobody
    // through carry alone, so D0 needs a new seed to show it is untouched.
    CPU.d[0] = 0x44444444;
    ASSERT_EQ(vxm_rig_call(0x059FA4), 0);
    EXPECT_EQ(CPU.d[0], 0x44444444u);
    EXPECT_EQ(CPU.flag_c, 1);
}

TEST(Distances, StageRangeIsAnUnsignedCompareWithTheStageWord) {
    struct Case {
        const char* name;
        uint32_t stage, word;
        uint32_t s1, x1;
        int carry, zero;
    };
    // Object at x 0x8000; the player's x sets the distance (same y).
    const Case cases[] = {
        {"just inside", 2, 0x0200, kLive, 0x8000 + 0x1FF, 1, 0},
        {"exactly the minimum", 2, 0x0200, kLive, 0x8000 + 0x200, 0, 1},
        {"outside", 2, 0x0200, kLive, 0x8000 + 0x201, 0, 0},
        {"0x8000 away is far, unsigned", 2, 0x0200, kLive, 0x0000, 0, 0},
        {"nobody against 0x7FFF", 0, 0x7FFF, kAbsent, 0, 0, 1},
        {"nobody against 0x8000", 5, 0x8000, kAbsent, 0, 1, 0},
        {"stage 6 reads the seventh word", 6, 0x0300, kLive, 0x8000 + 0x2FF, 1, 0},
    };
    // Carry means the distance is below the stage word and Z that they are equal: against 0x200,
    // 0x1FF sets carry, 0x200 sets Z and 0x201 neither. Read as signed, 0x8000 would be negative
    // and count as inside. The 0x7FFF for nobody is compared like any distance, so a stage word of
    // 0x8000 sets carry with no player there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        // The other six words are 0x1111, so a wrong stage index shows in D4.
        for (uint32_t s = 0; s < 7; ++s) vxm_test_rom_poke16(0x059F7A + 2 * s, s == c.stage ? c.word : 0x1111);
        vxm_rig_w16(w_stage, c.stage);
        put_obj(0x8000, 0x2000);
        put_player(P1, c.s1, c.x1, 0x2000);
        put_player(P2, kAbsent, 0, 0);
        ASSERT_EQ(vxm_rig_call(0x059F68), 0);
        EXPECT_EQ(CPU.d[4] & 0xFFFF, c.word);
        EXPECT_EQ(CPU.flag_c, c.carry);
        EXPECT_EQ(CPU.flag_z, c.zero);
    }
}

TEST(Distances, HalfVerticalDistances) {
    struct Case {
        const char* name;
        uint32_t s1, y1, s2, y2;
        uint32_t d0, d1, a0;
    };
    // Object at y 0x3000; A1 starts as 0x777777.
    const Case cases[] = {
        {"both, player 2 nearer", kLive, 0x3400, kLive, 0x2F00, 0x080, 0x200, P1},
        {"both, player 1 nearer: A0 ends on player 2", kLive, 0x3100, kLive, 0x2000, 0x080, 0x080, P2},
        {"player 1 only", kLive, 0x3100, kAbsent, 0x2000, 0x080, 0x7FFF, P1},
        {"player 2 only", kAbsent, 0x3100, kUnavailable, 0x2000, 0x800, 0x7FFF, P1},
        {"nobody", kAbsent, 0, kAbsent, 0, 0x7FFF, 0x7FFF, P1},
    };
    // Each result is |dy| / 2: y 0x3400 against 0x3000 gives 0x200. D0 gets the smaller one; D1
    // gets player 1's when both are present and 0x7FFF otherwise, even if player 1 is the one
    // present. A0 does not name the nearer player: with both present it is P1 when player 2 is
    // nearer and P2 when player 1 is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        put_obj(0x1000, 0x3000);
        put_player(P1, c.s1, 0, c.y1);
        put_player(P2, c.s2, 0, c.y2);
        CPU.a[1] = 0x777777;
        ASSERT_EQ(vxm_rig_call(0x05A04A), 0);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.d0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.d1);
        EXPECT_EQ(CPU.a[0], c.a0);
        // A1 is loaded only when player 2 is present, available or not; otherwise the caller's
        // value survives.
        EXPECT_EQ(CPU.a[1], (c.s2 & 0x8000) ? P2 : 0x777777u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}
