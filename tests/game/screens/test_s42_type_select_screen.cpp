// The type-selection screen of flow state 11: its first frame (record, sounds, slides,
// pictures, palette), its frame pass (background, pulse, time-out, timer and its
// digits, markers, credits, hover, bob, counters, closing) and the players' panels.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Address that call() runs once per simulated frame. The screen keeps its state in the record
// between calls, so a test moves through time by calling this same address again.
constexpr uint32_t kEntry = 0x045D84;
constexpr uint32_t kFlowRecord = 0x100F02;   // slot 60, the flow task
constexpr uint32_t R = 0x10BDF6;             // the screen's record
constexpr uint32_t kSprites = 0x400000;
// The three pieces of test data must not overlap: the speed blocks fill 0x0E8000-0x0E83FF (128
// blocks of 8 bytes), the digit lists 160 bytes from 0x0E9000, and the option lists of the panel
// tests begin at 0x0E9800.
constexpr uint32_t kVelBlocks = 0x0E8000;    // one pair block per speed
constexpr uint32_t kDigitLists = 0x0E9000;

// Both readers take an offset into the record, not an address; fields outside it are read with the
// rig's functions and a full address.
uint32_t r8(uint32_t off) { return vxm_rig_r8(R + off); }
uint32_t r16(uint32_t off) { return vxm_rig_r16(R + off); }

// Speed s moves by (3s, 5s) before the octant's turn; every 64-step direction reads the
// pair at the block's start. So the x component of direction 32 is -3s, the y component
// of direction 48 is -3s and that of direction 16 is +3s; direction 0 gives (3s, 5s).
void velocity_fixture() {
    // One pointer of 4 bytes and one block of 8 bytes per speed. The values are stored times 16
    // and the screen takes that factor out again: speed 5 stores 240 and 400 and moves an object
    // by 15 and 25.
    for (uint32_t s = 0; s < 128; ++s) {
        vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * s, kVelBlocks + 8 * s);
        vxm_test_rom_poke32(kVelBlocks + 8 * s, 16 * 3 * s);
        vxm_test_rom_poke32(kVelBlocks + 8 * s + 4, 16 * 5 * s);
    }
    // The directions differ only by their offset into a speed's block, so with all 64 offsets at
    // zero they share the first pair and the expected moves can be worked out by hand.
    for (uint32_t d = 0; d < 64; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 8 * d, 0);
}

// Digit d's list: the still image 0x7000 + 16d, then 0x7001 + 16d, 0x7002 + 16d, end.
uint32_t digit_code(uint32_t d, uint32_t i) { return 0x7000 + 16 * d + i; }
// Gives each digit and each step of its roll a code of its own, so that a drawn code names both:
// 0x7021 is digit 2 at its second image. Entries lie 4 bytes apart and only their first word is
// written here.
void digit_fixture() {
    for (uint32_t d = 0; d < 10; ++d) {
        const uint32_t list = kDigitLists + 16 * d;
        vxm_test_rom_poke32(SELECT_DIGIT_LISTS + 4 * d, list);
        for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke16(list + 4 * i, digit_code(d, i));
        vxm_test_rom_poke16(list + 12, 0xFFFF);
    }
}

// Common start of the tests. The flow record's word +8 is cleared because bit 0 of its first byte
// marks the first frame as done; at zero the next call runs the set-up. The record itself is
// cleared so that the accumulating positions start from 0.
void arrange() {
    vxm_rig_reset();
    vxm_rig.frame_limit = 100000;
    velocity_fixture();
    digit_fixture();
    vxm_rig_w32(w_sprite_base, kSprites);
    vxm_rig_w32(w_sprite_ptr, kSprites);
    vxm_rig_w16(kFlowRecord, 0x803C);
    vxm_rig_w16(kFlowRecord + 8, 0);
    for (uint32_t a = R; a < R + 1024; a += 2) vxm_rig_w16(a, 0);
}

// Runs one frame. The sprite pointer goes back to the list's base first, so sprites() and
// sprites_drawn() see this frame's sprites alone. The return value is the rig's own result;
// whether the screen has ended is read from the carry flag.
int call() {
    vxm_rig_w32(w_sprite_ptr, kSprites);
    CPU.a[5] = kFlowRecord;
    return vxm_rig_call(kEntry);
}

// A screen past its first frame with nobody left to choose (both players marked as
// out, so no panel runs) and one player still counted, so that it stays open.
void arrange_open_screen() {
    // The order matters: the first frame clears the player count at +86, so the count and the mode
    // bits can only be set after it. With a count of 0 the next frame would start the closing. The
    // helper is void because ASSERT_EQ needs a function without a return value.
    arrange();
    ASSERT_EQ(call(), 0);
    vxm_rig_w16(w_mode_bits, 0x0030);
    vxm_rig_w16(R + 86, 1);
}

// A sprite takes 16 bytes in the list, so the distance the pointer has moved gives the count.
int sprites_drawn() { return (int)((vxm_rig_r32(w_sprite_ptr) - kSprites) / 16); }
struct Sprite {
    uint32_t attr, code, x, y, size;
    // The memberwise comparison lets whole sprite vectors be compared in one check, and the stream
    // operator below prints them in hex when such a check fails.
    bool operator==(const Sprite&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Sprite& s) {
    return o << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}
// Reads back the five words at +0 to +8 of each entry, in drawing order; the tests rely on that
// order to find a sprite by its index.
std::vector<Sprite> sprites() {
    std::vector<Sprite> v;
    for (int i = 0; i < sprites_drawn(); ++i) {
        const uint32_t e = kSprites + 16 * (uint32_t)i;
        v.push_back({vxm_rig_r16(e), vxm_rig_r16(e + 2), vxm_rig_r16(e + 4), vxm_rig_r16(e + 6), vxm_rig_r16(e + 8)});
    }
    return v;
}
// Positions as passed, in whole pixels as the sprite list holds them.
Sprite at(uint32_t attr, uint32_t code, uint32_t x, uint32_t y, uint32_t size) {
    // The low six bits are a fraction: x 0x4780 becomes 0x11E, pixel 286. Nothing is masked to 16
    // bits here, so a caller whose sum may pass 0xFFFF has to mask it first.
    return {attr, code, x >> 6, y >> 6, size};
}

// Lists the low word of D0 for each logged entry at the address, in call order. Tracing has to be
// switched on beforehand, and the log runs on over several calls, so an unchanged list after more
// frames also proves that no further call came.
std::vector<uint32_t> entry_d0s(uint32_t address) {
    std::vector<uint32_t> v;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == address) v.push_back(e.d[0] & 0xFFFF);
    return v;
}

}  // namespace

TEST(TypeSelectScreen, FirstFrameSetsUpTheRecordSoundsSlidesAndPictures) {
    arrange();
    // Fills the record with a value the set-up does not write, so a field it fails to set shows up
    // as 0xA5. The twelve positions in the next loop are the exception: the set-up adds to them,
    // so they need a known start.
    for (uint32_t off = 0; off < 1024; off += 2) vxm_rig_w16(R + off, 0xA5A5);
    for (uint32_t off : {138u, 140u, 142u, 144u, 146u, 148u, 150u, 152u, 178u, 180u, 194u, 196u})
        vxm_rig_w16(R + off, 0);                            // as the flow state leaves them
    // These three start at the opposite of what is expected afterwards, so that each check needs a
    // real write.
    vxm_rig_w16(w_status_sprites_hold, 0);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_w16(w_fade, 0x0020);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call(), 0);

    // The sounds: all stopped, then 0xEC and 0xBC.
    std::vector<uint32_t> sound_calls;
    // Entries at two addresses go into one list, with 0 standing for a call of 0x06D822, so their
    // order among each other is checked and not just their presence.
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == 0x06D822 || e.address == 0x06D8BE) sound_calls.push_back(e.address == 0x06D822 ? 0 : e.d[0] & 0xFFFF);
    EXPECT_EQ(sound_calls, (std::vector<uint32_t>{0, 0xEC, 0xBC}));
    EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
    EXPECT_EQ(vxm_rig_r8(kFlowRecord + 8) & 1, 1u);

    struct Field {
        uint32_t off, size, value;
    };
    const Field fields[] = {
        {20, 2, 0}, {22, 1, 0}, {23, 1, 0}, {28, 2, 0}, {34, 2, 0x7627}, {36, 2, 0x7627}, {46, 2, 0},
        {48, 2, 3}, {50, 2, 0x0528}, {52, 2, 3}, {54, 2, 0x0528}, {60, 2, 0x4000}, {62, 2, 0x0C00},
        {64, 2, 0x4000}, {66, 2, 0x2C00}, {68, 1, 0}, {69, 1, 0}, {72, 2, 0}, {74, 2, 0},
        {76, 2, 0xFFE0}, {78, 2, 0x0020}, {86, 2, 0}, {88, 2, 0x7675}, {90, 2, 0x7675},
        {114, 1, 0x20}, {115, 1, 0}, {116, 2, 0}, {132, 2, 8}, {134, 2, 0}, {136, 2, 0x7518},
        {158, 2, 1}, {160, 1, 0}, {161, 1, 0x05}, {166, 2, 0x76D5}, {184, 2, 0}, {186, 2, 0},
        {198, 1, 0}, {200, 2, 0}, {202, 2, 0},
    };
    // The size decides between a byte and a word read: +68 and +69 are two separate bytes, while
    // +76 is one word holding -32 as 0xFFE0.
    for (const Field& f : fields)
        EXPECT_EQ(f.size == 1 ? r8(f.off) : r16(f.off), f.value) << "+" << f.off;
    // Byte +1 and word +100 still hold the fill pattern, which shows that the set-up writes single
    // fields and does not clear the whole record.
    EXPECT_EQ(r8(1), 0xA5u);                                // not the screen's
    EXPECT_EQ(r16(100), 0xA5A5u);

    // Speeds 0, 4, ..., 76 of 3 x speed: 760 x 3 = 2280, negative along -x and -y.
    for (uint32_t off : {154u, 155u, 156u, 157u, 162u, 163u, 164u, 165u, 182u, 183u, 192u, 193u})
        EXPECT_EQ(r8(off), 76u) << "+" << off;
    // Words are read without a sign, so -2280 appears as 0x10000 - 2280 = 63256.
    for (uint32_t off : {138u, 140u, 142u, 144u, 146u, 150u, 178u, 180u, 194u, 196u})
        EXPECT_EQ(r16(off), 0x10000u - 2280) << "+" << off;
    for (uint32_t off : {148u, 152u}) EXPECT_EQ(r16(off), 2280u) << "+" << off;
    // Twelve positions, each moved at the 20 speeds from 0 to 76, make 240 calls.
    EXPECT_EQ(vxm_rig_entry_calls(0x0596C4), 240);

    // Pictures: layer 0 rows 0-15 hold the 8 x 8 picture four times, columns 0-6 in
    // attribute 0x19; layer 1 the frame.
    struct Cell {
        uint32_t address, value;
    };
    // A cell's address is the layer's base + 128 x row + 4 x column: 0x6005CC is row 11 (0x580),
    // column 19 (0x4C). The upper word holds the attribute, the lower word the code. Columns 6 and
    // 7 are both listed because the attribute changes between them.
    const Cell cells[] = {
        {0x500380, 0x1900303F},   // row 7, column 0
        {0x50007C, 0x18003000},   // row 0, column 31
        {0x5007FC, 0x18003007},   // row 15, column 31
        {0x500020, 0x18003038},   // row 0, column 8
        {0x50001C, 0x18003000},   // row 0, column 7
        {0x500018, 0x19003008},   // row 0, column 6
        {0x600700, 0x8B00315F},   // layer 1 row 14, column 0
        {0x600420, 0xCB003033},   // row 8, column 8
        {0x60004C, 0x8B003000},   // row 0, column 19
        {0x6005CC, 0x8B003008},   // row 11, column 19
        {0x6000C4, 0x4A003061},   // row 1, column 17
        {0x600028, 0x4A003084},   // row 0, column 10
        {0x6004A8, 0x4A003096},   // row 9, column 10
    };
    for (const Cell& c : cells) EXPECT_EQ(vxm_rig_cell(c.address), c.value) << std::hex << c.address;

    // The default palette ends the call in place of an RTS of its own: its return is the
    // screen's caller's, and its clear carry is the screen's.
    EXPECT_EQ(vxm_rig_returns_of(0x0496E0), vxm_rig_returns_of(kEntry));
    EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(sprites_drawn(), 0);
    // The stack pointer has to be back at its start although the last routine returns in the
    // screen's place; one return address too many or too few would show here.
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

// Call 1 is the set-up and call 2 finds nobody selecting and loads 96 into +28. Each later call
// takes one off, so call n leaves 98 - n: 1 after call 97, and the end at call 98.
TEST(TypeSelectScreen, WithBothPlayersOutTheSecondCallClosesAndThe98thEnds) {
    arrange();
    vxm_rig_w16(w_mode_bits, 0x0030);
    // Player 1 has bit 15 set and counts as present, player 2 does not. Both get the same value at
    // +6, so the end shows that only the present player's word is replaced.
    vxm_rig_w16(w_player1, 0x8000);
    vxm_rig_w16(w_player2, 0x0000);
    vxm_rig_w16(w_player1 + 6, 0x1234);
    vxm_rig_w16(w_player2 + 6, 0x1234);
    vxm_rig_w16(w_curtain, 0);
    vxm_rig_w16(w_credits_redraw, 1);
    ASSERT_EQ(call(), 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(r16(28), 96u);
    EXPECT_EQ(vxm_rig_r16(w_curtain), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 0u);
    EXPECT_EQ(entry_d0s(0x06D782), (std::vector<uint32_t>{0x8C, 0xA0, 0x18, 0x1C, 0x20, 0x24, 0x28, 0x2C}));
    EXPECT_EQ(entry_d0s(0x06D8BE), (std::vector<uint32_t>{0xB4}));
    // The closing puts the timer to zero. The next call finds that zero, raises the time-out at
    // +198 and loads 0x20 again, which the check for n == 3 confirms.
    EXPECT_EQ(r8(114), 0u);
    // The set-up left 0xCB003033 in this cell; the closing changes its attribute to 0x8B and keeps
    // the code.
    EXPECT_EQ(vxm_rig_cell(0x600420), 0x8B003033u);
    EXPECT_EQ(vxm_rig_cell(0x60034C), 0x8B003010u);
    // With nobody selecting the timer shows the blank code.
    std::vector<Sprite> s = sprites();
    // Both cursors still hold 3 from the set-up, so no marker is drawn: two credit sprites come
    // first and the two timer digits are at index 2 and 3.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[2].code, 0x75C7u);
    EXPECT_EQ(s[3].code, 0x75C7u);

    vxm_rig_trace_entries(false);
    for (int n = 3; n <= 97; ++n) {
        ASSERT_EQ(call(), 0);
        ASSERT_EQ(CPU.flag_c, 0) << n;
        if (n == 3) {
            EXPECT_EQ(r8(198), 1u);                          // the time-out after the closing began
            EXPECT_EQ(r8(114), 0x20u);
        }
    }
    EXPECT_EQ(r16(28), 1u);
    // Marks fourteen words 32 bytes apart, +0 to +416, for the last call to clear. They share the
    // record with live fields, so they are written only after call 97. The word at +2 shows that
    // the clearing touches the first word of each block and not its neighbour.
    for (uint32_t k = 0; k < 14; ++k) vxm_rig_w16(R + 32 * k, 0x8000 + k);
    vxm_rig_w16(R + 2, 0x5555);
    ASSERT_EQ(call(), 0);                                    // call 98, the last
    EXPECT_EQ(CPU.flag_c, 1);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0xFFFFu);
    // With this word back at zero the next call is a first frame again, which call 99 below relies
    // on.
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 8), 0u);
    for (uint32_t k = 0; k < 14; ++k) EXPECT_EQ(r16(32 * k), 0u) << k;
    EXPECT_EQ(r16(2), 0x5555u);
    EXPECT_EQ(vxm_rig_r16(w_player1 + 6), 0x6000u);
    EXPECT_EQ(vxm_rig_r16(w_player2 + 6), 0x1234u);         // not present
    EXPECT_EQ(sprites_drawn(), 0);

    vxm_rig_trace_entries(true);
    ASSERT_EQ(call(), 0);                                    // call 99 starts the screen again
    EXPECT_EQ(vxm_rig_entry_calls(0x06D822), 1);
    EXPECT_EQ(r8(161), 0x05u);
}

TEST(TypeSelectScreen, TimerCountsBcdSecondsOf59FramesAndRunsOutIntoTheTimeOut) {
    arrange_open_screen();
    vxm_rig_w8(R + 114, 0x01);
    // 58 is one short of a full second. This call makes it 59, which turns into 0 and takes the
    // timer from 01 to 00. The time-out is not raised yet: it comes in the next call, which finds
    // the timer at 00 and loads 20 again.
    vxm_rig_w8(R + 115, 58);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(r8(115), 0u);
    EXPECT_EQ(r8(114), 0x00u);
    EXPECT_EQ(r8(198), 0u);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(r8(198), 1u);
    EXPECT_EQ(r8(114), 0x20u);
    ASSERT_EQ(call(), 0);
    EXPECT_EQ(r8(198), 0u);                                  // one frame only

    // From 20: 19, 18, ..., 10, 09, each after 59 frames.
    arrange_open_screen();
    std::vector<uint32_t> seconds;
    // The set-up leaves the frame counter at 0, so the first second also takes 59 calls and eleven
    // seconds fit exactly. A counter of 0 after a call marks the frame in which the second
    // changed. The last step, 0x10 to 0x09, shows the decimal borrow.
    for (int n = 0; n < 59 * 11; ++n) {
        ASSERT_EQ(call(), 0);
        if (r8(115) == 0) seconds.push_back(r8(114));
    }
    EXPECT_EQ(seconds, (std::vector<uint32_t>{0x19, 0x18, 0x17, 0x16, 0x15, 0x14, 0x13, 0x12, 0x11, 0x10, 0x09}));
}

TEST(TypeSelectScreen, TimerDigitsRollFromFrame44AndShowTheirStillImagesOtherwise) {
    struct Case {
        uint32_t timer;
        bool tens_roll;
    };
    // The tens digit rolls only when it is about to change, which is when the units are 0: 20
    // becomes 19 and 10 becomes 09, while 19 becomes 18 and keeps its tens.
    for (const Case& c : {Case{0x19, false}, Case{0x20, true}, Case{0x10, true}}) {
        SCOPED_TRACE(c.timer);
        arrange_open_screen();
        vxm_rig_w8(R + 114, c.timer);
        // The first call below counts this up to 41, so f is the value of the frame counter after
        // each call, except at 59, where it has gone back to 0.
        vxm_rig_w8(R + 115, 40);
        const uint32_t units = c.timer & 15, tens = c.timer >> 4;
        std::vector<uint32_t> unit_codes, ten_codes;
        for (int f = 41; f <= 59; ++f) {
            ASSERT_EQ(call(), 0);
            const std::vector<Sprite> s = sprites();
            ASSERT_EQ(s.size(), 4u);
            unit_codes.push_back(s[2].code);
            ten_codes.push_back(s[3].code);
            if (f == 44) {
                // Bit 0 of +117 marks the units as rolling and bit 1 the tens, so 3 means both. It
                // is zero again once the new second is shown.
                EXPECT_EQ(r8(117), c.tens_roll ? 3u : 1u);
                EXPECT_EQ(s[2], at(0x1230, digit_code(units, 0), 0x4780, 0x1D40, 0x0201));
                EXPECT_EQ(s[3], at(0x1230, digit_code(tens, 0), 0x4780, 0x1AC0, 0x0201));
            }
        }
        // Frames 41-43 still, 44-46 the list's first code, then each code 4 frames, the
        // end mark at frame 55 brings the still image back; frame 59 is the next second.
        const uint32_t after = (c.timer & 15) ? c.timer - 1 : c.timer - 7;   // BCD - 1
        std::vector<uint32_t> want_units, want_tens;
        for (int f = 41; f <= 59; ++f) {
            auto roll = [&](uint32_t d, bool rolls, uint32_t next_d) {
                // Frame 59 has to be tested first, as it would also meet f >= 55 and give the old
                // digit. Frames 47-50 give the list's second code and 51-54 its third.
                if (f == 59) return digit_code(next_d, 0);
                if (!rolls || f < 47 || f >= 55) return digit_code(d, 0);
                return digit_code(d, f < 51 ? 1u : 2u);
            };
            want_units.push_back(roll(units, true, after & 15));
            want_tens.push_back(roll(tens, c.tens_roll, after >> 4));
        }
        EXPECT_EQ(unit_codes, want_units);
        EXPECT_EQ(ten_codes, want_tens);
        EXPECT_EQ(r8(117), 0u);
    }
}

TEST(TypeSelectScreen, EverySixteenthFrameLaysTwoColumnsAndTheLayerScrolls) {
    for (uint32_t g : {0u, 5u, 28u, 31u}) {
        SCOPED_TRACE(g);
        arrange_open_screen();
        // Each column gets its own run of codes, so a cell shows which source column it came from:
        // column 28 starts at 0x3100 + 0x1C0 = 0x32C0. This comes after the first frame, whose
        // pictures are then wiped from the layer so that only new writes count.
        for (uint32_t i = 0; i < 32; ++i) vxm_test_rom_poke16(SELECT_BG_COLUMNS + 2 * i, 0x3100 + 0x10 * i);
        for (uint32_t a = 0x500000; a < 0x500800; a += 4) vxm_rig_w32(a, 0);
        vxm_rig_w16(R + 184, g);
        // The counter at +186 goes up once a frame and columns are laid when it reaches 16, so 14
        // gives one frame without columns and then one with them.
        vxm_rig_w16(R + 186, 14);
        vxm_rig_w16(w_scroll_frac, 0x0100);
        ASSERT_EQ(call(), 0);                                // frame 15: nothing laid
        EXPECT_EQ(r16(186), 15u);
        for (uint32_t a = 0x500000; a < 0x500800; a += 4) ASSERT_EQ(vxm_rig_cell(a), 0u);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(r16(186), 0u);
        EXPECT_EQ(r16(184), (g + 1) & 31);
        EXPECT_EQ(vxm_rig_r16(w_scroll_frac), 0x0180u);
        // The second column lies seven to the right and wraps at 32: for g = 28 it is column 3.
        // The picture is 8 rows high and repeats, so rows 0 and 8 hold the same code.
        const uint32_t h = (g + 7) & 31;
        int written = 0;
        for (uint32_t row = 0; row < 16; ++row) {
            EXPECT_EQ(vxm_rig_cell(0x500000 + 128 * row + 4 * g), 0x18003100u + 0x10 * g + row % 8) << row;
            EXPECT_EQ(vxm_rig_cell(0x500000 + 128 * row + 4 * h), 0x19003100u + 0x10 * h + row % 8) << row;
        }
        for (uint32_t a = 0x500000; a < 0x500800; a += 4) written += vxm_rig_cell(a) != 0;
        // Two columns of 16 rows make 32 cells; a larger count would mean that other columns were
        // written too.
        EXPECT_EQ(written, 32);
    }
}

TEST(TypeSelectScreen, PalettePulsesBetweenTheTwoFadesWhileNoFadeRuns) {
    struct Case {
        uint32_t fade, toggle;
        uint32_t want_fade_long, want_source, want_toggle;
    };
    const Case cases[] = {
        {0, 1, 0x00040000, 0x046312, 0},
        {0, 0, 0x00040000, 0x046304, 1},
        {0x0004, 1, 0x00041234, 0x0ABCDE, 1},                 // a fade runs: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        arrange_open_screen();
        // The third case puts 0x1234 in the low word and 0x0ABCDE in the source, so any write to
        // them during a running fade would show. When a pulse starts, the long is replaced as a
        // whole: 4 in the upper word, 0 in the lower.
        vxm_rig_w32(w_fade, c.fade << 16 | (c.fade ? 0x1234 : 0));
        vxm_rig_w32(w_fade + 66, 0x0ABCDE);
        vxm_rig_w16(R + 158, c.toggle);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(vxm_rig_r32(w_fade), c.want_fade_long);
        EXPECT_EQ(vxm_rig_r32(w_fade + 66), c.want_source);
        EXPECT_EQ(r16(158), c.want_toggle);
    }
}

TEST(TypeSelectScreen, MarkersOfSelectingPlayersAndTheCreditCount) {
    struct Case {
        uint32_t p1_cursor, p2_cursor, options, credits, frame;
    };
    // A cursor of 3 means that the player is not choosing and has no marker. The cases pair each
    // player's marker alone with both settings of the option byte and with odd and even frames.
    const Case cases[] = {
        {3, 3, 0x00, 2, 1},
        {0, 3, 0x00, 5, 0},
        {3, 2, 0x01, 1, 1},
        {1, 0, 0x01, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1_cursor << " " << c.p2_cursor << " " << c.options);
        arrange_open_screen();
        vxm_rig_w16(R + 48, c.p1_cursor);
        vxm_rig_w16(R + 52, c.p2_cursor);
        vxm_rig_w16(R + 46, 6);
        vxm_rig_w16(R + 200, 15);
        vxm_rig_w16(R + 202, 6);
        vxm_rig_w8(w_option_flags, c.options);
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(call(), 0);
        std::vector<Sprite> want;
        if (c.p1_cursor != 3) want.push_back(at(0x1630, 0x7617 + 6, 0x4AC0, 0x0200, 0x0102));
        if (c.p2_cursor != 3) want.push_back(at(0x1630, 0x761F + 6, 0x4AC0, 0x3200, 0x0102));
        // 0xFE00 is -0x200 in 16 bits, so the sum is masked: 0x1600 becomes 0x1400. With the
        // option set, both credit sprites move up by 8 pixels to make room for the two extra ones.
        const uint32_t y = c.options ? 0xFE00 : 0;
        want.push_back(at(0x0830, 0xCA08 + 15, 0x1700, (0x1600 + y) & 0xFFFF, 0x0103));
        // Each digit has a run of 7 codes, stepped by +202: two credits at step 6 give 0xCA1D + 14
        // + 6 = 0xCA31. The extra sprite's 0xCA2B is the start of the run for 2. The steps 6 and
        // 15 are drawn even in the frames that then wrap them to 0.
        want.push_back(at(0x0830, 0xCA1D + 7 * c.credits + 6, 0x1700, (0x2240 + y) & 0xFFFF, 0x0101));
        if (c.options) {
            want.push_back(at(0x3D30, 0xC92F, 0x1780, 0x23C0, 0x0101));
            want.push_back(at(0x0830, 0xCA2B + 6, 0x1700, 0x2540, 0x0101));
        }
        std::vector<Sprite> got = sprites();
        ASSERT_EQ(got.size(), want.size() + 2);              // the two timer digits behind
        got.resize(want.size());
        EXPECT_EQ(got, want);
        // Even frames: the marker offset wraps within 0-6, the credit pair at 7.
        const bool even = c.frame % 2 == 0;
        EXPECT_EQ(r16(46), even ? 0u : 6u);
        EXPECT_EQ(r16(200), even ? 0u : 15u);
        EXPECT_EQ(r16(202), even ? 0u : 6u);
    }
}

TEST(TypeSelectScreen, HoverTurnsBackIntoItsBoxOnARandomHeading) {
    // Speed 5 moves by (15, 25) along direction 0-7; the random table gives 0xF4, so r = 20.
    struct Case {
        int player;
        uint32_t x, y, dir;
        uint32_t want_x, want_y, want_dir;
    };
    // The box runs from 0x3E00 to 0x4200 in x, and the new position is what is tested. An object
    // outside still makes its move and changes only its heading: 16 + r past the right edge, 16 -
    // r left of the box, 32 + r below, 32 - r above. With r = 20 the left case gives -4, which
    // wraps to 60.
    const Case cases[] = {
        {1, 0x41F0, 0x0C00, 3, 0x41FF, 0x0C19, 3},              // inside
        {1, 0x41F3, 0x0C00, 3, 0x4202, 0x0C19, 16 + 20},        // past the right edge
        {1, 0x41F1, 0x0C00, 0, 0x4200, 0x0C19, 0},              // on it: limits exclusive
        {1, 0x3DE0, 0x0C00, 2, 0x3DEF, 0x0C19, (16 - 20) & 63}, // left of the box
        {1, 0x3DF1, 0x0C00, 2, 0x3E00, 0x0C19, 2},
        {1, 0x4000, 0x0DE8, 1, 0x400F, 0x0E01, 32 + 20},        // below it
        {1, 0x4000, 0x09C0, 1, 0x400F, 0x09D9, 12},             // above it
        {1, 0x4300, 0x0F00, 1, 0x430F, 0x0F19, 36},             // x is tested first
        {2, 0x4000, 0x2DE8, 1, 0x400F, 0x2E01, 52},
        {2, 0x4000, 0x29C0, 1, 0x400F, 0x29D9, 12},
        {2, 0x4000, 0x2C00, 4, 0x400F, 0x2C19, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << std::hex << " " << c.x << " " << c.y);
        arrange_open_screen();
        // The whole table holds one value, so the result does not depend on which entry is drawn.
        for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(RANDOM_TAB128 + i, 0xF4);
        const uint32_t me = c.player == 1 ? 60 : 64, other = c.player == 1 ? 64 : 60;
        const uint32_t my_dir = c.player == 1 ? 68 : 69, other_dir = c.player == 1 ? 69 : 68;
        vxm_rig_w16(R + me, c.x);
        vxm_rig_w16(R + me + 2, c.y);
        vxm_rig_w8(R + my_dir, c.dir);
        // The other player's object sits in the middle of its own box, where its move of (15, 25)
        // cannot take it out, so its heading must stay 0.
        vxm_rig_w16(R + other, 0x4000);
        vxm_rig_w16(R + other + 2, c.player == 1 ? 0x2C00 : 0x0C00);
        vxm_rig_w8(R + other_dir, 0);
        vxm_rig_w16(w_random_index, 0x0010);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(r16(me), c.want_x);
        EXPECT_EQ(r16(me + 2), c.want_y);
        EXPECT_EQ(r8(my_dir), c.want_dir);
        EXPECT_EQ(r8(other_dir), 0u);
        // The index advances by two even in the cases where nobody turns, so the draw does not
        // depend on leaving the box.
        EXPECT_EQ(vxm_rig_r16(w_random_index), 0x0012u);    // one draw a player
    }
}

TEST(TypeSelectScreen, BobSwingsEvery64FramesAndTheOpenCloseCodeCycles) {
    arrange_open_screen();
    struct Mark {
        int pass;
        uint32_t bob_a, bob_b, step_a, open_state, open_code, open_delay;
    };
    // The offset at +72 moves by 32 a pass and turns round at 0x0200 and 0xFE00: 16 passes to the
    // first turn, 32 between later ones, with +74 as its mirror image. The code waits 8 passes,
    // rises by 4 a pass up to 0x754C, then falls by 4 every fifth pass. After pass 86 state, code
    // and delay are back at their first values.
    const Mark marks[] = {
        {1, 0xFFE0, 0x0020, 0xFFE0, 0, 0x7518, 7},
        {7, 0xFF20, 0x00E0, 0xFFE0, 0, 0x7518, 1},
        {8, 0xFF00, 0x0100, 0xFFE0, 1, 0x751C, 0},
        {16, 0xFE00, 0x0200, 0x0020, 1, 0x753C, 0},
        {20, 0xFE80, 0x0180, 0x0020, 1, 0x754C, 0},
        {21, 0xFEA0, 0x0160, 0x0020, 2, 0x754C, 4},    // 0x7550 left in the same pass
        {25, 0xFF20, 0x00E0, 0x0020, 2, 0x754C, 0},
        {26, 0xFF40, 0x00C0, 0x0020, 2, 0x7548, 4},
        {48, 0x0200, 0xFE00, 0xFFE0, 2, 0x7538, 2},
        {64, 0x0000, 0x0000, 0xFFE0, 2, 0x752C, 1},
        {80, 0xFE00, 0x0200, 0x0020, 2, 0x7520, 0},
        {85, 0xFEA0, 0x0160, 0x0020, 2, 0x751C, 0},
        {86, 0xFEC0, 0x0140, 0x0020, 0, 0x7518, 8},
    };
    int pass = 0;
    for (const Mark& m : marks) {
        // The passes are counted from one arrangement over all marks, so the marks have to be
        // listed in rising order.
        while (pass < m.pass) {
            ASSERT_EQ(call(), 0);
            ++pass;
        }
        SCOPED_TRACE(m.pass);
        EXPECT_EQ(r16(72), m.bob_a);
        EXPECT_EQ(r16(74), m.bob_b);
        EXPECT_EQ(r16(76), m.step_a);
        EXPECT_EQ(r16(78), (0x10000 - m.step_a) & 0xFFFF);
        EXPECT_EQ(r16(134), m.open_state);
        EXPECT_EQ(r16(136), m.open_code);
        EXPECT_EQ(r16(132), m.open_delay);
    }
}

TEST(TypeSelectScreen, AnimationCountersStepOnEvenAndFourthFrames) {
    struct Case {
        uint32_t frame;
        uint32_t in[5];    // +20, +166, +176, +128, +130
        uint32_t out[5];
    };
    // In frame 0 each counter stands on its last value and wraps to its first. Frame 2 steps all
    // but +20, which waits for multiples of four, and frame 1 steps none. The word at +166 is a
    // code and moves by 6: 0x76E7 becomes 0x76ED.
    const Case cases[] = {
        {0, {4, 0x76ED, 6, 26, 14}, {0, 0x76D5, 0, 0, 0}},
        {2, {2, 0x76D5, 0, 0, 0}, {2, 0x76DB, 2, 2, 2}},
        {1, {2, 0x76D5, 0, 0, 0}, {2, 0x76D5, 0, 0, 0}},
        {4, {0, 0x76E7, 4, 12, 6}, {2, 0x76ED, 6, 14, 8}},
    };
    const uint32_t offs[5] = {20, 166, 176, 128, 130};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        arrange_open_screen();
        vxm_rig_w16(w_frame_count, c.frame);
        for (int i = 0; i < 5; ++i) vxm_rig_w16(R + offs[i], c.in[i]);
        ASSERT_EQ(call(), 0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r16(offs[i]), c.out[i]) << "+" << offs[i];
    }
}

// ---- the players' panels ----------------------------------------------------------

namespace {

// Tells the shared tests where a player's data lies. Two kinds of location are mixed: the state
// byte, the buttons and the words from type_phase to record30 are full addresses, while dirs,
// cursor and done are offsets into the record. The in and exit members are bit numbers in byte
// +161, the out members in byte +160.
struct PanelSide {
    int player;
    uint32_t mode;          // w_mode_bits with the other player out
    uint32_t state, dirs, buttons, cursor, type_phase, variant, option, record30, done;
    uint32_t vprog, frame, oprog;
    uint32_t in_b, out_b, out_c, out_d, exit_a, exit_b;
};
const PanelSide kP1 = {1, 0x0020, 0x102CC9, 112, 0x104AF0, 48, 0x101938, 0x101754, 0x101756, 0x102CAA, 22,
                       34, 168, 88, 3, 5, 6, 7, 6, 7};
const PanelSide kP2 = {2, 0x0010, 0x102D09, 113, 0x104AF2, 52, 0x10193A, 0x101758, 0x10175A, 0x102CEA, 23,
                       36, 170, 90, 1, 1, 2, 3, 4, 5};

// Every word of the panel tables holds its own address's low word; the option lists of
// 0x04851A lie at 0x0E9800 (option 0) and 0x0E9900 (option 1), word i = 0x9800 + i.
void panel_tables() {
    // A table word read by the panels gives away its own place, so a wrong table or index shows in
    // the sprite's code. Entry 6 of the table at 0x04836C, for example, reads 0x8378.
    for (uint32_t a = 0x048330; a < 0x04851A; a += 2) vxm_test_rom_poke16(a, a & 0xFFFF);
    vxm_test_rom_poke32(0x04851A, 0x0E9800);
    vxm_test_rom_poke32(0x04851E, 0x0E9900);
    for (uint32_t i = 0; i < 16; i += 2) {
        vxm_test_rom_poke16(0x0E9800 + i, 0x9800 + i);
        vxm_test_rom_poke16(0x0E9900 + i, 0x9900 + i);
    }
}

// The screen after its first frame with player p in the game (the other out).
void arrange_panel(const PanelSide& p) {
    arrange();
    panel_tables();
    // Unlike the open screen above, the mode bits are set before the first frame here, since this
    // player is in the game from the start.
    vxm_rig_w16(w_mode_bits, p.mode);
    vxm_rig_w8(p.state, 0);
    // 0x55 is a marker value: the tests watch for the frame in which the panel replaces it, which
    // differs between the two words.
    vxm_rig_w16(p.type_phase, 0x55);
    vxm_rig_w16(p.record30, 0x55);
    vxm_rig_w16(p.option, 0);
    ASSERT_EQ(call(), 0);
}

// One frame with the player's newly pressed directions and buttons word.
int frame(const PanelSide& p, uint32_t dirs = 0, uint32_t buttons = 0) {
    vxm_rig_w8(R + p.dirs, dirs);
    vxm_rig_w16(p.buttons, buttons);
    return call();
}

// The state bits as the tests see them: 1 is set while the variant can be chosen and 2 while the
// option can; 3 marks a variant move and 4 an option change; 5 lasts from the first panel frame to
// the variant choice, 6 from its confirmation to the option choice; 7 is set on confirmation.
uint32_t S(const PanelSide& p) { return vxm_rig_r8(p.state); }
bool sbit(const PanelSide& p, int bit) { return (S(p) >> bit) & 1; }

// Runs frames without input until the state bit is set; returns the frame count.
int frames_until(const PanelSide& p, int bit, int limit = 80) {
    for (int n = 1; n <= limit; ++n) {
        EXPECT_EQ(frame(p), 0);
        if (sbit(p, bit)) return n;
    }
    return -1;
}

}  // namespace

TEST(TypeSelectPanels, TheFirstPanelFrameCountsThePlayerAndRestartsTheTimer) {
    for (const PanelSide* pp : {&kP1, &kP2}) {
        const PanelSide& p = *pp;
        SCOPED_TRACE(p.player);
        arrange_panel(p);
        // A timer in mid-count shows the restart. The panel sets 20 seconds and frame 0, and the
        // timer's own step later in the same frame makes that 1.
        vxm_rig_w8(R + 114, 0x13);
        vxm_rig_w8(R + 115, 30);
        vxm_rig_w16(R + p.cursor, 3);
        ASSERT_EQ(frame(p), 0);
        EXPECT_EQ(r16(86), 1u);
        EXPECT_EQ(r8(114), 0x20u);
        EXPECT_EQ(r8(115), 1u);                              // counted again after the panel
        EXPECT_EQ(vxm_rig_r16(p.type_phase), 1u);
        EXPECT_EQ(r16(p.cursor), 0u);
        EXPECT_EQ(S(p), p.player == 2 ? 0x21u : 0x20u);
        EXPECT_EQ(r8(0) & 2, p.player == 1 ? 2u : 0u);
        ASSERT_EQ(frame(p), 0);
        EXPECT_EQ(r16(86), 1u);                              // once only
    }
}

TEST(TypeSelectPanels, APlayerWhoJoinsLaterGetsHisOwnPanelAndDelaysTheClosing) {
    arrange_panel(kP1);
    ASSERT_EQ(frames_until(kP1, 1), 24);
    ASSERT_EQ(frame(kP1, 0, 0x0010), 0);                     // variant confirmed
    ASSERT_EQ(frames_until(kP1, 2), 43);
    vxm_rig_w8(R + 114, 0x05);
    vxm_rig_w16(w_mode_bits, 0x0000);                        // player 2 joins
    // One player joins and the other finishes in the same frame, so the count goes from 1 through
    // +1 and -1 back to 1. The closing must judge the count after both panels have run, or it
    // could start while player 2 is choosing.
    ASSERT_EQ(frame(kP1, 0, 0x0010), 0);                     // player 1 done in the same frame
    EXPECT_EQ(r8(22), 1u);
    EXPECT_EQ(r16(86), 1u);                                  // player 2 still selecting
    EXPECT_EQ(r8(114), 0x20u);
    EXPECT_EQ(r16(28), 0u);
    EXPECT_EQ(S(kP2), 0x21u);
    EXPECT_EQ(r8(161) & 0x03, 0x01u);                        // his slide-in stage a, from the first frame
}

TEST(TypeSelectPanels, TimelineOfSlideInSlideOutAndExitForEachPlayer) {
    for (const PanelSide* pp : {&kP1, &kP2}) {
        const PanelSide& p = *pp;
        SCOPED_TRACE(p.player);
        arrange_panel(p);
        int stage_b = -1, variant = -1;
        // Only the first frame in which a bit is seen is recorded, as a stage's bit may stay set
        // for longer. The loop ends as soon as the variant can be chosen.
        for (int n = 1; n <= 30 && variant < 0; ++n) {
            ASSERT_EQ(frame(p), 0);
            if (stage_b < 0 && (r8(161) >> p.in_b & 1)) stage_b = n;
            if (sbit(p, 1)) variant = n;
        }
        EXPECT_EQ(stage_b, 6);
        EXPECT_EQ(variant, 24);
        EXPECT_FALSE(sbit(p, 5));
        ASSERT_EQ(frame(p, 0, 0x0010), 0);                   // button 1: the variant
        EXPECT_EQ(S(p) & 0xC2, 0xC0u);
        EXPECT_EQ(r8(160) >> (p.out_b - 1) & 1, 1u);         // slide-out stage a
        int out_b = -1, out_c = -1, out_d = -1, option = -1;
        for (int n = 1; n <= 50 && option < 0; ++n) {
            ASSERT_EQ(frame(p), 0);
            if (out_b < 0 && (r8(160) >> p.out_b & 1)) out_b = n;
            if (out_c < 0 && (r8(160) >> p.out_c & 1)) out_c = n;
            if (out_d < 0 && (r8(160) >> p.out_d & 1)) out_d = n;
            if (sbit(p, 2)) option = n;
            if (option < 0) {
                // Until the option phase opens, type_phase keeps the 1 from the first panel frame
                // and record30 keeps the marker value. Both turn to 0 in the frame that sets state
                // bit 2.
                ASSERT_EQ(vxm_rig_r16(p.type_phase), 1u) << n;
                ASSERT_EQ(vxm_rig_r16(p.record30), 0x55u) << n;
            }
        }
        EXPECT_EQ(out_b, 9);
        EXPECT_EQ(out_c, 20);
        EXPECT_EQ(out_d, 25);
        EXPECT_EQ(option, 43);
        EXPECT_EQ(vxm_rig_r16(p.type_phase), 0u);
        EXPECT_EQ(vxm_rig_r16(p.record30), 0u);
        EXPECT_EQ(S(p) & 0x44, 0x04u);
        ASSERT_EQ(frame(p, 0, 0x0020), 0);                   // button 2: the option
        EXPECT_EQ(r8(p.done), 1u);
        EXPECT_EQ(r16(86), 0u);
        // This was the only player still counted, so the count reaches 0 and the closing starts
        // without waiting a frame.
        EXPECT_EQ(r16(28), 96u);                             // the closing starts in that frame
        int exit_b = -1, last_drawn = -1;
        for (int n = 1; n <= 30; ++n) {
            ASSERT_EQ(frame(p), 0);
            if (exit_b < 0 && (r8(161) >> p.exit_b & 1)) exit_b = n;
            // Exit sprites, then the marker, the credits and the timer digits.
            if (sprites_drawn() == 10) {
                last_drawn = n;
            } else {
                ASSERT_EQ(sprites_drawn(), 5) << n;
            }
            if (n <= 23) {
                ASSERT_EQ(last_drawn, n);
            }
        }
        EXPECT_EQ(exit_b, 5);
        EXPECT_EQ(last_drawn, 23);
        EXPECT_EQ(r8(161) & (3u << p.exit_a), 0u);
        // 96 frames after the confirmation the screen ends.
        for (int n = 31; n < 96; ++n) ASSERT_EQ(frame(p), 0);
        EXPECT_EQ(CPU.flag_c, 0);
        ASSERT_EQ(frame(p), 0);
        EXPECT_EQ(CPU.flag_c, 1);
    }
}

TEST(TypeSelectPanels, VariantMovesStepTheProgressAndFrameOffsetAndIgnoreInputMeanwhile) {
    struct Case {
        uint32_t cursor, dirs;
        uint32_t want_cursor;
        uint32_t prog0, target;     // progress before the first step and its target
        int fstep;
    };
    const Case cases[] = {
        {0, 0x02, 1, 0x7627, 0x764B, +2},   // down
        {1, 0x02, 2, 0x764B, 0x766F, +2},
        {2, 0x01, 1, 0x766F, 0x764B, -2},   // up
        {1, 0x01, 0, 0x764B, 0x7627, -2},
        {1, 0x03, 0, 0x764B, 0x7627, -2},   // up wins
        {0, 0x01, 0, 0, 0, 0},              // up at 0: nothing
        {0, 0x03, 0, 0, 0, 0},              // up and down at 0: nothing
        {2, 0x02, 2, 0, 0, 0},              // down at 2: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor << " " << c.dirs);
        arrange_panel(kP1);
        ASSERT_EQ(frames_until(kP1, 1), 24);
        vxm_rig_w16(R + 48, c.cursor);
        // At rest the frame offset is 12 per variant and has to agree with the cursor set by hand.
        // The progress at +34 is not set, because a move loads its own starting value: from cursor
        // 2 the first step gives 0x766F - 6.
        vxm_rig_w16(R + 168, 12 * c.cursor);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(frame(kP1, c.dirs), 0);
        EXPECT_EQ(r16(48), c.want_cursor);
        EXPECT_EQ(vxm_rig_r16(w_p1_type), c.want_cursor);     // follows the cursor in every frame
        if (c.fstep == 0) {
            EXPECT_FALSE(sbit(kP1, 3));
            EXPECT_EQ(entry_d0s(0x06D8BE), std::vector<uint32_t>{});
            continue;
        }
        EXPECT_EQ(entry_d0s(0x06D8BE), (std::vector<uint32_t>{4}));
        // The progress moves by 6 and the frame offset by 2 in each of six frames: 0x7627 + 36 =
        // 0x764B, and 12 for one variant. The cast below makes a negative step wrap correctly in
        // unsigned arithmetic.
        const int step = c.fstep * 3;
        EXPECT_EQ(r16(34), (c.prog0 + (uint32_t)step) & 0xFFFF);
        for (int n = 2; n <= 6; ++n) {
            ASSERT_TRUE(sbit(kP1, 3)) << n;
            // Both directions and three buttons are pressed throughout the move. State bit 1
            // staying set shows that no button confirmed, and the single 4 in the log that no
            // second move began.
            ASSERT_EQ(frame(kP1, 0x03, 0x0070), 0);            // all ignored while moving
            ASSERT_EQ(r16(48), c.want_cursor);
            ASSERT_TRUE(sbit(kP1, 1));
        }
        EXPECT_FALSE(sbit(kP1, 3));
        EXPECT_EQ(r16(34), c.target);
        EXPECT_EQ(r16(168), 12 * c.want_cursor);
        EXPECT_EQ(entry_d0s(0x06D8BE), (std::vector<uint32_t>{4}));
    }
}

TEST(TypeSelectPanels, ADirectionWithAButtonConfirmsTheNewVariantAfterOneStep) {
    arrange_panel(kP1);
    ASSERT_EQ(frames_until(kP1, 1), 24);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(kP1, 0x02, 0x0040), 0);                  // down and button 3
    EXPECT_EQ(vxm_rig_r16(w_p1_type), 1u);
    // The direction is handled before the button in the same frame, so the variant is already the
    // new one when it is confirmed: 4 is the move's sound and 8 the confirmation's.
    EXPECT_EQ(entry_d0s(0x06D8BE), (std::vector<uint32_t>{4, 8}));
    EXPECT_EQ(r16(168), 2u);
    EXPECT_EQ(r16(34), 0x762Du);
    ASSERT_EQ(frame(kP1), 0);
    EXPECT_EQ(r16(168), 2u);                                 // the move has stopped
    // Bit 3 is still set from the move, yet the offset stays at 2: the steps belong to the variant
    // phase, which the confirmation has left.
    EXPECT_EQ(S(kP1) & 0xCA, 0xC8u);
}

TEST(TypeSelectPanels, OptionMovesTakeSevenFramesAndLeftWithRightChoosesZero) {
    struct Case {
        uint32_t option, dirs, want;
        bool moves;
    };
    const Case cases[] = {
        {0, 0x08, 1, true}, {1, 0x04, 0, true}, {1, 0x0C, 0, true},
        {0, 0x04, 0, false}, {1, 0x08, 1, false}, {0, 0x0C, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.dirs);
        arrange_panel(kP2);
        ASSERT_EQ(frames_until(kP2, 1), 24);
        ASSERT_EQ(frame(kP2, 0, 0x0010), 0);
        ASSERT_EQ(frames_until(kP2, 2), 43);
        vxm_rig_w16(w_p2_type_option, c.option);
        // A start of 8 shows that a change resets this offset: after the first step it is 2, not
        // 10.
        vxm_rig_w16(R + 190, 8);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(frame(kP2, c.dirs), 0);
        EXPECT_EQ(vxm_rig_r16(w_p2_type_option), c.want);
        EXPECT_EQ(entry_d0s(0x06D8BE), c.moves ? std::vector<uint32_t>{4} : std::vector<uint32_t>{});
        if (!c.moves) {
            EXPECT_FALSE(sbit(kP2, 4));
            continue;
        }
        // Seven steps of 6 cover the 42 between 0x7675 and 0x769F, up for option 1 and down for
        // option 0. The offset at +190 rises by 2 a frame in both directions and ends at 14.
        EXPECT_EQ(r16(90), c.want ? 0x767Bu : 0x7699u);
        EXPECT_EQ(r16(190), 2u);
        int frames = 1;
        while (sbit(kP2, 4) && frames < 20) {
            ASSERT_EQ(frame(kP2, 0, 0x0010), 0);              // the button waits for the change
            ++frames;
        }
        EXPECT_EQ(frames, 7);
        EXPECT_EQ(r16(90), c.want ? 0x769Fu : 0x7675u);
        EXPECT_EQ(r16(190), 14u);
        EXPECT_EQ(r8(23), 0u);
    }
}

TEST(TypeSelectPanels, ATimeOutConfirmsBothPlayersInOneFrameEvenDuringAMove) {
    arrange_panel(kP1);
    // Player 2 is let in before any panel has run, so both slide in with the same timing and can
    // be confirmed in the same frame.
    vxm_rig_w16(w_mode_bits, 0x0000);
    ASSERT_EQ(frames_until(kP1, 1), 24);                     // both slide in together
    ASSERT_TRUE(sbit(kP2, 1));
    ASSERT_EQ(frame(kP1, 0x02), 0);                          // player 1 moves
    ASSERT_TRUE(sbit(kP1, 3));
    // A timer at 0 is what the next frame takes as the time-out. Player 1 is still moving then,
    // and his cursor's new value, 1, is the one that counts.
    vxm_rig_w8(R + 114, 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(kP1), 0);
    EXPECT_EQ(entry_d0s(0x06D8BE), (std::vector<uint32_t>{8, 8}));
    for (const PanelSide* pp : {&kP1, &kP2}) EXPECT_EQ(S(*pp) & 0xC2, 0xC0u) << pp->player;
    EXPECT_EQ(vxm_rig_r16(w_p1_type), 1u);
    EXPECT_EQ(r8(114), 0x20u);
}

TEST(TypeSelectPanels, SpritesOfEachPhaseFromTheirTables) {
    // Player 1 at rest on variant 1 (frame offset 12: entry 6 of the 13-word tables),
    // K = 2, N = 4; every table word is its own address's low word.
    arrange_panel(kP1);
    ASSERT_EQ(frames_until(kP1, 1), 24);
    vxm_rig_w16(R + 48, 1);
    vxm_rig_w16(R + 168, 12);
    vxm_rig_w16(R + 20, 2);
    vxm_rig_w16(R + 176, 4);
    vxm_rig_w16(w_frame_count, 1);                           // odd: the counters stay
    struct Held {
        uint32_t buttons, code1;
    };
    // The upper byte of the buttons word holds the directions held down, which pick the code of
    // the second sprite in steps of 6: none 0x76A5, left 0x76AB, right 0x76B1, down 0x76B7, up
    // 0x76BD. With up and down together up wins.
    for (const Held& h : {Held{0x0000, 0x76A5}, Held{0x0100, 0x76BD}, Held{0x0200, 0x76B7}, Held{0x0300, 0x76BD}}) {
        SCOPED_TRACE(h.buttons);
        ASSERT_EQ(frame(kP1, 0, h.buttons), 0);
        const std::vector<Sprite> want = {
            at(0x0030, 0x7753, 0, 0x0D00, 0x0504),
            at(0x0030, h.code1, 0x0580, 0x0180, 0x0302),
            at(0x0830, 0x8332 + 2, 0x0680, 0x0880, 0x0201),
            at(0x83EE + 12, 0x836C + 12, 0x0700, 0x1100, 0x0202),
            at(0x8422 + 12, 0x8386 + 12, 0x0700, 0x1100, 0x0202),
            at(0x843C + 12, 0x83A0 + 12, 0x0100, 0x1100, 0x0202),
            at(0x83BA + 12, 0x8352 + 12, 0x0D00, 0x1100, 0x0202),
            at(0x0E30, 0x8470 + 4, 0x0600 + 0x8478 + 12, 0x0D00, 0x0204),
        };
        std::vector<Sprite> got = sprites();
        // The size is checked before the cut because resize would otherwise pad a short list with
        // empty sprites. Whatever is drawn after the panel is of no interest here.
        ASSERT_GE(got.size(), want.size());
        got.resize(want.size());
        EXPECT_EQ(got, want);
    }

    // Player 2 in the option phase on option 1, changing (animation offset 4 at the
    // drawing), then at rest; then his exit.
    arrange_panel(kP2);
    ASSERT_EQ(frames_until(kP2, 1), 24);
    ASSERT_EQ(frame(kP2, 0, 0x0010), 0);
    ASSERT_EQ(frames_until(kP2, 2), 43);
    vxm_rig_w16(R + 20, 4);
    vxm_rig_w16(R + 176, 2);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_p2_type_option, 1);
    // A change is set up by hand: running bit, offset 4, start, target and step. The last sprite
    // then comes from option 1's list, 0x9900 + 4 = 0x9904.
    vxm_rig_w8(kP2.state, vxm_rig_r8(kP2.state) | 0x10);     // a change running
    vxm_rig_w16(R + 190, 4);
    vxm_rig_w16(R + 90, 0x7675);
    vxm_rig_w16(R + 98, 0x769F);
    vxm_rig_w16(R + 94, 6);
    ASSERT_EQ(frame(kP2, 0, 0x0C00), 0);                     // left and right held: left wins
    std::vector<Sprite> want = {
        at(0x0030, 0x7787, 0, 0x1F00, 0x0504),
        at(0x0030, 0x76AB, 0x0580, 0x3080, 0x0302),
        at(0x0630, 0x8338 + 4, 0x0880, 0x3080, 0x0102),
        at(0x0E30, 0x84DA + 8 + 2, 0, 0x1F00, 0x0504),
        at(0x0E30, 0x9904, 0x0C00, 0x1F00, 0x0204),
    };
    std::vector<Sprite> got = sprites();
    ASSERT_GE(got.size(), want.size());
    got.resize(want.size());
    EXPECT_EQ(got, want);

    vxm_rig_w8(kP2.state, vxm_rig_r8(kP2.state) & ~0x10u);
    ASSERT_EQ(frame(kP2, 0, 0x0830), 0);                     // right held; button 2 confirms
    want[1].code = 0x76B1;
    // With the change bit cleared the last sprite no longer comes from the option's list but from
    // the table at 0x0484EA: 8 for option 1 plus the 2 in +176.
    want[4] = at(0x0E30, 0x84EA + 8 + 2, 0x0C00, 0x1F00, 0x0204);
    got = sprites();
    ASSERT_GE(got.size(), want.size());
    got.resize(want.size());
    EXPECT_EQ(got, want);
    ASSERT_EQ(r8(23), 1u);

    // The exit's first frame: drawn before the (skipped) panels, sprite 13 from 0x0484EA.
    vxm_rig_w8(kP2.state, vxm_rig_r8(kP2.state) | 0x10);
    ASSERT_EQ(frame(kP2), 0);
    got = sprites();
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[4].code, 0x84EAu + 8 + 2);
    // The position is read from the record after the frame, so the sprite must have been drawn at
    // the place where the exit's step left it.
    EXPECT_EQ(got[0].x, (uint32_t)(r16(196) >> 6));
}
