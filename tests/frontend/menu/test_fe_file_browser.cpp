/*
 * Checks the file browser against real folders on disk: what it lists and in which order, where it
 * starts and which page it opens. Listing fills the global fe_ui with entries, count and folder,
 * and on success stores the folder in the context's browse_dir, from which a later start folder
 * can be taken. The fixture therefore ties the menu state to a new context before each test and
 * releases it afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_file_browser.h"
#include "fe_menu_model.h"
#include "fe_test_files.h"

namespace {

namespace fs = std::filesystem;

struct BrowserFixture : ::testing::Test {
    FeFolders folders{"browser"};
    std::unique_ptr<FeContext> ctx{new FeContext()};
    std::string dir;
    void SetUp() override {
        fe_menu_state_reset(ctx.get());
        // "/" between the names, as the browser shows a folder on every platform.
        dir = fs::weakly_canonical(folders.root).generic_string() + "/listing";
        fs::create_directories(dir);
    }
    // Runs before the members are destroyed, so the menu state is reset while ctx still exists.
    void TearDown() override { fe_menu_state_reset(nullptr); }
    void dirs(std::initializer_list<const char*> names) {
        for (const char* n : names) fs::create_directories(dir + "/" + n);
    }
    void files(std::initializer_list<const char*> names) {
        for (const char* n : names) fe_test_write(dir + "/" + n, "x");
    }
    // The prefix lets one comparison cover kind, name and order together.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (int i = 0; i < fe_ui.browser_count; ++i)
            out.push_back(std::string(fe_ui.browser_entries[i].is_dir ? "d:" : "f:") +
                          fe_ui.browser_entries[i].name);
        return out;
    }
};

using FeFileBrowser = BrowserFixture;

TEST_F(FeFileBrowser, RomModeListsFoldersFirstThenZipsIgnoringCase) {
    // The folder "f.png" must appear in ROM mode, since the name filter applies to files only.
    // Names starting with a dot are left out for folders and files alike.
    dirs({"b", "A", "c", "f.png", ".hidden"});
    files({"x.ZIP", "a.zip", "x.zip.bak", "x.zi", ".h.zip", "pic.png", "zip"});
    fe_ui.browser_images = 0;
    fe_browser_list(dir.c_str());
    EXPECT_EQ(listed(), (std::vector<std::string>{"d:A", "d:b", "d:c", "d:f.png", "f:a.zip", "f:x.ZIP"}));
    EXPECT_STREQ(fe_ui.browser_dir, dir.c_str());
    EXPECT_STREQ(ctx->frontend.browse_dir, dir.c_str());  // the next browsing starts here
}

TEST_F(FeFileBrowser, ImageModeTakesPngJpgAndJpeg) {
    dirs({"f.png"});
    // "PHOTO.JPEG" comes last because case is ignored; in plain byte order its capital P would
    // sort before "a.png".
    files({"PHOTO.JPEG", "b.jpg", "a.png", ".png", "c.gif", "d.zip", "e.jpeg.txt"});
    fe_ui.browser_images = 1;
    fe_browser_list(dir.c_str());
    EXPECT_EQ(listed(), (std::vector<std::string>{"d:f.png", "f:a.png", "f:b.jpg", "f:PHOTO.JPEG"}));
}

TEST_F(FeFileBrowser, NameFilterAndOrder) {
    struct Case {
        const char* name;
        int32_t images, passes;
    };
    // The extension must end the name, in upper or lower case, and at least one character must
    // stand before it: ".zip" and ".jpg" fail in their own modes.
    const Case cases[] = {
        {"x.ZIP", 0, 1}, {".zip", 0, 0}, {"a.zip.bak", 0, 0}, {"a.zi", 0, 0},
        {"a.png", 0, 0}, {"a.PNG", 1, 1}, {"a.jpg", 1, 1},    {"a.jpeg", 1, 1},
        {".jpg", 1, 0},  {"a.zip", 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fe_browser_name_passes(c.name, c.images), c.passes) << c.name;

    std::vector<BrowserEntry> e(3);
    std::strcpy(e[0].name, "b");
    std::strcpy(e[1].name, "A");
    std::strcpy(e[2].name, "c");
    std::qsort(e.data(), e.size(), sizeof(BrowserEntry), fe_browser_compare);
    EXPECT_STREQ(e[0].name, "A");
    EXPECT_STREQ(e[1].name, "b");
    EXPECT_STREQ(e[2].name, "c");
    // After the first sort e[2] is "c". As a folder it moves to the front, since the kind is
    // compared before the name.
    e[2].is_dir = 1;
    std::qsort(e.data(), e.size(), sizeof(BrowserEntry), fe_browser_compare);
    EXPECT_STREQ(e[0].name, "c");
}

TEST_F(FeFileBrowser, StopsAt512EntriesAndUpFoldsTheDots) {
    // Eight files more than the list holds. Which 512 are kept depends on the order the system
    // returns them, so only the count is checked.
    for (int i = 0; i < 520; ++i) fe_test_write(dir + "/r" + std::to_string(i) + ".zip", "");
    fe_browser_list(dir.c_str());
    EXPECT_EQ(fe_ui.browser_count, 512);

    // The browser stores the folded path, not "listing/..", so going up repeatedly does not make
    // the path grow.
    fe_browser_list((dir + "/..").c_str());
    EXPECT_EQ(std::string(fe_ui.browser_dir), fs::path(dir).parent_path().generic_string());
}

TEST_F(FeFileBrowser, UnopenableFolderIsEmptyButStillNamed) {
    // Listing a good folder first puts it into browse_dir, so the last check can tell "left alone"
    // from "never set".
    fe_browser_list(dir.c_str());
    const std::string missing = dir + "/nowhere";
    fe_browser_list(missing.c_str());
    EXPECT_EQ(fe_ui.browser_count, 0);
    EXPECT_STREQ(fe_ui.browser_dir, missing.c_str());
    EXPECT_STREQ(ctx->frontend.browse_dir, dir.c_str());  // only a listed folder is remembered
}

TEST_F(FeFileBrowser, StartFolderByChoiceSettingsAndHome) {
    const std::string home = dir + "/home";
    fs::create_directories(home + "/Downloads");
    const std::string roms = dir + "/roms";
    fs::create_directories(roms);
    struct Case {
        const char* home;
        int32_t images;
        std::string rom, wall, browse;
        std::string expected;
    };
    // ROM mode looks at the ROM path and image mode at the wallpaper path; the folder part is used
    // if it exists. With no path stored, the remembered folder is next, then Downloads under home,
    // then home, then ".". A stored ROM path whose folder is gone leads to home itself, not to its
    // Downloads.
    const Case cases[] = {
        {nullptr, 0, "", "", "", "."},
        {nullptr, 0, "C:\\roms\\x.zip", "", "", "."},            // only "/" separates
        {home.c_str(), 0, dir + "/roms/x.zip", "", "", dir + "/roms"},
        {home.c_str(), 0, dir + "/gone/x.zip", "", "", home},   // not a folder: home
        {home.c_str(), 1, dir + "/roms/x.zip", "", "", home + "/Downloads"},
        {home.c_str(), 1, "", dir + "/roms/w.png", "", dir + "/roms"},
        {home.c_str(), 0, "", "", dir, dir},
        {nullptr, 0, "", "", dir + "/gone", "."},
        {home.c_str(), 0, "", "", "", home + "/Downloads"},
        {roms.c_str(), 0, "", "", "", roms},  // no Downloads: home
    };
    for (const Case& c : cases) {
        // USERPROFILE is unset so that the machine's own value cannot stand in where a case has no
        // HOME.
        ScopedEnv env({{"HOME", c.home}, {"USERPROFILE", nullptr}});
        std::strcpy(ctx->settings.rom_path, c.rom.c_str());
        std::strcpy(ctx->settings.wall_path, c.wall.c_str());
        std::strcpy(ctx->frontend.browse_dir, c.browse.c_str());
        char out[600];
        fe_browser_start_dir(c.images, out, sizeof out);
        EXPECT_EQ(std::string(out), c.expected) << c.rom << "|" << c.wall << "|" << c.browse;
    }
    // Without HOME, USERPROFILE names the home folder and Downloads is tried under it in the same
    // way.
    ScopedEnv env({{"HOME", nullptr}, {"USERPROFILE", home.c_str()}});
    ctx->settings.rom_path[0] = 0;
    ctx->frontend.browse_dir[0] = 0;
    char out[600];
    fe_browser_start_dir(0, out, sizeof out);
    EXPECT_EQ(std::string(out), home + "/Downloads");
}

TEST_F(FeFileBrowser, OpeningPushesTheChooserPage) {
    files({"a.png"});
    // No wallpaper path is set in the new context, so the image browser starts in this remembered
    // folder.
    std::strcpy(ctx->frontend.browse_dir, dir.c_str());
    fe_menu_push(PAGE_GAME_ROM, 0);
    fe_browser_open(1);
    ASSERT_EQ(fe_ui.depth, 2);
    EXPECT_EQ(fe_menu_top()->type, PAGE_BROWSER);
    EXPECT_STREQ(fe_menu_top()->title, "CHOOSE IMAGE");
    EXPECT_EQ(fe_ui.browser_count, 1);
    // The same folder is listed again in ROM mode: "a.png" no longer passes, and the count drops
    // to 0 because a listing replaces the old entries.
    fe_browser_open(0);
    EXPECT_STREQ(fe_menu_top()->title, "CHOOSE ROM");
    EXPECT_EQ(fe_ui.browser_count, 0);
}

}  // namespace
