// Reading save states. Every size comes from the file and is checked in 64 bits
// against the file's real size before anything is allocated or read into, so a damaged
// or hostile file is refused instead of crashing the program or replaying for ever.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_dirs.h"
#include "fe_le_bytes.h"
#include "fe_platform.h"
#include "fe_regular_file.h"
#include "fe_state_file.h"

namespace {

StateInfo menu_info;

struct OpenState {
    FILE* file;
    uint64_t size;
};

// Opens a regular file (a folder of that name has no contents to read).
int open_state(const char* game_id, int slot, OpenState* st) {
    char dir[700], path[800];
    if (!fe_state_dir(game_id, dir, sizeof dir) || !fe_state_path(game_id, slot, path, sizeof path))
        return 0;
    fe_make_dirs(dir);
    st->file = fe_open_regular(path);
    if (!st->file) return 0;
    const int64_t size = fe_plat_file_size(st->file);
    if (size < 0) {
        std::fclose(st->file);
        return 0;
    }
    st->size = static_cast<uint64_t>(size);
    return 1;
}

int read_exact(FILE* f, void* dst, size_t len) { return std::fread(dst, 1, len, f) == len; }

// Converts words read as bytes in place from little-endian.
void words_from_le(uint32_t* words, uint64_t count) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(words);
    for (uint64_t i = 0; i < count; ++i) words[i] = fe_get_le32(bytes + 4 * i);
}

// Every run must last at least one frame: a count of 0 would make the replay's run
// counter wrap to four billion frames.
int log_runs_valid(const uint32_t* log, uint32_t words) {
    for (uint32_t pos = 0; pos + 3 <= words; pos += 3)
        if (log[pos] == 0) return 0;
    return 1;
}

// The frames the log's runs cover.
uint64_t log_frames(const uint32_t* log, uint32_t words) {
    uint64_t frames = 0;
    for (uint32_t pos = 0; pos + 3 <= words; pos += 3) frames += log[pos];
    return frames;
}

int read_body(OpenState* st, StateInfo* info, int with_log) {
    uint8_t header[FE_STATE_HEADER_SIZE];
    if (!read_exact(st->file, header, sizeof header)) return 0;
    if (std::memcmp(header, "FRS1", 4) != 0) return 0;
    uint32_t blob_len = fe_get_le32(header + 8);
    if (blob_len > FE_START_BLOB_MAX) return 0;
    info->valid = 1;
    info->input_frames = fe_get_le32(header + 4);
    info->blob_len = blob_len;
    info->log_words = fe_get_le32(header + 12);
    info->saved_time = static_cast<int64_t>(fe_get_le64(header + 16));
    info->playtime = fe_bits_double(fe_get_le64(header + 24));
    info->state_hash = fe_get_le64(header + 32);
    if (!read_exact(st->file, info->blob, blob_len)) return 0;

    uint64_t log_at = FE_STATE_HEADER_SIZE + static_cast<uint64_t>(blob_len);
    uint64_t log_bytes = 4ull * info->log_words;
    if (with_log) {
        if (log_at + log_bytes > st->size) return 0;
        uint32_t* log = static_cast<uint32_t*>(std::malloc(log_bytes + 4));
        if (!log) return 0;
        if (!read_exact(st->file, log, log_bytes)) {
            std::free(log);
            return 0;
        }
        words_from_le(log, info->log_words);
        log[info->log_words] = 0;
        if (!log_runs_valid(log, info->log_words)) {
            std::free(log);
            return 0;
        }
        info->log = log;
    } else {
        // The summary does not need the log; a log running past the end only means no
        // thumbnail can follow.
        if (log_at + log_bytes > st->size) return 1;
        if (fe_plat_seek(st->file, static_cast<int64_t>(log_at + log_bytes), SEEK_SET) != 0) return 1;
    }

    uint8_t flag[4];
    if (!read_exact(st->file, flag, sizeof flag) || fe_get_le32(flag) == 0) return 1;
    uint64_t thumb_at = log_at + log_bytes + 4;
    if (thumb_at + 4ull * FE_THUMB_PIXELS > st->size) return 1;
    if (!read_exact(st->file, info->thumbnail, sizeof info->thumbnail)) return 1;
    words_from_le(info->thumbnail, FE_THUMB_PIXELS);
    info->has_thumbnail = 1;
    return 1;
}

}  // namespace

int fe_state_read(const char* game_id, int slot, StateInfo* info, int with_log) {
    OpenState st;
    if (!open_state(game_id, slot, &st)) return 0;
    int ok = read_body(&st, info, with_log);
    std::fclose(st.file);
    // The writer's frame count is always its log's: a header claiming more would replay
    // zeros for up to four billion frames (days) before the hash is compared, one
    // claiming fewer would stop the replay inside its log.
    if (ok && with_log) {
        const uint64_t covered = log_frames(info->log, info->log_words);
        if (covered != info->input_frames) {
            std::fprintf(stderr,
                         "state %s slot %d: the header says %u frames, its input log covers %llu; "
                         "not loaded\n",
                         game_id, slot, info->input_frames, static_cast<unsigned long long>(covered));
            ok = 0;
        }
    }
    if (!ok) {
        fe_state_info_release(info);
        info->valid = 0;
    }
    return ok;
}

void fe_state_info_release(StateInfo* info) {
    std::free(info->log);
    info->log = nullptr;
}

int fe_state_peek(const char* game_id, int slot, int64_t* saved_time, double* playtime,
                  uint32_t* input_frames, uint32_t* thumb, int32_t* has_thumbnail) {
    fe_state_info_release(&menu_info);
    std::memset(&menu_info, 0, sizeof menu_info);
    if (!fe_state_read(game_id, slot, &menu_info, 0)) return 0;
    if (saved_time) *saved_time = menu_info.saved_time;
    if (playtime) *playtime = menu_info.playtime;
    if (input_frames) *input_frames = menu_info.input_frames;
    if (has_thumbnail) *has_thumbnail = menu_info.has_thumbnail;
    if (thumb && menu_info.has_thumbnail)
        std::memcpy(thumb, menu_info.thumbnail, sizeof menu_info.thumbnail);
    return 1;
}
