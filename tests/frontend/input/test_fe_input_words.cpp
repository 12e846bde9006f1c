/*
 * Checks how raw keyboard and controller state becomes direction bits and one input word per
 * player. Sticks, pad snapshots and the key table are filled by hand, so no device or event is
 * needed. Rig holds a profile with its default bindings, and its words() passes everything to
 * fe_input_words, which merges the keyboard and the first pad into player one and reads the second
 * pad for player two. A test changes one Rig between calls to see a single input take effect.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fe_adapter.h"
#include "fe_input.h"
#include "fe_settings.h"

namespace {

// Two checks apply: the stick's distance from the centre must exceed d, then each axis alone must
// exceed 0.9 * d. For (0.24, 0.2) with d 0.25 the distance is about 0.31, x passes 0.225 and y
// does not, so only right is set. For (0.45, 0.3) with d 0.55 it is about 0.54, so nothing is set
// although x is large. Positive y is down.
TEST(FeInputWords, StickDeadZone) {
    struct Case {
        float x, y, d;
        uint32_t bits;
    } cases[] = {
        {0.2f, 0, 0.25f, 0},                          // inside the dead zone
        {0.24f, 0.2f, 0.25f, FE_NAV_RIGHT},           // outside; only x beyond 0.225
        {0, -0.5f, 0.25f, FE_NAV_UP},
        {0, 0.5f, 0.25f, FE_NAV_DOWN},
        {-0.5f, 0.5f, 0.25f, FE_NAV_LEFT | FE_NAV_DOWN},
        {0.25f, 0, 0.25f, 0},                         // on the edge is inside
        {0.45f, 0.3f, 0.55f, 0},                      // inside navigation's dead zone
        {0.5f, 0.3f, 0.55f, FE_NAV_RIGHT},            // outside it; 0.5 beyond 0.495
        {0.5f, -0.3f, 0.25f, FE_NAV_RIGHT | FE_NAV_UP},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fe_stick_directions(c.x, c.y, c.d), c.bits) << c.x << "," << c.y << " d " << c.d;
}

TEST(FeInputWords, SnapshotAddsTheDpad) {
    PadSnapshot pad{};
    pad.present = 1;
    pad.left_x = 32767;
    pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] = 1;
    EXPECT_EQ(fe_snapshot_directions(&pad, 0.25f), FE_NAV_RIGHT | FE_NAV_UP);
    pad.left_x = 0;
    pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] = 0;
    pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = 1;
    pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = 1;
    EXPECT_EQ(fe_snapshot_directions(&pad, 0.25f), FE_NAV_LEFT | FE_NAV_DOWN);
    // A zeroed snapshot has present 0 and a centred stick, so it gives no direction.
    PadSnapshot none{};
    EXPECT_EQ(fe_snapshot_directions(&none, 0.25f), 0u);
}

// A profile with the controls of the shipped game and its default bindings.
struct Rig {
    GameProfile profile;
    GameSettings settings;
    // Indexed by scancode, nonzero while the key is held. The parentheses matter: braces would
    // make a vector of two elements instead of SDL_NUM_SCANCODES zeros.
    std::vector<uint8_t> keys = std::vector<uint8_t>(SDL_NUM_SCANCODES, 0);
    PadSnapshot pads[2] = {};
    Rig() {
        std::memset(&profile, 0, sizeof profile);
        for (const char* id : {"up", "down", "left", "right", "btn1", "btn2", "btn3", "start",
                               "coin", "service"}) {
            ProfileControl& c = profile.controls[profile.control_count++];
            std::strcpy(c.id, id);
            c.bits = fe_input_bit_for_name(id);
        }
        // The defaults must come after the controls, because they are stored by control index. The
        // order above fixes the indexes used below: left is 2, btn1 is 4, btn2 is 5 and btn3 is 6.
        fe_settings_defaults(&settings, &profile);
    }
    void words(uint32_t out[2]) {
        fe_input_words(&profile, &settings.input, keys.data(), static_cast<int>(keys.size()), pads,
                       out);
    }
};

TEST(FeInputWords, KeyboardDrivesPlayerOneOnly) {
    Rig r;
    r.keys[SDL_SCANCODE_Z] = 1;       // btn1, first key
    r.keys[SDL_SCANCODE_A] = 1;       // left, second key
    r.keys[SDL_SCANCODE_RSHIFT] = 1;  // coin, second key
    uint32_t w[2];
    r.words(w);
    EXPECT_EQ(w[0], INPUT_BTN1 | INPUT_LEFT | INPUT_COIN);
    EXPECT_EQ(w[1], 0u);
    r.pads[1].present = 1;
    r.words(w);
    EXPECT_EQ(w[1], 0u) << "a second controller does not read the keyboard";
}

TEST(FeInputWords, ControllersDrivePlayersInOrder) {
    Rig r;
    r.pads[0].present = 1;
    r.pads[0].buttons[SDL_CONTROLLER_BUTTON_A] = 1;        // btn1
    r.pads[0].buttons[SDL_CONTROLLER_BUTTON_START] = 1;    // start
    r.pads[1].present = 1;
    r.pads[1].buttons[SDL_CONTROLLER_BUTTON_X] = 1;        // btn3
    r.pads[1].buttons[SDL_CONTROLLER_BUTTON_BACK] = 1;     // coin
    // About 0.61 of full travel; negative is up, as with SDL's axes.
    r.pads[1].left_y = -20000;                             // up
    uint32_t w[2];
    r.words(w);
    EXPECT_EQ(w[0], INPUT_BTN1 | INPUT_START);
    EXPECT_EQ(w[1], INPUT_BTN3 | INPUT_COIN | INPUT_UP);
    // The buttons and stick stay set in the snapshot, so the present flag alone must silence
    // player two.
    r.pads[1].present = 0;
    r.words(w);
    EXPECT_EQ(w[1], 0u) << "no controller, nothing pressed";
}

TEST(FeInputWords, DirectionControlsIgnoreButtonBindings) {
    Rig r;
    // Directions come from the stick, the D-pad and the keys, so a pad code stored for a direction
    // control has no effect.
    r.settings.input.pad[2] = SDL_CONTROLLER_BUTTON_A;  // "left" bound to A
    r.pads[0].present = 1;
    r.pads[0].buttons[SDL_CONTROLLER_BUTTON_A] = 1;
    uint32_t w[2];
    r.words(w);
    EXPECT_EQ(w[0], INPUT_BTN1) << "A still fires btn1 but never moves left";
}

TEST(FeInputWords, TriggersAndTheDeadZoneSetting) {
    Rig r;
    r.settings.input.pad[4] = PAD_RT;  // btn1
    r.settings.input.pad[5] = PAD_LT;  // btn2
    r.pads[0].present = 1;
    // One unit apart on either side of the limit. Playing reacts to a lighter pull than capturing
    // a binding, which still ignores 24000.
    r.pads[0].trigger_right = 16000;
    r.pads[0].trigger_left = 16001;
    uint32_t w[2];
    r.words(w);
    EXPECT_EQ(w[0], INPUT_BTN2) << "a trigger counts above 16000";
    r.pads[0].trigger_left = 0;
    r.pads[0].left_x = 13000;  // 0.397 of full travel
    r.words(w);
    EXPECT_EQ(w[0], INPUT_RIGHT);
    r.settings.input.deadzone = 0.5f;
    r.words(w);
    EXPECT_EQ(w[0], 0u);
}

TEST(FeInputWords, CodesOutsideTheirTablesAreUnbound) {
    Rig r;
    // These codes fall past the end of the key table, below zero, between the SDL buttons and the
    // trigger codes, and far below -1. They must count as unbound, not be used as an index.
    r.settings.input.keys[4] = {SDL_NUM_SCANCODES + 1000, -7};
    r.settings.input.pad[4] = 57;
    r.settings.input.pad[5] = -1000;
    std::vector<uint8_t> small(8, 0);  // a keyboard table shorter than the scancodes
    r.pads[0].present = 1;
    // With each button held, a bad pad code that was wrongly looked up would be likely to set a
    // bit. Start, coin and the D-pad directions are set as well, so the checks mask the word.
    std::memset(r.pads[0].buttons, 1, sizeof r.pads[0].buttons);
    uint32_t w[2];
    // The length passed is 8, while Z, the default key of btn1, is scancode 29: default keys past
    // the end of a short table must also read as not held.
    fe_input_words(&r.profile, &r.settings.input, small.data(), 8, r.pads, w);
    EXPECT_EQ(w[0] & (INPUT_BTN1 | INPUT_BTN2), 0u);
    EXPECT_NE(w[0] & INPUT_BTN3, 0u) << "X is held and bound to btn3";
}

}  // namespace
