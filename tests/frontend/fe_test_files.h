// Helpers of the frontend tests: environment changes that are undone, small files, and
// zip archives built by hand.
#pragma once
#include <cstdint>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

// Sets (value) or unsets (nullptr) environment variables for the life of the object and
// restores the previous values afterwards. The frontend's resolved folders are
// forgotten on both ends so every test resolves them from its own environment.
class ScopedEnv {
public:
    explicit ScopedEnv(std::initializer_list<std::pair<std::string, const char*>> vars);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    struct Saved {
        std::string name;
        bool was_set;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// Points HOLVANE_FE_HOME and HOLVANE_FE_ASSETS at fresh folders (assets with an empty
// "profiles" folder) and clears the other folder variables.
struct FeFolders {
    std::string root, home, assets;
    ScopedEnv env;
    explicit FeFolders(const std::string& name);
    std::string config() const { return home + "/config"; }
};

void fe_test_write(const std::string& path, const std::string& contents);
std::string fe_test_read(const std::string& path);
bool fe_test_exists(const std::string& path);

// A central-directory entry of a hand-built archive: the name and the uncompressed size
// recorded for it (the stored data itself is a single byte; the check never reads it).
struct ZipEntry {
    std::string name;
    uint32_t size;
    uint32_t method = 0;  // compression method recorded (0 stored)
};
void fe_test_write_zip(const std::string& path, const std::vector<ZipEntry>& entries,
                       const std::string& comment = "");
