/*
 * Keeps one log for the current run. A begin or a restart opens the run by dropping the old words
 * and setting the start data; after that each recorded frame either lengthens the last run or
 * appends a new one. Two equal frames and a different one leave two runs: used is 6, frames is 3.
 */
#include "fe_input_log.h"

#include <cstdlib>
#include <cstring>

namespace {

InputLog input_log;

// Leaves the start data alone; both callers set start_len themselves.
void clear_log() {
    std::free(input_log.words);
    input_log.words = nullptr;
    input_log.capacity = input_log.used = input_log.frames = 0;
    input_log.last[0] = input_log.last[1] = 0;
    input_log.broken = 0;
}

}  // namespace

void fe_input_log_begin(const AdapterDescriptor* adapter, const char* rom_path) {
    clear_log();
    input_log.start_len = 0;
    if (adapter && adapter->get_start_blob) {
        int32_t n = adapter->get_start_blob(rom_path, input_log.start, sizeof input_log.start);
        // More than the buffer would describe bytes that are not there, and a state
        // written with it could not be read back.
        if (n < 0) n = 0;
        if (static_cast<uint32_t>(n) > FE_START_BLOB_MAX) n = FE_START_BLOB_MAX;
        input_log.start_len = static_cast<uint32_t>(n);
    }
}

void fe_input_log_restart(const uint8_t* blob, uint32_t len) {
    clear_log();
    if (len > FE_START_BLOB_MAX) len = FE_START_BLOB_MAX;
    if (blob && len) std::memcpy(input_log.start, blob, len);
    input_log.start_len = blob ? len : 0;
}

void fe_input_log_record(const uint32_t words[2]) {
    InputLog& l = input_log;
    // Counted even when the log is broken, so the frame number stays true to the run.
    l.frames += 1;
    if (l.broken) return;
    // Without the test of used, a first frame of zeros would match the cleared last pair and index
    // before the array. A full repeat count starts a new run instead of wrapping to 0.
    if (l.used >= 3 && words[0] == l.last[0] && words[1] == l.last[1] &&
        l.words[l.used - 3] != UINT32_MAX) {
        l.words[l.used - 3] += 1;
        return;
    }
    if (l.used + 3 > l.capacity) {
        // The first 1024 words hold 341 runs, then the capacity doubles. A failed realloc leaves
        // the old block valid and still owned by the log.
        uint64_t cap = l.capacity ? 2ull * l.capacity : FE_INPUT_LOG_FIRST_CAPACITY;
        void* grown = cap <= UINT32_MAX ? std::realloc(l.words, cap * sizeof(uint32_t)) : nullptr;
        if (!grown) {
            // The frame is lost; a state written now would replay a different game.
            l.broken = 1;
            return;
        }
        l.words = static_cast<uint32_t*>(grown);
        l.capacity = static_cast<uint32_t>(cap);
    }
    l.words[l.used] = 1;
    l.words[l.used + 1] = words[0];
    l.words[l.used + 2] = words[1];
    l.used += 3;
    l.last[0] = words[0];
    l.last[1] = words[1];
}

uint32_t fe_input_log_frames() { return input_log.frames; }

const InputLog* fe_input_log() { return &input_log; }
