// The large-object layout of the status counters: the panels detaching and the gauge
// frame sliding in, the gauge filling and live, the way back after the defeat, and the
// two icon routines, pass by pass through the rig (positions in 1/64 pixel).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Steps the status routine through its passes by calling it repeatedly on the same work RAM, so
// each pass builds on the panel bits and timer the last one left. begin() has to come first, and
// call() empties the sprite list before each pass and decodes what was appended. Sprites, tile
// cells, timer and traced calls are compared with values made by hand, and some tests enter a
// single state directly by seeding its bits. The last test does without these helpers and runs the
// live gauge under several boundary gaps, whose results must not differ.
constexpr uint32_t COUNTERS = 0x044D48, ICONS_IN = 0x04506E, ICONS_OUT = 0x045628, SOUND = 0x06D8BE;
constexpr uint32_t BANK = 0x404000;
constexpr uint32_t T1 = 0x1017C8, T2 = 0x1017F2, POINTS_T = 10, SMALL_T = 12, BIG_T = 16;
constexpr uint32_t kType1 = 0x102CA8, kType2 = 0x102CE8;
constexpr uint32_t MARK = 0x12345678;   // a tile long that nothing here writes

struct Spr {
    uint32_t attr, code, x, y, size;
    bool operator==(const Spr&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Spr& s) {
    return os << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}

// Entry tracing has to be on for vxm_rig_entry_calls() and the entry log to count anything. The
// sprite pointer is left to call(), which sets it before each pass.
void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, BANK);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_trace_entries(true);
}

// One call from an empty list; the sprites it appended.
std::vector<Spr> call(uint32_t entry) {
    // Only the list pointer goes back; timers, panel bits and tile cells stay, so successive calls
    // act as successive passes.
    vxm_rig_w32(w_sprite_ptr, BANK);
    EXPECT_EQ(vxm_rig_call(entry), 0);
    std::vector<Spr> out;
    for (uint32_t at = BANK; at < vxm_rig_r32(w_sprite_ptr); at += 16)
        out.push_back({vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4) << 6, vxm_rig_r16(at + 6) << 6,
                       vxm_rig_r16(at + 8)});
    return out;
}
// Order is ignored but all five fields must match, so a sprite one pixel off does not count.
bool has(const std::vector<Spr>& list, const Spr& s) {
    for (const Spr& e : list)
        if (e == s) return true;
    return false;
}
// The gauge's sprites: x 0x4800, codes 0x035F-0x036E.
std::vector<Spr> gauge_of(const std::vector<Spr>& list) {
    std::vector<Spr> out;
    // The frame sprite also reaches x 0x4800, but its code 0x036F and size 0x010F keep it out of
    // the gauge's list.
    for (const Spr& e : list)
        if (e.x == 0x4800 && e.code >= 0x035F && e.code <= 0x036E && e.size == 0x0101) out.push_back(e);
    return out;
}
// Segment n starts 8 pixels (0x0200) along y and each one is 16 pixels (0x0400) long, so segment
// 13 stands at 0x3600.
Spr seg(uint32_t attr, uint32_t code, uint32_t n) { return {attr, code, 0x4800, 0x0200 + 0x0400 * n, 0x0101}; }
// The word has to be read as signed, since the passes with an empty gauge count from -30 up to -1.
int16_t timer() { return (int16_t)vxm_rig_r16(w_panel_timer); }

}  // namespace

TEST(StatusPanels, EntryDetachFrameInFillThenLive) {
    begin();
    vxm_rig_w8(w_event_flags2, 0x01);
    vxm_rig_w16(w_p1_lives, 2);   // one icon
    vxm_rig_w16(w_p2_lives, 1);   // a panel, no icon
    vxm_rig_w32(w_gauge_unit, 0x5000);
    // 14 units of 0x5000, so the gauge ends at 14 full segments.
    vxm_rig_w32(w_gauge_value, 0x46000);
    vxm_rig_w16(T1 + SMALL_T, 5);
    // Neighbouring cells lie 0x100 apart one way and 4 the other. From 0x704094, ten steps of
    // 0x100 and four of 4 lead to the first panel's far corner 0x704A84, while 0x704080 and
    // 0x704B94 lie one step outside it. The marks show both that the panel is cleared and that its
    // surroundings are not.
    for (uint32_t a : {0x704094u, 0x705394u, 0x704A84u, 0x704080u, 0x704B94u}) vxm_rig_w32(a, MARK);

    // panel_in gathers a bit per stage: bits 1, 2 and 0 on the start passes, bit 3 when the frame
    // sets out, bit 4 when it has arrived and bit 7 when the gauge goes live. On passes 42 and 75
    // the timer is loaded anew, so it shows 32 and -30 where counting down would give 0 and -1.
    struct Step {
        int pass;
        uint32_t panel_in;
        int16_t timer;
    };
    // Three start passes, 39 detaching, 33 moving the frame in, 29 empty, 55 filling.
    const Step steps[] = {{1, 0x02, 39},  {2, 0x06, 39},  {3, 0x07, 39},   {4, 0x07, 38},   {41, 0x07, 1},
                          {42, 0x0F, 32}, {43, 0x0F, 31}, {74, 0x0F, 0},   {75, 0x1F, -30}, {76, 0x1F, -29},
                          {104, 0x1F, -1}, {105, 0x1F, 0}, {159, 0x1F, 54}, {160, 0x9F, 55}, {161, 0x9F, 55}};
    size_t next = 0;
    for (int pass = 1; pass <= 161; ++pass) {
        SCOPED_TRACE(pass);
        // The rig's count keeps adding up over the passes, so the difference gives this pass's
        // calls alone.
        const int icon_calls = vxm_rig_entry_calls(ICONS_IN);
        const std::vector<Spr> got = call(COUNTERS);
        const int icons_now = vxm_rig_entry_calls(ICONS_IN) - icon_calls;
        const std::vector<Spr> gauge = gauge_of(got);
        if (next < std::size(steps) && steps[next].pass == pass) {
            EXPECT_EQ(vxm_rig_r8(w_panel_in), steps[next].panel_in);
            EXPECT_EQ(timer(), steps[next].timer);
            ++next;
        }
        // The icons are drawn once a pass while things move. Pass 75 calls the routine a second
        // time to lay the icon down as tiles, after which it is not called again.
        EXPECT_EQ(icons_now, pass <= 74 ? 1 : pass == 75 ? 2 : 0);
        if (pass < 105) {
            EXPECT_TRUE(gauge.empty());
        }
        // The chain figures are frozen meanwhile.
        EXPECT_EQ(vxm_rig_r16(T1 + SMALL_T), 5u);
        switch (pass) {
            case 1:
                EXPECT_TRUE(has(got, {0x1130, 0xC77D, 0x4000, 0x0000, 0x0306}));
                EXPECT_TRUE(has(got, {0x1130, 0xC78F, 0x4000, 0x2400, 0x0306}));
                EXPECT_EQ(vxm_rig_cell(0x704094), MARK);
                break;
            case 2: EXPECT_EQ(vxm_rig_cell(0x705394), MARK); break;
            case 3:
                // The panels' 5 x 11 cells cleared, not one more.
                for (uint32_t a : {0x704094u, 0x705394u, 0x704A84u}) EXPECT_EQ(vxm_rig_cell(a), 0u) << std::hex << a;
                EXPECT_EQ(vxm_rig_cell(0x704080), MARK);
                EXPECT_EQ(vxm_rig_cell(0x704B94), MARK);
                break;
            case 4:
                // The panels part, each 2 pixels (0x80) away from its start. The upper one's -2 is
                // read back as the 10-bit 0x3FE, which gives 0xFF80 after the shift.
                EXPECT_TRUE(has(got, {0x1130, 0xC77D, 0x4000, 0xFF80, 0x0306}));
                EXPECT_TRUE(has(got, {0x1130, 0xC78F, 0x4000, 0x2480, 0x0306}));
                break;
            // The frame stands as many pixels from its place as the timer says: 31 * 0x40 = 0x07C0
            // beyond 0x4800 now, and exactly there at timer 0 on pass 74.
            case 43: EXPECT_TRUE(has(got, {0x1120, 0x036F, 0x4FC0, 0x0000, 0x010F})); break;
            case 74:
                EXPECT_TRUE(has(got, {0x1120, 0x036F, 0x4800, 0x0000, 0x010F}));
                // The sprite has arrived, but the icon's tiles come only with the next pass.
                EXPECT_EQ(vxm_rig_cell(0x70408C), 0u);
                break;
            case 75:
                // The frame as 2 columns of 30 tiles; the icon's tiles with the second call.
                EXPECT_EQ(vxm_rig_cell(0x704094), 0xC700058Bu);
                EXPECT_EQ(vxm_rig_cell(0x704194), 0xC700058Cu);
                EXPECT_EQ(vxm_rig_cell(0x704090), 0xC70005A9u);
                EXPECT_EQ(vxm_rig_cell(0x70408C), 0xC0002FDEu);
                // The tiles replace the sprite on this very pass; a further step to timer -1 would
                // have put it at x 0x47C0.
                EXPECT_FALSE(has(got, {0x1120, 0x036F, 0x4800 - 0x40, 0x0000, 0x010F}));
                break;
            // Filling adds a quarter of a segment per pass, so timer 0 shows 4 sixteenths. A
            // segment's code is 0x036F less its sixteenths: here 0x036B.
            case 105: EXPECT_EQ(gauge, (std::vector<Spr>{seg(0x0520, 0x036B, 0)})); break;
            // Timer 54 gives 55 * 4 = 220 sixteenths, that is 13 full segments and 12 sixteenths:
            // 0x036F - 12 = 0x0363 in place 13.
            case 159: {
                std::vector<Spr> want;
                for (uint32_t n = 0; n < 13; ++n) want.push_back(seg(0x0520, 0x035F, n));
                want.push_back(seg(0x0520, 0x0363, 13));
                EXPECT_EQ(gauge, want);
                break;
            }
            // The live gauge takes over from the filling one at the same length, the seeded 14
            // units, and holds it.
            case 160:
            case 161: {
                std::vector<Spr> want;
                for (uint32_t n = 0; n < 14; ++n) want.push_back(seg(0x0520, 0x035F, n));
                EXPECT_EQ(gauge, want);
                break;
            }
        }
    }
    // A step that is out of order or past the last pass would be skipped silently; this count
    // shows that each one was compared.
    EXPECT_EQ(next, std::size(steps));
}

TEST(StatusPanels, LiveGauge) {
    // Colour and sound are separate results: attribute 0x0B20 can come without the sound. The
    // warned word is newly set just in the rows where the sound starts.
    struct Case {
        const char* what;
        uint32_t unit, value, set, stage, cancel, warned;
        std::vector<Spr> sprites;
        int sounds;
        uint32_t warned_after;
    };
    const uint32_t U = 0x5000;
    // A sixteenth of U is 0x0500, and a started one counts as whole: 0x1000 / 0x0500 = 3.2 shows
    // 4, code 0x036B. 0x69A0 is one unit and 0x19A0 over, 5.125 sixteenths, which shows 6, code
    // 0x0369. With a unit below 16 a sixteenth is 0 in whole numbers, which leaves nothing to
    // measure with.
    const Case cases[] = {
        {"three units: the third one the partial segment of 16 sixteenths", U, 3 * U, 0, 1, 0, 0,
         {seg(0x0520, 0x035F, 0), seg(0x0520, 0x035F, 1), seg(0x0520, 0x035F, 2)}, 0, 0},
        {"three units and one: a sixteenth more", U, 3 * U + 1, 0, 1, 0, 0,
         {seg(0x0520, 0x035F, 0), seg(0x0520, 0x035F, 1), seg(0x0520, 0x035F, 2), seg(0x0520, 0x036E, 3)}, 0, 0},
        {"0x69A0: the warning colour and sound", U, 0x69A0, 0, 1, 0, 0,
         {seg(0x0B20, 0x035F, 0), seg(0x0B20, 0x0369, 1)}, 1, 0x0100},
        {"0x69A1: neither", U, 0x69A1, 0, 1, 0, 0, {seg(0x0520, 0x035F, 0), seg(0x0520, 0x0369, 1)}, 0, 0},
        {"warned already: the colour, no sound", U, 0x1000, 0, 1, 0, 0x0100, {seg(0x0B20, 0x036B, 0)}, 0, 0x0100},
        {"second bullet set on stage 6: no warning", U, 0x1000, 1, 6, 0, 0, {seg(0x0520, 0x036B, 0)}, 0, 0},
        {"second bullet set on stage 5", U, 0x1000, 1, 5, 0, 0, {seg(0x0B20, 0x036B, 0)}, 1, 0x0100},
        {"first bullet set on stage 6", U, 0x1000, 0, 6, 0, 0, {seg(0x0B20, 0x036B, 0)}, 1, 0x0100},
        {"bullet-cancel object with bits 15 and 0: no sound", U, 0x1000, 0, 1, 0x8001, 0, {seg(0x0B20, 0x036B, 0)}, 0, 0},
        {"bullet-cancel object with bit 15 alone", U, 0x1000, 0, 1, 0x8000, 0, {seg(0x0B20, 0x036B, 0)}, 1, 0x0100},
        {"hidden", U, 0xFFFFFFFF, 0, 1, 0, 0, {}, 0, 0},
        {"unit 0: the pass ends with no gauge", 0, 0x8000, 0, 1, 0, 0, {}, 0, 0},
        {"unit 8: the same", 8, 0x8000, 0, 1, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        vxm_rig_w8(w_event_flags2, 0x01);
        // The value the entry sequence ends with, so the first call is already a live pass.
        vxm_rig_w8(w_panel_in, 0x9F);
        vxm_rig_w32(w_gauge_unit, c.unit);
        vxm_rig_w32(w_gauge_value, c.value);
        vxm_rig_w16(w_bullet_set, c.set);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        vxm_rig_w16(w_gauge_warned, c.warned);
        // Comparing the whole list also proves that no panel, icon or chain line is drawn beside
        // the gauge.
        EXPECT_EQ(call(COUNTERS), c.sprites);
        EXPECT_EQ(vxm_rig_entry_calls(SOUND), c.sounds);
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address == SOUND) {
                // The sound number is passed in the low word of D0; the high word is left out of
                // the comparison.
                EXPECT_EQ(e.d[0] & 0xFFFF, 0x00B8u);
            }
        }
        EXPECT_EQ(vxm_rig_r16(w_gauge_warned), c.warned_after);
        // The sound starts once until the word is cleared.
        if (c.sounds) {
            // This pass sees the warned word the first call set, so the total over both calls
            // stays at 1.
            call(COUNTERS);
            EXPECT_EQ(vxm_rig_entry_calls(SOUND), 1);
        }
    }
}

TEST(StatusPanels, HugeValueOverTheSmallestUnitStopsAt256Segments) {
    begin();
    vxm_rig_w8(w_event_flags2, 0x01);
    vxm_rig_w8(w_panel_in, 0x9F);
    vxm_rig_w32(w_gauge_unit, 16);
    // By division this would be about 134 million segments. The stop at 256 limits one pass to 256
    // * 16 = 0x1000 bytes of sprites.
    vxm_rig_w32(w_gauge_value, 0x7FFFFFFF);
    const std::vector<Spr> got = call(COUNTERS);
    ASSERT_EQ(got.size(), 256u);
    // 64 segments of 16 pixels make 1024, the range of the 10-bit position, so segment 64 is back
    // at y 0x0200.
    for (uint32_t n = 0; n < 256; ++n) EXPECT_EQ(got[n], seg(0x0520, 0x035F, n % 64)) << n;   // y wraps every 64
}

TEST(StatusPanels, ReturnFrameOutPanelsBackThenTheChainLines) {
    // With no lives, player 1's panel and chain line have to stay away while player 2's return as
    // usual.
    for (int lives1 : {1, 0}) {
        SCOPED_TRACE(lives1);
        begin();
        vxm_rig_w8(w_event_flags, 0x08);
        vxm_rig_w16(w_flow_flags, 0x0100);
        vxm_rig_w8(w_panel_in, 0x9F);
        vxm_rig_w16(w_p1_lives, lives1);
        vxm_rig_w16(w_p2_lives, 1);
        // Nonzero figures, so that both their freeze during the return and their clearing at its
        // end can be seen.
        for (uint32_t t : {T1, T2}) {
            vxm_rig_w16(t + POINTS_T, 50);
            vxm_rig_w16(t + BIG_T, 60);
        }
        // The gauge's corners are 0x704094 and, 29 steps of 0x100 and three of 4 further,
        // 0x705D88. The other two marks lie one step outside the area and must survive.
        for (uint32_t a : {0x704094u, 0x705D88u, 0x704084u, 0x705E94u}) vxm_rig_w32(a, MARK);
        struct Step {
            int pass;
            uint32_t panel_out;
            int16_t timer;
        };
        // The start passes again set bits 1, 2 and 0. When the frame is out, pass 34 sets bit 3
        // and loads 80 for the panels; bit 7 ends the sequence, and from then on the timer rests
        // at -1.
        const Step steps[] = {{1, 0x02, 31},  {2, 0x06, 31},  {3, 0x07, 31},   {34, 0x0F, 80},
                              {35, 0x0F, 79}, {114, 0x0F, 0}, {115, 0x8F, -1}, {116, 0x8F, -1}};
        size_t next = 0;
        for (int pass = 1; pass <= 116; ++pass) {
            SCOPED_TRACE(pass);
            const int out_calls = vxm_rig_entry_calls(ICONS_OUT);
            const std::vector<Spr> got = call(COUNTERS);
            if (next < std::size(steps) && steps[next].pass == pass) {
                EXPECT_EQ(vxm_rig_r8(w_panel_out), steps[next].panel_out);
                EXPECT_EQ(timer(), steps[next].timer);
                ++next;
            }
            // As on the way in, the finishing pass calls the icon routine twice, the second time
            // for the tiles.
            EXPECT_EQ(vxm_rig_entry_calls(ICONS_OUT) - out_calls, pass <= 114 ? 1 : pass == 115 ? 2 : 0);
            if (pass < 115) {
                EXPECT_EQ(vxm_rig_r16(T1 + POINTS_T), 50u);
                EXPECT_EQ(vxm_rig_r16(T2 + BIG_T), 60u);
            }
            switch (pass) {
                case 1: EXPECT_TRUE(has(got, {0x1120, 0x036F, 0x4800, 0x0000, 0x010F})); break;
                case 3:
                    // The gauge's 4 x 30 cells cleared.
                    EXPECT_EQ(vxm_rig_cell(0x704094), 0u);
                    EXPECT_EQ(vxm_rig_cell(0x705D88), 0u);
                    EXPECT_EQ(vxm_rig_cell(0x704084), MARK);
                    EXPECT_EQ(vxm_rig_cell(0x705E94), MARK);
                    break;
                // The frame leaves by the way it came, here one pixel (0x40) from its place after
                // the first moving pass.
                case 4: EXPECT_TRUE(has(got, {0x1120, 0x036F, 0x4840, 0x0000, 0x010F})); break;
                case 35:
                    // Each panel is still 79 pixels (0x13C0) from home, as the timer says: 0 -
                    // 0x13C0 wraps to 0xEC40, and 0x2400 + 0x13C0 = 0x37C0.
                    EXPECT_EQ(has(got, {0x1130, 0xC77D, 0x4000, 0xEC40, 0x0306}), lives1 != 0);
                    EXPECT_TRUE(has(got, {0x1130, 0xC78F, 0x4000, 0x37C0, 0x0306}));
                    break;
                case 115:
                    for (uint32_t a : {T1 + POINTS_T, T1 + BIG_T, T2 + POINTS_T, T2 + BIG_T}) EXPECT_EQ(vxm_rig_r16(a), 0u);
                    // The first panel's tiles are numbered down columns of 11: one column on is
                    // 0x30FE + 11 = 0x3109, three are 0x30FE + 33 = 0x311F. Without lives the
                    // cells keep the 0 from pass 3.
                    EXPECT_EQ(vxm_rig_cell(0x704094), lives1 ? 0xC70030FEu : 0u);
                    EXPECT_EQ(vxm_rig_cell(0x704090), lives1 ? 0xC7003109u : 0u);
                    EXPECT_EQ(vxm_rig_cell(0x704088), lives1 ? 0xC700311Fu : 0u);
                    EXPECT_EQ(vxm_rig_cell(0x705394), 0xC7003123u);
                    EXPECT_EQ(vxm_rig_cell(0x705C88), 0xC7003144u);
                    break;
                case 116: {
                    // The chain lines again: the best counts of both players (0, no digits).
                    std::vector<Spr> want;
                    for (uint32_t y : {0x0940u, 0x2E40u}) {
                        if (y == 0x0940 && !lives1) continue;
                        want.push_back({0x0F30, 0x010E, 0x4740, y + 0x0600, 0x0101});
                        want.push_back({0x0F30, 0x010C, 0x4740, y - 0x0580, 0x0102});
                    }
                    // An exact match of the list also shows that no panel or icon sprite is left
                    // over once the sequence has ended.
                    EXPECT_EQ(got, want);
                    break;
                }
            }
        }
        EXPECT_EQ(next, std::size(steps));
    }
}

TEST(StatusPanels, IconsMoveIn) {
    // Icons stand for the lives beyond the current one, at most four: six lives draw four, three
    // draw two and one draws none. The sprite code is 0xC7F1 plus the type; the palette byte is
    // the type for player 1 and the type plus 3 for player 2.
    struct Case {
        const char* what;
        uint32_t lives1, type1, lives2, type2, panel_in, panel_timer, shift_a, shift_b;
        std::vector<Spr> sprites;
        std::vector<std::pair<uint32_t, uint32_t>> cells;   // address, long (MARK: untouched)
        uint32_t shift_a_after, shift_b_after;
    };
    // Shift a moves the icons along y by 2 pixels a step, using its value before the step: 3 gives
    // 0x3800 - 0x0180 = 0x3680. Shift b moves them along x by 1 pixel, using its value after the
    // step: 8 becomes 7, giving 0x4400 - 0x01C0 = 0x4240. Bit 4 of panel_in brings the tiles, each
    // icon 2 by 2 cells and 0x200 from the next.
    const Case cases[] = {
        {"six and three lives with their tile icons", 6, 1, 3, 2, 0x10, 5, 8, 8,
         {{0x0130, 0xC7F2, 0x4200, 0x0400, 0x0101}, {0x0130, 0xC7F2, 0x4200, 0x0800, 0x0101},
          {0x0130, 0xC7F2, 0x4200, 0x0C00, 0x0101}, {0x0130, 0xC7F2, 0x4200, 0x1000, 0x0101},
          {0x0530, 0xC7F3, 0x4200, 0x3400, 0x0101}, {0x0530, 0xC7F3, 0x4200, 0x3000, 0x0101}},
         {{0x70408C, 0xC1002FE2}, {0x70418C, 0xC1002FE3}, {0x704088, 0xC1002FE4}, {0x70468C, 0xC1002FE2},
          {0x70488C, MARK}, {0x705C8C, 0xC5002FE6}, {0x705A8C, 0xC5002FE6}, {0x70588C, MARK}},
         7, 8},
        {"one life: no icon; the frame's last 12 passes step shift b", 1, 0, 2, 0, 0x08, 12, 3, 8,
         {{0x0330, 0xC7F1, 0x4240, 0x3680, 0x0101}}, {{0x705C8C, MARK}}, 2, 7},
        {"before the frame's last 12 passes, shifts at 0 stay", 0, 0, 2, 1, 0x08, 13, 0, 0,
         {{0x0430, 0xC7F2, 0x4400, 0x3800, 0x0101}}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        vxm_rig_w16(w_p1_lives, c.lives1);
        vxm_rig_w16(kType1, c.type1);
        vxm_rig_w16(w_p2_lives, c.lives2);
        vxm_rig_w16(kType2, c.type2);
        vxm_rig_w8(w_panel_in, c.panel_in);
        vxm_rig_w16(w_panel_timer, c.panel_timer);
        vxm_rig_w16(w_icon_shift_a, c.shift_a);
        vxm_rig_w16(w_icon_shift_b, c.shift_b);
        // With each cell marked beforehand, an expected tile proves a write and an expected MARK
        // proves that there was none.
        for (const auto& cell : c.cells) vxm_rig_w32(cell.first, MARK);
        EXPECT_EQ(call(ICONS_IN), c.sprites);
        for (const auto& cell : c.cells) EXPECT_EQ(vxm_rig_cell(cell.first), cell.second) << std::hex << cell.first;
        EXPECT_EQ(vxm_rig_r16(w_icon_shift_a), c.shift_a_after);
        EXPECT_EQ(vxm_rig_r16(w_icon_shift_b), c.shift_b_after);
    }
}

TEST(StatusPanels, IconsMoveOut) {
    struct Case {
        const char* what;
        uint32_t panel_out, panel_timer;
        std::vector<Spr> sprites;
        bool tiles;
        uint32_t shift_b_after;
    };
    // Timer 16 is the first value at which shift b steps, and 17 the last at which it waits. The
    // step from 16 to 15 moves both rows one pixel inward, to 0x0040 and 0x37C0. Bit 7 of
    // panel_out alone decides about the tiles.
    const Case cases[] = {
        {"the panels' last 16 passes step shift b; done: tile icons", 0x88, 16,
         {{0x0030, 0xC7F1, 0x4400, 0x0040, 0x0101}, {0x0430, 0xC7F2, 0x4400, 0x37C0, 0x0101},
          {0x0430, 0xC7F2, 0x4400, 0x33C0, 0x0101}, {0x0430, 0xC7F2, 0x4400, 0x2FC0, 0x0101},
          {0x0430, 0xC7F2, 0x4400, 0x2BC0, 0x0101}},
         true, 15},
        {"earlier: shift b kept, no tiles", 0x08, 17,
         {{0x0030, 0xC7F1, 0x4400, 0x0000, 0x0101}, {0x0430, 0xC7F2, 0x4400, 0x3800, 0x0101},
          {0x0430, 0xC7F2, 0x4400, 0x3400, 0x0101}, {0x0430, 0xC7F2, 0x4400, 0x3000, 0x0101},
          {0x0430, 0xC7F2, 0x4400, 0x2C00, 0x0101}},
         false, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        vxm_rig_w16(w_p1_lives, 2);
        // Seven lives would be six icons, but four are drawn, so the fifth place at 0x705288 keeps
        // its mark.
        vxm_rig_w16(w_p2_lives, 7);
        vxm_rig_w16(kType2, 1);
        vxm_rig_w8(w_panel_out, c.panel_out);
        vxm_rig_w16(w_panel_timer, c.panel_timer);
        vxm_rig_w16(w_icon_shift_a, 8);
        vxm_rig_w16(w_icon_shift_b, 16);
        for (uint32_t a : {0x704288u, 0x704488u, 0x705A88u, 0x705488u, 0x705288u}) vxm_rig_w32(a, MARK);
        EXPECT_EQ(call(ICONS_OUT), c.sprites);
        EXPECT_EQ(vxm_rig_cell(0x704288), c.tiles ? 0xC0002FDEu : MARK);
        EXPECT_EQ(vxm_rig_cell(0x704488), MARK);
        EXPECT_EQ(vxm_rig_cell(0x705A88), c.tiles ? 0xC4002FE2u : MARK);
        EXPECT_EQ(vxm_rig_cell(0x705488), c.tiles ? 0xC4002FE2u : MARK);
        EXPECT_EQ(vxm_rig_cell(0x705288), MARK);
        // Shift a steps in both rows, whatever the timer says; only shift b waits for the last 16
        // passes.
        EXPECT_EQ(vxm_rig_r16(w_icon_shift_a), 7u);
        EXPECT_EQ(vxm_rig_r16(w_icon_shift_b), c.shift_b_after);
    }
}

namespace {
// Place, time and number of checks together identify a check point, so two runs can be compared
// boundary by boundary.
struct Boundary {
    uint32_t loop_pc;
    uint64_t cycles, checks;
    bool operator==(const Boundary&) const = default;
};
// The hook takes no arguments, so its record and the gap of the current run have to live outside
// the test.
std::vector<Boundary> boundaries;
uint64_t boundary_gap;
// The next limit counts from the cycle at which the boundary really came, not from the limit it
// passed. With a gap of 1 the very next check point is therefore due again.
void record_boundary() {
    boundaries.push_back({CPU.loop_pc, CPU.cycles, CPU.boundary_count});
    CPU.next_frame_cycle = CPU.cycles + boundary_gap;
}
}  // namespace

// The live gauge's segments once with a boundary at every check point (so that none is
// passed in bulk) and once for each of a few gaps (two segments of 268 cycles among
// them): each boundary comes at the first check point at or past its limit, as the
// first run shows, and every run ends alike. Entry tracing stays off here: it would
// keep the segments from being passed in bulk.
TEST(StatusPanels, GaugeSegmentsEndAlikeWithABoundaryAtEveryCheckPointOrFew) {
    struct Case {
        const char* what;
        uint32_t unit, value, ptr;
    };
    // The rows cover a list that fits with a partial segment at its end, one with room for only
    // 100 of its 256 sprites, and one with no room at all.
    const Case cases[] = {
        {"forty segments and a part", 0x5000, 40 * 0x5000 + 0x123, BANK},
        {"256 segments, the bank filling after 100", 16, 0x7FFFFFFF, BANK + 0x4000 - 100 * 16},
        {"a full bank", 0x5000, 12 * 0x5000, BANK + 0x4000},
    };
    struct End {
        uint32_t d[8], a[8], sr;
        uint64_t cycles, checks;
        std::vector<uint8_t> work, sprites;
        std::vector<Boundary> boundaries;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        constexpr int kRuns = 4;
        // Run 0 is the reference with its gap of 1. The last gap is one cycle more than three
        // segments, so its first limit falls just past a whole number of them.
        const uint64_t gaps[kRuns] = {1, 997, 2 * 268, 3 * 268 + 1};
        End ends[kRuns];
        uint64_t start = 0;
        for (int run = 0; run < kRuns; ++run) {
            // The setup is written out because begin() would turn entry tracing on and call()
            // would put the sprite pointer back to BANK.
            vxm_rig_reset();
            vxm_rig_w32(w_sprite_base, BANK);
            vxm_rig_w16(w_status_display, 1);
            vxm_rig_w16(w_frame_count, 1);
            vxm_rig_w8(w_event_flags2, 0x01);
            vxm_rig_w8(w_panel_in, 0x9F);
            vxm_rig_w32(w_gauge_unit, c.unit);
            vxm_rig_w32(w_gauge_value, c.value);
            vxm_rig_w32(w_sprite_ptr, c.ptr);
            boundaries.clear();
            boundary_gap = gaps[run];
            vxm_test_frame_hook = record_boundary;
            // Taken after the reset, which has to give each run the same starting cycle: the
            // boundary cycles are compared directly, and the limits below use the value of the
            // last run.
            start = CPU.cycles;
            CPU.next_frame_cycle = CPU.cycle_limit = start + gaps[run];
            ASSERT_EQ(vxm_rig_call(COUNTERS), 0);
            End& e = ends[run];
            std::memcpy(e.d, CPU.d, sizeof e.d);
            std::memcpy(e.a, CPU.a, sizeof e.a);
            e.sr = vxm_sr_word();
            e.cycles = CPU.cycles;
            e.checks = CPU.boundary_count;
            // Both memories are copied because the next run resets and overwrites them.
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            e.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
            e.boundaries = boundaries;
        }
        // Proves that the reference missed nothing: each check point gave a boundary, so its list
        // can serve as the full set.
        EXPECT_EQ(ends[0].boundaries.size(), ends[0].checks);
        const std::vector<Boundary>& all = ends[0].boundaries;
        for (int run = 1; run < kRuns; ++run) {
            SCOPED_TRACE(gaps[run]);
            const End& e = ends[run];
            for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], e.d[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], e.a[i]) << "A" << i;
            EXPECT_EQ(ends[0].sr, e.sr);
            EXPECT_EQ(ends[0].cycles, e.cycles);
            EXPECT_EQ(ends[0].checks, e.checks);
            EXPECT_TRUE(ends[0].work == e.work);
            EXPECT_TRUE(ends[0].sprites == e.sprites);
            uint64_t limit = start + gaps[run];
            // Kept outside the loop since the limits only grow, so the search in the reference
            // list never has to go back.
            size_t i = 0;
            for (const Boundary& b : e.boundaries) {
                while (i < all.size() && all[i].cycles < limit) ++i;
                // Stops before all[i] is read past the end when the reference has no check point
                // at or after the limit.
                ASSERT_LT(i, all.size());
                EXPECT_EQ(b, all[i]) << "the boundary after the limit " << limit;
                // Follows the same rule as record_boundary(). With a gap of 536, a boundary at
                // cycle 540 puts the next limit at 1076, not at 1072.
                limit = b.cycles + gaps[run];
            }
        }
    }
}
