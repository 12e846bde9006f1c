/*
 * Checks the rows that the controller page, the gadget list and the single gadget page build from
 * the profile and the settings. Each test prepares those first, opens a page through the fixture
 * and compares its items; one then sends menu commands and rereads the saved settings. Many checks
 * compare addresses rather than values, because a row edits a setting through a pointer into
 * ctx->settings. Value texts are written when the page is built, so a changed setting shows only
 * after a rebuild.
 */
#include <cstdio>

#include "fe_hud.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_actions.h"
#include "test_fe_menu_pages_rig.h"

namespace {

using FeMenuPagesControls = PagesFixture;

// The rows have fixed places: four general ones at 0 to 3, a heading at 4, the sixteen controls at
// 5 to 20 and the reset at 21, which makes 22. Adding a row in front of the controls shifts each
// index used below.
TEST_F(FeMenuPagesControls, ControllerPageListsEveryControlOfTheProfile) {
    GameProfile& p = profile();
    p.control_count = 16;
    for (int c = 0; c < 16; ++c) {
        std::snprintf(p.controls[c].label, sizeof p.controls[c].label, "Control %d", c);
        // One control is hidden, to show that the flag does not remove its row from this page or
        // shift the rows after it.
        p.controls[c].hidden = c == 5;
    }
    InputBindings& in = ctx->settings.input;
    // -1 means that no single button is chosen, and the row then names the default. 0 cannot serve
    // for this, as it is button A below.
    in.menu_pad = -1;
    in.preset = 1;
    MenuPage* page = open(PAGE_CONTROLLER);
    EXPECT_STREQ(page->title, "CONTROLLER SETTINGS");
    ASSERT_EQ(page->count, 22);  // the most any profile can give

    EXPECT_STREQ(page->items[0].label, "Controllers");
    EXPECT_EQ(page->items[0].kind, ITEM_INFO);
    EXPECT_STREQ(page->items[0].value, "0 connected");  // no controller is open here

    const MenuItem& preset = page->items[1];
    EXPECT_STREQ(preset.label, "Preset");
    EXPECT_EQ(preset.action, ACT_APPLY_PRESET);
    // The row must point at the setting itself; a pointer to a copy would show the right preset
    // but change nothing.
    EXPECT_EQ(preset.ivalue, &in.preset);
    ASSERT_EQ(preset.choice_count, 3);
    EXPECT_STREQ(preset.choices[0], "Standard (A shot, B bomb, X button 3)");
    EXPECT_STREQ(preset.choices[1], "Arcade (X shot, Y bomb, B button 3)");
    EXPECT_STREQ(preset.choices[2], "Triggers (RT shot, LT bomb, A button 3)");

    const MenuItem& dead = page->items[2];
    EXPECT_STREQ(dead.label, "Stick dead zone");
    EXPECT_EQ(dead.kind, ITEM_SLIDER);
    EXPECT_EQ(dead.action, ACT_APPLY_SAVE);
    EXPECT_EQ(dead.fvalue, &in.deadzone);
    EXPECT_FLOAT_EQ(dead.min, 0.05f);
    EXPECT_FLOAT_EQ(dead.max, 0.8f);
    EXPECT_FLOAT_EQ(dead.step, 0.05f);
    EXPECT_EQ(dead.format, FE_SLIDER_PERCENT);

    const MenuItem& menu = page->items[3];
    EXPECT_STREQ(menu.label, "Menu button (gamepad)");
    EXPECT_EQ(menu.kind, ITEM_BINDING);
    EXPECT_EQ(menu.action, ACT_BIND_MENU_BUTTON);
    // Control rows carry an index from 0 to 15, so -1 cannot be mistaken for one of them.
    EXPECT_EQ(menu.arg, -1);
    EXPECT_STREQ(menu.value, "Guide, or Back+Start");

    EXPECT_STREQ(page->items[4].label, "Action");
    EXPECT_EQ(page->items[4].kind, ITEM_INFO);
    EXPECT_EQ(page->items[4].arg, 1);
    for (int c = 0; c < 16; ++c) {
        const MenuItem& row = page->items[5 + c];
        EXPECT_EQ(row.kind, ITEM_BINDING) << c;
        EXPECT_EQ(row.action, ACT_BIND) << c;
        EXPECT_EQ(row.arg, c);
        EXPECT_EQ(std::string(row.label), "Control " + std::to_string(c));  // hidden ones too
    }
    EXPECT_STREQ(page->items[21].label, "Reset bindings to preset");
    EXPECT_EQ(page->items[21].action, ACT_RESET_BINDINGS);

    const std::pair<int32_t, const char*> buttons[] = {{6, "Start"}, {0, "A"}};
    for (const auto& [button, name] : buttons) {
        in.menu_pad = button;
        // Rebuilds the same page in place, which keeps the page pointer valid and renews the
        // button name.
        fe_menu_build(page);
        EXPECT_STREQ(page->items[3].value, name) << button;
    }
}

// The list has a master switch, four gadgets that are present in each case, and then either the
// game's own gadgets or one information row saying there are none. An adapter that offers no
// gadgets gives the same rows as no adapter.
TEST_F(FeMenuPagesControls, GadgetsPageNamesTheGameDataGadgetsOnlyWhenThereAreNone) {
    struct Case {
        bool adapter;
        int32_t extra;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {false, 0,
         {"Show gadgets", "FPS", "Frame time", "Input display", "Playtime", "Game data gadgets"}},
        {true, 0,
         {"Show gadgets", "FPS", "Frame time", "Input display", "Playtime", "Game data gadgets"}},
        {true, 2, {"Show gadgets", "FPS", "Frame time", "Input display", "Playtime", "Lives", "Stage"}},
    };
    // One gadget of each sort is on: 1 is Frame time, one of the fixed four, and 5 is Stage, the
    // second of the game's own. The rest must read "Off".
    ctx->settings.gadgets[1].on = 1;
    ctx->settings.gadgets[5].on = 1;
    for (const Case& c : cases) {
        // Both the binding and the gadget count must be set before the page opens, because the
        // rows are made at that point.
        bind(c.adapter, 0x28F);
        fe_pages_test_gadgets = c.extra;
        MenuPage* page = open(PAGE_GADGETS);
        EXPECT_STREQ(page->title, "GADGETS");
        EXPECT_EQ(fe_page_labels(page), c.rows) << c.extra;
        EXPECT_EQ(page->items[0].ivalue, &ctx->settings.gadgets_on);
        // Row 0 is the master switch, so gadget g sits on row g + 1, while its argument stays the
        // index into settings.gadgets. The game's gadgets continue that numbering at 4.
        for (int32_t g = 0; g < 4 + c.extra; ++g) {
            const MenuItem& row = page->items[1 + g];
            EXPECT_EQ(row.action, ACT_GADGET_PAGE);
            EXPECT_EQ(row.arg, g);
            EXPECT_STREQ(row.value, g == 1 || g == 5 ? "On" : "Off") << g;
        }
        if (c.extra == 0) {
            const MenuItem& last = page->items[page->count - 1];
            EXPECT_EQ(last.kind, ITEM_INFO);
            EXPECT_STREQ(last.value, "none: no validated data source for this game");
        }
    }
}

// The gadget rows show "On" / "Off" as switches do: Left and Right switch them where
// they are and the change is saved; Enter still opens the gadget's own page.
TEST_F(FeMenuPagesControls, LeftAndRightSwitchAGadgetRowAndEnterOpensItsPage) {
    ctx->settings.gadgets[2].on = 0;
    MenuPage* page = open(PAGE_GADGETS);
    // Row 3 belongs to gadget 2, since the master switch takes row 0.
    ASSERT_STREQ(page->items[3].label, "Input display");
    page->selected = 3;
    const std::string saved = folders.config() + "/games/demo.json";
    // Right is sent twice to show that it toggles rather than only switching on. Left then turns
    // the gadget on from off, so neither direction is tied to one state.
    const struct {
        int32_t command;
        int32_t on;
        const char* shown;
    } steps[] = {{UI_RIGHT, 1, "On"}, {UI_RIGHT, 0, "Off"}, {UI_LEFT, 1, "On"}};
    for (const auto& step : steps) {
        fe_menu_command(step.command);
        EXPECT_EQ(ctx->settings.gadgets[2].on, step.on);
        EXPECT_EQ(fe_ui.depth, 1);
        // The top page is fetched again after each command, so the checks read the current rows
        // and also show that switching leaves the selection alone.
        EXPECT_EQ(fe_menu_top()->selected, 3);
        EXPECT_STREQ(fe_menu_top()->items[3].value, step.shown);
        // The neighbours must stay off; an index wrong by one, such as the row number used as the
        // gadget number, would show up here.
        EXPECT_EQ(ctx->settings.gadgets[0].on + ctx->settings.gadgets[1].on + ctx->settings.gadgets[3].on,
                  0);
    }
    // Loads a second settings object from disk, so the check covers the save and not just the
    // value in memory. The steps end on 1, which differs from the 0 set at the start. The path
    // serves only to print the file on failure.
    GameSettings reread;
    fe_settings_load(&reread, &profile());
    EXPECT_EQ(reread.gadgets[2].on, 1) << fe_test_read(saved);

    fe_menu_command(UI_OK);
    ASSERT_EQ(fe_ui.depth, 2);
    EXPECT_EQ(fe_menu_top()->type, PAGE_GADGET);
    EXPECT_EQ(fe_menu_top()->arg, 2);
}

// Opens the page for a fixed gadget, for one of the game's own and for index 0. With three game
// gadgets, index 6 is the third one, Bombs, as theirs start at 4.
TEST_F(FeMenuPagesControls, GadgetPageEditsItsOwnPlacement) {
    bind(true, 0x28F);
    fe_pages_test_gadgets = 3;
    struct Case {
        int32_t arg;
        const char* title;
    };
    const Case cases[] = {{3, "GADGET: Playtime"}, {6, "GADGET: Bombs"}, {0, "GADGET: FPS"}};
    for (const Case& c : cases) {
        MenuPage* page = open(PAGE_GADGET, c.arg);
        EXPECT_STREQ(page->title, c.title);
        ASSERT_EQ(page->count, 6);
        GadgetPlacement& g = ctx->settings.gadgets[c.arg];
        EXPECT_STREQ(page->items[0].label, "Enabled");
        EXPECT_EQ(page->items[0].ivalue, &g.on);
        struct Slider {
            const char* label;
            float* value;
            float min, max, step;
            int32_t format;
        };
        // The addresses tie each slider to this gadget's placement, so a page that edited another
        // gadget would fail. Both positions stop at 0.95 rather than 1, which keeps the gadget's
        // origin short of the far screen edge.
        const Slider sliders[] = {{"Position X", &g.x, 0, 0.95f, 0.005f, FE_SLIDER_PERCENT},
                                  {"Position Y", &g.y, 0, 0.95f, 0.005f, FE_SLIDER_PERCENT},
                                  {"Size", &g.scale, 0.6f, 2.0f, 0.1f, FE_SLIDER_2DP}};
        for (int i = 0; i < 3; ++i) {
            const MenuItem& row = page->items[1 + i];
            EXPECT_STREQ(row.label, sliders[i].label);
            EXPECT_EQ(row.fvalue, sliders[i].value);
            EXPECT_FLOAT_EQ(row.min, sliders[i].min);
            EXPECT_FLOAT_EQ(row.max, sliders[i].max);
            EXPECT_FLOAT_EQ(row.step, sliders[i].step);
            EXPECT_EQ(row.format, sliders[i].format);
        }
        // The switch and the three sliders share one action that applies and saves the change; the
        // last two rows have actions of their own.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page->items[i].action, ACT_APPLY_SAVE) << i;
        EXPECT_EQ(page->items[4].action, ACT_GADGET_MOVE);
        EXPECT_STREQ(page->items[4].label, "Move on screen (D-pad / mouse drag)");
        EXPECT_EQ(page->items[5].action, ACT_GADGET_RESET);
        EXPECT_STREQ(page->items[5].label, "Reset position and size");
    }
    // An index outside the placements edits nothing.
    for (int32_t arg : {-1, 16, 99}) {
        // The page still opens and shows a question mark for the name. Having no rows matters
        // here, because a row would hold a pointer outside the placement array.
        MenuPage* page = open(PAGE_GADGET, arg);
        EXPECT_STREQ(page->title, "GADGET: ?") << arg;
        EXPECT_EQ(page->count, 0) << arg;
    }
}

}  // namespace
