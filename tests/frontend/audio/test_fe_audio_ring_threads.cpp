// The ring with a real producer and consumer thread. Also built with ThreadSanitizer
// (tests/tsan), where any unordered access between the two sides is reported.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "fe_audio_ring.h"

namespace {

constexpr uint32_t TOTAL = 1u << 21;  // samples, about 48 s of mono audio

// The producer writes the counting sequence (mod 2^15) in frame-sized pushes, keeping
// the queue short the way pacing does; the consumer must see it unbroken.
TEST(FeAudioRingThreads, ConsumerSeesEverySampleInOrder) {
    std::unique_ptr<AudioRing> ring(new AudioRing());
    // Start just below 2^32 so the indices wrap during the run.
    ring->write_index.store(0xFFFF0000u);
    ring->read_index.store(0xFFFF0000u);
    std::atomic<int> done{0};
    std::atomic<uint32_t> errors{0};
    std::thread consumer([&] {
        int16_t buf[512];
        uint32_t expected = 0;
        while (expected < TOTAL) {
            uint32_t m = fe_ring_read(ring.get(), buf, 512);
            for (uint32_t k = 0; k < m; ++k, ++expected)
                if (buf[k] != static_cast<int16_t>(expected & 0x7FFF)) errors.fetch_add(1);
            if (m == 0) {
                // The last samples may land between the empty read and the look at
                // `done`: the ring is read once more after the producer is seen done.
                if (done.load() && fe_ring_fill(ring.get()) == 0) break;
                std::this_thread::yield();
            }
        }
        if (expected != TOTAL) errors.fetch_add(1);
    });
    std::vector<int16_t> frame(766);
    uint32_t next = 0;
    while (next < TOTAL) {
        if (fe_ring_fill(ring.get()) > 16384) {
            std::this_thread::yield();
            continue;
        }
        uint32_t n = TOTAL - next < 766 ? TOTAL - next : 766;
        for (uint32_t k = 0; k < n; ++k) frame[k] = static_cast<int16_t>((next + k) & 0x7FFF);
        fe_ring_write(ring.get(), frame.data(), n, 1.0f);
        next += n;
    }
    done.store(1);
    consumer.join();
    EXPECT_EQ(errors.load(), 0u);
}

// Without pacing the producer laps the consumer and overwrites unread samples: stale
// audio, but no race and no read outside the ring.
TEST(FeAudioRingThreads, LappingProducerIsHarmless) {
    std::unique_ptr<AudioRing> ring(new AudioRing());
    std::atomic<int> done{0};
    std::atomic<uint64_t> read_total{0};
    std::thread consumer([&] {
        int16_t buf[256];
        while (!done.load()) read_total.fetch_add(fe_ring_read(ring.get(), buf, 256));
    });
    std::vector<int16_t> frame(4096, 3);
    for (int i = 0; i < 2000; ++i) fe_ring_write(ring.get(), frame.data(), 4096, 1.0f);
    done.store(1);
    consumer.join();
    // The reader never passes the writer, and the indices account for every sample.
    EXPECT_LE(read_total.load(), 2000ull * 4096);
    EXPECT_EQ(fe_ring_fill(ring.get()), 2000ull * 4096 - read_total.load());
}

}  // namespace
