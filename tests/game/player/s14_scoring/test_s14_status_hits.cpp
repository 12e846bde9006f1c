// The large-object hit count's drawing and the bonus count's button test, against values
// worked out by hand from their layouts.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs two routines by address on a freshly reset rig and compares what they leave behind with
// tables made by hand. For the drawing, hits() seeds the work RAM, calls HITS and decodes the
// appended sprites, which must equal the digit() and label() records in that order. For the button
// test, each row calls SKIP once and checks the carry flag, the stored count and D7.
constexpr uint32_t HITS = 0x045BD0, SKIP = 0x0458CA;
constexpr uint32_t BANK = 0x404000;
constexpr uint32_t kHitAge = 0x10181E, kHitCount = 0x101820, kHitAttr = 0x101822;
constexpr uint32_t kP1 = 0x102C8C, kP2 = 0x102CCC, kControls1 = 0x104AF0, kControls2 = 0x104AF2;

struct Spr {
    uint32_t attr, code, x, y, size;   // x and y in 1/64 pixel
    bool operator==(const Spr&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Spr& s) {
    return os << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}

// Base and pointer both start at BANK, which makes an empty list; the routine moves the pointer,
// and each 16 bytes below it are one sprite. Positions are stored in whole pixels, so they are
// shifted up to the 1/64 scale.
std::vector<Spr> hits(uint32_t count, uint32_t age, bool odd_pass) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, BANK);
    vxm_rig_w32(w_sprite_ptr, BANK);
    vxm_rig_w16(w_frame_count, odd_pass ? 0x0001 : 0x0000);
    vxm_rig_w16(kHitCount, count);
    vxm_rig_w16(kHitAge, age);
    vxm_rig_w16(kHitAttr, 0x0230);
    EXPECT_EQ(vxm_rig_call(HITS), 0);
    std::vector<Spr> out;
    for (uint32_t at = BANK; at < vxm_rig_r32(w_sprite_ptr); at += 16)
        out.push_back({vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4) << 6, vxm_rig_r16(at + 6) << 6,
                       vxm_rig_r16(at + 8)});
    return out;
}

// Place 0 is the hundreds and 2 the units, 17 pixels (0x0440) apart: the units stand at y 0x1540 +
// 2 * 0x0440 = 0x1DC0.
Spr digit(uint32_t code, int place) { return {0x0230, code, 0x40C0, 0x1540 + 0x0440 * (uint32_t)place, 0x0201}; }
Spr label(uint32_t code) { return {0x0230, code, 0x3EC0, 0x2000, 0x0202}; }

}  // namespace

TEST(StatusHits, CountDigitsPopInAndTheLabelGrows) {
    struct Case {
        const char* what;
        uint32_t count, age;
        bool odd;
        std::vector<Spr> sprites;
    };
    // While popping in, a digit owns 8 codes, 2 per frame: 5 gives 5 * 8 = 40, plus 2 at frame 1.
    // Afterwards it owns 2, counted from 0x02D1 on even passes and 0x02F9 on odd ones. The label
    // grows by 4 codes every two passes of age up to 0x03D9: age 12 gives 0x03AD + 24 = 0x03C5.
    const Case cases[] = {
        {"5 at age 0", 5, 0, true, {digit(0x0281 + 40, 2), label(0x03AD)}},
        {"5 at age 5: frame 1", 5, 5, true, {digit(0x0281 + 40 + 2, 2), label(0x03D9 - 4 * 9)}},
        {"123 at age 12, odd pass", 123, 12, true,
         {digit(0x02F9 + 2, 0), digit(0x02F9 + 4, 1), digit(0x02F9 + 6, 2), label(0x03C5)}},
        {"256 decimal shown as its BCD digits, even pass", 256, 30, false,
         {digit(0x02D1 + 4, 0), digit(0x02D1 + 10, 1), digit(0x02D1 + 12, 2), label(0x03D9)}},
        {"a count of 70 inside the number", 70, 22, false,
         {digit(0x02D1 + 14, 1), digit(0x02D1 + 0, 2), label(0x03D9)}},
        {"ran out: the label alone", 0xFFFF, 20, true, {label(0x03D9 - 4)}},
        {"1000: its low digits blank", 1000, 40, true, {label(0x03D9)}},
        {"a negative age is a large unsigned one", 7, 0xFFFF, false, {digit(0x02D1 + 14, 2), label(0x03D9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hits(c.count, c.age, c.odd), c.sprites);
    }
}

TEST(StatusHits, HeldButtonOfAPresentPlayerTakesTheCount) {
    struct Case {
        const char* what;
        uint32_t count, p1, p2, controls1, controls2;
        bool taken;
    };
    // Bit 15 of a player's word marks him present, and bits 12 to 14 of his own controls are the
    // held buttons.
    const Case cases[] = {
        {"player 1 holds button 1", 40, 0x8000, 0, 0x1000, 0, true},
        {"player 2 holds button 3", 40, 0, 0x8000, 0, 0x4000, true},
        {"a newly pressed bit alone does not count", 40, 0x8000, 0x8000, 0x0070, 0x0070, false},
        {"direction bits do not count", 40, 0x8000, 0, 0x0F00, 0, false},
        {"an absent player's button", 40, 0, 0x8000, 0x7000, 0, false},
        {"no hits left", 0, 0x8000, 0, 0x1000, 0, false},
        {"ran out", 0xFFFF, 0x8000, 0, 0x1000, 0, false},
        {"one hit left", 1, 0x8000, 0, 0x2000, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        vxm_rig_w16(kHitCount, c.count);
        vxm_rig_w16(kP1, c.p1);
        vxm_rig_w16(kP2, c.p2);
        vxm_rig_w16(kControls1, c.controls1);
        vxm_rig_w16(kControls2, c.controls2);
        // A known value in the whole register shows that a refusal leaves D7 alone and that taking
        // the count changes its low word only: 40 gives 0x12340027.
        CPU.d[7] = 0x12345678;
        ASSERT_EQ(vxm_rig_call(SKIP), 0);
        EXPECT_EQ(CPU.flag_c, c.taken ? 1 : 0);
        EXPECT_EQ(vxm_rig_r16(kHitCount), c.taken ? 0u : c.count);
        EXPECT_EQ(CPU.d[7], c.taken ? 0x12340000u | (c.count - 1) : 0x12345678u);
    }
}
