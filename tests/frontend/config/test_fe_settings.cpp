/*
 * Checks how a game's settings and the frontend's own are filled with defaults, read from JSON,
 * clamped and written back. A load starts from the tables and the game's profile and lays the
 * file's values over them, so its caller has usable settings even when it returns 0. Bindings are
 * stored under control ids but kept in arrays indexed by the profile's order of controls. The
 * tests work on real files in a test folder, and the notice about a damaged file is global, so it
 * is taken once before it is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_settings.h"
#include "fe_test_files.h"

// Pins the numbers of these actions, so renumbering the enum stops the build.
static_assert(FE_ACTION_RESTART == 1 && FE_ACTION_MENU == 2 && FE_ACTION_QUIT == 3 &&
              FE_ACTION_LOAD_SLOT == 4);

namespace {

// The order of the ids sets the indexes used throughout: up is 0, btn1 is 1 and coin is 2. btn2 is
// left out on purpose, so index 3 belongs to no control.
GameProfile demo_profile() {
    GameProfile p;
    std::memset(&p, 0, sizeof p);
    std::strcpy(p.game_id, "demo");
    std::strcpy(p.theme, "arcade_red");
    p.integer_scaling = 1;
    p.filter_linear = 1;
    p.gadgets = 1;
    for (const char* id : {"up", "btn1", "coin"}) {
        ProfileControl& c = p.controls[p.control_count++];
        std::strcpy(c.id, id);
        c.bits = fe_input_bit_for_name(id);
    }
    return p;
}

struct SettingsFiles : FeFolders {
    GameProfile profile = demo_profile();
    explicit SettingsFiles(const char* name) : FeFolders(name) {}
    // The name is the game_id of the demo profile, which is how load and save find the same file.
    std::string game_file() const { return config() + "/games/demo.json"; }
    void write_game(const std::string& text) {
        // The folder is made first, because a test may write its file before a load or save has
        // created it.
        fe_make_dirs((config() + "/games").c_str());
        fe_test_write(game_file(), text);
    }
};

TEST(FeSettings, DefaultsComeFromTheTablesAndTheProfile) {
    GameProfile p = demo_profile();
    GameSettings s;
    // Filled with junk, so a field that the defaults leave unset would show up in the checks
    // below.
    std::memset(&s, 0x77, sizeof s);
    fe_settings_defaults(&s, &p);
    EXPECT_EQ(s.fullscreen, 0);
    EXPECT_EQ(s.integer, 1);
    EXPECT_EQ(s.filter, 1);
    EXPECT_EQ(s.scan, 0.35f);
    EXPECT_EQ(s.curve, 0.0f);
    EXPECT_EQ(s.phos, 0.0f);
    EXPECT_EQ(s.bright, 1.0f);
    EXPECT_EQ(s.gamma, 1.0f);
    EXPECT_EQ(s.border, 1);
    EXPECT_STREQ(s.wall_path, "");
    EXPECT_EQ(s.audio.master, 1.0f);
    EXPECT_EQ(s.audio.mute, 0);
    EXPECT_EQ(s.audio.latency_ms, 6.0f);
    EXPECT_EQ(s.audio.buffer, 256);
    EXPECT_EQ(s.input.deadzone, 0.25f);
    EXPECT_EQ(s.input.menu_pad, -1);
    EXPECT_EQ(s.input.preset, 0);
    EXPECT_EQ(s.input.keys[1].key1, SDL_SCANCODE_Z);
    EXPECT_EQ(s.input.pad[1], SDL_CONTROLLER_BUTTON_A);
    // The profile has only three controls, so index 3 stays unbound: 0 means no key and -1 no
    // button.
    EXPECT_EQ(s.input.keys[3].key1, 0);
    EXPECT_EQ(s.input.pad[3], -1);
    EXPECT_EQ(s.gadgets_on, 1);
    EXPECT_EQ(s.autosave_min, 5);
    EXPECT_EQ(s.pause_on_focus_loss, 1);
    EXPECT_STREQ(s.rom_path, "");
    EXPECT_STREQ(s.theme, "arcade_red");
}

TEST(FeSettings, GadgetDefaults) {
    GadgetPlacement g[FE_GADGET_COUNT];
    fe_gadgets_defaults(g);
    // The slots follow 0.03 + 0.07 * i, except 2 and 3, which sit at 0.84 and 0.17. The last two
    // lie beyond 1, at 1.01 and 1.08, so the upper limit for y has to let them through.
    const float y[FE_GADGET_COUNT] = {0.03f, 0.10f, 0.84f, 0.17f, 0.31f, 0.38f, 0.45f, 0.52f,
                                      0.59f, 0.66f, 0.73f, 0.80f, 0.87f, 0.94f, 1.01f, 1.08f};
    for (int i = 0; i < FE_GADGET_COUNT; ++i) {
        EXPECT_EQ(g[i].on, 0);
        EXPECT_EQ(g[i].x, 0.015f);
        EXPECT_NEAR(g[i].y, y[i], 1e-6) << i;
        EXPECT_EQ(g[i].scale, 1.0f);
    }
}

TEST(FeSettings, LoadClampsOutOfRangeValues) {
    using Get = std::function<float(const GameSettings&)>;
    // A file holds one setting, or one gadget, and the getter picks the value to compare. Numbers
    // go to the nearer limit, but a preset outside its list falls back to 0. The audio buffer is
    // the exception: 100000 is loaded as it stands, and is only limited when an output opens.
    struct Case {
        const char* json;
        Get get;
        float expected;
    } cases[] = {
        {R"("display": {"scan": 3})", [](auto& s) { return s.scan; }, 1},
        {R"("display": {"scan": -1})", [](auto& s) { return s.scan; }, 0},
        {R"("display": {"curve": 1.5})", [](auto& s) { return s.curve; }, 1},
        {R"("display": {"mask": 2})", [](auto& s) { return s.mask; }, 1},
        {R"("display": {"vign": -0.5})", [](auto& s) { return s.vign; }, 0},
        {R"("display": {"phos": 1})", [](auto& s) { return s.phos; }, 0.9f},
        {R"("display": {"bright": 0.1})", [](auto& s) { return s.bright; }, 0.5f},
        {R"("display": {"bright": 1e300})", [](auto& s) { return s.bright; }, 1.5f},
        {R"("display": {"gamma": 9})", [](auto& s) { return s.gamma; }, 2},
        {R"("display": {"gamma": 0.75})", [](auto& s) { return s.gamma; }, 0.75f},
        {R"("audio": {"master": 2})", [](auto& s) { return s.audio.master; }, 1},
        {R"("audio": {"latency_ms": 100})", [](auto& s) { return s.audio.latency_ms; }, 30},
        {R"("audio": {"latency_ms": 1})", [](auto& s) { return s.audio.latency_ms; }, 2},
        {R"("audio": {"buffer": 100000})", [](auto& s) { return float(s.audio.buffer); }, 100000},
        {R"("input": {"deadzone": 0})", [](auto& s) { return s.input.deadzone; }, 0.05f},
        {R"("input": {"deadzone": 1})", [](auto& s) { return s.input.deadzone; }, 0.9f},
        {R"("input": {"preset": 9})", [](auto& s) { return float(s.input.preset); }, 0},
        {R"("input": {"preset": 2})", [](auto& s) { return float(s.input.preset); }, 2},
        {R"("gadgets": [{"x": 2, "y": -1, "scale": 0.1}])", [](auto& s) { return s.gadgets[0].x; }, 0.98f},
        {R"("gadgets": [{"x": 2, "y": -1, "scale": 0.1}])", [](auto& s) { return s.gadgets[0].y; }, 0},
        {R"("gadgets": [{"x": 2, "y": -1, "scale": 0.1}])", [](auto& s) { return s.gadgets[0].scale; }, 0.6f},
        {R"("gadgets": [{"scale": 7}])", [](auto& s) { return s.gadgets[0].scale; }, 2},
        {R"("gadgets": [{"y": 5}])", [](auto& s) { return s.gadgets[0].y; }, 0.03f + 0.07f * 15},
        {R"("gadgets": [{"y": 0.99}])", [](auto& s) { return s.gadgets[0].y; }, 0.99f},
        // Choice indexes stay inside their lists, however far out the file puts them.
        {R"("display": {"aspect": 1e308})", [](auto& s) { return float(s.aspect); }, 3},
        {R"("display": {"aspect": -1e308})", [](auto& s) { return float(s.aspect); }, 0},
        {R"("display": {"aspect": 2})", [](auto& s) { return float(s.aspect); }, 2},
        {R"("display": {"filter": 2147483647})", [](auto& s) { return float(s.filter); }, 1},
        {R"("display": {"orient": -5})", [](auto& s) { return float(s.orient); }, 0},
        {R"("display": {"orient": 9})", [](auto& s) { return float(s.orient); }, 2},
        {R"("display": {"wall": 3})", [](auto& s) { return float(s.wall); }, 1},
        {R"("autosave_min": true)", [](auto& s) { return float(s.autosave_min); }, 1},
        {R"("gadgets_on": 0)", [](auto& s) { return float(s.gadgets_on); }, 0},
    };
    for (const Case& c : cases) {
        // Written anew for each case, so that no value comes from the file of the case before.
        SettingsFiles f("settings-clamp");
        f.write_game(std::string("{") + c.json + "}");
        GameSettings s;
        ASSERT_EQ(fe_settings_load(&s, &f.profile), 1) << c.json;
        EXPECT_EQ(c.get(s), c.expected) << c.json;
    }
}

TEST(FeSettings, MissingKeysKeepDefaultsExceptTheRomPath) {
    SettingsFiles f("settings-missing");
    // The display object is there but holds only scan, so its other members must come from the
    // defaults one by one, not as a group.
    f.write_game(R"({"display": {"scan": 0.5}, "theme": 7})");
    GameSettings s;
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    EXPECT_EQ(s.integer, 1) << "no \"integer\": the profile's integer scaling";
    EXPECT_EQ(s.filter, 1);
    EXPECT_EQ(s.scan, 0.5f);
    EXPECT_STREQ(s.theme, "arcade_red") << "a non-string theme keeps the profile's";
    EXPECT_STREQ(s.rom_path, "");

    f.write_game(R"({"rom_path": "/roms/demo.zip", "theme": "arcade_blue"})");
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    EXPECT_STREQ(s.rom_path, "/roms/demo.zip");
    EXPECT_STREQ(s.theme, "arcade_blue");
    // The same struct is loaded again with a rom_path still in it from the load before; the old
    // path must not survive.
    f.write_game(R"({"theme": "arcade_blue"})");
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    EXPECT_STREQ(s.rom_path, "") << "a file without rom_path clears it";
}

TEST(FeSettings, MissingOrBrokenFileKeepsTheDefaults) {
    SettingsFiles f("settings-broken");
    GameSettings s;
    // A return of 0 means that no file was used, not that the settings are unusable: the defaults
    // are in place.
    EXPECT_EQ(fe_settings_load(&s, &f.profile), 0);
    EXPECT_TRUE(fe_test_exists(f.config() + "/games")) << "the games folder is created";
    EXPECT_EQ(s.scan, 0.35f);
    // The scan of 0.9 stands before the point where the text breaks off. It must not be taken
    // over, since a file counts as a whole or not at all.
    f.write_game(R"({"display": {"scan": 0.9)");
    EXPECT_EQ(fe_settings_load(&s, &f.profile), 0);
    EXPECT_EQ(s.scan, 0.35f);
}

TEST(FeSettings, FileThatDoesNotParseIsKeptAsideOnceAndTold) {
    SettingsFiles f("settings-damaged");
    // Takes a notice that an earlier test may have left, such as the one with the broken file;
    // otherwise the first check for 0 could fail.
    fe_settings_take_damage_notice();
    GameSettings s;
    // Missing: nothing to keep, nothing to tell.
    EXPECT_EQ(fe_settings_load(&s, &f.profile), 0);
    EXPECT_EQ(fe_settings_take_damage_notice(), 0);

    // The doubled comma is what breaks it. The rest is worth keeping, so the text has to turn up
    // unchanged in the .bad file.
    const std::string player = "{\"rom_path\": \"/roms/vexmoor.zip\",, \"display\": {\"scan\": 0.5}}\n";
    f.write_game(player);
    // An older kept file is replaced by the newer damaged one, so there is a single .bad file for
    // a game.
    fe_test_write(f.game_file() + ".bad", "an older damaged file");
    testing::internal::CaptureStderr();
    EXPECT_EQ(fe_settings_load(&s, &f.profile), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.scan, 0.35f);
    EXPECT_FALSE(fe_test_exists(f.game_file()));
    EXPECT_EQ(fe_test_read(f.game_file() + ".bad"), player);
    // The check stops before the byte number, so it does not depend on where the parser reports
    // the error.
    EXPECT_NE(err.find("settings: " + f.game_file() + " does not parse (error at byte "), std::string::npos)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // Taking the notice also clears it, so it is told once.
    EXPECT_EQ(fe_settings_take_damage_notice(), 1);
    EXPECT_EQ(fe_settings_take_damage_notice(), 0);
    // The defaults saved afterwards go to the file, never over the kept one.
    EXPECT_EQ(fe_settings_save(&s, &f.profile), 1);
    EXPECT_EQ(fe_test_read(f.game_file() + ".bad"), player);

    // frontend.json cut short, and an empty one.
    for (const std::string& text : {std::string("{\"browse_dir\": \"/home/me/ro"), std::string()}) {
        const std::string path = f.config() + "/frontend.json";
        fe_test_write(path, text);
        FrontendSettings fs;
        testing::internal::CaptureStderr();
        fe_frontend_settings_load(&fs);
        testing::internal::GetCapturedStderr();
        EXPECT_STREQ(fs.browse_dir, "");
        EXPECT_FALSE(fe_test_exists(path));
        EXPECT_TRUE(fe_test_exists(path + ".bad"));
        // An empty file is treated as damaged, not as missing: it is moved aside too, and the
        // notice is raised afresh.
        EXPECT_EQ(fe_test_read(path + ".bad"), text);
        EXPECT_EQ(fe_settings_take_damage_notice(), 1);
    }
}

TEST(FeSettings, Gadgets) {
    SettingsFiles f("settings-gadgets");
    std::string many = R"({"gadgets": [)";
    // Twenty entries are more than there are gadgets. The surplus must be ignored and not written
    // past the end of the array.
    for (int i = 0; i < 20; ++i) many += std::string(i ? "," : "") + R"({"on": 1, "x": 0.5})";
    f.write_game(many + "]}");
    GameSettings s;
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    for (int i = 0; i < FE_GADGET_COUNT; ++i) {
        EXPECT_EQ(s.gadgets[i].on, 1) << i;
        EXPECT_EQ(s.gadgets[i].x, 0.5f) << i;
    }
    EXPECT_EQ(s.gadgets[2].y, 0.84f) << "a missing y is the default";

    f.write_game(R"({"gadgets": [{"on": 1, "y": 0.5, "scale": 1.5}, {"x": 0.2}]})");
    // The load before left all gadgets on. Starting from the defaults again is what turns off
    // those that this file does not switch on.
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    EXPECT_EQ(s.gadgets[0].on, 1);
    EXPECT_EQ(s.gadgets[0].scale, 1.5f);
    EXPECT_EQ(s.gadgets[1].on, 0);
    EXPECT_EQ(s.gadgets[1].x, 0.2f);
    EXPECT_EQ(s.gadgets[1].scale, 1.0f) << "no scale: 1";
    EXPECT_EQ(s.gadgets[2].on, 0) << "entries past the array keep their defaults";
    EXPECT_EQ(s.gadgets[2].y, 0.84f);
}

TEST(FeSettings, BindingsByControlId) {
    SettingsFiles f("settings-bindings");
    // Members are checked one at a time, so a bad one does not spoil its neighbours: up loses key1
    // (-4) but keeps key2 (7).
    f.write_game(R"({"input": {"bindings": {
        "btn1": {"key1": 44, "pad": 3},
        "coin": {"key2": 99999, "pad": 55},
        "up": {"key1": -4, "key2": 7, "pad": 101},
        "btn2": {"key1": 10}}}})");
    GameSettings s;
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    EXPECT_EQ(s.input.keys[1].key1, 44);
    EXPECT_EQ(s.input.keys[1].key2, SDL_SCANCODE_J) << "a missing member keeps the preset's";
    EXPECT_EQ(s.input.pad[1], 3);
    EXPECT_EQ(s.input.keys[2].key1, SDL_SCANCODE_5);
    EXPECT_EQ(s.input.keys[2].key2, 0) << "an impossible scancode becomes none";
    EXPECT_EQ(s.input.pad[2], -1) << "an impossible button becomes none";
    EXPECT_EQ(s.input.keys[0].key1, 0);
    EXPECT_EQ(s.input.keys[0].key2, 7);
    // 101 is valid as a trigger although 55 is refused, so the check on buttons is more than one
    // upper limit.
    EXPECT_EQ(s.input.pad[0], PAD_RT);
    EXPECT_EQ(s.input.keys[3].key1, 0) << "btn2 is no control of this profile";

    // The profile gains a control: it starts with its preset binding.
    ProfileControl& extra = f.profile.controls[f.profile.control_count++];
    std::strcpy(extra.id, "btn2");
    extra.bits = fe_input_bit_for_name("btn2");
    f.write_game(R"({"input": {"bindings": {"btn1": {"key1": 44}}}})");
    // The file was written without btn2. Its binding comes from the preset and not as unbound, so
    // a control added to a profile works with old files.
    ASSERT_EQ(fe_settings_load(&s, &f.profile), 1);
    EXPECT_EQ(s.input.keys[3].key1, SDL_SCANCODE_X);
    EXPECT_EQ(s.input.pad[3], SDL_CONTROLLER_BUTTON_B);
}

// The values differ from the defaults where the tests need it and lie inside the limits that load
// applies; one outside would come back clamped and break the comparison. A new field belongs here
// too, with such a value.
GameSettings every_field_changed(const GameProfile& p) {
    GameSettings s;
    fe_settings_defaults(&s, &p);
    s.fullscreen = 1;
    s.vsync = 1;
    s.aspect = 3;
    s.integer = 0;
    s.filter = 0;
    s.orient = 2;
    s.crt = 1;
    s.scan = 0.8f;
    s.curve = 0.1f;
    s.mask = 0.3f;
    s.vign = 0.45f;
    s.phos = 0.7f;
    s.bright = 1.2f;
    s.gamma = 1.9f;
    s.wall = 1;
    std::strcpy(s.wall_path, "/pictures/wall paper.png");
    s.border = 0;
    s.audio.master = 0.66f;
    s.audio.mute = 1;
    // The quotes have to be escaped in the JSON and come back as they were.
    std::strcpy(s.audio.device, "USB \"Audio\"");
    s.audio.latency_ms = 12.5f;
    s.audio.buffer = 512;
    s.input.deadzone = 0.33f;
    s.input.menu_pad = 5;
    s.input.preset = 2;
    s.input.keys[0] = {SDL_SCANCODE_I, SDL_SCANCODE_KP_8};
    // 0 and -1 stand for unbound and must be written out. Were they left out, load would fill in
    // the preset's key, such as 5 for coin.
    s.input.keys[2] = {0, SDL_SCANCODE_F1};
    s.input.pad[0] = 11;
    s.input.pad[1] = PAD_LT;
    s.input.pad[2] = -1;
    // The last gadget gets the scale 0.7 + 0.08 * 15 = 1.9, still under the limit of 2, and its y
    // is 0.9 - 0.75 = 0.15.
    for (int i = 0; i < FE_GADGET_COUNT; ++i)
        s.gadgets[i] = {i % 2, 0.01f * static_cast<float>(i), 0.9f - 0.05f * static_cast<float>(i),
                        0.7f + 0.08f * static_cast<float>(i)};
    s.gadgets_on = 0;
    s.autosave_min = 0;
    s.pause_on_focus_loss = 0;
    std::strcpy(s.rom_path, "/roms/Demo Set.zip");
    std::strcpy(s.theme, "neon");
    return s;
}

TEST(FeSettings, SaveThenLoadRoundTripsEveryField) {
    SettingsFiles f("settings-roundtrip");
    GameSettings saved = every_field_changed(f.profile);
    ASSERT_EQ(fe_settings_save(&saved, &f.profile), 1);
    // No temporary file may be left beside the settings once a save has succeeded.
    EXPECT_FALSE(fe_test_exists(f.game_file() + ".tmp"));
    GameSettings loaded;
    ASSERT_EQ(fe_settings_load(&loaded, &f.profile), 1);
    EXPECT_EQ(loaded.scan, saved.scan);
    EXPECT_EQ(loaded.gadgets[9].scale, saved.gadgets[9].scale);
    EXPECT_STREQ(loaded.audio.device, saved.audio.device);
    // The structs are compared byte by byte, so a field added to one side of load and save only is
    // noticed as well. The index of the first difference, set against the struct's layout, tells
    // which field it is.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(&loaded);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&saved);
    size_t first = 0;
    while (first < sizeof saved && a[first] == b[first]) ++first;
    EXPECT_EQ(first, sizeof saved) << "the first differing byte";
    EXPECT_NE(fe_test_read(f.game_file()).find("0.33"), std::string::npos)
        << "floats are written in their short form";
}

// Gives the names in the order they stand in the file. Array elements have no name and give an
// empty one, and a null object gives an empty list, so a missing section fails the comparison
// instead of crashing.
std::vector<std::string> keys_of(const cJSON* obj) {
    std::vector<std::string> out;
    const cJSON* el;
    cJSON_ArrayForEach(el, obj) out.push_back(el->string ? el->string : "");
    return out;
}

TEST(FeSettings, WrittenKeyOrder) {
    SettingsFiles f("settings-order");
    GameSettings s;
    fe_settings_defaults(&s, &f.profile);
    ASSERT_EQ(fe_settings_save(&s, &f.profile), 1);
    // The tree belongs to the test, which frees it with cJSON_Delete when done; objects taken out
    // of it are part of it and are not freed on their own.
    cJSON* root = fe_json_read_file(f.game_file().c_str());
    ASSERT_NE(root, nullptr);
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys_of(root), (Keys{"version", "rom_path", "theme", "gadgets_on", "autosave_min",
                                   "pause_on_focus_loss", "display", "audio", "input", "gadgets"}));
    EXPECT_EQ(fe_json_number(root, "version", 0), 1);
    EXPECT_EQ(keys_of(cJSON_GetObjectItem(root, "display")),
              (Keys{"fullscreen", "vsync", "aspect", "integer", "filter", "orient", "crt", "scan",
                    "curve", "mask", "vign", "phos", "bright", "gamma", "wall", "wall_path",
                    "border"}));
    EXPECT_EQ(keys_of(cJSON_GetObjectItem(root, "audio")),
              (Keys{"master", "mute", "device", "latency_ms", "buffer"}));
    const cJSON* input = cJSON_GetObjectItem(root, "input");
    EXPECT_EQ(keys_of(input), (Keys{"deadzone", "menu_pad", "preset", "bindings"}));
    const cJSON* bindings = cJSON_GetObjectItem(input, "bindings");
    // Only the profile's controls are written, in the profile's order.
    EXPECT_EQ(keys_of(bindings), (Keys{"up", "btn1", "coin"}));
    EXPECT_EQ(keys_of(cJSON_GetObjectItem(bindings, "btn1")), (Keys{"key1", "key2", "pad"}));
    const cJSON* gadgets = cJSON_GetObjectItem(root, "gadgets");
    ASSERT_EQ(cJSON_GetArraySize(gadgets), FE_GADGET_COUNT);
    EXPECT_EQ(keys_of(cJSON_GetArrayItem(gadgets, 0)), (Keys{"on", "x", "y", "scale"}));
    EXPECT_NEAR(fe_json_number(cJSON_GetArrayItem(gadgets, 15), "y", 0), 1.08, 1e-6)
        << "stored as it is, unclamped";
    cJSON_Delete(root);

    GameSettings back;
    ASSERT_EQ(fe_settings_load(&back, &f.profile), 1);
    // The defaults read back as they were written: all of them, 1.01 and 1.08 among them.
    EXPECT_NEAR(back.gadgets[14].y, 1.01f, 1e-6);
    EXPECT_NEAR(back.gadgets[15].y, 1.08f, 1e-6);
    EXPECT_NEAR(back.gadgets[13].y, 0.94f, 1e-6);
    // Defaults that are saved and loaded must be the same bytes again, or a game never configured
    // would drift with every save.
    EXPECT_EQ(std::memcmp(&back, &s, sizeof s), 0);
}

// A plain file in the place of the games folder keeps the folder from being made, so the save
// cannot succeed and has to return 0. A null profile gives no game to save for and returns 0 too.
TEST(FeSettings, SaveFailuresReportZero) {
    SettingsFiles f("settings-fail");
    GameSettings s;
    fe_settings_defaults(&s, &f.profile);
    fe_config_dir();
    fe_test_write(f.config() + "/games", "a file where the folder belongs");
    EXPECT_EQ(fe_settings_save(&s, &f.profile), 0);
    EXPECT_EQ(fe_settings_save(&s, nullptr), 0);

    GameProfile evil = f.profile;
    // The id becomes part of the path, and this one would climb two folders up from games. Both
    // calls return 0 and no such file may appear.
    std::strcpy(evil.game_id, "../../escape");
    EXPECT_EQ(fe_settings_save(&s, &evil), 0);
    EXPECT_EQ(fe_settings_load(&s, &evil), 0);
    EXPECT_FALSE(fe_test_exists(f.root + "/escape.json"));
}

TEST(FeFrontendSettings, RoundTripAndClamps) {
    FeFolders f("frontend-settings");
    FrontendSettings fs;
    // Junk again, so that values left untouched when there is no file would be seen.
    std::memset(&fs, 0x55, sizeof fs);
    fe_frontend_settings_load(&fs);
    EXPECT_STREQ(fs.browse_dir, "");
    EXPECT_STREQ(fs.last_game, "");
    EXPECT_EQ(fs.window_w, 0) << "no file: no saved window size";
    EXPECT_EQ(fs.window_h, 0);

    // Zeroed first, because the comparison below covers the whole struct, including the bytes
    // behind the end of the strings.
    FrontendSettings out{};
    std::strcpy(out.browse_dir, "/home/me/roms");
    std::strcpy(out.last_game, "vexmoor");
    out.window_w = 1600;
    out.window_h = 900;
    fe_frontend_settings_save(&out);
    cJSON* root = fe_json_read_file((f.config() + "/frontend.json").c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(keys_of(root),
              (std::vector<std::string>{"browse_dir", "last_game", "window_w", "window_h"}));
    cJSON_Delete(root);
    fe_frontend_settings_load(&fs);
    EXPECT_EQ(std::memcmp(&fs, &out, sizeof fs), 0);

    // Zero and less mean no saved size and give 0, while a positive size is brought into
    // 320..16384. So 100 becomes 320, true counts as 1 and becomes 320 as well, a string is
    // ignored, and 1024.9 loses its fraction.
    struct Case {
        const char* value;
        int32_t expected;
    } cases[] = {
        {"0", 0}, {"-5", 0}, {"100", 320}, {"320", 320}, {"99999", 16384}, {"1e12", 16384},
        {"true", 320}, {"\"800\"", 0}, {"1024.9", 1024},
    };
    for (const Case& c : cases) {
        fe_test_write(f.config() + "/frontend.json",
                      std::string(R"({"window_w": )") + c.value + R"(, "window_h": )" + c.value + "}");
        fe_frontend_settings_load(&fs);
        EXPECT_EQ(fs.window_w, c.expected) << c.value;
        EXPECT_EQ(fs.window_h, c.expected) << c.value;
    }
}

}  // namespace
