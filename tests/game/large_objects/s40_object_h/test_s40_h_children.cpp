// The two objects large object H's attack states start, run as generic object tasks: the
// edge-burst projectile (its init, the window edges and their fans, the explosion, the two
// sprites) and the window-exit fan object (its init, the two windows, the exit fan, the
// hits, the shot-down pair, the explosion, the code and the overlay).
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Starts each of the two object kinds as a real task in slot 12 and checks, pass by pass, its
// record, its bullet calls, its staged sprites and its cycles. start() installs the kind, template
// and explosion script and runs one pass, which performs the init; frame() then runs one update
// each time. Tests usually overwrite position, velocity or counters between the two, so that a
// single update meets exactly the edge in question. The full-list tests call the update directly
// instead, with A5 and A6 set by hand to the task and its one part cell.
constexpr int kSlot = 12;
constexpr uint32_t kEdgeInit = 0x03F308, kEdgeUpdate = 0x03F348, kFanInit = 0x03F718, kFanUpdate = 0x03F772;
constexpr uint32_t kAlloc = 0x054E22, kFine = 0x054EF4, kVelocity64 = 0x0596C4, kVelocity256 = 0x059980,
                   kDirToPlayer256 = 0x059C66, kClear = 0x053BD2, kBegin = 0x053BCC, kBeginKeep = 0x053C64,
                   kStep = 0x053D28, kAdvance = 0x053D2E;
constexpr uint32_t kListB = 0x40E000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// Both addresses are looked up at each use from the slot. The edge-burst object keeps its velocity
// in the cell at +16, the fan object in the task at +16, so the tests poke different records.
uint32_t task() { return enemy_record(kSlot); }
uint32_t cell() { return enemy_part(kSlot, 0); }

// The object of `kind` started with speed, direction and position in its block, its init
// run by one pass; the explosion script five frames long.
EnemyPass start(uint32_t kind, uint8_t speed, uint8_t dir, uint32_t pos) {
    enemy_begin();
    enemy_explosion_script({4, 0x7777, 0x8000});
    enemy_player(0, 0x3000, 0x2000);
    if (kind == VXM_TEST_EDGE_BURST_KIND) {
        enemy_kind(kind, 0, kEdgeInit, kEdgeUpdate);
        vxm_test_template_for_edge_burst_init(vxm_program_rom);
    } else {
        enemy_kind(kind, 0, kFanInit, kFanUpdate);
        vxm_test_template_for_fan_object_init(vxm_program_rom);
    }
    // The start block is six bytes: speed, direction, then the position with its high byte first,
    // as the 68000 reads a longword. 0x20001800 therefore means x 0x2000 and y 0x1800.
    enemy_task({kSlot, kind, 0, 0, 0, 0,
                {speed, dir, (uint8_t)(pos >> 24), (uint8_t)(pos >> 16), (uint8_t)(pos >> 8), (uint8_t)pos}});
    // This pass is used up by the init, so the first frame() after start() is the object's first
    // update.
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

EnemyPass frame() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

struct Shot {
    uint32_t d0, dir, pos;
};
bool operator==(const Shot& a, const Shot& b) { return a.d0 == b.d0 && a.dir == b.dir && a.pos == b.pos; }
std::ostream& operator<<(std::ostream& o, const Shot& s) {
    return o << std::hex << "d0 " << s.d0 << " dir " << s.dir << " pos " << s.pos << std::dec;
}
// Collects the bullets that went through one entry, in call order, and checks on the way that each
// passed zero in D3. The two kinds use different entries: kAlloc for the edge fans, kFine for the
// fan object's aimed shots.
std::vector<Shot> shots(const EnemyPass& p, uint32_t entry) {
    std::vector<Shot> out;
    for (const VxmRigCall& c : enemy_calls(p, entry)) {
        EXPECT_EQ(c.d[3], 0u);
        out.push_back({c.d[0], c.d[1] & 0xFF, c.d[2]});
    }
    return out;
}
std::vector<Shot> fan(uint32_t d0, std::vector<uint32_t> dirs, uint32_t pos) {
    std::vector<Shot> out;
    // Masking to a byte lets callers write offsets such as d - 4 without caring about going below
    // zero.
    for (uint32_t d : dirs) out.push_back({d0, d & 0xFF, pos});
    return out;
}

// The pass ended the task's run by clearing its parts and starting the explosion.
void expect_explosion_start(const EnemyPass& p, uint32_t begin) {
    // The clearing routine is entered with `begin` as its return address, so its return leads
    // straight into the explosion's start. Checking that address proves both the order and which
    // of the two starts was chosen.
    EXPECT_EQ(enemy_returns(p, kClear), std::vector<uint32_t>{begin});
    EXPECT_EQ(enemy_calls(p, begin).size(), 1u);
    // Bit 7 of cell +1 marks the explosion; later updates test it first and go to the explosion
    // step instead of flying.
    EXPECT_EQ(r8(cell() + 1) & 0x80, 0x80u);
}

// Frames of the explosion, through `entry` each, until the task has ended (at most 20).
void expect_explosion_runs_out(uint32_t entry) {
    int frames = 0;
    // The limit of 20 turns an explosion that fails to end into a test failure rather than an
    // endless loop.
    while (r16(task()) != 0 && frames < 20) {
        const EnemyPass p = frame();
        EXPECT_EQ(enemy_calls(p, entry).size(), 1u) << frames;
        // MOVE.B 12, BPL.S not taken 8, JMP 12.
        const uint32_t update = entry == kStep ? kEdgeUpdate : kFanUpdate;
        EXPECT_EQ(enemy_own_cycles(p, update, update, update + 0x180, {entry}), 32u) << frames;
        ++frames;
    }
    EXPECT_EQ(r16(task()), 0u);
    EXPECT_LT(frames, 20);
}

}  // namespace

TEST(EdgeBurst, InitTakesTheTemplateAndTheBlocksVelocity) {
    enemy_begin();
    CPU.d[0] = 0x10;
    CPU.d[1] = 0xC5;
    // The expected velocity comes from the program's own routine, and is read out before start()
    // sets everything up afresh.
    ASSERT_EQ(vxm_rig_call(kVelocity256), 0);
    const uint32_t dx = CPU.d[2] & 0xFFFF, dy = CPU.d[3] & 0xFFFF;
    const EnemyPass p = start(VXM_TEST_EDGE_BURST_KIND, 0x10, 0xC5, 0x20001800);
    const uint32_t c = cell();
    EXPECT_EQ(r32(c + 0), 0x80002C31u);
    EXPECT_EQ(r16(c + 4), 0x6016u);
    EXPECT_EQ(r32(c + 6), 0x20001800u);
    EXPECT_EQ(r16(c + 10), 0x0101u);
    EXPECT_EQ(r32(c + 12), 0xFE00FE00u);
    EXPECT_EQ(r16(c + 16), dx);
    EXPECT_EQ(r16(c + 18), dy);
    EXPECT_EQ(r16(c + 20), 1u);
    const auto v = enemy_calls(p, kVelocity256);
    ASSERT_EQ(v.size(), 1u);
    // The direction 0xC5 reaches the 256-step routine whole, unlike in the fan object's init,
    // which keeps six bits of it.
    EXPECT_EQ(v[0].d[0], 0x10u);
    EXPECT_EQ(v[0].d[1], 0xC5u);
    EXPECT_EQ(v[0].ret, 0x03F330u);
    // LEA 8, MOVEA 4, MOVE.L 20, MOVE.W 12, MOVE.L 16(A5) 24, MOVE.W 12, MOVE.L 20,
    // MOVE.W 16, two MOVEQ 8, two MOVE.B 24, JSR 20, two MOVE.W 24, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kEdgeInit, kEdgeInit, kEdgeUpdate), 208u);
}

TEST(EdgeBurst, InitLeavesTheRestOfTheCell) {
    // A direct call on a cell full of 0xEE: +22..+31 keep it.
    start(VXM_TEST_EDGE_BURST_KIND, 4, 0, 0x20001000);
    // The init can be run a second time here because its velocity goes to the cell, leaving the
    // start block in the task intact.
    for (uint32_t off = 0; off < 32; ++off) vxm_rig_w8(cell() + off, 0xEE);
    CPU.a[5] = task();
    CPU.a[6] = cell();
    ASSERT_EQ(vxm_rig_call(kEdgeInit), 0);
    EXPECT_EQ(r16(cell() + 20), 1u);
    for (uint32_t off = 22; off < 32; ++off) EXPECT_EQ(r8(cell() + off), 0xEEu) << off;
}

TEST(EdgeBurst, BurstsAtTheWindowsEdgesIntoItsFans) {
    struct Case {
        uint16_t x, y;
        int16_t dx, dy;
        uint32_t d0;              // 0: stays in flight
        std::vector<uint32_t> dirs;
        uint16_t x_after, y_after;
    };
    const uint32_t low_x = 0xFFF10021, high_x = 0xFFF50021, y_fan = 0xFFF30021;
    // Each row adds the velocity to the position and tests x before y. The object flies on with x
    // in 0x0200 to 0x4DFF and y in 0x0200 to 0x39FF: 0x0300 - 0x0101 = 0x01FF bursts, 0x0300 -
    // 0x0100 = 0x0200 does not. The coordinate that leaves is not stored, so the fan starts from
    // the old one; in the y rows x has already moved to 0x2010. 0x0100 - 0x0200 wraps to 0xFF00
    // and counts as the high edge. Leaving on both axes gives the x fan alone.
    const Case cases[] = {
        {0x0300, 0x1000, -0x101, 0, low_x, {0, 8, 56}, 0x0300, 0x1000},
        {0x0300, 0x1000, -0x100, 0, 0, {}, 0x0200, 0x1000},
        {0x4D00, 0x1000, 0xFF, 0, 0, {}, 0x4DFF, 0x1000},
        {0x4D00, 0x1000, 0x100, 0, high_x, {24, 28, 32, 36, 40}, 0x4D00, 0x1000},
        {0x0100, 0x1000, -0x200, 0, high_x, {24, 28, 32, 36, 40}, 0x0100, 0x1000},
        {0x2000, 0x0300, 0x10, -0x101, y_fan, {8, 12, 16, 20, 24}, 0x2010, 0x0300},
        {0x2000, 0x0300, 0x10, -0x100, 0, {}, 0x2010, 0x0200},
        {0x2000, 0x3900, 0x10, 0xFF, 0, {}, 0x2010, 0x39FF},
        {0x2000, 0x3900, 0x10, 0x100, y_fan, {40, 44, 48, 52, 56}, 0x2010, 0x3900},
        {0x0300, 0x0300, -0x101, -0x101, low_x, {0, 8, 56}, 0x0300, 0x0300},
        {0x0100, 0x1000, 0, 0, low_x, {0, 8, 56}, 0x0100, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y << " " << c.dx << " " << c.dy);
        start(VXM_TEST_EDGE_BURST_KIND, 4, 0, 0x20001000);
        vxm_rig_w16(cell() + 6, c.x);
        vxm_rig_w16(cell() + 8, c.y);
        vxm_rig_w16(cell() + 16, (uint16_t)c.dx);
        vxm_rig_w16(cell() + 18, (uint16_t)c.dy);
        const EnemyPass p = frame();
        EXPECT_EQ(r16(cell() + 6), c.x_after);
        EXPECT_EQ(r16(cell() + 8), c.y_after);
        const uint32_t pos = (uint32_t)c.x_after << 16 | c.y_after;
        if (c.d0 == 0) {
            // Flying on must leave no trace of a burst: no bullet, no explosion bit, and the
            // sprite still staged.
            EXPECT_TRUE(enemy_calls(p, kAlloc).empty());
            EXPECT_EQ(r8(cell() + 1) & 0x80, 0u);
            EXPECT_FALSE(p.staging_b.empty());
            continue;
        }
        EXPECT_EQ(shots(p, kAlloc), fan(c.d0, c.dirs, pos));
        expect_explosion_start(p, kBegin);
        // The burst frame draws through the explosion's first step only.
        for (const EnemySprite& s : p.staging_b) EXPECT_NE(s.w[1], 0x2C30u);
        expect_explosion_runs_out(kStep);
    }
}

TEST(EdgeBurst, DrawsItsSpriteEveryFrameAndItsBodyEverySecond) {
    for (uint16_t first : {1, 0}) {
        SCOPED_TRACE(first);
        start(VXM_TEST_EDGE_BURST_KIND, 4, 0, 0x20001000);
        // With dy at 0 the y word of the first sprite is a constant, while x moves by 0x10 a frame
        // and has to be read back.
        vxm_rig_w32(cell() + 16, 0x00100000);   // dx 0x10, dy 0
        vxm_rig_w16(cell() + 20, first);
        // From the template's countdown of 1: the body on the first frame; from 0, on the
        // second. Hidden frames step the code, 0x602A wraps to 0x6016.
        vxm_rig_w16(cell() + 4, 0x6026);
        std::vector<uint32_t> bodies, codes;
        for (int f = 0; f < 6; ++f) {
            const EnemyPass p = frame();
            const uint32_t x = r16(cell() + 6);
            ASSERT_GE(p.staging_b.size(), 1u);
            // The steady sprite is staged first, 0x0200 up and left of the cell, with words that
            // do not depend on the countdown.
            const uint16_t want[8] = {0x8000, 0x2C30, 0x6015, (uint16_t)(x - 0x200), 0x1000 - 0x200, 0x0101, 0, 0};
            for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], want[i]) << f << " " << i;
            bodies.push_back((uint32_t)p.staging_b.size() - 1);
            codes.push_back(r16(cell() + 4));
            // A second entry is the body, whose words 1 to 7 are a straight copy of cell +2 to
            // +15.
            if (p.staging_b.size() == 2) {
                for (int i = 1; i < 8; ++i) EXPECT_EQ(p.staging_b[1].w[i], r16(cell() + 2 * (uint32_t)i)) << f << " " << i;
            }
            // Each entry is 16 bytes, and the word after the last one must be zero to end the
            // list. The pointer matches the count on every frame because each pass starts the list
            // again at kListB.
            EXPECT_EQ(r32(w_stage_ptr_b), kListB + 16 * (uint32_t)p.staging_b.size());
            EXPECT_EQ(r16(kListB + 16 * (uint32_t)p.staging_b.size()), 0u);
        }
        if (first == 1) {
            EXPECT_EQ(bodies, (std::vector<uint32_t>{1, 0, 1, 0, 1, 0}));
            // The code holds while the body shows and steps by 4 while it is hidden, so each value
            // is seen on two frames. Starting at 0x6026 brings the wrap from 0x602A to 0x6016
            // within the six frames.
            EXPECT_EQ(codes, (std::vector<uint32_t>{0x6026, 0x602A, 0x602A, 0x6016, 0x6016, 0x601A}));
        } else {
            EXPECT_EQ(bodies, (std::vector<uint32_t>{0, 1, 0, 1, 0, 1}));
            EXPECT_EQ(codes, (std::vector<uint32_t>{0x602A, 0x602A, 0x6016, 0x6016, 0x601A, 0x601A}));
        }
    }
}

TEST(EdgeBurst, AFullListTakesNothingAtTheSameCycles) {
    uint64_t cycles[2];
    for (int full = 0; full < 2; ++full) {
        start(VXM_TEST_EDGE_BURST_KIND, 4, 0, 0x20001000);
        // A countdown of 1 makes the body due on this call, so both staging attempts meet the full
        // list.
        vxm_rig_w16(cell() + 20, 1);
        // 0x1FF0 is the start of entry 511, where the list takes no more. The update is called
        // directly so that it meets this pointer and not the one a pass would set.
        const uint32_t at = full ? kListB + 0x1FF0 : kListB;
        vxm_rig_w32(w_stage_ptr_b, at);
        vxm_rig_w16(at, 0x1234);
        CPU.a[5] = task();
        CPU.a[6] = cell();
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kEdgeUpdate), 0);
        cycles[full] = CPU.cycles - t0;
        // With room the pointer advances by two entries, 32 bytes; when full it stays and the
        // marker word is not overwritten, not even by an end mark.
        EXPECT_EQ(r32(w_stage_ptr_b), full ? at : at + 32);
        if (full) {
            EXPECT_EQ(r16(at), 0x1234u);
        }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
}

TEST(FanObject, InitTakesTheTemplateAndTheBlocksVelocity) {
    enemy_begin();
    CPU.d[0] = 0x0C;
    // The block below carries 0xC5, and its low six bits are 5, so the velocity must equal that of
    // direction 5.
    CPU.d[1] = 0x05;
    ASSERT_EQ(vxm_rig_call(kVelocity64), 0);
    const uint32_t dx = CPU.d[2] & 0xFFFF, dy = CPU.d[3] & 0xFFFF;
    const EnemyPass p = start(VXM_TEST_FAN_OBJECT_KIND, 0x0C, 0xC5, 0x20001800);
    const uint32_t c = cell(), t = task();
    EXPECT_EQ(r32(c + 0), 0xC0002430u);
    EXPECT_EQ(r16(c + 4), VXM_TEST_FAN_OBJECT_CODE);
    EXPECT_EQ(r32(c + 6), 0x20001800u);
    // Cell +10 to +29 from the template. Among them are the 8 hit points at +24 that the hit test
    // uses up, and the countdown of 3 that paces the code.
    const uint32_t rest[5] = {0x0202FC00, 0xFC000400, 0x04000400, 0x04000008, 0x00000300};
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(r32(c + 10 + 4 * i), rest[i]) << i;
    EXPECT_EQ(r16(c + 30), 0u);
    // The velocity lands on task +16, the same longword the position was read from, so the init
    // has to copy the position first.
    EXPECT_EQ(r16(t + 16), dx);
    EXPECT_EQ(r16(t + 18), dy);
    EXPECT_EQ(r32(t + 26), 0xC8080808u);
    const auto v = enemy_calls(p, kVelocity64);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].d[1] & 0xFF, 0x05u);
    EXPECT_EQ(v[0].ret, 0x03F744u);
    // LEA 8, MOVEA 4, MOVE.L 20, MOVE.W 12, MOVE.L 16(A5) 24, five MOVE.L 100, MOVE.W 12,
    // MOVEQ 4, MOVE.B 12, MOVEQ 4, AND.B 12, JSR 20, two MOVE.W 24, MOVE.L #imm 24, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kFanInit, kFanInit, kFanUpdate), 296u);
}

namespace {

// A fan object in flight at (x, y) with velocity (0, 0), the exit flag `exited`.
void fan_at(uint16_t x, uint16_t y, uint8_t exited) {
    start(VXM_TEST_FAN_OBJECT_KIND, 4, 0, 0x20001000);
    // The velocity has to be cleared after start(), since the init writes it. At rest, the object
    // is tested by the next update at exactly the position given here.
    vxm_rig_w32(task() + 16, 0);
    vxm_rig_w16(cell() + 6, x);
    vxm_rig_w16(cell() + 8, y);
    vxm_rig_w8(cell() + 31, exited);
}

// Aims from the cell as it stands, so it has to be called after fan_at() and before the update
// whose shots are compared with it.
uint8_t dir_to_player_256() {
    CPU.a[5] = task();
    CPU.a[6] = cell();
    EXPECT_EQ(vxm_rig_call(kDirToPlayer256), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

TEST(FanObject, LeavingTheInnerWindowFiresTheExitFanOnce) {
    struct Case {
        uint16_t x, y;
        bool fires;
    };
    // The inner window runs from 0x0200 to 0x4BFF in x and from 0x0200 to 0x39FF in y, both ends
    // included.
    const Case cases[] = {{0x4BFF, 0x1000, false}, {0x4C00, 0x1000, true}, {0x2000, 0x39FF, false},
                          {0x2000, 0x3A00, true},  {0x01FF, 0x1000, true}, {0x2000, 0x01FF, true},
                          {0x0200, 0x0200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y);
        fan_at(c.x, c.y, 0);
        const uint8_t d = dir_to_player_256();
        const EnemyPass p = frame();
        EXPECT_EQ(r8(cell() + 31), c.fires ? 1u : 0u);
        // The shots leave 0x0200 to the left of the cell although the aim is taken from the cell
        // itself. At x 0x01FF the subtraction wraps and the expected x is 0xFFFF.
        const uint32_t from = ((uint32_t)c.x << 16 | c.y) - 0x02000000;
        if (c.fires) {
            // The order is part of the check: the centre first, then +2 and +4, then -2 and -4.
            EXPECT_EQ(shots(p, kFine), fan(0xFFF80001, {d, d + 2u, d + 4u, d - 2u, d - 4u}, from));
        } else {
            EXPECT_TRUE(shots(p, kFine).empty());
        }
        EXPECT_EQ(r16(task()) & 0x8000, 0x8000u);
    }
    // Once: back inside and out again, no second fan.
    fan_at(0x4C00, 0x1000, 0);
    frame();
    vxm_rig_w16(cell() + 6, 0x2000);
    frame();
    vxm_rig_w16(cell() + 6, 0x4C10);
    EXPECT_TRUE(shots(frame(), kFine).empty());
    EXPECT_EQ(r8(cell() + 31), 1u);
    // No player: no fan, the flag set all the same.
    fan_at(0x4C00, 0x1000, 0);
    enemy_player_absent(0);
    EXPECT_TRUE(shots(frame(), kFine).empty());
    EXPECT_EQ(r8(cell() + 31), 1u);
}

TEST(FanObject, LeavingTheOuterWindowEndsTheTaskBeforeAnyHitTest) {
    struct Case {
        uint16_t x, y;
        bool ends;
    };
    // View y 0x0100: y + 0x0400 + 0x0100 - 0xF600 below 0x5800 for y up to 0x48FF.
    const Case cases[] = {{0x4FFF, 0x1000, false}, {0x5000, 0x1000, true},  {0xFC00, 0x1000, false},
                          {0xFBFF, 0x1000, true},  {0x2000, 0x48FF, false}, {0x2000, 0x4900, true},
                          {0x2000, 0xF100, false}, {0x2000, 0xF0FF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y);
        // The exit flag is already set, because several of these positions lie outside the inner
        // window as well and would otherwise fire the exit fan.
        fan_at(c.x, c.y, 1);
        enemy_view(0x0100, 0);
        // A hit is left pending to show which test comes first. An object that ends keeps its
        // colour of 0x24, the hit never looked at; one that stays turns to 0x12 and has its hit
        // bits cleared.
        enemy_hit(cell(), 0x10, 1);
        const EnemyPass p = frame();
        if (c.ends) {
            EXPECT_EQ(r16(task()), 0u);
            EXPECT_EQ(r8(cell()), 1u);
            EXPECT_EQ(r8(cell() + 2), 0x24u);
            EXPECT_TRUE(p.staging_b.empty());
        } else {
            EXPECT_NE(r16(task()), 0u);
            EXPECT_EQ(r8(cell()) & 0x1C, 0u);
            EXPECT_EQ(r8(cell() + 2), 0x12u);
            EXPECT_FALSE(p.staging_b.empty());
        }
        EXPECT_TRUE(shots(p, kFine).empty());
    }
}

TEST(FanObject, HitsFlashItAndShotDownItFiresAPairAndExplodes) {
    fan_at(0x2000, 0x1000, 0);
    // Hit frames toggle the colour, a frame without a hit puts 0x24 back; 0 hit points live.
    const uint8_t want[4] = {0x12, 0x24, 0x12, 0x24};
    const bool hit[4] = {true, true, true, false};
    for (int f = 0; f < 4; ++f) {
        // The damage adds up to 1 + 1 + 6 = 8, exactly the hit points of the template. Reaching
        // zero is survived; it takes the next hit to go below.
        if (hit[f]) enemy_hit(cell(), 0x08, f == 2 ? 6 : 1);
        frame();
        EXPECT_EQ(r8(cell() + 2), want[f]) << f;
        EXPECT_EQ(r8(cell()) & 0x1C, 0u) << f;
    }
    EXPECT_EQ(r16(cell() + 24), 0u);
    EXPECT_EQ(r8(cell() + 1) & 0x80, 0u);
    // Shot down.
    const uint8_t d = dir_to_player_256();
    enemy_hit(cell(), 0x10, 1);
    const EnemyPass p = frame();
    // Both bullets go the same way from the same point, x 0x2000 - 0x0200 = 0x1E00, and differ
    // only in D0.
    EXPECT_EQ(shots(p, kFine), (std::vector<Shot>{{0xFFF40015, d, 0x1E001000}, {0xFFF60015, d, 0x1E001000}}));
    EXPECT_EQ(r8(cell() + 26), 32u);
    expect_explosion_start(p, kBeginKeep);
    expect_explosion_runs_out(kAdvance);
    // Shot down with nobody to aim at: no pair, the explosion all the same.
    fan_at(0x2000, 0x1000, 0);
    enemy_player_absent(0);
    enemy_hit(cell(), 0x10, 9);
    const EnemyPass q = frame();
    EXPECT_TRUE(shots(q, kFine).empty());
    expect_explosion_start(q, kBeginKeep);
}

TEST(FanObject, TheLargeObjectsWordExplodesItWhereverItIs) {
    // One position inside both windows, one outside the inner and one outside the outer. The word
    // is tested ahead of the move and of both windows, so x keeps its value in spite of the
    // velocity, no exit fan is fired, and even at 0x6000 the object explodes instead of just
    // ending.
    for (uint16_t x : {0x2000, 0x4C00, 0x6000}) {
        SCOPED_TRACE(x);
        fan_at(x, 0x1000, 0);
        vxm_rig_w32(task() + 16, 0x00400040);
        vxm_rig_w16(w_large_word0, 1);
        const EnemyPass p = frame();
        EXPECT_TRUE(shots(p, kFine).empty());
        EXPECT_EQ(r16(cell() + 6), x);
        expect_explosion_start(p, kBeginKeep);
    }
}

TEST(FanObject, CountsItsCodeDownAndShowsTheOverlayOnOddFrames) {
    fan_at(0x2000, 0x1000, 0);
    vxm_rig_w16(w_frame_count, 1);
    std::vector<uint32_t> codes, overlays;
    for (int f = 0; f < 24; ++f) {
        const EnemyPass p = frame();
        codes.push_back(r16(cell() + 4));
        // The frame counter starts at 1 and rises with each pass, so the even values of f are the
        // odd frames.
        const bool odd = (f & 1) == 0;
        ASSERT_EQ(p.staging_b.size(), odd ? 2u : 1u) << f;
        for (int i = 1; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], r16(cell() + 2 * (uint32_t)i)) << f << " " << i;
        if (odd) {
            const EnemySprite& o = p.staging_b[1];
            overlays.push_back(o.w[2]);
            EXPECT_EQ(o.w[1], 0x1430u);
            EXPECT_EQ((uint32_t)o.w[3] << 16 | o.w[4], 0x20001000u);
            EXPECT_EQ(o.w[5], 0x0102u);
            EXPECT_EQ((uint32_t)o.w[6] << 16 | o.w[7], 0xFE00FC00u);
        }
        EXPECT_EQ(r32(w_stage_ptr_b), kListB + 16 * (uint32_t)p.staging_b.size());
    }
    // Template countdown 3: the code steps on frames 4, 8, 12 and stays at 0xC7F8.
    for (int f = 0; f < 24; ++f) {
        // f counts from zero: f = 3 is the fourth frame and gives the first step, f = 15 the
        // fourth and last, 16 below the starting code.
        const uint32_t steps = (uint32_t)std::min((f + 1) / 4, 4);
        EXPECT_EQ(codes[(size_t)f], VXM_TEST_FAN_OBJECT_CODE - 4 * steps) << f;
    }
    const std::vector<uint32_t> cycle = {0xC808, 0xC80A, 0xC80C};
    // Only shown overlays are collected, and they still run through the three codes without a gap,
    // so the overlay code moves on once for each showing.
    for (size_t i = 0; i < overlays.size(); ++i) EXPECT_EQ(overlays[i], cycle[i % 3]) << i;
}

TEST(FanObject, AFullListTakesNothingAtTheSameCycles) {
    uint64_t cycles[2];
    for (int full = 0; full < 2; ++full) {
        fan_at(0x2000, 0x1000, 0);
        // An odd frame count makes the overlay due, so this call too tries to stage two entries.
        vxm_rig_w16(w_frame_count, 1);
        const uint32_t at = full ? kListB + 0x1FF0 : kListB;
        vxm_rig_w32(w_stage_ptr_b, at);
        vxm_rig_w16(at, 0x1234);
        CPU.a[5] = task();
        CPU.a[6] = cell();
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kFanUpdate), 0);
        cycles[full] = CPU.cycles - t0;
        EXPECT_EQ(r32(w_stage_ptr_b), full ? at : at + 32);
        if (full) {
            EXPECT_EQ(r16(at), 0x1234u);
        }
        // The overlay code at task +26 moves from 0xC808 to 0xC80A even when the list took
        // nothing, so a full list does not hold up the animation.
        EXPECT_EQ(r16(task() + 26), 0xC80Au);
    }
    EXPECT_EQ(cycles[0], cycles[1]);
}

TEST(EdgeBurstAndFanObject, TheFourEntriesAreTranslated) {
    for (uint32_t e : {kEdgeInit, kEdgeUpdate, kFanInit, kFanUpdate}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
