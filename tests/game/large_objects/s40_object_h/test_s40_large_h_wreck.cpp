// Large object H destroyed, run through the generic object task: the wreck's frames (its
// own strip, the bursts, the debris, the burning tasks, the drift and both sprites), the
// wreck timer's end that starts the scene transition, the transition a step a frame, the
// delay and the defeat flags, and the strip alone after them.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kUpdate = 0x03E6B4, kTransition = 0x03FA2C;
constexpr uint32_t kBurst = 0x054084, kSpawn = 0x03622A, kStartWithBlock = 0x0581A8;
constexpr uint32_t kDebris = 0x93, kBurning = 0x4B;
constexpr uint32_t kX = 0x3000, kY = 0x1400;
constexpr uint32_t kIndex = 0x20;   // w_random_index before a frame: the draws take 0x21 on

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }

// H as its defeat leaves it (parts 0 and 1 0x80, part 0 +1 0x80) at (kX, kY), active, its
// wreck timer at `timer`; the debris type and the burning tasks' kind as recording fakes;
// the strip's countdown far from its end, the spawn block marked 0xEE.
void wreck(uint16_t timer) {
    enemy_begin();
    enemy_player(0, 0x3000, 0x2000);
    enemy_large_h(kSlot);
    enemy_fake_objtab_type(kDebris);
    enemy_fake_kind(kBurning);
    vxm_rig_w8(part(0), 0x80);
    vxm_rig_w8(part(0) + 1, 0x80);
    vxm_rig_w8(part(1), 0x80);
    vxm_rig_w32(part(0) + 6, kX << 16 | kY);
    vxm_rig_w16(task() + 28, timer);
    vxm_rig_w16(task() + 30, 0);
    vxm_rig_w16(part(2) + 20, 100);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xEE);
}

// The draws of one frame from kIndex on: random words, the byte of the 128 table and the
// byte table, each at the index it is drawn with.
void words(std::initializer_list<std::pair<uint32_t, uint16_t>> ws) {
    for (const auto& [i, w] : ws) vxm_test_rom_poke16(RANDOM_WORDS + 2 * i, w);
}

EnemyPass frame_at(uint16_t frame_count) {
    vxm_rig_w16(w_frame_count, frame_count);
    vxm_rig_w16(w_random_index, kIndex);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

std::vector<EnemyTaskRecord> burning_tasks() {
    std::vector<EnemyTaskRecord> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot))
        if (t.kind == kBurning) out.push_back(t);
    return out;
}

}  // namespace

// Which frames do what: a burst every 16th, two debris objects every 4th, a burning task
// every 8th, and on every frame the drift of 10, part 1 on part 0 and both sprites.
TEST(LargeObjectHWreck, EachFrameBurnsDriftsAndShowsTheWreck) {
    struct Case {
        uint16_t frame;
        size_t bursts, debris, burning;
    };
    const Case cases[] = {{0x0100, 1, 2, 1}, {0x0101, 0, 0, 0}, {0x0102, 0, 0, 0}, {0x0104, 0, 2, 0},
                          {0x0108, 0, 2, 1}, {0x010C, 0, 2, 0}, {0x0110, 1, 2, 1}, {0x0113, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        wreck(50);
        const uint32_t exhaust = r16(part(1) + 28);
        const EnemyPass p = frame_at(c.frame);
        size_t wreck_bursts = 0;
        for (const VxmRigCall& b : enemy_calls(p, kBurst)) wreck_bursts += b.d[3] == 0x000A003E;
        EXPECT_EQ(wreck_bursts, c.bursts);
        EXPECT_EQ(enemy_calls(p, kBurst).size(), c.bursts);
        EXPECT_EQ(enemy_started().size(), c.debris);
        EXPECT_EQ(burning_tasks().size(), c.burning);
        EXPECT_EQ(r16(part(0) + 6), kX - 10);
        EXPECT_EQ(r32(part(1) + 6), (kX - 10) << 16 | kY);
        EXPECT_EQ(r16(task() + 28), 49u);
        ASSERT_EQ(p.staging_a.size(), 2u);
        EXPECT_EQ(p.staging_a[0].w[3], kX - 10);
        EXPECT_EQ(p.staging_a[1].w[3], kX - 10);
        // No attack state, no shield, no exhaust: the frame ends with the sprites.
        for (uint32_t off = 0; off < 20; off += 4) EXPECT_TRUE(enemy_calls(p, 0x03EB5A + off).empty());
        EXPECT_EQ(r16(part(1) + 28), exhaust);
    }
}

// The burst of a 16th frame: 40 pixels behind part 0, y and x moved by half the first and
// the second random word.
TEST(LargeObjectHWreck, TheBurstLiesBehindTheWreck) {
    wreck(50);
    words({{0x21, 0x0800}, {0x22, 0xF000}});
    const EnemyPass p = frame_at(0x0120);
    const auto bursts = enemy_calls(p, kBurst);
    ASSERT_EQ(bursts.size(), 1u);
    // y 0x1400 + 0x0400; x 0x3000 - 0x0A00 - 0x0800.
    EXPECT_EQ(bursts[0].d[1], 0x1E001800u);
    EXPECT_EQ(bursts[0].d[2], 0x00010030u);
    EXPECT_EQ(bursts[0].d[3], 0x000A003Eu);
    EXPECT_EQ(bursts[0].ret, 0x03E542u);
}

// The two debris objects of a 4th frame and the burning task of an 8th: their places and
// blocks.
TEST(LargeObjectHWreck, DebrisAndTheBurningTaskGetTheirBlocks) {
    wreck(50);
    words({{0x21, 0x0800}, {0x22, 0xF000}, {0x24, 0x0123}, {0x25, 0x8000}, {0x27, 0x0400}, {0x28, 0x1000}});
    vxm_test_rom_poke8(RANDOM_TAB128 + 0x23, 0x5A);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x26, 0xA5);
    vxm_test_rom_poke8(RANDOM_TAB128 + 0x29, 0x33);
    const EnemyPass p = frame_at(0x0108);
    ASSERT_EQ(enemy_started().size(), 2u);
    const EnemyStarted& a = enemy_started()[0];
    const EnemyStarted& b = enemy_started()[1];
    // A quarter of each word: y + 0x0200, x - 0x0400; then whole words: y + 0x0123, x + 0x8000.
    EXPECT_EQ(a.d[2], 0x2C001600u);
    EXPECT_EQ(b.d[2], 0xB0001523u);
    EXPECT_EQ(a.kind, kDebris);
    const auto spawns = enemy_calls(p, kSpawn);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].d[3], 0x00930000u);
    EXPECT_EQ(spawns[1].d[3], 0x00930000u);
    EXPECT_EQ(r32(a.record + 60), 0x00930000u);
    const std::vector<uint8_t> block = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x5A, 0x30, 0x00, 0x29,
                                        0x01, 0x00, 0x06, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0x80, 0x1D, 0, 0};
    ASSERT_GE(a.block.size(), 44u);
    EXPECT_EQ(std::vector<uint8_t>(a.block.begin(), a.block.begin() + 30), block);
    std::vector<uint8_t> second = block;
    second[10] = 0x20;
    second[11] = 0xA5;
    EXPECT_EQ(std::vector<uint8_t>(b.block.begin(), b.block.begin() + 30), second);
    EXPECT_EQ(std::vector<uint8_t>(a.block.begin() + 30, a.block.begin() + 44), std::vector<uint8_t>(14, 0xEE));
    EXPECT_EQ(enemy_returns(p, kSpawn), (std::vector<uint32_t>{0x03E5A8, 0x03E5DA}));
    // The burning task: half of each word, y + 0x0200, x + 0x0800.
    const auto tasks = burning_tasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].d1, 0x38001600u);
    EXPECT_EQ(tasks[0].d2, 0u);
    EXPECT_EQ(tasks[0].obj_flags, 0x00u);
    EXPECT_EQ(tasks[0].path, 0x0500u);
    const std::vector<uint8_t> task_block = {0x38, 0x00, 0x16, 0x00, 0, 0, 0, 0, 0, 0, 4, 0x33, 0x30, 0x00, 0x01, 0x29,
                                             0x00, 0x06, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(tasks[0].block.begin(), tasks[0].block.begin() + 20), task_block);
    const auto starts = enemy_calls(p, kStartWithBlock);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
    EXPECT_EQ(starts[0].ret, 0x03E638u);
    EXPECT_EQ(r16(w_random_index), kIndex + 9);
}

// An x of 0xF000 or more is drawn again, two fresh words each time, at a check point.
TEST(LargeObjectHWreck, ABurningTaskOffTheMapIsDrawnAgain) {
    wreck(50);
    // The debris takes the draws 0x21-0x26. Then x 0x3000 + 0xC000 = 0xF000: again; then
    // x 0x3000 + 0xDFFF = 0x0FFF, y 0x1400 + 8.
    words({{0x27, 0x0010}, {0x28, 0x8000}, {0x29, 0x0010}, {0x2A, 0xBFFE}});
    vxm_test_rom_poke8(RANDOM_TAB128 + 0x2B, 0x44);
    const EnemyPass p = frame_at(0x0118);
    const auto tasks = burning_tasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].d1, 0x0FFF1408u);
    EXPECT_EQ(tasks[0].block[11], 0x44u);
    EXPECT_EQ(enemy_check_points_in(p, 0x03E5E4, 0x03E608), std::vector<uint32_t>{0x03E606});
    EXPECT_EQ(r16(w_random_index), kIndex + 11);
}

// A full slot group takes no burning task; the frame goes on.
TEST(LargeObjectHWreck, AFullGroupTakesNoBurningTask) {
    wreck(50);
    enemy_fill_task_group7(kSlot, 0x77);
    const EnemyPass p = frame_at(0x0118);
    EXPECT_TRUE(burning_tasks().empty());
    EXPECT_EQ(enemy_calls(p, kStartWithBlock).size(), 1u);
    EXPECT_EQ(r16(part(0) + 6), kX - 10);
    EXPECT_EQ(p.staging_a.size(), 2u);
}

// The wreck's own copy of the strip: the scroll on every frame, the two columns at the
// countdown's end, with its loops' check points 586 bytes in front of the alive path's.
TEST(LargeObjectHWreck, TheWreckDrawsItsOwnStrip) {
    wreck(50);
    vxm_rig_w16(part(2) + 20, 1);
    vxm_rig_w16(part(2) + 16, 0x0040);
    vxm_rig_w16(part(2) + 18, 4);
    vxm_rig_w16(w_scroll_frac, 0x0000);
    const EnemyPass p = frame_at(0x0101);
    EXPECT_EQ(r16(w_scroll_frac), 0xFF00u);
    EXPECT_EQ(r16(part(2) + 20), 8u);
    EXPECT_EQ(r16(part(2) + 18), 2u);
    EXPECT_EQ(r16(part(2) + 16), 0x0038u);
    // Tile codes from the table's third word (frame 2: 0x3300 + 80) over both columns.
    EXPECT_EQ(vxm_rig_cell(0x500040), 0x19000000u | (0x3300 + 80));
    EXPECT_EQ(vxm_rig_cell(0x5000C0), 0x19000000u | (0x3300 + 81));
    EXPECT_EQ(vxm_rig_cell(0x50003C), 0x19000000u | (0x3300 + 100));
    const auto points = enemy_check_points_in(p, 0x03E47E, 0x03E6B4);
    size_t rows = 0, columns = 0;
    for (uint32_t c : points) {
        rows += c == 0x03E4C4;
        columns += c == 0x03E4DA;
    }
    EXPECT_EQ(rows, 38u);
    EXPECT_EQ(columns, 1u);
    EXPECT_TRUE(enemy_check_points_in(p, 0x03E6C8, 0x03E746).empty());
}

// A wreck timer of 1: the frame still burns, drifts and shows the wreck, then starts the
// transition (its first step), sets the delay of 112 and sets off two bursts at part 0.
// From the next frame on a transition step a frame without sprites; ten steps in all;
// 112 frames later the defeat flags; then the strip alone.
TEST(LargeObjectHWreck, TheWreckEndsInTheTransitionThenTheDelayThenTheFlags) {
    wreck(1);
    vxm_rig_w16(w_player2, 0x8000);
    vxm_rig_w8(w_event_flags, 0xC5);
    vxm_rig_w16(w_flow_flags, 0x0240);
    vxm_rig_w16(w_scroll_follow_mode, 0);
    EnemyPass p = frame_at(0x0100);
    EXPECT_EQ(r16(task() + 28), 0u);
    EXPECT_EQ(r16(task() + 30), 112u);
    EXPECT_EQ(r16(w_transition_running), 1u);
    EXPECT_EQ(r16(w_line_slides), 16u);
    EXPECT_EQ(enemy_returns(p, kTransition), std::vector<uint32_t>{0x03E650});
    const auto bursts = enemy_calls(p, kBurst);
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_EQ(bursts[0].d[3], 0x000A003Eu);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(bursts[i].d[1], (kX - 10) << 16 | kY);
        EXPECT_EQ(bursts[i].d[2], 0x00010030u);
        EXPECT_EQ(bursts[i].d[3], 0x3Eu);
    }
    EXPECT_EQ(bursts[1].ret, 0x03E668u);
    EXPECT_EQ(bursts[2].ret, 0x03E66Eu);
    // The wreck's steps come first.
    EXPECT_LT(enemy_call_index(p, kStartWithBlock), enemy_call_index(p, kTransition));
    EXPECT_LT(enemy_call_index(p, kSpawn), enemy_call_index(p, kTransition));
    EXPECT_EQ(p.staging_a.size(), 2u);

    // Steps 2-10, one a frame, no sprites, the delay standing.
    for (int step = 2; step <= 10; ++step) {
        SCOPED_TRACE(step);
        p = frame_at((uint16_t)(0x0100 + step));
        EXPECT_EQ(enemy_calls(p, kTransition).size(), 1u);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_EQ(r16(task() + 30), 112u);
        EXPECT_EQ(r16(part(0) + 6), kX - 10);
    }
    EXPECT_EQ(r16(w_transition_running), 0u);
    // H's task and cells survive the transition's end.
    EXPECT_EQ(r16(task()) & 0x8000, 0x8000u);
    EXPECT_EQ(r8(part(0) + 1), 0x80u);

    // The delay: 111 frames count, the 112th sets the flags.
    for (int f = 1; f <= 111; ++f) {
        p = frame_at(0x0200);
        ASSERT_TRUE(enemy_calls(p, kTransition).empty());
    }
    EXPECT_EQ(r16(task() + 30), 1u);
    EXPECT_EQ(r8(w_player1) & 0x20, 0u);
    EXPECT_EQ(r16(w_scroll_follow_mode), 0u);
    p = frame_at(0x0200);
    EXPECT_EQ(r16(task() + 30), 0u);
    EXPECT_EQ(r8(w_player1) & 0x20, 0x20u);
    EXPECT_EQ(r8(w_player2), 0xA0u);
    EXPECT_EQ(r8(w_event_flags), 0xCDu);
    EXPECT_EQ(r16(w_flow_flags), 0x0340u);
    EXPECT_EQ(r16(w_scroll_follow_mode), 1u);
    EXPECT_TRUE(p.staging_a.empty());

    // Finished: the strip only, the task still there.
    vxm_rig_w16(w_scroll_frac, 0x0400);
    vxm_rig_w8(w_player1, 0x80);
    p = frame_at(0x0201);
    EXPECT_EQ(r16(w_scroll_frac), 0x0300u);
    EXPECT_EQ(r8(w_player1), 0x80u);
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_TRUE(enemy_calls(p, kTransition).empty());
    EXPECT_EQ(r16(task()) & 0x8000, 0x8000u);
}

// A frame of the delay, its strip not drawn: TST.B, BMI.W, the strip's scroll and
// countdown, the timer and delay tests and the count, the RTS.
TEST(LargeObjectHWreck, ADelayFrameCosts184Cycles) {
    wreck(0);
    vxm_rig_w16(task() + 30, 50);
    const EnemyPass p = enemy_part_call(kUpdate, task(), part(0));
    ASSERT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    EXPECT_EQ(r16(task() + 30), 49u);
    EXPECT_EQ(enemy_own_cycles(p, kUpdate, 0x03E2E0, 0x03EB5A), 184u);
    EXPECT_EQ(enemy_check_points_in(p, 0x03E47E, 0x03E6BC), std::vector<uint32_t>{0x03E6B8});
}
