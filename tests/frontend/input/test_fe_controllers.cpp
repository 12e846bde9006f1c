// Controller slots, hot-plug and held-button handling, driven through SDL's virtual
// game controllers (no real devices).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fe_adapter.h"
#include "fe_input.h"
#include "fe_input_rig.h"
#include "fe_settings.h"

namespace {

using Commands = std::vector<int32_t>;

// Each test works on two sides: it moves the virtual pads through its own joystick handles, and
// checks what the input module makes of them. The helpers take a pad's position in handles, which
// is also its device index as long as virtual pads are the only devices and none is detached
// before TearDown.
class FeControllers : public testing::Test {
protected:
    std::vector<SDL_Joystick*> handles;  // the test's own handle on each virtual pad
    GameProfile profile{};
    GameSettings settings{};

    void SetUp() override {
        // A failure here skips the test's body, but TearDown still runs.
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        fe_test_reset_input();
        for (const char* id : {"up", "btn1", "start"}) {
            ProfileControl& c = profile.controls[profile.control_count++];
            std::strcpy(c.id, id);
            c.bits = fe_input_bit_for_name(id);
        }
        fe_settings_defaults(&settings, &profile);  // btn1 on A, start on Start
    }

    // The module lets go of its controllers before the pads vanish, and the reset drops the
    // source, which points into this fixture. Pads are detached from the last index down because
    // removing one moves the later ones down.
    void TearDown() override {
        fe_controllers_close();
        fe_test_reset_input();
        for (SDL_Joystick* j : handles) SDL_JoystickClose(j);
        for (int i = static_cast<int>(handles.size()) - 1; i >= 0; --i) SDL_JoystickDetachVirtual(i);
        SDL_Quit();
    }

    // Plugs in a virtual pad; returns its device index.
    int plug() {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        static const char* names[] = {"pad 0", "pad 1", "pad 2", "pad 3", "pad 4", "pad 5"};
        // The name tells the pads apart in the slot checks; six names allow six pads in one test.
        d.name = names[handles.size()];
        int index = SDL_JoystickAttachVirtualEx(&d);
        EXPECT_GE(index, 0) << SDL_GetError();
        handles.push_back(SDL_JoystickOpen(index));
        return index;
    }
    SDL_JoystickID id(int index) { return SDL_JoystickInstanceID(handles[index]); }
    void button(int index, int b, int down) {
        SDL_JoystickSetVirtualButton(handles[index], b, static_cast<Uint8>(down));
        // Setting a virtual button only stores the new value; the update makes it the state that
        // controller reads see, without an event loop.
        SDL_GameControllerUpdate();
    }
    void axis(int index, int a, int value) {
        SDL_JoystickSetVirtualAxis(handles[index], a, static_cast<Sint16>(value));
        SDL_GameControllerUpdate();
    }
    // SDL finds only controllers that are open, and the test's own handles are joystick handles,
    // so this shows whether the module still holds the pad.
    bool open(int index) { return SDL_GameControllerFromInstanceID(id(index)) != nullptr; }
    uint32_t live_p1() {
        uint32_t w[2];
        fe_input_live(w);
        return w[0];
    }
};

TEST_F(FeControllers, FifthControllerIsClosedAtOnce) {
    for (int i = 0; i < 5; ++i) fe_controller_added(plug());
    EXPECT_EQ(fe_controller_count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(open(i)) << i;
    EXPECT_FALSE(open(4));
    EXPECT_EQ(std::string(fe_controller_name(0)), "pad 0");
    EXPECT_EQ(std::string(fe_controller_name(3)), "pad 3");
    EXPECT_EQ(std::string(fe_controller_name(4)), "none");

    // Slot 1 is now empty and the pads left are 0, 2 and 3, so position 1 names pad 2. Pad 4 then
    // fills the gap, giving the order 0, 4, 2, 3.
    fe_controller_removed(id(1));
    EXPECT_EQ(fe_controller_count(), 3);
    EXPECT_EQ(std::string(fe_controller_name(1)), "pad 2") << "slot order, gap skipped";
    // The pads are still attached, so device index 4 is still pad 4.
    fe_controller_added(4);
    EXPECT_EQ(std::string(fe_controller_name(1)), "pad 4") << "the free slot is reused";
}

TEST_F(FeControllers, ReAddingAnOpenControllerKeepsOneSlot) {
    int pad = plug();
    fe_controller_added(pad);
    // SDL counts the opens of a controller, so an extra one left over here would keep the pad open
    // after the single removal below.
    fe_controller_added(pad);
    EXPECT_EQ(fe_controller_count(), 1);
    fe_controller_removed(id(pad));
    EXPECT_EQ(fe_controller_count(), 0);
    EXPECT_FALSE(open(pad)) << "no second reference left open";
}

TEST_F(FeControllers, OpenAndCloseAll) {
    plug();
    plug();
    fe_controllers_open();
    EXPECT_EQ(fe_controller_count(), 2);
    fe_controllers_close();
    EXPECT_EQ(fe_controller_count(), 0);
    EXPECT_FALSE(open(0));
    EXPECT_FALSE(open(1));
}

TEST_F(FeControllers, UnpluggingTheFirstMakesTheSecondPlayerOne) {
    fe_input_set_source(&profile, &settings.input);
    fe_controller_added(plug());
    fe_controller_added(plug());
    button(1, SDL_CONTROLLER_BUTTON_A, 1);
    // Full deflection upwards, as SDL's Y axis is negative at the top. The two pads hold different
    // inputs, so each word shows which pad it came from.
    axis(0, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    uint32_t w[2];
    fe_input_read(w);
    EXPECT_EQ(w[0], INPUT_UP);
    EXPECT_EQ(w[1], INPUT_BTN1);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // A removal carries the instance id, whereas an added event carries a device index. The
    // virtual pad stays attached with its stick up, so the missing INPUT_UP afterwards shows that
    // the module no longer reads it.
    removed.cdevice.which = id(0);
    fe_input_event(&removed);
    fe_input_read(w);
    EXPECT_EQ(w[0], INPUT_BTN1);
    EXPECT_EQ(w[1], 0u);
}

TEST_F(FeControllers, HotPlugThroughEvents) {
    int pad = plug();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = pad;  // a device index
    fe_input_event(&added);
    EXPECT_EQ(fe_controller_count(), 1);
    // The same pad announced again must not take a second slot.
    fe_input_event(&added);
    EXPECT_EQ(fe_controller_count(), 1);
}

TEST_F(FeControllers, StartWithBackOpensTheMenuOnce) {
    fe_controller_added(plug());
    fe_controller_added(plug());
    SDL_JoystickID p0 = id(0), p1 = id(1);
    button(0, SDL_CONTROLLER_BUTTON_START, 1);
    // The press is passed to the module by hand, while button() sets the held state; the tests do
    // not pump SDL's own queue.
    fe_test_send(fe_test_button(p0, SDL_CONTROLLER_BUTTON_START));
    EXPECT_EQ(fe_test_drain(), Commands{}) << "Start alone";
    button(0, SDL_CONTROLLER_BUTTON_BACK, 1);
    fe_test_send(fe_test_button(p0, SDL_CONTROLLER_BUTTON_BACK));
    EXPECT_EQ(fe_test_drain(), Commands{UI_MENU});
    EXPECT_EQ(fe_input_menu_requested(), 1);

    // Start goes up on the first pad while its Back stays down, ready for the two checks below:
    // Start from the other pad, then from this one.
    button(0, SDL_CONTROLLER_BUTTON_START, 0);
    fe_test_send(fe_test_button(p1, SDL_CONTROLLER_BUTTON_START));
    EXPECT_EQ(fe_test_drain(), Commands{}) << "Back held on another controller does not count";
    fe_test_send(fe_test_button(p0, SDL_CONTROLLER_BUTTON_START));
    EXPECT_EQ(fe_test_drain(), Commands{UI_MENU}) << "Start while Back is held";
}

TEST_F(FeControllers, HeldButtonStaysMaskedUntilReleased) {
    fe_input_set_source(&profile, &settings.input);
    fe_controller_added(plug());
    fe_input_suppress(1);
    button(0, SDL_CONTROLLER_BUTTON_A, 1);
    // Values other than zero, so the zeros below prove that both words were written even while
    // input is suppressed.
    uint32_t w[2] = {9, 9};
    EXPECT_EQ(fe_input_live(w), 1);
    EXPECT_EQ(w[0], 0u);
    EXPECT_EQ(w[1], 0u);

    fe_input_suppress(0);  // the menu closes with A still down
    EXPECT_EQ(live_p1(), 0u);
    button(0, SDL_CONTROLLER_BUTTON_START, 1);
    EXPECT_EQ(live_p1(), INPUT_START) << "a new press goes through; A stays masked";
    // The release alone changes nothing in the word, but it ends the mask, so the next press of A
    // counts.
    button(0, SDL_CONTROLLER_BUTTON_A, 0);
    EXPECT_EQ(live_p1(), INPUT_START);
    button(0, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_EQ(live_p1(), INPUT_START | INPUT_BTN1) << "pressed again after the release";
    fe_input_suppress(1);
}

TEST_F(FeControllers, NavigationPollUsesItsOwnDeadZone) {
    fe_controller_added(plug());
    fe_controller_added(plug());
    // 16384 of 32767 is about 0.5, short of the threshold.
    axis(1, SDL_CONTROLLER_AXIS_LEFTX, 16384);  // 0.5: inside 0.55
    fe_nav_poll();
    EXPECT_EQ(fe_test_drain(), Commands{});
    axis(1, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    button(0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    fe_nav_poll();
    // Down comes from one pad and right from the other, merged in one poll; down is queued first
    // although the stick was moved before the button.
    EXPECT_EQ(fe_test_drain(), (Commands{UI_DOWN, UI_RIGHT})) << "every controller counts";
    EXPECT_EQ(fe_nav_held(), FE_NAV_DOWN | FE_NAV_RIGHT);
}

}  // namespace
