// Game profiles: one JSON file per game naming its adapter, texts for the menus,
// display defaults, allowed features, controls and the members of its ROM set.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int FE_MAX_PROFILES = 16;
constexpr int FE_MAX_CONTROLS = 16;
constexpr int FE_MAX_ROM_FILES = 24;
constexpr int FE_MAX_ARCHIVES = 4;

struct ProfileControl {
    char id[16];     // one of the input names ("up" ... "service")
    char label[24];  // shown in the controller settings
    uint32_t bits;   // the input-word bit of id
    int32_t hidden;
};

struct ProfileFile {
    char name[64];  // member name in the archive or folder
    int32_t size;   // expected size in bytes; 0 = any
};

struct GameProfile {
    char path[512];
    char game_id[64];
    char title[96];
    char subtitle[96];
    char platform[32];
    char theme[32];
    char adapter[160];
    char year[16];
    char publisher[64];
    char about[512];
    char background[256];
    char logo[256];
    double aspect_ratio;
    int32_t integer_scaling;
    int32_t filter_linear;
    int32_t orientation;  // 0 default, 1 upright, 2 native
    int32_t save_states;
    int32_t rewind;
    int32_t gadgets;
    int32_t crt_shader;
    int32_t two_players;
    int32_t control_count;
    ProfileControl controls[FE_MAX_CONTROLS];
    int32_t file_count;
    ProfileFile files[FE_MAX_ROM_FILES];
    int32_t archive_count;
    char archives[FE_MAX_ARCHIVES][64];
};

// The input-word bit named by id ("up", "btn3", "coin", ...), 0 for no such name.
uint32_t fe_input_bit_for_name(const char* id);

// 1 when a game id may be used as a file or folder name inside the frontend's own
// folders: no separators, no drive colon, no "..", no leading ".", no control bytes.
int fe_game_id_is_safe(const char* id);

// Fills one profile from the file; 1 on success, 0 with the reason in err (cut to
// err_cap) when the file cannot be read or parsed or has no usable game id.
int fe_profile_load(GameProfile* profile, const char* path, char* err, size_t err_cap);

// Loads "profiles" of the assets folder and then of the configuration folder into
// profiles[0..n-1] (n <= max) and returns n; a later profile with the same game id
// replaces the earlier one in place.
int fe_profiles_scan(GameProfile* profiles, int max);

// "profile: %s\n" with text, the line the scan writes for a file it skips.
void fe_log_profile_error(FILE* stream, const char* text);
