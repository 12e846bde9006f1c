// The input log of the current run: both players' input words of every frame since
// power-on, run-length coded, and the adapter's start data the run began with. Save
// states store it; a replay feeds it back. Main thread only.
#pragma once
#include <cstdint>

#include "fe_adapter.h"

constexpr uint32_t FE_START_BLOB_MAX = 512;
constexpr uint32_t FE_INPUT_LOG_FIRST_CAPACITY = 1024;  // words

// words holds runs of three words {repeat_count, word0, word1}: the two input words
// (player 1, player 2) held for repeat_count consecutive frames.
struct InputLog {
    uint32_t* words;
    uint32_t capacity;   // words
    uint32_t used;       // words
    uint32_t frames;     // frames recorded
    uint32_t last[2];    // the pair of the last run
    int32_t broken;      // a frame could not be stored: the log no longer replays the run
    uint8_t start[FE_START_BLOB_MAX];
    uint32_t start_len;
};

// Empties the log and takes new start data from the adapter (none when the adapter has
// no get_start_blob; negative lengths count as 0).
void fe_input_log_begin(const AdapterDescriptor* adapter, const char* rom_path);
// Appends one frame.
void fe_input_log_record(const uint32_t words[2]);
uint32_t fe_input_log_frames();
// Empties the log and makes blob (at most FE_START_BLOB_MAX bytes are kept) its start
// data: a replayed run records its log anew from the same start.
void fe_input_log_restart(const uint8_t* blob, uint32_t len);
// The log as it stands, for writing a state and for tests.
const InputLog* fe_input_log();
