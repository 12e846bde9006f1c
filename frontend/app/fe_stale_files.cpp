#include "fe_stale_files.h"

#include <cstdio>

#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_platform.h"
#include "fe_profile.h"
#include "fe_state_file.h"
#include "fe_strings.h"

namespace {

// The temporary file of a linked file lies beside the file the link leads to, where
// the write that was killed put it.
void remove_tmp_of(const char* path) {
    char target[FE_PLAT_PATH_CAP];
    if (!fe_plat_write_target(path, target, sizeof target)) return;
    char tmp[FE_PLAT_PATH_CAP + 8];
    const int n = std::snprintf(tmp, sizeof tmp, "%s.tmp", target);
    // A link or a folder of that name is somebody else's.
    if (n > 0 && static_cast<size_t>(n) < sizeof tmp) fe_plat_remove_if_regular(tmp);
}

}  // namespace

void fe_remove_stale_temporaries(const FeContext* ctx) {
    char path[900];
    std::snprintf(path, sizeof path, "%s/frontend.json", fe_config_dir());
    remove_tmp_of(path);
    for (int32_t i = 0; i < ctx->profile_count; ++i) {
        const char* id = ctx->profiles[i].game_id;
        if (!fe_game_id_is_safe(id)) continue;
        std::snprintf(path, sizeof path, "%s/games/%s.json", fe_config_dir(), id);
        remove_tmp_of(path);
        std::snprintf(path, sizeof path, "%s/saves/%s/nvram.bin", fe_data_dir(), id);
        remove_tmp_of(path);
        for (int slot = 0; slot < FE_STATE_MENU_SLOTS; ++slot)
            if (fe_state_path(id, slot, path, sizeof path)) remove_tmp_of(path);
    }
}
