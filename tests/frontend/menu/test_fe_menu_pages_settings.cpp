/*
 * Checks the game settings, display, CRT and audio pages, whose rows hold pointers to the values
 * they edit. Many point straight into ctx->settings. Autosave, theme, buffer and output device go
 * through an index in fe_ui, which each build works out from the stored setting. When the setting
 * matches no entry, the first three keep their index and the device goes back to 0. Capabilities
 * and profile flags reach the pages through bind(), so a profile change comes before that call.
 */
#include "fe_dirs.h"
#include "test_fe_menu_pages_rig.h"

namespace {

using FeMenuPagesSettings = PagesFixture;

TEST_F(FeMenuPagesSettings, GameSettingsReportWhatTheRuntimeAndProfileAllow) {
    struct Case {
        bool adapter;
        uint32_t caps;
        int32_t save_states, rewind;
        const char* states;
        const char* native;
        const char* rewind_text;
        bool autosave_row;
    };
    // 0x287 lacks 0x8 and 0x28D lacks 0x2, and either gap makes save states unsupported; with the
    // full mask, the profile alone can disable them. Rewind is allowed by the profile in the first
    // case and still unavailable, while 0x2A, which contains 0x20, offers it. The autosave row
    // appears just where save states say "Yes".
    const Case cases[] = {
        {true, 0x28F, 1, 1, "Yes (replay based)", "Yes (stored by the game)", "Not available", true},
        {true, 0x287, 1, 0, "Not supported by this runtime", "Yes (stored by the game)", "Not available", false},
        {true, 0x28D, 1, 0, "Not supported by this runtime", "Yes (stored by the game)", "Not available", false},
        {true, 0x28F, 0, 0, "Disabled in profile", "Yes (stored by the game)", "Not available", false},
        {true, 0x2A, 1, 1, "Yes (replay based)", "No", "Yes", true},
        {false, 0, 1, 1, "Not supported by this runtime", "No", "Not available", false},
    };
    for (const Case& c : cases) {
        profile().save_states = c.save_states;
        profile().rewind = c.rewind;
        bind(c.adapter, c.caps);
        MenuPage* page = open(PAGE_GAME_SETTINGS);
        EXPECT_STREQ(page->title, "GAME SETTINGS");
        // The mask is printed in decimal, so 0x28F reads "caps 655" in a failure.
        const std::string at = "caps " + std::to_string(c.caps);
        // fe_page_shown() turns a missing row into "<no row>", so the comparison fails with a
        // readable text and no null pointer is followed.
        EXPECT_EQ(fe_page_shown(fe_page_find(page, "Save states")), c.states) << at;
        EXPECT_EQ(fe_page_shown(fe_page_find(page, "Native save data")), c.native) << at;
        EXPECT_EQ(fe_page_shown(fe_page_find(page, "Rewind")), c.rewind_text) << at;
        EXPECT_EQ(fe_page_find(page, "Autosave") != nullptr, c.autosave_row) << at;
        EXPECT_EQ(fe_page_shown(fe_page_find(page, "Profile")), "Demo Game");
        EXPECT_EQ(fe_page_shown(fe_page_find(page, "Platform")), "Arcade");
    }
}

TEST_F(FeMenuPagesSettings, GadgetsRowOnlyWhenTheProfileOffersThem) {
    bind(true, 0x28F);
    // The player's setting is on from the start, to show that it does not bring the row by itself;
    // it only supplies the "On" text once the profile offers gadgets.
    ctx->settings.gadgets_on = 1;
    profile().gadgets = 0;
    EXPECT_EQ(fe_page_find(open(PAGE_GAME_SETTINGS), "Gadgets"), nullptr);
    profile().gadgets = 1;
    // Needed a second time because the profile flag has changed since the features were last
    // derived.
    bind(true, 0x28F);
    MenuItem* row = fe_page_find(open(PAGE_GAME_SETTINGS), "Gadgets");
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->value, "On");
    EXPECT_EQ(row->action, ACT_GADGETS_PAGE);
    MenuItem* pause = fe_page_find(fe_menu_top(), "Pause when window loses focus");
    EXPECT_EQ(pause->kind, ITEM_TOGGLE);
    // The toggle points at the setting itself, so switching the row changes the setting with no
    // copying back.
    EXPECT_EQ(pause->ivalue, &ctx->settings.pause_on_focus_loss);
}

TEST_F(FeMenuPagesSettings, AutosaveChoiceFollowsTheMinutesOrStaysWhereItWas) {
    profile().save_states = 1;
    bind(true, 0x28F);
    struct Case {
        int32_t minutes, kept, index;
        const char* shown;
    };
    // The list runs 0, 1, 2, 5, 10 minutes at indices 0 to 4. Where the minutes are in the list,
    // the kept index is a different one, so the right answer must come from the search. For 3
    // minutes there is no entry, and the kept index 2 goes on showing "2 minutes".
    const Case cases[] = {
        {0, 3, 0, "Off"},         {1, 0, 1, "1 minute"},  {2, 0, 2, "2 minutes"},
        {5, 0, 3, "5 minutes"},   {10, 0, 4, "10 minutes"},
        {3, 2, 2, "2 minutes"},   // not in the list: the choice stays
        {-7, 4, 4, "10 minutes"}, {15, 1, 1, "1 minute"},
    };
    for (const Case& c : cases) {
        ctx->settings.autosave_min = c.minutes;
        // Set before the build, which reads it as the choice to fall back on.
        fe_ui.autosave_index = c.kept;
        MenuItem* row = fe_page_find(open(PAGE_GAME_SETTINGS), "Autosave");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(fe_ui.autosave_index, c.index) << c.minutes;
        EXPECT_EQ(row->kind, ITEM_CHOICE);
        EXPECT_EQ(row->action, ACT_APPLY_AUTOSAVE);
        EXPECT_EQ(row->ivalue, &fe_ui.autosave_index);
        EXPECT_EQ(row->choice_count, 5);
        EXPECT_EQ(fe_page_shown(row), c.shown) << c.minutes;
        EXPECT_EQ(ctx->settings.autosave_min, c.minutes);  // the builder never edits it
    }
    EXPECT_STREQ(fe_page_find(fe_menu_top(), "Autosave")->hint,
                 "Autosave writes a replay state at this interval and when leaving the game.");
}

TEST_F(FeMenuPagesSettings, DisplayChoicesFollowTheCapabilities) {
    struct Case {
        uint32_t caps;
        int32_t crt;
        int32_t aspect_choices;
        bool orientation, crt_row;
    };
    // 0x100 adds a fourth aspect choice and no orientation row. The CRT row follows the profile
    // and not the mask: it is there in the last case, which has no adapter at all.
    const Case cases[] = {
        {0x28F, 1, 3, true, true},   // the built-in adapter: orientation, no widescreen
        {0x100, 0, 4, false, false},
        {0, 1, 3, false, true},
    };
    for (const Case& c : cases) {
        profile().crt_shader = c.crt;
        bind(c.caps != 0, c.caps);
        // Index 3 is the fourth entry, "Widescreen". With only three choices it lies one past the
        // end.
        ctx->settings.aspect = 3;
        MenuPage* page = open(PAGE_DISPLAY);
        EXPECT_STREQ(page->title, "DISPLAY SETTINGS");
        MenuItem* aspect = fe_page_find(page, "Aspect ratio");
        EXPECT_EQ(aspect->choice_count, c.aspect_choices) << c.caps;
        EXPECT_EQ(aspect->ivalue, &ctx->settings.aspect);
        // A stored widescreen choice the runtime does not offer shows nothing from
        // beyond the list.
        EXPECT_EQ(fe_page_shown(aspect), c.aspect_choices == 4 ? "Widescreen" : "") << c.caps;
        EXPECT_EQ(fe_page_find(page, "Orientation") != nullptr, c.orientation) << c.caps;
        EXPECT_EQ(fe_page_find(page, "CRT Effects") != nullptr, c.crt_row) << c.caps;
    }
    // The last case left the profile's CRT flag on, so the row exists, and its value shows the
    // setting.
    ctx->settings.crt = 0;
    MenuItem* crt = fe_page_find(open(PAGE_DISPLAY), "CRT Effects");
    EXPECT_STREQ(crt->value, "Off");
    EXPECT_STREQ(crt->hint, "Scanlines, curvature, shadow mask, vignette and phosphor persistence.");
    EXPECT_EQ(crt->action, ACT_CRT_PAGE);
}

TEST_F(FeMenuPagesSettings, DisplayRowsEditTheirSettingsWithinTheirRanges) {
    bind(true, 0x28F);
    profile().crt_shader = 1;
    bind(true, 0x28F);
    // The "Wallpaper image" row exists only while the wallpaper choice is 1, so this comes before
    // the page is built.
    ctx->settings.wall = 1;
    MenuPage* page = open(PAGE_DISPLAY);
    EXPECT_EQ(fe_page_labels(page),
              (std::vector<std::string>{"Fullscreen", "VSync", "Aspect ratio", "Integer (pixel-perfect) scaling",
                                        "Filtering", "Orientation", "Brightness", "Gamma", "CRT Effects",
                                        "Interface theme", "Wallpaper", "Wallpaper image",
                                        "Screen border / bezel"}));
    GameSettings& s = ctx->settings;
    struct Toggle {
        const char* label;
        int32_t action;
        int32_t* value;
    };
    // Fullscreen has an action of its own; the other three share the general display action.
    const Toggle toggles[] = {{"Fullscreen", ACT_APPLY_FULLSCREEN, &s.fullscreen},
                              {"VSync", ACT_APPLY_DISPLAY, &s.vsync},
                              {"Integer (pixel-perfect) scaling", ACT_APPLY_DISPLAY, &s.integer},
                              {"Screen border / bezel", ACT_APPLY_DISPLAY, &s.border}};
    for (const Toggle& t : toggles) {
        MenuItem* row = fe_page_find(page, t.label);
        EXPECT_EQ(row->kind, ITEM_TOGGLE) << t.label;
        EXPECT_EQ(row->action, t.action) << t.label;
        EXPECT_EQ(row->ivalue, t.value) << t.label;
    }
    struct Choice {
        const char* label;
        int32_t* value;
        int32_t set;
        const char* shown;
    };
    const Choice choices[] = {{"Filtering", &s.filter, 1, "Bilinear (smooth)"},
                              {"Orientation", &s.orient, 2, "Native (unrotated)"},
                              {"Wallpaper", &s.wall, 1, "Custom image"},
                              {"Aspect ratio", &s.aspect, 1, "Force 4:3 / 3:4"}};
    // The setting is changed after the page was built, and the page is not built again. The row
    // still shows the new entry because it holds a pointer to the setting and the text is looked
    // up when asked for.
    for (const Choice& c : choices) {
        *c.value = c.set;
        MenuItem* row = fe_page_find(page, c.label);
        EXPECT_EQ(row->kind, ITEM_CHOICE) << c.label;
        EXPECT_EQ(row->ivalue, c.value) << c.label;
        EXPECT_EQ(fe_page_shown(row), c.shown) << c.label;
    }
    struct Slider {
        const char* label;
        float* value;
        float min, max, step;
        int32_t format;
    };
    const Slider sliders[] = {{"Brightness", &s.bright, 0.5f, 1.5f, 0.05f, FE_SLIDER_2DP},
                              {"Gamma", &s.gamma, 0.5f, 2.0f, 0.05f, FE_SLIDER_2DP}};
    for (const Slider& t : sliders) {
        MenuItem* row = fe_page_find(page, t.label);
        EXPECT_EQ(row->kind, ITEM_SLIDER) << t.label;
        EXPECT_EQ(row->action, ACT_APPLY_DISPLAY) << t.label;
        // Pointers are compared, not numbers: the slider has to edit this very setting, and an
        // equal value elsewhere would not do.
        EXPECT_EQ(row->fvalue, t.value) << t.label;
        EXPECT_FLOAT_EQ(row->min, t.min) << t.label;
        EXPECT_FLOAT_EQ(row->max, t.max) << t.label;
        EXPECT_FLOAT_EQ(row->step, t.step) << t.label;
        EXPECT_EQ(row->format, t.format) << t.label;
    }
}

TEST_F(FeMenuPagesSettings, StoredChoicesOutsideTheirListsShowNothing) {
    // This mask contains 0x100, so the aspect list has its full four entries and 1000 is still
    // outside it.
    bind(true, 0x1FF);
    GameSettings& s = ctx->settings;
    struct Case {
        const char* label;
        int32_t* value;
        int32_t stored;
        const char* shown;
    };
    // Both ends are tried. Filtering ends at index 1 and Orientation at 2, so 2 and 3 are the
    // first indices past them. Filtering at 1 shows that the same path does give a text for a
    // valid index.
    const Case cases[] = {
        {"Aspect ratio", &s.aspect, 1000, ""}, {"Aspect ratio", &s.aspect, -1, ""},
        {"Filtering", &s.filter, 2, ""},       {"Filtering", &s.filter, 1, "Bilinear (smooth)"},
        {"Orientation", &s.orient, 3, ""},     {"Wallpaper", &s.wall, -5, ""},
    };
    for (const Case& c : cases) {
        *c.value = c.stored;
        MenuItem* row = fe_page_find(open(PAGE_DISPLAY), c.label);
        ASSERT_NE(row, nullptr) << c.label;
        EXPECT_EQ(fe_page_shown(row), c.shown) << c.label << " " << c.stored;
        // An unknown value is only shown as blank. Building the page must not replace it.
        EXPECT_EQ(*c.value, c.stored);  // the setting itself is left as stored
        *c.value = 0;
    }
}

TEST_F(FeMenuPagesSettings, WallpaperImageRowNamesTheChosenFile) {
    struct Case {
        int32_t wall;
        const char* path;
        const char* shown;  // null: no row
    };
    // The name is what follows the last "/". A path ending in "/" therefore leaves an empty text,
    // while an empty path gives "choose...". With the wallpaper choice at 0 there is no row, even
    // though a path is stored.
    const Case cases[] = {
        {0, "/pics/sunset.png", nullptr},
        {1, "", "choose..."},
        {1, "/home/u/pics/sunset.png", "sunset.png"},
        {1, "sunset.png", "sunset.png"},
        {1, "C:\\pics\\sunset.png", "C:\\pics\\sunset.png"},  // only "/" separates here
        {1, "/pics/", ""},
    };
    for (const Case& c : cases) {
        ctx->settings.wall = c.wall;
        std::strcpy(ctx->settings.wall_path, c.path);
        MenuItem* row = fe_page_find(open(PAGE_DISPLAY), "Wallpaper image");
        if (!c.shown) {
            EXPECT_EQ(row, nullptr) << c.path;
            // There is no row to look into, and the checks below would follow a null pointer.
            continue;
        }
        ASSERT_NE(row, nullptr) << c.path;
        EXPECT_STREQ(row->value, c.shown) << c.path;
        EXPECT_EQ(row->action, ACT_BROWSE_IMAGE);
    }
}

// The choice shows each theme's label; the setting keeps its name.
TEST_F(FeMenuPagesSettings, ThemeChoiceFindsTheSettingAndNeverPointsPastTheList) {
    const std::string themes = folders.config() + "/themes";
    // The themes folder has to exist before the two files can be written.
    fe_make_dirs(themes.c_str());
    fe_test_write(themes + "/neon.json", "{\"label\": \"Neon Nights\"}");
    fe_test_write(themes + "/plain.json", "{}");  // no label: its name stands for it

    std::strcpy(ctx->settings.theme, "neon");
    MenuPage* page = open(PAGE_DISPLAY);
    MenuItem* row = fe_page_find(page, "Interface theme");
    // Three built-in themes at indices 0 to 2, and the two files after them.
    EXPECT_EQ(fe_ui.theme_count, 5);
    // The order of the two files is left open, so neon may be at 3 or 4. As 3 + 4 = 7, the other
    // file is at 7 - neon.
    const int32_t neon = std::strcmp(fe_ui.theme_names[3], "neon") == 0 ? 3 : 4;
    EXPECT_EQ(fe_ui.theme_index, neon);
    EXPECT_EQ(row->ivalue, &fe_ui.theme_index);
    EXPECT_EQ(row->action, ACT_APPLY_THEME);
    EXPECT_EQ(row->choice_count, 5);
    EXPECT_EQ(fe_page_shown(row), "Neon Nights");
    EXPECT_STREQ(row->choices[7 - neon], "plain");
    EXPECT_STREQ(row->choices[0], "Arcade Gold");
    EXPECT_STREQ(row->choices[2], "Arcade Blue");

    std::strcpy(ctx->settings.theme, "arcade_red");
    // Builds the same page again in place, which searches the list for the new setting; the row is
    // then looked up afresh.
    fe_menu_build(page);
    EXPECT_EQ(fe_ui.theme_index, 1);
    EXPECT_EQ(fe_page_shown(fe_page_find(page, "Interface theme")), "Arcade Red");

    // A name not in the list keeps the choice where it was.
    std::strcpy(ctx->settings.theme, "gone");
    // Differs from the 1 found before, so the check shows that this very index is kept.
    fe_ui.theme_index = 2;
    fe_menu_build(page);
    EXPECT_EQ(fe_ui.theme_index, 2);

    // The theme file disappears while the kept choice points at it: the choice moves
    // to the last entry that is still listed.
    fe_ui.theme_index = 4;
    std::remove((themes + "/neon.json").c_str());
    std::remove((themes + "/plain.json").c_str());
    fe_menu_build(page);
    row = fe_page_find(page, "Interface theme");
    EXPECT_EQ(fe_ui.theme_count, 3);
    EXPECT_EQ(row->choice_count, 3);
    EXPECT_EQ(fe_ui.theme_index, 2);
    EXPECT_EQ(fe_page_shown(row), "Arcade Blue");
}

TEST_F(FeMenuPagesSettings, CrtPageSlidersEditTheEffects) {
    MenuPage* page = open(PAGE_CRT);
    EXPECT_STREQ(page->title, "CRT EFFECTS");
    GameSettings& s = ctx->settings;
    ASSERT_EQ(page->count, 6);
    EXPECT_EQ(page->items[0].kind, ITEM_TOGGLE);
    EXPECT_STREQ(page->items[0].label, "CRT effects");
    EXPECT_EQ(page->items[0].ivalue, &s.crt);
    struct Slider {
        const char* label;
        float* value;
        float max;
    };
    // The sliders start at 0 and move in steps of 0.05. Phosphor persistence is the one that stops
    // short of 1, at 0.85.
    const Slider sliders[] = {{"Scanline intensity", &s.scan, 1},
                              {"Screen curvature", &s.curve, 1},
                              {"Shadow mask", &s.mask, 1},
                              {"Vignette", &s.vign, 1},
                              {"Phosphor persistence", &s.phos, 0.85f}};
    for (int i = 0; i < 5; ++i) {
        // Row 0 is the on/off toggle, so slider i is in row i + 1.
        const MenuItem& row = page->items[i + 1];
        EXPECT_STREQ(row.label, sliders[i].label);
        EXPECT_EQ(row.kind, ITEM_SLIDER);
        EXPECT_EQ(row.fvalue, sliders[i].value) << row.label;
        EXPECT_FLOAT_EQ(row.min, 0);
        EXPECT_FLOAT_EQ(row.max, sliders[i].max) << row.label;
        EXPECT_FLOAT_EQ(row.step, 0.05f);
        EXPECT_EQ(row.format, FE_SLIDER_PERCENT);
    }
    for (int i = 0; i < page->count; ++i) EXPECT_EQ(page->items[i].action, ACT_APPLY_DISPLAY) << i;
}

TEST_F(FeMenuPagesSettings, AudioPageDevicesAndBufferChoice) {
    struct Case {
        int32_t buffer, kept, index;
        const char* shown;
    };
    // The list runs 128, 256, 512, 1024 at indices 0 to 3, and a stored size is searched for in
    // it. 300 is not there, so the kept index 2 still shows "512 samples".
    const Case cases[] = {
        {128, 3, 0, "128 samples"},  {256, 0, 1, "256 samples"}, {512, 0, 2, "512 samples"},
        {1024, 0, 3, "1024 samples"}, {300, 2, 2, "512 samples"},  // not in the list: kept
    };
    for (const Case& c : cases) {
        ctx->settings.audio.buffer = c.buffer;
        fe_ui.buffer_index = c.kept;
        MenuItem* row = fe_page_find(open(PAGE_AUDIO), "Device buffer");
        EXPECT_EQ(fe_ui.buffer_index, c.index) << c.buffer;
        EXPECT_EQ(row->ivalue, &fe_ui.buffer_index);
        EXPECT_EQ(row->action, ACT_APPLY_BUFFER);
        EXPECT_EQ(fe_page_shown(row), c.shown) << c.buffer;
    }

    std::strcpy(ctx->settings.audio.device, "No Such Device 9000");
    // A wrong index on purpose. Unlike the buffer choice, an unknown device does not keep it: the
    // build goes back to 0, the system default.
    fe_ui.device_index = 5;
    MenuPage* page = open(PAGE_AUDIO);
    EXPECT_STREQ(page->title, "AUDIO SETTINGS");
    MenuItem* device = fe_page_find(page, "Output device");
    EXPECT_STREQ(fe_ui.device_names[0], "System default");
    EXPECT_GE(fe_ui.device_count, 1);
    // The devices depend on the machine, so only the limits can be checked: the default entry is
    // always there, with at most eight others.
    EXPECT_LE(fe_ui.device_count, 9);
    EXPECT_EQ(fe_ui.device_index, 0);  // an unknown device is the system default
    EXPECT_EQ(device->choice_count, fe_ui.device_count);
    EXPECT_EQ(device->action, ACT_APPLY_DEVICE);
    EXPECT_EQ(fe_page_shown(device), "System default");

    MenuItem* latency = fe_page_find(page, "Target latency");
    EXPECT_EQ(latency->fvalue, &ctx->settings.audio.latency_ms);
    EXPECT_FLOAT_EQ(latency->min, 2);
    EXPECT_FLOAT_EQ(latency->max, 30);
    EXPECT_FLOAT_EQ(latency->step, 1);
    EXPECT_EQ(latency->format, FE_SLIDER_MS);
    EXPECT_EQ(fe_page_find(page, "Master volume")->fvalue, &ctx->settings.audio.master);
    EXPECT_EQ(fe_page_find(page, "Mute")->ivalue, &ctx->settings.audio.mute);
    // Nothing has been bound in this test so far, so there is no adapter that could provide a mix.
    EXPECT_EQ(fe_page_find(page, "Music / effects volume"), nullptr);
    EXPECT_STREQ(page->items[page->count - 1].label, "Note");
    EXPECT_STREQ(page->items[page->count - 1].value, "Lower latency = less delay, but may crackle on slow systems.");

    // The single capability 0x40 brings the row. It is for information only, so there is nothing
    // to edit in it.
    bind(true, 0x40);
    MenuItem* mix = fe_page_find(open(PAGE_AUDIO), "Music / effects volume");
    ASSERT_NE(mix, nullptr);
    EXPECT_STREQ(mix->value, "adapter provided");
    EXPECT_EQ(mix->kind, ITEM_INFO);
}

}  // namespace
