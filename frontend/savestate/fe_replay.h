// Loading a save state: the slot's start data goes to the adapter, and its input log is
// handed out again frame by frame (the replay cursor) while the game runs in
// fast-forward up to the logged frame. Main thread only.
#pragma once
#include <cstdint>

#include "fe_adapter.h"

struct ReplayState {
    int32_t active;
    uint32_t* log;        // owned; taken from the restore read
    uint32_t log_words;
    uint32_t pos;         // word index of the current run
    uint32_t left;        // frames left in the current run
    uint64_t expected_hash;
};

// Reads the slot with its log and arms the replay: the adapter powers on from the
// slot's start data at its next run, and the input log restarts empty from the same
// start data. 1 when armed, with the slot's frame count in *input_frames.
int fe_state_restore(const char* game_id, int slot, const AdapterDescriptor* adapter,
                     uint32_t* input_frames);
int fe_replay_active();
// The next frame's two input words: 1 while a replay is active (zeros once its log is
// exhausted); 0 without one, out untouched.
int fe_replay_next(uint32_t out[2]);
uint64_t fe_replay_expected_hash();
void fe_replay_end();
