// The stage-end display: the player panels, the tally panel's rows and the bonus count's
// BCD conversion, checked entry by entry in the sprite list they append to.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPlayerSprites = 0x001516, kPanelDraw = 0x0016E6, kBcdD7 = 0x001F98;
constexpr uint32_t kRecord = 0x100002 + 64 * 58;
constexpr uint32_t kList = 0x108000;   // scratch work RAM for the sprite list

struct Entry {
    uint32_t attr, code, x, y, size;
};

void prepare(bool p1, bool p2) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_w16(w_player1, p1 ? 0x8000 : 0);
    vxm_rig_w16(w_player2, p2 ? 0x8000 : 0);
    CPU.a[5] = kRecord;
}

std::vector<Entry> entries() {
    std::vector<Entry> out;
    for (uint32_t a = kList; a < vxm_rig_r32(w_sprite_ptr); a += 16)
        out.push_back({vxm_rig_r16(a), vxm_rig_r16(a + 2), vxm_rig_r16(a + 4), vxm_rig_r16(a + 6),
                       vxm_rig_r16(a + 8)});
    return out;
}

void expect_entry(const Entry& got, const Entry& want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.attr, want.attr);
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.size, want.size);
}

}  // namespace

TEST(StageEndDisplay, BinToBcdD7KeepsItsRegisters) {
    struct Case {
        uint32_t in, out;
    };
    for (const Case c : {Case{65535, 0x00065535}, Case{0, 0}, Case{14985, 0x00014985}}) {
        vxm_rig_reset();
        CPU.d[1] = 0x11111111; CPU.d[3] = 0x33333333; CPU.d[4] = 0x44444444;
        CPU.d[7] = 0x77770000 | c.in;
        CPU.flag_x = 1; CPU.flag_c = 1; CPU.flag_v = 1;
        const uint32_t sp = CPU.a[7];
        ASSERT_EQ(vxm_rig_call(kBcdD7), 0);
        EXPECT_EQ(CPU.d[2], c.out);
        EXPECT_EQ(CPU.d[1], 0x11111111u);
        EXPECT_EQ(CPU.d[3], 0x33333333u);
        EXPECT_EQ(CPU.d[4], 0x44444444u);
        EXPECT_EQ(CPU.d[7], 0x77770000u | c.in);
        EXPECT_EQ(CPU.a[7], sp);
        // Below the return address (4) and the four saved longs (16), four bytes of scratch.
        EXPECT_EQ(CPU.a[0], sp - 4 - 16 - 4);
        EXPECT_EQ(CPU.flag_z, c.out == 0 ? 1 : 0);
        EXPECT_EQ(CPU.flag_n + CPU.flag_v + CPU.flag_c + CPU.flag_x, 0);
        // MOVEM 40, four MOVEQs 16, 16 turns of ADD.W and three ABCDs (22 each), DBF 15 x 10
        // + 14, MOVEA 4, three byte stores 24, CLR.B 14, MOVE.L 12, MOVEM 44, RTS 16.
        EXPECT_EQ(CPU.cycles, 40u + 16 + 16 * 22 + 150 + 14 + 4 + 24 + 14 + 12 + 44 + 16);
        EXPECT_EQ(CPU.boundary_count, 16u - 1);   // the 15 taken DBF branches
    }
}

TEST(StageEndDisplay, PlayerPanelsMatchTheirTable) {
    for (int present = 0; present < 4; ++present) {
        const bool p1 = present & 1, p2 = present & 2;
        SCOPED_TRACE("players " + std::to_string(present));
        prepare(p1, p2);
        vxm_test_rom_poke16(0x001ED4 + 6, 0x1A1A);
        vxm_test_rom_poke16(0x001EE0 + 6, 0x2B2B);
        vxm_rig_w16(kRecord + 8, 0x4000); vxm_rig_w16(kRecord + 10, 0x3000);
        vxm_rig_w16(kRecord + 12, 0x0800); vxm_rig_w16(kRecord + 14, 0x5000);
        vxm_rig_w8(kRecord + 16, 2);
        vxm_rig_w16(kRecord + 18, 0xC060); vxm_rig_w16(kRecord + 20, 0xC0A0);
        vxm_rig_w16(kRecord + 58, 6);
        vxm_rig_w16(w_frame_count, 2);   // even: the animation index stays
        ASSERT_EQ(vxm_rig_call(kPlayerSprites), 0);
        // x and y in pixels: (origin + offset) >> 6, the sum wrapping at 16 bits.
        std::vector<Entry> want = {
            {0x2130, 0x7E72, (0x4000 - 0xA00) >> 6, (0x3000 - 0x1000) >> 6, 0x508},
            {0x2130, 0x7E6C, (0x4000 - 0xA00) >> 6, (0x3000 - 0x1800) >> 6, 0x302},
            {0x2130, 0x7E9A, (0x4000 - 0x1E00) >> 6, (0x3000 - 0x1800) >> 6, 0x506},
        };
        if (p1) {
            want.push_back({0x1530, 0x1A1A, (0x4000 - 0xA00) >> 6, (0x3000 - 0x400) >> 6, 0x404});
            want.push_back({0x2230, 0xC060, (0x4000 - 0xE00) >> 6, (0x3000 - 0x1980) >> 6, 0x202});
            want.push_back({0x2230, 0xC0A0, (0x4000 - 0xE40) >> 6, (0x3000 - 0x1180) >> 6, 0x202});
        }
        want.push_back({0x2130, 0x7EC1, (0x10000 + 0x800 - 0x1000) >> 6, (0x5000 - 0xC00) >> 6, 0x806});
        want.push_back({0x2130, 0x7EB8, (0x10000 + 0x800 - 0x1000) >> 6, (0x5000 - 0x1800) >> 6, 0x303});
        want.push_back({0x2130, 0x7EF1, (0x10000 + 0x800 - 0x1800) >> 6, (0x5000 - 0x1C00) >> 6, 0x208});
        if (p2) {
            want.push_back({0x2030, 0x2B2B, (0x10000 + 0x800 - 0x1780) >> 6, (0x5000 - 0x1B80) >> 6, 0x404});
            want.push_back({0x2230, 0xC060, 0, (0x5000 - 0xD00) >> 6, 0x202});
            want.push_back({0x2230, 0xC0A0, (0x10000 + 0x800 - 0x1280) >> 6, (0x5000 - 0xE00) >> 6, 0x202});
        }
        const std::vector<Entry> got = entries();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) expect_entry(got[i], want[i], std::to_string(i).c_str());
        EXPECT_EQ(vxm_rig_r8(kRecord + 16), 1u);
        EXPECT_EQ(vxm_rig_r16(kRecord + 58), 6u);
    }
}

TEST(StageEndDisplay, BlinkAndPanelAnimationSteps) {
    prepare(true, true);
    vxm_rig_w8(kRecord + 16, 0);
    vxm_rig_w8(kRecord + 17, 5);
    vxm_rig_w16(kRecord + 18, 0xC08C);   // last code A: wraps to 0xC050
    vxm_rig_w16(kRecord + 20, 0xC0C8);   // B steps to its last code
    vxm_rig_w16(kRecord + 58, 0);
    vxm_rig_w16(w_frame_count, 3);       // odd: the index steps and borrows to 10
    ASSERT_EQ(vxm_rig_call(kPlayerSprites), 0);
    EXPECT_EQ(vxm_rig_r8(kRecord + 16), 5u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 18), 0xC050u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 20), 0xC0CCu);
    EXPECT_EQ(vxm_rig_r16(kRecord + 58), 10u);
    // Within the period nothing blinks; once the countdown has passed 0 again, B wraps.
    ASSERT_EQ(vxm_rig_call(kPlayerSprites), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 20), 0xC0CCu);
    EXPECT_EQ(vxm_rig_r8(kRecord + 16), 4u);
    vxm_rig_w8(kRecord + 16, 0);
    ASSERT_EQ(vxm_rig_call(kPlayerSprites), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 20), 0xC090u);
    EXPECT_EQ(vxm_rig_r16(kRecord + 58), 6u);
}

TEST(StageEndDisplay, TallyPanelRowsDrawTheirDigits) {
    prepare(true, false);
    vxm_rig_w16(kRecord + 8, 0x8000); vxm_rig_w16(kRecord + 10, 0x8000);
    vxm_rig_w16(kRecord + 24, 0x0000);   // count B 0 (BCD), value 0
    vxm_rig_w16(kRecord + 26, 0);
    vxm_rig_w16(kRecord + 28, 0x0999);   // count A 999 (BCD), value 999
    vxm_rig_w16(kRecord + 30, 999);
    vxm_rig_w16(kRecord + 32, 14985);    // the largest total
    vxm_rig_w16(kRecord + 62, 0xC73D);
    vxm_rig_w16(w_frame_count, 4);       // a multiple of 4: the code steps and wraps
    ASSERT_EQ(vxm_rig_call(kPanelDraw), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 62), 0xC729u);
    const std::vector<Entry> got = entries();
    auto at = [](int dx, int dy) { return std::pair<uint32_t, uint32_t>{((0x8000 + dx) & 0xFFFF) >> 6, ((0x8000 + dy) & 0xFFFF) >> 6}; };
    std::vector<Entry> want = {
        {0x2330, 0xC755, 0x1000 >> 6, 0x0A00 >> 6, 0x205}, {0x2330, 0xC75F, 0x1000 >> 6, 0x1E00 >> 6, 0x205},
        {0x1130, 0xC741, 0x1000 >> 6, 0x0A00 >> 6, 0x205}, {0x1130, 0xC74B, 0x1000 >> 6, 0x1E00 >> 6, 0x205},
        {0x2330, 0xC73D, 0x1000 >> 6, 0x0B00 >> 6, 0x202},
    };
    auto add = [&](uint32_t attr, uint32_t code, int dx, int dy) {
        const auto p = at(dx, dy);
        want.push_back({attr, code, p.first, p.second, 0x101});
    };
    // Row 1: icon, count 0 (one digit), sign, the last zero; value 0 draws nothing more.
    add(0x1130, 0x7F2B, -0xA00, -0x1500);
    add(0x1130, 0x7F21, -0x580, -0x1080);
    add(0x1130, 0x7F2C, -0x400, -0xF00);
    add(0x1130, 0x7F21, 0x500, -0x600);
    // Row 2: count 999 in three digits, the last zero, two further zeros, 999.
    add(0x1130, 0x7F2B, -0xA00, -0xC00);
    for (int k = 0; k < 3; ++k) add(0x1130, 0x7F21 + 9, -0x580 - 0x180 * k, -0x780 - 0x180 * k);
    add(0x1130, 0x7F2C, -0x400, -0x600);
    add(0x1130, 0x7F21, 0x500, 0x300);
    add(0x1130, 0x7F21, 0x380, 0x180);
    add(0x1130, 0x7F21, 0x200, 0);
    for (int k = 0; k < 3; ++k) add(0x1130, 0x7F21 + 9, 0x80 - 0x180 * k, -0x180 - 0x180 * k);
    // Row 3: the last zero, one further zero, 14985 in five digits, units first.
    add(0x1330, 0x7F21, -0xD00, -0x680);
    add(0x1330, 0x7F21, -0xE80, -0x800);
    const int total_digits[5] = {5, 8, 9, 4, 1};
    for (int k = 0; k < 5; ++k) add(0x1330, 0x7F21 + total_digits[k], -0x1000 - 0x180 * k, -0x980 - 0x180 * k);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) expect_entry(got[i], want[i], std::to_string(i).c_str());
}

TEST(StageEndDisplay, TallyPanelPlayerTwoRowsOnly) {
    prepare(false, true);
    vxm_rig_w16(kRecord + 12, 0x4000); vxm_rig_w16(kRecord + 14, 0x4000);
    vxm_rig_w16(kRecord + 34, 0x0012);   // count B 12
    vxm_rig_w16(kRecord + 36, 60);       // 5 x 12
    vxm_rig_w16(kRecord + 38, 0);
    vxm_rig_w16(kRecord + 40, 0);
    vxm_rig_w16(kRecord + 42, 60);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(kRecord + 62, 0xC729);
    ASSERT_EQ(vxm_rig_call(kPanelDraw), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord + 62), 0xC729u);
    const std::vector<Entry> got = entries();
    // Frame 5; row 1: icon, 2 digits, sign, last zero, one further zero, 2 digits (60);
    // row 2: icon, 1 digit, sign, last zero; row 3: last zero, one zero, 2 digits.
    ASSERT_EQ(got.size(), 5u + 8 + 4 + 4);
    auto px = [](int d) { return (uint32_t)((0x4000 + d) & 0xFFFF) >> 6; };
    expect_entry(got[5], {0x1130, 0x7F2B, px(-0x400), px(-0x880), 0x101}, "icon");
    expect_entry(got[6], {0x1130, 0x7F21 + 2, px(0x80), px(-0x400), 0x101}, "count units");
    expect_entry(got[7], {0x1130, 0x7F21 + 1, px(-0x100), px(-0x580), 0x101}, "count tens");
    expect_entry(got[11], {0x1130, 0x7F21, px(0x800), px(0x380), 0x101}, "value units");
    expect_entry(got[12], {0x1130, 0x7F21 + 6, px(0x680), px(0x200), 0x101}, "value tens");
    expect_entry(got[20], {0x1330, 0x7F21 + 6, px(-0xB80 - 0x180), px(0x380 - 0x180), 0x101}, "total tens");
}
