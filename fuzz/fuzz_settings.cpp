// libFuzzer target for the settings files: each input is both a game's settings file
// and "frontend.json"; the values read are checked against the ranges the menus
// index by. (Saving is left out: its flush to the disk would be most of the time.)
#include <cstring>

#include "fe_settings.h"
#include "fuzz_files.h"

namespace {

GameProfile profile;
GameSettings settings;
FrontendSettings frontend;

void in_range(int32_t v, int32_t lo, int32_t hi) {
    if (v < lo || v > hi) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_mkdirs(fuzz_home() + "/home/config/games");
    std::strcpy(profile.game_id, "fuzz");
    const char* ids[] = {"up", "down", "left", "right", "btn1", "btn2", "start", "coin"};
    for (int i = 0; i < 8; ++i) std::strcpy(profile.controls[i].id, ids[i]);
    profile.control_count = 8;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write(fuzz_home() + "/home/config/games/fuzz.json", data, size);
    fuzz_write(fuzz_home() + "/home/config/frontend.json", data, size);
    fe_settings_load(&settings, &profile);
    in_range(settings.aspect, 0, 3);
    in_range(settings.filter, 0, 1);
    in_range(settings.orient, 0, 2);
    in_range(settings.wall, 0, 1);
    fuzz_check_text(settings.rom_path);
    fuzz_check_text(settings.theme);
    fuzz_check_text(settings.wall_path);
    fe_frontend_settings_load(&frontend);
    fuzz_check_text(frontend.browse_dir);
    fuzz_check_text(frontend.last_game);
    fe_settings_take_damage_notice();
    return 0;
}
