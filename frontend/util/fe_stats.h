// Frame statistics of the running game: moving averages of frame time and rate, the
// largest recent frame time, the play time and the last input words. Fed once per
// presented frame; main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr double FE_STATS_MAX_FRAME_MS = 250;  // longer frames (pauses) are not counted

struct FrameStats {
    double playtime;    // seconds: the sum of accepted frame times
    double frame_time;  // moving average, milliseconds
    double fps;         // moving average
    double max;         // largest frame time of the current window, milliseconds
    double window;      // milliseconds since the window began
    int32_t frames;     // accepted frames
    uint32_t input[2];  // the last input words handed in
};

void fe_stats_reset();
// Stores words (when given), then counts a frame of ms milliseconds unless record_only
// is set or ms is not in (0, 250]. Returns the play time in seconds.
double fe_frame_stats(double ms, const uint32_t* words, int record_only);
double fe_playtime();
const FrameStats* fe_stats();

// Whole seconds as "hh:mm:ss".
void fe_format_playtime(double seconds, char* out, size_t cap);
