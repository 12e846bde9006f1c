// The names and folders of the ROM search, as texts for the player.
#pragma once
#include <cstddef>

struct FeContext;
struct GameProfile;

// "vexmoor.zip or vexmoor": the profile's archive names, then its game id (a folder or
// file of that name).
void fe_rom_search_names(const GameProfile* profile, char* out, size_t cap);
// The searched folders in order, separated by ", "; with short_home the home folder
// is written "~".
void fe_rom_search_places(const FeContext* ctx, int short_home, char* out, size_t cap);
