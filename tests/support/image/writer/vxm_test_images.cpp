// Writes the synthetic ROM sets that every test process reads: the default set and the
// game set, each as a folder "<out>/<name>/set" with a "complete" marker beside it. The
// build runs this once whenever the image builder changes, so no test process builds
// the 20 MB sets itself.
//
// Usage: vxm_test_images OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/image/game_romset.h"
#include "support/romset_builder.h"

namespace {

// A path for a message, in UTF-8 on both platforms (on Windows its native form is wide).
std::string shown(const std::filesystem::path& p) {
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

// Built aside and renamed into place, so a reader finds a whole set or none.
bool write_set(const std::filesystem::path& out, const char* name, const VxmTestRomset& set) {
    const std::filesystem::path final_dir = out / name, aside = out / (std::string(name) + ".new");
    std::error_code ec;
    std::filesystem::remove_all(aside, ec);
    if (!vxm_test_romset_write((aside / "set").string(), set) ||
        !vxm_test_write_file((aside / "complete").string(), "1", 1)) {
        std::fprintf(stderr, "vxm_test_images: cannot write %s\n", shown(aside).c_str());
        return false;
    }
    std::filesystem::remove_all(final_dir, ec);
    std::filesystem::rename(aside, final_dir, ec);
    if (ec) {
        std::fprintf(stderr, "vxm_test_images: cannot place %s: %s\n", shown(final_dir).c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    VxmTestRomset set;
    vxm_test_romset_default(&set);
    if (!write_set(out, "default", set)) return 1;
    VxmTestRomset game;
    vxm_test_game_romset(&game);
    if (!write_set(out, "game", game)) return 1;
    return 0;
}
