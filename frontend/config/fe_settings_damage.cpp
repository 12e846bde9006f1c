// A settings file that was read whole but does not parse holds the player's choices in a
// form only a person can mend: it is moved aside as "<name>.bad" before the defaults
// that replace it are ever saved over it, and the player is told once.
#include <cinttypes>
#include <cstdio>

#include "fe_platform.h"
#include "fe_settings.h"

namespace {

int pending_notice;

}  // namespace

cJSON* fe_settings_read_file(const char* path) {
    JsonFileStatus status{};
    cJSON* root = fe_json_read_file_checked(path, &status);
    if (root || status.result != FE_JSON_BROKEN) return root;
    char bad[920];
    const int n = std::snprintf(bad, sizeof bad, "%s.bad", path);
    if (n < 0 || static_cast<size_t>(n) >= sizeof bad) return nullptr;
    // The replace puts the damaged file over an older ".bad" in one step.
    if (fe_plat_replace(path, bad) == 0)
        std::fprintf(stderr, "settings: %s does not parse (error at byte %" PRId64 "); kept as %s, defaults in use\n",
                     path, status.error_offset, bad);
    else
        std::fprintf(stderr, "settings: %s does not parse (error at byte %" PRId64 ") and cannot be moved aside; defaults in use\n",
                     path, status.error_offset);
    pending_notice = 1;
    return nullptr;
}

int fe_settings_take_damage_notice() {
    const int n = pending_notice;
    pending_notice = 0;
    return n;
}
