#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "fe_audio.h"
#include "fe_audio_state.h"

namespace {

TEST(FeAudioTiming, DelayEstimate) {
    struct Case {
        const char* name;
        uint64_t queued, played, last_callback, now, frequency;
        int32_t rate;
        double expected;
    } cases[] = {
        {"no call yet", 500, 100, 0, 999999, 1000, 44100, 400},
        {"1 ms since the call", 1000, 500, 1000000, 1001000, 1000000, 44100, 455.9},
        {"long since the call: at most 1024", 5000, 1000, 1000, 1050, 1000, 44100, 2976},
        {"more played than queued", 100, 200, 0, 0, 1000, 44100, 0},
        {"estimate passes the queue", 1000, 900, 1000, 1010, 1000, 44100, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fe_audio_estimate_queued(c.queued, c.played, c.last_callback, c.now, c.frequency,
                                             c.rate),
                    c.expected, 1e-9)
            << c.name;
}

TEST(FeAudioTiming, ClockDeadlinesKeepTheScheduleUnlessFarBehind) {
    // A counter of 1000 ticks a second: a 16.7 ms period advances 16 ticks.
    struct Step {
        uint64_t now;
        uint64_t deadline;
    } steps[] = {
        {5000, 5016},  // first call: from now
        {5010, 5032},  // early: one period on from the last deadline
        {5100, 5048},  // 68 ms behind: still the schedule (no wait)
        {5148, 5064},  // 100 ms behind exactly: still the schedule
        {5165, 5181},  // more than 100 ms behind: from now again
    };
    uint64_t next = 0;
    for (const Step& s : steps) EXPECT_EQ(fe_audio_clock_deadline(&next, s.now, 16.7, 1000), s.deadline) << s.now;
}

TEST(FeAudioTiming, TheNextFrameIsDueOnceTheClockHasReachedItsDeadline) {
    // 1000 ticks a second, 16 ticks a period, the last deadline at 5000: the next is 5016.
    struct Case {
        uint64_t next, now;
        int due;
    } cases[] = {
        {5000, 5015, 0},  // not yet: the pace would wait
        {5000, 5016, 1},  // due at its deadline
        {5000, 5090, 1},  // 74 ms behind: due, the schedule is kept
        {5000, 5117, 0},  // more than 100 ms behind: the schedule starts again from now
        {0, 5000, 0},     // no schedule yet: it starts from now
    };
    for (const Case& c : cases) {
        uint64_t next = c.next;
        EXPECT_EQ(fe_audio_clock_due(next, c.now, 16.7, 1000), c.due) << c.next << " " << c.now;
        EXPECT_EQ(next, c.next) << "the schedule is only read";
    }
}

TEST(FeAudioTiming, FakeConsumerWithoutJitterIsOnTime) {
    uint32_t seed = 1234567;
    for (double t : {0.0, 1e6, 123456.5}) EXPECT_EQ(fe_fake_audio_deadline(t, 0, &seed, 1e9), t);
    EXPECT_EQ(seed, 1234567u);
}

TEST(FeAudioTiming, FakeConsumerJitterMakesAboutOneCallInTenLate) {
    uint32_t seed = 1234567;
    const double frequency = 1e6;  // 1000 counts a millisecond
    // The first draw: seed 0xB20CA23A, r = 0.6955: on time.
    EXPECT_EQ(fe_fake_audio_deadline(500, 30, &seed, frequency), 500);
    EXPECT_EQ(seed, 0xB20CA23Au);
    int late = 0;
    const int calls = 10000;
    for (int i = 0; i < calls; ++i) {
        double t = 1000.0 * i;
        double d = fe_fake_audio_deadline(t, 30, &seed, frequency);
        if (d == t) continue;
        ++late;
        // r > 0.9: between 27 and 30 ms late.
        EXPECT_GT(d - t, 27000);
        EXPECT_LT(d - t, 30000);
    }
    EXPECT_GT(late, calls * 8 / 100);
    EXPECT_LT(late, calls * 12 / 100);
}

TEST(FeAudioTiming, FakeConsumerSleepsTheTimeLeftRoundedUp) {
    struct Case {
        const char* name;
        double deadline, now, frequency;
        uint32_t us;
    } cases[] = {
        {"one buffer of 256 frames at 44100 Hz: 5.805 ms", 5805, 0, 1e6, 5805},
        {"exactly 2 ms", 3000, 1000, 1e6, 2000},
        {"a tick left is a sleep of 1 us, not a spin", 1001, 1000, 1e6, 1},
        {"a part of a tick is rounded up", 1000.25, 1000, 1e6, 1},
        {"due", 1000, 1000, 1e6, 0},
        {"late", 1000, 1500, 1e6, 0},
        {"a long wait is slept in pieces of 10 ms", 1e9, 0, 1e6, 10000},
        {"a nanosecond counter", 2.5e6, 1000, 1e9, 2499},
        {"no counter rate", 1000, 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fe_fake_audio_sleep_us(c.deadline, c.now, c.frequency), c.us) << c.name;
}

// A counter of 1,000,000 ticks a second that moves one tick a read, and a sleep that
// moves it by the time asked (microseconds).
struct FakeClock {
    static uint64_t ticks;
    static int reads;
    static std::vector<uint32_t> sleeps;
    static uint64_t now() {
        ++reads;
        return ticks++;
    }
    static void sleep(uint32_t us) {
        sleeps.push_back(us);
        ticks += us;
    }
    FakeClock() {
        ticks = 0;
        reads = 0;
        sleeps.clear();
        fe_fake_audio_set_clock(now, sleep);
    }
    ~FakeClock() { fe_fake_audio_set_clock(nullptr, nullptr); }
};
uint64_t FakeClock::ticks;
int FakeClock::reads;
std::vector<uint32_t> FakeClock::sleeps;

TEST(FeAudioTiming, FakeConsumerWaitsBySleepingNeverBySpinning) {
    struct Case {
        const char* name;
        double deadline;
        std::vector<uint32_t> sleeps;
        int reads;
    } cases[] = {
        // Read at 0: 5805 us left and slept; read at 5806: due.
        {"one period", 5805, {5805}, 2},
        // Reads at 0, 10001, 20002 and 30003 (497 us left), then at 30501: due.
        {"a late call of 30.5 ms", 30500, {10000, 10000, 10000, 497}, 5},
        {"already due", 0, {}, 1},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        std::atomic<int32_t> run{1};
        EXPECT_EQ(fe_fake_audio_wait(c.deadline, 1e6, &run), 1) << c.name;
        EXPECT_EQ(FakeClock::sleeps, c.sleeps) << c.name;
        EXPECT_EQ(FakeClock::reads, c.reads) << c.name;
        EXPECT_GE(static_cast<double>(FakeClock::ticks), c.deadline) << c.name;
    }
    // A stopped consumer returns at once.
    FakeClock clock;
    std::atomic<int32_t> stopped{0};
    EXPECT_EQ(fe_fake_audio_wait(5805, 1e6, &stopped), 0);
    EXPECT_TRUE(FakeClock::sleeps.empty());
}

}  // namespace
