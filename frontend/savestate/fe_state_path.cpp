// Where the state files of a game live.
#include <cstdio>

#include "fe_dirs.h"
#include "fe_profile.h"
#include "fe_state_file.h"

int fe_state_dir(const char* game_id, char* out, int cap) {
    // The game id becomes a folder name: one that could leave the states folder is
    // refused like a missing file.
    if (!game_id || !fe_game_id_is_safe(game_id) || cap <= 0) return 0;
    int n = std::snprintf(out, static_cast<size_t>(cap), "%s/states/%s", fe_data_dir(), game_id);
    return n >= 0 && n < cap;
}

int fe_state_path(const char* game_id, int slot, char* out, int cap) {
    char dir[700];
    if (!fe_state_dir(game_id, dir, sizeof dir) || cap <= 0) return 0;
    int n = std::snprintf(out, static_cast<size_t>(cap), "%s/slot%d.state", dir, slot);
    return n >= 0 && n < cap;
}
