// The spark-gather child (kind 0x50) through the generic object task, on the image's
// tables: its init, the anchor it follows, and its life frame by frame: the opening
// centre, the six sparks, part 1's animation with the parent's signal and the sound, the
// pair animation with part 3's box, the closing centre, and the end when the parent's
// part is destroyed.
//
// The task starts on frame 0, so update u runs with w_frame_count = u. Worked out from
// the phases: the first even frame (u = 2) opens the centre and starts spark 1; sparks
// 2-6 start at u = 7, 12, 17, 22, 27; from u = 27 they slow by 15 a frame and stop at
// the end of u = 43; part 1's animation runs from u = 44 (entry e at u = 44 + 2e and the
// next frame), signals at u = 64 and 65 and ends at u = 66; the pair runs from u = 67
// (entry 0 at u = 67, entry e at u = 66 + 2e and the next frame) to u = 85; the centre
// closes on the even frames from u = 86 and the child ends at u = 96.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/image/game_romset_spark_gather.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 9;
constexpr uint32_t KIND = VXM_TEST_SPARK_GATHER_KIND;
constexpr uint32_t INIT = 0x02BF80, UPDATE = 0x02C028;
constexpr uint32_t SETUP_N = 0x059F2E, STAGING_B = 0x05A9EE, VELOCITY = 0x0596C4, SOUND = 0x06D8BE;
constexpr uint32_t OBJ_TASK_INIT_RETURN = 0x048AAE;

// The anchor: cell 40 of pool A; the parent's flag bytes are byte +1 of cells 38 and 30.
constexpr uint32_t ANCHOR = w_part_pool_a + 32 * 40;
constexpr uint32_t END_FLAGS = ANCHOR - 63, SIDE_FLAGS = ANCHOR - 319;
constexpr uint8_t FLAGS_BEFORE = 0x42;
constexpr uint16_t AX = 0x3000, AY = 0x2000;
constexpr uint16_t VIEW_DELTA = 0x0123;   // what the object task takes off part 0's y each frame

constexpr uint16_t CENTRE_ATTR = VXM_TEST_SPARK_CENTRE_ATTR, SPARK_ATTR = VXM_TEST_SPARK_ATTR;
constexpr uint16_t OPEN = 0x85E4, CLOSE = 0x860E;
constexpr uint8_t DIRS[6] = {0x00, 0x0B, 0x15, 0x20, 0x2B, 0x35};
constexpr uint8_t MIRRORED_DIRS[6] = {0x00, 0x35, 0x2B, 0x20, 0x15, 0x0B};

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// A task of kind 0x50 in slot 9 whose block holds the anchor, on the image's tables; the
// anchor at (AX, AY), mirrored or not, its two flag bytes FLAGS_BEFORE.
void begin(bool mirrored, uint32_t count_word = VXM_TEST_SPARK_GATHER_COUNT) {
    enemy_begin();
    uint8_t* rom = vxm_program_rom;
    vxm_test_spark_gather_kind_for_obj_task(rom);
    vxm_test_centre_template_for_spark_gather_init(rom);
    vxm_test_spark_template_for_spark_gather_init(rom);
    vxm_test_part1_frames_for_spark_gather_update(rom);
    vxm_test_pair_frames_for_spark_gather_update(rom);
    vxm_test_mirrored_pair_frames_for_spark_gather_update(rom);
    vxm_test_hit_boxes_for_spark_gather_update(rom);
    if (count_word != VXM_TEST_SPARK_GATHER_COUNT) enemy_kind(KIND, count_word, INIT, UPDATE);
    for (uint32_t cell : {ANCHOR, ANCHOR - 64, ANCHOR - 320}) vxm_rig_w16(cell, 0x8000);
    vxm_rig_w16(ANCHOR + 2, mirrored ? 0x2434 : 0x2430);
    vxm_rig_w32(ANCHOR + 6, (uint32_t)AX << 16 | AY);
    vxm_rig_w8(END_FLAGS, FLAGS_BEFORE);
    vxm_rig_w8(SIDE_FLAGS, FLAGS_BEFORE);
    enemy_view(0, VIEW_DELTA);
    enemy_task({SLOT, KIND, 0, 0, 0, 0, {(uint8_t)(ANCHOR >> 24), (uint8_t)(ANCHOR >> 16), (uint8_t)(ANCHOR >> 8), (uint8_t)ANCHOR}});
}

// The velocity step of a speed and direction, as the velocity routine gives it.
struct Step {
    uint16_t dx, dy;
};
Step velocity(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(VELOCITY), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}

// The staged entries of the centre's or the sparks' colour (a mirrored part's attribute
// differs in its low byte).
std::vector<EnemySprite> staged(const EnemyPass& p, uint16_t attr) {
    std::vector<EnemySprite> out;
    for (const EnemySprite& s : p.staging_b)
        if (s.w[1] >> 8 == attr >> 8) out.push_back(s);
    return out;
}
// The entry of frame table `table` that the pass drew (its code), or -1.
int drawn_entry(const EnemyPass& p, uint32_t table) {
    for (const EnemySprite& s : p.staging_b)
        for (uint32_t i = 0; i < 11; ++i)
            if (s.w[2] == vxm_test_spark_frame_code(table, i)) return (int)i;
    return -1;
}
uint8_t phases() { return (uint8_t)vxm_rig_r8(task() + 57); }

// The init pass and then updates up to and including update `last`; `each` runs after
// every update with its number and pass.
template <typename F>
void run_to(int last, F each) {
    EnemyPass init = enemy_pass(SLOT);
    ASSERT_EQ(init.stop, 0);
    for (int u = 1; u <= last; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0) << u;
        each(u, p);
    }
}

// A sprite of a part: the staged words it would leave (attr, code, x, y, size, offsets).
void expect_drawn(const EnemySprite& s, uint32_t p) {
    for (int w = 1; w < 8; ++w) EXPECT_EQ(s.w[w], vxm_rig_r16(p + 2 * (uint32_t)w)) << w;
}

// The cycles a routine spent itself in a pass: its entry to its return, less those of the
// calls it made to `callees`.
uint64_t own_cycles(const EnemyPass& p, uint32_t entry, std::vector<uint32_t> callees) {
    uint64_t total = 0;
    for (const VxmRigCall& c : p.calls) {
        if (!c.returned) continue;
        if (c.address == entry) total += c.cycles_out - c.cycles_in;
        for (uint32_t callee : callees)
            if (c.address == callee) total -= c.cycles_out - c.cycles_in;
    }
    return total;
}

// The check points a pass made in the child's own code.
std::vector<uint32_t> own_check_points(const EnemyPass& p) {
    std::vector<uint32_t> own;
    for (uint32_t cp : p.check_points)
        if (cp >= INIT && cp < 0x02C300) own.push_back(cp);
    return own;
}

std::vector<std::string> warnings;
void record_log(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) warnings.emplace_back(text);
}
const HostCallbacks kHost = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};

}  // namespace

TEST(SparkGatherInit, SevenPartsFromTheTemplatesWithTheSparkDirections) {
    struct Case {
        bool mirrored;
        const uint8_t* dirs;
        uint32_t attr_low[7];
        uint64_t cycles;   // the init's own, without the template copies
    };
    // LEA 8, MOVEQ 4, JSR 20, MOVEQ 4, six passes of LEA 8, LEA 8, MOVEQ 4, JSR 20, DBRA
    // 5 x 10 + 14, LEA 8, six MOVE.W #,d(A6) of 16, MOVEA 16, BTST 16, then plain: BEQ 10;
    // mirrored: BEQ 8, MOVEQ 4, three ADD.B of 16, six MOVE.W of 16; CLR, CLR, MOVE, CLR,
    // MOVE 16 each, RTS 16.
    const Case cases[] = {
        {false, DIRS, {0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30}, 582},
        {true, MIRRORED_DIRS, {0x34, 0x34, 0x34, 0x30, 0x30, 0x30, 0x30}, 728},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirrored);
        begin(c.mirrored);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0x8000 | SLOT);
        EXPECT_EQ(vxm_rig_r8(task() + 4), 6u);
        EXPECT_EQ(enemy_returns(p, INIT), std::vector<uint32_t>{OBJ_TASK_INIT_RETURN});
        EXPECT_EQ(enemy_returns(p, SETUP_N), (std::vector<uint32_t>{0x02BF8C, 0x02BF9E, 0x02BF9E, 0x02BF9E, 0x02BF9E, 0x02BF9E, 0x02BF9E}));
        EXPECT_EQ(own_cycles(p, INIT, {SETUP_N}), c.cycles);
        EXPECT_EQ(own_check_points(p), std::vector<uint32_t>(5, 0x02BF9E));
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(n);
            const uint32_t a = part(n);
            EXPECT_EQ(vxm_rig_r8(a), 0x80u);
            EXPECT_EQ(vxm_rig_r8(a + 1), 0u);
            EXPECT_EQ(vxm_rig_r8(a + 2), (uint32_t)(n == 0 ? CENTRE_ATTR : SPARK_ATTR) >> 8);
            EXPECT_EQ(vxm_rig_r8(a + 3), c.attr_low[n]);
            EXPECT_EQ(vxm_rig_r16(a + 4), n == 0 ? VXM_TEST_SPARK_CENTRE_CODE : VXM_TEST_SPARK_CODE);
            EXPECT_EQ(vxm_rig_r16(a + 10), VXM_TEST_SPARK_SIZE);
            EXPECT_EQ(vxm_rig_r32(a + 12), VXM_TEST_SPARK_OFFSETS);
            EXPECT_EQ(vxm_rig_r32(a + 16), 0u);
            EXPECT_EQ(vxm_rig_r32(a + 20), 0u);
            EXPECT_EQ(vxm_rig_r16(a + 24), 0u);
            EXPECT_EQ(vxm_rig_r16(a + 26), n == 0 ? 0u : 0xFF00u | c.dirs[n - 1]);
            EXPECT_EQ(vxm_rig_r32(a + 28), 0u);
        }
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 32u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 56), 1u);
    }
}

TEST(SparkGather, EveryPartFollowsTheAnchorWhateverMovesIt) {
    begin(false);
    const Step full = velocity(0xFF, 0);
    // Direction 0 of speed s moves (enemy_vx(s), enemy_vy(s)) on the fixture's tables.
    EXPECT_EQ(full.dx, enemy_vx(0xFF));
    EXPECT_EQ(full.dy, enemy_vy(0xFF));
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    for (int u = 1; u <= 6; ++u) {
        SCOPED_TRACE(u);
        // The anchor moves between frames; the object task's y step of part 0 is undone.
        const uint16_t x = (uint16_t)(AX + 0x40 * u), y = (uint16_t)(AY - 0x30 * u);
        vxm_rig_w32(ANCHOR + 6, (uint32_t)x << 16 | y);
        ASSERT_EQ(enemy_pass(SLOT).stop, 0);
        const uint16_t cx = (uint16_t)(x - 0x200);
        EXPECT_EQ(vxm_rig_r16(part(0) + 6), cx);
        EXPECT_EQ(vxm_rig_r16(part(0) + 8), y);
        // Spark 1 starts at u = 2 and keeps one full-speed step off the centre; the
        // others have not started and sit on it.
        for (int n = 1; n < 7; ++n) {
            const bool out = n == 1 && u >= 2;
            EXPECT_EQ(vxm_rig_r16(part(n) + 6), (uint16_t)(cx + (out ? full.dx : 0))) << n;
            EXPECT_EQ(vxm_rig_r16(part(n) + 8), (uint16_t)(y + (out ? full.dy : 0))) << n;
        }
    }
}

TEST(SparkGather, TheCentreOpensOnEvenFramesAndItsFirstStepStartsTheSparks) {
    begin(false);
    run_to(66, [&](int u, const EnemyPass& p) {
        SCOPED_TRACE(u);
        const std::vector<EnemySprite> centre = staged(p, CENTRE_ATTR);
        EXPECT_EQ((phases() >> 1) & 1, u >= 2 && u < 43 ? 1 : 0);
        if (u % 2) {
            EXPECT_TRUE(centre.empty());
            return;
        }
        ASSERT_EQ(centre.size(), 1u);
        const int n = u / 2 - 1;
        EXPECT_EQ(centre[0].w[2], (uint16_t)(OPEN + (n < 24 ? 2 * n : n % 2 ? 46 : 44))) << n;
        EXPECT_EQ(centre[0].w[3], (uint16_t)(AX - 0x200));
        EXPECT_EQ(centre[0].w[4], AY);
        EXPECT_EQ(centre[0].w[5], VXM_TEST_SPARK_SIZE);
        EXPECT_EQ((uint32_t)centre[0].w[6] << 16 | centre[0].w[7], VXM_TEST_SPARK_OFFSETS);
        EXPECT_EQ(enemy_returns(p, STAGING_B)[0], 0x02C0CEu);
    });
}

TEST(SparkGather, TheFirstSparkFrameCostsItsInstructions) {
    begin(false);
    run_to(1, [](int, const EnemyPass&) {});
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    // The anchor test and the follow 202; phase 5 off 26; phase 0's step with the spark
    // bit and the draw 190; phases 4, 3 and 2 off 78; phase 1's start of spark 1 150; its
    // move 208 and five sparks not started 204 (LEA 8, TST 12, BEQ 10, DBRA 10; the last
    // DBRA 14); the speed test 90; RTS 16.
    EXPECT_EQ(own_cycles(p, UPDATE, {STAGING_B, VELOCITY}), 1164u);
    EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{0x02C0CE});
    EXPECT_EQ(enemy_returns(p, VELOCITY), std::vector<uint32_t>{0x02C28C});
    EXPECT_EQ(own_check_points(p), std::vector<uint32_t>(5, 0x02C2B2));
}

TEST(SparkGather, SparksStartEveryFiveFramesFlyOutAndAreDrawnBackIn) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        begin(mirrored);
        const uint8_t* dirs = mirrored ? MIRRORED_DIRS : DIRS;
        // The speed a spark moves at in update u, and the step it gives in each direction.
        auto speed = [](int u) { return u <= 27 ? 0xFF : 0xFF - 15 * (u - 27); };
        Step steps[18][6];
        for (int k = 0; k < 18; ++k)
            for (int n = 0; n < 6; ++n) steps[k][n] = velocity(0xFF - 15 * (uint32_t)k, dirs[n]);
        const uint16_t cx = AX - 0x200, cy = AY;
        run_to(44, [&](int u, const EnemyPass& p) {
            SCOPED_TRACE(u);
            if (u == 44) {
                // Phase 1 is over: no spark moves or is drawn; part 1 shows its first frame.
                EXPECT_TRUE(enemy_calls(p, VELOCITY).empty());
                EXPECT_EQ(staged(p, SPARK_ATTR).size(), 1u);
                EXPECT_EQ(drawn_entry(p, 0), 0);
                return;
            }
            const std::vector<EnemySprite> drawn = staged(p, SPARK_ATTR);
            size_t next = 0;
            for (int n = 1; n <= 6; ++n) {
                const bool started = u >= 2 + 5 * (n - 1);
                const uint32_t a = part(n);
                EXPECT_EQ(vxm_rig_r8(a + 28), started ? 1u : 0u) << n;
                const Step s = started && u >= 2 ? steps[(0xFF - speed(u)) / 15][n - 1] : Step{0, 0};
                EXPECT_EQ(vxm_rig_r16(a + 6), (uint16_t)(cx + s.dx)) << n;
                EXPECT_EQ(vxm_rig_r16(a + 8), (uint16_t)(cy + s.dy)) << n;
                const bool slow = speed(u) < 128;
                EXPECT_EQ(vxm_rig_r16(a + 4), started && slow ? 0x8729u : VXM_TEST_SPARK_CODE) << n;
                EXPECT_EQ(vxm_rig_r16(a + 10), started && slow ? 0x0101u : VXM_TEST_SPARK_SIZE) << n;
                EXPECT_EQ(vxm_rig_r32(a + 12), started && slow ? 0xFE00FE00u : VXM_TEST_SPARK_OFFSETS) << n;
                EXPECT_EQ(vxm_rig_r8(a + 26), started && u >= 27 ? (uint32_t)(0xFF - 15 * (u - 26)) : 0xFFu) << n;
                if (started && u % 2) {
                    ASSERT_LT(next, drawn.size()) << n;
                    expect_drawn(drawn[next++], a);
                }
            }
            EXPECT_EQ(next, drawn.size());
            if (u % 2) {
                EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>(drawn.size(), 0x02C2B2));
            }
            // The last frame stops them all and hands over to part 1's animation.
            EXPECT_EQ(phases() & 6, u == 1 ? 0 : u < 43 ? 2 : 4);
        });
    }
}

TEST(SparkGather, AStartedSparkAtSpeedZeroIsDrawnOnTheCentre) {
    begin(false);
    run_to(10, [](int, const EnemyPass&) {});
    vxm_rig_w8(part(1) + 26, 0);
    for (int u = 11; u <= 12; ++u) {
        SCOPED_TRACE(u);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<EnemySprite> drawn = staged(p, SPARK_ATTR);
        // Spark 1 stays on the centre with its first picture; spark 2 moves on.
        EXPECT_EQ(vxm_rig_r16(part(1) + 6), AX - 0x200u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 8), AY);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), VXM_TEST_SPARK_CODE);
        EXPECT_EQ(enemy_calls(p, VELOCITY).size(), u == 11 ? 1u : 2u);
        ASSERT_EQ(drawn.size(), u == 11 ? 2u : 0u);
        if (u == 11) expect_drawn(drawn[0], part(1));
    }
}

TEST(SparkGather, Part1AnimatesSignalsTheParentTwiceAndStartsThePairWithTheSound) {
    begin(false);
    std::vector<VxmRigCall> sounds;
    run_to(67, [&](int u, const EnemyPass& p) {
        SCOPED_TRACE(u);
        for (const VxmRigCall& c : enemy_calls(p, SOUND)) {
            sounds.push_back(c);
            EXPECT_EQ(u, 66);
        }
        // Which frames set the parent's bits: they are put back after every frame.
        const bool signal = u == 64 || u == 65;
        EXPECT_EQ(vxm_rig_r8(SIDE_FLAGS), signal ? FLAGS_BEFORE | 0x10u : FLAGS_BEFORE);
        EXPECT_EQ(vxm_rig_r8(END_FLAGS), signal ? FLAGS_BEFORE | 0x01u : FLAGS_BEFORE);
        vxm_rig_w8(SIDE_FLAGS, FLAGS_BEFORE);
        vxm_rig_w8(END_FLAGS, FLAGS_BEFORE);
        const int entry = drawn_entry(p, 0);
        if (u < 44 || u >= 66) {
            EXPECT_EQ(entry, -1);
        } else {
            EXPECT_EQ(entry, (u - 44) / 2);
            const std::vector<EnemySprite> drawn = staged(p, SPARK_ATTR);
            ASSERT_EQ(drawn.size(), 1u);
            expect_drawn(drawn[0], part(1));
            EXPECT_EQ(drawn[0].w[3], AX - 0x200u);
            EXPECT_EQ(drawn[0].w[4], AY);
            EXPECT_EQ((uint32_t)drawn[0].w[6] << 16 | drawn[0].w[7], vxm_test_spark_frame_offsets(0, (uint32_t)entry));
            EXPECT_EQ(drawn[0].w[5], vxm_test_spark_frame_size(0));
            EXPECT_EQ(enemy_returns(p, STAGING_B).back(), 0x02C21Eu);
        }
        if (u == 66) {
            // Neither part 1 nor part 2 is drawn; part 3 becomes the hit-tested box.
            EXPECT_EQ(drawn_entry(p, 1), -1);
            EXPECT_EQ(drawn_entry(p, 2), -1);
            EXPECT_EQ(vxm_rig_r8(part(3)), 0xC0u);
            EXPECT_EQ(vxm_rig_r32(part(3) + 12), 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
            EXPECT_EQ(phases(), 0x29u);
        }
        if (u == 67) {
            EXPECT_EQ(drawn_entry(p, 1), 0);
            EXPECT_EQ(phases(), 0x38u);
        }
    });
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].d[0] & 0xFFFF, 0xA4u);
    EXPECT_EQ(sounds[0].ret, 0x02C1CAu);
}

TEST(SparkGather, ThePairAnimatesWithPart3sBoxThenTheCentreClosesAndTheChildEnds) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        begin(mirrored);
        const uint32_t first = mirrored ? 3 : 1;
        run_to(96, [&](int u, const EnemyPass& p) {
            SCOPED_TRACE(u);
            if (u < 67) return;
            if (u == 96) {
                // The closing centre's sixth step releases the parts and ends the task.
                EXPECT_EQ(p.status, 0u);
                EXPECT_TRUE(p.staging_b.empty());
                for (int n = 0; n < 7; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 0x01u) << n;
                return;
            }
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            const int entry = u == 67 ? 0 : u <= 85 ? (u - 66) / 2 : -1;
            EXPECT_EQ(drawn_entry(p, first), entry);
            EXPECT_EQ(drawn_entry(p, first + 1), entry);
            const std::vector<EnemySprite> pair = staged(p, SPARK_ATTR);
            ASSERT_EQ(pair.size(), entry < 0 ? 0u : 2u);
            for (size_t k = 0; k < pair.size(); ++k) {
                expect_drawn(pair[k], part(1 + (int)k));
                EXPECT_EQ((uint32_t)pair[k].w[6] << 16 | pair[k].w[7],
                          vxm_test_spark_frame_offsets(first + (uint32_t)k, (uint32_t)entry));
                EXPECT_EQ(pair[k].w[5], vxm_test_spark_frame_size(first + (uint32_t)k));
            }
            if (entry >= 0) {
                const std::vector<uint32_t> returns = enemy_returns(p, STAGING_B);
                EXPECT_EQ(std::vector<uint32_t>(returns.end() - 2, returns.end()),
                          (std::vector<uint32_t>{0x02C18A, 0x02C1A0}));
            }
            // Part 3's box by the index at the frame's start; it keeps entry 10's.
            const uint32_t box = u == 67 ? 0 : u <= 85 ? (uint32_t)(u - 66) / 2 : 10;
            const uint32_t y = vxm_test_spark_box_y(box);
            EXPECT_EQ(vxm_rig_r32(part(3) + 16), vxm_test_spark_box_x(box));
            EXPECT_EQ(vxm_rig_r32(part(3) + 20), mirrored ? (y << 16 | y >> 16) : y);
            // The centre: held on its first closing code while the index is not 128,
            // then the closing codes.
            const uint32_t count = (u == 82 || u == 83) ? 6 : u <= 85 ? 0 : 6 * (uint32_t)((u - 84) / 2);
            EXPECT_EQ(vxm_rig_r16(task() + 24), count);
            const std::vector<EnemySprite> centre = staged(p, CENTRE_ATTR);
            if (u % 2) {
                EXPECT_TRUE(centre.empty());
            } else {
                ASSERT_EQ(centre.size(), 1u);
                const uint32_t code = u == 84 ? CLOSE - 6 : u <= 86 ? CLOSE : CLOSE - 6 * (uint32_t)((u - 86) / 2);
                EXPECT_EQ(centre[0].w[2], code);
                EXPECT_EQ(enemy_returns(p, STAGING_B)[0], 0x02C104u);
            }
            EXPECT_EQ(enemy_calls(p, SOUND).size(), 0u);
        });
    }
}

TEST(SparkGather, TwoRepeatsShowThePairsEntries48To80ThreeTimes) {
    begin(false);
    ASSERT_EQ(enemy_pass(SLOT).stop, 0);
    vxm_rig_w16(task() + 22, 2);
    std::vector<int> entries;
    int end = 0;
    for (int u = 1; u <= 200 && end == 0; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const int e = drawn_entry(p, 1);
        if (e >= 0 && (entries.empty() || entries.back() != e)) entries.push_back(e);
        if (p.status == 0) end = u;
    }
    EXPECT_EQ(entries, (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(end, 96 + 12);
}

TEST(SparkGather, ADestroyedParentPartEndsTheChildInAnyPhase) {
    struct Case {
        const char* phase;
        int u;
    };
    const Case cases[] = {{"before the centre opens", 1}, {"sparks", 20}, {"part 1", 50}, {"pair", 75}, {"closing", 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        begin(false);
        run_to(c.u - 1, [](int, const EnemyPass&) {});
        vxm_rig_w8(END_FLAGS, FLAGS_BEFORE | 0x80);
        const uint32_t side = vxm_rig_r8(SIDE_FLAGS);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(p.staging_b.empty());
        EXPECT_TRUE(enemy_calls(p, SOUND).empty());
        for (int n = 0; n < 7; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 0x01u) << n;
        EXPECT_EQ(vxm_rig_r8(SIDE_FLAGS), side);
    }
}
