/*
 * Feeds made-up SDL events to the menu input module and reads back the commands it queues. The
 * queue, the menu request, the binding source, a running capture and the held directions are state
 * of the module, not of a test, so the fixture resets the module around each test. Events go in
 * through fe_test_send and commands come out through fe_test_drain, which leaves the queue empty
 * for the next step. Navigation takes its time as an argument, so repeats are checked to the
 * millisecond without waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fe_input.h"
#include "fe_input_rig.h"

namespace {

using Commands = std::vector<int32_t>;

class FeInputQueue : public testing::Test {
protected:
    // Resetting before as well as after keeps out whatever other tests in the same program left
    // behind, and passes nothing on to them.
    void SetUp() override { fe_test_reset_input(); }
    void TearDown() override { fe_test_reset_input(); }
};

TEST_F(FeInputQueue, KeysGiveCommands) {
    struct Case {
        SDL_Scancode key;
        int32_t command;
    } cases[] = {
        {SDL_SCANCODE_UP, UI_UP},          {SDL_SCANCODE_DOWN, UI_DOWN},
        {SDL_SCANCODE_LEFT, UI_LEFT},      {SDL_SCANCODE_RIGHT, UI_RIGHT},
        {SDL_SCANCODE_RETURN, UI_OK},      {SDL_SCANCODE_SPACE, UI_OK},
        {SDL_SCANCODE_KP_ENTER, UI_OK},    {SDL_SCANCODE_BACKSPACE, UI_BACK},
        {SDL_SCANCODE_PAGEUP, UI_PAGE_UP}, {SDL_SCANCODE_PAGEDOWN, UI_PAGE_DOWN},
        {SDL_SCANCODE_DELETE, UI_X},       {SDL_SCANCODE_TAB, UI_Y},
        {SDL_SCANCODE_ESCAPE, UI_MENU},
    };
    for (const Case& c : cases) {
        // Draining after each key ties a wrong or extra command to the key that caused it.
        fe_test_send(fe_test_key(c.key));
        EXPECT_EQ(fe_test_drain(), Commands{c.command}) << SDL_GetScancodeName(c.key);
    }
    fe_test_send(fe_test_key(SDL_SCANCODE_Z));
    fe_test_send(fe_test_key(SDL_SCANCODE_F2));
    EXPECT_EQ(fe_test_drain(), Commands{}) << "game keys give no commands";
}

TEST_F(FeInputQueue, EscapeRequestsTheMenuButNotOnRepeat) {
    // The second argument marks the event as a key repeat, as SDL sends while a key is held.
    fe_test_send(fe_test_key(SDL_SCANCODE_DOWN, 1));
    fe_test_send(fe_test_key(SDL_SCANCODE_ESCAPE, 1));
    EXPECT_EQ(fe_test_drain(), Commands{UI_DOWN}) << "held arrows repeat, Escape does not";
    EXPECT_EQ(fe_input_menu_requested(), 0);
    fe_test_send(fe_test_key(SDL_SCANCODE_ESCAPE));
    EXPECT_EQ(fe_input_menu_requested(), 1);
    EXPECT_EQ(fe_input_menu_requested(), 0) << "reading clears the request";
}

TEST_F(FeInputQueue, HoldsSixtyThreeCommands) {
    // The last key differs from the other 63, which shows which command is dropped when the queue
    // is full: the newest, while the older ones keep their places.
    for (int i = 0; i < 64; ++i) fe_test_send(fe_test_key(i < 63 ? SDL_SCANCODE_DOWN : SDL_SCANCODE_UP));
    Commands got = fe_test_drain();
    EXPECT_EQ(got, Commands(63, UI_DOWN)) << "the 64th is lost";
    // An empty queue pops 0, so 0 cannot serve as a command.
    EXPECT_EQ(fe_ui_command_pop(), 0);
    fe_test_send(fe_test_key(SDL_SCANCODE_UP));
    EXPECT_EQ(fe_test_drain(), Commands{UI_UP}) << "after popping there is room again";
}

TEST_F(FeInputQueue, PadButtonsWithoutBindings) {
    // No bindings are set, so the fixed button map applies and Guide opens the menu. The D-pad
    // gives no command from its button event; fe_snapshot_directions reads it as a direction
    // instead.
    struct Case {
        int button;
        Commands commands;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, {UI_OK}},           {SDL_CONTROLLER_BUTTON_B, {UI_BACK}},
        {SDL_CONTROLLER_BUTTON_X, {UI_X}},            {SDL_CONTROLLER_BUTTON_Y, {UI_Y}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {UI_PAGE_UP}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {UI_PAGE_DOWN}},
        {SDL_CONTROLLER_BUTTON_GUIDE, {UI_MENU}},     {SDL_CONTROLLER_BUTTON_START, {}},
        {SDL_CONTROLLER_BUTTON_BACK, {}},             {SDL_CONTROLLER_BUTTON_DPAD_UP, {}},
    };
    for (const Case& c : cases) {
        fe_test_send(fe_test_button(0, c.button));
        EXPECT_EQ(fe_test_drain(), c.commands) << "button " << c.button;
    }
}

TEST_F(FeInputQueue, MenuButtonFromTheBindings) {
    GameProfile p{};
    InputBindings b{};
    // Y would otherwise give UI_Y; the menu binding is looked at before the fixed map.
    b.menu_pad = SDL_CONTROLLER_BUTTON_Y;
    fe_input_set_source(&p, &b);
    fe_test_send(fe_test_button(0, SDL_CONTROLLER_BUTTON_Y));
    EXPECT_EQ(fe_test_drain(), Commands{UI_MENU});
    // The request is kept apart from the queue: draining UI_MENU has not cleared it.
    EXPECT_EQ(fe_input_menu_requested(), 1);
    fe_test_send(fe_test_button(0, SDL_CONTROLLER_BUTTON_GUIDE));
    EXPECT_EQ(fe_test_drain(), Commands{}) << "Guide is not the menu button then";
    fe_test_send(fe_test_button(0, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(fe_test_drain(), Commands{UI_OK});
    // Changing b in place is enough, with no second fe_input_set_source call: the module reads
    // through the pointer, so p and b must live as long as they are the source. With -1 no menu
    // button is bound and Guide takes the role again.
    b.menu_pad = -1;
    fe_test_send(fe_test_button(0, SDL_CONTROLLER_BUTTON_GUIDE));
    EXPECT_EQ(fe_test_drain(), Commands{UI_MENU});
}

TEST_F(FeInputQueue, CaptureTakesOneKeyOrButton) {
    int32_t kind = -1, code = -1;
    EXPECT_EQ(fe_input_rebinding_active(), 0);
    fe_input_capture_begin();
    EXPECT_EQ(fe_input_rebinding_active(), 1);
    // Until something is captured, taking returns 0 and the capture goes on, so a caller can poll
    // it.
    EXPECT_EQ(fe_input_capture_take(&kind, &code), 0);
    fe_test_send(fe_test_key(SDL_SCANCODE_Q, 1));
    EXPECT_EQ(fe_input_capture_take(&kind, &code), 0) << "a repeat does not finish the capture";
    // Up is used because it normally queues UI_UP, so the empty queue proves that the capture
    // swallowed it.
    fe_test_send(fe_test_key(SDL_SCANCODE_UP));
    EXPECT_EQ(fe_test_drain(), Commands{}) << "a captured key is no command";
    ASSERT_EQ(fe_input_capture_take(&kind, &code), 1);
    // Kind 0 means that the code is a scancode, kind 1 that it is a pad code. The two number
    // ranges overlap, so the code means nothing without its kind.
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(code, SDL_SCANCODE_UP);
    EXPECT_EQ(fe_input_rebinding_active(), 0);

    fe_input_capture_begin();
    fe_test_send(fe_test_button(0, SDL_CONTROLLER_BUTTON_B));
    ASSERT_EQ(fe_input_capture_take(&kind, &code), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(code, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(fe_test_drain(), Commands{});
}

TEST_F(FeInputQueue, CaptureOfTriggersAndCancel) {
    // Sticks are ignored even at full travel. A trigger is captured somewhere above 24000 and at
    // 25000 at the latest, and is reported as PAD_LT or PAD_RT with the pad kind, not as an axis
    // number.
    struct Case {
        int axis, value;
        int captured;
        int32_t code;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 0, 0},
        {SDL_CONTROLLER_AXIS_RIGHTY, -32768, 0, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000, 0, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 24000, 0, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 25000, 1, PAD_LT},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 25000, 1, PAD_RT},
    };
    for (const Case& c : cases) {
        fe_input_capture_begin();
        fe_test_send(fe_test_axis(0, c.axis, c.value));
        int32_t kind = -1, code = -1;
        EXPECT_EQ(fe_input_capture_take(&kind, &code), c.captured) << c.axis << " " << c.value;
        if (c.captured) {
            EXPECT_EQ(kind, 1);
            EXPECT_EQ(code, c.code);
            EXPECT_EQ(fe_input_rebinding_active(), 0) << "taking ends the capture";
            // The capture is over here, so an Escape sent now would raise a menu request instead
            // of cancelling.
            continue;
        }
        EXPECT_EQ(fe_input_rebinding_active(), 1) << "still waiting";
        fe_test_send(fe_test_key(SDL_SCANCODE_ESCAPE));
        EXPECT_EQ(fe_input_rebinding_active(), 0);
        EXPECT_EQ(fe_input_capture_take(&kind, &code), 0) << "Escape captures nothing";
        EXPECT_EQ(fe_input_menu_requested(), 0) << "Escape while capturing is no menu key";
    }
    fe_test_send(fe_test_axis(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000));
    EXPECT_EQ(fe_input_rebinding_active(), 0) << "without a capture axes do nothing";
    EXPECT_EQ(fe_test_drain(), Commands{});
}

TEST_F(FeInputQueue, NavigationRepeats) {
    // Each direction keeps its own deadline. Up fires at 1000 and is next due at 1000 + 380 =
    // 1380, then at 1380 + 85 = 1465. Right is first pressed at 1380, so its first repeat is due
    // only at 1760 and 1465 gives Up alone.
    fe_nav_step(FE_NAV_UP, 1000);
    EXPECT_EQ(fe_test_drain(), Commands{UI_UP});
    EXPECT_EQ(fe_nav_held(), FE_NAV_UP);
    fe_nav_step(FE_NAV_UP, 1379);
    EXPECT_EQ(fe_test_drain(), Commands{}) << "first repeat after 380 ms";
    fe_nav_step(FE_NAV_UP | FE_NAV_RIGHT, 1380);
    EXPECT_EQ(fe_test_drain(), (Commands{UI_UP, UI_RIGHT}));
    fe_nav_step(FE_NAV_UP | FE_NAV_RIGHT, 1464);
    EXPECT_EQ(fe_test_drain(), Commands{});
    fe_nav_step(FE_NAV_UP | FE_NAV_RIGHT, 1465);
    EXPECT_EQ(fe_test_drain(), Commands{UI_UP}) << "then every 85 ms";
    // Up was next due at 1465 + 85 = 1550. Leaving it out of one step drops that deadline, so it
    // fires at once at 1501 as a new press.
    fe_nav_step(FE_NAV_RIGHT, 1500);
    EXPECT_EQ(fe_test_drain(), Commands{});
    fe_nav_step(FE_NAV_UP | FE_NAV_RIGHT, 1501);
    EXPECT_EQ(fe_test_drain(), Commands{UI_UP}) << "a release starts over";
    fe_nav_step(0, 1600);
    EXPECT_EQ(fe_nav_held(), 0u);
}

TEST_F(FeInputQueue, NavigationDeadlinesAdvanceWhenTheQueueIsFull) {
    for (int i = 0; i < 63; ++i) fe_test_send(fe_test_key(SDL_SCANCODE_TAB));
    fe_nav_step(FE_NAV_DOWN, 5000);  // lost: the queue is full
    fe_test_drain();
    // Had the lost press left no deadline, Down would count as new and fire here; instead it waits
    // for 5000 + 380 = 5380.
    fe_nav_step(FE_NAV_DOWN, 5379);
    EXPECT_EQ(fe_test_drain(), Commands{}) << "the lost command still set the deadline";
    fe_nav_step(FE_NAV_DOWN, 5380);
    EXPECT_EQ(fe_test_drain(), Commands{UI_DOWN});
}

TEST_F(FeInputQueue, SuppressionEmptiesTheQueueOnChangeOnly) {
    fe_input_suppress(1);
    // Suppression does not stop key events from queueing; it is the switch from on to off, or off
    // to on, that empties the queue.
    fe_test_send(fe_test_key(SDL_SCANCODE_UP));
    fe_input_suppress(1);
    EXPECT_EQ(fe_test_drain(), Commands{UI_UP}) << "no change, no effect";
    fe_test_send(fe_test_key(SDL_SCANCODE_UP));
    fe_input_suppress(0);
    EXPECT_EQ(fe_test_drain(), Commands{});
    // The words start at 7 so that the zeros below must have been written by the call. Both calls
    // give zero words; only the return value tells suppressed input from input with nothing
    // pressed.
    uint32_t w[2] = {7, 7};
    EXPECT_EQ(fe_input_live(w), 0);
    EXPECT_EQ(w[0], 0u) << "no source, no input";
    EXPECT_EQ(w[1], 0u);
    fe_input_suppress(1);
    w[0] = w[1] = 7;
    EXPECT_EQ(fe_input_live(w), 1);
    EXPECT_EQ(w[0], 0u);
    EXPECT_EQ(w[1], 0u);
}

}  // namespace
