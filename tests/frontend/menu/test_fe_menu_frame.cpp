// The menu frame loop driven by pushed SDL events: window close, hover, clicks on
// sliders, binding cells and choices, the right button and the wheel, what a capture
// blocks, F12, and what leaving a menu does to the input module.
#include <gtest/gtest.h>

#include <string>

#include "fe_menu_actions.h"
#include "fe_menu_rig.h"

namespace {

float g_slider;
int32_t g_choice;
int32_t g_toggle;
const char* const CHOICES[4] = {"A", "B", "C", "D"};

// 0 Play (start), 1 information, 2 slider 0.5..1.5, 3 choice of 4, 4 binding of "Shot",
// 5 disabled slider, 6 toggle.
void mouse_page(MenuPage* page) {
    fe_menu_add_action(page, ACT_START, "Play", "");
    fe_menu_add_info(page, "About", "");
    MenuItem* s = fe_menu_add_item(page, ITEM_SLIDER, ACT_APPLY_SAVE, "Volume");
    s->fvalue = &g_slider;
    s->min = 0.5f;
    s->max = 1.5f;
    s->step = 0.05f;
    MenuItem* c = fe_menu_add_item(page, ITEM_CHOICE, ACT_NONE, "Mode");
    c->ivalue = &g_choice;
    c->choices = CHOICES;
    c->choice_count = 4;
    fe_menu_add_item(page, ITEM_BINDING, ACT_BIND, "Shot")->arg = 1;
    MenuItem* d = fe_menu_add_item(page, ITEM_SLIDER, ACT_APPLY_SAVE, "Locked");
    d->fvalue = &g_slider;
    d->min = 0.5f;
    d->max = 1.5f;
    d->step = 0.05f;
    d->disabled = 1;
    std::strcpy(d->hint, "Locked hint");
    fe_menu_add_item(page, ITEM_TOGGLE, ACT_NONE, "Flag")->ivalue = &g_toggle;
}

struct FeMenuFrame : ::testing::Test {
    MenuRig m{"menu_frame"};
    void SetUp() override {
        g_slider = 1.0f;
        g_choice = 1;
        g_toggle = 0;
        fe_ui.rebind_control = -2;
        fe_ui.rebind_column = -1;
    }
};

TEST_F(FeMenuFrame, ClosingTheWindowEndsTheMenuEvenDuringACapture) {
    struct Case {
        const char* name;
        int32_t pause;
        bool window_event;  // SDL_WINDOWEVENT_CLOSE rather than SDL_QUIT
        bool capturing;
        int32_t result;
    };
    const Case cases[] = {
        {"quit, start", 0, false, false, MENU_QUIT},
        {"close, start", 0, true, false, MENU_QUIT},
        {"quit, pause", 1, false, false, MENU_EXIT_GAME},
        {"close, pause", 1, true, false, MENU_EXIT_GAME},
        {"close, start, capture", 0, true, true, MENU_QUIT},
        {"quit, pause, capture", 1, false, true, MENU_EXIT_GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Outside test mode, and with a script that would start the game after 21
        // passes: only the close can end the menu with these results.
        m.ctx->test_mode = 0;
        fe_menu_frame_reset();
        m.ctx->ui_script = "wait,ok";
        m.open(mouse_page, c.pause);
        if (c.capturing) MenuRig::click(700, MenuRig::row_y(4));
        if (c.window_event) MenuRig::window_close();
        else MenuRig::quit();
        EXPECT_EQ(m.run(), c.result);
        if (c.capturing) {
            EXPECT_EQ(fe_ui.rebind_control, 1);
        }
        EXPECT_FALSE(fe_input_rebinding_active());  // the capture did not outlive the menu
    }
}

TEST_F(FeMenuFrame, TestModeWithoutAScriptEndsAtOnce) {
    int32_t slot = -5;
    EXPECT_EQ(fe_start_menu(m.ctx.get(), &slot), MENU_QUIT);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(fe_pause_menu(m.ctx.get(), nullptr), MENU_EXIT_GAME);
    // The menus saved the settings on their way out.
    EXPECT_TRUE(fe_test_exists(m.folders.config() + "/games/demo.json"));
}

TEST_F(FeMenuFrame, ClickOnASliderSetsTheValueAtThatPointOfTheTrack) {
    // The track runs from 720 (list right edge 1140 - 420) over 280 pixels.
    struct Case {
        float x;
        float value;
    };
    const Case cases[] = {
        {720, 0.5f}, {700, 0.5f}, {748, 0.6f}, {860, 1.0f}, {1000, 1.5f}, {1130, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        g_slider = 1.0f;
        m.open(mouse_page);
        MenuRig::click(c.x, MenuRig::row_y(2));
        m.run();
        EXPECT_NEAR(g_slider, c.value, 1e-5);
        EXPECT_EQ(fe_menu_top()->selected, 2);
    }
}

TEST_F(FeMenuFrame, ClickOnADisabledSliderOnlyShowsItsHint) {
    m.open(mouse_page);
    MenuRig::click(1000, MenuRig::row_y(5));
    m.run();
    EXPECT_FLOAT_EQ(g_slider, 1.0f);
    EXPECT_STREQ(m.ctx->toast_text, "Locked hint");
}

TEST_F(FeMenuFrame, ClickOnABindingCellCapturesThatColumn) {
    // The cells start at 1140 - 470 = 670, one every 150 pixels.
    struct Case {
        float x;
        int32_t column;  // -1: no capture
    };
    const Case cases[] = {{700, 0}, {830, 1}, {1000, 2}, {669, -1}, {1125, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        fe_ui.rebind_control = -2;
        fe_ui.rebind_column = -1;
        fe_ui.binding_column = 0;
        m.open(mouse_page);
        MenuRig::click(c.x, MenuRig::row_y(4));
        m.run();
        EXPECT_EQ(fe_menu_top()->selected, 4);
        if (c.column < 0) {
            EXPECT_EQ(fe_ui.rebind_control, -2);
        } else {
            EXPECT_EQ(fe_ui.rebind_control, 1);
            EXPECT_EQ(fe_ui.rebind_column, c.column);
            EXPECT_EQ(fe_ui.binding_column, c.column);
        }
    }
}

TEST_F(FeMenuFrame, ClickOnAChoiceStepsTowardsTheClickedHalf) {
    // The list's middle is 140 + 500.
    for (auto [x, value] : {std::pair<float, int32_t>{700, 2}, {600, 0}}) {
        SCOPED_TRACE(x);
        g_choice = 1;
        m.open(mouse_page);
        MenuRig::click(x, MenuRig::row_y(3));
        m.run();
        EXPECT_EQ(g_choice, value);
    }
    g_toggle = 0;
    m.open(mouse_page);
    MenuRig::click(300, MenuRig::row_y(6));
    m.run();
    EXPECT_EQ(g_toggle, 1);
    // An action runs: Play gives its result at once.
    m.open(mouse_page);
    MenuRig::click(300, MenuRig::row_y(0));
    EXPECT_EQ(m.run(), MENU_PLAY);
}

TEST_F(FeMenuFrame, HoverSelectsButNeverAnInformationRow) {
    MenuPage* page = m.open(mouse_page);
    MenuRig::motion(300, MenuRig::row_y(3));
    m.run();
    EXPECT_EQ(page->selected, 3);
    MenuRig::motion(300, MenuRig::row_y(1));
    m.run();
    EXPECT_EQ(page->selected, 3);
    MenuRig::motion(300, MenuRig::row_y(6));
    MenuRig::motion(10, MenuRig::row_y(2));  // left of the list
    m.run();
    EXPECT_EQ(page->selected, 6);
    // Clicks outside the list do nothing.
    MenuRig::click(300, 700);
    EXPECT_EQ(m.run(), MENU_QUIT);
    EXPECT_EQ(page->selected, 6);
}

TEST_F(FeMenuFrame, WheelMovesTheSelectionAndAHorizontalOneMovesDown) {
    struct Case {
        int x, y;
        int32_t from, to;
    };
    const Case cases[] = {
        {0, -1, 0, 2},  // down, past the information row
        {1, 0, 0, 2},   // only a horizontal amount: down as well
        {0, 1, 0, 6},   // up from the first wraps to the last
        {0, 3, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " from " << c.from);
        MenuPage* page = m.open(mouse_page);
        page->selected = c.from;
        MenuRig::wheel(c.x, c.y);
        m.run();
        EXPECT_EQ(page->selected, c.to);
    }
}

TEST_F(FeMenuFrame, RightButtonGoesBack) {
    m.open(mouse_page);
    fe_menu_push(MenuRig::TEST_PAGE, 0);
    ASSERT_EQ(fe_ui.depth, 2);
    MenuRig::click(300, 300, SDL_BUTTON_RIGHT);
    m.run();
    EXPECT_EQ(fe_ui.depth, 1);
    // On the pause menu's first page back resumes the game.
    m.open(mouse_page, 1);
    MenuRig::click(300, 300, SDL_BUTTON_RIGHT);
    EXPECT_EQ(m.run(), MENU_RESUME);
}

TEST_F(FeMenuFrame, ACaptureBlocksClicksWheelAndCommands) {
    MenuPage* page = m.open(mouse_page);
    page->selected = 4;
    MenuRig::key(SDL_SCANCODE_DOWN);         // queued as a command before the capture starts
    MenuRig::click(700, MenuRig::row_y(4));  // starts the capture
    MenuRig::wheel(0, -1);
    MenuRig::click(1000, MenuRig::row_y(2));
    MenuRig::click(300, 300, SDL_BUTTON_RIGHT);
    m.ctx->test_mode = 0;
    fe_menu_frame_reset();
    m.ctx->ui_script = "down,quit";
    EXPECT_EQ(m.run(), MENU_QUIT);
    EXPECT_EQ(fe_ui.rebind_control, 1);
    EXPECT_EQ(page->selected, 4);
    EXPECT_FLOAT_EQ(g_slider, 1.0f);
    EXPECT_EQ(fe_ui.depth, 1);
}

TEST_F(FeMenuFrame, DraggingMovesThePlacedGadgetWithinItsBounds) {
    struct Case {
        float x, y;
        float gx, gy;
    };
    // x / 1280 - 0.03 and y / 720 - 0.03, kept within 0 .. 0.95.
    const Case cases[] = {{640, 360, 0.47f, 0.47f}, {1280, 720, 0.95f, 0.95f}, {10, 5, 0, 0}};
    m.open(mouse_page);
    fe_menu_frame.logical_w = 1280;
    fe_menu_frame.logical_h = 720;
    fe_ui.placing_gadget = 3;
    GadgetPlacement& g = m.ctx->settings.gadgets[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g.x = g.y = 0.5f;
        const SDL_Event e = MenuRig::motion_event(c.x, c.y, SDL_BUTTON_LMASK);
        fe_menu_mouse_event(&e);
        EXPECT_NEAR(g.x, c.gx, 1e-5);
        EXPECT_NEAR(g.y, c.gy, 1e-5);
    }
    // Without the button held nothing moves; the right button ends the placement and
    // is not taken as back.
    g.x = g.y = 0.5f;
    const SDL_Event hover = MenuRig::motion_event(100, 100, 0);
    fe_menu_mouse_event(&hover);
    EXPECT_FLOAT_EQ(g.x, 0.5f);
    fe_menu_push(MenuRig::TEST_PAGE, 0);
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    fe_menu_mouse_event(&right);
    EXPECT_EQ(fe_ui.placing_gadget, 0);
    EXPECT_EQ(fe_ui.depth, 2);
    // While a capture runs without a placement the pointer selects nothing.
    fe_ui.rebinding = 1;
    const SDL_Event over = MenuRig::motion_event(300, MenuRig::row_y(3), 0);
    fe_menu_mouse_event(&over);
    EXPECT_EQ(fe_menu_top()->selected, 0);
    fe_ui.rebinding = 0;
}

TEST_F(FeMenuFrame, LeavingDropsTheMenuRequestAndResumesGameInputOnlyAfterThePause) {
    // Esc in the pause menu resumes the game; its menu request must not reopen the menu.
    fe_input_suppress(0);
    m.open(mouse_page, 1);
    MenuRig::key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(m.run(), MENU_RESUME);
    EXPECT_EQ(fe_input_menu_requested(), 0);
    uint32_t words[2];
    EXPECT_EQ(fe_input_live(words), 0);  // game input on again

    // The start menu leaves game input off, and Esc pressed in it does not open the
    // pause menu in the game started next.
    m.open(mouse_page, 0);
    MenuRig::key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(m.run(), MENU_QUIT);
    EXPECT_EQ(fe_input_menu_requested(), 0);
    EXPECT_EQ(fe_input_live(words), 1);
}

TEST_F(FeMenuFrame, F12TakesAScreenshotOnlyInThePauseMenuOfARunningGame) {
    struct Case {
        int32_t pause, in_game;
        const char* toast;
    };
    const Case cases[] = {{1, 1, "No frame to capture"}, {0, 0, ""}, {1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pause << c.in_game);
        m.ctx->toast_text[0] = 0;
        m.ctx->in_game = c.in_game;
        m.open(mouse_page, c.pause);
        MenuRig::key(SDL_SCANCODE_F12);
        m.run();
        EXPECT_STREQ(m.ctx->toast_text, c.toast);
    }
}

}  // namespace
