/*
 * Carries samples from one producer to one consumer without a lock. Both indices run on freely and
 * are masked only to reach a slot, so their unsigned difference is the fill even after they wrap
 * past 32 bits. Each side publishes its index with a release store that the other side loads with
 * acquire, which is why the samples themselves can be relaxed. Counts here are samples, not
 * frames.
 */
#include "fe_audio_ring.h"

void fe_ring_reset(AudioRing* ring, uint32_t zeros) {
    if (zeros > FE_AUDIO_RING_SIZE) zeros = FE_AUDIO_RING_SIZE;
    for (uint32_t i = 0; i < zeros; ++i) ring->samples[i].store(0, std::memory_order_relaxed);
    ring->read_index.store(0, std::memory_order_relaxed);
    ring->write_index.store(zeros, std::memory_order_release);
}

int16_t fe_audio_scale_sample(int16_t sample, float volume) {
    // At volume 0.25, -1001 becomes -250.25 and is stored as -250.
    float v = static_cast<float>(sample) * volume;
    if (v >= 32767.0f) return 32767;
    if (v <= -32768.0f) return -32768;
    // NaN fails both comparisons above, and converting it to an integer would be undefined.
    if (v != v) return 0;
    return static_cast<int16_t>(v);  // truncates toward zero
}

uint32_t fe_ring_write(AudioRing* ring, const int16_t* src, uint32_t count, float volume) {
    if (count > FE_AUDIO_RING_SIZE) count = FE_AUDIO_RING_SIZE;
    // Only this thread writes the write index.
    uint32_t w = ring->write_index.load(std::memory_order_relaxed);
    for (uint32_t k = 0; k < count; ++k)
        ring->samples[(w + k) & FE_AUDIO_RING_MASK].store(fe_audio_scale_sample(src[k], volume),
                                                          std::memory_order_relaxed);
    // Stored last, so a reader that sees the new index also sees the samples.
    ring->write_index.store(w + count, std::memory_order_release);
    return count;
}

uint32_t fe_ring_read(AudioRing* ring, int16_t* dst, uint32_t count) {
    uint32_t w = ring->write_index.load(std::memory_order_acquire);
    uint32_t r = ring->read_index.load(std::memory_order_relaxed);
    uint32_t avail = w - r;
    uint32_t m = count < avail ? count : avail;
    for (uint32_t k = 0; k < m; ++k)
        dst[k] = ring->samples[(r + k) & FE_AUDIO_RING_MASK].load(std::memory_order_relaxed);
    ring->read_index.store(r + m, std::memory_order_release);
    // A result below count tells the caller how much it must fill with silence.
    return m;
}

uint32_t fe_ring_fill(const AudioRing* ring) {
    uint32_t r = ring->read_index.load(std::memory_order_acquire);
    uint32_t w = ring->write_index.load(std::memory_order_acquire);
    return w - r;
}

void fe_ring_flush(AudioRing* ring) {
    ring->read_index.store(ring->write_index.load(std::memory_order_relaxed),
                           std::memory_order_release);
}
