// Pacing of the game loop: by the audio clock (wait until the queue has shrunk to the
// latency target) while an output plays, else by the performance counter.
#include <SDL.h>

#include "fe_audio_state.h"

// The played count moves only once per callback, in steps of a whole buffer, so the time since the
// last call fills in between. With 3000 queued, 1000 played and 10 ms passed at 48000 Hz, 480 more
// count as heard and 1520 are left.
double fe_audio_estimate_queued(uint64_t queued, uint64_t played, uint64_t last_callback,
                                uint64_t now, uint64_t frequency, int32_t rate) {
    double e = 0;
    if (last_callback != 0 && frequency != 0 && now > last_callback) {
        e = static_cast<double>(now - last_callback) / static_cast<double>(frequency) * rate;
        // Without this cap a consumer that stopped calling would seem to drain the whole queue.
        if (e > 1024) e = 1024;
    }
    double left = static_cast<double>(queued) - (static_cast<double>(played) + e);
    return left > 0 ? left : 0;
}

double fe_audio_queued_frames() {
    const AudioOutputState& a = fe_audio_state;
    return fe_audio_estimate_queued(a.queued_frames, a.played_frames.load(std::memory_order_acquire),
                                    a.last_callback.load(std::memory_order_acquire),
                                    SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency(),
                                    a.rate);
}

double fe_audio_buffered_ms() {
    // Before the first opening the rate may be 0, and the fallback avoids dividing by it.
    int32_t rate = fe_audio_state.rate > 0 ? fe_audio_state.rate : 44100;
    return fe_audio_queued_frames() * 1000.0 / rate;
}

// Each deadline builds on the previous one, not on now, so a frame that is a little late does not
// shift those after it. At 1000000 ticks a second and a 20 ms period, the step is 20000 ticks.
uint64_t fe_audio_clock_deadline(uint64_t* next_deadline, uint64_t now, double period_ms,
                                 uint64_t frequency) {
    // After falling behind by more than 100 ms the schedule restarts from now instead
    // of racing to catch up.
    if (*next_deadline == 0 || *next_deadline + frequency / 10 < now) *next_deadline = now;
    double step = period_ms * static_cast<double>(frequency) / 1000.0;
    if (step > 0) *next_deadline += static_cast<uint64_t>(step);
    return *next_deadline;
}

int fe_audio_clock_due(uint64_t next_deadline, uint64_t now, double period_ms, uint64_t frequency) {
    // Works on a copy, so asking does not use up a period of the real schedule.
    uint64_t next = next_deadline;
    return now >= fe_audio_clock_deadline(&next, now, period_ms, frequency);
}

namespace {

// The queue's length the audio clock waits for, in frames.
double latency_target() {
    const AudioOutputState& a = fe_audio_state;
    // For example, 48000 Hz and 20 ms give 960 frames.
    return a.rate * static_cast<double>(a.settings.latency_ms) / 1000.0;
}

void pace_by_audio() {
    AudioOutputState& a = fe_audio_state;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const double target = latency_target();
    // The wait ends after 100 ms at the latest, so a stalled consumer slows the game but cannot
    // hang it.
    const uint64_t limit = SDL_GetPerformanceCounter() + frequency / 10;
    double queued = fe_audio_queued_frames();
    while (queued > target) {
        if (SDL_GetPerformanceCounter() >= limit) return;
        // Sleeps only while more than 2 ms are in excess; the rest is polled, as a sleep may
        // overrun.
        if ((queued - target) / a.rate * 1000.0 > 2.0) SDL_Delay(1);
        queued = fe_audio_queued_frames();
    }
}

void pace_by_clock(double period_ms) {
    AudioOutputState& a = fe_audio_state;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    uint64_t deadline = fe_audio_clock_deadline(&a.next_deadline, now, period_ms, frequency);
    if (now >= deadline) return;
    double remaining = static_cast<double>(deadline - now) * 1000.0 / static_cast<double>(frequency);
    // Sleeps up to the last millisecond and spins through it: with 10 ms remaining, it sleeps 9.
    if (remaining > 1.5) SDL_Delay(static_cast<Uint32>(remaining - 1));
    while (SDL_GetPerformanceCounter() < deadline) {
    }
}

}  // namespace

void fe_audio_pace(double period_ms) {
    const AudioOutputState& a = fe_audio_state;
    if (a.output_open && !a.hold.load(std::memory_order_relaxed)) pace_by_audio();
    else pace_by_clock(period_ms);
}

// Chooses between the two clocks by the same test as fe_audio_pace, so both must change together.
int fe_audio_pace_due(double period_ms) {
    const AudioOutputState& a = fe_audio_state;
    if (a.output_open && !a.hold.load(std::memory_order_relaxed)) return fe_audio_queued_frames() <= latency_target();
    return fe_audio_clock_due(a.next_deadline, SDL_GetPerformanceCounter(), period_ms,
                              SDL_GetPerformanceFrequency());
}
