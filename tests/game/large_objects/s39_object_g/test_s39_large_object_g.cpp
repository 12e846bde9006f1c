// Large object G's init and arrival, run through the generic object task: the fighting
// layout and its guard, the set-up, the ring (offsets, appearance, widening, narrowing
// and their counted frames), the stage switch, both approaches, the end, and the drawing
// passes of every arrival frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = VXM_TEST_LARGE_G_KIND;
constexpr uint32_t kInit = 0x03AE0A, kMain = 0x03AF0E, kOverlay = 0x03DAF0, kBurst = 0x03E1F4, kStep = 0x03E26A;
constexpr uint32_t kPartSetup = 0x059F28, kPaletteLoad = 0x049034, kTextFill = 0x01FD3A, kVelocity256 = 0x059980,
                   kTrailFind = 0x0507E2, kFade04 = 0x048F28, kAddRegsA = 0x05A91A, kAddObjA = 0x05A8FA,
                   kAddObjB = 0x05A9EE, kAddRegsB = 0x05AA24, kObjTaskEnd = 0x048B0C;
constexpr int kSlot = 9;
constexpr uint32_t kN = 27;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

uint32_t task() { return enemy_record(kSlot); }
uint32_t part(uint32_t k) { return enemy_part(kSlot, (int)k); }

// G started in slot 9 with the image's tables, the view at `view_y`.
void arrange(uint32_t count_word = kN, uint16_t view_y = 0x0200) {
    enemy_begin();
    enemy_kind(kKind, count_word, kInit, kMain);
    vxm_test_template_for_large_g_init(vxm_program_rom);
    vxm_test_arrival_for_large_g_main(vxm_program_rom);
    vxm_test_palettes_for_large_g_arrival(vxm_program_rom);
    vxm_rig_w16(w_view_y, view_y);
    vxm_rig_w8(w_event_flags, 0x42);
    enemy_task({kSlot, kKind, 0x80, 0});
}

// The real rc_velocity_256 for (speed, direction).
std::pair<uint16_t, uint16_t> velocity256(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(kVelocity256), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}
std::pair<uint16_t, uint16_t> velocity64(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(0x0596C4), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}

// The ring offset of (r, a) worked from the two velocity steps as the ring stretches it.
std::pair<uint16_t, uint16_t> ring_offset(uint32_t r, uint32_t a) {
    uint16_t sx = 0, sy = 0;
    if (r >> 8) {
        const auto big = velocity256(0xFF, a);
        for (uint32_t i = 0; i < (r >> 8); ++i) {
            sx = (uint16_t)(sx + big.first);
            sy = (uint16_t)(sy + big.second);
        }
    }
    const auto small = velocity256(r & 0xFF, a);
    int16_t ox = (int16_t)(sx + small.first);
    const int16_t t = (int16_t)(sy + small.second);
    const int16_t oy = (int16_t)(t + (t >> 1));
    if (((a + 0x40) & 0xFF) < 0x80) ox = (int16_t)(ox >> 1);
    return {(uint16_t)ox, (uint16_t)oy};
}

}  // namespace

TEST(LargeObjectG, InitLaysOutTheFightingParts) {
    arrange();
    // A template of long entries (even parts) and short ones (odd parts), every status
    // byte 0xC5 and flag byte 0x3C.
    std::vector<EnemyPartEntry> entries;
    for (uint32_t k = 0; k <= kN; ++k) {
        EnemyPartEntry e{};
        e.status_attr = (k & 1) ? 0x453C2200u : 0xC53C2200u;
        e.code = (uint16_t)(0x7000 + k);
        e.size = 0x0202;
        e.box_lr = 0x11111111;
        e.last = 0x00000000;
        entries.push_back(e);
    }
    enemy_template(G_TEMPLATE, entries, {0xFFFF, 0xFFFF});
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t t = task();
    EXPECT_EQ(r32(t + 54), G_TEMPLATE + 14 * 28 + 14 * 16);
    EXPECT_EQ(r32(t + 22), 0x00050800u);
    EXPECT_EQ(r16(t + 26), 0u);
    EXPECT_EQ(r16(t + 28), 200u);
    EXPECT_EQ(r16(t + 30), 0u);
    EXPECT_EQ(r32(t + 32), 0x3C002800u);
    EXPECT_EQ(r16(t + 36), 0u);
    EXPECT_EQ(r16(t + 40), 0u);
    EXPECT_EQ(r16(t + 42), 8u);
    EXPECT_EQ(r16(t + 44), 0x6ECFu);
    EXPECT_EQ(r32(t + 46), 0u);
    EXPECT_EQ(r8(w_event_flags), 0x47u);
    const std::vector<uint32_t> hittable = {7, 10, 11, 12, 13, 16, 17, 18, 19, 24, 25};
    for (uint32_t k = 0; k <= kN; ++k) {
        const bool hit = std::find(hittable.begin(), hittable.end(), k) != hittable.end();
        EXPECT_EQ(r8(part(k)), hit ? 0x80u : 0xC5u) << k;
        EXPECT_EQ(r8(part(k) + 1), 0x3Cu) << k;
        EXPECT_EQ(r16(part(k) + 4), 0x7000u + k) << k;
    }
    // Part 0 and the eighteen history longs at (0x3800, 0x1E00 - 0x0200).
    EXPECT_EQ(r32(part(0) + 6), 0x38001C00u);
    for (uint32_t k : {1u, 2u, 3u, 4u, 14u, 15u})
        for (uint32_t f : {20u, 24u, 28u}) EXPECT_EQ(r32(part(k) + f), 0x38001C00u) << k << " " << f;
    // The untouched longs of the parts in between keep the template's.
    EXPECT_EQ(r32(part(6) + 16), 0x11111111u);
    EXPECT_EQ(r32(part(5) + 16), 0u);   // a short entry clears +16
    // The text layer filled.
    EXPECT_EQ(r32(0x705E9C), 0x40000009u);
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x03AE18});
    EXPECT_EQ(enemy_returns(p, kTextFill), std::vector<uint32_t>{0x03AE68});
    // MOVEA 4, LEA 12, JSR 20, MOVE.L 16, two BSET 48, MOVE.L #24, CLR 16, MOVE.W #16,
    // CLR 16, MOVE.L #24, two CLR 32, two MOVE.W #32, CLR.L 24, JSR 20, MOVEQ 4,
    // eleven MOVE.B 132, MOVE.L #24, MOVE.W abs 16, SUB 16, MOVE.L 16, 18 x MOVE.L 288,
    // RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, 0x03AEF6), 816u);
}

TEST(LargeObjectG, InitRunsAgainToTheSameFieldsAndRegisters) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    const uint32_t t = task();
    vxm_rig_w16(t + 44, 0x6ED7);
    vxm_rig_w32(t + 22, 5);
    vxm_rig_w16(part(0) + 6, 0x1234);
    for (int i = 1; i <= 6; ++i) CPU.d[i] = 0x11111111u * (uint32_t)i;
    CPU.d[7] = 0x77777777;
    CPU.a[5] = t;
    CPU.a[6] = part(0);
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    EXPECT_EQ(r32(t + 22), 0x00050800u);
    EXPECT_EQ(r16(t + 44), 0x6ECFu);
    EXPECT_EQ(r32(part(0) + 6), 0x38001C00u);
    EXPECT_EQ(CPU.d[0], 0x38001C00u);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0x0200u);
    EXPECT_EQ(CPU.a[0], r32(t + 54));
    EXPECT_EQ(CPU.a[0], G_TEMPLATE + 28 * 28);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)i) << i;
}

// Twenty-eight parts are enough: no warning, the task lives. (One fewer is the part-count
// guards' table.)
TEST(LargeObjectG, InitTakesTwentyEightParts) {
    arrange(27);
    enemy_record_warnings(true);
    const EnemyPass p = enemy_pass(kSlot);
    enemy_record_warnings(false);
    EXPECT_EQ(enemy_warnings().size(), 0u);
    EXPECT_NE(p.status, 0u);
}

// ---- the particles and the overlay -------------------------------------------------

namespace {

constexpr uint32_t kTable = w_player_sparks1;
uint32_t rec(uint32_t i) { return kTable + 8 * i; }
uint8_t tab128(uint32_t i) { return (uint8_t)(0x05 + 3 * i); }
uint8_t tab64c(uint32_t i) { return (uint8_t)(0x70 + i); }
uint8_t tab64a(uint32_t i) { return (uint8_t)(0x10 + i); }

void arrange_particles() {
    enemy_begin();
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(RANDOM_TAB128 + i, tab128(i));
    for (uint32_t i = 0; i < 64; ++i) {
        vxm_test_rom_poke8(RANDOM_TAB64C + i, tab64c(i));
        vxm_test_rom_poke8(RANDOM_TAB64A + i, tab64a(i));
    }
    for (uint32_t i = 0; i < 32; ++i)
        for (uint32_t b = 0; b < 8; b += 2) vxm_rig_w16(rec(i) + b, 0);
    vxm_rig_w16(w_random_index, 0);
}

}  // namespace

TEST(LargeObjectGParticles, StartTakesTheFirstFourFreeRecords) {
    arrange_particles();
    for (uint32_t i : {0u, 2u}) vxm_rig_w16(rec(i), 0x8000);
    std::pair<uint16_t, uint16_t> steps[4];
    for (uint32_t n = 0; n < 4; ++n) steps[n] = velocity64(8, tab128(3 * n + 1));
    vxm_rig_trace_entries(true);
    CPU.d[2] = 0x00002000;
    CPU.d[3] = 0xFFFFF000;   // y 0xF000
    CPU.d[4] = 8;
    ASSERT_EQ(vxm_rig_call(kBurst), 0);
    // The registers the caller saves: D2 and D3 come back from the stack.
    EXPECT_EQ(CPU.d[2], 0x00002000u);
    EXPECT_EQ(CPU.d[3], 0xFFFFF000u);
    const uint32_t taken[4] = {1, 3, 4, 5};
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t r = rec(taken[n]);
        SCOPED_TRACE(taken[n]);
        EXPECT_EQ(r16(r), 0x8000u);
        // Draws: tab128 at index 3n + 1, tab64c at 3n + 2 and 3n + 3.
        const uint32_t dir = tab128(3 * n + 1);
        EXPECT_EQ(r8(r + 7), dir);
        EXPECT_EQ(r8(r + 6), (uint8_t)(32 + tab64c(3 * n + 2) + tab64c(3 * n + 3)));
        const auto step = steps[n];
        EXPECT_EQ(r16(r + 2), (uint16_t)(0x2000 + 9 * step.first));
        EXPECT_EQ(r16(r + 4), (uint16_t)(0xF000 + 9 * step.second));
    }
    EXPECT_EQ(r16(rec(6)), 0u);
    EXPECT_EQ(r16(w_random_index), 12u);
    // 32 + 0x72 + 0x73 wraps to 0x05.
    EXPECT_EQ(r8(rec(1) + 6), 0x05u);
    EXPECT_EQ(vxm_rig_returns_of(0x0596C4), (std::vector<uint32_t>{0x03E248, 0x03E248, 0x03E248, 0x03E248}));
    EXPECT_EQ(vxm_rig_returns_of(0x057EBA)[0], 0x03E218u);
    EXPECT_EQ(vxm_rig_returns_of(0x05810C)[0], 0x03E228u);
    EXPECT_EQ(vxm_rig_returns_of(0x05810C)[1], 0x03E232u);
}

TEST(LargeObjectGParticles, StartFindsNoFreeRecordInAFullTable) {
    arrange_particles();
    for (uint32_t i = 0; i < 32; ++i) vxm_rig_w16(rec(i), 0x8000);
    vxm_rig_trace_check_points(0x03E1F4, 0x03E266);
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kBurst), 0);
    // LEA 12, MOVEQ 4, MOVE.W 8; 32 x (BTST 12, BNE 10, ADDQ 8); 31 DBRA 10 and 14; RTS 16.
    EXPECT_EQ(CPU.cycles - c0, 1324u);
    EXPECT_EQ(r16(w_random_index), 0u);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(31, 0x03E260));
}

TEST(LargeObjectGParticles, StepMovesDrawsAndAges) {
    struct Case {
        uint8_t life, dir, tab;           // the tab64a byte drawn
        uint16_t code;
        bool freed;
        uint8_t life_after;
    };
    const Case cases[] = {
        {20, 0x13, 0x25, 0x1E93 + 0x25, false, 19},
        {1, 0x20, 0x00, 0x1E96, true, 0},       // a 0 shows as 3; the last frame frees
        {0, 0x05, 0xFF, 0x1E93 + 0xFF, false, 0xFF},   // a life of 0 wrapped lasts 256 frames
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        arrange_particles();
        vxm_test_rom_poke8(RANDOM_TAB64A + 1, c.tab);
        vxm_rig_w16(rec(4), 0x8000);
        vxm_rig_w16(rec(4) + 2, 0x3000);
        vxm_rig_w16(rec(4) + 4, 0x1000);
        vxm_rig_w8(rec(4) + 6, c.life);
        vxm_rig_w8(rec(4) + 7, c.dir);
        const auto v = velocity64(c.life, c.dir);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_part_call(kStep, ENEMY_SCRATCH, ENEMY_SCRATCH);
        ASSERT_EQ(p.stop, 0);
        const uint16_t x = (uint16_t)(0x3000 + v.first), y = (uint16_t)(0x1000 + v.second);
        EXPECT_EQ(r16(rec(4) + 2), x);
        EXPECT_EQ(r16(rec(4) + 4), y);
        ASSERT_EQ(p.staging_b.size(), 1u);
        const EnemySprite& s = p.staging_b[0];
        EXPECT_EQ(s.w[1], 0x3230u);
        EXPECT_EQ(s.w[2], c.code);
        EXPECT_EQ(s.w[3], (uint16_t)(x - 0x200));
        EXPECT_EQ(s.w[4], (uint16_t)(y - 0x200));
        EXPECT_EQ(s.w[5], 0x0101u);
        EXPECT_EQ(r8(rec(4)), c.freed ? 0u : 0x80u);
        EXPECT_EQ(r8(rec(4) + 6), c.life_after);
        EXPECT_EQ(enemy_returns(p, 0x0596C4), std::vector<uint32_t>{0x03E28A});
        EXPECT_EQ(enemy_returns(p, kAddRegsB), std::vector<uint32_t>{0x03E2CA});
        EXPECT_EQ(r16(w_random_index), 1u);
    }
}

TEST(LargeObjectGParticles, OverlayAdvancesOnOddFramesWhileTheSecondApproachRuns) {
    struct Case {
        uint8_t stage;        // part 0 +31
        uint16_t frame, code, attr;
        int calls;
        uint16_t code_after;
        size_t drawn;
        uint16_t drawn_attr;
    };
    const Case cases[] = {
        {0xF7, 0x0101, 0x6ED1, 0x0004, 1, 0x6ED1, 0, 0},           // bit 3 clear: nothing
        {0x08, 0x0101, 0x6EDB, 0x00FF, 1, 0x6ECF, 1, 0x2424},      // odd: 0x6EDB wraps
        {0x08, 0x0102, 0x6EDB, 0xFFFB, 1, 0x6EDB, 1, 0x2420},      // even: kept
        {0x08, 0x0103, 0x6ECF, 0x0000, 2, 0x6ED3, 2, 0x2420},      // two calls advance twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        enemy_begin();
        const uint32_t t = ENEMY_SCRATCH, p0 = ENEMY_SCRATCH + 0x100, pk = ENEMY_SCRATCH + 0x200;
        vxm_rig_w32(t + 6, p0);
        vxm_rig_w8(p0 + 31, c.stage);
        vxm_rig_w16(t + 44, c.code);
        vxm_rig_w16(pk + 2, c.attr);
        vxm_rig_w16(pk + 6, 0x2000);
        vxm_rig_w16(pk + 8, 0x0300);
        vxm_rig_w16(w_frame_count, c.frame);
        std::vector<EnemySprite> drawn;
        for (int i = 0; i < c.calls; ++i) {
            const EnemyPass p = enemy_part_call(kOverlay, t, pk);
            ASSERT_EQ(p.stop, 0);
            drawn.insert(drawn.end(), p.staging_a.begin(), p.staging_a.end());
            if (!p.staging_a.empty()) { EXPECT_EQ(enemy_returns(p, kAddRegsA), std::vector<uint32_t>{0x03DB3E}); }
        }
        EXPECT_EQ(r16(t + 44), c.code_after);
        ASSERT_EQ(drawn.size(), c.drawn);
        if (!drawn.empty()) {
            EXPECT_EQ(drawn[0].w[1], c.drawn_attr);
            EXPECT_EQ(drawn.back().w[2], c.code_after);
            EXPECT_EQ(drawn[0].w[3], 0x1A00u);
            EXPECT_EQ(drawn[0].w[4], 0xFF00u);
            EXPECT_EQ(drawn[0].w[5], 0x0102u);
        }
    }
}

// ---- the arrival -------------------------------------------------------------------

namespace {

// The init's pass, then the given number of arrival passes.
EnemyPass run(int passes) {
    EnemyPass p = enemy_pass(kSlot);
    for (int i = 0; i < passes; ++i) {
        p = enemy_pass(kSlot);
        if (p.stop != 0) break;
    }
    return p;
}

// The out parts of a ring frame as the widening leaves them: every part out (bits 3, 4),
// radius `r`, angle `a` + 9k.
void all_out(uint32_t r, uint32_t a) {
    for (uint32_t k = 1; k <= kN; ++k) {
        vxm_rig_w8(part(k) + 1, 0x18);
        vxm_rig_w16(part(k) + 24, r);
        vxm_rig_w8(part(k) + 27, (uint8_t)(a + 9 * k));
    }
}

}  // namespace

TEST(LargeObjectGArrival, SetUpFrameLoadsTheArrivalLayoutAndRunsTheRing) {
    arrange();
    for (uint32_t i = 0; i < 32; ++i) vxm_rig_w16(w_player_sparks1 + 8 * i, 0x8000);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t t = task();
    for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(r16(w_player_sparks1 + 8 * i), 0u) << i;
    std::vector<uint32_t> loads;
    for (const VxmRigCall& c : enemy_calls(p, kPaletteLoad)) loads.push_back(c.a[0]);
    EXPECT_EQ(loads, (std::vector<uint32_t>{0x03AEFE, 0x03AF06, 0x03E192, 0x03E19A, 0x03E1A2, 0x03E1AA}));
    EXPECT_EQ(enemy_returns(p, kPaletteLoad),
              (std::vector<uint32_t>{0x03D7C6, 0x03D7D2, 0x03D802, 0x03D802, 0x03D802, 0x03D802}));
    EXPECT_EQ(enemy_calls(p, kPartSetup)[0].a[0], G_ARRIVAL_TEMPLATE);
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x03D7E0});
    EXPECT_EQ(enemy_returns(p, kStep), std::vector<uint32_t>{0x03D846});
    EXPECT_EQ(r16(t + 30), 1u);
    EXPECT_EQ(r16(t + 32), 32u);
    EXPECT_EQ(r16(t + 34), 24u);
    // Every part coming out, its delay counted once by the ring frame that followed.
    const uint32_t p0 = r32(part(0) + 6);
    for (uint32_t k = 1; k <= kN; ++k) {
        SCOPED_TRACE(k);
        // Active with a clear flag byte (the template's bit 2 of the body parts too), but
        // for the depth pass's bits 0 and 1.
        EXPECT_EQ(r16(part(k)), 0x8003u);
        const uint32_t a = 256 * (k - 1) / 27;
        EXPECT_EQ(r8(part(k) + 27), a);
        EXPECT_EQ(r16(part(k) + 24), 0x0100u);
        EXPECT_EQ(r8(part(k) + 19), 3 * k - 1);
        const auto o = ring_offset(0x0100, a);
        EXPECT_EQ(r16(part(k) + 6), (uint16_t)((p0 >> 16) + o.first));
        EXPECT_EQ(r16(part(k) + 8), (uint16_t)(p0 + o.second));
    }
    // Nothing is out and the ring is wider than 0xF0: nothing is drawn.
    EXPECT_EQ(p.staging_b.size(), 0u);
    EXPECT_EQ(p.staging_a.size(), 0u);
}

TEST(LargeObjectGArrival, RingOffsetsStretchYAndHalveXOnOneHalf) {
    struct Case {
        uint32_t r, a;
    };
    const Case cases[] = {{0x0100, 0x10}, {0x0040, 0x10}, {0x0240, 0x3F}, {0x0240, 0x40},
                          {0x0240, 0xBF}, {0x0240, 0xC0}, {0x0133, 0x97}, {0x0000, 0x55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        arrange();
        ASSERT_EQ(run(1).stop, 0);
        all_out(c.r, 0);
        vxm_rig_w8(part(5) + 27, c.a);
        const uint32_t p0 = r32(part(0) + 6);
        ASSERT_EQ(enemy_pass(kSlot).stop, 0);
        const auto o = ring_offset(c.r, c.a);
        EXPECT_EQ(r16(part(5) + 6), (uint16_t)((p0 >> 16) + o.first));
        EXPECT_EQ(r16(part(5) + 8), (uint16_t)(p0 + o.second));
        // Widening: the radius and the angle after the offset.
        EXPECT_EQ(r16(part(5) + 24), c.r + 12);
        EXPECT_EQ(r8(part(5) + 27), (c.a + 12) & 0xFF);
    }
    // The stretch with an odd negative t: the shift rounds toward minus infinity.
    arrange();
    uint32_t a = 0, l = 0;
    int16_t t = 0;
    for (l = 0; l < 0x100; ++l) {
        for (a = 0; a < 0x100; a += 3) {
            t = (int16_t)(velocity256(0xFF, a).second + velocity256(l, a).second);
            if (t < 0 && (t & 1)) break;
        }
        if (a < 0x100) break;
    }
    ASSERT_LT(l, 0x100u) << "no step gives an odd negative t";
    ASSERT_EQ(run(1).stop, 0);
    all_out(0x0100 + l, 0);
    vxm_rig_w8(part(5) + 27, a);
    const uint32_t p0 = r32(part(0) + 6);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    const int16_t floor_half = (int16_t)((t - 1) / 2);   // t odd and negative
    EXPECT_EQ(r16(part(5) + 8), (uint16_t)(p0 + t + floor_half));
}

TEST(LargeObjectGArrival, AppearanceShowsTwoFramesAnEntryAndBurstsOnce) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    vxm_rig_trace_entries(true);
    // Part 1 alone comes out in these frames (the ring steps of this image's velocity
    // tables put many parts on one point).
    const EnemyPass first = enemy_pass(kSlot);
    ASSERT_EQ(first.stop, 0);
    for (uint32_t k = 2; k <= kN; ++k) vxm_rig_w8(part(k) + 19, 200);
    // Part 1: delay 3 (one counted in the set-up frame), then 28 entries' frames and out.
    std::vector<uint16_t> codes;
    int bursts = 0, burst_frame = -1;
    for (int f = 0; f < 32; ++f) {
        const EnemyPass p = f == 0 ? first : enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const uint16_t x = (uint16_t)r16(part(1) + 6), y = (uint16_t)r16(part(1) + 8);
        uint16_t code = 0;
        for (const EnemySprite& s : p.staging_a)
            if (s.w[1] == 0x3220 && s.w[3] == (uint16_t)(x - 0x400) && s.w[4] == (uint16_t)(y - 0x400)) {
                EXPECT_EQ(s.w[5], 0x0202u);
                code = s.w[2];
            }
        codes.push_back(code);
        for (const VxmRigCall& c : enemy_calls(p, kBurst))
            if (c.a[0] == part(1)) {
                EXPECT_EQ((uint16_t)c.d[2], x);
                EXPECT_EQ((uint16_t)c.d[3], y);
                ++bursts;
                burst_frame = f;
                EXPECT_EQ(c.d[4], 8u);
                EXPECT_EQ(c.d[2] >> 16, (x & 0x8000) ? 0xFFFFu : 0u);
                EXPECT_EQ(c.ret, 0x03D936u);
            }
    }
    // Frames 0-2 the delay (the set-up frame counts first); entry i on frames 3 + 2i and
    // 4 + 2i; out on frame 31, with nothing drawn.
    for (int f = 0; f < 32; ++f) {
        SCOPED_TRACE(f);
        const uint16_t want = (f >= 3 && f < 31) ? (uint16_t)(VXM_TEST_LARGE_G_APPEAR_CODE + (f - 3) / 2) : 0;
        EXPECT_EQ(codes[f], want);
    }
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(burst_frame, 19);
    EXPECT_EQ(r8(part(1) + 1) & 0x18, 0x18u);
    EXPECT_EQ(r16(part(1) + 16), 29u);
}

TEST(LargeObjectGArrival, RingWidensThenNarrowsOverCountedFrames) {
    arrange();
    ASSERT_EQ(run(1).stop, 0);
    const uint32_t t = task();
    all_out(0x0100, 0);
    // Part 3 still comes out for two frames: those frames do not count.
    vxm_rig_w8(part(3) + 1, 0x00);
    vxm_rig_w8(part(3) + 19, 2);
    vxm_rig_w16(part(2) + 24, 0x02F8);
    for (int f = 0; f < 2; ++f) ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    EXPECT_EQ(r16(part(2) + 24), 0x0304u);
    vxm_rig_w8(part(3) + 1, 0x18);
    EXPECT_EQ(r16(t + 32), 32u);
    // 43 widening steps to 0x0304; 32 counted frames set bit 1.
    for (int f = 0; f < 32; ++f) {
        ASSERT_EQ(r8(part(0) + 31) & 2, 0u) << f;
        ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    }
    EXPECT_EQ(r8(part(0) + 31) & 2, 2u);
    EXPECT_EQ(r16(t + 32), 0u);
    // Out parts widen in every frame, counted or not; part 2 stopped at 0x0304.
    EXPECT_EQ(r16(part(1) + 24), 0x0100u + 34 * 12);
    EXPECT_EQ(r16(part(2) + 24), 0x0304u);
    // Narrowing: 8 a frame while above 64; 64 counts, 72 goes to 64 and does not.
    all_out(64, 0);
    vxm_rig_w16(part(9) + 24, 72);
    const uint32_t a9 = r8(part(9) + 27), a1 = r8(part(1) + 27);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    EXPECT_EQ(r16(t + 34), 24u);
    EXPECT_EQ(r16(part(9) + 24), 64u);
    EXPECT_EQ(r8(part(9) + 27), (a9 + 12) & 0xFF);
    EXPECT_EQ(r8(part(1) + 27), (a1 + 10) & 0xFF);
    for (int f = 0; f < 23; ++f) ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    EXPECT_EQ(r16(t + 34), 1u);
    EXPECT_EQ(r8(part(0) + 31) & 4, 0u);
    // The 24th counted frame switches to the approach in the same frame.
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r8(part(0) + 31) & 4, 4u);
    EXPECT_EQ(enemy_calls(p, 0x059A64).size(), kN);   // every part aimed at its target
}

TEST(LargeObjectGArrival, StageSwitchClearsTheSparksAndAsksForATrail) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        arrange();
        ASSERT_EQ(run(1).stop, 0);
        all_out(64, 0);
        vxm_rig_w16(task() + 34, 1);
        vxm_rig_w8(part(0) + 31, 0x02);
        for (uint32_t i = 0; i < 200; ++i) vxm_rig_w16(w_player_sparks1 + 14 * i, 0x8000);
        for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, full ? 0x100000u : 0u);
        vxm_rig_w32(w_trail_requests + 4, 0x55555555);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        for (uint32_t i = 0; i < 200; ++i) EXPECT_EQ(r16(w_player_sparks1 + 14 * i), 0u) << i;
        EXPECT_EQ(enemy_returns(p, kTrailFind), std::vector<uint32_t>{0x03DBA4});
        if (full) {
            EXPECT_EQ(r32(w_trail_requests), 0x100000u);
            EXPECT_EQ(r32(w_trail_requests + 4), 0x55555555u);
        } else {
            EXPECT_EQ(r32(w_trail_requests), part(0));
            EXPECT_EQ(r32(w_trail_requests + 4), 0u);
        }
        // The first approach's targets, caps and speeds.
        const uint32_t p0 = r32(part(0) + 6);
        EXPECT_EQ(r16(part(0) + 2), kN - 1);
        for (uint32_t k : {1u, 14u, 27u}) {
            SCOPED_TRACE(k);
            const uint32_t want = p0 + r32(G_TARGETS + 4 * (k - 1)) + r32(G_TARGETS_FIRST + 4 * (k - 1));
            EXPECT_EQ(r32(part(k) + 16), want);
            EXPECT_EQ(r16(part(k) + 20), 48u);
            EXPECT_EQ(r8(part(k) + 1) & ~0x01u, 0x08u);
        }
    }
}

TEST(LargeObjectGArrival, ApproachSpeedsByDistance) {
    struct Case {
        uint16_t d;           // x distance to the target (y equal)
        uint8_t speed_before, cap;
        uint16_t frame;
        bool snapped;
        uint8_t speed;
    };
    const Case cases[] = {
        {31, 9, 48, 1, true, 9},      {32, 9, 48, 1, false, 2},   {79, 9, 48, 1, false, 2},
        {80, 9, 48, 1, false, 4},     {0x0400, 9, 16, 4, false, 10},   // over the cap: + 1 on frames & 3 = 0
        {0x0400, 9, 16, 5, false, 9}, {0x0400, 16, 16, 4, false, 16},  // at the cap's byte it stays
        {0x0400, 0xFF, 16, 8, false, 0},                               // above it wraps through 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        arrange();
        ASSERT_EQ(run(1).stop, 0);
        vxm_rig_w8(part(0) + 31, 0x04);
        vxm_rig_w16(part(0) + 2, 5);
        for (uint32_t k = 1; k <= kN; ++k) vxm_rig_w8(part(k) + 1, 0x09);   // arrived
        const uint32_t pk = part(4);
        vxm_rig_w8(pk + 1, 0x08);
        vxm_rig_w32(pk + 6, 0x20001000);
        vxm_rig_w32(pk + 16, (uint32_t)(0x2000 + c.d) << 16 | 0x1000);
        vxm_rig_w16(pk + 20, c.cap);
        vxm_rig_w8(pk + 26, c.speed_before);
        vxm_rig_w16(w_frame_count, c.frame - 1);   // the pass counts it before it runs? no: after
        vxm_rig_w16(w_frame_count, c.frame);
        enemy_motion_freeze(1);                    // no move: the distance is the one set
        ASSERT_EQ(enemy_pass(kSlot).stop, 0);
        if (c.snapped) {
            EXPECT_EQ(r32(pk + 6), (uint32_t)(0x2000 + c.d) << 16 | 0x1000);
            EXPECT_EQ(r8(pk + 1) & 1, 1u);
            EXPECT_EQ(r16(part(0) + 2), 4u);
        } else {
            EXPECT_EQ(r32(pk + 6), 0x20001000u);
            EXPECT_EQ(r8(pk + 1) & 1, 0u);
        }
        EXPECT_EQ(r8(pk + 26), c.speed);
    }
}

TEST(LargeObjectGArrival, ApproachCorrectsForTheScrollAndRetargetsAtTheLastArrival) {
    arrange();
    ASSERT_EQ(run(1).stop, 0);
    vxm_rig_w8(part(0) + 31, 0x04);
    vxm_rig_w16(part(0) + 2, 0);            // one part on its way
    const uint32_t p0 = r32(part(0) + 6);
    for (uint32_t k = 1; k <= kN; ++k) {
        vxm_rig_w8(part(k) + 1, 0x09);
        vxm_rig_w32(part(k) + 6, 0x30002000);
        vxm_rig_w32(part(k) + 16, 0x30002000);
    }
    // Part 20 arrives this frame (within 31 after the view moves).
    vxm_rig_w8(part(20) + 1, 0x08);
    vxm_rig_w32(part(20) + 16, 0x30102000);
    enemy_view(0x0200, 0x0010);
    enemy_motion_freeze(1);                 // nothing moves: the corrections alone show
    vxm_rig_w16(w_fade, 0);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    // Bits 4 and 3, the fade from 0x03E1D2, the second targets (cap 16, speeds 4).
    EXPECT_EQ(r8(part(0) + 31) & 0x1C, 0x1Cu);
    const auto fades = enemy_calls(p, kFade04);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].a[0], G_APPROACH_FADE);
    EXPECT_EQ(fades[0].ret, 0x03DCA4u);
    EXPECT_EQ(r16(part(0) + 2), kN - 1);    // re-targeted; nobody arrives in the second pass
    // Parts before part 20 lost the delta twice (the pass ran again from part 1); the
    // ones after it once.
    const uint32_t p0now = r32(part(0) + 6);
    EXPECT_EQ(p0now, p0 - 0x10);            // the task's own correction of part 0
    EXPECT_EQ(r16(part(5) + 8), (uint16_t)(0x2000 - 0x20));
    EXPECT_EQ(r16(part(25) + 8), (uint16_t)(0x2000 - 0x10));
    for (uint32_t k : {1u, 27u}) {
        EXPECT_EQ(r16(part(k) + 20), 16u);
        EXPECT_EQ(r8(part(k) + 26), 4u);
        const uint32_t want = p0now + r32(G_TARGETS + 4 * (k - 1));
        EXPECT_EQ(r16(part(k) + 16), want >> 16);
        EXPECT_EQ(r16(part(k) + 18), (uint16_t)(want - 0x10));
    }
}

TEST(LargeObjectGArrival, SecondApproachEndsInTheInitAndTheBody) {
    arrange();
    ASSERT_EQ(run(1).stop, 0);
    const uint32_t t = task();
    vxm_rig_w8(part(0) + 31, 0x1C);
    vxm_rig_w16(part(0) + 2, 0);
    for (uint32_t k = 1; k <= kN; ++k) {
        vxm_rig_w8(part(k) + 1, 0x09);
        vxm_rig_w32(part(k) + 6, 0x30002000);
        vxm_rig_w32(part(k) + 16, 0x30002000);
    }
    vxm_rig_w8(part(27) + 1, 0x08);
    vxm_rig_w16(t + 44, 0x6ED9);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, kInit), std::vector<uint32_t>{0x03DCB0});
    // The body ran in the same frame: its first counted frame and its part pass.
    EXPECT_EQ(r16(t + 26), 1u);
    EXPECT_EQ(r8(part(17)), 0xE1u);
    EXPECT_EQ(enemy_returns(p, 0x03BD9C), std::vector<uint32_t>{0x03B66A});
    EXPECT_EQ(r16(t + 44), 0x6ED9u);
    EXPECT_EQ(r8(part(0) + 31), 0x80u);
    EXPECT_EQ(r16(t + 30), 0u);
    EXPECT_EQ(r32(t + 32), 0x3C002800u);
    EXPECT_EQ(r32(t + 54), G_TEMPLATE + 28 * 28);
    EXPECT_EQ(r16(part(5) + 4), VXM_TEST_LARGE_G_CODE + 5);
}

TEST(LargeObjectGArrival, DepthPassDrawsByKeyIntoTheListOfItsHalf) {
    arrange();
    ASSERT_EQ(run(1).stop, 0);
    // Every part out, but only parts 3-6 are seen: the others wait (not out, no bit 2).
    for (uint32_t k = 1; k <= kN; ++k) {
        vxm_rig_w8(part(k) + 1, 0x10);       // in the ring motion, not drawn by depth
        vxm_rig_w16(part(k) + 24, 0x0100);
        vxm_rig_w8(part(k) + 27, 0x80);
    }
    // After this frame's turn of 12: 3 at 0x3F (key 0x3F, A), 4 at 0xC0 (0x3F, A),
    // 5 at 0x40 (0x40, B), 6 at 0xBF (0x40, B).
    const uint8_t angles[4] = {0x33, 0xB4, 0x34, 0xB3};
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_rig_w8(part(3 + i) + 1, 0x18);
        vxm_rig_w8(part(3 + i) + 27, angles[i]);
    }
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    // Equal keys: the higher index first.
    ASSERT_EQ(p.staging_a.size(), 2u);       // 4, 3 by depth; the rest are not out
    EXPECT_EQ(p.staging_a[0].w[2], VXM_TEST_LARGE_G_ARRIVAL_CODE + 4);
    EXPECT_EQ(p.staging_a[1].w[2], VXM_TEST_LARGE_G_ARRIVAL_CODE + 3);
    ASSERT_EQ(p.staging_b.size(), 2u);
    EXPECT_EQ(p.staging_b[0].w[2], VXM_TEST_LARGE_G_ARRIVAL_CODE + 6);
    EXPECT_EQ(p.staging_b[1].w[2], VXM_TEST_LARGE_G_ARRIVAL_CODE + 5);
    EXPECT_EQ(r8(part(3) + 29), 0x3Fu);
    EXPECT_EQ(r8(part(4) + 29), 0x3Fu);
    EXPECT_EQ(r8(part(5) + 29), 0x40u);
    EXPECT_EQ(r8(part(6) + 29), 0x40u);
    EXPECT_EQ(r8(part(3)) & 2, 0u);
    EXPECT_EQ(r8(part(5)) & 2, 2u);
    // The last choice: the highest key, 0x73 (angle 0x8C), of the lowest index.
    EXPECT_EQ(r32(task() + 54), part(1));
    // Every part taken once.
    for (uint32_t k = 1; k <= kN; ++k) EXPECT_EQ(r8(part(k) + 1) & 1, 1u) << k;
}

TEST(LargeObjectGArrival, SmallRingHandsTemplateBitTwoPartsToTheIndexPass) {
    struct Case {
        uint16_t r;
        uint8_t flags;       // part 8's +1 before the frame (bit 2, bit 3 out)
        size_t in_a, in_b;   // entries of part 8 in each list
    };
    const Case cases[] = {
        {0x00F0, 0x14, 1, 0},        // not out, but drawn by index
        {0x00F0, 0x1C, 1, 0},        // out: by index, into list A whatever its angle
        {0x00F1, 0x14, 0, 0},        // by depth: not out, not drawn
        {0x00F1, 0x1C, 0, 1},        // by depth and out: list B at angle 0x80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        arrange();
        ASSERT_EQ(run(1).stop, 0);
        all_out(0x0100, 0);
        for (uint32_t k = 1; k <= kN; ++k) vxm_rig_w8(part(k) + 1, 0x10);   // out of sight
        vxm_rig_w8(part(0) + 31, 0x02);                                      // narrowing
        vxm_rig_w16(task() + 34, 100);
        vxm_rig_w8(part(8) + 1, c.flags);
        vxm_rig_w16(part(8) + 24, c.r + 8);                                  // narrowed by 8 first
        vxm_rig_w8(part(8) + 27, 0x80 - 12);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(r16(part(8) + 24), c.r);
        size_t a = 0, b = 0;
        for (const EnemySprite& s : p.staging_a) a += s.w[2] == VXM_TEST_LARGE_G_ARRIVAL_CODE + 8;
        for (const EnemySprite& s : p.staging_b) b += s.w[2] == VXM_TEST_LARGE_G_ARRIVAL_CODE + 8;
        EXPECT_EQ(a, c.in_a);
        EXPECT_EQ(b, c.in_b);
        EXPECT_EQ(r8(part(8)) & 2, c.in_b ? 2u : 0u);
    }
}

TEST(LargeObjectGArrival, TurretsCarryTheirExtraSpriteInTheListOfTheirLastDrawing) {
    struct Case {
        uint8_t status;        // part 24's status byte before the frame
        uint16_t attr;
        uint8_t angle;
        bool out;
        bool list_b;
        uint16_t dy;
    };
    const Case cases[] = {
        {0x82, 0x2200, 0x00, true, false, 0x0800},   // drawn by depth into A: status bit 1 cleared
        {0x80, 0x2204, 0x80, true, true, 0xF400},    // into B; attr bit 2: y - 0x0C00
        {0x82, 0x2200, 0x80, false, true, 0},        // not out: no extra
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        arrange();
        ASSERT_EQ(run(1).stop, 0);
        // Part 24 out while it is still coming out (in its delay): its angle stays.
        for (uint32_t k = 1; k <= kN; ++k) vxm_rig_w8(part(k) + 1, 0x10);
        vxm_rig_w8(part(0) + 31, 0x02);
        vxm_rig_w16(task() + 34, 100);
        vxm_rig_w8(part(24), c.status);
        vxm_rig_w8(part(24) + 1, c.out ? 0x08 : 0x00);
        vxm_rig_w8(part(24) + 19, 50);                    // still in its delay
        vxm_rig_w16(part(24) + 2, c.attr);
        vxm_rig_w8(part(24) + 27, c.angle);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const uint16_t x = (uint16_t)r16(part(24) + 6), y = (uint16_t)r16(part(24) + 8);
        std::vector<EnemySprite> extras;
        for (const EnemySprite& s : c.list_b ? p.staging_b : p.staging_a)
            if (s.w[2] == 0x6E7D) extras.push_back(s);
        EXPECT_EQ(r8(part(24)) & 2, c.list_b ? 2u : 0u);
        if (!c.out) {
            EXPECT_TRUE(extras.empty());
            continue;
        }
        ASSERT_EQ(extras.size(), 1u);
        EXPECT_EQ(extras[0].w[1], c.attr);
        EXPECT_EQ(extras[0].w[3], (uint16_t)(x + 0x0800));
        EXPECT_EQ(extras[0].w[4], (uint16_t)(y + c.dy));
        EXPECT_EQ(extras[0].w[5], 0x0201u);
        EXPECT_EQ(enemy_returns(p, c.list_b ? kAddRegsB : kAddRegsA)[0], c.list_b ? 0x03DAE2u : 0x03DADAu);
    }
}

TEST(LargeObjectGArrival, ApproachFrameCostsAndCheckPoints) {
    arrange();
    ASSERT_EQ(run(1).stop, 0);
    vxm_rig_w8(part(0) + 31, 0x0C);                   // approach, overlay on
    vxm_rig_w16(part(0) + 2, 3);
    for (uint32_t k = 1; k <= kN; ++k) vxm_rig_w8(part(k) + 1, 0x09);   // arrived and out
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(0x03D7A0, 0x03DCE0);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    // Every part by index into list A, the overlay over part 10, both turret extras.
    EXPECT_EQ(enemy_returns(p, kAddObjA), std::vector<uint32_t>(kN, 0x03DA84));
    EXPECT_EQ(enemy_returns(p, kOverlay), std::vector<uint32_t>{0x03DA92});
    EXPECT_EQ(enemy_returns(p, kAddRegsA).front(), 0x03DB3Eu);
    EXPECT_EQ(enemy_returns(p, kAddRegsA).size(), 3u);
    std::vector<uint32_t> points(26, 0x03DC44);
    points.push_back(0x03DC48);
    points.insert(points.end(), 26, 0x03DA92);
    points.push_back(0x03DAE6);
    EXPECT_EQ(vxm_rig_check_points(), points);
    // Entry test 22, first-run and stage tests 48, the approach's set-up 44, 27 arrived
    // parts 1782 and their DBRA 274, BRA.W 10; the index pass 20 + 26 x 94 + 110 (the
    // overlay's BSR.S) and its DBRA 274; the extras 28 + 2 x 170 + 24; RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kMain, 0x03AF0E, 0x03E2DA), 5436u);
}

TEST(LargeObjectGArrival, StepAndOverlayCosts) {
    arrange_particles();
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kStep), 0);
    // LEA 12, MOVE.W 8; 32 x (TST.B 8, BPL.S 10, ADDQ 8); DBRA 31 x 10 + 14; RTS 16.
    EXPECT_EQ(CPU.cycles - c0, 1192u);
    const uint32_t t = ENEMY_SCRATCH, p0 = ENEMY_SCRATCH + 0x100;
    vxm_rig_w32(t + 6, p0);
    vxm_rig_w8(p0 + 31, 0x00);
    CPU.a[5] = t;
    CPU.a[6] = p0;
    const uint64_t c1 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kOverlay), 0);
    // MOVEA.L 16, BTST 16, BEQ.S 10, RTS 16.
    EXPECT_EQ(CPU.cycles - c1, 58u);
}

TEST(LargeObjectG, EntriesAreTranslated) {
    for (uint32_t entry : {kInit, kMain, kOverlay, kBurst, kStep}) EXPECT_TRUE(enemy_translated(entry)) << entry;
}
