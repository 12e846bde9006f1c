// Large object H's five attack states, called as its per-frame routine calls them: each
// volley's bullets in firing order, the countdowns and durations with their reloads, the
// small objects of states 1 and 3 with their blocks, the sound, the registers that come
// back and the branch table.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Calls five attack routines by address on a prepared large object and compares the bullets,
// tasks, sounds and memory they leave with computed values. A test sets the scene with arrange(),
// brings chosen countdowns to 0 so that their volleys are due, then runs one frame with call(),
// which restarts the entry log. shots() and sounds() read that log, so they describe the latest
// call alone and must be read before the next one. Countdowns and rotations live in the object's
// part 0 and its task record and carry over from call to call until arrange() runs again.
constexpr int kSlot = 9;
constexpr uint32_t kAlloc = 0x054E22, kFine = 0x054EF4, kSoundPlay = 0x06D7C8, kTaskStart = 0x0581A8;
constexpr uint32_t kDirPoint64 = 0x059A36, kDirPoint256 = 0x059C58;
// Indexed by state number. The branch table at kTable has one 4-byte entry per state, so state s
// is also reachable at kTable + 4 * s.
constexpr uint32_t kStates[5] = {0x03EBE0, 0x03ED82, 0x03EE4A, 0x03F00A, 0x03F20E};
constexpr uint32_t kTable = 0x03EB5A;
// The two coordinates packed in one long, 0x2400 in the high word and 0x1C00 in the low one.
// Subtracting 0x10000000 therefore gives 0x14001C00: the first coordinate moves by 0x1000 and the
// second is untouched.
constexpr uint32_t kPos = 0x24001C00;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }

// Set by arrange(). The tests add byte offsets to it, so it must not be used before arrange() has
// run.
uint32_t h = 0;   // part 0 (A4)
uint32_t task() { return enemy_record(kSlot); }

// H with every volley waiting (countdowns 0x50) and every duration far from its end, player
// 1 present, nothing frozen or held.
void arrange() {
    enemy_begin();
    h = enemy_large_h(kSlot);
    enemy_player(0, 0x3000, 0x2000);
    for (uint32_t off : {98u, 99u, 100u, 101u, 108u, 112u, 113u}) vxm_rig_w8(h + off, 0x50);
    // One word write fills two separate byte countdowns, task offsets 44 and 45.
    vxm_rig_w16(task() + 44, 0x5050);
    for (uint32_t off : {36u, 38u, 40u, 42u}) vxm_rig_w16(task() + off, 1000);
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w16(w_bullet_hold, 0);
}

// One bullet request as seen in the registers at the allocator's entry. It records what was asked
// for, so a request counts even when the game is frozen or bullets are held.
struct Shot {
    bool fine;
    uint32_t type;
    int speed;
    uint32_t dir, pos, parent;
};
bool operator==(const Shot& a, const Shot& b) {
    return a.fine == b.fine && a.type == b.type && a.speed == b.speed && a.dir == b.dir && a.pos == b.pos &&
           a.parent == b.parent;
}
std::ostream& operator<<(std::ostream& o, const Shot& s) {
    return o << (s.fine ? "fine " : "") << "type " << s.type << " speed " << s.speed << " dir " << s.dir << std::hex
             << " pos " << s.pos << " parent " << s.parent << std::dec;
}

std::vector<Shot> shots() {
    std::vector<Shot> out;
    // Log order is firing order, and the vectors are compared element by element, so a volley with
    // the right bullets in another order fails.
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kAlloc || c.address == kFine)
            out.push_back({c.address == kFine, c.d[0] & 63, (int16_t)(c.d[0] >> 16), c.d[1] & 0xFF, c.d[2], c.d[3]});
    return out;
}
int sounds() {
    int n = 0;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kSoundPlay) {
            // Checked here so that each test that counts sounds also proves the sound number.
            EXPECT_EQ(c.d[0] & 0xFFFF, 0x74u);
            ++n;
        }
    return n;
}

int call(int state) {
    // Restarting the trace before the call keeps earlier frames out of shots() and sounds().
    vxm_rig_trace_entries(true);
    return enemy_large_h_call(kSlot, kStates[state]);
}

std::vector<Shot> volley(bool fine, uint32_t type, int speed, std::vector<uint32_t> dirs, uint32_t pos = kPos) {
    std::vector<Shot> out;
    // Directions may be passed unreduced or even negative: 48 - 144 wraps as unsigned and the mask
    // gives 160, the same byte the routine works with. The parent is expected to be 0 for each
    // bullet.
    for (uint32_t d : dirs) out.push_back({fine, type, speed, d & 0xFF, pos, 0});
    return out;
}

}  // namespace

TEST(LargeObjectHAttacks, StateZeroFiresItsDoubleRingFromItsRotations) {
    arrange();
    // A countdown fires when the subtraction borrows, so 0 means due on this very call.
    vxm_rig_w8(h + 98, 0);
    vxm_rig_w8(h + 106, 250);
    vxm_rig_w8(h + 107, 0x10);
    ASSERT_EQ(call(0), 0);
    // Six bullets 42 steps apart from the rotation byte at offset 106: 250, then 292 - 256 = 36,
    // and so on. Five more follow, 51 steps apart, from the second rotation at offset 107.
    std::vector<Shot> want = volley(true, 0, -1, {250, 36, 78, 120, 162, 204});
    for (uint32_t k = 0; k < 5; ++k) want.push_back({true, 17, 3, (0x10 + 51 * k) & 0xFF, kPos, 0});
    EXPECT_EQ(shots(), want);
    // The two rotations turn opposite ways after a volley: 250 + 6 wraps to 0, and 0x10 - 11 is
    // 0x05.
    EXPECT_EQ(r8(h + 106), 0u);
    EXPECT_EQ(r8(h + 107), 0x05u);
    // Reloaded with 2: the next ring on the third call after it.
    std::vector<size_t> fired;
    for (int n = 0; n < 6; ++n) {
        ASSERT_EQ(call(0), 0);
        fired.push_back(shots().size());
    }
    // The reload value 2 goes to 1, then 0, then borrows, which makes the period three calls. Two
    // more volleys take the rotations to 0 + 2 * 6 = 12 and 5 - 2 * 11 = -17, stored as 239.
    EXPECT_EQ(fired, (std::vector<size_t>{0, 0, 11, 0, 0, 11}));
    EXPECT_EQ(r8(h + 106), 12u);
    EXPECT_EQ(r8(h + 107), (0x05 - 22) & 0xFF);
}

TEST(LargeObjectHAttacks, StateZeroFanSoundsOnlyWhileNothingStandsOrHolds) {
    struct Case {
        uint16_t freeze, hold;
        int sounds;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.freeze << " " << c.hold);
        arrange();
        vxm_rig_w8(task() + 44, 0);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w16(w_bullet_hold, c.hold);
        ASSERT_EQ(call(0), 0);
        // The ten requests are the same in all three cases: freeze and hold silence the sound but
        // do not stop the routine from asking for bullets or reloading its countdown.
        EXPECT_EQ(shots(), volley(false, 38, 6, {23, 25, 27, 29, 31, 33, 35, 37, 39, 41}));
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(r8(task() + 44), 4u);
    }
}

TEST(LargeObjectHAttacks, StateZeroSpreadOpensBehindTheHeading) {
    arrange();
    vxm_rig_w8(task() + 45, 0);
    vxm_rig_w8(h + 27, 40);
    ASSERT_EQ(call(0), 0);
    // The first direction is the heading plus 32, 40 + 32 = 72. The others alternate one step
    // further out on each side while the speed grows by 5 a bullet, from 0 to 25.
    const uint32_t dirs[6] = {72, 73, 71, 74, 70, 75};
    std::vector<Shot> want;
    for (int k = 0; k < 6; ++k) want.push_back({false, 24, 5 * k, dirs[k], kPos, 0});
    EXPECT_EQ(shots(), want);
    EXPECT_EQ(r8(task() + 45), 3u);
    EXPECT_EQ(sounds(), 0);
}

TEST(LargeObjectHAttacks, TheStatesFollowOneAnotherAndPrepareTheirNextVisits) {
    arrange();
    // duration_at is the task offset of the state's own duration word, reload the value it gets
    // when it runs out, and next the state word that follows. State words are four times the state
    // number, matching the branch table's spacing.
    struct End {
        int state;
        uint32_t duration_at;
        uint16_t reload, next;
    };
    const End ends[] = {{0, 36, 600, 4}, {1, 38, 480, 8}, {2, 40, 720, 12}, {3, 42, 1200, 0}};
    for (const End& e : ends) {
        SCOPED_TRACE(e.state);
        // With 2 left the first call must change nothing and the second must end the state, which
        // pins the end to the call that reaches 0.
        vxm_rig_w16(task() + e.duration_at, 2);
        ASSERT_EQ(call(e.state), 0);
        EXPECT_EQ(r16(task() + 34), 4u * (uint32_t)e.state) << "one call left";
        vxm_rig_w16(task() + 34, 4 * e.state);
        ASSERT_EQ(call(e.state), 0);
        EXPECT_EQ(r16(task() + 34), e.next);
        EXPECT_EQ(r16(task() + e.duration_at), e.reload);
    }
    // What the ends wrote for the next visits.
    EXPECT_EQ(r8(h + 98), 128u);
    EXPECT_EQ(r16(task() + 44), 0x8080u);
    EXPECT_EQ(r8(h + 99), 64u);
    EXPECT_EQ(r8(h + 100), 224u);
    EXPECT_EQ(r8(h + 108), 224u);
    EXPECT_EQ(r8(h + 101), 144u);
    EXPECT_EQ(r16(h + 110), 70u);
    EXPECT_EQ(r8(h + 112), 192u);
    // State 0's volleys first come on the 129th call of its next visit.
    for (int n = 1; n <= 129; ++n) {
        ASSERT_EQ(call(0), 0);
        if (n < 129) {
            ASSERT_TRUE(shots().empty()) << n;
        }
    }
    EXPECT_EQ(shots().size(), 11u + 10u + 6u);
}

TEST(LargeObjectHAttacks, IdleCountdownsStandAndRotationsCarryOver) {
    arrange();
    vxm_rig_w8(h + 106, 0x21);
    vxm_rig_w8(h + 63, 1);
    vxm_rig_w8(task() + 5, 0);
    // State 0 is left out on purpose: the values checked first are its countdowns, duration and
    // rotation, which must stand still while other states run. Offset 63, state 2's pattern flag,
    // also stays because no volley is due.
    for (int s : {1, 2, 3, 4}) ASSERT_EQ(call(s), 0);
    EXPECT_EQ(r8(h + 98), 0x50u);
    EXPECT_EQ(r16(task() + 44), 0x5050u);
    EXPECT_EQ(r16(task() + 36), 1000u);
    EXPECT_EQ(r8(h + 106), 0x21u);
    EXPECT_EQ(r8(h + 63), 1u);
    // Each running state counted only its own.
    EXPECT_EQ(r8(h + 99), 0x4Fu);
    EXPECT_EQ(r8(h + 100), 0x4Fu);
    EXPECT_EQ(r8(h + 101), 0x4Fu);
    EXPECT_EQ(r8(h + 113), 0x4Fu);
}

TEST(LargeObjectHAttacks, StateOneStartsFourObjectsAQuarterTurnApart) {
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        arrange();
        vxm_rig_w8(h + 99, 0);
        // The low byte starts at 0xFD so that the five draws of one volley cross its wrap from
        // 0xFF to 0x00.
        vxm_rig_w16(w_random_index, 0x01FD);
        vxm_rig_w16(w_bullet_hold, hold);
        ASSERT_EQ(call(1), 0);
        EXPECT_EQ(r8(h + 99), 5u);
        const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
        if (hold) {
            // A hold stops the starts and the random draws, yet the countdown is still reloaded
            // with 5, so the volley is lost and not postponed.
            EXPECT_TRUE(started.empty());
            EXPECT_EQ(r16(w_random_index), 0x01FDu);
            continue;
        }
        // The index word keeps its high byte; only its low byte counts on.
        EXPECT_EQ(r16(w_random_index), 0x01FEu);
        // Draws run 0x01FE (speed), 0x01FF (direction), then 0x0100, 0x0101 and 0x0102 for the
        // remaining speeds. The direction is drawn once, which is why one index is missing from
        // this list. The stored word moves on by one only, to 0x01FE.
        const uint32_t i[4] = {0x01FE, 0x0100, 0x0101, 0x0102};
        const uint32_t dir0 = r8(RANDOM_BYTES_B + 0x01FF);
        ASSERT_EQ(started.size(), 4u);
        for (uint32_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const EnemyTaskRecord& t = started[k];
            // The table byte is signed, so halving and adding 32 gives -32 to 95, kept as a byte:
            // 0x80 becomes -64 + 32 = -32, stored as 0xE0.
            const uint32_t speed = (uint32_t)(((int8_t)r8(RANDOM_BYTES_A + i[k]) >> 1) + 32) & 0xFF;
            EXPECT_EQ(t.kind, 0xCFu);
            EXPECT_EQ(t.obj_flags, 0u);
            EXPECT_EQ(t.block[0], speed);
            EXPECT_EQ(t.block[1], (dir0 + 64 * k) & 0xFF);
            EXPECT_EQ((uint32_t)t.block[2] << 24 | t.block[3] << 16 | t.block[4] << 8 | t.block[5], kPos);
            // D1 and D2 as the volley leaves them: the index word, the speed.
            EXPECT_EQ(t.d1 & 0xFFFF, k == 0 ? 0x01FFu : i[k]);
            EXPECT_EQ(t.d2 & 0xFF, speed);
        }
        for (const VxmRigCall& c : vxm_rig_entry_log())
            if (c.address == kTaskStart) {
                EXPECT_EQ(c.d[0], 7u);
                EXPECT_EQ(c.d[3], 0xCF000000u);
            }
    }
}

namespace {
int starts_seen = 0;
// Runs at each logged entry. Clearing the status word of slot 30 just as the second start begins
// makes the first start fail on a full group and lets the second find a place.
void free_slot_at_second_start(uint32_t entry) {
    if (entry == kTaskStart && ++starts_seen == 2) vxm_rig_w16(enemy_record(30), 0);
}
}  // namespace

TEST(LargeObjectHAttacks, AFullGroupLosesAStartButNotTheValuesOfTheNext) {
    arrange();
    enemy_fill_task_group7(kSlot, 0x40);
    vxm_rig_w8(h + 99, 0);
    vxm_rig_w16(w_random_index, 0x0010);
    // The counter outlives a test run, so it is zeroed before the listener is installed; otherwise
    // the slot would be freed at the wrong start.
    starts_seen = 0;
    vxm_rig_trace_entries(true);
    vxm_rig_entry_listener = free_slot_at_second_start;
    ASSERT_EQ(enemy_large_h_call(kSlot, kStates[1]), 0);
    vxm_rig_entry_listener = nullptr;
    const uint32_t t = enemy_record(30);
    EXPECT_EQ(r8(t + 12), 0xCFu);
    // From index 0x10 the lost start still used draws 0x11 and 0x12, so the second object's speed
    // comes from 0x13. Its direction is likewise a quarter turn on, as if the first object
    // existed.
    EXPECT_EQ(r8(t + 16), (uint32_t)(((int8_t)r8(RANDOM_BYTES_A + 0x13) >> 1) + 32) & 0xFF);
    EXPECT_EQ(r8(t + 17), (r8(RANDOM_BYTES_B + 0x12) + 64) & 0xFF);
}

TEST(LargeObjectHAttacks, StateTwoAlternatesARingAndAnAimedFanAndFiresAPair) {
    arrange();
    vxm_rig_w8(h + 63, 1);
    vxm_rig_w8(task() + 5, 0);
    vxm_rig_w8(h + 100, 0);
    ASSERT_EQ(call(2), 0);
    std::vector<uint32_t> ring;
    // Seventeen directions, 16 to 48 in steps of 2, centred on 32. This fixed ring leaves the
    // target byte at task offset 5 alone, while the aimed fan flips it.
    for (uint32_t d = 16; d <= 48; d += 2) ring.push_back(d);
    EXPECT_EQ(shots(), volley(false, 27, -8, ring));
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(r8(h + 63), 0u);
    EXPECT_EQ(r8(task() + 5), 0u);
    EXPECT_EQ(r8(h + 100), 6u);
    // The aimed fan, at player 1 (A5+5 = 0), then at player 2.
    CPU.d[0] = 0x2400;
    CPU.d[1] = 0x1C00;
    CPU.a[5] = task();
    ASSERT_EQ(vxm_rig_call(kDirPoint256), 0);
    const uint32_t a = CPU.d[1] & 0xFF;
    vxm_rig_w8(h + 100, 0);
    ASSERT_EQ(call(2), 0);
    std::vector<uint32_t> fan;
    for (int k = -8; k <= 8; ++k) fan.push_back((a + 8 * k) & 0xFF);
    EXPECT_EQ(shots(), volley(true, 27, -4, fan));
    EXPECT_EQ(r8(h + 63), 1u);
    EXPECT_EQ(r8(task() + 5), 1u);
    // No player: the pattern flag and the target flip, nothing is fired.
    enemy_player_absent(0);
    vxm_rig_w8(h + 63, 0);
    vxm_rig_w8(h + 100, 0);
    ASSERT_EQ(call(2), 0);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(r8(h + 63), 1u);
    EXPECT_EQ(r8(task() + 5), 0u);
    // The pair.
    vxm_rig_w8(h + 108, 0);
    ASSERT_EQ(call(2), 0);
    EXPECT_EQ(shots(), volley(false, 16, 14, {24, 40}));
    EXPECT_EQ(r8(h + 108), 3u);
}

TEST(LargeObjectHAttacks, StateThreeFansFromItsTableAndSlowsDown) {
    arrange();
    vxm_rig_w8(h + 26, 20);
    vxm_rig_w16(h + 110, 70);
    // 37 fans: the table's words from offset 70 down to 0, then 70 again.
    for (uint32_t n = 0; n < 37; ++n) {
        SCOPED_TRACE(n);
        // Each fan takes the offset down by one 2-byte word, so 36 fans use up offsets 70 to 0 and
        // the 37th starts again.
        const uint32_t off = n < 36 ? 70 - 2 * n : 70;
        vxm_rig_w8(h + 101, 0);
        ASSERT_EQ(call(3), 0);
        // The table's words rise by 5: offset 70 gives 48 + 175 = 223 and offset 0 gives 48. The
        // seven bullets then step back 24 at a time, 223, 199, down to 79.
        const uint32_t d1 = (0x30 + 5 * (off / 2)) & 0xFF;
        std::vector<uint32_t> dirs;
        for (uint32_t k = 0; k < 7; ++k) dirs.push_back(d1 - 24 * k);
        ASSERT_EQ(shots(), volley(true, 31, -1, dirs, kPos - 0x10000000));
        EXPECT_EQ(r16(h + 110), off == 0 ? 70u : off - 2);
    }
    EXPECT_EQ(r8(h + 26), 8u);
    EXPECT_EQ(r8(h + 101), 4u);
    EXPECT_EQ(sounds(), 0);
}

TEST(LargeObjectHAttacks, StateThreeStartsFifteenObjectsAtAPlayer) {
    struct Case {
        bool player;
        uint16_t hold;
        int sounds;
    };
    // Unlike state 1, a hold here silences the sound but the objects still start. Without a player
    // nothing starts, though the target flips and the countdown is reloaded with 160.
    for (const Case& c : {Case{true, 0, 1}, Case{true, 1, 0}, Case{false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.hold);
        arrange();
        if (!c.player) enemy_player_absent(0);
        vxm_rig_w8(task() + 5, 0);
        vxm_rig_w8(h + 112, 0);
        vxm_rig_w16(w_bullet_hold, c.hold);
        CPU.d[0] = 0x2400;
        CPU.d[1] = 0x1C00;
        CPU.a[5] = task();
        ASSERT_EQ(vxm_rig_call(kDirPoint64), 0);
        const uint32_t a = CPU.d[1] & 0xFFFF;
        ASSERT_EQ(call(3), 0);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(r8(task() + 5), 1u);
        EXPECT_EQ(r8(h + 112), 160u);
        const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
        if (!c.player) {
            EXPECT_TRUE(started.empty());
            continue;
        }
        ASSERT_EQ(started.size(), 15u);
        for (uint32_t k = 0; k < 15; ++k) {
            SCOPED_TRACE(k);
            const EnemyTaskRecord& t = started[k];
            EXPECT_EQ(t.kind, 0xD2u);
            EXPECT_EQ(t.block[0], 6 + k);
            // Directions climb by 4 from 16 before the aim, so with an aim of 10 they begin 250,
            // 254, 2. Speeds climb with them from 6 to 20.
            EXPECT_EQ(t.block[1], (a - 16 + 4 * k) & 0xFF);
            EXPECT_EQ((uint32_t)t.block[2] << 24 | t.block[3] << 16 | t.block[4] << 8 | t.block[5], kPos - 0x0A000000);
            EXPECT_EQ(t.d1 & 0xFFFF, (a - 16) & 0xFFFF);
            EXPECT_EQ(t.d2, kPos - 0x0A000000);
        }
    }
}

TEST(LargeObjectHAttacks, StateFourThrowsAStarOfTwentyNine) {
    struct Case {
        uint32_t step;       // the step table word's low byte
        uint8_t base;
    };
    for (const Case& c : {Case{0, 0xF0}, Case{0x5A, 0xF0}}) {
        SCOPED_TRACE(c.step);
        arrange();
        vxm_rig_w8(h + 26, 20);
        vxm_rig_w8(h + 113, 0);
        vxm_rig_w8(h + 115, c.base);
        vxm_rig_w16(h + 116, 86);
        // The high byte 0x77 shows that only the low byte is used as the step. The poke has to
        // follow arrange(), and the second case relies on the table's own word being back after
        // the next arrange().
        if (c.step == 0) vxm_test_rom_poke16(H_STEP_TABLE + 86, 0x7700);
        ASSERT_EQ(call(4), 0);
        std::vector<uint32_t> dirs = {c.base};
        for (uint32_t k = 1; k <= 7; ++k) {
            const uint32_t kw = k * c.step;
            // Each step gives two opposite pairs, so 1 + 4 * 7 = 29 bullets. With base 240 and
            // step 90 the first four are 74, 202, 150 and 22.
            for (uint32_t d : {c.base + kw, c.base + kw + 128, c.base - kw, c.base - kw + 128}) dirs.push_back(d & 0xFF);
        }
        EXPECT_EQ(shots(), volley(true, 18, 4, dirs, kPos - 0x10000000));
        EXPECT_EQ(sounds(), 1);
        EXPECT_EQ(r8(h + 26), 8u);
        EXPECT_EQ(r8(h + 113), 4u);
        EXPECT_EQ(r8(h + 115), (c.base + 5) & 0xFFu);
        EXPECT_EQ(r16(h + 116), 84u);
    }
    // The step offsets run 86 ... 0, then 86 again.
    arrange();
    vxm_rig_w16(h + 116, 2);
    for (uint32_t want : {0u, 86u}) {
        vxm_rig_w8(h + 113, 0);
        ASSERT_EQ(call(4), 0);
        EXPECT_EQ(r16(h + 116), want);
    }
}

TEST(LargeObjectHAttacks, IdleCallsCostWhatTheirTestsCostAndKeepTheParts) {
    // Every countdown and duration running: SUBQ.B 16 and a taken BCC.S 10 per volley,
    // SUBQ.W 16, a taken BNE.S 10 and the RTS 16; states 3 and 4 also set the speed (16),
    // and state 4's BCC.W goes straight to its RTS.
    const uint64_t want[5] = {120, 68, 94, 110, 58};
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        arrange();
        // The registers are set by hand so that nothing but the routine runs between the two cycle
        // readings.
        CPU.a[4] = h;
        CPU.a[5] = task();
        CPU.a[6] = h + 64;
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kStates[s]), 0);
        EXPECT_EQ(CPU.cycles - t0, want[s]);
        // Through the branch table: the same, 10 cycles later.
        arrange();
        CPU.a[4] = h;
        CPU.a[5] = task();
        CPU.a[6] = h + 64;
        const uint64_t t1 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kTable + 4 * (uint32_t)s), 0);
        EXPECT_EQ(CPU.cycles - t1, want[s] + 10);
        EXPECT_TRUE(enemy_translated(kTable + 4 * (uint32_t)s));
        EXPECT_TRUE(enemy_translated(kStates[s]));
    }
}

TEST(LargeObjectHAttacks, EveryStateGivesBackItsPartsAndTask) {
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        arrange();
        // With all volleys due, the firing paths run too, and those are the ones that call other
        // routines and could lose A4 to A6.
        for (uint32_t off : {98u, 99u, 100u, 101u, 108u, 112u, 113u}) vxm_rig_w8(h + off, 0);
        vxm_rig_w16(task() + 44, 0);
        ASSERT_EQ(enemy_large_h_call(kSlot, kTable + 4 * (uint32_t)s), 0);
        EXPECT_EQ(CPU.a[4], h);
        EXPECT_EQ(CPU.a[5], task());
        EXPECT_EQ(CPU.a[6], h + 64);
    }
}
