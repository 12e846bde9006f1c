// The satellites' kind handlers through the kind table, with the driver's registers:
// the table entries' costs, the handlers' register contract, the orbit and its trail,
// the kind-0 lining up, the kind-1 spread phases, the kind-2 code loop and the fire
// decision with its bursts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SLOT56 = 0x100E02;
constexpr uint32_t SUB1 = 0x102D0C, SUB2 = SUB1 + 32, P1 = 0x102C8C, CTL1 = 0x104AEC;
constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t KIND0 = 0x00E0AE, KIND1 = 0x00E186, KIND2 = 0x00E01C, ORBIT = 0x00E2F6;
constexpr uint32_t CODES = 0x00DBD8, OFFSETS_S0 = 0x00DC9E, OFFSETS_S1 = 0x00DC1A;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }

void set_frame(uint32_t n) { vxm_rig_w16(w_frame_count, n); }

// The driver's registers for player 1.
void driver_registers() {
    CPU.a[6] = SUB1;
    CPU.a[4] = P1;
    CPU.a[3] = CTL1;
    CPU.a[5] = SLOT56;
    CPU.d[7] = 1;
}

// rc_velocity_64 for `speed` at directions 0-7: (dx, dy), and the byte 9 bytes into the
// pair (the byte that the aligned kind-0 path tests).
void velocity(uint32_t speed, int dx, int dy, uint32_t byte9 = 0) {
    const uint32_t block = 0x0E8000 + 0x40 * speed;
    vxm_test_rom_poke32(0x05AAFA + 4 * speed, block);
    for (uint32_t d = 0; d < 8; ++d) vxm_test_rom_poke16(0x059740 + 8 * d, 0);
    vxm_test_rom_poke32(block, (uint32_t)(dx * 16));
    vxm_test_rom_poke32(block + 4, (uint32_t)(dy * 16));
    vxm_test_rom_poke8(block + 9, byte9);
}

// The orbit tables: code 0x1000 + q, offset (64 (q + 1), 64 (2q + 1)) for style 0 and
// (-64, -64 (q + 1)) for style 1.
void orbit_tables() {
    for (uint32_t q = 0; q <= 32; ++q) {
        vxm_test_rom_poke16(CODES + 2 * q, 0x1000 + q);
        vxm_test_rom_poke16(OFFSETS_S0 + 4 * q, 64 * (q + 1));
        vxm_test_rom_poke16(OFFSETS_S0 + 4 * q + 2, 64 * (2 * q + 1));
        vxm_test_rom_poke16(OFFSETS_S1 + 4 * q, (uint32_t)-64 & 0xFFFF);
        vxm_test_rom_poke16(OFFSETS_S1 + 4 * q + 2, (uint32_t)(-64 * (int)(q + 1)) & 0xFFFF);
    }
}

// A level-1 pair of player 1 resting beside the ship at (0x4000, 0x4000), colour 5,
// radius 0 (the records stay on the ship), no controls, burst counters 0, kind-2 level
// records that place their shots on the record.
void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    vxm_rig_w16(P1, 0x8000);
    vxm_rig_w8(P1 + 2, 0x05);
    vxm_rig_w32(P1 + 6, 0x40004000);
    vxm_rig_w16(P1 + 32, 1);
    vxm_rig_w16(SUB1, 0x8003);
    vxm_rig_w16(SUB1 + 2, 0x0500);
    vxm_rig_w16(SUB2 + 2, 0x0500);
    vxm_rig_w32(SUB1 + 6, 0x40004000);
    vxm_rig_w32(SUB2 + 6, 0x40004000);
    vxm_rig_w8(SUB1 + 27, 2);    // directions of the first octant: velocity() serves them
    vxm_rig_w8(SUB2 + 27, 5);
    vxm_rig_w16(SLOT56 + 6, 0x1919);
    vxm_rig_w16(SLOT56 + 10, 0x112B);
    // Shots go nowhere: every record of both lists taken.
    for (uint32_t i = 0; i < 72; ++i) vxm_rig_w16(w_p1_shot_list + 40 * i, 0x8000);
    orbit_tables();
    for (uint32_t level = 0; level < 5; ++level) vxm_test_rom_poke32(0x00ED92 + 4 * level, 0x0E3000);
    vxm_test_rom_poke32(0x0E3000, 0x0E3100);
    set_frame(0);
    driver_registers();
}

struct Entry {
    uint32_t attr, code, x, y;
};
Entry sprite(uint32_t i) {
    const uint32_t a = SPRITES + 16 * i;
    return {r16(a), r16(a + 2), r16(a + 4), r16(a + 6)};
}

// The sprite the orbit draws for phase q (style 0 tables, ship at 0x4000, 0x4000): entry
// q folded, attr colour << 8 | flip, position in pixels.
Entry orbit_sprite(uint32_t colour, uint32_t q) {
    const bool fold = q > 32;
    const uint32_t e = fold ? 64 - q : q;
    const int dy = 64 * (int)(2 * e + 1) * (fold ? -1 : 1);
    return {colour << 8 | (fold ? 4u : 0u), 0x1000 + e, 0x100 + (e + 1), (uint32_t)((0x4000 + dy) >> 6)};
}

void expect_sprite(uint32_t i, const Entry& e) {
    const Entry s = sprite(i);
    EXPECT_EQ(s.attr, e.attr) << "sprite " << i;
    EXPECT_EQ(s.code, e.code) << "sprite " << i;
    EXPECT_EQ(s.x, e.x) << "sprite " << i;
    EXPECT_EQ(s.y, e.y) << "sprite " << i;
}

// Work RAM that the handlers write, for comparing two runs.
std::vector<uint32_t> ram_image() {
    std::vector<uint32_t> v;
    for (uint32_t a = SUB1; a < SUB1 + 64; a += 2) v.push_back(r16(a));
    for (uint32_t a = P1; a < P1 + 64; a += 2) v.push_back(r16(a));
    for (uint32_t a = SLOT56; a < SLOT56 + 24; a += 2) v.push_back(r16(a));
    for (uint32_t a = SPRITES; a < SPRITES + 16 * 40; a += 2) v.push_back(r16(a));
    v.push_back(r32(w_sprite_ptr));
    return v;
}

}  // namespace

TEST(SubrecKinds, TableEntriesCostTheirBranchMore) {
    struct Case {
        uint32_t entry, handler;
    };
    for (const Case& c : {Case{0x00E014, KIND0}, Case{0x00E018, KIND1}}) {
        SCOPED_TRACE(std::to_string(c.entry));
        uint64_t cycles[2];
        std::vector<uint32_t> ram[2];
        const uint32_t targets[2] = {c.entry, c.handler};
        for (int run = 0; run < 2; ++run) {
            begin();
            set_frame(1);
            vxm_rig_w16(SLOT56 + 4, 1);
            vxm_rig_w8(SUB1 + 29, 5);
            vxm_rig_w8(CTL1, 0x08);
            vxm_rig_w8(CTL1 + 1, 0x10);    // a press: the fire decision fires
            CPU.cycles = 1000;
            ASSERT_EQ(vxm_rig_call(targets[run]), 0);
            cycles[run] = CPU.cycles;
            ram[run] = ram_image();
        }
        EXPECT_EQ(cycles[0], cycles[1] + 10);
        EXPECT_EQ(ram[0], ram[1]);
    }
}

TEST(SubrecKinds, KindThreeIsUntraced) {
    begin();
    ASSERT_EQ(vxm_rig_call(0x00E020), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x00E020u);
}

TEST(SubrecKinds, HandlersReturnTheSecondRecordAndKeepA4A5D7) {
    struct Case {
        uint32_t entry;
        uint32_t status;   // the first record's (bit 2 aligned)
        bool a3_kept;
    };
    const Case cases[] = {{0x00E014, 0x8003, true}, {0x00E014, 0x8403, false}, {0x00E018, 0x8003, true},
                          {0x00E01C, 0x8003, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + std::to_string(c.status));
        begin();
        velocity(16, 3, 5);
        vxm_rig_w16(SUB1, c.status);
        vxm_rig_w8(SUB1 + 26, 16);
        vxm_rig_w8(SUB2 + 26, 16);
        CPU.a[7] = 0x110000;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.a[6], SUB2);
        EXPECT_EQ(CPU.a[4], P1);
        EXPECT_EQ(CPU.a[5], SLOT56);
        EXPECT_EQ(CPU.d[7], 1u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // The aligned path leaves A3 past the velocity pair it read last.
        EXPECT_EQ(CPU.a[3], c.a3_kept ? CTL1 : 0x0E8000 + 0x40 * 16 + 8);
    }
}

TEST(SubrecKinds, OrbitTrailOnOddFrames) {
    struct Case {
        uint32_t frame, phase, level;
        std::vector<Entry> sprites;
        Entry record;   // attr, code, and the position in 1/64 pixel
    };
    const Case cases[] = {
        // Below 32: the head first in the player's colour, the trail going down in 12.
        {1, 2, 1,
         {orbit_sprite(5, 2), orbit_sprite(12, 1), orbit_sprite(12, 0), orbit_sprite(12, 63),
          orbit_sprite(12, 62), orbit_sprite(12, 61), orbit_sprite(12, 60)},
         {0x0504, 0x1004, 0x4000 + 64 * 3, 0x4000 + 64 * 5}},
        // From 32 on: up from p - n, the head last.
        {1, 40, 0,
         {orbit_sprite(12, 36), orbit_sprite(12, 37), orbit_sprite(12, 38), orbit_sprite(12, 39),
          orbit_sprite(5, 40)},
         {0x0504, 0x1018, 0x4000 + 64 * 25, 0x4000 - 64 * 49}},
        // Even frames: the head only. 32 is not folded, 33 is entry 31 flipped.
        {0, 2, 1, {orbit_sprite(5, 2)}, {0x0500, 0x1002, 0x4000 + 64 * 3, 0x4000 + 64 * 5}},
        {0, 32, 4, {orbit_sprite(5, 32)}, {0x0500, 0x1020, 0x4000 + 64 * 33, 0x4000 + 64 * 65}},
        {0, 33, 4, {orbit_sprite(5, 33)}, {0x0504, 0x101F, 0x4000 + 64 * 32, 0x4000 - 64 * 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + std::to_string(c.phase));
        begin();
        set_frame(c.frame);
        vxm_rig_w16(P1 + 32, c.level);
        CPU.d[1] = c.phase;
        CPU.a[2] = CODES;
        CPU.a[3] = OFFSETS_S0;
        ASSERT_EQ(vxm_rig_call(ORBIT), 0);
        ASSERT_EQ(sprites_added(), c.sprites.size());
        for (uint32_t i = 0; i < c.sprites.size(); ++i) expect_sprite(i, c.sprites[i]);
        EXPECT_EQ(r16(SUB1 + 2), c.record.attr);
        EXPECT_EQ(r16(SUB1 + 4), c.record.code);
        EXPECT_EQ(r16(SUB1 + 6), c.record.x);
        EXPECT_EQ(r16(SUB1 + 8), c.record.y);
    }
}

TEST(SubrecKinds, KindZeroDrawsBothRecordsFromTheStyleTable) {
    begin();
    vxm_rig_w16(P1 + 30, 1);
    vxm_rig_w8(SUB1 + 29, 4);
    vxm_rig_w8(SUB2 + 29, 36);
    ASSERT_EQ(vxm_rig_call(0x00E014), 0);
    ASSERT_EQ(sprites_added(), 2u);
    // Style 1: (-64, -64 (q + 1)); phase 36 folds onto 28 with dy negated.
    expect_sprite(0, {0x0500, 0x1004, 0xFF, 0x100 - 5});
    expect_sprite(1, {0x0504, 0x101C, 0xFF, 0x100 + 29});
}

TEST(SubrecKinds, KindZeroPhaseStepsAndLiningUp) {
    struct Case {
        uint32_t from;
        bool aligning;
        std::vector<uint32_t> phases;   // after each frame
    };
    const Case cases[] = {
        {14, true, {16}},
        {47, true, {48}},
        {20, true, {24, 28, 32, 36, 40, 44, 48}},
        {16, false, {17, 18}},
        {63, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from));
        begin();
        vxm_rig_w16(SLOT56 + 4, 1);
        if (c.aligning) vxm_rig_w16(SUB1, 0x8803);
        vxm_rig_w8(SUB1 + 29, c.from);
        for (uint32_t want : c.phases) {
            driver_registers();
            ASSERT_EQ(vxm_rig_call(KIND0), 0);
            EXPECT_EQ(r8(SUB1 + 29), want);
            EXPECT_EQ(r8(SUB2 + 29), (want + 32) & 63);
        }
    }
    // With the rotation switch at 0 neither phase moves, and the orbit is still drawn.
    begin();
    vxm_rig_w8(SUB1 + 29, 14);
    vxm_rig_w8(SUB2 + 29, 3);
    ASSERT_EQ(vxm_rig_call(KIND0), 0);
    EXPECT_EQ(r8(SUB1 + 29), 14u);
    EXPECT_EQ(r8(SUB2 + 29), 3u);
    EXPECT_EQ(sprites_added(), 2u);
}

TEST(SubrecKinds, KindOneSpreadPhases) {
    struct Case {
        const char* what;
        uint32_t level;            // control level byte
        uint32_t timers;           // A5 +6, +7
        uint32_t first, second;    // phases before
        uint32_t want_first, want_second, want_timers;
    };
    // Amounts 1, 2, 3, 4 by the up/down bits; first limits 40, 30, 20, 10; second
    // limits 200, 210, 220, 0.
    const Case cases[] = {
        {"both sides: the first opens", 0x0C, 0x0000, 0, 250, 2, 254, 0x1919},
        {"first: timer not out", 0x08, 0x0519, 6, 0, 6, 0, 0x0419},
        {"first: at the limit", 0x08, 0x0019, 50, 0, 40, 0, 0x1919},
        {"first: amount by the up bit", 0x09, 0x0519, 6, 0, 6, 0, 0x0319},
        {"second opens from 0 (256)", 0x04, 0x0300, 0, 0, 0, 254, 0x1919},
        {"second: at the limit", 0x04, 0x0000, 0, 150, 0, 200, 0x1919},
        {"second: limit 0 still closes in from 256", 0x07, 0x0000, 0, 0, 0, 254, 0x1919},
        {"neither: both close", 0x00, 0x0102, 3, 254, 0, 0, 0x0102},
        {"neither: by 4", 0x00, 0x0102, 9, 200, 5, 204, 0x0102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        for (uint32_t i = 0; i < 4; ++i) {
            vxm_test_rom_poke8(0x00DBBA + i, 1 + i);
            vxm_test_rom_poke8(0x00E202 + i, 40 - 10 * i);
            vxm_test_rom_poke8(0x00E206 + i, i == 3 ? 0 : 200 + 10 * i);
        }
        for (uint32_t k = 0; k < 9; ++k) vxm_test_rom_poke16(0x00DD22 + 2 * k, 0x2000 + k);
        vxm_rig_w8(CTL1, c.level);
        vxm_rig_w16(SLOT56 + 6, c.timers);
        vxm_rig_w8(SUB1 + 29, c.first);
        vxm_rig_w8(SUB2 + 29, c.second);
        ASSERT_EQ(vxm_rig_call(0x00E018), 0);
        EXPECT_EQ(r8(SUB1 + 29), c.want_first);
        EXPECT_EQ(r8(SUB2 + 29), c.want_second);
        EXPECT_EQ(r16(SLOT56 + 6), c.want_timers);
        EXPECT_EQ(r16(SUB1 + 4), 0x2000 + (c.want_first >> 3));
        EXPECT_EQ(r16(SUB2 + 4), 0x2000 + (((256 - c.want_second) & 255) >> 3));
    }
}

TEST(SubrecKinds, KindOneDrawsGlowsOnOddFrames) {
    begin();
    set_frame(1);
    ASSERT_EQ(vxm_rig_call(0x00E018), 0);
    // Record, its glow with the stepped code, record, its glow.
    ASSERT_EQ(sprites_added(), 4u);
    EXPECT_EQ(sprite(1).code, 0x112Cu);
    EXPECT_EQ(sprite(3).code, 0x112Cu);
    EXPECT_EQ(r16(SLOT56 + 10), 0x112Cu);
}

TEST(SubrecKinds, KindTwoLoopsSixteenCodesEverySecondFrame) {
    begin();
    vxm_rig_w16(SUB1 + 4, 0x1128);
    vxm_rig_w8(SUB2 + 20, 0);
    const uint32_t want[] = {0x1129, 0x1129, 0x112A, 0x112A, 0x111B, 0x111B, 0x111C};
    for (uint32_t code : want) {
        driver_registers();
        ASSERT_EQ(vxm_rig_call(KIND2), 0);
        EXPECT_EQ(r16(SUB1 + 4), code);
        EXPECT_EQ(r16(SUB2 + 4), code);
    }
    // A step delay of 1 on entry: no step this frame.
    begin();
    vxm_rig_w16(SUB1 + 4, 0x1120);
    vxm_rig_w8(SUB2 + 20, 1);
    ASSERT_EQ(vxm_rig_call(KIND2), 0);
    EXPECT_EQ(r16(SUB1 + 4), 0x1120u);
    EXPECT_EQ(r8(SUB2 + 20), 0u);
}

namespace {

// Frames of the kind-2 handler; a shot is seen as a taken record of player 1's list
// (record 0 left free and freed again after each frame).
struct FireFrame {
    bool press;
    bool shot;
    uint32_t countdown, burst;
    bool mark;
};
void fire_run(uint32_t style, uint32_t level, uint32_t burst_base, uint32_t interval, const std::vector<FireFrame>& frames) {
    begin();
    vxm_rig_w16(P1 + 30, style);
    vxm_rig_w16(P1 + 32, level);
    vxm_rig_w8(P1 + 54, interval);
    vxm_rig_w8(P1 + 55, burst_base);
    vxm_rig_w32(w_p1_shot_script_ptr, 0x10F000);
    vxm_rig_w16(0x10F000, 0);
    int n = 0;
    for (const FireFrame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(n++));
        vxm_rig_w16(w_p1_shot_list, 0);
        vxm_rig_w8(CTL1 + 1, f.press ? 0x10 : 0);
        driver_registers();
        ASSERT_EQ(vxm_rig_call(KIND2), 0);
        EXPECT_EQ(r16(w_p1_shot_list) == 0x8005, f.shot);
        EXPECT_EQ(r8(P1 + 52), f.countdown);
        EXPECT_EQ(r8(P1 + 53), f.burst);
        EXPECT_EQ((r8(SUB2 + 1) & 0x10) != 0, f.mark);
    }
}

}  // namespace

TEST(SubrecKinds, FireDecisionPressesAndBursts) {
    // Style 0: a press fires at once and sets up base + level shots, every 2 frames.
    fire_run(0, 1, 1, 7,
             {{true, true, 2, 2, false},
              {false, false, 1, 2, false},
              {false, true, 2, 1, true},
              {false, false, 1, 1, false},
              {false, true, 2, 0, true},
              {false, false, 2, 0, false},
              {false, false, 2, 0, false}});
    // Style 1 below level 4: the player's interval.
    fire_run(1, 1, 0, 3,
             {{true, true, 3, 1, false},
              {false, false, 2, 1, false},
              {false, false, 1, 1, false},
              {false, true, 3, 0, true},
              {false, false, 3, 0, false}});
    // Style 1 at level 4: every 2 frames again.
    fire_run(1, 4, 0, 9, {{true, true, 2, 4, false}, {false, false, 1, 4, false}, {false, true, 2, 3, true}});
    // A press right after an automatic shot (mark set): the shot comes a frame later.
    fire_run(0, 0, 2, 7,
             {{true, true, 2, 2, false},
              {false, false, 1, 2, false},
              {false, true, 2, 1, true},
              {true, false, 1, 2, false},
              {false, true, 2, 1, true}});
    // Burst count 0: only the press shots.
    fire_run(0, 0, 0, 7, {{true, true, 2, 0, false}, {false, false, 2, 0, false}, {false, false, 2, 0, false}});
}

TEST(SubrecKinds, AlignedKindZeroFiresByTheVelocityTableByte) {
    struct Case {
        uint32_t byte9;
        bool press;
        bool press_path;
    };
    for (const Case& c : {Case{0x10, false, true}, Case{0xEF, true, false}, Case{0x10, true, true}}) {
        SCOPED_TRACE(std::to_string(c.byte9) + " " + std::to_string(c.press));
        begin();
        velocity(24, 2, 2, c.byte9);
        vxm_rig_w16(SUB1, 0x8403);
        vxm_rig_w8(SUB1 + 26, 24);
        vxm_rig_w8(SUB2 + 26, 24);
        vxm_rig_w8(P1 + 55, 6);
        vxm_rig_w8(P1 + 52, 5);
        vxm_rig_w8(CTL1 + 1, c.press ? 0x10 : 0);
        ASSERT_EQ(vxm_rig_call(0x00E014), 0);
        // The press path sets the burst count to base + level; the other path, with no
        // burst left, leaves both counters.
        EXPECT_EQ(r8(P1 + 53), c.press_path ? 7u : 0u);
        EXPECT_EQ(r8(P1 + 52), c.press_path ? 2u : 5u);
    }
}
