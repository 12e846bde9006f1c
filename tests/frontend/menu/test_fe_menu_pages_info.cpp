/*
 * Checks what the ROM, browser, about, extras and statistics pages show, and which rows the
 * built-in adapter brings to several others. A test first puts its state into the fixture's
 * context or into fe_ui, then calls open(), and then compares the title, labels, values and
 * actions of the page that comes back. The rows reflect the state at the moment of building, so a
 * change made afterwards needs another open(). That call empties the page stack first, so rows are
 * looked up again after it and not kept from the page before.
 */
#include <cstdio>
#include <regex>

#include "fe_dirs.h"
#include "fe_file_browser.h"
#include "fe_platform.h"
#include "fe_romcheck.h"
#include "test_fe_menu_pages_rig.h"
#include "vxm_adapter.h"

namespace {

using FeMenuPagesInfo = PagesFixture;

// The row needs a second profile that also has an adapter; a second profile alone is not enough.
// In the last case the current game has no adapter itself, and the chooser still appears because
// the other two have one.
TEST_F(FeMenuPagesInfo, GameChooserOnlyWhenAnotherGameIsPlayable) {
    struct Case {
        int32_t profiles;
        std::vector<bool> adapters;
        bool chooser;
    };
    const Case cases[] = {
        {1, {true}, false},
        {2, {true, false}, false},  // the other profile could not be bound
        {2, {true, true}, true},
        {3, {false, true, true}, true},
    };
    for (const Case& c : cases) {
        ctx->profile_count = c.profiles;
        // All 16 slots are written, so no adapter from an earlier case stays behind. The test i <
        // c.profiles has to come first: the vector holds one entry per profile, and reading
        // c.adapters[i] beyond that would be out of bounds.
        for (int32_t i = 0; i < 16; ++i)
            ctx->adapters[i] = i < c.profiles && c.adapters[i] ? fe_pages_test_adapter() : nullptr;
        MenuPage* page = open(PAGE_GAME_ROM);
        EXPECT_STREQ(page->title, "GAME / ROM");
        MenuItem* game = fe_page_find(page, "Game");
        EXPECT_EQ(game != nullptr, c.chooser) << c.profiles;
        if (!game) continue;
        EXPECT_EQ(page->items[0].action, ACT_CYCLE_GAME);
        // The current profile does not change in the loop, so the title between the arrows is the
        // one SetUp gave it, also when that profile has no adapter.
        EXPECT_STREQ(game->value, "< Demo Game >");
        EXPECT_EQ(game->arg, 1);
    }
}

// With neither a path nor files, the page has no "Required" and no "Clear ROM selection" row, and
// the empty path and status are shown as "(none)" and "-".
TEST_F(FeMenuPagesInfo, RomPageShowsTheSelectionAndWhatTheSetNeeds) {
    GameProfile& p = profile();
    struct Case {
        const char* rom_path;
        const char* status;
        int32_t files, archives;
        std::vector<std::string> rows;
        const char* location;
        const char* status_shown;
        const char* required;
    };
    const Case cases[] = {
        {"", "", 0, 0,
         {"Selected game", "ROM location", "Status", "Browse for ROM file or folder...", "Scan common folders"},
         "(none)", "-", nullptr},
        {"/roms/vexmoor.zip", "valid", 12, 2,
         {"Selected game", "ROM location", "Status", "Required", "Browse for ROM file or folder...",
          "Scan common folders", "Clear ROM selection"},
         "/roms/vexmoor.zip", "valid", "12 files required (vexmoor.zip)"},
        {"/roms/vx", "not found", 3, 0,
         {"Selected game", "ROM location", "Status", "Required", "Browse for ROM file or folder...",
          "Scan common folders", "Clear ROM selection"},
         "/roms/vx", "not found", "3 files required (folder)"},
    };
    // Both names stay in the profile for every case, and archive_count decides whether they
    // matter. With a count of 2 the text names only the first, vexmoor.zip; with 0 it says
    // "folder" although archives[0] is still filled.
    std::strcpy(p.archives[0], "vexmoor.zip");
    std::strcpy(p.archives[1], "vexmoora.zip");
    for (const Case& c : cases) {
        std::strcpy(ctx->settings.rom_path, c.rom_path);
        std::strcpy(ctx->rom_status, c.status);
        p.file_count = c.files;
        p.archive_count = c.archives;
        MenuPage* page = open(PAGE_GAME_ROM);
        EXPECT_EQ(fe_page_labels(page), c.rows) << c.rom_path;
        EXPECT_STREQ(fe_page_find(page, "Selected game")->value, "Demo Game");
        EXPECT_STREQ(fe_page_find(page, "ROM location")->value, c.location);
        EXPECT_STREQ(fe_page_find(page, "Status")->value, c.status_shown);
        if (c.required) {
            EXPECT_STREQ(fe_page_find(page, "Required")->value, c.required);
        }
        // Three information rows precede "Browse for ROM file or folder...", which gives index 3;
        // the "Required" row moves it to 4.
        EXPECT_EQ(page->selected, 3 + (c.required != nullptr));  // the first row that is no information
    }
}

struct BrowserCase {
    bool images;
    bool folder_is_rom;
    int32_t rows, entries;  // rows in all, entry rows among them
};

TEST_F(FeMenuPagesInfo, BrowserShowsAtMost54Rows) {
    const std::string dir = folders.root + "/many";
    fe_plat_make_folder(dir.c_str());
    // The three-digit padding makes name order equal number order, which the row check at the end
    // of the test relies on.
    for (int i = 0; i < 100; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/g%03d.zip", i);
        fe_test_write(dir + name, "z");
    }
    fe_plat_make_folder((dir + "/sub").c_str());
    GameProfile& p = profile();
    // The profile asks for one file only, so writing or removing prog.bin decides whether the
    // folder counts as a ROM set.
    p.file_count = 1;
    std::strcpy(p.files[0].name, "prog.bin");

    const BrowserCase cases[] = {
        {false, false, 54, 53},  // ".." and 53 entries
        {false, true, 54, 52},   // "Use this folder" takes one entry's place
        {true, true, 2, 1},      // image mode lists the folder only and never offers it as the ROM
    };
    for (const BrowserCase& c : cases) {
        // A prog.bin from an earlier case must not carry over. When there is none, the call fails
        // and its result is ignored.
        std::remove((dir + "/prog.bin").c_str());
        if (c.folder_is_rom) fe_test_write(dir + "/prog.bin", "p");
        // The mode must be set before the listing, because fe_browser_list already leaves the
        // archives out in image mode.
        fe_ui.browser_images = c.images;
        fe_browser_list(dir.c_str());
        // The listing holds 100 archives and "sub", more than the page can show. prog.bin does not
        // add to it: the count is 101 with and without that file.
        ASSERT_EQ(fe_ui.browser_count, c.images ? 1 : 101);
        MenuPage* page = open(PAGE_BROWSER);
        EXPECT_STREQ(page->title, c.images ? "CHOOSE IMAGE" : "CHOOSE ROM");
        ASSERT_EQ(page->count, c.rows) << c.images << c.folder_is_rom;
        EXPECT_STREQ(page->items[0].label, ".. (up one folder)");
        EXPECT_EQ(page->items[0].action, ACT_FOLDER_UP);
        // Index of the first entry row: 1 after "..", or 2 when "Use this folder as the ROM"
        // stands between them.
        int32_t first = 1;
        if (c.folder_is_rom && !c.images) {
            EXPECT_STREQ(page->items[1].label, "Use this folder as the ROM");
            EXPECT_EQ(page->items[1].action, ACT_USE_FOLDER);
            EXPECT_STREQ(page->items[1].value, "valid");
            first = 2;
        }
        EXPECT_EQ(page->count - first, c.entries);
        // The folder first, with its mark, then the archives in name order.
        EXPECT_STREQ(page->items[first].label, "sub");
        EXPECT_STREQ(page->items[first].value, "folder");
        for (int32_t i = first; i < page->count; ++i) {
            const MenuItem& row = page->items[i];
            EXPECT_EQ(row.action, ACT_BROWSER_ENTRY);
            // The argument counts entries and not rows. With "Use this folder" present, row 2
            // carries 0 and row 53 carries 51.
            EXPECT_EQ(row.arg, i - first);
            if (i == first) continue;
            char name[32];
            // "sub" takes entry 0, so the archive number is one less than the entry number.
            // Without the "Use this folder" row, the last row is 53 and shows 53 - 1 - 1 = 51,
            // g051.zip.
            std::snprintf(name, sizeof name, "g%03d.zip", i - first - 1);
            EXPECT_STREQ(row.label, name);
            EXPECT_STREQ(row.value, "");
        }
    }
}

TEST_F(FeMenuPagesInfo, BrowserOfAFolderThatCannotBeOpenedOffersOnlyTheWayOut) {
    // The profile asks for a file here too, so the missing "Use this folder" row shows that a
    // folder which cannot be opened is not taken for a ROM set.
    profile().file_count = 1;
    std::strcpy(profile().files[0].name, "prog.bin");
    fe_ui.browser_images = 0;
    fe_browser_list((folders.root + "/missing").c_str());
    MenuPage* page = open(PAGE_BROWSER);
    EXPECT_EQ(fe_page_labels(page), std::vector<std::string>{".. (up one folder)"});
}

TEST_F(FeMenuPagesInfo, AboutNamesTheGameAndTheRuntime) {
    GameProfile& p = profile();
    // An empty publisher or year leaves its row out altogether, which gives six rows here and
    // eight once both are filled.
    p.publisher[0] = 0;
    p.year[0] = 0;
    MenuPage* page = open(PAGE_ABOUT);
    EXPECT_STREQ(page->title, "ABOUT");
    EXPECT_EQ(fe_page_labels(page), (std::vector<std::string>{"Game", "Platform", "Runtime", "Frontend", "Fonts",
                                                              "Libraries"}));
    EXPECT_STREQ(fe_page_find(page, "Runtime")->value, "none");

    std::strcpy(p.publisher, "Orrin");
    std::strcpy(p.year, "1996");
    ctx->adapters[0] = ctx->adapter = vxm_adapter_descriptor();
    page = open(PAGE_ABOUT);
    const std::pair<const char*, const char*> rows[] = {
        {"Game", "Demo Game"},
        {"Original publisher", "Orrin"},
        {"Year", "1996"},
        {"Platform", "Arcade"},
        {"Runtime", "Vexmoor static recompilation (Orrin OR0xx)"},
        {"Frontend", "Holvane Recompilation Frontend 1.0.0"},
        {"Fonts", "Rajdhani, Press Start 2P (SIL Open Font License)"},
        {"Libraries", "SDL2, stb, cJSON (zlib / public domain / MIT)"},
    };
    // Stops the test on a wrong count, since the loop reads eight rows by index.
    ASSERT_EQ(page->count, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(page->items[i].label, rows[i].first);
        EXPECT_STREQ(page->items[i].value, rows[i].second);
        EXPECT_EQ(page->items[i].kind, ITEM_INFO);
    }
}

TEST_F(FeMenuPagesInfo, ExtrasOfferTheScreenshotOnlyInAGame) {
    const std::vector<std::string> rows = {"Screenshot folder", "Statistics", "Reset settings for this game"};
    ctx->in_game = 0;
    MenuPage* page = open(PAGE_EXTRAS);
    EXPECT_STREQ(page->title, "EXTRAS");
    EXPECT_EQ(fe_page_labels(page), rows);
    // In a game the screenshot row comes first and moves the three others down by one. The page
    // has to be opened again to pick up the flag.
    ctx->in_game = 1;
    page = open(PAGE_EXTRAS);
    ASSERT_EQ(page->count, 4);
    EXPECT_STREQ(page->items[0].label, "Take screenshot (F12)");
    EXPECT_EQ(page->items[0].action, ACT_SCREENSHOT);
    EXPECT_EQ(page->items[1].action, ACT_SCREENSHOT_FOLDER);
    EXPECT_EQ(page->items[2].action, ACT_STATISTICS_PAGE);
    EXPECT_EQ(page->items[3].action, ACT_RESET_SETTINGS);
}

TEST_F(FeMenuPagesInfo, StatisticsShowCountersAndFolders) {
    MenuPage* page = open(PAGE_STATISTICS);
    EXPECT_STREQ(page->title, "STATISTICS");
    EXPECT_EQ(fe_page_labels(page), (std::vector<std::string>{"Audio underruns / callbacks", "Audio buffered",
                                                              "Game controllers", "Config folder",
                                                              "Data folder (saves, screenshots)"}));
    // The counts depend on the running audio, so only their form is checked. regex_match needs the
    // whole text to fit: "0 of 0" passes and "0 of 0 calls" does not.
    EXPECT_TRUE(std::regex_match(page->items[0].value, std::regex("[0-9]+ of [0-9]+"))) << page->items[0].value;
    // One decimal is required: "12.5 ms" passes, "12 ms" and "12.50 ms" do not.
    EXPECT_TRUE(std::regex_match(page->items[1].value, std::regex("[0-9]+\\.[0-9] ms"))) << page->items[1].value;
    EXPECT_STREQ(page->items[2].value, "0");
    EXPECT_EQ(std::string(page->items[3].value), folders.config());
    EXPECT_STREQ(page->items[4].value, fe_data_dir());
}

// The built-in adapter made current the way start-up does: its capability mask 0x28F
// decides the rows.
TEST_F(FeMenuPagesInfo, BuiltInAdapterPages) {
    ScopedEnv no_home{{"HOME", folders.home.c_str()}, {"USERPROFILE", nullptr}, {"OWD", nullptr}};
    GameProfile& p = profile();
    p.save_states = 1;
    p.rewind = 1;
    p.gadgets = 1;
    ctx->adapters[0] = vxm_adapter_descriptor();
    // The adapter slot and the profile flags are filled before this call, because selecting the
    // game works out ctx->caps and the feature flags from them.
    fe_select_game(ctx.get(), 0);
    EXPECT_EQ(ctx->caps, 0x28Fu);
    ctx->rom_ok = 1;

    MenuPage* page = open(PAGE_PAUSE);
    EXPECT_NE(fe_page_find(page, "Restart Game"), nullptr);
    EXPECT_NE(fe_page_find(page, "Save State"), nullptr);
    page = open(PAGE_DISPLAY);
    EXPECT_NE(fe_page_find(page, "Orientation"), nullptr);
    // Three choices, because 0x28F does not contain 0x100, the mask with which the display page
    // offers "Widescreen" as a fourth.
    EXPECT_EQ(fe_page_find(page, "Aspect ratio")->choice_count, 3);
    page = open(PAGE_GAME_SETTINGS);
    EXPECT_STREQ(fe_page_find(page, "Save states")->value, "Yes (replay based)");
    EXPECT_STREQ(fe_page_find(page, "Native save data")->value, "Yes (stored by the game)");
    // The profile allows rewind, but the adapter's mask does not offer it, and both are needed.
    EXPECT_STREQ(fe_page_find(page, "Rewind")->value, "Not available");
    page = open(PAGE_AUDIO);
    // This row comes with capability 0x40, which 0x28F does not contain.
    EXPECT_EQ(fe_page_find(page, "Music / effects volume"), nullptr);
    page = open(PAGE_GADGETS);
    EXPECT_NE(fe_page_find(page, "Game data gadgets"), nullptr);
    page = open(PAGE_ABOUT);
    EXPECT_STREQ(fe_page_find(page, "Runtime")->value, "Vexmoor static recompilation (Orrin OR0xx)");
}

}  // namespace
