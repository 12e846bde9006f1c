/*
 * Drives the menu through UI commands and checks what comes out: settings, the page stack, the
 * result code, toast texts and files on disk. A test points fill_page at a function that adds
 * rows, pushes a page so that its builder runs, then sends commands to the selected row. Key and
 * button captures take three steps in order: OK starts one, an SDL event supplies the input, and
 * fe_menu_capture_poll settles it. The menu state, the builder table and fill_page are globals
 * shared by the tests, so the fixture sets them up before each test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_actions.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_state_file.h"
#include "fe_test_files.h"

namespace {

// The page the tests act on: filled by the test before each build.
void (*fill_page)(MenuPage*) = nullptr;
// With fill_page null the page gets no rows from here, so a test must set the pointer before its
// first push.
void test_builder(MenuPage* page) {
    if (fill_page) fill_page(page);
}

// Supplies one game, "demo", and a context on the heap. The folders member is declared before ctx,
// so it is constructed first and destroyed last, and outlives the context.
struct ActionFixture : ::testing::Test {
    FeFolders folders{"menu_actions"};
    std::unique_ptr<FeContext> ctx{new FeContext()};
    void SetUp() override {
        fe_menu_state_reset(ctx.get());
        // The same builder goes into each slot, so a page opened by an action is filled by
        // fill_page too. Tests that need a real page replace its slot after this.
        for (auto& b : fe_menu_builders) b = test_builder;
        ctx->profile_count = 1;
        GameProfile& p = ctx->profiles[0];
        std::strcpy(p.game_id, "demo");
        // Tests rely on this order: control 0 is a direction, controls 1 and 2 are buttons.
        p.control_count = 3;
        std::strcpy(p.controls[0].id, "up");
        p.controls[0].bits = 0x1;
        std::strcpy(p.controls[1].id, "btn1");
        p.controls[1].bits = 0x10;
        std::strcpy(p.controls[2].id, "btn2");
        p.controls[2].bits = 0x20;
        // A fixed clock makes toast expiry exact: the state deletion test expects 103.2, which is
        // 100 plus 3.2 seconds.
        ctx->now = 100;
    }
    // Runs while ctx still exists. The globals outlive the fixture, so the builders are removed
    // and the menu is reset without a context before ctx is freed.
    void TearDown() override {
        fill_page = nullptr;
        for (auto& b : fe_menu_builders) b = nullptr;
        fe_menu_state_reset(nullptr);
    }
    MenuItem* selected() { return &fe_menu_top()->items[fe_menu_top()->selected]; }
};

using FeMenuActions = ActionFixture;

// Row 0 is the header, rows 1 to 3 are controls 0 to 2 and row 4 is the menu button. A control's
// row is therefore its index plus one, which matters where tests set selected directly.
void binding_rows(MenuPage* page) {
    fe_menu_add_info(page, "header", nullptr)->arg = 1;
    for (int c = 0; c < 3; ++c) fe_menu_add_item(page, ITEM_BINDING, ACT_BIND, "control")->arg = c;
    fe_menu_add_item(page, ITEM_BINDING, ACT_BIND_MENU_BUTTON, "Menu button");
}

// Hands the event straight to fe_input_event without SDL's queue. Only the scancode is filled in,
// the same kind of value the key bindings store. A running capture reacts at the next
// fe_menu_capture_poll.
void send_key(SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    fe_input_event(&e);
}

void send_button(int button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    fe_input_event(&e);
}

// Triggers arrive as axis motion rather than button presses, so the raw 16-bit value is passed and
// the threshold can be tested to the unit.
void send_trigger(int axis, int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    fe_input_event(&e);
}

TEST_F(FeMenuActions, KeyCaptureMovesTheKeyAndLeavesNothingBehind) {
    InputBindings& b = ctx->settings.input;
    b.keys[0] = {SDL_SCANCODE_W, SDL_SCANCODE_UP};
    b.keys[1] = {SDL_SCANCODE_Z, SDL_SCANCODE_J};
    b.keys[2] = {SDL_SCANCODE_X, 0};
    fill_page = binding_rows;
    fe_menu_push(PAGE_CONTROLLER, 0);
    EXPECT_EQ(fe_menu_top()->selected, 1);  // the header is skipped

    // Control 2, KEY 2 takes Z, which control 1 holds in KEY 1.
    fe_menu_command(UI_DOWN);
    // Two steps down from row 1 reach row 3, control 2; the step right then moves from column 0
    // (KEY 1) to column 1 (KEY 2).
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_RIGHT);
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.rebinding, 1);
    send_key(SDL_SCANCODE_Z);
    fe_menu_capture_poll();
    EXPECT_EQ(fe_ui.rebinding, 0);
    // -2 is the idle value. It must differ from the control indexes, which start at 0, and from
    // -1, which stands for the menu button.
    EXPECT_EQ(fe_ui.rebind_control, -2);
    // 0 means no key. Taking Z empties only the slot that held it; J stays in the other column and
    // does not move up.
    EXPECT_EQ(b.keys[1].key1, 0);
    EXPECT_EQ(b.keys[1].key2, SDL_SCANCODE_J);
    EXPECT_EQ(b.keys[2].key2, SDL_SCANCODE_Z);
    EXPECT_EQ(b.keys[2].key1, SDL_SCANCODE_X);

    // The key already in the other column of the same control moves over.
    fe_menu_command(UI_LEFT);
    fe_menu_command(UI_OK);
    send_key(SDL_SCANCODE_Z);
    fe_menu_capture_poll();
    // Control 2 goes from {X, Z} to {Z, 0}: the captured key overwrites X, and its old slot is
    // emptied so that one key is not bound twice.
    EXPECT_EQ(b.keys[2].key1, SDL_SCANCODE_Z);
    EXPECT_EQ(b.keys[2].key2, 0);
    EXPECT_TRUE(fe_test_exists(folders.config() + "/games/demo.json"));  // saved at once
}

TEST_F(FeMenuActions, CapturesRefuseTheWrongKindWithTheirToasts) {
    InputBindings& b = ctx->settings.input;
    b.keys[1] = {SDL_SCANCODE_Z, 0};
    // Button 0 is a real button, so an empty pad slot is -1 and not 0 as for keys.
    b.pad[1] = 0;
    b.pad[2] = 1;
    b.menu_pad = -1;
    fill_page = binding_rows;
    fe_menu_push(PAGE_CONTROLLER, 0);
    // Column 2 is the controller column; 0 and 1 are the two key columns.
    fe_ui.binding_column = 2;
    fe_menu_top()->selected = 3;  // control 2

    fe_menu_command(UI_OK);
    send_key(SDL_SCANCODE_Q);
    fe_menu_capture_poll();
    EXPECT_STREQ(ctx->toast_text, "That column takes a controller button");
    EXPECT_EQ(b.pad[2], 1);
    // A refused input also ends the capture, so the next attempt needs a new OK.
    EXPECT_EQ(fe_ui.rebinding, 0);

    // A button used by another control moves; that control is left with none.
    fe_menu_command(UI_OK);
    send_button(0);
    fe_menu_capture_poll();
    EXPECT_EQ(b.pad[2], 0);
    EXPECT_EQ(b.pad[1], -1);

    fe_ui.binding_column = 0;
    fe_menu_command(UI_OK);
    send_button(3);
    fe_menu_capture_poll();
    EXPECT_STREQ(ctx->toast_text, "That column takes a keyboard key");
    EXPECT_EQ(b.keys[2].key1, 0);

    fe_menu_top()->selected = 4;  // the menu button row
    fe_menu_command(UI_OK);
    send_key(SDL_SCANCODE_Q);
    fe_menu_capture_poll();
    EXPECT_STREQ(ctx->toast_text, "Menu button must be a gamepad button");
    EXPECT_EQ(b.menu_pad, -1);
    // The column is still 0 from the step above, yet a button is accepted: this row takes a
    // gamepad button whatever column is selected.
    fe_menu_command(UI_OK);
    send_button(SDL_CONTROLLER_BUTTON_BACK);
    fe_menu_capture_poll();
    EXPECT_EQ(b.menu_pad, SDL_CONTROLLER_BUTTON_BACK);
    // rfind with position 0 tests for a prefix, so the button's name after it is left open.
    EXPECT_EQ(std::string(ctx->toast_text).rfind("Menu button: ", 0), 0u);
}

TEST_F(FeMenuActions, TriggersCaptureOnlyPastTheirThreshold) {
    InputBindings& b = ctx->settings.input;
    fill_page = binding_rows;
    fe_menu_push(PAGE_CONTROLLER, 0);
    fe_ui.binding_column = 2;
    fe_menu_top()->selected = 2;  // control 1
    fe_menu_command(UI_OK);
    // 24000 and 24001 pin the comparison as strictly greater. The capture stays open after a value
    // that is too low, so the second event needs no new OK.
    send_trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 24000);
    fe_menu_capture_poll();
    EXPECT_EQ(fe_ui.rebinding, 1);  // not pressed far enough yet
    send_trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 24001);
    fe_menu_capture_poll();
    EXPECT_EQ(b.pad[1], PAD_RT);

    // Esc cancels: the capture ends and nothing changes.
    fe_menu_command(UI_OK);
    // Esc is a key sent while the controller column is waiting; it has to be taken as cancel
    // before the check for the wrong kind of input.
    send_key(SDL_SCANCODE_ESCAPE);
    fe_menu_capture_poll();
    EXPECT_EQ(fe_ui.rebinding, 0);
    EXPECT_EQ(b.pad[1], PAD_RT);
}

TEST_F(FeMenuActions, DirectionsRefuseThePadColumnAndColumnsStayInRange) {
    fill_page = binding_rows;
    fe_menu_push(PAGE_CONTROLLER, 0);
    // Four presses are more than the three columns, so stopping at 0 and at 2 shows that the
    // column is clamped and does not wrap.
    for (int i = 0; i < 4; ++i) fe_menu_command(UI_LEFT);
    EXPECT_EQ(fe_ui.binding_column, 0);
    for (int i = 0; i < 4; ++i) fe_menu_command(UI_RIGHT);
    EXPECT_EQ(fe_ui.binding_column, 2);
    fe_menu_command(UI_OK);  // control 0 is "up"
    EXPECT_EQ(fe_ui.rebinding, 0);
    EXPECT_STREQ(ctx->toast_text, "Directions always use the D-pad / left stick");

    // Written directly because the menu refuses to capture this slot. Clearing it with X is still
    // allowed and leaves -1.
    ctx->settings.input.pad[0] = 5;
    fe_menu_command(UI_X);
    EXPECT_EQ(ctx->settings.input.pad[0], -1);
}

// The rows keep pointers to these values, so they must outlive the builder call. The fixture does
// not reset them; the test assigns each one before stepping it.
float slider_value;
int32_t toggle_value, choice_value;
const char* const CHOICES[] = {"a", "b", "c"};

// The test walks these five rows from top to bottom, so their order matters. The two disabled rows
// differ only in the hint, which decides the toast.
void value_rows(MenuPage* page) {
    MenuItem* s = fe_menu_add_item(page, ITEM_SLIDER, ACT_NONE, "slider");
    s->fvalue = &slider_value;
    s->min = 0;
    s->max = 1;
    s->step = 0.05f;
    MenuItem* t = fe_menu_add_item(page, ITEM_TOGGLE, ACT_NONE, "toggle");
    t->ivalue = &toggle_value;
    MenuItem* c = fe_menu_add_item(page, ITEM_CHOICE, ACT_NONE, "choice");
    c->ivalue = &choice_value;
    c->choice_count = 3;
    c->choices = CHOICES;
    MenuItem* d = fe_menu_add_action(page, ACT_START, "Start", nullptr);
    d->disabled = 1;
    MenuItem* e = fe_menu_add_action(page, ACT_START, "Start", nullptr);
    e->disabled = 1;
    std::strcpy(e->hint, "Choose a ROM set first");
}

TEST_F(FeMenuActions, SlidersTogglesAndChoicesStep) {
    fill_page = value_rows;
    fe_menu_push(PAGE_EXTRAS, 0);
    slider_value = 0.95f;
    fe_menu_command(UI_RIGHT);
    EXPECT_FLOAT_EQ(slider_value, 1.0f);
    fe_menu_command(UI_RIGHT);
    EXPECT_FLOAT_EQ(slider_value, 1.0f);
    fe_menu_command(UI_OK);  // OK leaves a slider alone
    EXPECT_FLOAT_EQ(slider_value, 1.0f);
    // One step down would give 0.02 - 0.05 = -0.03, so the slider must stop at its minimum.
    slider_value = 0.02f;
    fe_menu_command(UI_LEFT);
    EXPECT_FLOAT_EQ(slider_value, 0.0f);

    toggle_value = 0;
    fe_menu_command(UI_DOWN);
    // A toggle flips on either direction as well as on OK, so left turns 0 into 1.
    fe_menu_command(UI_LEFT);
    EXPECT_EQ(toggle_value, 1);
    fe_menu_command(UI_OK);
    EXPECT_EQ(toggle_value, 0);

    choice_value = 0;
    fe_menu_command(UI_DOWN);
    // Left from 0 wraps to 2, the last of three choices; OK steps forward and wraps back to 0.
    fe_menu_command(UI_LEFT);
    EXPECT_EQ(choice_value, 2);
    fe_menu_command(UI_OK);
    EXPECT_EQ(choice_value, 0);
    // Indexes at the ends of int32 step without overflowing, onto the list of three:
    // (2^31 - 1 + 1) mod 3 = 2 and (-2^31 - 1) mod 3 = 0.
    choice_value = INT32_MAX;
    fe_menu_command(UI_RIGHT);
    EXPECT_EQ(choice_value, 2);
    choice_value = INT32_MIN;
    fe_menu_command(UI_LEFT);
    EXPECT_EQ(choice_value, 0);

    // Unlike the info header, a disabled row can be selected; OK on it only explains itself, and
    // the result stays 0.
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_OK);
    EXPECT_STREQ(ctx->toast_text, "Not available");
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_OK);
    EXPECT_STREQ(ctx->toast_text, "Choose a ROM set first");
    EXPECT_EQ(fe_ui.result, 0);
    fe_menu_command(UI_DOWN);  // wraps to the first item
    EXPECT_EQ(fe_menu_top()->selected, 0);
    fe_menu_command(UI_PAGE_UP);
    EXPECT_EQ(fe_menu_top()->selected, 0);  // five up from 0 of 5
}

// The sliders point into the live settings, so a step changes them at once. The context is reached
// through fe_ui because a builder receives only the page.
void crt_rows(MenuPage* page) {
    GameSettings& s = fe_ui.ctx->settings;
    MenuItem* m = fe_menu_add_item(page, ITEM_SLIDER, ACT_APPLY_DISPLAY, "Scanline intensity");
    m->fvalue = &s.scan;
    m->max = 1;
    m->step = 0.05f;
    m = fe_menu_add_item(page, ITEM_SLIDER, ACT_APPLY_DISPLAY, "Brightness");
    m->fvalue = &s.bright;
    m->min = 0.5f;
    m->max = 1.5f;
    m->step = 0.05f;
}

TEST_F(FeMenuActions, RaisingAnEffectWithCrtOffTurnsCrtOn) {
    fill_page = crt_rows;
    fe_menu_push(PAGE_CRT, 0);
    ctx->settings.crt = 0;
    // Starts in the middle of 0.5 to 1.5, so the step right really raises the brightness and the
    // unchanged crt flag means something.
    ctx->settings.bright = 1;
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_RIGHT);
    EXPECT_EQ(ctx->settings.crt, 0);  // brightness is no CRT effect
    fe_menu_command(UI_UP);
    fe_menu_command(UI_LEFT);  // scan stays 0
    EXPECT_EQ(ctx->settings.crt, 0);
    fe_menu_command(UI_RIGHT);
    EXPECT_FLOAT_EQ(ctx->settings.scan, 0.05f);
    EXPECT_EQ(ctx->settings.crt, 1);
}

// Fills the pushed Display page as well, so both levels of the stack show the same three rows.
void pause_rows(MenuPage* page) {
    fe_menu_add_action(page, ACT_RESUME, "Resume", nullptr);
    fe_menu_add_action(page, ACT_DISPLAY_PAGE, "Display", nullptr);
    fe_menu_add_action(page, ACT_EXIT, "Quit", nullptr);
}

TEST_F(FeMenuActions, BackPopsAndMenuResumesInThePauseMenu) {
    fill_page = pause_rows;
    fe_ui.pause_mode = 1;
    fe_menu_push(PAGE_PAUSE, 0);
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.depth, 2);
    fe_menu_command(UI_BACK);
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_EQ(fe_ui.result, 0);
    // The lower page keeps its selection while another is on top, so going back lands on the row
    // that opened it.
    EXPECT_EQ(fe_menu_top()->selected, 1);
    // On the first page of the pause menu there is nothing to pop, so back resumes the game.
    fe_menu_command(UI_BACK);
    EXPECT_EQ(fe_ui.result, MENU_RESUME);

    // Nothing here consumes the result, so it is cleared by hand to let the next command prove
    // that it set it.
    fe_ui.result = 0;
    fe_menu_command(UI_OK);
    fe_menu_command(UI_MENU);
    EXPECT_EQ(fe_ui.result, MENU_RESUME);  // from any page at once

    fe_ui.pause_mode = 0;
    fe_ui.result = 0;
    // Outside pause mode the menu command returns to the first page, and there it does nothing.
    fe_menu_command(UI_MENU);
    EXPECT_EQ(fe_ui.depth, 1);
    fe_menu_command(UI_MENU);
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_EQ(fe_ui.result, 0);
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.result, MENU_QUIT);
    // The same row gives a different result by mode: MENU_QUIT from the start menu, MENU_EXIT_GAME
    // while paused.
    fe_ui.pause_mode = 1;
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.result, MENU_EXIT_GAME);
}

void slot_rows(MenuPage* page) {
    for (int s = 0; s < 3; ++s) fe_menu_add_item(page, ITEM_SLOT, ACT_LOAD_SLOT, "slot")->arg = s;
}

TEST_F(FeMenuActions, DeletingAStateAsksFirstThenRemovesTheFileAndToasts) {
    ASSERT_EQ(fe_state_write("demo", 2, nullptr, nullptr), 1);
    char path[900];
    ASSERT_TRUE(fe_state_path("demo", 2, path, sizeof path));
    fill_page = slot_rows;
    // Only the confirm page is the real one; the slot list still comes from slot_rows.
    fe_menu_builders[PAGE_CONFIRM] = fe_page_confirm;
    fe_menu_push(PAGE_LOAD_STATE, 0);
    // Set to 1 so that the 0 expected after the deletion shows that the deletion cleared it.
    fe_ui.slots_loaded = 1;
    fe_menu_top()->selected = 2;

    // The key asks; "No" leaves the state where it was.
    fe_menu_command(UI_X);
    ASSERT_EQ(fe_ui.depth, 2);
    EXPECT_EQ(fe_menu_top()->type, PAGE_CONFIRM);
    // The number shown is not the index: slot index 2 is called "Slot 1".
    EXPECT_STREQ(fe_menu_top()->items[0].label, "Delete Slot 1?");
    EXPECT_TRUE(fe_test_exists(path));
    // The question is row 0 and "Yes" is selected on opening, so one step down reaches "No".
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_TRUE(fe_test_exists(path));
    EXPECT_STREQ(ctx->toast_text, "");

    // "Yes" deletes it and comes back to the slot list.
    fe_menu_command(UI_X);
    ASSERT_EQ(fe_ui.depth, 2);
    EXPECT_TRUE(fe_test_exists(path));
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_EQ(fe_menu_top()->type, PAGE_LOAD_STATE);
    EXPECT_FALSE(fe_test_exists(path));
    EXPECT_EQ(fe_ui.slots_loaded, 0);
    EXPECT_STREQ(ctx->toast_text, "State deleted");
    EXPECT_DOUBLE_EQ(ctx->toast_until, 103.2);

    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.result, MENU_PLAY_SLOT);
    EXPECT_EQ(fe_ui.result_slot, 2);
}

TEST_F(FeMenuActions, GadgetPlacementMovesWithinItsBounds) {
    fill_page = [](MenuPage* page) { fe_menu_add_action(page, ACT_GADGET_MOVE, "Move", nullptr); };
    fe_menu_push(PAGE_GADGET, 4);
    GadgetPlacement& g = ctx->settings.gadgets[4];
    // Values close to the limits: x 0.002 stops at 0 and scale 1.95 stops at 2, while y has room
    // and moves one step, from 0.5 to 0.504.
    g = {1, 0.002f, 0.5f, 1.95f};
    fe_menu_command(UI_OK);
    // Holds the gadget index plus one, 4 + 1 = 5, so that 0 can mean that nothing is being placed.
    EXPECT_EQ(fe_ui.placing_gadget, 5);
    fe_menu_command(UI_LEFT);
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_PAGE_DOWN);
    EXPECT_FLOAT_EQ(g.x, 0);
    EXPECT_FLOAT_EQ(g.y, 0.504f);
    EXPECT_FLOAT_EQ(g.scale, 2);
    fe_menu_command(UI_X);  // ignored
    fe_menu_command(UI_BACK);
    EXPECT_EQ(fe_ui.placing_gadget, 0);
    EXPECT_EQ(fe_ui.depth, 1);  // back ended the placement, not the page
}

TEST_F(FeMenuActions, CyclingWithoutAnotherUsableGameChangesNothing) {
    fill_page = [](MenuPage* page) { fe_menu_add_action(page, ACT_CYCLE_GAME, "Game", nullptr); };
    ctx->profile_count = 3;
    // The current game sits in the middle, with a neighbour on both sides, and is the only one
    // given an adapter. Stepping either way must pass over games 0 and 2 and end where it began.
    ctx->current = 1;
    AdapterDescriptor dummy{};
    ctx->adapters[1] = &dummy;
    fe_menu_push(PAGE_GAME_ROM, 0);
    fe_menu_command(UI_RIGHT);
    fe_menu_command(UI_LEFT);
    EXPECT_EQ(ctx->current, 1);
}

TEST_F(FeMenuActions, ConfirmPageAsksAndNoGoesBack) {
    fill_page = [](MenuPage* page) {
        if (page->type == PAGE_CONFIRM) {
            // The text is read while the page is built, so the action must set confirm_text before
            // it pushes the confirm page.
            fe_menu_add_info(page, fe_ui.confirm_text, nullptr);
            fe_menu_add_action(page, ACT_CONFIRM_YES, "Yes", nullptr);
            fe_menu_add_action(page, ACT_CONFIRM_NO, "No", nullptr);
        } else {
            fe_menu_add_action(page, ACT_RESET_SETTINGS, "Reset", nullptr);
        }
    };
    fe_menu_push(PAGE_EXTRAS, 0);
    fe_menu_command(UI_OK);
    ASSERT_EQ(fe_menu_top()->type, PAGE_CONFIRM);
    EXPECT_STREQ(fe_ui.confirm_text, "Reset all settings for this game?");
    EXPECT_EQ(fe_menu_top()->selected, 1);
    fe_menu_command(UI_DOWN);
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.depth, 1);
}

// Clearing the ROM choice forgets a path the player may have searched for: it asks as
// deleting a state does, and tells what it did.
TEST_F(FeMenuActions, ClearingTheRomSelectionAsksFirstAndToasts) {
    fe_menu_builders[PAGE_GAME_ROM] = fe_page_game_rom;
    fe_menu_builders[PAGE_CONFIRM] = fe_page_confirm;
    std::strcpy(ctx->settings.rom_path, "/games/vexmoor.zip");
    fe_menu_push(PAGE_GAME_ROM, 0);
    MenuPage* page = fe_menu_top();
    // The real page decides where the row stands, so it is looked up by its action. -1 means not
    // found, and the assertion stops the test before it is used as an index.
    int32_t row = -1;
    for (int32_t i = 0; i < page->count; ++i)
        if (page->items[i].action == ACT_CLEAR_ROM) row = i;
    ASSERT_GE(row, 0);

    page->selected = row;
    fe_menu_command(UI_OK);
    ASSERT_EQ(fe_menu_top()->type, PAGE_CONFIRM);
    EXPECT_STREQ(fe_menu_top()->items[0].label, "Clear the ROM selection?");
    fe_menu_command(UI_DOWN);  // "No"
    fe_menu_command(UI_OK);
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_STREQ(ctx->settings.rom_path, "/games/vexmoor.zip");
    EXPECT_STREQ(ctx->toast_text, "");

    fe_menu_top()->selected = row;
    fe_menu_command(UI_OK);
    fe_menu_command(UI_OK);  // "Yes"
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_STREQ(ctx->settings.rom_path, "");
    EXPECT_EQ(ctx->rom_ok, 0);
    EXPECT_STREQ(ctx->toast_text, "ROM selection cleared");
    // With no path left the Clear row is gone and the list is shorter, so the selection must still
    // fall inside it.
    page = fe_menu_top();
    for (int32_t i = 0; i < page->count; ++i) EXPECT_NE(page->items[i].action, ACT_CLEAR_ROM);
    EXPECT_LT(page->selected, page->count);
    // Matches the saved text exactly, including the tab after the colon, so a change in the JSON
    // layout fails here too.
    EXPECT_NE(fe_test_read(folders.config() + "/games/demo.json").find("\"rom_path\":\t\"\""), std::string::npos)
        << fe_test_read(folders.config() + "/games/demo.json");
}

// A search that finds nothing says which names it looked for and where: all of it on
// standard error, the home folder written "~" in the toast.
TEST_F(FeMenuActions, FailedScanNamesTheFilesAndFoldersItTried) {
    const std::string home = folders.root + "/h";
    // Fixes the variables for this test, so the expected folder list does not depend on the
    // machine's own home folder.
    ScopedEnv env{{"HOME", home.c_str()}, {"USERPROFILE", nullptr}, {"OWD", nullptr}};
    GameProfile& p = ctx->profiles[0];
    p.archive_count = 1;
    std::strcpy(p.archives[0], "vexmoor.zip");
    fill_page = [](MenuPage* page) { fe_menu_add_action(page, ACT_SCAN_ROMS, "Scan common folders", nullptr); };
    fe_menu_push(PAGE_GAME_ROM, 0);

    // SDL may return null here, and the string it allocates must be released with SDL_free, so it
    // is copied first.
    char* base_path = SDL_GetBasePath();
    std::string base = base_path ? base_path : "";
    SDL_free(base_path);
    // Drops one trailing separator; the size check keeps a bare "/" from becoming empty.
    if (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    std::string full = "., " + (base.empty() ? std::string() : base + ", ");
    std::string shown = full;
    // The texts are compared whole, so this order is the order of the search.
    for (const char* sub : {"Downloads", "roms", "ROMs", "Desktop", "Games", "Documents"}) {
        full += home + "/" + sub + ", ";
        shown += std::string("~/") + sub + ", ";
    }
    // The two texts end differently: the full list closes with a slash after the home folder, the
    // short one with a bare "~".
    full += home + "/";
    shown += "~";

    testing::internal::CaptureStderr();
    fe_menu_command(UI_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ROM search: no valid vexmoor.zip or demo in " + full + "\n");
    // The toast keeps at most 159 characters, so the expected text is cut at the same point.
    EXPECT_EQ(std::string(ctx->toast_text),
              ("No valid ROM found: looked for vexmoor.zip or demo in " + shown).substr(0, 159));
    EXPECT_STREQ(ctx->settings.rom_path, "");
}

}  // namespace
