/*
 * Folds each accepted frame time into one shared record that the getters read. A zero average
 * means no frame has been counted yet, so the first one seeds it.
 */
#include "fe_stats.h"

#include <cstdio>
#include <cstring>

namespace {

FrameStats stats;

}  // namespace

void fe_stats_reset() { std::memset(&stats, 0, sizeof stats); }

double fe_frame_stats(double t, const uint32_t* words, int record_only) {
    if (words) {
        stats.input[0] = words[0];
        stats.input[1] = words[1];
    }
    if (record_only || t <= 0 || t > FE_STATS_MAX_FRAME_MS) return stats.playtime;
    stats.frame_time = stats.frame_time == 0 ? t : 0.05 * t + 0.95 * stats.frame_time;
    // The window restarts at every new maximum and after two seconds of frames.
    stats.window += t;
    // Once the window passes 2000 ms, max drops to this frame's time even if that is smaller, so
    // an old spike does not stay.
    if (t > stats.max || stats.window > 2000) {
        stats.window = 0;
        stats.max = t;
    }
    const double f = 1000 / t;
    stats.fps = stats.fps == 0 ? f : 0.07 * f + 0.93 * stats.fps;
    stats.frames += 1;
    stats.playtime += t / 1000;
    return stats.playtime;
}

double fe_playtime() { return stats.playtime; }

const FrameStats* fe_stats() { return &stats; }

void fe_format_playtime(double seconds, char* out, size_t cap) {
    // Fractions are cut and negatives give zero: 3725.9 becomes "01:02:05".
    const long long t = seconds > 0 ? static_cast<long long>(seconds) : 0;
    std::snprintf(out, cap, "%02lld:%02lld:%02lld", t / 3600, t / 60 % 60, t % 60);
}
