// Bullet-cancel state 2 through its table entry: the first run, the movers' start,
// bounces and turns, the trail drops and the trails' animation, and the end once the
// duration has run out and the trails are gone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t ENTRY = 0x00AD70, HANDLER = 0x00AEF6;
constexpr uint32_t SLOT56 = 0x100E02, REC0 = 0x10C976, P1 = 0x102C8C;
constexpr uint32_t TEMPLATE = 0x00B0D2, MOVERS = 0x00B0F0, TRAIL = 0x00B29A, OPENING = 0x00AECE;
constexpr uint32_t SCRIPT = 0x0E0000;
constexpr uint32_t SPRITES = 0x404000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t rec(int n) { return REC0 + 32u * (uint32_t)n; }

// The trail template (code 0x0700, size 0x0101, offsets 0x11112222, the script) and a
// script of two frames and its end.
void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    vxm_test_rom_poke16(TRAIL, 0x0700);
    vxm_test_rom_poke16(TRAIL + 2, 0x0101);
    vxm_test_rom_poke32(TRAIL + 4, 0x11112222);
    vxm_test_rom_poke32(TRAIL + 8, SCRIPT);
    const uint32_t frames[][3] = {{0x0710, 0x0202, 0x33334444}, {0x0711, 0x0303, 0x55556666}, {0, 0x0909, 0x99999999}};
    for (uint32_t i = 0; i < 3; ++i) {
        vxm_test_rom_poke16(SCRIPT + 8 * i, frames[i][0]);
        vxm_test_rom_poke16(SCRIPT + 8 * i + 2, frames[i][1]);
        vxm_test_rom_poke32(SCRIPT + 8 * i + 4, frames[i][2]);
    }
}

// Every random byte `r`.
void random_bytes(uint32_t r) {
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, r);
}

// Speed 5 moves by (dx, dy) in the first octant (directions 0..7).
void velocity5(int dx, int dy) {
    const uint32_t block = 0x0E8000;
    vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * 5, block);
    vxm_test_rom_poke32(block, (uint32_t)(dx * 16));
    vxm_test_rom_poke32(block + 4, (uint32_t)(dy * 16));
}

// Record 0 in the main phase, past the opening; mover 1 at (x, y) with speed and
// direction; movers 2..8 stand for 200 frames.
struct Mover {
    uint32_t x, y, speed, dir, count, bounced;
};
void main_phase(uint32_t delay, uint32_t duration, const Mover& m) {
    vxm_rig_w16(REC0, 0x8302);
    vxm_rig_w16(REC0 + 18, delay);
    vxm_rig_w16(REC0 + 20, duration);
    vxm_rig_w16(REC0 + 24, 1);
    vxm_rig_w16(REC0 + 30, 0);
    vxm_rig_w16(rec(1), m.bounced ? 0x8500 : 0x8100);
    vxm_rig_w16(rec(1) + 6, m.x);
    vxm_rig_w16(rec(1) + 8, m.y);
    vxm_rig_w16(rec(1) + 20, m.count);
    vxm_rig_w8(rec(1) + 26, m.speed);
    vxm_rig_w8(rec(1) + 27, m.dir);
    for (int n = 2; n <= 8; ++n) {
        vxm_rig_w16(rec(n), 0x8100);
        vxm_rig_w8(rec(n) + 29, 200);
    }
}

int frame(uint32_t count) {
    vxm_rig_w16(w_frame_count, count);
    CPU.a[5] = SLOT56;
    CPU.a[6] = REC0;
    return vxm_rig_call(ENTRY);
}

// The first trail record (9..44) holding the given status, or 0.
int trails_active() {
    int n = 0;
    for (int r = 9; r <= 44; ++r) n += (r16(rec(r)) & 0x8000) ? 1 : 0;
    return n;
}

}  // namespace

TEST(CancelMovers, EntryCostsItsBranchMore) {
    uint64_t cost[2];
    for (int via_entry = 0; via_entry < 2; ++via_entry) {
        begin();
        main_phase(5, 50, {0x2000, 0x2000, 0, 0, 9, 0});
        CPU.a[5] = SLOT56;
        CPU.a[6] = REC0;
        ASSERT_EQ(vxm_rig_call(via_entry ? ENTRY : HANDLER), 0);
        cost[via_entry] = CPU.cycles;
        EXPECT_EQ(r16(REC0 + 18), 4u);
    }
    EXPECT_EQ(cost[1], cost[0] + 10);
}

TEST(CancelMovers, FirstRunCopiesRecord0AndTheMovers) {
    begin();
    for (uint32_t i = 0; i < 30; ++i) vxm_test_rom_poke8(TEMPLATE + i, 0x40 + i);
    vxm_test_rom_poke16(TEMPLATE + 22, 0);      // phase (+24) 0
    vxm_test_rom_poke16(TEMPLATE + 26, 1);      // tick (+28) 1: no opening frame yet
    for (uint32_t n = 0; n < 8; ++n)
        for (uint32_t i = 0; i < 28; ++i) vxm_test_rom_poke8(MOVERS + 28 * n + i, (n << 5) + i);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64A + i, 0xA0 + i);
    vxm_rig_w16(w_random_index, 0x0100);       // the index's low byte runs 1, 2, ...
    for (int n = 1; n <= 8; ++n) vxm_rig_w8(rec(n) + 29, 0x50 + n);
    vxm_rig_w16(REC0, 0x8002);
    vxm_rig_w32(REC0 + 6, 0x30002800);
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(REC0), 0x8102u);
    for (uint32_t i = 0; i < 30; ++i) {
        if (i == 26 || i == 27) continue;      // the tick, counted down
        EXPECT_EQ(r8(REC0 + 2 + i), i == 22 || i == 23 ? 0 : 0x40 + i) << i;
    }
    EXPECT_EQ(r16(REC0 + 28), 0u);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        for (uint32_t i = 0; i < 28; ++i) {
            const uint32_t want = i == 21 ? 0xA0 + (uint32_t)n : ((uint32_t)(n - 1) << 5) + i;
            EXPECT_EQ(r8(rec(n) + i), want) << i;
        }
        EXPECT_EQ(r8(rec(n) + 29), 0x50u + (uint32_t)n);   // left as it was
    }
    EXPECT_EQ(r32(SLOT56 + 58), OPENING);
}

TEST(CancelMovers, MoversStartWhenDelayEndsAndDropTrailsEveryThirdFrame) {
    begin();
    velocity5(0x10, -8);
    main_phase(2, 100, {0x2000, 0x2000, 5, 0, 0, 0});
    std::vector<int> placed;
    for (uint32_t f = 1; f <= 11; ++f) {
        const int before = trails_active();
        ASSERT_EQ(frame(2 * f + 1), 0);   // odd frames
        if (trails_active() > before) placed.push_back((int)f);
        if (f == 1) {
            // The delay still runs: no move, no blast.
            EXPECT_EQ(r16(rec(1) + 6), 0x2000u);
            EXPECT_EQ(r8(rec(1) + 27), 0u);
            EXPECT_EQ(r16(REC0 + 30), 0u);
            EXPECT_EQ(r8(REC0 + 1) & 0x40, 0u);
        }
        if (f == 2) {
            EXPECT_EQ(r16(REC0 + 30), 1u);
            EXPECT_EQ(r32(rec(1) + 6), 0x20101FF8u);
            EXPECT_EQ(r8(rec(1) + 27), 1u);
            EXPECT_EQ(r8(REC0 + 1), 0x42u);
            // Placed on an odd frame: shown with its first script frame at once.
            EXPECT_EQ(r16(rec(9)), 0x8100u);
            EXPECT_EQ(r16(rec(9) + 2), 0x0730u);
            EXPECT_EQ(r32(rec(9) + 6), 0x20101FF8u);
            EXPECT_EQ(r16(rec(9) + 4), 0x0710u);
            EXPECT_EQ(r16(rec(9) + 10), 0x0202u);
            EXPECT_EQ(r32(rec(9) + 12), 0x33334444u);
            EXPECT_EQ(r32(rec(9) + 16), SCRIPT + 8);
        }
    }
    EXPECT_EQ(placed, (std::vector<int>{2, 5, 8, 11}));
    EXPECT_EQ(r8(rec(1) + 27), 10u);   // one step a frame from the second frame on
    EXPECT_EQ(r16(REC0 + 20), 89u);
}

TEST(CancelMovers, BounceAndTurnByPosition) {
    struct Case {
        const char* name;
        uint32_t x, y, bounced, random;
        uint32_t dir, byte0;
    };
    // Speed 0: the mover stays where it is; direction 10 before the frame.
    const Case cases[] = {
        {"inside: one step", 0x2000, 0x2000, 0, 0x10, 11, 0x81},
        {"inside at the far corner", 0x4BFF, 0x3BFF, 0, 0x10, 11, 0x81},
        {"inside at the near corner", 0x0400, 0x0000, 0, 0x10, 11, 0x81},
        {"below the box: y mirrored, random turn", 0x2000, 0x3C00, 0, 0x10, 54 + 4, 0x85},
        {"y with bit 15", 0x2000, 0x8000, 0, 0x10, 54 + 4, 0x85},
        {"out in y and in x: y only", 0x0100, 0x8000, 0, 0x10, 54 + 4, 0x85},
        {"left of the box: -(dir + 32)", 0x03FF, 0x2000, 0, 0x10, 22 + 4, 0x85},
        {"right of the box", 0x4C00, 0x2000, 0, 0x10, 22 + 4, 0x85},
        {"bounced before: random turn inside", 0x2000, 0x2000, 1, 0xF0, 6, 0x85},
        {"the most negative turn", 0x2000, 0x2000, 1, 0x80, 42, 0x85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        random_bytes(c.random);
        main_phase(0, 100, {c.x, c.y, 0, 10, 9, c.bounced});
        ASSERT_EQ(frame(1), 0);
        EXPECT_EQ(r8(rec(1) + 27), c.dir);
        EXPECT_EQ(r8(rec(1)), c.byte0);
        EXPECT_EQ(r16(rec(1) + 6), c.x);
        EXPECT_EQ(r16(rec(1) + 8), c.y);
    }
    // Outside, the mirror comes again on every frame; the position is never pulled back.
    begin();
    random_bytes(0);
    main_phase(0, 100, {0x2000, 0x3C00, 0, 10, 9, 0});
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r8(rec(1) + 27), 54u);
    ASSERT_EQ(frame(2), 0);
    EXPECT_EQ(r8(rec(1) + 27), 10u);
    EXPECT_EQ(r16(rec(1) + 8), 0x3C00u);
}

TEST(CancelMovers, TrailPeriodsAndAFullTable) {
    // Once bounced: a trail every seventh frame.
    begin();
    random_bytes(0);
    main_phase(0, 100, {0x2000, 0x2000, 0, 10, 0, 1});
    std::vector<int> placed;
    for (uint32_t f = 1; f <= 15; ++f) {
        const uint32_t before = r16(rec(1) + 20);
        ASSERT_EQ(frame(2), 0);   // even frames: the trails stay
        if (r16(rec(1) + 20) > before || before == 0) placed.push_back((int)f);
    }
    EXPECT_EQ(placed, (std::vector<int>{1, 8, 15}));
    EXPECT_EQ(trails_active(), 3);

    // All 36 busy: nothing placed, the countdown reloads; the next try comes 3 frames on.
    begin();
    main_phase(0, 100, {0x2000, 0x2000, 0, 10, 0, 0});
    vxm_rig_w8(REC0 + 1, 0x42);
    for (int r = 9; r <= 44; ++r) {
        vxm_rig_w16(rec(r), 0x8100);
        vxm_rig_w32(rec(r) + 6, 0x01000100);
        vxm_rig_w32(rec(r) + 16, SCRIPT);
    }
    ASSERT_EQ(frame(2), 0);   // even: the trails stay where their scripts are
    EXPECT_EQ(r16(rec(1) + 20), 2u);
    for (int r = 9; r <= 44; ++r) EXPECT_EQ(r32(rec(r) + 6), 0x01000100u) << r;
    vxm_rig_w16(rec(20), 0);
    ASSERT_EQ(frame(2), 0);
    ASSERT_EQ(frame(2), 0);
    EXPECT_EQ(r16(rec(20)), 0u);
    ASSERT_EQ(frame(2), 0);
    EXPECT_EQ(r16(rec(20)), 0x8300u);   // placed on an even frame: hidden
    EXPECT_EQ(r32(rec(20) + 6), 0x20002000u);
}

TEST(CancelMovers, TrailsShowOnOddFramesAndFreeThemselves) {
    begin();
    main_phase(0, 100, {0x2000, 0x2000, 0, 10, 0, 0});
    // Placed on an even frame: hidden, the template's picture, the script not begun.
    ASSERT_EQ(frame(2), 0);
    EXPECT_EQ(r16(rec(9)), 0x8300u);
    EXPECT_EQ(r16(rec(9) + 4), 0x0700u);
    EXPECT_EQ(r16(rec(9) + 10), 0x0101u);
    EXPECT_EQ(r32(rec(9) + 12), 0x11112222u);
    EXPECT_EQ(r32(rec(9) + 16), SCRIPT);
    // Then: shown with frame 1, hidden, shown with frame 2, and the code 0 frees it.
    ASSERT_EQ(frame(3), 0);
    EXPECT_EQ(r16(rec(9)), 0x8100u);
    EXPECT_EQ(r16(rec(9) + 4), 0x0710u);
    ASSERT_EQ(frame(4), 0);
    EXPECT_EQ(r16(rec(9)), 0x8300u);
    EXPECT_EQ(r16(rec(9) + 4), 0x0710u);
    ASSERT_EQ(frame(5), 0);
    EXPECT_EQ(r16(rec(9)), 0x8100u);
    EXPECT_EQ(r16(rec(9) + 4), 0x0711u);
    EXPECT_EQ(r16(rec(9) + 10), 0x0303u);
    EXPECT_EQ(r32(rec(9) + 12), 0x55556666u);
    ASSERT_EQ(frame(6), 0);
    ASSERT_EQ(frame(7), 0);
    EXPECT_EQ(r16(rec(9)), 0u);
    EXPECT_EQ(r16(rec(9) + 4), 0u);
    EXPECT_EQ(r16(rec(9) + 10), 0x0303u);
}

TEST(CancelMovers, EndsWhenTheDurationIsOutAndNoTrailIsLeft) {
    begin();
    vxm_rig_w8(P1 + 26, 9);
    vxm_rig_w8(P1 + 57, 3);
    main_phase(0, 1, {0x2000, 0x2000, 0, 10, 100, 0});
    vxm_rig_w8(REC0 + 1, 0x42);
    vxm_rig_w16(rec(9), 0x8100);
    vxm_rig_w32(rec(9) + 16, SCRIPT);
    // Frame 1: the duration reaches 0 and nothing runs.
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(REC0 + 20), 0u);
    EXPECT_EQ(r32(rec(9) + 16), SCRIPT);
    EXPECT_EQ(r8(rec(1) + 27), 10u);
    // Frame 2: the duration wraps; movers and trails run once more.
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(REC0 + 20), 0xFFFFu);
    EXPECT_EQ(r8(rec(1) + 27), 11u);
    EXPECT_EQ(r16(rec(9) + 4), 0x0710u);
    // Frames 3, 4: the trail alone; the mover is frozen. Frame 4 frees the trail.
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(rec(9) + 4), 0x0711u);
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(rec(9)), 0u);
    EXPECT_EQ(r16(REC0), 0x8342u);
    EXPECT_EQ(r8(rec(1) + 27), 11u);
    EXPECT_EQ(r16(rec(1) + 20), 99u);
    // Frame 5: no trail left when the pass begins: the end reset.
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(REC0), 0u);
    EXPECT_EQ(r16(REC0 + 2), 1u);
    EXPECT_EQ(r16(rec(44) + 2), 1u);
    EXPECT_EQ(r16(SLOT56 + 44), 40u);
    EXPECT_EQ(r8(P1 + 26), 3u);
    EXPECT_EQ(CPU.a[5], SLOT56);

    // No trail ever placed: the ending phase never ends.
    begin();
    main_phase(0, 0xFFFF, {0x2000, 0x2000, 0, 10, 100, 0});
    for (int f = 0; f < 5; ++f) ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r16(REC0), 0x8302u);
    EXPECT_EQ(r8(rec(1) + 27), 10u);
}

TEST(CancelMovers, ALeftoverStandHoldsTheMover) {
    begin();
    main_phase(0, 100, {0x2000, 0x2000, 0, 10, 0, 0});
    vxm_rig_w8(rec(1) + 29, 3);
    for (int f = 1; f <= 3; ++f) {
        ASSERT_EQ(frame(1), 0);
        EXPECT_EQ(r8(rec(1) + 29), 3u - (uint32_t)f);
        EXPECT_EQ(r8(rec(1) + 27), 10u);
        EXPECT_EQ(r16(rec(1) + 20), 0u);
    }
    EXPECT_EQ(trails_active(), 0);
    ASSERT_EQ(frame(1), 0);
    EXPECT_EQ(r8(rec(1) + 27), 11u);
    EXPECT_EQ(trails_active(), 1);
}

TEST(CancelMovers, RunsItsCourseOnTheSyntheticImage) {
    begin();
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_rig_w16(REC0, 0x8002);
    // Opening frames on frames 1, 3 and 5, its end on 7; 20 frames of delay; 300 of
    // movers; then the trails play out within a few frames.
    int frames = 0, blast_frame = 0;
    while (r16(REC0) != 0 && frames < 400) {
        ASSERT_EQ(frame((uint32_t)frames), 0);
        ++frames;
        if (!blast_frame && r16(REC0 + 30)) blast_frame = frames;
    }
    EXPECT_EQ(blast_frame, 7 + 20);
    EXPECT_GT(frames, 7 + 301);
    EXPECT_LE(frames, 7 + 301 + 12);
}
