#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_input.h"
#include "fe_platform.h"
#include "fe_play_loop.h"
#include "fe_test_files.h"

namespace {

std::unique_ptr<FeContext> new_context() { return std::unique_ptr<FeContext>(new FeContext()); }

uint32_t caps_0x28f() { return 0x28F; }
uint32_t caps_all() { return 0x3FF; }
const AdapterDescriptor BUILTIN_LIKE = {1, "a", "", caps_0x28f, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr};
const AdapterDescriptor EVERYTHING = {1, "b", "", caps_all, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr};

void name(FeContext* ctx, int i, const char* game_id) {
    std::strcpy(ctx->profiles[i].game_id, game_id);
    std::strcpy(ctx->profiles[i].theme, "arcade_gold");
}

TEST(FeGameSelect, FeatureFlagsFollowCapabilitiesAndProfile) {
    struct Case {
        uint32_t caps;
        int32_t profile_on;  // every feature of the profile on, or all off
        int32_t save, rewind, gadgets, crt, two, native, orient, aspect, mix;
    };
    const Case cases[] = {
        {0x28F, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0},
        {0x3FF, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0x002, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0},  // restart without replay: no save states
        {0x008, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0},  // replay without restart: none either
        {0x3FF, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},  // the adapter's own capabilities stay
        {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0},      // no adapter: gadgets and CRT still offered
    };
    for (const Case& c : cases) {
        auto ctx = new_context();
        GameProfile& p = ctx->profiles[0];
        p.save_states = p.rewind = p.gadgets = p.crt_shader = p.two_players = c.profile_on;
        ctx->caps = c.caps;
        fe_derive_features(ctx.get());
        SCOPED_TRACE(testing::Message() << std::hex << c.caps << " profile " << c.profile_on);
        EXPECT_EQ(ctx->feat_save_states, c.save);
        EXPECT_EQ(ctx->feat_rewind, c.rewind);
        EXPECT_EQ(ctx->feat_gadgets, c.gadgets);
        EXPECT_EQ(ctx->feat_crt, c.crt);
        EXPECT_EQ(ctx->feat_two_players, c.two);
        EXPECT_EQ(ctx->cap_native_save, c.native);
        EXPECT_EQ(ctx->cap_orientation, c.orient);
        EXPECT_EQ(ctx->cap_aspect, c.aspect);
        EXPECT_EQ(ctx->cap_audio_mix, c.mix);
    }
}

TEST(FeGameSelect, ChoosingTheGameAtStartUp) {
    auto ctx = new_context();
    ctx->profile_count = 4;
    name(ctx.get(), 0, "alpha");
    name(ctx.get(), 1, "beta");
    name(ctx.get(), 2, "gamma");
    name(ctx.get(), 3, "beta");  // the same id twice: the later one counts
    ctx->adapters[1] = ctx->adapters[3] = &BUILTIN_LIKE;  // alpha and gamma unusable

    EXPECT_EQ(fe_choose_game(ctx.get(), "beta"), 3);
    EXPECT_EQ(fe_choose_game(ctx.get(), "nope"), -1);
    // A named game without an adapter gives way to the first usable one.
    EXPECT_EQ(fe_choose_game(ctx.get(), "gamma"), 1);
    EXPECT_EQ(fe_choose_game(ctx.get(), nullptr), 1);  // index 0 is unusable
    std::strcpy(ctx->frontend.last_game, "beta");
    EXPECT_EQ(fe_choose_game(ctx.get(), nullptr), 3);
    std::strcpy(ctx->frontend.last_game, "gamma");  // known but unusable
    EXPECT_EQ(fe_choose_game(ctx.get(), nullptr), 1);
    ctx->adapters[0] = &EVERYTHING;
    std::strcpy(ctx->frontend.last_game, "zeta");
    EXPECT_EQ(fe_choose_game(ctx.get(), nullptr), 0);
}

// Folders with a ROM set for the profile "demo": one 4-byte member "d.bin".
struct RomFolders {
    FeFolders folders{"game-select"};
    std::unique_ptr<FeContext> ctx = new_context();
    std::string top;

    RomFolders() {
        top = folders.root + "/top";
        fe_plat_make_folder(top.c_str());
        name(ctx.get(), 0, "demo");
        GameProfile& p = ctx->profiles[0];
        p.file_count = 1;
        std::strcpy(p.files[0].name, "d.bin");
        p.files[0].size = 4;
        p.archive_count = 1;
        std::strcpy(p.archives[0], "demo.zip");
        ctx->profile_count = 1;
        ctx->adapters[0] = &BUILTIN_LIKE;
    }
    // Selecting a game points the input module at this context's bindings.
    ~RomFolders() { fe_input_set_source(nullptr, nullptr); }
    std::string rom_folder(const std::string& at) {
        fe_plat_make_folder(at.c_str());
        fe_test_write(at + "/d.bin", "abcd");
        return at;
    }
};

TEST(FeGameSelect, SelectingAGameFillsItsState) {
    RomFolders r;
    const std::string rom = r.rom_folder(r.top + "/demo-set");
    fe_plat_make_folder(r.folders.home.c_str());
    fe_plat_make_folder(r.folders.config().c_str());
    fe_plat_make_folder((r.folders.config() + "/games").c_str());
    fe_test_write(r.folders.config() + "/games/demo.json",
                  "{\"rom_path\": \"" + rom + "\", \"theme\": \"arcade_blue\"}");
    ScopedEnv env({{"OWD", nullptr}});
    EXPECT_EQ(fe_select_game(r.ctx.get(), 0), 1);
    EXPECT_EQ(r.ctx->current, 0);
    EXPECT_EQ(r.ctx->adapter, &BUILTIN_LIKE);
    EXPECT_EQ(r.ctx->caps, 0x28Fu);
    EXPECT_STREQ(r.ctx->frontend.last_game, "demo");
    // The stored settings name a theme of their own, which wins over the profile's.
    EXPECT_STREQ(r.ctx->theme.name, "arcade_blue");
    EXPECT_EQ(r.ctx->rom_ok, 1);
    EXPECT_STREQ(r.ctx->settings.rom_path, rom.c_str());
}

// A game whose settings file does not parse is told so by a toast raised while the game
// is selected, at start-up before anything is drawn: its text must be in the colour of
// the theme the game then uses, not in the colour of no theme at all.
TEST(FeGameSelect, DamagedSettingsToastIsInTheGamesThemeColour) {
    RomFolders r;
    fe_plat_make_folder(r.folders.home.c_str());
    fe_plat_make_folder(r.folders.config().c_str());
    fe_plat_make_folder((r.folders.config() + "/games").c_str());
    fe_test_write(r.folders.config() + "/games/demo.json", "{\"theme\": \"arcade_blue\",,");
    ScopedEnv env({{"OWD", nullptr}});
    testing::internal::CaptureStderr();
    fe_select_game(r.ctx.get(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(r.ctx->toast_text, "Settings file could not be read; defaults in use");
    // The defaults name the profile's theme, Arcade Gold, whose text is F5F0E1.
    EXPECT_STREQ(r.ctx->theme.name, "arcade_gold");
    EXPECT_EQ(r.ctx->toast_color, 0xFFE1F0F5u);
}

TEST(FeGameSelect, SearchFoldersInOrderWithTheHomeFoldersLast) {
    RomFolders r;
    std::strcpy(r.ctx->frontend.browse_dir, "/browse");
    char folders[FE_ROM_SEARCH_FOLDERS][FE_ROM_FOLDER_CAP];
    {
        ScopedEnv env({{"OWD", "/owd"}, {"HOME", "/h"}, {"USERPROFILE", "/u"}});
        const int n = fe_rom_search_folders(r.ctx.get(), folders, FE_ROM_SEARCH_FOLDERS);
        ASSERT_EQ(n, 10);
        EXPECT_STREQ(folders[0], ".");
        EXPECT_STREQ(folders[2], "/owd");
        EXPECT_STREQ(folders[3], "/browse");
        // Only six home folders fit: the home folder itself is not searched.
        const char* home[] = {"/h/Downloads", "/h/roms", "/h/ROMs", "/h/Desktop", "/h/Games",
                              "/h/Documents"};
        for (int i = 0; i < 6; ++i) EXPECT_STREQ(folders[4 + i], home[i]);
    }
    {
        ScopedEnv env({{"OWD", nullptr}, {"HOME", nullptr}, {"USERPROFILE", "/u"}});
        r.ctx->frontend.browse_dir[0] = 0;
        const int n = fe_rom_search_folders(r.ctx.get(), folders, FE_ROM_SEARCH_FOLDERS);
        ASSERT_EQ(n, 9);
        EXPECT_STREQ(folders[8], "/u/");
    }
}

TEST(FeGameSelect, SearchTakesTheArchiveNameFirstAndTheEarlierFolder) {
    RomFolders r;
    const std::string owd = r.top + "/owd", home = r.top + "/home";
    fe_plat_make_folder(owd.c_str());
    fe_plat_make_folder(home.c_str());
    fe_plat_make_folder((home + "/Downloads").c_str());
    r.rom_folder(owd + "/demo");             // the game id as a folder name
    r.rom_folder(owd + "/demo.zip");         // an archive name, here a folder of that name
    r.rom_folder(home + "/Downloads/demo");  // a later folder
    ScopedEnv env({{"OWD", owd.c_str()}, {"HOME", home.c_str()}});
    EXPECT_EQ(fe_rom_search(r.ctx.get()), 1);
    EXPECT_STREQ(r.ctx->settings.rom_path, (owd + "/demo.zip").c_str());
    EXPECT_EQ(r.ctx->rom_ok, 1);
    // Found: the settings are saved with it.
    EXPECT_NE(fe_test_read(r.folders.config() + "/games/demo.json").find("demo.zip"),
              std::string::npos);
    EXPECT_TRUE(fe_test_exists(r.folders.config() + "/frontend.json"));
}

TEST(FeGameSelect, FailedSearchKeepsThePathAndSavesNothing) {
    RomFolders r;
    ScopedEnv env({{"OWD", nullptr}, {"HOME", r.top.c_str()}});
    std::strcpy(r.ctx->settings.rom_path, "/gone/demo.zip");
    EXPECT_EQ(fe_rom_search(r.ctx.get()), 0);
    EXPECT_STREQ(r.ctx->settings.rom_path, "/gone/demo.zip");
    EXPECT_EQ(r.ctx->rom_ok, 0);
    EXPECT_NE(r.ctx->rom_status[0], 0);
    EXPECT_FALSE(fe_test_exists(r.folders.config() + "/games/demo.json"));
    EXPECT_FALSE(fe_test_exists(r.folders.config() + "/frontend.json"));
}

TEST(FeGameSelect, SaveAllWritesTheGameAndTheFrontend) {
    RomFolders r;
    std::strcpy(r.ctx->frontend.last_game, "demo");
    std::strcpy(r.ctx->settings.rom_path, "/x/demo.zip");
    fe_settings_save_all(r.ctx.get());
    EXPECT_NE(fe_test_read(r.folders.config() + "/games/demo.json").find("/x/demo.zip"),
              std::string::npos);
    EXPECT_NE(fe_test_read(r.folders.config() + "/frontend.json").find("demo"), std::string::npos);
}

}  // namespace
