// Save-state files: a replay of the run, not a snapshot of the machine. One file per
// game and slot, "<data>/states/<game_id>/slot<N>.state", all numbers little-endian:
//
//   0  "FRS1"            4 bytes
//   4  input_frames      uint32, frames covered by the log
//   8  blob_len          uint32, length of the start data, at most 512
//  12  log_words         uint32, words of the input log (three per run)
//  16  saved_time        int64, seconds since 1970 when written
//  24  playtime          double, seconds of play
//  32  state_hash        uint64, the adapter's state hash when written (0: none)
//  40  blob              blob_len bytes: the start data the run began with
//      log               4 x log_words bytes
//      has_thumbnail     uint32, 1 when a thumbnail follows
//      thumbnail         160 x 120 pixels of 32 bits, rows top to bottom, only when
//                        has_thumbnail
//
// The files come from outside the program's control and are read as untrusted input.
#pragma once
#include <cstdint>

#include "fe_adapter.h"
#include "fe_input_log.h"

constexpr int32_t FE_THUMB_W = 160, FE_THUMB_H = 120;
constexpr int32_t FE_THUMB_PIXELS = FE_THUMB_W * FE_THUMB_H;
constexpr uint32_t FE_STATE_HEADER_SIZE = 40;
constexpr int FE_STATE_SLOT_AUTOSAVE = 0, FE_STATE_SLOT_QUICK = 1;
constexpr int FE_STATE_MENU_SLOTS = 10;

// What a read fills. log is owned (malloc) and present only when read with the log.
struct StateInfo {
    int32_t valid;
    uint32_t input_frames;
    int64_t saved_time;
    double playtime;
    uint64_t state_hash;
    uint32_t blob_len;
    uint8_t blob[FE_START_BLOB_MAX];
    uint32_t log_words;
    uint32_t* log;
    uint32_t thumbnail[FE_THUMB_PIXELS];
    int32_t has_thumbnail;
};

// The folder and file of a slot: 1 when built.
int fe_state_dir(const char* game_id, char* out, int cap);
int fe_state_path(const char* game_id, int slot, char* out, int cap);

// The 160 x 120 thumbnail of a frame as the game delivered it (no rotation): pixel
// (x, y) is the frame's pixel in row y x height / 120 and column x x width / 160. 1
// when made; 0 (thumb untouched) for no frame, no pixels, a size that is not positive
// or a pitch below 4 x width.
int fe_state_thumbnail(const FrameDesc* frame, uint32_t thumb[FE_THUMB_PIXELS]);

// Writes the current input log as the slot, with a thumbnail of frame when it has one
// and the adapter's state hash when it has that operation. 1 when the new file is
// complete and in place; on any failure the slot's old file is untouched (an old file
// that could not be read has been moved aside first) and a line on standard error
// names the file and the cause.
int fe_state_write(const char* game_id, int slot, const FrameDesc* frame,
                   const AdapterDescriptor* adapter);
// Reads a slot into info (zeroed by the caller). with_log also reads the log, which
// must lie whole in the file, hold no run of repeat count 0 and cover exactly the
// header's frame count (a mismatch is told on standard error). 1 when read; a missing
// or short thumbnail leaves a valid state without one.
int fe_state_read(const char* game_id, int slot, StateInfo* info, int with_log);
// The summary the menus show; outputs are written only on success (1). thumb (19200
// pixels) may be none.
int fe_state_peek(const char* game_id, int slot, int64_t* saved_time, double* playtime,
                  uint32_t* input_frames, uint32_t* thumb, int32_t* has_thumbnail);
// Releases the log a read took.
void fe_state_info_release(StateInfo* info);

// 1 when a file stands at the slot's path that does not read as a state (a newer
// format, start data over 512 bytes, a damaged or cut header, no permission to read);
// 0 for a readable state, for no file at all and for anything that is no file.
int fe_state_slot_unreadable(const char* game_id, int slot);
// Before a save: moves such a file aside as "slotN.state.bad" (".bad2" to ".bad9" when
// older ones are there). 1 when moved, 0 when there was nothing to keep, -1 when it
// could not be moved (the save must not replace it). Told on standard error.
int fe_state_keep_unreadable(const char* game_id, int slot);
// The file name the last fe_state_write kept aside ("slot3.state.bad"), "" when none.
const char* fe_state_kept_name();
