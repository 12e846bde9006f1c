#include "support/test_tmpdir.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "fe_platform.h"

namespace {
std::vector<std::filesystem::path>& made() {
    static std::vector<std::filesystem::path> dirs;
    return dirs;
}
void remove_all_made() {
    std::error_code ec;
    for (auto& d : made()) std::filesystem::remove_all(d, ec);
}
}  // namespace

std::string vxm_test_tmpdir(const std::string& name) {
    // The list is built before the clean-up is registered, so it is destroyed after the
    // clean-up has run, not before.
    static int registered = (made(), std::atexit(remove_all_made), 1);
    (void)registered;
    static int serial = 0;
    // Wine hands the same small process numbers out again and again, and a folder whose
    // paths outgrow Windows' limit outlives its clean-up there: a number drawn once per
    // process keeps a later process from meeting an earlier one's folder.
    static const unsigned drawn = std::random_device{}();
    auto dir = std::filesystem::temp_directory_path() /
               ("holvane-test-" + std::to_string(fe_plat_process_id()) + "-" + std::to_string(drawn % 100000) + "-" +
                std::to_string(serial++) + "-" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    made().push_back(dir);
    // "/" between the names on every platform, as the program writes its own paths (and
    // as a JSON text holds them without escapes).
    return dir.generic_string();
}
