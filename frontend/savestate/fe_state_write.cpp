// Writing a save state: header, start data, input log and thumbnail, into a temporary
// file that replaces the slot only when it is complete.
#include "fe_atomic_file.h"
#include "fe_dirs.h"
#include "fe_le_bytes.h"
#include "fe_platform.h"
#include "fe_savestate_hooks.h"
#include "fe_state_file.h"

namespace {

// Words and pixels go out little-endian through a small buffer.
void write_words(AtomicFile* af, const uint32_t* words, uint32_t count) {
    uint8_t buf[4096];
    while (count > 0) {
        uint32_t n = count < sizeof buf / 4 ? count : static_cast<uint32_t>(sizeof buf / 4);
        for (uint32_t i = 0; i < n; ++i) fe_put_le32(buf + 4 * i, words[i]);
        fe_atomic_write(af, buf, 4 * static_cast<size_t>(n));
        words += n;
        count -= n;
    }
}

uint32_t thumb_pixels[FE_THUMB_PIXELS];

}  // namespace

int fe_state_write(const char* game_id, int slot, const FrameDesc* frame,
                   const AdapterDescriptor* adapter) {
    const InputLog* log = fe_input_log();
    // A log that lost a frame would replay a different game under this slot's name.
    if (log->broken) return 0;
    char dir[700], path[800];
    if (!fe_state_dir(game_id, dir, sizeof dir) || !fe_state_path(game_id, slot, path, sizeof path))
        return 0;
    fe_make_dirs(dir);
    AtomicFile af;
    if (!fe_atomic_open(&af, path)) return 0;

    const SaveStateHooks* hooks = fe_savestate_hooks();
    uint8_t header[FE_STATE_HEADER_SIZE];
    header[0] = 'F';
    header[1] = 'R';
    header[2] = 'S';
    header[3] = '1';
    fe_put_le32(header + 4, fe_input_log_frames());
    fe_put_le32(header + 8, log->start_len);
    fe_put_le32(header + 12, log->used);
    fe_put_le64(header + 16, static_cast<uint64_t>(fe_plat_now()));
    fe_put_le64(header + 24, fe_double_bits(hooks->playtime ? hooks->playtime() : 0.0));
    fe_put_le64(header + 32, adapter && adapter->state_hash ? adapter->state_hash() : 0);
    fe_atomic_write(&af, header, sizeof header);
    fe_atomic_write(&af, log->start, log->start_len);
    write_words(&af, log->words, log->used);

    uint32_t has_thumbnail = fe_state_thumbnail(frame, thumb_pixels) ? 1 : 0;
    uint8_t flag[4];
    fe_put_le32(flag, has_thumbnail);
    fe_atomic_write(&af, flag, sizeof flag);
    if (has_thumbnail) write_words(&af, thumb_pixels, FE_THUMB_PIXELS);
    return fe_atomic_commit(&af);
}
