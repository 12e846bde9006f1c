// libFuzzer target for the save-state reader: each input is a slot file, read with and
// without its log, summarised for the menus, checked for the unreadable mark, and
// restored, whose replay is then stepped through.
#include <cstring>

#include "fe_replay.h"
#include "fe_state_file.h"
#include "fuzz_files.h"

namespace {

StateInfo info;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_mkdirs(fuzz_home() + "/home/data/states/fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write(fuzz_home() + "/home/data/states/fuzz/slot3.state", data, size);
    for (int with_log = 0; with_log < 2; ++with_log) {
        std::memset(&info, 0, sizeof info);
        const int ok = fe_state_read("fuzz", 3, &info, with_log);
        if (ok && info.blob_len > FE_START_BLOB_MAX) std::abort();
        if (ok && with_log && info.log_words > 0 && !info.log) std::abort();
        if (!ok && info.log) std::abort();
        if (ok && with_log) {
            // The log the reader kept must be as long as it says, and end in 0.
            volatile uint32_t last = info.log[info.log_words];
            if (last != 0) std::abort();
        }
        fe_state_info_release(&info);
    }
    int64_t saved = 0;
    double playtime = 0;
    uint32_t frames = 0;
    int32_t has_thumb = 0;
    static uint32_t thumb[FE_THUMB_PIXELS];
    const int peeked = fe_state_peek("fuzz", 3, &saved, &playtime, &frames, thumb, &has_thumb);
    if (peeked == fe_state_slot_unreadable("fuzz", 3)) std::abort();
    if (fe_state_restore("fuzz", 3, nullptr, &frames)) {
        // The replay ends at its log's frame count; a little past it gives zeros.
        uint32_t words[2];
        const uint32_t steps = frames < 100000 ? frames + 3 : 100000;
        for (uint32_t i = 0; i < steps; ++i)
            if (!fe_replay_next(words)) std::abort();
        fe_replay_end();
    }
    return 0;
}
