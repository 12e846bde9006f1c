/*
 * Checks the sample ring from a single thread: scaling on the way in, silence after a reset, and
 * the two indices that run on freely while positions wrap. A write moves the write index and a
 * read moves the read index, so their difference is the fill. Tests start the indices near an edge
 * to reach a wrap within a few samples.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fe_audio_ring.h"

namespace {

// Equal indices mean an empty ring, so a test can start at whatever index it needs.
std::unique_ptr<AudioRing> fresh_ring(uint32_t index) {
    std::unique_ptr<AudioRing> ring(new AudioRing());
    ring->write_index.store(index);
    ring->read_index.store(index);
    return ring;
}

// The product is truncated toward zero, not rounded down: -999 at 0.5 is -499.5 and gives -499. A
// volume of 2 runs into the 16-bit limits instead of wrapping.
TEST(FeAudioRing, SamplesAreScaledTruncatedAndClamped) {
    struct Case {
        int16_t sample;
        float volume;
        int16_t expected;
    } cases[] = {
        {32767, 1.0f, 32767},   {-32768, 1.0f, -32768}, {32767, 0.25f, 8191},
        {-32768, 0.25f, -8192}, {-3, 0.25f, 0},         {3, 0.25f, 0},
        {1000, 0.5f, 500},      {-999, 0.5f, -499},     {32767, 2.0f, 32767},
        {-32768, 2.0f, -32768}, {1234, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fe_audio_scale_sample(c.sample, c.volume), c.expected) << c.sample << " x " << c.volume;
}

TEST(FeAudioRing, ResetQueuesSilence) {
    auto ring = fresh_ring(777);
    // An old sample inside the range to be silenced; the reset has to overwrite it, not just move
    // the indices.
    ring->samples[3].store(55);
    fe_ring_reset(ring.get(), 520);
    EXPECT_EQ(ring->read_index.load(), 0u);
    EXPECT_EQ(ring->write_index.load(), 520u);
    std::vector<int16_t> out(600, 9);
    EXPECT_EQ(fe_ring_read(ring.get(), out.data(), 600), 520u);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[519], 0);
    EXPECT_EQ(out[520], 9);  // beyond what was queued: untouched
}

TEST(FeAudioRing, PositionsWrapAtTheRingSize) {
    auto ring = fresh_ring(65500);
    std::vector<int16_t> in(100);
    for (int i = 0; i < 100; ++i) in[i] = static_cast<int16_t>(i + 1);
    EXPECT_EQ(fe_ring_write(ring.get(), in.data(), 100, 1.0f), 100u);
    // Sample 35 (value 36) lands on 65500 + 35 = 65535, the last position, and the next one on 0.
    EXPECT_EQ(ring->samples[65535].load(), 36);
    EXPECT_EQ(ring->samples[0].load(), 37);
    std::vector<int16_t> out(100);
    EXPECT_EQ(fe_ring_read(ring.get(), out.data(), 100), 100u);
    EXPECT_EQ(out, in);
}

TEST(FeAudioRing, IndicesCountOnAcrossTwoToThe32) {
    auto ring = fresh_ring(0xFFFFFFC0u);
    std::vector<int16_t> in(128);
    for (int i = 0; i < 128; ++i) in[i] = static_cast<int16_t>(-i);
    fe_ring_write(ring.get(), in.data(), 128, 1.0f);
    // 0xFFFFFFC0 + 128 wraps to 0x40. The unsigned difference of the indices is still 128, so the
    // fill stays right.
    EXPECT_EQ(ring->write_index.load(), 0x40u);
    EXPECT_EQ(fe_ring_fill(ring.get()), 128u);
    std::vector<int16_t> out(128);
    EXPECT_EQ(fe_ring_read(ring.get(), out.data(), 50), 50u);
    EXPECT_EQ(fe_ring_fill(ring.get()), 78u);
    EXPECT_EQ(fe_ring_read(ring.get(), out.data() + 50, 100), 78u);
    EXPECT_EQ(out, in);
    EXPECT_EQ(fe_ring_fill(ring.get()), 0u);
}

TEST(FeAudioRing, OneWriteHoldsAtMostTheRing) {
    auto ring = fresh_ring(0);
    std::vector<int16_t> in(70000, 1);
    EXPECT_EQ(fe_ring_write(ring.get(), in.data(), 70000, 1.0f), FE_AUDIO_RING_SIZE);
    // A full ring differs from an empty one because the indices are a whole ring size apart, not
    // equal.
    EXPECT_EQ(fe_ring_fill(ring.get()), FE_AUDIO_RING_SIZE);
}

TEST(FeAudioRing, FlushDropsWhatIsQueued) {
    auto ring = fresh_ring(10);
    std::vector<int16_t> in(300, 4);
    fe_ring_write(ring.get(), in.data(), 300, 1.0f);
    fe_ring_flush(ring.get());
    EXPECT_EQ(fe_ring_fill(ring.get()), 0u);
    int16_t out[4] = {7, 7, 7, 7};
    EXPECT_EQ(fe_ring_read(ring.get(), out, 4), 0u);
    EXPECT_EQ(out[0], 7);
}

}  // namespace
