// A recording host for runs of the built-in adapter: counts and records every callback,
// stops at a chosen frame and plays scripted inputs and fast-forward answers.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fe_adapter.h"

struct VxmTestHost {
    // Script. frame_end returns stop_result at frame stop_at (1-based) and
    // other_result before it.
    int stop_at = 1;
    int32_t stop_result = 1;
    int32_t other_result = 0;
    // Inputs returned by the poll of frame k (1-based): index k - 1; idle past the end.
    std::vector<uint32_t> p1_inputs, p2_inputs;
    // Fast-forward answers of frame k: first and second query; 0 past the end.
    std::vector<std::pair<int32_t, int32_t>> fast_forward;

    // Record.
    int frame_ends = 0, polls = 0, paces = 0, ff_queries = 0;
    std::vector<std::string> events;          // "ff", "push", "end", "poll", "pace" in order
    std::vector<FrameDesc> frames;
    std::vector<uint32_t> first_pixel;        // frame buffer pixel 0 at each frame end
    std::vector<std::pair<uint16_t, uint16_t>> latch_at_end;  // input latches at frame end
    std::vector<uint64_t> cycles_at_end;
    struct Push {
        int frame;  // frames ended before it + 1
        int32_t samples, channels, rate;
    };
    std::vector<Push> pushes;
    std::vector<std::pair<int32_t, std::string>> logs;
};

// The callback table whose user data is `host`.
HostCallbacks vxm_test_host_callbacks(VxmTestHost* host);
