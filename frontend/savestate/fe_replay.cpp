/*
 * Moves a slot's input log into one static cursor and reads it out run by run. fe_state_restore
 * fills the cursor and gives the same start data to the adapter and the input log; fe_replay_next
 * then advances it until fe_replay_end frees the log.
 */
#include "fe_replay.h"

#include <cstdlib>
#include <cstring>

#include "fe_input_log.h"
#include "fe_state_file.h"

namespace {

ReplayState replay;
StateInfo restore_info;

}  // namespace

int fe_state_restore(const char* game_id, int slot, const AdapterDescriptor* adapter,
                     uint32_t* input_frames) {
    fe_state_info_release(&restore_info);
    std::memset(&restore_info, 0, sizeof restore_info);
    if (!fe_state_read(game_id, slot, &restore_info, 1)) return 0;
    // Comes after the successful read, so a failed load leaves a running replay as it was.
    fe_replay_end();
    replay.log = restore_info.log;
    // The cursor owns the log from here on and fe_replay_end frees it, so no second pointer to it
    // may remain.
    restore_info.log = nullptr;
    replay.log_words = restore_info.log_words;
    replay.pos = 0;
    replay.left = 0;
    replay.expected_hash = restore_info.state_hash;
    replay.active = 1;
    if (input_frames) *input_frames = restore_info.input_frames;
    if (adapter && adapter->set_start_blob)
        adapter->set_start_blob(restore_info.blob, restore_info.blob_len);
    fe_input_log_restart(restore_info.blob, restore_info.blob_len);
    return 1;
}

int fe_replay_active() { return replay.active; }

int fe_replay_next(uint32_t out[2]) {
    if (!replay.active) return 0;
    // With the words {2, a, b, 1, c, d}, the third call gives c and d and moves pos to 6; the
    // fourth finds 6 > 6 - 3 and gives zeros.
    if (replay.left == 0) {
        // Past the end of the log nothing is pressed.
        if (replay.log_words < 3 || replay.pos > replay.log_words - 3) {
            out[0] = out[1] = 0;
            return 1;
        }
        replay.left = replay.log[replay.pos];  // at least 1: the reader refuses zero counts
    }
    replay.left -= 1;
    out[0] = replay.log[replay.pos + 1];
    out[1] = replay.log[replay.pos + 2];
    if (replay.left == 0) replay.pos += 3;
    return 1;
}

uint64_t fe_replay_expected_hash() { return replay.expected_hash; }

void fe_replay_end() {
    replay.active = 0;
    std::free(replay.log);
    replay.log = nullptr;
    replay.log_words = 0;
    replay.pos = replay.left = 0;
}
