// The user's settings: one file per game ("games/<game_id>.json" in the configuration
// folder) and "frontend.json" for what belongs to no game. Values are clamped when a
// file is read; writing stores them as they are, in a fixed key order.
#pragma once
#include <cstdint>

#include "fe_input.h"
#include "fe_json.h"
#include "fe_profile.h"

constexpr int FE_GADGET_COUNT = 16;

struct AudioSettings {
    float master;       // 0..1
    int32_t mute;
    char device[160];   // empty = the system default
    float latency_ms;   // 2..30
    int32_t buffer;     // frames; the audio output limits it
};

// Where a HUD gadget sits, as fractions of the logical screen.
struct GadgetPlacement {
    int32_t on;
    float x, y;   // 0..0.98
    float scale;  // 0.6..2
};

struct GameSettings {
    int32_t fullscreen;
    int32_t vsync;
    int32_t aspect;   // 0 original, 1 force 4:3 / 3:4, 2 stretch, 3 widescreen
    int32_t integer;
    int32_t filter;   // 0 nearest, 1 bilinear
    int32_t orient;   // 0 profile default, 1 upright, 2 native
    int32_t crt;
    float scan;
    float curve;
    float mask;
    float vign;
    float phos;
    float bright;
    float gamma;
    int32_t wall;     // 0 theme background, 1 custom image
    char wall_path[512];
    int32_t border;
    AudioSettings audio;
    InputBindings input;
    GadgetPlacement gadgets[FE_GADGET_COUNT];
    int32_t gadgets_on;
    int32_t autosave_min;  // 0 = no timed autosave
    int32_t pause_on_focus_loss;
    char rom_path[512];
    char theme[32];
};

struct FrontendSettings {
    char browse_dir[512];
    char last_game[64];
    int32_t window_w;  // size at the last shutdown; 0 = none
    int32_t window_h;
};

// Window sizes read from "frontend.json" are kept inside this range (0 stays "none").
constexpr int32_t FE_WINDOW_MIN = 320, FE_WINDOW_MAX = 16384;

void fe_gadgets_defaults(GadgetPlacement gadgets[FE_GADGET_COUNT]);
void fe_settings_defaults(GameSettings* settings, const GameProfile* profile);
// Defaults, then the game's file over them: 1 when the file was read, 0 when it is
// missing or unparsable.
int fe_settings_load(GameSettings* settings, const GameProfile* profile);
int fe_settings_save(const GameSettings* settings, const GameProfile* profile);
void fe_frontend_settings_load(FrontendSettings* frontend);
void fe_frontend_settings_save(const FrontendSettings* frontend);

// Reads a settings file like fe_json_read_file; one that was read whole but does not
// parse is renamed to "<path>.bad" (replacing an older one), named with its parse error
// on standard error, and noted for fe_settings_take_damage_notice.
cJSON* fe_settings_read_file(const char* path);
// 1 once after a settings file was found damaged (the caller shows the toast), else 0.
int fe_settings_take_damage_notice();
