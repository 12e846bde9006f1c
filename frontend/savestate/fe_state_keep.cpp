// A slot whose file this program cannot read (a newer format, a larger start data than
// this version allows, a damaged or cut header) still holds someone's game, perhaps
// one a later version reads. The menus show it as unreadable, and a save there first
// moves it aside as "slotN.state.bad" instead of replacing it.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fe_platform.h"
#include "fe_regular_file.h"
#include "fe_state_file.h"
#include "fe_strings.h"

namespace {

StateInfo probe;
char kept_name[64];

// Something stands at the path, of whatever kind.
bool something_at(const char* path) {
    if (FILE* f = fe_open_regular(path)) {
        std::fclose(f);
        return true;
    }
    return errno != ENOENT && errno != ENOTDIR;
}

// A file stands at the path, whether it can be opened or not. A folder, FIFO or device
// under a slot's name holds no state and is not moved anywhere: a save there fails.
bool file_at(const char* path) {
    if (FILE* f = fe_open_regular(path)) {
        std::fclose(f);
        return true;
    }
    return errno != ENOENT && errno != ENOTDIR && errno != EINVAL;
}

const char* base_name(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

int fe_state_slot_unreadable(const char* game_id, int slot) {
    char path[800];
    if (!fe_state_path(game_id, slot, path, sizeof path) || !file_at(path)) return 0;
    std::memset(&probe, 0, sizeof probe);
    const int readable = fe_state_read(game_id, slot, &probe, 0);
    fe_state_info_release(&probe);
    return !readable;
}

int fe_state_keep_unreadable(const char* game_id, int slot) {
    kept_name[0] = 0;
    if (!fe_state_slot_unreadable(game_id, slot)) return 0;
    char path[800], bad[820];
    if (!fe_state_path(game_id, slot, path, sizeof path)) return -1;
    // A link that leads nowhere holds no state to keep: the writer refuses it with its
    // own line, and the link stays as the user made it.
    char target[800];
    if (!fe_plat_write_target(path, target, sizeof target)) return 0;
    // An older kept file is kept too: the first free of ".bad", ".bad2" ... ".bad9".
    for (int n = 1; n <= 9; ++n) {
        if (n == 1) std::snprintf(bad, sizeof bad, "%s.bad", path);
        else std::snprintf(bad, sizeof bad, "%s.bad%d", path, n);
        if (something_at(bad)) continue;
        if (fe_plat_replace(path, bad) != 0) {
            std::fprintf(stderr, "state %s cannot be read and cannot be moved aside (%s); not replaced\n", path,
                         std::strerror(errno));
            return -1;
        }
        std::fprintf(stderr, "state %s cannot be read by this version; kept as %s\n", path, bad);
        fe_copy_cut(kept_name, sizeof kept_name, base_name(bad));
        return 1;
    }
    std::fprintf(stderr, "state %s cannot be read and nine kept copies are there already; not replaced\n", path);
    return -1;
}

const char* fe_state_kept_name() { return kept_name; }
