// The settings pages: GAME SETTINGS, DISPLAY SETTINGS with its CRT EFFECTS, and AUDIO
// SETTINGS with the output device list.
#include <cstring>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_menu_pages_items.h"
#include "fe_strings.h"
#include "fe_theme.h"

namespace {

// Position links this table to AUTOSAVE_MINUTES: index 3 is "5 minutes" here and 5 there. A new
// interval needs an entry in both, at the same place, and the literal 5s in fe_page_game_settings
// raised.
const char* const AUTOSAVE_CHOICES[] = {"Off", "1 minute", "2 minutes", "5 minutes", "10 minutes"};
const int32_t AUTOSAVE_MINUTES[] = {0, 1, 2, 5, 10};
// Paired by position with BUFFER_FRAMES, and its length is repeated as 4 in fe_page_audio.
const char* const BUFFER_CHOICES[] = {"128 samples", "256 samples", "512 samples", "1024 samples"};
const int32_t BUFFER_FRAMES[] = {128, 256, 512, 1024};
// The setting itself is the index into this list, so reordering the texts would change the meaning
// of saved values. "Widescreen" stands last so that a count of 3 leaves it out.
const char* const ASPECT_CHOICES[] = {"Original", "Force 4:3 / 3:4", "Stretch to fill", "Widescreen"};
const char* const FILTER_CHOICES[] = {"Nearest (sharp)", "Bilinear (smooth)"};
// The setting is the index here too, and the order matches the profile's orientation numbers: 0
// default, 1 upright, 2 native.
const char* const ORIENTATION_CHOICES[] = {"Profile default", "Upright (rotated)", "Native (unrotated)"};
const char* const WALLPAPER_CHOICES[] = {"Theme", "Custom image"};

constexpr int32_t THEME_LIST_CAP = 8;
constexpr int32_t DEVICE_LIST_CAP = 9;  // "System default" and eight devices

// The choice texts of the theme and device items: the themes' labels ("Arcade Gold"),
// and the device names kept in fe_ui.
char theme_labels[THEME_LIST_CAP][sizeof(Theme::label)];
// These arrays have static storage because menu items keep a pointer to them after the builder has
// returned.
const char* theme_choices[THEME_LIST_CAP];
const char* device_choices[DEVICE_LIST_CAP];

// The index of value in table, or -1.
int32_t index_of(const int32_t* table, int32_t n, int32_t value) {
    // Returns a position, not a value: 512 in BUFFER_FRAMES gives 2. Callers test for -1 before
    // using the result as an index.
    for (int32_t i = 0; i < n; ++i)
        if (table[i] == value) return i;
    return -1;
}

// Rebuilds the theme list and its labels each time the display page is built, then points
// theme_index at the theme named in the settings. If that name is not in the list, the earlier
// index is kept and only clamped.
void refill_themes(const GameSettings& s) {
    fe_ui.theme_count = fe_theme_list(fe_ui.theme_names, THEME_LIST_CAP);
    for (int32_t i = 0; i < fe_ui.theme_count; ++i)
        if (std::strcmp(fe_ui.theme_names[i], s.theme) == 0) fe_ui.theme_index = i;
    // The names on disk may have changed since the index was kept.
    fe_page_clamp_index(&fe_ui.theme_index, fe_ui.theme_count);
    // The setting keeps the name; the player is shown the label each theme gives itself.
    for (int32_t i = 0; i < THEME_LIST_CAP; ++i) {
        // Clearing each label first leaves the rows past theme_count as empty strings, not labels
        // from a longer earlier list.
        theme_labels[i][0] = 0;
        if (i < fe_ui.theme_count) {
            Theme t;
            fe_theme_load(&t, fe_ui.theme_names[i]);
            // A theme without a label of its own is shown by its name.
            fe_copy_cut(theme_labels[i], sizeof theme_labels[i], t.label[0] ? t.label : fe_ui.theme_names[i]);
        }
        theme_choices[i] = theme_labels[i];
    }
}

// Row 0 is always "System default", so the audio device d lands in row d + 1. Names are copied
// into fe_ui, where the choice item can keep pointing at them.
void refill_devices(const GameSettings& s) {
    fe_copy_cut(fe_ui.device_names[0], sizeof fe_ui.device_names[0], "System default");
    fe_ui.device_count = 1;
    const int32_t n = fe_audio_device_count();
    // The cap counts the default row as well: with 12 devices present, the loop stops after eight
    // of them, at a device_count of 9.
    for (int32_t d = 0; d < n && fe_ui.device_count < DEVICE_LIST_CAP; ++d) {
        char* name = fe_ui.device_names[fe_ui.device_count++];
        // name is a plain pointer, so the capacity has to be taken from the array row; sizeof name
        // would give the size of a pointer.
        fe_copy_cut(name, sizeof fe_ui.device_names[0], fe_audio_device_name(d));
    }
    // Starting from 0 means that a saved device which is no longer present shows as "System
    // default".
    fe_ui.device_index = 0;
    // An empty setting is the system default, whatever a nameless device is called.
    if (s.audio.device[0])
        for (int32_t i = 1; i < fe_ui.device_count; ++i)
            if (std::strcmp(fe_ui.device_names[i], s.audio.device) == 0) fe_ui.device_index = i;
    for (int32_t i = 0; i < DEVICE_LIST_CAP; ++i) device_choices[i] = fe_ui.device_names[i];
}

// The file part of a path: what follows its last "/", or the whole path.
const char* file_part(const char* path) {
    // "art/wall.png" gives "wall.png". The result points into path, so it lives only as long as
    // path does.
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

void fe_page_game_settings(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    // A reference, not a copy: the toggles, choices and sliders keep the addresses of these fields
    // and work on the live settings.
    GameSettings& s = ctx->settings;
    const GameProfile* profile = fe_page_profile(ctx);
    if (ctx->feat_save_states) {
        // The setting holds minutes but the item needs an index: 10 minutes gives index 4. A value
        // outside the table, such as 3, gives -1 and leaves the earlier index in place.
        const int32_t i = index_of(AUTOSAVE_MINUTES, 5, s.autosave_min);
        if (i >= 0) fe_ui.autosave_index = i;
        fe_page_clamp_index(&fe_ui.autosave_index, 5);
        MenuItem* item = fe_page_add_choice(page, ACT_APPLY_AUTOSAVE, "Autosave", &fe_ui.autosave_index,
                                            AUTOSAVE_CHOICES, 5);
        fe_page_hint(item, "Autosave writes a replay state at this interval and when leaving the game.");
    }
    fe_page_add_toggle(page, ACT_APPLY_SAVE, "Pause when window loses focus", &s.pause_on_focus_loss);
    if (ctx->feat_gadgets) fe_menu_add_action(page, ACT_GADGETS_PAGE, "Gadgets", fe_page_on_off(s.gadgets_on));
    fe_menu_add_info(page, "Profile", profile ? profile->title : "");
    fe_menu_add_info(page, "Platform", profile ? profile->platform : "");
    fe_menu_add_info(page, "Native save data", ctx->cap_native_save ? "Yes (stored by the game)" : "No");
    // Tells two causes apart: the profile asks for save states but the feature is off, or the
    // profile does not ask. With no profile the last text is used.
    const char* states = ctx->feat_save_states               ? "Yes (replay based)"
                         : profile && profile->save_states ? "Not supported by this runtime"
                                                           : "Disabled in profile";
    fe_menu_add_info(page, "Save states", states);
    fe_menu_add_info(page, "Rewind", ctx->feat_rewind ? "Yes" : "Not available");
}

void fe_page_display(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    GameSettings& s = ctx->settings;
    fe_page_add_toggle(page, ACT_APPLY_FULLSCREEN, "Fullscreen", &s.fullscreen);
    fe_page_add_toggle(page, ACT_APPLY_DISPLAY, "VSync", &s.vsync);
    // Without cap_aspect the count is 3, which hides "Widescreen".
    fe_page_add_choice(page, ACT_APPLY_DISPLAY, "Aspect ratio", &s.aspect, ASPECT_CHOICES,
                       ctx->cap_aspect ? 4 : 3);
    fe_page_add_toggle(page, ACT_APPLY_DISPLAY, "Integer (pixel-perfect) scaling", &s.integer);
    fe_page_add_choice(page, ACT_APPLY_DISPLAY, "Filtering", &s.filter, FILTER_CHOICES, 2);
    if (ctx->cap_orientation)
        fe_page_add_choice(page, ACT_APPLY_DISPLAY, "Orientation", &s.orient, ORIENTATION_CHOICES, 3);
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Brightness", &s.bright, 0.5f, 1.5f, 0.05f, FE_SLIDER_2DP);
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Gamma", &s.gamma, 0.5f, 2.0f, 0.05f, FE_SLIDER_2DP);
    if (ctx->feat_crt) {
        MenuItem* crt = fe_menu_add_action(page, ACT_CRT_PAGE, "CRT Effects", fe_page_on_off(s.crt));
        fe_page_hint(crt, "Scanlines, curvature, shadow mask, vignette and phosphor persistence.");
    }
    // This has to come before the choice is added, because theme_count is passed by value and
    // would otherwise be the count of the previous build.
    refill_themes(s);
    fe_page_add_choice(page, ACT_APPLY_THEME, "Interface theme", &fe_ui.theme_index, theme_choices,
                       fe_ui.theme_count);
    fe_page_add_choice(page, ACT_APPLY_DISPLAY, "Wallpaper", &s.wall, WALLPAPER_CHOICES, 2);
    // 1 is the index of "Custom image" in WALLPAPER_CHOICES; the image row is added only for that
    // choice.
    if (s.wall == 1)
        fe_menu_add_action(page, ACT_BROWSE_IMAGE, "Wallpaper image",
                           s.wall_path[0] ? file_part(s.wall_path) : "choose...");
    fe_page_add_toggle(page, ACT_APPLY_DISPLAY, "Screen border / bezel", &s.border);
}

void fe_page_crt(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    GameSettings& s = ctx->settings;
    fe_page_add_toggle(page, ACT_APPLY_DISPLAY, "CRT effects", &s.crt);
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Scanline intensity", &s.scan, 0, 1, 0.05f, FE_SLIDER_PERCENT);
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Screen curvature", &s.curve, 0, 1, 0.05f, FE_SLIDER_PERCENT);
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Shadow mask", &s.mask, 0, 1, 0.05f, FE_SLIDER_PERCENT);
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Vignette", &s.vign, 0, 1, 0.05f, FE_SLIDER_PERCENT);
    // The range ends at 0.85, not 1, so this slider has 17 steps of 0.05 where the other effects
    // have 20.
    fe_page_add_slider(page, ACT_APPLY_DISPLAY, "Phosphor persistence", &s.phos, 0, 0.85f, 0.05f,
                       FE_SLIDER_PERCENT);
}

void fe_page_audio(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    GameSettings& s = ctx->settings;
    fe_page_add_slider(page, ACT_APPLY_AUDIO, "Master volume", &s.audio.master, 0, 1, 0.05f, FE_SLIDER_PERCENT);
    fe_page_add_toggle(page, ACT_APPLY_AUDIO, "Mute", &s.audio.mute);
    // Fills device_choices, device_index and device_count, which the next call hands to the item.
    refill_devices(s);
    fe_page_add_choice(page, ACT_APPLY_DEVICE, "Output device", &fe_ui.device_index, device_choices,
                       fe_ui.device_count);
    fe_page_add_slider(page, ACT_APPLY_AUDIO, "Target latency", &s.audio.latency_ms, 2, 30, 1, FE_SLIDER_MS);
    // The same mapping as for autosave: 512 frames gives index 2, and a size outside the table
    // keeps the earlier index, clamped to 0 .. 3.
    const int32_t b = index_of(BUFFER_FRAMES, 4, s.audio.buffer);
    if (b >= 0) fe_ui.buffer_index = b;
    fe_page_clamp_index(&fe_ui.buffer_index, 4);
    fe_page_add_choice(page, ACT_APPLY_BUFFER, "Device buffer", &fe_ui.buffer_index, BUFFER_CHOICES, 4);
    if (ctx->cap_audio_mix) fe_menu_add_info(page, "Music / effects volume", "adapter provided");
    fe_menu_add_info(page, "Note", "Lower latency = less delay, but may crackle on slow systems.");
}
