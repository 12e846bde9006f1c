// libFuzzer target for game profiles: each input is a profile file, read alone and by
// the scan of the profiles folder; a profile read must name a safe game id and keep
// its lists inside their arrays.
#include <cstring>

#include "fe_profile.h"
#include "fuzz_files.h"

namespace {

GameProfile profiles[16];

void check(const GameProfile& p) {
    if (!fe_game_id_is_safe(p.game_id)) std::abort();
    if (p.control_count < 0 || p.control_count > FE_MAX_CONTROLS) std::abort();
    if (p.archive_count < 0 || p.archive_count > FE_MAX_ARCHIVES) std::abort();
    fuzz_check_text(p.game_id);
    fuzz_check_text(p.title);
    for (int i = 0; i < p.control_count; ++i) fuzz_check_text(p.controls[i].label);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_home();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz_home() + "/assets/profiles/fuzz.json";
    fuzz_write(path, data, size);
    char err[200];
    if (fe_profile_load(&profiles[0], path.c_str(), err, sizeof err)) check(profiles[0]);
    else fuzz_check_text(err);
    const int n = fe_profiles_scan(profiles, 16);
    if (n < 0 || n > 16) std::abort();
    for (int i = 0; i < n; ++i) check(profiles[i]);
    return 0;
}
