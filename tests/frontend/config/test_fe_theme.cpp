/*
 * Exercises theme loading and listing through small JSON files written into the folders of a
 * per-test FeFolders, which is built first because the paths come from it. A load starts from
 * built-in values and lays a file's values over them. Its result is 1 when the requested theme was
 * found, as a built-in or a file, and 0 when arcade_gold was substituted, so the tests check both
 * the result and the filled Theme. Files in the configuration folder come before those in the
 * assets folder, for loading and for listing alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fe_dirs.h"
#include "fe_test_files.h"
#include "fe_theme.h"

namespace {

// The base is a configuration or assets folder; the themes folder under it is made first so that
// the file has somewhere to go.
void write_theme(const std::string& base, const std::string& name, const std::string& text) {
    fe_make_dirs((base + "/themes").c_str());
    fe_test_write(base + "/themes/" + name + ".json", text);
}

TEST(FeTheme, BuiltInsWithoutFiles) {
    FeFolders f("theme-builtin");
    struct Case {
        const char* name;
        const char* label;
        // Colours hold red in the lowest byte and alpha in the highest: 0xFF30C4FF is red FF,
        // green C4, blue 30, opaque.
        Color accent, panel;
        float scan_speed;
        int pattern;
    } cases[] = {
        {"arcade_gold", "Arcade Gold", 0xFF30C4FF, 0xE6181012, 0.5f, 0},
        {"arcade_red", "Arcade Red", 0xFF4048FF, 0xE6120E16, 0.6f, 2},
        {"arcade_blue", "Arcade Blue", 0xFFFFAA40, 0xE624140C, 0.45f, 1},
    };
    for (const Case& c : cases) {
        Theme t;
        EXPECT_EQ(fe_theme_load(&t, c.name), 1) << c.name;
        EXPECT_STREQ(t.name, c.name);
        EXPECT_STREQ(t.label, c.label);
        EXPECT_EQ(t.accent, c.accent) << c.name;
        EXPECT_EQ(t.panel, c.panel) << c.name;
        EXPECT_EQ(t.scan_speed, c.scan_speed);
        EXPECT_EQ(t.glow, 1.0f);
        EXPECT_EQ(t.pattern, c.pattern);
    }
}

TEST(FeTheme, UnknownNameFallsBackToGold) {
    FeFolders f("theme-unknown");
    Theme t;
    EXPECT_EQ(fe_theme_load(&t, "no_such_theme"), 0);
    EXPECT_STREQ(t.name, "arcade_gold");
    EXPECT_STREQ(t.label, "Arcade Gold");
    EXPECT_EQ(t.accent, fe_rgba(0xff, 0xc4, 0x30, 0xff));
}

TEST(FeTheme, NamesThatCouldLeaveTheThemesFolderAreRefused) {
    FeFolders f("theme-paths");
    // Each name, taken as a path, would reach a file holding a theme of its own.
    const std::string evil = R"({"name": "evil", "accent": "#010203"})";
    // From config/themes, "../../evil" climbs to this file, and "../.hidden" climbs one level to
    // the one in config.
    fe_test_write(f.home + "/evil.json", evil);
    fe_make_dirs(f.config().c_str());
    fe_test_write(f.home + "/config/.hidden.json", evil);
    write_theme(f.home + "/config", ".dotted", evil);
    fe_make_dirs((f.home + "/config/themes/sub").c_str());
    fe_test_write(f.home + "/config/themes/sub/x.json", evil);
    const std::string up = "../../evil", absolute = f.root + "/evil";
    for (const std::string& name : {up, absolute, std::string("../.hidden"), std::string(".dotted"),
                                    std::string("sub/x"), std::string("sub\\x"), std::string("a..b")}) {
        SCOPED_TRACE(name);
        Theme t;
        // The capture is closed before the expectations run, since googletest allows one stderr
        // capture at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(fe_theme_load(&t, name.c_str()), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(t.name, "arcade_gold");
        EXPECT_EQ(t.accent, FE_BUILTIN_THEMES[0].accent);
        // An unknown name also gives 0 and gold, so the exact message is what tells a refusal from
        // a file that was not found.
        EXPECT_EQ(err, "theme: refusing the name \"" + name + "\"; the default theme is used\n");
    }
    // A plain name still loads its file.
    write_theme(f.home + "/config", "plain", evil);
    Theme t;
    EXPECT_EQ(fe_theme_load(&t, "plain"), 1);
    // "#010203" puts red 01 in the low byte and gains alpha FF, which gives 0xFF030201.
    EXPECT_EQ(t.accent, 0xFF030201u);
}

TEST(FeTheme, PartialOverrideKeepsTheOtherValues) {
    FeFolders f("theme-partial");
    // A file named after a built-in starts from that built-in, not from gold, so only the accent
    // changes here. The label is the exception: it is not inherited.
    write_theme(f.config(), "arcade_blue", R"({"accent": "#112233"})");
    Theme t;
    EXPECT_EQ(fe_theme_load(&t, "arcade_blue"), 1);
    EXPECT_EQ(t.accent, fe_rgba(0x11, 0x22, 0x33, 0xff));
    EXPECT_EQ(t.accent2, fe_rgba(0xff, 0xc8, 0x40, 0xff)) << "the blue theme's other colours";
    EXPECT_EQ(t.pattern, 1);
    EXPECT_EQ(t.scan_speed, 0.45f);
    EXPECT_STREQ(t.name, "arcade_blue");
    EXPECT_STREQ(t.label, "arcade_blue") << "a file's label defaults to the name";
}

TEST(FeTheme, FileValuesAndMalformedColours) {
    FeFolders f("theme-values");
    // Each value tests one conversion: colours need '#' and six or eight digits, the last two
    // being alpha, and a malformed one keeps its starting value without failing the load.
    write_theme(f.assets, "neon", R"({"label": "Neon", "bg0": "#fff", "bg1": "010203",
        "text": "#0a0b0c0d", "scan_speed": 2, "glow": true, "pattern": 7.9})");
    write_theme(f.assets, "plain", "{}");
    Theme t;
    EXPECT_EQ(fe_theme_load(&t, "neon"), 1);
    EXPECT_STREQ(t.name, "neon");
    EXPECT_STREQ(t.label, "Neon");
    EXPECT_EQ(t.bg0, fe_rgba(0x08, 0x08, 0x0e, 0xff)) << "three digits keep the gold colour";
    EXPECT_EQ(t.bg1, fe_rgba(0x1a, 0x12, 0x08, 0xff)) << "no '#' keeps the gold colour";
    EXPECT_EQ(t.text, fe_rgba(0x0a, 0x0b, 0x0c, 0x0d));
    EXPECT_EQ(t.scan_speed, 2.0f);
    EXPECT_EQ(t.glow, 1.0f);
    // 7.9 is truncated, not rounded to 8, and is not limited to the built-ins' patterns 0 to 2.
    EXPECT_EQ(t.pattern, 7);

    // The same Theme is filled again, so a label left over from the previous load would show as
    // "Neon". An empty object still counts as a found theme.
    EXPECT_EQ(fe_theme_load(&t, "plain"), 1);
    EXPECT_STREQ(t.name, "plain");
    EXPECT_STREQ(t.label, "plain");
    EXPECT_EQ(t.accent, FE_BUILTIN_THEMES[0].accent);
}

TEST(FeTheme, ConfigFileWinsAndBrokenOneFallsThrough) {
    FeFolders f("theme-order");
    write_theme(f.config(), "mine", R"({"accent": "#010101"})");
    write_theme(f.assets, "mine", R"({"accent": "#020202"})");
    // The JSON stops after the colon, so it cannot be parsed and the search goes on to the assets
    // file, still with result 1.
    write_theme(f.config(), "half", R"({"accent": )");
    write_theme(f.assets, "half", R"({"accent": "#030303"})");
    Theme t;
    fe_theme_load(&t, "mine");
    EXPECT_EQ(t.accent, fe_rgba(1, 1, 1, 0xff));
    EXPECT_EQ(fe_theme_load(&t, "half"), 1);
    EXPECT_EQ(t.accent, fe_rgba(3, 3, 3, 0xff));
}

// The capacity must not exceed the 16 rows of the local array. The names are copied into strings
// before that array goes away.
std::vector<std::string> list(int capacity) {
    char names[16][FE_THEME_NAME_CAP];
    int n = fe_theme_list(names, capacity);
    return std::vector<std::string>(names, names + n);
}

TEST(FeTheme, ListHoldsBuiltInsThenFilesOnce) {
    FeFolders f("theme-list");
    write_theme(f.config(), "shared", "{}");
    write_theme(f.assets, "shared", "{}");
    write_theme(f.assets, "arcade_gold", "{}");
    // The name has 41 characters, more than a list entry holds.
    write_theme(f.assets, "x" + std::string(40, 'y'), "{}");
    fe_make_dirs((f.assets + "/themes").c_str());
    fe_test_write(f.assets + "/themes/.json", "{}");
    fe_test_write(f.assets + "/themes/caps.JSON", "{}");

    // Room for eight leaves the list uncut, so a count of five shows that the duplicates, the file
    // with no name before ".json" and the upper-case extension were left out.
    std::vector<std::string> all = list(8);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], "arcade_gold");
    EXPECT_EQ(all[1], "arcade_red");
    EXPECT_EQ(all[2], "arcade_blue");
    EXPECT_EQ(all[3], "shared") << "the configuration folder is listed first";
    EXPECT_EQ(all[4], "x" + std::string(30, 'y')) << "cut to 31 characters";

    // A short capacity cuts the list from the end: two stops inside the built-ins, four leaves
    // room for one file.
    EXPECT_EQ(list(2), (std::vector<std::string>{"arcade_gold", "arcade_red"}));
    EXPECT_EQ(list(4).size(), 4u);
}

}  // namespace
