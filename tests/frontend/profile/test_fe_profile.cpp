/*
 * Drives the profile loader and the folder scan through real JSON files and compares the filled
 * GameProfile field by field. In the load tests a small helper writes text to a scratch file and
 * loads it at once, so a test body is mostly JSON followed by expectations on the result or the
 * error text. The scan tests instead fill an assets tree and a configuration tree and then ask for
 * the merged list. A failed load is inspected as well, because callers can still read the profile
 * and the message afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "fe_adapter.h"
#include "fe_dirs.h"
#include "fe_profile.h"
#include "fe_test_files.h"
#include "support/test_tmpdir.h"

namespace {

// Loads a profile from text written to a scratch file.
struct Loaded {
    // Stays readable after a failed load: the rejection tests look at its path, title and game_id.
    GameProfile p;
    int ok;
    char err[200];
    std::string path;
    explicit Loaded(const std::string& text) {
        // Shared by all instances, so two loads in one test get different files (p0.json, p1.json)
        // and each expected message names its own path.
        static int serial = 0;
        path = vxm_test_tmpdir("profile") + "/p" + std::to_string(serial++) + ".json";
        fe_test_write(path, text);
        // Cleared before the load so that a test printing err after a success reads an empty
        // string and not stray stack bytes.
        err[0] = 0;
        ok = fe_profile_load(&p, path.c_str(), err, sizeof err);
    }
};

// Flags are given once as booleans and once as numbers, since both forms are accepted: true and 1
// give 1, false gives 0. The unknown key at the end must not make the load fail.
TEST(FeProfile, ReadsEveryFieldOfAFullProfile) {
    Loaded l(R"({
      "game_id": "demo", "title": "Demo Game", "subtitle": "Sub", "platform": "Board X",
      "theme": "arcade_red", "adapter": "demo_adapter", "year": "1999", "publisher": "Pub",
      "about": "Text", "artwork": {"background": "bg.png", "logo": "logo.png"},
      "display": {"aspect_ratio": "4:3", "integer_scaling": 1, "filter": "linear",
                  "orientation": "native"},
      "features": {"save_states": true, "rewind": 1, "gadgets": false, "crt_shader": 2.7,
                   "two_players": true},
      "controls": [{"id": "up"}, {"id": "btn2", "label": "Bomb", "hidden": true}],
      "rom": {"files": [{"name": "a.bin", "size": 1024}], "archives": ["demo.zip", "alt.zip"]},
      "ignored": 5
    })");
    ASSERT_EQ(l.ok, 1) << l.err;
    const GameProfile& p = l.p;
    EXPECT_EQ(std::string(p.path), l.path);
    EXPECT_STREQ(p.game_id, "demo");
    EXPECT_STREQ(p.title, "Demo Game");
    EXPECT_STREQ(p.subtitle, "Sub");
    EXPECT_STREQ(p.platform, "Board X");
    EXPECT_STREQ(p.theme, "arcade_red");
    EXPECT_STREQ(p.adapter, "demo_adapter");
    EXPECT_STREQ(p.year, "1999");
    EXPECT_STREQ(p.publisher, "Pub");
    EXPECT_STREQ(p.about, "Text");
    EXPECT_STREQ(p.background, "bg.png");
    EXPECT_STREQ(p.logo, "logo.png");
    // The text "4:3" is split at the colon and divided, so the field holds the quotient and not
    // the two numbers.
    EXPECT_DOUBLE_EQ(p.aspect_ratio, 4.0 / 3.0);
    EXPECT_EQ(p.integer_scaling, 1);
    EXPECT_EQ(p.filter_linear, 1);
    // Orientation is stored as a number: 1 for upright, 2 for native, and 0 for an absent or
    // unknown word.
    EXPECT_EQ(p.orientation, 2);
    EXPECT_EQ(p.save_states, 1);
    EXPECT_EQ(p.rewind, 1);
    EXPECT_EQ(p.gadgets, 0);
    EXPECT_EQ(p.crt_shader, 2) << "numbers are truncated";
    EXPECT_EQ(p.two_players, 1);
    ASSERT_EQ(p.control_count, 2);
    EXPECT_STREQ(p.controls[0].id, "up");
    EXPECT_STREQ(p.controls[0].label, "up") << "the label defaults to the id";
    // The JSON holds no bits; the loader derives them from the id.
    EXPECT_EQ(p.controls[0].bits, INPUT_UP);
    EXPECT_EQ(p.controls[0].hidden, 0);
    EXPECT_STREQ(p.controls[1].label, "Bomb");
    EXPECT_EQ(p.controls[1].bits, INPUT_BTN2);
    EXPECT_EQ(p.controls[1].hidden, 1);
    ASSERT_EQ(p.file_count, 1);
    EXPECT_STREQ(p.files[0].name, "a.bin");
    EXPECT_EQ(p.files[0].size, 1024);
    ASSERT_EQ(p.archive_count, 2);
    EXPECT_STREQ(p.archives[1], "alt.zip");
}

// A key of the wrong type counts as absent and does not fail the load. The number 5 is no title,
// so the title falls back to the game_id "g"; the number 1999 is no year text, so the year stays
// empty; the text "yes" is no flag, so scaling stays 0.
TEST(FeProfile, DefaultsForAbsentOrMistypedKeys) {
    Loaded l(R"({"game_id": "g", "title": 5, "year": 1999, "platform": null,
                 "display": {"integer_scaling": "yes"}})");
    ASSERT_EQ(l.ok, 1);
    EXPECT_STREQ(l.p.title, "g");
    EXPECT_STREQ(l.p.year, "");
    EXPECT_STREQ(l.p.platform, "Arcade");
    EXPECT_STREQ(l.p.theme, "arcade_gold");
    EXPECT_STREQ(l.p.adapter, "");
    EXPECT_EQ(l.p.integer_scaling, 0);
    EXPECT_EQ(l.p.aspect_ratio, 0);
    EXPECT_EQ(l.p.control_count, 0);
    EXPECT_EQ(l.p.file_count, 0);
}

// Each case puts one key into the display object and leaves the others out, so the remaining
// columns also check their defaults. A ratio that cannot be divided (zero divisor, no colon, plain
// words) becomes 0, while a JSON number is taken as it is. The words are compared with their
// letter case: "Linear" does not switch the filter on.
TEST(FeProfile, DisplayValues) {
    struct Case {
        const char* display;
        double aspect;
        int filter_linear, orientation;
    } cases[] = {
        {R"("aspect_ratio": "4:3")", 4.0 / 3.0, 0, 0},
        {R"("aspect_ratio": "4:0")", 0, 0, 0},
        {R"("aspect_ratio": "wide")", 0, 0, 0},
        {R"("aspect_ratio": "4")", 0, 0, 0},
        {R"("aspect_ratio": 1.25)", 1.25, 0, 0},
        {R"("filter": "Linear")", 0, 0, 0},
        {R"("filter": "linear")", 0, 1, 0},
        {R"("orientation": "upright")", 0, 0, 1},
        {R"("orientation": "native")", 0, 0, 2},
        {R"("orientation": "sideways")", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The fragment lands inside the inner object, so the two closing braces end display and
        // then the profile.
        Loaded l(std::string(R"({"game_id": "g", "display": {)") + c.display + "}}");
        ASSERT_EQ(l.ok, 1) << c.display;
        EXPECT_DOUBLE_EQ(l.p.aspect_ratio, c.aspect) << c.display;
        EXPECT_EQ(l.p.filter_linear, c.filter_linear) << c.display;
        EXPECT_EQ(l.p.orientation, c.orientation) << c.display;
    }
}

// Two rules are checked apart: first the limit of sixteen with known ids only, then the dropping
// of elements that have no known id.
TEST(FeProfile, ControlsKeepOnlyKnownIdsUpToSixteen) {
    std::string many = R"({"game_id": "g", "controls": [)";
    // Fifteen different ids followed by five repeats. Repeats are kept as controls of their own,
    // so index 14 is "service" and index 15 is the second "up"; the last four are cut off.
    const char* ids[] = {"up", "down", "left", "right", "btn1", "btn2", "btn3", "btn4", "btn5",
                         "btn6", "btn7", "btn8", "start", "coin", "service", "up", "down",
                         "left", "right", "btn1"};
    for (int i = 0; i < 20; ++i) many += std::string(i ? "," : "") + "{\"id\": \"" + ids[i] + "\"}";
    Loaded l(many + "]}");
    ASSERT_EQ(l.ok, 1);
    EXPECT_EQ(l.p.control_count, 16);
    EXPECT_EQ(l.p.controls[14].bits, INPUT_SERVICE);
    EXPECT_EQ(l.p.controls[15].bits, INPUT_UP);

    // Three of the four elements are dropped: an unknown id, a missing id and one in the wrong
    // letter case. The survivor must land at index 0 and take its label from its own id, which
    // fails if "Fire" was left behind in the slot.
    Loaded d(R"({"game_id": "g", "controls": [{"id": "fire", "label": "Fire"}, {"label": "x"},
                 {"id": "BTN1"}, {"id": "btn1"}]})");
    ASSERT_EQ(d.ok, 1);
    ASSERT_EQ(d.p.control_count, 1);
    EXPECT_STREQ(d.p.controls[0].id, "btn1");
    EXPECT_STREQ(d.p.controls[0].label, "btn1") << "nothing of the dropped elements remains";
    EXPECT_EQ(d.p.controls[0].bits, INPUT_BTN1);
}

TEST(FeProfile, RomFilesAndArchives) {
    // The nameless first entry is dropped and the rest move up, so "a" is at index 0. A missing
    // size becomes 0. Among the archives the number 3 is skipped without using up a place, so
    // "two.zip" is at index 1 and "five.zip" is the one over the limit of four.
    Loaded l(R"({"game_id": "g", "rom": {
        "files": [{"size": 5}, {"name": "a"}, {"name": "b", "size": 1e12}, {"name": "c", "size": 7}],
        "archives": ["one.zip", 3, "two.zip", "three.zip", "four.zip", "five.zip"]}})");
    ASSERT_EQ(l.ok, 1);
    ASSERT_EQ(l.p.file_count, 3);
    EXPECT_STREQ(l.p.files[0].name, "a");
    EXPECT_EQ(l.p.files[0].size, 0);
    EXPECT_EQ(l.p.files[1].size, INT32_MAX) << "oversized numbers saturate";
    EXPECT_STREQ(l.p.files[2].name, "c");
    ASSERT_EQ(l.p.archive_count, 4);
    EXPECT_STREQ(l.p.archives[1], "two.zip");
    EXPECT_STREQ(l.p.archives[3], "four.zip");

    // Thirty named files against a limit of 24: the surplus is left out and the count stops at the
    // limit.
    std::string files = R"({"game_id": "g", "rom": {"files": [)";
    for (int i = 0; i < 30; ++i) files += std::string(i ? "," : "") + "{\"name\": \"f" + std::to_string(i) + "\"}";
    Loaded m(files + "]}}");
    EXPECT_EQ(m.p.file_count, 24);
}

// Overlong texts are shortened and the load still succeeds: 63 characters remain of the 100 in the
// id, and 95 of the 200 in the title.
TEST(FeProfile, TextsAreCut) {
    std::string id(100, 'i'), title(200, 't');
    Loaded l(R"({"game_id": ")" + id + R"(", "title": ")" + title + R"("})");
    ASSERT_EQ(l.ok, 1);
    EXPECT_EQ(std::string(l.p.game_id), id.substr(0, 63));
    EXPECT_EQ(std::string(l.p.title), title.substr(0, 95));
}

TEST(FeProfile, RejectedFilesSayWhy) {
    // The object is never closed, so the parser itself fails; this message puts the path last,
    // unlike the ones about game_id.
    Loaded broken(R"({"game_id": "g",)");
    EXPECT_EQ(broken.ok, 0);
    EXPECT_EQ(std::string(broken.err), "cannot parse " + broken.path);

    // An absent id, an empty one and one that is not text all give the same message.
    for (const char* text : {R"({"title": "x"})", R"({"game_id": ""})", R"({"game_id": 4})"}) {
        Loaded l(text);
        EXPECT_EQ(l.ok, 0) << text;
        EXPECT_EQ(std::string(l.err), l.path + ": missing game_id") << text;
        // The path is filled in even for a rejected file, but no other text is taken over: the
        // first case has the title "x" and it must not show up.
        EXPECT_EQ(std::string(l.p.path), l.path);
        EXPECT_STREQ(l.p.title, "");
    }

    // Twelve bytes hold eleven characters and the terminator, so the message is cut after "cannot
    // pars".
    char small[12];
    GameProfile p;
    EXPECT_EQ(fe_profile_load(&p, "/nonexistent/x.json", small, sizeof small), 0);
    EXPECT_STREQ(small, "cannot pars");
}

TEST(FeProfile, GameIdsThatWouldLeaveTheFoldersAreRejected) {
    const char* bad[] = {"../escape", "a/b", "a\\\\b", "c:x", "..", ".hidden", "a..b", "tab\\tid",
                         "del\\u007f"};
    for (const char* id : bad) {
        Loaded l(std::string(R"({"game_id": ")") + id + R"("})");
        EXPECT_EQ(l.ok, 0) << id;
        EXPECT_EQ(std::string(l.err), l.path + ": invalid game_id") << id;
        // The refused id is wiped from the profile, so a caller that overlooks the result cannot
        // build a path from it.
        EXPECT_STREQ(l.p.game_id, "") << id;
    }
    // Dashes, underscores, spaces and a single dot inside the id are allowed.
    for (const char* id : {"vexmoor", "my-game_2", "a.b", "Game One"}) {
        Loaded l(std::string(R"({"game_id": ")") + id + R"("})");
        EXPECT_EQ(l.ok, 1) << id;
    }
}

// Ties the JSON file in the assets folder to what the program expects of it; a change to that
// profile has to be made here too.
TEST(FeProfile, ShippedProfileDescribesTheBuiltInGame) {
    GameProfile p;
    char err[200];
    std::string path = std::string(VXM_TEST_DATA_DIR) + "/../../assets/profiles/vexmoor.json";
    ASSERT_EQ(fe_profile_load(&p, path.c_str(), err, sizeof err), 1) << err;
    EXPECT_STREQ(p.game_id, "vexmoor");
    EXPECT_STREQ(p.adapter, "vexmoor");
    EXPECT_EQ(p.orientation, 1) << "the 270-degree frame is shown upright";
    EXPECT_EQ(p.save_states, 1);
    EXPECT_EQ(p.two_players, 1);
    EXPECT_EQ(p.gadgets, 1);
    EXPECT_EQ(p.crt_shader, 1);
    EXPECT_EQ(p.rewind, 0) << "the built-in adapter has no rewind";
    // The bits of all controls are joined. The expected mask has three bits from 0x7000 and seven
    // from 0x7F, ten in all like the controls, so a control that repeated another's single bit
    // would leave a gap.
    uint32_t all = 0;
    for (int i = 0; i < p.control_count; ++i) all |= p.controls[i].bits;
    EXPECT_EQ(p.control_count, 10);
    EXPECT_EQ(all, 0x7000u | 0x7Fu);
    struct File {
        const char* name;
        int32_t size;
    } expected[] = {
        {"b1.u27", 0x80000},    {"b2.u26", 0x80000},   {"u50.bin", 0x200000}, {"u51.bin", 0x200000},
        {"u52.bin", 0x200000},  {"u53.bin", 0x200000}, {"u60.bin", 0x200000}, {"u61.bin", 0x200000},
        {"u62.bin", 0x200000},  {"u6.bin", 0x200000},  {"u7.bin", 0x200000},
        {"eeprom-vexmoor.bin", 128},
    };
    ASSERT_EQ(p.file_count, 12);
    // Compared by index, so the order of the list in the JSON file matters as well as its content.
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ(p.files[i].name, expected[i].name);
        EXPECT_EQ(p.files[i].size, expected[i].size) << expected[i].name;
    }
    ASSERT_EQ(p.archive_count, 1);
    EXPECT_STREQ(p.archives[0], "vexmoor.zip");
}

// --- the scan over the assets and configuration folders --------------------------

std::string profile_text(const std::string& id, const std::string& title) {
    // The texts are pasted in without escaping, so callers must not pass quotes or backslashes.
    return R"({"game_id": ")" + id + R"(", "title": ")" + title + R"("})";
}

TEST(FeProfileScan, ConfigFolderReplacesInPlace) {
    FeFolders f("scan");
    fe_test_write(f.assets + "/profiles/a.json", profile_text("alpha", "shipped alpha"));
    fe_test_write(f.assets + "/profiles/b.json", profile_text("beta", "shipped beta"));
    fe_make_dirs((f.config() + "/profiles").c_str());
    fe_test_write(f.config() + "/profiles/mine.json", profile_text("alpha", "user alpha"));
    fe_test_write(f.config() + "/profiles/new.json", profile_text("gamma", "user gamma"));

    GameProfile profiles[FE_MAX_PROFILES];
    ASSERT_EQ(fe_profiles_scan(profiles, FE_MAX_PROFILES), 3);
    // The shipped ones come first (in listing order), the new user one after them.
    std::set<std::string> first_two = {profiles[0].game_id, profiles[1].game_id};
    EXPECT_EQ(first_two, (std::set<std::string>{"alpha", "beta"}));
    EXPECT_STREQ(profiles[2].game_id, "gamma");
    // The folder listing has no fixed order, so alpha may be at index 0 or 1. Wherever it is, both
    // title and path must come from the user's file.
    for (int i = 0; i < 2; ++i)
        if (std::string(profiles[i].game_id) == "alpha") {
            EXPECT_STREQ(profiles[i].title, "user alpha");
            EXPECT_EQ(std::string(profiles[i].path), f.config() + "/profiles/mine.json");
        }
}

// One bad file must not stop the others from loading. Three files have the right ending but fail
// to load, and each leaves a line on stderr.
TEST(FeProfileScan, BadFilesAreReportedAndSkipped) {
    FeFolders f("scan-bad");
    std::string dir = f.assets + "/profiles/";
    fe_test_write(dir + "broken.json", "{");
    fe_test_write(dir + "noid.json", R"({"title": "x"})");
    fe_test_write(dir + "evil.json", R"({"game_id": "../../x"})");
    fe_test_write(dir + "good.json", profile_text("good", "Good"));
    // These three hold valid profiles, so only their file names keep them out: a bare ".json" with
    // nothing before the dot, an ending in capitals and another ending. If one were read, the
    // count below would not be 1.
    fe_test_write(dir + ".json", profile_text("short", "five characters"));
    fe_test_write(dir + "upper.JSON", profile_text("upper", "upper case"));
    fe_test_write(dir + "notes.txt", profile_text("text", "not json"));

    GameProfile profiles[FE_MAX_PROFILES];
    testing::internal::CaptureStderr();
    int n = fe_profiles_scan(profiles, FE_MAX_PROFILES);
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(profiles[0].game_id, "good");
    // The scan puts "profile: " in front of the loader's own message and ends it with a line
    // break.
    EXPECT_NE(log.find("profile: cannot parse " + dir + "broken.json\n"), std::string::npos) << log;
    EXPECT_NE(log.find("profile: " + dir + "noid.json: missing game_id\n"), std::string::npos) << log;
    EXPECT_NE(log.find("profile: " + dir + "evil.json: invalid game_id\n"), std::string::npos) << log;
}

TEST(FeProfileScan, StopsAtTheMaximum) {
    FeFolders f("scan-max");
    for (int i = 0; i < 20; ++i)
        fe_test_write(f.assets + "/profiles/g" + std::to_string(i) + ".json",
                      profile_text(std::string("g").append(std::to_string(i)), "G"));
    // One element more than the scan is told about; its empty id serves as a marker that must
    // survive.
    GameProfile profiles[FE_MAX_PROFILES + 1];
    profiles[FE_MAX_PROFILES].game_id[0] = 0;
    EXPECT_EQ(fe_profiles_scan(profiles, FE_MAX_PROFILES), 16);
    EXPECT_STREQ(profiles[FE_MAX_PROFILES].game_id, "") << "nothing written past the maximum";
    // The limit is the argument and not the constant: with 3, the same twenty files give three
    // profiles.
    EXPECT_EQ(fe_profiles_scan(profiles, 3), 3);
}

// Having no profiles at all is a normal state: the result is 0 and nothing is printed.
TEST(FeProfileScan, MissingFoldersGiveNoProfiles) {
    FeFolders f("scan-none");
    GameProfile profiles[FE_MAX_PROFILES];
    testing::internal::CaptureStderr();
    EXPECT_EQ(fe_profiles_scan(profiles, FE_MAX_PROFILES), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
