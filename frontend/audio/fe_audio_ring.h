// The sample ring between the game thread (producer) and the audio consumer (SDL's
// audio callback or the fake-audio thread). One writer index, one reader index, no
// lock: each side stores its samples or copies them out before it publishes its index.
#pragma once
#include <atomic>
#include <cstdint>

constexpr uint32_t FE_AUDIO_RING_SIZE = 65536;  // samples, interleaved channels
constexpr uint32_t FE_AUDIO_RING_MASK = FE_AUDIO_RING_SIZE - 1;

// The indices count on without bound and wrap at 2^32; a ring position is an index's
// low 16 bits, and the fill level is the unsigned difference write - read, which stays
// right across the wrap (a signed counter would overflow after 2^31 samples).
//
// Samples are relaxed atomics: without pacing the producer may lap the consumer and
// overwrite samples it is reading, which then plays stale audio instead of being a
// data race.
struct AudioRing {
    std::atomic<int16_t> samples[FE_AUDIO_RING_SIZE];
    std::atomic<uint32_t> write_index;
    std::atomic<uint32_t> read_index;
};

// Only while no consumer runs: both indices 0, then zeros samples of silence queued.
void fe_ring_reset(AudioRing* ring, uint32_t zeros);

// Producer: stores count samples scaled by volume (truncated, clamped to int16) and
// then publishes them. Never checks for free space. At most FE_AUDIO_RING_SIZE samples
// are taken; the result is the number stored.
uint32_t fe_ring_write(AudioRing* ring, const int16_t* src, uint32_t count, float volume);

// Consumer: copies up to count queued samples into dst and releases their positions.
// The result is the number copied; the rest of dst is left as it was.
uint32_t fe_ring_read(AudioRing* ring, int16_t* dst, uint32_t count);

// Samples queued and not yet read.
uint32_t fe_ring_fill(const AudioRing* ring);

// Producer side: drops everything queued (read index := write index). A consumer call
// running at the same moment may publish its own index over this one; the flush then
// drops less.
void fe_ring_flush(AudioRing* ring);

// One sample scaled by a volume factor: truncated toward zero, clamped to int16.
int16_t fe_audio_scale_sample(int16_t sample, float volume);
