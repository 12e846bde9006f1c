// What the ROM search looks for and where, for the message that it found nothing: a
// player who named the set otherwise, or keeps it elsewhere, learns what to change.
#include <cstdlib>
#include <cstring>

#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_rom_search_text.h"

namespace {

void append(char* out, size_t cap, const char* text) {
    const size_t used = std::strlen(out);
    if (used + 1 >= cap) return;
    std::strncat(out, text, cap - used - 1);
}

}  // namespace

void fe_rom_search_names(const GameProfile* profile, char* out, size_t cap) {
    if (cap == 0) return;
    out[0] = 0;
    for (int a = 0; a < profile->archive_count && a < FE_MAX_ARCHIVES; ++a) {
        append(out, cap, profile->archives[a]);
        append(out, cap, ", ");
    }
    if (out[0]) out[std::strlen(out) - 2] = 0;
    if (out[0]) append(out, cap, " or ");
    append(out, cap, profile->game_id);
}

void fe_rom_search_places(const FeContext* ctx, int short_home, char* out, size_t cap) {
    static char folders[FE_ROM_SEARCH_FOLDERS][FE_ROM_FOLDER_CAP];
    if (cap == 0) return;
    out[0] = 0;
    const int n = fe_rom_search_folders(ctx, folders, FE_ROM_SEARCH_FOLDERS);
    const char* home = std::getenv("HOME");
    if (!home) home = std::getenv("USERPROFILE");
    const size_t home_len = home ? std::strlen(home) : 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) append(out, cap, ", ");
        const char* f = folders[i];
        if (short_home && home_len > 0 && std::strncmp(f, home, home_len) == 0 &&
            (f[home_len] == 0 || f[home_len] == '/')) {
            append(out, cap, "~");
            // The home folder itself is listed as "<home>/".
            if (f[home_len] == '/' && f[home_len + 1]) append(out, cap, f + home_len);
        } else {
            append(out, cap, f);
        }
    }
}
