// Making a game profile the current game: its adapter, settings, theme, feature flags,
// input bindings, audio settings and the state of its ROM set (checked, or searched
// for in the common folders).
#pragma once
#include <cstddef>
#include <cstdint>

#include "fe_adapter.h"  // the capability bits

struct FeContext;

constexpr int FE_ROM_SEARCH_FOLDERS = 10;
constexpr int FE_ROM_FOLDER_CAP = 600;
constexpr size_t FE_ROM_STATUS_CAP = 200;

// Makes profile index current; nonzero when its ROM set is valid.
int32_t fe_select_game(FeContext* ctx, int32_t index);
// The feature and capability flags of ctx from caps and the current profile.
void fe_derive_features(FeContext* ctx);
// Searches the common folders for the current profile's ROM set; 1 when found (it is
// then the stored rom_path and the settings are saved).
int32_t fe_rom_search(FeContext* ctx);
// The folders fe_rom_search looks in, in order: ".", the program's folder, OWD, the
// browse folder, then folders of HOME (else USERPROFILE) while fewer than 10 are listed.
int fe_rom_search_folders(const FeContext* ctx, char (*out)[FE_ROM_FOLDER_CAP], int max);
// rom_ok and rom_status for settings.rom_path; returns rom_ok.
int32_t fe_rom_check_current(FeContext* ctx);
// The current game's settings, then "frontend.json".
void fe_settings_save_all(FeContext* ctx);
