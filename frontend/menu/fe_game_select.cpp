/*
 * Makes one profile the current game and finds its ROM set. Selection sets the current index and
 * adapter first, then loads settings and theme, because the feature flags, the ROM check and the
 * search all read them from the context. A stored ROM path is only checked; without one, the
 * search tries each candidate folder with each known name and stores the first hit. Settings reach
 * disk here only after a successful search or through the save-all call.
 */
#include "fe_game_select.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_platform.h"
#include "fe_romcheck.h"
#include "fe_strings.h"
#include "fe_toast.h"

namespace {

// Tried in this order, so an earlier folder wins when several hold a matching set. With the four
// folders listed before them these seven make eleven, one more than FE_ROM_SEARCH_FOLDERS, so the
// last entry is then dropped.
const char* const HOME_FOLDERS[] = {"Downloads", "roms", "ROMs", "Desktop", "Games", "Documents",
                                    ""};

// Appends a copy of text, so the caller may free or reuse its buffer afterwards. A full list
// ignores further folders.
void add_folder(char (*out)[FE_ROM_FOLDER_CAP], int max, int* n, const char* text) {
    if (*n >= max) return;
    fe_copy_cut(out[*n], FE_ROM_FOLDER_CAP, text);
    *n += 1;
}

}  // namespace

// Most features need both the profile's consent and the adapter's capability bits; gadgets and the
// CRT shader depend on the profile alone. With caps 0, save states, rewind and two players are
// therefore off whatever the profile says. Call it again whenever caps or the current profile
// changes.
void fe_derive_features(FeContext* ctx) {
    const GameProfile& p = ctx->profiles[ctx->current];
    const uint32_t c = ctx->caps;
    // Both bits are required: an adapter that can restart but not replay gets no save states.
    ctx->feat_save_states = p.save_states && (c & FE_CAP_RESTART) && (c & FE_CAP_REPLAY);
    ctx->feat_rewind = p.rewind && (c & FE_CAP_REWIND);
    ctx->feat_gadgets = p.gadgets != 0;
    ctx->feat_crt = p.crt_shader != 0;
    ctx->feat_two_players = p.two_players && (c & FE_CAP_TWO_PLAYERS);
    ctx->cap_native_save = (c & FE_CAP_NATIVE_SAVE) != 0;
    ctx->cap_audio_mix = (c & FE_CAP_AUDIO_MIX) != 0;
    ctx->cap_orientation = (c & FE_CAP_ORIENTATION) != 0;
    ctx->cap_aspect = (c & FE_CAP_ASPECT) != 0;
}

// index must be a valid position in both profiles and adapters.
int32_t fe_select_game(FeContext* ctx, int32_t index) {
    ctx->current = index;
    ctx->adapter = ctx->adapters[index];
    GameProfile* profile = &ctx->profiles[index];
    fe_settings_load(&ctx->settings, profile);
    fe_theme_load(&ctx->theme, ctx->settings.theme[0] ? ctx->settings.theme : profile->theme);
    // frontend.json was read before the window opened; its damage is told here too. The
    // toast takes its colour from the theme, so the theme comes first.
    if (fe_settings_take_damage_notice()) fe_toast(ctx, "Settings file could not be read; defaults in use");
    fe_copy_cut(ctx->frontend.last_game, sizeof ctx->frontend.last_game, profile->game_id);
    // A game without an adapter, or one that reports no capabilities, gets none; this must precede
    // fe_derive_features, which reads caps.
    ctx->caps = ctx->adapter && ctx->adapter->capabilities ? ctx->adapter->capabilities() : 0;
    fe_derive_features(ctx);
    fe_input_set_source(profile, &ctx->settings.input);
    fe_audio_apply_settings(&ctx->settings.audio);
    int32_t ok;
    // A stored path that fails its check is kept and reported through rom_status; it does not
    // start a search.
    if (ctx->settings.rom_path[0])
        ok = ctx->rom_ok = fe_rom_check(profile, ctx->settings.rom_path, ctx->rom_status,
                                        FE_ROM_STATUS_CAP);
    else
        ok = fe_rom_search(ctx);
    fe_menu_slots_stale();
    return ok;
}

// Returns how many folders were written, at most max. Folders are not tested for existence; a
// missing one simply yields no valid candidate in fe_rom_search.
int fe_rom_search_folders(const FeContext* ctx, char (*out)[FE_ROM_FOLDER_CAP], int max) {
    int n = 0;
    add_folder(out, max, &n, ".");
    if (char* base = SDL_GetBasePath()) {
        // SDL ends the base path with a separator; folders here have none.
        size_t len = std::strlen(base);
        // The length test keeps a bare root "/" from becoming an empty path.
        if (len > 1 && (base[len - 1] == '/' || base[len - 1] == '\\')) base[len - 1] = 0;
        add_folder(out, max, &n, base);
        SDL_free(base);
    }
    if (const char* owd = fe_plat_getenv("OWD")) add_folder(out, max, &n, owd);
    if (ctx->frontend.browse_dir[0]) add_folder(out, max, &n, ctx->frontend.browse_dir);
    const char* home = fe_plat_getenv("HOME");
    if (!home) home = fe_plat_getenv("USERPROFILE");
    if (home) {
        for (const char* sub : HOME_FOLDERS) {
            char path[FE_ROM_FOLDER_CAP];
            std::snprintf(path, sizeof path, "%s/%s", home, sub);
            add_folder(out, max, &n, path);
        }
    }
    return n;
}

int32_t fe_rom_search(FeContext* ctx) {
    const GameProfile* profile = &ctx->profiles[ctx->current];
    // Static storage keeps these 6000 bytes off the stack; each call overwrites the previous list.
    static char folders[FE_ROM_SEARCH_FOLDERS][FE_ROM_FOLDER_CAP];
    const int n = fe_rom_search_folders(ctx, folders, FE_ROM_SEARCH_FOLDERS);
    char candidate[1300], message[160];
    for (int i = 0; i < n; ++i) {
        // The bound is inclusive to give one extra pass for the game id: with two archives, a = 0
        // and 1 try their names and a = 2 tries game_id.
        for (int a = 0; a <= profile->archive_count && a <= FE_MAX_ARCHIVES; ++a) {
            // The archive names first, then the game id as a folder or file name.
            const char* name = a < profile->archive_count && a < FE_MAX_ARCHIVES
                                   ? profile->archives[a]
                                   : profile->game_id;
            int len = std::snprintf(candidate, sizeof candidate, "%s/%s", folders[i], name);
            // Failed tries write to the local message, leaving the context's rom_status alone.
            if (len < 0 || !fe_rom_check(profile, candidate, message, sizeof message)) continue;
            fe_copy_cut(ctx->settings.rom_path, sizeof ctx->settings.rom_path, candidate);
            // Checks the stored copy again, which fills in rom_ok and rom_status for the path now
            // in use.
            fe_rom_check_current(ctx);
            fe_settings_save(&ctx->settings, profile);
            fe_frontend_settings_save(&ctx->frontend);
            return 1;
        }
    }
    // Nothing was found, so rom_path stays as it was and the status describes that path; the
    // return value speaks only for the search.
    fe_rom_check_current(ctx);
    return 0;
}

int32_t fe_rom_check_current(FeContext* ctx) {
    ctx->rom_ok = fe_rom_check(&ctx->profiles[ctx->current], ctx->settings.rom_path,
                               ctx->rom_status, FE_ROM_STATUS_CAP);
    return ctx->rom_ok;
}

// Needs a valid current profile; run_menu calls it only when profile_count is above 0.
void fe_settings_save_all(FeContext* ctx) {
    fe_settings_save(&ctx->settings, &ctx->profiles[ctx->current]);
    fe_frontend_settings_save(&ctx->frontend);
}
