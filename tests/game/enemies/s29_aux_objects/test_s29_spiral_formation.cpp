// The spiral piece formation: the init's layout of the 73 cells of pool C, the short
// task that it refuses, the course of a whole gathering and picture (which update does
// what), the spiral offsets and their shifts, the scattering and the end, and the
// cycles of the init and of a gathering update.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02086C, UPDATE = 0x020A52;
constexpr uint32_t SOUND = 0x06D8BE, MUSIC_FADE = 0x06D73C, VELOCITY = 0x059980;
constexpr uint32_t FILL = 0x04906A, FADE_04 = 0x048F28, FADE_14 = 0x049010, END = 0x048B1E;
constexpr uint32_t GAUGES = 0x020CDE;
constexpr uint32_t KIND = 0x34;
constexpr int SLOT = 20;
constexpr uint32_t POOL = 0x10D696;

uint32_t cell(int n) { return POOL + 32u * (uint32_t)n; }

// The formation's task in pool C (obj_flags 0x84), its kind's count word `count`, the
// pool's cells holding a pattern that shows what the init leaves alone, stage 2's gauge
// longs in the gauge table.
void begin(uint32_t count = 72) {
    enemy_begin();
    enemy_kind(KIND, count, INIT, UPDATE);
    for (int n = 0; n < 73; ++n)
        for (uint32_t b = 2; b < 32; b += 2) vxm_rig_w16(cell(n) + b, 0xC000u + 0x40u * (uint32_t)n + b);
    for (uint32_t s = 0; s < 7; ++s) {
        vxm_test_rom_poke32(GAUGES + 8 * s, 0x00010000u * (s + 1));
        vxm_test_rom_poke32(GAUGES + 8 * s + 4, 0x00000100u * (s + 1));
    }
    vxm_rig_w16(w_stage, 2);
    // The palette fill: one block (group 0, block 5) in colour 0x0123.
    vxm_test_rom_poke32(0x020E98, 0x000100A0);
    vxm_test_rom_poke16(0x020E9C, 0x0123);
    enemy_task({SLOT, KIND, 0x84, 0});
}

uint16_t r16(int part, uint32_t field) { return (uint16_t)vxm_rig_r16(cell(part) + field); }
uint8_t r8(int part, uint32_t field) { return (uint8_t)vxm_rig_r8(cell(part) + field); }

// The layout a piece gets: home x, y, +16, +28, +30.
struct Piece {
    uint16_t x, y, gather, shift, scatter;
};
Piece layout(int n) {
    if (n < 3) return {(uint16_t)(0x3540 - 0x340 * n), 0x0740, (uint16_t)n, (uint16_t)(1 + n), (uint16_t)(35 - 2 * n)};
    if (n >= 68) {
        const int k = n - 68;
        return {(uint16_t)(0x3540 - 0x340 * k), 0x34C0, (uint16_t)(55 + k), (uint16_t)(1 + k), (uint16_t)(7 - 2 * k)};
    }
    const int r = (n - 3) / 5, c = (n - 3) % 5;
    return {(uint16_t)(0x3880 - 0x340 * c), (uint16_t)(0x0A80 + 0x340 * r), (uint16_t)(3 + 4 * r + c), (uint16_t)c,
            (uint16_t)(35 - 2 * r - 2 * c)};
}

// The sound-script starts of a pass, by their D0.
std::vector<uint32_t> sounds(const EnemyPass& p) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : enemy_calls(p, SOUND)) out.push_back(c.d[0] & 0xFFFF);
    return out;
}

}  // namespace

// Spot checks of the layout, every piece's fields, the picture parts and the counters;
// the pieces of the first row keep their old position; the start sound ends the init.
TEST(SpiralFormation, InitLaysOutThePieces) {
    begin();
    vxm_rig_w16(w_large_enemy_present, 1);
    vxm_rig_w16(w_formation_count, 5);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_part(SLOT, 0), POOL);
    EXPECT_EQ(r16(67, 6), 0x2B80u);
    EXPECT_EQ(r16(67, 8), 0x3180u);
    EXPECT_EQ(r16(67, 16), 55u);
    EXPECT_EQ(r16(67, 28), 4u);
    EXPECT_EQ(r16(67, 30), 3u);
    EXPECT_EQ(r16(70, 6), 0x2EC0u);
    EXPECT_EQ(r16(70, 8), 0x34C0u);
    EXPECT_EQ(r16(70, 16), 57u);
    EXPECT_EQ(r16(70, 28), 3u);
    EXPECT_EQ(r16(70, 30), 3u);
    for (int n = 0; n <= 70; ++n) {
        SCOPED_TRACE(n);
        const Piece e = layout(n);
        EXPECT_EQ(r8(n, 0), 0x80u);
        EXPECT_EQ(r16(n, 2), 0x1930u);
        EXPECT_EQ(r16(n, 4), 0x5EA3u);
        if (n < 3) {
            EXPECT_EQ(r16(n, 6), 0xC000u + 0x40u * (uint32_t)n + 6);
            EXPECT_EQ(r16(n, 8), 0xC000u + 0x40u * (uint32_t)n + 8);
        } else {
            EXPECT_EQ(r16(n, 6), e.x);
            EXPECT_EQ(r16(n, 8), e.y);
        }
        EXPECT_EQ(r16(n, 10), 0x0101u);
        EXPECT_EQ(vxm_rig_r32(cell(n) + 12), 0xFE00FE00u);
        EXPECT_EQ(r16(n, 16), e.gather);
        EXPECT_EQ(r16(n, 18), 0u);
        EXPECT_EQ(r16(n, 20), e.x);
        EXPECT_EQ(r16(n, 22), e.y);
        EXPECT_EQ(r16(n, 24), 0u);
        EXPECT_EQ(r8(n, 26), 120u);
        EXPECT_EQ(r8(n, 27), 0xD0u);
        EXPECT_EQ(r16(n, 28), e.shift);
        EXPECT_EQ(r16(n, 30), e.scatter);
    }
    // The picture parts' fields (size 4: a long), and the words the init leaves alone.
    struct Field {
        int part;
        uint32_t offset, size, value;
    } const fields[] = {
        {71, 0, 4, 0x80001930}, {71, 4, 2, 0x5E05}, {71, 6, 4, 0x32001E00}, {71, 10, 2, 0x040C},
        {71, 12, 4, 0xF800E800}, {71, 16, 2, 3},     {71, 18, 2, 6},         {71, 20, 2, 0xC000 + 0x40 * 71 + 20},
        {72, 0, 4, 0x80001900}, {72, 4, 2, 0x5E8D}, {72, 6, 4, 0x33001E00}, {72, 10, 2, 0x0208},
        {72, 12, 4, 0xFC00F000}, {72, 16, 2, 3},     {72, 18, 2, 4},         {72, 20, 2, 1},
        {72, 22, 2, 120},        {72, 24, 2, 0xC000 + 0x40 * 72 + 24},
    };
    for (const Field& f : fields) {
        const uint32_t at = cell(f.part) + f.offset;
        EXPECT_EQ(f.size == 4 ? vxm_rig_r32(at) : vxm_rig_r16(at), f.value) << f.part << " +" << f.offset;
    }
    const uint32_t task = enemy_record(SLOT);
    EXPECT_EQ(vxm_rig_r16(task + 22), 0x033Bu);
    EXPECT_EQ(vxm_rig_r16(task + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(w_formation_count), 71u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
    EXPECT_EQ(enemy_returns(p, MUSIC_FADE), std::vector<uint32_t>{0x020A36});
    EXPECT_EQ(sounds(p), std::vector<uint32_t>{0xB0});
    ASSERT_FALSE(p.calls.empty());
    EXPECT_EQ(p.calls.back().address, SOUND);   // the last routine entered: the tail
    EXPECT_EQ(p.status & 0x8000, 0x8000);
    EXPECT_TRUE(p.sprites.empty());
}

// The course of the gathering and the picture, update by update (the init runs on
// frame 0): the repeated sound, the first and last arrivals, the palette fills, the
// fade of type 4, part B's second look, the gauge and the start of the scattering.
TEST(SpiralFormation, GatheringAndPictureCourse) {
    begin();
    enemy_pass(SLOT);
    std::vector<int> sound54, fills, fade4, fade14, sound_e0;
    int first_arrival = -1, last_arrival = -1, second_look = -1, gauge = -1, scatter = -1;
    for (int u = 1; u <= 246; ++u) {
        const uint16_t count_before = (uint16_t)vxm_rig_r16(w_formation_count);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0) << u;
        ASSERT_EQ(p.status & 0x8000, 0x8000) << u;
        for (uint32_t s : sounds(p)) (s == 0x54 ? sound54 : sound_e0).push_back(u);
        if (!enemy_calls(p, FILL).empty()) fills.push_back(u);
        if (!enemy_calls(p, FADE_04).empty()) fade4.push_back(u);
        if (!enemy_calls(p, FADE_14).empty()) fade14.push_back(u);
        const uint16_t count = (uint16_t)vxm_rig_r16(w_formation_count);
        if (count_before == 71 && count < 71 && first_arrival < 0) {
            first_arrival = u;
            EXPECT_EQ(count, 70u);
            EXPECT_EQ(r8(72, 0) & 2, 2u);
        }
        if (count_before != 0 && count == 0) last_arrival = u;
        if (second_look < 0 && (r8(72, 0) & 4)) {
            second_look = u;
            EXPECT_EQ(r16(72, 2), 0x1930u);
            EXPECT_EQ(r16(72, 4), 0x5E35u);
            EXPECT_EQ(r16(72, 10), 0x020Bu);
            EXPECT_EQ(vxm_rig_r32(cell(72) + 12), 0xFC00EA00u);
        }
        if (gauge < 0 && vxm_rig_r32(w_gauge_value) == 0x00030000u) {
            gauge = u;
            EXPECT_EQ(vxm_rig_r32(w_gauge_unit), 0x00000300u);
            EXPECT_EQ(vxm_rig_r8(w_event_flags2) & 1, 1u);
        }
        if (scatter < 0 && vxm_rig_r16(enemy_record(SLOT) + 24) == 1) {
            scatter = u;
            EXPECT_EQ(count, 71u);
            EXPECT_EQ(r8(71, 0) & 2, 0u);
            EXPECT_EQ(r8(72, 0) & 2, 0u);
        }
    }
    EXPECT_EQ(sound54, (std::vector<int>{59, 118, 177}));
    EXPECT_EQ(first_arrival, 60);
    EXPECT_EQ(last_arrival, 117);
    EXPECT_EQ(fills, (std::vector<int>{120, 245}));
    EXPECT_EQ(fade4, std::vector<int>{123});
    EXPECT_EQ(second_look, 126);
    EXPECT_EQ(gauge, 245);
    EXPECT_EQ(scatter, 246);
    EXPECT_EQ(fade14, std::vector<int>{246});
    EXPECT_EQ(sound_e0, std::vector<int>{246});
    // Part 0's drawing mark is set by every update; A's bit 1 came with the fade.
    EXPECT_EQ(r8(0, 0) & 2, 2u);
}

// Part B's looks from its second one (update 126, where its frame counter runs out
// first): 0x5E35 + 22n, each for two frames, back to 0x5E35 where 0x5E8D would come.
TEST(SpiralFormation, PictureAnimation) {
    begin();
    enemy_pass(SLOT);
    for (int u = 1; u <= 125; ++u) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    std::vector<uint16_t> codes;
    for (int u = 126; u <= 135; ++u) {
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        codes.push_back(r16(72, 4));
    }
    const std::vector<uint16_t> expect = {0x5E35, 0x5E4B, 0x5E4B, 0x5E61, 0x5E61,
                                          0x5E77, 0x5E77, 0x5E35, 0x5E35, 0x5E4B};
    EXPECT_EQ(codes, expect);
}

// The spiral offsets: on update 1 every cell but cell 0 waits at home + the offset of
// radius 120 and direction 0xD0, its x offset shifted by its +28 (up to 3 in the end
// rows, 4 in the block's last column), y by 4; the velocity routine's dx/dy for that
// radius and direction are what cell 3 (shift 0) shows. A piece with a shift of 16
// has no x offset at all. Codes: direction 0xD0 gives sector ((0xD0 + 0x40) >> 3) & 0x1E
// = 0x02 (0x110 >> 3 = 0x22).
TEST(SpiralFormation, GatheringOffsetsAndShifts) {
    begin();
    enemy_pass(SLOT);
    vxm_rig_w16(cell(8) + 28, 16);   // cell 8 (row 1, column 0): shift 16
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const uint16_t dx = (uint16_t)(r16(3, 6) - layout(3).x);
    const uint16_t dy16 = (uint16_t)(r16(3, 8) - layout(3).y);
    EXPECT_NE(dx, 0u);
    EXPECT_EQ(dy16 & 0xF, 0u);   // y shifted by 4
    for (int n = 1; n <= 70; ++n) {
        SCOPED_TRACE(n);
        const Piece e = layout(n);
        const uint16_t shift = n == 8 ? 16 : e.shift;
        EXPECT_EQ(r16(n, 6), (uint16_t)(e.x + (shift >= 16 ? 0 : (uint16_t)(dx << shift))));
        EXPECT_EQ(r16(n, 8), (uint16_t)(e.y + dy16));
        EXPECT_EQ(r16(n, 4), 0x5EA5u);
        EXPECT_EQ(r8(n, 26), 120u);
        EXPECT_EQ(r8(n, 27), 0xD0u);
        EXPECT_EQ(r16(n, 16), (uint16_t)(e.gather - 1));
    }
    // Cell 0 spiralled one step: radius 118, direction 0xD2 (the same sector).
    EXPECT_EQ(r8(0, 26), 118u);
    EXPECT_EQ(r8(0, 27), 0xD2u);
    EXPECT_EQ(r16(0, 4), 0x5EA5u);
    // Every velocity call: the radius in D0, the direction in D1, piece by piece.
    const std::vector<VxmRigCall> calls = enemy_calls(p, VELOCITY);
    ASSERT_EQ(calls.size(), 71u);
    EXPECT_EQ(calls[0].d[0], 118u);
    EXPECT_EQ(calls[0].d[1], 0xD2u);
    EXPECT_EQ(calls[1].d[0], 120u);
    EXPECT_EQ(calls[1].d[1], 0xD0u);
    EXPECT_EQ(enemy_returns(p, VELOCITY)[0], 0x020AE6u);
}

// An arrival turns the piece by 0x80 + 2 and leaves it where it is from then on; the
// scattering moves only y by the shift and marks a piece that leaves the band; when
// the last one has left, the flags are set and the task ends with all cells released.
TEST(SpiralFormation, ArrivalScatteringAndEnd) {
    begin();
    vxm_rig_w16(w_tally1_w10, 0x1234);
    vxm_rig_w16(w_tally2_w10, 0x5678);
    enemy_pass(SLOT);
    for (int u = 1; u <= 60; ++u) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    // Cell 0 arrived on update 60: direction 0xD0 + 59 x 2 + 0x80 + 2 = 0xC8 (mod 256).
    EXPECT_EQ(r8(0, 26), 0u);
    EXPECT_EQ(r8(0, 27), 0xC8u);
    const uint32_t arrived_at = vxm_rig_r32(cell(0) + 6);
    const uint16_t arrived_code = r16(0, 4);
    EXPECT_EQ(arrived_code, 0x5EA3u);   // (0xC8 + 0x40) >> 3 = 0x21, AND 0x1E: 0
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r32(cell(0) + 6), arrived_at);
    EXPECT_EQ(r16(0, 4), arrived_code);
    for (int u = 62; u <= 246; ++u) ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    ASSERT_EQ(vxm_rig_r16(enemy_record(SLOT) + 24), 1u);
    // Update 247: cell 70 (scattering delay 3) waits at home + the radius-0 offset,
    // its x not shifted.
    int ended = -1;
    for (int u = 247; u < 600; ++u) {
        const uint16_t count = (uint16_t)vxm_rig_r16(w_formation_count);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (p.status == 0) {
            ended = u;
            EXPECT_GE(count, 1u);
            break;
        }
        EXPECT_EQ(vxm_rig_r16(w_formation_done), 0u);
        EXPECT_EQ(vxm_rig_r16(w_tally1_w10), 0x1234u);
        for (int n = 0; n <= 70; ++n) {
            if (r8(n, 0) & 1) {
                const uint16_t y = r16(n, 8);
                EXPECT_GE((uint16_t)(y + 0x1400), 0x5800u) << n;
            }
        }
    }
    ASSERT_GT(ended, 247);
    EXPECT_EQ(vxm_rig_r16(w_formation_done), 1u);
    EXPECT_EQ(vxm_rig_r16(w_tally1_w10), 0u);
    EXPECT_EQ(vxm_rig_r16(w_tally2_w10), 0u);
    EXPECT_EQ(vxm_rig_r16(w_pulse_off), 1u);
    EXPECT_EQ(vxm_rig_r16(w_formation_count), 0u);
    for (int n = 0; n < 73; ++n) EXPECT_EQ(r8(n, 0), 1u) << n;
}

// The init's own cycles, the library apart: the set-up 36; the first row 3 x (200 + 20)
// and its DBRAs 2 x 10 + 14; 20 before the block; per block row 20, 5 x (224 + 20) and
// 4 x 10 + 14, then 16 and its DBRA (13 rows, 12 x 10 + 14); the last row 28 and
// 3 x (224 + 20) + 34; picture A 140, picture B 164; the counters, the calls and the
// tail 112: 19124.
TEST(SpiralFormation, InitCycles) {
    begin();
    enemy_pass(SLOT);
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = enemy_part(SLOT, 0);
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    const uint64_t own = CPU.cycles - before - vxm_rig_entry_cycles(MUSIC_FADE) - vxm_rig_entry_cycles(SOUND);
    EXPECT_EQ(own, 19124u);
}

// Update 1's own cycles, the velocity routine apart: the sound countdown 46, the mark
// 20, the set-up 56; 70 waiting cells at 280 and cell 0 spiralling at 298, plus 2 per
// shift step (142 in all) and the last DBRA's 4; the BRA.W 10; picture A's test 26,
// picture B's test and the RTS 42: 20386. The loop's check points.
TEST(SpiralFormation, GatheringUpdateCycles) {
    begin();
    enemy_pass(SLOT);
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = enemy_part(SLOT, 0);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(UPDATE, 0x020CBA);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    const uint64_t own = CPU.cycles - before - vxm_rig_entry_cycles(VELOCITY);
    EXPECT_EQ(own, 20386u);
    EXPECT_EQ(vxm_rig_check_points().size(), 70u);
    EXPECT_EQ(vxm_rig_check_points()[0], 0x020AFAu);
}
