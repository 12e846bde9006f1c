// The per-player type selection of a player start: the set-up from the tables in front of
// each handler, the closing by button or countdown, the cursor and option input, and
// the sprites it draws, read back in pixels.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Sprites are collected here from the address in w_sprite_ptr, and the tests read them back up to
// wherever that pointer has moved.
constexpr uint32_t kList = 0x400000;
constexpr uint32_t kTask = 0x100F02;   // the caller's task record
constexpr uint32_t kSound = 0x06D8BE;

// A player's block is four 32-byte records: three items, then the cursor. The selection's own
// state lies in the second record, with the variant at offset 48, the countdown at 50 and the
// option at 52; the cursor's y is at 96 + 8 = 104. The two blocks adjoin, 0x10BDF6 + 0x80 being
// 0x10BE76, so a write past player 1's records would land in player 2's.
struct Player {
    const char* name;
    uint32_t entry, block, positions, attributes;
    uint32_t held, controls, variant, option;
    uint32_t x, y[3], cursor_x;   // the position table: the items' x and y, the cursor's x
    uint32_t attr[4];
};
// The position table's 16 bytes and the attribute table's 8 end exactly at the entry: 0x048522 +
// 16 + 8 = 0x04853A.
const Player kP1 = {"player 1", 0x04853A, 0x10BDF6, 0x048522, 0x048532, w_input0, w_p1_controls,
                    w_p1_type, w_p1_type_option, 0x1800, {0x0400, 0x0C00, 0x1400}, 0x2000,
                    {0x0130, 0x0230, 0x0330, 0x0430}};
const Player kP2 = {"player 2", 0x04867E, 0x10BE76, 0x048666, 0x048676, w_input1, w_p2_controls,
                    w_p2_type, w_p2_type_option, 0x3800, {0x2400, 0x2C00, 0x3400}, 0x4000,
                    {0x0530, 0x0630, 0x0730, 0x0830}};

// Both players' tables, work RAM clear, the sprite list empty, entries traced.
void arrange() {
    vxm_rig_reset();
    vxm_rig.frame_limit = 100000;
    // Both players get their tables whichever one a test runs, so one arrangement also serves the
    // test that runs the two together.
    for (const Player* p : {&kP1, &kP2}) {
        for (uint32_t i = 0; i < 3; ++i) {
            vxm_test_rom_poke16(p->positions + 4 * i, p->x);
            vxm_test_rom_poke16(p->positions + 4 * i + 2, p->y[i]);
        }
        vxm_test_rom_poke16(p->positions + 12, p->cursor_x);
        vxm_test_rom_poke16(p->positions + 14, 0x7E00);   // the cursor's own y is never used
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(p->attributes + 2 * i, p->attr[i]);
    }
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    // The 0x55 is a marker: an open selection must leave this byte of the task record alone, and
    // closing must clear it.
    vxm_rig_w8(kTask + 8, 0x55);
    vxm_rig_trace_entries(true);
}

// One call of the handler as the player-start routine makes it.
int call(const Player& p) {
    // A5 is set again before each call, so a test that calls many times doesn't depend on what the
    // last call left there.
    CPU.a[5] = kTask;
    return vxm_rig_call(p.entry);
}

// The caller learns the outcome from the flags and D0. Open means carry set, Z clear and D0 =
// 0xFFFF; closed means carry clear, Z set and D0 = 0. The block's first word is 0x8000 while the
// selection is open and 0 once it has closed.
void expect_open(const Player& p) {
    EXPECT_TRUE(CPU.flag_c);
    EXPECT_FALSE(CPU.flag_z);
    EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
    EXPECT_EQ(CPU.a[5], kTask);
    EXPECT_EQ(vxm_rig_r16(p.block), 0x8000u);
}

// The log runs from arrange() on, so the result covers the calls made since then, not just the
// latest one. The number is in the low word of D0.
std::vector<uint32_t> sounds() {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kSound) out.push_back(c.d[0] & 0xFFFF);
    return out;
}

// These are the first five words of a 16-byte list entry; the rest of the entry isn't compared.
struct Sprite {
    uint32_t attr, code, x, y, size;
    bool operator==(const Sprite&) const = default;
};
std::vector<Sprite> sprites() {
    std::vector<Sprite> out;
    for (uint32_t a = kList; a < vxm_rig_r32(w_sprite_ptr); a += 16)
        out.push_back({vxm_rig_r16(a), vxm_rig_r16(a + 2), vxm_rig_r16(a + 4), vxm_rig_r16(a + 6), vxm_rig_r16(a + 8)});
    return out;
}
// The test library finds this by argument lookup, so it has to stay in the same namespace as
// Sprite. Positions print in decimal to match the expected lists.
void PrintTo(const Sprite& s, std::ostream* os) {
    *os << std::hex << "{" << s.attr << " " << s.code << " " << std::dec << s.x << " " << s.y << " " << std::hex
        << s.size << "}";
}

}  // namespace

TEST(TypeSelectCursor, TheFirstCallSetsUpTheFourRecordsFromTheTables) {
    struct Case {
        const Player* p;
        uint32_t variant, option;
        uint32_t cursor;   // the y of position entry [variant]
    };
    // The cursor takes its y from the item that the stored variant points at: variant 2 of player
    // 1 gives 0x1400.
    const Case cases[] = {{&kP1, 0, 0, 0x0400}, {&kP1, 1, 1, 0x0C00}, {&kP1, 2, 0, 0x1400},
                          {&kP2, 0, 1, 0x2400}, {&kP2, 2, 1, 0x3400}};
    for (const Case& c : cases) {
        const Player& p = *c.p;
        SCOPED_TRACE(testing::Message() << p.name << " variant " << c.variant << " option " << c.option);
        arrange();
        vxm_rig_w16(p.variant, c.variant);
        vxm_rig_w16(p.option, c.option);
        ASSERT_EQ(call(p), 0);
        expect_open(p);
        for (uint32_t i = 0; i < 4; ++i) {
            const uint32_t r = p.block + 32 * i;
            SCOPED_TRACE(i);
            EXPECT_EQ(vxm_rig_r16(r), 0x8000u);
            EXPECT_EQ(vxm_rig_r16(r + 2), p.attr[i]);
            EXPECT_EQ(vxm_rig_r16(r + 4), i < 3 ? 0xC7F1 + i : 0x426Cu);
            EXPECT_EQ(vxm_rig_r16(r + 6), i < 3 ? p.x : p.cursor_x);
            // The cursor's y isn't in its own table entry, so it is checked apart, at offset 104.
            if (i < 3) {
                EXPECT_EQ(vxm_rig_r16(r + 8), p.y[i]);
            }
            EXPECT_EQ(vxm_rig_r16(r + 10), i < 3 ? 0x0101u : 0x0302u);
            EXPECT_EQ(vxm_rig_r32(r + 12), 0xFE00FE00u);
        }
        EXPECT_EQ(vxm_rig_r16(p.block + 104), c.cursor);
        EXPECT_EQ(vxm_rig_r16(p.block + 48), c.variant);
        // The call that sets the block up also counts as the first of the 600, so 599 are left.
        EXPECT_EQ(vxm_rig_r16(p.block + 50), 599u);
        EXPECT_EQ(vxm_rig_r16(p.block + 52), c.option);
        EXPECT_EQ(vxm_rig_r8(kTask + 8), 0x55u);
        EXPECT_TRUE(sounds().empty());
        EXPECT_EQ(vxm_rig_entry_calls(0x0488C2), 1);
    }
}

TEST(TypeSelectCursor, ButtonOneOrThreeHeldClosesAtOnceOtherControlsNever) {
    struct Case {
        const Player* p;
        uint32_t held;   // the low byte of the held-input word
        bool closes;
    };
    // 0x10 and 0x40 close, each on its own. 0xAF is every other bit of the byte at once, so no mix
    // of the remaining controls may close.
    const Case cases[] = {{&kP1, 0x10, true},  {&kP2, 0x10, true},  {&kP1, 0x40, true},  {&kP2, 0x40, true},
                          {&kP1, 0x20, false}, {&kP2, 0x80, false}, {&kP1, 0x0F, false}, {&kP2, 0xAF, false}};
    for (const Case& c : cases) {
        const Player& p = *c.p;
        SCOPED_TRACE(testing::Message() << p.name << " held " << std::hex << c.held);
        arrange();
        vxm_rig_w16(p.variant, 2);
        vxm_rig_w16(p.option, 1);
        vxm_rig_w16(p.held, c.held);
        ASSERT_EQ(call(p), 0);
        if (c.closes) {
            EXPECT_FALSE(CPU.flag_c);
            EXPECT_TRUE(CPU.flag_z);
            EXPECT_EQ(CPU.d[0], 0u);
            // Closing plays sound 8 and draws nothing, even though it happens in the same call
            // that set the records up.
            EXPECT_EQ(sounds(), std::vector<uint32_t>{8});
            EXPECT_TRUE(sprites().empty());
            EXPECT_EQ(vxm_rig_r8(kTask + 8), 0u);
            for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r16(p.block + 32 * i), 0u) << i;
        } else {
            expect_open(p);
            EXPECT_EQ(vxm_rig_r8(kTask + 8), 0x55u);
            // The count isn't fixed because input still acts: 0x0F holds left and right together,
            // which moves variant 2 to 1 and adds a tenth sprite.
            EXPECT_GE(sprites().size(), 9u);
        }
        EXPECT_EQ(vxm_rig_r16(p.variant), 2u);   // unchanged when written back
        EXPECT_EQ(vxm_rig_r16(p.option), 1u);
    }
}

TEST(TypeSelectCursor, WithoutAButtonTheSixHundredthCallClosesAndStoresTheChoice) {
    for (const Player* pp : {&kP1, &kP2}) {
        const Player& p = *pp;
        SCOPED_TRACE(p.name);
        arrange();
        vxm_rig_w16(p.variant, 0);
        vxm_rig_w16(p.option, 1);
        // The press moves the variant from 0 to 1 inside the block, which gives the write-back at
        // the end a value different from the stored one.
        vxm_rig_w16(p.held, 0x08);   // right, pressed at the first call only
        for (int k = 1; k <= 599; ++k) {
            ASSERT_EQ(call(p), 0);
            if (k == 1) vxm_rig_w16(p.held, 0);
            ASSERT_TRUE(CPU.flag_c) << k;
            ASSERT_EQ(CPU.d[0], 0x0000FFFFu) << k;
        }
        EXPECT_EQ(vxm_rig_r16(p.block + 50), 1u);
        EXPECT_EQ(vxm_rig_r16(p.variant), 0u);   // not written while open
        // The list isn't emptied between the calls, so an unmoved pointer shows that the closing
        // call adds no sprite.
        const uint32_t drawn = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(call(p), 0);
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_TRUE(CPU.flag_z);
        EXPECT_EQ(CPU.d[0], 0u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), drawn);
        EXPECT_EQ(vxm_rig_r16(p.variant), 1u);
        EXPECT_EQ(vxm_rig_r16(p.option), 1u);
        EXPECT_EQ(vxm_rig_r16(p.block + 50), 0u);
        for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r16(p.block + 32 * i), 0u) << i;
        EXPECT_EQ(vxm_rig_r8(kTask + 8), 0u);
        EXPECT_EQ(sounds(), std::vector<uint32_t>{8});
    }
}

TEST(TypeSelectCursor, NewPressesMoveTheCursorAndChooseTheOption) {
    constexpr uint32_t U = 0x01, D = 0x02, L = 0x04, R = 0x08;
    struct Case {
        const char* what;
        uint32_t variant, option, pressed;
        uint32_t variant_after, option_after;
        bool sound;
    };
    // Right is tried first and left is taken if right can't move, so both together go right from 0
    // but left from 2. Up wins over down in the same way. The sound belongs to the press of up or
    // down and not to a change, so up with option 0 already set still plays it.
    const Case cases[] = {
        {"right at the upper bound stays", 2, 0, R, 2, 0, false},
        {"right with left at the upper bound moves left", 2, 0, R | L, 1, 0, false},
        {"right with left away from it moves right", 0, 0, R | L, 1, 0, false},
        {"right", 1, 1, R, 2, 1, false},
        {"left", 2, 1, L, 1, 1, false},
        {"left at the lower bound stays", 0, 1, L, 0, 1, false},
        {"up and down together: option 0", 1, 1, U | D, 1, 0, true},
        {"up with option 0 still sounds", 1, 0, U, 1, 0, true},
        {"down", 0, 0, D, 0, 1, true},
        {"right and down", 0, 0, R | D, 1, 1, true},
    };
    for (const Player* pp : {&kP1, &kP2}) {
        const Player& p = *pp;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << p.name << ": " << c.what);
            arrange();
            vxm_rig_w16(p.variant, c.variant);
            vxm_rig_w16(p.option, c.option);
            // New presses are the held bits that the controls byte didn't have at the last call.
            // Button 2 is set in both, so nothing but the directions under test counts as new.
            vxm_rig_w8(p.controls, 0x20);          // button 2 held the frame before: not new
            vxm_rig_w16(p.held, c.pressed | 0x20);
            ASSERT_EQ(call(p), 0);
            expect_open(p);
            EXPECT_EQ(vxm_rig_r16(p.block + 48), c.variant_after);
            EXPECT_EQ(vxm_rig_r16(p.block + 104), p.y[c.variant_after]);
            EXPECT_EQ(vxm_rig_r16(p.block + 52), c.option_after);
            EXPECT_EQ(sounds(), c.sound ? std::vector<uint32_t>{4} : std::vector<uint32_t>{});
            // A held direction is no new press: the next call leaves everything.
            ASSERT_EQ(call(p), 0);
            // Nothing but the handler ran in between, so the handler itself must record the held
            // bits; otherwise a held right would move one item further on each call.
            EXPECT_EQ(vxm_rig_r16(p.block + 48), c.variant_after);
            EXPECT_EQ(vxm_rig_r16(p.block + 52), c.option_after);
            // The log still holds the first call's sound, so a count of 1 means that the second
            // call added none.
            EXPECT_EQ(sounds().size(), c.sound ? 1u : 0u);
        }
    }
}

TEST(TypeSelectCursor, DrawsItemsHighlightMarkerAndCursor) {
    struct Case {
        const Player* p;
        uint32_t variant, option, frame;
        std::vector<Sprite> list;   // pixels
    };
    // Positions are in 1/64 pixel: 0x1800 is 96 and 0x0400 is 16. The highlight sits 8 pixels up
    // and left of its item, as the records' 0xFE00 offsets say, with code 0x1000 + 0x14 * variant.
    // The marker is four sprites 8 pixels apart, 64 right of the item's x for option 0 and 24 for
    // option 1. Bit 2 of the frame counter switches its attribute between 0x0030 and 0x0230.
    const Case cases[] = {
        {&kP1, 0, 0, 0xFFFB,   // bit 2 clear: marker colour 0
         {{0x0130, 0xC7F1, 96, 16, 0x0101}, {0x0230, 0xC7F2, 96, 48, 0x0101}, {0x0330, 0xC7F3, 96, 80, 0x0101},
          {0x0130, 0x1000, 88, 8, 0x0202},
          {0x0030, 0x0017, 160, 8, 0x0101}, {0x0030, 0x0017, 160, 16, 0x0101},
          {0x0030, 0x0017, 160, 24, 0x0101}, {0x0030, 0x0017, 160, 32, 0x0101},
          {0x0430, 0x426C, 128, 8, 0x0302}}},
        {&kP1, 1, 1, 0x0004,   // variant 1: the extra layer after the highlight; option 1: marker on the left
         {{0x0130, 0xC7F1, 96, 16, 0x0101}, {0x0230, 0xC7F2, 96, 48, 0x0101}, {0x0330, 0xC7F3, 96, 80, 0x0101},
          {0x0230, 0x1014, 88, 40, 0x0202}, {0x1630, 0x7767, 88, 40, 0x0202},
          {0x0230, 0x0017, 120, 40, 0x0101}, {0x0230, 0x0017, 120, 48, 0x0101},
          {0x0230, 0x0017, 120, 56, 0x0101}, {0x0230, 0x0017, 120, 64, 0x0101},
          {0x0430, 0x426C, 128, 40, 0x0302}}},
        {&kP2, 2, 0, 0x000C,
         {{0x0530, 0xC7F1, 224, 144, 0x0101}, {0x0630, 0xC7F2, 224, 176, 0x0101}, {0x0730, 0xC7F3, 224, 208, 0x0101},
          {0x0730, 0x1028, 216, 200, 0x0202},
          {0x0230, 0x0017, 288, 200, 0x0101}, {0x0230, 0x0017, 288, 208, 0x0101},
          {0x0230, 0x0017, 288, 216, 0x0101}, {0x0230, 0x0017, 288, 224, 0x0101},
          {0x0830, 0x426C, 256, 200, 0x0302}}},
    };
    for (const Case& c : cases) {
        const Player& p = *c.p;
        SCOPED_TRACE(testing::Message() << p.name << " variant " << c.variant);
        arrange();
        vxm_rig_w16(p.variant, c.variant);
        vxm_rig_w16(p.option, c.option);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(call(p), 0);
        expect_open(p);
        // The comparison includes the order: items, highlight, the extra layer for variant 1,
        // marker, cursor.
        EXPECT_EQ(sprites(), c.list);
    }
}

TEST(TypeSelectCursor, BothPlayersInOneFrameStayIndependent) {
    arrange();
    vxm_rig_w16(w_p1_type, 0);
    vxm_rig_w16(w_p2_type, 1);
    vxm_rig_w16(w_p2_type_option, 1);
    ASSERT_EQ(call(kP1), 0);
    ASSERT_EQ(call(kP2), 0);
    // Player 1 moves right, player 2 confirms: only player 2's selection closes.
    vxm_rig_w16(w_input0, 0x08);
    vxm_rig_w16(w_input1, 0x10);
    // The pointer goes back to the start as for a new frame, so the count at the end covers the
    // second round alone.
    vxm_rig_w32(w_sprite_ptr, kList);
    ASSERT_EQ(call(kP1), 0);
    expect_open(kP1);
    ASSERT_EQ(call(kP2), 0);
    EXPECT_FALSE(CPU.flag_c);
    EXPECT_EQ(vxm_rig_r16(kP1.block), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(kP1.block + 48), 1u);
    // Two calls have been counted for player 1; the closing of player 2 in between must not touch
    // this countdown.
    EXPECT_EQ(vxm_rig_r16(kP1.block + 50), 598u);
    EXPECT_EQ(vxm_rig_r16(kP2.block), 0u);
    // Player 1's move to variant 1 is still in the block alone, because the stored type is written
    // at closing.
    EXPECT_EQ(vxm_rig_r16(w_p1_type), 0u);
    EXPECT_EQ(vxm_rig_r16(w_p2_type), 1u);
    EXPECT_EQ(vxm_rig_r16(w_p2_type_option), 1u);
    // That is three items, highlight, extra layer, four marker sprites and cursor.
    EXPECT_EQ(sprites().size(), 10u);   // player 1's, variant 1 highlighted; none of player 2's
    EXPECT_EQ(sounds(), std::vector<uint32_t>{8});
}
