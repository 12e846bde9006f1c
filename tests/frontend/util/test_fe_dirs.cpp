/*
 * Tests how the frontend chooses its config, data and assets folders from environment variables,
 * and how it creates folders level by level. A test sets the variables through ScopedEnv, asks for
 * a folder and compares the returned path with one under its own scratch root. The current folder
 * is the last resort of the lookup, so the tests that can reach it run their checks through
 * in_folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fe_dirs.h"
#include "fe_platform.h"
#include "fe_test_files.h"
#include "support/test_tmpdir.h"

namespace {

// Runs body with the current folder moved to dir and moved back afterwards.
template <typename F>
void in_folder(const std::string& dir, F body) {
    // The current folder belongs to the whole process, so a body that left early by an exception
    // would leave later tests in dir. The saved path is absolute and works from wherever body ends
    // up.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    body();
    std::filesystem::current_path(old);
}

// The flags follow the order of the ScopedEnv list below. H, A, C, D and U in the expected paths
// are the folders given to HOLVANE_FE_HOME, APPDATA, XDG_CONFIG_HOME, XDG_DATA_HOME and HOME.
struct DirCase {
    const char* what;
    bool home, appdata, xdg_config, xdg_data, homevar;
    const char* config;  // expected, relative to the scratch root ("." = current folder)
    const char* data;
};

TEST(FeDirs, ConfigAndDataFolderPreference) {
    const DirCase cases[] = {
        {"HOLVANE_FE_HOME beats everything", true, true, true, true, true, "H/config", "H/data"},
        {"APPDATA beats XDG for both", false, true, true, true, true, "A/holvane-frontend",
         "A/holvane-frontend/data"},
        {"XDG folders", false, false, true, true, true, "C/holvane-frontend", "D/holvane-frontend"},
        {"XDG config only: data from HOME", false, false, true, false, true, "C/holvane-frontend",
         "U/.local/share/holvane-frontend"},
        {"HOME only", false, false, false, false, true, "U/.config/holvane-frontend",
         "U/.local/share/holvane-frontend"},
        {"nothing set: current folder", false, false, false, false, false,
         "./.config/holvane-frontend", "./.local/share/holvane-frontend"},
    };
    for (const DirCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string root = vxm_test_tmpdir("dirs");
        // A path starting with a dot is expected back in relative form, so it gets no root. The
        // existence checks can still put root in front, because root is the current folder while
        // they run.
        auto at = [&](const char* rel) {
            return rel[0] == '.' ? std::string(rel) : root + "/" + rel;
        };
        std::string h = root + "/H", a = root + "/A", xc = root + "/C", xd = root + "/D",
                    u = root + "/U";
        ScopedEnv env({{"HOLVANE_FE_HOME", c.home ? h.c_str() : nullptr},
                       {"APPDATA", c.appdata ? a.c_str() : nullptr},
                       {"XDG_CONFIG_HOME", c.xdg_config ? xc.c_str() : nullptr},
                       {"XDG_DATA_HOME", c.xdg_data ? xd.c_str() : nullptr},
                       {"HOME", c.homevar ? u.c_str() : nullptr}});
        in_folder(root, [&] {
            EXPECT_EQ(std::string(fe_config_dir()), at(c.config));
            EXPECT_EQ(std::string(fe_data_dir()), at(c.data));
            EXPECT_TRUE(fe_test_exists(root + "/" + c.config)) << "config folder created";
            EXPECT_TRUE(fe_test_exists(root + "/" + c.data)) << "data folder created";
        });
    }
}

TEST(FeDirs, FoldersStayFixedOnceResolved) {
    std::string root = vxm_test_tmpdir("dirs-fixed");
    std::string first = root + "/one", second = root + "/two";
    ScopedEnv env({{"HOLVANE_FE_HOME", first.c_str()}});
    EXPECT_EQ(std::string(fe_config_dir()), first + "/config");
    // Changed directly, not through a new ScopedEnv: the folder resolved first must still be
    // returned.
    fe_plat_setenv("HOLVANE_FE_HOME", second.c_str());
    EXPECT_EQ(std::string(fe_config_dir()), first + "/config");
}

TEST(FeDirs, AssetsFolderNeedsProfiles) {
    std::string root = vxm_test_tmpdir("assets");
    std::string with = root + "/with", without = root + "/without", empty = root + "/cwd";
    ASSERT_EQ(fe_make_dirs((with + "/profiles").c_str()), 0);
    ASSERT_EQ(fe_make_dirs(without.c_str()), 0);
    ASSERT_EQ(fe_make_dirs(empty.c_str()), 0);
    in_folder(empty, [&] {
        {
            ScopedEnv env({{"HOLVANE_FE_ASSETS", with.c_str()}});
            EXPECT_EQ(std::string(fe_assets_dir()), with);
            EXPECT_FALSE(fe_test_exists(empty + "/assets")) << "the assets folder is not created";
        }
        {
            ScopedEnv env({{"HOLVANE_FE_ASSETS", without.c_str()}});
            // Without a profiles folder inside, the variable's folder is passed over and the
            // relative fallback is returned, although no such folder exists here.
            EXPECT_EQ(std::string(fe_assets_dir()), "./assets");
        }
    });
}

TEST(FeDirs, MakeDirsCreatesEveryLevel) {
    std::string root = vxm_test_tmpdir("mkdirs");
    std::string deep = root + "/a/b/c";
    EXPECT_EQ(fe_make_dirs(deep.c_str()), 0);
    EXPECT_TRUE(fe_test_exists(root + "/a"));
    EXPECT_TRUE(fe_test_exists(root + "/a/b"));
    EXPECT_TRUE(fe_test_exists(deep));
    // Nonzero does not only mean failure: a caller that just needs the folder to exist must allow
    // for this result.
    EXPECT_NE(fe_make_dirs(deep.c_str()), 0) << "the full path existed already";
    EXPECT_NE(fe_make_dirs(""), 0);
}

}  // namespace
